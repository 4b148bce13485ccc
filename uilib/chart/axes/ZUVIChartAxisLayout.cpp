// Where an axis lies in its chart: label sizes, the room it takes, its line, labels, title and
// scroll-bar strip.
#include "uilib/chart/axes/ZUVIChartAxis.h"

#include "uilib/chart/engine3d/ZUVIChartDiagram3D.h"
#include "uilib/chart/model/ZUVIChartVisualObject.h"

#include <algorithm>
#include <cmath>

namespace
{
// The gap between the labels and a wall drawn as a solid, which carries the tick marks itself.
constexpr double kWallLabelGap = 6.;

// Orders the edges so that left <= right and top <= bottom. Rectangles built from an axis's end
// points come out inverted when the axis is reversed: a vertical axis starting at y 10 and ending
// at y 200 gives top 200 and bottom 10, which is swapped to 10 and 200.
CZUVIRect NormalizedAxisRect(CZUVIRect rect)
{
    if (rect.left > rect.right)
        std::swap(rect.left, rect.right);
    if (rect.top > rect.bottom)
        std::swap(rect.top, rect.bottom);
    return rect;
}
}  // namespace

// Scale at right angles to the axis line. Ticks and label gaps of a vertical axis run
// horizontally, hence cx for it.
double CZUVIChartAxis::AcrossFactor() const
{
    return IsVertical() ? m_sizeScaleRatio.cx : m_sizeScaleRatio.cy;
}

// Scale parallel to the axis line, for lengths measured along it such as the scroll thumb and the
// split gap.
double CZUVIChartAxis::AlongFactor() const
{
    return IsVertical() ? m_sizeScaleRatio.cy : m_sizeScaleRatio.cx;
}

// A length of 4 with an across factor of 1.5 gives 6, or 3 in thumbnail mode. The halving applies
// to the unscaled length too, and without a chart no scaling takes place.
double CZUVIChartAxis::GetMajorTickLength(BOOL scaled) const
{
    const double length = scaled && m_pChart != nullptr ? m_nMajorTickLength * AcrossFactor() : m_nMajorTickLength;
    return IsThumbnailMode() ? length / 2. : length;
}

double CZUVIChartAxis::GetMinorTickLength(BOOL scaled) const
{
    const double length = scaled && m_pChart != nullptr ? m_nMinorTickLength * AcrossFactor() : m_nMinorTickLength;
    return IsThumbnailMode() ? length / 2. : length;
}

// Distance from the axis line to the near edge of its labels. With tick 5, label distance 3 and
// factor 2 it is 10 + 6 = 16. In thumbnail mode just the tick part is halved, which gives 11.
double CZUVIChartAxis::GetLabelDistance() const
{
    if (m_pChart == nullptr)
        return m_nMajorTickLength + m_dblLabelDistance;
    // The diagram is fetched for 3-D charts alone, so a null pointer also stands for a flat chart
    // below.
    const CZUVIChartDiagram3D* pDiagram = m_pChart->IsChart3D() ? m_pChart->GetDiagram3D() : nullptr;
    // With solid walls the tick length drops out and the fixed wall gap replaces it, except in
    // thumbnails: (3 + 6) * 2 = 18 for the numbers above.
    if (pDiagram != nullptr && pDiagram->m_bWallsAsShapes)
        return (m_dblLabelDistance + (IsThumbnailMode() ? 0. : kWallLabelGap)) * AcrossFactor();
    return GetMajorTickLength() + m_dblLabelDistance * AcrossFactor();
}

double CZUVIChartAxis::GetScrollBarSize(BOOL scaled) const
{
    return scaled && m_pChart != nullptr ? m_dblScrollBarThickness * AcrossFactor() : m_dblScrollBarThickness;
}

// The thumb's length runs along the strip, so it scales with the other factor than the strip's
// thickness in GetScrollBarSize.
double CZUVIChartAxis::GetMinThumbSize(BOOL scaled) const
{
    return scaled && m_pChart != nullptr ? m_dblMinThumbLength * AlongFactor() : m_dblMinThumbLength;
}

double CZUVIChartAxis::GetSplitGap() const
{
    return m_pChart != nullptr ? m_nSplitGap * AlongFactor() : m_nSplitGap;
}

