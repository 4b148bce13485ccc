// How the round gauge draws: the static part (frame, face, ranges, scales, level-bar backgrounds)
// into a cached picture, the dynamic part (level-bar values, pointers, cap) over it.
#include "uilib/graphics/managers/ZUVIGraphicsManager.h"
#include "uilib/visual/gauges/base/ZUVIGaugeDrawing.h"
#include "uilib/graphics/types/ZUVIGraphicsMath.h"
#include "uilib/visual/gauges/base/ZUVIGaugeGeometry.h"
#include "uilib/visual/gauges/circular/ZUVICircularGaugeImpl.h"

#include <algorithm>
#include <cmath>
#include <numbers>

using gaugegeometry::Across;
using gaugegeometry::Along;

namespace
{
// Sweep in degrees from which an arc is passed to AddArc as a large one. CreateShapeFrame uses the
// same limit: below it the frame is a sector with an apex, from it on the frame has no apex.
constexpr double kLargeArc = 175.;

// A full circle as two half arcs from its leftmost point.
void AddCircle(CZUVIComplexGeometry& shape, const CZUVIPoint& centre, double radius)
{
    // The shape must already stand at the leftmost point, set by SetStart or AddLine, because the
    // first half arc runs from there to the rightmost point and the second one returns. A single
    // arc could not do it, as its two ends would coincide.
    shape.AddArc(CZUVIPoint(centre.x + radius, centre.y), radius, radius, TRUE, TRUE, 0.);
    shape.AddArc(CZUVIPoint(centre.x - radius, centre.y), radius, radius, TRUE, TRUE, 0.);
}

}  // namespace

// Calls visit once per tick, from the start value towards the finish, with the angle in radians
// falling from the start angle. Value and angle are computed from the index, not summed up, so
// rounding errors do not grow along the scale. For 0 to 100 in steps of 10 between 210 and -30
// degrees there are 10 steps of 24 degrees and 11 ticks; tick 3 has the value 30 and lies at 138
// degrees.
template <class TVisit>
void CZUVICircularGaugeImpl::WalkTicks(const CZUVICircularGaugeScale& scale, TVisit visit) const
{
    const double range = scale.m_dblFinish - scale.m_dblStart;
    // The step takes the direction of the range, so with a positive GetStep the quotient below is
    // positive on a descending scale too.
    const double step = range < 0. ? -scale.GetStep() : scale.GetStep();
    // A zero step would divide by zero and a value that is not finite could not be turned into a
    // count. A scale whose start equals its finish gets no ticks at all.
    if (step == 0. || range == 0. || !std::isfinite(step) || !std::isfinite(range))
        return;
    // A tiny tolerance keeps the finish itself when the range is a whole number of steps.
    const double steps = range / step;
    // Both ends count, hence the added one. In floating point 0.3 / 0.1 gives slightly less than
    // 3; the tolerance lifts it, so the floor is 3 and the count 4. The limit is applied while the
    // number is still a double, because a huge quotient would not fit an int.
    const int count = int(std::min(std::floor(steps * (1. + 1e-9)), double(gaugedrawing::kMaxTicks - 1))) + 1;
    // Divides by the unrounded number of steps, so ticks stay in proportion when the range is not
    // a whole number of them. With 0 to 95 in steps of 10 there are 9.5 steps, and the tick for 90
    // stops short of the finish angle.
    const double angleStep = DegreesToRadians(scale.m_dblStartAngle - scale.m_dblFinishAngle) / steps;
    const double majorStep = std::round(scale.m_dblMajorTickMarkStep);
    // The major step counts ticks, not scale units: 5 makes every fifth tick major. Anything that
    // does not round to a usable count becomes 0, which the test in the loop checks before it
    // takes the remainder.
    const int majorEvery =
        std::isfinite(majorStep) && majorStep >= 1. && majorStep < gaugedrawing::kMaxTicks ? int(majorStep) : 0;
    for (int i = 0; i < count; ++i)
    {
        const bool last = range > 0. && i == count - 1;
        // The first tick is major whatever the step, and so is the one flagged as last. With 10
        // ticks on an ascending scale and a major step of 5, the ticks 0, 5 and 9 are major.
        const bool major = i == 0 || last || (majorEvery != 0 && i % majorEvery == 0);
        visit(i, scale.m_dblStart + i * step, DegreesToRadians(scale.m_dblStartAngle) - i * angleStep, major, last);
    }
}

// Works from m_rect as it stands at the call, so a result is good only until the rectangle
// changes; OnDraw asks again after the picture is finished. For a rectangle 200 by 150 at ratio 1
// the square is 150 wide, one unit comes off each side, and the radius is 74.
void CZUVICircularGaugeImpl::GetLayout(CZUVIPoint& centre, double& radius) const
{
    CZUVIRect square = GaugeSquare(m_rect);
    square = gaugedrawing::Inset(square, m_sizeScaleRatio.cx, m_sizeScaleRatio.cx);
    if (m_bShapeArea)
    {
        // CreateShapeFrame draws its outer outline one frame width beyond the radius it is given,
        // so that width is taken off here to keep the outline inside the rectangle.
        const double fw = m_nFrameSize * GetScaleRatioMid();
        square = gaugedrawing::Inset(square, fw, fw);
    }
    centre = CZUVIPoint((square.left + square.right) / 2., (square.top + square.bottom) / 2.);
    radius = square.Height() / 2.;
}

// The Create...Shape methods return at once when their shape already exists. A change of size,
// angles or widths therefore shows only after the old shapes have been dropped here.
void CZUVICircularGaugeImpl::ResetShapes()
{
    m_shapeFrameOuter.Destroy(TRUE);
    m_shapeFrameOuter.Clear();
    m_shapeFrameInner.Destroy(TRUE);
    m_shapeFrameInner.Clear();
    ResetPartShapes();
}

