// The Visual Studio 2012 family's grid: flat headers in the bar face with separator lines, and a
// flat colour set handed to the grid; most row and item fills are the plain base theme's, not the
// gradients of the older themes.

#include "uilib/themes/vs2012/ZUVIVisualManagerVS2012.h"

#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/drawing/theme/ZUVIMenuGlyphSet.h"
#include "uilib/grid/look/ZUVIGridColors.h"
#include "uilib/grid/control/ZUVIGridCtrl.h"

namespace
{
// Paints the grid's headers, borders, arrows and data bars and supplies the colours the grid uses
// for itself. Drawing with an own look depends on IsRich() and in places on this test, which is
// FALSE for a null grid; otherwise the call goes to VS2010 or straight to the root manager class.
// Several row and item fills go to the root class unconditionally. OnSetGridColorTheme and
// OnFillGridColorSet paint nothing: they write colours into a structure of the caller's, and the
// first lets the base class fill it before replacing parts.
BOOL UsesThemeColors(const CZUVIGridCtrl* pGrid)
{
    return pGrid != nullptr && pGrid->IsVisualManagerStyle();
}

// Draws with whatever pen is selected, so callers select one first. LineTo leaves out its end
// point: a line from (0, 0) to (10, 0) covers x = 0 to 9, which is why callers pass rect.right or
// rect.bottom as the end.
void DrawLine(CDC* pDC, CPoint from, CPoint to)
{
    pDC->MoveTo(from);
    pDC->LineTo(to);
}

// Black on a light accent hilite, white on a dark one.
COLORREF TextOn(COLORREF color)
{
    // All three channels must exceed 128 for black text. RGB(200, 220, 240) gets black, while
    // RGB(28, 151, 234) fails on red and gets white.
    return GetRValue(color) > 128 && GetGValue(color) > 128 && GetBValue(color) > 128 ? RGB(0, 0, 0)
                                                                                      : RGB(255, 255, 255);
}
}  // namespace

BOOL CZUVIVisualManagerVS2012::OnFillGridBackground(CDC* pDC, CRect rect)
{
    return CZUVIVisualManager::OnFillGridBackground(pDC, rect);
}

// The fallback is the root class, not VS2010. OnFillGridRowHeaderBackground forwards here, so
// column and row headers share this fill and a change affects both.
BOOL CZUVIVisualManagerVS2012::OnFillGridHeaderItem(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect)
{
    if (!IsRich() || !UsesThemeColors(pGrid))
        return CZUVIVisualManager::OnFillGridHeaderItem(pGrid, pDC, rect);
    pDC->FillRect(rect, &ZUVIGlobalData.barFaceBrush);
    return TRUE;
}

BOOL CZUVIVisualManagerVS2012::OnFillGridRowHeaderBackground(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect)
{
    return OnFillGridHeaderItem(pGrid, pDC, rect);
}

BOOL CZUVIVisualManagerVS2012::OnFillGridSelectAllAreaBackground(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect,
                                                                 BOOL bPressed)
{
    if (!IsRich() || !UsesThemeColors(pGrid))
        return CZUVIVisualManager::OnFillGridSelectAllAreaBackground(pGrid, pDC, rect, bPressed);
    pDC->FillRect(rect, &ZUVIGlobalData.barFaceBrush);
    return TRUE;
}

