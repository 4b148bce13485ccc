#include "uilib/ribbon/ZUVIBaseRibbonElement.h"

IMPLEMENT_DYNAMIC(CZUVIBaseRibbonElement, CZUVIBaseAccessibleObject)

int CZUVIBaseRibbonElement::DrawMenuItemText(CDC* pDC, CRect rect, const CString& text, UINT nFormat) const
{
    pDC->DrawText(text, rect, nFormat);
    return pDC->GetTextExtent(text).cx;
}
