// How the Office 2003 theme paints tab windows: the tabs area in the toolbar gradient, the slanted
// one-note tabs of style-4 windows, gradient tab fills and the tab buttons.

#include "uilib/themes/office2003/ZUVIVisualManager2003.h"

#include "platform/mfc/MfcDialog.h"
#include "uilib/controls/buttons/ZUVIButton.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/frames/tabs/ZUVIBaseTabWnd.h"
#include "uilib/frames/tabs/ZUVITabWnd.h"

#include <algorithm>
#include <array>

namespace
{
// A tab window painting like a dialog page without being themed itself keeps the plain look.
BOOL Office2003IsPlainDialogTabs(const CZUVIBaseTabWnd& tabs)
{
    return tabs.IsDialogControl() && !tabs.IsVisualManagerStyle();
}

BOOL Office2003TabsAtTop(const CZUVIBaseTabWnd& tabs)
{
    return tabs.GetLocation() == CZUVIBaseTabWnd::LOCATION_TOP;
}

// A vertical gradient whose lighter end lies away from the page: at the top for tabs at the top.
void Office2003FillTabGradient(CDC* pDC, const CRect& rect, COLORREF clrNear, COLORREF clrFar, BOOL bTop)
{
    CZUVIDrawManager dm(*pDC);
    // A TRUE gradient starts at the bottom, which is the page side for tabs at the top. For tabs
    // at the bottom the two colours are exchanged so that clrNear still touches the page.
    if (bTop)
        dm.FillGradient(rect, clrNear, clrFar, TRUE);
    else
        dm.FillGradient(rect, clrFar, clrNear, TRUE);
}

CDialog* Office2003ParentDialog(const CZUVIBaseTabWnd& tabs)
{
    // Yields null when the tab window's parent is not a dialog, and callers pass that null on to
    // OnFillDialog.
    return DYNAMIC_DOWNCAST(CDialog, tabs.GetParent());
}
}  // namespace

// Tries the cases from special to general: no window, dialog look, flat or low colour, and last
// the toolbar gradient. EraseTabsAreaBehind also calls it to paint under the tab buttons.
void CZUVIVisualManager2003::OnEraseTabsArea(CDC* pDC, CRect rect, CZUVIBaseTabWnd* pTabWnd)
{
    if (pTabWnd == nullptr)
    {
        CZUVIVisualManagerXP::OnEraseTabsArea(pDC, rect, pTabWnd);
        return;
    }
    // Styles 8 and 10 are treated like tabs in a dialog even when the window is not a dialog
    // control. This branch comes before the colour depth test and so applies in all modes.
    const BOOL bDialogLook = pTabWnd->IsStyle8() || pTabWnd->IsStyle10();
    if (pTabWnd->IsDialogControl() || bDialogLook)
    {
        if (pTabWnd->IsVisualManagerStyle())
            OnFillDialog(pDC, Office2003ParentDialog(*pTabWnd), rect);
        else
            pDC->FillRect(rect, bDialogLook ? &ZUVIGlobalData.barFaceBrush : &ZUVIGlobalData.buttonFaceBrush);
        return;
    }
    if (pTabWnd->IsStyleFlat() || !IsRichColor())
    {
        CZUVIVisualManagerXP::OnEraseTabsArea(pDC, rect, pTabWnd);
        return;
    }
    // The light colour is the near one here, so the strip is light beside the page and darkens
    // away from it. OnFillTab shades its tabs the other way, which sets them off against the
    // strip.
    Office2003FillTabGradient(pDC, rect, m_clrToolBarGradientLight, m_clrToolBarGradientDark,
                              Office2003TabsAtTop(*pTabWnd));
}

