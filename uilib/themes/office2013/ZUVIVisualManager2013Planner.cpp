// How the Office 2013 family paints the planner: white captions and time bars, today's caption in a
// deeper tint of the planner's colour, headers in a pale tint of it, and cells lined in the planner
// line colour. Office 2016 and 2019 inherit it.

#include "uilib/themes/office2013/ZUVIVisualManager2013.h"

#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/planner/model/ZUVIAppointment.h"
#include "uilib/planner/views/ZUVIPlannerView.h"
#include "uilib/planner/views/ZUVIPlannerViewDay.h"
#include "uilib/planner/views/ZUVIPlannerViewMonth.h"

#include <algorithm>

namespace
{
// The top byte is non-zero, which RGB() never produces, so no colour built with RGB() can be
// mistaken for this marker.
constexpr COLORREF kNoOfficePlannerColor = 0xFF000000;
// The rows of today's band over a compact caption.
constexpr int kTodayBand = 3;

// The null test comes first, so callers may pass a view they do not have. IsKindOf also accepts
// classes derived from the month view.
BOOL IsOfficeMonthView(const CZUVIPlannerView* pView)
{
    return pView != nullptr && pView->IsKindOf(RUNTIME_CLASS(CZUVIPlannerViewMonth));
}

BOOL IsOfficeDayView(const CZUVIPlannerView* pView)
{
    return pView != nullptr && pView->IsKindOf(RUNTIME_CLASS(CZUVIPlannerViewDay));
}

// A null view counts as not being at the edge, so SkipGapColumn shifts the rectangle in that case
// too.
BOOL StartsAtViewEdge(const CZUVIPlannerView* pView, const CRect& rect)
{
    return pView != nullptr && rect.left <= pView->GetLeftEdge();
}

// Cells away from the view's edge leave their first column to the line between them.
void SkipGapColumn(const CZUVIPlannerView* pView, CRect& rect)
{
    // With the view's left edge at 0, a cell starting at 100 is filled from 101 and column 100
    // keeps what is already there, while a cell starting at 0 is filled from 0.
    if (!StartsAtViewEdge(pView, rect))
        rect.left++;
}
}  // namespace

// Deeper and more saturated: the colour of today.
COLORREF CZUVIVisualManager2013::PlannerTodayColor(COLORREF color)
{
    double hue = 0;
    double saturation = 0;
    double value = 0;
    CZUVIDrawManager::RGBToHSV(color, &hue, &saturation, &value);
    // The hue stays as it was. The clamps keep both sums in range: a saturation of .95 would reach
    // 1.08 and becomes 1, and a value of .05 would fall to -.02 and becomes 0.
    return CZUVIDrawManager::HSVToRGB(hue, std::clamp(saturation + .13, 0., 1.), std::clamp(value - .07, 0., 1.));
}

COLORREF CZUVIVisualManager2013::PlannerPaleColor(COLORREF color)
{
    return CZUVIDrawManager::BlendColors(RGB(255, 255, 255), color, IsDarkTheme() ? 25 : 60);
}

// Fills the caption's background and returns the colour for its text, so the two must be changed
// together. The cases are tried in a fixed order: header, then month view, then selection, then
// the plain caption.
COLORREF CZUVIVisualManager2013::OnFillPlannerCaption(CDC* pDC, CZUVIPlannerView* pView, CRect rect, BOOL bToday,
                                                      BOOL bSelected, BOOL bNoLine, BOOL bFourth)
{
    if (!IsRichColor())
        return CZUVIVisualManagerVS2012::OnFillPlannerCaption(pDC, pView, rect, bToday, bSelected, bNoLine, bFourth);
    const COLORREF base = GetPlannerViewBaseColor(pView);
    const BOOL bCompact = IsOfficeMonthView(pView);
    // The bottom row of a month caption other than today's is left unpainted. This happens before
    // the branches below, so it holds for headers as well as compact captions; rect is a copy, so
    // the caller's rectangle does not change.
    if (bCompact && !bToday)
        rect.bottom--;
    // While this member flag is set, bSelected has no effect: a header differs only by whether it
    // is today's.
    if (m_bPlannerDrawingHeader)
    {
        pDC->FillSolidRect(rect, bToday ? PlannerTodayColor(base) : PlannerPaleColor(base));
        return bToday ? m_clrPlannerHeaderTodayText : m_clrPlannerHeaderText;
    }
    if (bCompact)
        return FillCompactPlannerCaption(pDC, pView, rect, bToday, bSelected);
    SkipGapColumn(pView, rect);
    // Selection is tested before today, so a selected caption for today gets the selected text
    // colour and loses its tint.
    if (bSelected)
    {
        pDC->FillSolidRect(rect, GetPlannerSelectionColor(pView));
        return m_clrPlannerCaptionTextSelected;
    }
    pDC->FillSolidRect(rect, ZUVIGlobalData.barHighlightColor);
    // Outside headers and month views the fill is the same for today as for other days; only the
    // text colour marks it.
    return bToday ? PlannerTodayColor(base) : m_clrPlannerCaptionText;
}

