#pragma once
// What the edit, IP address, static and info box tests share: a visible host window that records
// what its controls tell it, a message pump that lets controls translate their keys first (as the
// application's loop does), real mouse and keyboard input, pixels read back from the screen, and a
// theme that paints scroll bars in colours of their own.

#include "platform/mfc/Mfc.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"

#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

namespace editstest
{
inline void Pump()
{
    MSG msg;
    while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
    {
        if (CWnd::WalkPreTranslateTree(::GetAncestor(msg.hwnd, GA_ROOT), &msg))
            continue;
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
    }
}

// Input from the X server arrives some time after SendInput.
inline void PumpFor(int nMilliseconds)
{
    for (int waited = 0; waited < nMilliseconds; waited += 10)
    {
        Pump();
        ::Sleep(10);
    }
    Pump();
}

// A visible popup of a library window class at a screen rectangle, in front so that real input
// reaches it: the parent that a test's control reports to.
inline BOOL CreateFrontPopup(CWnd& wnd, LPCTSTR pszClass, LPCTSTR pszTitle, const CRect& rect)
{
    const CString strClass = ZUVIGlobalData.RegisterLibraryWindowClass(pszClass);
    if (!wnd.CreateEx(0, strClass, pszTitle, WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, rect.left, rect.top, rect.Width(),
                      rect.Height(), nullptr, 0))
        return FALSE;
    Pump();
    ::SetForegroundWindow(wnd.GetSafeHwnd());
    PumpFor(100);
    return TRUE;
}

inline void SendMouse(DWORD dwFlags, CPoint ptScreen = CPoint(0, 0))
{
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = dwFlags;
    if ((dwFlags & MOUSEEVENTF_ABSOLUTE) != 0)
    {
        input.mi.dx = ::MulDiv(ptScreen.x, 65536, ::GetSystemMetrics(SM_CXSCREEN)) + 1;
        input.mi.dy = ::MulDiv(ptScreen.y, 65536, ::GetSystemMetrics(SM_CYSCREEN)) + 1;
    }
    ::SendInput(1, &input, sizeof input);
}

// Whether the cursor stands within a pixel of where a move sent it (the screen clamps it).
inline bool IsCursorAt(CPoint ptScreen)
{
    const CPoint ptExpected(std::clamp<LONG>(ptScreen.x, 0, ::GetSystemMetrics(SM_CXSCREEN) - 1),
                            std::clamp<LONG>(ptScreen.y, 0, ::GetSystemMetrics(SM_CYSCREEN) - 1));
    POINT pt{};
    return ::GetCursorPos(&pt) && std::abs(pt.x - ptExpected.x) <= 1 && std::abs(pt.y - ptExpected.y) <= 1;
}

// Waits, within half a second, for the cursor to stand where a move sent it (the screen clamps
// it): on a loaded machine the move can take longer to arrive than the pump that follows it.
inline void AwaitCursorAt(CPoint ptScreen)
{
    for (int waited = 0; waited < 500 && !IsCursorAt(ptScreen); waited += 10)
    {
        Pump();
        ::Sleep(10);
    }
}

inline void MoveMouse(CPoint ptScreen)
{
    SendMouse(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, ptScreen);
    AwaitCursorAt(ptScreen);
    PumpFor(60);
}

// Pumps all but timers until `done` holds, within 30 s, and answers it: a timer under test cannot
// end while a loaded machine takes its time over the input that comes before it.
inline bool PumpWithoutTimersUntil(const std::function<bool()>& done)
{
    constexpr UINT kSystemTimer = 0x118;
    for (int waited = 0; waited <= 30000 && !done(); waited += 10)
    {
        MSG msg;
        while (::PeekMessageW(&msg, nullptr, 0, WM_TIMER - 1, PM_REMOVE) ||
               ::PeekMessageW(&msg, nullptr, kSystemTimer + 1, 0xFFFFFFFF, PM_REMOVE))
        {
            ::TranslateMessage(&msg);
            ::DispatchMessageW(&msg);
        }
        ::Sleep(10);
    }
    return done();
}

// A move as MoveMouse makes it, with timers held back.
inline void MoveWithoutTimers(CPoint ptScreen)
{
    SendMouse(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, ptScreen);
    const DWORD dwSent = ::GetTickCount();
    PumpWithoutTimersUntil([&] { return ::GetTickCount() - dwSent >= 60 && IsCursorAt(ptScreen); });
}

// The button goes down after a move, as a hand does it: a control may take the mouse only when it
// moves over it. Presses in quick succession would make double clicks, which these tests never mean.
// Nothing is pumped after the press.
inline void PressQueued(CPoint ptScreen)
{
    static DWORD s_dwLastPress = 0;
    const DWORD dwSince = ::GetTickCount() - s_dwLastPress;
    if (dwSince <= ::GetDoubleClickTime())
        PumpFor(int(::GetDoubleClickTime() - dwSince) + 20);
    MoveMouse(ptScreen + CSize(1, 1));
    MoveMouse(ptScreen);
    SendMouse(MOUSEEVENTF_LEFTDOWN);
    s_dwLastPress = ::GetTickCount();
}

inline void Press(CPoint ptScreen)
{
    PressQueued(ptScreen);
    PumpFor(60);
}

// A whole drag queued before anything is pumped: a window's own sizing loop takes it from there.
inline void Drag(CPoint ptFrom, CPoint ptTo)
{
    PressQueued(ptFrom);
    SendMouse(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, ptFrom + CSize(0, (ptTo.y - ptFrom.y) / 2));
    SendMouse(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, ptTo);
    SendMouse(MOUSEEVENTF_LEFTUP);
    PumpFor(150);
}

inline void Release(CPoint ptScreen)
{
    MoveMouse(ptScreen);
    SendMouse(MOUSEEVENTF_LEFTUP);
    PumpFor(60);
}

inline void Click(CPoint ptScreen)
{
    Press(ptScreen);
    SendMouse(MOUSEEVENTF_LEFTUP);
    PumpFor(60);
}

// Press and release go in before anything is pumped: a control that waits for the release in a loop
// of its own (a tree view's drag detection) takes both there.
inline void ClickQueued(CPoint ptScreen)
{
    PressQueued(ptScreen);
    SendMouse(MOUSEEVENTF_LEFTUP);
    PumpFor(150);
}

// Two clicks at one point, all four button changes in before anything is pumped: a double click
// however long a loaded machine takes over the first click.
inline void DoubleClickQueued(CPoint ptScreen)
{
    PressQueued(ptScreen);
    SendMouse(MOUSEEVENTF_LEFTUP);
    SendMouse(MOUSEEVENTF_LEFTDOWN);
    SendMouse(MOUSEEVENTF_LEFTUP);
    PumpFor(150);
}

inline void SendKey(WORD wVk, DWORD dwFlags = 0)
{
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = wVk;
    input.ki.dwFlags = dwFlags;
    ::SendInput(1, &input, sizeof input);
}

inline void Key(WORD wVk)
{
    SendKey(wVk);
    SendKey(wVk, KEYEVENTF_KEYUP);
    PumpFor(40);
}

inline void AltKey(WORD wVk)
{
    SendKey(VK_MENU);
    SendKey(wVk);
    SendKey(wVk, KEYEVENTF_KEYUP);
    SendKey(VK_MENU, KEYEVENTF_KEYUP);
    PumpFor(60);
}

inline void ShiftKey(WORD wVk)
{
    SendKey(VK_SHIFT);
    SendKey(wVk);
    SendKey(wVk, KEYEVENTF_KEYUP);
    SendKey(VK_SHIFT, KEYEVENTF_KEYUP);
    PumpFor(60);
}

inline void CtrlKey(WORD wVk)
{
    SendKey(VK_CONTROL);
    SendKey(wVk);
    SendKey(wVk, KEYEVENTF_KEYUP);
    SendKey(VK_CONTROL, KEYEVENTF_KEYUP);
    PumpFor(60);
}

// Characters as the keyboard types them.
inline void Type(const wchar_t* lpszText)
{
    for (const wchar_t* p = lpszText; *p != 0; ++p)
    {
        INPUT input[2]{};
        for (INPUT& one : input)
        {
            one.type = INPUT_KEYBOARD;
            one.ki.wScan = *p;
            one.ki.dwFlags = KEYEVENTF_UNICODE;
        }
        input[1].ki.dwFlags |= KEYEVENTF_KEYUP;
        ::SendInput(2, input, sizeof input[0]);
        PumpFor(20);
    }
    PumpFor(40);
}

// A pixel of a window as it is on the screen, at window coordinates.
inline COLORREF WindowPixel(CWnd& wnd, int x, int y)
{
    HDC hdc = ::GetWindowDC(wnd.GetSafeHwnd());
    const COLORREF clr = ::GetPixel(hdc, x, y);
    ::ReleaseDC(wnd.GetSafeHwnd(), hdc);
    return clr;
}

// The middle of a window's client area, on the screen.
inline CPoint ClientCentre(CWnd& wnd)
{
    CRect rect;
    wnd.GetClientRect(rect);
    CPoint point = rect.CenterPoint();
    wnd.ClientToScreen(&point);
    return point;
}

// A pixel of a window as it is on the screen, at client coordinates.
inline COLORREF ClientPixel(CWnd& wnd, CPoint point)
{
    wnd.ClientToScreen(&point);
    CRect rectWindow;
    wnd.GetWindowRect(rectWindow);
    return WindowPixel(wnd, point.x - rectWindow.left, point.y - rectWindow.top);
}

// The luminance of the darkest pixel of a client rectangle as it is on the screen: black text
// reads near 0, grey (disabled) text well above it.
inline int DarkestLuminance(CWnd& wnd, const CRect& rectClient)
{
    int nDarkest = 255;
    for (int y = rectClient.top; y < rectClient.bottom; ++y)
        for (int x = rectClient.left; x < rectClient.right; ++x)
        {
            const COLORREF clr = ClientPixel(wnd, CPoint(x, y));
            nDarkest = std::min(nDarkest, (GetRValue(clr) * 299 + GetGValue(clr) * 587 + GetBValue(clr) * 114) / 1000);
        }
    return nDarkest;
}

// The pixels of a window rectangle (window coordinates), to compare two looks of one part.
inline std::vector<COLORREF> WindowPixels(CWnd& wnd, const CRect& rect)
{
    std::vector<COLORREF> pixels;
    for (int y = rect.top; y < rect.bottom; ++y)
        for (int x = rect.left; x < rect.right; ++x)
            pixels.push_back(WindowPixel(wnd, x, y));
    return pixels;
}

// How many pixels of a window rectangle (window coordinates) have the colour.
inline int CountWindowPixels(CWnd& wnd, const CRect& rect, COLORREF clr)
{
    HDC hdc = ::GetWindowDC(wnd.GetSafeHwnd());
    int n = 0;
    for (int y = rect.top; y < rect.bottom; ++y)
        for (int x = rect.left; x < rect.right; ++x)
            n += ::GetPixel(hdc, x, y) == clr;
    ::ReleaseDC(wnd.GetSafeHwnd(), hdc);
    return n;
}

// How many pixels of a window rectangle are tinted towards a pure colour's strongest channel, as
// smoothed text is: that channel at least 40 above both others.
inline int CountTintedPixels(CWnd& wnd, const CRect& rect, COLORREF clrTint)
{
    const int nChannel = GetRValue(clrTint) >= 128 ? 0 : GetGValue(clrTint) >= 128 ? 1 : 2;
    HDC hdc = ::GetWindowDC(wnd.GetSafeHwnd());
    int n = 0;
    for (int y = rect.top; y < rect.bottom; ++y)
        for (int x = rect.left; x < rect.right; ++x)
        {
            const COLORREF clr = ::GetPixel(hdc, x, y);
            const int channels[] = {GetRValue(clr), GetGValue(clr), GetBValue(clr)};
            const int nOther = std::max(channels[(nChannel + 1) % 3], channels[(nChannel + 2) % 3]);
            n += channels[nChannel] - nOther >= 40;
        }
    ::ReleaseDC(wnd.GetSafeHwnd(), hdc);
    return n;
}

// A popup that owns the controls under test and records what they tell it.
class CHostWnd : public CWnd
{
public:
    struct Command
    {
        UINT nId;
        UINT nCode;
    };

