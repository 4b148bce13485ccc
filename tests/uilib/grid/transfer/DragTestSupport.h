#pragma once
// What the drag tests share: a real drag with the mouse from another thread, while the grid's thread
// runs the drag loop, and a drop target that takes text as a text editor does.

#include "platform/mfc/Mfc.h"
#include "tests/uilib/controls/DialogTestSupport.h"
#include "tests/uilib/controls/EditsTestSupport.h"

#include <atomic>
#include <string>
#include <thread>

namespace gridtest
{
// Presses, moves in steps and releases from another thread: the grid's thread is inside the drag
// loop meanwhile and must keep taking messages. Given a flag, the hand stays moving on the target
// until the drag has reached it (the grid may first take a while to write what it drags).
inline void DragOnOtherThread(CPoint ptFrom, CPoint ptTo, const std::atomic<bool>* pReached = nullptr)
{
    std::atomic<bool> done{false};
    std::thread hand(
        [&]
        {
            editstest::SendMouse(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, ptFrom);
            ::Sleep(80);
            editstest::SendMouse(MOUSEEVENTF_LEFTDOWN);
            ::Sleep(120);
            for (int i = 1; i <= 12; ++i)
            {
                const CPoint pt(ptFrom.x + (ptTo.x - ptFrom.x) * i / 12, ptFrom.y + (ptTo.y - ptFrom.y) * i / 12);
                editstest::SendMouse(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, pt);
                ::Sleep(50);
            }
            for (const DWORD start = ::GetTickCount();
                 pReached != nullptr && !*pReached && ::GetTickCount() - start < 30000;)
            {
                editstest::SendMouse(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE,
                                     ptTo + CPoint(::GetTickCount() / 100 % 2, 0));
                ::Sleep(100);
            }
            ::Sleep(150);
            editstest::SendMouse(MOUSEEVENTF_LEFTUP);
            ::Sleep(150);
            done = true;
        });
    PumpUntil([&] { return done.load(); }, 40000);
    hand.join();
    PumpFor(100);
}

// A drop target, as a text editor has, that takes text and keeps what was dropped.
class CTextTarget : public COleDropTarget
{
public:
    DROPEFFECT OnDragEnter(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) override
    {
        entered = true;
        return OnDragOver(pWnd, pDataObject, dwKeyState, point);
    }
    DROPEFFECT OnDragOver(CWnd*, COleDataObject* pDataObject, DWORD, CPoint) override
    {
        return pDataObject->IsDataAvailable(CF_UNICODETEXT) ? DROPEFFECT_COPY : DROPEFFECT_NONE;
    }
    BOOL OnDrop(CWnd*, COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint) override
    {
        effect = dropEffect;
        HGLOBAL hText = pDataObject->GetGlobalData(CF_UNICODETEXT);
        if (const auto* pText = hText != nullptr ? static_cast<const wchar_t*>(::GlobalLock(hText)) : nullptr)
        {
            dropped = pText;
            ::GlobalUnlock(hText);
        }
        if (hText != nullptr)
            ::GlobalFree(hText);
        return TRUE;
    }

    std::atomic<bool> entered{false};
    std::wstring dropped;
    DROPEFFECT effect = DROPEFFECT_NONE;
};
}  // namespace gridtest