// Paints only what differs from the ground already there: today's band and the selection. An
// unselected caption for another day is not filled at all, only given its text colour.
COLORREF CZUVIVisualManager2013::FillCompactPlannerCaption(CDC* pDC, CZUVIPlannerView* pView, CRect rect, BOOL bToday,
                                                           BOOL bSelected)
{
    COLORREF text = m_clrPlannerCaptionText;
    if (bToday)
    {
        text = PlannerTodayColor(GetPlannerViewBaseColor(pView));
        // The band and today's text share one colour. For a top of 10 the band covers rows 10 to
        // 12, and moving rect.top to 13 keeps the selection fill below from covering it.
        pDC->FillSolidRect(CRect(rect.left, rect.top, rect.right, rect.top + kTodayBand), text);
        rect.top += kTodayBand;
    }
    if (!bSelected)
        return text;
    pDC->FillSolidRect(rect, GetPlannerSelectionColor(pView));
    return m_clrPlannerCaptionTextSelected;
}

void CZUVIVisualManager2013::OnFillPlannerBackground(CDC* pDC, CZUVIPlannerView* pView, CRect rect, BOOL bWorkingTime)
{
    if (!IsRichColor())
    {
        CZUVIVisualManagerVS2012::OnFillPlannerBackground(pDC, pView, rect, bWorkingTime);
        return;
    }
    COLORREF fill = kNoOfficePlannerColor;
    // A non-zero draw context means selected cells and overrides bWorkingTime.
    if (m_nPlannerDrawContext2 != 0)
        fill = GetPlannerSelectionColor(pView);
    else
        fill = bWorkingTime ? GetPlannerWorkingColor(pView) : GetPlannerNonWorkingColor(pView);
    // Whichever getter answered, the marker must not reach FillSolidRect, so the view's base
    // colour replaces it.
    if (fill == kNoOfficePlannerColor)
        fill = GetPlannerViewBaseColor(pView);
    pDC->FillSolidRect(rect, fill);
}

COLORREF CZUVIVisualManager2013::GetPlannerAppointmentColors(CZUVIPlannerView* pView, BOOL bSelected, BOOL bSecond,
                                                             UINT nAppointment, COLORREF& clrBack,
                                                             COLORREF& clrSecondBack, COLORREF& clrFrame,
                                                             COLORREF& clrSelectedFrame, COLORREF& clrText)
{
    // The base class has to run first: it sets the output colours, and the lines below overwrite
    // just two of them. Called later, it would undo those changes.
    const COLORREF answer = CZUVIVisualManagerVS2012::GetPlannerAppointmentColors(
        pView, bSelected, bSecond, nAppointment, clrBack, clrSecondBack, clrFrame, clrSelectedFrame, clrText);
    if (!IsRichColor())
        return answer;
    clrSecondBack = PlannerTodayColor(GetPlannerViewBaseColor(pView));
    // Only bit 0 counts, so 3 gets the pale frame and 4 keeps the inherited one. The tint is made
    // from clrBack as the base call left it. High contrast black also keeps the inherited frame.
    if ((nAppointment & 1) != 0 && !ZUVIGlobalData.isHighContrastBlack)
        clrFrame = PlannerPaleColor(clrBack);
    return answer;
}

COLORREF CZUVIVisualManager2013::GetPlannerAppointmentBackColor(CZUVIAppointment* pAppointment)
{
    if (!IsRichColor())
        return CZUVIVisualManagerVS2012::GetPlannerAppointmentBackColor(pAppointment);
    // A null appointment and one whose background is kNoDurationColor both drop through to the
    // planner's own tint.
    if (pAppointment != nullptr && pAppointment->GetBackgroundColor() != CZUVIAppointment::kNoDurationColor)
        return pAppointment->GetBackgroundColor();
    // The signature offers no view, so GetPlannerViewBaseColor is asked with null here and has to
    // go on accepting it.
    return PlannerTodayColor(GetPlannerViewBaseColor(nullptr));
}

COLORREF CZUVIVisualManager2013::GetPlannerCellColor(CZUVIPlannerView* pView, BOOL bWorkingTime, BOOL bDarker)
{
    if (!IsRichColor())
        return CZUVIVisualManagerVS2012::GetPlannerCellColor(pView, bWorkingTime, bDarker);
    // The darker line is the plain line colour whatever bWorkingTime says. The lighter one is
    // blended with the background the cell has, so it follows working and non-working hours.
    if (bDarker)
        return m_clrPlannerCell;
    const COLORREF cell = bWorkingTime ? GetPlannerWorkingColor(pView) : GetPlannerNonWorkingColor(pView);
    return CZUVIDrawManager::BlendColors(cell, m_clrPlannerCell, 50);
}

