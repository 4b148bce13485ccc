// Carbon's grids: items and selections on the plain system faces, colour themes and colour sets
// from the dark bar colours and the light highlights, and fixed darker, greener data bars and scales.

#include "uilib/themes/carbon/ZUVIVisualManagerCarbon.h"

#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/grid/look/ZUVIGridColors.h"
#include "uilib/grid/control/ZUVIGridCtrl.h"

namespace
{
// The dark tone is used twice in a data bar, as one end of the gradient and as the frame, so
// changing it moves both.
constexpr COLORREF kDataBarDark = RGB(44, 116, 69);
constexpr COLORREF kDataBarLight = RGB(60, 160, 95);
constexpr COLORREF kSelectionBorder = RGB(197, 197, 197);

// A null grid counts as unfocused, so the fill methods can pass their pointer unchecked and then
// take the button face branch.
BOOL CarbonGridFocused(const CZUVIGridCtrl* pGrid)
{
    return pGrid != nullptr && pGrid->IsFocused();
}

// A gradient-free cell look.
void SetCarbonCells(ZUVI_GRID_COLOR_DATA::ColorData& cells, COLORREF clrBackground, COLORREF clrText)
{
    // Only background and text are written. Gradient and border keep what the structure already
    // held, so a caller that wants a flat cell must set the gradient to kNoColor itself.
    cells.m_clrBackground = clrBackground;
    cells.m_clrText = clrText;
}
}  // namespace

void CZUVIVisualManagerCarbon::OnDrawGridDataBar(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect)
{
    // Each override here that has its own look tests the style first and hands the whole job to
    // Office 2007 when the style is not in force, so neither look mixes with the other.
    if (!IsStyleInForce())
    {
        CZUVIVisualManager2007::OnDrawGridDataBar(pGrid, pDC, rect);
        return;
    }
    CZUVIDrawManager(*pDC).FillGradient(rect, kDataBarDark, kDataBarLight, FALSE);
    // Draw3dRect takes one colour for the top and left edges and one for the bottom and right; the
    // same colour twice gives a flat one-pixel frame. It lies inside the rectangle, so it must
    // follow the gradient, which would otherwise cover it.
    pDC->Draw3dRect(rect, kDataBarDark, kDataBarDark);
}

void CZUVIVisualManagerCarbon::GetGridColorScaleColors(CZUVIGridCtrl* pGrid, COLORREF& clrLow, COLORREF& clrMiddle,
                                                       COLORREF& clrHigh)
{
    if (!IsStyleInForce())
    {
        CZUVIVisualManager2007::GetGridColorScaleColors(pGrid, clrLow, clrMiddle, clrHigh);
        return;
    }
    // All three outputs are overwritten with fixed colours, so whatever the caller passed in is
    // lost: a dark red for low, an amber for the middle and a dark green for high.
    clrLow = RGB(50, 0, 0);
    clrMiddle = RGB(174, 112, 0);
    clrHigh = RGB(0, 100, 0);
}

COLORREF CZUVIVisualManagerCarbon::GetGridSelectionBorderColor(CZUVIGridCtrl* pGrid)
{
    return IsStyleInForce() ? kSelectionBorder : CZUVIVisualManager2007::GetGridSelectionBorderColor(pGrid);
}

COLORREF CZUVIVisualManagerCarbon::GetGridPopupBorderColor(CWnd* pWnd)
{
    return IsStyleInForce() ? RGB(0, 0, 0) : CZUVIVisualManager2007::GetGridPopupBorderColor(pWnd);
}

COLORREF CZUVIVisualManagerCarbon::OnFillGridGroupByBoxBackground(CDC* pDC, CRect rect)
{
    // The base call comes before the style test because its painting is wanted in both cases; only
    // the text colour it returns is replaced when the style is in force.
    const COLORREF clrText = CZUVIVisualManager2007::OnFillGridGroupByBoxBackground(pDC, rect);
    return IsStyleInForce() ? ZUVIGlobalData.windowTextColor : clrText;
}

