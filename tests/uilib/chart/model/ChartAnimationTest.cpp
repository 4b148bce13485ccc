// Series animation: which runs start, the values and pixels a growing run shows between its start
// and its end, and the stored values that show again once it is over.
#include "tests/uilib/chart/ChartTestSupport.h"

#include "tests/uilib/drawing/TestDib.h"
#include "uilib/chart/series/ZUVIChartSeriesKinds.h"
#include "uilib/graphics/managers/ZUVIGraphicsManager.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

namespace
{
using charttest::CMeasuredChart;

// Component 0 as it shows now: the animated value while a run has set one, otherwise the stored
// value.
double CurrentY(const CZUVIChartSeries& series, int index)
{
    return series.GetDataPointCurrentValue(index, 0).GetValue();
}

// A red column chart of the values, shown on a fixed 0..10 Y axis or on one ranged by the values.
struct ColumnChart
{
    explicit ColumnChart(std::initializer_list<double> values, bool fixedAxis = true)
    {
        charttest::ShowPlotOnly(chart, CZUVIRect(0., 0., 300., 200.));
        chart.AddSeries(pBars);
        pBars->m_format.m_element.m_brFill = CZUVIBrush(CZUVIColor(RGB(255, 0, 0)));
        for (const double value : values)
            pBars->AddDataPoint(value);
        if (!fixedAxis)
            return;
        // Asked of the chart, index 0 is the Y axis; asked of a series, as with GetAxis(0) further
        // down, it is the X axis.
        CZUVIChartAxis& y = *chart.GetChartAxis(0);
        y.SetFixedDisplayRange(0., 10.);
        y.SetFixedMajorUnit(2., TRUE);
    }
    void Draw(int kind, TestDib& dib)
    {
        chart.SetDirty(TRUE);
        ASSERT_TRUE(charttest::DrawInto(chart, dib, kind, 0x000000));
    }
    // Red pixels in the column of the bar's middle, counted from the top.
    int RedHeight(const TestDib& dib, int index) const
    {
        // The rect comes from the last draw, so Draw has to run first. The count is the bar's
        // height because nothing else in this chart is given the colour red.
        const CZUVIRect bar = pBars->GetDataPointScreenRect(index);
        const int x = int((bar.left + bar.right) / 2.);
        int red = 0;
        for (int y = 0; y < 200; ++y)
            red += (dib.Pixel(x, y) & 0xFFFFFF) == 0xFF0000u ? 1 : 0;
        return red;
    }

    // Declared before pBars, whose initialiser calls CreateSeries on it. The constructor's body
    // then hands the series over to the chart.
    CMeasuredChart chart;
    CZUVIChartSeries* pBars = chart.CreateSeries(8, 1);
};
// Bars whose animation steps where the test says.
class CSteppedBars : public CZUVIChartBarSeries
{
public:
    explicit CSteppedBars(CZUVIChartVisualObject* pChart, int category = 8) : CZUVIChartBarSeries(pChart, category, 1)
    {
    }
    // Sets the progress directly instead of waiting for the timer. A run has to be started first,
    // since its style decides what the progress does to the picture.
    void Step(double progress) { OnAnimationValueChanged(m_currentValue, progress); }
};
}  // namespace

