/*
 * Overrides only the mark drawing and the accessibility record of the check box; nothing declared
 * here unchecks the other buttons of a group.
 */
#pragma once
// A ribbon check box that draws a radio mark.

#include "uilib/ribbon/buttons/ZUVIRibbonCheckBox.h"

class CZUVIRibbonRadioButton : public CZUVIRibbonCheckBox
{
    DECLARE_DYNCREATE(CZUVIRibbonRadioButton)
public:
    CZUVIRibbonRadioButton() = default;
    CZUVIRibbonRadioButton(UINT nID, LPCTSTR lpszText, BOOL bBoxOnLeft = TRUE);

    BOOL FillAccData(CWnd* pHost, CZUVIAccessibilityRecord& data) override;
    void OnDrawMark(CDC* pDC, CRect rect) override;
    void OnDrawMarkOnList(CDC* pDC, CRect rect, BOOL bIsSelected, BOOL bHighlighted) override;
};
