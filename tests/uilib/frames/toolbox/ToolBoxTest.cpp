// The toolbox as real windows: pages switched by their page buttons, tools clicked with the mouse
// (the owner told only for enabled tools), grid rows, and scrolling a long page by its buttons.

#include "tests/support/RepeatTicksHeldBack.h"
#include "tests/uilib/frames/FramesTestSupport.h"
#include "tests/uilib/frames/ToolBoxTestSupport.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/frames/outlook/ZUVIOutlookWnd.h"
#include "uilib/frames/toolbox/ZUVIToolBox.h"
#include "uilib/frames/toolbox/ZUVIToolBoxPage.h"

#include <vector>

#include <gtest/gtest.h>

namespace toolbox_test
{
using toolboxtest::ClickTool;
constexpr UINT kToolBoxId = 420;

// Labels count from 1 while buttons are indexed from 0, so the tool labelled "Control 3" is
// GetButton(2).
std::vector<CString> Labels(const wchar_t* prefix, int nCount)
{
    std::vector<CString> labels;
    for (int i = 0; i < nCount; ++i)
    {
        CString label;
        label.Format(L"%s %d", prefix, i + 1);
        labels.push_back(label);
    }
    return labels;
}

class ToolBox : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A failed ASSERT here keeps the test body from running, but TearDown still runs, so it
        // has to cope with a half-built fixture.
        ASSERT_TRUE(m_frame.CreateFrame(CRect(40, 40, 540, 540)));
        m_frame.View().ShowWindow(SW_HIDE);
        m_frame.handled = {kToolBoxId};
        ASSERT_TRUE(m_toolbox.CreateWithRect(L"Toolbox", &m_frame, CRect(10, 10, 210, 410), FALSE, kToolBoxId,
                                             WS_CHILD | WS_VISIBLE, 0x20, 0));
        m_pControls = m_toolbox.AddToolsPage(L"Controls", 0, CSize(16, 16), Labels(L"Control", 5));
        // Forty tools are more than the 400-pixel-high toolbox can show at once; the scrolling
        // test depends on this page overflowing.
        m_pShapes = m_toolbox.AddToolsPage(L"Shapes", 0, CSize(16, 16), Labels(L"Shape", 40));
        ASSERT_NE(m_pControls, nullptr);
        ASSERT_NE(m_pShapes, nullptr);
        m_toolbox.AdjustLayout();
        BringToFront(m_frame.GetSafeHwnd());
        framestest::Settle(m_frame);
    }

    void TearDown() override
    {
        // The toolbox is a child of the frame, so it goes first, while its parent window still
        // exists.
        m_toolbox.DestroyWindow();
        m_frame.DestroyWindow();
    }

    CZUVIOutlookWnd& Nav() { return *m_toolbox.GetBar().GetNavigationWnd(); }

    // Clicks the middle of the button on screen, then pumps messages until the page is active. An
    // ASSERT that fails here only leaves this helper; the calling test carries on.
    void ClickPageButton(int nPage)
    {
        CRect rect = Nav().PageButtonRect(nPage);
        Nav().ClientToScreen(rect);
        ClickAt(rect.CenterPoint());
        ASSERT_TRUE(PumpUntil([&] { return m_toolbox.GetActivePage() == nPage; }));
        framestest::Settle(m_frame, 40);
    }

    framestest::CFramesTestFrame m_frame;
    CZUVIToolBox m_toolbox;
    CZUVIToolBoxPage* m_pControls = nullptr;
    CZUVIToolBoxPage* m_pShapes = nullptr;
};

TEST_F(ToolBox, PageButtonsSwitchPagesAndClickedToolsTellTheOwner)
{
    ASSERT_EQ(m_toolbox.GetActivePage(), 0);
    EXPECT_TRUE(m_pControls->IsWindowVisible());
    EXPECT_FALSE(m_pShapes->IsWindowVisible());

    ClickTool(*m_pControls, 2);
    EXPECT_EQ(m_pControls->GetSelected(), 2);
    // The count is asserted before the entry is read, because indexing an empty list would be
    // undefined.
    ASSERT_EQ(m_frame.commands.size(), 1u);
    EXPECT_EQ(m_frame.commands[0], kToolBoxId);

    ClickPageButton(1);
    EXPECT_TRUE(m_pShapes->IsWindowVisible());
    EXPECT_FALSE(m_pControls->IsWindowVisible());
    EXPECT_EQ(m_toolbox.GetPageNumber(m_pShapes), 1);
    EXPECT_EQ(m_toolbox.GetPage(1), m_pShapes);
    ClickTool(*m_pShapes, 0);
    EXPECT_EQ(m_pShapes->GetSelected(), 0);
    EXPECT_EQ(m_frame.commands.size(), 2u);
    EXPECT_EQ(m_pControls->GetSelected(), 2);  // each page keeps its own selection
}

