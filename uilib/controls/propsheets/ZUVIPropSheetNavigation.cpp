/*
 * Passes page choices from the navigation controls to the property sheet and draws the page badges
 * on their items. Pane buttons and tabs stand for pages by number, so their order must match the
 * sheet's pages. The sheet decides whether a page may become active, and a tab is marked only
 * after it agrees.
 */
#include "uilib/controls/propsheets/ZUVIPropSheetNavigation.h"

#include "uilib/bars/buttons/ZUVIToolbarButton.h"
#include "uilib/controls/propsheets/ZUVIPropertyPage.h"
#include "uilib/controls/propsheets/ZUVIPropertySheet.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"

IMPLEMENT_DYNAMIC(CZUVIPropSheetCategory, CObject)
IMPLEMENT_DYNAMIC(CZUVIPropSheetPane, CZUVIOutlookBarPane)
IMPLEMENT_DYNAMIC(CZUVIPropSheetTab, CZUVITabWnd)

CZUVIPropSheetCategory::CZUVIPropSheetCategory(LPCTSTR lpszName, int nIcon, int nSelectedIcon,
                                               CZUVIPropSheetCategory* pParent)
    : m_strName(lpszName), m_nIcon(nIcon), m_nSelectedIcon(nSelectedIcon), m_pParentCategory(pParent)
{
}

CZUVIPropSheetCategory::~CZUVIPropSheetCategory()
{
    // Each child is taken off the list before it is deleted. The pages are not owned: they only
    // lose their pointer to this category.
    while (!m_lstSubCategories.IsEmpty())
        delete m_lstSubCategories.RemoveHead();
    for (POSITION pos = m_lstPages.GetHeadPosition(); pos != nullptr;)
        m_lstPages.GetNext(pos)->m_pCategory = nullptr;
}

// --- pane -------------------------------------------------------------------------------------------

BOOL CZUVIPropSheetPane::OnSendCommand(const CZUVIToolbarButton* pButton)
{
    // The button's command ID is the page number.
    if (m_pParent != nullptr && pButton != nullptr)
        m_pParent->OnPaneButton(int(pButton->m_nID));
    return TRUE;
}

void ZUVIDrawPageBadge(CZUVIPropertySheet* pSheet, CDC* pDC, int nPage, const CRect& rectItem)
{
    // A missing sheet, an index out of range or a page of another class all end as null and draw
    // nothing.
    auto* pPage = pSheet != nullptr && nPage >= 0 && nPage < pSheet->GetPageCount()
                      ? DYNAMIC_DOWNCAST(CZUVIPropertyPage, pSheet->GetPage(nPage))
                      : nullptr;
    if (pPage == nullptr || pPage->GetBadgeNumber() <= 0)
        return;
    const CSize size = CZUVIVisualManager::GetCurrentManager()->GetStdGlyphSizeForRect(rectItem.Size());
    const CRect rect(rectItem.right - size.cx, rectItem.top, rectItem.right, rectItem.top + size.cy);
    pSheet->OnDrawPageBadge(pDC, rect, nPage, pPage->GetBadgeNumber(), pPage->GetBadgeColor());
}

void CZUVIPropSheetPane::OnDrawButtonBadge(CDC* pDC, int nButton, const CRect& rectButton)
{
    ZUVIDrawPageBadge(m_pParent, pDC, nButton, rectButton);
}

// --- tab --------------------------------------------------------------------------------------------

BOOL CZUVIPropSheetTab::SetActiveTab(int nTab)
{
    if (TabAt(nTab) == nullptr)
        return FALSE;
    // The sheet is asked before the mark moves, so a refusal leaves the old tab marked. A page
    // that is already active is not activated again.
    if (m_pParent != nullptr && nTab != m_pParent->GetActiveIndex() && !m_pParent->ActivatePageFromNavigation(nTab))
        return FALSE;
    ShowActiveTab(nTab);
    if (m_pParent != nullptr && GetSafeHwnd() != nullptr)
        m_pParent->PlaceActivePage();
    return TRUE;
}

void CZUVIPropSheetTab::ShowActiveTab(int nTab)
{
    if (TabAt(nTab) != nullptr)
        m_iActiveTab = nTab;
    if (GetSafeHwnd() != nullptr)
        RedrawWindow(m_rectTabsArea, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CZUVIPropSheetTab::OnActivateTabPage(int)
{
    // The argument is ignored; the tab window's own active index is used.
    SetActiveTab(GetActiveTab());
}

void CZUVIPropSheetTab::OnDrawTabBadge(CDC* pDC, int nTab, const CRect& rectTab)
{
    ZUVIDrawPageBadge(m_pParent, pDC, nTab, rectTab);
}
