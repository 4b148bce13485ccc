// The Ctrl+Tab windows navigator over an MDI frame with docking panes, driven by real keys and
// clicks: which window it selects first, moving the selection, and what it activates or leaves.

#include "tests/uilib/frames/FramesTestSupport.h"
#include "uilib/docking/panes/ZUVIDockingControlBar.h"
#include "uilib/frames/mdi/ZUVIMDIChildWnd.h"
#include "uilib/frames/mdi/ZUVIMDIFrameWnd.h"
#include "uilib/frames/alerts/ZUVIPopupWindow.h"
#include "uilib/frames/mdi/ZUVIWindowsNavigator.h"

namespace windows_navigator_test
{
using namespace framestest;
using Bar = CZUVIBaseControlBar;

// An MDI frame with two panes and some children. Its key-down pre-translation goes to the frame
// implementation, which opens the navigator on Ctrl+Tab and forwards keys to it while it is open.
class CNavigatorFrame : public CZUVIMDIFrameWnd
{
public:
    BOOL CreateFrame(int nChildren)
    {
        GetFrameImpl().EnableWindowsNavigator(TRUE);
        if (!Create(nullptr, L"Navigator test", WS_OVERLAPPEDWINDOW | WS_VISIBLE | WS_CLIPCHILDREN,
                    CRect(60, 60, 860, 620)))
            return FALSE;
        EnableDocking(Bar::AlignAny);
        for (int i = 0; i < 2; ++i)
        {
            if (!m_panes[i].CreateEx(0, i == 0 ? L"Output" : L"Properties", this, CRect(0, 0, 200, 150), TRUE,
                                     UINT(301 + i),
                                     WS_CHILD | WS_VISIBLE | (i == 0 ? Bar::AlignBottom : Bar::AlignRight), 0x20, 0xF))
                return FALSE;
            m_panes[i].EnableDocking(Bar::AlignAny);
            m_panes[i].DockToFrameSide(i == 0 ? Bar::AlignBottom : Bar::AlignRight, nullptr);
        }
        for (int i = 0; i < nChildren; ++i)
            AddChild();
        RecalcLayout();
        // The pointer rests on the frame's caption, so that the keys reach the frame.
        CRect rectWindow;
        GetWindowRect(rectWindow);
        ::SetCursorPos(rectWindow.CenterPoint().x, rectWindow.top + 8);
        BringToFront(GetSafeHwnd());
        return TRUE;
    }

    CZUVIMDIChildWnd* AddChild()
    {
        auto* pChild = new CZUVIMDIChildWnd;
        CString strTitle;
        strTitle.Format(L"Document %d", int(m_children.size()) + 1);
        if (!pChild->Create(nullptr, strTitle, WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW, rectDefault, this))
            return nullptr;
        m_children.push_back(pChild);
        MDIActivate(pChild);
        return pChild;
    }

    CZUVIDockingControlBar& Pane(int i) { return m_panes[i]; }
    CZUVIMDIChildWnd* Child(int i) const { return m_children[size_t(i)]; }
    BOOL IsNavigatorOpen() { return NavigatorPopup() != nullptr; }
    CZUVIPopupWindow* NavigatorPopup()
    {
        return DYNAMIC_DOWNCAST(CZUVIPopupWindow, CWnd::FromHandlePermanent(GetFrameImpl().GetWindowsNavigatorWnd()));
    }
    CZUVIWindowsNavigator& Navigator()
    {
        return *DYNAMIC_DOWNCAST(CZUVIWindowsNavigator, NavigatorPopup()->GetDialog());
    }
    // Opens the navigator as the frame's next-window command does: no key is held meanwhile.
    BOOL OpenNavigator(BOOL bBackward) { return GetFrameImpl().ShowWindowsNavigator(bBackward); }

