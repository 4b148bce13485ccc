/*
 * Recolours, turns and converts GDI bitmaps. The colour operations pack their rule into a
 * PixelChange, a function from one colour to another, and leave the walking to ChangeBitmapPixels
 * or ChangeSectionPixels. Where the bits can be reached, both walks end in ChangeDibPixel, which
 * decides whether a pixel is skipped and keeps colours within alpha; otherwise ChangeBitmapPixels
 * goes through a device context. Rotation chooses between the same two routes but fills a new
 * bitmap. The two colour table functions prepare a lookup table of the kind MapBitmapColors reads.
 */
#include "uilib/drawing/images/ZUVIBitmapPixels.h"

#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/drawing/painting/ZUVIMemoryDC.h"
#include "uilib/drawing/images/ZUVIRowWalker.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace
{

COLORREF PixelColor(const BYTE* pixel)
{
    return RGB(pixel[2], pixel[1], pixel[0]);
}

void StorePixelColor(BYTE* pixel, COLORREF color)
{
    pixel[0] = GetBValue(color);
    pixel[1] = GetGValue(color);
    pixel[2] = GetRValue(color);
}

using PixelChange = std::function<COLORREF(COLORREF)>;

// Changes one pixel of a DIB: 32-bit pixels that carry alpha keep within it.
void ChangeDibPixel(BYTE* pixel, BYTE bytesPerPixel, COLORREF transparentColor, bool honourAlpha,
                    const PixelChange& change)
{
    if (honourAlpha)
    {
        if (pixel[3] == 0)
            return;
        StorePixelColor(pixel, change(PixelColor(pixel)));
        // The change sees only the colour and may lift a channel above alpha; a premultiplied
        // pixel like that would blend too bright.
        ClampColorsToAlpha(pixel, pixel[3]);
        return;
    }
    const COLORREF color = PixelColor(pixel);
    if (color != transparentColor)
        StorePixelColor(pixel, change(color));
}

// Pixel by pixel through a memory device context, for bitmaps whose bits cannot be reached.
BOOL ChangeDevicePixels(HBITMAP bitmap, const BITMAP& description, COLORREF transparentColor, const PixelChange& change)
{
    CZUVIBitmapDC memory(bitmap);
    if (!memory.IsValid())
        return FALSE;
    HDC dc = memory.Dc();
    for (int y = 0; y < description.bmHeight; ++y)
    {
        for (int x = 0; x < description.bmWidth; ++x)
        {
            const COLORREF color = GetPixel(dc, x, y);
            if (color == transparentColor)
                continue;
            const COLORREF changed = change(color);
            if (changed != color)
                SetPixel(dc, x, y, changed);
        }
    }
    return TRUE;
}

// The walk that mapping, blending and greying share; the device path may change pixels its own way.
BOOL ChangeBitmapPixels(HBITMAP bitmap, COLORREF transparentColor, BOOL ignoreAlpha, int minimumBits,
                        const PixelChange& change, const PixelChange& deviceChange)
{
    BITMAP description{};
    if (bitmap == nullptr || GetObjectW(bitmap, sizeof(description), &description) == 0 ||
        description.bmBitsPixel < minimumBits)
        return FALSE;

    CZUVIRowWalker walker;
    if (description.bmBitsPixel >= 24 && walker.AttachBitmap(bitmap))
    {
        // Ignoring alpha also turns off the clamp. That suits 32-bit bitmaps whose fourth byte is
        // unused: left at 0, it would otherwise make every pixel count as transparent and be
        // skipped.
        const bool honourAlpha = walker.bytesPerPixel == 4 && !ignoreAlpha;
        const int width = walker.rowBytes / walker.bytesPerPixel;
        for (int y = 0; y < walker.rows; ++y, walker.NextRow())
        {
            for (int x = 0; x < width; ++x)
                ChangeDibPixel(walker.currentRow + x * walker.bytesPerPixel, walker.bytesPerPixel, transparentColor,
                               honourAlpha, change);
        }
        return TRUE;
    }
    return ChangeDevicePixels(bitmap, description, transparentColor, deviceChange);
}

// Visits the pixels of a DIB section of 24 or 32 bits: 24-bit pixels unless they are of the
// transparent colour, 32-bit pixels unless fully transparent.
BOOL ChangeSectionPixels(const DIBSECTION& section, COLORREF transparentColor, const PixelChange& change)
{
    const BITMAP& plain = section.dsBm;
    const int height = std::abs(plain.bmHeight);
    auto* bits = static_cast<BYTE*>(plain.bmBits);
    if (plain.bmBitsPixel == 24)
    {
        // Rows of a DIB are padded to whole DWORDs: 5 pixels take 15 bytes but a stride of 16.
        // Rows of 32-bit pixels need no padding, so the loop further down can run straight
        // through.
        const int stride = (plain.bmWidth * 24 + 31) / 32 * 4;
        for (int y = 0; y < height; ++y)
        {
            for (int x = 0; x < plain.bmWidth; ++x)
                ChangeDibPixel(bits + y * stride + x * 3, 3, transparentColor, false, change);
        }
        return TRUE;
    }
    for (int i = 0; i < plain.bmWidth * height; ++i)
        ChangeDibPixel(bits + i * 4, 4, kNoColor, true, change);
    return TRUE;
}

}  // namespace

