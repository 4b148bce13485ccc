// How the skinned Office 2007 look colours the planner: every colour derives from one base colour per
// view by fixed saturation and value factors, so that a planner tinted by the application keeps the
// look; today's captions take the style's fixed orange gradients.

#include "uilib/themes/office2007/ZUVIVisualManager2007.h"

#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/planner/control/ZUVIPlannerManagerCtrl.h"
#include "uilib/planner/views/ZUVIPlannerView.h"
#include "uilib/planner/views/ZUVIPlannerViewDay.h"
#include "uilib/planner/views/ZUVIPlannerViewMonth.h"
#include "uilib/planner/views/ZUVIPlannerViewSchedule.h"

#include <algorithm>

namespace
{
// Null gives FALSE, so callers may pass the view on untested. IsKindOf also matches classes
// derived from pClass.
BOOL IsPlannerViewOf(const CZUVIPlannerView* pView, CRuntimeClass* pClass)
{
    return pView != nullptr && pView->IsKindOf(pClass);
}

void FramePlannerRect(CDC* pDC, const CRect& rect, COLORREF color)
{
    // Equal colours make Draw3dRect a flat one-pixel frame that lies inside the rectangle and
    // leaves its interior untouched. Callers enlarge the rectangle when the line has to fall
    // outside the area they filled.
    pDC->Draw3dRect(rect, color, color);
}

// The base colour with its saturation and value scaled, for the caption's four gradient stops.
COLORREF PlannerCaptionStop(double hue, double saturation, double value, double saturationFactor, double valueFactor)
{
    // The value factors used for captions are above 1, so a bright base would leave the HSV range:
    // 0.95 * 1.12 is 1.064 and is cut to 1.0. The saturation factors in use are below 1 and need
    // no such limit.
    return CZUVIDrawManager::HSVToRGB(hue, saturation * saturationFactor, std::min(value * valueFactor, 1.0));
}

// Paints the caption as two halves, the first from stops 0 and 1, the second from stops 2 and 3,
// with each pair mirrored inside its half. The vertical variant splits left and right, turns the
// gradient and swaps the order within each pair.
void FillTodayCaption(CDC* pDC, const CRect& rect, BOOL bHorizontal, const COLORREF (&stops)[4])
{
    CZUVIDrawManager dm(*pDC);
    CRect first = rect;
    CRect second = rect;
    if (bHorizontal)
    {
        // Both halves share one edge, so an odd size leaves neither gap nor overlap: top 10 and
        // bottom 31 split at 20, giving rows 10 to 19 and 20 to 30.
        first.bottom = second.top = (rect.top + rect.bottom) / 2;
        dm.FillGradient2(first, stops[0], stops[1], stops[1], stops[0], FALSE, 50);
        dm.FillGradient2(second, stops[2], stops[3], stops[3], stops[2], FALSE, 50);
        return;
    }
    first.right = second.left = (rect.left + rect.right) / 2;
    dm.FillGradient2(first, stops[1], stops[0], stops[0], stops[1], TRUE, 50);
    dm.FillGradient2(second, stops[3], stops[2], stops[2], stops[3], TRUE, 50);
}
}  // namespace

// The colour from which the non-working, cell, selection, hour line and duration colours and the
// captions of days other than today are derived. A background set on the planner wins; without
// one, or when there is no view or planner, the style's default is used.
COLORREF CZUVIVisualManager2007::GetPlannerViewBaseColor(CZUVIPlannerView* pView)
{
    if (!IsStyleInForce())
        return CZUVIVisualManager2003::GetPlannerViewBaseColor(pView);
    const CZUVIPlannerManagerCtrl* pPlanner = pView != nullptr ? pView->GetPlanner() : nullptr;
    if (pPlanner != nullptr && pPlanner->GetBackgroundColor() != CZUVIPlannerManagerCtrl::kNoBackground)
        return pPlanner->GetBackgroundColor();
    return m_clrPlannerWorkingDefault;
}

COLORREF CZUVIVisualManager2007::GetPlannerWorkingColor(CZUVIPlannerView* pView)
{
    return IsStyleInForce() ? GetPlannerBaseWhite() : CZUVIVisualManager2003::GetPlannerWorkingColor(pView);
}

COLORREF CZUVIVisualManager2007::GetPlannerNonWorkingColor(CZUVIPlannerView* pView)
{
    if (!IsStyleInForce())
        return CZUVIVisualManager2003::GetPlannerNonWorkingColor(pView);
    // The day view is singled out by the second argument; the base colour is looked up the same
    // way for the other views.
    return CalcPlannerCellColor(GetPlannerViewBaseColor(pView),
                                IsPlannerViewOf(pView, RUNTIME_CLASS(CZUVIPlannerViewDay)));
}

