/*
 * Supplies the fallbacks that derived elements override, and takes the host window straight from
 * the bar pointer, so an element without a bar has no window.
 */
#include "uilib/ribbon/ZUVIBaseRibbonElement.h"

#include "uilib/ribbon/ZUVIRibbonBar.h"

IMPLEMENT_DYNAMIC(CZUVIBaseRibbonElement, CZUVIBaseAccessibleObject)

int CZUVIBaseRibbonElement::DrawMenuItemText(CDC* pDC, CRect rect, const CString& text, UINT nFormat) const
{
    pDC->DrawText(text, rect, nFormat);
    // Measures the whole string, even where the rectangle cut the drawing short.
    return pDC->GetTextExtent(text).cx;
}

CWnd* CZUVIBaseRibbonElement::GetParentWnd() const
{
    return m_pRibbonBar;
}

CSize CZUVIBaseRibbonElement::GetImageSize(RibbonImageType) const
{
    return CSize(0, 0);
}

BOOL CZUVIBaseRibbonElement::DrawImage(CDC*, RibbonImageType, CRect)
{
    return FALSE;
}

CString CZUVIBaseRibbonElement::GetToolTipText() const
{
    return IsDroppedDown() ? CString() : m_strToolTip;
}