void CZUVICircularGaugeImpl::OnDraw(CZUVIGraphicsManager* pGM, const CZUVIRect&, DWORD drawFlags)
{
    if (pGM == nullptr || m_rect.Width() == 0. || m_rect.Height() == 0. || !m_bIsVisible)
        return;
    // A manager that has a parent is drawn to directly. This is also why DrawStaticPart is told to
    // include the sub-gauges when there is no caching.
    const BOOL bCaching = m_bCacheImage && pGM->GetParentGM() == nullptr;
    // AdjustSubGauges stands first in the condition so that it runs on every draw, with or without
    // caching. If it reports a change, the cached picture no longer matches the sub-gauges and has
    // to be made again.
    if (AdjustSubGauges(pGM) && bCaching)
        SetDirty(TRUE, FALSE);
    // The bevel ring in DrawFace uses the frame's gradient with its two colours exchanged. It is
    // derived only while the inverse brush is empty, so a brush that was set explicitly is kept.
    if (m_colors.m_brFrameInv.IsEmpty())
        m_colors.m_brFrameInv.SetColors(m_colors.m_brFrame.GetGradientColor(), m_colors.m_brFrame.GetColor(),
                                        m_colors.m_brFrame.GetGradientType(), m_colors.m_brFrame.GetOpacity());

    // Taken before BeginStaticPicture, because the layout may be in the picture's coordinates
    // until FinishStaticPicture gets this rectangle back. The corner tells DrawStaticPart how far
    // to shift the sub-gauges.
    const CZUVIRect rect = m_rect;
    const CZUVIPoint corner(rect.left, rect.top);
    CZUVIGraphicsManager* pImageGM = nullptr;
    // The returned flags say which parts are still to be drawn in this call, and 0 means nothing
    // is left. A manager in pImageGM means the static part goes into the picture instead of
    // straight to pGM.
    drawFlags = BeginStaticPicture(pGM, drawFlags, m_imageStatic, pImageGM);
    if (drawFlags == 0)
        return;
    if (m_bIsDirty)
    {
        // Has to come before any drawing below, which would otherwise reuse the shapes of the
        // former layout. When the gauge is not dirty, the existing shapes are drawn again without
        // being rebuilt.
        ResetShapes();
        SetDirty(FALSE, FALSE);
    }

    CZUVIPoint centre;
    double radius = 0.;
    GetLayout(centre, radius);
    const double k = GetScaleRatioMid();
    const double fw = m_nFrameSize * k;
    double pointerRadius = radius;
    if (drawFlags & VISUAL_DRAW_STATIC)
    {
        // With a picture, the sub-gauges are painted into it, moved by this gauge's corner.
        // Without one they are painted here only if caching is off, and then at their own place.
        DrawStaticPart(pImageGM != nullptr ? pImageGM : pGM, centre, radius, pImageGM != nullptr || !bCaching,
                       pImageGM != nullptr ? corner : CZUVIPoint());
        pointerRadius = m_dblScaleRadius;
    }
    else if (const CZUVIGaugeScaleObject* pScale = GetScale(0))
        pointerRadius = radius - ((pScale->m_dblOffsetFromFrame + pScale->m_dblMajorTickMarkSize) * k + fw);

    if (pImageGM != nullptr)
    {
        FinishStaticPicture(pGM, m_imageStatic, pImageGM, rect);
        // The centre found above belonged to the picture. The dynamic part is drawn on pGM itself
        // and needs the centre of the gauge's real place.
        GetLayout(centre, radius);
        // The backgrounds were laid out in the picture's coordinates: the values clip to them here.
        for (int i = 0; i < GetLevelBarsCount(); ++i)
        {
            CZUVIGaugeLevelBarObject* pBar = GetLevelBar(i);
            // Without the reset CreateLevelBarShape would find the shape built for the picture and
            // leave it as it is, and the value would be painted at the picture's coordinates.
            pBar->ResetShape();
            CreateLevelBarShape(centre, m_dblScaleRadius, FALSE, pBar->GetShape(), pBar->m_dblWidth,
                                pBar->m_dblOffsetFromFrame, pBar->m_nScale, 0.);
        }
    }
    if (drawFlags & VISUAL_DRAW_DYNAMIC)
        DrawDynamicPart(pGM, centre, pointerRadius);
}

