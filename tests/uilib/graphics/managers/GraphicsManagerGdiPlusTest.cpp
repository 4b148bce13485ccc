// The GDI+ graphics manager drawing small scenes into 32-bit DIBs (sampled pixels with tolerances:
// GDI+ smooths edges and blends colours), its process-wide start-up, passes, off-screen managers,
// clipping and transforms, and its resources realised, changed and released without leaking.
#include "tests/uilib/drawing/DcStateCheck.h"
#include "tests/uilib/drawing/TestDib.h"
#include "tests/uilib/graphics/BackendScenes.h"
#include "tests/uilib/graphics/PremultipliedBitmap.h"
#include "tests/uilib/graphics/managers/ScaledImageChecks.h"
#include "uilib/graphics/resources/ZUVIComplexGeometry.h"
#include "uilib/graphics/geometry/ZUVIGeometry.h"
#include "uilib/graphics/managers/ZUVIGraphicsManagerGDI.h"
#include "uilib/graphics/managers/ZUVIGdiPlusObject.h"
#include "uilib/graphics/managers/ZUVIGraphicsManagerGdiPlus.h"
#include "uilib/graphics/resources/ZUVIPolygonGeometry.h"
#include "uilib/graphics/resources/ZUVIStrokeStyle.h"
#include "uilib/graphics/resources/ZUVITextFormat.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

class GdiPlusSceneTest : public ::testing::Test
{
protected:
    static constexpr int kSize = 64;
    static constexpr COLORREF kWhite = RGB(255, 255, 255);
    static constexpr COLORREF kRed = RGB(255, 0, 0);
    static constexpr COLORREF kBlue = RGB(0, 0, 255);
    static constexpr COLORREF kGreen = RGB(0, 128, 0);

    GdiPlusSceneTest()
    {
        dib.Fill(0x00FFFFFF);
        manager.BindDC(CDC::FromHandle(dib.Dc()), CRect(0, 0, kSize, kSize));
        EXPECT_TRUE(manager.BeginDraw());
    }

    static COLORREF ColorOf(const TestDib& surface, int x, int y)
    {
        const DWORD p = surface.Pixel(x, y);
        return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
    }
    COLORREF At(int x, int y) const { return ColorOf(dib, x, y); }
    static bool IsNear(COLORREF actual, COLORREF expected, int tolerance = 2)
    {
        return std::abs(GetRValue(actual) - GetRValue(expected)) <= tolerance &&
               std::abs(GetGValue(actual) - GetGValue(expected)) <= tolerance &&
               std::abs(GetBValue(actual) - GetBValue(expected)) <= tolerance;
    }
    int Count(COLORREF color, const CRect& area, int tolerance = 2) const
    {
        int n = 0;
        for (int y = area.top; y < area.bottom; ++y)
            for (int x = area.left; x < area.right; ++x)
                n += IsNear(At(x, y), color, tolerance);
        return n;
    }
    // The row of [first, first + 1] where a one-pixel line about first + 0.5 was drawn crisply in
    // the colour at column x, or -1. GDI+ puts it on the first row, Wine's GDI+ on the second.
    int CrispRow(int x, int first, COLORREF color) const
    {
        for (const int row : {first, first + 1})
            if (At(x, row) == color && At(x, row - 1) != color && At(x, row + 1) != color)
                return row;
        return -1;
    }

    TestDib dib{kSize, kSize};
    DcStateCheckAtEnd stateCheck{dib.Dc()};
    CZUVIGraphicsManagerGdiPlus manager;
};

// The bright spot (colour 2, blue here) of each radial kind, as a point of a 64 x 64 fill: focus
// half a radius of the corner-reaching ellipse toward the kind's side.
struct RadialCase
{
    int kind;
    CPoint bright;
    CPoint dim;
};

TEST_F(GdiPlusSceneTest, LinearAndRadialGradientsRunAsTheirKindsSay)
{
    CZUVIBrush vertical(CZUVIColor(kRed), CZUVIColor(kBlue), 1);
    manager.FillRectangle(CZUVIRect(0., 0., 32., 64.), vertical);
    EXPECT_TRUE(IsNear(At(16, 0), kBlue, 12)) << "top";
    EXPECT_TRUE(IsNear(At(16, 63), kRed, 12)) << "bottom";
    // A pixel in from the edges: Wine's GDI+ samples a half pixel off, and the tiled gradient turns
    // over on the edge column.
    CZUVIBrush horizontal(CZUVIColor(kRed), CZUVIColor(kBlue), 2);
    manager.FillRectangle(CZUVIRect(32., 0., 64., 64.), horizontal);
    EXPECT_TRUE(IsNear(At(33, 32), kRed, 24)) << "left";
    EXPECT_TRUE(IsNear(At(62, 32), kBlue, 24)) << "right";
    CZUVIBrush middle(CZUVIColor(kRed), CZUVIColor(kBlue), 5);
    manager.FillRectangle(CZUVIRect(0., 0., 64., 64.), middle);
    EXPECT_TRUE(IsNear(At(32, 1), kBlue, 16)) << "colour 2 at the top";
    EXPECT_TRUE(IsNear(At(32, 32), kRed, 16)) << "colour 1 across the middle";
    EXPECT_TRUE(IsNear(At(32, 62), kBlue, 16)) << "colour 2 at the bottom";

    const RadialCase cases[] = {{7, {32, 16}, {32, 48}},  {8, {32, 32}, {4, 4}},    {9, {32, 48}, {32, 16}},
                                {10, {16, 32}, {48, 32}}, {11, {48, 32}, {16, 32}}, {12, {16, 16}, {48, 48}},
                                {13, {48, 16}, {16, 48}}, {14, {16, 48}, {48, 16}}, {15, {48, 48}, {16, 16}}};
    for (const RadialCase& radial : cases)
    {
        CZUVIBrush brush(CZUVIColor(kRed), CZUVIColor(kBlue), radial.kind);
        manager.FillRectangle(CZUVIRect(0., 0., 64., 64.), brush);
        EXPECT_GT(GetBValue(At(radial.bright.x, radial.bright.y)), 200) << "kind " << radial.kind;
        EXPECT_GT(GetRValue(At(radial.dim.x, radial.dim.y)), GetRValue(At(radial.bright.x, radial.bright.y)) + 60)
            << "kind " << radial.kind;
    }

    CZUVIBrush beyond(CZUVIColor(kRed), CZUVIColor(kBlue), 19);
    CZUVIBrush paper{CZUVIColor(kWhite)};
    manager.FillRectangle(CZUVIRect(0., 0., 64., 64.), paper);
    manager.FillRectangle(CZUVIRect(0., 0., 64., 64.), beyond);
    EXPECT_EQ(beyond.GetHandle(), nullptr) << "kinds above 18 are not realised";
    EXPECT_EQ(Count(kWhite, CRect(0, 0, 64, 64), 0), 64 * 64);

    // Bevelled: a rim, and inside it white at the top running to the colour at the bottom.
    CZUVIBrush bevel(CZUVIColor(kBlue), 16);
    manager.FillEllipse(CZUVIEllipse(CZUVIPoint(32., 32.), 20., 20.), bevel);
    EXPECT_GT(GetRValue(At(32, 18)), GetRValue(At(32, 46)) + 60) << "light above, blue below";
    EXPECT_GT(GetBValue(At(32, 46)), 180u);
    EXPECT_EQ(At(15, 15), kWhite);
    manager.EndDraw();
}

// A bevelled rectangle filled inside fill bounds shows the bevel of the bounds; bounds that leave
// part of it out, or a bevel deeper than half its box, still paint it as its own bevel would.
TEST_F(GdiPlusSceneTest, BevelledRectanglesInFillBoundsMatchTheirOwnBevel)
{
    struct BevelCase
    {
        const char* name;
        CRect bounds;
        CRect drawn;
        // Drawn without bounds, its pixels over the drawn rectangle are the expected ones.
        CRect whole;
    };
    const BevelCase cases[] = {
        {"bounds that leave the rectangle's right part out", CRect(0, 0, 50, 50), CRect(30, 8, 60, 40),
         CRect(30, 8, 60, 40)},
        {"the middle row of a 5 px box, its steps deeper than half of it", CRect(4, 44, 9, 49), CRect(4, 46, 9, 47),
         CRect(4, 44, 9, 49)},
    };
    CZUVIBrush bevel(CZUVIColor(kBlue), 16);
    CZUVIBrush paper{CZUVIColor(kWhite)};
    for (const BevelCase& c : cases)
    {
        manager.FillRectangle(CZUVIRect(0., 0., 64., 64.), paper);
        manager.FillRectangle(CZUVIRect(c.whole), bevel);
        std::vector<COLORREF> expected;
        for (int y = c.drawn.top; y < c.drawn.bottom; ++y)
            for (int x = c.drawn.left; x < c.drawn.right; ++x)
                expected.push_back(At(x, y));
        manager.FillRectangle(CZUVIRect(0., 0., 64., 64.), paper);
        manager.SetFillBounds(CZUVIRect(c.bounds));
        manager.FillRectangle(CZUVIRect(c.drawn), bevel);
        manager.SetFillBounds(CZUVIRect());
        int different = 0;
        size_t i = 0;
        for (int y = c.drawn.top; y < c.drawn.bottom; ++y)
            for (int x = c.drawn.left; x < c.drawn.right; ++x)
                different += !IsNear(At(x, y), expected[i++], 8);
        EXPECT_EQ(different, 0) << c.name;
    }
    manager.EndDraw();
}

// SVG radial gradients: stops laid out from the centre. Where GDI+ draws no blend (Wine), the end
// stops' colours still run from the centre to the edge; past the circle the last stop pads the shape.
TEST_F(GdiPlusSceneTest, RadialGradientWithStopsRunsFromTheCentreOut)
{
    CZUVIBrushGradientStops stops;
    stops.Add({CZUVIColor(kBlue), 0.});
    stops.Add({CZUVIColor(kRed), 1.});
    CZUVIBrush svg;
    svg.SetRadialGradient(stops, {50., 50., 0}, {50., 50., 0}, {50., 50., 0}, CZUVITransformMatrices());
    manager.FillRectangle(CZUVIRect(0., 0., 64., 64.), svg);
    EXPECT_GT(GetBValue(At(32, 32)), 200) << "the first stop in the middle";
    EXPECT_GT(GetRValue(At(32, 2)), 150) << "the last stop toward the edge";
    EXPECT_TRUE(IsNear(At(1, 1), kRed, 8)) << "outside the circle";
    EXPECT_TRUE(IsNear(At(62, 62), kRed, 8)) << "outside the circle";

    CZUVIBrushGradientStops linearStops;
    linearStops.Add({CZUVIColor(kRed), 0.});
    linearStops.Add({CZUVIColor(kGreen), 1.});
    CZUVIBrush linear;
    linear.SetLinearGradient(linearStops, {0., 0., 0}, {100., 0., 0}, CZUVITransformMatrices());
    manager.FillRectangle(CZUVIRect(0., 40., 64., 64.), linear);
    EXPECT_TRUE(IsNear(At(1, 50), kRed, 12)) << "start";
    EXPECT_TRUE(IsNear(At(62, 50), kGreen, 12)) << "end";
    manager.EndDraw();
}

// Past its circle a padded gradient keeps its last stop, a repeated one starts again and a
// reflected one runs back; inside a focal circle the first stop fills. A 64-pixel square with the
// circle at a quarter of it: 16 pixels about the middle.
TEST_F(GdiPlusSceneTest, RadialGradientSpreadsPastItsCircleAndStartsAtItsFocalCircle)
{
    CZUVIBrushGradientStops stops;
    stops.Add({CZUVIColor(kBlue), 0.});
    stops.Add({CZUVIColor(kRed), 1.});
    const struct
    {
        int spread;
        double focalRadius;
        int x;
        COLORREF expected;
    } cases[] = {
        {0, 0., 52, kRed},              // 1.25 radii out
        {1, 0., 52, RGB(64, 0, 191)},   // a quarter into the second period
        {2, 0., 52, RGB(191, 0, 64)},   // the same, running back
        {1, 0., 42, RGB(159, 0, 96)},   // inside the circle all spreads agree
        {0, .5, 36, kBlue},             // inside the focal circle of 8 pixels
        {0, .5, 44, RGB(128, 0, 128)},  // halfway from the focal circle to the outer one
    };
    for (const auto& c : cases)
    {
        CZUVIBrush radial;
        radial.SetRadialGradient(stops, {50., 50., 0}, {25., 25., 0}, {50., 50., 0}, CZUVITransformMatrices(), c.spread,
                                 c.focalRadius);
        manager.FillRectangle(CZUVIRect(0., 0., 64., 64.), radial);
        EXPECT_TRUE(IsNear(At(c.x, 32), c.expected, 32))
            << "spread " << c.spread << " focal " << c.focalRadius << " at " << c.x << ": " << std::hex << At(c.x, 32);
    }
    manager.EndDraw();
}

// A layer fades what it holds as one: where its shapes overlap only the upper one shows. Layers
// nest, a geometry cuts a layer, and a mask layer shows it as far as the mask brush is light.
TEST_F(GdiPlusSceneTest, LayersFadeWhatTheyHoldAsOne)
{
    CZUVIBrush red{CZUVIColor(kRed)};
    CZUVIBrush blue{CZUVIColor(kBlue)};
    CZUVIBrush green{CZUVIColor(kGreen)};
    CZUVIRectangleGeometry everywhere;
    manager.BeginLayer(everywhere, .5);
    manager.FillRectangle(CZUVIRect(0., 0., 32., 32.), red);
    manager.FillRectangle(CZUVIRect(16., 16., 40., 40.), blue);
    manager.BeginLayer(everywhere, .5);
    manager.FillRectangle(CZUVIRect(48., 0., 64., 16.), green);
    manager.EndLayer();
    manager.EndLayer();
    EXPECT_TRUE(IsNear(At(8, 8), RGB(255, 128, 128), 4)) << std::hex << At(8, 8);
    EXPECT_TRUE(IsNear(At(24, 24), RGB(128, 128, 255), 4)) << "only the upper shape, faded once";
    EXPECT_TRUE(IsNear(At(56, 8), RGB(191, 223, 191), 4)) << "a quarter: half of a half";
    EXPECT_EQ(At(44, 44), kWhite);

    CZUVIRectangleGeometry left(CZUVIRect(0., 48., 32., 64.));
    manager.BeginLayer(left, 1.);
    manager.FillRectangle(CZUVIRect(0., 48., 64., 64.), blue);
    manager.EndLayer();
    EXPECT_EQ(At(16, 56), kBlue);
    EXPECT_EQ(At(48, 56), kWhite) << "outside the layer's geometry";

    CZUVIRectangleGeometry masked(CZUVIRect(48., 16., 64., 32.));
    CZUVIBrush grey{CZUVIColor(RGB(128, 128, 128))};
    manager.BeginMaskLayer(masked, grey);
    manager.FillRectangle(CZUVIRect(48., 16., 64., 48.), red);
    manager.EndLayer();
    EXPECT_TRUE(IsNear(At(56, 24), RGB(255, 127, 127), 4)) << "half shown under a mid-grey mask";
    EXPECT_EQ(At(56, 40), kWhite) << "outside the mask";
    manager.EndDraw();
}

