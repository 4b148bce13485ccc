#pragma once
// A smart-docking side marker: an arrow image in a small top-most window near one edge of the dock
// site, highlighted while the cursor is over it. The central group's markers derive from it and
// draw in the group's window instead of their own.

#include "platform/mfc/Mfc.h"
#include "platform/mfc/MfcGdi.h"
#include "uilib/drawing/images/ZUVIToolBarImages.h"

class CZUVISmartDockingParams;

// The window of one side marker: it shows a bitmap, colour-keyed or with per-pixel alpha.
class CZUVIMarkerBmpWnd : public CWnd
{
    DECLARE_DYNAMIC(CZUVIMarkerBmpWnd)

public:
    CZUVIMarkerBmpWnd() = default;

    // A popup owned by pOwner at rect (screen); the region, when given, is handed to the window.
    BOOL Create(const CRect& rect, HBITMAP hBitmap, HRGN hRegion, CWnd* pOwner);
    void SetBitmap(HBITMAP hBitmap);
    HBITMAP GetBitmap() const { return m_hBitmap; }
    void Highlight(BOOL bOn);
    BOOL IsHighlighted() const { return m_bHighlighted; }
    // Puts the bitmap on a layered window that draws with per-pixel alpha.
    void UpdateLayered();

    BOOL m_bDrawFrame = FALSE;
    BOOL m_bVertical = FALSE;
    COLORREF m_clrBorder = 0;

protected:
    BOOL IsAlphaLayered() const;
    void Refresh();
    void DrawFrame(CDC& dc, CRect rect, int nStyle) const;

    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC*) { return TRUE; }
    DECLARE_MESSAGE_MAP()

    HBITMAP m_hBitmap = nullptr;
    BOOL m_bHighlighted = FALSE;
};

class CZUVISmartDockingMarker : public CObject
{
    DECLARE_DYNCREATE(CZUVISmartDockingMarker)

public:
    // Marker ids: 0 to 3 the side markers (left, right, top, bottom), 4 to 7 the central ones in
    // the same order, 8 the centre.
    static constexpr int IdLeft = 0;
    static constexpr int IdRight = 1;
    static constexpr int IdTop = 2;
    static constexpr int IdBottom = 3;
    static constexpr int IdCentralLeft = 4;
    static constexpr int IdCentralRight = 5;
    static constexpr int IdCentralTop = 6;
    static constexpr int IdCentralBottom = 7;
    static constexpr int IdCentre = 8;
    // The distance of a side marker from its edge of the dock site.
    static constexpr int EdgeDistance = 16;
    // The frame of a highlighted marker, and the two lines inside the frame of style 1.
    static constexpr COLORREF HighlightFrameColor = RGB(65, 112, 202);
    static constexpr COLORREF Style1InnerLineColor = RGB(198, 198, 198);
    static constexpr COLORREF Style1SecondInnerLineColor = RGB(206, 206, 206);

    CZUVISmartDockingMarker() = default;
    ~CZUVISmartDockingMarker() override;

    virtual void Create(int nID, CWnd* pParent);
    virtual void Destroy();
    virtual void Show(BOOL bShow);
    // Places the marker near its edge of the dock site rectangle (screen coordinates).
    virtual void PlaceAt(CRect rectDockSite);
    virtual void Highlight(BOOL bOn);
    virtual BOOL HitTest(CPoint ptScreen);
    virtual void InitImages(const CZUVISmartDockingParams& params);

    int GetID() const { return m_nID; }
    BOOL IsHighlighted() const { return m_bHighlighted; }
    CSize GetImageSize() const { return CSize(m_nImageWidth, m_nImageHeight); }
    CZUVIMarkerBmpWnd& GetWindow() { return m_wnd; }
    // The alignment bit that enables the marker (0 for the centre).
    static DWORD AlignmentOf(int nID);

protected:
    int ImageSlot() const;
    void LoadImage(CZUVIToolBarImages& images, UINT uiID, COLORREF clrTransparent);
    void ReplaceImageColor(const CZUVISmartDockingParams& params);
    // The region of the normal image without its transparent colour, in image coordinates.
    void BuildRegion(COLORREF clrTransparent);
    HBITMAP NormalBitmap() const { return m_imagesNormal.GetImageWell(); }
    void CreateMarkerWindow(CWnd* pParent);

    int m_nID = -1;
    CZUVIMarkerBmpWnd m_wnd;
    CZUVIToolBarImages m_imagesNormal;
    CZUVIToolBarImages m_imagesHighlighted;
    CRgn m_rgn;
    int m_nImageWidth = -1;
    int m_nImageHeight = -1;
    int m_nInset = 0;
    BOOL m_bHighlighted = FALSE;
    BOOL m_bLayered = FALSE;
    BOOL m_bDefaultImages = TRUE;
};
