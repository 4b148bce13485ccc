// The saved docking layout in the registry under Wine: it round-trips byte for byte, and a damaged
// archive is refused whole, leaving the frame's layout as it was.

#include "tests/uilib/bars/BarsTestSupport.h"
#include "platform/mfc/MfcArchive.h"
#include "platform/mfc/MfcFile.h"
#include "uilib/docking/layout/ZUVIDockManager.h"
#include "uilib/docking/panes/ZUVIDockingControlBar.h"
#include "uilib/docking/panes/ZUVITabbedControlBar.h"
#include "uilib/frames/tabs/ZUVIBaseTabWnd.h"

#include <gtest/gtest.h>

namespace dock_manager_state_test
{
constexpr LPCTSTR kProfile = L"Software\\DapplinTests\\DockManagerState\\";
// The manager appends ZUVIDockManager- and the frame id to the profile, so this key must stay in
// step with kProfile, its closing backslash included, and kFrameID.
constexpr LPCTSTR kKey = L"Software\\DapplinTests\\DockManagerState\\ZUVIDockManager-7";
constexpr int kFrameID = 7;

std::vector<BYTE> StoredLayout()
{
    DWORD size = 0;
    if (::RegGetValueW(HKEY_CURRENT_USER, kKey, L"DockingCBAndSliders", RRF_RT_REG_BINARY, nullptr, nullptr, &size) !=
        ERROR_SUCCESS)
        return {};
    std::vector<BYTE> bytes(size);
    ::RegGetValueW(HKEY_CURRENT_USER, kKey, L"DockingCBAndSliders", RRF_RT_REG_BINARY, nullptr, bytes.data(), &size);
    return bytes;
}

// RegSetKeyValueW creates the key when it is absent, on which the fixed tabbed bar test relies: it
// stores a layout without having saved one.
void StoreLayout(const std::vector<BYTE>& bytes)
{
    ASSERT_EQ(::RegSetKeyValueW(HKEY_CURRENT_USER, kKey, L"DockingCBAndSliders", REG_BINARY, bytes.data(),
                                DWORD(bytes.size())),
              ERROR_SUCCESS);
}

// Little-endian 32-bit values, as the archive writes them.
std::vector<BYTE> Ints(std::initializer_list<int> values)
{
    std::vector<BYTE> bytes;
    // The cast to UINT makes the shift of a negative value well defined: 102 gives the hexadecimal
    // bytes 66 00 00 00 and -1 gives FF FF FF FF.
    for (int value : values)
        for (int i = 0; i < 4; ++i)
            bytes.push_back(BYTE(UINT(value) >> (8 * i)));
    return bytes;
}

std::vector<BYTE> operator+(std::vector<BYTE> first, const std::vector<BYTE>& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// An archived object of a class that is no floating frame.
std::vector<BYTE> ForeignObjectRecord()
{
    CMemFile file;
    {
        // The archive lives in its own block and is closed there, so its buffer has reached the
        // file before the length is taken.
        CArchive ar(&file, CArchive::store);
        CStringList list;
        ar << &list;
        ar.Close();
    }
    std::vector<BYTE> bytes(size_t(file.GetLength()));
    file.SeekToBegin();
    file.Read(bytes.data(), UINT(bytes.size()));
    return bytes;
}

// The frame lists two hidden panes that can float, 101 and then 102, and the test key is deleted
// before and after, so a test starts without a stored layout.
class DockManagerState : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ::RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\DapplinTests\\DockManagerState");
        ASSERT_TRUE(m_frame.CreateFrame(CRect(60, 60, 560, 420)));
        CreatePane(m_first, 101);
        CreatePane(m_second, 102);
    }
    void TearDown() override
    {
        m_frame.DestroyWindow();
        ::RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\DapplinTests\\DockManagerState");
    }

