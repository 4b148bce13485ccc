// Series of several values per point: box plots (box, notch, whiskers, caps, mean, clusters and
// keys), error bars by option and orientation, stock series drawn as candlesticks and OHLC bars,
// and parents that run their children's animations, checked as the geometry handed to the chart's
// painters and as pixels of a drawn chart.
#include "tests/uilib/chart/ChartTestSupport.h"

#include "tests/uilib/drawing/TestDib.h"
#include "uilib/chart/renderers/ZUVIBoxPlotChartImpl.h"
#include "uilib/chart/legend/ZUVIChartLegendVisualObject.h"
#include "uilib/chart/model/ZUVIChartThemeSet.h"
#include "uilib/chart/series/ZUVIChartSeriesKinds.h"
#include "uilib/chart/renderers/ZUVIStockChartImpl.h"
#include "uilib/graphics/managers/ZUVIGraphicsManager.h"
#include "uilib/graphics/resources/ZUVIPolygonGeometry.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace
{
using charttest::CMeasuredChart;

// Records what the renderers ask the chart to paint.
class CPaintLogChart : public CMeasuredChart
{
public:
    // One logged line as the renderer gave it. The ends keep their order, so a test can tell the
    // direction, while HasSegment ignores it.
    struct Segment
    {
        CZUVIPoint from, to;
    };
    // None of these overrides calls its base class, so a draw leaves coordinates in the lists
    // below and paints no pixels. Series, format and index arguments are dropped, which is why a
    // test has to draw one series at a time to know whose shapes it holds.
    void OnDrawSeriesLine(CZUVIGraphicsManager*, const CZUVIPoint& from, const CZUVIPoint& to, CZUVIChartSeries*,
                          int) override
    {
        segments.push_back({from, to});
    }
    // A line meant to be read over a filled shape goes into both lists. HasSegment and the segment
    // counts therefore include it, while onFill alone tells which lines were asked for in that
    // way.
    void OnDrawSeriesLineOnFill(CZUVIGraphicsManager*, const CZUVIPoint& from, const CZUVIPoint& to, CZUVIChartSeries*,
                                int) override
    {
        segments.push_back({from, to});
        onFill.push_back({from, to});
    }
    void OnDrawSeriesRect(CZUVIGraphicsManager*, const CZUVIRect& rect, CZUVIChartSeries*, int, int, BOOL,
                          BOOL) override
    {
        rects.push_back(rect);
    }
    // A geometry that is not a polygon is ignored. Copy replaces the points held so far, so after
    // several polygons in one draw just the last one remains.
    void OnDrawSeriesGeometry(CZUVIGraphicsManager*, CZUVIGeometry& geometry, CZUVIChartSeries*, int, int, BOOL,
                              BOOL) override
    {
        if (auto* pPolygon = DYNAMIC_DOWNCAST(CZUVIPolygonGeometry, &geometry))
            polygon.Copy(pPolygon->GetPoints());
    }
    void OnDrawSeriesMarker(CZUVIGraphicsManager*, const CZUVIPoint& centre, const ZUVIChartFormatMarker&,
                            CZUVIChartSeries*, int, BOOL) override
    {
        markers.push_back(centre);
    }
    // Unlike lines on a fill, these markers are not repeated in the plain marker list, so a test
    // that expects no marker has to look at both lists.
    void OnDrawSeriesMarkerOnFill(CZUVIGraphicsManager*, const CZUVIPoint& centre, const ZUVIChartFormatMarker&,
                                  CZUVIChartSeries*, int) override
    {
        markersOnFill.push_back(centre);
    }
    // The lists only grow while drawing, so counts mean something only if the log is emptied
    // before each pass. Draw does this itself; a test that calls a renderer directly must call
    // Clear first.
    void Clear()
    {
        segments.clear();
        onFill.clear();
        markersOnFill.clear();
        rects.clear();
        markers.clear();
        polygon.RemoveAll();
    }
    // Finds a segment whichever end the renderer started from, so tests don't depend on drawing
    // direction. Points are compared with their own operator==, without a tolerance added here.
    BOOL HasSegment(const CZUVIPoint& from, const CZUVIPoint& to) const
    {
        for (const Segment& s : segments)
        {
            if ((s.from == from && s.to == to) || (s.from == to && s.to == from))
                return TRUE;
        }
        return FALSE;
    }

    std::vector<Segment> segments;
    std::vector<CZUVIRect> rects;
    std::vector<CZUVIPoint> markers;
    std::vector<Segment> onFill;
    std::vector<CZUVIPoint> markersOnFill;
    CZUVIPointsArray polygon;
};

// X from x = 100 to 1100 showing 0..10 (100 pixels a category, point i at x = 200 + 100 i), Y from
// y = 400 up to 100 showing -10..10 (15 pixels a unit, 0 at y = 250).
struct MultiValueChart : testing::Test
{
    // The axes are placed by hand at the edges of the diagram rect, with no layout pass. Both must
    // agree, since the renderers receive the rect while the points are mapped through the axes.
    MultiValueChart()
    {
        charttest::PlaceHorizontal(x, 100., 1100.);
        charttest::PlaceVertical(y);
        chart.SetDiagramRect(CZUVIRect(100., 100., 1100., 400.));
    }
    CZUVIChartBoxPlotSeries* AddBoxPlot()
    {
        auto* pBoxes = new CZUVIChartBoxPlotSeries(&chart);
        chart.AddSeries(pBoxes);
        return pBoxes;
    }
    // Fixes both scales and computes the screen positions. Call it after the points are added and
    // again after a change of widths or offsets, because the tests and the renderers read the
    // positions stored here.
    void Position()
    {
        x.SetDisplayDataBetweenTickMarks(FALSE);
        x.SetFixedDisplayRange(0., 10.);
        x.SetFixedMajorUnit(1., TRUE);
        y.SetFixedDisplayRange(-10., 10.);
        y.SetFixedMajorUnit(2., TRUE);
        // The groups come first: a box's width depends on how many series share its category. One
        // box plot gets 40 of the 100 pixels, two get about 28.6 each.
        chart.UpdateBarSeriesGroups();
        chart.RecalcDataPointPositions(pGM.get());
    }
    // Runs one series' renderer instead of a whole chart paint. The error bars come second, so in
    // the log their segments follow those of the series itself.
    void Draw(CZUVIChartSeries* pSeries)
    {
        chart.Clear();
        pSeries->GetChartImpl()->OnDrawSeries(pGM.get(), chart.GetDiagramRect(), pSeries);
        pSeries->GetChartImpl()->OnDrawSeriesErrorBars(pGM.get(), chart.GetDiagramRect(), pSeries);
    }
    // The expected screen Y, worked out apart from the axis: 300 pixels over 20 units is 15 a
    // unit, and 0 lies midway at 250. Y(9) is 115 and Y(-9) is 385, so larger values have smaller
    // Y.
    static double Y(double value) { return 250. - 15. * value; }

    // Must stay declared before x and y, which are references initialised from this chart's axes;
    // members are constructed in the order of their declaration.
    CPaintLogChart chart;
    CZUVIChartAxis& x = *chart.GetChartAxis(2);
    CZUVIChartAxis& y = *chart.GetChartAxis(0);
    std::unique_ptr<CZUVIGraphicsManager> pGM{CZUVIGraphicsManager::CreateInstance(CZUVIGraphicsManager::kGDI)};
};

TEST_F(MultiValueChart, BoxPlotsDrawTheirStatistics)
{
    // q0 and q1 are the lower and upper edges of the box, w0 and w1 the ends of the whiskers. The
    // three sets lie above, across and below zero, so the signs of the mapping are covered as
    // well.
    struct Box
    {
        double median, q0, q1, w0, w1;
    } boxes[] = {{5., 3., 7., 1., 9.}, {0., -2., 4., -6., 8.}, {-3., -5., -1., -9., 0.}};
    CZUVIChartBoxPlotSeries* pBoxes = AddBoxPlot();
    ASSERT_NE(nullptr, DYNAMIC_DOWNCAST(CZUVIBoxPlotChartImpl, pBoxes->GetChartImpl()));
    for (const Box& box : boxes)
        pBoxes->AddBox(box.median, box.q0, box.q1, box.w0, box.w1);
    Position();
    for (int i = 0; i < 3; ++i)
    {
        SCOPED_TRACE(i);
        const Box& box = boxes[i];
        // One box per category: 100 x 100 / (150 + 100) = 40 wide, centred on the point.
        const double left = 180. + 100. * i, right = left + 40., centre = left + 20.;
        // The first box spans x 180 to 220 and, with whiskers from 1 to 9, y 115 to 235. The rect
        // is wider in meaning than the drawn box, which ends at the quartiles.
        EXPECT_EQ(CZUVIRect(left, Y(box.w1), right, Y(box.w0)), pBoxes->GetDataPointScreenRect(i))
            << "the whisker extent is the box plot's rect";
        // The whole series is drawn again on each pass, and Draw empties the log first, so the
        // count of rects stays 3 instead of growing with i.
        Draw(pBoxes);
        ASSERT_EQ(0, chart.polygon.GetSize()) << "no notch values, no notch";
        ASSERT_EQ(size_t(3), chart.rects.size()) << "one box per category";
        EXPECT_EQ(CZUVIRect(left, Y(box.q1), right, Y(box.q0)), chart.rects[size_t(i)]);
        EXPECT_TRUE(chart.HasSegment(CZUVIPoint(left, Y(box.median)), CZUVIPoint(right, Y(box.median))))
            << "median across the box";
        EXPECT_TRUE(chart.HasSegment(CZUVIPoint(centre, Y(box.w0)), CZUVIPoint(centre, Y(box.q0)))) << "lower whisker";
        EXPECT_TRUE(chart.HasSegment(CZUVIPoint(centre, Y(box.q1)), CZUVIPoint(centre, Y(box.w1)))) << "upper whisker";
        // The default cap is half of the 40 pixel box, 20 pixels, hence 10 to each side of the
        // centre.
        EXPECT_TRUE(chart.HasSegment(CZUVIPoint(centre - 10., Y(box.w0)), CZUVIPoint(centre + 10., Y(box.w0))))
            << "a cap half the box wide";
        EXPECT_TRUE(chart.HasSegment(CZUVIPoint(centre - 10., Y(box.w1)), CZUVIPoint(centre + 10., Y(box.w1))));
    }
    EXPECT_TRUE(chart.markers.empty() && chart.markersOnFill.empty()) << "no mean, no marker";
    // Checked before the value is read, so that a range never computed is reported as such. The
    // minimum of -9 comes from the third box and the maximum of 9 from the first, so both must
    // have been taken in.
    ASSERT_FALSE(pBoxes->GetMinValue(0).IsEmpty());
    EXPECT_DOUBLE_EQ(-9., pBoxes->GetMinValue(0).GetValue()) << "the value range covers the whiskers";
    EXPECT_DOUBLE_EQ(9., pBoxes->GetMaxValue(0).GetValue());
}

TEST_F(MultiValueChart, NotchesMeansCapsAndGaps)
{
    CZUVIChartBoxPlotSeries* pBoxes = AddBoxPlot();
    // After the five statistics come the mean, 4, and the two ends of the notch, 4 and 6. The
    // notch ends are what turn the plain box into a polygon.
    pBoxes->AddBox(5., 3., 7., 1., 9., 4., 4., 6.);
    // A NaN median makes the point empty although its other four values are valid: it gets no rect
    // and adds nothing to the log.
    pBoxes->AddBox(std::numeric_limits<double>::quiet_NaN(), 3., 7., 1., 9.);
    Position();
    Draw(pBoxes);
    // Notch 25 % of a 40 pixel box: 10 pixels in at the median, which is 20 pixels long.
    ASSERT_EQ(10, chart.polygon.GetSize());
    // The outline starts at the top right corner, runs down the right side and comes back up the
    // left. Points 2 and 7 are the two notch tips at the median, each 10 pixels in from the sides
    // at 220 and 180.
    EXPECT_EQ(CZUVIPoint(210., Y(5.)), chart.polygon[2]);
    EXPECT_EQ(CZUVIPoint(190., Y(5.)), chart.polygon[7]);
    EXPECT_EQ(CZUVIPoint(220., Y(6.)), chart.polygon[1]);
    EXPECT_EQ(CZUVIPoint(220., Y(4.)), chart.polygon[3]);
    EXPECT_EQ(CZUVIPoint(220., Y(7.)), chart.polygon[0]);
    EXPECT_EQ(CZUVIPoint(180., Y(3.)), chart.polygon[5]);
    // A notched box reaches the chart as a geometry in place of the rect, not in addition to it.
    EXPECT_TRUE(chart.rects.empty());
    EXPECT_TRUE(chart.HasSegment(CZUVIPoint(190., Y(5.)), CZUVIPoint(210., Y(5.))));
    ASSERT_EQ(size_t(1), chart.markersOnFill.size()) << "the mean is marked to read on the box";
    EXPECT_EQ(CZUVIPoint(200., Y(4.)), chart.markersOnFill[0]) << "the mean's marker on the centre line";
    ASSERT_EQ(size_t(1), chart.onFill.size()) << "the median alone is a line over the box";
    EXPECT_EQ(CZUVIPoint(190., Y(5.)), chart.onFill[0].from);
    EXPECT_EQ(CZUVIRect(), pBoxes->GetDataPointScreenRect(1)) << "an empty median places no box";
    EXPECT_EQ(size_t(5), chart.segments.size()) << "median, two whiskers, two caps, nothing for the empty box";

    // Neither percentage changes the box's stored rect, so drawing again is enough and Position is
    // not called. What remains is the median and two whiskers, 3 segments.
    pBoxes->m_nWhiskerCapPercent = 0;
    pBoxes->m_nNotchPercent = 0;
    Draw(pBoxes);
    EXPECT_EQ(size_t(3), chart.segments.size()) << "no caps";
    EXPECT_EQ(size_t(1), chart.rects.size()) << "notch 0 draws a plain box";

    // The key is drawn through the renderer directly, so the log has to be emptied by hand here.
    // In a key 40 pixels high the quarters fall at 10 and 30.
    chart.Clear();
    const CZUVIRect key(0., 0., 20., 40.);
    pBoxes->GetChartImpl()->OnDrawLegendKey(pGM.get(), key, pBoxes->m_format, pBoxes, -1);
    ASSERT_EQ(size_t(1), chart.rects.size());
    EXPECT_EQ(CZUVIRect(0., 10., 20., 30.), chart.rects[0]) << "the key's box between its quarters";
    EXPECT_EQ(size_t(3), chart.segments.size()) << "median and the centre line, no caps at cap 0";
    pBoxes->m_nWhiskerCapPercent = 50;
    chart.Clear();
    pBoxes->GetChartImpl()->OnDrawLegendKey(pGM.get(), key, pBoxes->m_format, pBoxes, -1);
    // With the cap back at 50 percent, a key 20 pixels wide gets caps of 10 pixels around its
    // centre at x = 10, one on the top edge and one on the bottom edge.
    EXPECT_TRUE(chart.HasSegment(CZUVIPoint(5., 0.), CZUVIPoint(15., 0.)));
    EXPECT_TRUE(chart.HasSegment(CZUVIPoint(5., 40.), CZUVIPoint(15., 40.)));
}

// An empty position reaches every child, whichever way it is added, so that the values of one
// position keep one index.
TEST_F(MultiValueChart, EmptyPositionsReachEveryChild)
{
    CZUVIChartBoxPlotSeries* pBoxes = AddBoxPlot();
    // This box has a mean but no notch ends, so index 0 may be empty in some children. That is why
    // the loop below makes no claim about index 0.
    pBoxes->AddBox(5., 3., 7., 1., 9., 5.);
    EXPECT_EQ(1, pBoxes->AddEmptyDataPoint());
    EXPECT_EQ(2, pBoxes->AddEmptyDataPoint(2.5));
    EXPECT_EQ(3, pBoxes->AddEmptyDataPoint(CString(_T("mx4"))));
    // All eight values are given, so each child must hold a real value at index 4. A child that
    // had missed one of the three empty points would have this value at a lower index and a count
    // below 5.
    pBoxes->AddBox(0., -2., 4., -6., 8., 1., -1., 1.);
    EXPECT_EQ(CString(_T("mx4")), pBoxes->GetDataPointCategoryName(3));
    for (int child = 0; child < pBoxes->GetChildCount(); ++child)
    {
        SCOPED_TRACE(child);
        CZUVIChartSeries& values = *pBoxes->GetChild(child);
        ASSERT_EQ(5, values.GetDataPointCount());
        EXPECT_TRUE(values.GetDataPointValue(3, 0).IsEmpty());
        // Component 1 of a point is its X, component 0 its value. The point added with X 2.5 has
        // no value, yet its X must still reach the children.
        EXPECT_DOUBLE_EQ(2.5, values.GetDataPointValue(2, 1).GetValue()) << "the X of the empty point";
        EXPECT_TRUE(values.GetDataPointCategoryName(3).IsEmpty()) << "the text stays with the parent";
        EXPECT_FALSE(values.GetDataPointValue(4, 0).IsEmpty()) << "the next box lands at its own index";
    }
}

TEST_F(MultiValueChart, BoxPlotsClusterSideBySide)
{
    CZUVIChartBoxPlotSeries* pFirst = AddBoxPlot();
    CZUVIChartBoxPlotSeries* pSecond = AddBoxPlot();
    pFirst->AddBox(5., 3., 7., 1., 9.);
    pSecond->AddBox(5., 3., 7., 1., 9.);
    Position();
    // Two slots of 100 x 100 / 350 from the point minus one slot.
    const double width = 100. * 100. / 350.;
    // A slot is about 28.57 pixels: two box widths and a gap of 150 percent share the 100 pixel
    // category. The first box spans 171.43 to 200 and the second 200 to 228.57, so they meet
    // exactly on the point.
    EXPECT_DOUBLE_EQ(200. - width, pFirst->GetDataPointScreenRect(0).left);
    EXPECT_DOUBLE_EQ(200., pSecond->GetDataPointScreenRect(0).left);
    EXPECT_DOUBLE_EQ(200. + width, pSecond->GetDataPointScreenRect(0).right);

    // 20 percent of the 100 pixel category gives a box 20 wide. An offset of 50 moves its centre
    // by 25 pixels, from 200 to 225, so the box spans 215 to 235.
    pSecond->m_bCustomWidth = TRUE;
    pSecond->m_nCustomWidthPercent = 20;
    pSecond->m_bCustomOffset = TRUE;
    pSecond->m_nCustomOffsetPercent = 50;
    Position();
    EXPECT_EQ(CZUVIRect(215., Y(9.), 235., Y(1.)), pSecond->GetDataPointScreenRect(0))
        << "20 wide, centred a quarter category to the right";
    // A series with its own width and offset no longer takes a slot in the cluster, so the first
    // box goes back from 28.57 pixels to the 40 of a single box plot.
    EXPECT_EQ(CZUVIRect(180., Y(9.), 220., Y(1.)), pFirst->GetDataPointScreenRect(0)) << "the first stands alone";
}

// How far two colours stand apart in luminance, from 0 to 1.
double LuminanceGap(COLORREF a, COLORREF b)
{
    // The weights add up to 1 and the sum is divided by 255, so black against white gives 1. Hue
    // counts unequally: pure blue against black gives only .114, which would not pass the .25
    // asked for below.
    const auto luminance = [](COLORREF c)
    { return (.299 * GetRValue(c) + .587 * GetGValue(c) + .114 * GetBValue(c)) / 255.; };
    return std::abs(luminance(a) - luminance(b));
}

// The median line and the mean's marker lie on the box's own fill: in every built-in theme and on
// both GDI back-ends they stand clearly apart from it.
TEST(ChartBoxPlotDrawing, MedianAndMeanReadOnTheBoxInEveryTheme)
{
    for (const int kind : {CZUVIGraphicsManager::kGDI, CZUVIGraphicsManager::kGdiPlus})
        for (int theme = 0; theme < CZUVIChartThemeSet::BuiltInThemeCount; ++theme)
        {
            SCOPED_TRACE(testing::Message() << "kind " << kind << ", theme " << theme);
            CMeasuredChart chart;
            chart.SetChartTheme(theme);
            charttest::ShowPlotOnly(chart, CZUVIRect(0., 0., 300., 300.));
            auto* pBoxes = new CZUVIChartBoxPlotSeries(&chart);
            chart.AddSeries(pBoxes);
            // The median at 40 and the mean at 70, both inside the box from 20 to 90.
            pBoxes->AddBox(40., 20., 90., 0., 100., 70.);
            TestDib dib(300, 300);
            // The pass that paints also lays the chart out, so the rect and the points read below
            // have their final places only after this call.
            ASSERT_TRUE(charttest::DrawInto(chart, dib, kind, 0xFFFFFF));

            const CZUVIRect box = pBoxes->GetDataPointScreenRect(0);
            // Keeps the sampling column honest: a quarter of more than 20 pixels lies over 5
            // pixels from the box's side and as far from its centre line, where the mean's marker
            // is drawn.
            ASSERT_GT(box.Width(), 20.);
            const double median = pBoxes->GetDataPointScreenPoint(0, 0).y;
            const double mean = pBoxes->GetChild(CZUVIChartBoxPlotSeries::ChildMean)->GetDataPointScreenPoint(0, 0).y;
            const double x = box.left + box.Width() / 4.;
            // The plain fill is taken halfway between median and mean, at value 55 for 40 and 70,
            // inside the box from 20 to 90 and away from both marks.
            const COLORREF fill = charttest::PixelAt(dib, CZUVIPoint(x, (median + mean) / 2.));
            // The median's Y is seldom a whole pixel, and the two back-ends may put a thin line on
            // a neighbouring row. The strongest contrast of three rows is taken, so rounding does
            // not fail the test.
            double line = 0.;
            for (const double dy : {-1., 0., 1.})
                line = std::max(line, LuminanceGap(charttest::PixelAt(dib, CZUVIPoint(x, median + dy)), fill));
            EXPECT_GE(line, .25) << "the median line on the box";
            const CZUVIPoint centre((box.left + box.right) / 2., mean);
            EXPECT_GE(LuminanceGap(charttest::PixelAt(dib, centre), fill), .25) << "the mean's marker on the box";
        }
}

TEST_F(MultiValueChart, ErrorBarsByOption)
{
    // As the expectations show, bit 1 asks for the upper bar, bit 2 for the lower one and bit 4
    // for the caps. Option 6 is therefore the lower bar with caps, and -1 stands for all three and
    // reads back as 7.
    struct Case
    {
        int options;
        bool lower, upper, caps;
    } cases[] = {{1, false, true, false},
                 {3, true, true, false},
                 {7, true, true, true},
                 {-1, true, true, true},
                 {6, true, false, true}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.options);
        CZUVIChartSeries* pLine = chart.CreateSeries(1, 1);
        chart.AddSeries(pLine);
        pLine->AddDataPoint(2.);
        pLine->AddDataPoint(4.);
        auto* pBars = new CZUVIChartErrorBarsSeries(&chart);
        pBars->SetOptions(c.options);
        // The first value of the point is the lower end and the last the upper end; the one
        // between them, left empty here, is not used by the checks. The ends are absolute values
        // on the axis, not distances from the series' point.
        pBars->AddDataPoint(
            new CZUVIChartDataPoint(CString(), CZUVIChartValue(1.), CZUVIChartValue(), CZUVIChartValue(5.)));
        // The second point has only an upper end.
        pBars->AddDataPoint(
            new CZUVIChartDataPoint(CString(), CZUVIChartValue(), CZUVIChartValue(), CZUVIChartValue(6.)));
        pLine->AttachErrorBars(pBars);
        EXPECT_EQ(c.options == -1 ? 7 : c.options, pBars->GetOptions());
        Position();
        Draw(pLine);
        // The first point can have both bars, the second just an upper one: options 7 gives 1 + 2
        // = 3 lines, options 6 gives 1.
        const size_t lines = size_t(c.lower) + 2 * size_t(c.upper);
        chart.segments.erase(chart.segments.begin());  // the line between the points
        // Each bar has one cap, at its outer end, so caps double the count: 3 bars make 6
        // segments. This holds only after the series' own line, logged first, has been erased.
        EXPECT_EQ(c.caps ? 2 * lines : lines, chart.segments.size());
        EXPECT_EQ(bool(c.lower), bool(chart.HasSegment(CZUVIPoint(200., Y(2.)), CZUVIPoint(200., Y(1.)))));
        EXPECT_EQ(bool(c.upper), bool(chart.HasSegment(CZUVIPoint(200., Y(2.)), CZUVIPoint(200., Y(5.)))));
        EXPECT_EQ(bool(c.upper), bool(chart.HasSegment(CZUVIPoint(300., Y(4.)), CZUVIPoint(300., Y(6.)))));
        // Caps as long as the marker (7) is wide.
        EXPECT_EQ(c.caps && c.upper, bool(chart.HasSegment(CZUVIPoint(196.5, Y(5.)), CZUVIPoint(203.5, Y(5.)))));
        // The chart lives on through the cases. Taking the series out keeps each case to one
        // series, which is therefore at index 0.
        chart.RemoveSeries(0);
    }
}

