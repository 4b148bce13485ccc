#pragma once
// The library's small monochrome glyphs (arrows, check and radio marks, caption-button symbols,
// chevrons, pins...) with which menus, toolbars, the ribbon and the themes draw their marks. One
// process-wide set, loaded from the library's resources on first use, scaled for the screen's DPI
// and kept in six strips: the glyphs as loaded and five recoloured variants. UI thread only.

#include "platform/mfc/Mfc.h"

class CZUVIToolBarImages;

class CZUVIMenuGlyphSet
{
public:
    // Glyph ids: cells of the sheet in row order.
    enum Glyph
    {
        ArrowDown,
        ArrowRight,
        Check,
        Minimize,
        Restore,
        Close,
        Maximize,
        ArrowUp,
        PageDown,
        ArrowLeft,
        CloseSmall,
        MoreButtons,
        Radio,
        ArrowDownLarge,
        ArrowRightLarge,
        Pin,
        Pinned,
        ArrowLeftLarge,
        First,
        Last,
        ArrowRightTall,
        ArrowLeftTall,
        ArrowRightOutline,
        ArrowLeftOutline,
        ArrowUpLarge,
        ArrowLeftBar,
        ArrowRightBar,
        BlockArrowLeft,
        BlockArrowRight,
        CustomizeArrowDown,
        LastPage,
        ArrowsOutward,
        ArrowsInward,
        Customize,
        CloseBold,
        LaunchArrow,
        ChevronUp,
        ChevronDown,
        LeftArrow,
        RightArrow,
        UpArrow,
        Menu,
        More,
        Home,
        Help,
        Edit,
        GlyphCount
    };

    // Colour variants; any value not listed draws black.
    enum Variant
    {
        Plain,   // black, white under black high contrast
        Gray,    // 0x808080, disabled marks
        Silver,  // 0xC0C0C0
        White,
        DarkGray,  // 0x484848
        Black
    };

    CZUVIMenuGlyphSet() = delete;

    // Centred in the rectangle, the odd pixel on the left and top. A size of (0, 0) is the set's own.
    static BOOL Draw(CDC* pDC, int nId, const CRect& rect, int nVariant = Plain, const CSize& size = CSize(0, 0));
    static BOOL DrawAt(CDC* pDC, int nId, const CPoint& point, int nVariant = Plain, const CSize& size = CSize(0, 0));
    // (0, 0) once the set is disabled.
    static CSize* GetSize(CSize* pSize);
    // The variant that shows on a text colour (bBackground FALSE) or on a background colour.
    static int GetVariantForColor(COLORREF color, BOOL bBackground);
    static BOOL Load();
    // Rebuilds one variant in another colour (a theme's own); -1 gives the variant its own colour back.
    static void Recolor(int nVariant, COLORREF color);
    // After a system-colour change (the set loads again when next used) or, with bDisable, for good.
    static void CleanUp(BOOL bDisable);
    // The cell size for the screen, the fallback image for it and the scale still to apply.
    static CSize* GetSizeForDpi(CSize* pSize, UINT* pFallbackId, double* pScale);
    static BOOL MakeVariant(CZUVIToolBarImages* pStrip, COLORREF color);

private:
    static CZUVIToolBarImages& Strip(int nVariant);
    static BOOL LoadSheet(CZUVIToolBarImages& strip, double* pScale);
    static void RecolorStrip(CZUVIToolBarImages& strip, COLORREF color);

    static inline BOOL s_loading = FALSE;
    static inline BOOL s_disabled = FALSE;
};
