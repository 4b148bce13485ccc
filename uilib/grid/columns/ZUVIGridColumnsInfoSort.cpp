// The columns info's sort and grouping state: sort directions, grouping levels and the order in
// which a sort compares its columns.

#include "uilib/grid/columns/ZUVIGridColumnsInfo.h"

#include <algorithm>

// Holds the sort directions in a map keyed by column, where 0 counts as not sorted, and the
// grouping columns in a list whose index is the grouping level. InsertGroupColumn keeps a column
// from entering that list twice. GetCompareColumns reads both to build the list for a sort, with
// the grouping columns ahead of the sort columns.
void CZUVIGridColumnsInfo::RemoveSortColumn(int nColumn)
{
    m_mapSortColumn.erase(nColumn);
}

int CZUVIGridColumnsInfo::GetSortColumnCount() const
{
    return int(std::count_if(m_mapSortColumn.begin(), m_mapSortColumn.end(),
                             [](const auto& entry) { return entry.second != 0; }));
}

int CZUVIGridColumnsInfo::GetSortColumn() const
{
    // With multiple sorting there is no single answer, so the result is the same -1 as for no
    // sorting.
    if (m_bMultipleSort)
        return -1;
    for (const auto& [nColumn, nDirection] : m_mapSortColumn)
    {
        if (nDirection != 0)
            return nColumn;
    }
    return -1;
}

int CZUVIGridColumnsInfo::GetGroupColumn(int nLevel) const
{
    return nLevel >= 0 && nLevel < GetGroupColumnCount() ? m_lstGroupColumns[size_t(nLevel)] : -1;
}

int CZUVIGridColumnsInfo::GetGroupColumnPos(int nColumn) const
{
    const auto it = std::find(m_lstGroupColumns.begin(), m_lstGroupColumns.end(), nColumn);
    return it != m_lstGroupColumns.end() ? int(it - m_lstGroupColumns.begin()) : -1;
}

BOOL CZUVIGridColumnsInfo::InsertGroupColumn(int nLevel, int nColumn)
{
    if (!IsValidColumn(nColumn) || IsGroupColumn(nColumn))
        return FALSE;
    // A level outside the list appends. With two levels, both -1 and 2 insert at index 2, which is
    // how a drop behind the last button of the group-by box arrives.
    const size_t nPos = nLevel >= 0 && nLevel < GetGroupColumnCount() ? size_t(nLevel) : m_lstGroupColumns.size();
    m_lstGroupColumns.insert(m_lstGroupColumns.begin() + std::ptrdiff_t(nPos), nColumn);
    return TRUE;
}

BOOL CZUVIGridColumnsInfo::RemoveGroupColumn(int nColumn)
{
    const int nLevel = GetGroupColumnPos(nColumn);
    if (nLevel < 0)
        return FALSE;
    // Deeper levels move up by one, so a level worked out before this call may have to be lowered.
    m_lstGroupColumns.erase(m_lstGroupColumns.begin() + nLevel);
    return TRUE;
}

int CZUVIGridColumnsInfo::GetCompareColumns(std::vector<int>& columns, int nCount) const
{
    columns.clear();
    // A negative nCount asks for all of them; otherwise add stops taking columns once the limit is
    // reached, so grouping columns use it up first.
    const size_t nWanted = nCount < 0 ? m_lstGroupColumns.size() + size_t(GetSortColumnCount()) : size_t(nCount);
    const auto add = [&](int nColumn)
    {
        if (columns.size() < nWanted)
            columns.push_back(nColumn);
    };
    for (int nColumn : m_lstGroupColumns)
        add(nColumn);

    // Sort columns: by priority first, then by display order, then the rest by index.
    std::vector<int> sortColumns;
    const auto takeSorted = [&](int nColumn)
    {
        // The pass that takes a column first fixes its place. With priority 4 and display order 2,
        // 4, 7, all sorted, the result is 4, 2, 7.
        if (GetColumnState(nColumn) != 0 &&
            std::find(sortColumns.begin(), sortColumns.end(), nColumn) == sortColumns.end())
            sortColumns.push_back(nColumn);
    };
    for (int nColumn : m_arrSortingPriority)
        takeSorted(nColumn);
    for (int nColumn : m_arrDisplayOrder)
        takeSorted(nColumn);
    for (const auto& entry : m_mapSortColumn)
        takeSorted(entry.first);
    for (int nColumn : sortColumns)
        add(nColumn);
    return int(columns.size());
}