TEST_F(MultiValueChart, ErrorBarsOfHorizontalBarsStartOnTheBarCentre)
{
    // The fixture placed X across and Y upwards, so after swapping the directions both axes must
    // be placed again. The category axis now runs vertically and the values go from x = 100 to
    // 400.
    x.SetVertical(TRUE);
    y.SetVertical(FALSE);
    charttest::PlaceVertical(x);
    charttest::PlaceHorizontal(y, 100., 400.);
    CZUVIChartSeries* pBarSeries = chart.CreateSeries(9, 1);
    chart.AddSeries(pBarSeries);
    pBarSeries->AddDataPoint(4.);
    auto* pBars = new CZUVIChartErrorBarsSeries(&chart);
    pBars->AddDataPoint(
        new CZUVIChartDataPoint(CString(), CZUVIChartValue(2.), CZUVIChartValue(), CZUVIChartValue(6.)));
    pBarSeries->AttachErrorBars(pBars);
    Position();
    Draw(pBarSeries);
    const CZUVIRect bar = pBarSeries->GetDataPointScreenRect(0);
    const double centre = (bar.top + bar.bottom) / 2.;
    // With -10 to 10 over 300 pixels, 4 lies at x = 310 and 6 at x = 340. The bar's rect supplies
    // the other coordinate, since its place within the category is not assumed here.
    const double at4 = y.PointFromValue(4.), at6 = y.PointFromValue(6.);
    ASSERT_FALSE(bar.IsRectEmpty());
    EXPECT_TRUE(chart.HasSegment(CZUVIPoint(at4, centre), CZUVIPoint(at6, centre))) << "along the bar's centre";
    EXPECT_TRUE(chart.HasSegment(CZUVIPoint(at6, centre - 3.5), CZUVIPoint(at6, centre + 3.5))) << "a vertical cap";

    // The cap takes its length from the marker, 7 pixels by default and so 3.5 to each side. At
    // size 0 the two bars remain, and the series adds no segment of its own because its bar is
    // logged as a rect.
    pBarSeries->m_format.m_marker.m_options.m_nSize = 0;
    Draw(pBarSeries);
    EXPECT_EQ(size_t(2), chart.segments.size()) << "a marker size of 0 leaves the bars without caps";
}

