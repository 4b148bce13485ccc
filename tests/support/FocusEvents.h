/*
 * Collects focus events through a WinEvent hook limited to this process and thread; the static
 * callback has no context argument, so it finds the recorder through one shared pointer, and only
 * the latest recorder collects.
 */
#pragma once
// The accessibility focus events this thread raises while the recorder lives, as clients see them.

#include <windows.h>

#include <vector>

namespace acctest
{
class FocusEvents
{
public:
    FocusEvents()
    {
        s_pCurrent = this;
        // Out-of-context events are queued and arrive only while this thread pumps messages, so a
        // test must pump before reading them.
        m_hHook = ::SetWinEventHook(EVENT_OBJECT_FOCUS, EVENT_OBJECT_FOCUS, nullptr, &FocusEvents::OnEvent,
                                    ::GetCurrentProcessId(), ::GetCurrentThreadId(), WINEVENT_OUTOFCONTEXT);
    }
    ~FocusEvents()
    {
        if (m_hHook != nullptr)
            ::UnhookWinEvent(m_hHook);
        s_pCurrent = nullptr;
    }
    FocusEvents(const FocusEvents&) = delete;
    FocusEvents& operator=(const FocusEvents&) = delete;

    bool IsHooked() const { return m_hHook != nullptr; }

    struct Event
    {
        HWND hWnd;
        LONG idObject;
        LONG idChild;
    };
    std::vector<Event> events;

private:
    static void CALLBACK OnEvent(HWINEVENTHOOK, DWORD, HWND hWnd, LONG idObject, LONG idChild, DWORD, DWORD)
    {
        if (s_pCurrent != nullptr)
            s_pCurrent->events.push_back(Event{hWnd, idObject, idChild});
    }

    static inline FocusEvents* s_pCurrent = nullptr;
    HWINEVENTHOOK m_hHook = nullptr;
};
}  // namespace acctest
