// A window for a person to look at 3-D charts: rotated bars standing on the walls of their box,
// and an exploded 3-D pie. The bars' title names the 3-D engine that drew them. Run it with
// scripts/screenshot.sh.
#include "tests/uilib/chart/showcase/ChartShowcaseFrame.h"
#include "tests/support/ShowcaseApp.h"
#include "uilib/chart/engine3d/ZUVIChartDiagram3D.h"
#include "uilib/chart/series/ZUVIChartSeriesKinds.h"
#include "uilib/chart/model/ZUVIChartVisualObject.h"
#include "uilib/chart/engine3d/ZUVIEngine3D.h"

namespace
{
// Addresses checked per weekday by three mail servers.
constexpr double kChecks[3][5] = {{42., 55., 61., 48., 70.}, {30., 38., 52., 57., 44.}, {18., 26., 33., 29., 40.}};

class CShowcaseFrame : public CChartShowcaseFrame
{
public:
    BOOL CreateFrame()
    {
        if (!CreateContainer(L"ZUVIChart3DShowcase", L"3-D charts", 1000, 900))
            return FALSE;
        AddCharts({FillBars, FillHorizontalBars, FillPie}, 2, 2);
        return TRUE;
    }

private:
    static void FillBars(CZUVIChartVisualObject& chart)
    {
        chart.SetChartType(21, CZUVIChartSeries::TypeSimple, FALSE);
        const LPCTSTR servers[] = {L"mx1", L"mx2", L"mx3"};
        for (int s = 0; s < 3; ++s)
        {
            CZUVIChartSeries* pSeries = chart.CreateSeries(21, CZUVIChartSeries::TypeSimple);
            chart.AddSeries(pSeries);
            pSeries->SetName(servers[s]);
            for (const double value : kChecks[s])
                pSeries->AddDataPoint(value);
        }
        CZUVIChartDiagram3D& view = *chart.GetDiagram3D();
        // OpenGL where it starts; the caption says which engine drew.
        view.SetEngineType(CZUVIEngine3D::EngineOpenGL);
        view.SetRotation(35., 20., .3);
        // Deep enough for a name under each row, the busiest server at the back so that the
        // shorter rows in front of it stay in sight.
        view.SetDepthRatio(1.);
        view.m_nRotationFlags = 3;
        chart.GetChartAxis(4)->SetReversed(TRUE);
        const BOOL openGL =
            view.GetEngine() != nullptr && view.GetEngine()->GetEngineType() == CZUVIEngine3D::EngineOpenGL;
        chart.m_strTitle = openGL ? L"Checks per day: 3-D bars drawn by the OpenGL engine"
                                  : L"Checks per day: 3-D bars drawn by the software engine";
        chart.m_nLegendPosition = CZUVIChartVisualObject::LegendBottom;
        // Titles turned along the box's edges, and stripes across the walls behind the bars.
        const LPCTSTR titles[] = {L"Checks", L"Day", L"Server"};
        const int axes[] = {0, 2, 4};
        for (int i = 0; i < 3; ++i)
            ShowAxisTitle(*chart.GetChartAxis(axes[i]), titles[i]);
        chart.GetChartAxis(0)->m_bInterlace = TRUE;
    }

    // Horizontal bars: the days stand up the box's edge and the bars grow to the right.
    static void FillHorizontalBars(CZUVIChartVisualObject& chart)
    {
        chart.SetChartType(22, CZUVIChartSeries::TypeSimple, FALSE);
        const LPCTSTR servers[] = {L"mx1", L"mx2"};
        for (int s = 0; s < 2; ++s)
        {
            CZUVIChartSeries* pSeries = chart.CreateSeries(22, CZUVIChartSeries::TypeSimple);
            chart.AddSeries(pSeries);
            pSeries->SetName(servers[s]);
            for (const double value : kChecks[s])
                pSeries->AddDataPoint(value);
        }
        chart.m_strTitle = L"Checks per day: 3-D horizontal bars";
        chart.m_nLegendPosition = CZUVIChartVisualObject::LegendBottom;
        CZUVIChartDiagram3D& view = *chart.GetDiagram3D();
        view.SetRotation(25., 15., .3);
        // Deep enough for a name under each row.
        view.SetDepthRatio(1.);
        view.m_nRotationFlags = 3;
        ShowAxisTitle(*chart.GetChartAxis(0), L"Checks");
        ShowAxisTitle(*chart.GetChartAxis(2), L"Day");
    }

    static void FillPie(CZUVIChartVisualObject& chart)
    {
        chart.m_strTitle = L"Replies by kind: exploded 3-D pie";
        chart.m_nLegendPosition = CZUVIChartVisualObject::LegendBottom;
        auto* pPie = new CZUVIChartPieSeries(&chart, 3);
        chart.AddSeries(pPie);
        const LPCTSTR kinds[] = {L"Valid", L"Invalid", L"Unknown", L"Greylisted"};
        const double counts[] = {640., 210., 90., 60.};
        for (int i = 0; i < 4; ++i)
        {
            pPie->AddDataPoint(counts[i]);
            pPie->SetDataPointCategoryName(kinds[i], i);
        }
        pPie->m_dblExplosion = 12.;
    }
};

CShowcaseAppOf<CShowcaseFrame> theApp;
}  // namespace
