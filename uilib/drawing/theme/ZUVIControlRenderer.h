#pragma once
// Skins drawn in nine parts: four corners unscaled, four sides stretched along their length and the
// interior stretched both ways. The image may stack several states as rows.

#include "platform/mfc/Mfc.h"
#include "uilib/drawing/images/ZUVIToolBarImages.h"

class CZUVIControlRendererParams
{
public:
    CZUVIControlRendererParams() = default;
    // An id above 0xFFFF is taken as a pointer to a resource name.
    CZUVIControlRendererParams(UINT uiResource, const CRect& rectImage, const CRect& rectCorners,
                               const CRect& rectSides = CRect(0, 0, 0, 0), const CRect& rectInter = CRect(0, 0, 0, 0));
    CZUVIControlRendererParams(LPCTSTR lpszResource, const CRect& rectImage, const CRect& rectCorners,
                               const CRect& rectSides = CRect(0, 0, 0, 0), const CRect& rectInter = CRect(0, 0, 0, 0));
    CZUVIControlRendererParams(HBITMAP hBitmap, COLORREF clrTransparent, const CRect& rectImage,
                               const CRect& rectCorners, const CRect& rectSides = CRect(0, 0, 0, 0),
                               const CRect& rectInter = CRect(0, 0, 0, 0), BOOL bPreMultiplyCheck = TRUE);

    void SetResource(LPCTSTR lpszResource);
    LPCTSTR GetResource() const;
    BOOL HasImage() const { return m_uiResourceId != 0 || !m_strResourceName.IsEmpty() || m_hBitmap != nullptr; }
    void SetMapColors(COLORREF clrFrom, COLORREF clrTo)
    {
        m_clrMapFrom = clrFrom;
        m_clrMapTo = clrTo;
    }

    UINT m_uiResourceId = 0;
    CString m_strResourceName;
    HBITMAP m_hBitmap = nullptr;
    CRect m_rectImage{0, 0, 0, 0};
    CRect m_rectCorners{0, 0, 0, 0};         // four widths: left, top, right, bottom
    CRect m_rectSides{0, 0, 0, 0};           // four widths
    CRect m_rectInter{0, 0, 0, 0};           // inside the image rectangle
    COLORREF m_clrTransparent = 0xFF000000;  // none
    int m_bPreMultiplyCheck = 1;
    int m_bMapTo3DColors = 0;
    COLORREF m_clrMapFrom = COLORREF(-1);
    COLORREF m_clrMapTo = COLORREF(-1);
};

class CZUVIControlRenderer : public CObject
{
    DECLARE_DYNCREATE(CZUVIControlRenderer)

public:
    // Which sides (and the corners beside them) a frame draws.
    enum Side
    {
        SideLeft = 0x1,
        SideRight = 0x2,
        SideTop = 0x4,
        SideBottom = 0x8,
        AllSides = 0xF
    };

    CZUVIControlRenderer() = default;
    ~CZUVIControlRenderer() override;

    virtual BOOL Create(const CZUVIControlRendererParams& params, BOOL bFlipVertically = FALSE);
    virtual BOOL Draw(CDC* pDC, CRect rect, UINT nRow = 0, BYTE alpha = 255);
    virtual BOOL DrawFrame(CDC* pDC, CRect rect, UINT nRow = 0, BYTE alpha = 255);
    // Placements as the image strip's alignments: 0 near, 1 centre, 2 far, 3 stretched.
    virtual BOOL FillInteriorEx(CDC* pDC, CRect rect, int nHorzPlacement, int nVertPlacement, UINT nRow = 0,
                                BYTE alpha = 255);
    virtual BOOL FillInterior(CDC* pDC, CRect rect, UINT nRow = 0, BYTE alpha = 255);
    virtual void Reload();
    virtual BOOL Mirror();
    virtual void Rotate(BOOL bClockwise);
    virtual void CleanUp();
    virtual BOOL CopyTo(CZUVIControlRenderer& target);

    // Scales the image, the image rectangle and the interior; corners and sides keep their sizes.
    BOOL SmoothResize(double scale);

    // The states the image holds: its image count, or for a single image the rows of the image
    // rectangle's height that the bitmap holds; 0 when the bitmap cannot be read.
    int GetImageCount() const;
    const CZUVIControlRendererParams& GetParams() const { return m_params; }
    CZUVIToolBarImages& GetImages() { return m_images; }
    // Corner and side sizes changed for a drawing that wants only a thin edge of the image.
    void SetGeometry(const CRect& rectCorners, const CRect& rectSides)
    {
        m_params.m_rectCorners = rectCorners;
        m_params.m_rectSides = rectSides;
    }
    BOOL IsMirror() const { return m_bMirror; }
    BOOL IsScaled() const { return m_bScaled; }
    int GetSideFlags() const { return m_nSideFlags; }
    void SetSideFlags(int nFlags) { m_nSideFlags = nFlags; }

protected:
    // The image and the source rectangle of one state; -1 when the image holds no such state.
    int ImageOfRow(UINT nRow, CRect& rectImage) const;

    CZUVIToolBarImages m_images;
    CZUVIControlRendererParams m_params;
    int m_bMirror = 0;
    int m_bScaled = 0;
    int m_nSideFlags = AllSides;
};
