/*
 * Draws a grid of (value, x, z) points as a surface whose colours follow value levels. Adding
 * points fixes the row length, which tells how the flat point list folds into rows.
 * OnCalcScreenPoints then places the points in model space, cuts each grid cell into two triangles
 * and these into level bands when the geometry has changed, and projects the result for the
 * present view. HitTest reads the projected triangles, so it answers for the last layout. Level
 * brushes are built on demand from theme, own or custom colours, and both a stale flag and a
 * comparison of the source colours decide when they are built again.
 */
#include "uilib/chart/series/ZUVIChartSurfaceSeries.h"

#include "uilib/chart/axes/ZUVIChartAxis.h"
#include "uilib/chart/engine3d/ZUVIChartDiagram3D.h"
#include "uilib/chart/model/ZUVIChartThemeColors.h"
#include "uilib/chart/model/ZUVIChartVisualObject.h"
#include "uilib/chart/engine3d/ZUVISurfaceChart3DImpl.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

IMPLEMENT_DYNCREATE(CZUVIChartSurfaceSeries, CZUVIChartSeries)

namespace
{
// Band corners closer than this in every coordinate are one corner.
constexpr double kSameCornerTolerance = 4.76837158203125e-07;
// The flattened surface stays just above the floor so that the floor never hides it.
constexpr double kLowestProjectionPlane = -.985;
// Number of theme entries GetSourceColors asks for in every mode that reads the theme, except the
// one that takes only the first entry.
constexpr int kThemePaletteSize = 5;
constexpr double kLevelShadeStep = .1;
constexpr double kBackShade = .25;

// A band edge lies on a triangle edge when both its ends are this close to that edge's line.
constexpr double kOnEdgeTolerance = 4.76837158203125e-07;

// The cross product's length is the area of the parallelogram on d and v, and dividing by the base
// length leaves its height. With a (0,0,0), b (2,0,0) and pt (1,3,0) the cross product is (0,0,6),
// and 6 / 2 gives 3. When a and b coincide there is no line, so the distance to that single point
// is returned.
double DistanceToLine(const CZUVIPoint& pt, const CZUVIPoint& a, const CZUVIPoint& b)
{
    const CZUVIPoint d(b.x - a.x, b.y - a.y, b.z - a.z), v(pt.x - a.x, pt.y - a.y, pt.z - a.z);
    const CZUVIPoint cross(d.y * v.z - d.z * v.y, d.z * v.x - d.x * v.z, d.x * v.y - d.y * v.x);
    const double length = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    return length > 0. ? std::sqrt(cross.x * cross.x + cross.y * cross.y + cross.z * cross.z) / length
                       : std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
}

// Tests against the endless line through a and b, not the segment. That is enough for band
// corners, which come from cutting the triangle and so do not lie beyond its edges.
BOOL LiesOnEdge(const CZUVIPoint& p, const CZUVIPoint& q, const CZUVIPoint& a, const CZUVIPoint& b)
{
    return DistanceToLine(p, a, b) < kOnEdgeTolerance && DistanceToLine(q, a, b) < kOnEdgeTolerance;
}

BOOL IsSameCorner(const CZUVIPoint& a, const CZUVIPoint& b)
{
    return std::abs(a.x - b.x) < kSameCornerTolerance && std::abs(a.y - b.y) < kSameCornerTolerance &&
           std::abs(a.z - b.z) < kSameCornerTolerance;
}

// The part of a convex polygon at or above (or at or below) a height.
std::vector<CZUVIPoint> CutAtHeight(const std::vector<CZUVIPoint>& polygon, double height, BOOL keepAbove)
{
    std::vector<CZUVIPoint> kept;
    const auto inside = [&](const CZUVIPoint& pt) { return keepAbove ? pt.y >= height : pt.y <= height; };
    for (size_t i = 0; i < polygon.size(); ++i)
    {
        // Adding the size before taking 1 keeps the unsigned index from wrapping at i = 0, where
        // the walk starts with the closing edge from the last corner to the first.
        const CZUVIPoint& from = polygon[(i + polygon.size() - 1) % polygon.size()];
        const CZUVIPoint& to = polygon[i];
        if (inside(from) != inside(to))
        {
            // The two ends lie on different sides of the height, so their y values differ and the
            // division is defined. From y 0 to y 2 with height .5, t is .25. The new corner takes
            // the height itself rather than an interpolated y, so the bands on both sides of a
            // boundary meet at exactly the same height.
            const double t = (height - from.y) / (to.y - from.y);
            kept.emplace_back(from.x + (to.x - from.x) * t, height, from.z + (to.z - from.z) * t);
        }
        // A corner exactly at the height is kept here and may also have been added just above as
        // the crossing point. AddBand removes such doubles.
        if (inside(to))
            kept.push_back(to);
    }
    return kept;
}

// The band a model height falls in, kept within the levels; 0 when the levels have no height.
int LevelOfHeight(double y, double firstLevel, double levelStep, int levelCount)
{
    if (!(levelStep != 0.) || !std::isfinite(levelStep))
        return 0;
    // Works for a negative step too, since both differences then change sign: y .1 with first
    // level .5 and step -.25 gives 1.6, which is band 1.
    const double band = std::floor((y - firstLevel) / levelStep);
    // Written as a negated comparison so that a NaN height also ends in band 0. The upper limit
    // below is tested on the double, before the cast, because a huge band number would not fit an
    // int.
    if (!(band > 0.))
        return 0;
    return band >= levelCount - 1 ? levelCount - 1 : int(band);
}

// Twice the area of the triangle in x and y, with a sign that tells which way a, b, c turn; z is
// ignored.
double SignedArea2(const CZUVIPoint& a, const CZUVIPoint& b, const CZUVIPoint& c)
{
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// Applies the shade step repeatedly, so each step works on the colour the last one left. With 0
// steps the colour comes back unchanged.
CZUVIColor ShadedColor(CZUVIColor color, int steps, BOOL darker)
{
    for (int i = 0; i < steps; ++i)
        darker ? color.MakeDarker(kLevelShadeStep) : color.MakeLighter(kLevelShadeStep);
    return color;
}
}  // namespace

BOOL ZUVISurfaceTriangle::Contains(const CZUVIPoint& pt) const
{
    // The point is inside when it lies on the same side of all three edges. Either sign is
    // accepted because a triangle seen from below turns the other way on the screen. For a
    // triangle seen edge-on the areas are also 0 for points further along its line, which is why
    // HitTest checks the bounds first.
    const double a = SignedArea2(screen[0], screen[1], pt);
    const double b = SignedArea2(screen[1], screen[2], pt);
    const double c = SignedArea2(screen[2], screen[0], pt);
    return (a >= 0. && b >= 0. && c >= 0.) || (a <= 0. && b <= 0. && c <= 0.);
}

CZUVIChartSurfaceSeries::CZUVIChartSurfaceSeries(CZUVIChartVisualObject* pChart)
    : CZUVIChartSeries(pChart, 25, TypeSimple)
{
}

int CZUVIChartSurfaceSeries::AddDataPoint(CZUVIChartDataPoint* pPoint)
{
    const int before = GetDataPointCount();
    // x is read before the base class takes the point, so nothing below has to touch pPoint after
    // it is handed over.
    const CZUVIChartValue x = pPoint != nullptr ? pPoint->GetValue(1) : CZUVIChartValue();
    const int index = CZUVIChartSeries::AddDataPoint(pPoint);
    if (index < 0 || x.IsEmpty())
        return index;
    // With x values 0, 1, 2, 0 the fourth point falls below the largest x, 2, while three points
    // are stored, so the row length becomes 3. An equal x does not start a row. Once the length is
    // known, by this test or by SetRowLength, later points leave it alone.
    if (m_nRowLength == -1 && before > 0 && x.GetValue() < m_dblLargestX)
        m_nRowLength = before;
    m_dblLargestX = std::max(m_dblLargestX, x.GetValue());
    return index;
}

int CZUVIChartSurfaceSeries::AddSurfacePoint(double value, double x, double z)
{
    auto* pPoint = new CZUVIChartDataPoint(CString(), CZUVIChartValue(value), CZUVIChartValue(x), CZUVIChartValue());
    // Slot 2 is where GetModelPoint looks for z; a point without it gets no place on the surface.
    pPoint->SetValue(2, CZUVIChartValue(z));
    return AddDataPoint(pPoint);
}

CZUVIBaseChartImpl* CZUVIChartSurfaceSeries::CreateChartImpl()
{
    // The series owns the implementation through m_pChartImpl and the caller only borrows the
    // pointer, so it must not delete it.
    m_pChartImpl = std::make_unique<CZUVISurfaceChart3DImpl>(m_pChart);
    return m_pChartImpl.get();
}

int CZUVIChartSurfaceSeries::GetLegendEntryCount() const
{
    return m_pChart != nullptr && m_pChart->m_bSurfaceLegend && m_pChart->GetCategory() == 25 ? m_nLevelCount : 1;
}

void CZUVIChartSurfaceSeries::SetLevelCount(int count)
{
    // At least one level must remain because the count divides the level range in several methods.
    // Clamping before the comparison means that a request beyond the maximum changes nothing when
    // the maximum is already set.
    count = std::clamp(count, 1, MaxLevelCount);
    if (count == m_nLevelCount)
        return;
    m_nLevelCount = count;
    // The flag is needed because UpdateLevelBrushes otherwise compares only source colours, and
    // these can stay the same while the count changes. The triangles need no flag: a new count
    // gives another list of level positions, which OnCalcScreenPoints notices.
    m_bBrushesStale = TRUE;
}

void CZUVIChartSurfaceSeries::SetColorMode(int mode)
{
    m_nColorMode = mode;
    // Two modes can share the same source colours, as the theme palette and the hues do, so
    // comparing colours alone would miss the change.
    m_bBrushesStale = TRUE;
}

void CZUVIChartSurfaceSeries::SetCustomColors(const std::vector<CZUVIColor>& colors)
{
    m_arCustomColors = colors;
    m_bBrushesStale = TRUE;
}

void CZUVIChartSurfaceSeries::SetOpacity(double opacity)
{
    // NaN would pass through std::clamp unchanged, as its comparisons are all false. Infinities
    // are ignored as well rather than clamped, and the former opacity stays.
    if (!std::isfinite(opacity))
        return;
    m_dblOpacity = std::clamp(opacity, 0., 1.);
    m_bBrushesStale = TRUE;
}

void CZUVIChartSurfaceSeries::SetLinesTranslucent(BOOL translucent)
{
    m_bLinesTranslucent = translucent;
    m_bBrushesStale = TRUE;
}

BOOL CZUVIChartSurfaceSeries::SetLevelLabelFormat(const CString& format)
{
    // GetLevelLabel hands this format to CString::Format with a single double, so a string with
    // other conversions would read arguments that were never passed. A refused format leaves the
    // former one in use.
    if (!IsSafeNumberFormat(format))
        return FALSE;
    m_strLevelLabelFormat = format;
    return TRUE;
}

void CZUVIChartSurfaceSeries::GetLevelRange(double& minimum, double& maximum) const
{
    const CZUVIChartAxis* pY = GetAxis(1);
    // Axis mode without a Y axis falls through to the range of the series' own values, the last
    // branch.
    if (m_nLevelRangeMode == LevelRangeAxis && pY != nullptr)
    {
        minimum = pY->GetMinDisplayedValue();
        maximum = pY->GetMaxDisplayedValue();
    }
    else if (m_nLevelRangeMode == LevelRangeCustom)
    {
        minimum = m_dblCustomMinimum;
        maximum = m_dblCustomMaximum;
    }
    else
    {
        const CZUVIChartValue low = GetMinValue(0), high = GetMaxValue(0);
        minimum = low.IsEmpty() ? 0. : low.GetValue();
        maximum = high.IsEmpty() ? 0. : high.GetValue();
    }
    // A range of 0 to 0 stands for no usable range; GetValueLevel then puts every point in level
    // 0.
    if (!std::isfinite(minimum) || !std::isfinite(maximum))
        minimum = maximum = 0.;
}

int CZUVIChartSurfaceSeries::GetValueLevel(int index) const
{
    const CZUVIChartValue value = GetDataPointValue(index, 0);
    double minimum = 0., maximum = 0.;
    GetLevelRange(minimum, maximum);
    if (value.IsEmpty() || !(maximum > minimum))
        return 0;
    // With a range of 0 to 80 and 16 levels, the value 42 gives 8.4 and so level 8. The maximum
    // itself gives 16 and is drawn back to 15, as are values above the range; values below it go
    // to level 0.
    const double level = std::floor((value.GetValue() - minimum) / (maximum - minimum) * m_nLevelCount);
    return level <= 0. ? 0 : level >= m_nLevelCount - 1 ? m_nLevelCount - 1 : int(level);
}

BOOL CZUVIChartSurfaceSeries::GetLevelLabel(int level, CString& text) const
{
    text.Empty();
    if (level < 0 || level >= m_nLevelCount)
        return FALSE;
    double minimum = 0., maximum = 0.;
    GetLevelRange(minimum, maximum);
    const double step = (maximum - minimum) / m_nLevelCount;
    // With a range of 0 to 8 and 16 levels the step is .5, so level 3 runs from 1.5 to 2. The
    // default format prints "1.5", or "1.5 - 2" with range labels.
    double low = minimum + level * step;
    double high = low + step;
    // Bounds that are only rounding noise against the step print as 0.
    const auto isNoise = [step](double bound)
    {
        // The tests for 0 come first because log10 of 0 is minus infinity.
        return bound != 0. && step != 0. &&
               std::abs(std::abs(std::log10(std::abs(bound))) - std::abs(std::log10(std::abs(step)))) > 2.;
    };
    if (std::abs(low) < 1. || std::abs(high) < 1.)
    {
        if (isNoise(low))
            low = 0.;
        if (isNoise(high))
            high = 0.;
    }
    CString lowText, highText;
    lowText.Format(m_strLevelLabelFormat, low);
    if (!m_bRangeLabels)
    {
        text = lowText;
        return TRUE;
    }
    highText.Format(m_strLevelLabelFormat, high);
    text = lowText + _T(" - ") + highText;
    return TRUE;
}

void CZUVIChartSurfaceSeries::SetLevelLegendRects(int level, const CZUVIRect& key, const CZUVIRect& label)
{
    if (level < 0 || level >= m_nLevelCount)
        return;
    // All three arrays are kept at the level count, so that one index serves key, label and text,
    // and entries beyond a lowered count are dropped.
    m_arLevelKeys.resize(size_t(m_nLevelCount));
    m_arLevelLabels.resize(size_t(m_nLevelCount));
    m_arLevelTexts.resize(size_t(m_nLevelCount));
    m_arLevelKeys[size_t(level)] = key;
    m_arLevelLabels[size_t(level)] = label;
    GetLevelLabel(level, m_arLevelTexts[size_t(level)]);
}

BOOL CZUVIChartSurfaceSeries::GetLevelLegendRects(int level, CZUVIRect& key, CZUVIRect& label) const
{
    // The bound is the size of the stored layout, not the present level count, so after a count
    // change the reader still gets the rects of the last layout.
    if (level < 0 || level >= int(m_arLevelKeys.size()))
        return FALSE;
    key = m_arLevelKeys[size_t(level)];
    label = m_arLevelLabels[size_t(level)];
    return TRUE;
}

BOOL CZUVIChartSurfaceSeries::GetLevelLegendText(int level, CString& text) const
{
    if (level < 0 || level >= int(m_arLevelTexts.size()))
        return FALSE;
    text = m_arLevelTexts[size_t(level)];
    return TRUE;
}

void CZUVIChartSurfaceSeries::GetSourceColors(std::vector<CZUVIColor>& fills, std::vector<CZUVIColor>& lines)
{
    fills.clear();
    lines.clear();
    // Custom mode with an empty list does not stop here but goes on to the theme palette.
    // Whichever path is taken, fills and lines grow together and keep equal lengths; both may stay
    // empty, and then no level brushes exist.
    if (m_nColorMode == ColorsCustom && !m_arCustomColors.empty())
    {
        for (CZUVIColor color : m_arCustomColors)
        {
            fills.push_back(color);
            color.MakeDarker(kLevelShadeStep);
            lines.push_back(color);
        }
        return;
    }
    if (m_pChart == nullptr)
        return;
    if (m_nColorMode == ColorsOwn)
    {
        ZUVISeriesColorRefs refs;
        // Both brushes are required, so that a fill is never stored without its line.
        if (m_pChart->GetSeriesColors(this, -1, refs) != nullptr && refs.Fill != nullptr && refs.Line != nullptr)
        {
            fills.push_back(refs.Fill->GetColor());
            lines.push_back(refs.Line->GetColor());
        }
        return;
    }
    const int count = m_nColorMode == ColorsThemeFirst ? 1 : kThemePaletteSize;
    for (int i = 0; i < count; ++i)
    {
        ZUVISeriesColorRefs refs;
        if (m_pChart->GetThemeSet().GetSeriesColors(refs, i, 0) < 0 || refs.Fill == nullptr || refs.Line == nullptr)
            continue;
        fills.push_back(refs.Fill->GetColor());
        lines.push_back(refs.Line->GetColor());
    }
}

void CZUVIChartSurfaceSeries::OverrideColors(ZUVISeriesColorRefs& refs, int index)
{
    // The negative index has to end the call before UpdateLevelBrushes. In own-colours mode that
    // method asks the chart for this series' colours with index -1, and a request coming back here
    // from there must not start the same round again.
    const CZUVIChartDataPoint* pPoint = index >= 0 ? GetDataPointAt(index) : nullptr;
    if (pPoint == nullptr)
        return;
    UpdateLevelBrushes();
    const int level = GetValueLevel(index);
    const ZUVIChartFormatSeries* pOwn = pPoint->GetOwnFormat();
    const auto take = [](CZUVIBrush*& ref, const CZUVIBrush* pOwnBrush, CZUVIBrush* pLevelBrush)
    {
        // Leaves the reference as it was when the point has a filled brush of its own, or when the
        // level has no brush to offer.
        if ((pOwnBrush == nullptr || pOwnBrush->IsEmpty()) && pLevelBrush != nullptr)
            ref = pLevelBrush;
    };
    take(refs.Fill, pOwn != nullptr ? &pOwn->m_element.m_brFill : nullptr, GetLevelFill(level, FALSE));
    take(refs.Line, pOwn != nullptr ? &pOwn->m_element.m_outline.m_brLine : nullptr, GetLevelLine(level, FALSE));
    take(refs.FillDarker, pOwn != nullptr ? &pOwn->m_element.m_brFillDarker : nullptr, GetLevelFill(level, TRUE));
}

void CZUVIChartSurfaceSeries::UpdateLevelBrushes()
{
    std::vector<CZUVIColor> fills, lines;
    GetSourceColors(fills, lines);
    // Theme colours can change without any setter of this series being called, so the source
    // colours are fetched and compared each time. The flag covers what the colours do not show:
    // level count, colour mode, opacity and line translucency.
    if (!m_bBrushesStale && fills == m_arBuiltFills && lines == m_arBuiltLines)
        return;
    BuildLevelBrushes(fills, lines);
    m_arBuiltFills = fills;
    m_arBuiltLines = lines;
    m_bBrushesStale = FALSE;
}

namespace
{
// The colour of level i of n from the source colours, by the colour mode.
CZUVIColor LevelColor(const std::vector<CZUVIColor>& colors, int mode, int i, int n, BOOL fill)
{
    if (mode == CZUVIChartSurfaceSeries::ColorsHues)
    {
        // Hue falls evenly from 1 at level 0 to 0 at level n - 1: with 16 levels, level 5 gets 10
        // / 15, about .67. The extra brush at i = n would come out negative, hence the clamp. With
        // one level the divisor would be 0, so the hue is simply 0.
        const double hue = n > 1 ? std::clamp(double(n - i - 1) / (n - 1), 0., 1.) : 0.;
        return CZUVIColor(CZUVIDrawManager::HSLToRGB(hue, fill ? .5 : .4, .75));
    }
    if (mode == CZUVIChartSurfaceSeries::ColorsThemeFirst || mode == CZUVIChartSurfaceSeries::ColorsOwn)
    {
        if (n <= 1)
            return colors.front();
        double hue = 0., saturation = 0., lightness = 0.;
        CZUVIDrawManager::RGBToHSL(colors.front(), &hue, &saturation, &lightness);
        // Only lightness varies, while hue and saturation stay those of the single source colour.
        // With 16 levels it is .05 at i = 0, .475 at 8 and .9 at 16. The product with .85 is
        // formed first, so the division by n is not an integer one.
        lightness = .05 + .85 * i / n;
        CZUVIColor color(CZUVIDrawManager::HSLToRGB(hue, fill ? lightness : lightness / 2., saturation));
        color.MakeLighter(kLevelShadeStep);
        return color;
    }
    const int c = int(colors.size());
    // With enough colours each level takes its own. The index is limited because i also reaches n,
    // which would lie past the end when there are exactly n colours.
    if (c >= n)
        return colors[size_t(std::min(i, c - 1))];
    // Levels share a colour in runs, darker at the start of a run and lighter at its end.
    const int k = n / c;
    // There are fewer colours than levels here, so k is at least 1. With 16 levels and 5 colours k
    // is 3: levels 0, 1 and 2 take the first colour one step darker, plain and one step lighter.
    // The last colour also takes the levels left over, so levels 12 to 15 use it with a run of 4.
    const int q = std::min(c - 1, i / k);
    const int run = q == c - 1 && n - k * q >= k ? n - k * q : k;
    const int r = i % run;
    if (r < run / 2)
        return ShadedColor(colors[size_t(q)], run / 2 - r, TRUE);
    if (run / 2 < r && r < run)
        return ShadedColor(colors[size_t(q)], run - r, FALSE);
    return colors[size_t(q)];
}
}  // namespace

void CZUVIChartSurfaceSeries::BuildLevelBrushes(const std::vector<CZUVIColor>& fills,
                                                const std::vector<CZUVIColor>& lines)
{
    m_arFill.clear();
    m_arLine.clear();
    m_arFillShade.clear();
    m_arLineShade.clear();
    // The arrays are already cleared, so without colours the brush getters return null instead of
    // outdated brushes.
    if (fills.empty() || lines.empty())
        return;
    const int n = m_nLevelCount;
    const int mode = m_nColorMode == ColorsCustom && m_arCustomColors.empty() ? ColorsThemePalette : m_nColorMode;
    for (int i = 0; i <= n; ++i)
    {
        m_arFill.emplace_back(LevelColor(fills, mode, i, n, TRUE), m_dblOpacity);
        m_arLine.emplace_back(LevelColor(lines, mode, i, n, FALSE), m_bLinesTranslucent ? m_dblOpacity : 1.);
        // The shade starts as a copy of the finished brush, so it carries the same opacity before
        // it is darkened.
        m_arFillShade.push_back(m_arFill.back());
        m_arFillShade.back().MakeDarker(kBackShade);
        m_arLineShade.push_back(m_arLine.back());
        m_arLineShade.back().MakeDarker(kBackShade);
    }
}

// The pointer leads into a vector that BuildLevelBrushes clears, so it must not be kept beyond the
// next brush update.
CZUVIBrush* CZUVIChartSurfaceSeries::GetLevelFill(int level, BOOL shade)
{
    std::vector<CZUVIBrush>& brushes = shade ? m_arFillShade : m_arFill;
    return level >= 0 && level < int(brushes.size()) ? &brushes[size_t(level)] : nullptr;
}

CZUVIBrush* CZUVIChartSurfaceSeries::GetLevelLine(int level, BOOL shade)
{
    std::vector<CZUVIBrush>& brushes = shade ? m_arLineShade : m_arLine;
    return level >= 0 && level < int(brushes.size()) ? &brushes[size_t(level)] : nullptr;
}

BOOL CZUVIChartSurfaceSeries::GetModelPoint(int index, CZUVIPoint& model) const
{
    // The axes are used below without a null test; OnCalcScreenPoints makes sure all three exist
    // before it calls this.
    const CZUVIChartAxis* pX = GetAxis(0);
    const CZUVIChartAxis* pY = GetAxis(1);
    const CZUVIChartAxis* pZ = GetAxis(2);
    const CZUVIChartValue value = GetDataPointValue(index, 0);
    const CZUVIChartValue x = GetDataPointValue(index, 1);
    const CZUVIChartValue z = GetDataPointValue(index, 2);
    // A point without its three values has no place on the surface.
    if (value.IsEmpty() || x.IsEmpty() || z.IsEmpty())
        return FALSE;
    model = CZUVIPoint(pX->PointFromValue(x.GetValue()), pY->PointFromValue(value.GetValue()),
                       pZ->PointFromValue(z.GetValue()));
    return TRUE;
}

void CZUVIChartSurfaceSeries::OnCalcScreenPoints(CZUVIGraphicsManager*, const CZUVIRect&)
{
    const CZUVIChartAxis* pY = GetAxis(1);
    const CZUVIChartDiagram3D* pDiagram =
        m_pChart != nullptr && m_pChart->IsChart3D() ? m_pChart->GetDiagram3D() : nullptr;
    if (pDiagram == nullptr || GetAxis(0) == nullptr || pY == nullptr || GetAxis(2) == nullptr)
    {
        // Dropping the level positions also forces a full rebuild later, because a new list always
        // holds at least two entries and so differs from the empty one.
        m_arTriangles.clear();
        m_arLevelPositions.clear();
        m_arModel.clear();
        return;
    }
    const int count = GetDataPointCount();
    std::vector<CZUVIPoint> model(static_cast<size_t>(count));
    std::vector<BOOL> placed(size_t(count), FALSE);
    for (int i = 0; i < count; ++i)
    {
        placed[size_t(i)] = GetModelPoint(i, model[size_t(i)]);
        RemoveDataPointScreenPoints(i);
        // A point without a position still gets an entry, a default one, which replaces whatever
        // an earlier layout left for it.
        SetDataPointScreenPoint(i, 0, placed[size_t(i)] ? pDiagram->ProjectPoint(model[size_t(i)]) : CZUVIPoint());
    }
    double minimum = 0., maximum = 0.;
    GetLevelRange(minimum, maximum);
    const double step = (maximum - minimum) / m_nLevelCount;
    std::vector<double> levels;
    // The n levels have n + 1 boundaries, hence <=. A range of 0 to 80 with 16 levels gives 17
    // positions, 5 apart in value, each converted to a model height by the Y axis.
    for (int i = 0; i <= m_nLevelCount; ++i)
        levels.push_back(pY->PointFromValue(minimum + i * step));
    m_dblProjectionPlane = std::clamp(pY->PointFromValue(m_dblBaseValue), kLowestProjectionPlane, 1.);
    UpdateLevelBrushes();
    // A turned or moved view keeps the cut triangles: only their screen points change.
    if (model != m_arModel || placed != m_arPlaced || levels != m_arLevelPositions ||
        m_nRowLength != m_nBuiltRowLength || m_bBanded != m_bBuiltBanded)
    {
        // The swaps come after the comparison, which needs the old state, and before
        // BuildTriangles, which reads the new state from these members.
        m_arModel.swap(model);
        m_arPlaced.swap(placed);
        m_arLevelPositions.swap(levels);
        m_nBuiltRowLength = m_nRowLength;
        m_bBuiltBanded = m_bBanded;
        m_arTriangles.clear();
        BuildTriangles((m_arLevelPositions.back() - m_arLevelPositions.front()) / m_nLevelCount);
    }
    for (ZUVISurfaceTriangle& triangle : m_arTriangles)
    {
        // Projection runs on every call, so flattening and the height of its plane need no place
        // in the comparison above: they affect only the projected points, not the cut triangles.
        if (!triangle.hidden)
            ProjectTriangle(triangle);
    }
}

void CZUVIChartSurfaceSeries::BuildTriangles(double levelStep)
{
    const int count = GetDataPointCount();
    const int rowLength = m_nRowLength;
    // Integer division leaves out an unfinished last row: 11 points in rows of 4 make 2 rows, 6
    // triangles and 3 unused points. An unknown row length, or one of 1, gives no cells.
    const int rows = rowLength > 1 ? count / rowLength : 0;
    if (rows < 2)
        return;
    // The caller has emptied the array, so every element starts fresh. That matters because hidden
    // is only ever set and bands only ever appended below.
    m_arTriangles.resize(size_t(2) * size_t(rowLength - 1) * size_t(rows - 1));
    size_t next = 0;
    for (int m = 0; m + 1 < rows; ++m)
    {
        for (int n = 0; n + 1 < rowLength; ++n)
        {
            // In rows of 4, the cell at m = 1, n = 2 has corners 6, 7, 10 and 11.
            const int k00 = m * rowLength + n, k01 = k00 + 1, k10 = k00 + rowLength, k11 = k10 + 1;
            // This order is relied on elsewhere. Both triangles turn the same way, which the
            // facing test in ProjectTriangle needs, AddBand finds the diagonal by edge number, and
            // HitTest repeats the table to turn a corner back into a point index.
            const int corners[2][3] = {{k00, k11, k10}, {k00, k01, k11}};
            int firstLevel = -1;
            for (int t = 0; t < 2; ++t)
            {
                ZUVISurfaceTriangle& triangle = m_arTriangles[next++];
                triangle.cell = k00;
                triangle.firstOfCell = t == 0;
                for (int v = 0; v < 3; ++v)
                {
                    const size_t corner = size_t(corners[t][v]);
                    triangle.model[v] = m_arModel[corner];
                    triangle.hidden |= !m_arPlaced[corner];
                }
                // A hidden triangle keeps its slot but has no bands. Its screen fields are not
                // filled either, so readers must test hidden first.
                if (triangle.hidden)
                    continue;
                BuildTriangle(triangle, levelStep, m_bBanded ? -1 : firstLevel);
                if (t == 0 && !triangle.bands.empty())
                    firstLevel = triangle.bands.front().level;
            }
        }
    }
}

void CZUVIChartSurfaceSeries::BuildTriangle(ZUVISurfaceTriangle& triangle, double levelStep, int forcedLevel)
{
    const double firstLevel = m_arLevelPositions.front();
    const auto levelOf = [&](double y) { return LevelOfHeight(y, firstLevel, levelStep, m_nLevelCount); };
    const double low = std::min({triangle.model[0].y, triangle.model[1].y, triangle.model[2].y});
    const double high = std::max({triangle.model[0].y, triangle.model[1].y, triangle.model[2].y});
    int first = forcedLevel >= 0 ? forcedLevel : levelOf(m_bBanded ? low : triangle.model[0].y);
    int last = forcedLevel >= 0 || !m_bBanded ? first : levelOf(high);
    // With a falling step the lowest height has the highest level number, so the two ends arrive
    // in reverse.
    if (first > last)
        std::swap(first, last);
    if (first == last)
    {
        // The extreme bounds tell AddBand not to cut, so the whole triangle becomes one band.
        AddBand(triangle, first, -DBL_MAX, DBL_MAX);
        return;
    }
    // The lowest band takes all below its upper bound and the highest all above its lower one,
    // so that heights outside the levels still belong to a band.
    const BOOL rising = levelStep > 0.;
    for (int level = first; level <= last; ++level)
    {
        // With first level -1 and step .25, heights from -.9 to -.3 span levels 0 to 2. The bands
        // are then everything up to -.75, from -.75 to -.5, and everything from -.5 up.
        const double a = firstLevel + level * levelStep, b = a + levelStep;
        const double bandLow = level == (rising ? first : last) ? -DBL_MAX : std::min(a, b);
        const double bandHigh = level == (rising ? last : first) ? DBL_MAX : std::max(a, b);
        AddBand(triangle, level, bandLow, bandHigh);
    }
}

void CZUVIChartSurfaceSeries::ProjectTriangle(ZUVISurfaceTriangle& triangle) const
{
    const CZUVIChartDiagram3D* pDiagram = m_pChart->GetDiagram3D();
    // The point is taken by value, so flattening moves only the copy. The model points keep their
    // heights and the surface can be shown unflattened again without a new cut.
    const auto project = [&](CZUVIPoint shown)
    {
        if (m_bProjection)
            shown.y = m_dblProjectionPlane;
        return pDiagram->ProjectPoint(shown);
    };
    for (ZUVISurfaceBand& band : triangle.bands)
    {
        // Corners keep their order and number, so the edge bits found in model space also fit the
        // screen polygon.
        band.polygon.resize(band.model.size());
        std::transform(band.model.begin(), band.model.end(), band.polygon.begin(), project);
    }
    for (int v = 0; v < 3; ++v)
        triangle.screen[v] = project(triangle.model[v]);
    const CZUVIPoint* s = triangle.screen;
    triangle.minX = std::min({s[0].x, s[1].x, s[2].x});
    triangle.maxX = std::max({s[0].x, s[1].x, s[2].x});
    triangle.minY = std::min({s[0].y, s[1].y, s[2].y});
    triangle.maxY = std::max({s[0].y, s[1].y, s[2].y});
    triangle.minDepth = std::min({s[0].z, s[1].z, s[2].z});
    triangle.maxDepth = std::max({s[0].z, s[1].z, s[2].z});
    // On the screen y grows downwards: a triangle whose corners turn the other way than the grid
    // seen from above shows its underside.
    triangle.backFacing = SignedArea2(s[0], s[1], s[2]) > 2.220446049250313e-16;
    const CZUVIPoint u(s[1].x - s[0].x, s[1].y - s[0].y, s[1].z - s[0].z);
    const CZUVIPoint w(s[2].x - s[0].x, s[2].y - s[0].y, s[2].z - s[0].z);
    CZUVIPoint normal(u.y * w.z - u.z * w.y, u.z * w.x - u.x * w.z, u.x * w.y - u.y * w.x);
    const double length = std::sqrt(normal.x * normal.x + normal.y * normal.y + normal.z * normal.z);
    triangle.normal = CZUVIPoint(0., 0., 1.);
    if (length > 0.)
    {
        // Depth grows away from the viewer, so a normal with positive z points away and is
        // reversed. Corners that fall on one line give a zero-length normal; the default set above
        // then stays and nothing is divided by 0.
        const double toViewer = normal.z > 0. ? -1. : 1.;
        triangle.normal =
            CZUVIPoint(normal.x / length * toViewer, normal.y / length * toViewer, normal.z / length * toViewer);
    }
}

void CZUVIChartSurfaceSeries::AddBand(ZUVISurfaceTriangle& triangle, int level, double low, double high) const
{
    std::vector<CZUVIPoint> polygon(triangle.model, triangle.model + 3);
    if (low > -DBL_MAX)
        polygon = CutAtHeight(polygon, low, TRUE);
    if (high < DBL_MAX)
        polygon = CutAtHeight(polygon, high, FALSE);
    ZUVISurfaceBand band;
    band.level = level;
    for (const CZUVIPoint& pt : polygon)
    {
        // Doubled corners arise where a triangle corner sits exactly on a boundary. Left in, they
        // would add edges of no length and could make a sliver pass the corner count below.
        if (std::none_of(band.model.begin(), band.model.end(),
                         [&pt](const CZUVIPoint& kept) { return IsSameCorner(kept, pt); }))
            band.model.push_back(pt);
    }
    // A band that only touches the triangle in a point or a line has no area. This happens, for
    // example, when the highest corner lies exactly on a boundary and so counts for the next
    // level.
    if (band.model.size() < 3)
        return;
    // The cell's diagonal is the first triangle's edge 0-1 and the second's edge 2-0.
    const int diagonal = triangle.firstOfCell ? 0 : 2;
    const size_t count = band.model.size();
    for (size_t i = 0; i < count; ++i)
    {
        const CZUVIPoint& p = band.model[i];
        const CZUVIPoint& q = band.model[(i + 1) % count];
        unsigned char kind = ZUVISurfaceBand::EdgeInside;
        for (int edge = 0; edge < 3; ++edge)
        {
            // All three edges are tested and the bits combined, since a short band edge near a
            // triangle corner can be close to two lines at once. A cut along a level boundary
            // inside the triangle matches none and stays EdgeInside.
            if (LiesOnEdge(p, q, triangle.model[edge], triangle.model[(edge + 1) % 3]))
                kind |= edge == diagonal ? ZUVISurfaceBand::EdgeOnDiagonal : ZUVISurfaceBand::EdgeOnCell;
        }
        band.edges.push_back(kind);
    }
    triangle.bands.push_back(std::move(band));
}

BOOL CZUVIChartSurfaceSeries::HitTest(const CZUVIPoint& point, ZUVIChartHitInfo& hit)
{
    if (m_pChart == nullptr || !IsVisible() || m_arTriangles.empty())
        return FALSE;
    const ZUVISurfaceTriangle* pNearest = nullptr;
    for (const ZUVISurfaceTriangle& triangle : m_arTriangles)
    {
        if (triangle.hidden || point.x < triangle.minX || point.x > triangle.maxX || point.y < triangle.minY ||
            point.y > triangle.maxY || !triangle.Contains(point))
            continue;
        // Triangles are compared by their nearest corner's depth; at equal depth the earlier one
        // in grid order is kept.
        if (pNearest == nullptr || triangle.minDepth < pNearest->minDepth)
            pNearest = &triangle;
    }
    if (pNearest == nullptr)
        return FALSE;
    int index = pNearest->cell;
    if (m_dblSnapRadius > 0. && m_nRowLength > 0)
    {
        // The corners in the order the triangle holds them.
        const int k00 = pNearest->cell, k01 = k00 + 1, k10 = k00 + m_nRowLength, k11 = k10 + 1;
        const int corners[3] = {k00, pNearest->firstOfCell ? k11 : k01, pNearest->firstOfCell ? k10 : k11};
        // Distances stay squared, which avoids a root. With a radius of 5, a corner 3 across and 4
        // down gives 25 and still counts. The limit shrinks with each corner found, and of two
        // equally near corners the later wins.
        double best = m_dblSnapRadius * m_dblSnapRadius;
        index = -1;
        for (int v = 0; v < 3; ++v)
        {
            const CZUVIPoint& corner = pNearest->screen[v];
            const double distance =
                (corner.x - point.x) * (corner.x - point.x) + (corner.y - point.y) * (corner.y - point.y);
            if (distance <= best)
            {
                best = distance;
                index = corners[v];
            }
        }
        // Only the nearest triangle's corners are tried. When none is within the radius the test
        // fails, even if a triangle behind it has one in reach.
        if (index < 0)
            return FALSE;
    }
    hit.m_nHitType = ZUVIChartHitInfo::HitDataPoint;
    hit.m_nIndex2 = index;
    // The triangle's position in the array GetTriangles returns, meaningful only until the
    // triangles are built again.
    hit.m_nExtra = int(pNearest - m_arTriangles.data());
    return TRUE;
}
