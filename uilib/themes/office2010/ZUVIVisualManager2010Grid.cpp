// How the Office 2010 theme paints the planner and the grid: flat captions for days other than
// today, flat headers, and a grid selection that keeps its text readable once the grid loses the
// focus.

#include "uilib/themes/office2010/ZUVIVisualManager2010.h"

#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/grid/control/ZUVIGridCtrl.h"
#include "uilib/planner/views/ZUVIPlannerViewDay.h"
#include "uilib/planner/views/ZUVIPlannerViewMonth.h"
#include "uilib/planner/views/ZUVIPlannerViewMulti.h"

namespace
{
// A null view answers FALSE, so callers can test a view they did not check. IsKindOf also accepts
// derived classes, so a multi-day view passes the day test as well.
BOOL IsPlannerView2010(const CZUVIPlannerView* pView, CRuntimeClass* pClass)
{
    return pView != nullptr && pView->IsKindOf(pClass);
}
}  // namespace

// --- planner --------------------------------------------------------------------------------------

COLORREF CZUVIVisualManager2010::OnFillPlannerCaption(CDC* pDC, CZUVIPlannerView* pView, CRect rect, BOOL bToday,
                                                      BOOL bSelected, BOOL bNoBorder, BOOL bHorizontal)
{
    // Outside this style the 2007 look does the whole job. Inside it, the path splits into the
    // month header, today and the flat captions, in that order.
    if (!IsStyleInForce())
        return CZUVIVisualManager2007::OnFillPlannerCaption(pDC, pView, rect, bToday, bSelected, bNoBorder,
                                                            bHorizontal);
    const BOOL bMonth = IsPlannerView2010(pView, RUNTIME_CLASS(CZUVIPlannerViewMonth));
    // While the month view draws its header nothing is filled here, only the text colour is
    // returned. OnDrawPlannerHeader is what fills that band, with m_clrPlannerNcArea.
    if (bMonth && m_bPlannerDrawingHeader)
        return m_clrPlannerNcText;
    if (bToday)
    {
        // Today keeps the Office 2007 gradients; a style without a today border draws none.
        const BOOL bNoTodayBorder = bNoBorder || m_clrPlannerTodayCaptionBorder == kColorNotSet;
        CZUVIVisualManager2007::OnFillPlannerCaption(pDC, pView, rect, TRUE, bSelected, bNoTodayBorder, bHorizontal);
        return 0;
    }
    // Each trim leaves one pixel line of the caption unfilled. In a month cell with top 0 and
    // bottom 20 the fill covers rows 0 to 18. A day view keeps its left column free, and a
    // multi-day view keeps its top row free too, which is why it is tested inside the day branch.
    if (bMonth)
        rect.bottom--;
    else if (IsPlannerView2010(pView, RUNTIME_CLASS(CZUVIPlannerViewDay)))
    {
        rect.left++;
        if (IsPlannerView2010(pView, RUNTIME_CLASS(CZUVIPlannerViewMulti)))
            rect.top++;
    }
    pDC->FillSolidRect(rect, GetPlannerCellColor(pView, FALSE, TRUE));
    return 0;
}

void CZUVIVisualManager2010::OnDrawPlannerHeader(CDC* pDC, CZUVIPlannerView* pView, CRect rect)
{
    if (!IsStyleInForce())
    {
        CZUVIVisualManager2007::OnDrawPlannerHeader(pDC, pView, rect);
        return;
    }
    const BOOL bMonth = IsPlannerView2010(pView, RUNTIME_CLASS(CZUVIPlannerViewMonth));
    pDC->FillSolidRect(rect, bMonth ? m_clrPlannerNcArea : GetPlannerViewBaseColor(pView));
    // Only the header piece that begins at the view's left edge goes on to get the extra column.
    // Month views and null views stop here, because the downcast gives null for them.
    auto* pDay = DYNAMIC_DOWNCAST(CZUVIPlannerViewDay, pView);
    if (pDay == nullptr || rect.left != pDay->GetLeftEdge())
        return;
    // The one-pixel column uses the same colour call as the flat captions. In a multi-day view it
    // reaches one pixel below the header.
    CRect column(rect.left, rect.top, rect.left + 1, rect.bottom);
    if (pDay->IsKindOf(RUNTIME_CLASS(CZUVIPlannerViewMulti)))
        column.bottom++;
    pDC->FillSolidRect(column, GetPlannerCellColor(pView, FALSE, TRUE));
}

// --- grid -----------------------------------------------------------------------------------------

COLORREF CZUVIVisualManager2010::InactiveGridSelectionText(CZUVIGridCtrl* pGrid, COLORREF clrBase) const
{
    // The base text colour stays whenever the grid has the focus or there is no grid. Otherwise
    // the colour depends on whether the grid sits on a dialog.
    if (pGrid == nullptr || pGrid->IsFocused())
        return clrBase;
    return pGrid->IsDialogParent() ? ZUVIGlobalData.buttonTextColor : m_clrMenuBarBtnText;
}

COLORREF CZUVIVisualManager2010::OnFillGridItem(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bSelected,
                                                BOOL bActiveItem, BOOL bSortedColumn)
{
    // The base class does the painting whatever the style, and only the returned text colour may
    // change afterwards. The call goes straight to CZUVIVisualManager, past the 2007 class.
    const COLORREF clrText =
        CZUVIVisualManager::OnFillGridItem(pGrid, pDC, rect, bSelected, bActiveItem, bSortedColumn);
    // The active item keeps the base colour even without the focus, so only the other selected
    // items can change their text.
    if (!IsStyleInForce() || !bSelected || bActiveItem)
        return clrText;
    return InactiveGridSelectionText(pGrid, clrText);
}

COLORREF CZUVIVisualManager2010::OnFillGridSelectionBackground(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect,
                                                               BOOL bSelected, BOOL bSecond)
{
    const COLORREF clrText = CZUVIVisualManager::OnFillGridSelectionBackground(pGrid, pDC, rect, bSelected, bSecond);
    if (!IsStyleInForce() || !bSelected)
        return clrText;
    return InactiveGridSelectionText(pGrid, clrText);
}

COLORREF CZUVIVisualManager2010::GetGridHorzLineColor(CZUVIGridCtrl* pGrid)
{
    // Blue shares the 2007 line colour, as do grids that do not follow the visual manager. Of the
    // rest, Silver takes the bar shadow and the others take the dark toolbar gradient.
    if (!IsStyleInForce() || pGrid == nullptr || !pGrid->IsVisualManagerStyle() || m_nStyleScheme == Office2010_Blue)
        return CZUVIVisualManager2007::GetGridHorzLineColor(pGrid);
    return m_nStyleScheme == Office2010_Silver ? ZUVIGlobalData.barShadowColor : m_clrToolBarGradientDark;
}

// A selected item looks like a selected group row.
BOOL CZUVIVisualManager2010::OnSetGridColorTheme(CZUVIGridCtrl* pGrid, CZUVIGridColors& colors)
{
    // The 2007 theme must fill the colours first: group refers into the same structure, so the
    // copies below pick up the values just written.
    CZUVIVisualManager2007::OnSetGridColorTheme(pGrid, colors);
    const ZUVI_GRID_COLOR_DATA::ColorData& group = colors.m_GroupSelColors;
    colors.m_SelColors.m_clrBackground = group.m_clrBackground;
    colors.m_SelColors.m_clrText = group.m_clrText;
    colors.m_SelColors.m_clrBorder = group.m_clrBorder;
    colors.m_SelColors.m_clrGradient = group.m_clrGradient;
    return TRUE;
}
