// Polar and ternary charts: the polar axes' circle, angles and radii, the ternary triangle and its
// component mapping, the two series kinds with their labels and tooltips, and their pixels drawn
// through GDI and GDI+ with hit tests.
#include "tests/uilib/chart/ChartTestSupport.h"

#include "tests/uilib/drawing/TestDib.h"
#include "uilib/chart/axes/ZUVIChartAxisPolar.h"
#include "uilib/chart/series/ZUVIChartSeriesKinds.h"
#include "uilib/chart/axes/ZUVIChartTernaryAxis.h"
#include "uilib/chart/renderers/ZUVIPolarChartImpl.h"
#include "uilib/graphics/managers/ZUVIGraphicsManager.h"

#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <tuple>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace
{
using charttest::CMeasuredChart;
using charttest::ShowPlotOnly;

// The height of an equilateral triangle over its side, about .866.
constexpr double kSin60 = std::numbers::sqrt3 / 2.;
// Radians in one degree, for the axis calls that take radians.
constexpr double kDegree = std::numbers::pi / 180.;

// The cast gives null for another kind of axis and is dereferenced here, so the chart must still
// hold its standard axis 7. StandardAxesHoldThePolarAndTernaryKinds checks those kinds.
CZUVIChartAxisPolarX& AngleAxis(CZUVIChartVisualObject& chart)
{
    return *DYNAMIC_DOWNCAST(CZUVIChartAxisPolarX, chart.GetChartAxis(7));
}

CZUVIChartAxisPolarY& RadiusAxis(CZUVIChartVisualObject& chart)
{
    return *DYNAMIC_DOWNCAST(CZUVIChartAxisPolarY, chart.GetChartAxis(6));
}

// Takes the ids 8, 9 and 10, which are the A, B and C axes; another id has no ternary axis to
// return.
CZUVIChartTernaryAxis& TernaryAxis(CZUVIChartVisualObject& chart, int id)
{
    return *DYNAMIC_DOWNCAST(CZUVIChartTernaryAxis, chart.GetChartAxis(id));
}

// Draws the chart into the DIB through a manager of the kind.
void Draw(CZUVIChartVisualObject& chart, int kind, TestDib& dib)
{
    // A failed ASSERT leaves only this helper and the calling test runs on. Drawing also lays the
    // chart out, so the tests read centres, radii and screen points after this call.
    ASSERT_TRUE(charttest::DrawInto(chart, dib, kind, 0x000000));
}

// The chart is given type 16 before a series of that type is created and added. The caller keeps
// using the pointer after AddSeries but does not delete it.
CZUVIChartPolarSeries* AddPolar(CZUVIChartVisualObject& chart)
{
    chart.SetChartType(16, 1, FALSE);
    auto* pSeries = DYNAMIC_DOWNCAST(CZUVIChartPolarSeries, chart.CreateSeries(16, 1));
    chart.AddSeries(pSeries);
    return pSeries;
}

// The ternary counterpart of AddPolar, with type 20. Its points hold A, B and C in the value slots
// 0, 3 and 4, which the tests below use as component numbers.
CZUVIChartTernarySeries* AddTernary(CZUVIChartVisualObject& chart)
{
    chart.SetChartType(20, 1, FALSE);
    auto* pSeries = DYNAMIC_DOWNCAST(CZUVIChartTernarySeries, chart.CreateSeries(20, 1));
    chart.AddSeries(pSeries);
    return pSeries;
}

// Compares x and y separately with the limit included, so the accepted area is a square and not a
// circle.
BOOL NearPoint(const CZUVIPoint& a, const CZUVIPoint& b, double tolerance = 1e-6)
{
    return std::abs(a.x - b.x) <= tolerance && std::abs(a.y - b.y) <= tolerance;
}

// A chart that records the angle labels it draws: their values and rects.
class CAngleLabelChart : public CMeasuredChart
{
public:
    // Notes the label and then hands it on, so drawing is unchanged. Only axis 7 is recorded,
    // because radius labels would spoil the steps the tests take between neighbours. Labels that
    // were thinned out do not get here and are missing from the list.
    void OnDrawAxisLabel(CZUVIGraphicsManager* pGM, double value, const CString& text, CZUVIChartAxis* pAxis,
                         const CZUVIRect& label, const CZUVIRect& labels, const CZUVIRect& plot) override
    {
        if (pAxis->GetAxisId() == 7)
            m_labels.push_back({value, label});
        CMeasuredChart::OnDrawAxisLabel(pGM, value, text, pAxis, label, labels, plot);
    }
    std::vector<std::pair<double, CZUVIRect>> m_labels;
};

// A polar chart of points every 30 degrees in a square plot of the side, its angle axis set up,
// drawn.
void DrawHourlyPolar(CAngleLabelChart& chart, double side, const std::function<void(CZUVIChartAxisPolarX&)>& setUp = {})
{
    ShowPlotOnly(chart, CZUVIRect(0., 0., side, side));
    CZUVIChartPolarSeries* pSeries = AddPolar(chart);
    // The settings have to be in place before Draw, because that is when the labels are chosen.
    if (setUp)
        setUp(AngleAxis(chart));
    // Twelve points: hour 0 gives 0 degrees, hour 2 gives 30, and hour 22 ends at 330 with radius
    // 52.
    for (int hour = 0; hour < 24; hour += 2)
        pSeries->AddDataPoint(30. + hour, hour * 15.);
    // Ten rows are enough, since the tests read the recorded label rectangles and no pixels.
    TestDib dib(int(side), 10);
    Draw(chart, CZUVIGraphicsManager::kGDI, dib);
}
}  // namespace

TEST(ChartPolar, StandardAxesHoldThePolarAndTernaryKinds)
{
    CZUVIChartVisualObject chart;
    EXPECT_EQ(nullptr, chart.GetChartAxis(5));
    EXPECT_TRUE(chart.GetChartAxis(6)->IsKindOf(RUNTIME_CLASS(CZUVIChartAxisPolarY)));
    EXPECT_TRUE(chart.GetChartAxis(7)->IsKindOf(RUNTIME_CLASS(CZUVIChartAxisPolarX)));
    for (const int id : {8, 9, 10})
        EXPECT_TRUE(chart.GetChartAxis(id)->IsKindOf(RUNTIME_CLASS(CZUVIChartTernaryAxis))) << id;
    // Slot 5 is empty, yet the next id is 11: new axes go after the standard ones and do not fill
    // the gap.
    EXPECT_EQ(11, chart.GetFreeAxisId());
    // Radius and angle axis point at each other; either one finds the centre or the angles through
    // this link.
    EXPECT_EQ(chart.GetChartAxis(7), chart.GetChartAxis(6)->GetPerpendicularAxis());
    EXPECT_EQ(chart.GetChartAxis(6), chart.GetChartAxis(7)->GetPerpendicularAxis());
    EXPECT_EQ(_T("A Component"), chart.GetChartAxis(8)->m_strTitle);
    EXPECT_EQ(chart.GetChartAxis(10), chart.GetChartAxis(9)->GetPerpendicularAxis());
}

