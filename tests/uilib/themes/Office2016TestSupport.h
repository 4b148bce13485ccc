#pragma once
// What the Office 2013 to 2019 theme tests share: the class-wide styles and accent settings and the
// global bar colours, all put back at the end, and a temporary theme of a chosen style whose
// colours are rebuilt as the theme switch rebuilds them.

#include "tests/uilib/themes/Office2003TestSupport.h"
#include "uilib/themes/office2013/ZUVIVisualManager2013.h"

#include <memory>

namespace office2016test
{
// The settings every Office theme test may change.
class ScopedOfficeSettings
{
public:
    ScopedOfficeSettings()
        : m_style2013(CZUVIVisualManager2013::m_Style, CZUVIVisualManager2013::m_Style),
          m_style2016(CZUVIVisualManager2016::m_Style, CZUVIVisualManager2016::m_Style),
          m_palette(CZUVIVisualManagerVS2012::m_Style, CZUVIVisualManagerVS2012::m_Style),
          m_accent(CZUVIVisualManagerVS2012::m_clrAccent, CZUVIVisualManagerVS2012::m_clrAccent),
          m_accentIndex(CZUVIVisualManagerVS2012::m_nAccentIndex, 0),
          m_customAccent(CZUVIVisualManagerVS2012::m_clrCustomAccent, kNoColor),
          m_barText(ZUVIGlobalData.barTextColor, ZUVIGlobalData.barTextColor)
    {
        // made now, so that making it later does not refresh the colours a test forces
        CZUVIVisualManager::GetCurrentManager();
    }

private:
    CZUVIScopedValue<CZUVIVisualManager2013::Office2013Style> m_style2013;
    CZUVIScopedValue<CZUVIVisualManager2016::Office2016Style> m_style2016;
    CZUVIScopedValue<CZUVIVisualManagerVS2012::PaletteStyle> m_palette;
    CZUVIScopedValue<COLORREF> m_accent;
    CZUVIScopedValue<int> m_accentIndex;
    CZUVIScopedValue<COLORREF> m_customAccent;
    CZUVIScopedValue<COLORREF> m_barText;
    office2003test::ScopedBarColors m_barColors;
};

// A temporary theme of class Theme built under a style, its colours rebuilt the way installing it
// rebuilds them. The glyph set is put back when the theme goes.
template <class Theme>
class StyledTheme
{
public:
    explicit StyledTheme(int nStyle) : m_theme(MakeStyled(nStyle)) { m_theme->OnUpdateSystemColors(); }
    Theme& operator*() { return *m_theme; }
    Theme* operator->() { return m_theme.get(); }

private:
    static std::unique_ptr<Theme> MakeStyled(int nStyle)
    {
        Theme::SetStyle(nStyle);
        return std::make_unique<Theme>(TRUE);
    }
    std::unique_ptr<Theme> m_theme;
};

// A sheet of paper to draw on with an Office theme of a chosen class and style, made by Use.
template <int Width, int Height>
class OfficePaperTest : public ::testing::Test
{
protected:
    OfficePaperTest() { dib.Fill(kThemePaper); }
    COLORREF At(int x, int y) const { return SampleColor(dib, x, y); }
    template <class Theme>
    Theme& Use(int nStyle)
    {
        m_theme.reset();
        dib.Fill(kThemePaper);
        Theme::SetStyle(nStyle);
        auto theme = std::make_unique<Theme>(TRUE);
        theme->OnUpdateSystemColors();
        Theme& result = *theme;
        m_theme = std::move(theme);
        return result;
    }

    ScopedOfficeSettings settings;
    xptest::ScopedScheme scheme{xptest::kClassic};
    DibDC dib{Width, Height};
    CDC& dc = dib.Cdc();
    DcStateCheckAtEnd dcCheck{dib.Dc()};

private:
    std::unique_ptr<CZUVIVisualManager2013> m_theme;
};

inline int Luma(COLORREF color)
{
    return (GetRValue(color) * 299 + GetGValue(color) * 587 + GetBValue(color) * 114) / 1000;
}

inline COLORREF Gray(int g)
{
    return RGB(g, g, g);
}
}  // namespace office2016test
