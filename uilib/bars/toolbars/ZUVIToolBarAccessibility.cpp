// The toolbar to accessibility clients: the bar with one child per visible button. Child ids are
// visible ordinals (the n-th button that shows), so hidden buttons and separators are skipped.
#include "uilib/bars/toolbars/ZUVIToolBar.h"

#include "uilib/bars/menus/ZUVIPopupMenu.h"
#include "uilib/bars/buttons/ZUVIToolbarButton.h"
#include "uilib/bars/menubuttons/ZUVIToolbarMenuButton.h"
#include "uilib/core/globals/ZUVIGlobalData.h"

#include <oleacc.h>

namespace toolbar_accessibility
{
// Lets through VT_I4 alone, so callers may read lVal only after this test has passed.
BOOL IsIntegerChild(const VARIANT& varChild)
{
    return varChild.vt == VT_I4;
}

// Overwrites the caller's variant without releasing what it held, as fits an out parameter that
// may arrive uninitialised.
void AnswerChild(VARIANT* pvarResult, LONG nChild)
{
    ::VariantInit(pvarResult);
    pvarResult->vt = VT_I4;
    pvarResult->lVal = nChild;
}
}  // namespace toolbar_accessibility

namespace accessibility = toolbar_accessibility;

HRESULT CZUVIToolBar::get_accChildCount(long* pcountChildren)
{
    if (pcountChildren == nullptr)
        return E_INVALIDARG;
    *pcountChildren = CountVisibleButtons();
    return S_OK;
}

HRESULT CZUVIToolBar::get_accChild(VARIANT varChild, IDispatch** ppdispChild)
{
    if (ppdispChild == nullptr)
        return E_INVALIDARG;
    *ppdispChild = nullptr;
    // The bar itself (0) and ids that are not integers get S_FALSE with a null pointer, meaning
    // there is no separate child object.
    if (!accessibility::IsIntegerChild(varChild) || varChild.lVal == 0)
        return S_FALSE;
    // A child has an object of its own only while it is a menu button with its popup open. An
    // unknown ordinal gives a null button, which the downcast passes on as null.
    const auto* pMenuButton = DYNAMIC_DOWNCAST(CZUVIToolbarMenuButton, GetVisibleButton(varChild.lVal));
    const CZUVIPopupMenu* pPopup = pMenuButton != nullptr ? pMenuButton->GetPopupMenu() : nullptr;
    if (pPopup == nullptr || pPopup->GetSafeHwnd() == nullptr || !pMenuButton->IsMenuOpen())
        return S_FALSE;
    // IAccessible derives from IDispatch, so the interface returned here fits the caller's
    // IDispatch pointer.
    return ::AccessibleObjectFromWindow(pPopup->GetSafeHwnd(), DWORD(OBJID_CLIENT), __uuidof(IAccessible),
                                        reinterpret_cast<void**>(ppdispChild));
}

HRESULT CZUVIToolBar::get_accRole(VARIANT varChild, VARIANT* pvarRole)
{
    if (pvarRole == nullptr)
        return E_INVALIDARG;
    // Only the bar itself is answered here; button ordinals go on to the base class.
    if (accessibility::IsIntegerChild(varChild) && varChild.lVal == CHILDID_SELF)
    {
        accessibility::AnswerChild(pvarRole, ROLE_SYSTEM_CLIENT);
        return S_OK;
    }
    return CZUVIBaseToolBar::get_accRole(varChild, pvarRole);
}

HRESULT CZUVIToolBar::get_accState(VARIANT varChild, VARIANT* pvarState)
{
    if (pvarState == nullptr)
        return E_INVALIDARG;
    if (accessibility::IsIntegerChild(varChild) && varChild.lVal == CHILDID_SELF)
    {
        accessibility::AnswerChild(pvarState, IsBarVisible() ? 0 : STATE_SYSTEM_INVISIBLE);
        return S_OK;
    }
    return CZUVIBaseToolBar::get_accState(varChild, pvarState);
}

