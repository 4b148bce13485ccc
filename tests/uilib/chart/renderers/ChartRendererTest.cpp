// Series renderers: the screen geometry of bars, needles, lines and areas, the segments and shapes
// they hand to the chart's painters, legend keys, and the pixels of a whole chart drawn through GDI
// and GDI+; the drawing pass's cached picture and its notification of the owner.
#include "tests/uilib/chart/ChartTestSupport.h"

#include "tests/uilib/drawing/TestDib.h"
#include "uilib/chart/engine3d/ZUVIChart3DImpl.h"
#include "uilib/chart/renderers/ZUVIBarChartImpl.h"
#include "uilib/chart/legend/ZUVIChartLegendVisualObject.h"
#include "uilib/chart/series/ZUVIChartSeriesKinds.h"
#include "uilib/chart/renderers/ZUVILineChartImpl.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/graphics/managers/ZUVIGraphicsManager.h"
#include "uilib/graphics/managers/ZUVIGraphicsManagerD2D.h"
#include "uilib/graphics/resources/ZUVIPolygonGeometry.h"

#include <memory>
#include <vector>

#include <gtest/gtest.h>

namespace
{
using charttest::CMeasuredChart;

// Records what the renderers ask the chart to paint.
class CRecordingChart : public CMeasuredChart
{
public:
    // One recorded line piece; index is the number the renderer passes along with it.
    struct Segment
    {
        CZUVIPoint from, to;
        int index;
    };
    // Replaces the painting of a line piece with a record of it. The base class is not called, so
    // the tests compare exact coordinates instead of pixels.
    void OnDrawSeriesLine(CZUVIGraphicsManager*, const CZUVIPoint& from, const CZUVIPoint& to, CZUVIChartSeries*,
                          int index) override
    {
        segments.push_back({from, to, index});
        // Sampled during the call because the switch is process-wide and the renderer puts it back
        // before OnDrawSeries returns; reading it afterwards would show nothing.
        snappedWhileDrawn = CZUVIGraphicsManagerD2D::m_bAlignLinesToPixels;
    }
    // Records a shape in three forms: a summary, the corners of the latest filled polygon, and the
    // corners of each polygon whether filled or outlined. A geometry that is not a polygon is
    // recorded with -1 corners and leaves the other two alone.
    void OnDrawSeriesGeometry(CZUVIGraphicsManager*, CZUVIGeometry& geometry, CZUVIChartSeries*, int, int, BOOL noFill,
                              BOOL noOutline) override
    {
        auto* pPolygon = DYNAMIC_DOWNCAST(CZUVIPolygonGeometry, &geometry);
        // The parameters say what to leave out, the record says what is painted, hence the
        // negations.
        shapes.push_back({pPolygon != nullptr ? pPolygon->GetPoints().GetSize() : -1, !noFill, !noOutline});
        // An outline that follows a fill must not overwrite the fill, so only filled polygons are
        // kept here.
        if (pPolygon != nullptr && !noFill)
            lastFill.Copy(pPolygon->GetPoints());
        if (pPolygon != nullptr)
            polygons.emplace_back(pPolygon->GetPoints().GetData(),
                                  pPolygon->GetPoints().GetData() + pPolygon->GetPoints().GetSize());
    }
    struct Shape
    {
        INT_PTR corners;
        BOOL filled, outlined;
    };
    // The records grow over successive drawings; a test that draws more than once clears them in
    // between.
    std::vector<Segment> segments;
    // Direct2D's process-wide pixel snapping as the last series line saw it.
    BOOL snappedWhileDrawn = -1;
    std::vector<Shape> shapes;
    CZUVIPointsArray lastFill;
    std::vector<std::vector<CZUVIPoint>> polygons;
};

// X from x = 100 to 1000 showing 0..10 (90 pixels a category), Y from y = 400 up to 100 showing 0..10.
struct Placed : testing::Test
{
    Placed()
    {
        charttest::PlaceHorizontal(x, 100., 1000.);
        charttest::PlaceVertical(y);
        chart.SetDiagramRect(CZUVIRect(100., 100., 1000., 400.));
    }
    // With -10..10 over 300 pixels a unit is 15 pixels high, so value v lies at y = 250 - 15v. The
    // first point of a series belongs to X value 1 and lies at x = 100 + 90 = 190, the second at
    // 280, the third at 370.
    void Fix()
    {
        // Bars put their categories between the tick marks; here the points sit on them.
        x.SetDisplayDataBetweenTickMarks(FALSE);
        x.SetFixedDisplayRange(0., 10.);
        x.SetFixedMajorUnit(1., TRUE);
        y.SetFixedDisplayRange(-10., 10.);
        y.SetFixedMajorUnit(2., TRUE);
    }
    // Creates a series, puts it into the chart and only then gives it its values. An empty list
    // leaves the points to the caller, who may need empty points or ones with more than a value.
    CZUVIChartSeries* Add(int category, int type, std::initializer_list<double> values)
    {
        CZUVIChartSeries* pSeries = chart.CreateSeries(category, type);
        chart.AddSeries(pSeries);
        for (const double value : values)
            pSeries->AddDataPoint(value);
        return pSeries;
    }
    // Brings the stored screen geometry up to date. A test calls it again after changing values,
    // widths, overlap or empty point mode, since the renderers draw from the positions computed
    // here. It also sets the fixed ranges again, which undoes a range a test has chosen itself.
    void Position()
    {
        Fix();
        // Groups come before positions: a bar's width and offset depend on how many series share
        // its category and on what is stacked below it.
        chart.UpdateBarSeriesGroups();
        chart.RecalcDataPointPositions(pGM.get());
    }