// Works from the inside out: pressed fill, separator, then the horizontal lines. The fill stops
// one pixel short of the right edge, where the separator runs, but it covers the bottom row, so
// the bottom line has to be drawn after it.
BOOL CZUVIVisualManagerVS2012::OnDrawGridHeaderItemBorder(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bPressed)
{
    if (!IsRich() || pGrid == nullptr)
        return CZUVIVisualManagerVS2010::OnDrawGridHeaderItemBorder(pGrid, pDC, rect, bPressed);
    if (bPressed)
    {
        CRect fill = rect;
        fill.right--;
        pDC->FillRect(fill, &m_brHighlightDn);
    }
    // The separator is inset by a fifth of the height at both ends. At a height of 20 the gap is 4
    // and the line covers rows 4 to 15; below a height of 5 the integer division gives 0 and the
    // line runs the full height.
    const int nGap = rect.Height() / 5;
    {
        CZUVIPenSelector separator(*pDC, &m_penSeparator);
        DrawLine(pDC, CPoint(rect.right - 1, rect.top + nGap), CPoint(rect.right - 1, rect.bottom - nGap));
    }
    const BOOL bThemeColors = UsesThemeColors(pGrid);
    const CZUVIGlobalData& g = ZUVIGlobalData;
    // The block above ends the first pen selector before this one begins, so the two do not
    // overlap on the same DC.
    CZUVIPenSelector line(*pDC, bThemeColors ? g.barShadowColor : g.barDarkShadowColor);
    if (!bThemeColors)
        DrawLine(pDC, rect.TopLeft(), CPoint(rect.right, rect.top));
    DrawLine(pDC, CPoint(rect.left, rect.bottom - 1), CPoint(rect.right, rect.bottom - 1));
    return FALSE;
}

BOOL CZUVIVisualManagerVS2012::OnDrawGridRowHeaderItemBorder(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bPressed)
{
    if (!IsRich())
        return CZUVIVisualManagerVS2010::OnDrawGridRowHeaderItemBorder(pGrid, pDC, rect, bPressed);
    {
        // The horizontal lines stop before the last column, which is left to the right-hand shadow
        // line. They do cover the left column, so the left shadow line, drawn later, takes over
        // both corner pixels there. Reversing the two steps would put separator colour in those
        // corners.
        CZUVIPenSelector separator(*pDC, &m_penSeparator);
        DrawLine(pDC, rect.TopLeft(), CPoint(rect.right - 1, rect.top));
        DrawLine(pDC, CPoint(rect.left, rect.bottom - 1), CPoint(rect.right - 1, rect.bottom - 1));
    }
    CZUVIPenSelector shadow(*pDC, ZUVIGlobalData.barShadowColor);
    DrawLine(pDC, rect.TopLeft(), CPoint(rect.left, rect.bottom));
    DrawLine(pDC, CPoint(rect.right - 1, rect.top), CPoint(rect.right - 1, rect.bottom));
    return FALSE;
}

BOOL CZUVIVisualManagerVS2012::OnDrawGridSelectAllAreaBorder(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bPressed)
{
    if (!IsRich())
        return CZUVIVisualManagerVS2010::OnDrawGridSelectAllAreaBorder(pGrid, pDC, rect, bPressed);
    pDC->Draw3dRect(rect, m_clrSeparator, m_clrSeparator);
    return FALSE;
}

void CZUVIVisualManagerVS2012::OnDrawGridSortArrow(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bAscending)
{
    if (!IsRich())
    {
        CZUVIVisualManagerVS2010::OnDrawGridSortArrow(pGrid, pDC, rect, bAscending);
        return;
    }
    // The arrow's variant follows the text colour currently set in the DC, so the caller has to
    // set that colour before asking for the arrow.
    const int nVariant = CZUVIDrawManager::IsLightColor(pDC->GetTextColor()) ? GlyphWhite : GlyphDisabledOnDark;
    CZUVIMenuGlyphSet::Draw(pDC, bAscending ? CZUVIMenuGlyphSet::ArrowUpLarge : CZUVIMenuGlyphSet::ArrowDownLarge, rect,
                            nVariant);
}

COLORREF CZUVIVisualManagerVS2012::OnFillGridGroupByBoxBackground(CDC* pDC, CRect rect)
{
    if (!IsRich())
        return CZUVIVisualManagerVS2010::OnFillGridGroupByBoxBackground(pDC, rect);
    pDC->FillRect(rect, &ZUVIGlobalData.barFaceBrush);
    return ZUVIGlobalData.barTextColor;
}

COLORREF CZUVIVisualManagerVS2012::OnFillGridGroupByBoxTitleBackground(CDC* pDC, CRect rect)
{
    return CZUVIVisualManager::OnFillGridGroupByBoxTitleBackground(pDC, rect);
}

COLORREF CZUVIVisualManagerVS2012::GetGridGroupByBoxLineColor()
{
    return IsRich() ? m_clrSeparator : CZUVIVisualManager::GetGridGroupByBoxLineColor();
}

