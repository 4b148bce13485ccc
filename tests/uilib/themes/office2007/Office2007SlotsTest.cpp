// The Office 2007 theme with a shipped style: the "show all items" button drawn from its skin in
// the row of its state, breadcrumb items in the toolbar button rows, the floating toolbar's two-band
// border, the text colours of Outlook-bar buttons at rest and the status bar's pane borders.

#include "tests/uilib/themes/Office2007TestSupport.h"
#include "tests/uilib/drawing/ThemeTestSupport.h"
#include "uilib/bars/status/ZUVIStatusBar.h"
#include "uilib/controls/shell/ZUVIBreadcrumb.h"

#include <gtest/gtest.h>

namespace office2007slots
{
// Draws bars, menus and controls with one shipped style and checks that each slot picks the right
// part of the skin. The fixture keeps two sheets of equal size and paper: the theme paints one,
// and the test paints the expected skin row straight onto the other. Where no row is expected, the
// tests count the paper pixels left, sample single points or compare the text colour returned.
// Loops refill the sheets before each case, so a case sees only its own drawing.
class Office2007SlotsTest : public office2007test::Office2007StyleTest
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(office2007test::LoadShippedScheme(theme, L"BLUE_IDX_RUZ_OFFICE2007_STYLE"));
        dib.Fill(kThemePaper);
        expected.Fill(kThemePaper);
    }
    COLORREF At(int x, int y) const { return SampleColor(dib, x, y); }

    DibDC dib{64, 40};
    DibDC expected{64, 40};
    CDC& dc = dib.Cdc();
};

TEST_F(Office2007SlotsTest, TheShowAllButtonDrawsItsSkinInTheRowOfItsState)
{
    // Row 1 is needed for the highlighted state; with a single image there would be no second row
    // to tell apart.
    ASSERT_GE(theme.m_rndMenuItemShowAll.GetImageCount(), 2);
    const CRect rect(2, 2, 62, 38);
    for (const int nState : {0, 1, 2})
    {
        SCOPED_TRACE(nState);
        dib.Fill(kThemePaper);
        expected.Fill(kThemePaper);
        EXPECT_EQ(theme.OnDrawShowAllMenuItems(&dc, rect, nState), rect.Height());
        // Only state 2 uses row 1; states 0 and 1 share row 0.
        theme.m_rndMenuItemShowAll.FillInteriorEx(&expected.Cdc(), rect, 1, 1, nState == 2 ? 1 : 0);
        EXPECT_TRUE(SamePixels(dib, expected));
        // Two blank sheets would also be equal, so this makes sure that the button was painted at
        // all.
        EXPECT_LT(CountColor(dib, kThemePaperColor), 64 * 40);
    }
    // Compares two results of the theme with each other: if both rows held the same picture, the
    // loop above could not notice a wrong choice of row.
    DibDC hot(64, 40), normal(64, 40);
    hot.Fill(kThemePaper);
    normal.Fill(kThemePaper);
    theme.OnDrawShowAllMenuItems(&hot.Cdc(), rect, 2);
    theme.OnDrawShowAllMenuItems(&normal.Cdc(), rect, 0);
    EXPECT_FALSE(SamePixels(hot, normal)) << "the highlighted row differs";
}

TEST_F(Office2007SlotsTest, BreadcrumbItemsTakeTheToolbarButtonRows)
{
    // The setting is global and shared with other code, so it is held by a scoped object and not
    // simply assigned.
    const CZUVIScopedValue<int> followTheme(ZUVIGlobalData.controlsFollowTheme, TRUE);
    CWnd parent;
    // The breadcrumb is a child control and needs a real parent window. This one is created
    // without the visible style, so nothing appears on screen.
    ASSERT_TRUE(parent.CreateEx(0, L"STATIC", L"", WS_POPUP, CRect(0, 0, 200, 40), nullptr, 0));
    CZUVIBreadcrumb breadcrumb;
    ASSERT_TRUE(breadcrumb.Create(CRect(0, 0, 180, 24), &parent, 100));
    const CRect rect(2, 2, 50, 30);
    // Pairs each state value with the toolbar button row it must draw. The rows do not rise with
    // the values: 0x0001 gives row 2 and 0x0800 gives row 1.
    const struct
    {
        int nState;
        int nRow;
    } cases[] = {{0x0001, 2}, {0x0800, 1}, {0x0040, 3}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.nState);
        dib.Fill(kThemePaper);
        expected.Fill(kThemePaper);
        theme.OnFillItemByState(&dc, &breadcrumb, rect, c.nState);
        theme.m_rndToolBarBtn.Draw(&expected.Cdc(), rect, c.nRow);
        EXPECT_TRUE(SamePixels(dib, expected));
    }
    dib.Fill(kThemePaper);
    theme.OnFillItemByState(&dc, &breadcrumb, rect, 0x0002);
    EXPECT_EQ(CountColor(dib, kThemePaperColor), 64 * 40) << "any other state draws nothing";
    // State 0x0001 drew row 2 above, so only the disabled window can explain an empty result now.
    // The sheet is still blank because the call before drew nothing.
    breadcrumb.EnableWindow(FALSE);
    theme.OnFillItemByState(&dc, &breadcrumb, rect, 0x0001);
    EXPECT_EQ(CountColor(dib, kThemePaperColor), 64 * 40) << "a disabled breadcrumb draws nothing";
    parent.DestroyWindow();
}

