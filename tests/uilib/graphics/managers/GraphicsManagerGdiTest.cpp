// The GDI graphics manager drawing small scenes into 32-bit DIBs (sampled pixels, with tolerances
// where edges are smoothed or colours blended), realising and releasing resources without leaking
// GDI objects, and leaving the device context and the resources as it found them.
#include "tests/uilib/graphics/GdiScene.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/graphics/resources/ZUVIComplexGeometry.h"
#include "uilib/graphics/geometry/ZUVIGeometry.h"
#include "uilib/graphics/resources/ZUVIPolygonGeometry.h"
#include "uilib/graphics/resources/ZUVIStrokeStyle.h"
#include "uilib/graphics/resources/ZUVITextFormat.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <utility>
#include <vector>

TEST(GraphicsManager, FactoryGivesTheGdiManagerForItsKindAndNothingForUnknownKinds)
{
    for (const int kind : {int(CZUVIGraphicsManager::kGDI)})
        for (const BOOL fallback : {FALSE, TRUE})
        {
            std::unique_ptr<CZUVIGraphicsManager> manager(CZUVIGraphicsManager::CreateInstance(kind, fallback));
            ASSERT_NE(manager, nullptr) << kind;
            EXPECT_EQ(manager->GetType(), CZUVIGraphicsManager::kGDI) << kind;
            EXPECT_TRUE(manager->IsValid());
        }
    for (const int kind : {-1, 4})
        EXPECT_EQ(CZUVIGraphicsManager::CreateInstance(kind, TRUE), nullptr) << kind;
}

TEST(GraphicsManager, ShadowSettings)
{
    CZUVIGraphicsManagerGDI manager;
    manager.SetShadow(TRUE, CZUVIColor(0., 0., 0.), 30, 45., 4.);
    EXPECT_TRUE(manager.IsShadowMode());
    EXPECT_NEAR(manager.GetShadowBrush().GetOpacity(), .7, 1e-9);
    EXPECT_NEAR(manager.GetShadowOffset().x, 2.828, 1e-3);
    EXPECT_NEAR(manager.GetShadowOffset().y, -2.828, 1e-3);

    manager.SetShadowOffset(TRUE, CZUVIPoint(3., 3.));
    EXPECT_NEAR(manager.GetShadowBrush().GetOpacity(), .7, 1e-9) << "an existing shadow brush is kept";
    EXPECT_EQ(manager.GetShadowOffset(), CZUVIPoint(3., 3.));

    CZUVIGraphicsManagerGDI fresh;
    fresh.SetShadowOffset(TRUE, CZUVIPoint(3., 3.));
    EXPECT_NEAR(fresh.GetShadowBrush().GetOpacity(), .3, 1e-9);
    EXPECT_EQ(COLORREF(fresh.GetShadowBrush().GetColor()), RGB(169, 169, 169));
    fresh.SetShadowOffset(FALSE);
    EXPECT_FALSE(fresh.IsShadowMode());
}

TEST_F(GdiSceneTest, RectanglesEllipsesAndPolygons)
{
    CZUVIBrush red(kInkRed);
    manager.FillRectangle(CZUVIRect(4., 4., 20., 20.), red);
    EXPECT_EQ(At(4, 4), RGB(255, 0, 0));
    EXPECT_EQ(At(19, 19), RGB(255, 0, 0));
    EXPECT_EQ(At(20, 20), kSceneWhite) << "right and bottom edges are exclusive";

    CZUVIBrush blue(kInkBlue);
    manager.DrawRectangle(CZUVIRect(30., 4., 60., 20.), blue, 2.);
    EXPECT_EQ(At(30, 10), RGB(0, 0, 255));
    EXPECT_EQ(At(45, 12), kSceneWhite) << "an outline is not filled";

    CZUVIBrush green(kInkGreen);
    manager.FillEllipse(CZUVIEllipse(CZUVIPoint(16., 44.), 10., 10.), green);
    EXPECT_TRUE(Near(At(16, 44), RGB(0, 128, 0)));
    EXPECT_TRUE(Near(At(7, 35), kSceneWhite)) << "outside the ellipse, inside its box";

    CZUVIPointsArray triangle;
    triangle.Add(CZUVIPoint(34., 60.));
    triangle.Add(CZUVIPoint(62., 60.));
    triangle.Add(CZUVIPoint(62., 32.));
    CZUVIPolygonGeometry polygon(triangle);
    manager.FillGeometry(polygon, blue);
    EXPECT_EQ(At(58, 56), RGB(0, 0, 255));
    EXPECT_EQ(At(38, 36), kSceneWhite) << "the other half of the triangle's box";
    const CZUVIRect bounds = polygon.GetBoundingRect();
    EXPECT_NEAR(bounds.left, 34., 1.);
    EXPECT_NEAR(bounds.top, 32., 1.);
    EXPECT_NEAR(bounds.right, 62., 1.);
    EXPECT_NEAR(bounds.bottom, 60., 1.);
    manager.EndDraw();
}

TEST_F(GdiSceneTest, LinesWithWidthsAndDashes)
{
    CZUVIBrush blue(kInkBlue);
    manager.DrawLine(CZUVIPoint(4., 10.), CZUVIPoint(60., 10.), blue, 3.);
    EXPECT_EQ(At(30, 10), RGB(0, 0, 255));
    EXPECT_EQ(At(30, 9), RGB(0, 0, 255)) << "three pixels wide";
    EXPECT_EQ(At(30, 14), kSceneWhite);

    CZUVIStrokeStyle dashed;
    dashed.SetDashStyle(1);
    manager.DrawLine(CZUVIPoint(0., 30.), CZUVIPoint(64., 30.), blue, 1., &dashed);
    const int inked = CountNear(dib, RGB(0, 0, 255), CRect(0, 30, 64, 31), 0);
    EXPECT_GT(inked, 20);
    EXPECT_EQ(inked + CountNear(dib, kSceneWhite, CRect(0, 30, 64, 31), 0), 64) << "gaps stay the paper's colour";
    EXPECT_LT(inked, 60) << "a dashed line has gaps";

    // A dash array in line widths begun an offset into it: 8 on and 4 off, from 4 into a dash.
    CZUVIStrokeStyle custom;
    CArray<float, float> lengths;
    lengths.Add(2.f);
    lengths.Add(1.f);
    custom.SetDashes(lengths);
    custom.SetDashOffset(1.f);
    manager.DrawLine(CZUVIPoint(0., 20.), CZUVIPoint(64., 20.), blue, 4., &custom);
    const std::pair<int, bool> samples[] = {{2, true}, {6, false}, {12, true}, {18, false}, {24, true}};
    for (const auto& [x, dash] : samples)
        EXPECT_EQ(At(x, 20) == RGB(0, 0, 255), dash) << "at " << x;

    manager.DrawLine(CZUVIPoint(4., 40.), CZUVIPoint(60., 60.), blue, 1.);
    EXPECT_GT(CountNear(dib, RGB(0, 0, 255), CRect(0, 38, 64, 62), 120), 30) << "a smoothed diagonal";

    // A thin diagonal keeps a custom pattern: dash 8, gap 8 along a 45-degree line from (8, 40).
    lengths[0] = 8.f;
    lengths[1] = 8.f;
    custom.SetDashes(lengths);
    custom.SetDashOffset(0.f);
    CZUVIBrush red(kInkRed);
    manager.DrawLine(CZUVIPoint(8., 40.), CZUVIPoint(32., 64.), red, 1., &custom);
    EXPECT_GT(CountNear(dib, RGB(255, 0, 0), CRect(9, 41, 13, 45), 60), 0) << "the first dash";
    EXPECT_EQ(CountNear(dib, RGB(255, 0, 0), CRect(16, 48, 19, 51), 60), 0) << "the first gap";
    EXPECT_GT(CountNear(dib, RGB(255, 0, 0), CRect(21, 53, 25, 57), 60), 0) << "the second dash";
    manager.EndDraw();
}

