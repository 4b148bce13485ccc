#pragma once
// What the frame tests share: a visible single-document library frame with a view that records the
// commands and registered messages it receives, a test application whose registry key the tests
// own, and pixel helpers for the frame's own (non-client) drawing.

#include "platform/mfc/Mfc.h"
#include "platform/mfc/MfcApp.h"
#include "tests/uilib/bars/BarsTestSupport.h"
#include "tests/uilib/controls/DialogTestSupport.h"
#include "tests/uilib/controls/EditsTestSupport.h"
#include "uilib/frames/frame/ZUVIFrameWnd.h"

#include <cstdlib>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

namespace framestest
{
// Every frame test keeps its saved state below this key of HKEY_CURRENT_USER.
constexpr LPCTSTR kTestsRegistryKey = L"DapplinTests";

// The frame's client: a plain child window with the view's id, painted in one colour so that tests
// can tell the client from the frame's own drawing.
class CFramesTestView : public CWnd
{
public:
    static constexpr COLORREF kColor = RGB(40, 160, 60);

    BOOL CreateView(CWnd& frame)
    {
        return CreateEx(0, AfxRegisterWndClass(0), L"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), &frame,
                        AFX_IDW_PANE_FIRST);
    }

    // Every key that reached the view as WM_KEYDOWN, in order.
    std::vector<UINT> keys;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        switch (message)
        {
        case WM_KEYDOWN:
            keys.push_back(UINT(wParam));
            return 0;
        case WM_ERASEBKGND:
        {
            CRect rect;
            GetClientRect(rect);
            ::SetBkColor(HDC(wParam), kColor);
            ::ExtTextOutW(HDC(wParam), 0, 0, ETO_OPAQUE, rect, nullptr, 0, nullptr);
            return TRUE;
        }
        default:
            return CWnd::WindowProc(message, wParam, lParam);
        }
    }
};

// A library SDI frame that records what reaches it: the commands of the ids listed in `handled`,
// registered messages (number and first parameter), and the system commands it was asked for.
class CFramesTestFrame : public CZUVIFrameWnd
{
public:
    BOOL CreateFrame(const CRect& rect, DWORD dwStyle = WS_OVERLAPPEDWINDOW | WS_VISIBLE | WS_CLIPCHILDREN)
    {
        if (!Create(nullptr, L"Frames test", dwStyle, rect))
            return FALSE;
        if (!m_view.CreateView(*this))
            return FALSE;
        RecalcLayout();
        BringToFront(GetSafeHwnd());
        return TRUE;
    }

    // Tests keep the frame in their fixture: the window's end must not delete it.
    void PostNcDestroy() override {}

    CFramesTestView& View() { return m_view; }

    std::vector<UINT> handled;
    std::vector<UINT> commands;
    std::vector<UINT> sysCommands;
    std::vector<std::pair<UINT, WPARAM>> registeredMessages;
    // Runs after a handled command was recorded.
    std::function<void(UINT)> onCommand;

    BOOL WasSent(UINT message) const
    {
        for (const auto& entry : registeredMessages)
            if (entry.first == message)
                return TRUE;
        return FALSE;
    }

    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override
    {
        const BOOL bHandled = std::find(handled.begin(), handled.end(), nID) != handled.end();
        if (bHandled && nCode == int(CN_UPDATE_COMMAND_UI) && pExtra != nullptr)
        {
            static_cast<CCmdUI*>(pExtra)->Enable(TRUE);
            return TRUE;
        }
        if (bHandled && nCode == CN_COMMAND && pHandlerInfo == nullptr)
        {
            commands.push_back(nID);
            if (onCommand)
                onCommand(nID);
            return TRUE;
        }
        return CZUVIFrameWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
    }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message >= 0xC000 && message <= 0xFFFF)
            registeredMessages.emplace_back(message, wParam);
        if (message == WM_SYSCOMMAND)
            sysCommands.push_back(UINT(wParam & 0xFFF0));
        return CZUVIFrameWnd::WindowProc(message, wParam, lParam);
    }

private:
    CFramesTestView m_view;
};

// A test application with a registry key and profile of its own; its saved state is removed before
// and after the test.
class CFramesTestApp
{
public:
    explicit CFramesTestApp(LPCTSTR lpszProfile) : m_app(lpszProfile)
    {
        m_app.SetRegistryKey(kTestsRegistryKey);
        DeleteState();
    }
    ~CFramesTestApp() { DeleteState(); }
    CFramesTestApp(const CFramesTestApp&) = delete;
    CFramesTestApp& operator=(const CFramesTestApp&) = delete;

    CString RootKey() const { return CString(L"SOFTWARE\\") + kTestsRegistryKey + L"\\" + m_app.m_pszProfileName; }
    void DeleteState() const { ::RegDeleteTreeW(HKEY_CURRENT_USER, RootKey()); }
    CWinApp& App() { return m_app; }

private:
    CWinApp m_app;
};

// Colours match when every channel lies within the tolerance.
inline bool ColorNear(COLORREF a, COLORREF b, int nTolerance = 24)
{
    return std::abs(GetRValue(a) - GetRValue(b)) <= nTolerance && std::abs(GetGValue(a) - GetGValue(b)) <= nTolerance &&
           std::abs(GetBValue(a) - GetBValue(b)) <= nTolerance;
}

// A pixel of the screen.
inline COLORREF ScreenPixel(CPoint point)
{
    HDC hdc = ::GetDC(nullptr);
    const COLORREF clr = ::GetPixel(hdc, point.x, point.y);
    ::ReleaseDC(nullptr, hdc);
    return clr;
}

inline CRect WindowRectOf(const CWnd& wnd)
{
    CRect rect;
    wnd.GetWindowRect(rect);
    return rect;
}

// Lets the frame finish its pending layout and painting.
inline void Settle(CWnd& wnd, DWORD ms = 80)
{
    wnd.UpdateWindow();
    PumpFor(ms);
}
}  // namespace framestest
