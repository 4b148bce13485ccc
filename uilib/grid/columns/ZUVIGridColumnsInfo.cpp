/*
 * Holds the grid's column records in a vector and answers questions about them by column index.
 * The sort directions, grouping levels, display order and sorting priority refer to columns by
 * that index, so inserting a column has to renumber them together with the vector. An empty
 * display order means plain index order; the first successful MoveColumn fills it, and the walk
 * then follows it. Position queries go through GetNextVisibleColumn, and field access goes through
 * GetColumn, which turns a bad index into null and so into a fallback value or FALSE.
 */
#include "uilib/grid/columns/ZUVIGridColumnsInfo.h"

#include "uilib/grid/control/ZUVIGridCtrl.h"

#include <algorithm>

// The caption can be hidden only when there is an image to show instead; with iImage -1 the
// request is dropped, so the header item is not left blank.
CZUVIGridColumnsItem::CZUVIGridColumnsItem(LPCTSTR lpszCaption, int nWidth, int iImage, BOOL bHideCaption)
    : m_nDefaultSize(nWidth), m_strName(lpszCaption), m_bHideCaption(bHideCaption && iImage >= 0), m_iImage(iImage)
{
}

CZUVIGridColumnsInfo::~CZUVIGridColumnsInfo()
{
    // The vector holds plain pointers that this object owns, so the items must be deleted by hand,
    // last column first.
    for (auto it = m_arrColumns.rbegin(); it != m_arrColumns.rend(); ++it)
        delete *it;
}

// --- columns -----------------------------------------------------------------------------------------

int CZUVIGridColumnsInfo::InsertColumn(int nPos, LPCTSTR lpszCaption, int nWidth, int iImage, BOOL bHideCaption)
{
    const int nCount = int(m_arrColumns.size());
    // A position equal to the count is accepted and appends.
    if (nPos < 0 || nPos > nCount)
        return -1;
    m_arrColumns.insert(
        m_arrColumns.begin() + nPos,
        new CZUVIGridColumnsItem(lpszCaption != nullptr ? lpszCaption : L"", nWidth, iImage, bHideCaption));
    // The old records are renumbered before the new index is added, or the new entry would be
    // shifted too. With the order {2, 0, 1}, inserting at 1 gives {3, 0, 2} and then {3, 0, 2, 1}:
    // the new column is shown last.
    if (nPos < nCount)
        ShiftColumnRecords(nPos);
    // An empty order stays empty, so in index order the new column appears at its own index.
    if (!m_arrDisplayOrder.empty())
        m_arrDisplayOrder.push_back(nPos);
    return nPos;
}

void CZUVIGridColumnsInfo::ShiftColumnRecords(int nInsertedPos)
{
    // Map keys cannot be changed in place, so the sort columns are rebuilt under their new indexes
    // and swapped in.
    std::map<int, int> shifted;
    for (const auto& [nColumn, nDirection] : m_mapSortColumn)
        shifted[nColumn >= nInsertedPos ? nColumn + 1 : nColumn] = nDirection;
    m_mapSortColumn.swap(shifted);
    for (int& nColumn : m_lstGroupColumns)
    {
        if (nColumn >= nInsertedPos)
            ++nColumn;
    }
    for (int& nColumn : m_arrDisplayOrder)
    {
        if (nColumn >= nInsertedPos)
            ++nColumn;
    }
    for (int& nColumn : m_arrSortingPriority)
    {
        if (nColumn >= nInsertedPos)
            ++nColumn;
    }
}

void CZUVIGridColumnsInfo::DeleteAllColumns()
{
    for (auto it = m_arrColumns.rbegin(); it != m_arrColumns.rend(); ++it)
        delete *it;
    m_arrColumns.clear();
    m_mapSortColumn.clear();
    m_lstGroupColumns.clear();
    m_arrDisplayOrder.clear();
    m_arrSortingPriority.clear();
    // Raised last, so that the grid finds the columns and all the records that index them already
    // empty.
    OnHeaderChanged();
}

