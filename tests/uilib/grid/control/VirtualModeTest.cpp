// Grid virtual mode: a real owner window answering the grid's data requests, the rows the grid asks
// for while it paints, scrolls, selects and moves by keys, and the page cache that keeps them.

#include "tests/uilib/controls/EditsTestSupport.h"
#include "tests/uilib/grid/GridTestSupport.h"

#include <set>

namespace virtual_mode_test
{
using namespace gridtest;

constexpr int kVirtualRowHeight = 20;
constexpr int kMillion = 1000000;

// The owner: answers every request with "r<row>c<column>", remembering what it was asked.
class CVirtualOwnerWnd : public CGridHostWnd
{
public:
    int RowRequests() const { return int(rowRequests.size()); }

    std::vector<int> rowRequests;
    std::vector<NMHDR> headers;
    // Requests for this column and beyond are refused.
    int nFirstRefusedColumn = INT_MAX;
    // Rows from this index on are refused.
    int nFirstRefusedRow = INT_MAX;
    // The cell whose background the owner sets.
    int nRedRow = -1;
    int nRedColumn = -1;

protected:
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override
    {
        if (message != WM_NOTIFY || int(reinterpret_cast<const NMHDR*>(lParam)->code) != kGridGetDispInfoCode)
            return CGridHostWnd::OnWndMsg(message, wParam, lParam, pResult);
        *pResult = Answer(*reinterpret_cast<ZUVI_GRID_DISPINFO*>(lParam));
        return TRUE;
    }

private:
    BOOL Answer(ZUVI_GRID_DISPINFO& info)
    {
        headers.push_back(info.hdr);
        if (info.nCol < 0)
        {
            rowRequests.push_back(info.nRow);
            info.dwData = DWORD(info.nRow) * 10;
            return info.nRow < nFirstRefusedRow;
        }
        if (info.nCol >= nFirstRefusedColumn)
            return FALSE;
        CString text;
        text.Format(L"r%dc%d", info.nRow, info.nCol);
        info.varValue.vt = VT_BSTR;
        info.varValue.bstrVal = ::SysAllocString(text);
        if (info.nRow == nRedRow && info.nCol == nRedColumn)
            info.clrBackground = RGB(255, 0, 0);
        return TRUE;
    }
};

// A row that records the indexes of the rows whose current-row marker was drawn.
class CMarkerRow : public CZUVIGridRow
{
public:
    explicit CMarkerRow(std::vector<int>& marked) : m_marked(marked) {}
    void OnDrawRowMarker(CDC* pDC, CRect rect) override
    {
        m_marked.push_back(GetRowId());
        CZUVIGridRow::OnDrawRowMarker(pDC, rect);
    }

private:
    std::vector<int>& m_marked;
};

// A grid that counts the rows it lets go and whose rows record their markers.
class CVirtualGrid : public CLayoutGrid
{
public:
    using CZUVIGridCtrl::m_posCurrent;

    void DestroyRow(CZUVIGridRow* pRow) override
    {
        ++destroyedRows;
        CZUVIGridCtrl::DestroyRow(pRow);
    }
    CZUVIGridRow* AllocateRow() override { return new CMarkerRow(markedRows); }

    int destroyedRows = 0;
    std::vector<int> markedRows;
};

class GridVirtualMode : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_owner.CreateHost(CRect(100, 100, 600, 400)));
        for (int nColumn = 0; nColumn < 3; ++nColumn)
            m_grid.InsertColumn(nColumn, L"Column", 100);
        m_grid.m_nRowHeightConfigured = kVirtualRowHeight;
        ASSERT_TRUE(m_grid.Create(WS_CHILD | WS_VISIBLE, CRect(10, 10, 490, 290), &m_owner, kGridId));
        m_grid.EnableVirtualMode();
        m_grid.SetVirtualRows(kMillion);
        m_grid.UpdateWindow();
        PumpFor(50);
    }

    void TearDown() override
    {
        m_grid.DestroyWindow();
        m_owner.DestroyWindow();
        PumpFor(10);
    }

    // Rows of which at least one pixel lies in the list.
    int RowsInView() const { return (m_grid.GetListRect().Height() + kVirtualRowHeight - 1) / kVirtualRowHeight; }

    CPoint CellCenter(int nRow, int nColumn)
    {
        CPoint pt = m_grid.GetRow(nRow)->GetItem(nColumn)->GetRect().CenterPoint();
        m_grid.ClientToScreen(&pt);
        return pt;
    }

    CVirtualOwnerWnd m_owner;
    CVirtualGrid m_grid;
};

