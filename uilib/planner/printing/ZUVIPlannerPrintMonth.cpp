/*
 * Lays out and draws a page of whole weeks as a grid of day cells. The date range comes first,
 * then AdjustRects turns it into m_ViewRects with one rectangle per day, seven for each week even
 * when the weekend shares a column. The index into that array is therefore the day's offset from
 * m_DateStart, and placing, captions, grid lines and the week bar all depend on it. Appointments
 * are placed day by day in ascending order, because a long one looks up where it stood the day
 * before. OnPrint then draws week bar, grid, header, appointments and frame, in that order.
 */
#include "uilib/planner/printing/ZUVIPlannerPrintMonth.h"

#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/planner/model/ZUVIPlannerDates.h"
#include "uilib/planner/control/ZUVIPlannerManagerCtrl.h"
#include "uilib/planner/views/ZUVIPlannerView.h"

#include <set>

IMPLEMENT_DYNCREATE(CZUVIPlannerPrintMonth, CZUVIPlannerPrint)

using namespace planner_dates;

namespace
{
// Thirty-five days less one second (35 - 1/86400), so that a range starting at midnight ends at
// 23:59:59 on its last day and does not touch a 36th.
constexpr double kPrintFiveWeeksLessSecond = 34.99998842592593;
// COleDateTime::GetDayOfWeek counts from Sunday = 1, so Saturday is 7.
constexpr int kPrintSaturday = 7;

CString FormatMonthText(const COleDateTime& date, const CString& strFormat)
{
    return CZUVIPlannerView::FormatDate(date, strFormat, LOCALE_USER_DEFAULT);
}

// Day and month in the locale's order: "d MMMM" or "MMMM d" for the given month pattern.
CString MonthDayPattern(const CString& strMonth)
{
    return CZUVIPlannerView::IsLocaleDayFirst() ? L"d " + strMonth : strMonth + L" d";
}

bool IsFirstOfJanuary(const COleDateTime& date)
{
    return date.GetMonth() == 1 && date.GetDay() == 1;
}
}  // namespace

// The weekday counts from Sunday = 1 here, while GetFirstDayOfWeek counts from 0, which is why
// callers add 1. A compressed weekend needs Saturday directly followed by Sunday within one week
// row, so a Sunday start moves to Monday.
COleDateTime CZUVIPlannerPrintMonth::CalculateWeekStart(const COleDateTime& date, int nFirstWeekday) const
{
    if (nFirstWeekday == 1 && IsCompressWeekend())
        nFirstWeekday = 2;
    return CZUVIPlannerView::GetWeekStart(date, nFirstWeekday);
}

COleDateTime CZUVIPlannerPrintMonth::DayOf(int nDay) const
{
    return CutToDay(m_DateStart) + COleDateTimeSpan(nDay, 0, 0, 0);
}

// The month view's own range when it holds two weeks or more, else five weeks from the week of
// the month's first day.
void CZUVIPlannerPrintMonth::CalculateDates(const COleDateTime& date)
{
    // The 1 added makes the count include both the first and the last day. A shorter range, or one
    // with an unset end, is replaced below.
    if (!IsZeroDate(m_DateStart) && !IsZeroDate(m_DateEnd) && WholeDays(m_DateStart, m_DateEnd) + 1 >= 14)
        return;
    COleDateTime first;
    first.SetDate(date.GetYear(), date.GetMonth(), 1);
    // With weeks starting on Monday, any date in May 2024 gives 29 April as the start, since 1 May
    // is a Wednesday, and 2 June 23:59:59 as the end.
    m_DateStart = CalculateWeekStart(first, CZUVIPlannerManagerCtrl::GetFirstDayOfWeek() + 1);
    m_DateEnd = COleDateTime(m_DateStart.m_dt + kPrintFiveWeeksLessSecond);
}

void CZUVIPlannerPrintMonth::GetCaptionFormats(CStringArray& formats) const
{
    formats.RemoveAll();
    formats.Add(L"dddd");
    formats.Add(L"ddd");
}

