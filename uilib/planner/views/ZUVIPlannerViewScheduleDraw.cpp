// How the schedule view paints itself: the resource column, the time cells of every row with each
// resource's working time and the current row's selection, the captions along the timeline, the
// time bar with its hours, ticks, appointment marks and current-time mark, and the bars. The theme
// fills every surface; the view decides what goes where.

#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"
#include "uilib/planner/model/ZUVIPlannerDates.h"
#include "uilib/planner/control/ZUVIPlannerManagerCtrl.h"
#include "uilib/planner/views/ZUVIPlannerViewSchedule.h"

#include <algorithm>
#include <cmath>

using namespace planner_dates;

namespace
{
CZUVIVisualManager* ScheduleDrawTheme()
{
    return CZUVIVisualManager::GetCurrentManager();
}

void ScheduleLine(CDC* pDC, int x1, int y1, int x2, int y2)
{
    pDC->MoveTo(x1, y1);
    pDC->LineTo(x2, y2);
}

// An invalid date counts as a weekday here. GetDayOfWeek numbers the days from 1 for Sunday to 7
// for Saturday, so the two ends of the range are the weekend.
BOOL IsScheduleWeekend(const COleDateTime& date)
{
    if (!IsValidDate(date))
        return FALSE;
    const int nWeekday = date.GetDayOfWeek();
    return nWeekday == 1 || nWeekday == 7;
}
}  // namespace

// Paints in layers, so the order matters: cells first, then captions and time bar, then the marks
// in the time bar, and the bars after all of them. The resource column is drawn before any clip is
// set. Each block has its own clip selector, so a clip lasts no longer than its layer.
void CZUVIPlannerViewSchedule::OnPaint(CDC* pDC, const CRect& rectClient)
{
    if (!m_rectResourceHeader.IsRectEmpty())
        OnDrawResourceHeader(pDC, m_rectResourceHeader);
    {
        CZUVIClipSelector clip(*pDC);
        clip.SelectRect(CRect(m_rectApps.left, rectClient.top, m_rectApps.right, m_rectApps.bottom));
        OnDrawClient(pDC, m_rectApps);
        // Right edge of the last day, or of the whole area when no days are laid out. When the
        // days end short of the area, the caption strip stops one pixel past them, which leaves
        // room for the second line of the day's end.
        const int a = m_ViewRects.IsEmpty() ? m_rectApps.right : int(m_ViewRects[m_ViewRects.GetUpperBound()].right);
        if (m_nHeaderHeight != 0)
            OnDrawHeader(pDC, CRect(m_rectApps.left, rectClient.top, a < m_rectApps.right ? a + 1 : rectClient.right,
                                    rectClient.top + m_nHeaderHeight));
        if (!m_rectTimeBar.IsRectEmpty())
            OnDrawTimeBar(pDC, m_rectTimeBar, IsCurrentTimeVisible());
        // Marks for appointments must not run past the last day into the unused space at the
        // right.
        if (a < m_rectApps.right)
            clip.SelectRect(CRect(m_rectApps.left, rectClient.top, a, m_rectApps.bottom));
        OnDrawMultiDayBars(pDC);
    }
    {
        // Bars get a narrower clip than the layers before, starting at the top of the rows, so a
        // bar scrolled partly upwards cannot paint over the captions or the time bar.
        CZUVIClipSelector clip(*pDC);
        clip.SelectRect(m_rectApps);
        OnDrawAppointments(pDC, m_rectApps, ZeroDate());
    }
    OnDrawUpDownIcons(pDC);
    CheckLayoutChanged();
}

