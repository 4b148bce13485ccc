#pragma once
// A diagram item that shows an image inside its rectangle: placed at a side or centred, cut to
// the rectangle, or stretched, with its aspect ratio kept when asked.

#include "uilib/graphics/resources/ZUVIImage.h"
#include "uilib/visual/diagram/ZUVIDiagramVisualObject.h"

class CZUVIDiagramImageObject : public CZUVIDiagramVisualObject
{
    DECLARE_DYNCREATE(CZUVIDiagramImageObject)

public:
    // Alignments: 0 left or top, 1 centre, 2 right or bottom, 3 stretch.
    static constexpr int kAlignStretch = 3;

    explicit CZUVIDiagramImageObject(CZUVIVisualContainer* pContainer = nullptr);

    void OnDraw(CZUVIGraphicsManager* pGM, const CZUVIRect& rectClip, DWORD drawFlags) override;
    void CopyFrom(const CZUVIBaseVisualObject& src) override;

    void SetImage(const CZUVIImage& image, BOOL bRedraw = FALSE);
    const CZUVIImage& GetImage() const { return m_Image; }
    void SetImageAlign(int horizontal, int vertical, BOOL bLockAspectRatio, BOOL bRedraw = FALSE);
    int GetHorzAlign() const { return m_nHorzAlign; }
    int GetVertAlign() const { return m_nVertAlign; }
    BOOL IsAspectRatioLocked() const { return m_bLockAspectRatio; }
    void SetImageOpacity(double opacity, BOOL bRedraw = FALSE);
    double GetImageOpacity() const { return m_dblImageOpacity; }

    // Where the image goes (destination) and which part of it (source, in image pixels) for an
    // image of the given pixel size; FALSE when nothing is drawn.
    BOOL CalcImagePlacement(const CZUVISize& imageSize, CZUVIRect& destination, CZUVIRect& source) const;

protected:
    void MarkChanged(BOOL bRedraw);

    CZUVIImage m_Image;
    double m_dblImageOpacity = 1.;
    int m_nVertAlign = 0;
    int m_nHorzAlign = 0;
    BOOL m_bLockAspectRatio = TRUE;
};
