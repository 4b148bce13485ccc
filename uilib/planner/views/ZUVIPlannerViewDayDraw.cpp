// How the day view paints itself: time cells with working hours and the selection, the day
// captions, the all-day band, the time bar with its hour texts and current-time mark, the
// duration bars of long appointments, the appointments and the icons for those out of sight.
// The theme fills every surface; the view decides what goes where.

#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"
#include "uilib/planner/model/ZUVIPlannerDates.h"
#include "uilib/planner/control/ZUVIPlannerManagerCtrl.h"
#include "uilib/planner/views/ZUVIPlannerViewDay.h"

#include <algorithm>

namespace
{
CZUVIVisualManager* ViewDayDrawTheme()
{
    return CZUVIVisualManager::GetCurrentManager();
}

BOOL IsWeekend(const COleDateTime& date)
{
    // COleDateTime numbers weekdays from 1 for Sunday to 7 for Saturday, whatever day the locale
    // starts its week with.
    const int nWeekday = date.GetDayOfWeek();
    return nWeekday == 1 || nWeekday == 7;
}

void Line(CDC* pDC, int x1, int y1, int x2, int y2)
{
    // LineTo leaves out its end point, so a line to cell.right ends on the last pixel inside the
    // cell.
    pDC->MoveTo(x1, y1);
    pDC->LineTo(x2, y2);
}
}  // namespace

void CZUVIPlannerViewDay::GetCaptionFormats(CStringArray& arFormats) const
{
    arFormats.RemoveAll();
    // The formats run from the longest to the shortest. The line break marks where DrawCaptionCell
    // cuts the text into its two parts, so a format without it, like the last one, gives a caption
    // of one part.
    if ((GetDrawFlags() & (ZUVI_PLANNER_DRAW_VIEW_CAPTION_SPLIT | ZUVI_PLANNER_DRAW_VIEW_CAPTION_TWO_PARTS)) != 0)
    {
        arFormats.Add(L"d\ndddd");
        arFormats.Add(L"d\nddd");
        arFormats.Add(L"d");
        return;
    }
    const CString strSeparator = GetLocaleDateSeparator();
    // LOCALE_IDATE is "1" for day-month-year order. The other orders, month first and year first,
    // both put the month before the day, so they share the second branch.
    if (GetLocaleText(LOCALE_IDATE) == L"1")
    {
        arFormats.Add(L"dddd d MMMM");
        arFormats.Add(L"dddd d MMM");
        arFormats.Add(L"ddd d MMM");
        arFormats.Add(L"d" + strSeparator + L"M");
    }
    else
    {
        arFormats.Add(L"dddd MMMM d");
        arFormats.Add(L"dddd MMM d");
        arFormats.Add(L"ddd MMM d");
        arFormats.Add(L"M" + strSeparator + L"d");
    }
}

void CZUVIPlannerViewDay::OnPaint(CDC* pDC, const CRect& rectClient)
{
    // The order of the steps decides what covers what. The cells come first because
    // PaintColumnEdge fills the strip at the left of a column, which would wipe out duration bars
    // drawn earlier. Appointments go over cells and bars, and the icons and day captions follow
    // them.
    OnDrawClient(pDC, m_rectApps);
    OnDrawMultiDayBars(pDC);
    if (m_nHeaderAllDayHeight > 0)
    {
        const CRect rectBand(m_rectApps.left, m_rectApps.top - m_nHeaderAllDayHeight, m_rectApps.right, m_rectApps.top);
        OnDrawHeaderAllDay(pDC, rectBand);
        // The clip keeps appointments of the band from painting over the captions or the time
        // cells. The zero date passed below asks OnDrawAppointments for appointments of all dates
        // at once, and the rectangle tells it to take the all-day ones.
        CZUVIClipSelector clip(*pDC);
        clip.Intersect(rectBand);
        OnDrawAppointments(pDC, rectBand, planner_dates::ZeroDate());
    }
    if (!m_rectTimeBar.IsRectEmpty())
        OnDrawTimeBar(pDC, m_rectTimeBar, IsCurrentTimeVisible());
    {
        CZUVIClipSelector clip(*pDC);
        clip.Intersect(m_rectApps);
        OnDrawAppointments(pDC, m_rectApps, planner_dates::ZeroDate());
    }
    OnDrawUpDownIcons(pDC);
    if (m_nHeaderHeight != 0)
        OnDrawHeader(pDC, CRect(m_rectApps.left, rectClient.top, rectClient.right, rectClient.top + m_nHeaderHeight));
    CheckLayoutChanged();
}

