// Percent series and their renderers: shares and the group of small values, the pie's slices and
// cells, nested doughnut rings, pyramid and funnel sections, hit tests, legend keys and the pixels
// of a drawn doughnut.
#include "tests/uilib/chart/ChartTestSupport.h"

#include "tests/uilib/drawing/TestDib.h"
#include "uilib/chart/legend/ZUVIChartLegendVisualObject.h"
#include "uilib/chart/series/ZUVIChartSeriesKinds.h"
#include "uilib/chart/renderers/ZUVIPyramidChartImpl.h"
#include "uilib/graphics/managers/ZUVIGraphicsManager.h"
#include "uilib/graphics/managers/ZUVIGraphicsManagerGDI.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include <gtest/gtest.h>

namespace
{
using charttest::CMeasuredChart;
// Slice angles are in radians, so a quarter of this is 45 degrees and half of it is three o'clock.
constexpr double kPieHalfTurn = std::numbers::pi;

// Compares both coordinates within 1e-9, since positions come out of sines and divisions that
// seldom land on the exact double. Returning an AssertionResult lets EXPECT_TRUE print both points
// on a failure.
testing::AssertionResult Near(const CZUVIPoint& expected, const CZUVIPoint& actual)
{
    if (std::abs(expected.x - actual.x) < 1e-9 && std::abs(expected.y - actual.y) < 1e-9)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ") instead of (" << expected.x << ", "
                                       << expected.y << ")";
}

// A chart whose plot rect is set by hand, with percent series of one category.
struct PercentChart : testing::Test
{
    // Puts another series into the fixture's one chart with each call, so several calls in a test
    // make the series share the plot. The cast is unchecked: T must be the class CreateSeries
    // makes for the category, as with CZUVIChartPieSeries for 2 or CZUVIChartPyramidSeries for 4.
    template <class T = CZUVIChartPercentSeries>
    T& Add(int category, std::initializer_list<double> values)
    {
        CZUVIChartSeries* pSeries = chart.CreateSeries(category, CZUVIChartSeries::TypeSimple);
        chart.AddSeries(pSeries);
        for (const double value : values)
            pSeries->AddDataPoint(value);
        return static_cast<T&>(*pSeries);
    }
    // Sets the plot rect directly, so no title or legend takes room and the expected coordinates
    // can be worked out by hand. The rect has to come first, because the point positions are
    // computed from the cells it gives the series.
    void Layout(const CZUVIRect& plot)
    {
        chart.SetDiagramRect(plot);
        chart.RecalcDataPointPositions(pGM.get());
    }
    // What the returned pair means depends on the kind: a position for the centres and edges,
    // start and finish in radians for SliceAngles, the two radii for SliceRadii, and a single
    // number in x for SliceHeight.
    static CZUVIPoint Kind(const CZUVIChartSeries& series, int index, int kind)
    {
        return series.GetDataPointScreenPoint(index, kind);
    }
    // Gives the index of the data point hit, or -1 for a miss. It tests against the last computed
    // positions, so the series must have been laid out before.
    int HitAt(CZUVIChartSeries& series, double x, double y)
    {
        ZUVIChartHitInfo hit;
        return series.HitTest(CZUVIPoint(x, y), hit) ? hit.m_nIndex2 : -1;
    }

