#include "uilib/ribbon/ZUVIRibbonSameCommand.h"

#include "uilib/ribbon/ZUVIRibbonBar.h"
#include "uilib/ribbon/ZUVIRibbonCategory.h"
#include "uilib/ribbon/ZUVIRibbonPanel.h"

std::vector<CZUVIBaseRibbonElement*> ZUVIGetRibbonElementsByID(CZUVIRibbonBar* pBar, UINT nID)
{
    std::vector<CZUVIBaseRibbonElement*> elements;
    if (pBar == nullptr)
        return elements;
    for (int i = 0; i < pBar->GetCategoryCount(); i++)
    {
        for (CZUVIRibbonPanel* pPanel : pBar->GetCategory(i)->GetPanels())
            pPanel->GetElementsByID(nID, elements);
    }
    return elements;
}
