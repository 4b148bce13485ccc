#include "uilib/grid/filter/ZUVIGridFilter.h"

#include "platform/mfc/MfcWndEndWatch.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/grid/columns/ZUVIGridColumnsInfo.h"
#include "uilib/grid/control/ZUVIGridCtrl.h"

// --- value filters -----------------------------------------------------------------------------------

void ZUVI_GRID_COLUMN_FILTER::Reset()
{
    nColumn = -1;
    strText.Empty();
    bAll = TRUE;
    lstValues.RemoveAll();
}

ZUVI_GRID_COLUMN_FILTER& CZUVIGridFilter::GetColumnFilter(int nColumn)
{
    const auto it = m_mapFilters.find(nColumn);
    if (it != m_mapFilters.end())
        return *it->second;
    if (m_bSingleColumn)
        m_mapFilters.clear();
    auto pFilter = std::make_unique<ZUVI_GRID_COLUMN_FILTER>();
    pFilter->nColumn = nColumn;
    ZUVI_GRID_COLUMN_FILTER& filter = *pFilter;
    m_mapFilters[nColumn] = std::move(pFilter);
    return filter;
}

BOOL CZUVIGridFilter::IsRowFiltered(CZUVIGridRow* pRow, const ZUVI_GRID_COLUMN_FILTER& filter)
{
    if (pRow->IsGroup() || filter.bAll)
        return FALSE;
    CZUVIGridItem* pItem = pRow->GetItem(filter.nColumn);
    if (pItem == nullptr)
        return FALSE;
    return filter.lstValues.Find(pItem->GetLabel()) == nullptr;
}

void CZUVIGridFilter::SetColumnFilter(int nColumn, std::unique_ptr<ZUVI_GRID_COLUMN_FILTER> pFilter)
{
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

void CZUVIGridColumnsInfo::SetFilterEdit(int nColumn, CZUVIGridFilterEdit* pEdit)
{
    CZUVIGridColumnsItem* pColumn = GetColumn(nColumn);
    if (pColumn != nullptr)
        pColumn->m_pFilterEdit.Take(pEdit);
    else
        AfxEndWindowObject(pEdit);
}
