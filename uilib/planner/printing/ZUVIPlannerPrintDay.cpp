/*
 * Lays out and draws a printed page of one or more days side by side, with a time bar on the left
 * and a band for long appointments above the time rows. The layout steps depend on each other:
 * AdjustLayout settles the row height and m_rectApps, AdjustRects cuts that area into day cells,
 * and AdjustAppointments stores print rectangles in the appointments, by day. Drawing reads those
 * results from the shared members, so the layout has to be done first. A cell's index in
 * m_ViewRects is also its day number for DayOf, and rows are counted from midnight even when the
 * page starts at a later hour.
 */
#include "uilib/planner/printing/ZUVIPlannerPrintDay.h"

#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/planner/model/ZUVIPlannerDates.h"
#include "uilib/planner/views/ZUVIPlannerView.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

IMPLEMENT_DYNCREATE(CZUVIPlannerPrintDay, CZUVIPlannerPrint)

using namespace planner_dates;

namespace
{
// A finish at exactly 00:00:00 belongs to the end of the day before, so callers test for it before
// counting the finish day as covered.
bool IsPrintMidnight(const COleDateTime& date)
{
    return date.GetHour() == 0 && date.GetMinute() == 0 && date.GetSecond() == 0;
}
}  // namespace

int CZUVIPlannerPrintDay::GetMinutesPerRow() const
{
    return CZUVIPlannerView::GetTimeDeltaMinutes(m_nTimeDelta);
}

// Number of rows between midnight and the first printed hour; the hour is cut to a whole one. A
// first hour of 8 with 30-minute rows gives 8 * 60 / 30 = 16.
int CZUVIPlannerPrintDay::GetFirstRow() const
{
    return int(m_dFirstHour) * 60 / GetMinutesPerRow();
}

// The last hour is printed in full, hence the plus one: hours 0 to 23 with 30-minute rows give 24
// * 60 / 30 = 48 rows. AdjustLayout divides by this, so the last hour must not lie before the
// first.
int CZUVIPlannerPrintDay::GetTimeRows() const
{
    return (int(m_dLastHour) - int(m_dFirstHour) + 1) * 60 / GetMinutesPerRow();
}

// The band sits directly on top of m_rectApps and leaves out the time bar. It is right only once
// AdjustLayout has set both the band height and the final top of m_rectApps.
CRect CZUVIPlannerPrintDay::GetAllDayRect() const
{
    return CRect(m_rectApps.left, m_rectApps.top - m_nHeaderAllDayHeight, m_rectApps.right, m_rectApps.top);
}

COleDateTime CZUVIPlannerPrintDay::DayOf(int nDay) const
{
    return CutToDay(m_DateStart) + COleDateTimeSpan(nDay, 0, 0, 0);
}

void CZUVIPlannerPrintDay::CalculateDates(const COleDateTime& date)
{
    // The range ends within the same calendar day, because GetViewDuration counts both end days
    // and a finish on the next midnight would make it two.
    m_DateStart = CutToDay(date);
    m_DateEnd = COleDateTime(m_DateStart.m_dt + DayLessSecond().GetTotalDays());
}

// Lists the formats from the longest to the shortest. The split flag puts the day number and the
// weekday on separate lines; otherwise the order of day and month follows the locale, and the last
// resort is purely numeric with the locale's separator.
void CZUVIPlannerPrintDay::GetCaptionFormats(CStringArray& formats) const
{
    formats.RemoveAll();
    if ((m_dwDrawFlags & ZUVI_PLANNER_DRAW_VIEW_CAPTION_SPLIT) != 0)
    {
        for (LPCWSTR format : {L"d\ndddd", L"d\nddd", L"d"})
            formats.Add(format);
        return;
    }
    const CString strSeparator = CZUVIPlannerView::GetLocaleDateSeparator();
    if (CZUVIPlannerView::IsLocaleDayFirst())
    {
        for (LPCWSTR format : {L"dddd d MMMM", L"dddd d MMM", L"ddd d MMM"})
            formats.Add(format);
        formats.Add(L"d" + strSeparator + L"M");
    }
    else
    {
        for (LPCWSTR format : {L"dddd MMMM d", L"dddd MMM d", L"ddd MMM d"})
            formats.Add(format);
        formats.Add(L"M" + strSeparator + L"d");
    }
}

// Gives the day numbers an appointment covers, cut to the printed range, and returns FALSE when
// none are left. The end is worked out as the first day not covered: a timed finish on the 10th at
// 09:00 gives the 11th, so the 10th is the last day, while a finish on the 10th at 00:00 gives the
// 10th, so the 9th is the last. An all-day finish date is itself covered.
BOOL CZUVIPlannerPrintDay::GetCoveredDays(const CZUVIAppointment* pApp, int& nFirst, int& nLast) const
{
    const COleDateTime rangeStart = CutToDay(m_DateStart);
    COleDateTime first = CutToDay(pApp->GetStart());
    if (first < rangeStart)
        first = rangeStart;
    COleDateTime end;
    if (pApp->IsAllDay())
        end = pApp->GetFinish() + OneDay();
    else if (IsPrintMidnight(pApp->GetFinish()))
        end = pApp->GetFinish();
    else
        end = CutToDay(pApp->GetFinish()) + OneDay();
    nFirst = int(WholeDays(rangeStart, first));
    nLast = std::min(int(WholeDays(rangeStart, CutToDay(end))) - 1, GetViewDuration() - 1);
    return nFirst <= nLast && nLast >= 0;
}

