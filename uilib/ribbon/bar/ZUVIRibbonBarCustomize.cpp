/*
 * Runs the customization sheet modally, handing it the page flag inverted.
 */
#include "uilib/ribbon/bar/ZUVIRibbonBar.h"
#include "uilib/ribbon/customization/ZUVIRibbonCustomize.h"

void CZUVIRibbonBar::OnCustomize(BOOL bRibbonPage)
{
    CZUVIRibbonCustomize sheet(GetTopLevelFrame(), this, !bRibbonPage);
    sheet.DoModal();
}
