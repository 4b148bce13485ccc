// Menus the frame fills as they open: a menu holding the theme placeholder opens as the application's
// theme list, and clicking a theme switches to it; a toolbar's Add or Remove Buttons menu lists the
// bar's buttons, checked while shown, and clicking one hides it.

#include "tests/support/BaseThemeWinApp.h"
#include "tests/uilib/frames/FramesTestSupport.h"
#include "uilib/bars/ZUVICustomizeButton.h"
#include "uilib/bars/ZUVICustomizeMenuButton.h"
#include "uilib/bars/ZUVIPopupMenu.h"
#include "uilib/bars/ZUVIPopupMenuBar.h"
#include "uilib/core/ZUVIWinApp.h"

#include <vector>

#include <gtest/gtest.h>

namespace placeholder_menu_test
{
// Both tests drive menus in a live frame with real mouse clicks and read the outcome back as
// command IDs. The first creates a popup whose single item is the placeholder and expects the
// theme entries in its place. The second starts at a toolbar's chevron and goes down two levels of
// sub-menu to the list of the bar's buttons. Menus open and clicks take effect only as messages
// are pumped, so a pump or a bounded wait follows each such step before its result is read.
constexpr UINT kThemesPlaceholder = 33000;
constexpr UINT kOffice2003 = 33001;
constexpr UINT kVS2005 = 33002;

// Reads the items from the popup's inner menu bar in their order there, so a comparison checks
// both content and order.
std::vector<UINT> ItemCommands(CZUVIPopupMenu& popup)
{
    std::vector<UINT> commands;
    CZUVIPopupMenuBar* pItems = popup.GetMenuBar();
    for (int i = 0; i < pItems->GetButtonCount(); ++i)
        commands.push_back(pItems->GetButton(i)->m_nID);
    return commands;
}

TEST(PlaceholderMenu, TheThemePlaceholderListsTheApplicationsThemesAndAClickSwitches)
{
    CBaseThemeWinApp app(L"PlaceholderMenuApp");
    // The themes are registered in the opposite order to the one expected below, so the check
    // cannot pass by simply following registration.
    app.AddVisualTheme(CZUVIWinApp::ThemeVS2005, kVS2005);
    app.AddVisualTheme(CZUVIWinApp::ThemeOffice2003, kOffice2003);
    framestest::CFramesTestFrame frame;
    ASSERT_TRUE(frame.CreateFrame(CRect(60, 60, 560, 460)));
    frame.GetFrameImpl().SetThemeMenuCommand(kThemesPlaceholder);

    CMenu menu;
    ASSERT_TRUE(menu.CreatePopupMenu());
    menu.AppendMenu(MF_STRING, kThemesPlaceholder, L"Themes");
    auto* pPopup = new CZUVIPopupMenu;  // deletes itself when closed
    // Detach gives up the menu handle, so the local CMenu does not destroy it at the end of the
    // test while the popup is using it.
    ASSERT_TRUE(pPopup->Create(&frame, 120, 120, menu.Detach(), FALSE, TRUE));
    PumpFor(100);
    EXPECT_EQ(ItemCommands(*pPopup), (std::vector<UINT>{kOffice2003, kVS2005})) << "in the theme list's order";

    // Index 1 is the VS2005 entry, as the list check above established.
    CRect rectItem = pPopup->GetMenuBar()->GetButton(1)->Rect();
    pPopup->GetMenuBar()->ClientToScreen(rectItem);
    ClickAt(rectItem.CenterPoint());
    EXPECT_TRUE(PumpUntil([&] { return app.GetVisualTheme() == CZUVIWinApp::ThemeVS2005; }));

    frame.DestroyWindow();
}

// Clicks an item of an open popup and waits for the sub-menu it opens.
CZUVIPopupMenu* OpenSubMenu(CZUVIPopupMenu& popup, int nItem)
{
    auto* pItem = DYNAMIC_DOWNCAST(CZUVIToolbarMenuButton, popup.GetItemAt(nItem));
    // An item that is no menu button has no sub-menu; the null goes back to the caller, whose own
    // assertion stops the test.
    if (pItem == nullptr)
        return nullptr;
    CRect rect = pItem->Rect();
    popup.GetMenuBar()->ClientToScreen(rect);
    editstest::Click(rect.CenterPoint());
    // The result of the wait is not checked here: after 1500 ms without a sub-menu the function
    // returns null.
    PumpUntil([&] { return pItem->GetPopupMenu() != nullptr; }, 1500);
    PumpFor(100);
    return pItem->GetPopupMenu();
}

TEST(PlaceholderMenu, AddOrRemoveButtonsListsTheBarsButtonsAndAClickHidesOne)
{
    framestest::CFramesTestFrame frame;
    ASSERT_TRUE(frame.CreateFrame(CRect(60, 60, 560, 400)));
    CZUVIToolBar bar;
    ASSERT_TRUE(barstest::CreateTextToolBar(bar, frame, CRect(0, 0, 420, 30), {101, 0, 102, 103}));
    bar.SetChevronEnabled(TRUE, 301, L"Customize...", TRUE);
    bar.RepositionButtons();
    BringToFront(frame.GetSafeHwnd());
    framestest::Settle(frame);

    auto* pChevron = DYNAMIC_DOWNCAST(CCustomizeButton, bar.GetChevronButton());
    ASSERT_NE(pChevron, nullptr);
    editstest::Click(barstest::ButtonPoint(bar, bar.GetButtonCount() - 1));
    ASSERT_TRUE(PumpUntil([&] { return pChevron->GetPopupMenu() != nullptr; }, 1500));
    // The Add or Remove Buttons entry is taken to be the last item of the chevron's menu.
    CZUVIPopupMenu* pAddRemove = OpenSubMenu(*pChevron->GetPopupMenu(), pChevron->GetPopupMenu()->GetItemCount() - 1);
    ASSERT_NE(pAddRemove, nullptr);
    CZUVIPopupMenu* pButtons = OpenSubMenu(*pAddRemove, 0);
    ASSERT_NE(pButtons, nullptr);

    std::vector<UINT> commands = ItemCommands(*pButtons);
    // The bar was built as 101, 0, 102, 103, yet the 0 between its buttons is not listed; the 0
    // here comes after the last button.
    EXPECT_EQ(commands, (std::vector<UINT>{101, 102, 103, 0, CZUVICustomizeMenuButton::NoCommand}));
    ASSERT_EQ(commands.size(), 5u);
    auto* pItem102 = DYNAMIC_DOWNCAST(CZUVICustomizeMenuButton, pButtons->GetItemAt(1));
    ASSERT_NE(pItem102, nullptr);
    EXPECT_TRUE(pItem102->IsItemChecked());
    CRect rectItem = pItem102->Rect();
    pButtons->GetMenuBar()->ClientToScreen(rectItem);
    editstest::Click(rectItem.CenterPoint());
    // The index is looked up by command at each poll: hiding a button leaves it in the bar, so it
    // can still be found.
    EXPECT_TRUE(PumpUntil([&] { return !bar.GetButton(bar.FindCommandIndex(102))->IsVisible(); }));

    pChevron->OnCancelMode();
    PumpFor(100);
    // The current toolbar is class-wide state, so it is cleared before the local bar goes out of
    // scope.
    CZUVICustomizeMenuButton::SetCurrentToolbar(nullptr);
    frame.DestroyWindow();
}
}  // namespace placeholder_menu_test