// Counts the long appointments on each day and returns the highest count, so counts of 2, 0 and 1
// give 2. With none at all the result is still 1, which keeps a band on the page and the divisor
// in AdjustLayout above zero.
int CZUVIPlannerPrintDay::CountAllDayRows() const
{
    // A negative duration is raised to zero first, as it would turn into a huge size when
    // converted to size_t.
    std::vector<int> counters(size_t(std::max(GetViewDuration(), 0)), 0);
    for (INT_PTR i = 0; i < m_arApps.GetSize(); ++i)
    {
        int nFirst = 0, nLast = 0;
        if (m_arApps[i] != nullptr && m_arApps[i]->IsLong() && GetCoveredDays(m_arApps[i], nFirst, nLast))
            for (int d = std::max(nFirst, 0); d <= nLast; ++d)
                ++counters[size_t(d)];
    }
    const int nMost = counters.empty() ? 0 : *std::max_element(counters.begin(), counters.end());
    return nMost > 0 ? nMost : 1;
}

// The all-day band takes as many rows as the busiest day needs and whatever height the whole time
// rows leave over; when it needs more than the page, it takes the whole body.
void CZUVIPlannerPrintDay::AdjustLayout(CDC*, const CRect& rect)
{
    // Expects m_rectApps to hold the whole body on entry, since only its left and top are moved
    // here. With a body 1000 high, text rows of 20, one all-day row, no caption, 24 time rows and
    // cy of 1, the first estimate is 1000 / 25 = 40, the band 42 and the time row 958 / 24 = 39.
    // The 24 rows then take 936 and the band grows to 64.
    const int cx = m_sizeScale.cx, cy = m_sizeScale.cy;
    const int nAllDayRows = CountAllDayRows();
    const int nCaptionRows = GetViewDuration() > 1 ? 1 : 0;
    const int nTimeRows = GetTimeRows();
    m_rectTimeBar = rect;
    // The time bar's width comes from the row height of the font, so it has to be set before that
    // height is stretched to fill the page.
    m_rectTimeBar.right = rect.left + 5 * cx + 3 * m_nRowHeight;
    m_rectApps.left = m_rectTimeBar.right;

    // Keeps the height the text needs, because the member is overwritten on the next line and the
    // later comparison must be with the unstretched value.
    const int nFontRowHeight = m_nRowHeight;
    m_nRowHeight = std::max(m_nRowHeight, rect.Height() / (nAllDayRows + nCaptionRows + nTimeRows));
    m_nHeaderHeight = nCaptionRows * m_nRowHeight;
    m_rectApps.top += m_nHeaderHeight;
    const int nTop = m_rectApps.top;
    m_nHeaderAllDayHeight = nAllDayRows * (m_nRowHeight + 2 * cy);
    const int nTimeRowHeight = (m_rectApps.bottom - nTop - m_nHeaderAllDayHeight) / nTimeRows;
    if (nTimeRowHeight > nFontRowHeight)
        m_nRowHeight = nTimeRowHeight;
    const int nRest = m_rectApps.bottom - nTop - m_nHeaderAllDayHeight;
    if (nRest < 0)
        m_nHeaderAllDayHeight = m_rectApps.bottom - nTop;
    else
    {
        // Only whole rows are kept and the band absorbs the remainder, so the last row ends
        // exactly at the bottom of the body. On a page too low for all the hours, the rows that do
        // not fit drop off at the end of the day.
        const int nWholeRows = nRest / m_nRowHeight;
        m_nHeaderAllDayHeight = m_rectApps.bottom - nTop - m_nRowHeight * std::min(nWholeRows, nTimeRows);
    }
    m_rectApps.top = nTop + m_nHeaderAllDayHeight;
}

// Appends one cell for each day and so relies on an empty list. The rounded width would leave a
// gap or an overhang, which the last cell takes up: 1000 units over 7 days give six cells of 143
// and a last one of 142.
void CZUVIPlannerPrintDay::AdjustRects()
{
    const int nDays = GetViewDuration();
    if (nDays <= 0)
        return;
    const int w = CZUVIPlannerView::RoundHalfUp(double(m_rectApps.Width()) / nDays);
    for (int i = 0; i < nDays; ++i)
    {
        CRect cell(m_rectApps.left + i * w, m_rectApps.top, m_rectApps.left + (i + 1) * w, m_rectApps.bottom);
        if (i == nDays - 1)
            cell.right = m_rectApps.right;
        m_ViewRects.Add(cell);
    }
}

