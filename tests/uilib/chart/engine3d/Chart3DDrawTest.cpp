// 3-D charts drawn: the solids of bar, line and area points, the order of their sides, the walls,
// the begin and end of a 3-D pass, both engines' pictures, and the view turned by a real drag.
#include "tests/uilib/chart/ChartTestSupport.h"
#include "tests/uilib/controls/EditsTestSupport.h"
#include "tests/uilib/drawing/TestDib.h"

#include "uilib/chart/engine3d/ZUVIChart3DImpl.h"
#include "uilib/chart/engine3d/ZUVIChartDiagram3D.h"
#include "uilib/chart/series/ZUVIChartSeriesKinds.h"
#include "uilib/chart/engine3d/ZUVIChartShape3D.h"
#include "uilib/chart/engine3d/ZUVIEngine3D.h"
#include "uilib/chart/engine3d/ZUVISideGradient.h"
#include "uilib/chart/engine3d/ZUVISideSweep.h"
#include "uilib/graphics/managers/ZUVIGraphicsManager.h"
#include "uilib/graphics/managers/ZUVIGraphicsManagerGdiPlus.h"
#include "uilib/visual/hosts/ZUVIVisualCtrl.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

using charttest::CMeasuredChart;

namespace
{
constexpr int kView3DWidth = 360;
constexpr int kView3DHeight = 300;
constexpr COLORREF kFrontColour = RGB(200, 30, 30);
constexpr COLORREF kLightColour = RGB(30, 200, 30);
constexpr COLORREF kDarkColour = RGB(30, 30, 200);
constexpr COLORREF kDarkerColour = RGB(200, 200, 30);
constexpr COLORREF kLineColour = RGB(20, 20, 20);

CZUVIBrush SolidBrush3D(COLORREF color)
{
    return CZUVIBrush(CZUVIColor(color));
}

// Every face of the series' solids in a colour of its own.
void PaintFaces(CZUVIChartSeries& series, COLORREF front)
{
    ZUVIChartFormatArea& element = series.m_format.m_element;
    element.m_brFill = SolidBrush3D(front);
    element.m_brFillLight = SolidBrush3D(kLightColour);
    element.m_brFillDark = SolidBrush3D(kDarkColour);
    element.m_brFillDarker = SolidBrush3D(kDarkerColour);
    element.m_outline.m_brLine = SolidBrush3D(kLineColour);
}

// A chart of the category with one series per row of values, turned by the angles.
class C3DChart : public CMeasuredChart
{
public:
    C3DChart(int category, std::initializer_list<std::initializer_list<double>> rows, double xRotation = 30.,
             double yRotation = 20., int chartType = CZUVIChartSeries::TypeSimple)
    {
        charttest::ShowPlotOnly(*this, CZUVIRect(0., 0., kView3DWidth, kView3DHeight));
        SetChartType(category, chartType, FALSE);
        for (const auto& row : rows)
        {
            CZUVIChartSeries* pSeries = CreateSeries(category, chartType);
            AddSeries(pSeries);
            for (const double value : row)
                pSeries->AddDataPoint(value);
        }
        GetDiagram3D()->SetRotation(xRotation, yRotation, .2);
        GetDiagram3D()->SetDepthRatio(.6);
    }

    void OnAfterBegin3DDraw(CZUVIGraphicsManager* pGM) override
    {
        m_events.push_back(GetDiagram3D()->GetEngine()->GetGraphicsManager() == pGM ? 'B' : 'b');
    }
    void OnBeforeEnd3DDraw(CZUVIGraphicsManager* pGM, LPARAM) override
    {
        m_events.push_back(GetDiagram3D()->GetEngine()->GetGraphicsManager() == pGM ? 'E' : 'e');
    }

