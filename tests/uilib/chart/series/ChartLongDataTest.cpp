// Long data: the decimation of many values into at most two screen points per pixel column, the
// crowded column's aggregation, scatter merging, broken axis geometry, the nearest drawn point,
// and the polyline drawn through GDI and GDI+.
#include "tests/uilib/chart/ChartTestSupport.h"

#include "tests/uilib/drawing/TestDib.h"
#include "uilib/chart/series/ZUVIChartSeriesKinds.h"
#include "uilib/chart/renderers/ZUVILongDataChartImpl.h"
#include "uilib/graphics/managers/ZUVIGraphicsManager.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

namespace
{
using charttest::CMeasuredChart;

// Where the axes of a long-data chart place its values, and how its empty values count.
struct LongDataView
{
    double from = 100.;
    double to = 599.5;
    double maximum = 19999.;
    double yMaximum = 10.;
    int emptyMode = CZUVIChartSeries::EmptyAsZero;
};

// Y from y = 400 up to 100 showing 0..10; the X axis is placed by each test.
struct LongDataChart
{
    LongDataChart()
    {
        charttest::PlaceVertical(y);
        y.SetFixedDisplayRange(0., 10.);
        y.SetFixedMajorUnit(2., TRUE);
        x.SetDisplayDataBetweenTickMarks(FALSE);
        chart.SetDiagramRect(CZUVIRect(100., 100., 1000., 400.));
        pSeries = static_cast<CZUVIChartLongSeries*>(chart.CreateSeries(14, 1));
        chart.AddSeries(pSeries);
    }
    void Fill(const std::vector<double>& values) { pSeries->AddDataPointsOptimized(values.data(), int(values.size())); }
    // The X axis from x = from to x = to showing 0..maximum.
    const CZUVIPointsArray& Decimate(double from, double to, double maximum)
    {
        charttest::PlaceHorizontal(x, from, to);
        x.SetFixedDisplayRange(0., maximum);
        pSeries->OnCalcScreenPoints(pGM.get(), chart.GetDiagramRect());
        return pSeries->GetScreenPoints();
    }
    std::vector<CZUVIPoint> Show(const LongDataView& view)
    {
        y.SetFixedDisplayRange(0., view.yMaximum);
        pSeries->SetEmptyPointMode(view.emptyMode);
        const CZUVIPointsArray& points = Decimate(view.from, view.to, view.maximum);
        return std::vector<CZUVIPoint>(points.GetData(), points.GetData() + points.GetSize());
    }
    static BOOL HasY(const CZUVIPointsArray& points, double screenY)
    {
        for (INT_PTR i = 0; i < points.GetSize(); ++i)
            if (std::abs(points[i].y - screenY) < 1e-6)
                return TRUE;
        return FALSE;
    }

