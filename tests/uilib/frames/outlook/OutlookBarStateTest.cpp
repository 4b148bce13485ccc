// The pages an Outlook bar made itself, kept in the registry: restored from a saved value, saved
// again unchanged, and a damaged value refused whole.

#include "platform/mfc/MfcArchive.h"
#include "platform/mfc/MfcFile.h"
#include "tests/uilib/frames/FramesTestSupport.h"
#include "uilib/core/globals/ZUVILibraryNames.h"
#include "uilib/core/application/ZUVIRegistry.h"
#include "uilib/frames/outlook/ZUVIOutlookBar.h"
#include "uilib/frames/outlook/ZUVIOutlookBarPane.h"
#include "uilib/frames/outlook/ZUVIOutlookWnd.h"
#include "uilib/core/application/ZUVIRegistrySectionPath.h"

#include <functional>
#include <vector>

#include <gtest/gtest.h>

namespace outlook_bar_state_test
{
// The id is part of the registry key, so each bar created with it finds the value that the test
// wrote.
constexpr UINT kBarId = 410;
constexpr LPCTSTR kValue = L"ZUVIOutlookCustomPages";

// Must build the same path the bar uses for its own state, or the tests would write where no bar
// looks. For this id the key ends in ZUVIOutlookBar-410.
CString BarKey()
{
    CString key;
    key.Format(L"%sZUVIOutlookBar-%d", LPCTSTR(BuildRegistrySectionPath(ZUVIOutlookBarsSection, nullptr)), int(kBarId));
    return key;
}

// Runs the writer on an archive in memory and answers the bytes, so test values have the same
// encoding as those written by MFC serialization.
std::vector<BYTE> Archive(const std::function<void(CArchive&)>& write)
{
    CMemFile file(1024);
    {
        CArchive ar(&file, CArchive::store);
        write(ar);
        // Closing flushes the archive's buffer into the file; before that the length read below
        // could be too small.
        ar.Close();
    }
    const UINT nBytes = UINT(file.GetLength());
    // Detach passes the buffer to the caller. CMemFile allocates it with the C runtime, so it is
    // released with free and not with delete.
    BYTE* pData = file.Detach();
    std::vector<BYTE> bytes(pData, pData + nBytes);
    free(pData);
    return bytes;
}

void WriteValue(const std::vector<BYTE>& bytes)
{
    CZUVIRegistryProvider provider;
    CZUVIRegistry& registry = provider.GetRegistry(FALSE, FALSE);
    ASSERT_TRUE(registry.CreateKey(BarKey()));
    ASSERT_TRUE(registry.WriteBinary(kValue, bytes.data(), UINT(bytes.size())));
}

// A missing key and a missing value both give an empty vector. The buffer that ReadBinary hands
// out has to be released with delete[].
std::vector<BYTE> ReadValue()
{
    CZUVIRegistryProvider provider;
    CZUVIRegistry& registry = provider.GetRegistry(FALSE, TRUE);
    BYTE* pData = nullptr;
    UINT nBytes = 0;
    if (!registry.OpenKey(BarKey()) || !registry.ReadBinary(kValue, pData, nBytes))
        return {};
    std::vector<BYTE> bytes(pData, pData + nBytes);
    delete[] pData;
    return bytes;
}

// Writes the count, then an id and a label for each page, and a closing -1. nDeclared allows a
// count that differs from the list, such as 3 declared for a single page.
std::vector<BYTE> PagesArchive(const std::vector<std::pair<int, CString>>& pages, int nDeclared = -1)
{
    return Archive(
        [&](CArchive& ar)
        {
            ar << (nDeclared >= 0 ? nDeclared : int(pages.size()));
            for (const auto& [nID, label] : pages)
            {
                ar << nID;
                ar << label;
            }
            ar << -1;
        });
}

class OutlookBarState : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_frame.CreateFrame(CRect(40, 40, 440, 440)));
        m_frame.View().ShowWindow(SW_HIDE);
    }

    void TearDown() override { m_frame.DestroyWindow(); }

    // A fresh bar that loads the saved value; answers its pages' ids and labels.
    std::vector<std::pair<int, CString>> LoadIntoNewBar()
    {
        CZUVIOutlookBar bar;
        EXPECT_TRUE(bar.Create(L"Bar", &m_frame, CRect(0, 0, 180, 300), kBarId, WS_CHILD | WS_VISIBLE, 0));
        bar.LoadState();
        std::vector<std::pair<int, CString>> pages;
        CZUVIOutlookWnd* pNav = bar.GetNavigationWnd();
        for (int i = 0; i < pNav->GetTabsNum(); ++i)
        {
            CString label;
            pNav->GetTabLabel(i, label);
            CWnd* pPage = pNav->GetTabWnd(i);
            EXPECT_TRUE(pPage != nullptr && pPage->IsKindOf(RUNTIME_CLASS(CZUVIOutlookBarPane)));
            pages.emplace_back(pPage != nullptr ? pPage->GetDlgCtrlID() : 0, label);
        }
        // The tabs found must all be custom pages; the bar has no others in these tests.
        EXPECT_EQ(bar.GetCustomPageCount(), int(pages.size()));
        // The comma operator saves first and then reads the value back. This overwrites what the
        // test stored, so a test that wants its own bytes again has to write them again.
        m_saved = (bar.SaveState(), ReadValue());
        bar.DestroyWindow();
        return pages;
    }

    // Declared before the frame, so it is constructed first and outlives it.
    framestest::CFramesTestApp m_app{L"OutlookBarStateTest"};
    framestest::CFramesTestFrame m_frame;
    std::vector<BYTE> m_saved;
};

