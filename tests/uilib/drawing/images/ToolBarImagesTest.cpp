/*
 * Checks the tool bar image store, which keeps equal cells side by side in one bitmap, its image
 * well. The tests build small strips in memory, load them from resources or pass them through
 * temporary files, image lists, icons and the clipboard, then read single pixels back. A 32-bit
 * strip is held premultiplied, so a straight 64 at alpha 128 comes back as 32. The cell size
 * decides how a strip is cut into images, which is why it is usually set before anything is added.
 */
#include "tests/uilib/drawing/TestDib.h"

#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/drawing/images/ZUVIToolBarImages.h"
#include "resources/uilib/uilib_res.h"

#include <gtest/gtest.h>

#include <commctrl.h>
#include <cmath>
#include <cstdlib>
#include <thread>
#include <vector>

namespace
{

CString TempFile(LPCTSTR name)
{
    TCHAR folder[MAX_PATH];
    GetTempPath(MAX_PATH, folder);
    return CString(folder) + name;
}

// An 8-bit palette bitmap of one row, one pixel per colour-table entry.
HBITMAP PaletteRow(const std::vector<COLORREF>& colours)
{
    // BITMAPINFO has room for one colour entry only; this layout puts all 256 possible entries
    // right behind the header, so the cast below stays inside the object.
    struct
    {
        BITMAPINFOHEADER header;
        RGBQUAD table[256];
    } info{};
    info.header = {sizeof(BITMAPINFOHEADER), LONG(colours.size()), 1, 1, 8, BI_RGB};
    info.header.biClrUsed = DWORD(colours.size());
    for (size_t i = 0; i < colours.size(); ++i)
        info.table[i] = RGBQUAD{GetBValue(colours[i]), GetGValue(colours[i]), GetRValue(colours[i]), 0};
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS, &bits, nullptr, 0);
    for (size_t i = 0; i < colours.size(); ++i)
        static_cast<BYTE*>(bits)[i] = BYTE(i);
    return bitmap;
}

// The colour-table entry of a packed DIB, as a colour.
COLORREF DibTableColor(HGLOBAL dib, int entry)
{
    const auto* info = static_cast<const BITMAPINFO*>(GlobalLock(dib));
    const RGBQUAD quad = info->bmiColors[entry];
    GlobalUnlock(dib);
    return RGB(quad.rgbRed, quad.rgbGreen, quad.rgbBlue);
}

// Two 32-bit 8 x 8 cells: a red square with a half-transparent corner on transparent black, and
// opaque blue.
HBITMAP TwoAlphaCells()
{
    TestDib cells(16, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 16; ++x)
            cells.SetPixel(
                x, y, x >= 8 ? Argb(255, 0, 0, 255) : (x >= 2 && x < 6 && y >= 2 && y < 6 ? Argb(255, 255, 0, 0) : 0));
    cells.SetPixel(2, 2, Argb(128, 255, 0, 0));  // straight alpha, as files hold it
    return cells.Release();
}

// Compares all four bytes, alpha included, and lets each differ by 2 to absorb the rounding of a
// premultiply and its reverse: 128 matches 126 to 130.
bool Near(DWORD actual, DWORD expected)
{
    for (int shift = 0; shift < 32; shift += 8)
        if (std::abs(int((actual >> shift) & 0xFF) - int((expected >> shift) & 0xFF)) > 2)
            return false;
    return true;
}

}  // namespace

TEST(ToolBarImages, LoadsAPngResourceOnceAndPremultipliesIt)
{
    CZUVIToolBarImages images;
    images.SetImageSize(SIZE{16, 12});
    ASSERT_TRUE(images.Load(1, GetModuleHandle(nullptr), TRUE));
    // The second call names the resource already held, so the count stays 1 instead of growing to
    // 2.
    ASSERT_TRUE(images.Load(1, GetModuleHandle(nullptr), TRUE));
    EXPECT_EQ(images.GetCount(), 1);
    EXPECT_EQ(images.GetBitsPerPixel(), 32);
    // every pixel is premultiplied: no channel above its alpha
    const BITMAP d = DescribeBitmap(images.GetImageWell());
    const auto* pixel = static_cast<const BYTE*>(d.bmBits);
    // Bytes run blue, green, red, alpha, so offset 2 is red and offset 3 alpha. Rows of 32-bit
    // pixels need no padding, which lets one pointer walk the whole bitmap.
    for (int i = 0; i < d.bmWidth * d.bmHeight; ++i, pixel += 4)
        ASSERT_LE(pixel[2], pixel[3]) << i;
    EXPECT_EQ(StripPixel(images.GetImageWell(), 8, 6), 0xFFFF0000u);

    EXPECT_FALSE(images.Load(77, GetModuleHandle(nullptr), FALSE));  // nothing of that id: cleared
    EXPECT_EQ(images.GetCount(), 0);
}

TEST(ToolBarImages, PremultiplyChecksFirstOnlyWhenAsked)
{
    TestDib dib(1, 1);
    dib.SetPixel(0, 0, Argb(128, 100, 50, 128));
    // With the check on, a bitmap in which no channel exceeds its alpha counts as premultiplied
    // already; here the highest channel is 128 and the alpha is 128, so nothing changes.
    ASSERT_TRUE(CZUVIToolBarImages::PremultiplyBitmap(dib.Handle(), TRUE));
    EXPECT_EQ(dib.Pixel(0, 0), Argb(128, 100, 50, 128));  // looks premultiplied already
    ASSERT_TRUE(CZUVIToolBarImages::PremultiplyBitmap(dib.Handle(), FALSE));
    // Channel times 128 / 255, rounded: 100 gives 50, 50 gives 25 and 128 gives 64. The way back
    // rounds too, as 50 * 255 / 128 is 99.6 and returns 100.
    EXPECT_EQ(dib.Pixel(0, 0), Argb(128, 50, 25, 64));
    ASSERT_TRUE(CZUVIToolBarImages::UnpremultiplyBitmap(dib.Handle()));
    EXPECT_EQ(dib.Pixel(0, 0), Argb(128, 100, 50, 128));
    TestDib rgb(1, 1, 24);
    EXPECT_FALSE(CZUVIToolBarImages::PremultiplyBitmap(rgb.Handle()));
}

