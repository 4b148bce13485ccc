#pragma once
// What the Office 2003 theme tests share: a way to build the palette for a chosen Windows colour
// scheme (the test machine has none of its own) and a fixture drawing with a temporary theme.

#include "tests/uilib/themes/XPThemeTestSupport.h"
#include "uilib/themes/office2003/ZUVIVisualManager2003.h"

class CZUVIVisualManager2003TestAccess
{
public:
    static void ApplyScheme(CZUVIVisualManager2003& theme, int nScheme) { theme.ApplyColorScheme(nScheme); }
    // The handle of a visual-style class, so that a test can draw as if the class were not open.
    static HTHEME& ThemeHandle(CZUVIVisualManager2003& theme, CZUVIWinXPThemeManager::ThemeClass themeClass)
    {
        return theme.m_hThemes[themeClass];
    }
};

namespace office2003test
{
// Restores the global bar colours the theme rewrites.
class ScopedBarColors
{
public:
    ScopedBarColors()
        : m_face(g().barFaceColor, g().barFaceColor), m_shadow(g().barShadowColor, g().barShadowColor),
          m_highlight(g().barHighlightColor, g().barHighlightColor),
          m_dark(g().barDarkShadowColor, g().barDarkShadowColor), m_light(g().barLightColor, g().barLightColor)
    {
    }

private:
    static CZUVIGlobalData& g() { return ZUVIGlobalData; }
    CZUVIScopedValue<COLORREF> m_face, m_shadow, m_highlight, m_dark, m_light;
};

// A temporary Office 2003 theme with the palette of a scheme, on a fresh sheet.
template <int Width, int Height>
class Office2003PaperTest : public ::testing::Test
{
protected:
    Office2003PaperTest() { dib.Fill(kThemePaper); }
    COLORREF At(int x, int y) const { return SampleColor(dib, x, y); }
    void UseScheme(int nScheme) { CZUVIVisualManager2003TestAccess::ApplyScheme(theme, nScheme); }

    ScopedBarColors barColors;
    xptest::ScopedScheme scheme{xptest::kClassic};
    DibDC dib{Width, Height};
    CDC& dc = dib.Cdc();
    DcStateCheckAtEnd dcCheck{dib.Dc()};
    CZUVIVisualManager2003 theme{TRUE};
};
}  // namespace office2003test
