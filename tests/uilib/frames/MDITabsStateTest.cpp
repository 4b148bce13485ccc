// The MDI tabs state in the registry: what is written, and saved bytes that do not read as a whole
// state are refused without touching the open documents.

#include "tests/uilib/frames/MDIClientAreaTestSupport.h"

#include <algorithm>
#include <cstring>

namespace mdi_tabs_state_test
{
// Runs the library's save and load of the MDI tabs state against a live frame and checks both the
// registry bytes and the windows that result. The tests lay out groups, save, and then either read
// the stored ints by index, damage them and load again, or close the documents and load. The
// fixture's byte helpers work on the same registry value that the client area writes, so a test
// can swap in altered bytes between a save and a load. The int positions used by the tests must
// stay in step with the saved format.
constexpr LPCTSTR kProfile = L"MDITabsStateTest";

// Being a member, the test application exists before SetUp creates the frame and is destroyed
// after TearDown has destroyed it, so its final state removal comes after the frame's end.
class MDITabsStateTest : public mdiclienttest::MDIClientAreaFixture
{
protected:
    // Where SaveMDITabsState(nullptr, 0, ...) puts its value; another index or profile name would
    // need another key.
    CString StateKey() const { return m_app.RootKey() + L"\\MDIClientArea\\MDIClientArea-0"; }

    std::vector<BYTE> ReadState() const
    {
        // The first call, without a buffer, only asks for the size. A missing value or one of
        // another type gives an empty vector, which the size assertions then catch.
        DWORD nBytes = 0;
        if (::RegGetValueW(HKEY_CURRENT_USER, StateKey(), L"MDITabsState", RRF_RT_REG_BINARY, nullptr, nullptr,
                           &nBytes) != ERROR_SUCCESS)
            return {};
        std::vector<BYTE> bytes(nBytes);
        ::RegGetValueW(HKEY_CURRENT_USER, StateKey(), L"MDITabsState", RRF_RT_REG_BINARY, nullptr, bytes.data(),
                       &nBytes);
        return bytes;
    }

    // An empty vector stores a value of zero length, which is a different case from having no
    // value at all.
    void WriteState(const std::vector<BYTE>& bytes) const
    {
        ::RegSetKeyValueW(HKEY_CURRENT_USER, StateKey(), L"MDITabsState", REG_BINARY, bytes.data(),
                          DWORD(bytes.size()));
    }

    static int IntAt(const std::vector<BYTE>& bytes, size_t nIndex)
    {
        // Copying the bytes avoids reading an int through a BYTE pointer. The index counts ints,
        // not bytes: 14 starts at byte 56. There is no bounds check, so the caller must know the
        // buffer is long enough.
        int nValue = 0;
        std::memcpy(&nValue, bytes.data() + nIndex * sizeof(int), sizeof(int));
        return nValue;
    }

    static void SetIntAt(std::vector<BYTE>& bytes, size_t nIndex, int nValue)
    {
        std::memcpy(bytes.data() + nIndex * sizeof(int), &nValue, sizeof(int));
    }