// Timed appointments are placed day by day, as they share a cell only with others of that day.
// Long ones are collected once over all days and placed together, because their row has to be free
// on their whole span. Visibility is judged last, as it reads the rectangles set here.
void CZUVIPlannerPrintDay::AdjustAppointments()
{
    const int nDays = GetViewDuration();
    // Day numbers index the cells below, so nothing is placed unless there is exactly one cell for
    // each day.
    if (m_arApps.GetSize() > 0 && m_ViewRects.GetSize() == nDays)
    {
        for (INT_PTR i = 0; i < m_arApps.GetSize(); ++i)
            if (m_arApps[i] != nullptr)
                m_arApps[i]->ResetPrint();
        CZUVIAppointmentArray longApps;
        for (int d = 0; d < nDays; ++d)
        {
            CZUVIAppointmentArray timed;
            for (INT_PTR i = 0; i < m_arApps.GetSize(); ++i)
            {
                CZUVIAppointment* pApp = m_arApps[i];
                if (pApp == nullptr || !CZUVIPlannerView::IsAppointmentInDate(pApp, DayOf(d)))
                    continue;
                // A long appointment turns up on several days of the loop; the search keeps it
                // from being added twice and taking two rows of the band.
                if (!pApp->IsLong())
                    PlaceTimed(pApp, d, timed);
                else if (std::find(longApps.GetData(), longApps.GetData() + longApps.GetSize(), pApp) ==
                         longApps.GetData() + longApps.GetSize())
                    longApps.Add(pApp);
            }
            PlaceColumns(timed, d);
        }
        PlaceLong(longApps);
    }
    for (int d = 0; d < nDays; ++d)
        CheckVisibleAppointments(DayOf(d), m_rectApps, FALSE);
}

// Sets the box of one timed appointment on one day, widened to whole rows: the start is rounded
// down and the finish up. With 30-minute rows, 9:10 to 10:05 starts at row 550 / 30 = 18 and ends
// at the top of row 21, so it fills three rows.
void CZUVIPlannerPrintDay::PlaceTimed(CZUVIAppointment* pApp, int nDay, CZUVIAppointmentArray& timed)
{
    const int cx = m_sizeScale.cx, cy = m_sizeScale.cy;
    const int m = GetMinutesPerRow();
    const CRect& cell = m_ViewRects[nDay];
    // The height at which midnight would lie. It is above the cell when the page starts later, so
    // that row numbers counted from midnight can be used unchanged.
    const int y0 = cell.top - GetFirstRow() * m_nRowHeight;
    const COleDateTime& start = pApp->GetStart();
    const COleDateTime& finish = pApp->GetFinish();
    CRect rect(cell.left, 0, cell.right - 6 * cx, 0);
    rect.top = MinuteOfDay(start) / m * m_nRowHeight + y0 - cy;
    // An appointment without length would get an empty box, so it is given one row.
    if (start == finish)
        rect.bottom = rect.top + m_nRowHeight;
    else
    {
        int e = MinuteOfDay(finish);
        // One that crosses midnight is split: 22:00 to 02:00 runs to minute 1440 on its first day,
        // and on the second from midnight down to the finish.
        if (!IsSameDay(start, finish))
        {
            if (IsSameDay(DayOf(nDay), start))
                e = 1440;
            else if (!IsPrintMidnight(finish))
                rect.top = y0 - cy;
        }
        rect.bottom = int(std::ceil(double(e) / m)) * m_nRowHeight + y0 - cy;
    }
    pApp->SetPrintRect(rect, DayOf(nDay));
    timed.Add(pApp);
}

// Overlapping appointments share the cell in columns: each walks into the next column when it
// meets the last one kept in its column, and stops short of the first later column it meets.
void CZUVIPlannerPrintDay::PlaceColumns(const CZUVIAppointmentArray& timed, int nDay)
{
    if (timed.GetSize() < 2)
        return;
    const COleDateTime day = DayOf(nDay);
    // Rectangles that only touch do not intersect, so 9:00 to 10:00 and 10:00 to 11:00 can share a
    // column. The boxes are already rounded to rows, though: with 30-minute rows, 9:00 to 9:40 and
    // 9:45 to 10:30 meet in the 9:30 row.
    auto meets = [&day](const CZUVIAppointment* a, const CZUVIAppointment* b)
    {
        CRect rect;
        return rect.IntersectRect(a->GetPrintRect(day), b->GetPrintRect(day)) != FALSE;
    };
    std::vector<std::vector<CZUVIAppointment*>> columns(1);
    columns[0].assign(timed.GetData(), timed.GetData() + timed.GetSize());
    // The list grows while it is walked, so it is addressed by index. The first appointment of a
    // column is kept without a test, so each moved group is smaller than the one before and the
    // loop ends.
    for (size_t j = 0; j < columns.size(); ++j)
    {
        std::vector<CZUVIAppointment*> kept, moved;
        for (CZUVIAppointment* pApp : columns[j])
            (kept.empty() || !meets(kept.back(), pApp) ? kept : moved).push_back(pApp);
        columns[j] = kept;
        if (!moved.empty())
            columns.push_back(moved);
    }
    const int k = int(columns.size());
    if (k < 2)
        return;
    const CRect& cell = m_ViewRects[nDay];
    const int cw = cell.Width() / k;
    // The left edges are set for all columns before any right edge is cut. The next loop then goes
    // from left to right, so the later columns it tests against have not been narrowed yet.
    for (int j = 0; j < k; ++j)
        for (CZUVIAppointment* pApp : columns[size_t(j)])
        {
            CRect rect = pApp->GetPrintRect(day);
            rect.left = cell.left + j * cw;
            pApp->SetPrintRect(rect, day);
        }
    for (int j = 0; j < k; ++j)
        for (CZUVIAppointment* pApp : columns[size_t(j)])
            for (int j2 = j + 1; j2 < k; ++j2)
            {
                const auto& later = columns[size_t(j2)];
                if (std::none_of(later.begin(), later.end(), [&](CZUVIAppointment* q) { return meets(pApp, q); }))
                    continue;
                CRect rect = pApp->GetPrintRect(day);
                // A box may run over columns in which it meets nothing. In a cell 300 wide with
                // three columns, a box in the first that meets only one in the third ends at 200
                // less the gap.
                rect.right = cell.left + j2 * cw - 3 * m_sizeScale.cx;
                pApp->SetPrintRect(rect, day);
                break;
            }
}