void CZUVIPlannerViewDay::PrepareCellPaint(XCellPaint& paint, const CRect& rect)
{
    // Index 0 holds the pens for non-working rows and index 1 those for working rows;
    // PaintColumnCells picks one with !bNonWorking.
    for (int nWorking = 0; nWorking < 2; ++nWorking)
    {
        paint.penHour[nWorking].CreatePen(PS_SOLID, 0, GetCellColor(nWorking, TRUE));
        paint.penRow[nWorking].CreatePen(PS_SOLID, 0, GetCellColor(nWorking, FALSE));
    }
    paint.brSelection.CreateSolidBrush(ViewDayDrawTheme()->GetPlannerSelectionColor(this));
    paint.clrWork = ViewDayDrawTheme()->GetPlannerWorkColor();
    const int m = GetMinutesPerRow();
    // With 15 minutes a row an hour has 4 rows. The lower limit of 1 keeps the count usable as a
    // divisor when a row is longer than an hour.
    paint.nRowsPerHour = std::max(60 / m, 1);
    paint.nFirst = GetFirstViewRow();
    // nLast is one past the last row to paint. A rectangle 400 high with rows of 20 and a first
    // row of 32 gives 52, and the day's row count, 96 for 15-minute rows, is the cap. A row height
    // of zero gives an empty range instead of a division by zero.
    paint.nLast =
        std::min(paint.nFirst + (m_nRowHeight > 0 ? rect.Height() / m_nRowHeight : 0), paint.nRowsPerHour * 24);
    // The selection may run backwards, so its ends are put in order before their times are tested.
    const COleDateTime& lo = m_SelStart < m_SelEnd ? m_SelStart : m_SelEnd;
    const COleDateTime& hi = m_SelStart < m_SelEnd ? m_SelEnd : m_SelStart;
    // A selection from 00:00:00 to 23:59:59 counts as whole days. PaintColumnCells then leaves the
    // time cells unmarked; the all-day band and the captions get their mark from IsDaySelected.
    paint.bWholeDays = lo.GetHour() == 0 && lo.GetMinute() == 0 && lo.GetSecond() == 0 && hi.GetHour() == 23 &&
                       hi.GetMinute() == 59 && hi.GetSecond() == 59;
    paint.bStrip = (GetDrawFlags() & ZUVI_PLANNER_DRAW_VIEW_NO_DURATION) == 0;
    paint.nStrip = ZUVIGlobalUtils.ScaleForDpi(6);
}

int CZUVIPlannerViewDay::WorkRow(int nHour, int nMinute) const
{
    // The minutes are rounded down to the row that holds them. With 30-minute rows 8:30 gives 1 +
    // 2 * 8 = row 17, and 9:20 gives row 18, the one starting at 9:00.
    return nMinute / GetMinutesPerRow() + std::max(60 / GetMinutesPerRow(), 1) * nHour;
}

void CZUVIPlannerViewDay::OnDrawClient(CDC* pDC, const CRect& rect)
{
    XCellPaint paint;
    PrepareCellPaint(paint, rect);
    CZUVIPenSelector pen(*pDC, ViewDayDrawTheme()->GetPlannerHourLineColor(this));
    OnFillBackground(pDC, rect, FALSE);
    ViewDayDrawTheme()->SetPlannerViewDrawContext(0, 0);
    const int nWorkFirst = WorkRow(GetFirstWorkingHour(FALSE), GetFirstWorkingMinute(FALSE));
    const int nWorkLast = WorkRow(GetLastWorkingHour(FALSE), GetLastWorkingMinute(FALSE));
    const UINT nResource = m_pPlanner->GetCurrentResourceID();
    for (int d = 0; d < m_ViewRects.GetSize(); ++d)
        PaintColumnCells(pDC, paint, m_ViewRects[d], m_DateStart + COleDateTimeSpan(d, 0, 0, 0), nResource, nWorkFirst,
                         nWorkLast, TRUE, TRUE);
    // A second pass, after the cells of all columns, so that strips and day separators lie over
    // the cell fills.
    for (int d = 0; d < m_ViewRects.GetSize(); ++d)
        PaintColumnEdge(pDC, paint, m_ViewRects[d], d > 0);
}

