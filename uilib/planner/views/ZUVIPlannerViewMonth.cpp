// The month view's range of weeks, its cells, the placing of its appointments (multi-day bars
// keep their line across the days of a row), hit testing and keys.

#include "uilib/planner/views/ZUVIPlannerViewMonth.h"

#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/planner/model/ZUVIPlannerDates.h"
#include "uilib/planner/control/ZUVIPlannerManagerCtrl.h"

#include <algorithm>

// Keeps a range of whole weeks, turns it into one rectangle per day and places the appointments in
// those rectangles. Activation, a new date, a new interval or the weekend switch set m_DateStart
// and m_DateEnd. The layout then takes the header and the week bar off m_rectApps, and AdjustRects
// divides the rest into m_ViewRects, indexed by days since m_DateStart. AdjustAppointments needs
// these cells for the current duration and fills them in date order, since a bar's line depends on
// the day before. Hit testing reads the same rectangles.
IMPLEMENT_DYNCREATE(CZUVIPlannerViewMonth, CZUVIPlannerViewDayCells)

namespace
{
constexpr int kMinDays = 14;
constexpr int kMaxDays = 42;
}  // namespace

CZUVIPlannerViewMonth::CZUVIPlannerViewMonth()
{
    m_DateEnd = m_DateStart + RangeLessSecond();
}

// Reaches from the range's first midnight to its last second: 35 days give 34 days and 23:59:59.
// This makes m_DateEnd inclusive, so it must be set again whenever the start or m_nDuration
// changes.
COleDateTimeSpan CZUVIPlannerViewMonth::RangeLessSecond() const
{
    return COleDateTimeSpan(m_nDuration - 1, 23, 59, 59);
}

int CZUVIPlannerViewMonth::GetFirstDay() const
{
    // Saturday and Sunday must be neighbours in a row to share a column.
    const int nFirst = CZUVIPlannerManagerCtrl::GetFirstDayOfWeek();
    // The manager counts weekdays from 0 for Sunday, the result counts from 1. With a shared
    // weekend column a Sunday start becomes 1 + 1 = 2, Monday; a Saturday start stays 6 + 1 = 7,
    // as Sunday already follows it.
    return (m_bCompressWeekend && nFirst == 0 ? 1 : nFirst) + 1;
}

COleDateTime CZUVIPlannerViewMonth::CalculateDateStart(const COleDateTime& date) const
{
    return GetWeekStart(COleDateTime(date.GetYear(), date.GetMonth(), 1, 0, 0, 0), GetFirstDay());
}

// --- the range ---

void CZUVIPlannerViewMonth::OnActivate(CZUVIPlannerManagerCtrl* pPlanner, const CZUVIPlannerView* pOldView)
{
    if (pOldView != nullptr)
        m_Date = pOldView->GetDate();
    m_nDuration = 35;
    m_DateStart = KeepInCalendar(CalculateDateStart(planner_dates::CutToDay(m_Date)), RangeLessSecond());
    m_DateEnd = m_DateStart + RangeLessSecond();
    // Five weeks may end before the month does: with the 1st in the sixth cell, index 5, the last
    // cell, index 34, is the 30th. A date left outside gives way to the first day shown.
    if (m_Date > m_DateEnd || m_Date < m_DateStart)
        m_Date = m_DateStart;
    if (pOldView != nullptr)
        SetSelection(pOldView->GetSelectionStart(), pOldView->GetSelectionEnd(), FALSE);
    else
        SetSelection(m_Date, m_Date, FALSE);
    CZUVIPlannerView::OnActivate(pPlanner, nullptr);
}