// Each long appointment takes the first row of the band that no earlier one it overlaps holds.
void CZUVIPlannerPrintDay::PlaceLong(const CZUVIAppointmentArray& longApps)
{
    // The pitch adds the same two cy to a row as AdjustLayout does when it reserves the band, one
    // cy above the box and one below.
    const int nPitch = m_nRowHeight + 2 * m_sizeScale.cy;
    const int nTop = m_rectApps.top - m_nHeaderAllDayHeight + m_sizeScale.cy;
    struct Placed
    {
        int nLeft, nRight, nRow;
    };
    std::vector<Placed> placed;
    for (INT_PTR i = 0; i < longApps.GetSize(); ++i)
    {
        CZUVIAppointment* pApp = longApps[i];
        int nFirst = -1, nLast = -1;
        for (int d = 0; d < GetViewDuration(); ++d)
            if (CZUVIPlannerView::IsAppointmentInDate(pApp, DayOf(d)))
            {
                nFirst = nFirst < 0 ? d : nFirst;
                nLast = d;
            }
        if (nFirst < 0)
            continue;
        const int nLeft = m_ViewRects[nFirst].left, nRight = m_ViewRects[nLast].right;
        std::set<int> taken;
        // The comparisons are strict, so bands that merely touch can share a row. With spans of
        // days 0 to 1, 1 to 2 and 2 alone, the rows are 0, 1 and 0 again.
        for (const Placed& other : placed)
            if (other.nLeft < nRight && nLeft < other.nRight)
                taken.insert(other.nRow);
        int nRow = 0;
        while (taken.count(nRow) != 0)
            ++nRow;
        placed.push_back({nLeft, nRight, nRow});
        // The piece of each day gets the same row, so that the pieces line up as one band across
        // the cells.
        for (int d = nFirst; d <= nLast; ++d)
        {
            const int y = nTop + nRow * nPitch;
            pApp->SetPrintRect(CRect(m_ViewRects[d].left, y, m_ViewRects[d].right, y + m_nRowHeight), DayOf(d));
        }
    }
}

// A zero date takes in the appointments of all days instead of one day's. Long ones are measured
// against the all-day band rather than the rectangle passed in, because they lie outside the time
// rows.
void CZUVIPlannerPrintDay::CheckVisibleAppointments(const COleDateTime& date, const CRect& rect, BOOL bFullVisible)
{
    const bool bAll = IsZeroDate(date);
    const CRect rectBand = GetAllDayRect();
    for (INT_PTR i = 0; i < m_arApps.GetSize(); ++i)
    {
        CZUVIAppointment* pApp = m_arApps[i];
        if (pApp == nullptr || (!bAll && !CZUVIPlannerView::IsAppointmentInDate(pApp, date)))
            continue;
        const CRect& rectArea = pApp->IsLong() ? rectBand : rect;
        pApp->SetVisiblePrint(IsPrintable(pApp->GetPrintRect(date), rectArea, bFullVisible), date);
    }
}

// --- drawing -------------------------------------------------------------------------------------