// A first or last row that lies mostly in the next or previous month does not name that month.
CString CZUVIPlannerPrintMonth::GetPageHeaderText() const
{
    const COleDateTimeSpan week(7, 0, 0, 0);
    COleDateTime first = m_DateStart, last = m_DateEnd;
    // For 29 April to 2 June, a week later is 6 May and a week before the end is 26 May, so both
    // ends move into May and the header names one month only.
    if ((first + week).GetMonth() != first.GetMonth())
        first += week;
    if ((last - week).GetMonth() != last.GetMonth())
        last -= week;
    CString strText = FormatMonthText(first, L"MMMM yyyy");
    if (first.GetMonth() != last.GetMonth())
        strText += L" -\r" + FormatMonthText(last, L"MMMM yyyy");
    return strText;
}

// Takes the weekday row off the top of m_rectApps and the optional week bar off its left side,
// each one text row thick. AdjustRects divides what is left, so this has to run before it.
void CZUVIPlannerPrintMonth::AdjustLayout(CDC*, const CRect&)
{
    m_nHeaderHeight = m_nRowHeight;
    m_rectApps.top += m_nHeaderHeight;
    m_nWeekBarWidth = (m_dwDrawFlags & ZUVI_PLANNER_DRAW_VIEW_WEEK_BAR) != 0 ? m_nRowHeight : 0;
    m_rectApps.left += m_nWeekBarWidth;
}

// Builds the day cells week by week. Cells are one scaled unit apart, and the drawing code puts
// the grid lines in those gaps. Without compression the last column runs to the right edge and
// takes up the rounding remainder, as the last week does at the bottom.
void CZUVIPlannerPrintMonth::AdjustRects()
{
    const int cx = m_sizeScale.cx, cy = m_sizeScale.cy;
    const int nWeeks = GetWeekCount();
    if (nWeeks <= 0)
        return;
    const int nColumns = m_bCompressWeekend ? 6 : 7;
    // The gap is taken out of the rounded column pitch: width 700 with 7 columns and scale 1 gives
    // cells of 99, starting every 100.
    const int cw = CZUVIPlannerView::RoundHalfUp(double(m_rectApps.Width()) / nColumns) - cx;
    const int ch = CZUVIPlannerView::RoundHalfUp(double(m_rectApps.Height()) / nWeeks) - cy;
    int nFirstDay = CZUVIPlannerManagerCtrl::GetFirstDayOfWeek();
    // The same move from Sunday to Monday as in CalculateWeekStart, here counted from 0. The two
    // must agree, or the cells would not match the dates.
    if (nFirstDay == 0 && m_bCompressWeekend)
        nFirstDay = 1;
    for (int w = 0; w < nWeeks; ++w)
    {
        const int nTop = m_rectApps.top + w * (ch + cy);
        const int nBottom = w == nWeeks - 1 ? m_rectApps.bottom : nTop + ch;
        CRect cell(m_rectApps.left, nTop, m_rectApps.left + cw, nBottom);
        int nSaturdayBottom = nTop;
        for (int j = 0; j < 7; ++j)
        {
            CRect day = cell;
            // With a first day counted from Sunday = 0, k is -1 on Saturday and 0 on Sunday. For a
            // Monday start these are j = 5 and j = 6.
            const int k = nFirstDay + j - 7;
            if (!m_bCompressWeekend)
            {
                if (j == 6)
                    day.right = m_rectApps.right;
            }
            else if (k == -1)
            {
                // Saturday gets the upper half of the cell, and its bottom is kept so that Sunday
                // can begin one gap below it.
                day.bottom = nSaturdayBottom = nTop + ch / 2;
                if (j == 5)
                    day.right = cell.right = m_rectApps.right;
            }
            else if (k == 0)
                day.top = nSaturdayBottom + cy;
            m_ViewRects.Add(day);
            // The column does not advance after a compressed Saturday, which leaves Sunday in the
            // same one.
            if (!m_bCompressWeekend || k != -1)
                cell.OffsetRect(cw + cx, 0);
        }
    }
}

