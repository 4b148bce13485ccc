// The library's MDI frame and children as real windows: creation, activation, sizing and closing,
// the window list of the Window menu, Ctrl+F6, detached frames and tabbed children.

#include "platform/mfc/Mfc.h"
#include "tests/uilib/controls/DialogTestSupport.h"
#include "uilib/bars/menus/ZUVIPopupMenu.h"
#include "uilib/bars/toolbars/ZUVIToolBar.h"
#include "uilib/bars/menus/ZUVIMenuBar.h"
#include "uilib/bars/managers/ZUVIMenuHash.h"
#include "uilib/bars/buttons/ZUVIToolbarButton.h"
#include "uilib/bars/menubuttons/ZUVIToolbarMenuButtonsButton.h"
#include "uilib/bars/menubuttons/ZUVIToolbarSystemMenuButton.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/frames/mdi/ZUVIMDIChildWnd.h"
#include "uilib/frames/mdi/ZUVIMDIFrameWnd.h"

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace mdi_frame_test
{
// The frame's menu: File, then a Window popup with the platform's window commands.
HMENU CreateFrameMenu()
{
    HMENU hMenu = ::CreateMenu();
    HMENU hFile = ::CreatePopupMenu();
    ::AppendMenuW(hFile, MF_STRING, ID_FILE_NEW, L"&New");
    ::AppendMenuW(hMenu, MF_POPUP, reinterpret_cast<UINT_PTR>(hFile), L"&File");
    HMENU hWindow = ::CreatePopupMenu();
    ::AppendMenuW(hWindow, MF_STRING, ID_WINDOW_CASCADE, L"&Cascade");
    ::AppendMenuW(hWindow, MF_STRING, ID_WINDOW_TILE_HORZ, L"&Tile");
    ::AppendMenuW(hMenu, MF_POPUP, reinterpret_cast<UINT_PTR>(hWindow), L"&Window");
    return hMenu;
}

// A visible main frame (deleted with its window) whose client knows the Window popup.
CZUVIMDIFrameWnd* CreateMainFrame(LPCTSTR lpszTitle = L"App", const CRect& rect = CRect(40, 40, 840, 640))
{
    auto* pFrame = new CZUVIMDIFrameWnd;
    pFrame->m_hMenuDefault = CreateFrameMenu();
    if (!pFrame->Create(nullptr, lpszTitle, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE | WS_VISIBLE, rect))
        return nullptr;
    ::SetMenu(pFrame->GetSafeHwnd(), pFrame->m_hMenuDefault);
    BringToFront(pFrame->GetSafeHwnd());
    return pFrame;
}

// A library child (deleted with its window) in the frame's client.
CZUVIMDIChildWnd* CreateChild(CMDIFrameWnd* pFrame, LPCTSTR lpszTitle,
                              DWORD dwStyle = WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW)
{
    auto* pChild = new CZUVIMDIChildWnd;
    if (!pChild->Create(nullptr, lpszTitle, dwStyle, CRect(10, 10, 310, 210), pFrame))
        return nullptr;
    return pChild;
}

struct MenuItem
{
    UINT nID;
    std::wstring text;
    bool bChecked;
};

// Opens the frame's Window popup as a library popup menu and reads its items.
std::vector<MenuItem> OpenWindowMenu(CZUVIMDIFrameWnd* pFrame)
{
    auto* pMenu = new CZUVIPopupMenu;
    pMenu->SetOwnsMenuHandle(FALSE);  // the frame's own Window popup
    std::vector<MenuItem> items;
    if (!pMenu->Create(pFrame, 100, 100, pFrame->GetWindowPopup()))
        return items;
    for (int i = 0; i < pMenu->GetItemCount(); ++i)
    {
        CZUVIToolbarButton* pButton = pMenu->GetItemAt(i);
        if (pButton->IsSeparator())
            continue;
        items.push_back({pButton->m_nID, std::wstring(pButton->m_strText.GetString()),
                         (pButton->m_nStyle & CZUVIToolbarButton::StateChecked) != 0});
    }
    CZUVIPopupMenu::CloseMenu(pMenu, FALSE);
    PumpFor(50);
    return items;
}

// The window-list entries only (the Window popup's own commands dropped).
std::vector<MenuItem> WindowList(CZUVIMDIFrameWnd* pFrame)
{
    std::vector<MenuItem> list;
    for (const MenuItem& item : OpenWindowMenu(pFrame))
        if (item.nID >= CZUVIMDIFrameWnd::FirstWindowListCommand)
            list.push_back(item);
    return list;
}

// Ctrl held while a key is pressed and released.
void SendCtrlKey(WORD wKey)
{
    std::vector<INPUT> inputs(4);
    for (INPUT& input : inputs)
        input.type = INPUT_KEYBOARD;
    inputs[0].ki.wVk = VK_CONTROL;
    inputs[1].ki.wVk = wKey;
    inputs[2].ki.wVk = wKey;
    inputs[2].ki.dwFlags = KEYEVENTF_KEYUP;
    inputs[3].ki.wVk = VK_CONTROL;
    inputs[3].ki.dwFlags = KEYEVENTF_KEYUP;
    ::SendInput(UINT(inputs.size()), inputs.data(), sizeof(INPUT));
    PumpFor(150);
}

// Records the classes of the windows this thread creates while it lives.
class CCreatedClasses
{
public:
    CCreatedClasses()
    {
        s_pThis = this;
        m_hHook = ::SetWindowsHookExW(WH_CBT, &CCreatedClasses::Hook, nullptr, ::GetCurrentThreadId());
    }
    ~CCreatedClasses()
    {
        ::UnhookWindowsHookEx(m_hHook);
        s_pThis = nullptr;
    }
    CCreatedClasses(const CCreatedClasses&) = delete;
    CCreatedClasses& operator=(const CCreatedClasses&) = delete;

    bool Saw(const std::wstring& prefix) const
    {
        for (const std::wstring& name : m_names)
            if (name.compare(0, prefix.size(), prefix) == 0)
                return true;
        return false;
    }

private:
    static LRESULT CALLBACK Hook(int nCode, WPARAM wParam, LPARAM lParam)
    {
        if (nCode == HCBT_CREATEWND && s_pThis != nullptr)
        {
            wchar_t szClass[256] = {};
            ::GetClassNameW(reinterpret_cast<HWND>(wParam), szClass, 256);
            s_pThis->m_names.emplace_back(szClass);
        }
        return ::CallNextHookEx(nullptr, nCode, wParam, lParam);
    }

    static inline CCreatedClasses* s_pThis = nullptr;
    HHOOK m_hHook = nullptr;
    std::vector<std::wstring> m_names;
};

std::wstring ClassOf(HWND hWnd)
{
    wchar_t szClass[256] = {};
    ::GetClassNameW(hWnd, szClass, 256);
    return szClass;
}

CZUVIMDIFrameWnd* FrameOf(CZUVIMDIChildWnd* pChild)
{
    return DYNAMIC_DOWNCAST(CZUVIMDIFrameWnd, pChild->GetMDIFrame());
}

class MDIFrameTest : public ::testing::Test
{
protected:
    // Frames delete their children's objects as they go: only window handles are kept meanwhile.
    void TearDown() override
    {
        std::vector<HWND> frames;
        for (CFrameWnd* pFrame : CZUVIFrameImpl::GetFrameList())
            if (pFrame->IsKindOf(RUNTIME_CLASS(CZUVIMDIFrameWnd)))
                frames.push_back(pFrame->GetSafeHwnd());
        for (HWND hFrame : frames)
            if (::IsWindow(hFrame))
                ::DestroyWindow(hFrame);
        PumpFor(50);
    }
};
}  // namespace mdi_frame_test