void CZUVIPlannerPrintDay::OnPrint(CDC* pDC, CPrintInfo* pInfo)
{
    CZUVIPlannerPrint::OnPrint(pDC, pInfo);
    if (pDC == nullptr || pDC->GetSafeHdc() == nullptr || pInfo == nullptr)
        return;
    // The frame starts as the time rows and is widened by each part that gets drawn. Paint order
    // matters: the duration bars go over the strips cleared by OnDrawClient, and the grey of the
    // band has to be laid down before the appointments or it would cover the long ones.
    CRect rectFrame = m_rectApps;
    {
        CZUVIBkModeSelector mode(*pDC, TRANSPARENT);
        CZUVIObjectSelector font(*pDC, &m_Font);
        OnDrawClient(pDC);
        OnDrawDurationBars(pDC);
        const CRect rectBand = GetAllDayRect();
        if (m_nHeaderAllDayHeight > 0)
        {
            OnDrawHeaderAllDay(pDC, rectBand);
            rectFrame.top = rectBand.top;
        }
        OnDrawAppointments(pDC, m_rectApps, ZeroDate());
        if (!m_rectTimeBar.IsRectEmpty())
        {
            OnDrawTimeBar(pDC, m_rectTimeBar);
            rectFrame.left = m_rectTimeBar.left;
        }
        if (m_nHeaderHeight > 0)
        {
            const CRect rectHeader(m_rectApps.left, rectBand.top - m_nHeaderHeight, m_rectApps.right, rectBand.top);
            OnDrawHeader(pDC, rectHeader);
            rectFrame.top = rectHeader.top;
        }
    }
    // The selectors have gone out of scope by now, so the outline is drawn with the DC's earlier
    // font and background mode restored.
    rectFrame.InflateRect(m_sizeScale.cx, m_sizeScale.cy);
    FrameRect(pDC, rectFrame);
}

void CZUVIPlannerPrintDay::OnDrawPageHeader(CDC* pDC)
{
    if (m_rectPageHeader.IsRectEmpty())
        return;
    {
        CZUVIPenSelector pen(*pDC, &m_penBlack);
        CZUVIBrushSelector brush(*pDC, &m_brGray);
        pDC->Rectangle(m_rectPageHeader);
    }
    CRect rectText = m_rectPageHeader;
    rectText.DeflateRect(4 * m_sizeScale.cx, m_sizeScale.cy);
    const LPCWSTR lpszFormat = CZUVIPlannerView::IsLocaleDayFirst() ? L"d MMMM yyyy" : L"MMMM d yyyy";
    CZUVIFontSelector font(*pDC, &m_FontHeader, m_clrText, TRUE);
    pDC->DrawText(CZUVIPlannerView::FormatDate(m_Date, lpszFormat, LOCALE_USER_DEFAULT), rectText, 0);
    rectText.top += TextHeight(pDC, &m_FontHeader);
    LOGFONT lf = {};
    m_FontHeader.GetLogFont(&lf);
    // The weekday is set at two thirds of the date's size. Multiplying first loses no precision to
    // the integer division, and a negative height keeps its sign: -90 becomes -60.
    lf.lfHeight = lf.lfHeight * 2 / 3;
    lf.lfWeight = FW_NORMAL;
    CFont fontWeekday;
    fontWeekday.CreateFontIndirect(&lf);
    font.SelectFont(&fontWeekday);
    pDC->DrawText(CZUVIPlannerView::FormatDate(m_Date, L"dddd", LOCALE_USER_DEFAULT), rectText, 0);
    // The weekday font is destroyed before the selector declared ahead of it, and a font must not
    // be deleted while a DC still has it selected, so the header font is put back first.
    font.SelectFont(&m_FontHeader);
}

void CZUVIPlannerPrintDay::OnDrawClient(CDC* pDC)
{
    const int cx = m_sizeScale.cx, cy = m_sizeScale.cy;
    const int nFirstRow = GetFirstRow();
    // Stops at the end of the day or at the last row that fits, whichever comes first: with
    // 30-minute rows, a first row of 16 and room for 20, the end is min(48, 36) = 36. A row height
    // of zero gives no lines instead of a division by zero.
    const int nRowsEnd =
        std::min(24 * 60 / GetMinutesPerRow(), nFirstRow + (m_nRowHeight > 0 ? m_rectApps.Height() / m_nRowHeight : 0));
    CZUVIPenSelector pen(*pDC, &m_penBlack);
    for (INT_PTR i = 0; i < m_ViewRects.GetSize(); ++i)
    {
        const CRect& cell = m_ViewRects[i];
        int y = cell.top + m_nRowHeight - cy;
        for (int nRow = nFirstRow; nRow < nRowsEnd; ++nRow, y += m_nRowHeight)
            DrawLine(pDC, cell.left + 7 * cx, y, cell.right, y);
        // The left six cx of a cell are kept free for duration marks, which is why the row lines
        // begin at seven. DrawDurationMark and OnDrawDurationBars use the same width, so the three
        // have to change together.
        const CRect strip(cell.left, cell.top, cell.left + 6 * cx, cell.bottom);
        pDC->FillRect(strip, &ZUVIGlobalData.windowBrush);
        DrawLine(pDC, strip.right, cell.top, strip.right, cell.bottom);
        // The first cell needs no line here, as OnDrawTimeBar draws one along the right edge of
        // the time bar.
        if (i > 0)
            DrawLine(pDC, cell.left, cell.top, cell.left, cell.bottom);
    }
}

