#pragma once
// While it lives, the ticks of a window's repeat timers never reach the window: a real click then
// ends before what it pressed repeats, however long a loaded machine takes between the press and
// the release. The click helpers pump between the two, so a held button's first repeat can come
// in on a slow run. Without timer ids every timer of the window is held back (a system control's
// own). Ticks are held back only while the left button is down (from the start until a release
// is taken from the queue, then from each press to its release): a timer that runs on after a
// release still shows. One at a time, on the thread that owns the window.

#include <windows.h>

#include <algorithm>
#include <initializer_list>
#include <vector>

namespace testsupport
{
class RepeatTicksHeldBack
{
public:
    // Not hooked (IsHooked false) for a null window, which would hold back the thread's timers, or
    // while another one lives.
    RepeatTicksHeldBack(HWND hWnd, std::initializer_list<UINT_PTR> timers = {}) : m_hWnd(hWnd), m_timers(timers)
    {
        if (hWnd == nullptr || s_pCurrent != nullptr)
            return;
        m_hHook = ::SetWindowsHookExW(WH_GETMESSAGE, &RepeatTicksHeldBack::OnMessage, nullptr, ::GetCurrentThreadId());
        if (m_hHook != nullptr)
            s_pCurrent = this;
    }
    ~RepeatTicksHeldBack()
    {
        if (m_hHook == nullptr)
            return;
        ::UnhookWindowsHookEx(m_hHook);
        s_pCurrent = nullptr;
    }
    RepeatTicksHeldBack(const RepeatTicksHeldBack&) = delete;
    RepeatTicksHeldBack& operator=(const RepeatTicksHeldBack&) = delete;

    bool IsHooked() const { return m_hHook != nullptr; }

private:
    bool IsHeldBack(const MSG& msg) const
    {
        return m_bPressed && msg.message == WM_TIMER && msg.hwnd == m_hWnd &&
               (m_timers.empty() || std::find(m_timers.begin(), m_timers.end(), msg.wParam) != m_timers.end());
    }

    // A tick taken from the queue becomes a message nobody handles.
    void Take(MSG& msg)
    {
        if (msg.message == WM_LBUTTONDOWN || msg.message == WM_LBUTTONDBLCLK)
            m_bPressed = true;
        else if (msg.message == WM_LBUTTONUP)
            m_bPressed = false;
        else if (IsHeldBack(msg))
            msg.message = WM_NULL;
    }

    static LRESULT CALLBACK OnMessage(int nCode, WPARAM wParam, LPARAM lParam)
    {
        auto* pMsg = reinterpret_cast<MSG*>(lParam);
        if (nCode == HC_ACTION && wParam == PM_REMOVE && s_pCurrent != nullptr)
            s_pCurrent->Take(*pMsg);
        return ::CallNextHookEx(nullptr, nCode, wParam, lParam);
    }

    HWND m_hWnd;
    std::vector<UINT_PTR> m_timers;
    HHOOK m_hHook = nullptr;
    // a press made before it began is held back too, until its release
    bool m_bPressed = true;
    static inline RepeatTicksHeldBack* s_pCurrent = nullptr;
};
}  // namespace testsupport
