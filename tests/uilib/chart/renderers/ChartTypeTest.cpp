// Switching the chart type, the series kinds it creates, category changes of single series and
// what the chart computes across its series: palette indexes, screen points, depth and ranges.
#include "tests/uilib/chart/ChartTestSupport.h"

#include "uilib/chart/axes/ZUVIChartAxisKinds.h"
#include "uilib/chart/engine3d/ZUVIChartDiagram3D.h"
#include "uilib/chart/series/ZUVIChartSeriesKinds.h"
#include "uilib/chart/series/ZUVIChartSurfaceSeries.h"

#include <cfloat>
#include <vector>

#include <gtest/gtest.h>

namespace
{
using charttest::AddLine;
using charttest::CMeasuredChart;

// The table pairs category numbers with the class expected for each. Several numbers may share one
// class, as 1 and 23 both give line series, and a number without a kind of its own, such as 99,
// still gives a plain series rather than null. The checks after the loop cover what the table
// can't express: a forced chart type, a default hole size, theme style and the abstract percent
// base.
TEST(ChartType, CreateSeriesBuildsTheKindOfTheCategory)
{
    struct Case
    {
        int category;
        CRuntimeClass* pClass;
    };
    const Case cases[] = {
        {0, RUNTIME_CLASS(CZUVIChartSeries)},          {1, RUNTIME_CLASS(CZUVIChartLineSeries)},
        {23, RUNTIME_CLASS(CZUVIChartLineSeries)},     {11, RUNTIME_CLASS(CZUVIChartAreaSeries)},
        {28, RUNTIME_CLASS(CZUVIChartBarSeries)},      {21, RUNTIME_CLASS(CZUVIChartBarSeries)},
        {2, RUNTIME_CLASS(CZUVIChartPieSeries)},       {19, RUNTIME_CLASS(CZUVIChartPieSeries)},
        {26, RUNTIME_CLASS(CZUVIChartDoughnutSeries)}, {5, RUNTIME_CLASS(CZUVIChartPyramidSeries)},
        {6, RUNTIME_CLASS(CZUVIChartFunnelSeries)},    {10, RUNTIME_CLASS(CZUVIChartHistogramSeries)},
        {12, RUNTIME_CLASS(CZUVIChartStockSeries)},    {13, RUNTIME_CLASS(CZUVIChartBubbleSeries)},
        {14, RUNTIME_CLASS(CZUVIChartLongSeries)},     {15, RUNTIME_CLASS(CZUVIChartHistoricalLineSeries)},
        {16, RUNTIME_CLASS(CZUVIChartPolarSeries)},    {20, RUNTIME_CLASS(CZUVIChartTernarySeries)},
        {25, RUNTIME_CLASS(CZUVIChartSurfaceSeries)},  {27, RUNTIME_CLASS(CZUVIChartBoxPlotSeries)},
        {99, RUNTIME_CLASS(CZUVIChartSeries)},
    };
    CMeasuredChart chart;
    for (const Case& c : cases)
    {
        // CreateSeries ties the series to the chart but doesn't add it, so the caller owns the
        // result and has to release it unless it goes on to AddSeries.
        std::unique_ptr<CZUVIChartSeries> pSeries(chart.CreateSeries(c.category, 2));
        ASSERT_NE(nullptr, pSeries) << c.category;
        EXPECT_EQ(c.pClass, pSeries->GetRuntimeClass()) << c.category;
        // The series keeps the number it was asked for even where the class is only the fallback:
        // the plain series made for 99 still reports 99.
        EXPECT_EQ(c.category, pSeries->GetCategory());
        EXPECT_EQ(&chart, pSeries->GetChart());
    }
    std::unique_ptr<CZUVIChartSeries> pStock(chart.CreateSeries(12, 2));
    EXPECT_EQ(1, pStock->GetChartType()) << "stock series are always simple";
    std::unique_ptr<CZUVIChartSeries> pRing(chart.CreateSeries(17, 1));
    // The cast is unchecked and relies on category 17 creating a doughnut, a number the table
    // above doesn't cover.
    EXPECT_EQ(50, static_cast<CZUVIChartDoughnutSeries&>(*pRing).GetHolePercent());
    std::unique_ptr<CZUVIChartSeries> pBubble(chart.CreateSeries(13, 1));
    EXPECT_FALSE(pBubble->CanFollowAxisRange());
    EXPECT_EQ(CZUVIChartBubbleSeries::BubbleThemeStyle, pBubble->GetDefaultThemeStyle());
    // MFC's CreateObject returns null for a class that has runtime type information but no dynamic
    // creation, which is how an abstract base shows itself here. The funnel class below can be
    // created by the same route and still counts as a percent series.
    EXPECT_EQ(nullptr, RUNTIME_CLASS(CZUVIChartPercentSeries)->CreateObject()) << "the percent base is abstract";
    std::unique_ptr<CObject> pMade(RUNTIME_CLASS(CZUVIChartFunnelSeries)->CreateObject());
    EXPECT_TRUE(pMade->IsKindOf(RUNTIME_CLASS(CZUVIChartPercentSeries)));
}

TEST(ChartType, SameTypeChangesNothingEvenWithReset)
{
    CMeasuredChart chart;
    AddLine(chart, {1., 2.});
    CZUVIChartAxis& y = *chart.GetChartAxis(0);
    y.SetFixedDisplayRange(0., 50.);
    chart.SetChartType(1, 1, FALSE, TRUE);
    EXPECT_TRUE(y.IsFixedDisplayRange());
    chart.SetChartType(1, 2, FALSE, TRUE);
    EXPECT_FALSE(y.IsFixedDisplayRange()) << "a new type resets the fixed ranges";
    EXPECT_EQ(2, chart.GetSeries(0)->GetChartType());
}

// A line series can't become a bar series in place, so the chart puts a new object at the same
// index and carries the state over. The test loads the first series with a name, a marker size,
// named points and indexed X, then looks for each of them on its replacement.
TEST(ChartType, LineToBarReplacesEachSeriesInPlace)
{
    CMeasuredChart chart;
    auto* pLine = new CZUVIChartLineSeries(&chart, 1, 1);
    chart.AddSeries(pLine);
    pLine->SetName(_T("Sales"));
    pLine->m_format.m_marker.m_options.m_nSize = 11;
    pLine->AddDataPoint(_T("Mon"), 4.);
    pLine->AddDataPoint(_T("Tue"), 9.);
    pLine->SetIndexedX(TRUE);
    AddLine(chart, {7.});
    CZUVIChartAxis& x = *chart.GetChartAxis(2);
    // Shows that the axis really points at the old series before the change. Without this, the
    // later check that it follows the new one would prove less.
    ASSERT_EQ(pLine, x.GetIndexedSeries());

    chart.SetChartType(8, 2, FALSE);

    EXPECT_EQ(8, chart.GetCategory());
    ASSERT_EQ(2, chart.GetSeriesCount());
    for (int i = 0; i < 2; ++i)
    {
        const CZUVIChartSeries* pSeries = chart.GetSeries(i);
        ASSERT_NE(nullptr, pSeries);
        EXPECT_EQ(RUNTIME_CLASS(CZUVIChartBarSeries), pSeries->GetRuntimeClass());
        EXPECT_EQ(8, pSeries->GetCategory());
        EXPECT_EQ(2, pSeries->GetChartType());
        EXPECT_EQ(i, pSeries->GetColorIndex());
    }
    // From here on the series must be fetched from the chart again: index 0 now holds a different
    // object, and pLine no longer stands for it.
    CZUVIChartSeries* pBar = chart.GetSeries(0);
    EXPECT_EQ(_T("Sales"), pBar->GetName());
    EXPECT_EQ(11, pBar->m_format.m_marker.m_options.m_nSize);
    ASSERT_EQ(2, pBar->GetDataPointCount());
    EXPECT_EQ(_T("Tue"), pBar->GetDataPointCategoryName(1));
    EXPECT_DOUBLE_EQ(9., pBar->GetDataPointValue(1, 0).GetValue());
    EXPECT_EQ(pBar, x.GetIndexedSeries()) << "the axis follows the new series";
    EXPECT_TRUE(pBar->IsIndexedX());
    EXPECT_FALSE(pBar->GetMinValue(0).IsEmpty()) << "the new series has its ranges";
}

// A series filled through AddDataPointsOptimized is in long data mode and can't turn into a bubble
// series. The chart then gives up the whole change: its category stays 1 and the series pointer
// stays the same, so no half-changed state is left.
TEST(ChartType, RefusedByOneSeriesChangesNothing)
{
    CMeasuredChart chart;
    CZUVIChartSeries* pLong = AddLine(chart, {});
    const double values[] = {1., 2., 3.};
    pLong->AddDataPointsOptimized(values, 3);
    ASSERT_TRUE(pLong->IsLongDataMode());
    chart.SetChartType(13, 1, FALSE);
    EXPECT_EQ(1, chart.GetCategory());
    EXPECT_EQ(pLong, chart.GetSeries(0));
    // ChangeCategory reports refusal by returning null, so a caller must test the result before
    // using it in place of the old pointer.
    EXPECT_EQ(nullptr, CZUVIChartSeries(nullptr, 1).ChangeCategory(8, 1)) << "no chart, no change";
}

// Categories 8 and 9, like 2 and 3, share one series class. Switching between them keeps the
// object and only updates its category number, so pointers held from before stay valid, unlike in
// a change from line to bar.
TEST(ChartType, TwinCategoriesKeepTheirSeries)
{
    CMeasuredChart chart;
    chart.SetChartType(8, 1, FALSE);
    CZUVIChartSeries* pBar = AddLine(chart, {1., 2.});
    // ChangeCategory returns the series that stands in the chart afterwards, which may be a new
    // object, so the old pointer is overwritten at once.
    pBar = pBar->ChangeCategory(8, 1);
    ASSERT_EQ(RUNTIME_CLASS(CZUVIChartBarSeries), pBar->GetRuntimeClass());
    // Records the starting position: with category 8 the X axis, id 2, lies flat. After the switch
    // to 9 it stands upright and the Y axis, id 0, lies flat instead.
    ASSERT_FALSE(chart.GetChartAxis(2)->IsVertical());
    chart.SetChartType(9, 1, FALSE);
    EXPECT_EQ(pBar, chart.GetSeries(0)) << "bar orientation twins turn the axes only";
    EXPECT_EQ(9, pBar->GetCategory());
    EXPECT_TRUE(chart.GetChartAxis(2)->IsVertical());
    EXPECT_FALSE(chart.GetChartAxis(0)->IsVertical());

    CMeasuredChart pies;
    pies.SetChartType(2, 1, FALSE);
    CZUVIChartSeries* pPie = pies.GetSeries(0, TRUE);
    pies.SetChartType(3, 1, FALSE);
    EXPECT_EQ(pPie, pies.GetSeries(0));
    EXPECT_EQ(3, pPie->GetCategory());
}

// How a chart came to hold bars of a category, and what it looks like then.
struct TurnedChart
{
    // Also the upper bound of the loop in Orientation, which dereferences every id from 0 to this
    // one. A larger value would need axes for all the ids in between.
    static constexpr int kExtraAxis = 5;
    CMeasuredChart chart;
    TestDib dib{240, 200};

