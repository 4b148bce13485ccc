// How the linear gauge draws: the static part (frame, face, ranges, scales, level-bar tracks) into
// a cached picture, the dynamic part (pointers, level-bar fills) over it.
#include "uilib/graphics/managers/ZUVIGraphicsManager.h"
#include "uilib/visual/gauges/base/ZUVIGaugeDrawing.h"
#include "uilib/visual/gauges/linear/ZUVILinearGaugeImpl.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr int kClipIntersect = 5;
// An absolute tolerance, not scaled by the range: DrawDynamicPart takes a level bar's value as
// standing on a scale end when the two differ by no more than this.
constexpr double kValueEpsilon = 1.1920928955078125e-07;

// Takes a non-empty array, because the box starts from points[0] and grows from there. DrawPointer
// checks the point count before both of its calls.
CZUVIRect BoundingBox(const CZUVIPointsArray& points)
{
    CZUVIRect box(points[0].x, points[0].y, points[0].x, points[0].y);
    for (int i = 1; i < int(points.GetSize()); ++i)
    {
        box.left = std::min(box.left, points[i].x);
        box.right = std::max(box.right, points[i].x);
        box.top = std::min(box.top, points[i].y);
        box.bottom = std::max(box.bottom, points[i].y);
    }
    return box;
}

}  // namespace

// Walks scaled values so that decimal steps land on the finish; a zero, non-finite or runaway
// step or range walks nothing or stops at the cap.
template <class TVisit>
void CZUVILinearGaugeImpl::WalkTicks(const CZUVIGaugeScaleObject& scale, TVisit visit) const
{
    // Start, finish and step are multiplied by the same factor, and the visited value is divided
    // by it again. With a factor of 10, a scale from 0 to 1 in steps of 0.1 is walked as 0 to 10
    // in steps of 1, where the sums are exact.
    const double k = PrecisionFactor(scale.GetStep());
    const double s = scale.m_dblStart * k;
    const double e = scale.m_dblFinish * k;
    // The ends give the direction, so a positive step serves both ways: from 100 down to 0 by 10
    // the step becomes -10 and the quotient below is still +10.
    const double step = e <= s ? -scale.GetStep() * k : scale.GetStep() * k;
    if (step == 0. || !std::isfinite(step) || !std::isfinite(e - s))
        return;
    // Equal ends give -0, which a plain sign test lets through as one tick.
    const double steps = (e - s) / step;
    if (!(steps > 0.))
        return;
    // The tiny factor lifts a quotient such as 9.9999999999 to 10 before the floor, so rounding
    // does not lose the finish tick. The cap is applied while the number is still a double,
    // because converting a huge quotient to int would be undefined. The final 1 counts the start:
    // 0 to 100 by 10 gives 11 ticks, 0 to 25 by 10 gives 3.
    const int count = int(std::min(std::floor(steps * (1. + 1e-9)), double(gaugedrawing::kMaxTicks - 1))) + 1;
    const double majorStep = std::round(scale.m_dblMajorTickMarkStep);
    // Zero switches the regular major ticks off, leaving those chosen by position. A usable step
    // is rounded to whole ticks, so 4.6 makes every fifth tick major; the bounds are tested before
    // the conversion to int.
    const int majorEvery =
        std::isfinite(majorStep) && majorStep >= 1. && majorStep < gaugedrawing::kMaxTicks ? int(majorStep) : 0;
    for (int i = 0; i < count; ++i)
    {
        // Computed from the index rather than by adding up steps, so rounding errors do not build
        // up along the scale.
        const double v = s + i * step;
        // On an ascending scale the last tick is the one whose successor would pass the finish.
        // From 0 to 25 by 10 that is 20, since 30 > 25, so it is major and gets a label although
        // the finish itself has no tick.
        const bool last = e > s && v + step > e;
        const bool major = i == 0 || last || (majorEvery != 0 && i % majorEvery == 0);
        visit(v / k, major);
    }
}

