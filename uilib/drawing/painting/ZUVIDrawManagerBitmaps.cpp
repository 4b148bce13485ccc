// The draw manager's bitmap factories and the operations that work on a bitmap's bits without a
// device context of the caller.
#include "uilib/drawing/painting/ZUVIDrawManager.h"

#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/drawing/images/ZUVIRowWalker.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace
{

// Makes DIB sections, turns a bitmap into a 32-bit copy with alpha, renders a soft round shadow
// and rewrites pixels in place. The factories go through one creation helper, and the caller must
// delete the bitmap it gets back. Edits limited to a rectangle go through one pixel walker, which
// ignores bitmaps that are not 32-bit and hands the remaining pixels over by reference. Pixel
// words keep blue in the low byte, the reverse of a COLORREF, so colours are converted before they
// are compared or stored.
HBITMAP CreateDib(SIZE size, WORD bitsPerPixel, DWORD imageSize, void** bits)
{
    if (size.cx <= 0 || size.cy == 0)
        return nullptr;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = size.cx;
    info.bmiHeader.biHeight = size.cy;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = bitsPerPixel;
    info.bmiHeader.biCompression = BI_RGB;
    info.bmiHeader.biSizeImage = imageSize;
    void* created = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &created, nullptr, 0);
    if (bitmap != nullptr && created != nullptr && bits != nullptr)
        *bits = created;
    return bitmap;
}

// A pixel word (blue in the low byte) holding the colour's three channels.
DWORD ColorToPixel(COLORREF color)
{
    // COLORREF keeps red in the low byte, so red and blue trade places: RGB(255, 0, 0) is 0x0000FF
    // and becomes 0xFF0000. The top byte stays 0, so callers mask off a pixel's alpha before
    // comparing.
    return RGB(GetBValue(color), GetGValue(color), GetRValue(color));
}

// Walks the 32-bit pixels of a rectangle of a DIB section, top row first.
template <class Visit>
void ForEachPixelInRect(const RECT& rect, HBITMAP bitmap, Visit visit)
{
    if (bitmap == nullptr || rect.right <= rect.left || rect.bottom <= rect.top)
        return;
    CZUVIRowWalker whole;
    if (!whole.AttachBitmap(bitmap) || whole.bytesPerPixel != 4)
        return;
    const RECT image{0, 0, whole.rowBytes / 4, whole.rows};
    RECT clipped;
    if (!IntersectRect(&clipped, &rect, &image))
        return;
    CZUVIRowWalker walker;
    // Attach takes the lowest address of the pixel block. With a negative step the rows descend in
    // memory, so that address belongs to the last row.
    BYTE* bits = whole.step < 0 ? whole.lastRow : whole.firstRow;
    if (!walker.Attach(bits, clipped, whole.height, whole.stride, 4, whole.step < 0))
        return;
    for (int y = 0; y < walker.rows; ++y, walker.NextRow())
    {
        auto* pixels = reinterpret_cast<DWORD*>(walker.currentRow);
        for (int x = 0; x < clipped.right - clipped.left; ++x)
            visit(pixels[x]);
    }
}

}  // namespace

HBITMAP CZUVIDrawManager::CreateBitmap32(SIZE size, void** bits)
{
    return CreateDib(size, 32, DWORD(size.cx) * DWORD(std::abs(size.cy)), bits);
}

HBITMAP CZUVIDrawManager::CreateBitmap24(SIZE size, void** bits)
{
    return CreateDib(size, 24, 0, bits);
}

HBITMAP CZUVIDrawManager::CreateBitmap32FromBitmap(HBITMAP bitmap, COLORREF transparentColor)
{
    if (bitmap == nullptr)
        return nullptr;
    DIBSECTION section{};
    const int described = GetObjectW(bitmap, sizeof(section), &section);
    if (described == 0)
        return nullptr;
    // GetObjectW fills a whole DIBSECTION only for a DIB section; for other bitmaps just the
    // leading BITMAP is valid, and the header's height must not be read.
    const bool isSection = described == sizeof(DIBSECTION);
    const BITMAP& plain = section.dsBm;
    const SIZE size{plain.bmWidth, isSection ? section.dsBmih.biHeight : plain.bmHeight};

    void* bits = nullptr;
    HBITMAP copy = CreateBitmap32(size, &bits);
    if (copy == nullptr || bits == nullptr)
    {
        if (copy != nullptr)
            DeleteObject(copy);
        return nullptr;
    }
    const size_t pixelCount = size_t(size.cx) * size_t(std::abs(size.cy));
    // A 32-bit source with reachable bits is copied as it stands, alpha included; transparentColor
    // has no effect on this path.
    if (plain.bmBitsPixel == 32 && plain.bmBits != nullptr)
    {
        std::memcpy(bits, plain.bmBits, pixelCount * 4);
        return copy;
    }

    {
        CZUVIBitmapDC source(bitmap);
        CZUVIBitmapDC target(copy);
        BitBlt(target.Dc(), 0, 0, size.cx, std::abs(size.cy), source.Dc(), 0, 0, SRCCOPY);
    }
    // GDI batches its drawing, so the blit must be finished before the loop below reads the bits
    // directly.
    GdiFlush();

    auto* pixels = static_cast<DWORD*>(bits);
    const DWORD transparentPixel = ColorToPixel(transparentColor);
    // BitBlt supplies no useful alpha, so it is set here: matching pixels become 0, fully
    // transparent, and the others opaque. With kNoColor every pixel becomes opaque.
    for (size_t i = 0; i < pixelCount; ++i)
    {
        if (transparentColor != kNoColor && (pixels[i] & 0xFFFFFF) == transparentPixel)
            pixels[i] = 0;
        else
            pixels[i] |= 0xFF000000;
    }
    return copy;
}

