// How the Office 2003 theme paints the Outlook-style bar, auto-hide buttons, the smart-docking
// markers' colours, status bar panes and size box, and popup (notification) windows.

#include "uilib/themes/office2003/ZUVIVisualManager2003.h"

#include "uilib/bars/status/ZUVIStatusBar.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/docking/autohide/ZUVIAutoHideButton.h"
#include "uilib/docking/panes/ZUVIBaseControlBar.h"
#include "uilib/docking/panes/ZUVIDockingControlBar.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/frames/alerts/ZUVIPopupWindow.h"

#include <vssym32.h>

namespace
{
constexpr UINT kOffice2003PaneNoBorders = 0x0100;  // SBPS_NOBORDERS

// The bottom colour comes first. Callers pass dark then light for a fill that is lighter at the
// top; swapping the two turns the shading upside down.
void Office2003FillVertical(CDC* pDC, const CRect& rect, COLORREF bottom, COLORREF top)
{
    CZUVIDrawManager(*pDC).FillGradient(rect, bottom, top, TRUE);
}
}  // namespace

// Picks one of four gradients by state. Pressed without the mouse over it uses the same two
// colours as pressed and highlighted, but with top and bottom exchanged. The text colour is handed
// back twice, through clrText and as the result.
COLORREF CZUVIVisualManager2003::OnFillOutlookPageButton(CDC* pDC, CRect rect, BOOL bHighlighted, BOOL bPressed,
                                                         COLORREF& clrText)
{
    if (!IsRichColor())
        return CZUVIVisualManagerXP::OnFillOutlookPageButton(pDC, rect, bHighlighted, bPressed, clrText);
    // The combined state must be tested first, since the plain bPressed branch would otherwise
    // catch it.
    if (bPressed && bHighlighted)
        Office2003FillVertical(pDC, rect, m_clrHighlightDnGradientDark, m_clrHighlightDnGradientLight);
    else if (bPressed)
        Office2003FillVertical(pDC, rect, m_clrHighlightDnGradientLight, m_clrHighlightDnGradientDark);
    else if (bHighlighted)
        Office2003FillVertical(pDC, rect, m_clrHighlightGradientDark, m_clrHighlightGradientLight);
    else
        Office2003FillVertical(pDC, rect, m_clrBarGradientDark, m_clrBarGradientLight);
    clrText = ZUVIGlobalData.buttonTextColor;
    return clrText;
}

// In rich colour the frame is the same for every state, so the fill alone shows highlighting and
// pressing. The rectangle is passed by reference but is left unchanged on that path.
void CZUVIVisualManager2003::OnDrawOutlookPageButtonBorder(CDC* pDC, CRect& rect, BOOL bHighlighted, BOOL bPressed)
{
    if (!IsRichColor())
    {
        CZUVIVisualManagerXP::OnDrawOutlookPageButtonBorder(pDC, rect, bHighlighted, bPressed);
        return;
    }
    pDC->Draw3dRect(rect, ZUVIGlobalData.buttonHighlightColor, m_clrToolBarGripper);
}

// Fills the splitter and centres a row of up to ten square dots on it, sized from the splitter's
// height.
void CZUVIVisualManager2003::OnDrawOutlookBarSplitter(CDC* pDC, CRect rect)
{
    if (!IsRichColor())
    {
        CZUVIVisualManagerXP::OnDrawOutlookBarSplitter(pDC, rect);
        return;
    }
    Office2003FillVertical(pDC, rect, m_clrCaptionBarGradientDark, m_clrCaptionBarGradientLight);
    // The cast drops the fraction: with a scaled margin of 3, a height of 9 gives 3.5 and so dots
    // of 3, a height of 4 gives 1, and a height of 3 gives 0, which means no dots.
    const int dot = int((rect.Height() - ZUVIGlobalUtils.ScaleForDpi(3)) * 0.5 + 0.5);
    if (dot <= 0)
        return;
    const int y = (rect.top + rect.bottom) / 2 + dot / 2 - dot;
    // Ten dots at a pitch of two dot widths span 20 * dot, so the row starts half of that left of
    // the centre. Dots of 3 start 30 pixels left and advance by 6.
    int x = (rect.left + rect.right) / 2 - 10 * dot;
    for (int i = 0; i < 10 && x <= rect.right - i; ++i, x += 2 * dot)
    {
        // Dots beyond the left edge are skipped but still counted, so the row stays centred on a
        // narrow splitter instead of sliding to the right.
        if (x <= rect.left)
            continue;
        // The light square lies one pixel lower and to the right and is painted first; the dark
        // one then covers all but its edge, which gives a raised look.
        pDC->FillSolidRect(x + 1, y + 1, dot, dot, ZUVIGlobalData.buttonHighlightColor);
        pDC->FillSolidRect(x, y, dot, dot, m_clrToolBarGripper);
    }
}