void ClampColorsToAlpha(BYTE* pixel, BYTE alpha)
{
    const BYTE largest = std::max({pixel[0], pixel[1], pixel[2]});
    // This test also keeps zero out of the division below: when largest is 0 it cannot exceed
    // alpha.
    if (alpha == 255 || largest <= alpha)
        return;
    // Colours 200, 100 and 50 with alpha 100 give a factor of 0.5 and become 100, 50 and 25.
    const double factor = double(alpha) / largest;
    for (int c = 0; c < 3; ++c)
        pixel[c] = std::min<BYTE>(alpha, BYTE(pixel[c] * factor));
}

BOOL MapBitmapColors(HBITMAP bitmap, COLORREF transparentColor, BOOL ignoreAlpha, const BYTE* colorTable,
                     BOOL byLuminance)
{
    const PixelChange map = [colorTable, byLuminance](COLORREF color)
    {
        // By luminance, one index serves all three planes, so pixels of equal luminance end up the
        // same colour. Otherwise each channel goes through its own plane: RGB(10, 20, 30) reads
        // entries 522, 276 and 30. The table must have all 768 bytes.
        if (byLuminance)
        {
            const int luminance = CZUVIDrawManager::GetColorLuminance(color);
            return RGB(colorTable[512 + luminance], colorTable[256 + luminance], colorTable[luminance]);
        }
        return RGB(colorTable[512 + GetRValue(color)], colorTable[256 + GetGValue(color)],
                   colorTable[GetBValue(color)]);
    };
    return ChangeBitmapPixels(bitmap, transparentColor, ignoreAlpha, 16, map, map);
}

BOOL BlendBitmapColors(HBITMAP bitmap, COLORREF transparentColor, BOOL ignoreAlpha, double factor)
{
    factor = std::clamp(factor, 0.0, 2.0);
    COLORREF target = RGB(0, 0, 0);
    // Above 1 the scale starts afresh toward white: 0.25 gives black at 25 percent, 1.25 gives
    // white at 25 percent. Exactly 1 still belongs to black, at 100 percent.
    if (factor > 1)
    {
        target = RGB(255, 255, 255);
        factor -= 1;
    }
    const int percentage = std::clamp(int(std::floor(factor * 100 + 0.5)), 0, 100);
    const PixelChange blend = [target, percentage](COLORREF color)
    { return CZUVIDrawManager::BlendColors(target, color, percentage); };
    return ChangeBitmapPixels(bitmap, transparentColor, ignoreAlpha, 16, blend, blend);
}

BOOL GrayBitmapPixels(HBITMAP bitmap, COLORREF transparentColor, BOOL ignoreAlpha, double factor)
{
    const double f = std::clamp(factor, 0.0, 2.0);
    const PixelChange grey = [f](COLORREF color)
    {
        // The weights add up to 1, so f acts as a brightness: at 2, a grey of 100 becomes about
        // 200, and whatever passes 255 is capped before the cast to BYTE.
        const double value = GetRValue(color) * 0.299 * f + GetGValue(color) * 0.587 * f + GetBValue(color) * 0.114 * f;
        const BYTE level = BYTE(std::clamp(value, 0.0, 255.0));
        return RGB(level, level, level);
    };
    BITMAP description{};
    const bool paletted =
        bitmap != nullptr && GetObjectW(bitmap, sizeof(description), &description) != 0 && description.bmBitsPixel <= 8;
    // With few colours a continuous grey would dither: pick one of four plain greys.
    const PixelChange fourGreys = [f](COLORREF color)
    {
        double hue, saturation, lightness;
        CZUVIDrawManager::RGBToHSL(color, &hue, &saturation, &lightness);
        const int level = int(std::clamp(lightness * f * 255, 0.0, 255.0));
        // A lightness of 0.4 at factor 1 gives a level of about 102 and so 0x80; white needs the
        // full 255, so 254 is still 0xC0.
        if (level < 64)
            return RGB(0, 0, 0);
        if (level < 128)
            return RGB(0x80, 0x80, 0x80);
        if (level == 255)
            return RGB(255, 255, 255);
        return RGB(0xC0, 0xC0, 0xC0);
    };
    // The limit of 4 bits lets 16-colour bitmaps in and keeps monochrome ones out. Depths up to 8
    // never reach the direct walk, which is why fourGreys is passed for the device path alone.
    return ChangeBitmapPixels(bitmap, transparentColor, ignoreAlpha, 4, grey, paletted ? fourGreys : grey);
}