TEST(ChartStock, HalfWidthOfBarsAndCandles)
{
    // The half width is interval times percent over 200, cut down to a whole number: 10 at 50
    // percent is 2.5 and gives 2, 3 at 50 percent is .75 and gives 0. A negative percentage gives
    // 0, not a negative width.
    struct Case
    {
        int interval, percent, half;
    } cases[] = {{10, 50, 2}, {16, 50, 4}, {3, 50, 0}, {40, 100, 20}, {16, -50, 0}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.interval << " pixels at " << c.percent << " %");
        CMeasuredChart chart;
        auto* pStock = new CZUVIChartStockSeries(&chart, StockCandles);
        chart.AddSeries(pStock);
        pStock->m_nBarWidthPercent = c.percent;
        pStock->GetAxis(0)->SetFixedIntervalWidth(c.interval, 1);
        auto* pImpl = DYNAMIC_DOWNCAST(CZUVIStockChartImpl, pStock->GetChartImpl());
        ASSERT_NE(nullptr, pImpl);
        EXPECT_EQ(c.half, pImpl->CalcHalfWidth(*pStock));
    }
}

// A stock chart drawn through GDI: candles and bars with their rising and falling colours.
struct StockPicture : testing::Test
{
    // The four colours differ from one another and from the black background, so a single pixel
    // tells fill from outline and rising from falling.
    static constexpr COLORREF kUpFill = RGB(0, 200, 0);
    static constexpr COLORREF kUpLine = RGB(0, 0, 255);
    static constexpr COLORREF kDownFill = RGB(220, 0, 0);
    static constexpr COLORREF kDownLine = RGB(255, 255, 0);

