#pragma once
// What the grid tests share: a visible top-level window that owns a created grid and records every
// RUVO_GRID_ notification it receives, and a count of the layout messages waiting in the grid's
// queue. A sent notification is recorded before the grid's call returns; a posted one only once
// the queue is pumped.

#include "platform/mfc/Mfc.h"
#include "tests/uilib/controls/DialogTestSupport.h"
#include "tests/uilib/controls/EditsTestSupport.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/grid/control/ZUVIGridCtrl.h"

#include <map>
#include <vector>

#include <gtest/gtest.h>

namespace gridtest
{
constexpr UINT kGridId = 1;

// The sixteen notifications a grid may send or post to its owner.
inline std::vector<UINT> GridNotifications()
{
    return {RUVO_GRID_ITEM_CHANGED,          RUVO_GRID_ITEM_BEGININPLACEEDIT,
            RUVO_GRID_ITEM_ENDINPLACEEDIT,   RUVO_GRID_SEL_CHANGED,
            RUVO_GRID_ITEM_DBLCLICK,         RUVO_GRID_HEADER_CHANGED,
            RUVO_GRID_ON_HIDE_COLUMNCHOOSER, RUVO_GRID_BEGINDRAG,
            RUVO_GRID_COLUMN_CLICK,          RUVO_GRID_ROW_CHECKBOX_CLICK,
            RUVO_GRID_HEADERCHECKBOX_CLICK,  RUVO_GRID_ADJUST_LAYOUT,
            RUVO_GRID_FIND_RESULT,           RUVO_GRID_COLUMN_BTN_CLICK,
            RUVO_GRID_SCALE_CHANGED,         RUVO_GRID_FILTERBAR_CHANGED};
}

// A list-view notification of a range being marked, as the owner received it.
struct SelNotification
{
    int nCode = 0;
    UINT_PTR idFrom = 0;
    HWND hwndFrom = nullptr;
    CZUVIGridRange range;
    int nSelect = -1;
};

// A notification as the owner received it.
struct Notification
{
    UINT nMessage = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    // The item record of an item notification, copied while it was valid.
    ZUVI_GRID_ITEM_INFO info;
    // The cell a find result named, copied likewise.
    CZUVIGridItemPos found;
};

// The grid's owner: records the notifications and answers them as told.
class CGridHostWnd : public CWnd
{
public:
    BOOL CreateHost(const CRect& rect)
    {
        const CString strClass = ZUVIGlobalData.RegisterLibraryWindowClass(L"ZUVIGridTestHost");
        if (!CreateEx(0, strClass, L"Grid host", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, rect.left, rect.top,
                      rect.Width(), rect.Height(), nullptr, 0))
            return FALSE;
        BringToFront(GetSafeHwnd());
        return TRUE;
    }

    size_t Count(UINT nMessage) const
    {
        size_t n = 0;
        for (const Notification& notification : received)
            n += notification.nMessage == nMessage;
        return n;
    }