    std::vector<char> m_events;
};

void Render3D(CZUVIChartVisualObject& chart, TestDib& dib)
{
    std::unique_ptr<CZUVIGraphicsManager> pGM(
        CZUVIGraphicsManager::CreateInstance(CZUVIGraphicsManager::kGdiPlus, FALSE));
    dib.Fill(0xFFFFFF);
    pGM->BindDC(CDC::FromHandle(dib.Dc()), CRect(0, 0, dib.Width(), dib.Height()));
    ASSERT_TRUE(pGM->BeginDraw());
    chart.OnDraw(pGM.get(), chart.GetRect(), 1);
    pGM->EndDraw();
    pGM->BindDCEx(nullptr, FALSE);
}

CZUVIPoint SideCentre(const CZUVIChartShape3D& shape, int side)
{
    CZUVIPointsArray points;
    shape.GetSidePoints(points, side, CZUVIChartShape3D::PointsScreen);
    CZUVIPoint centre;
    for (int i = 0; i < points.GetSize(); ++i)
        centre.x += points[i].x / points.GetSize(), centre.y += points[i].y / points.GetSize();
    return centre;
}

// The physically upper of the two horizontal faces.
int UpperFace(const CZUVIChartShape3D& shape)
{
    return SideCentre(shape, CZUVIChartSide3D::SideTop).y < SideCentre(shape, CZUVIChartSide3D::SideBottom).y
               ? CZUVIChartSide3D::SideTop
               : CZUVIChartSide3D::SideBottom;
}

TEST(Chart3DDraw, BarsShowTheirFacesInTheirColoursOverTheWalls)
{
    C3DChart chart(21, {{4., 7., 5.}});
    CZUVIChartSeries& series = *chart.GetSeries(0);
    PaintFaces(series, kFrontColour);
    TestDib dib(kView3DWidth, kView3DHeight);
    Render3D(chart, dib);
    for (int i = 0; i < 3; ++i)
    {
        SCOPED_TRACE(i);
        const CZUVIChartShape3D* pBar = series.GetDataPointShape3D(i);
        ASSERT_NE(nullptr, pBar);
        EXPECT_TRUE(pBar->GetSide(CZUVIChartSide3D::SideFront).m_bFrontFacing);
        EXPECT_FALSE(pBar->GetSide(CZUVIChartSide3D::SideBack).m_bFrontFacing);
        EXPECT_EQ(kFrontColour, charttest::PixelAt(dib, SideCentre(*pBar, CZUVIChartSide3D::SideFront)));
        const int upper = UpperFace(*pBar);
        EXPECT_TRUE(pBar->GetSide(upper).m_bFrontFacing) << "seen from above";
        EXPECT_EQ(kLightColour, charttest::PixelAt(dib, SideCentre(*pBar, upper)));
        // Turned 30 degrees, the right face shows.
        EXPECT_EQ(kDarkColour, charttest::PixelAt(dib, SideCentre(*pBar, CZUVIChartSide3D::SideRight)));
        const CZUVIRect rect = series.GetDataPointScreenRect(i);
        EXPECT_EQ(CZUVIBaseChartImpl::Normalized(pBar->GetSide(CZUVIChartSide3D::SideFront).m_rectScreen), rect);
    }
    EXPECT_GT(series.GetDataPointShape3D(1)->GetSide(CZUVIChartSide3D::SideFront).m_rectScreen.Height(),
              series.GetDataPointShape3D(0)->GetSide(CZUVIChartSide3D::SideFront).m_rectScreen.Height())
        << "7 stands higher than 4";

    // The back wall's inside, above the bars, and the floor in front of them, in the theme's
    // wall colours; the corner beyond the box stays the chart's background.
    CZUVIChartDiagram3D& view = *chart.GetDiagram3D();
    const double depth = view.GetDepthRatio();
    CZUVIChartThemeColors& theme = chart.GetThemeSet().GetColors();
    const COLORREF backWall = charttest::PixelAt(dib, view.ProjectPoint(CZUVIPoint(0., .95, depth * .99)));
    EXPECT_TRUE(charttest::NearColour(backWall, theme.Wall2Fill.GetColor(), 24)) << std::hex << backWall;
    // The floor's upper face takes its face's brush.
    const CZUVIChartShape3DWall& floorWall = view.GetWall(CZUVIChartShape3DWall::WallFloor);
    CZUVIBrush* pFloorFill = nullptr;
    CZUVIBrush* pFloorLine = nullptr;
    double floorWidth = 0.;
    ASSERT_TRUE(floorWall.GetSideBrushes(UpperFace(floorWall), pFloorFill, pFloorLine, floorWidth));
    const COLORREF floor = charttest::PixelAt(dib, view.ProjectPoint(CZUVIPoint(.9, -1., -depth * .9)));
    EXPECT_TRUE(charttest::NearColour(floor, pFloorFill->GetColor(), 24)) << std::hex << floor;
    EXPECT_EQ(RGB(255, 255, 255), charttest::PixelAt(dib, CZUVIPoint(2., 2.)));

    // With the wall mask cleared the back wall leaves the background.
    view.m_nWallMask = 0;
    Render3D(chart, dib);
    EXPECT_EQ(RGB(255, 255, 255), charttest::PixelAt(dib, view.ProjectPoint(CZUVIPoint(0., .95, depth * .99))));
}

TEST(Chart3DDraw, NearerRowCoversTheFartherOne)
{
    // Two rows of equal bars: where the nearer bar's face lies over the farther one on the
    // screen, the nearer shows, from every side of the view.
    const COLORREF colours[2] = {kFrontColour, RGB(240, 140, 0)};
    for (const double turn : {30., 150., 210., 330.})
    {
        SCOPED_TRACE(turn);
        C3DChart chart(22, {{8., 8.}, {8., 8.}}, turn, 25.);
        chart.GetDiagram3D()->SetDepthRatio(.2);
        PaintFaces(*chart.GetSeries(0), colours[0]);
        PaintFaces(*chart.GetSeries(1), colours[1]);
        TestDib dib(kView3DWidth, kView3DHeight);
        Render3D(chart, dib);
        const CZUVIChartShape3D* pBars[2] = {chart.GetSeries(0)->GetDataPointShape3D(0),
                                             chart.GetSeries(1)->GetDataPointShape3D(0)};
        ASSERT_TRUE(pBars[0] != nullptr && pBars[1] != nullptr);
        const int nearer = pBars[0]->m_dblMinDepth < pBars[1]->m_dblMinDepth ? 0 : 1;
        EXPECT_EQ(turn < 90. || turn > 270. ? 0 : 1, nearer) << "the first row is in front when seen from the front";
        const int shown = turn < 90. || turn > 270. ? CZUVIChartSide3D::SideFront : CZUVIChartSide3D::SideBack;
        const CZUVIPoint centre = SideCentre(*pBars[nearer], shown);
        ASSERT_TRUE(charttest::ShapeCovers(*pBars[1 - nearer], centre)) << "the farther bar lies under that point too";
        EXPECT_EQ(colours[nearer], charttest::PixelAt(dib, centre));
    }
}

// Lying bars: the X axis stands on an upright edge of the box, the value axis runs along its floor,
// and each bar reaches from the value axis' origin to its value at the height of its category.
TEST(Chart3DShapes, HorizontalBarsLieAlongTheValueAxisBesideAnUprightXAxis)
{
    C3DChart chart(22, {{4., 7., 5.}});
    CZUVIChartSeries& series = *chart.GetSeries(0);
    PaintFaces(series, kFrontColour);
    TestDib dib(kView3DWidth, kView3DHeight);
    Render3D(chart, dib);
    const CZUVIChartAxis& categories = *chart.GetChartAxis(2);
    const CZUVIChartAxis& values = *chart.GetChartAxis(0);
    ASSERT_FALSE(chart.GetDiagram3D()->IsXAxisHorizontal());
    const CZUVIPoint xFrom = categories.GetModelStart(), xTo = categories.GetModelEnd();
    EXPECT_TRUE(xFrom.x == xTo.x && xFrom.z == xTo.z && std::abs(xTo.y - xFrom.y) == 2.) << "X on an upright edge";
    const CZUVIPoint yFrom = values.GetModelStart(), yTo = values.GetModelEnd();
    EXPECT_TRUE(yFrom.y == yTo.y && yFrom.z == yTo.z && std::abs(yTo.x - yFrom.x) == 2.) << "values along the floor";

    const double origin = values.PointFromValue(0.);
    double thickness = 0.;
    for (int i = 0; i < 3; ++i)
    {
        const double value = series.GetDataPointValue(i, 0).GetValue();
        SCOPED_TRACE(value);
        const CZUVIChartShape3D* pBar = series.GetDataPointShape3D(i);
        ASSERT_NE(nullptr, pBar);
        double left = DBL_MAX, right = -DBL_MAX, bottom = DBL_MAX, top = -DBL_MAX;
        for (int k = 0; k < pBar->GetModelPoints().GetSize(); ++k)
        {
            const CZUVIPoint& pt = pBar->GetModelPoints()[k];
            left = std::min(left, pt.x), right = std::max(right, pt.x);
            bottom = std::min(bottom, pt.y), top = std::max(top, pt.y);
        }
        EXPECT_NEAR(origin, left, 1e-9);
        EXPECT_NEAR(values.PointFromValue(value), right, 1e-9);
        EXPECT_NEAR(categories.PointFromValue(i + 1.), (bottom + top) / 2., 1e-9) << "centred on its category";
        EXPECT_GT(right - left, 2. * (top - bottom));
        if (i > 0)
        {
            EXPECT_NEAR(thickness, top - bottom, 1e-9) << "every bar as thick";
        }
        thickness = top - bottom;

        // On the screen the bar's front lies across, in the front colour, its upper face above it.
        const CZUVIRect front = CZUVIBaseChartImpl::Normalized(pBar->GetSide(CZUVIChartSide3D::SideFront).m_rectScreen);
        EXPECT_EQ(front, series.GetDataPointScreenRect(i));
        EXPECT_GT(front.Width(), 2. * front.Height());
        EXPECT_EQ(kFrontColour, charttest::PixelAt(dib, SideCentre(*pBar, CZUVIChartSide3D::SideFront)));
        const int upper = UpperFace(*pBar);
        EXPECT_TRUE(pBar->GetSide(upper).m_bFrontFacing) << "seen from above";
        EXPECT_EQ(kLightColour, charttest::PixelAt(dib, SideCentre(*pBar, upper)));
    }
    const auto frontWidth = [&series](int i)
    { return series.GetDataPointShape3D(i)->GetSide(CZUVIChartSide3D::SideFront).m_rectScreen.Width(); };
    EXPECT_GT(frontWidth(1), frontWidth(2));
    EXPECT_GT(frontWidth(2), frontWidth(0));
}

// A side of a test solid, drawn with fixed brushes, recording what the engine was asked for.
struct DrawRecord
{
    const CZUVIChartShape3D* pShape;
    bool filled;
    bool outlined;
};

class CRecordingEngine : public CZUVIEngine3D
{
public:
    void DrawQuadrangle(const CZUVIPoint& p1, const CZUVIPoint&, const CZUVIPoint&, const CZUVIPoint&, CZUVIBrush& fill,
                        CZUVIBrush& line, double) override
    {
        m_records.push_back({m_pCurrent, !fill.IsEmpty(), !line.IsEmpty()});
        m_corners.push_back(p1);
    }
    const CZUVIChartShape3D* m_pCurrent = nullptr;
    std::vector<DrawRecord> m_records;
    std::vector<CZUVIPoint> m_corners;
};

class CFixedShape : public CZUVIChartShape3DCube
{
public:
    BOOL GetSideBrushes(int, CZUVIBrush*& pFill, CZUVIBrush*& pLine, double& width) const override
    {
        pFill = &m_fill;
        pLine = &m_line;
        width = 1.;
        return TRUE;
    }
    mutable CZUVIBrush m_fill = SolidBrush3D(kFrontColour);
    mutable CZUVIBrush m_line = SolidBrush3D(kLineColour);
};

TEST(Chart3DSides, EachSideDrawsOnceAfterThoseBeneathItAndBackSidesUnfilled)
{
    CZUVIChartDiagram3D view;
    view.AdjustLayout(nullptr, CZUVIRect(0., 0., 200., 200.));
    CFixedShape shapes[3];
    for (int i = 0; i < 3; ++i)
    {
        shapes[i].BuildCubeFromRect(CZUVIRect(-.9 + .6 * i, -.5, -.5 + .6 * i, .5), 0., .1);
        view.ProjectShape(shapes[i]);
    }
    CRecordingEngine engine;
    CZUVIChartSide3D& a = shapes[0].GetSide(CZUVIChartSide3D::SideFront);
    CZUVIChartSide3D& b = shapes[1].GetSide(CZUVIChartSide3D::SideFront);
    CZUVIChartSide3D& c = shapes[2].GetSide(CZUVIChartSide3D::SideFront);
    CZUVIChartSide3D& back = shapes[2].GetSide(CZUVIChartSide3D::SideBack);
    ASSERT_TRUE(a.m_bFrontFacing);
    ASSERT_FALSE(back.m_bFrontFacing);
    // c lies under b, b under a; the back side under c, though no caller lists it.
    a.m_drawBefore = {&b};
    b.m_drawBefore = {&c, &a};
    c.m_drawBefore = {&back};
    a.Draw(&engine, TRUE, TRUE);
    c.Draw(&engine, TRUE, TRUE);
    ASSERT_EQ(4u, engine.m_records.size()) << "each side once";
    EXPECT_FALSE(engine.m_records[0].filled) << "a back side is outlined only";
    EXPECT_TRUE(engine.m_records[0].outlined);
    for (size_t i = 1; i < 4; ++i)
        EXPECT_TRUE(engine.m_records[i].filled && engine.m_records[i].outlined) << i;
    CZUVIPointsArray points;
    const CZUVIChartSide3D* expected[] = {&back, &c, &b, &a};
    for (size_t i = 0; i < 4; ++i)
    {
        expected[i]->m_pOwner->GetSidePoints(points, expected[i]->m_nIndex, CZUVIChartShape3D::PointsScreen);
        EXPECT_EQ(points[0], engine.m_corners[i]) << i;
    }
    EXPECT_TRUE(a.m_drawBefore.empty() && b.m_drawBefore.empty()) << "the lists are spent";

    // A hidden side is never drawn, even facing the viewer; a reset side draws again.
    engine.m_records.clear();
    a.ResetDrawn(FALSE);
    a.m_bHidden = TRUE;
    a.Draw(&engine, TRUE, TRUE);
    EXPECT_TRUE(engine.m_records.empty());
    a.m_bHidden = FALSE;
    a.Draw(&engine, TRUE, TRUE);
    EXPECT_EQ(1u, engine.m_records.size());
}

// Sides lying one behind the other in a long chain draw in order without deep recursion.
TEST(Chart3DSides, LongChainsDrawInOrder)
{
    constexpr int kCount = 200000;
    CFixedShape shape;
    shape.BuildCubeFromRect(CZUVIRect(-.5, -.5, .5, .5), 0., .1);
    std::vector<CZUVIChartSide3D> sides(kCount, CZUVIChartSide3D(&shape, CZUVIChartSide3D::SideFront));
    for (int i = 0; i + 1 < kCount; ++i)
        sides[size_t(i)].m_drawBefore.push_back(&sides[size_t(i) + 1]);
    CRecordingEngine engine;
    sides[0].Draw(&engine, FALSE, TRUE);
    EXPECT_EQ(size_t(kCount), engine.m_records.size());
    for (const CZUVIChartSide3D& side : sides)
        ASSERT_TRUE(side.m_bDrawn);
}

TEST(Chart3DSides, OverlappingSidesAreOrderedByDepthAtTheirCommonPoint)
{
    struct Case
    {
        double farZ;
        BOOL flipped;
        int expectedBefore;  // 0: the far side under the near one, 1: the near under the far, -1 none
    } cases[] = {{.5, FALSE, 0}, {.5, TRUE, 1}, {1e-9, FALSE, -1}};
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.farZ);
        CZUVIChartDiagram3D view;
        view.SetRotation(0., 0., 0.);
        view.AdjustLayout(nullptr, CZUVIRect(0., 0., 200., 200.));
        CFixedShape nearShape, farShape, apart;
        nearShape.BuildCubeFromRect(CZUVIRect(-.5, -.5, .5, .5), 0., .1);
        farShape.BuildCubeFromRect(CZUVIRect(-.3, -.3, .7, .7), test.farZ, .1);
        apart.BuildCubeFromRect(CZUVIRect(.8, .8, .9, .9), 0., .1);
        for (CZUVIChartShape3D* pShape : {&nearShape, &farShape, &apart})
            view.ProjectShape(*pShape);
        CZUVIChartSide3D& nearFront = nearShape.GetSide(CZUVIChartSide3D::SideFront);
        CZUVIChartSide3D& farFront = farShape.GetSide(CZUVIChartSide3D::SideFront);
        CZUVIChartSide3D& apartFront = apart.GetSide(CZUVIChartSide3D::SideFront);
        CZUVIChart3DPass::OrderSides({&nearFront, &apartFront, &farFront}, test.flipped);
        EXPECT_TRUE(apartFront.m_drawBefore.empty()) << "no common point";
        if (test.expectedBefore == 0)
        {
            ASSERT_EQ(1u, nearFront.m_drawBefore.size());
            EXPECT_EQ(&farFront, nearFront.m_drawBefore[0]);
            EXPECT_TRUE(farFront.m_drawBefore.empty());
        }
        else if (test.expectedBefore == 1)
        {
            ASSERT_EQ(1u, farFront.m_drawBefore.size());
            EXPECT_EQ(&nearFront, farFront.m_drawBefore[0]);
            EXPECT_TRUE(nearFront.m_drawBefore.empty());
        }
        else
            EXPECT_TRUE(nearFront.m_drawBefore.empty() && farFront.m_drawBefore.empty()) << "a tie gets no order";
    }
}

