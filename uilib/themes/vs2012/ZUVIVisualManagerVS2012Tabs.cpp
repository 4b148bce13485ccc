// How the Visual Studio 2012 family paints tab windows and tab controls: flat tabs without outlines,
// the active document tab in the accent colour (bar colours while its group is not focused), the hot
// tab in the accent highlight, separators between inactive tabs, and own tab colours as a strip.

#include "uilib/themes/vs2012/ZUVIVisualManagerVS2012.h"

#include "uilib/controls/buttons/ZUVIButton.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIScopedValue.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/docking/panes/ZUVIBaseControlBar.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/drawing/theme/ZUVIMenuGlyphSet.h"
#include "uilib/frames/tabs/ZUVIBaseTabWnd.h"
#include "uilib/frames/tabs/ZUVITabCtrl.h"
#include "uilib/frames/tabs/ZUVITabWnd.h"

#include <algorithm>

namespace
{
// Keeps the top four bits of a 16-bit style value, so other style bits passed along with the
// alignment do not disturb the switch in GetTabShapePoints.
constexpr DWORD kAlignMask = 0xF000;

// The strip of a tab with its own colour: a sixth of the tab's height, at least this.
constexpr int kMinColorStrip = 3;

// A dialog's tab window that does not follow the theme keeps the system look.
BOOL KeepsSystemLook(const CZUVIBaseTabWnd& tabs)
{
    return tabs.IsDialogControl() && !tabs.IsVisualManagerStyle();
}

BOOL IsDocumentTabs(const CZUVIBaseTabWnd& tabs)
{
    return tabs.IsMDITabGroup();
}

// The active group of document tabs, and the focus inside its window.
BOOL IsGroupFocused(const CZUVIBaseTabWnd& tabs)
{
    // An inactive group can never count as focused, so the focus window is not queried for it.
    if (!tabs.IsActiveTabGroup() || tabs.GetSafeHwnd() == nullptr)
        return FALSE;
    const HWND hFocus = ::GetFocus();
    const HWND hTabs = tabs.GetSafeHwnd();
    // The focus may be on the tab window, on its parent or on anything below either. IsChild is
    // false for a window compared with itself, hence the two separate equality tests.
    return hFocus != nullptr && (hFocus == hTabs || ::IsChild(hTabs, hFocus) || ::IsChild(::GetParent(hTabs), hFocus) ||
                                 hFocus == ::GetParent(hTabs));
}

BOOL IsFlatOrStyle4(const CZUVIBaseTabWnd& tabs)
{
    return tabs.IsStyleFlat() || tabs.IsStyle4();
}

// The fill of an active or hot tab reaches one pixel over the edge that joins it to the page.
CRect ExtendTowardPage(CRect rect, const CZUVIBaseTabWnd& tabs)
{
    // Tabs at the bottom hang under the page, so their top edge joins it; otherwise the bottom
    // edge does. A tab from 20 to 44 grows to 19..44 in the first case and 20..45 in the second.
    if (tabs.GetLocation() == CZUVIBaseTabWnd::LOCATION_BOTTOM)
        rect.top--;
    else
        rect.bottom++;
    return rect;
}

int ColorStripHeight(const CRect& tabRect)
{
    // Integer division: a tab 24 high gets a strip of 4, while one 15 high would get 2 and is
    // raised to the minimum of 3.
    return std::max(kMinColorStrip, tabRect.Height() / 6);
}
}  // namespace

void CZUVIVisualManagerVS2012::OnEraseTabsArea(CDC* pDC, CRect rect, CZUVIBaseTabWnd* pTabWnd)
{
    if (IsRichColor() && IsBluePalette() && pTabWnd != nullptr && IsDocumentTabs(*pTabWnd) && pTabWnd->IsStyle3())
    {
        pDC->FillRect(rect, &ZUVIGlobalData.barFaceBrush);
        return;
    }
    // The rich non-blue palettes use the XP painting directly, passing over VS2010. The blue
    // palette and the plain look stay with VS2010.
    if (IsRichColor() && !IsBluePalette())
        CZUVIVisualManagerXP::OnEraseTabsArea(pDC, rect, pTabWnd);
    else
        CZUVIVisualManagerVS2010::OnEraseTabsArea(pDC, rect, pTabWnd);
}

BOOL CZUVIVisualManagerVS2012::IsFlatTabLook(const CZUVIBaseTabWnd& tabs, int nTabIndex) const
{
    const BOOL ownColor = tabs.GetTabBkColor(nTabIndex) != kNoColor;
    // An own colour is honoured in the flat look only for style 3. With another style it makes the
    // last test below fail, and the tab goes to the older painter.
    const BOOL colored = ownColor && tabs.IsStyle3();
    // High contrast lets a coloured style 3 tab through even when the rich colours are off.
    const BOOL display = IsRichColor() || (colored && ZUVIGlobalData.IsHighContrastMode());
    // In the blue palette only coloured tabs are flat. Dialog tabs with the system look, flat and
    // style 4 tabs, and special shapes are excluded whatever the palette.
    return display && (!IsBluePalette() || colored) && !KeepsSystemLook(tabs) && !IsFlatOrStyle4(tabs) &&
           !tabs.HasSpecialTabShape() && (!ownColor || tabs.IsStyle3());
}

