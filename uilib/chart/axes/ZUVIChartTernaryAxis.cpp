/*
 * Lays out and draws one side of a triangular chart whose points are shares of three components,
 * and converts between component values and screen points. The axes with ids 8, 9 and 10 measure
 * A, B and C; they find each other through the chart, and both conversions read the triangle and
 * slope held by axis 8. A layout therefore needs the title sizes first, then CalcAxisRect, then
 * the final title placement, before drawing or hit testing. Ticks, grid lines and labels step
 * through the values with WalkComponent and get their positions from PointFromComponents.
 */
#include "uilib/chart/axes/ZUVIChartTernaryAxis.h"

#include "uilib/chart/model/ZUVIChartVisualObject.h"

#include <algorithm>
#include <cmath>
#include <numbers>

// The runtime class information registered here is what the downcast in GetTernaryAxis relies on.
IMPLEMENT_DYNCREATE(CZUVIChartTernaryAxis, CZUVIChartAxis)

namespace
{
// Height of an equilateral triangle per unit of its side.
constexpr double kSin60 = std::numbers::sqrt3 / 2.;
// Steepness of the two slanting sides, used to turn a vertical distance from side A into a
// horizontal one.
constexpr double kTan60 = std::numbers::sqrt3;
constexpr double kTernaryWalkTolerance = 6.661338147750939e-16;
// Ticks and grid lines at most every hundredth of the side; a tiny unit cannot stall drawing.
constexpr int kMaxWalk = 10000;

// Slots of the components in a point's value array. They are not consecutive, so a loop from A to
// C would read the wrong slots.
enum ComponentIndex
{
    IndexA = 0,
    IndexB = 3,
    IndexC = 4,
};

// An empty value counts as 0 and a negative one by its size, so the sum of the three components
// cannot cancel out.
double Magnitude(const CZUVIChartValueArray& values, int component)
{
    const CZUVIChartValue value = GetChartValueAt(values, component);
    return value.IsEmpty() ? 0. : std::abs(value.GetValue());
}

// Three components as a value array (A, B, C at their indexes).
class CComponentTriple
{
public:
    CComponentTriple(double a, double b, double c)
    {
        SetChartValueAt(m_values, IndexA, CZUVIChartValue(a));
        SetChartValueAt(m_values, IndexB, CZUVIChartValue(b));
        SetChartValueAt(m_values, IndexC, CZUVIChartValue(c));
    }
    // The reference points into this object, so a temporary triple may be passed as an argument
    // but the reference must not outlive that call.
    operator const CZUVIChartValueArray&() const { return m_values; }

private:
    CZUVIChartValueArray m_values;
};

// Visits 0, unit, 2 unit, ... up to the maximum with the step's index.
template <typename Visit>
void WalkComponent(double unit, Visit&& visit)
{
    // The negated comparison also turns away NaN, which a plain test for unit <= 0 would let
    // through.
    if (!(unit > 0.) || !std::isfinite(unit))
        return;
    for (int i = 0; i <= kMaxWalk; ++i)
    {
        // Multiplying by the index, instead of adding the unit again and again, keeps rounding
        // errors from piling up along the side.
        const double value = i * unit;
        if (value > CZUVIChartTernaryAxis::ComponentMaximum + kTernaryWalkTolerance)
            return;
        visit(value, i);
    }
}

// The angle runs clockwise from straight up, with y growing downwards: length 10 at pi/3 moves
// 8.66 right and 5 up, and at pi it moves 10 down.
CZUVIPoint Offset(const CZUVIPoint& pt, double angle, double length)
{
    return CZUVIPoint(pt.x + std::sin(angle) * length, pt.y - std::cos(angle) * length);
}
}  // namespace

CZUVIChartTernaryAxis::CZUVIChartTernaryAxis(int axisId, int position, CZUVIChartVisualObject* pChart)
    : CZUVIChartAxis(axisId, position, pChart)
{
    // The qualified call runs this class's defaults only; a derived class has to apply its own in
    // its own constructor.
    CZUVIChartTernaryAxis::Reset();
}

