/*
 * Checks the pixel helpers on tiny bitmaps whose results can be worked out by hand: fading,
 * greying, table mapping, inversion, lightness, rotation and icon conversion. The colour helpers
 * change a bitmap in place, so a later call in the same test starts from what the earlier one left
 * behind. 32-bit pixels are held premultiplied, which is why many expected values are limited to
 * the alpha. The transfer function tests stand apart and cover the curves from which a colour
 * table is built.
 */
#include "tests/uilib/drawing/TestDib.h"

#include "uilib/drawing/images/ZUVIBitmapPixels.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/images/ZUVITransferFunction.h"

#include <gtest/gtest.h>

#include <array>

// The largest channel decides the scale: 200 exceeds the alpha 128, so every channel is multiplied
// by 128/200 = 0.64, which gives 32, 64 and 128. In the opaque pixel nothing exceeds 255, so it
// stays as it is.
TEST(BitmapPixels, ClampColorsToAlphaKeepsRatios)
{
    BYTE pixel[4] = {50, 100, 200, 128};
    ClampColorsToAlpha(pixel, 128);
    EXPECT_EQ(pixel[0], 32);
    EXPECT_EQ(pixel[1], 64);
    EXPECT_EQ(pixel[2], 128);
    BYTE opaque[4] = {50, 100, 200, 255};
    ClampColorsToAlpha(opaque, 255);
    EXPECT_EQ(opaque[2], 200);
}

TEST(BitmapPixels, BlendTowardBlackOrWhite)
{
    const struct
    {
        double factor;
        DWORD expected;
    } cases[] = {
        {0.004, Argb(255, 200, 100, 0)},  // rounds to 0 %
        {0.005, Argb(255, 198, 99, 0)},   // 1 % black
        {0.5, Argb(255, 100, 50, 0)},    {1.0, Argb(255, 0, 0, 0)},
        {1.5, Argb(255, 227, 177, 127)}, {2.5, Argb(255, 255, 255, 255)},
    };
    for (const auto& c : cases)
    {
        TestDib dib(2, 1);
        dib.SetPixel(0, 0, Argb(255, 200, 100, 0));
        dib.SetPixel(1, 0, 0);  // fully transparent: never touched
        // Even the factors that lead to white must leave the second pixel at zero; colour under an
        // alpha of 0 would break the premultiplied form.
        ASSERT_TRUE(BlendBitmapColors(dib.Handle(), kNoColor, FALSE, c.factor));
        EXPECT_EQ(dib.Pixel(0, 0), c.expected) << c.factor;
        EXPECT_EQ(dib.Pixel(1, 0), 0u) << c.factor;
    }
}

// The level is 0.299 red + 0.587 green + 0.114 blue, times the factor. Pure red gives 76.245,
// stored as 76.
TEST(BitmapPixels, GreyTruncatesAndKeepsWithinAlpha)
{
    TestDib dib(3, 1);
    dib.SetPixel(0, 0, Argb(255, 255, 0, 0));
    dib.SetPixel(1, 0, Argb(100, 0, 100, 0));
    dib.SetPixel(2, 0, Argb(0, 0, 0, 0));
    ASSERT_TRUE(GrayBitmapPixels(dib.Handle(), kNoColor, FALSE, 1.0));
    EXPECT_EQ(dib.Pixel(0, 0), Argb(255, 76, 76, 76));
    // 58.7 truncated; a level whose exact sum is whole (such as 100 of each) lands either side of it
    // depending on the floating-point unit, so none is used here
    EXPECT_EQ(dib.Pixel(1, 0), Argb(100, 58, 58, 58));
    EXPECT_EQ(dib.Pixel(2, 0), 0u);
    // The bitmap was altered in place, so this pass reads the grey 58 left above; doubled, it
    // passes the alpha of 100 and stops there.
    ASSERT_TRUE(GrayBitmapPixels(dib.Handle(), kNoColor, FALSE, 2.0));
    EXPECT_EQ(dib.Pixel(1, 0), Argb(100, 100, 100, 100));  // 117.4 limited to the alpha

    // 24 bits: the transparent colour is left alone
    TestDib rgb(2, 1, 24);
    // This pixel equals the transparent colour given below, which takes over the part that alpha
    // plays at 32 bits.
    rgb.SetPixel(0, 0, Argb(0, 255, 0, 255));
    rgb.SetPixel(1, 0, Argb(0, 0, 0, 255));
    ASSERT_TRUE(GrayBitmapPixels(rgb.Handle(), RGB(255, 0, 255), FALSE, -1.0));
    EXPECT_EQ(rgb.Pixel(0, 0), Argb(0, 255, 0, 255));
    EXPECT_EQ(rgb.Pixel(1, 0), 0u);  // a negative factor gives black
}

