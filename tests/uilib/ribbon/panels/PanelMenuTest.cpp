// Ribbon popups: a drop-down shown as a panel menu of element copies, clicks and keys in it, the
// resting-cursor rule, and copies whose source element goes while the popup is open.

#include "tests/uilib/ribbon/RibbonElementHost.h"
#include "tests/uilib/controls/EditsTestSupport.h"
#include "uilib/ribbon/panels/ZUVIRibbonPanel.h"
#include "uilib/ribbon/panels/ZUVIRibbonPanelMenu.h"

namespace panel_menu_test
{
using namespace ribbonelementhost;

// Four of these ids go to Handle in SetUp; kCmdPasteLinkKeep exists to give Paste link a sub-menu,
// and no test clicks it.
constexpr UINT kCmdPasteSpecial = 0x8701;
constexpr UINT kCmdPasteText = 0x8702;
constexpr UINT kCmdPasteLink = 0x8703;
constexpr UINT kCmdMenu = 0x8700;
constexpr UINT kCmdPasteLinkKeep = 0x8704;

// The tests address the popup's items by index, which follows the order of AddSubItem in SetUp: 0
// is Paste special, 1 Paste text, 2 Paste link. Adding an item before these shifts what every test
// clicks.
class PanelMenu : public ElementHostTest
{
protected:
    void SetUp() override
    {
        ElementHostTest::SetUp();
        m_button.AddSubItem(new CZUVIRibbonButton(kCmdPasteSpecial, L"Paste special"));
        auto* pText = new CZUVIRibbonButton(kCmdPasteText, L"Paste text");
        // HoveredItemShowsItsSourceTip looks for this exact text on the popup's copy, though it is
        // set on the source element here.
        pText->SetToolTipText(L"Paste as plain text");
        m_button.AddSubItem(pText);
        auto* pLink = new CZUVIRibbonButton(kCmdPasteLink, L"Paste link");
        // This nested item is what gives Paste link a menu, which SubMenuOpensAfterTheShowDelay
        // relies on.
        pLink->AddSubItem(new CZUVIRibbonButton(kCmdPasteLinkKeep, L"Keep formatting"));
        m_button.AddSubItem(pLink);
        m_host.Place(m_button, CPoint(10, 10), Mode::Intermediate);
        Handle({kCmdMenu, kCmdPasteSpecial, kCmdPasteText, kCmdPasteLink});
    }
    void TearDown() override
    {
        // Some tests end with the popup still open, and a failed assertion can leave one too. It
        // goes here, while m_button, the source of its items, still exists.
        if (CZUVIPopupMenu* pMenu = CZUVIPopupMenu::GetCurrentMenu())
            pMenu->DestroyWindow();
        PumpFor(50);
        ElementHostTest::TearDown();
    }

    // Opens the button's sub-items as a popup below it, as a drop-down does.
    CZUVIRibbonPanelMenu* OpenMenu()
    {
        // The button keeps its sub-items: the popup gets their pointers and shows copies of them,
        // as the first test checks.
        std::vector<CZUVIBaseRibbonElement*> items(m_button.GetSubItems().begin(), m_button.GetSubItems().end());
        auto* pMenu = new CZUVIRibbonPanelMenu(&m_host, items);
        pMenu->GetRibbonMenuBar().SetMenuMode(TRUE);
        pMenu->SetParentRibbonElement(&m_button);
        CRect rect = m_button.GetRect();
        // GetRect is in the host's client coordinates, while Create takes a screen position. Left
        // and bottom put the popup's corner at the button's lower left corner.
        m_host.ClientToScreen(rect);
        if (!pMenu->Create(&m_frame, rect.left, rect.bottom, nullptr))
            return nullptr;
        // The handle is kept beside the pointer because the tests ask ::IsWindow about it after
        // the popup has closed, when pMenu may no longer point to an object.
        m_hMenu = pMenu->GetSafeHwnd();
        PumpFor(150);
        return pMenu;
    }

    // The rectangle must be in client coordinates of the window passed with it, because that
    // window does the conversion to the screen.
    static CPoint ScreenCentre(CWnd& wnd, const CRect& rect)
    {
        CPoint point = rect.CenterPoint();
        wnd.ClientToScreen(&point);
        return point;
    }

    CZUVIBaseRibbonElement* Item(CZUVIRibbonPanelMenu* pMenu, int nIndex)
    {
        return pMenu->GetRibbonMenuBar().GetPanel()->GetElement(nIndex);
    }

    CPoint ItemPoint(CZUVIRibbonPanelMenu* pMenu, int nIndex)
    {
        // Needs a living popup, so the tests take the point before the step that closes the menu.
        return ScreenCentre(pMenu->GetRibbonMenuBar(), Item(pMenu, nIndex)->GetRect());
    }

