#include "app/ui/ZUVIRibbonBarEx.h"

#include "uilib/ribbon/toolbars/ZUVIRibbonQuickAccessToolbar.h"

BEGIN_MESSAGE_MAP(CZUVIRibbonBarEx, CZUVIRibbonBar)
ON_WM_CREATE()
END_MESSAGE_MAP()

int CZUVIRibbonBarEx::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CZUVIRibbonBar::OnCreate(lpCreateStruct) == -1)
        return -1;
    EnableCustomization(TRUE);
    SetTabRowOnDark(1);
    SetQATOnDark(1);
    // Resetting the quick access toolbar brings it back to empty.
    SetQuickAccessDefaults(CZUVIRibbonQATDefaults());
    return 0;
}