TEST(ToolBarImages, CentredImageSitsOnAButtonFaceCell)
{
    CZUVIToolBarImages images;
    images.SetImageSize(SIZE{16, 16});
    TestDib small(10, 10, 24);
    small.Fill(Argb(0, 200, 0, 0));
    ASSERT_EQ(images.AddImage(small.Handle(), TRUE, TRUE), 0);
    ASSERT_EQ(images.AddImage(small.Handle(), TRUE, TRUE), 1);
    EXPECT_EQ(images.GetCount(), 2);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, images.GetImageWell());
    // The image is centred at (16 - 10) / 2 = 3, so it covers 3 to 12 in the cell. The pixels on
    // each side of both edges are read, in the second cell to show its offset of 16 as well.
    EXPECT_EQ(GetPixel(dc, 16 + 2, 2), ZUVIGlobalData.buttonFaceColor);
    EXPECT_EQ(GetPixel(dc, 16 + 3, 3), RGB(200, 0, 0));
    EXPECT_EQ(GetPixel(dc, 16 + 12, 12), RGB(200, 0, 0));
    EXPECT_EQ(GetPixel(dc, 16 + 13, 13), ZUVIGlobalData.buttonFaceColor);
    SelectObject(dc, old);
    DeleteDC(dc);
}

TEST(ToolBarImages, SmoothResizeScalesEveryCell)
{
    CZUVIToolBarImages images;
    images.SetImageSize(SIZE{16, 15});
    TestDib strip(32, 15);
    for (int y = 0; y < 15; ++y)
        for (int x = 0; x < 32; ++x)
            strip.SetPixel(x, y, x < 16 ? Argb(255, 255, 0, 0) : Argb(255, 0, 0, 255));
    ASSERT_EQ(images.AddImage(strip.Handle(), TRUE), 1);
    images.SetTransparentColor(RGB(255, 0, 255));
    ASSERT_TRUE(images.SmoothResize(1.5));
    // 16 * 1.5 is 24; 15 * 1.5 is 22.5 and rounds up to 23.
    EXPECT_EQ(images.GetImageSize().cx, 24);
    EXPECT_EQ(images.GetImageSize().cy, 23);
    EXPECT_EQ(images.GetCount(), 2);
    // The resampled strip is left without a transparent colour, although magenta was set before
    // the call.
    EXPECT_EQ(images.GetTransparentColor(), COLORREF(-1));
    EXPECT_DOUBLE_EQ(images.GetScale(), 1.5);
    // cells are resampled apart: no red bleeds into the blue cell
    // (weights summed in doubles may truncate 255 to 254)
    for (int x : {0, 10, 23})
    {
        // Columns 0 and 23 are the outer edges of the enlarged first cell; column 24, right next
        // to it, already belongs to the blue one.
        const DWORD red = StripPixel(images.GetImageWell(), x, 10);
        EXPECT_GE(red >> 24, 254u) << x;
        EXPECT_GE((red >> 16) & 0xFF, 254u) << x;
        EXPECT_EQ(red & 0xFF, 0u) << x;
    }
    for (int x : {24, 36, 47})
    {
        const DWORD blue = StripPixel(images.GetImageWell(), x, 10);
        EXPECT_GE(blue & 0xFF, 254u) << x;
        EXPECT_EQ((blue >> 16) & 0xFF, 0u) << x;
    }
    EXPECT_TRUE(images.SmoothResize(1.0));
    images.Clear();
    EXPECT_EQ(images.GetImageSize().cx, 16);  // back to the unscaled size
}

TEST(ToolBarImages, SmoothResizeRefusesSizesPastAnIntAndLeavesTheStoreAsItWas)
{
    struct Case
    {
        const char* name;
        double factor;
        BOOL result;
    };
    // Worked for three 16 x 15 cells and an int limit of 2,147,483,647: 1e9 makes a cell
    // 16,000,000,000 wide; at 1e8 a cell of 1,600,000,000 still fits but the strip of
    // 4,800,000,000 does not; at 1e3 the strip of 48,000 x 15,000 fits in ints, yet at 4 bytes a
    // pixel it needs 2,880,000,000 bytes. A negative factor reports success and still changes
    // nothing.
    const Case cases[] = {
        {"cell wider than an int", 1e9, FALSE}, {"strip wider than an int", 1e8, FALSE},
        {"strip past 2 GB", 1e3, FALSE},        {"not a number", std::nan(""), FALSE},
        {"infinite", HUGE_VAL, FALSE},          {"below one pixel", -1e9, TRUE},
    };
    for (const Case& c : cases)
    {
        CZUVIToolBarImages images;
        images.SetImageSize(SIZE{16, 15});
        TestDib strip(48, 15);
        ASSERT_GE(images.AddImage(strip.Handle(), TRUE), 0);
        ASSERT_EQ(images.GetCount(), 3);
        const HBITMAP before = images.GetImageWell();
        EXPECT_EQ(images.SmoothResize(c.factor), c.result) << c.name;
        EXPECT_EQ(images.GetImageWell(), before) << c.name;
        EXPECT_EQ(images.GetImageSize().cx, 16) << c.name;
        EXPECT_EQ(images.GetImageSize().cy, 15) << c.name;
        EXPECT_EQ(images.GetCount(), 3) << c.name;
        EXPECT_DOUBLE_EQ(images.GetScale(), 1.0) << c.name;
    }
}

