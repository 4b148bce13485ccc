// How the Office 2003 theme paints the grid: gradient expand boxes, header and row header borders,
// the select-all corner and sort marks, and the default colour set built from the toolbar colours.

#include "uilib/themes/office2003/ZUVIVisualManager2003.h"

#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/drawing/theme/ZUVIMenuGlyphSet.h"
#include "uilib/grid/look/ZUVIGridColors.h"
#include "uilib/grid/control/ZUVIGridCtrl.h"

#include <vssym32.h>

// Paints from the inside out: gradient, light top and left edges, dark bottom and right edges,
// then the sign. Enlarging the by-value rectangle to even sides leaves the caller's copy alone,
// but the box can reach past the area passed in.
void CZUVIVisualManager2003::OnDrawGridExpandingBox(CDC* pDC, CRect rect, BOOL bExpanded, COLORREF clrValue)
{
    if (!IsRichColor())
    {
        CZUVIVisualManagerXP::OnDrawGridExpandingBox(pDC, rect, bExpanded, clrValue);
        return;
    }
    // even sides, so that the sign sits in the middle
    if (rect.Width() % 2 != 0)
        rect.right++;
    if (rect.Height() % 2 != 0)
        rect.bottom++;
    // Starts one pixel in and stops before right and bottom, which is exactly the area inside the
    // four edge lines drawn next.
    CZUVIDrawManager(*pDC).FillGradientAngle(CRect(rect.left + 1, rect.top + 1, rect.right, rect.bottom),
                                             RGB(255, 255, 255), m_clrToolBarGradientDark, 45);
    CZUVIPenSelector pen(*pDC, &m_penGridExpandBoxLight);
    // LineTo leaves out its end point and each edge starts one pixel in, so the four corner pixels
    // are never drawn and the box looks slightly rounded.
    pDC->MoveTo(rect.left + 1, rect.top);
    pDC->LineTo(rect.right, rect.top);
    pDC->MoveTo(rect.left, rect.top + 1);
    pDC->LineTo(rect.left, rect.bottom);
    // The dark pen stays selected for the sign as well, so the sign has to come after the dark
    // edges.
    pen.Select(&m_penGridExpandBoxDark);
    pDC->MoveTo(rect.left + 1, rect.bottom);
    pDC->LineTo(rect.right, rect.bottom);
    pDC->MoveTo(rect.right, rect.top + 1);
    pDC->LineTo(rect.right, rect.bottom);

    // A 9 by 9 box at the origin has grown to 10 by 10 here, with edges on pixels 0 and 10. The
    // centre is 5 and dx is 10 / 2 - 3 = 2, so the bar covers pixels 3 to 7; the + 1 makes up for
    // the end point LineTo omits.
    const int cx = (rect.left + rect.right) / 2;
    const int cy = (rect.top + rect.bottom) / 2;
    const int dx = rect.Width() / 2 - 3;
    const int dy = rect.Height() / 2 - 3;
    pDC->MoveTo(cx - dx, cy);
    pDC->LineTo(cx + dx + 1, cy);
    // The upright stroke turns the minus into a plus, so it is drawn only while the row is
    // collapsed.
    if (!bExpanded)
    {
        pDC->MoveTo(cx, cy - dy);
        pDC->LineTo(cx, cy + dy + 1);
    }
}

// Tests the same condition as OnDrawGridHeaderItemBorder, so both halves of a header item come
// either from this theme or from the XP code. Keep the two tests alike.
BOOL CZUVIVisualManager2003::OnFillGridHeaderItem(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect)
{
    if (m_hThemes[ThemeHeader] == nullptr || !IsRichColor())
        return CZUVIVisualManagerXP::OnFillGridHeaderItem(pGrid, pDC, rect);
    pDC->FillRect(rect, &ZUVIGlobalData.buttonFaceBrush);
    return TRUE;
}

