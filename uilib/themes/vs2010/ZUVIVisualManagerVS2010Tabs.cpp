// How the Visual Studio 2010 theme paints tab windows, tab controls and the MDI client area: document
// tabs over the dotted frame background, the active one light with rounded upper corners, hot ones
// dark blue-grey, the others transparent with white text.

#include "uilib/themes/vs2010/ZUVIVisualManagerVS2010.h"

#include "uilib/controls/buttons/ZUVIButton.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/docking/panes/ZUVIBaseControlBar.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/drawing/theme/ZUVIMenuGlyphSet.h"
#include "uilib/frames/tabs/ZUVIBaseTabWnd.h"
#include "uilib/frames/tabs/ZUVITabCtrl.h"

#include <commctrl.h>

namespace
{
// Paints tab shapes, tab text, the strip behind the tabs, tab buttons and the MDI client
// background. OnDrawTab directs a single tab: DrawTabShape clips to the tab outline and fills it,
// TabTextColor picks a text colour that suits the fill, and OnDrawTabContent then draws on top. An
// idle tab without a colour of its own gets no shape, so it depends on the strip having been
// erased first. ActiveTabColor is shared by the active tab, the strip that joins it to the page
// and the page border, which keeps the three in step. Tab styles this look does not cover go to
// the 2008 theme.
constexpr COLORREF kVS2010TabWhite = RGB(255, 255, 255);
constexpr COLORREF kVS2010HotTabText = RGB(58, 81, 120);

// Picks out tabs in a dialog that have not opted into the visual manager's style. They keep the
// inherited tab drawing, do not count as lying on the frame, and their buttons are filled with the
// dialog background.
BOOL VS2010IsPlainDialogTabs(const CZUVIBaseTabWnd& tabs)
{
    return tabs.IsDialogControl() && !tabs.IsVisualManagerStyle();
}

// The tab windows drawn by the 2008 look in this theme as well.
BOOL VS2010KeepsInheritedTab(const CZUVIBaseTabWnd& tabs)
{
    // Both OnDrawTab and OnDrawTabButtonGlyph ask this question, so a tab and the glyphs on it
    // change looks together. A style added here affects both.
    return VS2010IsPlainDialogTabs(tabs) || tabs.IsStyleFlat() || tabs.IsStyle4() || tabs.IsStyle5() ||
           tabs.IsStyle6or7() || tabs.HasSpecialTabShape();
}
}  // namespace

// Tells whether the strip belongs to an MDI tab group in one of the styles this theme draws
// itself. OnFillTabStripWithTabColor and OnDrawTabWndBorder both rely on it, so strip and page
// border agree. Null is accepted and gives FALSE; that test must stay first because the rest
// dereferences the pointer.
BOOL CZUVIVisualManagerVS2010::IsTabStripOnFrame(CZUVIBaseTabWnd* pTabWnd)
{
    return pTabWnd != nullptr && !VS2010IsPlainDialogTabs(*pTabWnd) && pTabWnd->IsMDITabGroup() &&
           !pTabWnd->IsStyleFlat() && !pTabWnd->IsStyle4() && !pTabWnd->IsStyle5();
}

// Works by precedence: a colour set on the tab wins even in an inactive group, then an inactive
// group gets the menu background, and only then does the gradient setting choose between the two
// highlight colours.
COLORREF CZUVIVisualManagerVS2010::ActiveTabColor(const CZUVIBaseTabWnd& tabs, int nTabIndex) const
{
    const COLORREF clrOwn = tabs.GetTabBkColor(nTabIndex);
    if (clrOwn != kNoColor)
        return clrOwn;
    if (!tabs.IsActiveTabGroup())
        return m_clrMenuBkgnd;
    return m_bGradientTabs ? m_clrHighlightDn : m_clrHighlight;
}

void CZUVIVisualManagerVS2010::OnDrawTab(CDC* pDC, CRect tabRect, int nTabIndex, BOOL bActive, CZUVIBaseTabWnd* pTabWnd)
{
    if (!IsRichColor() || pTabWnd == nullptr || VS2010KeepsInheritedTab(*pTabWnd))
    {
        CZUVIVisualManagerVS2008::OnDrawTab(pDC, tabRect, nTabIndex, bActive, pTabWnd);
        return;
    }
    CZUVIBaseTabWnd& tabs = *pTabWnd;
    const BOOL bHot = tabs.GetHighlightedTab() == nTabIndex;
    const COLORREF clrOwn = tabs.GetTabBkColor(nTabIndex);
    BOOL bLight = FALSE;
    // A tab that is neither active nor hot and has no colour of its own is left transparent.
    // bLight then stays FALSE, which leads TabTextColor to a colour meant for a dark background.
    if (bActive || bHot || clrOwn != kNoColor)
        bLight = DrawTabShape(pDC, tabRect, nTabIndex, bActive, tabs);
    OnDrawTabContent(pDC, tabRect, nTabIndex, bActive, pTabWnd, TabTextColor(tabs, nTabIndex, bActive, bHot, bLight));
}

