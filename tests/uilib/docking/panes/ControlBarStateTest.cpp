// The registry state of control bars under Wine ("%sZUVIControlBar-%d" and
// "%sZUVIBaseControlBar-%d"), and the archived base record.
#include "tests/uilib/docking/DockingTestSupport.h"
#include "platform/mfc/MfcArchive.h"
#include "platform/mfc/MfcFile.h"
#include "uilib/docking/layout/ZUVIDockManager.h"
#include "uilib/docking/floating/ZUVIMiniFrameWnd.h"
#include "uilib/core/globals/ZUVIScopedValue.h"

#include <cstring>

namespace control_bar_state_test
{
using dockingtest::CDockingTestFrame;
using dockingtest::ReadRegistryBytes;
using Bar = CZUVIBaseControlBar;

// The trailing backslash matters: key names are appended straight to this prefix, here by Key()
// and in the bar by the "%sZUVIControlBar-%d" pattern.
constexpr LPCTSTR kProfile = L"Software\\DapplinTests\\ControlBarState\\";
// The expected key names below spell this number out in decimal, as in "ZUVIControlBar-59392", so
// a change here must be made in those strings too.
constexpr UINT kBarID = 59392;

CString Key(LPCTSTR lpszName)
{
    return CString(kProfile) + lpszName;
}

// The four bytes of a DWORD as they lie in memory, which is also how the registry keeps the data
// of a REG_DWORD. Comparing raw bytes pins down the stored size as well as the number.
std::vector<BYTE> DWordBytes(DWORD value)
{
    std::vector<BYTE> bytes(sizeof value);
    std::memcpy(bytes.data(), &value, sizeof value);
    return bytes;
}

// Sixteen bytes, four LONGs in the order left, top, right, bottom. The same layout serves to check
// what a bar wrote and, in ImplausiblePlacesLeaveTheBuiltInValues, to plant rectangles for it to
// read.
std::vector<BYTE> RectBytes(const CRect& rect)
{
    const LONG values[] = {rect.left, rect.top, rect.right, rect.bottom};
    std::vector<BYTE> bytes(sizeof values);
    std::memcpy(bytes.data(), values, sizeof values);
    return bytes;
}

// Starts and ends with the tests' registry tree deleted, so that no test reads what another one
// saved. The bars are locals of the tests and are gone before TearDown runs, which is why the
// tests destroy the bar windows themselves.
class ControlBarState : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ::RegDeleteTreeW(HKEY_CURRENT_USER, dockingtest::kTestsKey);
        ASSERT_TRUE(m_frame.CreateFrame(CRect(60, 60, 560, 400)));
    }
    void TearDown() override
    {
        m_frame.DestroyWindow();
        ::RegDeleteTreeW(HKEY_CURRENT_USER, dockingtest::kTestsKey);
    }

    // Declared before the frame, so the application object is constructed first and outlives it.
    CWinApp m_app{L"ControlBarState"};
    CDockingTestFrame m_frame;
};