// clrText is an output: the fill is the caption bar gradient, and the caller must draw the caption
// in the colour set here.
void CZUVIVisualManager2003::OnFillOutlookBarCaption(CDC* pDC, CRect rect, COLORREF& clrText)
{
    if (!IsRichColor())
    {
        CZUVIVisualManagerXP::OnFillOutlookBarCaption(pDC, rect, clrText);
        return;
    }
    Office2003FillVertical(pDC, rect, m_clrCaptionBarGradientDark, m_clrCaptionBarGradientLight);
    clrText = ZUVIGlobalData.barHighlightColor;
}

// The XP look draws the button; one at rest on the expanded bar's dark caption reads in the highlight colour.
COLORREF CZUVIVisualManager2003::OnDrawOutlookBarButton(CDC* pDC, CRect rect, CZUVIBaseControlBar* pBar,
                                                        BOOL bHighlighted, BOOL bPressed, BOOL bExpanded)
{
    // The base call does the actual drawing, so it runs in every case; only its returned text
    // colour may be replaced.
    const COLORREF clrText =
        CZUVIVisualManagerXP::OnDrawOutlookBarButton(pDC, rect, pBar, bHighlighted, bPressed, bExpanded);
    if (IsRichColor() && bExpanded && !bHighlighted && !bPressed)
        return ZUVIGlobalData.barHighlightColor;
    return clrText;
}

// A button without a pane counts as inactive, while a missing button goes to the XP manager.
void CZUVIVisualManager2003::OnFillAutoHideButtonBackground(CDC* pDC, CRect rect, CZUVIAutoHideButton* pButton)
{
    if (!IsRichColor() || pButton == nullptr)
    {
        CZUVIVisualManagerXP::OnFillAutoHideButtonBackground(pDC, rect, pButton);
        return;
    }
    const DWORD side = pButton->GetSide();
    // The gradient runs across the bar's thickness: vertically for bars at the top or bottom,
    // sideways for the others.
    const BOOL bVertical = (side & (CZUVIBaseControlBar::AlignTop | CZUVIBaseControlBar::AlignBottom)) != 0;
    const BOOL bActive = pButton->GetPane() != nullptr && pButton->GetPane()->IsActive();
    // The light colour is passed first, so on a vertical gradient it lies at the bottom, the
    // reverse of the order used with Office2003FillVertical in this theme.
    CZUVIDrawManager(*pDC).FillGradient(rect, bActive ? m_clrHighlightGradientLight : m_clrBarGradientLight,
                                        bActive ? m_clrHighlightGradientDark : m_clrBarGradientDark, bVertical);
}

// borderSizes is not a position but four thicknesses, and a side of zero is left open. Bounds of
// 80 by 20 with sizes 1, 1, 1, 0 get left, top and right strips and no bottom line. All strips lie
// inside the bounds.
void CZUVIVisualManager2003::OnDrawAutoHideButtonBorder(CDC* pDC, CRect boundsRect, CRect borderSizes,
                                                        CZUVIAutoHideButton* pButton)
{
    if (!IsRichColor())
    {
        CZUVIVisualManagerXP::OnDrawAutoHideButtonBorder(pDC, boundsRect, borderSizes, pButton);
        return;
    }
    const COLORREF color = GetAutoHideButtonBorderColor(pButton);
    const CRect& r = boundsRect;
    if (borderSizes.left > 0)
        pDC->FillSolidRect(r.left, r.top, borderSizes.left, r.Height(), color);
    if (borderSizes.top > 0)
        pDC->FillSolidRect(r.left, r.top, r.Width(), borderSizes.top, color);
    if (borderSizes.right > 0)
        pDC->FillSolidRect(r.right - borderSizes.right, r.top, borderSizes.right, r.Height(), color);
    if (borderSizes.bottom > 0)
        pDC->FillSolidRect(r.left, r.bottom - borderSizes.bottom, r.Width(), borderSizes.bottom, color);
}