TEST_F(OutlookBarState, CustomPagesComeBackAndAreSavedUnchanged)
{
    const UINT first = CZUVIOutlookBar::FirstCustomPageId;
    // The ids leave gaps, which shows that a load keeps the stored ids and does not number the
    // pages afresh.
    const std::vector<std::pair<int, CString>> pages = {{int(first + 3), L"Mail"}, {int(first + 7), L"Contacts"}};
    WriteValue(PagesArchive(pages));
    EXPECT_EQ(LoadIntoNewBar(), pages);
    // The bar is already destroyed here, yet its page id still counts as used: ids are kept for
    // the whole process until FreeCustomPageId gives them back. A second load of the same pages
    // still works.
    EXPECT_TRUE(CZUVIOutlookBar::IsCustomPageIdUsed(first + 3));
    EXPECT_FALSE(CZUVIOutlookBar::IsCustomPageIdUsed(first + 4));

    // What the bar saved loads into the next bar as the same pages.
    ASSERT_FALSE(m_saved.empty());
    WriteValue(m_saved);
    EXPECT_EQ(LoadIntoNewBar(), pages);
}

TEST_F(OutlookBarState, ABarWithoutCustomPagesSavesCountZero)
{
    EXPECT_TRUE(LoadIntoNewBar().empty());
    // The smallest valid value is the count 0 followed by the closing -1, eight bytes in all.
    const std::vector<BYTE> expected = Archive([](CArchive& ar) { ar << 0 << -1; });
    EXPECT_EQ(m_saved, expected);
}

TEST_F(OutlookBarState, DamagedValuesAreRefusedWhole)
{
    const int first = int(CZUVIOutlookBar::FirstCustomPageId);
    std::vector<BYTE> truncated = PagesArchive({{first, L"Mail"}, {first + 1, L"Notes"}});
    // Twelve bytes remove the closing -1 (4 bytes) and the last four UTF-16 characters of Notes (8
    // bytes). The first page stays intact, but must not be loaded either.
    truncated.resize(truncated.size() - 12);
    // Several cases begin with a good page, so a loader that kept what it had read before the
    // error would show one page and fail. In the case with too high a count, the closing -1 stands
    // where the second id is expected.
    const struct
    {
        const char* name;
        std::vector<BYTE> bytes;
    } cases[] = {
        {"truncated", truncated},
        {"count beyond the pages", PagesArchive({{first, L"Mail"}}, 3)},
        {"negative count", PagesArchive({}, 0x80000000)},
        {"id outside the custom ids", PagesArchive({{first, L"Mail"}, {first + 100, L"Far"}})},
        {"id below the custom ids", PagesArchive({{1, L"Low"}})},
        {"id twice", PagesArchive({{first + 2, L"A"}, {first + 2, L"B"}})},
        {"garbage", std::vector<BYTE>(7, 0xFF)},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Written anew for each case, because the load before it ended by saving the bar's own
        // state over the value.
        WriteValue(c.bytes);
        EXPECT_TRUE(LoadIntoNewBar().empty());
    }
}
}  // namespace outlook_bar_state_test