void CZUVIChartTernaryAxis::Reset()
{
    // Comes first so that the ternary settings below have the last word.
    ApplyReset();
    m_bIsVertical = FALSE;
    m_nIntervalLimit = 100;
    m_bGridToPerpendicularAxis = FALSE;
    switch (m_nPosition)
    {
    case ComponentA:
        m_strTitle = _T("A Component");
        m_dblOutwardAngle = std::numbers::pi / 3.;
        break;
    case ComponentB:
        m_strTitle = _T("B Component");
        m_dblOutwardAngle = -std::numbers::pi / 3.;
        break;
    default:
        m_strTitle = _T("C Component");
        m_dblOutwardAngle = std::numbers::pi;
        break;
    }
    // Titles stand level whatever the side's slope.
    m_formatTitle.m_textFormat.SetDrawingAngle(0.);
    m_bShowTitle = TRUE;
    m_bMajorGrid = TRUE;
    m_nMinorTickKind = TickOutside;
    m_nMinorUnitCount = 5;
    SetFixedMajorUnit(25., TRUE);
    // A zero slope stands for a side that is not laid out; PointFromComponents tests for it before
    // dividing.
    m_dblSlope = m_dblIntercept = 0.;
    m_nLabelMode = 0;
    m_nTitleMode = 0;
}

// Null without a chart or when the axis with that id is of another class, so callers have to test
// the result.
CZUVIChartTernaryAxis* CZUVIChartTernaryAxis::GetTernaryAxis(int id) const
{
    return m_pChart == nullptr ? nullptr : DYNAMIC_DOWNCAST(CZUVIChartTernaryAxis, m_pChart->GetChartAxis(id));
}

// Positions 0, 1 and 2 give the axes 10, 8 and 9; the clamp keeps any other position inside the
// table.
CZUVIChartAxis* CZUVIChartTernaryAxis::GetPerpendicularAxis() const
{
    const int ids[] = {10, 8, 9};
    return m_pChart == nullptr ? nullptr : m_pChart->GetChartAxis(ids[std::clamp(m_nPosition, 0, 2)]);
}

// Measures the vertical distance to the endless line through the side, with the major tick length
// as tolerance; the ends of the side play no part.
BOOL CZUVIChartTernaryAxis::HitTestAxisLine(const CZUVIPoint& pt) const
{
    const double line = m_dblSlope * pt.x + m_dblIntercept;
    return line - m_nMajorTickLength < pt.y && pt.y < line + m_nMajorTickLength;
}

// The range is fixed whatever the data hold, because a component is drawn as a share of its
// point's sum.
BOOL CZUVIChartTernaryAxis::CalcDataRange()
{
    m_dblMinimum = 0.;
    m_dblMaximum = ComponentMaximum;
    return TRUE;
}

void CZUVIChartTernaryAxis::CalcMinMaxValues(BOOL, double)
{
    m_dblMinDisplayedValue = 0.;
    m_dblMaxDisplayedValue = ComponentMaximum;
}

