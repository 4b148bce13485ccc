// How the Office XP theme paints pane captions and their buttons, the caption bar, mini frames,
// splitters and the tab areas, tabs and tab buttons of tab windows and tab controls.

#include "uilib/themes/officexp/ZUVIVisualManagerXP.h"

#include "platform/mfc/MfcDialog.h"
#include "uilib/bars/menubuttons/ZUVIToolbarMenuButton.h"
#include "uilib/controls/buttons/ZUVIButton.h"
#include "uilib/controls/basic/ZUVISplitterWnd.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/docking/panes/ZUVIBaseToolBar.h"
#include "uilib/docking/panes/ZUVICaptionButton.h"
#include "uilib/docking/floating/ZUVIMiniFrameWnd.h"
#include "uilib/docking/floating/ZUVITaskPaneMiniFrameWnd.h"
#include "uilib/docking/taskspane/ZUVITasksPane.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/drawing/theme/ZUVIMenuGlyphSet.h"
#include "uilib/frames/tabs/ZUVIBaseTabWnd.h"
#include "uilib/frames/frame/ZUVICaptionBar.h"
#include "uilib/frames/tabs/ZUVITabCtrl.h"
#include "uilib/drawing/theme/ZUVIThemeDrawing.h"
#include "uilib/ribbon/caption/ZUVIRibbonCaptionMDITab.h"

// The painters take their brushes and colours from the theme's members and from the shared
// ZUVIGlobalData and draw straight into the caller's device context. Where the caller needs a text
// colour it is returned, and kNoColor there means that no particular colour was chosen. Many of
// them hand over to the base CZUVIVisualManager when colours are not rich, the control is null or
// the tab style is not restyled here. Hot and pressed parts share the m_brHighlight and
// m_brHighlightDn pair. A tab runs from OnDrawTab through GetTabFrameColors, DrawActiveTabOutline
// and OnFillTab to OnDrawTabContent.
COLORREF CZUVIVisualManagerXP::OnFillPaneCaption(CDC* pDC, CZUVIBaseControlBar*, BOOL bActive, CRect captionRect)
{
    const CZUVIGlobalData& g = ZUVIGlobalData;
    // The rectangle is a copy, so growing it leaves the caller's untouched. An active caption of
    // 100 by 20 is painted as 102 by 22.
    if (bActive)
        captionRect.InflateRect(1, 1);
    // RoundRect fills with the selected brush and outlines with the selected pen, so both
    // selectors have to be in place before it runs.
    CZUVIBrushSelector brush(*pDC, bActive ? &ZUVIGlobalData.activeCaptionBrush : &ZUVIGlobalData.barFaceBrush);
    CZUVIPenSelector pen(*pDC, bActive ? g.barLightColor : g.barShadowColor);
    pDC->RoundRect(captionRect, CPoint(2, 2));
    return bActive ? g.captionTextColor : g.barTextColor;
}

void CZUVIVisualManagerXP::OnDrawCaptionButton(CDC* pDC, CZUVICaptionButton* pCaptionButton, BOOL bActive,
                                               BOOL bHorizontal, BOOL bMaximised, BOOL bDisabled, int nGlyphId)
{
    // The null test also guards the dereference below, so it must stay ahead of it.
    if (!IsRichColor() || pCaptionButton == nullptr)
    {
        CZUVIVisualManager::OnDrawCaptionButton(pDC, pCaptionButton, bActive, bHorizontal, bMaximised, bDisabled,
                                                nGlyphId);
        return;
    }
    const CZUVICaptionButton& button = *pCaptionButton;
    const CRect rect = button.GetRect();
    const BOOL hot = button.m_bFocused;
    // A button whose drop-down is open counts as held down, even when it is not pushed.
    const BOOL down = button.m_bPushed || button.m_bDroppedDown;
    BOOL glyphActive = bActive;
    // The darker tint needs the mouse over the button as well as the press. A pushed button that
    // the mouse has left gets the lighter tint, the same as one that is only hovered.
    if (!bDisabled && hot && down)
    {
        OnFillHighlightedArea(pDC, rect, &m_brHighlightDn, nullptr);
        glyphActive = TRUE;
    }
    else if (!bDisabled && (hot || down))
    {
        OnFillHighlightedArea(pDC, rect, &m_brHighlight, nullptr);
        // This matters for a dropped-down button that is neither hovered nor pushed:
        // OnDrawCaptionButtonIcon then starts from the Plain glyph instead of the White one, which
        // belongs on an active caption and not on the highlight fill.
        glyphActive = FALSE;
    }
    // An incoming -1 asks the button for its own glyph. If the answer is -1 too, only the glyph is
    // skipped; the frame below is still drawn.
    const int glyph = nGlyphId == -1 ? button.GetGlyphIndex(bActive, bMaximised) : nGlyphId;
    if (glyph != -1)
    {
        CSize size;
        CZUVIMenuGlyphSet::GetSize(&size);
        // Centres the glyph with integer division: in a button 20 wide, a glyph 9 wide starts 5
        // pixels from the left, which leaves 6 on the right.
        const CPoint at(rect.left + (rect.Width() - size.cx) / 2, rect.top + (rect.Height() - size.cy) / 2);
        OnDrawCaptionButtonIcon(pDC, pCaptionButton, glyph, glyphActive, bDisabled, at);
    }
    // The frame comes last so that neither the highlight fill nor the glyph can paint over it.
    if (!bDisabled && (hot || down))
        pDC->Draw3dRect(rect, ZUVIGlobalData.barDarkShadowColor, ZUVIGlobalData.barDarkShadowColor);
}