TEST_F(ControlBarState, ADockedBarWritesEveryValueInItsLayout)
{
    CZUVIControlBar bar;
    ASSERT_TRUE(dockingtest::CreateControlBar(bar, m_frame, CRect(10, 20, 210, 50), kBarID));
    // The values set here differ from the built-in ones where those matter: the alignment starts
    // as AlignTop, for instance, so AlignBottom in the registry can only have come from this bar.
    bar.m_rectRecentFloatingRect = CRect(300, 310, 420, 400);
    bar.m_dwRecentAlignmentToFrame = Bar::AlignBottom;
    bar.m_nRecentRowIndex = 3;
    bar.SetMRUWidth(140);
    bar.m_nPinState = 1;
    ASSERT_TRUE(bar.SaveState(kProfile));

    const CString key = Key(L"ZUVIControlBar-59392");
    EXPECT_EQ(ReadRegistryBytes(key, L"ID"), DWordBytes(kBarID));
    EXPECT_EQ(ReadRegistryBytes(key, L"RectRecentFloat"), RectBytes(CRect(300, 310, 420, 400)));
    // Docked: the window rectangle in the dock site's client coordinates.
    EXPECT_EQ(ReadRegistryBytes(key, L"RectRecentDocked"), RectBytes(CRect(10, 20, 210, 50)));
    EXPECT_EQ(ReadRegistryBytes(key, L"RecentFrameAlignment"), DWordBytes(Bar::AlignBottom));
    EXPECT_EQ(ReadRegistryBytes(key, L"RecentRowIndex"), DWordBytes(3));
    EXPECT_EQ(ReadRegistryBytes(key, L"IsFloating"), DWordBytes(0));
    EXPECT_EQ(ReadRegistryBytes(key, L"MRUWidth"), DWordBytes(140));
    EXPECT_EQ(ReadRegistryBytes(key, L"PinState"), DWordBytes(1));
    EXPECT_EQ(ReadRegistryBytes(key, L"IsMaximized"), DWordBytes(0));
    // Visibility belongs to the base class, which writes it under a key of its own beside the
    // control bar's key.
    EXPECT_EQ(ReadRegistryBytes(Key(L"ZUVIBaseControlBar-59392"), L"IsVisible"), DWordBytes(1));

    // Read back into a fresh bar, then written again: the same bytes.
    CZUVIControlBar restored;
    // This bar has no window to take an ID from, so the ID is passed in; -1 means no index in the
    // key name. Loading also gives the bar that ID.
    ASSERT_TRUE(restored.LoadState(kProfile, -1, kBarID));
    EXPECT_EQ(restored.GetControlID(), int(kBarID));
    EXPECT_EQ(restored.m_rectRecentFloatingRect, CRect(300, 310, 420, 400));
    EXPECT_EQ(restored.m_rectRecentDocked, CRect(10, 20, 210, 50));
    // The one saved value RectRecentDocked fills both docked rectangles.
    EXPECT_EQ(restored.m_rectSavedDocked, CRect(10, 20, 210, 50));
    EXPECT_EQ(restored.m_dwRecentAlignmentToFrame, Bar::AlignBottom);
    EXPECT_EQ(restored.m_nRecentRowIndex, 3);
    EXPECT_EQ(restored.GetMRUWidth(), 140);
    EXPECT_EQ(restored.m_nPinState, 1);
    EXPECT_TRUE(restored.GetRecentVisibleState());
    EXPECT_TRUE(restored.GetRecentDockState());
    const std::vector<BYTE> firstFloat = ReadRegistryBytes(key, L"RectRecentFloat");
    // Saved under a second prefix so that both sets of values exist side by side. The bar still
    // has no window, so the docked rectangle it writes must be the loaded one.
    ASSERT_TRUE(restored.SaveState(L"Software\\DapplinTests\\ControlBarState\\Again\\", -1, kBarID));
    for (LPCTSTR lpszValue : {L"ID", L"RectRecentFloat", L"RectRecentDocked", L"RecentFrameAlignment",
                              L"RecentRowIndex", L"IsFloating", L"MRUWidth", L"PinState", L"IsMaximized"})
    {
        SCOPED_TRACE(CStringA(lpszValue).GetString());
        EXPECT_EQ(ReadRegistryBytes(Key(L"Again\\ZUVIControlBar-59392"), lpszValue), ReadRegistryBytes(key, lpszValue));
    }
    bar.DestroyWindow();
}

// The ID is written in decimal and the index follows it directly in hexadecimal: ID 59392 with
// index 26, which is 1a, gives "593921a". An index of -1 adds nothing.
TEST_F(ControlBarState, KeysCarryTheControlIdAndTheIndexInHexadecimal)
{
    CZUVIControlBar bar;
    ASSERT_TRUE(dockingtest::CreateControlBar(bar, m_frame, CRect(0, 0, 100, 30), kBarID));
    ASSERT_TRUE(bar.SaveState(kProfile, 26));
    EXPECT_FALSE(ReadRegistryBytes(Key(L"ZUVIControlBar-593921a"), L"ID").empty());
    EXPECT_FALSE(ReadRegistryBytes(Key(L"ZUVIBaseControlBar-593921a"), L"IsVisible").empty());
    // An ID passed in takes the place of the bar's own, 59392, both in the key name and in the
    // saved ID value.
    ASSERT_TRUE(bar.SaveState(kProfile, -1, 7));
    EXPECT_EQ(ReadRegistryBytes(Key(L"ZUVIControlBar-7"), L"ID"), DWordBytes(7));
    bar.DestroyWindow();
}

TEST_F(ControlBarState, AMissingKeyLoadsNothingNotEvenTheBaseState)
{
    // The base key is there and sound, so the failure below can only come from the missing
    // ZUVIControlBar key.
    const DWORD dwVisible = 1;
    ::RegSetKeyValueW(HKEY_CURRENT_USER, Key(L"ZUVIBaseControlBar-59392"), L"IsVisible", REG_DWORD, &dwVisible,
                      sizeof dwVisible);
    CZUVIControlBar bar;
    bar.m_rectRecentFloatingRect = CRect(1, 2, 3, 4);
    EXPECT_FALSE(bar.LoadState(kProfile, -1, kBarID));
    EXPECT_EQ(bar.m_rectRecentFloatingRect, CRect(1, 2, 3, 4));
    EXPECT_FALSE(bar.GetRecentDockState());
}