using namespace mdi_frame_test;

TEST_F(MDIFrameTest, ChildrenAreCreatedActivatedMaximizedRestoredAndClosed)
{
    CZUVIMDIFrameWnd* pFrame = CreateMainFrame();
    ASSERT_NE(pFrame, nullptr);
    CZUVIMDIChildWnd* pFirst = CreateChild(pFrame, L"First");
    CZUVIMDIChildWnd* pSecond = CreateChild(pFrame, L"Second");
    ASSERT_NE(pFirst, nullptr);
    ASSERT_NE(pSecond, nullptr);
    PumpFor(50);
    EXPECT_EQ(pFrame->MDIGetActive(), pSecond);
    EXPECT_TRUE(pSecond->IsActive());
    EXPECT_FALSE(pFirst->IsActive());
    EXPECT_EQ(pFirst->GetOwningFrame(), pFrame);

    pFrame->MDIActivate(pFirst);
    EXPECT_TRUE(pFirst->IsActive());
    EXPECT_FALSE(pSecond->IsActive());

    pFrame->MDIMaximize(pFirst);
    EXPECT_TRUE(pFirst->IsZoomed());
    pFrame->MDIRestore(pFirst);
    EXPECT_FALSE(pFirst->IsZoomed());

    const HWND hFirst = pFirst->GetSafeHwnd();
    pFirst->SendMessage(WM_CLOSE);
    PumpFor(50);
    EXPECT_FALSE(::IsWindow(hFirst));
    CArray<CZUVIMDIChildWnd*, CZUVIMDIChildWnd*> children;
    pFrame->GetMDIChildren(children);
    ASSERT_EQ(children.GetSize(), 1);
    EXPECT_EQ(children[0], pSecond);
    const std::vector<CFrameWnd*>& frames = CZUVIFrameImpl::GetFrameList();
    EXPECT_EQ(std::count(frames.begin(), frames.end(), static_cast<CFrameWnd*>(pSecond)), 1);
    EXPECT_EQ(pFrame->MDIGetActive(), pSecond);
}

// A layout that throws (a bar's or the application's own sizing) must not leave the frame's layout
// guard on: the next layout runs.
TEST_F(MDIFrameTest, ALayoutThatThrowsDoesNotStopTheNextOne)
{
    struct CThrowingLayoutFrame : CZUVIMDIFrameWnd
    {
        void AdjustClientArea() override
        {
            ++nAdjusted;
            if (std::exchange(bThrow, FALSE))
                AfxThrowMemoryException();
            CZUVIMDIFrameWnd::AdjustClientArea();
        }
        int nAdjusted = 0;
        BOOL bThrow = FALSE;
    };
    auto* pFrame = new CThrowingLayoutFrame;
    ASSERT_TRUE(pFrame->Create(nullptr, L"App", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(40, 40, 640, 480)));
    PumpFor(50);
    pFrame->bThrow = TRUE;
    const int nBefore = pFrame->nAdjusted;
    try
    {
        pFrame->RecalcLayout();
        ADD_FAILURE() << "the layout did not throw";
    }
    catch (CMemoryException* pException)
    {
        pException->Delete();
    }
    ASSERT_EQ(pFrame->nAdjusted, nBefore + 1);
    pFrame->RecalcLayout();
    EXPECT_EQ(pFrame->nAdjusted, nBefore + 2);
}

// A maximized active child puts its system-menu button first on the menu bar and its minimize,
// restore and close buttons last (close disabled when its system menu greys it); restored, they go.
TEST_F(MDIFrameTest, AMaximizedChildShowsItsWindowButtonsOnTheMenuBar)
{
    CZUVIMDIFrameWnd* pFrame = CreateMainFrame();
    ASSERT_NE(pFrame, nullptr);
    CZUVIMenuBar menuBar;
    ASSERT_TRUE(menuBar.Create(pFrame));
    pFrame->RecalcLayout();
    const int nItems = menuBar.GetButtonCount();
    const auto frameMoved = [pFrame]
    {
        pFrame->SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);
        PumpFor(50);
    };
    struct Case
    {
        const char* name;
        DWORD dwStyle;
        bool bCloseGreyed;
        std::vector<UINT> commands;
    };
    const Case cases[] = {
        {"every box", WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW, false, {SC_MINIMIZE, SC_RESTORE, SC_CLOSE}},
        {"no minimize box, close greyed",
         (WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW) & ~WS_MINIMIZEBOX,
         true,
         {SC_RESTORE, SC_CLOSE}},
    };
    for (const Case& test : cases)
    {
        CZUVIMDIChildWnd* pChild = CreateChild(pFrame, L"Doc", test.dwStyle);
        ASSERT_NE(pChild, nullptr) << test.name;
        HMENU hSysMenu = ::GetSystemMenu(pChild->GetSafeHwnd(), FALSE);
        if (test.bCloseGreyed)
            ::EnableMenuItem(hSysMenu, SC_CLOSE, MF_BYCOMMAND | MF_GRAYED);
        pFrame->MDIMaximize(pChild);
        frameMoved();

        EXPECT_TRUE(menuBar.AreChildWindowButtonsShown()) << test.name;
        ASSERT_EQ(menuBar.GetButtonCount(), nItems + 1 + int(test.commands.size())) << test.name;
        auto* pSystem = DYNAMIC_DOWNCAST(CZUVIToolbarSystemMenuButton, menuBar.GetButton(0));
        ASSERT_NE(pSystem, nullptr) << test.name;
        EXPECT_EQ(pSystem->GetSystemMenu(), hSysMenu) << test.name;
        for (size_t i = 0; i < test.commands.size(); ++i)
        {
            auto* pButton = DYNAMIC_DOWNCAST(CZUVIToolbarMenuButtonsButton, menuBar.GetButton(nItems + 1 + int(i)));
            ASSERT_NE(pButton, nullptr) << test.name;
            EXPECT_EQ(pButton->GetSystemCommand(), test.commands[i]) << test.name;
            const bool bDisabled = (pButton->m_nStyle & CZUVIToolbarButton::StateDisabled) != 0;
            EXPECT_EQ(bDisabled, test.bCloseGreyed && test.commands[i] == SC_CLOSE) << test.name;
        }

        pFrame->MDIRestore(pChild);
        frameMoved();
        EXPECT_FALSE(menuBar.AreChildWindowButtonsShown()) << test.name;
        EXPECT_EQ(menuBar.GetButtonCount(), nItems) << test.name;
        EXPECT_EQ(DYNAMIC_DOWNCAST(CZUVIToolbarSystemMenuButton, menuBar.GetButton(0)), nullptr) << test.name;
        pChild->DestroyWindow();
        PumpFor(20);
    }
    menuBar.DestroyWindow();
}

