/*
 * Tests a static splitter with one row of button panes inside a host window, from its layout and
 * bar dragging to focus, commands and drawing. All tests but the one on missing panes build the
 * splitter through the fixture's helper, which leaves it laid out at 400 x 200. They then act on
 * it by calls, messages or mouse input and read back pane rectangles, focus, the commands the host
 * recorded, or pixels. The host, the splitter and the panes are shared through the fixture.
 */
#include "uilib/controls/basic/ZUVISplitterWnd.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"

#include "tests/uilib/controls/EditsTestSupport.h"

#include <gtest/gtest.h>

namespace splitter_wnd_test
{
using editstest::Drag;
using editstest::HostedTest;
using editstest::Pump;

constexpr UINT kSplitterId = 300;

class SplitterWndTest : public HostedTest
{
protected:
    // One row of two button panes, the first 150 pixels wide.
    void CreateSplitter(BOOL bDialogMode)
    {
        // The splitter window must exist before its column is sized and before the panes are
        // created as its children.
        ASSERT_TRUE(m_splitter.CreateStatic(&m_host, 1, 2, WS_CHILD | WS_VISIBLE, kSplitterId));
        m_splitter.SetDialogMode(bDialogMode);
        m_splitter.SetColumnInfo(0, 150, 0);
        // Each pane takes the control ID the splitter derives from its row and column, because
        // that is how the splitter finds its panes. The 10 x 10 rectangle is only a start, which
        // the layout replaces.
        for (int nCol = 0; nCol < 2; ++nCol)
            ASSERT_TRUE(m_panes[nCol].Create(L"Pane", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, CRect(0, 0, 10, 10),
                                             &m_splitter, m_splitter.IdFromRowCol(0, nCol)));
        m_splitter.MoveWindow(0, 0, 400, 200);
        m_splitter.RecalcLayout();
        Pump();
    }
    // Goes through screen coordinates into the splitter's client area, so the expected numbers
    // don't depend on where the host stands.
    CRect PaneRect(int nCol)
    {
        CRect rect;
        m_panes[nCol].GetWindowRect(rect);
        m_splitter.ScreenToClient(rect);
        return rect;
    }

    CZUVISplitterWnd m_splitter;
    CButton m_panes[2];
};

TEST_F(SplitterWndTest, BorderStyleIsClampedAndSetsBorderAndBarWidths)
{
    CreateSplitter(FALSE);
    // Styles outside 0 to 2 are clamped: 5 becomes 2 and -1 becomes 0. The gap between the panes
    // then follows from style and bar: style 2 gives 7 + 2 * 2 = 11 pixels, style 1 gives 5 + 2 =
    // 7, and style 0 leaves the bare bar of 5.
    const struct
    {
        int nStyle;
        int nExpectedStyle;
        int nBar;
    } cases[] = {{5, 2, 7}, {-1, 0, 5}, {1, 1, 5}, {2, 2, 7}};
    for (const auto& one : cases)
    {
        m_splitter.SetBorderStyle(one.nStyle);
        EXPECT_EQ(m_splitter.GetBorderStyle(), one.nExpectedStyle) << one.nStyle;
        // Between the panes: the first pane's border, the bar, the second pane's border.
        EXPECT_EQ(PaneRect(1).left - PaneRect(0).right, one.nBar + 2 * one.nExpectedStyle) << one.nStyle;
        EXPECT_EQ(PaneRect(0).left, one.nExpectedStyle) << one.nStyle;
    }
}

TEST_F(SplitterWndTest, ADragMovesTheBarAndTheFirstColumnKeepsItsWidthWhenTheSplitterGrows)
{
    CreateSplitter(FALSE);
    m_splitter.SetBorderStyle(0);
    const CRect before = PaneRect(0);
    ASSERT_EQ(before.Width(), 150);
    // Without borders the bar covers x 150 to 154, so right + 2 grabs its middle. Moving it by 60
    // puts the first pane's edge at 210 and the second pane's start at 210 + 5 = 215.
    CPoint ptBar(before.right + 2, 100);
    m_splitter.ClientToScreen(&ptBar);
    Drag(ptBar, ptBar + CSize(60, 0));
    EXPECT_EQ(PaneRect(0).Width(), 210);
    EXPECT_EQ(PaneRect(1).left, 215);
    EXPECT_EQ(PaneRect(1).right, 400);

    m_splitter.MoveWindow(0, 0, 380, 180);
    Pump();
    EXPECT_EQ(PaneRect(0).Width(), 210);
    EXPECT_EQ(PaneRect(1).right, 380);
    EXPECT_EQ(PaneRect(1).bottom, 180);
}

TEST_F(SplitterWndTest, NoLayoutUntilEveryPaneExists)
{
    ASSERT_TRUE(m_splitter.CreateStatic(&m_host, 1, 2, WS_CHILD | WS_VISIBLE, kSplitterId));
    m_splitter.SetColumnInfo(0, 150, 0);
    ASSERT_TRUE(m_panes[0].Create(L"Pane", WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), &m_splitter,
                                  m_splitter.IdFromRowCol(0, 0)));
    m_splitter.MoveWindow(0, 0, 400, 200);
    // The resize came with only one of the two panes present, so the pane keeps the rectangle it
    // was created with.
    EXPECT_EQ(PaneRect(0), CRect(0, 0, 10, 10));
}

