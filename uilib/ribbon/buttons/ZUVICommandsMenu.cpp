#include "uilib/ribbon/buttons/ZUVICommandsMenu.h"

#include "uilib/ribbon/edits/ZUVIRibbonEditCtrl.h"

#include "uilib/ribbon/customization/ZUVIRibbonCommandsComboBox.h"
#include "uilib/ribbon/panels/ZUVIRibbonPanel.h"

IMPLEMENT_DYNAMIC(CZUVICommandsMenu, CZUVIRibbonPanelMenu)

BEGIN_MESSAGE_MAP(CZUVICommandsMenu, CZUVIRibbonPanelMenu)
ON_WM_DESTROY()
END_MESSAGE_MAP()

CZUVICommandsMenu::CZUVICommandsMenu(CZUVIRibbonBar* pRibbonBar, const std::vector<CZUVIBaseRibbonElement*>& items)
    : CZUVIRibbonPanelMenu(pRibbonBar, items)
{
    m_wndRibbonBar.SetMenuMode(TRUE);
    CZUVIRibbonPanel* pPanel = m_wndRibbonBar.GetPanel();
    for (int i = 0; pPanel != nullptr && i < pPanel->GetCount(); ++i)
    {
        CZUVIBaseRibbonElement* pEntry = pPanel->GetElement(i);
        pEntry->SetCommandListItem(TRUE);
        pEntry->SetMenuItemLook(TRUE);
        pEntry->SetMenuStyle(1);
    }
}

void CZUVICommandsMenu::OnDestroy()
{
    // The box's entries live only as long as their menu: the next change of the text searches afresh.
    // The owner link is read first: the popup forgets it while it is destroyed.
    auto* pBox = DYNAMIC_DOWNCAST(CZUVIRibbonCommandsComboBox, GetOwnerElement());
    CZUVIRibbonPanelMenu::OnDestroy();
    if (pBox != nullptr)
        pBox->CloseMenuAndClear();
}

BOOL CZUVICommandsMenu::HasEditFocus() const
{
    auto* pBox = DYNAMIC_DOWNCAST(CZUVIRibbonCommandsComboBox, GetOwnerElement());
    return pBox != nullptr && pBox->GetEditCtrl() != nullptr && ::GetFocus() == pBox->GetEditCtrl()->GetSafeHwnd();
}