void CZUVIPlannerPrintMonth::AdjustAppointments()
{
    const int nDays = GetViewDuration();
    if (m_arApps.GetSize() == 0 || m_ViewRects.GetSize() != nDays)
        return;
    // Pieces from an earlier placement are dropped first, since PlaceDay treats existing pieces as
    // belonging to the days before.
    for (INT_PTR i = 0; i < m_arApps.GetSize(); ++i)
        if (m_arApps[i] != nullptr)
            m_arApps[i]->ResetPrint();
    for (int d = 0; d < nDays; ++d)
    {
        CRect rectList = m_ViewRects[d];
        // The list starts below the caption row, with two scaled units of space.
        rectList.top += m_nRowHeight + 2 * m_sizeScale.cy;
        rectList.DeflateRect(m_sizeScale.cx, 0);
        PlaceDay(d, rectList);
        CheckVisibleAppointments(DayOf(d), rectList, TRUE);
    }
}

// Each appointment of the day takes the first free line of its cell; a long one keeps the line
// it had the day before in the same week row, so that its days join into one bar.
void CZUVIPlannerPrintMonth::PlaceDay(int nDay, const CRect& rectList)
{
    // Distance from one line to the next: row height 20 and scale 1 give 22.
    const int nPitch = m_nRowHeight + 2 * m_sizeScale.cy;
    const CRect& cell = m_ViewRects[nDay];
    // Equal tops mean that the previous day stands beside this one in the same week row. The
    // comparison fails at the start of a new week and on a compressed Sunday, which lies below its
    // Saturday. There a long appointment takes a fresh line.
    const BOOL bSameTop = nDay == 0 || cell.top == m_ViewRects[nDay - 1].top;
    const BOOL bSameBottom = nDay == 0 || cell.bottom == m_ViewRects[nDay - 1].bottom;
    const COleDateTime day = DayOf(nDay);
    std::set<int> used;
    for (INT_PTR i = 0; i < m_arApps.GetSize(); ++i)
    {
        CZUVIAppointment* pApp = m_arApps[i];
        if (pApp == nullptr || !CZUVIPlannerView::IsAppointmentInDate(pApp, day))
            continue;
        const BOOL bLong = pApp->IsLong();
        // Read before this day's rectangle is set, so it tells whether an earlier day has already
        // placed the appointment.
        const BOOL bHasPieces = pApp->GetPrintParts().GetCount() > 0;
        int nLine = 0;
        while (used.count(nLine) != 0)
            ++nLine;
        CRect rect(rectList.left, rectList.top + nLine * nPitch, rectList.right,
                   rectList.top + nLine * nPitch + m_nRowHeight);
        if (nDay > 0 && bSameTop && bLong && bHasPieces)
        {
            const CRect rectBefore = pApp->GetPrintRect(DayOf(nDay - 1));
            if (!rectBefore.IsRectEmpty() && rectBefore.top != rect.top)
            {
                rect.top = rectBefore.top;
                rect.bottom = rectBefore.bottom;
            }
        }
        // Two cases call for a separate piece: stepping sideways into a cell of another height,
        // such as from Friday into a half-height Saturday, and an appointment that is not long but
        // runs past midnight.
        const BOOL bSplit = (bSameTop && !bSameBottom) || (!bLong && !IsSameDay(pApp->GetStart(), pApp->GetFinish()));
        CRect rectInCell;
        // The rectangle must lie wholly in the cell and end above its bottom edge. A long
        // appointment that still fits a half-height Saturday this way stays joined to its bar.
        const BOOL bInCell = rectInCell.IntersectRect(rect, cell) && rectInCell == rect && rect.bottom < cell.bottom;
        if (bSplit && bHasPieces && !(bInCell && bLong))
        {
            // A rectangle no piece has begins a piece of its own for the day.
            CRect rectApart = rect;
            rectApart.OffsetRect(0, m_sizeScale.cy);
            pApp->SetPrintRect(rectApart, day);
        }
        pApp->SetPrintRect(rect, day);
        used.insert((rect.top - rectList.top) / nPitch);
    }
}