// Enlarges the running maximum by the label of one value. Width and height grow independently, so
// labels of 40 x 10 and 30 x 12 give 40 x 12. The chart pointer is used unchecked;
// CalcMaxLabelSize has tested it before calling.
void CZUVIChartAxis::MeasureLabel(CZUVIGraphicsManager* pGM, double value, CZUVISize& largest)
{
    CString text;
    GetDisplayedLabel(value, text);
    if (text.IsEmpty())
        return;
    const CZUVISize size = m_pChart->CalcAxisLabelSize(pGM, this, value, text);
    largest.cx = std::max(largest.cx, size.cx);
    largest.cy = std::max(largest.cy, size.cy);
}

// Finds the size of the largest label by trying sources in a fixed order: the chart's override,
// scale-break segments, a fixed size, a sample text and finally a walk over the tick values.
// CalcAxisMargins and CalcLabelsRect read the result, so it has to be computed before them.
void CZUVIChartAxis::CalcMaxLabelSize(CZUVIGraphicsManager* pGM)
{
    // Cleared first, so that an early return for a hidden axis or hidden labels leaves zero and
    // not an old size.
    m_sizeMaxLabel = CZUVISize();
    if (m_pChart == nullptr || !IsAxisVisible() || !IsLabelsVisible() || GetEffectiveLabelPosition() == 0)
        return;
    CZUVISize size;
    // A size supplied by the chart is final: it skips the padding added at the end.
    if (m_pChart->OnCalcAxisLabelSize(this, size))
    {
        m_sizeMaxLabel = size;
        return;
    }
    // With a zero unit the linear walk would measure the same value at each step, and a non-finite
    // unit gives no usable tick values.
    if (m_dblMajorUnit == 0. || !std::isfinite(m_dblMajorUnit))
        return;
    if (HasScaleBreaks())
    {
        CalcSegmentLabelSizes(pGM);
        return;
    }
    // One nonzero dimension is enough to select the fixed size, and the other is then used as it
    // stands, even if zero. No padding is added.
    if (m_sizeFixedLabel.cx != 0. || m_sizeFixedLabel.cy != 0.)
    {
        m_sizeMaxLabel = m_sizeFixedLabel;
        return;
    }
    CZUVISize largest;
    if (!m_strSampleLabel.IsEmpty())
    {
        largest = m_pChart->CalcAxisLabelSize(pGM, this, 0., m_strSampleLabel);
    }
    else
    {
        // Upper bound on the steps of either walk, so a tiny unit over a wide range cannot keep
        // the loop running for long.
        const int limit = GetLabelWalkLimit();
        if (m_bIsLogScale)
        {
            // On a logarithmic scale the major unit serves as the base, and ticks lie one exponent
            // apart.
            const double base = m_dblMajorUnit;
            double exponent = ConvertLog(m_dblMinDisplayedValue, TRUE);
            // A free minimum starts from a whole exponent. With base 10 and an exponent of 0.7,
            // flooring gives ticks at 10, 100 and so on; a fixed minimum keeps 0.7 and gives about
            // 50 and 501.
            if (!m_bFixedMinimum)
                exponent = std::floor(exponent);
            // The minimum is measured separately because it need not fall on a power of the base.
            MeasureLabel(pGM, m_dblMinDisplayedValue, largest);
            for (int k = 1; k <= limit; ++k)
            {
                const double value = std::pow(base, exponent + k);
                // The finite test also ends the walk when the power overflows a double.
                if (!std::isfinite(value) || value > m_dblMaxDisplayedValue)
                    break;
                MeasureLabel(pGM, value, largest);
            }
        }
        else
        {
            double first = m_dblMinDisplayedValue;
            // Starting one unit below the rounded value covers rounding in either direction. For a
            // minimum of 12 and unit 10 the walk starts at 0 or 10, skips what lies below 12 and
            // measures 20 first in both cases.
            if (m_bAlignToUnit)
                first = RoundToMajorUnit(first, m_dblMajorUnit, 1.) - m_dblMajorUnit;
            for (int k = 0; k <= limit; ++k)
            {
                // Multiplying from the first value avoids the rounding error that repeated
                // addition would build up.
                const double value = first + k * m_dblMajorUnit;
                if (value > m_dblMaxDisplayedValue)
                    break;
                if (value >= m_dblMinDisplayedValue)
                    MeasureLabel(pGM, value, largest);
            }
        }
    }
    // Padding counts on both sides: 2 at a scale of 1.5 adds 6 to the width. This covers sample
    // and walked labels.
    m_sizeMaxLabel.cx = largest.cx + 2. * m_formatLabel.m_sizePadding.cx * m_formatLabel.m_sizeScaleRatio.cx;
    m_sizeMaxLabel.cy = largest.cy + 2. * m_formatLabel.m_sizePadding.cy * m_formatLabel.m_sizeScaleRatio.cy;
}

