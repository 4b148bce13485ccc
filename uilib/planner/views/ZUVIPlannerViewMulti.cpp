/*
 * Splits every day column of the day view into one sub-column per resource, and lays out,
 * hit-tests and paints within those sub-columns. UpdateResources mirrors the storage's resources
 * into m_arResources, and AdjustRects gives each entry one rectangle per day, cut from
 * m_ViewRects. Placement, hit testing and painting index those rectangles by day, so AdjustRects
 * has to run before them and again when the number of resources or days changes.
 * AdjustAppointments takes each resource's run out of the sorted lists and places it in that
 * resource's sub-columns. OnPaint then draws from back to front, and the current resource id
 * decides which sub-column shows the selection.
 */
#include "uilib/planner/views/ZUVIPlannerViewMulti.h"

#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"
#include "uilib/planner/model/ZUVIAppointmentMultiStorage.h"
#include "uilib/planner/model/ZUVIPlannerDates.h"
#include "uilib/planner/control/ZUVIPlannerManagerCtrl.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CZUVIPlannerViewMulti, CZUVIPlannerViewDay)

namespace
{
CZUVIVisualManager* MultiTheme()
{
    return CZUVIVisualManager::GetCurrentManager();
}

// All-day appointments and timed ones that run over several days are treated alike here: both
// qualify for the coloured strip in OnDrawMultiDayBars.
BOOL IsAllDayShaped(const CZUVIAppointment* pApp)
{
    return pApp->IsAllDay() || pApp->IsMultiDay();
}
}  // namespace

CZUVIPlannerViewMulti::CZUVIPlannerViewMulti()
{
    // A new view covers one day. The end is kept inclusive, which is why GetRectFromDate rejects a
    // date only when it is greater than m_DateEnd.
    m_DateEnd = m_DateStart + planner_dates::DayLessSecond();
}

CZUVIPlannerViewMulti::~CZUVIPlannerViewMulti()
{
    StopTimer(FALSE);
}

// --- resources ---

BOOL CZUVIPlannerViewMulti::UpdateResources()
{
    // This test is what permits the static_cast below: without it a storage of another type would
    // be read as a multi-resource one.
    if (m_pPlanner == nullptr || !m_pPlanner->IsMultiResourceStorage())
        return FALSE;
    const auto* pStorage = static_cast<const CZUVIAppointmentBaseMultiStorage*>(m_pPlanner->GetStorage());
    CArray<UINT, UINT> ids;
    pStorage->GetResourceIDs(ids);
    BOOL bChanged = FALSE;
    if (size_t(ids.GetSize()) != m_arResources.size())
    {
        m_arResources.resize(size_t(ids.GetSize()));
        bChanged = TRUE;
    }
    // Entries are matched to ids by position, not looked up. If the storage goes from ids 1, 2 to
    // 2, 1, both entries are rewritten and the result is TRUE, although the set of resources is
    // the same. The rectangles are not touched here; AdjustRects assigns them.
    for (INT_PTR i = 0; i < ids.GetSize(); ++i)
    {
        XResource& resource = m_arResources[size_t(i)];
        if (resource.m_nResourceID != ids[i])
        {
            resource.m_nResourceID = ids[i];
            bChanged = TRUE;
        }
        const auto* pInfo = dynamic_cast<const CZUVIAppointmentResourceInfo*>(pStorage->GetResourceInfo(ids[i]));
        if (pInfo == nullptr)
            continue;
        const CString strDescription = pInfo->GetDescription();
        if (strDescription != resource.m_strDescription)
        {
            resource.m_strDescription = strDescription;
            bChanged = TRUE;
        }
        const COleDateTime workStart = pInfo->GetWorkStart();
        const COleDateTime workEnd = pInfo->GetWorkEnd();
        if (!(workStart == resource.m_dtWorkStart))
        {
            resource.m_dtWorkStart = workStart;
            bChanged = TRUE;
        }
        if (!(workEnd == resource.m_dtWorkEnd))
        {
            resource.m_dtWorkEnd = workEnd;
            bChanged = TRUE;
        }
    }
    return bChanged;
}