void CZUVIPlannerViewMonth::SetDate(const COleDateTime& date)
{
    COleDateTime day = planner_dates::CutToDay(date);
    if (day < m_DateStart || day > m_DateEnd)
    {
        // The range scrolls so that the day's week is its first row.
        m_DateStart = KeepInCalendar(GetWeekStart(day, GetFirstDay()), RangeLessSecond());
        m_DateEnd = m_DateStart + RangeLessSecond();
        if (day < m_DateStart || day > m_DateEnd)
            day = m_DateStart;
    }
    CZUVIPlannerView::SetDate(day);
}

void CZUVIPlannerViewMonth::SetDateInterval(const COleDateTime& start, const COleDateTime& end)
{
    const LONGLONG nDays = planner_dates::WholeDays(start, end);
    // Rounds up to whole weeks: 30 days give 28 + 7 = 35, while 28 stay 28. The clamp then turns 3
    // days, or an end before the start, into two weeks, and 100 days into six.
    LONGLONG nWeeksDays = 7 * (nDays / 7);
    if (nDays > nWeeksDays)
        nWeeksDays += 7;
    m_nDuration = int(std::clamp<LONGLONG>(nWeeksDays, kMinDays, kMaxDays));
    COleDateTime first = planner_dates::CutToDay(start);
    // Rows start on Monday here although the calendar's week starts on Sunday. The extra day puts
    // a Sunday start into the week after it: 5 May 2024 leads to Monday the 6th, not back to 29
    // April. Other weekdays stay in their week.
    if (m_bCompressWeekend && CZUVIPlannerManagerCtrl::GetFirstDayOfWeek() == 0)
        first += planner_dates::OneDay();
    m_DateStart = KeepInCalendar(GetWeekStart(first, GetFirstDay()), RangeLessSecond());
    m_DateEnd = m_DateStart + RangeLessSecond();
    if (m_Date < m_DateStart || m_Date > m_DateEnd)
        m_Date = m_DateStart;
    SetDate(m_Date);
}

void CZUVIPlannerViewMonth::SetCompressWeekend(BOOL bCompress)
{
    if (m_bCompressWeekend == bCompress)
        return;
    // The flag must change before the range is worked out, since GetFirstDay reads it.
    m_bCompressWeekend = bCompress;
    if (CZUVIPlannerManagerCtrl::GetFirstDayOfWeek() == 1)
    {
        AdjustLayout(TRUE);
        return;
    }
    // In a Sunday-first calendar the rows shift: a start on Sunday 5 May 2024 falls back to Monday
    // 29 April when the weekend is joined. Five weeks then end on 2 June instead of 8 June, and
    // SetDate scrolls if the date was among the days lost.
    m_DateStart = KeepInCalendar(GetWeekStart(m_DateStart, GetFirstDay()), RangeLessSecond());
    m_DateEnd = m_DateStart + RangeLessSecond();
    SetDate(m_Date);
}

void CZUVIPlannerViewMonth::SetWeekBarMode(int nMode)
{
    if (m_nWeekBarMode == nMode)
        return;
    m_nWeekBarMode = nMode;
    if ((GetDrawFlags() & ZUVI_PLANNER_DRAW_VIEW_WEEK_BAR) != 0)
        AdjustLayout(TRUE);
}

void CZUVIPlannerViewMonth::GetCaptionFormats(CStringArray& arFormats) const
{
    arFormats.RemoveAll();
    arFormats.Add(L"dddd");
    arFormats.Add(L"ddd");
}

// --- layout ---

