/*
 * Keeps one grid row: its cells, its place in the tree of sub-rows, and its rectangle on screen.
 * Tree changes keep two orders in step, the parent's child list and the grid's flat list, where a
 * row comes before its children. Rows of more than one line are also tallied in the parent and the
 * grid. Placement is lazy: Reposition sets only the row's own rectangle, and a row compares its
 * recorded shift and column layout with the grid's when its place is asked for, then makes up the
 * difference. Row numbers too are brought up to date only when read.
 */
#include "uilib/grid/rows/ZUVIGridRow.h"

#include "uilib/grid/columns/ZUVIGridColumnsInfo.h"

#include "uilib/grid/control/ZUVIGridCtrl.h"
#include "uilib/grid/rows/ZUVIGridItem.h"

#include <algorithm>
#include <optional>

IMPLEMENT_SERIAL(CZUVIGridRow, CZUVIBaseAccessibleObject, VERSIONABLE_SCHEMA | 1)
IMPLEMENT_SERIAL(CZUVIGridCaptionRow, CZUVIGridRow, VERSIONABLE_SCHEMA | 1)

// The column count and block size are not kept: items are added afterwards and the children list
// grows as it needs.
CZUVIGridRow::CZUVIGridRow(int, DWORD_PTR dwData, int) : m_dwData(dwData) {}

// The text overload makes a group row, but does not store the text; a derived class that needs it
// keeps it itself.
CZUVIGridRow::CZUVIGridRow(const CString&, DWORD_PTR dwData, int) : m_bGroup(TRUE), m_dwData(dwData) {}

CZUVIGridRow::~CZUVIGridRow()
{
    // The tallies are corrected first, while the line count, the parent and the grid can still be
    // reached.
    if (m_nLines > 1)
    {
        if (m_pParent != nullptr)
            --m_pParent->m_nMultiLineChildren;
        if (m_pWndList != nullptr)
            m_pWndList->AddExtraLines(-GetExtraLines());
    }
    // Children go while this row's members still exist, because the destructor of a multi-line
    // child lowers the counter in its parent. A row that does not own its children leaves them
    // alive.
    if (m_bOwnsChildren)
    {
        for (CZUVIGridRow* pChild : m_lstSubItems)
        {
            if (m_pWndList != nullptr)
                m_pWndList->DestroyRow(pChild);
            else
                delete pChild;
        }
    }
    m_lstSubItems.clear();
    for (auto it = m_arrRowItems.rbegin(); it != m_arrRowItems.rend(); ++it)
        DestroyItem(*it);
}

int CZUVIGridRow::GetRowId() const
{
    // The grid numbers rows late, so reading m_nIdRow directly may give an old number.
    if (m_pWndList != nullptr)
        m_pWndList->NumberPendingRows();
    return m_nIdRow;
}

void CZUVIGridRow::SetCheck(int nState)
{
    if (HasCheckBox())
        m_nCheck = nState;
}

// --- items -----------------------------------------------------------------------------------------

CZUVIGridItem* CZUVIGridRow::GetItem(int nColumn) const
{
    if (nColumn < 0 || nColumn >= GetItemCount())
        return nullptr;
    return m_arrRowItems[size_t(nColumn)];
}

void CZUVIGridRow::AddItem(CZUVIGridItem* pItem)
{
    // The present count is the new cell's column, so this must come before the cell is appended.
    pItem->SetOwnerRow(this, GetItemCount());
    if (m_nLines > 1)
        pItem->SetMultiLine(TRUE);
    m_arrRowItems.push_back(pItem);
}

void CZUVIGridRow::RemoveItemsFrom(int nColumn)
{
    // Removes from the end, so the remaining cells keep their column numbers. A negative column
    // empties the row.
    while (GetItemCount() > std::max(nColumn, 0))
    {
        DestroyItem(m_arrRowItems.back());
        m_arrRowItems.pop_back();
    }
}

CZUVIGridItem* CZUVIGridRow::CreateItem(int nRow, int nColumn)
{
    return m_pWndList != nullptr ? m_pWndList->CreateItem(nRow, nColumn) : nullptr;
}

