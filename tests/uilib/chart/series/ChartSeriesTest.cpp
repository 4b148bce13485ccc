// Series data: ranges with stacking, empty and hostile values, long data and the history window.
#include "tests/uilib/chart/ChartTestSupport.h"

#include "uilib/chart/series/ZUVIChartSeriesKinds.h"
#include "uilib/graphics/managers/ZUVIGraphicsManager.h"

#include <cfloat>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

namespace
{
using charttest::AddLine;
using charttest::CMeasuredChart;

// Copies component 0 of each point in index order, so comparing the result with an expected vector
// checks values, order and point count in one step.
std::vector<double> YValues(const CZUVIChartSeries& series)
{
    std::vector<double> values;
    for (int i = 0; i < series.GetDataPointCount(); ++i)
        values.push_back(series.GetDataPointValue(i, 0).GetValue());
    return values;
}

// The ASSERT returns from this helper alone, which keeps an empty range from being read as a
// number; the calling test still goes on to its next line.
void ExpectRange(const CZUVIChartSeries& series, int component, double low, double high)
{
    ASSERT_FALSE(series.GetMinValue(component).IsEmpty());
    EXPECT_DOUBLE_EQ(low, series.GetMinValue(component).GetValue());
    EXPECT_DOUBLE_EQ(high, series.GetMaxValue(component).GetValue());
}

// Point 0 stacks 3 + 5 to 8 and point 1 stacks -2 + -1 to -3, so both series report -3 to 8, the
// extent of the whole stack and not of their own values.
TEST(ChartSeries, StackedBarsKeepPositiveAndNegativeStacksApart)
{
    CMeasuredChart chart;
    auto* pFirst = new CZUVIChartSeries(&chart, 8, CZUVIChartSeries::TypeStacked);
    auto* pPartner = new CZUVIChartSeries(&chart, 8, CZUVIChartSeries::TypeStacked);
    chart.AddSeries(pFirst);
    chart.AddSeries(pPartner);
    for (const double value : {3., -2.})
        pFirst->AddDataPoint(value);
    for (const double value : {5., -1.})
        pPartner->AddDataPoint(value);
    // Both series must hold their points before either range is recalculated, because the first
    // one's range counts its partner's values too.
    pFirst->RecalcMinMaxValues();
    pPartner->RecalcMinMaxValues();
    ExpectRange(*pFirst, 0, -3., 8.);
    ExpectRange(*pPartner, 0, -3., 8.);
}

// The first series has shares of 20/80 = 25% and 30/40 = 75%, yet its range starts at 0 and not at
// 25. The second is stacked on top of it and so reaches 100 at both points.
TEST(ChartSeries, HundredPercentStackAlwaysIncludesZero)
{
    CMeasuredChart chart;
    auto* pFirst = AddLine(chart, {20., 30.}, CZUVIChartSeries::TypeStacked100);
    auto* pSecond = AddLine(chart, {60., 10.}, CZUVIChartSeries::TypeStacked100);
    pFirst->RecalcMinMaxValues();
    pSecond->RecalcMinMaxValues();
    ExpectRange(*pFirst, 0, 0., 75.);
    ExpectRange(*pSecond, 0, 0., 100.);
}

TEST(ChartSeries, RangePointCoversItsValueAndExtent)
{
    CMeasuredChart chart;
    auto* pSeries = new CZUVIChartSeries(&chart, 1, CZUVIChartSeries::TypeRange);
    chart.AddSeries(pSeries);
    // The second argument is an extent added to the value: 10 with 4 covers 10 to 14. It is not an
    // X, so component 1 stays empty. The range is there without a recalculation because adding the
    // point updates it.
    pSeries->AddDataPoint(10., 4.);
    ExpectRange(*pSeries, 0, 10., 14.);
    EXPECT_TRUE(pSeries->GetMinValue(1).IsEmpty());
    EXPECT_FALSE(pSeries->HasXValues());
}

TEST(ChartSeries, ValuesThatAreNotFiniteOrEmpty)
{
    CMeasuredChart chart;
    const double inf = std::numeric_limits<double>::infinity();
    auto* pGaps = AddLine(chart, {});
    // In this mode empty points are left out of the range, so NaN and both infinities leave it at
    // 4 to 6.
    pGaps->SetEmptyPointMode(CZUVIChartSeries::EmptyGap);
    for (const double value : {4., std::nan(""), inf, -inf, 6.})
        pGaps->AddDataPoint(value);
    ExpectRange(*pGaps, 0, 4., 6.);
    EXPECT_TRUE(pGaps->GetDataPointValue(1, 0).IsEmpty()) << "a value that is not finite is an empty one";
    pGaps->AddEmptyDataPoint();
    ExpectRange(*pGaps, 0, 4., 6.);
    // Asking for a component that holds no values gives an empty value.
    EXPECT_TRUE(pGaps->GetMinValue(7).IsEmpty());

    // This series keeps the default mode, where the empty point pulls the minimum from 4 down to
    // 0. The NaN added later is treated the same way and changes nothing more.
    auto* pZeros = AddLine(chart, {4., 6.});
    pZeros->AddEmptyDataPoint();
    SCOPED_TRACE("an empty point counts as zero in mode 0");
    ExpectRange(*pZeros, 0, 0., 6.);
    pZeros->AddDataPoint(std::nan(""));
    ExpectRange(*pZeros, 0, 0., 6.);
}

// The point count equals the capacity from the start, whatever has been added. With fill, a new
// point enters at the end of a row of zeros: 7 in a window of four reads 0, 0, 0, 7 at index 3.
// Without fill the circular window is used from the front, so 1, 2 reads 1, 2, 0 and the last
// index is 1. Once full, both drop the oldest value and the newest stays at capacity - 1.
TEST(ChartSeries, HistoryWindowKeepsTheNewestPoints)
{
    struct Case
    {
        BOOL circular;
        BOOL fill;
        int capacity;
        std::vector<double> added;
        std::vector<double> kept;
        // The index returned by the last AddDataPoint call.
        int lastIndex;
    };
    const Case cases[] = {
        {FALSE, TRUE, 4, {7.}, {0., 0., 0., 7.}, 3},
        {FALSE, TRUE, 3, {1., 2., 3., 4., 5.}, {3., 4., 5.}, 2},
        {TRUE, FALSE, 3, {1., 2.}, {1., 2., 0.}, 1},
        {TRUE, FALSE, 3, {1., 2., 3., 4.}, {2., 3., 4.}, 2},
        {TRUE, FALSE, 3, {1., 2., 3., 4., 5., 6., 7.}, {5., 6., 7.}, 2},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(testing::Message() << "circular " << test.circular << ", " << test.added.size() << " added");
        CMeasuredChart chart;
        auto* pSeries = AddLine(chart, {});
        pSeries->EnableHistoryMode(TRUE, test.capacity, test.circular, test.fill);
        ASSERT_TRUE(pSeries->IsHistoryMode());
        int index = -1;
        for (const double value : test.added)
        {
            // The series keeps this very object and does not copy it, so the check below can
            // compare pointers.
            CZUVIChartDataPoint* pPoint = new CZUVIChartDataPoint(value, 0);
            index = pSeries->AddDataPoint(pPoint);
            ASSERT_EQ(pPoint, pSeries->GetDataPointAt(index)) << "the point sits where its index says";
        }
        EXPECT_EQ(test.lastIndex, index);
        EXPECT_EQ(test.capacity, pSeries->GetDataPointCount());
        EXPECT_EQ(test.kept, YValues(*pSeries));
        EXPECT_TRUE(chart.GetChartAxis(2)->IsIndexedMode());
    }
}

// A window that has wrapped keeps its points oldest first when it is left or added to in bulk.
TEST(ChartSeries, AWrappedHistoryWindowKeepsItsOrder)
{
    // Four values go into a window of three, so the 1 is dropped and 2, 3, 4 remain. The caller
    // supplies the chart because the returned series belongs to it and is used after the lambda
    // ends.
    const auto wrapped = [](CMeasuredChart& chart)
    {
        auto* pSeries = AddLine(chart, {});
        pSeries->EnableHistoryMode(TRUE, 3, FALSE, TRUE);
        for (const double value : {1., 2., 3., 4.})
            pSeries->AddDataPoint(value);
        return pSeries;
    };
    CMeasuredChart left;
    CZUVIChartSeries* pLeft = wrapped(left);
    ASSERT_EQ((std::vector<double>{2., 3., 4.}), YValues(*pLeft));
    // Leaving history mode keeps the points but lifts the limit: the next one added makes four,
    // and the 2 is not pushed out.
    pLeft->EnableHistoryMode(FALSE, 0);
    ASSERT_FALSE(pLeft->IsHistoryMode());
    EXPECT_EQ((std::vector<double>{2., 3., 4.}), YValues(*pLeft));
    pLeft->AddDataPoint(5.);
    EXPECT_EQ((std::vector<double>{2., 3., 4., 5.}), YValues(*pLeft));

    CMeasuredChart bulk;
    CZUVIChartSeries* pBulk = wrapped(bulk);
    CArray<double, double> more;
    more.Add(5.);
    more.Add(6.);
    // A bulk addition is not cut to the capacity of three: the two new values follow the three
    // kept ones, giving five points.
    pBulk->AddDataPoints(more);
    EXPECT_EQ((std::vector<double>{2., 3., 4., 5., 6.}), YValues(*pBulk));
}

// The number of Y values decides the number of points. Surplus X values are ignored, so index 3 is
// past the end and reads as empty, while X values that are missing read as 0.
TEST(ChartSeries, LongDataKeepsPlainNumbers)
{
    CMeasuredChart chart;
    auto* pShortX = AddLine(chart, {});
    const double y3[] = {1., 2., 3.}, x5[] = {10., 20., 30., 40., 50.};
    pShortX->AddDataPointsOptimized(y3, 3, x5, 5);
    ASSERT_TRUE(pShortX->IsLongDataMode());
    EXPECT_EQ(3, pShortX->GetDataPointCount());
    EXPECT_DOUBLE_EQ(30., pShortX->GetDataPointValue(2, 1).GetValue());
    EXPECT_TRUE(pShortX->GetDataPointValue(3, 1).IsEmpty());

    CMeasuredChart other;
    auto* pLongY = AddLine(other, {});
    const double y5[] = {5., 4., 3., 2., 1.}, x3[] = {1., 2., 3.};
    pLongY->AddDataPointsOptimized(y5, 5, x3, 3);
    EXPECT_DOUBLE_EQ(0., pLongY->GetDataPointValue(4, 1).GetValue()) << "missing X values are 0";
    ExpectRange(*pLongY, 0, 1., 5.);
    EXPECT_TRUE(other.GetChartAxis(2)->IsIndexedMode());
    EXPECT_FALSE(other.GetChartAxis(0)->IsZoomEnabled());

    // A single point can still be appended to long data: it gets index 5, raises the maximum from
    // 5 to 9 and can be fetched as a point object.
    EXPECT_EQ(5, pLongY->AddDataPoint(9.));
    ExpectRange(*pLongY, 0, 1., 9.);
    EXPECT_DOUBLE_EQ(9., pLongY->GetDataPointAt(5)->GetValue(0).GetValue());
}

TEST(ChartSeries, BulkArraysWithoutRecalcLeaveTheRangesEmpty)
{
    CMeasuredChart chart;
    auto* pSeries = AddLine(chart, {});
    CArray<double, double> y;
    y.Add(1.);
    y.Add(2.);
    // The last argument turns off the recalculation, so the points are stored at once but the
    // range stays empty until RecalcMinMaxValues is called.
    pSeries->AddDataPoints(y, nullptr, nullptr, FALSE);
    EXPECT_EQ(2, pSeries->GetDataPointCount());
    EXPECT_TRUE(pSeries->GetMinValue(0).IsEmpty());
    pSeries->RecalcMinMaxValues();
    ExpectRange(*pSeries, 0, 1., 2.);
}

// With FALSE the call returns the format in effect, which is the series' own until the point has
// one. The first call with TRUE gives the point its own format, and later calls return that same
// object.
TEST(ChartSeries, PointFormatsAreCopiedOnRequest)
{
    CMeasuredChart chart;
    auto* pSeries = AddLine(chart, {1., 2.});
    EXPECT_EQ(&pSeries->m_format, pSeries->GetDataPointFormat(0, FALSE));
    ZUVIChartFormatSeries* pOwn = pSeries->GetDataPointFormat(0, TRUE);
    EXPECT_NE(&pSeries->m_format, pOwn);
    EXPECT_EQ(pOwn, pSeries->GetDataPointFormat(0, TRUE));
    EXPECT_EQ(pOwn, pSeries->GetDataPointFormat(0, FALSE));
    EXPECT_EQ(&pSeries->m_format, pSeries->GetDataPointFormat(1, FALSE));
    // Index 9 is past the two points, so even a request for a copy returns the shared series
    // format; a change made through that pointer would affect the whole series.
    EXPECT_EQ(&pSeries->m_format, pSeries->GetDataPointFormat(9, TRUE));
}

// The axis remembers which series indexes it, so removal has to clear that pointer or the axis
// would go on referring to a series no longer in the chart.
TEST(ChartSeries, RemovedIndexedSeriesLeavesTheAxis)
{
    CMeasuredChart chart;
    AddLine(chart, {1., 2.})->SetIndexedX(TRUE);
    ASSERT_TRUE(chart.GetChartAxis(2)->IsIndexedMode());
    chart.RemoveSeries(0);
    EXPECT_EQ(nullptr, chart.GetChartAxis(2)->GetIndexedSeries());
}

// A display range far wider than any index keeps every point in view: nothing overflows on the way
// from a displayed value to a point index.
TEST(ChartSeries, FarDisplayRangesKeepEveryPointInView)
{
    struct Case
    {
        double minimum, maximum;
        int first, last;
    };
    // A range of 4 to 6 gives indexes 2 to 8, two extra points on each side. 3e9 is beyond a
    // 32-bit int and 1e300 beyond a 64-bit one, so these bounds must be limited to 0 and 9 before
    // they become an index.
    const Case cases[] = {{4., 6., 2, 8}, {-3e9, 3e9, 0, 9}, {-1e300, 1e300, 0, 9}};
    for (const Case& c : cases)
    {
        CMeasuredChart chart;
        CZUVIChartSeries* pSeries = AddLine(chart, {0., 1., 2., 3., 4., 5., 6., 7., 8., 9.});
        chart.GetChartAxis(2)->SetFixedDisplayRange(c.minimum, c.maximum);
        EXPECT_EQ(c.first, pSeries->GetFirstVisibleIndex()) << c.minimum;
        EXPECT_EQ(c.last, pSeries->GetLastVisibleIndex()) << c.maximum;
    }
    // The same limits matter when the Y range is taken from the visible points of an indexed
    // series: -1 and 9 sit at indexes 1 and 2, and an upper index that overflowed could lose them.
    for (const double maximum : {3e9, 1e300})
    {
        CMeasuredChart chart;
        CZUVIChartSeries* pSeries = AddLine(chart, {5., -1., 9.});
        pSeries->SetIndexedX(TRUE);
        chart.GetChartAxis(2)->SetFixedDisplayRange(0., maximum);
        pSeries->RecalcMinMaxValues();
        EXPECT_DOUBLE_EQ(-1., pSeries->GetMinValue(0).GetValue()) << maximum;
        EXPECT_DOUBLE_EQ(9., pSeries->GetMaxValue(0).GetValue()) << maximum;
    }
}

// Colours are numbered during layout. The first series takes 0 to 999, one for each point, the
// second series takes 1000, and the count is 1001. Renumbering on each addition would make about
// 500,000 point visits for these 1000 points.
TEST(ChartSeries, PerPointPaletteIsNumberedOnceBeforeLayout)
{
    CMeasuredChart chart;
    auto* pFirst = AddLine(chart, {});
    pFirst->SetPerPointPalette(TRUE);
    for (int i = 0; i < 1000; ++i)
        pFirst->AddDataPoint(i);
    auto* pSecond = AddLine(chart, {1.});
    EXPECT_EQ(-1, pFirst->GetDataPointAt(999)->GetColorIndex()) << "no colour pass per added point";
    chart.SetRect(CZUVIRect(0., 0., 400., 300.));
    const std::unique_ptr<CZUVIGraphicsManager> pGM(CZUVIGraphicsManager::CreateInstance(CZUVIGraphicsManager::kGDI));
    chart.RecalcLayout(pGM.get());
    EXPECT_EQ(999, pFirst->GetDataPointAt(999)->GetColorIndex());
    EXPECT_EQ(1000, pSecond->GetColorIndex());
    EXPECT_EQ(1001, chart.GetSeriesColorCount());
}
}  // namespace

