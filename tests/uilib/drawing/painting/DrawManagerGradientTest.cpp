#include "tests/uilib/drawing/TestDib.h"

#include "uilib/controls/dialogs/ZUVIDrawOnGlass.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/images/ZUVIToolBarImages.h"

#include <gtest/gtest.h>

namespace
{
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr DWORD kMarker = Argb(0, 1, 2, 3);

DWORD Opaque(COLORREF color)
{
    return Argb(0, GetRValue(color), GetGValue(color), GetBValue(color));
}
}  // namespace

TEST(DrawManagerGradients, HorizontalRunsFromStartAtTheBottom)
{
    DibDC dib(4, 64);
    CZUVIDrawManager dm(dib.Cdc());
    dm.FillGradient(RECT{0, 0, 4, 64}, kRed, kBlue, TRUE);
    EXPECT_EQ(dib.Pixel(0, 63), Opaque(kRed));
    EXPECT_EQ(dib.Pixel(3, 0), Opaque(RGB(255 >> 6, 0, (63 * 255) >> 6)));
    EXPECT_EQ(dib.Pixel(0, 31), Opaque(RGB((32 * 255) >> 6, 0, (32 * 255) >> 6)));

    // Four pixels wide: of the 64 bands only every 16th has a width, the last one of each pixel.
    dm.FillGradient(RECT{0, 0, 4, 64}, kRed, kBlue, FALSE);
    EXPECT_EQ(dib.Pixel(0, 10), Opaque(RGB((49 * 255) >> 6, 0, (15 * 255) >> 6)));
    EXPECT_EQ(dib.Pixel(3, 10), Opaque(RGB(255 >> 6, 0, (63 * 255) >> 6)));
}

TEST(DrawManagerGradients, FlatPartsThatMeetLeaveOutTheBands)
{
    DibDC dib(2, 100);
    dib.Fill(kMarker);
    CZUVIDrawManager dm(dib.Cdc());
    dm.FillGradient(RECT{0, 0, 2, 100}, kRed, kBlue, TRUE, 60, 50);
    EXPECT_EQ(dib.Pixel(0, 0), Opaque(kBlue));  // top 60 %: the finish colour
    EXPECT_EQ(dib.Pixel(0, 59), Opaque(kBlue));
    EXPECT_EQ(dib.Pixel(0, 70), kMarker);       // between them nothing is drawn
    EXPECT_EQ(dib.Pixel(0, 99), Opaque(kRed));  // bottom half of the rest: the start colour
    EXPECT_EQ(dib.Pixel(0, 80), Opaque(kRed));
}

TEST(DrawManagerGradients, AnglesOfHalfTurnsAreBandFills)
{
    DibDC angled(64, 8);
    DibDC vertical(64, 8);
    CZUVIDrawManager(angled.Cdc()).FillGradientAngle(RECT{0, 0, 64, 8}, kRed, kBlue, 180);
    CZUVIDrawManager(vertical.Cdc()).FillGradient(RECT{0, 0, 64, 8}, kBlue, kRed, FALSE);
    for (int x = 0; x < 64; x += 7)
        EXPECT_EQ(angled.Pixel(x, 4), vertical.Pixel(x, 4)) << x;

    // a slanted fill covers the whole rectangle and runs from start to finish along x
    DibDC slanted(64, 16);
    slanted.Fill(kMarker);
    CZUVIDrawManager(slanted.Cdc()).FillGradientAngle(RECT{0, 0, 64, 16}, kRed, kBlue, 45);
    for (int y = 0; y < 16; y += 5)
        for (int x = 0; x < 64; x += 9)
            EXPECT_NE(slanted.Pixel(x, y), kMarker) << x << "," << y;
    EXPECT_GT(slanted.At(0, 8)[2], slanted.At(63, 8)[2]);  // more red on the left
}

TEST(DrawManagerGradients, OnGlassTheFillIsOpaque)
{
    DibDC dib(8, 8);
    {
        CZUVIDrawOnGlass glass;
        CZUVIDrawManager(dib.Cdc()).FillGradient(RECT{2, 2, 6, 6}, kRed, kBlue, TRUE);
    }
    EXPECT_EQ(dib.Pixel(2, 5), Argb(255, (49 * 255) >> 6, 0, (15 * 255) >> 6));
    EXPECT_EQ(dib.Pixel(1, 1), 0u);
}