// Rectangles and lines given at once paint what they paint given one by one, and leave the
// context's current position where the last line left it: fractional, inverted, empty and
// overlapping rectangles; level and upright lines thin and wide, smoothed or not, once with a
// slanted one among them.
TEST(GdiBatches, RectanglesAndLinesGivenAtOnceMatchThemOneByOne)
{
    const std::vector<CZUVIRect> rects{
        {2.5, 3.7, 20.2, 9.9}, {30., 30., 24., 40.}, {40., 5., 40., 30.}, {10., 8., 50.6, 14.2}, {-5., 50., 8., 70.}};
    const std::vector<CZUVIPoint> level{{3.7, 20.}, {60.2, 20.}, {12., 4.5},  {12., 60.},
                                        {20., 40.}, {20., 40.},  {70., 44.5}, {-4., 44.5}};
    std::vector<CZUVIPoint> slanted = level;
    slanted.insert(slanted.begin() + 2, {CZUVIPoint(5., 5.), CZUVIPoint(40., 30.)});
    struct BatchCase
    {
        const char* name;
        const std::vector<CZUVIPoint>* ends;
        double width;
        BOOL smoothing;
    };
    const BatchCase cases[] = {
        {"thin", &level, 1., TRUE},
        {"thin, unsmoothed", &level, 1., FALSE},
        {"wide", &level, 3., TRUE},
        {"a slanted one among them", &slanted, 1., TRUE},
        {"slanted, unsmoothed", &slanted, 1., FALSE},
    };
    for (const BatchCase& c : cases)
    {
        const auto draw = [&c, &rects](TestDib& dib, bool atOnce)
        {
            dib.Fill(kScenePaper);
            CZUVIGraphicsManagerGDI manager;
            manager.BindDC(CDC::FromHandle(dib.Dc()), CRect(0, 0, 64, 64));
            EXPECT_TRUE(manager.BeginDraw());
            manager.EnableAntialiasing(c.smoothing);
            CZUVIBrush red(kInkRed);
            CZUVIBrush blue(kInkBlue);
            if (atOnce)
            {
                manager.FillRectangles(rects, red);
                manager.DrawLineSegments(*c.ends, blue, c.width);
            }
            else
            {
                for (const CZUVIRect& rect : rects)
                    manager.FillRectangle(rect, red);
                for (size_t i = 0; i + 1 < c.ends->size(); i += 2)
                    manager.DrawLine((*c.ends)[i], (*c.ends)[i + 1], blue, c.width);
            }
            POINT position{};
            ::GetCurrentPositionEx(dib.Dc(), &position);
            manager.EndDraw();
            return position;
        };
        TestDib atOnce(64, 64);
        TestDib oneByOne(64, 64);
        DcStateCheckAtEnd stateCheck(atOnce.Dc());
        const POINT batchedAt = draw(atOnce, true);
        const POINT singleAt = draw(oneByOne, false);
        int differing = 0;
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x)
                differing += atOnce.Pixel(x, y) != oneByOne.Pixel(x, y);
        EXPECT_EQ(differing, 0) << c.name;
        EXPECT_EQ(batchedAt.x, singleAt.x) << c.name;
        EXPECT_EQ(batchedAt.y, singleAt.y) << c.name;
        EXPECT_EQ(ColorAt(atOnce, 15, 11), RGB(255, 0, 0)) << c.name << ": inside a rectangle";
        EXPECT_TRUE(Near(ColorAt(atOnce, 12, 30), RGB(0, 0, 255))) << c.name << ": on the upright line";
    }
}

// Stock dash styles keep their proportions in line widths when thin too (GDI's cosmetic pens would
// dash a thin line 18 pixels on and 6 off): ink and gap runs from the line's start.
TEST_F(GdiSceneTest, StockDashesKeepTheirProportionsWhenThin)
{
    struct StockCase
    {
        int style;
        double width;
        std::vector<int> runs;
    };
    const StockCase cases[] = {{1, 1., {3, 1, 3, 1}},
                               {2, 1., {1, 1, 1, 1}},
                               {3, 1., {3, 1, 1, 1, 3}},
                               {4, 1., {3, 1, 1, 1, 1, 1, 3}},
                               {1, 2., {6, 2, 6, 2}}};
    CZUVIBrush blue(kInkBlue);
    int row = 4;
    for (const StockCase& c : cases)
    {
        CZUVIStrokeStyle stock;
        stock.SetDashStyle(c.style);
        manager.DrawLine(CZUVIPoint(0., row), CZUVIPoint(64., row), blue, c.width, &stock);
        std::vector<int> runs;
        bool ink = true;
        // One run past those compared, so that the last compared one is whole.
        for (int x = 0; x < 64 && runs.size() <= c.runs.size(); ++x)
        {
            const bool inked = At(x, row) == RGB(0, 0, 255);
            if (runs.empty() || inked != ink)
            {
                if (runs.empty() && !inked)
                    break;
                runs.push_back(0);
                ink = inked;
            }
            ++runs.back();
        }
        if (runs.size() > c.runs.size())
            runs.pop_back();
        EXPECT_EQ(runs, c.runs) << "dash style " << c.style << ", width " << c.width;
        row += 8;
    }

    // A smoothed thin circle: dashes of 3 and gaps of 1 all round (some 19 gaps), not dashes of 18
    // and gaps of 6 (3 gaps).
    CZUVIStrokeStyle dashed;
    dashed.SetDashStyle(1);
    manager.DrawEllipse(CZUVIEllipse(CZUVIPoint(40., 50.), 12., 12.), blue, 1., &dashed);
    int inked = 0;
    int gaps = 0;
    bool wasInk = false;
    for (int step = 0; step <= 76; ++step)
    {
        const double angle = step * 2. * std::numbers::pi / 76.;
        const COLORREF pixel =
            At(int(std::lround(40. + 12. * std::cos(angle))), int(std::lround(50. + 12. * std::sin(angle))));
        const bool ink = GetBValue(pixel) > GetRValue(pixel) + 60;
        inked += ink;
        gaps += wasInk && !ink;
        wasInk = ink;
    }
    EXPECT_GT(inked, 30) << "the circle is drawn";
    EXPECT_GE(gaps, 8) << "its gaps come every few pixels";
    manager.EndDraw();
}

TEST_F(GdiSceneTest, ScatterRoundedRectanglesAndArcs)
{
    CZUVIBrush blue(kInkBlue);
    CZUVIPointsArray points;
    points.Add(CZUVIPoint(10., 10.));
    points.Add(CZUVIPoint(30., 10.));
    manager.DrawScatter(points, blue, 4.);
    for (const CPoint& inked : {CPoint(6, 10), CPoint(13, 10), CPoint(10, 6), CPoint(30, 13), CPoint(26, 10)})
        EXPECT_EQ(At(inked.x, inked.y), RGB(0, 0, 255)) << inked.x << "," << inked.y;
    EXPECT_EQ(At(13, 13), kSceneWhite) << "a cross, not a square";
    EXPECT_EQ(At(20, 10), kSceneWhite) << "one cross a point";

    CZUVIBrush red(kInkRed);
    manager.FillRoundedRectangle(CZUVIRoundedRect(CZUVIRect(40., 2., 62., 24.), 8., 8.), red);
    EXPECT_EQ(At(51, 13), RGB(255, 0, 0));
    EXPECT_EQ(At(40, 2), kSceneWhite) << "a rounded corner";

    CZUVIBrush green(kInkGreen);
    manager.DrawArc(CZUVIPoint(20., 40.), CZUVIPoint(20., 40.), 10., 10., TRUE, FALSE, green, 3.);
    EXPECT_EQ(CountNear(dib, RGB(0, 128, 0), CRect(0, 26, 64, 64), 0), 0) << "equal end points draw nothing";
    // The upper half of a circle about (32, 50): from the right end over the top to the left end.
    manager.DrawArcEx(CZUVIEllipse(CZUVIPoint(32., 50.), 10., 10.), 0., 180., FALSE, green, 3.);
    EXPECT_TRUE(Near(At(32, 40), RGB(0, 128, 0), 40)) << "the top of the circle";
    EXPECT_EQ(At(32, 60), kSceneWhite) << "not the bottom";

    CZUVIBrush bevel(kInkBlue, 16);
    manager.FillEllipse(CZUVIEllipse(CZUVIPoint(10., 54.), 8., 8.), bevel);
    EXPECT_NE(At(10, 54), kSceneWhite);
    EXPECT_EQ(At(3, 47), kSceneWhite);
    manager.EndDraw();
}

TEST_F(GdiSceneTest, CombinedGeometriesAndCopiedImages)
{
    CZUVIEllipseGeometry left(CZUVIEllipse(CZUVIPoint(10., 10.), 5., 5.));
    CZUVIEllipseGeometry right(CZUVIEllipse(CZUVIPoint(40., 10.), 5., 5.));
    CZUVIComplexGeometry result;
    manager.CombineGeometry(result, left, right, RGN_AND);
    EXPECT_EQ(result.GetHandle(), nullptr) << "disjoint shapes have no intersection";
    manager.CombineGeometry(result, left, right, RGN_OR);
    ASSERT_NE(result.GetHandle(), nullptr);
    const CZUVIRect bounds = result.GetBoundingRect();
    EXPECT_NEAR(bounds.left, 5., 1.);
    EXPECT_NEAR(bounds.right, 45., 1.);

    const HBITMAP bitmap = PremultipliedBitmap(8, RGB(255, 0, 0), 255);
    {
        CZUVIImage source(bitmap);
        CZUVIImage part;
        EXPECT_FALSE(manager.CopyImage(source, part, CZUVIRect(20., 20., 30., 30.))) << "outside the source";
        ASSERT_TRUE(manager.CopyImage(source, part, CZUVIRect(2., 2., 6., 12.)));
        EXPECT_EQ(part.GetSize(), CZUVISize(4., 6.)) << "cut to the source's extent";
        manager.DrawImage(part, CZUVIPoint(20., 40.));
        EXPECT_EQ(At(22, 42), RGB(255, 0, 0));
        EXPECT_EQ(At(24, 42), kSceneWhite);
        CZUVIImage whole;
        ASSERT_TRUE(manager.CopyImage(source, whole));
        EXPECT_EQ(whole.GetSize(), CZUVISize(8., 8.));
    }
    DeleteObject(bitmap);
    manager.EndDraw();
}

TEST_F(GdiSceneTest, GradientsRunAsTheirKindsSay)
{
    // Two colours: offset 0 carries colour 2, offset 1 colour 1.
    CZUVIBrush vertical(kInkRed, kInkBlue, 1);
    manager.FillRectangle(CZUVIRect(0., 0., 32., 64.), vertical);
    EXPECT_TRUE(Near(At(16, 0), RGB(0, 0, 255), 12)) << "top";
    EXPECT_TRUE(Near(At(16, 63), RGB(255, 0, 0), 12)) << "bottom";

    CZUVIBrush horizontal(kInkRed, kInkBlue, 2);
    manager.FillRectangle(CZUVIRect(32., 0., 64., 64.), horizontal);
    EXPECT_TRUE(Near(At(63, 32), RGB(0, 0, 255), 12)) << "right";
    EXPECT_TRUE(Near(At(32, 32), RGB(255, 0, 0), 12)) << "left";
    manager.EndDraw();
}