    // An extra X axis turns with the primary ones in 2-D; in 3-D only the box's axes turn.
    TurnedChart()
    {
        charttest::ShowPlotOnly(chart, CZUVIRect(0., 0., 240., 200.));
        chart.AddAxis(new CZUVIChartAxisX(kExtraAxis, CZUVIChartAxis::PositionBottom, &chart));
    }

    // Adds three series of two points each: 3 and 4, 5 and 6, 2 and 3. All charts under comparison
    // get the same values, so differing pixels can come only from how the chart was set up.
    void Fill(int category)
    {
        for (const double value : {3., 5., 2.})
            charttest::AddSeriesOf(chart, category, {value, value + 1.});
    }

    // Which axes stand upright, and whether the 3-D box carries X along its upright edge.
    std::vector<bool> Orientation() const
    {
        // Seven entries result: indexes 0 to 5 are the axes with those ids, and index 6 is the 3-D
        // box. The expected vector in the test below relies on this order.
        std::vector<bool> upright;
        for (int id = 0; id <= kExtraAxis; ++id)
            upright.push_back(chart.GetChartAxis(id)->IsVertical() != FALSE);
        upright.push_back(!chart.GetDiagram3D()->IsXAxisHorizontal());
        return upright;
    }

    // A failed ASSERT in a helper leaves only the helper, so the test records the failure and goes
    // on to its comparisons.
    void Draw() { ASSERT_TRUE(charttest::DrawInto(chart, dib, CZUVIGraphicsManager::kGdiPlus, 0xFFFFFF)); }