// Finds the largest label over the major ticks of all scales, using the same walk, format and text
// size call as DrawScale and DrawTickLabel, so the room reserved matches what is drawn later.
void CZUVILinearGaugeImpl::MeasureLabels(CZUVIGraphicsManager* pGM)
{
    // Starting again from 5 by 5 lets the size shrink when labels get shorter, and keeps the end
    // margins above zero when there are no labels.
    m_sizeMaxLabel = CZUVISize(5., 5.);
    for (int i = 0; i < GetScalesCount(); ++i)
    {
        const CZUVIGaugeScaleObject* pScale = GetScale(i);
        WalkTicks(*pScale,
                  [&](double value, bool major)
                  {
                      if (!major)
                          return;
                      CString text;
                      GetTickMarkLabel(text, pScale->GetLabelFormat(), value, i);
                      if (text.IsEmpty())
                          return;
                      const CZUVISize size = GetTickMarkTextSize(pGM, text, m_textFormat);
                      m_sizeMaxLabel.cx = std::max(m_sizeMaxLabel.cx, size.cx);
                      m_sizeMaxLabel.cy = std::max(m_sizeMaxLabel.cy, size.cy);
                  });
    }
}

// Reserves room at both ends of the axis, using m_sizeMaxLabel from MeasureLabels, which has to
// run first. A horizontal gauge with a 40 wide label starts with margins of 10. A rounded bar 30
// wide raises both to 15; a round-start bar of that width raises the start to 60 and the end to
// 15.
void CZUVILinearGaugeImpl::ComputeMargins()
{
    m_dblStartMargin = (m_bIsVertical ? m_sizeMaxLabel.cy : m_sizeMaxLabel.cx) / 4.;
    m_dblEndMargin = m_dblStartMargin;
    for (int i = 0; i < GetLevelBarsCount(); ++i)
    {
        const CZUVIGaugeLevelBarObject* pBar = GetLevelBar(i);
        const CZUVIGaugeScaleObject* pScale = GetScale(pBar->m_nScale);
        double w = pBar->m_dblWidth;
        // A bar without a width of its own is reckoned as wide as the longer tick of its scale. If
        // the scale does not exist either, the width stays 0 and the margins are left alone.
        if (w == 0. && pScale != nullptr)
            w = std::max(pScale->m_dblMinorTickMarkSize, pScale->m_dblMajorTickMarkSize);
        if (pBar->m_nStyle == GAUGE_LEVELBAR_ROUNDED)
        {
            m_dblStartMargin = std::max(m_dblStartMargin, w / 2.);
            m_dblEndMargin = std::max(m_dblEndMargin, w / 2.);
        }
        else if (pBar->m_nStyle == GAUGE_LEVELBAR_ROUND_START)
        {
            m_dblStartMargin = std::max(m_dblStartMargin, 2. * w);
            m_dblEndMargin = std::max(m_dblEndMargin, w / 2.);
        }
    }
}

// Draws in two layers. BeginStaticPicture may supply a second manager that draws into the cached
// picture; the static part then goes there, and the dynamic part goes straight to the caller's
// manager.
void CZUVILinearGaugeImpl::OnDraw(CZUVIGraphicsManager* pGM, const CZUVIRect&, DWORD drawFlags)
{
    if (pGM == nullptr || m_rect.Width() == 0. || m_rect.Height() == 0. || !m_bIsVisible)
        return;
    // Copied before the picture is begun, so FinishStaticPicture receives the gauge's rectangle as
    // it was on entry.
    const CZUVIRect rect = m_rect;
    CZUVIGraphicsManager* pImageGM = nullptr;
    // The flags come back revised: the code below draws just the parts still named in them, and
    // zero ends the call.
    drawFlags = BeginStaticPicture(pGM, drawFlags, m_imageStatic, pImageGM);
    if (drawFlags == 0)
        return;
    // Old part shapes are dropped before the static part builds new ones. Doing it afterwards
    // would wipe the level-bar shapes that the dynamic part fills.
    if (m_bIsDirty)
    {
        ResetPartShapes();
        SetDirty(FALSE, FALSE);
    }
    if (drawFlags & VISUAL_DRAW_STATIC)
        DrawStaticPart(pImageGM != nullptr ? pImageGM : pGM);
    if (pImageGM != nullptr)
    {
        FinishStaticPicture(pGM, m_imageStatic, pImageGM, rect);
        // The tracks were laid out in the picture's coordinates: the fills clip to them here.
        for (int i = 0; i < GetLevelBarsCount(); ++i)
        {
            CZUVIGaugeLevelBarObject* pBar = GetLevelBar(i);
            // A bar whose shape is empty had no track drawn, so it is left empty and
            // DrawDynamicPart skips it too.
            if (!pBar->GetShape().IsEmpty())
                CreateLevelBarShape(pBar->GetShape(), pBar->m_dblWidth, pBar->m_dblOffsetFromFrame, pBar->m_nScale,
                                    pBar->m_nStyle);
        }
    }
    if (drawFlags & VISUAL_DRAW_DYNAMIC)
        DrawDynamicPart(pGM);
}

