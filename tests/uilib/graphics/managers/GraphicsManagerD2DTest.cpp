// The Direct2D graphics manager: the factory's choices by what the probe finds, small scenes drawn
// into 32-bit DIBs (sampled pixels with tolerances), clipping, layers and transforms, and
// resources realised, changed and released without leaking GDI or COM objects. Where Direct2D
// cannot render at all the drawing tests are skipped; where it lacks a feature the library relies
// on (layers that clip, geometry combination, stroke styles) only that check is skipped.
#include "tests/uilib/drawing/DcStateCheck.h"
#include "tests/uilib/drawing/TestDib.h"
#include "tests/uilib/graphics/PremultipliedBitmap.h"
#include "uilib/graphics/resources/ZUVIComplexGeometry.h"
#include "uilib/graphics/geometry/ZUVIGeometry.h"
#include "uilib/graphics/geometry/ZUVIGeometryGroup.h"
#include "uilib/graphics/managers/ZUVIGraphicsManagerD2D.h"
#include "uilib/graphics/managers/ZUVIGraphicsManagerGdiPlus.h"
#include "uilib/graphics/managers/ZUVIGraphicsManagerGDI.h"
#include "uilib/graphics/resources/ZUVIPolygonGeometry.h"
#include "uilib/graphics/resources/ZUVIStrokeStyle.h"
#include "uilib/graphics/resources/ZUVITextFormat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <utility>

namespace
{
// This is a DIB pixel with red in bits 16 to 23, while the COLORREF below keeps red in the low
// byte. White has the same value in both orders; another colour would need converting before the
// two could be compared.
constexpr DWORD kD2DPaper = 0x00FFFFFF;
constexpr COLORREF kD2DWhite = RGB(255, 255, 255);
const CZUVIColor kD2DRed(1., 0., 0., 1.);
const CZUVIColor kD2DBlue(0., 0., 1., 1.);
const CZUVIColor kD2DWhiteInk(1., 1., 1., 1.);

// Swaps the channel order on the way out: the pixel 0x00FF0000 comes back as RGB(255, 0, 0), which
// is 0x000000FF. The top byte of the pixel is dropped, so alpha does not take part in colour
// comparisons.
COLORREF D2DColorAt(const TestDib& dib, int x, int y)
{
    const DWORD p = dib.Pixel(x, y);
    return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
}

// The channels are judged separately and the tolerance is inclusive: with the default 8, a channel
// of 120 matches 128 and 119 does not. One channel out of range is enough to fail, however close
// the other two are.
bool D2DNear(COLORREF actual, COLORREF expected, int tolerance = 8)
{
    return std::abs(GetRValue(actual) - GetRValue(expected)) <= tolerance &&
           std::abs(GetGValue(actual) - GetGValue(expected)) <= tolerance &&
           std::abs(GetBValue(actual) - GetBValue(expected)) <= tolerance;
}

// The right and bottom edges of the area are excluded, as usual for a CRect, so CRect(5, 20, 50,
// 21) is one row of 45 pixels. The area is not cut to the bitmap here; callers keep it within the
// surface.
int D2DCountNear(const TestDib& dib, COLORREF color, const CRect& area, int tolerance = 8)
{
    int n = 0;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
            n += D2DNear(D2DColorAt(dib, x, y), color, tolerance) ? 1 : 0;
    return n;
}

// Whether one colour channel at the pixel is closer to the first colour than to the second.
bool D2DNearerTo(COLORREF actual, COLORREF first, COLORREF second)
{
    // The distance is the sum of the differences of red, green and blue. A pixel of (200, 0, 55)
    // is 55 + 55 = 110 from pure red and 200 + 200 = 400 from pure blue, so it counts as red. A
    // tie gives false, as the comparison is strict.
    const auto distance = [actual](COLORREF c)
    {
        return std::abs(GetRValue(actual) - GetRValue(c)) + std::abs(GetGValue(actual) - GetGValue(c)) +
               std::abs(GetBValue(actual) - GetBValue(c));
    };
    return distance(first) < distance(second);
}

// The reference count a COM object is left with once the test's own reference goes.
ULONG CountAfterOwnReference(LPVOID handle)
{
    // Release returns the count left after it, so the pair leaves the object as it was and tells
    // how many references others hold. The handle must not be null, and must come from a resource
    // that is realised at the time.
    auto* object = static_cast<IUnknown*>(handle);
    object->AddRef();
    return object->Release();
}
}  // namespace

// A manager drawing into a white 64 x 64 DIB; every test of it needs Direct2D to render here.
class D2DSceneTest : public ::testing::Test
{
protected:
    static constexpr int kSize = 64;

    // Leaves the pass open, so a test body can draw at once and must call EndDraw, At or Count
    // before it reads pixels. A skip or a failed assertion here keeps the body from running, so no
    // test sees a null or unbound manager.
    void SetUp() override
    {
        if (!CZUVIGraphicsManagerD2D::InitializeD2D())
            GTEST_SKIP() << "Direct2D does not render on this machine (its probe failed)";
        dib.Fill(kD2DPaper);
        manager = std::make_unique<CZUVIGraphicsManagerD2D>();
        manager->BindDC(CDC::FromHandle(dib.Dc()), CRect(0, 0, kSize, kSize));
        ASSERT_TRUE(manager->BeginDraw());
        // A DC render target puts its whole surface on the DC, so every scene starts cleared.
        manager->Clear(kD2DWhiteInk);
    }
    // The pixels are written when the pass ends.
    COLORREF At(int x, int y)
    {
        // Ends the pass on each call, including when a test has already ended it, so EndDraw
        // without an open pass has to stay harmless. A test that draws more after this call must
        // begin a new pass first.
        manager->EndDraw();
        return D2DColorAt(dib, x, y);
    }
    // May be called several times in a row, as the seam test does; the first call ends the pass
    // and the later ones read the same finished pixels.
    int Count(COLORREF color, const CRect& area)
    {
        manager->EndDraw();
        return D2DCountNear(dib, color, area);
    }

    // Declared before the manager so that it is destroyed after it: the manager is bound to this
    // bitmap's DC for as long as it lives.
    TestDib dib{kSize, kSize};
    std::unique_ptr<CZUVIGraphicsManagerD2D> manager;
};