// The order matters twice. Later items cover earlier ones: face, coloured ranges, scales, level
// bars, sub-gauges. DrawFace must also run first because it computes m_dblTicksBand, which the
// range and level-bar shapes subtract from their radius when the ticks are outside.
void CZUVICircularGaugeImpl::DrawStaticPart(CZUVIGraphicsManager* pGM, const CZUVIPoint& centre, double radius,
                                            BOOL bSubGauges, const CZUVIPoint& imageOrigin)
{
    const double k = GetScaleRatioMid();
    const double fw = m_nFrameSize * k;
    DrawFace(pGM, centre, radius);

    // A frame of 3 or more units takes two widths, since DrawFace may add a bevel ring as wide as
    // the frame. With radius 100, frame size 6 and ratio 1 the scales start from 88.
    double scaleRadius = radius - (m_nFrameSize <= 2 ? fw : 2. * fw);
    if (m_bTicksOutside)
        scaleRadius = radius;
    for (int i = 0; i < GetColoredRangesCount(); ++i)
    {
        CZUVIGaugeColoredRangeObject* pRange = GetColoredRange(i);
        if (CreateRangeShape(centre, scaleRadius, pRange->GetShape(), pRange->m_dblStart, pRange->m_dblFinish,
                             pRange->m_dblStartWidth, pRange->m_dblFinishWidth, pRange->m_dblOffsetFromFrame,
                             pRange->m_nScale))
        {
            pGM->FillGeometry(pRange->GetShape(), pRange->GetColors().m_brFill);
            pGM->DrawGeometry(pRange->GetShape(), pRange->GetColors().m_brOutline, k);
        }
    }
    for (int i = 0; i < GetScalesCount(); ++i)
        DrawScale(pGM, i, centre, scaleRadius);
    // Kept in a member because DrawDynamicPart needs the same radius for the level-bar values,
    // also in later draws that skip the static part.
    m_dblScaleRadius = scaleRadius;
    for (int i = 0; i < GetLevelBarsCount(); ++i)
    {
        CZUVIGaugeLevelBarObject* pBar = GetLevelBar(i);
        if (CreateLevelBarShape(centre, m_dblScaleRadius, FALSE, pBar->GetShape(), pBar->m_dblWidth,
                                pBar->m_dblOffsetFromFrame, pBar->m_nScale, 0.))
            DrawLevelBar(pGM, pBar->GetShape(), pBar->GetColors().m_brFill, pBar->GetColors().m_brOutline, k, FALSE);
    }
    if (!bSubGauges)
        return;
    for (CZUVIGaugeImpl* pSub : m_arSubGauges)
    {
        if (!pSub->IsVisible() || pSub->GetRect().IsRectEmpty())
            continue;
        // In the picture the sub-gauge sits where it sits on this gauge, whose corner is (0, 0).
        const CZUVIRect placed = pSub->GetRect();
        const bool bMoved = imageOrigin.x != 0. || imageOrigin.y != 0.;
        // The base-class SetRect is named explicitly, so the gauge's own override does not run for
        // a move that lasts one draw. With this gauge's corner at (40, 30), a sub-gauge at (90,
        // 60) is drawn at (50, 30).
        if (bMoved)
            pSub->CZUVIBaseVisualObject::SetRect(CZUVIRect(placed.left - imageOrigin.x, placed.top - imageOrigin.y,
                                                           placed.right - imageOrigin.x, placed.bottom - imageOrigin.y),
                                                 FALSE);
        pSub->OnDraw(pGM, CZUVIRect(), VISUAL_DRAW_STATIC);
        if (bMoved)
        {
            pSub->CZUVIBaseVisualObject::SetRect(placed, FALSE);
            // Follows the second SetRect so that moving the sub-gauge there and back does not
            // leave it marked dirty.
            pSub->SetDirty(FALSE, FALSE);
        }
    }
}

// Paints from the outside in: each smaller ellipse covers the middle of the one before and leaves
// a ring of it visible. With radius 100, frame size 6, ratio 1 and a bevel, the frame starts at
// 100, the inverted ring at 94 and the face at 88.
void CZUVICircularGaugeImpl::DrawFace(CZUVIGraphicsManager* pGM, const CZUVIPoint& centre, double radius)
{
    const double k = GetScaleRatioMid();
    const double kx = m_sizeScaleRatio.cx;
    const double ky = m_sizeScaleRatio.cy;
    const double fw = m_nFrameSize * k;
    const BOOL bSmooth = (pGM->GetCapabilityFlags() & CZUVIGraphicsManager::kCapabilitySmoothEdges) != 0;
    // Plain GDI draws hard edges: a second outline one unit in closes the gaps.
    const BOOL bSecondOutline = k == 1. && !bSmooth;
    const BOOL bBevel = m_nFrameSize >= 3 && !m_bShapeArea && bSmooth;

    CZUVIRect frame(centre.x - radius, centre.y - radius, centre.x + radius, centre.y + radius);
    if (IsSubGauge())
        frame = CZUVIRect(frame.left - m_ptScrollOffset.x, frame.top - m_ptScrollOffset.y,
                          frame.right - m_ptScrollOffset.x, frame.bottom - m_ptScrollOffset.y);
    if (m_bTicksOutside)
    {
        // With the ticks outside, the face shrinks to leave a band for the largest label plus the
        // longest of the major tick and the coloured-range widths. Labels and ticks are measured
        // on scale 0 only. A label of 20, a tick of 8 and a range width of 12 at ratio 1 give a
        // band of 32, and the frame moves in by 42.
        double size = GetTickMarkSize(TRUE, 0);
        for (int i = 0; i < GetColoredRangesCount(); ++i)
            size = std::max({size, GetColoredRange(i)->m_dblStartWidth, GetColoredRange(i)->m_dblFinishWidth});
        m_dblTicksBand = GetMaxLabelSize(pGM, 0) + size * k;
        frame = gaugedrawing::Inset(frame, kx * 10. + m_dblTicksBand, ky * 10. + m_dblTicksBand);
    }
    // A frame of at most 2 units has no ring of its own: the outer shape is filled as the face
    // straight away and only its outline marks the frame.
    CZUVIBrush& face = m_nFrameSize <= 2 ? m_colors.m_brFill : m_colors.m_brFrame;
    if (m_bShapeArea)
    {
        if (CreateShapeFrame(centre, radius, m_shapeFrameOuter, FALSE))
        {
            pGM->FillGeometry(m_shapeFrameOuter, face);
            pGM->DrawGeometry(m_shapeFrameOuter, m_colors.m_brFrameOutline, k);
        }
        // Painted over the outer shape, so the frame brush stays visible only in the strip between
        // the two outlines.
        if (m_nFrameSize >= 3 && CreateShapeFrame(centre, radius, m_shapeFrameInner, TRUE))
        {
            pGM->FillGeometry(m_shapeFrameInner, m_colors.m_brFill);
            pGM->DrawGeometry(m_shapeFrameInner, m_colors.m_brFrameOutline, k);
        }
        return;
    }
    pGM->FillEllipse(gaugedrawing::EllipseIn(frame), face);
    pGM->DrawEllipse(gaugedrawing::EllipseIn(frame), m_colors.m_brFrameOutline, k);
    if (bSecondOutline)
        pGM->DrawEllipse(gaugedrawing::EllipseIn(gaugedrawing::Inset(frame, 1., 1.)), m_colors.m_brFrameOutline, 1.);
    if (m_nFrameSize < 3)
        return;
    frame = gaugedrawing::Inset(frame, fw, fw);
    if (bBevel)
    {
        pGM->FillEllipse(gaugedrawing::EllipseIn(frame), m_colors.m_brFrameInv);
        frame = gaugedrawing::Inset(frame, fw, fw);
        pGM->DrawEllipse(gaugedrawing::EllipseIn(frame), m_colors.m_brFrameOutline, 1.);
    }
    pGM->FillEllipse(gaugedrawing::EllipseIn(frame), m_colors.m_brFill);
    if (bSecondOutline)
    {
        pGM->DrawEllipse(gaugedrawing::EllipseIn(frame), m_colors.m_brFill, 1.);
        pGM->DrawEllipse(gaugedrawing::EllipseIn(gaugedrawing::Inset(frame, 1., 1.)), m_colors.m_brFrameOutline, 1.);
    }
}