// Resolves a tab's colour in steps: its own colour, then the style's special case, then a default
// made from the bar gradient. The supplied brush matters only to the XP fallback.
void CZUVIVisualManager2003::OnFillTab(CDC* pDC, CRect fillRect, CBrush* pBrush, int nTabIndex, BOOL bActive,
                                       CZUVIBaseTabWnd* pTabWnd)
{
    if (pTabWnd == nullptr || pTabWnd->IsStyleFlat() || !IsRichColor() || Office2003IsPlainDialogTabs(*pTabWnd) ||
        pTabWnd->HasSpecialTabShape())
    {
        CZUVIVisualManagerXP::OnFillTab(pDC, fillRect, pBrush, nTabIndex, bActive, pTabWnd);
        return;
    }
    COLORREF color = pTabWnd->GetTabBkColor(nTabIndex);
    // An active tab in the window colour is filled flat, without gradient or brightening, so that
    // it matches a page of that colour.
    if (bActive && color == ZUVIGlobalData.windowColor)
    {
        pDC->FillRect(fillRect, &ZUVIGlobalData.windowBrush);
        return;
    }
    if (color == kNoColor)
    {
        // An uncoloured inactive tab of these styles is not painted at all and shows the tabs area
        // behind it.
        if (pTabWnd->IsStyle5() || pTabWnd->IsStyle6or7())
        {
            if (bActive)
                pDC->FillRect(fillRect, IsDarkTheme() ? &ZUVIGlobalData.barFaceBrush : &ZUVIGlobalData.windowBrush);
            return;
        }
        color = CZUVIDrawManager::ScaleColor(m_clrBarGradientDark, 105);
    }
    // A gradient rises from the colour itself at the page to 120 percent at the far side; without
    // gradients the tab gets an even 110 percent.
    if (m_bGradientTabs)
        Office2003FillTabGradient(pDC, fillRect, color, CZUVIDrawManager::ScaleColor(color, 120),
                                  Office2003TabsAtTop(*pTabWnd));
    else
        pDC->FillSolidRect(fillRect, CZUVIDrawManager::ScaleColor(color, 110));
}

// In the rich look, shows the pressed or hot gradient for styles 4 and 5 and otherwise repaints
// the tabs area, so that the button seems transparent.
void CZUVIVisualManager2003::OnFillTabButton(CDC* pDC, CRect rect, CZUVIButton* pButton)
{
    // A null button and a parent of another class both give a null window, so this one check below
    // covers both.
    auto* pTabWnd = pButton != nullptr ? DYNAMIC_DOWNCAST(CZUVITabWnd, pButton->GetParent()) : nullptr;
    if (pTabWnd == nullptr)
    {
        CZUVIVisualManagerXP::OnFillTabButton(pDC, rect, pButton);
        return;
    }
    if (!pTabWnd->IsStyleFlat() && IsRichColor() && !Office2003IsPlainDialogTabs(*pTabWnd))
    {
        CZUVIDrawManager dm(*pDC);
        const BOOL bHotStyle = pTabWnd->IsStyle4() || pTabWnd->IsStyle5();
        // Pressed is tested first because a pressed button is usually highlighted as well.
        if (bHotStyle && pButton->IsPressed())
            dm.FillGradient(rect, m_clrHighlightDnGradientDark, m_clrHighlightDnGradientLight, TRUE);
        else if (bHotStyle && pButton->IsHighlighted())
            dm.FillGradient(rect, m_clrHighlightGradientDark, m_clrHighlightGradientLight, TRUE);
        else
            EraseTabsAreaBehind(pDC, rect, *pButton, *pTabWnd);
        return;
    }
    // Reached with this condition true only by flat tabs or low colour modes; themed dialog tabs
    // in rich colour were handled above.
    if (pTabWnd->IsDialogControl() && pTabWnd->IsVisualManagerStyle())
    {
        OnFillDialog(pDC, Office2003ParentDialog(*pTabWnd), rect);
        return;
    }
    CZUVIVisualManagerXP::OnFillTabButton(pDC, rect, pButton);
}

// The button sits on the tabs area: the area is painted again in the button's own coordinates.
void CZUVIVisualManager2003::EraseTabsAreaBehind(CDC* pDC, const CRect& rect, CZUVIButton& button,
                                                 CZUVIBaseTabWnd& tabs)
{
    // The whole area is mapped, not just the part under the button, so the gradient keeps its full
    // height and meets the surroundings without a step. An area at (0, 0) seen from a button at
    // (270, 2) starts at (-270, -2).
    CRect area;
    tabs.GetTabsRect(area);
    // Mapping needs two live windows. Without them the area stays in the tab window's coordinates.
    if (::IsWindow(button.GetSafeHwnd()) && ::IsWindow(tabs.GetSafeHwnd()))
        tabs.MapWindowPoints(&button, area);
    CZUVIClipSelector clip(*pDC);
    // The area is usually larger than the button, so this limits the painting to the requested
    // rectangle.
    clip.Intersect(rect);
    OnEraseTabsArea(pDC, area, &tabs);
}

