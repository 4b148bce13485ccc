// Accessibility of the grid window: a table whose children are its rows by display position, the
// child ids of the cells and rows that focus events name, and the events themselves.

#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/accessibility/ZUVIAccessibilityAnswers.h"
#include "uilib/grid/control/ZUVIGridCtrl.h"

#include <algorithm>

using namespace acc_answer;

// --- child ids ---------------------------------------------------------------------------------------

LONG CZUVIGridCtrl::EncodeAccChildId(int nRow, int nColumn)
{
    // Item columns end below the row's own column value, which must stay distinct.
    const bool bColumnFits = nColumn == kAccRowColumn || (nColumn >= 0 && nColumn < kAccRowColumn);
    // The result 0 means "no id": it equals CHILDID_SELF and PrepareAccChildData refuses it, so a
    // caller can test for it. A row at or past kAccMaxRows would spill into the column bits and
    // name another cell.
    if (nRow < 0 || nRow >= kAccMaxRows || !bColumnFits)
        return 0;
    // The row fills the low kAccRowBits bits and the column sits above them, all moved up by
    // kAccCellIdBase to stay clear of the plain row ids. Row 5, column 2 gives base + (2 <<
    // kAccRowBits) + 5, which PrepareAccChildData takes apart again.
    return kAccCellIdBase + (LONG(nColumn) << kAccRowBits) + nRow;
}

// Turns a child id into the data of its row or cell and leaves it in m_AccData, from where the
// name, value, role, state and location answers read. The record is shared, so an answer has to be
// read before the next id is prepared.
BOOL CZUVIGridCtrl::PrepareAccChildData(int nChildId)
{
    // Cleared first, so that a refused id leaves nothing from an earlier child to answer with.
    m_AccData.ClearAccessibilityData();
    // Plain row ids run from 1 to kAccMaxRows. A larger id is accepted only while it is the one
    // the last focus event stored, so the id of a cell stops answering once the focus has moved to
    // another.
    if (nChildId <= 0 || (nChildId > kAccMaxRows && nChildId != m_nAccLastFocusId))
        return FALSE;
    if (nChildId <= kAccMaxRows)
    {
        // Plain ids start at 1 because 0 is the grid itself: id 1 is row 0.
        CZUVIGridRow* pRow = GetRow(nChildId - 1);
        return pRow != nullptr && pRow->FillAccData(this, m_AccData);
    }
    // The reverse of EncodeAccChildId. The mask yields the row only if kAccMaxRows is the power of
    // two 1 << kAccRowBits, so the two constants must change together.
    const LONG nOffset = nChildId - kAccCellIdBase;
    CZUVIGridRow* pRow = GetRow(int(nOffset & (kAccMaxRows - 1)));
    const int nColumn = int(nOffset >> kAccRowBits);
    if (pRow == nullptr)
        return FALSE;
    // This column value stands for the row as a whole, as the focus event of a grouped grid uses
    // it.
    if (nColumn == kAccRowColumn)
        return pRow->FillAccData(this, m_AccData);
    CZUVIGridItem* pItem = pRow->GetItem(nColumn);
    return pItem != nullptr && pItem->FillAccData(this, m_AccData);
}

// --- focus events --------------------------------------------------------------------------------------

void CZUVIGridCtrl::NotifyAccessibilityFocus(CZUVIGridRow* pRow, CZUVIGridItem* pItem)
{
    if (!ZUVIGlobalData.accessibilityEnabled || pRow == nullptr)
        return;
    // While the grid is grouped the event always names the row.
    if (IsGrouped() || pItem == nullptr)
    {
        // The row is named by an encoded id, not by its plain one. The event is raised even if the
        // id is the same as last time, unlike for cells below.
        m_nAccLastFocusId = EncodeAccChildId(pRow->GetRowId(), kAccRowColumn);
        RaiseAccFocus(m_nAccLastFocusId);
        return;
    }
    const int nColumn = pItem->GetColumnId();
    // PrepareAccChildData will find the cell by row and column alone, so the id is used only if
    // that lookup leads back to this very item.
    const LONG nId = pRow->GetItem(nColumn) == pItem ? EncodeAccChildId(pRow->GetRowId(), nColumn) : 0;
    if (nId == 0)
    {
        RaiseAccFocus(CHILDID_SELF);
        return;
    }
    // Moving the focus to the cell that was announced last raises no second event.
    if (nId == m_nAccLastFocusId)
        return;
    // Stored before the event goes out: a client may ask about the id as soon as it hears of it,
    // and PrepareAccChildData accepts no other cell id.
    m_nAccLastFocusId = nId;
    RaiseAccFocus(nId);
}