// A row the cache can own without a grid, counting its destruction.
class CCountedRow : public CZUVIGridRow
{
public:
    explicit CCountedRow(int& nDestroyed) : m_nDestroyed(nDestroyed) {}
    ~CCountedRow() override { ++m_nDestroyed; }

private:
    int& m_nDestroyed;
};

std::vector<std::pair<int, int>> PageSpans(const CZUVIGridCache& cache)
{
    std::vector<std::pair<int, int>> spans;
    for (const CZUVIGridCachePageInfo& page : cache.GetPages())
        spans.emplace_back(page.nFirst, page.GetEnd());
    return spans;
}
}  // namespace virtual_mode_test

using namespace virtual_mode_test;

TEST(GridCache, PagesAreMadeAroundTheIndexWithoutOverlapping)
{
    int nDestroyed = 0;
    struct Case
    {
        std::vector<int> stored;
        std::vector<std::pair<int, int>> pages;
    };
    const Case cases[] = {
        {{0, 1, 149}, {{0, 150}}},
        {{0, 149, 150}, {{150, 300}, {0, 150}}},
        {{1000}, {{1000, 1150}}},
        // Limited by the page after it, the new page grows to the left instead.
        {{1000, 999}, {{850, 1000}, {1000, 1150}}},
        {{1000, 60}, {{60, 210}, {1000, 1150}}},
        // Squeezed between two pages: only the gap.
        {{0, 200, 170}, {{150, 200}, {200, 350}, {0, 150}}},
    };
    for (const Case& test : cases)
    {
        CZUVIGridCache cache;
        for (int nIndex : test.stored)
            ASSERT_TRUE(cache.SetCachedRow(nIndex, new CCountedRow(nDestroyed)));
        EXPECT_EQ(PageSpans(cache), test.pages) << test.stored.back();
        for (int nIndex : test.stored)
            EXPECT_NE(cache.GetCachedRow(nIndex), nullptr);
    }
    EXPECT_EQ(nDestroyed, 3 + 3 + 1 + 2 + 2 + 3);

    CZUVIGridCache cache;
    EXPECT_FALSE(cache.SetCachedRow(-1, nullptr));
    EXPECT_EQ(cache.GetCachedRow(5), nullptr);
    ASSERT_TRUE(cache.SetCachedRow(5, new CCountedRow(nDestroyed)));
    EXPECT_EQ(cache.GetCachedRow(6), nullptr);
}

TEST(GridCache, EvictionFreesTheOldestPageNotReadSinceThePreviousPass)
{
    int nDestroyed = 0;
    CZUVIGridCache cache;
    for (int nPage = 0; nPage < 5; ++nPage)
    {
        cache.SetCachedRow(nPage * 150, new CCountedRow(nDestroyed));
        cache.SetCachedRow(nPage * 150 + 1, new CCountedRow(nDestroyed));
    }
    EXPECT_EQ(nDestroyed, 0);
    // Every page was read since it was made: the first pass frees the oldest.
    cache.SetCachedRow(750, new CCountedRow(nDestroyed));
    EXPECT_EQ(nDestroyed, 2);
    EXPECT_EQ(cache.GetPages().size(), 5u);
    EXPECT_EQ(cache.GetCachedRow(0), nullptr);

    // A page read since that pass survives the next one and comes to the front.
    ASSERT_NE(cache.GetCachedRow(151), nullptr);
    cache.SetCachedRow(900, new CCountedRow(nDestroyed));
    EXPECT_EQ(nDestroyed, 4);
    EXPECT_EQ(cache.GetPages().front().nFirst, 150);
    EXPECT_EQ(cache.GetCachedRow(300), nullptr);
    EXPECT_NE(cache.GetCachedRow(150), nullptr);

    cache.CleanUp();
    EXPECT_EQ(nDestroyed, 12);
    EXPECT_TRUE(cache.GetPages().empty());
}