TEST(DrawManagerGradients, TwoPhaseRowsAndFrame)
{
    DibDC dib(5, 4);
    dib.Fill(kMarker);
    const COLORREF c1 = RGB(0, 0, 0), c2 = RGB(200, 0, 0), c3 = RGB(0, 100, 0), c4 = RGB(0, 200, 0);
    CZUVIDrawManager::FillTwoPhaseGradient(dib.Cdc(), 0, 0, 5, 4, c1, c2, c3, c4);
    EXPECT_EQ(dib.Pixel(2, 0), Opaque(c1));
    EXPECT_EQ(dib.Pixel(2, 1), Opaque(RGB(100, 0, 0)));  // (1 - 0) * 2 / 4 of the way
    EXPECT_EQ(dib.Pixel(2, 2), Opaque(c3));
    EXPECT_EQ(dib.Pixel(2, 3), Opaque(RGB(0, 150, 0)));

    dib.Fill(kMarker);
    CZUVIDrawManager::DrawTwoPhaseGradientFrame(dib.Cdc(), 0, 0, 5, 4, c1, c2, c3, c4);
    EXPECT_EQ(dib.Pixel(2, 0), Opaque(c1));
    EXPECT_EQ(dib.Pixel(2, 3), Opaque(c4));
    EXPECT_EQ(dib.Pixel(0, 1), Opaque(RGB(100, 0, 0)));
    EXPECT_EQ(dib.Pixel(4, 2), Opaque(c3));
    EXPECT_EQ(dib.Pixel(2, 1), kMarker);
}

TEST(DrawManagerGradients, ShadowDarkensRightAndBelowAndRestores)
{
    DibDC dib(40, 40);
    dib.Fill(Argb(0, 200, 200, 200));
    CZUVIDrawManager dm(dib.Cdc());
    const RECT object{5, 5, 25, 25};
    EXPECT_TRUE(dm.DrawShadow(RECT{5, 5, 9, 25}, 4));  // depth equal to the width: nothing
    EXPECT_EQ(dib.Pixel(10, 10), Argb(0, 200, 200, 200));

    CBitmap right;
    CBitmap bottom;
    ASSERT_TRUE(dm.DrawShadow(object, 4, 100, 50, &right, &bottom));
    EXPECT_NE(right.GetSafeHandle(), nullptr);
    EXPECT_NE(bottom.GetSafeHandle(), nullptr);
    const BYTE rightBand = dib.At(25, 15)[0];
    EXPECT_LT(rightBand, 200);
    EXPECT_LT(dib.At(15, 25)[0], 200);
    EXPECT_EQ(dib.Pixel(15, 15), Argb(0, 200, 200, 200));  // the object itself
    EXPECT_EQ(dib.Pixel(35, 35), Argb(0, 200, 200, 200));  // beyond the shadow

    // The object moves away; a second call with both strips saved only draws them back.
    dib.Fill(Argb(0, 10, 20, 30));
    ASSERT_TRUE(dm.DrawShadow(object, 4, 100, 50, &right, &bottom));
    EXPECT_EQ(dib.At(25, 15)[0], rightBand);
    EXPECT_EQ(dib.Pixel(15, 15), Argb(0, 10, 20, 30));
}

// A shadow reads and writes its object's box and its own, and changes only the bands beside and
// below the object: the object, the pixels beyond and those the clip region leaves out keep theirs.
TEST(DrawManagerGradients, AShadowChangesOnlyItsBandsWithinTheClip)
{
    constexpr int kSize = 60;
    const auto background = [](int x, int y) { return Argb(0, (x * 11 + y * 3) & 255, (y * 7) & 255, (x ^ y) & 255); };
    const RECT object{10, 8, 30, 40};
    constexpr int kDepth = 5;
    for (const BOOL bClipped : {FALSE, TRUE})
    {
        SCOPED_TRACE(bClipped ? "clipped" : "whole");
        DibDC dib(kSize, kSize);
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x)
                dib.SetPixel(x, y, background(x, y));
        const RECT clip{0, 0, kSize, 30};
        if (bClipped)
            ::IntersectClipRect(dib.Cdc(), clip.left, clip.top, clip.right, clip.bottom);
        ASSERT_TRUE(CZUVIDrawManager(dib.Cdc()).DrawShadow(object, kDepth, 100, 60));
        int nChanged = 0;
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x)
            {
                const bool bRight = x >= object.right && x < object.right + kDepth && y < object.bottom + kDepth - 1;
                const bool bBelow = y >= object.bottom - 1 && y < object.bottom - 1 + kDepth && x >= object.left &&
                                    x < object.right + kDepth;
                const bool bShown = !bClipped || (x < clip.right && y < clip.bottom);
                if (!(bRight || bBelow) || !bShown)
                {
                    ASSERT_EQ(background(x, y), dib.Pixel(x, y)) << "at " << x << ", " << y;
                }
                nChanged += dib.Pixel(x, y) != background(x, y);
            }
        EXPECT_GT(nChanged, bClipped ? kDepth * 10 : kDepth * (object.bottom - object.top));
    }
}