// A hot button's glyph is chosen for the pressed tint, which keeps it readable while the mouse
// goes down.
void CZUVIVisualManagerXP::OnDrawCaptionButtonIcon(CDC* pDC, CZUVICaptionButton* pButton, int nGlyphId, BOOL bActive,
                                                   BOOL bDisabled, CPoint point)
{
    int variant = bActive ? CZUVIMenuGlyphSet::White : CZUVIMenuGlyphSet::Plain;
    const BOOL hot = pButton != nullptr && pButton->m_bFocused;
    const BOOL pushed = pButton != nullptr && pButton->m_bPushed;
    // The first match wins: disabled beats pushed, pushed beats hot, and the button's own
    // foreground colour counts only at rest. With a null button just the disabled test can change
    // the variant chosen from bActive.
    if (bDisabled)
        variant = CZUVIMenuGlyphSet::Gray;
    else if (pushed)
        variant = CZUVIMenuGlyphSet::GetVariantForColor(hot ? m_clrHighlightDn : m_clrHighlight, FALSE);
    else if (hot)
        variant = CZUVIMenuGlyphSet::GetVariantForColor(m_clrHighlightDn, FALSE);
    else if (pButton != nullptr && pButton->m_clrForeground != kNoColor)
        variant = CZUVIMenuGlyphSet::GetVariantForColor(pButton->m_clrForeground, TRUE);
    CZUVIMenuGlyphSet::DrawAt(pDC, nGlyphId, point, variant);
}

COLORREF CZUVIVisualManagerXP::OnFillCaptionBarButton(CDC* pDC, CZUVICaptionBar* pCaptionBar, CRect rect, BOOL bPressed,
                                                      BOOL bHighlighted, BOOL bDisabled, BOOL, BOOL)
{
    // A disabled button is left unpainted, and the caller gets no text colour from here.
    if (bDisabled)
        return kNoColor;
    const BOOL messageBar = pCaptionBar != nullptr && pCaptionBar->IsMessageBarMode();
    COLORREF clrText = messageBar ? ZUVIGlobalData.barTextColor : kNoColor;
    if (bPressed || bHighlighted)
    {
        // OnHighlightMenuItem wants a button to read the disabled bit from, so a temporary one
        // stands in for the caption bar's. It writes clrText through its reference, which replaces
        // the message bar colour chosen above with one that contrasts with the highlight.
        CZUVIToolbarMenuButton item;
        OnHighlightMenuItem(pDC, &item, rect, clrText);
        return clrText;
    }
    // Only message bar buttons have a face and frame at rest. In an ordinary caption bar nothing
    // is painted and kNoColor goes back.
    if (messageBar)
    {
        pDC->FillRect(rect, &m_brMenuBkgnd);
        pDC->Draw3dRect(rect, m_clrHighlightBorder, m_clrHighlightBorder);
    }
    return clrText;
}

// Nothing is drawn here, because OnFillCaptionBarButton already puts the frame on together with
// the fill.
void CZUVIVisualManagerXP::OnDrawCaptionBarButtonBorder(CDC*, CZUVICaptionBar*, CRect, BOOL, BOOL) {}