BOOL CZUVIPlannerViewMulti::SetCurrentResourceID(UINT nResourceID, BOOL bRedraw, BOOL bNotify)
{
    // Choosing the current resource again neither redraws nor notifies, so a parent that sets the
    // same id from its handler does not start a loop.
    if (nResourceID == m_nCurrentResourceID)
        return TRUE;
    // Stored before the redraw and the message. RDW_UPDATENOW and SendMessage both finish their
    // work before they return, so painting and the parent's handler already find the new id. The
    // id is not checked against m_arResources.
    m_nCurrentResourceID = nResourceID;
    if (bRedraw && HasWindow())
        m_pPlanner->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    if (bNotify && m_pPlanner != nullptr && m_pPlanner->IsNotifyParent() && m_pPlanner->GetSafeHwnd() != nullptr)
        if (CWnd* pParent = m_pPlanner->GetParent())
            pParent->SendMessage(ZUVI_PLANNER_RESOURCEID_CHANGED, 0, 0);
    return TRUE;
}

// The pointer leads into m_arResources and is good only until UpdateResources resizes the vector.
// An id without an entry gives null, which callers must test.
const CZUVIPlannerView::XResource* CZUVIPlannerViewMulti::FindResource(UINT nResourceID) const
{
    for (const XResource& resource : m_arResources)
        if (resource.m_nResourceID == nResourceID)
            return &resource;
    return nullptr;
}

// Below the day captions only x counts, so the resource line, the all-day band and the time cells
// give the same answer. Ranges are half open: with columns 0 to 50 and 50 to 100, x = 50 belongs
// to the second. A point in the upper half of the header, or beside all columns, yields the
// control's current resource.
UINT CZUVIPlannerViewMulti::GetResourceFromPoint(const CPoint& point) const
{
    UINT nResource = m_pPlanner == nullptr ? 0 : m_pPlanner->GetCurrentResourceID();
    if (point.y < m_nHeaderHeight / 2)
        return nResource;
    for (const XResource& resource : m_arResources)
        for (const CRect& rect : resource.m_arRects)
            if (point.x >= rect.left && point.x < rect.right)
                nResource = resource.m_nResourceID;
    return nResource;
}

CRect CZUVIPlannerViewMulti::GetRectFromDate(const COleDateTime& date) const
{
    if (date < m_DateStart || date > m_DateEnd || m_pPlanner == nullptr || m_nRowHeight <= 0)
        return CRect();
    const XResource* pResource = FindResource(m_pPlanner->GetCurrentResourceID());
    // A count of rectangles that differs from the view's duration means the layout does not match
    // the date range yet, so an empty rectangle is returned instead of one from another day.
    if (pResource == nullptr || LONGLONG(pResource->m_arRects.size()) != GetViewDuration())
        return CRect();
    const LONGLONG nDay = planner_dates::WholeDays(m_DateStart, planner_dates::CutToDay(date));
    if (nDay < 0 || nDay >= LONGLONG(pResource->m_arRects.size()))
        return CRect();
    CRect rect = pResource->m_arRects[size_t(nDay)];
    // The column's top is moved down by the rows between the scroll position and the date's row.
    // With row 20, scroll position 16 and a row height of 18 the cell starts 4 * 18 = 72 pixels
    // below the column's top.
    rect.top += (RowOf(date) - m_ScrollVert.nPos) * m_nRowHeight;
    rect.bottom = rect.top + m_nRowHeight;
    return rect;
}

// --- layout ---

void CZUVIPlannerViewMulti::ResourceRun(const CZUVIAppointmentArray& apps, UINT nResourceID, CZUVIAppointmentArray& run)
{
    run.RemoveAll();
    // Skips to the first entry with the id and copies until the id changes or a null entry comes.
    // For ids 1, 1, 2, 2, 3 and resource 2 that is the third and fourth entry. The list must be
    // grouped by resource: entries after a gap are not picked up.
    INT_PTR i = 0;
    while (i < apps.GetSize() && (apps[i] == nullptr || apps[i]->GetResourceID() != nResourceID))
        ++i;
    for (; i < apps.GetSize() && apps[i] != nullptr && apps[i]->GetResourceID() == nResourceID; ++i)
        run.Add(apps[i]);
}

