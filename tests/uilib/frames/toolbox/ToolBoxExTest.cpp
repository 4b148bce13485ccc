// The tasks-pane toolbox as real windows: pages stacked under group captions, the search that
// filters every page (in any case, expanding and selecting what it finds), clicks that tell the
// owner and clear the other pages' selections, and typing into the search box.

#include "tests/uilib/frames/FramesTestSupport.h"
#include "tests/support/AccessibleArguments.h"
#include "tests/uilib/frames/ToolBoxTestSupport.h"
#include "uilib/frames/toolbox/ZUVIToolBoxEx.h"
#include "uilib/frames/toolbox/ZUVIToolBoxPage.h"

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace toolbox_ex_test
{
using toolboxtest::ClickTool;
// Drives a toolbox pane inside a live frame window and compares what its pages, its groups and the
// frame report afterwards. The fixture builds the same three pages for each test, so indexes 0, 1
// and 2 stand for Buttons, Inputs and Shapes, and a page shares its index with its group. Tests
// act through direct calls, accessibility methods, or simulated clicks and keys; simulated input
// needs the frame in front and its messages pumped before a result is read. The ids collected in
// the frame's command list show whether the owner was told.
constexpr UINT kToolBoxId = 421;

class ToolBoxEx : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_frame.CreateFrame(CRect(40, 40, 540, 600)));
        m_frame.View().ShowWindow(SW_HIDE);
        m_frame.handled = {kToolBoxId};
        ASSERT_TRUE(m_toolbox.CreateWithRect(L"Toolbox", &m_frame, CRect(10, 10, 250, 500), FALSE, kToolBoxId,
                                             WS_CHILD | WS_VISIBLE, 0x20, 0));
        m_pButtons = m_toolbox.AddToolsPage(L"Buttons", 0, CSize(16, 16), {L"OK Btn", L"Cancel btn", L"Label"});
        m_pInputs = m_toolbox.AddToolsPage(L"Inputs", 0, CSize(16, 16), {L"Edit", L"Spin BTN"});
        m_pShapes = m_toolbox.AddToolsPage(L"Shapes", 0, CSize(16, 16), {L"Circle"});
        // A fatal failure in SetUp makes gtest skip the test body, so the tests can use the three
        // pointers without checking them again.
        ASSERT_TRUE(m_pButtons != nullptr && m_pInputs != nullptr && m_pShapes != nullptr);
        m_toolbox.SetNotFoundText(L"No tools match");
        // Simulated input goes to whichever window is in front, so the frame has to be there
        // before a test clicks or types.
        BringToFront(m_frame.GetSafeHwnd());
        framestest::Settle(m_frame);
    }

    // Runs even when SetUp stopped half-way. The toolbox goes first, while the frame that is its
    // parent still exists.
    void TearDown() override
    {
        m_toolbox.DestroyWindow();
        m_frame.DestroyWindow();
    }

    // One flag per group in group order. The flags are compared as integers, so a shown group must
    // hold exactly TRUE, not just any nonzero value.
    std::vector<BOOL> ShownGroups() const
    {
        std::vector<BOOL> shown;
        for (int i = 0; i < m_toolbox.GetGroupCount(); ++i)
            shown.push_back(m_toolbox.GetGroup(i)->m_bIsShown);
        return shown;
    }

    // Takes the pair KeyboardItem returns: {1, -1} gives the caption of group 1, {1, 0} the first
    // tool of page 1. A caption's rectangle is relative to the toolbox and a tool's to its own
    // page, so each is converted by the window it belongs to. The first index must name an
    // existing group or page, because the result is dereferenced at once.
    CRect ItemScreenRect(std::pair<int, int> item) const
    {
        CRect rect;
        if (item.second < 0)
        {
            rect = m_toolbox.GetGroup(item.first)->m_rect;
            m_toolbox.ClientToScreen(rect);
            return rect;
        }
        CZUVIToolBoxPage* pPage = m_toolbox.GetPage(item.first);
        rect = pPage->GetButton(item.second)->m_rect;
        pPage->ClientToScreen(rect);
        return rect;
    }

    // Hidden tools keep their entry, so position i is tool i whatever the search has filtered out.
    static std::vector<BOOL> ShownTools(const CZUVIToolBoxPage& page)
    {
        std::vector<BOOL> shown;
        for (int i = 0; i < page.GetButtonCount(); ++i)
            shown.push_back(page.GetButton(i)->m_bShown);
        return shown;
    }

    framestest::CFramesTestFrame m_frame;
    CZUVIToolBoxEx m_toolbox;
    // These point to pages that AddToolsPage created inside m_toolbox; the fixture never deletes
    // them.
    CZUVIToolBoxPage* m_pButtons = nullptr;
    CZUVIToolBoxPage* m_pInputs = nullptr;
    CZUVIToolBoxPage* m_pShapes = nullptr;
};

