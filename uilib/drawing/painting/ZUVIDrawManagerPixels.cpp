// The draw manager's operations that rewrite the pixels of a rectangle of its device context, and
// the re-tinting of bitmaps.
#include "uilib/drawing/painting/ZUVIDrawManager.h"

#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "platform/mfc/Mfc.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/drawing/images/ZUVIPixelCanvas.h"
#include "uilib/drawing/images/ZUVIToolBarImages.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{

// Canvas pixels keep blue in the low byte while a COLORREF keeps red there, so the channels are
// reordered and the alpha byte is dropped: 0xFF102030 becomes RGB(16, 32, 48).
COLORREF PixelColor(DWORD pixel)
{
    return RGB(BYTE(pixel >> 16), BYTE(pixel >> 8), BYTE(pixel));
}

// The reverse of PixelColor, with alpha forced to 255 so that a rewritten pixel comes out fully
// opaque.
DWORD OpaquePixel(COLORREF color)
{
    return 0xFF000000 | DWORD(GetRValue(color)) << 16 | DWORD(GetGValue(color)) << 8 | GetBValue(color);
}

bool IsEmpty(const RECT& rect)
{
    return rect.right <= rect.left || rect.bottom <= rect.top;
}

// One channel at or beyond the tolerance is enough to differ. With tolerance 10 and key (255, 0,
// 255), (250, 5, 250) still counts as transparent, but (245, 0, 255) does not. Zero or less asks
// for an exact match.
bool DiffersFrom(COLORREF color, COLORREF transparentColor, int tolerance)
{
    if (tolerance <= 0)
        return color != transparentColor;
    return std::abs(GetRValue(color) - GetRValue(transparentColor)) >= tolerance ||
           std::abs(GetGValue(color) - GetGValue(transparentColor)) >= tolerance ||
           std::abs(GetBValue(color) - GetBValue(transparentColor)) >= tolerance;
}

}  // namespace

// A percentage of -1 mixes in the system highlight and takes precedence over blendColor; without a
// blendColor the channels are scaled, otherwise they move toward it. TRUE also covers the cases
// with nothing to do, FALSE a failed copy or an unsupported blend above 100.
BOOL CZUVIDrawManager::HighlightRect(const RECT& rect, int percentage, COLORREF transparentColor, int tolerance,
                                     COLORREF blendColor)
{
    if (percentage == 100 || IsEmpty(rect))
        return TRUE;
    // Palette displays get a dither pattern instead of computed colours. The test precedes the
    // blend check, so a blend above 100 still succeeds here.
    if (ZUVIGlobalData.bitsPerPixel <= 8)
    {
        CZUVIToolBarImages::FillDitheredRect(&m_dc, rect);
        return TRUE;
    }
    if (blendColor != kNoColor && percentage > 100)
        return FALSE;

    CZUVIPixelCanvas copy(m_dc.GetSafeHdc(), rect);
    if (!copy.CopyFromTarget())
        return FALSE;
    const COLORREF highlight = ZUVIGlobalData.buttonHighlightColor;
    const auto change = [&](COLORREF color) -> COLORREF
    {
        if (percentage == -1)
        {
            // Two parts colour to one part highlight: 100 against 255 gives 455 / 3 = 151.
            const auto mix = [](int c, int h) { return BYTE((2 * c + h) / 3); };
            return RGB(mix(GetRValue(color), GetRValue(highlight)), mix(GetGValue(color), GetGValue(highlight)),
                       mix(GetBValue(color), GetBValue(highlight)));
        }
        if (blendColor == kNoColor)
            return ScaleColorChannels(color, percentage / 100.0, percentage / 100.0, percentage / 100.0);
        // Covers the given share of the distance to the blend colour: from 100 toward 200 at 30
        // percent gives 130. The difference may be negative, which darkens the channel.
        const auto toward = [percentage](int c, int b)
        { return BYTE(std::min(255, c + MulDiv(b - c, percentage, 100))); };
        return RGB(toward(GetRValue(color), GetRValue(blendColor)), toward(GetGValue(color), GetGValue(blendColor)),
                   toward(GetBValue(color), GetBValue(blendColor)));
    };
    for (DWORD& pixel : copy.Pixels())
    {
        const COLORREF color = PixelColor(pixel);
        if (DiffersFrom(color, transparentColor, tolerance))
            pixel = OpaquePixel(change(color));
    }
    copy.WriteBack();
    return TRUE;
}

