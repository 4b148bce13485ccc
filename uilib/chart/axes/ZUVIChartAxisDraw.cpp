// An axis draws its own parts of a chart: interlaced stripes, grid lines, tick marks and the
// axis line, tick labels and its scroll bar. Lines, stripes and labels are handed to the chart's
// painters with the value they stand for.
#include "uilib/chart/axes/ZUVIChartAxis.h"

#include "uilib/chart/engine3d/ZUVIChartDiagram3D.h"
#include "uilib/chart/model/ZUVIChartVisualObject.h"
#include "uilib/graphics/resources/ZUVIPolygonGeometry.h"
#include "uilib/chart/engine3d/ZUVIChartShape3D.h"
#include "uilib/chart/engine3d/ZUVIEngine3D.h"
#include "uilib/graphics/managers/ZUVIGraphicsManager.h"
#include "uilib/graphics/types/ZUVIPolygonMath.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>

namespace
{
// How far past the displayed maximum a value still counts as on the scale.
constexpr double kAxisDrawTolerance = 3. * DBL_EPSILON;
// The rounding a walked value may carry, relative to the step (to the value on a logarithmic walk).
constexpr double kWalkRounding = 1e-9;
// A thumb grip's length along the axis at scale 1.
constexpr double kThumbGripLength = 5.;

// The values of the scale that the drawing visits: from the displayed minimum (aligned one unit
// below it on a linear scale) by the grid step, or by powers of the base on a logarithmic one.
// With scale breaks the walk goes segment by segment, each by its own unit. Each value is computed
// from its index, never summed, and the walk stops at the axis' cap, counting the minor values it
// splits each step into as well: a huge minor count on a tiny unit still ends in bounded time.
class CAxisDrawWalk
{
public:
    CAxisDrawWalk(const CZUVIChartAxis& axis, double boundExtra, int limit) : m_limit(limit)
    {
        if (axis.HasScaleBreaks())
        {
            m_pSegments = &axis.GetSegments();
            m_bound = m_pSegments->front().GetUpperBound();
            for (const CZUVIChartAxisSegment& segment : *m_pSegments)
            {
                if (segment.m_bValid)
                    m_bound = segment.GetUpperBound() + kAxisDrawTolerance;
            }
            m_bAlign = axis.m_bAlignToUnit;
            StartSegment(0);
            return;
        }
        const double unit = axis.GetMajorUnit();
        m_step = axis.IsFixedIntervalMode() ? double(axis.GetValuesPerInterval()) : axis.GetMajorUnitForGrid();
        if (!(m_step > 0.) || !std::isfinite(m_step))
            m_step = 1.;
        m_value = m_first = axis.GetMinDisplayedValue();
        m_log = axis.IsLogScale() && unit > 1.;
        if (m_log)
        {
            m_base = unit;
            m_exponent = std::log(m_first > 0. ? m_first : 1.) / std::log(m_base);
            if (!axis.IsFixedMinimumDisplayValue())
                m_exponent = std::floor(m_exponent);
        }
        else if (axis.m_bAlignToUnit && unit > 0.)
        {
            m_value = m_first = axis.RoundToMajorUnit(m_first, unit, 1.) - unit;
        }
        m_bound =
            axis.GetMaxDisplayedValue() + (unit > DBL_EPSILON ? kAxisDrawTolerance : axis.GetMinorUnit()) + boundExtra;
    }

    double Value() const { return m_value; }
    double Step() const { return m_step; }
    double Bound() const { return m_bound; }
    BOOL IsLog() const { return m_log; }
    double Base() const { return m_base; }
    BOOL Next()
    {
        m_visited += m_minorCount;
        if (m_visited + m_minorCount > m_limit)
            return FALSE;
        ++m_index;
        m_value = m_log ? std::pow(m_base, m_exponent + m_index) : m_first + m_index * m_step;
        if (m_pSegments != nullptr && m_value > (*m_pSegments)[m_segment].GetUpperBound() + kAxisDrawTolerance)
            return StartSegment(m_segment + 1);
        return std::isfinite(m_value);
    }
    // With breaks, the values beside a marked break (the last of the segment before it, the first
    // of the one after it) get no grid line: the mark stands there.
    BOOL IsBesideMarkedBreak() const
    {
        if (m_pSegments == nullptr)
            return FALSE;
        const CZUVIChartAxisSegment& segment = (*m_pSegments)[m_segment];
        const BOOL hasNext = m_segment + 1 < m_pSegments->size() && (*m_pSegments)[m_segment + 1].m_bValid;
        const BOOL lastBefore =
            hasNext && segment.m_nStyle != 0 && m_value >= segment.GetUpperBound() - segment.m_dblMinorUnit;
        const BOOL firstAfter = m_segment > 0 && m_index == 0 && (*m_pSegments)[m_segment - 1].m_nStyle != 0;
        return lastBefore || firstAfter;
    }
    // Whether the value lies below the limit by more than its rounding: the minor marks of a value
    // at the limit, however it was rounded, would lie past it.
    BOOL IsBelow(double value, double limit) const
    {
        return value < limit - (m_log ? std::abs(limit) : m_step) * kWalkRounding;
    }
    // How many parts each step is split into for minor marks: as asked, but no more than leaves the
    // steps the walk expects, with all their parts, within the cap. Call before the first step.
    int SetMinorCount(int requested)
    {
        m_minorCount = CZUVIChartAxis::CapMinorCount(requested, ExpectedSteps(), m_limit);
        return m_minorCount;
    }
    // The distance to the next value split into equal parts.
    double MinorStep(int count) const
    {
        const double span = m_log ? std::pow(m_base, m_exponent + m_index + 1) - m_value : m_step;
        return span / count;
    }

private:
    // The number of steps from the first value to the bound, at least 1 and at most the cap.
    double ExpectedSteps() const
    {
        double steps = 0.;
        if (m_pSegments != nullptr)
        {
            for (const CZUVIChartAxisSegment& segment : *m_pSegments)
            {
                if (segment.m_bValid && segment.m_dblMajorUnit > 0.)
                    steps += (segment.GetUpperBound() - segment.GetLowerBound()) / segment.m_dblMajorUnit + 1.;
            }
        }
        else if (m_log)
            steps = std::log(std::max(m_bound, 1.)) / std::log(m_base) - m_exponent + 1.;
        else
            steps = (m_bound - m_first) / m_step + 1.;
        return std::isfinite(steps) ? std::clamp(steps, 1., double(m_limit)) : double(m_limit);
    }