COLORREF CZUVIVisualManagerXP::OnFillMiniFrameCaption(CDC* pDC, CRect rect, CZUVIMiniFrameWnd* pMiniFrame, BOOL bActive)
{
    const CZUVIGlobalData& g = ZUVIGlobalData;
    // DYNAMIC_DOWNCAST gives null for a null bar as well as for one of another class, so a frame
    // without a bar falls through to the tests below. Toolbars and task panes look the same
    // whether active or not.
    if (pMiniFrame != nullptr && DYNAMIC_DOWNCAST(CZUVIBaseToolBar, pMiniFrame->GetBar()) != nullptr)
    {
        pDC->FillRect(rect, &m_brFloatToolBarBorder);
        return g.barHighlightColor;
    }
    if (pMiniFrame != nullptr && pMiniFrame->IsKindOf(RUNTIME_CLASS(CZUVITaskPaneMiniFrameWnd)))
    {
        pDC->FillRect(rect, &ZUVIGlobalData.barFaceBrush);
        return g.barTextColor;
    }
    // The fill and the returned text colour both follow bActive and have to stay paired, or the
    // title could end up in a colour meant for the other background.
    pDC->FillRect(rect, bActive ? &ZUVIGlobalData.activeCaptionBrush : &ZUVIGlobalData.inactiveCaptionBrush);
    return bActive ? g.captionTextColor : g.inactiveCaptionTextColor;
}

void CZUVIVisualManagerXP::OnDrawSplitterBorder(CDC* pDC, CZUVISplitterWnd* pSplitter, CRect rect)
{
    // The border style serves as a width: 0 or less draws nothing, 1 draws the shadow ring, and 2
    // or more adds the inner ring. Larger values add no further rings, and a null splitter is
    // treated as 2.
    const int width = pSplitter == nullptr ? 2 : pSplitter->GetBorderStyle();
    if (width <= 0)
        return;
    pDC->Draw3dRect(rect, ZUVIGlobalData.barShadowColor, ZUVIGlobalData.barShadowColor);
    if (width < 2)
        return;
    // The second ring lies directly inside the first: an outer rectangle of 0,0,50,30 gives an
    // inner one of 1,1,49,29.
    rect.DeflateRect(1, 1);
    pDC->Draw3dRect(rect, ZUVIGlobalData.barFaceColor, ZUVIGlobalData.barFaceColor);
}

// Only a one-pixel frame is drawn; the inside of the box keeps whatever is there already.
void CZUVIVisualManagerXP::OnDrawSplitterBox(CDC* pDC, CZUVISplitterWnd*, CRect rect)
{
    pDC->Draw3dRect(rect, ZUVIGlobalData.barFaceColor, ZUVIGlobalData.barFaceColor);
}

COLORREF CZUVIVisualManagerXP::GetAutoHideButtonTextColor(CZUVIAutoHideButton*)
{
    return ZUVIGlobalData.buttonDarkShadowColor;
}

void CZUVIVisualManagerXP::OnEraseTabsArea(CDC* pDC, CRect rect, CZUVIBaseTabWnd* pTabWnd)
{
    if (pTabWnd == nullptr || pTabWnd->IsStyleFlat())
    {
        CZUVIVisualManager::OnEraseTabsArea(pDC, rect, pTabWnd);
        return;
    }
    // The style test comes before the dialog test, so a style 8 or style 10 tab window inside a
    // dialog still gets the bar face and not the button face.
    if (pTabWnd->IsStyle8() || pTabWnd->IsStyle10())
        pDC->FillRect(rect, &ZUVIGlobalData.barFaceBrush);
    else if (pTabWnd->IsDialogControl())
        pDC->FillRect(rect, &ZUVIGlobalData.buttonFaceBrush);
    else
        pDC->FillRect(rect, &m_brTabBack);
}

// An inactive tab without a colour of its own is left alone: the erased tab area shows through.
void CZUVIVisualManagerXP::OnFillTab(CDC* pDC, CRect fillRect, CBrush* pBrush, int nTabIndex, BOOL bActive,
                                     CZUVIBaseTabWnd* pTabWnd)
{
    // The tab's own colour is tested before the style, so an inactive coloured tab gets a flat
    // fill even in the styles that otherwise go to the base class. An active tab ignores its own
    // colour here.
    const COLORREF own = pTabWnd != nullptr ? pTabWnd->GetTabBkColor(nTabIndex) : kNoColor;
    if (own != kNoColor && !bActive)
    {
        pDC->FillSolidRect(fillRect, own);
        return;
    }
    if (pTabWnd != nullptr && (pTabWnd->IsStyle4() || pTabWnd->IsStyle5() || pTabWnd->IsStyle6or7() ||
                               pTabWnd->IsStyle8() || pTabWnd->IsStyle10()))
    {
        CZUVIVisualManager::OnFillTab(pDC, fillRect, pBrush, nTabIndex, bActive, pTabWnd);
        return;
    }
    // Without a brush the active tab stays unfilled too, so callers that want a face must pass
    // one.
    if (bActive && pBrush != nullptr)
        pDC->FillRect(fillRect, pBrush);
}

