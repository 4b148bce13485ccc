/*
 * Draws the caption of one context group and turns clicks and accessibility requests into actions
 * on the categories that share its context ID. The categories are not stored: each request asks
 * the bar afresh, so the caption follows them as they are shown or hidden. The accessibility
 * methods number the result of GetCategories from 1, so a child ID holds only for the list as it
 * stands at that call. Without a parent bar the list is empty and a click does nothing.
 */
#include "uilib/ribbon/caption/ZUVIRibbonContextCaption.h"

#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"
#include "uilib/ribbon/bar/ZUVIRibbonBar.h"
#include "uilib/ribbon/categories/ZUVIRibbonCategory.h"
#include "uilib/ribbon/bar/ZUVIRibbonMainButton.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CZUVIRibbonContextCaption, CZUVIRibbonButton)

CZUVIRibbonContextCaption::CZUVIRibbonContextCaption(LPCTSTR lpszName, UINT uiID, int nContextColor)
    : m_uiID(uiID), m_nContextColor(nContextColor)
{
    SetText(lpszName);
}

// The list is emptied first, so a caller without a bar gets no leftovers. Order and filter decide
// the accessibility child IDs, so a change here changes those too.
void CZUVIRibbonContextCaption::GetCategories(std::vector<CZUVIRibbonCategory*>& categories) const
{
    categories.clear();
    CZUVIRibbonBar* pBar = GetParentRibbonBar();
    if (pBar == nullptr)
        return;
    for (int i = 0; i < pBar->GetCategoryCount(); i++)
    {
        CZUVIRibbonCategory* pCategory = pBar->GetCategory(i);
        if (pCategory->GetContextID() == m_uiID && pCategory->IsVisible() && !pCategory->IsHidden())
            categories.push_back(pCategory);
    }
}

int CZUVIRibbonContextCaption::GetContextCaptionIndex() const
{
    CZUVIRibbonBar* pBar = GetParentRibbonBar();
    if (pBar == nullptr || pBar->GetSafeHwnd() == nullptr)
        return -1;
    std::vector<CZUVIRibbonContextCaption*> captions;
    pBar->GetVisibleContextCaptions(captions);
    const auto it = std::find(captions.begin(), captions.end(), this);
    return it == captions.end() ? -1 : int(it - captions.begin());
}

// Null means either that the caption stands at that end of the visible row or that it is not in
// the row; accNavigate treats the two alike.
CZUVIRibbonContextCaption* CZUVIRibbonContextCaption::NeighbourCaption(BOOL bNext) const
{
    CZUVIRibbonBar* pBar = GetParentRibbonBar();
    if (pBar == nullptr)
        return nullptr;
    std::vector<CZUVIRibbonContextCaption*> captions;
    pBar->GetVisibleContextCaptions(captions);
    const auto it = std::find(captions.begin(), captions.end(), this);
    if (it == captions.end())
        return nullptr;
    if (bNext)
        return it + 1 != captions.end() ? *(it + 1) : nullptr;
    return it != captions.begin() ? *(it - 1) : nullptr;
}

void CZUVIRibbonContextCaption::OnDraw(CDC* pDC)
{
    if (GetRect().IsRectEmpty())
        return;
    CZUVIVisualManager* pTheme = CZUVIVisualManager::GetCurrentManager();
    // The theme paints the caption here and returns the text colour, which the selector keeps in
    // the DC until the method ends; the text must therefore be drawn after this line.
    CZUVITextColorSelector color(*pDC, pTheme->OnDrawRibbonContextCaption(pDC, this));
    CSize sizeMargins;
    pTheme->GetRibbonContextCaptionMargins(sizeMargins);
    CRect rectText = GetRect();
    rectText.left += sizeMargins.cx / 2;
    CZUVIRibbonBar* pBar = GetParentRibbonBar();
    CWnd* pFrame = pBar != nullptr && pBar->GetSafeHwnd() != nullptr ? pBar->GetParentFrame() : nullptr;
    const BOOL bZoomed = pFrame != nullptr && pFrame->IsZoomed();
    pTheme->OnDrawRibbonContextCaptionText(pDC, this, GetText(), rectText,
                                           pBar != nullptr && pBar->IsTransparentCaption(), bZoomed);
}

void CZUVIRibbonContextCaption::OnLButtonUp(CPoint)
{
    CZUVIRibbonBar* pBar = GetParentRibbonBar();
    if (pBar == nullptr)
        return;
    CZUVIRibbonCategory* pActive = pBar->GetActiveCategory();
    // A click on the group that is already active changes nothing, unless the bar is minimized:
    // then the activation below still runs.
    if (pActive != nullptr && pActive->GetContextID() == m_uiID && !pBar->IsMinimized())
        return;
    for (int i = 0; i < pBar->GetCategoryCount(); i++)
        if (pBar->GetCategory(i)->GetContextID() == m_uiID)
        {
            pBar->SetActiveCategory(pBar->GetCategory(i));
            return;
        }
}

