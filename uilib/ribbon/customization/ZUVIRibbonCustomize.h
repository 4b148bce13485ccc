#pragma once
// The ribbon's customization sheet: the Quick Access Toolbar page, the ribbon page when the bar allows it
// (the sheet opens on it unless asked for the toolbar), and the Tools page when the application has user
// tools. Pages change nothing in the bar until OK.

#include "uilib/controls/propsheets/ZUVIPropertySheet.h"

#include <memory>

class CZUVIRibbonBar;
class CZUVIRibbonCustomizeQATPage;
class CZUVIRibbonCustomizeRibbonPage;
class CZUVIRibbonToolsPage;

class CZUVIRibbonCustomize : public CZUVIPropertySheet
{
    DECLARE_DYNAMIC(CZUVIRibbonCustomize)
public:
    CZUVIRibbonCustomize(CWnd* pParentWnd, CZUVIRibbonBar* pRibbonBar, BOOL bStartOnQATPage = FALSE);
    ~CZUVIRibbonCustomize() override;

    CZUVIRibbonCustomizeQATPage* GetQATPage() const { return m_pQATPage.get(); }
    // Null when the bar does not allow its ribbon to be customized.
    CZUVIRibbonCustomizeRibbonPage* GetRibbonPage() const { return m_pRibbonPage.get(); }
    // Null when the application has no user tools.
    CZUVIRibbonToolsPage* GetToolsPage() const { return m_pToolsPage.get(); }

private:
    BOOL m_bStartOnQATPage;
    std::unique_ptr<CZUVIRibbonCustomizeQATPage> m_pQATPage;
    std::unique_ptr<CZUVIRibbonCustomizeRibbonPage> m_pRibbonPage;
    std::unique_ptr<CZUVIRibbonToolsPage> m_pToolsPage;
};