    // Counts differing pixels over the whole 240 by 200 bitmap, 48000 in all. Both charts must
    // have been drawn before, and both bitmaps must have the same size, as the loops use only this
    // one's bounds.
    int PixelsUnlike(const TurnedChart& other) const
    {
        int unlike = 0;
        for (int y = 0; y < dib.Height(); ++y)
            for (int x = 0; x < dib.Width(); ++x)
                unlike += dib.Pixel(x, y) != other.dib.Pixel(x, y) ? 1 : 0;
        return unlike;
    }
};

// A chart set to horizontal bars and then filled looks like one filled and then turned, from the
// bars' twin kind or from lines, and turning back gives the chart of the twin kind again.
TEST(ChartType, HorizontalBarsTurnTheAxesWhicheverComesFirst)
{
    // Each pair holds the upright kind first and the lying kind second. The pairs starting with 8
    // are flat charts and those starting with 21 are 3-D ones.
    const int twins[][2] = {{8, 9}, {8, 28}, {21, 22}, {21, 29}};
    for (const auto& twin : twins)
    {
        const int upright = twin[0], lying = twin[1];
        SCOPED_TRACE(lying);
        // Four routes: type set before filling, filled as the twin and then turned, filled as
        // lines and then turned, and the upright twin left alone as the contrast.
        TurnedChart typeFirst, fromTwin, fromLines, twinAlone;
        typeFirst.chart.SetChartType(lying, 1, FALSE);
        typeFirst.Fill(lying);
        fromTwin.chart.SetChartType(upright, 1, FALSE);
        fromTwin.Fill(upright);
        fromTwin.chart.SetChartType(lying, 1, FALSE);
        fromLines.Fill(1);
        fromLines.chart.SetChartType(lying, 1, FALSE);
        twinAlone.chart.SetChartType(upright, 1, FALSE);
        twinAlone.Fill(upright);
        const bool flat = upright == 8;
        // The Y axes 0 and 1 lie down and the X axes 2 and 3 stand up, while axis 4 stays flat.
        // The extra X axis, at index 5, joins them only in the 2-D pairs, so its entry is true for
        // 8 and false for 21.
        const std::vector<bool> turned = {false, false, true, true, false, flat, true};
        for (TurnedChart* pTurned : {&typeFirst, &fromTwin, &fromLines, &twinAlone})
            pTurned->Draw();
        EXPECT_EQ(turned, typeFirst.Orientation());
        EXPECT_EQ(turned, fromTwin.Orientation());
        EXPECT_EQ(turned, fromLines.Orientation());
        EXPECT_EQ(0, fromTwin.PixelsUnlike(typeFirst));
        EXPECT_EQ(0, fromLines.PixelsUnlike(typeFirst));
        // Guards the two zero counts above: if every chart came out blank they would still pass,
        // but this one would fail.
        EXPECT_GT(twinAlone.PixelsUnlike(typeFirst), 500) << "the bars lie across";

        typeFirst.chart.SetChartType(upright, 1, FALSE);
        typeFirst.Draw();
        EXPECT_EQ(twinAlone.Orientation(), typeFirst.Orientation());
        EXPECT_EQ(0, typeFirst.PixelsUnlike(twinAlone));
    }
}

// Pies each start again at palette index 0 and number their points 0, 1, 2, whereas other series
// share one running count across the chart. All three pies would list the same colours, so only
// the first appears in the legend.
TEST(ChartType, PercentSeriesRestartThePaletteEachAndListOnlyTheFirst)
{
    CMeasuredChart chart;
    chart.SetChartType(2, 1, FALSE);
    std::vector<CZUVIChartSeries*> pies;
    for (int i = 0; i < 3; ++i)
    {
        CZUVIChartSeries* pPie = chart.GetSeries(i, TRUE);
        for (const double value : {1., 3., -4.})
            pPie->AddDataPoint(value);
        pies.push_back(pPie);
    }
    chart.UpdateSeriesColorIndexes(FALSE);
    for (CZUVIChartSeries* pPie : pies)
    {
        EXPECT_EQ(0, pPie->GetColorIndex());
        for (int point = 0; point < 3; ++point)
            EXPECT_EQ(point, pPie->GetDataPointColorIndex(point));
    }
    EXPECT_TRUE(pies[0]->IsShownInLegend());
    EXPECT_FALSE(pies[1]->IsShownInLegend());
    EXPECT_EQ(3, pies[0]->GetLegendEntryCount());
    // The ignored -4 takes no part in the total either, so the sum is 1 + 3 = 4 and the shares are
    // 1/4 = 25 and 3/4 = 75. The legend entry count stays 3, so callers have to ask
    // IsDataPointInLegend for each entry.
    EXPECT_DOUBLE_EQ(25., pies[0]->GetDataPointValue(0, 1).GetValue()) << "component 1 is the share";
    EXPECT_DOUBLE_EQ(75., pies[0]->GetDataPointValue(1, 1).GetValue());
    EXPECT_TRUE(pies[0]->IsDataPointInLegend(1));
    EXPECT_FALSE(pies[0]->IsDataPointInLegend(2)) << "a negative value is ignored";

    CMeasuredChart lines;
    CZUVIChartSeries* pFirst = AddLine(lines, {1., 2.});
    // With a colour per point the first line uses indexes 0 and 1 for its two points, the next
    // series takes 2, and the chart counts 3 colours.
    pFirst->SetPerPointPalette(TRUE);
    CZUVIChartSeries* pSecond = AddLine(lines, {3.});
    lines.UpdateSeriesColorIndexes(FALSE);
    EXPECT_EQ(1, pFirst->GetDataPointColorIndex(1));
    EXPECT_EQ(2, pSecond->GetColorIndex()) << "other series continue after every point";
    EXPECT_EQ(3, lines.GetSeriesColorCount());

    // The points and the palette flag are set before the series joins, so AddSeries alone has to
    // number it. Its points follow the three colours in use and get 3 and 4, with no call to
    // UpdateSeriesColorIndexes.
    auto* pColourful = new CZUVIChartSeries(&lines, 1, 1);
    pColourful->AddDataPoint(1.);
    pColourful->AddDataPoint(2.);
    pColourful->SetPerPointPalette(TRUE);
    lines.AddSeries(pColourful);
    EXPECT_EQ(4, pColourful->GetDataPointColorIndex(1)) << "numbered as it joins";
}

// X axis 0..10 over x = 100..300, Y axis 0..10 over y = 400..100.
struct ScreenPoints : testing::Test
{
    // Without the space between tick marks the range ends fall exactly on the placed ends. One X
    // unit is then 20 pixels and one Y unit 30, measured upwards from 400.
    ScreenPoints()
    {
        pSeries = AddLine(chart, {});
        x.SetDisplayDataBetweenTickMarks(FALSE);
        charttest::PlaceHorizontal(x, 100., 300.);
        x.SetFixedDisplayRange(0., 10.);
        charttest::PlaceVertical(y);
        y.SetFixedDisplayRange(0., 10.);
    }
    // Components are given in storage order, Y first and X second. The point starts at -1, -1 so
    // that a test can tell a result of 0, 0 from a point that was never written.
    CZUVIPoint At(std::initializer_list<CZUVIChartValue> components, int index, BOOL& empty) const
    {
        CZUVIChartValueArray values;
        int component = 0;
        for (const CZUVIChartValue& value : components)
            SetChartValueAt(values, component++, value);
        CZUVIPoint point(-1., -1.);
        chart.GetScreenPointFromValues(point, values, index, empty, pSeries);
        return point;
    }
    // The chart must be declared before the two references, because members are initialised in
    // declaration order and the references are bound to axes that the chart owns.
    CMeasuredChart chart;
    CZUVIChartAxis& x = *chart.GetChartAxis(2);
    CZUVIChartAxis& y = *chart.GetChartAxis(0);
    CZUVIChartSeries* pSeries = nullptr;
};

TEST_F(ScreenPoints, YOnlyPointsStandAtTheirIndex)
{
    // Starts as TRUE so that the FALSE below shows the call writes the flag. The first point has
    // no X, so index 3 becomes X 4: 100 + 4 * 20 = 180, and Y is 400 - 5 * 30 = 250.
    BOOL empty = TRUE;
    CZUVIPoint pt = At({CZUVIChartValue(5.)}, 3, empty);
    EXPECT_FALSE(empty);
    EXPECT_DOUBLE_EQ(180., pt.x) << "X = index + 1";
    EXPECT_DOUBLE_EQ(250., pt.y);
    pt = At({CZUVIChartValue(5.), CZUVIChartValue(2.)}, 3, empty);
    EXPECT_DOUBLE_EQ(140., pt.x) << "an X value of its own";
    // Setting this on the series switches the axis itself to indexed mode. The same point then
    // stands at X 3 instead of 4: 100 + 3 * 20 = 160.
    pSeries->SetIndexedX(TRUE);
    ASSERT_TRUE(x.IsIndexedMode());
    pt = At({CZUVIChartValue(5.)}, 3, empty);
    EXPECT_DOUBLE_EQ(160., pt.x) << "X = index on an indexed axis";
}

TEST_F(ScreenPoints, EmptyYFollowsTheEmptyPointMode)
{
    BOOL empty = TRUE;
    CZUVIPoint pt = At({CZUVIChartValue()}, 0, empty);
    EXPECT_FALSE(empty);
    EXPECT_DOUBLE_EQ(400., pt.y) << "mode 0 places it at its stored 0";
    // In gap mode the flag says there is no point, and the coordinates are reset to 0, 0. That is
    // also a valid position, so callers must look at the flag and not at the coordinates.
    pSeries->SetEmptyPointMode(CZUVIChartSeries::EmptyGap);
    pt = At({CZUVIChartValue()}, 0, empty);
    EXPECT_TRUE(empty);
    EXPECT_DOUBLE_EQ(0., pt.x);
    EXPECT_DOUBLE_EQ(0., pt.y);
    const CZUVIPoint viaSeries = pSeries->ScreenPointFromValues(CZUVIChartValueArray(), 0);
    EXPECT_DOUBLE_EQ(0., viaSeries.x);
}

TEST(ChartType, ThreeDValuesStayInsideFixedEndsOfAClampingAxis)
{
    CMeasuredChart chart;
    CZUVIChartAxis& y = *chart.GetChartAxis(0);
    CZUVIChartAxis& secondary = *chart.GetChartAxis(1);
    // Run again after the switch to 3-D, since a change of type can release fixed ends. The
    // secondary axis gets only a minimum, so for it 12 passes unchanged while -3 is raised to 0.
    auto fix = [&]()
    {
        y.SetFixedMinimumDisplayValue(0., FALSE);
        y.SetFixedMaximumDisplayValue(10., FALSE);
        secondary.SetFixedMinimumDisplayValue(0., FALSE);
        y.m_bClampToFixedBounds3D = secondary.m_bClampToFixedBounds3D = TRUE;
    };
    fix();
    EXPECT_DOUBLE_EQ(12., chart.ClampToFixedBounds3D(y, 12.)) << "2-D charts never clamp";
    chart.SetChartType(23, 1);
    fix();
    struct Case
    {
        const CZUVIChartAxis* pAxis;
        double value;
        double expected;
    };
    const Case cases[] = {{&y, 12., 10.}, {&y, -3., 0.}, {&y, 4., 4.}, {&secondary, 12., 12.}, {&secondary, -3., 0.}};
    for (const Case& test : cases)
        EXPECT_DOUBLE_EQ(test.expected, chart.ClampToFixedBounds3D(*test.pAxis, test.value))
            << test.pAxis->GetAxisId() << ": " << test.value;
    // Clamping also depends on each axis's own flag: with it off, -3 passes through even though
    // the chart is 3-D and the minimum is still fixed at 0.
    y.m_bClampToFixedBounds3D = FALSE;
    EXPECT_DOUBLE_EQ(-3., chart.ClampToFixedBounds3D(y, -3.));
}

TEST(ChartType, HelpersAcrossAxesAndSeries)
{
    CMeasuredChart chart;
    CZUVIChartSeries* pShown = AddLine(chart, {1.});
    CZUVIChartSeries* pHidden = AddLine(chart, {2.});
    CZUVIChartSeries* pLast = AddLine(chart, {3.});
    pHidden->SetVisible(FALSE);
    // With TRUE the search counts visible series only: the hidden one isn't found, and the last
    // moves up from index 2 to 1. Such an index must not be used with GetSeries, which counts
    // hidden series too.
    EXPECT_EQ(-1, chart.FindSeries(pHidden, TRUE));
    EXPECT_EQ(1, chart.FindSeries(pLast, TRUE));
    EXPECT_EQ(0, chart.FindSeries(pShown, TRUE));
    EXPECT_EQ(1, chart.FindSeries(pHidden));

    CZUVIChartAxis& y = *chart.GetChartAxis(0);
    CZUVIChartAxis& y2 = *chart.GetChartAxis(1);
    y2.SetFixedDisplayRange(0., 5.);
    // Saving the state before narrowing the range is what marks this axis as zoomed. The reset
    // with TRUE as its second argument releases only such axes, so y2 keeps 0..5 until the plain
    // reset.
    y.SaveState();
    y.SetFixedDisplayRange(1., 2.);
    chart.ResetAxesFixedRanges(FALSE, TRUE);
    EXPECT_FALSE(y.IsFixedDisplayRange()) << "zoomed";
    EXPECT_TRUE(y2.IsFixedDisplayRange()) << "not zoomed";
    chart.ResetAxesFixedRanges(FALSE);
    EXPECT_FALSE(y2.IsFixedDisplayRange());

    chart.ShowAxis(3, FALSE, TRUE);
    EXPECT_FALSE(chart.GetChartAxis(3)->m_bVisible);
    EXPECT_TRUE(chart.GetChartAxis(3)->m_bAlwaysVisible);
    // No axis with this id was added, and the call has to return without touching anything.
    chart.ShowAxis(77, TRUE);

    EXPECT_TRUE(chart.CanShowDataTable());
    for (const int category : {13, 23, 2})
    {
        CMeasuredChart other;
        other.SetChartType(category, 1, FALSE);
        other.GetSeries(0, TRUE)->AddDataPoint(1.);
        EXPECT_FALSE(other.CanShowDataTable()) << category;
    }
}

// Simple series stand one behind the other, so the ratio is per series: two at .2 make .4. Stacked
// series share one row and stay at .2. The depth is set again after the type change, so the second
// figure reflects the new type.
TEST(ChartType, DiagramDepthCountsSeriesStandingBehindEachOther)
{
    CMeasuredChart chart;
    chart.SetChartType(23, 1, FALSE);
    chart.GetSeries(0, TRUE);
    chart.GetSeries(1, TRUE);
    chart.SetDiagramDepth(.2);
    EXPECT_DOUBLE_EQ(.4, chart.GetDiagram3D()->GetDepthRatio());
    chart.SetChartType(23, 2, FALSE);
    chart.SetDiagramDepth(.2);
    EXPECT_DOUBLE_EQ(.2, chart.GetDiagram3D()->GetDepthRatio()) << "stacked series share one depth";
}

// Records the reasons the series is told its points changed.
class CRecordingSeries : public CZUVIChartSeries
{
public:
    using CZUVIChartSeries::CZUVIChartSeries;
    // Only records the reason; the base class version isn't called for this series.
    void OnDataPointsChanged(int reason) override { reasons.push_back(reason); }
    std::vector<int> reasons;
};

TEST(ChartType, CopyDataPointsMakesIndependentCopies)
{
    CMeasuredChart chart;
    auto* pSeries = new CRecordingSeries(&chart, 1, 1);
    chart.AddSeries(pSeries);
    for (const double value : {1., 2., 3.})
        pSeries->AddDataPoint(value);
    // Arguments are source, destination and count. Points 0 to 2 go to places 2 to 4, so place 2
    // is both read and written. Copying one by one without keeping the sources would end in 1, 2,
    // 1, 2, 1 rather than 1, 2, 1, 2, 3.
    pSeries->CopyDataPoints(0, 2, 3);
    ASSERT_EQ(5, pSeries->GetDataPointCount()) << "only existing sources are copied; the array grows";
    // Overlapping ranges copy the sources as they were before the copy.
    const double expected[] = {1., 2., 1., 2., 3.};
    for (int i = 0; i < 5; ++i)
        EXPECT_DOUBLE_EQ(expected[i], pSeries->GetDataPointValue(i, 0).GetValue()) << i;
    EXPECT_NE(pSeries->GetDataPointAt(0), pSeries->GetDataPointAt(2));
    // A source index at the end of the array or below zero copies nothing and sends no notice. The
    // recorded reasons are therefore 0 for each of the three adds, 2 for the one real copy and 1
    // for each removal.
    pSeries->CopyDataPoints(5, 0, 1);
    pSeries->CopyDataPoints(-1, 0, 1);
    pSeries->RemoveDataPoints(0, 1, TRUE);
    pSeries->RemoveAllDataPoints();
    EXPECT_EQ((std::vector<int>{0, 0, 0, 2, 1, 1}), pSeries->reasons);
}

// Only in mode 0 does the empty point count as a real 0, which pulls the minimum down from 5 and
// makes it read back as not empty. In modes 1 and 2 the minimum stays 5 and the point reads as
// empty.
TEST(ChartType, EmptyLongDataStaysOutOfTheRangeUnlessCountedAsZero)
{
    for (const int mode : {0, 1, 2})
    {
        CMeasuredChart chart;
        CZUVIChartSeries* pSeries = AddLine(chart, {});
        pSeries->SetEmptyPointMode(mode, FALSE);
        const double values[] = {5., 8.};
        pSeries->AddDataPointsOptimized(values, 2);
        pSeries->AddEmptyDataPoint();
        EXPECT_EQ(3, pSeries->GetDataPointCount());
        EXPECT_DOUBLE_EQ(mode == 0 ? 0. : 5., pSeries->GetMinValue(0).GetValue()) << mode;
        EXPECT_EQ(mode != 0, pSeries->GetDataPointValue(2, 0).IsEmpty()) << mode;
    }
}

TEST(ChartType, CopyFromKeepsLongDataAsNumbers)
{
    CMeasuredChart chart;
    CZUVIChartSeries* pSource = AddLine(chart, {});
    const double y[] = {3., 1., 4.};
    const double x[] = {10., 20., 30.};
    pSource->AddDataPointsOptimized(y, 3, x, 3);
    // Built with category 0 and never added to the chart, so the category 1 and the axis checked
    // below can only have come from the copy.
    CZUVIChartSeries copy(&chart, 0);
    copy.CopyFrom(*pSource);
    ASSERT_TRUE(copy.IsLongDataMode());
    ASSERT_EQ(3, copy.GetDataPointCount());
    EXPECT_DOUBLE_EQ(20., copy.GetDataPointValue(1, 1).GetValue());
    EXPECT_EQ(-1, copy.FindDataPoint(pSource->GetDataPointAt(0)));
    EXPECT_EQ(1, copy.GetCategory());
    EXPECT_EQ(pSource->GetAxis(1), copy.GetAxis(1));
}

// Bubbles don't follow the axis range, so their X maximum is 6 although the axis shows 2..4. The
// line series counts only what lies inside the range and reports 4.
TEST(ChartType, BubblesScanBeyondAFixedXRange)
{
    CMeasuredChart chart;
    chart.SetChartType(13, 1, FALSE);
    CZUVIChartSeries* pBubbles = chart.GetSeries(0, TRUE);
    CZUVIChartSeries* pLine = new CZUVIChartLineSeries(&chart, 1, 1);
    chart.AddSeries(pLine);
    for (int i = 1; i <= 6; ++i)
    {
        pBubbles->AddDataPoint(1., double(i), 2.);
        pLine->AddDataPoint(double(i), double(i));
    }
    chart.GetChartAxis(2)->SetFixedDisplayRange(2., 4.);
    chart.GetChartAxis(2)->SetFixedMajorUnit(1., TRUE);
    // The points were added before the range was fixed, so both series have to scan again for it
    // to matter.
    pBubbles->RecalcMinMaxValues();
    pLine->RecalcMinMaxValues();
    EXPECT_DOUBLE_EQ(6., pBubbles->GetMaxValue(1).GetValue());
    EXPECT_DOUBLE_EQ(4., pLine->GetMaxValue(1).GetValue());
}
}  // namespace