void CZUVIVisualManagerVS2012::OnDrawGridColumnHeaderItem(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect)
{
    if (!IsRich())
    {
        CZUVIVisualManagerVS2010::OnDrawGridColumnHeaderItem(pGrid, pDC, rect);
        return;
    }
    pDC->FillRect(rect, &m_brMenuBkgnd);
    pDC->Draw3dRect(rect, m_clrSeparator, m_clrSeparator);
}

COLORREF CZUVIVisualManagerVS2012::GetGridHeaderBackgroundColor(CZUVIGridCtrl* pGrid)
{
    if (!IsRich() || pGrid == nullptr || !pGrid->IsControlBarColors())
        return CZUVIVisualManagerVS2010::GetGridHeaderBackgroundColor(pGrid);
    return IsDarkPalette() ? ZUVIGlobalData.barDarkShadowColor : m_clrHighlight;
}

void CZUVIVisualManagerVS2012::OnFillGridRowLeftOffset(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect)
{
    CZUVIVisualManager::OnFillGridRowLeftOffset(pGrid, pDC, rect);
}

COLORREF CZUVIVisualManagerVS2012::OnFillGridGroupRowBackground(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect,
                                                                BOOL bSelected)
{
    return CZUVIVisualManager::OnFillGridGroupRowBackground(pGrid, pDC, rect, bSelected);
}

COLORREF CZUVIVisualManagerVS2012::OnFillGridItem(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bSelected,
                                                  BOOL bActiveItem, BOOL bSortedColumn)
{
    return CZUVIVisualManager::OnFillGridItem(pGrid, pDC, rect, bSelected, bActiveItem, bSortedColumn);
}

void CZUVIVisualManagerVS2012::OnDrawGridHeaderImageFrame(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bPressed)
{
    if (!IsRich())
    {
        CZUVIVisualManagerVS2010::OnDrawGridHeaderImageFrame(pGrid, pDC, rect, bPressed);
        return;
    }
    // The rect shrinks first, so the fill and the frame both stay one pixel inside the given area.
    // The frame comes last because it lies on the edge of the fill.
    rect.DeflateRect(1, 1);
    if (bPressed)
        OnFillHighlightedArea(pDC, rect, &m_brHighlight, nullptr);
    pDC->Draw3dRect(rect, m_clrHighlightBorder, m_clrHighlightBorder);
}

void CZUVIVisualManagerVS2012::OnDrawGridSelectionBorder(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect)
{
    if (!IsRich())
    {
        CZUVIVisualManagerVS2010::OnDrawGridSelectionBorder(pGrid, pDC, rect);
        return;
    }
    const COLORREF border = ZUVIGlobalData.barDarkShadowColor;
    pDC->Draw3dRect(rect, border, border);
    // A second frame one pixel further in makes the border two pixels thick.
    rect.DeflateRect(1, 1);
    pDC->Draw3dRect(rect, border, border);
}

void CZUVIVisualManagerVS2012::OnDrawGridDataBar(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect)
{
    if (!IsRich())
    {
        CZUVIVisualManagerVS2010::OnDrawGridDataBar(pGrid, pDC, rect);
        return;
    }
    pDC->FillSolidRect(rect, IsDarkTheme() ? RGB(62, 109, 171) : RGB(183, 203, 228));
}

void CZUVIVisualManagerVS2012::GetGridColorScaleColors(CZUVIGridCtrl* pGrid, COLORREF& clrLow, COLORREF& clrMiddle,
                                                       COLORREF& clrHigh)
{
    // The base class has to run first: outside the rich look its three colours are the result, and
    // the light branch below derives its own from them. Only the dark branch replaces them
    // outright.
    CZUVIVisualManager::GetGridColorScaleColors(pGrid, clrLow, clrMiddle, clrHigh);
    if (!IsRich())
        return;
    if (IsDarkTheme())
    {
        clrLow = RGB(50, 0, 0);
        clrMiddle = RGB(174, 112, 0);
        clrHigh = RGB(0, 100, 0);
        return;
    }
    clrLow = Lighter(clrLow, 0.2);
    clrMiddle = Lighter(clrMiddle, 0.2);
    clrHigh = Lighter(clrHigh, 0.2);
}

