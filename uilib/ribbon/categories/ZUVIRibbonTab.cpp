/*
 * Draws a category's tab on the ribbon bar, answers the mouse and keyboard on it, and describes it
 * to accessibility clients. The tab holds little state of its own: the name and active state come
 * from its parent category, and the minimized state from the bar. A click or key activates the
 * category through the bar, and a double click on the active tab shows or hides the ribbon's body.
 * The handlers look up the category and bar anew and return early when one they need is absent.
 */
#include "uilib/ribbon/categories/ZUVIRibbonTab.h"

#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"
#include "uilib/ribbon/bar/ZUVIRibbonBar.h"
#include "uilib/ribbon/categories/ZUVIRibbonCategory.h"

#include <algorithm>
#include <vector>

IMPLEMENT_DYNAMIC(CZUVIRibbonTab, CZUVIBaseRibbonElement)

namespace
{
constexpr UINT kTabTextFormat = DT_SINGLELINE | DT_VCENTER;

// Works on its own copy of the text, so the category's name keeps its marks: &Home becomes Home.
CString WithoutAmpersands(CString text)
{
    text.Remove(L'&');
    return text;
}
}  // namespace

CString CZUVIRibbonTab::GetToolTipText() const
{
    CZUVIRibbonCategory* pCategory = GetParentCategory();
    // The full name is worth a tooltip only when the tab cuts it short; an empty string means no
    // tooltip.
    if (!m_bIsTruncated || pCategory == nullptr)
        return CString();
    return WithoutAmpersands(pCategory->GetDisplayName(FALSE));
}

void CZUVIRibbonTab::CopyFrom(const CZUVIBaseRibbonElement& src)
{
    CZUVIBaseRibbonElement::CopyFrom(src);
    // The context colour and full width exist only on tabs, so another kind of source contributes
    // its base part alone. The cast is needed because DYNAMIC_DOWNCAST takes a pointer that is not
    // const.
    if (const auto* pTab = DYNAMIC_DOWNCAST(CZUVIRibbonTab, const_cast<CZUVIBaseRibbonElement*>(&src)))
    {
        m_nContextColor = pTab->m_nContextColor;
        m_nFullWidth = pTab->m_nFullWidth;
    }
}

BOOL CZUVIRibbonTab::IsSelected() const
{
    CZUVIRibbonCategory* pCategory = GetParentCategory();
    return pCategory != nullptr && (pCategory->IsActive() || IsDroppedDown());
}

// The caller must have checked that there is a parent category. The text is measured with the font
// selected in pDC.
CRect CZUVIRibbonTab::TextRect(CDC* pDC, UINT nFormat) const
{
    CRect rect = GetRect();
    CRect rectText = rect;
    pDC->DrawText(GetParentCategory()->GetDisplayName(TRUE), rectText, DT_CALCRECT | nFormat);
    // A tab 100 wide with text of 60 leaves 20 on each side. Text of 96 would leave 2, so the
    // minimum of 4 applies and the text gets 92.
    const int nGap = std::max(4, int((rect.Width() - rectText.Width()) / 2));
    rect.DeflateRect(nGap, 0);
    rect.top += CZUVIVisualManager::GetCurrentManager()->GetRibbonTabsSpacing();
    return rect;
}

void CZUVIRibbonTab::OnDraw(CDC* pDC)
{
    CZUVIRibbonCategory* pCategory = GetParentCategory();
    if (GetRect().IsRectEmpty() || pCategory == nullptr)
        return;
    CZUVIVisualManager* pTheme = CZUVIVisualManager::GetCurrentManager();
    const BOOL bSelected = IsSelected();
    // The font goes in before TextRect measures, since bold text is wider and would otherwise get
    // the wrong margins.
    CZUVIObjectSelector font(*pDC);
    if (pTheme->IsRibbonTabTextBold(this, bSelected))
        font.Select(&ZUVIGlobalData.boldFont);
    // The theme paints the tab before the name is tested, so a tab without a name still gets its
    // background.
    const COLORREF clrText = pTheme->OnDrawRibbonCategoryTab(pDC, this, bSelected);
    const CString strText = pCategory->GetDisplayName(TRUE);
    if (strText.IsEmpty())
        return;
    SetGlowSize(0);
    CZUVIBkModeSelector mode(*pDC, TRANSPARENT);
    const CRect rectText = TextRect(pDC, kTabTextFormat | DT_NOPREFIX);
    DrawMenuItemText(pDC, strText, rectText, kTabTextFormat | DT_NOPREFIX, clrText);
}