// Draws a frame only for a pushed or highlighted button, in every colour mode, and leaves the
// rectangle unchanged.
void CZUVIVisualManager2003::OnDrawTabButtonBorder(CDC* pDC, CRect& rect, CZUVIButton* pButton, int)
{
    if (pButton != nullptr && (pButton->IsPushed() || pButton->IsHighlighted()))
        pDC->Draw3dRect(rect, m_clrHighlightBorder, m_clrHighlightBorder);
}

// Lets the XP manager go first and then replaces part of its result. clrLight and pBlackBrush are
// not touched here, so they keep what that call left in them.
void CZUVIVisualManager2003::GetTabFrameColors(CZUVIBaseTabWnd* pTabWnd, COLORREF& clrDark, COLORREF& clrBlack,
                                               COLORREF& clrHighlight, COLORREF& clrFace, COLORREF& clrDarkShadow,
                                               COLORREF& clrLight, CBrush*& pFaceBrush, CBrush*& pBlackBrush)
{
    CZUVIVisualManagerXP::GetTabFrameColors(pTabWnd, clrDark, clrBlack, clrHighlight, clrFace, clrDarkShadow, clrLight,
                                            pFaceBrush, pBlackBrush);
    if (pTabWnd == nullptr || !m_bWindowsThemeColors || !IsRichColor() || pTabWnd->IsStyleFlat() ||
        Office2003IsPlainDialogTabs(*pTabWnd))
        return;
    const CZUVIGlobalData& g = ZUVIGlobalData;
    // an uncoloured active tab has the page's window face
    if (pTabWnd->GetTabBkColor(pTabWnd->GetActiveTab()) == kNoColor)
        pFaceBrush = &ZUVIGlobalData.windowBrush;
    clrDark = g.barShadowColor;
    clrBlack = g.barDarkShadowColor;
    // Style 5 gets the shadow colour for its highlight too, so its edges are drawn in one tone.
    clrHighlight = pTabWnd->IsStyle5() ? g.barShadowColor : g.barLightColor;
    clrDarkShadow = g.barShadowColor;
    clrFace = g.barFaceColor;
}

// TRUE tells the caller that the strip has been painted; in the rich look every path ends that
// way.
BOOL CZUVIVisualManager2003::OnFillTabStripWithTabColor(CDC* pDC, CRect rect, CZUVIBaseTabWnd* pTabWnd)
{
    if (pTabWnd == nullptr || pTabWnd->IsStyleFlat() || !IsRichColor() || Office2003IsPlainDialogTabs(*pTabWnd))
        return CZUVIVisualManagerXP::OnFillTabStripWithTabColor(pDC, rect, pTabWnd);
    const COLORREF color = pTabWnd->GetTabBkColor(pTabWnd->GetActiveTab());
    // Uses the same order of fallbacks as OneNoteTabColors, the active tab colour and then the
    // window colour, so the strip and the active tab match.
    if (color == kNoColor && (pTabWnd->IsStyle4() || pTabWnd->IsStyle5()))
    {
        const COLORREF active = GetActiveTabBkColor(pTabWnd);
        if (active != kNoColor)
            pDC->FillSolidRect(rect, active);
        else
            pDC->FillRect(rect, &ZUVIGlobalData.windowBrush);
        return TRUE;
    }
    // If the parent's background cannot be painted, the strip is filled with the tab or bar colour
    // below.
    if ((pTabWnd->IsStyle8() || pTabWnd->IsStyle10()) && ZUVIGlobalData.PaintParentBackground(pTabWnd, pDC, rect))
        return TRUE;
    CBrush brush(color != kNoColor ? color : m_clrBarGradientDark);
    pDC->FillRect(rect, &brush);
    return TRUE;
}