// Where the overlap's corners lie on the other side's edges (the cross products there are 0 but
// for rounding), the overlap still orders the sides; sides that only touch get no order.
TEST(Chart3DSides, SidesOverlappingAlongEachOthersEdgesAreOrdered)
{
    CZUVIChartDiagram3D view;
    view.SetRotation(0., 0., 0.);
    view.AdjustLayout(nullptr, CZUVIRect(0., 0., 200., 200.));
    CFixedShape nearShape, farShape, touching;
    nearShape.BuildCubeFromRect(CZUVIRect(-.5, -.5, .5, .5), 0., .1);
    farShape.BuildCubeFromRect(CZUVIRect(-.5, 0., .5, 1.), .5, .1);
    touching.BuildCubeFromRect(CZUVIRect(.5, -.5, 1., .5), .5, .1);
    for (CZUVIChartShape3D* pShape : {&nearShape, &farShape, &touching})
        view.ProjectShape(*pShape);
    CZUVIChartSide3D& nearFront = nearShape.GetSide(CZUVIChartSide3D::SideFront);
    CZUVIChartSide3D& farFront = farShape.GetSide(CZUVIChartSide3D::SideFront);
    CZUVIChartSide3D& touchingFront = touching.GetSide(CZUVIChartSide3D::SideFront);
    CZUVIChart3DPass::OrderSides({&nearFront, &farFront, &touchingFront}, FALSE);
    ASSERT_EQ(1u, nearFront.m_drawBefore.size()) << "the far side lies under the near one";
    EXPECT_EQ(&farFront, nearFront.m_drawBefore[0]);
    EXPECT_TRUE(farFront.m_drawBefore.empty());
    EXPECT_TRUE(touchingFront.m_drawBefore.empty()) << "an edge in common is no overlap";

    // On whole grid units every such cross product is exactly 0: the overlap is found all the same.
    CFixedShape first, second;
    CZUVIChartSide3D a(&first, CZUVIChartSide3D::SideFront), b(&second, CZUVIChartSide3D::SideFront);
    const double square[4][2] = {{0., 0.}, {100., 0.}, {100., 100.}, {0., 100.}};
    const double lower[4][2] = {{0., -50.}, {100., -50.}, {100., 50.}, {0., 50.}};
    const double above[4][2] = {{0., 100.}, {100., 100.}, {100., 200.}, {0., 200.}};
    std::copy(&square[0][0], &square[0][0] + 8, &a.m_polygon[0][0]);
    std::copy(&lower[0][0], &lower[0][0] + 8, &b.m_polygon[0][0]);
    CZUVIPoint at;
    ASSERT_TRUE(a.GetOverlap(b, at));
    EXPECT_NEAR(.5, at.x, 1e-12);
    EXPECT_NEAR(.25, at.y, 1e-12);
    std::copy(&above[0][0], &above[0][0] + 8, &b.m_polygon[0][0]);
    EXPECT_FALSE(a.GetOverlap(b, at)) << "an edge in common";
}