int CZUVIGridColumnsInfo::GetColumnCount(BOOL bVisibleOnly) const
{
    if (!bVisibleOnly)
        return int(m_arrColumns.size());
    return int(std::count_if(m_arrColumns.begin(), m_arrColumns.end(),
                             [](const CZUVIGridColumnsItem* pColumn) { return pColumn->m_bVisible; }));
}

LPCTSTR CZUVIGridColumnsInfo::GetColumnName(int nColumn) const
{
    const CZUVIGridColumnsItem* pColumn = GetColumn(nColumn);
    // Points into the column's own string: it holds only until the name changes or the column is
    // deleted. Null means a bad index, not an empty name.
    return pColumn != nullptr ? pColumn->m_strName.GetString() : nullptr;
}

BOOL CZUVIGridColumnsInfo::SetColumnName(int nColumn, LPCTSTR lpszName)
{
    CZUVIGridColumnsItem* pColumn = GetColumn(nColumn);
    if (pColumn == nullptr)
        return FALSE;
    pColumn->m_strName = lpszName != nullptr ? lpszName : L"";
    return TRUE;
}

namespace grid_columns_info
{
// Reads one field of a column, or the fallback outside the array.
template <typename T>
T Read(const CZUVIGridColumnsItem* pColumn, T CZUVIGridColumnsItem::*field, T fallback)
{
    return pColumn != nullptr ? pColumn->*field : fallback;
}

// Stores one field and reports FALSE for a bad index. Nothing is repainted or laid out again here,
// so setters built on it leave that to their caller.
template <typename T>
BOOL Write(CZUVIGridColumnsItem* pColumn, T CZUVIGridColumnsItem::*field, T value)
{
    if (pColumn == nullptr)
        return FALSE;
    pColumn->*field = value;
    return TRUE;
}
}  // namespace grid_columns_info

using namespace grid_columns_info;

int CZUVIGridColumnsInfo::GetColumnImage(int nColumn) const
{
    return Read(GetColumn(nColumn), &CZUVIGridColumnsItem::m_iImage, -1);
}

BOOL CZUVIGridColumnsInfo::SetColumnImage(int nColumn, int iImage)
{
    return Write(GetColumn(nColumn), &CZUVIGridColumnsItem::m_iImage, iImage);
}

int CZUVIGridColumnsInfo::GetColumnAlign(int nColumn) const
{
    return Read(GetColumn(nColumn), &CZUVIGridColumnsItem::m_nAlign, 0);
}

BOOL CZUVIGridColumnsInfo::SetColumnAlign(int nColumn, int nAlign)
{
    return Write(GetColumn(nColumn), &CZUVIGridColumnsItem::m_nAlign, nAlign);
}

int CZUVIGridColumnsInfo::GetHeaderAlign(int nColumn) const
{
    return Read(GetColumn(nColumn), &CZUVIGridColumnsItem::m_nHeaderAlign, 0);
}

BOOL CZUVIGridColumnsInfo::SetHeaderAlign(int nColumn, int nAlign)
{
    return Write(GetColumn(nColumn), &CZUVIGridColumnsItem::m_nHeaderAlign, nAlign);
}

BOOL CZUVIGridColumnsInfo::GetColumnTextHidden(int nColumn) const
{
    return Read(GetColumn(nColumn), &CZUVIGridColumnsItem::m_bHideCaption, BOOL(FALSE));
}

BOOL CZUVIGridColumnsInfo::SetColumnTextHidden(int nColumn, BOOL bHide)
{
    return Write(GetColumn(nColumn), &CZUVIGridColumnsItem::m_bHideCaption, bHide);
}

BOOL CZUVIGridColumnsInfo::GetHeaderMultiLine(int nColumn) const
{
    return Read(GetColumn(nColumn), &CZUVIGridColumnsItem::m_bHeaderWordWrap, BOOL(FALSE));
}

