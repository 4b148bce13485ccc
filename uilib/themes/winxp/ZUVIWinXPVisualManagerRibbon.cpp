// The visual-styles theme's few ribbon pieces: the quick-access copy of a collapsed panel's button,
// the gallery's scroll buttons and the progress bar.

#include "uilib/themes/winxp/ZUVIWinXPVisualManager.h"

#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/ribbon/buttons/ZUVIRibbonButton.h"

#include <vssym32.h>

void CZUVIWinXPVisualManager::OnDrawRibbonDefaultPaneButton(CDC* pDC, CZUVIRibbonButton* pPanelButton)
{
    if (!HasStyle(ThemeButton) || pPanelButton == nullptr || !pPanelButton->IsQATCopy() || pPanelButton->IsOnQAT())
    {
        CZUVIVisualManagerXP::OnDrawRibbonDefaultPaneButton(pDC, pPanelButton);
        return;
    }
    int nState = PBS_NORMAL;
    if (pPanelButton->IsPressed() || pPanelButton->IsDroppedDown())
        nState = PBS_PRESSED;
    else if (pPanelButton->IsHighlighted())
        nState = PBS_HOT;
    DrawThemePart(ThemeButton, pDC, BP_PUSHBUTTON, nState, pPanelButton->GetRect());
    OnDrawRibbonDefaultPaneButtonContext(pDC, pPanelButton);
}

void CZUVIWinXPVisualManager::OnDrawRibbonPaletteIconButton(CDC* pDC, CZUVIRibbonButton* pButton)
{
    OnFillRibbonButton(pDC, pButton);
    if (pButton == nullptr)
        return;
    const CRect rect = pButton->GetRect();
    const COLORREF shadow = ZUVIGlobalData.barShadowColor;
    // At rest the buttons are parted by a line; a live one is framed.
    const BOOL atRest = !pButton->IsHighlighted() && !pButton->IsDroppedDown() && !pButton->IsFocused();
    if (pButton->IsDisabled() || atRest)
        pDC->FillSolidRect(rect.left, rect.top, 1, rect.Height(), shadow);
    else
        pDC->Draw3dRect(rect, shadow, shadow);
}

void CZUVIWinXPVisualManager::OnDrawRibbonProgressBar(CDC* pDC, CZUVIRibbonProgressBar* pProgress, CRect rect,
                                                      CRect filledRect, BOOL bInfinite)
{
    DrawStyledRibbonProgressBar(pDC, pProgress, rect, filledRect, bInfinite);
}