// Rich colour uses fixed greys, independent of the colour scheme; otherwise the markers follow the
// system's bar colours.
void CZUVIVisualManager2003::GetSmartDockingBaseColors(COLORREF& clrBase, COLORREF& clrBorder)
{
    if (IsRichColor())
    {
        clrBase = RGB(228, 228, 228);
        clrBorder = RGB(181, 181, 181);
        return;
    }
    clrBase = ZUVIGlobalData.barFaceColor;
    clrBorder = ZUVIGlobalData.barShadowColor;
}

// Only the three named schemes have their own colour. Any other scheme leaves the switch and
// shares the XP result with the low colour modes.
COLORREF CZUVIVisualManager2003::GetSmartDockingHighlightColor()
{
    if (IsRichColor())
    {
        switch (GetStandardWindowsTheme())
        {
        case SchemeBlue:
            return RGB(61, 123, 241);
        case SchemeOliveGreen:
            return RGB(190, 146, 109);
        case SchemeSilver:
            return RGB(134, 130, 169);
        default:
            break;
        }
    }
    return CZUVIVisualManagerXP::GetSmartDockingHighlightColor();
}

// Two independent tests decide what is drawn. Without an open status theme only the XP border
// appears. With themed status bars and an open theme only the theme part appears, and a pane with
// the no-borders bit gets nothing.
void CZUVIVisualManager2003::OnDrawStatusBarPaneBorder(CDC* pDC, CZUVIStatusBar* pStatusBar, CRect rect, int nPaneId,
                                                       UINT nPaneStyle)
{
    const BOOL bStatusOpen = m_hThemes[ThemeStatus] != nullptr;
    if (!m_bThemedStatusBar || !bStatusOpen)
        CZUVIVisualManagerXP::OnDrawStatusBarPaneBorder(pDC, pStatusBar, rect, nPaneId, nPaneStyle);
    if (bStatusOpen && (nPaneStyle & kOffice2003PaneNoBorders) == 0)
        DrawThemePart(ThemeStatus, pDC, SP_PANE, 0, rect);
}

// Depends on the scroll bar theme being open and not on colour depth. The grip is mirrored for
// right-to-left layouts, where it sits in the left corner.
void CZUVIVisualManager2003::OnDrawStatusBarSizeBox(CDC* pDC, CZUVIStatusBar* pStatusBar, CRect rect)
{
    if (m_hThemes[ThemeScrollBar] == nullptr)
    {
        CZUVIVisualManagerXP::OnDrawStatusBarSizeBox(pDC, pStatusBar, rect);
        return;
    }
    DrawThemePart(ThemeScrollBar, pDC, SBP_SIZEBOX, ZUVIGlobalData.isRtlLayout ? SZB_LEFTALIGN : SZB_RIGHTALIGN, rect);
}

void CZUVIVisualManager2003::OnFillPopupWindowBackground(CDC* pDC, CRect rect)
{
    if (!IsRichColor())
    {
        CZUVIVisualManagerXP::OnFillPopupWindowBackground(pDC, rect);
        return;
    }
    Office2003FillVertical(pDC, rect, m_clrBarGradientDark, m_clrBarGradientLight);
}

// Uses the same colour as GetPopupWindowBorderColor and the rounded border, in every colour mode;
// change the three together so that square and rounded windows match.
void CZUVIVisualManager2003::OnDrawPopupWindowBorder(CDC* pDC, CRect rect)
{
    pDC->Draw3dRect(rect, m_clrHighlightBorder, m_clrHighlightBorder);
}

COLORREF CZUVIVisualManager2003::GetPopupWindowBorderColor()
{
    return m_clrHighlightBorder;
}

// The current pen and brush are replaced only for the life of the two selectors.
void CZUVIVisualManager2003::OnDrawPopupWindowRoundedBorder(CDC* pDC, CRect rect, CZUVIPopupWindow*, int nCornerSize)
{
    CZUVIPenSelector pen(*pDC, m_clrHighlightBorder);
    // RoundRect fills its inside with the current brush, so without the null brush the border
    // would wipe out the window's content.
    CZUVIBrushSelector brush(*pDC, ::GetStockObject(NULL_BRUSH));
    // The point gives the width and height of the corner ellipse, so a corner size of 8 draws with
    // a 9 by 9 ellipse.
    pDC->RoundRect(rect, CPoint(nCornerSize + 1, nCornerSize + 1));
}