// Dashes start the offset into their pattern, square caps reach half the width past the ends and
// a line of no length with round caps is a dot: GDI+ under Wine leaves all three out.
TEST_F(GdiPlusSceneTest, DashOffsetsAndCapsAreDrawnAsSvgHasThem)
{
    CZUVIBrush blue{CZUVIColor(kBlue)};
    CZUVIStrokeStyle dashed;
    CArray<float, float> dashes;
    dashes.Add(2.f);
    dashes.Add(2.f);
    dashed.SetDashes(dashes);
    dashed.SetDashOffset(1.f);
    // Width 4: dashes of 8 from x 0.5, the pattern begun 4 in.
    manager.DrawLine(CZUVIPoint(0., 8.), CZUVIPoint(64., 8.), blue, 4., &dashed);
    for (const auto& [x, inked] : {std::pair{2, true}, {8, false}, {16, true}, {24, false}})
        EXPECT_EQ(At(x, 8) == kBlue, inked) << "x " << x;

    CZUVIStrokeStyle square(1, 1, 1);
    manager.DrawLine(CZUVIPoint(20., 24.), CZUVIPoint(40., 24.), blue, 8., &square);
    EXPECT_EQ(At(42, 24), kBlue) << "a square cap";
    EXPECT_EQ(At(46, 24), kWhite);

    CZUVIStrokeStyle round(2, 2, 2);
    manager.DrawLine(CZUVIPoint(32., 44.), CZUVIPoint(32., 44.), blue, 10., &round);
    EXPECT_EQ(At(35, 44), kBlue) << "a dot";
    EXPECT_EQ(At(32, 51), kWhite);
    manager.EndDraw();
}

// Strokes the manager lays out itself flatten their curves first: thousands of units from the
// origin (a big diagram's far shapes) the curve is flattened and drawn like one near it.
TEST_F(GdiPlusSceneTest, CurvesFarFromTheOriginAreFlattenedAndDrawn)
{
    CZUVIBrush blue{CZUVIColor(kBlue)};
    CZUVIStrokeStyle mitered;
    for (const CZUVIPoint& origin : {CZUVIPoint(0., 0.), CZUVIPoint(1200., 750.), CZUVIPoint(30000., 20000.)})
    {
        dib.Fill(0x00FFFFFF);
        manager.SetTranslateTransform(CZUVISize(-origin.x, -origin.y));
        manager.DrawEllipse(CZUVIEllipse(CZUVIPoint(origin.x + 32., origin.y + 32.), 20., 20.), blue, 2., &mitered);
        manager.DrawRoundedRectangle(
            CZUVIRoundedRect(CZUVIRect(origin.x + 22., origin.y + 22., origin.x + 42., origin.y + 42.), 6., 6.), blue,
            2., &mitered);
        manager.ResetTransform();
        for (const CPoint& ink : {CPoint(52, 32), CPoint(12, 32), CPoint(32, 12), CPoint(32, 52), CPoint(32, 22)})
            EXPECT_TRUE(IsNear(At(ink.x, ink.y), kBlue, 60))
                << "at (" << ink.x << ", " << ink.y << ") from x " << origin.x;
        EXPECT_EQ(At(32, 32), kWhite);
        EXPECT_EQ(At(4, 4), kWhite);
    }
    manager.EndDraw();
}

TEST(GraphicsManagerGdiPlus, FactoryStartsGdiPlusOnceAndGivesItsManager)
{
    for (const BOOL fallback : {FALSE, TRUE})
    {
        std::unique_ptr<CZUVIGraphicsManager> manager(
            CZUVIGraphicsManager::CreateInstance(CZUVIGraphicsManager::kGdiPlus, fallback));
        ASSERT_NE(manager, nullptr);
        EXPECT_EQ(manager->GetType(), CZUVIGraphicsManager::kGdiPlus);
        EXPECT_TRUE(manager->IsValid());
        EXPECT_EQ(manager->GetCapabilityFlags(), 63);
        EXPECT_TRUE(manager->IsTransformSupported());
    }
    CZUVIGraphicsManagerGdiPlus first;
    CZUVIGraphicsManagerGdiPlus second;
    EXPECT_TRUE(first.IsValid() && second.IsValid());
    EXPECT_EQ(CZUVIGraphicsManagerGdiPlus::GetGdiplusStartupCount(), 1) << "started once for the process";
    std::unique_ptr<CObject> created(RUNTIME_CLASS(CZUVIGraphicsManagerGdiPlus)->CreateObject());
    EXPECT_TRUE(created->IsKindOf(RUNTIME_CLASS(CZUVIGraphicsManager)));
}

TEST(GraphicsManagerGdiPlus, ColoursPackAsArgbAtAnOpacity)
{
    EXPECT_EQ(CZUVIGraphicsManagerGdiPlus::ColorToArgb(CZUVIColor(1., .5, 0., 1.)), 0xFFFF7F00u);
    EXPECT_EQ(CZUVIGraphicsManagerGdiPlus::ColorToArgb(CZUVIColor(0., 0., 1., 1.), .5), 0x7F0000FFu);
    EXPECT_EQ(CZUVIGraphicsManagerGdiPlus::ColorToArgb(CZUVIColor(2., -1., 0., 3.), 1.), 0xFFFF0000u) << "clamped";
}

TEST(GraphicsManagerGdiPlus, PassesBeginOnlyWhenTheyCanDraw)
{
    CZUVIGraphicsManagerGdiPlus unbound;
    EXPECT_FALSE(unbound.BeginDraw()) << "no surface: the pass fails instead of drawing nowhere";
    EXPECT_FALSE(unbound.IsAntialiasingEnabled());
    CZUVIImage target;
    EXPECT_EQ(unbound.CreateOffScreenManager(CZUVIRect(0., 0., 8., 8.), &target), nullptr);

    TestDib dib(8, 8);
    CZUVIGraphicsManagerGdiPlus manager;
    manager.BindDCEx(CDC::FromHandle(dib.Dc()), TRUE);
    ASSERT_TRUE(manager.BeginDraw()) << "a memory context is drawn into directly";
    EXPECT_TRUE(manager.IsAntialiasingEnabled());
    EXPECT_FALSE(manager.BeginDraw()) << "no nested passes";
    EXPECT_EQ(manager.CreateOffScreenManager(CZUVIRect(0., 0., .5, 8.), &target), nullptr) << "under a pixel";
    EXPECT_EQ(manager.CreateOffScreenManager(CZUVIRect(2., 2., 2., 8.), &target), nullptr) << "empty";
    manager.EnableAntialiasing(FALSE);
    EXPECT_FALSE(manager.IsAntialiasingEnabled());
    manager.EndDraw();
    EXPECT_FALSE(manager.IsAntialiasingEnabled());
}

TEST_F(GdiPlusSceneTest, LinesSitOnPixelCentresWithCapsAndDashes)
{
    CZUVIBrush blue{CZUVIColor(kBlue)};
    // Drawn from (10.5, 5.5) to (40.5, 5.5): one crisp row, from the first column to the last.
    manager.DrawLine(CZUVIPoint(10.2, 5.7), CZUVIPoint(40.9, 5.72), blue, 1.);
    const int row = CrispRow(25, 5, kBlue);
    ASSERT_NE(row, -1);
    EXPECT_EQ(Count(kBlue, CRect(0, row, 64, row + 1), 0), 30);
    manager.DrawLine(CZUVIPoint(4., 10.), CZUVIPoint(60., 16.), blue, 1.);
    EXPECT_GT(Count(kBlue, CRect(0, 9, 64, 18), 120), 40) << "a smoothed slanted line";

    // Width 8 from x 20 to 40: a round cap reaches on past the end, a flat one does not.
    CZUVIBrush red{CZUVIColor(kRed)};
    CZUVIStrokeStyle round(2, 2);
    manager.DrawLine(CZUVIPoint(20., 22.), CZUVIPoint(40., 22.), red, 8., &round);
    manager.DrawLine(CZUVIPoint(20., 40.), CZUVIPoint(40., 40.), red, 8.);
    EXPECT_EQ(At(42, 22), kRed) << "round cap";
    EXPECT_EQ(At(42, 40), kWhite) << "flat cap";
    EXPECT_EQ(At(30, 37), kRed) << "eight pixels wide";

    CZUVIStrokeStyle dashed;
    dashed.SetDashStyle(1);
    manager.DrawLine(CZUVIPoint(0., 55.), CZUVIPoint(64., 55.), blue, 2., &dashed);
    const int inked = Count(kBlue, CRect(0, 55, 64, 56), 60);
    EXPECT_GT(inked, 20);
    EXPECT_LT(inked, 56) << "a dashed line has gaps";

    CZUVIPointsArray points;
    points.Add(CZUVIPoint(2., 60.));
    manager.DrawLines(points, red);
    EXPECT_EQ(Count(kRed, CRect(0, 58, 64, 64), 60), 0) << "one point draws nothing";
    manager.EndDraw();
}

TEST_F(GdiPlusSceneTest, ShapesOutlinesAndScatter)
{
    CZUVIBrush red{CZUVIColor(kRed)};
    manager.FillRectangle(CZUVIRect(4., 4., 20., 20.), red);
    EXPECT_EQ(At(4, 4), kRed);
    EXPECT_EQ(At(19, 19), kRed);
    EXPECT_EQ(At(20, 20), kWhite);

    // Left 30.3, top 30.6, right 50.8, bottom 40.2: outlined from (30.5, 30.5), 20 by 10.
    CZUVIBrush blue{CZUVIColor(kBlue)};
    manager.DrawRectangle(CZUVIRect(30.3, 30.6, 50.8, 40.2), blue);
    const int top = CrispRow(40, 30, kBlue);
    ASSERT_NE(top, -1) << "top edge";
    EXPECT_EQ(CrispRow(40, 40, kBlue), top + 10) << "bottom edge";
    EXPECT_EQ(At(40, top + 5), kWhite) << "not filled";
    EXPECT_EQ(Count(kBlue, CRect(0, top + 5, 64, top + 6), 0), 2) << "left and right edges";

    CZUVIBrush green{CZUVIColor(kGreen)};
    manager.FillEllipse(CZUVIEllipse(CZUVIPoint(16., 48.), 10., 10.), green);
    EXPECT_EQ(At(16, 48), kGreen);
    EXPECT_EQ(At(7, 39), kWhite) << "outside the ellipse, inside its box";

    manager.FillRoundedRectangle(CZUVIRoundedRect(CZUVIRect(40., 2., 62., 24.), 0., 0.), red);
    EXPECT_EQ(At(51, 13), kWhite) << "a radius of 0 draws nothing";
    manager.FillRoundedRectangle(CZUVIRoundedRect(CZUVIRect(40., 2., 62., 24.), 8., 8.), red);
    EXPECT_EQ(At(51, 13), kRed);
    EXPECT_EQ(At(40, 2), kWhite) << "a rounded corner";

    // Size 4: arms 4 pixels long on either side, a pen of 1.
    CZUVIPointsArray crosses;
    crosses.Add(CZUVIPoint(30.5, 54.5));
    manager.DrawScatter(crosses, blue, 4.);
    EXPECT_GT(Count(kBlue, CRect(26, 50, 36, 60), 60), 12);
    EXPECT_LT(Count(kBlue, CRect(26, 50, 36, 60), 60), 24) << "a thin cross, not a square";
    EXPECT_EQ(At(27, 51), kWhite);

    CZUVIPointsArray triangle;
    triangle.Add(CZUVIPoint(34., 62.));
    triangle.Add(CZUVIPoint(62., 62.));
    triangle.Add(CZUVIPoint(62., 44.));
    CZUVIPolygonGeometry polygon(triangle);
    manager.FillGeometry(polygon, blue);
    EXPECT_EQ(At(58, 58), kBlue);
    EXPECT_EQ(At(40, 48), kWhite);
    const CZUVIRect bounds = manager.GetGeometryBoundingRect(polygon);
    EXPECT_NEAR(bounds.left, 34., .5);
    EXPECT_NEAR(bounds.bottom, 62., .5);
    manager.EndDraw();
}

// The same solid scene through GDI and GDI+: edges may differ by smoothing, areas may not.
TEST_F(GdiPlusSceneTest, SolidSceneMatchesTheGdiResult)
{
    TestDib gdi(kSize, kSize);
    gdi.Fill(0x00FFFFFF);
    const auto scene = [](CZUVIGraphicsManager& target)
    {
        CZUVIBrush red{CZUVIColor(RGB(255, 0, 0))};
        CZUVIBrush blue{CZUVIColor(RGB(0, 0, 255))};
        target.FillRectangle(CZUVIRect(4., 4., 40., 30.), red);
        target.FillEllipse(CZUVIEllipse(CZUVIPoint(40., 40.), 16., 12.), blue);
    };
    scene(manager);
    {
        CZUVIGraphicsManagerGDI reference(CDC::FromHandle(gdi.Dc()), FALSE);
        scene(reference);
    }
    int differing = 0;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
            differing += !IsNear(At(x, y), ColorOf(gdi, x, y), 60);
    EXPECT_LT(differing, 80) << "only along the ellipse's edge";
    manager.EndDraw();
}