// The menu bar shows the menu of the active child's document type, else the frame's own menu, and
// keeps the user's items of each; the frame itself shows no menu meanwhile.
TEST_F(MDIFrameTest, TheMenuBarFollowsTheActiveChildsDocumentMenuAndKeepsItsItems)
{
    CZUVIMDIFrameWnd* pFrame = CreateMainFrame();
    ASSERT_NE(pFrame, nullptr);
    CZUVIMenuBar menuBar;
    ASSERT_TRUE(menuBar.Create(pFrame));
    pFrame->RecalcLayout();
    const HMENU hFrameMenu = menuBar.GetHMenu();
    const auto texts = [&menuBar]
    {
        std::vector<CString> result;
        for (int i = 0; i < menuBar.GetButtonCount(); i++)
            result.push_back(menuBar.GetButton(i)->m_strText);
        return result;
    };
    const std::vector<CString> frameItems = texts();
    HMENU hDocumentMenu = ::CreateMenu();
    HMENU hSheet = ::CreatePopupMenu();
    ::AppendMenuW(hSheet, MF_STRING, ID_FILE_NEW, L"&Insert");
    ::AppendMenuW(hDocumentMenu, MF_POPUP, reinterpret_cast<UINT_PTR>(hSheet), L"&Sheet");
    HMENU hWindow = ::CreatePopupMenu();
    ::AppendMenuW(hWindow, MF_STRING, ID_WINDOW_CASCADE, L"&Cascade");
    ::AppendMenuW(hDocumentMenu, MF_POPUP, reinterpret_cast<UINT_PTR>(hWindow), L"&Window");

    auto* pSheetChild = new CZUVIMDIChildWnd;
    pSheetChild->m_hMenuShared = hDocumentMenu;
    ASSERT_TRUE(pSheetChild->Create(nullptr, L"Sheet", WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW,
                                    CRect(10, 10, 310, 210), pFrame));
    PumpFor(20);
    EXPECT_EQ(menuBar.GetHMenu(), hDocumentMenu);
    EXPECT_EQ(texts(), (std::vector<CString>{L"&Sheet", L"&Window"}));
    EXPECT_EQ(::GetMenu(pFrame->GetSafeHwnd()), nullptr);
    ASSERT_TRUE(menuBar.RemoveButton(0));

    CZUVIMDIChildWnd* pPlain = CreateChild(pFrame, L"Plain");
    ASSERT_NE(pPlain, nullptr);
    PumpFor(20);
    EXPECT_EQ(menuBar.GetHMenu(), hFrameMenu);
    EXPECT_EQ(texts(), frameItems);
    pFrame->MDIActivate(pSheetChild);
    PumpFor(20);
    EXPECT_EQ(menuBar.GetHMenu(), hDocumentMenu);
    EXPECT_EQ(texts(), std::vector<CString>{L"&Window"});

    pSheetChild->SendMessage(WM_CLOSE);
    PumpFor(20);
    EXPECT_EQ(menuBar.GetHMenu(), hFrameMenu);
    pPlain->SendMessage(WM_CLOSE);
    PumpFor(20);
    EXPECT_EQ(menuBar.GetHMenu(), hFrameMenu);
    EXPECT_EQ(texts(), frameItems);
    EXPECT_EQ(::GetMenu(pFrame->GetSafeHwnd()), nullptr);
    menuBar.DestroyWindow();
    // Handles are reused: no later menu may meet these menus' items.
    g_menuHash.RemoveButtons(hDocumentMenu);
    g_menuHash.RemoveButtons(hFrameMenu);
    ::DestroyMenu(hDocumentMenu);
}

// The window buttons sit at the bar's right end, one pixel apart, and a real click on each runs its
// system command on the maximized child; refreshed after the bar's buttons were rebuilt without
// them, they come back for the active child.
TEST_F(MDIFrameTest, WindowButtonsAtTheBarsEndRunTheirCommandsOnTheMaximizedChild)
{
    CZUVIMDIFrameWnd* pFrame = CreateMainFrame();
    ASSERT_NE(pFrame, nullptr);
    CZUVIMenuBar menuBar;
    ASSERT_TRUE(menuBar.Create(pFrame));
    pFrame->RecalcLayout();
    const int nItems = menuBar.GetButtonCount();
    CZUVIMDIChildWnd* pChild = CreateChild(pFrame, L"Doc");
    ASSERT_NE(pChild, nullptr);
    const HWND hChild = pChild->GetSafeHwnd();
    const auto maximize = [&]
    {
        pFrame->MDIMaximize(pChild);
        pFrame->SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);
        pFrame->RecalcLayout();
        PumpFor(50);
        return menuBar.AreChildWindowButtonsShown() && menuBar.GetButtonCount() == nItems + 4;
    };
    const auto clickButton = [&](UINT uiCommand)
    {
        for (int i = 0; i < menuBar.GetButtonCount(); ++i)
        {
            auto* pButton = DYNAMIC_DOWNCAST(CZUVIToolbarMenuButtonsButton, menuBar.GetButton(i));
            if (pButton == nullptr || pButton->GetSystemCommand() != uiCommand)
                continue;
            CPoint point = pButton->Rect().CenterPoint();
            menuBar.ClientToScreen(&point);
            // Undocked, the bar may lie under the MDI client: it goes above it for the click.
            menuBar.SetWindowPos(&CWnd::wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
            ASSERT_EQ(::WindowFromPoint(point), menuBar.GetSafeHwnd());
            ClickAt(point);
            return;
        }
        ADD_FAILURE() << "no button for " << uiCommand;
    };

    ASSERT_TRUE(maximize());
    CRect client;
    menuBar.GetClientRect(client);
    // A square of the system's menu-button width, less the frame edge the system draws around it.
    const CSize size = menuBar.GetWindowButtonSize();
    EXPECT_EQ(size.cx, size.cy);
    EXPECT_GT(size.cx, 0);
    EXPECT_LE(size.cx, ::GetSystemMetrics(SM_CXMENUSIZE));
    CRect expected(client.BottomRight() - size, size);
    for (int i = menuBar.GetButtonCount() - 1; i > nItems; --i)
    {
        EXPECT_EQ(menuBar.GetButton(i)->Rect(), expected) << i;
        expected.OffsetRect(-(size.cx + 1), 0);
    }
    // The last menu item ends before the first window button.
    EXPECT_LE(menuBar.GetButton(nItems)->Rect().right, expected.right + 1);

    clickButton(SC_RESTORE);
    EXPECT_TRUE(PumpUntil([hChild] { return !::IsZoomed(hChild); }));
    ASSERT_TRUE(maximize());
    clickButton(SC_MINIMIZE);
    EXPECT_TRUE(PumpUntil([hChild] { return ::IsIconic(hChild) != FALSE; }));

    // Buttons rebuilt while hidden come back through the refresh.
    ASSERT_TRUE(maximize());
    menuBar.ShowChildWindowButtons(FALSE, nullptr, TRUE);
    ASSERT_EQ(menuBar.GetButtonCount(), nItems);
    menuBar.RefreshChildWindowButtons(TRUE);
    EXPECT_TRUE(menuBar.AreChildWindowButtonsShown());
    EXPECT_EQ(menuBar.GetButtonCount(), nItems + 4);

    auto* pClose = DYNAMIC_DOWNCAST(CZUVIToolbarMenuButtonsButton, menuBar.GetButton(menuBar.GetButtonCount() - 1));
    ASSERT_NE(pClose, nullptr);
    EXPECT_EQ(pClose->m_nStyle & CZUVIToolbarButton::StateDisabled, 0u);
    clickButton(SC_CLOSE);
    EXPECT_TRUE(PumpUntil([hChild] { return !::IsWindow(hChild); }));
    menuBar.DestroyWindow();
}

