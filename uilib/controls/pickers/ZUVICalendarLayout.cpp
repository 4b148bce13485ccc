// How the calendar lays its month blocks out in the client area, where each day cell, caption and
// week row lies, and which week of the year a row is.
#include "uilib/controls/pickers/ZUVICalendar.h"

#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIScopedValue.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"

#include <algorithm>

namespace calendar_layout
{
// Six rows of seven columns, the most a month can need: a 31-day month that starts in the last
// column fills cells 6 to 36, which runs past the 35 cells of five rows.
constexpr int kCells = 42;
constexpr int kWeekRows = 6;

// Numbers months in one unbroken sequence so that month arithmetic crosses year ends without
// special cases: December 2023 is 24287 and January 2024 is 24288. GetMonthStartDate undoes it
// with a division and a remainder by 12.
int MonthNumber(int nYear, int nMonth)
{
    return nYear * 12 + nMonth - 1;
}

COleDateTimeSpan Days(int n)
{
    return COleDateTimeSpan(n, 0, 0, 0);
}
}  // namespace calendar_layout

using namespace calendar_layout;

// --- layout ----------------------------------------------------------------------------------------------------

void CZUVICalendar::ReadDayNames()
{
    // The current date is just a starting point; only its weekday reaches the names.
    COleDateTime day = COleDateTime::GetCurrentTime();
    for (int i = 0; i < 7; ++i)
    {
        // GetDayOfWeek counts from 1 for Sunday, while m_nFirstDayOfWeek counts from 0 for Sunday.
        // With 1 for Monday, column 0 looks for (0 + 1) % 7 + 1 = 2, a Monday, and column 6 for 1,
        // a Sunday. The day is kept between columns, so after the first column this steps one day
        // at a time.
        while (day.GetDayOfWeek() != (i + m_nFirstDayOfWeek) % 7 + 1)
            day += COleDateTimeSpan(1, 0, 0, 0);
        CString name = FormatDateField(day, L"%a", m_bKeepRuntimeLocale);
        if (m_nDayNameLength < name.GetLength())
            name = name.Left(m_nDayNameLength);
        m_dayNames[i] = name;
    }
}

