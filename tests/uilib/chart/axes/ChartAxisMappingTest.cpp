// Values to pixels and back, the fixed display range, zoom and scroll.
#include "tests/uilib/chart/ChartTestSupport.h"

#include <cmath>

#include <gtest/gtest.h>

namespace
{
using charttest::CMeasuredChart;

// A 200-pixel X axis from x = 100 showing 0..10.
struct HorizontalAxis : testing::Test
{
    HorizontalAxis()
    {
        charttest::PlaceHorizontal(axis, 100., 300.);
        axis.SetFixedDisplayRange(0., 10.);
        axis.SetFixedMajorUnit(1., TRUE);
    }
    CMeasuredChart chart;
    // The chart is declared before this reference, so it is built by the time the initialiser asks
    // it for axis 2; keep the members in this order.
    CZUVIChartAxis& axis = *chart.GetChartAxis(2);
};

TEST_F(HorizontalAxis, LinearMappingAndCategoryShift)
{
    axis.SetDisplayDataBetweenTickMarks(FALSE);
    // 0..10 over 200 pixels is 20 pixels a unit, so 5 lands at 100 + 5 x 20 = 200.
    EXPECT_DOUBLE_EQ(200., axis.PointFromValue(5.));
    EXPECT_DOUBLE_EQ(5., axis.ValueFromPoint(CZUVIPoint(200., 0.)));
    axis.SetDisplayDataBetweenTickMarks(TRUE);
    ASSERT_TRUE(axis.IsDataBetweenTickMarks());
    // Data between tick marks sits half a unit further on, 10 of the 20 pixels. Passing TRUE as
    // the second argument leaves that shift out and gives 200 again.
    EXPECT_DOUBLE_EQ(210., axis.PointFromValue(5.));
    EXPECT_DOUBLE_EQ(200., axis.PointFromValue(5., TRUE));
}

TEST(ChartAxisMapping, LogarithmicVerticalAxis)
{
    CMeasuredChart chart;
    CZUVIChartAxis& axis = *chart.GetChartAxis(0);
    // The start is the lower point, so values grow as y shrinks. 1..1000 puts three decades of 100
    // pixels on the axis, and 10 lies one decade up at 400 - 100 = 300.
    axis.SetEndPoints(CZUVIPoint(50., 400.), CZUVIPoint(50., 100.));
    ASSERT_TRUE(axis.SetLogScale(TRUE, 10.));
    axis.SetFixedDisplayRange(1., 1000.);
    EXPECT_NEAR(300., axis.PointFromValue(10.), 1e-9);
    // Zero has no logarithm. Placed linearly at 300 / 999, about 0.3 pixels a unit, it falls one
    // unit below the start: 400.3.
    EXPECT_NEAR(400.3, axis.PointFromValue(0., FALSE, TRUE), 1e-3) << "0 is placed linearly";
    EXPECT_NEAR(10., axis.ValueFromPoint(CZUVIPoint(50., 300.)), 1e-9);
}

TEST(ChartAxisMapping, DegenerateAxesGiveFiniteAnswers)
{
    CMeasuredChart chart;
    CZUVIChartAxis& axis = *chart.GetChartAxis(0);
    axis.SetEndPoints(CZUVIPoint(50., 200.), CZUVIPoint(50., 200.));
    axis.SetFixedDisplayRange(0., 10.);
    EXPECT_DOUBLE_EQ(0., axis.ValueFromPoint(CZUVIPoint(50., 120.))) << "a zero-length axis";
    charttest::PlaceVertical(axis);
    axis.SetFixedDisplayRange(3., 3.);
    EXPECT_TRUE(std::isfinite(axis.PointFromValue(3.)));
    axis.SetFixedDisplayRange(0., 1e300);
    // -1e308 lies 1e8 range widths below the start, which is 3e10 pixels on this axis and more
    // than an int coordinate holds.
    EXPECT_LE(std::abs(axis.PointFromValue(-1e308)), 1e7) << "coordinates are clamped before drawing";
}

TEST(ChartAxisMapping, FixedDisplayRangeEdges)
{
    CZUVIChartAxisY axis;
    // Equal bounds would leave a zero range to divide by, so the low one moves down.
    axis.SetFixedDisplayRange(5., 5.);
    EXPECT_DOUBLE_EQ(4.9, axis.GetMinDisplayedValue());
    EXPECT_DOUBLE_EQ(5., axis.GetMaxDisplayedValue());
    axis.SetFixedDisplayRange(8., 2.);
    EXPECT_DOUBLE_EQ(2., axis.GetMinDisplayedValue());
    EXPECT_DOUBLE_EQ(8., axis.GetMaxDisplayedValue());
}

TEST(ChartAxisMapping, IndexedAxisStartsAtAWholeIndex)
{
    CMeasuredChart chart;
    auto* pSeries = charttest::AddLine(chart, {1., 2., 3.});
    pSeries->SetIndexedX(TRUE);
    CZUVIChartAxis& axis = *chart.GetChartAxis(2);
    ASSERT_TRUE(axis.IsIndexedMode());
    // Indices begin at 0, so a low bound of -2.5 becomes 0, while the high bound may stay past the
    // last of the three points.
    axis.SetFixedDisplayRange(-2.5, 7.);
    EXPECT_DOUBLE_EQ(0., axis.GetMinDisplayedValue());
    EXPECT_DOUBLE_EQ(7., axis.GetMaxDisplayedValue());
}

// A value axis showing its full range 0..100 over 400 pixels.
struct ZoomedAxis : testing::Test
{
    ZoomedAxis()
    {
        charttest::PlaceHorizontal(axis, 100., 500.);
        axis.UpdateScrollRange(0., 100., TRUE);
        axis.SetFixedDisplayRange(0., 100.);
    }
    CMeasuredChart chart;
    CZUVIChartAxisY& axis = *new CZUVIChartAxisY(-1, CZUVIChartAxis::PositionBottom, &chart);
    // This initialiser registers the axis with the chart, so it has to follow both of them.
    int id = chart.AddAxis(&axis);
};

TEST_F(ZoomedAxis, ZoomInAndOutAroundTheCentre)
{
    // One step in halves the range round its centre 50, from 100 wide to 25..75; one step out
    // doubles it again.
    ASSERT_TRUE(axis.Zoom(1, CZUVIPoint()));
    EXPECT_DOUBLE_EQ(25., axis.GetMinDisplayedValue());
    EXPECT_DOUBLE_EQ(75., axis.GetMaxDisplayedValue());
    EXPECT_TRUE(axis.IsZoomed());
    ASSERT_TRUE(axis.Zoom(-1, CZUVIPoint()));
    EXPECT_DOUBLE_EQ(0., axis.GetMinDisplayedValue());
    EXPECT_DOUBLE_EQ(100., axis.GetMaxDisplayedValue());
    EXPECT_FALSE(axis.HasSavedState()) << "back at the full range the axis counts as unzoomed";
}

TEST_F(ZoomedAxis, ZoomBeyondTheLargestFactorIsRefused)
{
    axis.SetFixedDisplayRange(0., .1);
    EXPECT_FALSE(axis.Zoom(2, CZUVIPoint())) << "0.05 of 100 is beyond 1/1000";
    axis.m_bZoomEnabled = FALSE;
    EXPECT_FALSE(axis.Zoom(1, CZUVIPoint()));
}

TEST_F(ZoomedAxis, ScrollStopsAtTheFullRange)
{
    axis.SetFixedDisplayRange(20., 60., 10.);
    ASSERT_TRUE(axis.Scroll(1., FALSE));
    EXPECT_DOUBLE_EQ(30., axis.GetMinDisplayedValue());
    EXPECT_DOUBLE_EQ(70., axis.GetMaxDisplayedValue());
    // Ten units of 10 would move the range by 100, but only 30 are left above 70. It stops at 100
    // and keeps its width of 40.
    ASSERT_TRUE(axis.Scroll(10., FALSE));
    EXPECT_DOUBLE_EQ(60., axis.GetMinDisplayedValue());
    EXPECT_DOUBLE_EQ(100., axis.GetMaxDisplayedValue());
    EXPECT_FALSE(axis.Scroll(1., FALSE)) << "no room left";
    axis.UnZoom();
    EXPECT_DOUBLE_EQ(20., axis.GetMinDisplayedValue()) << "back to the range before the first scroll";
    EXPECT_DOUBLE_EQ(60., axis.GetMaxDisplayedValue());
}

TEST_F(ZoomedAxis, ScrollToKeepsTheRangeInside)
{
    axis.SetFixedDisplayRange(20., 60.);
    // A range 40 wide cannot begin later than 60 inside 0..100, so the request for 95 ends at
    // 60..100.
    ASSERT_TRUE(axis.ScrollTo(95.));
    EXPECT_DOUBLE_EQ(60., axis.GetMinDisplayedValue());
    EXPECT_DOUBLE_EQ(100., axis.GetMaxDisplayedValue());
    EXPECT_FALSE(axis.ScrollTo(std::nan("")));
}
}  // namespace

