// Every graphics back-end the factory gives without falling back draws the shared scenes into a
// 32-bit DIB: the scenes' sample points keep their colours, nothing lands outside a scene's
// rectangle, and the picture stays close to the GDI back-end's by the tolerances of one table.
#include "tests/uilib/drawing/DcStateCheck.h"
#include "tests/uilib/drawing/TestDib.h"
#include "tests/uilib/graphics/BackendScenes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <numbers>
#include <string>
#include <set>

namespace
{
// How far the picture of a scene by the back-end that drew it may stray from GDI's.
struct Tolerance
{
    // Added to every sample's own tolerance.
    int sampleSlack;
    // A pixel differs from GDI's when one of its channels is further off than this.
    int channel;
    // Pixels this close to a colour change in GDI's picture are smoothed differently by every
    // back-end and are not compared.
    int edgeRadius;
    // The share of the compared pixels that may differ.
    double share;
    // Why this back-end cannot draw the scene on the platform the tests run on (Wine): its
    // pictures are then only reported, not checked.
    const char* platformGap = nullptr;
};

struct SceneTolerances
{
    const char* scene;
    // By the factory's kind: GDI, Direct2D, GDI+.
    Tolerance gdi;
    Tolerance d2d;
    Tolerance gdiPlus;
};

// The one place to tune when a back-end arrives. GDI is compared with itself and must match
// exactly; the others start with room for their own smoothing, caps (GDI's wide pens are always
// round), dash patterns, gradient interpolation and font rasterisation.
constexpr Tolerance kSame{0, 0, 0, 0.};
constexpr Tolerance kShapes{8, 24, 1, .02};
const SceneTolerances kTolerances[] = {
    {"Lines with caps and dashes",
     kSame,
     {8, 24, 1, .06, "Wine's Direct2D ignores stroke styles: no caps, no dashes"},
     {8, 24, 1, .06}},
    {"Filled and outlined shapes", kSame, kShapes, kShapes},
    {"Path with arcs and Beziers", kSame, kShapes, kShapes},
    {"Linear gradients", kSame, {16, 24, 1, .05}, {16, 24, 1, .05}},
    // GDI draws the radial kinds as the nearest linear ones: about 30% of a true radial gradient
    // differs from its picture.
    {"Radial gradient", kSame, {24, 32, 1, .35}, {24, 32, 1, .35}},
    {"Text", kSame, {8, 40, 3, .04, "Wine's DirectWrite finds no fonts in the test prefix"}, {8, 40, 3, .04}},
    {"Image with alpha", kSame, {12, 16, 2, .02}, {12, 16, 2, .02}},
    {"Clipping", kSame, kShapes, kShapes},
    {"Layers", kSame, kShapes, kShapes},
    {"Transforms", kSame, kShapes, kShapes},
};

const Tolerance* FindTolerance(const char* scene, int kind)
{
    for (const SceneTolerances& row : kTolerances)
        if (std::strcmp(row.scene, scene) == 0)
            return kind == CZUVIGraphicsManager::kD2D       ? &row.d2d
                   : kind == CZUVIGraphicsManager::kGdiPlus ? &row.gdiPlus
                                                            : &row.gdi;
    return nullptr;
}

// Scenes are drawn inside a margin that must stay paper.
constexpr int kMargin = 10;
constexpr int kSceneSide = 100;
constexpr int kSide = kSceneSide + 2 * kMargin;
const CRect kSceneRect(kMargin, kMargin, kMargin + kSceneSide, kMargin + kSceneSide);

std::unique_ptr<TestDib> DrawScene(CZUVIGraphicsManager& manager, const BackendScene& scene)
{
    auto dib = std::make_unique<TestDib>(kSide, kSide);
    dib->Fill(kPaperColor);
    manager.BindDC(CDC::FromHandle(dib->Dc()), CRect(0, 0, kSide, kSide));
    EXPECT_TRUE(manager.BeginDraw());
    // Direct2D's DC target hands its whole surface over at the end, not only what was drawn.
    manager.Clear(CZUVIColor(kPaperColor));
    DrawBackendScene(manager, scene, CZUVIRect(kSceneRect));
    manager.EndDraw();
    manager.BindDCEx(nullptr, FALSE);
    return dib;
}

int ChannelDistance(DWORD a, DWORD b)
{
    int distance = 0;
    for (int shift : {0, 8, 16})
        distance = std::max(distance, std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)));
    return distance;
}

