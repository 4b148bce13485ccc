// The schedule view's resources, layout and placement: the resource column, caption row and time
// bar, the timeline of days cut into time steps, one row per resource, and every appointment as
// one bar in its resource's row, stacked in lanes where bars overlap.

#include "uilib/planner/views/ZUVIPlannerViewSchedule.h"

#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/planner/model/ZUVIAppointmentMultiStorage.h"
#include "uilib/planner/model/ZUVIPlannerDates.h"
#include "uilib/planner/views/ZUVIPlannerLanes.h"
#include "uilib/planner/control/ZUVIPlannerManagerCtrl.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

IMPLEMENT_DYNCREATE(CZUVIPlannerViewSchedule, CZUVIPlannerViewDay)

using namespace planner_dates;

// Written out because CArray cannot be assigned: the rectangles have to go through Copy. A member
// added to XResource must be added here too, or copies lose it.
CZUVIPlannerViewSchedule::XResource& CZUVIPlannerViewSchedule::XResource::operator=(const XResource& other)
{
    if (this == &other)
        return *this;
    m_nResourceID = other.m_nResourceID;
    m_strDescription = other.m_strDescription;
    m_dtWorkStart = other.m_dtWorkStart;
    m_dtWorkEnd = other.m_dtWorkEnd;
    m_bToolTip = other.m_bToolTip;
    m_arRects.Copy(other.m_arRects);
    return *this;
}

CZUVIPlannerViewSchedule::~CZUVIPlannerViewSchedule()
{
    m_arResources.RemoveAll();
}

namespace
{
// Null stands for three cases at once: no planner, no storage, or a storage of another type.
// Callers need only one test before they use the multi-resource calls.
CZUVIAppointmentBaseMultiStorage* ScheduleMultiStorage(const CZUVIPlannerManagerCtrl* pPlanner)
{
    return pPlanner != nullptr ? dynamic_cast<CZUVIAppointmentBaseMultiStorage*>(pPlanner->GetStorage()) : nullptr;
}

// Dates are kept as a number of days in a double, so equal times may differ in their last digits.
// Anything closer than half a second counts as equal, which keeps UpdateResources from reporting
// changes that are none. A different status always counts as a difference.
bool DiffersAsScheduleDate(const COleDateTime& a, const COleDateTime& b)
{
    return a.GetStatus() != b.GetStatus() || std::abs(a.m_dt - b.m_dt) >= kHalfSecond;
}
}  // namespace

// --- resources -----------------------------------------------------------------------------------

int CZUVIPlannerViewSchedule::FindResourceIndex(UINT nResourceID) const
{
    for (INT_PTR i = 0; i < m_arResources.GetSize(); ++i)
        if (m_arResources[i].m_nResourceID == nResourceID)
            return int(i);
    return -1;
}

// Without resource rows the answer is 0, whatever id was stored earlier; the stored id shows again
// once there are rows.
UINT CZUVIPlannerViewSchedule::GetCurrentResourceID() const
{
    return m_arResources.IsEmpty() ? 0 : m_nCurrentResourceID;
}

BOOL CZUVIPlannerViewSchedule::UpdateResources()
{
    if (m_pPlanner == nullptr)
        return FALSE;
    CZUVIAppointmentBaseMultiStorage* pStorage = ScheduleMultiStorage(m_pPlanner);
    if (pStorage == nullptr || !m_bResourcesFromStorage)
    {
        // Without a multi-resource storage, or with resources switched off, the view falls back to
        // one unnamed row. The result is TRUE only if rows were removed, so a second call reports
        // no change.
        const BOOL bHad = !m_arResources.IsEmpty();
        m_arResources.RemoveAll();
        return bHad;
    }
    CArray<UINT, UINT> ids;
    pStorage->GetResourceIDs(ids);
    BOOL bChanged = FALSE;
    // Entries that remain keep their contents, and the loop below compares them by position with
    // the storage's ids. A change in number alone makes the result TRUE, even when all remaining
    // entries are equal.
    if (ids.GetSize() != m_arResources.GetSize())
    {
        m_arResources.SetSize(ids.GetSize());
        bChanged = TRUE;
    }
    for (INT_PTR i = 0; i < ids.GetSize(); ++i)
    {
        XResource& resource = m_arResources[i];
        if (resource.m_nResourceID != ids[i])
        {
            resource.m_nResourceID = ids[i];
            bChanged = TRUE;
        }
        const auto* pInfo = dynamic_cast<const CZUVIAppointmentResourceInfo*>(pStorage->GetResourceInfo(ids[i]));
        // An id without resource info still has its row; only the text and the working hours are
        // left alone.
        if (pInfo == nullptr)
            continue;
        if (resource.m_strDescription != pInfo->GetDescription())
        {
            resource.m_strDescription = pInfo->GetDescription();
            bChanged = TRUE;
        }
        if (DiffersAsScheduleDate(resource.m_dtWorkStart, pInfo->GetWorkStart()))
        {
            resource.m_dtWorkStart = pInfo->GetWorkStart();
            bChanged = TRUE;
        }
        if (DiffersAsScheduleDate(resource.m_dtWorkEnd, pInfo->GetWorkEnd()))
        {
            resource.m_dtWorkEnd = pInfo->GetWorkEnd();
            bChanged = TRUE;
        }
    }
    return bChanged;
}

