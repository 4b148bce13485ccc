// The Visual Studio 2012 family's planner: flat captions in the bar face, today in the accent,
// selected cells and the current-time marker in the accent, working and non-working time from the
// bar colours for a planner without a colour of its own.

#include "uilib/themes/vs2012/ZUVIVisualManagerVS2012.h"

#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/planner/model/ZUVIAppointment.h"
#include "uilib/planner/views/ZUVIPlannerView.h"
#include "uilib/planner/views/ZUVIPlannerViewDay.h"
#include "uilib/planner/views/ZUVIPlannerViewMonth.h"
#include "uilib/planner/views/ZUVIPlannerViewMulti.h"
#include "uilib/planner/views/ZUVIPlannerViewSchedule.h"
#include "uilib/planner/views/ZUVIPlannerViewWeek.h"

namespace
{
// Like the tests below, this accepts derived view classes too and answers FALSE for a null view,
// so callers may use the view's members once a test has passed.
BOOL IsMonthView(const CZUVIPlannerView* pView)
{
    return pView != nullptr && pView->IsKindOf(RUNTIME_CLASS(CZUVIPlannerViewMonth));
}

BOOL IsDayView(const CZUVIPlannerView* pView)
{
    return pView != nullptr && pView->IsKindOf(RUNTIME_CLASS(CZUVIPlannerViewDay));
}

BOOL IsMultiResourceView(const CZUVIPlannerView* pView)
{
    return pView != nullptr && pView->IsKindOf(RUNTIME_CLASS(CZUVIPlannerViewMulti));
}

// The views whose days are cells with a caption row each.
BOOL IsDayCellsView(const CZUVIPlannerView* pView)
{
    return IsMonthView(pView) || (pView != nullptr && pView->IsKindOf(RUNTIME_CLASS(CZUVIPlannerViewWeek)));
}
}  // namespace

// A view without a colour of its own takes the family's colours.
BOOL CZUVIVisualManagerVS2012::UsesThemePlannerColors(CZUVIPlannerView* pView)
{
    // The view's base colour is compared with the theme's working colour. A view explicitly given
    // that same colour also counts as having none of its own. The cell, working and non-working
    // colours all depend on this test.
    return GetPlannerViewBaseColor(pView) == m_clrPlannerWork;
}

COLORREF CZUVIVisualManagerVS2012::OnFillPlannerCaption(CDC* pDC, CZUVIPlannerView* pView, CRect rect, BOOL bToday,
                                                        BOOL bSelected, BOOL bNoLine, BOOL bFourth)
{
    if (!IsRich())
        return CZUVIVisualManagerVS2010::OnFillPlannerCaption(pDC, pView, rect, bToday, bSelected, bNoLine, bFourth);
    const CZUVIGlobalData& g = ZUVIGlobalData;
    if (IsDayCellsView(pView))
    {
        // While a header is being drawn, month and week views get the text colour and no fill, so
        // the header's background stays visible.
        if (m_bPlannerDrawingHeader)
            return g.barTextColor;
        // Other days leave their bottom pixel row unpainted; today's caption covers the full
        // rectangle.
        if (!bToday)
            rect.bottom--;
    }
    else if (IsDayView(pView) && !bToday)
    {
        // the resource view's captions sit inside the lines of its grid on two sides
        if (IsMultiResourceView(pView))
            rect.top++;
        rect.left++;
    }
    if (!bToday)
    {
        // FillRect takes a non-const brush pointer although it does not change the brush, so the
        // const has to be cast away.
        pDC->FillRect(rect, const_cast<CBrush*>(&g.barFaceBrush));
        return g.barTextColor;
    }
    pDC->FillSolidRect(rect, m_clrPlannerTodayFill);
    // 0xFF000000 in the border colour stands for no border. The caller can also suppress the frame
    // through bNoLine.
    if (m_clrPlannerTodayBorder != 0xFF000000 && !bNoLine)
        pDC->Draw3dRect(rect, m_clrPlannerTodayBorder, m_clrPlannerTodayBorder);
    return RGB(255, 255, 255);
}

