// The grid's order of rows: sorting by columns, grouping under generated group rows, and the
// positioning pass that numbers the rows in display order.
//
// Every comparison here is a total order (a sort over a comparison that is not would misplace rows
// at random): values of different types order by type, missing items and unordered numbers take
// fixed places, and the sort is stable, so equal rows keep their row-list order.

#include "uilib/core/tooltips/ZUVIInplaceToolTipCtrl.h"
#include "uilib/grid/control/ZUVIGridCtrl.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <typeinfo>

namespace grid_ctrl_sort
{
template <typename T>
int Compare(T left, T right)
{
    return left < right ? -1 : (right < left ? 1 : 0);
}

// Unordered values (NaN) sort after every number and equal to each other.
template <typename T>
int CompareFloating(T left, T right)
{
    const bool bLeftNaN = std::isnan(left);
    const bool bRightNaN = std::isnan(right);
    if (bLeftNaN || bRightNaN)
        return Compare(bLeftNaN, bRightNaN);
    return Compare(left, right);
}

int CompareKeys(const char* pLeft, UINT nLeft, const char* pRight, UINT nRight)
{
    const int nResult = memcmp(pLeft, pRight, std::min(nLeft, nRight));
    return nResult != 0 ? Compare(nResult, 0) : Compare(nLeft, nRight);
}

// Appends the key whose byte order is the locale's order of the strings; its length, 0 when it
// cannot be made.
UINT AppendSortKey(BSTR value, std::vector<char>& bytes)
{
    const int nLength = int(::SysStringLen(value));
    if (nLength == 0)
        return 0;
    // Most keys fit this guess; the exact size is asked only for those that do not.
    int nSize = nLength * 6 + 32;
    for (int nAttempt = 0; nAttempt < 2; ++nAttempt)
    {
        const size_t nStart = bytes.size();
        bytes.resize(nStart + size_t(nSize));
        const int nWritten = ::LCMapStringW(LOCALE_USER_DEFAULT, LCMAP_SORTKEY, value, nLength,
                                            reinterpret_cast<LPWSTR>(&bytes[nStart]), nSize);
        bytes.resize(nStart + size_t(std::max(nWritten, 0)));
        if (nWritten > 0)
            return UINT(nWritten);
        nSize = ::LCMapStringW(LOCALE_USER_DEFAULT, LCMAP_SORTKEY, value, nLength, nullptr, 0);
        if (nSize <= 0)
            return 0;
    }
    return 0;
}

int CompareStrings(BSTR left, BSTR right)
{
    // A null string is an empty one.
    const UINT nLeft = ::SysStringLen(left);
    const UINT nRight = ::SysStringLen(right);
    if (nLeft == 0 || nRight == 0)
        return Compare(nLeft, nRight);
    switch (::VarBstrCmp(left, right, LOCALE_USER_DEFAULT, 0))
    {
    case VARCMP_LT:
        return -1;
    case VARCMP_EQ:
        return 0;
    case VARCMP_GT:
        return 1;
    default:
        return Compare(wcscmp(left, right), 0);
    }
}

// A row of a sort whose comparisons are the grid's own, with the key of its text in the leading
// compare column; no key where the full comparison decides (a group row, a row of a class that may
// answer IsEnabled its own way, no item there, a value of another type or an empty text).
struct KeyedRow
{
    const char* pKey = nullptr;
    UINT nKey = 0;
    CZUVIGridRow* pRow = nullptr;
};

BOOL IsSigned32(VARTYPE vt)
{
    return vt == VT_I4 || vt == VT_UI4 || vt == VT_INT || vt == VT_UINT;
}

// The direct comparison of two values of one type; nullopt for types compared by their texts.
std::optional<int> CompareValues(const VARIANT& left, const VARIANT& right)
{
    const VARTYPE vt = left.vt;
    if (IsSigned32(vt))
        return Compare(left.lVal, right.lVal);
    switch (vt)
    {
    case VT_I2:
        return Compare(left.iVal, right.iVal);
    case VT_R4:
        return CompareFloating(left.fltVal, right.fltVal);
    case VT_R8:
    case VT_DATE:
        return CompareFloating(left.dblVal, right.dblVal);
    case VT_BSTR:
        return CompareStrings(left.bstrVal, right.bstrVal);
    case VT_BOOL:
        return Compare(BYTE(left.boolVal & 0xFF), BYTE(right.boolVal & 0xFF));
    case VT_UI1:
        return Compare(left.bVal, right.bVal);
    case VT_UI2:
        return Compare(left.uiVal, right.uiVal);
    case VT_I8:
    case VT_UI8:
        return Compare(left.llVal, right.llVal);
    default:
        return std::nullopt;
    }
}
}  // namespace grid_ctrl_sort

