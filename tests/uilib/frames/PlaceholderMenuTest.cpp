// Placeholder commands in the frame's popup menus: a menu holding the theme placeholder opens as the
// application's theme list, and clicking a theme switches to it.

#include "tests/uilib/frames/FramesTestSupport.h"
#include "uilib/bars/ZUVIPopupMenu.h"
#include "uilib/bars/ZUVIPopupMenuBar.h"
#include "uilib/core/ZUVIWinApp.h"

#include <vector>

#include <gtest/gtest.h>

namespace placeholder_menu_test
{
constexpr UINT kThemesPlaceholder = 33000;
constexpr UINT kOffice2003 = 33001;
constexpr UINT kVS2005 = 33002;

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
    CZUVIWinApp app(L"PlaceholderMenuApp");
    app.AddVisualTheme(CZUVIWinApp::ThemeVS2005, kVS2005);
    app.AddVisualTheme(CZUVIWinApp::ThemeOffice2003, kOffice2003);
    framestest::CFramesTestFrame frame;
    ASSERT_TRUE(frame.CreateFrame(CRect(60, 60, 560, 460)));
    frame.GetFrameImpl().SetThemeMenuCommand(kThemesPlaceholder);

    CMenu menu;
    ASSERT_TRUE(menu.CreatePopupMenu());
    menu.AppendMenu(MF_STRING, kThemesPlaceholder, L"Themes");
    auto* pPopup = new CZUVIPopupMenu;  // deletes itself when closed
    ASSERT_TRUE(pPopup->Create(&frame, 120, 120, menu.Detach(), FALSE, TRUE));
    PumpFor(100);
    EXPECT_EQ(ItemCommands(*pPopup), (std::vector<UINT>{kOffice2003, kVS2005})) << "in the theme list's order";

    CRect rectItem = pPopup->GetMenuBar()->GetButton(1)->Rect();
    pPopup->GetMenuBar()->ClientToScreen(rectItem);
    ClickAt(rectItem.CenterPoint());
    EXPECT_TRUE(PumpUntil([&] { return app.GetVisualTheme() == CZUVIWinApp::ThemeVS2005; }));

    app.SetVisualTheme(CZUVIWinApp::ThemeWindowsNative);
    frame.DestroyWindow();
}
}  // namespace placeholder_menu_test
