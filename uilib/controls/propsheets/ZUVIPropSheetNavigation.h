#pragma once
// The navigation pieces of the library's property sheet: the tree category record, the Outlook-bar
// pane of page buttons and the library tab window that replaces the platform's tab row. Each keeps
// its sheet and hands the user's choice of a page to it.

#include "platform/mfc/Mfc.h"
#include "platform/mfc/MfcList.h"
#include "uilib/frames/outlook/ZUVIOutlookBarPane.h"
#include "uilib/frames/tabs/ZUVITabWnd.h"

#include <commctrl.h>

class CZUVIPropertyPage;
class CZUVIPropertySheet;

// The badge of a page's navigation item: the theme's standard glyph size, at the item's top right.
void ZUVIDrawPageBadge(CZUVIPropertySheet* pSheet, CDC* pDC, int nPage, const CRect& rectItem);

// A node of the tree look: it owns its sub-categories and lists (does not own) its pages.
class CZUVIPropSheetCategory : public CObject
{
    DECLARE_DYNAMIC(CZUVIPropSheetCategory)

public:
    CZUVIPropSheetCategory(LPCTSTR lpszName, int nIcon, int nSelectedIcon, CZUVIPropSheetCategory* pParent);
    ~CZUVIPropSheetCategory() override;
    CZUVIPropSheetCategory(const CZUVIPropSheetCategory&) = delete;
    CZUVIPropSheetCategory& operator=(const CZUVIPropSheetCategory&) = delete;

    const CString m_strName;
    const int m_nIcon;
    const int m_nSelectedIcon;
    CZUVIPropSheetCategory* const m_pParentCategory;
    HTREEITEM m_hTreeItem = nullptr;
    HTREEITEM m_hLastSelectedItem = nullptr;  // the item last chosen below this category
    CList<CZUVIPropSheetCategory*, CZUVIPropSheetCategory*> m_lstSubCategories;
    CList<CZUVIPropertyPage*, CZUVIPropertyPage*> m_lstPages;
};

// The Outlook look's only pane: one large button per page.
class CZUVIPropSheetPane : public CZUVIOutlookBarPane
{
    DECLARE_DYNAMIC(CZUVIPropSheetPane)

public:
    CZUVIPropertySheet* m_pParent = nullptr;

protected:
    BOOL OnSendCommand(const CZUVIToolbarButton* pButton) override;
    void OnDrawButtonBadge(CDC* pDC, int nButton, const CRect& rectButton) override;
};

// The library tab window in place of the platform's tab row; its tabs have no windows of their own:
// choosing one activates the sheet's page.
class CZUVIPropSheetTab : public CZUVITabWnd
{
    DECLARE_DYNAMIC(CZUVIPropSheetTab)

public:
    CZUVIPropSheetTab() { m_bIsDlgControl = TRUE; }

    BOOL SetActiveTab(int nTab) override;
    void OnActivateTabPage(int nTab) override;
    // Marks the tab of the page the sheet activated, without activating anything.
    void ShowActiveTab(int nTab);

    CZUVIPropertySheet* m_pParent = nullptr;

protected:
    void OnDrawTabBadge(CDC* pDC, int nTab, const CRect& rectTab) override;
};
