// The bars menu of a frame, opened and used with real clicks: it lists the closable bars by caption,
// toolbars first, checks the visible ones and toggles the one chosen.

#include "tests/uilib/bars/BarsTestSupport.h"
#include "uilib/bars/menus/ZUVIPopupMenu.h"
#include "uilib/docking/layout/ZUVIDockManager.h"
#include "uilib/docking/panes/ZUVIDockingControlBar.h"

#include <gtest/gtest.h>

namespace dock_manager_bars_menu_test
{
// SetUp never passes this id to the toolbar, so it has to equal the one the toolbar gets when it
// is created; the two pane ids below are handed to CreatePane.
constexpr UINT kToolBarID = 0xE800;
constexpr UINT kOutputID = 301;
constexpr UINT kFixedID = 302;
constexpr UINT kCustomizeID = 4000;

// One toolbar and two panes on a real frame, of which only m_fixed lacks CanCloseBit. The
// application object is declared first, so it is built before the windows and outlives them.
class DockManagerBarsMenu : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The animation kind is static, shared by all menus in the process, so it is saved here
        // and put back in TearDown.
        m_nSavedKind = CZUVIPopupMenu::GetStoredAnimationKind();
        CZUVIPopupMenu::SetAnimationKind(CZUVIPopupMenu::NoAnimation);
        ASSERT_TRUE(m_frame.CreateFrame(CRect(60, 60, 560, 420)));
        ASSERT_TRUE(barstest::CreateTextToolBar(m_toolBar, m_frame, CRect(0, 0, 200, 26), {40001, 40002}));
        m_toolBar.SetWindowText(L"Standard");
        m_toolBar.SetControlBarStyle(CZUVIBaseControlBar::CanCloseBit);
        m_toolBar.SetBarStyle(m_toolBar.GetBarStyle() | CZUVIBaseControlBar::AlignTop);
        m_frame.AddControlBar(&m_toolBar);
        CreatePane(m_output, L"Output", kOutputID, CZUVIBaseControlBar::CanCloseBit);
        CreatePane(m_fixed, L"Fixed", kFixedID, 0);
        m_frame.RecalcLayout();
    }
    void TearDown() override
    {
        // A test may end with its menu still open, so menus go before their frame. The loop ends
        // only because destroying a menu changes what GetCurrentMenu returns.
        while (CZUVIPopupMenu* pMenu = CZUVIPopupMenu::GetCurrentMenu())
            pMenu->DestroyWindow();
        editstest::Pump();
        m_frame.DestroyWindow();
        CZUVIPopupMenu::SetAnimationKind(m_nSavedKind);
    }

    void CreatePane(CZUVIDockingControlBar& pane, LPCTSTR lpszCaption, UINT nID, DWORD dwBehaviour)
    {
        ASSERT_TRUE(pane.Create(nullptr, lpszCaption, WS_CHILD | WS_VISIBLE, CRect(0, 0, 80, 80), &m_frame, nID));
        pane.SetControlBarStyle(dwBehaviour);
        pane.SetBarStyle(CZUVIBaseControlBar::AlignLeft);
        m_frame.GetDockManager()->AddControlBar(&pane);
    }

    // Returns null when no menu opened, which is why the idle update is guarded.
    // ShowBarsContextMenu returns while the menu is still up, so the current menu can be read
    // straight after it.
    CZUVIPopupMenu* OpenMenu()
    {
        CPoint point(120, 140);
        m_frame.ClientToScreen(&point);
        // As a hand right-clicks elsewhere: a menu that opens under the resting pointer ignores the
        // next button release.
        editstest::SendMouse(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, point - CSize(20, 20));
        PumpFor(50);
        m_frame.GetDockManager()->ShowBarsContextMenu(point);
        CZUVIPopupMenu* pMenu = CZUVIPopupMenu::GetCurrentMenu();
        PumpFor(50);
        // What the application's idle time does: the items ask their owner for their state.
        if (pMenu != nullptr)
            pMenu->GetMenuBar()->SendMessage(WM_IDLEUPDATECMDUI, TRUE);
        return pMenu;
    }

    // The menu's items: command ids, 0 for a separator.
    static std::vector<UINT> Items(CZUVIPopupMenu& menu)
    {
        std::vector<UINT> ids;
        // Separators keep their place, so an index in this list is also the index for GetItemAt,
        // IsChecked and ChooseItem.
        for (int i = 0; i < menu.GetItemCount(); ++i)
            ids.push_back(menu.GetItemAt(i)->IsSeparator() ? 0 : menu.GetItemAt(i)->m_nID);
        return ids;
    }

    static BOOL IsChecked(CZUVIPopupMenu& menu, int nIndex)
    {
        // The bit is current only after the idle update that OpenMenu sends.
        return (menu.GetMenuBar()->GetButtonStyle(nIndex) & CZUVIToolbarButton::StateChecked) != 0;
    }

    void ChooseItem(CZUVIPopupMenu& menu, int nIndex)
    {
        // The handle is copied first because the click closes the menu; after that only the handle
        // value is used, and the caller's menu pointer must not be.
        const HWND hMenu = menu.GetSafeHwnd();
        editstest::Click(barstest::ButtonPoint(*menu.GetMenuBar(), nIndex));
        PumpUntil([&] { return !::IsWindow(hMenu); });
        PumpFor(50);
    }

    CWinApp m_app{L"DockManagerBarsMenu"};
    barstest::CBarsTestFrame m_frame;
    CZUVIToolBar m_toolBar;
    CZUVIDockingControlBar m_output;
    CZUVIDockingControlBar m_fixed;
    int m_nSavedKind = 0;
};
}  // namespace dock_manager_bars_menu_test

