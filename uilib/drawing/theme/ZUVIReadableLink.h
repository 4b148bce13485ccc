#pragma once
// The system's hot-tracking colour as links and hot tasks show it. Some colour schemes leave it a
// pale grey, paler than disabled text and too near the window's colour to read: the classic link
// blue stands in for it there.

#include "uilib/core/globals/ZUVIGlobalData.h"

#include <cstdlib>

namespace ReadableLink
{
inline int Luminance(COLORREF clr)
{
    return (GetRValue(clr) * 299 + GetGValue(clr) * 587 + GetBValue(clr) * 114) / 1000;
}

// The link colour, or the classic blue (darker when hot) where it would not stand out on the window.
inline COLORREF Color(COLORREF clrLink, BOOL bHot)
{
    if (std::abs(Luminance(clrLink) - Luminance(ZUVIGlobalData.windowColor)) >= 96)
        return clrLink;
    return bHot ? RGB(0, 0, 160) : RGB(0, 0, 255);
}
}  // namespace ReadableLink
