// A window for a person to look at a chart's layout: the chart title, the legend's room, both
// primary axes with their labels, titles and grid lines. Run it with scripts/screenshot.sh.
#include "tests/uilib/chart/showcase/ChartShowcaseFrame.h"
#include "tests/support/ShowcaseApp.h"
#include "uilib/chart/series/ZUVIChartSeries.h"
#include "uilib/chart/model/ZUVIChartVisualObject.h"

namespace
{
class CShowcaseFrame : public CChartShowcaseFrame
{
public:
    BOOL CreateFrame()
    {
        if (!CreateContainer(L"ZUVIChartLayoutShowcase", L"Chart layout", 760, 520))
            return FALSE;
        AddCharts({Fill}, 1, 1);
        return TRUE;
    }

private:
    static void Fill(CZUVIChartVisualObject& chart)
    {
        chart.m_strTitle = L"Addresses checked per month";
        const double valid[] = {1200., 1850., 2400., 2100., 3050., 3600.};
        const LPCTSTR months[] = {L"Jan", L"Feb", L"Mar", L"Apr", L"May", L"Jun"};
        CZUVIChartSeries* pSeries = chart.GetSeries(0, TRUE);
        pSeries->SetName(L"Valid");
        for (int i = 0; i < 6; ++i)
            pSeries->AddDataPoint(months[i], valid[i]);
        CZUVIChartAxis* pY = chart.GetChartAxis(0);
        CZUVIChartAxis* pX = chart.GetChartAxis(2);
        ShowAxisTitle(*pY, L"Addresses");
        ShowAxisTitle(*pX, L"Month");
        // Stripes behind every other interval and minor ticks inside the plot.
        pY->m_bInterlace = TRUE;
        pY->m_nMinorTickKind = CZUVIChartAxis::TickInside;
    }
};

CShowcaseAppOf<CShowcaseFrame> theApp;
}  // namespace