    BOOL CreateHost(const CRect& rect, COLORREF clrFace)
    {
        m_brFace.CreateSolidBrush(clrFace);
        const CString strClass = ZUVIGlobalData.RegisterLibraryWindowClass(L"ZUVIEditsTestHost");
        if (!CreateEx(0, strClass, L"Host", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, rect.left, rect.top, rect.Width(),
                      rect.Height(), nullptr, 0))
            return FALSE;
        ::SetForegroundWindow(GetSafeHwnd());
        PumpFor(100);
        return TRUE;
    }

    // Answers an edit's auto-complete request with the completions that start with its text.
    std::vector<CString> completions;
    std::vector<CString> completionRequests;
    std::vector<Command> commands;
    std::vector<WPARAM> linkClicks;
    std::vector<NMIPADDRESS> fieldChanges;
    // Commands sent as menu commands (no control window).
    std::vector<UINT> menuCommands;
    // The status texts asked for.
    std::vector<WPARAM> statusMessages;

protected:
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override
    {
        if (message == WM_ERASEBKGND)
        {
            CRect rect;
            GetClientRect(rect);
            ::FillRect(reinterpret_cast<HDC>(wParam), rect, static_cast<HBRUSH>(m_brFace.GetSafeHandle()));
            *pResult = TRUE;
            return TRUE;
        }
        if (message == WM_COMMAND && lParam != 0)
            commands.push_back({LOWORD(wParam), HIWORD(wParam)});
        if (message == WM_COMMAND && lParam == 0)
            menuCommands.push_back(LOWORD(wParam));
        if (message == WM_SETMESSAGESTRING)
            statusMessages.push_back(wParam);
        if (message == RUVO_EDIT_ON_FILL_AUTOCOMPLETE_LIST)
        {
            CString strText;
            GetDlgItem(int(wParam))->GetWindowText(strText);
            completionRequests.push_back(strText);
            auto* pList = reinterpret_cast<CStringList*>(lParam);
            for (const CString& completion : completions)
                if (completion.Left(strText.GetLength()) == strText)
                    pList->AddTail(completion);
            *pResult = 0;
            return TRUE;
        }
        if (message == RUVO_INFOBOX_LINK_CLICKED)
        {
            linkClicks.push_back(wParam);
            *pResult = 0;
            return TRUE;
        }
        if (message == WM_NOTIFY && reinterpret_cast<NMHDR*>(lParam)->code == UINT(IPN_FIELDCHANGED))
            fieldChanges.push_back(*reinterpret_cast<NMIPADDRESS*>(lParam));
        return CWnd::OnWndMsg(message, wParam, lParam, pResult);
    }