TEST(ToolBarImages, MirrorReversesEachCell)
{
    CZUVIToolBarImages images;
    images.SetImageSize(SIZE{3, 1});
    TestDib strip(6, 1);
    // Each pixel carries its column number in the red channel, so the order after mirroring can be
    // read off directly. Cells are 3 wide: 0 1 2 turns into 2 1 0 within its own cell and does not
    // trade places with 3 4 5.
    for (int x = 0; x < 6; ++x)
        strip.SetPixel(x, 0, Argb(255, BYTE(x), 0, 0));
    ASSERT_EQ(images.AddImage(strip.Handle(), TRUE), 1);
    images.Mirror();
    const BYTE expected[6] = {2, 1, 0, 5, 4, 3};
    for (int x = 0; x < 6; ++x)
        EXPECT_EQ(BYTE(StripPixel(images.GetImageWell(), x, 0) >> 16), expected[x]) << x;
}

TEST(ToolBarImages, StandardColoursTakeTheSystemsThreeDColours)
{
    TestDib dib(3, 1, 24);
    dib.SetPixel(0, 0, Argb(0, 0xC0, 0xC0, 0xC0));
    dib.SetPixel(1, 0, Argb(0, 0x80, 0x80, 0x80));
    dib.SetPixel(2, 0, Argb(0, 12, 34, 56));
    HBITMAP bitmap = dib.Handle();
    ASSERT_TRUE(CZUVIToolBarImages::MapTo3DColors(bitmap));
    const auto colorAt = [&](int x) { return RGB(dib.At(x, 0)[2], dib.At(x, 0)[1], dib.At(x, 0)[0]); };
    EXPECT_EQ(colorAt(0), ZUVIGlobalData.buttonFaceColor);
    EXPECT_EQ(colorAt(1), ZUVIGlobalData.buttonShadowColor);
    EXPECT_EQ(colorAt(2), RGB(12, 34, 56));
    // Given a colour pair, the call replaces that one colour: the third pixel, which the standard
    // mapping left alone, now changes.
    ASSERT_TRUE(CZUVIToolBarImages::MapTo3DColors(bitmap, RGB(12, 34, 56), RGB(1, 2, 3)));
    EXPECT_EQ(colorAt(2), RGB(1, 2, 3));
}

TEST(ToolBarImages, SavesAndLoadsFilesAndReloadsUnscaled)
{
    TCHAR folder[MAX_PATH];
    GetTempPath(MAX_PATH, folder);
    for (LPCTSTR name : {_T("strip-test.png"), _T("strip-test.bmp")})
    {
        const CString path = CString(folder) + name;
        CZUVIToolBarImages images;
        images.SetImageSize(SIZE{2, 2});
        TestDib strip(4, 2);
        strip.Fill(Argb(255, 10, 200, 30));
        // Straight alpha: 64 * 128 / 255 rounds to 32 in the store. A second premultiply on the
        // way through the file would give 16, which the checks below would catch.
        strip.SetPixel(3, 1, Argb(128, 64, 0, 0));
        ASSERT_EQ(images.AddImage(strip.Handle(), TRUE), 1);
        EXPECT_TRUE(images.IsModified());
        ASSERT_TRUE(images.Save(path)) << name;
        EXPECT_FALSE(images.IsModified());

        CZUVIToolBarImages loaded;
        loaded.SetImageSize(SIZE{2, 2});
        ASSERT_TRUE(loaded.LoadFromFile(path)) << name;
        EXPECT_EQ(loaded.GetCount(), 2);
        EXPECT_EQ(StripPixel(loaded.GetImageWell(), 0, 0), Argb(255, 10, 200, 30)) << name;
        EXPECT_EQ(StripPixel(loaded.GetImageWell(), 3, 1), Argb(128, 32, 0, 0)) << name;  // premultiplied once

        // Set before the resize so that the reload can be seen to bring it back, together with the
        // unscaled 2 x 2 cells.
        loaded.SetTransparentColor(RGB(1, 2, 3));
        ASSERT_TRUE(loaded.SmoothResize(2.0));
        EXPECT_EQ(loaded.GetImageSize().cx, 4);
        loaded.ReloadImages();
        EXPECT_EQ(loaded.GetImageSize().cx, 2);
        EXPECT_EQ(loaded.GetCount(), 2);
        EXPECT_EQ(loaded.GetTransparentColor(), RGB(1, 2, 3));
        EXPECT_EQ(StripPixel(loaded.GetImageWell(), 3, 1), Argb(128, 32, 0, 0)) << name;  // premultiplied once

        // unchanged and to its own file: nothing is written
        DeleteFile(path);
        EXPECT_TRUE(loaded.Save());
        EXPECT_EQ(GetFileAttributes(path), INVALID_FILE_ATTRIBUTES);
    }
}