    StockPicture()
    {
        ShowPlotOnly(chart, CZUVIRect(0., 0., 400., 300.));
        pStock = new CZUVIChartStockSeries(&chart, StockCandles);
        chart.AddSeries(pStock);
        // Rising candles use the series' own format. Falling ones need two more: the area format
        // for a candle's body and outline, and the line format for a falling OHLC bar, which has
        // no body.
        pStock->m_format.m_element.m_brFill = CZUVIBrush(CZUVIColor(kUpFill));
        pStock->m_format.m_element.m_outline.m_brLine = CZUVIBrush(CZUVIColor(kUpLine));
        pStock->m_formatDownArea.m_brFill = CZUVIBrush(CZUVIColor(kDownFill));
        pStock->m_formatDownArea.m_outline.m_brLine = CZUVIBrush(CZUVIColor(kDownLine));
        pStock->m_formatDownLine.m_brLine = CZUVIBrush(CZUVIColor(kDownLine));
        pStock->GetAxis(0)->SetFixedIntervalWidth(40, 1);
        // The arguments are open, high, low and close. The direction follows from open and close
        // alone, whatever the neighbouring days did.
        pStock->AddStockPoint(10., 30., 5., 25.);   // rises
        pStock->AddStockPoint(25., 28., 8., 12.);   // falls
        pStock->AddStockPoint(12., 20., 10., 12.);  // close equals open: falls
    }
    void Draw() { ASSERT_TRUE(charttest::DrawInto(chart, dib, *pGM, 0x000000)); }
    // Coordinates are cut to whole pixels and the top byte is masked off, so that it cannot upset
    // a comparison of colours.
    DWORD At(double px, double py) { return dib.Pixel(int(px), int(py)) & 0xFFFFFF; }
    // A COLORREF keeps red in its lowest byte, while the bitmap's pixels keep blue there. RGB(0,
    // 0, 255) is 0xFF0000 as a COLORREF and must be compared as 0x0000FF.
    static DWORD Rgb(COLORREF color) { return (GetRValue(color) << 16) | (GetGValue(color) << 8) | GetBValue(color); }

    CMeasuredChart chart;
    CZUVIChartStockSeries* pStock = nullptr;
    std::unique_ptr<CZUVIGraphicsManager> pGM{CZUVIGraphicsManager::CreateInstance(CZUVIGraphicsManager::kGDI, FALSE)};
    TestDib dib{400, 300};
};