    BOOL PreTranslateMessage(MSG* pMsg) override
    {
        if (pMsg->message == WM_KEYDOWN && GetFrameImpl().ProcessKeyboard(int(pMsg->wParam)))
            return TRUE;
        return CZUVIMDIFrameWnd::PreTranslateMessage(pMsg);
    }

protected:
    void PostNcDestroy() override {}

private:
    CZUVIDockingControlBar m_panes[2];
    std::vector<CZUVIMDIChildWnd*> m_children;
};

class WindowsNavigator : public ::testing::Test
{
protected:
    void TearDown() override
    {
        ReleaseModifiers();
        m_frame.DestroyWindow();
    }

    static void Press(WORD wVk) { editstest::SendKey(wVk); }
    static void Lift(WORD wVk) { editstest::SendKey(wVk, KEYEVENTF_KEYUP); }
    static void Tap(WORD wVk)
    {
        Press(wVk);
        Lift(wVk);
        PumpFor(80);
    }
    static void ReleaseModifiers()
    {
        for (WORD wVk : {VK_SHIFT, VK_CONTROL})
            Lift(wVk);
        PumpFor(60);
    }

    // Ctrl (and Shift) held, Tab pressed: the navigator opens and stays while Ctrl is down.
    void OpenWithCtrlTab(BOOL bShift = FALSE)
    {
        Press(VK_CONTROL);
        if (bShift)
            Press(VK_SHIFT);
        Tap(VK_TAB);
        PumpUntil([&] { return m_frame.IsNavigatorOpen(); });
    }
    std::wstring SelectedName() const
    {
        CZUVIWindowsNavigatorObject* pSelected =
            m_frame.IsNavigatorOpen() ? m_frame.Navigator().GetSelection() : nullptr;
        return pSelected != nullptr ? std::wstring(pSelected->m_strName) : std::wstring();
    }
    std::wstring ActiveChildTitle() const
    {
        CString strTitle;
        if (CMDIChildWnd* pActive = m_frame.MDIGetActive())
            pActive->GetWindowText(strTitle);
        return std::wstring(strTitle);
    }