    // The first value of a segment on its own unit (aligned to it when the axis aligns), at or
    // above its lower bound; FALSE past the last valid segment.
    BOOL StartSegment(size_t index)
    {
        if (index >= m_pSegments->size() || !(*m_pSegments)[index].m_bValid ||
            !((*m_pSegments)[index].m_dblMajorUnit > 0.))
            return FALSE;
        const CZUVIChartAxisSegment& segment = (*m_pSegments)[index];
        m_segment = index;
        m_index = 0;
        m_step = segment.m_dblMajorUnit;
        const double lower = segment.GetLowerBound();
        m_first = lower;
        if (m_bAlign)
        {
            m_first = std::ceil(lower / m_step) * m_step;
            if (!std::isfinite(m_first) || m_first - lower > m_step)
                m_first = lower;
        }
        m_value = m_first;
        return TRUE;
    }

    double m_first = 0., m_value = 0., m_step = 1., m_bound = 0.;
    BOOL m_log = FALSE;
    double m_base = 10., m_exponent = 0.;
    int m_index = 0;
    int m_visited = 0;
    int m_limit = 0;
    int m_minorCount = 1;
    const std::vector<CZUVIChartAxisSegment>* m_pSegments = nullptr;
    size_t m_segment = 0;
    BOOL m_bAlign = FALSE;
};

// On the axis line; in 3-D the projected point on the axis' edge.
CZUVIPoint AxisDrawPoint(const CZUVIChartAxis& axis, double value)
{
    return axis.PointFromValue3D(value, TRUE);
}

double AxisDrawAlong(const CZUVIChartAxis& axis, const CZUVIPoint& pt)
{
    return axis.IsVertical() ? pt.y : pt.x;
}

// The walk is over once a value past the bound lies off the axis.
BOOL IsAxisDrawWalkOver(const CZUVIChartAxis& axis, double value, double bound, const CZUVIPoint& pt)
{
    return value > bound && !axis.IsPointOnAxis(pt);
}

BOOL IsAxisScrollLimitSet(double limit)
{
    return std::abs(limit) < DBL_MAX;
}
}  // namespace

int CZUVIChartAxis::CapMinorCount(int requested, double steps, int limit)
{
    const double perStep = std::isfinite(steps) && steps > 1. ? limit / steps : double(limit);
    return std::clamp(requested, 1, std::max(1, int(perStep)));
}

BOOL CZUVIChartAxis::CanDrawScale() const
{
    return m_pChart != nullptr && IsAxisVisible() && m_nIntervalCount > 0 && m_dblMajorUnit != 0. &&
           std::isfinite(m_dblMajorUnit);
}

void CZUVIChartAxis::GetAcrossExtent(const CZUVIRect& plot, double& low, double& high) const
{
    const CZUVIChartAxis* pPerpendicular = GetPerpendicularAxis();
    if (m_bGridToPerpendicularAxis && pPerpendicular != nullptr)
    {
        const CZUVIPoint& start = pPerpendicular->GetStartPoint();
        const CZUVIPoint& end = pPerpendicular->GetEndPoint();
        low = IsVertical() ? start.x : start.y;
        high = IsVertical() ? end.x : end.y;
    }
    else
    {
        low = IsVertical() ? plot.left : plot.top;
        high = IsVertical() ? plot.right : plot.bottom;
    }
    if (low > high)
        std::swap(low, high);
}

void CZUVIChartAxis::AddGridHitRect(BOOL major, double at, double low, double high)
{
    constexpr double halfWidth = 4.;
    AddGridRect(major, IsVertical() ? CZUVIRect(std::round(low), std::round(at - halfWidth), std::round(high),
                                                std::round(at + halfWidth))
                                    : CZUVIRect(std::round(at - halfWidth), std::round(low), std::round(at + halfWidth),
                                                std::round(high)));
}