TEST_F(ToolBoxEx, SearchShowsMatchesInAnyCaseExpandsTheirGroupsAndSelectsTheFirst)
{
    ASSERT_EQ(m_toolbox.GetPageCount(), 3);
    EXPECT_EQ(m_toolbox.GetPage(1), m_pInputs);
    // Collapsed beforehand so that finding it open after the search proves the search expanded it.
    m_toolbox.SetGroupCollapsed(m_toolbox.GetGroup(1), TRUE);

    // The text is trimmed and lowercased to "btn", which then matches "OK Btn", "Cancel btn" and
    // "Spin BTN" but not "Label", "Edit" or "Circle".
    m_toolbox.SetSearchText(L"  Btn ");
    EXPECT_EQ(m_toolbox.GetSearchText(), L"btn");
    EXPECT_EQ(ShownTools(*m_pButtons), (std::vector<BOOL>{TRUE, TRUE, FALSE}));
    EXPECT_EQ(ShownTools(*m_pInputs), (std::vector<BOOL>{FALSE, TRUE}));
    EXPECT_EQ(ShownGroups(), (std::vector<BOOL>{TRUE, TRUE, FALSE}));
    EXPECT_FALSE(m_toolbox.IsGroupCollapsed(1));
    // With TRUE only the shown pages count: Shapes has no match, so two of three remain.
    EXPECT_EQ(m_toolbox.GetPageCount(TRUE), 2);
    int nPage = -1;
    // The return value is the tool's index within its page, and the page's index comes back
    // through nPage.
    EXPECT_EQ(m_toolbox.GetSelectedTool(nPage), 0);
    EXPECT_EQ(nPage, 0);
    EXPECT_EQ(m_pInputs->GetSelected(), -1) << "only the first page with a match selects";

    m_toolbox.SetSearchText(L"nothing like it");
    EXPECT_EQ(ShownGroups(), (std::vector<BOOL>{FALSE, FALSE, FALSE}));
    EXPECT_EQ(m_toolbox.GetPageCount(TRUE), 0);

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
    // Both entries are the toolbox's own id: the command says that a tool was clicked, not which
    // one.
    EXPECT_EQ(m_frame.commands, (std::vector<UINT>{kToolBoxId, kToolBoxId}));

    // A visible disabled tool selects but tells nobody.
    m_pInputs->SetShowDisabled(TRUE);
    m_pInputs->GetButton(0)->m_bEnabled = FALSE;
    // The flag was set directly on the button, so the layout is redone before the click needs the
    // tool's position.
    m_toolbox.AdjustLayout();
    ClickTool(*m_pInputs, 0);
    EXPECT_EQ(m_pInputs->GetSelected(), 0);
    EXPECT_EQ(m_pShapes->GetSelected(), -1);
    EXPECT_EQ(m_frame.commands.size(), 2u);
}