// Angles grow clockwise from the start position, counter-clockwise on a reversed axis; the angle
// axis reads a point's angle back.
TEST(ChartPolar, AnglesRunClockwiseFromTheStartPosition)
{
    CZUVIChartVisualObject chart;
    CZUVIChartPolarSeries* pSeries = AddPolar(chart);
    // The explicit angle is what makes this a value axis. Points added without one, as in the next
    // test, make it a category axis.
    pSeries->AddDataPoint(1., 0.);
    CZUVIChartAxisPolarX& angle = AngleAxis(chart);
    angle.CalcDataRange();
    ASSERT_TRUE(angle.IsValueAxis());
    const CZUVIPoint centre(200., 150.);
    // Start positions 0, 1, 2 and 3 are right, top, left and bottom. Pixel y grows downwards, so
    // 135 degrees clockwise from the top is (200 + 70.71, 150 + 70.71).
    const struct
    {
        int start;
        BOOL reversed;
        double degrees;
        CZUVIPoint expected;
    } cases[] = {
        {1, FALSE, 0., {200., 50.}},
        {1, FALSE, 90., {300., 150.}},
        {1, FALSE, 135., {270.71, 220.71}},
        {0, FALSE, 0., {300., 150.}},
        {0, FALSE, 90., {200., 250.}},
        {2, FALSE, 0., {100., 150.}},
        {3, FALSE, 0., {200., 250.}},
        {1, TRUE, 90., {100., 150.}},
        {3, TRUE, 270., {100., 150.}},
        // At the start itself the angle's rounding may fall on either side of 0: never 360.
        {0, TRUE, 0., {300., 150.}},
        {1, TRUE, 0., {200., 50.}},
        {3, TRUE, 0., {200., 250.}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "start " << c.start << " reversed " << c.reversed << " at " << c.degrees);
        angle.m_nStartPosition = c.start;
        angle.SetReversed(c.reversed);
        // PointOnCircle takes the centre in this variable and overwrites it with the result, so it
        // is set anew for every case.
        CZUVIPoint pt = centre;
        angle.PointOnCircle(pt, 100., 100., c.degrees * kDegree);
        EXPECT_TRUE(NearPoint(c.expected, pt, .01)) << pt.x << ", " << pt.y;
        // The centre is read from the radius axis, which starts there.
        RadiusAxis(chart).SetEndPoints(centre, CZUVIPoint(200., 50.));
        EXPECT_NEAR(c.degrees, angle.ValueFromPoint(pt), 1e-9);
    }
    // The last case above left the axis reversed, which would turn the label angles round.
    angle.SetReversed(FALSE);
    const struct
    {
        int start;
        double degrees, labelAngle;
    } labels[] = {{0, 30., -30.}, {1, 30., 60.}, {2, 30., 150.}, {3, 30., -120.}};
    // Label angles run counter-clockwise from the right. Start positions 0 to 3 stand at 0, 90,
    // 180 and 270 there, and 30 degrees clockwise is taken off: -30, 60, 150, and 240 written as
    // -120.
    for (const auto& l : labels)
    {
        angle.m_nStartPosition = l.start;
        EXPECT_DOUBLE_EQ(l.labelAngle, angle.GetLabelAngle(l.degrees)) << l.start;
    }
}

TEST(ChartPolar, CategoryAnglesShareTheCircleEvenly)
{
    CZUVIChartVisualObject chart;
    CZUVIChartPolarSeries* pSeries = AddPolar(chart);
    for (int i = 0; i < 8; ++i)
        pSeries->AddDataPoint(5.);
    CZUVIChartAxisPolarX& angle = AngleAxis(chart);
    // The range has to come first, because it is the data that decides between categories and
    // values, and the units pass builds on that.
    angle.CalcDataRange();
    angle.CalcMajorMinorUnits(nullptr);
    ASSERT_FALSE(angle.IsValueAxis());
    EXPECT_TRUE(angle.IsDataBetweenTickMarks());
    // Eight points get 360 / 8 = 45 degrees each, so category 3 stands at 135.
    EXPECT_DOUBLE_EQ(135., angle.GetCategoryAngle(3));
    EXPECT_DOUBLE_EQ(7., angle.GetMaxDisplayedValue()) << "range 0 .. n - 1";
    // The angle axis takes its centre from the radius axis, which has not been laid out in this
    // test and is therefore placed by hand.
    RadiusAxis(chart).SetEndPoints(CZUVIPoint(200., 150.), CZUVIPoint(200., 50.));
    CZUVIPoint pt(200., 150.);
    angle.PointOnCircle(pt, 50., 50., 45. * kDegree);
    EXPECT_DOUBLE_EQ(1., angle.ValueFromPoint(pt)) << "45 degrees clockwise is category 1";
}

// The radius axis runs from the plot's centre up to the circle, less the room of the labels
// (here the radius axis' own 8 pixels of ticks and gap and a 2-pixel margin); an odd polygon grid
// grows the circle and moves its centre away from its corner.
TEST(ChartPolar, RadiusAxisSpansTheCircleLessItsLabelRoom)
{
    // Half the plot height is 150, and 8 + 2 pixels of room leave 140. A pentagon with a corner at
    // the top is 2 x R x cos 18 wide, so filling 300 pixels allows R = 157.72: the length becomes
    // 147.72 and the centre moves down to 157.72. A hexagon has corners at the top and the bottom,
    // so it gains nothing over the circle.
    const struct
    {
        BOOL circular;
        int sides;
        double length, centreY;
    } cases[] = {
        {TRUE, 5, 140., 150.},
        {FALSE, 5, 150. / std::cos(18. * kDegree) - 10., 150. + 150. / std::cos(18. * kDegree) - 150.},
        {FALSE, 6, 140., 150.},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "circular " << c.circular << ", " << c.sides << " sides");
        CZUVIChartVisualObject chart;
        CZUVIChartPolarSeries* pSeries = AddPolar(chart);
        for (int i = 0; i < c.sides; ++i)
            pSeries->AddDataPoint(5.);
        CZUVIChartAxisPolarX& angle = AngleAxis(chart);
        // Label position 0 leaves just the 8 + 2 pixels that the expected lengths count on.
        angle.m_nLabelPosition = 0;
        // The angle axis is measured before the radius axis is laid out, because the number of
        // categories gives the polygon its sides.
        angle.CalcDataRange();
        angle.CalcMajorMinorUnits(nullptr);
        CZUVIChartAxisPolarY& radius = RadiusAxis(chart);
        radius.m_bCircularGrid = c.circular;
        radius.CalcAxisRect(CZUVIRect(0., 0., 400., 300.));
        EXPECT_TRUE(radius.IsVertical());
        EXPECT_NEAR(c.length, radius.GetAxisSize(), 1e-9);
        EXPECT_TRUE(NearPoint(CZUVIPoint(200., c.centreY), radius.GetStartPoint(), 1e-9));
        CZUVIPoint centre;
        // The angle axis has no geometry of its own here: its centre and radius come from the
        // radius axis, and its length is the circumference, 2 x pi x 140 = 879.6 for the circle.
        EXPECT_NEAR(c.length, angle.GetPolarCenter(centre), 1e-9);
        EXPECT_NEAR(2. * std::numbers::pi * c.length, angle.GetAxisLength(), 1e-9);
        EXPECT_EQ(CZUVIRect(200. - c.length, c.centreY - c.length, 200. + c.length, c.centreY + c.length),
                  radius.GetBoundingRect());
    }
}

