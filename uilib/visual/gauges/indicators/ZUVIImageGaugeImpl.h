#pragma once
// An image of the program's resources inside the element's rectangle, aligned or stretched along
// each axis, optionally keeping its proportions; a flash hides it every other period.

#include "uilib/graphics/resources/ZUVIImage.h"
#include "uilib/visual/gauges/indicators/ZUVIStaticGaugeImpl.h"

// Alignments along one axis: left or top, centre, right or bottom, stretch.
constexpr int GAUGE_IMAGE_ALIGN_NEAR = 0;
constexpr int GAUGE_IMAGE_ALIGN_CENTER = 1;
constexpr int GAUGE_IMAGE_ALIGN_FAR = 2;
constexpr int GAUGE_IMAGE_ALIGN_STRETCH = 3;

class CZUVIImageGaugeImpl : public CZUVIStaticGaugeImpl
{
    DECLARE_DYNCREATE(CZUVIImageGaugeImpl)

public:
    CZUVIImageGaugeImpl() : CZUVIImageGaugeImpl(0) {}
    explicit CZUVIImageGaugeImpl(UINT resourceId, CZUVIVisualContainer* pContainer = nullptr, BOOL bScale = FALSE);

    void OnDraw(CZUVIGraphicsManager* pGM, const CZUVIRect& rectClip, DWORD drawFlags) override;
    CZUVISize GetDefaultSize(CZUVIGraphicsManager* pGM, const CZUVIBaseVisualObject* pParent) override;
    void CopyFrom(const CZUVIBaseVisualObject& src) override;
    HRESULT get_accRole(VARIANT varChild, VARIANT* pvarRole) override;

    void SetImage(UINT resourceId, BOOL bRedraw = FALSE, BOOL bScale = FALSE);
    CZUVIImage& GetImage() { return m_image; }
    void SetImageAlign(int horizontal, int vertical, BOOL bKeepAspectRatio = TRUE, BOOL bRedraw = FALSE);
    int GetHorzAlign() const { return m_nHorzAlign; }
    int GetVertAlign() const { return m_nVertAlign; }
    BOOL IsKeepAspectRatio() const { return m_bKeepAspectRatio; }

    // Where an image of imageSize pixels goes inside rect (destination) and which of its pixels
    // show there (source), at the given scale ratio.
    static void CalcPlacement(const CZUVIRect& rect, const CZUVISize& imageSize, const CZUVISize& ratio, int horizontal,
                              int vertical, BOOL bKeepAspectRatio, CZUVIRect& destination, CZUVIRect& source);

protected:
    CZUVIImage m_image;
    int m_nVertAlign = GAUGE_IMAGE_ALIGN_NEAR;
    int m_nHorzAlign = GAUGE_IMAGE_ALIGN_NEAR;
    BOOL m_bKeepAspectRatio = TRUE;
};