TEST_F(GridVirtualMode, TheGridShowsWhatTheOwnerAnswers)
{
    CZUVIGridRow* pRow = m_grid.GetRow(3);
    ASSERT_NE(pRow, nullptr);
    EXPECT_EQ(pRow->GetData(), 30u);
    ASSERT_EQ(pRow->GetItemCount(), 3);
    EXPECT_EQ(pRow->GetItem(1)->GetLabel(), L"r3c1");
    EXPECT_EQ(pRow->GetItem(2)->GetColumnId(), 2);
    EXPECT_EQ(m_grid.GetVisibleRowCount(), kMillion);
    EXPECT_EQ(m_grid.GetVertScrollTotal(), kMillion * kVirtualRowHeight);
    // The rows lie at their indexes.
    EXPECT_EQ(pRow->GetRect().top, m_grid.GetListRect().top + 3 * kVirtualRowHeight);

    // Each request names the grid and the code.
    ASSERT_FALSE(m_owner.headers.empty());
    for (const NMHDR& hdr : m_owner.headers)
    {
        EXPECT_EQ(hdr.hwndFrom, m_grid.GetSafeHwnd());
        EXPECT_EQ(hdr.idFrom, kGridId);
        EXPECT_EQ(int(hdr.code), -177);
    }

    // The owner's colour of one cell is painted, and the cell beside it keeps the grid's.
    m_owner.nRedRow = 2;
    m_owner.nRedColumn = 1;
    m_grid.SetVirtualRows(kMillion);
    m_grid.UpdateWindow();
    const CRect rectRed = m_grid.GetRow(2)->GetItem(1)->GetRect();
    EXPECT_TRUE(
        Near(editstest::ClientPixel(m_grid, rectRed.CenterPoint() + CPoint(rectRed.Width() / 3, 0)), RGB(255, 0, 0)));
    const CRect rectOther = m_grid.GetRow(2)->GetItem(2)->GetRect();
    EXPECT_FALSE(Near(editstest::ClientPixel(m_grid, rectOther.CenterPoint() + CPoint(rectOther.Width() / 3, 0)),
                      RGB(255, 0, 0)));
}

TEST_F(GridVirtualMode, PaintingAndScrollingAskOnlyForTheRowsComingIntoView)
{
    // The first paint asked for the rows in view, each once.
    const int nInView = RowsInView();
    EXPECT_EQ(m_owner.RowRequests(), nInView);
    EXPECT_EQ(std::set<int>(m_owner.rowRequests.begin(), m_owner.rowRequests.end()).size(), size_t(nInView));

    // A line down asks for the row that comes in at the bottom; a line back up asks for nothing.
    m_owner.rowRequests.clear();
    m_grid.SendMessage(WM_VSCROLL, SB_LINEDOWN, 0);
    EXPECT_EQ(m_owner.rowRequests, std::vector<int>{nInView});
    m_grid.SendMessage(WM_VSCROLL, SB_LINEUP, 0);
    EXPECT_EQ(m_owner.RowRequests(), 1);

    // The end of a million rows costs one page of rows in view.
    m_owner.rowRequests.clear();
    m_grid.SendMessage(WM_VSCROLL, SB_BOTTOM, 0);
    m_grid.UpdateWindow();
    EXPECT_LE(m_owner.RowRequests(), nInView);
    EXPECT_EQ(*std::max_element(m_owner.rowRequests.begin(), m_owner.rowRequests.end()), kMillion - 1);
    const CZUVIGridRow* pLast = m_grid.GetRow(kMillion - 1);
    ASSERT_NE(pLast, nullptr);
    EXPECT_LE(pLast->GetRect().bottom, m_grid.GetListRect().bottom + 1);
    EXPECT_GE(pLast->GetRect().bottom, m_grid.GetListRect().bottom - kVirtualRowHeight);

    // The first page was kept: back at the top nothing is asked for.
    m_owner.rowRequests.clear();
    m_grid.SendMessage(WM_VSCROLL, SB_TOP, 0);
    m_grid.UpdateWindow();
    EXPECT_EQ(m_owner.RowRequests(), 0);
    EXPECT_EQ(m_grid.GetRow(0)->GetRect().top, m_grid.GetListRect().top);
}

