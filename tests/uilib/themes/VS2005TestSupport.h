#pragma once
// What the Visual Studio 2005 and 2008 theme tests share: the themes with a Windows colour scheme
// chosen by the test (the test machine has none of its own), and a fixture drawing with one of them
// on a fresh sheet.

#include "tests/uilib/themes/Office2003TestSupport.h"
#include "uilib/themes/vs2005/ZUVIVisualManagerVS2008.h"

namespace vs2005test
{
// A temporary theme that sees the given Windows colour scheme at every colour rebuild.
template <class Theme>
class CSchemeTheme : public Theme
{
public:
    explicit CSchemeTheme(int nScheme = CZUVIVisualManager2003::SchemeUnknown) : Theme(TRUE), m_nScheme(nScheme)
    {
        Theme::OnUpdateSystemColors();
    }
    void UseScheme(int nScheme)
    {
        m_nScheme = nScheme;
        Theme::OnUpdateSystemColors();
    }
    int GetStandardWindowsTheme() override { return m_nScheme; }

private:
    int m_nScheme;
};

// The Office 2003 palette of a scheme, the one the 2005 theme starts its own from.
struct C2003Palette : CZUVIVisualManager2003
{
    explicit C2003Palette(int nScheme) : CZUVIVisualManager2003(TRUE)
    {
        CZUVIVisualManager2003TestAccess::ApplyScheme(*this, nScheme);
    }
};

template <class Theme, int Width, int Height>
class SchemePaperTest : public ::testing::Test
{
protected:
    SchemePaperTest() { dib.Fill(kThemePaper); }
    COLORREF At(int x, int y) const { return SampleColor(dib, x, y); }

    // The current theme is made on first use, and making it reloads every system colour: were that to
    // happen inside a test (a tab window lays itself out through it), the colours the test set would go.
    CZUVIVisualManager* current = CZUVIVisualManager::GetCurrentManager();
    office2003test::ScopedBarColors barColors;
    xptest::ScopedScheme scheme{xptest::kClassic};
    DibDC dib{Width, Height};
    CDC& dc = dib.Cdc();
    DcStateCheckAtEnd dcCheck{dib.Dc()};
    CSchemeTheme<Theme> theme;
};
}  // namespace vs2005test