void CZUVIPlannerPrintMonth::OnPrint(CDC* pDC, CPrintInfo* pInfo)
{
    CZUVIPlannerPrint::OnPrint(pDC, pInfo);
    if (pDC == nullptr || pDC->GetSafeHdc() == nullptr || pInfo == nullptr)
        return;
    CRect rectFrame = m_rectApps;
    {
        CZUVIBkModeSelector mode(*pDC, TRANSPARENT);
        // The week bar lies outside m_rectApps, in the strip AdjustLayout cut off at the left, and
        // the frame drawn at the end does not enclose it.
        if (m_nWeekBarWidth > 0)
            OnDrawWeekBar(pDC,
                          CRect(m_rectApps.left - m_nWeekBarWidth, m_rectApps.top, m_rectApps.left, m_rectApps.bottom));
        CZUVIObjectSelector font(*pDC, &m_Font);
        OnDrawClient(pDC);
        if (m_nHeaderHeight > 0)
        {
            const CRect rectHeader(m_rectApps.left, m_rectApps.top - m_nHeaderHeight, m_rectApps.right, m_rectApps.top);
            OnDrawHeader(pDC, rectHeader);
            // The frame grows upward to take in the weekday row.
            rectFrame.top = rectHeader.top;
        }
        OnDrawAppointments(pDC, CRect(0, 0, 0, 0), ZeroDate());
    }
    rectFrame.InflateRect(m_sizeScale.cx, m_sizeScale.cy);
    FrameRect(pDC, rectFrame);
}

void CZUVIPlannerPrintMonth::OnDrawHeader(CDC* pDC, const CRect& rect)
{
    if (m_ViewRects.GetSize() == 0)
        return;
    CZUVIPlannerPrint::OnDrawHeader(pDC, rect, m_ViewRects[0].Width());
    const int nWidth = m_ViewRects[0].Width();
    CRect rectName(rect.left, rect.top, rect.left + nWidth, rect.bottom);
    // Only weekday names are printed, so any week will do, and the one around m_Date is used.
    COleDateTime date = CalculateWeekStart(m_Date, CZUVIPlannerManagerCtrl::GetFirstDayOfWeek() + 1);
    const int nColumns = m_bCompressWeekend ? 6 : 7;
    for (int c = 0; c < nColumns; ++c)
    {
        CString strName;
        // The shared column uses up two days, with a text such as "Sat/Sun", so six columns still
        // cover the whole week.
        if (m_bCompressWeekend && date.GetDayOfWeek() == kPrintSaturday)
        {
            strName = FormatMonthText(date, L"ddd") + L"/" + FormatMonthText(date + OneDay(), L"ddd");
            date += OneDay();
        }
        else
            strName = FormatCaption(date);
        date += OneDay();
        OnDrawCaptionText(pDC, rectName, strName, TRUE, TRUE, &m_brGray);
        rectName.OffsetRect(nWidth + m_sizeScale.cx, 0);
    }
}

