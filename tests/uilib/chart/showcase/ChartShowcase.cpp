// A window for a person to look at the 2-D charts together: clustered and stacked columns with
// data labels and data tables, lines of three curve kinds over an area with error bars and a zoom
// scroll bar, a long series of a million values, bubbles, and a legend object showing two charts.
// Run it with scripts/screenshot.sh.
#include "tests/uilib/chart/showcase/ChartShowcaseFrame.h"
#include "tests/support/ShowcaseApp.h"
#include "uilib/chart/legend/ZUVIChartLegendVisualObject.h"
#include "uilib/chart/series/ZUVIChartSeriesKinds.h"
#include "uilib/chart/model/ZUVIChartVisualObject.h"

#include <cmath>
#include <vector>

namespace
{
// Indexed together with the columns of kChecked, so both need the same length and order.
constexpr LPCTSTR kQuarters[] = {L"Q1", L"Q2", L"Q3", L"Q4"};

// Checked addresses per quarter of three mail domains, in thousands.
constexpr double kChecked[][4] = {{42., 55., 61., 58.}, {30., 34., 45., 52.}, {18., 26., 22., 31.}};
// One name for each row of kChecked; FillColumns uses a single index for both.
constexpr LPCTSTR kDomains[] = {L"example.com", L"example.net", L"example.org"};

// Returns the series attached and named but still without points, so that the caller can set its
// format and add data.
CZUVIChartSeries* AddSeries(CZUVIChartVisualObject& chart, int category, int chartType, LPCTSTR name)
{
    CZUVIChartSeries* pSeries = chart.CreateSeries(category, chartType);
    chart.AddSeries(pSeries);
    pSeries->SetName(name);
    return pSeries;
}

// The work has two stages. AddCharts builds and fills five charts and returns them in the order of
// the fills; CreateFrame then uses those pointers to tie a legend to two of them and to zoom one.
// The fills know only their own chart, so whatever joins several objects belongs in CreateFrame.
class CShowcaseFrame : public CChartShowcaseFrame
{
public:
    BOOL CreateFrame()
    {
        if (!CreateContainer(L"ZUVIChartShowcase", L"Charts", 1240, 800))
            return FALSE;
        // Three charts above, two charts and the legend below.
        const auto charts =
            AddCharts({[](CZUVIChartVisualObject& chart)
                       { FillColumns(chart, CZUVIChartSeries::TypeSimple, L"Checked addresses (thousands)"); },
                       [](CZUVIChartVisualObject& chart)
                       { FillColumns(chart, CZUVIChartSeries::TypeStacked, L"Checked addresses, stacked"); },
                       FillLines, FillLongSeries, FillBubbles},
                      3, 2);
        // Unlike the charts, which receive the container in their constructor, the legend is made
        // without one and has to be added to it.
        auto* pLegend = new CZUVIChartLegendVisualObject();
        GetContainer().Add(pLegend);
        // A legend's title is off until asked for.
        pLegend->m_format.m_bShowTitle = TRUE;
        pLegend->SetTitle(L"Lines and bubbles");
        // The indexes follow the list of fills: 2 is FillLines and 4 is FillBubbles. A fill
        // inserted before them shifts both, and the zoom below as well.
        pLegend->AddRelatedChart(charts[2]);
        pLegend->AddRelatedChart(charts[4]);
        // Five charts in a grid of three by two leave index 5 free. The cell can be computed only
        // after AddCharts has stored the grid's size.
        const CZUVIRect cell = GetCellRect(5);
        // Insets of 74 across and 114 down in total: a cell of 400 by 380 leaves a legend of 326
        // by 266.
        pLegend->SetRect(CZUVIRect(cell.left + 40., cell.top + 60., cell.right - 34., cell.bottom - 54.));
        m_ctrl.RedrawWindow();
        // The lines are shown zoomed in, so that the scroll bar under them has a thumb to drag.
        charts[2]->GetChartAxis(2)->Zoom(2, CZUVIPoint());
        // The charts have already been painted unzoomed, so the chart is marked dirty before the
        // second redraw to bring out the new range.
        charts[2]->SetDirty(TRUE, TRUE);
        m_ctrl.RedrawWindow();
        return TRUE;
    }

private:
    // The chart type is the only difference in data or format between the clustered and the
    // stacked chart, apart from the title.
    static void FillColumns(CZUVIChartVisualObject& chart, int chartType, LPCTSTR title)
    {
        chart.m_strTitle = title;
        chart.m_bShowDataTable = TRUE;
        // The keys in the data table tell the series apart, which lets the legend stay off.
        chart.m_formatDataTable.m_bShowLegendKeys = TRUE;
        chart.m_nLegendPosition = CZUVIChartVisualObject::LegendNone;
        for (int i = 0; i < 3; ++i)
        {
            CZUVIChartSeries* pSeries = AddSeries(chart, 8, chartType, kDomains[i]);
            pSeries->m_format.m_dataLabel.m_options.m_bShown = TRUE;
            pSeries->m_format.m_dataLabel.m_options.m_bBorder = FALSE;
            for (int quarter = 0; quarter < 4; ++quarter)
                pSeries->AddDataPoint(kQuarters[quarter], kChecked[i][quarter]);
        }
    }