// A frame size above 2 paints two layers: the full rectangle with the frame brush, then the face
// over it, inset by the frame size times the scale ratio (6 at ratio 2 gives 12). A thinner frame
// is just the face fill with an outline.
void CZUVILinearGaugeImpl::DrawFrame(CZUVIGraphicsManager* pGM)
{
    const double r = GetScaleRatioMid();
    const CZUVIRect frame = gaugedrawing::Inset(IsSubGauge() ? ScrolledRect() : m_rect, 1., 1.);
    const BOOL bWideFrame = m_nFrameSize > 2;
    pGM->FillRectangle(frame, bWideFrame ? m_colors.m_brFrame : m_colors.m_brFill);
    pGM->DrawRectangle(frame, m_colors.m_brFrameOutline, r);
    // Without edge smoothing at ratio 1, a second outline one unit further in thickens the line.
    if (r == 1. && (pGM->GetCapabilityFlags() & CZUVIGraphicsManager::kCapabilitySmoothEdges) == 0)
        pGM->DrawRectangle(gaugedrawing::Inset(frame, 1., 1.), m_colors.m_brFrameOutline, 1.);
    if (bWideFrame)
    {
        const CZUVIRect face = gaugedrawing::Inset(frame, m_nFrameSize * r, m_nFrameSize * r);
        pGM->FillRectangle(face, m_colors.m_brFill);
        pGM->DrawRectangle(face, m_colors.m_brFrameOutline, r);
    }
}

// The order matters: the labels are measured before the margins that depend on them, and the
// coloured ranges come before the scales because DrawScale reads m_dblMaxRangeSize to place
// labels. Later parts also paint over earlier ones.
void CZUVILinearGaugeImpl::DrawStaticPart(CZUVIGraphicsManager* pGM)
{
    const double r = GetScaleRatioMid();
    DrawFrame(pGM);
    MeasureLabels(pGM);
    ComputeMargins();
    m_dblMaxRangeSize = 0.;
    for (int i = 0; i < GetColoredRangesCount(); ++i)
    {
        CZUVIGaugeColoredRangeObject* pRange = GetColoredRange(i);
        CZUVIRect band;
        CZUVIPointsArray wedge;
        if (!CreateRangeShape(band, wedge, pRange->m_dblStart, pRange->m_dblFinish, pRange->m_dblStartWidth,
                              pRange->m_dblFinishWidth, pRange->m_dblOffsetFromFrame, pRange->m_nScale))
            continue;
        // A band without area means that the range is described by the wedge polygon instead of
        // the rectangle.
        if (band.Width() == 0. || band.Height() == 0.)
            pGM->DrawFillPolygonEx(wedge, pRange->GetColors().m_brFill, pRange->GetColors().m_brOutline, r, nullptr);
        else
        {
            pGM->FillRectangle(band, pRange->GetColors().m_brFill);
            pGM->DrawRectangle(band, pRange->GetColors().m_brOutline, r);
        }
        // Takes the wider end of the range in scaled units. A range whose shape could not be made
        // was skipped above and does not push the labels away.
        m_dblMaxRangeSize =
            std::max(m_dblMaxRangeSize, std::max(pRange->m_dblStartWidth, pRange->m_dblFinishWidth) * r);
    }
    for (int i = 0; i < GetScalesCount(); ++i)
        DrawScale(pGM, i);
    for (int i = 0; i < GetLevelBarsCount(); ++i)
    {
        CZUVIGaugeLevelBarObject* pBar = GetLevelBar(i);
        // The track's shape is kept in the bar itself, because the dynamic part later fills this
        // same shape up to the value.
        if (!CreateLevelBarShape(pBar->GetShape(), pBar->m_dblWidth, pBar->m_dblOffsetFromFrame, pBar->m_nScale,
                                 pBar->m_nStyle))
            continue;
        pGM->FillGeometry(pBar->GetShape(), pBar->GetColors().m_brFill);
        pGM->DrawGeometry(pBar->GetShape(), pBar->GetColors().m_brOutline, r);
    }
}

