/*
 * Decides whether a button counts as the default one at the moment, and fills its face.
 */
#include "uilib/controls/ZUVIButton.h"

#include "uilib/core/ZUVIGlobalData.h"

IMPLEMENT_DYNCREATE(CZUVIButton, CButton)

BOOL CZUVIButton::IsDefaultButton(BOOL bConsiderFocus)
{
    if (!m_bDefaultButton || !bConsiderFocus || GetSafeHwnd() == nullptr)
        return m_bDefaultButton;
    // FromHandlePermanent knows only windows attached to an MFC object; with the focus elsewhere
    // pFocused is null and the flag stands.
    auto* pFocused = DYNAMIC_DOWNCAST(CZUVIButton, CWnd::FromHandlePermanent(::GetFocus()));
    const BOOL otherPushButton =
        pFocused != nullptr && pFocused != this && !pFocused->IsCheckBox() && !pFocused->IsRadioButton();
    return !otherPushButton;
}

void CZUVIButton::OnFillBackground(CDC* pDC, const CRect& rect)
{
    if (m_clrFace == COLORREF(-1))
        pDC->FillRect(rect, &ZUVIGlobalData.buttonFaceBrush);
    else
        pDC->FillSolidRect(rect, m_clrFace);
}