    CMeasuredChart chart;
    CZUVIChartAxis& x = *chart.GetChartAxis(2);
    CZUVIChartAxis& y = *chart.GetChartAxis(0);
    CZUVIChartLongSeries* pSeries = nullptr;
    std::unique_ptr<CZUVIGraphicsManager> pGM{CZUVIGraphicsManager::CreateInstance(CZUVIGraphicsManager::kGDI)};
};

struct LongData : testing::Test, LongDataChart
{
};

TEST_F(LongData, MillionValuesKeepTwoPointsAColumnAndTheirSpike)
{
    ASSERT_NE(nullptr, DYNAMIC_DOWNCAST(CZUVILongDataChartImpl, pSeries->GetChartImpl()));
    std::vector<double> values(1000000, 1.);
    values[500001] = 9.;
    Fill(values);
    // 500 columns: x = 100 .. 599.
    const CZUVIPointsArray& points = Decimate(100., 599.5, 999999.);
    EXPECT_LE(points.GetSize(), 1000);
    EXPECT_GE(points.GetSize(), 500) << "every column holds values";
    EXPECT_TRUE(HasY(points, y.PointFromValue(9.))) << "the spike stays as its column's second extreme";
    EXPECT_TRUE(HasY(points, y.PointFromValue(1.)));
    for (INT_PTR i = 1; i < points.GetSize(); ++i)
        ASSERT_LE(points[i - 1].x, points[i].x) << "columns in order, at " << i;
}

TEST_F(LongData, AggregationOfACrowdedColumn)
{
    Fill({2., 4., 9.});
    struct Case
    {
        BOOL aggregate;
        int mode;
        std::vector<double> shownValues;
    };
    const Case cases[] = {
        {TRUE, LongDataAggregationBottom, {2.}},      {TRUE, LongDataAggregationTop, {9.}},
        {TRUE, LongDataAggregationMiddle, {5.5}},     {TRUE, LongDataAggregationAverage, {5.}},
        {FALSE, LongDataAggregationMiddle, {2., 9.}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "aggregate " << c.aggregate << " mode " << c.mode);
        pSeries->m_bAggregate = c.aggregate;
        pSeries->m_nAggregation = c.mode;
        // One column for the three values.
        const CZUVIPointsArray& points = Decimate(100., 100.5, 2.);
        ASSERT_EQ(INT_PTR(c.shownValues.size()), points.GetSize());
        for (size_t i = 0; i < c.shownValues.size(); ++i)
            EXPECT_NEAR(y.PointFromValue(c.shownValues[i]), points[INT_PTR(i)].y, 1e-9);
        EXPECT_NEAR(100.25, points[0].x, 1e-9) << "the column's average X";
    }
}

// A column of many values at their own index keeps its two extremes in the direction the first two
// different values it takes go: up from the lower, or down from the higher.
TEST_F(LongData, ACrowdedColumnKeepsItsExtremesInTheDirectionTheyCame)
{
    struct Case
    {
        const char* what;
        std::vector<double> head;
        int emptyMode;
        std::vector<double> shown;
    };
    const std::vector<double> late = []
    {
        std::vector<double> values(30, 5.);
        values.insert(values.end(), {4., 9.});
        return values;
    }();
    // The empty value is 0: left out unless empty values count as zero.
    const Case cases[] = {
        {"rising", {5., 5., 5., 7., 2., 9., 3.}, CZUVIChartSeries::EmptyGap, {2., 9.}},
        {"falling", {5., 5., 4., 8., 1., 6.}, CZUVIChartSeries::EmptyGap, {8., 1.}},
        {"level", {5.}, CZUVIChartSeries::EmptyGap, {5.}},
        {"empties left out", {0., 0., 6., 3., 9., 1.}, CZUVIChartSeries::EmptyGap, {9., 1.}},
        {"empties as zero", {0., 0., 6., 3., 9., 1.}, CZUVIChartSeries::EmptyAsZero, {0., 9.}},
        {"decided late", late, CZUVIChartSeries::EmptyGap, {9., 4.}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        pSeries->RemoveAllDataPoints();
        pSeries->SetEmptyPointMode(c.emptyMode);
        std::vector<double> values = c.head;
        values.resize(40, 5.);
        Fill(values);
        // One column for the forty values.
        const CZUVIPointsArray& points = Decimate(100., 100.5, 39.);
        ASSERT_EQ(INT_PTR(c.shown.size()), points.GetSize());
        for (size_t i = 0; i < c.shown.size(); ++i)
            EXPECT_NEAR(y.PointFromValue(c.shown[i]), points[INT_PTR(i)].y, 1e-9);
        const double taken =
            c.emptyMode == CZUVIChartSeries::EmptyAsZero ? 0. : double(std::count(c.head.begin(), c.head.end(), 0.));
        // The mean of the taken indexes, taken .. 39, half a pixel over 39 indexes.
        EXPECT_NEAR(100. + .5 * (taken + 39.) / 2. / 39., points[0].x, 1e-9) << "the taken values' average X";
    }
}

// A series keeps its decimated columns from one layout to the next. After every change of what
// they come from (the values, the X axis' range and place) and of what maps them (the Y axis, the
// count of empty values) it shows what a series decimating the same values for the first time does.
TEST_F(LongData, KeptColumnsFollowEveryChangeOfWhatTheyShow)
{
    std::vector<double> values(20000);
    for (size_t i = 0; i < values.size(); ++i)
        values[i] = double((i * 7919) % 1000) / 100.;
    Fill(values);
    LongDataView view;
    Show(view);
    struct Change
    {
        const char* what;
        std::function<void()> apply;
    };
    const Change changes[] = {
        {"nothing", [] {}},
        {"a value",
         [&]
         {
             values[4321] = 9.75;
             pSeries->SetDataPointValue(4321, 9.75);
         }},
        {"values appended",
         [&]
         {
             const std::vector<double> more(700, 9.5);
             values.insert(values.end(), more.begin(), more.end());
             pSeries->AddDataPointsOptimized(more.data(), int(more.size()));
             view.maximum = double(values.size() - 1);
         }},
        {"every value replaced by as many others",
         [&]
         {
             for (double& value : values)
                 value = 10. - value;
             pSeries->RemoveAllDataPoints();
             Fill(values);
         }},
        {"the X range", [&] { view.maximum = 4999.; }},
        {"the plot's width", [&] { view.to = 799.5; }},
        {"the plot moved", [&] { view.from += 50., view.to += 50.; }},
        {"the Y range", [&] { view.yMaximum = 20.; }},
        {"empty values left out", [&] { view.emptyMode = CZUVIChartSeries::EmptyGap; }},
    };
    for (const Change& change : changes)
    {
        SCOPED_TRACE(change.what);
        change.apply();
        const std::vector<CZUVIPoint> kept = Show(view);
        LongDataChart fresh;
        fresh.Fill(values);
        const std::vector<CZUVIPoint> expected = fresh.Show(view);
        ASSERT_GE(expected.size(), 300u);
        ASSERT_EQ(expected.size(), kept.size());
        for (size_t i = 0; i < kept.size(); ++i)
            ASSERT_EQ(expected[i], kept[i]) << i;
    }
}

// Values at their own index are gathered by whole runs a column; the same values given their
// index as X are mapped one by one. Both give the same columns.
TEST_F(LongData, IndexedValuesDecimateAsTheSameValuesAtTheirX)
{
    std::vector<double> ys, xs;
    for (int i = 0; i < 20000; ++i)
    {
        ys.push_back(i % 101 == 0 ? 0. : double((i * 7919) % 1000) / 100. + (i / 500) % 3);
        xs.push_back(double(i));
    }
    for (const int emptyMode : {CZUVIChartSeries::EmptyGap, CZUVIChartSeries::EmptyAsZero})
    {
        SCOPED_TRACE(emptyMode);
        pSeries->SetEmptyPointMode(emptyMode);
        pSeries->RemoveAllDataPoints();
        Fill(ys);
        // 300 columns of about 67 values each.
        const CZUVIPointsArray& indexed = Decimate(100., 399.5, 19999.);
        const std::vector<CZUVIPoint> expectedRuns(indexed.GetData(), indexed.GetData() + indexed.GetSize());
        pSeries->RemoveAllDataPoints();
        pSeries->AddDataPointsOptimized(ys.data(), int(ys.size()), xs.data(), int(xs.size()));
        const CZUVIPointsArray& mapped = Decimate(100., 399.5, 19999.);
        ASSERT_GE(expectedRuns.size(), 300u);
        ASSERT_EQ(INT_PTR(expectedRuns.size()), mapped.GetSize());
        for (INT_PTR i = 0; i < mapped.GetSize(); ++i)
        {
            EXPECT_NEAR(mapped[i].x, expectedRuns[size_t(i)].x, 1e-6) << i;
            EXPECT_EQ(mapped[i].y, expectedRuns[size_t(i)].y) << i;
        }
    }
}

TEST_F(LongData, FewValuesDrawTheSameWithOrWithoutAggregation)
{
    Fill({3., 7., 1., 8., 2.});
    std::vector<CZUVIPoint> plain;
    pSeries->m_bAggregate = FALSE;
    const CZUVIPointsArray& first = Decimate(100., 1000., 4.);
    for (INT_PTR i = 0; i < first.GetSize(); ++i)
        plain.push_back(first[i]);
    pSeries->m_bAggregate = TRUE;
    const CZUVIPointsArray& aggregated = Decimate(100., 1000., 4.);
    ASSERT_EQ(INT_PTR(plain.size()), aggregated.GetSize());
    ASSERT_EQ(5u, plain.size());
    for (INT_PTR i = 0; i < aggregated.GetSize(); ++i)
        EXPECT_EQ(plain[size_t(i)], aggregated[i]);
}

TEST_F(LongData, ScatterMergesNearPointsOfAColumn)
{
    pSeries->m_bScatter = TRUE;
    // Two points in one column, given by their screen Y (the Y axis is 30 pixels a unit): merged by
    // distance with aggregation, by the same whole pixel without.
    struct Case
    {
        BOOL aggregate;
        double distance, screenA, screenB;
        INT_PTR kept;
    };
    const Case cases[] = {
        {TRUE, 1., 250.6, 250.1, 1},  {TRUE, 1., 250.6, 249.1, 2},  {TRUE, 20., 250.6, 240.6, 1},
        {FALSE, 1., 250.6, 250.1, 1}, {FALSE, 1., 250.1, 249.9, 2}, {FALSE, 20., 250.6, 240.6, 2},
    };
    const std::vector<double> xs = {1., 1.};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "aggregate " << c.aggregate << " at " << c.screenA << ", " << c.screenB);
        pSeries->RemoveAllDataPoints();
        const std::vector<double> ys = {(400. - c.screenA) / 30., (400. - c.screenB) / 30.};
        pSeries->AddDataPointsOptimized(ys.data(), 2, xs.data(), 2);
        pSeries->m_bAggregate = c.aggregate;
        pSeries->m_dblMinDistance = c.distance;
        EXPECT_EQ(c.kept, Decimate(100., 1000., 2.).GetSize());
    }
    // Off the plot rect nothing is drawn.
    const std::vector<double> outside = {11.};
    pSeries->RemoveAllDataPoints();
    pSeries->AddDataPointsOptimized(outside.data(), 1, xs.data(), 1);
    EXPECT_EQ(0, Decimate(100., 1000., 2.).GetSize());
}

