/*
 * Runs real modal file dialogs over a small folder tree and works them with injected mouse and
 * keyboard input and with commands. A test fills in the dialog's m_ofn fields, then hands a script
 * to RunDialog; a timer starts the script inside the dialog's loop, and the result of DoModal
 * comes back once the script has closed the dialog or the wrapper has cancelled it. A second
 * timer, set by the fixture, looks for message boxes and answers them through g_pAnswer when a
 * test has set it. Both globals point at locals of the running test, so they must not outlive it.
 */
#include "uilib/controls/shell/ZUVIFileDialogEx.h"
#include "uilib/controls/shell/ZUVIShellManager.h"
#include "resources/uilib/uilib_res.h"

#include "tests/uilib/controls/EditsTestSupport.h"
#include "tests/uilib/controls/TestFolderSupport.h"

#include <gtest/gtest.h>

#include <functional>

namespace file_dialog_test
{
using editstest::Key;
using editstest::MoveMouse;
using editstest::PumpFor;
using editstest::SendMouse;
using editstest::Type;
using testfolders::WriteFile;

// Pairs of shown text and pattern, ended by a double bar. Filter indexes count from 1: 1 is the
// text type, 2 is all files.
constexpr LPCWSTR kFilter = L"Text files (*.txt)|*.txt|All files (*.*)|*.*||";

// The script of a modal dialog runs from a timer inside the dialog's own loop.
std::function<void()>* g_pScript = nullptr;

// SetTimer repeats and the script pumps messages, so the timer is killed before anything else.
// Taking the pointer out of the global as well makes sure that a tick already queued can't start
// the script a second time.
void CALLBACK RunScript(HWND, UINT, UINT_PTR nTimer, DWORD)
{
    ::KillTimer(nullptr, nTimer);
    if (std::function<void()>* pScript = std::exchange(g_pScript, nullptr))
        (*pScript)();
}

// Returns what DoModal returns: IDOK if the script got a file accepted, IDCANCEL if it left the
// dialog open and the wrapper cancelled it. Locals captured by the script stay valid, since
// DoModal blocks until the dialog is gone. A failed ASSERT in a script only leaves the script, so
// the checks after RunDialog still run.
INT_PTR RunDialog(CZUVIFileDialogEx& dialog, const std::function<void()>& script)
{
    std::function<void()> wrapped = [&]
    {
        // The modal loop shows the dialog when it first goes idle, which the script comes before.
        dialog.ShowWindow(SW_SHOW);
        ::SetForegroundWindow(dialog.GetSafeHwnd());
        PumpFor(300);
        script();
        // A script that stopped early leaves the dialog open.
        if (dialog.GetSafeHwnd() != nullptr)
            dialog.PostMessage(WM_COMMAND, IDCANCEL);
    };
    g_pScript = &wrapped;
    ::SetTimer(nullptr, 0, 200, RunScript);
    return dialog.DoModal();
}

// Answers the next message box of this thread with a button and keeps its text.
struct MessageBoxAnswer
{
    UINT nButton = IDOK;
    CString strText;
    // Counts every answered box, while strText keeps the latest text only. The answer stays in
    // force after the first box, so a test that meets two boxes gives both the same button.
    int nShown = 0;
};
MessageBoxAnswer* g_pAnswer = nullptr;

// Called for the top-level windows of the thread: TRUE goes on to the next one, FALSE ends the
// search after one box has been answered.
BOOL CALLBACK AnswerBox(HWND hwnd, LPARAM)
{
    wchar_t szClass[16] = {};
    ::GetClassNameW(hwnd, szClass, 16);
    // The class alone is not enough, as other dialogs share it. A box must also be visible and
    // have the control 0xFFFF, from which the message text is read below.
    if (lstrcmpW(szClass, L"#32770") != 0 || !::IsWindowVisible(hwnd) || ::GetDlgItem(hwnd, 0xFFFF) == nullptr)
        return TRUE;
    wchar_t szText[1024] = {};
    ::GetDlgItemTextW(hwnd, 0xFFFF, szText, 1024);
    g_pAnswer->strText = szText;
    // The button's command is posted, not sent, so this callback returns before the box starts to
    // close.
    ++g_pAnswer->nShown;
    ::PostMessageW(hwnd, WM_COMMAND, g_pAnswer->nButton, 0);
    return FALSE;
}

// Thread timers are dispatched by whichever loop is running, so this also fires inside the loop of
// a message box. Without an answer set, boxes are left alone.
void CALLBACK WatchForBox(HWND, UINT, UINT_PTR, DWORD)
{
    if (g_pAnswer != nullptr)
        ::EnumThreadWindows(::GetCurrentThreadId(), AnswerBox, 0);
}

// The count includes the "." and ".." entries, so it serves to compare two states of one folder,
// not as a number of files. A folder that can't be searched gives 0.
int CountEntries(const CString& strFolder)
{
    int nCount = 0;
    WIN32_FIND_DATAW data{};
    HANDLE hFind = ::FindFirstFileW(strFolder + L"\\*", &data);
    if (hFind == INVALID_HANDLE_VALUE)
        return 0;
    // FindFirstFile has already delivered the first entry, so it is counted before the next one is
    // asked for.
    do
        ++nCount;
    while (::FindNextFileW(hFind, &data));
    ::FindClose(hFind);
    return nCount;
}

// Alpha (a.txt), Beta (inner.txt), notes.txt, data.csv and the read-only locked.txt.
class FileDialogTest : public testfolders::AlphaBetaFolderTest
{
protected:
    FileDialogTest() : AlphaBetaFolderTest(L"FileDialogTest") {}
    // The base comes first, as two of the files go into its Alpha and Beta folders.
    void SetUp() override
    {
        AlphaBetaFolderTest::SetUp();
        WriteFile(m_strRoot + L"\\Alpha\\a.txt");
        WriteFile(m_strRoot + L"\\Beta\\inner.txt");
        WriteFile(m_strRoot + L"\\notes.txt");
        WriteFile(m_strRoot + L"\\data.csv");
        WriteFile(m_strRoot + L"\\locked.txt");
        ::SetFileAttributesW(m_strRoot + L"\\locked.txt", FILE_ATTRIBUTE_READONLY);
        m_nBoxTimer = ::SetTimer(nullptr, 0, 100, WatchForBox);
    }
    void TearDown() override
    {
        ::KillTimer(nullptr, m_nBoxTimer);
        // A test points this at one of its locals, which is gone by the time TearDown runs.
        g_pAnswer = nullptr;
        AlphaBetaFolderTest::TearDown();
    }