void CZUVIVisualManagerXP::OnDrawTabButtonGlyph(CDC* pDC, CRect rect, int nGlyph, BOOL bHot, BOOL bPressed)
{
    // Hot is tested first, so a pressed button that is not hot is drawn as if at rest, with no
    // fill or frame.
    if (!bHot)
    {
        CZUVIMenuGlyphSet::Draw(pDC, nGlyph, rect, CZUVIMenuGlyphSet::Plain);
        return;
    }
    // The fill has to precede the glyph, and the glyph variant is chosen for the same tint that
    // was just laid down. Change the two conditions together.
    FillAndFrameHighlight(pDC, rect, bPressed ? &m_brHighlightDn : &m_brHighlight);
    CZUVIMenuGlyphSet::Draw(pDC, nGlyph, rect,
                            CZUVIMenuGlyphSet::GetVariantForColor(bPressed ? m_clrHighlightDn : m_clrHighlight, FALSE));
}

COLORREF CZUVIVisualManagerXP::GetTabsNotchedLineColor(CZUVIBaseTabWnd* pTabWnd)
{
    // Only the direct parent is looked at; a tasks pane further up the window chain does not
    // count.
    const BOOL inTasksPane = pTabWnd != nullptr && DYNAMIC_DOWNCAST(CZUVITasksPane, pTabWnd->GetParent()) != nullptr;
    return inTasksPane ? ZUVIGlobalData.barDarkShadowColor : m_clrSeparator;
}

void CZUVIVisualManagerXP::OnFillTabArea(CDC* pDC, CZUVIBaseTabWnd* pTabWnd, CRect rect)
{
    if (!IsRichColor())
    {
        CZUVIVisualManager::OnFillTabArea(pDC, pTabWnd, rect);
        return;
    }
    // Tab windows that belong to an MDI client area get the shadow colour; others, and a null tab
    // window, get the pressed tint.
    const BOOL mdiGroup = pTabWnd != nullptr && pTabWnd->GetMDIClientArea() != nullptr;
    pDC->FillSolidRect(rect, mdiGroup ? ZUVIGlobalData.barShadowColor : m_clrHighlightDn);
}

COLORREF CZUVIVisualManagerXP::GetTabCtrlBackgroundColor(CZUVITabCtrl* pTabCtrl)
{
    return IsRichColor() ? ZUVIGlobalData.barHighlightColor : CZUVIVisualManager::GetTabCtrlBackgroundColor(pTabCtrl);
}

void CZUVIVisualManagerXP::OnDrawTabCtrlTab(CDC* pDC, CZUVITabCtrl* pTabCtrl, CRect rect, int nTabIndex, BOOL bSelected,
                                            BOOL bHot, BOOL bPressed, BOOL bSeparator)
{
    if (!IsRichColor())
    {
        CZUVIVisualManager::OnDrawTabCtrlTab(pDC, pTabCtrl, rect, nTabIndex, bSelected, bHot, bPressed, bSeparator);
        return;
    }
    // The cases are tried in order and each one returns. Pressing the tab that is already selected
    // skips this one and gets the lighter tint from the next.
    if (bPressed && !bSelected)
    {
        FillAndFrameHighlight(pDC, rect, &m_brHighlightDn);
        return;
    }
    if (bSelected || bHot)
    {
        FillAndFrameHighlight(pDC, rect, &m_brHighlight);
        return;
    }
    if (bSeparator)
    {
        // The separator is one pixel wide and stops one pixel short at both ends: for a tab of
        // 0,0,60,20 it covers x 59 and y 1 to 18. The rest of the tab is not filled in this case.
        pDC->FillSolidRect(rect.right - 1, rect.top + 1, 1, rect.Height() - 2, ZUVIGlobalData.barDarkShadowColor);
        return;
    }
    pDC->FillRect(rect, &ZUVIGlobalData.barFaceBrush);
    pDC->Draw3dRect(rect, ZUVIGlobalData.barDarkShadowColor, ZUVIGlobalData.barDarkShadowColor);
}

