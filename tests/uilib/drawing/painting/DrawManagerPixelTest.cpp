/*
 * Puts known pixels into small bitmaps, runs the operations that rework existing pixels
 * (highlight, grey, mirror, alpha, retint) and reads the result back. Within a test the steps
 * share one bitmap, so each expected value builds on the step before. Alpha tells the two outcomes
 * apart: highlighting and greying set it to 255 on pixels they change, while skipped pixels keep
 * 0. The last test covers the canvas class, whose pixel memory may be handed from one user to the
 * next.
 */
#include "tests/uilib/drawing/TestDib.h"

#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/images/ZUVIPixelCanvas.h"

#include <gtest/gtest.h>

TEST(DrawManagerPixels, HighlightScalesOrBlendsAndMakesOpaque)
{
    DibDC dib(4, 1);
    dib.Fill(Argb(0, 100, 50, 20));
    dib.SetPixel(3, 0, Argb(0, 255, 0, 255));  // the transparent colour
    CZUVIDrawManager dm(dib.Cdc());
    const RECT all{0, 0, 4, 1};

    // At 100 percent there is nothing to scale: the call succeeds and even the alpha stays 0.
    // Above 100 together with a blend colour it is refused.
    EXPECT_TRUE(dm.HighlightRect(all, 100));
    EXPECT_EQ(dib.Pixel(0, 0), Argb(0, 100, 50, 20));
    EXPECT_FALSE(dm.HighlightRect(all, 150, kNoColor, 0, RGB(255, 255, 255)));
    EXPECT_EQ(dib.Pixel(0, 0), Argb(0, 100, 50, 20));

    ASSERT_TRUE(dm.HighlightRect(all, 50, RGB(255, 0, 255)));
    EXPECT_EQ(dib.Pixel(0, 0), Argb(255, 50, 25, 10));
    EXPECT_EQ(dib.Pixel(3, 0), Argb(0, 255, 0, 255));

    // The pixel holds (50, 25, 10) from the step before, so half-way to (250, 125, 110) is (150,
    // 75, 60).
    ASSERT_TRUE(dm.HighlightRect(RECT{0, 0, 1, 1}, 50, kNoColor, 0, RGB(250, 125, 110)));
    EXPECT_EQ(dib.Pixel(0, 0), Argb(255, 150, 75, 60));  // half-way toward the blend colour

    // within the tolerance of the transparent colour nothing changes
    dib.SetPixel(1, 0, Argb(0, 250, 5, 250));
    ASSERT_TRUE(dm.HighlightRect(RECT{1, 0, 2, 1}, 50, RGB(255, 0, 255), 10));
    EXPECT_EQ(dib.Pixel(1, 0), Argb(0, 250, 5, 250));
}

TEST(DrawManagerPixels, GreyKeepsTheTransparentColour)
{
    DibDC dib(2, 1);
    dib.SetPixel(0, 0, Argb(0, 255, 0, 0));
    dib.SetPixel(1, 0, Argb(0, 0, 255, 0));
    CZUVIDrawManager dm(dib.Cdc());
    ASSERT_TRUE(dm.GrayRect(RECT{0, 0, 2, 1}, 100, RGB(0, 255, 0)));
    EXPECT_EQ(dib.Pixel(0, 0), Argb(255, 127, 127, 127));  // lightness 0.5, truncated
    EXPECT_EQ(dib.Pixel(1, 0), Argb(0, 0, 255, 0));
    // Starts from the grey 127 left by the first call: (127 + 255) / 2 = 191.
    ASSERT_TRUE(dm.GrayRect(RECT{0, 0, 1, 1}, -1, kNoColor, RGB(255, 255, 255)));
    EXPECT_EQ(dib.Pixel(0, 0), Argb(255, 191, 191, 191));  // half-way to the disabled colour
    EXPECT_TRUE(dm.GrayRect(RECT{1, 1, 1, 1}));
}

