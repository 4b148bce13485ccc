// The 3-D view's zoom and scroll offset: zooming to a selection, panning, the wheel and gestures in
// 3-D; hits on the solid or surface nearest to the viewer; pies turned and tilted by a real drag.
#include "tests/uilib/chart/ChartTestSupport.h"
#include "tests/uilib/controls/EditsTestSupport.h"
#include "tests/uilib/drawing/TestDib.h"

#include "uilib/chart/engine3d/ZUVIChartDiagram3D.h"
#include "uilib/chart/series/ZUVIChartSeriesKinds.h"
#include "uilib/chart/series/ZUVIChartSurfaceSeries.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/graphics/managers/ZUVIGraphicsManager.h"
#include "uilib/visual/hosts/ZUVIVisualCtrl.h"

#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

namespace
{
using charttest::CMeasuredChart;

constexpr int kViewWidth = 360;
constexpr int kViewHeight = 300;

// A chart of the category with one series per row of values, turned by 30 and tilted by 20 degrees.
class CView3DChart : public CMeasuredChart
{
public:
    CView3DChart(int category, std::initializer_list<std::initializer_list<double>> rows)
    {
        charttest::ShowPlotOnly(*this, CZUVIRect(0., 0., kViewWidth, kViewHeight));
        SetChartType(category, CZUVIChartSeries::TypeSimple, FALSE);
        for (const auto& row : rows)
        {
            CZUVIChartSeries* pSeries = CreateSeries(category, CZUVIChartSeries::TypeSimple);
            AddSeries(pSeries);
            for (const double value : row)
                pSeries->AddDataPoint(value);
        }
        GetDiagram3D()->SetRotation(30., 20., .2);
        GetDiagram3D()->SetDepthRatio(.6);
    }
};

void DrawView(CZUVIChartVisualObject& chart, TestDib& dib)
{
    ASSERT_TRUE(charttest::DrawInto(chart, dib, CZUVIGraphicsManager::kGdiPlus, 0xFFFFFF));
}

COLORREF ViewPixelAt(TestDib& dib, int x, int y)
{
    const DWORD pixel = dib.Pixel(x, y);
    return RGB((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
}

CZUVIPoint ViewDiagramCentre(const CZUVIChartDiagram3D& view)
{
    const CZUVIRect& rect = view.GetDiagramRect();
    return CZUVIPoint((rect.left + rect.right) / 2., (rect.top + rect.bottom) / 2.);
}

void ExpectViewPointNear(const CZUVIPoint& expected, const CZUVIPoint& actual, double tolerance)
{
    EXPECT_NEAR(expected.x, actual.x, tolerance);
    EXPECT_NEAR(expected.y, actual.y, tolerance);
}

// Every face of the series' solids in one colour, their edges black.
void PaintViewSolid(CZUVIChartSeries& series, COLORREF color)
{
    ZUVIChartFormatArea& element = series.m_format.m_element;
    for (CZUVIBrush* pBrush :
         {&element.m_brFill, &element.m_brFillLight, &element.m_brFillDark, &element.m_brFillDarker})
        *pBrush = CZUVIBrush(CZUVIColor(color));
    element.m_outline.m_brLine = CZUVIBrush(CZUVIColor(RGB(0, 0, 0)));
}

// The colour of the pixel when its four neighbours share it, else white: edges are left out.
COLORREF ViewInnerPixel(TestDib& dib, int x, int y)
{
    const COLORREF color = ViewPixelAt(dib, x, y);
    const bool inner = ViewPixelAt(dib, x - 1, y) == color && ViewPixelAt(dib, x + 1, y) == color &&
                       ViewPixelAt(dib, x, y - 1) == color && ViewPixelAt(dib, x, y + 1) == color;
    return inner ? color : RGB(255, 255, 255);
}

// A chart shown in a front window, driven by real mouse input; the control owns the chart.
class CViewHost
{
public:
    // The manager kind is the window's drawing back-end.
    CViewHost(CZUVIChartVisualObject* pChart, int managerKind)
    {
        for (int attempt = 0; attempt < 50 && !m_bCreated; ++attempt)
        {
            m_bCreated =
                editstest::CreateFrontPopup(m_owner, L"ZUVIChart3DViewHost", L"Chart", CRect(100, 100, 500, 400));
            if (!m_bCreated)
                ::Sleep(100);
        }
        if (!m_bCreated || !m_ctrl.CreateCustomControl(CRect(0, 0, 400, 300), &m_owner, 1))
        {
            m_bCreated = FALSE;
            delete pChart;
            return;
        }
        m_ctrl.RecreateGraphicsManager(managerKind);
        m_ctrl.SetVisual(pChart);
        m_ctrl.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        editstest::PumpFor(40);
    }
    ~CViewHost()
    {
        if (m_ctrl.GetSafeHwnd() != nullptr)
            m_ctrl.DestroyWindow();
        if (m_owner.GetSafeHwnd() != nullptr)
            m_owner.DestroyWindow();
        editstest::PumpFor(20);
    }
    BOOL IsCreated() const { return m_bCreated; }
    CPoint OnScreen(const CZUVIPoint& pt)
    {
        CPoint screen(int(std::lround(pt.x)), int(std::lround(pt.y)));
        m_ctrl.ClientToScreen(&screen);
        return screen;
    }
    // Presses at the first point, moves through the path in four steps and releases at its end.
    void Drag(const CZUVIPoint& from, const CZUVIPoint& to, const std::function<void()>& whileHeld = {})
    {
        const CPoint start = OnScreen(from), end = OnScreen(to);
        editstest::Press(start);
        for (int step = 1; step <= 4; ++step)
            editstest::MoveMouse(
                CPoint(start.x + (end.x - start.x) * step / 4, start.y + (end.y - start.y) * step / 4));
        if (whileHeld)
            whileHeld();
        editstest::Release(end);
        editstest::PumpFor(40);
    }

private:
    CWnd m_owner;
    CZUVIVisualCtrl m_ctrl;
    BOOL m_bCreated = FALSE;
};

TEST(Chart3DView, ZoomAndScrollOffsetMoveEveryProjectedPoint)
{
    CView3DChart chart(21, {{4., 7., 5.}});
    TestDib dib(kViewWidth, kViewHeight);
    DrawView(chart, dib);
    CZUVIChartDiagram3D& view = *chart.GetDiagram3D();
    const struct
    {
        double asked, stored;
    } zooms[] = {{20., 10.}, {.01, .1}, {2.5, 2.5}, {std::nan(""), 2.5}, {1., 1.}};
    for (const auto& zoom : zooms)
    {
        view.SetZoom(zoom.asked);
        EXPECT_DOUBLE_EQ(zoom.stored, view.GetZoom()) << zoom.asked;
    }

    const CZUVIPoint model(.5, .3, -.2);
    const CZUVIPoint centre = ViewDiagramCentre(view);
    const CZUVIPoint plain = view.ProjectPoint(model);
    const auto expectRoundTrip = [&]
    {
        const CZUVIPoint rotated = view.RotatePoint(model), back = view.FromScreen(view.ProjectPoint(model));
        ExpectViewPointNear(rotated, back, 1e-9);
        EXPECT_NEAR(rotated.z, back.z, 1e-9);
    };
    expectRoundTrip();
    // Zoom scales about the diagram's centre, set at once without a new layout.
    view.SetZoom(2.);
    const CZUVIPoint zoomed = view.ProjectPoint(model);
    ExpectViewPointNear(CZUVIPoint(centre.x + 2. * (plain.x - centre.x), centre.y + 2. * (plain.y - centre.y)), zoomed,
                        1e-9);
    view.SetScrollOffset(CZUVIPoint(15., -7.));
    ExpectViewPointNear(CZUVIPoint(zoomed.x + 15., zoomed.y - 7.), view.ProjectPoint(model), 1e-9);
    expectRoundTrip();

    // Unzooming a 3-D chart takes back both, whether zooming is enabled or not.
    EXPECT_TRUE(chart.UnZoom(FALSE));
    EXPECT_DOUBLE_EQ(1., view.GetZoom());
    EXPECT_EQ(CZUVIPoint(), view.GetScrollOffset());
    ExpectViewPointNear(plain, view.ProjectPoint(model), 1e-9);

    // X along the horizontal edges puts the X axis (2) on edge 7 at a turn of 30 degrees; the other
    // choice swaps X and Y at once.
    EXPECT_EQ(0, view.GetEdge(5).axisKey);
    EXPECT_EQ(2, view.GetEdge(7).axisKey);
    view.SetXAxisHorizontal(FALSE);
    EXPECT_EQ(2, view.GetEdge(5).axisKey);
    EXPECT_EQ(0, view.GetEdge(7).axisKey);
}

TEST(Chart3DView, ZoomToSelectionBringsTheSelectedPlaceToTheCentre)
{
    const struct
    {
        BOOL zoomOut;
        double zoom;
    } cases[] = {{FALSE, 2.}, {TRUE, .5}};
    for (const auto& test : cases)
    {
        SCOPED_TRACE(test.zoomOut);
        CView3DChart chart(21, {{4., 7., 5.}});
        chart.m_bZoomEnabled = TRUE;
        TestDib dib(kViewWidth, kViewHeight);
        DrawView(chart, dib);
        CZUVIChartDiagram3D& view = *chart.GetDiagram3D();
        const CZUVIPoint model(.6, .5, 0.);
        const CZUVIPoint selected = view.ProjectPoint(model);
        chart.BeginZoomSelection(CZUVIPoint(selected.x - 20., selected.y - 15.));
        chart.EndZoomSelection(CZUVIPoint(selected.x + 20., selected.y + 15.));
        chart.ZoomToSelection(test.zoomOut);
        EXPECT_DOUBLE_EQ(test.zoom, view.GetZoom());
        ExpectViewPointNear(ViewDiagramCentre(view), view.ProjectPoint(model), 1e-6);
    }
}

TEST(Chart3DView, PanWheelAndGesturesScrollTheDiagram)
{
    auto* pChart = new CView3DChart(21, {{4., 7., 5.}});
    pChart->m_bPanEnabled = pChart->m_bScrollEnabled = TRUE;
    pChart->m_mouseConfig.panButton = 0;
    pChart->m_mouseConfig.panKey = 0;
    pChart->m_mouseConfig.wheelMode = ZUVIChartMouseConfig::WheelScrolls;
    CViewHost host(pChart, CZUVIGraphicsManager::kGdiPlus);
    ASSERT_TRUE(host.IsCreated());
    CZUVIChartDiagram3D& view = *pChart->GetDiagram3D();
    const CZUVIPoint model(0., 0., 0.);
    const CZUVIPoint before = view.ProjectPoint(model);

    // The content follows a real left-button drag.
    host.Drag(CZUVIPoint(200., 150.), CZUVIPoint(232., 170.));
    EXPECT_EQ(CZUVIPoint(32., 20.), view.GetScrollOffset());
    ExpectViewPointNear(CZUVIPoint(before.x + 32., before.y + 20.), view.ProjectPoint(model), 1e-9);
    EXPECT_DOUBLE_EQ(30., view.GetXRotation()) << "a pan does not turn the view";

    // Two wheel notches back move it 20 pixels to the left.
    EXPECT_TRUE(pChart->OnMouseWheel(CZUVIPoint(200., 150.), -240));
    EXPECT_EQ(CZUVIPoint(12., 20.), view.GetScrollOffset());

    // A finger moves it as far as it went; a pan that moves nothing is over-pan.
    CZUVISize overPan(99., 99.);
    EXPECT_TRUE(pChart->OnGesturePan(CZUVIPoint(100., 100.), CZUVIPoint(90., 130.), overPan));
    EXPECT_EQ(CZUVIPoint(2., 50.), view.GetScrollOffset());
    EXPECT_EQ(CZUVISize(99., 99.), overPan);
    EXPECT_TRUE(pChart->OnGesturePan(CZUVIPoint(100., 100.), CZUVIPoint(100., 100.), overPan));
    EXPECT_EQ(0., overPan.cx);
    EXPECT_EQ(CZUVIPoint(2., 50.), view.GetScrollOffset());
}

// Two rows of bars, one partly behind the other, standing and lying: wherever the picture shows a
// bar, the hit names that bar's series and its own point.
TEST(Chart3DHits, ThePointerHitsTheSolidInFront)
{
    for (const int category : {21, 22})
    {
        SCOPED_TRACE(category);
        CView3DChart chart(category, {{6., 3., 8.}, {9., 9., 9.}});
        chart.GetDiagram3D()->m_nSeriesDepthMode = 2;
        constexpr COLORREF colors[2] = {RGB(200, 30, 30), RGB(30, 30, 200)};
        PaintViewSolid(*chart.GetSeries(0), colors[0]);
        PaintViewSolid(*chart.GetSeries(1), colors[1]);
        TestDib dib(kViewWidth, kViewHeight);
        DrawView(chart, dib);
        int checked[2] = {}, wrong = 0;
        std::string firstWrong;
        for (int y = 1; y < kViewHeight - 1; y += 3)
        {
            for (int x = 1; x < kViewWidth - 1; x += 3)
            {
                const COLORREF shown = ViewInnerPixel(dib, x, y);
                const int series = shown == colors[0] ? 0 : shown == colors[1] ? 1 : -1;
                if (series < 0)
                    continue;
                ++checked[series];
                const CZUVIPoint at(x + .5, y + .5);
                ZUVIChartHitInfo hit;
                ASSERT_TRUE(chart.HitTestWithFlags(at, &hit, ZUVIChartHitInfo::HitDataPoint));
                if (hit.m_nHitType == ZUVIChartHitInfo::HitDataPoint && hit.m_nIndex1 == series && hit.m_nIndex2 >= 0 &&
                    charttest::ShapeCovers(*chart.GetSeries(series)->GetDataPointShape3D(hit.m_nIndex2), at))
                    continue;
                if (wrong++ == 0)
                {
                    char text[96];
                    std::snprintf(text, sizeof text, "(%d, %d) shows series %d, hit %x series %d point %d", x, y,
                                  series, hit.m_nHitType, hit.m_nIndex1, hit.m_nIndex2);
                    firstWrong = text;
                }
            }
        }
        EXPECT_GT(checked[0], 100);
        EXPECT_GT(checked[1], 100);
        EXPECT_EQ(0, wrong) << firstWrong;
    }
}

// Two flat surfaces seen from high above: where both lie under the pointer, the upper one is hit.
TEST(Chart3DHits, OfSurfacesOverEachOtherTheNearerIsHit)
{
    CView3DChart chart(25, {});
    chart.GetDiagram3D()->SetRotation(30., 70., .2);
    for (const double height : {5., 1.})
    {
        auto* pSurface = static_cast<CZUVIChartSurfaceSeries*>(chart.CreateSeries(25, CZUVIChartSeries::TypeSimple));
        chart.AddSeries(pSurface);
        for (int row = 0; row < 3; ++row)
            for (int column = 0; column < 3; ++column)
                pSurface->AddSurfacePoint(height, column, row);
    }
    TestDib dib(kViewWidth, kViewHeight);
    DrawView(chart, dib);
    int both = 0;
    for (int y = 0; y < kViewHeight; y += 4)
    {
        for (int x = 0; x < kViewWidth; x += 4)
        {
            const CZUVIPoint pt(x, y);
            ZUVIChartHitInfo upper, lower, hit;
            if (!chart.GetSeries(0)->HitTest(pt, upper) || !chart.GetSeries(1)->HitTest(pt, lower))
                continue;
            ++both;
            ASSERT_TRUE(chart.HitTestWithFlags(pt, &hit, ZUVIChartHitInfo::HitDataPoint));
            EXPECT_EQ(0, hit.m_nIndex1) << x << ", " << y;
            EXPECT_EQ(upper.m_nIndex2, hit.m_nIndex2);
        }
    }
    EXPECT_GT(both, 20);
}

// Two pies side by side in a window; the view may rotate by dragging. A drag on the right pie turns
// it by the angle swept around its centre and tilts it by the vertical move, leaves the left pie
// and the view alone, and shows the hand cursor while the button is held.
TEST(ChartPieDrag, ARealDragTurnsAndTiltsThePieUnderIt)
{
    auto* pChart = new CMeasuredChart;
    charttest::ShowPlotOnly(*pChart, CZUVIRect(0., 0., 400., 300.));
    pChart->SetChartType(2, CZUVIChartSeries::TypeSimple, FALSE);
    CZUVIChartPieSeries* pies[2] = {};
    for (CZUVIChartPieSeries*& pPie : pies)
    {
        pPie = static_cast<CZUVIChartPieSeries*>(pChart->CreateSeries(2, CZUVIChartSeries::TypeSimple));
        pChart->AddSeries(pPie);
        for (const double value : {1., 2., 3.})
            pPie->AddDataPoint(value);
    }
    CZUVIChartDiagram3D& view = *pChart->GetDiagram3D();
    view.m_nRotationFlags =
        CZUVIChartDiagram3D::RotateHorizontal | CZUVIChartDiagram3D::RotateVertical | CZUVIChartDiagram3D::RotateCursor;
    CViewHost host(pChart, CZUVIGraphicsManager::kGDI);
    ASSERT_TRUE(host.IsCreated());
    ASSERT_FALSE(pChart->IsDirty());
    CZUVIChartPieSeries& right = *pies[1];
    const CZUVIPoint centre = right.GetDataPointScreenPoint(0, CZUVIChartPieSeries::PieCentre);
    const double radius = right.GetDataPointScreenPoint(0, CZUVIChartPieSeries::SliceRadii).x;
    ASSERT_GT(radius, 40.);
    const double xRotation = view.GetXRotation(), yRotation = view.GetYRotation();

    // From twelve o'clock to three o'clock, half way out.
    const CPoint from = host.OnScreen(CZUVIPoint(centre.x, centre.y - radius / 2.));
    const CPoint to = host.OnScreen(CZUVIPoint(centre.x + radius / 2., centre.y));
    BOOL handWhileHeld = FALSE;
    host.Drag(CZUVIPoint(centre.x, centre.y - radius / 2.), CZUVIPoint(centre.x + radius / 2., centre.y),
              [&] { handWhileHeld = pChart->OnSetCursor(centre) && ::GetCursor() == ZUVIGlobalData.LoadHandCursor(); });

    // Each step turns by whole degrees only.
    EXPECT_GE(right.m_nStartAngle, 86);
    EXPECT_LE(right.m_nStartAngle, 90);
    EXPECT_NEAR(45. + (to.y - from.y) * .2, right.GetTilt(), 1e-9);
    EXPECT_EQ(0, pies[0]->m_nStartAngle);
    EXPECT_DOUBLE_EQ(45., pies[0]->GetTilt());
    EXPECT_DOUBLE_EQ(xRotation, view.GetXRotation());
    EXPECT_DOUBLE_EQ(yRotation, view.GetYRotation());
    EXPECT_TRUE(handWhileHeld);
    EXPECT_FALSE(view.IsMouseRotating());
    EXPECT_FALSE(pChart->OnSetCursor(centre)) << "released, the chart sets no cursor";
}
}  // namespace