void CZUVIPlannerPrintMonth::OnDrawClient(CDC* pDC)
{
    const int nDays = GetViewDuration();
    // The code below reads the first week's seven cells without further checks, so a partial
    // layout draws nothing.
    if (m_ViewRects.GetSize() != nDays || nDays < 7)
        return;
    {
        CZUVIPenSelector pen(*pDC, &m_penBlack);
        // The first week's cells give the column lines for the whole page height. A compressed
        // Sunday has Saturday's left edge and merely repeats its line.
        for (int i = 1; i < 7; ++i)
            DrawLine(pDC, m_ViewRects[i].left - m_sizeScale.cx, m_rectApps.top, m_ViewRects[i].left - m_sizeScale.cx,
                     m_rectApps.bottom);
        int nSaturday = 0;
        for (int i = 1; i < 7 && m_bCompressWeekend; ++i)
            if (m_ViewRects[i].right == m_ViewRects[i - 1].right)
            {
                nSaturday = i - 1;
                break;
            }
        for (int w = 0; w < GetWeekCount(); ++w)
        {
            // The seventh cell reaches the bottom of the week row in both modes. With compression
            // it cannot be Saturday's upper half, since that would need a Sunday start, which
            // AdjustRects rules out.
            const int y = m_ViewRects[7 * w + 6].bottom;
            DrawLine(pDC, m_rectApps.left, y, m_rectApps.right, y);
            if (m_bCompressWeekend)
            {
                const CRect& saturday = m_ViewRects[nSaturday + 7 * w];
                DrawLine(pDC, saturday.left, saturday.bottom, saturday.right, saturday.bottom);
            }
        }
    }
    DrawDayCaptions(pDC);
}

void CZUVIPlannerPrintMonth::DrawDayCaptions(CDC* pDC)
{
    CZUVIObjectSelector font(*pDC);
    // The bold font has to be selected before GetDayCaption runs, because that measures its texts
    // with the font current in the device context.
    if ((m_dwDrawFlags & ZUVI_PLANNER_DRAW_VIEW_CAPTION_BOLD) != 0)
        font.Select(&m_FontBold);
    for (INT_PTR i = 0; i < m_ViewRects.GetSize(); ++i)
    {
        const CRect& cell = m_ViewRects[i];
        // A cell too low for a caption row is left without one.
        if (cell.Height() < m_nRowHeight - 2 * m_sizeScale.cy)
            continue;
        const COleDateTime date = DayOf(int(i));
        const CRect rectCaption(cell.left, cell.top, cell.right, cell.top + m_sizeScale.cy + m_nRowHeight);
        const BOOL bOtherMonth = date.GetMonth() != m_Date.GetMonth() || date.GetYear() != m_Date.GetYear();
        OnDrawCaptionText(pDC, rectCaption, GetDayCaption(pDC, date, i == 0, cell.Width() - 4), FALSE, TRUE,
                          bOtherMonth ? &m_brDarkGray : &m_brGray);
    }
}

// The day number; the month's name beside it on the page's first cell and on every first of a
// month, with the year on the first of January, shortened when the cell is too narrow.
CString CZUVIPlannerPrintMonth::GetDayCaption(CDC* pDC, const COleDateTime& date, BOOL bFirstCell, int nWidth) const
{
    const BOOL bNamed = bFirstCell || date.GetDay() == 1;
    const BOOL bNewYear = IsFirstOfJanuary(date);
    auto fits = [&](const CString& strText) { return pDC->GetTextExtent(strText).cx <= nWidth; };
    // In split mode the captions start from the short month name and give up parts until one fits.
    // In a day-first locale 1 January 2025 tries "1 Jan 25", then "1 Jan", and ends with "1".
    if ((m_dwDrawFlags & ZUVI_PLANNER_DRAW_VIEW_CAPTION_SPLIT) != 0)
    {
        if (!bNamed)
            return FormatMonthText(date, L"d");
        CString strText = FormatMonthText(date, MonthDayPattern(L"MMM") + (bNewYear ? L" yy" : L""));
        if (fits(strText))
            return strText;
        if (bNewYear && fits(strText = FormatMonthText(date, MonthDayPattern(L"MMM"))))
            return strText;
        return FormatMonthText(date, L"d");
    }
    if (!bNamed)
        return FormatMonthText(date, L"d");
    const CString strText = FormatMonthText(date, MonthDayPattern(L"MMMM") + (bNewYear ? L" yyyy" : L""));
    if (fits(strText))
        return strText;
    // The last fallback, "1 Jan 25" for the same date, is returned without measuring and may be
    // wider than the cell.
    return FormatMonthText(date, MonthDayPattern(L"MMM") + (bNewYear ? L" yy" : L""));
}