// Rectangles and lines given at once look as they do drawn one by one: an opaque colour's
// rectangles and axis-parallel lines of any width in one draw, slanted lines and a translucent
// colour's shapes (whose overlaps must darken) one by one.
TEST_F(D2DSceneTest, ManyShapesAtOnceMatchThemDrawnOneByOne)
{
    // The third rectangle runs from right to left (60 to 44) and the fourth has no width. The
    // batch has to treat both exactly as a single FillRectangle does, whatever that is, since the
    // test compares the two pictures.
    const std::vector<CZUVIRect> rects{CZUVIRect(2.3, 3.6, 20.5, 18.2), CZUVIRect(15.5, 10., 40.25, 30.75),
                                       CZUVIRect(60., 2., 44., 9.), CZUVIRect(50., 12., 50., 20.)};
    // Points are taken in pairs, one line each: a level line, an upright one at a fractional x, a
    // slanted one, and one whose two ends are the same point.
    const std::vector<CZUVIPoint> ends{CZUVIPoint(2., 40.),   CZUVIPoint(60., 40.), CZUVIPoint(30.4, 34.),
                                       CZUVIPoint(30.4, 62.), CZUVIPoint(4., 44.),  CZUVIPoint(20., 60.),
                                       CZUVIPoint(40., 50.),  CZUVIPoint(40., 50.)};
    const std::vector<CZUVIPoint> thick{CZUVIPoint(34., 45.2), CZUVIPoint(62., 45.2), CZUVIPoint(56.7, 20.),
                                        CZUVIPoint(56.7, 36.)};
    // The two overlap from x 20 to 30 and y 52 to 60. Pixel (25, 55) lies in both and (10, 55) in
    // the first alone, which is what the last check of the test compares.
    const std::vector<CZUVIRect> faintRects{CZUVIRect(2., 48., 30., 62.), CZUVIRect(20., 52., 50., 60.)};
    // Both ways of drawing share this scene, so their shapes, colours and order cannot drift
    // apart. The brushes are made anew in each call, so neither manager has to take over a brush
    // the other one realised.
    const auto scene = [&](CZUVIGraphicsManager& target, bool atOnce)
    {
        CZUVIBrush red{kD2DRed};
        CZUVIBrush blue{kD2DBlue};
        CZUVIBrush faint{CZUVIColor(0., .5, 0., 1.), .5};
        if (atOnce)
        {
            target.FillRectangles(rects, red);
            target.DrawLineSegments(ends, blue);
            target.DrawLineSegments(thick, blue, 3.);
            target.FillRectangles(faintRects, faint);
            return;
        }
        // The single calls follow the order of the batches above. Later shapes cover earlier ones,
        // so another order would change the pixels where a line crosses a rectangle.
        for (const CZUVIRect& rect : rects)
            target.FillRectangle(rect, red);
        for (size_t i = 0; i < ends.size(); i += 2)
            target.DrawLine(ends[i], ends[i + 1], blue);
        for (size_t i = 0; i < thick.size(); i += 2)
            target.DrawLine(thick[i], thick[i + 1], blue, 3.);
        for (const CZUVIRect& rect : faintRects)
            target.FillRectangle(rect, faint);
    };
    scene(*manager, true);
    manager->EndDraw();
    TestDib single(kSize, kSize);
    single.Fill(kD2DPaper);
    {
        CZUVIGraphicsManagerD2D reference;
        reference.BindDC(CDC::FromHandle(single.Dc()), CRect(0, 0, kSize, kSize));
        ASSERT_TRUE(reference.BeginDraw());
        reference.Clear(kD2DWhiteInk);
        scene(reference, false);
        reference.EndDraw();
    }
    // Two levels a channel are allowed for rounding at smoothed edges. Two blank pictures would
    // also give no difference, so the sampled pixels after the count show that the shapes were
    // really drawn.
    int differing = 0;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
            differing += !D2DNear(D2DColorAt(dib, x, y), D2DColorAt(single, x, y), 2);
    EXPECT_EQ(differing, 0);
    EXPECT_TRUE(D2DNear(D2DColorAt(dib, 18, 15), RGB(255, 0, 0))) << "where the first two overlap";
    EXPECT_TRUE(D2DNear(D2DColorAt(dib, 30, 50), RGB(0, 0, 255))) << "on the upright line";
    EXPECT_TRUE(D2DNear(D2DColorAt(dib, 56, 30), RGB(0, 0, 255))) << "on the thick upright line";
    EXPECT_NE(D2DColorAt(dib, 25, 55), D2DColorAt(dib, 10, 55)) << "darker where the faint rectangles overlap";
}

// A batch longer than one path holds (a tree map's leaves of one colour) is drawn in several and
// shows what the rectangles drawn one by one show.
TEST_F(D2DSceneTest, ABatchOfManyPathsMatchesTheRectanglesOneByOne)
{
    std::vector<CZUVIRect> rects;
    // Fifteen columns and ten rows, 4.2 by 6.1 apart, with shapes of 2.9 by 4.4, so none overlap.
    // The last, i = 149, is in column 14 and row 9 and spans (59.1, 55.5) to (62, 59.9), which
    // holds the pixel (61, 56) sampled at the end.
    for (int i = 0; i < 150; ++i)
    {
        const double x = i % 15 * 4.2 + .3;
        const double y = i / 15 * 6.1 + .6;
        rects.emplace_back(x, y, x + 2.9, y + 4.4);
    }
    CZUVIBrush red{kD2DRed};
    manager->FillRectangles(rects, red);
    manager->EndDraw();
    TestDib single(kSize, kSize);
    single.Fill(kD2DPaper);
    {
        CZUVIGraphicsManagerD2D reference;
        reference.BindDC(CDC::FromHandle(single.Dc()), CRect(0, 0, kSize, kSize));
        ASSERT_TRUE(reference.BeginDraw());
        reference.Clear(kD2DWhiteInk);
        // The brush was realised by the fixture's manager for the batch; the reference manager
        // realises it again for itself on first use.
        for (const CZUVIRect& rect : rects)
            reference.FillRectangle(rect, red);
        reference.EndDraw();
    }
    int differing = 0;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
            differing += !D2DNear(D2DColorAt(dib, x, y), D2DColorAt(single, x, y), 2);
    EXPECT_EQ(differing, 0);
    EXPECT_TRUE(D2DNear(D2DColorAt(dib, 61, 56), RGB(255, 0, 0))) << "the last rectangle";
}

// Sets of many rectangles in several colours given at once, overlapping each other and the
// surface's edge, show what they show filled one by one in order: as they are, moved by whole
// pixels and by a fraction (drawn as paths then), and under a clip.
TEST_F(D2DSceneTest, SetsOfManyColouredRectanglesMatchThemOneByOne)
{
    struct SetsCase
    {
        const char* name;
        CZUVISize move;
        bool clipped;
    };
    const SetsCase cases[] = {{"as they are", CZUVISize(), false},
                              {"moved by whole pixels", CZUVISize(3., -2.), false},
                              {"moved by a fraction", CZUVISize(.37, 1.5), false},
                              {"clipped", CZUVISize(), true}};
    std::vector<std::vector<CZUVIRect>> sets(3);
    // Twelve columns and ten rows. Heights run from 3.01 to 7.41 against a row step of 6.83, so
    // the tallest reach into the next row. Columns are less than a pixel apart and neighbours
    // differ in colour. The first column starts at -2.1 and the last row at 61.96, so both cross
    // the surface's edge.
    for (int i = 0; i < 120; ++i)
    {
        const double x = i % 12 * 5.37 - 2.1;
        const double y = i / 12 * 6.83 + .49;
        sets[size_t(i % 3)].emplace_back(x, y, x + 4.5 + i % 4 * .25, y + 3.01 + i % 5 * 1.1);
    }
    CZUVIBrush inks[] = {CZUVIBrush(kD2DRed), CZUVIBrush(CZUVIColor(.1, .3, .77)), CZUVIBrush(CZUVIColor(0., .5, 0.))};
    const auto scene = [&](CZUVIGraphicsManagerD2D& target, const SetsCase& test, bool atOnce)
    {
        // Set in every case, with no move as the identity. The clip comes after it, but the
        // clipped case has no move, so its clip stays at the given coordinates.
        target.SetTranslateTransform(test.move);
        if (test.clipped)
            target.SetClipRect(CZUVIRect(5.5, 7.25, 49.75, 58.5));
        // The entries hold pointers into the sets and inks, so neither may be moved or resized
        // until the drawing call returns. Set i goes with ink i.
        std::vector<CZUVIGraphicsManager::RectangleFill> fills;
        for (size_t i = 0; i < sets.size(); ++i)
            fills.push_back({&sets[i], &inks[i]});
        if (atOnce)
            target.FillRectangleSets(fills);
        else
            for (const CZUVIGraphicsManager::RectangleFill& fill : fills)
                for (const CZUVIRect& rect : *fill.pRects)
                    target.FillRectangle(rect, *fill.pBrush);
        if (test.clipped)
            target.ReleaseClipArea();
    };
    // The cases below draw with managers and bitmaps of their own, so the pass the fixture opened
    // is ended first.
    manager->EndDraw();
    for (const SetsCase& test : cases)
    {
        SCOPED_TRACE(test.name);
        TestDib pictures[] = {TestDib(kSize, kSize), TestDib(kSize, kSize)};
        // The batch goes into picture 0 and the single fills into picture 1. Each has a manager
        // that is gone at the end of the round, so the next one has to realise the shared inks
        // again.
        for (const bool atOnce : {true, false})
        {
            TestDib& picture = pictures[atOnce ? 0 : 1];
            picture.Fill(kD2DPaper);
            CZUVIGraphicsManagerD2D target;
            target.BindDC(CDC::FromHandle(picture.Dc()), CRect(0, 0, kSize, kSize));
            ASSERT_TRUE(target.BeginDraw());
            target.Clear(kD2DWhiteInk);
            scene(target, test, atOnce);
            target.EndDraw();
        }
        int differing = 0;
        int filled = 0;
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x)
            {
                // The whole pixel is compared without a tolerance, unlike in the tests above: a
                // batch of sets must give exactly the pixels of the single fills.
                differing += pictures[0].Pixel(x, y) != pictures[1].Pixel(x, y);
                filled += D2DColorAt(pictures[1], x, y) != kD2DWhite;
            }
        EXPECT_EQ(differing, 0);
        // Guards against two pictures that match because both are blank. The clip of the last case
        // leaves about 44 x 51 = 2268 of the 4096 pixels, so the limit has to lie well below that.
        EXPECT_GT(filled, 1500) << "the rectangles were drawn";
    }
}

