// The visual-styles theme's pane and mini-frame captions, caption buttons, tabs, Outlook bar, tasks
// pane and light-box close button.

#include "uilib/themes/winxp/ZUVIWinXPVisualManager.h"

#include "uilib/controls/buttons/ZUVIButton.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/windows/ZUVIMemDC.h"
#include "uilib/docking/panes/ZUVICaptionButton.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/drawing/theme/ZUVIMenuGlyphSet.h"
#include "uilib/frames/tabs/ZUVIBaseTabWnd.h"
#include "uilib/frames/frame/ZUVICaptionBar.h"

#include <algorithm>
#include <vssym32.h>

namespace
{
// Hit-test kinds of caption buttons.
constexpr UINT kHitPin = 9;
constexpr UINT kHitClose = 19;
constexpr UINT kHitCloseAlt = 20;

// The three-dimensional tab look that the style can draw: none of the flat, rounded or special shapes.
BOOL IsPlainTabStyle(const CZUVIBaseTabWnd* pTabWnd)
{
    // A null window gives FALSE, so callers may use the pointer once this test, or IsPlainTabShape
    // built on it, has passed.
    return pTabWnd != nullptr && !pTabWnd->IsStyleFlat() && !pTabWnd->IsStyle4() && !pTabWnd->IsStyle5();
}

// Stricter than IsPlainTabStyle. Drawing tabs, erasing their strip and the frame colours need this
// one; the strip fill and the tab buttons make do with the looser test.
BOOL IsPlainTabShape(const CZUVIBaseTabWnd* pTabWnd)
{
    return IsPlainTabStyle(pTabWnd) && !pTabWnd->IsStyle6or7() && !pTabWnd->IsStyle9() &&
           !pTabWnd->HasSpecialTabShape();
}

// The CBS numbers 1 to 4 for normal, hot, pushed and disabled match those of toolbar buttons, so
// OnDrawCaptionButton can use one result for several theme classes.
int CaptionButtonState(const CZUVICaptionButton& button, BOOL bDisabled)
{
    if (bDisabled)
        return CBS_DISABLED;
    // A button held down while it is not focused returns to normal, and shows pushed again once
    // m_bFocused is set.
    if (button.m_bPushed)
        return button.m_bFocused ? CBS_PUSHED : CBS_NORMAL;
    return button.m_bFocused ? CBS_HOT : CBS_NORMAL;
}

// The push-button state of a library button: disabled, pressed or checked, hot, normal.
int PushButtonState(CZUVIButton& button)
{
    // The handle is checked first because IsWindowEnabled needs a real window; a button without
    // one is not treated as disabled.
    if (button.GetSafeHwnd() != nullptr && !button.IsWindowEnabled())
        return PBS_DISABLED;
    if (button.IsPressed() || button.IsChecked())
        return PBS_PRESSED;
    return button.IsHighlighted() ? PBS_HOT : PBS_NORMAL;
}

// The two bands of a styled mini frame: bar face and dark shadow outside, highlight and shadow inside.
void DrawMiniFrameBands(CDC* pDC, CRect rect)
{
    // rect is a copy, so shrinking it for the inner band leaves the caller's rect alone. A 100 by
    // 50 frame gets its inner band at 98 by 48.
    const CZUVIGlobalData& g = ZUVIGlobalData;
    pDC->Draw3dRect(rect, g.barFaceColor, g.barDarkShadowColor);
    rect.DeflateRect(1, 1);
    pDC->Draw3dRect(rect, g.barHighlightColor, g.barShadowColor);
}
}  // namespace

