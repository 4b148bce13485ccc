// Input routed by a real SDI frame before the platform translates it: Alt alone moves the focus to
// the menu bar and back, a menu bar shown on demand comes and goes, a click ends the ribbon's key
// tips and the light box over the frame, Alt+click on a hosted control reaches its toolbar,
// Ctrl+Tab is left to the view in a single-document frame, and the next-pane and previous-pane
// commands walk the focus between the view and the docked panes.
#include "FramesTestSupport.h"

#include "uilib/bars/ZUVIMenuBar.h"
#include "uilib/bars/ZUVIPopupMenu.h"
#include "uilib/bars/ZUVIPopupMenuBar.h"
#include "uilib/bars/ZUVIToolBar.h"
#include "uilib/bars/ZUVIToolbarEditBoxButton.h"
#include "uilib/controls/ZUVILightBoxDialog.h"
#include "uilib/docking/ZUVIDockingControlBar.h"
#include "uilib/ribbon/ZUVIRibbonBar.h"
#include "uilib/ribbon/ZUVIRibbonButton.h"
#include "uilib/ribbon/ZUVIRibbonCategory.h"
#include "uilib/ribbon/ZUVIRibbonPanel.h"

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

    // A ribbon over the frame with one Paste button on its Home tab, laid out; its Home tab, or null
    // when the ribbon could not be made.
    CZUVIRibbonCategory* AddRibbonWithPaste(CZUVIRibbonBar& ribbon)
    {
        if (!ribbon.Create(&m_frame))
            return nullptr;
        CZUVIRibbonCategory* pHome = ribbon.AddCategory(L"&Home", 0, 0);
        pHome->AddPanel(L"Edit")->Add(new CZUVIRibbonButton(40201, L"Paste"));
        m_frame.RecalcLayout();
        framestest::Settle(m_frame, 100);
        return pHome;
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

TEST_F(FrameInput, AMenuBarShownOnDemandComesUpForAltAndItsMnemonicsAndGoesWithAClickElsewhere)
{
    HMENU hMenu = ::CreateMenu();
    HMENU hFile = ::CreatePopupMenu();
    ::AppendMenuW(hFile, MF_STRING, 40011, L"&Open");
    ::AppendMenuW(hMenu, MF_POPUP, UINT_PTR(hFile), L"&File");
    ::SetMenu(m_frame.GetSafeHwnd(), hMenu);
    CZUVIMenuBar menuBar;
    ASSERT_TRUE(menuBar.Create(&m_frame));
    menuBar.SetAutoHide(TRUE);
    m_frame.RecalcLayout();
    ASSERT_FALSE(menuBar.IsWindowVisible());
    FocusView();

    SendKeys({VK_MENU});
    EXPECT_TRUE(PumpUntil([&] { return menuBar.IsWindowVisible() && ::GetFocus() == menuBar.GetSafeHwnd(); }));
    EXPECT_TRUE(menuBar.IsShownTemporarily());
    ClickWindow(m_frame.View().GetSafeHwnd());
    EXPECT_TRUE(PumpUntil([&] { return !menuBar.IsWindowVisible(); })) << "a click elsewhere hides it again";
    EXPECT_NE(::GetFocus(), menuBar.GetSafeHwnd());

    FocusView();
    SendKeys({VK_MENU});
    ASSERT_TRUE(PumpUntil([&] { return menuBar.IsWindowVisible(); }));
    SendKeys({VK_MENU});
    EXPECT_TRUE(PumpUntil([&] { return !menuBar.IsWindowVisible(); })) << "Alt again gives the focus back";

    FocusView();
    editstest::SendKey(VK_MENU);
    SendKeys({'F'});
    editstest::SendKey(VK_MENU, KEYEVENTF_KEYUP);
    EXPECT_TRUE(PumpUntil([&] { return CZUVIPopupMenu::GetCurrentMenu() != nullptr; })) << "Alt+F opens File";
    EXPECT_TRUE(menuBar.IsWindowVisible());
    if (CZUVIPopupMenu* pMenu = CZUVIPopupMenu::GetCurrentMenu())
        CZUVIPopupMenu::CloseMenu(pMenu, FALSE);
    PumpFor(50);
    menuBar.DestroyWindow();
}

TEST_F(FrameInput, AClickEndsTheRibbonKeyTipsAndOnTheRibbonGivesTheFocusToTheFrame)
{
    CZUVIRibbonBar ribbon;
    ASSERT_NE(AddRibbonWithPaste(ribbon), nullptr);
    CRect rectRibbon;
    ribbon.GetWindowRect(rectRibbon);
    // The empty end of the panel row: the ribbon's own window, no element under it.
    const CPoint ptOnRibbon(rectRibbon.right - 30, rectRibbon.bottom - 25);

    for (const BOOL bOnRibbon : {FALSE, TRUE})
    {
        FocusView();
        ribbon.ShowKeyTips(nullptr, TRUE);
        ASSERT_GE(ribbon.GetKeyTipLevel(), 0);
        const HWND hFocusBefore = ::GetFocus();
        if (bOnRibbon)
            ClickAt(ptOnRibbon);
        else
            ClickWindow(m_frame.View().GetSafeHwnd());
        EXPECT_EQ(ribbon.GetKeyTipLevel(), -1) << "on the ribbon: " << bOnRibbon;
        EXPECT_EQ(::GetFocus(), bOnRibbon ? m_frame.GetSafeHwnd() : hFocusBefore) << "on the ribbon: " << bOnRibbon;
    }
    ribbon.DestroyWindow();
}

TEST_F(FrameInput, AClickOnARibbonElementEndsTheLightBoxAndGoesOn)
{
    framestest::CFramesTestApp app(L"FrameInputLightBox");
    app.App().m_pMainWnd = &m_frame;
    CZUVIRibbonBar ribbon;
    CZUVIRibbonCategory* pHome = AddRibbonWithPaste(ribbon);
    ASSERT_NE(pHome, nullptr);
    CZUVILightBoxOptions options;
    options.openDuration = 0;
    options.closeDuration = 0;
    auto* pDialog = new CZUVILightBoxDialog(0, nullptr, &options);  // modeless: deletes itself
    ASSERT_TRUE(pDialog->Create());
    ASSERT_EQ(m_frame.GetFrameImpl().GetLightBoxDialog(), pDialog);

    CPoint ptTab = pHome->GetTabRect().CenterPoint();
    ribbon.ClientToScreen(&ptTab);
    EXPECT_FALSE(m_frame.GetFrameImpl().ProcessMouseClick(WM_LBUTTONDOWN, ptTab, ribbon.GetSafeHwnd()));
    EXPECT_EQ(m_frame.GetFrameImpl().GetLightBoxDialog(), nullptr);
    PumpFor(50);
    ribbon.DestroyWindow();
    app.App().m_pMainWnd = nullptr;
}

// A toolbar that keeps the presses it receives and does nothing more with them.
class CPressRecordingToolBar : public CZUVIToolBar
{
public:
    std::vector<CPoint> presses;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message != WM_LBUTTONDOWN)
            return CZUVIToolBar::WindowProc(message, wParam, lParam);
        presses.emplace_back(int(short(LOWORD(lParam))), int(short(HIWORD(lParam))));
        return 0;
    }
};