int CZUVIVisualManagerVS2012::OnDrawPlannerCaptionText(CDC* pDC, CZUVIPlannerView* pView, CRect rect,
                                                       const CString& text, COLORREF clrText, UINT nAlignment,
                                                       BOOL bHighlight)
{
    if (!IsRich())
        return CZUVIVisualManagerVS2010::OnDrawPlannerCaptionText(pDC, pView, rect, text, clrText, nAlignment,
                                                                  bHighlight);
    rect.DeflateRect(2, 0);
    CZUVITextColorSelector color(*pDC, clrText);
    return pDC->DrawText(text, rect, nAlignment | DT_SINGLELINE | DT_VCENTER);
}

void CZUVIVisualManagerVS2012::OnFillPlannerBackground(CDC* pDC, CZUVIPlannerView* pView, CRect rect, BOOL bWorkingTime)
{
    if (!IsRich())
    {
        CZUVIVisualManagerVS2010::OnFillPlannerBackground(pDC, pView, rect, bWorkingTime);
        return;
    }
    // Both context values come from the last SetPlannerViewDrawContext call. A selected cell is
    // filled with the accent; any other goes to the 2003 manager directly, past VS2010.
    if (m_nPlannerDrawContext2 != 0)
        pDC->FillRect(rect, &m_brAccent);
    else
        CZUVIVisualManager2003::OnFillPlannerBackground(pDC, pView, rect, bWorkingTime);
    // Today's frame follows the fill so that it stays on top. Day views get no such frame.
    if (m_nPlannerDrawContext != 0 && !IsDayView(pView))
        pDC->Draw3dRect(rect, m_clrPlannerTodayBorder, m_clrPlannerTodayBorder);
}

COLORREF CZUVIVisualManagerVS2012::GetPlannerAppointmentColors(CZUVIPlannerView* pView, BOOL bSelected, BOOL bSecond,
                                                               UINT nAppointment, COLORREF& clrBack,
                                                               COLORREF& clrSecondBack, COLORREF& clrFrame,
                                                               COLORREF& clrSelectedFrame, COLORREF& clrText)
{
    // The base class sets every output colour and the answer; in rich colour just the two frame
    // colours are then replaced. A selected appointment is framed in black, an unselected one in
    // the colour of today's caption.
    const COLORREF answer = CZUVIVisualManagerVS2010::GetPlannerAppointmentColors(
        pView, bSelected, bSecond, nAppointment, clrBack, clrSecondBack, clrFrame, clrSelectedFrame, clrText);
    if (!IsRich())
        return answer;
    clrFrame = m_clrPlannerTodayFill;
    clrSelectedFrame = bSelected ? RGB(0, 0, 0) : m_clrPlannerTodayFill;
    return answer;
}

COLORREF CZUVIVisualManagerVS2012::GetPlannerAppointmentBackColor(CZUVIAppointment* pAppointment)
{
    if (!IsRich())
        return CZUVIVisualManagerVS2010::GetPlannerAppointmentBackColor(pAppointment);
    // kNoDurationColor marks an appointment without a background of its own; it gets the same fill
    // as today's caption, and so does a null appointment.
    if (pAppointment == nullptr || pAppointment->GetBackgroundColor() == CZUVIAppointment::kNoDurationColor)
        return m_clrPlannerTodayFill;
    return pAppointment->GetBackgroundColor();
}

COLORREF CZUVIVisualManagerVS2012::GetPlannerAppointmentDurationColor(CZUVIPlannerView* pView,
                                                                      CZUVIAppointment* pAppointment)
{
    if (!IsRich())
        return CZUVIVisualManagerVS2010::GetPlannerAppointmentDurationColor(pView, pAppointment);
    return 0xFF000000;
}

COLORREF CZUVIVisualManagerVS2012::GetPlannerCellColor(CZUVIPlannerView* pView, BOOL bWorkingTime, BOOL bDarker)
{
    if (!IsRich() || !UsesThemePlannerColors(pView))
        return CZUVIVisualManagerVS2010::GetPlannerCellColor(pView, bWorkingTime, bDarker);
    // The darker cell uses the line colour itself, so working and non-working time look the same
    // in it.
    if (bDarker)
        return m_clrPlannerCell;
    // Both calls repeat the tests passed above, so they answer with the theme's colours here, not
    // with the base class's.
    const COLORREF cell = bWorkingTime ? GetPlannerWorkingColor(pView) : GetPlannerNonWorkingColor(pView);
    return CZUVIDrawManager::BlendColors(cell, m_clrPlannerCell, 50);
}

