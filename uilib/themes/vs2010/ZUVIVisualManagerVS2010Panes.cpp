// The Visual Studio 2010 theme's docking-pane and mini-frame captions, frame borders, splitters,
// the caption bar, the Outlook-style bar and the ribbon parts it restyles.

#include "uilib/themes/vs2010/ZUVIVisualManagerVS2010.h"

#include "uilib/bars/status/ZUVIStatusBar.h"
#include "uilib/controls/basic/ZUVISplitterWnd.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/docking/autohide/ZUVIAutoHideButton.h"
#include "uilib/docking/panes/ZUVIBaseToolBar.h"
#include "uilib/docking/panes/ZUVIControlBar.h"
#include "uilib/docking/floating/ZUVIMiniFrameWnd.h"
#include "uilib/docking/panes/ZUVISlider.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/drawing/theme/ZUVIThemeDrawing.h"
#include "uilib/frames/alerts/ZUVIPopupWindow.h"
#include "uilib/ribbon/categories/ZUVIRibbonCategory.h"

namespace
{
// Paints the docking-pane, floating-frame, caption-bar, Outlook-bar, ribbon, popup and auto-hide
// surfaces of the theme. The overrides share one shape: while IsRichColor() is false, the result
// comes from an inherited version named explicitly in the call, otherwise the surface is filled
// from the theme's own gradient colours and brushes. Those colours are members this code only
// reads, so they must be set up before any painting starts. Pane and mini-frame captions meet in
// FillCaption, which paints and picks the matching text colour together. Several overrides hand a
// text colour back to the caller, and kNoColor stands for naming none.
constexpr COLORREF kVS2010PaneWhite = RGB(255, 255, 255);
}  // namespace

// Fills the caption and returns the text colour that goes with that fill, so callers must pass the
// result on rather than choose their own. It does not test the colour depth itself; both callers
// do so first.
COLORREF CZUVIVisualManagerVS2010::FillCaption(CDC* pDC, const CRect& rect, BOOL bActive)
{
    CZUVIDrawManager dm(*pDC);
    if (!bActive)
    {
        dm.FillGradient(rect, m_clrCaptionInactive1, m_clrCaptionInactive2, TRUE);
        return kVS2010PaneWhite;
    }
    // The third caption colour takes the last two colour slots, so the active caption is built
    // from three colours, not four.
    dm.FillGradient2(rect, m_clrCaptionActive1, m_clrCaptionActive2, m_clrCaptionActive3, m_clrCaptionActive3, TRUE,
                     50);
    return ZUVIGlobalData.barTextColor;
}

COLORREF CZUVIVisualManagerVS2010::OnFillPaneCaption(CDC* pDC, CZUVIBaseControlBar* pBar, BOOL bActive,
                                                     CRect captionRect)
{
    if (!IsRichColor())
        return CZUVIVisualManagerVS2008::OnFillPaneCaption(pDC, pBar, bActive, captionRect);
    // The fill reaches one pixel lower than the caption that was passed in. captionRect is a copy,
    // so the caller's rectangle keeps its size.
    captionRect.bottom++;
    return FillCaption(pDC, captionRect, bActive);
}

COLORREF CZUVIVisualManagerVS2010::OnFillMiniFrameCaption(CDC* pDC, CRect rect, CZUVIMiniFrameWnd* pMiniFrame,
                                                          BOOL bActive)
{
    if (!IsRichColor())
        return CZUVIVisualManagerVS2005::OnFillMiniFrameCaption(pDC, rect, pMiniFrame, bActive);
    // a floating toolbar keeps the quiet caption even while it is active
    const BOOL bToolbar = pMiniFrame != nullptr && DYNAMIC_DOWNCAST(CZUVIBaseToolBar, pMiniFrame->GetBar()) != nullptr;
    // The returned text colour follows the same reduced state: an active floating toolbar gets the
    // inactive gradient and white text. A null mini-frame counts as an ordinary one and follows
    // bActive alone.
    return FillCaption(pDC, rect, bActive && !bToolbar);
}

