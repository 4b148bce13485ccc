#pragma once
// What the tests of the Visual Studio 2012 family's bars, tabs, panes and popups share: one theme
// of a chosen palette, built with the fixture and rebuilt when the palette changes, drawing on a sheet
// of paper. The global bar brush the theme re-creates goes back with the system colours at the end.

#include "tests/uilib/themes/VS2012TestSupport.h"

namespace vs2012paint
{
using Palette = CZUVIVisualManagerVS2012::PaletteStyle;

// The system colours, the bar colours and their brushes as they were before the test.
class RestoreSystemColors
{
public:
    RestoreSystemColors() = default;
    ~RestoreSystemColors() { ZUVIGlobalData.RefreshSystemColors(); }
    RestoreSystemColors(const RestoreSystemColors&) = delete;
    RestoreSystemColors& operator=(const RestoreSystemColors&) = delete;
};

// The default accent, and the variants a dark accent gets outside the dark palette.
inline constexpr COLORREF kAccent = RGB(0, 122, 204);
inline constexpr COLORREF kAccentHilite = RGB(0, 170, 255);
inline constexpr COLORREF kAccentText = RGB(0, 91, 153);
// Bar colours of the light palette.
inline constexpr COLORREF kLightFace = RGB(239, 239, 242);
inline constexpr COLORREF kLightShadow = RGB(204, 206, 219);
inline constexpr COLORREF kLightText = RGB(30, 30, 30);
// Bar colours of the dark palette.
inline constexpr COLORREF kDarkFace = RGB(45, 45, 48);
inline constexpr COLORREF kDarkLight = RGB(90, 90, 90);

// A Visual Studio 2012 theme of the light palette on a fresh sheet; UsePalette rebuilds it.
template <int Width, int Height, class Theme = CZUVIVisualManagerVS2012>
class PaintTest : public ::testing::Test
{
protected:
    PaintTest() { dib.Fill(kThemePaper); }
    COLORREF At(int x, int y) const { return SampleColor(dib, x, y); }
    int Count(COLORREF color, const CRect& area) const { return CountColor(dib, color, area); }
    void UsePalette(Palette palette)
    {
        CZUVIVisualManagerVS2012::m_Style = palette;
        theme.OnUpdateSystemColors();
        dib.Fill(kThemePaper);
    }

    // Controls made by a test ask for the current theme; made later, it would reset the bar colours.
    CZUVIVisualManager* pCurrentTheme = CZUVIVisualManager::GetCurrentManager();
    RestoreSystemColors restoreColors;
    vs2012test::ScopedFamilySettings settings;
    CZUVIScopedValue<Palette> palette{CZUVIVisualManagerVS2012::m_Style, CZUVIVisualManagerVS2012::Light};
    xptest::ScopedScheme scheme{xptest::kClassic};
    DibDC dib{Width, Height};
    CDC& dc = dib.Cdc();
    DcStateCheckAtEnd dcCheck{dib.Dc()};
    Theme theme{TRUE};
    const CZUVIGlobalData& g = ZUVIGlobalData;
};
}  // namespace vs2012paint