TEST_F(StockPicture, CandlesRiseAndFallInTheirOwnColours)
{
    Draw();
    const DWORD fills[] = {Rgb(kUpFill), Rgb(kDownFill)};
    for (int i = 0; i < 2; ++i)
    {
        SCOPED_TRACE(i);
        const CZUVIRect rect = pStock->GetDataPointScreenRect(i);
        ASSERT_FALSE(rect.IsRectEmpty());
        EXPECT_EQ(20., rect.Width()) << "half of the 40 pixel interval";
        // The stock series itself holds the open; its children 0, 1 and 2 hold high, low and
        // close. The same indexes are used throughout the stock tests.
        const CZUVIPoint open = pStock->GetDataPointScreenPoint(i, 0);
        const CZUVIPoint close = pStock->GetChild(2)->GetDataPointScreenPoint(i, 0);
        // Five pixels left of the centre is inside the body, which reaches 10 pixels to each side,
        // and clear of the wick in the middle. The Y halfway between open and close is inside it
        // in both directions.
        EXPECT_EQ(fills[i], At(open.x - 5., (open.y + close.y) / 2.)) << "the body's fill";
        const CZUVIPoint high = pStock->GetChild(0)->GetDataPointScreenPoint(i, 0);
        EXPECT_DOUBLE_EQ(high.y, rect.top) << "the rect reaches the high value";
        // One pixel below the high is still above the body: the first candle's body starts at 25
        // under a high of 30, the second's at 25 under 28. So the wick is sampled here and not the
        // body's outline.
        EXPECT_EQ(i == 0 ? Rgb(kUpLine) : Rgb(kDownLine), At(high.x, high.y + 1.)) << "the wick above the body";
    }
    const CZUVIPoint flatHigh = pStock->GetChild(0)->GetDataPointScreenPoint(2, 0);
    EXPECT_EQ(Rgb(kDownLine), At(flatHigh.x, flatHigh.y + 2.)) << "an unchanged close is drawn falling";

    ZUVIChartHitInfo hit;
    const CZUVIRect second = pStock->GetDataPointScreenRect(1);
    // The tested point lies 2 pixels in from the left side, far from the wick, so the hit can come
    // only from the candle's rect and not from closeness to a drawn line.
    EXPECT_TRUE(pStock->HitTest(CZUVIPoint(second.left + 2., (second.top + second.bottom) / 2.), hit));
    EXPECT_EQ(1, hit.m_nIndex2) << "the candle's rect answers hit tests";
}

TEST_F(StockPicture, BarsShowTicksAndNarrowCandlesOnlyTheirWick)
{
    pStock->SetStockKind(StockBars);
    // The children are stock series with a kind of their own, so here each is switched along with
    // the parent.
    for (int child = 0; child < pStock->GetChildCount(); ++child)
        static_cast<CZUVIBaseChartStockSeries*>(pStock->GetChild(child))->SetStockKind(StockBars);
    Draw();
    const CZUVIPoint open = pStock->GetDataPointScreenPoint(0, 0);
    const CZUVIPoint close = pStock->GetChild(2)->GetDataPointScreenPoint(0, 0);
    // At a 40 pixel interval the half width is 10, so a sample 5 pixels to the side lies in the
    // middle of a tick. The other side of the open must stay clear, otherwise open and close could
    // not be told apart.
    EXPECT_EQ(Rgb(kUpLine), At(open.x - 5., open.y)) << "the open tick to the left";
    EXPECT_NE(Rgb(kUpLine), At(open.x + 5., open.y)) << "nothing right of the open";
    EXPECT_EQ(Rgb(kUpLine), At(close.x + 5., close.y)) << "the close tick to the right";
    const CZUVIPoint fallingClose = pStock->GetChild(2)->GetDataPointScreenPoint(1, 0);
    EXPECT_EQ(Rgb(kDownLine), At(fallingClose.x + 5., fallingClose.y)) << "a falling bar in the falling line";

    pStock->SetStockKind(StockCandles);
    // An interval of 3 pixels at 50 percent gives a half width of 0. The chart has been laid out
    // once already, so it is marked dirty to have the positions worked out again.
    pStock->GetAxis(0)->SetFixedIntervalWidth(3, 1);
    chart.SetDirty(TRUE);
    Draw();
    const CZUVIRect narrow = pStock->GetDataPointScreenRect(0);
    EXPECT_EQ(0., narrow.Width()) << "a half width of 0 leaves only the wick";
    const CZUVIPoint wick = pStock->GetDataPointScreenPoint(0, 0);
    EXPECT_EQ(Rgb(kUpLine), At(wick.x, wick.y)) << "the wick passes the open";
    EXPECT_NE(Rgb(kUpFill), At(wick.x, wick.y)) << "no body";
}
}  // namespace

TEST_F(StockPicture, LineOfOneValueTakesTheSeriesLook)
{
    pStock->SetStockKind(StockLineHigh);
    for (int child = 0; child < pStock->GetChildCount(); ++child)
        static_cast<CZUVIBaseChartStockSeries*>(pStock->GetChild(child))->SetStockKind(StockLineHigh);
    pStock->m_format.m_element.m_outline.m_dblWidth = 3.;
    Draw();
    const CZUVIPoint first = pStock->GetChild(0)->GetDataPointScreenPoint(0, 0);
    const CZUVIPoint second = pStock->GetChild(0)->GetDataPointScreenPoint(1, 0);
    EXPECT_EQ(Rgb(kUpLine), At((first.x + second.x) / 2., (first.y + second.y) / 2.)) << "the line of the highs";
}

TEST_F(StockPicture, FirstCandleStandsWhollyInsideThePlot)
{
    Draw();
    const CZUVIRect plot = chart.GetDiagramRect();
    const CZUVIRect first = pStock->GetDataPointScreenRect(0);
    EXPECT_GE(first.left, plot.left);
    // Each candle in the middle of its slot, and back to its index.
    CZUVIChartAxis& x = *pStock->GetAxis(0);
    // Two steps are measured and halved to get the width of one slot. The first value must lie
    // half a slot in from the axis' start, which is what leaves room for the left half of its
    // candle.
    const double slot = (x.PointFromValue(2.) - x.PointFromValue(0.)) / 2.;
    EXPECT_DOUBLE_EQ(x.GetStartPoint().x + slot / 2., x.PointFromValue(0.));
    EXPECT_NEAR(1., x.ValueFromPoint(CZUVIPoint(x.PointFromValue(1.), 0.)), 1e-9);
}

// The set-up of a typical share chart: labelled axes, a title and a legend, fourteen days at the
// series' own interval width, the axis linked again by hand as an application does.
TEST(ChartStock, FirstAndLastCandlesStandInsideThePlotBesideTheLabels)
{
    constexpr double prices[][4] = {{20., 22.5, 19.2, 22.},   {22., 23.1, 20.8, 21.2},  {21.2, 21.9, 18.7, 19.},
                                    {19., 20.4, 17.9, 20.1},  {20.1, 23.8, 19.9, 23.5}, {23.5, 24.9, 22.6, 24.2},
                                    {24.2, 24.6, 21.3, 21.8}, {21.8, 22.2, 20.1, 20.6}, {20.6, 23., 20.2, 22.7},
                                    {22.7, 25.3, 22.1, 25.},  {25., 26.2, 24., 24.4},   {24.4, 24.9, 22.8, 23.1},
                                    {23.1, 24.7, 22.9, 24.5}, {24.5, 27., 24.1, 26.6}};
    for (const int kind : {StockCandles, StockBars})
    {
        SCOPED_TRACE(kind);
        CMeasuredChart chart;
        chart.m_strTitle = L"Share";
        chart.m_nLegendPosition = CZUVIChartVisualObject::LegendBottom;
        auto* pStock = new CZUVIChartStockSeries(&chart, kind);
        chart.AddSeries(pStock);
        // Fourteen days at 16 pixels need 224, which leaves room for the labels in a chart 300
        // wide. The width must therefore come out exactly and not be squeezed to fit.
        pStock->m_nIntervalWidth = 16;
        pStock->SetRelatedAxis(chart.GetChartAxis(2), 0);
        for (const auto& day : prices)
            pStock->AddStockPoint(day[0], day[1], day[2], day[3]);
        chart.SetRect(CZUVIRect(0., 0., 300., 390.));
        TestDib dib(300, 390);
        ASSERT_TRUE(charttest::DrawInto(chart, dib, CZUVIGraphicsManager::kGDI, 0));

        const CZUVIChartAxis& x = *pStock->GetAxis(0);
        const CZUVIChartAxis& y = *pStock->GetAxis(1);
        EXPECT_DOUBLE_EQ(x.GetStartPoint().x, y.GetStartPoint().x) << "the value axis stands at the first slot's edge";
        EXPECT_DOUBLE_EQ(16., x.PointFromValue(1.) - x.PointFromValue(0.)) << "every day exactly the interval wide";
        const CZUVIRect first = pStock->GetDataPointScreenRect(0);
        const CZUVIRect last = pStock->GetDataPointScreenRect(13);
        ASSERT_FALSE(first.IsRectEmpty());
        EXPECT_GT(first.left, y.GetStartPoint().x) << "the first item right of the value axis";
        // Being right of the axis line is not enough: labels can reach past it into the plot, so
        // the candle is compared with the right edge of the label area as well.
        EXPECT_GT(first.left, y.GetLabelsRect().right) << "and clear of its labels";
        EXPECT_LT(last.right, x.GetEndPoint().x) << "the last item before the plot's end";
    }
}