    static void FillLines(CZUVIChartVisualObject& chart)
    {
        chart.m_strTitle = L"Replies per minute";
        chart.m_nLegendPosition = CZUVIChartVisualObject::LegendNone;
        chart.m_bZoomEnabled = chart.m_bScrollEnabled = TRUE;
        CZUVIChartAxis& x = *chart.GetChartAxis(2);
        x.SetShowScrollBar(TRUE);
        x.m_bThumbGrips = TRUE;
        CZUVIChartSeries* pArea = AddSeries(chart, 11, CZUVIChartSeries::TypeSimple, L"Queued");
        struct Line
        {
            LPCTSTR name;
            int curve;
            double level;
        } const lines[] = {{L"Straight", 1, 60.}, {L"Spline", 3, 45.}, {L"Step", 4, 30.}};
        std::vector<CZUVIChartSeries*> series;
        for (const Line& line : lines)
        {
            // The series are stored in the order of lines, so that one index k serves both below.
            series.push_back(AddSeries(chart, 1, CZUVIChartSeries::TypeSimple, line.name));
            series.back()->m_format.m_nCurveType = line.curve;
            series.back()->m_format.m_element.m_outline.m_dblWidth = 2.;
        }
        series[0]->m_format.m_marker.m_options.m_bShown = TRUE;
        auto* pBars = new CZUVIChartErrorBarsSeries(&chart);
        for (int i = 0; i < 16; ++i)
        {
            // The area stays between 6 and 18, under the lowest line, which never falls below 22.
            pArea->AddDataPoint(12. + 6. * std::sin(i * .5));
            // Each line swings 8 around its level, and k shifts its wave by one radian, so the
            // three do not move in step.
            for (size_t k = 0; k < series.size(); ++k)
                series[k]->AddDataPoint(lines[k].level + 8. * std::sin(i * .7 + double(k)));
            // Repeats the formula above for k = 0, as the bars belong to the first line. If one
            // changes, the other must too, or the bars leave their points. At i = 0 the value is
            // 60 and the bar runs from 56 to 64.
            const double value = lines[0].level + 8. * std::sin(i * .7);
            pBars->AddDataPoint(new CZUVIChartDataPoint(CString(), CZUVIChartValue(value - 4.), CZUVIChartValue(),
                                                        CZUVIChartValue(value + 4.)));
        }
        series[0]->AttachErrorBars(pBars);
    }

    static void FillLongSeries(CZUVIChartVisualObject& chart)
    {
        chart.m_strTitle = L"A million samples";
        chart.m_nLegendPosition = CZUVIChartVisualObject::LegendNone;
        chart.SetChartType(14, CZUVIChartSeries::TypeSimple, FALSE);
        CZUVIChartSeries* pSeries = chart.GetSeries(0, TRUE);
        pSeries->SetName(L"Samples");
        // The whole series across the plot, not a scrolling window of a few values a step.
        pSeries->m_nIntervalStep = -1;
        std::vector<double> values(1000000);
        // A fixed seed gives the same samples, and so the same picture, on every run.
        unsigned int noise = 12345u;
        for (size_t i = 0; i < values.size(); ++i)
        {
            // Unsigned arithmetic wraps on overflow by definition, which this generator relies on.
            noise = noise * 1103515245u + 12345u;
            // About four slow waves with some 53 quick ones on top. The noise is a remainder from
            // 0 to 99 divided by 20., adding 0 to 4.95, so the samples stay between 10 and 95.
            values[i] = 50. + 30. * std::sin(i / 40000.) + 10. * std::sin(i / 3000.) + (noise >> 16) % 100 / 20.;
        }
        pSeries->AddDataPointsOptimized(values.data(), int(values.size()));
        // The first sample has index 0, so the last of the million is at 999999.
        chart.GetChartAxis(2)->SetFixedDisplayRange(0., double(values.size() - 1), 200000.);
    }

    static void FillBubbles(CZUVIChartVisualObject& chart)
    {
        chart.m_strTitle = L"Servers: load, replies and queue";
        chart.SetChartType(13, CZUVIChartSeries::TypeSimple, FALSE);
        CZUVIChartSeries* pSeries = chart.GetSeries(0, TRUE);
        pSeries->SetName(L"Mail servers");
        // The second numbers run from 1 to 5, which keeps the bubbles apart; the third gives the
        // size.
        constexpr double kBubbles[][3] = {{4., 1., 40.}, {6.5, 2., 15.}, {3., 3., 60.}, {7., 4., 25.}, {5., 5., 35.}};
        for (const auto& bubble : kBubbles)
            pSeries->AddDataPoint(bubble[0], bubble[1], bubble[2]);
        chart.m_nLegendPosition = CZUVIChartVisualObject::LegendBottom;
    }
};

CShowcaseAppOf<CShowcaseFrame> theApp;
}  // namespace