namespace
{
// Red at the start, blue at the end, across the filled box.
CZUVIBrush RedToBlue(const CZUVIBrushGradientPoint& end)
{
    CZUVIBrushGradientStops stops;
    stops.Add({kInkRed, 0.});
    stops.Add({kInkBlue, 1.});
    CZUVIBrush brush;
    brush.SetLinearGradient(stops, {0., 0., 0}, end, {});
    return brush;
}

// The pixel a tenth, half and nine tenths of the way along a gradient from red to blue.
void ExpectRedToBlue(const std::function<COLORREF(double share)>& at, const char* what)
{
    EXPECT_TRUE(Near(at(.1), RGB(230, 0, 25), 4)) << what << std::hex << " " << at(.1);
    EXPECT_TRUE(Near(at(.5), RGB(128, 0, 128), 4)) << what << std::hex << " " << at(.5);
    EXPECT_TRUE(Near(at(.9), RGB(25, 0, 230), 4)) << what << std::hex << " " << at(.9);
}
}  // namespace

// A gradient of stops is laid out pixel by pixel on a canvas kept between fills: a smaller fill
// after a larger one, turned the other way, and a fill larger than the kept canvas each show
// their own layout.
TEST_F(GdiSceneTest, GradientsOfStopsLayOutEachFillOnItsOwn)
{
    CZUVIBrush across = RedToBlue({100., 0., 0});
    manager.FillRectangle(CZUVIRect(0., 0., 64., 64.), across);
    ExpectRedToBlue([&](double share) { return At(int(share * 64.), 40); }, "across the scene");

    const CRect small(8, 8, 24, 40);
    CZUVIBrush down = RedToBlue({0., 100., 0});
    manager.FillRectangle(CZUVIRect(small), down);
    ExpectRedToBlue([&](double share) { return At(16, small.top + int(share * small.Height())); }, "down a small box");
    for (int y = small.top; y < small.bottom; ++y)
        EXPECT_EQ(CountNear(dib, At(small.left, y), CRect(small.left, y, small.right, y + 1), 0), small.Width())
            << "row " << y << " is one colour";
    EXPECT_TRUE(Near(At(40, 20), At(40, 50), 0)) << "the first fill stays beside the second";
    manager.EndDraw();

    TestDib large(640, 480);
    large.Fill(kScenePaper);
    CZUVIGraphicsManagerGDI wide;
    wide.BindDC(CDC::FromHandle(large.Dc()), CRect(0, 0, 640, 480));
    ASSERT_TRUE(wide.BeginDraw());
    wide.FillRectangle(CZUVIRect(0., 0., 640., 480.), across);
    wide.EndDraw();
    ExpectRedToBlue([&](double share) { return ColorAt(large, int(share * 640.), 470); }, "across a large box");
}
// The switch is process-wide: every case puts it back.
TEST_F(GdiSceneTest, TranslucentFillsBlendOnlyWithTheSwitchOn)
{
    CZUVIBrush halfRed(kInkRed, .5);
    manager.FillEllipse(CZUVIEllipse(CZUVIPoint(10., 10.), 8., 8.), halfRed);
    EXPECT_EQ(At(10, 10), RGB(255, 0, 0)) << "opaque while the switch is off";

    const BOOL previous = CZUVIGraphicsManagerGDI::IsTransparencyEnabled();
    CZUVIGraphicsManagerGDI::EnableTransparency(TRUE);
    manager.FillRectangle(CZUVIRect(30., 0., 64., 20.), halfRed);
    EXPECT_TRUE(Near(At(40, 10), RGB(255, 127, 127), 3));
    manager.FillEllipse(CZUVIEllipse(CZUVIPoint(25., 10.), 4., 4.), halfRed);
    EXPECT_TRUE(Near(At(25, 10), RGB(255, 127, 127), 3)) << "ellipses too: " << std::hex << At(25, 10);

    // Half-transparent blue at the top (colour 2), opaque red at the bottom.
    CZUVIBrush vertical(kInkRed, CZUVIColor(0., 0., 1., .5), 1);
    manager.FillRectangle(CZUVIRect(0., 24., 20., 64.), vertical);
    EXPECT_TRUE(Near(At(10, 24), RGB(127, 127, 255), 12)) << "top";
    EXPECT_TRUE(Near(At(10, 63), RGB(255, 0, 0), 12)) << "bottom";

    // Radial about the centre: colour 2 in the middle, toward colour 1 at the corners.
    CZUVIBrush radial(kInkRed, CZUVIColor(0., 0., 1., .5), 8);
    manager.FillRectangle(CZUVIRect(24., 24., 64., 64.), radial);
    EXPECT_TRUE(Near(At(44, 44), RGB(127, 127, 255), 12)) << "centre";
    EXPECT_GT(GetRValue(At(25, 25)), 200) << "corner";

    // A changed brush draws its new colours, not a kept bitmap.
    halfRed.SetColor(kInkBlue, .5);
    manager.FillRectangle(CZUVIRect(30., 0., 64., 20.), halfRed);
    EXPECT_TRUE(Near(At(40, 10), RGB(127, 63, 191), 4));
    CZUVIGraphicsManagerGDI::EnableTransparency(previous);
    manager.EndDraw();
}

// A global opacity (a fading series) blends whatever is filled or stroked, with the switch off
// too; none set (-1) and 1 leave the paint opaque, and the brush keeps its own opacity.
TEST_F(GdiSceneTest, GlobalOpacityBlendsFillsLinesAndImages)
{
    ASSERT_FALSE(CZUVIGraphicsManagerGDI::IsTransparencyEnabled());
    const int stretchModeBefore = GetStretchBltMode(dib.Dc());
    CZUVIBrush red(kInkRed);
    manager.SetGlobalOpacity(.5);
    manager.FillRectangle(CZUVIRect(0., 0., 20., 20.), red);
    EXPECT_TRUE(Near(At(10, 10), RGB(255, 127, 127), 3)) << std::hex << At(10, 10);
    manager.FillEllipse(CZUVIEllipse(CZUVIPoint(32., 10.), 8., 8.), red);
    EXPECT_TRUE(Near(At(32, 10), RGB(255, 127, 127), 3)) << std::hex << At(32, 10);
    CZUVIPointsArray corners;
    corners.Add(CZUVIPoint(44., 0.));
    corners.Add(CZUVIPoint(64., 0.));
    corners.Add(CZUVIPoint(64., 20.));
    CZUVIPolygonGeometry triangle(corners);
    manager.FillGeometry(triangle, red);
    EXPECT_TRUE(Near(At(60, 4), RGB(255, 127, 127), 3)) << std::hex << At(60, 4);
    // A half-opaque brush at half the global opacity lets three quarters through.
    CZUVIBrush halfRed(kInkRed, .5);
    manager.FillRectangle(CZUVIRect(0., 24., 8., 32.), halfRed);
    EXPECT_TRUE(Near(At(4, 28), RGB(255, 191, 191), 4)) << std::hex << At(4, 28);
    EXPECT_DOUBLE_EQ(.5, halfRed.GetOpacity());
    CZUVIBrush paper{CZUVIColor(kSceneWhite)};
    for (const double width : {1., 4.})
    {
        SCOPED_TRACE(width);
        manager.DrawLine(CZUVIPoint(12., 28.), CZUVIPoint(40., 28.), red, width);
        EXPECT_TRUE(Near(At(26, 28), RGB(255, 127, 127), 4)) << std::hex << At(26, 28);
        manager.SetGlobalOpacity(-1.);
        manager.FillRectangle(CZUVIRect(10., 24., 42., 34.), paper);
        manager.SetGlobalOpacity(.5);
    }
    const HBITMAP bitmap = PremultipliedBitmap(8, RGB(255, 0, 0), 255);
    {
        CZUVIImage image(bitmap);
        manager.DrawImage(image, CZUVIPoint(48., 24.));
        EXPECT_TRUE(Near(At(52, 28), RGB(255, 127, 127), 4)) << std::hex << At(52, 28);
    }
    DeleteObject(bitmap);

    manager.SetGlobalOpacity(0.);
    manager.FillRectangle(CZUVIRect(0., 40., 20., 64.), red);
    EXPECT_EQ(At(10, 50), kSceneWhite) << "nothing at the start of a fade";
    CZUVIBrush blue(kInkBlue);
    for (const double none : {-1., 1.})
    {
        manager.SetGlobalOpacity(none);
        manager.FillRectangle(CZUVIRect(24., 40., 40., 64.), red);
        EXPECT_EQ(At(32, 50), RGB(255, 0, 0)) << none;
        manager.DrawLine(CZUVIPoint(44., 50.), CZUVIPoint(64., 50.), blue, 4.);
        EXPECT_EQ(At(54, 50), RGB(0, 0, 255)) << none;
    }
    EXPECT_EQ(GetStretchBltMode(dib.Dc()), stretchModeBefore);
    manager.EndDraw();
}