namespace
{
TEST(ChartType, LegendOrderOfStackedBars)
{
    struct Case
    {
        int category, chartType, mode;
        BOOL reversed;
    };
    // In mode 0 only the stacked bars of category 28 reverse, not the simple ones or those of
    // category 8. Mode 1 gives the opposite for stacked 28 and reverses stacked lines. Mode 2
    // reverses the stacked bars of 8 and 29 but leaves the simple ones.
    const Case cases[] = {
        {28, 2, 0, TRUE}, {28, 1, 0, FALSE}, {28, 2, 1, FALSE}, {8, 2, 0, FALSE},
        {8, 2, 2, TRUE},  {8, 1, 2, FALSE},  {29, 3, 2, TRUE},  {1, 2, 1, TRUE},
    };
    for (const Case& c : cases)
    {
        CMeasuredChart chart;
        chart.SetChartType(c.category, c.chartType, FALSE);
        // Two series are needed for any reversal; the last check shows that the same stacked bars
        // with one series aren't reversed.
        chart.GetSeries(0, TRUE);
        chart.GetSeries(1, TRUE);
        chart.m_nLegendOrderMode = c.mode;
        EXPECT_EQ(c.reversed, chart.IsLegendOrderReversed()) << c.category << " " << c.chartType << " " << c.mode;
    }
    CMeasuredChart single;
    single.SetChartType(28, 2, FALSE);
    single.GetSeries(0, TRUE);
    EXPECT_FALSE(single.IsDefaultLegendOrderReversed()) << "one series has no order";
}
}  // namespace

namespace
{
TEST(ChartType, NewScaleReachesEveryPointsOwnFormat)
{
    CMeasuredChart chart;
    CZUVIChartSeries* pSeries = AddLine(chart, {1., 2.});
    ZUVIChartFormatSeries* pOwn = pSeries->GetDataPointFormat(1, TRUE);
    // If the call had handed back the series' shared format, the last check would only repeat the
    // one before it. Passing TRUE gives the point a format of its own, which the chart's new scale
    // must reach separately.
    ASSERT_NE(&pSeries->m_format, pOwn);
    chart.SetScaleRatio(CZUVISize(1.5, 1.5));
    EXPECT_DOUBLE_EQ(1.5, pSeries->m_format.m_sizeScaleRatio.cx);
    EXPECT_DOUBLE_EQ(1.5, pOwn->m_sizeScaleRatio.cx);
}
}  // namespace