    CRecordingChart chart;
    // The axes are references into the chart, so they have to be declared after it; members are
    // initialised in the order of declaration.
    CZUVIChartAxis& x = *chart.GetChartAxis(2);
    CZUVIChartAxis& y = *chart.GetChartAxis(0);
    std::unique_ptr<CZUVIGraphicsManager> pGM{CZUVIGraphicsManager::CreateInstance(CZUVIGraphicsManager::kGDI)};
};

// The Y axis maps 0 to y = 250 and 5 to y = 175.
TEST_F(Placed, ClusteredColumnsShareTheCategory)
{
    // Two equal positive columns and a negative one give both sides of the base line, with three
    // slots of 20 pixels filling x = 160 to 220.
    CZUVIChartSeries* pSeries[3] = {Add(8, 1, {5.}), Add(8, 1, {5.}), Add(8, 1, {-5.})};
    Position();
    ASSERT_NE(nullptr, DYNAMIC_DOWNCAST(CZUVIBarChartImpl, pSeries[0]->GetChartImpl()));
    // Width 90 x 100 / (150 + 300) = 20, slot k from 190 + 20k - 30.
    EXPECT_EQ(CZUVIRect(160., 175., 180., 249.), pSeries[0]->GetDataPointScreenRect(0))
        << "a positive column ends one pixel above the base line";
    EXPECT_EQ(CZUVIRect(180., 175., 200., 249.), pSeries[1]->GetDataPointScreenRect(0));
    EXPECT_EQ(CZUVIRect(200., 251., 220., 325.), pSeries[2]->GetDataPointScreenRect(0))
        << "a negative one starts one pixel below it";
    // The anchor is the middle of the bar's end, here x = (160 + 180) / 2 and the y of the value
    // 5.
    EXPECT_EQ(CZUVIPoint(170., 175.), pSeries[0]->GetChartImpl()->GetDataPointAnchor(pSeries[0], 0));
    EXPECT_EQ(CZUVIPoint(210., 325.), pSeries[2]->GetChartImpl()->GetDataPointAnchor(pSeries[2], 0))
        << "a negative bar's anchor is at its bottom";

    // Overlap widens each bar into its neighbours: the ends only inwards.
    x.m_nColumnOverlapPercent = 50;
    // The bars grow from 20 to 25 pixels while the cluster keeps its span: 3 x 25 less two
    // overlaps of 7.5 is still 60. The middle bar gains 2.5 on each side, the outer ones 5 on
    // their inner side.
    Position();
    EXPECT_EQ(CZUVIRect(160., 175., 185., 249.), pSeries[0]->GetDataPointScreenRect(0));
    EXPECT_EQ(CZUVIRect(177.5, 175., 202.5, 249.), pSeries[1]->GetDataPointScreenRect(0));
    EXPECT_EQ(CZUVIRect(195., 251., 220., 325.), pSeries[2]->GetDataPointScreenRect(0));

    // Turned into horizontal bars the series keeps a bar renderer; into 3-D bars it takes the 3-D one.
    EXPECT_EQ(pSeries[0], pSeries[0]->ChangeCategory(9, 1));
    EXPECT_NE(nullptr, DYNAMIC_DOWNCAST(CZUVIBarChartImpl, pSeries[0]->GetChartImpl()));
    // Only the returned pointer is used from here on. Unlike the change to category 9, this one is
    // not required to give back the same object.
    CZUVIChartSeries* pDeep = pSeries[0]->ChangeCategory(21, 1);
    ASSERT_NE(nullptr, pDeep);
    EXPECT_NE(nullptr, DYNAMIC_DOWNCAST(CZUVIBarChart3DImpl, pDeep->GetChartImpl()));
}

TEST_F(Placed, StacksCustomWidthsAndRanges)
{
    // Full overlap puts the stacked series on the same slot instead of side by side.
    x.m_nColumnOverlapPercent = 100;
    CZUVIChartSeries* pLow = Add(8, 2, {2.});
    CZUVIChartSeries* pHigh = Add(8, 2, {4.});
    Position();
    // One stack: 90 / 2.5 = 36 wide, centred on the category.
    EXPECT_EQ(CZUVIRect(172., 220., 208., 249.), pLow->GetDataPointScreenRect(0));
    // The values add up to 6, so the top is at 250 - 90 = 160. The bottom stops at 219, one pixel
    // above the lower bar's top at 220, just as a column stops above the base line.
    EXPECT_EQ(CZUVIRect(172., 160., 208., 219.), pHigh->GetDataPointScreenRect(0)) << "on top of the lower one";

    auto* pCustom = static_cast<CZUVIChartBarSeries*>(Add(8, 1, {5.}));
    pCustom->m_bCustomWidth = TRUE;
    auto* pRange = static_cast<CZUVIChartBarSeries*>(Add(8, 4, {}));
    pRange->m_bCustomWidth = TRUE;
    // The value 3 lies at 250 - 45 = 205. With no extent the rectangle would be empty and the bar
    // invisible, so it takes the row from 204 to 205.
    pRange->AddDataPoint(3., 1., 0.);
    Position();
    // Half of 90 is 45, centred on 190. The stack in the same category neither narrows nor shifts
    // it.
    EXPECT_EQ(CZUVIRect(167.5, 175., 212.5, 249.), pCustom->GetDataPointScreenRect(0))
        << "half the category wide, centred, not clustered";
    EXPECT_EQ(CZUVIRect(167.5, 204., 212.5, 205.), pRange->GetDataPointScreenRect(0))
        << "a range of no extent is one pixel tall";
}

// Shape 1 makes each bar, or each stack, one triangle from the base to its end; shape 2 cuts every
// bar from one triangle whose apex is the largest value on the axis. Bars are 36 wide, base y = 250.
TEST_F(Placed, TaperedBarsAreTrianglesOrSlicesOfOne)
{
    using Polygon = std::vector<CZUVIPoint>;
    // Draws one series and returns a copy of its polygons alone. The positions must be current,
    // since drawing does not compute them.
    const auto drawn = [&](CZUVIChartSeries* pSeries)
    {
        chart.polygons.clear();
        pSeries->GetChartImpl()->OnDrawSeries(pGM.get(), chart.GetDiagramRect(), pSeries);
        return chart.polygons;
    };
    auto* pSingle = static_cast<CZUVIChartBarSeries*>(Add(8, 1, {5., -5.}));
    pSingle->m_nBarShape = 1;
    Position();
    // Each base stays one pixel off the base line, at 249 or 251, while the apex lies exactly at
    // the value: 175 for 5 and 325 for -5.
    EXPECT_EQ(
        (std::vector<Polygon>{{{172., 249.}, {208., 249.}, {190., 175.}}, {{262., 251.}, {298., 251.}, {280., 325.}}}),
        drawn(pSingle))
        << "a negative bar points down";

    pSingle->m_nBarShape = 2;
    // Raising the second bar to 10 makes it the largest value, which fixes the common apex for
    // both bars.
    pSingle->SetDataPointValue(1, 10.);
    Position();
    // The apex is at 10 (y = 100): the bar of 5 keeps the lower half of the triangle.
    const std::vector<Polygon> cut = drawn(pSingle);
    ASSERT_EQ(2u, cut.size());
    ASSERT_EQ(4u, cut[0].size());
    // The common triangle has its base at y = 250 with a half width of 18 and its apex at y = 100.
    // The bar starts at 249, where the half width is 18 x 149 / 150 = 17.88, so the corners are
    // 190 - 17.88 and 190 + 17.88.
    EXPECT_NEAR(172.12, cut[0][0].x, 1e-9);
    EXPECT_NEAR(207.88, cut[0][1].x, 1e-9);
    // Halfway up, at y = 175, the half width is 9. The corners go round the shape: bottom left,
    // bottom right, top right, top left.
    EXPECT_EQ(CZUVIPoint(199., 175.), cut[0][2]);
    EXPECT_EQ(CZUVIPoint(181., 175.), cut[0][3]);
    EXPECT_EQ(3u, cut[1].size()) << "the largest bar is the whole triangle";
    EXPECT_EQ(CZUVIPoint(280., 100.), cut[1][2]);
    // Taken out before the stack is placed, whose corners are expected to lie evenly around x =
    // 190.
    pSingle->SetVisible(FALSE);

    // A stack with the shape on its upper series only: the lower one takes it too, and the two
    // are cut from one triangle whose apex is the stack's top (y = 160).
    x.m_nColumnOverlapPercent = 100;
    CZUVIChartSeries* pLow = Add(8, 2, {2.});
    auto* pHigh = static_cast<CZUVIChartBarSeries*>(Add(8, 2, {4.}));
    pHigh->m_nBarShape = 1;
    Position();
    const std::vector<Polygon> low = drawn(pLow);
    const std::vector<Polygon> high = drawn(pHigh);
    ASSERT_EQ(1u, low.size());
    ASSERT_EQ(1u, high.size());
    ASSERT_EQ(4u, low[0].size());
    // The stack's triangle is 90 high. At y = 220 there are 60 left to the apex, so the half width
    // is 18 x 60 / 90 = 12, giving 178 and 202.
    EXPECT_EQ(CZUVIPoint(202., 220.), low[0][2]);
    EXPECT_EQ(CZUVIPoint(178., 220.), low[0][3]);
    ASSERT_EQ(3u, high[0].size());
    // The upper bar starts at 219, one pixel above the lower one's top, where the half width is 18
    // x 59 / 90 = 11.8. Both bars therefore follow the same slanted edge across the gap.
    EXPECT_NEAR(178.2, high[0][0].x, 1e-9);
    EXPECT_EQ(CZUVIPoint(190., 160.), high[0][2]);
}

TEST_F(Placed, FlippedHorizontalBarsRunInReverseOrderUnlessTheAxisIsReversed)
{
    // Category 28 lists its series from the bottom of a category up; a reversed X axis already
    // turns the category over, so the flip gives way.
    CZUVIChartSeries* pFirst = Add(28, 1, {5.});
    CZUVIChartSeries* pSecond = Add(28, 1, {5.});
    // The axes change places: categories now run up the screen and values to the right. Both the
    // end points and the vertical flags have to be exchanged for the bars to lie down.
    charttest::PlaceVertical(x);
    charttest::PlaceHorizontal(y, 100., 1000.);
    x.SetVertical(TRUE);
    y.SetVertical(FALSE);
    for (const BOOL reversed : {FALSE, TRUE})
    {
        SCOPED_TRACE(reversed);
        x.SetReversed(reversed);
        Position();
        const CZUVIRect first = pFirst->GetDataPointScreenRect(0), second = pSecond->GetDataPointScreenRect(0);
        // Two empty rectangles would have equal tops and satisfy the reversed case without any
        // bars being placed.
        ASSERT_GT(first.Height(), 0.);
        // Screen y grows downwards, so the larger top is the lower bar: the first series is at the
        // bottom on a plain axis and at the top on a reversed one.
        EXPECT_EQ(!reversed, first.top > second.top);
    }
}

TEST_F(Placed, NeedlesRunFromTheOrigin)
{
    auto* pNeedles = static_cast<CZUVIChartHistogramSeries*>(Add(10, 1, {5., -5.}));
    Position();
    ASSERT_NE(nullptr, DYNAMIC_DOWNCAST(CZUVIHistogramChartImpl, pNeedles->GetChartImpl()));
    // A needle has no width and starts on the base line itself, without the one pixel gap of a
    // bar. The rectangle's top is the origin and its bottom the value, so a positive needle has
    // top greater than bottom.
    EXPECT_EQ(CZUVIRect(190., 250., 190., 175.), pNeedles->GetDataPointScreenRect(0)) << "not normalised";
    pNeedles->m_bAutoOrigin = FALSE;
    pNeedles->m_dblOrigin = 2.;
    Position();
    // The origin 2 lies at 250 - 30 = 220 and the value -5 at 325. With its own origin the needle
    // no longer starts at zero.
    EXPECT_EQ(CZUVIRect(280., 220., 280., 325.), pNeedles->GetDataPointScreenRect(1));
    pNeedles->GetChartImpl()->OnDrawSeries(pGM.get(), chart.GetDiagramRect(), pNeedles);
    ASSERT_EQ(2u, chart.segments.size());
    EXPECT_EQ(CZUVIPoint(280., 220.), chart.segments[1].from);
    EXPECT_EQ(CZUVIPoint(280., 325.), chart.segments[1].to);
}

// Lines: runs, bridges over empty points, steps and the band of a range.
TEST_F(Placed, LinesDrawRunBySegmentsAndSteps)
{
    // Ten points with values equal to their index, except that 3 and 4 are empty. That leaves runs
    // of three and five points with a hole between them.
    CZUVIChartSeries* pLine = Add(1, 1, {});
    for (int i = 0; i < 10; ++i)
    {
        if (i == 3 || i == 4)
            pLine->AddEmptyDataPoint();
        else
            pLine->AddDataPoint(double(i));
    }
    // The run arrays are parallel: entry k of each gives the first and last point of run k, both
    // included.
    struct Case
    {
        int mode;
        size_t segments;
        std::vector<int> runStarts, runEnds;
    };
    // A run of n points has n - 1 pieces. The gap gives 2 + 4 = 6, connecting adds one bridge for
    // 7, and treating the empty points as zeros makes one run of ten points with 9 pieces.
    for (const Case& c :
         {Case{CZUVIChartSeries::EmptyGap, 6, {0, 5}, {2, 9}}, Case{CZUVIChartSeries::EmptyConnect, 7, {0}, {9}},
          Case{CZUVIChartSeries::EmptyAsZero, 9, {0}, {9}}})
    {
        SCOPED_TRACE(c.mode);
        pLine->SetEmptyPointMode(c.mode);
        Position();
        std::vector<int> starts, ends;
        CZUVIBaseChartImpl::GetSeriesRuns(*pLine, starts, ends);
        EXPECT_EQ(c.runStarts, starts);
        EXPECT_EQ(c.runEnds, ends);
        chart.segments.clear();
        pLine->GetChartImpl()->OnDrawSeries(pGM.get(), chart.GetDiagramRect(), pLine);
        EXPECT_EQ(c.segments, chart.segments.size());
        // The switch has to be off while the pieces are drawn and on again after the renderer
        // returns, because other drawing in the process shares it.
        EXPECT_FALSE(chart.snappedWhileDrawn) << "runs keep their exact coordinates under Direct2D";
        EXPECT_TRUE(CZUVIGraphicsManagerD2D::m_bAlignLinesToPixels) << "and the switch is back afterwards";
    }
    // In connect mode the bridge runs from point 2 to point 5.
    pLine->SetEmptyPointMode(CZUVIChartSeries::EmptyConnect);
    Position();
    chart.segments.clear();
    pLine->GetChartImpl()->OnDrawSeries(pGM.get(), chart.GetDiagramRect(), pLine);
    // Pieces 0 and 1 join points 0 to 2, so the bridge is piece 2.
    EXPECT_EQ(pLine->GetDataPointScreenPoint(2, 0), chart.segments[2].from);
    EXPECT_EQ(pLine->GetDataPointScreenPoint(5, 0), chart.segments[2].to);

    // A step runs along the X axis first; a reverse step changes the value first.
    for (const int curve : {4, 5})
    {
        // The curve type changes how the points are joined, not where they are, so the positions
        // from the last Position() still hold.
        pLine->SetCurveType(curve);
        chart.segments.clear();
        pLine->GetChartImpl()->OnDrawSeries(pGM.get(), chart.GetDiagramRect(), pLine);
        ASSERT_LE(2u, chart.segments.size());
        const CZUVIPoint p = pLine->GetDataPointScreenPoint(0, 0);
        const CZUVIPoint q = pLine->GetDataPointScreenPoint(1, 0);
        // Each join becomes two pieces that meet in a corner. From (190, 250) to (280, 235) the
        // corner is (280, 250) for curve 4 and (190, 235) for curve 5.
        EXPECT_EQ(curve == 4 ? CZUVIPoint(q.x, p.y) : CZUVIPoint(p.x, q.y), chart.segments[0].to);
        EXPECT_EQ(q, chart.segments[1].to);
    }
}

// Category 0 and a category no kind is made for are drawn as lines.
TEST_F(Placed, UnlistedCategoriesDrawAsLines)
{
    for (const int category : {0, 99})
    {
        SCOPED_TRACE(category);
        CZUVIChartSeries* pSeries = Add(category, CZUVIChartSeries::TypeSimple, {1., 2., 3., 4.});
        Position();
        // The renderer must exist even for an unknown category, as the lines below call it without
        // a further check.
        ASSERT_NE(nullptr, pSeries->GetChartImpl());
        EXPECT_TRUE(pSeries->GetChartImpl()->IsKindOf(RUNTIME_CLASS(CZUVILineChartImpl)));
        chart.segments.clear();
        pSeries->GetChartImpl()->OnDrawSeries(pGM.get(), chart.GetDiagramRect(), pSeries);
        ASSERT_EQ(3u, chart.segments.size());
        EXPECT_EQ(pSeries->GetDataPointScreenPoint(0, 0), chart.segments[0].from);
        // The next category starts with a chart that has no series again.
        chart.RemoveSeries(0);
    }
}

TEST_F(Placed, AreasCloseToTheBaselineOrTheSeriesBelow)
{
    CZUVIChartSeries* pArea = Add(11, 1, {2., 4., 6.});
    Position();
    pArea->GetChartImpl()->OnDrawSeries(pGM.get(), chart.GetDiagramRect(), pArea);
    // The fill and the outline are separate shapes, so the line can follow the values without
    // running down the sides and along the base.
    ASSERT_EQ(2u, chart.shapes.size()) << "one fill, one outline of the upper edge";
    EXPECT_TRUE(chart.shapes[0].filled);
    EXPECT_FALSE(chart.shapes[0].outlined);
    ASSERT_EQ(5, chart.lastFill.GetSize()) << "three points and two feet";
    // The fill runs along the points from left to right and then back, so corner 3 is the foot
    // under the last point and corner 4 the one under the first.
    EXPECT_EQ(CZUVIPoint(370., 250.), chart.lastFill[3]);
    EXPECT_EQ(CZUVIPoint(190., 250.), chart.lastFill[4]);

    // The fill never reaches below the X axis line when the range starts above the origin.
    x.SetEndPoints(CZUVIPoint(100., 300.), CZUVIPoint(1000., 300.));
    // With 1 at y = 400 and 10 at y = 100, the origin 0 would lie at about y = 433, below the
    // plot. The axis line was moved to y = 300, and the feet are expected to stop there.
    y.SetFixedDisplayRange(1., 10.);
    chart.shapes.clear();
    // The points are computed directly because Position() would set the range back to -10..10.
    pArea->OnCalcScreenPoints(pGM.get(), chart.GetDiagramRect());
    pArea->GetChartImpl()->OnDrawSeries(pGM.get(), chart.GetDiagramRect(), pArea);
    EXPECT_EQ(300., chart.lastFill[4].y);

    // A stacked area goes back along the screen points of the series below.
    CZUVIChartSeries* pLow = Add(11, 2, {1., 1., 1.});
    CZUVIChartSeries* pHigh = Add(11, 2, {2., 2., 2.});
    Position();
    chart.shapes.clear();
    pHigh->GetChartImpl()->OnDrawSeries(pGM.get(), chart.GetDiagramRect(), pHigh);
    // Three points of its own and three of the series below, taken in reverse: corner 3 is the
    // lower series' last point and corner 5 its first. This makes the band closed without crossing
    // itself.
    ASSERT_EQ(6, chart.lastFill.GetSize());
    EXPECT_EQ(pLow->GetDataPointScreenPoint(2, 0), chart.lastFill[3]);
    EXPECT_EQ(pLow->GetDataPointScreenPoint(0, 0), chart.lastFill[5]);
}

TEST(ChartRenderer, LegendKeySizesByKind)
{
    CMeasuredChart chart;
    CZUVIChartSeries* pLine = chart.CreateSeries(1, 1);
    chart.AddSeries(pLine);
    CZUVIChartSeries* pBars = chart.CreateSeries(8, 1);
    chart.AddSeries(pBars);
    CZUVIChartSeries* pArea = chart.CreateSeries(11, 1);
    chart.AddSeries(pArea);
    // More than the key has room for, to show that the marker size does not drive the key's height
    // beyond its limit.
    pLine->m_format.m_marker.m_options.m_nSize = 20;
    EXPECT_EQ(CZUVISize(28., 9.), chart.CalcLegendKeySize(pLine, -1)) << "a large marker is held to 9";
    EXPECT_EQ(CZUVISize(7., 8.), chart.CalcLegendKeySize(pBars, -1));
    EXPECT_EQ(CZUVISize(28., 9.), chart.CalcLegendKeySize(pArea, -1));
    EXPECT_EQ(CZUVISize(7., 8.), CZUVIBarChartImpl().GetLegendKeySize(pBars)) << "without a chart";
    // Not attached to a chart, a line renderer gives an empty size, whereas the bar renderer still
    // gives its fixed one.
    EXPECT_EQ(CZUVISize(), CZUVILineChartImpl().GetLegendKeySize(pLine));
    // A legend object's keys follow the cell's scale; a line key is as high as the cell's marker.
    ZUVIChartLegendCellFormat cell;
    cell.m_sizeScaleRatio = CZUVISize(2., 2.);
    cell.m_nMarkerSize = 7;
    // The width is 28 x 2. The height comes from the cell's marker size, 7 x 2 = 14, not from the
    // series' own marker of 20.
    EXPECT_EQ(CZUVISize(56., 14.), chart.OnCalcLegendObjectKeySize(pLine, cell));
    cell.m_nMarkerSize = 20;
    // The limit applies before the scale: 20 becomes 9, and 9 x 2 = 18.
    EXPECT_EQ(CZUVISize(56., 18.), chart.OnCalcLegendObjectKeySize(pLine, cell)) << "a large marker is held to 9";
    // A bar key takes no notice of the marker size: 7 x 8 doubled is 14 x 16.
    EXPECT_EQ(CZUVISize(14., 16.), chart.OnCalcLegendObjectKeySize(pBars, cell));
}

// A whole chart drawn: bars, a line with square markers and the legend key of a linked legend.
TEST(ChartRenderer, TaperedColumnsNarrowTowardTheirValue)
{
    for (const int kind : {CZUVIGraphicsManager::kGDI, CZUVIGraphicsManager::kGdiPlus})
    {
        SCOPED_TRACE(kind);
        CMeasuredChart chart;
        ShowPlotOnly(chart, CZUVIRect(0., 0., 300., 200.));
        auto* pBars = static_cast<CZUVIChartBarSeries*>(chart.CreateSeries(8, 1));
        chart.AddSeries(pBars);
        pBars->m_format.m_element.m_brFill = CZUVIBrush(CZUVIColor(RGB(255, 0, 0)));
        pBars->m_nBarShape = 1;
        for (const double value : {8., 8.})
            pBars->AddDataPoint(value);

        TestDib dib(300, 200);
        ASSERT_TRUE(charttest::DrawInto(chart, dib, kind, 0x000000));

        const CZUVIRect bar = pBars->GetDataPointScreenRect(0);
        // The probes lie 3 pixels in from the sides and 6 below the top. On a smaller bar they
        // could fall inside the triangle, or outside the bar, and prove nothing.
        ASSERT_GT(bar.Height(), 60.);
        ASSERT_GT(bar.Width(), 20.);
        const int midX = int((bar.left + bar.right) / 2.);
        // The picture holds red in the high byte of the colour, whereas RGB() puts it in the low
        // one, so RGB(255, 0, 0) reads back as 0xFF0000. The mask drops the top byte, which is no
        // part of the colour.
        const auto red = [&](double x, double y) { return (dib.Pixel(int(x), int(y)) & 0xFFFFFF) == 0xFF0000u; };
        EXPECT_TRUE(red(bar.left + 3., bar.bottom - 3.)) << "full width at the base";
        EXPECT_TRUE(red(midX, bar.top + 6.)) << "the apex on the centre line";
        // Six pixels below the apex of a bar more than 60 high, the triangle has less than a tenth
        // of its width, so the corners must show the background.
        EXPECT_FALSE(red(bar.left + 3., bar.top + 6.)) << "no corner at the top";
        EXPECT_FALSE(red(bar.right - 3., bar.top + 6.));
    }
}

TEST(ChartRenderer, DrawnChartShowsBarsLinesMarkersAndKeys)
{
    for (const int kind : {CZUVIGraphicsManager::kGDI, CZUVIGraphicsManager::kGdiPlus})
    {
        SCOPED_TRACE(kind);
        CMeasuredChart chart;
        ShowPlotOnly(chart, CZUVIRect(0., 0., 300., 200.));
        CZUVIChartSeries* pBars = chart.CreateSeries(8, 1);
        chart.AddSeries(pBars);
        pBars->m_format.m_element.m_brFill = CZUVIBrush(CZUVIColor(RGB(255, 0, 0)));
        for (const double value : {4., 8., 6.})
            pBars->AddDataPoint(value);
        CZUVIChartSeries* pLine = chart.CreateSeries(1, 1);
        chart.AddSeries(pLine);
        pLine->m_format.m_element.m_outline.m_brLine = CZUVIBrush(CZUVIColor(RGB(0, 0, 255)));
        pLine->m_format.m_element.m_outline.m_dblWidth = 3.;
        pLine->m_format.m_marker.m_options.m_bShown = TRUE;
        pLine->m_format.m_marker.m_options.m_nShape = 2;
        pLine->m_format.m_marker.m_options.m_nSize = 8;
        // Fill and outline have the same green, so a probe of the marker does not depend on where
        // its border runs.
        pLine->m_format.m_marker.m_brFill = CZUVIBrush(CZUVIColor(RGB(0, 255, 0)));
        pLine->m_format.m_marker.m_outline.m_brLine = CZUVIBrush(CZUVIColor(RGB(0, 255, 0)));
        // Equal values make the line horizontal, which lets one y serve for the probes on it and
        // beside it.
        for (const double value : {1., 1., 1.})
            pLine->AddDataPoint(value);

        // One manager paints the chart and then its legend.
        std::unique_ptr<CZUVIGraphicsManager> pGM(CZUVIGraphicsManager::CreateInstance(kind, FALSE));
        TestDib dib(300, 200);
        ASSERT_TRUE(charttest::DrawInto(chart, dib, *pGM, 0x000000));

        // Point 1 has the value 8. Its top is far above the line at 1, so the line and markers do
        // not cover the probe.
        const CZUVIRect bar = pBars->GetDataPointScreenRect(1);
        ASSERT_FALSE(bar.IsRectEmpty());
        EXPECT_EQ(0xFF0000u, dib.Pixel(int((bar.left + bar.right) / 2.), int(bar.top + 5.)) & 0xFFFFFF)
            << "inside the tallest bar";
        ZUVIChartHitInfo barHit;
        EXPECT_TRUE(pBars->HitTest(CZUVIPoint((bar.left + bar.right) / 2., bar.bottom - 2.), barHit));
        EXPECT_EQ(ZUVIChartHitInfo::HitDataPoint, barHit.m_nHitType);
        EXPECT_EQ(1, barHit.m_nIndex2);
        EXPECT_FALSE(pBars->HitTest(CZUVIPoint((bar.left + bar.right) / 2., bar.top - 10.), barHit))
            << "above the bar, off the hit slack";
        const CZUVIPoint p = pLine->GetDataPointScreenPoint(0, 0);
        const CZUVIPoint q = pLine->GetDataPointScreenPoint(1, 0);
        // A quarter of the way from the first point to the second, clear of the markers at both
        // ends.
        EXPECT_EQ(0x0000FFu, dib.Pixel(int((p.x * 3. + q.x) / 4.), int(p.y)) & 0xFFFFFF) << "on the line";
        EXPECT_EQ(0x00FF00u, dib.Pixel(int(q.x), int(q.y)) & 0xFFFFFF) << "the marker at the point";
        EXPECT_NE(0x0000FFu, dib.Pixel(int((p.x * 3. + q.x) / 4.), int(p.y) - 6) & 0xFFFFFF) << "3 pixels wide";

        // The value axis' grid lines answer hit tests where they were drawn, 4 pixels either side.
        CZUVIChartAxis& values = *chart.GetChartAxis(0);
        ASSERT_TRUE(values.m_bMajorGrid);
        // One major unit above the lowest displayed value, which gives a grid line inside the plot
        // rather than the one on its edge.
        const double gridY = values.PointFromValue(values.GetMinDisplayedValue() + values.GetMajorUnit(), TRUE);
        const double midX = (chart.GetDiagramRect().left + chart.GetDiagramRect().right) / 2.;
        ZUVIChartHitInfo hit;
        EXPECT_TRUE(values.HitTestGridLines(CZUVIPoint(midX, gridY + 3.), hit));
        EXPECT_FALSE(values.HitTestGridLines(CZUVIPoint(midX, gridY + 6.), hit));

        CZUVIChartLegendVisualObject legend;
        legend.SetRect(CZUVIRect(0., 0., 300., 200.));
        legend.AddRelatedChart(&chart);
        // The legend is drawn before its cells are read, as the rectangles compared below are
        // those the drawing leaves in them.
        ASSERT_TRUE(charttest::DrawInto(legend, dib, *pGM, 0x000000));
        const CZUVIChartLegendCell* pKey = nullptr;
        for (int e = 0; e < legend.GetEntryCount(); ++e)
        {
            for (int c = 0; c < legend.GetEntry(e)->GetCellCount(); ++c)
            {
                const CZUVIChartLegendCell* pCell = legend.GetEntry(e)->GetCell(c);
                // The line series has a key of its own, so the cell must match both in kind and in
                // series; the first match is kept.
                if (pKey == nullptr && pCell->m_nKind == CZUVIChartLegendCell::KindKey && pCell->m_pSeries == pBars)
                    pKey = pCell;
            }
        }
        ASSERT_NE(nullptr, pKey);
        const CZUVIRect& drawn = pKey->m_rectDrawn;
        EXPECT_EQ(0xFF0000u,
                  dib.Pixel(int((drawn.left + drawn.right) / 2.), int((drawn.top + drawn.bottom) / 2.)) & 0xFFFFFF)
            << "the bar series' key in its fill";
    }
}

// Counts the drawings of the chart and records the owner's after-draw messages through a hidden
// window above the chart's owner.
class CCountingChart : public CMeasuredChart
{
public:
    // Runs for a real drawing of the chart and not when the cached picture is merely copied, which
    // is what makes the count a test of the cache.
    void OnPrepareDraw(CZUVIGraphicsManager*) override { ++drawings; }
    int drawings = 0;
};

struct ChartOwnerRecorder
{
    static LRESULT CALLBACK Proc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
    {
        // The pointer is stored only after CreateWindowExW has returned. Messages sent during
        // creation find it null and go straight to the default handling.
        auto* pSelf = reinterpret_cast<ChartOwnerRecorder*>(::GetWindowLongPtrW(hWnd, GWLP_USERDATA));
        if (pSelf != nullptr && message == RUVO_ON_CHART_AFTER_DRAW)
            pSelf->messages.push_back({wParam, lParam});
        return ::DefWindowProcW(hWnd, message, wParam, lParam);
    }
    ChartOwnerRecorder()
    {
        WNDCLASSW wc{};
        wc.lpfnWndProc = Proc;
        wc.hInstance = ::GetModuleHandleW(nullptr);
        wc.lpszClassName = L"ChartDrawOwnerRecorder";
        ::RegisterClassW(&wc);
        hParent = ::CreateWindowExW(0, wc.lpszClassName, L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, wc.hInstance,
                                    nullptr);
        ::SetWindowLongPtrW(hParent, GWLP_USERDATA, LONG_PTR(this));
        // The chart is given this child as its owner, but the recording procedure belongs to the
        // parent. A message is therefore recorded only if it reaches the window above the owner.
        hOwner = ::CreateWindowExW(0, L"STATIC", L"", WS_CHILD, 0, 0, 10, 10, hParent, nullptr, wc.hInstance, nullptr);
    }
    // Destroying the parent destroys the child with it. The members still exist while this runs,
    // so the procedure can use its pointer for the last messages.
    ~ChartOwnerRecorder() { ::DestroyWindow(hParent); }