TEST(ChartPolar, AngleUnitIsHeldToADegreeAndATurnAndNothingZooms)
{
    CZUVIChartVisualObject chart;
    CZUVIChartPolarSeries* pSeries = AddPolar(chart);
    pSeries->AddDataPoint(1., 30.);
    CZUVIChartAxisPolarX& angle = AngleAxis(chart);
    const struct
    {
        double unit, stored;
    } cases[] = {{500., 360.}, {.5, 1.}, {45., 45.}};
    for (const auto& c : cases)
    {
        // A unit outside 1..360 is still accepted and moved to the nearer limit, so TRUE does not
        // mean it was stored unchanged.
        EXPECT_TRUE(angle.SetFixedMajorUnit(c.unit, TRUE));
        angle.CalcMajorMinorUnits(nullptr);
        EXPECT_DOUBLE_EQ(c.stored, angle.GetMajorUnit()) << c.unit << " survives the units pass";
    }
    // Infinity is refused outright and not cut down to 360.
    EXPECT_FALSE(angle.SetFixedMajorUnit(std::numeric_limits<double>::infinity(), TRUE));
    // FALSE gives the unit back to the axis, which then uses its own 15 degrees; the 0 is not held
    // to the lower limit.
    EXPECT_TRUE(angle.SetFixedMajorUnit(0., FALSE));
    EXPECT_DOUBLE_EQ(15., angle.GetMajorUnit());
    // Both axes show the whole circle at all times, so neither has a part to zoom or scroll to.
    for (CZUVIChartAxis* pAxis : {chart.GetChartAxis(6), chart.GetChartAxis(7)})
    {
        EXPECT_FALSE(pAxis->Zoom(1, CZUVIPoint(10., 10.)));
        EXPECT_FALSE(pAxis->Scroll(1., TRUE));
        EXPECT_FALSE(pAxis->IsZoomEnabled());
    }
}

// A polar line with X values 0, 90, 180, 270 at one radius: a closed diamond round the centre,
// top, right, bottom, left; the axes read the radius and the angle back.
TEST(ChartPolar, DrawnLineClosesRoundTheCentre)
{
    for (const int kind : {CZUVIGraphicsManager::kGDI, CZUVIGraphicsManager::kGdiPlus})
    {
        SCOPED_TRACE(kind);
        CMeasuredChart chart;
        ShowPlotOnly(chart, CZUVIRect(0., 0., 300., 300.));
        CZUVIChartPolarSeries* pSeries = AddPolar(chart);
        pSeries->m_format.m_element.m_outline.m_brLine = CZUVIBrush(CZUVIColor(RGB(255, 0, 0)));
        // At three pixels wide the line surely covers the pixel read below, even after its
        // coordinates are cut to whole numbers.
        pSeries->m_format.m_element.m_outline.m_dblWidth = 3.;
        for (const double degrees : {0., 90., 180., 270.})
            pSeries->AddDataPoint(10., degrees);
        TestDib dib(300, 300);
        Draw(chart, kind, dib);

        CZUVIChartAxisPolarY& radius = RadiusAxis(chart);
        const CZUVIPoint centre = radius.GetCentre();
        // GetRadiusOf turns a value into pixels from the centre, so the expected corners follow
        // the axis' scale and need no fixed sizes.
        const double r = radius.GetRadiusOf(10.);
        ASSERT_GT(r, 50.);
        // Angle 0 is at the top and angles run clockwise, so the four corners come in the order
        // top, right, bottom, left.
        const CZUVIPoint expected[] = {
            {centre.x, centre.y - r}, {centre.x + r, centre.y}, {centre.x, centre.y + r}, {centre.x - r, centre.y}};
        for (int i = 0; i < 4; ++i)
            EXPECT_TRUE(NearPoint(expected[i], pSeries->GetDataPointScreenPoint(i, 0), 1e-6)) << i;
        // On the closing edge from the last point back to the first, and not at the centre.
        const CZUVIPoint closing((expected[3].x + expected[0].x) / 2., (expected[3].y + expected[0].y) / 2.);
        // Pixel gives red in the high byte of the three, the reverse of the RGB macro; the mask
        // drops the fourth byte.
        EXPECT_EQ(0xFF0000u, dib.Pixel(int(closing.x), int(closing.y)) & 0xFFFFFF);
        EXPECT_NE(0xFF0000u, dib.Pixel(int(centre.x), int(centre.y)) & 0xFFFFFF);

        const double lowest = radius.GetMinDisplayedValue();
        // The value depends on the distance from the centre alone, so a point to the left reads
        // the same as one at the top.
        EXPECT_NEAR(10., radius.ValueFromPoint(CZUVIPoint(centre.x - r, centre.y)), .1) << "any direction";
        // Half the pixel radius is halfway between the lowest displayed value and 10, which is not
        // 5 unless the scale begins at 0.
        EXPECT_NEAR((lowest + 10.) / 2., radius.ValueFromPoint(CZUVIPoint(centre.x, centre.y + r / 2.)), .1);
        EXPECT_EQ(0., radius.ValueFromPoint(CZUVIPoint(centre.x, centre.y - radius.GetAxisSize() - 5.)))
            << "past the circle";
        EXPECT_NEAR(90., AngleAxis(chart).ValueFromPoint(expected[1]), 1e-9);

        ZUVIChartHitInfo hit;
        EXPECT_TRUE(pSeries->HitTest(expected[2], hit));
        // The second index of a series hit is the point, here the third one at the bottom.
        EXPECT_EQ(2, hit.m_nIndex2);
        ZUVIChartHitInfo axisHit;
        CZUVIPoint rim = centre;
        // Two pixels outside the rim still count as a hit on the circle.
        rim.y -= radius.GetAxisSize() + 2.;
        EXPECT_TRUE(AngleAxis(chart).HitTest(rim, axisHit, ZUVIChartHitInfo::HitAxis)) << "on the circle";
        // For an axis hit the first index holds the axis id.
        EXPECT_EQ(7, axisHit.m_nIndex1);
        EXPECT_FALSE(AngleAxis(chart).HitTest(centre, axisHit, ZUVIChartHitInfo::HitAxis));
    }
}