TEST(ToolBarImages, IconsJoinTheStripWithOrWithoutAlpha)
{
    // A 16 x 16 icon: a red square in the middle of a transparent field.
    TestDib colour(16, 16);
    TestDib mask(16, 16, 24);
    // White stands for transparent and black for opaque: in an icon's mask a 1 bit leaves the
    // background and a 0 bit shows the colour bitmap.
    mask.Fill(Argb(0, 255, 255, 255));
    for (int y = 4; y < 12; ++y)
        for (int x = 4; x < 12; ++x)
        {
            colour.SetPixel(x, y, Argb(255, 255, 0, 0));
            mask.SetPixel(x, y, 0);
        }
    HBITMAP monochrome = CreateBitmap(16, 16, 1, 1, nullptr);
    {
        HDC from = CreateCompatibleDC(nullptr);
        HDC to = CreateCompatibleDC(nullptr);
        HGDIOBJ oldFrom = SelectObject(from, mask.Handle());
        HGDIOBJ oldTo = SelectObject(to, monochrome);
        // Blitting colour to monochrome turns pixels equal to the source DC's background colour,
        // white by default, into 1 and all others into 0. This makes the icon mask out of the
        // 24-bit drawing.
        BitBlt(to, 0, 0, 16, 16, from, 0, 0, SRCCOPY);
        SelectObject(to, oldTo);
        SelectObject(from, oldFrom);
        DeleteDC(to);
        DeleteDC(from);
    }
    ICONINFO info{TRUE, 0, 0, monochrome, colour.Handle()};
    HICON icon = CreateIconIndirect(&info);
    // CreateIconIndirect copies both bitmaps, so the mask may go as soon as the icon exists.
    DeleteObject(monochrome);
    ASSERT_NE(icon, nullptr);

    CZUVIToolBarImages images;
    images.SetImageSize(SIZE{16, 16});
    ASSERT_EQ(images.AddIcon(icon, TRUE), 0);
    EXPECT_EQ(images.GetBitsPerPixel(), 32);
    EXPECT_EQ(StripPixel(images.GetImageWell(), 8, 8), 0xFFFF0000u);
    EXPECT_EQ(StripPixel(images.GetImageWell(), 1, 1) >> 24, 0u);
    EXPECT_EQ(images.AddIcon(nullptr), -1);
    DestroyIcon(icon);
}

TEST(ToolBarImages, LightGreySilhouetteAndVerticalFlip)
{
    CZUVIToolBarImages::BindBlendFunctions();
    // The lambda returns nothing, so ASSERT_EQ works in it, but a failure leaves only the lambda
    // and not the test. The half-transparent blue goes in as already premultiplied and is stored
    // unchanged, as the flip below shows.
    const auto makeStore = [](CZUVIToolBarImages& images)
    {
        images.SetImageSize(SIZE{2, 2});
        TestDib strip(2, 2);
        strip.SetPixel(0, 0, Argb(255, 255, 0, 0));
        strip.SetPixel(1, 0, Argb(255, 250, 250, 250));
        strip.SetPixel(0, 1, Argb(128, 0, 0, 128));
        strip.SetPixel(1, 1, 0);
        ASSERT_EQ(images.AddImage(strip.Handle(), TRUE, FALSE, FALSE), 0);
    };

    CZUVIToolBarImages grey;
    makeStore(grey);
    grey.ConvertToLightGray(100);
    // Red has a highest channel of 255 and a lowest of 0; half of their sum is 127.5, stored as
    // 127.
    EXPECT_EQ(StripPixel(grey.GetImageWell(), 0, 0), Argb(255, 127, 127, 127));  // lightness 0.5
    EXPECT_EQ(StripPixel(grey.GetImageWell(), 1, 1), 0u);

    CZUVIToolBarImages silhouette;
    makeStore(silhouette);
    silhouette.MakeWhiteSilhouette();
    EXPECT_EQ(StripPixel(silhouette.GetImageWell(), 0, 0), 0xFFFFFFFFu);
    EXPECT_EQ(StripPixel(silhouette.GetImageWell(), 1, 0), 0u);  // light: gone
    // Dark pixels turn white and keep their alpha; premultiplied white at alpha 128 has 128 in
    // every channel.
    EXPECT_EQ(StripPixel(silhouette.GetImageWell(), 0, 1), Argb(128, 128, 128, 128));

    CZUVIToolBarImages flipped;
    makeStore(flipped);
    flipped.MirrorVert();
    EXPECT_EQ(StripPixel(flipped.GetImageWell(), 0, 1), Argb(255, 255, 0, 0));
    EXPECT_EQ(StripPixel(flipped.GetImageWell(), 0, 0), Argb(128, 0, 0, 128));
}

TEST(ToolBarImages, CopiesOwnTheirStripAndSharedStoresAreReadOnly)
{
    CZUVIToolBarImages images;
    images.SetImageSize(SIZE{2, 1});
    TestDib strip(4, 1);
    strip.Fill(Argb(255, 0, 0, 200));
    ASSERT_EQ(images.AddImage(strip.Handle(), TRUE, FALSE, FALSE), 1);

    CZUVIToolBarImages copy;
    ASSERT_TRUE(images.CopyTo(copy));
    EXPECT_EQ(copy.GetCount(), 2);
    EXPECT_NE(copy.GetImageWell(), images.GetImageWell());
    copy.InvertImages();
    EXPECT_EQ(StripPixel(images.GetImageWell(), 0, 0), Argb(255, 0, 0, 200));

    {
        // The inner scope ends the shared store's life while the source is still in use, which
        // puts the ownership rule to the test afterwards: a store that borrows the bitmap must not
        // delete it.
        CZUVIToolBarImages shared;
        images.ShareInto(shared);
        EXPECT_TRUE(shared.IsReadOnly());
        EXPECT_EQ(shared.GetImageWell(), images.GetImageWell());
        // Changes to a read-only store are refused: adding gives -1, copying into it gives FALSE,
        // and inverting has no effect on the source's pixels.
        EXPECT_EQ(shared.AddImage(strip.Handle()), -1);
        EXPECT_FALSE(images.CopyTo(shared));
        shared.InvertImages();
        EXPECT_EQ(StripPixel(images.GetImageWell(), 0, 0), Argb(255, 0, 0, 200));
    }
    // the shared store's end left the strip alive
    EXPECT_EQ(StripPixel(images.GetImageWell(), 3, 0), Argb(255, 0, 0, 200));

    TestDib spots(3, 1, 24);
    spots.SetPixel(1, 0, Argb(0, 255, 0, 255));
    // Pixels of the given colour stay outside the region, so its one row falls into two pieces
    // around x = 1. The caller deletes the region.
    HRGN region = CZUVIToolBarImages::CreateRegionFromImage(spots.Handle(), RGB(255, 0, 255));
    ASSERT_NE(region, nullptr);
    EXPECT_TRUE(PtInRegion(region, 0, 0));
    EXPECT_FALSE(PtInRegion(region, 1, 0));
    EXPECT_TRUE(PtInRegion(region, 2, 0));
    DeleteObject(region);
}

