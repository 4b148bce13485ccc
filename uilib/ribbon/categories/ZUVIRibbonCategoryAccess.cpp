// The category's keyboard navigation among its elements, its accessibility as a toolbar whose
// children are its visible panels, and the customization of its copies.

#include "uilib/ribbon/categories/ZUVIRibbonCategory.h"

#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/ribbon/bar/ZUVIRibbonBar.h"
#include "uilib/ribbon/panels/ZUVIRibbonPanel.h"
#include "uilib/ribbon/panels/ZUVIRibbonPanelMenuBar.h"

#include <algorithm>

namespace
{
// Only VT_I4 counts as a child number; other integer types are refused, not converted.
BOOL IsIntegerVariant(const VARIANT& var)
{
    return var.vt == VT_I4;
}

// Under COM rules the receiver releases the interface it gets, so it is given a reference of its
// own here. pDispatch must not be null.
void SetDispatch(VARIANT* pvar, IDispatch* pDispatch)
{
    pvar->vt = VT_DISPATCH;
    pvar->pdispVal = pDispatch;
    pDispatch->AddRef();
}

// Answers with a number instead of an interface; CHILDID_SELF, which is 0, stands for the category
// itself.
void SetChild(VARIANT* pvar, long nChild)
{
    pvar->vt = VT_I4;
    pvar->lVal = nChild;
}
}  // namespace

// --- Keyboard ---

BOOL CZUVIRibbonCategory::OnKey(UINT nChar)
{
    switch (nChar)
    {
    // All five keys are treated alike, because direction plays no part in placing the first focus.
    case VK_TAB:
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN:
    {
        std::vector<CZUVIBaseRibbonElement*> elements;
        GetVisibleElements(elements);
        if (elements.empty())
            return FALSE;

        // Moving on from a focused element is the bar's keyboard navigation; the category only
        // places the first focus.
        CZUVIBaseRibbonElement* pFocused = GetFocused();
        CZUVIBaseRibbonElement* pTarget = nullptr;
        // When an element already has the focus, pTarget stays null and the method returns FALSE
        // further down without touching the focus.
        if (pFocused == nullptr)
        {
            // An element with an empty rectangle has no area on screen, so focus on it could not
            // be seen. Given a label that is no tab stop, a button with an empty rectangle and a
            // button of 40 by 20, the last one is chosen.
            const auto it = std::find_if(elements.begin(), elements.end(),
                                         [](CZUVIBaseRibbonElement* pElement)
                                         { return pElement->IsTabStop() && !pElement->GetRect().IsRectEmpty(); });
            pTarget = it != elements.end() ? *it : nullptr;
        }
        // The two are equal only when both are null: nothing has the focus and no element can take
        // it.
        if (pTarget == pFocused)
            return TRUE;
        if (pTarget == nullptr)
            return FALSE;
        return FocusElement(pTarget, pFocused);
    }
    // These keys act only on an element that already has the focus; they do not place it.
    case VK_RETURN:
    case VK_SPACE:
        if (CZUVIBaseRibbonElement* pFocused = GetFocused())
        {
            pFocused->OnKey(FALSE);
            return TRUE;
        }
        return FALSE;
    default:
        return FALSE;
    }
}

BOOL CZUVIRibbonCategory::FocusElement(CZUVIBaseRibbonElement* pTarget, CZUVIBaseRibbonElement* pFocused)
{
    // The old element loses its focus and highlight before the new one gains the focus, so the two
    // are not marked together. OnKey arrives here with null, as it acts only when nothing is
    // focused.
    if (pFocused != nullptr)
    {
        pFocused->SetFocused(FALSE);
        pFocused->SetHighlighted(FALSE);
        pFocused->OnSetFocus(FALSE);
        pFocused->Redraw();
    }
    pTarget->SetFocused(TRUE);
    pTarget->OnSetFocus(TRUE);
    pTarget->Redraw();

    if (ZUVIGlobalData.accessibilityEnabled && m_pParentMenuBar != nullptr)
    {
        std::vector<CZUVIBaseRibbonElement*> elements;
        GetVisibleElements(elements);
        const auto it = std::find(elements.begin(), elements.end(), pTarget);
        // Child numbers start at 1 because 0 means the object itself: the third visible element
        // has offset 2 and is reported as 3. This counts elements, not panels.
        if (it != elements.end())
            ::NotifyWinEvent(EVENT_OBJECT_FOCUS, m_pParentMenuBar->GetSafeHwnd(), OBJID_CLIENT,
                             LONG(it - elements.begin()) + 1);
    }
    return TRUE;
}

// --- Accessibility ---

CWnd* CZUVIRibbonCategory::GetAccHostWnd()
{
    return m_pParentRibbonBar;
}