void CZUVIChartAxis::OnFillInterlace(CZUVIGraphicsManager* pGM, const CZUVIRect& plot)
{
    if (pGM == nullptr || !CanDrawScale() || !m_bInterlace)
        return;
    if (IsMappedInModel())
    {
        FillInterlace3D(pGM);
        return;
    }
    CZUVIRect united;
    std::vector<CZUVIRect> rects;
    GetBoundingRects(united, rects);
    double low = 0., high = 0.;
    GetAcrossExtent(plot, low, high);
    CZUVIChartThemeColors& theme = m_pChart->GetThemeSet().GetColors();
    // Back-ends that blend take the first pair of theme stripes, plain GDI the second.
    CZUVIBrush& themeBrush = (pGM->GetCapabilityFlags() & CZUVIGraphicsManager::kCapabilityBlending) != 0
                                 ? theme.InterlaceFill
                                 : theme.InterlaceFillAlt;
    CZUVIBrush& brush = m_brInterlace.IsEmpty() ? themeBrush : m_brInterlace;
    const int step = std::max(1, m_nInterlaceStep);
    CAxisDrawWalk walk(*this, m_bFixedIntervalMode ? GetValuesPerInterval() + 1. : 0., GetLabelWalkLimit());
    BOOL opened = FALSE;
    double previous = 0.;
    int interval = 0;
    do
    {
        const double value = walk.Value();
        const CZUVIPoint pt = AxisDrawPoint(*this, value);
        if (IsAxisDrawWalkOver(*this, value, walk.Bound(), pt))
            break;
        if (!m_bFixedIntervalMode && !IsPointOnAxis(pt))
            continue;
        const double at = AxisDrawAlong(*this, pt);
        if (opened)
        {
            const int j = interval++;
            if (j >= m_nFirstInterlacedInterval && (j - m_nFirstInterlacedInterval) % step == 0)
            {
                const double from = std::min(previous, at), to = std::max(previous, at);
                const CZUVIRect stripe = IsVertical() ? CZUVIRect(low, from, high, to) : CZUVIRect(from, low, to, high);
                for (const CZUVIRect& rect : rects)
                {
                    CZUVIRect part;
                    if (part.IntersectRect(stripe, rect))
                        m_pChart->OnFillAxisStrip(pGM, part, brush, value);
                }
            }
        }
        opened = TRUE;
        previous = at;
    } while (walk.Next());
}

void CZUVIChartAxis::OnDrawMinorGridLines(CZUVIGraphicsManager* pGM, const CZUVIRect& plot)
{
    if (pGM == nullptr || !CanDrawScale() || !m_bMinorGrid || GetPerpendicularAxis() == nullptr)
        return;
    if (IsMappedInModel())
    {
        DrawGridLines3D(pGM, FALSE);
        return;
    }
    m_arMinorGridRects.clear();
    double low = 0., high = 0.;
    GetAcrossExtent(plot, low, high);
    CAxisDrawWalk walk(*this, 0., GetLabelWalkLimit());
    const int count = walk.SetMinorCount(m_nMinorUnitCount);
    do
    {
        const double major = walk.Value();
        const double minorStep = walk.MinorStep(count);
        for (int j = 0; j < count; ++j)
        {
            const double value = major + j * minorStep;
            const CZUVIPoint pt = AxisDrawPoint(*this, value);
            if (IsAxisDrawWalkOver(*this, value, walk.Bound(), pt))
                return;
            if (!IsPointOnAxis(pt))
                continue;
            const double at = AxisDrawAlong(*this, pt);
            const CZUVIPoint from = IsVertical() ? CZUVIPoint(low, at) : CZUVIPoint(at, low);
            const CZUVIPoint to = IsVertical() ? CZUVIPoint(high, at) : CZUVIPoint(at, high);
            m_pChart->OnDrawGridLine3D(pGM, from, to, m_formatMinorGrid, FALSE, value);
            AddGridHitRect(FALSE, at, low, high);
        }
    } while (walk.Next());
}

void CZUVIChartAxis::OnDrawMajorGridLines(CZUVIGraphicsManager* pGM, const CZUVIRect& plot)
{
    if (pGM == nullptr || !CanDrawScale() || !m_bMajorGrid || GetPerpendicularAxis() == nullptr)
        return;
    if (IsMappedInModel())
    {
        DrawGridLines3D(pGM, TRUE);
        return;
    }
    m_arMajorGridRects.clear();
    CZUVIRect united;
    std::vector<CZUVIRect> rects;
    GetBoundingRects(united, rects);
    double low = 0., high = 0.;
    GetAcrossExtent(plot, low, high);
    CAxisDrawWalk walk(*this, m_bFixedIntervalMode ? 1. : 0., GetLabelWalkLimit());
    do
    {
        const double value = walk.Value();
        const CZUVIPoint pt = AxisDrawPoint(*this, value);
        if (IsAxisDrawWalkOver(*this, value, walk.Bound(), pt))
            break;
        if (!IsPointOnAxis(pt) || walk.IsBesideMarkedBreak())
            continue;
        const double at = AxisDrawAlong(*this, pt);
        for (const CZUVIRect& rect : rects)
        {
            const CZUVIPoint from = IsVertical() ? CZUVIPoint(rect.left, at) : CZUVIPoint(at, rect.top);
            const CZUVIPoint to = IsVertical() ? CZUVIPoint(rect.right, at) : CZUVIPoint(at, rect.bottom);
            m_pChart->OnDrawGridLine3D(pGM, from, to, m_formatMajorGrid, TRUE, value);
        }
        AddGridHitRect(TRUE, at, low, high);
    } while (walk.Next());
}