void CZUVIPlannerViewMonth::AdjustLayout(CDC*, const CRect&)
{
    const DWORD dwFlags = GetDrawFlags();
    m_nHeaderHeight =
        (dwFlags & ZUVI_PLANNER_DRAW_VIEW_CAPTION_SECOND_LARGE) != 0 ? m_nRowHeight * 5 / 4 : m_nRowHeight;
    m_nWeekBarWidth = 0;
    // AdjustRects makes the plain bar only m_nRowHeight wide, so the scaled 3 pixels stay free to
    // its left; the compact bar fills its whole width.
    if ((dwFlags & ZUVI_PLANNER_DRAW_VIEW_WEEK_BAR) != 0)
        m_nWeekBarWidth = (dwFlags & ZUVI_PLANNER_DRAW_VIEW_WEEK_BAR_COMPACT) != 0
                              ? GetCaptionHeight()
                              : ZUVIGlobalUtils.ScaleForDpi(3) + m_nRowHeight;
    // The insets are added to m_rectApps, so it must hold the whole client area on entry; a second
    // run on the same rectangle would inset it twice.
    m_rectApps.left += m_nWeekBarWidth;
    AdjustScrollSizes();
    m_sizeScrollStep = ZUVIGlobalUtils.ScaleForDpi(CSize(16, 16));
    m_rectApps.top += m_nHeaderHeight;
}

void CZUVIPlannerViewMonth::AdjustScrollSizes()
{
    // A virtual track set once: a thumb in the middle, a line is a week and a page five.
    if (m_ScrollVert.nPage != 5 && m_ScrollVert.nMax != 250)
    {
        m_ScrollVert.nPage = 5;
        m_ScrollVert.nMax = 250;
        m_ScrollVert.nPos = 125;
    }
    CZUVIPlannerView::AdjustScrollSizes();
}

void CZUVIPlannerViewMonth::AdjustRects()
{
    const int nDays = GetViewDuration();
    const int nWeeks = std::max(nDays / 7, 1);
    const int nColumns = m_bCompressWeekend ? 6 : 7;
    // One pixel after each column is kept for the grid line. With 700 pixels and six columns,
    // 116.67 rounds to 117, so cells are 116 wide, start every 117 pixels, and the last runs from
    // 585 to 700.
    const int nColWidth = RoundHalfUp(double(m_rectApps.Width()) / nColumns) - 1;
    const int nRowHeight = RoundHalfUp(double(m_rectApps.Height()) / nWeeks) - 1;
    if (m_ViewRects.GetSize() != nDays)
        m_ViewRects.SetSize(nDays);
    const int nFirst = GetFirstDay() - 1;
    for (int w = 0; w < nWeeks; ++w)
    {
        const int top = m_rectApps.top + w * (nRowHeight + 1);
        const int bottom = w == nWeeks - 1 ? m_rectApps.bottom : top + nRowHeight;
        CRect column(m_rectApps.left, top, m_rectApps.left + nColWidth, bottom);
        int nMoves = 0;
        int nSaturdayBottom = top;
        for (int d = 0; d < 7 && 7 * w + d < nDays; ++d)
        {
            const int nWeekday = (nFirst + d) % 7;
            CRect& cell = m_ViewRects[7 * w + d];
            cell = column;
            // Saturday takes the upper half and leaves the column in place, so Sunday, next in the
            // loop, gets the same column. With a row height of 79 Saturday ends at top + 39 and
            // Sunday begins at top + 40.
            if (m_bCompressWeekend && nWeekday == 6)
            {
                cell.bottom = top + nRowHeight / 2;
                nSaturdayBottom = cell.bottom;
                continue;
            }
            if (m_bCompressWeekend && nWeekday == 0)
                cell.top = nSaturdayBottom + 1;
            column.OffsetRect(nColWidth + 1, 0);
            // The last column takes the rest of the rounding.
            if (++nMoves == nColumns - 1)
                column.right = m_rectApps.right;
        }
    }
    m_WeekBarRects.RemoveAll();
    if (m_nWeekBarWidth <= 0 || nDays < 2)
        return;
    const DWORD dwFlags = GetDrawFlags();
    const int nCaption = GetCaptionHeight();
    // Where Saturday and Sunday lead the row, cells 0 and 1 are half cells, so the third cell has
    // to supply the row's full height.
    const int r = m_bCompressWeekend && m_ViewRects[0].top != m_ViewRects[1].top ? 2 : 0;
    m_WeekBarRects.SetSize(nWeeks);
    for (int w = 0; w < nWeeks; ++w)
    {
        CRect rect = m_ViewRects[r + 7 * w];
        rect.right = m_rectApps.left;
        rect.left =
            m_rectApps.left - ((dwFlags & ZUVI_PLANNER_DRAW_VIEW_WEEK_BAR_COMPACT) != 0 ? nCaption : m_nRowHeight);
        if ((dwFlags & ZUVI_PLANNER_DRAW_VIEW_WEEK_BAR_FULL_HEIGHT) == 0)
            rect.top += nCaption;
        // The extra pixel makes neighbouring frames meet on the grid line: full-height rows at 0
        // to 79 and from 80 become -1 to 80 and from 79, so both have an edge at y = 79.
        rect.InflateRect(0, 1);
        m_WeekBarRects[w] = rect;
    }
}

