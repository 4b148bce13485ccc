// Virtual mode: the grid holds no rows of its own and builds each row it needs from its owner's
// answers, keeping the rows in the page cache.

#include "uilib/grid/control/ZUVIGridCtrl.h"

#include <algorithm>
#include <utility>

namespace grid_ctrl_virtual
{
// One record for every grid of the process: requests are made one at a time on the UI thread.
class CSharedDispInfo
{
public:
    // SendDispInfo clears the variant before each request, the first included, so it has to be a
    // valid empty one from the start.
    CSharedDispInfo() { ::VariantInit(&m_info.varValue); }
    // A member-wise copy would leave two records owning the same string or object, which both
    // destructors would then free.
    CSharedDispInfo(const CSharedDispInfo&) = delete;
    CSharedDispInfo& operator=(const CSharedDispInfo&) = delete;
    ~CSharedDispInfo() { ::VariantClear(&m_info.varValue); }

    ZUVI_GRID_DISPINFO m_info;
};

ZUVI_GRID_DISPINFO& SharedDispInfo()
{
    static CSharedDispInfo shared;
    return shared.m_info;
}

// Tells whether a row can be refilled for nRow without making new items. A row cut short by a
// refusal, say 3 items for 5 columns, does not fit.
BOOL FitsRow(const CZUVIGridRow& row, int nRow, int nColumns)
{
    if (row.GetItemCount() != nColumns)
        return FALSE;
    for (int nColumn = 0; nColumn < nColumns; ++nColumn)
    {
        if (!row.GetItem(nColumn)->CanBindToCell(nRow, nColumn))
            return FALSE;
    }
    return TRUE;
}

}  // namespace grid_ctrl_virtual

using namespace grid_ctrl_virtual;

// --- switching -------------------------------------------------------------------------------------

void CZUVIGridCtrl::EnableVirtualMode(BOOL bEnable, VirtualDataCallback pfnCallback, LPARAM lUserData)
{
    // Switching either way starts from an empty grid with a row count of 0, so the owner has to
    // declare its rows after this call, not before. With a null callback the requests go out as
    // WM_NOTIFY messages instead.
    m_bVirtualMode = bEnable;
    m_pfnVirtualData = pfnCallback;
    m_lVirtualUserData = lUserData;
    m_nVirtualRows = 0;
    RemoveAll();
}

void CZUVIGridCtrl::SetVirtualRows(int nRows)
{
    // A negative count is taken as 0. The cached rows are dropped even if the count stays the
    // same, so this also makes the grid ask for its rows again.
    m_nVirtualRows = std::max(nRows, 0);
    m_Cache.CleanUp();
    m_bRowsChanged = TRUE;
    AdjustLayout();
}

// Unlike SetVirtualRows this leaves the cache alone: rows added at the end do not move the
// existing ones or change their positions.
void CZUVIGridCtrl::AppendVirtualRows(int nCount)
{
    if (!m_bVirtualMode || nCount <= 0)
        return;
    // Must be read before the count grows, while the old count is still the index of the first new
    // row. With a list top of 20, a row height of 18, no scrolling and 10 rows this gives 200.
    const int yFirstNew = GetVirtualRowTop(m_nVirtualRows);
    m_nVirtualRows += nCount;
    // The range is only extended when its present state is current. With a layout already pending,
    // no window, or a range that cannot be extended, the full layout does the work.
    if (m_bRowsChanged || GetSafeHwnd() == nullptr || !CanExtendVertRange())
    {
        m_bRowsChanged = TRUE;
        AdjustLayout();
        return;
    }
    ExtendVertRange(nCount * m_nRowHeight, yFirstNew);
}

// --- requests --------------------------------------------------------------------------------------

BOOL CZUVIGridCtrl::SendDispInfo(ZUVI_GRID_DISPINFO* pDispInfo)
{
    ::VariantClear(&pDispInfo->varValue);
    // Every answer field goes back to its unset value, so an owner that fills in only the value
    // does not pass on the image or colours of the cell before. nRow and nCol are left alone: the
    // caller sets them first.
    pDispInfo->iImage = -1;
    pDispInfo->dwData = 0;
    pDispInfo->clrBackground = COLORREF(-1);
    pDispInfo->clrText = COLORREF(-1);
    std::fill(std::begin(pDispInfo->dwReserved), std::end(pDispInfo->dwReserved), 0);
    // A callback takes precedence; while there is one, no notification is sent.
    if (m_pfnVirtualData != nullptr)
        return m_pfnVirtualData(pDispInfo, m_lVirtualUserData);
    CWnd* pTarget = GetNotifyTarget();
    if (pTarget == nullptr)
        return FALSE;
    pDispInfo->hdr.hwndFrom = GetSafeHwnd();
    pDispInfo->hdr.idFrom = UINT_PTR(GetDlgCtrlID());
    pDispInfo->hdr.code = UINT(kGridGetDispInfoCode);
    // Any result but zero means the request was answered, so a handler that fills the record and
    // returns 0 counts as refusing.
    return pTarget->SendMessage(WM_NOTIFY, WPARAM(GetDlgCtrlID()), reinterpret_cast<LPARAM>(pDispInfo)) != 0;
}

