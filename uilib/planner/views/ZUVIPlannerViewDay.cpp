// The day view's layout: the areas of the control (time bar, caption row, all-day band, time
// rows, day columns), the time scale, and where the appointments of the range go.

#include "uilib/planner/views/ZUVIPlannerViewDay.h"

#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/planner/model/ZUVIPlannerDates.h"
#include "uilib/planner/views/ZUVIPlannerLanes.h"
#include "uilib/planner/control/ZUVIPlannerManagerCtrl.h"

#include <algorithm>
#include <climits>
#include <vector>

IMPLEMENT_DYNCREATE(CZUVIPlannerViewDay, CZUVIPlannerView)

CZUVIPlannerViewDay::CZUVIPlannerViewDay()
{
    m_DateEnd = m_DateStart + planner_dates::DayLessSecond();
}

CZUVIPlannerViewDay::~CZUVIPlannerViewDay()
{
    // AdjustLayout starts the timer while the current time is visible, so it is stopped here
    // before the view goes away.
    StopTimer(FALSE);
}

int CZUVIPlannerViewDay::GetTimeDelta() const
{
    return m_pPlanner == nullptr ? 0 : m_pPlanner->GetTimeDelta();
}

// Used as a divisor by the row calculations below, so the result must not be 0.
int CZUVIPlannerViewDay::GetMinutesPerRow() const
{
    return GetTimeDeltaMinutes(GetTimeDelta());
}

// This getter and the working and selection time getters after it go straight to the control, so
// the view must be attached to one. GetTimeDelta and the view hours have a fallback instead.
int CZUVIPlannerViewDay::GetFirstWorkingHour(BOOL bDefault) const
{
    return m_pPlanner->GetFirstWorkingHour(bDefault);
}

int CZUVIPlannerViewDay::GetFirstWorkingMinute(BOOL bDefault) const
{
    return m_pPlanner->GetFirstWorkingMinute(bDefault);
}

int CZUVIPlannerViewDay::GetLastWorkingHour(BOOL bDefault) const
{
    return m_pPlanner->GetLastWorkingHour(bDefault);
}

int CZUVIPlannerViewDay::GetLastWorkingMinute(BOOL bDefault) const
{
    return m_pPlanner->GetLastWorkingMinute(bDefault);
}

int CZUVIPlannerViewDay::GetFirstSelectionHour() const
{
    return m_pPlanner->GetFirstSelectionHour();
}

int CZUVIPlannerViewDay::GetFirstSelectionMinute() const
{
    return m_pPlanner->GetFirstSelectionMinute();
}

int CZUVIPlannerViewDay::GetLastSelectionHour() const
{
    return m_pPlanner->GetLastSelectionHour();
}

int CZUVIPlannerViewDay::GetLastSelectionMinute() const
{
    return m_pPlanner->GetLastSelectionMinute();
}

int CZUVIPlannerViewDay::GetFirstViewHour() const
{
    return m_pPlanner == nullptr ? 0 : int(m_pPlanner->GetFirstViewHour());
}

int CZUVIPlannerViewDay::GetLastViewHour() const
{
    // Without a control the hours fall back to 0 and 23, the full day.
    return m_pPlanner == nullptr ? 23 : int(m_pPlanner->GetLastViewHour());
}

int CZUVIPlannerViewDay::GetRowsPerDay() const
{
    // A 24-hour view with 30-minute rows gives 48. The minimum of one keeps AdjustLayout from
    // dividing by zero.
    return std::max(1, GetViewHoursCount() * 60 / GetMinutesPerRow());
}

int CZUVIPlannerViewDay::GetFirstViewRow() const
{
    // Counted from midnight, not from the first hour shown: a view from 8:00 with 30-minute rows,
    // scrolled by 3, gives 16 + 3 = 19. PlaceTimed relies on this, since it counts its rows from
    // midnight too.
    return GetFirstViewHour() * 60 / GetMinutesPerRow() + m_ScrollVert.nPos;
}

COleDateTime CZUVIPlannerViewDay::AtTime(const COleDateTime& day, int nHour, int nMinute, int nSecond) const
{
    // The day's own time is cut off first, so the result does not depend on the time in the
    // argument.
    return planner_dates::CutToDay(day) + COleDateTimeSpan(0, nHour, nMinute, nSecond);
}

int CZUVIPlannerViewDay::RowOf(const COleDateTime& time) const
{
    // Counted from the first hour shown and without the scroll position: with a view from 8:00 and
    // 30-minute rows, 10:45 is (120 + 45) / 30 = row 5.
    return ((time.GetHour() - GetFirstViewHour()) * 60 + time.GetMinute()) / GetMinutesPerRow();
}

// --- the areas ---