void CZUVIGridCtrl::RaiseAccFocus(LONG nChildId)
{
    // An event needs a window to name, so a grid without one stays silent.
    if (GetSafeHwnd() != nullptr)
        ZUVIGlobalData.NotifyWinEvent(EVENT_OBJECT_FOCUS, GetSafeHwnd(), OBJID_CLIENT, nChildId);
}

// --- answers -------------------------------------------------------------------------------------------

HRESULT CZUVIGridCtrl::get_accChildCount(long* pcountChildren)
{
    if (pcountChildren == nullptr)
        return E_INVALIDARG;
    // In virtual mode the grid reports no children, and get_accChild, which takes its upper limit
    // from here, then returns none either.
    const size_t nRows = m_bVirtualMode ? 0 : GetLaidOutList().size();
    // Rows beyond the plain ids would be children no id reaches.
    *pcountChildren = long(std::min<size_t>(nRows, size_t(kAccMaxRows)));
    return S_OK;
}

// Hands out the accessible object of a row by its 1-based position. The caller receives a
// reference of its own and has to release it.
HRESULT CZUVIGridCtrl::get_accChild(VARIANT varChild, IDispatch** ppdispChild)
{
    if (ppdispChild == nullptr || !IsNumeric(varChild))
        return E_INVALIDARG;
    *ppdispChild = nullptr;
    long nCount = 0;
    get_accChildCount(&nCount);
    // Encoded cell ids lie above the count and end here too: cells are answered through the child
    // id methods, not as objects.
    if (varChild.lVal < 1 || varChild.lVal > nCount)
        return S_FALSE;
    CZUVIGridRow* pRow = GetRow(int(varChild.lVal - 1));
    if (pRow == nullptr)
        return S_FALSE;
    *ppdispChild = pRow->GetAccessible();
    (*ppdispChild)->AddRef();
    return S_OK;
}

// Shared by name, value and description, which differ only in the record field they pass as a
// member pointer. Id 0 gives S_FALSE here, so get_accName deals with the grid itself before it
// calls this.
HRESULT CZUVIGridCtrl::AnswerChildText(const VARIANT& varChild, CString CZUVIAccessibilityRecord::*field, BSTR* pszText)
{
    if (pszText == nullptr || !IsNumeric(varChild))
        return E_INVALIDARG;
    if (GetSafeHwnd() == nullptr || varChild.lVal <= 0 || !PrepareAccChildData(int(varChild.lVal)))
        return S_FALSE;
    return AnswerText(m_AccData.*field, pszText);
}

HRESULT CZUVIGridCtrl::get_accName(VARIANT varChild, BSTR* pszName)
{
    if (pszName == nullptr || !IsNumeric(varChild))
        return E_INVALIDARG;
    if (varChild.lVal != CHILDID_SELF)
        return AnswerChildText(varChild, &CZUVIAccessibilityRecord::name, pszName);
    if (GetSafeHwnd() == nullptr)
        return S_FALSE;
    CString strName;
    GetWindowText(strName);
    // A window without text still gets a name to be announced by.
    return AnswerText(strName.IsEmpty() ? CString(L"GridControl") : strName, pszName);
}

HRESULT CZUVIGridCtrl::get_accValue(VARIANT varChild, BSTR* pszValue)
{
    return AnswerChildText(varChild, &CZUVIAccessibilityRecord::value, pszValue);
}

HRESULT CZUVIGridCtrl::get_accDescription(VARIANT varChild, BSTR* pszDescription)
{
    return AnswerChildText(varChild, &CZUVIAccessibilityRecord::description, pszDescription);
}

