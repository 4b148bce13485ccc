// The Office 2013 to 2019 themes' smaller ribbon parts: button texts on the dark panels, the caption's
// document buttons, the panel menus of Blue and Gray, the white minimise glyph of the coloured
// captions and the outline of caption document tabs.

#include "Office2016TestSupport.h"
#include "uilib/ribbon/ZUVIRibbonBar.h"
#include "uilib/ribbon/ZUVIRibbonCaptionMDITab.h"
#include "uilib/ribbon/ZUVIRibbonMinimizeButton.h"

#include <gtest/gtest.h>

namespace office2016ribbonparts
{
using namespace office2016test;
using O13 = CZUVIVisualManager2013;
using O16 = CZUVIVisualManager2016;
using O19 = CZUVIVisualManager2019;
using RibbonPaper = OfficePaperTest<60, 40>;

// Asks the Office themes for colours and lets them draw small parts on a 60 by 40 sheet, with no
// window and with null where a part is not needed. Use builds a theme of the wanted class and
// style, repaints the paper and destroys the theme made before it. A reference returned by an
// earlier Use is therefore dead after the next one, and each test finishes with one theme before
// asking for another.
constexpr COLORREF kWhite = RGB(255, 255, 255);

TEST_F(RibbonPaper, ButtonTextsOnTheDarkStylesPanels)
{
    const struct
    {
        int nStyle;
        COLORREF enabled;
        COLORREF disabled;
    } cases[] = {{O16::DarkGray, ZUVIGlobalData.buttonHighlightColor, kNoColor},
                 {O16::Black, ZUVIGlobalData.buttonHighlightColor, kNoColor}};
    for (const auto& c : cases)
    {
        O16& t = Use<O16>(c.nStyle);
        EXPECT_EQ(t.GetRibbonButtonTextColor(FALSE), c.enabled) << c.nStyle;
        // Read after Use, because Black's colour is a member of the theme just built, while
        // DarkGray's comes from the global bar colours.
        const COLORREF disabled = c.nStyle == O16::DarkGray ? ZUVIGlobalData.barLightColor : t.m_clrHighlightDn;
        EXPECT_EQ(t.GetRibbonButtonTextColor(TRUE), disabled) << c.nStyle;
    }
    O16& blue = Use<O16>(O16::Colorful);
    EXPECT_EQ(blue.GetRibbonButtonTextColor(FALSE), ZUVIGlobalData.buttonHighlightColor)
        << "Blue's quick access toolbar on the coloured caption";
    blue.m_bQuickAccessToolbarOnTop = FALSE;
    // The qualified call skips the virtual override, so the base class's own answer serves as the
    // expected value.
    EXPECT_EQ(blue.GetRibbonButtonTextColor(FALSE), blue.CZUVIVisualManagerVS2012::GetRibbonButtonTextColor(FALSE))
        << "below the ribbon Blue keeps the Visual Studio text";
}

TEST_F(RibbonPaper, CaptionDocumentButtonsPerStyle)
{
    CZUVIRibbonBar bar;
    O16& blue = Use<O16>(O16::Colorful);
    // The fixture's settings start from accent index 0 and no custom accent, so an accent chosen
    // elsewhere does not decide this answer.
    EXPECT_EQ(blue.GetRibbonMDIButtonsMetric(&bar, TRUE), kWhite) << "the default accent is dark";
    EXPECT_EQ(blue.GetRibbonMDIButtonsMetric(&bar, FALSE), ZUVIGlobalData.barFaceColor);
    // Ends the life of blue, so its checks have to stay above this line.
    O16& black = Use<O16>(O16::Black);
    EXPECT_EQ(black.GetRibbonMDIButtonsMetric(&bar, FALSE), black.m_clrInactiveCaptionText);
    EXPECT_EQ(black.GetRibbonMDIButtonsMetric(&bar, TRUE), kWhite);
}

TEST_F(RibbonPaper, PanelMenusOfBlueAndGrayTakeTheMenuBackground)
{
    O16& blue = Use<O16>(O16::Colorful);
    // Fills the top half of the sheet and samples its centre; the category below does the same
    // with the bottom half.
    blue.OnFillRibbonPanelMenuBar(&dc, nullptr, CRect(0, 0, 60, 20));
    EXPECT_EQ(At(30, 10), blue.m_clrMenuBkgnd);
    O16& gray = Use<O16>(O16::DarkGray);
    gray.OnDrawRibbonPanelMenuCategory(&dc, nullptr, CRect(0, 20, 60, 40));
    EXPECT_EQ(At(30, 30), RGB(240, 240, 240));
    EXPECT_EQ(gray.GetRibbonEditLabelColor(nullptr), RGB(240, 240, 240));
}

TEST_F(RibbonPaper, TheMinimiseGlyphIsWhiteOnTheColouredCaptions)
{
    CZUVIRibbonMinimizeButton button;
    button.SetRect(CRect(10, 10, 50, 30));
    for (int nStyle : {O16::Colorful, O16::DarkGray, O16::Black})
    {
        dib.Fill(kThemePaper);
        O16& t = Use<O16>(nStyle);
        t.OnDrawRibbonMinimizeButtonImage(&dc, &button, FALSE);
        // The glyph's strokes are thin and their place depends on the image, so white pixels are
        // counted over the button's whole 40 by 20 area instead of probing one point.
        int white = 0;
        for (int y = 10; y < 30; ++y)
            for (int x = 10; x < 50; ++x)
                white += At(x, y) == kWhite ? 1 : 0;
        EXPECT_GT(white, 3) << nStyle;
    }
}

TEST_F(RibbonPaper, OnlyTheActiveCaptionDocumentTabIsOutlined)
{
    O13& t = Use<O13>(O13::White);
    CZUVIRibbonCaptionMDITab tab;
    // A new tab is not checked, and kNoColor is the answer for no outline. Checking the tab is all
    // that changes before the second pair of answers.
    EXPECT_EQ(t.GetRibbonCaptionMDITabBorderColor(&tab), kNoColor);
    EXPECT_FALSE(t.IsRibbonCaptionMDITabHighlighted(&tab));
    tab.SetChecked(TRUE);
    EXPECT_EQ(t.GetRibbonCaptionMDITabBorderColor(&tab), t.m_clrSeparator);
    EXPECT_TRUE(t.IsRibbonCaptionMDITabHighlighted(&tab));
}
}  // namespace office2016ribbonparts