// A crowded column of a cloud keeps what comparing each point with every point kept before it
// would keep, in the same order.
TEST_F(LongData, ScatterKeepsWhatAComparisonWithEveryKeptPointWould)
{
    pSeries->m_bScatter = TRUE;
    std::vector<double> ys, xs;
    for (int i = 0; i < 400; ++i)
    {
        ys.push_back(double((i * 7919) % 1000) / 100.);
        xs.push_back(1.);
    }
    pSeries->AddDataPointsOptimized(ys.data(), int(ys.size()), xs.data(), int(xs.size()));
    for (const BOOL aggregate : {TRUE, FALSE})
    {
        for (const double distance : {0., 1., 3.5, 40.})
        {
            SCOPED_TRACE(testing::Message() << "aggregate " << aggregate << ", distance " << distance);
            std::vector<double> expected;
            for (const double value : ys)
            {
                const double screen = 400. - 30. * value;
                const auto merges = [&](double kept)
                {
                    return aggregate ? (kept - screen) * (kept - screen) < distance * distance
                                     : std::floor(kept) == std::floor(screen);
                };
                if (std::none_of(expected.begin(), expected.end(), merges))
                    expected.push_back(screen);
            }
            pSeries->m_bAggregate = aggregate;
            pSeries->m_dblMinDistance = distance;
            const CZUVIPointsArray& points = Decimate(100., 1000., 2.);
            ASSERT_EQ(INT_PTR(expected.size()), points.GetSize());
            for (INT_PTR i = 0; i < points.GetSize(); ++i)
                EXPECT_NEAR(expected[size_t(i)], points[i].y, 1e-9) << i;
        }
    }
}