COLORREF CZUVIVisualManagerVS2012::OnFillPlannerTimeBar(CDC* pDC, CZUVIPlannerView* pView, CRect rect,
                                                        BOOL bCurrentTime, COLORREF& clrLine)
{
    if (!IsRich())
        return CZUVIVisualManagerVS2010::OnFillPlannerTimeBar(pDC, pView, rect, bCurrentTime, clrLine);
    pDC->FillRect(rect, const_cast<CBrush*>(&ZUVIGlobalData.barFaceBrush));
    // The ruler's lines take the colour GetPlannerHourLineColor gives for the grid, so the two
    // match.
    clrLine = m_clrPlannerCell;
    return ZUVIGlobalData.barTextColor;
}

void CZUVIVisualManagerVS2012::OnDrawPlannerTimeLine(CDC* pDC, CZUVIPlannerView* pView, CRect rect)
{
    if (!IsRich())
    {
        CZUVIVisualManagerVS2010::OnDrawPlannerTimeLine(pDC, pView, rect);
        return;
    }
    const BOOL bSchedule = pView != nullptr && pView->IsKindOf(RUNTIME_CLASS(CZUVIPlannerViewSchedule));
    CRect marker = rect;
    CZUVIPenSelector pen(*pDC, m_clrAccent);
    // A schedule view gets an upright marker at the right edge, other views a level one at the
    // bottom. Each is a strip three pixels thick with an accent line along its middle: with right
    // at 100 the strip covers 97 to 99 and the line runs at 98. The strip is filled first, or it
    // would hide the line.
    if (bSchedule)
    {
        marker.left = marker.right - 3;
        pDC->FillRect(marker, &m_brAccentHilite);
        pDC->MoveTo(rect.right - 2, rect.top);
        pDC->LineTo(rect.right - 2, rect.bottom);
        return;
    }
    marker.top = marker.bottom - 3;
    pDC->FillRect(marker, &m_brAccentHilite);
    pDC->MoveTo(rect.left, rect.bottom - 2);
    pDC->LineTo(rect.right, rect.bottom - 2);
}

void CZUVIVisualManagerVS2012::OnFillPlannerNcArea(CDC* pDC, CZUVIPlannerView* pView, CRect rect)
{
    if (!IsRich())
    {
        CZUVIVisualManagerVS2010::OnFillPlannerNcArea(pDC, pView, rect);
        return;
    }
    pDC->FillRect(rect, const_cast<CBrush*>(&ZUVIGlobalData.barFaceBrush));
}

int CZUVIVisualManagerVS2012::GetPlannerCaptionExtraHeight()
{
    // Without rich colour the answer is 0 and the base class is not asked.
    return IsRich() ? 3 : 0;
}

void CZUVIVisualManagerVS2012::OnDrawPlannerHeaderPane(CDC* pDC, CZUVIPlannerView* pView, CRect rect)
{
    if (!IsRich())
    {
        CZUVIVisualManagerVS2010::OnDrawPlannerHeaderPane(pDC, pView, rect);
        return;
    }
    // Month view gets a divider one pixel wide at the pane's right edge, reaching two pixels above
    // and below the pane. Other views get nothing.
    if (IsMonthView(pView))
        pDC->FillSolidRect(CRect(rect.right - 1, rect.top - 2, rect.right, rect.bottom + 2), m_clrPlannerCell);
}

void CZUVIVisualManagerVS2012::OnFillPlannerHeaderAllDay(CDC* pDC, CZUVIPlannerView* pView, CRect rect)
{
    if (!IsRich())
    {
        CZUVIVisualManagerVS2010::OnFillPlannerHeaderAllDay(pDC, pView, rect);
        return;
    }
    CRect area = rect;
    // The last pixel row is kept out of the fill and painted as a line in the cell colour, so the
    // two fills do not overlap.
    area.bottom--;
    pDC->FillRect(area, const_cast<CBrush*>(&ZUVIGlobalData.barFaceBrush));
    pDC->FillSolidRect(CRect(rect.left, rect.bottom - 1, rect.right, rect.bottom), m_clrPlannerCell);
}

