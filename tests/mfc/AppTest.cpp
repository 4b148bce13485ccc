// The application object's services: its profile in the registry, the recent-file list, the
// command line; threads and locks; drawing objects and device contexts.

#include <gtest/gtest.h>

#include <atomic>

#include "platform/mfc/Mfc.h"
#include "tests/mfc/WindowTestSupport.h"

namespace
{
// Puts the shared application's profile in the registry before each test. Afterwards a write with
// a null entry name removes the whole section, so no test finds values left by another.
class ProfileTest : public ::testing::Test
{
protected:
    void SetUp() override { TestApp().SetRegistryKey(_T("Dapplin Tests")); }
    void TearDown() override { TestApp().WriteProfileString(_T("Profile"), nullptr, nullptr); }
};

TEST_F(ProfileTest, ValuesRoundTripThroughTheRegistry)
{
    CWinApp& app = TestApp();
    EXPECT_EQ(CString(app.m_pszProfileName), CString(_T("MfcTests"))) << "the profile is named after the application";
    // A missing entry gives the caller's default. The result is unsigned, hence 17u here and the
    // cast back to int for -5 below.
    EXPECT_EQ(app.GetProfileInt(_T("Profile"), _T("Missing"), 17), 17u);
    EXPECT_EQ(app.GetProfileString(_T("Profile"), _T("Missing"), _T("fallback")), CString(_T("fallback")));

    EXPECT_TRUE(app.WriteProfileInt(_T("Profile"), _T("Count"), -5));
    EXPECT_EQ(int(app.GetProfileInt(_T("Profile"), _T("Count"), 0)), -5);
    // The ü lies outside ASCII, so the check fails if the text loses characters on its way through
    // the registry.
    EXPECT_TRUE(app.WriteProfileString(_T("Profile"), _T("Name"), _T("Grün")));
    EXPECT_EQ(app.GetProfileString(_T("Profile"), _T("Name")), CString(_T("Grün")));
    // The leading zero would cut the value short if it were handled as text, and the high bytes
    // would show a change of sign or encoding.
    BYTE bytes[] = {0, 1, 0xFE, 0xFF};
    EXPECT_TRUE(app.WriteProfileBinary(_T("Profile"), _T("Blob"), bytes, sizeof(bytes)));
    LPBYTE pData = nullptr;
    UINT size = 0;
    // An assertion rather than an expectation, because the buffer is read next. On success the
    // caller owns it and frees it with delete[].
    ASSERT_TRUE(app.GetProfileBinary(_T("Profile"), _T("Blob"), &pData, &size));
    EXPECT_EQ(std::vector<BYTE>(pData, pData + size), std::vector<BYTE>(bytes, bytes + sizeof(bytes)));
    delete[] pData;

    HKEY hKey = nullptr;
    // Opens the key directly, so the path itself is checked and not just that reads and writes
    // agree with each other.
    EXPECT_EQ(::RegOpenKeyEx(HKEY_CURRENT_USER, _T("Software\\Dapplin Tests\\MfcTests\\Profile"), 0, KEY_READ, &hKey),
              ERROR_SUCCESS)
        << "HKCU\\Software\\<key>\\<profile>\\<section>";
    ::RegCloseKey(hKey);

    // A null value deletes the entry, so the next read gives its default.
    EXPECT_TRUE(app.WriteProfileString(_T("Profile"), _T("Name"), nullptr));
    EXPECT_EQ(app.GetProfileString(_T("Profile"), _T("Name"), _T("gone")), CString(_T("gone")));
    EXPECT_FALSE(app.GetProfileBinary(_T("Profile"), _T("Count"), &pData, &size)) << "a value of another type";
    // pData still held the address freed above, so this shows that a failed read resets it to
    // null.
    EXPECT_EQ(pData, nullptr);
}

// Values written past the application, as anyone who can write the user's registry can: one larger
// than any setting is not read, one at the bound is.
TEST_F(ProfileTest, ValuesLargerThanAnySettingAreNotRead)
{
    CWinApp& app = TestApp();
    // Writing any value creates the section's key, which the direct open below needs because the
    // fixture removes it after each test.
    ASSERT_TRUE(app.WriteProfileInt(_T("Profile"), _T("Count"), 1));
    HKEY hKey = nullptr;
    ASSERT_EQ(
        ::RegOpenKeyEx(HKEY_CURRENT_USER, _T("Software\\Dapplin Tests\\MfcTests\\Profile"), 0, KEY_SET_VALUE, &hKey),
        ERROR_SUCCESS);
    // The bound is written out as a number: lowering it in the application fails the AtBound read,
    // and raising it by two bytes or more fails the PastBound read.
    const DWORD nBound = 1024 * 1024;
    const std::vector<BYTE> atBound(nBound, 0x5A);
    const std::vector<BYTE> pastBound(nBound + 2, 0x5A);
    // 1,048,576 / 2 + 1 = 524,289 wide characters with the terminator, or 1,048,578 bytes: two
    // past the bound, the same size as PastBound.
    std::vector<wchar_t> text(nBound / sizeof(wchar_t) + 1, L'a');
    text.back() = L'\0';
    ::RegSetValueEx(hKey, _T("AtBound"), 0, REG_BINARY, atBound.data(), DWORD(atBound.size()));
    ::RegSetValueEx(hKey, _T("PastBound"), 0, REG_BINARY, pastBound.data(), DWORD(pastBound.size()));
    ::RegSetValueEx(hKey, _T("Text"), 0, REG_SZ, reinterpret_cast<const BYTE*>(text.data()),
                    DWORD(text.size() * sizeof(wchar_t)));
    ::RegCloseKey(hKey);

    LPBYTE pData = nullptr;
    UINT size = 0;
    EXPECT_FALSE(app.GetProfileBinary(_T("Profile"), _T("PastBound"), &pData, &size));
    EXPECT_EQ(pData, nullptr);
    // Frees nothing when the read was refused as expected, and prevents a leak when it was not.
    delete[] pData;
    EXPECT_EQ(app.GetProfileString(_T("Profile"), _T("Text"), _T("fallback")), CString(_T("fallback")));
    // Exactly the bound must still be read, which pins the comparison to "larger than" rather than
    // "at least".
    ASSERT_TRUE(app.GetProfileBinary(_T("Profile"), _T("AtBound"), &pData, &size));
    EXPECT_EQ(size, nBound);
    delete[] pData;
    // Three megabytes are not left in the user's settings for the tests after this one.
    if (::RegOpenKeyEx(HKEY_CURRENT_USER, _T("Software\\Dapplin Tests\\MfcTests\\Profile"), 0, KEY_SET_VALUE, &hKey) ==
        ERROR_SUCCESS)
    {
        for (LPCTSTR name : {_T("AtBound"), _T("PastBound"), _T("Text")})
            ::RegDeleteValue(hKey, name);
        ::RegCloseKey(hKey);
    }
}

// An INI-file profile has the registry's bound: a text that would not fit in a registry setting
// reads as missing, one of the longest that would still reads whole.
TEST(IniProfileTest, TextsLargerThanAnySettingAreNotRead)
{
    wchar_t folder[MAX_PATH] = {};
    ::GetTempPathW(MAX_PATH, folder);
    const CString path = CString(folder) + L"DapplinIniProfile.ini";
    // One character is set aside for the terminator. A bound of 1,048,576 bytes with two-byte
    // characters would leave 524,287.
    const int nLongest = int(CWinApp::MaxProfileValueBytes / sizeof(TCHAR)) - 1;
    const CString longest(L'a', nLongest);
    // Both texts are written through the Windows call, since the application's own writer refuses
    // the longer one.
    ASSERT_TRUE(::WritePrivateProfileString(_T("Profile"), _T("AtBound"), longest, path));
    ASSERT_TRUE(::WritePrivateProfileString(_T("Profile"), _T("PastBound"), longest + L"a", path));
    {
        // The inner scope ends the application before the file is deleted and makes the previous
        // application current again.
        CWinApp app(L"IniProfile");
        // No registry key is set on this application, so the profile name is taken as the path of
        // an INI file.
        app.m_pszProfileName = _wcsdup(path);
        // The whole fallback must come back, not the stored text cut to the bound.
        EXPECT_EQ(app.GetProfileString(_T("Profile"), _T("PastBound"), _T("fallback")), CString(_T("fallback")));
        EXPECT_EQ(app.GetProfileString(_T("Profile"), _T("AtBound"), _T("fallback")), longest);
    }
    ::DeleteFileW(path);
}

// A write the readers above would refuse is refused itself, in the registry and in an INI file: the
// stored value stays, and the longest value a reader takes is still written.
void ExpectWritesPastTheReadBoundAreRefused(CWinApp& app, bool bRegistry)
{
    const int nLongestText = int(CWinApp::MaxProfileValueBytes / sizeof(TCHAR)) - 1;
    // The longest text a reader accepts; one more letter makes it the shortest that must be
    // refused.
    const CString longest(L'a', nLongestText);
    // A short value goes in first, so the read after the refused write can tell an untouched entry
    // from one that was emptied or cut.
    ASSERT_TRUE(app.WriteProfileString(_T("Profile"), _T("Name"), _T("kept")));
    EXPECT_FALSE(app.WriteProfileString(_T("Profile"), _T("Name"), longest + L"a"));
    EXPECT_EQ(app.GetProfileString(_T("Profile"), _T("Name")), CString(_T("kept")));
    EXPECT_TRUE(app.WriteProfileString(_T("Profile"), _T("Name"), longest));
    EXPECT_EQ(app.GetProfileString(_T("Profile"), _T("Name")).GetLength(), nLongestText);

    // An INI file stores two hexadecimal digits a byte, so its bound on bytes is a quarter of the text's.
    const UINT nLongestBinary = bRegistry ? CWinApp::MaxProfileValueBytes : UINT(nLongestText) / 2;
    // One buffer serves both cases: its full size is one byte too many, and passing one byte fewer
    // gives the longest accepted value. With 524,287 characters of text an INI file takes 262,143
    // bytes, because 262,144 would need 524,288 digits.
    std::vector<BYTE> bytes(nLongestBinary + 1, 0x5A);
    BYTE kept[] = {1, 2, 3};
    ASSERT_TRUE(app.WriteProfileBinary(_T("Profile"), _T("Blob"), kept, sizeof(kept)));
    EXPECT_FALSE(app.WriteProfileBinary(_T("Profile"), _T("Blob"), bytes.data(), UINT(bytes.size())));
    LPBYTE pData = nullptr;
    UINT size = 0;
    // The small value must come back whole, length included, after the refused write.
    ASSERT_TRUE(app.GetProfileBinary(_T("Profile"), _T("Blob"), &pData, &size));
    EXPECT_EQ(std::vector<BYTE>(pData, pData + size), std::vector<BYTE>(kept, kept + sizeof(kept)));
    delete[] pData;
    EXPECT_TRUE(app.WriteProfileBinary(_T("Profile"), _T("Blob"), bytes.data(), nLongestBinary));
    // Reading the longest value back shows that writer and reader agree on the bound.
    ASSERT_TRUE(app.GetProfileBinary(_T("Profile"), _T("Blob"), &pData, &size));
    EXPECT_EQ(size, nLongestBinary);
    delete[] pData;
}

TEST_F(ProfileTest, WritesPastTheReadBoundAreRefusedInTheRegistry)
{
    ExpectWritesPastTheReadBoundAreRefused(TestApp(), true);
}

TEST(IniProfileTest, WritesPastTheReadBoundAreRefused)
{
    wchar_t folder[MAX_PATH] = {};
    ::GetTempPathW(MAX_PATH, folder);
    const CString path = CString(folder) + L"DapplinIniWrites.ini";
    {
        CWinApp app(L"IniWrites");
        app.m_pszProfileName = _wcsdup(path);
        // The same checks run against a file. The flag only changes the expected limit for binary
        // values.
        ExpectWritesPastTheReadBoundAreRefused(app, false);
    }
    ::DeleteFileW(path);
}

TEST_F(ProfileTest, RecentFilesKeepTheirOrderAndSurviveARestart)
{
    // The list holds three entries under the fixture's section, so its tear-down clears them too.
    CRecentFileList list(0, _T("Profile"), _T("File%d"), 3);
    // After a, b and c the newest comes first: c, b, a. The fourth path matches a.txt apart from
    // case, so it moves to the front in its new spelling and the count stays at three.
    for (LPCTSTR path : {_T("C:\\a.txt"), _T("C:\\b.txt"), _T("C:\\c.txt"), _T("c:\\A.TXT")})
        list.Add(path);
    EXPECT_EQ(list[0], CString(_T("c:\\A.TXT"))) << "a file listed already moves up (any case)";
    EXPECT_EQ(list[1], CString(_T("C:\\c.txt")));
    EXPECT_EQ(list[2], CString(_T("C:\\b.txt")));
    // The order becomes d, A, c, and b falls off the end.
    list.Add(_T("C:\\d.txt"));
    EXPECT_EQ(list[2], CString(_T("C:\\c.txt"))) << "the oldest dropped out";
    // Removing d moves the others up and leaves the last slot empty, which the second list must
    // also show.
    list.Remove(0);
    list.WriteList();

    // A separate list with the same section and entry format, so what it holds can only have come
    // from the written profile.
    CRecentFileList reread(0, _T("Profile"), _T("File%d"), 3);
    reread.ReadList();
    EXPECT_EQ(reread[0], CString(_T("c:\\A.TXT")));
    EXPECT_EQ(reread[1], CString(_T("C:\\c.txt")));
    EXPECT_TRUE(reread[2].IsEmpty());
}

// A test's own application, made while the program's is current, gives the program's back.
TEST(AppTest, AnApplicationMadeInsideAnotherGivesItBackWhenItGoes)
{
    CWinApp outer(L"Outer");
    {
        // Constructing an application makes it the current one; the end of this scope must undo
        // that.
        CWinApp inner(L"Inner");
        EXPECT_EQ(AfxGetApp(), &inner);
    }
    EXPECT_EQ(AfxGetApp(), &outer);
    // The name is checked as well as the pointer, since both have to go back to the outer
    // application.
    EXPECT_STREQ(AfxGetAppName(), L"Outer");
}

TEST(CommandLineTest, ParametersChooseTheShellCommand)
{
    struct Case
    {
        std::vector<std::pair<const TCHAR*, BOOL>> params;  // text, is a flag
        int command;
        const TCHAR* fileName;
    };
    // A file name alone opens the file, but after the "p" flag it must leave the print command in
    // place. "Embedding" keeps the same command as an empty command line.
    const Case cases[] = {
        {{}, CCommandLineInfo::FileNew, _T("")},
        {{{_T("list.txt"), FALSE}}, CCommandLineInfo::FileOpen, _T("list.txt")},
        {{{_T("p"), TRUE}, {_T("list.txt"), FALSE}}, CCommandLineInfo::FilePrint, _T("list.txt")},
        {{{_T("Unregister"), TRUE}}, CCommandLineInfo::AppUnregister, _T("")},
        {{{_T("Embedding"), TRUE}}, CCommandLineInfo::FileNew, _T("")},
    };
    for (const Case& c : cases)
    {
        CCommandLineInfo info;
        // The last argument is true only for the final parameter. With no parameters ParseParam is
        // not called at all, so the first case checks the constructor's defaults.
        for (size_t i = 0; i < c.params.size(); ++i)
            info.ParseParam(c.params[i].first, c.params[i].second, i + 1 == c.params.size());
        EXPECT_EQ(int(info.m_nShellCommand), c.command);
        EXPECT_EQ(info.m_strFileName, CString(c.fileName));
    }
}

TEST(ThreadTest, WorkerThreadRunsAndLocksExclude)
{
    // Statics, because a lambda passed as a plain function pointer cannot capture locals. They
    // also outlive the test if an assertion returns early while the worker is still running.
    static CCriticalSection section;
    static std::atomic<int> counter{0};
    // The worker reports its first try before it waits, so a slow start cannot let it in late.
    static HANDLE tried = ::CreateEvent(nullptr, TRUE, FALSE, nullptr);
    static HANDLE done = ::CreateEvent(nullptr, TRUE, FALSE, nullptr);
    // Taken before the worker starts, so its first try is bound to meet a held lock.
    CSingleLock lock(&section, TRUE);
    EXPECT_TRUE(lock.IsLocked());
    CWinThread* pThread = AfxBeginThread(
        [](LPVOID) -> UINT
        {
            CSingleLock inner(&section);
            // A time-out of 0 tries once without waiting. Failure is the expected result and leads
            // to the blocking Lock below.
            const BOOL gotItAtOnce = inner.Lock(0);
            ::SetEvent(tried);
            if (!gotItAtOnce)
                inner.Lock();
            // -1 records that the lock was free on the first try, 1 that the worker had to wait
            // for it.
            counter = gotItAtOnce ? -1 : 1;
            ::SetEvent(done);
            return 0;
        },
        nullptr);
    ASSERT_NE(pThread, nullptr);
    // From here on the worker has made its first try while this thread held the lock, however late
    // it started.
    ASSERT_EQ(::WaitForSingleObject(tried, 5000), WAIT_OBJECT_0);
    ::Sleep(50);
    // The short sleep gives a worker that wrongly got through time to change the counter, so 0
    // means it is still blocked.
    EXPECT_EQ(counter.load(), 0) << "the worker waits for the lock";
    lock.Unlock();
    ASSERT_EQ(::WaitForSingleObject(done, 5000), WAIT_OBJECT_0);
    // 1 shows both halves: the first try failed, and the waiting Lock succeeded after the release.
    EXPECT_EQ(counter.load(), 1);
}

TEST(GdiTest, MemoryDcDrawsAndRestoresSelections)
{
    // A null window gives a device context for the whole screen.
    CClientDC screen(nullptr);
    CDC memory;
    ASSERT_TRUE(memory.CreateCompatibleDC(&screen));
    CBitmap bitmap;
    // Made compatible with the screen, not with the memory context. A new memory context holds a
    // one-pixel monochrome bitmap, and a bitmap matched to that would lose the colours checked
    // below.
    ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&screen, 20, 10));
    // The previous bitmap is kept so that it can be selected back before this one is destroyed.
    CBitmap* pOld = memory.SelectObject(&bitmap);
    ASSERT_NE(pOld, nullptr);
    memory.FillSolidRect(0, 0, 20, 10, RGB(255, 255, 255));
    // Right and bottom edges are left out, so this fills x 5 to 9 and y 2 to 5. Pixel (6, 3) lies
    // inside, while (1, 1) keeps the white background.
    memory.FillSolidRect(CRect(5, 2, 10, 6), RGB(0, 128, 255));
    EXPECT_EQ(memory.GetPixel(6, 3), RGB(0, 128, 255));
    EXPECT_EQ(memory.GetPixel(1, 1), RGB(255, 255, 255));
    CPen pen(PS_SOLID, 1, RGB(255, 0, 0));
    CPen* pOldPen = memory.SelectObject(&pen);
    memory.MoveTo(0, 8);
    // LineTo leaves out its end point, so the line covers x 0 to 19, the full width of the bitmap.
    memory.LineTo(20, 8);
    EXPECT_EQ(memory.GetPixel(10, 8), RGB(255, 0, 0));
    // The pen is destroyed before the device context at the end of the test, so it must be
    // selected out first.
    memory.SelectObject(pOldPen);
    // The handles are compared because two wrapper objects may stand for one pen.
    EXPECT_EQ(memory.GetCurrentPen()->m_hObject, pOldPen->m_hObject);
    memory.SelectObject(pOld);
    // Looking up the handle must find the very object that owns it, not a temporary wrapper; the
    // same is checked for a device context below.
    EXPECT_EQ(CGdiObject::FromHandle(bitmap.m_hObject), &bitmap) << "owned objects are permanent";
    CDC* pTemp = CDC::FromHandle(screen.m_hDC);
    EXPECT_EQ(pTemp, &screen);
}
}  // namespace