// Replaces only the alpha byte; the colour channels are not premultiplied by it.
void SetAlphaInBits(const RECT& rect, HBITMAP bitmap, BYTE alpha)
{
    ForEachPixelInRect(rect, bitmap, [alpha](DWORD& pixel) { pixel = (pixel & 0xFFFFFF) | (DWORD(alpha) << 24); });
}

void ClearColorInBits(const RECT& rect, HBITMAP bitmap, COLORREF color)
{
    const DWORD cleared = ColorToPixel(color);
    ForEachPixelInRect(rect, bitmap,
                       [cleared](DWORD& pixel)
                       {
                           if ((pixel & 0xFFFFFF) == cleared)
                               pixel = 0;
                       });
}

// Opacity falls off from the centre along a Gaussian curve between the two percentages.
HBITMAP CZUVIDrawManager::PrepareShadowBitmap(int radius, COLORREF color, int lowestOpacity, int highestOpacity,
                                              double sharpness, double brightness)
{
    if (radius == 0)
        return nullptr;
    if (sharpness <= 0)
        sharpness = 1;
    if (color == kNoColor)
        color = RGB(0xC0, 0xC0, 0xC0);

    // The side is odd so that one pixel is the exact centre: radius 5 gives 11, and radius 1 is
    // raised to 3 and gives 7.
    const int side = 2 * std::max(radius, 3) + 1;
    void* bits = nullptr;
    HBITMAP bitmap = CreateBitmap32(SIZE{side, side}, &bits);
    if (bitmap == nullptr)
        return nullptr;
    if (bits == nullptr)
    {
        DeleteObject(bitmap);
        return nullptr;
    }

    const int half = side / 2;
    const double area = side * side * 0.25;
    // Squared radius of the disc. For side 11 it is 30, so offset (5, 2) at 29 is drawn and (4, 4)
    // at 32 is skipped.
    const long limit = std::lround(area);
    // At the rim the exponent is about -2 * sharpness, so with sharpness 1 some 13.5 per cent of
    // the range above the lowest opacity remains there.
    const double falloff = -2 * sharpness / area;
    const double low = lowestOpacity / 100.0;
    const double high = highestOpacity / 100.0;
    const auto channel = [](double value) { return BYTE(std::clamp(value, 0.0, 255.0)); };
    auto* pixels = static_cast<DWORD*>(bits);
    for (int j = -half; j <= half; ++j)
    {
        for (int i = -half; i <= half; ++i)
        {
            const int distance = i * i + j * j;
            if (distance > limit)
                continue;
            const double opacity = low + (high - low) * std::exp(falloff * distance);
            // Colour is multiplied by opacity, the premultiplied form AlphaBlend expects;
            // brightness affects the colour but not the alpha.
            const double scale = brightness * opacity;
            pixels[(j + half) * side + (i + half)] =
                RGB(channel(GetBValue(color) * scale), channel(GetGValue(color) * scale),
                    channel(GetRValue(color) * scale)) |
                (DWORD(channel(255 * opacity)) << 24);
        }
    }
    return bitmap;
}

// Tells whether step n along a line falls in a gap. Style 1 draws 18 and skips 6; style 2 draws 2
// and skips 3; style 3 runs 10 on, 5 off, 3 on, 6 off. Other styles outside 1 to 4 are solid, and
// a negative n never hits a gap.
BOOL CZUVIDrawManager::IsDashGap(int lineStyle, int n)
{
    const int m = n % 24;
    switch (lineStyle)
    {
    case 1:
        return m > 17;
    case 2:
        return n % 5 > 1;
    case 3:
        return (m > 9 && m < 15) || m > 17;
    case 4:
        return (m > 9 && m < 13) || (m > 15 && m < 19) || m > 20;
    default:
        return FALSE;
    }
}
