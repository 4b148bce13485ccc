#pragma once
// Small drawing steps that the base theme's operations share. Internal to the theme.

#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/drawing/theme/ZUVIMenuGlyphSet.h"
#include "uilib/drawing/images/ZUVIToolBarImages.h"

#include <algorithm>

namespace ThemeDraw
{
// A missing control draws as one in its default state.
template <class T>
T& StateOf(T* pElement)
{
    static T fallback;
    return pElement != nullptr ? *pElement : fallback;
}

inline BOOL OnGlass()
{
    return CZUVIToolBarImages::IsDrawOnGlass();
}

// The glyph over a white copy one pixel lower, so that it reads on any face.
inline void DrawGlyphWithShadow(CDC* pDC, int nGlyph, CRect rect, int nVariant)
{
    CRect shadow = rect;
    shadow.OffsetRect(0, 1);
    CZUVIMenuGlyphSet::Draw(pDC, nGlyph, shadow, CZUVIMenuGlyphSet::White);
    CZUVIMenuGlyphSet::Draw(pDC, nGlyph, rect, nVariant);
}

// A solid line; on glass the draw manager's one-pixel line, which keeps the alpha GDI would clear.
inline void DrawLine(CDC* pDC, CPoint from, CPoint to, COLORREF color, int nWidth = 1)
{
    if (OnGlass())
    {
        CZUVIDrawManager(*pDC).DrawLine(from.x, from.y, to.x, to.y, color);
        return;
    }
    CZUVIPenSelector pen(*pDC, color, nWidth);
    pDC->MoveTo(from);
    pDC->LineTo(to);
}

// The part of nExtent that a progress of nPosition out of nTotal (above 0) has reached, cut down. The
// position is held inside 0..nTotal, so that one behind or past the range never draws outside the bar,
// and the product is 64-bit, since totals in the millions would overflow an int.
inline int ProgressShare(int nExtent, int nPosition, int nTotal)
{
    const long long position = std::clamp(nPosition, 0, nTotal);
    return int(nExtent * position / nTotal);
}

// A solid fill; on glass through the draw manager, which keeps the alpha GDI would clear.
inline void FillRect(CDC* pDC, const CRect& rect, COLORREF color)
{
    if (OnGlass())
        CZUVIDrawManager(*pDC).DrawRect(rect, color, kNoColor);
    else
        pDC->FillSolidRect(rect, color);
}
}  // namespace ThemeDraw