TEST(ChartAnimation, WipeShowsThePartOfThePlotTheProgressReached)
{
    CMeasuredChart chart;
    charttest::ShowPlotOnly(chart, CZUVIRect(0., 0., 300., 200.));
    auto* pBars = new CSteppedBars(&chart);
    chart.AddSeries(pBars);
    pBars->m_format.m_element.m_brFill = CZUVIBrush(CZUVIColor(RGB(255, 0, 0)));
    for (const double value : {8., 8., 8., 8.})
        pBars->AddDataPoint(value);
    chart.GetChartAxis(0)->SetFixedDisplayRange(0., 10.);
    const auto draw = [&](TestDib& dib)
    {
        chart.SetDirty(TRUE);
        ASSERT_TRUE(charttest::DrawInto(chart, dib, CZUVIGraphicsManager::kGDI, 0x000000));
    };
    const auto isRed = [&](const TestDib& dib, int index)
    {
        const CZUVIRect bar = pBars->GetDataPointScreenRect(index);
        EXPECT_TRUE(bar.left >= 0. && bar.right < 300. && bar.bottom > 3. && bar.bottom < 200.)
            << bar.left << " " << bar.right << " " << bar.top << " " << bar.bottom;
        // A failed EXPECT does not stop the test, so the same bounds are tested again to keep from
        // reading a pixel outside the bitmap.
        if (bar.left < 0. || bar.right >= 300. || bar.bottom <= 3. || bar.bottom >= 200.)
            return false;
        // Three above the foot of the bar, so that a bar shown at half its height still counts as
        // shown.
        return (dib.Pixel(int((bar.left + bar.right) / 2.), int(bar.bottom - 3.)) & 0xFFFFFF) == 0xFF0000u;
    };
    TestDib dib(300, 200);
    struct Case
    {
        int style;
        double progress;
        bool shown[4];
    };
    // Styles 4 and 5 wipe from the left and from the right: at one half two of the four bars show,
    // and style 4 at 0 shows none. Style 2 grows the bars, so the feet of all four show at one
    // half.
    for (const Case& c : {Case{2, .5, {true, true, true, true}}, Case{4, .5, {true, true, false, false}},
                          Case{5, .5, {false, false, true, true}}, Case{4, 0., {false, false, false, false}}})
    {
        SCOPED_TRACE(testing::Message() << "style " << c.style << " at " << c.progress);
        // A run of 30 seconds is far from its end while the test sets the progress itself.
        ASSERT_TRUE(pBars->StartAnimation(30., c.style, 0));
        pBars->Step(c.progress);
        draw(dib);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(c.shown[i], isRed(dib, i)) << "bar " << i;
        pBars->StopAnimation(TRUE);
    }
    draw(dib);
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(isRed(dib, i)) << "after the run, bar " << i;
}

// A 3-D picture cannot be clipped as it is wiped: the points placed by their index slide in from
// the X axis' start instead, X = max(displayed minimum, progress x X); own X values stay put.
TEST(ChartAnimation, ThreeDimensionalWipeSlidesIndexedPointsInFromTheAxisStart)
{
    CMeasuredChart chart;
    chart.SetChartType(21, 1, FALSE);
    auto* pBars = new CSteppedBars(&chart, 21);
    chart.AddSeries(pBars);
    for (const double value : {4., 6., 8., 2.})
        pBars->AddDataPoint(value);
    charttest::ShowPlotOnly(chart, CZUVIRect(0., 0., 400., 300.));
    std::unique_ptr<CZUVIGraphicsManager> pGM(CZUVIGraphicsManager::CreateInstance(CZUVIGraphicsManager::kGDI));
    chart.RecalcLayout(pGM.get());
    const CZUVIChartAxis& x = *pBars->GetAxis(0);
    ASSERT_DOUBLE_EQ(1., x.GetMinDisplayedValue()) << "the first slot starts the axis";
    const auto placed = [&](int index, std::initializer_list<double> components)
    {
        // Component 0 is Y and component 1 is X. Given one component, the point has no X of its
        // own and is placed by its index.
        CZUVIChartValueArray values;
        int component = 0;
        for (const double value : components)
            SetChartValueAt(values, component++, CZUVIChartValue(value));
        CZUVIPoint point;
        BOOL empty = TRUE;
        chart.GetScreenPointFromValues(point, values, index, empty, pBars);
        EXPECT_FALSE(empty);
        return point;
    };
    struct Case
    {
        int style;
        double progress;
        double expectedX[4];
    };
    // Points 0 to 3 stand at X = 1 to 4. At one half these become 0.5, 1, 1.5 and 2, and the first
    // is held at the axis' minimum of 1; at 0.75 they become 0.75, held at 1, then 1.5, 2.25 and
    // 3. Style 2 leaves X alone.
    for (const Case& c :
         {Case{4, .5, {1., 1., 1.5, 2.}}, Case{5, .75, {1., 1.5, 2.25, 3.}}, Case{2, .5, {1., 2., 3., 4.}}})
    {
        SCOPED_TRACE(testing::Message() << "style " << c.style << " at " << c.progress);
        ASSERT_TRUE(pBars->StartAnimation(30., c.style, 0));
        pBars->Step(c.progress);
        for (int i = 0; i < 4; ++i)
            EXPECT_DOUBLE_EQ(x.PointFromValue(c.expectedX[i]), placed(i, {5.}).x) << "point " << i;
        // By its index this point would stand at 4 and slide; the X of 3 given to it is used
        // unchanged.
        EXPECT_DOUBLE_EQ(x.PointFromValue(3.), placed(3, {5., 3.}).x) << "an X of its own";
        pBars->StopAnimation(TRUE);
    }
    EXPECT_DOUBLE_EQ(x.PointFromValue(4.), placed(3, {5.}).x) << "after the run";
}