// A 3-D title is placed when drawn; here it only takes its room from the plot and keeps its size.
void CZUVIChartAxis::CalcTitleRoom3D(CZUVIGraphicsManager* pGM, CZUVIRect& plot, const CZUVISize& size)
{
    const double distance = GetLabelDistance();
    if (IsVertical())
    {
        // A vertical axis takes the same room from both sides, which keeps the plot centred.
        // Distance 10, title width 20 and title distance 5 take 35 on each side.
        const double room = distance + size.cx + m_dblTitleDistance;
        plot.left += room;
        plot.right -= room;
    }
    else if (GetDimension() != 2)
    {
        // The horizontal axis reserves height for the depth axis title as well, using the larger
        // of the two, because the depth axis takes no room itself.
        CZUVIChartAxis* pDepth = m_pChart->GetChartAxis(4);
        const double depthTitle = pDepth != nullptr ? m_pChart->CalcAxisTitleSize(pGM, pDepth).cy : 0.;
        plot.bottom -= distance + std::max(size.cy, depthTitle) + m_dblTitleDistance;
    }
    m_rectTitle = CZUVIRect(0., 0., size.cx, size.cy);
}

// Works in two passes. The first, with final FALSE, takes missing room from the plot and places
// the title beside it. The second runs once the axis line is known and just recentres the title
// along it, so it relies on the other coordinates left by the first.
void CZUVIChartAxis::CalcTitleRect(CZUVIGraphicsManager* pGM, CZUVIRect& plot, const CZUVIRect& outer, BOOL final)
{
    // The final pass must keep the rectangle, since it rewrites two of its four edges.
    if (!final)
        m_rectTitle = CZUVIRect();
    // The chart is asked for a title rectangle before the visibility tests; if it answers, the
    // plot is not reduced here.
    if (m_pChart == nullptr || m_pChart->GetAxisTitleRect(this, m_rectTitle) || !m_bShowTitle || !IsAxisVisible())
        return;
    const CZUVISize size = m_pChart->CalcAxisTitleSize(pGM, this);
    if (m_pChart->IsChart3D())
    {
        CalcTitleRoom3D(pGM, plot, size);
        return;
    }
    if (final)
    {
        const double length = GetAxisSize();
        if (IsVertical())
        {
            // For a start at y 300, a length of 200 and a title height of 40, the top is 300 - 100
            // - 20 = 180 and the bottom 220.
            m_rectTitle.top = m_ptStart.y - length / 2. - size.cy / 2.;
            m_rectTitle.bottom = m_rectTitle.top + size.cy;
        }
        else
        {
            m_rectTitle.left = m_ptStart.x + length / 2. - size.cx / 2.;
            m_rectTitle.right = m_rectTitle.left + size.cx;
        }
        m_rectTitle = NormalizedAxisRect(m_rectTitle);
        return;
    }
    if (IsVertical())
    {
        // Room that already lies between the plot and the outer edge is used first. A title 30
        // wide with a gap of 20 moves the plot edge by just 10.
        const double room = m_bOppositeSide ? outer.right - plot.right : plot.left - outer.left;
        if (size.cx > room)
        {
            if (m_bOppositeSide)
                plot.right -= size.cx - room;
            else
                plot.left += size.cx - room;
        }
        const double middle = plot.top + plot.Height() / 2. - size.cy / 2.;
        m_rectTitle = m_bOppositeSide ? CZUVIRect(plot.right + 1., middle, plot.right + size.cx + 1., middle + size.cy)
                                      : CZUVIRect(plot.left - size.cx, middle, plot.left - 1., middle + size.cy);
    }
    else
    {
        // Same shortfall rule for height; y grows downwards, so the gap above is plot.top -
        // outer.top.
        const double room = m_bOppositeSide ? plot.top - outer.top : outer.bottom - plot.bottom;
        if (size.cy > room)
        {
            if (m_bOppositeSide)
                plot.top += size.cy - room;
            else
                plot.bottom -= size.cy - room;
        }
        const double middle = plot.left + plot.Width() / 2. - size.cx / 2.;
        m_rectTitle = m_bOppositeSide
                          ? CZUVIRect(middle, plot.top - size.cy + 1., middle + size.cx, plot.top + 1.)
                          : CZUVIRect(middle, plot.bottom + 1., middle + size.cx, plot.bottom + size.cy + 1.);
    }
    m_rectTitle = NormalizedAxisRect(m_rectTitle);
}