    std::vector<Notification> received;
    std::map<UINT, LRESULT> answers;
    std::vector<SelNotification> selNotifications;

protected:
    static bool CarriesItemRecord(UINT message)
    {
        return message == RUVO_GRID_ITEM_CHANGED || message == RUVO_GRID_ITEM_BEGININPLACEEDIT ||
               message == RUVO_GRID_ITEM_ENDINPLACEEDIT;
    }

    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override
    {
        if (message == WM_NOTIFY && RecordSelNotification(*reinterpret_cast<const ZUVI_GRID_SEL_NOTIFY*>(lParam)))
        {
            *pResult = 0;
            return TRUE;
        }
        for (UINT nNotification : GridNotifications())
        {
            if (message != nNotification)
                continue;
            Notification notification;
            notification.nMessage = message;
            notification.wParam = wParam;
            notification.lParam = lParam;
            if (CarriesItemRecord(message) && lParam != 0)
                notification.info = *reinterpret_cast<const ZUVI_GRID_ITEM_INFO*>(lParam);
            if (message == RUVO_GRID_FIND_RESULT && lParam != 0)
            {
                const auto* pResult = reinterpret_cast<const ZUVI_GRID_FIND_RESULT*>(lParam);
                notification.found = CZUVIGridItemPos(pResult->nRow, pResult->nColumn);
            }
            received.push_back(notification);
            const auto it = answers.find(message);
            *pResult = it != answers.end() ? it->second : 0;
            return TRUE;
        }
        return CWnd::OnWndMsg(message, wParam, lParam, pResult);
    }

private:
    bool RecordSelNotification(const ZUVI_GRID_SEL_NOTIFY& notify)
    {
        if (notify.hdr.code != LVN_ITEMCHANGING && notify.hdr.code != LVN_ITEMCHANGED)
            return false;
        SelNotification record;
        record.nCode = int(notify.hdr.code);
        record.idFrom = notify.hdr.idFrom;
        record.hwndFrom = notify.hdr.hwndFrom;
        record.range = CZUVIGridRange(notify.posTopLeft.m_nColumn, notify.posTopLeft.m_nRow,
                                      notify.posBottomRight.m_nColumn, notify.posBottomRight.m_nRow);
        record.nSelect = notify.nSelect;
        selNotifications.push_back(record);
        return true;
    }
};

// A real drag with the left button: the press, a few moves on the way, the release.
inline void DragWithMouse(CPoint ptFrom, CPoint ptTo)
{
    editstest::Press(ptFrom);
    constexpr int kSteps = 4;
    for (int nStep = 1; nStep <= kSteps; ++nStep)
        editstest::MoveMouse(ptFrom +
                             CSize((ptTo.x - ptFrom.x) * nStep / kSteps, (ptTo.y - ptFrom.y) * nStep / kSteps));
    editstest::Release(ptTo);
}

// Two colours whose channels differ by at most the tolerance.
inline bool Near(COLORREF a, COLORREF b, int nTolerance = 8)
{
    return std::abs(GetRValue(a) - GetRValue(b)) <= nTolerance && std::abs(GetGValue(a) - GetGValue(b)) <= nTolerance &&
           std::abs(GetBValue(a) - GetBValue(b)) <= nTolerance;
}

// The layout messages waiting for the grid, taken off its queue.
inline int TakeLayoutMessages(const CWnd& grid)
{
    int nCount = 0;
    MSG msg;
    while (::PeekMessageW(&msg, grid.GetSafeHwnd(), RUVO_GRID_ADJUST_LAYOUT, RUVO_GRID_ADJUST_LAYOUT, PM_REMOVE))
        ++nCount;
    return nCount;
}

// A grid that counts its layout passes and lets a test choose what derived grids choose.
class CTestGrid : public CZUVIGridCtrl
{
public:
    void AdjustLayout() override
    {
        ++layouts;
        CZUVIGridCtrl::AdjustLayout();
    }
    BOOL IsSingleLineRows() const override { return singleLineRows; }
    int OnGetColumnMinWidth(int nColumn) override { return minColumnWidth; }
    void SetCurrentItem(CZUVIGridItem* pItem) { m_pSelItem = pItem; }

    int layouts = 0;
    BOOL singleLineRows = TRUE;
    int minColumnWidth = 0;
};

// A host window and the grid it owns, created with some columns.
class GridFixture : public testing::Test
{
protected:
    void TearDown() override
    {
        if (m_pGrid != nullptr && m_pGrid->GetSafeHwnd() != nullptr)
            m_pGrid->DestroyWindow();
        m_host.DestroyWindow();
        PumpFor(10);
    }

    // Creates the host and, in it, the given grid with nColumns columns of width 100.
    void CreateGrid(CZUVIGridCtrl& grid, int nColumns)
    {
        ASSERT_TRUE(m_host.CreateHost(CRect(100, 100, 600, 400)));
        m_pGrid = &grid;
        for (int nColumn = 0; nColumn < nColumns; ++nColumn)
        {
            CString caption;
            caption.Format(L"Column %d", nColumn);
            ASSERT_EQ(grid.InsertColumn(nColumn, caption, 100), nColumn);
        }
        ASSERT_TRUE(grid.Create(WS_CHILD | WS_VISIBLE, CRect(10, 10, 490, 290), &m_host, kGridId));
    }

    // Appends a row whose items hold the given texts.
    static CZUVIGridRow* AddTextRow(CZUVIGridCtrl& grid, const std::vector<CString>& texts, BOOL bRedraw = FALSE)
    {
        CZUVIGridRow* pRow = grid.CreateRow(grid.GetColumnCount());
        for (size_t i = 0; i < texts.size() && int(i) < pRow->GetItemCount(); ++i)
            pRow->GetItem(int(i))->SetValue(COleVariant(texts[i]), FALSE);
        grid.AddRow(pRow, bRedraw);
        return pRow;
    }

    CGridHostWnd m_host;
    CZUVIGridCtrl* m_pGrid = nullptr;
};

// A grid whose selection state and settings the tests reach.
class CSelectionGrid : public CZUVIGridCtrl
{
public:
    using CZUVIGridCtrl::FindLaidOutRowAt;
    using CZUVIGridCtrl::m_bClickCheckBoxSelects;
    using CZUVIGridCtrl::m_bClickEmptyAreaSelects;
    using CZUVIGridCtrl::m_bClickPending;
    using CZUVIGridCtrl::m_bInvertSelOnCtrl;
    using CZUVIGridCtrl::m_bMouseSelecting;
    using CZUVIGridCtrl::m_bSingleSel;
    using CZUVIGridCtrl::m_bWholeRowSel;
    using CZUVIGridCtrl::m_posCurrent;
    using CZUVIGridCtrl::m_posLastSel;