BOOL CZUVIGridRow::CanReplaceItem(int nColumn, CZUVIGridItem* pNewItem)
{
    if (pNewItem == nullptr || m_pWndList == nullptr)
        return FALSE;
    CZUVIGridItem* pOld = GetItem(nColumn);
    return pOld == nullptr || !pOld->IsReadOnly();
}

// The new cell takes over the old one's rectangles and selection. On FALSE nothing has changed,
// and the new cell has not been taken into the row.
BOOL CZUVIGridRow::ReplaceItem(int nColumn, CZUVIGridItem* pNewItem, BOOL bRedraw, BOOL bRepos)
{
    CZUVIGridItem* pOld = GetItem(nColumn);
    if (pOld == nullptr || pNewItem == nullptr)
        return FALSE;
    pNewItem->SetOwnerRow(this, nColumn);
    pNewItem->m_Rect = pOld->m_Rect;
    pNewItem->m_rectClip = pOld->m_rectClip;
    pNewItem->m_bSelected = pOld->m_bSelected;
    m_arrRowItems[size_t(nColumn)] = pNewItem;
    // The grid's pointers to the old cell are moved on or cleared before the release below, which
    // may destroy it.
    if (m_pWndList != nullptr && m_pWndList->m_pSelItem == pOld)
        m_pWndList->m_pSelItem = pNewItem;
    if (m_pWndList != nullptr && m_pWndList->m_pHotItem == pOld)
        m_pWndList->m_pHotItem = nullptr;
    DestroyItem(pOld);
    if (m_pWndList != nullptr)
    {
        // A repositioning keeps this row's number.
        m_pWndList->m_idRowNumber = GetRowId();
        if (bRepos)
        {
            // Reposition advances a local copy, so the rows below do not move.
            int y = m_Rect.top;
            Reposition(y);
        }
    }
    if (bRedraw)
        pNewItem->Redraw();
    return TRUE;
}

void CZUVIGridRow::DestroyItem(CZUVIGridItem* pItem)
{
    if (pItem == nullptr)
        return;
    // A client that still holds the item must not reach a row that let it go.
    pItem->m_pGridRow = nullptr;
    pItem->InternalRelease();
}

void CZUVIGridRow::CopyFrom(const CZUVIGridRow& src)
{
    // Copies just the columns both rows have; surplus cells on either side are left alone, and
    // sub-rows are not copied.
    const size_t nCommon = std::min(m_arrRowItems.size(), src.m_arrRowItems.size());
    for (size_t i = 0; i < nCommon; ++i)
        m_arrRowItems[i]->CopyFrom(*src.m_arrRowItems[i]);
    m_dwData = src.m_dwData;
    m_bGroup = src.m_bGroup;
    m_bExpanded = src.m_bExpanded;
    m_nCheck = src.m_nCheck;
    m_bEnabledLook = src.m_bEnabledLook;
    m_bDirectInput = src.m_bDirectInput;
    m_nBold = src.m_nBold;
    m_dwRowFlags = src.m_dwRowFlags;
    m_bOwnsChildren = src.m_bOwnsChildren;
    m_nLines = src.m_nLines;
    // Asked through the method, so that pending numbering of the source is done first.
    m_nIdRow = src.GetRowId();
}

void CZUVIGridRow::OnItemChanged(CZUVIGridItem* pItem, int nRow, int nColumn)
{
    if (m_pWndList != nullptr)
        m_pWndList->OnItemChanged(pItem, nRow, nColumn);
}

// --- tree ------------------------------------------------------------------------------------------

BOOL CZUVIGridRow::AddSubRow(CZUVIGridRow* pRow, BOOL bRedraw)
{
    return InsertSubRow(pRow, nullptr, bRedraw, FALSE);
}