// Rectangles and separate lines given at once look as they do drawn one by one, for an opaque
// colour (drawn in one call) and a translucent one (whose overlaps must darken, one by one).
TEST_F(GdiPlusSceneTest, ManyShapesAtOnceMatchThemDrawnOneByOne)
{
    TestDib single(kSize, kSize);
    single.Fill(0x00FFFFFF);
    const std::vector<CZUVIRect> rects{CZUVIRect(2.3, 3.6, 20.5, 18.2), CZUVIRect(15.5, 10., 40.25, 30.75),
                                       CZUVIRect(44., 2., 60., 9.)};
    const std::vector<CZUVIPoint> ends{CZUVIPoint(2., 40.),   CZUVIPoint(60., 40.), CZUVIPoint(30.4, 34.),
                                       CZUVIPoint(30.4, 62.), CZUVIPoint(4., 44.),  CZUVIPoint(20., 60.)};
    const auto scene = [&](CZUVIGraphicsManager& target, bool atOnce)
    {
        CZUVIBrush red{CZUVIColor(RGB(255, 0, 0))};
        CZUVIBrush blue{CZUVIColor(RGB(0, 0, 255))};
        CZUVIBrush faint{CZUVIColor(RGB(0, 128, 0)), .5};
        const std::vector<CZUVIRect> faintRects{CZUVIRect(2., 48., 30., 62.), CZUVIRect(20., 52., 50., 60.)};
        if (atOnce)
        {
            target.FillRectangles(rects, red);
            target.DrawLineSegments(ends, blue);
            target.FillRectangles(faintRects, faint);
            return;
        }
        for (const CZUVIRect& rect : rects)
            target.FillRectangle(rect, red);
        for (size_t i = 0; i < ends.size(); i += 2)
            target.DrawLine(ends[i], ends[i + 1], blue);
        for (const CZUVIRect& rect : faintRects)
            target.FillRectangle(rect, faint);
    };
    scene(manager, true);
    {
        CZUVIGraphicsManagerGdiPlus reference(CDC::FromHandle(single.Dc()), FALSE);
        scene(reference, false);
    }
    manager.EndDraw();
    int differing = 0;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
            differing += !IsNear(At(x, y), ColorOf(single, x, y), 2);
    EXPECT_EQ(differing, 0);
    EXPECT_TRUE(IsNear(At(18, 15), kRed)) << "where the first two overlap";
    EXPECT_NE(At(25, 55), At(10, 55)) << "darker where the faint rectangles overlap";
}

// A polyline's segments, drawn in one call where the line is opaque, cover the pixels each covers
// drawn alone: a long-data line of a zig-zag two points a pixel column, thin and wide, with round
// ends, dashed, translucent, as a shadow, on a 32-bit surface and a 24-bit one (Wine's GDI+ strokes
// each its own way).
TEST(GraphicsManagerGdiPlusLines, APolylineAtOnceIsItsSegmentsDrawnOneByOne)
{
    constexpr int kWidth = 240;
    constexpr int kHeight = 120;
    CZUVIPointsArray points;
    for (int column = 0; column < 220; ++column)
    {
        const double x = 10. + column + .3;
        points.Add(CZUVIPoint(x, 10. + (column * 37 % 50)));
        points.Add(CZUVIPoint(x + .5, 110. - (column * 53 % 60) - .25));
    }
    struct LinesCase
    {
        const char* name;
        double width;
        int cap;
        int join;
        int dashStyle;
        double opacity;
        bool shadow = false;
    };
    // Caps and joins: 0 flat (a miter join), 2 round.
    const LinesCase cases[] = {
        {"width 1", 1., 0, 0, 0, 1.},
        {"width 3", 3., 0, 0, 0, 1.},
        {"round ends and joins, width 1", 1., 2, 2, 0, 1.},
        {"round ends and joins, width 3", 3., 2, 2, 0, 1.},
        {"round ends, width 3", 3., 2, 0, 0, 1.},
        {"dashed", 2., 0, 0, 1, 1.},
        {"dashed, round ends and joins", 2., 2, 2, 1, 1.},
        {"translucent", 1., 0, 0, 0, .5},
        // A shadow is drawn in a translucent grey.
        {"a shadow", 1., 0, 0, 0, 1., true},
    };
    for (const int bits : {32, 24})
        for (const LinesCase& look : cases)
        {
            SCOPED_TRACE(testing::Message() << look.name << ", " << bits << " bits");
            const auto draw = [&](TestDib& dib, bool atOnce)
            {
                dib.Fill(0x00FFFFFF);
                CZUVIGraphicsManagerGdiPlus manager(CDC::FromHandle(dib.Dc()), FALSE);
                CZUVIBrush ink{CZUVIColor(RGB(20, 60, 160)), look.opacity};
                const CZUVIStrokeStyle style(look.cap, look.cap, look.cap, look.join, 10.f, look.dashStyle);
                manager.SetShadowOffset(look.shadow, CZUVIPoint(3., 2.));
                if (atOnce)
                    return manager.DrawLines(points, ink, look.width, &style);
                for (INT_PTR i = 0; i + 1 < points.GetSize(); ++i)
                {
                    CZUVIPointsArray segment;
                    segment.Add(points[i]);
                    segment.Add(points[i + 1]);
                    manager.DrawLines(segment, ink, look.width, &style);
                }
            };
            TestDib atOnce(kWidth, kHeight, bits);
            TestDib oneByOne(kWidth, kHeight, bits);
            draw(atOnce, true);
            draw(oneByOne, false);
            int differing = 0;
            int inked = 0;
            for (int y = 0; y < kHeight; ++y)
                for (int x = 0; x < kWidth; ++x)
                {
                    differing += (atOnce.Pixel(x, y) & 0xFFFFFF) != (oneByOne.Pixel(x, y) & 0xFFFFFF);
                    inked += (atOnce.Pixel(x, y) & 0xFFFFFF) != 0xFFFFFF;
                }
            EXPECT_EQ(differing, 0);
            EXPECT_GT(inked, 2000);
        }
}

// Opaque rectangles at once, their edges at quarters and at awkward fractions, overlapping ones
// among them, cover the pixels each covers filled alone, alpha included.
TEST_F(GdiPlusSceneTest, OpaqueRectanglesAtOnceCoverThePixelsOfEachAlone)
{
    const double fractions[] = {0., .25, .49, .5, .51, .75, .999};
    std::vector<CZUVIRect> rects;
    for (size_t i = 0; i < std::size(fractions); ++i)
        for (size_t j = 0; j < std::size(fractions); ++j)
        {
            const double x = 9. * double(i) + fractions[j];
            const double y = 9. * double(j) + fractions[i];
            rects.emplace_back(x, y, x + 4. + fractions[(i + j) % 7], y + 5. - fractions[j]);
        }
    rects.emplace_back(30.3, 30.6, 50.2, 34.4);
    rects.emplace_back(40.5, 28.25, 44.75, 40.5);
    CZUVIBrush brush{CZUVIColor(RGB(200, 40, 10))};
    manager.FillRectangles(rects, brush);
    manager.EndDraw();
    TestDib single(kSize, kSize);
    single.Fill(0x00FFFFFF);
    {
        CZUVIGraphicsManagerGdiPlus reference(CDC::FromHandle(single.Dc()), FALSE);
        for (const CZUVIRect& rect : rects)
            reference.FillRectangle(rect, brush);
    }
    int differing = 0;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
            differing += dib.Pixel(x, y) != single.Pixel(x, y);
    EXPECT_EQ(differing, 0);
    EXPECT_EQ(dib.Pixel(42, 32), 0xFFC8280Au) << "where two overlap, opaque";
}

namespace gdipluscanvasfill
{
// A scene of opaque rectangles: the world transform, the clip set after it and the rectangles.
struct CanvasFillScene
{
    const char* name;
    DWORD surface;
    CZUVISize scale;
    double angle;
    bool clipped;
};

constexpr int kCanvasSide = 48;
const CZUVIPoint kCanvasPivot(24., 20.);
const CZUVIRect kCanvasClip(5.3, 4.5, 41.6, 37.25);
const CZUVIColor kCanvasColor(RGB(200, 40, 10));

// Edges at quarters and awkward fractions, one past the surface's edge and two given right to left
// and bottom to top: the one filled alone shows nothing, the one filled with others its area.
std::vector<CZUVIRect> CanvasFillRects()
{
    const double fractions[] = {0., .25, .49, .5, .51, .75, .999};
    std::vector<CZUVIRect> rects;
    for (size_t i = 0; i < std::size(fractions); ++i)
    {
        const double x = 6.5 * double(i) + fractions[i];
        const double y = 5. * double(i) + fractions[(i + 3) % 7];
        rects.emplace_back(x, y, x + 5. + fractions[(i + 1) % 7], y + 6. - fractions[(i + 5) % 7]);
    }
    rects.emplace_back(36.5, -3.2, 52.3, 8.5);
    rects.emplace_back(20.75, 40.5, 9.25, 30.25);
    rects.emplace_back(44.25, 30.5, 30.5, 22.75);
    return rects;
}

// The scene through the manager on a surface of the colour (a canvas then takes the drawing).
void PaintCanvasFillScene(TestDib& dib, const CanvasFillScene& scene)
{
    dib.Fill(scene.surface);
    CZUVIGraphicsManagerGdiPlus manager;
    manager.BindDCEx(CDC::FromHandle(dib.Dc()), FALSE);
    ASSERT_TRUE(manager.BeginDraw());
    manager.SetScaleTransform(scene.scale, kCanvasPivot);
    manager.SetRotateTransform(scene.angle, kCanvasPivot);
    if (scene.clipped)
        manager.SetClipRect(kCanvasClip);
    CZUVIBrush brush{kCanvasColor};
    const std::vector<CZUVIRect> rects = CanvasFillRects();
    for (size_t i = 0; i < rects.size(); i += 2)
        manager.FillRectangle(rects[i], brush);
    std::vector<CZUVIRect> rest;
    for (size_t i = 1; i < rects.size(); i += 2)
        rest.push_back(rects[i]);
    manager.FillRectangles(rest, brush);
    manager.EndDraw();
}

// The same scene drawn by GDI+ itself onto premultiplied pixels of the colour, top row first.
std::vector<DWORD> GdiPlusCanvasFillScene(const CanvasFillScene& scene)
{
    using namespace Gdiplus::DllExports;
    std::vector<DWORD> pixels(size_t(kCanvasSide) * kCanvasSide, scene.surface);
    Gdiplus::GpBitmap* bitmap = nullptr;
    GdipCreateBitmapFromScan0(kCanvasSide, kCanvasSide, kCanvasSide * 4, PixelFormat32bppPARGB,
                              reinterpret_cast<BYTE*>(pixels.data()), &bitmap);
    const auto bitmapHolder = CZUVIGdiPlusObject<Gdiplus::GpBitmap>::Wrap(bitmap);
    Gdiplus::GpGraphics* graphics = nullptr;
    if (bitmapHolder == nullptr || GdipGetImageGraphicsContext(bitmap, &graphics) != Gdiplus::Ok)
        return {};
    const auto graphicsHolder = CZUVIGdiPlusObject<Gdiplus::GpGraphics>::Wrap(graphics);
    GdipSetPixelOffsetMode(graphics, Gdiplus::PixelOffsetModeHighQuality);
    GdipSetPageUnit(graphics, Gdiplus::UnitPixel);
    GdipSetSmoothingMode(graphics, Gdiplus::SmoothingModeAntiAlias);
    // Each step about the pivot in a matrix of its own, prepended, as the manager sets it.
    const auto aboutPivot = [&](const auto& step)
    {
        Gdiplus::GpMatrix* matrix = nullptr;
        GdipCreateMatrix(&matrix);
        const auto matrixHolder = CZUVIGdiPlusObject<Gdiplus::GpMatrix>::Wrap(matrix);
        if (matrixHolder == nullptr)
            return;
        const Gdiplus::REAL x = Gdiplus::REAL(kCanvasPivot.x), y = Gdiplus::REAL(kCanvasPivot.y);
        GdipTranslateMatrix(matrix, x, y, Gdiplus::MatrixOrderPrepend);
        step(matrix);
        GdipTranslateMatrix(matrix, -x, -y, Gdiplus::MatrixOrderPrepend);
        GdipMultiplyWorldTransform(graphics, matrix, Gdiplus::MatrixOrderPrepend);
    };
    aboutPivot(
        [&](Gdiplus::GpMatrix* matrix)
        {
            GdipScaleMatrix(matrix, Gdiplus::REAL(scene.scale.cx), Gdiplus::REAL(scene.scale.cy),
                            Gdiplus::MatrixOrderPrepend);
        });
    if (scene.angle != 0.)
        aboutPivot([&](Gdiplus::GpMatrix* matrix)
                   { GdipRotateMatrix(matrix, Gdiplus::REAL(-scene.angle), Gdiplus::MatrixOrderPrepend); });
    Gdiplus::GpPath* clip = nullptr;
    GdipCreatePath(Gdiplus::FillModeAlternate, &clip);
    const auto clipHolder = CZUVIGdiPlusObject<Gdiplus::GpPath>::Wrap(clip);
    if (scene.clipped && clipHolder != nullptr)
    {
        GdipAddPathRectangle(clip, Gdiplus::REAL(kCanvasClip.left), Gdiplus::REAL(kCanvasClip.top),
                             Gdiplus::REAL(kCanvasClip.Width()), Gdiplus::REAL(kCanvasClip.Height()));
        GdipSetClipPath(graphics, clip, Gdiplus::CombineModeReplace);
    }
    Gdiplus::GpSolidFill* brush = nullptr;
    GdipCreateSolidFill(Gdiplus::ARGB(CZUVIGraphicsManagerGdiPlus::ColorToArgb(kCanvasColor)), &brush);
    const auto brushHolder = CZUVIGdiPlusObject<Gdiplus::GpSolidFill>::Wrap(brush);
    // Every other one is filled alone, as given; the others together, each from its top left.
    const std::vector<CZUVIRect> rects = CanvasFillRects();
    for (size_t i = 0; i < rects.size(); ++i)
    {
        const CZUVIRect& rect = rects[i];
        const bool alone = i % 2 == 0;
        GdipFillRectangle(graphics, brush, Gdiplus::REAL(alone ? rect.left : std::min(rect.left, rect.right)),
                          Gdiplus::REAL(alone ? rect.top : std::min(rect.top, rect.bottom)),
                          Gdiplus::REAL(alone ? rect.Width() : std::fabs(rect.Width())),
                          Gdiplus::REAL(alone ? rect.Height() : std::fabs(rect.Height())));
    }
    return pixels;
}
}  // namespace gdipluscanvasfill

