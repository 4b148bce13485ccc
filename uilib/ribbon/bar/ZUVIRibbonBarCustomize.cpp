#include "uilib/ribbon/ZUVIRibbonBar.h"
#include "uilib/ribbon/ZUVIRibbonCustomize.h"

void CZUVIRibbonBar::OnCustomize(BOOL bRibbonPage)
{
    CZUVIRibbonCustomize sheet(GetTopLevelFrame(), this, !bRibbonPage);
    sheet.DoModal();
}