// A sector of width 90 at 45 degrees spans 0 to 90; a width of 0 is a radius line.
TEST(ChartPolar, SectorsSpanTheirWidthAndHitInsideOnly)
{
    for (const int kind : {CZUVIGraphicsManager::kGDI, CZUVIGraphicsManager::kGdiPlus})
    {
        SCOPED_TRACE(kind);
        CMeasuredChart chart;
        ShowPlotOnly(chart, CZUVIRect(0., 0., 300., 300.));
        CZUVIChartPolarSeries* pSeries = AddPolar(chart);
        pSeries->m_bSectorMode = TRUE;
        pSeries->m_format.m_element.m_brFill = CZUVIBrush(CZUVIColor(RGB(0, 0, 255)));
        // The arguments are radius, middle angle and width, so this sector runs from 45 - 45 = 0
        // to 45 + 45 = 90 degrees.
        pSeries->AddDataPoint(10., 45., 90.);
        pSeries->AddDataPoint(10., 200., 0.);
        TestDib dib(300, 300);
        Draw(chart, kind, dib);

        const CZUVIPoint centre = RadiusAxis(chart).GetCentre();
        // Slot 1 is not a position: its x carries the sector's radius in pixels. Slots 2 and 3 are
        // the rim points at the sector's first and last angle.
        const double r = pSeries->GetDataPointScreenPoint(0, 1).x;
        ASSERT_GT(r, 50.);
        EXPECT_TRUE(NearPoint(CZUVIPoint(centre.x, centre.y - r), pSeries->GetDataPointScreenPoint(0, 2), 1e-6));
        EXPECT_TRUE(NearPoint(CZUVIPoint(centre.x + r, centre.y), pSeries->GetDataPointScreenPoint(0, 3), 1e-6));
        // With a width of 0 both edges fall on 200 degrees and the two rim points coincide.
        EXPECT_TRUE(NearPoint(pSeries->GetDataPointScreenPoint(1, 2), pSeries->GetDataPointScreenPoint(1, 3)));

        // .4 to the right and .4 up is 45 degrees at .57 of the radius, well inside the sector.
        const CZUVIPoint inside(centre.x + r * .4, centre.y - r * .4);
        EXPECT_EQ(0x0000FFu, dib.Pixel(int(inside.x), int(inside.y)) & 0xFFFFFF);
        // The mirror image at 315 degrees has the same distance from the centre, so only the angle
        // can rule it out.
        const CZUVIPoint outside(centre.x - r * .4, centre.y - r * .4);
        EXPECT_NE(0x0000FFu, dib.Pixel(int(outside.x), int(outside.y)) & 0xFFFFFF);

        CZUVIPolarChartImpl* pImpl = DYNAMIC_DOWNCAST(CZUVIPolarChartImpl, pSeries->GetChartImpl());
        ASSERT_NE(nullptr, pImpl);
        EXPECT_TRUE(pImpl->HitTestDataPoint(inside, pSeries, 0));
        EXPECT_FALSE(pImpl->HitTestDataPoint(outside, pSeries, 0)) << "in the circle, off the angles";
        // .8 both ways is 1.13 radii from the centre on the sector's own middle angle, so only the
        // distance can rule it out.
        EXPECT_FALSE(pImpl->HitTestDataPoint(CZUVIPoint(centre.x + r * .8, centre.y - r * .8), pSeries, 0))
            << "within the angles, off the circle";
        // The radius line of the empty sector hits within a quarter of the marker sizes' sum.
        const CZUVIPoint tip = pSeries->GetDataPointScreenPoint(1, 3);
        const CZUVIPoint halfway((centre.x + tip.x) / 2., (centre.y + tip.y) / 2.);
        EXPECT_TRUE(pImpl->HitTestDataPoint(halfway, pSeries, 1));
        // Measured across the line at 200 degrees, this shift moves the point about 18 pixels
        // away.
        EXPECT_FALSE(pImpl->HitTestDataPoint(CZUVIPoint(halfway.x + 30., halfway.y - 30.), pSeries, 1));
    }
}

// A sector wider than half a turn takes the long way round; error bars run along the radius; bulk
// adds keep points, which the polar drawing needs.
TEST(ChartPolar, WideSectorsErrorBarsAndBulkAdds)
{
    for (const int kind : {CZUVIGraphicsManager::kGDI, CZUVIGraphicsManager::kGdiPlus})
    {
        SCOPED_TRACE(kind);
        CMeasuredChart chart;
        ShowPlotOnly(chart, CZUVIRect(0., 0., 300., 300.));
        CZUVIChartPolarSeries* pSectors = AddPolar(chart);
        pSectors->m_bSectorMode = TRUE;
        pSectors->m_format.m_element.m_brFill = CZUVIBrush(CZUVIColor(RGB(0, 0, 255)));
        // Half of 270 on either side of 180 gives 45 to 315. An arc drawn the short way between
        // those angles would fill the gap instead of the sector.
        pSectors->AddDataPoint(10., 180., 270.);
        CZUVIChartPolarSeries* pBulk = DYNAMIC_DOWNCAST(CZUVIChartPolarSeries, chart.CreateSeries(16, 1));
        chart.AddSeries(pBulk);
        const double radii[] = {4., 6.}, angles[] = {90., 270.};
        pBulk->AddDataPointsOptimized(radii, 2, angles, 2);
        // Long data mode would keep no separate points, and the checks below read two of them.
        ASSERT_FALSE(pBulk->IsLongDataMode());
        auto* pBars = new CZUVIChartErrorBarsSeries(&chart);
        // The bar's ends are 3 and 5, round the value 4 of the first point. It has no angle, so
        // that has to come from the point it is attached to.
        pBars->AddDataPoint(
            new CZUVIChartDataPoint(CString(), CZUVIChartValue(3.), CZUVIChartValue(), CZUVIChartValue(5.)));
        pBulk->AttachErrorBars(pBars);
        TestDib dib(300, 300);
        Draw(chart, kind, dib);

        const CZUVIPoint centre = RadiusAxis(chart).GetCentre();
        const double r = pSectors->GetDataPointScreenPoint(0, 1).x;
        ASSERT_GT(r, 50.);
        // From 45 degrees round by the bottom and the left to 315: the top-right quarter stays empty.
        for (const auto& [dx, dy] : {std::pair{-.5, .2}, std::pair{.1, .5}, std::pair{.5, .1}})
            EXPECT_EQ(0x0000FFu, dib.Pixel(int(centre.x + dx * r), int(centre.y + dy * r)) & 0xFFFFFF) << dx << dy;
        // .2 to the right and .5 up is about 22 degrees clockwise from the top, in the gap between
        // 315 and 45.
        EXPECT_NE(0x0000FFu, dib.Pixel(int(centre.x + .2 * r), int(centre.y - .5 * r)) & 0xFFFFFF);

        ASSERT_EQ(2, pBulk->GetDataPointCount());
        // The first bulk point lies at 90 degrees, straight to the right, so only x differs from
        // the centre. The bar's ends share that height at their own radii.
        EXPECT_TRUE(NearPoint(CZUVIPoint(centre.x + RadiusAxis(chart).GetRadiusOf(4.), centre.y),
                              pBulk->GetDataPointScreenPoint(0, 0), 1e-6));
        EXPECT_TRUE(NearPoint(CZUVIPoint(centre.x + RadiusAxis(chart).GetRadiusOf(3.), centre.y),
                              pBars->GetDataPointScreenPoint(0, 0), 1e-6));
        EXPECT_TRUE(NearPoint(CZUVIPoint(centre.x + RadiusAxis(chart).GetRadiusOf(5.), centre.y),
                              pBars->GetDataPointScreenPoint(0, 1), 1e-6));
    }
}

