// Accessibility of a grid row: a list of cells, the row-header cell first when the grid shows the
// row header. Every answer is filled on demand into the row's record.

#include "uilib/core/accessibility/ZUVIAccessibilityAnswers.h"
#include "uilib/grid/control/ZUVIGridCtrl.h"
#include "uilib/grid/rows/ZUVIGridRow.h"

using namespace acc_answer;

// Answers screen readers and other accessibility clients about a grid row and its cells, through
// the MSAA methods of COM. A query's child id is sorted by ClassifyAccChild into the row itself,
// the row-header cell or an item; the text, state and place queries then have PrepareAccChild
// refill one record shared by the row's queries and answer from it. Because the next query
// overwrites that record, its fields count only straight after a successful fill. The row-header
// cell has no data of its own: it borrows the row's record, and the methods replace what differs.
// Without a grid window the child ids resolve to nothing.
CWnd* CZUVIGridRow::GetAccHostWnd()
{
    return m_pWndList;
}

BOOL CZUVIGridRow::HasAccRowHeader() const
{
    return m_pWndList != nullptr && m_pWndList->m_bRowHeader;
}

// Fills the record for the whole row; PrepareAccChildData also uses it for the row-header cell, so
// a change here shows in both.
BOOL CZUVIGridRow::FillAccData(CWnd* pHost, CZUVIAccessibilityRecord& data)
{
    data.ClearAccessibilityData();
    data.description = GetName();
    // Cell texts are joined only for an enabled plain row that has items; a group, disabled or
    // empty row gives its name as its value.
    data.value = m_bGroup || !IsEnabled() || m_arrRowItems.empty() ? GetName() : FormatRow();
    // The grid chooses between the row's text and a number counted from 1, so row id 4 reads "Row
    // 5". The value must be set before this, as it may be copied.
    if (m_pWndList != nullptr && m_pWndList->IsAccTextsAsNames())
        data.name = data.value;
    else
        data.name.Format(L"Row %d", GetRowId() + 1);
    data.role = ROLE_SYSTEM_ROW;

    data.state = kStateSelectable | (m_bSelected ? kStateSelected : 0);
    if (m_bGroup)
        data.state |= m_bExpanded ? STATE_SYSTEM_EXPANDED : STATE_SYSTEM_COLLAPSED;
    // A plain row is read-only by its look flag alone; a group row is also read-only when
    // IsEnabled says no.
    if (!m_bEnabledLook || (m_bGroup && !IsEnabled()))
        data.state |= STATE_SYSTEM_READONLY;
    CRect rectClient;
    if (pHost != nullptr && pHost->GetSafeHwnd() != nullptr)
        pHost->GetClientRect(&rectClient);
    // A filtered-out row is invisible but not off screen, whatever its rectangle says. For other
    // rows the edges are exclusive: in a client area from 0 to 400, a row with its top at 400 is
    // off screen and one at 399 is not.
    if (!IsShownByFilter())
        data.state |= STATE_SYSTEM_INVISIBLE;
    else if (m_Rect.bottom <= rectClient.top || m_Rect.top >= rectClient.bottom)
        data.state |= STATE_SYSTEM_INVISIBLE | STATE_SYSTEM_OFFSCREEN;

    // Still in client coordinates here. The left edge is widened over the row header before the
    // conversion to screen coordinates, and accLocation relies on that to cut out the header cell.
    data.location = m_Rect;
    if (HasAccRowHeader())
        data.location.left -= m_pWndList->GetShownRowHeaderWidth();
    if (pHost != nullptr && pHost->GetSafeHwnd() != nullptr)
        pHost->ClientToScreen(&data.location);
    return TRUE;
}

// Maps ids to columns. With a row header and three items, id 1 is the header, ids 2 to 4 are
// columns 0 to 2, and id 5 gives None because 5 - 2 reaches the item count. Without the header, id
// 1 is column 0. The column stays -1 unless the id falls in the item range.
CZUVIGridRow::AccChild CZUVIGridRow::ClassifyAccChild(LONG nChildId, int& nColumn) const
{
    nColumn = -1;
    if (m_pWndList == nullptr || m_pWndList->GetSafeHwnd() == nullptr || nChildId < 0)
        return AccChild::None;
    if (nChildId == CHILDID_SELF)
        return AccChild::Self;
    const BOOL bRowHeader = HasAccRowHeader();
    if (bRowHeader && nChildId == 1)
        return AccChild::RowHeader;
    const LONG nFirstItemId = bRowHeader ? 2 : 1;
    if (nChildId - nFirstItemId >= LONG(m_arrRowItems.size()))
        return AccChild::None;
    nColumn = int(nChildId - nFirstItemId);
    // An empty slot keeps its id, so the columns after it do not move, but it answers as no child.
    return m_arrRowItems[size_t(nColumn)] != nullptr ? AccChild::Item : AccChild::None;
}