BOOL CZUVIVisualManager2003::OnDrawGridHeaderItemBorder(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bPressed)
{
    if (m_hThemes[ThemeHeader] == nullptr || !IsRichColor())
        return CZUVIVisualManagerXP::OnDrawGridHeaderItemBorder(pGrid, pDC, rect, bPressed);
    // The normal state is used whatever bPressed says; the flag matters only to the fallback
    // above.
    DrawThemePart(ThemeHeader, pDC, HP_HEADERITEM, HIS_NORMAL, rect);
    return TRUE;
}

// Draws the left, right and top sides and leaves the bottom open. It has no fallback, so these
// lines appear at low colour depths too.
BOOL CZUVIVisualManager2003::OnDrawGridRowHeaderItemBorder(CZUVIGridCtrl*, CDC* pDC, CRect rect, BOOL)
{
    // the colour rather than the global pen, which this theme's bar colours may have outdated
    CZUVIPenSelector pen(*pDC, ZUVIGlobalData.barShadowColor);
    pDC->MoveTo(rect.left, rect.top);
    pDC->LineTo(rect.left, rect.bottom);
    // The rectangle's right side is exclusive, so right - 1 is the last column that belongs to the
    // item.
    pDC->MoveTo(rect.right - 1, rect.top);
    pDC->LineTo(rect.right - 1, rect.bottom);
    pDC->MoveTo(rect.left, rect.top);
    pDC->LineTo(rect.right - 1, rect.top);
    return TRUE;
}

BOOL CZUVIVisualManager2003::OnFillGridSelectAllAreaBackground(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL)
{
    // Shares the header item's fill, fallback included, so the corner matches the column headers
    // beside it.
    return OnFillGridHeaderItem(pGrid, pDC, rect);
}

void CZUVIVisualManager2003::OnDrawGridSelectAllMarkerEx(CZUVIGridCtrl*, CDC* pDC, CRect rect, int, BOOL bSelectAll)
{
    // These points are the top right, bottom right and bottom left corners, so the mark fills the
    // lower right half of the rectangle with its square corner at the bottom right.
    const POINT triangle[] = {{rect.right, rect.top}, {rect.right, rect.bottom}, {rect.left, rect.bottom}};
    CRgn region;
    region.CreatePolygonRgn(triangle, 3, WINDING);
    // Clipping to the region is what turns the rectangular fill below into a triangle. The region
    // is declared before the selector and so is destroyed after it.
    CZUVIClipSelector clip(*pDC, &region);
    pDC->FillSolidRect(rect, bSelectAll ? m_clrGridSelectAllMarker : m_clrSeparator);
}

BOOL CZUVIVisualManager2003::OnDrawGridSelectAllAreaBorder(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bPressed)
{
    return OnDrawGridHeaderItemBorder(pGrid, pDC, rect, bPressed);
}

void CZUVIVisualManager2003::OnDrawGridSortArrow(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bAscending)
{
    if (!IsRichColor())
    {
        CZUVIVisualManagerXP::OnDrawGridSortArrow(pGrid, pDC, rect, bAscending);
        return;
    }
    DrawSortMark(pDC, rect, bAscending);
}

void CZUVIVisualManager2003::OnFillGridRowLeftOffset(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect)
{
    // The choice here depends on the grid's own style setting, not on the colour depth as in most
    // methods of this theme.
    if (pGrid == nullptr || !pGrid->IsVisualManagerStyle())
    {
        CZUVIVisualManagerXP::OnFillGridRowLeftOffset(pGrid, pDC, rect);
        return;
    }
    CZUVIBkColorSelector back(*pDC, m_clrToolBarBottomLine);
    pDC->FillSolidRect(rect, m_clrToolBarBottomLine);
}

