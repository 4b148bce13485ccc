// The Office 2013 to 2019 themes drawing on paper: popup menu items that read on what they are drawn
// on in the application's four styles, the strip of a tab window, auto-hide buttons and the text of
// an active tab control tab.

#include "tests/uilib/themes/Office2016TestSupport.h"
#include "uilib/bars/status/ZUVIStatusBar.h"
#include "uilib/bars/toolbars/ZUVIToolBar.h"
#include "uilib/bars/buttons/ZUVIToolbarButton.h"
#include "uilib/docking/autohide/ZUVIAutoHideButton.h"
#include "uilib/frames/tabs/ZUVITabWnd.h"

#include <gtest/gtest.h>

namespace office2016draw
{
using namespace office2016test;
using O13 = CZUVIVisualManager2013;
using O16 = CZUVIVisualManager2016;
using Office2016Paper = OfficePaperTest<200, 60>;

// The least difference in brightness, on the Luma scale of 0 to 255, at which the tests call text
// readable.
constexpr int kReadable = 100;

// A menu drawn the way a popup menu and the showcase draw one: background, image column over the
// whole inside, a plain item and one under the mouse.
TEST_F(Office2016Paper, MenuItemTextReadsOnItsBackgroundInEveryStyle)
{
    for (int nStyle : {O16::Colorful, O16::DarkGray, O16::White, O16::Black})
    {
        O16& t = Use<O16>(nStyle);
        const CRect menu(0, 0, 200, 60);
        // Order matters: the image column goes over the background and the hot item over both, so
        // each sample is taken before the next layer.
        dc.FillSolidRect(menu, t.GetMenuBkColor());
        // Given the whole inside of the menu, yet only the image column may be painted: x 6 must
        // be the bar shadow while x 120 keeps the background.
        t.OnFillMenuImageMargin(&dc, CRect(2, 2, 198, 58));
        EXPECT_EQ(At(6, 10), ZUVIGlobalData.barShadowColor) << nStyle << ": the image column";

        const COLORREF plainText = t.GetMenuItemTextColor(nullptr, FALSE, FALSE);
        const COLORREF plainBack = At(120, 10);
        EXPECT_EQ(plainBack, t.GetMenuBkColor()) << nStyle << ": the text part keeps the menu background";
        EXPECT_GE(std::abs(Luma(plainText) - Luma(plainBack)), kReadable) << nStyle;

        CZUVIToolbarButton item;
        // Passed by the caller with the plain bar text, and read back after the call because the
        // theme may replace it to suit the hot fill.
        COLORREF hotText = ZUVIGlobalData.barTextColor;
        t.OnHighlightMenuItem(&dc, &item, CRect(2, 30, 198, 52), hotText);
        const COLORREF hotBack = At(120, 40);
        EXPECT_NE(hotBack, plainBack) << nStyle;
        EXPECT_GE(std::abs(Luma(hotText) - Luma(hotBack)), kReadable) << nStyle;
    }
}

// Two tabs, the second active, without a window of their own.
class CTabStrip : public CZUVITabWnd
{
public:
    explicit CTabStrip(int nStyle)
    {
        // The style is set before the tabs are added, and the tabs carry no window, so a null one
        // is passed with each label.
        ModifyTabStyle(nStyle);
        for (LPCTSTR label : {L"A", L"B"})
            AddTab(nullptr, label);
        // Index 1 is tab B, the one whose colour the strip test changes.
        SetActiveTab(1);
    }
};

TEST_F(Office2016Paper, ThreeDTabStripsTakeTheActiveTabsColourOrTheBarHighlight)
{
    O13& t = Use<O13>(O13::White);
    CTabStrip tabs(CZUVITabWnd::STYLE_3D);
    EXPECT_TRUE(t.OnFillTabStripWithTabColor(&dc, CRect(0, 0, 100, 10), &tabs));
    EXPECT_EQ(At(50, 5), ZUVIGlobalData.barHighlightColor);
    // Only now does the active tab have a colour of its own. Before, the strip fell back to the
    // bar highlight.
    tabs.SetTabBkColor(1, RGB(200, 30, 40));
    EXPECT_TRUE(t.OnFillTabStripWithTabColor(&dc, CRect(0, 20, 100, 30), &tabs));
    EXPECT_EQ(At(50, 25), RGB(200, 30, 40));
}

TEST_F(Office2016Paper, AutoHideButtonsAreTheSeparatorOrPressedHighlightInEveryDisplay)
{
    for (int nBits : {32, 8})
    {
        // Made before Use, so the theme is built for this depth. Both colours must hold at 8 bits
        // too, where other parts of the look fall back.
        xptest::ScopedScheme depth(xptest::kClassic, nBits);
        O13& t = Use<O13>(O13::LightGray);
        CZUVIAutoHideButton button;
        t.OnFillAutoHideButton(&dc, CRect(0, 0, 40, 10), &button);
        EXPECT_EQ(At(20, 5), t.m_clrSeparator) << nBits;
        button.HighlightButton(TRUE);
        t.OnFillAutoHideButton(&dc, CRect(0, 20, 40, 30), &button);
        EXPECT_EQ(At(20, 25), t.m_clrHighlightDn) << nBits;
    }
}

TEST_F(Office2016Paper, GrayShowsTheActiveTabControlTabInWhite)
{
    O16& gray = Use<O16>(O16::DarkGray);
    // The first TRUE marks the tab as active; the flags after it are all off.
    EXPECT_EQ(gray.GetTabCtrlTextColor(nullptr, TRUE, FALSE, FALSE, FALSE), RGB(255, 255, 255));
    O16& blue = Use<O16>(O16::Colorful);
    EXPECT_EQ(blue.GetTabCtrlTextColor(nullptr, TRUE, FALSE, FALSE, FALSE), blue.m_clrAccentText);
}
TEST_F(Office2016Paper, StatusBarPaneTextPerStyle)
{
    CZUVIStatusBarPaneInfo pane;
    CZUVIStatusBarPaneInfo disabled;
    // Same pane with only the disabled style set, so the text must turn to the disabled colour in
    // each theme.
    disabled.nStyle = CZUVIStatusBarPaneInfo::StyleDisabled;
    for (int nStyle : {O16::Colorful, O16::DarkGray, O16::Black})
    {
        SCOPED_TRACE(nStyle);
        O16& theme = Use<O16>(nStyle);
        EXPECT_EQ(theme.GetDialogTextColor(nullptr), theme.GetStatusBarPaneTextColor(nullptr, &pane));
        EXPECT_EQ(theme.m_clrTextDisabled, theme.GetStatusBarPaneTextColor(nullptr, &disabled));
    }
    CZUVIStatusBarPaneInfo own;
    // A colour set on the pane itself, to show that White treats it just as the Visual Studio
    // theme does.
    own.clrText = RGB(1, 2, 3);
    O16& white = Use<O16>(O16::White);
    // The qualified name skips the virtual call and gives the base theme's own answer, which White
    // must match with and without a pane colour.
    EXPECT_EQ(white.CZUVIVisualManagerVS2012::GetStatusBarPaneTextColor(nullptr, &pane),
              white.GetStatusBarPaneTextColor(nullptr, &pane));
    EXPECT_EQ(white.CZUVIVisualManagerVS2012::GetStatusBarPaneTextColor(nullptr, &own),
              white.GetStatusBarPaneTextColor(nullptr, &own))
        << "a pane with its own colour";

    O13& gray = Use<O13>(O13::DarkGray);
    // The 2013 gray writes plain panes in fixed white, where the 2016 styles above use their
    // dialog text.
    EXPECT_EQ(RGB(255, 255, 255), gray.GetStatusBarPaneTextColor(nullptr, &pane));
    EXPECT_EQ(gray.m_clrTextDisabled, gray.GetStatusBarPaneTextColor(nullptr, &disabled));
}
}  // namespace office2016draw
