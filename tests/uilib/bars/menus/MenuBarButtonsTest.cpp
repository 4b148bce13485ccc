// The buttons the menu bar and popup menus make for themselves: the MDI child's system-menu icon
// opens the system menu as it is at that moment, and the show-all item's tooltip names its key.

#include "tests/uilib/bars/BarsTestSupport.h"
#include "uilib/bars/menus/ZUVIShowAllButton.h"
#include "uilib/bars/menubuttons/ZUVIToolbarMenuButtonsButton.h"
#include "uilib/bars/menubuttons/ZUVIToolbarSystemMenuButton.h"

#include <cstdlib>

namespace menu_bar_buttons_test
{
UINT ItemState(HMENU hMenu, UINT uiCmd)
{
    return ::GetMenuState(hMenu, uiCmd, MF_BYCOMMAND) & (MF_GRAYED | MF_DISABLED | MF_CHECKED);
}

TEST(MenuBarButtons, SystemMenuOpensWithTheStatesItHasNow)
{
    HMENU hSysMenu = ::CreatePopupMenu();
    ::AppendMenuW(hSysMenu, MF_STRING, SC_RESTORE, L"&Restore");
    ::AppendMenuW(hSysMenu, MF_STRING, SC_MINIMIZE, L"Mi&nimize");
    ::AppendMenuW(hSysMenu, MF_SEPARATOR, 0, nullptr);
    ::AppendMenuW(hSysMenu, MF_STRING, SC_CLOSE, L"&Close");
    CZUVIToolbarSystemMenuButton button(hSysMenu, nullptr);
    EXPECT_EQ(button.GetCommands().GetCount(), 4);
    EXPECT_NE(button.GetIcon(), nullptr);  // the standard application icon stands in
    EXPECT_FALSE(button.CanBeDragged());

    // States change after the button was built: the menu it opens shows them.
    ::EnableMenuItem(hSysMenu, SC_RESTORE, MF_BYCOMMAND | MF_GRAYED);
    ::CheckMenuItem(hSysMenu, SC_MINIMIZE, MF_BYCOMMAND | MF_CHECKED);
    HMENU hBuilt = button.BuildMenu();
    ASSERT_NE(hBuilt, nullptr);
    EXPECT_EQ(::GetMenuItemCount(hBuilt), 4);
    EXPECT_EQ(ItemState(hBuilt, SC_RESTORE), UINT(MF_GRAYED));
    EXPECT_EQ(ItemState(hBuilt, SC_MINIMIZE), UINT(MF_CHECKED));
    EXPECT_EQ(ItemState(hBuilt, SC_CLOSE), 0u);
    ::DestroyMenu(hBuilt);
    ::DestroyMenu(hSysMenu);

    CZUVIToolbarMenuButtonsButton close(SC_CLOSE);
    CZUVIToolbarMenuButtonsButton copy;
    copy.CopyFrom(close);
    EXPECT_EQ(copy.GetSystemCommand(), UINT(SC_CLOSE));
    EXPECT_FALSE(copy.CanBeDragged());
    EXPECT_FALSE(copy.DrawsThemeBorder());
}

TEST(MenuBarButtons, ShowAllTooltipNamesCtrlDown)
{
    CZUVIShowAllButton button;
    EXPECT_FALSE(button.OnToolHitTest(nullptr, nullptr));
    TOOLINFO info = {};
    info.uId = 7;
    ASSERT_TRUE(button.OnToolHitTest(nullptr, &info));
    ASSERT_NE(info.lpszText, nullptr);
    const CString strText(info.lpszText);
    std::free(info.lpszText);
    EXPECT_EQ(info.uId, 0u);
    EXPECT_EQ(strText.Left(8), L"Expand (");
    EXPECT_EQ(strText.Right(1), L")");
    EXPECT_GE(strText.Find(L"+"), 0);

    // Outside a popup menu the item does nothing.
    EXPECT_FALSE(button.OnClick(nullptr, FALSE));
}
}  // namespace menu_bar_buttons_test
