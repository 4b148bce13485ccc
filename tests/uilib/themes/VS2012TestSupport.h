#pragma once
// What the Visual Studio 2012 family's tests share: the class-wide palette settings and the global
// bar colours the themes rewrite, put back after each test, and a fixture drawing with a temporary
// theme of a chosen class and palette on a sheet of paper.

#include "tests/uilib/themes/XPThemeTestSupport.h"
#include "uilib/themes/vs2012/ZUVIVisualManagerVS2012.h"

#include <memory>

namespace vs2012test
{
using VS2012 = CZUVIVisualManagerVS2012;

enum ThemeClass
{
    Class2012,
    Class2013,
    Class2019
};

inline std::unique_ptr<VS2012> MakeTheme(ThemeClass themeClass)
{
    switch (themeClass)
    {
    case Class2013:
        return std::make_unique<CZUVIVisualManagerVS2013>(TRUE);
    case Class2019:
        return std::make_unique<CZUVIVisualManagerVS2019>(TRUE);
    default:
        return std::make_unique<VS2012>(TRUE);
    }
}

// The settings shared by every theme of the family and the global bar colours, as they were.
class ScopedFamilySettings
{
public:
    ScopedFamilySettings()
        : m_style(VS2012::m_Style, VS2012::m_Style), m_accent(VS2012::m_clrAccent, VS2012::m_clrAccent),
          m_accentIndex(VS2012::m_nAccentIndex, VS2012::m_nAccentIndex),
          m_customAccent(VS2012::m_clrCustomAccent, VS2012::m_clrCustomAccent),
          m_customFrame(VS2012::m_clrCustomFrame, VS2012::m_clrCustomFrame), m_face(g().barFaceColor, g().barFaceColor),
          m_text(g().barTextColor, g().barTextColor), m_shadow(g().barShadowColor, g().barShadowColor),
          m_hilite(g().barHighlightColor, g().barHighlightColor),
          m_dark(g().barDarkShadowColor, g().barDarkShadowColor), m_light(g().barLightColor, g().barLightColor)
    {
    }

private:
    static CZUVIGlobalData& g() { return ZUVIGlobalData; }
    CZUVIScopedValue<VS2012::PaletteStyle> m_style;
    CZUVIScopedValue<COLORREF> m_accent;
    CZUVIScopedValue<int> m_accentIndex;
    CZUVIScopedValue<COLORREF> m_customAccent, m_customFrame;
    CZUVIScopedValue<COLORREF> m_face, m_text, m_shadow, m_hilite, m_dark, m_light;
};

// A temporary theme of the family on a fresh sheet, made once the test has chosen class and palette.
template <int Width, int Height>
class VS2012PaperTest : public ::testing::Test
{
protected:
    VS2012PaperTest() { dib.Fill(kThemePaper); }
    COLORREF At(int x, int y) const { return SampleColor(dib, x, y); }
    VS2012& Use(ThemeClass themeClass, VS2012::PaletteStyle style)
    {
        VS2012::m_Style = style;
        // the old theme gives the glyph colours back before the new one sets its own
        theme.reset();
        theme = MakeTheme(themeClass);
        // as the theme switch does: the derived classes' own colours come with this rebuild
        theme->OnUpdateSystemColors();
        return *theme;
    }

    ScopedFamilySettings settings;
    xptest::ScopedScheme scheme{xptest::kClassic};
    DibDC dib{Width, Height};
    CDC& dc = dib.Cdc();
    DcStateCheckAtEnd dcCheck{dib.Dc()};
    std::unique_ptr<VS2012> theme;
};

// Glyphs are retinted through HSL, so their pixels land within a step or two of the colour asked for.
inline int CountNear(const TestDib& dib, COLORREF color, const CRect& area)
{
    int n = 0;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
            n += ColorNear(SampleColor(dib, x, y), color, 3);
    return n;
}

inline COLORREF BrushColor(const CBrush& brush)
{
    return xptest::BrushColor(brush);
}
}  // namespace vs2012test