namespace
{
// The shown range of -5 to 20 is wider than the scroll limits of 0 to 10, so the limits end up
// widened to -5 and 20. DBL_MAX marks an upper limit that is not set and must not be replaced by
// 20.
TEST(ChartSeries, HistoryKeepsTheShownYRangeScrollable)
{
    for (const BOOL upperSet : {TRUE, FALSE})
    {
        CMeasuredChart chart;
        auto* pSeries = AddLine(chart, {});
        pSeries->EnableHistoryMode(TRUE, 4);
        CZUVIChartAxis& y = *chart.GetChartAxis(0);
        y.SetFixedDisplayRange(-5., 20.);
        y.UpdateScrollRange(0., upperSet ? 10. : DBL_MAX, TRUE);
        // The 3 lies inside the shown range, so adding it must not cancel the fixed display range.
        pSeries->AddDataPoint(3.);
        EXPECT_TRUE(y.IsFixedDisplayRange()) << "the values still show";
        EXPECT_DOUBLE_EQ(-5., y.GetLowerScrollLimit());
        EXPECT_DOUBLE_EQ(upperSet ? 20. : DBL_MAX, y.GetUpperScrollLimit()) << "an unset limit stays unset";
    }
}
}  // namespace

namespace
{
TEST(ChartSeries, LongDataPointsCarryOnlyTheirOwnArrays)
{
    CMeasuredChart chart;
    auto* pSeries = AddLine(chart, {});
    const double y[] = {1., 2.};
    const double x[] = {10., 20.};
    // Loading three arrays gives each point four values. The second load below passes Y alone, so
    // anything found in components 1 or 3 would be left over from this one.
    pSeries->AddDataPointsOptimized(y, 2, x, 2, x, 2);
    ASSERT_EQ(4, pSeries->GetDataPointAt(1)->GetValueCount());
    pSeries->RemoveAllDataPoints();
    pSeries->AddDataPointsOptimized(y, 2);
    const CZUVIChartDataPoint* pPoint = pSeries->GetDataPointAt(1);
    ASSERT_NE(nullptr, pPoint);
    EXPECT_TRUE(pPoint->GetValue(1).IsEmpty()) << "no X from the earlier data";
    EXPECT_TRUE(pPoint->GetValue(3).IsEmpty());
}
}  // namespace