int CZUVIChartAxis::GetTickDirection(int kind) const
{
    // Inside points into the plot: right of a left axis, up from a bottom one; the far side mirrors.
    int inside = IsVertical() ? 1 : -1;
    if (m_bOppositeSide)
        inside = -inside;
    switch (kind)
    {
    case TickInside:
        return inside;
    case TickOutside:
        return -inside;
    default:
        return 0;
    }
}

void CZUVIChartAxis::DrawTickMark(CZUVIGraphicsManager* pGM, const CZUVIPoint& at, int kind, double length, BOOL major,
                                  double value)
{
    if (kind < TickInside || kind > TickCross || !IsPointOnAxis(at))
        return;
    const double across = IsVertical() ? at.x : at.y;
    double from = across + length, to = across - length;
    if (kind != TickCross)
    {
        const int direction = GetTickDirection(kind);
        // A tick towards the scroll-bar strip runs across it.
        const int stripDirection = IsVertical() ? (m_bScrollBarFarSide ? 1 : -1) : (m_bScrollBarFarSide ? -1 : 1);
        if (direction == stripDirection && IsScrollBarVisible())
            length += GetScrollBarSize() - 1.;
        from = across;
        to = across + direction * length;
    }
    const CZUVIPoint a = IsVertical() ? CZUVIPoint(from, at.y) : CZUVIPoint(at.x, from);
    const CZUVIPoint b = IsVertical() ? CZUVIPoint(to, at.y) : CZUVIPoint(at.x, to);
    m_pChart->OnDrawAxisLine3D(pGM, a, b, m_formatAxisLine, major, value);
}

void CZUVIChartAxis::OnDrawTickMarks(CZUVIGraphicsManager* pGM, const CZUVIRect&)
{
    if (pGM == nullptr || m_pChart == nullptr || !IsAxisVisible())
        return;
    if (m_nIntervalCount <= 0)
    {
        OnDrawScrollBar(pGM, m_rectScrollBar);
        OnDrawAxisLine(pGM);
        return;
    }
    if (m_dblMajorUnit == 0. || !std::isfinite(m_dblMajorUnit))
        return;
    int majorKind = m_nMajorTickKind, minorKind = m_nMinorTickKind;
    // Inside and outside are named for the plot, which lies on the other side of a reversed
    // perpendicular axis.
    const CZUVIChartAxis* pPerpendicular = GetPerpendicularAxis();
    // In 3-D a vertical axis seen from behind (turned by 90 up to 270 degrees) has the box on its
    // other side.
    const CZUVIChartDiagram3D* pDiagram = IsMappedInModel() ? m_pChart->GetDiagram3D() : nullptr;
    const BOOL seenFromBehind = pDiagram != nullptr && IsVertical() && pDiagram->GetRotationAngle() >= 90. &&
                                pDiagram->GetRotationAngle() < 270.;
    if ((pPerpendicular != nullptr && pPerpendicular->IsReversed() && !m_pChart->IsChart3D()) || seenFromBehind)
    {
        const auto swapSides = [](int kind) {
            return kind == TickInside ? TickOutside : kind == TickOutside ? TickInside : kind;
        };
        majorKind = swapSides(majorKind);
        minorKind = swapSides(minorKind);
    }
    const double majorLength = GetMajorTickLength(), minorLength = GetMinorTickLength();
    CAxisDrawWalk walk(*this, m_bFixedIntervalMode ? 1. : 0., GetLabelWalkLimit());
    const int minorCount = walk.SetMinorCount(minorKind == TickNone ? 1 : m_nMinorUnitCount);
    // Category axes have their first minor tick one minor step past the major one.
    const int firstMinor = IsValueAxis() ? 0 : 1;
    do
    {
        const double value = walk.Value();
        const CZUVIPoint pt = AxisDrawPoint(*this, value);
        if (IsAxisDrawWalkOver(*this, value, walk.Bound(), pt))
            break;
        if (majorKind != TickNone)
            DrawTickMark(pGM, pt, majorKind, majorLength, TRUE, value);
        if (minorKind == TickNone || !walk.IsBelow(value, m_dblMaxDisplayedValue))
            continue;
        const double minorStep = walk.MinorStep(minorCount);
        for (int j = firstMinor; j < minorCount; ++j)
        {
            const double minor = value + j * minorStep;
            DrawTickMark(pGM, AxisDrawPoint(*this, minor), minorKind, minorLength, FALSE, minor);
        }
    } while (walk.Next());
    OnDrawAxisLine(pGM);
}

