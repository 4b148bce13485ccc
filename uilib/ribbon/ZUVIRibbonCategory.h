#pragma once
// One page of the ribbon: its tab on the tab row and the panels shown while it is active. A context
// category carries the colour number of its context group.

#include "uilib/core/ZUVIBaseAccessibleObject.h"
#include "uilib/ribbon/ZUVIRibbonTab.h"

#include <vector>

class CZUVIRibbonPanel;
class CZUVIRibbonPanelMenuBar;

class CZUVIRibbonCategory : public CZUVIBaseAccessibleObject
{
    DECLARE_DYNAMIC(CZUVIRibbonCategory)
public:
    CZUVIRibbonCategory() { m_tab.SetParentCategory(this); }

    CZUVIRibbonTab& GetTab() { return m_tab; }
    CRect GetTabRect() const { return m_tab.GetRect(); }
    // 0 for a plain category; 1 to 7 name the colour of a context category.
    int GetContextColor() const { return m_nContextColor; }
    void SetContextColor(int nColor) { m_nContextColor = nColor; }
    // The category's panels, in order; the category does not own them here.
    const std::vector<CZUVIRibbonPanel*>& GetPanels() const { return m_panels; }
    void AddPanel(CZUVIRibbonPanel* pPanel) { m_panels.push_back(pPanel); }
    // The popup that shows the category, or one of its panels, while the ribbon is minimised; else null.
    CZUVIRibbonPanelMenuBar* GetParentMenuBar() const { return m_pParentMenuBar; }
    void SetParentMenuBar(CZUVIRibbonPanelMenuBar* pMenuBar) { m_pParentMenuBar = pMenuBar; }

private:
    CZUVIRibbonTab m_tab;
    int m_nContextColor = 0;
    std::vector<CZUVIRibbonPanel*> m_panels;
    CZUVIRibbonPanelMenuBar* m_pParentMenuBar = nullptr;
};