void CZUVIPlannerViewDay::PaintColumnCells(CDC* pDC, XCellPaint& paint, const CRect& rectDay, const COleDateTime& date,
                                           UINT nResource, int nWorkFirst, int nWorkLast, BOOL bSelectable,
                                           BOOL bCustomText)
{
    const int m = GetMinutesPerRow();
    const BOOL bWeekend = IsWeekend(date);
    ZUVI_PLANNER_CUSTOM_COLORS colors;
    colors.pView = this;
    // The cell is one pixel shorter than the row, which leaves room for the line drawn at
    // cell.bottom: with rows of 20 the fill takes 19 pixels and the line the last one. With a
    // strip, the cell starts to the right of the strip and its border line.
    CRect cell(rectDay.left + (paint.bStrip ? paint.nStrip + 1 : 0), rectDay.top, rectDay.right,
               rectDay.top + m_nRowHeight - 1);
    const COleDateTime dayStart = planner_dates::CutToDay(date);
    // The whole visible range is asked about first, and a nonzero answer holds for every row,
    // which saves a call per row. With 30-minute rows from 16 up to 36 the question covers 8:00:00
    // to 17:59:59.
    const int nAll = OnGetCustomColors(nResource, dayStart + COleDateTimeSpan(0, 0, paint.nFirst * m, 0),
                                       dayStart + COleDateTimeSpan(0, 0, paint.nLast * m - 1, 59), colors);
    for (int r = paint.nFirst; r < paint.nLast; ++r)
    {
        const COleDateTime cellStart = dayStart + COleDateTimeSpan(0, 0, r * m, 0);
        const int nAnswer =
            nAll != 0 ? nAll
                      : OnGetCustomColors(nResource, cellStart, cellStart + COleDateTimeSpan(0, 0, m - 1, 59), colors);
        // Answer 1 makes the row non-working and 2 makes it working, whatever the hour. Answer 3
        // lifts the weekend rule but still keeps to the working hours, so a Saturday row at 10:00
        // is working and one at 3:00 is not. Otherwise hours and weekend both count, and nWorkLast
        // itself is already outside.
        const BOOL bNonWorking =
            nAnswer == 1 || (nAnswer != 2 && (r < nWorkFirst || r >= nWorkLast || (bWeekend && nAnswer != 3)));
        // The selection wins over working and custom colours. A non-working row without a colour
        // of its own gets no fill here and shows the background OnDrawClient painted.
        if (bSelectable && !paint.bWholeDays && IsDateInSelection(cellStart))
            pDC->FillRect(cell, &paint.brSelection);
        else if (!bNonWorking)
        {
            // 0xFF000000 marks a colour that was not set, here and for the text below, and leads
            // to the default.
            if (colors.clrWorking == 0xFF000000)
                OnFillBackground(pDC, cell, TRUE);
            else
                pDC->FillSolidRect(cell, colors.clrWorking);
        }
        else if (colors.clrNonWorking != 0xFF000000 && colors.clrNonWorking != paint.clrWork)
            pDC->FillSolidRect(cell, colors.clrNonWorking);
        if (bCustomText && !colors.strText.IsEmpty())
        {
            CRect rectText = cell;
            rectText.DeflateRect(colors.rectMargins.left, colors.rectMargins.top, colors.rectMargins.right,
                                 colors.rectMargins.bottom);
            CZUVITextColorSelector text(*pDC, colors.clrText != 0xFF000000 ? colors.clrText : pDC->GetTextColor());
            pDC->DrawText(colors.strText, rectText, DT_CENTER | DT_VCENTER | DT_END_ELLIPSIS);
        }
        // The line under a row belongs to the time at which the row ends. With 30-minute rows, row
        // 17 ends at 9:00 and (17 + 1) % 2 is 0, so it gets the hour pen; row 16 ends at 8:30 and
        // gets the row pen.
        CZUVIPenSelector rowPen(*pDC, (r + 1) % paint.nRowsPerHour == 0 ? &paint.penHour[!bNonWorking]
                                                                        : &paint.penRow[!bNonWorking]);
        Line(pDC, cell.left, cell.bottom, cell.right, cell.bottom);
        cell.OffsetRect(0, m_nRowHeight);
    }
}

void CZUVIPlannerViewDay::PaintColumnEdge(CDC* pDC, const XCellPaint& paint, const CRect& rectDay, BOOL bLeftLine)
{
    if (paint.bStrip)
    {
        pDC->FillRect(CRect(rectDay.left, rectDay.top, rectDay.left + paint.nStrip, rectDay.bottom),
                      &ZUVIGlobalData.windowBrush);
        Line(pDC, rectDay.left + paint.nStrip, rectDay.top, rectDay.left + paint.nStrip, rectDay.bottom);
    }
    if (bLeftLine)
        Line(pDC, rectDay.left, rectDay.top, rectDay.left, rectDay.bottom);
}