using namespace grid_ctrl_sort;

// --- entry points ------------------------------------------------------------------------------------

void CZUVIGridCtrl::Sort(int nColumn, BOOL bAscending, BOOL bAdd)
{
    std::optional<CWaitCursor> wait;
    if (m_bWaitCursor)
        wait.emplace();
    SetCurSel(CZUVIGridItemPos(), 0, TRUE);
    m_Columns.SetSortColumn(nColumn, bAscending, bAdd);
    // Pending even without a window, so that the first layout sorts.
    m_bRowsChanged = TRUE;
    if (GetSafeHwnd() == nullptr)
        return;
    ReSort();
    AdjustLayout();
}

void CZUVIGridCtrl::ToggleSortColumn(int nColumn)
{
    if ((m_dwHeaderFlags & kHeaderSortOnClick) == 0)
        return;
    const int nState = m_Columns.GetColumnState(nColumn);
    if (!IsMultipleSort() || nState != -1)
    {
        Sort(nColumn, nState != 1, IsMultipleSort());
        return;
    }
    RemoveSortColumn(nColumn);
    if (GetSafeHwnd() == nullptr)
        return;
    ReSort();
    AdjustLayout();
}

BOOL CZUVIGridCtrl::IsSorted() const
{
    return m_Columns.GetSortColumnCount() > 0;
}

void CZUVIGridCtrl::SetSortColumn(int nColumn, BOOL bAscending, BOOL bAdd)
{
    m_Columns.SetSortColumn(nColumn, bAscending, bAdd);
    m_bRowsChanged = TRUE;
}

void CZUVIGridCtrl::RemoveSortColumn(int nColumn)
{
    m_Columns.RemoveSortColumn(nColumn);
    m_bRowsChanged = TRUE;
}

BOOL CZUVIGridCtrl::InsertGroupColumn(int nLevel, int nColumn)
{
    if (!m_Columns.InsertGroupColumn(nLevel, nColumn))
        return FALSE;
    m_bRowsChanged = TRUE;
    AdjustLayout();
    return TRUE;
}

BOOL CZUVIGridCtrl::RemoveGroupColumn(int nColumn)
{
    if (!m_Columns.RemoveGroupColumn(nColumn))
        return FALSE;
    m_bRowsChanged = TRUE;
    ReSort();
    AdjustLayout();
    return TRUE;
}

int CZUVIGridCtrl::GetGroupIndent() const
{
    return m_Columns.GetGroupColumnCount() * GetRowHeight();
}

// --- header marks ------------------------------------------------------------------------------------

int CZUVIGridCtrl::GetHeaderSortImage(int nColumn, BOOL bShowSortMarks)
{
    if (!bShowSortMarks)
        return 0;
    const int nState = m_Columns.GetColumnState(nColumn);
    const int nImage = nState == 1 ? 1 : (nState == -1 ? 2 : 0);
    return nImage < GetHeaderImages()->GetCount() ? nImage : -1;
}

// --- comparisons -------------------------------------------------------------------------------------