// Removes the colour from each pixel other than the exact transparentColor, then either moves the
// grey halfway to disabledColor (percentage -1) or scales it. disabledColor has no effect for
// other percentages.
BOOL CZUVIDrawManager::GrayRect(const RECT& rect, int percentage, COLORREF transparentColor, COLORREF disabledColor)
{
    if (IsEmpty(rect))
        return TRUE;
    if (ZUVIGlobalData.bitsPerPixel <= 8)
    {
        CZUVIToolBarImages::FillDitheredRect(&m_dc, rect);
        return TRUE;
    }
    CZUVIPixelCanvas copy(m_dc.GetSafeHdc(), rect);
    if (!copy.CopyFromTarget())
        return FALSE;
    if (disabledColor == kNoColor)
        disabledColor = ZUVIGlobalData.buttonHighlightColor;
    for (DWORD& pixel : copy.Pixels())
    {
        const COLORREF color = PixelColor(pixel);
        if (color == transparentColor)
            continue;
        double hue, saturation, lightness;
        RGBToHSL(color, &hue, &saturation, &lightness);
        // HSLToRGB takes lightness before saturation, unlike the output order of RGBToHSL. Zero
        // saturation leaves a pure grey, so the hue passed does not matter.
        const COLORREF grey = HSLToRGB(0, lightness, 0);
        COLORREF result;
        if (percentage == -1)
        {
            // Works in both directions: 100 toward 255 gives 177, and 255 toward 100 gives 178.
            const auto halfway = [](int c, int d) { return BYTE(c + (d - c) / 2); };
            result = RGB(halfway(GetRValue(grey), GetRValue(disabledColor)),
                         halfway(GetGValue(grey), GetGValue(disabledColor)),
                         halfway(GetBValue(grey), GetBValue(disabledColor)));
        }
        else
        {
            result = ScaleColorChannels(grey, percentage / 100.0, percentage / 100.0, percentage / 100.0);
        }
        pixel = OpaquePixel(result);
    }
    copy.WriteBack();
    return TRUE;
}

void CZUVIDrawManager::MirrorRect(const RECT& rect, BOOL horizontal)
{
    if (IsEmpty(rect))
        return;
    RECT clip{};
    GetClipBox(m_dc.GetSafeHdc(), &clip);
    // The rectangle must lie wholly inside the clip box. Otherwise the write would reach just part
    // of it and leave a half-mirrored picture.
    if (rect.left < clip.left || rect.top < clip.top || rect.right > clip.right || rect.bottom > clip.bottom)
        return;
    CZUVIPixelCanvas copy(m_dc.GetSafeHdc(), rect);
    if (!copy.CopyFromTarget())
        return;
    for (int y = 0; y < copy.Height(); ++y)
    {
        DWORD* row = copy.Row(y);
        // A horizontal mirror reverses each row in place. A vertical one swaps rows for the upper
        // half only, since going on would swap them back; with height 5, rows 0 and 4 and rows 1
        // and 3 trade places and row 2 stays.
        if (horizontal)
            std::reverse(row, row + copy.Width());
        else if (y < copy.Height() / 2)
            std::swap_ranges(row, row + copy.Width(), copy.Row(copy.Height() - 1 - y));
    }
    copy.WriteBack();
}