// Pieces of one line given at once, meeting or overlapping, show as one line without a lighter
// seam where they meet; an upright line crossing them stays where it was given.
TEST_F(D2DSceneTest, PiecesOfOneLineGivenAtOnceLeaveNoSeam)
{
    CZUVIBrush blue{kD2DBlue};
    // The level pieces run 4 to 20, 20 to 40 and 30 to 50: the first two meet at a point and the
    // last two overlap by ten. The fourth pair is the upright line at x = 30.
    manager->DrawLineSegments({CZUVIPoint(4., 20.), CZUVIPoint(20., 20.), CZUVIPoint(20., 20.), CZUVIPoint(40., 20.),
                               CZUVIPoint(30., 20.), CZUVIPoint(50., 20.), CZUVIPoint(30., 4.), CZUVIPoint(30., 60.)},
                              blue);
    // Columns 5 to 49 of row 20 give 45 pixels, each of which has to be fully blue. The line's
    // first pixel is left out, so the count does not depend on how an end is drawn.
    EXPECT_EQ(Count(RGB(0, 0, 255), CRect(5, 20, 50, 21)), 45);
    EXPECT_EQ(Count(RGB(0, 0, 255), CRect(30, 5, 31, 60)), 55);
    // Columns 5 to 28 and rows 21 to 59, the field below the level line and left of the upright
    // one, must stay untouched: 24 x 39 = 936 white pixels.
    EXPECT_EQ(Count(RGB(255, 255, 255), CRect(5, 21, 29, 60)), 24 * 39);
}

// A manager whose render target is lost, as EndDraw reports it after a device loss.
class LosingManager : public CZUVIGraphicsManagerD2D
{
public:
    using CZUVIGraphicsManagerD2D::RecreateRenderTarget;
};

TEST(GraphicsManagerFactory, ChoosesByWhatDirect2DCanDo)
{
    // The expectations are worked out from what this machine can do, so the test holds with or
    // without Direct2D and GDI+. The kinds asked for are 0 for the default, 1 for GDI, 2 for
    // Direct2D and 3 for GDI+.
    const BOOL renders = CZUVIGraphicsManagerD2D::InitializeD2D();
    // Without Direct2D the fallback goes to GDI+ when it starts, else to GDI.
    const int gdiPlus = CZUVIGraphicsManagerGdiPlus().IsValid() ? 3 : -1;
    const int next = gdiPlus == 3 ? 3 : 1;
    // Owns the created manager just long enough to ask its type, and turns a null result into -1,
    // so a refusal can be compared like any other kind.
    const auto kindOf = [](int kind, BOOL fallback)
    {
        std::unique_ptr<CZUVIGraphicsManager> manager(CZUVIGraphicsManager::CreateInstance(kind, fallback));
        return manager != nullptr ? manager->GetType() : -1;
    };
    // An explicit request takes Direct2D as the probe found it, or nothing.
    EXPECT_EQ(kindOf(2, FALSE), renders ? 2 : -1);
    EXPECT_EQ(kindOf(0, FALSE), renders ? 2 : -1);
    EXPECT_EQ(kindOf(2, TRUE), renders ? 2 : next);
    // The default with fallback also needs layers, combination and dashes.
    const BOOL complete = CZUVIGraphicsManagerD2D::HasFullFeatureSet();
    EXPECT_TRUE(renders || !complete);
    // The fallback flag changes the default's choice: where Direct2D renders but lacks a feature,
    // kind 0 with fallback goes to GDI+ or GDI, while kind 0 without it, checked above, still
    // takes Direct2D.
    EXPECT_EQ(kindOf(0, TRUE), complete ? 2 : next);
    EXPECT_EQ(CZUVIGraphicsManagerD2D::HasFullFeatureSet(), complete) << "the answer is kept";
    EXPECT_EQ(kindOf(3, FALSE), gdiPlus);
    EXPECT_EQ(kindOf(3, TRUE), next);
    EXPECT_EQ(kindOf(1, FALSE), 1);
    // An unknown kind gives nothing even when a fallback is allowed; the fallback serves the known
    // kinds that cannot start.
    EXPECT_EQ(kindOf(4, TRUE), -1);

    // A manager can be constructed where Direct2D does not render; it then reports itself invalid,
    // but its capability flags and transform support read the same.
    CZUVIGraphicsManagerD2D manager;
    EXPECT_EQ(manager.IsValid(), renders);
    EXPECT_EQ(manager.GetCapabilityFlags(), 63);
    EXPECT_TRUE(manager.IsTransformSupported());

    // The clean-up at exit lets the process-wide objects go; a later manager probes again.
    CZUVIGraphicsManagerD2D::ReleaseD2D();
    EXPECT_EQ(CZUVIGraphicsManagerD2D::InitializeD2D(), renders);
}

TEST(GraphicsManagerImageColors, DarkenLightenAndTint)
{
    TestDib dib(2, 2);
    dib.Fill(Argb(255, 200, 100, 0));
    CZUVIImage image(dib.Handle());
    EXPECT_FALSE(image.HasColorAdjustments());
    EXPECT_FALSE(CZUVIGraphicsManager::ApplyImageColors(image, dib.Handle())) << "nothing asked for";
    // The effect is written into the bitmap itself: (200, 100, 0) moved half way to black is (100,
    // 50, 0). Later steps of this test start from the pixels the step before left behind.
    image.MakeDarker(.5);
    EXPECT_TRUE(image.HasColorAdjustments());
    EXPECT_TRUE(CZUVIGraphicsManager::ApplyImageColors(image, dib.Handle()));
    EXPECT_TRUE(D2DNear(D2DColorAt(dib, 0, 0), RGB(100, 50, 0), 2)) << "half way to black";
    // Replaces the darkening and does not add to it. From (100, 50, 0), half way to white is
    // (177.5, 152.5, 127.5), the expected values after rounding; darkening once more as well would
    // give lower ones.
    image.MakeLighter(.5);
    EXPECT_TRUE(CZUVIGraphicsManager::ApplyImageColors(image, dib.Handle()));
    EXPECT_TRUE(D2DNear(D2DColorAt(dib, 1, 1), RGB(178, 153, 128), 2)) << "half way to white";
    image.MakePale(.5);
    EXPECT_FALSE(CZUVIGraphicsManager::ApplyImageColors(image, dib.Handle())) << "no back-end makes it pale";
    image.ClearColorEffects();
    // The pixels are reddish at this point, about (178, 153, 128), so blue coming out above red
    // can be due to the tint alone. The earlier effects are cleared first so that they do not mix
    // in.
    image.SetTintColor(CZUVIColor(0., 0., 1., 1.));
    EXPECT_TRUE(CZUVIGraphicsManager::ApplyImageColors(image, dib.Handle()));
    const COLORREF tinted = D2DColorAt(dib, 0, 0);
    EXPECT_GT(GetBValue(tinted), GetRValue(tinted)) << "coloured with the tint's hue";
    EXPECT_FALSE(CZUVIGraphicsManager::ApplyImageColors(image, nullptr));
}