    HWND hParent = nullptr, hOwner = nullptr;
    std::vector<std::pair<WPARAM, LPARAM>> messages;
};

// A bar chart at (20, 10), 300 x 200, painted into a black 340 x 220 picture.
struct CachedChart : testing::Test
{
    CachedChart()
    {
        // The chart starts away from the picture's corner, so a mix-up of window coordinates and
        // the cached picture's own would shift the result by 20 and 10 pixels.
        ShowPlotOnly(chart, CZUVIRect(20., 10., 320., 210.));
        // The number comes back in the low word of the owner's message.
        chart.SetID(7);
        pBars = chart.CreateSeries(8, 1);
        chart.AddSeries(pBars);
        pBars->m_format.m_element.m_brFill = CZUVIBrush(CZUVIColor(RGB(255, 0, 0)));
        for (const double value : {4., 8., 6.})
            pBars->AddDataPoint(value);
    }
    void Paint(DWORD flags) { ASSERT_TRUE(charttest::DrawInto(chart, dib, *pGM, 0x000000, flags)); }
    // Reads the picture 5 pixels below the top of point 1. The position is looked up anew on each
    // call, since a new point can rescale the axis and move the bar.
    DWORD InTallestBar() const
    {
        const CZUVIRect bar = pBars->GetDataPointScreenRect(1);
        return dib.Pixel(int((bar.left + bar.right) / 2.), int(bar.top + 5.)) & 0xFFFFFF;
    }

