// The ribbon's commands: the idle update of its elements' states and the WM_COMMAND an element sends
// to the frame when it is clicked.

#include "uilib/frames/mdi/ZUVIMDIFrameWnd.h"
#include "uilib/ribbon/bar/ZUVIRibbonBar.h"
#include "uilib/ribbon/caption/ZUVIRibbonCaptionMDITabs.h"
#include "uilib/ribbon/categories/ZUVIRibbonCategory.h"
#include "uilib/ribbon/bar/ZUVIRibbonCmdUI.h"
#include "uilib/ribbon/bar/ZUVIRibbonMainButton.h"

void CZUVIRibbonBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler)
{
    CZUVIRibbonCmdUI state;
    state.m_pOther = this;
    if (m_pMainButton != nullptr)
        m_pMainButton->OnUpdateCmdUI(&state, pTarget, FALSE);
    if (m_pActiveCategory != nullptr)
        m_pActiveCategory->OnUpdateCmdUI(&state, pTarget, bDisableIfNoHndler);
    m_QAT.OnUpdateCmdUI(&state, pTarget, bDisableIfNoHndler);
    m_tabRowElements.OnUpdateCmdUI(&state, pTarget, bDisableIfNoHndler);
    UpdateDialogControls(pTarget, bDisableIfNoHndler);
}

// The command id travels whole in wParam (high word 0, the notification code): ids above 0x7FFF must
// not be sign-extended on the way.
void CZUVIRibbonBar::ExecuteElementCommand(CZUVIBaseRibbonElement* pElement)
{
    if (pElement == nullptr)
        return;
    pElement->SetPressed(FALSE);
    pElement->SetHighlighted(FALSE);
    RedrawElement(pElement);
    const UINT nID = pElement->GetID();
    if (nID == 0 || nID == UINT(-1) || GetSafeHwnd() == nullptr)
        return;
    CWnd* pTarget = GetOwner();
    if (pTarget == nullptr)
        pTarget = GetParent();
    if (pTarget != nullptr)
        pTarget->SendMessage(WM_COMMAND, WPARAM(nID & 0xFFFF), 0);
    CZUVIMDIFrameWnd::ActivatePendingFrame();
}

void CZUVIRibbonBar::GetVisibleElements(std::vector<CZUVIBaseRibbonElement*>& elements) const
{
    elements.clear();
    if (m_pMainButton != nullptr)
        m_pMainButton->GetVisibleElements(elements);
    const_cast<CZUVIRibbonQuickAccessToolbar&>(m_QAT).GetVisibleElements(elements);
    for (const auto& pCategory : m_categories)
        if (!pCategory->GetTabRect().IsRectEmpty())
            elements.push_back(&pCategory->GetTab());
    const_cast<CZUVIRibbonButtonsGroup&>(m_tabRowElements).GetVisibleElements(elements);
    if (m_pActiveCategory != nullptr && !IsMinimized())
        m_pActiveCategory->GetVisibleElements(elements);
    if (m_pCaptionMDITabs != nullptr)
        m_pCaptionMDITabs->GetVisibleElements(elements);
}