TEST(ChartAnimation, RefusedRunsChangeNothing)
{
    CMeasuredChart chart;
    CZUVIChartSeries* pLine = charttest::AddLine(chart, {10., 4.});
    auto* pLong = new CZUVIChartLongSeries(&chart);
    chart.AddSeries(pLong);
    pLong->AddDataPoint(3.);

    EXPECT_EQ(2, pLine->GetDefaultAnimationStyle());
    EXPECT_EQ(1, pLong->GetDefaultAnimationStyle()) << "long data does not grow";
    EXPECT_FALSE(pLine->StartAnimation(0.3, 1, 0));
    // Style 0 stands for the series' default, which for long data is 1, and that is refused just
    // like the explicit 1 above.
    EXPECT_FALSE(pLong->StartAnimation(0.3, 0, 0));
    EXPECT_FALSE(pLine->StartAnimation(0., 2, 0)) << "no duration";
    EXPECT_FALSE(pLine->IsAnimating());
    EXPECT_FALSE(pLong->IsAnimating());
    EXPECT_DOUBLE_EQ(10., CurrentY(*pLine, 0));

    // Fading needs the platform's animation manager.
    const BOOL faded = pLine->StartAnimation(0.3, 3, 0);
    // Without the manager the start is refused, so the stop below may also meet a series that is
    // not running; the stored 10 shows in both cases.
    EXPECT_EQ(CZUVIAnimationManager::IsAnimationManagerAvailable(), faded);
    pLine->StopAnimation(TRUE);
    EXPECT_DOUBLE_EQ(10., CurrentY(*pLine, 0)) << "fading never scales values";
}

TEST(ChartAnimation, GrowingScalesTheAnimatedComponentOnly)
{
    CMeasuredChart chart;
    auto* pLine = new CZUVIChartSeries(&chart, 1, 1);
    chart.AddSeries(pLine);
    pLine->AddDataPoint(10., 3.);
    pLine->AddDataPoint(-4., 5.);
    pLine->AddEmptyDataPoint(7.);
    auto* pErrors = new CZUVIChartErrorBarsSeries(&chart);
    pErrors->AddDataPoint(
        CZUVIChartDataPoint(CString(), CZUVIChartValue(2.), CZUVIChartValue(3.), CZUVIChartValue(8.)));
    // Attached error bars take their steps from the parent's run, both ends by the same factor: at
    // one half 2 and 8 become 1 and 4.
    pLine->AttachErrorBars(pErrors);

    ASSERT_TRUE(pLine->StartAnimation(30., 0, 0));
    EXPECT_EQ(0, pLine->GetAnimatedComponent());
    pLine->OnAnimation(0.5, FALSE);
    EXPECT_DOUBLE_EQ(5., CurrentY(*pLine, 0));
    EXPECT_DOUBLE_EQ(-2., CurrentY(*pLine, 1));
    EXPECT_DOUBLE_EQ(3., pLine->GetDataPointCurrentValue(0, 1).GetValue()) << "X stays";
    // An empty value stays empty and does not turn into 0, which would count as a real point.
    EXPECT_TRUE(pLine->GetDataPointCurrentValue(2, 0).IsEmpty());
    EXPECT_DOUBLE_EQ(7., pLine->GetDataPointCurrentValue(2, 1).GetValue());
    EXPECT_TRUE(pLine->GetDataPointCurrentValue(3, 0).IsEmpty()) << "past the end";
    EXPECT_DOUBLE_EQ(1., pErrors->GetDataPointCurrentValue(0, 0).GetValue()) << "lower end";
    EXPECT_DOUBLE_EQ(4., pErrors->GetDataPointCurrentValue(0, 3).GetValue()) << "upper end";
    EXPECT_DOUBLE_EQ(3., pErrors->GetDataPointCurrentValue(0, 1).GetValue());

    // A value set during the run shows at once.
    pLine->SetDataPointValue(1, -6.);
    // The new value is not scaled by the progress already reached: it reads -6 and not -3.
    EXPECT_DOUBLE_EQ(-6., CurrentY(*pLine, 1));

    // The stop clears the animated values instead of setting them to the end of the run; with none
    // left, the stored values show.
    pLine->StopAnimation(TRUE);
    EXPECT_DOUBLE_EQ(10., CurrentY(*pLine, 0));
    EXPECT_TRUE(IsAllEmpty(pLine->GetDataPointAt(0)->GetAnimatedValues()));
    EXPECT_DOUBLE_EQ(8., pErrors->GetDataPointCurrentValue(0, 3).GetValue());
}

