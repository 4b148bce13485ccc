/*
 * Tests rows against the columns' lists of accepted values and connects the filter bar's edits to
 * the grid. Each column has at most one filter record; during a pass its list is turned into a
 * set, cached under the record's address, so the set must go whenever the record does. Typing
 * reaches the grid through OnTextChange, while Escape and Tab are taken before the control sees
 * them. The edits are reached through the column items.
 */
#include "uilib/grid/filter/ZUVIGridFilter.h"

#include "platform/mfc/MfcWndEndWatch.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/grid/columns/ZUVIGridColumnsInfo.h"
#include "uilib/grid/control/ZUVIGridCtrl.h"

// --- value filters -----------------------------------------------------------------------------------

CZUVIGridValueSet::CZUVIGridValueSet(const CStringList& lstValues)
{
    m_values.reserve(size_t(lstValues.GetCount()));
    for (POSITION pos = lstValues.GetHeadPosition(); pos != nullptr;)
        m_values.insert(lstValues.GetNext(pos).str());
}

// Returns the record to accepting everything. It also loses its column, which does no harm while
// bAll is set, because IsRowFiltered returns before looking up an item.
void ZUVI_GRID_COLUMN_FILTER::Reset()
{
    nColumn = -1;
    strText.Empty();
    bAll = TRUE;
    lstValues.RemoveAll();
}

// The returned reference survives later insertions, because the map holds pointers. In
// single-column mode, asking for a column without a record drops the others and ends references to
// them.
ZUVI_GRID_COLUMN_FILTER& CZUVIGridFilter::GetColumnFilter(int nColumn)
{
    const auto it = m_mapFilters.find(nColumn);
    if (it != m_mapFilters.end())
        return *it->second;
    if (m_bSingleColumn)
    {
        // A record made later may take a dropped one's address.
        m_passValues.clear();
        m_mapFilters.clear();
    }
    auto pFilter = std::make_unique<ZUVI_GRID_COLUMN_FILTER>();
    pFilter->nColumn = nColumn;
    ZUVI_GRID_COLUMN_FILTER& filter = *pFilter;
    m_mapFilters[nColumn] = std::move(pFilter);
    return filter;
}

// Groups and rows without the item are kept. With bAll off and an empty list, every other row is
// filtered out.
BOOL CZUVIGridFilter::IsRowFiltered(CZUVIGridRow* pRow, const ZUVI_GRID_COLUMN_FILTER& filter)
{
    if (pRow->IsGroup() || filter.bAll)
        return FALSE;
    CZUVIGridItem* pItem = pRow->GetItem(filter.nColumn);
    if (pItem == nullptr)
        return FALSE;
    return !IsValueAccepted(filter, pItem->GetLabel());
}

BOOL CZUVIGridFilter::IsValueAccepted(const ZUVI_GRID_COLUMN_FILTER& filter, const CString& strLabel)
{
    // Outside a pass the list is searched directly. Inside one the set is built once: for 1000
    // rows and 200 values that means 200 insertions and 1000 lookups instead of up to 200,000
    // comparisons.
    if (m_nPassDepth == 0)
        return filter.lstValues.Find(strLabel) != nullptr;
    auto it = m_passValues.find(&filter);
    if (it == m_passValues.end())
        it = m_passValues.emplace(&filter, CZUVIGridValueSet(filter.lstValues)).first;
    return it->second.Contains(strLabel);
}

void CZUVIGridFilter::EndPass()
{
    // Passes may nest: going from depth 2 to 1 keeps the sets, and only reaching 0 drops them. The
    // first test keeps the depth from going negative.
    if (m_nPassDepth > 0 && --m_nPassDepth == 0)
        m_passValues.clear();
}

void CZUVIGridFilter::SetColumnFilter(int nColumn, std::unique_ptr<ZUVI_GRID_COLUMN_FILTER> pFilter)
{
    // The cached set goes first, while the old record's address is still valid as its key.
    if (const ZUVI_GRID_COLUMN_FILTER* pOld = FindColumnFilter(nColumn))
        m_passValues.erase(pOld);
    if (pFilter == nullptr)
        m_mapFilters.erase(nColumn);
    else
        m_mapFilters[nColumn] = std::move(pFilter);
}

const ZUVI_GRID_COLUMN_FILTER* CZUVIGridFilter::FindColumnFilter(int nColumn) const
{
    const auto it = m_mapFilters.find(nColumn);
    return it != m_mapFilters.end() ? it->second.get() : nullptr;
}

// --- the filter bar's edit ---------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CZUVIGridFilterEdit, CZUVIEdit)
ON_CONTROL_REFLECT_EX(EN_CHANGE, &CZUVIGridFilterEdit::OnTextChange)
ON_WM_SETFOCUS()
END_MESSAGE_MAP()

BOOL CZUVIGridFilterEdit::OnTextChange()
{
    CZUVIEdit::OnChange();
    CString text;
    GetWindowText(text);
    m_grid.OnFilterBarChanged(m_nColumn, text);
    // TRUE ends the handling here, so the parent window does not get the EN_CHANGE.
    return TRUE;
}

void CZUVIGridFilterEdit::OnSetFocus(CWnd* pOldWnd)
{
    CZUVIEdit::OnSetFocus(pOldWnd);
    m_grid.OnFilterBarSetFocus(m_nColumn);
}

BOOL CZUVIGridFilterEdit::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->hwnd == GetSafeHwnd() && pMsg->message == WM_KEYDOWN)
    {
        BOOL bChanged = FALSE;
        if (ZUVIGlobalUtils.HandleEditShortcutKey(this, UINT(pMsg->wParam), TRUE, bChanged))
            return TRUE;
        if (HandleFilterKey(UINT(pMsg->wParam)))
            return TRUE;
    }
    // The characters of the keys taken above would only beep.
    if (pMsg->hwnd == GetSafeHwnd() && pMsg->message == WM_CHAR &&
        (pMsg->wParam == VK_ESCAPE || pMsg->wParam == VK_TAB))
        return TRUE;
    return CZUVIEdit::PreTranslateMessage(pMsg);
}

BOOL CZUVIGridFilterEdit::HandleFilterKey(UINT nKey)
{
    switch (nKey)
    {
    case VK_ESCAPE:
        // Escape works in two steps: the first press empties this edit, which removes its filter
        // through OnTextChange, and a press in an empty edit clears the whole bar.
        if (GetWindowTextLength() > 0)
            SetWindowText(L"");
        else
            m_grid.OnFilterBarClear();
        return TRUE;
    case VK_TAB:
        m_grid.OnFilterBarTab(::GetKeyState(VK_SHIFT) < 0);
        return TRUE;
    default:
        return FALSE;
    }
}

// --- the columns' edits ------------------------------------------------------------------------------

CZUVIGridColumnsItem::~CZUVIGridColumnsItem() = default;

CZUVIGridFilterEdit* CZUVIGridColumnsInfo::GetFilterEdit(int nColumn) const
{
    const CZUVIGridColumnsItem* pColumn = GetColumn(nColumn);
    return pColumn != nullptr ? pColumn->m_pFilterEdit.Get() : nullptr;
}

// Takes over pEdit in either case: with an unknown column there is no item to hold it, so it is
// ended here.
void CZUVIGridColumnsInfo::SetFilterEdit(int nColumn, CZUVIGridFilterEdit* pEdit)
{
    CZUVIGridColumnsItem* pColumn = GetColumn(nColumn);
    if (pColumn != nullptr)
        pColumn->m_pFilterEdit.Take(pEdit);
    else
        AfxEndWindowObject(pEdit);
}