void CZUVIPlannerViewDay::OnDrawMultiDayBars(CDC* pDC)
{
    if ((GetDrawFlags() & ZUVI_PLANNER_DRAW_VIEW_NO_DURATION) != 0 || m_ViewRects.IsEmpty())
        return;
    const int nStrip = ZUVIGlobalUtils.ScaleForDpi(6);
    const int m = GetMinutesPerRow();
    const int nDays = int(m_ViewRects.GetSize());
    // The control's appointments, then the preview; those a move carried off leave no bar.
    const CZUVIAppointmentArray* lists[2] = {&GetQueriedAppointments(), &m_arDragApps};
    const int nLists = IsDragPreviewShown() ? 2 : 1;
    for (int l = 0; l < nLists; ++l)
        for (INT_PTR i = 0; i < lists[l]->GetSize(); ++i)
        {
            CZUVIAppointment* pApp = (*lists[l])[i];
            if (pApp == nullptr || !IsAllDayLike(pApp) || pApp->GetDurationColor() == CZUVIAppointment::kNoColor ||
                (l == 0 && nLists == 2 && IsHiddenByMove(pApp)))
                continue;
            COleDateTime s = planner_dates::CutToDay(pApp->GetStart());
            COleDateTime e = planner_dates::CutToDay(pApp->GetFinish());
            // The cuts are remembered because an appointment that goes on beyond the view must
            // fill its first or last shown column to the edge, not stop at its time of day.
            const BOOL bStartCut = s < m_DateStart;
            const BOOL bEndCut = e > planner_dates::CutToDay(m_DateEnd);
            if (bStartCut)
                s = m_DateStart;
            if (bEndCut)
                e = planner_dates::CutToDay(m_DateEnd);
            const int nFrom = int(planner_dates::WholeDays(m_DateStart, s));
            // nTo is exclusive. In a view from Monday to Friday, an appointment from the Saturday
            // before to Wednesday is cut to Monday, so nFrom is 0, two whole days lie between, and
            // nTo is 3: columns 0 to 2 get a bar.
            const int nTo = std::min(nFrom + int(planner_dates::WholeDays(s, e)) + 1, nDays);
            CBrush brush;
            brush.CreateSolidBrush(ViewDayDrawTheme()->GetPlannerAppointmentBackColor(pApp));
            for (int d = std::max(nFrom, 0); d < nTo; ++d)
            {
                const CRect& rectDay = m_ViewRects[d];
                // Together with the DeflateRect below, this starts the bar at the column's left
                // edge in the first column and one pixel further right in the others, where
                // PaintColumnEdge has drawn the day separator.
                CRect bar(rectDay.left - (d == 0 ? 1 : 0), rectDay.top - 1, rectDay.left + nStrip + 1,
                          rectDay.top - 1 + m_nRowHeight * GetRowsPerDay());
                bar.DeflateRect(1, 0);
                if (!pApp->IsAllDay())
                {
                    // Moves the bar's top to where midnight lies when the view is scrolled,
                    // usually above the column. The times below are measured from there, and the
                    // final intersection cuts off what is out of sight.
                    bar.OffsetRect(0, -GetFirstViewRow() * m_nRowHeight);
                    const COleDateTime& finish = pApp->GetFinish();
                    const COleDateTime& start = pApp->GetStart();
                    // The bottom is set before the top because it is measured from bar.top, which
                    // must still stand for midnight. With rows of 20 pixels and 30 minutes, a
                    // finish at 10:30 is 630 minutes and lies 420 pixels down. Moving the top
                    // first would push the bottom down by the start time when both fall in one
                    // column.
                    if (d == nTo - 1 && !bEndCut)
                        bar.bottom =
                            bar.top + RoundHalfUp(double(m_nRowHeight) * planner_dates::MinuteOfDay(finish) / m);
                    if (d == nFrom && !bStartCut)
                        bar.top += RoundHalfUp(double(m_nRowHeight) * planner_dates::MinuteOfDay(start) / m);
                    bar.IntersectRect(bar, rectDay);
                }
                pDC->FillRect(bar, &brush);
            }
        }
}

void CZUVIPlannerViewDay::OnDrawHeaderAllDay(CDC* pDC, const CRect& rectAllDay)
{
    ViewDayDrawTheme()->OnFillPlannerHeaderAllDay(pDC, this, rectAllDay);
    {
        CZUVIPenSelector pen(*pDC, ViewDayDrawTheme()->GetPlannerHourLineColor(this));
        for (int d = 1; d < m_ViewRects.GetSize(); ++d)
            Line(pDC, m_ViewRects[d].left, rectAllDay.top, m_ViewRects[d].left, rectAllDay.bottom - 1);
    }
    // Cut to midnight so that the equality test below compares days. It relies on m_DateStart
    // being at midnight too.
    const COleDateTime today = planner_dates::CutToDay(COleDateTime::GetCurrentTime());
    for (int d = 0; d < m_ViewRects.GetSize(); ++d)
    {
        const CRect cell(m_ViewRects[d].left, rectAllDay.top, m_ViewRects[d].right, rectAllDay.bottom - 1);
        const COleDateTime date = m_DateStart + COleDateTimeSpan(d, 0, 0, 0);
        ViewDayDrawTheme()->OnDrawPlannerHeaderAllDayItem(pDC, this, cell, date == today, IsDaySelected(d));
    }
}

