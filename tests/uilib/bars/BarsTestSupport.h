#pragma once
// What the bar tests share: a visible library frame that records the commands it receives and
// answers the command-state queries of its bars from a table the test fills.

#include "platform/mfc/Mfc.h"
#include "tests/uilib/controls/DialogTestSupport.h"
#include "tests/uilib/controls/EditsTestSupport.h"
#include "uilib/bars/toolbars/ZUVIToolBar.h"
#include "uilib/bars/buttons/ZUVIToolbarButton.h"
#include "uilib/frames/frame/ZUVIFrameWnd.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <map>
#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace barstest
{
// How the frame answers the state query of one command.
struct CommandState
{
    BOOL bEnabled = TRUE;
    int nCheck = 0;
};

class CBarsTestFrame : public CZUVIFrameWnd
{
public:
    BOOL CreateFrame(const CRect& rect)
    {
        if (!Create(nullptr, L"Bars test", WS_OVERLAPPEDWINDOW | WS_VISIBLE | WS_CLIPCHILDREN, rect))
            return FALSE;
        BringToFront(GetSafeHwnd());
        return TRUE;
    }

    // Tests keep the frame on the stack or in their fixture: the window's end must not delete it.
    void PostNcDestroy() override {}

    // Whether the frame refuses the bars torn off its menus.
    BOOL bRefuseTornOffBars = FALSE;
    BOOL AllowTornOffToolbar(CZUVIPopupMenu*, CZUVIToolBar*) override { return !bRefuseTornOffBars; }

    // Every WM_COMMAND id that reached the frame, in order.
    std::vector<UINT> commands;
    // Commands listed here are enabled or disabled and checked as given; others are left alone.
    std::map<UINT, CommandState> states;

    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override
    {
        const auto found = states.find(nID);
        if (found != states.end() && nCode == int(CN_UPDATE_COMMAND_UI) && pExtra != nullptr)
        {
            auto* pCmdUI = static_cast<CCmdUI*>(pExtra);
            pCmdUI->Enable(found->second.bEnabled);
            pCmdUI->SetCheck(found->second.nCheck);
            return TRUE;
        }
        if (found != states.end() && nCode == CN_COMMAND && pHandlerInfo == nullptr)
        {
            commands.push_back(nID);
            if (onCommand)
                onCommand(nID);
            return TRUE;
        }
        return CZUVIFrameWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
    }

    // Runs after a listed command was recorded (a handler that changes the command's state).
    std::function<void(UINT)> onCommand;

    // Every status-bar prompt id the frame's bars asked for, in order.
    std::vector<UINT> prompts;

    // Registered messages that reached the frame (number, first parameter), in order, and the
    // answer the frame gives each.
    std::vector<std::pair<UINT, WPARAM>> registeredMessages;
    std::map<UINT, LRESULT> registeredAnswers;

    BOOL WasSent(UINT message, WPARAM wParam) const
    {
        return std::find(registeredMessages.begin(), registeredMessages.end(), std::make_pair(message, wParam)) !=
               registeredMessages.end();
    }

    // WM_INITMENUPOPUP and WM_MENUSELECT as they reached the frame, in order.
    struct MenuMessage
    {
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
    };
    std::vector<MenuMessage> menuMessages;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_INITMENUPOPUP || message == WM_MENUSELECT)
            menuMessages.push_back({message, wParam, lParam});
        if (message == WM_SETMESSAGESTRING)
            prompts.push_back(UINT(wParam));
        if (message >= 0xC000 && message <= 0xFFFF)
        {
            registeredMessages.emplace_back(message, wParam);
            const auto answer = registeredAnswers.find(message);
            if (answer != registeredAnswers.end())
                return answer->second;
        }
        return CZUVIFrameWnd::WindowProc(message, wParam, lParam);
    }
};