    mutable CNavigatorFrame m_frame;
};

TEST_F(WindowsNavigator, CtrlTabSelectsTheSecondChildAndReleasingCtrlActivatesIt)
{
    ASSERT_TRUE(m_frame.CreateFrame(3));
    ASSERT_EQ(ActiveChildTitle(), L"Document 3");
    OpenWithCtrlTab();
    ASSERT_TRUE(m_frame.IsNavigatorOpen());
    const CZUVIWindowsNavigator& navigator = m_frame.Navigator();
    EXPECT_EQ(navigator.GetToolWindows().size(), 2u);
    ASSERT_EQ(navigator.GetFiles().size(), 3u);
    // z-order: the active child first
    EXPECT_EQ(std::wstring(navigator.GetFiles()[0]->m_strName), L"Document 3");
    EXPECT_EQ(SelectedName(), L"Document 2");
    CString strCaption;
    m_frame.NavigatorPopup()->GetWindowText(strCaption);
    EXPECT_EQ(std::wstring(strCaption), L"Document 2");

    Lift(VK_CONTROL);
    EXPECT_TRUE(PumpUntil([&] { return !m_frame.IsNavigatorOpen(); }));
    EXPECT_EQ(ActiveChildTitle(), L"Document 2");
}

TEST_F(WindowsNavigator, CtrlShiftTabSelectsTheSecondFromTheEndAndTabMovesOn)
{
    ASSERT_TRUE(m_frame.CreateFrame(4));
    OpenWithCtrlTab(TRUE);
    ASSERT_TRUE(m_frame.IsNavigatorOpen());
    EXPECT_EQ(SelectedName(), L"Document 2");  // z-order 4, 3, 2, 1
    Lift(VK_SHIFT);
    Tap(VK_TAB);
    EXPECT_EQ(SelectedName(), L"Document 1");
    Tap(VK_TAB);
    EXPECT_EQ(SelectedName(), L"Document 4");
    // Down past the end of the files goes to the first tool window, Up back to the last file
    Tap(VK_DOWN);
    Tap(VK_DOWN);
    Tap(VK_DOWN);
    Tap(VK_DOWN);
    EXPECT_EQ(SelectedName(), L"Output");
    Tap(VK_UP);
    EXPECT_EQ(SelectedName(), L"Document 1");
    Tap(VK_LEFT);
    EXPECT_EQ(SelectedName(), L"Properties");
    Tap(VK_HOME);
    EXPECT_EQ(SelectedName(), L"Output");
    Tap(VK_RETURN);
    EXPECT_TRUE(PumpUntil([&] { return !m_frame.IsNavigatorOpen(); }));
    EXPECT_EQ(ActiveChildTitle(), L"Document 4");
    const HWND hwndFocus = ::GetFocus();
    EXPECT_TRUE(hwndFocus == m_frame.Pane(0).GetSafeHwnd() || ::IsChild(m_frame.Pane(0).GetSafeHwnd(), hwndFocus));
}

TEST_F(WindowsNavigator, WithOneChildTabStaysAndDownReachesTheTools)
{
    ASSERT_TRUE(m_frame.CreateFrame(1));
    OpenWithCtrlTab();
    ASSERT_TRUE(m_frame.IsNavigatorOpen());
    EXPECT_EQ(SelectedName(), L"Document 1");
    Tap(VK_TAB);
    EXPECT_EQ(SelectedName(), L"Document 1");
    Tap(VK_DOWN);
    EXPECT_EQ(SelectedName(), L"Output");
}

// A pane hidden at a side of the frame is still a tool window: it is listed after the panes in
// sight, and choosing it brings it forward with the focus.
TEST_F(WindowsNavigator, AnAutoHiddenPaneIsListedAndChoosingItActivatesIt)
{
    ASSERT_TRUE(m_frame.CreateFrame(1));
    ASSERT_TRUE(m_frame.GetDockManager()->EnableAutoHideSides(Bar::AlignAny));
    ASSERT_NE(m_frame.Pane(0).SetAutoHideMode(TRUE, Bar::AlignBottom, nullptr, FALSE), nullptr);
    m_frame.RecalcLayout();
    ASSERT_FALSE(m_frame.Pane(0).IsWindowVisible());
    OpenWithCtrlTab();
    ASSERT_TRUE(m_frame.IsNavigatorOpen());
    const CZUVIWindowsNavigator::ObjectList& tools = m_frame.Navigator().GetToolWindows();
    ASSERT_EQ(tools.size(), 2u);
    EXPECT_EQ(std::wstring(tools[0]->m_strName), L"Properties");
    EXPECT_EQ(std::wstring(tools[1]->m_strName), L"Output");
    Tap(VK_DOWN);
    Tap(VK_DOWN);
    EXPECT_EQ(SelectedName(), L"Output");
    Tap(VK_RETURN);
    EXPECT_TRUE(PumpUntil([&] { return !m_frame.IsNavigatorOpen(); }));
    EXPECT_TRUE(m_frame.Pane(0).IsActive());
    const HWND hFocus = ::GetFocus();
    EXPECT_TRUE(hFocus == m_frame.Pane(0).GetSafeHwnd() || ::IsChild(m_frame.Pane(0).GetSafeHwnd(), hFocus));
}

TEST_F(WindowsNavigator, ALetterOrAClickOutsideClosesWithoutSwitching)
{
    ASSERT_TRUE(m_frame.CreateFrame(3));
    OpenWithCtrlTab();
    ASSERT_TRUE(m_frame.IsNavigatorOpen());
    Tap('K');
    EXPECT_TRUE(PumpUntil([&] { return !m_frame.IsNavigatorOpen(); }));
    ReleaseModifiers();
    PumpFor(100);
    EXPECT_EQ(ActiveChildTitle(), L"Document 3");

    // (pointer events resynchronise the modifier keys under X: a click comes without Ctrl held)
    m_frame.OpenNavigator(FALSE);
    ASSERT_TRUE(m_frame.IsNavigatorOpen());
    CRect rectFrame;
    m_frame.GetWindowRect(rectFrame);
    ClickAt(CPoint(rectFrame.left + 20, rectFrame.bottom - 20));
    EXPECT_TRUE(PumpUntil([&] { return !m_frame.IsNavigatorOpen(); }));
    EXPECT_EQ(ActiveChildTitle(), L"Document 3");
}

TEST_F(WindowsNavigator, AClickOnAnItemSelectsItAndReleasingOnItActivatesIt)
{
    ASSERT_TRUE(m_frame.CreateFrame(3));
    m_frame.OpenNavigator(FALSE);
    ASSERT_TRUE(m_frame.IsNavigatorOpen());
    CZUVIWindowsNavigatorObject* pFirst = m_frame.Navigator().GetFiles()[2];
    CPoint ptItem = pFirst->m_rect.CenterPoint();
    m_frame.Navigator().ClientToScreen(&ptItem);
    ClickAt(ptItem);
    EXPECT_TRUE(PumpUntil([&] { return !m_frame.IsNavigatorOpen(); }));
    EXPECT_EQ(ActiveChildTitle(), L"Document 1");
}

TEST_F(WindowsNavigator, ManyFilesUseUpToFourColumnsThenScrollWithArrows)
{
    ASSERT_TRUE(m_frame.CreateFrame(90));
    m_frame.OpenNavigator(FALSE);
    ASSERT_TRUE(m_frame.IsNavigatorOpen());
    CZUVIWindowsNavigator& navigator = m_frame.Navigator();
    EXPECT_EQ(navigator.GetFiles().size(), 90u);
    EXPECT_EQ(navigator.GetColumns(), 4);
    EXPECT_GT(navigator.GetExtraSize().cx, 0);
    // The popup grows with the columns: every shown file lies inside the dialog.
    CRect rectDialog;
    navigator.GetClientRect(rectDialog);
    for (CZUVIWindowsNavigatorObject* pFile : navigator.GetFiles())
    {
        if (pFile->IsShown())
        {
            EXPECT_TRUE(rectDialog.right >= pFile->m_rect.right && rectDialog.bottom >= pFile->m_rect.bottom)
                << std::wstring(pFile->m_strName);
        }
    }
    const auto& files = navigator.GetFiles();
    const auto itDown = std::find_if(files.begin(), files.end(), [](auto* p) { return p->m_nArrow == 1; });
    ASSERT_NE(itDown, files.end());
    EXPECT_FALSE(files.back()->IsShown());
    // End scrolls the list until the last file stands as itself
    Tap(VK_END);
    EXPECT_EQ(SelectedName(), L"Document 1");
    EXPECT_TRUE(files.back()->IsShown());
    EXPECT_EQ(files.back()->m_nArrow, 0);
    EXPECT_TRUE(std::any_of(files.begin(), files.end(), [](auto* p) { return p->m_nArrow == -1; }));
}
TEST_F(WindowsNavigator, TheNavigatorGoesWithItsFrame)
{
    ASSERT_TRUE(m_frame.CreateFrame(2));
    ASSERT_TRUE(m_frame.OpenNavigator(FALSE));
    const HWND hPopup = m_frame.GetFrameImpl().GetWindowsNavigatorWnd();
    ASSERT_TRUE(::IsWindow(hPopup));
    // A second request while it is open keeps the same window.
    EXPECT_TRUE(m_frame.OpenNavigator(TRUE));
    EXPECT_EQ(m_frame.GetFrameImpl().GetWindowsNavigatorWnd(), hPopup);
    m_frame.DestroyWindow();
    EXPECT_FALSE(::IsWindow(hPopup));
}

TEST_F(WindowsNavigator, LeavingTheApplicationClosesTheNavigator)
{
    ASSERT_TRUE(m_frame.CreateFrame(2));
    ASSERT_TRUE(m_frame.OpenNavigator(FALSE));
    const HWND hPopup = m_frame.GetFrameImpl().GetWindowsNavigatorWnd();
    ASSERT_TRUE(::IsWindow(hPopup));
    m_frame.SendMessage(WM_ACTIVATEAPP, FALSE, 0);
    EXPECT_TRUE(PumpUntil([&] { return !::IsWindow(hPopup); }));
    EXPECT_FALSE(m_frame.IsNavigatorOpen());
}
}  // namespace windows_navigator_test
