// The Office 2003 theme's menus, tooltips and tab windows: the command list's text colour on its
// selection, the round show-all button, the soft tooltips, the tabs area gradient and the slanted
// tabs of style-4 tab windows, cut at the end of the tabs area.

#include "tests/uilib/themes/Office2003TestSupport.h"
#include "uilib/core/tooltips/ZUVIToolTipParams.h"
#include "uilib/frames/tabs/ZUVITabWnd.h"

#include <gtest/gtest.h>

namespace office2003tabs
{
using Theme = CZUVIVisualManager2003;

// Two fixtures paint menus and tabs onto a bitmap and check pixels, returned text colours and
// filled-in parameters. The menu tests run under the blue scheme. The tab tests run under
// SchemeOther, where the theme has no menu item colour of its own, and they hand the theme a
// COneNoteStrip that holds real tab data but is never created as a window. Each tab's rectangle is
// passed in by the test, while the strip supplies the tab's colour, the hot and active state and
// the area at whose end tabs are cut.
class Office2003MenusTest : public office2003test::Office2003PaperTest<120, 60>
{
protected:
    Office2003MenusTest() { UseScheme(Theme::SchemeBlue); }
    // A reference, so each read gives the bar colours as the last palette update left them.
    const CZUVIGlobalData& g = ZUVIGlobalData;
};

TEST_F(Office2003MenusTest, ASelectedCommandTakesWhiteTextOnADarkFillAndBlackOnALightOne)
{
    struct TextCase
    {
        COLORREF menuItem;
        COLORREF fill;
        COLORREF text;
    };
    // The cases fit a test on the single channels, not on overall brightness: (100, 200, 200) is
    // brighter than (101, 200, 101) but takes white text, as its red does not exceed 100. The last
    // row has no menu item colour and falls back to m_clrHighlight.
    const TextCase cases[] = {
        {RGB(40, 120, 200), RGB(40, 120, 200), RGB(255, 255, 255)},
        {RGB(101, 200, 101), RGB(101, 200, 101), RGB(0, 0, 0)},
        {RGB(100, 200, 200), RGB(100, 200, 200), RGB(255, 255, 255)},
        {kNoColor, RGB(200, 220, 240), RGB(0, 0, 0)},
    };
    theme.m_clrHighlight = RGB(200, 220, 240);
    for (const TextCase& c : cases)
    {
        theme.m_clrHighlightMenuItem = c.menuItem;
        EXPECT_EQ(theme.OnFillCommandsListBackground(&dc, CRect(20, 10, 100, 30), TRUE), c.text);
        EXPECT_EQ(At(50, 20), c.fill);
        // The rectangle starts at x = 20, yet the border is expected at x = 0, because a selection
        // also covers the image column to the left of the text.
        EXPECT_EQ(At(0, 10), theme.m_clrHighlightBorder) << "the selection starts at the left edge";
    }
    dib.Fill(kThemePaper);
    EXPECT_EQ(theme.OnFillCommandsListBackground(&dc, CRect(20, 10, 100, 30), FALSE), g.barTextColor);
    EXPECT_TRUE(ColorNear(At(20, 20), theme.m_clrToolBarGradientLight, 8)) << "the image column";
    EXPECT_EQ(At(90, 20), theme.m_clrMenuBkgnd);
    EXPECT_EQ(At(10, 20), kThemePaperColor);
}

TEST_F(Office2003MenusTest, TheShowAllButtonIsARoundMarkCentredInItsRow)
{
    const CRect rect(10, 10, 110, 30);
    theme.OnDrawShowAllMenuItems(&dc, rect, 0);
    EXPECT_EQ(At(40, 20), kThemePaperColor) << "nothing outside the square of the row's height";
    // The row is 20 high and its centre is x = 60, so the square spans 50 to 70. Deflated by one
    // pixel it starts at (51, 11), which is why the outline is looked for at x = 51 and y = 11
    // while x = 50 stays paper.
    EXPECT_EQ(At(51, 12), kThemePaperColor) << "the circle leaves the square's corners";
    // the outline, smoothed at its edge, on the deflated square
    EXPECT_TRUE(ColorNear(At(51, 20), theme.m_clrToolBarGradientDark, 6));
    EXPECT_TRUE(ColorNear(At(60, 11), theme.m_clrToolBarGradientDark, 6));
    EXPECT_EQ(At(50, 20), kThemePaperColor);
    EXPECT_GT(CountColor(dib, theme.m_clrMenuBkgnd, CRect(50, 10, 70, 30)), 10) << "its face";
}

TEST_F(Office2003MenusTest, TooltipsTakeTheBarColoursAndKeepTheirOtherSettings)
{
    CZUVIToolTipParams params;
    // Both values are set beforehand to tell the two kinds of field apart: the separator has to be
    // switched off by the call, and the width has to come through it untouched.
    params.m_nMaxDescrWidth = 321;
    params.m_bDrawSeparator = TRUE;
    EXPECT_TRUE(theme.GetToolTipParams(params, nullptr));
    EXPECT_TRUE(params.m_bRoundedCorners);
    EXPECT_FALSE(params.m_bDrawSeparator);
    EXPECT_EQ(params.m_clrFill, g.barHighlightColor);
    EXPECT_EQ(params.m_clrFillGradient, g.barFaceColor);
    EXPECT_EQ(params.m_clrBorder, g.barShadowColor);
    EXPECT_EQ(params.m_nMaxDescrWidth, 321);
}

// Three tabs of a style-4 tab window along the top of a strip, the second one active.
class COneNoteStrip : public CZUVITabWnd
{
public:
    // Without a window no layout runs, so the tabs area is assigned directly. The tabs are added
    // before SetActiveTab, since index 1 does not exist until then.
    explicit COneNoteStrip(const CRect& area)
    {
        ModifyTabStyle(STYLE_OVERLAPPED_HOT);
        SetLocation(LOCATION_TOP);
        m_rectTabsArea = area;
        for (LPCTSTR label : {L"", L"", L""})
            AddTab(nullptr, label);
        SetActiveTab(1);
    }
    void SetHot(int nTab) { m_iHighlighted = nTab; }
};

class Office2003TabsTest : public office2003test::Office2003PaperTest<200, 60>
{
protected:
    Office2003TabsTest() { UseScheme(Theme::SchemeOther); }
    COneNoteStrip tabs{CRect(0, 10, 160, 40)};
    const CZUVIGlobalData& g = ZUVIGlobalData;
};

TEST_F(Office2003TabsTest, AColouredTabIsLightAboveAndItsOwnColourBelowWithASlantedSide)
{
    const COLORREF own = RGB(100, 150, 200);
    tabs.SetTabBkColor(0, own);
    const CRect tab(10, 14, 70, 34);
    theme.OnDrawTab(&dc, tab, 0, FALSE, &tabs);
    EXPECT_EQ(At(50, 32), own);
    // The tab spans y = 14 to 34, so 17 lies in its upper half and 32 in its lower half. The
    // factor 1.22 turns (100, 150, 200) into about (122, 183, 244).
    EXPECT_EQ(At(50, 17), CZUVIDrawManager::ScaleColorChannels(own, 1.22, 1.22, 1.22));
    EXPECT_EQ(At(12, 16), kThemePaperColor) << "left of the slanted side";
    EXPECT_EQ(At(70, 25), g.barDarkShadowColor) << "the outline's right side";
    EXPECT_EQ(At(71, 25), kThemePaperColor);

    dib.Fill(kThemePaper);
    theme.m_bGradientTabs = FALSE;
    theme.OnDrawTab(&dc, tab, 0, FALSE, &tabs);
    EXPECT_EQ(At(50, 32), CZUVIDrawManager::ScaleColorChannels(own, 1.1, 1.1, 1.1));
    EXPECT_EQ(At(50, 17), At(50, 32)) << "one flat colour without gradient tabs";
}

TEST_F(Office2003TabsTest, TheHotTabWithoutASchemeTakesTheToolbarColours)
{
    // The toolbar colours are expected only while the theme has no menu item colour, so this
    // condition is checked before the drawing. Tab 2 is made hot because tab 1 is the active one.
    ASSERT_EQ(theme.m_clrHighlightMenuItem, kNoColor);
    tabs.SetHot(2);
    theme.OnDrawTab(&dc, CRect(60, 14, 120, 34), 2, FALSE, &tabs);
    EXPECT_EQ(At(100, 32), theme.m_clrToolBarGradientDark);
    EXPECT_EQ(At(100, 17), theme.m_clrToolBarGradientLight);
}

TEST_F(Office2003TabsTest, TabsAtTheEndOfTheAreaAreCutWithALineOrSkipped)
{
    theme.OnDrawTab(&dc, CRect(120, 14, 190, 34), 2, FALSE, &tabs);
    EXPECT_EQ(At(160, 25), g.barDarkShadowColor) << "the closing line at the area's end";
    EXPECT_EQ(At(161, 25), kThemePaperColor);
    // Columns 161 to 199 are 39 wide, and the whole bitmap height is counted to show that nothing
    // spills past the closing line.
    EXPECT_EQ(CountColor(dib, kThemePaperColor, CRect(161, 0, 200, 60)), 39 * 60);

    dib.Fill(kThemePaper);
    // The area ends at x = 160, so this tab would have only 5 pixels inside. It is skipped
    // although it is passed as active.
    theme.OnDrawTab(&dc, CRect(155, 14, 215, 34), 2, TRUE, &tabs);
    EXPECT_EQ(CountColor(dib, kThemePaperColor), 200 * 60) << "less than 10 pixels inside: not drawn";
}

TEST_F(Office2003TabsTest, TheTabsAreaRunsFromTheToolbarLightAtThePageToItsDarkColour)
{
    theme.OnEraseTabsArea(&dc, CRect(0, 10, 160, 40), &tabs);
    // With the tabs on top the page lies below them, so the light end of the gradient is at the
    // last row, 39. Moving the tabs to the bottom swaps the two ends.
    EXPECT_TRUE(ColorNear(At(80, 39), theme.m_clrToolBarGradientLight, 6));
    EXPECT_TRUE(ColorNear(At(80, 10), theme.m_clrToolBarGradientDark, 6));

    tabs.SetLocation(CZUVIBaseTabWnd::LOCATION_BOTTOM);
    theme.OnEraseTabsArea(&dc, CRect(0, 10, 160, 40), &tabs);
    EXPECT_TRUE(ColorNear(At(80, 39), theme.m_clrToolBarGradientDark, 6));
    EXPECT_TRUE(ColorNear(At(80, 10), theme.m_clrToolBarGradientLight, 6));
}
}  // namespace office2003tabs