// Context help: the help cursor holds the mouse until a real click names the window under it; a
// toolbar button gives its command's help context, Esc ends the mode without help.
namespace mdi_frame_help_test
{
class CHelpRecordingFrame : public CZUVIMDIFrameWnd
{
public:
    void WinHelp(DWORD_PTR dwData, UINT nCmd) override { requests.emplace_back(dwData, nCmd); }
    std::vector<std::pair<DWORD_PTR, UINT>> requests;
};

// Runs inside the help mode's own loop: raw input only, nothing pumped, so that the mode sees it.
std::function<void()> g_helpStep;
void CALLBACK RunHelpStep(HWND, UINT, UINT_PTR id, DWORD)
{
    ::KillTimer(nullptr, id);
    const std::function<void()> step = std::move(g_helpStep);
    g_helpStep = nullptr;
    if (step)
        step();
}

void RawInput(std::vector<INPUT> inputs)
{
    ::SendInput(UINT(inputs.size()), inputs.data(), sizeof(INPUT));
}

INPUT MouseInput(DWORD dwFlags)
{
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = dwFlags;
    return input;
}

INPUT KeyInput(WORD wKey, DWORD dwFlags)
{
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = wKey;
    input.ki.dwFlags = dwFlags;
    return input;
}
}  // namespace mdi_frame_help_test

using namespace mdi_frame_help_test;

TEST_F(MDIFrameTest, ContextHelpNamesTheClickedButtonOrEndsOnEscape)
{
    auto* pFrame = new CHelpRecordingFrame;
    ASSERT_TRUE(pFrame->Create(nullptr, L"Help", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(40, 40, 640, 440)));
    BringToFront(pFrame->GetSafeHwnd());
    ASSERT_TRUE(pFrame->EnableDocking(CZUVIBaseControlBar::AlignAny));
    CZUVIToolBar toolBar;
    ASSERT_TRUE(toolBar.Create(pFrame));
    const UINT buttons[] = {ID_FILE_NEW, ID_FILE_OPEN};
    ASSERT_TRUE(toolBar.SetButtons(buttons, 2));
    toolBar.EnableDocking(CZUVIBaseControlBar::AlignAny);
    pFrame->AddControlBar(&toolBar);
    pFrame->DockControlBar(&toolBar);
    pFrame->RecalcLayout();
    PumpFor(50);
    CRect rect = toolBar.GetButton(1)->Rect();
    toolBar.ClientToScreen(rect);
    ASSERT_EQ(::WindowFromPoint(rect.CenterPoint()), toolBar.GetSafeHwnd());
    ::SetCursorPos(rect.CenterPoint().x, rect.CenterPoint().y);
    PumpFor(50);

    struct Step
    {
        const char* name;
        std::vector<INPUT> input;
        std::vector<std::pair<DWORD_PTR, UINT>> expected;
    };
    const Step steps[] = {
        {"click on a button",
         {MouseInput(MOUSEEVENTF_LEFTDOWN), MouseInput(MOUSEEVENTF_LEFTUP)},
         {{0x10000 + ID_FILE_OPEN, HELP_CONTEXT}}},
        {"escape", {KeyInput(VK_ESCAPE, 0), KeyInput(VK_ESCAPE, KEYEVENTF_KEYUP)}, {}},
    };
    for (const Step& step : steps)
    {
        pFrame->requests.clear();
        BOOL bInMode = FALSE;
        BOOL bHelpCallsTaken = FALSE;
        g_helpStep = [&]
        {
            bInMode = pFrame->m_bHelpMode && pFrame->GetFrameImpl().IsInToolbarHelpMode() &&
                      ::GetCapture() == pFrame->GetSafeHwnd();
            // only a call without a context is taken back into the mode
            bHelpCallsTaken =
                !pFrame->GetFrameImpl().TakeHelpCall(ID_FILE_OPEN) && pFrame->GetFrameImpl().TakeHelpCall(0);
            RawInput(step.input);
        };
        ::SetTimer(nullptr, 0, 150, RunHelpStep);
        pFrame->SendMessage(WM_COMMAND, ID_CONTEXT_HELP);
        PumpFor(100);
        EXPECT_TRUE(bInMode) << step.name;
        EXPECT_TRUE(bHelpCallsTaken) << step.name;
        EXPECT_FALSE(pFrame->GetFrameImpl().TakeHelpCall(0)) << "outside the mode, help goes to the platform";
        EXPECT_FALSE(pFrame->m_bHelpMode) << step.name;
        EXPECT_FALSE(pFrame->GetFrameImpl().IsInToolbarHelpMode()) << step.name;
        EXPECT_NE(::GetCapture(), pFrame->GetSafeHwnd()) << step.name;
        EXPECT_EQ(pFrame->requests, step.expected) << step.name;
    }
    toolBar.DestroyWindow();
}

// The active child first with a check mark, then the others, nine at most, then "More Windows...";
// a windows command of the application replaces that item or always follows the list.
TEST_F(MDIFrameTest, WindowListShowsNineWindowsThenMoreWindows)
{
    CZUVIMDIFrameWnd* pFrame = CreateMainFrame();
    ASSERT_NE(pFrame, nullptr);
    ASSERT_NE(pFrame->GetWindowPopup(), nullptr);
    std::vector<CZUVIMDIChildWnd*> children;
    for (int i = 1; i <= 3; ++i)
        children.push_back(CreateChild(pFrame, (L"Doc" + std::to_wstring(i)).c_str()));

    std::vector<MenuItem> list = WindowList(pFrame);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].text, L"&1 Doc3");
    EXPECT_TRUE(list[0].bChecked);
    EXPECT_EQ(list[0].nID, 0xFF00u);
    EXPECT_FALSE(list[1].bChecked);
    EXPECT_EQ(list[2].nID, 0xFF02u);

    for (int i = 4; i <= 11; ++i)
        children.push_back(CreateChild(pFrame, (L"Doc" + std::to_wstring(i)).c_str()));
    children[0]->ShowWindow(SW_HIDE);
    list = WindowList(pFrame);
    ASSERT_EQ(list.size(), 10u);
    EXPECT_EQ(list[0].text, L"&1 Doc11");
    for (size_t i = 0; i < 9; ++i)
        EXPECT_EQ(list[i].nID, 0xFF00u + i);
    for (const MenuItem& item : list)
        EXPECT_NE(item.text, L"&9 Doc1") << "a hidden window is not listed";
    EXPECT_EQ(list[9].nID, CZUVIMDIFrameWnd::MoreWindowsCommand);
    EXPECT_EQ(list[9].text, L"&More Windows...");

    constexpr UINT kWindowsDialog = 0xE200;
    pFrame->SetWindowsCommand(kWindowsDialog, L"&Windows...");
    list = WindowList(pFrame);
    std::vector<MenuItem> all = OpenWindowMenu(pFrame);
    ASSERT_EQ(list.size(), 9u);
    EXPECT_EQ(all.back().nID, kWindowsDialog);
    EXPECT_EQ(all.back().text, L"&Windows...");

    children[1]->SendMessage(WM_CLOSE);
    children[2]->SendMessage(WM_CLOSE);
    children[3]->SendMessage(WM_CLOSE);
    PumpFor(50);
    EXPECT_NE(OpenWindowMenu(pFrame).back().nID, kWindowsDialog) << "fewer than nine: nothing to replace";
    pFrame->SetWindowsCommand(kWindowsDialog, L"&Windows...", TRUE);
    EXPECT_EQ(OpenWindowMenu(pFrame).back().nID, kWindowsDialog);
}