COLORREF CZUVIWinXPVisualManager::OnFillPaneCaption(CDC* pDC, CZUVIBaseControlBar* pBar, BOOL bActive,
                                                    CRect captionRect)
{
    // The theme class alone is not enough: the colour function pointer must be set as well, or the
    // base class paints the caption and picks its text colour.
    if (!HasStyle(ThemeExplorerBar) || m_pfnGetThemeColor == nullptr)
        return CZUVIVisualManagerXP::OnFillPaneCaption(pDC, pBar, bActive, captionRect);
    const CZUVIGlobalData& g = ZUVIGlobalData;
    // From Vista on the caption is a gradient of the system caption colours, and the style part is
    // not drawn although its class is present.
    if (g.isVistaOrLater)
    {
        CZUVIDrawManager dm(*pDC);
        if (bActive)
            dm.FillGradient(captionRect, g.activeCaptionGradientColor, g.activeCaptionColor, TRUE);
        else
            dm.FillGradient(captionRect, g.inactiveCaptionGradientColor, g.inactiveCaptionColor, TRUE);
        return bActive ? g.captionTextColor : g.inactiveCaptionTextColor;
    }
    DrawThemePart(ThemeExplorerBar, pDC, EBP_HEADERBACKGROUND, 0, captionRect);
    // The inactive caption text colour is the fallback if the style gives none. The value is
    // returned for the caller to write the caption with.
    COLORREF text = g.inactiveCaptionTextColor;
    ReadStyleColor(ThemeExplorerBar, EBP_HEADERBACKGROUND, 0, TMT_TEXTCOLOR, text);
    if (bActive)
    {
        // One channel of 100 or less is enough to call the text dark: RGB(33, 93, 198) counts as
        // dark and selects 110, while white text selects 80.
        const BOOL darkText = GetRValue(text) <= 100 || GetGValue(text) <= 100 || GetBValue(text) <= 100;
        // Has to follow the drawing of the header part, since it alters the pixels already in the
        // caption.
        CZUVIDrawManager(*pDC).HighlightRect(captionRect, darkText ? 110 : 80);
    }
    return text;
}

void CZUVIWinXPVisualManager::OnDrawCaptionButton(CDC* pDC, CZUVICaptionButton* pCaptionButton, BOOL bActive,
                                                  BOOL bHorizontal, BOOL bMaximised, BOOL bDisabled, int nGlyphId)
{
    if (!HasStyle(ThemeToolBar) || pCaptionButton == nullptr)
    {
        CZUVIVisualManagerXP::OnDrawCaptionButton(pDC, pCaptionButton, bActive, bHorizontal, bMaximised, bDisabled,
                                                  nGlyphId);
        return;
    }
    CZUVICaptionButton& button = *pCaptionButton;
    const int nState = CaptionButtonState(button, bDisabled);
    CRect rect = button.GetRect();
    // Mini-frame buttons are trimmed at the bottom and right only, so their top left corner stays
    // put: 20 by 20 becomes 18 by 17.
    if (button.m_bMiniFrameButton)
    {
        rect.bottom -= 3;
        rect.right -= 2;
    }
    // A glyph id of -1 means that the caller asks for no particular glyph. Only then may a whole
    // pin or close part be used; a given id always leads to the toolbar button with that glyph on
    // it.
    if (nGlyphId == -1 && DrawCaptionButtonByKind(pDC, button, rect, nState, bMaximised))
        return;
    if (!ZUVIGlobalData.isVistaOrLater && !button.m_bMiniFrameButton)
        rect.DeflateRect(1, 2);
    DrawThemePart(ThemeToolBar, pDC, TP_BUTTON, nState, rect);
    // The button may itself answer -1, in which case the toolbar part stands without a glyph.
    const int glyph = nGlyphId != -1 ? nGlyphId : button.GetGlyphIndex(bActive, bHorizontal);
    if (glyph == -1)
        return;
    CSize size;
    CZUVIMenuGlyphSet::GetSize(&size);
    // Centres the glyph with the remainder cut off: a 9-pixel glyph in a 20-pixel button starts 5
    // pixels from its left edge.
    const CPoint at(rect.left + (rect.Width() - size.cx) / 2, rect.top + (rect.Height() - size.cy) / 2);
    OnDrawCaptionButtonIcon(pDC, pCaptionButton, glyph, bActive, bDisabled, at);
}

