/*
 * These tests check the bitmap helpers of the draw manager by reading pixels straight from DIB
 * memory. Bitmaps returned by the factories belong to the caller, so each test deletes what it
 * receives. Raw pixel arrays start with the bottom row, while TestDib coordinates count y from the
 * top. The remaining tests cover the rectangle helpers that edit alpha and colour in place, and
 * the dash pattern lookup.
 */
#include "tests/uilib/drawing/TestDib.h"

#include "uilib/drawing/painting/ZUVIDrawManager.h"

#include <gtest/gtest.h>

TEST(DrawManagerBitmaps, FactoriesMakeSectionsOfTheAskedDepth)
{
    void* bits = nullptr;
    // A negative height is accepted, and the bitmap reports it as 3.
    HBITMAP bitmap = CZUVIDrawManager::CreateBitmap32(SIZE{5, -3}, &bits);
    ASSERT_NE(bitmap, nullptr);
    EXPECT_NE(bits, nullptr);
    EXPECT_EQ(DescribeBitmap(bitmap).bmBitsPixel, 32);
    EXPECT_EQ(DescribeBitmap(bitmap).bmHeight, 3);
    DeleteObject(bitmap);

    bitmap = CZUVIDrawManager::CreateBitmap24(SIZE{3, 2}, &bits);
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(DescribeBitmap(bitmap).bmBitsPixel, 24);
    // Three pixels of 3 bytes make 9, padded to the DIB row multiple of 4.
    EXPECT_EQ(DescribeBitmap(bitmap).bmWidthBytes, 12);
    DeleteObject(bitmap);

    // Cleared first so that the check below shows that the refused calls left the pointer alone.
    bits = nullptr;
    EXPECT_EQ(CZUVIDrawManager::CreateBitmap32(SIZE{0, 4}, &bits), nullptr);
    EXPECT_EQ(CZUVIDrawManager::CreateBitmap32(SIZE{4, 0}, &bits), nullptr);
    EXPECT_EQ(bits, nullptr);
}

TEST(DrawManagerBitmaps, CopiesTo32BitsWithAlpha)
{
    TestDib rgb(2, 2, 24);
    rgb.Fill(Argb(0, 255, 0, 255));
    rgb.SetPixel(1, 1, Argb(0, 10, 20, 30));
    // A 24-bit source has no alpha to copy: pixels of the given colour become 0 in all four
    // channels, and the others get alpha 255.
    HBITMAP copy = CZUVIDrawManager::CreateBitmap32FromBitmap(rgb.Handle(), RGB(255, 0, 255));
    ASSERT_NE(copy, nullptr);
    BITMAP description = DescribeBitmap(copy);
    ASSERT_EQ(description.bmBitsPixel, 32);
    const auto* pixels = static_cast<const DWORD*>(description.bmBits);
    EXPECT_EQ(pixels[0], 0u);                     // bottom-left: transparent colour cleared
    EXPECT_EQ(pixels[1], Argb(255, 10, 20, 30));  // bottom-right (y = 1 from the top)
    DeleteObject(copy);

    copy = CZUVIDrawManager::CreateBitmap32FromBitmap(rgb.Handle());
    EXPECT_EQ(static_cast<const DWORD*>(DescribeBitmap(copy).bmBits)[0], Argb(255, 255, 0, 255));
    DeleteObject(copy);

    TestDib argb(1, 1);
    argb.SetPixel(0, 0, Argb(77, 70, 60, 50));
    // The key colour matches this pixel on purpose. A 32-bit source brings its own alpha, so the
    // colour is not applied and the pixel survives unchanged.
    copy = CZUVIDrawManager::CreateBitmap32FromBitmap(argb.Handle(), RGB(70, 60, 50));
    EXPECT_EQ(static_cast<const DWORD*>(DescribeBitmap(copy).bmBits)[0], Argb(77, 70, 60, 50));  // alpha kept
    DeleteObject(copy);
    EXPECT_EQ(CZUVIDrawManager::CreateBitmap32FromBitmap(nullptr), nullptr);
}