// Each week row's date range written upward along the bar in the turned font.
void CZUVIPlannerPrintMonth::OnDrawWeekBar(CDC* pDC, const CRect& rect)
{
    const int nWeeks = GetWeekCount();
    if (rect.IsRectEmpty() || m_ViewRects.GetSize() < nWeeks * 7 || nWeeks == 0)
        return;
    const int cx = m_sizeScale.cx, cy = m_sizeScale.cy;
    CString strMonth = L"MMM", strSeparator = L" ";
    {
        CZUVIObjectSelector font(*pDC, &m_Font);
        const int nWidth = pDC->GetTextExtent(L"AAA 00 - AAA 00").cx;
        // The sample text stands for a typical range. If one and a half times its length exceeds
        // the cell height below the caption, months become numbers joined by the locale's date
        // separator. A sample of 100 needs at least 150.
        if (1.5 * nWidth > m_ViewRects[0].Height() - m_nRowHeight - cy)
        {
            strMonth = L"M";
            strSeparator = CZUVIPlannerView::GetLocaleDateSeparator();
        }
    }
    const BOOL bDayFirst = CZUVIPlannerView::IsLocaleDayFirst();
    // f0 and f1 format the first and last day when both fall in one month, so the month appears
    // once: "3 - 9 Jun" or "Jun 3 - 9". f2 serves both days when the month changes: "27 May - 2
    // Jun".
    const CString f0 = bDayFirst ? CString(L"d") : strMonth + strSeparator + L"d";
    const CString f1 = bDayFirst ? L"d" + strSeparator + strMonth : CString(L"d");
    const CString f2 = bDayFirst ? L"d" + strSeparator + strMonth : strMonth + strSeparator + L"d";
    CZUVIFontSelector font(*pDC, &m_FontVert, m_clrText);
    CZUVIPenSelector pen(*pDC, &m_penBlack);
    // When the week starts with the split Saturday and Sunday, their half-height cells would make
    // the box too short, so the third cell gives the height.
    const BOOL bSkipPair = m_bCompressWeekend && m_ViewRects[0].top != m_ViewRects[1].top;
    for (int w = 0; w < nWeeks; ++w)
    {
        const CRect& cell = m_ViewRects[7 * w + (bSkipPair ? 2 : 0)];
        const COleDateTime first = DayOf(7 * w), last = first + COleDateTimeSpan(6, 0, 0, 0);
        CRect box(rect.left - cy, cell.top + m_nRowHeight + cy, rect.right, cell.bottom);
        if (box.Height() <= 0)
            continue;
        pDC->FillRect(box, &m_brGray);
        // The outline is left open on the right, where the box meets the grid.
        pDC->MoveTo(box.right, box.top);
        pDC->LineTo(box.left, box.top);
        pDC->LineTo(box.left, box.bottom);
        pDC->LineTo(box.right, box.bottom);
        box.DeflateRect(cx, cy);
        const BOOL bSameMonth = first.GetMonth() == last.GetMonth();
        const CString strText =
            FormatMonthText(first, bSameMonth ? f0 : f2) + L" - " + FormatMonthText(last, bSameMonth ? f1 : f2);
        const CSize size = pDC->GetTextExtent(strText);
        // The font is turned but the extent is measured along the text, so size.cy is the
        // thickness across the bar and size.cx the length up it.
        CRect rectText(box.left + (box.Width() + cx - size.cy) / 2, 0, box.right, box.top);
        // The text runs upward from its start point. With a box height of 200, scale 1 and text
        // length 120 it starts 40 above the bottom, which centers it. A text that is too long
        // starts at the bottom edge.
        rectText.top = size.cx < box.Height() ? box.bottom - (box.Height() + cy - size.cx) / 2 : box.bottom;
        // The rectangle only gives the start point, as its bottom lies above its top, so clipping
        // must be off for the text to appear.
        pDC->DrawText(strText, rectText, DT_SINGLELINE | DT_NOCLIP);
    }
}