// --- Accessibility ---

BOOL CZUVIRibbonContextCaption::FillAccData(CWnd* pHost, CZUVIAccessibilityRecord& data)
{
    // The base call fills the whole record, so the role and state of a caption must be written
    // after it.
    CZUVIRibbonButton::FillAccData(pHost, data);
    data.role = ROLE_SYSTEM_PUSHBUTTON;
    data.state = 0;
    return TRUE;
}

HRESULT CZUVIRibbonContextCaption::get_accChildCount(long* pcountChildren)
{
    if (pcountChildren == nullptr)
        return E_INVALIDARG;
    std::vector<CZUVIRibbonCategory*> categories;
    GetCategories(categories);
    *pcountChildren = long(categories.size());
    return S_OK;
}

HRESULT CZUVIRibbonContextCaption::get_accParent(IDispatch** ppdispParent)
{
    if (ppdispParent == nullptr)
        return E_INVALIDARG;
    *ppdispParent = nullptr;
    CZUVIRibbonBar* pBar = GetParentRibbonBar();
    if (pBar == nullptr || pBar->GetSafeHwnd() == nullptr)
        return S_FALSE;
    *ppdispParent = pBar->GetIDispatch(TRUE);
    return S_OK;
}

BOOL CZUVIRibbonContextCaption::PrepareAccChildData(int nChildId)
{
    std::vector<CZUVIRibbonCategory*> categories;
    GetCategories(categories);
    // Child IDs start at 1 because 0 is CHILDID_SELF: with three categories, ID 3 reads index 2
    // and ID 4 is refused.
    if (nChildId < 1 || nChildId > int(categories.size()))
        return FALSE;
    return categories[size_t(nChildId - 1)]->GetTab().FillAccData(GetParentRibbonBar(), AccData());
}

HRESULT CZUVIRibbonContextCaption::accDoDefaultAction(VARIANT varChild)
{
    if (varChild.vt != VT_I4)
        return E_INVALIDARG;
    std::vector<CZUVIRibbonCategory*> categories;
    GetCategories(categories);
    if (categories.empty())
        return S_FALSE;
    // The caption has no action of its own: CHILDID_SELF runs that of the first category's tab, as
    // child 1 would.
    const long nChild = varChild.lVal == CHILDID_SELF ? 1 : varChild.lVal;
    if (nChild < 1 || nChild > long(categories.size()))
        return E_INVALIDARG;
    categories[size_t(nChild - 1)]->GetTab().OnAccDefaultAction();
    return S_OK;
}

HRESULT CZUVIRibbonContextCaption::accNavigate(long navDir, VARIANT varStart, VARIANT* pvarEndUpAt)
{
    if (pvarEndUpAt == nullptr || varStart.vt != VT_I4)
        return E_INVALIDARG;
    // Set first, so that each S_FALSE return below leaves an empty answer rather than the caller's
    // old value.
    pvarEndUpAt->vt = VT_EMPTY;
    std::vector<CZUVIRibbonCategory*> categories;
    GetCategories(categories);
    const long nCount = long(categories.size());
    const long nStart = varStart.lVal;
    const BOOL bBack = navDir == NAVDIR_LEFT || navDir == NAVDIR_PREVIOUS;
    const BOOL bForward = navDir == NAVDIR_RIGHT || navDir == NAVDIR_NEXT;
    auto child = [pvarEndUpAt](long nChild)
    {
        pvarEndUpAt->vt = VT_I4;
        pvarEndUpAt->lVal = nChild;
        return S_OK;
    };
    // From a child, movement stays inside the group: with three tabs, next from 2 answers 3, while
    // next from 3 gives S_FALSE and does not go on to the neighbouring caption.
    if (nStart != CHILDID_SELF)
    {
        if (bBack && nStart - 1 >= 1)
            return child(nStart - 1);
        if (bForward && nStart + 1 <= nCount)
            return child(nStart + 1);
        return S_FALSE;
    }
    if (navDir == NAVDIR_FIRSTCHILD && nCount > 0)
        return child(1);
    if (navDir == NAVDIR_LASTCHILD && nCount > 0)
        return child(nCount);
    CZUVIRibbonBar* pBar = GetParentRibbonBar();
    if (pBar == nullptr || (!bBack && !bForward))
        return S_FALSE;
    CZUVIBaseAccessibleObject* pTarget = NeighbourCaption(bForward);
    // Past the last caption the way leads on to the bar's tabs, before the first one back to the
    // main button, which may be null. The cast gives both branches of the conditional one pointer
    // type.
    if (pTarget == nullptr)
        pTarget = bForward ? static_cast<CZUVIBaseAccessibleObject*>(&pBar->GetTabs()) : pBar->GetMainButton();
    if (pTarget == nullptr)
        return S_FALSE;
    pvarEndUpAt->vt = VT_DISPATCH;
    pvarEndUpAt->pdispVal = pTarget->GetIDispatch(TRUE);
    return S_OK;
}