void CZUVIPlannerViewDay::OnDrawTimeLine(CDC* pDC, const CRect& rect)
{
    ViewDayDrawTheme()->OnDrawPlannerTimeLine(pDC, this, rect);
}

void CZUVIPlannerViewDay::OnDrawTimeBar(CDC* pDC, const CRect& rectTimeBar, BOOL bDrawCurrentTime)
{
    const DWORD dwFlags = GetDrawFlags();
    COLORREF clrLine = ZUVIGlobalData.buttonShadowColor;
    const COLORREF clrText =
        ViewDayDrawTheme()->OnFillPlannerTimeBar(pDC, this, rectTimeBar, bDrawCurrentTime, clrLine);
    CZUVITextColorSelector text(*pDC, clrText);
    CZUVIPenSelector pen(*pDC, clrLine);
    const int nClear = m_nHeaderHeight + m_nHeaderAllDayHeight;
    // The y of the first view hour, which moves up by a row height for each scroll step and may
    // lie far above the bar. The hour texts and the current-time mark are both measured from it,
    // so they stay aligned.
    const int y0 = rectTimeBar.top + nClear - m_ScrollVert.nPos * m_nRowHeight - 1;
    const int m = GetMinutesPerRow();
    const int nRowsPerHour = std::max(60 / m, 1);
    const BOOL bFullWidth = (dwFlags & ZUVI_PLANNER_DRAW_VIEW_TIME_LINE_FULL_WIDTH) != 0;
    CRect rectMark;
    if (bDrawCurrentTime)
    {
        // Hours since the first view hour, with minutes as a fraction. At 10:30, with a first hour
        // of 0 and two rows of 20 pixels an hour, this is 10.5 * 2 * 20 = 420 pixels below y0.
        const double dHours = m_dtCurrentTime.GetMinute() / 60.0 + m_dtCurrentTime.GetHour() - GetFirstViewHour();
        const int y = y0 + RoundHalfUp(dHours * nRowsPerHour * m_nRowHeight);
        rectMark = CRect(rectTimeBar.left + 5, y - m_nRowHeight / (nRowsPerHour < 2 ? 4 : 2), rectTimeBar.right, y);
        if (bFullWidth)
            rectMark.right = m_rectApps.right;
        // A full-width mark must also lie below the captions and the all-day band, as it runs on
        // into the columns. A mark out of range is emptied, which also stops the second drawing at
        // the end.
        if (y >= rectTimeBar.top + (bFullWidth ? nClear : 0) && rectMark.top <= rectTimeBar.bottom)
            OnDrawTimeLine(pDC, rectMark);
        else
            rectMark.SetRectEmpty();
    }
    DrawHourTexts(pDC, rectTimeBar, y0, nClear);
    // The hour texts are not clipped and can reach above the time rows when scrolled. Filling the
    // top part again after they are drawn covers them, and the border lines have to follow that
    // fill.
    CRect rectTop = rectTimeBar;
    rectTop.bottom = rectTimeBar.top + nClear;
    COLORREF clrIgnored = clrLine;
    ViewDayDrawTheme()->OnFillPlannerTimeBar(pDC, this, rectTop, FALSE, clrIgnored);
    const int nInset = ZUVIGlobalUtils.ScaleForDpi(5);
    const int nNarrow = (dwFlags & ZUVI_PLANNER_DRAW_VIEW_TIME_BAR_NARROW) != 0 ? nInset : 0;
    Line(pDC, rectTimeBar.left + nNarrow, rectTop.bottom - 1, rectTimeBar.right - nInset + nNarrow, rectTop.bottom - 1);
    Line(pDC, rectTimeBar.right - 1, rectTimeBar.top, rectTimeBar.right - 1, rectTimeBar.bottom);
    // Drawn again from the bar's last pixel column, because the border line just drawn there has
    // cut through the mark.
    if (bFullWidth && !rectMark.IsRectEmpty())
        OnDrawTimeLine(pDC, CRect(rectTimeBar.right - 1, rectMark.top, m_rectApps.right, rectMark.bottom));
}