BOOL CZUVIGridRow::PrepareAccChildData(int nChildId)
{
    // Cleared first, so a failed call leaves no texts of the previous child behind.
    AccData().ClearAccessibilityData();
    int nColumn = -1;
    switch (ClassifyAccChild(nChildId, nColumn))
    {
    case AccChild::RowHeader:
        return FillAccData(m_pWndList, AccData());
    case AccChild::Item:
        return m_arrRowItems[size_t(nColumn)]->FillAccData(m_pWndList, AccData());
    default:
        return FALSE;
    }
}

// The row's own id 0 is handled here because PrepareAccChildData accepts only children and returns
// FALSE for it.
BOOL CZUVIGridRow::PrepareAccChild(LONG nChildId)
{
    if (nChildId != CHILDID_SELF)
        return PrepareAccChildData(int(nChildId));
    if (m_pWndList == nullptr || m_pWndList->GetSafeHwnd() == nullptr)
        return FALSE;
    return FillAccData(m_pWndList, AccData());
}

HRESULT CZUVIGridRow::get_accParent(IDispatch** ppdispParent)
{
    if (ppdispParent == nullptr)
        return E_INVALIDARG;
    *ppdispParent = nullptr;
    if (m_pWndList == nullptr || m_pWndList->GetSafeHwnd() == nullptr)
        return S_FALSE;
    // The parent is the grid window's client object. The reference obtained here passes to the
    // caller, who must release it.
    const HRESULT hr = ::AccessibleObjectFromWindow(m_pWndList->GetSafeHwnd(), DWORD(OBJID_CLIENT), __uuidof(IDispatch),
                                                    reinterpret_cast<void**>(ppdispParent));
    return SUCCEEDED(hr) && *ppdispParent != nullptr ? S_OK : S_FALSE;
}

HRESULT CZUVIGridRow::get_accChildCount(long* pcountChildren)
{
    if (pcountChildren == nullptr)
        return E_INVALIDARG;
    *pcountChildren = long(m_arrRowItems.size()) + (HasAccRowHeader() ? 1 : 0);
    return S_OK;
}

// Only items are handed out as objects, with a reference added for the caller; for the row itself,
// the header cell and unknown ids the output stays null.
HRESULT CZUVIGridRow::get_accChild(VARIANT varChild, IDispatch** ppdispChild)
{
    if (ppdispChild == nullptr || !IsNumeric(varChild))
        return E_INVALIDARG;
    *ppdispChild = nullptr;
    int nColumn = -1;
    // The row-header cell is no object of its own.
    if (ClassifyAccChild(varChild.lVal, nColumn) != AccChild::Item)
        return S_FALSE;
    *ppdispChild = m_arrRowItems[size_t(nColumn)]->GetAccessible();
    (*ppdispChild)->AddRef();
    return S_OK;
}

HRESULT CZUVIGridRow::get_accName(VARIANT varChild, BSTR* pszName)
{
    if (pszName == nullptr || !IsNumeric(varChild))
        return E_INVALIDARG;
    int nColumn = -1;
    // Asked before the record is used, since the record would give the header cell the row's own
    // name.
    if (ClassifyAccChild(varChild.lVal, nColumn) == AccChild::RowHeader)
    {
        CString strName;
        strName.Format(L"Select Row %d", GetRowId() + 1);
        return AnswerText(strName, pszName);
    }
    return PrepareAccChild(varChild.lVal) ? AnswerText(AccData().name, pszName) : S_FALSE;
}

HRESULT CZUVIGridRow::get_accValue(VARIANT varChild, BSTR* pszValue)
{
    if (pszValue == nullptr || !IsNumeric(varChild))
        return E_INVALIDARG;
    int nColumn = -1;
    if (ClassifyAccChild(varChild.lVal, nColumn) == AccChild::RowHeader)
    {
        // The row-header cell reads its number only where the header shows numbers.
        CString strValue;
        // Otherwise the text stays empty, also for a row with no display index yet (-1).
        if (m_pWndList->IsLineNumbersEnabled() && GetRowId() >= 0)
            strValue.Format(L"%d", GetRowId() + 1);
        return AnswerText(strValue, pszValue);
    }
    return PrepareAccChild(varChild.lVal) ? AnswerText(AccData().value, pszValue) : S_FALSE;
}

HRESULT CZUVIGridRow::get_accDescription(VARIANT varChild, BSTR* pszDescription)
{
    if (pszDescription == nullptr || !IsNumeric(varChild))
        return E_INVALIDARG;
    return PrepareAccChild(varChild.lVal) ? AnswerText(AccData().description, pszDescription) : S_FALSE;
}