// The pin and close buttons are whole parts of the style; FALSE when the button is none of them
// or the style lacks the part's class.
BOOL CZUVIWinXPVisualManager::DrawCaptionButtonByKind(CDC* pDC, const CZUVICaptionButton& button, CRect rect,
                                                      int nState, BOOL bMaximised)
{
    const BOOL beforeVista = !ZUVIGlobalData.isVistaOrLater;
    const UINT hit = button.GetHit();
    if (hit == kHitPin && beforeVista && HasStyle(ThemeExplorerBar))
    {
        // The pin part numbers its selected states three above the plain ones. A hot button is
        // state 2: with bMaximised set it stays 2, otherwise it becomes 5, the hot selected pin.
        DrawThemePart(ThemeExplorerBar, pDC, EBP_HEADERPIN, bMaximised ? nState : nState + 3, rect);
        return TRUE;
    }
    // A pin that could not use the explorer bar part also ends here, and FALSE makes the caller
    // draw a toolbar button with a glyph.
    if (hit != kHitClose && hit != kHitCloseAlt)
        return FALSE;
    // The explorer bar's close part is for buttons outside mini frames before Vista. Others go on
    // to the window class's small close button.
    if (beforeVista && !button.m_bMiniFrameButton && HasStyle(ThemeExplorerBar))
    {
        DrawThemePart(ThemeExplorerBar, pDC, EBP_HEADERCLOSE, nState, rect);
        return TRUE;
    }
    if (!HasStyle(ThemeWindow))
        return FALSE;
    // rect is this method's own copy, so if FALSE is returned the caller's rect is unchanged and
    // its own shrinking is not applied twice.
    if (!button.m_bMiniFrameButton)
        rect.DeflateRect(1, 2);
    DrawThemePart(ThemeWindow, pDC, WP_SMALLCLOSEBUTTON, nState, rect);
    return TRUE;
}

void CZUVIWinXPVisualManager::OnDrawCaptionButtonIcon(CDC* pDC, CZUVICaptionButton* pButton, int nGlyphId, BOOL bActive,
                                                      BOOL bDisabled, CPoint point)
{
    // Only a focused button with the button class present takes the plain glyph; in other cases
    // the base class chooses the glyph's look.
    if (!HasStyle(ThemeButton) || pButton == nullptr || !pButton->m_bFocused)
    {
        CZUVIVisualManagerXP::OnDrawCaptionButtonIcon(pDC, pButton, nGlyphId, bActive, bDisabled, point);
        return;
    }
    CZUVIMenuGlyphSet::DrawAt(pDC, nGlyphId, point, CZUVIMenuGlyphSet::Plain);
}

int CZUVIWinXPVisualManager::GetDockingPaneCaptionExtraHeight()
{
    return ZUVIGlobalData.isVistaOrLater ? 0 : 3;
}

CSize CZUVIWinXPVisualManager::GetCaptionButtonExtraSize()
{
    if (!HasStyle(ThemeWindow))
        return CSize(0, 0);
    return ZUVIGlobalData.isWin8OrLater ? CSize(5, 5) : CSize(1, 1);
}

COLORREF CZUVIWinXPVisualManager::GetCaptionBarTextColor(CZUVICaptionBar* pCaptionBar)
{
    // The caption bar reads as a tooltip; the style's tooltip text goes with it.
    if (!HasStyle(ThemeToolTip) || ZUVIGlobalData.IsHighContrastMode() || pCaptionBar == nullptr ||
        pCaptionBar->IsMessageBarMode())
        return CZUVIVisualManager::GetCaptionBarTextColor(pCaptionBar);
    // The bar text colour stands unless the style supplies one for the tooltip. A null bar and
    // message bar mode have already gone to the base class.
    COLORREF text = ZUVIGlobalData.barTextColor;
    ReadStyleColor(ThemeToolTip, TTP_STANDARD, 0, TMT_TEXTCOLOR, text);
    return text;
}

void CZUVIWinXPVisualManager::OnDrawCaptionBarBorder(CDC* pDC, CZUVICaptionBar* pCaptionBar, CRect rect,
                                                     COLORREF clrBorder, BOOL bFlat)
{
    if (!HasStyle(ThemeRebar) || ZUVIGlobalData.IsHighContrastMode())
    {
        CZUVIVisualManager::OnDrawCaptionBarBorder(pDC, pCaptionBar, rect, clrBorder, bFlat);
        return;
    }
    // Either way the whole rect is filled, not just its edge, so the three-dimensional edge must
    // be drawn after this or it would be covered.
    if (clrBorder == kNoColor)
        DrawThemePart(ThemeRebar, pDC, 0, 0, rect);
    else
        pDC->FillSolidRect(rect, clrBorder);
    if (!bFlat)
        pDC->Draw3dRect(rect, ZUVIGlobalData.barHighlightColor, ZUVIGlobalData.barShadowColor);
}