COLORREF CZUVIVisualManagerVS2012::GetGridHorzLineColor(CZUVIGridCtrl* pGrid)
{
    // A grid with theme colours in the dark theme takes the VS2010 line colour; other grids in the
    // rich look get the bar shadow.
    if (!IsRich() || (UsesThemeColors(pGrid) && IsDarkTheme()))
        return CZUVIVisualManagerVS2010::GetGridHorzLineColor(pGrid);
    return ZUVIGlobalData.barShadowColor;
}

BOOL CZUVIVisualManagerVS2012::IsGridScrollBarThemed()
{
    // Depends on the style alone; IsRich() is not asked.
    return m_Style != Light;
}

COLORREF CZUVIVisualManagerVS2012::GetGridExtraColor()
{
    return CZUVIVisualManager::GetGridExtraColor();
}

COLORREF CZUVIVisualManagerVS2012::OnFillGridSelectionBackground(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect,
                                                                 BOOL bSelected, BOOL bSecond)
{
    return CZUVIVisualManager::OnFillGridSelectionBackground(pGrid, pDC, rect, bSelected, bSecond);
}

BOOL CZUVIVisualManagerVS2012::OnSetGridColorTheme(CZUVIGridCtrl* pGrid, CZUVIGridColors& colors)
{
    // The base class must fill the structure first, because the assignments below keep its
    // gradient angles and some of its border colours. Outside the rich look its colours stand
    // unchanged.
    CZUVIVisualManagerVS2010::OnSetGridColorTheme(pGrid, colors);
    if (!IsRich())
        return TRUE;
    const CZUVIGlobalData& g = ZUVIGlobalData;
    const BOOL bCellNavigation = pGrid != nullptr && pGrid->IsCellNavigationForced();
    // Forced cell navigation gives the grid the plain tree background. The null tree and the FALSE
    // flags ask for the unselected colour.
    const COLORREF back = bCellNavigation ? GetTreeControlBkColor(nullptr, FALSE, FALSE, FALSE) : g.barLightColor;
    colors.m_clrBackground = back;
    colors.m_clrText = g.barTextColor;

    const COLORREF even =
        bCellNavigation ? back : CZUVIDrawManager::MixColorsWeighted(g.barFaceColor, g.barHighlightColor, 1.0, 1, 1);
    // The right side is built in full before it is assigned, so the old angle and border can still
    // be read from the member being replaced. Here kNoColor stands in the gradient's place,
    // leaving a single background colour.
    colors.m_EvenColors = {even, g.barTextColor, kNoColor, colors.m_EvenColors.m_nGradientAngle,
                           colors.m_EvenColors.m_clrBorder};
    // This first value counts only under forced cell navigation, where both row colours come from
    // the same background. Otherwise the next step replaces it: the Light style darkens the even
    // colour by just 0.01, and other styles use the bar's light colour.
    COLORREF odd = IsDarkPalette() ? Lighter(even, 0.2) : Darker(even, 0.05);
    if (!bCellNavigation)
        odd = m_Style == Light ? Darker(even, 0.01) : g.barLightColor;
    colors.m_OddColors = {odd, g.barTextColor, kNoColor, colors.m_OddColors.m_nGradientAngle,
                          colors.m_OddColors.m_clrBorder};
    colors.m_LeftOffsetColors = {g.barLightColor, g.barTextColor, kNoColor, colors.m_LeftOffsetColors.m_nGradientAngle,
                                 g.barShadowColor};
    const ZUVI_GRID_COLOR_DATA::ColorData group = {g.barFaceColor, g.barTextColor, kNoColor,
                                                   colors.m_GroupColors.m_nGradientAngle, g.barShadowColor};
    colors.m_GroupColors = group;
    colors.m_GroupSelColors = group;
    colors.m_HeaderColors.m_clrBackground = kNoColor;
    colors.m_clrHorzLine = g.barShadowColor;
    colors.m_clrVertLine = g.barShadowColor;
    // The blue palette leaves here, so it keeps the base class's selection colours and header
    // text. The row, group and line colours set above still apply to it.
    if (IsBluePalette())
        return TRUE;
    const COLORREF selectedText = TextOn(m_clrAccentHilite);
    colors.m_SelColors = {m_clrAccentHilite, selectedText, kNoColor, colors.m_SelColors.m_nGradientAngle,
                          colors.m_SelColors.m_clrBorder};
    colors.m_HeaderColors.m_clrText = g.barTextColor;
    colors.m_HeaderColors.m_clrGradient = kNoColor;
    colors.m_HeaderColors.m_clrBorder = g.barShadowColor;
    colors.m_HeaderSelColors = {m_clrAccentHilite, selectedText, kNoColor, colors.m_HeaderSelColors.m_nGradientAngle,
                                g.barShadowColor};
    return TRUE;
}

