// How the Office 2003 theme paints the ribbon parts it draws itself: category tabs with cut top
// corners, context captions, panel captions, framed buttons groups, status bar panes, separators,
// slider colours and the colours of MDI tabs in the ribbon caption.

#include "uilib/themes/office2003/ZUVIVisualManager2003.h"

#include "uilib/bars/status/ZUVIStatusBar.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/drawing/theme/ZUVIThemeDrawing.h"
#include "uilib/ribbon/bar/ZUVIRibbonBar.h"
#include "uilib/ribbon/buttons/ZUVIRibbonButtonsGroup.h"
#include "uilib/ribbon/caption/ZUVIRibbonCaptionMDITab.h"
#include "uilib/ribbon/categories/ZUVIRibbonCategory.h"
#include "uilib/ribbon/caption/ZUVIRibbonContextCaption.h"
#include "uilib/ribbon/panels/ZUVIRibbonPanel.h"
#include "uilib/ribbon/toolbars/ZUVIRibbonQuickAccessToolbar.h"
#include "uilib/ribbon/categories/ZUVIRibbonTab.h"

#include <algorithm>
#include <array>

namespace
{
void Office2003FillRibbonVertical(CDC* pDC, const CRect& rect, COLORREF bottom, COLORREF top)
{
    CZUVIDrawManager(*pDC).FillGradient(rect, bottom, top, TRUE);
}
}  // namespace