BOOL InvertBitmapColors(HBITMAP bitmap, COLORREF transparentColor)
{
    DIBSECTION section{};
    BITMAP plain{};
    if (bitmap == nullptr || GetObjectW(bitmap, sizeof(plain), &plain) == 0 || plain.bmBitsPixel < 24 ||
        GetObjectW(bitmap, sizeof(section), &section) == 0)
        return FALSE;
    if (plain.bmBits == nullptr)
        return TRUE;
    return ChangeSectionPixels(section, transparentColor, CZUVIDrawManager::InvertColor);
}

BOOL AdjustBitmapLightness(HBITMAP bitmap, COLORREF transparentColor, double factor)
{
    // Returns before the bitmap is looked at, so a factor of 1 succeeds even for a null handle or
    // an unsuitable depth.
    if (factor == 1.0)
        return TRUE;
    DIBSECTION section{};
    // GetObjectW fills a whole DIBSECTION only for a DIB section; for other bitmaps it returns the
    // smaller size of a BITMAP, and the call fails here.
    if (bitmap == nullptr || GetObjectW(bitmap, sizeof(section), &section) != sizeof(section) ||
        section.dsBm.bmBits == nullptr || section.dsBm.bmBitsPixel < 24)
        return FALSE;
    const PixelChange adjust = [factor](COLORREF color)
    {
        return factor > 1 ? CZUVIDrawManager::ColorMakeLighter(color, factor - 1, TRUE)
                          : CZUVIDrawManager::ColorMakeDarker(color, factor, TRUE);
    };
    return ChangeSectionPixels(section, transparentColor, adjust);
}

namespace
{

HBITMAP RotateSection(const BITMAP& plain, BOOL clockwise)
{
    const int width = plain.bmWidth;
    const int height = std::abs(plain.bmHeight);
    const int bytesPerPixel = plain.bmBitsPixel / 8;
    void* bits = nullptr;
    const SIZE turned{height, width};
    HBITMAP rotated = bytesPerPixel == 4 ? CZUVIDrawManager::CreateBitmap32(turned, &bits)
                                         : CZUVIDrawManager::CreateBitmap24(turned, &bits);
    if (rotated == nullptr || bits == nullptr)
    {
        if (rotated != nullptr)
            DeleteObject(rotated);
        return nullptr;
    }
    const int oldStride = (width * bytesPerPixel + 3) & ~3;
    const int newStride = (height * bytesPerPixel + 3) & ~3;
    const auto* source = static_cast<const BYTE*>(plain.bmBits);
    auto* target = static_cast<BYTE*>(bits);
    const auto copyPixel = [&](int newRow, int newColumn, int oldRow, int oldColumn)
    {
        std::copy_n(source + oldRow * oldStride + oldColumn * bytesPerPixel, bytesPerPixel,
                    target + newRow * newStride + newColumn * bytesPerPixel);
    };
    for (int i = 0; i < (clockwise ? width : height); ++i)
    {
        for (int m = 0; m < (clockwise ? height : width); ++m)
        {
            // Row 0 is taken as the bottom row. Clockwise, a picture 3 wide and 2 high sends its
            // bottom right pixel, row 0 column 2, to row 0 column 0 of the copy, the bottom left.
            if (clockwise)
                copyPixel(i, m, m, width - 1 - i);
            else
                copyPixel(m, height - 1 - i, i, m);
        }
    }
    return rotated;
}

HBITMAP RotateDevicePixels(HBITMAP bitmap, const BITMAP& plain, BOOL clockwise)
{
    const int width = plain.bmWidth;
    const int height = plain.bmHeight;
    HDC screen = GetDC(nullptr);
    HBITMAP rotated = CreateCompatibleBitmap(screen, height, width);
    bool copied = false;
    {
        // The block closes both memory contexts before the bitmap may be deleted below, since GDI
        // does not delete one that is still selected.
        CZUVIBitmapDC source(bitmap, screen);
        CZUVIBitmapDC target(rotated, screen);
        copied = source.IsValid() && target.IsValid();
        for (int y = 0; copied && y < height; ++y)
        {
            for (int x = 0; x < width; ++x)
            {
                const COLORREF color = GetPixel(source.Dc(), x, y);
                // Device coordinates count rows from the top, so the formulas differ from those in
                // RotateSection: clockwise, the top left pixel goes to x = height - 1, y = 0, the
                // top right corner.
                if (clockwise)
                    SetPixel(target.Dc(), height - 1 - y, x, color);
                else
                    SetPixel(target.Dc(), y, width - 1 - x, color);
            }
        }
    }
    ReleaseDC(nullptr, screen);
    if (!copied && rotated != nullptr)
    {
        DeleteObject(rotated);
        rotated = nullptr;
    }
    return rotated;
}

}  // namespace