// The frame routes clicks before the windows under them: one beside an open menu closes it.
TEST_F(MDIFrameTest, AClickInTheFrameBesideAnOpenMenuClosesIt)
{
    CZUVIMDIFrameWnd* pFrame = CreateMainFrame();
    ASSERT_NE(pFrame, nullptr);
    ASSERT_NE(CreateChild(pFrame, L"Doc"), nullptr);
    BringToFront(pFrame->GetSafeHwnd());
    CRect rectFrame;
    pFrame->GetWindowRect(rectFrame);
    auto* pMenu = new CZUVIPopupMenu;
    pMenu->SetOwnsMenuHandle(FALSE);
    ASSERT_TRUE(pMenu->Create(pFrame, rectFrame.left + 60, rectFrame.top + 80, pFrame->GetWindowPopup()));
    PumpFor(50);
    ASSERT_EQ(CZUVIPopupMenu::GetCurrentMenu(), pMenu);

    ClickAt(CPoint(rectFrame.right - 40, rectFrame.bottom - 40));
    EXPECT_TRUE(PumpUntil([] { return CZUVIPopupMenu::GetCurrentMenu() == nullptr; }));
}

// The platform's own list is copied instead when the frame asks for it.
TEST_F(MDIFrameTest, PlatformWindowListIsCopiedWithItsCheckMark)
{
    CZUVIMDIFrameWnd* pFrame = CreateMainFrame();
    ASSERT_NE(pFrame, nullptr);
    CreateChild(pFrame, L"Alpha");
    CreateChild(pFrame, L"Beta");
    pFrame->SetPlatformWindowList(TRUE);
    const std::vector<MenuItem> list = WindowList(pFrame);
    ASSERT_EQ(list.size(), 2u);
    int nChecked = 0;
    for (const MenuItem& item : list)
    {
        EXPECT_NE(item.text.find(L"Alpha") == std::wstring::npos, item.text.find(L"Beta") == std::wstring::npos);
        nChecked += item.bChecked ? 1 : 0;
    }
    EXPECT_EQ(nChecked, 1);
    EXPECT_EQ(CZUVIMDIFrameWnd::WindowFromListCommand(list[0].nID), nullptr) << "the platform answers its own ids";
}

TEST_F(MDIFrameTest, ChoosingAListedWindowActivatesIt)
{
    CZUVIMDIFrameWnd* pFrame = CreateMainFrame();
    ASSERT_NE(pFrame, nullptr);
    CZUVIMDIChildWnd* pFirst = CreateChild(pFrame, L"First");
    CZUVIMDIChildWnd* pSecond = CreateChild(pFrame, L"Second");
    pFirst->ShowWindow(SW_MINIMIZE);
    const std::vector<MenuItem> list = WindowList(pFrame);
    ASSERT_EQ(list.size(), 2u);
    ASSERT_EQ(list[1].text, L"&2 First");
    EXPECT_EQ(CZUVIMDIFrameWnd::WindowFromListCommand(list[1].nID), pFirst->GetSafeHwnd());

    pFrame->SendMessage(WM_COMMAND, list[1].nID);
    EXPECT_EQ(pFrame->MDIGetActive(), pFirst);
    EXPECT_FALSE(pFirst->IsIconic());
    EXPECT_FALSE(pSecond->IsActive());
}

// Ctrl+F6 goes to the next child through the frame's message pre-translation.
TEST_F(MDIFrameTest, CtrlF6ActivatesTheNextChild)
{
    CZUVIMDIFrameWnd* pFrame = CreateMainFrame();
    ASSERT_NE(pFrame, nullptr);
    CZUVIMDIChildWnd* pFirst = CreateChild(pFrame, L"First");
    CZUVIMDIChildWnd* pSecond = CreateChild(pFrame, L"Second");
    BringToFront(pFrame->GetSafeHwnd());
    pSecond->SetFocus();
    ASSERT_EQ(pFrame->MDIGetActive(), pSecond);
    SendCtrlKey(VK_F6);
    EXPECT_EQ(pFrame->MDIGetActive(), pFirst);
    SendCtrlKey(VK_F6);
    EXPECT_EQ(pFrame->MDIGetActive(), pSecond);
}

// A child without system menu fills the client; taking the system menu from a classic child
// keeps its rectangle, giving it back restores exactly that rectangle.
TEST_F(MDIFrameTest, TabbedChildFillsTheClientAndClassicReturnsToItsRectangle)
{
    CZUVIMDIFrameWnd* pFrame = CreateMainFrame();
    ASSERT_NE(pFrame, nullptr);
    CZUVIMDIChildWnd* pTabbed = CreateChild(pFrame, L"Tabbed", WS_CHILD | WS_VISIBLE | WS_CAPTION | WS_THICKFRAME);
    ASSERT_NE(pTabbed, nullptr);
    CRect rectClient;
    ::GetClientRect(pFrame->m_hWndMDIClient, rectClient);
    CRect rectTabbed;
    pTabbed->GetClientRect(rectTabbed);
    EXPECT_EQ(rectTabbed.Size(), rectClient.Size());

    CZUVIMDIChildWnd* pClassic = CreateChild(pFrame, L"Classic");
    pClassic->SetWindowPos(nullptr, 30, 40, 250, 180, SWP_NOZORDER);
    CRect rectBefore;
    pClassic->GetWindowRect(rectBefore);
    ::ScreenToClient(pFrame->m_hWndMDIClient, &rectBefore.TopLeft());
    ::ScreenToClient(pFrame->m_hWndMDIClient, &rectBefore.BottomRight());

    pClassic->ModifyStyle(WS_SYSMENU, 0, SWP_FRAMECHANGED);
    EXPECT_EQ(pClassic->GetRestoredRect(), rectBefore);
    EXPECT_EQ(::GetWindowLongW(pFrame->m_hWndMDIClient, GWL_EXSTYLE) & WS_EX_CLIENTEDGE, 0)
        << "a tabbed child stands on a client without its sunken edge";
    ::GetClientRect(pFrame->m_hWndMDIClient, rectClient);
    CRect rectFilled;
    pClassic->GetClientRect(rectFilled);
    EXPECT_EQ(rectFilled.Size(), rectClient.Size());

    pClassic->ModifyStyle(0, WS_SYSMENU, SWP_FRAMECHANGED);
    CRect rectAfter;
    pClassic->GetWindowRect(rectAfter);
    ::ScreenToClient(pFrame->m_hWndMDIClient, &rectAfter.TopLeft());
    ::ScreenToClient(pFrame->m_hWndMDIClient, &rectAfter.BottomRight());
    EXPECT_EQ(rectAfter, rectBefore);
}

// The taskbar entry reads like the frame's title: the document after the frame's title, or
// before it with the prefix style, alone without the add-to-title style.
TEST_F(MDIFrameTest, TaskbarTabTextFollowsTheFrameTitleStyle)
{
    const struct
    {
        DWORD dwTitleStyle;
        const wchar_t* expected;
    } cases[] = {
        {FWS_ADDTOTITLE, L"App - Report1"}, {FWS_ADDTOTITLE | FWS_PREFIXTITLE, L"Report1 - App"}, {0, L"Report1"}};
    CZUVIMDIFrameWnd* pFrame = CreateMainFrame();
    ASSERT_NE(pFrame, nullptr);
    CZUVIMDIChildWnd* pChild = CreateChild(pFrame, L"Report1");
    for (const auto& test : cases)
    {
        pFrame->ModifyStyle(FWS_ADDTOTITLE | FWS_PREFIXTITLE, test.dwTitleStyle);
        EXPECT_EQ(std::wstring(pChild->GetTaskbarTabText().GetString()), test.expected);
    }
}