TEST_F(ToolBoxEx, TypingInTheSearchBoxFiltersThePages)
{
    m_toolbox.EnableSearchBox(TRUE, L"Search tools");
    ASSERT_TRUE(m_toolbox.GetSearchEdit().IsWindowVisible());
    framestest::Settle(m_frame);
    ClickWindow(m_toolbox.GetSearchEdit().GetSafeHwnd());
    editstest::Type(L"CIRC");
    // The keystrokes arrive as window messages, so the filter is only up to date once they have
    // been pumped.
    ASSERT_TRUE(PumpUntil([&] { return m_toolbox.GetSearchText() == L"circ"; }));
    EXPECT_EQ(ShownGroups(), (std::vector<BOOL>{FALSE, FALSE, TRUE}));
    EXPECT_EQ(m_pShapes->GetSelected(), 0);
}

// Where the keyboard stands: the focused caption's group and tool -1, or the selected tool's page and tool.
std::pair<int, int> KeyboardItem(const CZUVIToolBoxEx& toolbox)
{
    // Captions are looked at first, so a focused caption wins over any tool selection.
    for (int i = 0; i < toolbox.GetGroupCount(); ++i)
        if (toolbox.GetFocusedCaption() == toolbox.GetGroup(i))
            return {i, -1};
    // Starts at -1 so that no selection can be told from page 0.
    int nPage = -1;
    const int nTool = toolbox.GetSelectedTool(nPage);
    return {nPage, nTool};
}

// Ctrl is pressed and released around the key, so it is held while the key goes down and does not
// leak into the next call. The pump at the end lets the toolbox handle the key before the caller
// reads its state.
void PressKey(WORD wVk, BOOL bCtrl)
{
    if (bCtrl)
        editstest::SendKey(VK_CONTROL);
    editstest::Key(wVk);
    if (bCtrl)
        editstest::SendKey(VK_CONTROL, KEYEVENTF_KEYUP);
    PumpFor(60);
}

TEST_F(ToolBoxEx, KeysWalkCaptionsAndToolsAndEnterRunsTheTool)
{
    m_toolbox.SetGroupCollapsed(m_toolbox.GetGroup(2), TRUE);
    ClickTool(*m_pButtons, 0);
    ASSERT_EQ(KeyboardItem(m_toolbox), std::make_pair(0, 0));
    // Drops the command sent by the click above, so that the list stays empty unless a key press
    // adds to it.
    m_frame.commands.clear();
    struct Step
    {
        WORD wVk;
        BOOL bCtrl;
        std::pair<int, int> expected;
    };
    // Each step starts where the previous one ended, so their order matters. Plain arrows visit
    // captions: from {0, 2}, the last of three tools, Down gives {1, -1} and then {1, 0}. Ctrl
    // with an arrow skips the caption between pages, as from {0, 2} straight to {1, 0}. Home and
    // End stay within the page, while with Ctrl they go to the first and last item of the whole
    // pane, here a caption because group 2 is collapsed.
    const Step steps[] = {
        {VK_DOWN, FALSE, {0, 1}},  {VK_RIGHT, FALSE, {0, 2}},
        {VK_DOWN, FALSE, {1, -1}}, {VK_DOWN, FALSE, {1, 0}},
        {VK_UP, FALSE, {1, -1}},   {VK_LEFT, FALSE, {0, 2}},
        {VK_DOWN, TRUE, {1, 0}},   {VK_END, FALSE, {1, 1}},
        {VK_HOME, FALSE, {1, 0}},  {VK_END, FALSE, {1, 1}},
        {VK_DOWN, FALSE, {2, -1}}, {VK_DOWN, FALSE, {2, -1}},  // the collapsed last group keeps its caption
        {VK_UP, TRUE, {1, 1}},     {VK_HOME, TRUE, {0, -1}},
        {VK_END, TRUE, {2, -1}},   {VK_UP, FALSE, {1, 1}},
    };
    for (const Step& step : steps)
    {
        PressKey(step.wVk, step.bCtrl);
        EXPECT_EQ(KeyboardItem(m_toolbox), step.expected) << "key " << step.wVk << (step.bCtrl ? " with Ctrl" : "");
    }
    EXPECT_TRUE(m_frame.commands.empty()) << "moving runs nothing";
    PressKey(VK_RETURN, FALSE);
    ASSERT_TRUE(PumpUntil([&] { return !m_frame.commands.empty(); }));
    EXPECT_EQ(m_frame.commands, std::vector<UINT>{kToolBoxId});

    // Toggling a group focuses its caption and drops the tool selection.
    m_toolbox.ToggleGroup(m_toolbox.GetGroup(2), TRUE);
    EXPECT_EQ(KeyboardItem(m_toolbox), std::make_pair(2, -1));
    EXPECT_EQ(m_pInputs->GetSelected(), -1);
}