TEST(ToolBarImages, ImagesMoveBetweenStores)
{
    CZUVIToolBarImages source;
    source.SetImageSize(SIZE{2, 2});
    TestDib strip(4, 2);
    strip.Fill(Argb(255, 1, 1, 1));
    strip.SetPixel(2, 0, Argb(255, 90, 80, 70));
    ASSERT_EQ(source.AddImage(strip.Handle(), TRUE, FALSE, FALSE), 1);

    CZUVIToolBarImages target;
    // The source holds indexes 0 and 1, so 2 is refused and leaves the target empty; the next
    // image added therefore gets index 0.
    EXPECT_EQ(target.AddImageFromStrip(source, 2), -1);
    ASSERT_EQ(target.AddImageFromStrip(source, 1), 0);
    EXPECT_EQ(target.GetImageSize().cx, 2);
    EXPECT_EQ(target.GetBitsPerPixel(), 32);
    EXPECT_EQ(StripPixel(target.GetImageWell(), 0, 0), Argb(255, 90, 80, 70));

    // The handle leaves the target, which is empty afterwards, and passes to the store that
    // attaches it. Cut at 1 x 2, its 2-pixel width makes two cells.
    HBITMAP taken = target.DetachBitmap();
    EXPECT_EQ(target.GetCount(), 0);
    CZUVIToolBarImages adopted;
    ASSERT_TRUE(adopted.AttachBitmap(taken, SIZE{1, 2}));
    // A store that already holds a strip refuses another, so this bitmap stays with its TestDib.
    EXPECT_FALSE(adopted.AttachBitmap(strip.Handle()));
    EXPECT_EQ(adopted.GetCount(), 2);
    adopted.SetSingleImage();
    EXPECT_EQ(adopted.GetCount(), 1);
    EXPECT_EQ(adopted.GetImageSize().cx, 2);
}

TEST(ToolBarImages, ANewImageSizeCountsTheImagesHeldAgain)
{
    CZUVIToolBarImages images;
    TestDib strip(96, 32);
    strip.Fill(Argb(255, 10, 20, 30));
    // 96 / 16 = 6 images, the last at index 5. The same width is divided again at each new size:
    // 96 / 32 = 3, and later 96 / 48 = 2.
    ASSERT_EQ(images.AddImage(strip.Handle(), TRUE, FALSE, FALSE), 5);  // at the default 16-wide cells
    images.SetImageSize(SIZE{32, 32});
    EXPECT_EQ(images.GetCount(), 3);
    // the whole strip as one image, then cut in halves
    images.SetSingleImage();
    ASSERT_EQ(images.GetCount(), 1);
    images.SetImageSize(SIZE{48, 32});
    EXPECT_EQ(images.GetCount(), 2);
}

TEST(ToolBarImages, ImagesAddedToAScaledStripAreScaledToo)
{
    CZUVIToolBarImages images;
    images.SetImageSize(SIZE{4, 4});
    TestDib first(4, 4);
    first.Fill(Argb(255, 0, 200, 0));
    ASSERT_EQ(images.AddImage(first.Handle(), TRUE, FALSE, FALSE), 0);
    ASSERT_TRUE(images.SmoothResize(2.0));
    // The new image comes in at its unscaled 4 x 4 and is doubled to match the cells already
    // there, so the strip becomes 2 * 8 = 16 wide and 8 high.
    ASSERT_EQ(images.AddImage(first.Handle(), TRUE, FALSE, FALSE), 1);
    EXPECT_EQ(images.GetCount(), 2);
    BITMAP d{};
    GetObjectW(images.GetImageWell(), sizeof(d), &d);
    EXPECT_EQ(d.bmWidth, 16);
    EXPECT_EQ(d.bmHeight, 8);
    // Column 12 lies in the middle of the added cell. 199 instead of 200 leaves room for a channel
    // losing one in resampling.
    EXPECT_GE((StripPixel(images.GetImageWell(), 12, 4) >> 8) & 0xFF, 199u);
}

TEST(ToolBarImages, ThreeDColoursMapBothWaysInEitherByteOrder)
{
    // Swaps red and blue, giving the byte order of an RGBQUAD read as a number. The standard
    // colours here look alike in both orders, but a system colour may not, so the expected result
    // is swapped too.
    const auto quad = [](COLORREF c) { return RGB(GetBValue(c), GetGValue(c), GetRValue(c)); };
    struct Case
    {
        COLORREF standard;
        COLORREF system;
    } cases[] = {{RGB(0, 0, 0), ZUVIGlobalData.buttonTextColor},
                 {RGB(0x80, 0x80, 0x80), ZUVIGlobalData.buttonShadowColor},
                 {RGB(0xC0, 0xC0, 0xC0), ZUVIGlobalData.buttonFaceColor},
                 {RGB(0xFF, 0xFF, 0xFF), ZUVIGlobalData.buttonHighlightColor}};
    for (const Case& c : cases)
    {
        EXPECT_EQ(CZUVIToolBarImages::MapToSysColor(c.standard), c.system);
        EXPECT_EQ(CZUVIToolBarImages::MapToSysColor(quad(c.standard), TRUE), quad(c.system));
    }
    EXPECT_EQ(CZUVIToolBarImages::MapFromSysColor(ZUVIGlobalData.buttonShadowColor), RGB(0x80, 0x80, 0x80));
    // Colours outside the table come back unchanged in either direction.
    EXPECT_EQ(CZUVIToolBarImages::MapToSysColor(RGB(1, 2, 3), TRUE), RGB(1, 2, 3));
    EXPECT_EQ(CZUVIToolBarImages::MapFromSysColor(RGB(1, 2, 3)), RGB(1, 2, 3));
}

