#pragma once
// What the docking tests share: a visible library frame that records the registered messages it
// receives (answering some as the test says), helpers that put a control bar or a docking pane into
// it, and registry helpers.

#include "platform/mfc/Mfc.h"
#include "tests/uilib/bars/BarsTestSupport.h"
#include "uilib/docking/ZUVIControlBar.h"
#include "uilib/docking/ZUVIDockingControlBar.h"
#include "uilib/frames/ZUVIFrameWnd.h"
#include "tests/uilib/controls/DialogTestSupport.h"
#include "tests/uilib/controls/EditsTestSupport.h"
#include "uilib/docking/ZUVICaptionButton.h"
#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace dockingtest
{
class CDockingTestFrame : public CZUVIFrameWnd
{
public:
    BOOL CreateFrame(const CRect& rect)
    {
        if (!Create(nullptr, L"Docking test", WS_POPUP | WS_CAPTION | WS_VISIBLE | WS_CLIPCHILDREN, rect))
            return FALSE;
        BringToFront(GetSafeHwnd());
        return TRUE;
    }

    // Tests keep the frame in their fixture: the window's end must not delete it.
    void PostNcDestroy() override {}

    // Registered messages that reached the frame (number, both parameters), in order, and the answer
    // the frame gives each.
    struct Received
    {
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
    };
    std::vector<Received> registeredMessages;
    std::map<UINT, LRESULT> registeredAnswers;

    int CountOf(UINT message) const
    {
        return int(std::count_if(registeredMessages.begin(), registeredMessages.end(),
                                 [message](const Received& r) { return r.message == message; }));
    }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message >= 0xC000 && message <= 0xFFFF)
        {
            registeredMessages.push_back({message, wParam, lParam});
            const auto answer = registeredAnswers.find(message);
            if (answer != registeredAnswers.end())
                return answer->second;
        }
        return CZUVIFrameWnd::WindowProc(message, wParam, lParam);
    }
};

// A captioned pane in the frame at a client rectangle of the frame, with the behaviour bits given.
inline BOOL CreatePane(CZUVIDockingControlBar& pane, CWnd& frame, const CRect& rect, UINT nID, DWORD dwBehaviour = 0xF,
                       LPCTSTR lpszCaption = L"Pane")
{
    if (!pane.CreateEx(0, lpszCaption, &frame, rect, TRUE, nID, WS_CHILD | WS_VISIBLE | 0x1000, 0x20, dwBehaviour))
        return FALSE;
    pane.EnableDocking(0xF000);
    pane.UpdateWindow();
    return TRUE;
}

// A caption button's rectangle on the screen.
inline CRect ScreenRectOf(const CZUVIDockingControlBar& pane, UINT nHit)
{
    CRect rectWindow;
    pane.GetWindowRect(&rectWindow);
    const CZUVICaptionButton* pButton = pane.FindCaptionButton(nHit);
    return pButton != nullptr ? pButton->GetRect() + rectWindow.TopLeft() : CRect();
}

// A registry profile path of its own for each test file; tests delete it before and after use.
constexpr LPCTSTR kTestsKey = L"Software\\DapplinTests";

// A control bar child of the frame at a client rectangle, listed with the frame's dock manager.
inline BOOL CreateControlBar(CZUVIControlBar& bar, CZUVIFrameWnd& frame, const CRect& rect, UINT nID,
                             DWORD dwBarStyle = CZUVIBaseControlBar::AlignTop,
                             DWORD dwBehaviour = CZUVIBaseControlBar::CanFloatBit | CZUVIBaseControlBar::CanCloseBit)
{
    if (!bar.Create(nullptr, WS_CHILD | WS_VISIBLE | dwBarStyle, rect, &frame, nID, dwBehaviour))
        return FALSE;
    bar.EnableDocking(CZUVIBaseControlBar::AlignAny);
    frame.AddControlBar(&bar);
    bar.UpdateWindow();
    return TRUE;
}

// A docking pane child of the frame at a client rectangle, listed with the frame's dock manager.
inline BOOL CreateDockingPane(CZUVIDockingControlBar& pane, CZUVIFrameWnd& frame, const CRect& rect, UINT nID,
                              LPCTSTR lpszCaption = L"Pane")
{
    if (!pane.Create(nullptr, WS_CHILD | WS_VISIBLE | CZUVIBaseControlBar::AlignLeft, rect, &frame, nID))
        return FALSE;
    pane.SetWindowText(lpszCaption);
    pane.EnableDocking(CZUVIBaseControlBar::AlignAny);
    frame.AddControlBar(&pane);
    return TRUE;
}

// Two clicks in quick succession at one point: a double click (the shared Click spaces its presses
// apart so that they never make one).
inline void DoubleClick(CPoint ptScreen)
{
    editstest::Click(ptScreen);
    editstest::SendMouse(MOUSEEVENTF_LEFTDOWN);
    editstest::SendMouse(MOUSEEVENTF_LEFTUP);
    PumpFor(100);
}

// A registry value as raw bytes; empty when missing.
inline std::vector<BYTE> ReadRegistryBytes(const CString& key, LPCTSTR lpszValue)
{
    DWORD nBytes = 0;
    if (::RegGetValueW(HKEY_CURRENT_USER, key, lpszValue, RRF_RT_ANY, nullptr, nullptr, &nBytes) != ERROR_SUCCESS)
        return {};
    std::vector<BYTE> bytes(nBytes);
    ::RegGetValueW(HKEY_CURRENT_USER, key, lpszValue, RRF_RT_ANY, nullptr, bytes.data(), &nBytes);
    bytes.resize(nBytes);
    return bytes;
}
}  // namespace dockingtest