void CZUVIPlannerViewDay::DrawHourTexts(CDC* pDC, const CRect& rectTimeBar, int y0, int nClear)
{
    const DWORD dwFlags = GetDrawFlags();
    const BOOL bNarrow = (dwFlags & ZUVI_PLANNER_DRAW_VIEW_TIME_BAR_NARROW) != 0;
    const BOOL b12Hour = !IsLocale24Hour();
    CString strAM = GetLocaleAMPM(TRUE);
    CString strPM = GetLocaleAMPM(FALSE);
    strAM.MakeLower();
    strPM.MakeLower();
    const int nRowsPerHour = std::max(60 / GetMinutesPerRow(), 1);
    const UINT nHourFormat = DT_RIGHT | DT_SINGLELINE | (nRowsPerHour == 1 ? DT_VCENTER : 0);
    CZUVIObjectSelector font(*pDC, HGDIOBJ(GetFont(FALSE, FALSE)));
    CFont fontHour;
    LOGFONT lf = {};
    ::GetObjectW(GetFont(FALSE, bNarrow), sizeof(lf), &lf);
    // The wide bar shows the hour in digits of twice the height, with the minutes in the normal
    // font beside them. Doubling works for either sign of lfHeight.
    if (!bNarrow)
        lf.lfHeight *= 2;
    fontHour.CreateFontIndirect(&lf);
    const int nInset = ZUVIGlobalUtils.ScaleForDpi(5);
    const int w = std::max(ZUVIGlobalUtils.ScaleForDpi(18), int(pDC->GetTextExtent(L"000").cx));
    const CString strSeparator = GetLocaleTimeSeparator();
    BOOL bFirstShown = TRUE;
    int y = y0;
    // The last hour is included. y advances in the loop header, so the continue statements below
    // still move on to the next hour's place.
    for (int nHour = GetFirstViewHour(); nHour <= GetLastViewHour(); ++nHour, y += nRowsPerHour * m_nRowHeight)
    {
        const CRect cell(rectTimeBar.left + nInset, y, rectTimeBar.right - nInset, y + nRowsPerHour * m_nRowHeight);
        if (cell.bottom < nClear)
            continue;
        if (nRowsPerHour > 2 && !bNarrow)
            for (int r = 1; r < nRowsPerHour; ++r)
                if (y + r * m_nRowHeight >= nClear)
                    Line(pDC, cell.right - w, y + r * m_nRowHeight, cell.right, y + r * m_nRowHeight);
        Line(pDC, cell.left, cell.bottom, cell.right + (bNarrow ? nInset : 0), cell.bottom);
        // The 1 makes up for the pixel y0 was moved up by, so the first hour still counts as shown
        // when the view is not scrolled.
        const BOOL bShown = cell.top >= nClear - 1;
        // On a 12-hour clock 0 and 12 both show as 12, and 13 shows as 1.
        const int nShown = b12Hour ? (nHour % 12 == 0 ? 12 : nHour % 12) : nHour;
        const CString& strMarker = nHour < 12 ? strAM : strPM;
        // The marker appears at midnight and noon and at the first hour fully in sight, so a bar
        // scrolled to 8 reads "am" at 8 and "pm" at 12. bFirstShown is cleared after this test, or
        // the first hour would miss its marker.
        const BOOL bMarker = b12Hour && (nShown == 12 || (bShown && bFirstShown));
        if (bShown)
            bFirstShown = FALSE;
        CString strText;
        if (nRowsPerHour > 1 || bNarrow)
        {
            // The right-hand w pixels hold the marker or "00", and the hour is right-aligned
            // against them. A narrow bar leaves out the "00" but keeps the marker.
            const CRect rectMinutes(cell.right - w, cell.top, cell.right, cell.top + m_nRowHeight);
            if (bMarker)
                pDC->DrawText(strMarker, CRect(rectMinutes), DT_CENTER | DT_SINGLELINE);
            else if (!bNarrow)
                pDC->DrawText(L"00", CRect(rectMinutes), DT_CENTER | DT_SINGLELINE);
            strText.Format(L"%d", nShown);
            CZUVIObjectSelector hourFont(*pDC, &fontHour);
            CRect rectHour = cell;
            rectHour.right -= w;
            pDC->DrawText(strText, rectHour, nHourFormat);
            continue;
        }
        // With one row an hour there is no room for two fonts, so the text is a single string: "12
        // pm" at noon on a 12-hour clock, otherwise the hour, padded to two places, with "00"
        // after the locale's separator.
        if (b12Hour && nShown == 12)
            strText.Format(L"12 %s", strMarker.GetString());
        else
            strText.Format(L"%2d%s00", nShown, strSeparator.GetString());
        CRect rectText = cell;
        pDC->DrawText(strText, rectText, nHourFormat);
    }
}

void CZUVIPlannerViewDay::OnDrawHeader(CDC* pDC, const CRect& rectHeader)
{
    OnDrawHeader(pDC, rectHeader, m_ViewRects.IsEmpty() ? 0 : m_ViewRects[0].Width());
    const COleDateTime today = planner_dates::CutToDay(COleDateTime::GetCurrentTime());
    const DWORD dwFlags = GetDrawFlags();
    CZUVIObjectSelector font(*pDC, HGDIOBJ(GetFont((dwFlags & ZUVI_PLANNER_DRAW_VIEW_CAPTION_BOLD) != 0,
                                                   (dwFlags & ZUVI_PLANNER_DRAW_VIEW_CAPTION_LARGE) != 0)));
    for (int d = 0; d < m_ViewRects.GetSize(); ++d)
        DrawCaptionCell(pDC, d, CRect(m_ViewRects[d].left, rectHeader.top, m_ViewRects[d].right, rectHeader.bottom),
                        today);
}

