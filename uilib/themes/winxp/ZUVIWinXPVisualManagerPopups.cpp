// The visual-styles theme's popup (desktop alert) windows and their buttons, and the dialog
// backgrounds it answers for property pages and message boxes.

#include "uilib/themes/winxp/ZUVIWinXPVisualManager.h"

#include "uilib/controls/dialogs/ZUVIMessageBox.h"
#include "uilib/controls/propsheets/ZUVIPropertyPage.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/frames/alerts/ZUVIPopupWindow.h"

#include <vssym32.h>

namespace
{
// The caption part is drawn larger than the caption so that its own frame stays outside.
constexpr int kPopupCaptionOverhang = 5;

// Accepts null and answers FALSE for it, so the brush methods below can pass their dialog on
// unchecked.
BOOL IsThemedMessageBox(const CDialog* pDialog)
{
    return pDialog != nullptr && (pDialog->IsKindOf(RUNTIME_CLASS(CZUVIMessageBox)) ||
                                  pDialog->IsKindOf(RUNTIME_CLASS(CZUVIMessageLightBox)));
}

// The handle still belongs to the CBrush, so whoever receives it must not delete it; it is null if
// the brush has not been created.
HBRUSH BrushHandle(CBrush& brush)
{
    return static_cast<HBRUSH>(brush.GetSafeHandle());
}
}  // namespace

COLORREF CZUVIWinXPVisualManager::OnDrawPopupWindowCaption(CDC* pDC, CRect captionRect, CZUVIPopupWindow* pPopupWnd)
{
    const CZUVIGlobalData& g = ZUVIGlobalData;
    // The themed caption needs the window style, more than 256 colours, no high contrast mode and
    // a full-size caption; failing one of these, the base class draws it. A null window is
    // accepted and treated as having a full-size caption.
    if (!HasStyle(ThemeWindow) || g.bitsPerPixel <= 8 || g.IsHighContrastMode() ||
        (pPopupWnd != nullptr && pPopupWnd->HasSmallCaption()))
        return CZUVIVisualManagerXP::OnDrawPopupWindowCaption(pDC, captionRect, pPopupWnd);
    // Comes before the inflation so that the overhang is added around the final caption area. A
    // caption of (0, 0, 200, 20) is then drawn as (-5, -5, 205, 25).
    if (pPopupWnd != nullptr)
        pPopupWnd->ExtendOverTail(captionRect);
    captionRect.InflateRect(kPopupCaptionOverhang, kPopupCaptionOverhang);
    DrawThemePart(ThemeWindow, pDC, WP_CAPTION, 0, captionRect);
    return g.captionTextColor;
}

COLORREF CZUVIWinXPVisualManager::GetPopupWindowCaptionTextColor(CZUVIPopupWindow* pPopupWnd, BOOL bActive)
{
    if (!HasStyle(ThemeButton) || !bActive)
        return CZUVIVisualManager::GetPopupWindowCaptionTextColor(pPopupWnd, bActive);
    return ZUVIGlobalData.barTextColor;
}

BOOL CZUVIWinXPVisualManager::OnErasePopupWindowButton(CDC* pDC, CRect rect, CZUVIPopupWndButton* pPopupButton)
{
    CWnd* pParent = pPopupButton != nullptr ? pPopupButton->GetParent() : nullptr;
    if (!HasStyle(ThemeButton) || pParent == nullptr || pPopupButton->IsCaptionButton())
        return CZUVIVisualManagerXP::OnErasePopupWindowButton(pDC, rect, pPopupButton);
    // The button shows the part of the window's background that lies under it.
    CRect background;
    // The parent's client area is moved into the button's coordinates, so the fill lines up with
    // the window behind. For a button at (10, 20) in a 200 by 100 parent, the rectangle becomes
    // (-10, -20, 190, 80), and the button shows just its own piece of it.
    pParent->GetClientRect(background);
    pParent->MapWindowPoints(pPopupButton, background);
    OnFillPopupWindowBackground(pDC, background);
    return TRUE;
}

void CZUVIWinXPVisualManager::OnDrawPopupWindowButtonBorder(CDC* pDC, CRect rect, CZUVIPopupWndButton* pPopupButton)
{
    if (pPopupButton == nullptr)
    {
        CZUVIVisualManagerXP::OnDrawPopupWindowButtonBorder(pDC, rect, pPopupButton);
        return;
    }
    int nState = PBS_NORMAL;
    // The first match wins: disabled, then pressed or checked, then highlighted. The handle is
    // tested because a button without a window cannot be asked whether it is enabled.
    if (pPopupButton->GetSafeHwnd() != nullptr && !pPopupButton->IsWindowEnabled())
        nState = PBS_DISABLED;
    else if (pPopupButton->IsPressed() || pPopupButton->IsChecked())
        nState = PBS_PRESSED;
    else if (pPopupButton->IsHighlighted())
        nState = PBS_HOT;
    // The push button states fit the small close button too, as both number normal, hot, pressed
    // and disabled from 1 to 4.
    if (pPopupButton->IsCaptionButton() && HasStyle(ThemeWindow))
        DrawThemePart(ThemeWindow, pDC, WP_SMALLCLOSEBUTTON, nState, rect);
    else if (!pPopupButton->IsCaptionButton() && HasStyle(ThemeButton))
    {
        // Push button parts can have transparent corners, so the parent's background has to be
        // painted before the part.
        ZUVIGlobalData.PaintParentBackground(pPopupButton, pDC);
        DrawThemePart(ThemeButton, pDC, BP_PUSHBUTTON, nState, rect);
    }
    else
        CZUVIVisualManagerXP::OnDrawPopupWindowButtonBorder(pDC, rect, pPopupButton);
}

BOOL CZUVIWinXPVisualManager::IsPopupWindowButtonThemed(CZUVIPopupWndButton* pPopupButton)
{
    // The same condition under which OnDrawPopupWindowButtonBorder draws the small close button
    // part; keep the two in step.
    return HasStyle(ThemeWindow) && pPopupButton != nullptr && pPopupButton->IsCaptionButton();
}

HBRUSH CZUVIWinXPVisualManager::GetDialogBackgroundBrush(CDialog* pDialog)
{
    // Gives null for a null dialog as well as for one that is not a property page, so both go on
    // to the message box test.
    auto* pPage = DYNAMIC_DOWNCAST(CZUVIPropertyPage, pDialog);
    const BOOL themedPage =
        pPage != nullptr && !pPage->HasOwnBackground() && m_bThemedDialogBackground && HasStyle(ThemeWindow);
    // A message box gets the window brush whatever the style state, while a page needs the theme,
    // the member flag and no background of its own.
    if (themedPage || IsThemedMessageBox(pDialog))
        return BrushHandle(ZUVIGlobalData.windowBrush);
    return CZUVIVisualManager::GetDialogBackgroundBrush(pDialog);
}

HBRUSH CZUVIWinXPVisualManager::GetDialogHeaderBrush(CDialog* pDialog, COLORREF* pclrLine)
{
    if (!IsThemedMessageBox(pDialog))
        return CZUVIVisualManagerXP::GetDialogHeaderBrush(pDialog, pclrLine);
    return BrushHandle(ZUVIGlobalData.barFaceBrush);
}