// The tab under the mouse is lit like a hot button; the page and the selected tab keep the base fill.
void CZUVIVisualManagerXP::OnFillTabCtrlBackground(CDC* pDC, CZUVITabCtrl* pTabCtrl, CRect rect, BOOL bFill, BOOL bHot)
{
    if (!IsRichColor() || bFill)
    {
        CZUVIVisualManager::OnFillTabCtrlBackground(pDC, pTabCtrl, rect, bFill, bHot);
        return;
    }
    if (!bHot)
        return;
    // GetStyle needs a real window, so a control without one is handled as style 0, which means
    // horizontal tabs without buttons.
    const DWORD style = pTabCtrl != nullptr && pTabCtrl->GetSafeHwnd() != nullptr ? pTabCtrl->GetStyle() : 0;
    // Button tabs shrink on all four sides, the others only along the direction in which the tabs
    // follow each other. Neighbouring highlights then don't touch, and the edge where
    // OnDrawTabCtrlBorder puts its dividing line stays free.
    if (style & TCS_BUTTONS)
        rect.DeflateRect(1, 1);
    else if (style & TCS_VERTICAL)
        rect.DeflateRect(0, 1);
    else
        rect.DeflateRect(1, 0);
    OnFillHighlightedArea(pDC, rect, &m_brHighlight, nullptr);
}

BOOL CZUVIVisualManagerXP::HasTabRows(CZUVITabCtrl* pTabCtrl)
{
    // The tests run from left to right and stop at the first failure, so neither the style nor the
    // row count is asked of a control without a window. A multi-line control whose tabs still fit
    // in one row gives FALSE.
    return pTabCtrl != nullptr && ::IsWindow(pTabCtrl->GetSafeHwnd()) && (pTabCtrl->GetStyle() & TCS_MULTILINE) != 0 &&
           pTabCtrl->SendMessage(TCM_GETROWCOUNT) >= 2;
}

// Tabs in one row are parted by a line with the caller's pen; the selected tab keeps the outline that
// joins it to the page, and so does every tab in several rows or of an owner-drawn control.
void CZUVIVisualManagerXP::OnDrawTabCtrlBorder(CDC* pDC, CZUVITabCtrl* pTabCtrl, CRect rect, int nTabIndex,
                                               BOOL bSelected)
{
    const DWORD style = pTabCtrl != nullptr && pTabCtrl->GetSafeHwnd() != nullptr ? pTabCtrl->GetStyle() : 0;
    if (!IsRichColor() || bSelected || HasTabRows(pTabCtrl) || (style & TCS_OWNERDRAWFIXED) != 0)
    {
        CZUVIVisualManager::OnDrawTabCtrlBorder(pDC, pTabCtrl, rect, nTabIndex, bSelected);
        return;
    }
    // The last tab has no neighbour to be parted from: with 3 items, index 2 draws nothing.
    // Without a window the count cannot be asked, so the line is drawn.
    if (pTabCtrl != nullptr && pTabCtrl->GetSafeHwnd() != nullptr && nTabIndex >= pTabCtrl->GetItemCount() - 1)
        return;
    // TCS_RIGHT and TCS_BOTTOM are the same bit.
    const BOOL bFarSide = (style & TCS_RIGHT) != 0;
    // LineTo leaves out its end point, so the direction decides which end stays open. With a
    // one-pixel pen and a tab of 0,0,80,20, the line at y 19 covers x 0 to 79 for tabs on the
    // left, and x 80 down to 1 for tabs on the right. Both start on the side away from the page.
    if (style & TCS_VERTICAL)
    {
        pDC->MoveTo(bFarSide ? rect.right : rect.left, rect.bottom - 1);
        pDC->LineTo(bFarSide ? rect.left : rect.right, rect.bottom - 1);
        return;
    }
    // The same idea for horizontal tabs: for 0,0,60,20 the line at x 59 covers y 0 to 18 when the
    // tabs are on top, and y 19 up to 1 when they are at the bottom. The pixel next to the page is
    // left alone both times.
    pDC->MoveTo(rect.right - 1, bFarSide ? rect.bottom - 1 : rect.top);
    pDC->LineTo(rect.right - 1, bFarSide ? rect.top : rect.bottom - 1);
}

