/*
 * Shows an image inside an item's rectangle, with the geometry worked out afresh at each draw.
 * OnDraw asks the graphics manager for the image's size, and CalcImagePlacement combines it with
 * the alignments, the aspect lock and the scale into a destination and a source rectangle, one
 * axis at a time through PlaceImageAxis. The setters store their values and report the change
 * through MarkChanged, so no placement has to be kept up to date between draws.
 */
#include "uilib/visual/diagram/ZUVIDiagramImageObject.h"

#include "uilib/graphics/managers/ZUVIGraphicsManager.h"
#include "uilib/visual/objects/ZUVIVisualContainer.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CZUVIDiagramImageObject, CZUVIDiagramVisualObject)

namespace diagramimage
{
// One axis of the placement: where the image lies on [low, high] with its displayed length, cut
// to that span; the source span (start, length) shrinks to what stays visible.
void PlaceImageAxis(int align, double low, double high, double shown, double zoom, double& destLow, double& destHigh,
                    double& sourceStart, double& sourceLength)
{
    // Stretching fills the whole span and leaves the source span uncut.
    if (align == CZUVIDiagramImageObject::kAlignStretch)
    {
        destLow = low;
        destHigh = high;
        return;
    }
    double start = low;
    if (align == 1)
        start = low + (high - low - shown) / 2.;
    else if (align == 2)
        start = high - shown;
    // A centred image 160 long on [0, 100] starts at -30 and is cut to 0..100. With zoom 2 and a
    // source length of 80, the source then starts at 30 / 2 = 15 and is 100 / 2 = 50 long.
    destLow = std::max(start, low);
    destHigh = std::min(start + shown, high);
    const double visible = destHigh - destLow;
    // With nothing visible the source is left alone; the destination is then empty or inverted,
    // and CalcImagePlacement returns FALSE for it.
    if (visible > 0. && visible != shown)
    {
        sourceStart += (destLow - start) / zoom;
        sourceLength = std::min(sourceLength, visible / zoom);
    }
}
}  // namespace diagramimage

CZUVIDiagramImageObject::CZUVIDiagramImageObject(CZUVIVisualContainer* pContainer)
{
    SetOutlineBrush(CZUVIBrush());
    SetFillBrush(CZUVIBrush());
    if (pContainer != nullptr)
        pContainer->Add(this, TRUE);
}

void CZUVIDiagramImageObject::MarkChanged(BOOL bRedraw)
{
    SetDirty(TRUE, FALSE);
    if (bRedraw)
        Redraw();
}

void CZUVIDiagramImageObject::SetImage(const CZUVIImage& image, BOOL bRedraw)
{
    m_Image.Destroy(TRUE);
    m_Image = image;
    MarkChanged(bRedraw);
}

void CZUVIDiagramImageObject::SetImageAlign(int horizontal, int vertical, BOOL bLockAspectRatio, BOOL bRedraw)
{
    m_nHorzAlign = horizontal;
    m_nVertAlign = vertical;
    m_bLockAspectRatio = bLockAspectRatio;
    MarkChanged(bRedraw);
}

void CZUVIDiagramImageObject::SetImageOpacity(double opacity, BOOL bRedraw)
{
    m_dblImageOpacity = opacity;
    MarkChanged(bRedraw);
}

void CZUVIDiagramImageObject::CopyFrom(const CZUVIBaseVisualObject& src)
{
    // The self check also protects the image, because SetImage destroys the held one before it
    // assigns the new one.
    if (&src == this)
        return;
    CZUVIDiagramVisualObject::CopyFrom(src);
    const auto* pImage = DYNAMIC_DOWNCAST(CZUVIDiagramImageObject, const_cast<CZUVIBaseVisualObject*>(&src));
    if (pImage == nullptr)
        return;
    SetImage(pImage->m_Image, FALSE);
    m_dblImageOpacity = pImage->m_dblImageOpacity;
    m_nHorzAlign = pImage->m_nHorzAlign;
    m_nVertAlign = pImage->m_nVertAlign;
    m_bLockAspectRatio = pImage->m_bLockAspectRatio;
}

BOOL CZUVIDiagramImageObject::CalcImagePlacement(const CZUVISize& imageSize, CZUVIRect& destination,
                                                 CZUVIRect& source) const
{
    if (imageSize.cx <= 0. || imageSize.cy <= 0.)
        return FALSE;
    const double sx = m_sizeScaleRatio.cx, sy = m_sizeScaleRatio.cy;
    const CZUVIRect& r = m_rect;
    double shownW = imageSize.cx * sx, shownH = imageSize.cy * sy;
    // The source spans are taken before the zoom, in scaled but unzoomed units. That is why
    // PlaceImageAxis divides by the zoom and the last step divides by the scale.
    double sourceX = 0., sourceY = 0., sourceW = shownW, sourceH = shownH;
    int horz = m_nHorzAlign, vert = m_nVertAlign;
    double zoom = 1.;
    if (m_bLockAspectRatio)
    {
        // A stretched side becomes a centred one, and the image is zoomed to fit it.
        const BOOL bFitW = horz == kAlignStretch, bFitH = vert == kAlignStretch;
        const double zoomW = r.Width() / shownW, zoomH = r.Height() / shownH;
        if (bFitW)
            horz = 1;
        if (bFitH)
            vert = 1;
        // With both sides stretched the smaller zoom wins, so the whole image fits. A 50 x 50
        // image in a 200 x 100 rectangle at scale 1 has zooms 4 and 2; it is shown 100 x 100, at
        // 50..150 across.
        zoom = bFitW && bFitH ? std::min(zoomW, zoomH) : bFitW ? zoomW : bFitH ? zoomH : 1.;
        shownW *= zoom;
        shownH *= zoom;
    }
    diagramimage::PlaceImageAxis(horz, r.left, r.right, shownW, zoom, destination.left, destination.right, sourceX,
                                 sourceW);
    diagramimage::PlaceImageAxis(vert, r.top, r.bottom, shownH, zoom, destination.top, destination.bottom, sourceY,
                                 sourceH);
    source = CZUVIRect(sourceX / sx, sourceY / sy, (sourceX + sourceW) / sx, (sourceY + sourceH) / sy);
    // The destination is cut to the rectangle on both axes, so an inverted rectangle gives a
    // negative width or height and ends in FALSE.
    return !source.IsRectEmpty() && !destination.IsRectEmpty() && destination.Width() > 0. && destination.Height() > 0.;
}

void CZUVIDiagramImageObject::OnDraw(CZUVIGraphicsManager* pGM, const CZUVIRect&, DWORD drawFlags)
{
    if (m_rect.left == m_rect.right || m_rect.top == m_rect.bottom || !m_bIsVisible ||
        !(drawFlags & VISUAL_DRAW_STATIC))
        return;
    pGM->FillRectangle(m_rect, m_brFill);
    CZUVIRect destination, source;
    if (CalcImagePlacement(pGM->GetImageSize(m_Image), destination, source))
        pGM->DrawImage(m_Image, CZUVIPoint(destination.left, destination.top),
                       CZUVISize(destination.Width(), destination.Height()), m_dblImageOpacity,
                       CZUVIGraphicsManager::InterpolationLinear, source);
    // The outline comes after the image, which would otherwise cover its inner half.
    if (!m_brOutline.IsEmpty())
        pGM->DrawRectangle(m_rect, m_brOutline, m_dblThickness * GetScaleRatioMid(), &m_StrokeStyle);
    SetDirty(FALSE, FALSE);
}