// The all-day band is shared by all sub-columns, so it needs the rows of the fullest one. If one
// resource has three bars on a day and another has one, the result is 3. It is at least 1, even
// without resources or appointments.
int CZUVIPlannerViewMulti::CountAllDayRows() const
{
    const int nDays = std::max(GetViewDuration(), 1);
    const CZUVIAppointmentArray* lists[2];
    const int nLists = GetPlacedLists(lists);
    int nMost = 1;
    for (const XResource& resource : m_arResources)
    {
        CArray<int, int> counters;
        counters.SetSize(nDays);
        for (int l = 0; l < nLists; ++l)
        {
            CZUVIAppointmentArray run;
            ResourceRun(*lists[l], resource.m_nResourceID, run);
            CountAllDay(run, counters);
        }
        for (INT_PTR d = 0; d < counters.GetSize(); ++d)
            nMost = std::max(nMost, counters[d]);
    }
    return nMost;
}

void CZUVIPlannerViewMulti::AdjustRects()
{
    // The base class has to run first: it sets up m_ViewRects, which is divided below.
    CZUVIPlannerViewDay::AdjustRects();
    if (m_arResources.empty())
        UpdateResources();
    const size_t nDays = size_t(m_ViewRects.GetSize());
    for (XResource& resource : m_arResources)
    {
        resource.m_bToolTip = FALSE;
        // Every resource gets exactly one rectangle per day, so other methods can use the day as
        // index. The tool tip flag is dropped as well, because the width it was measured against
        // may have changed; AdjustCaptionFormat sets it anew.
        resource.m_arRects.assign(nDays, CRect());
    }
    if (m_arResources.empty())
        return;
    const int nCount = int(m_arResources.size());
    for (size_t d = 0; d < nDays; ++d)
    {
        const CRect& rectDay = m_ViewRects[INT_PTR(d)];
        const int w = RoundHalfUp(double(rectDay.Width()) / nCount);
        for (int r = 0; r < nCount; ++r)
        {
            CRect rect(rectDay.left + r * w, rectDay.top, rectDay.left + (r + 1) * w, rectDay.bottom);
            // The last sub-column absorbs the rounding, so the day is filled exactly. A day 100
            // pixels wide with three resources gives w = 33 and columns 0 to 33, 33 to 66 and 66
            // to 100.
            if (r == nCount - 1)
                rect.right = rectDay.right;
            m_arResources[size_t(r)].m_arRects[d] = rect;
        }
    }
}

void CZUVIPlannerViewMulti::AdjustAppointments()
{
    const CZUVIAppointmentArray* lists[2];
    const int nLists = GetPlacedLists(lists);
    // With nothing to place, or while the day rectangles do not match the duration, only the
    // scroll icons of an earlier pass are removed. The loops below rely on one rectangle per day.
    if ((GetQueriedAppointments().IsEmpty() && m_arDragApps.IsEmpty()) || m_ViewRects.GetSize() != GetViewDuration())
    {
        ClearUpDownRects();
        return;
    }
    const CPlacedIndexHold index(*this, TRUE, FALSE);
    // Sub-columns of consecutive days do not touch: their pieces never merge.
    for (int l = 0; l < nLists; ++l)
        for (INT_PTR i = 0; i < lists[l]->GetSize(); ++i)
            if ((*lists[l])[i] != nullptr)
                (*lists[l])[i]->SetConcatenateDraw(FALSE);
    const BOOL bNoStrip = (GetDrawFlags() & ZUVI_PLANNER_DRAW_VIEW_NO_DURATION) != 0;
    for (const XResource& resource : m_arResources)
    {
        // The control's appointments first, then the preview, each list by itself.
        const CZUVIAppointmentArray* ordered[2] = {&GetQueriedAppointments(), &m_arDragApps};
        for (int l = 0; l < nLists; ++l)
        {
            CZUVIAppointmentArray run;
            // The run is cut out before it is indexed, so each resource is placed without regard
            // to the others: appointments of two resources at the same hour do not narrow each
            // other.
            ResourceRun(*ordered[l], resource.m_nResourceID, run);
            CPlacedList placedRun;
            IndexPlaced(run, FALSE, TRUE, placedRun);
            for (size_t d = 0; d < resource.m_arRects.size(); ++d)
            {
                const COleDateTime date = m_DateStart + COleDateTimeSpan(LONG(d), 0, 0, 0);
                const CRect& rectColumn = resource.m_arRects[d];
                CDayList dayList;
                CDayList allDay;
                CollectDay(placedRun, RangeDayOf(date), TRUE, dayList, allDay);
                // When the duration strip is switched off, timed appointments start one pixel
                // further right in every day but the first: a column at 200 is filled from 201.
                PlaceTimed(date, rectColumn, rectColumn.left + (d > 0 && bNoStrip ? 1 : 0), dayList);
                StackAllDay(allDay, date, rectColumn);
            }
        }
    }
    // Runs after the loops above, once all resources have their rectangles, because each call
    // covers a whole day with all its sub-columns.
    for (int d = 0; d < m_ViewRects.GetSize(); ++d)
        CheckVisibleAppointments(m_DateStart + COleDateTimeSpan(d, 0, 0, 0), m_rectApps, FALSE);
    AdjustUpDownIcons(FALSE);
    m_bLayoutChanged = TRUE;
}