// Text (upright, turned, and placed under a world) and scatter crosses fade with the global
// opacity as fills do, once where the arms of a cross meet, and leave no GDI object and nothing
// selected behind. The text overflows its small box, so its whole reach must fade with it.
TEST_F(GdiSceneTest, GlobalOpacityFadesTextAndScatterCrosses)
{
    struct Fade
    {
        double opacity;
        int level;  // of the green channel of the red text, and of red and green of the blue crosses
    };
    const Fade fades[] = {{.5, 127}, {0., 255}, {-1., 0}, {1., 0}};
    const CZUVIRect box(18., 30., 22., 34.);
    const CRect textArea(0, 0, 40, 64);
    CZUVITextFormat format(L"Tahoma", 36.f);
    format.SetFontWeight(FW_BOLD);
    format.SetTextAlignment(2);
    format.SetTextVerticalAlignment(2);
    CZUVIBrush red(kInkRed);
    CZUVIBrush blue(kInkBlue);
    CZUVIBrush paper{CZUVIColor(kSceneWhite)};
    CZUVIPointsArray crosses;
    crosses.Add(CZUVIPoint(52., 16.));
    crosses.Add(CZUVIPoint(52., 48.));
    const auto upright = [&] { manager.DrawText(L"H", box, format, red); };
    const auto turned = [&]
    {
        CZUVITextFormat turnedFormat(format);
        turnedFormat.SetDrawingAngle(90.);
        manager.DrawText(L"H", box, turnedFormat, red);
    };
    const auto placed = [&]
    {
        manager.GetTransform();
        manager.SetRotateTransform(90., CZUVIPoint(20., 32.));
        manager.DrawText(L"H", box, format, red);
        manager.SetTransform();
    };
    const std::pair<const char*, std::function<void()>> texts[] = {
        {"upright", upright}, {"turned", turned}, {"placed", placed}};
    // Realised once first: the font, and the crosses' blending bitmap, which the brush keeps.
    manager.SetGlobalOpacity(.5);
    upright();
    manager.DrawScatter(crosses, blue, 8.);
    const DWORD objectsBefore = GdiObjectCount();
    const int stretchModeBefore = GetStretchBltMode(dib.Dc());
    for (const Fade& fade : fades)
        for (const auto& [name, drawText] : texts)
        {
            SCOPED_TRACE(testing::Message() << name << " at " << fade.opacity);
            manager.SetGlobalOpacity(-1.);
            manager.FillRectangle(CZUVIRect(0., 0., 64., 64.), paper);
            const DcState before(dib.Dc());
            manager.SetGlobalOpacity(fade.opacity);
            drawText();
            manager.DrawScatter(crosses, blue, 8.);
            EXPECT_EQ(DcState(dib.Dc()).ChangesSince(before), "");

            // The darkest ink is the glyph's core: red blended at the opacity, no darker.
            COLORREF ink = kSceneWhite;
            for (int y = textArea.top; y < textArea.bottom; ++y)
                for (int x = textArea.left; x < textArea.right; ++x)
                    if (GetGValue(At(x, y)) < GetGValue(ink))
                        ink = At(x, y);
            EXPECT_TRUE(Near(ink, RGB(255, fade.level, fade.level), 6)) << std::hex << ink;
            EXPECT_GT(CountNear(dib, RGB(255, fade.level, fade.level), textArea, 6), 100) << "the whole glyph";
            for (const int y : {16, 48})
                EXPECT_TRUE(Near(At(52, y), RGB(fade.level, fade.level, 255), 6)) << std::hex << At(52, y);
        }
    EXPECT_EQ(GdiObjectCount(), objectsBefore);
    EXPECT_EQ(GetStretchBltMode(dib.Dc()), stretchModeBefore);

    // A brush of opacity 0 strokes nothing, as it fills nothing, though a pen has no opacity.
    manager.SetGlobalOpacity(-1.);
    manager.FillRectangle(CZUVIRect(0., 0., 64., 64.), paper);
    CZUVIBrush clear(kInkBlue, 0.);
    manager.DrawLine(CZUVIPoint(0., 8.), CZUVIPoint(64., 8.), clear, 4.);
    manager.DrawScatter(crosses, clear, 8.);
    EXPECT_EQ(CountNear(dib, kSceneWhite, CRect(0, 0, kSize, kSize), 0), kSize * kSize);
    manager.EndDraw();
}

// A pen has one opaque colour: strokes of gradients and translucent paints fill their widened
// outline instead. The switch is process-wide: the case puts it back.
TEST_F(GdiSceneTest, GradientAndTranslucentStrokesFillTheirWidenedOutline)
{
    const BOOL previous = CZUVIGraphicsManagerGDI::IsTransparencyEnabled();
    CZUVIGraphicsManagerGDI::EnableTransparency(TRUE);
    // Left to right from red to blue over the outline's own box, both sides eight pixels wide.
    CZUVIBrush horizontal(kInkRed, kInkBlue, 2);
    manager.DrawRectangle(CZUVIRect(8., 8., 40., 40.), horizontal, 8.);
    EXPECT_GT(GetRValue(At(6, 24)), 180) << std::hex << At(6, 24);
    EXPECT_GT(GetBValue(At(41, 24)), 180) << std::hex << At(41, 24);
    EXPECT_TRUE(Near(At(24, 8), RGB(127, 0, 127), 40)) << "the middle of the top side: " << std::hex << At(24, 8);
    EXPECT_EQ(At(24, 24), kSceneWhite) << "inside stays unpainted";
    EXPECT_EQ(At(24, 1), kSceneWhite) << "outside too";

    // Half red blends over blue within the fill and over the paper outside it, without doubling
    // where the line's pieces meet.
    CZUVIBrush blue(kInkBlue);
    CZUVIBrush halfRed(kInkRed, .5);
    manager.FillRectangle(CZUVIRect(48., 8., 60., 60.), blue);
    manager.DrawLine(CZUVIPoint(44., 50.), CZUVIPoint(64., 50.), halfRed, 6.);
    EXPECT_TRUE(Near(At(54, 50), RGB(127, 0, 127), 4)) << std::hex << At(54, 50);
    EXPECT_TRUE(Near(At(46, 50), RGB(255, 127, 127), 4)) << std::hex << At(46, 50);
    EXPECT_EQ(At(54, 44), RGB(0, 0, 255)) << "beside the line";

    // Under a world the region is placed with the outline: three units wide at scale 2.
    manager.GetTransform();
    manager.SetScaleTransform(CZUVISize(2., 2.), CZUVIPoint(-1., -1.));
    manager.DrawLine(CZUVIPoint(2., 29.), CZUVIPoint(20., 29.), halfRed, 3.);
    manager.SetTransform();
    EXPECT_TRUE(Near(At(20, 58), RGB(255, 127, 127), 4)) << std::hex << At(20, 58);
    EXPECT_EQ(At(20, 63), kSceneWhite);

    CZUVIGraphicsManagerGDI::EnableTransparency(FALSE);
    manager.DrawLine(CZUVIPoint(0., 62.), CZUVIPoint(10., 62.), halfRed, 2.);
    EXPECT_EQ(At(5, 62), RGB(255, 0, 0)) << "opaque while the switch is off, as fills are";
    CZUVIGraphicsManagerGDI::EnableTransparency(previous);
    manager.EndDraw();
}

// SVG lays an ellipse's dashes from its right end round clockwise; with a dash of 10 and a gap of
// 30 on a circle of 22 the first dash runs down from there and a gap ends there from above.
TEST_F(GdiSceneTest, EllipseDashesRunClockwiseFromTheRightEnd)
{
    CZUVIStrokeStyle custom;
    CArray<float, float> lengths;
    lengths.Add(10.f / 6.f);
    lengths.Add(30.f / 6.f);
    custom.SetDashes(lengths);
    CZUVIBrush maroon(CZUVIColor(RGB(128, 0, 0)));
    manager.DrawEllipse(CZUVIEllipse(CZUVIPoint(32., 32.), 22., 22.), maroon, 6., &custom);
    EXPECT_EQ(At(53, 37), RGB(128, 0, 0)) << "the first dash, below the right end";
    EXPECT_EQ(At(53, 27), kSceneWhite) << "the last gap, above it";

    // A thin outline keeps its pattern too: one unit wide, dash 10 and gap 30 again.
    lengths[0] = 10.f;
    lengths[1] = 30.f;
    custom.SetDashes(lengths);
    CZUVIBrush paper(CZUVIColor(RGB(255, 255, 255)));
    manager.FillRectangle(CZUVIRect(0., 0., 64., 64.), paper);
    manager.DrawEllipse(CZUVIEllipse(CZUVIPoint(32., 32.), 22., 22.), maroon, 1., &custom);
    EXPECT_GT(CountNear(dib, RGB(128, 0, 0), CRect(52, 33, 56, 40), 60), 3) << "the first dash";
    EXPECT_EQ(CountNear(dib, RGB(128, 0, 0), CRect(52, 24, 56, 30), 60), 0) << "the last gap";
    manager.EndDraw();
}

