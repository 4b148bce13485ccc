// A popup menu opened from a dialog closes on a real click outside it, whether the click lands in
// the dialog (its pre-processing) or in another window of the program (the dialog's mouse hook).

#include "tests/uilib/controls/DialogTestSupport.h"
#include "uilib/bars/menus/ZUVIPopupMenu.h"
#include "uilib/controls/dialogs/ZUVIDialog.h"

#include <gtest/gtest.h>

namespace
{
class DialogPopupMenu : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dialog.CreateIndirect(m_template.Get()));
        m_dialog.SetWindowPos(nullptr, 100, 100, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        m_dialog.ShowWindow(SW_SHOWNORMAL);
        m_other = ::CreateWindowW(L"Edit", L"", WS_POPUP | WS_VISIBLE | WS_BORDER, 500, 100, 120, 80, nullptr, nullptr,
                                  nullptr, nullptr);
        BringToFront(m_dialog.GetSafeHwnd());
    }
    void TearDown() override
    {
        m_dialog.SetActiveMenu(nullptr);
        if (::IsWindow(m_menu))
            ::DestroyWindow(m_menu);
        ::DestroyWindow(m_other);
        m_dialog.DestroyWindow();
    }

    // A menu window below the dialog, made the dialog's open menu; it deletes itself with its window.
    void OpenMenu()
    {
        auto* pMenu = new CZUVIPopupMenu;
        ASSERT_TRUE(pMenu->CreateEx(WS_EX_TOOLWINDOW, AfxRegisterWndClass(0), L"", WS_POPUP | WS_VISIBLE | WS_BORDER,
                                    CRect(100, 400, 220, 480), &m_dialog, 0));
        m_menu = pMenu->GetSafeHwnd();
        m_dialog.SetActiveMenu(pMenu);
        EXPECT_EQ(CZUVIPopupMenu::GetCurrentMenu(), pMenu);
    }

    // Closed: its window is gone, and the menu code's part (forgetting the open menu) is done here.
    bool MenuClosed() const
    {
        if (::IsWindow(m_menu))
            return false;
        CZUVIPopupMenu::m_pActivePopupMenu = nullptr;
        return true;
    }

    DialogTemplateBuilder m_template{WS_POPUP | WS_CAPTION, 150, 80};
    CZUVIDialog m_dialog;
    HWND m_menu = nullptr;
    HWND m_other = nullptr;
};
}  // namespace

TEST_F(DialogPopupMenu, AClickInTheDialogClosesTheMenu)
{
    OpenMenu();
    CRect inside;
    m_dialog.GetClientRect(inside);
    m_dialog.ClientToScreen(inside);
    ClickAt(inside.CenterPoint());
    EXPECT_TRUE(PumpUntil([this] { return MenuClosed(); }));
}

TEST_F(DialogPopupMenu, AClickInAnotherWindowClosesTheMenuThroughTheHook)
{
    OpenMenu();
    ClickWindow(m_other);
    EXPECT_TRUE(PumpUntil([this] { return MenuClosed(); }));
}

TEST_F(DialogPopupMenu, AClickInTheMenuKeepsIt)
{
    OpenMenu();
    ClickWindow(m_menu);
    PumpFor(100);
    EXPECT_FALSE(MenuClosed());

    // Without an open menu the hook is gone: clicks elsewhere close nothing.
    m_dialog.SetActiveMenu(nullptr);
    EXPECT_EQ(CZUVIPopupMenu::GetCurrentMenu(), nullptr);
    ClickWindow(m_other);
    EXPECT_FALSE(MenuClosed());
}