// On a reversed radius axis the centre is the axis' end point, for the points and their error bars
// alike; the largest value sits at the centre.
TEST(ChartPolar, ReversedRadiusKeepsPointsAndErrorBarsRoundOneCentre)
{
    CMeasuredChart chart;
    ShowPlotOnly(chart, CZUVIRect(0., 0., 300., 300.));
    CZUVIChartPolarSeries* pSeries = AddPolar(chart);
    // Set before drawing, since the layout decides there which end of the axis becomes the centre.
    RadiusAxis(chart).SetReversed(TRUE);
    pSeries->AddDataPoint(4., 90.);
    pSeries->AddDataPoint(10., 270.);
    auto* pBars = new CZUVIChartErrorBarsSeries(&chart);
    pBars->AddDataPoint(
        new CZUVIChartDataPoint(CString(), CZUVIChartValue(3.), CZUVIChartValue(), CZUVIChartValue(5.)));
    pSeries->AttachErrorBars(pBars);
    TestDib dib(300, 300);
    Draw(chart, CZUVIGraphicsManager::kGDI, dib);

    CZUVIChartAxisPolarY& radius = RadiusAxis(chart);
    const CZUVIPoint centre = radius.GetCentre();
    EXPECT_EQ(radius.GetEndPoint(), centre);
    EXPECT_GT(radius.GetRadiusOf(3.), radius.GetRadiusOf(5.)) << "values grow towards the centre";
    // The casts give the tuples one common type, without which the braced list could not be
    // deduced. Slots 0 and 1 of the error bars are their low and high ends.
    for (const auto& [pPoints, slot, value] : {std::tuple{static_cast<CZUVIChartSeries*>(pSeries), 0, 4.},
                                               std::tuple{static_cast<CZUVIChartSeries*>(pBars), 0, 3.},
                                               std::tuple{static_cast<CZUVIChartSeries*>(pBars), 1, 5.}})
        EXPECT_TRUE(NearPoint(CZUVIPoint(centre.x + radius.GetRadiusOf(value), centre.y),
                              pPoints->GetDataPointScreenPoint(0, slot), 1e-6))
            << value;
}

// Interlaced stripes: rings of the radius axis one major unit wide, wedges of the angle axis one
// step wide, each every other interval from the first.
TEST(ChartPolar, InterlacedRingsAndWedges)
{
    const struct
    {
        int axisId;
        // Shares .5 and 1.5 lie in the middle of the first and the second ring, counted in ring
        // widths. 7 and 22 degrees lie near the middle of the first two 15-degree wedges, at .6 of
        // the circle's radius.
        double insideDegrees, insideShare, outsideDegrees, outsideShare;
    } cases[] = {
        {6, 100., .5, 100., 1.5},
        {7, 7., .6, 22., .6},
    };
    for (const int kind : {CZUVIGraphicsManager::kGDI, CZUVIGraphicsManager::kGdiPlus})
    {
        for (const auto& c : cases)
        {
            SCOPED_TRACE(testing::Message() << kind << " axis " << c.axisId);
            CMeasuredChart chart;
            ShowPlotOnly(chart, CZUVIRect(0., 0., 300., 300.));
            CZUVIChartPolarSeries* pSeries = AddPolar(chart);
            pSeries->AddDataPoint(0., 0.);
            // Both points are at angle 0, so the line stays on the upright radius and away from
            // the pixels that are read.
            pSeries->AddDataPoint(10., 0.);
            CZUVIChartAxis& axis = *chart.GetChartAxis(c.axisId);
            axis.m_bInterlace = TRUE;
            axis.m_brInterlace = CZUVIBrush(CZUVIColor(RGB(255, 0, 0)));
            TestDib dib(300, 300);
            Draw(chart, kind, dib);
            CZUVIPoint centre;
            // Read after drawing, because the circle's size is known only once the axes are laid
            // out.
            double radius = AngleAxis(chart).GetPolarCenter(centre);
            // A ring's shares count in widths of one major unit.
            if (c.axisId == 6)
                radius = RadiusAxis(chart).GetRadiusOf(axis.GetMinDisplayedValue() + axis.GetMajorUnit());
            // Gives the colour at an angle and a share of the radius. It starts from a fresh copy
            // of the centre, as PointOnCircle overwrites the point it is given.
            auto at = [&](double degrees, double share)
            {
                CZUVIPoint pt = centre;
                AngleAxis(chart).PointOnCircle(pt, radius * share, radius * share, degrees * kDegree);
                return dib.Pixel(int(pt.x), int(pt.y)) & 0xFFFFFF;
            };
            EXPECT_EQ(0xFF0000u, at(c.insideDegrees, c.insideShare));
            EXPECT_NE(0xFF0000u, at(c.outsideDegrees, c.outsideShare));
        }
    }
}

// Minor ticks round the circle stay within the walk's cap whatever minor count a caller sets.
TEST(ChartPolar, MinorTicksRoundTheCircleStayWithinTheWalkCap)
{
    class CTickCountingChart : public CMeasuredChart
    {
    public:
        void OnDrawAxisLine3D(CZUVIGraphicsManager* pGM, const CZUVIPoint& from, const CZUVIPoint& to,
                              ZUVIChartFormatLine& format, BOOL major, double degrees) override
        {
            // Counts the tick and then passes it on, so the chart still draws as usual. The flag
            // tells major from minor ticks.
            ++(major ? m_nMajor : m_nMinor);
            CMeasuredChart::OnDrawAxisLine3D(pGM, from, to, format, major, degrees);
        }
        int m_nMajor = 0;
        int m_nMinor = 0;
    };
    // Three parts are an ordinary count. 100000000 parts in each of 24 steps would be 2.4e9 ticks,
    // past the int range and far too many to draw.
    for (const int minorCount : {3, 100000000})
    {
        SCOPED_TRACE(minorCount);
        CTickCountingChart chart;
        ShowPlotOnly(chart, CZUVIRect(0., 0., 300., 300.));
        CZUVIChartPolarSeries* pSeries = AddPolar(chart);
        pSeries->AddDataPoint(5., 0.);
        pSeries->AddDataPoint(10., 90.);
        CZUVIChartAxisPolarX& angle = AngleAxis(chart);
        angle.m_nMinorTickKind = CZUVIChartAxis::TickOutside;
        // Written straight to the field, so no setter has a chance to limit it and the walk itself
        // has to.
        angle.m_nMinorUnitCount = minorCount;
        RadiusAxis(chart).m_bCircularGrid = TRUE;
        TestDib dib(300, 300);
        Draw(chart, CZUVIGraphicsManager::kGDI, dib);
        ASSERT_GT(chart.m_nMajor, 0);
        if (minorCount == 3)
        {
            EXPECT_GT(chart.m_nMinor, 0);
            // A step cut into three parts has two inner ticks, so the total must be even however
            // many steps are drawn.
            EXPECT_EQ(0, chart.m_nMinor % 2) << "two minor ticks in each angle step";
        }
        else
            EXPECT_LE(chart.m_nMajor + chart.m_nMinor, 2 * CZUVIChartAxis::MaxLabelWalk);
    }
}