void CZUVIChartAxis::OnDrawAxisLine(CZUVIGraphicsManager* pGM)
{
    if (pGM != nullptr && m_pChart != nullptr)
        m_pChart->OnDrawAxisLine3D(pGM, m_ptStart, m_ptEnd, m_formatAxisLine, TRUE, m_dblMinDisplayedValue);
}

int CZUVIChartAxis::GetLabelThinningInterval(double labelLength, double distance) const
{
    if (labelLength <= distance || !m_bSkipOverlappingLabels || m_pChart == nullptr || m_pChart->IsChart3D() ||
        HasScaleBreaks() || (m_nIntervalCount <= m_nLabelSkipThreshold && !m_bFixedMajorUnit))
        return 1;
    return distance > DBL_EPSILON ? int(std::min(labelLength / distance, double(INT_MAX - 1))) + 1 : 1;
}

void CZUVIChartAxis::OnDrawAxisLabels(CZUVIGraphicsManager* pGM, const CZUVIRect& plot)
{
    if (pGM == nullptr || !CanDrawScale() || !IsLabelsVisible() || GetEffectiveLabelPosition() == 0)
        return;
    if (IsMappedInModel())
    {
        DrawAxisLabels3D(pGM);
        return;
    }
    CAxisDrawWalk walk(*this, m_bFixedIntervalMode ? GetValuesPerInterval() : 0., GetLabelWalkLimit());
    double extent = walk.Step();
    if (walk.IsLog())
    {
        const double minimum = m_dblMinDisplayedValue > 0. ? m_dblMinDisplayedValue : 1.;
        extent = std::pow(walk.Base(), ConvertLog(walk.Step(), TRUE) + ConvertLog(minimum, TRUE));
    }
    const double distance = std::abs(GetValueExtent(extent));
    const int every = GetLabelThinningInterval(IsVertical() ? m_sizeMaxLabel.cy : m_sizeMaxLabel.cx, distance);
    // A broken axis has no one label spacing: a label that would cover the one before is skipped.
    const BOOL broken = HasScaleBreaks();
    CZUVIRect lastDrawn;
    // Categories are labelled in the middle of their interval.
    const BOOL between = IsDataBetweenTickMarks();
    double shift = between ? std::trunc(distance / 2.) : 0.;
    if (IsVertical())
        shift = -shift;
    if (m_bReversed)
        shift = -shift;
    const CZUVISize padding = m_formatLabel.GetScaledPadding();
    int count = 0;
    do
    {
        const double value = walk.Value();
        CZUVIPoint pt = AxisDrawPoint(*this, value);
        if (IsAxisDrawWalkOver(*this, value, walk.Bound(), pt))
            break;
        if (!IsPointOnAxis(pt))
            continue;
        if (between && value >= m_dblMaxDisplayedValue)
            break;
        const int index = count++;
        if (index % every != 0)
            continue;
        (IsVertical() ? pt.y : pt.x) += shift;
        CString text;
        GetDisplayedLabel(value, text);
        const CZUVISize size = m_pChart->CalcAxisLabelSize(pGM, this, value, text);
        CZUVIRect rect = IsVertical() ? CZUVIRect(m_rectLabels.left, pt.y - size.cy / 2. - padding.cy,
                                                  m_rectLabels.right, pt.y + size.cy / 2. + padding.cy)
                                      : CZUVIRect(pt.x - size.cx / 2. - padding.cx, m_rectLabels.top,
                                                  pt.x + size.cx / 2. + padding.cx, m_rectLabels.bottom);
        // A split axis keeps its labels inside its own span.
        if (IsVertical() && m_dblEndOffset != 0.)
        {
            const double limit = m_bReversed ? pt.y : m_ptEnd.y;
            rect.top = std::max(rect.top, limit);
        }
        const BOOL covers = rect.left < lastDrawn.right && lastDrawn.left < rect.right && rect.top < lastDrawn.bottom &&
                            lastDrawn.top < rect.bottom;
        if (broken && covers)
            continue;
        lastDrawn = rect;
        m_pChart->OnDrawAxisLabel(pGM, value, text, this, rect, m_rectLabels, plot);
    } while (walk.Next());
}

void CZUVIChartAxis::DrawScrollBar(CZUVIGraphicsManager* pGM)
{
    if (IsAxisVisible())
        OnDrawScrollBar(pGM, m_rectScrollBar);
}

void CZUVIChartAxis::OnDrawScrollBar(CZUVIGraphicsManager* pGM, const CZUVIRect& rectScrollBar)
{
    if (pGM == nullptr || m_pChart == nullptr || !IsScrollBarVisible())
        return;
    CalcScrollBarRects();
    CZUVIChartThemeColors& theme = m_pChart->GetThemeSet().GetColors();
    CZUVIBrush& line = m_formatAxisLine.m_brLine.IsEmpty() ? theme.AxisLine : m_formatAxisLine.m_brLine;
    pGM->FillRectangle(rectScrollBar, theme.ChartFill);
    pGM->DrawRectangle(rectScrollBar, line, 1.);
    if (m_rectThumb.IsRectEmpty())
        return;
    // The thumb's shading runs across it.
    pGM->FillRectangle(m_rectThumb, IsVertical() ? theme.SelectionGradient : theme.SelectionGradientReverse);
    pGM->DrawRectangle(m_rectThumb, line, 1.);
}

