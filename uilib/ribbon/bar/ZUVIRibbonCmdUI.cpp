/*
 * Passes the frame's command-update answers on to a ribbon element. Each setter returns early when
 * there is no element or nothing changes, so idle updates cause no needless redraws.
 */
#include "uilib/ribbon/bar/ZUVIRibbonCmdUI.h"

#include "uilib/ribbon/elements/ZUVIBaseRibbonElement.h"

void CZUVIRibbonCmdUI::Enable(BOOL bOn)
{
    // Set even without a change: MFC's DoUpdate may disable a command without a handler while this
    // is FALSE.
    m_bEnableChanged = TRUE;
    if (m_pElement == nullptr || m_pElement->IsDisabled() == !bOn)
        return;
    m_pElement->SetDisabled(!bOn);
    m_pElement->OnEnable(bOn);
    m_pElement->RedrawIn(m_pOther);
}

void CZUVIRibbonCmdUI::SetCheck(int nCheck)
{
    if (m_pElement == nullptr || m_pElement->IsChecked() == nCheck)
        return;
    m_pElement->SetChecked(nCheck);
    m_pElement->OnCheck(nCheck);
    m_pElement->RedrawIn(m_pOther);
}

void CZUVIRibbonCmdUI::SetRadio(BOOL bOn)
{
    if (m_pElement != nullptr)
        m_pElement->SetRadio(bOn);
    SetCheck(bOn ? 1 : 0);
}

void CZUVIRibbonCmdUI::SetText(LPCTSTR lpszText)
{
    if (m_pElement == nullptr || lpszText == nullptr || m_pElement->GetText() == lpszText)
        return;
    m_pElement->SetText(lpszText);
    m_pElement->RedrawIn(m_pOther);
}