TEST_F(GridVirtualMode, PagesFarApartAreDroppedAndTheirRowsAskedForAgain)
{
    const int nBuilt = m_owner.RowRequests();
    // Five rows far apart make a sixth page: the page of the rows in view is the oldest and goes.
    for (int nPlace = 1; nPlace <= 5; ++nPlace)
        ASSERT_NE(m_grid.GetRow(nPlace * 10000), nullptr);
    EXPECT_EQ(m_grid.GetRowCache().GetPages().size(), 5u);
    EXPECT_EQ(m_grid.destroyedRows, nBuilt);
    for (const CZUVIGridCachePageInfo& page : m_grid.GetRowCache().GetPages())
        EXPECT_GE(page.nFirst, 10000);

    m_owner.rowRequests.clear();
    m_grid.Invalidate();
    m_grid.UpdateWindow();
    EXPECT_EQ(m_owner.RowRequests(), RowsInView());
    EXPECT_EQ(m_grid.GetRow(0)->GetItem(0)->GetLabel(), L"r0c0");
}

TEST_F(GridVirtualMode, RefusedRowsAndCellsLeaveGapsAndRowsOutsideTheCountAreNeverAskedFor)
{
    m_owner.nFirstRefusedColumn = 2;
    m_owner.nFirstRefusedRow = 5;
    m_grid.SetVirtualRows(10);
    m_grid.UpdateWindow();
    ASSERT_NE(m_grid.GetRow(4), nullptr);
    EXPECT_EQ(m_grid.GetRow(4)->GetItemCount(), 2);
    EXPECT_EQ(m_grid.GetRow(5), nullptr);
    m_owner.rowRequests.clear();
    EXPECT_EQ(m_grid.GetRow(10), nullptr);
    EXPECT_EQ(m_grid.GetRow(-1), nullptr);
    EXPECT_TRUE(m_owner.rowRequests.empty());
    EXPECT_EQ(m_grid.GetVisibleRowCount(), 10);
    EXPECT_EQ(m_grid.GetVertScrollTotal(), 0);

    // The count can grow again; rows built before are asked for anew.
    m_owner.nFirstRefusedColumn = INT_MAX;
    m_grid.SetVirtualRows(100);
    EXPECT_EQ(m_grid.GetVisibleRowCount(), 100);
    EXPECT_EQ(m_grid.GetVertScrollTotal(), 100 * kVirtualRowHeight);
    EXPECT_EQ(m_grid.GetRow(4)->GetItemCount(), 3);

    // No rows: the empty-list text, and no request.
    m_owner.rowRequests.clear();
    m_grid.SetVirtualRows(0);
    m_grid.UpdateWindow();
    EXPECT_TRUE(m_owner.rowRequests.empty());
    EXPECT_EQ(m_grid.GetRow(0), nullptr);
}

TEST_F(GridVirtualMode, ClicksAndKeysSelectRowsTheCacheBuilds)
{
    // Clicks and keys only select: on an editable cell they would open its editor.
    m_grid.SetReadOnly(TRUE);
    ClickAt(CellCenter(2, 1));
    ASSERT_TRUE(PumpUntil([&] { return m_grid.m_posCurrent == CZUVIGridItemPos(2, 1); }));
    ASSERT_NE(m_grid.GetCurSelRow(), nullptr);
    EXPECT_EQ(m_grid.GetCurSelRow()->GetRowId(), 2);
    EXPECT_TRUE(m_grid.GetCurSelItem()->IsSelected());
    EXPECT_EQ(m_grid.GetCurSelItem()->GetLabel(), L"r2c1");
    m_grid.EnableRowHeader();
    m_grid.AdjustLayout();
    m_grid.markedRows.clear();
    m_grid.RedrawWindow();
    EXPECT_EQ(m_grid.markedRows, std::vector<int>{2});

    SendKeys({VK_DOWN, VK_RIGHT});
    EXPECT_EQ(m_grid.m_posCurrent, CZUVIGridItemPos(3, 2));
    EXPECT_TRUE(m_grid.GetRow(3)->GetItem(2)->IsSelected());
    EXPECT_FALSE(m_grid.GetRow(2)->GetItem(1)->IsSelected());

    // The last of a million rows, asking only for what comes into view.
    m_owner.rowRequests.clear();
    SendKeys({VK_END});
    EXPECT_EQ(m_grid.m_posCurrent.m_nRow, kMillion - 1);
    EXPECT_LE(m_owner.RowRequests(), RowsInView() + 1);
    EXPECT_EQ(m_grid.GetVertScrollOffset() % kVirtualRowHeight, 0);
    EXPECT_GE(m_grid.GetVertScrollOffset() + m_grid.GetVertScrollPage(), kMillion * kVirtualRowHeight);
    SendKeys({VK_DOWN});
    EXPECT_EQ(m_grid.m_posCurrent.m_nRow, kMillion - 1);
    SendKeys({VK_UP});
    EXPECT_EQ(m_grid.m_posCurrent.m_nRow, kMillion - 2);

    // Everything: the rows cached are marked at once, a row built later when it comes.
    m_owner.rowRequests.clear();
    m_grid.SelectAll();
    EXPECT_LE(m_owner.RowRequests(), RowsInView() + 1);
    EXPECT_TRUE(m_grid.GetRow(kMillion - 2)->IsSelected());
    CZUVIGridRow* pLater = m_grid.GetRow(500000);
    ASSERT_NE(pLater, nullptr);
    EXPECT_TRUE(pLater->IsSelected());
    EXPECT_TRUE(pLater->GetItem(0)->IsSelected());
}

