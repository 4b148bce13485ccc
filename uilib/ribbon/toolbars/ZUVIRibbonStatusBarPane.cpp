/*
 * Measures and paints a pane as a button with fixed margins, whose width can be held by a template
 * text. OnCalcTextSize compares text and template and stores the outcome, which GetToolTipText
 * later reads. OnFillBackground turns the button's state into a record from which the theme draws
 * the pane.
 */
#include "uilib/ribbon/toolbars/ZUVIRibbonStatusBarPane.h"

#include "uilib/bars/status/ZUVIStatusBar.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"
#include "uilib/ribbon/toolbars/ZUVIRibbonStatusBar.h"

IMPLEMENT_DYNCREATE(CZUVIRibbonStatusBarPane, CZUVIRibbonButton)

namespace ribbon_status_bar_pane
{
constexpr int kHorzMargin = 9;
constexpr UINT kSingleLineFormat = DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS;
}  // namespace ribbon_status_bar_pane

CZUVIRibbonStatusBarPane::CZUVIRibbonStatusBarPane()
{
    SetMargins(CSize());
}

CZUVIRibbonStatusBarPane::CZUVIRibbonStatusBarPane(UINT nCmdID, LPCTSTR lpszText, BOOL bIsStatic, HICON hIcon,
                                                   LPCTSTR lpszAlmostLargeText, BOOL bAlphaBlendIcon)
    : CZUVIRibbonButton(nCmdID, lpszText, hIcon, FALSE, nullptr, FALSE, bAlphaBlendIcon), m_bIsStatic(bIsStatic),
      m_strAlmostLargeText(lpszAlmostLargeText != nullptr ? lpszAlmostLargeText : L"")
{
    SetMargins(CSize());
}

// The argument is ignored. The fixed horizontal margin of 9 makes GetTextMargin answer 9 / 2 = 4.
void CZUVIRibbonStatusBarPane::SetMargins(CSize)
{
    m_nHorzMargin = ribbon_status_bar_pane::kHorzMargin;
    m_nVertMargin = 0;
}

void CZUVIRibbonStatusBarPane::SetAlmostLargeText(LPCTSTR lpszText)
{
    m_strAlmostLargeText = lpszText != nullptr ? lpszText : L"";
    OnThemeChanged();
}

CString CZUVIRibbonStatusBarPane::GetToolTipText() const
{
    CString text = CZUVIRibbonButton::GetToolTipText();
    if (text.IsEmpty() && (m_bIsTextTruncated || !GetDescription().IsEmpty()))
        text = GetText();
    return text;
}

CSize CZUVIRibbonStatusBarPane::GetIntermediateSize(CDC* pDC)
{
    CSize size = CZUVIRibbonButton::GetIntermediateSize(pDC);
    // Takes the text margin and one more pixel, 4 + 1 = 5, off the button's width.
    size.cx -= GetTextMargin() + 1;
    return size;
}

void CZUVIRibbonStatusBarPane::OnCalcTextSize(CDC* pDC)
{
    CZUVIRibbonButton::OnCalcTextSize(pDC);
    if (m_strAlmostLargeText.IsEmpty())
        return;
    // The template's width replaces the text's in both directions. With a template of 80, a text
    // of 120 is marked truncated and gets 80, while a text of 50 is not marked and also gets 80.
    // The comparison must come before the width is overwritten.
    const int nTemplateWidth = pDC->GetTextExtent(m_strAlmostLargeText).cx;
    m_bIsTextTruncated = nTemplateWidth < m_sizeTextRight.cx;
    m_sizeTextRight.cx = nTemplateWidth;
}

void CZUVIRibbonStatusBarPane::CopyFrom(const CZUVIBaseRibbonElement& src)
{
    CZUVIRibbonButton::CopyFrom(src);
    // A source of another class passes on only its button part. The truncation result is not
    // copied, as OnCalcTextSize works it out.
    if (const auto* pPane = DYNAMIC_DOWNCAST(CZUVIRibbonStatusBarPane, const_cast<CZUVIBaseRibbonElement*>(&src)))
    {
        m_bIsStatic = pPane->m_bIsStatic;
        m_strAlmostLargeText = pPane->m_strAlmostLargeText;
        m_nTextAlign = pPane->m_nTextAlign;
    }
}

int CZUVIRibbonStatusBarPane::DrawMenuItemText(CDC* pDC, const CString& text, CRect rect, UINT, COLORREF clrText) const
{
    // The caller's format is ignored in favour of the pane's alignment; left needs no flag. Text
    // too long for the rectangle ends in an ellipsis.
    UINT nFormat = ribbon_status_bar_pane::kSingleLineFormat;
    if (m_nTextAlign == AlignCenter)
        nFormat |= DT_CENTER;
    else if (m_nTextAlign == AlignRight)
        nFormat |= DT_RIGHT;
    rect.right -= m_nHorzMargin;
    return CZUVIRibbonButton::DrawMenuItemText(pDC, text, rect, nFormat, clrText);
}

COLORREF CZUVIRibbonStatusBarPane::OnFillBackground(CDC* pDC)
{
    // A static pane is painted plain whatever the mouse does; a disabled one never lights up.
    CZUVIStatusBarPaneInfo info;
    info.rect = GetRect();
    info.bHighlighted = IsHighlighted() && !m_bIsStatic && !IsDisabled();
    info.bPressed = IsPressed() && !m_bIsStatic && !IsDisabled();
    info.bChecked = IsChecked() && !m_bIsStatic;
    const auto* pStatusBar = DYNAMIC_DOWNCAST(CZUVIRibbonStatusBar, GetParentRibbonBar());
    // Decided by the bar's own list, not by m_bIsExtended; a pane whose parent is no status bar
    // counts as not extended.
    info.bExtended = pStatusBar != nullptr && pStatusBar->IsExtendedElement(this);
    if (IsDisabled() && !m_bIsStatic)
        info.nStyle |= CZUVIStatusBarPaneInfo::StyleDisabled;
    return CZUVIVisualManager::GetCurrentManager()->OnDrawRibbonStatusBarPane(pDC, nullptr, &info);
}
