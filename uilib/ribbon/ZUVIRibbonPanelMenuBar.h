#pragma once
// The bar inside a ribbon popup: it shows a panel, a category or the whole ribbon in place of the
// items of an ordinary popup menu.

#include "uilib/bars/ZUVIPopupMenuBar.h"

class CZUVIRibbonPanel;

class CZUVIRibbonPanelMenuBar : public CZUVIPopupMenuBar
{
    DECLARE_DYNAMIC(CZUVIRibbonPanelMenuBar)
public:
    CZUVIRibbonPanelMenuBar() = default;

    // The panel the popup shows; the bar does not own it here.
    CZUVIRibbonPanel* GetPanel() const { return m_pPanel; }
    void SetPanel(CZUVIRibbonPanel* pPanel) { m_pPanel = pPanel; }

private:
    CZUVIRibbonPanel* m_pPanel = nullptr;
};