// Alt+drag moves a toolbar's buttons; on a hosted edit box the press must reach the toolbar.
TEST_F(FrameInput, AnAltClickOnAHostedControlGoesToItsToolbar)
{
    CPressRecordingToolBar toolBar;
    ASSERT_TRUE(toolBar.Create(&m_frame, CZUVIToolBar::DefaultBarStyle, 0xE800));
    // Above the view, which fills the client area.
    toolBar.SetWindowPos(&CWnd::wndTop, 0, 0, 300, 30, SWP_NOACTIVATE | SWP_SHOWWINDOW);
    auto* pEdit = new CZUVIToolbarEditBoxButton(40301, -1, ES_AUTOHSCROLL, 150);
    pEdit->SetRect(CRect(4, 2, 154, 24));
    ASSERT_GE(toolBar.InsertButton(pEdit), 0);
    pEdit->OnShow(TRUE);
    ASSERT_NE(pEdit->GetEditBox(), nullptr);
    const HWND hEdit = pEdit->GetEditBox()->GetSafeHwnd();
    ASSERT_TRUE(::IsWindowVisible(hEdit));
    FocusView();
    CRect rectEdit;
    ::GetWindowRect(hEdit, rectEdit);

    // Alt held in the thread's key state only: a real Alt released afterwards would open the
    // frame's system menu.
    BYTE keys[256] = {};
    ::GetKeyboardState(keys);
    const BYTE saved = keys[VK_MENU];
    keys[VK_MENU] = 0x80;
    ::SetKeyboardState(keys);
    editstest::ClickQueued(rectEdit.CenterPoint());
    keys[VK_MENU] = saved;
    ::SetKeyboardState(keys);

    CPoint expected = rectEdit.CenterPoint();
    toolBar.ScreenToClient(&expected);
    EXPECT_EQ(toolBar.presses, std::vector<CPoint>{expected});
    EXPECT_NE(::GetFocus(), hEdit) << "the edit box took no press";
    toolBar.DestroyWindow();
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
