/*
 * Starts a program as a child process and operates it from outside, as a user would: it finds
 * windows by the ids of their controls, sends synthetic mouse and keyboard input, and reads texts
 * back to see the effect. CProgram holds the process handles, and its window searches all start
 * from TopWindows, while the free functions work on any window handle or screen point. Input goes
 * to whatever has the focus or lies under the pointer, so a window must be found and in view
 * before it is clicked or typed into. Waiting is done by polling through WaitUntil, which keeps
 * this thread's own messages moving.
 */
#include "tests/app/e2e/ProgramDriver.h"

#include <stdexcept>

namespace e2e
{
namespace
{
// The library's box names its texts 0xFFFF; the platform's plain box names its one text 100.
constexpr int kMessageTextId = 0xFFFF;
constexpr int kPlainMessageTextId = 100;
constexpr DWORD kInputSettleMs = 120;

void Pump()
{
    MSG message;
    while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
    {
        ::TranslateMessage(&message);
        ::DispatchMessageW(&message);
    }
}

void PumpFor(DWORD ms)
{
    const DWORD start = ::GetTickCount();
    // Unsigned subtraction stays right when the tick counter wraps: from 0xFFFFFFF0 to 0x00000010
    // gives 0x20, or 32 ms.
    while (::GetTickCount() - start < ms)
    {
        Pump();
        ::Sleep(10);
    }
}

// One SendInput call keeps the whole sequence together, so no other input can fall between a key's
// press and its release. The pause afterwards gives the receiving program time to handle it.
void Send(std::vector<INPUT> inputs)
{
    ::SendInput(UINT(inputs.size()), inputs.data(), sizeof(INPUT));
    PumpFor(kInputSettleMs);
}

INPUT Key(WORD key, DWORD flags)
{
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    input.ki.dwFlags = flags;
    return input;
}

INPUT Mouse(POINT screen, DWORD flags)
{
    INPUT input{};
    input.type = INPUT_MOUSE;
    // Absolute mouse input runs from 0 to 65535 across the primary screen, whatever its size. With
    // a width of 1920, x = 960 becomes 960 * 65535 / 1919, rounded to 32785.
    input.mi.dx = MulDiv(screen.x, 65535, ::GetSystemMetrics(SM_CXSCREEN) - 1);
    input.mi.dy = MulDiv(screen.y, 65535, ::GetSystemMetrics(SM_CYSCREEN) - 1);
    input.mi.dwFlags = flags | MOUSEEVENTF_ABSOLUTE;
    return input;
}

struct DescendantSearch
{
    int id;
    HWND found;
};

BOOL CALLBACK MatchId(HWND window, LPARAM parameter)
{
    auto* search = reinterpret_cast<DescendantSearch*>(parameter);
    if (::GetDlgCtrlID(window) != search->id)
        return TRUE;
    search->found = window;
    // Returning FALSE ends the enumeration, so the first match is the one kept.
    return FALSE;
}

BOOL CALLBACK CollectMessageTexts(HWND window, LPARAM parameter)
{
    const int id = ::GetDlgCtrlID(window);
    if (id == kMessageTextId || id == kPlainMessageTextId)
    {
        const std::wstring text = WindowText(window);
        auto* texts = reinterpret_cast<std::wstring*>(parameter);
        // Empty texts add no blank line: "A", "" and "B" give "A\nB".
        if (!text.empty())
            texts->append(texts->empty() ? L"" : L"\n").append(text);
    }
    return TRUE;
}
}  // namespace

bool WaitUntil(const std::function<bool()>& condition, DWORD timeoutMs)
{
    const DWORD start = ::GetTickCount();
    for (;;)
    {
        // The condition is tested before the clock, so it runs at least once even with a timeout
        // of 0, and once more after the last pause.
        if (condition())
            return true;
        if (::GetTickCount() - start >= timeoutMs)
            return false;
        PumpFor(50);
    }
}

CProgram::CProgram(const std::filesystem::path& exe, const std::filesystem::path& workDir)
{
    STARTUPINFOW startup{sizeof(startup)};
    // The quotes keep a path with spaces as one argument. CreateProcessW may write into the
    // command line, so it needs a modifiable buffer.
    std::wstring commandLine = L"\"" + exe.wstring() + L"\"";
    if (!::CreateProcessW(exe.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, workDir.c_str(),
                          &startup, &m_process))
        throw std::runtime_error("the program did not start");
}

CProgram::~CProgram()
{
    // Close still uses the process handle, so it must come before the handles are released.
    Close();
    ::CloseHandle(m_process.hThread);
    ::CloseHandle(m_process.hProcess);
}

// Asks the main window to close and waits up to 20 seconds, then ends the process by force, in
// which case the exit code is 1. WM_CLOSE is posted, not sent, so a program that answers with a
// prompt does not block the caller.
DWORD CProgram::Close()
{
    if (!HasExited())
    {
        if (const HWND main = MainWindow())
            ::PostMessageW(main, WM_CLOSE, 0, 0);
        if (!WaitUntil([this] { return HasExited(); }, 20000))
        {
            ::TerminateProcess(m_process.hProcess, 1);
            ::WaitForSingleObject(m_process.hProcess, 10000);
        }
    }
    DWORD exitCode = STILL_ACTIVE;
    ::GetExitCodeProcess(m_process.hProcess, &exitCode);
    return exitCode;
}

namespace
{
struct ProcessWindows
{
    DWORD processId;
    std::vector<HWND> windows;
};

// A window callback must be stdcall on 32-bit Windows, which a lambda cannot be.
BOOL CALLBACK CollectProcessWindow(HWND window, LPARAM parameter)
{
    auto* collect = reinterpret_cast<ProcessWindows*>(parameter);
    DWORD owner = 0;
    ::GetWindowThreadProcessId(window, &owner);
    if (owner == collect->processId && ::IsWindowVisible(window))
        collect->windows.push_back(window);
    return TRUE;
}
}  // namespace

std::vector<HWND> CProgram::TopWindows() const
{
    ProcessWindows collect{m_process.dwProcessId, {}};
    ::EnumWindows(CollectProcessWindow, reinterpret_cast<LPARAM>(&collect));
    return collect.windows;
}

// Returns the first visible window that contains all the ids, at any depth. An empty list matches
// the first window found.
HWND CProgram::WindowWithItems(std::initializer_list<int> ids) const
{
    for (HWND window : TopWindows())
    {
        bool all = true;
        for (int id : ids)
            all = all && FindDescendant(window, id) != nullptr;
        if (all)
            return window;
    }
    return nullptr;
}

HWND CProgram::WaitForWindowWithItems(std::initializer_list<int> ids, DWORD timeoutMs) const
{
    HWND found = nullptr;
    WaitUntil([&] { return (found = WindowWithItems(ids)) != nullptr; }, timeoutMs);
    return found;
}

HWND CProgram::MainWindow() const
{
    // rfind with position 0 tests only the start of the title. The owner check leaves out dialogs
    // that belong to another window.
    for (HWND window : TopWindows())
        if (WindowText(window).rfind(L"Dapplin", 0) == 0 && ::GetWindow(window, GW_OWNER) == nullptr)
            return window;
    return nullptr;
}

// Here "under" is a window to pass over, such as a dialog that itself has a control with one of
// the message ids. On a timeout box is null and the text empty; a box without text also gives an
// empty string, so test box to tell them apart.
std::wstring CProgram::WaitForMessageBox(HWND& box, HWND under, DWORD timeoutMs) const
{
    box = nullptr;
    WaitUntil(
        [&]
        {
            const HWND main = MainWindow();
            for (HWND window : TopWindows())
                if (window != under && window != main &&
                    (FindDescendant(window, kMessageTextId) != nullptr ||
                     FindDescendant(window, kPlainMessageTextId) != nullptr))
                    box = window;
            return box != nullptr;
        },
        timeoutMs);
    std::wstring texts;
    if (box != nullptr)
        ::EnumChildWindows(box, &CollectMessageTexts, reinterpret_cast<LPARAM>(&texts));
    return texts;
}

HWND FindDescendant(HWND parent, int id)
{
    DescendantSearch search{id, nullptr};
    ::EnumChildWindows(parent, &MatchId, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

std::wstring WindowText(HWND window)
{
    // WM_GETTEXT is carried across processes; GetWindowText would not ask another process's controls.
    wchar_t text[4096] = {};
    ::SendMessageTimeoutW(window, WM_GETTEXT, std::size(text), reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG, 5000,
                          nullptr);
    // The buffer starts zeroed, so a window that does not answer in time yields an empty string.
    // Longer texts are cut to 4095 characters.
    return text;
}

void ClickAt(POINT screen, bool withShift)
{
    std::vector<INPUT> inputs;
    if (withShift)
        inputs.push_back(Key(VK_SHIFT, 0));
    // The move comes first so that the button events take place at the target point.
    inputs.push_back(Mouse(screen, MOUSEEVENTF_MOVE));
    inputs.push_back(Mouse(screen, MOUSEEVENTF_LEFTDOWN));
    inputs.push_back(Mouse(screen, MOUSEEVENTF_LEFTUP));
    if (withShift)
        inputs.push_back(Key(VK_SHIFT, KEYEVENTF_KEYUP));
    Send(inputs);
}

void ClickItem(HWND window, int id)
{
    const HWND item = FindDescendant(window, id);
    if (item == nullptr)
        throw std::runtime_error("no item " + std::to_string(id) + " to click");
    RECT rect;
    ::GetWindowRect(item, &rect);
    ClickAt({(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2});
}

void PressKey(WORD key, std::initializer_list<WORD> modifiers)
{
    std::vector<INPUT> inputs;
    for (WORD modifier : modifiers)
        inputs.push_back(Key(modifier, 0));
    inputs.push_back(Key(key, 0));
    inputs.push_back(Key(key, KEYEVENTF_KEYUP));
    // Modifiers are released in reverse order: Ctrl and Shift with a key go Ctrl down, Shift down,
    // key down, key up, Shift up, Ctrl up.
    for (auto it = std::rbegin(modifiers); it != std::rend(modifiers); ++it)
        inputs.push_back(Key(*it, KEYEVENTF_KEYUP));
    Send(inputs);
}

void TypeText(const std::wstring& text)
{
    std::vector<INPUT> inputs;
    for (wchar_t ch : text)
    {
        INPUT down{};
        down.type = INPUT_KEYBOARD;
        down.ki.wScan = ch;
        // With this flag wScan carries a UTF-16 unit and wVk must stay 0, so the text does not
        // depend on the keyboard layout. A character outside the basic plane goes out as two units
        // in turn.
        down.ki.dwFlags = KEYEVENTF_UNICODE;
        INPUT up = down;
        up.ki.dwFlags |= KEYEVENTF_KEYUP;
        inputs.push_back(down);
        inputs.push_back(up);
    }
    Send(inputs);
}

bool TypeIntoEdit(HWND edit, const std::wstring& text)
{
    // A loaded machine may hand the first click to a window that is still going (a message box
    // just closed): the keys then land elsewhere, and the typing is done again.
    for (int attempt = 0; attempt < 3; ++attempt)
    {
        RECT rect;
        ::GetWindowRect(edit, &rect);
        ClickAt({rect.left + 8, (rect.top + rect.bottom) / 2});
        // Home, Shift+End and Delete clear the line, so a repeated attempt replaces what an
        // earlier one left instead of adding to it.
        PressKey(VK_HOME);
        PressKey(VK_END, {VK_SHIFT});
        PressKey(VK_DELETE);
        TypeText(text);
        if (WaitUntil([&] { return WindowText(edit) == text; }, 5000))
            return true;
    }
    return false;
}

// Returns an empty string when the clipboard cannot be opened or holds no Unicode text. The data
// handle stays the clipboard's property, so the text is copied before closing and the handle is
// not freed.
std::wstring ClipboardText()
{
    std::wstring text;
    if (!::OpenClipboard(nullptr))
        return text;
    if (HANDLE data = ::GetClipboardData(CF_UNICODETEXT))
    {
        if (const auto* chars = static_cast<const wchar_t*>(::GlobalLock(data)))
            text = chars;
        ::GlobalUnlock(data);
    }
    ::CloseClipboard();
    return text;
}

// Removes every format on the clipboard, not only text, and does nothing if the clipboard cannot
// be opened.
void EmptyClipboardText()
{
    if (::OpenClipboard(nullptr))
    {
        ::EmptyClipboard();
        ::CloseClipboard();
    }
}
}  // namespace e2e