// --- building rows ---------------------------------------------------------------------------------

CZUVIGridRow* CZUVIGridCtrl::CreateVirtualRow(int nRow)
{
    // Builds a row from the owner's answers: one request for the row itself, then one for each
    // column. The row is not put in the cache here; it belongs to the caller.
    if (!m_bVirtualMode)
        return nullptr;
    ZUVI_GRID_DISPINFO& info = SharedDispInfo();
    info.nRow = nRow;
    // Column -1 asks about the row as a whole. A refusal here means there is no row.
    info.nCol = -1;
    if (!SendDispInfo(&info))
        return nullptr;
    CZUVIGridRow* pRow = OnCreateVirtualRow(&info);
    if (pRow == nullptr)
        return nullptr;
    // Until the row is returned nothing else owns it, so an exception from a request, a maker or
    // the formatting has to destroy it here.
    try
    {
        for (int nColumn = 0; nColumn < GetColumnCount(); ++nColumn)
        {
            // Both indexes are written again for every request, because the owner is given the
            // record itself and may have changed them.
            info.nRow = nRow;
            info.nCol = nColumn;
            // A refusal ends the row but keeps what was answered: refused at column 3 of 5, it has
            // items for columns 0 to 2.
            if (!SendDispInfo(&info))
                break;
            CZUVIGridItem* pItem = OnCreateVirtualItem(&info);
            if (pItem == nullptr)
                continue;
            // Added before it is formatted, so that if FormatItem throws, the item is already part
            // of the row that gets destroyed.
            pRow->AddItem(pItem);
            // Formatted once here, not on every paint.
            pItem->Label() = pItem->FormatItem();
            pItem->m_bLabelStale = FALSE;
        }
    }
    catch (...)
    {
        DestroyRow(pRow);
        throw;
    }
    // Set ahead of Reposition here, and likewise in ReadRow and RepositionVirtualRows; keep the
    // two steps together and in this order.
    m_idRowNumber = nRow;
    int y = GetVirtualRowTop(nRow);
    pRow->Reposition(y);
    return pRow;
}

CZUVIGridRow* CZUVIGridCtrl::OnCreateVirtualRow(ZUVI_GRID_DISPINFO* pDispInfo)
{
    CZUVIGridRow* pRow = AllocateRow();
    AttachRow(pRow);
    pRow->m_nIdRow = pDispInfo->nRow;
    pRow->m_dwData = pDispInfo->dwData;
    return pRow;
}

CZUVIGridItem* CZUVIGridCtrl::OnCreateVirtualItem(ZUVI_GRID_DISPINFO* pDispInfo)
{
    // A null item is no error: CreateVirtualRow skips that column and goes on to the next.
    CZUVIGridItem* pItem = CreateItem(pDispInfo->nRow, pDispInfo->nCol);
    if (pItem == nullptr)
        return nullptr;
    try
    {
        // Copies the value, so the shared record still holds it after the item is made.
        TakeVirtualValue(pItem, pDispInfo, FALSE);
    }
    catch (...)
    {
        // The item is in no row yet, so it has to be released here.
        pItem->InternalRelease();
        throw;
    }
    // The owner's colours and image are written after Init and SetFlags, so they have the last
    // word.
    pItem->Init();
    pItem->SetFlags();
    pItem->m_nIdColumn = pDispInfo->nCol;
    TakeVirtualLook(pItem, pDispInfo);
    return pItem;
}