TEST(DrawManagerBitmaps, AlphaAndColourInARectangleOfBits)
{
    TestDib dib(4, 3);
    dib.Fill(Argb(0, 1, 2, 3));
    // Right and bottom are exclusive: columns 1 and 2 of rows 1 and 2 change, and the colour
    // channels are not looked at here.
    SetAlphaInBits(RECT{1, 1, 3, 3}, dib.Handle(), 200);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(dib.Pixel(x, y) >> 24, (x >= 1 && x < 3 && y >= 1) ? 200u : 0u) << x << "," << y;

    dib.SetPixel(0, 0, Argb(255, 9, 9, 9));
    ClearColorInBits(RECT{0, 0, 2, 1}, dib.Handle(), RGB(1, 2, 3));
    EXPECT_EQ(dib.Pixel(0, 0), Argb(255, 9, 9, 9));
    EXPECT_EQ(dib.Pixel(1, 0), 0u);
    EXPECT_EQ(dib.Pixel(2, 0), Argb(0, 1, 2, 3));       // outside the rectangle
    SetAlphaInBits(RECT{2, 2, 2, 3}, dib.Handle(), 9);  // empty: nothing
    // Pixel (2, 2) still has the 200 from the first call; left equals right in the second
    // rectangle, so the 9 is written nowhere.
    EXPECT_EQ(dib.Pixel(2, 2) >> 24, 200u);
}

TEST(DrawManagerBitmaps, ShadowSpotIsARoundGlow)
{
    EXPECT_EQ(CZUVIDrawManager::PrepareShadowBitmap(0, kNoColor, 0, 100, 1, 1), nullptr);
    HBITMAP spot = CZUVIDrawManager::PrepareShadowBitmap(1, RGB(0, 0, 0), 0, 100, 1, 1);
    ASSERT_NE(spot, nullptr);
    BITMAP description = DescribeBitmap(spot);
    EXPECT_EQ(description.bmWidth, 7);
    EXPECT_EQ(description.bmHeight, 7);
    const auto* pixels = static_cast<const DWORD*>(description.bmBits);
    // Row 3, column 3 is the middle of the 7 x 7 spot, so the index is the same whichever row is
    // stored first.
    EXPECT_EQ(pixels[3 * 7 + 3], 0xFF000000u);  // the centre is fully opaque black
    EXPECT_EQ(pixels[0], 0u);                   // the corners lie outside the circle
    // The last pixel of the middle row lies on the rim, where the glow must have faded but not
    // vanished.
    const DWORD edge = pixels[3 * 7 + 6] >> 24;
    EXPECT_GT(edge, 0u);
    EXPECT_LT(edge, 255u);
    DeleteObject(spot);
}

TEST(DrawManagerBitmaps, DashPatterns)
{
    // Draws a style as text, one character per position along the line, with a dot where IsDashGap
    // reports a gap.
    const auto pattern = [](int style, int count)
    {
        std::string drawn;
        for (int n = 0; n < count; ++n)
            drawn += CZUVIDrawManager::IsDashGap(style, n) ? '.' : '#';
        return drawn;
    };
    EXPECT_EQ(pattern(0, 24), std::string(24, '#'));
    EXPECT_EQ(pattern(1, 24), std::string(18, '#') + std::string(6, '.'));
    // Two drawn and three blank positions, repeated: the pattern starts again at position 5.
    EXPECT_EQ(pattern(2, 10), "##...##...");
    EXPECT_EQ(pattern(3, 24), "##########.....###......");
    EXPECT_EQ(pattern(4, 24), "##########...###...##...");
    // An unknown style number has no gaps and so draws a solid line, like style 0.
    EXPECT_EQ(pattern(9, 5), "#####");
}