COLORREF ColorAt(const TestDib& dib, CPoint point)
{
    const DWORD p = dib.Pixel(point.x, point.y);
    return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
}

DWORD PixelOf(COLORREF color)
{
    return DWORD(GetRValue(color)) << 16 | DWORD(GetGValue(color)) << 8 | GetBValue(color);
}

// Near a colour change of the reference: a pixel within the radius differs from this one.
bool IsEdge(const TestDib& reference, int x, int y, int radius, int channel)
{
    const DWORD centre = reference.Pixel(x, y);
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx)
        {
            const int nx = x + dx;
            const int ny = y + dy;
            if (nx >= 0 && ny >= 0 && nx < kSide && ny < kSide &&
                ChannelDistance(reference.Pixel(nx, ny), centre) > channel)
                return true;
        }
    return false;
}

// The share of the pixels away from the reference's edges that differ from it.
double DifferingShare(const TestDib& drawn, const TestDib& reference, const Tolerance& tolerance)
{
    int compared = 0;
    int differing = 0;
    for (int y = kSceneRect.top; y < kSceneRect.bottom; ++y)
        for (int x = kSceneRect.left; x < kSceneRect.right; ++x)
        {
            if (IsEdge(reference, x, y, tolerance.edgeRadius, tolerance.channel))
                continue;
            ++compared;
            differing += ChannelDistance(drawn.Pixel(x, y), reference.Pixel(x, y)) > tolerance.channel;
        }
    return compared == 0 ? 0. : double(differing) / compared;
}

void ExpectSamples(const TestDib& drawn, const BackendScene& scene, const Tolerance& tolerance)
{
    for (const SceneSample& sample : scene.samples)
    {
        const CPoint at = SamplePixel(sample, kSceneRect);
        const COLORREF actual = ColorAt(drawn, at);
        EXPECT_LE(ChannelDistance(PixelOf(actual), PixelOf(sample.color)), sample.tolerance + tolerance.sampleSlack)
            << sample.what << " at " << at.x << "," << at.y << ": " << std::hex << PixelOf(actual) << " instead of "
            << PixelOf(sample.color);
    }
}

int PaperPixelsInMargin(const TestDib& drawn)
{
    int paper = 0;
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x)
            if (!kSceneRect.PtInRect(CPoint(x, y)))
                paper += ColorAt(drawn, CPoint(x, y)) == kPaperColor;
    return paper;
}

std::string KindName(const ::testing::TestParamInfo<int>& info)
{
    switch (info.param)
    {
    case CZUVIGraphicsManager::kD2D:
        return "Direct2D";
    case CZUVIGraphicsManager::kGdiPlus:
        return "GdiPlus";
    default:
        return "GDI";
    }
}
}  // namespace

class BackendComparison : public ::testing::TestWithParam<int>
{
protected:
    void SetUp() override
    {
        manager.reset(CZUVIGraphicsManager::CreateInstance(GetParam(), FALSE));
        if (manager == nullptr || !manager->IsValid())
            GTEST_SKIP() << "the factory gives no back-end of kind " << GetParam() << " without falling back";
    }

    // A 220 x 120 paper with what draw puts on it in black, 2 px wide.
    void DrawInBlack(TestDib& dib, const std::function<void(CZUVIGraphicsManager&, CZUVIBrush&)>& draw)
    {
        dib.Fill(kPaperColor);
        manager->BindDC(CDC::FromHandle(dib.Dc()), CRect(0, 0, 220, 120));
        ASSERT_TRUE(manager->BeginDraw());
        manager->Clear(CZUVIColor(kPaperColor));
        CZUVIBrush black(CZUVIColor(RGB(0, 0, 0)));
        draw(*manager, black);
        manager->EndDraw();
        manager->BindDCEx(nullptr, FALSE);
    }

    std::unique_ptr<CZUVIGraphicsManager> manager;
};

// How many of the nine pixels round a point are not paper.
int InkAround(const TestDib& dib, int x, int y)
{
    int ink = 0;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            ink += (dib.Pixel(x + dx, y + dy) & 0xFFFFFF) != PixelOf(kPaperColor);
    return ink;
}