void CZUVIVisualManagerVS2012::OnDrawTab(CDC* pDC, CRect tabRect, int nTabIndex, BOOL bActive, CZUVIBaseTabWnd* pTabWnd)
{
    // Styles 5, 6 and 7 are sent to the XP painter before the flat test, so IsFlatTabLook need not
    // know about them.
    if (pTabWnd != nullptr && (pTabWnd->IsStyle5() || pTabWnd->IsStyle6or7()))
    {
        CZUVIVisualManagerXP::OnDrawTab(pDC, tabRect, nTabIndex, bActive, pTabWnd);
        return;
    }
    if (pTabWnd == nullptr || !IsFlatTabLook(*pTabWnd, nTabIndex))
    {
        DrawOlderTab(pDC, tabRect, nTabIndex, bActive, pTabWnd);
        return;
    }
    CZUVIBaseTabWnd& tabs = *pTabWnd;
    // DrawTabSeparator takes tabRect by reference and moves its left edge past the line it draws.
    // It must run first, or the fill would cover the separator.
    DrawTabSeparator(pDC, tabRect, nTabIndex, bActive, tabs);
    const BOOL hot = nTabIndex == tabs.GetHighlightedTab();
    const COLORREF own = tabs.GetTabBkColor(nTabIndex);
    const BOOL colored = own != kNoColor && tabs.IsStyle3();
    // An inactive tab that is not hot gets no fill; the background laid down earlier serves as its
    // face.
    if (bActive || hot)
        FillActiveOrHotTab(pDC, tabRect, bActive, colored, tabs);
    // The strip goes over the fill and shortens tabRect, so the content drawn next is laid out in
    // the space that remains.
    if (colored)
        DrawTabColorStrip(pDC, tabRect, own, tabs, 1);
    OnDrawTabContent(pDC, tabRect, nTabIndex, bActive, &tabs, FlatTabTextColor(tabs, nTabIndex, bActive, hot));
}

// The older look; the hot tab of a style-4 window borrows the palette colour of this theme.
void CZUVIVisualManagerVS2012::DrawOlderTab(CDC* pDC, CRect tabRect, int nTabIndex, BOOL bActive,
                                            CZUVIBaseTabWnd* pTabWnd)
{
    const BOOL hotStyle4 = pTabWnd != nullptr && pTabWnd->IsStyle4() && nTabIndex == pTabWnd->GetHighlightedTab();
    const COLORREF hotColor = IsDarkPalette() && bActive ? ZUVIGlobalData.barFaceColor : RGB(255, 255, 255);
    // The member is swapped only while this object lives, because the older painter reads the
    // colour from the theme and not from an argument. It must therefore stay a named local up to
    // the call. For other tabs the member is set to its own value, which changes nothing.
    const CZUVIScopedValue palette(m_clrHighlightMenuItem, hotStyle4 ? hotColor : m_clrHighlightMenuItem);
    CZUVIVisualManagerVS2010::OnDrawTab(pDC, tabRect, nTabIndex, bActive, pTabWnd);
}

void CZUVIVisualManagerVS2012::DrawTabSeparator(CDC* pDC, CRect& tabRect, int nTabIndex, BOOL bActive,
                                                const CZUVIBaseTabWnd& tabs)
{
    // True for the tab right after the active one: with tab 2 active it holds for index 3. The
    // active tab's fill already marks that boundary.
    const BOOL leftOfActive = nTabIndex - 1 == tabs.GetActiveTab();
    // The line sits on a tab's left edge, so the first tab has nothing to be separated from.
    // Document tabs and tabs with an own colour go without it.
    if (bActive || nTabIndex == 0 || IsDocumentTabs(tabs) || leftOfActive || tabs.GetTabBkColor(nTabIndex) != kNoColor)
        return;
    CPen* pPen = IsDarkPalette() ? &m_penSeparatorLight : &m_penSeparator;
    CZUVIPenSelector pen(*pDC, pPen);
    pDC->MoveTo(tabRect.left, tabRect.top + 1);
    // LineTo leaves out its end point, so a tab from row 0 to 24 gets a line on rows 1 to 22.
    pDC->LineTo(tabRect.left, tabRect.bottom - 1);
    // The caller's rectangle gives up the column of the line, and the fill and text that follow
    // start to its right.
    tabRect.left++;
}

void CZUVIVisualManagerVS2012::FillActiveOrHotTab(CDC* pDC, const CRect& tabRect, BOOL bActive, BOOL bColored,
                                                  const CZUVIBaseTabWnd& tabs)
{
    CRect fill = ExtendTowardPage(tabRect, tabs);
    // A coloured tab's fill is one pixel narrower on each side, the same inset OnDrawTab passes
    // for the colour strip, so the two line up.
    if (bColored)
        fill.DeflateRect(1, 0);
    const CZUVIGlobalData& g = ZUVIGlobalData;
    COLORREF color = kNoColor;
    if (IsDocumentTabs(tabs))
    {
        // The caller comes here only for an active or hot tab, so the last branch means hot but
        // not active. An active document tab shows the accent only while its group has the focus
        // and falls back to a bar colour otherwise.
        if (bActive && IsGroupFocused(tabs))
            color = bColored && IsBluePalette() ? m_clrHighlightMenuItem : m_clrAccent;
        else if (bActive)
            color = IsDarkTheme() ? g.barLightColor : g.barShadowColor;
        else
            color = bColored && IsBluePalette() ? g.barDarkShadowColor : m_clrAccentHilite;
    }
    else
        color = bActive ? m_clrHighlight : g.barLightColor;
    pDC->FillSolidRect(fill, color);
}

// The strip lies along the edge away from the page; the content then starts below it.
void CZUVIVisualManagerVS2012::DrawTabColorStrip(CDC* pDC, CRect& tabRect, COLORREF color, const CZUVIBaseTabWnd& tabs,
                                                 int nInset)
{
    // The height is taken before tabRect is shortened below, since it depends on the full height
    // of the tab.
    const int height = ColorStripHeight(tabRect);
    CRect strip = tabRect;
    strip.DeflateRect(nInset, 0);
    // With a tab from 0 to 24 and a strip of 4, bottom tabs get the strip at 20..24 and content at
    // 0..20; other tabs get the strip at 0..4 and content at 4..24.
    if (tabs.GetLocation() == CZUVIBaseTabWnd::LOCATION_BOTTOM)
    {
        strip.top = strip.bottom - height;
        tabRect.bottom -= height;
    }
    else
    {
        strip.bottom = strip.top + height;
        tabRect.top += height;
    }
    pDC->FillSolidRect(strip, color);
}