TEST(BitmapPixels, MapThroughTables)
{
    // Three planes of 256 entries follow one another in the byte order of a DIB pixel: blue from
    // 0, green from 256, red from 512.
    std::array<BYTE, 768> table;
    InitIdentityColorTable(table.data());
    for (int i = 0; i < 256; ++i)
        table[512 + i] = BYTE(255 - i);  // invert red only
    TestDib dib(1, 1, 24);
    dib.SetPixel(0, 0, Argb(0, 10, 20, 30));
    // Each channel is looked up in its own plane, so only red moves: 255 - 10 = 245. The luminance
    // pass below then starts from this result, where the inverted red plane gives 255 - 88 = 167.
    ASSERT_TRUE(MapBitmapColors(dib.Handle(), kNoColor, FALSE, table.data(), FALSE));
    EXPECT_EQ(dib.Pixel(0, 0), Argb(0, 245, 20, 30));
    // by luminance all three planes are read at the luminance (245*299 + 20*587 + 30*114) / 1000 = 88
    ASSERT_TRUE(MapBitmapColors(dib.Handle(), kNoColor, FALSE, table.data(), TRUE));
    EXPECT_EQ(dib.Pixel(0, 0), Argb(0, 167, 88, 88));

    TestDib sixteen(1, 1, 16);
    // A 16-bit bitmap counts as success here and a null handle as failure. InvertBitmapColors
    // refuses the same depth and AdjustBitmapLightness accepts null, so callers cannot treat these
    // return values alike.
    EXPECT_TRUE(MapBitmapColors(sixteen.Handle(), kNoColor, FALSE, table.data(), FALSE));
    EXPECT_FALSE(MapBitmapColors(nullptr, kNoColor, FALSE, table.data(), FALSE));
}

TEST(BitmapPixels, ColorizedTableRunsFromDarkThroughTheColourToWhite)
{
    std::array<BYTE, 768> table;
    InitIdentityColorTable(table.data());
    // The table index acts as the lightness: entry 0 ends up black, entry 255 white, and the
    // colour itself sits in the middle.
    ColorizeColorTable(table.data(), RGB(0, 0, 255), 100);
    EXPECT_EQ(RGB(table[512], table[256], table[0]), RGB(0, 0, 0));
    for (int plane = 0; plane < 3; ++plane)
        EXPECT_GE(table[plane * 256 + 255], 254);  // white, but for the truncation of 0.99999...
    // the middle entry takes the colour's own luminance (29/255) as lightness: a dark pure blue
    EXPECT_EQ(table[512 + 127], 0);
    EXPECT_EQ(table[256 + 127], 0);
    // A fully saturated colour darker than half lightness has its strongest channel at twice the
    // lightness, so blue comes to about 2 * 29 = 58. The tolerance absorbs truncation.
    EXPECT_NEAR(table[127], 57, 1);
    std::array<BYTE, 768> unchanged;
    InitIdentityColorTable(unchanged.data());
    // A strength of 0 must leave the identity table as it was.
    ColorizeColorTable(unchanged.data(), RGB(0, 0, 255), 0);
    EXPECT_EQ(unchanged[100], 100);
}

