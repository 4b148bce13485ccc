/*
 * Gathers the elements with one command id by handing the same vector to each category of the bar
 * in index order. The pointers are not owned by the caller.
 */
#include "uilib/ribbon/ZUVIRibbonSameCommand.h"

#include "uilib/ribbon/ZUVIRibbonBar.h"
#include "uilib/ribbon/ZUVIRibbonCategory.h"

std::vector<CZUVIBaseRibbonElement*> ZUVIGetRibbonElementsByID(CZUVIRibbonBar* pBar, UINT nID)
{
    std::vector<CZUVIBaseRibbonElement*> elements;
    if (pBar == nullptr)
        return elements;
    for (int i = 0; i < pBar->GetCategoryCount(); i++)
        pBar->GetCategory(i)->GetElementsByID(nID, elements);
    return elements;
}