void CZUVIRibbonTab::Redraw()
{
    CZUVIRibbonBar* pBar = GetParentRibbonBar();
    if (GetRect().IsRectEmpty() || pBar == nullptr || pBar->GetSafeHwnd() == nullptr)
        return;
    CRect rect = GetRect();
    // A border of 10 pixels round the tab is repainted with it, at once and not with the next
    // paint.
    rect.InflateRect(10, 10);
    pBar->RedrawWindow(rect, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

CRect CZUVIRibbonTab::GetKeyTipRect(CDC* pDC, BOOL)
{
    const CSize sizeKeyTip = GetKeyTipSize(pDC);
    if (sizeKeyTip == CSize(0, 0) || GetRect().IsRectEmpty() || GetParentCategory() == nullptr)
        return CRect();
    const CRect rectText = TextRect(pDC, kTabTextFormat);
    CRect rectMeasured = GetRect();
    pDC->DrawText(GetParentCategory()->GetDisplayName(TRUE), rectMeasured, DT_CALCRECT | kTabTextFormat);
    // Centred on the text, with its top 2 pixels above the measured text height: a text centre of
    // 150 and a key tip 16 wide give a left edge of 142, and a tab top of 30 with text 15 high
    // gives 43.
    const int nLeft = rectText.CenterPoint().x - sizeKeyTip.cx / 2;
    const int nTop = GetRect().top + rectMeasured.Height() - 2;
    return CRect(CPoint(nLeft, nTop), sizeKeyTip);
}

BOOL CZUVIRibbonTab::OnKey(BOOL)
{
    CZUVIRibbonCategory* pCategory = GetParentCategory();
    CZUVIRibbonBar* pBar = GetParentRibbonBar();
    if (IsDisabled() || pCategory == nullptr || pBar == nullptr)
        return FALSE;
    // A category inside a menu bar is not activated from here unless the bar has a popup host.
    if (pCategory->GetParentMenuBar() != nullptr && pBar->GetPopupHost() == nullptr)
        return TRUE;
    pBar->SetActiveCategory(pCategory);
    // Tested after the activation, as the category's own key tips make sense only while its body
    // is on show.
    if (!pBar->IsMinimized() && !pBar->IsNoCategoryVisible())
        pBar->ShowKeyTips(pCategory);
    return FALSE;
}

void CZUVIRibbonTab::OnLButtonDown(CPoint)
{
    CZUVIRibbonBar* pBar = GetParentRibbonBar();
    if (pBar == nullptr || GetParentCategory() == nullptr)
        return;
    pBar->SetActiveCategory(GetParentCategory());
}

void CZUVIRibbonTab::OnLButtonDblClk(CPoint)
{
    CZUVIRibbonCategory* pCategory = GetParentCategory();
    CZUVIRibbonBar* pBar = GetParentRibbonBar();
    if (pCategory == nullptr || pBar == nullptr || !pCategory->IsActive())
        return;
    // The double click that completes the click which activated the category is not a toggle.
    const clock_t activated = pCategory->GetActivationTime();
    // Microsoft's clock() counts milliseconds, the unit of GetDoubleClickTime, so the two compare
    // directly: with a limit of 500, an activation 300 ago ends here and one 700 ago goes on.
    if (activated != clock_t(-1) && clock() - activated < clock_t(GetDoubleClickTime()))
        return;
    if (!pBar->IsInFrame())
        return;
    if (pBar->IsMinimized())
    {
        // The dropped-down category is closed before the same category appears in the bar's body.
        ClosePopupMenu();
        pCategory->ShowRibbonBody(TRUE);
    }
    else
        pCategory->ShowRibbonBody(FALSE);

    CFrameWnd* pFrame = pBar->GetParentFrame();
    if (pFrame == nullptr)
        return;
    // The frame has to share out its space again after the switch. Its message goes out last, so
    // the receiver finds the new layout in place; it carries 1 for minimized and 0 for restored.
    pFrame->RecalcLayout();
    pBar->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    pFrame->SendMessage(RUVO_ON_TOGGLE_RIBBON_MINIMIZE_STATE, pBar->IsMinimized() ? 1 : 0, 0);
}

void CZUVIRibbonTab::OnAccDefaultAction()
{
    CZUVIRibbonCategory* pCategory = GetParentCategory();
    CZUVIRibbonBar* pBar = GetParentRibbonBar();
    if (pCategory == nullptr || pBar == nullptr || pBar->GetSafeHwnd() == nullptr)
        return;
    // On a minimized bar the action is played as a mouse click, so it takes the same path as a
    // real one. The tab's rectangle is in the bar's client coordinates, as these messages require,
    // and its top left corner counts as inside.
    if (pBar->IsMinimized() && !pBar->IsFlatAccessibility())
    {
        const LPARAM lParam = MAKELPARAM(GetRect().left, GetRect().top);
        pBar->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, lParam);
        pBar->SendMessage(WM_LBUTTONUP, 0, lParam);
        return;
    }
    pBar->SetActiveCategory(pCategory);
}

// --- Accessibility ---

// The previous or next tab shown on the bar's tab row, in category order.
CZUVIRibbonTab* CZUVIRibbonTab::NeighbourTab(BOOL bNext) const
{
    CZUVIRibbonBar* pBar = GetParentRibbonBar();
    std::vector<CZUVIRibbonTab*> tabs;
    // Without a bar the list stays empty, the search below finds nothing and the result is null.
    for (int i = 0; pBar != nullptr && i < pBar->GetCategoryCount(); i++)
    {
        CZUVIRibbonCategory* pCategory = pBar->GetCategory(i);
        if (pCategory->IsVisible() && !pCategory->IsHidden() && !pCategory->GetTabRect().IsRectEmpty())
            tabs.push_back(&pCategory->GetTab());
    }
    const auto it = std::find(tabs.begin(), tabs.end(), this);
    if (it == tabs.end())
        return nullptr;
    // There is no wrap-around: with tabs A, B and C shown, next from C and previous from A both
    // give null.
    if (bNext)
        return it + 1 != tabs.end() ? *(it + 1) : nullptr;
    return it != tabs.begin() ? *(it - 1) : nullptr;
}

BOOL CZUVIRibbonTab::FillAccData(CWnd* pHost, CZUVIAccessibilityRecord& data)
{
    CZUVIRibbonCategory* pCategory = GetParentCategory();
    CZUVIRibbonBar* pBar = GetParentRibbonBar();
    if (pCategory == nullptr || pBar == nullptr || pBar->GetSafeHwnd() == nullptr)
        return FALSE;
    // The base fills the record first, so that the tab's own name, role and state replace its
    // values.
    CZUVIBaseRibbonElement::FillAccData(pHost, data);
    data.name = pCategory->GetDisplayName(FALSE);
    data.role = ROLE_SYSTEM_PAGETAB;
    data.keyboardShortcut = L"Alt, " + GetKeys();
    data.state = STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_SELECTABLE;
    // On a minimized bar, being selected means having the popup open, and the action toggles it;
    // otherwise it means being the active category.
    if (pBar->IsMinimized())
    {
        data.state |= STATE_SYSTEM_HASPOPUP;
        if (IsDroppedDown())
            data.state |= STATE_SYSTEM_PRESSED | STATE_SYSTEM_SELECTED;
        data.defaultAction = IsDroppedDown() ? L"Close" : L"Open";
    }
    else
    {
        if (pCategory->IsActive())
            data.state |= STATE_SYSTEM_SELECTED;
        data.defaultAction = L"Switch";
    }
    if (IsFocused())
        data.state |= STATE_SYSTEM_FOCUSED;
    return TRUE;
}

// The caller owns the returned string and frees it. For a child other than the tab itself the
// output is left untouched.
HRESULT CZUVIRibbonTab::get_accDefaultAction(VARIANT varChild, BSTR* pszDefaultAction)
{
    if (pszDefaultAction == nullptr)
        return E_INVALIDARG;
    if (varChild.vt == VT_I4 && varChild.lVal == CHILDID_SELF)
    {
        *pszDefaultAction = ::SysAllocString(L"Switch");
        return S_OK;
    }
    return S_FALSE;
}

// GetIDispatch with TRUE adds a reference, which the caller releases, as COM requires for a
// returned interface.
HRESULT CZUVIRibbonTab::get_accParent(IDispatch** ppdispParent)
{
    CZUVIRibbonBar* pBar = GetParentRibbonBar();
    if (ppdispParent == nullptr || GetParentCategory() == nullptr || pBar == nullptr || pBar->GetSafeHwnd() == nullptr)
        return E_INVALIDARG;
    *ppdispParent = pBar->GetTabs().GetIDispatch(TRUE);
    return S_OK;
}

HRESULT CZUVIRibbonTab::accLocation(long* pxLeft, long* pyTop, long* pcxWidth, long* pcyHeight, VARIANT)
{
    CZUVIRibbonBar* pBar = GetParentRibbonBar();
    if (pxLeft == nullptr || pyTop == nullptr || pcxWidth == nullptr || pcyHeight == nullptr)
        return E_INVALIDARG;
    if (pBar == nullptr || pBar->GetSafeHwnd() == nullptr)
        return S_FALSE;
    CRect rect = GetRect();
    // Clients expect screen coordinates and a size, while the tab's rectangle is relative to the
    // bar and holds edges.
    pBar->ClientToScreen(&rect);
    *pxLeft = rect.left;
    *pyTop = rect.top;
    *pcxWidth = rect.Width();
    *pcyHeight = rect.Height();
    return S_OK;
}

HRESULT CZUVIRibbonTab::accNavigate(long navDir, VARIANT varStart, VARIANT* pvarEndUpAt)
{
    if (pvarEndUpAt == nullptr || varStart.vt != VT_I4)
        return E_INVALIDARG;
    // Set before the remaining checks, so an S_FALSE return leaves a valid, empty result.
    pvarEndUpAt->vt = VT_EMPTY;
    CZUVIRibbonBar* pBar = GetParentRibbonBar();
    if (varStart.lVal != CHILDID_SELF || pBar == nullptr)
        return S_FALSE;
    const BOOL bBack = navDir == NAVDIR_LEFT || navDir == NAVDIR_PREVIOUS;
    const BOOL bForward = navDir == NAVDIR_RIGHT || navDir == NAVDIR_NEXT;
    if (!bBack && !bForward)
        return S_FALSE;
    // One of the two directions holds at this point, so a false bForward means going back.
    CZUVIRibbonTab* pTarget = NeighbourTab(bForward);
    if (pTarget == nullptr)
        return S_FALSE;
    pvarEndUpAt->vt = VT_DISPATCH;
    pvarEndUpAt->pdispVal = pTarget->GetAccessible();
    // The client releases what it gets, so the tab's accessible object needs a reference of its
    // own for it.
    pvarEndUpAt->pdispVal->AddRef();
    return S_OK;
}

// The point is ignored: a tab has no accessible children, so the answer is the tab itself.
HRESULT CZUVIRibbonTab::accHitTest(long, long, VARIANT* pvarChild)
{
    if (pvarChild == nullptr)
        return E_INVALIDARG;
    pvarChild->vt = VT_I4;
    pvarChild->lVal = CHILDID_SELF;
    return S_OK;
}