void CZUVICircularGaugeImpl::DrawDynamicPart(CZUVIGraphicsManager* pGM, const CZUVIPoint& centre, double pointerRadius)
{
    // A sub-gauge draws with its scrolled rectangle in m_rect, which the cap below reads. The
    // saved one is put back at the end, so a return added in between would have to restore it as
    // well.
    const CZUVIRect saved = m_rect;
    if (IsSubGauge())
        m_rect = ScrolledRect();
    // Sub-gauges come first, so this gauge's level bars, needles and cap lie over them.
    for (CZUVIGaugeImpl* pSub : m_arSubGauges)
    {
        if (pSub->IsVisible() && !pSub->GetRect().IsRectEmpty())
            pSub->OnDraw(pGM, CZUVIRect(), VISUAL_DRAW_DYNAMIC);
    }
    const double k = GetScaleRatioMid();
    if (m_bTicksOutside)
        pointerRadius -= m_dblTicksBand + m_nFrameSize * k - GetTickMarkSize(TRUE, 0) * k;

    for (int i = 0; i < GetLevelBarsCount(); ++i)
    {
        CZUVIGaugeLevelBarObject* pBar = GetLevelBar(i);
        // A new shape for each bar, because CreateLevelBarShape leaves an existing one unchanged
        // and the value differs from draw to draw.
        CZUVIComplexGeometry valuePart;
        // FALSE covers a value that equals the scale's start: there is nothing to fill, and the
        // background from the static part stays as it is.
        if (!CreateLevelBarShape(centre, m_dblScaleRadius, TRUE, valuePart, pBar->m_dblWidth,
                                 pBar->m_dblOffsetFromFrame, pBar->m_nScale, pBar->GetDisplayValue()))
            continue;
        const BOOL bClip = !valuePart.IsEmpty();
        // The value part is a pie slice, not a band. It serves as a clip while the bar's whole
        // background shape is filled again with the value brush, so the filled part has exactly
        // the background's edges. The clip must be released before the next bar is drawn.
        if (bClip)
            pGM->SetClipArea(valuePart, 5);
        CZUVIBrush brEmpty;
        DrawLevelBar(pGM, pBar->GetShape(), gaugedrawing::FirstNonEmpty(pBar->GetColors().m_brValue, m_colors.m_brText),
                     brEmpty, k, TRUE);
        if (bClip)
            pGM->ReleaseClipArea();
    }
    const BOOL bShadows = (pGM->GetCapabilityFlags() & CZUVIGraphicsManager::kCapabilityBlending) != 0;
    for (int i = 0; i < GetDataCount(); ++i)
    {
        CZUVIPointsArray points;
        CZUVIPointsArray shadow;
        CreatePointerPoints(pointerRadius, points, i, FALSE);
        // Without blending the shadow array stays empty, and DrawPointer draws no shadow for it.
        if (bShadows)
            CreatePointerPoints(pointerRadius, shadow, i, TRUE);
        DrawPointer(pGM, points, shadow, i);
    }
    if (m_dblCapSize > 2.)
    {
        const CZUVIRect square = GaugeSquare(m_rect);
        const CZUVIPoint middle((square.left + square.right) / 2., (square.top + square.bottom) / 2.);
        // The cap size acts as a radius: 15 at ratio 1 gives a circle 30 units across. The range
        // and level-bar shapes use the same product as the limit they may not cross inwards.
        const double half = m_dblCapSize * k;
        DrawCap(pGM, CZUVIRect(middle.x - half, middle.y - half, middle.x + half, middle.y + half));
    }
    m_rect = saved;
}

// --- scales and ticks ----------------------------------------------------------------------------