HBRUSH CZUVIVisualManagerCarbon::GetGridCaptionBrush(CZUVIGridCtrl* pGrid)
{
    // This skips the Office 2007 class and asks the XP one directly, with no style test, so the
    // brush comes from the same place whether or not the style is in force.
    return CZUVIVisualManagerXP::GetGridCaptionBrush(pGrid);
}

COLORREF CZUVIVisualManagerCarbon::GetItemTextColorByState(BOOL bState)
{
    return IsStyleInForce() ? ZUVIGlobalData.barTextColor : CZUVIVisualManager2007::GetItemTextColorByState(bState);
}

// Selected items sit on the button face, or on the highlight while the grid has the focus; the
// active item on the window colour.
COLORREF CZUVIVisualManagerCarbon::OnFillGridItem(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bSelected,
                                                  BOOL bActiveItem, BOOL bSortedColumn)
{
    if (!IsStyleInForce())
        return CZUVIVisualManager2007::OnFillGridItem(pGrid, pDC, rect, bSelected, bActiveItem, bSortedColumn);
    // The active item is tested before the selection, so an item that is both active and selected
    // gets the window colour and not the highlight.
    if (bActiveItem)
    {
        pDC->FillRect(rect, &ZUVIGlobalData.windowBrush);
        return kNoColor;
    }
    if (bSelected)
    {
        // Each brush is paired with the text colour of the same system role. Change them together,
        // or selected text may no longer stand out from its background.
        if (CarbonGridFocused(pGrid))
        {
            pDC->FillRect(rect, &ZUVIGlobalData.highlightBrush);
            return ZUVIGlobalData.highlightTextColor;
        }
        pDC->FillRect(rect, &ZUVIGlobalData.buttonFaceBrush);
        return ZUVIGlobalData.buttonTextColor;
    }
    // kNoColor stands for no sorted column tint, and a null grid yields it too. An ordinary item
    // therefore gets no fill at all here, and what was already painted under it stays visible.
    const COLORREF clrSorted = pGrid != nullptr ? pGrid->GetSortedColumnColor() : kNoColor;
    if (bSortedColumn && clrSorted != kNoColor)
        pDC->FillSolidRect(rect, clrSorted);
    return kNoColor;
}

COLORREF CZUVIVisualManagerCarbon::OnFillGridSelectionBackground(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect,
                                                                 BOOL bSelected, BOOL bSecond)
{
    if (!IsStyleInForce())
        return CZUVIVisualManager2007::OnFillGridSelectionBackground(pGrid, pDC, rect, bSelected, bSecond);
    // Nothing is painted for an unselected area; only the returned colour differs, and bSecond
    // decides whether there is one.
    if (!bSelected)
        return bSecond ? m_clrHighlightBorder : kNoColor;
    if (CarbonGridFocused(pGrid))
    {
        pDC->FillRect(rect, &ZUVIGlobalData.highlightBrush);
        return ZUVIGlobalData.highlightTextColor;
    }
    pDC->FillRect(rect, &ZUVIGlobalData.buttonFaceBrush);
    // The fill matches an unfocused item in OnFillGridItem, but the returned colour is the
    // highlight border and not the button text.
    return m_clrHighlightBorder;
}