TEST(DrawManagerPixels, MirrorAndAlpha)
{
    DibDC dib(3, 2);
    for (int x = 0; x < 3; ++x)
    {
        dib.SetPixel(x, 0, Argb(0, BYTE(x), 0, 0));
        dib.SetPixel(x, 1, Argb(0, BYTE(10 + x), 0, 0));
    }
    CZUVIDrawManager dm(dib.Cdc());
    // TRUE swaps columns, so row 0 becomes 2, 1, 0 and row 1 becomes 12, 11, 10. The FALSE call
    // then swaps the rows, which brings 12 to the top left.
    dm.MirrorRect(RECT{0, 0, 3, 2}, TRUE);
    EXPECT_EQ(dib.Pixel(0, 0), Argb(0, 2, 0, 0));
    EXPECT_EQ(dib.Pixel(2, 1), Argb(0, 10, 0, 0));
    dm.MirrorRect(RECT{0, 0, 3, 2}, FALSE);
    EXPECT_EQ(dib.Pixel(0, 0), Argb(0, 12, 0, 0));
    dm.MirrorRect(RECT{0, 0, 4, 2}, FALSE);  // beyond the clip box: nothing
    EXPECT_EQ(dib.Pixel(0, 0), Argb(0, 12, 0, 0));

    dib.SetPixel(1, 1, Argb(0x10, 1, 2, 3));
    // Only the top byte changes: 0x10 | 0x80 is 0x90, and the colour bytes stay as they were.
    dm.FillAlpha(RECT{1, 1, 3, 2}, 0x80);
    EXPECT_EQ(dib.Pixel(1, 1), Argb(0x90, 1, 2, 3));  // OR-ed with the existing alpha
    EXPECT_EQ(dib.Pixel(2, 1) >> 24, 0x80u);
    EXPECT_EQ(dib.Pixel(0, 1) >> 24, 0u);
}

TEST(DrawManagerPixels, RetintMovesOnlyHuesNearTheBase)
{
    for (int bits : {24, 32})
    {
        TestDib dib(2, 1, bits);
        // A 24-bit pixel stores no alpha, so it is expected to read back as 0.
        const BYTE alpha = bits == 32 ? 255 : 0;
        dib.SetPixel(0, 0, Argb(alpha, 0, 0, 200));    // blue, the base hue
        dib.SetPixel(1, 0, Argb(alpha, 200, 200, 0));  // yellow, far from it
        HBITMAP bitmap = dib.Handle();
        ASSERT_TRUE(CZUVIDrawManager::RetintBitmap(bitmap, RGB(0, 0, 255), RGB(255, 0, 0), FALSE));
        // The same handle means the bitmap was changed in place, so the bytes read through dib
        // below are the retinted ones.
        EXPECT_EQ(bitmap, dib.Handle());
        // Bytes lie in the order blue, green, red.
        const BYTE* moved = dib.At(0, 0);
        EXPECT_GT(moved[2], 150) << bits;  // now red
        EXPECT_LT(moved[0], 10) << bits;
        EXPECT_EQ(dib.Pixel(1, 0), Argb(alpha, 200, 200, 0)) << bits;
    }
}

// A kept canvas comes back with its last user's pixels, which a clear removes, and none of its
// context's state.
TEST(PixelCanvas, ACanvasOfASizeUsedBeforeClearsOnRequestAndKeepsNoState)
{
    TestDib target(32, 32);
    const RECT box{2, 2, 12, 9};
    const HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    {
        // The scope ends before the second canvas is made; a canvas still in use could not be
        // handed on.
        CZUVIPixelCanvas first(target.Dc(), box);
        ASSERT_TRUE(first.IsValid());
        // Leaves a pattern that would show up in the second canvas if Clear missed a pixel.
        for (DWORD& pixel : first.Pixels())
            pixel = 0xFF112233;
        SelectObject(first.Dc(), red);
        SetTextColor(first.Dc(), RGB(1, 2, 3));
    }
    {
        CZUVIPixelCanvas second(target.Dc(), box);
        ASSERT_TRUE(second.IsValid());
        second.Clear();
        int painted = 0;
        for (const DWORD pixel : second.Pixels())
            painted += pixel != 0;
        EXPECT_EQ(painted, 0);
        EXPECT_NE(GetCurrentObject(second.Dc(), OBJ_BRUSH), red);
        EXPECT_EQ(GetTextColor(second.Dc()), RGB(0, 0, 0));
    }
    EXPECT_TRUE(DeleteObject(red)) << "no longer selected anywhere";
}