COLORREF CZUVIVisualManagerVS2012::FlatTabTextColor(const CZUVIBaseTabWnd& tabs, int nTabIndex, BOOL bActive, BOOL bHot)
{
    const COLORREF own = tabs.GetTabTextColor(nTabIndex);
    // A text colour set on the tab wins over every state and palette rule below.
    if (own != kNoColor)
        return own;
    const CZUVIGlobalData& g = ZUVIGlobalData;
    const BOOL colored = tabs.GetTabBkColor(nTabIndex) != kNoColor && tabs.IsStyle3();
    if (IsDocumentTabs(tabs))
    {
        // In the blue palette a coloured document tab uses fixed black or white, whether or not
        // its group has the focus.
        if (colored && IsBluePalette())
            return bActive ? RGB(0, 0, 0) : RGB(255, 255, 255);
        // The text follows the fill chosen in FillActiveOrHotTab: accent text on the accent, bar
        // text on the bar colour of an unfocused group.
        if (bActive)
            return IsGroupFocused(tabs) ? GetAccentTextColor() : g.barTextColor;
        return bHot ? GetAccentTextColor() : g.barTextColor;
    }
    if (bActive || bHot)
        return m_clrAccentText;
    // White is for coloured page tabs outside dialogs; inside a dialog they keep the bar's text
    // colour.
    if (colored && IsBluePalette() && !tabs.IsDialogControl())
        return RGB(255, 255, 255);
    return g.barTextColor;
}

void CZUVIVisualManagerVS2012::OnDrawTabContent(CDC* pDC, CRect tabRect, int nTabIndex, BOOL bActive,
                                                CZUVIBaseTabWnd* pTabWnd, COLORREF clrText)
{
    // Tabs with their own text colour, tabs in the blue palette and dialog tabs with the system
    // look keep the colour the caller passed in.
    if (IsRichColor() && pTabWnd != nullptr && !IsBluePalette() && !KeepsSystemLook(*pTabWnd) &&
        pTabWnd->GetTabTextColor(nTabIndex) == kNoColor)
        clrText = ContentTextColor(*pTabWnd, nTabIndex, bActive, clrText);
    // The colour is both selected into the device context and passed as an argument, so text drawn
    // with the context's current colour matches as well.
    CZUVITextColorSelector textColor(*pDC, clrText);
    CZUVIVisualManagerVS2010::OnDrawTabContent(pDC, tabRect, nTabIndex, bActive, pTabWnd, clrText);
}

COLORREF CZUVIVisualManagerVS2012::ContentTextColor(const CZUVIBaseTabWnd& tabs, int nTabIndex, BOOL bActive,
                                                    COLORREF clrText)
{
    // The condition covers both tests: an active tab takes the accent text if it is specially
    // shaped or the theme is dark, and otherwise keeps the caller's colour.
    if (bActive)
        return tabs.HasSpecialTabShape() || IsDarkTheme() ? m_clrAccentText : clrText;
    if (tabs.HasSpecialTabShape() && nTabIndex == tabs.GetHighlightedTab())
        return m_clrAccentText;
    // kNoColor from the caller means no preference, and the bar's text colour takes its place.
    return clrText != kNoColor ? clrText : ZUVIGlobalData.barTextColor;
}

void CZUVIVisualManagerVS2012::OnDrawTabWndBorder(CDC* pDC, CZUVIBaseTabWnd* pTabWnd, CRect borderRect,
                                                  COLORREF clrBorder, CPen* pPen)
{
    // This look is only for document tabs in the ordinary styles. GetTabActiveExtraHeight tests
    // the same conditions, so change the two together.
    if (!IsRichColor() || pTabWnd == nullptr || !IsDocumentTabs(*pTabWnd) || IsFlatOrStyle4(*pTabWnd) ||
        pTabWnd->IsStyle5() || KeepsSystemLook(*pTabWnd))
    {
        CZUVIVisualManagerVS2010::OnDrawTabWndBorder(pDC, pTabWnd, borderRect, clrBorder, pPen);
        return;
    }
    const CZUVIBaseTabWnd& tabs = *pTabWnd;
    const int edge = tabs.GetTabBorderSize();
    // With a border rectangle of 0,0,100,50 and an edge of 2, the top band covers rows 1 to 2 and
    // the bottom band rows 48 to 49.
    CRect top(borderRect.left, borderRect.top + 1, borderRect.right, borderRect.top + edge + 1);
    CRect bottom(borderRect.left, borderRect.bottom - edge, borderRect.right, borderRect.bottom);
    const BOOL tabsOnTop = tabs.GetLocation() != CZUVIBaseTabWnd::LOCATION_BOTTOM;
    // These are references, so the deflation below changes the band itself and not a copy.
    CRect& tabSide = tabsOnTop ? top : bottom;
    CRect& pageSide = tabsOnTop ? bottom : top;
    // The band away from the tabs is pulled in at both ends and stays clear of the corners. With
    // an edge of 2 and a width of 100 it runs from 3 to 97.
    pageSide.DeflateRect(edge + 1, 0);
    pDC->FillSolidRect(tabSide, TabBorderColor(tabs));
    pDC->FillSolidRect(pageSide, ZUVIGlobalData.barFaceColor);
}

COLORREF CZUVIVisualManagerVS2012::TabBorderColor(const CZUVIBaseTabWnd& tabs) const
{
    // The active index can be negative when no tab is active, and it must not be used to look up a
    // colour then.
    const COLORREF own = tabs.GetActiveTab() >= 0 ? tabs.GetTabBkColor(tabs.GetActiveTab()) : kNoColor;
    if (own != kNoColor)
        return own;
    // In the blue palette the focused border reads m_clrHighlight, which the VS2019 override
    // replaces for the length of its call.
    if (IsGroupFocused(tabs))
        return IsBluePalette() ? m_clrHighlight : m_clrAccent;
    return IsBluePalette() ? m_clrMenuBkgnd : ZUVIGlobalData.barShadowColor;
}