void CZUVIPlannerViewDay::AdjustLayout(CDC*, const CRect& rectClient)
{
    // Each layout decides again whether the timer runs, so it follows changes to the range and to
    // the settings.
    if (IsCurrentTimeVisible())
        StartTimer(FALSE);
    else
        StopTimer(FALSE);

    const DWORD dwFlags = GetDrawFlags();
    const BOOL bCaptionRows =
        (dwFlags & (ZUVI_PLANNER_DRAW_VIEW_CAPTION_LARGE | ZUVI_PLANNER_DRAW_VIEW_CAPTION_TWO_PARTS)) != 0;
    const int h = m_nRowHeight;
    const int h54 = h * 5 / 4;
    const int nExtra = GetExtraCaptionRows();
    // Without caption flags this is a number of rows for now, used as such in nTotal, and becomes
    // pixels once the row height is known. With caption flags it is set in pixels just below.
    m_nHeaderHeight = 1 + nExtra;
    if (bCaptionRows)
    {
        m_nHeaderHeight = (dwFlags & ZUVI_PLANNER_DRAW_VIEW_CAPTION_LARGE) != 0 ? h54 : h;
        if ((dwFlags & ZUVI_PLANNER_DRAW_VIEW_CAPTION_TWO_PARTS) != 0)
            m_nHeaderHeight += (dwFlags & ZUVI_PLANNER_DRAW_VIEW_CAPTION_SECOND_LARGE) != 0 ? h54 : h;
    }
    const int nRows = GetRowsPerDay();

    const double dFactor =
        GetMinutesPerRow() == 60 || (dwFlags & ZUVI_PLANNER_DRAW_VIEW_TIME_BAR_NARROW) != 0 ? 2.5 : 3.0;
    m_rectTimeBar = rectClient;
    // The width comes from the row height before it is stretched, so the time bar does not widen
    // with a taller window. A height of 20 with factor 3.0 gives 60 pixels plus the scaled 5.
    m_rectTimeBar.right = rectClient.left + ZUVIGlobalUtils.ScaleForDpi(5) + int(m_nRowHeight * dFactor);
    m_rectApps.left = m_rectTimeBar.right;

    const int nBandRows = CountAllDayRows();
    const int h0 = m_nRowHeight;
    const int nUsable = bCaptionRows ? rectClient.Height() - m_nHeaderHeight : rectClient.Height();
    const int nTotal = bCaptionRows ? nBandRows + nRows + nExtra : nBandRows + m_nHeaderHeight + nRows;
    // Rows grow to share out the height but do not shrink here. With 1000 pixels, one band row,
    // one header row and 48 time rows, 1000 / 50 = 20, so a height of 16 becomes 20 and one of 24
    // stays.
    m_nRowHeight = std::max(m_nRowHeight, nUsable / nTotal);
    if (!bCaptionRows)
        m_nHeaderHeight = m_nRowHeight * (1 + nExtra);
    else
        m_nHeaderHeight += m_nRowHeight * nExtra;

    // A range of 0 with a page of 1 means the all-day band has nothing to scroll, unless the limit
    // below applies.
    m_ScrollHeader.nMax = 0;
    m_ScrollHeader.nPage = 1;
    m_rectApps.top += m_nHeaderHeight;
    int nBand = (m_nRowHeight + 2) * nBandRows;
    // With its scroll bar enabled, the band is held to about half of the remaining height. For 400
    // pixels, rows of 20 and 12 band rows, 264 is more than 200, so k = 400 / 44 = 9: the page is
    // 9, nMax is 11 and the band takes 198 pixels.
    if (m_pPlanner->IsAllDayScrollBarEnabled() && m_rectApps.Height() / 2 < nBand)
    {
        const int k = std::clamp(m_rectApps.Height() / ((m_nRowHeight + 2) * 2), 1, nBandRows);
        if (k != nBandRows)
        {
            m_ScrollHeader.nPage = k;
            m_ScrollHeader.nMax = nBandRows - 1;
        }
        nBand = (m_nRowHeight + 2) * k;
    }
    const int D = (m_rectApps.Height() - nBand) / nRows;
    // The comparison is with the height before stretching, so this can also lower the stretched
    // value: from 16, stretched to 20, a D of 18 gives 18.
    if (h0 < D)
        m_nRowHeight = D;
    // The band takes the pixels that do not make up a whole time row, so the time area ends
    // exactly on a row. With 500 pixels, a band of 22 and rows of 20, 478 / 20 = 23 rows fit and
    // the band becomes 500 - 460 = 40.
    const int R = m_rectApps.Height() - nBand;
    if (R < 0)
        nBand = m_rectApps.Height();
    else
        nBand = m_rectApps.Height() - m_nRowHeight * std::min(R / m_nRowHeight, nRows);
    m_nHeaderAllDayHeight = nBand;
    m_rectApps.top += nBand;
    // The scroll sizes depend on the final row height and on the final top of m_rectApps, so they
    // come after both.
    AdjustScrollSizes();
    SetSelection(m_SelStart, m_SelEnd, FALSE);
}

// The most all-day-like appointments on one day of the range, at least one.
int CZUVIPlannerViewDay::CountAllDayRows() const
{
    const int nDays = GetViewDuration();
    CArray<int, int> counters;
    counters.SetSize(std::max(nDays, 1));
    const CZUVIAppointmentArray* lists[2];
    const int nLists = GetPlacedLists(lists);
    for (int l = 0; l < nLists; ++l)
        CountAllDay(*lists[l], counters);
    // Starting from one keeps a band row even without such appointments, and keeps the upper bound
    // of the clamp in AdjustLayout from falling below its lower bound of 1.
    int nMost = 1;
    for (INT_PTR d = 0; d < counters.GetSize(); ++d)
        nMost = std::max(nMost, counters[d]);
    return nMost;
}

void CZUVIPlannerViewDay::CountAllDay(const CZUVIAppointmentArray& apps, CArray<int, int>& counters) const
{
    const INT_PTR nDays = counters.GetSize();
    for (INT_PTR i = 0; i < apps.GetSize(); ++i)
    {
        const CZUVIAppointment* pApp = apps[i];
        if (pApp == nullptr || !IsAllDayLike(pApp))
            continue;
        // With one counter there is nothing to tell apart: each all-day-like appointment in the
        // list counts without a look at its dates.
        if (nDays == 1)
        {
            ++counters[0];
            continue;
        }
        COleDateTime first = planner_dates::CutToDay(pApp->GetStart());
        COleDateTime end;
        const COleDateTime& finish = pApp->GetFinish();
        // The end is the day after the last one covered. An all-day finish names its last day, so
        // a day is added. A timed finish on the 5th at 0:00 covers up to the 4th, while one at
        // 10:00 covers the 5th as well.
        if (pApp->IsAllDay())
            end = finish + COleDateTimeSpan(1, 0, 0, 0);
        else if (finish.GetHour() == 0 && finish.GetMinute() == 0)
            end = finish;
        else
            end = planner_dates::CutToDay(finish) + COleDateTimeSpan(1, 0, 0, 0);
        if (first < m_DateStart)
            first = m_DateStart;
        const LONGLONG nFrom = planner_dates::WholeDays(m_DateStart, first);
        // Days outside the range are cut off: in a week, an appointment of four days that starts
        // on day 5 has nTo = min(9, 7) = 7 and counts on days 5 and 6.
        const LONGLONG nTo = std::min<LONGLONG>(nFrom + planner_dates::WholeDays(first, end), nDays);
        for (LONGLONG d = std::max<LONGLONG>(nFrom, 0); d < nTo; ++d)
            ++counters[INT_PTR(d)];
    }
}