BOOL CZUVIRibbonCategory::FillAccData(CWnd*, CZUVIAccessibilityRecord& data)
{
    data.name = m_strName;
    data.value = L"Group";
    data.role = ROLE_SYSTEM_TOOLBAR;
    data.state = 0;
    CRect rect = m_rect;
    // Without a bar window there is nothing to convert with, and the location stays in client
    // coordinates.
    if (m_pParentRibbonBar != nullptr && m_pParentRibbonBar->GetSafeHwnd() != nullptr)
        m_pParentRibbonBar->ClientToScreen(&rect);
    data.location = rect;
    return TRUE;
}

BOOL CZUVIRibbonCategory::PrepareAccChildData(int nChildId)
{
    // Clearing first ensures that a refused child number does not leave the previous child's data
    // in the record.
    AccData().ClearAccessibilityData();
    std::vector<CZUVIRibbonPanel*> panels;
    // The lower bound is tested first, and the vector is filled only if that passes. With three
    // visible panels, child 3 reads entry 2 and child 4 is refused.
    if (nChildId < 1 || nChildId > GetVisiblePanels(panels))
        return FALSE;
    return panels[size_t(nChildId - 1)]->FillAccData(m_pParentRibbonBar, AccData());
}

HRESULT CZUVIRibbonCategory::get_accParent(IDispatch** ppdispParent)
{
    if (ppdispParent == nullptr)
        return E_INVALIDARG;
    *ppdispParent = nullptr;
    // Null has already been stored, so the caller has no interface to release on this path.
    if (m_pParentRibbonBar == nullptr || m_pParentRibbonBar->GetSafeHwnd() == nullptr)
        return S_FALSE;
    *ppdispParent = m_pParentRibbonBar->GetIDispatch(TRUE);
    return S_OK;
}

HRESULT CZUVIRibbonCategory::get_accChildCount(long* pcountChildren)
{
    if (pcountChildren == nullptr)
        return E_INVALIDARG;
    std::vector<CZUVIRibbonPanel*> panels;
    *pcountChildren = GetVisiblePanels(panels);
    return S_OK;
}

HRESULT CZUVIRibbonCategory::get_accChild(VARIANT varChild, IDispatch** ppdispChild)
{
    if (ppdispChild == nullptr)
        return E_INVALIDARG;
    if (!IsIntegerVariant(varChild))
        return S_FALSE;
    std::vector<CZUVIRibbonPanel*> panels;
    const long nChild = varChild.lVal;
    // CHILDID_SELF is refused here as well, since interfaces are handed out for panels only.
    if (nChild < 1 || nChild > GetVisiblePanels(panels))
        return S_FALSE;
    *ppdispChild = panels[size_t(nChild - 1)]->GetAccessible();
    // This test must come before AddRef, which gives the caller its own reference.
    if (*ppdispChild == nullptr)
        return S_FALSE;
    (*ppdispChild)->AddRef();
    return S_OK;
}

HRESULT CZUVIRibbonCategory::accLocation(long* pxLeft, long* pyTop, long* pcxWidth, long* pcyHeight, VARIANT varChild)
{
    if (pxLeft == nullptr || pyTop == nullptr || pcxWidth == nullptr || pcyHeight == nullptr)
        return E_INVALIDARG;
    CRect rect;
    // A positive child number takes the panel's rectangle from the shared record; CHILDID_SELF
    // takes the category's own.
    if (varChild.vt == VT_I4 && varChild.lVal > 0)
    {
        PrepareAccChildData(varChild.lVal);
        rect = AccData().location;
    }
    else if (m_pParentRibbonBar != nullptr && m_pParentRibbonBar->GetSafeHwnd() != nullptr)
    {
        // The conversion works on a copy, because m_rect must stay in client coordinates.
        rect = m_rect;
        m_pParentRibbonBar->ClientToScreen(&rect);
    }
    else
        return S_OK;
    *pxLeft = rect.left;
    *pyTop = rect.top;
    *pcxWidth = rect.Width();
    *pcyHeight = rect.Height();
    return S_OK;
}

