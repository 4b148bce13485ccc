// The application menu's search: the search box in the bottom row and the results that take the
// command column's place while the box holds two characters or more.
#include "uilib/ribbon/backstage/ZUVIRibbonMainPanel.h"

#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"
#include "uilib/ribbon/bar/ZUVIRibbonBar.h"
#include "uilib/ribbon/bar/ZUVIRibbonCmdUI.h"
#include "uilib/ribbon/bar/ZUVIRibbonMainButton.h"
#include "uilib/ribbon/panels/ZUVIRibbonPanelMenuBar.h"
#include "uilib/ribbon/edits/ZUVIRibbonSearchBox.h"

#include <algorithm>

BOOL CZUVIRibbonMainPanel::SetSearchBox(BOOL bEnable, LPCTSTR lpszPrompt, LPCTSTR lpszKeys, int nWidth,
                                        BOOL bCheckCommandState)
{
    // The setting is stored on every call, so calling again for an existing box changes the filter
    // of the next search. The keys and the minimum width, by contrast, are taken only when the box
    // is created.
    m_bCheckCommandState = bCheckCommandState;
    if (!bEnable)
    {
        m_nMinCommandWidth = 0;
        if (m_pSearchBox != nullptr)
        {
            // The index has to be looked up while the member still points to the box; the member
            // is cleared before the element leaves the array.
            const int nIndex = GetIndex(m_pSearchBox);
            m_pSearchBox = nullptr;
            Remove(nIndex, TRUE);
            --m_nBottomCount;
        }
        return FALSE;
    }
    if (m_pSearchBox == nullptr)
    {
        auto* pBox = new CZUVIRibbonSearchBox;
        pBox->SetKeys(lpszKeys);
        pBox->SetParentCategory(GetParentCategory());
        if (!Insert(pBox, GetCount()))
            return FALSE;
        // The member and the bottom count change only after the insertion succeeded, so the count
        // covers elements that are really in the array.
        m_pSearchBox = pBox;
        ++m_nBottomCount;
        m_nMinCommandWidth = nWidth;
    }
    m_pSearchBox->EnableSearchMode(TRUE, lpszPrompt);
    return m_pSearchBox->IsSearchMode();
}

// The box spans the command column at the left of the bottom row; the buttons stay right of it.
void CZUVIRibbonMainPanel::PlaceSearchBox(CDC* pDC, int nBottom, int& nRowHeight, int& nLeftLimit)
{
    // The text is measured first, then the width is set, and only then is the height asked for.
    // The indent fills up what the theme's top margin lacks to 4 pixels: a margin of 1 gives an
    // indent of 3, a margin of 4 or more gives 0.
    m_pSearchBox->OnCalcTextSize(pDC);
    CZUVIRibbonCategory* pCategory = GetParentCategory();
    const int nIndent =
        pCategory != nullptr
            ? std::max(0, 4 - CZUVIVisualManager::GetCurrentManager()->GetRibbonPanelMarginTop(pCategory))
            : 0;
    m_pSearchBox->SetWidth(m_rectCommands.Width() - nIndent);
    const int nHeight = m_pSearchBox->GetSize(pDC).cy;
    m_pSearchBox->SetRect(CRect(m_rectCommands.left + nIndent, nBottom, m_rectCommands.right, nBottom + nHeight));
    nRowHeight = nHeight;
    nLeftLimit = m_rectCommands.right - nIndent;
}

// The results are the last m_nSearchResultCount elements of the array, so they are removed from
// the end. An element appended behind them while they are shown would be removed in place of a
// result.
void CZUVIRibbonMainPanel::RemoveSearchResults()
{
    for (; m_nSearchResultCount > 0; --m_nSearchResultCount)
    {
        const int nLast = GetCount() - 1;
        // The highlight is dropped before the element goes, so the panel does not keep pointing to
        // a removed result.
        if (GetElement(nLast) == GetHighlighted())
            SetHighlightedElement(nullptr);
        Remove(nLast, TRUE);
    }
    m_bSearchResultsShown = FALSE;
}