// The point at which two sides are ordered is the mean of the corners of their overlap: corners of
// either inside the other and crossings of their edges, whichever way each is wound.
TEST(Chart3DSides, OverlapIsTheMeanOfTheCommonCorners)
{
    using Quad = std::array<std::array<double, 2>, 4>;
    const auto box = [](double left, double top, double right, double bottom) {
        return Quad{{{left, top}, {right, top}, {right, bottom}, {left, bottom}}};
    };
    const auto reversed = [](Quad quad)
    {
        std::reverse(quad.begin(), quad.end());
        return quad;
    };
    struct Case
    {
        const char* name;
        Quad a, b;
        bool overlap;
        double x, y;
    } cases[] = {
        {"crossing, no corner inside", box(0., 100., 300., 200.), box(100., 0., 200., 300.), true, 1.5, 1.5},
        {"one inside the other", box(0., 0., 300., 300.), box(100., 100., 200., 150.), true, 1.5, 1.25},
        {"the other inside the one", box(100., 100., 200., 150.), box(0., 0., 300., 300.), true, 1.5, 1.25},
        {"corners overlapping", box(0., 0., 200., 200.), box(100., 150., 300., 300.), true, 1.5, 1.75},
        {"wound the other way", box(0., 0., 200., 200.), reversed(box(100., 150., 300., 300.)), true, 1.5, 1.75},
        {"a diamond over a corner", box(0., 0., 200., 200.),
         Quad{{{200., 100.}, {300., 200.}, {200., 300.}, {100., 200.}}}, true, 5. / 3., 5. / 3.},
        {"apart", box(0., 0., 100., 100.), box(150., 150., 250., 250.), false, 0., 0.},
        {"a corner in common", box(0., 0., 100., 100.), box(100., 100., 200., 200.), false, 0., 0.},
    };
    CFixedShape first, second;
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        CZUVIChartSide3D a(&first, CZUVIChartSide3D::SideFront), b(&second, CZUVIChartSide3D::SideFront);
        for (int i = 0; i < 4; ++i)
        {
            std::copy(test.a[size_t(i)].begin(), test.a[size_t(i)].end(), a.m_polygon[i]);
            std::copy(test.b[size_t(i)].begin(), test.b[size_t(i)].end(), b.m_polygon[i]);
        }
        CZUVIPoint at;
        ASSERT_EQ(test.overlap, bool(a.GetOverlap(b, at)));
        if (!test.overlap)
            continue;
        EXPECT_NEAR(test.x, at.x, 1e-12);
        EXPECT_NEAR(test.y, at.y, 1e-12);
    }
}

// Boxes and walls are made by their class names; every box shares one edge list and one table of
// the corners of its sides.
TEST(Chart3DShapes, CubesAreMadeByClassNameAndShareTheirTopology)
{
    for (const LPCWSTR name : {L"CZUVIChartShape3DCube", L"CZUVIChartShape3DWall"})
    {
        std::unique_ptr<CObject> pObject(CRuntimeClass::CreateObject(name));
        auto* pCube = DYNAMIC_DOWNCAST(CZUVIChartShape3DCube, pObject.get());
        ASSERT_NE(nullptr, pCube) << CStringA(name).GetString();
        EXPECT_EQ(6, pCube->GetSideCount());
        EXPECT_EQ(CZUVIChartSide3D::SideBack, pCube->GetSide(0).m_nIndex);
        EXPECT_EQ(pCube, pCube->GetSide(5).m_pOwner);
    }
    EXPECT_EQ(nullptr, CRuntimeClass::CreateObject(L"CZUVIChartShape3D")) << "no bare shape";
    const CZUVIChartShape3DCube a, b;
    ASSERT_EQ(&a.GetEdges(), &b.GetEdges());
    ASSERT_EQ(12u, a.GetEdges().size());
    EXPECT_EQ(2, a.GetEdges()[11].first);
    EXPECT_EQ(6, a.GetEdges()[11].second);
    EXPECT_EQ(-1, a.GetEdges()[0].related2);
    const CZUVIMatrix& vertices = a.GetSideVertexMatrix();
    ASSERT_EQ(&vertices, &b.GetSideVertexMatrix());
    ASSERT_EQ(6, vertices.GetRows());
    ASSERT_EQ(4, vertices.GetColumns());
    EXPECT_EQ((std::vector<double>{1., 0., 3., 2.}), vertices.m[CZUVIChartSide3D::SideFront]);
}

// A side keeps the brushes it fetched until they are reset; a copy of a point's shape keeps its kind.
TEST(Chart3DShapes, SidesKeepTheirBrushesUntilResetAndCopiesKeepTheirKind)
{
    CZUVIChartDiagram3D view;
    view.AdjustLayout(nullptr, CZUVIRect(0., 0., 200., 200.));
    CFixedShape shape;
    shape.BuildCubeFromRect(CZUVIRect(-.5, -.5, .5, .5), 0., .1);
    view.ProjectShape(shape);
    CRecordingEngine engine;
    shape.DrawSides(&engine);
    CZUVIChartSide3D& front = shape.GetSide(CZUVIChartSide3D::SideFront);
    EXPECT_EQ(&shape.m_fill, front.m_pFill);
    EXPECT_EQ(&shape.m_line, front.m_pLine);
    shape.ResetSideBrushes();
    EXPECT_EQ(nullptr, front.m_pFill);
    EXPECT_EQ(nullptr, front.m_pLine);

    CMeasuredChart chart;
    CZUVIChartSeries* pSeries = charttest::AddLine(chart, {1.});
    CZUVIChartShape3DWall wall;
    wall.m_dblInset1 = 40.;
    pSeries->CopyDataPointShape3D(0, wall);
    const auto* pCopy = DYNAMIC_DOWNCAST(CZUVIChartShape3DWall, pSeries->GetDataPointShape3D(0));
    ASSERT_NE(nullptr, pCopy);
    EXPECT_EQ(40., pCopy->m_dblInset1);
    EXPECT_EQ(6, pCopy->GetSideCount());
}

TEST(Chart3DShapes, InsetsTaperTowardsTheCentreAndEmptyShapesHaveNoSides)
{
    CZUVIChartShape3DCube shape;
    CZUVIPointsArray points;
    shape.GetSidePoints(points, CZUVIChartSide3D::SideFront, CZUVIChartShape3D::PointsModel);
    EXPECT_EQ(0, points.GetSize());

    shape.m_dblInset1 = 100.;
    shape.BuildCubeFromRect(CZUVIRect(-1., 0., 1., 1.), .5, .4);
    const CZUVIPointsArray& corners = shape.GetModelPoints();
    ASSERT_EQ(8, corners.GetSize());
    // The first end's edge collapses onto the centre line and the depth centre.
    for (const int i : {0, 3, 4, 7})
    {
        EXPECT_DOUBLE_EQ(0., corners[i].x) << i;
        EXPECT_DOUBLE_EQ(.5, corners[i].z) << i;
    }
    EXPECT_DOUBLE_EQ(-1., corners[1].x);
    EXPECT_DOUBLE_EQ(.3, corners[1].z);
    EXPECT_DOUBLE_EQ(.7, corners[5].z);
    shape.GetSidePoints(points, CZUVIChartSide3D::SideFront, 7);
    ASSERT_EQ(4, points.GetSize());
    EXPECT_EQ(CZUVIPoint(), points[0]) << "an unknown kind of points";

    // A side seen edge on reports its mean depth everywhere.
    CZUVIChartSide3D side;
    side.m_plane[0] = 1., side.m_plane[1] = 1., side.m_plane[2] = 1e-17, side.m_plane[3] = 3.;
    side.m_dblMeanDepth = .25;
    EXPECT_DOUBLE_EQ(.25, side.GetDepthAt(CZUVIPoint(7., -3.)));
    side.m_plane[2] = 2.;
    EXPECT_DOUBLE_EQ(-(7. - 3. + 3.) / 2., side.GetDepthAt(CZUVIPoint(7., -3.)));
}

TEST(Chart3DShapes, LinesAndAreasBuildSolidsOnlyBetweenPointsThatHoldValues)
{
    const double gap = std::nan("");
    struct Case
    {
        int category;
        int emptyMode;
        std::initializer_list<double> values;
        std::vector<bool> solids;
    } cases[] = {
        {23, CZUVIChartSeries::EmptyConnect, {1., 2., 3.}, {true, true, false}},
        {23, CZUVIChartSeries::EmptyGap, {1., gap, 3., 4.}, {false, false, true, false}},
        {23, CZUVIChartSeries::EmptyConnect, {1., gap, 3.}, {true, false, false}},
        {24, CZUVIChartSeries::EmptyConnect, {2., 3., 1.}, {true, true, false}},
        {24, CZUVIChartSeries::EmptyConnect, {gap, 3., gap}, {false, false, false}},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(testing::Message() << test.category << " mode " << test.emptyMode);
        C3DChart chart(test.category, {test.values});
        CZUVIChartSeries& series = *chart.GetSeries(0);
        series.SetEmptyPointMode(test.emptyMode);
        TestDib dib(kView3DWidth, kView3DHeight);
        Render3D(chart, dib);
        for (size_t i = 0; i < test.solids.size(); ++i)
            EXPECT_EQ(test.solids[i], series.GetDataPointShape3D(int(i)) != nullptr) << i;
    }
    // An area's slabs hide the faces where they meet: across an upright X axis their tops and
    // bottoms, which swap when exactly one of X and Y runs reversed.
    const int right = CZUVIChartSide3D::SideRight, left = CZUVIChartSide3D::SideLeft;
    const int top = CZUVIChartSide3D::SideTop, bottom = CZUVIChartSide3D::SideBottom;
    struct Meeting
    {
        bool upright, xReversed, yReversed;
        int towardsNext, towardsPrevious;
    } meetings[] = {
        {false, false, false, right, left}, {false, false, true, right, left}, {true, false, false, bottom, top},
        {true, false, true, top, bottom},   {true, true, false, top, bottom},  {true, true, true, bottom, top},
    };
    for (const Meeting& test : meetings)
    {
        SCOPED_TRACE(testing::Message() << test.upright << test.xReversed << test.yReversed);
        C3DChart areas(24, {{2., 3., 1., 2.}});
        if (test.upright)
            areas.FlipAxesOrientation();
        areas.GetChartAxis(2)->SetReversed(test.xReversed);
        areas.GetChartAxis(0)->SetReversed(test.yReversed);
        TestDib dib(kView3DWidth, kView3DHeight);
        Render3D(areas, dib);
        const CZUVIChartSeries& series = *areas.GetSeries(0);
        ASSERT_EQ(test.upright, !areas.GetDiagram3D()->IsXAxisHorizontal());
        const auto hidden = [&](int point, int side)
        { return series.GetDataPointShape3D(point)->GetSide(side).m_bHidden; };
        EXPECT_TRUE(hidden(0, test.towardsNext));
        EXPECT_FALSE(hidden(0, test.towardsPrevious));
        EXPECT_TRUE(hidden(1, test.towardsNext) && hidden(1, test.towardsPrevious));
        EXPECT_FALSE(hidden(2, test.towardsNext));
        EXPECT_TRUE(hidden(2, test.towardsPrevious));
    }
}

