// The bar inside popup menus: items loaded from a real menu resource, keyboard walking, choosing by
// Enter, mnemonic and click, and the sub-menu show delay.
#include "tests/uilib/bars/BarsTestSupport.h"
#include "tests/uilib/bars/MenuTestResources.h"

#include "uilib/bars/menus/ZUVIPopupMenuBar.h"
#include "uilib/bars/menubuttons/ZUVIToolbarMenuButton.h"
#include "tests/support/FocusEvents.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"

namespace popup_menu_bar_test
{
using barstest::CBarsTestFrame;

enum SubMenu
{
    FileMenu = 0,
    EditMenu = 1,
    ViewMenu = 2
};

class PopupMenuBarTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Away from the bar: a menu that opens under the resting pointer ignores the first button-up.
        ::SetCursorPos(2, 2);
        m_pFrame = new CBarsTestFrame;
        ASSERT_TRUE(m_pFrame->CreateFrame(CRect(60, 60, 560, 460)));
        m_hMenu = ::LoadMenu(::GetModuleHandle(nullptr), MAKEINTRESOURCE(IDR_MENU_TEST_MAIN));
        ASSERT_NE(m_hMenu, nullptr);
        for (UINT nID = ID_MENU_TEST_NEW; nID <= ID_MENU_TEST_HELP; nID++)
            m_pFrame->states[nID] = {};
        // The frame brings the menu up to date before it shows: these answers win over the resource.
        m_pFrame->states[ID_MENU_TEST_COPY] = {FALSE, 0};
        m_pFrame->states[ID_MENU_TEST_STATUS] = {TRUE, 1};
        m_pFrame->states[ID_MENU_TEST_CUT] = {TRUE, 0};
    }

    void TearDown() override
    {
        if (m_pFrame->GetSafeHwnd() != nullptr)
            m_pFrame->DestroyWindow();
        ::DestroyMenu(m_hMenu);
    }

    // The sub-menu's items on a bar sized to its content at the top left of the frame.
    void ShowItems(int nSubMenu, BOOL bListMode = FALSE)
    {
        m_bar.SetListMode(bListMode);
        ASSERT_TRUE(m_bar.Create(m_pFrame, WS_CHILD | WS_VISIBLE));
        ASSERT_TRUE(m_bar.LoadItemsFromMenu(::GetSubMenu(m_hMenu, nSubMenu)));
        const CSize size = m_bar.CalcContentSize();
        m_bar.SetWindowPos(nullptr, 0, 0, size.cx, size.cy, SWP_NOZORDER | SWP_NOACTIVATE);
        m_bar.RepositionButtons();
        m_bar.UpdateWindow();
    }

    std::vector<UINT> ItemIds() const
    {
        std::vector<UINT> ids;
        for (int i = 0; i < m_bar.GetButtonCount(); i++)
            ids.push_back(m_bar.GetButton(i)->m_nID);
        return ids;
    }

    int IndexOf(UINT nID) const
    {
        for (int i = 0; i < m_bar.GetButtonCount(); i++)
            if (m_bar.GetButton(i)->m_nID == nID)
                return i;
        return -1;
    }

    CPoint ItemCentreOnScreen(int nIndex) const
    {
        CPoint point = m_bar.GetButton(nIndex)->Rect().CenterPoint();
        m_bar.ClientToScreen(&point);
        return point;
    }

    CBarsTestFrame* m_pFrame = nullptr;
    CZUVIPopupMenuBar m_bar;
    HMENU m_hMenu = nullptr;
};