BOOL CZUVIGridColumnsInfo::SetHeaderMultiLine(int nColumn, BOOL bWrap)
{
    return Write(GetColumn(nColumn), &CZUVIGridColumnsItem::m_bHeaderWordWrap, bWrap);
}

BOOL CZUVIGridColumnsInfo::IsTextTruncated(int nColumn) const
{
    return Read(GetColumn(nColumn), &CZUVIGridColumnsItem::m_bCaptionTruncated, BOOL(FALSE));
}

BOOL CZUVIGridColumnsInfo::SetTextTruncated(int nColumn, BOOL bTruncated)
{
    return Write(GetColumn(nColumn), &CZUVIGridColumnsItem::m_bCaptionTruncated, bTruncated);
}

BOOL CZUVIGridColumnsInfo::IsColumnVisible(int nColumn) const
{
    return Read(GetColumn(nColumn), &CZUVIGridColumnsItem::m_bVisible, BOOL(FALSE));
}

BOOL CZUVIGridColumnsInfo::SetColumnVisible(int nColumn, BOOL bVisible)
{
    return Write(GetColumn(nColumn), &CZUVIGridColumnsItem::m_bVisible, bVisible);
}

BOOL CZUVIGridColumnsInfo::GetColumnWidthAutoSize(int nColumn) const
{
    // The field has the opposite sense. The fallback TRUE makes a bad index read as not
    // auto-sized.
    return !Read(GetColumn(nColumn), &CZUVIGridColumnsItem::m_bFixedSize, BOOL(TRUE));
}

BOOL CZUVIGridColumnsInfo::SetColumnWidthAutoSize(int nColumn, BOOL bAutoSize)
{
    return Write(GetColumn(nColumn), &CZUVIGridColumnsItem::m_bFixedSize, BOOL(!bAutoSize));
}

int CZUVIGridColumnsInfo::GetColumnDefaultWidth(int nColumn) const
{
    return Read(GetColumn(nColumn), &CZUVIGridColumnsItem::m_nDefaultSize, 0);
}

BOOL CZUVIGridColumnsInfo::SetColumnDefaultWidth(int nColumn, int nWidth)
{
    return Write(GetColumn(nColumn), &CZUVIGridColumnsItem::m_nDefaultSize, nWidth);
}

BOOL CZUVIGridColumnsInfo::SetStretchedWidth(int nColumn, int nWidth)
{
    return Write(GetColumn(nColumn), &CZUVIGridColumnsItem::m_nStretchedWidth, nWidth);
}

int CZUVIGridColumnsInfo::GetColumnWidth(int nColumn) const
{
    const CZUVIGridColumnsItem* pColumn = GetColumn(nColumn);
    if (pColumn == nullptr)
        return 0;
    // In stretch mode the width stored by SetStretchedWidth is returned as it is; neither the zoom
    // nor the width hook is applied to it.
    if (m_bAutoSize)
        return pColumn->m_nStretchedWidth;
    if (!pColumn->m_bVisible)
        return 0;
    // GetUnzoomedWidth needs somewhere to report the source of the width; it makes no difference
    // here.
    BOOL bFromHook = FALSE;
    return Zoomed(GetUnzoomedWidth(nColumn, bFromHook));
}