// Opaque rectangles, which go straight into the canvas, come out as GDI+ draws them, alpha
// included, within a level: on a translucent and on an opaque surface, clipped, scaled with one
// axis mirrored, and turned (which GDI+ keeps drawing).
TEST(GdiPlusCanvasFillTest, OpaqueRectanglesComeOutAsGdiPlusDrawsThem)
{
    using namespace gdipluscanvasfill;
    const CanvasFillScene scenes[] = {
        {"translucent surface", 0x80402010u, CZUVISize(1., 1.), 0., false},
        {"opaque surface", 0xFF336699u, CZUVISize(1., 1.), 0., false},
        {"clipped", 0x80402010u, CZUVISize(1., 1.), 0., true},
        {"scaled, mirrored and clipped", 0xFF336699u, CZUVISize(-1.5, .75), 0., true},
        {"turned and clipped", 0x80402010u, CZUVISize(1., 1.), 30., true},
    };
    for (const CanvasFillScene& scene : scenes)
    {
        SCOPED_TRACE(scene.name);
        TestDib dib(kCanvasSide, -kCanvasSide);
        PaintCanvasFillScene(dib, scene);
        const std::vector<DWORD> expected = GdiPlusCanvasFillScene(scene);
        ASSERT_EQ(expected.size(), size_t(kCanvasSide) * kCanvasSide);
        int differing = 0;
        int filled = 0;
        for (int y = 0; y < kCanvasSide; ++y)
            for (int x = 0; x < kCanvasSide; ++x)
            {
                const DWORD actual = dib.Pixel(x, y);
                const DWORD wanted = expected[size_t(y) * kCanvasSide + size_t(x)];
                filled += actual != scene.surface;
                for (int shift = 0; shift < 32; shift += 8)
                    differing += std::abs(int((actual >> shift) & 0xFF) - int((wanted >> shift) & 0xFF)) > 1;
            }
        EXPECT_EQ(differing, 0);
        EXPECT_GT(filled, 150) << "the rectangles were drawn";
    }
}

namespace gdiplussection
{
constexpr int kSectionSide = 40;
constexpr DWORD kSectionSurface = 0xFF336699u;

// An image of opaque colours with clear pixels among them, top row first.
std::vector<DWORD> SectionImagePixels()
{
    std::vector<DWORD> pixels;
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 16; ++x)
            pixels.push_back((x * 3 + y) % 7 == 2 ? 0u : Argb(255, BYTE(x * 15), BYTE(200 - y * 9), BYTE(x * y)));
    return pixels;
}

HBITMAP SectionImage()
{
    TestDib image(16, -12);
    const std::vector<DWORD> pixels = SectionImagePixels();
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 16; ++x)
            image.SetPixel(x, y, pixels[size_t(y) * 16 + size_t(x)]);
    return image.Release();
}

// A scene of shapes, text and an image through the manager on the context, its surface opaque.
void PaintSectionScene(TestDib& dib, HDC dc)
{
    dib.Fill(kSectionSurface);
    CZUVIGraphicsManagerGdiPlus manager;
    manager.BindDCEx(CDC::FromHandle(dc), FALSE);
    ASSERT_TRUE(manager.BeginDraw());
    CZUVIBrush red{CZUVIColor(RGB(220, 30, 40))};
    CZUVIBrush green{CZUVIColor(RGB(20, 160, 60)), .6};
    manager.FillEllipse(CZUVIEllipse(CZUVIPoint(14.3, 12.6), 9.2, 6.7), red);
    manager.DrawLine(CZUVIPoint(2.5, 35.2), CZUVIPoint(37.1, 4.4), green, 2.5);
    manager.FillRectangle(CZUVIRect(20.25, 20.5, 33.75, 31.5), red);
    const HBITMAP bitmap = SectionImage();
    {
        CZUVIImage image(bitmap);
        manager.DrawImage(image, CZUVIPoint(3., 22.));
    }
    manager.EndDraw();
    ::DeleteObject(bitmap);
}
}  // namespace gdiplussection

// A pass on a context showing a whole 32-bit section draws on the section's own memory: its pixels
// are those a copy taken and given back shows (a clip of the context makes one), rows stored either
// way, and a context whose logical units are moved shows them moved.
TEST(GdiPlusSectionTest, DrawingOnTheSectionItselfShowsWhatACopyShows)
{
    using namespace gdiplussection;
    TestDib copied(kSectionSide, -kSectionSide);
    // One pixel cut away from the context: the pass then draws on a copy of the rest.
    const HRGN clip = ::CreateRectRgn(0, 0, kSectionSide, kSectionSide);
    const HRGN corner = ::CreateRectRgn(kSectionSide - 1, 0, kSectionSide, 1);
    ::CombineRgn(clip, clip, corner, RGN_DIFF);
    ::SelectClipRgn(copied.Dc(), clip);
    PaintSectionScene(copied, copied.Dc());
    ::SelectClipRgn(copied.Dc(), nullptr);
    ::DeleteObject(corner);
    ::DeleteObject(clip);
    EXPECT_EQ(copied.Pixel(kSectionSide - 1, 0), kSectionSurface) << "the cut pixel is left alone";

    TestDib topDown(kSectionSide, -kSectionSide);
    TestDib bottomUp(kSectionSide, kSectionSide);
    TestDib moved(kSectionSide, -kSectionSide);
    PaintSectionScene(topDown, topDown.Dc());
    PaintSectionScene(bottomUp, bottomUp.Dc());
    ::SetViewportOrgEx(moved.Dc(), 3, 2, nullptr);
    PaintSectionScene(moved, moved.Dc());
    int drawn = 0;
    for (int y = 0; y < kSectionSide; ++y)
        for (int x = 0; x < kSectionSide; ++x)
        {
            const DWORD expected = copied.Pixel(x, y);
            drawn += expected != kSectionSurface;
            if (x == kSectionSide - 1 && y == 0)
                continue;
            ASSERT_EQ(topDown.Pixel(x, y), expected) << "top-down at " << x << ", " << y;
            ASSERT_EQ(bottomUp.Pixel(x, y), expected) << "bottom-up at " << x << ", " << y;
            if (x + 3 < kSectionSide && y + 2 < kSectionSide)
            {
                ASSERT_EQ(moved.Pixel(x + 3, y + 2), expected) << "moved at " << x << ", " << y;
            }
        }
    EXPECT_GT(drawn, 400) << "the scene was drawn";
}

// An image of opaque and clear pixels drawn at its size on whole pixels, which goes straight into
// the canvas, comes out as GDI+ draws it onto premultiplied pixels: over what is there and in its
// place, moved, cut to a part of itself, under a clip and past the surface's edge; and at a
// fraction of a pixel, which GDI+ keeps drawing.
TEST(GdiPlusSectionTest, OpaqueAndClearImagePixelsComeOutAsGdiPlusDrawsThem)
{
    using namespace gdiplussection;
    using namespace Gdiplus::DllExports;
    struct ImageCase
    {
        const char* name;
        CZUVIPoint at;
        CZUVIRect part;
        bool replace;
        bool clipped;
    };
    const CZUVIRect clipRect(6.4, 5.5, 27.7, 19.2);
    const ImageCase cases[] = {
        {"over", CZUVIPoint(4., 3.), CZUVIRect(), false, false},
        {"in place", CZUVIPoint(4., 3.), CZUVIRect(), true, false},
        {"a part, clipped", CZUVIPoint(9., 7.), CZUVIRect(3., 2., 14., 11.), false, true},
        {"in place, clipped", CZUVIPoint(1., 2.), CZUVIRect(), true, true},
        {"past the edge", CZUVIPoint(30., -5.), CZUVIRect(), false, false},
        {"at a fraction", CZUVIPoint(4.5, 3.25), CZUVIRect(), false, true},
    };
    const std::vector<DWORD> source = SectionImagePixels();
    for (const ImageCase& test : cases)
    {
        SCOPED_TRACE(test.name);
        TestDib dib(kSectionSide, -kSectionSide);
        dib.Fill(kSectionSurface);
        const HBITMAP bitmap = SectionImage();
        {
            CZUVIGraphicsManagerGdiPlus manager;
            manager.BindDCEx(CDC::FromHandle(dib.Dc()), FALSE);
            ASSERT_TRUE(manager.BeginDraw());
            if (test.clipped)
                manager.SetClipRect(clipRect);
            CZUVIImage image(bitmap, test.replace);
            manager.DrawImage(image, test.at, CZUVISize(), 1., CZUVIGraphicsManager::InterpolationNearestNeighbor,
                              test.part);
            manager.EndDraw();
        }
        ::DeleteObject(bitmap);

        std::vector<DWORD> expected(size_t(kSectionSide) * kSectionSide, kSectionSurface);
        std::vector<DWORD> imagePixels = source;
        Gdiplus::GpBitmap* target = nullptr;
        Gdiplus::GpBitmap* picture = nullptr;
        GdipCreateBitmapFromScan0(kSectionSide, kSectionSide, kSectionSide * 4, PixelFormat32bppPARGB,
                                  reinterpret_cast<BYTE*>(expected.data()), &target);
        // An image that ignores its alpha is realised without one.
        GdipCreateBitmapFromScan0(16, 12, 16 * 4, test.replace ? PixelFormat32bppRGB : PixelFormat32bppPARGB,
                                  reinterpret_cast<BYTE*>(imagePixels.data()), &picture);
        const auto targetHolder = CZUVIGdiPlusObject<Gdiplus::GpBitmap>::Wrap(target);
        const auto pictureHolder = CZUVIGdiPlusObject<Gdiplus::GpBitmap>::Wrap(picture);
        Gdiplus::GpGraphics* graphics = nullptr;
        ASSERT_TRUE(targetHolder != nullptr && pictureHolder != nullptr &&
                    GdipGetImageGraphicsContext(target, &graphics) == Gdiplus::Ok);
        {
            const auto graphicsHolder = CZUVIGdiPlusObject<Gdiplus::GpGraphics>::Wrap(graphics);
            GdipSetPixelOffsetMode(graphics, Gdiplus::PixelOffsetModeHighQuality);
            GdipSetPageUnit(graphics, Gdiplus::UnitPixel);
            GdipSetSmoothingMode(graphics, Gdiplus::SmoothingModeAntiAlias);
            GdipSetInterpolationMode(graphics, Gdiplus::InterpolationModeNearestNeighbor);
            if (test.replace)
                GdipSetCompositingMode(graphics, Gdiplus::CompositingModeSourceCopy);
            if (test.clipped)
                GdipSetClipRect(graphics, Gdiplus::REAL(clipRect.left), Gdiplus::REAL(clipRect.top),
                                Gdiplus::REAL(clipRect.Width()), Gdiplus::REAL(clipRect.Height()),
                                Gdiplus::CombineModeReplace);
            const CZUVIRect part = test.part.IsRectEmpty() ? CZUVIRect(0., 0., 16., 12.) : test.part;
            GdipDrawImageRectRect(graphics, picture, Gdiplus::REAL(test.at.x), Gdiplus::REAL(test.at.y),
                                  Gdiplus::REAL(part.Width()), Gdiplus::REAL(part.Height()), Gdiplus::REAL(part.left),
                                  Gdiplus::REAL(part.top), Gdiplus::REAL(part.Width()), Gdiplus::REAL(part.Height()),
                                  Gdiplus::UnitPixel, nullptr, nullptr, nullptr);
        }
        int differing = 0;
        int drawn = 0;
        for (int y = 0; y < kSectionSide; ++y)
            for (int x = 0; x < kSectionSide; ++x)
            {
                const DWORD actual = dib.Pixel(x, y);
                const DWORD wanted = expected[size_t(y) * kSectionSide + size_t(x)];
                drawn += wanted != kSectionSurface;
                for (int shift = 0; shift < 32; shift += 8)
                    differing += std::abs(int((actual >> shift) & 0xFF) - int((wanted >> shift) & 0xFF)) > 1;
            }
        EXPECT_EQ(differing, 0);
        EXPECT_GT(drawn, 40) << "the image was drawn";
    }
}

TEST_F(GdiPlusSceneTest, ArcsSweepAsTheirDirectionSays)
{
    CZUVIBrush green{CZUVIColor(kGreen)};
    // From 350 to 10 degrees: 20 degrees through 0 (the right), or 340 the other way round.
    manager.DrawArcEx(CZUVIEllipse(CZUVIPoint(20., 20.), 15., 15.), 350., 10., FALSE, green, 3.);
    EXPECT_TRUE(IsNear(At(35, 20), kGreen, 60)) << "the short way, through the right";
    EXPECT_EQ(At(5, 20), kWhite);
    manager.DrawArcEx(CZUVIEllipse(CZUVIPoint(44., 44.), 15., 15.), 350., 10., TRUE, green, 3.);
    EXPECT_TRUE(IsNear(At(29, 44), kGreen, 60)) << "the long way, through the left";
    EXPECT_EQ(Count(kGreen, CRect(57, 42, 64, 47), 60), 0) << "not through the right";

    // Between two points: the upper half of a circle about (32, 10) of radius 8... as an arc from
    // the left end to the right end, clockwise on the screen.
    manager.DrawArc(CZUVIPoint(24., 10.), CZUVIPoint(40., 10.), 8., 8., TRUE, FALSE, green, 2.);
    EXPECT_TRUE(IsNear(At(32, 2), kGreen, 80)) << "over the top";
    EXPECT_EQ(At(32, 18), kWhite);
    manager.EndDraw();
}

TEST_F(GdiPlusSceneTest, TextIsDrawnInsideItsRectangleMeasuredAndTurned)
{
    CZUVITextFormat format(L"Tahoma", 14.f);
    format.SetClipText(TRUE);
    CZUVIBrush black{CZUVIColor(0., 0., 0.)};
    manager.DrawText(L"Wide text that goes on", CZUVIRect(4., 4., 40., 24.), format, black);
    EXPECT_GT(Count(RGB(0, 0, 0), CRect(4, 4, 40, 24), 120), 10);
    EXPECT_EQ(Count(kWhite, CRect(40, 0, 64, 30), 0), 24 * 30) << "clipped at the right edge";

    const CZUVISize size = manager.GetTextSize(L"Wide", format);
    EXPECT_GT(size.cx, 15.);
    EXPECT_GT(size.cy, 10.);
    EXPECT_EQ(manager.GetTextSize(L"", format), CZUVISize());
    format.SetWordWrap(TRUE);
    EXPECT_EQ(manager.GetTextSize(L"Wide", format, 0.), CZUVISize());
    EXPECT_GT(manager.GetTextSize(L"Wide text that wraps", format, 40.).cy, size.cy * 1.5) << "wrapped";

    CZUVITextFormat turned(L"Tahoma", 12.f);
    turned.SetDrawingAngle(90.);
    turned.SetTextAlignment(2);
    turned.SetTextVerticalAlignment(2);
    const CZUVISize upright = manager.GetTextSize(L"Vertical", turned, 0., TRUE);
    const CZUVISize rotated = manager.GetTextSize(L"Vertical", turned);
    EXPECT_NEAR(rotated.cx, upright.cy, 1.);
    EXPECT_NEAR(rotated.cy, upright.cx, 1.);
    manager.DrawText(L"Vertical", CZUVIRect(0., 30., 64., 64.), turned, black);
    // Turned about the rectangle's centre (32, 47): a tall narrow column of ink.
    EXPECT_GT(Count(RGB(0, 0, 0), CRect(24, 30, 40, 64), 120), 15);
    EXPECT_EQ(Count(RGB(0, 0, 0), CRect(0, 30, 16, 64), 120), 0);
    EXPECT_EQ(Count(RGB(0, 0, 0), CRect(48, 30, 64, 64), 120), 0);
    manager.EndDraw();
}