COLORREF CZUVIWinXPVisualManager::OnFillMiniFrameCaption(CDC* pDC, CRect rect, CZUVIMiniFrameWnd* pMiniFrame,
                                                         BOOL bActive)
{
    if (!HasStyle(ThemeWindow))
        return CZUVIVisualManager::OnFillMiniFrameCaption(pDC, rect, pMiniFrame, bActive);
    // Nothing is painted here on the styled path; only the text colour is supplied. The small
    // caption part is drawn by OnDrawMiniFrameBorder.
    return ZUVIGlobalData.captionTextColor;
}

void CZUVIWinXPVisualManager::OnDrawMiniFrameBorder(CDC* pDC, CZUVIMiniFrameWnd* pMiniFrame, CRect borderRect,
                                                    CSize borderSizes)
{
    if (!HasStyle(ThemeWindow))
    {
        CZUVIVisualManager::OnDrawMiniFrameBorder(pDC, pMiniFrame, borderRect, borderSizes);
        return;
    }
    // The part goes first and the bands last, because the part covers the whole border rect.
    // borderSizes matters only to the base class.
    DrawThemePart(ThemeWindow, pDC, WP_SMALLCAPTION, 0, borderRect);
    DrawMiniFrameBands(pDC, borderRect);
}

void CZUVIWinXPVisualManager::OnDrawFloatingToolbarBorder(CDC* pDC, CZUVIBaseControlBar* pBar, CRect borderRect,
                                                          CSize borderSizes)
{
    if (!HasStyle(ThemeWindow))
    {
        CZUVIVisualManager::OnDrawFloatingToolbarBorder(pDC, pBar, borderRect, borderSizes);
        return;
    }
    DrawThemePart(ThemeWindow, pDC, WP_SMALLCAPTION, 0, borderRect);
    DrawMiniFrameBands(pDC, borderRect);
}

COLORREF CZUVIWinXPVisualManager::OnFillOutlookPageButton(CDC* pDC, CRect rect, BOOL bHighlighted, BOOL bPressed,
                                                          COLORREF& clrText)
{
    if (!HasStyle(ThemeButton))
        return CZUVIVisualManager::OnFillOutlookPageButton(pDC, rect, bHighlighted, bPressed, clrText);
    // The button grows one pixel to the left and downwards: a 100 by 30 rect is drawn as 101 by
    // 31.
    rect.left--;
    rect.bottom++;
    const int nState = bPressed ? PBS_PRESSED : (bHighlighted ? PBS_HOT : PBS_NORMAL);
    DrawThemePart(ThemeButton, pDC, BP_PUSHBUTTON, nState, rect);
    // The caller's own text colour goes back unchanged, in the result as well as in the reference.
    return clrText;
}

void CZUVIWinXPVisualManager::OnDrawOutlookPageButtonBorder(CDC* pDC, CRect& rect, BOOL bHighlighted, BOOL bPressed)
{
    // With the button class nothing is drawn, because the push-button part from
    // OnFillOutlookPageButton already has its own edge.
    if (!HasStyle(ThemeButton))
        CZUVIVisualManager::OnDrawOutlookPageButtonBorder(pDC, rect, bHighlighted, bPressed);
}

void CZUVIWinXPVisualManager::OnFillOutlookBarCaption(CDC* pDC, CRect rect, COLORREF& clrText)
{
    const CZUVIGlobalData& g = ZUVIGlobalData;
    // No theme class is tested: the gradient uses system caption colours only, so Vista, rich
    // colour and normal contrast are enough.
    if (!g.isVistaOrLater || g.bitsPerPixel <= 8 || g.IsHighContrastMode())
    {
        CZUVIVisualManager::OnFillOutlookBarCaption(pDC, rect, clrText);
        return;
    }
    CZUVIDrawManager(*pDC).FillGradient(rect, g.inactiveCaptionGradientColor, g.inactiveCaptionColor, TRUE);
    clrText = g.inactiveCaptionTextColor;
}