void CZUVIPlannerViewDay::AdjustRects()
{
    const int nDays = std::max(GetViewDuration(), 1);
    const int w = RoundHalfUp(double(m_rectApps.Width()) / nDays);
    m_ViewRects.SetSize(nDays);
    m_arDaySelected.SetSize(nDays);
    for (int i = 0; i < nDays; ++i)
    {
        m_ViewRects[i] =
            CRect(m_rectApps.left + i * w, m_rectApps.top, m_rectApps.left + (i + 1) * w, m_rectApps.bottom);
        m_arDaySelected[i] = 0;
    }
    // The last column takes up the rounding. With 500 pixels and 7 days, w is 71 and the last
    // column gets 74; with 502, w is 72 and it gets 70.
    m_ViewRects[nDays - 1].right = m_rectApps.right;
}

void CZUVIPlannerViewDay::AdjustScrollSizes()
{
    const int nRows = GetRowsPerDay();
    // The row height may still be 0 before a layout, hence the guard on the division.
    const int nVisible = m_nRowHeight > 0 ? m_rectApps.Height() / m_nRowHeight : 0;
    m_ScrollVert.nMax = nRows - 1;
    m_ScrollVert.nPage = nVisible;
    // Keeps the last page full: with 48 rows and 20 visible the position goes up to 28. When all
    // rows fit, the outer max brings it back to 0. The band's position below is limited in the
    // same way.
    m_ScrollVert.nPos = std::max(0, std::min(m_ScrollVert.nPos, nRows - nVisible));
    m_ScrollHeader.nPos = std::max(0, std::min(m_ScrollHeader.nPos, m_ScrollHeader.nMax - m_ScrollHeader.nPage + 1));
    CZUVIPlannerView::AdjustScrollSizes();
}

// --- placement ---

namespace
{
// The smallest lane among the spans laid over each pixel row, for the first lane to the right
// that overlaps an appointment. Lanes are laid from the right, so a span only ever lowers it.
class CLaneCover
{
public:
    explicit CLaneCover(std::vector<int> ys) : m_ys(std::move(ys))
    {
        // Only the distinct edges matter, so pixel rows between two neighbouring edges share one
        // leaf and the tree's size depends on the number of boxes, not on the height of the view.
        std::sort(m_ys.begin(), m_ys.end());
        m_ys.erase(std::unique(m_ys.begin(), m_ys.end()), m_ys.end());
        // Rounded up to a power of two so that each node splits evenly: 5 edges give 8 leaves and
        // 16 entries, with the root at 1 and the children of a node at twice its number and one
        // more.
        while (m_nSize < INT_PTR(m_ys.size()))
            m_nSize *= 2;
        m_min.assign(size_t(2 * m_nSize), INT_MAX);
        m_whole.assign(size_t(2 * m_nSize), INT_MAX);
    }

    // Spans are half-open, so boxes that merely touch do not meet. Both edges must be among the
    // values given to the constructor, as Index finds the first value not below the one asked for.
    void Lay(int top, int bottom, int nLane) { Lay(1, 0, m_nSize, Index(top), Index(bottom), nLane); }
    int Lowest(int top, int bottom) const { return Lowest(1, 0, m_nSize, Index(top), Index(bottom)); }

private:
    INT_PTR Index(int y) const { return std::lower_bound(m_ys.begin(), m_ys.end(), y) - m_ys.begin(); }

    void Lay(INT_PTR node, INT_PTR from, INT_PTR to, INT_PTR l, INT_PTR r, int nLane)
    {
        if (r <= from || to <= l)
            return;
        // The minimum is lowered on the way down at each node the span touches, so a query that
        // covers a whole node can stop there.
        m_min[size_t(node)] = std::min(m_min[size_t(node)], nLane);
        if (l <= from && to <= r)
        {
            // The span stops here and is not passed on to the children. Lowest makes up for this
            // by reading m_whole on its way down.
            m_whole[size_t(node)] = std::min(m_whole[size_t(node)], nLane);
            return;
        }
        const INT_PTR mid = (from + to) / 2;
        Lay(2 * node, from, mid, l, r, nLane);
        Lay(2 * node + 1, mid, to, l, r, nLane);
    }

    int Lowest(INT_PTR node, INT_PTR from, INT_PTR to, INT_PTR l, INT_PTR r) const
    {
        if (r <= from || to <= l)
            return INT_MAX;
        if (l <= from && to <= r)
            return m_min[size_t(node)];
        const INT_PTR mid = (from + to) / 2;
        // The query covers part of this node, so m_min could report a lane lying outside it. A
        // lane laid over the whole node surely meets the query, and the children answer for the
        // rest.
        return std::min(
            {m_whole[size_t(node)], Lowest(2 * node, from, mid, l, r), Lowest(2 * node + 1, mid, to, l, r)});
    }

    std::vector<int> m_ys;
    INT_PTR m_nSize = 1;
    std::vector<int> m_min;    // over the node's rows
    std::vector<int> m_whole;  // laid over all of the node's rows
};
}  // namespace

// The result depends on the order of the boxes, which should come by start. Boxes from 9:00 to
// 11:00, 10:00 to 12:00 and 11:30 to 13:00 get lanes 0, 1 and 0.
void CZUVIPlannerViewDay::AssignLanes(const CArray<CRect, CRect&>& rects, CArray<int, int>& lanes)
{
    // The lowest lane whose last appointment it does not overlap: the lane the column sweep
    // would leave it in, in one pass.
    CZUVIPlannerLaneEnds ends;
    lanes.SetSize(rects.GetSize());
    for (INT_PTR i = 0; i < rects.GetSize(); ++i)
    {
        lanes[i] = ends.FirstFree(rects[i]);
        ends.Set(lanes[i], rects[i]);
    }
}