TEST(ToolBarImages, PaletteBitmapsTakeSystemColoursOnLoadAndGiveThemBackOnSave)
{
    const CString path = TempFile(_T("strip-palette.bmp"));
    HBITMAP row = PaletteRow({RGB(0xC0, 0xC0, 0xC0), RGB(0x80, 0x80, 0x80), RGB(1, 2, 3)});
    HGLOBAL written = CZUVIToolBarImages::BitmapToDIB(row);
    ASSERT_TRUE(CZUVIToolBarImages::WriteDIBFile(path, written));
    GlobalFree(written);
    DeleteObject(row);

    CZUVIToolBarImages images;
    images.SetImageSize(SIZE{1, 1});
    ASSERT_TRUE(images.LoadFromFile(path));
    ASSERT_EQ(images.GetCount(), 3);
    EXPECT_LE(images.GetBitsPerPixel(), 8);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ previous = SelectObject(dc, images.GetImageWell());
    EXPECT_EQ(GetPixel(dc, 0, 0), ZUVIGlobalData.buttonFaceColor);
    EXPECT_EQ(GetPixel(dc, 1, 0), ZUVIGlobalData.buttonShadowColor);
    EXPECT_EQ(GetPixel(dc, 2, 0), RGB(1, 2, 3));
    SelectObject(dc, previous);
    DeleteDC(dc);

    // The reverse of loading: button face becomes 0xC0 grey and button shadow 0x80 grey again, so
    // saved pictures do not depend on the colours of the system that saved them.
    HGLOBAL saved = CZUVIToolBarImages::BitmapToDIB(images.GetImageWell());
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(DibTableColor(saved, 0), RGB(0xC0, 0xC0, 0xC0));
    EXPECT_EQ(DibTableColor(saved, 1), RGB(0x80, 0x80, 0x80));
    EXPECT_EQ(DibTableColor(saved, 2), RGB(1, 2, 3));
    GlobalFree(saved);
    DeleteFile(path);
}

TEST(ToolBarImages, UpdateImageRewritesOneCellOfAFileStrip)
{
    const CString path = TempFile(_T("strip-update.bmp"));
    CZUVIToolBarImages images;
    images.SetImageSize(SIZE{4, 4});
    TestDib strip(8, 4);
    strip.Fill(Argb(255, 10, 20, 30));
    TestDib dot(2, 2);
    dot.Fill(Argb(255, 200, 0, 0));
    ASSERT_EQ(images.AddImage(strip.Handle(), TRUE), 1);
    EXPECT_FALSE(images.UpdateImage(0, dot.Handle()));  // not from a file
    ASSERT_TRUE(images.Save(path));

    CZUVIToolBarImages loaded;
    loaded.SetImageSize(SIZE{4, 4});
    ASSERT_TRUE(loaded.LoadFromFile(path));
    EXPECT_FALSE(loaded.UpdateImage(2, dot.Handle()));
    // The last argument clears the cell first. The 2 x 2 dot lands at (4 - 2) / 2 = 1 within the
    // cell, at x = 4 + 1 = 5 in the strip, and what it does not cover becomes 0.
    ASSERT_TRUE(loaded.UpdateImage(1, dot.Handle(), TRUE));
    EXPECT_TRUE(loaded.IsModified());
    EXPECT_EQ(StripPixel(loaded.GetImageWell(), 4, 0), 0u);                     // the cell was cleared
    EXPECT_EQ(StripPixel(loaded.GetImageWell(), 5, 1), Argb(255, 200, 0, 0));   // the image centred
    EXPECT_EQ(StripPixel(loaded.GetImageWell(), 3, 3), Argb(255, 10, 20, 30));  // its neighbour untouched

    // Set before the load, so the store meets the file as read-only from the start; UpdateImage
    // then refuses to change it.
    SetFileAttributes(path, FILE_ATTRIBUTE_READONLY);
    CZUVIToolBarImages locked;
    locked.SetImageSize(SIZE{4, 4});
    ASSERT_TRUE(locked.LoadFromFile(path));
    EXPECT_FALSE(locked.UpdateImage(0, dot.Handle()));
    // DeleteFile fails on a read-only file, so the attribute has to go first.
    SetFileAttributes(path, FILE_ATTRIBUTE_NORMAL);
    DeleteFile(path);
}

TEST(ToolBarImages, ImagesTravelThroughImageListsAndIcons)
{
    CZUVIToolBarImages images;
    images.SetImageSize(SIZE{8, 8});
    HBITMAP cells = TwoAlphaCells();
    ASSERT_EQ(images.AddImage(cells, TRUE), 1);
    DeleteObject(cells);

    CImageList list;
    ASSERT_TRUE(images.ExportToImageList(list));
    EXPECT_EQ(list.GetImageCount(), 2);
    CZUVIToolBarImages back;
    ASSERT_TRUE(back.CreateFromImageList(list));
    EXPECT_EQ(back.GetCount(), 2);
    EXPECT_EQ(back.GetImageSize().cx, 8);
    EXPECT_EQ(back.GetBitsPerPixel(), 32);
    EXPECT_EQ(StripPixel(back.GetImageWell(), 4, 4), Argb(255, 255, 0, 0));
    // Full red at alpha 128 is premultiplied to 128. Near is used because the trip through the
    // list may round differently.
    EXPECT_TRUE(Near(StripPixel(back.GetImageWell(), 2, 2), Argb(128, 128, 0, 0)));
    EXPECT_EQ(StripPixel(back.GetImageWell(), 0, 0) >> 24, 0u);
    EXPECT_EQ(StripPixel(back.GetImageWell(), 12, 4), Argb(255, 0, 0, 255));

    EXPECT_EQ(images.ExtractIcon(2), nullptr);
    EXPECT_EQ(images.ExtractIcon(-1), nullptr);
    HICON icon = images.ExtractIcon(1);
    ASSERT_NE(icon, nullptr);
    CZUVIToolBarImages single;
    single.SetImageSize(SIZE{8, 8});
    ASSERT_EQ(single.AddIcon(icon, TRUE), 0);
    EXPECT_EQ(StripPixel(single.GetImageWell(), 3, 3), Argb(255, 0, 0, 255));
    DestroyIcon(icon);

    CImageList empty;
    ASSERT_TRUE(empty.Create(8, 8, ILC_COLOR32, 0, 0));
    // An image list without images gives FALSE and also empties the store that held two images
    // before.
    EXPECT_FALSE(back.CreateFromImageList(empty));
    EXPECT_EQ(back.GetCount(), 0);
}