// A toolbar child of the frame at a fixed client rectangle (no docking), holding text buttons for
// the commands given (0 makes a separator).
inline BOOL CreateTextToolBar(CZUVIToolBar& bar, CWnd& frame, const CRect& rect, std::initializer_list<UINT> ids,
                              UINT nBarID = 0xE800)
{
    if (!bar.Create(&frame, CZUVIToolBar::DefaultBarStyle, nBarID))
        return FALSE;
    for (const UINT nID : ids)
    {
        if (nID == 0)
        {
            bar.InsertSeparator();
            continue;
        }
        CString strText;
        strText.Format(L"B%u", nID);
        auto* pButton = new CZUVIToolbarButton(nID, -1, strText);
        pButton->m_bText = TRUE;
        pButton->m_bImage = FALSE;
        if (bar.InsertButton(pButton) < 0)
            delete pButton;
    }
    bar.SetWindowPos(nullptr, rect.left, rect.top, rect.Width(), rect.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
    bar.AdjustLayout();
    bar.RepositionButtons();
    bar.ShowWindow(SW_SHOWNOACTIVATE);
    bar.UpdateWindow();
    return TRUE;
}

// The screen point at the middle of a button, moved by an offset.
inline CPoint ButtonPoint(const CZUVIToolBar& bar, int nIndex, CSize offset = CSize(0, 0))
{
    CPoint point = bar.GetButton(nIndex)->Rect().CenterPoint() + offset;
    bar.ClientToScreen(&point);
    return point;
}

// A press, a move in steps and a release made from another thread, as a hand does it: the window's
// thread sits in a drag loop meanwhile and must keep taking messages.
inline void DragWithHand(CPoint ptFrom, CPoint ptTo, DWORD dwExtraKeyDown = 0)
{
    std::atomic<bool> done{false};
    std::thread hand(
        [&]
        {
            editstest::SendMouse(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, ptFrom);
            ::Sleep(80);
            if (dwExtraKeyDown != 0)
                editstest::SendKey(WORD(dwExtraKeyDown));
            editstest::SendMouse(MOUSEEVENTF_LEFTDOWN);
            ::Sleep(120);
            constexpr int kSteps = 12;
            for (int i = 1; i <= kSteps; ++i)
            {
                const CPoint pt(ptFrom.x + (ptTo.x - ptFrom.x) * i / kSteps,
                                ptFrom.y + (ptTo.y - ptFrom.y) * i / kSteps);
                editstest::SendMouse(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, pt);
                ::Sleep(50);
            }
            ::Sleep(150);
            editstest::SendMouse(MOUSEEVENTF_LEFTUP);
            if (dwExtraKeyDown != 0)
                editstest::SendKey(WORD(dwExtraKeyDown), KEYEVENTF_KEYUP);
            ::Sleep(150);
            done = true;
        });
    PumpUntil([&] { return done.load(); }, 30000);
    hand.join();
    PumpFor(100);
}

// The top middle of the top-level window a little below the point; safe from any thread.
inline CPoint TopMiddleOfWindowBelow(CPoint pt)
{
    const HWND hRoot = ::GetAncestor(::WindowFromPoint(pt + CSize(0, 8)), GA_ROOT);
    CRect rect;
    if (hRoot == nullptr || !::GetWindowRect(hRoot, rect))
        return CPoint(-1, -1);
    return CPoint(rect.CenterPoint().x, rect.top);
}

// The same, once it stands within a few pixels of where it should or as it stands after 30 s: the
// window follows input that a loaded machine may take long to deliver. Safe from any thread.
inline CPoint AwaitTopMiddleOfWindowBelow(CPoint pt, CPoint ptExpected)
{
    CPoint ptTopMiddle = TopMiddleOfWindowBelow(pt);
    for (int waited = 0; waited < 30000; waited += 20)
    {
        if (std::abs(ptTopMiddle.x - ptExpected.x) <= 3 && std::abs(ptTopMiddle.y - ptExpected.y) <= 3)
            break;
        ::Sleep(20);
        ptTopMiddle = TopMiddleOfWindowBelow(pt);
    }
    return ptTopMiddle;
}

// A drag by a hand on its own thread, as DragWithHand, through each stop in turn; with the button
// still down the hand rests at every stop and runs the action there (on its own thread).
inline void DragWithHandThrough(CPoint ptFrom, std::vector<CPoint> stops,
                                std::function<void(size_t nStop, CPoint ptStop)> atStop)
{
    std::atomic<bool> done{false};
    std::thread hand(
        [&]
        {
            editstest::SendMouse(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, ptFrom);
            ::Sleep(80);
            editstest::SendMouse(MOUSEEVENTF_LEFTDOWN);
            ::Sleep(120);
            CPoint ptLast = ptFrom;
            for (size_t nStop = 0; nStop < stops.size(); ++nStop)
            {
                constexpr int kSteps = 12;
                const CPoint ptStop = stops[nStop];
                for (int i = 1; i <= kSteps; ++i)
                {
                    editstest::SendMouse(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE,
                                         CPoint(ptLast.x + (ptStop.x - ptLast.x) * i / kSteps,
                                                ptLast.y + (ptStop.y - ptLast.y) * i / kSteps));
                    ::Sleep(50);
                }
                ::Sleep(250);
                atStop(nStop, ptStop);
                ptLast = ptStop;
            }
            editstest::SendMouse(MOUSEEVENTF_LEFTUP);
            ::Sleep(150);
            done = true;
        });
    PumpUntil([&] { return done.load(); }, 60000);
    hand.join();
    PumpFor(100);
}

// Brings the pointer onto a point of a menu just opened. A new menu lets its first move pass and then
// ignores the pointer until it leaves where it was at the opening, which may be this very point: two
// moves off it, then onto it.
inline void MoveOntoNewMenu(CPoint ptScreen, void (*move)(CPoint) = editstest::MoveMouse)
{
    move(ptScreen + CPoint(0, 2));
    move(ptScreen + CPoint(0, 1));
    move(ptScreen);
}

inline BOOL CALLBACK CountChildWindow(HWND, LPARAM lParam)
{
    ++*reinterpret_cast<int*>(lParam);
    return TRUE;
}

inline BOOL CALLBACK CountWindowAndChildren(HWND hWnd, LPARAM lParam)
{
    ++*reinterpret_cast<int*>(lParam);
    ::EnumChildWindows(hWnd, CountChildWindow, lParam);
    return TRUE;
}

// Every window of this thread, top-level and child.
inline int ThreadWindowCount()
{
    int nCount = 0;
    ::EnumThreadWindows(::GetCurrentThreadId(), CountWindowAndChildren, LPARAM(&nCount));
    return nCount;
}

using ::CMessageBoxAnswerer;
}  // namespace barstest