void CZUVIVisualManagerXP::OnDrawDockingBarScrollButton(CDC* pDC, CZUVIDockingBarScrollButton* pScrollButton)
{
    if (pScrollButton == nullptr)
        return;
    const CZUVIDockingBarScrollButton& button = *pScrollButton;
    const CRect rect = button.GetRect();
    const BOOL hot = button.m_bFocused;
    const BOOL pushed = button.m_bPushed;
    // This colour must follow the fill in every branch, because the arrow's variant is picked from
    // it further down.
    COLORREF face = m_clrDockingBarScrollButton;
    if (hot || pushed)
    {
        face = hot && pushed ? m_clrHighlightDn : m_clrHighlight;
        OnFillHighlightedArea(pDC, rect, hot && pushed ? &m_brHighlightDn : &m_brHighlight, nullptr);
    }
    else
        pDC->FillSolidRect(rect, face);
    CZUVIMenuGlyphSet::Draw(pDC, button.GetGlyphIndex(FALSE, FALSE), rect,
                            CZUVIMenuGlyphSet::GetVariantForColor(face, FALSE));
    COLORREF frame = m_clrDockingBarScrollButtonBorder;
    // A theme may leave the pressed border colour unset; the ordinary highlight border then takes
    // its place.
    if (hot || pushed)
        frame = m_clrPressedButtonBorder != kNoColor ? m_clrPressedButtonBorder : m_clrHighlightBorder;
    pDC->Draw3dRect(rect, frame, frame);
}

void CZUVIVisualManagerXP::OnDrawTab(CDC* pDC, CRect tabRect, int nTabIndex, BOOL bActive, CZUVIBaseTabWnd* pTabWnd)
{
    // Tabs with images, special shapes or one of these styles are left wholly to the base class.
    // The null test has to come first, as the other conditions use the pointer.
    if (pTabWnd == nullptr || pTabWnd->IsStyleFlat() || pTabWnd->IsStyle4() || pTabWnd->IsStyle5() ||
        pTabWnd->IsStyle6or7() || pTabWnd->GetImageList() != nullptr || pTabWnd->HasSpecialTabShape())
    {
        CZUVIVisualManager::OnDrawTab(pDC, tabRect, nTabIndex, bActive, pTabWnd);
        return;
    }
    CZUVIBaseTabWnd& tabs = *pTabWnd;
    COLORREF dark = 0, black = 0, highlight = 0, face = 0, darkShadow = 0, light = 0;
    CBrush* pFaceBrush = nullptr;
    CBrush* pBlackBrush = nullptr;
    GetTabFrameColors(&tabs, dark, black, highlight, face, darkShadow, light, pFaceBrush, pBlackBrush);

    // the tab just before the active one would draw its line against the active tab's edge
    const BOOL lastVisible = nTabIndex == tabs.GetVisibleTabsNum() - 1;
    // With five visible tabs and tab 2 active, tabs 0, 2 and 3 draw the line, tab 1 does not, and
    // tab 4 does so only if m_bDrawLastTabLine is set. The active tab's own line is covered by the
    // outline drawn afterwards, so this step has to stay before it.
    if (nTabIndex != tabs.GetActiveTab() - 1 && (!lastVisible || m_bDrawLastTabLine))
    {
        CZUVIPenSelector pen(*pDC, dark);
        // The line is inset at both ends: a tab from y 0 to 20 gets it from y 3 to 16.
        pDC->MoveTo(tabRect.right, tabRect.top + 3);
        pDC->LineTo(tabRect.right, tabRect.bottom - 3);
    }
    if (bActive)
        DrawActiveTabOutline(pDC, tabRect, nTabIndex, tabs, pFaceBrush, black, highlight);

    // In a dialog the tab's own text colour is ignored. Elsewhere it wins, and the theme's colours
    // are used only when it is kNoColor. If the parent is not a CDialog, GetDialogTextColor
    // receives null.
    COLORREF clrText = tabs.GetTabTextColor(nTabIndex);
    if (tabs.IsDialogControl())
        clrText =
            bActive ? ZUVIGlobalData.buttonTextColor : GetDialogTextColor(DYNAMIC_DOWNCAST(CDialog, tabs.GetParent()));
    else if (clrText == kNoColor)
        clrText = bActive ? ZUVIGlobalData.barTextColor : m_clrInactiveTabText;
    CZUVITextColorSelector text(*pDC, clrText);
    OnDrawTabContent(pDC, tabRect, nTabIndex, bActive, &tabs, clrText);
}