namespace
{
CZUVIChartStockSeries* AddStock(CZUVIChartVisualObject& chart, int kind = StockCandles)
{
    auto* pStock = new CZUVIChartStockSeries(&chart, kind);
    chart.AddSeries(pStock);
    return pStock;
}

// Each stock value's series: open, high, low, close.
std::vector<CZUVIChartSeries*> ValueSeries(CZUVIChartStockSeries& stock)
{
    // The order is the one AddStockPoint takes its prices in, so index n of this list matches
    // column n of the expected prices in the tests that use it.
    return {&stock, stock.GetChild(0), stock.GetChild(1), stock.GetChild(2)};
}
}  // namespace

TEST(ChartStock, RecordsAnswerForEveryValue)
{
    CMeasuredChart chart;
    CZUVIChartStockSeries* pStock = AddStock(chart);
    EXPECT_FALSE(pStock->IsStockDataMode());
    // This is the live array and not a copy: records pushed into it are seen at once by the series
    // and its children, and no add method runs. Filling it is what switches the series into stock
    // data mode.
    std::vector<CZUVIChartStockData>& records = pStock->GetStockDataArray();
    records.push_back({10., 30., 5., 25., 100.});
    records.push_back({0., 0., 0., 0., 101.});
    records.push_back({25., 28., 8., 12., 102.});
    const std::vector<CZUVIChartSeries*> series = ValueSeries(*pStock);
    const double first[] = {10., 30., 5., 25.};
    for (size_t n = 0; n < series.size(); ++n)
    {
        SCOPED_TRACE(n);
        auto* pValues = static_cast<CZUVIBaseChartStockSeries*>(series[n]);
        EXPECT_TRUE(pValues->IsStockDataMode()) << "children answer by their parent's records";
        EXPECT_EQ(&records, &pValues->GetStockDataArray());
        EXPECT_EQ(3, pValues->GetDataPointCount());
        EXPECT_DOUBLE_EQ(first[n], pValues->GetDataPointValue(0, 0).GetValue());
        EXPECT_DOUBLE_EQ(100., pValues->GetDataPointValue(0, 1).GetValue());
        EXPECT_TRUE(pValues->GetDataPointValue(1, 0).IsEmpty()) << "four zeros are an empty record";
        // Reading a value past the end gives an empty one, whereas GetStockData throws for such an
        // index, as the end of this test shows.
        EXPECT_TRUE(pValues->GetDataPointValue(3, 0).IsEmpty());
        const CZUVIChartDataPoint* pPoint = pValues->GetDataPointAt(2);
        ASSERT_NE(nullptr, pPoint);
        EXPECT_DOUBLE_EQ(pValues->GetDataPointValue(2, 0).GetValue(), pPoint->GetValue(0).GetValue());
    }
    EXPECT_DOUBLE_EQ(0., static_cast<CZUVIBaseChartStockSeries*>(series[1])->GetStockData(0).high)
        << "a child holds no record of its own";

    // Records pushed straight into the array do not pass through the series, so the range has to
    // be worked out on request. The four zeros of the empty record are left out, otherwise the
    // minimum would be 0 instead of 5.
    pStock->RecalcMinMaxValues();
    EXPECT_DOUBLE_EQ(5., pStock->GetMinValue(0).GetValue()) << "the lows and highs make the range";
    EXPECT_DOUBLE_EQ(30., pStock->GetMaxValue(0).GetValue());

    EXPECT_EQ(3, pStock->AddEmptyDataPoint(103.));
    EXPECT_TRUE(records.back().IsEmpty());
    EXPECT_DOUBLE_EQ(103., records.back().x);
    // An empty record can carry an X and nothing else. A point that brings another kind of key is
    // refused with -1, and the array stays at 4 records.
    EXPECT_EQ(-1, pStock->AddEmptyDataPoint(DWORD_PTR(7)));
    EXPECT_EQ(-1, pStock->AddEmptyDataPoint(CString(_T("day"))));
    EXPECT_EQ(size_t(4), records.size()) << "refused points add nothing";
    ASSERT_EQ(&pStock->m_format, pStock->GetDataPointFormat(1, TRUE)) << "records share the series format";
    EXPECT_EQ(&pStock->m_format, pStock->GetDataPointFormat(0, FALSE));
    // Cuts the array from 4 records to 2. The children count the same records, so they shrink with
    // the parent without being resized themselves.
    pStock->SetDataPointArraySize(2);
    EXPECT_EQ(2, pStock->GetChild(2)->GetDataPointCount());
    try
    {
        static_cast<void>(pStock->GetStockData(2));
        ADD_FAILURE() << "an index past the records must throw";
    }
    catch (CInvalidArgException* e)
    {
        // MFC exceptions are thrown as pointers, and the handler that ends one must free it with
        // Delete.
        e->Delete();
    }
}

TEST(ChartStock, PointsWithoutRecordsComposeOneAndKeepTheirIndexesInStep)
{
    CMeasuredChart chart;
    CZUVIChartStockSeries* pStock = AddStock(chart);
    pStock->AddStockPoint(10., 30., 5., 25.);
    EXPECT_FALSE(pStock->HasXValues()) << "prices without times keep the axis' labels";
    // The empty day goes to the parent alone, yet all four series must grow by one. Otherwise the
    // next day's prices would stand at different indexes and form a wrong candle.
    EXPECT_EQ(1, pStock->AddEmptyDataPoint(1.));
    pStock->AddStockPoint(12., 20., 10., 11.);
    for (CZUVIChartSeries* pValues : ValueSeries(*pStock))
    {
        EXPECT_EQ(3, pValues->GetDataPointCount()) << "an empty point reaches every value";
        EXPECT_TRUE(pValues->GetDataPointValue(1, 0).IsEmpty());
        EXPECT_FALSE(pValues->GetDataPointValue(2, 0).IsEmpty());
    }
    // There are no records here, so the answer is put together from the values the four series
    // hold at this index.
    const CZUVIChartStockData record = pStock->GetStockData(2);
    // The extra parentheses keep the commas inside the braces from being read as separate macro
    // arguments.
    EXPECT_EQ((std::vector<double>{12., 20., 10., 11.}),
              (std::vector<double>{record.open, record.high, record.low, record.close}));
    CZUVIChartStockSeries records(&chart, StockBars);
    records.GetStockDataArray().push_back({1., 2., 1., 2., 45000.});
    EXPECT_TRUE(records.HasXValues()) << "records carry their time";
}

TEST(ChartStock, HistoryWindowHoldsEveryValue)
{
    CMeasuredChart chart;
    CZUVIChartStockSeries* pStock = AddStock(chart);
    // Set on the parent only; the children must take over mode and capacity, or their windows
    // would drift apart. After five days in a window of 3, days 2 to 4 remain, and day 4 stands at
    // index 2.
    pStock->EnableHistoryMode(TRUE, 3, FALSE);
    for (int day = 0; day < 5; ++day)
        pStock->AddStockPoint(10. + day, 20. + day, 5. + day, 15. + day);
    const double newest[] = {14., 24., 9., 19.};
    const std::vector<CZUVIChartSeries*> series = ValueSeries(*pStock);
    for (size_t n = 0; n < series.size(); ++n)
    {
        SCOPED_TRACE(n);
        EXPECT_TRUE(series[n]->IsHistoryMode());
        EXPECT_EQ(3, series[n]->GetHistoryCapacity());
        EXPECT_EQ(3, series[n]->GetDataPointCount()) << "the window drops the oldest value";
        EXPECT_DOUBLE_EQ(newest[n], series[n]->GetDataPointValue(2, 0).GetValue());
    }
    EXPECT_FALSE(pStock->GetChild(0)->m_bFollowData) << "only the main series moves the axes";
    EXPECT_EQ(pStock, pStock->GetAxis(0)->GetIndexedSeries());
}