// Fills the tab and adds either the joining strip or an outline. The result tells whether an
// inactive fill is light; for an active tab it stays FALSE, which does no harm because
// TabTextColor settles active tabs before it looks at that flag.
BOOL CZUVIVisualManagerVS2010::DrawTabShape(CDC* pDC, const CRect& tabRect, int nTabIndex, BOOL bActive,
                                            CZUVIBaseTabWnd& tabs)
{
    const BOOL bTop = tabs.GetLocation() == CZUVIBaseTabWnd::LOCATION_TOP;
    const BOOL bTabLook = tabs.IsMDITabGroup();
    // The alignment is the opposite of the tab's location: tabs at the top ask for the AlignBottom
    // outline, all others for AlignTop.
    const std::vector<CPoint> outline =
        GetTabShapePoints(tabRect, bTop ? CZUVIBaseControlBar::AlignBottom : CZUVIBaseControlBar::AlignTop);
    BOOL bLight = FALSE;
    {
        // The inner block ends the clipping before the strip and the outline are drawn. The strip
        // lies wholly outside tabRect, so the clip would cut it away.
        CRgn shape;
        shape.CreatePolygonRgn(outline.data(), int(outline.size()), WINDING);
        CZUVIClipSelector clip(*pDC, &shape);
        if (bActive)
            FillActiveTab(pDC, tabRect, tabs, nTabIndex);
        else
            bLight = FillInactiveTab(pDC, tabRect, tabs.GetTabBkColor(nTabIndex), bTop);
    }
    if (bActive && bTabLook)
    {
        // the active document tab runs on into the page below or above it
        const COLORREF clrStrip = !bTop && m_bGradientTabs ? kVS2010TabWhite : ActiveTabColor(tabs, nTabIndex);
        // For a top tab spanning x 10 to 60 and y 5 to 25, the strip spans x 10 to 59 and y 25 to
        // 28. For a bottom tab of the same size it spans y 2 to 5.
        const CRect strip = bTop ? CRect(tabRect.left, tabRect.bottom, tabRect.right - 1, tabRect.bottom + 3)
                                 : CRect(tabRect.left, tabRect.top - 3, tabRect.right - 1, tabRect.top);
        CZUVIDrawManager(*pDC).DrawRect(strip, clrStrip, kNoColor);
    }
    else if (m_bGradientTabs)
    {
        // The outline belongs to gradient mode only, and an active document tab never gets one
        // because it took the strip branch instead.
        CZUVIPenSelector pen(*pDC, ZUVIGlobalData.barShadowColor);
        pDC->Polyline(outline.data(), int(outline.size()));
    }
    return bLight;
}

void CZUVIVisualManagerVS2010::FillActiveTab(CDC* pDC, CRect rect, const CZUVIBaseTabWnd& tabs, int nTabIndex)
{
    const BOOL bTabLook = tabs.IsMDITabGroup();
    const COLORREF clrOwn = tabs.GetTabBkColor(nTabIndex);
    // Outside an MDI tab group, an active tab without its own colour is plain white rather than
    // the theme's highlight.
    const COLORREF color = bTabLook || clrOwn != kNoColor ? ActiveTabColor(tabs, nTabIndex) : kVS2010TabWhite;
    if (bTabLook)
    {
        // The rectangle grows by one pixel towards the page, which moves the gradient's end there.
        // The clip set in DrawTabShape still limits what reaches the screen.
        if (tabs.GetLocation() == CZUVIBaseTabWnd::LOCATION_TOP)
            rect.bottom++;
        else
            rect.top--;
    }
    CZUVIDrawManager dm(*pDC);
    // Flat mode uses one colour. In gradient mode a tab outside an MDI group runs from white to
    // its colour, and with no own colour both ends are white, so it still looks flat. Document
    // tabs get the two-part gradient.
    if (!m_bGradientTabs)
        dm.DrawRect(rect, color, kNoColor);
    else if (!bTabLook)
        dm.FillGradient(rect, kVS2010TabWhite, color, TRUE);
    else
        dm.FillGradient2(rect, CZUVIDrawManager::ScaleColor(color, 115), kVS2010TabWhite, color, color, TRUE, 50);
}

