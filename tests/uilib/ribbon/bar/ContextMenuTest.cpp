// The ribbon's right-click menu: minimizing and restoring the ribbon from it, the choice made with
// a real click while the menu tracks.

#include "tests/uilib/ribbon/RibbonTestSupport.h"

#include "uilib/bars/managers/ZUVIContextMenuManager.h"
#include "uilib/bars/menus/ZUVIPopupMenu.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"

#include <functional>

namespace context_menu_test
{
using namespace ribbontest;

// A real click on the first item, queued from a timer inside the menu's tracking loop once the
// menu is open.
void CALLBACK ClickFirstItem(HWND, UINT, UINT_PTR idEvent, DWORD)
{
    CZUVIPopupMenu* pMenu = CZUVIPopupMenu::GetCurrentMenu();
    if (pMenu == nullptr || !pMenu->IsWindowVisible())
        return;
    ::KillTimer(nullptr, idEvent);
    const CPoint point = barstest::ButtonPoint(*pMenu->GetMenuBar(), 0);
    editstest::SendMouse(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, point + CSize(1, 1));
    editstest::SendMouse(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, point);
    editstest::SendMouse(MOUSEEVENTF_LEFTDOWN);
    editstest::SendMouse(MOUSEEVENTF_LEFTUP);
}

// Makes sure no test waits forever on a menu nobody closes.
void CALLBACK CancelStuckTracking(HWND, UINT, UINT_PTR idEvent, DWORD)
{
    ::KillTimer(nullptr, idEvent);
    if (g_pContextMenuManager != nullptr)
        g_pContextMenuManager->CancelTracking();
}

class ContextMenuTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_frame.CreateRibbonFrame());
        BringToFront(m_frame.GetSafeHwnd());
    }
    void TearDown() override
    {
        if (m_frame.GetSafeHwnd() != nullptr)
            m_frame.DestroyWindow();
    }

    // Opens the ribbon's menu for the element and clicks its first item.
    BOOL ChooseFirstItem(CZUVIBaseRibbonElement* pElement)
    {
        ::SetTimer(nullptr, 0, 200, ClickFirstItem);
        const UINT_PTR guard = ::SetTimer(nullptr, 0, 5000, CancelStuckTracking);
        const CPoint point = framestest::WindowRectOf(Bar()).CenterPoint();
        // The pointer starts away from the menu, as a user's would after the right-click; one left
        // on the first item by an earlier test would make the menu's own click a release in place.
        editstest::MoveMouse(framestest::WindowRectOf(m_frame).BottomRight() - CSize(10, 10));
        const BOOL bHandled = Bar().ShowContextMenu(&Bar(), point.x, point.y, pElement);
        ::KillTimer(nullptr, guard);
        PumpFor(100);
        return bHandled;
    }

    CZUVIRibbonBar& Bar() { return m_frame.Ribbon(); }

    // Menus are tracked in the application's thread.
    CWinApp m_app{L"RibbonContextMenu"};
    CZUVIContextMenuManager m_manager;
    CRibbonTestFrame m_frame;
};

TEST_F(ContextMenuTest, TheMenuMinimizesAndRestoresTheRibbon)
{
    ASSERT_TRUE(ChooseFirstItem(nullptr));
    EXPECT_TRUE(Bar().IsMinimized());
    EXPECT_TRUE(m_frame.WasSent(RUVO_ON_TOGGLE_RIBBON_MINIMIZE_STATE));
    ASSERT_TRUE(ChooseFirstItem(nullptr));
    EXPECT_FALSE(Bar().IsMinimized());
}

TEST_F(ContextMenuTest, NoMenuWhileBothMouseButtonsAreDown)
{
    const CPoint point = framestest::WindowRectOf(Bar()).CenterPoint();
    editstest::MoveMouse(point);
    editstest::SendMouse(MOUSEEVENTF_LEFTDOWN);
    editstest::SendMouse(MOUSEEVENTF_RIGHTDOWN);
    PumpFor(50);
    const BOOL bShown = Bar().ShowContextMenu(&Bar(), point.x, point.y, nullptr);
    // The release over the bar is a right click of its own, whose menu nobody chooses from.
    ::SetTimer(nullptr, 0, 300, CancelStuckTracking);
    editstest::SendMouse(MOUSEEVENTF_RIGHTUP);
    editstest::SendMouse(MOUSEEVENTF_LEFTUP);
    PumpFor(500);
    EXPECT_FALSE(bShown);
    EXPECT_FALSE(Bar().IsMinimized());
}

}  // namespace context_menu_test