TEST(ChartStock, ValueAxisZoomsOverItselfAndUndoesItself)
{
    CMeasuredChart chart;
    CZUVIChartStockSeries* pStock = AddStock(chart);
    const CZUVIChartAxis& y = *pStock->GetAxis(1);
    EXPECT_TRUE(y.m_bZoomOverAxisOnly);
    EXPECT_TRUE(y.m_bAutoUnZoom);
    EXPECT_TRUE(y.m_bFreeStart);
    EXPECT_FALSE(y.m_bScrollEnabled);
}

TEST(ChartStock, TooltipShowsTheTimeAndTheFourPrices)
{
    // A chart can supply the tooltip's title through this hook. Overriding it proves that the
    // stock series asks its chart.
    struct CNamingChart : CMeasuredChart
    {
        BOOL OnGetDataPointToolTipTitle(CString& title, CZUVIChartSeries*, int) override
        {
            title = _T("ACME");
            return TRUE;
        }
    } chart;
    CZUVIChartStockSeries* pStock = AddStock(chart);
    for (int day = 0; day < 6; ++day)
        pStock->AddStockPoint(10. + day, 20.5 + day, 5.25 + day, 15.125 + day);
    // The expected time is read from the axis, so the check does not depend on how the axis writes
    // an index. The prices for day 5 are 15, 25.5, 10.25 and 20.125, written with four decimals.
    CString time;
    pStock->GetAxis(0)->GetDisplayedLabel(5., time);
    ASSERT_FALSE(time.IsEmpty()) << "the index as the axis writes it";
    CString title, tip;
    ASSERT_TRUE(pStock->OnGetDataPointToolTip(5, title, tip));
    EXPECT_EQ(CString(_T("ACME")), title);
    EXPECT_EQ(_T("Time: ") + time + _T("\nOpen: 15.0000\nHigh: 25.5000\nLow: 10.2500\nClose: 20.1250"), tip);

    // A series built without a chart has no X axis to write the time. It still returns TRUE and
    // leaves the caller's texts as they were.
    CZUVIChartStockSeries unbound;
    CString unboundTitle = _T("kept"), unboundTip = _T("kept");
    EXPECT_TRUE(unbound.OnGetDataPointToolTip(0, unboundTitle, unboundTip));
    EXPECT_EQ(CString(_T("kept")), unboundTip) << "without an X axis the texts stay";
}

TEST_F(StockPicture, LineKindsRunThroughTheValueTheyShow)
{
    pStock->m_format.m_element.m_outline.m_dblWidth = 3.;
    for (const int kind : {StockLineOpen, StockLineHigh, StockLineLow, StockLineClose})
    {
        SCOPED_TRACE(kind);
        pStock->SetStockKind(kind);
        chart.SetDirty(TRUE);
        Draw();
        // Counts on the four line kinds being consecutive in the order open, high, low, close:
        // open asks for value 1 and close for value 4. Inserting a kind between them would break
        // this.
        const CZUVIChartSeries* pValues = pStock->GetValueSeries(kind - StockLineOpen + 1);
        // The qualified call goes round the stock series' override and gives the position of the
        // stored value itself. For the open the value series can be the parent, and a virtual call
        // would then compare the override with itself.
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(pValues->CZUVIChartSeries::GetDataPointScreenPoint(i, 0), pStock->GetDataPointScreenPoint(i, 0));
    }
    EXPECT_EQ(1., pStock->GetChild(0)->m_format.m_element.m_outline.m_dblWidth) << "the children keep their own look";
    EXPECT_TRUE(pStock->GetChild(0)->m_format.m_element.m_brFill.IsEmpty());

    // The mid price of each day as a custom line.
    pStock->SetCustomValueCallback(
        [](const CZUVIChartStockSeries& series, int index)
        {
            const CZUVIChartStockData record = series.GetStockData(index);
            return CZUVIChartValue((record.high + record.low) / 2.);
        });
    // The custom line takes its values from the callback, so that is set first. The mid prices are
    // (30 + 5) / 2 = 17.5 and (28 + 8) / 2 = 18, neither of which is a stored price of its day.
    pStock->SetStockKind(StockLineCustom);
    chart.SetDirty(TRUE);
    Draw();
    const CZUVIChartAxis& y = *pStock->GetAxis(1);
    const CZUVIPoint first = pStock->GetDataPointScreenPoint(0, 0);
    const CZUVIPoint second = pStock->GetDataPointScreenPoint(1, 0);
    EXPECT_NEAR(y.PointFromValue(17.5), first.y, 1e-9);
    EXPECT_NEAR(y.PointFromValue(18.), second.y, 1e-9);
    EXPECT_EQ(Rgb(kUpLine), At((first.x + second.x) / 2., (first.y + second.y) / 2.)) << "the line of the mid prices";
}

TEST_F(StockPicture, RecordsDrawAsThePointsDo)
{
    // The first picture, drawn from points, provides the colours that the second, drawn from
    // records, has to repeat at the same places.
    Draw();
    std::vector<DWORD> bodies;
    for (int i = 0; i < 2; ++i)
    {
        const CZUVIPoint open = pStock->GetDataPointScreenPoint(i, 0);
        const CZUVIPoint close = pStock->GetChild(2)->GetDataPointScreenPoint(i, 0);
        bodies.push_back(At(open.x - 5., (open.y + close.y) / 2.));
    }
    for (CZUVIChartSeries* pValues : ValueSeries(*pStock))
        pValues->RemoveAllDataPoints();
    // The same three days plus one to spare, which RemoveDataPoints then takes away: removal has
    // to work on records as it does on points.
    pStock->GetStockDataArray() = {{10., 30., 5., 25.}, {25., 28., 8., 12.}, {12., 20., 10., 12.}, {1., 2., 1., 2.}};
    pStock->RemoveDataPoints(3, 1);
    ASSERT_EQ(3, pStock->GetDataPointCount());
    chart.SetDirty(TRUE);
    Draw();
    for (int i = 0; i < 2; ++i)
    {
        SCOPED_TRACE(i);
        const CZUVIPoint open = pStock->GetDataPointScreenPoint(i, 0);
        const CZUVIPoint close = pStock->GetChild(2)->GetDataPointScreenPoint(i, 0);
        EXPECT_EQ(bodies[size_t(i)], At(open.x - 5., (open.y + close.y) / 2.));
    }
    // Two pictures that both missed the candles would agree with each other as well, so the
    // remembered colours are also checked against the real fills.
    EXPECT_EQ(Rgb(kUpFill), bodies[0]);
    EXPECT_EQ(Rgb(kDownFill), bodies[1]);
}