// For a sub-gauge m_rect is swapped for the scrolled rectangle while the points and clips are
// worked out. It is put back on the last line, so an early return added in between would leave the
// gauge displaced.
void CZUVILinearGaugeImpl::DrawDynamicPart(CZUVIGraphicsManager* pGM)
{
    const CZUVIRect saved = m_rect;
    if (IsSubGauge())
        m_rect = ScrolledRect();
    const double r = GetScaleRatioMid();
    const BOOL bShadows = (pGM->GetCapabilityFlags() & CZUVIGraphicsManager::kCapabilityBlending) != 0;
    for (int i = 0; i < GetDataCount(); ++i)
    {
        CZUVIPointsArray points;
        CZUVIPointsArray shadow;
        CreatePointerPoints(points, i, FALSE);
        // Without blending the shadow array stays empty, and DrawPointer then draws no shadow.
        if (bShadows)
            CreatePointerPoints(shadow, i, TRUE);
        DrawPointer(pGM, points, shadow, i);
    }
    for (int i = 0; i < GetLevelBarsCount(); ++i)
    {
        CZUVIGaugeLevelBarObject* pBar = GetLevelBar(i);
        const CZUVIGaugeScaleObject* pScale = GetScale(pBar->m_nScale);
        const double value = pBar->GetDisplayValue();
        CZUVIPoint p;
        if (pScale == nullptr || pBar->GetShape().IsEmpty() || !ValueToPoint(value, p, pBar->m_nScale, FALSE))
            continue;
        // At the scale's start there is nothing to fill, except for the round-start style, which
        // still goes on to the fill below.
        if (std::abs(value - pScale->m_dblStart) <= kValueEpsilon && pBar->m_nStyle != GAUGE_LEVELBAR_ROUND_START)
            continue;
        // At the finish the whole shape is filled unclipped; a clip at that point would cut off
        // whatever part of a rounded end lies beyond it.
        const BOOL bClip = std::abs(value - pScale->m_dblFinish) > kValueEpsilon;
        if (bClip)
        {
            // One edge of the gauge's rectangle moves to the value. A horizontal bar keeps the
            // part to the left: with a gauge from x 0 to 200 and the value at 120, the clip is 0
            // to 120. A vertical one keeps the part below, as y grows downwards.
            CZUVIRect clip = m_rect;
            (m_bIsVertical ? clip.top : clip.right) = m_bIsVertical ? p.y : p.x;
            pGM->SetClipRect(clip, kClipIntersect);
        }
        pGM->FillGeometry(pBar->GetShape(),
                          gaugedrawing::FirstNonEmpty(pBar->GetColors().m_brValue, m_colors.m_brText));
        // The fill has covered the inner part of the track's outline, so it is drawn again under
        // the same clip.
        pGM->DrawGeometry(pBar->GetShape(), pBar->GetColors().m_brOutline, r);
        if (bClip)
            pGM->ReleaseClipArea();
    }
    m_rect = saved;
}

void CZUVILinearGaugeImpl::DrawScale(CZUVIGraphicsManager* pGM, int scale)
{
    CZUVIGaugeScaleObject* pScale = GetScale(scale);
    if (pScale == nullptr)
        return;
    const double r = GetScaleRatioMid();
    CZUVIBrush& bandFill = gaugedrawing::FirstNonEmpty(pScale->GetColors().m_brFill, m_colors.m_brScale);
    CZUVIBrush& bandOutline = gaugedrawing::FirstNonEmpty(pScale->GetColors().m_brOutline, m_colors.m_brScaleOutline);
    if (!bandFill.IsEmpty() || !bandOutline.IsEmpty())
    {
        CZUVIRect band;
        CZUVIPointsArray wedge;
        // Equal widths at both ends make a band as deep as the major ticks. It is drawn before
        // them, so the ticks stay visible on it.
        if (CreateRangeShape(band, wedge, pScale->m_dblStart, pScale->m_dblFinish, pScale->m_dblMajorTickMarkSize,
                             pScale->m_dblMajorTickMarkSize, 0., scale))
        {
            pGM->FillRectangle(band, bandFill);
            pGM->DrawRectangle(band, bandOutline, r);
        }
    }
    const double majorLength = r * pScale->m_dblMajorTickMarkSize;
    WalkTicks(*pScale,
              [&](double value, bool major)
              {
                  CZUVIPoint from;
                  if (!ValueToPoint(value, from, scale, TRUE))
                      return;
                  const double length = r * (major ? pScale->m_dblMajorTickMarkSize : pScale->m_dblMinorTickMarkSize);
                  // Moves a shorter minor tick across the band. With major ticks of 20 and minor
                  // ones of 8, position 1 shifts it by 6 to the middle, another nonzero position
                  // by 12 to the far edge, and 0 leaves it at the near edge.
                  if (!major && pScale->m_nMinorTickMarkPosition != 0 && length < majorLength)
                  {
                      const double shift =
                          pScale->m_nMinorTickMarkPosition == 1 ? (majorLength - length) / 2. : majorLength - length;
                      (m_bIsVertical ? from.x : from.y) += shift;
                  }
                  CZUVIPoint to = from;
                  (m_bIsVertical ? to.x : to.y) += length;
                  // A major tick of zero length draws no mark but still gets its label, placed at
                  // the tick's starting point.
                  if (length > 0.)
                  {
                      CZUVIGaugeScaleColors& colors = pScale->GetColors();
                      DrawTickMark(pGM, from, to, major ? pScale->m_nMajorTickMarkStyle : pScale->m_nMinorTickMarkStyle,
                                   major, value, scale, major ? colors.m_brTickMarkMajor : colors.m_brTickMarkMinor,
                                   major ? colors.m_brTickMarkOutlineMajor : colors.m_brTickMarkOutlineMinor);
                  }
                  // Without major ticks to hold them off, labels would lie over the coloured
                  // ranges, so they are moved out by the widest range.
                  if (major)
                      DrawTickLabel(pGM, scale, value, to,
                                    pScale->m_dblMajorTickMarkSize == 0. ? m_dblMaxRangeSize : 0.);
              });
}