BOOL CZUVIWinXPVisualManager::IsOutlookBarClassicLayout(CZUVIBaseControlBar*)
{
    return FALSE;
}

void CZUVIWinXPVisualManager::OnEraseTabsArea(CDC* pDC, CRect rect, CZUVIBaseTabWnd* pTabWnd)
{
    if (!m_bThemedTabs || !HasStyle(ThemeTab) || !IsPlainTabShape(pTabWnd))
    {
        CZUVIVisualManagerXP::OnEraseTabsArea(pDC, rect, pTabWnd);
        return;
    }
    // The pane is drawn past the strip's right and bottom edges: a strip of 200 by 24 is drawn as
    // 210 by 26. A caller that needs exact bounds must set a clip, as OnFillTabButton does.
    rect.right += 10;
    rect.bottom += 2;
    if (pTabWnd->GetLocation() == CZUVIBaseTabWnd::LOCATION_TOP)
    {
        DrawThemePart(ThemeTab, pDC, TABP_PANE, 0, rect);
        return;
    }
    // The style has the pane for top tabs only, so for other locations it is drawn into the memory
    // DC and mirrored there, which keeps the flip from touching what pDC already shows.
    rect.top -= 3;
    CZUVIMemDC memory(*pDC, rect);
    DrawThemePart(ThemeTab, &memory.GetDC(), TABP_PANE, 0, rect);
    CZUVIDrawManager(memory.GetDC()).MirrorRect(rect, FALSE);
}

void CZUVIWinXPVisualManager::OnDrawTab(CDC* pDC, CRect tabRect, int nTabIndex, BOOL bActive, CZUVIBaseTabWnd* pTabWnd)
{
    if (!m_bThemedTabs || !HasStyle(ThemeTab) || !IsPlainTabShape(pTabWnd))
    {
        CZUVIVisualManagerXP::OnDrawTab(pDC, tabRect, nTabIndex, bActive, pTabWnd);
        return;
    }
    int nState = TIS_NORMAL;
    // The active tab keeps its selected look even while it is the highlighted one.
    if (bActive)
        nState = TIS_SELECTED;
    else if (nTabIndex == pTabWnd->GetHighlightedTab())
        nState = TIS_HOT;
    // The first tab has its own part with a left edge. The same part is used again below to look
    // up the text colour.
    const int nPart = nTabIndex == 0 ? TABP_TABITEMLEFTEDGE : TABP_TABITEM;
    const BOOL bottom = pTabWnd->GetLocation() == CZUVIBaseTabWnd::LOCATION_BOTTOM;
    // One pixel wider, so neighbouring tabs overlap instead of showing a gap.
    tabRect.right++;
    // The active tab grows by two pixels on its inner side, downwards for top tabs and upwards for
    // bottom ones: a 20-pixel tab is drawn 22 high. The grown rect is also the one mirrored and
    // passed on for the content.
    if (bActive && bottom)
        tabRect.top -= 2;
    else if (bActive)
        tabRect.bottom += 2;
    DrawThemePart(ThemeTab, pDC, nPart, nState, tabRect);
    // The flip must come before the text is drawn, or the text would be mirrored as well.
    if (bottom)
        CZUVIDrawManager(*pDC).MirrorRect(tabRect, FALSE);

    COLORREF text = pTabWnd->GetTabTextColor(nTabIndex);
    // A colour set for this tab wins. Otherwise the style's text colour is used, with the window
    // text colour as the last resort.
    if (text == kNoColor)
    {
        text = ZUVIGlobalData.windowTextColor;
        ReadStyleColor(ThemeTab, nPart, nState, TMT_TEXTCOLOR, text);
    }
    // Must be a named object: it keeps the text colour selected until the method ends, and so
    // during OnDrawTabContent.
    CZUVITextColorSelector textColor(*pDC, text);
    OnDrawTabContent(pDC, tabRect, nTabIndex, bActive, pTabWnd, kNoColor);
}