// Sets the item's value and marks its label stale; the caller formats it or leaves that for later.
// With bMove the two variants trade contents: a string changes hands without being copied, and the
// item's old value is freed when SendDispInfo clears the record.
void CZUVIGridCtrl::TakeVirtualValue(CZUVIGridItem* pItem, ZUVI_GRID_DISPINFO* pDispInfo, BOOL bMove)
{
    if (pDispInfo->varValue.vt == VT_EMPTY || !CZUVIGridItem::IsExchangedValueType(pDispInfo->varValue.vt))
        pItem->m_varValue.Clear();
    else if (bMove)
        std::swap(static_cast<VARIANT&>(pItem->m_varValue), pDispInfo->varValue);
    else
        // A copy that fails throws the platform's OLE exception.
        pItem->m_varValue = pDispInfo->varValue;
    pItem->m_bLabelStale = TRUE;
}

void CZUVIGridCtrl::TakeVirtualLook(CZUVIGridItem* pItem, const ZUVI_GRID_DISPINFO* pDispInfo)
{
    // Unset fields are written as well: an item refilled for another row loses the colours of the
    // row before, since the record then holds -1 for them.
    pItem->m_dwData = pDispInfo->dwData;
    pItem->SetBackgroundColor(pDispInfo->clrBackground);
    pItem->SetTextColor(pDispInfo->clrText, FALSE);
    pItem->SetImage(pDispInfo->iImage, FALSE);
}

CZUVIGridRow* CZUVIGridCtrl::GetVirtualRow(int nRow)
{
    // Rows the owner did not declare are never asked for.
    if (nRow < 0 || nRow >= m_nVirtualRows)
        return nullptr;
    // The cached row is returned without asking the owner again; UpdateVirtualRow is the way to
    // refresh it.
    if (CZUVIGridRow* pCached = m_Cache.GetCachedRow(nRow))
        return pCached;
    CZUVIGridRow* pRow = CreateVirtualRow(nRow);
    if (pRow == nullptr)
        return nullptr;
    // Once stored, the row belongs to the cache and callers must not destroy it. If the cache does
    // not take it, it is destroyed here and the caller gets null.
    if (!m_Cache.SetCachedRow(nRow, pRow))
    {
        DestroyRow(pRow);
        return nullptr;
    }
    // A newly built row knows nothing of the selection, so each selected range that covers it is
    // applied again. A range may be stored with its ends reversed: top 9 and bottom 4 still cover
    // row 6.
    for (const CZUVIGridRange& range : m_lstSel)
    {
        if (nRow < std::min(range.m_nTop, range.m_nBottom) || nRow > std::max(range.m_nTop, range.m_nBottom))
            continue;
        // Only a copy is put in order; the stored range keeps its direction.
        CZUVIGridRange normal = range;
        normal.Normalize();
        SelectRowInRange(pRow, normal, TRUE, FALSE);
    }
    return pRow;
}

// Refreshes a row in place, so pointers to it and its items stay valid. A row not in the cache
// gives null and sends no request. If the owner refuses the row the count is -1, the loop does not
// run, and the row keeps its old content.
CZUVIGridRow* CZUVIGridCtrl::UpdateVirtualRow(int nRow)
{
    CZUVIGridRow* pRow = m_bVirtualMode ? m_Cache.GetCachedRow(nRow) : nullptr;
    if (pRow == nullptr)
        return nullptr;
    const int nAnswered = RetakeVirtualRow(pRow, nRow);
    for (int nColumn = 0; nColumn < nAnswered; ++nColumn)
    {
        CZUVIGridItem* pItem = pRow->GetItem(nColumn);
        pItem->Label() = pItem->FormatItem();
        pItem->m_bLabelStale = FALSE;
    }
    return pRow;
}

// Refills the items a row already has and returns how many were answered, or -1 if the row itself
// was refused. Refused at column 3 of 5, it returns 3, and items 3 and 4 still hold their old
// values; each caller deals with those.
int CZUVIGridCtrl::RetakeVirtualRow(CZUVIGridRow* pRow, int nRow)
{
    ZUVI_GRID_DISPINFO& info = SharedDispInfo();
    info.nRow = nRow;
    info.nCol = -1;
    if (!SendDispInfo(&info))
        return -1;
    pRow->m_dwData = info.dwData;
    int nColumn = 0;
    for (; nColumn < pRow->GetItemCount(); ++nColumn)
    {
        info.nRow = nRow;
        info.nCol = nColumn;
        if (!SendDispInfo(&info))
            break;
        // The record is cleared before the next request: its value moves into the item, and the
        // item's value out, to go with that clearing.
        CZUVIGridItem* pItem = pRow->GetItem(nColumn);
        TakeVirtualValue(pItem, &info, TRUE);
        TakeVirtualLook(pItem, &info);
    }
    return nColumn;
}