void CZUVIPlannerViewMulti::StackAllDay(const CDayList& allDay, const COleDateTime& date, const CRect& rectColumn)
{
    // The header scroll position moves the stack up by whole bars. With a header of 40, rows of 18
    // and position 1, y is 41 - 20 = 21: the first bar lies above the band, where the clip in
    // OnPaint cuts it off, and the second starts at 41.
    const int y = m_nHeaderHeight + 1 - (m_nRowHeight + 2) * m_ScrollHeader.nPos;
    const int nPitch = m_nRowHeight + 2;
    // Starts empty on each call, so days and resources are stacked independently and the entries
    // of allDay take rows 0, 1, 2 in their order.
    std::vector<bool> taken;
    for (const XPlaced* pEntry : allDay)
    {
        // The lowest row free on this day: a multi-day bar may stand on other rows on other days.
        size_t nRow = 0;
        while (nRow < taken.size() && taken[nRow])
            ++nRow;
        if (nRow == taken.size())
            taken.push_back(true);
        else
            taken[nRow] = true;
        const int top = y + int(nRow) * nPitch;
        pEntry->pApp->SetDrawRect(CRect(rectColumn.left, top, rectColumn.right, top + m_nRowHeight), date);
    }
}

void CZUVIPlannerViewMulti::AdjustCaptionFormat(CDC* pDC)
{
    CZUVIPlannerViewDay::AdjustCaptionFormat(pDC);
    for (XResource& resource : m_arResources)
    {
        // Before the first AdjustRects, or with no days, there is no width to compare with, and
        // front() on an empty vector would be undefined.
        if (resource.m_arRects.empty())
            continue;
        // The text needs a margin of two pixels. In a column of 80, a text of 77 fits, since 79 is
        // less than 80, while one of 78 gets a tool tip. The first day's column stands for all
        // days.
        const BOOL bToolTip =
            pDC->GetTextExtent(resource.m_strDescription).cx + 2 >= resource.m_arRects.front().Width();
        if (bToolTip != resource.m_bToolTip)
        {
            resource.m_bToolTip = bToolTip;
            m_bLayoutChanged = TRUE;
        }
    }
}

int CZUVIPlannerViewMulti::HitTestArea(const CPoint& point) const
{
    const int nArea = CZUVIPlannerViewDay::HitTestArea(point);
    // The header's lower half is the resource line: with a height of 40 it covers y from 20 to 39.
    // GetResourceFromPoint splits the header at the same height, so the two must be changed
    // together.
    if (nArea == HITTEST_HEADER && point.y >= m_nHeaderHeight / 2 && point.y < m_nHeaderHeight)
        return HITTEST_HEADER_RESOURCE;
    return nArea;
}

// --- tool tips and accessibility ---

void CZUVIPlannerViewMulti::UpdateToolTips()
{
    if (m_pPlanner == nullptr)
        return;
    for (const XResource& resource : m_arResources)
    {
        // Only captions that do not fit are registered, one area per day, each covering the
        // resource line of its sub-column.
        if (!resource.m_bToolTip)
            continue;
        for (const CRect& rect : resource.m_arRects)
            AddToolTip(CRect(rect.left, m_nHeaderHeight / 2, rect.right, m_nHeaderHeight));
    }
}

CString CZUVIPlannerViewMulti::GetToolTipText(const CPoint& point) const
{
    if (HitTestArea(point) == HITTEST_HEADER_RESOURCE)
        if (const XResource* pResource = FindResource(GetResourceFromPoint(point)))
            return pResource->m_strDescription;
    return CZUVIPlannerViewDay::GetToolTipText(point);
}

