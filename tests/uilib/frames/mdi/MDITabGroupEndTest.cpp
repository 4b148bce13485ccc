// Tab groups of the application's class, whether or not it deletes itself with its window: a group
// whose window cannot be made (early or late), a group that a loaded state leaves empty and the groups
// still there when the frame ends each end exactly once, and nothing touches them afterwards.

#include "tests/uilib/frames/MDIClientAreaTestSupport.h"

#include "tests/support/CreationRefusal.h"
#include "tests/support/FreedMemoryWatch.h"

#include <memory>

namespace mdi_tab_group_end_test
{
// Counts itself and lives on pages of its own, so that a second delete or a touch after it ended
// shows; it needs a FreedMemoryWatch alive.
class CWatchedGroup : public CZUVITabWnd
{
public:
    explicit CWatchedGroup(BOOL bSelfDeleting) : m_bSelfDeleting(bSelfDeleting) { ++s_nAlive; }
    ~CWatchedGroup() override { --s_nAlive; }
    static void* operator new(size_t nBytes) { return FreedMemoryWatch::Allocate(nBytes); }
    static void operator delete(void* p) { FreedMemoryWatch::Free(p); }
    static inline int s_nAlive = 0;

protected:
    void PostNcDestroy() override
    {
        CZUVITabWnd::PostNcDestroy();
        if (m_bSelfDeleting)
            delete this;
    }

private:
    BOOL m_bSelfDeleting;
};

class CWatchedGroupFrame : public mdiclienttest::CClientAreaTestFrame
{
public:
    explicit CWatchedGroupFrame(BOOL bSelfDeleting) : m_bSelfDeleting(bSelfDeleting) {}

    CZUVITabWnd* CreateTabGroup() override { return new CWatchedGroup(m_bSelfDeleting); }

    // A document named "gone.txt" cannot be opened again.
    CZUVIMDIChildWnd* CreateDocumentWindow(LPCTSTR lpszDocumentName, CObject* pObject) override
    {
        return CString(lpszDocumentName) == L"gone.txt"
                   ? nullptr
                   : mdiclienttest::CClientAreaTestFrame::CreateDocumentWindow(lpszDocumentName, pObject);
    }

private:
    BOOL m_bSelfDeleting;
};

bool IsTabWindow(const CREATESTRUCTW& cs)
{
    return !IS_INTRESOURCE(cs.lpszClass) && wcscmp(cs.lpszClass, L"ZUVITabWnd") == 0;
}

class MDITabGroupEnd : public ::testing::Test
{
protected:
    void TearDown() override
    {
        if (m_pFrame != nullptr && m_pFrame->GetSafeHwnd() != nullptr)
            m_pFrame->DestroyWindow();
        m_pFrame.reset();
        EXPECT_EQ(CWatchedGroup::s_nAlive, 0);
        EXPECT_EQ(m_watch.Touches(), 0);
    }

    CWatchedGroupFrame& MakeFrame(BOOL bSelfDeleting)
    {
        m_pFrame = std::make_unique<CWatchedGroupFrame>(bSelfDeleting);
        EXPECT_TRUE(m_pFrame->CreateFrame(CRect(20, 20, 820, 620)));
        return *m_pFrame;
    }

    CZUVIMainClientAreaWnd& Client() { return m_pFrame->Client(); }

    void OpenInOneGroup(std::initializer_list<LPCTSTR> documents)
    {
        for (LPCTSTR lpszDocument : documents)
            m_pFrame->OpenDocumentChild(lpszDocument);
        Client().UpdateMDITabs(FALSE);
        Client().EnableMDITabbedGroups(TRUE, MDITabSettings());
    }

    // Documents in one group each, side by side.
    void OpenInGroups(std::initializer_list<LPCTSTR> documents)
    {
        OpenInOneGroup(documents);
        CZUVITabWnd* pFirst = Client().GetTabGroups().front();
        while (pFirst->GetTabsNum() > 1)
        {
            CZUVITabWnd* pNew = Split(*pFirst);
            ASSERT_NE(pNew, nullptr);
            Client().MoveTabToGroup(pFirst, pNew, pFirst->GetTabsNum() - 1);
        }
    }

    CZUVITabWnd* Split(CZUVITabWnd& group)
    {
        CRect half;
        group.GetWindowRect(half);
        half.left = half.right - half.Width() / 2;
        return Client().SplitTabGroup(&group, half, TRUE);
    }

    FreedMemoryWatch m_watch;
    std::unique_ptr<CWatchedGroupFrame> m_pFrame;
};
}  // namespace mdi_tab_group_end_test

using namespace mdi_tab_group_end_test;

TEST_F(MDITabGroupEnd, AGroupWhoseWindowCannotBeMadeEndsOnce)
{
    MakeFrame(TRUE);
    OpenInOneGroup({L"a.txt", L"b.txt"});
    ASSERT_EQ(Client().GetTabGroups().size(), 1u);
    const int nAlive = CWatchedGroup::s_nAlive;
    for (const bool bAfterLibrary : {false, true})
    {
        {
            CreationRefusal refusal(IsTabWindow, bAfterLibrary);
            EXPECT_EQ(Split(*Client().GetTabGroups().front()), nullptr) << bAfterLibrary;
            EXPECT_TRUE(refusal.Refused()) << bAfterLibrary;
        }
        EXPECT_EQ(CWatchedGroup::s_nAlive, nAlive) << bAfterLibrary;
        EXPECT_EQ(m_watch.Touches(), 0) << bAfterLibrary;
        EXPECT_EQ(Client().GetTabGroups().size(), 1u) << bAfterLibrary;
    }
    EXPECT_NE(Split(*Client().GetTabGroups().front()), nullptr);
}

// Whatever the group's class, the groups shown and the one a merge left over go with the frame.
TEST_F(MDITabGroupEnd, TheGroupsEndOnceWithTheFrame)
{
    for (const BOOL bSelfDeleting : {TRUE, FALSE})
    {
        MakeFrame(bSelfDeleting);
        OpenInGroups({L"a.txt", L"b.txt", L"c.txt"});
        ASSERT_EQ(Client().GetTabGroups().size(), 3u);
        CZUVITabWnd* pLast = Client().GetTabGroups().back();
        Client().MoveTabToGroup(pLast, Client().GetTabGroups().front(), 0);
        ASSERT_EQ(Client().GetTabGroups().size(), 2u) << bSelfDeleting;
        EXPECT_EQ(CWatchedGroup::s_nAlive, 3) << bSelfDeleting;
        m_pFrame->DestroyWindow();
        m_pFrame.reset();
        EXPECT_EQ(CWatchedGroup::s_nAlive, 0) << bSelfDeleting;
        EXPECT_EQ(m_watch.Touches(), 0) << bSelfDeleting;
    }
}

// A saved group whose documents do not open again is dropped from the loaded state, once.
TEST_F(MDITabGroupEnd, ALoadedGroupLeftEmptyEndsOnce)
{
    MakeFrame(TRUE);
    OpenInGroups({L"a.txt", L"gone.txt"});
    ASSERT_TRUE(Client().SaveMDITabsState(nullptr, 0, FALSE));
    ASSERT_TRUE(Client().LoadMDITabsState(nullptr, 0, FALSE));
    PumpFor(50);
    ASSERT_EQ(Client().GetTabGroups().size(), 1u);
    EXPECT_EQ(Client().GetTabGroups().front()->GetTabsNum(), 1);
    EXPECT_EQ(m_watch.Touches(), 0);
}
