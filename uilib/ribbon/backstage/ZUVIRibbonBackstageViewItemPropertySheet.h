#pragma once
// A backstage page made of property pages: a sheet with a list of the pages (and group captions)
// at its left, created on the page's first layout and kept.

#include "uilib/ribbon/backstage/ZUVIRibbonBackstageViewPanel.h"

#include <vector>

class CZUVIBackstagePropertySheetCtrl;
class CZUVIPropertyPage;

class CZUVIRibbonBackstageViewItemPropertySheet : public CZUVIRibbonBackstageViewItemForm
{
    DECLARE_DYNCREATE(CZUVIRibbonBackstageViewItemPropertySheet)
public:
    CZUVIRibbonBackstageViewItemPropertySheet() = default;
    // The icons of the list, one per page, from an image resource of icons cxIcon wide.
    explicit CZUVIRibbonBackstageViewItemPropertySheet(LPCTSTR lpszTitle, UINT uiIconsResID = 0, int cxIcon = 0);
    ~CZUVIRibbonBackstageViewItemPropertySheet() override;

    // Pages stay the caller's; they must outlive the item's window.
    void AddPage(CZUVIPropertyPage* pPage);
    // A caption in the list before the next page added.
    void AddGroup(LPCTSTR lpszCaption);
    // The sheet's own page change animation, used instead of the ribbon's backstage one.
    void SetPageTransitionEffect(int nEffect, int nTime = 300);
    // Each page shows its title in a header band above it.
    void EnablePageHeaders(BOOL bEnable = TRUE) { m_bPageHeaders = bEnable; }

    CZUVIBackstagePropertySheetCtrl* GetSheet() const;
    int GetPageHeaderHeight() const;

    void CopyFrom(const CZUVIBaseRibbonElement& src) override;
    CWnd* CreateFormWnd() override;
    void SetWatermarkRect(CRect rect) override;
    void NotifyLayout(BOOL bDone) override;

private:
    void FillSheet(CZUVIBackstagePropertySheetCtrl& sheet);

    UINT m_uiIconsResID = 0;
    int m_cxIcon = 0;
    CStringArray m_groupCaptions;
    // A null entry stands for the next group caption.
    std::vector<CZUVIPropertyPage*> m_pages;
    int m_nTransitionEffect = 0;
    int m_nTransitionTime = 300;
    BOOL m_bUseRibbonTransition = TRUE;
    BOOL m_bPageHeaders = FALSE;
};