HRESULT CZUVIRibbonCategory::accNavigate(long navDir, VARIANT varStart, VARIANT* pvarEndUpAt)
{
    if (pvarEndUpAt == nullptr)
        return E_INVALIDARG;
    // Set first, so that later exits without an answer still leave a valid, empty variant.
    pvarEndUpAt->vt = VT_EMPTY;
    if (!IsIntegerVariant(varStart))
        return E_INVALIDARG;
    // The range test relies on the NAVDIR values being consecutive from LEFT (3) to LASTCHILD (8).
    // UP (1) and DOWN (2) fall outside it.
    if (navDir < NAVDIR_LEFT || navDir > NAVDIR_LASTCHILD)
        return S_FALSE;
    std::vector<CZUVIRibbonPanel*> panels;
    const long nCount = GetVisiblePanels(panels);
    const long nStart = varStart.lVal;
    const BOOL bBack = navDir == NAVDIR_LEFT || navDir == NAVDIR_PREVIOUS;
    const BOOL bForward = navDir == NAVDIR_RIGHT || navDir == NAVDIR_NEXT;

    if (nStart == CHILDID_SELF)
    {
        if (navDir == NAVDIR_FIRSTCHILD)
            SetChild(pvarEndUpAt, 1);
        else if (navDir == NAVDIR_LASTCHILD)
            SetChild(pvarEndUpAt, nCount);
        else if (bBack && m_pParentRibbonBar != nullptr && m_pParentRibbonBar->GetSafeHwnd() != nullptr)
        {
            // Going back from the category leads to the last button of the tab row, or to the tabs
            // object if the row has no buttons. With three buttons, button 2 is taken.
            CZUVIRibbonButtonsGroup& tabRow = m_pParentRibbonBar->GetTabRowElements();
            CZUVIBaseAccessibleObject* pLeft = &m_pParentRibbonBar->GetTabs();
            if (tabRow.GetCount() > 0)
                pLeft = tabRow.GetButton(tabRow.GetCount() - 1);
            SetDispatch(pvarEndUpAt, pLeft->GetAccessible());
        }
        else
            return S_FALSE;
        return S_OK;
    }
    // Movement between panels does not wrap. With five panels, going back from 2 gives 1 and going
    // forward from 4 gives 5, while back from 1 and forward from 5 end in S_FALSE.
    if (bBack && nStart >= 2)
    {
        SetChild(pvarEndUpAt, nStart - 1);
        return S_OK;
    }
    if (bForward && nStart + 1 <= nCount)
    {
        SetChild(pvarEndUpAt, nStart + 1);
        return S_OK;
    }
    return S_FALSE;
}

HRESULT CZUVIRibbonCategory::accHitTest(long xLeft, long yTop, VARIANT* pvarChild)
{
    if (pvarChild == nullptr)
        return E_INVALIDARG;
    if (m_pParentRibbonBar == nullptr || m_pParentRibbonBar->GetSafeHwnd() == nullptr)
        return S_FALSE;
    // Preset to the category itself, which is what remains in the variant when no panel is hit.
    SetChild(pvarChild, CHILDID_SELF);
    CPoint point(xLeft, yTop);
    // The point arrives in screen coordinates, while the panel rectangles are compared in the
    // bar's client coordinates.
    m_pParentRibbonBar->ScreenToClient(&point);
    std::vector<CZUVIRibbonPanel*> panels;
    GetVisiblePanels(panels);
    for (CZUVIRibbonPanel* pPanel : panels)
    {
        IDispatch* pDispatch = pPanel->GetAccessible();
        // A panel without an accessible interface is passed over even if the point lies inside it.
        if (!pPanel->GetRect().PtInRect(point) || pDispatch == nullptr)
            continue;
        pPanel->FillAccData(m_pParentRibbonBar, AccData());
        SetDispatch(pvarChild, pDispatch);
        return S_OK;
    }
    return S_FALSE;
}

// --- Customization ---

CZUVIRibbonCategory* CZUVIRibbonCategory::CreateCustomizationCopy(CZUVIRibbonBar* pBar)
{
    auto* pCopy = static_cast<CZUVIRibbonCategory*>(GetRuntimeClass()->CreateObject());
    pCopy->m_strName = m_strName;
    pCopy->m_bIsCustom = TRUE;
    for (CZUVIRibbonPanel* pPanel : m_arPanels)
    {
        // Custom panels are left out, so the copy can have fewer panels than its source and their
        // indexes can differ.
        if (pPanel->IsCustom())
            continue;
        pCopy->m_arPanels.push_back(pPanel->CreateCopyForCategory(pCopy));
    }
    pCopy->m_pParentRibbonBar = pBar;
    pCopy->m_tab.CopyFrom(m_tab);
    // Called after CopyFrom, so that the copy is the last parent written to its tab.
    pCopy->m_tab.SetParentCategory(pCopy);
    pCopy->m_uiContextID = m_uiContextID;
    pCopy->m_bIsVisible = m_uiContextID == 0;
    pCopy->m_bScrollButtonsEnabled = m_bScrollButtonsEnabled;
    pCopy->m_ScrollLeft.CopyFrom(m_ScrollLeft);
    pCopy->m_ScrollLeft.SetParentCategory(pCopy);
    pCopy->m_ScrollRight.CopyFrom(m_ScrollRight);
    pCopy->m_ScrollRight.SetParentCategory(pCopy);
    return pCopy;
}

CZUVIRibbonCategory* CZUVIRibbonCategory::EndCustomization(BOOL bKeep)
{
    if (!bKeep)
        m_bToBeRemoved = FALSE;
    // The index advances only when a panel stays. With an ordinary panel at 0 and temporary ones
    // at 1 and 2, discarding removes index 1 twice and then stops, because the count is read again
    // on each pass.
    for (int i = 0; i < GetPanelCount();)
    {
        CZUVIRibbonPanel* pPanel = m_arPanels[size_t(i)];
        if (pPanel->IsTemporary() && !bKeep)
        {
            RemovePanel(i, TRUE);
            continue;
        }
        // Ordinary panels come through here too, since they can hold temporary elements that must
        // be kept or dropped by the same choice.
        pPanel->SetTemporary(FALSE);
        pPanel->RemoveTemporaryElements(bKeep);
        i++;
    }
    return this;
}
