/*
 * The constructor builds the whole sheet: it creates the pages, hands each the ribbon bar and adds
 * them in a fixed order. The sheet owns the pages through unique_ptr and AddPage gets plain
 * pointers, so the pages live as long as the sheet object.
 */
#include "uilib/ribbon/customization/ZUVIRibbonCustomize.h"

#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/ribbon/bar/ZUVIRibbonBar.h"
#include "uilib/ribbon/customization/ZUVIRibbonCustomizeQATPage.h"
#include "uilib/ribbon/customization/ZUVIRibbonCustomizeRibbonPage.h"
#include "uilib/ribbon/customization/ZUVIRibbonToolsPage.h"

IMPLEMENT_DYNAMIC(CZUVIRibbonCustomize, CZUVIPropertySheet)

CZUVIRibbonCustomize::CZUVIRibbonCustomize(CWnd* pParentWnd, CZUVIRibbonBar* pRibbonBar, BOOL bStartOnQATPage)
    : CZUVIPropertySheet(L"", pParentWnd, 0), m_bStartOnQATPage(bStartOnQATPage)
{
    // Removes the Apply button.
    m_psh.dwFlags |= PSH_NOAPPLYNOW;
    if (LPCTSTR lpszAppName = AfxGetAppName())
        SetTitle(lpszAppName);
    m_pQATPage = std::make_unique<CZUVIRibbonCustomizeQATPage>(pRibbonBar);
    AddPage(m_pQATPage.get());
    if (pRibbonBar->IsCustomizationEnabled())
    {
        m_pRibbonPage = std::make_unique<CZUVIRibbonCustomizeRibbonPage>(pRibbonBar);
        AddPage(m_pRibbonPage.get());
        if (!bStartOnQATPage)
            SetActivePage(m_pRibbonPage.get());
    }
    if (g_pUserToolsManager != nullptr)
    {
        m_pToolsPage = std::make_unique<CZUVIRibbonToolsPage>(pRibbonBar);
        AddPage(m_pToolsPage.get());
    }
    SetLook(LookList, ZUVIGlobalUtils.ScaleForDpi(150));
    EnableVisualManagerStyle();
}

// Defaulted here, not in the header, because unique_ptr needs the complete page types to delete
// them.
CZUVIRibbonCustomize::~CZUVIRibbonCustomize() = default;