void CZUVIVisualManager2003::OnDrawGridSelectionBorder(CZUVIGridCtrl*, CDC* pDC, CRect rect)
{
    pDC->Draw3dRect(rect, m_clrHighlightGradientDark, m_clrHighlightGradientDark);
    // A second frame one pixel further in makes the border two pixels thick, all of it inside the
    // rectangle passed in.
    rect.DeflateRect(1, 1);
    pDC->Draw3dRect(rect, m_clrHighlightGradientDark, m_clrHighlightGradientDark);
}

COLORREF CZUVIVisualManager2003::GetGridHorzLineColor(CZUVIGridCtrl* pGrid)
{
    return IsRichColor() ? m_clrSeparator : CZUVIVisualManagerXP::GetGridHorzLineColor(pGrid);
}

// Works only with rich colours and a loaded header theme, the same condition under which the
// header items are drawn in this look. Otherwise the XP code fills the whole set.
BOOL CZUVIVisualManager2003::OnSetGridColorTheme(CZUVIGridCtrl* pGrid, CZUVIGridColors& colors)
{
    if (!IsRichColor() || m_hThemes[ThemeHeader] == nullptr)
        return CZUVIVisualManagerXP::OnSetGridColorTheme(pGrid, colors);
    const COLORREF dark = m_clrToolBarGradientDark;
    const COLORREF light = m_clrToolBarGradientLight;
    const COLORREF text = ZUVIGlobalData.barTextColor;
    colors.m_clrHorzLine = dark;
    colors.m_clrVertLine = dark;
    colors.m_EvenColors.m_clrBackground = light;
    colors.m_EvenColors.m_clrText = text;
    colors.m_OddColors.m_clrBackground = CZUVIDrawManager::MixColorsWeighted(dark, light, 1.0, 1, 1);
    colors.m_OddColors.m_clrText = text;
    colors.m_SelColors.m_clrBackground = m_clrHighlightMenuItem;
    // The selection fill is not a toolbar colour, so its text is chosen from the fill itself,
    // where the other rows take the bar text colour.
    colors.m_SelColors.m_clrText = TextOnFill(m_clrHighlightMenuItem);
    colors.m_GroupColors.m_clrBackground = dark;
    colors.m_GroupColors.m_clrGradient = light;
    colors.m_GroupColors.m_clrText = text;
    colors.m_GroupSelColors.m_clrBackground = m_clrHighlightGradientDark;
    colors.m_GroupSelColors.m_clrGradient = m_clrHighlightGradientLight;
    colors.m_GroupSelColors.m_clrText = text;
    colors.m_LeftOffsetColors.m_clrBackground = GetGridHeaderBackgroundColor(pGrid);
    // Reads back the vertical line colour, so it must stay below the assignment that sets it.
    colors.m_LeftOffsetColors.m_clrBorder = colors.m_clrVertLine;
    return TRUE;
}

void CZUVIVisualManager2003::OnFillGridColorSet(CZUVIGridCtrl* pGrid, CZUVIGridColorSet& colors, COLORREF clrBase)
{
    // The base call has to come first: it fills the set, including the background from which both
    // line colours are derived below. With fewer colours its result stands unchanged.
    CZUVIVisualManagerXP::OnFillGridColorSet(pGrid, colors, clrBase);
    if (!IsRichColor())
        return;
    // the lines in two shades of the set's own background
    colors.m_clrLine = CZUVIDrawManager::ScaleColor(colors.m_clrBackground, 85);
    colors.m_clrLineLight = CZUVIDrawManager::ScaleColor(colors.m_clrBackground, 95);
}

COLORREF CZUVIVisualManager2003::TextOnFill(COLORREF fill)
{
    // One channel at or below 100 is enough to count as dark, however bright the others are:
    // RGB(255, 230, 100) gets white text and RGB(255, 230, 101) gets black.
    const BOOL bDark = GetRValue(fill) <= 100 || GetGValue(fill) <= 100 || GetBValue(fill) <= 100;
    return bDark ? RGB(255, 255, 255) : RGB(0, 0, 0);
}