int CZUVIGridCtrl::CompareItems(CZUVIGridItem* pItem1, CZUVIGridItem* pItem2)
{
    const COleVariant& value1 = pItem1->GetValue();
    const COleVariant& value2 = pItem2->GetValue();
    // Values of different types cannot be ordered by value; ordering them by type keeps the
    // comparison transitive.
    if (value1.vt != value2.vt)
        return Compare(value1.vt, value2.vt);
    if (value1.vt == VT_BSTR && !m_sortKeySpans.empty())
    {
        const std::pair<UINT, UINT>* pKey1 = FindSortKey(pItem1);
        const std::pair<UINT, UINT>* pKey2 = FindSortKey(pItem2);
        if (pKey1 != nullptr && pKey2 != nullptr)
            return CompareKeys(&m_sortKeyBytes[pKey1->first], pKey1->second, &m_sortKeyBytes[pKey2->first],
                               pKey2->second);
    }
    if (const std::optional<int> nResult = CompareValues(value1, value2))
        return *nResult;
    const int nTexts = pItem1->GetLabel().Compare(pItem2->GetLabel());
    if (nTexts != 0)
        return nTexts;
    return Compare(pItem1->GetImage(), pItem2->GetImage());
}

int CZUVIGridCtrl::CompareRows(CZUVIGridRow* pRow1, CZUVIGridRow* pRow2, int nColumn)
{
    // Rows of different parents (while not grouped) keep their previous display order; user group
    // rows keep theirs too and stand before the data rows they are compared with.
    if (!IsGrouped() && pRow1->GetParent() != pRow2->GetParent())
        return pRow1->GetRowId() - pRow2->GetRowId();
    if (pRow1->IsGroup() || pRow2->IsGroup())
    {
        if (pRow1->IsGroup() && pRow2->IsGroup())
            return pRow1->GetRowId() - pRow2->GetRowId();
        return pRow1->IsGroup() ? -1 : 1;
    }
    const int nDirection = m_Columns.GetColumnState(nColumn);
    if (nDirection == 0 && !m_Columns.IsGroupColumn(nColumn))
        return 0;
    // A row that takes no part in comparisons goes after those that do.
    const BOOL bEnabled1 = pRow1->IsEnabled();
    const BOOL bEnabled2 = pRow2->IsEnabled();
    if (!bEnabled1 || !bEnabled2)
        return Compare(!bEnabled1, !bEnabled2);
    CZUVIGridItem* pItem1 = pRow1->GetItem(nColumn);
    CZUVIGridItem* pItem2 = pRow2->GetItem(nColumn);
    // A missing item counts as the smallest value.
    const int nResult = pItem1 != nullptr && pItem2 != nullptr ? CompareItems(pItem1, pItem2)
                                                               : Compare(pItem1 != nullptr, pItem2 != nullptr);
    return nDirection == -1 ? -nResult : nResult;
}

int CZUVIGridCtrl::CompareGroups(CZUVIGridRow* pRow1, CZUVIGridRow* pRow2, int nColumn)
{
    const int nId1 = GetGroupId(pRow1, nColumn);
    const int nId2 = GetGroupId(pRow2, nColumn);
    if (nId1 == -1 && nId2 == -1)
        return CompareRows(pRow1, pRow2, nColumn);
    return m_Columns.GetColumnState(nColumn) == -1 ? Compare(nId2, nId1) : Compare(nId1, nId2);
}

int CZUVIGridCtrl::DoCompareRows(CZUVIGridRow* pRow1, CZUVIGridRow* pRow2)
{
    for (size_t i = 0; i < m_arrCompareColumns.size(); ++i)
    {
        const int nColumn = m_arrCompareColumns[i];
        const int nResult =
            int(i) < m_nCompareGroupLevels ? CompareGroups(pRow1, pRow2, nColumn) : CompareRows(pRow1, pRow2, nColumn);
        if (nResult != 0)
            return nResult;
    }
    return 0;
}

// --- group captions ----------------------------------------------------------------------------------

CString CZUVIGridCtrl::GetGroupName(int nColumn, CZUVIGridItem* pItem)
{
    const LPCTSTR lpszColumn = m_Columns.GetColumnName(nColumn);
    CString caption;
    caption.Format(L"%s: %s", lpszColumn != nullptr ? lpszColumn : L"", pItem->GetLabel().GetString());
    return caption;
}