void CZUVIWinXPVisualManager::OnDrawTabCloseButton(CDC* pDC, CRect rect, BOOL bFramed, BOOL bPressed)
{
    if (!HasStyle(ThemeWindow))
    {
        CZUVIVisualManager::OnDrawTabCloseButton(pDC, rect, bFramed, bPressed);
        return;
    }
    // The framed argument says the pointer is over the button.
    int nState = bFramed ? CBS_HOT : CBS_NORMAL;
    // A press that has moved off the button shows as normal, so the look follows what letting go
    // would hit.
    if (bPressed)
        nState = bFramed ? CBS_PUSHED : CBS_NORMAL;
    DrawThemePart(ThemeWindow, pDC, WP_SMALLCLOSEBUTTON, nState, rect);
}

BOOL CZUVIWinXPVisualManager::OnFillTabStripWithTabColor(CDC* pDC, CRect rect, CZUVIBaseTabWnd* pTabWnd)
{
    // With styled tabs nothing is painted and FALSE is returned; the looser tab test applies, so
    // some shapes handled by the base class elsewhere also stop here.
    if (!m_bThemedTabs || !HasStyle(ThemeTab) || !IsPlainTabStyle(pTabWnd))
        return CZUVIVisualManager::OnFillTabStripWithTabColor(pDC, rect, pTabWnd);
    return FALSE;
}

void CZUVIWinXPVisualManager::GetTabFrameColors(CZUVIBaseTabWnd* pTabWnd, COLORREF& clrDark, COLORREF& clrBlack,
                                                COLORREF& clrHighlight, COLORREF& clrFace, COLORREF& clrDarkShadow,
                                                COLORREF& clrLight, CBrush*& pFaceBrush, CBrush*& pBlackBrush)
{
    // The base class sets all the outputs, so it must run before the edge colours are replaced.
    // The face, light and dark shadow colours and both brushes keep its values.
    CZUVIVisualManager::GetTabFrameColors(pTabWnd, clrDark, clrBlack, clrHighlight, clrFace, clrDarkShadow, clrLight,
                                          pFaceBrush, pBlackBrush);
    if (!m_bThemedTabs || !HasStyle(ThemeTab) || !IsPlainTabShape(pTabWnd))
        return;
    // The tab edges take the style's edge colour, the bar shadow while it has none.
    COLORREF edge = ZUVIGlobalData.barShadowColor;
    ReadStyleColor(ThemeTab, TABP_TABITEM, 0, TMT_EDGEFILLCOLOR, edge);
    clrDark = clrBlack = clrHighlight = edge;
}

BOOL CZUVIWinXPVisualManager::IsHighlightHotTabs()
{
    return HasStyle(ThemeTab);
}

void CZUVIWinXPVisualManager::OnFillTasksPaneBackground(CDC* pDC, CRect rect)
{
    // Windows 8 is tested before the theme class, so there the plain button face is used even if
    // the explorer bar class is present.
    if (ZUVIGlobalData.isWin8OrLater)
        pDC->FillRect(rect, &ZUVIGlobalData.buttonFaceBrush);
    else if (HasStyle(ThemeExplorerBar))
        DrawThemePart(ThemeExplorerBar, pDC, EBP_HEADERBACKGROUND, 0, rect);
    else
        CZUVIVisualManager::OnFillTasksPaneBackground(pDC, rect);
}

void CZUVIWinXPVisualManager::OnDrawTasksSeparator(CDC* pDC, CZUVITasksPaneTask* pTask, CRect rect, BOOL bSpecial)
{
    // Three outcomes: base drawing without the class, the group background part before Windows 8,
    // and no separator at all from Windows 8 on.
    if (!HasStyle(ThemeExplorerBar))
        CZUVIVisualManagerXP::OnDrawTasksSeparator(pDC, pTask, rect, bSpecial);
    else if (!ZUVIGlobalData.isWin8OrLater)
        DrawThemePart(ThemeExplorerBar, pDC, EBP_NORMALGROUPBACKGROUND, 0, rect);
}

void CZUVIWinXPVisualManager::OnDrawTasksGroupAreaBorder(CDC* pDC, CRect rect, BOOL bSpecial, BOOL bNoTitle)
{
    if (!HasStyle(ThemeExplorerBar) || ZUVIGlobalData.isWin8OrLater || !bNoTitle)
        return;
    // Only the top pixel row remains, so the group head part becomes a thin line that closes off a
    // group without a title. Titled groups have returned above.
    rect.bottom = rect.top + 1;
    DrawThemePart(ThemeExplorerBar, pDC, bSpecial ? EBP_SPECIALGROUPHEAD : EBP_NORMALGROUPHEAD, 0, rect);
}