// --- placement ---

void CZUVIPlannerViewMonth::AddToDays(const CZUVIAppointmentArray& apps, bool bLong,
                                      std::vector<std::vector<CZUVIAppointment*>>& days) const
{
    const LONGLONG nDays = LONGLONG(days.size());
    for (INT_PTR i = 0; i < apps.GetSize(); ++i)
    {
        CZUVIAppointment* pApp = apps[i];
        if (pApp == nullptr || (pApp->IsLong() != bLong))
            continue;
        // The days an appointment falls on are one run: only its ends need the exact test.
        LONGLONG nFrom = planner_dates::WholeDays(m_DateStart, planner_dates::CutToDay(pApp->GetStart()));
        LONGLONG nTo = planner_dates::WholeDays(m_DateStart, planner_dates::CutToDay(pApp->GetFinish()));
        // An appointment from three days before the range to its third day gives -3 to 2, cut to 0
        // to 2. One wholly outside ends with nFrom above nTo, and none of the loops runs.
        nFrom = std::max<LONGLONG>(nFrom, 0);
        nTo = std::min(nTo, nDays - 1);
        auto dayOf = [this](LONGLONG n) { return m_DateStart + COleDateTimeSpan(LONG(n), 0, 0, 0); };
        while (nFrom <= nTo && !IsAppointmentInDate(pApp, dayOf(nFrom)))
            ++nFrom;
        while (nTo >= nFrom && !IsAppointmentInDate(pApp, dayOf(nTo)))
            --nTo;
        for (LONGLONG d = nFrom; d <= nTo; ++d)
            days[size_t(d)].push_back(pApp);
    }
}

void CZUVIPlannerViewMonth::AdjustAppointments()
{
    CZUVIAppointmentArray& apps = GetQueriedAppointments();
    const int nDays = GetViewDuration();
    if ((apps.IsEmpty() && m_arDragApps.IsEmpty()) || m_ViewRects.GetSize() != nDays)
    {
        ClearUpDownRects();
        return;
    }
    const BOOL bPreview = IsDragPreviewShown();
    // The control's appointments, then the preview's.
    const CZUVIAppointmentArray* lists[2] = {&apps, &m_arDragApps};
    const int nLists = bPreview ? 2 : 1;
    CZUVIAppointmentArray longApps;
    for (int l = 0; l < nLists; ++l)
        for (INT_PTR i = 0; i < lists[l]->GetSize(); ++i)
        {
            CZUVIAppointment* pApp = (*lists[l])[i];
            if (pApp == nullptr)
                continue;
            pApp->ResetDraw();
            if (pApp->IsLong())
                longApps.Add(pApp);
        }
    CZUVIAppointment::SortAppointments(longApps, longApps.GetSize(), 1);
    // Long bars first, in their order, then the others: the preview's, then the queried order.
    std::vector<std::vector<CZUVIAppointment*>> days(static_cast<size_t>(nDays));
    AddToDays(longApps, true, days);
    if (bPreview)
        AddToDays(m_arDragApps, false, days);
    AddToDays(apps, false, days);

    std::vector<int> usedLines;
    // The days must go in ascending order, because a bar copies its line from the previous day's
    // rectangle.
    for (int k = 0; k < nDays; ++k)
        PlaceDay(k, days[size_t(k)], usedLines);
    // A day with a hidden appointment gets one icon; a bar's later days may have hidden it.
    ClearUpDownRects();
    if (m_pPlanner->GetImageSize() != CSize(0, 0))
        for (int k = 0; k < nDays; ++k)
        {
            const COleDateTime date = m_DateStart + COleDateTimeSpan(k, 0, 0, 0);
            const auto& dayApps = days[size_t(k)];
            if (std::any_of(dayApps.begin(), dayApps.end(),
                            [this, &date, bPreview](const CZUVIAppointment* pApp) {
                                return !pApp->IsVisibleDraw(date) &&
                                       !(bPreview && !IsInDragPreview(pApp) && IsHiddenByMove(pApp));
                            }))
                AddUpDownIcon(2, m_ViewRects[k]);
        }
    m_bLayoutChanged = TRUE;
}