TEST(Chart3DDraw, APassBindsTheEngineOnceAndForgetsTheManager)
{
    C3DChart chart(21, {{4., 7.}});
    TestDib dib(kView3DWidth, kView3DHeight);
    Render3D(chart, dib);
    EXPECT_EQ((std::vector<char>{'B', 'E'}), chart.m_events) << "the chart hears both ends with the engine bound";
    EXPECT_EQ(nullptr, chart.GetDiagram3D()->GetEngine()->GetGraphicsManager());

    // Back to 2-D: no 3-D pass, and the axes draw on the manager itself.
    chart.m_events.clear();
    chart.SetChartType(8, CZUVIChartSeries::TypeSimple, FALSE);
    Render3D(chart, dib);
    EXPECT_TRUE(chart.m_events.empty());
    EXPECT_EQ(nullptr, chart.GetDiagram3D()->GetEngine()->GetGraphicsManager());
}

TEST(Chart3DDraw, WallsAsPlanesFillTheFloorOnlyWhenSeenFromAbove)
{
    for (const double tilt : {0., 20.})
    {
        SCOPED_TRACE(tilt);
        C3DChart chart(21, {{4.}}, 30., tilt);
        CZUVIChartDiagram3D& view = *chart.GetDiagram3D();
        view.m_bWallsAsShapes = FALSE;
        view.m_wallFormats[0].m_brMain = SolidBrush3D(RGB(0, 160, 160));
        view.m_wallFormats[2].m_brMain = SolidBrush3D(RGB(160, 0, 160));
        TestDib dib(kView3DWidth, kView3DHeight);
        Render3D(chart, dib);
        const double depth = view.GetDepthRatio();
        EXPECT_EQ(RGB(160, 0, 160), charttest::PixelAt(dib, view.ProjectPoint(CZUVIPoint(0., .95, depth))));
        if (tilt > 0.)
        {
            EXPECT_EQ(RGB(0, 160, 160), charttest::PixelAt(dib, view.ProjectPoint(CZUVIPoint(.9, -1., -depth * .9))));
        }
    }
}

// The theme's gradients (a vertical one on the bars, radial ones on the walls) and plain colours.
TEST(Chart3DDraw, OpenGLDrawsTheSoftwarePicture)
{
    for (const BOOL plain : {FALSE, TRUE})
    {
        SCOPED_TRACE(plain ? "plain colours" : "theme colours");
        C3DChart chart(22, {{4., 7., 5.}, {6., 3., 8.}});
        chart.SetPlainColors(plain);
        TestDib software(kView3DWidth, kView3DHeight);
        Render3D(chart, software);
        chart.GetDiagram3D()->SetEngineType(CZUVIEngine3D::EngineOpenGL);
        if (chart.GetDiagram3D()->GetEngine()->GetEngineType() != CZUVIEngine3D::EngineOpenGL)
        {
            // Where OpenGL cannot start the request still draws, with the software engine.
            TestDib fallback(kView3DWidth, kView3DHeight);
            Render3D(chart, fallback);
            EXPECT_EQ(CZUVIEngine3D::EngineSoftware, chart.GetDiagram3D()->GetEngine()->GetEngineType());
            for (int y = 0; y < kView3DHeight; y += 7)
                for (int x = 0; x < kView3DWidth; x += 7)
                    ASSERT_EQ(software.Pixel(x, y), fallback.Pixel(x, y)) << x << "," << y;
            GTEST_SKIP() << "OpenGL does not start here";
        }
        chart.SetDirty(TRUE, FALSE);
        TestDib openGL(kView3DWidth, kView3DHeight);
        Render3D(chart, openGL);
        // Fills agree; edges are smoothed by each rasteriser its own way.
        EXPECT_LT(charttest::DifferentPixels(software, openGL, 48), kView3DWidth * kView3DHeight / 20);
        const CZUVIChartShape3D* pBar = chart.GetSeries(0)->GetDataPointShape3D(1);
        ASSERT_NE(nullptr, pBar);
        CZUVIPointsArray front;
        pBar->GetSidePoints(front, CZUVIChartSide3D::SideFront, CZUVIChartShape3D::PointsScreen);
        const CZUVIRect bounds = CZUVISideGradient::BoundsOf(front.GetData(), int(front.GetSize()));
        const CZUVIPoint centre = SideCentre(*pBar, CZUVIChartSide3D::SideFront);
        // Down the front face, near its top, middle and bottom.
        for (const double share : {.1, .5, .9})
        {
            const CZUVIPoint pt(centre.x, bounds.top + bounds.Height() * share);
            EXPECT_TRUE(charttest::NearColour(charttest::PixelAt(openGL, pt), charttest::PixelAt(software, pt), 16))
                << share;
        }
    }
}

// The chart in a window, turned by dragging it with the left button.
TEST(Chart3DDraw, DragTurnsTheView)
{
    CWnd owner;
    BOOL created = FALSE;
    for (int attempt = 0; attempt < 50 && !created; ++attempt)
    {
        created = editstest::CreateFrontPopup(owner, L"ZUVIChart3DDragHost", L"Chart", CRect(100, 100, 500, 400));
        if (!created)
            ::Sleep(100);
    }
    ASSERT_TRUE(created);
    CZUVIVisualCtrl ctrl;
    ASSERT_TRUE(ctrl.CreateCustomControl(CRect(0, 0, 400, 300), &owner, 1));
    auto* pChart = new C3DChart(21, {{4., 7., 5.}});
    CZUVIChartDiagram3D& view = *pChart->GetDiagram3D();
    view.m_nRotationFlags = 3;
    ctrl.SetVisual(pChart);
    ctrl.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    editstest::PumpFor(40);
    const double x = view.GetXRotation(), y = view.GetYRotation();
    const CPoint from(200, 150);
    CPoint start = from, end(from.x + 40, from.y + 10);
    ctrl.ClientToScreen(&start);
    ctrl.ClientToScreen(&end);
    editstest::Press(start);
    for (int step = 1; step <= 4; ++step)
        editstest::MoveMouse(CPoint(start.x + (end.x - start.x) * step / 4, start.y + (end.y - start.y) * step / 4));
    editstest::Release(end);
    editstest::PumpFor(40);
    EXPECT_NEAR(std::fmod(x - 40. + 360., 360.), view.GetXRotation(), 1e-9) << "one degree per pixel across";
    EXPECT_NEAR(y + 10., view.GetYRotation(), 1e-9) << "and one per pixel down";
    // Released, further moves leave the view alone.
    editstest::MoveMouse(CPoint(end.x + 30, end.y));
    editstest::PumpFor(40);
    EXPECT_NEAR(std::fmod(x - 40. + 360., 360.), view.GetXRotation(), 1e-9);
    ctrl.DestroyWindow();
    owner.DestroyWindow();
    editstest::PumpFor(20);
}
}  // namespace