void CZUVIPlannerViewDay::DrawCaptionCell(CDC* pDC, int nDay, const CRect& rectCell, const COleDateTime& today)
{
    const DWORD dwFlags = GetDrawFlags();
    const COleDateTime date = m_DateStart + COleDateTimeSpan(nDay, 0, 0, 0);
    const BOOL bToday = date == today;
    const BOOL bSelected = IsDaySelected(nDay);
    const BOOL bLarge = (dwFlags & ZUVI_PLANNER_DRAW_VIEW_CAPTION_LARGE) != 0;
    // The first day of a month is set off in bold as well as today. When the captions are bold
    // anyway, this has nothing to add.
    const BOOL bBoldToday = (dwFlags & ZUVI_PLANNER_DRAW_VIEW_CAPTION_BOLD) == 0 &&
                            (dwFlags & ZUVI_PLANNER_DRAW_VIEW_CAPTION_BOLD_TODAY) != 0 &&
                            (bToday || date.GetDay() == 1);
    CZUVIObjectSelector font(*pDC, bBoldToday ? HGDIOBJ(GetFont(TRUE, bLarge)) : nullptr);
    CString strText;
    GetCaptionText(date, strText, m_strCaptionFormat);
    const int nBreak = strText.Find(L'\n');
    const BOOL bParts =
        (dwFlags & (ZUVI_PLANNER_DRAW_VIEW_CAPTION_SPLIT | ZUVI_PLANNER_DRAW_VIEW_CAPTION_TWO_PARTS)) != 0;
    if (!bParts || nBreak < 0)
    {
        // A caption in parts without its second part stays at the left like the parts would.
        ViewDayDrawTheme()->SetPlannerDrawingHeader(TRUE);
        const COLORREF clr = OnFillCaption(pDC, rectCell, bToday, bSelected);
        OnDrawCaptionText(pDC, rectCell, strText, clr, bParts ? 0 : 1, FALSE);
        return;
    }
    const CString strFirst = strText.Left(nBreak);
    const CString strSecond = strText.Mid(nBreak + 1);
    if ((dwFlags & ZUVI_PLANNER_DRAW_VIEW_CAPTION_TWO_PARTS) == 0)
    {
        ViewDayDrawTheme()->SetPlannerDrawingHeader(TRUE);
        const COLORREF clr = OnFillCaption(pDC, rectCell, bToday, bSelected);
        OnDrawCaptionText(pDC, rectCell, strFirst, clr, 0, FALSE);
        // On the first of a month that is not today, bold is for the day number alone, so the
        // second part goes back to the regular font.
        if (bBoldToday && !bToday)
            pDC->SelectObject(GetFont(FALSE, bLarge));
        OnDrawCaptionText(pDC, rectCell, strSecond, clr, 1, FALSE);
        return;
    }
    const BOOL bModern = ViewDayDrawTheme()->IsPlannerModernLook();
    const BOOL bSecondLarge = (dwFlags & ZUVI_PLANNER_DRAW_VIEW_CAPTION_SECOND_LARGE) != 0;
    COLORREF clr = 0;
    if (!bModern)
    {
        ViewDayDrawTheme()->SetPlannerDrawingHeader(TRUE);
        clr = OnFillCaption(pDC, rectCell, bToday, bSelected);
    }
    // The part in the large font gets the larger share. In a cell 45 high, a large first part
    // leaves 20 for the upper area and 25 for the lower; a large second part turns that round, and
    // equal fonts split it at 22.
    const int nSplit = rectCell.top + (bLarge == bSecondLarge ? rectCell.Height() / 2
                                       : bLarge               ? rectCell.Height() * 4 / 9
                                                              : rectCell.Height() * 5 / 9);
    const CRect rectLower(rectCell.left, nSplit, rectCell.right, rectCell.bottom);
    const CRect rectUpper(rectCell.left, rectCell.top, rectCell.right, nSplit);
    const BOOL bFirstBold = (dwFlags & ZUVI_PLANNER_DRAW_VIEW_CAPTION_BOLD) != 0 || bBoldToday;
    pDC->SelectObject(GetFont(bFirstBold, bLarge));
    // The modern look fills the two areas separately, with the header flag off for the lower one
    // and on for the upper. Each fill must come just before its own text, since it also supplies
    // that text's colour. Otherwise one fill of the cell has already served both.
    if (bModern)
    {
        ViewDayDrawTheme()->SetPlannerDrawingHeader(FALSE);
        clr = OnFillCaption(pDC, rectLower, bToday, bSelected);
    }
    // The first part goes below and the second above: with "d\ndddd" the weekday stands over the
    // day number.
    OnDrawCaptionText(pDC, rectLower, strFirst, clr, 0, FALSE);
    const BOOL bSecondBold = (dwFlags & ZUVI_PLANNER_DRAW_VIEW_CAPTION_SECOND_BOLD) != 0 ||
                             ((dwFlags & ZUVI_PLANNER_DRAW_VIEW_CAPTION_SECOND_BOLD_TODAY) != 0 && bToday);
    pDC->SelectObject(GetFont(bSecondBold, bSecondLarge));
    if (bModern)
    {
        ViewDayDrawTheme()->SetPlannerDrawingHeader(TRUE);
        clr = OnFillCaption(pDC, rectUpper, bToday, bSelected);
    }
    OnDrawCaptionText(pDC, rectUpper, strSecond, clr, 0, FALSE);
}