void CZUVIVisualManagerVS2010::OnDrawMiniFrameBorder(CDC* pDC, CZUVIMiniFrameWnd* pMiniFrame, CRect borderRect,
                                                     CSize borderSizes)
{
    if (!IsRichColor())
    {
        CZUVIVisualManagerXP::OnDrawMiniFrameBorder(pDC, pMiniFrame, borderRect, borderSizes);
        return;
    }
    // The whole rectangle is filled, not just the edge widths given in borderSizes. Neither
    // pMiniFrame nor borderSizes is used on this path; they matter only to the inherited drawing.
    CZUVIDrawManager(*pDC).FillGradient(borderRect, m_clrCaptionInactive1, m_clrCaptionInactive2, TRUE);
}

void CZUVIVisualManagerVS2010::OnDrawFloatingToolbarBorder(CDC* pDC, CZUVIBaseControlBar* pBar, CRect borderRect,
                                                           CSize borderSizes)
{
    if (!IsRichColor())
    {
        CZUVIVisualManagerXP::OnDrawFloatingToolbarBorder(pDC, pBar, borderRect, borderSizes);
        return;
    }
    // Null can stand in for the mini-frame because the rich-colour path of OnDrawMiniFrameBorder
    // does not touch it. If that path ever starts to use the pointer, this call has to change with
    // it.
    OnDrawMiniFrameBorder(pDC, nullptr, borderRect, borderSizes);
}

void CZUVIVisualManagerVS2010::OnDrawCaptionBarBorder(CDC* pDC, CZUVICaptionBar* pCaptionBar, CRect rect,
                                                      COLORREF clrBorder, BOOL bFlat)
{
    // A border colour chosen by the caller also selects the inherited drawing, so the theme
    // gradient appears only when clrBorder is kNoColor.
    if (!IsRichColor() || clrBorder != kNoColor)
    {
        CZUVIVisualManager2003::OnDrawCaptionBarBorder(pDC, pCaptionBar, rect, clrBorder, bFlat);
        return;
    }
    CZUVIDrawManager(*pDC).FillGradient(rect, m_clrCaptionBarGradientDark, m_clrCaptionBarGradientLight, TRUE);
    // The edge is drawn after the gradient, since the fill covers the full rectangle and would
    // otherwise paint over it.
    if (!bFlat)
        pDC->Draw3dRect(rect, m_clrBarGradientDark, m_clrToolBarBottomLine);
}

void CZUVIVisualManagerVS2010::OnDrawSlider(CDC* pDC, CZUVISlider* pSlider, CRect rect, BOOL bAutoHide)
{
    if (!IsRichColor())
    {
        CZUVIVisualManagerVS2008::OnDrawSlider(pDC, pSlider, rect, bAutoHide);
        return;
    }
    // An auto-hide slider passes no window to the background fill, while any other slider passes
    // itself.
    OnFillFrameBackground(pDC, rect, bAutoHide ? nullptr : pSlider);
}

void CZUVIVisualManagerVS2010::OnDrawSplitterBar(CDC* pDC, CZUVISplitterWnd* pSplitter, CRect& rect)
{
    CWnd* pParent = pSplitter != nullptr ? pSplitter->GetParent() : nullptr;
    // Only a splitter whose direct parent is a CZUVIControlBar blends into the frame background. A
    // null splitter ends up with a null parent and takes the inherited route, so the code below
    // can rely on pParent.
    if (!IsRichColor() || pParent == nullptr || !pParent->IsKindOf(RUNTIME_CLASS(CZUVIControlBar)))
    {
        CZUVIVisualManagerVS2008::OnDrawSplitterBar(pDC, pSplitter, rect);
        return;
    }
    // The background is filled on behalf of the parent bar, not the splitter itself.
    OnFillFrameBackground(pDC, rect, pParent);
}

