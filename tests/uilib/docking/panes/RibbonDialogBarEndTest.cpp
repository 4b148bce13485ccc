// The ribbon of a ribbon pane made from the application's class ends exactly once whether or not that
// class deletes itself with its window: with the pane, and when its window cannot be made (early or
// late in its creation, which refuses the pane); nothing touches it afterwards.
#include "tests/uilib/docking/DockingTestSupport.h"

#include "tests/support/CreationRefusal.h"
#include "tests/support/FreedMemoryWatch.h"

#include "uilib/docking/panes/ZUVIRibbonDialogBar.h"

namespace ribbon_dialog_bar_end_test
{
// Counts itself and lives on pages of its own, so that a second delete or a touch after it ended
// shows; it needs a FreedMemoryWatch alive.
class CWatchedRibbon : public CZUVIRibbonBar
{
    DECLARE_DYNCREATE(CWatchedRibbon)
public:
    CWatchedRibbon() { ++s_nAlive; }
    ~CWatchedRibbon() override { --s_nAlive; }
    static void* operator new(size_t nBytes) { return FreedMemoryWatch::Allocate(nBytes); }
    static void operator delete(void* p) { FreedMemoryWatch::Free(p); }
    static inline int s_nAlive = 0;
};
IMPLEMENT_DYNCREATE(CWatchedRibbon, CZUVIRibbonBar)

class CSelfEndingRibbon : public CWatchedRibbon
{
    DECLARE_DYNCREATE(CSelfEndingRibbon)
protected:
    void PostNcDestroy() override
    {
        CWatchedRibbon::PostNcDestroy();
        delete this;
    }
};
IMPLEMENT_DYNCREATE(CSelfEndingRibbon, CWatchedRibbon)

bool IsRibbonWindow(const CREATESTRUCTW& cs)
{
    return !IS_INTRESOURCE(cs.lpszClass) && wcsstr(cs.lpszClass, L"ZUVIRibbonBar") != nullptr;
}

CRuntimeClass* const kRibbonClasses[] = {RUNTIME_CLASS(CWatchedRibbon), RUNTIME_CLASS(CSelfEndingRibbon)};

class RibbonDialogBarEnd : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_frame.CreateFrame(CRect(40, 40, 640, 460))); }
    void TearDown() override
    {
        m_frame.DestroyWindow();
        EXPECT_EQ(CWatchedRibbon::s_nAlive, 0);
        EXPECT_EQ(m_watch.Touches(), 0);
    }

    BOOL CreateBar(CZUVIRibbonDialogBar& bar)
    {
        return bar.Create(nullptr, WS_CHILD | WS_VISIBLE, CRect(10, 10, 310, 160), &m_frame, 740);
    }

    FreedMemoryWatch m_watch;
    dockingtest::CDockingTestFrame m_frame;
};

TEST_F(RibbonDialogBarEnd, TheRibbonEndsOnceWithThePane)
{
    for (CRuntimeClass* pClass : kRibbonClasses)
    {
        SCOPED_TRACE(pClass->m_lpszClassName);
        {
            CZUVIRibbonDialogBar bar(pClass);
            ASSERT_TRUE(CreateBar(bar));
            ASSERT_TRUE(bar.GetRibbon().IsKindOf(pClass));
            ASSERT_NE(bar.GetCategory(), nullptr);
            bar.DestroyWindow();
        }
        EXPECT_EQ(CWatchedRibbon::s_nAlive, 0);
        EXPECT_EQ(m_watch.Touches(), 0);
        // A pane whose window was never made ends its ribbon too.
        {
            CZUVIRibbonDialogBar bar(pClass);
            EXPECT_EQ(CWatchedRibbon::s_nAlive, 1);
        }
        EXPECT_EQ(CWatchedRibbon::s_nAlive, 0);
    }
}

TEST_F(RibbonDialogBarEnd, ARibbonWhoseWindowCannotBeMadeEndsOnce)
{
    for (CRuntimeClass* pClass : kRibbonClasses)
        for (const bool bAfterLibrary : {false, true})
        {
            SCOPED_TRACE(::testing::Message() << pClass->m_lpszClassName << " refused late: " << bAfterLibrary);
            {
                CZUVIRibbonDialogBar bar(pClass);
                CreationRefusal refusal(IsRibbonWindow, bAfterLibrary);
                EXPECT_FALSE(CreateBar(bar));
                EXPECT_TRUE(refusal.Refused());
            }
            EXPECT_EQ(CWatchedRibbon::s_nAlive, 0);
            EXPECT_EQ(m_watch.Touches(), 0);
        }
}
}  // namespace ribbon_dialog_bar_end_test