TEST(ToolBarImages, TransparentColourBecomesTheImageListMask)
{
    CZUVIToolBarImages images;
    images.SetImageSize(SIZE{4, 4});
    TestDib cell(4, 4, 24);
    cell.Fill(Argb(0, 255, 0, 255));
    cell.SetPixel(1, 1, Argb(0, 0, 128, 0));
    ASSERT_EQ(images.AddImage(cell.Handle(), TRUE), 0);
    // The strip has 24 bits and so no alpha; this colour alone tells the export which pixels to
    // mask out.
    images.SetTransparentColor(RGB(255, 0, 255));

    CImageList list;
    ASSERT_TRUE(images.ExportToImageList(list));
    CZUVIToolBarImages back;
    ASSERT_TRUE(back.CreateFromImageList(list));
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ previous = SelectObject(dc, back.GetImageWell());
    EXPECT_EQ(GetPixel(dc, 1, 1), RGB(0, 128, 0));
    EXPECT_EQ(GetPixel(dc, 3, 3), ZUVIGlobalData.buttonFaceColor);  // masked out, drawn on the face
    SelectObject(dc, previous);
    DeleteDC(dc);
}

TEST(ToolBarImages, WhiteIconsKeepOnlyTheDarkShapes)
{
    CZUVIToolBarImages images;
    images.SetImageSize(SIZE{4, 4});
    TestDib cell(4, 4);
    // Dark, light and half-transparent dark: the first becomes opaque white, the light one
    // vanishes, and the last becomes white at its own alpha of 128.
    cell.SetPixel(0, 0, Argb(255, 20, 20, 20));
    cell.SetPixel(1, 0, Argb(255, 250, 250, 250));
    cell.SetPixel(2, 0, Argb(128, 10, 10, 10));
    ASSERT_EQ(images.AddImage(cell.Handle(), TRUE), 0);
    HICON white = images.ExtractWhiteIcon(0);
    ASSERT_NE(white, nullptr);
    CZUVIToolBarImages check;
    check.SetImageSize(SIZE{4, 4});
    ASSERT_EQ(check.AddIcon(white, TRUE), 0);
    DestroyIcon(white);
    EXPECT_EQ(StripPixel(check.GetImageWell(), 0, 0), 0xFFFFFFFFu);
    EXPECT_EQ(StripPixel(check.GetImageWell(), 1, 0), 0u);
    EXPECT_TRUE(Near(StripPixel(check.GetImageWell(), 2, 0), Argb(128, 128, 128, 128)));

    CZUVIToolBarImages opaque;
    opaque.SetImageSize(SIZE{4, 4});
    TestDib rgb(4, 4, 24);
    ASSERT_EQ(opaque.AddImage(rgb.Handle(), TRUE), 0);
    EXPECT_EQ(opaque.ExtractWhiteIcon(0), nullptr);
    EXPECT_EQ(CZUVIToolBarImages::CreateWhiteIcon(nullptr), nullptr);
}

namespace
{

// Records the messages the library would show.
class MessageRecorder : public CWinApp
{
public:
    MessageRecorder() : CWinApp(_T("StripClipboard")) {}
    int DoMessageBox(LPCTSTR prompt, UINT, UINT) override
    {
        messages.emplace_back(prompt);
        return IDOK;
    }
    std::vector<CString> messages;
};

}  // namespace

TEST(ToolBarImages, CopiesAnImageToTheClipboardOverTheButtonFace)
{
    MessageRecorder app;
    CWnd owner;
    ASSERT_TRUE(owner.CreateEx(0, _T("STATIC"), _T("owner"), WS_POPUP, 0, 0, 10, 10, nullptr, nullptr));
    app.m_pMainWnd = &owner;

    CZUVIToolBarImages images;
    images.SetImageSize(SIZE{8, 8});
    HBITMAP cells = TwoAlphaCells();
    ASSERT_EQ(images.AddImage(cells, TRUE), 1);
    DeleteObject(cells);
    ASSERT_TRUE(images.CopyImageToClipboard(0));
    EXPECT_TRUE(app.messages.empty());

    ASSERT_TRUE(OpenClipboard(nullptr));
    // The clipboard keeps ownership of the handle: it is used between OpenClipboard and
    // CloseClipboard and not deleted here.
    auto bitmap = static_cast<HBITMAP>(GetClipboardData(CF_BITMAP));
    ASSERT_NE(bitmap, nullptr);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ previous = SelectObject(dc, bitmap);
    EXPECT_EQ(GetPixel(dc, 4, 4), RGB(255, 0, 0));
    EXPECT_EQ(GetPixel(dc, 0, 0), ZUVIGlobalData.buttonFaceColor);
    SelectObject(dc, previous);
    DeleteDC(dc);
    CloseClipboard();

    // held open by another thread: the copy fails and says so
    HANDLE opened = CreateEvent(nullptr, TRUE, FALSE, nullptr);
    HANDLE release = CreateEvent(nullptr, TRUE, FALSE, nullptr);
    std::thread holder(
        [&]
        {
            OpenClipboard(nullptr);
            SetEvent(opened);
            WaitForSingleObject(release, 10000);
            CloseClipboard();
        });
    WaitForSingleObject(opened, 10000);
    EXPECT_FALSE(images.CopyImageToClipboard(1));
    SetEvent(release);
    // Joined before the handles close, because the thread waits on release and uses both through
    // references.
    holder.join();
    CloseHandle(opened);
    CloseHandle(release);
    CString expected;
    expected.LoadString(IDS_ZUVI_CANT_COPY_BITMAP);
    ASSERT_EQ(app.messages.size(), 1u);
    EXPECT_EQ(app.messages[0], expected);
    EXPECT_EQ(expected, CString(_T("Can't copy bitmap image into the clipboard!")));
    EXPECT_FALSE(images.CopyImageToClipboard(5));
    owner.DestroyWindow();
}