void CZUVIVisualManagerVS2012::OnDrawTabsFrame(CDC* pDC, CZUVIBaseTabWnd* pTabWnd, BOOL bVertical, CRect edgeRect,
                                               CBrush* pFaceBrush, CPen* pPen)
{
    // Flat-style tab windows keep the older frame. The rest get the bar's face in place of edge
    // lines, which makes the passed brush and pen irrelevant here.
    if (!IsRichColor() || pTabWnd == nullptr || pTabWnd->IsStyleFlat())
    {
        CZUVIVisualManagerVS2010::OnDrawTabsFrame(pDC, pTabWnd, bVertical, edgeRect, pFaceBrush, pPen);
        return;
    }
    pDC->FillRect(edgeRect, &ZUVIGlobalData.barFaceBrush);
}

void CZUVIVisualManagerVS2012::GetTabFrameColors(CZUVIBaseTabWnd* pTabWnd, COLORREF& clrDark, COLORREF& clrBlack,
                                                 COLORREF& clrHighlight, COLORREF& clrFace, COLORREF& clrDarkShadow,
                                                 COLORREF& clrLight, CBrush*& pFaceBrush, CBrush*& pBlackBrush)
{
    if (!IsRichColor() || IsBluePalette())
    {
        CZUVIVisualManagerVS2010::GetTabFrameColors(pTabWnd, clrDark, clrBlack, clrHighlight, clrFace, clrDarkShadow,
                                                    clrLight, pFaceBrush, pBlackBrush);
        return;
    }
    // The root manager fills in all the outputs first, so those not replaced below still hold
    // usable values when this method returns.
    CZUVIVisualManager::GetTabFrameColors(pTabWnd, clrDark, clrBlack, clrHighlight, clrFace, clrDarkShadow, clrLight,
                                          pFaceBrush, pBlackBrush);
    if (pTabWnd == nullptr || KeepsSystemLook(*pTabWnd) || pTabWnd->IsStyleFlat())
        return;
    // The face takes the black value before that is overwritten two lines down; swapping these
    // assignments would give both the same colour.
    clrFace = clrBlack;
    // The caller receives a pointer to a brush owned by this manager. It must not delete it or
    // keep it longer than the manager lives.
    pFaceBrush = &m_brFrameBack;
    clrBlack = IsDarkTheme() ? ZUVIGlobalData.barShadowColor : ZUVIGlobalData.barDarkShadowColor;
}

BOOL CZUVIVisualManagerVS2012::OnFillTabStripWithTabColor(CDC* pDC, CRect rect, CZUVIBaseTabWnd* pTabWnd)
{
    if (pTabWnd == nullptr || KeepsSystemLook(*pTabWnd) || IsFlatOrStyle4(*pTabWnd) || !pTabWnd->HasColoredTabs())
        return CZUVIVisualManagerVS2008::OnFillTabStripWithTabColor(pDC, rect, pTabWnd);
    // The strip keeps the neutral bar face although its tabs are coloured. TRUE is returned once
    // it has been painted here.
    pDC->FillRect(rect, &ZUVIGlobalData.barFaceBrush);
    return TRUE;
}

COLORREF CZUVIVisualManagerVS2012::GetActiveTabBkColor(CZUVIBaseTabWnd* pTabWnd)
{
    if (!IsRichColor())
        return CZUVIVisualManagerVS2010::GetActiveTabBkColor(pTabWnd);
    // kNoColor says that the theme has no colour of its own for the active tab; only the dark
    // theme goes on to name one.
    if (!IsDarkTheme() || (pTabWnd != nullptr && KeepsSystemLook(*pTabWnd)))
        return kNoColor;
    // The null test belongs to the condition as a whole, so without a tab window the dialog
    // background is returned.
    return pTabWnd != nullptr && pTabWnd->IsStyleFlat() ? ZUVIGlobalData.barLightColor : m_clrDialogBack;
}

void CZUVIVisualManagerVS2012::OnFillTabArea(CDC* pDC, CZUVIBaseTabWnd* pTabWnd, CRect rect)
{
    if (!IsRichColor())
    {
        CZUVIVisualManagerVS2010::OnFillTabArea(pDC, pTabWnd, rect);
        return;
    }
    pDC->FillSolidRect(rect, m_clrAccentLight);
}

int CZUVIVisualManagerVS2012::GetTabActiveExtraHeight(CZUVIBaseTabWnd* pTabWnd)
{
    // The active tab gets no additional height in the windows whose border OnDrawTabWndBorder
    // paints itself; it stands out by its fill alone.
    if (IsRichColor() && pTabWnd != nullptr && IsDocumentTabs(*pTabWnd) && !IsFlatOrStyle4(*pTabWnd) &&
        !pTabWnd->IsStyle5() && !KeepsSystemLook(*pTabWnd))
        return 0;
    return CZUVIVisualManagerVS2010::GetTabActiveExtraHeight(pTabWnd);
}

BOOL CZUVIVisualManagerVS2012::HasTabOwnColor(CZUVIBaseTabWnd* pTabWnd, int nTabIndex)
{
    if (!IsRichColor() || IsBluePalette() || pTabWnd == nullptr)
        return CZUVIVisualManagerVS2010::HasTabOwnColor(pTabWnd, nTabIndex);
    // The same rule OnDrawTab uses for a coloured tab: an own colour counts only in style 3.
    return pTabWnd->IsStyle3() && pTabWnd->GetTabBkColor(nTabIndex) != kNoColor;
}