BOOL CZUVIGridCtrl::GetRowGroupCaption(CZUVIGridRow* pRow, CString& strCaption)
{
    if (pRow == nullptr || !IsGroupByRow(pRow) || pRow->GetItemCount() == 0)
        return FALSE;
    strCaption = pRow->GetItem(0)->FormatItem();
    return !strCaption.IsEmpty();
}

// --- re-sort and positioning -------------------------------------------------------------------------

void CZUVIGridCtrl::ReSort()
{
    // A sort may replace the rows the hot item and the tooltip point at.
    if (m_pInplaceToolTip != nullptr && m_pInplaceToolTip->GetSafeHwnd() != nullptr)
        m_pInplaceToolTip->Deactivate();
    if (m_bVirtualMode)
    {
        m_bRowsChanged = FALSE;
        RepositionVirtualRows();
        return;
    }
    if (m_bRowsChanged)
    {
        // The selection names rows by display position, which the new order changes.
        SetCurSel(CZUVIGridItemPos(), 0, FALSE);
        m_pSelItemHint = nullptr;
        RetireGroupRows();
        m_lstDisplayRows.clear();
    }
    if (!IsSorted() && !IsGrouped())
    {
        m_bRowsChanged = FALSE;
        RepositionRows(m_lstRows);
        return;
    }
    if (m_bRowsChanged)
        DoSort();
    m_bRowsChanged = FALSE;
    RepositionRows(m_lstDisplayRows);
}

void CZUVIGridCtrl::RepositionRows(const std::vector<CZUVIGridRow*>& rows)
{
    const CZUVIGridFilterPass filterPass(m_pFilter.get());
    m_idRowNumber = 0;
    const int yTop = m_rectList.top - m_nVertScrollOffset;
    int y = yTop;
    for (CZUVIGridRow* pRow : rows)
        pRow->Reposition(y);
    IndexShownRows(rows);
    m_nRowsInOrder = IsDisplayListUsed() ? 0 : m_lstRows.size();
    m_bRenumberPending = FALSE;
    m_nRowsLaidOut = &rows == &m_lstRows && !m_bVirtualMode ? rows.size() : 0;
    m_nLaidOutHeight = y - yTop;
    m_bRowsPlaced = !m_bVirtualMode;
    m_nPlacedRowHeight = m_nRowHeight;
    m_nPlacedGroupRowHeight = m_nGroupRowHeight;
}

void CZUVIGridCtrl::RetireGroupRows()
{
    for (CZUVIGridRow* pGroup : m_lstGroupRows)
    {
        for (CZUVIGridRow* pChild : pGroup->m_lstSubItems)
        {
            if (!IsGroupByRow(pChild))
                pChild->SetParent(nullptr);
        }
    }
    m_lstPrevGroupRows.insert(m_lstPrevGroupRows.end(), m_lstGroupRows.begin(), m_lstGroupRows.end());
    m_lstGroupRows.clear();
}

void CZUVIGridCtrl::DestroyGroupRows(std::vector<CZUVIGridRow*>& groupRows)
{
    for (CZUVIGridRow* pGroup : groupRows)
    {
        for (CZUVIGridRow* pChild : pGroup->m_lstSubItems)
        {
            if (pChild->m_pParent == pGroup)
                pChild->SetParent(nullptr);
        }
        pGroup->m_lstSubItems.clear();
    }
    for (CZUVIGridRow* pGroup : groupRows)
    {
        ForgetRow(pGroup);
        pGroup->SetParent(nullptr);
        pGroup->m_pWndList = nullptr;
        DestroyRow(pGroup);
    }
    groupRows.clear();
}