void CZUVIWinXPVisualManager::OnDrawTasksScrollButton(CDC* pDC, CRect rect, BOOL bUp, int nGlyph, BOOL bHighlighted)
{
    if (!HasStyle(ThemeToolBar))
    {
        CZUVIVisualManagerXP::OnDrawTasksScrollButton(pDC, rect, bUp, nGlyph, bHighlighted);
        return;
    }
    // The button sits on the pane's face; only a hot one shows the style's button.
    CRect face = rect;
    // The face is filled one pixel below the button; rect itself stays as it was for the button
    // and the glyph.
    face.bottom++;
    pDC->FillRect(face, &ZUVIGlobalData.barFaceBrush);
    if (bHighlighted)
        DrawThemePart(ThemeToolBar, pDC, TP_BUTTON, TS_HOT, rect);
    // Drawn last so that neither the face nor the hot button covers it.
    CZUVIMenuGlyphSet::Draw(pDC, nGlyph, rect, bHighlighted ? CZUVIMenuGlyphSet::Black : CZUVIMenuGlyphSet::Plain);
}

void CZUVIWinXPVisualManager::OnDrawLightBoxCloseButton(CDC* pDC, CZUVILightBoxDialog* pLightBox, CRect rect,
                                                        BOOL bHighlighted, BOOL bPressed)
{
    if (!HasStyle(ThemeWindow) || ZUVIGlobalData.bitsPerPixel <= 8)
    {
        CZUVIVisualManagerXP::OnDrawLightBoxCloseButton(pDC, pLightBox, rect, bHighlighted, bPressed);
        return;
    }
    if (ZUVIGlobalData.isWin10OrLater)
    {
        // Pressed only changes the shade of a highlighted button. One pressed while not
        // highlighted gets no fill and keeps the dark grey glyph, since the white glyph is meant
        // for the red ground.
        if (bHighlighted)
            pDC->FillSolidRect(rect, bPressed ? RGB(241, 112, 122) : RGB(232, 17, 35));
        CZUVIMenuGlyphSet::Draw(pDC, CZUVIMenuGlyphSet::Close, rect,
                                bHighlighted ? CZUVIMenuGlyphSet::White : CZUVIMenuGlyphSet::DarkGray);
        return;
    }
    CSize glyph;
    CZUVIMenuGlyphSet::GetSize(&glyph);
    // Twice the glyph size, but no larger than the rect: a 9 by 9 glyph in a rect 16 wide and 30
    // high gives 16 by 18. The explicit int is needed because CSize holds LONG values while Width
    // and Height return int.
    const CSize size(std::min<int>(glyph.cx * 2, rect.Width()), std::min<int>(glyph.cy * 2, rect.Height()));
    // Centred in the rect, so a larger rect leaves a margin around the button instead of
    // stretching it.
    const CRect button(rect.CenterPoint() - CSize(size.cx / 2, size.cy / 2), size);
    int nState = 0;
    if (bPressed)
        nState = CBS_PUSHED;
    else if (bHighlighted)
        nState = CBS_HOT;
    DrawThemePart(ThemeWindow, pDC, WP_CLOSEBUTTON, nState, button);
}

COLORREF CZUVIWinXPVisualManager::OnDrawOutlookBarButton(CDC* pDC, CRect rect, CZUVIBaseControlBar* pBar,
                                                         BOOL bHighlighted, BOOL bPressed, BOOL bExpanded)
{
    const CZUVIGlobalData& g = ZUVIGlobalData;
    if (!g.isVistaOrLater || g.bitsPerPixel <= 8 || g.IsHighContrastMode() || !HasStyle(ThemeToolBar))
        return CZUVIVisualManagerXP::OnDrawOutlookBarButton(pDC, rect, pBar, bHighlighted, bPressed, bExpanded);
    // A button at rest lies flat on the bar.
    if (!bHighlighted && !bPressed)
        return bExpanded ? g.inactiveCaptionTextColor : g.barTextColor;
    // Pressed wins over hot, and bExpanded no longer matters once the button is drawn.
    DrawThemePart(ThemeToolBar, pDC, TP_BUTTON, bPressed ? TS_PRESSED : TS_HOT, rect);
    return g.barTextColor;
}

