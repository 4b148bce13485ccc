// The category shown as a popup under its tab while the ribbon is minimized.

#include "uilib/ribbon/categories/ZUVIRibbonCategory.h"

#include "uilib/ribbon/bar/ZUVIRibbonBar.h"
#include "uilib/ribbon/panels/ZUVIRibbonPanelMenu.h"

void CZUVIRibbonCategory::ShowAsPopup(int nLeft, int nTop, int nRight, int nBottom)
{
    if (m_pParentRibbonBar == nullptr || !m_pParentRibbonBar->IsMinimized() ||
        m_pParentRibbonBar->GetSafeHwnd() == nullptr)
        return;
    auto* pMenu = new CZUVIRibbonPanelMenu(this, nRight - nLeft, nBottom - nTop);
    m_tab.SetDroppedDown(pMenu);
    const BOOL bRightToLeft = (m_pParentRibbonBar->GetExStyle() & WS_EX_LAYOUTRTL) != 0;
    if (!pMenu->Create(m_pParentRibbonBar, bRightToLeft ? nRight : nLeft, nTop, nullptr))
    {
        m_tab.SetDroppedDown(static_cast<CZUVIPopupMenu*>(nullptr));
        return;
    }
    // The popup shows the frame's current enable and check states from the start.
    pMenu->UpdateCommandStates();
}
