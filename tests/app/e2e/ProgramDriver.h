#pragma once
// The real program as a separate process, and real input for it: windows found by the control
// ids they hold, clicks and keys through SendInput, the clipboard for what a grid or a message
// box copies. Every wait is on a condition with a deadline.

#include <windows.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace e2e
{
// Pumps this thread's messages while waiting; true once the condition held.
bool WaitUntil(const std::function<bool()>& condition, DWORD timeoutMs);

class CProgram
{
public:
    // Starts exe in workDir; the program's windows are those of its process.
    CProgram(const std::filesystem::path& exe, const std::filesystem::path& workDir);
    ~CProgram();
    CProgram(const CProgram&) = delete;
    CProgram& operator=(const CProgram&) = delete;

    // The first visible top-level window of the program holding every one of the child ids.
    HWND WindowWithItems(std::initializer_list<int> ids) const;
    HWND WaitForWindowWithItems(std::initializer_list<int> ids, DWORD timeoutMs = 90000) const;
    // The main window: the visible top-level window whose caption starts with the product's name.
    HWND MainWindow() const;
    // The text of a message box, once one shows over the main window or the given dialog.
    std::wstring WaitForMessageBox(HWND& box, HWND under = nullptr, DWORD timeoutMs = 90000) const;
    bool HasExited() const { return ::WaitForSingleObject(m_process.hProcess, 0) == WAIT_OBJECT_0; }
    // Closes the main window and waits for the process; ends it (exit code 1) when it will not go.
    // The process's exit code.
    DWORD Close();

    // The program's visible top-level windows, from the top down.
    std::vector<HWND> TopWindows() const;

private:
    PROCESS_INFORMATION m_process{};
};

// The descendant window with the control id, or null.
HWND FindDescendant(HWND parent, int id);
std::wstring WindowText(HWND window);

void ClickAt(POINT screen, bool withShift = false);
// Clicks the middle of a child control, found by id among the window's descendants.
void ClickItem(HWND window, int id);
void PressKey(WORD key, std::initializer_list<WORD> modifiers = {});
void TypeText(const std::wstring& text);
// Replaces an edit box's text by typing: the box is clicked, emptied and typed into. False when
// the edit did not come to hold the text.
bool TypeIntoEdit(HWND edit, const std::wstring& text);
std::wstring ClipboardText();
void EmptyClipboardText();
}  // namespace e2e