TEST(ToolBarImages, LibraryGlyphStripsLoadWithTheirCells)
{
    // The navigation glyphs come from their SVG sheet (which the resource also holds as a PNG).
    const struct
    {
        UINT id;
        SIZE cell;
        int count;
        int svgCount;
    } strips[] = {
        {IDB_ZUVI_CAPTION_GLYPHS, {16, 16}, 4, 0},          {IDB_ZUVI_NAVIGATION_GLYPHS, {16, 16}, 6, 6},
        {IDB_ZUVI_NAVIGATION_BUTTONS, {25, 25}, 6, 0},      {IDB_ZUVI_NAVIGATION_BUTTONS_LARGE, {32, 32}, 6, 0},
        {IDB_ZUVI_NAVIGATION_FRAME, {76, 29}, 1, 0},        {IDB_ZUVI_NAVIGATION_FRAME_LARGE, {87, 36}, 1, 0},
        {IDB_ZUVI_NAVIGATION_BUTTONS_FLAT, {25, 25}, 6, 0}, {IDB_ZUVI_NAVIGATION_BUTTONS_FLAT_LARGE, {32, 32}, 6, 0},
        {IDB_ZUVI_NAVIGATION_FRAME_FLAT, {76, 29}, 1, 0},   {IDB_ZUVI_NAVIGATION_FRAME_FLAT_LARGE, {87, 36}, 1, 0}};
    // An almost pure magenta that the glyphs are not expected to contain, so a pixel that differs
    // from it counts as drawn.
    constexpr DWORD kPaper = 0x00FE00FE;
    for (const auto& strip : strips)
    {
        CZUVIToolBarImages images;
        images.SetImageSize(strip.cell);
        ASSERT_TRUE(images.Load(strip.id)) << strip.id;
        EXPECT_EQ(images.GetCount(), strip.count) << strip.id;
        EXPECT_EQ(images.GetSVGCount(), strip.svgCount) << strip.id;
        EXPECT_EQ(images.GetBitsPerPixel(), 32) << strip.id;
        const BITMAP d = DescribeBitmap(images.GetImageWell());
        EXPECT_EQ(d.bmHeight, strip.cell.cy) << strip.id;
        // every cell shows something: its centre row, drawn on paper, is not all paper
        for (int cell = 0; cell < strip.count; ++cell)
        {
            DibDC drawn(strip.cell.cx, strip.cell.cy);
            drawn.Fill(kPaper);
            ASSERT_TRUE(images.Draw(&drawn.Cdc(), CRect(CPoint(0, 0), strip.cell), cell));
            int ink = 0;
            for (int x = 0; x < strip.cell.cx; ++x)
                ink += (drawn.Pixel(x, strip.cell.cy / 2) & 0xFFFFFF) != kPaper;
            EXPECT_GT(ink, 0) << strip.id << " cell " << cell;
        }
    }
}

TEST(ToolBarImages, AddingAnAlphaImageLiftsAnOpaqueStripToAlpha)
{
    CZUVIToolBarImages images;
    images.SetImageSize(SIZE{16, 12});
    TestDib first(16, 12, 24);
    first.Fill(Argb(0, 255, 0, 255));
    first.SetPixel(5, 5, Argb(0, 0, 90, 0));
    ASSERT_EQ(images.AddImage(first.Handle(), TRUE), 0);
    images.SetTransparentColor(RGB(255, 0, 255));
    // With TRUE, Load appends to the images already held; since the new one has alpha, the 24-bit
    // strip is lifted to 32 bits.
    ASSERT_TRUE(images.Load(1, GetModuleHandle(nullptr), TRUE));
    EXPECT_EQ(images.GetCount(), 2);
    EXPECT_EQ(images.GetBitsPerPixel(), 32);
    // Alpha now marks the see-through pixels, so the transparent colour is given up.
    EXPECT_EQ(images.GetTransparentColor(), COLORREF(-1));
    EXPECT_EQ(StripPixel(images.GetImageWell(), 0, 0), 0u);  // the transparent colour became alpha 0
    EXPECT_EQ(StripPixel(images.GetImageWell(), 5, 5), Argb(255, 0, 90, 0));
    EXPECT_EQ(StripPixel(images.GetImageWell(), 24, 6), 0xFFFF0000u);  // the added image, premultiplied once

    // a palette strip takes a deeper colour image at 24 bits, keeping its own colours
    CZUVIToolBarImages palette;
    palette.SetImageSize(SIZE{1, 1});
    ASSERT_TRUE(palette.AttachBitmap(PaletteRow({RGB(1, 2, 3), RGB(200, 100, 50)})));
    TestDib deeper(1, 1, 24);
    ASSERT_TRUE(palette.UpgradeColorDepth(deeper.Handle()));
    EXPECT_EQ(palette.GetBitsPerPixel(), 24);
    EXPECT_EQ(DescribeBitmap(palette.GetImageWell()).bmBitsPixel, 24);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ previous = SelectObject(dc, palette.GetImageWell());
    EXPECT_EQ(GetPixel(dc, 1, 0), RGB(200, 100, 50));
    SelectObject(dc, previous);
    DeleteDC(dc);
}
