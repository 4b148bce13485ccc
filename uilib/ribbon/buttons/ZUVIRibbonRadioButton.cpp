/*
 * Turns the check box into a radio button by replacing its drawn mark and its accessibility role.
 * The mark goes through the current visual manager, except in the switch style, which reuses the
 * base class's DrawSwitch.
 */
#include "uilib/ribbon/buttons/ZUVIRibbonRadioButton.h"

#include "uilib/drawing/theme/ZUVIVisualManager.h"

IMPLEMENT_DYNCREATE(CZUVIRibbonRadioButton, CZUVIRibbonCheckBox)

CZUVIRibbonRadioButton::CZUVIRibbonRadioButton(UINT nID, LPCTSTR lpszText, BOOL bBoxOnLeft)
    : CZUVIRibbonCheckBox(nID, lpszText, StyleCheckBox, TRUE)
{
    SetBoxOnLeft(bBoxOnLeft);
}

BOOL CZUVIRibbonRadioButton::FillAccData(CWnd* pHost, CZUVIAccessibilityRecord& data)
{
    if (!CZUVIRibbonCheckBox::FillAccData(pHost, data))
        return FALSE;
    data.role = ROLE_SYSTEM_RADIOBUTTON;
    return TRUE;
}

void CZUVIRibbonRadioButton::OnDrawMark(CDC* pDC, CRect rect)
{
    if (m_nStyle == StyleSwitch)
    {
        DrawSwitch(pDC, rect);
        return;
    }
    const BOOL bHot = IsMarkHot();
    // A press counts only while the mark is hot, and it previews the checked look. Dragging off
    // the button shows the real state again.
    const BOOL bPressedHot = IsPressed() && bHot;
    CZUVIVisualManager::GetCurrentManager()->OnDrawRadioButton(pDC, rect, IsChecked() || bPressedHot, bHot, bPressedHot,
                                                               !IsDisabled());
}

void CZUVIRibbonRadioButton::OnDrawMarkOnList(CDC* pDC, CRect rect, BOOL, BOOL)
{
    CZUVIVisualManager::GetCurrentManager()->OnDrawRibbonRadioButtonOnList(pDC, nullptr, rect);
}