// Chooses among three looks: toolbar gradient for a normal caption or no window, caption bar
// gradient with a gripper for a small caption that has one, and a flat fill for other small
// captions. Returns the caption's text colour.
COLORREF CZUVIVisualManager2003::OnDrawPopupWindowCaption(CDC* pDC, CRect captionRect, CZUVIPopupWindow* pPopupWnd)
{
    if (!IsRichColor())
        return CZUVIVisualManagerXP::OnDrawPopupWindowCaption(pDC, captionRect, pPopupWnd);
    // Only the fill is extended over the tail. captionRect stays as it was, because the gripper is
    // centred on it.
    CRect fillRect = captionRect;
    if (pPopupWnd != nullptr)
        pPopupWnd->ExtendOverTail(fillRect);
    // Testing for a missing window first lets the following branches use pPopupWnd without another
    // check.
    if (pPopupWnd == nullptr || !pPopupWnd->HasSmallCaption())
        FillToolBarGradient(pDC, fillRect);
    else if (pPopupWnd->HasSmallCaptionGripper())
    {
        Office2003FillVertical(pDC, fillRect, m_clrCaptionBarGradientDark, m_clrCaptionBarGradientLight);
        const CPoint centre((captionRect.left + captionRect.right) / 2, (captionRect.top + captionRect.bottom) / 2);
        // The gripper gets a fixed box of 40 by 6: around a centre of (100, 10) it spans 80 to 120
        // and 6 to 12.
        OnDrawBarGripper(pDC, CRect(centre.x - 20, centre.y - 4, centre.x + 20, centre.y + 2), FALSE, nullptr);
    }
    else
        pDC->FillSolidRect(fillRect, m_clrBarGradientLight);
    return ZUVIGlobalData.barTextColor;
}

// Has to agree with the colour that OnDrawPopupWindowCaption returns in rich colour.
COLORREF CZUVIVisualManager2003::GetPopupWindowCaptionTextColor(CZUVIPopupWindow* pPopupWnd, BOOL bActive)
{
    return IsRichColor() ? ZUVIGlobalData.barTextColor
                         : CZUVIVisualManagerXP::GetPopupWindowCaptionTextColor(pPopupWnd, bActive);
}

// A button at rest shows its parent's background, and the result of that painting is returned as
// it is. Otherwise the button is filled with a solid colour.
BOOL CZUVIVisualManager2003::OnErasePopupWindowButton(CDC* pDC, CRect rect, CZUVIPopupWndButton* pPopupButton)
{
    if (!IsRichColor() || pPopupButton == nullptr)
        return CZUVIVisualManagerXP::OnErasePopupWindowButton(pDC, rect, pPopupButton);
    const BOOL bHot = pPopupButton->IsHighlighted();
    const BOOL bPushed = pPopupButton->IsPushed();
    if (!bHot && !bPushed)
        return ZUVIGlobalData.PaintParentBackground(pPopupButton, pDC);
    // The pressed colour needs both states. A button that is only hot, or only pushed, gets the
    // menu highlight colour.
    COLORREF fill = bHot && bPushed ? m_clrHighlightDnGradientLight : m_clrHighlightMenuItem;
    // Either gradient or menu colour may be unset. The brush needs a real colour, so the plain
    // highlight of the same state is used instead.
    if (fill == kNoColor)
        fill = bHot && bPushed ? m_clrHighlightDn : m_clrHighlight;
    CBrush brush(fill);
    pDC->FillRect(rect, &brush);
    return TRUE;
}

// Frames the button in the states for which OnErasePopupWindowButton paints a highlight. A button
// at rest, or a missing one, gets no border.
void CZUVIVisualManager2003::OnDrawPopupWindowButtonBorder(CDC* pDC, CRect rect, CZUVIPopupWndButton* pPopupButton)
{
    if (pPopupButton != nullptr && (pPopupButton->IsHighlighted() || pPopupButton->IsPushed()))
        pDC->Draw3dRect(rect, m_clrHighlightBorder, m_clrHighlightBorder);
}
