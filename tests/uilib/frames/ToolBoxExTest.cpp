// The tasks-pane toolbox as real windows: pages stacked under group captions, the search that
// filters every page (in any case, expanding and selecting what it finds), clicks that tell the
// owner and clear the other pages' selections, and typing into the search box.

#include "tests/uilib/frames/FramesTestSupport.h"
#include "tests/uilib/frames/ToolBoxTestSupport.h"
#include "uilib/frames/ZUVIToolBoxEx.h"
#include "uilib/frames/ZUVIToolBoxPage.h"

#include <vector>

#include <gtest/gtest.h>

namespace toolbox_ex_test
{
using toolboxtest::ClickTool;
// A fixture puts a three-page toolbox into a frame, and the tests compare which groups and tools
// remain shown after a search, set directly or typed, and which tool is selected after a click.
// Searching and clicking share the pages' selection state, so a page that loses its selection
// reports -1. The frame records the toolbox's notifications, which is how the click test sees what
// the owner was told.
constexpr UINT kToolBoxId = 421;

class ToolBoxEx : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_frame.CreateFrame(CRect(40, 40, 540, 600)));
        // The toolbox is placed by hand in the frame's client area, so the view is hidden to leave
        // that area to it.
        m_frame.View().ShowWindow(SW_HIDE);
        // The frame is told to handle the toolbox's ID, so that its notifications appear in
        // m_frame.commands.
        m_frame.handled = {kToolBoxId};
        ASSERT_TRUE(m_toolbox.CreateWithRect(L"Toolbox", &m_frame, CRect(10, 10, 250, 500), FALSE, kToolBoxId,
                                             WS_CHILD | WS_VISIBLE, 0x20, 0));
        // The labels spell "btn" in three different cases over two pages, while Label, Edit and
        // Circle do not contain it; the expected search results follow from this.
        m_pButtons = m_toolbox.AddToolsPage(L"Buttons", 0, CSize(16, 16), {L"OK Btn", L"Cancel btn", L"Label"});
        m_pInputs = m_toolbox.AddToolsPage(L"Inputs", 0, CSize(16, 16), {L"Edit", L"Spin BTN"});
        m_pShapes = m_toolbox.AddToolsPage(L"Shapes", 0, CSize(16, 16), {L"Circle"});
        ASSERT_TRUE(m_pButtons != nullptr && m_pInputs != nullptr && m_pShapes != nullptr);
        m_toolbox.SetNotFoundText(L"No tools match");
        BringToFront(m_frame.GetSafeHwnd());
        framestest::Settle(m_frame);
    }

    void TearDown() override
    {
        m_toolbox.DestroyWindow();
        m_frame.DestroyWindow();
    }

    // One flag per group, in the order the pages were added: Buttons, Inputs, Shapes.
    std::vector<BOOL> ShownGroups() const
    {
        std::vector<BOOL> shown;
        for (int i = 0; i < m_toolbox.GetGroupCount(); ++i)
            shown.push_back(m_toolbox.GetGroup(i)->m_bIsShown);
        return shown;
    }

    static std::vector<BOOL> ShownTools(const CZUVIToolBoxPage& page)
    {
        std::vector<BOOL> shown;
        for (int i = 0; i < page.GetButtonCount(); ++i)
            shown.push_back(page.GetButton(i)->m_bShown);
        return shown;
    }

    framestest::CFramesTestFrame m_frame;
    CZUVIToolBoxEx m_toolbox;
    // These point to pages the toolbox made; the fixture never deletes them.
    CZUVIToolBoxPage* m_pButtons = nullptr;
    CZUVIToolBoxPage* m_pInputs = nullptr;
    CZUVIToolBoxPage* m_pShapes = nullptr;
};