void CZUVICircularGaugeImpl::DrawScale(CZUVIGraphicsManager* pGM, int scale, const CZUVIPoint& centre, double radius)
{
    CZUVICircularGaugeScale* pScale = GetCircularScale(scale);
    if (pScale == nullptr)
        return;
    const double k = GetScaleRatioMid();
    CZUVIBrush& bandFill = gaugedrawing::FirstNonEmpty(pScale->GetColors().m_brFill, m_colors.m_brScale);
    CZUVIBrush& bandOutline = gaugedrawing::FirstNonEmpty(pScale->GetColors().m_brOutline, m_colors.m_brScaleOutline);
    if ((!bandFill.IsEmpty() || !bandOutline.IsEmpty()) &&
        CreateRangeShape(centre, radius, pScale->GetShape(), pScale->m_dblStart, pScale->m_dblFinish,
                         pScale->m_dblMajorTickMarkSize, pScale->m_dblMajorTickMarkSize, pScale->m_dblOffsetFromFrame,
                         scale))
    {
        pGM->FillGeometry(pScale->GetShape(), bandFill);
        pGM->DrawGeometry(pScale->GetShape(), bandOutline, k);
    }

    // DrawTickLabel uses this counter to find a label's stored rectangle, so each walk over a
    // scale has to begin at 0.
    m_nLabelCounter = 0;
    // An empty point list means this pass computes the tick points and label rectangles; later
    // passes read them back. Both lists are only appended to here, so they have to be cleared
    // together: old rectangles left in place would be found before the new ones.
    const BOOL bBuild = pScale->m_arTickMarksOuter.IsEmpty();
    double tickRadius = radius - (pScale->m_dblOffsetFromFrame + 1.) * k;
    double maxLabel = 0.;
    // Measuring walks the whole scale a second time, so it is done only for the layouts asked for
    // here.
    if (m_bLabelsOutside || pScale->m_bEquidistantLabels || pScale->m_bRotateLabels)
        maxLabel = GetMaxLabelSize(pGM, scale);
    // Labels outside the ticks need room at the rim, so the ticks move in by the largest label and
    // the frame width.
    if (m_bLabelsOutside)
        tickRadius -= (m_nFrameSize + 1.) * k + maxLabel;
    // A copy, because the alignment here and the angle of each rotated label are changed while
    // drawing and must not remain in m_textFormat.
    CZUVITextFormat format(m_textFormat);
    if (pScale->m_bRotateLabels || pScale->m_bEquidistantLabels || format.GetDrawingAngle() != 0.)
    {
        format.SetTextAlignment(kGaugeTextCentred);
        format.SetTextVerticalAlignment(kGaugeTextCentred);
    }
    const double majorLength = pScale->m_dblMajorTickMarkSize * k;
    const double minorLength = pScale->m_dblMinorTickMarkSize * k;
    WalkTicks(*pScale,
              [&](int i, double value, double angle, bool major, bool last)
              {
                  const double length = major ? majorLength : minorLength;
                  CZUVIPoint outer;
                  CZUVIPoint inner;
                  if (bBuild)
                  {
                      double outerRadius = tickRadius;
                      if (!major && m_bTicksOutside)
                          outerRadius = tickRadius - (majorLength - minorLength);
                      if (!major && pScale->m_nMinorTickMarkPosition != 0 && majorLength > minorLength)
                      {
                          // Shifts minor ticks along the major tick's length, half way for
                          // position 1 and all the way for other non-zero positions. With radius
                          // 90, major 10 and minor 4 a minor tick inside runs from 90 to 86, at
                          // position 1 from 87 to 83, and beyond that from 84 to 80. With the
                          // ticks outside it starts at 84 and the negative distance moves it
                          // outwards instead.
                          const double d = (majorLength - minorLength) * (m_bTicksOutside ? -1. : 1.);
                          outerRadius -= pScale->m_nMinorTickMarkPosition == 1 ? d / 2. : d;
                      }
                      outer = Along(centre, outerRadius, angle);
                      inner = Along(centre, outerRadius - length, angle);
                      pScale->m_arTickMarksOuter.Add(outer);
                      pScale->m_arTickMarksInner.Add(inner);
                  }
                  else if (i < pScale->m_arTickMarksOuter.GetSize())
                  {
                      outer = pScale->m_arTickMarksOuter[i];
                      inner = pScale->m_arTickMarksInner[i];
                  }
                  // On a closed scale the first and the last tick coincide: only one of them is drawn.
                  const bool skip = pScale->m_bIsClosed && (pScale->m_bDrawLastTickMark ? i == 0 : last);
                  if (length > 0. && !skip)
                  {
                      CZUVIBrush brFill = GetTickMarkBrush(major, scale);
                      CZUVIBrush brOutline = GetTickMarkOutlineBrush(major, scale);
                      DrawTickMark(pGM, outer, inner,
                                   major ? pScale->m_nMajorTickMarkStyle : pScale->m_nMinorTickMarkStyle, major, value,
                                   angle, scale, brFill, brOutline);
                  }
                  // Called for a skipped tick too: bSkip holds back only the text, while the label
                  // is still laid out and counted. Outside labels hang on the tick's outer end,
                  // the others on its inner end.
                  if (major)
                      DrawTickLabel(pGM, *pScale, scale, format, value, angle, centre, m_bLabelsOutside ? outer : inner,
                                    bBuild, skip, maxLabel);
              });
}

void CZUVICircularGaugeImpl::DrawTickLabel(CZUVIGraphicsManager* pGM, CZUVICircularGaugeScale& scale, int scaleIndex,
                                           CZUVITextFormat& format, double value, double angle,
                                           const CZUVIPoint& centre, const CZUVIPoint& anchor, BOOL bBuild, BOOL bSkip,
                                           double maxLabel)
{
    CString text;
    GetTickMarkLabel(text, scale.GetLabelFormat(), value, scaleIndex);
    if (text.IsEmpty())
    {
        if (bBuild)
            scale.m_arLabelRects.emplace_back();
        return;
    }
    const double k = GetScaleRatioMid();
    if (scale.m_bRotateLabels)
    {
        // Turns the text to stand across its radius: a label at the top, at 90 degrees, stays
        // upright with 0, and one at the left, at 180 degrees, is turned by 90.
        const double degrees = angle * 180. / std::numbers::pi - 90.;
        if (format.GetDrawingAngle() != degrees)
            format.SetDrawingAngle(degrees);
    }
    CZUVIRect rect;
    if (bBuild)
    {
        const CZUVISize size = GetTickMarkTextSize(pGM, text, format);
        double d = 0.;
        // Here every label gets the same distance, half of the largest label plus the frame, so
        // the label centres lie on one circle whatever their own sizes.
        if (scale.m_bRotateLabels || scale.m_bEquidistantLabels || m_bTicksOutside != m_bLabelsOutside)
            d = std::abs((m_nFrameSize + 1.) * k + maxLabel) / 2.;
        else
        {
            // Where the line from the centre enters the label's box centred on the anchor.
            const double dx = std::abs(std::cos(angle));
            const double dy = std::abs(std::sin(angle));
            const double toBox =
                std::min(dx > 0. ? size.cx / 2. / dx : HUGE_VAL, dy > 0. ? size.cy / 2. / dy : HUGE_VAL);
            // Leaves a gap of 5 scaled units between the tick and the nearer edge of the box. A
            // label of 30 by 12 beside the centre is moved 15 + 5 = 20 units, above the centre 6 +
            // 5 = 11. The part before the gap is limited to the anchor's distance from the centre.
            d = std::min(toBox, std::hypot(anchor.x - centre.x, anchor.y - centre.y)) + 5. * k;
        }
        const CZUVIPoint middle = Along(anchor, m_bLabelsOutside ? d : -d, angle);
        rect = CZUVIRect(middle.x - size.cx / 2., middle.y - size.cy / 2., middle.x + size.cx / 2.,
                         middle.y + size.cy / 2.);
        scale.m_arLabelRects.push_back(rect);
    }
    else if (m_nLabelCounter < int(scale.m_arLabelRects.size()))
        rect = scale.m_arLabelRects[size_t(m_nLabelCounter)];
    if (!bSkip)
    {
        CZUVIBrush brText = GetScaleTextBrush(scaleIndex);
        if (brText.IsEmpty())
            brText = m_colors.m_brText;
        OnDrawTickMarkTextLabel(pGM, format, rect, text, value, scaleIndex, brText);
    }
    ++m_nLabelCounter;
}

