#pragma once
// What the Office XP theme tests share: a system colour scheme forced on the global data for the
// life of an object, and a fixture that draws with a temporary XP theme on a sheet of paper no theme
// paints, checking at the end that the theme left the device context as it found it.

#include "tests/uilib/drawing/ThemeTestSupport.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/themes/officexp/ZUVIVisualManagerXP.h"

#include <optional>

namespace xptest
{
// The global colours the theme derives its set from.
struct Scheme
{
    COLORREF window;
    COLORREF barFace;
    COLORREF highlight;
    COLORREF barShadow;
    COLORREF hotLight;
};

// The classic grey scheme with a dark blue highlight.
inline constexpr Scheme kClassic{RGB(255, 255, 255), RGB(212, 208, 200), RGB(10, 36, 106), RGB(128, 128, 128),
                                 RGB(0, 0, 128)};

// Forces a scheme, the colour depth and the high-contrast flags; everything goes back at the end.
class ScopedScheme
{
public:
    explicit ScopedScheme(const Scheme& scheme, int nBitsPerPixel = 32, BOOL bHighContrast = FALSE)
        : m_window(g().windowColor, scheme.window), m_face(g().barFaceColor, scheme.barFace),
          m_highlight(g().highlightColor, scheme.highlight), m_shadow(g().barShadowColor, scheme.barShadow),
          m_hotLight(g().hotLightColor, scheme.hotLight), m_bits(g().bitsPerPixel, nBitsPerPixel),
          m_black(g().isHighContrastBlack, bHighContrast ? 1 : 0), m_white(g().isHighContrastWhite, 0)
    {
    }

private:
    static CZUVIGlobalData& g() { return ZUVIGlobalData; }
    CZUVIScopedValue<COLORREF> m_window, m_face, m_highlight, m_shadow, m_hotLight;
    CZUVIScopedValue<int> m_bits, m_black, m_white;
};

// The colour a solid brush paints with.
inline COLORREF BrushColor(const CBrush& brush)
{
    LOGBRUSH logBrush{};
    brush.GetLogBrush(&logBrush);
    return logBrush.lbColor;
}

// A test that draws with a temporary XP theme, built under the classic scheme, on a fresh sheet.
template <int Width, int Height>
class XPPaperTest : public ::testing::Test
{
protected:
    XPPaperTest() { dib.Fill(kThemePaper); }
    COLORREF At(int x, int y) const { return SampleColor(dib, x, y); }

    ScopedScheme scheme{kClassic};
    DibDC dib{Width, Height};
    CDC& dc = dib.Cdc();
    DcStateCheckAtEnd dcCheck{dib.Dc()};
    CZUVIVisualManagerXP theme{TRUE};
};
}  // namespace xptest
