// Input routed by a real SDI frame before the platform translates it: Alt alone moves the focus to
// the menu bar and back, Ctrl+Tab is left to the view in a single-document frame, and the
// next-pane and previous-pane commands walk the focus between the view and the docked panes.
#include "FramesTestSupport.h"

#include "uilib/bars/ZUVIMenuBar.h"
#include "uilib/bars/ZUVIPopupMenu.h"
#include "uilib/bars/ZUVIPopupMenuBar.h"
#include "uilib/bars/ZUVIToolBar.h"
#include "uilib/docking/ZUVIDockingControlBar.h"

namespace frame_input_test
{
using framestest::CFramesTestFrame;

class FrameInput : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ::SetCursorPos(2, 2);
        ASSERT_TRUE(m_frame.CreateFrame(CRect(80, 80, 520, 400)));
        m_frame.EnableDocking(CZUVIBaseControlBar::AlignAny);
    }
    void TearDown() override
    {
        if (m_frame.GetSafeHwnd() != nullptr)
            m_frame.DestroyWindow();
        PumpFor(20);
    }

    void FocusView()
    {
        BringToFront(m_frame.GetSafeHwnd());
        m_frame.View().SetFocus();
        m_frame.View().keys.clear();
    }

    void SendPaneCommand(UINT nID)
    {
        m_frame.SendMessage(WM_COMMAND, MAKEWPARAM(nID, 1), 0);
        PumpFor(20);
    }

    CFramesTestFrame m_frame;
};

TEST_F(FrameInput, AltAloneMovesTheFocusToTheMenuBarAndBack)
{
    HMENU hMenu = ::CreateMenu();
    ::AppendMenuW(hMenu, MF_STRING, 40001, L"&File");
    ::AppendMenuW(hMenu, MF_STRING, 40002, L"&Help");
    ::SetMenu(m_frame.GetSafeHwnd(), hMenu);
    CZUVIMenuBar menuBar;
    ASSERT_TRUE(menuBar.Create(&m_frame));
    m_frame.RecalcLayout();
    FocusView();

    SendKeys({VK_MENU});
    EXPECT_TRUE(PumpUntil([&] { return ::GetFocus() == menuBar.GetSafeHwnd(); }));
    EXPECT_TRUE(m_frame.GetFrameImpl().IsMenuActive());
    SendKeys({VK_MENU});
    EXPECT_TRUE(PumpUntil([&] { return ::GetFocus() != menuBar.GetSafeHwnd(); }));
    EXPECT_FALSE(m_frame.GetFrameImpl().IsMenuActive());
    menuBar.DestroyWindow();
}

// The navigator lists an MDI frame's windows; a single-document frame leaves Ctrl+Tab alone.
TEST_F(FrameInput, CtrlTabIsNotTakenByASingleDocumentFrame)
{
    CZUVIFrameImpl& impl = m_frame.GetFrameImpl();
    impl.EnableWindowsNavigator(TRUE);
    BYTE keys[256] = {};
    ::GetKeyboardState(keys);
    const BYTE saved = keys[VK_CONTROL];
    keys[VK_CONTROL] = 0x80;
    ::SetKeyboardState(keys);
    BOOL bProcessAccel = FALSE;
    EXPECT_FALSE(impl.ProcessKeyboard(VK_TAB, &bProcessAccel));
    EXPECT_TRUE(bProcessAccel);
    keys[VK_CONTROL] = saved;
    ::SetKeyboardState(keys);
}

TEST_F(FrameInput, PaneCommandsWalkTheFocusBetweenViewAndPanes)
{
    FocusView();
    SendPaneCommand(ID_NEXT_PANE);
    EXPECT_EQ(::GetFocus(), m_frame.View().GetSafeHwnd()) << "the view alone has nowhere to go";

    CZUVIDockingControlBar left;
    CZUVIDockingControlBar right;
    for (auto [pPane, nID, dwSide] : {std::tuple{&left, 1001u, CZUVIBaseControlBar::AlignLeft},
                                      std::tuple{&right, 1002u, CZUVIBaseControlBar::AlignRight}})
    {
        ASSERT_TRUE(
            pPane->Create(nullptr, L"Pane", WS_CHILD | WS_VISIBLE | dwSide, CRect(0, 0, 100, 100), &m_frame, nID));
        pPane->EnableDocking(CZUVIBaseControlBar::AlignAny);
        m_frame.AddControlBar(pPane);
        m_frame.DockControlBar(pPane);
    }
    m_frame.RecalcLayout();
    FocusView();
    SendPaneCommand(ID_NEXT_PANE);
    EXPECT_EQ(::GetFocus(), left.GetSafeHwnd());
    SendPaneCommand(ID_NEXT_PANE);
    EXPECT_EQ(::GetFocus(), right.GetSafeHwnd());
    // Without an active view the frame itself is the first candidate.
    SendPaneCommand(ID_NEXT_PANE);
    EXPECT_EQ(::GetFocus(), m_frame.GetSafeHwnd()) << "after the last comes the first";
    SendPaneCommand(ID_PREV_PANE);
    EXPECT_EQ(::GetFocus(), right.GetSafeHwnd()) << "before the first comes the last";
    m_frame.View().SetFocus();
    right.DestroyWindow();
    left.DestroyWindow();
}
// A menu that holds the bars placeholder command opens as the list of the frame's bars.
TEST_F(FrameInput, TheBarsPlaceholderMenuListsTheBars)
{
    constexpr UINT kBarsCommand = 40100;
    constexpr UINT kToolBarID = 0xE800;
    CZUVIToolBar toolBar;
    ASSERT_TRUE(toolBar.Create(&m_frame, CZUVIToolBar::DefaultBarStyle, kToolBarID));
    toolBar.SetWindowText(L"Standard");
    toolBar.SetControlBarStyle(CZUVIBaseControlBar::CanCloseBit);
    toolBar.EnableDocking(CZUVIBaseControlBar::AlignAny);
    m_frame.AddControlBar(&toolBar);
    m_frame.DockControlBar(&toolBar);
    m_frame.GetFrameImpl().ApplyToolbarOptions(0, nullptr, kBarsCommand);
    m_frame.RecalcLayout();

    CMenu menu;
    ASSERT_TRUE(menu.CreatePopupMenu());
    menu.AppendMenu(MF_STRING, kBarsCommand, L"Bars");
    auto* pPopup = new CZUVIPopupMenu;
    CRect rectFrame;
    m_frame.GetWindowRect(rectFrame);
    ASSERT_TRUE(pPopup->Create(&m_frame, rectFrame.left + 40, rectFrame.top + 60, menu.GetSafeHmenu()));
    PumpFor(50);
    std::vector<UINT> ids;
    for (int i = 0; i < pPopup->GetItemCount(); ++i)
        ids.push_back(pPopup->GetItemAt(i)->m_nID);
    CZUVIPopupMenu::CloseMenu(pPopup, FALSE);
    PumpFor(50);
    EXPECT_EQ(ids, std::vector<UINT>{kToolBarID}) << "the placeholder gave way to the toolbar's entry";
    toolBar.DestroyWindow();
}
}  // namespace frame_input_test