    std::vector<CZUVIGridRange> Ranges() const
    {
        std::vector<CZUVIGridRange> ranges;
        CZUVIGridRange range;
        for (int i = 0; GetSelection(i, range); ++i)
            ranges.push_back(range);
        return ranges;
    }
};

// A created selection grid (of the given class) with rows of text items, numbered and laid out.
template <class TGrid>
class SelectionFixtureOf : public GridFixture
{
protected:
    void Fill(int nColumns, int nRows)
    {
        this->CreateGrid(m_grid, nColumns);
        for (int nRow = 0; nRow < nRows; ++nRow)
        {
            std::vector<CString> texts;
            for (int nColumn = 0; nColumn < nColumns; ++nColumn)
            {
                CString text;
                text.Format(L"r%dc%d", nRow, nColumn);
                texts.push_back(text);
            }
            this->AddTextRow(m_grid, texts);
        }
        m_grid.AdjustLayout();
        this->m_host.received.clear();
        this->m_host.selNotifications.clear();
    }

    BOOL ItemSelected(int nRow, int nColumn) const
    {
        const CZUVIGridItem* pItem = m_grid.GetRow(nRow)->GetItem(nColumn);
        return pItem->IsSelected();
    }

    // Screen points of a cell's centre, of a row's row-header cell and of any client point.
    CPoint CellPoint(int nRow, int nColumn) const
    {
        return ScreenPoint(m_grid.GetRow(nRow)->GetItem(nColumn)->GetRect().CenterPoint());
    }

    CPoint RowHeaderPoint(int nRow) const
    {
        const CRect& rectHeader = m_grid.GetRowHeaderRect();
        return ScreenPoint(CPoint(rectHeader.CenterPoint().x, m_grid.GetRow(nRow)->GetRect().CenterPoint().y));
    }

    CPoint ScreenPoint(CPoint ptClient) const
    {
        m_grid.ClientToScreen(&ptClient);
        return ptClient;
    }

    // The grid in front with the keyboard focus, ready for real input.
    void FocusGrid()
    {
        BringToFront(this->m_host.GetSafeHwnd());
        m_grid.SetFocus();
        PumpFor(50);
    }

    TGrid m_grid;
};

using SelectionFixture = SelectionFixtureOf<CSelectionGrid>;

// A grid whose layout and scroll settings the tests set directly, and that counts its scrolls.
class CLayoutGrid : public CZUVIGridCtrl
{
public:
    using CZUVIGridCtrl::m_bFilterBar;
    using CZUVIGridCtrl::m_bGroupByBox;
    using CZUVIGridCtrl::m_bHeader;
    using CZUVIGridCtrl::m_bHorzScrollBarAlways;
    using CZUVIGridCtrl::m_bVirtualMode;
    using CZUVIGridCtrl::m_dblMaxScale;
    using CZUVIGridCtrl::m_dblMinScale;
    using CZUVIGridCtrl::m_dwRowHeaderFlags;
    using CZUVIGridCtrl::m_nGridBottomAreaHeight;
    using CZUVIGridCtrl::m_nGridTopAreaHeight;
    using CZUVIGridCtrl::m_nGroupRowHeightConfigured;
    using CZUVIGridCtrl::m_nHorzScrollOffset;
    using CZUVIGridCtrl::m_nRowHeightConfigured;
    using CZUVIGridCtrl::m_nTrackColumn;
    using CZUVIGridCtrl::m_nVertScrollOffset;
    using CZUVIGridCtrl::m_nWheelJumpThreshold;
    using CZUVIGridCtrl::m_pSelItem;
    using CZUVIGridCtrl::m_pSelRow;

    BOOL IsSingleLineRows() const override { return m_bSingleLineRows; }
    void SpareHookT(int, int) override { ++m_nVertScrolls; }
    void SpareHookU(int, int) override { ++m_nHorzScrolls; }

    BOOL m_bSingleLineRows = TRUE;
    int m_nVertScrolls = 0;
    int m_nHorzScrolls = 0;
};

// The texts of one column for the rows in display order, from GetRow by display index; a group
// row gives its caption, a row without the item "-".
inline std::vector<std::wstring> DisplayTexts(CZUVIGridCtrl& grid, int nColumn)
{
    std::vector<std::wstring> texts;
    const int nCount = grid.GetVisibleRowCount();
    for (int nIndex = 0; nIndex < nCount; ++nIndex)
    {
        CZUVIGridRow* pRow = grid.GetRow(nIndex);
        if (pRow == nullptr)
        {
            texts.push_back(L"(none)");
            continue;
        }
        const int nItem = (pRow->GetFlags() & CZUVIGridRow::kFlagGroupByRow) != 0 ? 0 : nColumn;
        CZUVIGridItem* pItem = pRow->GetItem(nItem);
        texts.push_back(pItem != nullptr ? pItem->GetLabel().GetString() : L"-");
    }
    return texts;
}
}  // namespace gridtest