// The active tab stays open towards the page: black on its far sides, the highlight on the near one.
void CZUVIVisualManagerXP::DrawActiveTabOutline(CDC* pDC, const CRect& tabRect, int nTabIndex, CZUVIBaseTabWnd& tabs,
                                                CBrush* pFaceBrush, COLORREF black, COLORREF highlight)
{
    if (tabs.GetLocation() == CZUVIBaseTabWnd::LOCATION_BOTTOM)
    {
        // The fill reaches one pixel past the tab on the page side, over the line between tab and
        // page, which is what makes the tab look open. Top tabs do the same with bottom + 1 below.
        OnFillTab(pDC, CRect(tabRect.left, tabRect.top - 1, tabRect.right, tabRect.bottom), pFaceBrush, nTabIndex, TRUE,
                  &tabs);
        {
            CZUVIPenSelector pen(*pDC, black);
            pDC->MoveTo(tabRect.right, tabRect.top);
            pDC->LineTo(tabRect.right, tabRect.bottom);
            pDC->LineTo(tabRect.left, tabRect.bottom);
        }
        CZUVIPenSelector pen(*pDC, highlight);
        // There is no MoveTo, because the black stroke ended at the bottom left corner and a
        // change of pen does not move the current position. With top at 10 the last pixel drawn is
        // y 9, level with the extra row of the fill.
        pDC->LineTo(tabRect.left, tabRect.top - 2);
        return;
    }
    OnFillTab(pDC, CRect(tabRect.left + 1, tabRect.top, tabRect.right, tabRect.bottom + 1), pFaceBrush, nTabIndex, TRUE,
              &tabs);
    {
        CZUVIPenSelector pen(*pDC, black);
        pDC->MoveTo(tabRect.right, tabRect.bottom);
        pDC->LineTo(tabRect.right, tabRect.top);
    }
    CZUVIPenSelector pen(*pDC, highlight);
    // Carries on from the top right corner where the black line ended, so the order of the strokes
    // matters here as well.
    pDC->LineTo(tabRect.left, tabRect.top);
    pDC->LineTo(tabRect.left, tabRect.bottom);
}

void CZUVIVisualManagerXP::OnFillTabButton(CDC* pDC, CRect rect, CZUVIButton* pButton)
{
    // A null button gives a null tab window, so the flat branch, which uses pButton freely, is
    // entered only with a real button.
    auto* pTabWnd = pButton != nullptr ? DYNAMIC_DOWNCAST(CZUVIBaseTabWnd, pButton->GetParent()) : nullptr;
    if (pTabWnd != nullptr && pTabWnd->IsStyleFlat())
    {
        if (pButton->IsHighlighted())
            OnFillHighlightedArea(pDC, rect, pButton->IsPushed() ? &m_brHighlightDn : &m_brHighlight, nullptr);
        else
            pDC->FillRect(rect, &ZUVIGlobalData.barFaceBrush);
        return;
    }
    // A null tab window or any other style gets m_brTabBack, the brush OnEraseTabsArea uses for
    // ordinary tab areas, so the button blends into its surroundings.
    const BOOL dialogFace =
        pTabWnd != nullptr && (pTabWnd->IsDialogControl() || pTabWnd->IsStyle8() || pTabWnd->IsStyle10());
    pDC->FillRect(rect, dialogFace ? &ZUVIGlobalData.buttonFaceBrush : &m_brTabBack);
}

void CZUVIVisualManagerXP::OnDrawTabButtonBorder(CDC* pDC, CRect& rect, CZUVIButton* pButton, int)
{
    if (pButton == nullptr)
        return;
    const BOOL hot = pButton->IsHighlighted();
    const BOOL pushed = pButton->IsPushed();
    auto* pTabWnd = DYNAMIC_DOWNCAST(CZUVIBaseTabWnd, pButton->GetParent());
    const COLORREF darkShadow = ZUVIGlobalData.barDarkShadowColor;
    // Flat tabs get an even frame. The others get two colours, top and left first: hot and pushed
    // together puts the dark one there and looks sunken, while either state alone swaps them and
    // looks raised.
    if (pTabWnd != nullptr && pTabWnd->IsStyleFlat())
    {
        if (hot || pushed)
            pDC->Draw3dRect(rect, darkShadow, darkShadow);
        return;
    }
    if (hot && pushed)
        pDC->Draw3dRect(rect, darkShadow, m_clrGripper);
    else if (hot || pushed)
        pDC->Draw3dRect(rect, m_clrGripper, darkShadow);
}