void CZUVIWinXPVisualManager::OnFillTabButton(CDC* pDC, CRect rect, CZUVIButton* pButton)
{
    // A parent that is not a tab window gives a null pointer here, which IsPlainTabStyle rejects,
    // so such a button goes to the base class.
    auto* pTabWnd = pButton != nullptr ? DYNAMIC_DOWNCAST(CZUVIBaseTabWnd, pButton->GetParent()) : nullptr;
    if (!m_bThemedTabs || !HasStyle(ThemeTab) || !IsPlainTabStyle(pTabWnd))
    {
        CZUVIVisualManagerXP::OnFillTabButton(pDC, rect, pButton);
        return;
    }
    // The button shows the part of the tab strip's pane that lies under it.
    CRect client, tabs;
    pTabWnd->GetClientRect(client);
    pTabWnd->GetTabsRect(tabs);
    CRect area = client;
    // Top and other non-bottom tabs start the pane two pixels lower than the tabs; the remaining
    // edges are those of the whole tab window.
    if (pTabWnd->GetLocation() == CZUVIBaseTabWnd::LOCATION_BOTTOM)
        area.top = tabs.top;
    else
        area.top = tabs.top + 2;
    // Drawing happens in the button's coordinates. For a button at (180, 4), a pane starting at
    // (0, 2) moves to (-180, -2), so the button shows exactly what lies under it.
    pTabWnd->MapWindowPoints(pButton, area);
    CRgn clip;
    clip.CreateRectRgnIndirect(rect);
    // Needed because OnEraseTabsArea paints the whole pane and a little beyond it, not just the
    // button. It also makes the stricter shape test itself and may hand the work to the base
    // class.
    CZUVIClipSelector clipSelector(*pDC, &clip);
    OnEraseTabsArea(pDC, area, pTabWnd);
}

void CZUVIWinXPVisualManager::OnDrawTabButtonBorder(CDC* pDC, CRect& rect, CZUVIButton* pButton, int nState)
{
    if (!HasStyle(ThemeToolBar) || pButton == nullptr)
    {
        CZUVIVisualManagerXP::OnDrawTabButtonBorder(pDC, rect, pButton, nState);
        return;
    }
    // The parent's background goes down first, since the toolbar part may be partly see-through
    // and old pixels would show.
    ZUVIGlobalData.PaintParentBackground(pButton, pDC);
    // The push-button states are used for a toolbar part; both number normal, hot, pressed and
    // disabled from 1 to 4. nState is used only by the base class.
    DrawThemePart(ThemeToolBar, pDC, TP_BUTTON, PushButtonState(*pButton), rect);
}

void CZUVIWinXPVisualManager::OnDrawTabCtrlTab(CDC* pDC, CZUVITabCtrl* pTabCtrl, CRect rect, int nTabIndex,
                                               BOOL bSelected, BOOL bHot, BOOL bPressed, BOOL bSeparator)
{
    // Separators go to the base class along with the unstyled and palette cases, so below here a
    // tab is always a button.
    if (!HasStyle(ThemeButton) || ZUVIGlobalData.bitsPerPixel <= 8 || bSeparator)
    {
        CZUVIVisualManagerXP::OnDrawTabCtrlTab(pDC, pTabCtrl, rect, nTabIndex, bSelected, bHot, bPressed, bSeparator);
        return;
    }
    // a pushed button shows pushed even under the mouse; a selected one only when the mouse is elsewhere
    int nState = PBS_NORMAL;
    // Without a press, a selected tab under the mouse is state 2, hot, and goes back to 3,
    // pressed, when the mouse leaves.
    if (bPressed)
        nState = PBS_PRESSED;
    else if (bHot)
        nState = PBS_HOT;
    else if (bSelected)
        nState = PBS_PRESSED;
    DrawThemePart(ThemeButton, pDC, BP_PUSHBUTTON, nState, rect);
}