// Fills one caption, frames it unless bNoBorder is set, and returns the text colour. Today's
// caption uses the style's fixed stops and border; other captions build four stops from the view's
// base colour. The rectangle is a local copy, so the adjustments below do not reach the caller.
COLORREF CZUVIVisualManager2007::OnFillPlannerCaption(CDC* pDC, CZUVIPlannerView* pView, CRect rect, BOOL bToday,
                                                      BOOL bSelected, BOOL bNoBorder, BOOL bHorizontal)
{
    if (!IsStyleInForce())
        return CZUVIVisualManager2003::OnFillPlannerCaption(pDC, pView, rect, bToday, bSelected, bNoBorder,
                                                            bHorizontal);
    const BOOL bMonth = IsPlannerViewOf(pView, RUNTIME_CLASS(CZUVIPlannerViewMonth));
    const BOOL bDay = IsPlannerViewOf(pView, RUNTIME_CLASS(CZUVIPlannerViewDay));
    // While the month view's header is being drawn nothing is filled here, so what is already on
    // the surface stays, and only the header's text colour is returned.
    if (bMonth && m_bPlannerDrawingHeader)
        return m_clrPlannerNcText;
    // Captions other than today's give up some room: one row at the bottom in the month view, one
    // pixel on each side in the day view. Today's caption keeps its full rectangle.
    if (!bToday && bMonth)
        rect.bottom--;
    else if (!bToday && bDay)
        rect.DeflateRect(1, 1);

    // kNoColor means no frame. It survives to the test below only for a day view caption that is
    // not today's.
    COLORREF clrBorder = kNoColor;
    if (bToday)
    {
        clrBorder = m_clrPlannerTodayCaptionBorder;
        const COLORREF stops[4] = {m_clrPlannerTodayCaption1Start, m_clrPlannerTodayCaption1Finish,
                                   m_clrPlannerTodayCaption2Start, m_clrPlannerTodayCaption2Finish};
        FillTodayCaption(pDC, rect, bHorizontal, stops);
    }
    else
    {
        const COLORREF clrBase = GetPlannerViewBaseColor(pView);
        double hue = 0, saturation = 0, value = 0;
        CZUVIDrawManager::RGBToHSV(clrBase, &hue, &saturation, &value);
        // The factors thin out the saturation and lift the value. A base saturation of 0.5 gives
        // 0.2, 0.1, 0.185 and 0.24 for the four stops, so the second is the palest and the fourth
        // the strongest.
        const COLORREF p = PlannerCaptionStop(hue, saturation, value, 0.4, 1.09);
        const COLORREF q = PlannerCaptionStop(hue, saturation, value, 0.2, 1.12);
        const COLORREF r = PlannerCaptionStop(hue, saturation, value, 0.37, 1.1);
        const COLORREF t = PlannerCaptionStop(hue, saturation, value, 0.48, 1.08);
        CZUVIDrawManager dm(*pDC);
        // The vertical form swaps the stops within each pair and turns the gradient's direction
        // flag, as FillTodayCaption does for today's stops.
        if (bHorizontal)
            dm.FillGradient2(rect, p, q, r, t, TRUE, 50);
        else
            dm.FillGradient2(rect, q, p, t, r, FALSE, 50);
        if (!bDay)
            clrBorder = clrBase;
    }
    if (clrBorder != kNoColor && !bNoBorder)
    {
        // Outside the day view the frame is widened so that its side lines fall just beyond the
        // fill: a rectangle from 10 to 60 becomes 9 to 61, with lines in columns 9 and 60 while
        // the fill covers 10 to 59.
        if (!bDay)
            rect.InflateRect(1, 0);
        FramePlannerRect(pDC, rect, clrBorder);
    }
    return RGB(0, 0, 0);
}

int CZUVIVisualManager2007::OnDrawPlannerCaptionText(CDC* pDC, CZUVIPlannerView* pView, CRect rect, const CString& text,
                                                     COLORREF clrText, UINT nAlignment, BOOL bHighlight)
{
    if (!IsStyleInForce())
        return CZUVIVisualManager2003::OnDrawPlannerCaptionText(pDC, pView, rect, text, clrText, nAlignment,
                                                                bHighlight);
    // Two pixels on the left and right keep the text off the caption's frame. The result is
    // DrawText's own return value, which is zero when the call fails.
    rect.DeflateRect(2, 0);
    CZUVITextColorSelector color(*pDC, clrText);
    return pDC->DrawText(text, rect, nAlignment | DT_SINGLELINE | DT_VCENTER);
}

