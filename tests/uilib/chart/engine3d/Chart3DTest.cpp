// The 3-D view: its defaults, rotation matrix, projection into the diagram and mouse rotation; and
// the software 3-D engine filling polygons into a bitmap, and the OpenGL engine beside it.
#include "tests/uilib/chart/ChartTestSupport.h"

#include "tests/uilib/drawing/TestDib.h"
#include "uilib/chart/engine3d/ZUVIChartDiagram3D.h"
#include "uilib/chart/engine3d/ZUVIEngine3D.h"
#include "uilib/chart/engine3d/ZUVIEngine3DOpenGL.h"
#include "uilib/chart/engine3d/ZUVISideGradient.h"
#include "uilib/graphics/managers/ZUVIGraphicsManager.h"
#include "uilib/graphics/managers/ZUVIGraphicsManagerGDI.h"
#include "uilib/graphics/resources/ZUVIPolygonGeometry.h"

#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>

#include <gtest/gtest.h>

namespace
{
using charttest::CMeasuredChart;

constexpr double kPi = 3.14159265358979323846;

// The dense matrix: any size, filled, multiplied where the sizes meet, freed.
TEST(Chart3D, MatricesOfAnySizeAreCreatedFilledMultipliedAndFreed)
{
    CZUVIMatrix sides(6, 4);
    EXPECT_EQ(6, sides.GetRows());
    EXPECT_EQ(4, sides.GetColumns());
    sides.Fill(2.);
    CZUVIMatrix weights(4, 3);
    weights.Fill(.5);
    const CZUVIMatrix product = sides * weights;
    ASSERT_EQ(6, product.GetRows());
    ASSERT_EQ(3, product.GetColumns());
    EXPECT_DOUBLE_EQ(4., product.m[5][2]);
    EXPECT_EQ(0, (weights * weights).GetRows()) << "3 columns meet no 4 rows";
    sides.Create(0, 3);
    EXPECT_EQ(6, sides.GetRows()) << "a size without rows is ignored";
    EXPECT_FALSE(sides.Invert());
    EXPECT_EQ(CZUVIPoint(1., 2., 3.), sides.Transform(CZUVIPoint(1., 2., 3.))) << "only a 4 x 4 transforms";
    sides.Free();
    EXPECT_EQ(0, sides.GetRows());
    EXPECT_EQ(0, sides.GetColumns());
    EXPECT_TRUE(sides.m.empty());
}

TEST(Chart3D, FreshViewDefaults)
{
    CZUVIChartDiagram3D view;
    EXPECT_DOUBLE_EQ(15., view.GetXRotation());
    EXPECT_DOUBLE_EQ(15., view.GetYRotation());
    EXPECT_DOUBLE_EQ(.5, view.GetPerspective());
    EXPECT_DOUBLE_EQ(.1, view.GetDepthRatio());
    EXPECT_EQ(63, view.m_nWallMask);
    ASSERT_NE(nullptr, view.GetEngine());
    EXPECT_EQ(CZUVIEngine3D::EngineSoftware, view.GetEngine()->GetEngineType());
    EXPECT_DOUBLE_EQ(.1, view.GetCorners()[0].z);
}

TEST(Chart3D, SettersClampAndRefuse)
{
    CZUVIChartDiagram3D view;
    view.SetRotation(-30., 120., 3.);
    EXPECT_DOUBLE_EQ(330., view.GetXRotation());
    EXPECT_DOUBLE_EQ(90., view.GetYRotation());
    EXPECT_DOUBLE_EQ(1., view.GetPerspective());
    view.SetRotation(std::nan(""), 0., 0.);
    EXPECT_DOUBLE_EQ(330., view.GetXRotation());
    view.SetDepthRatio(0.);
    EXPECT_DOUBLE_EQ(.01, view.GetDepthRatio());
    view.SetDepthRatio(5.);
    EXPECT_DOUBLE_EQ(1., view.GetDepthRatio());
}

TEST(Chart3D, RotationMatrixIsTheProductOfItsTurns)
{
    CZUVIChartDiagram3D view;
    view.SetRotation(20., 10., 0.);
    view.UpdateRotationMatrix();
    const double h = 110. * kPi / 180., v = 10. * kPi / 180., t = 270. * kPi / 180.;
    const CZUVIMatrix expected = CZUVIMatrix::RotationY(h) * CZUVIMatrix::RotationZ(v) * CZUVIMatrix::RotationY(t);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            EXPECT_NEAR(expected.m[r][c], view.GetRotationMatrix().m[r][c], 1e-12) << r << "," << c;

    // Perspective goes into the fourth column.
    view.SetRotation(20., 10., .36);
    view.UpdateRotationMatrix();
    EXPECT_NEAR(std::cos(h) * .1, view.GetRotationMatrix().m[0][3], 1e-12);
    EXPECT_NEAR(-std::sin(v) * .1, view.GetRotationMatrix().m[1][3], 1e-12);
    EXPECT_NEAR(std::cos(h - kPi / 2.) * std::cos(v) * .1, view.GetRotationMatrix().m[2][3], 1e-12);

    CZUVIMatrix inverse = view.GetRotationMatrix();
    ASSERT_TRUE(inverse.Invert());
    const CZUVIMatrix identity = view.GetRotationMatrix() * inverse;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            EXPECT_NEAR(r == c ? 1. : 0., identity.m[r][c], 1e-12);
}

// A point times a 4 x 4 matrix is the row vector times it, divided by its fourth coordinate, to the
// last bit: every projected corner of a frame comes out of it.
TEST(Chart3D, TransformIsTheRowVectorTimesTheMatrix)
{
    CZUVIChartDiagram3D view;
    view.SetRotation(37., -22., .4);
    view.UpdateRotationMatrix();
    const CZUVIMatrix flat = CZUVIMatrix::RotationX(.3) * CZUVIMatrix::RotationZ(1.1);
    CZUVIMatrix vanishing;
    vanishing.m[0][3] = 1.;
    const CZUVIMatrix* matrices[] = {&view.GetRotationMatrix(), &flat, &vanishing};
    for (const CZUVIMatrix* pMatrix : matrices)
    {
        for (const CZUVIPoint& pt : {CZUVIPoint(.3, -.7, .11), CZUVIPoint(-1., 1., -1.), CZUVIPoint(0., 0., 0.),
                                     CZUVIPoint(1e-3, 123.456, -7.)})
        {
            CZUVIMatrix row(1, 4);
            row.m[0] = {pt.x, pt.y, pt.z, 1.};
            const CZUVIMatrix product = row * *pMatrix;
            const double w = product.m[0][3];
            const CZUVIPoint expected = w != 0.
                                            ? CZUVIPoint(product.m[0][0] / w, product.m[0][1] / w, product.m[0][2] / w)
                                            : CZUVIPoint(product.m[0][0], product.m[0][1], product.m[0][2]);
            const CZUVIPoint transformed = pMatrix->Transform(pt);
            EXPECT_EQ(expected.x, transformed.x);
            EXPECT_EQ(expected.y, transformed.y);
            EXPECT_EQ(expected.z, transformed.z);
        }
    }
    EXPECT_EQ(CZUVIPoint(1., 2., 3.), CZUVIMatrix(3, 3).Transform(CZUVIPoint(1., 2., 3.))) << "not 4 x 4";
}

TEST(Chart3D, ProjectedBoxFitsTheDiagram)
{
    CMeasuredChart chart;
    chart.SetChartType(21, 1, FALSE);
    CZUVIChartDiagram3D& view = *chart.GetDiagram3D();
    const CZUVIRect rect(100., 50., 500., 350.);
    view.AdjustLayout(nullptr, rect);
    ASSERT_EQ(8, view.GetProjectedCorners().GetSize());
    double left = 1e9, right = -1e9, top = 1e9, bottom = -1e9;
    for (int i = 0; i < 8; ++i)
    {
        const CZUVIPoint& pt = view.GetProjectedCorners()[i];
        left = std::min(left, pt.x), right = std::max(right, pt.x);
        top = std::min(top, pt.y), bottom = std::max(bottom, pt.y);
    }
    EXPECT_GE(left, rect.left - 1e-6);
    EXPECT_LE(right, rect.right + 1e-6);
    EXPECT_GE(top, rect.top - 1e-6);
    EXPECT_LE(bottom, rect.bottom + 1e-6);
    EXPECT_NEAR(rect.Height(), bottom - top, 1e-6) << "the box fills the diagram's height";
    EXPECT_EQ(rect, chart.GetDiagramRect());

    CZUVIPoint start, end;
    EXPECT_TRUE(view.GetAxisLine(2, start, end)) << "the X axis has an edge";
    EXPECT_FALSE(view.GetAxisLine(7, start, end));
}

TEST(Chart3D, MouseRotationOneDegreePerPixel)
{
    CMeasuredChart chart;
    CZUVIChartDiagram3D& view = *chart.GetDiagram3D();
    view.m_nRotationFlags = 3;
    view.BeginMouseRotate(CZUVIPoint(100., 100.));
    view.MouseRotate(CZUVIPoint(110., 100.), TRUE);
    EXPECT_DOUBLE_EQ(5., view.GetXRotation());
    view.SetRotation(5., 85., .5);
    view.MouseRotate(CZUVIPoint(110., 110.), TRUE);
    EXPECT_DOUBLE_EQ(90., view.GetYRotation()) << "the tilt stops at 90";
    view.MouseRotate(CZUVIPoint(150., 110.), FALSE);
    view.MouseRotate(CZUVIPoint(190., 110.), TRUE);
    EXPECT_DOUBLE_EQ(5., view.GetXRotation()) << "a released button ends the drag";
    EXPECT_DOUBLE_EQ(2.,
                     []
                     {
                         CMeasuredChart areas;
                         areas.SetChartType(24, 1, FALSE);
                         return areas.GetDiagram3D()->GetDepthScale();
                     }());
}

// A triangle filled through each back-end: inside red, outside the paper white.
TEST(Engine3D, SoftwareEngineFillsPolygons)
{
    for (const int kind : {CZUVIGraphicsManager::kGDI, CZUVIGraphicsManager::kGdiPlus})
    {
        SCOPED_TRACE(kind);
        std::unique_ptr<CZUVIEngine3D> pEngine(CZUVIEngine3D::CreateEngine(CZUVIEngine3D::EngineSoftware, FALSE));
        ASSERT_TRUE(pEngine->IsInitialized());
        std::unique_ptr<CZUVIGraphicsManager> pGM(CZUVIGraphicsManager::CreateInstance(kind, FALSE));
        ASSERT_NE(nullptr, pGM);
        TestDib dib(100, 100);
        dib.Fill(0xFFFFFF);
        CZUVIPointsArray triangle;
        triangle.Add(CZUVIPoint(10., 10.));
        triangle.Add(CZUVIPoint(90., 10.));
        triangle.Add(CZUVIPoint(10., 90.));
        CZUVIBrush red(CZUVIColor(RGB(255, 0, 0)));
        pEngine->FillPolygon(triangle, red);
        pGM->BindDC(CDC::FromHandle(dib.Dc()), CRect(0, 0, 100, 100));
        ASSERT_TRUE(pGM->BeginDraw());
        EXPECT_EQ(pGM.get(), pEngine->BeginDraw(pGM.get()));
        pEngine->FillPolygon(triangle, red);
        pEngine->EndDraw(CZUVIRect(), pGM.get());
        pGM->EndDraw();
        pGM->BindDCEx(nullptr, FALSE);
        pEngine->FillPolygon(triangle, red);
        EXPECT_EQ(0xFF0000u, dib.Pixel(25, 25) & 0xFFFFFF);
        EXPECT_EQ(0xFF0000u, dib.Pixel(12, 80) & 0xFFFFFF);
        EXPECT_EQ(0xFFFFFFu, dib.Pixel(80, 80) & 0xFFFFFF);
        EXPECT_EQ(0xFFFFFFu, dib.Pixel(5, 5) & 0xFFFFFF);
    }
}

// Corners projected far off the bitmap still fill what lies on it; an undefined corner fills nothing.
TEST(Engine3D, FarOrUndefinedCornersAreCutOrRefused)
{
    const double kFar = 1e300;
    const struct
    {
        double x, y;
        COLORREF inside;
    } cases[] = {{kFar, kFar, 0xFF0000u}, {std::nan(""), 10., 0xFFFFFFu}, {10., HUGE_VAL, 0xFFFFFFu}};
    for (const auto& farCorner : cases)
    {
        SCOPED_TRACE(farCorner.x);
        CZUVIEngine3D engine;
        std::unique_ptr<CZUVIGraphicsManager> pGM(
            CZUVIGraphicsManager::CreateInstance(CZUVIGraphicsManager::kGdiPlus, FALSE));
        TestDib dib(40, 40);
        dib.Fill(0xFFFFFF);
        pGM->BindDC(CDC::FromHandle(dib.Dc()), CRect(0, 0, 40, 40));
        ASSERT_TRUE(pGM->BeginDraw());
        engine.BeginDraw(pGM.get());
        CZUVIPointsArray triangle;
        triangle.Add(CZUVIPoint(2., 2.));
        triangle.Add(CZUVIPoint(farCorner.x, 2.));
        triangle.Add(CZUVIPoint(2., farCorner.y));
        CZUVIBrush red(CZUVIColor(RGB(255, 0, 0)));
        engine.FillPolygon(triangle, red);
        engine.EndDraw(CZUVIRect(), pGM.get());
        pGM->EndDraw();
        pGM->BindDCEx(nullptr, FALSE);
        EXPECT_EQ(farCorner.inside, dib.Pixel(20, 20) & 0xFFFFFF);
    }
}

TEST(Engine3D, EmptyPolygonsAndPassesDrawNothing)
{
    CZUVIEngine3D engine;
    CZUVIBrush red(CZUVIColor(RGB(255, 0, 0)));
    std::unique_ptr<CZUVIGraphicsManager> pGM(
        CZUVIGraphicsManager::CreateInstance(CZUVIGraphicsManager::kGdiPlus, FALSE));
    TestDib dib(20, 20);
    dib.Fill(0xFFFFFF);
    pGM->BindDC(CDC::FromHandle(dib.Dc()), CRect(0, 0, 20, 20));
    ASSERT_TRUE(pGM->BeginDraw());
    engine.BeginDraw(pGM.get());
    CZUVIPointsArray line;
    line.Add(CZUVIPoint(2., 2.));
    line.Add(CZUVIPoint(18., 18.));
    engine.FillPolygon(line, red);
    engine.FillPolygon(CZUVIPointsArray(), red);
    engine.EndDraw(CZUVIRect(), pGM.get());
    pGM->EndDraw();
    pGM->BindDCEx(nullptr, FALSE);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            ASSERT_EQ(0xFFFFFFu, dib.Pixel(x, y) & 0xFFFFFF) << x << "," << y;
}

// The colour of the stops at an offset, blended as the gradient layouts blend.
COLORREF StopColour(std::initializer_list<std::pair<double, COLORREF>> stops, double offset)
{
    auto from = *stops.begin();
    for (const auto& to : stops)
    {
        if (offset <= to.first)
        {
            const double share = to.first > from.first ? (offset - from.first) / (to.first - from.first) : 1.;
            const auto channel = [share](int a, int b) { return int(std::lround(a + (b - a) * share)); };
            return RGB(channel(GetRValue(from.second), GetRValue(to.second)),
                       channel(GetGValue(from.second), GetGValue(to.second)),
                       channel(GetBValue(from.second), GetBValue(to.second)));
        }
        from = to;
    }
    return from.second;
}

// Where each kind puts its second colour over a side's box, and the side cut into pieces that
// cover it, with depth carried along the cuts.
TEST(Engine3D, SideGradientsLayOutTheKindsAndCutWhereColoursBend)
{
    const COLORREF first = RGB(250, 0, 0), second = RGB(0, 0, 250);
    const CZUVIRect box(0., 0., 160., 80.);
    const struct
    {
        int kind;
        CZUVIPoint secondAt;
        size_t pieces;
    } cases[] = {{1, CZUVIPoint(80., 0.), 1},     {2, CZUVIPoint(160., 40.), 1}, {3, CZUVIPoint(0., 0.), 1},
                 {4, CZUVIPoint(160., 0.), 1},    {5, CZUVIPoint(80., 80.), 2},  {8, CZUVIPoint(80., 40.), 64},
                 {13, CZUVIPoint(120., 20.), 64}, {14, CZUVIPoint(40., 60.), 64}};
    const CZUVISideGradient::Polygon side{CZUVIPoint(0., 0., 1.), CZUVIPoint(160., 0., 1.), CZUVIPoint(160., 80., 3.),
                                          CZUVIPoint(0., 80., 3.)};
    for (const auto& test : cases)
    {
        SCOPED_TRACE(test.kind);
        const CZUVISideGradient gradient(CZUVIBrush(CZUVIColor(first), CZUVIColor(second), test.kind), box);
        EXPECT_EQ(second, COLORREF(gradient.ColourAt(test.secondAt)));
        const std::vector<CZUVISideGradient::Polygon> pieces = gradient.Cut(side);
        EXPECT_EQ(test.pieces, pieces.size());
        double area = 0.;
        for (const CZUVISideGradient::Polygon& piece : pieces)
        {
            area += charttest::PolygonArea(piece);
            for (const CZUVIPoint& corner : piece)
                ASSERT_DOUBLE_EQ(1. + corner.y / 40., corner.z);
        }
        EXPECT_NEAR(box.Width() * box.Height(), area, 1e-6);
    }
}

// A side filled by the software engine takes its gradient over its screen box in the kind's
// direction, whether the GDI engine path writes it into the bitmap or the manager lays it out.
TEST(Engine3D, GradientSidesRunInTheirKindsDirection)
{
    const COLORREF first = RGB(200, 40, 20), second = RGB(20, 120, 240);
    const struct Case
    {
        int kind;
        bool down;
        // Offsets and colours from the top, or from the right.
        std::initializer_list<std::pair<double, COLORREF>> stops;
        // The manager these stops are for, or -1 for both.
        int manager = -1;
    } cases[] = {
        {1, true, {{0., second}, {1., first}}},
        {2, false, {{0., second}, {1., first}}},
        {5, true, {{0., second}, {.5, first}, {1., second}}},
        {17, false, {{0., first}, {.5, second}, {1., first}}, CZUVIGraphicsManager::kGDI},
        {17, false, {{0., first}, {.7, second}, {1., first}}, CZUVIGraphicsManager::kGdiPlus},
    };
    const CZUVIRect box(20., 10., 180., 110.);
    for (const int manager : {CZUVIGraphicsManager::kGDI, CZUVIGraphicsManager::kGdiPlus})
        for (const Case& test : cases)
        {
            if (test.manager >= 0 && test.manager != manager)
                continue;
            SCOPED_TRACE(testing::Message() << "manager " << manager << " kind " << test.kind);
            CZUVIEngine3D engine;
            std::unique_ptr<CZUVIGraphicsManager> pGM(CZUVIGraphicsManager::CreateInstance(manager, FALSE));
            TestDib dib(200, 120);
            dib.Fill(0xFFFFFF);
            pGM->BindDC(CDC::FromHandle(dib.Dc()), CRect(0, 0, 200, 120));
            ASSERT_TRUE(pGM->BeginDraw());
            engine.BeginDraw(pGM.get());
            CZUVIBrush fill(CZUVIColor(first), CZUVIColor(second), test.kind);
            CZUVIBrush noLine;
            engine.DrawQuadrangle(CZUVIPoint(box.left, box.top), CZUVIPoint(box.right, box.top),
                                  CZUVIPoint(box.right, box.bottom), CZUVIPoint(box.left, box.bottom), fill, noLine,
                                  1.);
            engine.EndDraw(CZUVIRect(), pGM.get());
            pGM->EndDraw();
            pGM->BindDCEx(nullptr, FALSE);
            for (const double share : {.05, .25, .5, .65, .75, .95})
            {
                const CZUVIPoint pt = test.down ? CZUVIPoint(100., box.top + box.Height() * share)
                                                : CZUVIPoint(box.right - box.Width() * share, 60.);
                const COLORREF expected = StopColour(test.stops, share);
                const COLORREF drawn = charttest::PixelAt(dib, pt);
                EXPECT_TRUE(charttest::NearColour(expected, drawn, 10))
                    << share << ": " << std::hex << expected << " drawn " << drawn;
            }
            EXPECT_EQ(0xFFFFFFu, dib.Pixel(10, 60) & 0xFFFFFF) << "outside the side";
            EXPECT_EQ(0xFFFFFFu, dib.Pixel(100, 115) & 0xFFFFFF) << "outside the side";
        }
}

// A polygon filled rectangle by rectangle (the managers other than GDI) still takes one gradient
// over its whole box, not one per rectangle of its region.
TEST(Engine3D, PolygonsFilledByRegionTakeOneGradient)
{
    CZUVIEngine3D engine;
    std::unique_ptr<CZUVIGraphicsManager> pGM(
        CZUVIGraphicsManager::CreateInstance(CZUVIGraphicsManager::kGdiPlus, FALSE));
    TestDib dib(100, 100);
    dib.Fill(0xFFFFFF);
    pGM->BindDC(CDC::FromHandle(dib.Dc()), CRect(0, 0, 100, 100));
    ASSERT_TRUE(pGM->BeginDraw());
    engine.BeginDraw(pGM.get());
    CZUVIPointsArray triangle;
    triangle.Add(CZUVIPoint(10., 10.));
    triangle.Add(CZUVIPoint(90., 10.));
    triangle.Add(CZUVIPoint(10., 90.));
    const COLORREF bottom = RGB(240, 0, 0), top = RGB(0, 0, 240);
    CZUVIBrush fill(CZUVIColor(bottom), CZUVIColor(top), 1);
    engine.FillPolygon(triangle, fill);
    engine.EndDraw(CZUVIRect(), pGM.get());
    EXPECT_TRUE(pGM->GetFillBounds().IsRectEmpty()) << "the override ends with the fill";
    pGM->EndDraw();
    pGM->BindDCEx(nullptr, FALSE);
    EXPECT_TRUE(charttest::NearColour(top, charttest::PixelAt(dib, CZUVIPoint(15., 12.)), 24));
    EXPECT_TRUE(charttest::NearColour(bottom, charttest::PixelAt(dib, CZUVIPoint(12., 86.)), 24));
}

// A side filled with a bevel brush rectangle by rectangle shows the one bevel the manager draws
// round the side's box, cut to the side: not a bevel per rectangle of its region.
TEST(Engine3D, BevelSidesFilledByRegionShowOneBevel)
{
    const POINT corners[] = {{30, 20}, {150, 20}, {175, 100}, {55, 100}};
    CZUVIPointsArray side;
    for (const POINT& corner : corners)
        side.Add(CZUVIPoint(corner.x, corner.y));
    HRGN hRegion = ::CreatePolygonRgn(corners, 4, ALTERNATE);
    RECT box{};
    ::GetRgnBox(hRegion, &box);
    for (const int kind : {CZUVIGraphicsManager::kGdiPlus, CZUVIGraphicsManager::kD2D})
    {
        std::unique_ptr<CZUVIGraphicsManager> pGM(CZUVIGraphicsManager::CreateInstance(kind, FALSE));
        if (pGM == nullptr)
            continue;
        SCOPED_TRACE(kind == CZUVIGraphicsManager::kD2D ? "Direct2D" : "GDI+");
        CZUVIBrush fill(CZUVIColor(RGB(70, 130, 200)), CZUVIColor(RGB(20, 40, 90)), 16);
        TestDib bySide(200, 120), whole(200, 120);
        for (TestDib* pDib : {&bySide, &whole})
        {
            pGM->BindDC(CDC::FromHandle(pDib->Dc()), CRect(0, 0, 200, 120));
            ASSERT_TRUE(pGM->BeginDraw());
            // Direct2D's surface does not start from the bitmap's pixels.
            pGM->Clear(CZUVIColor(RGB(255, 255, 255)));
            CZUVIEngine3D engine;
            engine.BeginDraw(pGM.get());
            if (pDib == &bySide)
                engine.FillPolygon(side, fill);
            else
                pGM->FillRectangle(CZUVIRect(CRect(box)), fill);
            engine.EndDraw(CZUVIRect(), pGM.get());
            pGM->EndDraw();
            pGM->BindDCEx(nullptr, FALSE);
        }
        // Inside the side every pixel is the whole bevel's; the middle rows are its plain inside.
        int different = 0;
        for (int y = 0; y < 120; ++y)
            for (int x = 0; x < 200; ++x)
                if (::PtInRegion(hRegion, x, y) &&
                    !charttest::NearColour(charttest::PixelAt(bySide, CZUVIPoint(x, y)),
                                           charttest::PixelAt(whole, CZUVIPoint(x, y)), 8))
                    ++different;
        EXPECT_EQ(0, different);
        const COLORREF topEdge = charttest::PixelAt(whole, CZUVIPoint(100., box.top));
        for (const double y : {50., 60., 70.})
        {
            const COLORREF inside = charttest::PixelAt(bySide, CZUVIPoint(60. + (y - 20.) / 3.2, y));
            EXPECT_TRUE(charttest::NearColour(charttest::PixelAt(whole, CZUVIPoint(100., y)), inside, 8))
                << "row " << y << ": " << std::hex << inside;
            EXPECT_FALSE(charttest::NearColour(topEdge, inside, 8)) << "row " << y;
        }
        EXPECT_EQ(0xFFFFFFu, bySide.Pixel(40, 90) & 0xFFFFFF) << "outside the side";
    }
    ::DeleteObject(hRegion);
}

// The engine's own writing of a side matches the GDI manager's fill of the same polygon, in
// bottom-up bitmaps and in the top-down ones that buffered window paints use.
TEST(Engine3D, GradientSidesWrittenStraightMatchTheManagersFill)
{
    const CZUVIPoint slanted[] = {CZUVIPoint(30.5, 12.25), CZUVIPoint(150.75, 30.5), CZUVIPoint(170.25, 105.5),
                                  CZUVIPoint(20.5, 90.75)};
    CZUVIPointsArray polygon;
    for (const CZUVIPoint& corner : slanted)
        polygon.Add(corner);
    for (const int rows : {120, -120})
        for (const int kind : {0, 1, 2, 5, 6, 16, 17, 18})
        {
            SCOPED_TRACE(testing::Message() << "rows " << rows << " kind " << kind);
            CZUVIBrush fill(CZUVIColor(RGB(230, 60, 40)), CZUVIColor(RGB(30, 90, 220)), kind);
            TestDib written(200, rows), managed(200, rows);
            for (TestDib* pDib : {&written, &managed})
            {
                std::unique_ptr<CZUVIGraphicsManager> pGM(
                    CZUVIGraphicsManager::CreateInstance(CZUVIGraphicsManager::kGDI, FALSE));
                pDib->Fill(0xFFFFFF);
                pGM->BindDC(CDC::FromHandle(pDib->Dc()), CRect(0, 0, 200, 120));
                ASSERT_TRUE(pGM->BeginDraw());
                CZUVIEngine3D engine;
                engine.BeginDraw(pGM.get());
                if (pDib == &written)
                    engine.FillPolygon(polygon, fill);
                else
                {
                    CZUVIPolygonGeometry geometry(polygon, 1);
                    pGM->FillGeometry(geometry, fill);
                }
                engine.EndDraw(CZUVIRect(), pGM.get());
                pGM->EndDraw();
                pGM->BindDCEx(nullptr, FALSE);
            }
            int otherAlpha = 0;
            for (int y = 0; y < 120; ++y)
                for (int x = 0; x < 200; ++x)
                    otherAlpha += written.Pixel(x, y) >> 24 != managed.Pixel(x, y) >> 24 ? 1 : 0;
            EXPECT_EQ(0, charttest::DifferentPixels(written, managed, 8));
            EXPECT_EQ(0, otherAlpha);
        }
}

// A GDI manager of its own kind, counting the fills that reach it.
class CFillCounter : public CZUVIGraphicsManagerGDI
{
public:
    void FillGeometry(CZUVIGeometry& geometry, CZUVIBrush& brush) override
    {
        ++m_nFills;
        CZUVIGraphicsManagerGDI::FillGeometry(geometry, brush);
    }