// Draws a slanted tab in a fixed order: clipped fill, outline, the joint to the page for the
// active tab, then the content. The joint covers part of the outline and the content must lie on
// top, so the steps cannot be exchanged.
void CZUVIVisualManager2003::OnDrawTab(CDC* pDC, CRect tabRect, int nTabIndex, BOOL bActive, CZUVIBaseTabWnd* pTabWnd)
{
    if (pTabWnd == nullptr || !pTabWnd->IsStyle4() || !IsRichColor() || pTabWnd->IsStyle6or7() ||
        pTabWnd->HasSpecialTabShape())
    {
        CZUVIVisualManagerXP::OnDrawTab(pDC, tabRect, nTabIndex, bActive, pTabWnd);
        return;
    }
    CZUVIBaseTabWnd& tabs = *pTabWnd;
    CRect area;
    tabs.GetTabsRect(area);
    const int height = tabRect.Height();
    int nFirstTab = -1;
    tabs.GetFirstVisibleTab(nFirstTab);
    // An inactive tab other than the first visible one does not count its slope as visible width;
    // the active and the first tab do.
    const int slant = !bActive && nTabIndex != nFirstTab ? height : 0;
    // Skips tabs with too little to show. With area.right at 200 and a height of 20, an inactive
    // tab at 175 gives 205 and is skipped, while an active one gives 185 and is drawn.
    if (tabRect.left + 10 + slant > area.right || tabRect.right - 10 < area.left)
        return;
    const BOOL bTop = Office2003TabsAtTop(tabs);
    // Must happen before the shape is computed, since the fill, outline and joint all use the
    // shifted rectangle.
    if (!bTop)
        tabRect.OffsetRect(0, -1);
    const XOneNoteTab shape = OneNoteTabShape(tabRect, area.right, bTop);

    const XTabColors colors = OneNoteTabColors(tabs, nTabIndex, bActive);
    {
        CRgn region;
        region.CreatePolygonRgn(shape.points.data(), int(shape.points.size()), WINDING);
        CZUVIClipSelector clip(*pDC, &region);
        // Without a live window client equals area, and the rectangle excluded below is empty.
        CRect client = area;
        if (::IsWindow(tabs.GetSafeHwnd()))
            tabs.GetClientRect(client);
        // Keeps a tab that is partly scrolled out on the left from painting over what lies beside
        // the tabs area.
        clip.Exclude(CRect(client.left, client.top, area.left, client.bottom));
        CRect fill = tabRect;
        if (!bTop)
            fill.top++;
        // Splits the fill into a flat upper part, a blend three pixels high and a flat lower part.
        // A fill from 0 to 20 gives 0 to 9, 9 to 12 and 12 to 20. With gradients off both colours
        // are equal and the blend disappears.
        const int middle = (fill.top + fill.bottom) / 2 - 1;
        pDC->FillSolidRect(CRect(fill.left, fill.top, fill.right, middle), colors.upper);
        CZUVIDrawManager(*pDC).FillGradient(CRect(fill.left, middle, fill.right, middle + 3), colors.dark, colors.upper,
                                            TRUE);
        pDC->FillSolidRect(CRect(fill.left, middle + 3, fill.right, fill.bottom), colors.dark);
    }
    DrawOneNoteTabOutline(pDC, tabRect, shape, area.right, bTop);
    if (bActive)
        JoinOneNoteTabToPage(pDC, tabRect, area.right, colors.face, bTop);
    DrawOneNoteTabContent(pDC, tabRect, nTabIndex, bActive, tabs, area.right);
}

// Lists the points from the foot of the slope to the far corner on the page side. The slope is as
// wide as the tab is high: a top tab from 100 to 180 and 0 to 20 gives (100, 20), (120, 0), (178,
// 0), (180, 2) and (180, 20).
CZUVIVisualManager2003::XOneNoteTab CZUVIVisualManager2003::OneNoteTabShape(const CRect& tab, int right, BOOL bTop)
{
    const int l = tab.left;
    const int t = tab.top;
    const int r = tab.right;
    const int b = tab.bottom;
    const int h = tab.Height();
    XOneNoteTab shape;
    if (bTop)
        shape.points = {CPoint(l, b), CPoint(l + h, t), CPoint(r - 2, t), CPoint(r, t + 2), CPoint(r, b)};
    else
        shape.points = {CPoint(l, t), CPoint(l + h, b), CPoint(r - 2, b), CPoint(r, b - 2), CPoint(r, t)};
    for (CPoint& point : shape.points)
    {
        // Points beyond the limit are pulled back to it. With a limit of 150 the last three points
        // above all get x = 150, and bClipped records the cut.
        if (point.x > right)
        {
            point.x = right;
            shape.bClipped = TRUE;
        }
    }
    return shape;
}

