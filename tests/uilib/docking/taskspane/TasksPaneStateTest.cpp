// The tasks pane's settings in the registry under Wine: a byte-for-byte round trip, the checks on
// what is read back, the key name and damaged values refused whole.

#include "tests/uilib/docking/TasksPaneTestSupport.h"

#include "platform/mfc/MfcArchive.h"
#include "platform/mfc/MfcFile.h"
#include "uilib/core/application/ZUVIWorkspace.h"

#include <functional>

namespace tasks_pane_state_test
{
using taskspanetest::TasksPaneFixture;

// Saves a pane's settings to a registry key, loads them into another pane and compares both the
// pane and the raw bytes. Two small helpers read and write the binary value directly, and Archive
// builds records by hand, so damaged data can be put where LoadState looks for it. The version
// held by the workspace member decides how much of a record is read, which is why it is set before
// a load. The fixture deletes the whole test key before and after a test, so no test sees the
// settings of another.
constexpr LPCTSTR kProfile = L"Software\\DapplinTests\\TasksPaneState\\";
constexpr LPCTSTR kBaseKey = L"Software\\DapplinTests";
constexpr UINT kPaneId = 7;

std::vector<BYTE> ReadSettings(LPCTSTR lpszKey)
{
    const CString key = CString(kProfile) + lpszKey;
    DWORD nBytes = 0;
    // The first call passes no buffer and just asks for the size. A missing key or a value that is
    // not binary gives an empty vector.
    if (::RegGetValueW(HKEY_CURRENT_USER, key, L"Settings", RRF_RT_REG_BINARY, nullptr, nullptr, &nBytes) !=
        ERROR_SUCCESS)
        return {};
    std::vector<BYTE> bytes(nBytes);
    ::RegGetValueW(HKEY_CURRENT_USER, key, L"Settings", RRF_RT_REG_BINARY, nullptr, bytes.data(), &nBytes);
    return bytes;
}

void WriteSettings(LPCTSTR lpszKey, const std::vector<BYTE>& bytes)
{
    const CString key = CString(kProfile) + lpszKey;
    ::RegSetKeyValueW(HKEY_CURRENT_USER, key, L"Settings", REG_BINARY, bytes.data(), DWORD(bytes.size()));
}

// Settings written by hand: the docking pane's record, then whatever the test writes.
std::vector<BYTE> Archive(const std::function<void(CArchive&)>& write)
{
    CMemFile file;
    {
        // The inner scope ends the archive before the file is measured, because an archive buffers
        // what is written to it.
        CArchive ar(&file, CArchive::store);
        CZUVIDockingControlBar record;
        // The qualified name calls the docking pane's own version, so the record holds that
        // class's part and none of the tasks pane's fields.
        record.CZUVIDockingControlBar::Serialize(ar);
        write(ar);
        ar.Close();
    }
    const UINT nBytes = UINT(file.GetLength());
    // Detach hands the memory over to this function, which copies it and then has to free it.
    BYTE* pData = file.Detach();
    std::vector<BYTE> bytes(pData, pData + nBytes);
    free(pData);
    return bytes;
}

class TasksPaneStateTest : public TasksPaneFixture
{
protected:
    void SetUp() override
    {
        ::RegDeleteTreeW(HKEY_CURRENT_USER, kBaseKey);
        SetVersion(0x60500);
        TasksPaneFixture::SetUp();
    }

    void TearDown() override
    {
        // The pane goes first, so the deletion below also removes anything stored up to that
        // point.
        TasksPaneFixture::TearDown();
        ::RegDeleteTreeW(HKEY_CURRENT_USER, kBaseKey);
    }

    void SetVersion(int nVersion)
    {
        // Unpacks the hexadecimal version: 0x60500 gives major 6 and minor 5 * 10 + 0 = 50,
        // 0x60300 gives 6 and 30, and 0x70000 gives 7 and 0.
        workspace.m_nSavedVersionMajor = nVersion >> 16;
        workspace.m_nSavedVersionMinor = ((nVersion >> 8) & 0xF) * 10 + ((nVersion >> 4) & 0xF);
    }