// Each axis works out the triangle for itself and then picks its own side. The results agree only
// while the axes share the same m_nTitleMode, which matters because the conversions use the
// triangle of axis 8. The title rectangles must already hold their sizes from the first
// CalcTitleRect pass. If one of the three axes is missing, the former geometry stays.
void CZUVIChartTernaryAxis::CalcAxisRect(const CZUVIRect& plot, BOOL keepPrevious)
{
    const CZUVIChartTernaryAxis* pA = GetTernaryAxis(8);
    const CZUVIChartTernaryAxis* pB = GetTernaryAxis(9);
    const CZUVIChartTernaryAxis* pC = GetTernaryAxis(10);
    if (pA == nullptr || pB == nullptr || pC == nullptr)
        return;
    if (keepPrevious)
    {
        m_ptPrevStart = m_ptStart;
        m_ptPrevEnd = m_ptEnd;
    }
    auto band = [](const CZUVIChartTernaryAxis& axis) { return axis.GetLabelDistance() + axis.GetLabelSize().cy; };
    // Title A stands above the apex and needs height there, except in title mode 1, where it
    // stands beside its side.
    const double top = plot.top + std::max(band(*pA), band(*pB)) + (m_nTitleMode == 1 ? 0. : pA->m_rectTitle.Height());
    const double bottom = plot.bottom - std::max(pC->m_rectTitle.Height(), pB->m_rectTitle.Height()) - band(*pC);
    // Outside title mode 1 the titles of B and C are centred on the lower corners, so half a title
    // may stick out on either side.
    const double titleWidth = std::max(pC->m_rectTitle.Width(), pB->m_rectTitle.Width());
    const double left = plot.left + titleWidth / 2., right = plot.right - titleWidth / 2.;
    const double cx = (left + right) / 2., cy = (top + bottom) / 2.;
    // The lower limit of 0 keeps a plot smaller than its labels and titles from turning the
    // triangle inside out.
    const double side = std::max(0., std::min(right - left, bottom - top));
    // The triangle is centred in the square of its side.
    const double lift = (side - side * kSin60) / 2.;
    // With side 200 the height is 173.2 and the lift 13.4, so the base lies 86.6 below the centre
    // and the apex 86.6 above it.
    const double base = cy + side / 2. - lift;
    m_rectTriangle = CZUVIRect(cx - side / 2., base - side * kSin60, cx + side / 2., base);

    const CZUVIPoint apex(cx, m_rectTriangle.top), lowerLeft(m_rectTriangle.left, base),
        lowerRight(m_rectTriangle.right, base);
    // The sides run round the triangle, each starting where its component is 0 and ending in the
    // corner where it is the whole. PointOnSide depends on the same directions.
    switch (m_nPosition)
    {
    case ComponentB:
        m_ptStart = apex, m_ptEnd = lowerLeft;
        break;
    case ComponentC:
        m_ptStart = lowerLeft, m_ptEnd = lowerRight;
        break;
    default:
        m_ptStart = lowerRight, m_ptEnd = apex;
        break;
    }
    // A triangle without width has no slope; its side is then the one point it shrank to.
    const double dx = m_ptEnd.x - m_ptStart.x;
    m_dblSlope = dx == 0. ? 0. : (m_ptEnd.y - m_ptStart.y) / dx;
    m_dblIntercept = m_ptEnd.y - m_dblSlope * m_ptEnd.x;
}

// A sets the height, and B the distance to the left of side A at that height; C is what remains.
// In a triangle 200 wide with its apex at (100, 0) and base at 173.2, the values 50, 25, 25 give y
// = 86.6, where side A is at x = 150, and B moves the point 50 left to x = 100. Only proportions
// count, so 2, 1, 1 give the same point. With no positive finite sum the point stays at its
// default.
void CZUVIChartTernaryAxis::PointFromComponents(CZUVIPoint& pt, const CZUVIChartValueArray& values) const
{
    pt = CZUVIPoint();
    const CZUVIChartTernaryAxis* pA = GetTernaryAxis(8);
    const double a = Magnitude(values, IndexA), b = Magnitude(values, IndexB), c = Magnitude(values, IndexC);
    const double sum = a + b + c;
    if (pA == nullptr || !(sum > 0.) || !std::isfinite(sum))
        return;
    const CZUVIRect& tri = pA->m_rectTriangle;
    const double y = tri.bottom - (tri.bottom - tri.top) * a / sum;
    // Without a slope the division below is impossible, so the point goes to the middle of the
    // collapsed triangle.
    if (pA->m_dblSlope == 0.)
    {
        pt = CZUVIPoint((tri.left + tri.right) / 2., y);
        return;
    }
    const double f = (tri.right - tri.left) * b / sum;
    pt = CZUVIPoint((y - pA->m_dblIntercept - kTan60 * f) / pA->m_dblSlope, y);
}