// A manager measures a text once for each font, format, width and transform: a text measured
// again after one of them changed takes the size a manager new to the text gives it.
TEST_F(GdiPlusSceneTest, TextMeasuredAgainAfterAChangeTakesTheChangedSize)
{
    const CString text = L"Wide text that wraps";
    struct Case
    {
        const char* what;
        std::function<void(CZUVITextFormat&, double& width, double& scale)> change;
        bool changesSize;
    };
    const Case cases[] = {
        {"nothing changed", [](CZUVITextFormat&, double&, double&) {}, false},
        {"a larger font", [](CZUVITextFormat& format, double&, double&) { format.SetFontSize(18.f); }, true},
        {"bold", [](CZUVITextFormat& format, double&, double&) { format.SetFontWeight(FW_BOLD); }, true},
        {"another family", [](CZUVITextFormat& format, double&, double&) { format.SetFontFamily(L"Marlett"); }, true},
        {"a narrower width", [](CZUVITextFormat&, double& width, double&) { width = 40.; }, true},
        {"no wrapping", [](CZUVITextFormat& format, double& width, double&) { format.SetWordWrap(FALSE), width = 40.; },
         false},
        {"a scaled world", [](CZUVITextFormat&, double&, double& scale) { scale = 3.; }, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        CZUVITextFormat format(L"Tahoma", 12.f);
        format.SetWordWrap(TRUE);
        double width = 200.;
        double scale = 1.;
        const CZUVISize before = manager.GetTextSize(text, format, width);
        c.change(format, width, scale);
        const auto measure = [&](CZUVIGraphicsManagerGdiPlus& on, CZUVITextFormat& with)
        {
            on.SetScaleTransform(CZUVISize(scale, scale), CZUVIPoint(0., 0.));
            const CZUVISize size = on.GetTextSize(text, with, width);
            on.ResetTransform();
            return size;
        };
        const CZUVISize after = measure(manager, format);

        TestDib other(kSize, kSize);
        CZUVIGraphicsManagerGdiPlus fresh;
        fresh.BindDC(CDC::FromHandle(other.Dc()), CRect(0, 0, kSize, kSize));
        ASSERT_TRUE(fresh.BeginDraw());
        CZUVITextFormat copy(format);
        EXPECT_EQ(after, measure(fresh, copy));
        fresh.EndDraw();
        fresh.BindDCEx(nullptr, FALSE);
        if (c.changesSize)
        {
            EXPECT_NE(after, before);
        }
    }
    manager.EndDraw();
}

TEST_F(GdiPlusSceneTest, ImagesBlendTheirAlphaAtTheirOpacity)
{
    const HBITMAP half = PremultipliedBitmap(8, kRed, 128);
    const HBITMAP opaque = PremultipliedBitmap(8, kBlue, 255);
    {
        CZUVIImage image(half);
        EXPECT_EQ(manager.GetImageSize(image), CZUVISize(8., 8.));
        manager.DrawImage(image, CZUVIPoint(2., 2.));
        EXPECT_TRUE(IsNear(At(5, 5), RGB(255, 127, 127), 4)) << "premultiplied alpha blended";
        EXPECT_EQ(At(11, 5), kWhite) << "drawn at its own size";

        CZUVIImage blue(opaque);
        manager.DrawImage(blue, CZUVIPoint(20., 2.), CZUVISize(16., 16.), .5);
        EXPECT_TRUE(IsNear(At(30, 12), RGB(127, 127, 255), 4)) << "stretched, at half opacity";
        manager.DrawImage(blue, CZUVIPoint(40., 2.), CZUVISize(), 1.2);
        EXPECT_EQ(At(44, 6), kBlue) << "above 1 is opaque";
        manager.DrawImage(blue, CZUVIPoint(50., 2.), CZUVISize(), -1.);
        EXPECT_EQ(At(54, 6), kWhite) << "below 0 is transparent";
        manager.DrawImage(blue, CZUVIPoint(2., 30.), CZUVISize(), 1., CZUVIGraphicsManager::InterpolationLinear,
                          CZUVIRect(2., 2., 6., 6.));
        EXPECT_EQ(At(3, 31), kBlue) << "a source rectangle";
        EXPECT_EQ(At(7, 31), kWhite) << "of its own size";
        manager.DrawImage(blue, CZUVIPoint(2., 30.), CZUVISize(-1., 4.));
        EXPECT_EQ(At(7, 31), kWhite) << "a negative size draws nothing";

        // Ignoring alpha, the pixels replace what is under them.
        CZUVIImage copied(half, TRUE);
        manager.DrawImage(copied, CZUVIPoint(20., 40.));
        EXPECT_TRUE(IsNear(At(24, 44), RGB(128, 0, 0), 3)) << "replaced, not blended with the white";

        // Colour effects and a requested size redraw the bitmap and keep its alpha.
        CZUVIImage darker(opaque);
        darker.MakeDarker(.5);
        darker.SetSize(CZUVISize(4., 4.));
        EXPECT_EQ(manager.GetImageSize(darker), CZUVISize(4., 4.));
        manager.DrawImage(darker, CZUVIPoint(40., 20.));
        EXPECT_TRUE(IsNear(At(41, 21), RGB(0, 0, 127), 3)) << "half way to black";
        EXPECT_EQ(At(45, 21), kWhite) << "at the requested size";
        CZUVIImage tinted(half);
        tinted.SetTintColor(CZUVIColor(kGreen));
        manager.DrawImage(tinted, CZUVIPoint(50., 20.));
        EXPECT_GT(GetGValue(At(52, 22)), GetRValue(At(52, 22))) << "tinted green";
        EXPECT_GT(GetRValue(At(52, 22)), 100u) << "still half transparent over white";

        // A texture tiles from the shape's corner; a new opacity shows at the next fill.
        CZUVIBrush textured;
        textured.SetTexture(blue, CZUVIColor());
        manager.FillRectangle(CZUVIRect(0., 50., 16., 64.), textured);
        EXPECT_EQ(At(4, 55), kBlue);
        EXPECT_EQ(At(12, 60), kBlue) << "tiled";
        textured.SetOpacity(.5);
        manager.FillRectangle(CZUVIRect(20., 50., 36., 64.), textured);
        EXPECT_TRUE(IsNear(At(24, 55), RGB(127, 127, 255), 4)) << "half transparent";

        CZUVIImage part;
        EXPECT_FALSE(manager.CopyImage(blue, part, CZUVIRect(20., 20., 30., 30.))) << "outside the source";
        EXPECT_TRUE(part.IsNull());
        ASSERT_TRUE(manager.CopyImage(blue, part, CZUVIRect(2., 2., 6., 12.)));
        EXPECT_EQ(manager.GetImageSize(part), CZUVISize(4., 6.)) << "cut to the source's extent";
    }
    DeleteObject(half);
    DeleteObject(opaque);
    manager.EndDraw();
}

TEST_F(GdiPlusSceneTest, ClippingNarrowsReplacesAndIsReleasedToTheOuterClip)
{
    CZUVIBrush red{CZUVIColor(kRed)};
    manager.SetClipRect(CZUVIRect(0., 0., 32., 64.));
    manager.SetClipEllipse(CZUVIEllipse(CZUVIPoint(32., 32.), 20., 20.));
    manager.FillRectangle(CZUVIRect(0., 0., 64., 64.), red);
    EXPECT_EQ(At(20, 32), kRed);
    EXPECT_EQ(At(40, 32), kWhite) << "outside the rectangle";
    EXPECT_EQ(At(2, 2), kWhite) << "outside the ellipse";

    CZUVIBrush blue{CZUVIColor(kBlue)};
    manager.SetClipRect(CZUVIRect(48., 0., 64., 16.), 0);
    manager.FillRectangle(CZUVIRect(0., 0., 64., 64.), blue);
    EXPECT_EQ(At(56, 8), kBlue) << "mode 0 replaces the clip";
    EXPECT_EQ(At(20, 32), kRed);

    // Each release puts back the clip its clip area changed.
    CZUVIBrush green{CZUVIColor(kGreen)};
    manager.ReleaseClipArea();
    manager.FillRectangle(CZUVIRect(0., 0., 64., 64.), green);
    EXPECT_EQ(At(20, 32), kGreen) << "the rectangle and ellipse again";
    EXPECT_EQ(At(56, 8), kBlue);
    manager.ReleaseClipArea();
    manager.FillRectangle(CZUVIRect(0., 0., 64., 64.), red);
    EXPECT_EQ(At(2, 62), kRed) << "the rectangle alone";
    EXPECT_EQ(At(40, 32), kWhite);
    manager.ReleaseClipArea();
    manager.FillRectangle(CZUVIRect(0., 60., 64., 64.), green);
    EXPECT_EQ(At(62, 62), kGreen);
    manager.EndDraw();
}

TEST_F(GdiPlusSceneTest, WorldTransformsNestAndTurnCounterClockwise)
{
    EXPECT_FALSE(manager.SetTransform()) << "nothing saved";
    CZUVIBrush red{CZUVIColor(kRed)};
    manager.GetTransform();
    // A bar right of the centre turned by 90 degrees about it ends up above it.
    manager.SetRotateTransform(90., CZUVIPoint(32., 32.));
    manager.FillRectangle(CZUVIRect(40., 30., 60., 34.), red);
    EXPECT_EQ(At(32, 16), kRed);
    EXPECT_EQ(At(50, 32), kWhite);

    manager.GetTransform();
    manager.SetTranslateTransform(CZUVISize(0., 10.));
    manager.SetScaleTransform(CZUVISize(2., 2.), CZUVIPoint(-1., -1.));
    EXPECT_TRUE(manager.SetTransform());
    EXPECT_TRUE(manager.SetTransform()) << "back to no transform";
    EXPECT_FALSE(manager.SetTransform());
    CZUVIBrush blue{CZUVIColor(kBlue)};
    manager.SetRotateTransform(0., CZUVIPoint(32., 32.));
    manager.FillRectangle(CZUVIRect(40., 30., 60., 34.), blue);
    EXPECT_EQ(At(50, 32), kBlue) << "untransformed";

    CZUVITransformMatrix shift;
    shift.SetTranslate(-40., 20.);
    manager.MultiplyTransform(shift);
    manager.FillRectangle(CZUVIRect(40., 30., 60., 34.), blue);
    EXPECT_EQ(At(10, 52), kBlue);
    manager.ResetTransform();
    manager.SetScaleTransform(CZUVISize(2., 2.), CZUVIPoint(60., 60.));
    manager.FillRectangle(CZUVIRect(58., 58., 60., 60.), red);
    EXPECT_EQ(At(57, 57), kRed) << "scaled about its centre";
    manager.EndDraw();
}

TEST_F(GdiPlusSceneTest, GlobalOpacityAndShadowMode)
{
    CZUVIBrush red{CZUVIColor(kRed)};
    manager.SetGlobalOpacity(.5);
    manager.FillRectangle(CZUVIRect(0., 0., 20., 20.), red);
    EXPECT_TRUE(IsNear(At(10, 10), RGB(255, 127, 127), 3));
    EXPECT_EQ(red.GetOpacity(), 1.) << "the brush's own opacity is put back";
    manager.DrawArcEx(CZUVIEllipse(CZUVIPoint(40., 10.), 8., 8.), 0., 180., FALSE, red, 3.);
    EXPECT_TRUE(IsNear(At(40, 2), kRed, 40)) << "arcs keep the brush's opacity";
    manager.SetGlobalOpacity(-1.);

    // A geometry drawn in shadow mode moves by the offset in the shadow brush; the next ordinary
    // draw is where it belongs.
    CZUVIRectangleGeometry square(CZUVIRect(10., 30., 20., 40.));
    CZUVIBrush blue{CZUVIColor(kBlue)};
    manager.FillGeometry(square, blue);
    manager.SetShadowOffset(TRUE, CZUVIPoint(20., 10.));
    manager.FillGeometry(square, blue);
    manager.SetShadowOffset(FALSE);
    EXPECT_TRUE(IsNear(At(35, 45), RGB(229, 229, 229), 4)) << "grey at 0.3 over white";
    CZUVIBrush green{CZUVIColor(kGreen)};
    manager.FillGeometry(square, green);
    EXPECT_EQ(At(15, 35), kGreen);
    EXPECT_TRUE(IsNear(At(35, 45), RGB(229, 229, 229), 4)) << "not drawn at the shadow's place again";
    manager.EndDraw();
}

TEST_F(GdiPlusSceneTest, ClearTakesTheWindowColourForTheEmptyColour)
{
    manager.Clear(CZUVIColor(0., 0., 1.));
    EXPECT_EQ(At(5, 5), kBlue);
    manager.Clear();
    EXPECT_TRUE(IsNear(At(5, 5), GetSysColor(COLOR_WINDOW), 1));
    manager.EndDraw();
}

TEST_F(GdiPlusSceneTest, OffScreenManagerDrawsIntoAnImageOwnedByTheRoot)
{
    CZUVIBrush blue{CZUVIColor(kBlue)};
    manager.FillRectangle(CZUVIRect(0., 0., 32., 32.), blue);
    CZUVIImage target;
    CZUVIBrush red{CZUVIColor(kRed)};
    {
        std::unique_ptr<CZUVIGraphicsManager> offScreen(
            manager.CreateOffScreenManager(CZUVIRect(10., 10., 30., 30.), &target));
        ASSERT_NE(offScreen, nullptr);
        EXPECT_FALSE(offScreen->BeginDraw()) << "already drawing";
        EXPECT_TRUE(offScreen->IsAntialiasingEnabled()) << "as its parent";
        EXPECT_EQ(offScreen->GetCapabilityFlags(), 63);
        offScreen->BindDC(CDC::FromHandle(dib.Dc()), CRect());
        offScreen->FillRectangle(CZUVIRect(0., 0., 10., 10.), red);
        EXPECT_EQ(red.GetGraphicsManager(), &manager) << "resources belong to the parent";
        offScreen->EndDraw();
        EXPECT_EQ(target.GetGraphicsManager(), &manager);
    }
    EXPECT_NE(red.GetHandle(), nullptr);
    EXPECT_EQ(manager.GetImageSize(target), CZUVISize(20., 20.));
    manager.DrawImage(target, CZUVIPoint(40., 40.));
    EXPECT_EQ(At(42, 42), kRed) << "drawn off-screen";
    EXPECT_EQ(At(55, 55), kBlue) << "the parent's pixels it started from";
    EXPECT_EQ(At(62, 62), kWhite);
    manager.EndDraw();
}

// The GDI objects and GDI+ objects a scene realises, changes and releases are all given back.
TEST_F(GdiPlusSceneTest, ResourcesLeakNoGdiObjects)
{
    const auto scene = [this](int round)
    {
        CZUVIBrush brush{CZUVIColor(kRed)};
        CZUVIBrush gradient(CZUVIColor(kRed), CZUVIColor(kBlue), 1, .5);
        CZUVIBrush bevel(CZUVIColor(kGreen), 16);
        CZUVIStrokeStyle dotted;
        dotted.SetDashStyle(2);
        CZUVITextFormat format(L"Tahoma", 12.f);
        CZUVIEllipseGeometry ellipse(CZUVIEllipse(CZUVIPoint(30., 30.), 10., 8.));
        const HBITMAP bitmap = PremultipliedBitmap(4, kBlue, 255);
        CZUVIImage image(bitmap);
        CZUVIImage tinted(bitmap);
        tinted.SetTintColor(CZUVIColor(kGreen));
        tinted.SetSize(CZUVISize(8., 8.));
        CZUVIBrush textured;
        textured.SetTexture(image, CZUVIColor());
        for (int i = 0; i < 3; ++i)
        {
            manager.DrawLine(CZUVIPoint(0., 5.), CZUVIPoint(60., 5.), brush, 1. + i, &dotted);
            manager.FillRectangle(CZUVIRect(0., 10., 20., 20.), gradient);
            manager.FillEllipse(ellipse.GetEllipse(), bevel);
            manager.FillGeometry(ellipse, brush);
            manager.DrawGeometry(ellipse, brush, 3.);
            manager.DrawText(L"abc", CZUVIRect(0., 40., 60., 60.), format, brush);
            manager.DrawImage(image, CZUVIPoint(50., 50.));
            manager.DrawImage(tinted, CZUVIPoint(40., 50.));
            manager.FillRectangle(CZUVIRect(30., 0., 40., 10.), textured);
            CZUVIImage copy;
            manager.CopyImage(image, copy, CZUVIRect(0., 0., 2., 2.));
            CZUVIComplexGeometry combined;
            manager.CombineGeometry(combined, ellipse, ellipse, 2);
            manager.FillGeometry(combined, brush);
            manager.SetClipArea(combined);
            manager.ReleaseClipArea();
            manager.GetTransform();
            manager.SetRotateTransform(10., CZUVIPoint(5., 5.));
            manager.SetTransform();
            brush.SetColor(i % 2 == 0 ? CZUVIColor(kBlue) : CZUVIColor(kRed));
            gradient.SetOpacity(.3 + .1 * i);
            gradient.SetColors(CZUVIColor(kBlue), CZUVIColor(kRed), 7 + i);
            format.SetFontSize(12.f + i);
        }
        // Half the rounds let the manager release what is still realised, half the resources.
        if (round % 2 == 0)
            manager.ReleaseAllResources();
        DeleteObject(bitmap);
    };
    scene(0);
    const DWORD before = GdiObjectCount();
    ASSERT_NE(before, 0u);
    for (int round = 0; round < 4; ++round)
        scene(round);
    EXPECT_EQ(GdiObjectCount(), before);
    manager.EndDraw();
}

// Pens are made per call from the realised brush, whatever the width: a width of 0 still draws,
// and the brush stays a brush for fills.
TEST_F(GdiPlusSceneTest, WidthZeroIsAPenNotAMissingOne)
{
    CZUVIBrush red{CZUVIColor(kRed)};
    manager.DrawLine(CZUVIPoint(0., 2.), CZUVIPoint(64., 2.), red, 0.);
    EXPECT_GT(Count(kRed, CRect(0, 1, 64, 4), 80), 40) << "a pen of width 0 draws a thin line";
    const LPVOID realised = red.GetHandle();
    manager.FillRectangle(CZUVIRect(10., 10., 30., 30.), red);
    EXPECT_EQ(At(20, 20), kRed);
    EXPECT_EQ(red.GetHandle(), realised) << "one realised brush serves lines and fills";
    manager.DrawLine(CZUVIPoint(0., 40.), CZUVIPoint(64., 40.), red, 1.);
    manager.DrawLine(CZUVIPoint(0., 50.), CZUVIPoint(64., 50.), red, 0.);
    EXPECT_NE(CrispRow(30, 40, kRed), -1);
    EXPECT_GT(Count(kRed, CRect(0, 49, 64, 52), 80), 40);
    manager.EndDraw();
}

TEST(GraphicsManagerGdiPlusResources, ManagerDestroyedFirstLeavesItsResourcesUnrealised)
{
    TestDib dib(16, 16);
    dib.Fill(0x00FFFFFF);
    CZUVIBrush brush{CZUVIColor(RGB(255, 0, 0))};
    CZUVIBrush untracked{CZUVIColor(RGB(0, 128, 0))};
    untracked.SetUntracked();
    CZUVITextFormat format(L"Tahoma", 10.f);
    CZUVIRectangleGeometry rectangle(CZUVIRect(0., 0., 8., 8.));
    TestDib pixels(4, 4);
    CZUVIImage image(pixels.Handle());
    {
        CZUVIGraphicsManagerGdiPlus manager(CDC::FromHandle(dib.Dc()), FALSE);
        manager.FillRectangle(CZUVIRect(0., 0., 4., 4.), brush);
        manager.FillRectangle(CZUVIRect(0., 0., 4., 4.), untracked);
        manager.DrawText(L"a", CZUVIRect(0., 0., 16., 16.), format, brush);
        manager.FillGeometry(rectangle, brush);
        manager.DrawImage(image, CZUVIPoint());
        for (const CZUVIGraphicsResource* resource :
             std::initializer_list<const CZUVIGraphicsResource*>{&brush, &untracked, &format, &rectangle, &image})
        {
            ASSERT_NE(resource->GetHandle(), nullptr);
            EXPECT_EQ(resource->GetGraphicsManager(), &manager);
        }
        EXPECT_NE(format.GetHandle2(), nullptr) << "the font beside the string format";
        manager.ReleaseAllResources();
        EXPECT_TRUE(brush.IsNull());
        EXPECT_FALSE(untracked.IsNull()) << "untracked resources stay realised";
        manager.FillRectangle(CZUVIRect(0., 0., 4., 4.), brush);
    }
    for (const CZUVIGraphicsResource* resource :
         std::initializer_list<const CZUVIGraphicsResource*>{&brush, &untracked, &format, &rectangle, &image})
    {
        EXPECT_EQ(resource->GetHandle(), nullptr);
        EXPECT_EQ(resource->GetGraphicsManager(), nullptr);
    }
    // Realised again by the next manager, which draws with it.
    CZUVIGraphicsManagerGdiPlus next(CDC::FromHandle(dib.Dc()), FALSE);
    brush.SetColor(CZUVIColor(RGB(0, 0, 255)));
    next.FillRectangle(CZUVIRect(0., 0., 16., 16.), brush);
    next.EndDraw();
    EXPECT_EQ(brush.GetGraphicsManager(), &next);
    const DWORD pixel = dib.Pixel(8, 8);
    EXPECT_EQ(pixel & 0x00FFFFFF, 0x000000FFu);
}

// Managers living side by side, of any back-ends, draw one brush in turns: each realises it for
// itself, and the first draws it again after the second took it.
TEST(GraphicsManagerGdiPlusResources, ManagersSideBySideTakeTurnsWithOneBrush)
{
    const int kinds[] = {CZUVIGraphicsManager::kGDI, CZUVIGraphicsManager::kGdiPlus, CZUVIGraphicsManager::kD2D};
    for (const int first : kinds)
        for (const int second : kinds)
        {
            SCOPED_TRACE(testing::Message() << "kinds " << first << " then " << second);
            const std::unique_ptr<CZUVIGraphicsManager> managers[] = {
                std::unique_ptr<CZUVIGraphicsManager>(CZUVIGraphicsManager::CreateInstance(first, FALSE)),
                std::unique_ptr<CZUVIGraphicsManager>(CZUVIGraphicsManager::CreateInstance(second, FALSE))};
            if (managers[0] == nullptr || managers[1] == nullptr)
                continue;
            CZUVIBrush brush{CZUVIColor(RGB(255, 0, 0))};
            for (const int turn : {0, 1, 0})
            {
                TestDib dib(8, 8);
                dib.Fill(0x00FFFFFF);
                CZUVIGraphicsManager& manager = *managers[turn];
                manager.BindDC(CDC::FromHandle(dib.Dc()), CRect(0, 0, 8, 8));
                ASSERT_TRUE(manager.BeginDraw());
                manager.FillRectangle(CZUVIRect(0., 0., 8., 8.), brush);
                manager.EndDraw();
                manager.BindDC(nullptr, CRect());
                EXPECT_EQ(dib.Pixel(4, 4) & 0x00FFFFFF, 0x00FF0000u) << "turn of manager " << turn;
                EXPECT_EQ(brush.GetGraphicsManager(), &manager);
            }
        }
}

// A text format realised as a GDI font is made again as GDI+'s own for a GDI+ manager, never
// taken as one.
TEST(GraphicsManagerGdiPlusResources, AGdiFontIsMadeAgainForGdiPlus)
{
    TestDib first(8, 8);
    TestDib second(8, 8);
    CZUVIBrush brush{CZUVIColor(RGB(255, 0, 0))};
    CZUVITextFormat format(L"Tahoma", 10.f);
    CZUVIGraphicsManagerGdiPlus owner(CDC::FromHandle(first.Dc()), FALSE);
    CZUVIGraphicsManagerGDI gdi(CDC::FromHandle(second.Dc()), FALSE);
    gdi.DrawText(L"a", CZUVIRect(0., 0., 8., 8.), format, brush);
    ASSERT_EQ(format.GetGraphicsManager(), &gdi);
    EXPECT_NE(owner.CreateTextFormat(format), nullptr);
    EXPECT_EQ(format.GetGraphicsManager(), &owner);
    EXPECT_NE(format.GetHandle2(), nullptr) << "GDI+'s font beside its string format";
}

// A window's device context is drawn through a double buffer that reaches the window at EndDraw.
TEST(GraphicsManagerGdiPlus, WindowContextIsDoubleBuffered)
{
    const HWND window = CreateWindowExW(0, L"STATIC", L"", WS_POPUP | WS_VISIBLE, 0, 0, 40, 40, nullptr, nullptr,
                                        GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(window, nullptr);
    const HDC dc = GetDC(window);
    {
        CZUVIGraphicsManagerGdiPlus manager(CDC::FromHandle(dc), TRUE);
        CZUVIBrush red{CZUVIColor(RGB(255, 0, 0))};
        manager.FillRectangle(CZUVIRect(0., 0., 40., 40.), red);
        EXPECT_NE(GetPixel(dc, 20, 20), RGB(255, 0, 0)) << "still in the buffer";
        manager.EndDraw();
        EXPECT_EQ(GetPixel(dc, 20, 20), RGB(255, 0, 0)) << "presented";
    }
    ReleaseDC(window, dc);
    DestroyWindow(window);
}

// The library's clean-up shuts GDI+ down, a second time does nothing, and the next manager starts
// it again.
TEST(GraphicsManagerGdiPlus, ShutDownOnceAndStartedAgain)
{
    {
        CZUVIGraphicsManagerGdiPlus running;
        ASSERT_TRUE(running.IsValid());
    }
    CZUVIGraphicsManagerGdiPlus::ReleaseGdiplus();
    EXPECT_EQ(CZUVIGraphicsManagerGdiPlus::GetGdiplusStartupCount(), 0);
    CZUVIGraphicsManagerGdiPlus::ReleaseGdiplus();
    EXPECT_EQ(CZUVIGraphicsManagerGdiPlus::GetGdiplusStartupCount(), 0);

    TestDib dib(8, 8);
    dib.Fill(0x00FFFFFF);
    CZUVIGraphicsManagerGdiPlus again(CDC::FromHandle(dib.Dc()), FALSE);
    EXPECT_TRUE(again.IsValid());
    EXPECT_EQ(CZUVIGraphicsManagerGdiPlus::GetGdiplusStartupCount(), 1);
    CZUVITextFormat format(L"", 0.f);
    EXPECT_GT(again.GetTextSize(L"W", format).cx, 0.) << "fonts, the generic family among them, work again";
}

TEST_F(GdiPlusSceneTest, CombinedGeometriesAreRegions)
{
    CZUVIEllipseGeometry left(CZUVIEllipse(CZUVIPoint(10., 10.), 6., 6.));
    CZUVIRectangleGeometry right(CZUVIRect(30., 4., 50., 16.));
    CZUVIComplexGeometry result;
    manager.CombineGeometry(result, left, right, 2);
    ASSERT_NE(result.GetHandle(), nullptr);
    const CZUVIRect bounds = manager.GetGeometryBoundingRect(result);
    EXPECT_NEAR(bounds.left, 4., 1.);
    EXPECT_NEAR(bounds.right, 50., 1.);
    EXPECT_NEAR(bounds.top, 4., 1.);
    EXPECT_NEAR(bounds.bottom, 16., 1.);
    CZUVIBrush blue{CZUVIColor(kBlue)};
    manager.FillGeometry(result, blue);
    EXPECT_EQ(At(10, 10), kBlue);
    EXPECT_EQ(At(40, 10), kBlue);
    EXPECT_EQ(At(20, 10), kWhite) << "between the two";
    CZUVIBrush red{CZUVIColor(kRed)};
    manager.DrawGeometry(result, red, 3.);
    EXPECT_EQ(Count(kRed, CRect(0, 0, 64, 24), 100), 0) << "a region has no outline";

    // Mode 0 keeps the first geometry alone.
    CZUVIComplexGeometry first;
    manager.CombineGeometry(first, left, right, 0);
    EXPECT_NEAR(manager.GetGeometryBoundingRect(first).right, 16., 1.);
    manager.EndDraw();
}

TEST_F(GdiPlusSceneTest, ImageFromAFile)
{
    wchar_t folder[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, folder);
    const CString path = CString(folder) + L"gdiplus-manager-test.bmp";
    // A 4 x 4 bottom-up 24-bit bitmap file, green throughout.
    BITMAPINFOHEADER info{sizeof(BITMAPINFOHEADER), 4, 4, 1, 24, BI_RGB};
    const BYTE pixels[4 * 12] = {0,   128, 0,   0,   128, 0,   0,   128, 0,   0,   128, 0,   0,   128, 0,   0,
                                 128, 0,   0,   128, 0,   0,   128, 0,   0,   128, 0,   0,   128, 0,   0,   128,
                                 0,   0,   128, 0,   0,   128, 0,   0,   128, 0,   0,   128, 0,   0,   128, 0};
    BITMAPFILEHEADER header{0x4D42, DWORD(sizeof(BITMAPFILEHEADER) + sizeof(info) + sizeof(pixels)), 0, 0,
                            DWORD(sizeof(BITMAPFILEHEADER) + sizeof(info))};
    if (FILE* file = _wfopen(path, L"wb"); file != nullptr)
    {
        std::fwrite(&header, sizeof(header), 1, file);
        std::fwrite(&info, sizeof(info), 1, file);
        std::fwrite(pixels, sizeof(pixels), 1, file);
        std::fclose(file);
    }
    {
        CZUVIImage image;
        image.SetPath(path);
        EXPECT_EQ(manager.GetImageSize(image), CZUVISize(4., 4.));
        manager.DrawImage(image, CZUVIPoint(10., 10.), CZUVISize(8., 8.));
        // Stretched to 8 x 8 with smoothing: the inside is the file's colour, the edge blends.
        EXPECT_EQ(At(12, 12), kGreen);
        EXPECT_TRUE(IsNear(At(15, 15), kGreen, 8));
        EXPECT_EQ(At(19, 19), kWhite);
        CZUVIImage missing;
        missing.SetPath(path + L".none");
        EXPECT_EQ(manager.GetImageSize(missing), CZUVISize()) << "nothing to load";
    }
    DeleteFileW(path);
    manager.EndDraw();
}

// Above a million pixels a requested size is left to the drawing to scale the bitmap to, smoothly
// as redrawing it at that size ahead does.
TEST(GraphicsManagerGdiPlusImages, ALargeSizeLeftToTheDrawingLooksAsRedrawnAhead)
{
    CZUVIGraphicsManagerGdiPlus manager;
    scaled_image_checks::ExpectLargeSizeLooksAsRedrawnAhead(manager);
}

TEST(GraphicsManagerGdiPlusImages, AHugeRequestedSizeKeepsNoBitmapOfThatSize)
{
    CZUVIGraphicsManagerGdiPlus manager;
    scaled_image_checks::ExpectHugeSizeKeepsNoBitmapOfThatSize(manager);
}

// A 32-bit section red in its top half and blue in its bottom half as shown, its rows stored from
// the top or from the bottom.
namespace
{
HBITMAP TwoColourSection(bool topDown)
{
    constexpr int kSide = 8;
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), kSide, topDown ? -kSide : kSide, 1, 32, BI_RGB};
    void* bits = nullptr;
    const HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    for (int row = 0; row < kSide; ++row)
    {
        const bool shownOnTop = topDown ? row < kSide / 2 : row >= kSide / 2;
        for (int x = 0; x < kSide; ++x)
            static_cast<DWORD*>(bits)[row * kSide + x] = shownOnTop ? 0xFFFF0000 : 0xFF0000FF;
    }
    return bitmap;
}
}  // namespace