// Finds for each box the nearest lane to its right holding a box that overlaps it, or INT_MAX if
// there is none. The lanes must come from AssignLanes and lie below nLanes, as they index byLane.
void CZUVIPlannerViewDay::FindNextOverlaps(const CArray<CRect, CRect&>& rects, const CArray<int, int>& lanes,
                                           int nLanes, CArray<int, int>& next)
{
    std::vector<int> ys;
    std::vector<std::vector<INT_PTR>> byLane(size_t(std::max(nLanes, 0)));
    for (INT_PTR i = 0; i < rects.GetSize(); ++i)
    {
        ys.push_back(rects[i].top);
        ys.push_back(rects[i].bottom);
        byLane[size_t(lanes[i])].push_back(i);
    }
    CLaneCover cover(std::move(ys));
    next.SetSize(rects.GetSize());
    for (int k = nLanes - 1; k >= 0; --k)
    {
        // The whole lane is queried before its own boxes are laid. Mixing the two steps would let
        // a box find its own lane instead of one to its right.
        for (INT_PTR i : byLane[size_t(k)])
            next[i] = rects[i].IsRectEmpty() ? INT_MAX : cover.Lowest(rects[i].top, rects[i].bottom);
        for (INT_PTR i : byLane[size_t(k)])
            if (!rects[i].IsRectEmpty())
                cover.Lay(rects[i].top, rects[i].bottom, k);
    }
}

void CZUVIPlannerViewDay::StackBars(const CArray<CRect, CRect&>& bars, CArray<int, int>& lanes)
{
    lanes.SetSize(bars.GetSize());
    // The all-day band and a schedule row hand their bars over mostly in order already: then each
    // one's lane is known as it comes.
    CZUVIPlannerBarLanes inOrder;
    INT_PTR nInOrder = 0;
    // Add gives a negative lane for a bar it cannot take in the order given. The loop then stops,
    // and everything is stacked again from a sorted order.
    while (nInOrder < bars.GetSize() && (lanes[nInOrder] = inOrder.Add(bars[nInOrder])) >= 0)
        ++nInOrder;
    if (nInOrder == bars.GetSize())
        return;
    std::vector<INT_PTR> order;
    order.reserve(size_t(bars.GetSize()));
    // Empty bars are left out of the sorted pass and keep lane 0, so they push no other bar down.
    for (INT_PTR i = 0; i < bars.GetSize(); ++i)
        if (!bars[i].IsRectEmpty())
            order.push_back(i);
    // The sort is stable so that bars with the same left edge keep their given order, and with it
    // their relative rows.
    std::stable_sort(order.begin(), order.end(), [&bars](INT_PTR a, INT_PTR b) { return bars[a].left < bars[b].left; });
    CZUVIPlannerBarLanes sorted;
    for (INT_PTR i = 0; i < lanes.GetSize(); ++i)
        lanes[i] = 0;
    for (const INT_PTR i : order)
        lanes[i] = sorted.Add(bars[i]);
}

void CZUVIPlannerViewDay::AdjustAppointments()
{
    const CZUVIAppointmentArray* lists[2];
    const int nLists = GetPlacedLists(lists);
    // Besides having nothing to place, the view may have changed its range before AdjustRects has
    // made the columns. Placing would then index the wrong days, so just the old icons are
    // cleared.
    if ((GetQueriedAppointments().IsEmpty() && m_arDragApps.IsEmpty()) || m_ViewRects.GetSize() != GetViewDuration())
    {
        ClearUpDownRects();
        return;
    }
    // Built once for the whole method: the placement, CheckVisibleAppointments and
    // AdjustUpDownIcons all work from it. The first TRUE clears earlier draw data, the second asks
    // for the minutes PlaceTimed needs.
    const CPlacedIndexHold index(*this, TRUE, TRUE);
    // Gathered over all days and stacked after the loop, because a bar over several days needs one
    // row that is free on all of them.
    CDayList allDay;
    const BOOL bNoStrip = (GetDrawFlags() & ZUVI_PLANNER_DRAW_VIEW_NO_DURATION) != 0;
    for (int d = 0; d < m_ViewRects.GetSize(); ++d)
    {
        const COleDateTime date = m_DateStart + COleDateTimeSpan(d, 0, 0, 0);
        const CRect& rectDay = m_ViewRects[d];
        const int nLeft = rectDay.left + (d > 0 && bNoStrip ? 1 : 0);
        // Each list by itself: the preview never shares overlap columns with the control's own.
        for (int l = 0; l < nLists; ++l)
        {
            CDayList dayList;
            CollectDay(m_indexed[l], d, FALSE, dayList, allDay);
            PlaceTimed(date, rectDay, nLeft, dayList);
        }
    }
    StackAllDay(allDay);
    // The order matters: visibility is judged from the boxes placed above, and the icons are then
    // chosen from the visibility flags.
    for (int d = 0; d < m_ViewRects.GetSize(); ++d)
        CheckVisibleAppointments(m_DateStart + COleDateTimeSpan(d, 0, 0, 0), m_rectApps, FALSE);
    AdjustUpDownIcons(FALSE);
    m_bLayoutChanged = TRUE;
}

