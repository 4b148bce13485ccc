/*
 * Launches the real updater start and the real file dialogs and watches their outward effects. A
 * small program beside the tests leaves a marker file when it is started, so the updater test can
 * tell that RunUpdater truly ran it. The chooser calls block the test's thread until their dialog
 * closes, so a DialogUser is created just before each call and answers from a thread of its own.
 * The updater test swaps the global hand-off path and the current directory and puts both back as
 * its last steps.
 */
#include "app/services/AppConfig.h"
#include "app/services/UpdateCheck.h"
#include "app/services/UserMessages.h"
#include "app/services/Utilities.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace
{

// Takes the quit message out of the queue as it looks, so the next expectation is not met by the
// same message twice.
bool QuitPosted()
{
    MSG message;
    return PeekMessageW(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE) != FALSE;
}

// Polls because the updater is a separate process that may not have written its file yet when
// RunUpdater returns. Up to 100 waits of 50 ms give it about five seconds, and the look after the
// loop decides the result.
bool WaitForFile(const fs::path& path)
{
    for (int attempt = 0; attempt < 100 && !fs::exists(path); ++attempt)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    return fs::exists(path);
}

}  // namespace

TEST(Updater, StartsFromTheProgramsFolderAndTheProgramQuitsEvenWhenItCannot)
{
    const fs::path updater = fs::path(GetProgramFolder().GetString()) / L"Quorvel Update.exe";
    const fs::path mark = updater.wstring() + L".ran";
    const fs::path temp = fs::temp_directory_path();
    // A marker left by an earlier run would satisfy the wait below at once.
    fs::remove(mark);
    const CString savedPath = g_AppConfig.updateFilePath;
    g_AppConfig.updateFilePath = (temp / L"update.utmp").c_str();
    fs::remove(temp / L"update.utmp");
    wchar_t savedFolder[MAX_PATH];
    GetCurrentDirectoryW(MAX_PATH, savedFolder);

    EXPECT_FALSE(RunUpdater());  // no hand-off file
    EXPECT_FALSE(QuitPosted());

    std::ofstream(temp / L"update.utmp") << "ABCD";
    SetCurrentDirectoryW(temp.c_str());  // found by its full path, not through the current folder
    EXPECT_TRUE(RunUpdater());
    EXPECT_TRUE(QuitPosted());
    EXPECT_TRUE(WaitForFile(mark));

    // With the executable renamed the start fails although the hand-off file is there. RunUpdater
    // must still return true and post the quit, after one message that names the program.
    const fs::path away = updater.wstring() + L".away";
    fs::rename(updater, away);
    std::vector<CString> shown;
    SetUserMessageSink([&](const CString& text, bool) { shown.push_back(text); });
    EXPECT_TRUE(RunUpdater());
    SetUserMessageSink(nullptr);
    EXPECT_TRUE(QuitPosted());
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NE(std::wstring(shown[0].GetString()).find(L"Quorvel Update.exe"), std::wstring::npos)
        << shown[0].GetString();
    fs::rename(away, updater);

    SetCurrentDirectoryW(savedFolder);
    fs::remove(mark);
    fs::remove(temp / L"update.utmp");
    g_AppConfig.updateFilePath = savedPath;
}

