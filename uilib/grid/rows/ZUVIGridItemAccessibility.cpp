// Accessibility of a grid cell: the item (child 0) and its value part (child 1), filled on demand
// into the item's record; a check item's value part is a check button.

#include "uilib/core/accessibility/ZUVIAccessibilityAnswers.h"
#include "uilib/grid/control/ZUVIGridCtrl.h"
#include "uilib/grid/rows/ZUVIGridItem.h"
#include "uilib/grid/rows/ZUVIGridItemKinds.h"
#include "uilib/grid/rows/ZUVIGridRow.h"

using namespace acc_answer;

namespace grid_item_accessibility
{
// The one child id that exists beside CHILDID_SELF, which is 0; PrepareAccItem refuses the rest.
constexpr LONG kValuePart = 1;

// Touching edges count as outside, because a rectangle's right and bottom lie just past its last
// pixel: in a client area from 0 to 100, a cell whose top is 100 shows nothing.
bool IsWhollyOutside(const CRect& rect, const CRect& rectClient)
{
    return rect.bottom <= rectClient.top || rect.top >= rectClient.bottom || rect.right <= rectClient.left ||
           rect.left >= rectClient.right;
}
}  // namespace grid_item_accessibility

using namespace grid_item_accessibility;

CWnd* CZUVIGridItem::GetAccHostWnd()
{
    return GetOwnerList();
}

// Rebuilds the whole record at each call, so nothing is left over from an earlier query and the
// answer follows the cell's present value, selection and position.
BOOL CZUVIGridItem::FillAccData(CWnd* pHost, CZUVIAccessibilityRecord& data)
{
    data.ClearAccessibilityData();
    // A merged cell speaks for its whole block, from the block's main cell.
    int nRow = m_pGridRow != nullptr ? m_pGridRow->GetRowId() : -1;
    int nColumn = m_nIdColumn;
    if (m_pMerged != nullptr)
    {
        nRow = m_pMerged->GetMainRow();
        nColumn = m_pMerged->GetMainColumn();
    }
    data.value = FormatItem();
    // The name is the cell's text or its position, counted from 1 for the listener: row id 2 and
    // column id 0 give "Row 3, Column 1". An item without a row has -1 here and is named as row 0.
    const CZUVIGridCtrl* pGrid = GetOwnerList();
    if (pGrid != nullptr && pGrid->IsAccTextsAsNames())
        data.name = data.value;
    else
        data.name.Format(L"Row %d, Column %d", nRow + 1, nColumn + 1);
    data.role = ROLE_SYSTEM_CELL;

    data.state = kStateSelectable | (m_bSelected ? kStateSelected : 0);
    if (m_bReadOnly)
        data.state |= STATE_SYSTEM_READONLY;
    if (!m_bEnabled)
        data.state |= STATE_SYSTEM_UNAVAILABLE;
    // This rectangle stays in the grid's client coordinates, since the visibility test below
    // compares it with the client area. Only the copy in data.location is turned into screen
    // coordinates, and that must come after the test.
    const CRect rect = m_pMerged != nullptr ? GetMergedRect() : GetRect();
    const BOOL bHostWindow = pHost != nullptr && pHost->GetSafeHwnd() != nullptr;
    CRect rectClient;
    if (bHostWindow)
        pHost->GetClientRect(&rectClient);
    // A row hidden by the filter is reported as invisible only; off-screen is added just for a
    // cell that lies outside the client area.
    if (m_pGridRow != nullptr && !m_pGridRow->IsShownByFilter())
        data.state |= STATE_SYSTEM_INVISIBLE;
    else if (IsWhollyOutside(rect, rectClient))
        data.state |= STATE_SYSTEM_INVISIBLE | STATE_SYSTEM_OFFSCREEN;

    data.location = rect;
    if (bHostWindow)
        pHost->ClientToScreen(&data.location);
    return TRUE;
}

// The gate that the name, value, role, state and location queries pass before they read the
// record. It reads lVal straight away, so callers must have checked the variant with IsNumeric.
// FALSE means an unknown child id or a grid without a window, and callers answer it with S_FALSE;
// TRUE means that AccData() has just been refilled.
BOOL CZUVIGridItem::PrepareAccItem(const VARIANT& varChild)
{
    CZUVIGridCtrl* pGrid = GetOwnerList();
    if (varChild.lVal != CHILDID_SELF && varChild.lVal != kValuePart)
        return FALSE;
    if (pGrid == nullptr || pGrid->GetSafeHwnd() == nullptr)
        return FALSE;
    return FillAccData(pGrid, AccData());
}

HRESULT CZUVIGridItem::get_accParent(IDispatch** ppdispParent)
{
    if (ppdispParent == nullptr)
        return E_INVALIDARG;
    *ppdispParent = nullptr;
    // The out pointer is already null when an item without a row answers S_FALSE. Otherwise AddRef
    // gives the caller a reference of its own, which it releases under COM's rules.
    if (m_pGridRow == nullptr)
        return S_FALSE;
    *ppdispParent = m_pGridRow->GetAccessible();
    (*ppdispParent)->AddRef();
    return S_OK;
}

// Must agree with PrepareAccItem, which accepts one child id beside the item itself.
HRESULT CZUVIGridItem::get_accChildCount(long* pcountChildren)
{
    if (pcountChildren == nullptr)
        return E_INVALIDARG;
    *pcountChildren = 1;
    return S_OK;
}

HRESULT CZUVIGridItem::get_accName(VARIANT varChild, BSTR* pszName)
{
    if (pszName == nullptr || !IsNumeric(varChild))
        return E_INVALIDARG;
    // The record holds one name for both child ids, so the value part answers with the cell's name
    // unless a derived item overrides this.
    return PrepareAccItem(varChild) ? AnswerText(AccData().name, pszName) : S_FALSE;
}