TEST(ChartAnimation, RunGrowsBarsStepByStepAndEndsOnTheStoredValues)
{
    ColumnChart columns({10., 6.});
    TestDib dib(300, 200);
    columns.Draw(CZUVIGraphicsManager::kGDI, dib);
    const int fullHeight = columns.RedHeight(dib, 0);
    ASSERT_GT(fullHeight, 100);

    CZUVIChartSeries& bars = *columns.pBars;
    ASSERT_TRUE(bars.StartAnimation(0.4, 0, 0));
    bars.m_bAnimationRedraw = TRUE;
    // Cleared after the start, so that a dirty chart at the end comes from the run and not from
    // starting it.
    columns.chart.SetDirty(FALSE);
    std::vector<double> seen;
    ASSERT_TRUE(charttest::PumpUntil(
        [&]
        {
            // The pump may call this more often than the run steps, so a value is noted when it
            // differs from the last one. Values read after the end are left out, as the stored
            // ones show by then.
            const double value = CurrentY(bars, 0);
            if (bars.IsAnimating() && (seen.empty() || seen.back() != value))
                seen.push_back(value);
            return !bars.IsAnimating();
        },
        5000));
    ASSERT_GE(seen.size(), 3u) << "the start, steps between, the end";
    EXPECT_DOUBLE_EQ(0., seen.front()) << "the run starts from zero, not from the stored value";
    for (size_t i = 1; i < seen.size(); ++i)
        EXPECT_GT(seen[i], seen[i - 1]);
    EXPECT_GT(seen[1], 0.);
    EXPECT_LT(seen[1], 10.);
    EXPECT_DOUBLE_EQ(10., CurrentY(bars, 0));
    EXPECT_DOUBLE_EQ(6., CurrentY(bars, 1));
    EXPECT_TRUE(columns.chart.IsDirty()) << "the steps asked the chart to repaint";
    EXPECT_FALSE(bars.m_bAnimationRedraw);

    // Halfway, each bar shows half its height through either drawing kind; the end restores it.
    for (const int kind : {CZUVIGraphicsManager::kGDI, CZUVIGraphicsManager::kGdiPlus})
    {
        SCOPED_TRACE(kind);
        ASSERT_TRUE(bars.StartAnimation(30., 2, 0));
        bars.OnAnimation(0.5, FALSE);
        columns.Draw(kind, dib);
        EXPECT_NEAR(fullHeight / 2., columns.RedHeight(dib, 0), 2.);
        // The stored 6 is 3 at one half, and 3 on the axis of 0 to 10 is 0.3 of the full bar. The
        // margin of 2 allows for rounding to whole pixels.
        EXPECT_NEAR(fullHeight * 0.3, columns.RedHeight(dib, 1), 2.);
        bars.StopAnimation(TRUE);
        columns.Draw(kind, dib);
        EXPECT_NEAR(fullHeight, columns.RedHeight(dib, 0), 1.);
    }
}