HRESULT CZUVIGridCtrl::get_accRole(VARIANT varChild, VARIANT* pvarRole)
{
    if (pvarRole == nullptr || !IsNumeric(varChild))
        return E_INVALIDARG;
    // Negative ids are turned away before the grid itself is considered; 0 passes on to the next
    // test.
    if (GetSafeHwnd() == nullptr || varChild.lVal < 0)
        return S_FALSE;
    if (varChild.lVal == CHILDID_SELF)
        return AnswerNumber(ROLE_SYSTEM_TABLE, pvarRole);
    return PrepareAccChildData(int(varChild.lVal)) ? AnswerNumber(m_AccData.role, pvarRole) : S_FALSE;
}

HRESULT CZUVIGridCtrl::get_accState(VARIANT varChild, VARIANT* pvarState)
{
    if (pvarState == nullptr || !IsNumeric(varChild))
        return E_INVALIDARG;
    if (GetSafeHwnd() == nullptr || varChild.lVal < 0)
        return S_FALSE;
    // The grid as a whole reports no state flags.
    if (varChild.lVal == CHILDID_SELF)
        return AnswerNumber(0, pvarState);
    return PrepareAccChildData(int(varChild.lVal)) ? AnswerNumber(LONG(m_AccData.state), pvarState) : S_FALSE;
}

HRESULT CZUVIGridCtrl::get_accDefaultAction(VARIANT, BSTR* pszDefaultAction)
{
    // Tells the client that neither the grid nor its children have a default action, whatever id
    // it asks for.
    return pszDefaultAction == nullptr ? E_INVALIDARG : DISP_E_MEMBERNOTFOUND;
}

HRESULT CZUVIGridCtrl::accLocation(long* pxLeft, long* pyTop, long* pcxWidth, long* pcyHeight, VARIANT varChild)
{
    if (AnyNull(pxLeft, pyTop, pcxWidth, pcyHeight) || !IsNumeric(varChild))
        return E_INVALIDARG;
    if (GetSafeHwnd() == nullptr || varChild.lVal < 0)
        return S_FALSE;
    if (varChild.lVal == CHILDID_SELF)
    {
        // GetWindowRect gives screen coordinates, which is what accLocation has to report.
        CRect rectWindow;
        GetWindowRect(&rectWindow);
        return AnswerLocation(rectWindow, pxLeft, pyTop, pcxWidth, pcyHeight);
    }
    if (!PrepareAccChildData(int(varChild.lVal)))
        return S_FALSE;
    return AnswerLocation(m_AccData.location, pxLeft, pyTop, pcxWidth, pcyHeight);
}

HRESULT CZUVIGridCtrl::accHitTest(long xLeft, long yTop, VARIANT* pvarChild)
{
    if (pvarChild == nullptr)
        return E_INVALIDARG;
    if (GetSafeHwnd() == nullptr)
        return S_FALSE;
    // The point arrives in screen coordinates while the hit test works in client ones. A point
    // over the row header is then moved right by the header's width: with a header from 0 to 20,
    // shown 20 wide, x = 5 becomes 25 and lands in the cells of the same row.
    CPoint pt{int(xLeft), int(yTop)};
    ScreenToClient(&pt);
    // The row-header column belongs to the rows: their cells start right of it.
    if (m_bRowHeader && pt.x >= m_rectRowHeader.left && pt.x < m_rectRowHeader.right)
        pt.x += GetShownRowHeaderWidth();
    CZUVIGridItemPos pos;
    CZUVIGridItem* pItem = nullptr;
    int nArea = -1;
    CZUVIGridRow* pRow = HitTest(pt, pos, pItem, nArea);
    // A point inside the grid but on no row belongs to the grid itself.
    if (pRow == nullptr)
        return AnswerNumber(CHILDID_SELF, pvarChild);
    pRow->FillAccData(this, m_AccData);
    // The answer is the row's object even if the point is on a cell; pItem and pos are not passed
    // on.
    return AnswerDispatch(pRow->GetAccessible(), pvarChild);
}