// Tells whether the labels need their room at the right or top of the plot (TRUE) or at the left
// or bottom. Explicit positions 2 and 3 settle it; otherwise the crossing type, a reversed
// perpendicular axis and finally the axis's own side decide.
BOOL CZUVIChartAxis::IsHighSide(int labelPosition, double neededWidth, const CZUVIRect& plot,
                                const CZUVIRect& outer) const
{
    if (labelPosition == 2)
        return TRUE;
    if (labelPosition == 3)
        return FALSE;
    const CZUVIChartAxis* pPerpendicular = GetPerpendicularAxis();
    const BOOL reversed = pPerpendicular != nullptr && pPerpendicular->IsReversed();
    // Reversing the perpendicular axis moves its low end to the right or top, and the labels of an
    // axis not marked as opposite follow it there.
    if ((m_nCrossingType == CrossMaximum && !reversed) || (reversed && !m_bOppositeSide))
        return TRUE;
    // What remains here is a reversed perpendicular axis with an opposite-side axis; the maximum
    // then lies at the left or bottom.
    if (m_nCrossingType == CrossMaximum)
        return FALSE;
    switch (m_nPosition)
    {
    case PositionTop:
        return TRUE;
    case PositionRight:
        return neededWidth > outer.right - plot.right;
    default:
        return FALSE;
    }
}

// Shrinks the plot by whatever the labels and scroll bar need beyond the existing gap: a need of
// 50 with 30 free moves the edge by 20. Since the gap is compared first, axes sharing a side claim
// the larger need and not the sum.
void CZUVIChartAxis::CalcAxisMargins(CZUVIRect& plot, const CZUVIRect& outer)
{
    const int position = GetEffectiveLabelPosition();
    if (!IsAxisVisible() || (position == 0 && !IsScrollBarVisible()) || GetPerpendicularAxis() == nullptr)
        return;
    double width = 0., height = 0.;
    // Position 0 means no labels, so the scroll bar alone may then claim room.
    if (position != 0)
    {
        width = GetLabelDistance() + m_sizeMaxLabel.cx;
        height = GetLabelDistance() + m_sizeMaxLabel.cy;
    }
    // The bar's thickness adds to the dimension at right angles to the axis.
    if (IsScrollBarVisible())
        (IsVertical() ? width : height) += GetScrollBarSize();
    if (m_nPosition == PositionDepth || m_nPosition == PositionDepthSecondary)
        return;
    const BOOL high = IsHighSide(position, width, plot, outer);
    if (high && IsVertical() && width > outer.right - plot.right)
        plot.right -= width - (outer.right - plot.right);
    else if (high && !IsVertical() && height > plot.top - outer.top)
        plot.top += height - (plot.top - outer.top);
    else if (!high && !IsVertical() && height > outer.bottom - plot.bottom)
        plot.bottom -= height - (outer.bottom - plot.bottom);
    else if (!high && IsVertical() && width > plot.left - outer.left)
        plot.left += width - (plot.left - outer.left);
}