void CZUVIChartAxis::HoldMinimumThumb(double& low, double& high, double barLow, double barHigh) const
{
    const double minimum = GetMinThumbSize();
    if (std::abs(high - low) >= minimum)
        return;
    const double middle = (low + high) / 2.;
    low = middle - minimum / 2.;
    high = middle + minimum / 2.;
    const double push = low < barLow ? barLow - low : high > barHigh ? barHigh - high : 0.;
    low += push;
    high += push;
}

void CZUVIChartAxis::CalcScrollBarRects()
{
    const CZUVIRect& bar = m_rectScrollBar;
    if (bar.Width() == 0. || bar.Height() == 0.)
        return;
    m_rectThumb = m_rectStartGrip = m_rectEndGrip = CZUVIRect();
    // An open end of the scroll range is where the display ends.
    const double lower = IsAxisScrollLimitSet(m_dblLowerLimit) ? m_dblLowerLimit : m_dblMinDisplayedValue;
    const double upper = IsAxisScrollLimitSet(m_dblUpperLimit) ? m_dblUpperLimit : m_dblMaxDisplayedValue;
    const double range = upper - lower;
    if (!(range > 0.) || !std::isfinite(range))
        return;
    const double size = std::abs(GetAxisSize());
    const double before = size * std::abs((m_dblMinDisplayedValue - lower) / range);
    const double after = size * std::abs((upper - m_dblMaxDisplayedValue) / range);
    CZUVIRect thumb = bar;
    if (IsVertical())
    {
        thumb.bottom = m_bReversed ? m_ptEnd.y - after : m_ptStart.y - before;
        thumb.top = m_bReversed ? m_ptStart.y + before : m_ptEnd.y + after;
    }
    else
    {
        thumb.left = m_bReversed ? m_ptEnd.x + after : m_ptStart.x + before;
        thumb.right = m_bReversed ? m_ptStart.x - before : m_ptEnd.x - after;
    }
    double& low = IsVertical() ? thumb.top : thumb.left;
    double& high = IsVertical() ? thumb.bottom : thumb.right;
    if (low > high)
        std::swap(low, high);
    HoldMinimumThumb(low, high, IsVertical() ? bar.top : bar.left, IsVertical() ? bar.bottom : bar.right);
    m_rectThumb = thumb;
    if (!m_bThumbGrips)
        return;
    const double grip = kThumbGripLength * AlongFactor();
    if (IsVertical())
    {
        m_rectStartGrip = CZUVIRect(thumb.left, thumb.bottom - grip, thumb.right, thumb.bottom);
        m_rectEndGrip = CZUVIRect(thumb.left, thumb.top, thumb.right, thumb.top + grip);
    }
    else
    {
        m_rectStartGrip = CZUVIRect(thumb.left, thumb.top, thumb.left + grip, thumb.bottom);
        m_rectEndGrip = CZUVIRect(thumb.right - grip, thumb.top, thumb.right, thumb.bottom);
    }
}

// In 3-D a grid line runs from the axis across the wall of its first neighbour edge, then across
// the wall of the second; none stands at the ends of the displayed range, where the box's edges are.
void CZUVIChartAxis::DrawGridLines3D(CZUVIGraphicsManager* pGM, BOOL major)
{
    const CZUVIChartAxis* pPerpendicular = GetPerpendicularAxis();
    const BOOL acrossSecondWall = m_bGridOnSecondWall && pPerpendicular != nullptr && pPerpendicular->IsAxisVisible();
    CAxisDrawWalk walk(*this, 0., GetLabelWalkLimit());
    const int count = walk.SetMinorCount(major ? 1 : m_nMinorUnitCount);
    do
    {
        const double minorStep = walk.MinorStep(count);
        for (int j = 0; j < count; ++j)
        {
            const double value = walk.Value() + j * minorStep;
            if (value > m_dblMaxDisplayedValue)
                return;
            if (value <= m_dblMinDisplayedValue || value >= m_dblMaxDisplayedValue)
                continue;
            CZUVIPoint onFirstWall, acrossSecond;
            GetGridLine3D(value, onFirstWall, acrossSecond);
            if (m_bGridOnFirstWall)
                DrawGridSegment3D(pGM, PointFromValue3D(value, TRUE), onFirstWall, major, value);
            if (acrossSecondWall)
                DrawGridSegment3D(pGM, onFirstWall, acrossSecond, major, value);
        }
    } while (walk.Next());
}

