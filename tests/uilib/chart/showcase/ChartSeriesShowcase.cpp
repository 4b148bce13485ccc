// A window for a person to look at the charts of several values per point: candlesticks, OHLC
// bars, box plots, a line with error bars and a trend line, a polar chart, a ternary chart, a
// surface and a doughnut with its labels outside. Run it with scripts/screenshot.sh.
#include "tests/uilib/chart/showcase/ChartShowcaseFrame.h"
#include "tests/support/ShowcaseApp.h"
#include "uilib/chart/model/ZUVIChartFormula.h"
#include "uilib/chart/engine3d/ZUVIChartDiagram3D.h"
#include "uilib/chart/series/ZUVIChartSeriesKinds.h"
#include "uilib/chart/series/ZUVIChartSurfaceSeries.h"
#include "uilib/chart/model/ZUVIChartVisualObject.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace
{
// Daily prices of a made-up share: open, high, low, close.
constexpr double kPrices[][4] = {
    {20.0, 22.5, 19.2, 22.0}, {22.0, 23.1, 20.8, 21.2}, {21.2, 21.9, 18.7, 19.0}, {19.0, 20.4, 17.9, 20.1},
    {20.1, 23.8, 19.9, 23.5}, {23.5, 24.9, 22.6, 24.2}, {24.2, 24.6, 21.3, 21.8}, {21.8, 22.2, 20.1, 20.6},
    {20.6, 23.0, 20.2, 22.7}, {22.7, 25.3, 22.1, 25.0}, {25.0, 26.2, 24.0, 24.4}, {24.4, 24.9, 22.8, 23.1},
    {23.1, 24.7, 22.9, 24.5}, {24.5, 27.0, 24.1, 26.6},
};

// Each fill is a static function, since AddCharts takes plain function pointers and calls each
// with its new chart. CreateFrame hands over eight of them. A fill sets titles, formats and data
// while its chart has no rectangle yet; the cells are given out after the last fill has run.
class CShowcaseFrame : public CChartShowcaseFrame
{
public:
    BOOL CreateFrame()
    {
        // Without a window there is no container to build charts in, so a failure ends here,
        // before AddCharts asks for it.
        if (!CreateContainer(L"ZUVIChartSeriesShowcase", L"Chart series", 1260, 800))
            return FALSE;
        // The order of the list is the order of the cells, row by row: FillPolar has index 4, so
        // in four columns it opens the second row. The two lambdas fix the kind and title that a
        // one-argument fill cannot carry. They must capture nothing, or they would no longer
        // convert to ChartFill.
        AddCharts({[](CZUVIChartVisualObject& chart) { FillCandles(chart, StockCandles, L"Candlesticks"); },
                   [](CZUVIChartVisualObject& chart) { FillCandles(chart, StockBars, L"OHLC bars"); }, FillBoxPlots,
                   FillErrorBarsAndTrend, FillPolar, FillTernary, FillSurface, FillDoughnut},
                  4, 2);
        return TRUE;
    }

private:
    // Serves both stock charts from the same kPrices, so that the two kinds can be compared day by
    // day.
    static void FillCandles(CZUVIChartVisualObject& chart, int kind, LPCTSTR title)
    {
        chart.m_strTitle = title;
        chart.m_nLegendPosition = CZUVIChartVisualObject::LegendBottom;
        auto* pStock = new CZUVIChartStockSeries(&chart, kind);
        chart.AddSeries(pStock);
        pStock->SetName(L"Share");
        // Falling days have formats of their own beside the ordinary ones in m_format: red here,
        // green below. The second day, opening at 22.0 and closing at 21.2, is a falling one; the
        // first, from 20.0 to 22.0, is not.
        pStock->m_formatDownArea.m_brFill = CZUVIBrush(CZUVIColor(RGB(200, 40, 40)));
        pStock->m_formatDownArea.m_outline.m_brLine = CZUVIBrush(CZUVIColor(RGB(120, 20, 20)));
        pStock->m_formatDownLine.m_brLine = CZUVIBrush(CZUVIColor(RGB(200, 40, 40)));
        pStock->m_format.m_element.m_brFill = CZUVIBrush(CZUVIColor(RGB(60, 170, 80)));
        pStock->m_format.m_element.m_outline.m_brLine = CZUVIBrush(CZUVIColor(RGB(20, 90, 40)));
        // OHLC bars consist of lines alone, so they get width 2; candlesticks have a filled body
        // and keep 1.
        pStock->m_format.m_element.m_outline.m_dblWidth = kind == StockBars ? 2. : 1.;
        pStock->m_formatDownLine.m_dblWidth = 2.;
        pStock->m_nIntervalWidth = 16;
        pStock->SetRelatedAxis(chart.GetChartAxis(2), 0);
        for (const auto& day : kPrices)
            pStock->AddStockPoint(day[0], day[1], day[2], day[3]);
    }

    static void FillBoxPlots(CZUVIChartVisualObject& chart)
    {
        chart.m_strTitle = L"Reply times by server (ms)";
        chart.m_nLegendPosition = CZUVIChartVisualObject::LegendBottom;
        auto* pBoxes = new CZUVIChartBoxPlotSeries(&chart);
        chart.AddSeries(pBoxes);
        pBoxes->SetName(L"Reply time");
        pBoxes->m_format.m_marker.m_options.m_nShape = 3;
        // The first value lies between the second and third, and those lie between the fourth and
        // fifth: 40, 90, 120, 160, 240 when sorted. Keep that order when changing numbers. The
        // later arguments may be left out, and the four calls pass eight, six, eight and five
        // values to show the variants.
        pBoxes->AddBox(120., 90., 160., 40., 240., 130., 105., 135.);
        pBoxes->AddBox(200., 150., 260., 110., 330., 210.);
        pBoxes->AddBox(80., 60., 110., 30., 150., 85., 72., 88.);
        pBoxes->AddBox(150., 120., 210., 70., 290.);
        const LPCTSTR servers[] = {L"mx1", L"mx2", L"mx3", L"mx4"};
        // Names are set by point index, so they follow the AddBox calls. A fifth box needs a fifth
        // name and a higher bound here.
        for (int i = 0; i < 4; ++i)
            pBoxes->SetDataPointCategoryName(servers[i], i);
        chart.GetChartAxis(0)->m_bFreeStart = TRUE;
    }

    // Builds one measured line, hangs error bars on it and derives a second line from it. The
    // trend series gets no points here; its formula takes the measured series as input, which is
    // why that series is filled first.
    static void FillErrorBarsAndTrend(CZUVIChartVisualObject& chart)
    {
        chart.m_strTitle = L"Checks per hour and trend";
        chart.m_nLegendPosition = CZUVIChartVisualObject::LegendBottom;
        CZUVIChartSeries* pMeasured = chart.CreateSeries(1, CZUVIChartSeries::TypeSimple);
        chart.AddSeries(pMeasured);
        pMeasured->SetName(L"Measured");
        pMeasured->m_format.m_marker.m_options.m_bShown = TRUE;
        pMeasured->m_format.m_marker.m_options.m_nSize = 9;
        auto* pBars = new CZUVIChartErrorBarsSeries(&chart);
        for (int i = 0; i < 10; ++i)
        {
            // A rising line with a wave on it. The spread cycles through 4, 6 and 8, so
            // neighbouring bars differ in length. For i = 0 the value is 40 and the spread 4,
            // giving a bar from 36 to 44.
            const double value = 40. + 6. * i + 8. * std::sin(i * 1.3);
            const double spread = 4. + (i % 3) * 2.;
            pMeasured->AddDataPoint(value);
            // One bar point is added for each measured point in the same pass, which keeps the two
            // series index for index. The lower end goes in the first value and the upper end in
            // the third; the one between stays empty.
            pBars->AddDataPoint(new CZUVIChartDataPoint(CString(), CZUVIChartValue(value - spread), CZUVIChartValue(),
                                                        CZUVIChartValue(value + spread)));
        }
        pMeasured->AttachErrorBars(pBars);
        CZUVIChartSeries* pTrend = chart.CreateSeries(1, CZUVIChartSeries::TypeSimple);
        chart.AddSeries(pTrend);
        CZUVIChartTrendFormula trend;
        trend.SetInputSeries(pMeasured);
        trend.SetTrendType(CZUVIChartTrendFormula::TrendLinear);
        pTrend->m_format.m_element.m_outline.m_dblWidth = 2.;
        pTrend->SetFormula(&trend);
        // The name is the equation itself, so it can be read only after the input, the type and
        // SetFormula are in place.
        pTrend->SetName(DYNAMIC_DOWNCAST(CZUVIChartTrendFormula, pTrend->GetFormula())->GetEquationText());
    }

    static void FillPolar(CZUVIChartVisualObject& chart)
    {
        chart.m_strTitle = L"Replies by hour of day";
        chart.SetChartType(16, CZUVIChartSeries::TypeSimple, FALSE);
        chart.m_nLegendPosition = CZUVIChartVisualObject::LegendNone;
        // The phase shifts the second curve's wave, so that the two do not lie on top of each
        // other.
        for (const auto& [name, phase] : {std::pair{L"Valid", 0.}, std::pair{L"Invalid", 2.}})
        {
            auto* pSeries = DYNAMIC_DOWNCAST(CZUVIChartPolarSeries, chart.CreateSeries(16, 1));
            chart.AddSeries(pSeries);
            pSeries->SetName(name);
            pSeries->m_format.m_element.m_outline.m_dblWidth = 2.;
            pSeries->m_format.m_marker.m_options.m_bShown = TRUE;
            // Twelve points, one every two hours. An hour is 15 degrees, as 24 hours make 360:
            // hour 6 stands at 90 and the last, hour 22, at 330. The values stay between 10 and
            // 50.
            for (int hour = 0; hour < 24; hour += 2)
                pSeries->AddDataPoint(30. + 20. * std::sin(hour * .4 + phase), hour * 15.);
        }
    }

    static void FillTernary(CZUVIChartVisualObject& chart)
    {
        chart.m_strTitle = L"Share of valid, invalid and unknown";
        chart.SetChartType(20, CZUVIChartSeries::TypeSimple, FALSE);
        chart.m_nLegendPosition = CZUVIChartVisualObject::LegendNone;
        auto* pSeries = DYNAMIC_DOWNCAST(CZUVIChartTernarySeries, chart.CreateSeries(20, 1));
        chart.AddSeries(pSeries);
        pSeries->m_format.m_marker.m_options.m_nSize = 10;
        const struct
        {
            LPCTSTR name;
            double valid, invalid, unknown;
        } lists[] = {
            {L"Shop", 70., 20., 10.}, {L"Forum", 35., 45., 20.}, {L"Import", 20., 30., 50.}, {L"Event", 55., 15., 30.}};
        // The three components of each list add up to 100, for example 35 + 45 + 20 for the forum.
        for (const auto& list : lists)
            pSeries->AddComponents(list.valid, list.invalid, list.unknown, list.name);
        const LPCTSTR titles[] = {L"Valid", L"Invalid", L"Unknown"};
        // Axes 8, 9 and 10 take their titles in the order in which AddComponents receives the
        // components. Change both together.
        for (int i = 0; i < 3; ++i)
            chart.GetChartAxis(8 + i)->m_strTitle = titles[i];
    }

    // A hill and a hollow on a 24 x 24 grid, coloured by eight levels listed in the legend.
    static void FillSurface(CZUVIChartVisualObject& chart)
    {
        chart.m_strTitle = L"Surface";
        chart.SetChartType(25, CZUVIChartSeries::TypeSimple, FALSE);
        chart.GetDiagram3D()->SetRotation(30., 25., .5);
        // A static_cast checks nothing at run time, so the number 25 and the class named here must
        // stay a matching pair.
        auto* pSurface = static_cast<CZUVIChartSurfaceSeries*>(chart.CreateSeries(25, CZUVIChartSeries::TypeSimple));
        chart.AddSeries(pSurface);
        pSurface->SetName(L"Response");
        constexpr int kLevels = 8;
        pSurface->SetLevelCount(kLevels);
        // From blue at the bottom of the hollow to red at the top of the hill: a scale that reads
        // one way, where hues all round the wheel would be red at both ends. The colour past the
        // top level repeats the top one.
        std::vector<CZUVIColor> scale;
        // Runs one step past the last level, so eight levels get nine colours.
        for (int level = 0; level <= kLevels; ++level)
        {
            // Level 0 gives 7 and so hue 2/3, blue; level 7 gives 0, red. For level 8 the
            // difference is -1, and the clamp keeps it at 0 instead of letting the hue go
            // negative.
            const int fromTop = std::max(kLevels - 1 - level, 0);
            scale.emplace_back(CZUVIDrawManager::HSLToRGB(2. / 3. * fromTop / (kLevels - 1), .5, .75));
        }
        pSurface->SetCustomColors(scale);
        pSurface->SetColorMode(CZUVIChartSurfaceSeries::ColorsCustom);
        pSurface->m_nLevelRangeMode = CZUVIChartSurfaceSeries::LevelRangeSeries;
        pSurface->m_nLineMode = CZUVIChartSurfaceSeries::LinesBoth;
        pSurface->m_bRangeLabels = TRUE;
        // The loops, the centring and the axis ranges all depend on this side: 24 points have the
        // indexes 0 to 23, hence kSide - 1 as the end of each axis.
        constexpr int kSide = 24;
        for (int row = 0; row < kSide; ++row)
        {
            for (int column = 0; column < kSide; ++column)
            {
                // Centres the grid on zero, four cells to a unit: column 0 gives -3, column 12
                // gives 0 and column 23 gives 2.75. The hill at (1, 1) thus peaks at column 16,
                // row 16.
                const double x = (column - kSide / 2.) / 4., z = (row - kSide / 2.) / 4.;
                const double hill = std::exp(-((x - 1.) * (x - 1.) + (z - 1.) * (z - 1.)));
                // The factor 1.5 makes the hollow narrower than the hill, and .7 below makes it
                // shallower: about -7 against a peak of about 10.
                const double hollow = std::exp(-((x + 1.2) * (x + 1.2) + (z + .8) * (z + .8)) * 1.5);
                pSurface->AddSurfacePoint(10. * (hill - .7 * hollow), column, row);
            }
        }
        // The box spans the grid exactly rather than the next round numbers.
        chart.GetChartAxis(2)->SetFixedDisplayRange(0., kSide - 1.);
        chart.GetChartAxis(4)->SetFixedDisplayRange(0., kSide - 1.);
    }

    static void FillDoughnut(CZUVIChartVisualObject& chart)
    {
        chart.m_strTitle = L"Results of a checked list";
        // The labels name the slices.
        chart.m_nLegendPosition = CZUVIChartVisualObject::LegendNone;
        CZUVIChartSeries* pRing = chart.CreateSeries(17, CZUVIChartSeries::TypeSimple);
        chart.AddSeries(pRing);
        pRing->m_format.m_dataLabel.m_options.m_bShown = TRUE;
        pRing->m_format.m_dataLabel.m_options.m_nPosition = 4;
        const struct
        {
            LPCTSTR name;
            double count;
        } results[] = {{L"Valid", 612.}, {L"No MX", 71.}, {L"Invalid", 143.}, {L"Timed out", 38.}};
        // The counts go in raw. They total 864, so the valid slice takes 612 / 864, about 71
        // percent of the ring.
        for (const auto& result : results)
            pRing->AddDataPoint(CString(result.name), result.count);
    }
};

CShowcaseAppOf<CShowcaseFrame> theApp;
}  // namespace
