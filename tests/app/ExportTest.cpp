// The export to text and CSV: files compared byte for byte, the progress lines and bar, a target that
// cannot be written, and the dialog running a whole export under its own modal loop.
#include "app/engine/EngineGlobals.h"
#include "app/ui/Dlg_Export.h"
#include "app/ui/EmailTableExport.h"
#include "tests/app/AppDialogDriver.h"
#include "tests/app/AppTestSupport.h"
#include "tests/uilib/controls/DialogTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace
{
constexpr int kExportProgressItem = 1019;

// Binary mode keeps "\r\n" and "\n" apart, which text mode on Windows would not. A file that
// cannot be opened reads as an empty string.
std::string ReadBytes(const std::wstring& path)
{
    std::ifstream file(std::filesystem::path(path), std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::wstring& path, const std::string& bytes)
{
    // The unnamed stream is destroyed at the end of the statement, so the bytes are written and
    // the file closed before the function returns.
    std::ofstream(std::filesystem::path(path), std::ios::binary) << bytes;
}

bool Exists(const std::wstring& path)
{
    return ::GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// Takes the lines out of the queue in the order they were put in, so a second call sees only what
// came later.
std::vector<std::string> AllLines(SExportProgress& progress)
{
    std::vector<std::string> lines;
    std::string line;
    while (progress.lines.PopFront(line))
        lines.push_back(line);
    return lines;
}

class ExportTest : public ::testing::Test
{
protected:
    // The address table is global and the folder outlives a run, so both the rows and the target
    // file of an earlier test are removed first. Creating a folder that already exists fails
    // without harm.
    ExportTest()
    {
        wchar_t temp[MAX_PATH] = {};
        ::GetTempPathW(MAX_PATH, temp);
        folder = std::wstring(temp) + L"export-test";
        ::CreateDirectoryW(folder.c_str(), nullptr);
        target = folder + L"\\list.out";
        ::DeleteFileW(target.c_str());
        g_EmailTable.Clear();
    }
    ~ExportTest() override
    {
        g_EmailTable.Clear();
        ::DeleteFileW(target.c_str());
    }

    // Inserted out of address order: the file must come out sorted.
    void FillMixedTable()
    {
        // Two valid rows, one unchecked, one verifying and two invalid with different codes; both
        // of those codes are written as "Invalid".
        for (const auto& [address, status] :
             std::vector<std::pair<std::string, int>>{{"zed@b.org", kStatusValid},
                                                      {"amy@a.org", kStatusInvalidDomain},
                                                      {"bob@a.org", kStatusValid},
                                                      {"cat@c.org", kStatusUnchecked},
                                                      {"dan@d.org", kStatusVerifying},
                                                      {"eve@e.org", kStatusInvalidAddress}})
            g_EmailTable.Insert(address, status);
    }

    std::wstring folder;
    std::wstring target;
};

TEST_F(ExportTest, WritesTheChosenRowsSortedWithEachFormatsMarkAndLineEnds)
{
    struct Case
    {
        const char* name;
        SExportChoice choice;
        std::string expected;
        int written;
    };
    // After the format the flags choose valid rows, invalid rows, rows not yet decided (unchecked
    // and verifying), and the status column. Text starts with a byte order mark, even when no row
    // is chosen, and ends lines with "\r\n"; CSV has no mark and ends them with "\n". The mark is
    // a literal of its own because a following "b" would be read as one more hex digit of its last
    // escape.
    const Case cases[] = {
        {"default text",
         {kExportText, true, false, false, false},
         "\xEF\xBB\xBF"
         "bob@a.org\r\nzed@b.org\r\n",
         2},
        {"text with status",
         {kExportText, true, false, true, true},
         "\xEF\xBB\xBF"
         "bob@a.org,Valid\r\ncat@c.org,Unchecked\r\ndan@d.org,Verifying\r\nzed@b.org,Valid\r\n",
         4},
        {"csv of all rows",
         {kExportCsv, true, true, true, true},
         "amy@a.org,Invalid\nbob@a.org,Valid\ncat@c.org,Unchecked\ndan@d.org,Verifying\neve@e.org,Invalid\n"
         "zed@b.org,Valid\n",
         6},
        {"csv of invalid addresses only", {kExportCsv, false, true, false, false}, "amy@a.org\neve@e.org\n", 2},
        {"empty text selection", {kExportText, false, false, false, true}, "\xEF\xBB\xBF", 0},
        {"empty csv selection", {kExportCsv, false, false, false, false}, "", 0},
    };
    FillMixedTable();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        SExportProgress progress;
        const SExportResult result = ExportEmailTable(target, c.choice, 6, progress);
        EXPECT_TRUE(result.ok);
        EXPECT_EQ(c.written, result.written);
        EXPECT_EQ(c.expected, ReadBytes(target));
        // Rows the choice leaves out count as well, so the end value is seven in each case,
        // whether six rows were written or none.
        EXPECT_EQ(1 + 6, progress.rowsPassed.load()) << "every row of the table passed";
        const std::vector<std::string> lines = AllLines(progress);
        // Stops the test here, since taking the last line of an empty list is undefined.
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(std::to_string(c.written) + " email addresses have been exported...", lines.back());
    }
}

TEST_F(ExportTest, ProgressLinesForEveryEarlyRowThenEveryTwoHundredAndAFinalCountOfRowsWritten)
{
    // Numbers from 1000 to 1449 all have four digits, so sorting by address keeps them in the
    // order of the loop.
    for (int i = 0; i < 450; ++i)
        g_EmailTable.Insert("u" + std::to_string(1000 + i) + "@x.org", kStatusValid);
    // Sorts before "u1000" and is not exported, so it passes first and the count of written rows
    // stays one behind the rows passed: row 200 is the 199th written and row 400 the 399th, which
    // are the two later lines expected below.
    g_EmailTable.Insert("late@x.org", kStatusInvalidAddress);
    SExportProgress progress;
    ASSERT_TRUE(ExportEmailTable(target, {}, 451, progress).ok);
    const std::vector<std::string> lines = AllLines(progress);
    // 198 early lines, the two at 199 and 399, and the closing one. The exact size is asserted
    // first because the checks below index up to 200.
    ASSERT_EQ(198u + 2u + 1u, lines.size());
    EXPECT_EQ("1/451 email addresses have been exported...", lines.front());
    EXPECT_EQ("198/451 email addresses have been exported...", lines[197]);
    EXPECT_EQ("199/451 email addresses have been exported...", lines[198]);
    EXPECT_EQ("399/451 email addresses have been exported...", lines[199]);
    // The closing line gives the rows written, 450, and not the 451 of the table.
    EXPECT_EQ("450 email addresses have been exported...", lines[200]);
}

TEST_F(ExportTest, ReplacesAnOlderFileWholeAndLeavesNoTemporaryFile)
{
    // Far longer than the new content, so old bytes left behind the new ones would show in the
    // comparison.
    WriteBytes(target, std::string(5000, 'x'));
    g_EmailTable.Insert("one@a.org", kStatusValid);
    SExportProgress progress;
    ASSERT_TRUE(ExportEmailTable(target, {kExportCsv}, 1, progress).ok);
    EXPECT_EQ("one@a.org\n", ReadBytes(target));
    EXPECT_FALSE(Exists(target + L".part"));
}

// Running as the superuser, a read-only folder is still writable: a folder that is in fact a
// file is the folder nothing can be written into.
TEST_F(ExportTest, AFolderThatCannotBeWrittenFailsAndKeepsTheOlderFile)
{
    const std::wstring blocker = folder + L"\\not-a-folder";
    WriteBytes(blocker, "file");
    g_EmailTable.Insert("one@a.org", kStatusValid);
    SExportProgress progress;
    // The blocker is a file, so no path below it can be created, whatever rights the process has.
    const SExportResult result = ExportEmailTable(blocker + L"\\list.txt", {}, 1, progress);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ("file", ReadBytes(blocker));
    // The failure has to come before the first row is reported, so no line claims an exported
    // address.
    EXPECT_TRUE(AllLines(progress).empty());
    ::DeleteFileW(blocker.c_str());
}

// The dialog under its own modal loop: a thread timer starts the export once it is up and the
// answerer says No to opening the file.
struct DialogRun
{
    // A timer without a window passes its callback no pointer of the caller's, so the run's state
    // is static and only one run can be active at a time.
    static inline CDlg_Export* s_dialog = nullptr;
    static inline CString s_path;
    static inline std::function<void(HWND)> s_choose;
    static void CALLBACK Start(HWND, UINT, UINT_PTR timer, DWORD)
    {
        // The timer is set before the dialog exists. Ticks that come before it is visible do
        // nothing, and the next one looks again.
        if (s_dialog->GetSafeHwnd() != nullptr && ::IsWindowVisible(s_dialog->GetSafeHwnd()))
        {
            ::KillTimer(nullptr, timer);
            // The timer is already stopped here: a message loop entered by the choice or by the
            // export could otherwise deliver another tick and start a second export.
            if (s_choose)
                s_choose(s_dialog->GetSafeHwnd());
            s_dialog->StartExport(s_path);
        }
    }
    // choose runs on the dialog before the export starts, atBox when a message box shows.
    static std::vector<std::wstring> Run(CDlg_Export& dialog, const std::wstring& path,
                                         std::function<void(HWND)> choose = {}, std::function<void(HWND)> atBox = {})
    {
        s_dialog = &dialog;
        s_path = path.c_str();
        s_choose = std::move(choose);
        // Lives until after the modal loop, so it can answer a box whenever one opens, and its
        // texts are read once the dialog has closed.
        apptest::CBoxAnswerer answerer(IDNO, std::move(atBox));
        ::SetTimer(nullptr, 0, 50, &DialogRun::Start);
        // Nothing here posts a cancel to the dialog itself, so the call returns only because the
        // dialog closes on its own; it does so with this result after a success and after a
        // failure.
        EXPECT_EQ(IDCANCEL, dialog.DoModal());
        return answerer.texts;
    }
};

TEST_F(ExportTest, DialogWritesTheFileAsksToOpenItAndClosesItself)
{
    CWinApp app{L"AppUiTests"};
    FillMixedTable();
    // No box is clicked in this test, so the file shows the dialog's initial choice: valid rows
    // only, without the status.
    CDlg_Export dialog(kExportCsv, 6);
    const std::vector<std::wstring> texts = DialogRun::Run(dialog, target);
    ASSERT_EQ(1u, texts.size());
    EXPECT_EQ(L"Exporting is completed. Do you want to open the file now?", texts[0]);
    EXPECT_EQ("bob@a.org\nzed@b.org\n", ReadBytes(target));
}

// An empty table is told as it is; the bar's empty range draws nothing.
TEST_F(ExportTest, DialogOpensWithTheTablesCountEvenWhenItIsEmpty)
{
    CWinApp app{L"AppUiTests"};
    CDlg_Export dialog(kExportText, 0);
    CString text;
    // No export runs to close the dialog, so the driver does: the text is read on the first tick
    // that finds it visible, and Cancel follows two ticks later.
    apptest::CModalDriver driver(
        dialog, [&](CDialog& shown) { shown.GetDlgItemText(1002, text); }, 2);
    EXPECT_EQ(IDCANCEL, dialog.DoModal());
    EXPECT_EQ(CString(L"Total number of email: 0"), text);
}

// Clicked for real: the rows' "All" checks every row class, the columns' "All" the status.
TEST_F(ExportTest, TheAllBoxesChooseEveryRowAndTheStatusColumn)
{
    CWinApp app{L"AppUiTests"};
    FillMixedTable();
    CDlg_Export dialog(kExportText, 6);
    // The clicks run before the export starts, so it already sees both choices.
    const std::vector<std::wstring> texts = DialogRun::Run(dialog, target,
                                                           [](HWND window)
                                                           {
                                                               ClickWindow(::GetDlgItem(window, 1014));
                                                               ClickWindow(::GetDlgItem(window, 1017));
                                                           });
    ASSERT_EQ(1u, texts.size());
    EXPECT_EQ("\xEF\xBB\xBF"
              "amy@a.org,Invalid\r\n"
              "bob@a.org,Valid\r\n"
              "cat@c.org,Unchecked\r\n"
              "dan@d.org,Verifying\r\n"
              "eve@e.org,Invalid\r\n"
              "zed@b.org,Valid\r\n",
              ReadBytes(target));
}

// A bar whose range is every row of the table ends full also when only some rows are written.
TEST_F(ExportTest, TheProgressBarEndsFullWhenOnlySomeRowsAreExported)
{
    CWinApp app{L"AppUiTests"};
    FillMixedTable();
    CDlg_Export dialog(kExportText, 6);
    // The start values differ from each other and from 6, so the checks fail if the look at the
    // bar never runs.
    int position = -1;
    int high = -2;
    const std::vector<std::wstring> texts =
        DialogRun::Run(dialog, target, {},
                       [&](HWND)
                       {
                           const HWND bar = ::GetDlgItem(dialog.GetSafeHwnd(), kExportProgressItem);
                           position = int(::SendMessageW(bar, PBM_GETPOS, 0, 0));
                           // With FALSE the message returns the upper limit of the range; TRUE
                           // would return the lower.
                           high = int(::SendMessageW(bar, PBM_GETRANGE, FALSE, 0));
                       });
    ASSERT_EQ(1u, texts.size());
    EXPECT_EQ(L"Exporting is completed. Do you want to open the file now?", texts[0]);
    EXPECT_EQ(6, high);
    EXPECT_EQ(high, position) << "two of six rows written";
}

TEST_F(ExportTest, DialogReportsAFailedExportAndNeverItsCompletion)
{
    CWinApp app{L"AppUiTests"};
    FillMixedTable();
    CDlg_Export dialog(kExportText, 6);
    // The folder "missing" does not exist and the export does not create it, so the target cannot
    // be opened.
    const std::vector<std::wstring> texts = DialogRun::Run(dialog, folder + L"\\missing\\list.txt");
    // Exactly one box: the failure text is not followed by the question about opening the file.
    ASSERT_EQ(1u, texts.size());
    EXPECT_EQ(L"Failed to create the selected file!", texts[0]);
}
}  // namespace