// Fills all four colours: dark and upper for the body, light as the source of upper, and face for
// the joint with the page. The mouse highlight takes precedence over the tab's own colour.
CZUVIVisualManager2003::XTabColors CZUVIVisualManager2003::OneNoteTabColors(CZUVIBaseTabWnd& tabs, int nTab,
                                                                            BOOL bActive)
{
    COLORREF color = nTab == tabs.GetHighlightedTab() ? m_clrHighlightMenuItem : tabs.GetTabBkColor(nTab);
    // Gives an uncoloured active tab a real colour, so JoinOneNoteTabToPage has something to paint
    // the joint with.
    if (bActive && color == kNoColor)
    {
        color = GetActiveTabBkColor(&tabs);
        if (color == kNoColor)
            color = ZUVIGlobalData.windowColor;
    }
    XTabColors colors;
    colors.face = color;
    // Only an inactive tab can still be without a colour here; it takes the toolbar gradient's
    // colours.
    if (color == kNoColor)
    {
        colors.dark = m_clrToolBarGradientDark;
        colors.light = m_clrToolBarGradientLight;
    }
    else if (m_bGradientTabs)
    {
        colors.light = CZUVIDrawManager::ScaleColorChannels(color, 1.22, 1.22, 1.22);
        colors.dark = color;
    }
    else
    {
        // Despite its name, dark is the brighter of the two here, 110 percent of the colour. It
        // fills the whole tab, because upper is set to it when gradients are off.
        colors.dark = CZUVIDrawManager::ScaleColorChannels(color, 1.1, 1.1, 1.1);
        colors.light = color;
    }
    colors.upper = m_bGradientTabs ? colors.light : colors.dark;
    return colors;
}

// The outer line is left open on the page side. Top tabs with gradients also get an inner line
// along the slope and the upper edge.
void CZUVIVisualManager2003::DrawOneNoteTabOutline(CDC* pDC, const CRect& tab, const XOneNoteTab& shape, int right,
                                                   BOOL bTop)
{
    const CZUVIGlobalData& g = ZUVIGlobalData;
    const BOOL bDark = IsDarkTheme();
    {
        CZUVIPenSelector pen(*pDC, bDark ? g.barHighlightColor : g.barDarkShadowColor);
        // Polyline draws no interior, so the null brush only guards against filled shapes being
        // added here.
        CZUVIBrushSelector brush(*pDC, ::GetStockObject(NULL_BRUSH));
        pDC->Polyline(shape.points.data(), int(shape.points.size()));
        // Closes a tab that was cut off at the limit with a straight vertical edge.
        if (shape.bClipped)
        {
            pDC->MoveTo(right, tab.top);
            pDC->LineTo(right, tab.bottom);
        }
    }
    if (!m_bGradientTabs || !bTop)
        return;
    // The inner line takes the colour the outer one would have in the opposite kind of theme, so
    // the two always contrast.
    CZUVIPenSelector pen(*pDC, bDark ? g.barDarkShadowColor : g.barHighlightColor);
    const CPoint inner[] = {CPoint(tab.left + 1, tab.bottom), CPoint(tab.left + tab.Height(), tab.top + 1),
                            CPoint(std::min<int>(tab.right - 1, right), tab.top + 1)};
    pDC->Polyline(inner, 3);
}

// Paints over the one pixel row between the active tab and the page in the tab's own colour, so
// the two look like one surface. The row is at tab.bottom for top tabs and at tab.top for bottom
// tabs.
void CZUVIVisualManager2003::JoinOneNoteTabToPage(CDC* pDC, const CRect& tab, int right, COLORREF face, BOOL bTop)
{
    if (face == kNoColor)
        return;
    // Reaches one pixel past the tab to cover the outline's corner, but never beyond the tabs
    // area.
    const int end = std::min<int>(tab.right + 1, right);
    if (bTop)
        pDC->FillSolidRect(CRect(tab.left + 2, tab.bottom, end, tab.bottom + 1), face);
    else
        pDC->FillSolidRect(CRect(tab.left + 1, tab.top, end - 1, tab.top + 1), face);
}

// Works on its own copy of the rectangle and leaves the slope free. For a tab from 100 to 180, 20
// high, with a margin of 4 and a limit of 170, the content runs from 120 to min(176, 168) = 168.
void CZUVIVisualManager2003::DrawOneNoteTabContent(CDC* pDC, CRect tab, int nTab, BOOL bActive, CZUVIBaseTabWnd& tabs,
                                                   int right)
{
    tab.left += tab.Height();
    tab.right = std::min<int>(tab.right - ZUVIGlobalUtils.ScaleForDpi(ZUVIGlobalData.textMargin), right - 2);
    const COLORREF text = tabs.GetTabTextColor(nTab);
    // A tab without a text colour keeps the one already set in the device context.
    // OnDrawTabContent still receives the raw value, which may be kNoColor.
    CZUVITextColorSelector color(*pDC, text != kNoColor ? text : pDC->GetTextColor());
    OnDrawTabContent(pDC, tab, nTab, bActive, &tabs, text);
}