COLORREF CZUVIVisualManagerVS2012::GetPlannerSelectionColor(CZUVIPlannerView* pView)
{
    return IsRich() ? m_clrAccent : CZUVIVisualManagerVS2010::GetPlannerSelectionColor(pView);
}

COLORREF CZUVIVisualManagerVS2012::GetPlannerHourLineColor(CZUVIPlannerView* pView)
{
    return IsRich() ? m_clrPlannerCell : CZUVIVisualManagerVS2010::GetPlannerHourLineColor(pView);
}

// Call this before OnFillPlannerBackground, which reads both values. They stay in force until the
// next call, so the state of one cell carries over to the next unless it is set again. Any value
// but 0 counts as set.
void CZUVIVisualManagerVS2012::SetPlannerViewDrawContext(int nToday, int nSelected)
{
    m_nPlannerDrawContext = nToday;
    m_nPlannerDrawContext2 = nSelected;
}

COLORREF CZUVIVisualManagerVS2012::GetPlannerWorkingColor(CZUVIPlannerView* pView)
{
    if (!IsRich() || !UsesThemePlannerColors(pView))
        return CZUVIVisualManagerVS2010::GetPlannerWorkingColor(pView);
    return ZUVIGlobalData.barHighlightColor;
}

COLORREF CZUVIVisualManagerVS2012::GetPlannerNonWorkingColor(CZUVIPlannerView* pView)
{
    if (!IsRich() || !UsesThemePlannerColors(pView))
        return CZUVIVisualManagerVS2010::GetPlannerNonWorkingColor(pView);
    const CZUVIGlobalData& g = ZUVIGlobalData;
    // The last argument depends on the theme, 50 for a dark one and 15 otherwise, so the distance
    // between working and non-working time differs between them.
    return CZUVIDrawManager::BlendColors(g.barHighlightColor, g.barFaceColor, IsDarkTheme() ? 50 : 15);
}

void CZUVIVisualManagerVS2012::OnDrawPlannerHeader(CDC* pDC, CZUVIPlannerView* pView, CRect rect)
{
    if (!IsRich())
    {
        CZUVIVisualManagerVS2010::OnDrawPlannerHeader(pDC, pView, rect);
        return;
    }
    // Month view's header lies flat in the bar face. The other views are filled with the hour line
    // colour. A null view is filled that way too and then fails IsDayView, so the left edge is not
    // asked of it.
    pDC->FillSolidRect(rect, IsMonthView(pView) ? ZUVIGlobalData.barFaceColor : GetPlannerHourLineColor(pView));
    // The first day's header keeps a face-coloured edge against the time ruler, reaching the resource
    // captions under it in the resource view.
    if (IsDayView(pView) && rect.left == pView->GetLeftEdge())
        pDC->FillSolidRect(rect.left, rect.top, 1, rect.Height() + (IsMultiResourceView(pView) ? 1 : 0),
                           ZUVIGlobalData.barFaceColor);
}

DWORD CZUVIVisualManagerVS2012::GetPlannerDrawFlags()
{
    // The flags apply in rich colour alone; otherwise the answer is 0 without a call to the base
    // class.
    return IsRich() ? 0xCE76EB5C : 0;
}

void CZUVIVisualManagerVS2012::OnDrawPlannerHeaderAllDayItem(CDC* pDC, CZUVIPlannerView* pView, CRect rect, BOOL bToday,
                                                             BOOL bSelected)
{
    if (!IsRich())
    {
        CZUVIVisualManagerVS2010::OnDrawPlannerHeaderAllDayItem(pDC, pView, rect, bToday, bSelected);
        return;
    }
    CRect item = rect;
    // The selection leaves the first pixel column free, while today's frame is built from the full
    // rectangle and includes it.
    item.left++;
    if (bSelected)
        pDC->FillSolidRect(item, GetPlannerSelectionColor(pView));
    if (!bToday)
        return;
    CRect frame = rect;
    // The frame reaches one pixel above and below the item. It is drawn after the selection fill,
    // so a day that is both selected and today shows both.
    frame.InflateRect(0, 1);
    pDC->Draw3dRect(frame, m_clrPlannerTodayBorder, m_clrPlannerTodayBorder);
}