TEST_F(ToolBoxEx, SearchShowsMatchesInAnyCaseExpandsTheirGroupsAndSelectsTheFirst)
{
    ASSERT_EQ(m_toolbox.GetPageCount(), 3);
    EXPECT_EQ(m_toolbox.GetPage(1), m_pInputs);
    // Inputs starts collapsed, so finding it expanded later proves that the search did it.
    m_toolbox.SetGroupCollapsed(m_toolbox.GetGroup(1), TRUE);

    m_toolbox.SetSearchText(L"  Btn ");
    // The search text is kept trimmed and in lower case, so "  Btn " reads back as "btn".
    EXPECT_EQ(m_toolbox.GetSearchText(), L"btn");
    EXPECT_EQ(ShownTools(*m_pButtons), (std::vector<BOOL>{TRUE, TRUE, FALSE}));
    EXPECT_EQ(ShownTools(*m_pInputs), (std::vector<BOOL>{FALSE, TRUE}));
    EXPECT_EQ(ShownGroups(), (std::vector<BOOL>{TRUE, TRUE, FALSE}));
    EXPECT_FALSE(m_toolbox.IsGroupCollapsed(1));
    // With TRUE the count covers just the pages the filter left showing: Buttons and Inputs, but
    // not Shapes.
    EXPECT_EQ(m_toolbox.GetPageCount(TRUE), 2);
    // Starting from -1 shows that the call really wrote the page index.
    int nPage = -1;
    EXPECT_EQ(m_toolbox.GetSelectedTool(nPage), 0);
    EXPECT_EQ(nPage, 0);
    EXPECT_EQ(m_pInputs->GetSelected(), -1) << "only the first page with a match selects";

    m_toolbox.SetSearchText(L"nothing like it");
    EXPECT_EQ(ShownGroups(), (std::vector<BOOL>{FALSE, FALSE, FALSE}));
    EXPECT_EQ(m_toolbox.GetPageCount(TRUE), 0);

    // An empty search removes the filter, which brings back both the groups and the single tools
    // hidden before.
    m_toolbox.SetSearchText(L"");
    EXPECT_EQ(ShownGroups(), (std::vector<BOOL>{TRUE, TRUE, TRUE}));
    EXPECT_EQ(ShownTools(*m_pButtons), (std::vector<BOOL>{TRUE, TRUE, TRUE}));
}

TEST_F(ToolBoxEx, ClicksTellTheOwnerAndClearTheOtherPagesSelections)
{
    ClickTool(*m_pButtons, 1);
    EXPECT_EQ(m_pButtons->GetSelected(), 1);
    ClickTool(*m_pShapes, 0);
    EXPECT_EQ(m_pShapes->GetSelected(), 0);
    EXPECT_EQ(m_pButtons->GetSelected(), -1);
    // The owner receives the toolbox's own ID for each click, not an ID of the tool, so two clicks
    // on different pages give the same value twice.
    EXPECT_EQ(m_frame.commands, (std::vector<UINT>{kToolBoxId, kToolBoxId}));

    // A visible disabled tool selects but tells nobody.
    m_pInputs->SetShowDisabled(TRUE);
    m_pInputs->GetButton(0)->m_bEnabled = FALSE;
    // The flags were changed directly on the page and the button, so the layout is redone before
    // ClickTool reads the tool's rectangle, which must not be empty.
    m_toolbox.AdjustLayout();
    ClickTool(*m_pInputs, 0);
    EXPECT_EQ(m_pInputs->GetSelected(), 0);
    EXPECT_EQ(m_pShapes->GetSelected(), -1);
    // Still the two notifications from the earlier clicks.
    EXPECT_EQ(m_frame.commands.size(), 2u);
}

TEST_F(ToolBoxEx, TypingInTheSearchBoxFiltersThePages)
{
    m_toolbox.EnableSearchBox(TRUE, L"Search tools");
    ASSERT_TRUE(m_toolbox.GetSearchEdit().IsWindowVisible());
    // Enabling the search box changes the layout, so it settles before the edit's window is
    // clicked.
    framestest::Settle(m_frame);
    ClickWindow(m_toolbox.GetSearchEdit().GetSafeHwnd());
    editstest::Type(L"CIRC");
    // The letters arrive as separate keystrokes, so the test waits for the whole word before it
    // looks at the groups.
    ASSERT_TRUE(PumpUntil([&] { return m_toolbox.GetSearchText() == L"circ"; }));
    EXPECT_EQ(ShownGroups(), (std::vector<BOOL>{FALSE, FALSE, TRUE}));
    EXPECT_EQ(m_pShapes->GetSelected(), 0);
}
}  // namespace toolbox_ex_test