// Reverses PointFromComponents: the height gives A, the distance from side A gives B, and C is the
// rest to 1. The point (100, 86.6) of the example there gives 0.5, 0.25 and 0.25. Points outside
// the triangle are not clamped and can give values below 0 or above 100.
double CZUVIChartTernaryAxis::ValueFromPoint(const CZUVIPoint& pt, int rounding) const
{
    const CZUVIChartTernaryAxis* pA = GetTernaryAxis(8);
    if (pA == nullptr)
        return 0.;
    const CZUVIRect& tri = pA->m_rectTriangle;
    const double width = tri.right - tri.left, height = tri.bottom - tri.top;
    if (width == 0. || height == 0.)
        return 0.;
    const double a = (tri.bottom - pt.y) / height;
    const double q = (pt.y - pA->m_dblIntercept - pA->m_dblSlope * pt.x) / kTan60 / width;
    const double share = m_nAxisId == 8 ? a : m_nAxisId == 9 ? q : 1. - a - q;
    const double value = share * 100.;
    const double unit = m_dblMajorUnit;
    const double step = m_dblMajorUnitStep != 0. ? m_dblMajorUnitStep : unit;
    switch (rounding)
    {
    // With unit 25 a value of 60 becomes 50 rounded down, 75 rounded up and, with a step of 25, 50
    // as the nearest step. A zero unit or step leaves the value as it is.
    case RoundDown:
        return unit != 0. ? std::trunc(value / unit) * unit : value;
    case RoundUp:
        return unit != 0. ? (std::trunc(value / unit) + 1.) * unit : value;
    case RoundStep:
        return step != 0. ? std::trunc(value / step + .5) * step : value;
    default:
        return value;
    }
}

// On a side one component is 0 and the other two share the maximum, so the value alone fixes the
// point.
CZUVIPoint CZUVIChartTernaryAxis::PointOnSide(double value) const
{
    const double rest = ComponentMaximum - value;
    CZUVIPoint pt;
    switch (m_nPosition)
    {
    case ComponentB:
        PointFromComponents(pt, CComponentTriple(rest, value, 0.));
        break;
    case ComponentC:
        PointFromComponents(pt, CComponentTriple(0., rest, value));
        break;
    default:
        PointFromComponents(pt, CComponentTriple(value, 0., rest));
        break;
    }
    return pt;
}

// For 25 out of a maximum of 100, mode 1 gives "25/75" and mode 2 gives "0.25"; a mode above 2
// leaves the text empty.
void CZUVIChartTernaryAxis::GetDisplayedLabel(double value, CString& text)
{
    text.Empty();
    switch (m_nLabelMode)
    {
    case 0:
        CZUVIChartAxis::GetDisplayedLabel(value, text);
        break;
    case 1:
        text.Format(_T("%.3G/%.3G"), value, ComponentMaximum - value);
        break;
    case 2:
        text.Format(_T("%.3G"), value / ComponentMaximum);
        break;
    default:
        break;
    }
}