TEST_F(PopupMenuBarTest, LoadsItemsWithoutStraySeparatorsAndKeepsTheirStates)
{
    ShowItems(EditMenu);
    // A separator between items stays; a sub-menu item answers to -1.
    EXPECT_EQ(ItemIds(), (std::vector<UINT>{ID_MENU_TEST_UNDO, 0, ID_MENU_TEST_CUT, ID_MENU_TEST_COPY, UINT(-1)}));
    EXPECT_TRUE(m_bar.GetButton(1)->IsSeparator());
    EXPECT_NE(m_bar.GetButton(IndexOf(ID_MENU_TEST_COPY))->m_nStyle & CZUVIToolbarButton::StateDisabled, 0u);
    EXPECT_EQ(m_bar.GetButton(IndexOf(ID_MENU_TEST_CUT))->m_nStyle & CZUVIToolbarButton::StateDisabled, 0u);
    EXPECT_EQ(m_bar.GetButton(4)->m_strText, CString(L"&Insert"));
    EXPECT_TRUE(m_bar.GetButton(4)->IsKindOf(RUNTIME_CLASS(CZUVIToolbarMenuButton)));
    m_bar.DestroyWindow();

    // Leading, doubled and trailing separators are left out.
    ShowItems(FileMenu);
    EXPECT_EQ(ItemIds(), (std::vector<UINT>{ID_MENU_TEST_NEW, ID_MENU_TEST_OPEN, 0, ID_MENU_TEST_EXIT}));
}

TEST_F(PopupMenuBarTest, CheckedAndNewColumnItemsLayOutInTwoColumns)
{
    ShowItems(ViewMenu);
    const CZUVIToolbarButton* pStatus = m_bar.GetButton(IndexOf(ID_MENU_TEST_STATUS));
    const CZUVIToolbarButton* pLarge = m_bar.GetButton(IndexOf(ID_MENU_TEST_LARGE));
    const CZUVIToolbarButton* pSmall = m_bar.GetButton(IndexOf(ID_MENU_TEST_SMALL));
    EXPECT_NE(pStatus->m_nStyle & CZUVIToolbarButton::StateChecked, 0u);
    EXPECT_NE(pLarge->m_nStyle & CZUVIToolbarButton::StyleMenuBreak, 0u);
    ASSERT_EQ(m_bar.GetColumnEdges().size(), 2u);
    // The second column starts to the right of the first, back at the top row.
    EXPECT_GT(pLarge->Rect().left, pStatus->Rect().right);
    EXPECT_EQ(pLarge->Rect().top, pStatus->Rect().top);
    EXPECT_EQ(pSmall->Rect().left, pLarge->Rect().left);
    EXPECT_EQ(pSmall->Rect().top, pLarge->Rect().bottom);
}

TEST_F(PopupMenuBarTest, RebuiltMenuHasTheSameItems)
{
    ShowItems(EditMenu);
    HMENU hBuilt = m_bar.BuildMenuFromItems();
    ASSERT_NE(hBuilt, nullptr);
    ASSERT_EQ(::GetMenuItemCount(hBuilt), 5);
    EXPECT_EQ(::GetMenuItemID(hBuilt, 0), UINT(ID_MENU_TEST_UNDO));
    EXPECT_EQ(::GetMenuItemID(hBuilt, 1), 0u);
    HMENU hInsert = ::GetSubMenu(hBuilt, 4);
    ASSERT_NE(hInsert, nullptr);
    EXPECT_EQ(::GetMenuItemID(hInsert, 1), UINT(ID_MENU_TEST_COLUMN));
    ::DestroyMenu(hBuilt);
}

TEST_F(PopupMenuBarTest, HandleThatIsNoMenuGivesAnEmptyMenuOfTheMinimumSize)
{
    ShowItems(EditMenu);
    EXPECT_FALSE(m_bar.LoadItemsFromMenu(reinterpret_cast<HMENU>(UINT_PTR(0x1234))));
    EXPECT_EQ(m_bar.GetButtonCount(), 0);
    EXPECT_EQ(m_bar.CalcContentSize(), ZUVIGlobalUtils.ScaleForDpi(CSize(50, 20)));
}