TEST_F(GdiSceneTest, TextIsDrawnInsideItsRectangleAndMeasured)
{
    CZUVITextFormat format(L"Tahoma", 14.f);
    format.SetClipText(TRUE);
    CZUVIBrush black(CZUVIColor(0., 0., 0.));
    manager.DrawText(L"Wide text that goes on", CZUVIRect(4., 4., 40., 30.), format, black);
    EXPECT_GT(CountNear(dib, RGB(0, 0, 0), CRect(4, 4, 40, 30), 100), 10);
    EXPECT_EQ(CountNear(dib, kSceneWhite, CRect(40, 0, 64, 64), 0), 24 * 64) << "clipped at the right edge";

    const CZUVISize size = manager.GetTextSize(L"Wide", format);
    EXPECT_GT(size.cx, 10.);
    EXPECT_GT(size.cy, 8.);
    format.SetWordWrap(TRUE);
    EXPECT_EQ(manager.GetTextSize(L"Wide", format, 0.), CZUVISize());
    manager.EndDraw();
}

// Texts may be measured away from the DIB (a font selected into a DIB costs Wine a new glyph
// cache); the sizes must be the ones the DIB itself gives, and its font is left as it was.
TEST_F(GdiSceneTest, TextSizesAreTheOnesTheDrawingSurfaceMeasures)
{
    CZUVITextFormat format(L"Tahoma", 13.f);
    const auto font = HFONT(manager.CreateTextFormat(format));
    ASSERT_NE(font, nullptr);
    const HGDIOBJ fontBefore = GetCurrentObject(dib.Dc(), OBJ_FONT);
    const struct
    {
        const wchar_t* text;
        double wrapWidth;
    } cases[] = {{L"Wide", 0.},
                 {L"1E-09", 0.},
                 {L"WWW iii 0.000000001", 0.},
                 {L"Two\nlines, the second longer", 0.},
                 {L"Words that wrap in a narrow box", 40.}};
    for (const auto& c : cases)
    {
        format.SetWordWrap(c.wrapWidth > 0.);
        CRect expected(0, 0, int(c.wrapWidth), c.wrapWidth > 0. ? 32767 : 0);
        {
            CDC* dc = CDC::FromHandle(dib.Dc());
            CZUVIObjectSelector selector(*dc, font);
            DrawTextW(dib.Dc(), c.text, -1, &expected, DT_CALCRECT | DT_NOCLIP | (c.wrapWidth > 0. ? DT_WORDBREAK : 0));
        }
        const CZUVISize measured = manager.GetTextSize(c.text, format, c.wrapWidth);
        EXPECT_EQ(measured, CZUVISize(expected.Width(), expected.Height())) << CStringA(c.text).GetString();
    }
    EXPECT_EQ(GetCurrentObject(dib.Dc(), OBJ_FONT), fontBefore);
    manager.EndDraw();
}

TEST_F(GdiSceneTest, FormatWithoutSizeOrFamilyTakesTheLibraryFont)
{
    CZUVITextFormat format;
    const auto font = HFONT(manager.CreateTextFormat(format));
    ASSERT_NE(font, nullptr);
    LOGFONTW realised{};
    LOGFONTW library{};
    GetObjectW(font, sizeof(realised), &realised);
    GetObjectW(ZUVIGlobalData.regularFont.GetSafeHandle(), sizeof(library), &library);
    EXPECT_STREQ(realised.lfFaceName, library.lfFaceName);
    EXPECT_EQ(realised.lfHeight, library.lfHeight);
    manager.EndDraw();
}

TEST_F(GdiSceneTest, RotatedTextRunsUpward)
{
    CZUVITextFormat format(L"Tahoma", 14.f);
    format.SetDrawingAngle(90.);
    format.SetTextAlignment(2);
    format.SetTextVerticalAlignment(2);
    CZUVIBrush black(CZUVIColor(0., 0., 0.));
    manager.DrawText(L"Vertical", CZUVIRect(0., 0., 64., 64.), format, black);
    const CZUVISize size = manager.GetTextSize(L"Vertical", format);
    EXPECT_GT(size.cy, size.cx) << "measured rotated";
    // One rotated line, centred: ink in a narrow column about the middle, tall rather than wide.
    EXPECT_GT(CountNear(dib, RGB(0, 0, 0), CRect(22, 8, 42, 56), 100), 20);
    EXPECT_EQ(CountNear(dib, RGB(0, 0, 0), CRect(0, 0, 16, 64), 100), 0);
    EXPECT_EQ(CountNear(dib, RGB(0, 0, 0), CRect(48, 0, 64, 64), 100), 0);

    // Word wrap draws through the rectangle even with an angle.
    format.SetWordWrap(TRUE);
    EXPECT_GT(manager.GetTextSize(L"Vertical", format, 60.).cx, 0.);
    manager.EndDraw();
}

// A world's turn turns a line of text with it, about the place the world gives its box.
TEST_F(GdiSceneTest, TextTurnsWithTheWorld)
{
    CZUVITextFormat format(L"Tahoma", 14.f);
    format.SetTextAlignment(2);
    format.SetTextVerticalAlignment(2);
    CZUVIBrush black(CZUVIColor(0., 0., 0.));
    manager.GetTransform();
    manager.SetRotateTransform(90., CZUVIPoint(32., 32.));
    manager.DrawText(L"Vertical", CZUVIRect(0., 0., 64., 64.), format, black);
    manager.SetTransform();
    EXPECT_GT(CountNear(dib, RGB(0, 0, 0), CRect(22, 8, 42, 56), 100), 20);
    EXPECT_EQ(CountNear(dib, RGB(0, 0, 0), CRect(0, 0, 16, 64), 100), 0);
    EXPECT_EQ(CountNear(dib, RGB(0, 0, 0), CRect(48, 0, 64, 64), 100), 0);
    manager.EndDraw();
}

TEST_F(GdiSceneTest, ImagesBlendTheirAlpha)
{
    const HBITMAP bitmap = PremultipliedBitmap(8, RGB(255, 0, 0), 128);
    {
        CZUVIImage image(bitmap);
        EXPECT_EQ(image.GetSize(&manager), CZUVISize(8., 8.));
        manager.DrawImage(image, CZUVIPoint(10., 10.));
        EXPECT_TRUE(Near(At(12, 12), RGB(255, 127, 127), 3));
        EXPECT_EQ(At(18, 12), kSceneWhite) << "drawn at its own size";

        manager.DrawImage(image, CZUVIPoint(30., 30.), CZUVISize(16., 16.), .5);
        EXPECT_TRUE(Near(At(44, 44), RGB(255, 191, 191), 4)) << "stretched, at half opacity";
    }
    DeleteObject(bitmap);
    manager.EndDraw();
}

TEST_F(GdiSceneTest, ClippingNarrowsAndReleaseRestores)
{
    CZUVIBrush red(kInkRed);
    manager.SetClipRect(CZUVIRect(0., 0., 32., 64.));
    manager.SetClipEllipse(CZUVIEllipse(CZUVIPoint(32., 32.), 20., 20.));
    manager.FillRectangle(CZUVIRect(0., 0., 64., 64.), red);
    EXPECT_EQ(At(20, 32), RGB(255, 0, 0));
    EXPECT_EQ(At(40, 32), kSceneWhite) << "outside the rectangle";
    EXPECT_EQ(At(2, 2), kSceneWhite) << "outside the ellipse";

    // Each release puts back the clip its area changed: first the rectangle's, then none.
    manager.ReleaseClipArea();
    CZUVIBrush blue(kInkBlue);
    manager.FillRectangle(CZUVIRect(0., 0., 64., 4.), blue);
    EXPECT_EQ(At(2, 1), RGB(0, 0, 255));
    EXPECT_EQ(At(60, 1), kSceneWhite) << "outside the rectangle";
    manager.ReleaseClipArea();
    manager.FillRectangle(CZUVIRect(0., 0., 64., 4.), blue);
    EXPECT_EQ(At(60, 1), RGB(0, 0, 255));
    // A clip left set is removed by EndDraw: the state check of the fixture sees it.
    manager.SetClipRect(CZUVIRect(0., 0., 8., 8.));
    manager.EndDraw();
}

// A paint buffer over part of a window draws in the window's units through a moved origin, while
// the system takes clip regions in the buffer's own pixels: clips land where the drawing does.
TEST_F(GdiSceneTest, ClipsLandWithTheDrawingOnADcWhoseOriginMoved)
{
    CZUVIWindowOrgSelector origin(*CDC::FromHandle(dib.Dc()), CPoint(16, 8));
    CZUVIBrush red(kInkRed);
    manager.SetClipRect(CZUVIRect(16., 8., 32., 40.));
    manager.FillRectangle(CZUVIRect(0., 0., 80., 72.), red);
    manager.ReleaseClipArea();
    EXPECT_EQ(At(4, 4), RGB(255, 0, 0)) << "inside the clip";
    EXPECT_EQ(At(15, 31), RGB(255, 0, 0));
    EXPECT_EQ(At(16, 4), kSceneWhite) << "right of the clip";
    EXPECT_EQ(At(4, 32), kSceneWhite) << "below the clip";

    // A gradient fills an ellipse through a clip of the ellipse's region.
    CZUVIBrush blue(kInkBlue, kInkBlue, 2);
    manager.FillEllipse(CZUVIEllipse(CZUVIPoint(64., 40.), 8., 8.), blue);
    EXPECT_TRUE(Near(At(48, 32), RGB(0, 0, 255), 12)) << "the ellipse's centre";
    EXPECT_EQ(At(41, 25), kSceneWhite) << "its box's corner";
    manager.EndDraw();
}