void CZUVIChartAxis::DrawGridSegment3D(CZUVIGraphicsManager* pGM, const CZUVIPoint& from, const CZUVIPoint& to,
                                       BOOL major, double value)
{
    // An engine that keeps depth would let a line on a visible axis fight with the axis line.
    const CZUVIChartDiagram3D* pDiagram = m_pChart->GetDiagram3D();
    const CZUVIEngine3D* pEngine = pDiagram != nullptr ? pDiagram->GetEngine() : nullptr;
    if (major && pEngine != nullptr && !pEngine->NeedsSorting())
    {
        constexpr double kOnAxisTolerance = 1. / 2097152.;
        for (const int id : {2, 0, 4})
        {
            const CZUVIChartAxis* pAxis = m_pChart->GetChartAxis(id);
            if (pAxis != nullptr && pAxis->IsAxisVisible() &&
                HitTestLineSegment(pAxis->GetStartPoint(), pAxis->GetEndPoint(), from, kOnAxisTolerance) == 1 &&
                HitTestLineSegment(pAxis->GetStartPoint(), pAxis->GetEndPoint(), to, kOnAxisTolerance) == 1)
                return;
        }
    }
    m_pChart->OnDrawGridLine3D(pGM, from, to, major ? m_formatMajorGrid : m_formatMinorGrid, major, value);
}

// Labels stand beside their projected points, away from the box; one that would overlap the last
// drawn label is left out.
void CZUVIChartAxis::DrawAxisLabels3D(CZUVIGraphicsManager* pGM)
{
    CAxisDrawWalk walk(*this, m_bFixedIntervalMode ? GetValuesPerInterval() : 0., GetLabelWalkLimit());
    const double shift = IsDataBetweenTickMarks() ? m_dblMajorUnit / 2. : 0.;
    CZUVIRect last;
    do
    {
        const double value = walk.Value();
        if (value > walk.Bound())
            break;
        const double coordinate = PointFromValue(value + shift, TRUE);
        if (!IsValueOnWall(coordinate) || (shift != 0. && value >= m_dblMaxDisplayedValue))
            continue;
        CString text;
        GetDisplayedLabel(value, text);
        const CZUVISize size = m_pChart->CalcAxisLabelSize(pGM, this, value, text);
        const CZUVIRect rect = CalcLabelRect3D(m_pChart->GetDiagram3D()->ProjectPoint(GetPoint3D(coordinate)), size);
        CZUVIRect overlap;
        if (!last.IsRectEmpty() && overlap.IntersectRect(rect, last))
            continue;
        m_pChart->OnDrawAxisLabel(pGM, value, text, this, rect, rect, CZUVIRect());
        last = rect;
    } while (walk.Next());
}

void CZUVIChartAxis::OnDrawWallGridLines(CZUVIEngine3D* pEngine, BOOL firstWall)
{
    if (pEngine == nullptr || pEngine->GetGraphicsManager() == nullptr)
        return;
    const BOOL onFirst = m_bGridOnFirstWall, onSecond = m_bGridOnSecondWall;
    m_bGridOnFirstWall = firstWall && onFirst;
    m_bGridOnSecondWall = !firstWall && onSecond;
    if (m_bGridOnFirstWall || m_bGridOnSecondWall)
    {
        OnDrawMajorGridLines(pEngine->GetGraphicsManager(), CZUVIRect());
        OnDrawMinorGridLines(pEngine->GetGraphicsManager(), CZUVIRect());
    }
    m_bGridOnFirstWall = onFirst;
    m_bGridOnSecondWall = onSecond;
}

void CZUVIChartAxis::OnFillWallInterlace(CZUVIEngine3D* pEngine, BOOL firstWall)
{
    if (pEngine == nullptr || pEngine->GetGraphicsManager() == nullptr)
        return;
    const BOOL onFirst = m_bInterlaceOnFirstWall, onSecond = m_bInterlaceOnSecondWall;
    m_bInterlaceOnFirstWall = firstWall && onFirst;
    m_bInterlaceOnSecondWall = !firstWall && onSecond;
    if (m_bInterlaceOnFirstWall || m_bInterlaceOnSecondWall)
        OnFillInterlace(pEngine->GetGraphicsManager(), CZUVIRect());
    m_bInterlaceOnFirstWall = onFirst;
    m_bInterlaceOnSecondWall = onSecond;
}