TEST_F(PopupMenuBarTest, ArrowKeysSkipSeparatorsWrapInMenusAndStopInLists)
{
    struct Case
    {
        BOOL bListMode;
        UINT nStartId;
        UINT nKey;
        UINT nExpectedId;
    };
    const Case cases[] = {
        {FALSE, ID_MENU_TEST_UNDO, VK_DOWN, ID_MENU_TEST_CUT},  // over the separator
        {FALSE, ID_MENU_TEST_CUT, VK_DOWN, ID_MENU_TEST_COPY},  // a disabled item can be hot
        {FALSE, UINT(-1), VK_DOWN, ID_MENU_TEST_UNDO},          // the last wraps to the first
        {FALSE, ID_MENU_TEST_UNDO, VK_UP, UINT(-1)},            // and the first to the last
        {FALSE, ID_MENU_TEST_CUT, VK_TAB, ID_MENU_TEST_COPY},   // Tab acts as Down
        {FALSE, ID_MENU_TEST_COPY, VK_HOME, ID_MENU_TEST_UNDO},
        {FALSE, ID_MENU_TEST_UNDO, VK_END, UINT(-1)},
        {TRUE, UINT(-1), VK_DOWN, UINT(-1)},  // a list stays on its last item
        {TRUE, ID_MENU_TEST_UNDO, VK_UP, ID_MENU_TEST_UNDO},
    };
    for (const Case& test : cases)
    {
        ShowItems(EditMenu, test.bListMode);
        m_bar.SetHotButton(IndexOf(test.nStartId));
        EXPECT_TRUE(m_bar.OnMenuChar(test.nKey));
        EXPECT_EQ(m_bar.GetHotIndex(), IndexOf(test.nExpectedId))
            << "from " << test.nStartId << " key " << test.nKey << " list " << test.bListMode;
        m_bar.DestroyWindow();
    }
}

TEST_F(PopupMenuBarTest, EnterAndMnemonicsChooseCommandsButNotDisabledOnes)
{
    ShowItems(EditMenu);
    m_bar.SetHotButton(IndexOf(ID_MENU_TEST_CUT));
    EXPECT_TRUE(m_bar.OnMenuChar(VK_RETURN));
    EXPECT_TRUE(PumpUntil([&] { return !m_pFrame->commands.empty(); }));
    EXPECT_EQ(m_pFrame->commands, std::vector<UINT>{ID_MENU_TEST_CUT});
    EXPECT_EQ(CZUVIPopupMenuBar::GetLastCommandIndex(), IndexOf(ID_MENU_TEST_CUT));

    EXPECT_TRUE(m_bar.OnMenuChar('U'));
    EXPECT_TRUE(m_bar.OnMenuChar('C'));   // "&Copy" is disabled: nothing runs
    EXPECT_FALSE(m_bar.OnMenuChar('Q'));  // no item has it
    PumpFor(100);
    EXPECT_EQ(m_pFrame->commands, (std::vector<UINT>{ID_MENU_TEST_CUT, ID_MENU_TEST_UNDO}));
}

TEST_F(PopupMenuBarTest, ClickOnAnItemSendsItsCommandToTheFrame)
{
    ShowItems(FileMenu);
    BringToFront(m_pFrame->GetSafeHwnd());
    const CPoint ptOpen = ItemCentreOnScreen(IndexOf(ID_MENU_TEST_OPEN));
    ::SetCursorPos(ptOpen.x, ptOpen.y + 1);
    PumpFor(50);
    ClickAt(ptOpen);
    EXPECT_TRUE(PumpUntil([&] { return !m_pFrame->commands.empty(); }));
    EXPECT_EQ(m_pFrame->commands, std::vector<UINT>{ID_MENU_TEST_OPEN});
}

// With accessibility on, the item the pointer rests on, hot or disabled, is announced as focused
// once the pointer has stayed; the announcement names it by its place among the shown items.
TEST_F(PopupMenuBarTest, ItemThePointerRestsOnIsAnnouncedToAccessibilityClients)
{
    const int nWasEnabled = ZUVIGlobalData.accessibilityEnabled;
    ZUVIGlobalData.accessibilityEnabled = 1;
    acctest::FocusEvents focus;
    ASSERT_TRUE(focus.IsHooked());
    ShowItems(EditMenu);
    BringToFront(m_pFrame->GetSafeHwnd());
    const auto announced = [&](int nIndex)
    {
        return std::any_of(focus.events.begin(), focus.events.end(),
                           [&](const acctest::FocusEvents::Event& event)
                           {
                               return event.hWnd == m_bar.GetSafeHwnd() && event.idObject == OBJID_CLIENT &&
                                      event.idChild == m_bar.GetVisibleOrdinal(nIndex);
                           });
    };
    for (const UINT nID : {UINT(ID_MENU_TEST_CUT), UINT(ID_MENU_TEST_COPY)})
    {
        SCOPED_TRACE(nID);
        barstest::MoveOntoNewMenu(ItemCentreOnScreen(IndexOf(nID)));
        EXPECT_TRUE(PumpUntil([&] { return announced(IndexOf(nID)); }, 3000));
    }
    ZUVIGlobalData.accessibilityEnabled = nWasEnabled;
}

