#pragma once
// Where the letters of a one-line text really end. Some fonts (Wine's stand-ins among them) draw
// narrower than the advances they report, and an underline laid along those advances would run on
// under blank space after the last letter: an underlined text is drawn clipped to its letters.

#include "uilib/drawing/painting/ZUVIGdiSelectors.h"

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
    for (int x = extent.cx - 1; x >= 0; --x)
        for (int y = 0; y < extent.cy; ++y)
            if (memory.GetPixel(x, y) == RGB(0, 0, 0))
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
}  // namespace TextLetters