// In dialog mode the focused pane is the active one; without wrapping the pane commands stop at the ends.
TEST_F(SplitterWndTest, PaneCyclingWrapsOnlyWhenAllowed)
{
    CreateSplitter(TRUE);
    const struct
    {
        BOOL bWrap;
        int nFocused;
        UINT nCommand;
        int nExpected;
    } cases[] = {{FALSE, 1, ID_NEXT_PANE, 1},
                 {FALSE, 0, ID_PREV_PANE, 0},
                 {FALSE, 0, ID_NEXT_PANE, 1},
                 {TRUE, 1, ID_NEXT_PANE, 0},
                 {TRUE, 0, ID_PREV_PANE, 1}};
    for (const auto& one : cases)
    {
        m_splitter.EnableWrapPanes(one.bWrap);
        m_panes[one.nFocused].SetFocus();
        m_splitter.SendMessage(WM_COMMAND, one.nCommand, 0);
        // Starts at a value no column has, so a call that leaves it unset fails the check below.
        int nCol = -1;
        EXPECT_EQ(m_splitter.GetActivePane(nullptr, &nCol), &m_panes[one.nExpected]);
        EXPECT_EQ(nCol, one.nExpected);
    }
    m_panes[0].SetFocus();
    EXPECT_TRUE(m_splitter.ActivateLastPane());
    EXPECT_EQ(CWnd::GetFocus(), &m_panes[1]);
    EXPECT_TRUE(m_splitter.ActivateFirstPane());
    EXPECT_EQ(CWnd::GetFocus(), &m_panes[0]);
    // With the focus outside the splitter no pane is active, and asking for the first pane then
    // fails.
    m_host.SetFocus();
    EXPECT_EQ(m_splitter.GetActivePane(), nullptr);
    EXPECT_FALSE(m_splitter.ActivateFirstPane());
}

TEST_F(SplitterWndTest, InDialogModeAButtonInAPaneReachesTheParent)
{
    for (BOOL bDialogMode : {FALSE, TRUE})
    {
        CreateSplitter(bDialogMode);
        m_host.commands.clear();
        editstest::Click(editstest::ClientCentre(m_panes[1]));
        // This has to stop the test on a mismatch, since the first entry is read below.
        ASSERT_EQ(m_host.commands.size(), size_t(bDialogMode ? 1 : 0)) << bDialogMode;
        if (bDialogMode)
        {
            EXPECT_EQ(m_host.commands[0].nId, UINT(m_splitter.IdFromRowCol(0, 1)));
        }
        // Destroying the splitter also destroys its child panes, which frees the same objects to
        // be created again for the second mode.
        m_splitter.DestroyWindow();
    }
}

// Without the theme a border is two flat frames; the theme's border shades the lower right light.
TEST_F(SplitterWndTest, ThemedDrawingFollowsTheControlModeMessage)
{
    CreateSplitter(FALSE);
    // The pane's right and bottom lie just outside it, so adding 1 gives the second pixel out,
    // diagonally from the corner. The point one pixel back, checked last, is the inner frame.
    const CPoint ptLowerRight(PaneRect(0).right + 1, PaneRect(0).bottom + 1);
    m_splitter.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    EXPECT_EQ(editstest::ClientPixel(m_splitter, ptLowerRight), ZUVIGlobalData.barHighlightColor);
    m_splitter.SendMessage(RUVO_ONSETCONTROLVMMODE, FALSE);
    m_splitter.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    EXPECT_EQ(editstest::ClientPixel(m_splitter, ptLowerRight), ZUVIGlobalData.barShadowColor);
    EXPECT_EQ(editstest::ClientPixel(m_splitter, ptLowerRight - CSize(1, 1)), ZUVIGlobalData.barFaceColor);
}
}  // namespace splitter_wnd_test
