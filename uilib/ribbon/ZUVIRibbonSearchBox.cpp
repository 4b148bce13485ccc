/*
 * Makes the search box creatable through its run-time class and gives it a fixed width from
 * construction on.
 */
#include "uilib/ribbon/ZUVIRibbonSearchBox.h"

IMPLEMENT_DYNCREATE(CZUVIRibbonSearchBox, CZUVIRibbonEdit)

CZUVIRibbonSearchBox::CZUVIRibbonSearchBox() : CZUVIRibbonEdit(0, 0)
{
    SetFixedWidth(TRUE);
}