HRESULT CZUVIGridItem::get_accValue(VARIANT varChild, BSTR* pszValue)
{
    if (pszValue == nullptr || !IsNumeric(varChild))
        return E_INVALIDARG;
    return PrepareAccItem(varChild) ? AnswerText(AccData().value, pszValue) : S_FALSE;
}

HRESULT CZUVIGridItem::get_accRole(VARIANT varChild, VARIANT* pvarRole)
{
    if (pvarRole == nullptr || !IsNumeric(varChild))
        return E_INVALIDARG;
    if (!PrepareAccItem(varChild))
        return S_FALSE;
    // The record only knows the cell's role, so the value part's role is worked out here from the
    // drop-down flag.
    if (varChild.lVal == kValuePart)
        return AnswerNumber((m_dwFlags & kFlagDropDown) != 0 ? ROLE_SYSTEM_COMBOBOX : ROLE_SYSTEM_TEXT, pvarRole);
    return AnswerNumber(AccData().role, pvarRole);
}

HRESULT CZUVIGridItem::get_accState(VARIANT varChild, VARIANT* pvarState)
{
    if (pvarState == nullptr || !IsNumeric(varChild))
        return E_INVALIDARG;
    if (!PrepareAccItem(varChild))
        return S_FALSE;
    // An enabled value part keeps the read-only, invisible and off-screen bits of its cell; a
    // disabled one answers unavailable alone.
    UINT nState = AccData().state;
    // The value part is what the cell shows: it is not selected or picked itself.
    if (varChild.lVal == kValuePart)
        nState = m_bEnabled ? nState & ~(STATE_SYSTEM_SELECTABLE | STATE_SYSTEM_SELECTED) : STATE_SYSTEM_UNAVAILABLE;
    return AnswerNumber(LONG(nState), pvarState);
}

// Both child ids get the same screen rectangle, which for a merged cell is that of the whole
// block.
HRESULT CZUVIGridItem::accLocation(long* pxLeft, long* pyTop, long* pcxWidth, long* pcyHeight, VARIANT varChild)
{
    if (AnyNull(pxLeft, pyTop, pcxWidth, pcyHeight) || !IsNumeric(varChild))
        return E_INVALIDARG;
    if (m_pGridRow == nullptr || !PrepareAccItem(varChild))
        return S_FALSE;
    return AnswerLocation(AccData().location, pxLeft, pyTop, pcxWidth, pcyHeight);
}

HRESULT CZUVIGridItem::accHitTest(long xLeft, long yTop, VARIANT* pvarChild)
{
    if (pvarChild == nullptr)
        return E_INVALIDARG;
    CZUVIGridCtrl* pGrid = GetOwnerList();
    if (pGrid == nullptr || pGrid->GetSafeHwnd() == nullptr)
        return S_FALSE;
    CPoint pt{int(xLeft), int(yTop)};
    pGrid->ScreenToClient(&pt);
    int nArea = -1;
    // The point may belong to another cell, so only a hit on this very item counts. The answer is
    // then the value part, not the item itself.
    if (HitTest(pt, nArea) != this)
        return S_FALSE;
    FillAccData(pGrid, AccData());
    return AnswerNumber(kValuePart, pvarChild);
}

// --- check item ------------------------------------------------------------------------------------------

HRESULT CZUVIGridCheckItem::get_accName(VARIANT varChild, BSTR* pszName)
{
    // A label names the check button. Without one the base answers with the cell's name, and it
    // also handles the bad arguments.
    if (pszName != nullptr && IsNumeric(varChild) && varChild.lVal == kValuePart && !GetLabel().IsEmpty())
        return AnswerText(GetLabel(), pszName);
    return CZUVIGridItem::get_accName(varChild, pszName);
}

HRESULT CZUVIGridCheckItem::get_accRole(VARIANT varChild, VARIANT* pvarRole)
{
    if (pvarRole != nullptr && IsNumeric(varChild) && varChild.lVal == kValuePart)
        return AnswerNumber(ROLE_SYSTEM_CHECKBUTTON, pvarRole);
    return CZUVIGridItem::get_accRole(varChild, pvarRole);
}

HRESULT CZUVIGridCheckItem::get_accDefaultAction(VARIANT varChild, BSTR* pszDefaultAction)
{
    if (pszDefaultAction != nullptr && IsNumeric(varChild) && varChild.lVal == kValuePart)
        return AnswerText(L"Toggle", pszDefaultAction);
    return CZUVIGridItem::get_accDefaultAction(varChild, pszDefaultAction);
}

// The base call comes first because it checks both arguments and fills pvarState; only after S_OK
// can the check bits be added to it. GetCheck gives 1 for checked and 2 for mixed, and any other
// value adds no bit.
HRESULT CZUVIGridCheckItem::get_accState(VARIANT varChild, VARIANT* pvarState)
{
    const HRESULT hr = CZUVIGridItem::get_accState(varChild, pvarState);
    if (hr != S_OK || varChild.lVal != kValuePart)
        return hr;
    const int nCheck = GetCheck();
    if (nCheck == 1)
        pvarState->lVal |= STATE_SYSTEM_CHECKED;
    else if (nCheck == 2)
        pvarState->lVal |= STATE_SYSTEM_MIXED;
    return hr;
}

HRESULT CZUVIGridCheckItem::accDoDefaultAction(VARIANT varChild)
{
    if (!IsNumeric(varChild) || varChild.lVal != kValuePart)
        return CZUVIGridItem::accDoDefaultAction(varChild);
    // S_FALSE tells the caller that Toggle returned false.
    return Toggle() ? S_OK : S_FALSE;
}