BOOL CZUVIGridRow::InsertSubRow(CZUVIGridRow* pRow, CZUVIGridRow* pReference, BOOL bRedraw, BOOL bAtHead)
{
    // Only a group row that already belongs to a grid takes children. Say this row is at position
    // 4, its children at 5 and 7, and 6 is a child of 5. Without a reference the new row goes
    // behind 7; with 6 as reference, the search climbs to 5 and the new row lands behind 6, as the
    // second child.
    if (!m_bGroup || pRow == nullptr || m_pWndList == nullptr)
        return FALSE;
    int nGridPos = 0;
    size_t nChildPos = 0;
    if (pReference != nullptr)
    {
        // The child of this row that holds the reference; a reference outside this row's tree
        // would break the row list's pre-order.
        const CZUVIGridRow* pChild = pReference;
        while (pChild != nullptr && pChild->m_pParent != this)
            pChild = pChild->m_pParent;
        if (pChild == nullptr)
            return FALSE;
        const auto it = std::find(m_lstSubItems.begin(), m_lstSubItems.end(), pChild);
        nChildPos = size_t(it - m_lstSubItems.begin()) + 1;
        // Behind the whole subtree of that child, not just behind the child, or the new row would
        // split the subtree in the flat list.
        nGridPos = m_pWndList->FindRowPos(pChild->GetLastOfTree());
    }
    else if (bAtHead)
    {
        // Directly behind this row, ahead of its present children; the child position stays 0.
        nGridPos = m_pWndList->FindRowPos(this);
    }
    else
    {
        nChildPos = m_lstSubItems.size();
        nGridPos = m_pWndList->FindRowPos(GetLastOfTree());
    }
    // The parent is set before the grid takes the row in, so the grid sees it with its place in
    // the tree known.
    pRow->SetParent(this);
    m_lstSubItems.insert(m_lstSubItems.begin() + std::ptrdiff_t(nChildPos), pRow);
    m_pWndList->InsertRowAfter(nGridPos, pRow, bRedraw);
    // The total leaves out the lines of a collapsed row's children, as collapsing does.
    if (!m_bExpanded)
        m_pWndList->AddExtraLines(-pRow->GetExtraLines());
    return TRUE;
}

const CZUVIGridRow* CZUVIGridRow::GetLastOfTree() const
{
    // In pre-order the tree ends with its deepest last child: found without counting the tree.
    const CZUVIGridRow* pLast = this;
    while (!pLast->m_lstSubItems.empty())
        pLast = pLast->m_lstSubItems.back();
    return pLast;
}

CZUVIGridRow* CZUVIGridRow::GetSubRow(int nIndex) const
{
    if (nIndex < 0 || nIndex >= int(m_lstSubItems.size()))
        return nullptr;
    return m_lstSubItems[size_t(nIndex)];
}

int CZUVIGridRow::GetSubRowCount(BOOL bRecursive) const
{
    int nCount = int(m_lstSubItems.size());
    if (bRecursive)
    {
        for (const CZUVIGridRow* pChild : m_lstSubItems)
            nCount += pChild->GetSubRowCount(TRUE);
    }
    return nCount;
}

// Each child is followed at once by its own subtree, which is the order of the grid's flat list.
void CZUVIGridRow::CollectSubRows(std::vector<CZUVIGridRow*>& rows, BOOL bRecursive) const
{
    for (CZUVIGridRow* pChild : m_lstSubItems)
    {
        rows.push_back(pChild);
        if (bRecursive)
            pChild->CollectSubRows(rows, TRUE);
    }
}

// The index is a row number in the grid, not a position among the children as in GetSubRow.
CZUVIGridRow* CZUVIGridRow::FindSubRow(int nIndex) const
{
    for (CZUVIGridRow* pChild : m_lstSubItems)
    {
        if (pChild->GetRowId() == nIndex)
            return pChild;
        if (CZUVIGridRow* pFound = pChild->FindSubRow(nIndex))
            return pFound;
    }
    return nullptr;
}

// With duplicate data the first match in tree order wins, so a deep descendant of an early child
// comes before a later child.
CZUVIGridRow* CZUVIGridRow::FindSubRowByData(DWORD_PTR dwData) const
{
    for (CZUVIGridRow* pChild : m_lstSubItems)
    {
        if (pChild->m_dwData == dwData)
            return pChild;
        if (CZUVIGridRow* pFound = pChild->FindSubRowByData(dwData))
            return pFound;
    }
    return nullptr;
}

// Counts the parents: a top-level row gives 0.
int CZUVIGridRow::GetHierarchyLevel() const
{
    int nLevel = 0;
    for (const CZUVIGridRow* pParent = m_pParent; pParent != nullptr; pParent = pParent->m_pParent)
        ++nLevel;
    return nLevel;
}