TEST_F(GridVirtualMode, ACallbackAnswersInsteadOfTheOwner)
{
    struct Answers
    {
        std::vector<LPARAM> userData;
        VARIANT value{};
    } answers;
    const auto answer = [](ZUVI_GRID_DISPINFO* pInfo, LPARAM lUserData) -> BOOL
    {
        auto& recorded = *reinterpret_cast<Answers*>(lUserData);
        recorded.userData.push_back(lUserData);
        // The record was reset before the request.
        EXPECT_EQ(pInfo->varValue.vt, VT_EMPTY);
        EXPECT_EQ(pInfo->iImage, -1);
        EXPECT_EQ(pInfo->clrText, COLORREF(-1));
        if (pInfo->nCol >= 0)
        {
            ::VariantCopy(&pInfo->varValue, &recorded.value);
            pInfo->iImage = pInfo->nCol;
            pInfo->clrText = RGB(1, 2, 3);
        }
        return TRUE;
    };
    struct TypeCase
    {
        VARTYPE vt;
        bool copied;
    };
    for (const TypeCase& test : {TypeCase{VT_I4, true}, TypeCase{VT_R8, true}, TypeCase{VT_BOOL, true},
                                 TypeCase{VT_ERROR, false}, TypeCase{VT_NULL, false}})
    {
        answers.value.vt = test.vt;
        answers.value.llVal = 0;
        answers.value.lVal = 7;
        answers.userData.clear();
        m_owner.rowRequests.clear();
        m_grid.EnableVirtualMode(TRUE, answer, reinterpret_cast<LPARAM>(&answers));
        m_grid.SetVirtualRows(5);
        CZUVIGridItem* pItem = m_grid.GetRow(1)->GetItem(2);
        EXPECT_EQ(pItem->GetValue().vt, test.copied ? test.vt : VARTYPE(VT_EMPTY)) << test.vt;
        EXPECT_EQ(pItem->GetImage(), 2);
        EXPECT_EQ(pItem->GetTextColor(), RGB(1, 2, 3));
        EXPECT_FALSE(answers.userData.empty());
        EXPECT_TRUE(m_owner.rowRequests.empty());
    }

    // Off again: the grid takes rows of its own.
    m_grid.EnableVirtualMode(FALSE);
    EXPECT_EQ(m_grid.GetVisibleRowCount(), 0);
    EXPECT_TRUE(m_grid.GetRowCache().GetPages().empty());
    CZUVIGridRow* pOwn = m_grid.CreateRow(3);
    m_grid.AddRow(pOwn, FALSE);
    m_grid.AdjustLayout();
    EXPECT_EQ(m_grid.GetRow(0), pOwn);
}

TEST(GridVirtualModeAlone, WithoutCallbackOrOwnerNoRowIsMade)
{
    CZUVIGridCtrl grid;
    grid.InsertColumn(0, L"Column", 100);
    grid.EnableVirtualMode();
    grid.SetVirtualRows(5);
    EXPECT_EQ(grid.GetVisibleRowCount(), 5);
    EXPECT_EQ(grid.GetRow(0), nullptr);
    EXPECT_TRUE(grid.GetRowCache().GetPages().empty());
    // The insert and remove operations leave a virtual grid alone.
    CZUVIGridRow* pRow = grid.CreateRow(1);
    EXPECT_EQ(grid.InsertRowAfter(0, pRow, FALSE), -1);
    EXPECT_EQ(grid.RemoveRow(0, FALSE), 0);
    EXPECT_EQ(grid.GetRowCount(), 0);
    grid.DestroyRow(pRow);
}