void CZUVIVisualManagerVS2010::OnFillOutlookBarCaption(CDC* pDC, CRect rect, COLORREF& clrText)
{
    if (!IsRichColor())
    {
        CZUVIVisualManagerVS2008::OnFillOutlookBarCaption(pDC, rect, clrText);
        return;
    }
    // The copy grows by one pixel to the right and one upwards before the fill, so the gradient
    // also covers those two edges.
    rect.right++;
    rect.top--;
    CZUVIDrawManager(*pDC).FillGradient(rect, m_clrCaptionInactive1, m_clrCaptionInactive2, TRUE);
    clrText = kVS2010PaneWhite;
}

COLORREF CZUVIVisualManagerVS2010::OnFillOutlookPageButton(CDC* pDC, CRect rect, BOOL bHighlighted, BOOL bPressed,
                                                           COLORREF& clrText)
{
    if (!IsRichColor() || (!bHighlighted && !bPressed))
        return CZUVIVisualManagerVS2008::OnFillOutlookPageButton(pDC, rect, FALSE, FALSE, clrText);
    // Pressed takes precedence over highlighted when both flags are set. An idle button never gets
    // this far.
    OnFillHighlightedArea(pDC, rect, bPressed ? &m_brHighlightDn : &m_brHighlight, nullptr);
    // The text colour travels both ways, through the reference and as the return value, and the
    // two must stay equal.
    clrText = ZUVIGlobalData.barTextColor;
    return clrText;
}

COLORREF CZUVIVisualManagerVS2010::OnDrawOutlookBarButton(CDC* pDC, CRect rect, CZUVIBaseControlBar* pBar,
                                                          BOOL bHighlighted, BOOL bPressed, BOOL bExpanded)
{
    // The inherited version does the painting in either colour mode; below, only the text colour
    // it returned is replaced.
    const COLORREF clrText =
        CZUVIVisualManagerVS2008::OnDrawOutlookBarButton(pDC, rect, pBar, bHighlighted, bPressed, bExpanded);
    if (!IsRichColor())
        return clrText;
    // The three conditions are tested together before the choice is made. White is returned only
    // for an expanded button that is neither hot nor pressed; a collapsed one gets the bar text
    // colour even when idle.
    return bHighlighted || bPressed || !bExpanded ? ZUVIGlobalData.barTextColor : kVS2010PaneWhite;
}

COLORREF CZUVIVisualManagerVS2010::OnDrawRibbonTabsArea(CDC* pDC, CZUVIRibbonBar* pRibbonBar, CRect rect)
{
    if (!IsRichColor())
        return CZUVIVisualManagerVS2008::OnDrawRibbonTabsArea(pDC, pRibbonBar, rect);
    // Nothing is painted here, so whatever already lies behind the tabs stays visible.
    return kNoColor;
}

void CZUVIVisualManagerVS2010::OnDrawRibbonCategory(CDC* pDC, CZUVIRibbonCategory* pCategory, CRect rect)
{
    if (!IsRichColor() || pCategory == nullptr)
    {
        CZUVIVisualManagerVS2008::OnDrawRibbonCategory(pDC, pCategory, rect);
        return;
    }
    // Two pixels are given up on the right and bottom to leave room for the shadow of size 2 drawn
    // at the end. FillRect also stops short of rect.right and rect.bottom, so the border lines
    // drawn there fall beside the fill.
    rect.right -= 2;
    rect.bottom -= 2;
    pDC->FillRect(rect, &m_brMenuBkgnd);

    // the top edge stays open under the active tab
    const CRect tab = pCategory->GetTabRect();
    CZUVIPenSelector pen(*pDC, ZUVIGlobalData.barShadowColor);
    // The outline is one path that starts at the tab's left side, runs left, down, along the
    // bottom and up, then returns to the tab's right side. For a tab from 20 to 80 it starts at x
    // = 21 and ends at 78, which leaves the top edge between them undrawn.
    pDC->MoveTo(tab.left + 1, rect.top);
    pDC->LineTo(rect.left, rect.top);
    pDC->LineTo(rect.left, rect.bottom);
    pDC->LineTo(rect.right, rect.bottom);
    pDC->LineTo(rect.right, rect.top);
    pDC->LineTo(tab.right - 2, rect.top);
    CZUVIDrawManager(*pDC).DrawShadow(rect, 2, 100, 75, nullptr, nullptr, COLORREF(GetPopupShadowValue()), TRUE);
}