// Looks at true ancestors only; a row is not a sub-row of itself.
BOOL CZUVIGridRow::IsSubRowOf(const CZUVIGridRow* pRow) const
{
    for (const CZUVIGridRow* pParent = m_pParent; pParent != nullptr; pParent = pParent->m_pParent)
    {
        if (pParent == pRow)
            return TRUE;
    }
    return FALSE;
}

// Moves a multi-line row's count from the old parent to the new one. The child lists are not
// touched; the caller has to keep them in step.
void CZUVIGridRow::SetParent(CZUVIGridRow* pParent)
{
    if (m_nLines > 1 && pParent != m_pParent)
    {
        if (m_pParent != nullptr)
            --m_pParent->m_nMultiLineChildren;
        if (pParent != nullptr)
            ++pParent->m_nMultiLineChildren;
    }
    m_pParent = pParent;
}

void CZUVIGridRow::SetOwnerList(CZUVIGridCtrl* pWndList)
{
    // Lines are added only when the grid really changes, so handing over the same grid twice does
    // not count them twice. The children are visited either way.
    if (m_pWndList != pWndList)
    {
        m_pWndList = pWndList;
        if (pWndList != nullptr)
            pWndList->AddExtraLines(GetExtraLines());
    }
    for (CZUVIGridRow* pChild : m_lstSubItems)
        pChild->SetOwnerList(pWndList);
}

void CZUVIGridRow::SetLinesNumber(int nLines)
{
    m_nLines = std::max(nLines, 1);
    // The row's new height needs a whole layout.
    if (m_pWndList != nullptr)
        m_pWndList->m_bRowsPlaced = FALSE;
}

int CZUVIGridRow::GetChildrenExtraLines() const
{
    int nLines = 0;
    for (const CZUVIGridRow* pChild : m_lstSubItems)
        nLines += pChild->GetExtraLines();
    return nLines;
}

// One collapsed ancestor is enough to hide the row, and the filter is asked only when all of them
// are expanded.
BOOL CZUVIGridRow::IsShownByFilter()
{
    for (const CZUVIGridRow* pParent = m_pParent; pParent != nullptr; pParent = pParent->m_pParent)
    {
        if (!pParent->m_bExpanded)
            return FALSE;
    }
    return !IsFilteredOut();
}

BOOL CZUVIGridRow::IsFilteredOut()
{
    return m_pWndList != nullptr && m_pWndList->FilterRow(this);
}

void CZUVIGridRow::Expand(BOOL bExpand)
{
    // Nothing happens when the state is already right or there are no children to show or hide.
    if (BOOL(m_bExpanded) == (bExpand != FALSE) || m_lstSubItems.empty())
        return;
    std::optional<CWaitCursor> wait;
    if (m_pWndList != nullptr && m_pWndList->IsWaitCursor())
        wait.emplace();
    // Called before the flag changes, so the handler still sees the old state in m_bExpanded.
    OnExpand(bExpand);
    m_bExpanded = bExpand != FALSE;
    if (m_pWndList == nullptr)
        return;
    // Kept with or without a window, so that removing rows later takes off what was added.
    if (m_nMultiLineChildren > 0)
        m_pWndList->AddExtraLines(bExpand ? GetChildrenExtraLines() : -GetChildrenExtraLines());
    if (m_pWndList->GetSafeHwnd() == nullptr)
        return;
    // The rows themselves did not change: only their placement, from this row down when it can be.
    if (!m_pWndList->LayOutExpandedRow(this))
    {
        // The changed mark is put aside during the layout and restored afterwards, so a change
        // noted earlier is not lost.
        const BOOL bRowsChanged = m_pWndList->m_bRowsChanged;
        m_pWndList->m_bRowsChanged = FALSE;
        m_pWndList->AdjustLayout();
        if (m_nLines > 1 && !m_pWndList->IsVirtualMode())
            m_pWndList->AdjustLayout();
        m_pWndList->m_bRowsChanged = bRowsChanged;
    }
    CRect rectBelow;
    m_pWndList->GetClientRect(rectBelow);
    // Rows above this one have not moved, so painting starts at its top edge.
    rectBelow.top = m_Rect.top;
    m_pWndList->InvalidateRect(rectBelow);
    m_pWndList->UpdateWindow();
}

BOOL CZUVIGridRow::HasExpandButton() const
{
    return m_pWndList != nullptr && m_bGroup && !m_lstSubItems.empty();
}