COLORREF CZUVIVisualManagerVS2012::GetTabCtrlBackgroundColor(CZUVITabCtrl* pTabCtrl)
{
    if (IsRichColor() && IsBluePalette())
        return ZUVIGlobalData.barHighlightColor;
    return CZUVIVisualManagerVS2010::GetTabCtrlBackgroundColor(pTabCtrl);
}

COLORREF CZUVIVisualManagerVS2012::GetTabCtrlTextColor(CZUVITabCtrl* pTabCtrl, BOOL bSelected, BOOL bHot, BOOL bPressed,
                                                       BOOL bSeparator)
{
    // Only the selected state is decided here; hot and pressed tabs get their text colour from the
    // older theme.
    if (IsRichColor() && bSelected)
        return m_clrAccentText;
    return CZUVIVisualManagerVS2010::GetTabCtrlTextColor(pTabCtrl, bSelected, bHot, bPressed, bSeparator);
}

void CZUVIVisualManagerVS2012::OnDrawTabCtrlTab(CDC* pDC, CZUVITabCtrl* pTabCtrl, CRect rect, int nTabIndex,
                                                BOOL bSelected, BOOL bHot, BOOL bPressed, BOOL bSeparator)
{
    if (!IsRichColor() || bSeparator)
    {
        CZUVIVisualManagerVS2010::OnDrawTabCtrlTab(pDC, pTabCtrl, rect, nTabIndex, bSelected, bHot, bPressed,
                                                   bSeparator);
        return;
    }
    const CZUVIGlobalData& g = ZUVIGlobalData;
    COLORREF outline = IsDarkPalette() ? g.barShadowColor : g.barDarkShadowColor;
    CBrush* pFill = IsBluePalette() ? &ZUVIGlobalData.barFaceBrush : &m_brControlBack;
    // Selected wins over pressed, and pressed over hot. Only the selected state also changes the
    // outline, the other two just the fill.
    if (bSelected)
    {
        pFill = &m_brHighlightChecked;
        outline = m_clrAccent;
    }
    else if (bPressed)
        pFill = &m_brHighlightDn;
    else if (bHot)
        pFill = &m_brHighlight;
    CZUVIPenSelector pen(*pDC, outline);
    CZUVIBrushSelector brush(*pDC, pFill);
    // Rectangle draws the outline with the selected pen and fills the inside with the selected
    // brush, so both selectors must still be alive at this call.
    pDC->Rectangle(rect);
}

int CZUVIVisualManagerVS2012::OnDrawTabIndicator(CDC* pDC, CZUVIBaseTabWnd* pTabWnd, int nShape, CRect rect,
                                                 int nTabIndex, BOOL bActive, BOOL bHighlighted)
{
    // Only shapes 0 and 1 are drawn here, as an ellipse and a rectangle; other values go to the
    // older theme.
    const BOOL ownShape = nShape == 0 || nShape == 1;
    if (!IsRichColor() || IsBluePalette() || !ownShape || (pTabWnd != nullptr && KeepsSystemLook(*pTabWnd)))
        return CZUVIVisualManagerVS2010::OnDrawTabIndicator(pDC, pTabWnd, nShape, rect, nTabIndex, bActive,
                                                            bHighlighted);
    const BOOL marked = bActive || bHighlighted;
    COLORREF fill = marked          ? m_clrAccent
                    : IsDarkTheme() ? ZUVIGlobalData.barLightColor
                                    : ZUVIGlobalData.barDarkShadowColor;
    // The tab's own colour is used only on indicators wider than 7 pixels; smaller ones keep the
    // state colours.
    const COLORREF own = pTabWnd != nullptr && rect.Width() > 7 ? pTabWnd->GetTabBkColor(nTabIndex) : kNoColor;
    if (own != kNoColor)
    {
        fill = own;
        // Since the own colour replaces the accent, size has to show the state instead: an
        // indicator 8 wide is drawn at 8 when active or hot and at 4 otherwise.
        if (!marked)
            rect.DeflateRect(2, 2);
    }
    CZUVIDrawManager drawManager(*pDC);
    if (nShape == 0)
        drawManager.DrawEllipse(rect, fill, fill);
    else
        drawManager.DrawRect(rect, fill, kNoColor);
    return nShape;
}

void CZUVIVisualManagerVS2012::OnFillTabButton(CDC* pDC, CRect rect, CZUVIButton* pButton)
{
    if (!IsRichColor() || IsBluePalette() || pButton == nullptr)
    {
        CZUVIVisualManagerVS2010::OnFillTabButton(pDC, rect, pButton);
        return;
    }
    // The downcast yields null when the button's parent is not a tab window, and such a button is
    // filled as a plain one.
    auto* pTabWnd = DYNAMIC_DOWNCAST(CZUVIBaseTabWnd, pButton->GetParent());
    // Document tabs are treated as plain even in style 3; the coloured variant is for the other
    // style 3 windows.
    if (pTabWnd == nullptr || !pTabWnd->IsStyle3() || IsDocumentTabs(*pTabWnd))
        FillPlainTabButton(pDC, rect, *pButton);
    else
        FillColoredTabButton(pDC, rect, *pButton, *pTabWnd);
}

void CZUVIVisualManagerVS2012::FillPlainTabButton(CDC* pDC, const CRect& rect, CZUVIButton& button)
{
    // At rest the XP theme fills the button. Pushed is looked at only while the button is hot.
    if (!button.IsHighlighted())
        CZUVIVisualManagerXP::OnFillTabButton(pDC, rect, &button);
    else
        pDC->FillRect(rect, button.IsPushed() ? &m_brHighlightDn : &m_brHighlight);
}

