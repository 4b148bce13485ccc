#pragma once
// Driving a modal dialog from inside its own loop: a script that runs once the dialog is up, a
// watchdog that cancels a dialog nobody closes, and the answer to a message box it opens.

#include "tests/uilib/controls/DialogTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace modalscript
{
// The script to run from inside a modal loop, and what must show before it starts.
struct Script
{
    std::function<bool()> shown;
    std::function<void()> run;
};
inline Script g_script;
inline std::vector<CString> g_boxTexts;
inline HWND g_hOwner = nullptr;

// A modal loop shows its dialog when it first goes idle, which a wait inside this tick would keep it
// from on a loaded machine (the tick comes first, and the script's clicks land on the owner): until
// the dialog shows each tick returns at once.
inline void CALLBACK RunScript(HWND, UINT, UINT_PTR idEvent, DWORD)
{
    if (!g_script.run || !g_script.shown())
        return;
    ::KillTimer(nullptr, idEvent);
    const std::function<void()> run = std::move(g_script.run);
    g_script = {};
    run();
}

inline void CALLBACK CloseStuckWindow(HWND, UINT, UINT_PTR idEvent, DWORD)
{
    ::KillTimer(nullptr, idEvent);
    if (HWND hActive = ::GetActiveWindow())
        ::PostMessageW(hActive, WM_COMMAND, IDCANCEL, 0);
}

// Runs the modal loop; the script runs from inside it once `shown` holds. Answers the loop's result.
inline INT_PTR RunModal(const std::function<INT_PTR()>& doModal, const std::function<bool()>& shown,
                        const std::function<void()>& script)
{
    bool ran = false;
    g_script = {shown, [&]
                {
                    ran = true;
                    script();
                }};
    const UINT_PTR step = ::SetTimer(nullptr, 0, 100, RunScript);
    // Long enough for a whole script on a loaded machine; it only ends a dialog nobody closed.
    const UINT_PTR watchdog = ::SetTimer(nullptr, 0, 60000, CloseStuckWindow);
    const INT_PTR result = doModal();
    ::KillTimer(nullptr, step);
    ::KillTimer(nullptr, watchdog);
    g_script = {};
    EXPECT_TRUE(ran);
    return result;
}

// Whether a dialog object's window is up and shown.
inline bool IsShown(const CWnd& wnd)
{
    return wnd.GetSafeHwnd() != nullptr && wnd.IsWindowVisible();
}

inline BOOL CALLBACK CollectText(HWND hChild, LPARAM)
{
    wchar_t text[512] = {};
    ::GetWindowTextW(hChild, text, int(std::size(text)));
    if (::IsWindowVisible(hChild) && text[0] != 0)
        g_boxTexts.emplace_back(text);
    return TRUE;
}

// A box in front of the owner window: its texts are kept and it is answered with the key.
inline WORD g_answerKey = VK_RETURN;
inline void CALLBACK AnswerBox(HWND, UINT, UINT_PTR idEvent, DWORD)
{
    const HWND hActive = ::GetActiveWindow();
    if (hActive == nullptr || hActive == g_hOwner || !::IsWindowVisible(hActive))
        return;
    g_boxTexts.clear();
    ::EnumChildWindows(hActive, CollectText, 0);
    const bool bMessageShown = std::any_of(
        g_boxTexts.begin(), g_boxTexts.end(),
        [](const CString& text) { return text != L"OK" && text != L"Cancel" && text != L"&Yes" && text != L"&No"; });
    if (!bMessageShown)
    {
        g_boxTexts.clear();
        return;
    }
    ::KillTimer(nullptr, idEvent);
    // Queued, not pumped here: a pump of this tick would hand the key to the focused button past
    // the box's dialog manager, which alone reads a mnemonic such as N for No; the box's own loop
    // reads it.
    QueueKeys({g_answerKey});
}

// Runs the action, which opens a box owned by the owner, and answers the box with the key; answers
// the box's texts.
inline std::vector<CString> AnswerNextBox(HWND hOwner, WORD wKey, const std::function<void()>& action)
{
    g_hOwner = hOwner;
    g_answerKey = wKey;
    g_boxTexts.clear();
    const UINT_PTR answer = ::SetTimer(nullptr, 0, 100, AnswerBox);
    action();
    PumpUntil([] { return !g_boxTexts.empty(); }, 30000);
    PumpFor(100);
    ::KillTimer(nullptr, answer);
    return g_boxTexts;
}

inline bool HasText(const std::vector<CString>& texts, LPCTSTR lpszText)
{
    return std::find(texts.begin(), texts.end(), CString(lpszText)) != texts.end();
}
}  // namespace modalscript