// The steps depend on each other. The Today button first cuts its strip off the months area, the
// names must be read before MeasureCells can widen cells for them, and FitDayNames needs the final
// cell width. Block sizes follow from the cells, the month count from the block sizes, and the
// arrows from both. Without a window there is nothing to measure, so the earlier values stay.
void CZUVICalendar::RecalcLayout(BOOL bRedraw)
{
    if (GetSafeHwnd() == nullptr)
        return;
    {
        CClientDC dc(this);
        // The calendar font has to be selected before the button, the cells and the names are
        // measured, because they all take their text sizes from this DC.
        CZUVIObjectSelector font(dc, GetCalendarFont());
        GetClientRect(m_rectMonthsArea);
        LayoutTodayButton(dc, m_rectMonthsArea);
        ReadDayNames();
        MeasureCells(dc);
        FitDayNames(dc);
    }
    // The caption row and the day-name row take one gap and one row height each, six week rows
    // follow, and the third gap is left free below them.
    m_nMonthHeight = 3 * m_nCaptionGap + 8 * m_nRowHeight;
    m_nMonthWidth = 7 * m_nCellWidth + m_nRightMargin + m_nWeekColumnWidth;
    // At least one column and one row are kept even when the area is smaller than a block, so
    // GetMonthRect can divide by the column count. An area 500 wide with blocks of 160 gives three
    // columns.
    m_nMonthColumns = m_bSingleMonth ? 1 : std::max(1, m_rectMonthsArea.Width() / m_nMonthWidth);
    const int nMonthRows = m_bSingleMonth ? 1 : std::max(1, m_rectMonthsArea.Height() / m_nMonthHeight);
    m_nMonthsShown = m_nMonthColumns * nMonthRows;
    PlaceArrows();
    // This comes after the month count is set. Navigate raises the flag around its call, while
    // OnSize calls the layout without raising it.
    if (m_bNavigating)
        FollowSelection();
    if (bRedraw)
        RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

// Cells fit two digits; the week column "99" of the small font beside a digit.
void CZUVICalendar::MeasureCells(CDC& dc)
{
    // The largest of the ten digits counts, since digits may differ in width in a proportional
    // font.
    int nDigitWidth = 0;
    int nDigitHeight = 0;
    for (int i = 0; i <= 9; ++i)
    {
        CString digit;
        digit.Format(L"%d", i);
        const CSize size = dc.GetTextExtent(digit);
        nDigitWidth = std::max(nDigitWidth, int(size.cx));
        nDigitHeight = std::max(nDigitHeight, int(size.cy));
    }
    int nWeekDigitsWidth = 0;
    {
        // The inner scope limits the small font to this one measurement; the day names below are
        // measured in the calendar font again.
        CZUVIObjectSelector small(dc, &ZUVIGlobalData.smallFont);
        nWeekDigitsWidth = dc.GetTextExtent(CString(L"99")).cx;
    }
    m_nWeekColumnWidth = nWeekDigitsWidth + nDigitWidth;
    m_nRowHeight = m_nCaptionGap + nDigitHeight;
    m_nRightMargin = 2 * nDigitWidth + 2;
    m_nCellWidth = 2 * nDigitWidth + m_nTextInset;
    // This is the same condition on which FitDayNames returns early: names are either given wider
    // cells here or shortened there, so the two tests must change together.
    if (m_nDayNameLength >= 3 || m_bSelfDeleting)
    {
        for (const CString& name : m_dayNames)
            m_nCellWidth = std::max(m_nCellWidth, int(dc.GetTextExtent(name).cx) + m_nTextInset / 4);
    }
    if (!m_bSingleMonth)
        return;
    // A single month grows with its window, by half at most; a window not sized yet keeps it.
    const int nFreeWidth = (m_rectMonthsArea.Width() - 2 * m_nMargin - m_nRightMargin - m_nWeekColumnWidth) / 7;
    const int nFreeHeight = (m_rectMonthsArea.Height() - 2 * m_nMargin) / 8;
    // With a measured width of 20, free room of 50 per column gives 30, the half more, and free
    // room of 24 gives 24. Free room below the measured size shrinks the cell. Zero or negative
    // room would give unusable cells, so the measured sizes are then left alone.
    if (nFreeWidth > 0 && nFreeHeight > 0)
    {
        m_nCellWidth = std::min(m_nCellWidth * 3 / 2, nFreeWidth);
        m_nRowHeight = std::min(m_nRowHeight * 3 / 2, nFreeHeight);
    }
}

// Only a popup's cells and those for long names were widened for the names. Elsewhere names that
// would run into each other lose letters alike until each takes no more room than the two digits
// of a day below it.
void CZUVICalendar::FitDayNames(CDC& dc)
{
    if (m_nDayNameLength >= 3 || m_bSelfDeleting)
        return;
    // Captures by reference, so each call measures the names as they have been cut so far.
    const auto fits = [&]
    {
        return std::all_of(std::begin(m_dayNames), std::end(m_dayNames),
                           [&](const CString& name)
                           { return dc.GetTextExtent(name).cx + m_nTextInset <= m_nCellWidth; });
    };
    // The fit is tested before every cut. Names of two letters drop to one if any of them is too
    // wide, and one letter is the floor even when that does not fit either. A length of 1 starts
    // the loop at 0, so nothing is cut.
    for (int nLength = m_nDayNameLength - 1; nLength >= 1 && !fits(); --nLength)
        for (CString& name : m_dayNames)
            name = name.Left(nLength);
}

// The previous arrow in the first month's caption, the next arrow in the last month of the first row.
void CZUVICalendar::PlaceArrows()
{
    // The height of the caption row, so the arrows sit beside the title. HitTestCaption leaves a
    // cell width and a gap out at both ends of that row, which keeps title hits off the arrows.
    const int nArrowHeight = m_nCaptionGap + m_nRowHeight;
    CRect rectFirst;
    CRect rectLast;
    GetMonthRect(0, rectFirst);
    GetMonthRect(m_nMonthColumns - 1, rectLast);
    m_rectPrev.SetRect(rectFirst.left, rectFirst.top, rectFirst.left + m_nCellWidth, rectFirst.top + nArrowHeight);
    m_rectNext.SetRect(rectLast.right - m_nCellWidth, rectLast.top, rectLast.right, rectLast.top + nArrowHeight);
}

void CZUVICalendar::Navigate()
{
    const CZUVIScopedValue navigating(m_bNavigating, TRUE);
    RecalcLayout(TRUE);
}

// Answers the client area left for the months in rectClient.
void CZUVICalendar::LayoutTodayButton(CDC& dc, CRect& rectClient)
{
    // With no button window, or with the button switched off, rectClient is left whole and the
    // months get the full client area.
    if (m_btnToday.GetSafeHwnd() == nullptr)
        return;
    if (!m_bShowTodayButton)
    {
        m_btnToday.ShowWindow(SW_HIDE);
        m_btnToday.EnableWindow(FALSE);
        return;
    }
    // The button gets the font that RecalcLayout has selected into dc, so the text extent measured
    // next matches what the button draws.
    m_btnToday.SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(GetCalendarFont()), TRUE);
    CString text;
    m_btnToday.GetWindowText(text);
    const CSize size = dc.GetTextExtent(text);
    const int nWidth = size.cx + 2 * m_nTextInset;
    const int nHeight = size.cy + 8;
    const int x = (rectClient.left + rectClient.right) / 2 - nWidth / 2;
    const int y = rectClient.bottom - nHeight - 4 - m_nCaptionGap / 2;
    m_btnToday.SetWindowPos(nullptr, x, y, nWidth, nHeight, SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    // With a client bottom of 200, a button 24 high and a caption gap of 4, the button spans 170
    // to 194 and the months area ends at 168. The rectangle passed in is m_rectMonthsArea itself,
    // so this changes the area used by the rest of the layout.
    rectClient.bottom -= nHeight + 8;
    m_btnToday.EnableWindow(IsWindowEnabled() && IsTodayInRange());
}

BOOL CZUVICalendar::IsTodayInRange() const
{
    const COleDateTime now = COleDateTime::GetCurrentTime();
    return now >= m_dateMin && now <= m_dateMax;
}

void CZUVICalendar::OnSize(UINT nType, int cx, int cy)
{
    CZUVIWnd::OnSize(nType, cx, cy);
    RecalcLayout(TRUE);
    RepositionShadow();
}

// --- month blocks --------------------------------------------------------------------------------------------

BOOL CZUVICalendar::GetMonthRect(int nIndex, CRect& rect) const
{
    // FALSE means the index is not a shown month. A month that starts after m_dateMax answers TRUE
    // with an empty rectangle: it keeps its index but has no place, so callers must also allow for
    // an empty result.
    rect.SetRectEmpty();
    if (nIndex < 0 || nIndex >= std::max(1, m_nMonthsShown))
        return FALSE;
    if (GetMonthStartDate(nIndex) > m_dateMax)
        return TRUE;
    // A popup or a single month keeps a margin above; the blocks are centred across.
    const int nTop = m_rectMonthsArea.top + (m_bSingleMonth || m_bSelfDeleting ? m_nMargin : 0);
    // Three blocks of 160 in an area of 500 start 10 pixels in. Blocks wider than the area start
    // at its left edge rather than at a negative offset.
    const int nLeft =
        m_rectMonthsArea.left + std::max(0, (m_rectMonthsArea.Width() - m_nMonthWidth * m_nMonthColumns) / 2);
    // Blocks fill row by row: with three columns, index 4 is column 1 of row 1.
    const int nColumn = nIndex % m_nMonthColumns;
    const int nRow = nIndex / m_nMonthColumns;
    rect.SetRect(nLeft + nColumn * m_nMonthWidth, nTop + nRow * m_nMonthHeight, nLeft + (nColumn + 1) * m_nMonthWidth,
                 nTop + (nRow + 1) * m_nMonthHeight);
    return TRUE;
}

COleDateTime CZUVICalendar::GetMonthStartDate(int nIndex) const
{
    // From November 2023, index 2 gives 24286 + 2 = 24288, which splits into year 2024 and month 0
    // + 1, January.
    const int nMonth = MonthNumber(m_nFirstYear, m_nFirstMonth) + nIndex;
    return COleDateTime(nMonth / 12, nMonth % 12 + 1, 1, 0, 0, 0);
}

// Answers -1 for a month outside the blocks shown, before or after them.
int CZUVICalendar::FindMonthIndex(int nYear, int nMonth) const
{
    const int nIndex = MonthNumber(nYear, nMonth) - MonthNumber(m_nFirstYear, m_nFirstMonth);
    return nIndex >= 0 && nIndex < m_nMonthsShown ? nIndex : -1;
}

// Fills all 42 cells, with empty rectangles for those that show no day, so callers can index by
// cell without a count. nFirstColumn is the cell of day 1, and cell k holds day k - nFirstColumn +
// 1 of this month, where 0 and below run back into the month before.
void CZUVICalendar::BuildMonthCells(int nIndex, CRect cells[42], int& nFirstColumn, int& nPrevMonthLength) const
{
    CRect rectMonth;
    GetMonthRect(nIndex, rectMonth);
    const COleDateTime first = GetMonthStartDate(nIndex);
    // Adding 7 keeps the remainder from going negative: a month that starts on a Sunday in a week
    // from Monday gives (1 - 1 - 1 + 7) % 7 = 6.
    nFirstColumn = (first.GetDayOfWeek() - 1 - m_nFirstDayOfWeek + 7) % 7;
    const COleDateTime previous = first - Days(1);
    nPrevMonthLength = nIndex == 0 ? DaysInMonth(previous.GetMonth(), previous.GetYear()) : 0;
    const int nDays = DaysInMonth(first.GetMonth(), first.GetYear());
    const int nLeft = rectMonth.left + m_nWeekColumnWidth;
    const int nTop = rectMonth.top + 2 * (m_nCaptionGap + m_nRowHeight);
    for (int k = 0; k < kCells; ++k)
    {
        const int nDay = k - nFirstColumn + 1;
        // Days of the month before appear only in the first block and days of the month after only
        // in the last, so no date is shown twice among neighbouring blocks.
        const BOOL bShown =
            !rectMonth.IsRectEmpty() && (nDay < 1 ? nIndex == 0 : nDay <= nDays || nIndex == m_nMonthsShown - 1);
        if (!bShown)
        {
            cells[k].SetRectEmpty();
            continue;
        }
        const int x = nLeft + k % 7 * m_nCellWidth;
        const int y = nTop + k / 7 * m_nRowHeight;
        cells[k].SetRect(x, y, x + m_nCellWidth, y + m_nRowHeight);
    }
}

// Finds the cell by arithmetic on the month numbers, also for days of the neighbouring months
// shown in the first and last blocks. TRUE means that rect holds a visible cell.
BOOL CZUVICalendar::GetDayCellRect(const COleDateTime& date, CRect& rect) const
{
    rect.SetRectEmpty();
    if (date.GetStatus() != COleDateTime::valid || m_nMonthsShown == 0)
        return FALSE;
    const int nMonth = MonthNumber(date.GetYear(), date.GetMonth());
    const int nFirst = MonthNumber(m_nFirstYear, m_nFirstMonth);
    CRect cells[kCells];
    int nFirstColumn = 0;
    int nPrevLength = 0;
    int nCell = -1;
    if (nMonth >= nFirst && nMonth < nFirst + m_nMonthsShown)
    {
        BuildMonthCells(nMonth - nFirst, cells, nFirstColumn, nPrevLength);
        nCell = nFirstColumn + date.GetDay() - 1;
    }
    else if (nMonth == nFirst - 1)
    {
        BuildMonthCells(0, cells, nFirstColumn, nPrevLength);
        // With day 1 in column 3 after a month of 31 days, the 31st is in cell 2 and the 29th in
        // cell 0; the 28th comes to -1 and is turned away below.
        nCell = nFirstColumn - (nPrevLength - date.GetDay()) - 1;
    }
    else if (nMonth == nFirst + m_nMonthsShown)
    {
        const COleDateTime last = GetMonthStartDate(m_nMonthsShown - 1);
        BuildMonthCells(m_nMonthsShown - 1, cells, nFirstColumn, nPrevLength);
        // With day 1 in column 3 of a 30-day month, the 1st of the next month is in cell 33. Days
        // that come to 42 or more lie past the grid.
        nCell = nFirstColumn + DaysInMonth(last.GetMonth(), last.GetYear()) + date.GetDay() - 1;
    }
    if (nCell < 0 || nCell >= kCells)
        return FALSE;
    rect = cells[nCell];
    return !rect.IsRectEmpty();
}

// --- hit tests -----------------------------------------------------------------------------------------------

COleDateTime CZUVICalendar::HitTestDate(CPoint point, int& nDirection, CRect* pCell) const
{
    // Both outputs are reset first, so a miss leaves direction 0 and an empty cell. A direction of
    // 0 alone therefore does not prove a hit.
    nDirection = 0;
    if (pCell != nullptr)
        pCell->SetRectEmpty();
    for (int i = 0; i < m_nMonthsShown; ++i)
    {
        CRect rectMonth;
        if (!GetMonthRect(i, rectMonth) || !rectMonth.PtInRect(point))
            continue;
        CRect cells[kCells];
        int nFirstColumn = 0;
        int nPrevLength = 0;
        BuildMonthCells(i, cells, nFirstColumn, nPrevLength);
        for (int k = 0; k < kCells; ++k)
        {
            if (!cells[k].PtInRect(point))
                continue;
            const COleDateTime first = GetMonthStartDate(i);
            const int nDay = k - nFirstColumn + 1;
            const int nDays = DaysInMonth(first.GetMonth(), first.GetYear());
            nDirection = nDay < 1 ? -1 : (nDay > nDays ? 1 : 0);
            if (pCell != nullptr)
                *pCell = cells[k];
            const COleDateTime day = first + Days(nDay - 1);
            // The minimum is cut to midnight because day is itself a midnight and would otherwise
            // fall before a minimum with a time of day. A day out of range gives a zero date,
            // though nDirection and the cell are already filled in.
            return day < TruncateToDay(m_dateMin) || day > m_dateMax ? COleDateTime() : TruncateToDay(day);
        }
    }
    return COleDateTime();
}

// Drops hits on days borrowed from the neighbouring months, which HitTestDate would answer.
COleDateTime CZUVICalendar::HitTestDay(CPoint point) const
{
    int nDirection = 0;
    const COleDateTime day = HitTestDate(point, nDirection);
    return nDirection == 0 ? day : COleDateTime();
}

int CZUVICalendar::HitTestCaption(CPoint point, CRect& rectTitle) const
{
    for (int i = 0; i < m_nMonthsShown; ++i)
    {
        CRect rectMonth;
        if (!GetMonthRect(i, rectMonth) || !rectMonth.PtInRect(point))
            continue;
        rectTitle.SetRect(rectMonth.left, rectMonth.top, rectMonth.right, rectMonth.top + m_nCaptionGap + m_nRowHeight);
        // Both ends are left out in every month, including those that hold no arrow. On a hit
        // outside this narrower strip rectTitle is still set, but the answer is -1.
        rectTitle.DeflateRect(m_nCaptionGap + m_nCellWidth, 0);
        return rectTitle.PtInRect(point) ? i : -1;
    }
    return -1;
}

COleDateTime CZUVICalendar::HitTestWeekRow(CPoint point, BOOL bWeekColumnOnly) const
{
    for (int i = 0; i < m_nMonthsShown; ++i)
    {
        CRect rectMonth;
        if (!GetMonthRect(i, rectMonth) || !rectMonth.PtInRect(point))
            continue;
        const COleDateTime first = GetMonthStartDate(i);
        for (int nRow = 0; nRow < kWeekRows; ++nRow)
        {
            // Must match the row tops in BuildMonthCells, or clicks would pick a different week
            // from the one drawn.
            const int nTop = rectMonth.top + 2 * (m_nRowHeight + m_nCaptionGap) + nRow * m_nRowHeight;
            const CRect rectRow(rectMonth.left, nTop,
                                bWeekColumnOnly ? rectMonth.left + m_nWeekColumnWidth : rectMonth.right,
                                nTop + m_nRowHeight);
            if (!rectRow.PtInRect(point))
                continue;
            const COleDateTime weekStart = StartOfWeek(first + Days(7 * nRow));
            // The sixth row may lie wholly in the next month: a 30-day month starting in column 3
            // would begin that row with day 33, so it counts as a miss.
            if (nRow == kWeekRows - 1 && weekStart.GetMonth() != first.GetMonth())
                return COleDateTime();
            return weekStart;
        }
    }
    return COleDateTime();
}

void CZUVICalendar::InvalidateDate(const COleDateTime& date)
{
    CRect rect;
    if (GetSafeHwnd() == nullptr || IsZeroDate(date) || !GetDayCellRect(date, rect))
        return;
    rect.InflateRect(3, 3);
    InvalidateRect(rect);
}

// RDW_UPDATENOW repaints before this returns, unlike InvalidateDate, which leaves the cell for the
// next paint message.
void CZUVICalendar::InvalidateMonthsArea()
{
    if (GetSafeHwnd() != nullptr)
        RedrawWindow(m_rectMonthsArea, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

// --- dates shown ---------------------------------------------------------------------------------------------

COleDateTime CZUVICalendar::StartOfWeek(const COleDateTime& date) const
{
    // With weeks from Monday, a Sunday is in column 6 and goes back six days. The time of day is
    // dropped, so every moment of a week gives the same start.
    const int nColumn = (date.GetDayOfWeek() - 1 - m_nFirstDayOfWeek + 7) % 7;
    return TruncateToDay(date - Days(nColumn));
}

COleDateTime CZUVICalendar::FirstVisibleDate() const
{
    return std::max(GetMonthStartDate(0), m_dateMin);
}

COleDateTime CZUVICalendar::LastVisibleDate() const
{
    const COleDateTime last = GetMonthStartDate(std::max(1, m_nMonthsShown) - 1);
    // The last second of the month, so a date with a time on the last day still counts as visible.
    const COleDateTime end(last.GetYear(), last.GetMonth(), DaysInMonth(last.GetMonth(), last.GetYear()), 23, 59, 59);
    return std::min(end, m_dateMax);
}

// --- week numbers ----------------------------------------------------------------------------------------------

// The first day of week 1 of a year.
COleDateTime CZUVICalendar::FirstWeekOfYear(int nYear) const
{
    const COleDateTime january1(nYear, 1, 1, 0, 0, 0);
    const COleDateTime weekStart = StartOfWeek(january1);
    // The span is a floating-point number of days; adding a half before the cast rounds it, so a
    // value just under a whole day is not cut down.
    const int nColumn = int((january1 - weekStart).GetTotalDays() + 0.5);
    // Rule 1 wants a full week and rule 2 at least four days in the new year; otherwise the week
    // holding January 1 is week 1. January 1, 2021 was a Friday, column 4 in weeks from Monday:
    // rules 1 and 2 start on January 4, any other value on December 28, 2020.
    const BOOL bWeekOfLastYear = (m_nFirstWeekRule == 1 && nColumn != 0) || (m_nFirstWeekRule == 2 && nColumn >= 4);
    return bWeekOfLastYear ? weekStart + Days(7) : weekStart;
}

// A week that begins before week 1 of the year of its last day is the last week of the year before,
// so rows around the new year count as the rule says rather than as 0 or 53 by arithmetic.
int CZUVICalendar::WeekOfYear(const COleDateTime& weekStart) const
{
    // Under rule 2 with weeks from Monday, the week of December 28, 2020 ends in 2021 but begins
    // before January 4, so it is counted from December 30, 2019: 364 days / 7 + 1 = week 53.
    const int nYear = (weekStart + Days(6)).GetYear();
    COleDateTime week1 = FirstWeekOfYear(nYear);
    if (weekStart < week1)
        week1 = FirstWeekOfYear(nYear - 1);
    return int((weekStart - week1).GetTotalDays() + 0.5) / 7 + 1;
}

// Row 0 is the week holding the 1st of the month, so it may begin in the month before.
int CZUVICalendar::GetWeekNumber(int nMonthIndex, int nRow) const
{
    return WeekOfYear(StartOfWeek(GetMonthStartDate(nMonthIndex)) + Days(7 * nRow));
}