BOOL CZUVIGridColumnsInfo::GetColumnWidthLimits(int nColumn, int& nMinWidth, int& nMaxWidth) const
{
    const CZUVIGridColumnsItem* pColumn = GetColumn(nColumn);
    // This exit leaves both limits untouched, whereas the fixed-width one below sets them to the
    // current width.
    if (!m_bAutoSize || pColumn == nullptr || m_pWndList == nullptr)
        return FALSE;
    if (pColumn->m_bFixedSize)
    {
        nMinWidth = nMaxWidth = GetColumnWidth(nColumn);
        return FALSE;
    }
    // With a total of 300, three columns of 100 and minimums of 20, the middle one may grow to 300
    // - 100 - 20 = 180.
    nMinWidth = m_pWndList->OnGetColumnMinWidth(nColumn);
    // The columns after it can shrink to their minimum; those before it keep their widths.
    nMaxWidth = m_nTotalWidth;
    BOOL bAfter = FALSE;
    for (int nOther : GetVisibleOrder())
    {
        if (nOther == nColumn)
            bAfter = TRUE;
        else
            nMaxWidth -= bAfter ? m_pWndList->OnGetColumnMinWidth(nOther) : GetColumnWidth(nOther);
    }
    if (nMinWidth < nMaxWidth)
        return TRUE;
    // There is no room to resize, so the range collapses to the minimum and the column counts as
    // not resizable.
    nMaxWidth = nMinWidth;
    return FALSE;
}

// --- display order -----------------------------------------------------------------------------------

int CZUVIGridColumnsInfo::GetNextVisibleColumn(int& nPos) const
{
    // A stored order is stepped entry by entry without looking at visibility, which is why the
    // callers test IsColumnVisible themselves. The index-order walk below skips hidden columns on
    // its own.
    if (!m_arrDisplayOrder.empty())
        return nPos >= 0 && size_t(nPos) < m_arrDisplayOrder.size() ? m_arrDisplayOrder[size_t(nPos++)] : -1;
    while (nPos >= 0 && size_t(nPos) < m_arrColumns.size())
    {
        const int nColumn = nPos++;
        if (m_arrColumns[size_t(nColumn)]->m_bVisible)
            return nColumn;
    }
    return -1;
}

std::vector<int> CZUVIGridColumnsInfo::GetVisibleOrder() const
{
    std::vector<int> order;
    int nPos = 0;
    for (int nColumn = GetNextVisibleColumn(nPos); nColumn != -1; nColumn = GetNextVisibleColumn(nPos))
    {
        if (IsColumnVisible(nColumn))
            order.push_back(nColumn);
    }
    return order;
}

int CZUVIGridColumnsInfo::GetColumnOrderArray(LPINT pOrderArray, int nCount) const
{
    const std::vector<int> order = GetVisibleOrder();
    // With -1 the array needs room for every visible column. Fewer entries than asked for may be
    // written, so the caller must go by the returned count.
    const size_t nWanted = nCount < 0 ? m_arrColumns.size() : size_t(nCount);
    const size_t nWritten = std::min(nWanted, order.size());
    std::copy_n(order.begin(), nWritten, pOrderArray);
    return int(nWritten);
}

// Both mappings walk the display order in place: they are asked per cell of large selections.
int CZUVIGridColumnsInfo::GetColumnDisplayPos(int nColumn) const
{
    int nPos = 0;
    int nDisplayPos = 0;
    for (int nShown = GetNextVisibleColumn(nPos); nShown != -1; nShown = GetNextVisibleColumn(nPos))
    {
        // Hidden columns do not use up a position: in the order {2, 0, 1} with column 0 hidden,
        // column 1 is at position 1.
        if (!IsColumnVisible(nShown))
            continue;
        if (nShown == nColumn)
            return nDisplayPos;
        ++nDisplayPos;
    }
    return -1;
}

int CZUVIGridColumnsInfo::GetColumnAtDisplayPos(int nPos) const
{
    if (nPos < 0)
        return -1;
    // nWalk is the raw place in the walk and nReached counts the visible columns passed; they part
    // as soon as a stored order holds a hidden column.
    int nWalk = 0;
    int nReached = 0;
    for (int nShown = GetNextVisibleColumn(nWalk); nShown != -1; nShown = GetNextVisibleColumn(nWalk))
    {
        if (!IsColumnVisible(nShown))
            continue;
        if (nReached == nPos)
            return nShown;
        ++nReached;
    }
    return -1;
}