// A stripe between two values is a quadrangle on the wall of the first neighbour edge and another
// across the wall of the second; values off the edge open no stripe.
void CZUVIChartAxis::FillInterlace3D(CZUVIGraphicsManager* pGM)
{
    const CZUVIChartDiagram3D* pDiagram = m_pChart->GetDiagram3D();
    const CZUVIChartAxis* pPerpendicular = GetPerpendicularAxis();
    const BOOL onFirst = m_bInterlaceOnFirstWall;
    const BOOL onSecond = m_bInterlaceOnSecondWall && pPerpendicular != nullptr && pPerpendicular->IsAxisVisible();
    if (pDiagram == nullptr || (!onFirst && !onSecond))
        return;
    CZUVIChartThemeColors& theme = m_pChart->GetThemeSet().GetColors();
    CZUVIBrush& firstBrush = m_brInterlace2.IsEmpty() ? theme.InterlaceFillAlt : m_brInterlace2;
    CZUVIBrush& secondBrush = m_brInterlace.IsEmpty() ? theme.InterlaceFill : m_brInterlace;
    const int step = std::max(1, m_nInterlaceStep);
    CAxisDrawWalk walk(*this, m_bFixedIntervalMode ? GetValuesPerInterval() + 1. : 0., GetLabelWalkLimit());
    CZUVIPoint previous[3], current[3];
    BOOL opened = FALSE;
    int interval = 0;
    do
    {
        const double value = walk.Value();
        if (value > walk.Bound())
            break;
        const double coordinate = PointFromValue(value, TRUE);
        if (!IsValueOnWall(coordinate))
            continue;
        GetWallPoints(coordinate, current[0], current[1], current[2]);
        if (opened)
        {
            const int j = interval++;
            if (j >= m_nFirstInterlacedInterval && (j - m_nFirstInterlacedInterval) % step == 0)
            {
                if (onFirst)
                    FillWallStripe(pGM, *pDiagram, {previous[0], previous[1], current[1], current[0]}, firstBrush,
                                   value);
                if (onSecond)
                    FillWallStripe(pGM, *pDiagram, {previous[1], previous[2], current[2], current[1]}, secondBrush,
                                   value);
            }
        }
        opened = TRUE;
        std::copy(std::begin(current), std::end(current), std::begin(previous));
    } while (walk.Next());
}

void CZUVIChartAxis::FillWallStripe(CZUVIGraphicsManager* pGM, const CZUVIChartDiagram3D& diagram,
                                    std::initializer_list<CZUVIPoint> corners, CZUVIBrush& brush, double value)
{
    CZUVIPointsArray points;
    for (const CZUVIPoint& corner : corners)
        points.Add(corner);
    if (CZUVIEngine3D* pEngine = diagram.GetEngine())
    {
        double normal[4] = {};
        CalcPlaneNormal(points[0], points[1], points[2], normal);
        diagram.ApplyNormal(*pEngine, CZUVIPoint(normal[0], normal[1], normal[2]));
    }
    CZUVIPolygonGeometry geometry(points);
    m_pChart->OnFillAxisStrip3D(pGM, geometry, brush, value);
}

void CZUVIChartAxis::OnDrawWallTickMarks(CZUVIEngine3D* pEngine, const CZUVIChartSide3D& side)
{
    CZUVIGraphicsManager* pGM = pEngine != nullptr ? pEngine->GetGraphicsManager() : nullptr;
    const auto* pWall = DYNAMIC_DOWNCAST(CZUVIChartShape3DWall, side.m_pOwner);
    const CZUVIChartDiagram3D* pDiagram = IsMappedInModel() ? m_pChart->GetDiagram3D() : nullptr;
    if (pGM == nullptr || pWall == nullptr || pDiagram == nullptr || !IsAxisVisible())
        return;
    OnDrawAxisLine(pGM);
    CZUVIPoint outerFrom, outerTo;
    if ((m_nMajorTickKind == TickNone && m_nMinorTickKind == TickNone) || !CanDrawScale() ||
        !pWall->GetAxisEdge(m_nAxisId, outerFrom, outerTo))
        return;
    // A major tick crosses the wall slab from its outer edge to the axis; a minor one is shorter in
    // the ratio of the two tick lengths.
    const double majorLength = GetMajorTickLength();
    const double minorShare = majorLength > 0. ? std::clamp(GetMinorTickLength() / majorLength, 0., 1.) : 1.;
    const auto drawTick = [&](double value, double share, BOOL major)
    {
        const double coordinate = PointFromValue(value, TRUE);
        if (!IsValueOnWall(coordinate))
            return;
        const CZUVIPoint onAxis = GetPoint3D(coordinate);
        CZUVIPoint outer = outerFrom;
        SetOwnCoordinate(outer, coordinate);
        const CZUVIPoint end(onAxis.x + (outer.x - onAxis.x) * share, onAxis.y + (outer.y - onAxis.y) * share,
                             onAxis.z + (outer.z - onAxis.z) * share);
        m_pChart->OnDrawAxisLine3D(pGM, pDiagram->ProjectPoint(end), pDiagram->ProjectPoint(onAxis), m_formatAxisLine,
                                   major, value);
    };
    CAxisDrawWalk walk(*this, m_bFixedIntervalMode ? 1. : 0., GetLabelWalkLimit());
    const int minorCount = walk.SetMinorCount(m_nMinorTickKind == TickNone ? 1 : m_nMinorUnitCount);
    const int firstMinor = IsValueAxis() ? 0 : 1;
    do
    {
        const double value = walk.Value();
        if (value > walk.Bound())
            break;
        if (m_nMajorTickKind != TickNone)
            drawTick(value, 1., TRUE);
        if (m_nMinorTickKind == TickNone ||
            !(walk.IsBelow(value, m_dblMaxDisplayedValue) && !walk.IsBelow(value, m_dblMinDisplayedValue)))
            continue;
        const double minorStep = walk.MinorStep(minorCount);
        for (int j = firstMinor; j < minorCount; ++j)
            drawTick(value + j * minorStep, minorShare, FALSE);
    } while (walk.Next());
}
