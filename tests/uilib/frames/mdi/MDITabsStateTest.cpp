// The MDI tabs state in the registry: what is written, and saved bytes that do not read as a whole
// state are refused without touching the open documents.

#include "tests/uilib/frames/MDIClientAreaTestSupport.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace mdi_tabs_state_test
{
// These tests save a client area's tabs or groups with SaveMDITabsState and load them back with
// LoadMDITabsState, mostly checking the windows, the lists the test frame keeps and the raw
// registry bytes. Some go between the two calls: they read the stored value as a run of ints,
// change one and write it back. The int positions they use are fixed by the first test, so a
// change in the layout has to be carried through the later ones. Where a test is about rebuilding,
// it closes the children before loading, so that nothing found afterwards can be left over.
constexpr LPCTSTR kProfile = L"MDITabsStateTest";

class MDITabsStateTest : public mdiclienttest::MDIClientAreaFixture
{
protected:
    // ReadState and WriteState both take their path from here, so they have to follow the place
    // where the client area stores its state, or the damaged bytes would never reach the loader.
    CString StateKey() const { return m_app.RootKey() + L"\\MDIClientArea\\MDIClientArea-0"; }

    // Asks for the size first, then for the data. A missing value, or one that is not binary,
    // gives an empty vector, just as a stored value of no bytes does.
    std::vector<BYTE> ReadState() const
    {
        DWORD nBytes = 0;
        if (::RegGetValueW(HKEY_CURRENT_USER, StateKey(), L"MDITabsState", RRF_RT_REG_BINARY, nullptr, nullptr,
                           &nBytes) != ERROR_SUCCESS)
            return {};
        std::vector<BYTE> bytes(nBytes);
        ::RegGetValueW(HKEY_CURRENT_USER, StateKey(), L"MDITabsState", RRF_RT_REG_BINARY, nullptr, bytes.data(),
                       &nBytes);
        return bytes;
    }

    void WriteState(const std::vector<BYTE>& bytes) const
    {
        ::RegSetKeyValueW(HKEY_CURRENT_USER, StateKey(), L"MDITabsState", REG_BINARY, bytes.data(),
                          DWORD(bytes.size()));
    }

    // The index counts ints, not bytes: index 14 starts at byte 56. Nothing checks the range, so
    // the caller must know that the state is long enough.
    static int IntAt(const std::vector<BYTE>& bytes, size_t nIndex)
    {
        int nValue = 0;
        // Copied rather than read through a cast pointer, since a byte buffer makes no promise of
        // holding int objects.
        std::memcpy(&nValue, bytes.data() + nIndex * sizeof(int), sizeof(int));
        return nValue;
    }

    static void SetIntAt(std::vector<BYTE>& bytes, size_t nIndex, int nValue)
    {
        std::memcpy(bytes.data() + nIndex * sizeof(int), &nValue, sizeof(int));
    }

    // Built after the base fixture and destroyed before it, so the base's constructor and
    // destructor run without this object.
    framestest::CFramesTestApp m_app{kProfile};
};

TEST_F(MDITabsStateTest, TheStateStartsWithTheSettingsThePresentationAndTheGroupCount)
{
    MakeThreeVerticalGroups();
    ASSERT_TRUE(Client().SaveMDITabsState(nullptr, 0, FALSE));

    const std::vector<BYTE> bytes = ReadState();
    // 15 ints are 60 bytes; stopping here keeps the loop below from reading past a shorter state.
    ASSERT_GE(bytes.size(), 15 * sizeof(int));
    const MDITabSettings defaults;
    // By position: 8 is the flag for tabs, 9 the flag for groups, 11 the arrangement and 14 the
    // group count, here 3. The border size comes from a default settings object, so a new default
    // does not break the test.
    const int expected[] = {1, 3, 1, 0, 0, 0, 1, defaults.m_nBorderSize, 0, 1, 1, 1, 40, 40, 3};
    for (size_t i = 0; i < std::size(expected); ++i)
        EXPECT_EQ(IntAt(bytes, i), expected[i]) << "field " << i;
}

TEST_F(MDITabsStateTest, AMissingStateChangesNothing)
{
    MakeThreeVerticalGroups();
    // Nothing has been saved in this test, so the load has to report failure and leave the three
    // groups alone.
    EXPECT_FALSE(Client().LoadMDITabsState(nullptr, 0, FALSE));
    EXPECT_EQ(Client().GetTabGroups().size(), 3u);
}

// Each damage is refused whole: the open documents, their groups and the presentation stay.
TEST_F(MDITabsStateTest, DamagedSavedBytesAreRefusedWhole)
{
    const std::vector<CZUVIMDIChildWnd*> children = MakeThreeVerticalGroups();
    SetClientWidth(600);
    // Measured after the width is set, because these are the values each refused load is compared
    // with.
    const std::vector<int> widths = GroupWidths();
    ASSERT_TRUE(Client().SaveMDITabsState(nullptr, 0, FALSE));
    const std::vector<BYTE> saved = ReadState();

    // The indices follow the layout checked in the first test. Position 9 is already 1, so setting
    // 8 as well turns both presentations on. Position 15, just after the 15 leading ints, is the
    // first group's tab count.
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
        // Each case damages a fresh copy, so the cases do not add up.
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
    // The widths add up to the client's 600 and all differ, so groups that came back equal or in
    // another order would fail the rectangle check.
    SetGroupWidths({150, 250, 200});
    frame.RecalcLayout();
    std::vector<CRect> rects;
    for (const CZUVITabWnd* pGroup : Client().GetTabGroups())
        rects.push_back(InClient(*pGroup));
    // The middle group is made active, so that a load that merely activates the first or the last
    // one is noticed.
    ActivateChild(Client().GetTabGroups()[1]->GetTabWnd(0));
    ASSERT_TRUE(Client().SaveMDITabsState(nullptr, 0, FALSE));

    Client().CloseAllMDIChildren(nullptr);
    PumpFor(50);
    // With no group left, the groups checked below must come from the load.
    ASSERT_TRUE(Client().GetTabGroups().empty());

    ASSERT_TRUE(Client().LoadMDITabsState(nullptr, 0, FALSE));
    PumpFor(50);
    // Each document is opened once and none as a further window, in the order of the groups.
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
    // Confirms that position 15 is the tab count before the next position, the active tab, is
    // overwritten.
    ASSERT_EQ(IntAt(bytes, 15), 5);
    // Five tabs have indices 0 to 4, so 7 is out of range and the load is expected to settle on 4.
    SetIntAt(bytes, 16, 7);
    WriteState(bytes);

    ASSERT_TRUE(Client().LoadMDITabsState(nullptr, 0, FALSE));
    // Sorted because this test does not depend on the order of opening. Four documents and one
    // further window make the five tabs.
    std::sort(frame.createdDocuments.begin(), frame.createdDocuments.end());
    EXPECT_EQ(frame.createdDocuments, (std::vector<CString>{L"a.txt", L"b.txt", L"c.txt", L"d.txt"}));
    EXPECT_EQ(frame.newWindows, (std::vector<CString>{L"a.txt"}));
    ASSERT_EQ(Client().GetTabGroups().size(), 1u);
    // The original documents were not closed before this load, so five tabs rather than ten shows
    // that the saved set replaces them.
    EXPECT_EQ(Client().GetTabGroups()[0]->GetTabsNum(), 5);
    EXPECT_EQ(Client().GetTabGroups()[0]->GetActiveTab(), 4);
}

// The extra object a document child saves with its document, and a class the frame never reads;
// both count what was made of them.
class CDocumentMark : public CObject
{
    DECLARE_SERIAL(CDocumentMark)
public:
    // Runs for objects made by the test and for those made while reading an archive, which is why
    // the tests compare counts before and after a load.
    CDocumentMark() { ++s_nMade; }
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring())
            ar << m_nValue;
        else
            ar >> m_nValue;
    }
    static int s_nMade;
    int m_nValue = 7;
};
IMPLEMENT_SERIAL(CDocumentMark, CObject, 1)
int CDocumentMark::s_nMade = 0;