    static CString Folder(CZUVIFileDialogEx& dialog) { return dialog.GetPane().GetCurrentFolder(); }
    static std::vector<CString> ListNames(CZUVIFileDialogEx& dialog)
    {
        CZUVIShellList& list = dialog.GetPane().GetList();
        std::vector<CString> names;
        for (int i = 0; i < list.GetItemCount(); ++i)
            names.push_back(list.GetItemText(i, 0));
        // Sorted without regard to case, so the expected lists don't depend on the order in which
        // the control shows its items.
        std::sort(names.begin(), names.end(),
                  [](const CString& a, const CString& b) { return a.CompareNoCase(b) < 0; });
        return names;
    }
    // Compares both the shown text and the file name from the item's path, so an item whose text
    // differs from its file name is found too. Gives -1 when neither matches.
    static int ItemNamed(CZUVIFileDialogEx& dialog, LPCWSTR lpszName)
    {
        CZUVIShellList& list = dialog.GetPane().GetList();
        for (int i = 0; i < list.GetItemCount(); ++i)
            if (list.GetItemText(i, 0).CompareNoCase(lpszName) == 0 ||
                CString(::PathFindFileNameW(ItemPath(list, i))).CompareNoCase(lpszName) == 0)
                return i;
        return -1;
    }
    static CString ItemPath(CZUVIShellList& list, int nItem)
    {
        CString strPath;
        list.GetItemPath(strPath, nItem);
        return strPath;
    }
    // Both clicks are injected without pumping between them, so they come close enough together to
    // count as a double-click. The 6 pixels from the left edge of the label land on the text even
    // for short names.
    static void DoubleClickItem(CZUVIFileDialogEx& dialog, LPCWSTR lpszName)
    {
        CZUVIShellList& list = dialog.GetPane().GetList();
        const int nItem = ItemNamed(dialog, lpszName);
        ASSERT_GE(nItem, 0) << lpszName;
        CRect rect;
        list.GetItemRect(nItem, &rect, LVIR_LABEL);
        CPoint pt(rect.left + 6, rect.CenterPoint().y);
        list.ClientToScreen(&pt);
        MoveMouse(pt);
        for (int i = 0; i < 2; ++i)
        {
            SendMouse(MOUSEEVENTF_LEFTDOWN);
            SendMouse(MOUSEEVENTF_LEFTUP);
        }
        PumpFor(400);
    }
    static void ClickToolButton(CZUVIFileDialogEx& dialog, UINT nID)
    {
        CZUVIExplorerToolBar& bar = dialog.GetPane().GetToolBar();
        const int nIndex = bar.FindCommandIndex(nID);
        ASSERT_GE(nIndex, 0) << nID;
        CPoint pt = bar.GetButton(nIndex)->Rect().CenterPoint();
        bar.ClientToScreen(&pt);
        editstest::Click(pt);
        PumpFor(300);
    }
    // Replaces the whole text of the name box and presses Enter, so an empty string confirms an
    // empty box. Enter may accept a file and close the dialog; a script should touch the dialog
    // afterwards only if it expects the name to be refused or to navigate.
    static void TypeName(CZUVIFileDialogEx& dialog, LPCWSTR lpszText)
    {
        CComboBox& box = *static_cast<CComboBox*>(dialog.GetPane().GetDlgItem(IDC_ZUVI_FILEDIALOG_NAME));
        box.SetFocus();
        box.SetEditSel(0, -1);
        Key(VK_DELETE);
        Type(lpszText);
        Key(VK_RETURN);
        PumpFor(300);
    }