void CZUVIPlannerPrintDay::OnDrawHeader(CDC* pDC, const CRect& rect)
{
    if (m_ViewRects.GetSize() == 0)
        return;
    CZUVIPlannerPrint::OnDrawHeader(pDC, rect, m_ViewRects[0].Width());
    for (INT_PTR i = 0; i < m_ViewRects.GetSize(); ++i)
    {
        // Each caption takes its sides from the cell below it, so the last one follows the
        // rounding remainder that AdjustRects gives to the last cell.
        const CRect rectDay(m_ViewRects[i].left, rect.top, m_ViewRects[i].right, rect.bottom);
        OnDrawCaptionDate(pDC, rectDay, DayOf(int(i)), TRUE, TRUE, &m_brGray);
    }
}

void CZUVIPlannerPrintDay::OnDrawHeaderAllDay(CDC* pDC, const CRect& rect)
{
    const int cy = m_sizeScale.cy;
    pDC->FillRect(rect, &m_brGray);
    CZUVIPenSelector pen(*pDC, &m_penBlack);
    for (INT_PTR i = 1; i < m_ViewRects.GetSize(); ++i)
        DrawLine(pDC, m_ViewRects[i].left, rect.top, m_ViewRects[i].left, rect.bottom - cy);
    DrawLine(pDC, rect.left, rect.bottom - cy, rect.right, rect.bottom - cy);
}

void CZUVIPlannerPrintDay::OnDrawTimeBar(CDC* pDC, const CRect& rect)
{
    const int cx = m_sizeScale.cx, cy = m_sizeScale.cy;
    const BOOL b24Hour = CZUVIPlannerView::IsLocale24Hour();
    CString strAM, strPM;
    if (!b24Hour)
    {
        strAM = CZUVIPlannerView::GetLocaleAMPM(TRUE);
        strPM = CZUVIPlannerView::GetLocaleAMPM(FALSE);
        strAM.MakeLower();
        strPM.MakeLower();
    }
    pDC->FillRect(rect, &m_brGray);
    CZUVIPenSelector pen(*pDC, &m_penBlack);
    // Starting one cy higher puts the hour lines level with the row lines of OnDrawClient, which
    // are raised by the same amount.
    int y = rect.top - cy + m_nHeaderHeight + m_nHeaderAllDayHeight;
    const int nRowsPerHour = 60 / GetMinutesPerRow();
    for (int nHour = int(m_dFirstHour); nHour <= int(m_dLastHour); ++nHour)
    {
        const CRect rectHour(rect.left + 5 * cx, y, rect.right - 5 * cx, y + m_nRowHeight * nRowsPerHour);
        DrawLine(pDC, rectHour.left, rectHour.bottom, rectHour.right, rectHour.bottom);
        y = rectHour.bottom;
        CString strHour;
        // On a 12-hour clock only midnight and noon carry the marker: hour 0 prints as 12 with the
        // morning text, 12 with the afternoon text, and 13 as 1:00.
        if (!b24Hour && (nHour == 0 || nHour == 12))
            strHour.Format(L"12 %s", nHour == 0 ? strAM.GetString() : strPM.GetString());
        else
            strHour.Format(L"%2d:00", b24Hour || nHour < 12 ? nHour : nHour - 12);
        CRect rectText = rectHour;
        pDC->DrawText(strHour, rectText, DT_SINGLELINE | DT_VCENTER | DT_RIGHT);
    }
    const CRect rectCorner(rect.left, rect.top, rect.right, rect.top + m_nHeaderHeight + m_nHeaderAllDayHeight);
    pDC->FillRect(rectCorner, &m_brGray);
    DrawLine(pDC, rect.left, rectCorner.bottom - cy, rect.right - 5 * cx, rectCorner.bottom - cy);
    DrawLine(pDC, rect.right - cx, rect.top, rect.right - cx, rect.bottom);
}

