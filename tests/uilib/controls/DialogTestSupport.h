#pragma once
// What the dialog tests share: dialog templates built in memory, real input (clicks and keys through
// SendInput) and a message pump that waits for a condition up to a deadline.

#include "platform/mfc/Mfc.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

// A DLGTEMPLATE with its items, laid out as the dialog manager reads it.
class DialogTemplateBuilder
{
public:
    DialogTemplateBuilder(DWORD style, short cx, short cy)
    {
        Align(2);
        DLGTEMPLATE header{};
        header.style = style | DS_SETFONT;
        header.cx = cx;
        header.cy = cy;
        Append(&header, sizeof header);
        AppendWord(0);  // no menu
        AppendWord(0);  // default class
        AppendText(L"Dialog");
        AppendWord(8);
        AppendText(L"MS Shell Dlg");
    }

    DialogTemplateBuilder& Item(LPCWSTR className, LPCWSTR text, WORD id, DWORD style, short x, short y, short cx,
                                short cy)
    {
        Align(4);
        DLGITEMTEMPLATE item{};
        item.style = style | WS_CHILD | WS_VISIBLE;
        item.x = x;
        item.y = y;
        item.cx = cx;
        item.cy = cy;
        item.id = id;
        Append(&item, sizeof item);
        AppendText(className);
        AppendText(text);
        AppendWord(0);  // no creation data
        ++reinterpret_cast<DLGTEMPLATE*>(m_bytes.data())->cdit;
        return *this;
    }

    LPCDLGTEMPLATE Get() const { return reinterpret_cast<LPCDLGTEMPLATE>(m_bytes.data()); }

private:
    void Append(const void* data, size_t size)
    {
        const auto* bytes = static_cast<const BYTE*>(data);
        m_bytes.insert(m_bytes.end(), bytes, bytes + size);
    }
    void AppendWord(WORD value) { Append(&value, sizeof value); }
    void AppendText(LPCWSTR text) { Append(text, (wcslen(text) + 1) * sizeof(wchar_t)); }
    void Align(size_t alignment)
    {
        while (m_bytes.size() % alignment != 0)
            m_bytes.push_back(0);
    }

    std::vector<BYTE> m_bytes;
};

// Pumps this thread's messages, pre-translated as the application's loop does, until `done` holds or the deadline passes; answers `done()`.
inline bool PumpUntil(const std::function<bool()>& done, DWORD timeoutMs = 2000)
{
    const DWORD start = ::GetTickCount();
    for (;;)
    {
        MSG message;
        while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
        {
            // As the application's loop does: every window from the target up gets its turn.
            if (CWnd::WalkPreTranslateTree(nullptr, &message))
                continue;
            ::TranslateMessage(&message);
            ::DispatchMessageW(&message);
        }
        if (done() || ::GetTickCount() - start >= timeoutMs)
            return done();
        ::Sleep(10);
    }
}

inline void PumpFor(DWORD ms)
{
    PumpUntil([] { return false; }, ms);
}

// Real keys: each virtual key pressed and released in turn.
// Queued only: the loop that reads them (a dialog's own) takes them later.
inline void QueueKeys(const std::vector<WORD>& keys)
{
    for (WORD key : keys)
    {
        for (DWORD flags : {DWORD(0), DWORD(KEYEVENTF_KEYUP)})
        {
            INPUT input{};
            input.type = INPUT_KEYBOARD;
            input.ki.wVk = key;
            input.ki.dwFlags = flags;
            ::SendInput(1, &input, sizeof input);
        }
    }
}

inline void SendKeys(const std::vector<WORD>& keys)
{
    QueueKeys(keys);
    PumpFor(100);
}

// A real left click at a screen point.
inline void ClickAt(POINT screen)
{
    ::SetCursorPos(screen.x, screen.y);
    PumpFor(30);
    for (DWORD flags : {DWORD(MOUSEEVENTF_LEFTDOWN), DWORD(MOUSEEVENTF_LEFTUP)})
    {
        INPUT input{};
        input.type = INPUT_MOUSE;
        input.mi.dwFlags = flags;
        ::SendInput(1, &input, sizeof input);
        PumpFor(30);
    }
    PumpFor(100);
}

// A click in the middle of a window.
inline void ClickWindow(HWND hWnd)
{
    RECT rect{};
    ::GetWindowRect(hWnd, &rect);
    ClickAt(POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2});
}

// Brings a top-level window to the front so that real input reaches it.
inline void BringToFront(HWND hWnd)
{
    ::SetForegroundWindow(hWnd);
    ::SetActiveWindow(hWnd);
    PumpFor(100);
}

// Answers the message boxes that open while it lives (visible dialogs of this thread other than
// the windows it is told to leave alone) with a command, from inside their own modal loops.
class CMessageBoxAnswerer
{
public:
    CMessageBoxAnswerer(WPARAM answer, std::vector<HWND> ignored) : m_answer(answer), m_ignored(std::move(ignored))
    {
        s_pCurrent = this;
        m_uTimer = ::SetTimer(nullptr, 0, 100, &CMessageBoxAnswerer::OnTimer);
    }
    ~CMessageBoxAnswerer()
    {
        ::KillTimer(nullptr, m_uTimer);
        s_pCurrent = nullptr;
    }
    CMessageBoxAnswerer(const CMessageBoxAnswerer&) = delete;
    CMessageBoxAnswerer& operator=(const CMessageBoxAnswerer&) = delete;

    int answered = 0;

private:
    static void CALLBACK OnTimer(HWND, UINT, UINT_PTR, DWORD)
    {
        if (s_pCurrent != nullptr)
            ::EnumThreadWindows(::GetCurrentThreadId(), &CMessageBoxAnswerer::AnswerBox, 0);
    }
    static BOOL CALLBACK AnswerBox(HWND hWnd, LPARAM)
    {
        wchar_t className[16] = {};
        ::GetClassNameW(hWnd, className, 16);
        const auto& ignored = s_pCurrent->m_ignored;
        if (lstrcmpW(className, L"#32770") != 0 || !::IsWindowVisible(hWnd) ||
            std::find(ignored.begin(), ignored.end(), hWnd) != ignored.end())
            return TRUE;
        ++s_pCurrent->answered;
        ::PostMessageW(hWnd, WM_COMMAND, s_pCurrent->m_answer, 0);
        return FALSE;
    }

    WPARAM m_answer;
    std::vector<HWND> m_ignored;
    UINT_PTR m_uTimer = 0;
    static inline CMessageBoxAnswerer* s_pCurrent = nullptr;
};