// Sets the end points along the axis from the plot and the start and end offsets, which are
// percentages of its size. The coordinate across the axis comes from CalcAxisRect and is replaced
// here just for CrossPlotEdge.
void CZUVIChartAxis::CalcAxisPosition(const CZUVIRect& plot)
{
    const CZUVIChartAxis* pOpposite = m_bOppositeSide ? GetOppositeAxis() : nullptr;
    // Copying the ends keeps both axes the same length and direction, so the opposite axis has to
    // be placed first.
    if (pOpposite != nullptr)
    {
        if (IsVertical())
        {
            m_ptStart.y = pOpposite->m_ptStart.y;
            m_ptEnd.y = pOpposite->m_ptEnd.y;
        }
        else
        {
            m_ptStart.x = pOpposite->m_ptStart.x;
            m_ptEnd.x = pOpposite->m_ptEnd.x;
        }
    }
    else
    {
        // The split gap applies when the axis stops short of the plot's far end, leaving space
        // before whatever follows.
        const double gap = m_dblEndOffset != 0. ? GetSplitGap() : 0.;
        double low = 0., high = 0.;
        if (IsVertical())
        {
            // In a plot from y 0 to 200, a start offset of 0, an end offset of 50 and a gap of 4
            // put the low end at 200 and the high end at 0 + 100 + 4 = 104.
            low = plot.bottom - m_dblStartOffset * plot.Height() / 100.;
            high = plot.top + m_dblEndOffset * plot.Height() / 100. + gap;
            // A reversed axis exchanges its ends, so code that needs ordered coordinates must take
            // the minimum and maximum of both points.
            m_ptStart.y = m_bReversed ? high : low;
            m_ptEnd.y = m_bReversed ? low : high;
        }
        else
        {
            low = plot.left + m_dblStartOffset * plot.Width() / 100.;
            high = plot.right - m_dblEndOffset * plot.Width() / 100. - gap;
            m_ptStart.x = m_bReversed ? high : low;
            m_ptEnd.x = m_bReversed ? low : high;
        }
    }
    // Pins the line to the plot's edge, overriding the crossing position. Depth positions match no
    // case and keep their coordinates.
    if (m_nCrossingType == CrossPlotEdge)
    {
        switch (m_nPosition)
        {
        case PositionLeft:
            m_ptStart.x = m_ptEnd.x = plot.left;
            break;
        case PositionBottom:
            m_ptStart.y = m_ptEnd.y = plot.bottom;
            break;
        case PositionRight:
            m_ptStart.x = m_ptEnd.x = plot.right;
            break;
        case PositionTop:
            m_ptStart.y = m_ptEnd.y = plot.top;
            break;
        }
    }
    // Left until last because both end points are final by now.
    if (IsScaleBreakEnabled() && !m_arSegments.empty())
        CalcSegmentPositions();
}