HRESULT CZUVIGridRow::get_accRole(VARIANT varChild, VARIANT* pvarRole)
{
    if (pvarRole == nullptr || !IsNumeric(varChild))
        return E_INVALIDARG;
    int nColumn = -1;
    const AccChild kind = ClassifyAccChild(varChild.lVal, nColumn);
    // Answered directly because the record filled for the header cell carries the plain row role.
    if (kind == AccChild::RowHeader)
        return AnswerNumber(ROLE_SYSTEM_ROWHEADER, pvarRole);
    if (kind == AccChild::Self)
        return AnswerNumber(ROLE_SYSTEM_ROW, pvarRole);
    return PrepareAccChild(varChild.lVal) ? AnswerNumber(AccData().role, pvarRole) : S_FALSE;
}

HRESULT CZUVIGridRow::get_accState(VARIANT varChild, VARIANT* pvarState)
{
    if (pvarState == nullptr || !IsNumeric(varChild))
        return E_INVALIDARG;
    if (!PrepareAccChild(varChild.lVal))
        return S_FALSE;
    int nColumn = -1;
    // The row-header cell only selects the row; it edits nothing.
    const UINT nExtra = ClassifyAccChild(varChild.lVal, nColumn) == AccChild::RowHeader ? STATE_SYSTEM_READONLY : 0;
    return AnswerNumber(LONG(AccData().state | nExtra), pvarState);
}

HRESULT CZUVIGridRow::get_accDefaultAction(VARIANT varChild, BSTR* pszDefaultAction)
{
    if (pszDefaultAction == nullptr || !IsNumeric(varChild))
        return E_INVALIDARG;
    // Tested first so that a row without a live grid gives S_FALSE; the classification alone would
    // report None and end in DISP_E_MEMBERNOTFOUND.
    if (m_pWndList == nullptr || m_pWndList->GetSafeHwnd() == nullptr)
        return S_FALSE;
    int nColumn = -1;
    switch (ClassifyAccChild(varChild.lVal, nColumn))
    {
    case AccChild::Self:
        return m_bGroup ? AnswerText(L"Double-click", pszDefaultAction) : DISP_E_MEMBERNOTFOUND;
    case AccChild::RowHeader:
    case AccChild::Item:
        return AnswerText(L"Select", pszDefaultAction);
    default:
        return DISP_E_MEMBERNOTFOUND;
    }
}

HRESULT CZUVIGridRow::accLocation(long* pxLeft, long* pyTop, long* pcxWidth, long* pcyHeight, VARIANT varChild)
{
    if (AnyNull(pxLeft, pyTop, pcxWidth, pcyHeight) || !IsNumeric(varChild))
        return E_INVALIDARG;
    if (!PrepareAccChild(varChild.lVal))
        return S_FALSE;
    // For a header 40 wide and cells from 40 to 300, the record spans 0 to 300 and the header cell
    // is cut to 0 to 40. The cut is made on a copy, leaving the record whole.
    CRect rect = AccData().location;
    int nColumn = -1;
    if (ClassifyAccChild(varChild.lVal, nColumn) == AccChild::RowHeader)
        rect.right = rect.left + m_pWndList->GetShownRowHeaderWidth();
    return AnswerLocation(rect, pxLeft, pyTop, pcxWidth, pcyHeight);
}

HRESULT CZUVIGridRow::accHitTest(long xLeft, long yTop, VARIANT* pvarChild)
{
    if (pvarChild == nullptr)
        return E_INVALIDARG;
    if (m_pWndList == nullptr || m_pWndList->GetSafeHwnd() == nullptr)
        return S_FALSE;
    CPoint pt{int(xLeft), int(yTop)};
    // The row's rectangles are in client coordinates, the incoming point in screen coordinates.
    m_pWndList->ScreenToClient(&pt);
    const CRect& rectRowHeader = m_pWndList->GetRowHeaderRect();
    const bool bOnRowHeader = HasAccRowHeader() && pt.x >= rectRowHeader.left && pt.x < rectRowHeader.right &&
                              pt.y >= m_Rect.top && pt.y < m_Rect.bottom;
    int nColumn = -1;
    int nArea = -1;
    CZUVIGridItem* pItem = nullptr;
    // Over the row header the cell search is skipped, the item stays null and the row itself is
    // the answer.
    if (!bOnRowHeader)
        HitTest(pt, nColumn, pItem, nArea);
    if (pItem == nullptr)
    {
        FillAccData(m_pWndList, AccData());
        return AnswerNumber(CHILDID_SELF, pvarChild);
    }
    // A hit cell is returned as its own object, not as a child id, and the row's record is left
    // describing that cell.
    pItem->FillAccData(m_pWndList, AccData());
    return AnswerDispatch(pItem->GetAccessible(), pvarChild);
}