// Values of 9 and 10 make the axis range itself round them, far from zero: the bars grow from
// the base line where the axis starts, not from zero below it, and halfway stand half as tall.
TEST(ChartAnimation, GrowingBarsOnAnAxisAwayFromZeroAreHalfTallHalfway)
{
    ColumnChart columns({10., 9.}, false);
    TestDib dib(300, 200);
    columns.Draw(CZUVIGraphicsManager::kGDI, dib);
    const CZUVIChartAxis& y = *columns.chart.GetChartAxis(0);
    const double axisMinimum = y.GetMinDisplayedValue();
    ASSERT_GT(axisMinimum, 5.) << "the axis does not start at zero";
    const int fullHeights[2] = {columns.RedHeight(dib, 0), columns.RedHeight(dib, 1)};
    ASSERT_GT(fullHeights[1], 10);

    CZUVIChartSeries& bars = *columns.pBars;
    for (const int kind : {CZUVIGraphicsManager::kGDI, CZUVIGraphicsManager::kGdiPlus})
    {
        SCOPED_TRACE(kind);
        ASSERT_TRUE(bars.StartAnimation(30., 2, 0));
        // If the axis started at 8, say, the bar of 10 would have to reach 9 halfway. Halving the
        // value itself would give 5, which lies below the axis and leaves no bar to see.
        bars.OnAnimation(0.5, FALSE);
        columns.Draw(kind, dib);
        EXPECT_DOUBLE_EQ(axisMinimum, y.GetMinDisplayedValue()) << "the axis keeps the stored values' range";
        EXPECT_NEAR(fullHeights[0] / 2., columns.RedHeight(dib, 0), 2.);
        EXPECT_NEAR(fullHeights[1] / 2., columns.RedHeight(dib, 1), 2.);
        bars.StopAnimation(TRUE);
    }

    // A whole run painted at each step: the bar only grows and ends at its full height.
    ASSERT_TRUE(bars.StartAnimation(0.4, 0, 0));
    bars.m_bAnimationRedraw = TRUE;
    std::vector<int> heights;
    ASSERT_TRUE(charttest::PumpUntil(
        [&]
        {
            if (!bars.IsAnimating())
                return true;
            // The same step may be painted twice, which is why the heights are checked to be
            // sorted and not to grow strictly.
            columns.Draw(CZUVIGraphicsManager::kGDI, dib);
            heights.push_back(columns.RedHeight(dib, 0));
            return false;
        },
        5000));
    ASSERT_GE(heights.size(), 2u);
    EXPECT_TRUE(std::is_sorted(heights.begin(), heights.end()));
    EXPECT_GT(*std::max_element(heights.begin(), heights.end()), 0) << "the bar shows during the run";
    columns.Draw(CZUVIGraphicsManager::kGDI, dib);
    EXPECT_NEAR(fullHeights[0], columns.RedHeight(dib, 0), 1.);
}

// Needles grow from their origin in the same way, the automatic one or one of their own.
TEST(ChartAnimation, GrowingNeedlesStartFromTheirOrigin)
{
    for (const BOOL automatic : {TRUE, FALSE})
    {
        SCOPED_TRACE(automatic);
        // With an empty list and no fixed axis the bar series stays without points, and the
        // needles' values range the axis.
        ColumnChart columns({}, false);
        auto* pNeedles = static_cast<CZUVIChartHistogramSeries*>(columns.chart.CreateSeries(10, 1));
        columns.chart.AddSeries(pNeedles);
        pNeedles->m_bAutoOrigin = automatic;
        // 8 lies below both values, so needles that start there still have a length to halve: 2
        // and 1 on the axis.
        pNeedles->m_dblOrigin = 8.;
        for (const double value : {10., 9.})
            pNeedles->AddDataPoint(value);
        TestDib dib(300, 200);
        columns.Draw(CZUVIGraphicsManager::kGDI, dib);
        const double full = pNeedles->GetDataPointScreenRect(0).Height();
        // The sign of the height depends on which end of the needle the rect starts from, so the
        // length is checked without it. The comparison at one half keeps the sign and so also
        // catches a needle that flips.
        ASSERT_GT(std::abs(full), 20.);
        ASSERT_TRUE(pNeedles->StartAnimation(30., 2, 0));
        pNeedles->OnAnimation(0.5, FALSE);
        columns.Draw(CZUVIGraphicsManager::kGDI, dib);
        EXPECT_NEAR(full / 2., pNeedles->GetDataPointScreenRect(0).Height(), 1.);
        pNeedles->StopAnimation(TRUE);
    }
}