TEST(GraphicsManagerD2D, BindingADcOfNoWindowFails)
{
    if (!CZUVIGraphicsManagerD2D::InitializeD2D())
        GTEST_SKIP() << "Direct2D does not render on this machine (its probe failed)";
    TestDib dib(8, 8);
    CZUVIGraphicsManagerD2D manager;
    ASSERT_NE(manager.GetRenderTarget(), nullptr);
    // A precondition of the test: the DC is a memory DC with no window behind it, so the
    // window-based binding that follows has nothing to bind to.
    ASSERT_EQ(WindowFromDC(dib.Dc()), nullptr);
    manager.BindDCEx(CDC::FromHandle(dib.Dc()), TRUE);
    EXPECT_TRUE(manager.IsBindFailed());
    // While the last binding has failed no pass can be opened. A later binding that works clears
    // the failure, so the same manager can be used again without being rebuilt.
    EXPECT_FALSE(manager.BeginDraw());
    manager.BindDC(CDC::FromHandle(dib.Dc()), CRect(0, 0, 8, 8));
    EXPECT_FALSE(manager.IsBindFailed());
    EXPECT_TRUE(manager.BeginDraw());
    // The refused call leaves the first pass open, and the single EndDraw below closes it.
    EXPECT_FALSE(manager.BeginDraw()) << "one pass at a time";
    manager.EndDraw();
}

TEST(GraphicsManagerD2D, RotationMatrixTurnsCounterClockwiseOnScreen)
{
    // The library's 90 degrees: (200, 100) about (100, 100) goes to (100, 0).
    const D2D1_MATRIX_3X2_F m =
        CZUVIGraphicsManagerD2D::MakeRotationMatrix(-std::acos(-1.) / 2., CZUVIPoint(100., 100.));
    // Direct2D multiplies points as row vectors, so x takes the first column and y the second.
    // Here m is (0, -1, 1, 0, 0, 200): x = 0 + 100 + 0 = 100 and y = -200 + 0 + 200 = 0. Screen y
    // grows downward, so going from 100 to 0 is a move up.
    const float x = 200.f * m._11 + 100.f * m._21 + m._31;
    const float y = 200.f * m._12 + 100.f * m._22 + m._32;
    EXPECT_FLOAT_EQ(x, 100.f);
    EXPECT_NEAR(y, 0.f, 1e-4);
    // The cosine of a rounded quarter turn is about 6e-17, not zero. The exact comparison requires
    // the matrix to drop that remainder, which a tolerance would hide.
    EXPECT_EQ(m._11, 0.f) << "quarter turns are exact";
}

TEST_F(D2DSceneTest, ClearAndShapes)
{
    manager->Clear(CZUVIColor());
    EXPECT_TRUE(D2DNear(At(1, 1), GetSysColor(COLOR_WINDOW), 2)) << "the empty colour is the window colour";
    // Reading the pixel ended the pass, so the shapes need a new one. It is cleared to white again
    // because the window colour depends on the system's settings and the checks below expect
    // white.
    ASSERT_TRUE(manager->BeginDraw());
    manager->Clear(kD2DWhiteInk);
    CZUVIBrush red(kD2DRed);
    CZUVIBrush blue(kD2DBlue);
    manager->FillRectangle(CZUVIRect(4., 4., 20., 20.), red);
    manager->DrawRectangle(CZUVIRect(30., 4., 60., 20.), blue, 2.);
    manager->FillEllipse(CZUVIEllipse(CZUVIPoint(16., 44.), 10., 10.), blue);
    manager->FillRoundedRectangle(CZUVIRoundedRect(CZUVIRect(40., 30., 62., 52.), 8., 8.), red);
    // The sloping side runs from (34, 62) up to (62, 54). At x = 36.5 it is at about y = 61.3, so
    // pixel (36, 55) is above it and stays white; at x = 60.5 it is at about 54.4, so (60, 61) is
    // inside.
    CZUVIPointsArray triangle;
    triangle.Add(CZUVIPoint(34., 62.));
    triangle.Add(CZUVIPoint(62., 62.));
    triangle.Add(CZUVIPoint(62., 54.));
    CZUVIPolygonGeometry polygon(triangle);
    manager->FillGeometry(polygon, blue);
    manager->EndDraw();
    EXPECT_TRUE(D2DNear(D2DColorAt(dib, 10, 10), RGB(255, 0, 0)));
    EXPECT_TRUE(D2DNear(D2DColorAt(dib, 21, 21), kD2DWhite)) << "the fill ends at the right and bottom edges";
    EXPECT_TRUE(D2DNear(D2DColorAt(dib, 30, 12), RGB(0, 0, 255)));
    EXPECT_TRUE(D2DNear(D2DColorAt(dib, 45, 12), kD2DWhite)) << "an outline is not filled";
    EXPECT_TRUE(D2DNear(D2DColorAt(dib, 16, 44), RGB(0, 0, 255)));
    // The centre of the pixel, (7.5, 35.5), is 8.5 away from the ellipse's centre in both
    // directions, about 12 in all against a radius of 10, although the bounding box starts at (6,
    // 34).
    EXPECT_TRUE(D2DNear(D2DColorAt(dib, 7, 35), kD2DWhite)) << "outside the ellipse, inside its box";
    EXPECT_TRUE(D2DNear(D2DColorAt(dib, 51, 41), RGB(255, 0, 0)));
    EXPECT_TRUE(D2DNear(D2DColorAt(dib, 40, 30), kD2DWhite)) << "a rounded corner";
    EXPECT_TRUE(D2DNear(D2DColorAt(dib, 60, 61), RGB(0, 0, 255)));
    EXPECT_TRUE(D2DNear(D2DColorAt(dib, 36, 55), kD2DWhite)) << "the other half of the triangle's box";
    // Asked for after the pass has ended: measuring a geometry needs no open pass.
    const CZUVIRect bounds = manager->GetGeometryBoundingRect(polygon);
    EXPECT_NEAR(bounds.left, 34., .5);
    EXPECT_NEAR(bounds.bottom, 62., .5);
}

TEST_F(D2DSceneTest, LinesWithCapsAndDashes)
{
    CZUVIBrush blue(kD2DBlue);
    // Aligned to the pixel row 10: three rows from 9 to 11.
    manager->DrawLine(CZUVIPoint(4.3, 10.7), CZUVIPoint(40., 10.75), blue, 3.);
    CZUVIStrokeStyle roundCaps(2, 2);
    // The line starts at x = 10 and is 8 wide, so a round cap adds a half circle of radius 4 back
    // to x = 6. Pixel (7, 30) is inside the cap and would stay white with a flat end.
    manager->DrawLine(CZUVIPoint(10., 30.), CZUVIPoint(30., 30.), blue, 8., &roundCaps);
    CZUVIStrokeStyle dashed;
    dashed.SetDashStyle(1);
    manager->DrawLine(CZUVIPoint(0., 50.), CZUVIPoint(64., 50.), blue, 2., &dashed);
    EXPECT_TRUE(D2DNear(At(20, 10), RGB(0, 0, 255)));
    EXPECT_TRUE(D2DNear(D2DColorAt(dib, 20, 9), RGB(0, 0, 255)));
    EXPECT_TRUE(D2DNear(D2DColorAt(dib, 20, 11), RGB(0, 0, 255)));
    EXPECT_TRUE(D2DNear(D2DColorAt(dib, 20, 13), kD2DWhite));
    EXPECT_TRUE(D2DNear(D2DColorAt(dib, 20, 30), RGB(0, 0, 255)));
    // The row has 64 pixels. More than 20 inked shows the line is there on any Direct2D; fewer
    // than 60, checked after the skip, shows the gaps. The wide tolerance also counts dash ends
    // that are slightly lightened.
    const int inked = D2DCountNear(dib, RGB(0, 0, 255), CRect(0, 50, 64, 51), 40);
    EXPECT_GT(inked, 20) << "the dashed line is drawn";
    // A skip returns from the test, so the checks that hold on every Direct2D come before it and
    // those that need stroke styles after it.
    if (!CZUVIGraphicsManagerD2D::HasFullFeatureSet())
        GTEST_SKIP() << "this Direct2D ignores stroke styles: caps and dash gaps are not checked";
    EXPECT_TRUE(D2DNearerTo(D2DColorAt(dib, 7, 30), RGB(0, 0, 255), kD2DWhite)) << "a round cap reaches past the start";
    EXPECT_LT(inked, 60) << "a dashed line has gaps";
}