// Tabs that may carry their own colours keep their buttons on the strip's face; a hot close button
// takes the highlight, the scroll buttons the pressed menu tint.
void CZUVIVisualManagerVS2012::FillColoredTabButton(CDC* pDC, const CRect& rect, CZUVIButton& button,
                                                    CZUVIBaseTabWnd& tabs)
{
    if (button.IsHighlighted())
    {
        const BOOL bClose = button.GetDlgCtrlID() == CZUVITabWnd::ID_CLOSE;
        pDC->FillRect(rect, bClose ? &m_brHighlight : &m_brMenuItemPressed);
        return;
    }
    // On a dialog the button takes the brush belonging to that dialog, so that it blends with the
    // background around it.
    if (tabs.IsDialogControl())
        ::FillRect(pDC->GetSafeHdc(), rect, GetDialogBackgroundBrush(DYNAMIC_DOWNCAST(CDialog, tabs.GetParent())));
    else
        pDC->FillRect(rect, &ZUVIGlobalData.barFaceBrush);
}

BOOL CZUVIVisualManagerVS2012::LeavesTabButtonToOlderTheme(const CZUVIBaseTabWnd& tabs, int nTab, BOOL bHot,
                                                           BOOL bPressed) const
{
    // An own colour outside style 3 is painted by the older theme, so its button at rest is left
    // to that theme too and matches the tab's face.
    const BOOL bOwnColorOnly = tabs.GetTabBkColor(nTab) != kNoColor && !tabs.IsStyle3();
    if (bOwnColorOnly && !bHot && !bPressed)
        return TRUE;
    const BOOL bShaped = tabs.IsStyle4() || tabs.IsStyle6or7() || tabs.HasSpecialTabShape();
    // The active tab of a shaped style keeps the older button until the mouse is over it.
    return bShaped && nTab == tabs.GetActiveTab() && !bHot;
}

void CZUVIVisualManagerVS2012::OnDrawTabButtonGlyph(CDC* pDC, CRect rect, int nGlyph, BOOL bHot, BOOL bPressed)
{
    // The signature carries neither window nor index. Both come from members that describe the tab
    // being drawn, so they must be current before this is called.
    CZUVIBaseTabWnd* pTabWnd = m_pDrawnTabWnd;
    if (pTabWnd != nullptr && pTabWnd->IsStyle5())
    {
        CZUVIVisualManagerXP::OnDrawTabButtonGlyph(pDC, rect, nGlyph, bHot, bPressed);
        return;
    }
    const int nTab = m_nCurrDrawedTab;
    if (!IsRich() || IsBluePalette() || pTabWnd == nullptr ||
        LeavesTabButtonToOlderTheme(*pTabWnd, nTab, bHot, bPressed))
    {
        CZUVIVisualManagerVS2010::OnDrawTabButtonGlyph(pDC, rect, nGlyph, bHot, bPressed);
        return;
    }
    rect.DeflateRect(1, 0);
    // The state test is grouped first: white is used for a hot and pressed button or for any
    // button in a dark palette.
    const int nStart = (bHot && bPressed) || IsDarkPalette() ? GlyphWhite : GlyphNormal;
    const CZUVIBaseTabWnd& tabs = *pTabWnd;
    // The helpers do two jobs: they paint the button's background and return the glyph variant
    // that suits it. The glyph must therefore be drawn after them.
    const int nVariant = tabs.IsMDITabGroup() ? DrawDocumentTabButtonFill(pDC, rect, tabs, nTab, bHot, bPressed, nStart)
                                              : DrawPageTabButtonFill(pDC, rect, tabs, nTab, bHot, bPressed, nStart);
    CZUVIMenuGlyphSet::Draw(pDC, nGlyph, rect, nVariant);
    // The frame comes last so it lies over the fill and glyph; buttons on document tabs go without
    // one.
    if (bHot && !tabs.IsMDITabGroup())
        pDC->Draw3dRect(rect, m_clrHighlightBorder, m_clrHighlightBorder);
}

// On the accent-filled active tab and on hot coloured tabs the glyph takes the accent's text shade.
int CZUVIVisualManagerVS2012::DrawDocumentTabButtonFill(CDC* pDC, const CRect& rect, const CZUVIBaseTabWnd& tabs,
                                                        int nTab, BOOL bHot, BOOL bPressed, int nVariant)
{
    // This is the case in which FillActiveOrHotTab uses the accent, so the button needs shades
    // that stand out from it.
    const BOOL bAccentTab = nTab == tabs.GetActiveTab() && IsGroupFocused(tabs);
    const BOOL bHotColoredTab = nTab == tabs.GetHighlightedTab() && tabs.IsStyle3();
    // Hot and pressed together give the strongest fill. The accent itself would vanish on an
    // accent tab, so the accent's text colour is used there.
    if (bPressed && bHot)
    {
        if (bAccentTab)
            pDC->FillSolidRect(rect, m_clrAccentText);
        else
            pDC->FillRect(rect, &m_brAccent);
    }
    else if (bPressed || bHot)
        pDC->FillRect(rect, bAccentTab ? &m_brAccentHilite : &m_brAccentLight);
    // The dark glyph is for light accents and the white one for the others; the caller's
    // palette-based variant serves only buttons at rest on an ordinary tab.
    const int nAccentVariant = m_bIsAccentLight ? GlyphNormal : GlyphWhite;
    return bAccentTab || bHotColoredTab || bHot || bPressed ? nAccentVariant : nVariant;
}

int CZUVIVisualManagerVS2012::DrawPageTabButtonFill(CDC* pDC, const CRect& rect, const CZUVIBaseTabWnd& tabs, int nTab,
                                                    BOOL bHot, BOOL bPressed, int nVariant)
{
    if (bHot)
    {
        pDC->FillSolidRect(rect, bPressed ? m_clrAccent : ZUVIGlobalData.barShadowColor);
        return nVariant;
    }
    // The active tab of a flat window takes the normal glyph even in a dark palette, where the
    // caller would have asked for white.
    if (tabs.IsStyleFlat() && nTab == tabs.GetActiveTab())
        return GlyphNormal;
    return nVariant;
}

