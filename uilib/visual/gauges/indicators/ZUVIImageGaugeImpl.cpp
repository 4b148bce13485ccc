/*
 * Draws an image resource over a filled rectangle and under an outline, placed by one alignment
 * per axis. OnDraw gets the image's size from the graphics manager and passes it with the
 * alignments to CalcPlacement, which runs PlaceAxis once for x and once for y and yields the
 * destination rectangle and the part of the image that shows in it. The setters change the image
 * or its placement and mark the gauge dirty; OnDraw clears that mark at its end.
 */
#include "uilib/visual/gauges/indicators/ZUVIImageGaugeImpl.h"

#include "uilib/graphics/managers/ZUVIGraphicsManager.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CZUVIImageGaugeImpl, CZUVIStaticGaugeImpl)

namespace
{
// One axis of the placement: the destination span [low, high] of length extent inside
// [areaLow, areaHigh], and the source span cut to what stays visible (k: destination per source).
void PlaceAxis(double areaLow, double areaHigh, double extent, int align, double k, double& low, double& high,
               double& sourceLow, double& sourceHigh)
{
    // A stretched axis takes the whole area and leaves the source span as it came in, so extent
    // and k play no part here.
    if (align == GAUGE_IMAGE_ALIGN_STRETCH)
    {
        low = areaLow;
        high = areaHigh;
        return;
    }
    if (align == GAUGE_IMAGE_ALIGN_FAR)
        low = areaHigh - extent;
    else if (align == GAUGE_IMAGE_ALIGN_CENTER)
        low = areaLow + (areaHigh - areaLow - extent) / 2.;
    else
        low = areaLow;
    high = low + extent;
    const double visibleLow = std::max(low, areaLow);
    const double visibleHigh = std::min(high, areaHigh);
    const double visible = visibleHigh - visibleLow;
    // Cuts the source by what the area hides. With an area from 0 to 100, a centred extent of 160
    // and k 1, low is -30 and high 130; 100 stay visible, so the source runs from 30 to 130.
    // Dividing by k turns destination lengths back into source lengths.
    if (visible > 0. && visible != extent)
    {
        sourceLow += (visibleLow - low) / k;
        sourceHigh = sourceLow + std::min(sourceHigh - sourceLow, visible / k);
    }
    low = visibleLow;
    // When nothing is visible, high is raised to low, so the span is empty and not reversed.
    high = std::max(visibleLow, visibleHigh);
}
}  // namespace

CZUVIImageGaugeImpl::CZUVIImageGaugeImpl(UINT resourceId, CZUVIVisualContainer* pContainer, BOOL bScale)
    : CZUVIStaticGaugeImpl(pContainer), m_image(resourceId, nullptr, bScale)
{
    m_nDrawFlags = VISUAL_DRAW_DYNAMIC;
}

void CZUVIImageGaugeImpl::SetImage(UINT resourceId, BOOL bRedraw, BOOL bScale)
{
    m_image.Destroy(TRUE);
    m_image = CZUVIImage(resourceId, nullptr, bScale);
    SetDirty(TRUE, bRedraw);
}

void CZUVIImageGaugeImpl::SetImageAlign(int horizontal, int vertical, BOOL bKeepAspectRatio, BOOL bRedraw)
{
    m_nHorzAlign = horizontal;
    m_nVertAlign = vertical;
    m_bKeepAspectRatio = bKeepAspectRatio;
    SetDirty(TRUE, bRedraw);
}

CZUVISize CZUVIImageGaugeImpl::GetDefaultSize(CZUVIGraphicsManager* pGM, const CZUVIBaseVisualObject*)
{
    if (pGM == nullptr)
        return CZUVISize();
    const CZUVISize size = pGM->GetImageSize(m_image);
    return CZUVISize(size.cx * m_sizeScaleRatio.cx, size.cy * m_sizeScaleRatio.cy);
}