TEST(GraphicsManagerImages, SectionsStoredTopDownOrBottomUpAreDrawnTheRightWayUp)
{
    for (const bool topDown : {true, false})
        for (const bool gdiPlus : {true, false})
        {
            const HBITMAP section = TwoColourSection(topDown);
            TestDib surface(16, 16);
            surface.Fill(0x00FFFFFF);
            {
                CZUVIImage image(section);
                std::unique_ptr<CZUVIGraphicsManager> manager;
                if (gdiPlus)
                    manager = std::make_unique<CZUVIGraphicsManagerGdiPlus>();
                else
                    manager = std::make_unique<CZUVIGraphicsManagerGDI>();
                manager->BindDC(CDC::FromHandle(surface.Dc()), CRect(0, 0, 16, 16));
                ASSERT_TRUE(manager->BeginDraw());
                manager->DrawImage(image, CZUVIPoint(4., 4.));
                manager->EndDraw();
            }
            const char* const how = topDown ? "top-down" : "bottom-up";
            const char* const backEnd = gdiPlus ? "GDI+" : "GDI";
            EXPECT_EQ(surface.Pixel(7, 5) & 0xFFFFFF, 0xFF0000u) << how << " on " << backEnd << ": red on top";
            EXPECT_EQ(surface.Pixel(7, 10) & 0xFFFFFF, 0x0000FFu) << how << " on " << backEnd << ": blue below";
            DeleteObject(section);
        }
}