// A close button of a light accent sits close to the text; a dark one keeps its margin.
int CZUVIVisualManagerVS2012::GetTabCloseButtonMargin(CZUVIBaseTabWnd* pTabWnd, int nTabIndex)
{
    const BOOL bFlatDocumentTabs = pTabWnd != nullptr && pTabWnd->IsMDITabGroup() && pTabWnd->IsStyleFlat();
    // The blue palette keeps the older margin only for flat document tabs; its other tabs use the
    // values below.
    if (!IsRich() || (IsBluePalette() && bFlatDocumentTabs))
        return CZUVIVisualManagerVS2010::GetTabCloseButtonMargin(pTabWnd, nTabIndex);
    return m_bIsAccentLight ? 0 : 3;
}

// The tab is a plain rectangle, open on the page's side; the older stepped outline while the
// auto-hide buttons are shaped.
std::vector<CPoint> CZUVIVisualManagerVS2012::GetTabShapePoints(CRect rect, DWORD dwAlignment)
{
    // The flag is static, so it switches the outline for all managers of this family at once.
    if (s_bShapedAutoHideButtons)
        return CZUVIVisualManagerVS2010::GetTabShapePoints(rect, dwAlignment);
    const int l = rect.left;
    const int t = rect.top;
    const int r = rect.right;
    const int b = rect.bottom;
    switch (dwAlignment & kAlignMask)
    {
    // Each list starts and ends on the open side, which is what leaves that side undrawn when the
    // points are joined in order. Left alignment, for example, begins and ends at x = l.
    case CZUVIBaseControlBar::AlignLeft:
        return {{l, t}, {r, t}, {r, b}, {l, b}};
    case CZUVIBaseControlBar::AlignRight:
        return {{r, t}, {l, t}, {l, b}, {r, b}};
    case CZUVIBaseControlBar::AlignBottom:
        return {{l, b}, {l, t}, {r, t}, {r, b}};
    case CZUVIBaseControlBar::AlignTop:
        // Here the far edge is moved in by one: a rectangle of 0,0,10,20 gives (0,0), (0,19),
        // (10,19), (10,0), where the default case would use 20.
        return {{l, t}, {l, b - 1}, {r, b - 1}, {r, t}};
    default:
        return {{l, t}, {l, b}, {r, b}, {r, t}};
    }
}

// --- Visual Studio 2013: tabs of the coloured style outside documents are flat pages with an outline ---

void CZUVIVisualManagerVS2013::OnEraseTabsArea(CDC* pDC, CRect rect, CZUVIBaseTabWnd* pTabWnd)
{
    // The gradient is kept to coloured-style page tabs in the blue palette, outside documents and
    // dialogs; the rest goes to the VS2012 painter.
    if (IsRichColor() && IsBluePalette() && pTabWnd != nullptr && pTabWnd->IsStyle3() && !IsDocumentTabs(*pTabWnd) &&
        !pTabWnd->IsDialogControl())
    {
        CZUVIDrawManager(*pDC).FillGradient(rect, m_clrCaptionInactive1, m_clrCaptionInactive2, FALSE);
        return;
    }
    CZUVIVisualManagerVS2012::OnEraseTabsArea(pDC, rect, pTabWnd);
}

void CZUVIVisualManagerVS2013::OnDrawTab(CDC* pDC, CRect tabRect, int nTabIndex, BOOL bActive, CZUVIBaseTabWnd* pTabWnd)
{
    if (!IsRichColor() || pTabWnd == nullptr || !pTabWnd->IsStyle3())
    {
        CZUVIVisualManagerVS2012::OnDrawTab(pDC, tabRect, nTabIndex, bActive, pTabWnd);
        return;
    }
    if (IsDocumentTabs(*pTabWnd))
    {
        // In the blue palette the pressed highlight stands in for the normal one while the parent
        // paints. In other palettes the member is set to its own value.
        const CZUVIScopedValue highlight(m_clrHighlight, IsBluePalette() ? m_clrHighlightDn : m_clrHighlight);
        CZUVIVisualManagerVS2012::OnDrawTab(pDC, tabRect, nTabIndex, bActive, pTabWnd);
        return;
    }
    CZUVIBaseTabWnd& tabs = *pTabWnd;
    const BOOL hot = nTabIndex == tabs.GetHighlightedTab();
    // ExtendTowardPage returns a copy, so the extra pixel affects only this fill and tabRect stays
    // as it was for the strip and text.
    if (bActive)
        pDC->FillSolidRect(ExtendTowardPage(tabRect, tabs), m_clrControlBack);
    else if (hot)
        FillHotPageTab(pDC, tabRect, tabs);
    const COLORREF own = tabs.GetTabBkColor(nTabIndex);
    // The strip is inset by 1 on the active tab, leaving the outline's columns free, and by 2 on
    // the others, which stays within the hot fill's inset of 1.
    if (own != kNoColor)
        DrawTabColorStrip(pDC, tabRect, own, tabs, bActive ? 1 : 2);
    // After DrawTabColorStrip tabRect no longer includes the strip, so the outline of a coloured
    // tab runs along the strip's inner edge.
    if (bActive)
        OutlineActivePageTab(pDC, tabRect, tabs);
    OnDrawTabContent(pDC, tabRect, nTabIndex, bActive, &tabs, PageTabTextColor(tabs, nTabIndex, bActive, hot));
}

void CZUVIVisualManagerVS2013::FillHotPageTab(CDC* pDC, CRect tabRect, const CZUVIBaseTabWnd& tabs)
{
    // The rectangle is a copy, so the caller's strip and text still use the full tab.
    tabRect.DeflateRect(1, 1);
    if (IsBluePalette() && !tabs.IsDialogControl())
        pDC->FillSolidRect(tabRect, Darker(m_clrCaptionInactive1, 0.1));
    else
        pDC->FillRect(tabRect, &m_brHighlight);
}