// Places the axis line of a flat chart: crossing coordinate first, then the ends, then the
// scroll-bar strip. With keepPrevious the old end points are saved, and a later call without it
// compares against them. In 3-D charts it changes nothing.
void CZUVIChartAxis::CalcAxisRect(const CZUVIRect& plot, BOOL keepPrevious)
{
    if (m_pChart != nullptr && m_pChart->IsChart3D())
        return;
    if (keepPrevious)
    {
        m_ptPrevStart = m_ptStart;
        m_ptPrevEnd = m_ptEnd;
    }
    // Without a chart there is no crossing to look up, so the line runs along the plot's left or
    // bottom edge.
    if (m_pChart == nullptr)
    {
        m_ptStart = CZUVIPoint(plot.left, plot.bottom);
        m_ptEnd = IsVertical() ? CZUVIPoint(plot.left, plot.top) : CZUVIPoint(plot.right, plot.bottom);
        return;
    }
    double cross = GetCrossingPosition(TRUE);
    const CZUVIChartAxis* pOpposite = m_bOppositeSide ? GetOppositeAxis() : nullptr;
    // The minimum and maximum are needed because std::clamp is undefined when its lower bound
    // exceeds the upper one, as in an inverted plot rectangle.
    if (IsVertical())
        cross = std::clamp(cross, std::min(plot.left, plot.right), std::max(plot.left, plot.right));
    else
        cross = std::clamp(cross, std::min(plot.top, plot.bottom), std::max(plot.top, plot.bottom));
    // When both axes of a pair put their labels on the same side, this line moves one tick length
    // beyond the other's labels. The opposite axis therefore needs its label rectangle computed
    // beforehand.
    if (pOpposite != nullptr && pOpposite->IsAxisVisible() && IsLabelsVisible())
    {
        const int own = m_bLabelsForcedLow ? 3 : m_nLabelPosition;
        const int other = pOpposite->GetEffectiveLabelPosition();
        const CZUVIRect& labels = pOpposite->m_rectLabels;
        if (own == 2 && other == 2)
            cross = IsVertical() ? labels.right + GetMajorTickLength() : labels.top - GetMajorTickLength();
        else if (own == 3 && other == 3)
            cross = IsVertical() ? labels.left - GetMajorTickLength() : labels.bottom + GetMajorTickLength();
    }
    if (IsVertical())
        m_ptStart.x = m_ptEnd.x = cross;
    else
        m_ptStart.y = m_ptEnd.y = cross;
    // The line lies flat at z 0 before its remaining coordinates are set; CalcAxisPosition comes
    // after the crossing because it may replace that value with a plot edge.
    m_ptStart.z = m_ptEnd.z = 0.;
    CalcAxisPosition(plot);
    // In fixed-interval mode an end point that moved since the saved layout means the fixed range
    // no longer matches the axis length. The range is released while the maximum stays fixed.
    if (!keepPrevious && m_bFixedIntervalMode && m_bFixedRange && m_bHasSavedState &&
        (IsVertical() ? m_ptEnd.y != m_ptPrevEnd.y : m_ptEnd.x != m_ptPrevEnd.x))
    {
        m_bFixedRange = FALSE;
        m_bFixedMaximum = TRUE;
    }
    // The strip is built from the line's end points and so has to follow them.
    CalcScrollBarStrip(plot);
}

void CZUVIChartAxis::CalcScrollBarStrip(const CZUVIRect& plot)
{
    // Cleared first, so an empty rectangle tells later code that there is no bar.
    m_rectScrollBar = CZUVIRect();
    m_bScrollBarFarSide = FALSE;
    if (!IsScrollBarVisible())
        return;
    const double thickness = GetScrollBarSize();
    if (IsVertical())
    {
        const double x = m_ptStart.x;
        // The strip lies outside the plot when the line is on its edge. With thickness 12, a line
        // at the right edge x 400 gives 400 to 412, and one at x 50 gives 38 to 50.
        m_bScrollBarFarSide = x >= plot.right;
        m_rectScrollBar = CZUVIRect(m_bScrollBarFarSide ? x : x - thickness, m_ptEnd.y,
                                    m_bScrollBarFarSide ? x + thickness : x, m_ptStart.y);
    }
    else
    {
        const double y = m_ptStart.y;
        // The far side of a horizontal axis is the top, where y is smaller.
        m_bScrollBarFarSide = y <= plot.top;
        m_rectScrollBar = CZUVIRect(m_ptStart.x, m_bScrollBarFarSide ? y - thickness : y, m_ptEnd.x,
                                    m_bScrollBarFarSide ? y : y + thickness);
    }
    m_rectScrollBar = NormalizedAxisRect(m_rectScrollBar);
}