TEST(BitmapPixels, InvertAndLightnessSkipTransparentPixels)
{
    TestDib dib(2, 1);
    dib.SetPixel(0, 0, Argb(128, 128, 64, 0));
    dib.SetPixel(1, 0, 0);
    // Inverting (128, 64, 0) gives (127, 191, 255), brighter than the alpha 128 permits. Scaling
    // by 128/255 with truncation yields 63, 95 and 128.
    ASSERT_TRUE(InvertBitmapColors(dib.Handle(), kNoColor));
    EXPECT_EQ(dib.Pixel(0, 0), Argb(128, 63, 95, 128));  // (127, 191, 255) limited to the alpha
    EXPECT_EQ(dib.Pixel(1, 0), 0u);

    EXPECT_TRUE(AdjustBitmapLightness(nullptr, kNoColor, 1.0));
    dib.SetPixel(0, 0, Argb(255, 100, 100, 100));
    ASSERT_TRUE(AdjustBitmapLightness(dib.Handle(), kNoColor, 1.5));  // lighter by half
    for (int c = 0; c < 3; ++c)
        EXPECT_NEAR(dib.At(0, 0)[c], 150, 1);
    EXPECT_EQ(dib.At(0, 0)[3], 255);
    EXPECT_EQ(dib.Pixel(1, 0), 0u);

    TestDib sixteen(1, 1, 16);
    EXPECT_FALSE(InvertBitmapColors(sixteen.Handle(), kNoColor));
    HDC screen = GetDC(nullptr);
    // A bitmap compatible with the screen is device-dependent, so GetObject reports no address for
    // its pixels. That case succeeds without work, whereas the 16-bit section above has reachable
    // pixels of an unsupported depth.
    HBITMAP device = CreateCompatibleBitmap(screen, 2, 2);
    ReleaseDC(nullptr, screen);
    EXPECT_TRUE(InvertBitmapColors(device, kNoColor));  // no bits to reach: nothing to do
    DeleteObject(device);
}

// Red encodes the column and green the row, so a single pixel tells where it came from. Both
// depths run because 24-bit rows need padding and 32-bit rows do not.
TEST(BitmapPixels, RotateThereAndBack)
{
    for (int bits : {24, 32})
    {
        TestDib dib(3, 2, bits);
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 3; ++x)
                dib.SetPixel(x, y, Argb(bits == 32 ? 255 : 0, BYTE(x * 40), BYTE(y * 90), 7));
        HBITMAP turned = RotateBitmap90(dib.Handle(), TRUE);
        ASSERT_NE(turned, nullptr);
        BITMAP description{};
        GetObjectW(turned, sizeof(description), &description);
        EXPECT_EQ(description.bmWidth, 2);
        EXPECT_EQ(description.bmHeight, 3);
        EXPECT_EQ(description.bmBitsPixel, bits);
        // on the screen (x, y) goes to (H - 1 - y, x)
        const auto* rows = static_cast<const BYTE*>(description.bmBits);
        // Rows are padded to multiples of 4 bytes: two 24-bit pixels take 6 bytes, rounded up to
        // 8.
        const int stride = (2 * bits / 8 + 3) & ~3;
        // The rows are stored bottom-up, so the top row of the three is the last in memory, at
        // index 2.
        const BYTE* topRight = rows + (3 - 1 - 0) * stride + 1 * bits / 8;  // new (1, 0) = old (0, 0)
        EXPECT_EQ(topRight[2], 0);
        EXPECT_EQ(topRight[1], 0);
        const BYTE* bottomLeft = rows + 0 * stride;  // new (0, 2) = old (2, 1)
        EXPECT_EQ(bottomLeft[2], 80);
        EXPECT_EQ(bottomLeft[1], 90);

        HBITMAP back = RotateBitmap90(turned, FALSE);
        ASSERT_NE(back, nullptr);
        BITMAP restored{};
        GetObjectW(back, sizeof(restored), &restored);
        const int rowBytes = 3 * bits / 8;
        const int backStride = (rowBytes + 3) & ~3;
        // Memory row y is screen row 1 - y. Only the 9 or 12 pixel bytes are compared, because
        // padding carries no meaning.
        for (int y = 0; y < 2; ++y)
            EXPECT_EQ(0, memcmp(static_cast<BYTE*>(restored.bmBits) + y * backStride, dib.At(0, 1 - y), rowBytes));
        DeleteObject(turned);
        DeleteObject(back);
    }
}