    // A source pane of the given page names, saved under the pane id; then the pane under test gets
    // pages of its own.
    void SaveFrom(const std::vector<CString>& names, int nActive)
    {
        taskspanetest::CTestTasksPane source;
        // The first name goes to the page made with the pane, so the list must not be empty.
        CreatePaneOf(source, CRect(10, 10, 250, 410), names.front());
        for (size_t i = 1; i < names.size(); ++i)
            source.AddPage(names[i]);
        source.SetVertMargin(3);
        source.SetGroupCaptionHeight(40);
        source.SetTaskSpacing(-1);
        source.SetActivePage(nActive);
        source.SetCaption(L"Saved caption");
        // A failed ASSERT leaves this helper alone. The test that called it goes on.
        ASSERT_TRUE(source.SaveState(kProfile, -1, kPaneId));
        source.DestroyWindow();
    }

    void CreateWithPages(std::initializer_list<LPCTSTR> names, CZUVITasksPane& target)
    {
        // As in SaveFrom, the first name belongs to page 0 and at least one name is required.
        CreatePaneOf(target, CRect(10, 10, 250, 410), *names.begin());
        for (auto it = names.begin() + 1; it != names.end(); ++it)
            target.AddPage(*it);
        // Differs from the -1 that SaveFrom stores, so a load that leaves the spacing untouched is
        // noticed.
        target.SetTaskSpacing(8);
    }
    void CreateWithPages(std::initializer_list<LPCTSTR> names) { CreateWithPages(names, pane); }

