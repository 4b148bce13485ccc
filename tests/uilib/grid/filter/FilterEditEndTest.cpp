// The filter bar's edits come from an overridable maker and may be of a class that deletes itself with
// its window: whether or not it does, each edit ends exactly once, when the grid's window goes before
// the grid, when the bar is switched off, or when its window cannot be made (early or late in its
// creation), and nothing touches it afterwards.
#include "tests/uilib/grid/GridTestSupport.h"

#include "platform/mfc/MfcWndEndWatch.h"
#include "tests/support/CreationRefusal.h"
#include "tests/support/WatchedControl.h"
#include "uilib/grid/filter/ZUVIGridFilter.h"

#include <memory>

namespace filter_edit_end_test
{
using namespace gridtest;
constexpr int kColumns = 3;

class CWatchedFilterGrid : public CZUVIGridCtrl
{
public:
    explicit CWatchedFilterGrid(bool bEndsItself) : m_bEndsItself(bEndsItself) {}

protected:
    CZUVIGridFilterEdit* OnCreateFilterBarEdit(int nColumn, const CString&) override
    {
        return AfxCreateOrEndWindowObject(new CWatchedControl<CZUVIGridFilterEdit>(m_bEndsItself, *this, nColumn),
                                          [this](CZUVIGridFilterEdit& edit)
                                          { return edit.Create(WS_CHILD | WS_VISIBLE, CRect(), this, 0xFFFF); });
    }

private:
    bool m_bEndsItself;
};

class FilterEditEnd : public WatchedControlTest<>
{
protected:
    void MakeHost() override { ASSERT_TRUE(m_host.CreateHost(CRect(100, 100, 600, 400))); }
    void EndHost() override
    {
        m_pGrid.reset();
        m_host.DestroyWindow();
    }

    // A new grid of three columns with its filter bar on.
    CWatchedFilterGrid& MakeGrid(bool bEndsItself)
    {
        m_pGrid = std::make_unique<CWatchedFilterGrid>(bEndsItself);
        for (int nColumn = 0; nColumn < kColumns; ++nColumn)
            EXPECT_EQ(m_pGrid->InsertColumn(nColumn, L"Column", 100), nColumn);
        EXPECT_TRUE(m_pGrid->Create(WS_CHILD | WS_VISIBLE, CRect(10, 10, 490, 290), &m_host, kGridId));
        m_pGrid->EnableFilterBar(TRUE, L"Filter");
        return *m_pGrid;
    }

    int Edits() const
    {
        int nEdits = 0;
        for (int nColumn = 0; nColumn < kColumns; ++nColumn)
            nEdits += m_pGrid->GetFilterBarEdit(nColumn) != nullptr;
        return nEdits;
    }

    CGridHostWnd m_host;
    std::unique_ptr<CWatchedFilterGrid> m_pGrid;
};

TEST_F(FilterEditEnd, TheEditsEndOnceWithTheGridOrTheBar)
{
    for (const bool bEndsItself : {false, true})
        for (const bool bGridWindowFirst : {false, true})
        {
            SCOPED_TRACE(::testing::Message() << "ends itself: " << bEndsItself << " grid first: " << bGridWindowFirst);
            CWatchedFilterGrid& grid = MakeGrid(bEndsItself);
            ASSERT_EQ(Edits(), kColumns);
            EXPECT_EQ(g_nAliveWatchedControls, kColumns);
            if (bGridWindowFirst)
                grid.DestroyWindow();
            else
            {
                grid.EnableFilterBar(FALSE);
                EXPECT_EQ(Edits(), 0);
                EXPECT_EQ(g_nAliveWatchedControls, 0);
            }
            m_pGrid.reset();
            ExpectAllEnded();
        }
}

TEST_F(FilterEditEnd, AnEditWhoseWindowCannotBeMadeEndsOnce)
{
    for (const bool bEndsItself : {false, true})
        for (const bool bAfterLibrary : {false, true})
        {
            SCOPED_TRACE(::testing::Message() << "ends itself: " << bEndsItself << " refused late: " << bAfterLibrary);
            {
                CreationRefusal refusal(
                    [](const CREATESTRUCTW& cs)
                    { return !IS_INTRESOURCE(cs.lpszClass) && _wcsicmp(cs.lpszClass, L"Edit") == 0; },
                    bAfterLibrary);
                MakeGrid(bEndsItself);
                EXPECT_TRUE(refusal.Refused());
            }
            // The layout tries the refused column again; every edit alive is one the grid holds.
            EXPECT_EQ(g_nAliveWatchedControls, Edits());
            m_pGrid.reset();
            ExpectAllEnded();
        }
}
}  // namespace filter_edit_end_test
