#pragma once
// Where the letters of a one-line text really end. Some fonts (Wine's stand-ins among them) draw
// narrower than the advances they report, and an underline laid along those advances would run on
// under blank space after the last letter: an underlined text is drawn clipped to its letters.

#include "uilib/drawing/painting/ZUVIGdiSelectors.h"

#include <vector>

namespace TextLetters
{
// How far the letters reach in the font the device context holds.
inline int DrawnWidth(CDC& dc, const CString& text)
{
    const CSize extent = dc.GetTextExtent(text);
    if (extent.cx <= 0 || extent.cy <= 0)
        return 0;
    CDC memory;
    memory.CreateCompatibleDC(&dc);
    CBitmap bitmap;
    bitmap.CreateBitmap(extent.cx, extent.cy, 1, 1, nullptr);
    CZUVIObjectSelector selectedBitmap(memory, &bitmap);
    CZUVIFontSelector font(memory, dc.GetCurrentFont(), RGB(0, 0, 0), TRUE);
    memory.PatBlt(0, 0, extent.cx, extent.cy, WHITENESS);
    memory.TextOut(0, 0, text);
    // Read once: a pixel query per pixel would cost every hover paint a round trip each.
    const int stride = (extent.cx + 15) / 16 * 2;  // a 1-bit bitmap's rows are word-aligned
    std::vector<BYTE> bits(size_t(stride) * size_t(extent.cy));
    bitmap.GetBitmapBits(DWORD(bits.size()), bits.data());
    for (int x = extent.cx - 1; x >= 0; --x)
        for (int y = 0; y < extent.cy; ++y)
            if ((bits[size_t(y * stride + x / 8)] & (0x80 >> (x % 8))) == 0)  // black is 0
                return x + 1;
    return 0;
}

// The band of the rectangle that the letters of a one-line text take, placed as DrawText places
// it with the format. Measured in the font the device context holds, which is to be the text's
// font without the underline: an underlined one would count its own line as letters.
inline CRect LettersRect(CDC& dc, const CString& text, const CRect& rect, UINT format)
{
    const int advance = dc.GetTextExtent(text).cx;
    int left = rect.left;
    if ((format & DT_RIGHT) != 0)
        left = rect.right - advance;
    else if ((format & DT_CENTER) != 0)
        left = rect.left + (rect.Width() - advance) / 2;
    return CRect(left, rect.top, left + DrawnWidth(dc, text), rect.bottom);
}

// Narrows the clip to the letters of a one-line text whose plain font is given.
inline void ClipToLetters(CZUVIClipSelector& clip, CDC& dc, CFont* pPlainFont, const CString& text, const CRect& rect,
                          UINT format)
{
    CZUVIObjectSelector font(dc, pPlainFont);
    clip.Intersect(LettersRect(dc, text, rect, format));
}

// Draws a one-line text in the font the device context holds; an underlined one (its plain font
// given) is clipped to its letters.
inline void DrawLine(CDC& dc, const CString& text, const CRect& rect, UINT format, CFont* pPlainFont)
{
    CZUVIClipSelector clip(dc);
    if (pPlainFont != nullptr)
        ClipToLetters(clip, dc, pPlainFont, text, rect, format);
    CRect drawn(rect);
    dc.DrawText(text, drawn, format);
}
}  // namespace TextLetters