TEST_F(LongData, BrokenAxisGeometryDrawsNothingOrOneColumn)
{
    Fill({1., 5., 9., 2.});
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case
    {
        double from, to;
        INT_PTR most;
    };
    const Case cases[] = {{nan, 1000., 0}, {100., inf, 0}, {-inf, inf, 0}, {300., 300., 2}, {0., 1e12, 0}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.from << " .. " << c.to);
        const CZUVIPointsArray& points = Decimate(c.from, c.to, 3.);
        EXPECT_LE(points.GetSize(), c.most);
        for (INT_PTR i = 0; i < points.GetSize(); ++i)
            EXPECT_TRUE(std::isfinite(points[i].x) && std::isfinite(points[i].y));
    }
}

TEST_F(LongData, NearestDrawnPointAndItsValues)
{
    Fill({1., 5., 9., 2.});
    // 300 pixels a value: x = 100, 400, 700, 1000.
    Decimate(100., 1000., 3.);
    struct Case
    {
        double queryX;
        double foundX, valueY;
    };
    const Case cases[] = {{50., 100., 1.}, {240., 100., 1.}, {250., 400., 5.}, {690., 700., 9.}, {2000., 1000., 2.}};
    for (const Case& c : cases)
    {
        CZUVIPoint found;
        double valueX = 0., valueY = 0.;
        ASSERT_TRUE(pSeries->FindNearestPoint(CZUVIPoint(c.queryX, 250.), found, valueX, valueY));
        EXPECT_DOUBLE_EQ(c.foundX, found.x) << c.queryX;
        EXPECT_NEAR(c.valueY, valueY, 1e-9) << c.queryX;
    }
    pSeries->RemoveAllDataPoints();
    Decimate(100., 1000., 3.);
    CZUVIPoint found;
    double valueX = 0., valueY = 0.;
    EXPECT_FALSE(pSeries->FindNearestPoint(CZUVIPoint(), found, valueX, valueY)) << "nothing drawn";
}