// A focused single-line grid with its own colours shows the expand box of its selected row in the
// bar text, not in the system's selection text.
COLORREF CZUVIVisualManagerVS2013::GetGridExpandBoxColor(CZUVIGridCtrl* pGrid, BOOL bSelected, BOOL bExpanded)
{
    if (!IsRich() || pGrid == nullptr || !bSelected || !pGrid->IsSingleLineRows() || UsesThemeColors(pGrid) ||
        !pGrid->IsFocused())
        return CZUVIVisualManagerVS2012::GetGridExpandBoxColor(pGrid, bSelected, bExpanded);
    // Blue is the exception and keeps the highlight text colour.
    return m_Style == Blue ? ZUVIGlobalData.highlightTextColor : ZUVIGlobalData.barTextColor;
}

// The set is built from the bar colours and the accent; a base colour only tints the cells of a
// light theme.
void CZUVIVisualManagerVS2012::OnFillGridColorSet(CZUVIGridCtrl* pGrid, CZUVIGridColorSet& colors, COLORREF clrBase)
{
    // Only a grid that has a window and has the manager style switched off counts as having its
    // own look. A null grid or one without a window still gets the themed set, unlike in
    // UsesThemeColors, where null means no theme colours.
    const BOOL bOwnLook = pGrid != nullptr && pGrid->GetSafeHwnd() != nullptr && !pGrid->IsVisualManagerStyle();
    if (!IsRich() || IsBluePalette() || bOwnLook)
    {
        CZUVIVisualManagerVS2010::OnFillGridColorSet(pGrid, colors, clrBase);
        return;
    }
    const CZUVIGlobalData& g = ZUVIGlobalData;
    const BOOL bDark = IsDarkTheme();
    // Two different values both mean that the caller gave no base colour.
    const BOOL bNoBase = clrBase == 0xFF000000 || clrBase == kNoColor;
    colors.m_clrBackground = g.barLightColor;
    // The same mix as the even row colour in OnSetGridColorTheme, so the two have to change
    // together to stay alike.
    colors.m_clrBackground2 = CZUVIDrawManager::MixColorsWeighted(g.barFaceColor, g.barHighlightColor, 1.0, 1, 1);
    if (bDark)
        colors.m_clrCell = g.barLightColor;
    else
        colors.m_clrCell = bNoBase ? Darker(colors.m_clrBackground2, 0.05) : Lightness(clrBase, 0.9);
    colors.m_clrMarker1 = m_clrAccent;
    colors.m_clrMarker2 = m_clrAccentHilite;
    // Outside the dark theme both line colours are scaled from m_clrCell, so the cell colour must
    // be set before them. Without a base colour they use 85 and 95 and differ; with one, both use
    // 85 and come out equal.
    colors.m_clrLine = bDark ? m_clrSeparator : Scale(colors.m_clrCell, 85);
    colors.m_clrLineLight = bDark ? m_clrSeparator : Scale(colors.m_clrCell, bNoBase ? 95 : 85);
    colors.m_clrFrame = g.barDarkShadowColor;
    colors.m_clrShadow = g.barFaceColor;
    colors.m_clrSelection = m_clrAccentLight;
    colors.m_clrSelection2 = m_clrAccent;
}