// Places the line, then derives the label band: its near edge from the label position, its
// thickness from m_sizeMaxLabel and its length from the axis ends. Stacking and the scroll bar
// then push it outwards.
void CZUVIChartAxis::CalcLabelsRect(const CZUVIRect& plot)
{
    CalcAxisRect(plot, TRUE);
    m_rectLabels = CZUVIRect();
    const int position = GetEffectiveLabelPosition();
    const CZUVIChartAxis* pPerpendicular = GetPerpendicularAxis();
    // The line has been placed even when this returns; just the label rectangle stays empty.
    if (!IsAxisVisible() || position == 0 || pPerpendicular == nullptr)
        return;
    const double thickness = IsVertical() ? m_sizeMaxLabel.cx : m_sizeMaxLabel.cy;
    const double distance = GetLabelDistance();
    const double line = IsVertical() ? m_ptStart.x : m_ptStart.y;
    const CZUVIChartAxis* pOpposite = m_bOppositeSide ? GetOppositeAxis() : nullptr;
    // Labels of the opposite axis to keep clear of. Null unless this axis is on the opposite side
    // and the other is visible with a non-empty label band.
    const CZUVIRect* pStack =
        pOpposite != nullptr && pOpposite->IsAxisVisible() && !pOpposite->m_rectLabels.IsRectEmpty()
            ? &pOpposite->m_rectLabels
            : nullptr;
    double nearEdge = 0.;
    // Position 1 puts labels next to the axis line, wherever it crosses. Positions 2 and 3 refer
    // to the plot's edges instead.
    if (position == 1)
    {
        const BOOL reversed = pPerpendicular->IsReversed();
        // This is the same test as in IsHighSide, so a change to one has to be made in both, or
        // margins would be reserved on the wrong side.
        const BOOL farSide = (m_nCrossingType == CrossMaximum && !reversed) || (reversed && !m_bOppositeSide);
        // With the line at x 100, distance 8 and thickness 30, the band spans 108 to 138 on the
        // far side and 62 to 92 on the near side.
        if (IsVertical())
            nearEdge = farSide ? line + distance : line - distance - thickness;
        else
            nearEdge = farSide ? line - distance - thickness : line + distance;
    }
    else if (position == 2)
    {
        nearEdge = IsVertical() ? plot.right + distance : plot.top - distance - thickness;
        // Stacked bands are separated by twice the label distance: neighbours ending at x 440 with
        // distance 8 put this band's left edge at 456.
        if (pStack != nullptr && IsVertical() && pStack->right > plot.right)
            nearEdge = pStack->right + 2. * distance;
        else if (pStack != nullptr && !IsVertical() && pStack->top < plot.top)
            nearEdge = pStack->top - 2. * distance - thickness;
    }
    else
    {
        nearEdge = IsVertical() ? plot.left - distance - thickness : plot.bottom + distance;
        if (pStack != nullptr && IsVertical() && pStack->left < plot.left)
            nearEdge = pStack->left - 2. * distance - thickness;
        else if (pStack != nullptr && !IsVertical() && pStack->bottom > plot.bottom)
            nearEdge = pStack->bottom + 2. * distance;
    }
    if (IsVertical())
        m_rectLabels = CZUVIRect(nearEdge, std::min(m_ptStart.y, m_ptEnd.y), nearEdge + thickness,
                                 std::max(m_ptStart.y, m_ptEnd.y));
    else
        m_rectLabels = CZUVIRect(std::min(m_ptStart.x, m_ptEnd.x), nearEdge, std::max(m_ptStart.x, m_ptEnd.x),
                                 nearEdge + thickness);
    m_rectLabels = NormalizedAxisRect(m_rectLabels);
    // When the bar and the labels lie on the same side of the line, the labels move out by the
    // bar's thickness; on different sides they stay. 3-D charts are left out because CalcAxisRect
    // does not refresh the strip there.
    if (!m_rectScrollBar.IsRectEmpty() && (m_pChart == nullptr || !m_pChart->IsChart3D()))
    {
        const double shift = GetScrollBarSize();
        if (IsVertical() && m_rectScrollBar.left >= line && m_rectScrollBar.right > line && m_rectLabels.left >= line)
            m_rectLabels.left += shift, m_rectLabels.right += shift;
        else if (IsVertical() && m_rectScrollBar.right <= line && m_rectScrollBar.left < line &&
                 m_rectLabels.right <= line)
            m_rectLabels.left -= shift, m_rectLabels.right -= shift;
        else if (!IsVertical() && m_rectScrollBar.top >= line && m_rectLabels.top >= line)
            m_rectLabels.top += shift, m_rectLabels.bottom += shift;
        else if (!IsVertical() && m_rectScrollBar.bottom <= line && m_rectLabels.bottom <= line)
            m_rectLabels.top -= shift, m_rectLabels.bottom -= shift;
    }
    // Called last, so that it receives the band after stacking and the scroll-bar shift.
    OnCalcLabelsRect(0., m_rectLabels, plot, m_formatLabel.m_textFormat);
}