void CZUVIDrawManager::FillAlpha(const RECT& rect, BYTE alpha)
{
    CZUVIPixelCanvas copy(m_dc.GetSafeHdc(), rect);
    if (!copy.CopyFromTarget())
        return;
    // The alpha is ORed in, so bits already set remain: a pixel with alpha 0 gets exactly the
    // given value, while 0x80 over 0x40 gives 0xC0. The colour bytes are left alone.
    for (DWORD& pixel : copy.Pixels())
        pixel |= DWORD(alpha) << 24;
    copy.WriteBack();
}

namespace
{

// The offsets from a base colour to a tone colour, applied by ShiftColor to each pixel. baseHue is
// kept to decide which pixels take part.
struct HslShift
{
    double baseHue;
    double hue;
    double saturation;
    double lightness;
    bool keepLightness;
};

// Moves a colour near the base hue by the shift; others come back unchanged.
COLORREF ShiftColor(COLORREF color, const HslShift& shift)
{
    double hue, saturation, lightness;
    CZUVIDrawManager::RGBToHSL(color, &hue, &saturation, &lightness);
    if (std::fabs(shift.baseHue - hue) >= 0.2)
        return color;
    // Adding the offsets can leave the valid ranges. Hue is cyclic and wraps round, while
    // saturation and lightness stop at 0 and 1.
    hue = CZUVIDrawManager::WrapHue(hue + shift.hue);
    saturation = std::clamp(saturation + shift.saturation, 0.0, 1.0);
    if (!shift.keepLightness)
        lightness = std::clamp(lightness + shift.lightness, 0.0, 1.0);
    return CZUVIDrawManager::HSLToRGB(hue, lightness, saturation);
}

// Changes the section's own memory, so bitsPerPixel must be its real depth: anything but 24 is
// walked as four bytes per pixel. transparentColor applies to 24-bit pixels only; in the other
// layout alpha 0 marks what to skip.
void RetintSection(const DIBSECTION& section, int bitsPerPixel, COLORREF transparentColor, const HslShift& shift)
{
    const BITMAP& plain = section.dsBm;
    auto* bits = static_cast<BYTE*>(plain.bmBits);
    const int height = std::abs(plain.bmHeight);
    if (bitsPerPixel == 24)
    {
        // DIB rows are padded to a multiple of four bytes: 5 pixels take 15 bytes and a stride of
        // 16.
        const int stride = (plain.bmWidth * 3 + 3) & ~3;
        for (int y = 0; y < height; ++y)
        {
            for (int x = 0; x < plain.bmWidth; ++x)
            {
                BYTE* pixel = bits + y * stride + x * 3;
                const COLORREF color = RGB(pixel[2], pixel[1], pixel[0]);
                if (color == transparentColor)
                    continue;
                const COLORREF changed = ShiftColor(color, shift);
                pixel[0] = GetBValue(changed);
                pixel[1] = GetGValue(changed);
                pixel[2] = GetRValue(changed);
            }
        }
        return;
    }
    // Premultiplied pixels are shifted as straight colours and multiplied back.
    for (int i = 0; i < plain.bmWidth * height; ++i)
    {
        BYTE* pixel = bits + i * 4;
        const int alpha = pixel[3];
        // Fully transparent pixels carry no colour, and the division by alpha below needs a
        // nonzero value.
        if (alpha == 0)
            continue;
        // With alpha 51 a stored 20 becomes 100, and an unchanged 100 is multiplied back to 20.
        // The cap handles channels larger than their alpha.
        const auto straight = [alpha](int c) { return BYTE(std::min(255, c * 255 / alpha)); };
        const COLORREF changed = ShiftColor(RGB(straight(pixel[2]), straight(pixel[1]), straight(pixel[0])), shift);
        pixel[0] = BYTE(GetBValue(changed) * alpha / 255);
        pixel[1] = BYTE(GetGValue(changed) * alpha / 255);
        pixel[2] = BYTE(GetRValue(changed) * alpha / 255);
    }
}

// Bitmaps without reachable bits or below 24 bits: copied, then changed pixel by pixel.
bool RetintDevicePixels(HBITMAP& bitmap, const BITMAP& plain, COLORREF transparentColor, const HslShift& shift)
{
    HDC screen = GetDC(nullptr);
    HBITMAP copy = CreateCompatibleBitmap(screen, plain.bmWidth, plain.bmHeight);
    bool done = false;
    {
        // The inner block ends both bitmap DCs before either bitmap is deleted below, because GDI
        // does not delete a bitmap that is still selected into a DC.
        CZUVIBitmapDC source(bitmap, screen);
        CZUVIBitmapDC target(copy, screen);
        HDC targetDc = target.Dc();
        if (source.Dc() != nullptr && targetDc != nullptr && copy != nullptr)
        {
            BitBlt(targetDc, 0, 0, plain.bmWidth, plain.bmHeight, source.Dc(), 0, 0, SRCCOPY);
            for (int y = 0; y < plain.bmHeight; ++y)
            {
                for (int x = 0; x < plain.bmWidth; ++x)
                {
                    const COLORREF color = GetPixel(targetDc, x, y);
                    if (color == transparentColor)
                        continue;
                    const COLORREF changed = ShiftColor(color, shift);
                    if (changed != color)
                        SetPixel(targetDc, x, y, changed);
                }
            }
            done = true;
        }
    }
    ReleaseDC(nullptr, screen);
    if (!done)
    {
        if (copy != nullptr)
            DeleteObject(copy);
        return false;
    }
    // On success the caller's handle is replaced and the old bitmap destroyed, so other copies of
    // the old handle become stale. On failure the caller's bitmap is untouched.
    DeleteObject(bitmap);
    bitmap = copy;
    return true;
}

}  // namespace