void CZUVIGridCtrl::DoSort()
{
    const int nGroupLevels = m_Columns.GetGroupColumnCount();
    if (nGroupLevels + m_Columns.GetSortColumnCount() < 1)
        return;
    if (m_Columns.GetCompareColumns(m_arrCompareColumns) > 0)
    {
        m_nCompareGroupLevels = nGroupLevels;
        std::vector<CZUVIGridRow*> sorted;
        if (nGroupLevels > 0)
        {
            sorted = m_lstRows;
            SortByCompareColumns(sorted.begin(), sorted.end());
            BuildGroupedOrder(sorted);
        }
        else
        {
            SortRowTree(sorted);
            m_lstDisplayRows = std::move(sorted);
        }
    }
    m_arrCompareColumns.clear();
    m_nCompareGroupLevels = 0;
    DestroyGroupRows(m_lstPrevGroupRows);
}

void CZUVIGridCtrl::SortRowTree(std::vector<CZUVIGridRow*>& sorted)
{
    // Children are sorted among their siblings and stay under their parent; the row list's
    // pre-order gives the top-level rows in their order.
    std::vector<CZUVIGridRow*> topLevel;
    for (CZUVIGridRow* pRow : m_lstRows)
    {
        if (pRow->m_pParent == nullptr)
            topLevel.push_back(pRow);
    }
    SortSiblings(topLevel);
    sorted.reserve(m_lstRows.size());
    std::vector<CZUVIGridRow*> pending(topLevel.rbegin(), topLevel.rend());
    while (!pending.empty())
    {
        CZUVIGridRow* pRow = pending.back();
        pending.pop_back();
        sorted.push_back(pRow);
        std::vector<CZUVIGridRow*> children = pRow->m_lstSubItems;
        SortSiblings(children);
        pending.insert(pending.end(), children.rbegin(), children.rend());
    }
}

void CZUVIGridCtrl::SortSiblings(std::vector<CZUVIGridRow*>& siblings)
{
    // Group rows stay where they are; the data rows between two of them are sorted.
    auto runStart = siblings.begin();
    while (runStart != siblings.end())
    {
        const auto runEnd =
            std::find_if(runStart, siblings.end(), [](const CZUVIGridRow* pRow) { return pRow->IsGroup(); });
        SortByCompareColumns(runStart, runEnd);
        runStart = runEnd == siblings.end() ? runEnd : runEnd + 1;
    }
}

void CZUVIGridCtrl::SortByCompareColumns(std::vector<CZUVIGridRow*>::iterator first,
                                         std::vector<CZUVIGridRow*>::iterator last)
{
    if (last - first < 2)
        return;
    MakeSortKeys(first, last);
    if (CanSortByLeadingKeys(first, last))
        SortByLeadingKeys(first, last);
    else
        std::stable_sort(first, last,
                         [this](CZUVIGridRow* pRow1, CZUVIGridRow* pRow2) { return DoCompareRows(pRow1, pRow2) < 0; });
    for (auto it = first; it != last; ++it)
        (*it)->m_nSortSlot = -1;
    m_sortKeyBytes.clear();
    m_sortKeySpans.clear();
}

void CZUVIGridCtrl::MakeSortKeys(std::vector<CZUVIGridRow*>::iterator first, std::vector<CZUVIGridRow*>::iterator last)
{
    const size_t nColumns = m_arrCompareColumns.size();
    m_sortKeySpans.assign(size_t(last - first) * nColumns, {0, 0});
    int nSlot = 0;
    for (auto it = first; it != last; ++it, ++nSlot)
    {
        (*it)->m_nSortSlot = nSlot;
        for (size_t nKey = 0; nKey < nColumns; ++nKey)
        {
            const CZUVIGridItem* pItem = (*it)->GetItem(m_arrCompareColumns[nKey]);
            if (pItem == nullptr || pItem->GetValue().vt != VT_BSTR)
                continue;
            const UINT nStart = UINT(m_sortKeyBytes.size());
            m_sortKeySpans[size_t(nSlot) * nColumns + nKey] = {
                nStart, AppendSortKey(pItem->GetValue().bstrVal, m_sortKeyBytes)};
        }
    }
}