    CZUVIWorkspace workspace;
};

TEST_F(TasksPaneStateTest, SettingsComeBackAndSaveAgainByteForByte)
{
    SaveFrom({L"Home", L"Search", L"Details"}, 2);
    const std::vector<BYTE> saved = ReadSettings(L"ZUVITasksPane-7");
    ASSERT_FALSE(saved.empty());

    CreateWithPages({L"a", L"b", L"c"});
    EXPECT_TRUE(pane.LoadState(kProfile, -1, kPaneId));
    EXPECT_EQ(pane.GetVertMargin(), 3);
    EXPECT_EQ(pane.GetGroupCaptionHeight(), 40);
    EXPECT_EQ(pane.GetTaskSpacing(), -1) << "theme defaults stay theme defaults";
    EXPECT_EQ(pane.GetHorzMargin(), -1);
    EXPECT_EQ(pane.GetActivePageIndex(), 2);
    EXPECT_EQ(pane.GetPageName(1), CString(L"Search"));
    EXPECT_EQ(pane.GetCaption(), CString(L"Saved caption"));
    EXPECT_EQ(pane.GetScrollPos(), 0);

    // The pane's own fields follow the docking pane's record, whose places belong to the window.
    ::RegDeleteTreeW(HKEY_CURRENT_USER, kBaseKey);
    // The key was just deleted, so the bytes read next can come from this second save alone.
    ASSERT_TRUE(pane.SaveState(kProfile, -1, kPaneId));
    const std::vector<BYTE> again = ReadSettings(L"ZUVITasksPane-7");
    // An archive with nothing added is exactly the docking pane's record, and its length tells
    // where the pane's own fields begin.
    const size_t nRecord = Archive([](CArchive&) {}).size();
    // Checked with ASSERT, because the ranges below cut both vectors at the same offset.
    ASSERT_EQ(again.size(), saved.size());
    EXPECT_EQ(std::vector<BYTE>(again.begin() + nRecord, again.end()),
              std::vector<BYTE>(saved.begin() + nRecord, saved.end()));
}

TEST_F(TasksPaneStateTest, WhatIsReadBackIsCheckedAgainstThePages)
{
    // In the first case the saved active page 5 does not exist in a pane of two pages, so page 0
    // is used, and six names against two pages leave "b" in place. In the second the name count
    // differs too, but page 1 exists and is activated.
    struct Case
    {
        const char* name;
        std::vector<CString> saved;
        int nSavedActive;
        int nExpectedActive;
        CString expectedSecondName;
    } cases[] = {
        {"an active page the pane lacks becomes page 0", {L"0", L"1", L"2", L"3", L"4", L"5"}, 5, 0, L"b"},
        {"names of another page count are ignored, the page still activates", {L"0", L"1", L"2"}, 1, 1, L"b"},
        {"matching names are taken", {L"0", L"x"}, 1, 1, L"x"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ::RegDeleteTreeW(HKEY_CURRENT_USER, kBaseKey);
        SaveFrom(c.saved, c.nSavedActive);
        taskspanetest::CTestTasksPane target;
        CreateWithPages({L"a", L"b"}, target);
        EXPECT_TRUE(target.LoadState(kProfile, -1, kPaneId));
        EXPECT_EQ(target.GetActivePageIndex(), c.nExpectedActive);
        EXPECT_EQ(target.GetPageName(1), c.expectedSecondName);
        target.DestroyWindow();
    }
}

TEST_F(TasksPaneStateTest, OlderOrExcludedDataVersionsReadOnlyWhatTheyHold)
{
    SaveFrom({L"Home", L"Search"}, 1);
    // The settings are saved once, under 0x60500, and the same bytes are read under each version.
    // For the excluded one LoadState still succeeds, but margin, page and caption keep the values
    // of a new pane.
    struct Case
    {
        const char* name;
        int nVersion;
        int nExpectedMargin;
        int nExpectedActive;
        CString expectedCaption;
    } cases[] = {
        {"excluded version: only the docking pane data", 0x70000, -1, 0, L"Home"},
        {"metrics without the caption", 0x60300, 3, 1, L"Home"},
        {"everything", 0x60500, 3, 1, L"Saved caption"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        taskspanetest::CTestTasksPane target;
        CreateWithPages({L"Home", L"b"}, target);
        // Set after the pane is created and before the load, which reads it.
        SetVersion(c.nVersion);
        EXPECT_TRUE(target.LoadState(kProfile, -1, kPaneId));
        EXPECT_EQ(target.GetVertMargin(), c.nExpectedMargin);
        EXPECT_EQ(target.GetActivePageIndex(), c.nExpectedActive);
        EXPECT_EQ(target.GetCaption(), c.expectedCaption);
        target.DestroyWindow();
    }
}

TEST_F(TasksPaneStateTest, DamagedOrMissingSettingsLeaveThePaneAsItIs)
{
    SaveFrom({L"Home", L"Search"}, 1);
    const std::vector<BYTE> saved = ReadSettings(L"ZUVITasksPane-7");
    ASSERT_GT(saved.size(), 8u);
    CreateWithPages({L"a", L"b"});
    // A value no saved record here contains, so the check at the end shows whether a refused load
    // changed anything.
    pane.SetVertMargin(9);

    // Without its last six bytes the record ends too early, although what comes before is valid.
    std::vector<BYTE> truncated(saved.begin(), saved.end() - 6);
    WriteSettings(L"ZUVITasksPane-7", truncated);
    EXPECT_FALSE(pane.LoadState(kProfile, -1, kPaneId));
    // A name list claiming far more names than the bytes hold.
    WriteSettings(L"ZUVITasksPane-7", Archive(
                                          [](CArchive& ar)
                                          {
                                              for (int i = 0; i < 10; ++i)
                                                  ar << 1;
                                              // In MFC's count format the word 0xFFFF says that a
                                              // double word with the real count follows. It
                                              // promises 0x7FFFFFFF names, and a single string
                                              // comes after it.
                                              ar << WORD(0xFFFF) << DWORD(0x7FFFFFFF) << CString(L"x");
                                          }));
    EXPECT_FALSE(pane.LoadState(kProfile, -1, kPaneId));
    // A layout metric far beyond any window.
    WriteSettings(L"ZUVITasksPane-7", Archive(
                                          [](CArchive& ar)
                                          {
                                              ar << 0x7FFFFFFF;
                                              // Starts at 1 because the oversized number above is
                                              // already the first of the ten. The rest of the
                                              // record is well formed, so that number alone has to
                                              // cause the refusal.
                                              for (int i = 1; i < 10; ++i)
                                                  ar << 1;
                                              CStringArray names;
                                              names.Serialize(ar);
                                              ar << CString(L"x");
                                          }));
    EXPECT_FALSE(pane.LoadState(kProfile, -1, kPaneId));
    EXPECT_FALSE(pane.LoadState(kProfile, -1, 99)) << "no key";

    // Four refused loads later, margin, page, name and caption are those from before the first. A
    // load therefore has to check the whole record before it applies a part of it.
    EXPECT_EQ(pane.GetVertMargin(), 9);
    EXPECT_EQ(pane.GetActivePageIndex(), 0);
    EXPECT_EQ(pane.GetPageName(1), CString(L"b"));
    EXPECT_EQ(pane.GetCaption(), CString(L"a"));
}

TEST_F(TasksPaneStateTest, AnIndexIsAppendedInHexadecimal)
{
    CreateWithPages({L"a"});
    ASSERT_TRUE(pane.SaveState(kProfile, 10, kPaneId));
    // Index 10 becomes "a" behind the pane id 7. With index -1, as in the other tests, nothing is
    // appended.
    EXPECT_FALSE(ReadSettings(L"ZUVITasksPane-7a").empty());
    EXPECT_TRUE(pane.LoadState(kProfile, 10, kPaneId));
}
}  // namespace tasks_pane_state_test