    // Counting the entries, not just looking for one, lets the tests notice a command that ran
    // twice.
    int Count(UINT nID) const { return int(std::count(m_frame.commands.begin(), m_frame.commands.end(), nID)); }

    CZUVIRibbonButton m_button{kCmdMenu, L"Paste options"};
    HWND m_hMenu = nullptr;
};

TEST_F(PanelMenu, ShowsCopiesOfTheItemsLinkedToTheirSources)
{
    CZUVIRibbonPanelMenu* pMenu = OpenMenu();
    ASSERT_NE(nullptr, pMenu);
    CZUVIRibbonPanel* pPanel = pMenu->GetRibbonMenuBar().GetPanel();
    ASSERT_EQ(3, pPanel->GetCount());
    for (int i = 0; i < 3; i++)
    {
        CZUVIBaseRibbonElement* pCopy = pPanel->GetElement(i);
        EXPECT_NE(m_button.GetSubItems()[i], pCopy);
        EXPECT_EQ(m_button.GetSubItems()[i], pCopy->GetOriginal());
        EXPECT_EQ(&pMenu->GetRibbonMenuBar(), pCopy->GetParentMenuBar());
        EXPECT_FALSE(pCopy->GetRect().IsRectEmpty());
    }
    EXPECT_TRUE(m_button.IsDroppedDown());
    // The lookup in the other direction: from a source element to its copy in this popup.
    EXPECT_EQ(pMenu->GetRibbonMenuBar().GetPanel()->GetElement(1),
              pMenu->GetRibbonMenuBar().FindByOriginal(m_button.GetSubItems()[1]));
}

TEST_F(PanelMenu, ItemClickPostsTheCommandToTheFrameAndClosesThePopup)
{
    CZUVIRibbonPanelMenu* pMenu = OpenMenu();
    ASSERT_NE(nullptr, pMenu);
    const CPoint point = ItemPoint(pMenu, 1);
    // The cursor enters the item one pixel below its centre and stays there for a while before the
    // click.
    editstest::MoveMouse(point + CPoint(0, 1));
    PumpFor(100);
    editstest::Click(point);
    PumpUntil([&] { return !::IsWindow(m_hMenu); }, 2000);
    EXPECT_FALSE(::IsWindow(m_hMenu));
    // The command is posted, so it may arrive after the window has gone; the extra pumping lets it
    // reach the frame before the count.
    PumpFor(100);
    EXPECT_EQ(1, Count(kCmdPasteText));
    EXPECT_EQ(0, Count(kCmdPasteSpecial));
    EXPECT_FALSE(m_button.IsDroppedDown());
}

TEST_F(PanelMenu, MenuOpenedUnderARestingCursorWaitsForARealMove)
{
    // The cursor rests where the second item will open.
    CRect rect = m_button.GetRect();
    m_host.ClientToScreen(rect);
    // OpenMenu places the popup's corner at the button's left and bottom, so 20 right and 30 down
    // falls inside the popup to come.
    editstest::MoveMouse(CPoint(rect.left + 20, rect.bottom + 30));
    PumpFor(100);
    CZUVIRibbonPanelMenu* pMenu = OpenMenu();
    ASSERT_NE(nullptr, pMenu);
    CZUVIBaseRibbonElement* pUnder = pMenu->GetRibbonMenuBar().HitTest(
        [&]
        {
            CPoint pt(rect.left + 20, rect.bottom + 30);
            pMenu->GetRibbonMenuBar().ScreenToClient(&pt);
            return pt;
        }());
    ASSERT_NE(nullptr, pUnder);
    // From the resting point (20, 30) to (23, 32) is 3 pixels across and 2 down, too little to
    // count as a move.
    editstest::MoveMouse(CPoint(rect.left + 23, rect.bottom + 32));
    PumpFor(100);
    EXPECT_FALSE(pUnder->IsHighlighted()) << "a move under 10 pixels is ignored";
    // Now 14 pixels right of the resting point and 11 right of the last position, past the limit
    // of 10 either way.
    editstest::MoveMouse(CPoint(rect.left + 34, rect.bottom + 32));
    PumpFor(100);
    EXPECT_TRUE(pUnder->IsHighlighted());
}

TEST_F(PanelMenu, KeysWalkTheItemsEnterRunsEscapeCloses)
{
    CZUVIRibbonPanelMenu* pMenu = OpenMenu();
    ASSERT_NE(nullptr, pMenu);
    BringToFront(m_hMenu);
    // SendMessage returns after the popup has handled the key, so these are two separate steps:
    // the first Down reaches item 0, the second item 1, Paste text.
    pMenu->SendMessage(WM_KEYDOWN, VK_DOWN);
    pMenu->SendMessage(WM_KEYDOWN, VK_DOWN);
    PumpFor(50);
    CZUVIBaseRibbonElement* pFocused = pMenu->GetRibbonMenuBar().GetFocused();
    ASSERT_NE(nullptr, pFocused);
    EXPECT_EQ(kCmdPasteText, pFocused->GetID());
    pMenu->SendMessage(WM_KEYDOWN, VK_RETURN);
    PumpUntil([&] { return !::IsWindow(m_hMenu); }, 2000);
    PumpFor(100);
    EXPECT_EQ(1, Count(kCmdPasteText));

    // OpenMenu also replaces m_hMenu, so the wait below watches the second popup and not the
    // closed first one.
    pMenu = OpenMenu();
    ASSERT_NE(nullptr, pMenu);
    pMenu->SendMessage(WM_KEYDOWN, VK_DOWN);
    pMenu->SendMessage(WM_KEYDOWN, VK_ESCAPE);
    PumpUntil([&] { return !::IsWindow(m_hMenu); }, 2000);
    EXPECT_FALSE(::IsWindow(m_hMenu));
    // The single entry is the one Return ran on the first popup; a command run by Escape would
    // make it two.
    EXPECT_EQ(1u, m_frame.commands.size()) << "Escape runs nothing";
}

TEST_F(PanelMenu, HoveredItemShowsItsSourceTip)
{
    CZUVIRibbonPanelMenu* pMenu = OpenMenu();
    ASSERT_NE(nullptr, pMenu);
    CToolTipCtrl* pTip = pMenu->GetRibbonMenuBar().GetToolTipCtrl();
    ASSERT_NE(nullptr, pTip);
    const CPoint point = ItemPoint(pMenu, 1);
    // Starting 15 pixels away makes the next move longer than the 10 pixels a freshly opened menu
    // ignores.
    editstest::MoveMouse(point + CPoint(15, 0));
    PumpFor(50);
    editstest::MoveMouse(point);
    ASSERT_TRUE(PumpUntil([&] { return pTip->IsWindowVisible() != 0; }, 4000));
    CString text;
    pTip->GetWindowText(text);
    EXPECT_EQ(CString(L"Paste as plain text"), text);
}

TEST_F(PanelMenu, SubMenuOpensAfterTheShowDelay)
{
    CZUVIRibbonPanelMenu* pMenu = OpenMenu();
    ASSERT_NE(nullptr, pMenu);
    CZUVIBaseRibbonElement* pLink = Item(pMenu, 2);
    ASSERT_TRUE(pLink->HasMenu());
    editstest::MoveMouse(ItemPoint(pMenu, 2) + CPoint(15, 0));
    PumpFor(50);
    // a loaded machine may take longer than the delay between the move and the check: what must hold
    // is that a menu open at the check waited its delay
    const ULONGLONG moved = ::GetTickCount64();
    editstest::MoveMouse(ItemPoint(pMenu, 2));
    PumpFor(20);
    if (pLink->GetPopupMenu() != nullptr)
    {
        EXPECT_GE(::GetTickCount64() - moved, ULONGLONG(CZUVIPopupMenuBar::GetShowDelay()))
            << "nothing opens before the delay";
    }
    EXPECT_TRUE(PumpUntil([&] { return pLink->GetPopupMenu() != nullptr; }, 3000));
    // The parent popup has to stay open while its sub-menu is shown.
    EXPECT_TRUE(::IsWindow(m_hMenu));
}

TEST_F(PanelMenu, CopiesOutliveTheirFreedSourcesSafely)
{
    CZUVIRibbonPanelMenu* pMenu = OpenMenu();
    ASSERT_NE(nullptr, pMenu);
    CZUVIBaseRibbonElement* pCopy = Item(pMenu, 1);
    // The copy and its screen point are taken before the source goes, so the click below lands
    // where the item was shown.
    const CPoint point = ItemPoint(pMenu, 1);
    m_button.RemoveSubItem(1);
    EXPECT_EQ(nullptr, pCopy->GetOriginal()) << "the copy forgot the element that went";
    editstest::MoveMouse(point + CPoint(0, 1));
    PumpFor(100);
    editstest::Click(point);
    PumpUntil([&] { return !::IsWindow(m_hMenu); }, 2000);
    PumpFor(100);
    EXPECT_FALSE(::IsWindow(m_hMenu));
    // Whether a copy without a source still runs its command is left open; the test accepts none
    // or one, but not two.
    EXPECT_LE(Count(kCmdPasteText), 1);
}
}  // namespace panel_menu_test