    void CreatePane(CZUVIDockingControlBar& pane, UINT nID)
    {
        ASSERT_TRUE(pane.Create(nullptr, L"Pane", WS_CHILD, CRect(0, 0, 80, 80), &m_frame, nID));
        pane.SetControlBarStyle(CZUVIBaseControlBar::CanFloatBit);
        ASSERT_TRUE(Manager().AddControlBar(&pane));
    }

    CZUVIDockManager& Manager() { return *m_frame.GetDockManager(); }

    std::vector<CObject*> Loaded()
    {
        std::vector<CObject*> bars;
        for (POSITION pos = Manager().GetLoadedBars().GetHeadPosition(); pos != nullptr;)
            bars.push_back(Manager().GetLoadedBars().GetNext(pos));
        return bars;
    }

    CWinApp m_app{L"DockManagerState"};
    barstest::CBarsTestFrame m_frame;
    CZUVIDockingControlBar m_first;
    CZUVIDockingControlBar m_second;
};
}  // namespace dock_manager_state_test

using namespace dock_manager_state_test;

TEST_F(DockManagerState, ALayoutRoundTripsThroughTheRegistryByteForByte)
{
    // The nine values checked below are counts followed by records: 0 tabbed bars, 2 panes as the
    // pairs (1, 102) and (1, 101), then three counts of 0.
    ASSERT_TRUE(Manager().SaveState(kProfile, kFrameID));
    const std::vector<BYTE> saved = StoredLayout();
    // No tabbed bars; the floatable panes tail to head; no floating frames, auto-hide records or
    // MDI tabs.
    EXPECT_EQ(saved, Ints({0, 2, 1, 102, 1, 101, 0, 0, 0}));

    ASSERT_TRUE(Manager().LoadState(kProfile, kFrameID));
    // No slider read holds the panes: they keep the places they have.
    EXPECT_TRUE(Loaded().empty());
    // Nothing is waiting, so applying must change nothing, which the second save shows by giving
    // the same bytes.
    Manager().ApplyLoadedLayout();
    EXPECT_TRUE(Manager().GetLoadedBars().IsEmpty());
    ASSERT_TRUE(Manager().SaveState(kProfile, kFrameID));
    EXPECT_EQ(StoredLayout(), saved);
}

TEST_F(DockManagerState, ADamagedLayoutIsRefusedWholeAndTheBuiltInLayoutStays)
{
    // Three zero counts end a layout, so an unknown form or id before them is what gets the row
    // refused, not a cut end.
    const std::vector<BYTE> tail = Ints({0, 0, 0});
    // The auto-hide rows hold, among other values, a pane id, side bits, a count of ids and a
    // place as left, top, right, bottom. 0x3000 joins two side bits, the place 80, 0, 0, 80 has
    // its left beyond its right, and 0x3FFFFFFF ids are announced with none following.
    struct Case
    {
        const char* what;
        std::vector<BYTE> bytes;
    } cases[] = {
        {"truncated", Ints({0, 2, 1, 102, 1})},
        {"unknown entry form", Ints({0, 1, 7, 101}) + tail},
        {"tabbed bar this frame lacks", Ints({1, 999, 0, 0}) + tail},
        {"entry count beyond the data", Ints({0, 0x7FFFFFFF, 1, 101}) + tail},
        {"negative count", Ints({0, -1}) + tail},
        {"floating frame of the wrong class", Ints({0, 1, 1, 101, 1}) + ForeignObjectRecord() + Ints({0, 0})},
        {"auto-hide ids beyond the data", Ints({0, 1, 1, 101, 0, 1, 101, 0x1000, 1, 0x3FFFFFFF})},
        {"auto-hide pane along two sides", Ints({0, 1, 1, 101, 0, 1, 101, 0x3000, 1, 0, 0, 0, 80, 80, 1, 1, 1, 0})},
        {"auto-hide place far away", Ints({0, 1, 1, 101, 0, 1, 101, 0x1000, 1, 0, 0, 0, 80, 0x10000, 1, 1, 1, 0})},
        {"auto-hide place inverted", Ints({0, 1, 1, 101, 0, 1, 101, 0x1000, 1, 0, 80, 0, 0, 80, 1, 1, 1, 0})},
    };
    for (const Case& test : cases)
    {
        // A good load first: a damaged one must also drop what that one left waiting.
        ASSERT_TRUE(Manager().SaveState(kProfile, kFrameID));
        ASSERT_TRUE(Manager().LoadState(kProfile, kFrameID));
        StoreLayout(test.bytes);
        // Set after the good load and before the bad one, so that a damaged layout applied in part
        // could show as a changed alignment.
        m_first.SetCurrentAlignment(CZUVIBaseControlBar::AlignLeft);
        EXPECT_FALSE(Manager().LoadState(kProfile, kFrameID)) << test.what;
        EXPECT_TRUE(Manager().IsLoadFailed()) << test.what;
        EXPECT_TRUE(Loaded().empty()) << test.what;
        Manager().ApplyLoadedLayout();
        EXPECT_EQ(m_first.GetCurrentAlignment(), CZUVIBaseControlBar::AlignLeft) << test.what;
        EXPECT_EQ(Manager().GetBars().GetCount(), 2) << test.what;
    }
}