class CForeignObject : public CDocumentMark
{
    // It has no constructor or Serialize of its own, so its objects are counted in
    // CDocumentMark::s_nMade and store the same value.
    DECLARE_SERIAL(CForeignObject)
};
IMPLEMENT_SERIAL(CForeignObject, CDocumentMark, 1)

class CUnrelatedObject : public CObject
{
    DECLARE_SERIAL(CUnrelatedObject)
public:
    // Keeps a counter of its own, because this class does not derive from CDocumentMark.
    CUnrelatedObject() { ++s_nMade; }
    void Serialize(CArchive&) override {}
    static int s_nMade;
};
IMPLEMENT_SERIAL(CUnrelatedObject, CObject, 1)
int CUnrelatedObject::s_nMade = 0;

// A saved extra object comes back only as the class the frame names (or one derived from it); a
// state naming any other class is refused before an object of it is made.
TEST_F(MDITabsStateTest, ExtraObjectsAreReadOnlyAsTheClassTheFrameNames)
{
    const struct
    {
        const char* what;
        const CRuntimeClass* pSaved;
        const CRuntimeClass* pAccepted;
        bool bLoads;
    } cases[] = {
        {"the named class", RUNTIME_CLASS(CDocumentMark), RUNTIME_CLASS(CDocumentMark), true},
        {"a class derived from it", RUNTIME_CLASS(CForeignObject), RUNTIME_CLASS(CDocumentMark), true},
        {"an unrelated class", RUNTIME_CLASS(CUnrelatedObject), RUNTIME_CLASS(CDocumentMark), false},
        {"no class named", RUNTIME_CLASS(CUnrelatedObject), nullptr, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        // A refused load leaves its document open, so each case starts by closing what the
        // previous one left.
        Client().CloseAllMDIChildren(nullptr);
        PumpFor(50);
        // Saved while the frame took the class, so that the object is written.
        frame.pAcceptedObjectClass = c.pSaved;
        auto* pChild = static_cast<mdiclienttest::CDocumentChild*>(AddDocumentChild(L"a.txt"));
        ASSERT_NE(pChild, nullptr);
        pChild->m_pObjectClass = c.pSaved;
        EnableGroups();
        ASSERT_TRUE(Client().SaveMDITabsState(nullptr, 0, FALSE));

        // Changed only between the save and the load, so the stored state can name a class that
        // the frame no longer takes.
        frame.pAcceptedObjectClass = c.pAccepted;
        frame.createdDocuments.clear();
        frame.receivedObjects.clear();
        // Taken after the save, so that objects made while saving are not blamed on the load.
        const int nMarksBefore = CDocumentMark::s_nMade;
        const int nUnrelatedBefore = CUnrelatedObject::s_nMade;
        EXPECT_EQ(Client().LoadMDITabsState(nullptr, 0, FALSE), c.bLoads ? TRUE : FALSE);
        if (c.bLoads)
        {
            // The class received is the saved one, so a derived object is not cut down to the
            // accepted base.
            EXPECT_EQ(frame.receivedObjects, (std::vector<const CRuntimeClass*>{c.pSaved}));
        }
        else
        {
            EXPECT_TRUE(frame.createdDocuments.empty());
            EXPECT_EQ(CDocumentMark::s_nMade, nMarksBefore);
            EXPECT_EQ(CUnrelatedObject::s_nMade, nUnrelatedBefore) << "no object of the class was made";
            EXPECT_TRUE(::IsWindow(pChild->GetSafeHwnd())) << "the open document stays";
        }
    }
}

// The tab set's automatic colour list is saved and comes back.
TEST_F(MDITabsStateTest, TheAutomaticColourListComesBack)
{
    AddDocumentChild(L"a.txt");
    AddDocumentChild(L"b.txt");
    EnableGroups();
    const std::vector<COLORREF> colors = {RGB(200, 10, 10), RGB(10, 200, 10), RGB(10, 10, 200)};
    Client().GetTabGroups()[0]->SetAutoColors(colors);
    ASSERT_TRUE(Client().SaveMDITabsState(nullptr, 0, FALSE));

    Client().CloseAllMDIChildren(nullptr);
    PumpFor(50);
    ASSERT_TRUE(Client().LoadMDITabsState(nullptr, 0, FALSE));
    ASSERT_EQ(Client().GetTabGroups().size(), 1u);
    // The comparison covers order as well as content.
    EXPECT_EQ(Client().GetTabGroups()[0]->GetAutoColors(), colors);
}
// A state the reader would refuse is not written: the save fails and the stored state still loads.
TEST_F(MDITabsStateTest, AStateTheReaderWouldRefuseIsNotSaved)
{
    AddDocumentChild(L"a.txt");
    EnableGroups();
    ASSERT_TRUE(Client().SaveMDITabsState(nullptr, 0, FALSE));
    const std::vector<BYTE> saved = ReadState();
    // A list of 1025 colours is too long for the reader, while the three in the test above are
    // accepted.
    Client().GetTabGroups()[0]->SetAutoColors(std::vector<COLORREF>(1025, RGB(1, 2, 3)));
    EXPECT_FALSE(Client().SaveMDITabsState(nullptr, 0, FALSE));
    // The failed save must leave the earlier bytes exactly as they were, not cleared or half
    // written.
    EXPECT_EQ(ReadState(), saved);
    EXPECT_TRUE(Client().LoadMDITabsState(nullptr, 0, FALSE));
}

// Without tabs or groups every saved child is another window of its document, opened through the
// frame's new-window path: the library's own document window answers none, so that path alone
// brings a classic state back.
TEST_F(MDITabsStateTest, AClassicStateReopensEveryChildAsANewWindowOfItsDocument)
{
    AddDocumentChild(L"a.txt");
    CZUVIMDIChildWnd* pActive = AddDocumentChild(L"b.txt");
    AddDocumentChild(L"a.txt");
    // The active child is neither the first nor the last added, and its title occurs once, so the
    // title check at the end identifies it.
    ActivateChild(pActive);
    ASSERT_FALSE(Client().AreMDITabs());
    ASSERT_FALSE(Client().IsMDITabbedGroup());
    ASSERT_TRUE(Client().SaveMDITabsState(nullptr, 0, FALSE));

    Client().CloseAllMDIChildren(nullptr);
    PumpFor(50);
    ASSERT_TRUE(Client().LoadMDITabsState(nullptr, 0, FALSE));
    PumpFor(50);
    EXPECT_TRUE(frame.createdDocuments.empty());
    std::vector<CString> reopened = frame.newWindows;
    std::sort(reopened.begin(), reopened.end());
    EXPECT_EQ(reopened, (std::vector<CString>{L"a.txt", L"a.txt", L"b.txt"}));
    std::vector<CString> titles;
    // Walks the client's direct child windows in z-order, hence the sort below. An extra or a
    // missing window would change the list.
    for (CWnd* pChild = Client().GetWindow(GW_CHILD); pChild != nullptr; pChild = pChild->GetNextWindow())
    {
        CString title;
        pChild->GetWindowText(title);
        titles.push_back(title);
    }
    std::sort(titles.begin(), titles.end());
    EXPECT_EQ(titles, (std::vector<CString>{L"a.txt", L"a.txt", L"b.txt"}));
    CString active;
    CWnd::FromHandle(reinterpret_cast<HWND>(Client().SendMessage(WM_MDIGETACTIVE)))->GetWindowText(active);
    EXPECT_EQ(active, L"b.txt");
}
}  // namespace mdi_tabs_state_test
