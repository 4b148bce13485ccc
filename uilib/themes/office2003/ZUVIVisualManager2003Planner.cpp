// How the Office 2003 theme colours the planner: today's caption and the time line in the today
// colours, working and non-working time derived from one base colour per planner.

#include "uilib/themes/office2003/ZUVIVisualManager2003.h"

#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/planner/control/ZUVIPlannerManagerCtrl.h"
#include "uilib/planner/views/ZUVIPlannerView.h"
#include "uilib/planner/views/ZUVIPlannerViewSchedule.h"

// Makes the non-working shade from a working colour. White becomes the system's button face colour
// instead of a computed grey. Others are scaled in lightness, so 0.5 becomes 0.42 for a colour
// that is not fully saturated.
COLORREF CZUVIVisualManager2003::DarkenPlannerColor(COLORREF color)
{
    if (color == RGB(255, 255, 255))
        return ZUVIGlobalData.buttonFaceColor;
    double hue = 0, saturation = 0, lightness = 0;
    CZUVIDrawManager::RGBToHSL(color, &hue, &saturation, &lightness);
    // fully saturated colours turn a little toward red instead of only darkening
    if (saturation == 1.0)
        return CZUVIDrawManager::HSLToRGB(hue * 0.84, lightness * 0.95, saturation);
    return CZUVIDrawManager::HSLToRGB(hue, lightness * 0.84, saturation);
}

// The one source for working, non-working and line colours. A background set on the planner
// control wins; without a view, a planner or such a background, the theme's own m_clrPlannerWork
// applies.
COLORREF CZUVIVisualManager2003::GetPlannerViewBaseColor(CZUVIPlannerView* pView)
{
    const CZUVIPlannerManagerCtrl* pPlanner = pView != nullptr ? pView->GetPlanner() : nullptr;
    if (pPlanner != nullptr && pPlanner->GetBackgroundColor() != CZUVIPlannerManagerCtrl::kNoBackground)
        return pPlanner->GetBackgroundColor();
    return m_clrPlannerWork;
}

COLORREF CZUVIVisualManager2003::GetPlannerWorkingColor(CZUVIPlannerView* pView)
{
    return GetPlannerViewBaseColor(pView);
}

// Derived from the working colour, so a background set on the planner changes both shades
// together.
COLORREF CZUVIVisualManager2003::GetPlannerNonWorkingColor(CZUVIPlannerView* pView)
{
    return DarkenPlannerColor(GetPlannerWorkingColor(pView));
}

// Only today's caption in rich colour is painted here. On that path bSelected and bNoLine have no
// effect, and the line is drawn regardless.
COLORREF CZUVIVisualManager2003::OnFillPlannerCaption(CDC* pDC, CZUVIPlannerView* pView, CRect rect, BOOL bToday,
                                                      BOOL bSelected, BOOL bNoLine, BOOL bHorizontal)
{
    if (!bToday || !IsRichColor())
        return CZUVIVisualManagerXP::OnFillPlannerCaption(pDC, pView, rect, bToday, bSelected, bNoLine, bHorizontal);
    // Frees the row for the border line. A caption from 0 to 20 shrinks to 1 to 19; the fill ends
    // at row 18 and the line takes row 19.
    rect.DeflateRect(1, 1);
    CZUVIDrawManager(*pDC).FillGradient(rect, m_clrPlannerTodayFill, ZUVIGlobalData.buttonFaceColor, bHorizontal);
    CZUVIPenSelector pen(*pDC, &m_penPlannerTodayBorder);
    pDC->MoveTo(rect.left, rect.bottom);
    pDC->LineTo(rect.right, rect.bottom);
    return ZUVIGlobalData.buttonTextColor;
}

void CZUVIVisualManager2003::OnFillPlannerBackground(CDC* pDC, CZUVIPlannerView* pView, CRect rect, BOOL bWorkingTime)
{
    if (!IsRichColor())
    {
        // Calls the root manager directly, passing over the XP class, as GetPlannerCellColor does.
        CZUVIVisualManager::OnFillPlannerBackground(pDC, pView, rect, bWorkingTime);
        return;
    }
    COLORREF color = bWorkingTime ? GetPlannerWorkingColor(pView) : GetPlannerNonWorkingColor(pView);
    // The value that marks a missing background is no colour to paint with, so the planner's base
    // colour is tried instead.
    if (color == CZUVIPlannerManagerCtrl::kNoBackground)
        color = GetPlannerViewBaseColor(pView);
    CBrush brush(color);
    pDC->FillRect(rect, &brush);
}

// The planner asks with its first flag set for the lines of non-working time.
COLORREF CZUVIVisualManager2003::GetPlannerCellColor(CZUVIPlannerView* pView, BOOL bNonWorking, BOOL bDarker)
{
    // The flag here has the opposite sense to bWorkingTime in OnFillPlannerBackground; mixing them
    // up would swap the two shades.
    if (!IsRichColor())
        return CZUVIVisualManager::GetPlannerCellColor(pView, bNonWorking, bDarker);
    COLORREF color = bNonWorking ? GetPlannerNonWorkingColor(pView) : GetPlannerWorkingColor(pView);
    if (color == CZUVIPlannerManagerCtrl::kNoBackground)
        color = GetPlannerViewBaseColor(pView);
    // Lines are a percentage of the cell's own colour, so they stay slightly darker than the cell
    // on any background: a channel of 200 becomes about 190, or 170 with bDarker.
    return CZUVIDrawManager::ScaleColor(color, bDarker ? 85 : 95);
}

// The schedule view has its time line down the side, so its gradient runs sideways and the border
// is on the right. Other views have it across the top, with a vertical gradient and the border
// below.
void CZUVIVisualManager2003::OnDrawPlannerTimeLine(CDC* pDC, CZUVIPlannerView* pView, CRect rect)
{
    if (!IsRichColor())
    {
        CZUVIVisualManagerXP::OnDrawPlannerTimeLine(pDC, pView, rect);
        return;
    }
    CZUVIDrawManager dm(*pDC);
    CZUVIPenSelector pen(*pDC, &m_penPlannerTodayBorder);
    if (pView != nullptr && pView->IsKindOf(RUNTIME_CLASS(CZUVIPlannerViewSchedule)))
    {
        dm.FillGradient(rect, ZUVIGlobalData.buttonFaceColor, m_clrPlannerTodayFill, FALSE);
        pDC->MoveTo(rect.right, rect.top);
        pDC->LineTo(rect.right, rect.bottom);
        return;
    }
    dm.FillGradient(rect, m_clrPlannerTodayFill, ZUVIGlobalData.buttonFaceColor, TRUE);
    pDC->MoveTo(rect.left, rect.bottom);
    pDC->LineTo(rect.right, rect.bottom);
}
