#pragma once
// What the bar tests share: a visible library frame that records the commands it receives and
// answers the command-state queries of its bars from a table the test fills.

#include "platform/mfc/Mfc.h"
#include "tests/uilib/controls/DialogTestSupport.h"
#include "tests/uilib/controls/EditsTestSupport.h"
#include "uilib/frames/ZUVIFrameWnd.h"

#include <algorithm>
#include <map>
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

    // Every WM_COMMAND id that reached the frame, in order.
    std::vector<UINT> commands;
    // Commands listed here are enabled or disabled and checked as given; others are left alone.
    std::map<UINT, CommandState> states;

    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override
    {
        const auto found = states.find(nID);
        if (found != states.end() && nCode == CN_UPDATE_COMMAND_UI && pExtra != nullptr)
        {
            auto* pCmdUI = static_cast<CCmdUI*>(pExtra);
            pCmdUI->Enable(found->second.bEnabled);
            pCmdUI->SetCheck(found->second.nCheck);
            return TRUE;
        }
        if (found != states.end() && nCode == CN_COMMAND && pHandlerInfo == nullptr)
        {
            commands.push_back(nID);
            return TRUE;
        }
        return CZUVIFrameWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
    }

    // Registered messages that reached the frame (number, first parameter), in order, and the
    // answer the frame gives each.
    std::vector<std::pair<UINT, WPARAM>> registeredMessages;
    std::map<UINT, LRESULT> registeredAnswers;

    BOOL WasSent(UINT message, WPARAM wParam) const
    {
        return std::find(registeredMessages.begin(), registeredMessages.end(), std::make_pair(message, wParam)) !=
               registeredMessages.end();
    }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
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
}  // namespace barstest