// Gives the longest side, width or height, among the labels of the major ticks, so the room is
// enough whichever way a label lies to the radius. A missing scale or manager, or a major step of
// 0, gives 0.
double CZUVICircularGaugeImpl::GetMaxLabelSize(CZUVIGraphicsManager* pGM, int scale)
{
    const CZUVICircularGaugeScale* pScale = GetCircularScale(scale);
    if (pScale == nullptr || pScale->m_dblMajorTickMarkStep == 0. || pGM == nullptr)
        return 0.;
    double largest = 0.;
    WalkTicks(*pScale,
              [&](int, double value, double, bool major, bool)
              {
                  if (!major)
                      return;
                  CString text;
                  GetTickMarkLabel(text, pScale->GetLabelFormat(), value, scale);
                  const CZUVISize size = GetTickMarkTextSize(pGM, text, m_textFormat);
                  largest = std::max({largest, size.cx, size.cy});
              });
    return largest;
}

void CZUVICircularGaugeImpl::DrawTickMark(CZUVIGraphicsManager* pGM, const CZUVIPoint& outer, const CZUVIPoint& inner,
                                          int style, BOOL bMajor, double value, double angle, int scale,
                                          CZUVIBrush& brFill, CZUVIBrush& brOutline)
{
    const CZUVIGaugeScaleObject* pScale = GetScale(scale);
    if (pScale == nullptr)
        return;
    const double k = GetScaleRatioMid();
    // Based on the major tick's length for minor ticks as well, so the widths below do not depend
    // on the minor tick's own length.
    const double q = pScale->m_dblMajorTickMarkSize * k;
    // A coloured range that contains the value comes first, then the brush passed in, then the
    // gauge's own colours; an empty brush gives way to the next. The local empty brush stands in
    // when no range is found and must live as long as the references to it.
    CZUVIGaugeColoredRangeObject* pRange = FindColoredRange(value, scale, GAUGE_RANGE_WITH_TICKMARKS);
    CZUVIBrush empty;
    CZUVIBrush& rangeFill = pRange != nullptr ? pRange->GetColors().m_brTickMark : empty;
    CZUVIBrush& rangeOutline = pRange != nullptr ? pRange->GetColors().m_brTickMarkOutline : empty;
    CZUVIBrush& fill =
        gaugedrawing::FirstNonEmpty(rangeFill, gaugedrawing::FirstNonEmpty(brFill, m_colors.m_brTickMark));
    CZUVIBrush& outline =
        gaugedrawing::FirstNonEmpty(rangeOutline, gaugedrawing::FirstNonEmpty(brOutline, m_colors.m_brTickMarkOutline));

    // Base width of the triangular marks: with a major tick of 9 at ratio 1 it is 6 for a major
    // tick and 4.5 for a minor one.
    const double triangle = bMajor ? q * 2. / 3. : q / 2.;
    CZUVIPointsArray points;
    switch (style)
    {
    // Styles: 0 is a line drawn with the outline brush alone, 1 a triangle pointing to the centre,
    // 2 a bar a quarter of the major length wide, 3 a circle at the tick's middle, 4 a triangle
    // pointing outwards. Any other value draws nothing.
    case 0:
        pGM->DrawLine(outer, inner, outline, k);
        return;
    case 1:
        points.Add(inner);
        points.Add(Across(outer, -triangle / 2., angle));
        points.Add(Across(outer, triangle / 2., angle));
        break;
    case 2:
        points.Add(Across(inner, q / 8., angle));
        points.Add(Across(inner, -q / 8., angle));
        points.Add(Across(outer, -q / 8., angle));
        points.Add(Across(outer, q / 8., angle));
        break;
    case 3:
    {
        const CZUVIEllipse circle(CZUVIPoint((outer.x + inner.x) / 2., (outer.y + inner.y) / 2.),
                                  bMajor ? q / 2. : q / 4., bMajor ? q / 2. : q / 4.);
        pGM->FillEllipse(circle, fill);
        pGM->DrawEllipse(circle, outline, k);
        if (k == 1. && (pGM->GetCapabilityFlags() & CZUVIGraphicsManager::kCapabilitySmoothEdges) == 0)
            pGM->DrawEllipse(CZUVIEllipse(circle.point, circle.radiusX - 1., circle.radiusY - 1.), outline, 1.);
        return;
    }
    case 4:
        points.Add(Across(inner, -triangle / 2., angle));
        points.Add(Across(inner, triangle / 2., angle));
        points.Add(outer);
        break;
    default:
        return;
    }
    pGM->DrawFillPolygonEx(points, fill, outline, k, nullptr);
}

// --- shapes --------------------------------------------------------------------------------------

