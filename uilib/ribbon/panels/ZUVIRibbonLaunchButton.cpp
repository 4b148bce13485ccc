/*
 * Implements a panel's launcher button, whose behaviour turns on m_pPanel. With a panel set it
 * reports no size of its own, is drawn by the visual manager and hangs its key tip from the
 * panel's edge; without one it falls back to CZUVIRibbonButton.
 */
#include "uilib/ribbon/panels/ZUVIRibbonLaunchButton.h"

#include "uilib/drawing/theme/ZUVIVisualManager.h"
#include "uilib/ribbon/panels/ZUVIRibbonPanel.h"

IMPLEMENT_DYNCREATE(CZUVIRibbonLaunchButton, CZUVIRibbonButton)

BOOL CZUVIRibbonLaunchButton::FillAccData(CWnd* pHost, CZUVIAccessibilityRecord& data)
{
    const BOOL bFilled = CZUVIRibbonButton::FillAccData(pHost, data);
    data.state |= STATE_SYSTEM_HASPOPUP;
    return bFilled;
}

CSize CZUVIRibbonLaunchButton::GetRegularSize(CDC* pDC)
{
    // In a panel the panel places it in its caption.
    if (m_pPanel != nullptr)
        return CSize(0, 0);
    return CZUVIRibbonButton::GetRegularSize(pDC);
}

void CZUVIRibbonLaunchButton::OnDraw(CDC* pDC)
{
    if (m_rect.IsRectEmpty() || IsHidden())
        return;
    if (m_pPanel != nullptr)
        CZUVIVisualManager::GetCurrentManager()->OnDrawRibbonLaunchButton(pDC, this, m_pPanel);
    else
        CZUVIRibbonButton::OnDraw(pDC);
}

CZUVIBaseRibbonElement* CZUVIRibbonLaunchButton::CreateListCopy()
{
    // The copy is a plain ribbon button, so it is measured and drawn as one in a list. A launcher
    // without text borrows its tooltip, or the row would be blank.
    auto* pCopy = new CZUVIRibbonButton;
    pCopy->CopyFrom(*this);
    if (pCopy->GetText().IsEmpty())
        pCopy->SetText(GetToolTip());
    return pCopy;
}

CRect CZUVIRibbonLaunchButton::GetKeyTipRect(CDC* pDC, BOOL bIsMenu)
{
    if (m_pPanel == nullptr)
        return CZUVIRibbonButton::GetKeyTipRect(pDC, bIsMenu);
    const CSize size = GetKeyTipSize(pDC);
    if (size == CSize(0, 0) || m_rect.IsRectEmpty())
        return CRect();
    // The tip ends at the panel's right edge, below the button: right 300, bottom 90 and a 20 by
    // 15 tip give 280, 90, 300, 105.
    const int nRight = m_pPanel->GetRect().right;
    return CRect(nRight - size.cx, m_rect.bottom, nRight, m_rect.bottom + size.cy);
}

void CZUVIRibbonLaunchButton::OnClick(CPoint)
{
    NotifyCommand(FALSE);
}