// The manager's own world transforms: fills, outlines and clips land where the world puts them,
// a stroke widens with the scale, a turn goes counter-clockwise as on GDI+, and saved worlds come
// back in nested order.
TEST_F(GdiSceneTest, WorldTransformsPlaceFillsOutlinesAndClips)
{
    CZUVIBrush red(kInkRed);
    CZUVIBrush blue(kInkBlue);
    CZUVIBrush green(kInkGreen);
    manager.GetTransform();
    manager.SetTranslateTransform(CZUVISize(10., 10.));
    manager.SetScaleTransform(CZUVISize(2., 2.), CZUVIPoint(-1., -1.));

    manager.FillRectangle(CZUVIRect(0., 0., 5., 5.), red);
    EXPECT_EQ(At(10, 10), RGB(255, 0, 0));
    EXPECT_EQ(At(19, 19), RGB(255, 0, 0));
    EXPECT_EQ(At(9, 15), kSceneWhite);
    EXPECT_EQ(At(20, 15), kSceneWhite);

    // The clip (device 30..40 across) is placed as the fill is (device 20..50).
    CZUVIRectangleGeometry clip(CZUVIRect(10., 0., 15., 5.));
    manager.SetClipArea(clip);
    manager.FillRectangle(CZUVIRect(5., 0., 20., 5.), blue);
    manager.ReleaseClipArea();
    EXPECT_EQ(At(25, 15), kSceneWhite);
    EXPECT_EQ(At(35, 15), RGB(0, 0, 255));
    EXPECT_EQ(At(45, 15), kSceneWhite);

    // Two units wide at scale 2: four pixels about device row 40.
    manager.DrawLine(CZUVIPoint(0., 15.), CZUVIPoint(20., 15.), green, 2.);
    EXPECT_TRUE(Near(At(30, 38), RGB(0, 128, 0)));
    EXPECT_TRUE(Near(At(30, 41), RGB(0, 128, 0)));
    EXPECT_EQ(At(30, 44), kSceneWhite);

    ASSERT_TRUE(manager.SetTransform());
    EXPECT_FALSE(manager.SetTransform()) << "nothing more was saved";
    manager.FillRectangle(CZUVIRect(0., 56., 4., 60.), red);
    EXPECT_EQ(At(2, 58), RGB(255, 0, 0)) << "back at the identity";

    // A quarter turn about (50, 50) takes what lies right of the centre above it.
    manager.SetRotateTransform(90., CZUVIPoint(50., 50.));
    manager.FillEllipse(CZUVIEllipse(CZUVIPoint(56., 50.), 3., 3.), blue);
    manager.ResetTransform();
    EXPECT_EQ(At(50, 44), RGB(0, 0, 255));
    EXPECT_EQ(At(56, 50), kSceneWhite);
    manager.EndDraw();
}

TEST_F(GdiSceneTest, OffScreenManagerDrawsIntoAnImage)
{
    CZUVIImage target;
    EXPECT_EQ(manager.CreateOffScreenManager(CZUVIRect(10., 10., 10., 30.), &target), nullptr) << "empty";
    CZUVIGraphicsManagerGDI unbound;
    EXPECT_EQ(unbound.CreateOffScreenManager(CZUVIRect(0., 0., 8., 8.), &target), nullptr);

    CZUVIBrush blue(kInkBlue);
    manager.FillRectangle(CZUVIRect(0., 0., 32., 32.), blue);
    CZUVIBrush red(kInkRed);
    {
        std::unique_ptr<CZUVIGraphicsManager> offScreen(
            manager.CreateOffScreenManager(CZUVIRect(10., 10., 30., 30.), &target));
        ASSERT_NE(offScreen, nullptr);
        EXPECT_FALSE(offScreen->BeginDraw()) << "already drawing";
        offScreen->FillRectangle(CZUVIRect(0., 0., 10., 10.), red);
        EXPECT_EQ(red.GetGraphicsManager(), &manager) << "resources belong to the parent";
        offScreen->EndDraw();
    }
    EXPECT_NE(red.GetHandle(), nullptr) << "still realised after the off-screen manager went";
    EXPECT_EQ(target.GetSize(), CZUVISize(20., 20.));
    manager.DrawImage(target, CZUVIPoint(40., 40.));
    EXPECT_EQ(At(42, 42), RGB(255, 0, 0)) << "drawn off-screen";
    EXPECT_EQ(At(55, 55), RGB(0, 0, 255)) << "the parent's pixels it started from";
    EXPECT_EQ(At(62, 62), kSceneWhite);
    manager.EndDraw();
}

TEST_F(GdiSceneTest, ClearFillsTheBoundAreaOrAnOffScreenSurface)
{
    manager.Clear(CZUVIColor(0., 0., 1.));
    EXPECT_EQ(At(0, 0), RGB(0, 0, 255));
    EXPECT_EQ(At(63, 63), RGB(0, 0, 255));

    CZUVIImage target;
    {
        std::unique_ptr<CZUVIGraphicsManager> offScreen(
            manager.CreateOffScreenManager(CZUVIRect(10., 10., 30., 30.), &target));
        ASSERT_NE(offScreen, nullptr);
        offScreen->Clear(CZUVIColor(0., 1., 0.));
        offScreen->EndDraw();
    }
    manager.DrawImage(target, CZUVIPoint(40., 40.));
    EXPECT_EQ(At(40, 40), RGB(0, 255, 0));
    EXPECT_EQ(At(59, 59), RGB(0, 255, 0)) << "the whole surface";
    EXPECT_EQ(At(60, 60), RGB(0, 0, 255));
    manager.EndDraw();
}

TEST_F(GdiSceneTest, PiesAndDoughnuts)
{
    CZUVIBrush red(kInkRed);
    CZUVIBrush noLine;
    const CZUVIEllipse circle(CZUVIPoint(20., 20.), 16., 16.);
    manager.DrawPie(circle, 0., 90., red, noLine);
    EXPECT_EQ(At(26, 14), RGB(255, 0, 0)) << "upper right quarter";
    EXPECT_EQ(At(14, 26), kSceneWhite);
    EXPECT_EQ(At(14, 14), kSceneWhite);

    CZUVIBrush blue(kInkBlue);
    manager.DrawPie(circle, 0., .05, blue, blue);
    EXPECT_EQ(CountNear(dib, RGB(0, 0, 255), CRect(0, 0, 64, 64), 0), 0) << "a sweep under 0.1 degree";

    // Start after finish by a whole turn: a full ring, with its hole.
    manager.DrawDoughnut(CZUVIEllipse(CZUVIPoint(44., 44.), 16., 16.), .5, 90., -270., blue, noLine);
    EXPECT_EQ(At(44, 44), kSceneWhite) << "the hole";
    EXPECT_EQ(At(44, 32), RGB(0, 0, 255));
    EXPECT_EQ(At(56, 44), RGB(0, 0, 255));
    manager.EndDraw();
}

TEST_F(GdiSceneTest, ThreeDimensionalPies)
{
    CZUVIBrush red(kInkRed);
    CZUVIBrush blue(kInkBlue);
    CZUVIBrush noLine;
    // The front sector of a flat ellipse: its top face, and its wall below.
    const CZUVIEllipse ellipse(CZUVIPoint(32., 20.), 24., 12.);
    manager.Draw3DPie(ellipse, 10., 200., 340., red, blue, noLine);
    EXPECT_EQ(At(32, 26), RGB(255, 0, 0)) << "top face";
    EXPECT_EQ(At(32, 37), RGB(0, 0, 255)) << "front wall";
    EXPECT_EQ(At(32, 12), kSceneWhite) << "behind the centre";
    EXPECT_EQ(At(32, 46), kSceneWhite) << "below the wall";

    // A height of 1.5 is drawn flat: no wall.
    CZUVIBrush green(kInkGreen);
    manager.Draw3DPie(CZUVIEllipse(CZUVIPoint(32., 50.), 12., 6.), 1.5, 200., 340., green, blue, noLine);
    EXPECT_EQ(CountNear(dib, RGB(0, 0, 255), CRect(0, 50, 64, 64), 0), 0);
    EXPECT_EQ(At(32, 53), RGB(0, 128, 0));

    // A whole ring with a hole: the top, the hole's far wall seen through it, and the front wall.
    CZUVIBrush paper(CZUVIColor(1., 1., 1.));
    manager.FillRectangle(CZUVIRect(0., 0., 64., 64.), paper);
    manager.Draw3DDoughnut(CZUVIEllipse(CZUVIPoint(32., 28.), 28., 14.), .5, 8., 0., 360., red, blue, noLine);
    EXPECT_EQ(At(32, 18), RGB(255, 0, 0)) << "top of the ring";
    EXPECT_EQ(At(32, 24), RGB(0, 0, 255)) << "the hole's far wall";
    EXPECT_EQ(At(32, 46), RGB(0, 0, 255)) << "front wall";
    EXPECT_EQ(At(32, 56), kSceneWhite);
    manager.EndDraw();
}

