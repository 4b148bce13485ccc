// How Office 2016 paints desktop alerts and dialog parts: the alert's texts in the colours of the
// dialog it shows, its caption buttons lit like the frame's (the close button red), panels and
// headers in the dialog colours, and the Gray style's accent for dialog highlights.

#include "uilib/themes/office2013/ZUVIVisualManager2013.h"

#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/drawing/theme/ZUVIMenuGlyphSet.h"
#include "uilib/frames/alerts/ZUVIPopupDlg.h"
#include "uilib/frames/alerts/ZUVIPopupWindow.h"

COLORREF CZUVIVisualManager2016::PopupDialogTextColor(CZUVIPopupWindow* pPopupWnd)
{
    return GetDialogTextColor(pPopupWnd != nullptr ? pPopupWnd->GetDialog() : nullptr);
}

COLORREF CZUVIVisualManager2016::OnDrawPopupWindowCaption(CDC* pDC, CRect captionRect, CZUVIPopupWindow* pPopupWnd)
{
    const COLORREF clrText = CZUVIVisualManager2013::OnDrawPopupWindowCaption(pDC, captionRect, pPopupWnd);
    return IsColoredStyle() ? PopupDialogTextColor(pPopupWnd) : clrText;
}

COLORREF CZUVIVisualManager2016::GetPopupWindowCaptionTextColor(CZUVIPopupWindow* pPopupWnd, BOOL bActive)
{
    if (!IsRichColor())
        return CZUVIVisualManager2013::GetPopupWindowCaptionTextColor(pPopupWnd, bActive);
    if (m_Style == White)
        return CZUVIVisualManager2003::GetPopupWindowCaptionTextColor(pPopupWnd, bActive);
    return PopupDialogTextColor(pPopupWnd);
}

COLORREF CZUVIVisualManager2016::GetPopupWindowTextColor(CZUVIPopupWindow* pPopupWnd)
{
    if (!IsColoredStyle())
        return CZUVIVisualManager2013::GetPopupWindowTextColor(pPopupWnd);
    return PopupDialogTextColor(pPopupWnd);
}

COLORREF CZUVIVisualManager2016::GetPopupWindowLinkTextColor(CZUVIPopupWindow* pPopupWnd, BOOL bHover)
{
    if (!IsRichColor() || m_Style != DarkGray)
        return CZUVIVisualManager2013::GetPopupWindowLinkTextColor(pPopupWnd, bHover);
    return bHover ? Darker(m_clrAccentHilite, .1) : m_clrAccentHilite;
}

// The caption's close button turns red under the mouse, as the frame's does, in every style.
BOOL CZUVIVisualManager2016::OnErasePopupWindowButton(CDC* pDC, CRect rect, CZUVIPopupWndButton* pPopupButton)
{
    if (!IsRichColor() || pPopupButton == nullptr)
        return CZUVIVisualManager2013::OnErasePopupWindowButton(pDC, rect, pPopupButton);
    const BOOL bHot = pPopupButton->IsHighlighted();
    if (pPopupButton->IsCaptionButton())
        return EraseAlertCaptionButton(pDC, rect, *pPopupButton);
    if (!bHot)
        return CZUVIVisualManager2013::OnErasePopupWindowButton(pDC, rect, pPopupButton);
    pDC->FillRect(rect, pPopupButton->IsPushed() ? &m_brHighlightDn : &m_brHighlight);
    return TRUE;
}

// The caption buttons are themed: their glyph is drawn here, as the button leaves it to the theme.
BOOL CZUVIVisualManager2016::EraseAlertCaptionButton(CDC* pDC, CRect rect, CZUVIPopupWndButton& button)
{
    const int nGlyph = button.GetStdImage() >= 0 ? button.GetStdImage() : int(CZUVIMenuGlyphSet::Close);
    if (!button.IsHighlighted())
    {
        CZUVIVisualManager2013::OnErasePopupWindowButton(pDC, rect, &button);
        CZUVIMenuGlyphSet::Draw(pDC, nGlyph, rect, button.GetStdImageVariant());
        return TRUE;
    }
    pDC->FillRect(rect, button.IsPushed() ? &m_brCloseButtonPressed : &m_brCloseButtonHot);
    CZUVIMenuGlyphSet::Draw(pDC, nGlyph, rect, kWhiteGlyph);
    return TRUE;
}

void CZUVIVisualManager2016::OnDrawPopupWindowButtonBorder(CDC* pDC, CRect rect, CZUVIPopupWndButton* pPopupButton)
{
    if (IsRichColor() && pPopupButton != nullptr && pPopupButton->IsHighlighted())
        return;
    CZUVIVisualManager2013::OnDrawPopupWindowButtonBorder(pDC, rect, pPopupButton);
}

BOOL CZUVIVisualManager2016::IsPopupWindowButtonThemed(CZUVIPopupWndButton* pPopupButton)
{
    return IsRichColor() && pPopupButton != nullptr && pPopupButton->IsCaptionButton();
}

BOOL CZUVIVisualManager2016::OnFillPanelBackground(CDC* pDC, CWnd* pWnd, CRect rect)
{
    if (!IsColoredStyle())
        return CZUVIVisualManager2013::OnFillPanelBackground(pDC, pWnd, rect);
    ::FillRect(pDC->GetSafeHdc(), rect, GetDialogBackgroundBrush(DYNAMIC_DOWNCAST(CDialog, pWnd)));
    return TRUE;
}

// White too: the base's band is the bar shadow, a dark strip under the white dialog.
HBRUSH CZUVIVisualManager2016::GetDialogHeaderBrush(CDialog* pDialog, COLORREF* pclrLine)
{
    if (!IsRichColor())
        return CZUVIVisualManager2013::GetDialogHeaderBrush(pDialog, pclrLine);
    if (pclrLine != nullptr)
        *pclrLine = ZUVIGlobalData.barShadowColor;
    return static_cast<HBRUSH>(m_brDialogHeader.GetSafeHandle());
}

COLORREF CZUVIVisualManager2016::GetDialogHighlightColor(CWnd* pWnd)
{
    if (!IsRichColor() || m_Style != DarkGray)
        return CZUVIVisualManager2013::GetDialogHighlightColor(pWnd);
    return m_clrAccentHilite;
}

int CZUVIVisualManager2016::GetNavigationButtonImageIndex(BOOL bHot, BOOL bDisabled)
{
    if (!IsRichColor() || m_Style != DarkGray)
        return CZUVIVisualManager2013::GetNavigationButtonImageIndex(bHot, bDisabled);
    if (bDisabled)
        return 1;
    return bHot ? 5 : 0;
}