    framestest::CFramesTestApp m_app{kProfile};
};

TEST_F(MDITabsStateTest, TheStateStartsWithTheSettingsThePresentationAndTheGroupCount)
{
    MakeThreeVerticalGroups();
    ASSERT_TRUE(Client().SaveMDITabsState(nullptr, 0, FALSE));

    const std::vector<BYTE> bytes = ReadState();
    ASSERT_GE(bytes.size(), 15 * sizeof(int));
    const MDITabSettings defaults;
    // Fields 8 and 9 are the flags for tabs and groups, 11 is the arrangement, and the last, 14,
    // is the group count: 3 for the three groups made above.
    const int expected[] = {1, 3, 1, 0, 0, 0, 1, defaults.m_nBorderSize, 0, 1, 1, 1, 40, 40, 3};
    for (size_t i = 0; i < std::size(expected); ++i)
        EXPECT_EQ(IntAt(bytes, i), expected[i]) << "field " << i;
}

TEST_F(MDITabsStateTest, AMissingStateChangesNothing)
{
    MakeThreeVerticalGroups();
    EXPECT_FALSE(Client().LoadMDITabsState(nullptr, 0, FALSE));
    EXPECT_EQ(Client().GetTabGroups().size(), 3u);
}

// Each damage is refused whole: the open documents, their groups and the presentation stay.
TEST_F(MDITabsStateTest, DamagedSavedBytesAreRefusedWhole)
{
    const std::vector<CZUVIMDIChildWnd*> children = MakeThreeVerticalGroups();
    SetClientWidth(600);
    // The baseline is taken after the resize, so any later difference comes from a load.
    const std::vector<int> widths = GroupWidths();
    ASSERT_TRUE(Client().SaveMDITabsState(nullptr, 0, FALSE));
    const std::vector<BYTE> saved = ReadState();

    // Field 9 is already 1 in the saved state, so setting field 8 to 1 turns both modes on. Field
    // 15 is the first group's tab count, directly after the group count.
    const struct
    {
        const char* name;
        std::function<void(std::vector<BYTE>&)> damage;
    } cases[] = {
        {"cut in the middle", [](std::vector<BYTE>& bytes) { bytes.resize(bytes.size() / 2); }},
        {"cut before the last rectangle", [](std::vector<BYTE>& bytes) { bytes.resize(bytes.size() - 2); }},
        {"a flag that is not 0 or 1", [](std::vector<BYTE>& bytes) { SetIntAt(bytes, 9, 7); }},
        {"tabs and groups both on", [](std::vector<BYTE>& bytes) { SetIntAt(bytes, 8, 1); }},
        {"an unknown arrangement", [](std::vector<BYTE>& bytes) { SetIntAt(bytes, 11, 5); }},
        {"a huge group count", [](std::vector<BYTE>& bytes) { SetIntAt(bytes, 14, 0x7FFFFFFF); }},
        {"a negative group count", [](std::vector<BYTE>& bytes) { SetIntAt(bytes, 14, -1); }},
        {"a huge tab count", [](std::vector<BYTE>& bytes) { SetIntAt(bytes, 15, 0x10000000); }},
        {"bytes after the end", [](std::vector<BYTE>& bytes) { bytes.push_back(0); }},
        {"no bytes at all", [](std::vector<BYTE>& bytes) { bytes.clear(); }},
    };
    for (const auto& c : cases)
    {
        // Each case starts from a fresh copy, so damages don't add up.
        std::vector<BYTE> bytes = saved;
        c.damage(bytes);
        WriteState(bytes);
        EXPECT_FALSE(Client().LoadMDITabsState(nullptr, 0, FALSE)) << c.name;
        for (CZUVIMDIChildWnd* pChild : children)
            EXPECT_TRUE(::IsWindow(pChild->GetSafeHwnd())) << c.name;
        EXPECT_TRUE(Client().IsMDITabbedGroup()) << c.name;
        EXPECT_EQ(GroupWidths(), widths) << c.name;
    }
}
TEST_F(MDITabsStateTest, GroupsComeBackWithTheirDocumentsAndTheSameRectangles)
{
    SplitIntoVerticalGroups({AddDocumentChild(L"a.txt"), AddDocumentChild(L"b.txt"), AddDocumentChild(L"c.txt")});
    SetClientWidth(600);
    // The widths add up to the client's 600, and being unequal they would expose a load that
    // merely shares the space evenly.
    SetGroupWidths({150, 250, 200});
    frame.RecalcLayout();
    std::vector<CRect> rects;
    for (const CZUVITabWnd* pGroup : Client().GetTabGroups())
        rects.push_back(InClient(*pGroup));
    // With the middle group active, a load that just activates the first or last group fails the
    // checks below.
    ActivateChild(Client().GetTabGroups()[1]->GetTabWnd(0));
    ASSERT_TRUE(Client().SaveMDITabsState(nullptr, 0, FALSE));

    Client().CloseAllMDIChildren(nullptr);
    PumpFor(50);
    ASSERT_TRUE(Client().GetTabGroups().empty());

    ASSERT_TRUE(Client().LoadMDITabsState(nullptr, 0, FALSE));
    PumpFor(50);
    // AddDocumentChild opens children without going through CreateDocumentWindow, so this list
    // holds only what the load asked for.
    EXPECT_EQ(frame.createdDocuments, (std::vector<CString>{L"a.txt", L"b.txt", L"c.txt"}));
    EXPECT_TRUE(frame.newWindows.empty());
    ASSERT_EQ(Client().GetTabGroups().size(), 3u);
    EXPECT_EQ(Client().GetArrangement(), CZUVIMainClientAreaWnd::ArrangementVertical);
    const LPCTSTR documents[] = {L"a.txt", L"b.txt", L"c.txt"};
    for (size_t i = 0; i < 3; ++i)
    {
        const CZUVITabWnd* pGroup = Client().GetTabGroups()[i];
        EXPECT_EQ(InClient(*pGroup), rects[i]) << i;
        ASSERT_EQ(pGroup->GetTabsNum(), 1) << i;
        CString label;
        pGroup->GetTabLabel(0, label);
        EXPECT_EQ(label, documents[i]);
        EXPECT_EQ(ScreenRect(*pGroup->GetTabWnd(0)), PageRect(*pGroup)) << i;
    }
    EXPECT_TRUE(Client().GetTabGroups()[1]->GetActiveGroupFlag());
    EXPECT_EQ(reinterpret_cast<HWND>(Client().SendMessage(WM_MDIGETACTIVE)),
              Client().GetTabGroups()[1]->GetTabWnd(0)->GetSafeHwnd());
}

// A second tab of a document asks for another window of it; a saved active tab past the tabs that
// came back selects the last one.
TEST_F(MDITabsStateTest, FurtherTabsOfADocumentAreNewWindowsAndTheActiveTabIsKeptInRange)
{
    for (const LPCTSTR lpszDocument : {L"a.txt", L"b.txt", L"a.txt", L"c.txt", L"d.txt"})
        AddDocumentChild(lpszDocument);
    EnableGroups();
    ASSERT_TRUE(Client().SaveMDITabsState(nullptr, 0, FALSE));
    std::vector<BYTE> bytes = ReadState();
    ASSERT_EQ(IntAt(bytes, 15), 5);
    // Field 16 is the group's active tab. With five tabs the valid indexes are 0 to 4, so 7 must
    // end up as 4.
    SetIntAt(bytes, 16, 7);
    WriteState(bytes);

    ASSERT_TRUE(Client().LoadMDITabsState(nullptr, 0, FALSE));
    // Sorted because this test doesn't depend on the order in which the documents are reopened.
    std::sort(frame.createdDocuments.begin(), frame.createdDocuments.end());
    EXPECT_EQ(frame.createdDocuments, (std::vector<CString>{L"a.txt", L"b.txt", L"c.txt", L"d.txt"}));
    EXPECT_EQ(frame.newWindows, (std::vector<CString>{L"a.txt"}));
    ASSERT_EQ(Client().GetTabGroups().size(), 1u);
    // The five children were still open when the load began; 5 rather than 10 shows that they were
    // replaced, not added to.
    EXPECT_EQ(Client().GetTabGroups()[0]->GetTabsNum(), 5);
    EXPECT_EQ(Client().GetTabGroups()[0]->GetActiveTab(), 4);
}
}  // namespace mdi_tabs_state_test