void CZUVIVisualManager2007::OnFillPlannerBackground(CDC* pDC, CZUVIPlannerView* pView, CRect rect, BOOL bWorkingTime)
{
    if (!IsStyleInForce())
    {
        CZUVIVisualManager2003::OnFillPlannerBackground(pDC, pView, rect, bWorkingTime);
        return;
    }
    // m_nPlannerDrawContext2 and m_nPlannerDrawContext are set through SetPlannerViewDrawContext,
    // which has to run before the cell is filled. When the second is nonzero the cell takes the
    // working-time tint whatever bWorkingTime says; otherwise the 2003 class fills it.
    if (m_nPlannerDrawContext2 != 0)
        pDC->FillSolidRect(rect, GetPlannerCellColor(pView, TRUE, FALSE));
    else
        CZUVIVisualManager2003::OnFillPlannerBackground(pDC, pView, rect, bWorkingTime);
    if (m_nPlannerDrawContext != 0 && !IsPlannerViewOf(pView, RUNTIME_CLASS(CZUVIPlannerViewDay)))
    {
        // The two frames join into one outline, two pixels thick at the sides and bottom and one
        // at the top. For (10, 10, 50, 40) they cover columns 9, 10, 48 and 49 and rows 10, 39 and
        // 40, so the outline reaches one pixel past the cell on the left and at the bottom.
        FramePlannerRect(pDC, CRect(rect.left, rect.top, rect.right - 1, rect.bottom), m_clrPlannerTodayCaptionBorder);
        FramePlannerRect(pDC, CRect(rect.left - 1, rect.top, rect.right, rect.bottom + 1),
                         m_clrPlannerTodayCaptionBorder);
    }
}

COLORREF CZUVIVisualManager2007::GetPlannerAppointmentDurationColor(CZUVIPlannerView* pView,
                                                                    CZUVIAppointment* pAppointment)
{
    // kColorNotSet says that this style has no colour to offer. It is the answer for any given
    // appointment, and without the style for a null one too; only a null appointment gets the
    // colour derived from the base.
    if (!IsStyleInForce() || pAppointment != nullptr)
        return kColorNotSet;
    return ScaleHsv(GetPlannerViewBaseColor(pView), 1.88, 0.5);
}

COLORREF CZUVIVisualManager2007::GetPlannerCellColor(CZUVIPlannerView* pView, BOOL bWorkingTime, BOOL bDarker)
{
    if (!IsStyleInForce())
        return CZUVIVisualManager2003::GetPlannerCellColor(pView, bWorkingTime, bDarker);
    // The working-time and darker flags select the tint. The cell fill above asks for working and
    // not darker, the all-day header for non-working and darker.
    return CalcPlannerTint(GetPlannerViewBaseColor(pView), bWorkingTime, bDarker);
}

COLORREF CZUVIVisualManager2007::OnFillPlannerTimeBar(CDC* pDC, CZUVIPlannerView* pView, CRect rect, BOOL bCurrentTime,
                                                      COLORREF& clrLine)
{
    if (!IsStyleInForce())
        return CZUVIVisualManager2003::OnFillPlannerTimeBar(pDC, pView, rect, bCurrentTime, clrLine);
    pDC->FillSolidRect(rect, m_clrPlannerNcArea);
    // The line colour leaves through the reference and the text colour as the result; both belong
    // with the fill colour just used, so the three should be changed together.
    clrLine = m_clrPlannerNcLine;
    return m_clrPlannerNcText;
}

void CZUVIVisualManager2007::OnDrawPlannerTimeLine(CDC* pDC, CZUVIPlannerView* pView, CRect rect)
{
    if (!IsStyleInForce())
    {
        CZUVIVisualManager2003::OnDrawPlannerTimeLine(pDC, pView, rect);
        return;
    }
    CZUVIDrawManager dm(*pDC);
    CZUVIPenSelector pen(*pDC, &m_penPlannerTodayBorder);
    // In the schedule view the marker ends in a vertical line at its right edge, elsewhere in a
    // horizontal one at its bottom. The gradient's colours and direction flag change with it. The
    // line is drawn at rect.right or rect.bottom, just outside the filled area, because those
    // edges are exclusive.
    if (IsPlannerViewOf(pView, RUNTIME_CLASS(CZUVIPlannerViewSchedule)))
    {
        dm.FillGradient(rect, m_clrPlannerNcArea, m_clrPlannerTodayFill, FALSE);
        pDC->MoveTo(rect.right, rect.top);
        pDC->LineTo(rect.right, rect.bottom);
        return;
    }
    dm.FillGradient(rect, m_clrPlannerTodayFill, m_clrPlannerNcArea, TRUE);
    pDC->MoveTo(rect.left, rect.bottom);
    pDC->LineTo(rect.right, rect.bottom);
}

void CZUVIVisualManager2007::OnFillPlannerNcArea(CDC* pDC, CZUVIPlannerView* pView, CRect rect)
{
    if (!IsStyleInForce())
    {
        CZUVIVisualManager2003::OnFillPlannerNcArea(pDC, pView, rect);
        return;
    }
    pDC->FillSolidRect(rect, m_clrPlannerNcArea);
}