void CZUVIPlannerViewDay::IndexPlaced(const CZUVIAppointmentArray& apps, BOOL bReset, BOOL bMinutes,
                                      CPlacedList& placed) const
{
    // The range's days as the passes name them, the range's first day plus whole days.
    const int nDays = int(m_ViewRects.GetSize());
    std::vector<LONGLONG> days(static_cast<size_t>(nDays));
    std::vector<COleDateTime> midnights(static_cast<size_t>(nDays));
    for (int d = 0; d < nDays; ++d)
    {
        // Worked out once per day, not once per appointment and day, as the walk below compares
        // them for each appointment.
        days[size_t(d)] = planner_dates::DayNumber(m_DateStart + COleDateTimeSpan(d, 0, 0, 0));
        midnights[size_t(d)] = planner_dates::MidnightOf(days[size_t(d)]);
    }
    placed.clear();
    placed.reserve(size_t(apps.GetSize()));
    for (INT_PTR i = 0; i < apps.GetSize(); ++i)
    {
        PrefetchAhead(apps, i);
        CZUVIAppointment* pApp = apps[i];
        if (pApp == nullptr)
            continue;
        // Placement alone asks for the reset. PlacedOf passes FALSE, because its callers still
        // read the boxes from the last placement.
        if (bReset)
            pApp->ResetDraw();
        XPlaced entry;
        entry.pApp = pApp;
        entry.bAllDayLike = IsAllDayLike(pApp);
        entry.days = GetAppointmentDays(pApp);
        entry.nResourceID = pApp->GetResourceID();
        // All-day-like entries are placed by day and row, so their minutes are not filled in.
        if (bMinutes && !entry.bAllDayLike)
        {
            entry.nStartMinute = short(planner_dates::MinuteOfDay(pApp->GetStart()));
            entry.nFinishMinute = short(planner_dates::MinuteOfDay(pApp->GetFinish()));
        }
        // the days an appointment is in follow one another: the walk ends after its last
        for (int d = 0; d < nDays; ++d)
        {
            if (IsAppointmentInDay(pApp, entry.days, days[size_t(d)], midnights[size_t(d)]))
            {
                // A last day below the first marks an entry that no day has matched yet. An
                // appointment on days 2 to 4 of a week sets the first at 2, moves the last to 4
                // and leaves the loop at 5.
                if (entry.nLast < entry.nFirst)
                    entry.nFirst = d;
                entry.nLast = d;
            }
            else if (entry.nLast >= entry.nFirst)
                break;
        }
        // An appointment on none of the days is stored too, because a visibility check for all
        // dates goes through the entries without asking for a day.
        placed.push_back(entry);
    }
}

CZUVIPlannerViewDay::CPlacedIndexHold::CPlacedIndexHold(CZUVIPlannerViewDay& view, BOOL bReset, BOOL bMinutes)
    : m_view(view)
{
    try
    {
        view.IndexPlacedLists(bReset, bMinutes);
    }
    catch (...)
    {
        // The destructor does not run when a constructor throws, so a list already indexed has to
        // be forgotten here. Otherwise PlacedOf could later hand out an index that is out of date.
        view.ForgetPlacedIndex();
        throw;
    }
}

void CZUVIPlannerViewDay::IndexPlacedLists(BOOL bReset, BOOL bMinutes)
{
    const CZUVIAppointmentArray* lists[2];
    const int nLists = GetPlacedLists(lists);
    for (int l = 0; l < nLists; ++l)
    {
        IndexPlaced(*lists[l], bReset, bMinutes, m_indexed[l]);
        // held once it is whole
        m_pIndexedLists[l] = lists[l];
    }
}

void CZUVIPlannerViewDay::ForgetPlacedIndex()
{
    for (int l = 0; l < 2; ++l)
    {
        // Clearing the pointer is what ends the index: PlacedOf compares addresses and builds a
        // new one when none matches.
        m_pIndexedLists[l] = nullptr;
        m_indexed[l].clear();
    }
}

// Gives the held index if this very array was indexed, and otherwise fills own and returns that.
// The caller must therefore keep own alive as long as it uses the result. An index built this way
// has no minutes and keeps the draw data.
const CZUVIPlannerViewDay::CPlacedList& CZUVIPlannerViewDay::PlacedOf(const CZUVIAppointmentArray& apps,
                                                                      CPlacedList& own) const
{
    for (int l = 0; l < 2; ++l)
        if (m_pIndexedLists[l] == &apps)
            return m_indexed[l];
    IndexPlaced(apps, FALSE, FALSE, own);
    return own;
}

// Turns a date into its column, or -1 when the date or the range's start is not valid or the day
// lies outside the columns.
int CZUVIPlannerViewDay::RangeDayOf(const COleDateTime& date) const
{
    const LONGLONG nDay = planner_dates::DayNumber(date);
    const LONGLONG nFirst = planner_dates::DayNumber(m_DateStart);
    if (nDay == planner_dates::kNoDay || nFirst == planner_dates::kNoDay || nDay < nFirst ||
        nDay - nFirst >= m_ViewRects.GetSize())
        return -1;
    const int d = int(nDay - nFirst);
    // The column is accepted if the date the passes use for it, the start plus d days, really
    // falls on that day.
    return planner_dates::DayNumber(m_DateStart + COleDateTimeSpan(d, 0, 0, 0)) == nDay ? d : -1;
}

// Sorts one day's entries into timed and all-day-like ones. Without bEachDay a bar is added on its
// first day alone, so one over days 1 to 3 comes up once. The lists point into placed, which must
// stay unchanged while they are in use.
void CZUVIPlannerViewDay::CollectDay(const CPlacedList& placed, int nDay, BOOL bEachDay, CDayList& dayList,
                                     CDayList& allDay)
{
    for (const XPlaced& entry : placed)
    {
        if (!entry.IsIn(nDay))
            continue;
        if (!entry.bAllDayLike)
            dayList.push_back(&entry);
        else if (bEachDay || entry.nFirst == nDay)
            allDay.push_back(&entry);
    }
}