BOOL CZUVIGridCtrl::CanSortByLeadingKeys(std::vector<CZUVIGridRow*>::iterator first,
                                         std::vector<CZUVIGridRow*>::iterator last) const
{
    // Only where no comparison hook is another class's can the comparisons be taken apart here.
    if (typeid(*this) != typeid(CZUVIGridCtrl))
        return FALSE;
    const int nColumn = m_arrCompareColumns.front();
    if (m_Columns.GetColumnState(nColumn) == 0 && !m_Columns.IsGroupColumn(nColumn))
        return FALSE;
    // Ungrouped rows of different parents compare by their places, not by their keys.
    const CZUVIGridRow* pParent = (*first)->GetParent();
    return IsGrouped() ||
           std::all_of(first, last, [pParent](const CZUVIGridRow* pRow) { return pRow->GetParent() == pParent; });
}

// The order DoCompareRows gives, with the leading column's key comparison made on a compact copy:
// the rows and items lie all over the heap, and reading them for each of the n log n comparisons
// missed the cache at every step.
void CZUVIGridCtrl::SortByLeadingKeys(std::vector<CZUVIGridRow*>::iterator first,
                                      std::vector<CZUVIGridRow*>::iterator last)
{
    const int nColumn = m_arrCompareColumns.front();
    const int nSign = m_Columns.GetColumnState(nColumn) == -1 ? -1 : 1;
    const BOOL bOnlyColumn = m_arrCompareColumns.size() == 1;
    const size_t nColumns = m_arrCompareColumns.size();
    const auto MakeKeyedRow = [&](CZUVIGridRow* pRow)
    {
        KeyedRow row;
        row.pRow = pRow;
        if (pRow->IsGroup() || typeid(*pRow) != typeid(CZUVIGridRow))
            return row;
        const CZUVIGridItem* pItem = pRow->GetItem(nColumn);
        if (pItem == nullptr || pItem->GetValue().vt != VT_BSTR || pItem->GetColumnId() != nColumn ||
            pItem->GetParentRow() != pRow)
            return row;
        // The leading column's span comes first in the row's slot.
        const std::pair<UINT, UINT>& span = m_sortKeySpans[size_t(pRow->m_nSortSlot) * nColumns];
        if (span.second > 0)
        {
            row.pKey = &m_sortKeyBytes[span.first];
            row.nKey = span.second;
        }
        return row;
    };
    std::vector<KeyedRow> rows;
    rows.reserve(size_t(last - first));
    for (auto it = first; it != last; ++it)
        rows.push_back(MakeKeyedRow(*it));
    std::stable_sort(rows.begin(), rows.end(),
                     [this, nSign, bOnlyColumn](const KeyedRow& row1, const KeyedRow& row2)
                     {
                         if (row1.nKey > 0 && row2.nKey > 0)
                         {
                             const int nResult = nSign * CompareKeys(row1.pKey, row1.nKey, row2.pKey, row2.nKey);
                             if (nResult != 0 || bOnlyColumn)
                                 return nResult < 0;
                         }
                         return DoCompareRows(row1.pRow, row2.pRow) < 0;
                     });
    std::transform(rows.begin(), rows.end(), first, [](const KeyedRow& row) { return row.pRow; });
}

const std::pair<UINT, UINT>* CZUVIGridCtrl::FindSortKey(const CZUVIGridItem* pItem) const
{
    const CZUVIGridRow* pRow = pItem->GetParentRow();
    if (pRow == nullptr || pRow->m_nSortSlot < 0)
        return nullptr;
    const size_t nColumns = m_arrCompareColumns.size();
    const auto it = std::find(m_arrCompareColumns.begin(), m_arrCompareColumns.end(), pItem->GetColumnId());
    if (it == m_arrCompareColumns.end())
        return nullptr;
    const std::pair<UINT, UINT>& span =
        m_sortKeySpans[size_t(pRow->m_nSortSlot) * nColumns + size_t(it - m_arrCompareColumns.begin())];
    // Empty strings and strings without a key take the direct comparison.
    return span.second > 0 ? &span : nullptr;
}