COLORREF CZUVIVisualManager2013::OnFillPlannerTimeBar(CDC* pDC, CZUVIPlannerView* pView, CRect rect, BOOL bCurrentTime,
                                                      COLORREF& clrLine)
{
    if (!IsRichColor())
        return CZUVIVisualManagerVS2012::OnFillPlannerTimeBar(pDC, pView, rect, bCurrentTime, clrLine);
    pDC->FillSolidRect(rect, ZUVIGlobalData.barHighlightColor);
    // The line colour goes back through the reference and the text colour through the return
    // value. bCurrentTime changes nothing in rich colour.
    clrLine = m_clrPlannerCell;
    return ZUVIGlobalData.barTextColor;
}

void CZUVIVisualManager2013::OnFillPlannerNcArea(CDC* pDC, CZUVIPlannerView* pView, CRect rect)
{
    if (!IsRichColor())
    {
        CZUVIVisualManagerVS2012::OnFillPlannerNcArea(pDC, pView, rect);
        return;
    }
    pDC->FillSolidRect(rect, ZUVIGlobalData.barHighlightColor);
}

void CZUVIVisualManager2013::OnDrawPlannerHeader(CDC* pDC, CZUVIPlannerView* pView, CRect rect)
{
    if (!IsRichColor())
    {
        CZUVIVisualManagerVS2012::OnDrawPlannerHeader(pDC, pView, rect);
        return;
    }
    const COLORREF fill =
        IsOfficeMonthView(pView) ? PlannerPaleColor(GetPlannerViewBaseColor(pView)) : GetPlannerHourLineColor(pView);
    pDC->FillSolidRect(rect, fill);
    // The one-pixel accent column is drawn after the fill, which would otherwise cover it, and
    // only for the day view's leftmost header.
    if (IsOfficeDayView(pView) && StartsAtViewEdge(pView, rect))
        pDC->FillSolidRect(CRect(rect.left, rect.top, rect.left + 1, rect.bottom), m_clrAccentHilite);
}

void CZUVIVisualManager2013::OnDrawPlannerHeaderPane(CDC* pDC, CZUVIPlannerView* pView, CRect rect)
{
    // In rich colour nothing is drawn, so whatever is already under the pane stays visible.
    if (!IsRichColor())
        CZUVIVisualManagerVS2012::OnDrawPlannerHeaderPane(pDC, pView, rect);
}

void CZUVIVisualManager2013::OnFillPlannerHeaderAllDay(CDC* pDC, CZUVIPlannerView* pView, CRect rect)
{
    if (!IsRichColor())
    {
        CZUVIVisualManagerVS2012::OnFillPlannerHeaderAllDay(pDC, pView, rect);
        return;
    }
    // The fill stops one row short to leave room for the line: for rows 0 to 19 it covers 0 to 18
    // and the pen draws row 19. LineTo leaves out its end point, so the line stays inside
    // rect.right.
    pDC->FillSolidRect(CRect(rect.left, rect.top, rect.right, rect.bottom - 1), ZUVIGlobalData.barHighlightColor);
    CZUVIPenSelector pen(*pDC, m_clrPlannerCell);
    pDC->MoveTo(rect.left, rect.bottom - 1);
    pDC->LineTo(rect.right, rect.bottom - 1);
}

void CZUVIVisualManager2013::OnDrawPlannerHeaderAllDayItem(CDC* pDC, CZUVIPlannerView* pView, CRect rect, BOOL bToday,
                                                           BOOL bSelected)
{
    if (!IsRichColor())
    {
        CZUVIVisualManagerVS2012::OnDrawPlannerHeaderAllDayItem(pDC, pView, rect, bToday, bSelected);
        return;
    }
    // An unselected item leaves the all-day background as it is, even for today.
    if (!bSelected)
        return;
    if (IsOfficeDayView(pView))
        SkipGapColumn(pView, rect);
    pDC->FillSolidRect(rect, GetPlannerSelectionColor(pView));
}

COLORREF CZUVIVisualManager2013::GetPlannerWorkingColor(CZUVIPlannerView* pView)
{
    if (!IsRichColor())
        return CZUVIVisualManagerVS2012::GetPlannerWorkingColor(pView);
    // Outside dark themes this is the same colour that captions and time bars are filled with, so
    // working hours blend into them.
    return IsDarkTheme() ? m_clrControlBack : ZUVIGlobalData.barHighlightColor;
}

COLORREF CZUVIVisualManager2013::GetPlannerNonWorkingColor(CZUVIPlannerView* pView)
{
    if (!IsRichColor())
        return CZUVIVisualManagerVS2012::GetPlannerNonWorkingColor(pView);
    const CZUVIGlobalData& g = ZUVIGlobalData;
    return IsDarkTheme() ? CZUVIDrawManager::BlendColors(g.barHighlightColor, g.barFaceColor, 50) : RGB(240, 240, 240);
}