namespace
{
// Error bars of a line series: point 0 runs from 5 to 35, point 2 from 25 to 31.
struct ErrorBars : testing::Test
{
    // The bars are attached to a line series that has no points yet, so each test decides what the
    // parent holds. The empty bar keeps index 1 occupied, which leaves the third bar at index 2.
    ErrorBars()
    {
        pSeries = AddLine(chart, {});
        pBars = new CZUVIChartErrorBarsSeries(&chart);
        pSeries->AttachErrorBars(pBars);
        AddBar(5., 35.);
        AddBar(CZUVIChartValue(), CZUVIChartValue());
        AddBar(25., 31.);
    }
    // The lower end goes into the point's first value, which is component 0, and the X between the
    // two ends is left empty.
    void AddBar(const CZUVIChartValue& lower, const CZUVIChartValue& upper)
    {
        pBars->AddDataPoint(new CZUVIChartDataPoint(CString(), lower, CZUVIChartValue(), upper));
    }
    void AddBar(double lower, double upper) { AddBar(CZUVIChartValue(lower), CZUVIChartValue(upper)); }

    CMeasuredChart chart;
    CZUVIChartSeries* pSeries = nullptr;
    CZUVIChartErrorBarsSeries* pBars = nullptr;
};

TEST_F(ErrorBars, YRangeCoversTheBars)
{
    EXPECT_EQ(pSeries, pBars->GetParentSeries());
    EXPECT_EQ(pSeries->GetAxis(1), pBars->GetAxis(1));
    ExpectRange(*pBars, 0, 5., 35.);
    // These values all lie inside 5 to 35, so the range expected of the series can only come from
    // its bars.
    for (const double value : {10., 20., 30.})
        pSeries->AddDataPoint(value);
    ExpectRange(*pSeries, 0, 5., 35.);
    EXPECT_FALSE(pBars->IsDataPointInLegend(0));
    EXPECT_TRUE(pBars->GetDataPointValue(0, 1).IsEmpty()) << "the X of a bar is its parent's";
}

TEST_F(ErrorBars, OptionsChooseTheEndsThatCount)
{
    // With only the upper ends counted, the range runs from the smaller of them, 31, to the
    // larger, 35; the lower ends 5 and 25 no longer matter.
    pBars->SetOptions(CZUVIChartErrorBarsSeries::DrawUpper);
    pBars->RecalcMinMaxValues();
    ExpectRange(*pBars, 0, 31., 35.);
    // -1 sets every bit, and reading back 7 shows that only the three lowest are kept.
    pBars->SetOptions(-1);
    EXPECT_EQ(7, pBars->GetOptions());
}

TEST_F(ErrorBars, EmptyBarsWidenNothingAndResetReachesThem)
{
    pSeries->ResetMinMaxValues();
    EXPECT_TRUE(pBars->GetMinValue(0).IsEmpty()) << "the reset is passed on";
    // The bars still hold their points, but their range is empty after the reset. Adding to the
    // series takes in that stored range without reading the bars again, so the result is 10 to 20
    // and not 5 to 35.
    pSeries->AddDataPoint(10.);
    pSeries->AddDataPoint(20.);
    ExpectRange(*pSeries, 0, 10., 20.);

    // A second attachment replaces the first; removing leaves the plain range.
    auto* pOther = new CZUVIChartErrorBarsSeries(&chart);
    pSeries->AttachErrorBars(pOther);
    EXPECT_EQ(pOther, pSeries->GetErrorBars());
    pSeries->RemoveErrorBars();
    EXPECT_EQ(nullptr, pSeries->GetErrorBars());
    pSeries->RecalcMinMaxValues();
    ExpectRange(*pSeries, 0, 10., 20.);
}
}  // namespace
