// Smaller chart details: polar error bars from a reference value, the brushes of the stripes on
// each 3-D wall, the walls the mask hides, box-plot and error-bars series defaults, and split
// boundaries dragged across their axis.
#include "tests/uilib/chart/ChartTestSupport.h"
#include "tests/uilib/drawing/TestDib.h"

#include "uilib/chart/axes/ZUVIChartAxisPolar.h"
#include "uilib/chart/engine3d/ZUVIChartDiagram3D.h"
#include "uilib/chart/series/ZUVIChartSeriesKinds.h"
#include "uilib/chart/model/ZUVIChartThemeColors.h"
#include "uilib/chart/engine3d/ZUVIEngine3D.h"
#include "uilib/chart/renderers/ZUVILineChartImpl.h"
#include "uilib/graphics/managers/ZUVIGraphicsManager.h"

#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

// Named, so that its helpers keep apart from those of the other files in a unity build.
namespace chartdetailstest
{
using charttest::CMeasuredChart;

constexpr int kWidth = 360;
constexpr int kHeight = 300;

void Render(CZUVIChartVisualObject& chart, TestDib& dib, int kind = CZUVIGraphicsManager::kGdiPlus)
{
    std::unique_ptr<CZUVIGraphicsManager> pGM(CZUVIGraphicsManager::CreateInstance(kind, FALSE));
    dib.Fill(0xFFFFFF);
    pGM->BindDC(CDC::FromHandle(dib.Dc()), CRect(0, 0, dib.Width(), dib.Height()));
    ASSERT_TRUE(pGM->BeginDraw());
    chart.OnDraw(pGM.get(), chart.GetRect(), 1);
    pGM->EndDraw();
    pGM->BindDCEx(nullptr, FALSE);
}

// A 3-D bar chart of one low row, so that the upper part of the back wall stays bare; records the
// colour of the brush each wall stripe is filled with.
class CWallChart : public CMeasuredChart
{
public:
    CWallChart()
    {
        charttest::ShowPlotOnly(*this, CZUVIRect(0., 0., kWidth, kHeight));
        SetChartType(21, CZUVIChartSeries::TypeSimple, FALSE);
        CZUVIChartSeries* pSeries = CreateSeries(21, CZUVIChartSeries::TypeSimple);
        AddSeries(pSeries);
        for (const double value : {1., 2., 1.5})
            pSeries->AddDataPoint(value);
        GetChartAxis(0)->SetFixedDisplayRange(0., 10., 2.);
        GetDiagram3D()->SetRotation(30., 20., .2);
        GetDiagram3D()->SetDepthRatio(.6);
    }
    void OnFillAxisStrip3D(CZUVIGraphicsManager* pGM, CZUVIGeometry& geometry, CZUVIBrush& brush, double value) override
    {
        m_stripeColours.push_back(brush.GetColor());
        CZUVIChartVisualObject::OnFillAxisStrip3D(pGM, geometry, brush, value);
    }
    std::vector<COLORREF> m_stripeColours;
};

// With a reference value every error bar starts at the reference radius on its own point's spoke,
// not where the first point's bar starts.
TEST(ChartDetails, PolarErrorBarsStartOnTheirOwnSpokes)
{
    CMeasuredChart chart;
    charttest::ShowPlotOnly(chart, CZUVIRect(0., 0., 300., 300.));
    chart.SetChartType(16, 1, FALSE);
    auto* pSeries = DYNAMIC_DOWNCAST(CZUVIChartPolarSeries, chart.CreateSeries(16, 1));
    ASSERT_NE(nullptr, pSeries);
    chart.AddSeries(pSeries);
    pSeries->AddDataPoint(4., 30.);
    pSeries->AddDataPoint(6., 160.);
    pSeries->AddDataPoint(2., 250.);
    auto* pBars = new CZUVIChartErrorBarsSeries(&chart);
    for (int i = 0; i < 3; ++i)
        pBars->AddDataPoint(
            new CZUVIChartDataPoint(CString(), CZUVIChartValue(3.), CZUVIChartValue(), CZUVIChartValue(7.)));
    pSeries->AttachErrorBars(pBars);
    pBars->m_referencePoint.SetValue(0, CZUVIChartValue(5.));
    TestDib dib(300, 300);
    Render(chart, dib, CZUVIGraphicsManager::kGDI);

    const auto& radius = *DYNAMIC_DOWNCAST(CZUVIChartAxisPolarY, chart.GetChartAxis(6));
    const CZUVIPoint centre = radius.GetCentre();
    const double reference = radius.GetRadiusOf(5.);
    ASSERT_GT(reference, 20.);
    for (int i = 0; i < 3; ++i)
    {
        SCOPED_TRACE(i);
        const CZUVIPoint origin = pSeries->GetDataPointErrorBarsOrigin(i);
        const CZUVIPoint point = pSeries->GetDataPointScreenPoint(i, 0);
        const double ox = origin.x - centre.x, oy = origin.y - centre.y;
        const double px = point.x - centre.x, py = point.y - centre.y;
        EXPECT_NEAR(reference, std::hypot(ox, oy), 1e-6);
        EXPECT_NEAR(0., (ox * py - oy * px) / std::hypot(px, py), 1e-6) << "on the point's spoke";
        EXPECT_GT(ox * px + oy * py, 0.) << "on the point's side of the centre";
    }

    pBars->m_referencePoint.SetValue(0, CZUVIChartValue());
    Render(chart, dib, CZUVIGraphicsManager::kGDI);
    EXPECT_EQ(pSeries->GetDataPointScreenPoint(1, 0), pSeries->GetDataPointErrorBarsOrigin(1)) << "no reference";
}

// The wall at the axis takes the second interlace brush, the wall across from it the first; an
// empty second brush leaves the first wall to the theme rather than to the first brush.
TEST(ChartDetails, EachWallStripesWithItsOwnInterlaceBrush)
{
    constexpr COLORREF kFirst = RGB(230, 40, 160);
    constexpr COLORREF kSecond = RGB(40, 160, 230);
    CWallChart chart;
    CZUVIChartAxis& y = *chart.GetChartAxis(0);
    y.m_bInterlace = TRUE;
    y.m_brInterlace = CZUVIBrush(CZUVIColor(kFirst));
    y.m_brInterlace2 = CZUVIBrush(CZUVIColor(kSecond));
    TestDib dib(kWidth, kHeight);
    Render(chart, dib);
    CZUVIEngine3D* pEngine = chart.GetDiagram3D()->GetEngine();
    std::unique_ptr<CZUVIGraphicsManager> pGM(CZUVIGraphicsManager::CreateInstance(CZUVIGraphicsManager::kGDI));
    pEngine->BeginDraw(pGM.get());
    const COLORREF themeSecond = chart.GetThemeSet().GetColors().InterlaceFillAlt.GetColor();
    ASSERT_NE(kFirst, themeSecond);
    const struct
    {
        BOOL firstWall, secondBrushSet;
        COLORREF expected;
    } cases[] = {{TRUE, TRUE, kSecond}, {FALSE, TRUE, kFirst}, {TRUE, FALSE, themeSecond}, {FALSE, FALSE, kFirst}};
    for (const auto& test : cases)
    {
        SCOPED_TRACE(testing::Message() << test.firstWall << test.secondBrushSet);
        y.m_brInterlace2 = test.secondBrushSet ? CZUVIBrush(CZUVIColor(kSecond)) : CZUVIBrush();
        chart.m_stripeColours.clear();
        y.OnFillWallInterlace(pEngine, test.firstWall);
        ASSERT_EQ(3u, chart.m_stripeColours.size()) << "intervals 0, 2 and 4 of 0..10 by 2";
        for (const COLORREF colour : chart.m_stripeColours)
            EXPECT_EQ(test.expected, colour);
    }
    pEngine->EndDraw(CZUVIRect(), pGM.get());
}

// A wall whose bits the flags clear is not drawn; the others still are.
TEST(ChartDetails, WallFlagsHideTheirWalls)
{
    CWallChart chart;
    CZUVIChartDiagram3D& view = *chart.GetDiagram3D();
    const double depth = view.GetDepthRatio();
    CZUVIChartThemeColors& theme = chart.GetThemeSet().GetColors();
    TestDib dib(kWidth, kHeight);
    Render(chart, dib);
    const CZUVIPoint backWall = view.ProjectPoint(CZUVIPoint(0., .95, depth * .99));
    const CZUVIPoint floor = view.ProjectPoint(CZUVIPoint(.9, -1., -depth * .9));
    ASSERT_TRUE(charttest::NearColour(charttest::PixelAt(dib, backWall), theme.Wall2Fill.GetColor(), 24));
    const COLORREF floorShown = charttest::PixelAt(dib, floor);
    ASSERT_NE(RGB(255, 255, 255), floorShown);

    view.SetWallFlags(CZUVIChartDiagram3D::WallSideFill | CZUVIChartDiagram3D::WallSideOutline |
                      CZUVIChartDiagram3D::WallFloorFill | CZUVIChartDiagram3D::WallFloorOutline);
    Render(chart, dib);
    EXPECT_EQ(RGB(255, 255, 255), charttest::PixelAt(dib, backWall)) << "the back wall is gone";
    EXPECT_EQ(floorShown, charttest::PixelAt(dib, floor)) << "the floor stays";
}

// The box series' range follows its chart type, and its labels stand above the box in a plain
// chart.
TEST(ChartDetails, BoxPlotDefaultsFollowTheChartType)
{
    for (const auto& [chartType, position] :
         {std::pair{CZUVIChartSeries::TypeSimple, 4}, std::pair{CZUVIChartSeries::TypeStacked, 3}})
    {
        SCOPED_TRACE(chartType);
        CMeasuredChart chart;
        chart.SetChartType(27, chartType, FALSE);
        CZUVIChartBoxPlotSeries boxes(&chart);
        EXPECT_EQ(chartType, boxes.GetChartType());
        EXPECT_TRUE(boxes.m_bGroupedRange);
        EXPECT_EQ(position, boxes.m_format.m_dataLabel.m_options.m_nPosition);
    }
}

// Error bars keep the line renderer, though their category is the bubble chart's.
TEST(ChartDetails, ErrorBarsUseTheLineRenderer)
{
    CMeasuredChart chart;
    chart.SetChartType(13, CZUVIChartSeries::TypeSimple, FALSE);
    CZUVIChartErrorBarsSeries bars(&chart);
    ASSERT_NE(nullptr, bars.GetChartImpl());
    EXPECT_EQ(RUNTIME_CLASS(CZUVILineChartImpl), bars.GetChartImpl()->GetRuntimeClass());
}

// A drag with no movement along the axis leaves its offsets alone, across a vertical and a
// horizontal boundary alike; movement along it is taken.
TEST(ChartDetails, SplitBoundaryMovesOnlyAlongItsAxis)
{
    CMeasuredChart chart;
    CZUVIChartAxis& y = *chart.GetChartAxis(0);
    CZUVIChartAxis& x = *chart.GetChartAxis(2);
    charttest::PlaceVertical(y);
    charttest::PlaceHorizontal(x, 100., 400.);
    const CZUVIRect plot(50., 100., 400., 400.);
    const struct
    {
        CZUVIChartAxis* pAxis;
        CZUVIPoint delta;
        BOOL endSide, applied;
    } cases[] = {
        {&y, CZUVIPoint(40., 0.), TRUE, FALSE}, {&y, CZUVIPoint(-40., 0.), FALSE, FALSE},
        {&x, CZUVIPoint(0., 40.), TRUE, FALSE}, {&x, CZUVIPoint(0., -40.), FALSE, FALSE},
        {&y, CZUVIPoint(0., 30.), TRUE, TRUE},  {&x, CZUVIPoint(30., 0.), FALSE, TRUE},
    };
    for (const auto& test : cases)
    {
        SCOPED_TRACE(testing::Message() << test.delta.x << ", " << test.delta.y << (test.endSide ? " end" : " start"));
        const double start = test.pAxis->GetStartOffset(), end = test.pAxis->GetEndOffset();
        EXPECT_TRUE(test.pAxis->CanResize(test.delta, test.endSide));
        EXPECT_EQ(test.applied, test.pAxis->ApplyResizeDelta(test.delta, test.endSide, plot));
        EXPECT_EQ(test.applied, test.pAxis->GetStartOffset() != start || test.pAxis->GetEndOffset() != end);
    }
}
}  // namespace chartdetailstest