// Children start before their parent; one that refuses keeps the parent from starting.
TEST(ChartMultiValue, ParentsRunTheirChildrenAndRefuseWithThem)
{
    CMeasuredChart chart;
    CZUVIChartStockSeries* pStock = AddStock(chart);
    pStock->AddStockPoint(10., 30., 5., 25.);
    auto* pBoxes = new CZUVIChartBoxPlotSeries(&chart);
    chart.AddSeries(pBoxes);
    // All eight values are given, so each child of the box plot holds a value of its own to
    // animate.
    pBoxes->AddBox(5., 3., 7., 1., 9., 4., 4.5, 5.5);
    for (CZUVIBaseChartMultiSeries* pParent : std::initializer_list<CZUVIBaseChartMultiSeries*>{pStock, pBoxes})
    {
        SCOPED_TRACE(pParent->GetRuntimeClass()->m_lpszClassName);
        ASSERT_TRUE(pParent->StartAnimation(30., 2, 0));
        for (int i = 0; i < pParent->GetChildCount(); ++i)
        {
            EXPECT_TRUE(pParent->GetChild(i)->IsAnimating()) << "child " << i;
            EXPECT_EQ(2, pParent->GetChild(i)->GetAnimationStyle());
            // The children's runs are stopped one by one and the parent's after them, so nothing
            // is still animating when the loop goes on to the next parent.
            pParent->GetChild(i)->StopAnimation(TRUE);
        }
        pParent->StopAnimation(TRUE);
    }

    // Long data cannot grow: its refusal stops the parent, whose own values could.
    CZUVIBaseChartMultiSeries parent(&chart, 1, CZUVIChartSeries::TypeSimple);
    parent.AddDataPoint(4.);
    auto* pLine = new CZUVIChartSeries(&chart, 1, CZUVIChartSeries::TypeSimple);
    pLine->AddDataPoint(3.);
    // The order matters: the plain line comes before the long series, so it can already have
    // started when the long series refuses. That is why it is stopped separately at the end.
    parent.AddChildSeries(pLine);
    parent.AddChildSeries(new CZUVIChartLongSeries(&chart));
    EXPECT_FALSE(parent.StartAnimation(30., 0, 0));
    EXPECT_FALSE(parent.IsAnimating());
    // The parent must show its full value. Had it been set to the start of a run before its
    // children were asked, a refusal would leave it at a value that nothing moves on.
    EXPECT_DOUBLE_EQ(4., parent.GetDataPointCurrentValue(0, 0).GetValue());
    pLine->StopAnimation(TRUE);
}

// A growing stock chart starts every price from nothing and grows each to its value; halfway the
// candle spans half the high and half the low.
TEST_F(StockPicture, GrowingRunGrowsAllFourPrices)
{
    CZUVIChartAxis& y = *pStock->GetAxis(1);
    // The range is fixed so that the axis does not follow the growing values. With 0 at its start,
    // a price that has not grown yet has a known place.
    y.SetFixedDisplayRange(0., 40.);
    const std::vector<CZUVIChartSeries*> values = ValueSeries(*pStock);
    const double prices[] = {10., 30., 5., 25.};
    ASSERT_TRUE(pStock->StartAnimation(.4, 2, 0));
    chart.SetDirty(TRUE);
    Draw();
    for (size_t k = 0; k < values.size(); ++k)
        EXPECT_NEAR(y.PointFromValue(0.), values[k]->GetDataPointScreenPoint(0, 0).y, 1e-6) << "price " << k;

    // Notes each new height of the first high as it is seen. The list is sampled while messages
    // are pumped, so it shows some steps of the run and not necessarily each of them.
    std::vector<double> highs;
    ASSERT_TRUE(charttest::PumpUntil(
        [&]
        {
            const double high = values[1]->GetDataPointCurrentValue(0, 0).GetValue();
            if (highs.empty() || highs.back() != high)
                highs.push_back(high);
            // The wait ends when none of the four series is animating any more, since one that
            // finishes later would still be short of its price.
            return !std::any_of(values.begin(), values.end(),
                                [](const CZUVIChartSeries* p) { return p->IsAnimating(); });
        },
        5000));
    ASSERT_GE(highs.size(), 3u) << "the start, steps between, the end";
    EXPECT_TRUE(std::is_sorted(highs.begin(), highs.end()));
    EXPECT_DOUBLE_EQ(0., highs.front());
    EXPECT_DOUBLE_EQ(30., highs.back());
    for (size_t k = 0; k < values.size(); ++k)
        EXPECT_DOUBLE_EQ(prices[k], values[k]->GetDataPointCurrentValue(0, 0).GetValue()) << "price " << k;

    // The halfway state is set by hand in each series, because a timed run cannot be relied on to
    // be drawn at exactly .5. The prices then stand at 5, 15, 2.5 and 12.5.
    for (CZUVIChartSeries* pValues : values)
        pValues->OnAnimation(.5, FALSE);
    chart.SetDirty(TRUE);
    Draw();
    for (size_t k = 0; k < values.size(); ++k)
        EXPECT_NEAR(y.PointFromValue(prices[k] / 2.), values[k]->GetDataPointScreenPoint(0, 0).y, 1e-6)
            << "price " << k;
    // The candle's rect has to follow the growing values and not the final ones: from half the
    // high, 15, down to half the low, 2.5.
    const CZUVIRect candle = pStock->GetDataPointScreenRect(0);
    EXPECT_NEAR(y.PointFromValue(15.), candle.top, 1e-6);
    EXPECT_NEAR(y.PointFromValue(2.5), candle.bottom, 1e-6);
}

namespace
{
// A renderer that records which drawer each item and key went to, and draws nothing.
class CRecordingStockImpl : public CZUVIStockChartImpl
{
public:
    using CZUVIStockChartImpl::CZUVIStockChartImpl;
    // Does not call the base drawer, so a log entry shows that the renderer passed this item
    // through the virtual method.
    void OnDrawStockBar(CZUVIGraphicsManager*, CZUVIChartStockSeries&, int index, const StockItem&, int, BOOL) override
    {
        calls.push_back("bar " + std::to_string(index));
    }
    void OnDrawCandle(CZUVIGraphicsManager*, CZUVIChartStockSeries&, int index, const StockItem&, int, BOOL) override
    {
        calls.push_back("candle " + std::to_string(index));
    }
    void OnDrawCandleKey(CZUVIGraphicsManager*, const CZUVIRect&, ZUVIChartLegendCellFormat&) override
    {
        calls.push_back("candle key");
    }
    void OnDrawStockBarKey(CZUVIGraphicsManager*, const CZUVIRect&, ZUVIChartLegendCellFormat&) override
    {
        calls.push_back("bar key");
    }
    // Calls of all four drawers go into one list, so their order shows as well, and a call to the
    // wrong kind's drawer turns up as an extra entry.
    std::vector<std::string> calls;
};

class CRecordedStock : public CZUVIChartStockSeries
{
public:
    using CZUVIChartStockSeries::CZUVIChartStockSeries;
    // The series keeps ownership of the renderer through m_pChartImpl; the returned pointer is
    // merely borrowed. It is also what makes the cast to the recording type in the test valid.
    CZUVIBaseChartImpl* CreateChartImpl() override
    {
        m_pChartImpl = std::make_unique<CRecordingStockImpl>(m_pChart);
        return m_pChartImpl.get();
    }
};
}  // namespace

// An application restyles one kind of item, or its legend key, by overriding its drawer.
TEST(ChartStock, EachItemAndKeyGoesThroughItsKindsDrawer)
{
    for (const int kind : {StockCandles, StockBars})
    {
        SCOPED_TRACE(kind);
        CMeasuredChart chart;
        charttest::ShowPlotOnly(chart, CZUVIRect(0., 0., 400., 300.));
        auto* pStock = new CRecordedStock(&chart, kind);
        chart.AddSeries(pStock);
        pStock->AddStockPoint(10., 30., 5., 25.);
        pStock->AddStockPoint(25., 28., 8., 12.);
        auto& impl = *static_cast<CRecordingStockImpl*>(pStock->GetChartImpl());
        TestDib dib(400, 300);
        ASSERT_TRUE(charttest::DrawInto(chart, dib, CZUVIGraphicsManager::kGDI, 0x000000));
        ZUVIChartLegendCellFormat cell;
        std::unique_ptr<CZUVIGraphicsManager> pGM(CZUVIGraphicsManager::CreateInstance(CZUVIGraphicsManager::kGDI));
        // The chart shows the plot only, so the key is asked for directly. It is drawn after the
        // chart, which puts it last in the expected list.
        impl.OnDrawLegendEntryKey(pGM.get(), CZUVIRect(0., 0., 20., 20.), cell, pStock);
        const std::string name = kind == StockCandles ? "candle" : "bar";
        // The whole list is compared: each item goes to its kind's drawer exactly once, in index
        // order, followed by the key, and nothing goes to the drawers of the other kind.
        EXPECT_EQ((std::vector<std::string>{name + " 0", name + " 1", name + " key"}), impl.calls);
    }
}