// Dark rows, headers and group rows in the bar colours; selections in the light highlights with dark
// text and frames.
BOOL CZUVIVisualManagerCarbon::OnSetGridColorTheme(CZUVIGridCtrl* pGrid, CZUVIGridColors& colors)
{
    // The base theme is applied first and Carbon then overwrites single fields. A field not set
    // below, such as the border of the even and odd rows, keeps its base value.
    const BOOL bResult = CZUVIVisualManager2007::OnSetGridColorTheme(pGrid, colors);
    if (!IsStyleInForce())
        return bResult;
    const CZUVIGlobalData& global = ZUVIGlobalData;
    colors.m_clrBackground = global.barFaceColor;
    colors.m_clrText = global.barTextColor;
    // Even rows take the dark toolbar colour and odd rows the bar face, which gives the striping.
    // The gradients have to be cleared separately because SetCarbonCells leaves the base theme's
    // values in place.
    SetCarbonCells(colors.m_EvenColors, m_clrToolBarGradientDark, m_clrToolBarBtnText);
    colors.m_EvenColors.m_clrGradient = kNoColor;
    SetCarbonCells(colors.m_OddColors, global.barFaceColor, global.barTextColor);
    colors.m_OddColors.m_clrGradient = kNoColor;
    SetCarbonCells(colors.m_GroupColors, m_clrToolBarGradientDark, m_clrToolBarBtnText);
    // Group rows are the one unselected kind with a real gradient, from the dark toolbar colour to
    // the light one.
    colors.m_GroupColors.m_clrGradient = m_clrToolBarGradientLight;
    // Selected rows and selected group rows get identical colours, so both go through one loop.
    // The selected header is set apart further down because its border is the pressed button's.
    for (ZUVI_GRID_COLOR_DATA::ColorData* pSelected : {&colors.m_GroupSelColors, &colors.m_SelColors})
    {
        SetCarbonCells(*pSelected, m_clrHighlightGradientLight, m_clrPressedButtonBorder);
        pSelected->m_clrGradient = m_clrHighlightGradientDark;
        pSelected->m_clrBorder = m_clrHighlightDnGradientDark;
    }
    SetCarbonCells(colors.m_HeaderColors, m_clrToolBarGradientDark, global.barTextColor);
    colors.m_HeaderColors.m_clrGradient = kNoColor;
    colors.m_HeaderColors.m_clrBorder = m_clrToolBarGradientLight;
    SetCarbonCells(colors.m_HeaderSelColors, m_clrHighlightGradientLight, m_clrPressedButtonBorder);
    colors.m_HeaderSelColors.m_clrGradient = m_clrHighlightGradientDark;
    colors.m_HeaderSelColors.m_clrBorder = m_clrPressedButtonBorder;
    colors.m_LeftOffsetColors.m_clrBackground = m_clrToolBarGradientDark;
    colors.m_LeftOffsetColors.m_clrBorder = global.barShadowColor;
    colors.m_clrHorzLine = colors.m_clrVertLine = global.barShadowColor;
    // TRUE is returned whatever the base answered, since the colours have been changed by now.
    return TRUE;
}

void CZUVIVisualManagerCarbon::OnFillGridColorSet(CZUVIGridCtrl* pGrid, CZUVIGridColorSet& colors, COLORREF clrBase)
{
    CZUVIVisualManager2007::OnFillGridColorSet(pGrid, colors, clrBase);
    // A grid that has a window but does not follow the visual manager keeps the base colours. A
    // null grid, or one without a window yet, cannot be asked and gets the Carbon colours.
    if (!IsStyleInForce() || (pGrid != nullptr && pGrid->GetSafeHwnd() != nullptr && !pGrid->IsVisualManagerStyle()))
        return;
    const CZUVIGlobalData& global = ZUVIGlobalData;
    // Both background colours are set alike, so a gradient drawn between them comes out flat; the
    // selection pair below is treated the same way.
    colors.m_clrBackground = colors.m_clrBackground2 = global.barFaceColor;
    // The cell colour is derived from the bar face, so it stays slightly darker than the
    // background when the style document changes that face.
    colors.m_clrCell = CZUVIDrawManager::ColorMakeDarker(global.barFaceColor, 0.1);
    colors.m_clrLine = colors.m_clrLineLight = global.barShadowColor;
    colors.m_clrFrame = global.barLightColor;
    colors.m_clrShadow = m_clrMenuShadowTint;
    colors.m_clrSelection = colors.m_clrSelection2 = global.highlightColor;
}