    CMeasuredChart chart;
    std::unique_ptr<CZUVIGraphicsManager> pGM{CZUVIGraphicsManager::CreateInstance(CZUVIGraphicsManager::kGDI)};
};

TEST_F(PercentChart, SharesGroupSmallValuesAndSort)
{
    // The total is 1 + 1 + 2 = 4. Component 0 of a point is its value and component 1 its share in
    // percent, so 1 gives 25 and 2 gives 50.
    auto& pie = Add(2, {1., 1., 2., -4.});
    EXPECT_DOUBLE_EQ(4., pie.GetTotal()) << "a negative value is left out while negatives are ignored";
    EXPECT_DOUBLE_EQ(25., pie.GetDataPointValue(0, 1).GetValue());
    EXPECT_DOUBLE_EQ(50., pie.GetDataPointValue(2, 1).GetValue());
    EXPECT_FALSE(pie.IsPointDrawn(3));
    EXPECT_FALSE(pie.IsDataPointInLegend(3));

    auto& grouped = Add(2, {50., 45., 3., 2.});
    // The values add up to 100, so they are their own shares: 3 and 2 fall under the limit of 10.
    // The first of them, index 2, becomes the group point and stands for 3 + 2 = 5.
    grouped.SetGroupSmallValues(TRUE, 10., TRUE);
    EXPECT_EQ(2, grouped.GetGroupPointIndex());
    EXPECT_DOUBLE_EQ(5., grouped.GetGroupSum());
    EXPECT_DOUBLE_EQ(5., grouped.GetDataPointValue(2, 1).GetValue()) << "the group point shows the group's share";
    // The group point answers with the group's sum for its plain value too, not with its own 3.
    EXPECT_DOUBLE_EQ(5., grouped.GetDataPointValue(2, 0).GetValue());
    EXPECT_TRUE(grouped.IsPointDrawn(2));
    EXPECT_FALSE(grouped.IsPointDrawn(3)) << "folded into the group point";
    EXPECT_FALSE(grouped.GetDataPointAt(3)->m_bInLegend);
    CString label;
    // Without a group name the label is made from the limit; a name set later replaces it as the
    // category name.
    EXPECT_TRUE(grouped.OnGetDataLabelText(2, 10, label));
    EXPECT_EQ(CString(_T("(< 10%)")), label);
    grouped.m_strGroupCategoryName = _T("Other");
    EXPECT_EQ(CString(_T("Other")), grouped.GetDataPointCategoryName(2));

    // Ascending shares; of equal ones the later point first; the group point by the group's share.
    auto& sorted = Add(2, {3., 1., 2., 1.});
    sorted.SetSorted(TRUE);
    EXPECT_EQ((std::vector<int>{3, 1, 2, 0}), sorted.GetDrawingOrder(FALSE));
    // Reversing mirrors the whole order, so the two equal values change places as well.
    // GetDrawingOrder goes by its argument, which is why the flag is passed in.
    sorted.SetReversed(TRUE);
    EXPECT_EQ((std::vector<int>{0, 2, 1, 3}), sorted.GetDrawingOrder(sorted.IsReversed()));

    auto& empty = Add(2, {0., 0.});
    EXPECT_DOUBLE_EQ(0., empty.GetDataPointValue(0, 1).GetValue()) << "a zero total gives no shares";
    EXPECT_TRUE(empty.GetDrawingOrder(FALSE).empty());
}

// An edited value moves every share, the total, the group and the order at once.
TEST_F(PercentChart, EditingAValueRecomputesSharesTotalAndOrder)
{
    // The shares are 10, 20, 30 and 40 percent, so only the first is under 15: a group may consist
    // of a single point.
    auto& pie = Add(2, {1., 2., 3., 4.});
    pie.SetSorted(TRUE);
    pie.SetGroupSmallValues(TRUE, 15., FALSE);
    Layout(CZUVIRect(0., 0., 200., 100.));
    EXPECT_EQ((std::vector<int>{0, 1, 2, 3}), pie.GetDrawingOrder(FALSE)) << "1 stands for the group";

    // There is no new layout after the edit, so the expectations below hold only if the setter
    // itself brings the cached results up to date. The shares become about 52.6, 10.5, 15.8 and
    // 21.1 percent, which gives the order 1, 2, 3, 0.
    ASSERT_TRUE(pie.SetDataPointValue(0, 10.));
    EXPECT_DOUBLE_EQ(19., pie.GetTotal());
    EXPECT_DOUBLE_EQ(1000. / 19., pie.GetDataPointValue(0, 1).GetValue());
    EXPECT_DOUBLE_EQ(400. / 19., pie.GetDataPointValue(3, 1).GetValue());
    // 2 is the only value under 15 % of 19: it is the group now.
    EXPECT_EQ(1, pie.GetGroupPointIndex());
    EXPECT_DOUBLE_EQ(2., pie.GetGroupSum());
    EXPECT_EQ((std::vector<int>{1, 2, 3, 0}), pie.GetDrawingOrder(FALSE));
    // Another component leaves the shares as they are.
    ASSERT_TRUE(pie.SetDataPointValue(3, 5., 3));
    EXPECT_DOUBLE_EQ(19., pie.GetTotal());
}

// Filled point by point, or thinned, a pie's shares, total and group follow each change.
TEST_F(PercentChart, SharesFollowEveryPointAddedOrRemoved)
{
    auto& pie = Add(2, {});
    pie.SetGroupSmallValues(TRUE, 20., FALSE);
    struct Step
    {
        double added, total, firstShare;
        int group;
    };
    // Each step adds one value and lists the new total, the first point's share and the group's
    // index. With 6 alone there is no group (-1). Adding 1 gives it 1/7, about 14 percent and
    // under the limit of 20, so point 1 starts the group. The next 1 joins it, and 12 brings the
    // total to 20 and the first share to 6/20.
    const Step steps[] = {{6., 6., 100., -1}, {1., 7., 600. / 7., 1}, {1., 8., 75., 1}, {12., 20., 30., 1}};
    for (const Step& step : steps)
    {
        pie.AddDataPoint(step.added);
        EXPECT_DOUBLE_EQ(step.total, pie.GetTotal()) << step.added;
        EXPECT_DOUBLE_EQ(step.firstShare, pie.GetDataPointValue(0, 1).GetValue()) << step.added;
        EXPECT_EQ(step.group, pie.GetGroupPointIndex()) << step.added;
    }
    EXPECT_DOUBLE_EQ(10., pie.GetDataPointValue(1, 1).GetValue()) << "the group's share of 2 in 20";
    // Taking out the 12 leaves 6, 1 and 1. The group's joint share is now 2/8 = 25 percent, above
    // the limit, yet it stays a group because the limit applies to each point's own 12.5 percent.
    pie.RemoveDataPoints(3, 1);
    EXPECT_DOUBLE_EQ(8., pie.GetTotal());
    EXPECT_DOUBLE_EQ(75., pie.GetDataPointValue(0, 1).GetValue());
    EXPECT_EQ((std::vector<int>{0, 1}), pie.GetDrawingOrder(FALSE)) << "1 stands for the group";
}

// Values 1, 1, 2 in a 200 x 100 rect: a circle of radius 45 centred in it.
TEST_F(PercentChart, SlicesFollowTheValuesClockwiseFromTwelve)
{
    // The radius of 45 is nine tenths of half the shorter side: .9 x 100 / 2.
    auto& pie = Add<CZUVIChartPieSeries>(2, {1., 1., 2.});
    Layout(CZUVIRect(0., 0., 200., 100.));
    const CZUVIPoint centre(100., 50.);
    const struct
    {
        // Each slice starts where the one before it finishes, and the last one closes the full
        // turn: shares of 25, 25 and 50 percent sweep 90, 90 and 180 degrees.
        double start, finish;
    } expected[] = {{0., kPieHalfTurn / 2.}, {kPieHalfTurn / 2., kPieHalfTurn}, {kPieHalfTurn, 2. * kPieHalfTurn}};
    for (int i = 0; i < 3; ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_NEAR(expected[i].start, Kind(pie, i, CZUVIChartPieSeries::SliceAngles).x, 1e-9);
        EXPECT_NEAR(expected[i].finish, Kind(pie, i, CZUVIChartPieSeries::SliceAngles).y, 1e-9);
        EXPECT_TRUE(Near(CZUVIPoint(45., 45.), Kind(pie, i, CZUVIChartPieSeries::SliceRadii)));
        EXPECT_TRUE(Near(centre, Kind(pie, i, CZUVIChartPieSeries::PieCentre)));
    }
    // The rim point straight above the centre is at 50 - 45 = 5, and the one to its right at 100 +
    // 45 = 145.
    EXPECT_NEAR(5., Kind(pie, 0, CZUVIChartPieSeries::SliceStartEdge).y, 1e-9) << "twelve o'clock";
    EXPECT_NEAR(145., Kind(pie, 0, CZUVIChartPieSeries::SliceFinishEdge).x, 1e-9) << "three o'clock";

    // A point inside each slice hits it; outside the circle nothing.
    EXPECT_EQ(0, HitAt(pie, 120., 30.));
    EXPECT_EQ(1, HitAt(pie, 120., 70.));
    EXPECT_EQ(2, HitAt(pie, 80., 50.));
    // This point is inside the cell but 40 right of and 40 above the centre, about 56.6 away and
    // so beyond the radius of 45.
    EXPECT_EQ(-1, HitAt(pie, 140., 10.));

    // The start angle is in degrees, unlike the slice angles. It is a plain field, so the layout
    // is run again to move the slices. The second slice then spans 180 to 270 degrees, and (80,
    // 70) lies at 225.
    pie.m_nStartAngle = 90;
    Layout(CZUVIRect(0., 0., 200., 100.));
    EXPECT_NEAR(145., Kind(pie, 0, CZUVIChartPieSeries::SliceStartEdge).x, 1e-9) << "three o'clock";
    EXPECT_EQ(1, HitAt(pie, 80., 70.)) << "the second slice turned to the lower left";
}

TEST_F(PercentChart, ExplodedSliceMovesOutAlongItsMiddle)
{
    auto& pie = Add<CZUVIChartPieSeries>(2, {1., 1., 2.});
    // Only this point gets an explosion, of 10 pixels. The radius of every slice drops from 45 to
    // 35, so that the moved slice still ends where the whole pie would have: 35 + 10 = 45.
    pie.GetDataPointAt(0)->SetValue(CZUVIChartPieSeries::ExplosionComponent, CZUVIChartValue(10.));
    Layout(CZUVIRect(0., 0., 200., 100.));
    // The pie shrinks by the room the slice needs, and that slice alone moves to the upper right.
    EXPECT_TRUE(Near(CZUVIPoint(35., 35.), Kind(pie, 0, CZUVIChartPieSeries::SliceRadii)));
    // The slice spans 0 to 90 degrees, so it moves along 45 degrees: to about (107.07, 42.93).
    const CZUVIPoint moved = Kind(pie, 0, CZUVIChartPieSeries::SliceCentre);
    EXPECT_NEAR(100. + 10. * std::sin(kPieHalfTurn / 4.), moved.x, 1e-9);
    EXPECT_NEAR(50. - 10. * std::cos(kPieHalfTurn / 4.), moved.y, 1e-9);
    EXPECT_TRUE(Near(CZUVIPoint(100., 50.), Kind(pie, 1, CZUVIChartPieSeries::SliceCentre)));
    // The point is 40 from the pie's centre along the slice's middle, past the radius of 35 but
    // only 30 from the moved slice's own centre.
    EXPECT_EQ(0, HitAt(pie, 100. + 40. * std::sin(kPieHalfTurn / 4.), 50. - 40. * std::cos(kPieHalfTurn / 4.)))
        << "beyond the other slices' rim, inside the moved one";

    // A drag turns the start angle by the swept angle and tilts within 1..90 degrees.
    EXPECT_EQ(1, pie.OnRotate(1, CZUVIPoint(200., 50.), CZUVIPoint(100., 150.)));
    // The drag goes from three o'clock to six o'clock around the centre (100, 50), a quarter turn
    // clockwise added to a start angle of 0.
    EXPECT_EQ(90, pie.m_nStartAngle);
    // An upward drag lowers the tilt and a downward one raises it. A thousand pixels run far past
    // either end, so what is seen is the limit.
    pie.OnRotate(2, CZUVIPoint(0., 0.), CZUVIPoint(0., -1000.));
    EXPECT_DOUBLE_EQ(1., pie.GetTilt());
    pie.OnRotate(2, CZUVIPoint(0., 0.), CZUVIPoint(0., 1000.));
    EXPECT_DOUBLE_EQ(90., pie.GetTilt());
}

TEST_F(PercentChart, SeriesShareThePlotInSquareCellsAndRingsNest)
{
    // A braced list is evaluated from left to right, so the array follows the order in which the
    // series joined the chart, and cell i belongs to pies[i]. The cells are known as soon as the
    // plot rect is set, with no point positions computed.
    CZUVIChartPercentSeries* pies[] = {&Add(2, {1.}), &Add(2, {1.}), &Add(2, {1.})};
    chart.SetDiagramRect(CZUVIRect(0., 0., 300., 100.));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(CZUVIRect(100. * i, 0., 100. * i + 100., 100.), pies[i]->GetAxesBoundingRect());

    CMeasuredChart rings;
    auto* pInner = static_cast<CZUVIChartDoughnutSeries*>(rings.CreateSeries(26, 1));
    // The series added first becomes the inner ring, the one added last the outer.
    auto* pOuter = static_cast<CZUVIChartDoughnutSeries*>(rings.CreateSeries(26, 1));
    for (auto* pRing : {pInner, pOuter})
    {
        rings.AddSeries(pRing);
        pRing->AddDataPoint(1.);
    }
    rings.SetDiagramRect(CZUVIRect(0., 0., 200., 200.));
    rings.RecalcDataPointPositions(pGM.get());
    EXPECT_TRUE(Near(CZUVIPoint(67.5, 67.5), Kind(*pInner, 0, CZUVIChartPieSeries::SliceRadii))) << "0.75 of 90";
    EXPECT_TRUE(Near(CZUVIPoint(90., 90.), Kind(*pOuter, 0, CZUVIChartPieSeries::SliceRadii)));
    // The outer ring runs from 90 in to 67.5. The inner one, equally wide at 22.5, would end at
    // 45, and 45 / 67.5 is 66.7 percent, rounded to 67.
    EXPECT_EQ(67, pInner->GetHolePercent());
    EXPECT_EQ(75, pOuter->GetHolePercent());
    EXPECT_EQ(CZUVIRect(0., 0., 200., 200.), pInner->GetAxesBoundingRect()) << "rings share one cell";

    // The hole stays within 0..99: a full hole would leave no ring.
    const struct
    {
        int set, kept;
    } holes[] = {{150, 99}, {100, 99}, {-5, 0}, {30, 30}};
    // The limits are kept by the setter itself, so a series without a chart or a layout is enough
    // here.
    CZUVIChartDoughnutSeries single(nullptr, 17);
    for (const auto& hole : holes)
    {
        single.SetHolePercent(hole.set);
        EXPECT_EQ(hole.kept, single.GetHolePercent()) << hole.set;
    }
}

// A drawn doughnut: the ring in the series' fill, the hole showing what lies under the chart's
// series (the same pixel as with the series hidden).
TEST_F(PercentChart, DoughnutLeavesItsHoleUnpainted)
{
    for (const int kind : {CZUVIGraphicsManager::kGDI, CZUVIGraphicsManager::kGdiPlus})
    {
        SCOPED_TRACE(kind);
        CMeasuredChart doughnut;
        doughnut.m_bShowTitle = FALSE;
        doughnut.m_nLegendPosition = CZUVIChartVisualObject::LegendNone;
        doughnut.SetRect(CZUVIRect(0., 0., 200., 200.));
        CZUVIChartSeries* pRing = doughnut.CreateSeries(17, 1);
        doughnut.AddSeries(pRing);
        pRing->m_format.m_element.m_brFill = CZUVIBrush(CZUVIColor(RGB(255, 0, 0)));
        pRing->AddDataPoint(1.);
        pRing->AddDataPoint(3.);

        std::unique_ptr<CZUVIGraphicsManager> pDraw(CZUVIGraphicsManager::CreateInstance(kind, FALSE));
        TestDib dib(200, 200);
        // Starts from a black bitmap each time, so that no paint from the earlier drawing can pass
        // for the later one's. It returns nothing, as ASSERT_TRUE requires of the function it
        // stands in.
        const auto draw = [&]
        {
            dib.Fill(0x000000);
            pDraw->BindDC(CDC::FromHandle(dib.Dc()), CRect(0, 0, 200, 200));
            ASSERT_TRUE(pDraw->BeginDraw());
            doughnut.SetDirty(TRUE, FALSE);
            doughnut.OnDraw(pDraw.get(), doughnut.GetRect(), 1);
            pDraw->EndDraw();
            // Detaches the manager from the bitmap's device context. The bitmap is declared after
            // the manager and so is destroyed first.
            pDraw->BindDCEx(nullptr, FALSE);
        };
        draw();
        // No layout is called in this test: the positions come from the drawing just made, so they
        // can be read only after it.
        const CZUVIPoint centre = Kind(*pRing, 1, CZUVIChartPieSeries::SliceCentre);
        const double radius = Kind(*pRing, 1, CZUVIChartPieSeries::SliceRadii).x;
        ASSERT_GT(radius, 20.);
        // The mask drops the top byte, leaving red, green and blue. In the bitmap red is the high
        // byte of the three, hence 0xFF0000 for RGB(255, 0, 0).
        const DWORD hole = dib.Pixel(int(centre.x), int(centre.y)) & 0xFFFFFF;
        EXPECT_EQ(0xFF0000u, dib.Pixel(int(centre.x - radius * .75), int(centre.y)) & 0xFFFFFF) << "the ring";
        // Three o'clock is the border between the two slices, as the first has a quarter of the
        // turn. Three pixels higher is inside the small slice.
        EXPECT_EQ(0xFF0000u, dib.Pixel(int(centre.x + radius * .75), int(centre.y - 3)) & 0xFFFFFF)
            << "the small slice";
        EXPECT_EQ(-1, HitAt(*pRing, centre.x, centre.y)) << "a click in the hole hits nothing";
        EXPECT_EQ(1, HitAt(*pRing, centre.x - radius * .75, centre.y));

        // Hiding the series gives the reference picture: its pixel at the same spot must equal the
        // one seen through the hole.
        pRing->SetVisible(FALSE);
        draw();
        EXPECT_EQ(dib.Pixel(int(centre.x), int(centre.y)) & 0xFFFFFF, hole) << "the hole";
        // Without this the comparison would also pass if both pixels were red.
        EXPECT_NE(0xFF0000u, hole);
    }
}

TEST_F(PercentChart, LegendListsEachPointWithRoundKeys)
{
    auto& pie = Add(2, {1., 2., 3.});
    EXPECT_EQ(3, pie.GetLegendEntryCount());
    EXPECT_EQ(CZUVISize(26., 26.), chart.CalcLegendKeySize(&pie, 0));
    ZUVIChartLegendCellFormat cell;
    // The cell's scale doubles the key: 26 x 2 = 52 each way.
    cell.m_sizeScaleRatio = CZUVISize(2., 2.);
    EXPECT_EQ(CZUVISize(52., 52.), chart.OnCalcLegendObjectKeySize(&pie, cell));
    auto& pyramid = Add(4, {1., 2.});
    EXPECT_EQ(CZUVISize(7., 8.), chart.CalcLegendKeySize(&pyramid, 0)) << "pyramids keep the plain key";

    // The pie key is a circle: its centre filled, its corner not.
    pie.m_format.m_element.m_brFill = CZUVIBrush(CZUVIColor(RGB(0, 255, 0)));
    TestDib dib(26, 26);
    dib.Fill(0x000000);
    pGM->BindDC(CDC::FromHandle(dib.Dc()), CRect(0, 0, 26, 26));
    ASSERT_TRUE(pGM->BeginDraw());
    // Calls the renderer directly, with the key filling the whole bitmap, so no legend layout
    // affects where it lands.
    pie.GetChartImpl()->OnDrawLegendKey(pGM.get(), CZUVIRect(0., 0., 26., 26.), pie.m_format, &pie, 0);
    pGM->EndDraw();
    pGM->BindDCEx(nullptr, FALSE);
    EXPECT_EQ(0x00FF00u, dib.Pixel(13, 13) & 0xFFFFFF);
    // The pixel is 11 away from the centre on each axis, about 15.6 in all, while the largest
    // circle that fits has a radius of 13.
    EXPECT_EQ(0u, dib.Pixel(2, 2) & 0xFFFFFF);
}

// Values 1, 2, 3, 4 in a 200 x 200 cell: inner rect (6, 10) - (194, 190), 180 high.
TEST_F(PercentChart, PyramidAndFunnelStackTheirSectionsInOrder)
{
    // The values are given out of order on purpose: the sections are stacked by size, not by
    // index. They total 10 over 180 pixels, 18 for each unit, so from the apex down they end at
    // 18, 54, 108 and 180.
    auto& pyramid = Add<CZUVIChartPyramidSeries>(4, {4., 1., 3., 2.});
    Layout(CZUVIRect(0., 0., 200., 200.));
    // The pair holds a section's top and bottom as distances from the top of the inner rect, not
    // as chart coordinates: 0 and 18 here are y 10 and 28 in the chart.
    const auto offsets = [&](const CZUVIChartSeries& series, int index)
    { return Kind(series, index, CZUVIChartPyramidSeries::SectionOffsets); };
    EXPECT_TRUE(Near(CZUVIPoint(0., 18.), offsets(pyramid, 1))) << "value 1 is the apex section, 10 % high";
    EXPECT_TRUE(Near(CZUVIPoint(18., 54.), offsets(pyramid, 3)));
    EXPECT_TRUE(Near(CZUVIPoint(108., 180.), offsets(pyramid, 0))) << "value 4 at the bottom";
    EXPECT_EQ(CZUVIRect(6., 10., 194., 28.), pyramid.GetDataPointScreenRect(1));

    // Inside the apex triangle hits; beside it, in the section's band, misses.
    EXPECT_EQ(1, HitAt(pyramid, 100., 25.));
    // At y 25, 15 below the apex, a triangle 188 wide at its base is only about 15.7 wide, or 8 to
    // either side of x 100.
    EXPECT_EQ(-1, HitAt(pyramid, 20., 25.));
    EXPECT_EQ(0, HitAt(pyramid, 100., 180.));

    // Three gaps take 6 pixels, leaving 174, or 17.4 for each unit. Value 2 then starts at 17.4 +
    // 2 = 19.4 and ends 34.8 further down, at 54.2.
    pyramid.m_nGap = 2;
    Layout(CZUVIRect(0., 0., 200., 200.));
    EXPECT_TRUE(Near(CZUVIPoint(0., 17.4), offsets(pyramid, 1))) << "174 left for the sections";
    EXPECT_TRUE(Near(CZUVIPoint(19.4, 54.2), offsets(pyramid, 3)));
    pyramid.m_nGap = 1000;
    Layout(CZUVIRect(0., 0., 200., 200.));
    // The gap in use is limited, whatever was set: three gaps of 58 take 174 of the 180 pixels, so
    // the sections still have some height.
    EXPECT_EQ(58, pyramid.GetEffectiveGap()) << "(180 - 6) / 3: each section keeps two pixels";

    CMeasuredChart funnels;
    auto* pFunnel = static_cast<CZUVIChartFunnelSeries*>(funnels.CreateSeries(6, 1));
    funnels.AddSeries(pFunnel);
    for (const double value : {4., 1., 3., 2.})
        pFunnel->AddDataPoint(value);
    funnels.SetDiagramRect(CZUVIRect(0., 0., 200., 200.));
    funnels.RecalcDataPointPositions(pGM.get());
    // A funnel stacks the other way round from a pyramid, the largest first: 4 x 18 = 72 pixels at
    // the top, with value 1 in the last 18.
    EXPECT_TRUE(Near(CZUVIPoint(0., 72.), offsets(*pFunnel, 0))) << "value 4 on top";
    EXPECT_TRUE(Near(CZUVIPoint(162., 180.), offsets(*pFunnel, 1)));
    EXPECT_DOUBLE_EQ(47., pFunnel->GetNeckWidth()) << "188 x 0.5 x 50 %";
    EXPECT_DOUBLE_EQ(90., pFunnel->GetNeckHeight());
    // The neck is 47 wide around x 100, from 76.5 to 123.5, and takes the lower half of the
    // height. Both points are in the band of value 1, and only the first is within the neck.
    EXPECT_EQ(1, HitAt(*pFunnel, 100., 175.)) << "in the neck";
    EXPECT_EQ(-1, HitAt(*pFunnel, 40., 175.)) << "beside the neck";
    pFunnel->m_nNeckWidthPercent = 1;
    // With this set, the neck height field is read as a limit on the values rather than as a
    // percentage: the sections of values up to and including 2 form the neck, 36 + 18 = 54 pixels.
    // The width of 1 percent would come to .94 and is raised to 10.
    pFunnel->m_bNeckByValue = TRUE;
    pFunnel->m_dblNeckHeightPercent = 2.;
    funnels.RecalcDataPointPositions(pGM.get());
    EXPECT_DOUBLE_EQ(10., pFunnel->GetNeckWidth()) << "never narrower than 10";
    EXPECT_DOUBLE_EQ(54., pFunnel->GetNeckHeight()) << "the sections of values 2 and 1";
}

// Records the faces each 3-D sector is asked to draw.
class CFaceRecordingManager : public CZUVIGraphicsManagerGDI
{
public:
    // Only notes the call and never passes it on to the base class, so nothing is painted and the
    // manager needs no device context bound.
    void Draw3DDoughnutEx(const CZUVIEllipse&, double, double, double start, double, CZUVIBrush&, CZUVIBrush&,
                          CZUVIBrush&, double, int faces, double, const CZUVIStrokeStyle*) override
    {
        calls.push_back({start, faces});
    }
    // Joins the masks of all calls, so a face counts as drawn if at least one slice in one pass
    // asked for it.
    int AllFaces() const
    {
        int all = 0;
        for (const auto& call : calls)
            all |= call.faces;
        return all;
    }
    struct Call
    {
        double start;
        int faces;
    };
    std::vector<Call> calls;
};

TEST_F(PercentChart, PieWithDepthDrawsCutFacesOnlyWhenExploded)
{
    auto& pie = Add<CZUVIChartPieSeries>(3, {1., 1., 2.});
    Layout(CZUVIRect(0., 0., 200., 200.));
    const double height = Kind(pie, 0, CZUVIChartPieSeries::SliceHeight).x;
    // The depth is a fifth of the radius, foreshortened by the tilt: its cosine scales the wall
    // while its sine scales the vertical radius. Seen from straight above, at 90 degrees, the wall
    // would vanish and the top be a full circle.
    EXPECT_NEAR(Kind(pie, 0, CZUVIChartPieSeries::SliceRadii).x * .2 * std::cos(kPieHalfTurn / 4.), height, 1e-9);
    EXPECT_NEAR(Kind(pie, 0, CZUVIChartPieSeries::SliceRadii).x * std::sin(kPieHalfTurn / 4.),
                Kind(pie, 0, CZUVIChartPieSeries::SliceRadii).y, 1e-9)
        << "tilted by 45 degrees";

    // The wall under the front rim belongs to the slice above it.
    const CZUVIPoint centre = Kind(pie, 1, CZUVIChartPieSeries::SliceCentre);
    const double radiusY = Kind(pie, 1, CZUVIChartPieSeries::SliceRadii).y;
    // At 45 degrees sine and cosine are equal, so the wall is .2 of the vertical radius high and
    // reaches down to 1.2 of it: 1.1 is on the wall and 1.3 below it. One pixel right of the
    // centre is just short of six o'clock, where the second slice ends.
    EXPECT_EQ(1, HitAt(pie, centre.x + 1., centre.y + radiusY * 1.1));
    EXPECT_EQ(-1, HitAt(pie, centre.x + 1., centre.y + radiusY * 1.3));

    CFaceRecordingManager faces;
    pie.GetChartImpl()->OnDrawSeries(&faces, chart.GetDiagramRect(), &pie);
    ASSERT_EQ(6u, faces.calls.size()) << "every slice in each of the two passes";
    // An exact match, so a cut face drawn on a closed pie fails here: slices that touch hide the
    // faces between them.
    EXPECT_EQ(CZUVIPieChartImpl::PartTop | CZUVIPieChartImpl::PartWallAtFinish | CZUVIPieChartImpl::PartWallAtStart |
                  CZUVIPieChartImpl::PartInnerWall,
              faces.AllFaces());

    // This field explodes the whole pie, whereas the explosion component moves one point's slice.
    pie.m_dblExplosion = 5.;
    Layout(CZUVIRect(0., 0., 200., 200.));
    // The recorder keeps adding to its list, so the closed pie's calls must go before the next
    // drawing is looked at.
    faces.calls.clear();
    pie.GetChartImpl()->OnDrawSeries(&faces, chart.GetDiagramRect(), &pie);
    EXPECT_EQ(0x3F, faces.AllFaces() & 0x3F) << "cut faces show on an exploded pie";
    ASSERT_FALSE(faces.calls.empty());
    // Later passes paint over earlier ones, so the tops have to come after the cut faces to cover
    // them where they overlap.
    EXPECT_EQ(0, faces.calls.front().faces & CZUVIPieChartImpl::PartTop) << "the cut faces' pass comes first";
}

// A cell without width or height lays out and hit tests without dividing by zero.
TEST_F(PercentChart, EmptyCellsGiveFiniteSections)
{
    for (const int category : {4, 5, 6, 7, 2, 3})
    {
        SCOPED_TRACE(category);
        CMeasuredChart flat;
        CZUVIChartSeries* pSeries = flat.CreateSeries(category, 1);
        flat.AddSeries(pSeries);
        for (const double value : {1., 2., 3.})
            pSeries->AddDataPoint(value);
        // The first rect has no width and the second no height, so a division by either side is
        // exercised.
        for (const CZUVIRect& plot : {CZUVIRect(10., 10., 10., 110.), CZUVIRect(10., 10., 110., 10.)})
        {
            flat.SetDiagramRect(plot);
            flat.RecalcDataPointPositions(pGM.get());
            for (int i = 0; i < 3; ++i)
            {
                for (int k = 0; k < pSeries->GetDataPointScreenPointCount(i); ++k)
                {
                    const CZUVIPoint p = pSeries->GetDataPointScreenPoint(i, k);
                    // A division by zero on doubles raises no error but leaves an infinity or a
                    // NaN, and isfinite catches both.
                    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y)) << i << " " << k;
                }
            }
            ZUVIChartHitInfo hit;
            // The answer is ignored on purpose: a hit or a miss will do on an empty cell, as long
            // as the call returns.
            pSeries->HitTest(CZUVIPoint(10., 50.), hit);
            TestDib dib(40, 40);
            pGM->BindDC(CDC::FromHandle(dib.Dc()), CRect(0, 0, 40, 40));
            ASSERT_TRUE(pGM->BeginDraw());
            // Drawing is run as well, since the renderer does arithmetic of its own on the empty
            // rect.
            pSeries->GetChartImpl()->OnDrawSeries(pGM.get(), plot, pSeries);
            pGM->EndDraw();
            pGM->BindDCEx(nullptr, FALSE);
        }
    }
}
}  // namespace