CString CZUVIPlannerViewMulti::GetAccName() const
{
    const CString strName = CZUVIPlannerViewDay::GetAccName();
    if (m_pPlanner == nullptr || !m_pPlanner->IsMultiResourceStorage())
        return strName;
    const auto* pStorage = static_cast<const CZUVIAppointmentBaseMultiStorage*>(m_pPlanner->GetStorage());
    const auto* pInfo = dynamic_cast<const CZUVIAppointmentResourceInfo*>(
        pStorage->GetResourceInfo(m_pPlanner->GetCurrentResourceID()));
    // A resource without info or description leaves the day view's name as it is, so the name
    // never starts with a bare separator.
    if (pInfo == nullptr || pInfo->GetDescription().IsEmpty())
        return strName;
    return pInfo->GetDescription() + L". " + strName;
}

// --- painting ---

void CZUVIPlannerViewMulti::OnPaint(CDC* pDC, const CRect& rectClient)
{
    // Painted from back to front: cells, duration strips, the all-day band, the time bar, timed
    // appointments, icons and finally the captions. Moving a step up would let later ones cover
    // it.
    OnDrawClient(pDC, m_rectApps);
    OnDrawMultiDayBars(pDC);
    if (m_nHeaderAllDayHeight > 0)
    {
        const CRect rectBand(m_rectApps.left, m_rectApps.top - m_nHeaderAllDayHeight, m_rectApps.right, m_rectApps.top);
        OnDrawHeaderAllDay(pDC, rectBand);
        CZUVIClipSelector clip(*pDC);
        clip.SelectRect(rectBand);
        OnDrawAppointments(pDC, rectBand, planner_dates::ZeroDate());
    }
    if (!m_rectTimeBar.IsRectEmpty())
        OnDrawTimeBar(pDC, m_rectTimeBar, IsCurrentTimeVisible());
    {
        // The block limits the life of the clip, so that the icons and captions drawn after it are
        // not cut to m_rectApps.
        CZUVIClipSelector clip(*pDC);
        clip.SelectRect(m_rectApps);
        OnDrawAppointments(pDC, m_rectApps, planner_dates::ZeroDate());
    }
    OnDrawUpDownIcons(pDC);
    if (m_nHeaderHeight != 0)
    {
        // The bottom row of the header is kept for the resources. With a header of 40 and rows of
        // 20 the day captions take 0 to 20 and the resource captions 20 to 40.
        const int nCaptions = rectClient.top + m_nHeaderHeight - m_nRowHeight;
        OnDrawHeader(pDC, CRect(m_rectApps.left, rectClient.top, rectClient.right, nCaptions));
        OnDrawResourceHeader(pDC, CRect(m_rectApps.left, nCaptions, rectClient.right, nCaptions + m_nRowHeight));
    }
    CheckLayoutChanged();
}

void CZUVIPlannerViewMulti::GetWorkRows(const XResource& resource, int& nFirst, int& nLast) const
{
    const COleDateTime& start = resource.m_dtWorkStart;
    const COleDateTime& end = resource.m_dtWorkEnd;
    // Only the time of day is compared, and the start must come first. Hours from 22:00 to 06:00
    // give 1320 and 360 minutes, so such a resource, like one with equal or invalid times, gets
    // the control's hours.
    if (planner_dates::IsValidDate(start) && planner_dates::IsValidDate(end) &&
        planner_dates::MinuteOfDay(start) < planner_dates::MinuteOfDay(end))
    {
        nFirst = WorkRow(start.GetHour(), start.GetMinute());
        nLast = WorkRow(end.GetHour(), end.GetMinute());
        return;
    }
    nFirst = WorkRow(GetFirstWorkingHour(TRUE), GetFirstWorkingMinute(TRUE));
    nLast = WorkRow(GetLastWorkingHour(TRUE), GetLastWorkingMinute(TRUE));
}