// --- rows read by a walk ---------------------------------------------------------------------------

CZUVIGridRow* CZUVIGridCtrl::CReadRows::GetRow(int nRow)
{
    // Lets a walk read many rows without filling the cache. A row that is not cached is read into
    // the single row kept here, so the pointer is good only until the next GetRow call.
    if (!m_grid.m_bVirtualMode)
        return m_grid.GetRow(nRow);
    if (nRow < 0 || nRow >= m_grid.m_nVirtualRows)
        return nullptr;
    if (CZUVIGridRow* pCached = m_grid.m_Cache.GetCachedRow(nRow))
        return pCached;
    return ReadRow(nRow);
}

CZUVIGridRow* CZUVIGridCtrl::CReadRows::ReadRow(int nRow)
{
    // A row is refilled only when it has the shape every row is built with, an item for each
    // column, and each item takes its cell in the new row; else it is built anew, through the
    // overridable makers.
    if (m_pRow == nullptr || !FitsRow(*m_pRow, nRow, m_grid.GetColumnCount()))
    {
        m_grid.DestroyRow(m_pRow);
        m_pRow = m_grid.CreateVirtualRow(nRow);
        return m_pRow;
    }
    const int nAnswered = m_grid.RetakeVirtualRow(m_pRow, nRow);
    // Only this reading fails: m_pRow is kept and can be refilled for the next row.
    if (nAnswered < 0)
        return nullptr;
    // A row built keeps the items answered before a refusal.
    m_pRow->RemoveItemsFrom(nAnswered);
    m_pRow->m_nIdRow = nRow;
    m_grid.m_idRowNumber = nRow;
    int y = m_grid.GetVirtualRowTop(nRow);
    m_pRow->Reposition(y);
    return m_pRow;
}

// --- placement -------------------------------------------------------------------------------------

int CZUVIGridCtrl::GetVirtualRowTop(int nRow) const
{
    // Client coordinates, scrolling included. With a list top of 20, a height of 18 and an offset
    // of 36, row 5 starts at 20 + 90 - 36 = 74.
    return m_rectList.top + nRow * m_nRowHeight - m_nVertScrollOffset;
}

// The reverse of GetVirtualRowTop: with the same numbers, y = 74 gives a distance of 90 and row 5.
// The result is not checked against the row count, so a point below the last row gives an index
// that GetVirtualRow answers with null.
int CZUVIGridCtrl::GetVirtualRowAt(int y) const
{
    if (m_nRowHeight <= 0)
        return -1;
    const int nDistance = y - m_rectList.top + m_nVertScrollOffset;
    // The sign is tested first because division rounds toward zero: a point 5 pixels above the
    // list would otherwise give row 0.
    return nDistance < 0 ? -1 : nDistance / m_nRowHeight;
}

// Moves the cached rows to where the current scroll offset and row height put them, without asking
// the owner for anything.
void CZUVIGridCtrl::RepositionVirtualRows()
{
    for (const CZUVIGridCachePageInfo& page : m_Cache.GetPages())
    {
        for (size_t nSlot = 0; nSlot < page.rows.size(); ++nSlot)
        {
            CZUVIGridRow* pRow = page.rows[nSlot];
            // A page may have empty slots; their rows get a position when they are built.
            if (pRow == nullptr)
                continue;
            const int nRow = page.nFirst + int(nSlot);
            m_idRowNumber = nRow;
            int y = GetVirtualRowTop(nRow);
            pRow->Reposition(y);
        }
    }
}

// Visits only rows already in the cache, so it sends no requests. Both bounds are inclusive.
void CZUVIGridCtrl::ForEachCachedRow(int nTop, int nBottom, const std::function<void(CZUVIGridRow*)>& onRow) const
{
    for (const CZUVIGridCachePageInfo& page : m_Cache.GetPages())
    {
        const int nFrom = std::max(nTop, page.nFirst);
        // GetEnd lies one past the page's last row. A page of rows 100 to 149 and bounds of 120 to
        // 300 give 120 to 149; for a page outside the bounds nFrom exceeds nTo and the loop does
        // not run.
        const int nTo = std::min(nBottom, page.GetEnd() - 1);
        for (int nRow = nFrom; nRow <= nTo; ++nRow)
        {
            if (CZUVIGridRow* pRow = page.rows[size_t(nRow - page.nFirst)])
                onRow(pRow);
        }
    }
}