// Values are judged one by one: a bad one is passed over and keeps what the bar had, and the
// others are still taken. Planted here are a wrong size, an impossible combination, a wrong type
// and one good value.
TEST_F(ControlBarState, DamagedValuesLeaveTheBuiltInValues)
{
    const CString key = Key(L"ZUVIControlBar-59392");
    // Twelve bytes hold three LONGs, one short of the sixteen bytes of a rectangle.
    const BYTE shortRect[12] = {};
    ::RegSetKeyValueW(HKEY_CURRENT_USER, key, L"RectRecentFloat", REG_BINARY, shortRect, sizeof shortRect);
    // A bar lies along one side, so two side bits together are no valid alignment even though each
    // bit is valid alone.
    const DWORD dwTwoSides = Bar::AlignLeft | Bar::AlignTop;
    ::RegSetKeyValueW(HKEY_CURRENT_USER, key, L"RecentFrameAlignment", REG_DWORD, &dwTwoSides, sizeof dwTwoSides);
    ::RegSetKeyValueW(HKEY_CURRENT_USER, key, L"MRUWidth", REG_SZ, L"wide", 10);
    const DWORD dwRow = 2;
    ::RegSetKeyValueW(HKEY_CURRENT_USER, key, L"RecentRowIndex", REG_DWORD, &dwRow, sizeof dwRow);

    CZUVIControlBar bar;
    bar.m_rectRecentFloatingRect = CRect(5, 6, 7, 8);
    bar.SetMRUWidth(90);
    EXPECT_FALSE(bar.LoadState(kProfile, -1, kBarID));  // no base state saved
    EXPECT_EQ(bar.m_rectRecentFloatingRect, CRect(5, 6, 7, 8));
    // Never set in this test, so this is the value the bar was constructed with.
    EXPECT_EQ(bar.m_dwRecentAlignmentToFrame, Bar::AlignTop);
    EXPECT_EQ(bar.GetMRUWidth(), 90);
    EXPECT_EQ(bar.m_nRecentRowIndex, 2);  // the sound values still load
}

// For a floating bar RectRecentFloat is the window rectangle of its mini frame in screen
// coordinates, taken when the state is saved, and not a value remembered from before.
TEST_F(ControlBarState, AFloatingBarSavesItsFramesRectangle)
{
    CZUVIControlBar bar;
    ASSERT_TRUE(dockingtest::CreateControlBar(bar, m_frame, CRect(0, 0, 160, 40), kBarID));
    ASSERT_TRUE(bar.FloatBar(CRect(200, 200, 360, 260), CZUVIControlBar::DockByCommand, true));
    ASSERT_TRUE(bar.IsFloating());
    // The expected rectangle is read from the mini frame instead of being repeated from the
    // FloatBar call, so the test holds even if the frame does not take exactly the requested 160
    // by 60.
    CRect rectFrame;
    bar.GetParentMiniFrame()->GetWindowRect(rectFrame);
    ASSERT_TRUE(bar.SaveState(kProfile));
    const CString key = Key(L"ZUVIControlBar-59392");
    EXPECT_EQ(ReadRegistryBytes(key, L"IsFloating"), DWordBytes(1));
    EXPECT_EQ(ReadRegistryBytes(key, L"RectRecentFloat"), RectBytes(rectFrame));
    bar.DestroyWindow();
}

// The record is a DWORD with the side and a BOOL with the visibility, 4 + 4 = 8 bytes. Borders are
// not part of it: BorderAny of the saved bar does not reach the restored one.
TEST_F(ControlBarState, TheBaseRecordHoldsTheSideAndTheVisibility)
{
    CZUVIControlBar bar;
    ASSERT_TRUE(
        dockingtest::CreateControlBar(bar, m_frame, CRect(0, 0, 100, 30), kBarID, Bar::AlignRight | Bar::BorderAny));
    CMemFile file;
    {
        // The archive buffers its output and flushes it when destroyed, so the block must end
        // before the file's length is checked.
        CArchive ar(&file, CArchive::store);
        bar.Serialize(ar);
    }
    EXPECT_EQ(file.GetLength(), 8u);
    // Storing left the file position at the end; without the rewind the load would find no data.
    file.SeekToBegin();
    CZUVIControlBar restored;
    // A border set before loading shows that only the side bits are replaced: BorderTop stays and
    // AlignRight is added.
    restored.SetBarStyle(Bar::BorderTop);
    {
        CArchive ar(&file, CArchive::load);
        restored.Serialize(ar);
    }
    EXPECT_EQ(restored.GetBarStyle(), Bar::BorderTop | Bar::AlignRight);
    EXPECT_TRUE(restored.GetRecentVisibleState());
    bar.DestroyWindow();
}