COLORREF CZUVIVisualManager2007::GetPlannerControlColor()
{
    // Without the style the result is 0; unlike its neighbours this method does not ask the 2003
    // class.
    return IsStyleInForce() ? RGB(31, 111, 0) : 0;
}

int CZUVIVisualManager2007::GetPlannerCaptionExtraHeight()
{
    return 3;
}

void CZUVIVisualManager2007::OnDrawPlannerHeader(CDC* pDC, CZUVIPlannerView* pView, CRect rect)
{
    if (!IsStyleInForce())
    {
        CZUVIVisualManager2003::OnDrawPlannerHeader(pDC, pView, rect);
        return;
    }
    const BOOL bMonth = IsPlannerViewOf(pView, RUNTIME_CLASS(CZUVIPlannerViewMonth));
    // The month view's header takes the same colour as the area around the cells. Other views take
    // the base colour, so a planner tinted by the application shows its tint here too.
    pDC->FillSolidRect(rect, bMonth ? m_clrPlannerNcArea : GetPlannerViewBaseColor(pView));
}

void CZUVIVisualManager2007::OnDrawPlannerHeaderPane(CDC* pDC, CZUVIPlannerView* pView, CRect rect)
{
    if (!IsStyleInForce())
    {
        CZUVIVisualManager2003::OnDrawPlannerHeaderPane(pDC, pView, rect);
        return;
    }
    // A frame one pixel wide is a vertical line. It stands in the pane's last column and
    // overshoots by two rows at each end: for (0, 10, 50, 30) it fills column 49 from row 8 to row
    // 31. Panes of other views get no line.
    if (IsPlannerViewOf(pView, RUNTIME_CLASS(CZUVIPlannerViewMonth)))
        FramePlannerRect(pDC, CRect(CPoint(rect.right - 1, rect.top - 2), CSize(1, rect.Height() + 4)),
                         m_clrPlannerNcText);
}

void CZUVIVisualManager2007::OnFillPlannerHeaderAllDay(CDC* pDC, CZUVIPlannerView* pView, CRect rect)
{
    if (!IsStyleInForce())
    {
        CZUVIVisualManager2003::OnFillPlannerHeaderAllDay(pDC, pView, rect);
        return;
    }
    pDC->FillSolidRect(rect, GetPlannerCellColor(pView, FALSE, TRUE));
}

void CZUVIVisualManager2007::OnDrawPlannerHeaderAllDayItem(CDC* pDC, CZUVIPlannerView* pView, CRect rect, BOOL bToday,
                                                           BOOL bSelected)
{
    if (!IsStyleInForce())
    {
        CZUVIVisualManager2003::OnDrawPlannerHeaderAllDayItem(pDC, pView, rect, bToday, bSelected);
        return;
    }
    // Moving the left edge in by one leaves room for today's outline, whose outer frame steps back
    // by one and so starts exactly at the cell's original left edge.
    rect.left++;
    if (bSelected)
        pDC->FillSolidRect(rect, GetPlannerSelectionColor(pView));
    // Today's outline comes after the selection fill, which would otherwise cover its inner lines.
    // Both frames start one row above the cell and share that row, so the outline is one pixel
    // thick at the top and two elsewhere.
    if (bToday)
    {
        FramePlannerRect(pDC, CRect(rect.left, rect.top - 1, rect.right - 1, rect.bottom),
                         m_clrPlannerTodayCaptionBorder);
        FramePlannerRect(pDC, CRect(rect.left - 1, rect.top - 1, rect.right, rect.bottom + 1),
                         m_clrPlannerTodayCaptionBorder);
    }
}

COLORREF CZUVIVisualManager2007::GetPlannerSelectionColor(CZUVIPlannerView* pView)
{
    return IsStyleInForce() ? CalcPlannerSelectionColor(GetPlannerViewBaseColor(pView))
                            : CZUVIVisualManager2003::GetPlannerSelectionColor(pView);
}

COLORREF CZUVIVisualManager2007::GetPlannerHourLineColor(CZUVIPlannerView* pView)
{
    return IsStyleInForce() ? CalcPlannerLineColor(GetPlannerViewBaseColor(pView))
                            : CZUVIVisualManager2003::GetPlannerHourLineColor(pView);
}

// Stores the state that OnFillPlannerBackground reads for the next cells. The values stay in force
// until the next call, so they have to be set again, or back to zero, when the drawing moves on to
// a cell in another state.
void CZUVIVisualManager2007::SetPlannerViewDrawContext(int nToday, int nSelected)
{
    m_nPlannerDrawContext = nToday;
    m_nPlannerDrawContext2 = nSelected;
}
