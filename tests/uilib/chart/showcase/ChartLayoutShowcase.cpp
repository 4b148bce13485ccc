// A window for a person to look at a chart's layout: the chart title, the legend's room, both
// primary axes with their labels, titles and grid lines. Run it with scripts/screenshot.sh.
#include "tests/support/ShowcaseApp.h"
#include "uilib/chart/ZUVIChartSeries.h"
#include "uilib/chart/ZUVIChartVisualObject.h"
#include "uilib/core/ZUVIGlobalData.h"
#include "uilib/visual/hosts/ZUVIVisualContainerCtrl.h"
#include "uilib/visual/objects/ZUVIVisualContainer.h"

namespace
{
class CShowcaseFrame : public CWnd
{
public:
    BOOL CreateFrame()
    {
        const CString strClass = ZUVIGlobalData.RegisterLibraryWindowClass(L"ZUVIChartShowcase");
        if (!CreateEx(0, strClass, L"Chart layout", WS_OVERLAPPEDWINDOW | WS_VISIBLE | WS_CLIPCHILDREN, 10, 10, 760,
                      520, nullptr, 0))
            return FALSE;
        CRect rect;
        GetClientRect(rect);
        rect.DeflateRect(8, 8);
        if (!m_ctrl.CreateCustomControl(rect, this, 1))
            return FALSE;
        CZUVIVisualContainer& container = *m_ctrl.GetVisualContainer();
        auto* pChart = new CZUVIChartVisualObject(&container);
        pChart->SetRect(CZUVIRect(0., 0., rect.Width(), rect.Height()));
        Fill(*pChart);
        return TRUE;
    }

private:
    static void Fill(CZUVIChartVisualObject& chart)
    {
        chart.m_strTitle = L"Addresses checked per month";
        chart.SetChartTheme(22);
        const double valid[] = {1200., 1850., 2400., 2100., 3050., 3600.};
        const LPCTSTR months[] = {L"Jan", L"Feb", L"Mar", L"Apr", L"May", L"Jun"};
        CZUVIChartSeries* pSeries = chart.GetSeries(0, TRUE);
        pSeries->SetName(L"Valid");
        for (int i = 0; i < 6; ++i)
            pSeries->AddDataPoint(months[i], valid[i]);
        CZUVIChartAxis* pY = chart.GetChartAxis(0);
        CZUVIChartAxis* pX = chart.GetChartAxis(2);
        pY->m_bShowTitle = pX->m_bShowTitle = TRUE;
        pY->m_strTitle = L"Addresses";
        pX->m_strTitle = L"Month";
        // Stripes behind every other interval and minor ticks inside the plot.
        pY->m_bInterlace = TRUE;
        pY->m_nMinorTickKind = CZUVIChartAxis::TickInside;
    }

    CZUVIVisualContainerCtrl m_ctrl;
};

CShowcaseAppOf<CShowcaseFrame> theApp;
}  // namespace