void CZUVIPlannerViewMulti::OnDrawClient(CDC* pDC, const CRect& rect)
{
    XCellPaint paint;
    PrepareCellPaint(paint, rect);
    CZUVIPenSelector pen(*pDC, MultiTheme()->GetPlannerHourLineColor(this));
    OnFillBackground(pDC, rect, FALSE);
    MultiTheme()->SetPlannerViewDrawContext(0, 0);
    const UINT nCurrent = m_pPlanner->GetCurrentResourceID();
    for (const XResource& resource : m_arResources)
    {
        int nWorkFirst = 0;
        int nWorkLast = 0;
        GetWorkRows(resource, nWorkFirst, nWorkLast);
        for (size_t d = 0; d < resource.m_arRects.size(); ++d)
            PaintColumnCells(pDC, paint, resource.m_arRects[d], m_DateStart + COleDateTimeSpan(LONG(d), 0, 0, 0),
                             resource.m_nResourceID, nWorkFirst, nWorkLast, resource.m_nResourceID == nCurrent, FALSE);
    }
    // The edges are a second pass over all columns, so that no neighbour's cells are painted over
    // a line. The very first column is passed FALSE, having no column to its left.
    for (size_t d = 0; d < size_t(m_ViewRects.GetSize()); ++d)
        for (size_t r = 0; r < m_arResources.size(); ++r)
            if (d < m_arResources[r].m_arRects.size())
                PaintColumnEdge(pDC, paint, m_arResources[r].m_arRects[d], d > 0 || r > 0);
}

void CZUVIPlannerViewMulti::OnDrawHeaderAllDay(CDC* pDC, const CRect& rcAllDay)
{
    MultiTheme()->OnFillPlannerHeaderAllDay(pDC, this, rcAllDay);
    const size_t nDays = size_t(m_ViewRects.GetSize());
    if (nDays * m_arResources.size() > 1)
    {
        CZUVIPenSelector pen(*pDC, MultiTheme()->GetPlannerHourLineColor(this));
        for (size_t d = 0; d < nDays; ++d)
            for (size_t r = 0; r < m_arResources.size(); ++r)
            {
                if ((d == 0 && r == 0) || d >= m_arResources[r].m_arRects.size())
                    continue;
                // Each separator stands on the left edge of a sub-column; the first one is skipped
                // above. LineTo leaves out its end point, so the line stops short of the band's
                // bottom edge.
                const int x = m_arResources[r].m_arRects[d].left;
                pDC->MoveTo(x, rcAllDay.top);
                pDC->LineTo(x, rcAllDay.bottom - 1);
            }
    }
    const COleDateTime today = planner_dates::CutToDay(COleDateTime::GetCurrentTime());
    const UINT nCurrent = m_pPlanner->GetCurrentResourceID();
    for (size_t d = 0; d < nDays; ++d)
    {
        for (const XResource& resource : m_arResources)
        {
            if (d >= resource.m_arRects.size())
                continue;
            const CRect& column = resource.m_arRects[d];
            MultiTheme()->OnDrawPlannerHeaderAllDayItem(
                pDC, this, CRect(column.left, rcAllDay.top, column.right, rcAllDay.bottom - 1), FALSE,
                IsDaySelected(int(d)) && resource.m_nResourceID == nCurrent);
        }
        // The match is exact, so it needs m_DateStart to lie at midnight. Today is marked once
        // across the whole day, after the sub-columns, while the selection above is marked per
        // resource.
        if (m_DateStart + COleDateTimeSpan(LONG(d), 0, 0, 0) == today)
        {
            const CRect& rectDay = m_ViewRects[INT_PTR(d)];
            MultiTheme()->OnDrawPlannerHeaderAllDayItem(
                pDC, this, CRect(rectDay.left, rcAllDay.top, rectDay.right, rcAllDay.bottom - 1), TRUE, FALSE);
        }
    }
}