TEST_P(BackendComparison, ScenesKeepTheirSamplesAndStayCloseToGdi)
{
    std::unique_ptr<CZUVIGraphicsManager> gdi(CZUVIGraphicsManager::CreateInstance(CZUVIGraphicsManager::kGDI));
    ASSERT_NE(gdi, nullptr);
    for (const BackendScene& scene : BackendScenes())
    {
        SCOPED_TRACE(scene.name);
        const Tolerance* tolerance = FindTolerance(scene.name, manager->GetType());
        ASSERT_NE(tolerance, nullptr) << "every scene has a row of tolerances";
        const auto drawn = DrawScene(*manager, scene);
        EXPECT_EQ(PaperPixelsInMargin(*drawn), kSide * kSide - kSceneSide * kSceneSide) << "drawn outside the scene";
        const auto reference = DrawScene(*gdi, scene);
        const double share = DifferingShare(*drawn, *reference, *tolerance);
        if (tolerance->platformGap != nullptr)
        {
            std::printf("[   NOTE   ] %s: %.3f unlike GDI, not checked: %s\n", scene.name, share,
                        tolerance->platformGap);
            continue;
        }
        ExpectSamples(*drawn, scene, *tolerance);
        EXPECT_LE(share, tolerance->share) << "share of pixels unlike GDI's";
    }
}

// Drawn again and again, the scenes leave the device context as they found it and give back every
// GDI object they made.
TEST_P(BackendComparison, ScenesLeaveTheContextAndNoObjectsBehind)
{
    TestDib dib(kSide, kSide);
    const auto drawAll = [&]
    {
        DcStateCheckAtEnd check(dib.Dc());
        for (const BackendScene& scene : BackendScenes())
        {
            manager->BindDC(CDC::FromHandle(dib.Dc()), CRect(0, 0, kSide, kSide));
            ASSERT_TRUE(manager->BeginDraw());
            DrawBackendScene(*manager, scene, CZUVIRect(kSceneRect));
            manager->EndDraw();
        }
        manager->BindDCEx(nullptr, FALSE);
    };
    drawAll();
    const DWORD before = GdiObjectCount();
    ASSERT_NE(before, 0u);
    for (int round = 0; round < 3; ++round)
        drawAll();
    EXPECT_EQ(GdiObjectCount(), before);
}

// An image of two pixels, red beside blue, stretched twenty times: nearest-neighbour sampling keeps
// the edge between them sharp, linear sampling blends across it. GDI stretches one way whatever is
// asked, halftone, for the call only (the device context's own mode is back afterwards); its alpha
// blending stretches as COLORONCOLOR on every system, so its picture here has no alpha channel.
TEST_P(BackendComparison, ImagesStretchByTheInterpolationAsked)
{
    const bool bGdi = manager->GetType() == CZUVIGraphicsManager::kGDI;
    TestDib source(2, 1, bGdi ? 24 : 32);
    const DWORD red = 0xFFFF0000;
    const DWORD blue = 0xFF0000FF;
    std::memcpy(source.At(0, 0), &red, bGdi ? 3 : 4);
    std::memcpy(source.At(1, 0), &blue, bGdi ? 3 : 4);
    const struct
    {
        int interpolation;
        bool blended;
    } cases[] = {{CZUVIGraphicsManager::InterpolationNearestNeighbor, false},
                 {CZUVIGraphicsManager::InterpolationLinear, true}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.interpolation);
        TestDib target(40, 20);
        ::SetStretchBltMode(target.Dc(), COLORONCOLOR);
        manager->BindDC(CDC::FromHandle(target.Dc()), CRect(0, 0, 40, 20));
        ASSERT_TRUE(manager->BeginDraw());
        CZUVIImage image(source.Handle());
        manager->DrawImage(image, CZUVIPoint(), CZUVISize(40., 20.), 1., c.interpolation);
        manager->EndDraw();
        manager->BindDCEx(nullptr, FALSE);
        EXPECT_EQ(::GetStretchBltMode(target.Dc()), COLORONCOLOR);
        // Nearest neighbour gives two colours along the row, pure red then pure blue; linear
        // sampling passes through mixes of them.
        std::set<DWORD> shades;
        for (int x = 0; x < 40; ++x)
            shades.insert(target.Pixel(x, 10) & 0xFFFFFF);
        if (c.blended || bGdi)
            EXPECT_GT(shades.size(), 2u);
        else
            EXPECT_EQ(shades, (std::set<DWORD>{0xFF0000, 0x0000FF}));
    }
}