// The three sides away from the page; the side toward it stays open.
void CZUVIVisualManagerVS2013::OutlineActivePageTab(CDC* pDC, const CRect& tabRect, const CZUVIBaseTabWnd& tabs)
{
    CZUVIPenSelector pen(*pDC, ZUVIGlobalData.barShadowColor);
    const BOOL bottom = tabs.GetLocation() == CZUVIBaseTabWnd::LOCATION_BOTTOM;
    // For bottom tabs the path starts at the top, otherwise at the bottom. Starting and ending on
    // that edge is what leaves it open.
    const int open = bottom ? tabRect.top : tabRect.bottom;
    const int closed = bottom ? tabRect.bottom - 1 : tabRect.top;
    pDC->MoveTo(tabRect.left, open);
    pDC->LineTo(tabRect.left, closed);
    // The right edge of a rectangle lies outside it, so the last column is right - 1: 99 for a tab
    // from 0 to 100.
    pDC->LineTo(tabRect.right - 1, closed);
    pDC->LineTo(tabRect.right - 1, open);
}

COLORREF CZUVIVisualManagerVS2013::PageTabTextColor(const CZUVIBaseTabWnd& tabs, int nTabIndex, BOOL bActive,
                                                    BOOL bHot) const
{
    const COLORREF own = tabs.GetTabTextColor(nTabIndex);
    if (own != kNoColor)
        return own;
    if (IsBluePalette())
    {
        if (bActive)
            return m_clrAccentText;
        // In the blue palette the hot state does not change the text. Dialog tabs use the bar's
        // text colour, others the light bar colour.
        return tabs.IsDialogControl() ? ZUVIGlobalData.barTextColor : ZUVIGlobalData.barLightColor;
    }
    return bActive || bHot ? m_clrAccentText : ZUVIGlobalData.barTextColor;
}

// --- Visual Studio 2019: its blue palette lights document tabs in the active pane caption colour ---

BOOL CZUVIVisualManagerVS2019::LendsPaneCaptionColor(const CZUVIBaseTabWnd* pTabWnd) const
{
    // kNoColor in m_clrActivePaneCaption turns the borrowing off, and both overrides below then
    // fall back to the parent's painting.
    return m_clrActivePaneCaption != kNoColor && pTabWnd != nullptr && pTabWnd->IsStyle3() && IsDocumentTabs(*pTabWnd);
}

void CZUVIVisualManagerVS2019::OnDrawTab(CDC* pDC, CRect tabRect, int nTabIndex, BOOL bActive, CZUVIBaseTabWnd* pTabWnd)
{
    if (!LendsPaneCaptionColor(pTabWnd))
    {
        CZUVIVisualManagerVS2013::OnDrawTab(pDC, tabRect, nTabIndex, bActive, pTabWnd);
        return;
    }
    const CZUVIScopedValue highlight(m_clrHighlight, m_clrActivePaneCaption);
    // The VS2012 painter is called directly, passing over VS2013, whose own swap of m_clrHighlight
    // in the blue palette would replace the caption colour set just above.
    CZUVIVisualManagerVS2012::OnDrawTab(pDC, tabRect, nTabIndex, bActive, pTabWnd);
}

void CZUVIVisualManagerVS2019::OnDrawTabWndBorder(CDC* pDC, CZUVIBaseTabWnd* pTabWnd, CRect borderRect,
                                                  COLORREF clrBorder, CPen* pPen)
{
    if (!LendsPaneCaptionColor(pTabWnd))
    {
        CZUVIVisualManagerVS2012::OnDrawTabWndBorder(pDC, pTabWnd, borderRect, clrBorder, pPen);
        return;
    }
    // TabBorderColor reads m_clrHighlight for a focused group in the blue palette, so the swap has
    // to last until the call below returns.
    const CZUVIScopedValue highlight(m_clrHighlight, m_clrActivePaneCaption);
    CZUVIVisualManagerVS2012::OnDrawTabWndBorder(pDC, pTabWnd, borderRect, clrBorder, pPen);
}

// In the blue palette the glyph alone shows the button's state, on the tab's own face.
void CZUVIVisualManagerVS2019::OnDrawTabButtonGlyph(CDC* pDC, CRect rect, int nGlyph, BOOL bHot, BOOL bPressed)
{
    const CZUVIBaseTabWnd* pTabWnd = m_pDrawnTabWnd;
    if (!IsBlueLook() || pTabWnd == nullptr)
    {
        CZUVIVisualManagerVS2013::OnDrawTabButtonGlyph(pDC, rect, nGlyph, bHot, bPressed);
        return;
    }
    const CZUVIBaseTabWnd& tabs = *pTabWnd;
    const int nTab = m_nCurrDrawedTab;
    // Page tabs count as active whatever has the focus, while document tabs do so only in a
    // focused group. An active tab of an unfocused group therefore keeps the variant chosen on the
    // next line.
    const BOOL bActiveTab = nTab == tabs.GetActiveTab() && (!IsDocumentTabs(tabs) || IsGroupFocused(tabs));
    int nVariant = bHot ? GlyphDisabledOnDark : GlyphNormal;
    if (bActiveTab)
    {
        // The active tab has three looks: the accent glyph when hot and pressed, the normal one
        // when only one of these holds, and the on-dark variant at rest.
        if (bHot && bPressed)
            nVariant = GlyphAccent;
        else
            nVariant = bHot || bPressed ? GlyphNormal : GlyphDisabledOnDark;
    }
    else if (IsDocumentTabs(tabs) && tabs.IsStyle3() && nTab != tabs.GetActiveTab() && nTab != tabs.GetHighlightedTab())
        nVariant = GlyphWhite;
    // No background is filled in this branch, so the variant picked above is the only sign of the
    // button's state.
    CZUVIMenuGlyphSet::Draw(pDC, nGlyph, rect, nVariant);
}