TEST_F(LongData, ValuesAddedOneByOneStayNumbers)
{
    pSeries->AddDataPoint(4.);
    pSeries->AddDataPoint(6.);
    pSeries->AddDataPoint(8., 10.);
    ASSERT_TRUE(pSeries->IsLongDataMode());
    EXPECT_EQ(pSeries->GetDataPointAt(0), pSeries->GetDataPointAt(2)) << "one scratch point";
    EXPECT_DOUBLE_EQ(8., pSeries->GetDataPointAt(2)->GetValue(0).GetValue());
    EXPECT_DOUBLE_EQ(1., pSeries->GetDataPointValue(1, 1).GetValue()) << "earlier values stand at their index";
    EXPECT_DOUBLE_EQ(10., pSeries->GetDataPointValue(2, 1).GetValue());
}

// A whole chart: the long series' line in its colour, the plot's background elsewhere.
TEST(ChartLongDataDrawing, PolylineThroughTheColumns)
{
    for (const int kind : {CZUVIGraphicsManager::kGDI, CZUVIGraphicsManager::kGdiPlus})
    {
        SCOPED_TRACE(kind);
        CMeasuredChart chart;
        ShowPlotOnly(chart, CZUVIRect(0., 0., 300., 200.));
        CZUVIChartSeries* pSeries = chart.CreateSeries(14, 1);
        chart.AddSeries(pSeries);
        pSeries->m_format.m_element.m_outline.m_brLine = CZUVIBrush(CZUVIColor(RGB(0, 0, 255)));
        pSeries->m_format.m_element.m_outline.m_dblWidth = 3.;
        std::vector<double> values(100000, 5.);
        for (size_t i = 50000; i < values.size(); ++i)
            values[i] = 8.;
        // The whole series across the plot, not a scrolling window of a few values a step.
        pSeries->m_nIntervalStep = -1;
        pSeries->AddDataPointsOptimized(values.data(), int(values.size()));
        chart.GetChartAxis(2)->SetFixedDisplayRange(0., double(values.size() - 1), 20000.);

        TestDib dib(300, 200);
        ASSERT_TRUE(charttest::DrawInto(chart, dib, kind, 0x000000));

        const CZUVIPointsArray& points = static_cast<CZUVIChartLongSeries*>(pSeries)->GetScreenPoints();
        const CZUVIRect plot = chart.GetDiagramRect();
        ASSERT_GT(points.GetSize(), 10);
        EXPECT_LE(points.GetSize(), 2 * INT_PTR(plot.Width() + 1.));
        const double low = chart.GetChartAxis(0)->PointFromValue(5.);
        const double high = chart.GetChartAxis(0)->PointFromValue(8.);
        const int quarter = int(plot.left + plot.Width() / 4.);
        const int threeQuarters = int(plot.left + plot.Width() * 3. / 4.);
        EXPECT_EQ(0x0000FFu, dib.Pixel(quarter, int(low)) & 0xFFFFFF) << "the first half's level";
        EXPECT_EQ(0x0000FFu, dib.Pixel(threeQuarters, int(high)) & 0xFFFFFF) << "the second half's level";
        EXPECT_NE(0x0000FFu, dib.Pixel(quarter, int(high)) & 0xFFFFFF);
        EXPECT_NE(0x0000FFu, dib.Pixel(quarter, int(low) - 6) & 0xFFFFFF) << "3 pixels wide";
    }
}