BOOL CZUVIVisualManagerVS2010::FillInactiveTab(CDC* pDC, const CRect& rect, COLORREF clrOwn, BOOL bTop)
{
    // Both ends of the gradient come from the same source: the tab's own colour and a scaled
    // variant of it, or the theme's pair of hot colours. They are never mixed.
    const COLORREF color = clrOwn != kNoColor ? clrOwn : m_clrHotTab;
    const COLORREF clrFar = clrOwn != kNoColor ? CZUVIDrawManager::ScaleColor(clrOwn, 125) : m_clrHotTabDark;
    CZUVIDrawManager dm(*pDC);
    if (!m_bGradientTabs)
        dm.DrawRect(rect, color, kNoColor);
    else if (bTop)
        dm.FillGradient(rect, color, clrFar, TRUE);
    else
        dm.FillGradient(rect, clrFar, color, TRUE);
    // Lightness is judged by the main colour alone, not by clrFar, and the answer later decides
    // the text colour of a hot tab.
    return CZUVIDrawManager::IsLightColor(color);
}

// Picks the text colour by precedence: the tab's own text colour, black for an active tab, then
// separate rules for dialog tabs and document tabs. The order matters, because bLight carries no
// information for an active tab.
COLORREF CZUVIVisualManagerVS2010::TabTextColor(const CZUVIBaseTabWnd& tabs, int nTabIndex, BOOL bActive, BOOL bHot,
                                                BOOL bLight) const
{
    const COLORREF clrOwnText = tabs.GetTabTextColor(nTabIndex);
    if (clrOwnText != kNoColor)
        return clrOwnText;
    if (bActive)
        return RGB(0, 0, 0);
    const BOOL bOwnBack = tabs.GetTabBkColor(nTabIndex) != kNoColor;
    if (tabs.IsDialogControl())
    {
        if (!bHot)
            return ZUVIGlobalData.barTextColor;
        // A hot dialog tab gets the dark blue-grey text on a light fill or on its own colour, and
        // the light bar colour only on a dark theme fill.
        return !bOwnBack && !bLight ? ZUVIGlobalData.barLightColor : kVS2010HotTabText;
    }
    if (bOwnBack)
        return bHot ? RGB(50, 50, 50) : RGB(128, 128, 128);
    // A hot document tab turns to blue-grey text only if its fill was judged light. An idle one
    // was never filled, so its text stays white on the frame background.
    return bHot && bLight ? kVS2010HotTabText : kVS2010TabWhite;
}

void CZUVIVisualManagerVS2010::OnEraseTabsArea(CDC* pDC, CRect rect, CZUVIBaseTabWnd* pTabWnd)
{
    if (!IsRichColor() || pTabWnd == nullptr || pTabWnd->IsStyleFlat())
    {
        CZUVIVisualManagerVS2008::OnEraseTabsArea(pDC, rect, pTabWnd);
        return;
    }
    // Ordinary document strips take the frame background. Dialog strips and specially shaped ones
    // use the dialog fill if they follow the visual manager and have a parent. The downcast yields
    // null when that parent is not a CDialog, so OnFillDialog can be handed a null dialog.
    if (!pTabWnd->IsDialogControl() && !pTabWnd->HasSpecialTabShape())
        OnFillFrameBackground(pDC, rect, pTabWnd);
    else if (pTabWnd->IsVisualManagerStyle() && pTabWnd->GetParent() != nullptr)
        OnFillDialog(pDC, DYNAMIC_DOWNCAST(CDialog, pTabWnd->GetParent()), rect);
    else
        CZUVIVisualManagerVS2008::OnEraseTabsArea(pDC, rect, pTabWnd);
}

void CZUVIVisualManagerVS2010::OnDrawTabsFrame(CDC* pDC, CZUVIBaseTabWnd* pTabWnd, BOOL bVertical, CRect edgeRect,
                                               CBrush* pFaceBrush, CPen* pPen)
{
    if (!IsRichColor() || pTabWnd == nullptr || pTabWnd->IsStyleFlat())
    {
        CZUVIVisualManagerVS2008::OnDrawTabsFrame(pDC, pTabWnd, bVertical, edgeRect, pFaceBrush, pPen);
        return;
    }
    // The edge is simply covered with the frame background, so bVertical, the brush and the pen
    // matter only to the inherited version.
    OnFillFrameBackground(pDC, edgeRect, pTabWnd);
}