namespace
{
TEST(ChartAxisMapping, ResizeKeepsMoreThanTenPixels)
{
    CMeasuredChart chart;
    CZUVIChartAxis& y = *chart.GetChartAxis(0);
    CZUVIChartAxis& x = *chart.GetChartAxis(2);
    charttest::PlaceVertical(y);                // 300 pixels, its end at the top
    charttest::PlaceHorizontal(x, 100., 200.);  // 100 pixels, its end on the right
    struct Case
    {
        const CZUVIChartAxis* pAxis;
        CZUVIPoint delta;
        BOOL endSide;
        BOOL allowed;
    };
    // What is left must be more than 10 pixels: 300 - 289 = 11 passes, 300 - 290 = 10 does not.
    // Movement across the axis is ignored, as in the rows with 500 in the other coordinate.
    const Case cases[] = {
        {&y, CZUVIPoint(0., 289.), TRUE, TRUE},    {&y, CZUVIPoint(0., 290.), TRUE, FALSE},
        {&y, CZUVIPoint(0., -289.), FALSE, TRUE},  {&y, CZUVIPoint(0., -290.), FALSE, FALSE},
        {&y, CZUVIPoint(500., -500.), TRUE, TRUE}, {&x, CZUVIPoint(-89., 0.), TRUE, TRUE},
        {&x, CZUVIPoint(-90., 0.), TRUE, FALSE},   {&x, CZUVIPoint(90., 500.), FALSE, FALSE},
    };
    for (const Case& test : cases)
        EXPECT_EQ(test.allowed, test.pAxis->CanResize(test.delta, test.endSide))
            << test.delta.x << ", " << test.delta.y << (test.endSide ? " end" : " start");
}
}  // namespace