void CZUVIPlannerViewMonth::PlaceDay(int k, const std::vector<CZUVIAppointment*>& apps, std::vector<int>& usedLines)
{
    const int nStep = ZUVIGlobalUtils.ScaleForDpi(3) + m_nRowHeight - 1;
    const COleDateTime date = m_DateStart + COleDateTimeSpan(k, 0, 0, 0);
    const CRect& rectDay = m_ViewRects[k];
    CRect area = rectDay;
    area.top += GetCaptionHeight() + 1;
    area.DeflateRect(1, 0);
    // The tops differ at the start of a row and on entering or leaving a lower weekend half, so no
    // line is carried over there. Equal tops with different bottoms mean a full cell followed by
    // the upper Saturday half.
    const bool bSameTop = k == 0 || rectDay.top == m_ViewRects[k - 1].top;
    const bool bSameBottom = k == 0 || rectDay.bottom == m_ViewRects[k - 1].bottom;
    // usedLines[n] is 1 when line n of the day holds a bar.
    usedLines.assign(apps.size() + 1, 0);
    for (CZUVIAppointment* pApp : apps)
    {
        int nLine = 0;
        // Each appointment marks one line at most and there is one slot more than appointments, so
        // this search always ends inside the vector.
        while (usedLines[size_t(nLine)] != 0)
            ++nLine;
        CRect bar(area.left, area.top + nLine * nStep, area.right, area.top + nLine * nStep + m_nRowHeight);
        const bool bLong = pApp->IsLong() != FALSE;
        const bool bHasParts = pApp->GetDrawParts().GetCount() > 0;
        // A multi-day bar keeps its line across the days of a row.
        if (k > 0 && bSameTop && bLong && bHasParts)
        {
            const CRect rectBefore = pApp->GetDrawRect(date - planner_dates::OneDay());
            if (!rectBefore.IsRectEmpty() && rectBefore.top != bar.top)
            {
                bar.top = rectBefore.top;
                bar.bottom = rectBefore.bottom;
            }
        }
        // Where a bar cannot run on from the day before, a nudged part opens a new segment first.
        const bool bHalfCell = k > 0 && bSameTop && !bSameBottom;
        const bool bSplitShort = !bLong && !IsOneDay(pApp->GetStart(), pApp->GetFinish());
        // A long bar is split only when it does not fit above the bottom of the half cell; a short
        // one that crosses midnight is split on each further day. The real rectangle must be set
        // after the nudged one.
        if ((bHalfCell || bSplitShort) && bHasParts)
        {
            CRect inside;
            inside.IntersectRect(bar, rectDay);
            if (inside.Height() < bar.Height() || inside.bottom >= area.bottom || !bLong)
                pApp->SetDrawRect(bar + CPoint(0, 1), date);
        }
        pApp->SetDrawRect(bar, date);
        const int nUsed = nStep > 0 ? (bar.top - area.top) / nStep : nLine;
        if (nUsed >= 0 && size_t(nUsed) < usedLines.size())
            usedLines[size_t(nUsed)] = 1;
        // Visible only when the bar lies wholly inside the area, above its bottom edge.
        const CRect rectApp = pApp->GetDrawRect(date);
        CRect visible;
        visible.IntersectRect(rectApp, area);
        pApp->SetVisibleDraw(visible.Height() == rectApp.Height() && visible.bottom < area.bottom, date);
    }
}