    CBrush m_brFace;
};

// The host and its clean-up for every test.
class HostedTest : public testing::Test
{
protected:
    static constexpr COLORREF kFace = RGB(0xF0, 0xE0, 0xD0);

    void SetUp() override { ASSERT_TRUE(m_host.CreateHost(CRect(100, 100, 500, 300), kFace)); }
    void TearDown() override
    {
        m_host.DestroyWindow();
        Pump();
    }

    CPoint HostToScreen(CPoint pt)
    {
        m_host.ClientToScreen(&pt);
        return pt;
    }

    CHostWnd m_host;
};

constexpr COLORREF kBarArrow = RGB(200, 0, 0);
constexpr COLORREF kBarHotArrow = RGB(255, 120, 0);
constexpr COLORREF kBarThumb = RGB(0, 0, 200);
constexpr COLORREF kBarTrack = RGB(0, 200, 0);

// Paints every part of a scroll bar in a colour of its own; with s_bDrawsBars off the bars are the
// platform's. (Its runtime class is implemented in InternalScrollBarTest.cpp.)
class BarPaintingTheme : public CZUVIVisualManager
{
    DECLARE_DYNCREATE(BarPaintingTheme)
public:
    static BOOL s_bDrawsBars;
    BOOL IsOwnerDrawnScrollBar() override { return s_bDrawsBars; }
    void OnScrollBarDrawThumb(CDC* pDC, CZUVIScrollBar*, CRect rect, BOOL, BOOL, BOOL, BOOL) override
    {
        pDC->FillSolidRect(rect, kBarThumb);
    }
    void OnScrollBarDrawButton(CDC* pDC, CZUVIScrollBar*, CRect rect, BOOL, BOOL bHot, BOOL, BOOL, BOOL) override
    {
        pDC->FillSolidRect(rect, bHot ? kBarHotArrow : kBarArrow);
    }
    void OnScrollBarFillBackground(CDC* pDC, CZUVIScrollBar*, CRect rect, BOOL, BOOL, BOOL, BOOL, BOOL) override
    {
        pDC->FillSolidRect(rect, kBarTrack);
    }
};

// That theme, drawing, and the themed-scroll-bar switch on for the controls in the mask, for as long
// as the scope lives.
class BarPaintingThemeScope
{
public:
    explicit BarPaintingThemeScope(int nThemedScrollBarMask = 0xFFFF) : m_nSavedMask(ZUVIGlobalData.themedScrollBarMask)
    {
        BarPaintingTheme::s_bDrawsBars = TRUE;
        ZUVIGlobalData.themedScrollBarMask = nThemedScrollBarMask;
        CZUVIVisualManager::SetDefaultManager(RUNTIME_CLASS(BarPaintingTheme));
    }
    ~BarPaintingThemeScope()
    {
        CZUVIVisualManager::SetDefaultManager(nullptr);
        ZUVIGlobalData.themedScrollBarMask = m_nSavedMask;
    }
    BarPaintingThemeScope(const BarPaintingThemeScope&) = delete;
    BarPaintingThemeScope& operator=(const BarPaintingThemeScope&) = delete;

private:
    int m_nSavedMask;
};
}  // namespace editstest