// A pass on a memory context draws on a canvas of the manager's own, copied back when it ends. The
// shared scenes come out as GDI+ draws them straight onto a context, which a section that GDI
// painted (colours at alpha 0) still gets: on a cleared section, and on one seen through a moved
// origin and a clip, where nothing outside the clip changes.
namespace
{
constexpr int kCanvasSide = 100;

struct CanvasSurface
{
    const char* name;
    // Of the context's logical units; the scene is always drawn over device pixels 0 to 100.
    CPoint origin;
    // In device pixels; empty: none.
    CRect clip;
    // Wine's path gradients leave single pixels unfilled where their device coordinates fall
    // awkwardly: a canvas whose corner is not the context's draws them at other coordinates.
    int strayPixels;
};

// The scene drawn by a fresh GDI+ manager over device pixels 0 to 100 of the context.
void DrawSceneOn(HDC dc, const BackendScene& scene, CPoint origin)
{
    CZUVIGraphicsManagerGdiPlus manager;
    manager.BindDCEx(CDC::FromHandle(dc), FALSE);
    ASSERT_TRUE(manager.BeginDraw());
    DrawBackendScene(manager, scene, CZUVIRect(origin.x, origin.y, origin.x + kCanvasSide, origin.y + kCanvasSide));
    manager.EndDraw();
}

// The context's device pixels, their alpha dropped.
std::vector<DWORD> ColoursOf(HDC dc)
{
    TestDib copy(kCanvasSide, kCanvasSide);
    ::BitBlt(copy.Dc(), 0, 0, kCanvasSide, kCanvasSide, dc, 0, 0, SRCCOPY);
    std::vector<DWORD> colours;
    for (int y = 0; y < kCanvasSide; ++y)
        for (int x = 0; x < kCanvasSide; ++x)
            colours.push_back(copy.Pixel(x, y) & 0xFFFFFF);
    return colours;
}

// The colour channels (with alpha: all four) each within the tolerance.
bool ChannelsNear(DWORD a, DWORD b, int tolerance = 1, bool withAlpha = false)
{
    for (int shift = 0; shift < (withAlpha ? 32 : 24); shift += 8)
    {
        if (std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)) > tolerance)
            return false;
    }
    return true;
}

bool IsNearArgb(DWORD actual, DWORD expected)
{
    return ChannelsNear(actual, expected, 2, true);
}
}  // namespace

TEST(GraphicsManagerGdiPlusCanvas, ScenesComeOutAsDrawnStraightOntoTheContext)
{
    const CanvasSurface surfaces[] = {
        {"cleared section", CPoint(0, 0), CRect(), 0},
        {"moved origin and a clip", CPoint(13, -7), CRect(21, 9, 77, 94), 8},
    };
    for (const BackendScene& scene : BackendScenes())
    {
        TestDib paper(kCanvasSide, kCanvasSide);
        paper.Fill(0x00FFFFFF);
        DrawSceneOn(paper.Dc(), scene, CPoint(0, 0));
        const std::vector<DWORD> reference = ColoursOf(paper.Dc());
        for (const CanvasSurface& surface : surfaces)
        {
            // Translucent and premultiplied: what a canvas takes as it is.
            TestDib section(kCanvasSide, kCanvasSide);
            section.Fill(Argb(0x80, 0x40, 0x20, 0x10));
            const HDC dc = section.Dc();
            const std::vector<DWORD> before = ColoursOf(dc);
            const int saved = ::SaveDC(dc);
            ::SetViewportOrgEx(dc, -surface.origin.x, -surface.origin.y, nullptr);
            if (!surface.clip.IsRectEmpty())
            {
                const HRGN clip = ::CreateRectRgnIndirect(&surface.clip);
                ::SelectClipRgn(dc, clip);
                ::DeleteObject(clip);
            }
            DrawSceneOn(dc, scene, surface.origin);
            ::RestoreDC(dc, saved);
            const std::vector<DWORD> drawn = ColoursOf(dc);
            int differing = 0;
            for (int i = 0; i < kCanvasSide * kCanvasSide; ++i)
            {
                const bool inside =
                    surface.clip.IsRectEmpty() || surface.clip.PtInRect(CPoint(i % kCanvasSide, i / kCanvasSide));
                differing += !ChannelsNear(drawn[i], inside ? reference[i] : before[i]);
            }
            EXPECT_LE(differing, surface.strayPixels) << scene.name << " on a " << surface.name;
        }
    }
}

// One pixel whose colour is above its alpha, wherever it lies in its row, keeps the pass off a
// canvas: GDI+ blends onto it as the context's colour, not as a premultiplied one.
TEST(GraphicsManagerGdiPlusCanvas, APixelAboveItsAlphaAnywhereKeepsThePassOnTheContext)
{
    using namespace Gdiplus::DllExports;
    // Rows of thirteen: whole steps of four pixels and one over.
    constexpr int kWidth = 13;
    constexpr int kHeight = 3;
    const DWORD halfBlue = CZUVIGraphicsManagerGdiPlus::ColorToArgb(CZUVIColor(RGB(0, 0, 255)), .5);
    const auto paint = [&](TestDib& dib)
    {
        CZUVIGraphicsManagerGdiPlus manager(CDC::FromHandle(dib.Dc()), FALSE);
        CZUVIBrush brush{CZUVIColor(RGB(0, 0, 255), .5)};
        manager.FillRectangle(CZUVIRect(0., 0., kWidth, kHeight), brush);
        manager.EndDraw();
    };
    // What GDI+ makes of the fill over the pixel taken as premultiplied, as on a canvas.
    const auto onCanvas = [&](DWORD pixel)
    {
        Gdiplus::GpBitmap* bitmap = nullptr;
        GdipCreateBitmapFromScan0(1, 1, 4, PixelFormat32bppPARGB, reinterpret_cast<BYTE*>(&pixel), &bitmap);
        const auto bitmapHolder = CZUVIGdiPlusObject<Gdiplus::GpBitmap>::Wrap(bitmap);
        Gdiplus::GpGraphics* graphics = nullptr;
        if (bitmapHolder != nullptr && GdipGetImageGraphicsContext(bitmap, &graphics) == Gdiplus::Ok)
        {
            const auto graphicsHolder = CZUVIGdiPlusObject<Gdiplus::GpGraphics>::Wrap(graphics);
            Gdiplus::GpSolidFill* brush = nullptr;
            GdipCreateSolidFill(Gdiplus::ARGB(halfBlue), &brush);
            const auto brushHolder = CZUVIGdiPlusObject<Gdiplus::GpSolidFill>::Wrap(brush);
            GdipFillRectangle(graphics, brush, 0.f, 0.f, 1.f, 1.f);
        }
        return pixel;
    };
    // Each colour just above the alpha, and one that GDI drew (alpha 0).
    const DWORD aboveAlpha[] = {Argb(0x80, 0x81, 0, 0), Argb(0x80, 0, 0x81, 0), Argb(0x80, 0, 0, 0x81),
                                Argb(0, 0xC0, 0x80, 0x40)};
    const CPoint places[] = {{0, 0}, {3, 0}, {5, 1}, {11, 2}, {12, 2}};
    for (const DWORD odd : aboveAlpha)
    {
        // Every pixel like it: the pass has no canvas.
        TestDib uniform(kWidth, kHeight);
        uniform.Fill(odd);
        paint(uniform);
        const DWORD onContext = uniform.Pixel(6, 1);
        ASSERT_NE(onCanvas(odd), onContext) << std::hex << odd << ": a canvas would draw it otherwise";
        for (const CPoint& place : places)
        {
            TestDib dib(kWidth, kHeight);
            dib.Fill(Argb(0x80, 0x40, 0x20, 0x10));
            dib.SetPixel(place.x, place.y, odd);
            paint(dib);
            EXPECT_EQ(dib.Pixel(place.x, place.y), onContext)
                << std::hex << odd << std::dec << " at " << place.x << "," << place.y;
        }
    }
}