void CZUVIPlannerViewMulti::OnDrawMultiDayBars(CDC* pDC)
{
    if ((GetDrawFlags() & ZUVI_PLANNER_DRAW_VIEW_NO_DURATION) != 0 || m_ViewRects.IsEmpty())
        return;
    const int nStrip = ZUVIGlobalUtils.ScaleForDpi(6);
    const int m = GetMinutesPerRow();
    const CZUVIAppointmentArray* lists[2];
    const int nLists = GetPlacedLists(lists);
    for (int l = 0; l < nLists; ++l)
        for (INT_PTR i = 0; i < lists[l]->GetSize(); ++i)
        {
            CZUVIAppointment* pApp = (*lists[l])[i];
            if (pApp == nullptr || !IsAllDayShaped(pApp) || pApp->GetDurationColor() == CZUVIAppointment::kNoColor ||
                (lists[l] == &GetQueriedAppointments() && IsHiddenByMove(pApp)))
                continue;
            const XResource* pResource = FindResource(pApp->GetResourceID());
            if (pResource == nullptr)
                continue;
            // The range is cut to the visible days, and the two flags remember which end was cut:
            // a cut end has no time of its own in the view, so its strip runs to the edge of the
            // day.
            COleDateTime s = planner_dates::CutToDay(pApp->GetStart());
            COleDateTime e = planner_dates::CutToDay(pApp->GetFinish());
            const BOOL bStartCut = s < m_DateStart;
            const BOOL bEndCut = e > planner_dates::CutToDay(m_DateEnd);
            if (bStartCut)
                s = m_DateStart;
            if (bEndCut)
                e = planner_dates::CutToDay(m_DateEnd);
            // nTo is one past the last day. In a view from Monday to Friday, an appointment from
            // Tuesday to Thursday has nFrom = 1 and nTo = 1 + 2 + 1 = 4, which covers columns 1, 2
            // and 3.
            const int nFrom = int(planner_dates::WholeDays(m_DateStart, s));
            const int nTo = std::min(nFrom + int(planner_dates::WholeDays(s, e)) + 1, int(pResource->m_arRects.size()));
            // The appointment's own colour: the theme's choice does not apply here.
            CBrush brush;
            brush.CreateSolidBrush(pApp->GetDurationColor());
            for (int d = std::max(nFrom, 0); d < nTo; ++d)
            {
                const CRect& column = pResource->m_arRects[size_t(d)];
                CRect bar(column.left, column.top - 1, column.left + nStrip + 1,
                          column.top - 1 + m_nRowHeight * GetRowsPerDay());
                bar.DeflateRect(1, 0);
                if (!pApp->IsAllDay())
                {
                    // Only timed strips follow the vertical scrolling; an all-day strip covers the
                    // column at any scroll position.
                    bar.OffsetRect(0, -GetFirstViewRow() * m_nRowHeight);
                    const COleDateTime& finish = pApp->GetFinish();
                    const COleDateTime& start = pApp->GetStart();
                    // The bottom must be set before the top moves, since both are measured from
                    // the start of the day in bar.top. With rows of 20 pixels for 30 minutes, a
                    // finish at 14:00 is 840 minutes, or 560 pixels down, and a start at 10:00 is
                    // 400 pixels down.
                    if (d == nTo - 1 && !bEndCut)
                        bar.bottom =
                            bar.top + RoundHalfUp(double(m_nRowHeight) * planner_dates::MinuteOfDay(finish) / m);
                    if (d == nFrom && !bStartCut)
                        bar.top += RoundHalfUp(double(m_nRowHeight) * planner_dates::MinuteOfDay(start) / m);
                }
                bar.IntersectRect(bar, column);
                pDC->FillRect(bar, &brush);
            }
        }
}

void CZUVIPlannerViewMulti::OnDrawResourceHeader(CDC* pDC, const CRect& rcRow)
{
    const BOOL bBold = (GetDrawFlags() & ZUVI_PLANNER_DRAW_VIEW_CAPTION_BOLD) != 0;
    CZUVIObjectSelector font(*pDC, bBold ? HGDIOBJ(GetFont(TRUE, FALSE)) : nullptr);
    for (size_t d = 0; d < size_t(m_ViewRects.GetSize()); ++d)
    {
        CRect row = rcRow;
        row.left = m_ViewRects[INT_PTR(d)].left;
        row.right = m_ViewRects[INT_PTR(d)].right;
        // Tested before front() and the day index are used: without resources, or with fewer
        // rectangles than days, the day gets no resource captions.
        if (m_arResources.empty() || d >= m_arResources.front().m_arRects.size())
            continue;
        OnDrawHeader(pDC, row, m_arResources.front().m_arRects[d].Width());
        for (const XResource& resource : m_arResources)
        {
            const CRect cell(resource.m_arRects[d].left, row.top, resource.m_arRects[d].right, row.bottom);
            MultiTheme()->SetPlannerDrawingHeader(TRUE);
            const COLORREF clrText = OnFillCaption(pDC, cell, FALSE, FALSE, FALSE);
            OnDrawCaptionText(pDC, cell, resource.m_strDescription, clrText, resource.m_bToolTip ? 0 : 1, FALSE);
        }
    }
}