void CZUVIPlannerViewDay::PlaceTimed(const COleDateTime& date, const CRect& rectDay, int nLeft, const CDayList& dayList)
{
    const int m = GetMinutesPerRow();
    const int nGap = ZUVIGlobalUtils.ScaleForDpi(3);
    // The position of midnight after scrolling, which may lie far above the column. With a top of
    // 100, first row 16 and a row height of 20 it is -220, so 8:00 in 30-minute rows lands at 320
    // - 220 - 1 = 99.
    const int y0 = rectDay.top - GetFirstViewRow() * m_nRowHeight;
    const LONGLONG nDate = planner_dates::DayNumber(date);
    std::vector<const XPlaced*> placed;
    placed.reserve(dayList.size());
    CArray<CRect, CRect&> rects;
    rects.SetSize(0, INT_PTR(dayList.size()));
    for (const XPlaced* pEntry : dayList)
    {
        CZUVIAppointment* pApp = pEntry->pApp;
        const BOOL bOneDay = pEntry->days.nStart == pEntry->days.nFinish;
        CRect rect(nLeft, 0, rectDay.right - 2 * nGap, 0);
        // The top is rounded down to a row and the bottom further below is rounded up, so a box
        // fills whole rows: with 30-minute rows, 9:40 to 10:10 is drawn from 9:30 to 10:30.
        rect.top = (pEntry->nStartMinute / m) * m_nRowHeight + y0 - 1;
        int f = pEntry->nFinishMinute;
        // An appointment over midnight is cut at the day's edge: 22:00 to 2:00 gives a piece from
        // 22:00 to 24:00 on the first day and one from 0:00 to 2:00 on the next.
        if (!bOneDay)
        {
            const BOOL bStartsHere = pEntry->days.nStart == nDate;
            const BOOL bMidnight = f == 0;
            if (bStartsHere)
                f = 1440;
            else if (!bMidnight)
                rect.top = y0 - 1;
            else if (pApp->GetDrawParts().GetCount() == 1)
                continue;  // ends at midnight: its start day's piece covers it
        }
        // A box that spans no row (no length, or under a minute on a row boundary) takes one.
        rect.bottom = std::max(LONG(((f + m - 1) / m) * m_nRowHeight + y0 - 1), rect.top + m_nRowHeight);
        // A one-day appointment keeps one rectangle, set once it is spread; the piece of a longer
        // one is placed now, as it may join the piece of the day before.
        if (!bOneDay)
        {
            pApp->SetDrawRect(rect, date);
            rect = pApp->GetDrawRect(date);
        }
        // Kept in step with rects, since entries skipped above would otherwise shift the numbering
        // the last loop relies on.
        placed.push_back(pEntry);
        rects.Add(rect);
    }
    const BOOL bSpread = placed.size() > 1 && SpreadOverlaps(rectDay, nLeft, rects);
    for (size_t i = 0; i < placed.size(); ++i)
    {
        PrefetchAhead(placed, i);
        const BOOL bOneDay = placed[i]->days.nStart == placed[i]->days.nFinish;
        // Without spreading, the pieces of longer appointments already have their final box from
        // the first loop, while a one-day box has not been set at all yet.
        if (bSpread || bOneDay)
            placed[i]->pApp->SetDrawRect(rects[INT_PTR(i)], date);
        if (bOneDay)
        {
            // Remembered so that AddsNoBit can judge the box without going back to the
            // appointment.
            placed[i]->nPlacedTop = rects[INT_PTR(i)].top;
            placed[i]->nPlacedBottom = rects[INT_PTR(i)].bottom;
        }
    }
}

// Shares the column among overlapping boxes by changing their left and right edges. It returns
// FALSE and leaves the boxes alone when one lane is enough.
BOOL CZUVIPlannerViewDay::SpreadOverlaps(const CRect& rectDay, int nLeft, CArray<CRect, CRect&>& rects) const
{
    CArray<int, int> lanes;
    AssignLanes(rects, lanes);
    int nLanes = 0;
    for (INT_PTR i = 0; i < lanes.GetSize(); ++i)
        nLanes = std::max(nLanes, lanes[i] + 1);
    if (nLanes <= 1)
        return FALSE;
    // The lanes are equally wide over the whole day: 300 pixels and three lanes give 100 each,
    // even where fewer boxes overlap.
    const int w = (rectDay.right - nLeft) / nLanes;
    const int nGap = CanDrawShadow() ? ZUVIGlobalUtils.ScaleForDpi(3) : 0;
    for (INT_PTR i = 0; i < rects.GetSize(); ++i)
        rects[i].left = nLeft + lanes[i] * w;
    // The first lane to the right that holds an overlapping appointment ends each one.
    CArray<int, int> next;
    FindNextOverlaps(rects, lanes, nLanes, next);
    for (INT_PTR i = 0; i < rects.GetSize(); ++i)
        if (next[i] < nLanes)
            rects[i].right = nLeft + next[i] * w - nGap;
    return TRUE;
}

void CZUVIPlannerViewDay::StackAllDay(const CDayList& allDay)
{
    if (allDay.empty())
        return;
    // The position of band row 0 after scrolling, which lies above the band once it is scrolled:
    // with a header of 20, rows of 20 and position 2 it is 21 - 44 = -23.
    const int y = m_nHeaderHeight + 1 - (m_nRowHeight + 2) * m_ScrollHeader.nPos;
    // A bar's days on one row join into one piece, the union of their columns: the bars are
    // stacked from the index, and each appointment is then placed once, on its row.
    CArray<CRect, CRect&> bars;
    bars.SetSize(INT_PTR(allDay.size()));
    for (size_t i = 0; i < allDay.size(); ++i)
    {
        const XPlaced& entry = *allDay[i];
        CRect bar = DayBar(entry.nFirst, y);
        for (int d = entry.nFirst + 1; d <= entry.nLast; ++d)
            bar.UnionRect(bar, DayBar(d, y));
        bars[INT_PTR(i)] = bar;
    }
    // Collected day by day, the bars come by left edge: each takes the lowest row that no earlier
    // bar it overlaps holds.
    CArray<int, int> rows;
    StackBars(bars, rows);
    for (size_t i = 0; i < allDay.size(); ++i)
    {
        PrefetchAhead(allDay, i);
        const XPlaced& entry = *allDay[i];
        const int yRow = y + rows[INT_PTR(i)] * (m_nRowHeight + 2);
        // The row is the same for all days, but each day gets its own box, because visibility and
        // icons are checked day by day.
        for (int d = entry.nFirst; d <= entry.nLast; ++d)
            entry.pApp->SetDrawRect(DayBar(d, yRow), m_DateStart + COleDateTimeSpan(d, 0, 0, 0));
        entry.nPlacedTop = yRow;
        entry.nPlacedBottom = yRow + m_nRowHeight;
    }
}