TEST_F(D2DSceneTest, LinearAndRadialGradients)
{
    CZUVIBrush vertical(kD2DRed, kD2DBlue, 1);
    manager->FillRectangle(CZUVIRect(0., 0., 30., 30.), vertical);
    CZUVIBrush horizontal(kD2DRed, kD2DBlue, 2);
    manager->FillRectangle(CZUVIRect(34., 0., 64., 30.), horizontal);
    CZUVIBrush radial(kD2DRed, kD2DBlue, 8);
    manager->FillRectangle(CZUVIRect(0., 34., 30., 64.), radial);
    // Pixels next to an edge are compared by nearness, since the blend has already started there:
    // the centre of row 1 is 1.5 of 30 down, so an even blend is 5 percent or 13 levels off the
    // pure colour, more than the 8 D2DNear allows.
    EXPECT_TRUE(D2DNearerTo(At(15, 1), RGB(0, 0, 255), RGB(255, 0, 0))) << "kind 1: colour 2 at the top";
    EXPECT_TRUE(D2DNearerTo(D2DColorAt(dib, 15, 28), RGB(255, 0, 0), RGB(0, 0, 255))) << "colour 1 at the bottom";
    EXPECT_TRUE(D2DNearerTo(D2DColorAt(dib, 35, 15), RGB(255, 0, 0), RGB(0, 0, 255))) << "kind 2: colour 1 at the left";
    EXPECT_TRUE(D2DNearerTo(D2DColorAt(dib, 62, 15), RGB(0, 0, 255), RGB(255, 0, 0))) << "colour 2 at the right";
    EXPECT_TRUE(D2DNear(D2DColorAt(dib, 15, 49), RGB(0, 0, 255), 40)) << "kind 8: colour 2 at the centre";
    EXPECT_TRUE(D2DNearerTo(D2DColorAt(dib, 1, 35), RGB(255, 0, 0), RGB(0, 0, 255))) << "toward colour 1 at the corner";
}

TEST_F(D2DSceneTest, ShadowModeGlobalOpacityArcsAndBevels)
{
    CZUVIBrush red(kD2DRed, .8);
    // The square from 4 to 14 is drawn from 8 to 18 instead. Pixel (16, 16) is thus in the moved
    // square alone and (6, 6) in the original place alone, so the two samples tell a moved shape
    // from a copy.
    manager->SetShadowOffset(TRUE, CZUVIPoint(4., 4.));
    manager->FillRectangle(CZUVIRect(4., 4., 14., 14.), red);
    manager->SetShadowOffset(FALSE);
    // Must be checked before the next fill, which is outside shadow mode and realises this brush.
    EXPECT_EQ(red.GetHandle(), nullptr) << "in shadow mode the shadow brush draws";
    // The factor multiplies the brush's own opacity: 0.8 x 0.5 = 0.4, and red over white leaves
    // green and blue at 255 x 0.6 = 153. The value -1 below switches the factor off.
    manager->SetGlobalOpacity(.5);
    manager->FillRectangle(CZUVIRect(40., 4., 50., 14.), red);
    manager->SetGlobalOpacity(-1.);
    EXPECT_DOUBLE_EQ(red.GetOpacity(), .8) << "the brush's own opacity comes back";
    CZUVIBrush blue(kD2DBlue);
    // The upper half of a circle about (32, 40): from the right end over the top to the left end.
    manager->DrawArcEx(CZUVIEllipse(CZUVIPoint(32., 40.), 10., 10.), 0., 180., FALSE, blue, 3.);
    // Finds out whether this Direct2D builds arcs in paths at all. A half circle of radius 10 over
    // y = 40 has its top at 30, while a path without the arc stays near 40, so a top above 31
    // means the arc was built.
    CZUVIComplexGeometry upperHalf(CZUVIPoint(42., 40.), 0);
    upperHalf.AddArc(CZUVIPoint(22., 40.), 10., 10., FALSE, FALSE, 0.);
    const bool arcsBuilt = manager->GetGeometryBoundingRect(upperHalf).top < 31.;
    CZUVIBrush bevel(kD2DBlue, 16);
    manager->FillEllipse(CZUVIEllipse(CZUVIPoint(10., 54.), 8., 8.), bevel);
    const COLORREF grey = RGB(229, 229, 229);
    EXPECT_TRUE(D2DNear(At(16, 16), grey, 4)) << "grey at 0.3, moved by the offset";
    EXPECT_TRUE(D2DNear(D2DColorAt(dib, 6, 6), kD2DWhite, 2)) << "not where the shape itself is";
    EXPECT_TRUE(D2DNear(D2DColorAt(dib, 45, 9), RGB(255, 153, 153), 6)) << "0.8 times 0.5";
    EXPECT_TRUE(D2DNear(D2DColorAt(dib, 32, 50), kD2DWhite, 2)) << "not the bottom of the circle";
    EXPECT_FALSE(D2DNear(D2DColorAt(dib, 10, 54), kD2DWhite, 20)) << "the bevel's face";
    EXPECT_TRUE(D2DNear(D2DColorAt(dib, 3, 47), kD2DWhite, 2));
    if (!arcsBuilt)
        GTEST_SKIP() << "this Direct2D builds no arcs in paths: the arc's top is not checked";
    EXPECT_TRUE(D2DNear(D2DColorAt(dib, 32, 30), RGB(0, 0, 255), 40)) << "the top of the circle";
}

TEST_F(D2DSceneTest, TextIsDrawnAndMeasured)
{
    CZUVITextFormat format(L"Tahoma", 16.f);
    format.SetWordWrap(TRUE);
    // With wrapping on, the size depends on the width the text may take, so a width of zero gives
    // an empty size and not a guess. Wrapping is turned off before the measurements that pass no
    // width.
    EXPECT_EQ(manager->GetTextSize(L"ab", format, 0.), CZUVISize()) << "a wrapping format needs a width";
    format.SetWordWrap(FALSE);
    const CZUVISize shortSize = manager->GetTextSize(L"ab", format);
    if (shortSize.cx == 0.)
        GTEST_SKIP() << "DirectWrite lays out no text here (it finds no fonts in this prefix)";
    const CZUVISize longSize = manager->GetTextSize(L"abab", format);
    EXPECT_GT(shortSize.cy, 8.);
    // The text is the first one written twice, so its width should double; two units are allowed
    // for rounding and spacing. The comparison does not rely on the measures of a particular font.
    EXPECT_NEAR(longSize.cx, 2. * shortSize.cx, 2.);
    CZUVIBrush black(CZUVIColor(0., 0., 0., 1.));
    manager->DrawText(L"Wide text", CZUVIRect(2., 2., 62., 30.), format, black);
    EXPECT_GT(Count(RGB(0, 0, 0), CRect(0, 0, 64, 32)), 10);
    EXPECT_EQ(D2DCountNear(dib, RGB(0, 0, 0), CRect(0, 34, 64, 64)), 0) << "nothing below the rectangle";
}