BOOL CZUVIPlannerViewSchedule::SetCurrentResourceID(UINT nResourceID, BOOL bRedraw, BOOL bNotify)
{
    // GetCurrentResourceID answers 0 while there are no rows. So that an id set early can take
    // effect, the array is sized to the storage's count here; ids and texts are left for
    // UpdateResources to fill in. If it is still empty, the day view's handling applies.
    if (m_arResources.IsEmpty())
    {
        const CZUVIAppointmentBaseMultiStorage* pStorage = ScheduleMultiStorage(m_pPlanner);
        if (m_bResourcesFromStorage && pStorage != nullptr && pStorage->GetResourceCount() > 0)
            m_arResources.SetSize(pStorage->GetResourceCount());
        if (m_arResources.IsEmpty())
            return CZUVIPlannerViewDay::SetCurrentResourceID(nResourceID, bRedraw, bNotify);
    }
    if (nResourceID == m_nCurrentResourceID)
        return TRUE;
    // Stored before the redraw and the message, both of which are carried out before this method
    // returns and may ask for the current resource.
    m_nCurrentResourceID = nResourceID;
    if (bRedraw)
        RedrawNow();
    if (bNotify && m_pPlanner != nullptr && m_pPlanner->IsNotifyParent() && HasWindow())
        if (CWnd* pParent = m_pPlanner->GetParent())
            pParent->SendMessage(ZUVI_PLANNER_RESOURCEID_CHANGED, 0, 0);
    return TRUE;
}