// Does the base's job through the index. It serves the index held by AdjustAppointments as well as
// calls made at other times, for which PlacedOf builds one.
void CZUVIPlannerViewDay::CheckVisibleAppointments(const COleDateTime& date, const CRect& rect, BOOL bFull)
{
    if (m_pPlanner == nullptr)
        return;
    const BOOL bAllDates = planner_dates::IsZeroDate(date);
    const int nDay = bAllDates ? -1 : RangeDayOf(date);
    const CZUVIAppointmentArray* lists[2];
    const int nLists = GetPlacedLists(lists);
    CDayList inDate;
    for (int l = 0; l < nLists; ++l)
    {
        // Declared outside the loop that fills inDate, because inDate keeps pointers into it until
        // the list is done.
        CPlacedList own;
        inDate.clear();
        for (const XPlaced& placed : PlacedOf(*lists[l], own))
            if (bAllDates || IsPlacedInDate(placed, nDay, date))
                inDate.push_back(&placed);
        for (size_t i = 0; i < inDate.size(); ++i)
        {
            PrefetchAhead(inDate, i);
            CheckVisibleOnDay(*inDate[i], date, rect, bFull);
        }
    }
}

void CZUVIPlannerViewDay::CheckVisibleOnDay(const XPlaced& placed, const COleDateTime& date, const CRect& rect,
                                            BOOL bFull) const
{
    CRect rectTest = rect;
    BOOL bStrict = bFull;
    if (placed.bAllDayLike)
    {
        // All-day bars are tested against the band directly above rect, so the caller's rect must
        // begin where the band ends. With a top of 100 and a band of 44, the test runs from 56 to
        // 100.
        rectTest.top = rect.top - m_nHeaderAllDayHeight;
        rectTest.bottom = rect.top;
        // A bar cut off by the band's edge counts as hidden whatever bFull says, so that an icon
        // can stand for it.
        bStrict = TRUE;
    }
    CZUVIAppointment* pApp = placed.pApp;
    const CRect rectApp = pApp->GetDrawRect(date);
    CRect inside;
    inside.IntersectRect(rectApp, rectTest);
    // The strict test wants the full height inside and the lower edge above the area's last line.
    // Otherwise two pixels in view are enough.
    const BOOL bVisible =
        bStrict ? inside.Height() == rectApp.Height() && inside.bottom < rectTest.bottom : inside.Height() > 1;
    pApp->SetVisibleDraw(bVisible, date);
}

// --- icons for more appointments ---

void CZUVIPlannerViewDay::ClearUpDownRects()
{
    CZUVIPlannerView::ClearUpDownRects();
    m_arUpRectsAllDay.RemoveAll();
    m_arDownRectsAllDay.RemoveAll();
}

// Looks for hidden appointments in two passes, first the all-day band and then the time rows, and
// places icons for the days that need them. It returns the number of columns, or 0 when there are
// no images or no appointments.
int CZUVIPlannerViewDay::AdjustUpDownIcons(BOOL)
{
    ClearUpDownRects();
    if (m_pPlanner == nullptr || m_pPlanner->GetImageSize() == CSize(0, 0))
        return 0;
    const CZUVIAppointmentArray& apps = GetQueriedAppointments();
    if (apps.IsEmpty() && m_arDragApps.IsEmpty())
        return 0;
    // The control's appointments, then the preview: the order the icons are searched in.
    const int nLists = IsDragPreviewShown() ? 2 : 1;
    // Both stay in scope to the end of the method, as placed may point at them when no index is
    // held.
    CPlacedList own[2];
    const CPlacedList* placed[2] = {&PlacedOf(apps, own[0]), nLists == 2 ? &PlacedOf(m_arDragApps, own[1]) : nullptr};
    const int nDays = int(m_ViewRects.GetSize());
    std::vector<COleDateTime> dates;
    for (int d = 0; d < nDays; ++d)
        dates.push_back(m_DateStart + COleDateTimeSpan(d, 0, 0, 0));
    for (int nPass = 0; nPass < 2; ++nPass)
    {
        std::vector<CRect> rects(m_ViewRects.GetData(), m_ViewRects.GetData() + nDays);
        // The first pass tests against the band above each column, the second against the column
        // itself.
        if (nPass == 0)
            for (CRect& rect : rects)
                rect = CRect(rect.left, rect.top - m_nHeaderAllDayHeight, rect.right, rect.top);
        // Each appointment once for all the days it is in, while it is in the cache: a day's bits
        // gather in any order, and a day that has both is searched no further.
        std::vector<int> bits(static_cast<size_t>(nDays), 0);
        // Counts the days that still lack a bit. Once it reaches 0 no appointment can add
        // anything, and both loops stop.
        int nOpen = nDays;
        for (int l = 0; l < nLists && nOpen > 0; ++l)
            for (size_t i = 0; i < placed[l]->size() && nOpen > 0; ++i)
            {
                const XPlaced& entry = (*placed[l])[i];
                if (entry.bAllDayLike != (nPass == 0) || AddsNoBit(entry, rects, bits))
                    continue;
                PrefetchAhead(*placed[l], i);
                const CZUVIAppointment* pApp = entry.pApp;
                for (int d = entry.nFirst; d <= entry.nLast; ++d)
                {
                    const COleDateTime& date = dates[size_t(d)];
                    // Skips days that have both bits, columns without a rect and boxes in view.
                    // While the preview is shown, it also skips the control's appointments that
                    // the move hides.
                    if (bits[size_t(d)] == 3 || m_ViewRects[d].IsRectNull() || pApp->IsVisibleDraw(date) ||
                        (l == 0 && nLists == 2 && IsHiddenByMove(pApp)))
                        continue;
                    const CRect rectApp = pApp->GetDrawRect(date);
                    const CRect& rect = rects[size_t(d)];
                    if (nPass == 0)
                        bits[size_t(d)] |= BandIconBits(rectApp.top, rectApp.bottom, rect);
                    else
                        bits[size_t(d)] |= TimedIconBits(rectApp.top, rectApp.bottom, rect);
                    // A day lowers the count once, because the test above passes over it as soon
                    // as its bits are 3.
                    if (bits[size_t(d)] == 3)
                        --nOpen;
                }
            }
        for (int d = 0; d < nDays; ++d)
        {
            if (bits[size_t(d)] != 0 && nPass == 0)
                AddAllDayUpDownIcon(bits[size_t(d)], rects[size_t(d)]);
            else if (bits[size_t(d)] != 0)
                AddUpDownIcon(bits[size_t(d)], rects[size_t(d)]);
        }
    }
    return static_cast<int>(m_ViewRects.GetSize());
}