// A historical line's window stays full: values slide through it under a fixed X of 0 .. n - 1, the
// value range only widens, the X axis keeps showing the window, and emptying it refills it.
TEST(ChartHistoricalLine, WindowSlidesUnderAFixedX)
{
    CMeasuredChart chart;
    auto* pSeries = new CZUVIChartHistoricalLineSeries(&chart, 5);
    chart.AddSeries(pSeries);
    const auto values = [&]
    {
        std::vector<double> held;
        for (int i = 0; i < pSeries->GetDataPointCount(); ++i)
            held.push_back(pSeries->GetDataPointValue(i, 0).GetValue());
        return held;
    };
    EXPECT_EQ((std::vector<double>{0., 0., 0., 0., 0.}), values());
    EXPECT_EQ(4, pSeries->AddDataPoint(1.));
    pSeries->AddDataPoint(2., 99.);  // an X of its own is not taken
    EXPECT_EQ(4, pSeries->AddValue(3.));
    EXPECT_EQ((std::vector<double>{0., 0., 1., 2., 3.}), values());
    for (int i = 0; i < 5; ++i)
        EXPECT_DOUBLE_EQ(i, pSeries->GetDataPointValue(i, 1).GetValue());

    pSeries->AddValue(50.);
    const double more[] = {4., 5., 6., 7., 8.};
    const double ownX[] = {10., 11.};
    pSeries->AddDataPointsOptimized(more, 5, ownX, 2);
    EXPECT_EQ((std::vector<double>{4., 5., 6., 7., 8.}), values());
    EXPECT_DOUBLE_EQ(4., pSeries->GetDataPointValue(4, 1).GetValue());
    EXPECT_DOUBLE_EQ(50., pSeries->GetMaxValue(0).GetValue()) << "a value that left keeps its part of the range";

    CZUVIChartAxis& x = *pSeries->GetAxis(0);
    chart.SetRect(CZUVIRect(0., 0., 400., 300.));
    chart.SetDirty(TRUE);
    TestDib dib(400, 300);
    ASSERT_TRUE(charttest::DrawInto(chart, dib, CZUVIGraphicsManager::kGDI, 0));
    EXPECT_DOUBLE_EQ(4., x.GetMaxDisplayedValue()) << "the window's last X";
    EXPECT_GE(0., x.GetMinDisplayedValue());

    pSeries->RemoveAllDataPoints();
    EXPECT_EQ((std::vector<double>{0., 0., 0., 0., 0.}), values());
    EXPECT_EQ(4, pSeries->AddValue(1.));

    CZUVIChartHistoricalLineSeries empty(&chart, 0);
    EXPECT_EQ(-1, empty.AddValue(1.)) << "no room";
    EXPECT_EQ(0, empty.GetDataPointCount());
}
// However many values passed through it, one by one or in bulk, the window holds the last of them.
TEST(ChartHistoricalLine, TheWindowHoldsTheLastValuesHoweverManyPassed)
{
    CMeasuredChart chart;
    auto* pSeries = new CZUVIChartHistoricalLineSeries(&chart, 7);
    chart.AddSeries(pSeries);
    std::vector<double> fed(7, 0.);
    const auto check = [&](int step)
    {
        ASSERT_EQ(7, pSeries->GetDataPointCount()) << step;
        for (int i = 0; i < 7; ++i)
        {
            EXPECT_DOUBLE_EQ(fed[fed.size() - 7 + size_t(i)], pSeries->GetDataPointValue(i, 0).GetValue()) << step;
            EXPECT_DOUBLE_EQ(i, pSeries->GetDataPointValue(i, 1).GetValue()) << step;
        }
    };
    for (int i = 1; i <= 40; ++i)
    {
        fed.push_back(i);
        EXPECT_EQ(6, pSeries->AddValue(i));
        check(i);
    }
    for (const int count : {3, 7, 16})
    {
        std::vector<double> bulk;
        for (int i = 0; i < count; ++i)
            bulk.push_back(100. * count + i);
        fed.insert(fed.end(), bulk.begin(), bulk.end());
        pSeries->AddDataPointsOptimized(bulk.data(), count);
        check(count);
    }
    pSeries->RemoveAllDataPoints();
    fed.assign(7, 0.);
    check(0);
}
}  // namespace