// Angle labels every 15 degrees round a small circle would run into each other: every n-th is
// drawn, the same n all round, so that no two drawn labels touch; on a large circle all are drawn.
TEST(ChartPolar, CrowdedAngleLabelsAreThinnedEvenly)
{
    // On the 120-pixel plot the labels crowd; on the 2000-pixel one all 24 of them, 360 / 15, have
    // room.
    for (const double side : {120., 2000.})
    {
        SCOPED_TRACE(side);
        CAngleLabelChart chart;
        DrawHourlyPolar(chart, side);
        const auto& labels = chart.m_labels;
        // The step is taken from the first two labels, so the test stops here if there are fewer.
        ASSERT_GE(labels.size(), 2u);
        if (side > 1000.)
        {
            EXPECT_EQ(24u, labels.size());
            continue;
        }
        EXPECT_LT(labels.size(), 24u);
        const double step = labels[1].first - labels[0].first;
        for (size_t i = 0; i < labels.size(); ++i)
        {
            // Expecting i x step also fixes the first label at 0 and rules out an uneven gap
            // further round.
            EXPECT_DOUBLE_EQ(i * step, labels[i].first) << i;
            // The remainder brings the last label back to the first, so the join at 360 degrees is
            // tested too. That is where an n which does not divide 24 would leave two labels close
            // together.
            const CZUVIRect& next = labels[(i + 1) % labels.size()].second;
            CZUVIRect overlap;
            EXPECT_FALSE(overlap.IntersectRect(labels[i].second, next)) << i;
        }
    }
}

// Round the circle the labels are thinned as along any axis: not when skipping overlapping labels is
// off, nor when the axis has no more intervals (24 steps of 15 degrees) than the thinning threshold.
TEST(ChartPolar, AngleLabelsFollowTheAxisThinningSettings)
{
    const struct
    {
        BOOL skip;
        int threshold;
        BOOL thinned;
    } cases[] = {{TRUE, 3, TRUE}, {FALSE, 3, FALSE}, {TRUE, 24, FALSE}, {TRUE, 23, TRUE}};
    // The last two rows sit on either side of the limit: 24 intervals do not exceed a threshold of
    // 24, but they do exceed 23. The second row turns skipping off, and then the threshold no
    // longer matters.
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.skip << " " << c.threshold);
        CAngleLabelChart chart;
        DrawHourlyPolar(chart, 120.,
                        [&](CZUVIChartAxisPolarX& angle)
                        {
                            angle.m_bSkipOverlappingLabels = c.skip;
                            angle.m_nLabelSkipThreshold = c.threshold;
                        });
        // Labels that cover the radius labels are left out either way.
        ASSERT_GE(chart.m_labels.size(), 2u);
        // Some labels may be missing beside the radius labels, so the spacing of the first two is
        // compared and not the number drawn.
        const double step = chart.m_labels[1].first - chart.m_labels[0].first;
        if (c.thinned)
            EXPECT_GT(step, 15.);
        else
            EXPECT_EQ(15., step);
    }
}

// The triangle of the ternary axes: equilateral, centred, as high as the plot allows; a component
// triple lands by its shares and reads back.
TEST(ChartTernary, TriangleVerticesAndComponentPoints)
{
    CZUVIChartVisualObject chart;
    // Without a layout there is no triangle to measure against, and the answer is 0 rather than a
    // division by its height.
    for (const int id : {8, 9, 10})
        EXPECT_DOUBLE_EQ(0., TernaryAxis(chart, id).ValueFromPoint(CZUVIPoint(5., 5.))) << "no triangle yet";
    for (const int id : {8, 9, 10})
        TernaryAxis(chart, id).CalcAxisRect(CZUVIRect(0., 0., 400., 200.));
    // Each axis keeps 8 pixels of ticks and gap at the top and the bottom.
    const CZUVIRect tri = TernaryAxis(chart, 8).GetBoundingRect();
    // The free height, 200 - 16 = 184, becomes the side and not the triangle's height, which is
    // then 184 x .866 = 159.3. The corners stand at x = 108 and 292.
    const double side = 200. - 16.;
    EXPECT_DOUBLE_EQ(side, tri.right - tri.left);
    EXPECT_DOUBLE_EQ(200., (tri.left + tri.right) / 2.);
    EXPECT_NEAR(side * kSin60, tri.bottom - tri.top, 1e-9);
    EXPECT_DOUBLE_EQ(side, TernaryAxis(chart, 10).GetAxisLength());

    // Only the shares count, so 1, 1, 1 lands a third of the height above the base. A lone -2
    // still makes up the whole sum and goes to the A corner. A sum of 0 has no shares and gives
    // the point 0, 0.
    const struct
    {
        double a, b, c;
        CZUVIPoint expected;
    } cases[] = {
        {1., 0., 0., {200., tri.top}},         {0., 1., 0., {tri.left, tri.bottom}},
        {0., 0., 1., {tri.right, tri.bottom}}, {1., 1., 1., {200., tri.bottom - (tri.bottom - tri.top) / 3.}},
        {-2., 0., 0., {200., tri.top}},        {0., 0., 0., {0., 0.}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.a << ", " << c.b << ", " << c.c);
        CZUVIChartValueArray values;
        // The components A, B and C are kept in the slots 0, 3 and 4 and not in a row.
        SetChartValueAt(values, 0, CZUVIChartValue(c.a));
        SetChartValueAt(values, 3, CZUVIChartValue(c.b));
        SetChartValueAt(values, 4, CZUVIChartValue(c.c));
        CZUVIPoint pt;
        // The three axes share one triangle, so any of them can place a point; axis 9 does it here
        // and axis 8 below.
        TernaryAxis(chart, 9).PointFromComponents(pt, values);
        EXPECT_TRUE(NearPoint(c.expected, pt, 1e-9)) << pt.x << ", " << pt.y;
    }
    // (20, 30, 50) reads back on each axis; a point on the A side has no B.
    CZUVIChartValueArray values;
    SetChartValueAt(values, 0, CZUVIChartValue(20.));
    SetChartValueAt(values, 3, CZUVIChartValue(30.));
    SetChartValueAt(values, 4, CZUVIChartValue(50.));
    CZUVIPoint pt;
    TernaryAxis(chart, 8).PointFromComponents(pt, values);
    EXPECT_NEAR(20., TernaryAxis(chart, 8).ValueFromPoint(pt), 1e-9);
    EXPECT_NEAR(30., TernaryAxis(chart, 9).ValueFromPoint(pt), 1e-9);
    EXPECT_NEAR(50., TernaryAxis(chart, 10).ValueFromPoint(pt), 1e-9);
    // Rounding goes to the axis' unit of 25, so 30 becomes 25 downwards and 50 upwards.
    EXPECT_NEAR(25., TernaryAxis(chart, 9).ValueFromPoint(pt, CZUVIChartAxis::RoundDown), 1e-9);
    EXPECT_NEAR(50., TernaryAxis(chart, 9).ValueFromPoint(pt, CZUVIChartAxis::RoundUp), 1e-9);
    const double aShare = .4;
    // This walks .4 of the way from the right corner, where C is all, to the apex, where A is all:
    // A is 40, C is 60 and B stays 0.
    const CZUVIPoint onASide(tri.right - (tri.right - 200.) * aShare, tri.bottom - (tri.bottom - tri.top) * aShare);
    EXPECT_NEAR(100. * (1. - aShare), TernaryAxis(chart, 10).ValueFromPoint(onASide), 1e-9);
    EXPECT_NEAR(0., TernaryAxis(chart, 9).ValueFromPoint(onASide), 1e-9);
    EXPECT_FALSE(TernaryAxis(chart, 8).Zoom(1, pt)) << "a fixed scale";
    EXPECT_FALSE(TernaryAxis(chart, 8).Scroll(1., TRUE));
    // The side rises at 60 degrees, so a point straight below it is only half that far from the
    // line: 5 pixels down is 2.5 away and hits, 7 down is 3.5 away and misses.
    EXPECT_TRUE(TernaryAxis(chart, 8).HitTestAxisLine(CZUVIPoint(onASide.x, onASide.y + 5.)));
    EXPECT_FALSE(TernaryAxis(chart, 8).HitTestAxisLine(CZUVIPoint(onASide.x, onASide.y + 7.)));

    // A plot without height leaves a point of a triangle: no slope, no division by it.
    for (const int id : {8, 9, 10})
        TernaryAxis(chart, id).CalcAxisRect(CZUVIRect(0., 0., 400., 16.));
    TernaryAxis(chart, 8).PointFromComponents(pt, values);
    EXPECT_TRUE(std::isfinite(pt.x) && std::isfinite(pt.y));
    EXPECT_DOUBLE_EQ(0., TernaryAxis(chart, 10).ValueFromPoint(pt));
}

