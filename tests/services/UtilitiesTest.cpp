/*
 * Checks the helpers for text, time spans, the system description, files and child windows against
 * the real system instead of substitutes. Files are created under the temporary folder or the
 * program's folder and removed at the end of their test. The system description test also changes
 * global configuration and product information, then restores the folder and empties the test file
 * path.
 */
#include "app/services/AppConfig.h"
#include "app/services/ProductInfo.h"
#include "app/services/Utilities.h"

#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

TEST(Utilities, NumbersAsText)
{
    EXPECT_EQ(IntToWide(-42), CString(L"-42"));
    EXPECT_EQ(IntToText(2147483647), "2147483647");
}

TEST(Utilities, TimeSpans)
{
    const int64_t start = static_cast<int64_t>(std::time(nullptr));
    // Hours appear from 3600 seconds and days from 86400: 86400 + 3661 is one day, one hour, one
    // minute and one second, written 1.01:01:01, while 86399 still shows hours only.
    const std::pair<int64_t, const wchar_t*> cases[] = {
        {59, L"00:59"}, {3600, L"01:00:00"}, {86400 + 3661, L"1.01:01:01"}, {0, L"00:00"}, {86399, L"23:59:59"}};
    for (const auto& [span, text] : cases)
        EXPECT_EQ(FormatTimeSpan(start, start + span), CString(text)) << span;
    EXPECT_EQ(FormatTimeSpan(0, start), CString(L"00:00"));
    EXPECT_EQ(FormatTimeSpan(start, 0), CString(L"00:00"));
    // The two times are a whole day apart, yet 00:00 is expected, so the start is judged by its
    // own value as well.
    EXPECT_EQ(FormatTimeSpan(86400 * 365, 86400 * 366), CString(L"00:00"));  // a start in 1971
}

TEST(Utilities, OsDescriptionHasProductServicePackAndLanguage)
{
    CString language;
    GetSystemLanguageName(language);
    EXPECT_FALSE(language.IsEmpty());
    CString description;
    GetOsDescription(description);
    ASSERT_FALSE(description.IsEmpty());
    // The 2 counts the brackets around the language name.
    EXPECT_EQ(description.Right(language.GetLength() + 2), L"(" + language + L")");
    EXPECT_NE(description.Find(L"Windows"), -1);

    const CString savedExeDir = g_AppConfig.exeDir;
    g_AppConfig.exeDir = GetProgramFolder();
    // Paths are compared as text below, so the folder must use the same slashes as the joined file
    // name.
    g_AppConfig.exeDir.Replace(L'\\', L'/');
    const CString testFile = g_AppConfig.exeDir + L"/emails-test.txt";
    std::ofstream(fs::path(testFile.GetString())) << "someone@example.invalid\r\n";
    InitOsTextAndTestFile();
    EXPECT_EQ(CString(g_AppConfig.osText.c_str()), description);
    EXPECT_EQ(g_ProductInfo.testFilePath, testFile);
    DeleteFileW(testFile);
    g_ProductInfo.testFilePath.Empty();
    g_AppConfig.exeDir = savedExeDir;
}

TEST(Utilities, DeletingByPatternKeepsFoldersAndWithoutPatternRemovesThem)
{
    const fs::path root = fs::temp_directory_path() / L"services-delete";
    fs::remove_all(root);
    fs::create_directories(root / L"a" / L"b");
    for (const wchar_t* name : {L"x.utmp", L"a/y.utmp2", L"a/b/z.utmp", L"a/keep.txt", L"a/b/keep.UTMP"})
        std::ofstream(root / name) << "x";
    // The match is case-sensitive and need not end the name: y.utmp2 goes, keep.UTMP stays.
    EXPECT_TRUE(DeleteFolderFiles(root.c_str(), L".utmp"));
    EXPECT_FALSE(fs::exists(root / L"x.utmp"));
    EXPECT_FALSE(fs::exists(root / L"a/y.utmp2"));
    EXPECT_FALSE(fs::exists(root / L"a/b/z.utmp"));
    EXPECT_TRUE(fs::exists(root / L"a/keep.txt"));
    EXPECT_TRUE(fs::exists(root / L"a/b/keep.UTMP"));
    // An empty pattern takes the named folder too, with the files the first call spared, but not
    // its parent.
    EXPECT_TRUE(DeleteFolderFiles((root / L"a").c_str(), L""));
    EXPECT_FALSE(fs::exists(root / L"a"));
    EXPECT_TRUE(fs::exists(root));
    fs::remove_all(root);
}

TEST(Utilities, FileExistsForFilesAndFolders)
{
    EXPECT_TRUE(FileExists(GetProgramFolder()));
    EXPECT_TRUE(FileExists(GetProgramFolder() + L"\\service-keys.ini"));
    EXPECT_FALSE(FileExists(GetProgramFolder() + L"\\no-such-file"));
}

TEST(Utilities, MoveChildControlKeepsTheCurrentSizeForUnsetEdges)
{
    HWND parent = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 400, 300, nullptr, nullptr, nullptr, nullptr);
    // For a child window the menu argument is its control id, by which MoveChildControl finds it.
    HWND child = CreateWindowExW(0, L"STATIC", L"", WS_CHILD, 0, 0, 50, 20, parent, reinterpret_cast<HMENU>(7), nullptr,
                                 nullptr);
    ASSERT_TRUE(parent && child);
    int right = 0, bottom = 0;
    // The bottom edge of 0 counts as unset, so the height of 20 is kept and the bottom becomes 20
    // + 20 = 40. The right edge of 110 gives a width of 110 - 10 = 100.
    MoveChildControl(parent, 7, 10, 20, 110, 0, right, bottom);
    EXPECT_EQ(right, 110);
    EXPECT_EQ(bottom, 40);
    RECT rect;
    GetWindowRect(child, &rect);
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&rect), 2);
    EXPECT_EQ(rect.left, 10);
    EXPECT_EQ(rect.top, 20);
    EXPECT_EQ(rect.right - rect.left, 100);
    right = bottom = -5;
    // No child has the id 99, so the output must keep its earlier value.
    MoveChildControl(parent, 99, 0, 0, 1, 1, right, bottom);
    EXPECT_EQ(right, -5);
    DestroyWindow(parent);
}