// IsBarVisible normally follows the window. While the dock manager's restoring flag is set it
// answers from the recent visible state, here deliberately the opposite of what the window shows.
TEST_F(ControlBarState, WhileALayoutIsRestoredVisibilityComesFromTheSavedState)
{
    CZUVIControlBar bar;
    ASSERT_TRUE(dockingtest::CreateControlBar(bar, m_frame, CRect(0, 0, 100, 30), kBarID));
    bar.SetRecentVisibleState(FALSE);
    EXPECT_TRUE(bar.IsBarVisible());
    {
        // The flag is static and shared by all bars, so it is raised for this block only.
        const CZUVIScopedValue restoring(CZUVIDockManager::s_bRestoringDockState, TRUE);
        EXPECT_FALSE(bar.IsBarVisible());
    }
    bar.DestroyWindow();
    EXPECT_FALSE(bar.IsBarVisible());
}
// Places from outside are checked as every other dock record's. In the registry an inverted,
// far-away or huge rectangle, a row past any dock bar (restoring adds rows up to it) and a width past
// the screen leave the built-in values; in a pane's archive such a rectangle refuses the read.
TEST_F(ControlBarState, ImplausiblePlacesLeaveTheBuiltInValues)
{
    // The first has left 200 beyond right 100, the second a bottom of 65536. The third is
    // 4294967294 wide, more than a LONG can hold, so a check that merely subtracts its edges would
    // overflow.
    const CRect hostileRects[] = {CRect(200, 10, 100, 50), CRect(0, 0, 100, 0x10000),
                                  CRect(-0x7FFFFFFF, -0x7FFFFFFF, 0x7FFFFFFF, 0x7FFFFFFF)};
    const CString key = Key(L"ZUVIControlBar-59392");
    for (const CRect& rect : hostileRects)
    {
        const std::vector<BYTE> bytes = RectBytes(rect);
        for (LPCTSTR lpszValue : {L"RectRecentFloat", L"RectRecentDocked"})
            ::RegSetKeyValueW(HKEY_CURRENT_USER, key, lpszValue, REG_BINARY, bytes.data(), DWORD(bytes.size()));
        const DWORD dwRow = 0x7FFFFFFF;
        ::RegSetKeyValueW(HKEY_CURRENT_USER, key, L"RecentRowIndex", REG_DWORD, &dwRow, sizeof dwRow);
        // Stored as 0xFFFFFFFB, which reads as -5 when signed and as 4294967291 when unsigned.
        const DWORD dwWidth = DWORD(-5);
        ::RegSetKeyValueW(HKEY_CURRENT_USER, key, L"MRUWidth", REG_DWORD, &dwWidth, sizeof dwWidth);

        CZUVIControlBar bar;
        bar.m_rectRecentFloatingRect = CRect(5, 6, 7, 8);
        bar.m_rectRecentDocked = CRect(1, 2, 3, 4);
        bar.m_nRecentRowIndex = 1;
        bar.SetMRUWidth(90);
        bar.LoadState(kProfile, -1, kBarID);
        // The bottom edge tells the three rectangles apart in a failure message: 50, 65536 and
        // 2147483647.
        EXPECT_EQ(bar.m_rectRecentFloatingRect, CRect(5, 6, 7, 8)) << rect.bottom;
        EXPECT_EQ(bar.m_rectRecentDocked, CRect(1, 2, 3, 4)) << rect.bottom;
        EXPECT_EQ(bar.m_nRecentRowIndex, 1);
        EXPECT_EQ(bar.GetMRUWidth(), 90);

        CMemFile file;
        {
            // The pane's record is built by hand, since a pane would have to hold the bad
            // rectangle to write it. It starts with the base record, side and visibility; a sound
            // rectangle follows, then the bad one.
            CArchive ar(&file, CArchive::store);
            ar << DWORD(Bar::AlignTop) << BOOL(TRUE);
            ar << LONG(10) << LONG(10) << LONG(110) << LONG(110);
            ar << rect.left << rect.top << rect.right << rect.bottom << 0;
        }
        file.SeekToBegin();
        CZUVIDockingControlBar pane;
        pane.m_rectRecentDocked = CRect(1, 2, 3, 4);
        BOOL bRefused = FALSE;
        try
        {
            // The archive lives inside the try block, so it is destroyed before the handler runs,
            // while the file it reads from still exists.
            CArchive ar(&file, CArchive::load);
            pane.Serialize(ar);
        }
        catch (CArchiveException* pError)
        {
            // MFC throws its exceptions by pointer, and whoever catches one must delete it.
            pError->Delete();
            bRefused = TRUE;
        }
        EXPECT_TRUE(bRefused) << rect.bottom;
        // The refused read leaves no trace here: neither the sound 10, 10, 110, 110 nor the bad
        // rectangle has reached the pane.
        EXPECT_EQ(pane.m_rectRecentDocked, CRect(1, 2, 3, 4)) << rect.bottom;
    }
}
}  // namespace control_bar_state_test