// A shadow to the left is the mirror image of one to the right, one pixel over, on a background
// mirrored the same way: both read and write exactly the pixels beside and below the object. The
// shadows run after a larger one, as they do when a window paints many, so their working canvas is
// larger than they need.
TEST(DrawManagerGradients, LeftShadowsMirrorRightShadowsAfterLargerOnes)
{
    constexpr int kWidth = 120;
    constexpr int kHeight = 90;
    const auto background = [](int x, int y)
    { return Argb(0, (x * 7 + y) & 255, (y * 5 + x * 3) & 255, (x ^ y) & 255); };
    struct Case
    {
        RECT rect;
        int depth;
        COLORREF base;
    };
    const Case cases[] = {
        {{20, 10, 70, 50}, 5, kNoColor}, {{30, 5, 40, 60}, 4, RGB(40, 90, 200)}, {{10, 30, 100, 38}, 6, kNoColor}};
    for (const Case& c : cases)
    {
        DibDC large(300, 200);
        CZUVIDrawManager(large.Cdc()).DrawShadow(RECT{10, 10, 280, 180}, 8);

        DibDC right(kWidth, kHeight);
        DibDC left(kWidth, kHeight);
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
            {
                right.SetPixel(x, y, background(x, y));
                left.SetPixel(x, y, background((kWidth - x) % kWidth, y));
            }
        const RECT mirrored{kWidth - c.rect.right, c.rect.top, kWidth - c.rect.left, c.rect.bottom};
        ASSERT_TRUE(CZUVIDrawManager(right.Cdc()).DrawShadow(c.rect, c.depth, 100, 60, nullptr, nullptr, c.base, TRUE));
        ASSERT_TRUE(
            CZUVIDrawManager(left.Cdc()).DrawShadow(mirrored, c.depth, 100, 60, nullptr, nullptr, c.base, FALSE));
        int nDarkened = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 1; x < kWidth; ++x)
            {
                ASSERT_EQ(right.Pixel(kWidth - x, y), left.Pixel(x, y)) << "at " << x << ", " << y;
                nDarkened += left.Pixel(x, y) != background((kWidth - x) % kWidth, y);
            }
        EXPECT_GT(nDarkened, c.depth * (c.rect.bottom - c.rect.top));
    }
}

// A shadow shaded in the pixels its context draws into, as its owner describes them, gives the
// pixels of one copied out and back, whatever the context's origin and clip: a rectangle clips
// the pixels shaded, a clip of another shape takes the copy.
TEST(DrawManagerGradients, AShadowInTheTargetsPixelsMatchesACopiedOne)
{
    constexpr int kWidth = 90;
    constexpr int kHeight = 70;
    const auto background = [](int x, int y) { return Argb(0, (x * 5 + y) & 255, (y * 9) & 255, (x ^ y) & 255); };
    struct Case
    {
        const char* what;
        POINT origin;
        const RECT* pClip;  // none: no clip region
        bool bComplex;
        BOOL bRightSide;
    };
    const RECT part{0, 0, 70, 40};
    const RECT nothing{80, 60, 80, 60};
    const Case cases[] = {
        {"plain", {0, 0}, nullptr, false, TRUE},
        {"left side", {0, 0}, nullptr, false, FALSE},
        {"moved origin", {7, -4}, nullptr, false, TRUE},
        {"clipped to a rectangle", {3, 2}, &part, false, TRUE},
        {"clipped to nothing", {0, 0}, &nothing, false, TRUE},
        {"clipped to two rectangles", {0, 0}, &part, true, TRUE},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        DibDC copied(kWidth, -kHeight);
        DibDC inPlace(kWidth, -kHeight);
        for (DibDC* pDib : {&copied, &inPlace})
        {
            for (int y = 0; y < kHeight; ++y)
                for (int x = 0; x < kWidth; ++x)
                    pDib->SetPixel(x, y, background(x, y));
            ::SetViewportOrgEx(pDib->Cdc(), c.origin.x, c.origin.y, nullptr);
            if (c.pClip != nullptr)
            {
                CRgn clip;
                clip.CreateRectRgnIndirect(c.pClip);
                if (c.bComplex)
                {
                    CRgn second;
                    second.CreateRectRgn(50, 45, 70, 60);
                    clip.CombineRgn(&clip, &second, RGN_OR);
                }
                ::SelectClipRgn(pDib->Cdc(), clip);
            }
        }
        const RECT object{20, 15, 60, 45};
        ASSERT_TRUE(
            CZUVIDrawManager(copied.Cdc()).DrawShadow(object, 5, 100, 70, nullptr, nullptr, kNoColor, c.bRightSide));
        const CZUVIDrawManager::XPixels pixels{inPlace.At(0, 0), kWidth, kHeight};
        ASSERT_TRUE(CZUVIDrawManager(inPlace.Cdc(), pixels)
                        .DrawShadow(object, 5, 100, 70, nullptr, nullptr, kNoColor, c.bRightSide));
        int nChanged = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
            {
                ASSERT_EQ(copied.Pixel(x, y), inPlace.Pixel(x, y)) << "at " << x << ", " << y;
                nChanged += inPlace.Pixel(x, y) != background(x, y);
            }
        if (c.pClip == &nothing)
            EXPECT_EQ(nChanged, 0);
        else
            EXPECT_GT(nChanged, 5 * 15);
    }
}