// A DIB section with reachable bits is changed in place and keeps its handle; the device path
// gives the caller a new one. A bitsPerPixel of 0 means the bitmap's own depth.
BOOL CZUVIDrawManager::RetintBitmap(HBITMAP& bitmap, COLORREF baseColor, COLORREF toneColor, BOOL keepLightness,
                                    COLORREF transparentColor, int bitsPerPixel)
{
    BITMAP plain{};
    if (bitmap == nullptr || GetObjectW(bitmap, sizeof(plain), &plain) == 0)
        return FALSE;
    if (transparentColor == kNoColor)
        transparentColor = ZUVIGlobalData.buttonFaceColor;

    double baseHue, baseSaturation, baseLightness;
    RGBToHSL(baseColor, &baseHue, &baseSaturation, &baseLightness);
    double toneHue, toneSaturation, toneLightness;
    RGBToHSL(toneColor, &toneHue, &toneSaturation, &toneLightness);
    // Lightness is preserved only if the caller asks for it and the tone's hue is above 0.5.
    const HslShift shift{baseHue, toneHue - baseHue, toneSaturation - baseSaturation, toneLightness - baseLightness,
                         keepLightness && toneHue > 0.5};

    if (bitsPerPixel == 0)
        bitsPerPixel = plain.bmBitsPixel;
    if (bitsPerPixel >= 24)
    {
        DIBSECTION section{};
        // GetObjectW fills a whole DIBSECTION only for DIB sections, so a bitmap of another kind
        // is refused here.
        if (GetObjectW(bitmap, sizeof(section), &section) != sizeof(section))
            return FALSE;
        if (section.dsBm.bmBits != nullptr)
        {
            if (section.dsBm.bmBitsPixel < 24)
                return FALSE;
            // The section's own depth is passed, since the argument may name another and would
            // then step through memory wrongly.
            RetintSection(section, section.dsBm.bmBitsPixel, transparentColor, shift);
            return TRUE;
        }
    }
    return RetintDevicePixels(bitmap, plain, transparentColor, shift);
}