// --- hit testing ---

int CZUVIPlannerViewMonth::HitTestArea(const CPoint& point) const
{
    const int nHit = CZUVIPlannerView::HitTestArea(point);
    if (nHit == HITTEST_CLIENT)
    {
        const int nCaption = GetCaptionHeight();
        for (INT_PTR i = 0; i < m_ViewRects.GetSize(); ++i)
        {
            CRect rect = m_ViewRects[i];
            rect.InflateRect(0, 0, 1, 1);
            if (rect.PtInRect(point))
                return point.y < rect.top + std::min(int(rect.Height()), nCaption) ? HITTEST_DAY_CAPTION
                                                                                   : HITTEST_CLIENT;
        }
        return HITTEST_CLIENT;
    }
    if (nHit != HITTEST_NOWHERE)
        return nHit;
    if (m_rectApps.left <= point.x && point.x <= m_rectApps.right)
        return point.y >= 0 && point.y < m_nHeaderHeight ? HITTEST_HEADER : HITTEST_NOWHERE;
    // The corner above the bars and the free strip beside a plain bar belong to no week, so they
    // count as the empty part.
    if (point.x >= 0 && point.x < m_nWeekBarWidth)
        return GetWeekBarFromPoint(point) >= 0 ? HITTEST_WEEKBAR : HITTEST_WEEKBAR_EMPTY;
    return HITTEST_NOWHERE;
}

int CZUVIPlannerViewMonth::GetWeekBarFromPoint(const CPoint& point) const
{
    if (point.x < 0 || point.x >= m_nWeekBarWidth)
        return -1;
    for (INT_PTR w = 0; w < m_WeekBarRects.GetSize(); ++w)
        if (m_WeekBarRects[w].PtInRect(point))
            return int(w);
    return -1;
}

// --- keys ---

COleDateTime CZUVIPlannerViewMonth::GetArrowDate(UINT nChar) const
{
    const int nDays = nChar == VK_LEFT ? -1 : nChar == VK_RIGHT ? 1 : nChar == VK_UP ? -7 : 7;
    return m_SelEnd + COleDateTimeSpan(nDays, 0, 0, 0);
}

// --- week numbers ---

int CZUVIPlannerViewMonth::GetWeekNumber(const COleDateTime& weekStart) const
{
    const COleDateTime weekEnd = weekStart + COleDateTimeSpan(6, 0, 0, 0);
    // A week that reaches into a new year is counted there, from January 1st: the Monday-first
    // week of 30 December 2024 gives (1 + 2 - 2) / 7 + 1 = 1.
    const COleDateTime p =
        weekEnd.GetYear() > weekStart.GetYear() ? COleDateTime(weekEnd.GetYear(), 1, 1, 0, 0, 0) : weekStart;
    const COleDateTime j(p.GetYear(), 1, 1, 0, 0, 0);
    const int nFirst = GetFirstDay() - 1;
    auto offset = [nFirst](const COleDateTime& date) { return (date.GetDayOfWeek() - 1 - nFirst + 7) % 7; };
    // offset(j) is the number of cells before January 1st in its week. For Monday 6 January 2025,
    // with January 1st a Wednesday, this gives (6 + 2 - 0) / 7 + 1 = 2.
    return (p.GetDayOfYear() + offset(j) - offset(p)) / 7 + 1;
}