TEST(TransferFunction, SamplesStraightLinesAndFlatEnds)
{
    CZUVITransferFunction function;
    // The points are added in descending order on purpose: the curve must come out the same as if
    // they had been sorted by x.
    function.AddPoint(255, 255);
    function.AddPoint(0, 0);
    std::vector<double> out;
    function.Calculate(out);
    ASSERT_EQ(out.size(), 256u);
    for (int i = 0; i < 256; ++i)
        EXPECT_DOUBLE_EQ(out[i], i);

    // Setting the input range also drops the earlier points. Were they kept, the curve would still
    // slope instead of lying flat at 50, the value a lone point gives to both sides.
    function.SetInput(0, 255, 1.0);
    function.AddPoint(100, 50);
    function.Calculate(out);
    ASSERT_EQ(out.size(), 256u);
    for (double value : out)
        EXPECT_EQ(value, 50);

    // A second point at the same x replaces the first, so x stays unique within a curve.
    function.AddPoint(100, 70);
    EXPECT_EQ(function.GetPoints().size(), 1u);
    EXPECT_EQ(function.GetPoints()[0].y, 70);

    // The requested 300 entries are cut to 256, the most that an 8-bit index can reach.
    CZUVIColorTransferTable table(300);
    EXPECT_EQ(table.GetCount(), 256);
    table.Red().AddPoint(0, 0);
    table.Red().AddPoint(255, 255);
    table.Blue().AddPoint(0, 255);
    table.Blue().AddPoint(255, 0);
    table.Green().AddPoint(0, 10);
    // The three curves are sampled into one table of RGBQUADs. At index 200 the falling blue line
    // gives 255 - 200 = 55, and green's single point gives 10 everywhere.
    table.BuildColorTable();
    ASSERT_EQ(table.GetColorTable().size(), 256u);
    EXPECT_EQ(table.GetColorTable()[0].rgbRed, 0);
    EXPECT_EQ(table.GetColorTable()[0].rgbBlue, 255);
    EXPECT_EQ(table.GetColorTable()[200].rgbRed, 200);
    EXPECT_EQ(table.GetColorTable()[200].rgbGreen, 10);
    EXPECT_EQ(table.GetColorTable()[200].rgbBlue, 55);
}

TEST(BitmapPixels, IconsBecome32BitBitmapsWithAlpha)
{
    EXPECT_EQ(IconToBitmap32(nullptr), nullptr);
    // An icon without alpha: a 4 x 4 colour image, its mask white (transparent) on the left half.
    TestDib colour(4, 4, 24);
    colour.Fill(Argb(0, 0, 0, 200));
    // Rows of a monochrome CreateBitmap image are aligned to 2 bytes, so four pixels still take
    // two bytes.
    BYTE maskBits[4 * 2] = {};
    for (int row = 0; row < 4; ++row)
        maskBits[row * 2] = 0xC0;  // the two leftmost pixels of each row
    HBITMAP mask = CreateBitmap(4, 4, 1, 1, maskBits);
    ICONINFO info{TRUE, 0, 0, mask, colour.Handle()};
    HICON icon = CreateIconIndirect(&info);
    // CreateIconIndirect copies the bitmaps it is given, so the mask can go while the icon lives
    // on.
    DeleteObject(mask);
    ASSERT_NE(icon, nullptr);
    HBITMAP bitmap = IconToBitmap32(icon);
    ASSERT_NE(bitmap, nullptr);
    BITMAP d{};
    GetObjectW(bitmap, sizeof(d), &d);
    ASSERT_EQ(d.bmBitsPixel, 32);
    // All rows of the image are alike, so these indices hold whether the rows are stored top-down
    // or bottom-up.
    const auto* pixels = static_cast<const DWORD*>(d.bmBits);
    EXPECT_EQ(pixels[0] >> 24, 0u);    // mask white
    EXPECT_EQ(pixels[3] >> 24, 255u);  // mask black
    EXPECT_EQ(pixels[3] & 0xFF, 200u);
    DeleteObject(bitmap);
    DestroyIcon(icon);

    // An icon that carries alpha keeps it.
    TestDib argb(4, 4);
    // Blue equals the alpha, so the pixel is valid in premultiplied form. The fill is uniform, so
    // the index read below could be any.
    argb.Fill(Argb(100, 0, 0, 100));
    HBITMAP emptyMask = CreateBitmap(4, 4, 1, 1, nullptr);
    ICONINFO withAlpha{TRUE, 0, 0, emptyMask, argb.Handle()};
    icon = CreateIconIndirect(&withAlpha);
    DeleteObject(emptyMask);
    bitmap = IconToBitmap32(icon);
    ASSERT_NE(bitmap, nullptr);
    GetObjectW(bitmap, sizeof(d), &d);
    EXPECT_EQ(static_cast<const DWORD*>(d.bmBits)[5] >> 24, 100u);
    DeleteObject(bitmap);
    DestroyIcon(icon);
}