// Works purely on ordinals: nResult stays 0 when there is nowhere to go, and that becomes S_FALSE
// with an empty variant.
HRESULT CZUVIToolBar::accNavigate(long navDir, VARIANT varStart, VARIANT* pvarEndUpAt)
{
    if (pvarEndUpAt == nullptr || !accessibility::IsIntegerChild(varStart))
        return E_INVALIDARG;
    ::VariantInit(pvarEndUpAt);
    const LONG nStart = varStart.lVal;
    const LONG nCount = CountVisibleButtons();
    LONG nResult = 0;
    switch (navDir)
    {
    case NAVDIR_LEFT:
    case NAVDIR_PREVIOUS:
        // From button 2 this gives 1; from button 1, or from the bar itself, it gives 0.
        nResult = nStart >= 2 ? nStart - 1 : 0;
        break;
    case NAVDIR_RIGHT:
    case NAVDIR_NEXT:
        // With five visible buttons, 4 leads to 5 and 5 leads to 0. The bar itself is 0 and fails
        // the first test, so it has no next sibling.
        nResult = nStart >= 1 && nStart + 1 <= nCount ? nStart + 1 : 0;
        break;
    case NAVDIR_FIRSTCHILD:
        nResult = nStart == CHILDID_SELF && nCount > 0 ? 1 : 0;
        break;
    case NAVDIR_LASTCHILD:
        // On a bar without visible buttons the count is 0, which ends as S_FALSE below.
        nResult = nStart == CHILDID_SELF ? nCount : 0;
        break;
    default:
        break;
    }
    if (nResult <= 0)
        return S_FALSE;
    accessibility::AnswerChild(pvarEndUpAt, nResult);
    return S_OK;
}

HRESULT CZUVIToolBar::accHitTest(long xLeft, long yTop, VARIANT* pvarChild)
{
    if (pvarChild == nullptr)
        return E_INVALIDARG;
    // Clients pass screen coordinates, while the button rectangles are in client coordinates.
    CPoint point(xLeft, yTop);
    ScreenToClient(&point);
    LONG nOrdinal = 0;
    for (POSITION pos = m_Buttons.GetHeadPosition(); pos != nullptr;)
    {
        auto* pButton = static_cast<CZUVIToolbarButton*>(m_Buttons.GetNext(pos));
        // Skipped buttons do not advance the ordinal: with a hidden second button, a hit on the
        // third answers 2. A button whose menu is open is counted even when it is not visible.
        if (!pButton->IsVisibleButton() && !pButton->IsMenuOpen())
            continue;
        ++nOrdinal;
        if (pButton->Rect().PtInRect(point))
        {
            m_AccData.ClearAccessibilityData();
            pButton->FillAccessibleData(this, m_AccData);
            accessibility::AnswerChild(pvarChild, nOrdinal);
            return S_OK;
        }
    }
    // A point on no counted button, such as a gap, belongs to the bar itself.
    accessibility::AnswerChild(pvarChild, CHILDID_SELF);
    return S_OK;
}

HRESULT CZUVIToolBar::accDoDefaultAction(VARIANT varChild)
{
    if (!accessibility::IsIntegerChild(varChild))
        return E_INVALIDARG;
    CZUVIToolbarButton* pButton = GetVisibleButton(varChild.lVal);
    if (pButton == nullptr)
        return S_OK;
    const UINT nID = pButton->m_nID;
    // Ids 0 and -1 stand for no command, so such a button is clicked directly instead of sending
    // one.
    if (nID != 0 && nID != UINT(-1))
    {
        // The button gets the first say; the command goes to the owner only if OnClickUp returns
        // FALSE.
        if (!pButton->OnClickUp())
            SendCommandToOwner(nID);
    }
    else
    {
        pButton->OnClick(this, FALSE);
    }
    return S_OK;
}

BOOL CZUVIToolBar::PrepareAccChildData(int nChildId)
{
    // Cleared before the lookup, so an unknown child leaves empty data behind and not that of the
    // previous child.
    m_AccData.ClearAccessibilityData();
    CZUVIToolbarButton* pButton = GetVisibleButton(nChildId);
    if (pButton == nullptr)
        return FALSE;
    pButton->FillAccessibleData(this, m_AccData);
    return TRUE;
}

// Takes a button index, but clients know buttons by ordinal, so the index is converted before the
// event is raised.
void CZUVIToolBar::NotifyAccFocus(int nIndex)
{
    if (!ZUVIGlobalData.accessibilityEnabled)
        return;
    CZUVIToolbarButton* pButton = GetButton(nIndex);
    const int nOrdinal = GetVisibleOrdinal(nIndex);
    if (pButton == nullptr || nOrdinal <= 0)
        return;
    // The data is filled in before the event goes out, so it already describes the focused button
    // when a client reacts.
    pButton->FillAccessibleData(this, m_AccData);
    ZUVIGlobalData.NotifyWinEvent(EVENT_OBJECT_FOCUS, m_hWnd, OBJID_CLIENT, nOrdinal);
}