// Draws one band per resource, taken from the resource's first rectangle and cut to the visible
// rows. Resources without rectangles, or scrolled fully out of view, are passed over.
void CZUVIPlannerViewSchedule::OnDrawResourceHeader(CDC* pDC, const CRect& rectHeader)
{
    if (rectHeader.IsRectEmpty())
        return;
    ScheduleDrawTheme()->SetPlannerDrawingHeader(FALSE);
    ScheduleDrawTheme()->OnFillPlannerNcArea(pDC, this, rectHeader);
    CZUVIObjectSelector font(*pDC, HGDIOBJ(GetFont()));
    CZUVIPenSelector pen(*pDC, ScheduleDrawTheme()->GetPlannerHourLineColor(this));
    CZUVITextColorSelector text(*pDC);
    ScheduleLine(pDC, rectHeader.right - 1, rectHeader.top, rectHeader.right - 1, rectHeader.bottom);
    ScheduleLine(pDC, rectHeader.left, m_rectApps.top, rectHeader.right, m_rectApps.top);
    // Vertical scrolling moves the rows only when there is more than one resource; DrawCells makes
    // the same choice, and the two must agree or the names drift away from their rows.
    const int py = m_arResources.GetSize() > 1 ? m_ScrollVert.nPos : 0;
    for (INT_PTR i = 0; i < m_arResources.GetSize(); ++i)
    {
        const XResource& resource = m_arResources[i];
        if (resource.m_arRects.IsEmpty())
            continue;
        CRect band(rectHeader.left, resource.m_arRects[0].top - py, rectHeader.right,
                   resource.m_arRects[0].bottom - py);
        band.top = std::max(band.top, m_rectApps.top);
        band.bottom = std::min(band.bottom, m_rectApps.bottom);
        if (band.Height() <= 0)
            continue;
        // The empty rectangle leaves nothing to fill: the call is made for the text colour it
        // returns.
        text.Set(ScheduleDrawTheme()->OnFillPlannerCaption(pDC, this, CRect(), FALSE, FALSE, FALSE, FALSE));
        // A band cut off at the top edge needs no divider, since the line at m_rectApps.top was
        // drawn before the loop.
        if (band.top > m_rectApps.top && band.top < m_rectApps.bottom)
            ScheduleLine(pDC, band.left, band.top, band.right, band.top);
        // The name sits in the first row height of the visible part, not of the whole band, so it
        // stays in sight while a tall band scrolls. With rows starting at 60, a row height of 20
        // and a band from 40 to 200, the band is cut to 60 and the name is drawn from 60 to 80.
        CRect rectText(band.left + 5, band.top, band.right, std::min(band.bottom, band.top + m_nRowHeight));
        if (rectText.Height() > 2)
            pDC->DrawText(resource.m_strDescription, rectText,
                          DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
    }
}

// Paints the whole area as non-working time first, then lets DrawCells put working, selected and
// custom cells over it. DrawCells relies on this: a non-working cell without a colour of its own
// is simply left as it is.
void CZUVIPlannerViewSchedule::OnDrawClient(CDC* pDC, const CRect& rect)
{
    CPen pens[4];
    // Index 0 stands for working time, despite the variable's name. The pens come out as working
    // hour line, working step line, non-working hour line, non-working step line, and DrawCells
    // picks them by that order.
    for (int nWorking = 0; nWorking < 2; ++nWorking)
    {
        pens[2 * nWorking].CreatePen(PS_SOLID, 0, GetCellColor(nWorking == 0, TRUE));
        pens[2 * nWorking + 1].CreatePen(PS_SOLID, 0, GetCellColor(nWorking == 0, FALSE));
    }
    OnFillBackground(pDC, CRect(rect.left, 0, rect.right, rect.bottom), FALSE);
    CBrush brSelection;
    brSelection.CreateSolidBrush(ScheduleDrawTheme()->GetPlannerSelectionColor(this));
    CZUVIPenSelector pen(*pDC, ScheduleDrawTheme()->GetPlannerHourLineColor(this));
    ScheduleDrawTheme()->SetPlannerViewDrawContext(0, 0);
    const int nDayEnd = m_ViewRects.IsEmpty() ? m_rectApps.right : int(m_ViewRects[m_ViewRects.GetUpperBound()].right);
    for (int d = 0; d < m_ViewRects.GetSize(); ++d)
        for (int nRow = 0; nRow < GetRowCount(); ++nRow)
            DrawCells(pDC, nRow, d, pens, brSelection);
    // Dividers between resources come after the cells, whose fills would otherwise cover them.
    // They stop at the last day's end or the area's right edge, whichever comes first.
    if (m_arResources.GetSize() > 1)
        for (INT_PTR i = 0; i < m_arResources.GetSize(); ++i)
        {
            if (m_arResources[i].m_arRects.IsEmpty())
                continue;
            const int y = m_arResources[i].m_arRects[0].top - m_ScrollVert.nPos;
            if (y >= m_rectApps.top)
                ScheduleLine(pDC, m_rectApps.left, y, std::min(nDayEnd - m_ScrollHorz.nPos, int(m_rectApps.right)), y);
        }
}

// The time steps of one row on one day: working time of the row's resource, the current row's
// selection, the host's custom colours and texts, and the step, hour and day lines.
void CZUVIPlannerViewSchedule::DrawCells(CDC* pDC, int nRow, int nDay, const CPen* pPens, CBrush& brSelection)
{
    const BOOL bRecords = !m_arResources.IsEmpty();
    const BOOL bOff = m_pPlanner->IsScheduleTimeDeltaOff();
    // P is the number of steps in an hour, held at 1 or more so that the modulo and the
    // multiplications below stay usable when a step is longer than an hour: 15 minutes give 4, 60
    // minutes give 1.
    const int m = GetMinutesPerRow(), P = std::max(60 / m, 1), w = m_nTimeStepWidth;
    int nStartHour = GetFirstWorkingHour(bRecords), nStartMinute = GetFirstWorkingMinute(bRecords);
    int nEndHour = GetLastWorkingHour(bRecords), nEndMinute = GetLastWorkingMinute(bRecords);
    if (bRecords)
    {
        // With resources present, the row number is used directly as the resource index, so nRow
        // must stay below the size of m_arResources.
        const XResource& resource = m_arResources[nRow];
        // The resource's own hours replace the general ones only as a complete pair, with both
        // ends valid and the end after the start; otherwise the general hours stand.
        if (IsValidDate(resource.m_dtWorkStart) && IsValidDate(resource.m_dtWorkEnd) &&
            resource.m_dtWorkEnd > resource.m_dtWorkStart)
        {
            nStartHour = resource.m_dtWorkStart.GetHour();
            nStartMinute = resource.m_dtWorkStart.GetMinute();
            nEndHour = resource.m_dtWorkEnd.GetHour();
            nEndMinute = resource.m_dtWorkEnd.GetMinute();
        }
    }
    // Steps are counted from midnight, and the end is exclusive. With 15-minute steps, 9:30 gives
    // 9 * 4 + 2 = 38 and 17:00 gives 68, so steps 38 to 67 are working time. A time inside a step
    // rounds down: 9:40 also gives 38.
    const int ws = nStartHour * P + nStartMinute / m, we = nEndHour * P + nEndMinute / m;
    // The visible steps use the same count from midnight, which lets them be compared with ws and
    // we directly. A view from 8:00 over 10 hours runs from step 32 up to, but not including, 72.
    const int s0 = GetFirstViewHour() * P, s1 = GetViewHoursCount() * P + s0;
    const UINT nResource = bRecords ? m_arResources[nRow].m_nResourceID : m_pPlanner->GetCurrentResourceID();
    const COleDateTime day = CutToDay(m_DateStart) + COleDateTimeSpan(nDay, 0, 0, 0);
    const BOOL bWeekend = IsScheduleWeekend(day);
    const COLORREF clrWork = ScheduleDrawTheme()->GetPlannerWorkColor();
    const int py = m_arResources.GetSize() > 1 ? m_ScrollVert.nPos : 0;
    CRect cell = GetRowRect(nRow, nDay);
    cell.OffsetRect(-m_ScrollHorz.nPos, -py);
    cell.right = cell.left + w;
    // Each step's line is drawn at its right edge, which is the next step's left edge. Starting
    // the fill one pixel later keeps it off that line: with a width of 20 from 100, the cell fills
    // 101 to 119, the line is at 120 and the next fill starts at 121.
    if (!bOff)
        cell.left += 1;
    const int nDayRight = m_ViewRects[nDay].right - m_ScrollHorz.nPos;
    ZUVI_PLANNER_CUSTOM_COLORS colors;
    colors.pView = this;
    // The host is asked once for the row's whole visible day. A nonzero answer holds for every
    // step; zero makes the loop ask again step by step. The range ends on the last second before
    // the closing time, so steps 32 to 72 of 15 minutes mean 8:00:00 to 17:59:59.
    const int nAll = OnGetCustomColors(nResource, day + COleDateTimeSpan(0, 0, s0 * m, 0),
                                       day + COleDateTimeSpan(0, 0, s1 * m - 1, 59), colors);
    for (int s = s0; s < s1; ++s, cell.OffsetRect(w, 0))
    {
        // Steps outside the visible width are left out before the host is asked about them, which
        // saves a call for each.
        if (cell.right < m_rectApps.left || cell.left > m_rectApps.right)
            continue;
        const COleDateTime cellStart = day + COleDateTimeSpan(0, 0, s * m, 0);
        const int nCode =
            nAll != 0 ? nAll
                      : OnGetCustomColors(nResource, cellStart, cellStart + COleDateTimeSpan(0, 0, m - 1, 59), colors);
        const BOOL bInWork = ws <= s && s < we;
        // Code 1 makes the step non-working and code 2 makes it working, whatever the hours. Code
        // 3 follows the working hours even at a weekend. Any other code follows the hours on
        // weekdays and treats weekends as free.
        const BOOL bWorking = nCode == 1 ? FALSE : nCode == 2 ? TRUE : nCode == 3 ? bInWork : !bWeekend && bInWork;
        // The selection shows only in the current resource's row, though the same times exist in
        // every row. It takes precedence over working time and custom colours, while the custom
        // text is still drawn on top.
        if (nResource == m_pPlanner->GetCurrentResourceID() && IsDateInSelection(cellStart))
            pDC->FillRect(cell, &brSelection);
        else if (bWorking)
        {
            // A colour field holding 0xFF000000 selects the default look: the theme's working
            // background here, and for non-working time the background already painted by
            // OnDrawClient.
            if (colors.clrWorking != 0xFF000000)
                pDC->FillSolidRect(cell, colors.clrWorking);
            else
                OnFillBackground(pDC, cell, TRUE);
        }
        else if (colors.clrNonWorking != 0xFF000000 && colors.clrNonWorking != clrWork)
            pDC->FillSolidRect(cell, colors.clrNonWorking);
        if (!colors.strText.IsEmpty())
        {
            CRect rectText = cell;
            rectText.DeflateRect(colors.rectMargins.left, colors.rectMargins.top, colors.rectMargins.right,
                                 colors.rectMargins.bottom);
            CZUVITextColorSelector text(*pDC, colors.clrText);
            pDC->DrawText(colors.strText, rectText, DT_CENTER | DT_VCENTER | DT_END_ELLIPSIS);
        }
        // The exact comparison finds the day's last step, because its right edge falls on the
        // day's right edge when the day is as wide as its steps together. The double line is drawn
        // even when the step lines are switched off.
        if (cell.right == nDayRight)
        {
            ScheduleLine(pDC, cell.right - 1, cell.top, cell.right - 1, cell.bottom);
            ScheduleLine(pDC, cell.right, cell.top, cell.right, cell.bottom);
        }
        else if (!bOff && cell.right > m_rectApps.left)
        {
            // The line belongs to the step on its left, so the hour test looks at the next step:
            // with 4 steps an hour, step 35 ends on the hour because 36 % 4 is 0. The cast is
            // there because the selector takes a non-const pen; the pen itself is not changed.
            CZUVIPenSelector stepPen(*pDC, const_cast<CPen*>(&pPens[(bWorking ? 0 : 2) + ((s + 1) % P == 0 ? 0 : 1)]));
            ScheduleLine(pDC, cell.right, cell.top, cell.right, cell.bottom);
        }
    }
}

// Draws the caption strip's background and, for a positive nStep, a separator at each day's end. A
// step of zero or less stops after the background, which also keeps the loop below from running
// without end.
int CZUVIPlannerViewSchedule::OnDrawHeader(CDC* pDC, const CRect& rectHeader, int nStep)
{
    if (m_ViewRects.IsEmpty())
        return 0;
    const int nLastRight = m_ViewRects[m_ViewRects.GetUpperBound()].right;
    const int R = nLastRight < m_rectApps.right ? nLastRight + 1 : rectHeader.right;
    ScheduleDrawTheme()->OnDrawPlannerHeader(pDC, this,
                                             CRect(rectHeader.left - 1, rectHeader.top, R, rectHeader.bottom));
    if (nStep <= 0)
        return 0;
    // The limit of 4 pixels before the end drops the separator of the last day. Three days of 400
    // pixels starting at 100 end at 1300: separators go to 499 and 899, and 1299 is past the limit
    // of 1296.
    for (int x = m_ViewRects[0].left - m_ScrollHorz.nPos + nStep - 1; x < nLastRight - m_ScrollHorz.nPos - 4;
         x += nStep)
        ScheduleDrawTheme()->OnDrawPlannerHeaderPane(pDC, this,
                                                     CRect(x, rectHeader.top + 2, x + 2, rectHeader.bottom - 2));
    return 0;
}

// The day view's captions, each over its day's span of the timeline.
void CZUVIPlannerViewSchedule::OnDrawHeader(CDC* pDC, const CRect& rectHeader)
{
    // The first day's width serves as the step for all separators, so they fall on the day borders
    // as long as the days are equally wide.
    OnDrawHeader(pDC, rectHeader, m_ViewRects.IsEmpty() ? 0 : m_ViewRects[0].Width());
    const COleDateTime today = CutToDay(COleDateTime::GetCurrentTime());
    const DWORD dwFlags = GetDrawFlags();
    CZUVIObjectSelector font(*pDC, HGDIOBJ(GetFont((dwFlags & ZUVI_PLANNER_DRAW_VIEW_CAPTION_BOLD) != 0,
                                                   (dwFlags & ZUVI_PLANNER_DRAW_VIEW_CAPTION_LARGE) != 0)));
    for (int d = 0; d < m_ViewRects.GetSize(); ++d)
    {
        CRect cell(m_ViewRects[d].left - m_ScrollHorz.nPos, rectHeader.top, m_ViewRects[d].right - m_ScrollHorz.nPos,
                   rectHeader.bottom);
        if (cell.right <= m_rectApps.left || cell.left >= m_rectApps.right)
            continue;
        // The caption is given only the visible part of its day, so its text is laid out within
        // what can be seen while the day is scrolled halfway out.
        cell.left = std::max(cell.left, m_rectApps.left);
        cell.right = std::min(cell.right, m_rectApps.right);
        DrawCaptionCell(pDC, d, cell, today);
    }
}

// Split captions without the two-part flag use the view's own formats, from the longest to the
// shortest: for a Tuesday the 5th, "5 Tuesday", "5 Tue" and "5". All other cases take the day
// view's list.
void CZUVIPlannerViewSchedule::GetCaptionFormats(CStringArray& arFormats) const
{
    const DWORD dwFlags = GetDrawFlags();
    if ((dwFlags & ZUVI_PLANNER_DRAW_VIEW_CAPTION_SPLIT) != 0 &&
        (dwFlags & ZUVI_PLANNER_DRAW_VIEW_CAPTION_TWO_PARTS) == 0)
    {
        arFormats.RemoveAll();
        for (LPCWSTR format : {L"d dddd", L"d ddd", L"d"})
            arFormats.Add(format);
        return;
    }
    CZUVIPlannerViewDay::GetCaptionFormats(arFormats);
}

// Layers the bar from back to front: background, lower band, current-time mark, hours and ticks,
// then the border lines. The hours come after the mark so that it cannot cover them. OnTimer calls
// this on its own, outside a full paint.
void CZUVIPlannerViewSchedule::OnDrawTimeBar(CDC* pDC, const CRect& rectTimeBar, BOOL bDrawCurrentTime)
{
    COLORREF clrLine = ZUVIGlobalData.buttonShadowColor;
    const COLORREF clrText =
        ScheduleDrawTheme()->OnFillPlannerTimeBar(pDC, this, rectTimeBar, bDrawCurrentTime, clrLine);
    const int yMiddle = (rectTimeBar.top + rectTimeBar.bottom) / 2;
    // The lower half becomes the band in which OnDrawMultiDayBars places its marks, and gets the
    // working background to set it apart from the hours.
    if (m_bShowTimeBarAppointments)
        OnFillBackground(pDC, CRect(rectTimeBar.left, yMiddle, rectTimeBar.right, rectTimeBar.bottom), TRUE);
    CZUVITextColorSelector text(*pDC, clrText);
    CZUVIPenSelector pen(*pDC, clrLine);
    if (bDrawCurrentTime)
    {
        const int m = GetMinutesPerRow();
        const LONGLONG i = WholeDays(CutToDay(m_DateStart), CutToDay(m_dtCurrentTime));
        // The mark uses the stored m_dtCurrentTime, while visibility was decided from the clock,
        // so the day is checked again before it serves as an index.
        if (i >= 0 && i < m_ViewRects.GetSize())
        {
            // Minutes since the first visible hour, turned into pixels. With a view from 8:00,
            // 15-minute steps of 20 pixels and a time of 10:30, 150 * 20 / 15 puts the mark 200
            // pixels into the day, plus one for the day's line. IsCurrentTimeVisible uses the same
            // sum and must be changed along with it.
            const int x = m_ViewRects[INT_PTR(i)].left + 1 +
                          RoundHalfUp(double((m_dtCurrentTime.GetHour() - GetFirstViewHour()) * 60 +
                                             m_dtCurrentTime.GetMinute()) *
                                      m_nTimeStepWidth / m) -
                          m_ScrollHorz.nPos;
            // The mark ends at x and reaches half a row height to the left when an hour has two or
            // more steps, a quarter when it has fewer.
            const int nWidth = m_nRowHeight / (60 / m >= 2 ? 2 : 4);
            OnDrawTimeLine(
                pDC, CRect(x - nWidth, rectTimeBar.top, x, m_bShowTimeBarAppointments ? yMiddle : rectTimeBar.bottom));
        }
    }
    DrawTimeBarHours(pDC, rectTimeBar);
    if (m_bShowTimeBarAppointments)
        ScheduleLine(pDC, rectTimeBar.left, yMiddle, rectTimeBar.right, yMiddle);
    ScheduleLine(pDC, rectTimeBar.left, rectTimeBar.bottom, rectTimeBar.right, rectTimeBar.bottom);
}

// Hour labels along the whole timeline, with a tick at every step and a double line at every day's end.
void CZUVIPlannerViewSchedule::DrawTimeBarHours(CDC* pDC, const CRect& rectTimeBar)
{
    const DWORD dwFlags = GetDrawFlags();
    const BOOL bNarrow = (dwFlags & ZUVI_PLANNER_DRAW_VIEW_TIME_BAR_NARROW) != 0;
    const BOOL bOff = m_pPlanner->IsScheduleTimeDeltaOff();
    const BOOL b12Hour = !IsLocale24Hour();
    CString strAM = GetLocaleAMPM(TRUE), strPM = GetLocaleAMPM(FALSE);
    strAM.MakeLower();
    strPM.MakeLower();
    CZUVIObjectSelector font(*pDC, HGDIOBJ(GetFont()));
    LOGFONT lf = {};
    ::GetObjectW(GetFont(FALSE, bNarrow), sizeof(lf), &lf);
    // The hour number is drawn at twice the text height, with the minutes or the AM/PM marker
    // small beside it; the narrow bar keeps one size. Doubling works for either sign of lfHeight.
    if (!bNarrow)
        lf.lfHeight *= 2;
    CFont fontHour;
    fontHour.CreateFontIndirect(&lf);
    const UINT nFormat = DT_SINGLELINE | (bOff ? DT_NOCLIP : 0);
    const int e = ZUVIGlobalUtils.ScaleForDpi(5);
    // Step ticks start t pixels below the bar's top and hour lines start e pixels below it, so
    // whole hours stand out by their longer line.
    const int t = std::max(18, int(pDC->GetTextExtent(L"000").cx));
    const int m = GetMinutesPerRow(), P = std::max(60 / m, 1), w = m_nTimeStepWidth;
    const int H0 = GetFirstViewHour(), H1 = GetLastViewHour();
    const CString strSeparator = GetLocaleTimeSeparator();
    int L = rectTimeBar.left - m_ScrollHorz.nPos;
    for (int d = 0; d < m_ViewRects.GetSize(); ++d)
    {
        BOOL bFirstLabelled = TRUE;
        for (int h = H0; h <= H1; ++h, L += w * P)
        {
            const int nEnd = L + w * P;
            if (nEnd < rectTimeBar.left)
                continue;
            if (!bOff)
            {
                for (int k = 1; k < P; ++k)
                    if (L + k * w > rectTimeBar.left)
                        ScheduleLine(pDC, L + k * w, rectTimeBar.top + t, L + k * w, rectTimeBar.bottom);
                if (L > rectTimeBar.left)
                    ScheduleLine(pDC, L, rectTimeBar.top + e, L, rectTimeBar.bottom);
            }
            const BOOL bLastHour = h == H1;
            if (bLastHour)
            {
                ScheduleLine(pDC, nEnd - 1, rectTimeBar.top, nEnd - 1, rectTimeBar.bottom);
                ScheduleLine(pDC, nEnd, rectTimeBar.top, nEnd, rectTimeBar.bottom);
            }
            // With the step lines switched off, only the first and last hour of each day get a
            // label.
            if (bOff && h != H0 && !bLastHour)
                continue;
            // The first hour of each day whose left edge is in view, within a pixel, carries the
            // AM/PM marker, so the half of the day can be told even when noon and midnight are
            // scrolled away.
            const BOOL bLabelledStart = L >= rectTimeBar.left - 1 && bFirstLabelled;
            if (L >= rectTimeBar.left - 1)
                bFirstLabelled = FALSE;
            // On a 12-hour clock, 0 and 12 both show as 12, and 13 shows as 1.
            const int nShown = b12Hour ? (h % 12 == 0 ? 12 : h % 12) : h;
            const CString& strMarker = h % 24 < 12 ? strAM : strPM;
            // A day that shows a single hour has the same first and last hour; its label stays at
            // the left.
            const BOOL bRightAligned = bOff && bLastHour && H0 != H1;
            CString strText;
            // With hour-long steps and a bar that is not narrow, the whole label is one text in
            // the normal font, such as "14:00" or "12 pm", and the large-number layout below is
            // not used.
            if (P == 1 && !bNarrow)
            {
                if (b12Hour && (nShown == 12 || bOff))
                    strText.Format(L"%d %s", nShown, strMarker.GetString());
                else
                    strText.Format(L"%2d%s00", nShown, strSeparator.GetString());
                CRect rectText(L + e, rectTimeBar.top, nEnd, rectTimeBar.bottom);
                if (bRightAligned)
                    rectText.OffsetRect(-e, 0);
                pDC->DrawText(strText, rectText, nFormat | (bRightAligned ? DT_RIGHT | DT_NOCLIP : 0));
                continue;
            }
            strText.Format(L"%d", nShown);
            const BOOL bMarker = b12Hour && (nShown == 12 || bLabelledStart || bOff);
            // The small text is the marker where one is due, otherwise "00", and nothing in a
            // narrow bar.
            const CString strSmall = bMarker ? strMarker : (bNarrow ? CString() : CString(L"00"));
            // The day's last hour, with only the first and last labelled, ends its texts inside
            // its first step; the others start them there.
            CRect rectHour(L + e, rectTimeBar.top, L + e + w, rectTimeBar.bottom);
            int xSmall = 0;
            {
                // The large font is selected only inside this block, so the small text after it is
                // drawn in the normal font again.
                CZUVIObjectSelector hourFont(*pDC, &fontHour);
                const int nNumber = pDC->GetTextExtent(strText).cx;
                // Shifts the number left to leave room for the small text, reserving the number's
                // own width for it. With e = 5, a step of 60 and a number 16 wide, the number ends
                // at L + 34 and the small text runs from L + 39 to L + 55. Without small text the
                // number itself ends at L + 55.
                if (bRightAligned)
                    rectHour.OffsetRect(-(strSmall.IsEmpty() ? 2 * e : nNumber + 3 * e), 0);
                CRect rectNumber = rectHour;
                pDC->DrawText(strText, rectNumber, nFormat | (bRightAligned ? DT_RIGHT : 0));
                xSmall = (bRightAligned ? rectHour.right : rectHour.left + nNumber) + e;
            }
            if (!strSmall.IsEmpty())
            {
                CRect rectSmall(xSmall, rectTimeBar.top, bRightAligned ? L + w - e : xSmall + w, rectTimeBar.bottom);
                pDC->DrawText(strSmall, rectSmall, nFormat | (bRightAligned ? DT_RIGHT : 0));
            }
        }
    }
}

// In the time bar's lower band, a mark under every bar that has a duration colour.
void CZUVIPlannerViewSchedule::OnDrawMultiDayBars(CDC* pDC)
{
    if (!m_bShowTimeBarAppointments || m_rectTimeBar.Height() <= 0 || m_pPlanner == nullptr)
        return;
    const CZUVIAppointmentArray& apps = GetQueriedAppointments();
    const BOOL bPreview = IsDragPreviewShown();
    if (apps.IsEmpty() && !bPreview)
        return;
    // Gap that centres a mark of one row height in the lower half. A bar 60 high with rows of 20
    // gives (30 - 20) / 2 = 5, so marks end 5 pixels above the bar's bottom.
    const int g = (m_rectTimeBar.Height() / 2 - m_nRowHeight) / 2;
    const int nBottom = m_rectTimeBar.bottom - g;
    int nTop = nBottom - m_nRowHeight;
    if (nTop - m_rectTimeBar.top != g)
        nTop += 1;
    // The control's appointments, less those a move carried off, then the preview.
    for (INT_PTR i = 0; i < apps.GetSize(); ++i)
        if (apps[i] != nullptr && !IsHiddenByMove(apps[i]))
            DrawTimeBarMark(pDC, apps[i], nTop, nBottom);
    for (INT_PTR i = 0; bPreview && i < m_arDragApps.GetSize(); ++i)
        DrawTimeBarMark(pDC, m_arDragApps[i], nTop, nBottom);
}

// Takes only the left and right from the appointment's drawn rectangle; the height comes from the
// caller, so all marks share one line whatever row their bar is in.
void CZUVIPlannerViewSchedule::DrawTimeBarMark(CDC* pDC, CZUVIAppointment* pApp, int nTop, int nBottom) const
{
    if (!pApp->IsVisibleDraw(ZeroDate()) || pApp->GetDurationColor() == CZUVIAppointment::kNoColor)
        return;
    const CRect rect = pApp->GetDrawRect(ZeroDate());
    pDC->FillSolidRect(CRect(rect.left, nTop, rect.right, nBottom),
                       ScheduleDrawTheme()->GetPlannerAppointmentBackColor(pApp));
}

BYTE CZUVIPlannerViewSchedule::OnDrawAppointments(CDC* pDC, const CRect& rect, const COleDateTime& date)
{
    return CZUVIPlannerView::OnDrawAppointments(pDC, rect, date);
}

void CZUVIPlannerViewSchedule::OnDrawUpDownIcons(CDC* pDC)
{
    CZUVIPlannerView::OnDrawUpDownIcons(pDC);
}

// Decides from the clock, not from m_dtCurrentTime, whether the mark falls into the view. The
// number of day rectangles must match the view's duration, so nothing is reported before the
// layout fits the current range. The last visible hour counts in full, as do both edges of the
// area.
BOOL CZUVIPlannerViewSchedule::IsCurrentTimeVisible() const
{
    if (m_pPlanner == nullptr || m_ViewRects.GetSize() != GetViewDuration())
        return FALSE;
    const COleDateTime now = COleDateTime::GetCurrentTime();
    if (now.GetHour() < GetFirstViewHour() || now.GetHour() > GetLastViewHour())
        return FALSE;
    const LONGLONG i = WholeDays(CutToDay(m_DateStart), CutToDay(now));
    if (i < 0 || i >= m_ViewRects.GetSize())
        return FALSE;
    const int x = RoundHalfUp(double((now.GetHour() - GetFirstViewHour()) * 60 + now.GetMinute()) * m_nTimeStepWidth /
                              GetMinutesPerRow()) +
                  m_ViewRects[INT_PTR(i)].left - m_ScrollHorz.nPos + 1;
    return m_rectApps.left <= x && x <= m_rectApps.right;
}

// Moves the current-time mark without a full paint. Timers other than its own go to the base
// class.
BOOL CZUVIPlannerViewSchedule::OnTimer(UINT_PTR nIDEvent)
{
    if (!HasWindow())
        return FALSE;
    if (nIDEvent != kCurrentTimeTimerId)
        return CZUVIPlannerView::OnTimer(nIDEvent);
    const BOOL bVisible = IsCurrentTimeVisible();
    // The timer stops once the time has left the view, but the bar is still painted one more time
    // below, now without the mark.
    if (!bVisible)
        StopTimer(FALSE);
    m_dtCurrentTime = COleDateTime::GetCurrentTime();
    CClientDC dc(m_pPlanner);
    CZUVIBkModeSelector mode(dc, TRANSPARENT);
    CZUVIClipSelector clip(dc);
    // Only the upper half is repainted. The appointment marks in the lower half are not drawn on
    // this path, so repainting their background would wipe them out.
    clip.SelectRect(CRect(m_rectTimeBar.left, m_rectTimeBar.top, m_rectTimeBar.right,
                          m_rectTimeBar.top + m_rectTimeBar.Height() / 2));
    OnDrawTimeBar(&dc, m_rectTimeBar, bVisible);
    return TRUE;
}

// Runs a bar through its stages, which share one XScheduleBar: its rectangle R shrinks as the
// strip, frame, times and images take their space, and the description gets what is left. Each
// stage depends on the R left by the one before, so they cannot be reordered freely.
void CZUVIPlannerViewSchedule::OnDrawAppointment(CDC* pDC, CZUVIAppointment* pApp, CZUVIAppointmentDrawStructEx* pDS)
{
    if (pDC == nullptr || pDC->GetSafeHdc() == nullptr || pApp == nullptr || pDS == nullptr)
        return;
    XScheduleBar bar = MakeScheduleBar(pApp, pDS, GetDrawFlags());
    CRgn region;
    CZUVIClipSelector clip(*pDC);
    if (bar.bClipped)
    {
        MakeScheduleBarRegion(bar, region);
        clip.Select(&region, RGN_AND);
    }
    else if (!bar.bSelected || bar.bFrameLook)
        bar.R.DeflateRect(bar.bFrameLook ? 3 : 5, 0);
    // Long bars show the duration strip only when the all-day flag asks for it.
    const BOOL bStrip = bar.bStripAllowed && (!bar.bLong || (bar.dwFlags & ZUVI_PLANNER_DRAW_APP_DURATION_ALLDAY) != 0);
    if (bStrip)
        bar.rectStrip = CRect(bar.R.left, bar.R.top, bar.R.left + ZUVIGlobalUtils.ScaleForDpi(6), bar.R.bottom);
    XScheduleBarColors c = {pApp->GetBackgroundColor(), pApp->GetBackgroundColor(), ZUVIGlobalData.windowFrameColor,
                            ZUVIGlobalData.windowFrameColor, pApp->GetForegroundColor()};
    ScheduleDrawTheme()->GetPlannerAppointmentColors(this, bar.bSelected, !bar.bLong, bar.dwFlags, c.fill, c.fill2,
                                                     c.frame, c.outline, c.text);
    FillScheduleBar(pDC, bar, c);
    if (bStrip)
        DrawScheduleBarStrip(pDC, pApp, bar, c, region);
    CZUVITextColorSelector text(*pDC, c.text);
    CZUVIPlannerManagerCtrl::InitDefaultImages();
    FrameScheduleBar(pDC, bar, c, region);
    // Bit 1 of the options asks for times on short bars and bit 2 on long ones; the two drawing
    // methods check which of them applies.
    if (!pApp->IsAllDay() && (m_dwAppDrawOptions & 3) != 0)
    {
        const CSize sizeClock = GetClockIconSize();
        // Texts are used when icons are not chosen and the bar is short or has the flag for
        // multi-day time texts. A long bar without that flag gets clock icons even then. If the
        // clock icon has no size, texts are the fallback in every case.
        if ((!IsDrawTimeAsIcons() && (!bar.bLong || (bar.dwFlags & ZUVI_PLANNER_DRAW_APP_MULTIDAY_TIME_TEXT) != 0)) ||
            sizeClock == CSize(0, 0))
            DrawScheduleBarTexts(pDC, pApp, bar);
        else
            DrawScheduleBarIcons(pDC, pApp, bar, sizeClock);
    }
    // Taken after the times and before the images, so the area for editing starts behind the times
    // but includes the images.
    SetScheduleBarEditRects(pDS, bar);
    DrawScheduleBarContents(pDC, pApp, bar);
    // Set last, because several of the stages above can turn the tool tip on.
    pDS->SetFlags(bar.bToolTip ? 1 : 0);
}

// Works out the look once from flags that depend on each other: a plain strip brings the frame
// look with it, and the frame can be left out only together with the frame look. Any of rounded
// corners, plain strip or missing frame makes the bar drawn through a region.
CZUVIPlannerViewSchedule::XScheduleBar CZUVIPlannerViewSchedule::MakeScheduleBar(
    const CZUVIAppointment* pApp, const CZUVIAppointmentDrawStructEx* pDS, DWORD dwFlags)
{
    XScheduleBar bar;
    bar.dwFlags = dwFlags;
    bar.bStripAllowed = (dwFlags & ZUVI_PLANNER_DRAW_APP_NO_DURATION) == 0;
    bar.bSolidStrip = bar.bStripAllowed && (dwFlags & ZUVI_PLANNER_DRAW_APP_DURATION_PLAIN) != 0;
    bar.bFrameLook = (dwFlags & ZUVI_PLANNER_DRAW_APP_SELECTION_FRAME) != 0 || bar.bSolidStrip;
    bar.bNoFrame = (dwFlags & ZUVI_PLANNER_DRAW_APP_NO_FRAME) != 0 && bar.bFrameLook;
    bar.bRounded = (dwFlags & ZUVI_PLANNER_DRAW_APP_ROUNDED_CORNERS) != 0;
    bar.bClipped = bar.bRounded || bar.bSolidStrip || bar.bNoFrame;
    bar.bLong = pApp->IsLong();
    // Dates are floating-point values, so equal times may differ by a tiny fraction; less than
    // half a second counts as no length.
    bar.bZeroLength = !bar.bLong && fabs((pApp->GetFinish() - pApp->GetStart()).GetTotalSeconds()) < 0.5;
    bar.bSelected = pApp->IsSelected();
    bar.bStartEdge = (pDS->GetBorder() & CZUVIAppointmentDrawStruct::BORDER_START) != 0;
    bar.bFinishEdge = (pDS->GetBorder() & CZUVIAppointmentDrawStruct::BORDER_FINISH) != 0;
    bar.R = pDS->GetRect();
    return bar;
}

// The shape a clipped bar is drawn in: a selected bar with the frame look reaches one pixel
// above and below its rectangle, so that its wide outline stays inside the shape.
void CZUVIPlannerViewSchedule::MakeScheduleBarRegion(XScheduleBar& bar, CRgn& region)
{
    CRect& R = bar.R;
    // This narrowing stays in bar.R for the later stages, while the growth by nGrow is taken back
    // once the region exists.
    if (!bar.bSelected || bar.bFrameLook)
        R.right -= 1;
    const int nGrow = bar.bSelected && bar.bFrameLook ? 1 : 0;
    R.InflateRect(0, nGrow);
    if (bar.bRounded)
        region.CreateRoundRectRgn(R.left, R.top, R.right + 1, R.bottom + 1, 5, 5);
    else
        region.CreateRectRgnIndirect(R);
    R.DeflateRect(0, nGrow);
}

// A selected bar without the frame look is filled plainly, even if a gradient is set. A short bar
// with no colour is not filled at all, so the cells behind it show through; a long bar is filled
// in any case.
void CZUVIPlannerViewSchedule::FillScheduleBar(CDC* pDC, const XScheduleBar& bar, const XScheduleBarColors& c)
{
    if (bar.bSelected && !bar.bFrameLook)
        pDC->FillSolidRect(bar.R, c.fill);
    else if ((bar.dwFlags & ZUVI_PLANNER_DRAW_APP_GRADIENT_FILL) != 0)
        CZUVIDrawManager(*pDC).FillGradient(bar.R, c.fill, c.fill2, TRUE);
    else if (c.fill != CZUVIAppointment::kNoColor || bar.bLong)
        pDC->FillSolidRect(bar.R, c.fill);
}

// Draws the strip at the bar's left and then moves R past it, so frame and texts that follow apply
// to the rest. Without the plain flag the strip has its own border; with it, the strip is a bare
// block of colour.
void CZUVIPlannerViewSchedule::DrawScheduleBarStrip(CDC* pDC, CZUVIAppointment* pApp, XScheduleBar& bar,
                                                    const XScheduleBarColors& c, CRgn& region)
{
    const CRect& D = bar.rectStrip;
    const CRect& R = bar.R;
    if (!bar.bSolidStrip)
    {
        pDC->FillRect(CRect(R.left, R.top, D.right, R.bottom), &ZUVIGlobalData.windowBrush);
        pDC->FillSolidRect(D, ScheduleDrawTheme()->GetPlannerAppointmentBackColor(pApp));
        pDC->Draw3dRect(CRect(D.left, D.top, D.right + 1, D.bottom), c.frame, c.frame);
        if (bar.bNoFrame)
        {
            // The region of the bar cut down to the strip gives a border that follows the bar's
            // rounded corners, where a straight line would not.
            CRgn area;
            area.CreateRectRgn(R.left, R.top, D.right + 1, R.bottom);
            area.CombineRgn(&area, &region, RGN_AND);
            CBrush brush(c.frame);
            pDC->FrameRgn(&area, &brush, 1, 1);
        }
        else
        {
            CZUVIPenSelector pen(*pDC, c.frame);
            ScheduleLine(pDC, D.right, R.top, D.right, R.bottom);
        }
    }
    else
    {
        // A rounded bar uses the appointment's own duration colour, others the theme's. If there
        // is none, the strip stays unpainted but still takes up its space.
        const COLORREF clrStrip =
            bar.bRounded ? pApp->GetDurationColor() : ScheduleDrawTheme()->GetPlannerAppointmentBackColor(pApp);
        if (clrStrip != CZUVIAppointment::kNoColor)
            pDC->FillSolidRect(CRect(D.left, D.top, D.right + (bar.bNoFrame ? 0 : 1), D.bottom), clrStrip);
    }
    // The extra pixel belongs to the line beside the strip: a strip from 100 to 106 leaves the bar
    // starting at 107.
    bar.R.left = D.right + 1;
}

void CZUVIPlannerViewSchedule::FrameScheduleBar(CDC* pDC, XScheduleBar& bar, const XScheduleBarColors& c, CRgn& region)
{
    CRect& R = bar.R;
    if (bar.bClipped)
    {
        // A clipped bar goes without an outline only when it has no frame and is not selected;
        // selection always shows.
        if (bar.bSelected || !bar.bNoFrame)
        {
            const int nWidth = bar.bSelected && (bar.bFrameLook || bar.bLong) ? 2 : 1;
            CBrush brush(c.outline);
            pDC->FrameRgn(&region, &brush, nWidth, nWidth);
        }
        R.DeflateRect(3, 0);
        return;
    }
    const COLORREF clrFirst = bar.bFrameLook && bar.bSelected ? c.outline : c.frame;
    pDC->Draw3dRect(R, clrFirst, clrFirst);
    if (bar.bSelected)
    {
        // With the frame look, the second rectangle lies one pixel further in and makes the
        // outline two pixels wide. Otherwise it covers the first one exactly, so the outline
        // colour replaces the frame colour.
        CRect rectSecond = R;
        if (bar.bFrameLook)
            rectSecond.DeflateRect(1, 1);
        pDC->Draw3dRect(rectSecond, c.outline, c.outline);
    }
    if (bar.bFrameLook)
        R.DeflateRect(2, 0);
}

// With bit 4 of the options set, a long bar that starts or ends exactly at midnight does not show
// that time, as it adds nothing to the dates.
BOOL CZUVIPlannerViewSchedule::IsScheduleEdgeTimeHidden(const COleDateTime& time) const
{
    return (m_dwAppDrawOptions & 4) != 0 && time.GetHour() == 0 && time.GetMinute() == 0 && time.GetSecond() == 0;
}

// Draws the times and takes their width, plus a space, off bar.R. Where there is too little room,
// the tool tip is turned on instead.
void CZUVIPlannerViewSchedule::DrawScheduleBarTexts(CDC* pDC, CZUVIAppointment* pApp, XScheduleBar& bar)
{
    if (pApp->GetStartTimeText().IsEmpty())
        return;
    const COLORREF clrTime = ScheduleDrawTheme()->GetPlannerAppointmentDurationColor(this, pApp);
    CZUVITextColorSelector color(*pDC);
    if (clrTime != CZUVIAppointment::kNoColor)
        color.Set(clrTime);
    m_fontWidths.Update(*pDC);
    const int tw = m_fontWidths.GetWidestTime();
    const int sw = m_fontWidths.GetSpace();
    CRect& R = bar.R;
    const auto drawTime = [pDC, &R](const CString& strTime, int left, int right)
    {
        CRect rectTime(left, R.top, right, R.bottom - 1);
        pDC->DrawText(strTime, rectTime, DT_SINGLELINE | DT_VCENTER | DT_RIGHT | DT_NOPREFIX);
    };
    if (!bar.bLong)
    {
        // With times 40 wide and a space of 4, a short bar needs 88 pixels for any time. After the
        // start time the rest must still hold 120 for the finish: a bar of 170 keeps 126 and shows
        // both, one of 150 keeps 106 and shows the start and a tool tip.
        if (R.Width() < 2 * (tw + sw))
            bar.bToolTip = TRUE;
        else if ((m_dwAppDrawOptions & 1) != 0)
        {
            drawTime(pApp->GetStartTimeText(), R.left, R.left + tw);
            R.left += tw + sw;
            if (IsDrawTimeFinish() && R.Width() >= 3 * tw)
            {
                // An appointment without length shows its time once, but the second column is
                // still reserved, which keeps its description in line with the others.
                if (!bar.bZeroLength)
                    drawTime(pApp->GetFinishTimeText(), R.left, R.left + tw);
                R.left += tw + sw;
            }
            else
                bar.bToolTip = TRUE;
        }
        return;
    }
    if (R.Width() < 3 * (tw + sw))
        bar.bToolTip = TRUE;
    else if ((m_dwAppDrawOptions & 2) != 0)
    {
        // Each time appears only on the piece of a long bar that holds the real start or finish:
        // the start at the left end, the finish at the right.
        if (bar.bStartEdge && !IsScheduleEdgeTimeHidden(pApp->GetStart()))
        {
            const int nLeft = R.left + 2;
            drawTime(pApp->GetStartTimeText(), nLeft, nLeft + tw);
            R.left = nLeft + tw + sw;
        }
        if (bar.bFinishEdge && !IsScheduleEdgeTimeHidden(pApp->GetFinish()))
        {
            drawTime(pApp->GetFinishTimeText(), R.right - 1 - tw, R.right - 1);
            R.right -= 1 + tw + sw;
        }
    }
}

void CZUVIPlannerViewSchedule::DrawScheduleBarIcons(CDC* pDC, const CZUVIAppointment* pApp, XScheduleBar& bar,
                                                    const CSize& sizeClock)
{
    CRect& R = bar.R;
    const int y = R.top + (R.Height() - sizeClock.cy) / 2;
    if (!bar.bLong)
    {
        if ((m_dwAppDrawOptions & 1) == 0)
            return;
        // Icons say less than the times: the tool tip tells them.
        bar.bToolTip = TRUE;
        // Too narrow for an icon and some text beside it. With icons 16 wide, the start icon needs
        // 48 pixels; it takes 19, and the finish icon needs 64 of what remains, so both appear
        // from 83 pixels on.
        if (R.Width() < 3 * sizeClock.cx)
            return;
        DrawClockIcon(pDC, CPoint(R.left + 1, y), pApp->GetStart());
        R.left += sizeClock.cx + 3;
        if (R.Width() >= 4 * sizeClock.cx && IsDrawTimeFinish())
        {
            DrawClockIcon(pDC, CPoint(R.left + 1, y), pApp->GetFinish());
            R.left += sizeClock.cx + 3;
        }
        return;
    }
    if ((m_dwAppDrawOptions & 2) == 0)
        return;
    if (bar.bStartEdge && !IsScheduleEdgeTimeHidden(pApp->GetStart()))
    {
        DrawClockIcon(pDC, CPoint(R.left + 3, y), pApp->GetStart());
        R.left += sizeClock.cx + 5;
    }
    if (bar.bFinishEdge && !IsScheduleEdgeTimeHidden(pApp->GetFinish()))
    {
        DrawClockIcon(pDC, CPoint(R.right - sizeClock.cx - 2, y), pApp->GetFinish());
        R.right -= sizeClock.cx + 4;
    }
}

// Stores two rectangles: the hit area is the part left after strip and times, and the edit area
// reaches back to the bar's left edge behind the strip. For a clipped bar from 100 to 300 with
// both ends, a strip of 6 and R starting at 153, the hit area runs from 154 to 299 and the edit
// area from 108 to 297.
void CZUVIPlannerViewSchedule::SetScheduleBarEditRects(CZUVIAppointmentDrawStructEx* pDS, const XScheduleBar& bar) const
{
    const CRect& rectBar = pDS->GetRect();
    CRect rectHit;
    // Both areas are cut to the visible cells, so an editor does not open over the resource column
    // or the time bar.
    rectHit.IntersectRect(CRect(bar.R.left, bar.R.top, rectBar.right - (bar.bClipped ? 0 : 1), bar.R.bottom),
                          m_rectApps);
    CRect rectEdit = rectHit;
    rectEdit.left = rectBar.left;
    if (bar.bClipped)
    {
        rectEdit.left += bar.bStartEdge ? 1 : 0;
        rectEdit.right -= bar.bFinishEdge ? 2 : 0;
    }
    else
    {
        rectEdit.left -= bar.bStartEdge ? 0 : 1;
        rectEdit.right += bar.bFinishEdge ? 0 : 1;
        rectEdit.InflateRect(0, 1);
    }
    rectEdit.left += bar.rectStrip.Width();
    rectEdit.DeflateRect(1, 1);
    rectHit.DeflateRect(1, 1);
    pDS->SetEditRect(rectEdit);
    pDS->SetEditHitRect(rectHit);
}

// The recurrence image and the appointment's own images from the left, then the description;
// images that do not fit leave out the rest and the text.
void CZUVIPlannerViewSchedule::DrawScheduleBarContents(CDC* pDC, const CZUVIAppointment* pApp, XScheduleBar& bar)
{
    CRect& R = bar.R;
    const CSize sizeImage = CZUVIPlannerManagerCtrl::GetDefaultImageSize();
    CArray<int, int> images;
    const BOOL bImagesCut = CollectAppointmentImages(pApp, bar.dwFlags, R.left + 1, R.right, images);
    for (INT_PTR i = 0; i < images.GetSize(); ++i)
        CZUVIPlannerManagerCtrl::DrawDefaultImage(
            pDC, CPoint(R.left + 1 + int(i) * sizeImage.cx, R.top + (R.Height() - sizeImage.cy) / 2), images[i]);
    // One pixel on either side of the images: three of 16 pixels move the text by 50.
    if (!images.IsEmpty())
        R.left += 1 + int(images.GetSize()) * sizeImage.cx + 1;
    const CString& strText = pApp->GetDescription();
    if (strText.IsEmpty())
        return;
    // The tool tip stands in for the missing text, so an appointment without a description has
    // already returned above and gets none for its cut images.
    if (bImagesCut)
    {
        bar.bToolTip = TRUE;
        return;
    }
    CRect rectText(R.left + 4, R.top, R.right - 1, R.bottom - 1);
    pDC->DrawText(strText, rectText, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    // The text is cut off without an ellipsis, so the tool tip is what shows that there is more to
    // read.
    if (rectText.Width() < pDC->GetTextExtent(strText).cx)
        bar.bToolTip = TRUE;
}