TEST_F(ToolBox, ADisabledToolIsHiddenUnlessShownAndThenSelectsWithoutTellingTheOwner)
{
    m_pControls->GetButton(1)->m_bEnabled = FALSE;
    m_pControls->AdjustLayout();
    // A hidden tool keeps its index but gets an empty rectangle and takes no row. Tool 2 therefore
    // moves up to the second row: one row height plus 4 scaled pixels from the top.
    EXPECT_TRUE(m_pControls->GetButton(1)->m_rect.IsRectEmpty());
    EXPECT_EQ(m_pControls->GetButton(2)->m_rect.top, m_pControls->RowHeight() + ZUVIGlobalUtils.ScaleForDpi(4));

    m_pControls->SetShowDisabled(TRUE);
    m_pControls->AdjustLayout();
    framestest::Settle(m_frame, 40);
    ClickTool(*m_pControls, 1);
    EXPECT_EQ(m_pControls->GetSelected(), 1);
    EXPECT_TRUE(m_frame.commands.empty());
    // The page has five tools, so 5 is the first index past the end, and -1 is the one before the
    // start; both must be refused.
    EXPECT_FALSE(m_pControls->SelectTool(5));
    EXPECT_FALSE(m_pControls->OnClickTool(-1));
}

TEST_F(ToolBox, GridCellsFillRowsByTheWidth)
{
    // With 32-pixel images, a width of 100 holds two cells and 150 holds three. The width of 30 is
    // narrower than one image and still gives one cell per row, never zero.
    const struct
    {
        int nWidth;
        int nPerRow;
    } cases[] = {{100, 2}, {150, 3}, {60, 1}, {30, 1}};
    m_pControls->SetMode(CZUVIToolBoxPage::ModeGrid);
    m_pControls->SetImageSize(CSize(32, 32));
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.nWidth);
        m_pControls->SetWindowPos(nullptr, 0, 0, c.nWidth, 300, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        m_pControls->AdjustLayout();
        const int nTop = m_pControls->GetButton(0)->m_rect.top;
        // Cells belong to the first row when their top equals that of button 0, so the count needs
        // no knowledge of cell width or spacing.
        int nInFirstRow = 0;
        for (int i = 0; i < m_pControls->GetButtonCount(); ++i)
            nInFirstRow += m_pControls->GetButton(i)->m_rect.top == nTop ? 1 : 0;
        EXPECT_EQ(nInFirstRow, c.nPerRow);
    }
}

TEST_F(ToolBox, ScrollButtonsMoveALongPageByRowsUntilNothingIsLeft)
{
    ClickPageButton(1);
    ASSERT_GT(m_pShapes->GetRowsBelow(), 0);
    HWND hDown = nullptr;
    HWND hUp = nullptr;
    // The scroll buttons are told apart by their order among the child windows alone: the first
    // one found is taken as up, the next as down. Creating them in another order would swap the
    // two.
    for (CWnd* pChild = Nav().GetWindow(GW_CHILD); pChild != nullptr; pChild = pChild->GetWindow(GW_HWNDNEXT))
    {
        if (pChild->IsKindOf(RUNTIME_CLASS(CZUVIOutlookSrcrollButton)))
            (hUp == nullptr ? hUp : hDown) = pChild->GetSafeHwnd();
    }
    ASSERT_TRUE(hUp != nullptr && hDown != nullptr);
    EXPECT_FALSE(::IsWindowEnabled(hUp));
    EXPECT_TRUE(::IsWindowEnabled(hDown));

    {
        // A click, not a hold: the button's repeat (its timer 1) cannot step again however slow the run.
        const testsupport::RepeatTicksHeldBack held(hDown, {1});
        ASSERT_TRUE(held.IsHooked());
        ClickWindow(hDown);
    }
    ASSERT_TRUE(PumpUntil([&] { return m_pShapes->GetScrollRows() == 1; }));
    // Scrolling by one row empties the rectangle of the tool that left the top, and tool 1 becomes
    // the first visible one.
    EXPECT_TRUE(m_pShapes->GetButton(0)->m_rect.IsRectEmpty());
    EXPECT_FALSE(m_pShapes->GetButton(1)->m_rect.IsRectEmpty());
    EXPECT_TRUE(::IsWindowEnabled(hUp));

    // The wheel scrolls down until no row is left below, and never further.
    for (int i = 0; i < 20; ++i)
        m_pShapes->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, WORD(-120)), 0);
    EXPECT_EQ(m_pShapes->GetRowsBelow(), 0);
    EXPECT_FALSE(::IsWindowEnabled(hDown));
    // Button 39 is the last of the forty, so a non-empty rectangle shows that the end of the page
    // is really in view.
    EXPECT_FALSE(m_pShapes->GetButton(39)->m_rect.IsRectEmpty());
}
}  // namespace toolbox_test