TEST_F(GdiSceneTest, TorusRingsAndSectors)
{
    CZUVIBrush red(kInkRed, kInkRed, 0);
    CZUVIBrush blue(kInkBlue);
    CZUVIBrush noLine;
    // A whole ring: the tube, not the middle.
    manager.DrawTorus(CZUVIEllipse(CZUVIPoint(32., 20.), 28., 16.), 8., 0., 360., red, blue, noLine);
    EXPECT_EQ(At(32, 20), kSceneWhite) << "the hole";
    EXPECT_NE(At(9, 20), kSceneWhite) << "the tube's left side";
    EXPECT_NE(At(55, 20), kSceneWhite) << "the tube's right side";

    // A thickness of 2 is a doughnut with a hole of half the size.
    manager.DrawTorus(CZUVIEllipse(CZUVIPoint(32., 50.), 12., 12.), 2., 0., 360., red, blue, noLine);
    EXPECT_EQ(At(32, 50), kSceneWhite);
    EXPECT_NE(At(32, 41), kSceneWhite);

    // A sector with its end caps stays on its side of the figure.
    TestDib sector(64, 64);
    sector.Fill(kScenePaper);
    CZUVIGraphicsManagerGDI other(CDC::FromHandle(sector.Dc()), FALSE);
    CZUVIBrush green(kInkGreen);
    CZUVIBrush face(kInkBlue);
    other.DrawTorus(CZUVIEllipse(CZUVIPoint(32., 32.), 28., 16.), 8., 200., 340., green, face, noLine);
    other.EndDraw();
    EXPECT_GT(CountNear(sector, kSceneWhite, CRect(0, 0, 64, 24), 0), 64 * 24 - 8) << "nothing behind";
    EXPECT_LT(CountNear(sector, kSceneWhite, CRect(16, 36, 48, 64), 0), 32 * 28) << "the front tube";
    manager.EndDraw();
}

TEST_F(GdiSceneTest, PolygonsBevelsArrowsAndGlyphs)
{
    CZUVIBrush red(kInkRed);
    CZUVIPointsArray two;
    two.Add(CZUVIPoint(0., 0.));
    two.Add(CZUVIPoint(60., 60.));
    manager.DrawFillPolygon(two, red, red);
    EXPECT_EQ(CountNear(dib, kSceneWhite, CRect(0, 0, 64, 64), 0), 64 * 64) << "two points draw nothing";

    // 40 x 20: trunc(20 / 15) steps, raised to 3; a light top edge, a dark bottom one.
    CZUVIBrush grey(CZUVIColor(.5, .5, .5), 16);
    manager.FillRectangle(CZUVIRect(2., 2., 42., 22.), grey);
    const int topLight = GetRValue(At(20, 5));
    const int bottomDark = GetRValue(At(20, 18));
    EXPECT_GT(topLight, bottomDark + 40);
    EXPECT_EQ(At(20, 3), At(20, 4)) << "the top frames in one colour";
    EXPECT_EQ(At(20, 2), kSceneWhite) << "the frames start one pixel inside the rectangle";
    EXPECT_EQ(At(1, 1), kSceneWhite);

    CZUVIBrush blue(kInkBlue);
    manager.DrawArrowHead(CZUVIPoint(0., 40.), CZUVIPoint(4., 40.), 4., blue, blue);
    EXPECT_EQ(At(20, 40), RGB(0, 0, 255)) << "between the apex and the base";
    EXPECT_EQ(At(2, 40), kSceneWhite) << "behind the apex";

    const CZUVIColor black(0., 0., 0.);
    CZUVIBrush noFill;
    manager.DrawCheckBox(CZUVIRect(44., 30., 64., 50.), 1, black, noFill);
    manager.DrawCheckBox(CZUVIRect(44., 2., 64., 22.), 2, black, noFill);
    EXPECT_GT(CountNear(dib, RGB(0, 0, 0), CRect(48, 34, 60, 46), 60), 5) << "a check mark";
    EXPECT_EQ(CountNear(dib, RGB(0, 0, 0), CRect(48, 6, 60, 18), 60), 0) << "state 2 draws no mark";
    EXPECT_EQ(At(44, 40), RGB(0, 0, 0)) << "the square";

    manager.DrawRadioButton(CZUVIRect(30., 44., 50., 64.), TRUE, black, noFill);
    EXPECT_EQ(At(40, 54), RGB(0, 0, 0)) << "the dot";
    manager.EndDraw();
}

TEST_F(GdiSceneTest, PyramidAndConeSlices)
{
    CZUVIBrush red(kInkRed);
    CZUVIBrush noLine;
    // The apex slice of a flat pyramid over the left half, its lower slice over the right half.
    manager.DrawPyramid(CZUVIRect(0., 0., 30., 60.), red, noLine, 0., 30.);
    EXPECT_EQ(At(15, 25), RGB(255, 0, 0));
    EXPECT_EQ(At(15, 40), kSceneWhite) << "below the slice";
    EXPECT_EQ(At(3, 25), kSceneWhite) << "beside the apex";
    CZUVIBrush blue(kInkBlue);
    manager.DrawPyramid(CZUVIRect(34., 0., 64., 60.), blue, noLine, 30., 60.);
    EXPECT_EQ(At(49, 20), kSceneWhite) << "above the slice";
    EXPECT_EQ(At(36, 58), RGB(0, 0, 255)) << "the wide base";

    // A depth of 4 is drawn flat: the same pixels as no depth.
    TestDib flat(64, 64);
    flat.Fill(kScenePaper);
    {
        CZUVIGraphicsManagerGDI other(CDC::FromHandle(flat.Dc()), FALSE);
        CZUVIBrush none;
        CZUVIBrush green(kInkGreen);
        other.Draw3DPyramid(CZUVIRect(0., 0., 64., 64.), 4., green, none, none, 0., 0., 64., FALSE, none);
        TestDib noDepth(64, 64);
        noDepth.Fill(kScenePaper);
        CZUVIGraphicsManagerGDI withoutDepth(CDC::FromHandle(noDepth.Dc()), FALSE);
        // A brush of its own: one realised by the other manager draws nothing here.
        CZUVIBrush sameGreen(kInkGreen);
        withoutDepth.DrawPyramid(CZUVIRect(0., 0., 64., 64.), sameGreen, none, 0., 64.);
        withoutDepth.EndDraw();
        other.EndDraw();
        int differing = 0;
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x)
                differing += flat.Pixel(x, y) != noDepth.Pixel(x, y);
        EXPECT_EQ(differing, 0);
        EXPECT_EQ(ColorAt(flat, 32, 60), RGB(0, 128, 0));
    }

    // A cone slice with depth: body and a top ellipse in the top brush.
    CZUVIBrush green(kInkGreen);
    CZUVIBrush none;
    manager.Draw3DPyramid(CZUVIRect(0., 0., 64., 64.), 20., red, none, none, 0., 20., 50., TRUE, green);
    EXPECT_EQ(At(32, 40), RGB(255, 0, 0)) << "the body";
    EXPECT_TRUE(Near(At(32, 14), RGB(0, 128, 0), 30)) << "the top ellipse";
    manager.EndDraw();
}

TEST_F(GdiSceneTest, FunnelSlices)
{
    CZUVIBrush red(kInkRed);
    CZUVIBrush noLine;
    // A 64-wide funnel with a neck 20 high and 16 wide: the top slice is wide, the neck narrow.
    manager.DrawFunnel(CZUVIRect(0., 0., 64., 64.), 20., 16., red, noLine, 0., 20.);
    EXPECT_EQ(At(3, 2), RGB(255, 0, 0)) << "the wide top";
    EXPECT_EQ(At(32, 30), kSceneWhite) << "below the slice";
    CZUVIBrush blue(kInkBlue);
    manager.DrawFunnel(CZUVIRect(0., 0., 64., 64.), 20., 16., blue, noLine, 50., 64.);
    EXPECT_EQ(At(32, 56), RGB(0, 0, 255)) << "the neck";
    EXPECT_EQ(At(20, 56), kSceneWhite) << "beside the neck";

    CZUVIBrush green(kInkGreen);
    manager.Draw3DFunnel(CZUVIRect(0., 0., 64., 64.), 20., 20., 16., green, noLine, 20., 40., TRUE, blue);
    EXPECT_EQ(At(32, 36), RGB(0, 128, 0)) << "the slice's body";
    EXPECT_EQ(At(32, 27), RGB(0, 0, 255)) << "its top rim in the top brush";
    manager.EndDraw();
}

TEST_F(GdiSceneTest, NothingIsDrawnOutsideAPass)
{
    EXPECT_FALSE(manager.BeginDraw()) << "no nested passes";
    manager.EndDraw();
    CZUVIBrush red(kInkRed);
    manager.FillRectangle(CZUVIRect(0., 0., 64., 64.), red);
    CZUVIBrush empty;
    ASSERT_TRUE(manager.BeginDraw());
    manager.FillRectangle(CZUVIRect(0., 0., 64., 64.), empty);
    CZUVIBrush invisible(kInkRed, 0.);
    manager.FillRectangle(CZUVIRect(0., 0., 64., 64.), invisible);
    manager.EndDraw();
    EXPECT_EQ(CountNear(dib, kSceneWhite, CRect(0, 0, 64, 64), 0), 64 * 64);
}