void CZUVIGridCtrl::BuildGroupedOrder(const std::vector<CZUVIGridRow*>& sorted)
{
    // Each data row's innermost group of the previous order, for the collapsed states.
    std::unordered_map<const CZUVIGridRow*, CZUVIGridRow*> previousGroups;
    for (CZUVIGridRow* pGroup : m_lstPrevGroupRows)
    {
        for (CZUVIGridRow* pChild : pGroup->m_lstSubItems)
        {
            if (!IsGroupByRow(pChild))
                previousGroups.emplace(pChild, pGroup);
        }
    }

    const int nLevels = m_nCompareGroupLevels;
    std::vector<CZUVIGridRow*> currentGroups(size_t(nLevels), nullptr);
    m_lstDisplayRows.reserve(sorted.size());
    CZUVIGridRow* pPrevious = nullptr;
    for (CZUVIGridRow* pRow : sorted)
    {
        int nFirstNew = 0;
        if (pPrevious != nullptr)
        {
            while (nFirstNew < nLevels && CompareGroups(pPrevious, pRow, m_arrCompareColumns[size_t(nFirstNew)]) == 0)
                ++nFirstNew;
        }
        for (int nLevel = nFirstNew; nLevel < nLevels; ++nLevel)
        {
            CZUVIGridRow* pParentGroup = nLevel > 0 ? currentGroups[size_t(nLevel - 1)] : nullptr;
            currentGroups[size_t(nLevel)] = MakeGroupRow(pRow, nLevel, pParentGroup, previousGroups);
        }
        m_lstDisplayRows.push_back(pRow);
        // A child row keeps its own parent: only top-level rows move under the groups.
        CZUVIGridRow* pInnermost = currentGroups.back();
        if (pRow->m_pParent == nullptr)
        {
            pRow->SetParent(pInnermost);
            pInnermost->m_lstSubItems.push_back(pRow);
        }
        pPrevious = pRow;
    }
}

CZUVIGridRow* CZUVIGridCtrl::MakeGroupRow(CZUVIGridRow* pFirstRow, int nLevel, CZUVIGridRow* pParentGroup,
                                          const std::unordered_map<const CZUVIGridRow*, CZUVIGridRow*>& previousGroups)
{
    const int nColumn = m_arrCompareColumns[size_t(nLevel)];
    CString caption;
    const int nGroupId = GetGroupId(pFirstRow, nColumn);
    if (nGroupId != -1)
        caption = GetCustomGroupName(nColumn, nGroupId);
    else if (CZUVIGridItem* pItem = pFirstRow->GetItem(nColumn))
        caption = GetGroupName(nColumn, pItem);

    CZUVIGridRow* pGroup = CreateGroupRow(caption);
    pGroup->m_dwRowFlags |= CZUVIGridRow::kFlagGroupByRow;
    pGroup->m_bExpanded = WasGroupExpanded(pFirstRow, nLevel, previousGroups) != FALSE;
    m_lstGroupRows.push_back(pGroup);
    // The group rows of a new group stand right before its first row, innermost last.
    m_lstDisplayRows.push_back(pGroup);
    AttachRow(pGroup);
    if (pParentGroup != nullptr)
    {
        pGroup->SetParent(pParentGroup);
        pParentGroup->m_lstSubItems.push_back(pGroup);
    }
    return pGroup;
}

BOOL CZUVIGridCtrl::WasGroupExpanded(const CZUVIGridRow* pFirstRow, int nLevel,
                                     const std::unordered_map<const CZUVIGridRow*, CZUVIGridRow*>& previousGroups) const
{
    const auto it = previousGroups.find(pFirstRow);
    if (it == previousGroups.end())
        return TRUE;
    const CZUVIGridRow* pGroup = it->second;
    for (int nSteps = m_nCompareGroupLevels - 1 - nLevel; nSteps > 0; --nSteps)
    {
        pGroup = pGroup->m_pParent;
        if (pGroup == nullptr || !IsGroupByRow(pGroup))
            return TRUE;
    }
    return pGroup->m_bExpanded;
}