namespace
{

// Plays the user in front of this thread's dialogs: types a name into the save dialog and
// confirms it, and answers Yes to a question that follows.
class DialogUser
{
public:
    // Remembers the constructing thread as the one whose dialogs to look for, so create the object
    // on the thread that opens the chooser, before the blocking call. The lambda copies the name,
    // because the argument may be a temporary.
    explicit DialogUser(const std::wstring& fileName) : m_thread(GetCurrentThreadId())
    {
        m_worker = std::thread([this, fileName] { Run(fileName); });
    }
    // The flag ends the polling loop at its next round, and the join keeps the worker from using
    // members that are already destroyed.
    ~DialogUser()
    {
        m_done = true;
        m_worker.join();
    }
    bool AnsweredQuestion() const { return m_answeredQuestion; }

private:
    static BOOL CALLBACK CollectDialog(HWND window, LPARAM found)
    {
        wchar_t className[16] = {};
        GetClassNameW(window, className, 16);
        if (IsWindowVisible(window) && wcscmp(className, L"#32770") == 0)
            reinterpret_cast<std::vector<HWND>*>(found)->push_back(window);
        return TRUE;
    }
    std::vector<HWND> Dialogs() const
    {
        std::vector<HWND> found;
        EnumThreadWindows(m_thread, CollectDialog, reinterpret_cast<LPARAM>(&found));
        return found;
    }
    void Run(const std::wstring& fileName)
    {
        HWND fileDialog = nullptr;
        while (!m_done)
        {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            for (HWND dialog : Dialogs())
            {
                // Remembering the handle makes the name go in once, even though the file dialog
                // stays open behind the overwrite question and is found again in later rounds.
                if (fileDialog == nullptr && GetDlgItem(dialog, 0x47C))
                {  // the file name box
                    fileDialog = dialog;
                    SetDlgItemTextW(dialog, 0x47C, fileName.c_str());
                    // Posted rather than sent: the dialog's handler may open the question itself,
                    // and this thread must be free to answer it.
                    PostMessageW(dialog, WM_COMMAND, IDOK, 0);
                }
                else if (dialog != fileDialog && GetDlgItem(dialog, IDYES))
                {
                    // Set before the answer is posted, so the test already reads true once the
                    // chooser has returned.
                    m_answeredQuestion = true;
                    PostMessageW(dialog, WM_COMMAND, IDYES, 0);
                }
            }
        }
    }

    DWORD m_thread;
    std::atomic<bool> m_done{false};
    std::atomic<bool> m_answeredQuestion{false};
    std::thread m_worker;
};

}  // namespace

TEST(FileChoosers, SaveAddsTheExtensionAndAsksBeforeOverwritingOpenReturnsTheFile)
{
    const fs::path folder = fs::temp_directory_path() / L"services-save";
    fs::remove_all(folder);
    fs::create_directories(folder);
    const fs::path currentFolder = fs::current_path();
    CString path, name;
    {
        // The block ends this helper before the next dialog opens, so two helpers do not compete
        // for one dialog.
        DialogUser user((folder / L"export").wstring());
        ASSERT_TRUE(ChooseSaveFile(L"csv", path, name));
        EXPECT_FALSE(user.AnsweredQuestion());
    }
    EXPECT_EQ(fs::path(path.GetString()), folder / L"export.csv");
    EXPECT_EQ(name, CString(L"export.csv"));

    std::ofstream(folder / L"export.csv") << "earlier";
    {
        DialogUser user((folder / L"export.csv").wstring());
        ASSERT_TRUE(ChooseSaveFile(L"csv", path, name));
        EXPECT_TRUE(user.AnsweredQuestion());
    }
    EXPECT_EQ(fs::path(path.GetString()), folder / L"export.csv");

    // The extension goes on whenever the name does not end with it, in any case.
    const std::pair<const wchar_t*, const wchar_t*> typed[] = {
        {L"report.CSV", L"report.CSV"}, {L"x.txt", L"x.txt.csv"}, {L"x.csv.txt", L"x.csv.txt.csv"}};
    for (const auto& [typedName, expected] : typed)
    {
        DialogUser user((folder / typedName).wstring());
        ASSERT_TRUE(ChooseSaveFile(L"csv", path, name));
        EXPECT_EQ(fs::path(path.GetString()), folder / expected);
        EXPECT_FALSE(user.AnsweredQuestion());
    }
    // A file of the appended name is not replaced without asking.
    std::ofstream(folder / L"x.txt.csv") << "earlier";
    {
        DialogUser user((folder / L"x.txt").wstring());
        ASSERT_TRUE(ChooseSaveFile(L"csv", path, name));
        EXPECT_TRUE(user.AnsweredQuestion());
    }
    EXPECT_EQ(fs::path(path.GetString()), folder / L"x.txt.csv");
    // The path carries the added extension but the name comes back as typed, unlike the first
    // save, where export was returned as export.csv.
    EXPECT_EQ(name, CString(L"x.txt"));

    CString chosen;
    {
        DialogUser user((folder / L"export.csv").wstring());
        ASSERT_TRUE(ChooseOpenFile(L"CSV files (*.csv)|*.csv|", chosen));
    }
    EXPECT_EQ(fs::path(chosen.GetString()), folder / L"export.csv");
    EXPECT_EQ(fs::current_path(), currentFolder);
    fs::remove_all(folder);
}