// The GDI objects a scene realises, changes and releases are all given back.
TEST_F(GdiSceneTest, ResourcesLeakNoGdiObjects)
{
    const auto scene = [this](int round)
    {
        CZUVIBrush brush(kInkRed);
        CZUVIBrush translucent(kInkRed, kInkBlue, 1, .5);
        CZUVIStrokeStyle dotted;
        dotted.SetDashStyle(2);
        CZUVITextFormat format(L"Tahoma", 12.f);
        CZUVIEllipseGeometry ellipse(CZUVIEllipse(CZUVIPoint(30., 30.), 10., 8.));
        const HBITMAP bitmap = PremultipliedBitmap(4, RGB(0, 0, 255), 255);
        CZUVIImage image(bitmap);
        CZUVIImage tinted(bitmap);
        tinted.SetTintColor(kInkGreen);
        tinted.MakeDarker(.2);
        tinted.SetSize(CZUVISize(6., 9.));
        CZUVIComplexGeometry path(CZUVIPoint(2., 2.), 0);
        path.AddArc(CZUVIPoint(20., 2.), 9., 9., TRUE, FALSE, 0.);
        path.AddBezier(CZUVIPoint(25., 10.), CZUVIPoint(30., 20.), CZUVIPoint(40., 2.));
        CZUVIPointsArray through;
        for (const CZUVIPoint& point : {CZUVIPoint(2., 30.), CZUVIPoint(20., 10.), CZUVIPoint(40., 30.)})
            through.Add(point);
        CZUVISplineGeometry spline;
        spline.SetPoints(through);
        for (int i = 0; i < 3; ++i)
        {
            manager.DrawLine(CZUVIPoint(0., 5.), CZUVIPoint(60., 5.), brush, 1. + i, &dotted);
            manager.FillRectangle(CZUVIRect(0., 10., 20., 20.), brush);
            manager.FillGeometry(ellipse, brush);
            manager.DrawGeometry(ellipse, brush, 3.);
            manager.DrawText(L"abc", CZUVIRect(0., 40., 60., 60.), format, brush);
            manager.DrawImage(image, CZUVIPoint(50., 50.));
            manager.DrawImage(tinted, CZUVIPoint(40., 50.));
            path.SetClosed(i % 2);
            manager.DrawGeometry(path, brush, 1. + i);
            manager.DrawGeometry(spline, brush, 2.);
            const BOOL previous = CZUVIGraphicsManagerGDI::IsTransparencyEnabled();
            CZUVIGraphicsManagerGDI::EnableTransparency(TRUE);
            manager.FillRectangle(CZUVIRect(0., 20., 20., 30.), translucent);
            translucent.SetColors(kInkBlue, kInkRed, 7 + i, .5);
            CZUVIGraphicsManagerGDI::EnableTransparency(previous);
            CZUVIImage copy;
            manager.CopyImage(image, copy, CZUVIRect(0., 0., 2., 2.));
            CZUVIComplexGeometry combined;
            manager.CombineGeometry(combined, ellipse, ellipse, RGN_OR);
            manager.DrawArcEx(ellipse.GetEllipse(), 0., 90., TRUE, brush, 2.);
            manager.FillRoundedRectangle(CZUVIRoundedRect(CZUVIRect(0., 0., 9., 9.), 2., 2.), brush);
            brush.SetColor(i % 2 == 0 ? kInkBlue : kInkRed);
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

TEST_F(GdiSceneTest, PenOfWidthZeroIsNotTakenForABrush)
{
    CZUVIBrush red(kInkRed);
    manager.DrawLine(CZUVIPoint(0., 2.), CZUVIPoint(64., 2.), red, .4);
    EXPECT_EQ(At(30, 2), RGB(255, 0, 0)) << "a pen of width 0 draws one pixel";
    const LPVOID pen = red.GetHandle();
    manager.DrawLine(CZUVIPoint(0., 4.), CZUVIPoint(64., 4.), red, .2);
    EXPECT_EQ(red.GetHandle(), pen) << "the same rounded width reuses the pen";

    manager.FillRectangle(CZUVIRect(10., 10., 30., 30.), red);
    EXPECT_EQ(At(20, 20), RGB(255, 0, 0));
    EXPECT_EQ(GetObjectType(HGDIOBJ(red.GetHandle())), DWORD(OBJ_BRUSH));

    CZUVIStrokeStyle dashed;
    dashed.SetDashStyle(1);
    manager.DrawLine(CZUVIPoint(0., 40.), CZUVIPoint(64., 40.), red, 2., &dashed);
    const LPVOID dashedPen = red.GetHandle();
    EXPECT_NE(GetObjectType(HGDIOBJ(dashedPen)), DWORD(OBJ_BRUSH));
    EXPECT_EQ(red.GetPenWidth(), 2);
    manager.DrawLine(CZUVIPoint(0., 44.), CZUVIPoint(64., 44.), red, 2.2, &dashed);
    EXPECT_EQ(red.GetHandle(), dashedPen) << "a thick dashed pen is reused too";
    manager.FillRectangle(CZUVIRect(40., 10., 60., 30.), red);
    EXPECT_EQ(At(50, 20), RGB(255, 0, 0));
    manager.EndDraw();
}

TEST(GraphicsManagerResources, ManagerDestroyedFirstLeavesItsResourcesUnrealised)
{
    TestDib dib(16, 16);
    CZUVIBrush brush(kInkRed);
    CZUVIBrush invalidated(kInkBlue);
    CZUVIBrush untracked(kInkGreen);
    untracked.SetUntracked();
    CZUVITextFormat format(L"Tahoma", 10.f);
    CZUVIRectangleGeometry rectangle(CZUVIRect(0., 0., 8., 8.));
    const HBITMAP bitmap = PremultipliedBitmap(4, RGB(0, 0, 255), 255);
    CZUVIImage image(bitmap);
    const HDC dc = dib.Dc();
    {
        // The first image a process draws makes lasting caches: not this manager's objects.
        CZUVIGraphicsManagerGDI warmUp(CDC::FromHandle(dc), FALSE);
        const HBITMAP other = PremultipliedBitmap(4, RGB(255, 0, 0), 255);
        {
            CZUVIImage picture(other);
            warmUp.DrawImage(picture, CZUVIPoint());
        }
        DeleteObject(other);
    }
    const DWORD before = GdiObjectCount();
    {
        CZUVIGraphicsManagerGDI manager(CDC::FromHandle(dc), FALSE);
        manager.FillRectangle(CZUVIRect(0., 0., 4., 4.), brush);
        manager.FillRectangle(CZUVIRect(0., 0., 4., 4.), invalidated);
        manager.FillRectangle(CZUVIRect(0., 0., 4., 4.), untracked);
        manager.DrawText(L"a", CZUVIRect(0., 0., 16., 16.), format, brush);
        manager.FillGeometry(rectangle, brush);
        manager.DrawImage(image, CZUVIPoint());
        for (const CZUVIGraphicsResource* resource :
             std::initializer_list<const CZUVIGraphicsResource*>{&brush, &untracked, &format, &rectangle, &image})
            ASSERT_NE(resource->GetHandle(), nullptr);
        // Released but still naming the manager that will realise it again.
        invalidated.SetColor(kInkRed);
        EXPECT_EQ(invalidated.GetGraphicsManager(), &manager);

        manager.ReleaseAllResources();
        EXPECT_TRUE(brush.IsNull());
        EXPECT_FALSE(untracked.IsNull()) << "untracked resources stay realised";
        manager.FillRectangle(CZUVIRect(0., 0., 4., 4.), brush);
        manager.DrawText(L"a", CZUVIRect(0., 0., 16., 16.), format, brush);
    }
    for (const CZUVIGraphicsResource* resource : std::initializer_list<const CZUVIGraphicsResource*>{
             &brush, &invalidated, &untracked, &format, &rectangle, &image})
    {
        EXPECT_EQ(resource->GetHandle(), nullptr);
        EXPECT_EQ(resource->GetGraphicsManager(), nullptr);
    }
    EXPECT_EQ(GdiObjectCount(), before);

    // Changed, released and drawn again by another manager: nothing refers to the old one.
    brush.SetColor(kInkBlue);
    invalidated.Destroy(TRUE);
    CZUVIGraphicsManagerGDI next(CDC::FromHandle(dc), FALSE);
    next.FillRectangle(CZUVIRect(0., 0., 16., 16.), brush);
    EXPECT_EQ(ColorAt(dib, 8, 8), RGB(0, 0, 255));
    EXPECT_EQ(brush.GetGraphicsManager(), &next);
    DeleteObject(bitmap);
}

// A brush realised by another GDI manager that still lives is taken over: fills and lines are drawn
// in its colour, with a pen of this manager's own, and the first manager takes it back to draw.
TEST(GraphicsManagerResources, ABrushOfAnotherLiveManagerIsTakenOver)
{
    TestDib first(8, 8);
    TestDib second(8, 8);
    first.Fill(kScenePaper);
    second.Fill(kScenePaper);
    CZUVIBrush brush(kInkRed);
    CZUVIGraphicsManagerGDI owner(CDC::FromHandle(first.Dc()), FALSE);
    CZUVIGraphicsManagerGDI other(CDC::FromHandle(second.Dc()), FALSE);
    owner.FillRectangle(CZUVIRect(0., 0., 8., 4.), brush);
    other.FillRectangle(CZUVIRect(0., 4., 8., 8.), brush);
    other.DrawLine(CZUVIPoint(0., 1.), CZUVIPoint(8., 1.), brush, 3.);
    owner.FillRectangle(CZUVIRect(0., 4., 8., 8.), brush);
    EXPECT_EQ(ColorAt(first, 4, 2), RGB(255, 0, 0));
    EXPECT_EQ(ColorAt(second, 4, 6), RGB(255, 0, 0));
    EXPECT_EQ(ColorAt(second, 4, 1), RGB(255, 0, 0)) << "a line with the taken brush";
    EXPECT_EQ(ColorAt(first, 4, 6), RGB(255, 0, 0)) << "taken back by the first manager";
    EXPECT_EQ(brush.GetGraphicsManager(), &owner);
}