BOOL CZUVICircularGaugeImpl::CreateRangeShape(const CZUVIPoint& centre, double radius, CZUVIComplexGeometry& shape,
                                              double start, double finish, double startWidth, double finishWidth,
                                              double offset, int scale) const
{
    // An existing shape is returned whatever the arguments are now, so the caller must have reset
    // it for new values to count.
    if (!shape.IsNull())
        return TRUE;
    double a1 = 0.;
    double a2 = 0.;
    const CZUVIGaugeScaleObject* pScale = GetScale(scale);
    if (pScale == nullptr || !AngleFromValue(start, a1, scale) || !AngleFromValue(finish, a2, scale))
        return FALSE;
    const double k = GetScaleRatioMid();
    // A width of 0 asks for a default, not for a band of no width: the start takes the major tick
    // plus the scale's offset, the finish takes the start's width.
    if (startWidth == 0.)
        startWidth = pScale->m_dblMajorTickMarkSize + pScale->m_dblOffsetFromFrame;
    if (finishWidth == 0.)
        finishWidth = startWidth;
    const double outer = radius - (m_bTicksOutside ? m_dblTicksBand : 0.) - (offset + 1.) * k;
    // Keeps the inner edge just outside the centre cap, even for a band wider than the radius
    // allows. With radius 88, no offset, width 10 and ratio 1 the band runs from 87 to 77; with a
    // cap of 15 it could not go below 15.5.
    const double least = m_dblCapSize * k + .5;
    const double r1 = std::max(least, outer - k * startWidth);
    const double r2 = std::max(least, outer - k * finishWidth);
    const BOOL bLarge = std::abs(a2 - a1) >= kLargeArc;
    const double rad1 = DegreesToRadians(a1);
    const double rad2 = DegreesToRadians(a2);
    shape.SetStart(Along(centre, outer, rad1));
    shape.AddArc(Along(centre, outer, rad2), outer, outer, a2 < a1, bLarge, 0.);
    shape.AddLine(Along(centre, r2, rad2));
    // Runs back in the opposite direction to the outer arc. When the widths differ its ends lie at
    // different distances from the centre, and the mean radius bends it from one to the other:
    // ends at 77 and 67 give 72.
    shape.AddArc(Along(centre, r1, rad1), (r1 + r2) / 2., (r1 + r2) / 2., a2 > a1, bLarge, 0.);
    return TRUE;
}

// Builds one of two shapes. The background is the bar's band over the whole scale; the value part
// is a pie slice from the centre out to the full radius, which DrawDynamicPart uses as a clip, so
// width and offset do not affect it.
BOOL CZUVICircularGaugeImpl::CreateLevelBarShape(const CZUVIPoint& centre, double radius, BOOL bValuePart,
                                                 CZUVIComplexGeometry& shape, double width, double offset, int scale,
                                                 double value)
{
    if (!shape.IsNull())
        return TRUE;
    const CZUVICircularGaugeScale* pScale = GetCircularScale(scale);
    if (pScale == nullptr)
        return FALSE;
    if (width == 0.)
        width = std::max(pScale->m_dblMajorTickMarkSize, pScale->m_dblMinorTickMarkSize);
    const double x1 = pScale->m_dblStart;
    const double end = bValuePart ? value : pScale->m_dblFinish;
    // Start and end are the same within rounding, so there would be no arc to draw. FALSE tells
    // the caller to leave the bar out.
    if (std::abs(x1 - end) <= 1.1920928955078125e-7)
        return FALSE;
    double a1 = 0.;
    double a2 = 0.;
    if (!AngleFromValue(x1, a1, scale) || !AngleFromValue(end, a2, scale))
        return FALSE;
    const BOOL bLarge = std::abs(a2 - a1) >= kLargeArc;
    const double rad1 = DegreesToRadians(a1);
    const double rad2 = DegreesToRadians(a2);
    const double k = GetScaleRatioMid();
    if (bValuePart)
    {
        // A full value on a closed scale ends at the angle where it began, which a slice could not
        // tell from an empty one, so the whole circle is used.
        if (pScale->m_bIsClosed && std::abs(end - pScale->m_dblFinish) <= 1.1920928955078125e-7)
        {
            shape.SetStart(CZUVIPoint(centre.x - radius, centre.y));
            AddCircle(shape, centre, radius);
            return TRUE;
        }
        shape.SetStart(centre);
        shape.AddLine(Along(centre, radius, rad1));
        shape.AddArc(Along(centre, radius, rad2), radius, radius, a1 > a2, bLarge, 0.);
        return TRUE;
    }
    // The same outer edge as in CreateRangeShape, so a level bar and a coloured range with equal
    // offsets share their rim.
    const double outer = radius - (m_bTicksOutside ? m_dblTicksBand : 0.) - (offset + 1.) * k;
    const double inner = std::max(m_dblCapSize * k, outer - k * width);
    // The band goes all the way round, so it is made of an outer and an inner circle. The line
    // between them brings the shape to the leftmost point from which AddCircle has to start.
    if (pScale->m_bIsClosed)
    {
        shape.Destroy(TRUE);
        shape.SetStart(CZUVIPoint(centre.x - outer, centre.y));
        AddCircle(shape, centre, outer);
        shape.AddLine(CZUVIPoint(centre.x - inner, centre.y));
        AddCircle(shape, centre, inner);
        return TRUE;
    }
    shape.SetStart(Along(centre, outer, rad1));
    shape.AddArc(Along(centre, outer, rad2), outer, outer, a1 > a2, bLarge, 0.);
    shape.AddLine(Along(centre, inner, rad2));
    shape.AddArc(Along(centre, inner, rad1), inner, inner, a2 > a1, bLarge, 0.);
    return TRUE;
}