BOOL CZUVIVisualManagerVS2010::OnFillTabStripWithTabColor(CDC* pDC, CRect rect, CZUVIBaseTabWnd* pTabWnd)
{
    if (!IsRichColor() || !IsTabStripOnFrame(pTabWnd))
        return CZUVIVisualManagerVS2008::OnFillTabStripWithTabColor(pDC, rect, pTabWnd);
    OnFillFrameBackground(pDC, rect, pTabWnd);
    return TRUE;
}

void CZUVIVisualManagerVS2010::OnDrawTabScrollArea(CDC* pDC, CZUVIBaseTabWnd* pTabWnd, CRect rect)
{
    if (!IsRichColor())
    {
        CZUVIVisualManagerVS2008::OnDrawTabScrollArea(pDC, pTabWnd, rect);
        return;
    }
    // Cells are as tall as the area is wide, and a cell that would cross the bottom is not drawn.
    // With a width of 16 and y from 0 to 50, blocks start at 2, 18 and 34, each 13 high, which
    // leaves gaps of 3.
    const int nCell = rect.Width();
    for (int y = rect.top + 2; y + nCell <= rect.bottom; y += nCell)
        pDC->FillSolidRect(CRect(rect.left + 1, y, rect.right - 2, y + nCell - 3), ZUVIGlobalData.barDarkShadowColor);
}

void CZUVIVisualManagerVS2010::OnDrawTabCtrlTab(CDC* pDC, CZUVITabCtrl* pTabCtrl, CRect rect, int nTabIndex,
                                                BOOL bSelected, BOOL bHot, BOOL bPressed, BOOL bSeparator)
{
    // a flat separator between idle tabs is the Office XP line
    if (!IsRichColor() || bSeparator)
    {
        CZUVIVisualManagerVS2008::OnDrawTabCtrlTab(pDC, pTabCtrl, rect, nTabIndex, bSelected, bHot, bPressed,
                                                   bSeparator);
        return;
    }
    CBrush* pFill = &ZUVIGlobalData.barFaceBrush;
    COLORREF clrFrame = ZUVIGlobalData.barShadowColor;
    // Selected is tested first, so a selected tab looks the same whether or not it is hot or
    // pressed. An idle tab keeps the face brush and shadow frame set above.
    if (bSelected)
    {
        pFill = &m_brHighlightChecked;
        clrFrame = m_clrSeparator;
    }
    else if (bPressed || bHot)
    {
        pFill = bPressed ? &m_brHighlightDn : &m_brHighlight;
        clrFrame = m_clrHighlightBorder;
    }
    // RoundRect fills with the selected brush and outlines with the selected pen in one call, so
    // both have to be in place before it.
    CZUVIBrushSelector brush(*pDC, pFill);
    CZUVIPenSelector pen(*pDC, clrFrame);
    pDC->RoundRect(rect, CPoint(5, 5));
}

void CZUVIVisualManagerVS2010::OnDrawTabCtrlBorder(CDC* pDC, CZUVITabCtrl* pTabCtrl, CRect rect, int nTabIndex,
                                                   BOOL bSelected)
{
    // a single row of tabs stands on the page without a frame, the selected one too
    if (!IsRichColor() || HasTabRows(pTabCtrl))
        CZUVIVisualManagerVS2008::OnDrawTabCtrlBorder(pDC, pTabCtrl, rect, nTabIndex, bSelected);
}

BOOL CZUVIVisualManagerVS2010::OnEraseMDIClientArea(CDC* pDC, CRect rect)
{
    auto* pFrame = DYNAMIC_DOWNCAST(CMDIFrameWnd, AfxGetMainWnd());
    // The MDI client exists only while the main window is an MDI frame with a live client handle;
    // in any other case the inherited version answers.
    if (!IsRichColor() || pFrame == nullptr || !::IsWindow(pFrame->m_hWndMDIClient))
        return CZUVIVisualManagerVS2008::OnEraseMDIClientArea(pDC, rect);
    // FromHandle may return a temporary wrapper, so the pointer must not be kept beyond this call.
    OnFillFrameBackground(pDC, rect, CWnd::FromHandle(pFrame->m_hWndMDIClient));
    return TRUE;
}