// Plot region spanned by this axis and its perpendicular one: each supplies the extent along its
// own direction. The result is clipped to the plot area and is empty if nothing overlaps or either
// partner is missing.
CZUVIRect CZUVIChartAxis::GetBoundingRect() const
{
    const CZUVIChartAxis* pPerpendicular = GetPerpendicularAxis();
    if (pPerpendicular == nullptr || m_pChart == nullptr)
        return CZUVIRect();
    CZUVIRect rect;
    if (IsVertical())
        rect = CZUVIRect(pPerpendicular->m_ptStart.x, m_ptEnd.y, pPerpendicular->m_ptEnd.x, m_ptStart.y);
    else
        rect = CZUVIRect(m_ptStart.x, pPerpendicular->m_ptEnd.y, m_ptEnd.x, pPerpendicular->m_ptStart.y);
    CZUVIRect bounded;
    if (!bounded.IntersectRect(NormalizedAxisRect(rect), m_pChart->GetPlotAreaRect()))
        return CZUVIRect();
    return bounded;
}

// Appends a region for each axis that names this one as its perpendicular, which matters when
// several axes share the plot. It also extends the caller's united rectangle by them.
void CZUVIChartAxis::GetBoundingRects(CZUVIRect& united, std::vector<CZUVIRect>& rects) const
{
    // Entries the caller already had are excluded from the union and from the fallback test.
    const size_t first = rects.size();
    for (int id = 0; m_pChart != nullptr && id < m_pChart->GetAxisCount(); ++id)
    {
        const CZUVIChartAxis* pOther = m_pChart->GetChartAxis(id);
        // The negations reduce both BOOL values to true or false, so different nonzero values
        // still compare as equal.
        if (pOther != nullptr && pOther != this && !pOther->IsVertical() != !IsVertical() &&
            pOther->GetPerpendicularAxis() == this)
            rects.push_back(NormalizedAxisRect(pOther->GetBoundingRect()));
    }
    // With no partner found, the axis's own region is added, so at least one rectangle is
    // appended, possibly empty.
    if (rects.size() == first)
        rects.push_back(GetBoundingRect());
    for (size_t i = first; i < rects.size(); ++i)
    {
        if (rects[i].IsRectEmpty())
            continue;
        // An empty start is replaced and not united, so its coordinates cannot stretch the result.
        if (united.IsRectEmpty())
            united = rects[i];
        else
            united.UnionRect(united, rects[i]);
    }
}

CZUVIRect CZUVIChartAxis::GetAxisBounds(BOOL withLabels, BOOL withTicks, BOOL withScrollBar) const
{
    // Without any extras the result is the bare line, a rectangle with no thickness, so callers
    // must not take an empty one as a missing axis.
    CZUVIRect rect = NormalizedAxisRect(CZUVIRect(m_ptStart.x, m_ptStart.y, m_ptEnd.x, m_ptEnd.y));
    if (withTicks)
    {
        // The tick length widens both sides of the line, whichever side the ticks are drawn on.
        const double tick = GetMajorTickLength();
        if (IsVertical())
            rect.left -= tick, rect.right += tick;
        else
            rect.top -= tick, rect.bottom += tick;
    }
    if (withLabels && IsLabelsVisible() && GetEffectiveLabelPosition() != 0 && !m_rectLabels.IsRectEmpty())
        rect.UnionRect(rect, m_rectLabels);
    if (withScrollBar && !m_rectScrollBar.IsRectEmpty())
        rect.UnionRect(rect, m_rectScrollBar);
    return rect;
}

// Compares just the coordinate along the axis, so a point far to the side of the line still counts
// as on it.
BOOL CZUVIChartAxis::IsPointOnAxis(const CZUVIPoint& pt) const
{
    // Absorbs rounding at the ends: an axis from 100 to 300 accepts 99.995 but not 99.98.
    constexpr double tolerance = .01;
    if (IsVertical())
        return pt.y >= std::min(m_ptStart.y, m_ptEnd.y) - tolerance &&
               pt.y <= std::max(m_ptStart.y, m_ptEnd.y) + tolerance;
    return pt.x >= std::min(m_ptStart.x, m_ptEnd.x) - tolerance && pt.x <= std::max(m_ptStart.x, m_ptEnd.x) + tolerance;
}