// Horizontal labels sit centred under their tick; vertical ones start just right of it.
void CZUVILinearGaugeImpl::DrawTickLabel(CZUVIGraphicsManager* pGM, int scale, double value, const CZUVIPoint& to,
                                         double gap)
{
    CString text;
    GetTickMarkLabel(text, GetScale(scale)->GetLabelFormat(), value, scale);
    if (text.IsEmpty())
        return;
    const CZUVISize size = GetTickMarkTextSize(pGM, text, m_textFormat);
    // For a 30 by 12 label at (100, 50) with no gap, the horizontal rectangle spans x 85 to 115
    // from y 50 down; the vertical one starts at x 102 and spans y 44 to 56. The gap moves either
    // one further from the axis.
    const CZUVIRect rect =
        m_bIsVertical ? CZUVIRect(to.x + 2. + gap, to.y - size.cy / 2., to.x + 2. + gap + size.cx, to.y + size.cy / 2.)
                      : CZUVIRect(to.x - size.cx / 2., to.y + gap, to.x + size.cx / 2., to.y + gap + size.cy);
    // A local copy, so falling back to the gauge's text brush replaces the brush for this label
    // alone.
    CZUVIBrush brText = GetScaleTextBrush(scale);
    if (brText.IsEmpty())
        brText = m_colors.m_brText;
    OnDrawTickMarkTextLabel(pGM, m_textFormat, rect, text, value, scale, brText);
}