// Where the system has no taskbar list (or refuses the tab) a tabbed child lives without a
// taskbar tab: no proxy window, nothing counted, and the child works as any other.
TEST_F(MDIFrameTest, TaskbarTabsAreSkippedCleanlyWithoutTheTaskbarList)
{
    CZUVIMDIFrameWnd* pFrame = CreateMainFrame();
    ASSERT_NE(pFrame, nullptr);
    CZUVIMDIChildWnd* pTabbed = CreateChild(pFrame, L"Tabbed", WS_CHILD | WS_VISIBLE | WS_CAPTION);
    CZUVIMDIChildWnd* pClassic = CreateChild(pFrame, L"Classic");
    ASSERT_NE(pTabbed, nullptr);
    EXPECT_FALSE(pClassic->UsesTaskbarTabs());
    EXPECT_EQ(pClassic->GetTaskbarProxy().GetSafeHwnd(), nullptr);
    const BOOL bRegistered = pTabbed->IsTaskbarTabRegistered();
    EXPECT_EQ(pTabbed->GetTaskbarProxy().GetSafeHwnd() != nullptr, bRegistered != FALSE);
    EXPECT_EQ(pFrame->CountTaskbarTabs(), bRegistered ? 1 : 0);
    if (ZUVIGlobalData.GetTaskbarList() == nullptr)
    {
        EXPECT_FALSE(bRegistered);
    }

    pTabbed->SetWindowText(L"Renamed");
    pFrame->MDIActivate(pTabbed);
    pTabbed->SendMessage(WM_CLOSE);
    PumpFor(50);
    EXPECT_EQ(pFrame->CountTaskbarTabs(), 0);
    EXPECT_EQ(pFrame->MDIGetActive(), pClassic);
}

namespace mdi_frame_test
{
// A view that paints itself red, for the taskbar previews.
class CRedView : public CView
{
    DECLARE_DYNCREATE(CRedView)
public:
    void OnDraw(CDC* pDC) override
    {
        CRect rect;
        GetClientRect(rect);
        pDC->FillSolidRect(rect, RGB(255, 0, 0));
    }
};
IMPLEMENT_DYNCREATE(CRedView, CView)

// A document whose save prompt answers as the test says.
class CPromptDocument : public CDocument
{
public:
    CPromptDocument() { m_bAutoDelete = FALSE; }
    BOOL SaveModified() override
    {
        ++m_nAsked;
        return m_bAllowClose;
    }
    int m_nAsked = 0;
    BOOL m_bAllowClose = FALSE;
};

// A child whose view (and document) come from a creation context.
CZUVIMDIChildWnd* CreateChildWithView(CMDIFrameWnd* pFrame, LPCTSTR lpszTitle, CDocument* pDocument = nullptr)
{
    CCreateContext context;
    context.m_pNewViewClass = RUNTIME_CLASS(CRedView);
    context.m_pCurrentDoc = pDocument;
    auto* pChild = new CZUVIMDIChildWnd;
    if (!pChild->Create(nullptr, lpszTitle, WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW, CRect(10, 10, 310, 210),
                        pFrame, &context))
        return nullptr;
    if (auto* pView = DYNAMIC_DOWNCAST(CView, pChild->GetDlgItem(AFX_IDW_PANE_FIRST)))
        pChild->SetActiveView(pView);
    return pChild;
}

int ChildCount(const CZUVIMDIFrameWnd* pFrame)
{
    CArray<CZUVIMDIChildWnd*, CZUVIMDIChildWnd*> children;
    pFrame->GetMDIChildren(children);
    return int(children.GetSize());
}
}  // namespace mdi_frame_test

// The view is rendered inside the requested size with its aspect ratio kept, opaque; a window
// smaller than 5 pixels is rendered at 5.
TEST_F(MDIFrameTest, TaskbarPreviewKeepsTheViewsAspectRatio)
{
    const struct
    {
        CSize sizeView;
        CSize sizeAsked;
        CSize sizeExpected;
    } cases[] = {{CSize(800, 600), CSize(200, 200), CSize(200, 150)},
                 {CSize(300, 900), CSize(100, 100), CSize(33, 100)},
                 {CSize(3, 2), CSize(2, 2), CSize(5, 5)}};
    CZUVIMDIFrameWnd* pFrame = CreateMainFrame();
    ASSERT_NE(pFrame, nullptr);
    CZUVIMDIChildWnd* pChild = CreateChildWithView(pFrame, L"Preview");
    ASSERT_NE(pChild, nullptr);
    CWnd* pView = pChild->GetDlgItem(AFX_IDW_PANE_FIRST);
    ASSERT_NE(pView, nullptr);
    EXPECT_EQ(pChild->GetTaskbarPreviewWindow(), pView);
    for (const auto& test : cases)
    {
        SCOPED_TRACE(test.sizeView.cx);
        pView->SetWindowPos(nullptr, 0, 0, test.sizeView.cx, test.sizeView.cy,
                            SWP_NOZORDER | SWP_NOMOVE | SWP_NOACTIVATE);
        HBITMAP hBitmap = pChild->GetTaskbarProxy().RenderPreview(test.sizeAsked.cx, test.sizeAsked.cy, TRUE);
        ASSERT_NE(hBitmap, nullptr);
        DIBSECTION dib{};
        ASSERT_EQ(::GetObjectW(hBitmap, sizeof(dib), &dib), int(sizeof(dib)));
        EXPECT_EQ(CSize(dib.dsBm.bmWidth, dib.dsBm.bmHeight), test.sizeExpected);
        EXPECT_EQ(dib.dsBm.bmBitsPixel, 32);
        if (test.sizeView.cx > 100)
        {
            const auto* pBits = static_cast<const BYTE*>(dib.dsBm.bmBits);
            const BYTE* pCenter = pBits + (dib.dsBm.bmHeight / 2) * dib.dsBm.bmWidthBytes + (dib.dsBm.bmWidth / 2) * 4;
            EXPECT_GE(pCenter[2], 240) << "red";
            EXPECT_LE(pCenter[1], 15);
            EXPECT_EQ(pCenter[3], 255) << "opaque";
        }
        ::DeleteObject(hBitmap);
    }
}

// The taskbar entry's system commands act on the frame; a minimize leaves the active child alone,
// a close asks the child to close unless the frame is disabled.
TEST_F(MDIFrameTest, TaskbarEntryCommandsReachTheChildAndItsFrame)
{
    CZUVIMDIFrameWnd* pFrame = CreateMainFrame();
    ASSERT_NE(pFrame, nullptr);
    CZUVIMDIChildWnd* pFirst = CreateChild(pFrame, L"First");
    CZUVIMDIChildWnd* pSecond = CreateChild(pFrame, L"Second");
    CZUVIMDITabProxyWnd proxy;
    proxy.SetChild(pFirst);
    ASSERT_TRUE(proxy.CreateProxy());
    EXPECT_EQ(ClassOf(proxy.GetSafeHwnd()).rfind(L"ZUVI_TASKBAR_TAB", 0), 0u);
    EXPECT_NE(proxy.GetExStyle() & WS_EX_TOOLWINDOW, 0u);

    proxy.SendMessage(WM_SYSCOMMAND, SC_MINIMIZE);
    PumpFor(50);
    EXPECT_TRUE(pFrame->IsIconic());
    EXPECT_EQ(pFrame->MDIGetActive(), pSecond) << "a minimize does not activate the child first";

    proxy.SendMessage(WM_SYSCOMMAND, SC_RESTORE);
    PumpFor(50);
    EXPECT_FALSE(pFrame->IsIconic());
    EXPECT_EQ(pFrame->MDIGetActive(), pFirst);

    const HWND hFirst = pFirst->GetSafeHwnd();
    pFrame->EnableWindow(FALSE);
    proxy.SendMessage(WM_CLOSE);
    PumpFor(50);
    EXPECT_TRUE(::IsWindow(hFirst)) << "a modal state keeps the child";
    pFrame->EnableWindow(TRUE);
    proxy.SendMessage(WM_CLOSE);
    PumpUntil([&] { return !::IsWindow(hFirst); });
    EXPECT_FALSE(::IsWindow(hFirst));
    proxy.DestroyWindow();
}