BYTE CZUVIPlannerViewDay::OnDrawAppointments(CDC* pDC, const CRect& rect, const COleDateTime& date)
{
    if (m_pPlanner == nullptr)
        return 0;
    m_fontWidths.Forget();
    CRect rectTime;
    // Whether the rectangle touches the time cells decides which kind is drawn: timed appointments
    // there, all-day ones in the band. OnPaint therefore calls this once for each area.
    const BOOL bTimeArea = rectTime.IntersectRect(rect, m_rectApps);
    const BOOL bAllDates = planner_dates::IsZeroDate(date);
    const CZUVIAppointmentArray* lists[2] = {&GetQueriedAppointments(), &m_arDragApps};
    const int nLists = IsDragPreviewShown() ? 2 : 1;
    CZUVIAppointmentArray selected;
    BYTE nHidden = 0;
    for (int l = 0; l < nLists; ++l)
        for (INT_PTR i = 0; i < lists[l]->GetSize(); ++i)
        {
            CZUVIAppointment* pApp = (*lists[l])[i];
            if (pApp == nullptr || (!bAllDates && !IsAppointmentInDate(pApp, date)))
                continue;
            if (IsAllDayLike(pApp) == bTimeArea)
                continue;
            if (!bAllDates && !pApp->IsVisibleDraw(date))
            {
                // Collects which sides hide appointments: bit 1 for one that ends above the
                // rectangle, or for a null rectangle, and bit 2 for the rest. With a top of 100, a
                // bottom of 90 sets bit 1. All-day ones are not reported, and with the zero date
                // the result stays 0.
                if (!IsAllDayLike(pApp))
                    nHidden |= rect.IsRectNull() || rect.top >= pApp->GetDrawRect(date).bottom ? 1 : 2;
                continue;
            }
            // Applies to the planner's own list; the preview appointments in the second list are
            // drawn as they are.
            if (l == 0 && DrawDragSource(pDC, pApp, date))
                continue;
            if (pApp->IsSelected())
                selected.Add(pApp);
            else
                pApp->OnDrawPart(pDC, this, date);
        }
    // Selected appointments come last so that their handles lie over their neighbours.
    const int nHandles = ZUVIGlobalUtils.ScaleForDpi(6) - 1;
    for (INT_PTR i = selected.GetSize() - 1; i >= 0; --i)
    {
        CZUVIAppointment* pApp = selected[i];
        if (!bAllDates && !IsAllDayLike(pApp))
        {
            // The handles stick out above and below, so the rectangle is enlarged by their size
            // before the test. An appointment just outside the area is still drawn when its
            // handles reach into it.
            CRect rectApp = pApp->GetDrawRect(date);
            rectApp.InflateRect(0, nHandles);
            CRect common;
            if (!common.IntersectRect(rectApp, rect))
                continue;
        }
        pApp->OnDrawPart(pDC, this, date);
    }
    return nHidden;
}

void CZUVIPlannerViewDay::OnDrawUpDownIcons(CDC* pDC)
{
    // The planner is tested before its image size is read. When the all-day band is lower than an
    // icon, the return comes before both drawing calls below.
    if ((GetDrawFlags() & ZUVI_PLANNER_DRAW_VIEW_NO_UPDOWN) != 0 || pDC == nullptr || pDC->GetSafeHdc() == nullptr ||
        m_pPlanner == nullptr || m_nHeaderAllDayHeight < m_pPlanner->GetImageSize().cy)
        return;
    DrawUpDownIcons(pDC, m_arUpRectsAllDay, m_arDownRectsAllDay);
    CZUVIPlannerView::OnDrawUpDownIcons(pDC);
}