void CZUVILinearGaugeImpl::DrawTickMark(CZUVIGraphicsManager* pGM, const CZUVIPoint& from, const CZUVIPoint& to,
                                        int style, BOOL bMajor, double value, int scale, CZUVIBrush& brFill,
                                        CZUVIBrush& brOutline)
{
    const CZUVIGaugeScaleObject* pScale = GetScale(scale);
    if (pScale == nullptr)
        return;
    const double r = GetScaleRatioMid();
    const double length = r * (bMajor ? pScale->m_dblMajorTickMarkSize : pScale->m_dblMinorTickMarkSize);
    CZUVIGaugeColoredRangeObject* pRange = FindColoredRange(value, scale, GAUGE_RANGE_WITH_TICKMARKS);
    // Stands in when no range claims the value. It has to outlive the references below, which may
    // be bound to it.
    CZUVIBrush empty;
    CZUVIBrush& rangeFill = pRange != nullptr ? pRange->GetColors().m_brTickMark : empty;
    CZUVIBrush& rangeOutline = pRange != nullptr ? pRange->GetColors().m_brTickMarkOutline : empty;
    // The first non-empty brush wins: the coloured range's, then the scale's passed in by
    // DrawScale, then the gauge's own.
    CZUVIBrush& fill =
        gaugedrawing::FirstNonEmpty(rangeFill, gaugedrawing::FirstNonEmpty(brFill, m_colors.m_brTickMark));
    CZUVIBrush& outline =
        gaugedrawing::FirstNonEmpty(rangeOutline, gaugedrawing::FirstNonEmpty(brOutline, m_colors.m_brTickMarkOutline));

    const double w0 = style == 2 ? length / 4. : (bMajor ? 2. * length / 3. : length / 2.);
    // The half width is at least 3, so small marks stay visible. A major triangle 12 long is 8
    // wide and gets 4; a minor one 6 long is 3 wide, and its 1.5 is raised to 3.
    const double hw = std::max(w0 / 2., 3.);
    const bool v = m_bIsVertical != FALSE;
    CZUVIPointsArray points;
    auto add = [&points](double x, double y) { points.Add(CZUVIPoint(x, y)); };
    switch (style)
    {
    case 0:
        pGM->DrawLine(from, to, outline, r);
        return;
    // The base lies at the near end and the tip at the far end; style 4 is the same triangle
    // turned round.
    case 1:
        if (v)
            add(from.x, from.y - hw), add(from.x, from.y + hw), add(to.x, from.y);
        else
            add(from.x + hw, from.y), add(from.x - hw, from.y), add(from.x, to.y);
        break;
    case 2:
        if (v)
            add(from.x, from.y - hw), add(from.x, from.y + hw), add(to.x, from.y + hw), add(to.x, from.y - hw);
        else
            add(from.x + hw, from.y), add(from.x - hw, from.y), add(from.x - hw, to.y), add(from.x + hw, to.y);
        break;
    case 3:
    {
        // A major circle spans the whole tick length; a minor one has half that diameter, centred
        // on the same middle.
        const double radius = bMajor ? length / 2. : length / 4.;
        const CZUVIEllipse circle(CZUVIPoint((from.x + to.x) / 2., (from.y + to.y) / 2.), radius, radius);
        pGM->FillEllipse(circle, fill);
        pGM->DrawEllipse(circle, outline, r);
        if (r == 1. && (pGM->GetCapabilityFlags() & CZUVIGraphicsManager::kCapabilitySmoothEdges) == 0)
            pGM->DrawEllipse(CZUVIEllipse(circle.point, radius - 1., radius - 1.), outline, 1.);
        return;
    }
    case 4:
        if (v)
            add(to.x, from.y - hw), add(to.x, from.y + hw), add(from.x, from.y);
        else
            add(from.x + hw, to.y), add(from.x - hw, to.y), add(from.x, from.y);
        break;
    default:
        return;
    }
    pGM->DrawFillPolygonEx(points, fill, outline, r, nullptr);
}

void CZUVILinearGaugeImpl::DrawPointer(CZUVIGraphicsManager* pGM, const CZUVIPointsArray& points,
                                       const CZUVIPointsArray& shadowPoints, int pointer)
{
    auto* pPointer = DYNAMIC_DOWNCAST(CZUVILinearGaugePointer, GetData(pointer));
    if (pPointer == nullptr)
        return;
    const double r = GetScaleRatioMid();
    CZUVIBrush& fill = gaugedrawing::FirstNonEmpty(pPointer->GetColors().m_brFill, m_colors.m_brPointer);
    CZUVIBrush& outline = gaugedrawing::FirstNonEmpty(pPointer->GetColors().m_brOutline, m_colors.m_brPointerOutline);
    const BOOL bShadows = (pGM->GetCapabilityFlags() & CZUVIGraphicsManager::kCapabilityBlending) != 0;
    const int count = int(points.GetSize());
    // For a circle the points just mark out a box, and the ellipse is fitted into it.
    if (pPointer->m_nStyle == LINEAR_POINTER_CIRCLE)
    {
        if (bShadows && shadowPoints.GetSize() == 4)
            pGM->FillEllipse(gaugedrawing::EllipseIn(BoundingBox(shadowPoints)), m_brShadow);
        if (count == 0)
            return;
        const CZUVIEllipse circle = gaugedrawing::EllipseIn(BoundingBox(points));
        pGM->FillEllipse(circle, fill);
        pGM->DrawEllipse(circle, outline, r);
        return;
    }
    CZUVIBrush empty;
    // The shadow goes first so that the pointer covers it.
    if (bShadows && shadowPoints.GetSize() > 2)
        pGM->DrawFillPolygonEx(shadowPoints, m_brShadow, empty, r, nullptr);
    if (count <= 2)
        return;
    pGM->DrawFillPolygonEx(points, fill, empty, r, nullptr);
    // The fill was drawn with an empty outline, and the edges follow as separate lines. The
    // remainder closes the figure: with 4 points the last line runs from point 3 to point 0.
    for (int i = 0; i < count; ++i)
        pGM->DrawLine(points[i], points[(i + 1) % count], outline, r);
}