// Detached frames exist only while the main frame shows tab groups; the torn-off child lives in
// the new frame, and when the last child left the main frame its menu comes back through a
// throw-away child. Switching the groups off brings every child home and closes the frames.
TEST_F(MDIFrameTest, DetachedFramesTakeChildrenAndGiveThemBack)
{
    CZUVIMDIFrameWnd* pMain = CreateMainFrame();
    ASSERT_NE(pMain, nullptr);
    CZUVIMDIChildWnd* pFirst = CreateChild(pMain, L"First");
    CZUVIMDIChildWnd* pSecond = CreateChild(pMain, L"Second");
    EXPECT_EQ(pMain->CreateDetachedFrame(pSecond, CRect()), nullptr) << "no tab groups";
    EXPECT_EQ(FrameOf(pSecond), pMain);

    pMain->EnableDetachedFrames(TRUE);
    pMain->EnableMDITabbedGroups(TRUE, MDITabSettings());
    CCreatedClasses created;
    CRect rectWork;
    ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &rectWork, 0);
    CZUVIMDIFrameWnd* pDetached = pMain->CreateDetachedFrame(pSecond, CRect(100, rectWork.top - 300, 500, 100));
    ASSERT_NE(pDetached, nullptr);
    EXPECT_TRUE(pDetached->IsDetached());
    EXPECT_EQ(ClassOf(pDetached->GetSafeHwnd()).rfind(L"ZUVIDetachedMDIFrame", 0), 0u);
    EXPECT_EQ(std::wstring(pDetached->GetTitle().GetString()), L"App");
    EXPECT_TRUE(pDetached->IsWindowVisible());
    CRect rectDetached;
    pDetached->GetWindowRect(rectDetached);
    EXPECT_EQ(rectDetached.top, rectWork.top) << "kept inside the work area";
    EXPECT_EQ(rectDetached.Height(), 400);
    EXPECT_EQ(::GetParent(pSecond->GetSafeHwnd()), pDetached->m_hWndMDIClient);
    EXPECT_EQ(pSecond->GetOwningFrame(), pDetached);
    EXPECT_EQ(pDetached->MDIGetActive(), pSecond);
    EXPECT_FALSE(created.Saw(L"ZUVIMDIDummy")) << "the main frame still holds a child";

    CZUVIMDIFrameWnd* pOther = pMain->CreateDetachedFrame(pFirst, CRect(150, 150, 550, 450));
    ASSERT_NE(pOther, nullptr);
    EXPECT_EQ(ChildCount(pMain), 0);
    EXPECT_TRUE(created.Saw(L"ZUVIMDIDummy"));

    pMain->EnableWindow(FALSE);
    EXPECT_FALSE(pDetached->IsWindowEnabled()) << "a modal state of one frame holds every frame";
    pMain->EnableWindow(TRUE);
    EXPECT_TRUE(pOther->IsWindowEnabled());

    const HWND hDetached = pDetached->GetSafeHwnd();
    const HWND hOther = pOther->GetSafeHwnd();
    pMain->EnableMDITabbedGroups(FALSE, MDITabSettings());
    EXPECT_EQ(ChildCount(pMain), 2);
    EXPECT_EQ(FrameOf(pFirst), pMain);
    EXPECT_EQ(pSecond->GetOwningFrame(), pMain);
    EXPECT_TRUE(PumpUntil([&] { return !::IsWindow(hDetached) && !::IsWindow(hOther); }));
}

// Documents are asked before a detached frame closes; a refusal keeps it open and active.
TEST_F(MDIFrameTest, DetachedFrameCloseAsksItsDocuments)
{
    CZUVIMDIFrameWnd* pMain = CreateMainFrame();
    ASSERT_NE(pMain, nullptr);
    CPromptDocument document;
    CZUVIMDIChildWnd* pChild = CreateChildWithView(pMain, L"Doc", &document);
    ASSERT_NE(pChild, nullptr);
    CreateChild(pMain, L"Other");
    pMain->EnableMDITabbedGroups(TRUE, MDITabSettings());
    CZUVIMDIFrameWnd* pDetached = pMain->CreateDetachedFrame(pChild, CRect(100, 100, 500, 400));
    ASSERT_NE(pDetached, nullptr);
    const HWND hDetached = pDetached->GetSafeHwnd();
    BringToFront(pMain->GetSafeHwnd());

    pDetached->SendMessage(WM_CLOSE);
    PumpFor(50);
    EXPECT_EQ(document.m_nAsked, 1);
    ASSERT_TRUE(::IsWindow(hDetached));
    EXPECT_EQ(::GetActiveWindow(), hDetached);

    document.m_bAllowClose = TRUE;
    pDetached->SendMessage(WM_CLOSE);
    EXPECT_TRUE(PumpUntil([&] { return !::IsWindow(hDetached); }));
}

namespace mdi_frame_test
{
// Cancels every message box this thread opens while it lives and records who owned the last one.
class CMessageBoxCanceller
{
public:
    CMessageBoxCanceller()
    {
        s_pThis = this;
        m_hHook = ::SetWindowsHookExW(WH_CBT, &CMessageBoxCanceller::Hook, nullptr, ::GetCurrentThreadId());
    }
    ~CMessageBoxCanceller()
    {
        ::UnhookWindowsHookEx(m_hHook);
        s_pThis = nullptr;
    }
    CMessageBoxCanceller(const CMessageBoxCanceller&) = delete;
    CMessageBoxCanceller& operator=(const CMessageBoxCanceller&) = delete;

    int m_nShown = 0;
    HWND m_hOwner = nullptr;

private:
    static LRESULT CALLBACK Hook(int nCode, WPARAM wParam, LPARAM lParam)
    {
        const HWND hWnd = reinterpret_cast<HWND>(wParam);
        if (nCode == HCBT_ACTIVATE && s_pThis != nullptr && ClassOf(hWnd) == L"#32770")
        {
            ++s_pThis->m_nShown;
            s_pThis->m_hOwner = ::GetWindow(hWnd, GW_OWNER);
            ::PostMessageW(hWnd, WM_COMMAND, IDCANCEL, 0);
        }
        return ::CallNextHookEx(nullptr, nCode, wParam, lParam);
    }

    static inline CMessageBoxCanceller* s_pThis = nullptr;
    HHOOK m_hHook = nullptr;
};
}  // namespace mdi_frame_test