namespace
{
TEST(Chart3DShapes, TaperedBarsNarrowTowardsTheirValueEnd)
{
    struct Case
    {
        int shape;
        double value;
        double firstInset, secondInset;
    } cases[] = {{0, 8., 0., 0.}, {1, 4., 0., 99.}, {2, 8., 0., 99.}, {2, 4., 0., 50.}, {1, -4., 99., 0.}};
    for (const Case& test : cases)
    {
        SCOPED_TRACE(testing::Message() << test.shape << " " << test.value);
        C3DChart chart(21, {{test.value, test.value > 0. ? 8. : -8.}});
        chart.GetChartAxis(0)->SetFixedDisplayRange(-10., 10.);
        auto* pBars = DYNAMIC_DOWNCAST(CZUVIChartBarSeries, chart.GetSeries(0));
        ASSERT_NE(nullptr, pBars);
        pBars->m_nBarShape = test.shape;
        TestDib dib(kView3DWidth, kView3DHeight);
        Render3D(chart, dib);
        const auto* pBar = dynamic_cast<const CZUVIChartShape3DCube*>(pBars->GetDataPointShape3D(0));
        ASSERT_NE(nullptr, pBar);
        EXPECT_NEAR(test.firstInset, pBar->m_dblInset1, 1e-6);
        EXPECT_NEAR(test.secondInset, pBar->m_dblInset2, 1e-6);
    }
}

TEST(Chart3DShapes, StacksTaperAsOnePyramidCutIntoSlices)
{
    // The shapes of the two slices of one stack (the first shape also holds for a single series),
    // and the insets of the first point's slices, from the axis' crossing outwards.
    struct Case
    {
        const char* what;
        int chartType;
        int lowerShape, upperShape;
        double lower, upper;
        double lowerInsets[2], upperInsets[2];
    } cases[] = {
        {"the upper slice's shape", CZUVIChartSeries::TypeStacked, 0, 1, 2., 6., {0., 25.}, {25., 99.}},
        {"the lower slice's shape", CZUVIChartSeries::TypeStacked, 1, 0, 6., 2., {0., 75.}, {75., 99.}},
        {"hanging down", CZUVIChartSeries::TypeStacked, 1, 1, -4., -4., {50., 0.}, {99., 50.}},
        {"in percent", CZUVIChartSeries::TypeStacked100, 1, 0, 1., 3., {0., 25.}, {25., 99.}},
        {"sized to the largest value", CZUVIChartSeries::TypeStacked, 2, 0, 2., 2., {0., 25.}, {25., 50.}},
        {"a downward cut pyramid", CZUVIChartSeries::TypeSimple, 2, 2, -2., -1., {25., 0.}, {12.5, 0.}},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.what);
        // The second point raises the largest stack to 8 and lowers the smallest value to -8.
        const double second = test.chartType == CZUVIChartSeries::TypeSimple ? -8. : 4.;
        C3DChart chart(21, {{test.lower, second}, {test.upper, second}}, 30., 20., test.chartType);
        auto* pLower = DYNAMIC_DOWNCAST(CZUVIChartBarSeries, chart.GetSeries(0));
        auto* pUpper = DYNAMIC_DOWNCAST(CZUVIChartBarSeries, chart.GetSeries(1));
        ASSERT_TRUE(pLower != nullptr && pUpper != nullptr);
        pLower->m_nBarShape = test.lowerShape;
        pUpper->m_nBarShape = test.upperShape;
        TestDib dib(kView3DWidth, kView3DHeight);
        Render3D(chart, dib);
        const CZUVIChartShape3DCube* pSlices[2] = {
            dynamic_cast<const CZUVIChartShape3DCube*>(pLower->GetDataPointShape3D(0)),
            dynamic_cast<const CZUVIChartShape3DCube*>(pUpper->GetDataPointShape3D(0))};
        ASSERT_TRUE(pSlices[0] != nullptr && pSlices[1] != nullptr);
        EXPECT_NEAR(test.lowerInsets[0], pSlices[0]->m_dblInset1, 1e-6);
        EXPECT_NEAR(test.lowerInsets[1], pSlices[0]->m_dblInset2, 1e-6);
        EXPECT_NEAR(test.upperInsets[0], pSlices[1]->m_dblInset1, 1e-6);
        EXPECT_NEAR(test.upperInsets[1], pSlices[1]->m_dblInset2, 1e-6);
        if (test.chartType == CZUVIChartSeries::TypeSimple)
            continue;
        // Where the slices meet, the upper one's base edge is the lower one's end edge: corners
        // 0, 3, 4 and 7 lie at the smaller y, 1, 2, 5 and 6 at the larger.
        const BOOL down = test.lower < 0.;
        const int lowerEnd[4] = {1, 2, 5, 6}, upperBase[4] = {0, 3, 4, 7};
        for (int i = 0; i < 4; ++i)
        {
            const CZUVIPoint& a = pSlices[0]->GetModelPoints()[down ? upperBase[i] : lowerEnd[i]];
            const CZUVIPoint& b = pSlices[1]->GetModelPoints()[down ? lowerEnd[i] : upperBase[i]];
            EXPECT_NEAR(a.x, b.x, 1e-9) << i;
            EXPECT_NEAR(a.y, b.y, 1e-9) << i;
            EXPECT_NEAR(a.z, b.z, 1e-9) << i;
        }
    }
}

TEST(Chart3DShapes, BarsInOneRowFollowTheClusterOverlapAndCustomWidth)
{
    // Two columns of one category in one row, in units of the category's width: the first bar's
    // width and how far it reaches over the second one's left edge.
    struct Case
    {
        const char* what;
        int overlapPercent;
        BOOL customWidth;
        double firstWidth, reach;
    } cases[] = {
        {"side by side", 0, FALSE, 1. / 3.5, 0.},
        {"overlapping wholly", 100, FALSE, 1.5 / 3.5, 1. / 3.5},
        {"a custom half width, centred", 0, TRUE, .5, .45},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.what);
        C3DChart chart(21, {{8.}, {8.}});
        chart.GetDiagram3D()->m_nSeriesDepthMode = 1;
        auto* pFirst = DYNAMIC_DOWNCAST(CZUVIChartBarSeries, chart.GetSeries(0));
        ASSERT_NE(nullptr, pFirst);
        pFirst->m_bCustomWidth = test.customWidth;
        CZUVIChartAxis* pX = pFirst->GetAxis(0);
        ASSERT_NE(nullptr, pX);
        pX->m_nColumnOverlapPercent = test.overlapPercent;
        TestDib dib(kView3DWidth, kView3DHeight);
        Render3D(chart, dib);
        const double unit = 2. * CZUVIChart3DPass::HalfUnitWidth(*pX);
        ASSERT_GT(unit, 0.);
        double left[2], right[2];
        for (int s = 0; s < 2; ++s)
        {
            const CZUVIChartShape3D* pBar = chart.GetSeries(s)->GetDataPointShape3D(0);
            ASSERT_NE(nullptr, pBar);
            const CZUVIPointsArray& corners = pBar->GetModelPoints();
            left[s] = right[s] = corners[0].x;
            for (int i = 0; i < corners.GetSize(); ++i)
                left[s] = std::min(left[s], corners[i].x), right[s] = std::max(right[s], corners[i].x);
        }
        EXPECT_NEAR(test.firstWidth, (right[0] - left[0]) / unit, 1e-9);
        EXPECT_NEAR(test.reach, (right[0] - left[1]) / unit, 1e-9);
    }
}

TEST(Chart3DDraw, ATaperedStackLeavesTheBoxsTopCornersEmpty)
{
    // Seen from the front, a point just inside the top corner of the stack's front face is bar
    // coloured on a box and shows no bar beside a pyramid; the middle of the base is bar on both.
    for (const int shape : {0, 1})
    {
        SCOPED_TRACE(shape);
        C3DChart chart(21, {{4.}, {4.}}, 10., 10., CZUVIChartSeries::TypeStacked);
        auto* pLower = DYNAMIC_DOWNCAST(CZUVIChartBarSeries, chart.GetSeries(0));
        auto* pUpper = DYNAMIC_DOWNCAST(CZUVIChartBarSeries, chart.GetSeries(1));
        ASSERT_TRUE(pLower != nullptr && pUpper != nullptr);
        PaintFaces(*pLower, kFrontColour);
        PaintFaces(*pUpper, kFrontColour);
        pUpper->m_nBarShape = shape;
        TestDib dib(kView3DWidth, kView3DHeight);
        Render3D(chart, dib);
        const CZUVIChartShape3D* pTop = pUpper->GetDataPointShape3D(0);
        const CZUVIChartShape3D* pBottom = pLower->GetDataPointShape3D(0);
        ASSERT_TRUE(pTop != nullptr && pBottom != nullptr);
        const CZUVIRect top = pTop->GetSide(CZUVIChartSide3D::SideFront).m_rectScreen;
        const CZUVIRect bottom = pBottom->GetSide(CZUVIChartSide3D::SideFront).m_rectScreen;
        // The box's upper corners, taken from the lower slice's full width.
        const double y = std::min(top.top, top.bottom) + 3.;
        for (const double x : {std::min(bottom.left, bottom.right) + 3., std::max(bottom.left, bottom.right) - 3.})
        {
            const COLORREF pixel = charttest::PixelAt(dib, CZUVIPoint(x, y));
            if (shape == 0)
            {
                EXPECT_EQ(kFrontColour, pixel) << x;
                continue;
            }
            for (const COLORREF face : {kFrontColour, kLightColour, kDarkColour, kDarkerColour})
            {
                EXPECT_FALSE(charttest::NearColour(face, pixel, 40)) << x;
            }
        }
        EXPECT_EQ(kFrontColour, charttest::PixelAt(dib, CZUVIPoint((bottom.left + bottom.right) / 2.,
                                                                   std::max(bottom.top, bottom.bottom) - 3.)));
    }
}
}  // namespace

