// Menu buttons hand an open menu on: with one menu open, moving over another menu button opens
// that one instead; moving over a plain button changes nothing.
#include "tests/uilib/bars/BarsTestSupport.h"

#include "uilib/bars/menubuttons/ZUVIToolbarMenuButton.h"

namespace tool_bar_menu_navigation_test
{
using barstest::ButtonPoint;
using barstest::CBarsTestFrame;

CZUVIToolbarMenuButton* MakeMenuButton(LPCTSTR lpszText, UINT nItem)
{
    CMenu menu;
    menu.CreatePopupMenu();
    menu.AppendMenu(MF_STRING, nItem, L"Item");
    auto* pButton = new CZUVIToolbarMenuButton(0, menu.GetSafeHmenu(), -1, lpszText);
    pButton->m_bText = TRUE;
    pButton->m_bImage = FALSE;
    return pButton;
}

TEST(ToolBarMenuNavigation, AnOpenMenuMovesToTheMenuButtonUnderTheMouse)
{
    CBarsTestFrame frame;
    ASSERT_TRUE(frame.CreateFrame(CRect(60, 60, 560, 300)));
    frame.states[101] = {TRUE, 0};
    CZUVIToolBar bar;
    ASSERT_TRUE(barstest::CreateTextToolBar(bar, frame, CRect(0, 0, 400, 30), {101}));
    CZUVIToolbarMenuButton* pFile = MakeMenuButton(L"File", 201);
    CZUVIToolbarMenuButton* pEdit = MakeMenuButton(L"Edit", 202);
    ASSERT_EQ(bar.InsertButton(pFile), 1);
    ASSERT_EQ(bar.InsertButton(pEdit), 2);
    bar.AdjustLayout();
    bar.RepositionButtons();
    BringToFront(frame.GetSafeHwnd());

    editstest::Click(ButtonPoint(bar, 1));
    ASSERT_TRUE(PumpUntil([&] { return pFile->IsMenuOpen(); }, 1500));
    int nOpen = -1;
    EXPECT_EQ(bar.FindOpenMenuButton(&nOpen), pFile);
    EXPECT_EQ(nOpen, 1);

    // Over a plain button the open menu stays.
    editstest::MoveMouse(ButtonPoint(bar, 0));
    PumpFor(100);
    EXPECT_TRUE(pFile->IsMenuOpen());

    editstest::MoveMouse(ButtonPoint(bar, 2));
    EXPECT_TRUE(PumpUntil([&] { return pEdit->IsMenuOpen() && !pFile->IsMenuOpen(); }, 1500));

    // Moving on with the keyboard wraps to the first menu button.
    EXPECT_TRUE(bar.DropNextMenu());
    EXPECT_TRUE(PumpUntil([&] { return pFile->IsMenuOpen() && !pEdit->IsMenuOpen(); }, 1500));

    bar.SendMessage(WM_CANCELMODE);
    PumpFor(100);
    EXPECT_EQ(bar.FindOpenMenuButton(), nullptr);
    EXPECT_FALSE(bar.DropNextMenu());
    frame.DestroyWindow();
}
}  // namespace tool_bar_menu_navigation_test