TEST_F(D2DSceneTest, ImagesWithAlpha)
{
    const HBITMAP half = PremultipliedBitmap(8, RGB(0, 0, 255), 128);
    CZUVIImage image(half);
    EXPECT_EQ(manager->GetImageSize(image), CZUVISize(8., 8.));
    manager->DrawImage(image, CZUVIPoint(4., 4.));
    // Stretched from 8 to 16, the image reaches (36, 20); at its own size it would end at (28,
    // 12), so pixel (34, 18) tells the two apart. Half opacity on half-transparent blue leaves a
    // quarter: red and green are 255 x 0.75 = 191.
    manager->DrawImage(image, CZUVIPoint(20., 4.), CZUVISize(16., 16.), .5);
    EXPECT_TRUE(D2DNear(At(8, 8), RGB(127, 127, 255), 6)) << "half-transparent blue over white";
    EXPECT_TRUE(D2DNear(D2DColorAt(dib, 13, 8), kD2DWhite, 2)) << "the image's own size";
    EXPECT_TRUE(D2DNear(D2DColorAt(dib, 34, 18), RGB(191, 191, 255), 8)) << "stretched, at half opacity";

    const HBITMAP opaque = PremultipliedBitmap(4, RGB(0, 0, 255), 255);
    CZUVIImage darkened(opaque);
    // Set before the first draw, because the effect goes into the pixels when the image is loaded.
    // Pure blue moved half way to black is 128.
    darkened.MakeDarker(.5);
    ASSERT_TRUE(manager->BeginDraw());
    manager->DrawImage(darkened, CZUVIPoint(50., 50.));
    EXPECT_TRUE(D2DNear(At(51, 51), RGB(0, 0, 128), 6)) << "the colour effect is applied on loading";
    // The image lets go of its bitmap first, and the test then deletes the handle it created
    // itself. The same order is kept for the other bitmap at the end.
    darkened.Destroy(TRUE);
    DeleteObject(opaque);

    // The export is a new bitmap that belongs to the caller, so the test deletes it. It is 32 bits
    // deep, which leaves room for the alpha channel.
    const HBITMAP exported = manager->ExportImageToBitmap(image);
    ASSERT_NE(exported, nullptr);
    EXPECT_EQ(DescribeBitmap(exported).bmWidth, 8);
    EXPECT_EQ(DescribeBitmap(exported).bmBitsPixel, 32);
    DeleteObject(exported);
    CZUVIImage missing;
    missing.SetPath(L"C:\\no such folder\\missing.png");
    // A file that cannot be loaded is reported as an empty size, without an exception or a failed
    // pass.
    EXPECT_EQ(manager->GetImageSize(missing), CZUVISize());
    image.Destroy(TRUE);
    DeleteObject(half);
}

TEST_F(D2DSceneTest, ClippingToRectanglesAndGeometries)
{
    CZUVIBrush red(kD2DRed);
    // Mode 5 replaces whatever clip is in force, while mode 1, used further down, cuts the new
    // area with the one already set.
    manager->SetClipRect(CZUVIRect(10., 10., 30., 30.), 5);
    manager->FillRectangle(CZUVIRect(0., 0., 64., 64.), red);
    manager->ReleaseClipArea();
    manager->FillRectangle(CZUVIRect(40., 40., 44., 44.), red);
    EXPECT_TRUE(D2DNear(At(20, 20), RGB(255, 0, 0)));
    EXPECT_TRUE(D2DNear(D2DColorAt(dib, 5, 5), kD2DWhite)) << "outside the replacing rectangle";
    EXPECT_TRUE(D2DNear(D2DColorAt(dib, 42, 42), RGB(255, 0, 0))) << "after the release nothing is clipped";
    // Geometric clips are layers of the manager's own: they nest on every Direct2D.
    ASSERT_TRUE(manager->BeginDraw());
    manager->Clear(kD2DWhiteInk);
    CZUVIBrush blue(kD2DBlue);
    // Neither of these two clips is released before the pixels are read, so EndDraw, called
    // through At, has to close them itself. Together they keep the square from 20 to 40.
    manager->SetClipRect(CZUVIRect(0., 0., 40., 40.), 1);
    manager->SetClipRect(CZUVIRect(20., 20., 64., 64.), 1);
    manager->FillRectangle(CZUVIRect(0., 0., 64., 64.), blue);
    EXPECT_TRUE(D2DNear(At(30, 30), RGB(0, 0, 255))) << "inside both";
    EXPECT_TRUE(D2DNear(D2DColorAt(dib, 10, 10), kD2DWhite)) << "in the first only";
    EXPECT_TRUE(D2DNear(D2DColorAt(dib, 50, 50), kD2DWhite)) << "in the second only";
}

// A clip whose cut keeps nothing (an area of no number, of no size, of nothing, or a union of
// outlines of no number) draws nothing inside an outer clip, and its release ends only itself:
// the outer clip still holds after it.
TEST_F(D2DSceneTest, AClipThatKeepsNothingEndsOnlyItself)
{
    // Comparisons with NaN are false, so such an area gets past a plain test like right <= left
    // for emptiness. That is why it is tried next to a rectangle whose size really is zero.
    const double nan = std::nan("");
    CZUVIRectangleGeometry noNumber(CZUVIRect(nan, nan, nan, nan));
    CZUVIRectangleGeometry noSize(CZUVIRect(20., 20., 20., 20.));
    CZUVIPolygonGeometry nothing;
    CZUVIRectangleGeometry alsoNoNumber(CZUVIRect(nan, nan, nan, nan));
    // Takes the addresses of geometries declared above it, so they outlive the group, which is
    // destroyed first.
    CZUVIGeometryGroup united;
    united.SetUniting(TRUE);
    united.AddGeometry(&noNumber);
    united.AddGeometry(&alsoNoNumber);
    const std::pair<const char*, CZUVIGeometry*> cuts[] = {{"no number", &noNumber},
                                                           {"no size", &noSize},
                                                           {"nothing", &nothing},
                                                           {"outlines of no number united", &united}};
    CZUVIBrush red(kD2DRed);
    CZUVIBrush blue(kD2DBlue);
    manager->EndDraw();
    for (const auto& [name, cut] : cuts)
    {
        ASSERT_TRUE(manager->BeginDraw()) << name;
        manager->Clear(kD2DWhiteInk);
        CZUVIRectangleGeometry outer(CZUVIRect(10., 10., 40., 40.));
        // The order of the two releases matters. The first must end just the clip that keeps
        // nothing, even if no layer was opened for it; if it took the outer clip off instead, the
        // blue fill below would reach (45, 45).
        manager->SetClipArea(outer, 1);
        manager->SetClipArea(*cut, 1);
        manager->FillRectangle(CZUVIRect(0., 0., 64., 64.), red);
        manager->ReleaseClipArea();
        // Drawn with the outer clip alone in force, so of this large rectangle just the part from
        // (10, 30) to (40, 40) shows. That makes (20, 35) blue and leaves (45, 45) white.
        manager->FillRectangle(CZUVIRect(0., 30., 64., 64.), blue);
        manager->ReleaseClipArea();
        manager->FillRectangle(CZUVIRect(50., 0., 54., 4.), red);
        EXPECT_TRUE(D2DNear(At(20, 20), kD2DWhite)) << name << ": inside both clips";
        EXPECT_TRUE(D2DNear(D2DColorAt(dib, 5, 5), kD2DWhite)) << name << ": outside the outer clip";
        EXPECT_TRUE(D2DNear(D2DColorAt(dib, 20, 35), RGB(0, 0, 255))) << name << ": after the release";
        EXPECT_TRUE(D2DNear(D2DColorAt(dib, 45, 45), kD2DWhite)) << name << ": after it, outside the outer clip";
        EXPECT_TRUE(D2DNear(D2DColorAt(dib, 52, 2), RGB(255, 0, 0))) << name << ": after both releases";
    }
}