    CZUVIShellManager m_manager;
    UINT_PTR m_nBoxTimer = 0;
};

TEST_F(FileDialogTest, BrowsesWithListToolbarAndHistoryAndReturnsTheDoubleClickedFile)
{
    CZUVIFileDialogEx dialog(TRUE, nullptr, nullptr, OFN_FILEMUSTEXIST, kFilter);
    // Only the pointer is stored here, so m_strRoot must stay unchanged while the dialog is in
    // use.
    dialog.m_ofn.lpstrInitialDir = m_strRoot;
    wchar_t szFile[MAX_PATH] = {};
    dialog.m_ofn.lpstrFile = szFile;
    dialog.m_ofn.nMaxFile = MAX_PATH;
    const INT_PTR nResult = RunDialog(
        dialog,
        [&]
        {
            CZUVIFilePane& pane = dialog.GetPane();
            ASSERT_EQ(Folder(dialog).CompareNoCase(m_strRoot + L"\\"), 0);
            // The text type hides data.csv; folders always show.
            EXPECT_EQ(ListNames(dialog), (std::vector<CString>{L"Alpha", L"Beta", L"locked.txt", L"notes.txt"}));
            EXPECT_NE(pane.GetTree().GetSafeHwnd(), nullptr);
            EXPECT_TRUE(pane.GetBreadcrumb().IsWindowVisible());
            // "FileDialogTest" has 14 characters, so this compares the last part of the path.
            EXPECT_EQ(pane.GetBreadcrumb().GetSelectedPath().Right(14).CompareNoCase(L"FileDialogTest"), 0);

            DoubleClickItem(dialog, L"Alpha");
            EXPECT_EQ(Folder(dialog).CompareNoCase(m_strRoot + L"\\Alpha\\"), 0);
            // Going up counts as a new visit: the history is now root, Alpha, root. Back and
            // Forward below move along these three entries without adding any, which is why the
            // count is still 3 at the end.
            ClickToolButton(dialog, ID_ZUVI_FILEDIALOG_UP);
            EXPECT_EQ(Folder(dialog).CompareNoCase(m_strRoot + L"\\"), 0);
            ClickToolButton(dialog, ID_ZUVI_FILEDIALOG_BACK);
            EXPECT_EQ(Folder(dialog).CompareNoCase(m_strRoot + L"\\Alpha\\"), 0);
            CString strTip;
            EXPECT_TRUE(pane.GetToolTipText(ID_ZUVI_FILEDIALOG_FORWARD, strTip));
            EXPECT_EQ(strTip, L"Forward to \"FileDialogTest\"");
            ClickToolButton(dialog, ID_ZUVI_FILEDIALOG_FORWARD);
            EXPECT_EQ(Folder(dialog).CompareNoCase(m_strRoot + L"\\"), 0);
            EXPECT_EQ(pane.GetHistoryCount(), 3);

            // Double-clicking a file instead of a folder accepts it and ends the dialog, so this
            // has to be the script's last step.
            DoubleClickItem(dialog, L"notes.txt");
        });
    EXPECT_EQ(nResult, IDOK);
    const CString strExpected = m_strRoot + L"\\notes.txt";
    EXPECT_EQ(CString(szFile).CompareNoCase(strExpected), 0);
    CString strPath;
    dialog.GetPathName(strPath);
    EXPECT_EQ(strPath.CompareNoCase(strExpected), 0);
    EXPECT_EQ(dialog.m_ofn.nFilterIndex, 1u);
}

TEST_F(FileDialogTest, TypedNamesFilterNavigateRefuseAndAccept)
{
    CZUVIFileDialogEx dialog(TRUE, nullptr, nullptr, OFN_FILEMUSTEXIST, kFilter);
    dialog.m_ofn.lpstrInitialDir = m_strRoot;
    MessageBoxAnswer answer;
    g_pAnswer = &answer;
    const INT_PTR nResult = RunDialog(
        dialog,
        [&]
        {
            TypeName(dialog, L"missing.txt");
            EXPECT_EQ(answer.nShown, 1);
            EXPECT_EQ(answer.strText,
                      m_strRoot + L"\\missing.txt\nFile not found.\nCheck the file name and try again.");
            EXPECT_TRUE(dialog.IsWindowVisible());

            TypeName(dialog, L"*.csv");
            EXPECT_EQ(ListNames(dialog), (std::vector<CString>{L"Alpha", L"Beta", L"data.csv"}));
            // The typed pattern stays in force until an empty name brings back the filter of the
            // selected type.
            TypeName(dialog, L"");
            EXPECT_EQ(ListNames(dialog), (std::vector<CString>{L"Alpha", L"Beta", L"locked.txt", L"notes.txt"}));

            TypeName(dialog, L"Beta");
            EXPECT_EQ(Folder(dialog).CompareNoCase(m_strRoot + L"\\Beta\\"), 0);
            TypeName(dialog, L"..");
            EXPECT_EQ(Folder(dialog).CompareNoCase(m_strRoot + L"\\"), 0);
            // A relative path that ends in an existing file is accepted directly, without opening
            // Alpha first.
            TypeName(dialog, L"Alpha\\a.txt");
        });
    EXPECT_EQ(nResult, IDOK);
    // Still the one box for missing.txt: the pattern, the folder names and the final path raised
    // none.
    EXPECT_EQ(answer.nShown, 1);
    CString strPath;
    dialog.GetPathName(strPath);
    EXPECT_EQ(strPath.CompareNoCase(m_strRoot + L"\\Alpha\\a.txt"), 0);
}

// A name without extension takes the type's, or with "*.*" the default one; existing files ask first.
TEST_F(FileDialogTest, SaveAddsTheExtensionAndRefusesReadOnlyFilesAfterTheReplaceQuestion)
{
    const struct
    {
        DWORD nFilterIndex;
        LPCWSTR lpszTyped;
        LPCWSTR lpszExpected;
    } cases[] = {{1, L"report", L"report.txt"}, {2, L"report", L"report.dat"}, {1, L"report.log", L"report.log"}};
    // No answer is set during these runs, as the names are new and no question is expected.
    for (const auto& one : cases)
    {
        CZUVIFileDialogEx dialog(FALSE, L"dat", nullptr, OFN_OVERWRITEPROMPT, kFilter);
        dialog.m_ofn.lpstrInitialDir = m_strRoot;
        dialog.m_ofn.nFilterIndex = one.nFilterIndex;
        EXPECT_EQ(RunDialog(dialog, [&] { TypeName(dialog, one.lpszTyped); }), IDOK) << one.lpszTyped;
        CString strPath;
        dialog.GetPathName(strPath);
        EXPECT_EQ(strPath.CompareNoCase(m_strRoot + L"\\" + one.lpszExpected), 0) << one.lpszTyped;
    }

    CZUVIFileDialogEx dialog(FALSE, L"txt", nullptr, OFN_OVERWRITEPROMPT, kFilter);
    dialog.m_ofn.lpstrInitialDir = m_strRoot;
    MessageBoxAnswer answer{IDYES};
    g_pAnswer = &answer;
    const INT_PTR nResult = RunDialog(dialog,
                                      [&]
                                      {
                                          CString strCaption;
                                          dialog.GetWindowText(strCaption);
                                          EXPECT_EQ(strCaption, L"Save As");
                                          // Becomes locked.txt, which exists and is read-only. The
                                          // first box asks about replacing it and gets IDYES, the
                                          // second reports the read-only state; the dialog then
                                          // stays open until RunDialog cancels it.
                                          TypeName(dialog, L"locked");
                                          EXPECT_EQ(answer.nShown, 2);
                                          EXPECT_NE(answer.strText.Find(L"This file is set to read-only."), -1);
                                          EXPECT_TRUE(dialog.IsWindowVisible());
                                      });
    EXPECT_EQ(nResult, IDCANCEL);
}

TEST_F(FileDialogTest, ChangeViewCyclesThreeModesAndTheMenuReachesTheList)
{
    CZUVIFileDialogEx dialog(TRUE, nullptr, nullptr, 0, kFilter);
    dialog.m_ofn.lpstrInitialDir = m_strRoot;
    RunDialog(dialog,
              [&]
              {
                  CZUVIFilePane& pane = dialog.GetPane();
                  EXPECT_EQ(pane.GetViewMode(), 1);
                  std::vector<int> modes;
                  for (int i = 0; i < 4; ++i)
                  {
                      Key(VK_F7);
                      modes.push_back(pane.GetViewMode());
                  }
                  // From mode 1 each F7 goes one further and wraps after 2: 1 to 2, 2 to 0, 0 to
                  // 1, 1 to 2.
                  EXPECT_EQ(modes, (std::vector<int>{2, 0, 1, 2}));
                  pane.SendMessage(WM_COMMAND, ID_ZUVI_FILEDIALOG_VIEW_LIST);
                  EXPECT_EQ(pane.GetList().GetStyle() & LVS_TYPEMASK, DWORD(LVS_LIST));
              });
}

TEST_F(FileDialogTest, NewFolderTakesTheFirstFreeNameAndGivesUpWhenAllAreTaken)
{
    ::CreateDirectoryW(m_strRoot + L"\\New folder", nullptr);
    CZUVIFileDialogEx dialog(TRUE, nullptr, nullptr, 0, kFilter);
    dialog.m_ofn.lpstrInitialDir = m_strRoot;
    RunDialog(dialog,
              [&]
              {
                  CZUVIFilePane& pane = dialog.GetPane();
                  pane.SendMessage(WM_COMMAND, ID_ZUVI_FILEDIALOG_NEWFOLDER);
                  PumpFor(200);
                  EXPECT_NE(::GetFileAttributesW(m_strRoot + L"\\New folder (1)"), INVALID_FILE_ATTRIBUTES);
                  Key(VK_ESCAPE);
                  // With the plain name and (1) already there, these 98 folders bring the taken
                  // names to 100.
                  for (int n = 2; n <= 99; ++n)
                  {
                      CString strName;
                      strName.Format(L"\\New folder (%d)", n);
                      ::CreateDirectoryW(m_strRoot + strName, nullptr);
                  }
                  // Counted after the names are filled up, so any further folder would show as a
                  // difference.
                  const int nEntries = CountEntries(m_strRoot);
                  pane.SendMessage(WM_COMMAND, ID_ZUVI_FILEDIALOG_NEWFOLDER);
                  PumpFor(100);
                  EXPECT_EQ(CountEntries(m_strRoot), nEntries);
              });
}
}  // namespace file_dialog_test
