#include "uilib/drawing/theme/ZUVIMenuGlyphSet.h"

#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVILocalResource.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/drawing/images/ZUVIToolBarImages.h"
#include "resources/uilib/uilib_res.h"

#include <array>

namespace
{

constexpr COLORREF kGlyphTransparentColor = RGB(255, 0, 255);

// The colour of each stored variant after the plain one, in the order they are made.
struct VariantColor
{
    int variant;
    COLORREF color;
};
constexpr VariantColor kVariantColors[] = {
    {CZUVIMenuGlyphSet::Gray, RGB(0x80, 0x80, 0x80)},   {CZUVIMenuGlyphSet::DarkGray, RGB(0x48, 0x48, 0x48)},
    {CZUVIMenuGlyphSet::Silver, RGB(0xC0, 0xC0, 0xC0)}, {CZUVIMenuGlyphSet::White, RGB(0xFF, 0xFF, 0xFF)},
    {CZUVIMenuGlyphSet::Black, RGB(0, 0, 0)},
};

// The colour a variant is made in; none for the glyphs as loaded.
COLORREF DefaultVariantColor(int nVariant)
{
    for (const VariantColor& variant : kVariantColors)
    {
        if (variant.variant == nVariant)
            return variant.color;
    }
    return kNoColor;
}

CSize ScaledSize(CSize size, double scale)
{
    return CSize(int(size.cx * scale + 0.5), int(size.cy * scale + 0.5));
}

// The glyphs are drawn on a 9-pixel grid. A cell that is no whole multiple of it (11 and 13 pixels,
// at 125 % and 150 %) would stretch each 1-pixel stroke to one or two pixels, some of them blurred:
// such a cell takes the 9-pixel glyphs pixel for pixel, centred.
constexpr int kGlyphGrid = 9;

BOOL CentreGridCells(CZUVIToolBarImages& strip, CZUVIToolBarImages& grid, CSize cell)
{
    const int nCount = grid.GetCount();
    HBITMAP cells = CZUVIDrawManager::CreateBitmap32(CSize(cell.cx * nCount, cell.cy), nullptr);
    if (cells == nullptr)
        return FALSE;
    BOOL drawn = FALSE;
    {
        CZUVIBitmapDC to(cells);
        CZUVIImageDrawState state;
        // Blended onto transparent black, each glyph's pixels arrive as they are.
        if (to.IsValid() && grid.PrepareDrawImage(state))
        {
            CDC* pDC = CDC::FromHandle(to.Dc());
            const CPoint inset((cell.cx - kGlyphGrid) / 2, (cell.cy - kGlyphGrid) / 2);
            drawn = TRUE;
            for (int i = 0; i < nCount && drawn; ++i)
                drawn =
                    grid.DrawInternal(pDC, i * cell.cx + inset.x, inset.y, i, FALSE, FALSE, FALSE, FALSE, FALSE, 255);
            grid.EndDrawImage(state);
        }
    }
    if (drawn && strip.AttachBitmap(cells, cell))
        return TRUE;
    ::DeleteObject(cells);
    return FALSE;
}

BOOL LoadGlyphSheet(CZUVIToolBarImages& strip, CSize cell)
{
    if (cell.cx % kGlyphGrid == 0)
        return strip.Load(IDR_ZUVI_MENU_GLYPHS);
    CZUVIToolBarImages grid;
    grid.SetImageSize(CSize(kGlyphGrid, kGlyphGrid));
    return grid.Load(IDR_ZUVI_MENU_GLYPHS) && grid.GetBitsPerPixel() == 32 && CentreGridCells(strip, grid, cell);
}

}  // namespace

CZUVIToolBarImages& CZUVIMenuGlyphSet::Strip(int nVariant)
{
    // Built on first use: a strip needs the global data and the shared device contexts.
    static std::array<CZUVIToolBarImages, 6> strips;
    return strips[nVariant >= Plain && nVariant <= Black ? nVariant : Black];
}

CSize* CZUVIMenuGlyphSet::GetSizeForDpi(CSize* pSize, UINT* pFallbackId, double* pScale)
{
    const double x = ZUVIGlobalData.dpiScalingEnabled ? ZUVIGlobalData.dpiScale : 1.0;
    struct Step
    {
        double above;
        int cell;
        UINT fallback;
        double base;
    };
    // from the largest cell down; the last step takes every scale
    static constexpr Step steps[] = {{1.51, 18, IDB_ZUVI_MENU_GLYPHS_18, 2.0},
                                     {1.26, 13, IDB_ZUVI_MENU_GLYPHS_13, 1.5},
                                     {1.1, 11, IDB_ZUVI_MENU_GLYPHS_11, 1.25},
                                     {-1, 9, IDB_ZUVI_MENU_GLYPHS_9, 1.0}};
    Step chosen{-1, 9, IDB_ZUVI_MENU_GLYPHS_LOWCOLOR, 1.0};
    if (ZUVIGlobalData.allowAlphaImageSets && ZUVIGlobalData.bitsPerPixel > 15)
    {
        for (const Step& step : steps)
        {
            if (x > step.above)
            {
                chosen = step;
                break;
            }
        }
    }
    *pSize = CSize(chosen.cell, chosen.cell);
    if (pFallbackId != nullptr)
        *pFallbackId = chosen.fallback;
    if (pScale != nullptr)
        *pScale = x / chosen.base;
    return pSize;
}