// A pass begun inside another on the same context (another manager, an off-screen one) starts from
// what the outer pass drew so far, and the outer pass keeps what the inner one drew.
TEST(GraphicsManagerGdiPlusCanvas, PassesInsideAPassSeeAndKeepEachOthersDrawing)
{
    TestDib dib(80, 20);
    dib.Fill(0);
    CZUVIBrush blue{CZUVIColor(RGB(0, 0, 255))};
    CZUVIBrush halfRed{CZUVIColor(RGB(255, 0, 0), .5)};
    CZUVIBrush green{CZUVIColor(RGB(0, 255, 0))};
    CZUVIImage copy;
    {
        CZUVIGraphicsManagerGdiPlus outer(CDC::FromHandle(dib.Dc()), FALSE);
        outer.FillRectangle(CZUVIRect(0., 0., 20., 20.), blue);
        {
            CZUVIGraphicsManagerGdiPlus inner(CDC::FromHandle(dib.Dc()), FALSE);
            inner.FillRectangle(CZUVIRect(10., 0., 30., 20.), halfRed);
        }
        std::unique_ptr<CZUVIGraphicsManager> offScreen(
            outer.CreateOffScreenManager(CZUVIRect(0., 0., 40., 20.), &copy));
        ASSERT_NE(offScreen, nullptr);
        offScreen->EndDraw();
        outer.FillRectangle(CZUVIRect(30., 0., 40., 20.), green);
        outer.DrawImage(copy, CZUVIPoint(40., 0.));
        outer.EndDraw();
    }
    EXPECT_PRED2(IsNearArgb, dib.Pixel(5, 10), Argb(255, 0, 0, 255)) << "the outer pass's own";
    EXPECT_PRED2(IsNearArgb, dib.Pixel(15, 10), Argb(255, 128, 0, 127)) << "the inner pass over the outer's";
    EXPECT_PRED2(IsNearArgb, dib.Pixel(25, 10), Argb(128, 128, 0, 0)) << "the inner pass over nothing";
    EXPECT_PRED2(IsNearArgb, dib.Pixel(35, 10), Argb(255, 0, 255, 0)) << "after the inner pass";
    EXPECT_PRED2(IsNearArgb, dib.Pixel(45, 10), Argb(255, 0, 0, 255)) << "the off-screen copy of the outer pass's";
    EXPECT_PRED2(IsNearArgb, dib.Pixel(55, 10), Argb(255, 128, 0, 127)) << "the off-screen copy of the inner pass's";
}

// A pass inside another that cannot have a canvas of its own (here: the context no longer maps pixel
// for pixel) draws on the context: over what the outer pass drew so far, and kept by its end.
TEST(GraphicsManagerGdiPlusCanvas, APassWithoutACanvasInsideOneWithACanvasKeepsBoth)
{
    TestDib dib(40, 20);
    dib.Fill(0);
    CZUVIBrush blue{CZUVIColor(RGB(0, 0, 255))};
    CZUVIBrush halfRed{CZUVIColor(RGB(255, 0, 0), .5)};
    CZUVIBrush green{CZUVIColor(RGB(0, 255, 0))};
    {
        CZUVIGraphicsManagerGdiPlus outer(CDC::FromHandle(dib.Dc()), FALSE);
        outer.FillRectangle(CZUVIRect(0., 0., 20., 20.), blue);
        // The same pixels, but not the mapping a canvas is made for.
        ::SetMapMode(dib.Dc(), MM_ANISOTROPIC);
        ::SetWindowExtEx(dib.Dc(), 1, 1, nullptr);
        ::SetViewportExtEx(dib.Dc(), 1, 1, nullptr);
        {
            CZUVIGraphicsManagerGdiPlus inner(CDC::FromHandle(dib.Dc()), FALSE);
            inner.FillRectangle(CZUVIRect(10., 0., 30., 20.), halfRed);
        }
        ::SetMapMode(dib.Dc(), MM_TEXT);
        outer.FillRectangle(CZUVIRect(30., 0., 40., 20.), green);
        outer.EndDraw();
    }
    EXPECT_PRED2(IsNearArgb, dib.Pixel(5, 10), Argb(255, 0, 0, 255)) << "the outer pass's own";
    EXPECT_PRED2(IsNearArgb, dib.Pixel(15, 10), Argb(255, 128, 0, 127)) << "the inner pass over the outer's";
    EXPECT_PRED2(IsNearArgb, dib.Pixel(35, 10), Argb(255, 0, 255, 0)) << "after the inner pass";
}

namespace
{
struct CanvasPolygonCase
{
    const char* name;
    CZUVIBrush brush;
    // Draw on a copy of the context's clip box (its corner moves the drawing), under a clip of the
    // manager's own, inside fill bounds.
    bool contextClip;
    bool ownClip;
    bool fillBounds;
};

const std::vector<CZUVIPoint> kCanvasPolygon{{3.5, 2.25}, {41.7, 9.5}, {37.49, 58.6}, {6.2, 47.51}};

// The polygon's picture on a 64-pixel section, written into the canvas or filled by GDI+ without
// smoothing; whether the canvas took it in the first case.
std::vector<DWORD> CanvasPolygonPixels(const CanvasPolygonCase& test, bool byCanvas, BOOL& written)
{
    TestDib dib(64, -64);
    dib.Fill(0xFF336699);
    if (test.contextClip)
    {
        const HRGN part = ::CreateRectRgn(5, 7, 60, 52);
        ::SelectClipRgn(dib.Dc(), part);
        ::DeleteObject(part);
    }
    {
        CZUVIGraphicsManagerGdiPlus manager(CDC::FromHandle(dib.Dc()), FALSE);
        manager.EnableAntialiasing(FALSE);
        if (test.ownClip)
            manager.SetClipRect(CZUVIRect(2.6, 12.3, 39.4, 61.));
        if (test.fillBounds)
            manager.SetFillBounds(CZUVIRect(-10.5, -4.25, 70.3, 81.75));
        CZUVIBrush brush(test.brush);
        CZUVIPointsArray points;
        for (const CZUVIPoint& corner : kCanvasPolygon)
            points.Add(corner);
        written = byCanvas && manager.FillPolygonOnCanvas(points, brush);
        if (!byCanvas)
        {
            CZUVIComplexGeometry polygon(kCanvasPolygon.front());
            for (size_t i = 1; i < kCanvasPolygon.size(); ++i)
                polygon.AddLine(kCanvasPolygon[i]);
            manager.FillGeometry(polygon, brush);
        }
    }
    std::vector<DWORD> pixels;
    for (int y = 0; y < dib.Height(); ++y)
        for (int x = 0; x < dib.Width(); ++x)
            pixels.push_back(dib.Pixel(x, y));
    return pixels;
}
}  // namespace

// A 3-D chart's sides go straight into the canvas: pixel for pixel what GDI+ fills, with its
// gradients' rounding and tiling, moved by the canvas's corner and cut by both clips.
TEST(GraphicsManagerGdiPlusCanvas, PolygonsWrittenIntoTheCanvasAreThoseGdiPlusFills)
{
    const CZUVIColor top(RGB(10, 100, 250));
    const CZUVIColor bottom(RGB(200, 40, 10));
    const CanvasPolygonCase cases[] = {{"plain", CZUVIBrush(top), false, false, false},
                                       {"top to bottom", CZUVIBrush(bottom, top, 1), false, false, false},
                                       {"right to left", CZUVIBrush(bottom, top, 2), false, false, false},
                                       {"on the clip box's copy", CZUVIBrush(bottom, top, 1), true, false, false},
                                       {"under the manager's clip", CZUVIBrush(bottom, top, 2), false, true, false},
                                       {"over fill bounds", CZUVIBrush(bottom, top, 1), false, false, true},
                                       {"both clips", CZUVIBrush(top, bottom, 2), true, true, false}};
    for (const CanvasPolygonCase& test : cases)
    {
        SCOPED_TRACE(test.name);
        BOOL written = FALSE;
        const std::vector<DWORD> byCanvas = CanvasPolygonPixels(test, true, written);
        ASSERT_TRUE(written);
        BOOL unused = FALSE;
        const std::vector<DWORD> byGdiPlus = CanvasPolygonPixels(test, false, unused);
        // Hundreds of pixels drawn, not a polygon lost to both.
        EXPECT_LT(std::count(byGdiPlus.begin(), byGdiPlus.end(), 0xFF336699u), ptrdiff_t(byGdiPlus.size()) - 500);
        EXPECT_EQ(byCanvas, byGdiPlus);
    }
}

// A 3-D chart's walls shade from a spot off their middle: written into the canvas, the same pixels
// as GDI+ fills, each channel within two levels of its colour (GDI+ follows a flattened ellipse).
TEST(GraphicsManagerGdiPlusCanvas, RadialGradientsWrittenIntoTheCanvasAreWithinTwoLevelsOfGdiPlus)
{
    const CZUVIColor dark(RGB(40, 60, 90));
    const CZUVIColor light(RGB(230, 240, 250));
    const CanvasPolygonCase cases[] = {{"spot above right", CZUVIBrush(dark, light, 13), false, false, false},
                                       {"spot below left", CZUVIBrush(light, dark, 14), false, false, false},
                                       {"spot above", CZUVIBrush(dark, light, 7), false, false, false},
                                       {"under both clips", CZUVIBrush(dark, light, 13), true, true, false},
                                       {"over fill bounds", CZUVIBrush(dark, light, 14), false, false, true}};
    for (const CanvasPolygonCase& test : cases)
    {
        SCOPED_TRACE(test.name);
        BOOL written = FALSE;
        const std::vector<DWORD> byCanvas = CanvasPolygonPixels(test, true, written);
        ASSERT_TRUE(written);
        BOOL unused = FALSE;
        const std::vector<DWORD> byGdiPlus = CanvasPolygonPixels(test, false, unused);
        ASSERT_EQ(byCanvas.size(), byGdiPlus.size());
        int worst = 0, shaded = 0, levels = 0;
        for (size_t i = 0; i < byCanvas.size(); ++i)
        {
            EXPECT_EQ(byCanvas[i] == 0xFF336699u, byGdiPlus[i] == 0xFF336699u) << "pixel " << i;
            EXPECT_EQ(byCanvas[i] >> 24, byGdiPlus[i] >> 24) << "pixel " << i;
            shaded += byGdiPlus[i] != 0xFF336699u ? 1 : 0;
            for (const int shift : {16, 8, 0})
            {
                const int difference =
                    std::abs(int((byCanvas[i] >> shift) & 0xff) - int((byGdiPlus[i] >> shift) & 0xff));
                worst = std::max(worst, difference);
                levels += difference;
            }
        }
        EXPECT_GT(shaded, 1000);
        EXPECT_LE(worst, 2);
        EXPECT_LT(double(levels) / (3. * shaded), .5);
    }
}

// What the canvas cannot take as GDI+ fills it is left to GDI+: smoothed edges, translucent colours,
// gradients of three colours or across the axes, radials about the middle, and passes without a
// canvas.
TEST(GraphicsManagerGdiPlusCanvas, PolygonsTheCanvasCannotTakeAsGdiPlusFillsAreLeft)
{
    const CZUVIPoint corners[] = {{3.5, 2.25}, {41.7, 9.5}, {37.49, 58.6}};
    CZUVIPointsArray points;
    for (const CZUVIPoint& corner : corners)
        points.Add(corner);
    const CZUVIColor colour(RGB(200, 40, 10));
    const CZUVIColor other(RGB(10, 100, 250));
    struct
    {
        const char* name;
        CZUVIBrush brush;
        BOOL smooth;
    } cases[] = {{"smoothed", CZUVIBrush(colour), TRUE},
                 {"translucent", CZUVIBrush(colour, .5), FALSE},
                 {"three colours", CZUVIBrush(colour, other, 5), FALSE},
                 {"diagonal", CZUVIBrush(colour, other, 3), FALSE},
                 {"radial about the middle", CZUVIBrush(colour, other, 8), FALSE}};
    for (auto& test : cases)
    {
        SCOPED_TRACE(test.name);
        TestDib dib(64, -64);
        dib.Fill(0xFF336699);
        CZUVIGraphicsManagerGdiPlus manager(CDC::FromHandle(dib.Dc()), FALSE);
        manager.EnableAntialiasing(test.smooth);
        EXPECT_FALSE(manager.FillPolygonOnCanvas(points, test.brush));
        manager.BindDCEx(nullptr, FALSE);
        EXPECT_EQ(dib.Pixel(20, 20), 0xFF336699u);
    }
    // A 24-bit section has no canvas.
    TestDib deep(64, -64, 24);
    CZUVIGraphicsManagerGdiPlus manager(CDC::FromHandle(deep.Dc()), FALSE);
    manager.EnableAntialiasing(FALSE);
    CZUVIBrush plain(colour);
    EXPECT_FALSE(manager.FillPolygonOnCanvas(points, plain));
}

// A 3-D engine's picture each frame: a 32-bit bitmap whose alpha is ignored, drawn at its size,
// goes into the canvas without being made a GDI+ bitmap, with the pixels GDI+ draws of it (every
// pixel opaque whatever its alpha byte), stored either way up, at an offset and under clips.
TEST(GraphicsManagerGdiPlusCanvas, OpaqueBitmapsDrawnAtTheirSizeAreCopiedAsGdiPlusDrawsThem)
{
    for (const int rows : {-12, 12})
    {
        for (const bool clipped : {false, true})
        {
            SCOPED_TRACE(testing::Message() << "rows " << rows << (clipped ? ", clipped" : ""));
            TestDib picture(16, rows);
            for (int y = 0; y < picture.Height(); ++y)
                for (int x = 0; x < picture.Width(); ++x)
                    picture.SetPixel(x, y,
                                     DWORD((x * 13 + y * 7) % 3 * 0x40) << 24 | DWORD(x * 15) << 16 |
                                         DWORD(y * 20) << 8 | 0x55);
            const auto draw = [&](bool realisedFirst, BOOL& keptUnrealised)
            {
                TestDib dib(40, -30);
                dib.Fill(0xFF336699);
                if (clipped)
                {
                    const HRGN part = ::CreateRectRgn(3, 2, 30, 25);
                    ::SelectClipRgn(dib.Dc(), part);
                    ::DeleteObject(part);
                }
                {
                    CZUVIGraphicsManagerGdiPlus manager(CDC::FromHandle(dib.Dc()), FALSE);
                    if (clipped)
                        manager.SetClipRect(CZUVIRect(6.5, 4.2, 26.6, 40.));
                    CZUVIImage image(picture.Handle(), TRUE);
                    if (realisedFirst)
                        manager.GetImageSize(image);
                    manager.DrawImage(image, CZUVIPoint(5., 7.), CZUVISize(16., 12.), 1.);
                    keptUnrealised = image.GetHandle() == nullptr;
                }
                std::vector<DWORD> pixels;
                for (int y = 0; y < dib.Height(); ++y)
                    for (int x = 0; x < dib.Width(); ++x)
                        pixels.push_back(dib.Pixel(x, y));
                return pixels;
            };
            BOOL copied = FALSE;
            BOOL unused = FALSE;
            const std::vector<DWORD> byCanvas = draw(false, copied);
            EXPECT_TRUE(copied);
            EXPECT_EQ(byCanvas, draw(true, unused));
            EXPECT_EQ(byCanvas[size_t(10 * 40 + 12)], 0xFF000000 | DWORD(7 * 15) << 16 | DWORD(3 * 20) << 8 | 0x55);
        }
    }
}
