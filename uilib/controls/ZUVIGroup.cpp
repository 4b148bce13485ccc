/*
 * Measures a group box caption and its check mark and draws the caption text; neither frame nor
 * mark is drawn here.
 */
#include "uilib/controls/ZUVIGroup.h"

#include "uilib/core/ZUVIGlobalUtils.h"
#include "uilib/drawing/ZUVIVisualManager.h"

IMPLEMENT_DYNCREATE(CZUVIGroup, CButton)

CSize CZUVIGroup::GetCheckSize(CZUVIVisualManager* pTheme)
{
    if (m_nCaptionKind == CaptionPlain || pTheme == nullptr)
        return CSize(0, 0);
    return pTheme->GetCheckRadioDefaultSize();
}

CSize CZUVIGroup::GetCaptionTextSize(CDC* pDC, const CString& text)
{
    CString caption = text;
    ZUVIGlobalUtils.StripMnemonicMarks(caption);
    return pDC->GetTextExtent(caption);
}

int CZUVIGroup::OnDrawCaption(CDC* pDC, CRect rect, CSize sizeCheck, int nGap)
{
    m_rectCaption = rect;
    // With a gap of 8 and a check 13 wide, the text starts 4 + 13 + 2 = 19 further right, while
    // m_rectCaption keeps the full width.
    if (sizeCheck.cx > 0)
        rect.left += nGap / 2 + sizeCheck.cx + nGap / 4;
    CString caption;
    if (GetSafeHwnd() != nullptr)
        GetWindowText(caption);
    return caption.IsEmpty() ? 0 : pDC->DrawText(caption, rect, DT_SINGLELINE | DT_VCENTER);
}