TEST(ChartTernary, ScaleUnitsAndLabelModes)
{
    CMeasuredChart chart;
    ShowPlotOnly(chart, CZUVIRect(0., 0., 400., 300.));
    CZUVIChartTernarySeries* pSeries = AddTernary(chart);
    pSeries->AddComponents(20., 30., 50.);
    TestDib dib(400, 300);
    // Drawing runs the layout that sets the units, the triangle and the title rectangles checked
    // below.
    Draw(chart, CZUVIGraphicsManager::kGDI, dib);
    CZUVIChartTernaryAxis& c = TernaryAxis(chart, 10);
    // Minor units of 5 cut each major step of 25 into five parts.
    EXPECT_DOUBLE_EQ(25., c.GetMajorUnit());
    EXPECT_DOUBLE_EQ(5., c.GetMinorUnit());
    EXPECT_DOUBLE_EQ(100., c.GetMaxDisplayedValue());
    EXPECT_EQ(CZUVIChartAxis::TickOutside, c.m_nMinorTickKind);
    // Mode 1 writes the value and what is left to 100, 25 and 75; mode 2 writes the share of one;
    // mode 7 gives an empty text.
    const struct
    {
        int mode;
        LPCTSTR text;
    } cases[] = {{1, _T("25/75")}, {2, _T("0.25")}, {7, _T("")}};
    for (const auto& m : cases)
    {
        c.m_nLabelMode = m.mode;
        CString text;
        c.GetDisplayedLabel(25., text);
        EXPECT_EQ(CString(m.text), text) << m.mode;
    }
    // The titles stand at the vertices: A over the apex, C under the bottom-right corner.
    const CZUVIRect tri = c.GetBoundingRect();
    const CZUVIRect& titleA = TernaryAxis(chart, 8).GetTitleRect();
    EXPECT_LE(titleA.bottom, tri.top);
    EXPECT_DOUBLE_EQ((tri.left + tri.right) / 2., (titleA.left + titleA.right) / 2.);
    // The C title is centred on the corner itself, so half of it reaches past the triangle's right
    // edge.
    EXPECT_DOUBLE_EQ(tri.right, (c.GetTitleRect().left + c.GetTitleRect().right) / 2.);
    EXPECT_GE(c.GetTitleRect().top, tri.bottom);
}

TEST(ChartTernary, PercentagesLabelsAndTooltips)
{
    CZUVIChartVisualObject chart;
    CZUVIChartTernarySeries* pSeries = AddTernary(chart);
    EXPECT_TRUE(pSeries->IsPerPointPalette());
    EXPECT_EQ(0, pSeries->GetCurveType()) << "markers only";
    pSeries->AddComponents(20., 30., 50., _T("Loam"));
    // Three zeros have no sum to divide by, and their percentages must come out as 0 and not as
    // NaN.
    pSeries->AddComponents(0., 0., 0.);
    // The sum is 4, so the shares are 1 / 4, 1 / 4 and 2 / 4: raw values and percentages differ,
    // which the tooltip checks below rely on.
    pSeries->AddComponents(1., 1., 2.);
    const struct
    {
        int index;
        double a, b, c;
    } cases[] = {{0, 20., 30., 50.}, {1, 0., 0., 0.}, {2, 25., 25., 50.}};
    for (const auto& p : cases)
    {
        EXPECT_DOUBLE_EQ(p.a, pSeries->GetComponentPercent(p.index, 0)) << p.index;
        EXPECT_DOUBLE_EQ(p.b, pSeries->GetComponentPercent(p.index, 3)) << p.index;
        EXPECT_DOUBLE_EQ(p.c, pSeries->GetComponentPercent(p.index, 4)) << p.index;
    }
    // The point of three zeros takes part in the extremes and sets this minimum; the largest A
    // share, 25, comes from the third point and not from the 20 of the first.
    EXPECT_DOUBLE_EQ(0., GetChartValueAt(pSeries->GetMinPercentages(), 0).GetValue());
    EXPECT_DOUBLE_EQ(25., GetChartValueAt(pSeries->GetMaxPercentages(), 0).GetValue());
    EXPECT_DOUBLE_EQ(50., GetChartValueAt(pSeries->GetMaxPercentages(), 4).GetValue());

    CString label;
    EXPECT_TRUE(pSeries->OnGetDataLabelText(0, 0, label));
    EXPECT_EQ(CString(_T("Loam, 20.00%, 30.00%, 50.00%")), label);
    label.Empty();
    // With these bits set the label drops the point's name and writes the raw components instead
    // of their percentages.
    EXPECT_TRUE(pSeries->OnGetDataLabelText(0, 4 | 64 | 128, label));
    EXPECT_EQ(CString(_T("20, 30, 50")), label);

    CString title, tip;
    ASSERT_TRUE(pSeries->OnGetDataPointToolTip(2, title, tip));
    EXPECT_EQ(CString(_T("A Component: 25.00%\nB Component: 25.00%\nC Component: 50.00%")), tip);
    pSeries->m_bPercentToolTips = FALSE;
    // The same point again, now with its raw values and no percent signs.
    ASSERT_TRUE(pSeries->OnGetDataPointToolTip(2, title, tip));
    EXPECT_EQ(CString(_T("A Component: 1\nB Component: 1\nC Component: 2")), tip);
}