// Started with style 0 each kind runs its own style on its own component to the end, and then
// shows its stored values again.
TEST(ChartAnimation, EachKindRunsItsDefaultStyleToTheEnd)
{
    struct Case
    {
        int category;
        int chartType;
        int style;
        int component;
    };
    // A case gives the category, the chart type, the style that 0 turns into and the component it
    // animates. Category 8 comes twice because the chart type matters too: type 1 animates
    // component 0 and type 4 component 3.
    for (const Case& c : {Case{1, 1, 4, 0}, Case{23, 1, 2, 0}, Case{11, 1, 4, 0}, Case{24, 1, 2, 0}, Case{8, 1, 2, 0},
                          Case{8, 4, 2, 3}, Case{13, 1, 2, 3}, Case{2, 1, 4, 0}, Case{16, 1, 2, 1}})
    {
        SCOPED_TRACE(testing::Message() << "category " << c.category << " type " << c.chartType);
        CMeasuredChart chart;
        chart.SetChartType(c.category, c.chartType, FALSE);
        CZUVIChartSeries* pSeries = chart.CreateSeries(c.category, c.chartType);
        chart.AddSeries(pSeries);
        pSeries->AddDataPoint(6., 1., 4.);
        pSeries->AddDataPoint(8., 2., 2.);
        ASSERT_TRUE(pSeries->StartAnimation(0.2, 0, 0));
        EXPECT_EQ(c.style, pSeries->GetAnimationStyle());
        EXPECT_EQ(c.component, pSeries->GetAnimatedComponent());
        ASSERT_TRUE(charttest::PumpUntil([&] { return !pSeries->IsAnimating(); }, 5000));
        EXPECT_DOUBLE_EQ(8., CurrentY(*pSeries, 1));
        EXPECT_TRUE(IsAllEmpty(pSeries->GetDataPointAt(1)->GetAnimatedValues()));
    }

    CMeasuredChart chart;
    auto* pPolar = new CZUVIChartPolarSeries(&chart);
    chart.AddSeries(pPolar);
    pPolar->AddDataPoint(5.);
    EXPECT_EQ(0, pPolar->GetDefaultAnimatedComponent(2)) << "points at even angles grow in radius";
    // This series is not added to the chart, so the test has to delete it. The same goes for the
    // pyramid and the bubbles below, while the polar series was handed to the chart.
    auto* pStock = new CZUVIChartStockSeries(&chart, StockCandles);
    EXPECT_EQ(4, pStock->GetDefaultAnimationStyle());
    // The component follows from the style: a wipe runs along X, component 1, and growth scales
    // component 0.
    EXPECT_EQ(1, pStock->GetDefaultAnimatedComponent(4));
    EXPECT_EQ(0, pStock->GetDefaultAnimatedComponent(2));
    delete pStock;
    CZUVIChartSeries* pPyramid = chart.CreateSeries(4, 1);
    EXPECT_EQ(3, pPyramid->GetDefaultAnimationStyle()) << "sections fade in";
    delete pPyramid;
    auto* pBubbles = new CZUVIChartBubbleSeries(&chart);
    EXPECT_EQ(1, pBubbles->GetDefaultAnimatedComponent(5));
    delete pBubbles;
}

TEST(ChartAnimation, PieRunsRepaintTheChartWithoutScalingItsValues)
{
    CMeasuredChart chart;
    CZUVIChartSeries* pPie = chart.CreateSeries(2, 1);
    chart.AddSeries(pPie);
    pPie->AddDataPoint(30.);
    pPie->AddDataPoint(70.);
    for (const int style : {2, 4})
    {
        SCOPED_TRACE(style);
        ASSERT_TRUE(pPie->StartAnimation(0.3, style, 0));
        // The start may mark the chart as dirty itself; clearing the mark here keeps that from
        // being counted as a step.
        chart.SetDirty(FALSE);
        int steps = 0;
        bool scaled = false;
        ASSERT_TRUE(charttest::PumpUntil(
            [&]
            {
                // Taking the mark back after counting it lets the next step be seen. Once the run
                // has ended the mark is left alone, so the repaint asked for at the end is still
                // there for the last check.
                if (chart.IsDirty() && pPie->IsAnimating())
                {
                    ++steps;
                    chart.SetDirty(FALSE);
                }
                scaled = scaled || CurrentY(*pPie, 1) != 70.;
                return !pPie->IsAnimating();
            },
            5000));
        EXPECT_GE(steps, 1) << "each step marks the chart for repainting";
        EXPECT_FALSE(scaled) << "the slices read the progress, not shrunken values";
        EXPECT_TRUE(chart.IsDirty()) << "the end repaints too";
    }
}

TEST(ChartAnimation, ErrorBarsStepOnlyWithAParent)
{
    CMeasuredChart chart;
    auto* pErrors = new CZUVIChartErrorBarsSeries(&chart);
    chart.AddSeries(pErrors);
    pErrors->AddDataPoint(
        CZUVIChartDataPoint(CString(), CZUVIChartValue(2.), CZUVIChartValue(3.), CZUVIChartValue(8.)));
    // The same point as in the attached error bars above, where a step of one half gave 1 and 4.
    // Without a parent the step sets no animated values, so the stored ones go on showing.
    pErrors->OnAnimation(0.5, FALSE);
    EXPECT_TRUE(IsAllEmpty(pErrors->GetDataPointAt(0)->GetAnimatedValues()));
}
