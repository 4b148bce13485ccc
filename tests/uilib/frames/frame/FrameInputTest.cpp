// Input routed by a real SDI frame before the platform translates it: Alt alone moves the focus to
// the menu bar and back, a menu bar shown on demand comes and goes, a click ends the ribbon's key
// tips and the light box over the frame, Alt+click on a hosted control reaches its toolbar,
// Ctrl+Tab is left to the view in a single-document frame, the next-pane and previous-pane
// commands walk the focus between the view and the docked panes, a click outside a sub-menu goes
// to the menus it opened from or closes them all, and a popup opened for a control closes itself.
#include "tests/uilib/frames/FramesTestSupport.h"

#include "uilib/bars/menus/ZUVIMenuBar.h"
#include "uilib/bars/menus/ZUVIPopupMenu.h"
#include "uilib/bars/menus/ZUVIPopupMenuBar.h"
#include "uilib/bars/toolbars/ZUVIToolBar.h"
#include "uilib/bars/buttons/ZUVIToolbarEditBoxButton.h"
#include "uilib/bars/menubuttons/ZUVIToolbarMenuButton.h"
#include "uilib/controls/pickers/ZUVIColorBar.h"
#include "uilib/controls/dialogs/ZUVILightBoxDialog.h"
#include "uilib/docking/panes/ZUVIDockingControlBar.h"
#include "uilib/ribbon/bar/ZUVIRibbonBar.h"
#include "uilib/ribbon/buttons/ZUVIRibbonButton.h"
#include "uilib/ribbon/categories/ZUVIRibbonCategory.h"
#include "uilib/ribbon/panels/ZUVIRibbonPanel.h"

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

// A click outside an open sub-menu belongs to the menus it opened from: inside one of them it
// reaches that menu, elsewhere every menu closes.
TEST_F(FrameInput, AClickOutsideASubMenuReachesItsParentMenuOrClosesThemAll)
{
    constexpr UINT kOpen = 40011;
    constexpr UINT kFirstFile = 40013;
    m_frame.handled = {kOpen, kFirstFile};
    CMenu recent;
    ASSERT_TRUE(recent.CreatePopupMenu());
    recent.AppendMenu(MF_STRING, kFirstFile, L"First file");
    CMenu file;
    ASSERT_TRUE(file.CreatePopupMenu());
    file.AppendMenu(MF_STRING, kOpen, L"&Open");
    file.AppendMenu(MF_POPUP, UINT_PTR(recent.Detach()), L"&Recent");

    // The File menu with its Recent sub-menu open; the File menu, or null.
    const auto openRecent = [&]() -> CZUVIPopupMenu*
    {
        FocusView();
        CRect rectFrame;
        m_frame.GetWindowRect(rectFrame);
        auto* pFile = new CZUVIPopupMenu;
        pFile->SetOwnsMenuHandle(FALSE);
        if (!pFile->Create(&m_frame, rectFrame.left + 40, rectFrame.top + 80, file.GetSafeHmenu()))
            return nullptr;
        PumpUntil([&] { return pFile->IsWindowVisible() != FALSE; });
        auto* pRecent = DYNAMIC_DOWNCAST(CZUVIToolbarMenuButton, pFile->GetItemAt(1));
        if (pRecent == nullptr || !pRecent->OpenMenu())
            return nullptr;
        const bool bOpened = PumpUntil(
            [&]
            {
                CZUVIPopupMenu* pCurrent = CZUVIPopupMenu::GetCurrentMenu();
                return pCurrent != nullptr && pCurrent != pFile && pCurrent->IsWindowVisible();
            });
        return bOpened ? pFile : nullptr;
    };
    const auto noMenuLeft = [] { return CZUVIPopupMenu::GetCurrentMenu() == nullptr; };

    // A press without a pause first: resting on another item would close the sub-menu by itself.
    const auto pressAt = [](CPoint point)
    {
        editstest::SendMouse(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, point);
        editstest::SendMouse(MOUSEEVENTF_LEFTDOWN);
        editstest::SendMouse(MOUSEEVENTF_LEFTUP);
    };

    CZUVIPopupMenu* pFile = openRecent();
    ASSERT_NE(pFile, nullptr);
    pressAt(barstest::ButtonPoint(*pFile->GetMenuBar(), 0));
    EXPECT_TRUE(PumpUntil([&] { return m_frame.commands == std::vector<UINT>{kOpen}; }))
        << "the File menu took the click on its Open item";
    EXPECT_TRUE(PumpUntil(noMenuLeft));

    pFile = openRecent();
    ASSERT_NE(pFile, nullptr);
    const HWND hFile = pFile->GetSafeHwnd();
    ClickWindow(m_frame.View().GetSafeHwnd());
    EXPECT_TRUE(PumpUntil([&] { return noMenuLeft() && !::IsWindow(hFile); })) << "every menu closed";
    EXPECT_EQ(m_frame.commands, std::vector<UINT>{kOpen});
}

// What a control that opened a colour popup on its own behalf is told.
struct CRecordingColorOwner : CZUVIColorBarOwner
{
    void UpdateColor(COLORREF) override {}
    void CloseColorPopup() override { ++closed; }
    int closed = 0;
};

// A popup opened on behalf of a control closes itself on a click outside it: the frame lets the
// click through to it.
TEST_F(FrameInput, AClickOutsideAPopupOfAControlIsLeftToThePopup)
{
    CRecordingColorOwner owner;
    CArray<COLORREF, COLORREF> colors;
    colors.Add(RGB(255, 0, 0));
    colors.Add(RGB(0, 0, 255));
    auto* pPopup = new CColorPopup(colors, RGB(255, 0, 0), nullptr, nullptr, 2, COLORREF(-1), 0);
    pPopup->GetMenuBar()->SetOwnerGrid(&owner);
    FocusView();
    CRect rectFrame;
    m_frame.GetWindowRect(rectFrame);
    ASSERT_TRUE(pPopup->Create(&m_frame, rectFrame.left + 40, rectFrame.top + 80));
    const HWND hPopup = pPopup->GetSafeHwnd();
    ASSERT_EQ(pPopup->GetBarOwnerItem(), &owner);

    CRect rectView;
    m_frame.View().GetWindowRect(rectView);
    const CPoint ptOnView(rectView.right - 20, rectView.bottom - 20);
    EXPECT_FALSE(
        m_frame.GetFrameImpl().ProcessMouseClick(WM_LBUTTONDOWN, ptOnView, pPopup->GetMenuBar()->GetSafeHwnd()));
    EXPECT_TRUE(::IsWindow(hPopup)) << "the frame did not close it";

    ClickAt(ptOnView);
    EXPECT_TRUE(PumpUntil([&] { return !::IsWindow(hPopup); }));
    EXPECT_EQ(owner.closed, 1);
}
}  // namespace frame_input_test