// The save prompt of a document in a detached frame opens over that frame, not over the main
// window the user is not looking at, whether the frame or the document's own window is closed.
TEST_F(MDIFrameTest, ASavePromptInADetachedFrameBelongsToThatFrame)
{
    CWinApp app(L"MDIFrameTest");
    CZUVIMDIFrameWnd* pMain = CreateMainFrame();
    ASSERT_NE(pMain, nullptr);
    app.m_pMainWnd = pMain;
    CDocument document;
    document.m_bAutoDelete = FALSE;
    CZUVIMDIChildWnd* pChild = CreateChildWithView(pMain, L"Doc", &document);
    ASSERT_NE(pChild, nullptr);
    CreateChild(pMain, L"Other");
    pMain->EnableMDITabbedGroups(TRUE, MDITabSettings());
    CZUVIMDIFrameWnd* pDetached = pMain->CreateDetachedFrame(pChild, CRect(100, 100, 500, 400));
    ASSERT_NE(pDetached, nullptr);
    const HWND hDetached = pDetached->GetSafeHwnd();
    const HWND hChild = pChild->GetSafeHwnd();
    document.SetModifiedFlag(TRUE);

    for (HWND hClosed : {hDetached, hChild})
    {
        SCOPED_TRACE(hClosed == hDetached ? "frame" : "document window");
        CMessageBoxCanceller canceller;
        ::SendMessageW(hClosed, WM_CLOSE, 0, 0);
        EXPECT_EQ(canceller.m_nShown, 1);
        EXPECT_EQ(canceller.m_hOwner, hDetached);
        EXPECT_TRUE(::IsWindow(hChild)) << "the prompt was cancelled";
    }
    CMessageBoxCanceller canceller;
    AfxMessageBox(L"After");
    EXPECT_EQ(canceller.m_hOwner, pMain->GetSafeHwnd()) << "a prompt after the close belongs to the main window";

    document.SetModifiedFlag(FALSE);
    ::SendMessageW(hDetached, WM_CLOSE, 0, 0);
    EXPECT_TRUE(PumpUntil([&] { return !::IsWindow(hDetached); }));
    app.m_pMainWnd = nullptr;
}

// A child opened without a parent goes into the detached frame the user works in.
TEST_F(MDIFrameTest, ChildWithoutParentOpensInTheActiveDetachedFrame)
{
    CZUVIMDIFrameWnd* pMain = CreateMainFrame();
    ASSERT_NE(pMain, nullptr);
    CZUVIMDIChildWnd* pFirst = CreateChild(pMain, L"First");
    CreateChild(pMain, L"Second");
    pMain->EnableMDITabbedGroups(TRUE, MDITabSettings());
    CZUVIMDIFrameWnd* pDetached = pMain->CreateDetachedFrame(pFirst, CRect(100, 100, 500, 400));
    ASSERT_NE(pDetached, nullptr);
    BringToFront(pDetached->GetSafeHwnd());
    ASSERT_EQ(CZUVIMDIFrameWnd::GetActiveDetachedFrame(), pDetached->GetSafeHwnd());

    auto* pNew = new CZUVIMDIChildWnd;
    ASSERT_TRUE(pNew->LoadFrame(1, WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW, nullptr, nullptr));
    EXPECT_EQ(FrameOf(pNew), pDetached);

    BringToFront(pMain->GetSafeHwnd());
    EXPECT_EQ(CZUVIMDIFrameWnd::GetActiveDetachedFrame(), nullptr);
}

// A minimized frame takes every key, except on their way to an active detached frame.
TEST_F(MDIFrameTest, AMinimizedMainFrameLeavesTheKeysOfAnActiveDetachedFrame)
{
    CZUVIMDIFrameWnd* pMain = CreateMainFrame();
    ASSERT_NE(pMain, nullptr);
    CZUVIMDIChildWnd* pFirst = CreateChild(pMain, L"First");
    CreateChild(pMain, L"Second");
    pMain->EnableMDITabbedGroups(TRUE, MDITabSettings());
    pMain->ShowWindow(SW_MINIMIZE);
    PumpFor(50);
    ASSERT_TRUE(pMain->IsIconic());
    EXPECT_TRUE(pMain->GetFrameImpl().ProcessKeyboard('A'));

    CZUVIMDIFrameWnd* pDetached = pMain->CreateDetachedFrame(pFirst, CRect(100, 100, 500, 400));
    ASSERT_NE(pDetached, nullptr);
    BringToFront(pDetached->GetSafeHwnd());
    ASSERT_EQ(CZUVIMDIFrameWnd::GetActiveDetachedFrame(), pDetached->GetSafeHwnd());
    ASSERT_TRUE(pMain->IsIconic());
    EXPECT_FALSE(pMain->GetFrameImpl().ProcessKeyboard('A'));
}

// The frame that counts lists its active child first, then its other children, then the children
// of the detached frames in the frames' order, nine in all.
TEST_F(MDIFrameTest, WindowListSpansTheDetachedFrames)
{
    CZUVIMDIFrameWnd* pMain = CreateMainFrame();
    ASSERT_NE(pMain, nullptr);
    std::vector<CZUVIMDIChildWnd*> children;
    for (int i = 1; i <= 12; ++i)
        children.push_back(CreateChild(pMain, (L"Doc" + std::to_wstring(i)).c_str()));
    pMain->EnableMDITabbedGroups(TRUE, MDITabSettings());
    CZUVIMDIFrameWnd* pFirstDetached = pMain->CreateDetachedFrame(children[0], CRect(100, 100, 500, 400));
    CZUVIMDIFrameWnd* pSecondDetached = pMain->CreateDetachedFrame(children[4], CRect(150, 150, 550, 450));
    ASSERT_NE(pFirstDetached, nullptr);
    ASSERT_NE(pSecondDetached, nullptr);
    for (int i = 1; i < 4; ++i)
    {
        ASSERT_TRUE(pFirstDetached->MoveChildToDetachedFrame(children[i]));
        ASSERT_TRUE(pSecondDetached->MoveChildToDetachedFrame(children[4 + i]));
    }
    EXPECT_FALSE(pMain->MoveChildToDetachedFrame(children[8])) << "already in this frame";
    BringToFront(pMain->GetSafeHwnd());
    pMain->MDIActivate(children[10]);

    const std::vector<MenuItem> list = WindowList(pMain);
    ASSERT_EQ(list.size(), 10u);
    EXPECT_EQ(list[0].text, L"&1 Doc11");
    EXPECT_TRUE(list[0].bChecked);
    const std::vector<CZUVIMDIFrameWnd*> expectedFrames{
        pMain, pMain, pMain, pMain, pFirstDetached, pFirstDetached, pFirstDetached, pFirstDetached, pSecondDetached};
    for (size_t i = 1; i < 9; ++i)
    {
        auto* pListed = DYNAMIC_DOWNCAST(
            CZUVIMDIChildWnd, CWnd::FromHandlePermanent(CZUVIMDIFrameWnd::WindowFromListCommand(list[i].nID)));
        ASSERT_NE(pListed, nullptr);
        EXPECT_EQ(FrameOf(pListed), expectedFrames[i]) << i;
        EXPECT_FALSE(list[i].bChecked);
    }
    EXPECT_EQ(list[9].nID, CZUVIMDIFrameWnd::MoreWindowsCommand);

    // A listed window of a minimized detached frame brings that frame back with the window active.
    pFirstDetached->ShowWindow(SW_MINIMIZE);
    PumpFor(50);
    pMain->SendMessage(WM_COMMAND, list[5].nID);
    PumpFor(50);
    EXPECT_FALSE(pFirstDetached->IsIconic());
    EXPECT_EQ(pFirstDetached->MDIGetActive()->GetSafeHwnd(), CZUVIMDIFrameWnd::WindowFromListCommand(list[5].nID));
}