// All-day and long appointments with a duration colour mark the strips of the days they cover;
// a long timed one only from its start time to its finish time.
void CZUVIPlannerPrintDay::OnDrawDurationBars(CDC* pDC)
{
    const int cx = m_sizeScale.cx, cy = m_sizeScale.cy;
    const int m = GetMinutesPerRow();
    const int nLastCell = int(m_ViewRects.GetSize()) - 1;
    for (INT_PTR i = 0; i < m_arApps.GetSize(); ++i)
    {
        const CZUVIAppointment* pApp = m_arApps[i];
        if (pApp == nullptr || !pApp->IsLong() || pApp->GetDurationColor() == CZUVIAppointment::kNoColor)
            continue;
        // Both ends are cut to the printed range, and the flags remember it, so that a time of day
        // is applied only to an end that is really on the page. If the appointment misses the
        // range, the last day falls before the first and the loop does not run.
        COleDateTime first = CutToDay(pApp->GetStart()), last = CutToDay(pApp->GetFinish());
        const BOOL bStartCut = first < CutToDay(m_DateStart);
        const BOOL bEndCut = last > CutToDay(m_DateEnd);
        first = bStartCut ? CutToDay(m_DateStart) : first;
        last = bEndCut ? CutToDay(m_DateEnd) : last;
        const int nFirst = int(WholeDays(CutToDay(m_DateStart), first));
        const int nLast = std::min(nFirst + int(WholeDays(first, last)), nLastCell);
        for (int d = std::max(nFirst, 0); d <= nLast; ++d)
        {
            const CRect& cell = m_ViewRects[d];
            // From the second cell on the bar begins one cx further right, which leaves the
            // dividing line between the days visible.
            CRect bar(cell.left + (d == 0 ? 0 : cx), cell.top - cy, cell.left + 6 * cx,
                      cell.top - cy + GetTimeRows() * m_nRowHeight);
            if (!pApp->IsAllDay())
            {
                // Moves the top of the bar to where midnight would be, so that minutes can be
                // measured from it. Unlike the boxes, the bar is not rounded to rows: with a row
                // height of 40 and 30-minute rows, 9:15 lies 40 * 555 / 30 = 740 below midnight.
                // The part above the printed hours is cut off by the intersection with the cell.
                bar.OffsetRect(0, -GetFirstRow() * m_nRowHeight);
                const int nTop = bar.top;
                if (d == nLast && !bEndCut)
                    bar.bottom =
                        nTop + CZUVIPlannerView::RoundHalfUp(double(m_nRowHeight) * MinuteOfDay(pApp->GetFinish()) / m);
                if (d == nFirst && !bStartCut)
                    bar.top += CZUVIPlannerView::RoundHalfUp(double(m_nRowHeight) * MinuteOfDay(pApp->GetStart()) / m);
                bar.IntersectRect(bar, cell);
            }
            pDC->FillSolidRect(bar, pApp->GetDurationColor());
        }
    }
}

// The day view's box on paper: a duration strip along the left, the times when an end lies inside
// a row, and the description; long appointments are bands in the all-day band.
void CZUVIPlannerPrintDay::OnDrawAppointment(CDC* pDC, CZUVIAppointment* pApp, CZUVIAppointmentDrawStruct* pDS)
{
    if (pDC == nullptr || pDC->GetSafeHdc() == nullptr || pApp == nullptr || pDS == nullptr ||
        m_ViewRects.GetSize() == 0)
        return;
    // The whole piece is kept beside the working copy, whose left edge is moved by the duration
    // mark and again by the time text.
    const CRect rectPart = pDS->GetRect();
    CRect rect = rectPart;
    BOOL bShowTimes = FALSE;
    if (pApp->IsLong())
        rect.DeflateRect(4 * m_sizeScale.cx, 0);
    else
        DrawDurationMark(pDC, pApp, pDS, rect, bShowTimes);
    const COLORREF clrBack = pApp->GetBackgroundColor();
    pDC->FillSolidRect(rect, clrBack != CZUVIAppointment::kNoColor ? clrBack : RGB(255, 255, 255));
    const COLORREF clrFore = pApp->GetForegroundColor();
    {
        CZUVITextColorSelector color(*pDC, clrFore != CZUVIAppointment::kNoColor ? clrFore : m_clrText);
        DrawAppointmentText(pDC, pApp, rectPart, rect, bShowTimes);
    }
    if (pApp->IsLong())
    {
        DrawLongFrame(pDC, rect, pDS->GetBorder());
        return;
    }
    // Takes the outline back over the duration strip. It is drawn after the fills so that they do
    // not cover it, and with the null brush because Rectangle would otherwise paint over the text.
    rect.left = rectPart.left;
    CPen pen(PS_SOLID, 0, m_clrPen);
    CZUVIPenSelector penSelector(*pDC, &pen);
    CZUVIBrushSelector brush(*pDC, ::GetStockObject(NULL_BRUSH));
    pDC->Rectangle(rect);
}