using namespace dock_manager_bars_menu_test;

TEST_F(DockManagerBarsMenu, NothingOpensUntilTheMenuIsEnabled)
{
    // SetUp does not call EnableBarsContextMenu, so the request to show the menu has no effect.
    EXPECT_EQ(OpenMenu(), nullptr);
    EXPECT_FALSE(m_frame.GetDockManager()->IsBarsMenuShown());
}

TEST_F(DockManagerBarsMenu, ListsClosableBarsToolbarsFirstAndTogglesTheChosenOne)
{
    m_frame.GetDockManager()->EnableBarsContextMenu(TRUE, kCustomizeID, L"Customize...");
    CZUVIPopupMenu* pMenu = OpenMenu();
    ASSERT_NE(pMenu, nullptr);
    EXPECT_TRUE(m_frame.GetDockManager()->IsBarsMenuShown());
    // The pane that cannot be closed is not offered.
    ASSERT_EQ(Items(*pMenu), (std::vector<UINT>{kToolBarID, 0, kOutputID, 0, kCustomizeID}));
    EXPECT_EQ(pMenu->GetItemAt(0)->m_strText, L"Standard");
    EXPECT_EQ(pMenu->GetItemAt(2)->m_strText, L"Output");
    EXPECT_TRUE(IsChecked(*pMenu, 0));
    EXPECT_TRUE(IsChecked(*pMenu, 2));

    // Output is at index 2, not 1, because the separator after the toolbar takes a place.
    ChooseItem(*pMenu, 2);
    EXPECT_FALSE(m_output.IsWindowVisible());
    EXPECT_TRUE(m_toolBar.IsWindowVisible());
    EXPECT_FALSE(m_frame.GetDockManager()->IsBarsMenuShown()) << "the flag goes with the menu";

    // The first menu is gone, so a new one is fetched; its check marks now reflect the hidden
    // pane.
    pMenu = OpenMenu();
    ASSERT_NE(pMenu, nullptr);
    EXPECT_TRUE(IsChecked(*pMenu, 0));
    EXPECT_FALSE(IsChecked(*pMenu, 2));
    // A hidden pane stays listed in the same place; otherwise the next click would land on another
    // item.
    ASSERT_EQ(Items(*pMenu)[2], kOutputID);
    ChooseItem(*pMenu, 2);

    EXPECT_TRUE(m_output.IsWindowVisible());
}

// Escape closes the menu without a choice; the frame hears of it like of any other ending.
TEST_F(DockManagerBarsMenu, EscapeClosesTheMenuAndTheFrameForgetsIt)
{
    m_frame.GetDockManager()->EnableBarsContextMenu(TRUE, kCustomizeID, L"Customize...");
    // The key is sent without naming a window, so the frame must be in front to receive it.
    BringToFront(m_frame.GetSafeHwnd());
    CZUVIPopupMenu* pMenu = OpenMenu();
    ASSERT_NE(pMenu, nullptr);
    const HWND hMenu = pMenu->GetSafeHwnd();
    editstest::Key(VK_ESCAPE);
    PumpUntil([&] { return !::IsWindow(hMenu); });
    // The wait's result is not used, so the closing is checked here.
    EXPECT_FALSE(::IsWindow(hMenu));
    EXPECT_EQ(CZUVIPopupMenu::GetCurrentMenu(), nullptr);
    EXPECT_FALSE(m_frame.GetDockManager()->IsBarsMenuShown());
    EXPECT_TRUE(m_output.IsWindowVisible());
}

TEST_F(DockManagerBarsMenu, ToolbarsOnlyLeavesThePanesOutButKeepsTheCustomizeItem)
{
    m_frame.GetDockManager()->EnableBarsContextMenu(TRUE, kCustomizeID, L"Customize...", TRUE);
    CZUVIPopupMenu* pMenu = OpenMenu();
    ASSERT_NE(pMenu, nullptr);
    // With no pane listed, a single separator remains, between the toolbar and the customize item.
    EXPECT_EQ(Items(*pMenu), (std::vector<UINT>{kToolBarID, 0, kCustomizeID}));
}

TEST_F(DockManagerBarsMenu, ACommandForABarThatWentMeanwhileIsNotHandled)
{
    CZUVIDockManager& manager = *m_frame.GetDockManager();
    manager.EnableBarsContextMenu(TRUE);
    CMenu menu;
    ASSERT_TRUE(menu.CreatePopupMenu());
    manager.BuildBarsMenu(menu, FALSE);
    // Three entries: toolbar, separator and Output. Fixed is not closable, and no customize
    // command was given this time.
    ASSERT_EQ(menu.GetMenuItemCount(), 3);
    manager.RemoveControlBar(&m_output);
    m_output.DestroyWindow();
    // The id was valid when the menu was built; the bar is looked up again when the command
    // arrives.
    EXPECT_FALSE(manager.OnBarsMenuCommand(kOutputID, CN_COMMAND, nullptr, nullptr));
    // The same direct call succeeds for a bar still registered and hides it, so the refusal above
    // comes from the missing pane.
    EXPECT_TRUE(manager.OnBarsMenuCommand(kToolBarID, CN_COMMAND, nullptr, nullptr));
    EXPECT_FALSE(m_toolBar.IsWindowVisible());
}