// A layer's target covers only what its cut keeps of the target below: what is drawn in it,
// nested layers and masks too, lands where it lies, and a world saved outside the layer and
// restored inside it (or the identity) is the surface's.
TEST_F(D2DSceneTest, LayersOverPartOfTheSurfaceComposeInPlace)
{
    CZUVIBrush red(kD2DRed);
    CZUVIBrush blue(kD2DBlue);
    CZUVIBrush white(CZUVIColor(1., 1., 1., 1.));
    // Despite its name this call saves the current world on a stack, and SetTransform without
    // arguments takes the last one back. This first save is the identity, restored near the end of
    // the scene.
    manager->GetTransform();
    manager->SetTranslateTransform(CZUVISize(10., 10.));
    // In world units moved by 10, so on the surface the clip keeps 15 to 45. The samples at 13 and
    // 46 lie just outside it.
    CZUVIRectangleGeometry clip(CZUVIRect(5., 5., 35., 35.));
    manager->SetClipArea(clip, 1);
    CZUVIRectangleGeometry everywhere;
    manager->BeginLayer(everywhere, .5);
    // Saved and restored within the layer, although the move was set outside it. In between the
    // identity is the surface's own, so the red fill from 0 to 64 covers everything the clip
    // keeps.
    manager->GetTransform();
    manager->ResetTransform();
    manager->FillRectangle(CZUVIRect(0., 0., 64., 64.), red);
    EXPECT_TRUE(manager->SetTransform());
    // On the surface this is 25 to 30 after the move by 10, so pixel (27, 27) is inside the cut
    // and (32, 32) is past it while still in the outer layer.
    CZUVIRectangleGeometry cut(CZUVIRect(15., 15., 20., 20.));
    manager->BeginLayer(cut);
    manager->FillRectangle(CZUVIRect(0., 0., 64., 64.), blue);
    manager->EndLayer();
    CZUVIRectangleGeometry masked(CZUVIRect(25., 5., 30., 10.));
    // The mask lies from (35, 15) to (40, 20) on the surface, while the blue drawn through it
    // reaches from (30, 10) to (45, 25). Pixel (37, 22) is in the blue but below the mask, so it
    // keeps the faded red.
    manager->BeginMaskLayer(masked, white);
    manager->FillRectangle(CZUVIRect(20., 0., 35., 15.), blue);
    manager->EndLayer();
    // Closes the outermost layer after both nested ones. Its opacity of 0.5 applies to the
    // finished content, so blue over red in it becomes (128, 128, 255) over white, with no red
    // showing through.
    manager->EndLayer();
    manager->ReleaseClipArea();
    manager->FillRectangle(CZUVIRect(40., 40., 44., 44.), red);
    EXPECT_TRUE(manager->SetTransform());
    manager->FillRectangle(CZUVIRect(0., 0., 4., 4.), blue);
    EXPECT_TRUE(D2DNear(At(20, 20), RGB(255, 128, 128), 4)) << "the half-faded fill, inside the clip";
    EXPECT_TRUE(D2DNear(D2DColorAt(dib, 13, 13), kD2DWhite)) << "outside the clip";
    EXPECT_TRUE(D2DNear(D2DColorAt(dib, 46, 46), kD2DWhite)) << "outside the clip";
    EXPECT_TRUE(D2DNear(D2DColorAt(dib, 27, 27), RGB(128, 128, 255), 4)) << "the nested layer, in its cut";
    EXPECT_TRUE(D2DNear(D2DColorAt(dib, 32, 32), RGB(255, 128, 128), 4)) << "the nested layer, past its cut";
    EXPECT_TRUE(D2DNear(D2DColorAt(dib, 37, 17), RGB(128, 128, 255), 4)) << "the masked layer, in its mask";
    EXPECT_TRUE(D2DNear(D2DColorAt(dib, 37, 22), RGB(255, 128, 128), 4)) << "the masked layer, past its mask";
    EXPECT_TRUE(D2DNear(D2DColorAt(dib, 52, 52), RGB(255, 0, 0))) << "the world goes on below the layers";
    EXPECT_TRUE(D2DNear(D2DColorAt(dib, 2, 2), RGB(0, 0, 255))) << "and is restored after them";
}

TEST_F(D2DSceneTest, WorldTransforms)
{
    CZUVIBrush red(kD2DRed);
    EXPECT_FALSE(manager->SetTransform()) << "nothing saved";
    manager->GetTransform();
    manager->SetTranslateTransform(CZUVISize(20., 20.));
    manager->FillRectangle(CZUVIRect(0., 0., 10., 10.), red);
    manager->GetTransform();
    // The new scale acts before the move already set. The rectangle (10, 0) to (12, 2) becomes
    // (20, 0) to (24, 4) and is then moved to (40, 20) to (44, 24). The other order would put it
    // at x = 60 and miss pixel (42, 22).
    manager->SetScaleTransform(CZUVISize(2., 2.), CZUVIPoint(-1., -1., 0.));
    manager->FillRectangle(CZUVIRect(10., 0., 12., 2.), red);
    EXPECT_TRUE(manager->SetTransform());
    EXPECT_TRUE(manager->SetTransform());
    // Each restore takes one saved world off the stack, so a third one finds nothing, returns
    // false and leaves the identity in force for the next fill.
    EXPECT_FALSE(manager->SetTransform()) << "two saves, two restores";
    manager->FillRectangle(CZUVIRect(0., 0., 4., 4.), red);
    EXPECT_TRUE(D2DNear(At(25, 25), RGB(255, 0, 0))) << "translated";
    EXPECT_TRUE(D2DNear(D2DColorAt(dib, 42, 22), RGB(255, 0, 0))) << "scaled about the origin, then translated";
    EXPECT_TRUE(D2DNear(D2DColorAt(dib, 2, 2), RGB(255, 0, 0))) << "restored to the identity";
    EXPECT_TRUE(D2DNear(D2DColorAt(dib, 10, 10), kD2DWhite));
}

TEST_F(D2DSceneTest, OffScreenManagerDeliversItsDrawingToTheRoot)
{
    CZUVIImage target;
    // The returned manager belongs to the caller and can be drawn on without BeginDraw. Both it
    // and the image are locals, so they are gone before the fixture's root manager.
    std::unique_ptr<CZUVIGraphicsManager> offScreen(
        manager->CreateOffScreenManager(CZUVIRect(0., 0., 16., 8.), &target));
    ASSERT_NE(offScreen, nullptr);
    CZUVIBrush red(kD2DRed);
    offScreen->FillRectangle(CZUVIRect(0., 0., 16., 8.), red);
    EXPECT_EQ(red.GetGraphicsManager(), manager.get()) << "realised by the root";
    // Ending the off-screen pass is what fills the target image. The image then belongs to the
    // root manager, so it can be drawn straight into the root's pass, which has stayed open all
    // the time.
    offScreen->EndDraw();
    EXPECT_EQ(target.GetGraphicsManager(), manager.get());
    EXPECT_EQ(manager->GetImageSize(target), CZUVISize(16., 8.));
    manager->DrawImage(target, CZUVIPoint(30., 30.));
    EXPECT_TRUE(D2DNear(At(37, 33), RGB(255, 0, 0)));
    EXPECT_EQ(manager->CreateOffScreenManager(CZUVIRect(4., 4., 4., 8.), &target), nullptr) << "an empty rectangle";
}