// Works in two passes. The first stores only the title's size, at the origin, for CalcAxisRect to
// reserve room; the final one moves a rectangle of that size to its place by the finished
// triangle.
void CZUVIChartTernaryAxis::CalcTitleRect(CZUVIGraphicsManager* pGM, CZUVIRect&, const CZUVIRect&, BOOL final)
{
    if (!final)
        m_rectTitle = CZUVIRect();
    if (m_pChart == nullptr || !m_bShowTitle || !IsAxisVisible())
        return;
    if (!final)
    {
        const CZUVISize size = m_pChart->CalcAxisTitleSize(pGM, this);
        m_rectTitle = CZUVIRect(0., 0., size.cx, size.cy);
        return;
    }
    const double w = m_rectTitle.Width(), h = m_rectTitle.Height();
    const CZUVIPoint middle((m_ptStart.x + m_ptEnd.x) / 2., (m_ptStart.y + m_ptEnd.y) / 2.);
    const double distance = GetLabelDistance();
    const CZUVISize& label = GetLabelSize();
    const CZUVIRect& tri = m_rectTriangle;
    double left = 0., top = 0.;
    switch (m_nPosition)
    {
    case ComponentB:
        if (m_nTitleMode == 1)
            left = middle.x - w - label.cx - distance, top = middle.y - h / 2.;
        else if (const CZUVIChartTernaryAxis* pC = GetTernaryAxis(10))
            left = tri.left - w / 2., top = tri.bottom + pC->GetLabelSize().cy + pC->GetLabelDistance();
        break;
    case ComponentC:
        left = m_nTitleMode == 1 ? middle.x - w / 2. : tri.right - w / 2.;
        top = tri.bottom + distance + label.cy;
        break;
    default:
        if (m_nTitleMode == 1)
            left = middle.x + label.cx + distance, top = middle.y - h / 2.;
        else
            left = (tri.left + tri.right) / 2. - w / 2., top = tri.top - h - label.cy;
        break;
    }
    m_rectTitle = CZUVIRect(left, top, left + w, top + h);
}

// A kind that is neither outside nor inside crosses the side and is twice the length. Callers
// filter out TickNone and make sure there is a chart.
void CZUVIChartTernaryAxis::DrawTick(CZUVIGraphicsManager* pGM, double value, int kind, double length, BOOL major)
{
    const CZUVIPoint at = PointOnSide(value);
    const CZUVIPoint inward = Offset(at, m_dblOutwardAngle, -length), outward = Offset(at, m_dblOutwardAngle, length);
    const CZUVIPoint from = kind == TickOutside ? at : inward;
    const CZUVIPoint to = kind == TickInside ? at : outward;
    m_pChart->OnDrawAxisLine3D(pGM, from, to, m_formatAxisLine, major, value);
}

void CZUVIChartTernaryAxis::OnDrawTickMarks(CZUVIGraphicsManager* pGM, const CZUVIRect&)
{
    if (pGM == nullptr || m_pChart == nullptr || !IsAxisVisible() || m_dblMajorUnit == 0.)
        return;
    if (m_nMajorTickKind != TickNone || m_nMinorTickKind != TickNone)
    {
        const BOOL minorSteps = m_nMinorTickKind != TickNone;
        int counter = 0;
        // With minor ticks on, the walk takes minor steps and each m_nMinorUnitCount-th one is a
        // major tick: a minor unit of 5 and a count of 5 give majors at 0, 25, 50 and so on. This
        // holds only while the count times the minor unit equals the major unit.
        WalkComponent(minorSteps ? m_dblMinorUnit : m_dblMajorUnit,
                      [&](double value, int)
                      {
                          const BOOL majorTick = counter == 0 && m_nMajorTickKind != TickNone;
                          const int kind = majorTick ? m_nMajorTickKind : m_nMinorTickKind;
                          if (kind != TickNone)
                              DrawTick(pGM, value, kind, majorTick ? m_nMajorTickLength : m_nMinorTickLength,
                                       majorTick);
                          // Without minor steps the counter stays 0, which makes each visited
                          // value a major tick.
                          if (++counter >= m_nMinorUnitCount || !minorSteps)
                              counter = 0;
                      });
    }
    OnDrawAxisLine(pGM);
}