TEST_F(Office2007SlotsTest, AFloatingToolbarHasTheTwoBandBorder)
{
    theme.OnDrawFloatingToolbarBorder(&dc, nullptr, CRect(0, 0, 64, 40), CSize(4, 4));
    // The border is 4 pixels wide here, so x = 0 lies in its outermost column, x = 3 in its
    // innermost, and x = 32 in the middle of the bar.
    EXPECT_EQ(At(0, 20), xptest::BrushColor(theme.m_brFloatToolBarBorder)) << "the outer band";
    EXPECT_EQ(At(3, 20), ZUVIGlobalData.barFaceColor) << "the inner band";
    EXPECT_EQ(At(32, 20), kThemePaperColor) << "the inside is left alone";
}

TEST_F(Office2007SlotsTest, OutlookButtonsAtRestTakeTheCaptionOrTheMenuBarText)
{
    const CRect rect(2, 2, 40, 30);
    // The first two calls differ only in the last flag, which chooses between the caption text and
    // the menu bar text.
    EXPECT_EQ(theme.OnDrawOutlookBarButton(&dc, rect, nullptr, FALSE, FALSE, TRUE), theme.m_clrOutlookCaptionText);
    EXPECT_EQ(theme.OnDrawOutlookBarButton(&dc, rect, nullptr, FALSE, FALSE, FALSE), theme.m_clrMenuBarBtnText);
    EXPECT_EQ(theme.OnDrawOutlookBarButton(&dc, rect, nullptr, TRUE, FALSE, TRUE),
              theme.CZUVIVisualManager2003::OnDrawOutlookBarButton(&dc, rect, nullptr, TRUE, FALSE, TRUE));
}
// A pane loses its border for its own no-border style, and for the marked style while its status
// bar asks for marked panes to go without one.
TEST_F(Office2007SlotsTest, StatusBarPaneBordersFollowThePaneStyleAndTheBarsMarkedPanes)
{
    // Without border images no case would draw anything, and those that expect a border would fail
    // for the wrong reason.
    ASSERT_GT(theme.m_imgStatusBarPaneBorder.GetCount(), 0);
    constexpr UINT kNoBorders = 0x100;
    constexpr UINT kMarked = CZUVIStatusBarPaneInfo::StyleMarked;
    // The marked style removes the border only together with the bar's setting: either one alone
    // keeps it. The no-border bit removes it without that setting, whether the pane is marked or
    // not.
    const struct
    {
        UINT nStyle;
        BOOL bMarkedBorderless;
        BOOL bBorder;
    } cases[] = {{0, FALSE, TRUE},       {kMarked, FALSE, TRUE},     {0, TRUE, TRUE},
                 {kMarked, TRUE, FALSE}, {kNoBorders, FALSE, FALSE}, {kMarked | kNoBorders, FALSE, FALSE}};
    CZUVIStatusBar statusBar;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << std::hex << c.nStyle << " borderless " << c.bMarkedBorderless);
        statusBar.SetMarkedPanesBorderless(c.bMarkedBorderless);
        dib.Fill(kThemePaper);
        theme.OnDrawStatusBarPaneBorder(&dc, &statusBar, CRect(4, 4, 40, 30), 1, c.nStyle);
        // The sheet has 64 * 40 = 2560 pixels, so a smaller paper count means that a border was
        // drawn.
        EXPECT_EQ(CountColor(dib, kThemePaperColor) < 64 * 40, c.bBorder);
    }
}
}  // namespace office2007slots