// Labels write their numbers as the data table does; the tooltip takes the chart's name first.
TEST(ChartTernary, LabelsUseTheTableFormatAndTooltipsTheChartsName)
{
    // Supplies a title of its own and returns TRUE to have it used. Indices count from 0, so point
    // 0 becomes Sample 1.
    struct CNamingChart : CZUVIChartVisualObject
    {
        BOOL OnGetDataPointToolTipTitle(CString& title, CZUVIChartSeries*, int index) override
        {
            title.Format(_T("Sample %d"), index + 1);
            return TRUE;
        }
    } chart;
    CZUVIChartTernarySeries* pSeries = AddTernary(chart);
    pSeries->AddComponents(20., 30., 50., _T("Loam"));
    pSeries->SetName(_T("Soils"));
    // The two value formats differ on purpose: one decimal in the result shows that the table
    // format was taken and not the data label's own three decimals.
    pSeries->m_format.m_strValueFormat = _T("%.1f");
    pSeries->m_format.m_strDataTableSeparator = _T(" / ");
    pSeries->m_format.m_dataLabel.m_options.m_strValueFormat = _T("%.3f");
    CString label;
    EXPECT_TRUE(pSeries->OnGetDataLabelText(0, 4 | 64 | 128, label));
    EXPECT_EQ(CString(_T("20.0 / 30.0 / 50.0")), label) << "the data-table format and separator";

    CString title, tip;
    ASSERT_TRUE(pSeries->OnGetDataPointToolTip(0, title, tip));
    // The chart's title wins over both the point's name Loam and the series' name Soils.
    EXPECT_EQ(CString(_T("Sample 1")), title);
}

// A point of three empty components has no place and no legend entry unless empties count as 0.
TEST(ChartTernary, EmptyPointsArePlacedOnlyAsZero)
{
    // Mode 0 counts an empty point as zero; with modes 1 and 2 it gets neither a screen point nor
    // a legend entry.
    for (const int mode : {0, 1, 2})
    {
        CZUVIChartVisualObject chart;
        CZUVIChartTernarySeries* pSeries = AddTernary(chart);
        pSeries->SetEmptyPointMode(mode, FALSE);
        // NaN and infinity both stand for an empty component.
        pSeries->AddComponents(std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                               std::numeric_limits<double>::quiet_NaN());
        // No graphics manager and an empty rectangle are enough, because only the points' places
        // are worked out.
        pSeries->OnCalcScreenPoints(nullptr, CZUVIRect());
        EXPECT_EQ(mode == 0 ? 1 : 0, pSeries->GetDataPointScreenPointCount(0)) << mode;
        EXPECT_EQ(mode == 0, pSeries->IsDataPointInLegend(0)) << mode;
        // The position is 0, 0 in all three modes: a triple that counts as zero has no shares
        // either, so only the number of screen points tells the modes apart.
        EXPECT_EQ(CZUVIPoint(), pSeries->GetDataPointScreenPoint(0, 0));
    }
}

// A ternary point drawn as a marker at its components' place, with the triangle's grid lines.
TEST(ChartTernary, DrawnPointSitsAtItsComponents)
{
    for (const int kind : {CZUVIGraphicsManager::kGDI, CZUVIGraphicsManager::kGdiPlus})
    {
        SCOPED_TRACE(kind);
        CMeasuredChart chart;
        ShowPlotOnly(chart, CZUVIRect(0., 0., 400., 300.));
        CZUVIChartTernarySeries* pSeries = AddTernary(chart);
        pSeries->AddComponents(20., 30., 50.);
        pSeries->AddComponents(60., 20., 20.);
        // TRUE asks for a format that belongs to this point, so the green marker is set for the
        // first point only.
        ZUVIChartFormatSeries* pFormat = pSeries->GetDataPointFormat(0, TRUE);
        pFormat->m_marker.m_options.m_nShape = 2;
        // A ten-pixel marker with fill and outline in one green makes the pixel at its middle
        // plain green, whichever manager draws it.
        pFormat->m_marker.m_options.m_nSize = 10;
        pFormat->m_marker.m_brFill = CZUVIBrush(CZUVIColor(RGB(0, 255, 0)));
        pFormat->m_marker.m_outline.m_brLine = CZUVIBrush(CZUVIColor(RGB(0, 255, 0)));
        TernaryAxis(chart, 9).m_formatMajorGrid.m_brLine = CZUVIBrush(CZUVIColor(RGB(255, 0, 255)));
        TestDib dib(400, 300);
        Draw(chart, kind, dib);

        CZUVIPoint expected;
        CZUVIChartValueArray values;
        SetChartValueAt(values, 0, CZUVIChartValue(20.));
        SetChartValueAt(values, 3, CZUVIChartValue(30.));
        SetChartValueAt(values, 4, CZUVIChartValue(50.));
        // The triangle exists only after the drawing above, so the expected place is worked out
        // here, directly from the components, and compared with where the series put its point.
        TernaryAxis(chart, 8).PointFromComponents(expected, values);
        const CZUVIPoint placed = pSeries->GetDataPointScreenPoint(0, 0);
        EXPECT_TRUE(NearPoint(expected, placed, 1e-9));
        EXPECT_EQ(0x00FF00u, dib.Pixel(int(placed.x), int(placed.y)) & 0xFFFFFF);

        // The B grid line at 50 runs from the middle of the B side (no C) to the base's (no A).
        const CZUVIRect tri = TernaryAxis(chart, 9).GetBoundingRect();
        // Halfway between the left corner, all B, and the apex, all A, both are 50 and C is 0. The
        // middle of the base has B and C at 50, so the line between them keeps B at 50.
        const CZUVIPoint middleOfB((tri.left + (tri.left + tri.right) / 2.) / 2., (tri.top + tri.bottom) / 2.);
        const CZUVIPoint middleOfBase((tri.left + tri.right) / 2., tri.bottom);
        // A quarter of the way along A is 37.5 and C is 12.5. Both lie between multiples of 25, so
        // no grid line of another axis crosses the pixel that is read.
        const CZUVIPoint onGrid((middleOfB.x * 3. + middleOfBase.x) / 4., (middleOfB.y * 3. + middleOfBase.y) / 4.);
        // GDI+ smooths the slanted line's edge: mostly magenta is enough.
        const DWORD grid = dib.Pixel(int(std::lround(onGrid.x)), int(std::lround(onGrid.y)));
        // Magenta needs strong red and blue and little green. Checking the three channels
        // separately accepts a smoothed edge but not the grey or white of other lines and the
        // background.
        EXPECT_TRUE((grid >> 16 & 0xFF) > 0xC0 && (grid & 0xFF) > 0xC0 && (grid >> 8 & 0xFF) < 0x80)
            << std::hex << grid;

        ZUVIChartHitInfo hit;
        EXPECT_TRUE(pSeries->HitTest(placed, hit));
        EXPECT_EQ(0, hit.m_nIndex2);
        // The second point is hit too, and its index shows that the test tells points apart and
        // does not just answer with the first.
        const CZUVIPoint other = pSeries->GetDataPointScreenPoint(1, 0);
        EXPECT_TRUE(pSeries->HitTest(other, hit));
        EXPECT_EQ(1, hit.m_nIndex2);
    }
}