// An arc between two angles on a wide ellipse ends where the angles point from the centre. Taken as
// the ellipse's parameter instead, the same angles end it up to 26 px further out along the
// outline, so the outline just past each end must stay paper. DrawArc, given the two end points,
// must draw the same arc.
TEST_P(BackendComparison, ArcsOnWideEllipsesEndWhereTheirAnglesPoint)
{
    const CZUVIEllipse ellipse(CZUVIPoint(110., 70.), 80., 30.);
    // The outline point seen from the centre at the angle (degrees, y upward).
    const auto outlineAt = [&ellipse](double degrees)
    {
        const double c = std::cos(degrees * std::numbers::pi / 180.);
        const double s = std::sin(degrees * std::numbers::pi / 180.);
        const double reach = 1. / std::hypot(c / ellipse.radiusX, s / ellipse.radiusY);
        return CZUVIPoint(ellipse.point.x + reach * c, ellipse.point.y - reach * s);
    };
    const auto inked = [](const TestDib& dib, const CZUVIPoint& point)
    { return InkAround(dib, int(std::lround(point.x)), int(std::lround(point.y))); };
    const struct
    {
        const char* call;
        std::function<void(CZUVIGraphicsManager&, CZUVIBrush&)> draw;
    } cases[] = {
        {"DrawArcEx", [&](CZUVIGraphicsManager& m, CZUVIBrush& b) { m.DrawArcEx(ellipse, 30., 120., FALSE, b, 2.); }},
        {"DrawArc", [&](CZUVIGraphicsManager& m, CZUVIBrush& b)
         { m.DrawArc(outlineAt(30.), outlineAt(120.), 80., 30., FALSE, FALSE, b, 2.); }},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.call);
        TestDib dib(220, 120);
        DrawInBlack(dib, c.draw);
        for (double inside : {35., 90., 115.})
            EXPECT_GT(inked(dib, outlineAt(inside)), 0) << "nothing drawn at " << inside << " degrees";
        // Both lie on the arc the parameter reading would draw (30 to 120 degrees of parameter).
        for (double beyond : {20., 140.})
            EXPECT_EQ(inked(dib, outlineAt(beyond)), 0) << "drawn past the end, at " << beyond << " degrees";
    }
}

// Equal start and finish angles, a whole turn apart or the same, go the whole way round the
// ellipse in either direction, as GDI's Arc does.
TEST_P(BackendComparison, ArcsOfAWholeTurnDrawTheWholeEllipse)
{
    const CZUVIEllipse ellipse(CZUVIPoint(110., 70.), 80., 30.);
    const struct
    {
        double start;
        double finish;
        BOOL clockwise;
    } cases[] = {{0., 360., FALSE}, {0., 360., TRUE}, {45., 45., FALSE}, {-90., 270., TRUE}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.start << " to " << c.finish << (c.clockwise ? " clockwise" : ""));
        TestDib dib(220, 120);
        DrawInBlack(dib, [&](CZUVIGraphicsManager& m, CZUVIBrush& black)
                    { m.DrawArcEx(ellipse, c.start, c.finish, c.clockwise, black, 2.); });
        // The outline's right, top, left and bottom points, and points between them.
        const POINT outline[] = {{190, 70}, {110, 40}, {30, 70}, {110, 100}, {167, 49}, {53, 91}};
        for (const POINT& at : outline)
            EXPECT_GT(InkAround(dib, at.x, at.y), 0) << "nothing drawn at " << at.x << ", " << at.y;
        EXPECT_EQ(dib.Pixel(110, 70) & 0xFFFFFF, PixelOf(kPaperColor)) << "the inside stays paper";
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, BackendComparison,
                         ::testing::Values(CZUVIGraphicsManager::kGDI, CZUVIGraphicsManager::kD2D,
                                           CZUVIGraphicsManager::kGdiPlus),
                         KindName);