TEST_F(D2DSceneTest, ResourcesRealiseChangeAndReleaseWithoutLeaks)
{
    const DWORD gdiBefore = GdiObjectCount();
    CZUVIBrush brush(kD2DRed);
    CZUVIStrokeStyle dashed;
    dashed.SetDashStyle(1);
    CZUVITextFormat format(L"Tahoma", 12.f);
    CZUVIEllipseGeometry ellipse(CZUVIEllipse(CZUVIPoint(20., 20.), 8., 8.));
    const HBITMAP bitmap = PremultipliedBitmap(4, RGB(0, 0, 255), 255);
    CZUVIImage image(bitmap);
    for (int round = 0; round < 3; ++round)
    {
        manager->DrawLine(CZUVIPoint(0., 2.), CZUVIPoint(60., 2.), brush, 2., &dashed);
        manager->FillGeometry(ellipse, brush);
        manager->DrawText(L"a", CZUVIRect(0., 30., 30., 60.), format, brush);
        manager->DrawImage(image, CZUVIPoint(40., 40.));
        for (const CZUVIGraphicsResource* resource :
             std::initializer_list<const CZUVIGraphicsResource*>{&brush, &format, &ellipse, &image})
            ASSERT_NE(resource->GetHandle(), nullptr);
        // A change releases the realised brush: the manager held the only reference.
        const LPVOID realised = brush.GetHandle();
        // The extra reference keeps the object alive past the colour change, so its count can
        // still be read. Release returning 0 then proves that the change dropped the one other
        // reference.
        static_cast<IUnknown*>(realised)->AddRef();
        // The brush starts red and goes blue, red, blue over the three rounds, so each call really
        // changes the colour. Setting the colour it already has might not release anything.
        brush.SetColor(round % 2 == 0 ? kD2DBlue : kD2DRed);
        EXPECT_EQ(brush.GetHandle(), nullptr);
        EXPECT_EQ(static_cast<IUnknown*>(realised)->Release(), 0u);
    }
    const LPVOID geometry = ellipse.GetHandle();
    static_cast<IUnknown*>(geometry)->AddRef();
    manager->ReleaseAllResources();
    EXPECT_EQ(static_cast<IUnknown*>(geometry)->Release(), 0u) << "released with the list";
    EXPECT_EQ(ellipse.GetHandle(), nullptr);
    // A released resource is not spent: it still holds its description, and the next draw realises
    // it again with a single reference.
    manager->FillGeometry(ellipse, brush);
    ASSERT_NE(ellipse.GetHandle(), nullptr) << "realised again on its next use";
    EXPECT_EQ(CountAfterOwnReference(ellipse.GetHandle()), 1u);
    // The manager goes before the resources it realised. It has to clear their handles and their
    // links to itself, or their destructors would later reach for a manager that no longer exists.
    manager.reset();
    for (const CZUVIGraphicsResource* resource :
         std::initializer_list<const CZUVIGraphicsResource*>{&brush, &dashed, &format, &ellipse, &image})
    {
        EXPECT_EQ(resource->GetHandle(), nullptr);
        EXPECT_EQ(resource->GetGraphicsManager(), nullptr) << "nothing names the destroyed manager";
    }
    DeleteObject(bitmap);
    EXPECT_EQ(GdiObjectCount(), gdiBefore);
}

// A brush realised by another live manager is realised again by this one, which draws it.
TEST_F(D2DSceneTest, ABrushOfAnotherLiveManagerIsTakenOver)
{
    TestDib other(8, 8);
    other.Fill(kD2DPaper);
    CZUVIGraphicsManagerD2D second;
    second.BindDC(CDC::FromHandle(other.Dc()), CRect(0, 0, 8, 8));
    ASSERT_TRUE(second.BeginDraw());
    second.Clear(kD2DWhiteInk);
    CZUVIBrush brush(kD2DRed);
    manager->FillRectangle(CZUVIRect(0., 0., 8., 8.), brush);
    // Takes the brush over while the first manager's pass is still open and its rectangle is not
    // yet on the bitmap. The first rectangle must come out red all the same when At ends that
    // pass.
    second.FillRectangle(CZUVIRect(0., 0., 8., 8.), brush);
    second.EndDraw();
    EXPECT_TRUE(D2DNear(At(4, 4), RGB(255, 0, 0)));
    EXPECT_TRUE(D2DNear(D2DColorAt(other, 4, 4), RGB(255, 0, 0)));
    EXPECT_EQ(brush.GetGraphicsManager(), &second);
}

// A pass whose end the target refuses is reported lost until a pass ends whole; a call the
// target rejects makes its end fail as a lost device's would.
TEST_F(D2DSceneTest, AFailedEndReportsTheDrawingLost)
{
    manager->EndDraw();
    EXPECT_FALSE(manager->IsLastDrawLost());
    ASSERT_TRUE(manager->BeginDraw());
    ID2D1RenderTarget* target = manager->GetRenderTarget();
    ASSERT_NE(target, nullptr);
    const D2D1_BITMAP_PROPERTIES properties{{DXGI_FORMAT_B8G8R8A8_UNORM, D2D1_ALPHA_MODE_PREMULTIPLIED}, 96.f, 96.f};
    ID2D1Bitmap* created = nullptr;
    ASSERT_HRESULT_SUCCEEDED(target->CreateBitmap(D2D1_SIZE_U{1, 1}, nullptr, 0, &properties, &created));
    const CZUVIComOwner<ID2D1Bitmap> bitmap(created);
    const D2D1_RECT_F area{0.f, 0.f, 1.f, 1.f};
    // Mode 7 is not a value of the enumeration, so the target rejects the call. DrawBitmap returns
    // nothing; Direct2D keeps the error and hands it out when the pass ends, which is where a lost
    // device shows up too.
    target->DrawBitmap(bitmap.get(), &area, 1.f, D2D1_BITMAP_INTERPOLATION_MODE(7), nullptr);
    manager->EndDraw();
    EXPECT_TRUE(manager->IsLastDrawLost());
    // A failed end must not block the manager: the next pass opens, and ending it without an error
    // clears the lost state.
    ASSERT_TRUE(manager->BeginDraw());
    manager->EndDraw();
    EXPECT_FALSE(manager->IsLastDrawLost());
}

TEST_F(D2DSceneTest, LostRenderTargetIsRecreatedAndResourcesRealisedAgain)
{
    // Destroys the fixture's manager with its open pass, so the one that loses its target is alone
    // on the bitmap.
    manager.reset();
    LosingManager losing;
    losing.BindDC(CDC::FromHandle(dib.Dc()), CRect(0, 0, kSize, kSize));
    ASSERT_TRUE(losing.BeginDraw());
    CZUVIBrush red(kD2DRed);
    losing.FillRectangle(CZUVIRect(0., 0., 8., 8.), red);
    losing.EndDraw();
    const LPVOID before = red.GetHandle();
    // Held so that the count can be read after the target is replaced. A brush made by the old
    // target cannot be used with the new one, so the manager has to drop it and not carry it over.
    static_cast<IUnknown*>(before)->AddRef();
    losing.RecreateRenderTarget();
    EXPECT_EQ(static_cast<IUnknown*>(before)->Release(), 0u) << "a resource of the lost target is let go";
    EXPECT_EQ(red.GetHandle(), nullptr);
    ASSERT_NE(losing.GetRenderTarget(), nullptr);
    // The new target gets the DC and rectangle of the earlier binding without the caller binding
    // again; otherwise the BeginDraw below would fail.
    EXPECT_FALSE(losing.IsBindFailed()) << "bound again where it was";
    ASSERT_TRUE(losing.BeginDraw());
    losing.Clear(kD2DWhiteInk);
    CZUVIBrush blue(kD2DBlue);
    losing.FillRectangle(CZUVIRect(20., 20., 30., 30.), blue);
    losing.EndDraw();
    EXPECT_TRUE(D2DNear(D2DColorAt(dib, 25, 25), RGB(0, 0, 255))) << "the new target draws";
}