// Encloses the tick sectors of all scales together, from the lowest finish angle to the highest
// start angle, with a margin for the cap. The inner outline uses the given radius; the outer one
// lies a frame width further out on the arc and on the sides.
BOOL CZUVICircularGaugeImpl::CreateShapeFrame(const CZUVIPoint& centre, double radius, CZUVIComplexGeometry& shape,
                                              BOOL bInner) const
{
    if (!shape.IsNull())
        return TRUE;
    if (radius <= 0.)
        return FALSE;
    double highest = -2147483647.;
    double lowest = 2147483647.;
    for (int i = 0; i < GetScalesCount(); ++i)
    {
        highest = std::max(highest, GetTicksAreaStart(i));
        lowest = std::min(lowest, GetTicksAreaFinish(i));
    }
    const double lo = std::min(highest, lowest);
    const double hi = std::max(highest, lowest);
    const double k = GetScaleRatioMid();
    const double fw = m_nFrameSize * k;
    // The margin beside the outermost ticks, and the angle it takes up on the arc. With a cap of
    // 15, frame size 6, radius 90 and ratio 1 the margin is 18 and the angle 0.2 radians, about
    // 11.5 degrees, added at each end.
    const double e = m_dblCapSize * k + fw / 2.;
    const double delta = e / radius;
    double thetaLo = DegreesToRadians(lo) - delta;
    double thetaHi = DegreesToRadians(hi) + delta;
    const double middle = DegreesToRadians((lo + hi) / 2.);
    const double halfSweep = DegreesToRadians(hi) - middle;
    const double sine = std::sin(halfSweep);
    const BOOL bSector = hi - lo < kLargeArc;
    // A half sweep of 0 or pi has no apex: the arc is closed by its chord.
    CZUVIPoint apex = centre;
    // Moves the apex back from the centre, away from the ticks, until both sides pass the centre
    // at the distance of the margin. For a sweep of 90 degrees and a margin of 18 that is 18 / sin
    // 45, about 25.5 units.
    if (bSector && sine != 0.)
        apex = Along(centre, -e / sine, middle);
    double r = radius;
    if (!bInner)
    {
        // Dividing by the sine again makes the shift of the sides themselves one frame width, to
        // match the wider arc below.
        if (bSector && sine != 0.)
            apex = Along(apex, -fw / sine, middle);
        thetaLo -= fw / radius;
        thetaHi += fw / radius;
        r = radius + fw;
    }
    shape.SetStart(Along(centre, r, thetaLo));
    shape.AddArc(Along(centre, r, thetaHi), r, r, FALSE, !bSector, 0.);
    if (bSector)
        shape.AddLine(apex);
    return TRUE;
}

// --- pointers, cap, level bars -------------------------------------------------------------------

void CZUVICircularGaugeImpl::DrawPointer(CZUVIGraphicsManager* pGM, const CZUVIPointsArray& points,
                                         const CZUVIPointsArray& shadowPoints, int pointer)
{
    CZUVIGaugeDataObject* pPointer = GetPointer(pointer);
    if (pPointer == nullptr)
        return;
    const double k = GetScaleRatioMid();
    // A pointer's own brushes take precedence and the gauge's colours fill in for empty ones. When
    // both results are empty the pointer is invisible and its shadow is left out too.
    CZUVIBrush& outline = gaugedrawing::FirstNonEmpty(pPointer->GetColors().m_brOutline, m_colors.m_brPointerOutline);
    CZUVIBrush& fill = gaugedrawing::FirstNonEmpty(pPointer->GetColors().m_brFill, m_colors.m_brPointer);
    if (outline.IsEmpty() && fill.IsEmpty())
        return;
    const BOOL bShadow = (pGM->GetCapabilityFlags() & CZUVIGraphicsManager::kCapabilityBlending) != 0;
    CZUVIBrush empty;
    if (pPointer->IsEllipse())
    {
        // For a round pointer the first point is the centre and the second holds the two radii, so
        // fewer than two points means there is nothing to draw.
        if (points.GetSize() < 2)
            return;
        if (bShadow && shadowPoints.GetSize() >= 2)
            pGM->FillEllipse(CZUVIEllipse(shadowPoints[0], shadowPoints[1].x, shadowPoints[1].y), m_brShadow);
        const CZUVIEllipse circle(points[0], points[1].x, points[1].y);
        pGM->FillEllipse(circle, fill);
        pGM->DrawEllipse(circle, outline, k);
        return;
    }
    if (bShadow && shadowPoints.GetSize() > 2)
        pGM->DrawFillPolygonEx(shadowPoints, m_brShadow, empty, k, nullptr);
    const INT_PTR count = points.GetSize();
    if (count < 2)
        return;
    // One shape filled and stroked: a value change costs some back-ends per call, not per pixel.
    CZUVIComplexGeometry needle(points[0]);
    for (INT_PTR i = 1; i < count; ++i)
        needle.AddLine(points[i]);
    // Two points make a needle that is a plain line: it stays open and is only stroked, as it has
    // no area to fill.
    needle.SetClosed(count > 2);
    if (count > 2)
        pGM->FillGeometry(needle, fill);
    pGM->DrawGeometry(needle, outline, k, &m_strokeNeedle);
}

void CZUVICircularGaugeImpl::DrawCap(CZUVIGraphicsManager* pGM, const CZUVIRect& rect)
{
    const double k = GetScaleRatioMid();
    const CZUVIEllipse cap = gaugedrawing::EllipseIn(rect);
    pGM->FillEllipse(cap, m_colors.m_brCap);
    pGM->DrawEllipse(cap, m_colors.m_brCapOutline, k);
    if (k == 1. && (pGM->GetCapabilityFlags() & CZUVIGraphicsManager::kCapabilitySmoothEdges) == 0)
        pGM->DrawEllipse(CZUVIEllipse(cap.point, cap.radiusX - 1., cap.radiusY - 1.), m_colors.m_brCapOutline, 1.);
}

// Serves both passes: the static part draws the background with its outline, and the dynamic part
// fills the same shape under a clip with bNoOutline set, so that brOutline is not used there.
void CZUVICircularGaugeImpl::DrawLevelBar(CZUVIGraphicsManager* pGM, CZUVIComplexGeometry& shape, CZUVIBrush& brFill,
                                          CZUVIBrush& brOutline, double lineWidth, BOOL bNoOutline)
{
    pGM->FillGeometry(shape, brFill);
    if (!bNoOutline)
        pGM->DrawGeometry(shape, brOutline, lineWidth);
}