// The strip left of a timed box: its bar covers the rows' share the appointment takes, or a
// triangle marks an appointment without length. Times show when an own end lies inside a row.
void CZUVIPlannerPrintDay::DrawDurationMark(CDC* pDC, CZUVIAppointment* pApp, CZUVIAppointmentDrawStruct* pDS,
                                            CRect& rect, BOOL& bShowTimes)
{
    const int cx = m_sizeScale.cx;
    const int m = GetMinutesPerRow();
    // The cells differ only in their sides, so the top and bottom of the first one serve for any
    // day.
    const CRect& c0 = m_ViewRects[0];
    const CRect rectPart = pDS->GetRect();
    rect.top = std::max(rect.top, c0.top);
    rect.bottom = std::min(rect.bottom, c0.bottom);
    const CRect strip(rect.left, rect.top, rect.left + 6 * cx, rect.bottom);
    pDC->FillRect(strip, &m_brWhite);
    COleDateTime start = pApp->GetStart(), finish = pApp->GetFinish();
    // Trims the times to the day of this piece: the starting piece runs to the end of its day and
    // the finishing piece begins at midnight.
    if (!IsSameDay(start, finish))
    {
        if (pDS->GetBorder() == CZUVIAppointmentDrawStruct::BORDER_START)
            finish = CutToDay(finish);
        else if (pDS->GetBorder() == CZUVIAppointmentDrawStruct::BORDER_FINISH)
            start = CutToDay(finish);
    }
    // Turns two times into fractional rows from midnight; a finish on another day counts as the
    // end of the day, minute 1440.
    auto rows = [m](const COleDateTime& from, const COleDateTime& to, double& s, double& e)
    {
        s = double(MinuteOfDay(from)) / m;
        e = IsSameDay(from, to) ? double(MinuteOfDay(to)) / m : 1440.0 / m;
    };
    double s = 0, e = 0;
    rows(start, finish, s, e);
    const double ec = std::ceil(e);
    const COLORREF clrBar =
        pApp->GetDurationColor() != CZUVIAppointment::kNoColor ? pApp->GetDurationColor() : m_clrPen;
    const BOOL bNoFinish = pApp->GetStart() == pApp->GetFinish();
    if (!bNoFinish && int(ec) > int(s))
    {
        // The strip stands for whole rows, and the bar is drawn in from both ends by the unused
        // share. For 9:10 to 10:05 with 30-minute rows, s is 18.33 and e is 20.17, so a strip 120
        // high has 40 to a row and the bar is cut by 13 above and 33 below.
        const double k = double(strip.Height()) / (int(ec) - int(s));
        CRect bar = strip;
        bar.top = std::max(rectPart.top + int((s - int(s)) * k), c0.top);
        bar.bottom = std::min(rectPart.bottom - int((int(ec) - e) * k), c0.bottom);
        pDC->FillSolidRect(bar, clrBar);
    }
    else if (bNoFinish)
    {
        // A polygon in logical units, so that a preview's scaled DC places it as the printer does.
        const POINT triangle[] = {
            {strip.left, strip.top}, {strip.right, strip.top}, {strip.right, strip.top + strip.Width()}};
        CZUVIPenSelector pen(*pDC, clrBar);
        CZUVIBrushSelector brush(*pDC, clrBar);
        const int nOldMode = pDC->SetPolyFillMode(WINDING);
        pDC->Polygon(triangle, 3);
        pDC->SetPolyFillMode(nOldMode);
    }
    // Worked out again from the untrimmed times, since the times are shown for the appointment's
    // own ends. 9:00 to 10:00 falls on row edges and shows none, while 9:10 does. If it crosses
    // midnight, the finish counts as the end of the day and the start decides.
    rows(pApp->GetStart(), pApp->GetFinish(), s, e);
    bShowTimes = s != std::floor(s) || e != std::ceil(e);
    {
        CPen pen(PS_SOLID, 0, m_clrPen);
        CZUVIPenSelector penSelector(*pDC, &pen);
        DrawLine(pDC, strip.right, rect.top, strip.right, rect.bottom);
    }
    // The caller fills the background from this edge on, so the strip and its dividing line stay
    // visible.
    rect.left = strip.right + cx;
}

void CZUVIPlannerPrintDay::DrawAppointmentText(CDC* pDC, CZUVIAppointment* pApp, const CRect& rectPart, CRect& rect,
                                               BOOL bShowTimes)
{
    const int cx = m_sizeScale.cx, cy = m_sizeScale.cy;
    const BOOL bNoFinish = pApp->GetStart() == pApp->GetFinish() && !pApp->IsLong();
    if (bShowTimes)
    {
        CString strTimes = pApp->GetStartTimeText();
        if (!pApp->GetFinishTimeText().IsEmpty() && !bNoFinish)
            strTimes += L"-" + pApp->GetFinishTimeText();
        if (!strTimes.IsEmpty())
        {
            CRect rectText(rect.left + 4 * cx, rect.top + cy, rect.right - cx, rect.bottom);
            pDC->DrawText(strTimes, rectText, DT_NOPREFIX);
            // Leaves the description to follow the times on the same line, one space further on;
            // the caller puts the left edge back before it draws the outline.
            rect.left += pDC->GetTextExtent(strTimes).cx + pDC->GetTextExtent(L" ").cx;
        }
    }
    const CString& strDescription = pApp->GetDescription();
    if (strDescription.IsEmpty())
        return;
    const CSize sizeText = pDC->GetTextExtent(strDescription);
    int nLeft = rect.left, nTop = rect.top;
    // A long appointment's text is centred if it fits. In a timed box that shows its times, a
    // description too wide for the rest of the line moves below them when the box is more than two
    // lines high, and starts again just right of the strip, at the six cx plus one that
    // DrawDurationMark leaves.
    if (pApp->IsLong() && sizeText.cx < rect.Width())
        nLeft = rect.left + (rect.Width() - sizeText.cx) / 2;
    else if (bShowTimes && rect.Width() < sizeText.cx + 4 * cx && rect.Height() > 2 * sizeText.cy)
    {
        nTop += sizeText.cy;
        nLeft = rectPart.left + 7 * cx;
    }
    CRect rectText(nLeft + 4 * cx, nTop + cy, rect.right - cx, rect.bottom);
    // Without DT_NOPREFIX an ampersand in the description would be taken as an underline mark and
    // not printed.
    pDC->DrawText(strDescription, rectText, DT_NOPREFIX);
}