void CZUVIVisualManagerXP::OnDrawCaptionBarInfoArea(CDC* pDC, CZUVICaptionBar* pCaptionBar, CRect rect)
{
    if (!IsRichColor())
    {
        CZUVIVisualManager::OnDrawCaptionBarInfoArea(pDC, pCaptionBar, rect);
        return;
    }
    const COLORREF clrMessage = pCaptionBar != nullptr ? pCaptionBar->GetMessageAreaColor() : kNoColor;
    // GetSysColorBrush returns a brush owned by the system, so it is used directly and must not be
    // deleted.
    if (clrMessage != kNoColor)
        pDC->FillSolidRect(rect, clrMessage);
    else
        ::FillRect(pDC->GetSafeHdc(), rect, ::GetSysColorBrush(COLOR_INFOBK));
    // The frame is derived from the message colour when there is one, so it follows any colour the
    // bar is given; otherwise the fixed bar shadow is used.
    const COLORREF clrFrame =
        clrMessage != kNoColor ? CZUVIDrawManager::ScaleColor(clrMessage, 80) : ZUVIGlobalData.barShadowColor;
    pDC->Draw3dRect(rect, clrFrame, clrFrame);
}

// The tasks pane's own floating frame wears the floating toolbar's border.
void CZUVIVisualManagerXP::OnDrawMiniFrameBorder(CDC* pDC, CZUVIMiniFrameWnd* pMiniFrame, CRect borderRect,
                                                 CSize borderSizes)
{
    if (pMiniFrame == nullptr || !pMiniFrame->IsKindOf(RUNTIME_CLASS(CZUVITaskPaneMiniFrameWnd)))
    {
        CZUVIVisualManager::OnDrawMiniFrameBorder(pDC, pMiniFrame, borderRect, borderSizes);
        return;
    }
    // This CRect holds four widths and not a position: border sizes of 4 by 3 become left 4, top
    // 3, right 4 and bottom 3.
    DrawTwoBandBorder(pDC, borderRect, CRect(borderSizes.cx, borderSizes.cy, borderSizes.cx, borderSizes.cy),
                      &m_brFloatToolBarBorder, &ZUVIGlobalData.lightBrush);
}

// --- the ribbon caption's document tabs ---

// Windows 10 draws the caption on glass in its own accent; the tabs keep the base colours there.
BOOL CZUVIVisualManagerXP::TintsCaptionTabs()
{
    // Glass counts only on Windows 10 or later; on earlier systems the rich colour test alone
    // decides.
    return IsRichColor() && !(ZUVIGlobalData.isWin10OrLater && ThemeDraw::OnGlass());
}

COLORREF CZUVIVisualManagerXP::GetRibbonCaptionMDITabBorderColor(CZUVIRibbonCaptionMDITab* pCaptionTab)
{
    // The highlight border is kept for a highlighted tab that is not checked. TintsCaptionTabs is
    // not asked here, so the border uses the theme's colours even where the fill comes from the
    // base class.
    if (pCaptionTab == nullptr || pCaptionTab->IsChecked() ||
        (pCaptionTab->IsDroppedDown() && !pCaptionTab->IsHighlighted()) ||
        !IsRibbonCaptionMDITabHighlighted(pCaptionTab))
        return m_clrSeparator;
    return m_clrHighlightBorder;
}

COLORREF CZUVIVisualManagerXP::GetRibbonCaptionMDITabColor(CZUVIRibbonCaptionMDITab* pCaptionTab)
{
    if (pCaptionTab == nullptr || !TintsCaptionTabs())
        return CZUVIVisualManager::GetRibbonCaptionMDITabColor(pCaptionTab);
    // Checked is tested before highlighted, so the current document's tab keeps the bar face under
    // the mouse. An unchecked tab at rest reports kNoColor.
    if (pCaptionTab->IsChecked())
        return ZUVIGlobalData.barFaceColor;
    if (!pCaptionTab->IsHighlighted())
        return kNoColor;
    return pCaptionTab->IsPressed() ? m_clrHighlightDn : m_clrHighlight;
}

COLORREF CZUVIVisualManagerXP::GetRibbonCaptionMDITabTextColor(CZUVIRibbonCaptionMDITab* pCaptionTab)
{
    if (pCaptionTab == nullptr || !TintsCaptionTabs())
        return CZUVIVisualManager::GetRibbonCaptionMDITabTextColor(pCaptionTab);
    if (pCaptionTab->IsChecked())
        return ZUVIGlobalData.barTextColor;
    if (!pCaptionTab->IsHighlighted())
        return kNoColor;
    // At this point the tab is tinted, unchecked and highlighted, so the call returns one of the
    // two highlight tints and not kNoColor, and the contrast is computed against a real colour.
    return CZUVIDrawManager::GetContrastColor(GetRibbonCaptionMDITabColor(pCaptionTab));
}