HBITMAP RotateBitmap90(HBITMAP bitmap, BOOL clockwise)
{
    BITMAP plain{};
    if (bitmap == nullptr || GetObjectW(bitmap, sizeof(plain), &plain) == 0)
        return nullptr;
    if ((plain.bmBitsPixel == 24 || plain.bmBitsPixel == 32) && plain.bmBits != nullptr)
        return RotateSection(plain, clockwise);
    return RotateDevicePixels(bitmap, plain, clockwise);
}

void InitIdentityColorTable(BYTE* colorTable)
{
    for (int plane = 0; plane < 3; ++plane)
    {
        for (int i = 0; i < 256; ++i)
            colorTable[plane * 256 + i] = BYTE(i);
    }
}

void ColorizeColorTable(BYTE* colorTable, COLORREF color, int percentage)
{
    if (percentage <= 0)
        return;
    double hue, saturation, lightness;
    CZUVIDrawManager::RGBToHSL(color, &hue, &saturation, &lightness);
    // The percentage scales only the saturation. Lightness is remapped in full even at 1 percent,
    // so a small value gives nearly grey entries, not nearly the old ones.
    saturation *= std::min(percentage, 100) / 100.0;
    const double colorLuminance =
        (0.299 * GetRValue(color) + 0.587 * GetGValue(color) + 0.114 * GetBValue(color)) / 255;
    for (int i = 0; i < 256; ++i)
    {
        // The entry's luminance on a scale from 0 to 2, where 1 takes on the luminance of the
        // colour itself. With a colour luminance of 0.4, a grey entry of 51 gives 0.4 and a
        // lightness of 0.16, while 204 gives 1.6 and 0.76.
        const double entry =
            (0.587 * colorTable[256 + i] + 0.299 * colorTable[512 + i] + 0.114 * colorTable[i]) / 127.5;
        const double entryLightness =
            entry <= 1 ? entry * colorLuminance : (entry - 1) * (1 - colorLuminance) + colorLuminance;
        const COLORREF tinted = CZUVIDrawManager::HSLToRGB(hue, entryLightness, saturation);
        colorTable[512 + i] = GetRValue(tinted);
        colorTable[256 + i] = GetGValue(tinted);
        colorTable[i] = GetBValue(tinted);
    }
}

namespace
{

DWORD* MemoryDCPixels(CMemoryDC& memory)
{
    DIBSECTION section{};
    if (GetObjectW(memory.GetBitmap().GetSafeHandle(), sizeof(section), &section) != sizeof(section))
        return nullptr;
    // GDI may still have drawing queued, and reading the bits before a flush would miss it. The
    // pointer returned is good only as long as the memory context's bitmap.
    GdiFlush();
    return static_cast<DWORD*>(section.dsBm.bmBits);
}

}  // namespace

HBITMAP IconToBitmap32(HICON icon)
{
    if (icon == nullptr)
        return nullptr;
    const CSize size = ZUVIGlobalUtils.MeasureIcon(icon);
    CMemoryDC image;
    image.SetSize(size);
    DrawIconEx(image.GetDC().GetSafeHdc(), 0, 0, icon, size.cx, size.cy, 0, nullptr, DI_NORMAL);
    DWORD* pixels = MemoryDCPixels(image);
    if (pixels == nullptr)
        return nullptr;
    const size_t count = size_t(size.cx) * size_t(size.cy);
    // One pixel with a nonzero top byte is enough to take the icon's own alpha; the mask is drawn
    // only when all of them are 0.
    const bool hasAlpha = std::any_of(pixels, pixels + count, [](DWORD pixel) { return (pixel >> 24) != 0; });
    if (!hasAlpha)
    {
        // The mask's white is transparent, its black opaque.
        CMemoryDC mask;
        mask.SetSize(size);
        DrawIconEx(mask.GetDC().GetSafeHdc(), 0, 0, icon, size.cx, size.cy, 0, nullptr, DI_MASK);
        const DWORD* maskPixels = MemoryDCPixels(mask);
        if (maskPixels == nullptr)
            return nullptr;
        // The mask is black or white, so one of its channels is enough: 0 turns into alpha 255,
        // and 255 into alpha 0.
        for (size_t i = 0; i < count; ++i)
            pixels[i] = (pixels[i] & 0xFFFFFF) | DWORD(255 - BYTE(maskPixels[i] >> 16)) << 24;
    }
    return CZUVIDrawManager::CreateBitmap32FromBitmap(static_cast<HBITMAP>(image.GetBitmap().GetSafeHandle()));
}