void CZUVIPlannerViewSchedule::RedrawNow() const
{
    // The null arguments mean the whole window, and RDW_UPDATENOW paints before the call returns
    // instead of waiting for the next paint message.
    if (HasWindow())
        GetPlannerWnd()->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

CString CZUVIPlannerViewSchedule::GetAccName() const
{
    const CString strName = L"Schedule View";
    const CZUVIAppointmentBaseMultiStorage* pStorage = ScheduleMultiStorage(m_pPlanner);
    if (pStorage == nullptr)
        return strName;
    const auto* pInfo = dynamic_cast<const CZUVIAppointmentResourceInfo*>(
        pStorage->GetResourceInfo(m_pPlanner->GetCurrentResourceID()));
    // A resource without a description would put a bare separator in front, so the plain name is
    // used. Otherwise a resource called Room 1 gives "Room 1. Schedule View".
    if (pInfo == nullptr || pInfo->GetDescription().IsEmpty())
        return strName;
    return pInfo->GetDescription() + L". " + strName;
}

// --- layout --------------------------------------------------------------------------------------

int CZUVIPlannerViewSchedule::GetStepsPerDay() const
{
    // Ten visible hours at 30 minutes per step make 600 / 30 = 20 steps. The hours hidden before
    // and after the visible part of the day are not counted.
    return GetViewHoursCount() * 60 / GetMinutesPerRow();
}

int CZUVIPlannerViewSchedule::GetFirstViewRow() const
{
    // Measured in pixels along the timeline, not in rows: the width of the hidden early hours plus
    // the horizontal scroll position. With a first hour of 8, steps of 30 minutes, 40 pixels each,
    // and position 100 this is 16 * 40 + 100 = 740.
    return GetFirstViewHour() * 60 / GetMinutesPerRow() * m_nTimeStepWidth + m_ScrollHorz.nPos;
}

void CZUVIPlannerViewSchedule::AdjustLayout(CDC*, const CRect& rectClient)
{
    // The timer runs only while the current time is inside the view, so each layout starts or
    // stops it to match the dates shown.
    if (IsCurrentTimeVisible())
        StartTimer(FALSE);
    else
        StopTimer(FALSE);
    // An empty rectangle has its right edge at 0, so without resources m_rectApps starts at the
    // left edge below. With resources their column takes a seventh of the width: 100 of 700
    // pixels.
    m_rectResourceHeader.SetRectEmpty();
    if (!m_arResources.IsEmpty())
    {
        m_rectResourceHeader = rectClient;
        m_rectResourceHeader.right = rectClient.left + rectClient.Width() / 7;
    }
    m_rectApps.left = m_rectResourceHeader.right;

    const int nDays = std::max(GetViewDuration(), 1);
    int nTimeBar = 3 * m_nRowHeight;
    if (!m_bShowTimeBarAppointments)
        nTimeBar /= 2;
    // The width of a vertical scroll bar is always kept free.
    m_nTimeStepWidth = (m_rectApps.Width() - ::GetSystemMetrics(SM_CXVSCROLL)) / std::max(GetStepsPerDay() * nDays, 1);
    // A step never gets narrower than this. With a width of 1017, a scroll bar of 17 and 20 steps,
    // one day gives 50 pixels per step and seven days would give 7. The minimum then applies, and
    // the timeline grows wider than the page and has to scroll.
    const int nMinimum = m_pPlanner->IsScheduleTimeDeltaOff() ? m_nRowHeight / 2 : nTimeBar;
    m_nTimeStepWidth = std::max(m_nTimeStepWidth, nMinimum);

    const DWORD dwFlags = GetDrawFlags();
    const int h = m_nRowHeight;
    const int h54 = h * 5 / 4;
    // A large caption is a quarter higher than a row: 25 instead of 20. With two parts, each part
    // has its own flag, so two large ones make 50.
    m_nHeaderHeight = (dwFlags & ZUVI_PLANNER_DRAW_VIEW_CAPTION_LARGE) != 0 ? h54 : h;
    if ((dwFlags & ZUVI_PLANNER_DRAW_VIEW_CAPTION_TWO_PARTS) != 0)
        m_nHeaderHeight += (dwFlags & ZUVI_PLANNER_DRAW_VIEW_CAPTION_SECOND_LARGE) != 0 ? h54 : h;
    // There is no band for all-day appointments in this view: they become bars in the resource
    // rows like all others.
    m_nHeaderAllDayHeight = 0;
    m_rectApps.top = m_nHeaderHeight;
    // Copied after the left edge and the top are set, so the time bar starts beside the resource
    // column and under the captions. The appointments' area then begins where the time bar ends.
    m_rectTimeBar = m_rectApps;
    m_rectTimeBar.bottom = m_nHeaderHeight + nTimeBar;
    m_rectApps.top = m_nHeaderHeight + nTimeBar;
    SetSelection(m_SelStart, m_SelEnd, FALSE);
}

void CZUVIPlannerViewSchedule::AdjustRects()
{
    m_rectTimeBar.right = m_rectApps.right;
    // The base class settles how many day rectangles there are. Their positions are replaced
    // below, since days lie side by side along the timeline here.
    CZUVIPlannerViewDay::AdjustRects();
    const int nDays = int(m_ViewRects.GetSize());
    const int nDayWidth = GetDayWidth();
    // These rectangles ignore the scroll position, and so do the resource rows cut from them.
    // Users subtract it themselves, as PlaceRow and CheckVisibleBar do; including it here would
    // apply it twice.
    for (int i = 0; i < nDays; ++i)
        m_ViewRects[i] = CRect(m_rectApps.left + i * nDayWidth, m_rectApps.top, m_rectApps.left + (i + 1) * nDayWidth,
                               m_rectApps.bottom);
    if (m_bResourcesFromStorage && m_arResources.IsEmpty())
        UpdateResources();
    // The time bar ends with the last day when the days do not fill the width. It was set back to
    // the full width at the top, so it can also grow again.
    if (nDays > 0 && m_ViewRects[nDays - 1].right < m_rectTimeBar.right)
        m_rectTimeBar.right = m_ViewRects[nDays - 1].right;

    const int nCount = int(m_arResources.GetSize());
    for (int k = 0; k < nCount; ++k)
    {
        m_arResources[k].m_bToolTip = FALSE;
        m_arResources[k].m_arRects.SetSize(nDays);
    }
    for (int i = 0; i < nDays && nCount > 0; ++i)
    {
        const CRect& day = m_ViewRects[i];
        // The rows share the height evenly if each then holds at least four bar rows; otherwise
        // each gets exactly four and the view scrolls. At a height of 400 and rows of 20, three
        // resources get 133 each, while eight would get 50 and are given 80. The test for a row
        // height of 0 comes first to avoid a division by zero.
        int r = int(std::lround(double(day.Height()) / nCount));
        const BOOL bFill = m_nRowHeight <= 0 || r / m_nRowHeight >= 4;
        if (!bFill)
            r = 4 * m_nRowHeight;
        for (int k = 0; k < nCount; ++k)
        {
            CRect row(day.left, day.top + k * r, day.right, day.top + (k + 1) * r);
            // The last row takes up the rounding: with three rows of 133 it ends at 400, not 399.
            // AdjustScrollSizes compares this edge with the bottom of m_rectApps and would
            // otherwise see rows that do not fit.
            if (bFill && k == nCount - 1)
                row.bottom = day.bottom;
            m_arResources[k].m_arRects[i] = row;
        }
    }
    m_sizeScrollStep = ZUVIGlobalUtils.ScaleForDpi(CSize(16, 16));
    // Has to come last, since it reads both the day rectangles and the resource rows set above.
    AdjustScrollSizes();
}

// Finds how tall the stack of lanes is from the rectangles that StoreBar left in the appointments.
// They include the scroll offset, but it cancels out in the difference of bottom and top.
int CZUVIPlannerViewSchedule::GetLanesExtent() const
{
    if (m_pPlanner == nullptr)
        return 0;
    const CZUVIAppointmentArray* lists[2];
    const int nLists = GetPlacedLists(lists);
    const UINT nOnly = m_arResources.GetSize() == 1 ? m_arResources[0].m_nResourceID : 0;
    int nTop = INT_MAX, nBottom = INT_MIN;
    for (int l = 0; l < nLists; ++l)
        for (INT_PTR i = 0; i < lists[l]->GetSize(); ++i)
        {
            const CZUVIAppointment* pApp = (*lists[l])[i];
            // With a single resource, appointments of others have no row and must not add height.
            // Without resources everything shares the one row and counts.
            if (pApp == nullptr || (m_arResources.GetSize() == 1 && pApp->GetResourceID() != nOnly))
                continue;
            const CRect rect = pApp->GetDrawRect(ZeroDate());
            if (rect.Height() <= 0)
                continue;
            nTop = std::min(nTop, int(rect.top));
            nBottom = std::max(nBottom, int(rect.bottom));
        }
    // The limits start crossed over, so nTop above nBottom means that no bar was counted.
    if (nTop > nBottom || m_nRowHeight <= 0)
        return 0;
    // Rounded up to whole bar rows. A bar starts one pixel below the top of its lane, so three
    // lanes of 20 reach from 1 to 60, which is 59 pixels and becomes 60.
    return m_nRowHeight * int(std::ceil(double(nBottom - nTop) / m_nRowHeight));
}

void CZUVIPlannerViewSchedule::AdjustScrollSizes()
{
    const int nPage = m_rectApps.Width();
    const int nTotal = GetDayWidth() * int(m_ViewRects.GetSize());
    // nMax is the last pixel, not the count. A timeline of 2000 on a page of 800 has nMax 1999 and
    // a position of at most 1200; a position left over from a wider timeline is pulled back to
    // that.
    m_ScrollHorz.nMax = nTotal - 1;
    m_ScrollHorz.nPage = nPage;
    m_ScrollHorz.nPos = std::max(0, std::min(m_ScrollHorz.nPos, nTotal - nPage));
    // An overhang of up to one pixel is not worth a scroll bar. Resetting the whole structure also
    // returns the position to 0.
    if (nTotal - 2 < nPage)
        m_ScrollHorz = XScroll();

    const int v = m_rectApps.Height();
    // Built up separately so that the old position can still be read. If neither branch below asks
    // for scrolling, the empty value replaces m_ScrollVert and the view returns to the top.
    XScroll vert;
    auto scrollOver = [&](int nExtent)
    {
        vert.nMax = nExtent - 1;
        vert.nPage = v;
        vert.nPos = std::max(0, std::min(m_ScrollVert.nPos, vert.nMax - vert.nPage + 1));
        if (vert.nMax - 1 < vert.nPage)
            vert = XScroll();
    };
    if (m_arResources.GetSize() > 1 && m_arResources[0].m_arRects.GetSize() > 0)
    {
        const int nBottom = m_arResources[m_arResources.GetUpperBound()].m_arRects[0].bottom;
        // Rows that share the height end exactly at the area's bottom and need no scrolling. Rows
        // held at their minimum height do not, and their full extent is scrolled.
        if (nBottom != m_rectApps.bottom)
            scrollOver(nBottom - m_rectApps.top);
    }
    else
    {
        const int nExtent = GetLanesExtent();
        if (nExtent > v)
            scrollOver(nExtent);
    }
    m_ScrollVert = vert;
    // Calls the general view class directly and so passes over the day view's own version, whose
    // place this method takes.
    CZUVIPlannerView::AdjustScrollSizes();
}

// --- placement -----------------------------------------------------------------------------------

int CZUVIPlannerViewSchedule::GetRowCount() const
{
    // There is always at least one row, so the placement loop also runs for a storage without
    // resources.
    return m_arResources.IsEmpty() ? 1 : int(m_arResources.GetSize());
}

CRect CZUVIPlannerViewSchedule::GetRowRect(int nRow, int nDay) const
{
    if (m_arResources.IsEmpty())
        return m_ViewRects[nDay];
    const CArray<CRect, CRect&>& rects = m_arResources[nRow].m_arRects;
    return nDay < rects.GetSize() ? rects[nDay] : CRect();
}

CZUVIPlannerViewSchedule::CRuns CZUVIPlannerViewSchedule::FindRuns(const CZUVIAppointmentArray& apps,
                                                                   const CPlacedList& placed)
{
    // The query is sorted by resource first: a resource's appointments are one run. Should an id
    // come back later, its first run is the row's. The index holds the appointments that are not
    // null, in the list's order: entry k goes with the list's k-th of them.
    CRuns runs;
    // Counts only the entries that are not null, while i counts all of them. For ids 7, 7, null,
    // 7, 9 the runs are 7 at 0 to 2, then 7 at 3 to 4 and 9 at 4 to 5, with k at 2 when the third
    // 7 is read.
    size_t k = 0;
    for (INT_PTR i = 0; i < apps.GetSize();)
    {
        if (apps[i] == nullptr)
        {
            ++i;
            continue;
        }
        const UINT nID = placed[k++].nResourceID;
        INT_PTR nEnd = i + 1;
        // The order of the tests matters: placed[k] is read only once the list is known to hold
        // another entry that is not null, which keeps k inside the index.
        while (nEnd < apps.GetSize() && apps[nEnd] != nullptr && placed[k].nResourceID == nID)
        {
            ++nEnd;
            ++k;
        }
        // emplace leaves an existing key alone, and that is what keeps the first run of an id that
        // comes back. Assigning through operator[] would replace it with the later one.
        runs.emplace(nID, std::make_pair(i, nEnd));
        i = nEnd;
    }
    return runs;
}

std::pair<INT_PTR, INT_PTR> CZUVIPlannerViewSchedule::RunOf(const CZUVIAppointmentArray& apps, const CRuns& runs,
                                                            int nRow) const
{
    // Without resources the single row takes the whole list, null entries included, so PlaceRow
    // has to test for them. An id without a run yields an empty range.
    if (m_arResources.IsEmpty())
        return {0, apps.GetSize()};
    const auto found = runs.find(m_arResources[nRow].m_nResourceID);
    return found == runs.end() ? std::make_pair(INT_PTR(0), INT_PTR(0)) : found->second;
}

CRect CZUVIPlannerViewSchedule::PlaceBar(const CZUVIAppointment* pApp, int nRow) const
{
    const COleDateTime& S = pApp->GetStart();
    const COleDateTime& F = pApp->GetFinish();
    auto valid = [](const COleDateTime& d) { return IsValidDate(d); };
    // An appointment with both ends before the view, or both after it, gets an empty rectangle;
    // one that spans the whole view passes both tests. Invalid dates are not sorted out here.
    if (valid(S) && valid(m_DateStart) && S < m_DateStart && valid(F) && F < m_DateStart)
        return CRect();
    if (valid(S) && valid(m_DateEnd) && S > m_DateEnd && valid(F) && F > m_DateEnd)
        return CRect();
    const COleDateTime F2 = pApp->IsAllDay() ? F + DayLessSecond() : F;
    const int nDays = int(m_ViewRects.GetSize());
    const int nFirst = int(std::clamp<LONGLONG>(WholeDays(m_DateStart, S), 0, nDays - 1));
    // Chosen one day too long on purpose: an appointment from 22:00 to 02:00 touches two days
    // although it lasts only four hours. Days it does not touch are skipped in the loop by
    // IsAppointmentInDate. The clamp needs at least one day rectangle.
    const int nLast = int(std::clamp<LONGLONG>(nFirst + WholeDays(S, F2) + 1, 0, nDays - 1));
    const int w = m_nTimeStepWidth, m = GetMinutesPerRow();
    const int nMinWidth = ZUVIGlobalUtils.ScaleForDpi(3);
    const int nHidden = w * (GetFirstViewHour() * 60 / m);
    CRect R;
    for (int i = nFirst; i <= nLast; ++i)
    {
        const COleDateTime day = CutToDay(m_DateStart) + COleDateTimeSpan(i, 0, 0, 0);
        if (!IsAppointmentInDate(pApp, day))
            continue;
        const CRect V = GetRowRect(nRow, i);
        // Minutes within this day: 0 if the appointment began on an earlier day, 1440 if it goes
        // on past this one.
        const int a = valid(S) && valid(day) && S > day ? MinuteOfDay(S) : 0;
        const int b = valid(F2) && IsSameDay(F2, day) ? MinuteOfDay(F2) : 1440;
        // With steps of 40 pixels for 30 minutes, 10:00 to 11:30 gives 600 * 40 / 30 = 800 and 690
        // * 40 / 30 = 920. If the view starts at 8:00, nHidden is 640 and the bar ends up at 160
        // to 280 from the day's left edge.
        CRect part(V.left + int(double(w) * a / m), V.top + 1, V.left + int(double(w) * b / m), V.top + m_nRowHeight);
        if (part.Width() < nMinWidth)
            part.right += nMinWidth;
        part.OffsetRect(-nHidden, 0);
        // Hours outside the visible part of the day would reach into the neighbouring days, so
        // each piece is cut to its own day before the pieces are joined.
        part.left = std::max(part.left, V.left);
        part.right = std::min(part.right, V.right);
        // The pieces of all days are merged into one rectangle, as a bar is drawn once, not per
        // day. Its height stays one lane, since the row has the same top on every day.
        if (R.IsRectEmpty())
            R = part;
        else
            R.UnionRect(R, part);
    }
    return R;
}

// Each bar takes the first lane that no earlier bar it overlaps in time holds: the lane the
// collision walk of the row would end in. A row's run comes sorted by start, so the day view's
// bar stacking, which takes bars by left edge, keeps equal starts in their order.
void CZUVIPlannerViewSchedule::StackLanes(std::vector<XPlacedBar>& bars) const
{
    CArray<CRect, CRect&> rects;
    rects.SetSize(INT_PTR(bars.size()));
    for (size_t i = 0; i < bars.size(); ++i)
        rects[INT_PTR(i)] = bars[i].rect;
    CArray<int, int> lanes;
    StackBars(rects, lanes);
    // The lane is added to the rectangle itself, a bar in lane 2 moving down two row heights.
    // PlaceRow therefore stores these bars with lane 0 afterwards.
    for (size_t i = 0; i < bars.size(); ++i)
        bars[i].rect.OffsetRect(0, lanes[INT_PTR(i)] * m_nRowHeight);
}

void CZUVIPlannerViewSchedule::AdjustAppointments()
{
    const CZUVIAppointmentArray& apps = GetQueriedAppointments();
    // With nothing to place, or day rectangles that do not match the duration, only the icons of
    // an earlier pass are removed. PlaceBar and GetRowRect depend on the day rectangles being
    // there.
    if ((apps.IsEmpty() && m_arDragApps.IsEmpty()) || m_ViewRects.GetSize() != GetViewDuration())
    {
        ClearUpDownRects();
        return;
    }
    // A preview that is not shown keeps no bars from an earlier pass.
    if (!IsDragPreviewShown())
        for (INT_PTR i = 0; i < m_arDragApps.GetSize(); ++i)
            if (m_arDragApps[i] != nullptr)
                m_arDragApps[i]->ResetDraw();
    const CPlacedIndexHold index(*this, TRUE, FALSE);
    const CZUVIAppointmentArray* lists[2];
    const int nLists = GetPlacedLists(lists);
    // Each list by itself: a preview bar may lie on one of the control's own.
    for (int l = 0; l < nLists; ++l)
    {
        CPlacedList own;
        const CRuns runs = FindRuns(*lists[l], PlacedOf(*lists[l], own));
        for (int nRow = 0; nRow < GetRowCount(); ++nRow)
            PlaceRow(*lists[l], runs, nRow);
    }
    // With several rows a bar must fit into its row completely to count as visible; with one row,
    // a part of it is enough. The check and the icons must be given the same value, as the icons
    // depend on its result.
    const BOOL bRows = m_arResources.GetSize() > 1;
    for (int d = 0; d < m_ViewRects.GetSize(); ++d)
        CheckVisibleAppointments(CutToDay(m_DateStart) + COleDateTimeSpan(d, 0, 0, 0), m_rectApps, bRows);
    AdjustUpDownIcons(bRows);
    m_bLayoutChanged = TRUE;
}

void CZUVIPlannerViewSchedule::PlaceRow(const CZUVIAppointmentArray& apps, const CRuns& runs, int nRow) const
{
    // The scroll position enters here, after PlaceBar has worked in unscrolled coordinates, so
    // scrolling requires the bars to be placed again.
    const CPoint offset(-m_ScrollHorz.nPos, -m_ScrollVert.nPos);
    const std::pair<INT_PTR, INT_PTR> run = RunOf(apps, runs, nRow);
    std::vector<XPlacedBar> bars;
    bars.reserve(size_t(run.second - run.first));
    // A run sorted by start hands its bars over by left edge: each one's lane is known as it is
    // placed, and it is stored while its appointment is in the cache. Should one come left of an
    // earlier bar, the row is stacked whole and stored again.
    CZUVIPlannerBarLanes lanes;
    BOOL bInOrder = TRUE;
    for (INT_PTR i = run.first; i < run.second; ++i)
    {
        // ahead in the list, not the run: a run of a few bars then finds the next run's in the cache
        PrefetchAhead(apps, i);
        if (apps[i] == nullptr)
            continue;
        bars.push_back({apps[i], PlaceBar(apps[i], nRow) + offset});
        // Once a bar has come out of order, no more lanes are asked for, but the loop goes on
        // collecting bars because StackLanes needs the whole row.
        const int nLane = bInOrder ? lanes.Add(bars.back().rect) : -1;
        if (nLane >= 0)
            StoreBar(bars.back(), nLane);
        else
            bInOrder = FALSE;
    }
    if (bInOrder)
        return;
    StackLanes(bars);
    for (size_t i = 0; i < bars.size(); ++i)
    {
        if (i + kPrefetchAhead < bars.size())
            bars[i + kPrefetchAhead].pApp->PrefetchLayout();
        StoreBar(bars[i], 0);
    }
}

void CZUVIPlannerViewSchedule::StoreBar(const XPlacedBar& bar, int nLane) const
{
    const CRect rect = bar.rect + CPoint(0, nLane * m_nRowHeight);
    // Clipped at the view's left; a bar that ends left of it keeps its whole rectangle.
    CRect clipped = rect;
    clipped.left = std::max(clipped.left, m_rectApps.left);
    // Stored under the zero date, since one bar serves all its days; the visibility check, the
    // icons and GetLanesExtent read it back with the same key. With a left edge of 100, a bar from
    // 60 to 150 becomes 100 to 150. One from 20 to 80 would get a negative width and is kept as it
    // is.
    bar.pApp->SetDrawRect(clipped.Width() > 0 ? clipped : rect, ZeroDate());
}

void CZUVIPlannerViewSchedule::CheckVisibleAppointments(const COleDateTime& date, const CRect& rect, BOOL bFull)
{
    if (m_pPlanner == nullptr)
        return;
    const CZUVIAppointmentArray* lists[2];
    const int nLists = GetPlacedLists(lists);
    // The zero date stands for no particular day: every appointment is then checked and the day
    // number is not used.
    const BOOL bAll = IsZeroDate(date);
    const int nDay = bAll ? -1 : RangeDayOf(date);
    const CRowIndex rows = IndexRows();
    CDayList inDate;
    for (int l = 0; l < nLists; ++l)
    {
        CPlacedList own;
        // The collected pointers lead into the entries of the current list, so they must not be
        // carried over to the next one.
        inDate.clear();
        for (const XPlaced& placed : PlacedOf(*lists[l], own))
            if (bAll || IsPlacedInDate(placed, nDay, date))
                inDate.push_back(&placed);
        for (size_t i = 0; i < inDate.size(); ++i)
        {
            PrefetchAhead(inDate, i);
            CheckVisibleBar(inDate[i]->pApp, rows, date, rect, bFull);
        }
    }
}

// Saves a search through all resources for each appointment. Should an id occur twice, emplace
// keeps the first row, in line with FindResourceIndex. The positions hold only as long as
// m_arResources is not changed.
CZUVIPlannerViewSchedule::CRowIndex CZUVIPlannerViewSchedule::IndexRows() const
{
    CRowIndex rows;
    for (INT_PTR i = 0; i < m_arResources.GetSize(); ++i)
        rows.emplace(m_arResources[i].m_nResourceID, int(i));
    return rows;
}

void CZUVIPlannerViewSchedule::CheckVisibleBar(CZUVIAppointment* pApp, const CRowIndex& rows, const COleDateTime& date,
                                               const CRect& rect, BOOL bFull) const
{
    CRect T = rect;
    if (m_arResources.GetSize() >= 2)
    {
        const auto found = rows.find(pApp->GetResourceID());
        // An appointment whose resource has no row keeps the visibility it had, as there is no
        // area to check it against.
        if (found == rows.end() || m_arResources[found->second].m_arRects.IsEmpty())
            return;
        const int nIndex = found->second;
        // Day 0 stands for all days: only the top and bottom are used, and a row has the same ones
        // throughout. The scroll position is subtracted because the stored bars already include
        // it.
        const CRect& row = m_arResources[nIndex].m_arRects[0];
        T.IntersectRect(CRect(rect.left, row.top - m_ScrollVert.nPos, rect.right, row.bottom - m_ScrollVert.nPos),
                        rect);
    }
    const CRect R = pApp->GetDrawRect(ZeroDate());
    CRect I;
    I.IntersectRect(R, T);
    // For a bar of 20 pixels with 12 showing, the answer is no if it must be seen in full and yes
    // otherwise. A bar that lies beside the area has an empty intersection and so is not visible.
    const BOOL bVisible = bFull ? I.Height() == R.Height() && I.bottom < rect.bottom : I.Height() > 1;
    pApp->SetVisibleDraw(bVisible, date);
}

int CZUVIPlannerViewSchedule::AdjustUpDownIcons(BOOL bFull)
{
    // Done before the early returns, so that icons of an earlier layout do not stay when there is
    // nothing left to point at.
    ClearUpDownRects();
    if (m_pPlanner == nullptr || m_pPlanner->GetImageSize() == CSize(0, 0))
        return 0;
    const CZUVIAppointmentArray& apps = GetQueriedAppointments();
    const BOOL bPreview = IsDragPreviewShown();
    if (apps.IsEmpty() && !bPreview)
        return 0;
    const CRowIndex rows = IndexRows();
    CPlacedList own[2];
    const CPlacedList& placed = PlacedOf(apps, own[0]);
    const CPlacedList* pPreview = bPreview ? &PlacedOf(m_arDragApps, own[1]) : nullptr;
    CDayList asking;
    // the row's area of each of them, looked up once
    std::vector<CRect> askingAreas;
    for (int d = 0; d < m_ViewRects.GetSize(); ++d)
    {
        const COleDateTime date = CutToDay(m_DateStart) + COleDateTimeSpan(d, 0, 0, 0);
        const int nDay = RangeDayOf(date);
        CRect rectDay = m_ViewRects[d];
        rectDay.OffsetRect(-m_ScrollHorz.nPos, 0);
        CRect rectVisible;
        // A day scrolled out of the page sideways needs no icons. The others use just their
        // visible part, which keeps an icon on screen when its day is cut at the right.
        if (!rectVisible.IntersectRect(rectDay, m_rectApps))
            continue;
        const std::vector<CRect> areas = IconAreasOf(d, rectVisible);
        // The control's appointments, then the preview; those a move carried off do not count. A bar
        // whose row is off screen asks for nothing, so only the others are read.
        asking.clear();
        askingAreas.clear();
        for (const XPlaced& entry : placed)
        {
            if (!IsPlacedInDate(entry, nDay, date))
                continue;
            const CRect area = IconAreaOf(entry, rows, areas);
            // IntersectRect sets all four sides to 0 if nothing overlaps, so a null rectangle
            // marks a row that is scrolled away. IconAreaOf returns the same for an id without a
            // row.
            if (area.IsRectNull())
                continue;
            asking.push_back(&entry);
            askingAreas.push_back(area);
        }
        for (size_t i = 0; i < asking.size(); ++i)
        {
            PrefetchAhead(asking, i);
            if (!(bPreview && IsHiddenByMove(asking[i]->pApp)))
                AddIconFor(asking[i]->pApp, askingAreas[i], date, bFull);
        }
        if (pPreview != nullptr)
            for (const XPlaced& entry : *pPreview)
                if (IsPlacedInDate(entry, nDay, date) && !IconAreaOf(entry, rows, areas).IsRectNull())
                    AddIconFor(entry.pApp, IconAreaOf(entry, rows, areas), date, bFull);
    }
    return static_cast<int>(m_ViewRects.GetSize());
}

std::vector<CRect> CZUVIPlannerViewSchedule::IconAreasOf(int nDay, const CRect& rectVisible) const
{
    // With at most one resource there is a single area, and IconAreaOf takes it without looking at
    // the id. Otherwise areas are indexed by row, and one that stays untouched is null.
    if (m_arResources.GetSize() <= 1)
        return {rectVisible};
    std::vector<CRect> areas(size_t(m_arResources.GetSize()));
    for (INT_PTR r = 0; r < m_arResources.GetSize(); ++r)
    {
        if (nDay >= m_arResources[r].m_arRects.GetSize())
            continue;
        CRect row = m_arResources[r].m_arRects[nDay];
        row.OffsetRect(-m_ScrollHorz.nPos, -m_ScrollVert.nPos);
        areas[size_t(r)].IntersectRect(row, m_rectApps);
    }
    return areas;
}

CRect CZUVIPlannerViewSchedule::IconAreaOf(const XPlaced& entry, const CRowIndex& rows,
                                           const std::vector<CRect>& areas) const
{
    if (m_arResources.GetSize() <= 1)
        return areas.front();
    const auto found = rows.find(entry.nResourceID);
    return found == rows.end() ? CRect() : areas[size_t(found->second)];
}

void CZUVIPlannerViewSchedule::AddIconFor(const CZUVIAppointment* pApp, const CRect& area, const COleDateTime& date,
                                          BOOL bFull)
{
    // Relies on CheckVisibleAppointments having stored the visibility for this date, which is why
    // AdjustAppointments calls it first.
    if (pApp->IsVisibleDraw(date))
        return;
    const CRect R = pApp->GetDrawRect(ZeroDate());
    // Bit 1 asks for an icon at the top, for a bar above the area, and bit 2 for one at the
    // bottom.
    int nBits = area.top >= R.bottom ? 1 : (R.top + 1 >= area.bottom ? 2 : 0);
    // Bars that are only cut off count too when full visibility is required. In an area from 100
    // to 180, a bar from 170 to 189 sets no bit above, but 189 + 1 reaches 180 here and sets bit
    // 2.
    if (bFull)
        nBits |= area.top >= R.top ? 1 : (R.bottom + 1 >= area.bottom ? 2 : 0);
    if (nBits != 0)
        AddUpDownIcon(nBits, area);
}

void CZUVIPlannerViewSchedule::AddUpDownIcon(int nWhich, const CRect& rect)
{
    const CSize size = m_pPlanner->GetImageSize();
    // Centres the icon within a bar row if the flag is set: a row of 20 and an icon of 16 give an
    // offset of 2. Without the flag the icon sits at the edge of the area.
    const int c = (GetDrawFlags() & ZUVI_PLANNER_DRAW_VIEW_UPDOWN_VCENTER) != 0 ? (m_nRowHeight - size.cy) / 2 : 0;
    auto addOnce = [](CArray<CRect, CRect&>& rects, CRect rectIcon)
    {
        // Many hidden bars of a row ask for the same spot, and one icon there is enough.
        for (INT_PTR i = 0; i < rects.GetSize(); ++i)
            if (rects[i] == rectIcon)
                return;
        rects.Add(rectIcon);
    };
    if ((nWhich & 1) != 0)
        addOnce(m_UpRects, CRect(CPoint(rect.right - size.cx, rect.top + c), size));
    // Measured upwards from the bottom with one pixel left free. For a bottom of 180, an icon of
    // 16 and an offset of 2 the icon starts at 161 and ends at 177.
    if ((nWhich & 2) != 0)
        addOnce(m_DownRects, CRect(CPoint(rect.right - size.cx, rect.bottom - size.cy - c - 1), size));
}