// A copy of the element listed as a result; its command is the element's. FALSE when it is left out.
BOOL CZUVIRibbonMainPanel::AddSearchResult(CZUVIBaseRibbonElement* pElement, CFrameWnd* pTarget)
{
    // The application button and its bar are used without a check; ShowSearchResults returns early
    // when either is missing.
    CZUVIRibbonBar* pBar = m_pMainButton->GetParentRibbonBar();
    if (pElement->IsHidden() || !pBar->AcceptSearchResult(pElement))
        return FALSE;
    if (m_bCheckCommandState && pTarget != nullptr)
    {
        // The element's state is brought up to date through the target frame first, because
        // IsDisabled would otherwise answer from the last update. Without a target frame the state
        // is not checked and the element is listed.
        CZUVIRibbonCmdUI cmdUI;
        cmdUI.m_pOther = GetParentMenuBar();
        pElement->OnUpdateCmdUI(&cmdUI, pTarget, TRUE);
        if (pElement->IsDisabled())
            return FALSE;
    }
    auto* pCopy = CREATE_OBJECT_OF_KIND(CZUVIBaseRibbonElement, pElement->GetRuntimeClass());
    if (pCopy == nullptr)
        return FALSE;
    pCopy->SetCommandListItem(TRUE);
    pCopy->CopyFrom(*pElement);
    pCopy->SetParentMenu(GetParentMenuBar());
    pCopy->SetOriginal(pElement);
    // An element without a text, such as one that shows only an image, is listed under its tooltip
    // text.
    if (pCopy->GetText().IsEmpty())
        pCopy->SetText(pElement->GetToolTipText());
    if (!Insert(pCopy, GetCount()))
        return FALSE;
    // Only inserted copies are counted, since RemoveSearchResults removes exactly this many
    // elements.
    ++m_nSearchResultCount;
    return TRUE;
}

// Each call starts from scratch: the old results go, the matches are appended as copies, the panel
// is laid out again in its present rectangle and the first result is highlighted.
void CZUVIRibbonMainPanel::ShowSearchResults(LPCTSTR lpszText)
{
    CZUVIRibbonPanelMenuBar* pMenuBar = GetParentMenuBar();
    CZUVIRibbonBar* pBar = m_pMainButton != nullptr ? m_pMainButton->GetParentRibbonBar() : nullptr;
    if (pBar == nullptr || pMenuBar == nullptr || pMenuBar->GetSafeHwnd() == nullptr)
        return;
    RemoveSearchResults();
    const CString strText = lpszText != nullptr ? lpszText : L"";
    // RemoveSearchResults has already cleared the shown flag, so "a" ends the search display. "ab"
    // sets the flag even when nothing matches, and OnSearchResultsKey then still takes the keys.
    if (strText.GetLength() >= 2)
    {
        m_bSearchResultsShown = TRUE;
        std::vector<CZUVIBaseRibbonElement*> found;
        pBar->GetElementsByName(strText, found);
        CWnd* pOwner = pBar->GetOwner();
        CFrameWnd* pTarget = pOwner != nullptr && pOwner->IsKindOf(RUNTIME_CLASS(CFrameWnd))
                                 ? static_cast<CFrameWnd*>(pOwner)
                                 : ZUVIFindParentFrameWnd(pBar);
        for (CZUVIBaseRibbonElement* pElement : found)
            AddSearchResult(pElement, pTarget);
    }

    m_bSearchLayout = TRUE;
    {
        // Locals are destroyed in reverse order, so the font selector ends before the device
        // context it works on is released.
        CClientDC dc(pBar);
        CZUVIFontSelector font(dc, pBar->GetFont());
        Reposition(&dc, GetRect());
    }
    if (m_nSearchResultCount > 0)
    {
        // With 12 elements of which 3 are results, the first result is at index 9.
        CZUVIBaseRibbonElement* pFirst = GetElement(GetCount() - m_nSearchResultCount);
        SetHighlightedElement(pFirst);
        pFirst->SetFocused(TRUE);
        pFirst->SetHighlighted(TRUE);
    }
    m_bSearchLayout = FALSE;
    pMenuBar->Invalidate();
    pMenuBar->UpdateWindow();
}

BOOL CZUVIRibbonMainPanel::OnSearchResultsKey(UINT nChar)
{
    if (!m_bSearchResultsShown)
        return FALSE;
    if (nChar == VK_UP || nChar == VK_DOWN)
    {
        // The restriction to list items holds for this one key only; left on, it would also affect
        // later navigation outside the results.
        SetNavigateListItemsOnly(TRUE);
        const BOOL bHandled = OnKey(nChar);
        SetNavigateListItemsOnly(FALSE);
        return bHandled;
    }
    if (nChar != VK_RETURN)
        return FALSE;
    // Inside the popup a command runs through its menu bar, which then closes the menu.
    CZUVIBaseRibbonElement* pSelected = GetHighlighted();
    CZUVIRibbonPanelMenuBar* pMenuBar = GetParentMenuBar();
    // With nothing selected or a disabled selection there is no command to run, so Enter gets the
    // panel's ordinary key handling.
    if (pSelected == nullptr || pMenuBar == nullptr || pSelected->IsDisabled())
        return OnKey(nChar);
    // Nothing of the panel is used after this call, because the menu that holds it may be closed
    // by then.
    pMenuBar->OnClickElement(pSelected);
    return TRUE;
}
