// Menus the frame fills as they open: a menu holding the theme placeholder opens as the application's
// theme list, and clicking a theme switches to it; a toolbar's Add or Remove Buttons menu lists the
// bar's buttons, checked while shown, and clicking one hides it, and offers the default buttons taken
// off the bar, unchecked, to put them back.

#include "tests/support/BaseThemeWinApp.h"
#include "tests/uilib/frames/FramesTestSupport.h"
#include "uilib/bars/customize/ZUVICustomizeButton.h"
#include "uilib/bars/customize/ZUVICustomizeMenuButton.h"
#include "uilib/bars/menus/ZUVIPopupMenu.h"
#include "uilib/bars/menus/ZUVIPopupMenuBar.h"
#include "uilib/core/application/ZUVIWinApp.h"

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
    CBaseThemeWinApp app(L"PlaceholderMenuApp");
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

    frame.DestroyWindow();
}

// Clicks an item of an open popup and waits for the sub-menu it opens.
CZUVIPopupMenu* OpenSubMenu(CZUVIPopupMenu& popup, int nItem)
{
    auto* pItem = DYNAMIC_DOWNCAST(CZUVIToolbarMenuButton, popup.GetItemAt(nItem));
    if (pItem == nullptr)
        return nullptr;
    CRect rect = pItem->Rect();
    popup.GetMenuBar()->ClientToScreen(rect);
    editstest::Click(rect.CenterPoint());
    PumpUntil([&] { return pItem->GetPopupMenu() != nullptr; }, 1500);
    PumpFor(100);
    return pItem->GetPopupMenu();
}

// Opens the bar's customize menu from its chevron, then its Add or Remove Buttons sub-menu and the
// bar's menu below it.
CZUVIPopupMenu* OpenButtonsMenu(CZUVIToolBar& bar)
{
    auto* pChevron = DYNAMIC_DOWNCAST(CCustomizeButton, bar.GetChevronButton());
    if (pChevron == nullptr)
        return nullptr;
    editstest::Click(barstest::ButtonPoint(bar, bar.GetButtonCount() - 1));
    if (!PumpUntil([&] { return pChevron->GetPopupMenu() != nullptr; }, 1500))
        return nullptr;
    CZUVIPopupMenu* pAddRemove = OpenSubMenu(*pChevron->GetPopupMenu(), pChevron->GetPopupMenu()->GetItemCount() - 1);
    return pAddRemove != nullptr ? OpenSubMenu(*pAddRemove, 0) : nullptr;
}

void ClickItem(CZUVIPopupMenu& popup, int nItem)
{
    CRect rectItem = popup.GetItemAt(nItem)->Rect();
    popup.GetMenuBar()->ClientToScreen(rectItem);
    editstest::Click(rectItem.CenterPoint());
}

// A text toolbar in a frame, with a chevron that opens the customize menu; its buttons as made
// are its defaults.
class ButtonsMenu : public ::testing::Test
{
protected:
    class CDefaultsToolBar : public CZUVIToolBar
    {
    public:
        using CZUVIToolBar::RebuildResetButtons;
    };

    void SetUp() override
    {
        ASSERT_TRUE(frame.CreateFrame(CRect(60, 60, 560, 400)));
        ASSERT_TRUE(barstest::CreateTextToolBar(bar, frame, CRect(0, 0, 420, 30), {101, 0, 102, 103}));
        bar.RebuildResetButtons();
        bar.SetChevronEnabled(TRUE, 301, L"Customize...", TRUE);
        bar.RepositionButtons();
        BringToFront(frame.GetSafeHwnd());
        framestest::Settle(frame);
    }

    void TearDown() override
    {
        if (auto* pChevron = bar.GetChevronButton())
            pChevron->OnCancelMode();
        PumpFor(100);
        CZUVICustomizeMenuButton::SetCurrentToolbar(nullptr);
        frame.DestroyWindow();
    }

    framestest::CFramesTestFrame frame;
    CDefaultsToolBar bar;
};

TEST_F(ButtonsMenu, ItListsTheBarsButtonsAndAClickHidesOne)
{
    CZUVIPopupMenu* pButtons = OpenButtonsMenu(bar);
    ASSERT_NE(pButtons, nullptr);

    std::vector<UINT> commands = ItemCommands(*pButtons);
    EXPECT_EQ(commands, (std::vector<UINT>{101, 102, 103, 0, CZUVICustomizeMenuButton::NoCommand}));
    ASSERT_EQ(commands.size(), 5u);
    auto* pItem102 = DYNAMIC_DOWNCAST(CZUVICustomizeMenuButton, pButtons->GetItemAt(1));
    ASSERT_NE(pItem102, nullptr);
    EXPECT_TRUE(pItem102->IsItemChecked());
    ClickItem(*pButtons, 1);
    EXPECT_TRUE(PumpUntil([&] { return !bar.GetButton(bar.FindCommandIndex(102))->IsVisible(); }));
}

TEST_F(ButtonsMenu, ADefaultButtonTakenOffTheBarIsOfferedAndAClickPutsItBackInItsPlace)
{
    ASSERT_TRUE(bar.RemoveButton(bar.FindCommandIndex(102)));
    bar.RepositionButtons();
    CZUVIPopupMenu* pButtons = OpenButtonsMenu(bar);
    ASSERT_NE(pButtons, nullptr);

    std::vector<UINT> commands = ItemCommands(*pButtons);
    EXPECT_EQ(commands, (std::vector<UINT>{101, 103, 102, 0, CZUVICustomizeMenuButton::NoCommand}))
        << "the missing default follows the bar's own buttons, before the reset item";
    ASSERT_EQ(commands.size(), 5u);
    auto* pItem102 = DYNAMIC_DOWNCAST(CZUVICustomizeMenuButton, pButtons->GetItemAt(2));
    ASSERT_NE(pItem102, nullptr);
    EXPECT_FALSE(pItem102->IsItemChecked());
    EXPECT_FALSE(pItem102->IsOnBar());

    ClickItem(*pButtons, 2);
    ASSERT_TRUE(PumpUntil([&] { return bar.FindCommandIndex(102) >= 0; }));
    EXPECT_EQ(bar.FindCommandIndex(102), 2) << "back at its default place, after the separator";
    EXPECT_TRUE(pItem102->IsItemChecked());

    // The later item follows its button to its new place.
    ClickItem(*pButtons, 1);
    EXPECT_TRUE(PumpUntil([&] { return !bar.GetButton(bar.FindCommandIndex(103))->IsVisible(); }));
    EXPECT_TRUE(bar.GetButton(bar.FindCommandIndex(102))->IsVisible());
}
}  // namespace placeholder_menu_test