void CZUVIImageGaugeImpl::CopyFrom(const CZUVIBaseVisualObject& src)
{
    CZUVIStaticGaugeImpl::CopyFrom(src);
    // A source of another class has given its base part by now and has nothing more to copy.
    const auto* pSrc = DYNAMIC_DOWNCAST(CZUVIImageGaugeImpl, const_cast<CZUVIBaseVisualObject*>(&src));
    if (pSrc == nullptr || pSrc == this)
        return;
    m_image = pSrc->m_image;
    m_nVertAlign = pSrc->m_nVertAlign;
    m_nHorzAlign = pSrc->m_nHorzAlign;
    m_bKeepAspectRatio = pSrc->m_bKeepAspectRatio;
}

void CZUVIImageGaugeImpl::CalcPlacement(const CZUVIRect& rect, const CZUVISize& imageSize, const CZUVISize& ratio,
                                        int horizontal, int vertical, BOOL bKeepAspectRatio, CZUVIRect& destination,
                                        CZUVIRect& source)
{
    // Until the end the source is measured in scaled units.
    const BOOL bScaled = ratio.cx != 1. || ratio.cy != 1.;
    double width = bScaled ? imageSize.cx * ratio.cx : imageSize.cx;
    double height = bScaled ? imageSize.cy * ratio.cy : imageSize.cy;
    source = CZUVIRect(0., 0., width, height);
    double k = 1.;
    // One stretched axis sets the factor for both. A 50 by 20 image stretched across a 200 by 60
    // rectangle gets k 4 and a height of 80; 60 of that fits, so 15 source rows show. With both
    // axes stretched k stays 1 and the proportions are given up.
    if (bKeepAspectRatio)
    {
        if (horizontal == GAUGE_IMAGE_ALIGN_STRETCH && vertical != GAUGE_IMAGE_ALIGN_STRETCH)
            k = rect.Width() / width;
        else if (vertical == GAUGE_IMAGE_ALIGN_STRETCH && horizontal != GAUGE_IMAGE_ALIGN_STRETCH)
            k = rect.Height() / height;
    }
    width *= k;
    height *= k;
    PlaceAxis(rect.left, rect.right, width, horizontal, k, destination.left, destination.right, source.left,
              source.right);
    PlaceAxis(rect.top, rect.bottom, height, vertical, k, destination.top, destination.bottom, source.top,
              source.bottom);
    if (bScaled)
        source =
            CZUVIRect(source.left / ratio.cx, source.top / ratio.cy, source.right / ratio.cx, source.bottom / ratio.cy);
}

void CZUVIImageGaugeImpl::OnDraw(CZUVIGraphicsManager* pGM, const CZUVIRect&, DWORD drawFlags)
{
    if (pGM == nullptr || !CanDraw(drawFlags))
        return;
    const CZUVIRect rect = GetDrawRect();
    pGM->FillRectangle(rect, m_colors.m_brFill);
    // In the hidden flash phase the size is left empty, which skips the image while the fill and
    // the outline are still drawn.
    const CZUVISize imageSize = m_bFlashPhase ? CZUVISize() : pGM->GetImageSize(m_image);
    if (imageSize.cx > 0. && imageSize.cy > 0.)
    {
        CZUVIRect destination;
        CZUVIRect source;
        CalcPlacement(rect, imageSize, m_sizeScaleRatio, m_nHorzAlign, m_nVertAlign, m_bKeepAspectRatio, destination,
                      source);
        pGM->DrawImage(m_image, CZUVIPoint(destination.left, destination.top),
                       CZUVISize(destination.Width(), destination.Height()), m_dblOpacity, 1, source);
    }
    pGM->DrawRectangle(rect, m_colors.m_brOutline, GetScaleRatioMid());
    SetDirty(FALSE, FALSE);
}

HRESULT CZUVIImageGaugeImpl::get_accRole(VARIANT varChild, VARIANT* pvarRole)
{
    const HRESULT hr = CZUVIStaticGaugeImpl::get_accRole(varChild, pvarRole);
    if (hr == S_OK)
        pvarRole->lVal = ROLE_SYSTEM_GRAPHIC;
    return hr;
}
