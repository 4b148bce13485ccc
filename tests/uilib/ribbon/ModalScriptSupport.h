#pragma once
// Driving a modal dialog from inside its own loop: a script that runs once the dialog is up, a
// watchdog that cancels a dialog nobody closes, and the answer to a message box it opens.

#include "tests/uilib/controls/DialogTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace modalscript
{
inline std::function<void()> g_script;
inline std::vector<CString> g_boxTexts;
inline HWND g_hOwner = nullptr;

inline void CALLBACK RunScript(HWND, UINT, UINT_PTR idEvent, DWORD)
{
    if (!g_script)
        return;
    ::KillTimer(nullptr, idEvent);
    auto script = std::move(g_script);
    g_script = nullptr;
    script();
}

inline void CALLBACK CloseStuckWindow(HWND, UINT, UINT_PTR idEvent, DWORD)
{
    ::KillTimer(nullptr, idEvent);
    if (HWND hActive = ::GetActiveWindow())
        ::PostMessageW(hActive, WM_COMMAND, IDCANCEL, 0);
}

// Runs the modal loop; the script runs from inside it. Answers the loop's result.
inline INT_PTR RunModal(const std::function<INT_PTR()>& doModal, const std::function<void()>& script)
{
    bool ran = false;
    g_script = [&]
    {
        ran = true;
        script();
    };
    const UINT_PTR step = ::SetTimer(nullptr, 0, 100, RunScript);
    const UINT_PTR watchdog = ::SetTimer(nullptr, 0, 20000, CloseStuckWindow);
    const INT_PTR result = doModal();
    ::KillTimer(nullptr, step);
    ::KillTimer(nullptr, watchdog);
    g_script = nullptr;
    EXPECT_TRUE(ran);
    return result;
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
    SendKeys({g_answerKey});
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
    PumpUntil([] { return !g_boxTexts.empty(); }, 3000);
    PumpFor(100);
    ::KillTimer(nullptr, answer);
    return g_boxTexts;
}

inline bool HasText(const std::vector<CString>& texts, LPCTSTR lpszText)
{
    return std::find(texts.begin(), texts.end(), CString(lpszText)) != texts.end();
}
}  // namespace modalscript