BOOL CZUVIPlannerViewDay::AddsNoBit(const XPlaced& entry, const std::vector<CRect>& rects, const std::vector<int>& bits)
{
    // Placed by this pass, a one-day piece is where it was put, and a bar's pieces on its row: their
    // bits are known without reading them, and one that tells its days nothing new is not read at all.
    if (!entry.IsPlaced())
        return FALSE;
    if (entry.bAllDayLike)
    {
        for (int d = entry.nFirst; d <= entry.nLast; ++d)
        {
            const int nDayBits = bits[size_t(d)];
            // One day that would gain a bit is enough to have the bar read. If its piece lies
            // above the band where bit 1 is already set, 1 | 1 is still 1 and the search goes on.
            if ((nDayBits | BandIconBits(entry.nPlacedTop, entry.nPlacedBottom, rects[size_t(d)])) != nDayBits)
                return FALSE;
        }
        return TRUE;
    }
    // PlaceTimed records the position of one-day boxes alone, so a timed appointment over several
    // days has to be read piece by piece.
    if (entry.nFirst != entry.nLast)
        return FALSE;
    const int nDayBits = bits[size_t(entry.nFirst)];
    return (nDayBits | TimedIconBits(entry.nPlacedTop, entry.nPlacedBottom, rects[size_t(entry.nFirst)])) == nDayBits;
}

int CZUVIPlannerViewDay::PlaceIcons(int nWhich, const CRect& rect, CArray<CRect, CRect&>& upRects,
                                    CArray<CRect, CRect&>& downRects, int yUp, int yDown) const
{
    const CSize size = m_pPlanner->GetImageSize();
    const DWORD dwFlags = GetDrawFlags();
    // Centres the icon in a row when the flag asks for it: a row of 30 and an image of 16 give an
    // offset of 7.
    const int c = (dwFlags & ZUVI_PLANNER_DRAW_VIEW_UPDOWN_VCENTER) != 0 ? (m_nRowHeight - size.cy) / 2 : 0;
    const INT_PTR nBefore = upRects.GetSize() + downRects.GetSize();
    // In this mode each call adds its icons at the right edge of the given rect, so each day can
    // have its own pair.
    if ((dwFlags & ZUVI_PLANNER_DRAW_VIEW_UPDOWN_IN_CELL) != 0)
    {
        if ((nWhich & 1) != 0)
        {
            CRect rectUp(CPoint(rect.right - size.cx, rect.top + c), size);
            upRects.Add(rectUp);
        }
        if ((nWhich & 2) != 0)
        {
            CRect rectDown(CPoint(rect.right - size.cx, rect.bottom - size.cy - c - 1), size);
            downRects.Add(rectDown);
        }
        return static_cast<int>(upRects.GetSize() + downRects.GetSize() - nBefore);
    }
    // One pair at the time bar for the whole view.
    const int x = m_rectTimeBar.right - size.cx;
    // The lists start empty for each search, so the first day that asks places the icon and later
    // days add none.
    if ((nWhich & 1) != 0 && upRects.IsEmpty())
    {
        CRect rectUp(CPoint(x, yUp), size);
        upRects.Add(rectUp);
    }
    if ((nWhich & 2) != 0 && downRects.IsEmpty())
    {
        CRect rectDown(CPoint(x, yDown), size);
        downRects.Add(rectDown);
    }
    // The result is the number of icons this call added, which is 0 when the shared pair was
    // already there.
    return static_cast<int>(upRects.GetSize() + downRects.GetSize() - nBefore);
}

void CZUVIPlannerViewDay::AddUpDownIcon(int nWhich, const CRect& rect)
{
    const int nIcon = m_pPlanner->GetImageSize().cy;
    // The shared upper icon sits just below the all-day band and the lower one just above the end
    // of the time bar.
    PlaceIcons(nWhich, rect, m_UpRects, m_DownRects, m_rectTimeBar.top + m_nHeaderHeight + m_nHeaderAllDayHeight + 1,
               m_rectTimeBar.bottom - nIcon - 1);
}

int CZUVIPlannerViewDay::AddAllDayUpDownIcon(int nWhich, const CRect& rect)
{
    const int nIcon = m_pPlanner->GetImageSize().cy;
    // The band's shared pair stays within the band's height beside it: one pixel below the header,
    // and one above the band's lower edge.
    return PlaceIcons(nWhich, rect, m_arUpRectsAllDay, m_arDownRectsAllDay, m_rectTimeBar.top + m_nHeaderHeight + 1,
                      m_rectTimeBar.top + m_nHeaderHeight + m_nHeaderAllDayHeight - nIcon - 1);
}
