#pragma once
// What the visual-styles theme tests share: two sheets, one drawn by a reference (the Office XP
// theme, the base theme or the style itself) and one by the theme under test, compared pixel by
// pixel under the classic scheme; and the global colours the theme's colour refresh overwrites,
// put back at the end.

#include "tests/uilib/themes/XPThemeTestSupport.h"
#include "uilib/themes/winxp/ZUVIWinXPVisualManager.h"

namespace winxptest
{
using Theme = CZUVIWinXPVisualManager;

// What the style itself draws for a part in a state, through the system's own entry point.
inline void DrawStylePart(HTHEME hTheme, HDC hdc, int nPart, int nState, const RECT& rect)
{
    using DrawProc = HRESULT(WINAPI*)(HTHEME, HDC, int, int, const RECT*, const RECT*);
    static const auto draw =
        reinterpret_cast<DrawProc>(::GetProcAddress(::GetModuleHandleW(L"uxtheme.dll"), "DrawThemeBackground"));
    ASSERT_NE(draw, nullptr);
    draw(hTheme, hdc, nPart, nState, &rect, nullptr);
}

// The global colours the theme takes from the style, as they were.
class ScopedStyleColors
{
public:
    ScopedStyleColors()
        : m_barText(g().barTextColor, g().barTextColor), m_barLight(g().barLightColor, g().barLightColor),
          m_barHighlight(g().barHighlightColor, g().barHighlightColor),
          m_barDarkShadow(g().barDarkShadowColor, g().barDarkShadowColor),
          m_buttonText(g().buttonTextColor, g().buttonTextColor),
          m_buttonFace(g().buttonFaceColor, g().buttonFaceColor),
          m_buttonLight(g().buttonLightColor, g().buttonLightColor),
          m_buttonHighlight(g().buttonHighlightColor, g().buttonHighlightColor),
          m_buttonShadow(g().buttonShadowColor, g().buttonShadowColor),
          m_buttonDarkShadow(g().buttonDarkShadowColor, g().buttonDarkShadowColor)
    {
    }

private:
    static CZUVIGlobalData& g() { return ZUVIGlobalData; }
    CZUVIScopedValue<COLORREF> m_barText, m_barLight, m_barHighlight, m_barDarkShadow, m_buttonText, m_buttonFace,
        m_buttonLight, m_buttonHighlight, m_buttonShadow, m_buttonDarkShadow;
};

// Draws the same operation with the XP theme and this theme on two sheets under the classic scheme.
class WinXPPaperTest : public ::testing::Test
{
protected:
    WinXPPaperTest()
    {
        xpSheet.Fill(kThemePaper);
        sheet.Fill(kThemePaper);
    }
    // The number of pixels where the two sheets differ.
    int Differences() const
    {
        int n = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                n += SampleColor(xpSheet, x, y) != SampleColor(sheet, x, y);
        return n;
    }
    static BOOL StylesOn() { return Theme(TRUE).IsWinXPThemeAvailable(); }

    ScopedStyleColors styleColors;
    static constexpr int kWidth = 60;
    static constexpr int kHeight = 40;
    xptest::ScopedScheme scheme{xptest::kClassic};
    DibDC xpSheet{kWidth, kHeight};
    DibDC sheet{kWidth, kHeight};
    DcStateCheckAtEnd dcCheck{sheet.Dc()};
};

}  // namespace winxptest