// A list pages with Page Down: the rows it passes are not announced, the one it ends on is, once, and
// the status line stays idle.
TEST_F(PopupMenuBarTest, APageStepInAListIsAnnouncedOnceWhereItEnds)
{
    const int nWasEnabled = ZUVIGlobalData.accessibilityEnabled;
    ZUVIGlobalData.accessibilityEnabled = 1;
    acctest::FocusEvents focus;
    ASSERT_TRUE(focus.IsHooked());
    ShowItems(EditMenu, TRUE);
    m_bar.SetPageSize(2);
    BringToFront(m_pFrame->GetSafeHwnd());
    m_bar.SetFocus();
    m_bar.SetHotButton(IndexOf(ID_MENU_TEST_UNDO));
    m_pFrame->prompts.clear();
    const int nCopy = IndexOf(ID_MENU_TEST_COPY);  // two rows on, past "Cu&t"
    const auto itemOrdinals = [&]
    {
        std::vector<LONG> ordinals;
        for (const acctest::FocusEvents::Event& event : focus.events)
            if (event.hWnd == m_bar.GetSafeHwnd() && event.idObject == OBJID_CLIENT && event.idChild != CHILDID_SELF)
                ordinals.push_back(event.idChild);  // the bar's own focus is the window's, not an item's
        return ordinals;
    };
    editstest::Key(VK_NEXT);
    ASSERT_TRUE(PumpUntil([&] { return m_bar.GetHotIndex() == nCopy && !itemOrdinals().empty(); }, 1500));
    PumpFor(50);
    EXPECT_EQ(itemOrdinals(), std::vector<LONG>{m_bar.GetVisibleOrdinal(nCopy)});
    ASSERT_FALSE(m_pFrame->prompts.empty());
    EXPECT_EQ(m_pFrame->prompts.back(), UINT(AFX_IDS_IDLEMESSAGE));
    ZUVIGlobalData.accessibilityEnabled = nWasEnabled;
}

TEST_F(PopupMenuBarTest, ThePointerMakesADisabledItemHotButNeverASeparator)
{
    ShowItems(EditMenu);
    BringToFront(m_pFrame->GetSafeHwnd());
    const int nCopy = IndexOf(ID_MENU_TEST_COPY);
    const int nSeparator = IndexOf(ID_MENU_TEST_UNDO) + 1;
    ASSERT_NE(m_bar.GetButton(nCopy)->m_nStyle & CZUVIToolbarButton::StateDisabled, 0u);
    ASSERT_TRUE(m_bar.GetButton(nSeparator)->IsSeparator());
    barstest::MoveOntoNewMenu(ItemCentreOnScreen(nCopy));
    EXPECT_TRUE(PumpUntil([&] { return m_bar.GetHotIndex() == nCopy; }));
    editstest::MoveMouse(ItemCentreOnScreen(nSeparator));
    EXPECT_TRUE(PumpUntil([&] { return m_bar.GetHotIndex() == -1; }));
}

TEST(PopupMenuBarShowDelay, SettingIsReadAsTheSystemReadsIt)
{
    const CString values[] = {L"400", L"9000", L"-1", L"menu", L"0"};
    const int expected[] = {400, 5000, 5000, 0, 0};
    for (size_t i = 0; i < std::size(values); i++)
        EXPECT_EQ(CZUVIPopupMenuBar::ShowDelayFromText(&values[i]), expected[i]) << values[i].GetString();
    EXPECT_EQ(CZUVIPopupMenuBar::ShowDelayFromText(nullptr), 500);
}
}  // namespace popup_menu_bar_test