BOOL CZUVIMenuGlyphSet::LoadSheet(CZUVIToolBarImages& strip, double* pScale)
{
    CSize size;
    UINT fallbackId = 0;
    GetSizeForDpi(&size, &fallbackId, pScale);
    strip.SetImageSize(size);
    // Low colour depths (and a switched-off image set) keep the palette bitmap at its own 9 x 9
    // cells, whatever the DPI scale: it is never resized, as the 32-bit sheet would be.
    const BOOL sheetLoaded = fallbackId != IDB_ZUVI_MENU_GLYPHS_LOWCOLOR && LoadGlyphSheet(strip, size);
    if (!sheetLoaded && !strip.Load(fallbackId))
        return FALSE;
    if (ZUVIGlobalData.isHighContrastBlack)
        strip.MapColor(RGB(0, 0, 0), RGB(255, 255, 255), TRUE);
    if (CZUVIToolBarImages::IsRTL())
        strip.Mirror();
    if (strip.GetBitsPerPixel() < 32)
    {
        strip.SetTransparentColor(kGlyphTransparentColor);
        strip.ResetDerivedImages();
    }
    return TRUE;
}

void CZUVIMenuGlyphSet::RecolorStrip(CZUVIToolBarImages& strip, COLORREF color)
{
    // The sheet arrives as 32-bit alpha images (or SVG, which is 32-bit too); only the low-colour
    // bitmap takes the 3-D mapping.
    if (strip.GetBitsPerPixel() == 32)
        strip.MapColor(RGB(0, 0, 0), color);
    else
        strip.MapStripTo3DColors(RGB(0, 0, 0), color);
}

BOOL CZUVIMenuGlyphSet::Load()
{
    if (s_loading || s_disabled)
        return FALSE;
    CZUVIToolBarImages& main = Strip(Plain);
    if (main.GetCount() > 0)
        return TRUE;

    s_loading = TRUE;
    CZUVILocalResource libraryResources;
    double scale = 1.0;
    LoadSheet(main, &scale);
    for (const VariantColor& variant : kVariantColors)
        MakeVariant(&Strip(variant.variant), variant.color);
    if (main.GetCount() > 0 && scale != 1.0)
    {
        for (int variant = Plain; variant <= Black; ++variant)
            Strip(variant).SmoothResize(scale);
    }
    s_loading = FALSE;
    return main.GetCount() > 0;
}

BOOL CZUVIMenuGlyphSet::MakeVariant(CZUVIToolBarImages* pStrip, COLORREF color)
{
    if (s_disabled || pStrip == nullptr)
        return FALSE;
    Strip(Plain).CopyTo(*pStrip);
    RecolorStrip(*pStrip, color);
    return TRUE;
}

void CZUVIMenuGlyphSet::Recolor(int nVariant, COLORREF color)
{
    if (s_disabled)
        return;
    Load();
    if (color == kNoColor)
        color = DefaultVariantColor(nVariant);
    CZUVIToolBarImages recoloured;
    double scale = 1.0;
    if (!LoadSheet(recoloured, &scale))
        return;
    if (color != kNoColor)
        RecolorStrip(recoloured, color);
    if (!s_loading)
        recoloured.SmoothResize(scale);
    CZUVIToolBarImages& target = Strip(nVariant);
    target.Clear();
    recoloured.CopyTo(target);
}

void CZUVIMenuGlyphSet::CleanUp(BOOL bDisable)
{
    if (s_loading)
        return;
    if (Strip(Plain).GetCount() > 0)
    {
        for (int variant = Plain; variant <= Black; ++variant)
            Strip(variant).Clear();
    }
    s_disabled = bDisable;
}

CSize* CZUVIMenuGlyphSet::GetSize(CSize* pSize)
{
    if (s_disabled)
    {
        *pSize = CSize(0, 0);
    }
    else if (s_loading)
    {
        double scale = 1.0;
        GetSizeForDpi(pSize, nullptr, &scale);
        *pSize = ScaledSize(*pSize, scale);
    }
    else
    {
        Load();
        *pSize = Strip(Plain).GetImageSize();
    }
    return pSize;
}

int CZUVIMenuGlyphSet::GetVariantForColor(COLORREF color, BOOL bBackground)
{
    if (color == kNoColor || CZUVIToolBarImages::IsDrawOnGlass())
        return Plain;
    const bool dark = CZUVIDrawManager::IsDarkColor(color);
    if (bBackground)
        return dark ? White : Plain;
    return dark ? Plain : White;
}

BOOL CZUVIMenuGlyphSet::Draw(CDC* pDC, int nId, const CRect& rect, int nVariant, const CSize& size)
{
    CSize glyph = size;
    if (glyph == CSize(0, 0))
        GetSize(&glyph);
    const int spareX = rect.Width() - glyph.cx;
    const int spareY = rect.Height() - glyph.cy;
    const CPoint point(rect.left + spareX / 2 + spareX % 2, rect.top + spareY / 2 + spareY % 2);
    return DrawAt(pDC, nId, point, nVariant, size);
}

BOOL CZUVIMenuGlyphSet::DrawAt(CDC* pDC, int nId, const CPoint& point, int nVariant, const CSize& size)
{
    if (pDC == nullptr || !Load())
        return FALSE;
    CZUVIToolBarImages& strip = Strip(nVariant);
    CZUVIImageDrawState state;
    if (!strip.PrepareDrawImage(state, size))
        return FALSE;
    const BOOL drawn = strip.DrawInternal(pDC, point.x, point.y, nId, FALSE, FALSE, FALSE, FALSE, FALSE, 255);
    strip.EndDrawImage(state);
    return drawn;
}