    int m_nFills = 0;
};

// A subclass of the GDI manager may fill its own way, so the engine leaves every side to it.
TEST(Engine3D, SidesOnAGdiManagerSubclassReachItsFill)
{
    CFillCounter counter;
    TestDib dib(100, 100);
    dib.Fill(0xFFFFFF);
    counter.BindDC(CDC::FromHandle(dib.Dc()), CRect(0, 0, 100, 100));
    ASSERT_TRUE(counter.BeginDraw());
    CZUVIEngine3D engine;
    engine.BeginDraw(&counter);
    CZUVIBrush fill(CZUVIColor(RGB(200, 0, 0)), CZUVIColor(RGB(0, 0, 200)), 1);
    CZUVIBrush noLine;
    engine.DrawQuadrangle(CZUVIPoint(20., 20.), CZUVIPoint(80., 20.), CZUVIPoint(80., 80.), CZUVIPoint(20., 80.), fill,
                          noLine, 1.);
    CZUVIPointsArray triangle;
    triangle.Add(CZUVIPoint(10., 10.));
    triangle.Add(CZUVIPoint(90., 10.));
    triangle.Add(CZUVIPoint(10., 90.));
    engine.FillPolygon(triangle, fill);
    engine.EndDraw(CZUVIRect(), &counter);
    counter.EndDraw();
    counter.BindDCEx(nullptr, FALSE);
    EXPECT_EQ(2, counter.m_nFills);
    EXPECT_NE(0xFFFFFFu, dib.Pixel(50, 50) & 0xFFFFFF);
}

// An opaque side along one axis is written into the bitmap past GDI, which then records no drawing
// in the DC's bounds (but the pixel that finds the row order); the cases the writing leaves to the
// manager go through GDI and still draw.
TEST(Engine3D, SidesAreWrittenStraightOnlyWhereTheyMayBe)
{
    const struct Case
    {
        const char* name;
        bool straight;
        int kind = 1;
        double brushOpacity = 1.;
        double passOpacity = -1.;
        bool complexClip = false;
        int rows = 100;  // negative: a top-down bitmap
    } cases[] = {
        {"opaque vertical gradient", true},
        {"plain colour", true, 0},
        {"highlight kind", false, 17},
        {"translucent brush", false, 1, .5},
        {"fading pass", false, 1, 1., .5},
        {"complex clip", false, 1, 1., -1., true},
        {"top-down rows", true, 1, 1., -1., false, -100},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        std::unique_ptr<CZUVIGraphicsManager> pGM(
            CZUVIGraphicsManager::CreateInstance(CZUVIGraphicsManager::kGDI, FALSE));
        TestDib dib(100, test.rows);
        dib.Fill(0xFFFFFF);
        pGM->BindDC(CDC::FromHandle(dib.Dc()), CRect(0, 0, 100, 100));
        ASSERT_TRUE(pGM->BeginDraw());
        CZUVIEngine3D engine;
        engine.BeginDraw(pGM.get());
        engine.SetPassOpacity(test.passOpacity);
        if (test.complexClip)
        {
            const HRGN hTop = ::CreateRectRgn(0, 0, 100, 45), hBottom = ::CreateRectRgn(0, 55, 100, 100);
            ::CombineRgn(hTop, hTop, hBottom, RGN_OR);
            ::ExtSelectClipRgn(dib.Dc(), hTop, RGN_COPY);
            ::DeleteObject(hTop);
            ::DeleteObject(hBottom);
        }
        ::SetBoundsRect(dib.Dc(), nullptr, DCB_RESET | DCB_ENABLE);
        CZUVIBrush fill(CZUVIColor(RGB(200, 0, 0)), CZUVIColor(RGB(0, 0, 200)), test.kind);
        fill.SetOpacity(test.brushOpacity);
        CZUVIBrush noLine;
        engine.DrawQuadrangle(CZUVIPoint(20., 20.), CZUVIPoint(80., 20.), CZUVIPoint(80., 80.), CZUVIPoint(20., 80.),
                              fill, noLine, 1.);
        RECT bounds{};
        ::GetBoundsRect(dib.Dc(), &bounds, DCB_RESET);
        ::SetBoundsRect(dib.Dc(), nullptr, DCB_DISABLE);
        engine.SetPassOpacity(-1.);
        engine.EndDraw(CZUVIRect(), pGM.get());
        pGM->EndDraw();
        pGM->BindDCEx(nullptr, FALSE);
        const int recorded =
            std::max(0, int(bounds.right - bounds.left)) * std::max(0, int(bounds.bottom - bounds.top));
        if (test.straight)
            EXPECT_LE(recorded, 1);
        else
            EXPECT_GE(recorded, 50 * 50);
        EXPECT_NE(0xFFFFFFu, dib.Pixel(50, 30) & 0xFFFFFF) << "the side is drawn";
    }
}

// A side written straight into the bitmap stays within the manager's clip and the DC's origin.
TEST(Engine3D, GradientSidesKeepToTheClipAndOrigin)
{
    CZUVIEngine3D engine;
    std::unique_ptr<CZUVIGraphicsManager> pGM(CZUVIGraphicsManager::CreateInstance(CZUVIGraphicsManager::kGDI, FALSE));
    TestDib dib(100, 100);
    dib.Fill(0xFFFFFF);
    ::SetViewportOrgEx(dib.Dc(), 10, 5, nullptr);
    pGM->BindDC(CDC::FromHandle(dib.Dc()), CRect(0, 0, 100, 100));
    ASSERT_TRUE(pGM->BeginDraw());
    pGM->SetClipRect(CZUVIRect(0., 0., 50., 100.));
    engine.BeginDraw(pGM.get());
    CZUVIBrush fill(CZUVIColor(RGB(200, 0, 0)), CZUVIColor(RGB(0, 0, 200)), 1);
    CZUVIBrush noLine;
    engine.DrawQuadrangle(CZUVIPoint(20., 20.), CZUVIPoint(80., 20.), CZUVIPoint(80., 80.), CZUVIPoint(20., 80.), fill,
                          noLine, 1.);
    engine.EndDraw(CZUVIRect(), pGM.get());
    pGM->ReleaseClipArea();
    pGM->EndDraw();
    pGM->BindDCEx(nullptr, FALSE);
    // Logical (30, 50) lands on pixel (40, 55); logical x 50 and on is clipped.
    EXPECT_NE(0xFFFFFFu, dib.Pixel(40, 55) & 0xFFFFFF);
    EXPECT_EQ(0xFFFFFFu, dib.Pixel(25, 55) & 0xFFFFFF) << "left of the side";
    EXPECT_EQ(0xFFFFFFu, dib.Pixel(70, 55) & 0xFFFFFF) << "clipped";
    EXPECT_EQ(0xFFFFFFu, dib.Pixel(40, 20) & 0xFFFFFF) << "above the side";
}

constexpr int kSceneSize = 120;

// A red triangle, a blue quadrangle with a black outline partly behind it and a green line, drawn
// through the engine into a white bitmap; the scene's depths put the quadrangle behind the triangle.
void DrawEngineScene(CZUVIEngine3D& engine, TestDib& dib, bool quadrangleFirst)
{
    std::unique_ptr<CZUVIGraphicsManager> pGM(
        CZUVIGraphicsManager::CreateInstance(CZUVIGraphicsManager::kGdiPlus, FALSE));
    dib.Fill(0xFFFFFF);
    const CZUVIRect rect(0., 0., kSceneSize, kSceneSize);
    pGM->BindDC(CDC::FromHandle(dib.Dc()), CRect(0, 0, kSceneSize, kSceneSize));
    ASSERT_TRUE(pGM->BeginDraw());
    engine.SetViewport(rect, 0., 10.);
    engine.SetBackgroundColor(CZUVIColor(RGB(255, 255, 255)));
    engine.BeginDraw(pGM.get());
    CZUVIPointsArray triangle;
    triangle.Add(CZUVIPoint(10., 10., 1.));
    triangle.Add(CZUVIPoint(90., 10., 1.));
    triangle.Add(CZUVIPoint(10., 90., 1.));
    CZUVIBrush red(CZUVIColor(RGB(255, 0, 0)));
    CZUVIBrush blue(CZUVIColor(RGB(0, 0, 255)));
    CZUVIBrush black(CZUVIColor(RGB(0, 0, 0)));
    CZUVIBrush green(CZUVIColor(RGB(0, 160, 0)));
    const auto quadrangle = [&]
    {
        engine.DrawQuadrangle(CZUVIPoint(40., 40., 5.), CZUVIPoint(110., 40., 5.), CZUVIPoint(110., 110., 5.),
                              CZUVIPoint(40., 110., 5.), blue, black, 1.);
    };
    if (quadrangleFirst)
        quadrangle();
    engine.FillPolygon(triangle, red);
    if (!quadrangleFirst)
        quadrangle();
    engine.DrawLine(CZUVIPoint(5., 115., 0.), CZUVIPoint(115., 115., 0.), green, 3.);
    engine.EndDraw(rect, pGM.get());
    pGM->EndDraw();
    pGM->BindDCEx(nullptr, FALSE);
}

// Runs the body on an OpenGL engine in each surface mode, memory bitmap then window; how many
// started OpenGL (where it cannot, the factory answers the software engine).
int ForEachOpenGLEngine(const std::function<void(CZUVIEngine3D&, BOOL)>& body)
{
    int started = 0;
    for (const BOOL windowMode : {FALSE, TRUE})
    {
        SCOPED_TRACE(windowMode);
        std::unique_ptr<CZUVIEngine3D> pEngine(CZUVIEngine3D::CreateEngine(CZUVIEngine3D::EngineOpenGL, windowMode));
        EXPECT_TRUE(pEngine->IsInitialized());
        if (pEngine->GetEngineType() != CZUVIEngine3D::EngineOpenGL || !pEngine->IsInitialized())
            continue;
        ++started;
        body(*pEngine, windowMode);
    }
    return started;
}

// Where OpenGL starts, both of its surfaces draw the software engine's picture, but through a
// depth buffer: the quadrangle drawn last stays behind the nearer triangle.
TEST(Engine3D, OpenGLDrawsTheSoftwarePictureWithDepth)
{
    CZUVIEngine3D software;
    software.Initialize(FALSE);
    TestDib expected(kSceneSize, kSceneSize);
    DrawEngineScene(software, expected, true);
    EXPECT_EQ(0x0000FFu, expected.Pixel(100, 100) & 0xFFFFFF);
    EXPECT_EQ(0xFF0000u, expected.Pixel(45, 45) & 0xFFFFFF);
    const int started = ForEachOpenGLEngine(
        [&](CZUVIEngine3D& engine, BOOL windowMode)
        {
            EXPECT_EQ(windowMode, engine.IsWindowMode());
            EXPECT_FALSE(engine.NeedsSorting());
            TestDib drawn(kSceneSize, kSceneSize);
            DrawEngineScene(engine, drawn, false);
            EXPECT_EQ(0xFF0000u, drawn.Pixel(45, 45) & 0xFFFFFF) << "the nearer triangle hides the later quadrangle";
            EXPECT_EQ(0x0000FFu, drawn.Pixel(100, 100) & 0xFFFFFF);
            EXPECT_EQ(0xFFFFFFu, drawn.Pixel(100, 20) & 0xFFFFFF);
            const DWORD onLine = drawn.Pixel(60, 115);
            EXPECT_GT((onLine >> 8) & 0xFF, 2 * ((onLine >> 16) & 0xFF)) << std::hex << onLine;
            // Fills match; each rasteriser smooths the lines and outlines its own way.
            EXPECT_LT(charttest::DifferentPixels(expected, drawn, 64), kSceneSize * kSceneSize / 10);
        });
    if (started == 0)
        GTEST_SKIP() << "OpenGL does not start here; the factory answered the software engine";
}

// A viewport a fraction of a pixel off whole pixels: the picture is copied at the size it was
// drawn at, so its top and bottom rows are not blended with the nothing past its edges.
TEST(Engine3D, OpenGLPictureOfAFractionalViewportHasNoDarkEdges)
{
    const CZUVIRect viewport(10., 10., 110., 90.5);
    for (const int kind : {CZUVIGraphicsManager::kGDI, CZUVIGraphicsManager::kGdiPlus})
    {
        for (const BOOL windowMode : {FALSE, TRUE})
        {
            SCOPED_TRACE(testing::Message() << "manager " << kind << ", window mode " << windowMode);
            std::unique_ptr<CZUVIEngine3D> pEngine(
                CZUVIEngine3D::CreateEngine(CZUVIEngine3D::EngineOpenGL, windowMode));
            if (pEngine->GetEngineType() != CZUVIEngine3D::EngineOpenGL)
                GTEST_SKIP() << "OpenGL does not start here";
            std::unique_ptr<CZUVIGraphicsManager> pGM(CZUVIGraphicsManager::CreateInstance(kind, FALSE));
            TestDib dib(kSceneSize, kSceneSize);
            dib.Fill(0xFFFFFF);
            pGM->BindDC(CDC::FromHandle(dib.Dc()), CRect(0, 0, kSceneSize, kSceneSize));
            ASSERT_TRUE(pGM->BeginDraw());
            pEngine->SetViewport(viewport, 0., 10.);
            pEngine->SetBackgroundColor(CZUVIColor(RGB(255, 255, 255)));
            pEngine->BeginDraw(pGM.get());
            CZUVIBrush blue(CZUVIColor(RGB(0, 0, 255)));
            CZUVIBrush none;
            pEngine->DrawQuadrangle(CZUVIPoint(30., 30., 1.), CZUVIPoint(90., 30., 1.), CZUVIPoint(90., 70., 1.),
                                    CZUVIPoint(30., 70., 1.), blue, none, 1.);
            pEngine->EndDraw(viewport, pGM.get());
            pGM->EndDraw();
            pGM->BindDCEx(nullptr, FALSE);
            EXPECT_EQ(0x0000FFu, dib.Pixel(60, 50) & 0xFFFFFF);
            for (const int y : {9, 10, 11, 89, 90, 91})
                for (int x = 12; x < 108; x += 8)
                    ASSERT_EQ(0xFFFFFFu, dib.Pixel(x, y) & 0xFFFFFF) << x << ", " << y;
        }
    }
}

// A grid of cells, each a polygon of four or five corners in a plane of its own slant (as the bands
// of a surface are), filled in its own colour and outlined in another: either through the engine, or
// sent a vertex at a time straight to the engine's context, the fills in glBegin(GL_POLYGON) and the
// smoothed outlines in glBegin(GL_LINES).
void DrawCellScene(CZUVIEngine3D& engine, TestDib& dib, bool byVertex)
{
    constexpr int kCells = 6;
    constexpr double kCell = double(kSceneSize) / kCells;
    // The depth at a point of cell i's plane.
    const auto corner = [](int i, double x, double y)
    { return CZUVIPoint(x, y, 1. + (i % 5 - 2) * .004 * x + (i % 3 - 1) * .005 * y); };
    std::unique_ptr<CZUVIGraphicsManager> pGM(CZUVIGraphicsManager::CreateInstance(CZUVIGraphicsManager::kGDI, FALSE));
    dib.Fill(0xFFFFFF);
    const CZUVIRect rect(0., 0., kSceneSize, kSceneSize);
    pGM->BindDC(CDC::FromHandle(dib.Dc()), CRect(0, 0, kSceneSize, kSceneSize));
    ASSERT_TRUE(pGM->BeginDraw());
    engine.SetViewport(rect, 0., 3.);
    engine.SetBackgroundColor(CZUVIColor(RGB(255, 255, 255)));
    engine.BeginDraw(pGM.get());
    engine.m_bSurface = TRUE;
    HMODULE gl = ::GetModuleHandleW(L"opengl32.dll");
    ASSERT_NE(nullptr, gl);
    const auto glBegin = reinterpret_cast<void(WINAPI*)(unsigned)>(::GetProcAddress(gl, "glBegin"));
    const auto glEnd = reinterpret_cast<void(WINAPI*)()>(::GetProcAddress(gl, "glEnd"));
    const auto glColor4d =
        reinterpret_cast<void(WINAPI*)(double, double, double, double)>(::GetProcAddress(gl, "glColor4d"));
    const auto glVertex3d = reinterpret_cast<void(WINAPI*)(double, double, double)>(::GetProcAddress(gl, "glVertex3d"));
    CZUVIPointsArray cells[kCells * kCells];
    for (int row = 0; row < kCells; ++row)
    {
        for (int column = 0; column < kCells; ++column)
        {
            const double x = column * kCell, y = row * kCell;
            const int i = row * kCells + column;
            CZUVIPointsArray& cell = cells[i];
            cell.Add(corner(i, x, y));
            cell.Add(corner(i, x + kCell, y));
            // Every other cell has a fifth corner, past the middle of its right side.
            if (i % 2 == 0)
                cell.Add(corner(i, x + kCell * 1.2, y + kCell / 2.));
            cell.Add(corner(i, x + kCell, y + kCell));
            cell.Add(corner(i, x, y + kCell));
        }
    }
    for (int i = 0; i < kCells * kCells; ++i)
    {
        CZUVIBrush fill(CZUVIColor(RGB(40 + i * 5, 200 - i * 3, 90 + i % 7 * 20)));
        if (!byVertex)
        {
            engine.FillPolygon(cells[i], fill);
            continue;
        }
        const CZUVIColor& colour = fill.GetColor();
        glBegin(0x0009);
        glColor4d(colour.r, colour.g, colour.b, 1.);
        for (int k = 0; k < cells[i].GetSize(); ++k)
            glVertex3d(cells[i][k].x, cells[i][k].y, cells[i][k].z);
        glEnd();
    }
    // Each cell's outline in a colour of its own, so that a colour carried to the wrong line shows.
    if (byVertex)
        glBegin(0x0001);
    for (int i = 0; i < kCells * kCells; ++i)
    {
        const CZUVIPointsArray& cell = cells[i];
        CZUVIBrush line(CZUVIColor(RGB(i * 7, 30 + i % 4 * 40, 250 - i * 6)));
        if (byVertex)
        {
            const CZUVIColor& colour = line.GetColor();
            glColor4d(colour.r, colour.g, colour.b, 1.);
        }
        for (int k = 0; k < cell.GetSize(); ++k)
        {
            const CZUVIPoint& from = cell[k];
            const CZUVIPoint& to = cell[(k + 1) % cell.GetSize()];
            if (!byVertex)
            {
                engine.DrawLine(from, to, line, 1.);
                continue;
            }
            glVertex3d(from.x, from.y, from.z);
            glVertex3d(to.x, to.y, to.z);
        }
    }
    if (byVertex)
        glEnd();
    engine.m_bSurface = FALSE;
    engine.EndDraw(rect, pGM.get());
    pGM->EndDraw();
    pGM->BindDCEx(nullptr, FALSE);
}

// The engine gathers the polygons it fills into arrays of triangles and the lines it draws into
// arrays of lines: the picture is the one the same polygons and lines sent a vertex at a time draw.
TEST(Engine3D, OpenGLFillsPolygonsAndDrawsLinesAsTheContextDoesThemOneByOne)
{
    const int started = ForEachOpenGLEngine(
        [&](CZUVIEngine3D& engine, BOOL)
        {
            TestDib gathered(kSceneSize, kSceneSize);
            DrawCellScene(engine, gathered, false);
            TestDib oneByOne(kSceneSize, kSceneSize);
            DrawCellScene(engine, oneByOne, true);
            EXPECT_EQ(0, charttest::DifferentPixels(gathered, oneByOne, 0));
            TestDib paper(kSceneSize, kSceneSize);
            paper.Fill(0xFFFFFF);
            EXPECT_GT(charttest::DifferentPixels(gathered, paper, 0), kSceneSize * kSceneSize * 9 / 10)
                << "cells drawn";
        });
    if (started == 0)
        GTEST_SKIP() << "OpenGL does not start here";
}

// Lines of a translucent colour across a white scene, each drawn again after the others as given
// (the second time from its other end) or not at all, with as many other lines out of sight drawn
// between as asked.
void DrawLineScene(CZUVIEngine3D& engine, TestDib& dib, const CZUVIColor* pAgain, int unseenBetween = 0)
{
    std::unique_ptr<CZUVIGraphicsManager> pGM(CZUVIGraphicsManager::CreateInstance(CZUVIGraphicsManager::kGDI, FALSE));
    dib.Fill(0xFFFFFF);
    const CZUVIRect rect(0., 0., kSceneSize, kSceneSize);
    pGM->BindDC(CDC::FromHandle(dib.Dc()), CRect(0, 0, kSceneSize, kSceneSize));
    ASSERT_TRUE(pGM->BeginDraw());
    engine.SetViewport(rect, 0., 3.);
    engine.SetBackgroundColor(CZUVIColor(RGB(255, 255, 255)));
    engine.BeginDraw(pGM.get());
    CZUVIBrush line(CZUVIColor(RGB(20, 40, 160)));
    line.SetOpacity(.5);
    const auto end = [](int i, bool start) { return CZUVIPoint(start ? 10. : 110., 10. + i * 9.5, 1.); };
    for (int i = 0; i < 12; ++i)
        engine.DrawLine(end(i, true), end(i, false), line, 1.);
    for (int i = 0; i < unseenBetween; ++i)
        engine.DrawLine(CZUVIPoint(10., -50. - i, 1.), CZUVIPoint(110., -50. - i, 1.), line, 1.);
    if (pAgain != nullptr)
    {
        CZUVIBrush again(*pAgain);
        again.SetOpacity(.5);
        for (int i = 0; i < 12; ++i)
            engine.DrawLine(end(i, false), end(i, true), again, 1.);
    }
    engine.EndDraw(rect, pGM.get());
    pGM->EndDraw();
    pGM->BindDCEx(nullptr, FALSE);
}

// A line drawn twice in one picture (the edge two cells share) is drawn once, not blended over
// itself, also with thousands of other lines drawn between; the same line in another colour is
// another line.
TEST(Engine3D, OpenGLDrawsALineGivenTwiceOnce)
{
    const int started = ForEachOpenGLEngine(
        [&](CZUVIEngine3D& engine, BOOL)
        {
            TestDib once(kSceneSize, kSceneSize);
            DrawLineScene(engine, once, nullptr);
            const CZUVIColor same(RGB(20, 40, 160));
            for (const int unseenBetween : {0, 3000})
            {
                TestDib twice(kSceneSize, kSceneSize);
                DrawLineScene(engine, twice, &same, unseenBetween);
                EXPECT_EQ(0, charttest::DifferentPixels(once, twice, 0)) << unseenBetween << " lines between";
            }
            EXPECT_NE(0xFFFFFFu, once.Pixel(60, 29) & 0xFFFFFF) << "lines drawn";
            const CZUVIColor other(RGB(200, 40, 20));
            TestDib overdrawn(kSceneSize, kSceneSize);
            DrawLineScene(engine, overdrawn, &other);
            EXPECT_GT(charttest::DifferentPixels(once, overdrawn, 0), 12 * 80);
        });
    if (started == 0)
        GTEST_SKIP() << "OpenGL does not start here";
}

// A plot shrunk too small to draw keeps the surface of the last, larger one: that picture must not
// be copied over the chart.
TEST(Engine3D, OpenGLCopiesNothingForAViewportTooSmallToDraw)
{
    std::unique_ptr<CZUVIEngine3D> pEngine(CZUVIEngine3D::CreateEngine(CZUVIEngine3D::EngineOpenGL, FALSE));
    if (pEngine->GetEngineType() != CZUVIEngine3D::EngineOpenGL)
        GTEST_SKIP() << "OpenGL does not start here";
    std::unique_ptr<CZUVIGraphicsManager> pGM(CZUVIGraphicsManager::CreateInstance(CZUVIGraphicsManager::kGDI, FALSE));
    TestDib dib(kSceneSize, kSceneSize);
    const auto drawEmpty = [&](const CZUVIRect& viewport)
    {
        dib.Fill(0xFFFFFF);
        pGM->BindDC(CDC::FromHandle(dib.Dc()), CRect(0, 0, kSceneSize, kSceneSize));
        ASSERT_TRUE(pGM->BeginDraw());
        pEngine->SetViewport(viewport, 0., 10.);
        pEngine->SetBackgroundColor(CZUVIColor(RGB(255, 0, 0)));
        pEngine->BeginDraw(pGM.get());
        pEngine->EndDraw(viewport, pGM.get());
        pGM->EndDraw();
        pGM->BindDCEx(nullptr, FALSE);
    };
    drawEmpty(CZUVIRect(10., 10., 110., 90.));
    EXPECT_EQ(0xFF0000u, dib.Pixel(60, 50) & 0xFFFFFF);
    drawEmpty(CZUVIRect(50., 50., 50.5, 50.5));
    EXPECT_EQ(0xFFFFFFu, dib.Pixel(80, 80) & 0xFFFFFF);
}

// An OpenGL engine whose surface cannot get a pixel format.
class CFailingOpenGLEngine : public CZUVIEngine3DOpenGL
{
protected:
    BOOL SetPixelFormat(HDC, DWORD) override { return FALSE; }
};

// An engine that cannot start is swapped for the software engine, which still draws.
TEST(Engine3D, OpenGLThatCannotStartFallsBackToSoftware)
{
    for (const BOOL windowMode : {FALSE, TRUE})
    {
        SCOPED_TRACE(windowMode);
        CFailingOpenGLEngine failing;
        EXPECT_FALSE(failing.Initialize(windowMode));
        EXPECT_FALSE(failing.IsInitialized());
        EXPECT_TRUE(failing.NeedsSorting());
        std::unique_ptr<CZUVIEngine3D> pEngine(
            CZUVIEngine3D::InitializeOrFallBack(new CFailingOpenGLEngine, windowMode));
        ASSERT_TRUE(pEngine->IsInitialized());
        EXPECT_EQ(CZUVIEngine3D::EngineSoftware, pEngine->GetEngineType());
        TestDib drawn(kSceneSize, kSceneSize);
        DrawEngineScene(*pEngine, drawn, true);
        EXPECT_EQ(0xFF0000u, drawn.Pixel(45, 45) & 0xFFFFFF);
        EXPECT_EQ(0x0000FFu, drawn.Pixel(100, 100) & 0xFFFFFF);
    }
}

// A context lost between two paints (here deleted behind the engine's back) leaves the pass to the
// software engine: the sides are painted in order through the graphics manager.
TEST(Engine3D, OpenGLThatLosesItsContextDrawsThroughTheManager)
{
    const int started = ForEachOpenGLEngine(
        [&](CZUVIEngine3D& engine, BOOL)
        {
            const CZUVIRect rect(0., 0., kSceneSize, kSceneSize);
            engine.SetViewport(rect, 0., 10.);
            const HMODULE openGL = ::GetModuleHandleW(L"opengl32.dll");
            ASSERT_NE(nullptr, openGL);
            const auto currentContext =
                reinterpret_cast<HGLRC(WINAPI*)()>(::GetProcAddress(openGL, "wglGetCurrentContext"));
            const auto deleteContext =
                reinterpret_cast<BOOL(WINAPI*)(HGLRC)>(::GetProcAddress(openGL, "wglDeleteContext"));
            ASSERT_TRUE(currentContext != nullptr && deleteContext != nullptr);
            const HGLRC context = currentContext();
            ASSERT_NE(nullptr, context) << "the engine's context is current after it set its viewport";
            ASSERT_TRUE(deleteContext(context));

            std::unique_ptr<CZUVIGraphicsManager> pGM(
                CZUVIGraphicsManager::CreateInstance(CZUVIGraphicsManager::kGDI, FALSE));
            TestDib dib(kSceneSize, kSceneSize);
            dib.Fill(0xFFFFFF);
            pGM->BindDC(CDC::FromHandle(dib.Dc()), CRect(0, 0, kSceneSize, kSceneSize));
            ASSERT_TRUE(pGM->BeginDraw());
            EXPECT_EQ(pGM.get(), engine.BeginDraw(pGM.get()));
            EXPECT_TRUE(engine.NeedsSorting()) << "no depth buffer any more";
            EXPECT_FALSE(engine.IsInitialized());
            CZUVIBrush red(CZUVIColor(RGB(255, 0, 0))), noLine;
            engine.DrawQuadrangle(CZUVIPoint(20., 20., 1.), CZUVIPoint(100., 20., 1.), CZUVIPoint(100., 100., 1.),
                                  CZUVIPoint(20., 100., 1.), red, noLine, 1.);
            engine.EndDraw(rect, pGM.get());
            EXPECT_EQ(nullptr, engine.GetGraphicsManager());
            pGM->EndDraw();
            pGM->BindDCEx(nullptr, FALSE);
            EXPECT_EQ(0xFF0000u, dib.Pixel(60, 60) & 0xFFFFFF) << "the side reached the manager's bitmap";
            EXPECT_EQ(0xFFFFFFu, dib.Pixel(10, 10) & 0xFFFFFF);
        });
    if (started == 0)
        GTEST_SKIP() << "OpenGL does not start here; the factory answered the software engine";
}

// The views ask for the window surface only while the factory's setting is on.
TEST(Engine3D, ViewsFollowTheWindowSurfaceSetting)
{
    ASSERT_FALSE(CZUVIEngine3D::IsOpenGLWindowMode());
    CZUVIChartDiagram3D view;
    view.SetEngineType(CZUVIEngine3D::EngineOpenGL);
    EXPECT_FALSE(view.GetEngine()->IsWindowMode());
    CZUVIEngine3D::SetOpenGLWindowMode(TRUE);
    view.SetEngineType(CZUVIEngine3D::EngineOpenGL);
    if (view.GetEngine()->GetEngineType() == CZUVIEngine3D::EngineOpenGL)
    {
        EXPECT_TRUE(view.GetEngine()->IsWindowMode());
    }
    CZUVIEngine3D::SetOpenGLWindowMode(FALSE);
    view.SetEngineType(CZUVIEngine3D::EngineOpenGL);
    EXPECT_FALSE(view.GetEngine()->IsWindowMode());
}
}  // namespace