namespace
{
// The axes stay on the edges of a 10-degree turn only with a depth buffer and flat walls.
TEST(Chart3DDraw, FixedEdgeAngleNeedsADepthBufferAndFlatWalls)
{
    CZUVIChartDiagram3D view;
    view.m_bFixedEdgeAngle = TRUE;
    view.m_bWallsAsShapes = FALSE;
    view.SetRotation(200., 10., 0.);
    view.UpdateEdgeKeys(TRUE);
    EXPECT_EQ(2, view.GetEdge(1).axisKey) << "the software engine follows the turn";
    view.SetEngineType(CZUVIEngine3D::EngineOpenGL);
    if (view.GetEngine()->GetEngineType() != CZUVIEngine3D::EngineOpenGL)
        GTEST_SKIP() << "OpenGL does not start here";
    EXPECT_EQ(2, view.GetEdge(7).axisKey) << "as at 10 degrees";
    view.m_bWallsAsShapes = TRUE;
    view.UpdateEdgeKeys(TRUE);
    EXPECT_EQ(2, view.GetEdge(1).axisKey) << "walls drawn as solids follow the turn";
}
}  // namespace

namespace
{
constexpr COLORREF kGridColour = RGB(220, 0, 220);

// A 3-D bar chart that records every axis label it draws, and whether the 3-D engine was still
// bound to the manager at that moment.
class CLabelledBars : public C3DChart
{
public:
    explicit CLabelledBars(int category = 21) : C3DChart(category, {{1., 2., 1.}}) {}

    void OnDrawAxisLabel(CZUVIGraphicsManager* pGM, double value, const CString& text, CZUVIChartAxis* pAxis,
                         const CZUVIRect& rectLabel, const CZUVIRect& rectLabels, const CZUVIRect& rectPlot) override
    {
        m_labels.push_back({pAxis->GetAxisId(), value, rectLabel, GetDiagram3D()->GetEngine()->GetGraphicsManager()});
        C3DChart::OnDrawAxisLabel(pGM, value, text, pAxis, rectLabel, rectLabels, rectPlot);
    }

    struct Label
    {
        int axisId;
        double value;
        CZUVIRect rect;
        CZUVIGraphicsManager* pBoundManager;
    };
    std::vector<Label> m_labels;
};

// The highest major value strictly inside the axis' displayed range.
double TopInnerMajor(const CZUVIChartAxis& axis)
{
    double value = axis.GetMinDisplayedValue();
    while (value + axis.GetMajorUnit() < axis.GetMaxDisplayedValue() - 1e-9)
        value += axis.GetMajorUnit();
    return value;
}

// Whether a pixel within one pixel of the point has the colour.
bool ColourNear(TestDib& dib, const CZUVIPoint& pt, COLORREF colour)
{
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (charttest::NearColour(charttest::PixelAt(dib, CZUVIPoint(pt.x + dx, pt.y + dy)), colour, 40))
                return true;
    return false;
}
}  // namespace

TEST(Chart3DWalls, ValueGridLinesCrossTheBackWallAboveTheBars)
{
    CLabelledBars chart;
    CZUVIChartAxis& values = *chart.GetChartAxis(0);
    values.m_formatMajorGrid.m_brLine = SolidBrush3D(kGridColour);
    values.m_formatMajorGrid.m_dblWidth = 2.;
    TestDib dib(kView3DWidth, kView3DHeight);
    Render3D(chart, dib);
    ASSERT_GT(values.GetMajorUnit(), 0.);
    const double value = TopInnerMajor(values);
    ASSERT_GT(value, values.GetMinDisplayedValue());
    // The line runs across the wall the value axis' grid crosses second (the back wall at this turn).
    ASSERT_EQ(CZUVIChartShape3DWall::WallBack, values.GetGridWall(2));
    CZUVIPoint onFirst, acrossSecond;
    ASSERT_TRUE(values.GetGridLine3D(value, onFirst, acrossSecond));
    for (const double t : {.25, .5, .75})
    {
        SCOPED_TRACE(t);
        const CZUVIPoint at(onFirst.x + t * (acrossSecond.x - onFirst.x), onFirst.y + t * (acrossSecond.y - onFirst.y));
        EXPECT_TRUE(ColourNear(dib, at, kGridColour)) << std::hex << charttest::PixelAt(dib, at);
    }

    // Without the grid the wall shows through there.
    values.m_bMajorGrid = FALSE;
    Render3D(chart, dib);
    const CZUVIPoint middle((onFirst.x + acrossSecond.x) / 2., (onFirst.y + acrossSecond.y) / 2.);
    EXPECT_FALSE(ColourNear(dib, middle, kGridColour));
}

// Standing bars put the value axis upright at the box's side, lying bars the X axis: the upright
// axis' labels stand left of it, centred on their values; the lying axis' labels hang below it.
TEST(Chart3DWalls, AxisLabelsStandOnceBesideTheBoxAfterItsPicture)
{
    for (const int category : {21, 22})
    {
        SCOPED_TRACE(category);
        CLabelledBars chart(category);
        TestDib dib(kView3DWidth, kView3DHeight);
        Render3D(chart, dib);
        const CZUVIChartAxis& values = *chart.GetChartAxis(0);
        const CZUVIChartAxis& upright = *chart.GetChartAxis(category == 21 ? 0 : 2);
        const double uprightLineX = std::min(upright.GetStartPoint().x, upright.GetEndPoint().x);
        const double uprightTop = std::min(upright.GetStartPoint().y, upright.GetEndPoint().y);
        const double uprightBottom = std::max(upright.GetStartPoint().y, upright.GetEndPoint().y);
        std::vector<std::pair<int, double>> seen;
        for (const CLabelledBars::Label& label : chart.m_labels)
        {
            EXPECT_EQ(nullptr, label.pBoundManager) << "labels go over the finished 3-D picture";
            SCOPED_TRACE(label.value);
            const std::pair<int, double> key(label.axisId, label.value);
            EXPECT_EQ(seen.end(), std::find(seen.begin(), seen.end(), key)) << "each label once";
            seen.push_back(key);
            EXPECT_GT(label.rect.Width(), 0.);
            const CZUVIPoint middle((label.rect.left + label.rect.right) / 2.,
                                    (label.rect.top + label.rect.bottom) / 2.);
            if (label.axisId == upright.GetAxisId())
            {
                // Turned 30 degrees the upright axis stands at the box's left.
                EXPECT_LT(label.rect.right, uprightLineX);
                EXPECT_GE(middle.y, uprightTop);
                EXPECT_LE(middle.y, uprightBottom);
            }
            if (label.axisId != values.GetAxisId())
                continue;
            const CZUVIPoint at =
                chart.GetDiagram3D()->ProjectPoint(values.GetPoint3D(values.PointFromValue(label.value, TRUE)));
            if (&upright == &values)
                EXPECT_NEAR(middle.y, at.y, 1e-6) << "beside its value";
            else
            {
                EXPECT_GT(label.rect.top, at.y) << "below its value";
                EXPECT_NEAR(middle.x, at.x, 1e-6);
            }
        }
        const auto labelsOf = [&seen](int axisId)
        { return std::count_if(seen.begin(), seen.end(), [axisId](const auto& key) { return key.first == axisId; }); };
        EXPECT_GE(labelsOf(0), 3);
        EXPECT_EQ(3, labelsOf(2)) << "one label per bar";
    }
}