namespace outlook_bar_state_test
{
TEST_F(OutlookBarState, NewCustomPagesTakeFreeIdsAndAreSaved)
{
    std::vector<std::pair<int, CString>> made;
    {
        CZUVIOutlookBar bar;
        ASSERT_TRUE(bar.Create(L"Bar", &m_frame, CRect(0, 0, 180, 300), kBarId, WS_CHILD | WS_VISIBLE, 0));
        for (const wchar_t* label : {L"Projects", L"Archive"})
        {
            CZUVIOutlookBarPane* pPage = bar.CreateCustomPage(label);
            ASSERT_NE(pPage, nullptr);
            const UINT uiID = UINT(pPage->GetDlgCtrlID());
            EXPECT_TRUE(CZUVIOutlookBar::IsCustomPageIdUsed(uiID));
            made.emplace_back(int(uiID), label);
        }
        EXPECT_NE(made[0].first, made[1].first);
        EXPECT_EQ(bar.GetCustomPageCount(), 2);
        // Saved while the bar's window and its pages still exist; the load below must give the
        // same ids and labels in the same order.
        ASSERT_TRUE(bar.SaveState());
        bar.DestroyWindow();
    }
    EXPECT_EQ(LoadIntoNewBar(), made);
    // A label longer than a load takes is not saved: the pages stored before still come back.
    {
        CZUVIOutlookBar bar;
        ASSERT_TRUE(bar.Create(L"Bar", &m_frame, CRect(0, 0, 180, 300), kBarId, WS_CHILD | WS_VISIBLE, 0));
        // The two stored pages are loaded first, so a save that went through would replace them
        // with three.
        bar.LoadState();
        CZUVIOutlookBarPane* pPage = bar.CreateCustomPage(CString(L'L', 1025));
        ASSERT_NE(pPage, nullptr);
        EXPECT_FALSE(bar.SaveState());
        // The id is read from the page's window, so this must come before DestroyWindow. Otherwise
        // the id would stay taken with no page using it.
        CZUVIOutlookBar::FreeCustomPageId(UINT(pPage->GetDlgCtrlID()));
        bar.DestroyWindow();
    }
    EXPECT_EQ(LoadIntoNewBar(), made);
    for (const auto& page : made)
        CZUVIOutlookBar::FreeCustomPageId(UINT(page.first));

    // Every id taken: no page is made.
    std::vector<UINT> taken;
    // Takes ids until 0 says that none is left, and remembers each one so it can be given back.
    for (UINT uiID; (uiID = CZUVIOutlookBar::AllocateCustomPageId()) != 0;)
        taken.push_back(uiID);
    // Not an exact count: ids still held by pages of other tests in the same process are not
    // handed out again.
    EXPECT_LE(taken.size(), size_t(CZUVIOutlookBar::CustomPageIdCount));
    EXPECT_TRUE(CZUVIOutlookBar::IsCustomPageIdUsed(CZUVIOutlookBar::FirstCustomPageId + 99));
    CZUVIOutlookBar full;
    ASSERT_TRUE(full.Create(L"Full", &m_frame, CRect(0, 0, 180, 300), kBarId + 1, WS_CHILD | WS_VISIBLE, 0));
    EXPECT_EQ(full.CreateCustomPage(L"No room"), nullptr);
    EXPECT_EQ(full.GetCustomPageCount(), 0);
    full.DestroyWindow();
    // The ids are shared by the whole process, so keeping them would stop later tests from making
    // pages.
    for (UINT uiID : taken)
        CZUVIOutlookBar::FreeCustomPageId(uiID);
}
}  // namespace outlook_bar_state_test