BOOL CZUVIGridRow::HasCheckBox() const
{
    return m_pWndList != nullptr && m_pWndList->IsRowCheckBoxesEnabled();
}

// --- texts -----------------------------------------------------------------------------------------

CString CZUVIGridRow::FormatRow()
{
    if (m_arrRowItems.empty() || !IsEnabled())
        return L"There is no items in this row.";
    const TCHAR chSeparator = m_pWndList != nullptr ? m_pWndList->GetRowTextSeparator() : L',';
    CString separator;
    separator.Format(L"%c ", chSeparator);
    CString text;
    for (size_t i = 0; i < m_arrRowItems.size(); ++i)
    {
        if (i > 0)
            text += separator;
        text += m_arrRowItems[i]->FormatItem();
    }
    return text;
}

CString CZUVIGridRow::GetName()
{
    CString strCaption;
    if ((m_dwRowFlags & kFlagGroupByRow) != 0 && m_pWndList != nullptr &&
        m_pWndList->GetRowGroupCaption(this, strCaption))
        return strCaption;
    return m_bGroup ? CString(L"Group") : CString();
}

// --- placement -------------------------------------------------------------------------------------

void CZUVIGridRow::Reposition(int& y)
{
    // Without a grid there is no number and no place, and y is left as it was.
    if (m_pWndList == nullptr)
    {
        m_nIdRow = -1;
        return;
    }
    // Numbers come from a running counter of the grid, so rows must be repositioned in list order.
    // Hidden rows use up a number too.
    m_nIdRow = m_pWndList->m_idRowNumber++;
    // A missed shift is settled now, since applied later it would move the new rectangle, which
    // already allows for scrolling.
    if (IsBehindGrid())
        TakeMissedShift();
    const CRect rectOld = m_Rect;
    // A hidden row keeps its items' rectangles and takes no room.
    if (!IsShownByFilter())
    {
        // The cells are brought up to date while the row still has its old rectangle, which they
        // may need for their placement.
        CatchUpShift();
        m_Rect.SetRectEmpty();
    }
    else
    {
        const int nHeight = CalcHeight();
        const CRect& rectList = m_pWndList->GetListRect();
        const int nLeft = rectList.left - m_pWndList->GetHorzScrollOffset();
        CRect rect(nLeft, y, nLeft + m_pWndList->GetColumnsInfo().GetTotalWidth(), y + nHeight);
        SpareHookE(rect);
        m_Rect = rect;
        // The cells are placed only when CatchUpShift needs them, which spares the work for rows
        // nobody looks at.
        m_bItemsUnplaced = TRUE;
        // Passes the next row its top edge: from 100, a row 20 high leaves 120.
        y += nHeight;
    }
    OnRepositionHook(rectOld.left, rectOld.top, rectOld.right, rectOld.bottom);
}

// Frozen columns hold still only in purely horizontal moves; a vertical one carries every cell
// along.
BOOL CZUVIGridRow::IsItemFixedOnShift(const CZUVIGridItem& item, int dy) const
{
    if (dy != 0 || m_pWndList == nullptr)
        return FALSE;
    const CZUVIGridColumnsInfo& columns = m_pWndList->GetColumnsInfo();
    return columns.GetFrozenColumnCount() > 0 && columns.IsFrozenColumn(item.m_nIdColumn);
}

CRect CZUVIGridRow::GetRect() const
{
    // Const to the caller, yet it may first move the stored rectangle to where the grid has
    // scrolled.
    if (m_pWndList != nullptr && IsBehindGrid())
        const_cast<CZUVIGridRow*>(this)->TakeMissedShift();
    return m_Rect;
}

void CZUVIGridRow::CatchUpShift() const
{
    if (m_pWndList == nullptr)
        return;
    auto* pSelf = const_cast<CZUVIGridRow*>(this);
    if (IsBehindGrid())
        pSelf->TakeMissedShift();
    if (m_bItemsUnplaced)
    {
        // Cleared before the placing, so a nested call that gets here again does not start it a
        // second time.
        pSelf->m_bItemsUnplaced = FALSE;
        pSelf->RepositionItems();
    }
}

// Needs a grid; the callers test for one first.
BOOL CZUVIGridRow::IsBehindGrid() const
{
    return m_pWndList->GetRowsShift() != m_ptShift || m_pWndList->GetColumnsLayout() != m_nColumnsLayout;
}