COLORREF CZUVIVisualManagerVS2010::OnDrawRibbonStatusBarPane(CDC* pDC, CZUVIStatusBar* pStatusBar,
                                                             CZUVIStatusBarPaneInfo* pPane)
{
    if (!IsRichColor() || pPane == nullptr || (pPane->nStyle & CZUVIStatusBarPaneInfo::StyleDisabled) != 0)
        return CZUVIVisualManager2003::OnDrawRibbonStatusBarPane(pDC, pStatusBar, pPane);
    // A pane that is not highlighted gets no fill at all, only white text.
    if (!pPane->bHighlighted)
        return kVS2010PaneWhite;
    CRect rect = pPane->rect;
    rect.DeflateRect(1, 1);
    // The frame has to follow the fill, because both use the same deflated rectangle.
    OnFillHighlightedArea(pDC, rect, pPane->bPressed ? &m_brHighlightDn : &m_brHighlight, nullptr);
    DrawFrame(pDC, rect, m_clrHighlightBorder);
    return kNoColor;
}

COLORREF CZUVIVisualManagerVS2010::OnDrawPopupWindowCaption(CDC* pDC, CRect captionRect, CZUVIPopupWindow* pPopupWnd)
{
    if (!IsRichColor() || (pPopupWnd != nullptr && pPopupWnd->HasCustomColors()))
        return CZUVIVisualManagerVS2008::OnDrawPopupWindowCaption(pDC, captionRect, pPopupWnd);
    // The extension must come before the fill, since the gradient is laid over captionRect as it
    // stands at that point.
    if (pPopupWnd != nullptr)
        pPopupWnd->ExtendOverTail(captionRect);
    CZUVIDrawManager(*pDC).FillGradient(captionRect, m_clrMenuBkgnd, m_clrMenuGradientEnd, TRUE);
    return ZUVIGlobalData.barTextColor;
}

void CZUVIVisualManagerVS2010::OnDrawAutoHideButtonBorder(CDC* pDC, CRect boundsRect, CRect borderSizes,
                                                          CZUVIAutoHideButton* pButton)
{
    if (!IsRichColor() || pButton == nullptr)
    {
        CZUVIVisualManagerVS2008::OnDrawAutoHideButtonBorder(pDC, boundsRect, borderSizes, pButton);
        return;
    }
    const DWORD dwSide = pButton->GetSide();
    const BOOL bHorizontal = (dwSide & CZUVIBaseControlBar::AlignHorizontal) != 0;
    // One pixel is taken off the far end along the button's own direction. Both the fill and the
    // border drawn at the end use the shortened rectangle.
    if (bHorizontal)
        boundsRect.right--;
    else
        boundsRect.bottom--;
    if (!IsAutoHidePaneShown(pButton))
    {
        // While the pane is not shown, the flat fill stays one pixel inside the bounds; the
        // gradient for a shown pane covers them fully.
        CRect fill = boundsRect;
        fill.DeflateRect(1, 1);
        pDC->FillRect(fill, &m_brAutoHideButton);
    }
    else
    {
        // the lighter colour lies along the frame edge the button sits on
        const BOOL bLightFirst = dwSide & (CZUVIBaseControlBar::AlignLeft | CZUVIBaseControlBar::AlignBottom);
        // A left or bottom button runs from m_clrHotTab to m_clrHotTabDark, any other side the
        // reverse, and bHorizontal turns the gradient's axis to suit the side.
        CZUVIDrawManager(*pDC).FillGradient(boundsRect, bLightFirst ? m_clrHotTab : m_clrHotTabDark,
                                            bLightFirst ? m_clrHotTabDark : m_clrHotTab, bHorizontal);
    }
    // The inherited border goes on last so that it lies over the fill.
    CZUVIVisualManagerVS2005::OnDrawAutoHideButtonBorder(pDC, boundsRect, borderSizes, pButton);
}