TEST_F(DockManagerState, SavingReportsAFailedWriteAndLoadingAMissingValueAnswersFalse)
{
    EXPECT_FALSE(Manager().LoadState(kProfile, kFrameID));
    // A key name longer than the registry allows cannot be created.
    const CString tooLong = CString(kProfile) + CString(L'x', 300) + L"\\";
    EXPECT_FALSE(Manager().SaveState(tooLong, kFrameID));
    // The static flag must be down again after a failed save too, since it outlives this manager.
    EXPECT_FALSE(CZUVIDockManager::s_bSavingState);
}

// A tabbed bar that cannot float keeps its restored tabs when a later part of the layout is damaged.
TEST_F(DockManagerState, AFixedTabbedBarKeepsItsRestoredTabsWhenTheLayoutIsRefused)
{
    auto* pTabbed = new CZUVITabbedControlBar(TRUE);  // deletes itself with its window
    ASSERT_TRUE(pTabbed->CreateWithRect(L"Tabs", &m_frame, CRect(0, 0, 120, 120), TRUE, 103));
    pTabbed->SetControlBarStyle(0);
    ASSERT_TRUE(Manager().AddControlBar(pTabbed));
    const auto tabbedRecord = [](LPCTSTR lpszTab)
    {
        CMemFile file;
        {
            CArchive ar(&file, CArchive::store);
            // The text goes through the archive because CString is stored with its own length
            // prefix, which Ints does not supply. The record opens with 1 tabbed bar, its id 103
            // and 1 tab, and later holds the id 101.
            ar << 1 << 103 << 1 << CString(lpszTab) << 1 << 101 << 1 << -1 << -1 << 0 << 1;
            ar.Close();
        }
        std::vector<BYTE> bytes(size_t(file.GetLength()));
        file.SeekToBegin();
        file.Read(bytes.data(), UINT(bytes.size()));
        return bytes;
    };
    StoreLayout(tabbedRecord(L"Kept") + Ints({0, 0, 0, 0}));
    ASSERT_TRUE(Manager().LoadState(kProfile, kFrameID));
    ASSERT_EQ(pTabbed->GetTabWnd()->GetRestoredTabs().size(), 1u);

    // The tabbed record is read first and the damage comes after it: one entry of form 7, the
    // unknown form of the damaged rows above. The tabs must therefore survive a load that fails
    // late.
    StoreLayout(tabbedRecord(L"Damaged") + Ints({1, 7, 101}));
    EXPECT_FALSE(Manager().LoadState(kProfile, kFrameID));
    ASSERT_EQ(pTabbed->GetTabWnd()->GetRestoredTabs().size(), 1u);
    // The text tells the two loads apart; both records hold one tab, so the count alone would not.
    EXPECT_EQ(pTabbed->GetTabWnd()->GetRestoredTabs()[0].m_strText, CString(L"Kept"));
}
