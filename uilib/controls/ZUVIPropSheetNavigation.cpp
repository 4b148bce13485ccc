/*
 * Connects a property sheet to two kinds of navigator and a tree of categories. The pane passes
 * button clicks to the sheet and draws page badges; the tab asks the sheet to activate a page
 * before it shows the new tab. Both reach the sheet through m_pParent and tolerate its being null.
 * Categories own their subcategories but only refer to their pages.
 */
#include "uilib/controls/ZUVIPropSheetNavigation.h"

#include "uilib/bars/ZUVIToolbarButton.h"
#include "uilib/controls/ZUVIPropertyPage.h"
#include "uilib/controls/ZUVIPropertySheet.h"
#include "uilib/drawing/ZUVIVisualManager.h"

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
    // Deleting a subcategory runs this destructor for it in turn, so the whole subtree goes.
    while (!m_lstSubCategories.IsEmpty())
        delete m_lstSubCategories.RemoveHead();
    // Pages are not owned, but the listed ones must still exist here. Clearing the back pointer
    // keeps a surviving page from referring to a deleted category.
    for (POSITION pos = m_lstPages.GetHeadPosition(); pos != nullptr;)
        m_lstPages.GetNext(pos)->m_pCategory = nullptr;
}

// --- pane -------------------------------------------------------------------------------------------

BOOL CZUVIPropSheetPane::OnSendCommand(const CZUVIToolbarButton* pButton)
{
    if (m_pParent != nullptr && pButton != nullptr)
        m_pParent->OnPaneButton(int(pButton->m_nID));
    return TRUE;
}

void CZUVIPropSheetPane::OnDrawButtonBadge(CDC* pDC, int nButton, const CRect& rectButton)
{
    CZUVIPropertyPage* pPage = m_pParent != nullptr ? m_pParent->GetLibraryPage(nButton) : nullptr;
    if (pPage == nullptr || pPage->GetBadgeNumber() <= 0)
        return;
    const CSize size = CZUVIVisualManager::GetCurrentManager()->GetStdGlyphSizeForRect(rectButton.Size());
    const CRect rect(rectButton.right - size.cx, rectButton.top, rectButton.right, rectButton.top + size.cy);
    m_pParent->OnDrawPageBadge(pDC, rect, nButton, pPage->GetBadgeNumber(), pPage->GetBadgeColor());
}

// --- tab --------------------------------------------------------------------------------------------

void CZUVIPropSheetTab::SetActiveTab(int nTab)
{
    if (TabAt(nTab) == nullptr)
        return;
    // The sheet decides first: if it refuses, the strip keeps its old tab. When nTab is already
    // the sheet's active index, the request is skipped and only the display and the page's
    // placement are refreshed.
    if (m_pParent != nullptr && nTab != m_pParent->GetActiveIndex() && !m_pParent->ActivatePageFromNavigation(nTab))
        return;
    ShowActiveTab(nTab);
    if (m_pParent != nullptr && GetSafeHwnd() != nullptr)
        m_pParent->PlaceActivePage();
}

void CZUVIPropSheetTab::ShowActiveTab(int nTab)
{
    // The qualified call goes past the override above, so the strip changes without asking the
    // sheet again.
    CZUVIBaseTabWnd::SetActiveTab(nTab);
    if (GetSafeHwnd() != nullptr)
        RedrawWindow(m_rectTabsArea, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CZUVIPropSheetTab::OnActivateTabPage(int)
{
    SetActiveTab(GetActiveTab());
}