TEST_F(ToolBoxEx, PageKeysScrollThePaneAndEndScrollsTheLastToolIntoView)
{
    // Forty more tools make the content taller than the pane, without which nothing below could
    // scroll.
    std::vector<CString> many;
    for (int i = 0; i < 40; ++i)
        many.push_back(CString(L"Tool ") + CString(std::to_wstring(i).c_str()));
    CZUVIToolBoxPage* pMany = m_toolbox.AddToolsPage(L"Many", 0, CSize(16, 16), many);
    ASSERT_NE(pMany, nullptr);
    framestest::Settle(m_frame);
    ClickTool(*m_pButtons, 0);
    ASSERT_EQ(m_toolbox.GetScrollPos(), 0);
    // Taken in screen coordinates, which stay put while the pages move, so the same point can be
    // tested after Page Down.
    const CPoint ptCentre = ItemScreenRect(KeyboardItem(m_toolbox)).CenterPoint();

    PressKey(VK_NEXT, FALSE);
    EXPECT_GT(m_toolbox.GetScrollPos(), 0);
    const std::pair<int, int> afterPageDown = KeyboardItem(m_toolbox);
    EXPECT_NE(afterPageDown, std::make_pair(0, 0));
    EXPECT_TRUE(ItemScreenRect(afterPageDown).PtInRect(ptCentre)) << "what now lies under the old selection";
    PressKey(VK_PRIOR, FALSE);
    EXPECT_EQ(m_toolbox.GetScrollPos(), 0);
    // Only the page is compared, so the selection need not return to the very tool it left.
    EXPECT_EQ(KeyboardItem(m_toolbox).first, 0) << "back on the first page";

    // Three jumps lead from page 0 over pages 1 and 2 to the first tool of the new page 3.
    PressKey(VK_DOWN, TRUE);
    PressKey(VK_DOWN, TRUE);
    PressKey(VK_DOWN, TRUE);
    ASSERT_EQ(KeyboardItem(m_toolbox), std::make_pair(3, 0));
    PressKey(VK_END, FALSE);
    ASSERT_EQ(KeyboardItem(m_toolbox), std::make_pair(3, 39));
    CRect rectClient;
    pMany->GetClientRect(rectClient);
    const CRect rectTool = pMany->GetButton(39)->m_rect;
    EXPECT_FALSE(rectTool.IsRectEmpty());
    // Both rectangles are in the page's client coordinates. The bottom edge is compared with <=
    // because a rectangle's bottom lies just outside it, and PtInRect would reject a tool that
    // ends exactly at the page's edge.
    EXPECT_TRUE(rectClient.PtInRect(rectTool.TopLeft()) && rectTool.bottom <= rectClient.bottom)
        << "the last tool stands wholly in its page";
}

using acctest::Child;

// Calls the given getter for one child and copies the text. The caller owns a returned BSTR, so it
// is freed here; SysFreeString accepts null. The result code is not looked at, so a getter that
// yields no string shows up as empty text in the comparison.
CString AccText(HRESULT (CZUVIToolBoxPage::*get)(VARIANT, BSTR*), CZUVIToolBoxPage& page, long nId)
{
    BSTR bstr = nullptr;
    (page.*get)(Child(nId), &bstr);
    CString strText(bstr != nullptr ? bstr : L"");
    ::SysFreeString(bstr);
    return strText;
}

// A failed call is reported but does not stop the test. Reading lVal assumes that the getter
// stores a long, as roles and states do.
LONG AccNumber(HRESULT (CZUVIToolBoxPage::*get)(VARIANT, VARIANT*), CZUVIToolBoxPage& page, long nId)
{
    VARIANT var{};
    EXPECT_EQ((page.*get)(Child(nId), &var), S_OK);
    return var.lVal;
}