// Draws the separator first, then, for an active or hot tab only, the clipped fill and the
// outline. It returns the text colour; the shape is the same for all states and RibbonTabColors
// supplies the fill.
COLORREF CZUVIVisualManager2003::OnDrawRibbonCategoryTab(CDC* pDC, CZUVIRibbonTab* pTab, BOOL bActive)
{
    if (!IsRichColor() || pTab == nullptr)
        return CZUVIVisualManagerXP::OnDrawRibbonCategoryTab(pDC, pTab, bActive);
    const CZUVIGlobalData& g = ZUVIGlobalData;
    CZUVIRibbonTab& tab = *pTab;
    const CZUVIRibbonBar* pBar = tab.GetParentRibbonBar();
    const BOOL bMinimized = pBar != nullptr && pBar->IsMinimized();
    // in a minimised ribbon only the tab whose category is dropped down is the active one
    const BOOL bIsActive = bActive && (!bMinimized || tab.GetDroppedDown() == &tab);
    // Keyboard focus counts as hot only in a minimised ribbon. A tab whose category is dropped
    // down is never hot, even with the mouse over it.
    const BOOL bHot = (tab.IsHighlighted() || (tab.IsFocused() && bMinimized)) && !tab.IsDroppedDown();

    CRect rect = tab.GetRect();
    rect.top += 3;
    const int nSeparator = pBar != nullptr ? pBar->GetTabSeparatorValue() : 0;
    if (nSeparator > 0)
    {
        const COLORREF clrSeparator =
            CZUVIDrawManager::ScaleColor(g.barShadowColor, std::max(10, 100 - nSeparator / 2));
        Office2003FillRibbonVertical(pDC, CRect(rect.right - 1, rect.top, rect.right, rect.bottom), clrSeparator,
                                     CZUVIDrawManager::ScaleColor(clrSeparator, 120));
    }
    // A resting tab has no fill or outline of its own, but its separator has already been drawn
    // above.
    if (!bIsActive && !bHot)
        return g.barTextColor;

    // Moves the outline off the separator. With an original right edge of 100 the separator fills
    // column 99 and the outline reaches column 98 at most.
    rect.right -= 2;
    // Runs from the bottom left over the top to the bottom right, cutting both top corners by two
    // pixels. The region closes itself, while the polyline leaves the bottom edge open towards the
    // category.
    std::array<CPoint, 8> outline = {CPoint(rect.left, rect.bottom),          CPoint(rect.left + 1, rect.bottom - 1),
                                     CPoint(rect.left + 1, rect.top + 2),     CPoint(rect.left + 3, rect.top),
                                     CPoint(rect.right - 3, rect.top),        CPoint(rect.right - 1, rect.top + 2),
                                     CPoint(rect.right - 1, rect.bottom - 1), CPoint(rect.right, rect.bottom)};
    const XTabColors fill = RibbonTabColors(tab, bIsActive, bHot);
    {
        // The region is declared before the selector so that it outlives the clip. The block ends
        // before the outline is drawn, because a polygon region leaves out its right and bottom
        // edge pixels and would cut the line.
        CRgn region;
        region.CreatePolygonRgn(outline.data(), int(outline.size()), WINDING);
        CZUVIClipSelector clip(*pDC, &region);
        Office2003FillRibbonVertical(pDC, rect, fill.dark, fill.light);
    }
    {
        CZUVIPenSelector pen(*pDC, g.barShadowColor);
        pDC->Polyline(outline.data(), int(outline.size()));
    }
    // Only a tab that is both hot and active, and without focus, goes on to the inner outline.
    if (!bHot || !bIsActive || tab.IsFocused())
        return g.barTextColor;
    // a hot active tab gets an inner outline one pixel in
    const CPoint centre((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
    // Changes the points in place, which is possible because the fill and the outer outline are
    // already done. Each point moves one pixel towards the centre on both axes.
    for (CPoint& point : outline)
    {
        point.x += point.x < centre.x ? 1 : -1;
        point.y += point.y < centre.y ? 1 : -1;
    }
    CZUVIPenSelector pen(*pDC, m_clrHighlightGradientDark);
    pDC->Polyline(outline.data(), int(outline.size()));
    return g.barTextColor;
}

// The bottom (dark) and top (light) colours of a category tab's fill.
CZUVIVisualManager2003::XTabColors CZUVIVisualManager2003::RibbonTabColors(const CZUVIRibbonTab& tab, BOOL bActive,
                                                                           BOOL bHot)
{
    const CZUVIGlobalData& g = ZUVIGlobalData;
    // Focus takes the place of the category's context colour. Without focus the key is the context
    // colour, or kNoColor if the tab has no category or its category has no such colour.
    COLORREF key = m_clrHighlightGradientDark;
    if (!tab.IsFocused())
    {
        const CZUVIRibbonCategory* pCategory = tab.GetParentCategory();
        key = pCategory != nullptr ? GetRibbonContextColor(pCategory->GetContextColor()) : kNoColor;
    }
    XTabColors colors;
    // The caller returns early for tabs that are neither active nor hot, so this case is the
    // active tab without the mouse. Its context colour shows at the top and fades into the bar
    // face at the bottom.
    if (!bHot)
    {
        colors.dark = g.barFaceColor;
        colors.light = key != kNoColor ? key : CZUVIDrawManager::ScaleColor(g.barFaceColor, 120);
    }
    else if (bActive)
    {
        colors.dark = g.barFaceColor;
        colors.light = m_clrHighlightGradientLight;
    }
    else if (key == kNoColor)
    {
        colors.dark = m_clrHighlightGradientDark;
        colors.light = m_clrHighlightGradientLight;
    }
    else
    {
        // A hot inactive tab takes the key colour at full strength, with a top 20 percent
        // brighter.
        colors.dark = key;
        colors.light = CZUVIDrawManager::ScaleColor(key, 120);
    }
    return colors;
}

// A highlighted panel's caption is 8 percent brighter than a resting one; a missing panel is
// treated as resting.
COLORREF CZUVIVisualManager2003::OnFillRibbonPanelCaptionBackground(CDC* pDC, CZUVIRibbonPanel* pPanel, CRect rect)
{
    if (!IsRichColor())
        return CZUVIVisualManagerXP::OnFillRibbonPanelCaptionBackground(pDC, pPanel, rect);
    const BOOL bHighlighted = pPanel != nullptr && pPanel->IsHighlighted();
    CBrush brush(bHighlighted ? CZUVIDrawManager::ScaleColor(m_clrBarGradientDark, 108) : m_clrBarGradientDark);
    pDC->FillRect(rect, &brush);
    return ZUVIGlobalData.barTextColor;
}

// Draws only a rounded frame and returns kNoColor in every case, giving the caller no text colour.
// There is no test for rich colour here.
COLORREF CZUVIVisualManager2003::OnDrawRibbonButtonsGroup(CDC* pDC, CZUVIRibbonButtonsGroup* pGroup, CRect rect)
{
    // The order matters: the pointer is checked before it is used, and the count before
    // GetButton(0). The first button alone decides whether the whole group is framed.
    if (pGroup == nullptr || pGroup->IsKindOf(RUNTIME_CLASS(CZUVIRibbonQuickAccessToolbar)) ||
        pGroup->GetCount() == 0 || !pGroup->GetButton(0)->IsShownInGroup())
        return kNoColor;
    CZUVIPenSelector pen(*pDC, m_clrToolBarGradientDark);
    CZUVIBrushSelector brush(*pDC, ::GetStockObject(NULL_BRUSH));
    rect.DeflateRect(1, 1);
    pDC->RoundRect(rect, CPoint(2, 2));
    return kNoColor;
}

// Paints the caption with the context colour at the bottom, fading to the bar face at the top,
// then adds two thin edge lines in the tab row below it.
COLORREF CZUVIVisualManager2003::OnDrawRibbonContextCaption(CDC* pDC, CZUVIRibbonContextCaption* pContextCaption)
{
    if (!IsRichColor() || pContextCaption == nullptr)
        return CZUVIVisualManagerXP::OnDrawRibbonContextCaption(pDC, pContextCaption);
    const CZUVIGlobalData& g = ZUVIGlobalData;
    const COLORREF color = GetRibbonContextColor(pContextCaption->GetContextColor());
    // Without a context colour nothing is painted, but the caller still gets a usable text colour.
    if (color == kNoColor)
        return g.barTextColor;
    CRect rect = pContextCaption->GetRect();
    if (ThemeDraw::OnGlass())
        rect.DeflateRect(0, 1);
    Office2003FillRibbonVertical(pDC, rect, color, g.barFaceColor);
    const int x = pContextCaption->GetRightBorderPosition();
    CZUVIRibbonBar* pBar = pContextCaption->GetParentRibbonBar();
    // A right border position of zero or less means there are no edge lines to draw; the caption
    // fill stays.
    if (x <= 0 || pBar == nullptr)
        return g.barTextColor;
    const CRect row = pBar->GetTabRowRect();
    // The lines cover the upper two thirds of the tab row: a row starting at 30 with a height of
    // 24 ends them at 46.
    const int bottom = row.top + (2 * row.Height()) / 3;
    // The cast gives both list entries the same type, which the braced list needs because CRect
    // holds LONG values. Using x - 1 keeps the right line inside the border position.
    for (const int left : {int(rect.left), x - 1})
        Office2003FillRibbonVertical(pDC, CRect(left, row.top, left + 1, bottom), g.barShadowColor,
                                     g.barDarkShadowColor);
    return g.barTextColor;
}

// Falls back to the XP manager when the status theme is not open, even in rich colour.
COLORREF CZUVIVisualManager2003::OnDrawRibbonStatusBarPane(CDC* pDC, CZUVIStatusBar* pStatusBar,
                                                           CZUVIStatusBarPaneInfo* pPane)
{
    if (!IsRichColor() || m_hThemes[ThemeStatus] == nullptr)
        return CZUVIVisualManagerXP::OnDrawRibbonStatusBarPane(pDC, pStatusBar, pPane);
    // Only a highlighted pane is painted; the pressed state merely chooses the brush, so a pressed
    // pane that is not highlighted stays plain.
    if (pPane == nullptr || !pPane->bHighlighted)
        return kNoColor;
    CRect rect = pPane->rect;
    rect.DeflateRect(1, 1);
    OnFillHighlightedArea(pDC, rect, pPane->bPressed ? &m_brHighlightDn : &m_brHighlight, nullptr);
    pDC->Draw3dRect(rect, m_clrHighlightBorder, m_clrHighlightBorder);
    return kNoColor;
}

// Hands both colours back through clrPen and clrBrush. In rich colour bDisabled does not change
// them, so a disabled slider gets the colours of its other two states.
void CZUVIVisualManager2003::GetRibbonSliderColors(CZUVISliderCtrl* pSlider, BOOL bHighlighted, BOOL bPressed,
                                                   BOOL bDisabled, COLORREF& clrPen, COLORREF& clrBrush)
{
    if (!IsRichColor())
    {
        CZUVIVisualManagerXP::GetRibbonSliderColors(pSlider, bHighlighted, bPressed, bDisabled, clrPen, clrBrush);
        return;
    }
    if (!bHighlighted && !bPressed)
    {
        clrPen = ZUVIGlobalData.buttonDarkShadowColor;
        clrBrush = ZUVIGlobalData.barFaceColor;
        return;
    }
    clrPen = ZUVIGlobalData.barDarkShadowColor;
    // Hovering uses the dark end of the pressed gradient and pressing the light end.
    clrBrush = bPressed ? m_clrHighlightDnGradientLight : m_clrHighlightDnGradientDark;
}

// Draws a dark line with a light one beside it, shifted one pixel right and down, which looks
// engraved. The orientation is always vertical, at the middle of the rectangle.
void CZUVIVisualManager2003::OnDrawRibbonSeparator(CDC* pDC, int, CRect rect, BOOL)
{
    const int x = (rect.left + rect.right) / 2;
    // Plain GDI pens write no alpha value, which a glass surface needs, so there the draw manager
    // draws the lines.
    if (ThemeDraw::OnGlass())
    {
        CZUVIDrawManager dm(*pDC);
        dm.DrawLine(x, rect.top, x, rect.bottom - 1, ZUVIGlobalData.barDarkShadowColor);
        dm.DrawLine(x + 1, rect.top + 1, x + 1, rect.bottom, ZUVIGlobalData.barLightColor);
        return;
    }
    CZUVIPenSelector pen(*pDC, &m_penSeparator);
    pDC->MoveTo(x, rect.top);
    pDC->LineTo(x, rect.bottom - 1);
    pen.Select(&m_penSeparatorLight);
    pDC->MoveTo(x + 1, rect.top + 1);
    pDC->LineTo(x + 1, rect.bottom);
}

// Only the checked tab in rich colour differs from XP. GetRibbonCaptionMDITabTextColor relies on
// this result, so a new background here also changes when white text is used.
COLORREF CZUVIVisualManager2003::GetRibbonCaptionMDITabColor(CZUVIRibbonCaptionMDITab* pCaptionTab)
{
    if (IsRichColor() && pCaptionTab != nullptr && pCaptionTab->IsChecked())
        return m_clrBarGradientDark;
    return CZUVIVisualManagerXP::GetRibbonCaptionMDITabColor(pCaptionTab);
}

COLORREF CZUVIVisualManager2003::GetRibbonCaptionMDITabTextColor(CZUVIRibbonCaptionMDITab* pCaptionTab)
{
    const COLORREF text = CZUVIVisualManagerXP::GetRibbonCaptionMDITabTextColor(pCaptionTab);
    if (IsRichColor() && pCaptionTab != nullptr && pCaptionTab->IsChecked() &&
        CZUVIDrawManager::IsDarkColor(GetRibbonCaptionMDITabColor(pCaptionTab)))
        return RGB(255, 255, 255);
    return text;
}