void CZUVIVisualManagerVS2010::OnFillTabButton(CDC* pDC, CRect rect, CZUVIButton* pButton)
{
    auto* pTabWnd = pButton != nullptr ? DYNAMIC_DOWNCAST(CZUVIBaseTabWnd, pButton->GetParent()) : nullptr;
    const BOOL bHot = pButton != nullptr && pButton->IsHighlighted();
    // A null button gives a null tab window and leaves here. Specially shaped tabs keep the
    // inherited button until it is hot, and then they get the same highlight as the others.
    if (!IsRichColor() || pTabWnd == nullptr || pTabWnd->IsStyleFlat() || (pTabWnd->HasSpecialTabShape() && !bHot))
    {
        CZUVIVisualManagerVS2008::OnFillTabButton(pDC, rect, pButton);
        return;
    }
    CZUVIDrawManager dm(*pDC);
    // bHot can be true only for a non-null button, so IsPushed can be called without another test.
    // A pushed button that is not hot gets the plain background.
    if (bHot && pButton->IsPushed())
        dm.FillGradient(rect, m_clrHighlightDnGradientDark, m_clrHighlightDnGradientLight, TRUE);
    else if (bHot)
        dm.FillGradient(rect, m_clrHighlightGradientDark, m_clrHighlightGradientLight, TRUE);
    else if (VS2010IsPlainDialogTabs(*pTabWnd))
        OnFillDialog(pDC, DYNAMIC_DOWNCAST(CDialog, pTabWnd->GetParent()), rect);
    else
        OnFillFrameBackground(pDC, rect, pButton);
}

void CZUVIVisualManagerVS2010::OnDrawTabWndBorder(CDC* pDC, CZUVIBaseTabWnd* pTabWnd, CRect borderRect,
                                                  COLORREF clrBorder, CPen* pPen)
{
    if (!IsRichColor() || !IsTabStripOnFrame(pTabWnd))
    {
        CZUVIVisualManagerVS2008::OnDrawTabWndBorder(pDC, pTabWnd, borderRect, clrBorder, pPen);
        return;
    }
    // the page is framed above and below in the active tab's colour, in the tab outline's shape
    const int nPadding = pTabWnd->GetTabBorderSize();
    const COLORREF color = ActiveTabColor(*pTabWnd, pTabWnd->GetActiveTab());
    // With a border rectangle of 200 by 100 at the origin and a padding of 4, both bands span x 5
    // to 196. The top one covers y 0 to 5 and the bottom one y 95 to 100.
    const int left = borderRect.left + nPadding + 1;
    const int right = borderRect.right - nPadding;
    FillTabOutline(pDC, CRect(left, borderRect.top, right, borderRect.top + nPadding + 1),
                   CZUVIBaseControlBar::AlignBottom, color);
    FillTabOutline(pDC, CRect(left, borderRect.bottom - nPadding - 1, right, borderRect.bottom),
                   CZUVIBaseControlBar::AlignTop, color);
}

void CZUVIVisualManagerVS2010::FillTabOutline(CDC* pDC, const CRect& rect, DWORD dwAlignment, COLORREF color)
{
    const std::vector<CPoint> outline = GetTabShapePoints(rect, dwAlignment);
    CRgn shape;
    shape.CreatePolygonRgn(outline.data(), int(outline.size()), WINDING);
    // The clip is declared after the region, so it is destroyed first and the region outlives its
    // use.
    CZUVIClipSelector clip(*pDC, &shape);
    pDC->FillSolidRect(rect, color);
}

void CZUVIVisualManagerVS2010::OnDrawTabButtonGlyph(CDC* pDC, CRect rect, int nGlyph, BOOL bHot, BOOL bPressed)
{
    // The glyph call does not say which tab it belongs to, so this relies on m_pDrawnTabWnd and
    // m_nCurrDrawedTab describing the tab being drawn. Without a current tab window the inherited
    // glyph is used.
    if (!IsRichColor() || m_pDrawnTabWnd == nullptr || VS2010KeepsInheritedTab(*m_pDrawnTabWnd))
    {
        CZUVIVisualManagerVS2008::OnDrawTabButtonGlyph(pDC, rect, nGlyph, bHot, bPressed);
        return;
    }
    rect.DeflateRect(1, 0);
    if (bHot)
        pDC->FillRect(rect, bPressed ? &m_brHighlight : &m_brMenuItemPressed);
    // the close buttons of inactive document tabs are quieter
    const BOOL bQuiet =
        !bHot && !m_pDrawnTabWnd->IsDialogControl() && m_nCurrDrawedTab != m_pDrawnTabWnd->GetActiveTab();
    CZUVIMenuGlyphSet::Draw(pDC, nGlyph, rect, bQuiet ? CZUVIMenuGlyphSet::Silver : CZUVIMenuGlyphSet::Plain);
    // The frame comes after both fill and glyph, so neither can cover it.
    if (bHot)
        DrawFrame(pDC, rect, m_clrHighlightBorder);
}