void CZUVIGridRow::TakeMissedShift()
{
    // Differences of wrapping sums: right while the real distance fits in an int.
    const CPoint ptGrid = m_pWndList->GetRowsShift();
    // Example of a total that wrapped: from 2147483640 to -2147483646 the unsigned difference is
    // 10, the true distance.
    const int dx = int(unsigned(ptGrid.x) - unsigned(m_ptShift.x));
    const int dy = int(unsigned(ptGrid.y) - unsigned(m_ptShift.y));
    m_ptShift = ptGrid;
    // An empty rectangle marks a hidden row and has to stay empty.
    if (!m_Rect.IsRectEmpty())
        m_Rect.OffsetRect(dx, dy);
    if (m_nColumnsLayout != m_pWndList->GetColumnsLayout())
    {
        // The row spans the columns as they are now, and its cells are placed again.
        m_nColumnsLayout = m_pWndList->GetColumnsLayout();
        if (!m_Rect.IsRectEmpty())
        {
            m_Rect.right = m_Rect.left + m_pWndList->GetColumnsInfo().GetTotalWidth();
            m_bItemsUnplaced = TRUE;
        }
    }
    // Unplaced items take their cells from the moved row.
    if (m_bItemsUnplaced)
        return;
    const CZUVIGridColumnsInfo& columns = m_pWndList->GetColumnsInfo();
    const BOOL bFrozen = columns.GetFrozenColumnCount() > 0;
    for (CZUVIGridItem* pItem : m_arrRowItems)
    {
        if (pItem->m_Rect.IsRectEmpty())
            continue;
        // Frozen columns stay put on horizontal scrolls.
        const int dxItem = bFrozen && columns.IsFrozenColumn(pItem->m_nIdColumn) ? 0 : dx;
        pItem->OffsetRects(dxItem, dy);
    }
}

void CZUVIGridRow::Shift(int dx, int dy)
{
    // Older movement comes first, so that this one starts from the right place.
    CatchUpShift();
    // Records the distance as taken; otherwise TakeMissedShift would add it a second time.
    m_ptShift = CZUVIGridCtrl::AddShift(m_ptShift, dx, dy);
    const BOOL bWindow = m_pWndList != nullptr && m_pWndList->GetSafeHwnd() != nullptr;
    for (CZUVIGridItem* pItem : m_arrRowItems)
    {
        if (pItem->m_Rect.IsRectEmpty())
            continue;
        // A frozen cell keeps its rectangle and is repainted where it stands, in a strip two
        // pixels wider than itself.
        if (IsItemFixedOnShift(*pItem, dy))
        {
            if (bWindow)
            {
                CRect rectRepaint = pItem->m_Rect;
                rectRepaint.right += 2;
                m_pWndList->InvalidateRect(rectRepaint);
            }
            continue;
        }
        const CRect rectOld = pItem->m_Rect;
        pItem->OffsetRects(dx, dy);
        if (!pItem->IsMerged())
            pItem->SpareHookA(rectOld);
    }
    if (m_Rect.IsRectEmpty())
        return;
    const CRect rectOld = m_Rect;
    m_Rect.OffsetRect(dx, dy);
    OnRepositionHook(rectOld.left, rectOld.top, rectOld.right, rectOld.bottom);
}

// Stops at the first cell whose SpareHookF answers true; a row without cells gives FALSE.
BOOL CZUVIGridRow::IsAnyItemFlagged()
{
    return std::any_of(m_arrRowItems.begin(), m_arrRowItems.end(),
                       [](CZUVIGridItem* pItem) { return pItem->SpareHookF(); });
}

// --- caption row -----------------------------------------------------------------------------------

CZUVIGridCaptionRow::CZUVIGridCaptionRow() : CZUVIGridCaptionRow(CString()) {}

CZUVIGridCaptionRow::CZUVIGridCaptionRow(const CString& strCaption, DWORD_PTR dwData)
    : CZUVIGridRow(strCaption, dwData, 10), m_strCaption(strCaption)
{
    // The base constructor for texts has just marked the row as a group. Taking that back means
    // that InsertSubRow refuses to give it children.
    m_bGroup = FALSE;
}
