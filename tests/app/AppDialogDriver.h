// Drives a modal application dialog from a thread timer: once it is up, an action is run on
// it; a while later, unless it has closed itself, Cancel is posted.
#pragma once

#include "platform/mfc/Mfc.h"

#include <functional>

namespace apptest
{
class CModalDriver
{
public:
    // The action runs on the first tick the dialog is visible; Cancel follows after settleTicks.
    CModalDriver(CDialog& dialog, std::function<void(CDialog&)> action, int settleTicks = 12)
        : m_dialog(dialog), m_action(std::move(action)), m_settleTicks(settleTicks)
    {
        s_current = this;
        m_timer = ::SetTimer(nullptr, 0, 50, &CModalDriver::OnTimer);
    }
    ~CModalDriver()
    {
        ::KillTimer(nullptr, m_timer);
        s_current = nullptr;
    }
    CModalDriver(const CModalDriver&) = delete;
    CModalDriver& operator=(const CModalDriver&) = delete;

    // True when the dialog was still open when Cancel was posted.
    bool stayedOpen = false;
    // The control that held the focus then.
    int focusedIdAtCancel = 0;

private:
    static void CALLBACK OnTimer(HWND, UINT, UINT_PTR, DWORD) { s_current->Tick(); }
    void Tick()
    {
        const HWND window = m_dialog.GetSafeHwnd();
        if (window == nullptr || !::IsWindowVisible(window))
            return;
        if (!m_acted)
        {
            m_acted = true;
            m_action(m_dialog);
            return;
        }
        // Message boxes of the action are owned by the dialog: the count pauses while one is up.
        if (::IsWindowEnabled(window) && ++m_ticks == m_settleTicks)
        {
            stayedOpen = true;
            focusedIdAtCancel = ::GetDlgCtrlID(::GetFocus());
            ::PostMessageW(window, WM_COMMAND, IDCANCEL, 0);
        }
    }

    CDialog& m_dialog;
    std::function<void(CDialog&)> m_action;
    int m_settleTicks;
    int m_ticks = 0;
    bool m_acted = false;
    UINT_PTR m_timer = 0;
    static inline CModalDriver* s_current = nullptr;
};
}  // namespace apptest