    CCountingChart chart;
    CZUVIChartSeries* pBars = nullptr;
    TestDib dib{340, 220};
    std::unique_ptr<CZUVIGraphicsManager> pGM{CZUVIGraphicsManager::CreateInstance(CZUVIGraphicsManager::kGDI)};
};

TEST_F(CachedChart, RepaintsFromItsPictureUntilSomethingChanges)
{
    chart.SetCacheImage(TRUE);
    Paint(VISUAL_DRAW_STATIC);
    EXPECT_EQ(1, chart.drawings);
    // Drawing into the cached picture uses another origin, but the stored geometry must be in
    // window coordinates, or the hit test below would miss the bar.
    const CZUVIRect bar = pBars->GetDataPointScreenRect(1);
    EXPECT_GT(bar.left, 20.) << "screen geometry in window coordinates, not the picture's";
    EXPECT_EQ(0xFF0000u, InTallestBar());
    ZUVIChartHitInfo hit;
    EXPECT_TRUE(pBars->HitTest(CZUVIPoint((bar.left + bar.right) / 2., bar.bottom - 2.), hit));

    Paint(VISUAL_DRAW_STATIC);
    EXPECT_EQ(1, chart.drawings) << "nothing changed: the picture is drawn";
    EXPECT_EQ(0xFF0000u, InTallestBar());
    // Outside the chart, whose corner is at (20, 10); the next probe is 5 pixels inside it.
    EXPECT_EQ(0u, dib.Pixel(10, 5) & 0xFFFFFF) << "the picture sits at the chart's corner";
    EXPECT_NE(0u, dib.Pixel(25, 15) & 0xFFFFFF) << "the chart area is in the picture";

    // Adding a point is enough to make the picture invalid; SetDirty() is not called. The value 16
    // is also a new maximum, so the older bars change height.
    pBars->AddDataPoint(16.);
    Paint(VISUAL_DRAW_STATIC);
    EXPECT_EQ(2, chart.drawings) << "a new point draws the series again";
    EXPECT_EQ(0xFF0000u, InTallestBar()) << "the point in the new picture";
    const CZUVIRect newest = pBars->GetDataPointScreenRect(3);
    EXPECT_EQ(0xFF0000u, dib.Pixel(int((newest.left + newest.right) / 2.), int(newest.top + 5.)) & 0xFFFFFF);

    chart.SetCacheImage(FALSE);
    Paint(VISUAL_DRAW_STATIC);
    Paint(VISUAL_DRAW_STATIC);
    // Two drawings came from the cached part and one from each paint since.
    EXPECT_EQ(4, chart.drawings) << "without the cache every paint draws";
}

TEST_F(CachedChart, OwnerHearsOfEachPass)
{
    ChartOwnerRecorder recorder;
    ASSERT_NE(nullptr, recorder.hOwner);
    chart.SetOwner(CWnd::FromHandle(recorder.hOwner));
    chart.SetCacheImage(TRUE);
    struct Case
    {
        DWORD flags;
        // A running total over the cases, since the counter is not reset between them.
        int passes;
        // The draw bits expected in the high word of the message; 0 means that no message is
        // expected.
        WORD reported;
        BOOL drawn;
    };
    // Without the main bit nothing is drawn; over a valid picture the dynamic bit draws the chart
    // again and is what is reported.
    for (const Case& c : {Case{VISUAL_DRAW_DYNAMIC, 0, 2, FALSE}, Case{VISUAL_DRAW_STATIC, 1, 0, TRUE},
                          Case{VISUAL_DRAW_STATIC | VISUAL_DRAW_DYNAMIC, 2, 2, TRUE}})
    {
        SCOPED_TRACE(c.flags);
        recorder.messages.clear();
        Paint(c.flags);
        EXPECT_EQ(c.passes, chart.drawings);
        // The first case leaves the picture black, yet the owner is still told of the dynamic
        // pass.
        EXPECT_EQ(c.drawn, dib.Pixel(25, 15) != 0) << "chart area";
        // The purely static pass sends nothing, and a pass that includes the dynamic bit sends
        // exactly one message.
        ASSERT_EQ(c.reported != 0 ? 1u : 0u, recorder.messages.size());
        if (c.reported != 0)
        {
            EXPECT_EQ(c.reported, HIWORD(recorder.messages[0].first));
            EXPECT_EQ(7, LOWORD(recorder.messages[0].first));
            // The message carries the graphics manager of the pass, so the handler can draw with
            // the same one.
            EXPECT_EQ(LPARAM(pGM.get()), recorder.messages[0].second);
        }
    }
    // With the picture invalid, the two bits are served by a single drawing: the total goes from 2
    // to 3, not to 4.
    chart.SetDirty();
    recorder.messages.clear();
    Paint(VISUAL_DRAW_STATIC | VISUAL_DRAW_DYNAMIC);
    EXPECT_EQ(3, chart.drawings);
    ASSERT_EQ(1u, recorder.messages.size());
    EXPECT_EQ(3, HIWORD(recorder.messages[0].first)) << "a full drawing reports both bits";
    // The recorder is local and its windows go at the end of this body, while the chart belongs to
    // the fixture and outlives them. It must not keep an owner that is gone.
    chart.SetOwner(nullptr);
}
}  // namespace