TEST_F(ToolBoxEx, APageIsAListOfToolsForAccessibilityClients)
{
    long nCount = 0;
    ASSERT_EQ(m_pButtons->get_accChildCount(&nCount), S_OK);
    EXPECT_EQ(nCount, 3);
    EXPECT_EQ(AccText(&CZUVIToolBoxPage::get_accName, *m_pButtons, CHILDID_SELF), L"Buttons");
    EXPECT_EQ(AccText(&CZUVIToolBoxPage::get_accDescription, *m_pButtons, CHILDID_SELF), L"Toolbox Page");
    EXPECT_EQ(AccNumber(&CZUVIToolBoxPage::get_accRole, *m_pButtons, CHILDID_SELF), ROLE_SYSTEM_LIST);
    // Child ids count from 1 because 0 is CHILDID_SELF, the page itself, so id 2 is the tool with
    // index 1.
    EXPECT_EQ(AccText(&CZUVIToolBoxPage::get_accName, *m_pButtons, 2), L"Cancel btn");
    EXPECT_EQ(AccText(&CZUVIToolBoxPage::get_accDescription, *m_pButtons, 2), L"Toolbox Item");
    EXPECT_EQ(AccText(&CZUVIToolBoxPage::get_accDefaultAction, *m_pButtons, 2), L"Double-click");
    EXPECT_EQ(AccNumber(&CZUVIToolBoxPage::get_accRole, *m_pButtons, 2), ROLE_SYSTEM_LISTITEM);
    EXPECT_EQ(AccNumber(&CZUVIToolBoxPage::get_accState, *m_pButtons, 2),
              STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_SELECTABLE);

    EXPECT_EQ(m_pButtons->accSelect(SELFLAG_TAKESELECTION, Child(2)), S_OK);
    EXPECT_EQ(m_pButtons->GetSelected(), 1);
    EXPECT_EQ(AccNumber(&CZUVIToolBoxPage::get_accState, *m_pButtons, 2),
              STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_SELECTABLE | STATE_SYSTEM_SELECTED | STATE_SYSTEM_FOCUSED);
    // The page has three tools, so id 9 names none and must be refused.
    EXPECT_EQ(m_pButtons->accSelect(SELFLAG_TAKESELECTION, Child(9)), E_INVALIDARG);

    // Location and hit test meet at the tool.
    long x = 0, y = 0, cx = 0, cy = 0;
    // Both calls use screen coordinates, so the centre of the returned rectangle can go straight
    // into the hit test.
    ASSERT_EQ(m_pButtons->accLocation(&x, &y, &cx, &cy, Child(3)), S_OK);
    EXPECT_GT(cy, 0);
    VARIANT hit{};
    ASSERT_EQ(m_pButtons->accHitTest(x + cx / 2, y + cy / 2, &hit), S_OK);
    EXPECT_EQ(hit.lVal, 3);

    EXPECT_EQ(m_pButtons->accDoDefaultAction(Child(3)), S_OK);
    ASSERT_TRUE(PumpUntil([&] { return !m_frame.commands.empty(); }));
    EXPECT_EQ(m_pButtons->GetSelected(), 2);
    EXPECT_EQ(m_frame.commands, std::vector<UINT>{kToolBoxId});

    m_toolbox.EnableSearchBox(TRUE);
    long nPaneChildren = 0;
    ASSERT_EQ(m_toolbox.get_accChildCount(&nPaneChildren), S_OK);
    EXPECT_EQ(nPaneChildren, 4) << "three groups and the search box";
    IDispatch* pSearch = nullptr;
    // The search box follows the groups, so the highest child id, 4, is the one that reaches it.
    EXPECT_EQ(m_toolbox.get_accChild(Child(nPaneChildren), &pSearch), S_OK);
    ASSERT_NE(pSearch, nullptr);
    // get_accChild hands out a counted reference, which the caller has to release.
    pSearch->Release();
}
}  // namespace toolbox_ex_test