// Holds this component constant and hands the rest from one of the other two to the other. A at 25
// of 100 runs from (25, 0, 75) on its own side, where its tick stands, to (25, 75, 0) on side B.
// At the maximum both ends meet in a corner.
void CZUVIChartTernaryAxis::OnDrawTernaryGridLine(CZUVIGraphicsManager* pGM, double value, BOOL major)
{
    const double rest = ComponentMaximum - value;
    CZUVIPoint from, to;
    switch (m_nPosition)
    {
    case ComponentB:
        PointFromComponents(from, CComponentTriple(rest, value, 0.));
        PointFromComponents(to, CComponentTriple(0., value, rest));
        break;
    case ComponentC:
        PointFromComponents(from, CComponentTriple(0., rest, value));
        PointFromComponents(to, CComponentTriple(rest, 0., value));
        break;
    default:
        PointFromComponents(from, CComponentTriple(value, 0., rest));
        PointFromComponents(to, CComponentTriple(value, rest, 0.));
        break;
    }
    m_pChart->OnDrawGridLine3D(pGM, from, to, major ? m_formatMajorGrid : m_formatMinorGrid, major, value);
}

void CZUVIChartTernaryAxis::OnDrawMajorGridLines(CZUVIGraphicsManager* pGM, const CZUVIRect&)
{
    if (pGM == nullptr || m_pChart == nullptr || !IsAxisVisible() || !m_bMajorGrid || m_dblMajorUnit == 0.)
        return;
    WalkComponent(m_dblMajorUnit, [&](double value, int) { OnDrawTernaryGridLine(pGM, value, TRUE); });
}

void CZUVIChartTernaryAxis::OnDrawMinorGridLines(CZUVIGraphicsManager* pGM, const CZUVIRect&)
{
    if (pGM == nullptr || m_pChart == nullptr || !IsAxisVisible() || !m_bMinorGrid || m_dblMajorUnit == 0.)
        return;
    int counter = 0;
    WalkComponent(m_dblMinorUnit,
                  [&](double value, int)
                  {
                      // Every m_nMinorUnitCount-th line falls on a major one and is left out,
                      // unless the major grid is off and nothing else would draw it.
                      if (counter != 0 || !m_bMajorGrid)
                          OnDrawTernaryGridLine(pGM, value, FALSE);
                      if (++counter >= m_nMinorUnitCount)
                          counter = 0;
                  });
}

void CZUVIChartTernaryAxis::OnDrawAxisLabels(CZUVIGraphicsManager* pGM, const CZUVIRect& plot)
{
    // Cleared before the checks, so that an axis without labels does not keep the bounds of an
    // earlier drawing.
    m_rectLabels = CZUVIRect();
    if (pGM == nullptr || m_pChart == nullptr || !IsLabelsVisible() || GetEffectiveLabelPosition() == 0 ||
        !IsAxisVisible() || m_dblMajorUnit == 0.)
        return;
    const double w = m_sizeMaxLabel.cx, h = m_sizeMaxLabel.cy;
    const double distance = GetLabelDistance();
    WalkComponent(m_dblMajorUnit,
                  [&](double value, int)
                  {
                      const CZUVIPoint at = PointOnSide(value);
                      CString text;
                      GetDisplayedLabel(value, text);
                      // Half the label's width and height are weighted by the outward direction,
                      // so the box moves clear of the side. On side A a 30 by 10 label at distance
                      // 4 is centred 16.5 to the right and 4.5 above its point.
                      const CZUVIPoint centre(at.x + std::sin(m_dblOutwardAngle) * (w / 2. + distance),
                                              at.y - std::cos(m_dblOutwardAngle) * (h / 2. + distance));
                      const CZUVIRect rect(centre.x - w / 2., centre.y - h / 2., centre.x + w / 2., centre.y + h / 2.);
                      // The first label starts the bounds, so the empty rectangle at the origin is
                      // not joined in.
                      if (m_rectLabels.IsRectEmpty())
                          m_rectLabels = rect;
                      else
                          m_rectLabels.UnionRect(m_rectLabels, rect);
                      m_pChart->OnDrawAxisLabel(pGM, value, text, this, rect, m_rectLabels, plot);
                  });
}