BOOL CZUVIGridColumnsInfo::MoveColumn(int nNewPosition, int nColumn)
{
    if (!IsColumnVisible(nColumn))
        return FALSE;
    std::vector<int> order = GetVisibleOrder();
    // A column shown again after the order was built has no entry yet.
    order.erase(std::remove(order.begin(), order.end(), nColumn), order.end());
    // The position counts the places left once the column is taken out. Moving column 0 to
    // position 2 in {0, 1, 2, 3} gives {1, 2, 0, 3}, and 3 is the last valid position. A refusal
    // leaves the stored order unchanged.
    if (nNewPosition < 0 || nNewPosition > int(order.size()))
        return FALSE;
    order.insert(order.begin() + nNewPosition, nColumn);
    // Only visible columns are stored, so hidden ones drop out of the order here.
    m_arrDisplayOrder = order;
    OnHeaderChanged();
    return TRUE;
}

BOOL CZUVIGridColumnsInfo::IsFrozenColumn(int nColumn) const
{
    const int nOrder = GetColumnDisplayPos(nColumn);
    // Freezing goes by display position, so moving a column can freeze or unfreeze it. A hidden
    // column has position -1 and is not frozen, and the initial count of -1 freezes none.
    return nOrder >= 0 && nOrder < m_nFrozenColumns;
}

// --- sort state and header ---------------------------------------------------------------------------

int CZUVIGridColumnsInfo::GetColumnState(int nColumn) const
{
    // Looked up with find, since an entry in the map is what marks a column as sorted.
    const auto it = m_mapSortColumn.find(nColumn);
    return it != m_mapSortColumn.end() ? it->second : 0;
}

void CZUVIGridColumnsInfo::SetSortColumn(int nColumn, BOOL bAscending, BOOL bAdd)
{
    if (!IsValidColumn(nColumn))
        return;
    // Adding needs both bAdd and the multiple-sort switch. A column already in the map just takes
    // the new direction.
    if (!bAdd || !m_bMultipleSort)
        m_mapSortColumn.clear();
    m_mapSortColumn[nColumn] = bAscending ? 1 : -1;
}

void CZUVIGridColumnsInfo::SetHeaderCheckState(BOOL bChecked)
{
    m_bHeaderCheckState = bChecked;
    // The state is kept even before the grid has a window; only the repaint needs one.
    if (m_pWndList != nullptr && m_pWndList->GetSafeHwnd() != nullptr)
        m_pWndList->Invalidate();
}

void CZUVIGridColumnsInfo::OnHeaderChanged()
{
    if (m_pWndList != nullptr && m_pWndList->GetSafeHwnd() != nullptr)
        m_pWndList->OnHeaderChanged();
}

void CZUVIGridColumnsInfo::GetHeaderTooltip(int nColumn, CString& strText) const
{
    strText.Empty();
    // A bad index reads as not truncated, so the null name is never assigned here.
    if (IsTextTruncated(nColumn))
        strText = GetColumnName(nColumn);
}

// --- export and saved state --------------------------------------------------------------------------

int CZUVIGridColumnsInfo::GetFirstVisibleColumn() const
{
    const std::vector<int> order = GetVisibleOrder();
    return order.empty() ? -1 : order.front();
}

int CZUVIGridColumnsInfo::GetLastVisibleColumn() const
{
    const std::vector<int> order = GetVisibleOrder();
    return order.empty() ? -1 : order.back();
}

void CZUVIGridColumnsInfo::RestoreLayout(const std::vector<int>& order, const std::vector<int>& groups,
                                         const std::map<int, int>& sort)
{
    // An empty order brings back index order. The sorting priority is kept, and no header change
    // is raised, so the caller has to refresh the grid.
    m_arrDisplayOrder = order;
    m_lstGroupColumns = groups;
    m_mapSortColumn = sort;
}