// The search for the sides that may cover one another must miss no pair that the exact overlap
// test orders, whichever way the sides spread, and compare far fewer than all pairs.
namespace
{
constexpr int kSweepRows = 4;
constexpr int kSweepBarsPerRow = 40;

// Rows of bars of varying length, standing or lying, every side of each projected in the view.
std::vector<std::unique_ptr<CZUVIChartShape3DCube>> SweepBarRows(const CZUVIChartDiagram3D& view, bool lying)
{
    std::vector<std::unique_ptr<CZUVIChartShape3DCube>> bars;
    for (int row = 0; row < kSweepRows; ++row)
    {
        for (int i = 0; i < kSweepBarsPerRow; ++i)
        {
            const double across = -1. + 2. * i / kSweepBarsPerRow, length = .1 + .05 * ((i * 7 + row * 3) % 37);
            const CZUVIRect rect = lying ? CZUVIRect(-1., across, -1. + length, across + .03)
                                         : CZUVIRect(across, -1. + length, across + .03, -1.);
            auto pBar = std::make_unique<CZUVIChartShape3DCube>();
            pBar->m_bVertical = !lying;
            pBar->BuildCubeFromRect(rect, -.75 + .5 * row, .3);
            view.ProjectShape(*pBar);
            bars.push_back(std::move(pBar));
        }
    }
    return bars;
}
}  // namespace

TEST(Chart3DSideSweep, FindsEveryPairThatOverlaps)
{
    struct Case
    {
        const char* name;
        bool lying;
        double xRotation;
        double yRotation;
    } cases[] = {
        {"columns", false, 30., 15.}, {"lying bars", true, 30., 15.}, {"from behind and below", false, 200., -30.}};
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        CZUVIChartDiagram3D view;
        view.SetRotation(test.xRotation, test.yRotation, .3);
        view.AdjustLayout(nullptr, CZUVIRect(0., 0., 400., 300.));
        const auto bars = SweepBarRows(view, test.lying);
        std::vector<CZUVIChartSide3D*> sides;
        for (const auto& pBar : bars)
            for (int side = 0; side < CZUVIChartShape3DCube::SideCount; ++side)
                sides.push_back(&pBar->GetSide(side));
        std::set<std::pair<int, int>> found;
        for (const CZUVISideSweep::Pair& pair : CZUVISideSweep::Candidates(sides))
        {
            ASSERT_LT(pair.first, pair.second);
            found.emplace(pair.first, pair.second);
        }
        int overlapping = 0;
        for (int a = 0; a < int(sides.size()); ++a)
        {
            for (int b = a + 1; b < int(sides.size()); ++b)
            {
                CZUVIPoint at;
                if (!sides[size_t(a)]->GetOverlap(*sides[size_t(b)], at))
                    continue;
                ++overlapping;
                EXPECT_TRUE(found.count({a, b})) << a << " and " << b << " overlap but were not compared";
            }
        }
        EXPECT_GT(overlapping, kSweepRows * kSweepBarsPerRow);
        EXPECT_LT(found.size(), sides.size() * sides.size() / 20) << "the search compares nearly all pairs";
    }
}

TEST(Chart3DSideSweep, SidesWithUndefinedBoundsTakePartInNoPair)
{
    CZUVIChartDiagram3D view;
    view.SetRotation(30., 15., .3);
    view.AdjustLayout(nullptr, CZUVIRect(0., 0., 400., 300.));
    const auto bars = SweepBarRows(view, false);
    std::vector<CZUVIChartSide3D*> sides;
    for (const auto& pBar : bars)
        sides.push_back(&pBar->GetSide(CZUVIChartSide3D::SideFront));
    sides[0]->m_rectPolygon.left = std::nan("");
    sides[1]->m_rectPolygon.bottom = std::nan("");
    const std::vector<CZUVISideSweep::Pair> pairs = CZUVISideSweep::Candidates(sides);
    EXPECT_FALSE(pairs.empty());
    for (const CZUVISideSweep::Pair& pair : pairs)
        EXPECT_GT(pair.first, 1);
}

namespace
{
// The GDI+ manager under another name: the 3-D engine leaves the sides to its own fills, as it
// leaves them to any manager drawing its own way.
class CSidesThroughGdiPlus : public CZUVIGraphicsManagerGdiPlus
{
    DECLARE_DYNAMIC(CSidesThroughGdiPlus)

public:
    CSidesThroughGdiPlus() : CZUVIGraphicsManagerGdiPlus(nullptr, FALSE) {}
};
IMPLEMENT_DYNAMIC(CSidesThroughGdiPlus, CZUVIGraphicsManagerGdiPlus)
}  // namespace

// A frame of many gradient-shaded bars, their sides written into the canvas, is pixel for pixel the
// frame whose sides GDI+ fills, at several turns and with the plot's clip cutting the solids; the
// walls' radial shading, which GDI+ lays along a flattened ellipse, within two levels of it.
TEST(Chart3DDraw, SidesWrittenIntoTheGdiPlusCanvasLookAsGdiPlusFillsThem)
{
    for (const double turn : {20., 47., 133.})
    {
        SCOPED_TRACE(testing::Message() << "turn " << turn);
        C3DChart chart(22, {}, turn, 15.);
        for (int row = 0; row < 3; ++row)
        {
            CZUVIChartSeries* pSeries = chart.CreateSeries(22, CZUVIChartSeries::TypeSimple);
            chart.AddSeries(pSeries);
            for (int i = 0; i < 40; ++i)
                pSeries->AddDataPoint(double(1 + (i * 37 + row * 11) % 100));
        }
        // Opaque paper: a surface whose colours are not premultiplied gets no canvas.
        constexpr DWORD kPaper = 0xFFFFFFFF;
        TestDib written(kView3DWidth, -kView3DHeight);
        ASSERT_TRUE(charttest::DrawInto(chart, written, CZUVIGraphicsManager::kGdiPlus, kPaper, 1));
        TestDib filled(kView3DWidth, -kView3DHeight);
        CSidesThroughGdiPlus throughGdiPlus;
        ASSERT_TRUE(charttest::DrawInto(chart, filled, throughGdiPlus, kPaper, 1));
        EXPECT_EQ(charttest::DifferentPixels(written, filled, 2), 0);
        // Only a rounding here and there of the walls' shading differs.
        EXPECT_LT(charttest::DifferentPixels(written, filled, 0), written.Width() * written.Height() / 50);
        // The bars' gradients drew: the picture holds far more colours than the solids' faces.
        std::set<DWORD> colours;
        for (int y = 0; y < written.Height(); ++y)
            for (int x = 0; x < written.Width(); ++x)
                colours.insert(written.Pixel(x, y));
        EXPECT_GT(colours.size(), 100u);
    }
}

// A manager keeps the sizes of the labels it measured on earlier frames: a frame after the labels'
// font changed and the view turned comes out as a manager new to the chart paints it.
TEST(Chart3DDraw, AFrameAfterTheLabelsChangedLooksAsOnAManagerNewToTheChart)
{
    CZUVIChartVisualObject chart;
    chart.SetRect(CZUVIRect(0., 0., kView3DWidth, kView3DHeight));
    chart.SetChartType(22, CZUVIChartSeries::TypeSimple, FALSE);
    for (int row = 0; row < 3; ++row)
    {
        CZUVIChartSeries* pSeries = chart.GetSeries(row, TRUE);
        for (int i = 0; i < 12; ++i)
            pSeries->AddDataPoint(double(1 + (i * 37 + row * 11) % 100));
    }
    constexpr DWORD kPaper = 0xFFFFFFFF;
    const std::unique_ptr<CZUVIGraphicsManager> kept(
        CZUVIGraphicsManager::CreateInstance(CZUVIGraphicsManager::kGdiPlus, FALSE));
    TestDib before(kView3DWidth, -kView3DHeight);
    ASSERT_TRUE(charttest::DrawInto(chart, before, *kept, kPaper, 1));
    for (int axis = 0; axis < 3; ++axis)
    {
        if (CZUVIChartAxis* pAxis = chart.GetChartAxis(axis))
            pAxis->m_formatLabel.m_textFormat.SetFontSize(17.f);
    }
    chart.GetDiagram3D()->SetRotation(40., 15., .3);
    TestDib after(kView3DWidth, -kView3DHeight);
    ASSERT_TRUE(charttest::DrawInto(chart, after, *kept, kPaper, 1));
    TestDib fresh(kView3DWidth, -kView3DHeight);
    ASSERT_TRUE(charttest::DrawInto(chart, fresh, CZUVIGraphicsManager::kGdiPlus, kPaper, 1));
    EXPECT_EQ(charttest::DifferentPixels(after, fresh, 0), 0);
    EXPECT_GT(charttest::DifferentPixels(before, after, 0), 1000);
}
