/*
 * Routes a connector in three right-angled stretches by working out anchors 1 and 2 from the
 * resolved ends, an orientation and a ratio along it. The state is held twice: the settled
 * anchors, handle and ratio, and a track set used during a drag. In both, the ratio gives the
 * handle through CalcSegmentHandle, and UpdateElbowPoints derives the bends from it. A drag of the
 * middle segment enters at BeginTrackPoint, changes the track set in TrackSegment, and ends in
 * EndTrackPoint, which copies the track ratio to the settled one or throws it away.
 */
#include "uilib/visual/diagram/ZUVIDiagramElbowConnector.h"

#include "uilib/visual/diagram/ZUVIDiagramShelfConnector.h"
#include "uilib/visual/diagram/ZUVIDiagramVisualContainer.h"
#include "uilib/visual/objects/ZUVIVisualCursors.h"

#include <cmath>

IMPLEMENT_DYNCREATE(CZUVIDiagramElbowConnector, CZUVIDiagramConnector)

CZUVIDiagramElbowConnector::CZUVIDiagramElbowConnector(int orientation, CZUVIVisualContainer* pContainer)
    : m_nOrientation(orientation)
{
    if (pContainer != nullptr)
        pContainer->Add(this, TRUE);
}

void CZUVIDiagramElbowConnector::CopyFrom(const CZUVIBaseVisualObject& src)
{
    if (&src == this)
        return;
    // The base part is copied before the cast, so a source of another class still passes on what
    // the two share.
    CZUVIDiagramConnector::CopyFrom(src);
    const auto* pElbow = DYNAMIC_DOWNCAST(CZUVIDiagramElbowConnector, const_cast<CZUVIBaseVisualObject*>(&src));
    if (pElbow == nullptr)
        return;
    m_nOrientation = pElbow->m_nOrientation;
    m_ptSegmentHandle = pElbow->m_ptSegmentHandle;
    m_dblSegmentRatio = pElbow->m_dblSegmentRatio;
}

BOOL CZUVIDiagramElbowConnector::SetSelected(BOOL bSelect)
{
    // The track ratio is loaded before the base call, so any bends rebuilt during selection
    // already start from the settled ratio.
    if (bSelect)
        m_dblTrackSegmentRatio = m_dblSegmentRatio;
    return CZUVIDiagramConnector::SetSelected(bSelect);
}

void CZUVIDiagramElbowConnector::SetOrientation(int orientation)
{
    m_nOrientation = orientation;
    // The ratio is kept across the change: .25 measured along x becomes .25 measured along y, and
    // both anchor sets are rebuilt to match.
    TrackFreePoints();
    SetDirty(TRUE, FALSE);
}

// --- routing -------------------------------------------------------------------------------------

int CZUVIDiagramElbowConnector::CalcOrientation(const CZUVIPoint& start, const CZUVIPoint& end) const
{
    if (m_nOrientation != Automatic)
        return m_nOrientation;
    // Ends (0, 0) and (100, 40) give Horizontal, since 100 >= 40; equal distances also give
    // Horizontal. With Automatic the result can therefore flip while an end is being moved.
    return std::fabs(start.x - end.x) >= std::fabs(start.y - end.y) ? Horizontal : Vertical;
}

CZUVIPoint CZUVIDiagramElbowConnector::CalcSegmentHandle(const CZUVIPoint& start, const CZUVIPoint& end,
                                                         double ratio) const
{
    // Starts from the midpoint and replaces one coordinate. Ends (0, 0) and (100, 40) with ratio
    // .25 give (25, 20), the middle of the upright segment at x = 25.
    CZUVIPoint handle((start.x + end.x) / 2., (start.y + end.y) / 2., (start.z + end.z) / 2.);
    if (CalcOrientation(start, end) == Horizontal)
        handle.x = start.x + (end.x - start.x) * ratio;
    else
        handle.y = start.y + (end.y - start.y) * ratio;
    return handle;
}

double CZUVIDiagramElbowConnector::CalcSegmentRatio(const CZUVIPoint& start, const CZUVIPoint& end,
                                                    const CZUVIPoint& point) const
{
    const BOOL bHorizontal = CalcOrientation(start, end) == Horizontal;
    const double coordinate = bHorizontal ? point.x : point.y;
    const double span = bHorizontal ? end.x - start.x : end.y - start.y;
    // Ends with no distance along the axis would divide by zero below, so they give the halfway
    // ratio.
    if (coordinate == 0. || span == 0.)
        return .5;
    // The inverse of CalcSegmentHandle. The signed span makes it work for ends in reverse order:
    // start 100, end 0 and point 75 give -25 / -100 = .25.
    return (coordinate - (bHorizontal ? start.x : start.y)) / span;
}

BOOL CZUVIDiagramElbowConnector::GetEnds(const Anchors& anchors, BOOL bTracking, CZUVIPoint& start,
                                         CZUVIPoint& end) const
{
    const CZUVIDiagramVisualContainer* pContainer = GetDiagramContainer();
    // On FALSE, start and end keep the values the caller gave them, and SetSegmentHandle relies on
    // that.
    if (pContainer == nullptr || anchors.GetSize() < 4)
        return FALSE;
    start = pContainer->GetAnchorPosition(anchors[0], bTracking);
    end = pContainer->GetAnchorPosition(anchors[3], bTracking);
    return TRUE;
}

void CZUVIDiagramElbowConnector::UpdateElbowPoints(Anchors& anchors, CZUVIPoint& handle, double ratio,
                                                   BOOL bTracking) const
{
    CZUVIPoint start, end;
    // Without resolvable ends the anchors and the handle stay as they were.
    if (!GetEnds(anchors, bTracking, start, end))
        return;
    handle = CalcSegmentHandle(start, end, ratio);
    if (CalcOrientation(start, end) == Horizontal)
    {
        // Both bends share handle.x, which makes the middle segment upright: ends (0, 0) and (100,
        // 40) with handle x 25 bend at (25, 0) and (25, 40). They are stored as free anchors, so a
        // bend carries no binding to an element.
        anchors[1] = CZUVIDiagramAnchorPoint::Free(CZUVIPoint(handle.x, start.y));
        anchors[2] = CZUVIDiagramAnchorPoint::Free(CZUVIPoint(handle.x, end.y));
    }
    else
    {
        anchors[1] = CZUVIDiagramAnchorPoint::Free(CZUVIPoint(start.x, handle.y));
        anchors[2] = CZUVIDiagramAnchorPoint::Free(CZUVIPoint(end.x, handle.y));
    }
}

void CZUVIDiagramElbowConnector::SetSegmentHandle(const CZUVIPoint& point)
{
    if (point == CZUVIPoint() || GetAnchorCount() != 4)
    {
        m_dblSegmentRatio = m_dblTrackSegmentRatio = .5;
        m_ptSegmentHandle = CZUVIPoint();
    }
    else
    {
        // The anchors' own points serve as a fallback: if GetEnds fails, for example before the
        // connector is in a diagram, the ratio is still taken from these coordinates.
        CZUVIPoint start = m_arAnchors[0].m_ptNullAnchor, end = m_arAnchors[3].m_ptNullAnchor;
        GetEnds(m_arAnchors, FALSE, start, end);
        m_dblSegmentRatio = m_dblTrackSegmentRatio = CalcSegmentRatio(start, end, point);
        // The handle is recomputed and not taken from the point, because it must sit in the middle
        // of the segment: between (0, 0) and (100, 40) the point (25, 7) becomes (25, 20).
        m_ptSegmentHandle = CalcSegmentHandle(start, end, m_dblSegmentRatio);
    }
    TrackFreePoints();
    SetDirty(TRUE, FALSE);
}

void CZUVIDiagramElbowConnector::TrackFreePoints()
{
    // The base goes first so that the bends computed here are the ones that remain. Each anchor
    // set uses its own ratio and its own end positions.
    CZUVIDiagramConnector::TrackFreePoints();
    UpdateElbowPoints(m_arAnchors, m_ptSegmentHandle, m_dblSegmentRatio, FALSE);
    UpdateElbowPoints(m_arTrackAnchors, m_ptTrackSegmentHandle, m_dblTrackSegmentRatio, TRUE);
}

void CZUVIDiagramElbowConnector::ApplyTrackingPoints(BOOL bApply)
{
    CZUVIDiagramConnector::ApplyTrackingPoints(bApply);
    if (!bApply)
        return;
    m_dblSegmentRatio = m_dblTrackSegmentRatio;
    // The settled bends are computed again from the settled ends, after the base call has run.
    UpdateElbowPoints(m_arAnchors, m_ptSegmentHandle, m_dblSegmentRatio, FALSE);
}

// --- dragging the middle segment -----------------------------------------------------------------

int CZUVIDiagramElbowConnector::HitTestPoint(const CZUVIPoint& pt, int& index) const
{
    const int code = CZUVIDiagramConnector::HitTestPoint(pt, index);
    const Anchors& anchors = m_bIsSelected ? m_arTrackAnchors : m_arAnchors;
    CZUVIPoint start, end;
    if (GetEnds(anchors, m_bIsSelected, start, end))
    {
        const CZUVIPoint& handle = m_bIsSelected ? m_ptTrackSegmentHandle : m_ptSegmentHandle;
        // The scroll offset is taken off the stored handle, so pt is expected in scrolled
        // coordinates. This test overrides whatever the base found at the same place.
        if (GetHandleRect(handle.x - m_ptScrollOffset.x, handle.y - m_ptScrollOffset.y).PtInRect(pt))
        {
            const BOOL bHorizontal = CalcOrientation(start, end) == Horizontal;
            // IsTrackingSegment accepts both indexes as the middle segment; the returned code
            // tells OnSetCursor which way it can be moved.
            index = bHorizontal ? 1 : 2;
            return bHorizontal ? HTLEFT : HTTOP;
        }
    }
    // The bends follow the middle segment: they are not dragged one by one.
    if (code > kInteriorHandleBase)
    {
        index = -1;
        return 0;
    }
    return code;
}

BOOL CZUVIDiagramElbowConnector::OnSetCursor(const CZUVIPoint& pt)
{
    const int code = HitTest(pt);
    if (code != HTLEFT && code != HTTOP)
        return CZUVIDiagramConnector::OnSetCursor(pt);
    visualcursors::SetStandardCursor(code == HTLEFT ? IDC_SIZEWE : IDC_SIZENS);
    return TRUE;
}

void CZUVIDiagramElbowConnector::BeginTrackPoint(const CZUVIDiagramAnchorPoint& anchor)
{
    // The base call has to come first: IsTrackingSegment reads m_nTrackedIndex, which is not set
    // here.
    CZUVIDiagramConnector::BeginTrackPoint(anchor);
    if (IsTrackingSegment())
        m_dblTrackSegmentRatio = m_dblSegmentRatio;
}

void CZUVIDiagramElbowConnector::SetSegmentHandleMarker()
{
    // A handle at the origin counts as not yet computed and gets no marker.
    if (m_ptTrackSegmentHandle == CZUVIPoint())
        return;
    m_mapTrackHandles.SetAt(kSegmentHandle, GetHandleRect(m_ptTrackSegmentHandle.x, m_ptTrackSegmentHandle.y));
    NotifyHitAreaChanged();
}

BOOL CZUVIDiagramElbowConnector::TrackSegment(const CZUVIPoint& pt)
{
    CZUVIPoint start, end;
    if (!IsTrackingSegment() || !GetEnds(m_arTrackAnchors, TRUE, start, end))
        return FALSE;
    // The mouse point is reduced to a ratio first, so movement along the segment has no effect.
    // Only the track ratio is changed here; the settled one waits for EndTrackPoint.
    m_dblTrackSegmentRatio = CalcSegmentRatio(start, end, pt);
    m_ptTrackSegmentHandle = CalcSegmentHandle(start, end, m_dblTrackSegmentRatio);
    TrackFreePoints();
    SetSegmentHandleMarker();
    return TRUE;
}

void CZUVIDiagramElbowConnector::EndTrackPoint(BOOL bApply)
{
    // Drags of anything but the middle segment are finished by the base; a segment drag is
    // finished below without it.
    if (m_nTrackedIndex < 0 || !IsTrackingSegment())
    {
        CZUVIDiagramConnector::EndTrackPoint(bApply);
        return;
    }
    if (bApply)
    {
        // The ratio must be copied before the bends are rebuilt from it. An empty tracking
        // rectangle is not applied.
        m_dblSegmentRatio = m_dblTrackSegmentRatio;
        UpdateElbowPoints(m_arAnchors, m_ptSegmentHandle, m_dblSegmentRatio, FALSE);
        if (!m_rectTrack.IsRectEmpty())
            SetRect(m_rectTrack, FALSE);
    }
    else
        m_dblTrackSegmentRatio = m_dblSegmentRatio;
    // Ends the drag; from here on IsTrackingSegment returns FALSE.
    m_nTrackedIndex = -1;
}

void CZUVIDiagramElbowConnector::SetTrackingRect(const CZUVIRect& rect)
{
    // Rejected before anything is changed, so the earlier tracking rectangle and handles stay in
    // force.
    if (IsBelowMinSize(rect))
        return;
    CZUVIDiagramConnector::SetTrackingRect(rect);
    diagramrouting::RemoveBendHandles(m_mapTrackHandles);
    // The marker is put in last, so that neither step before it can take it out of the map.
    SetSegmentHandleMarker();
}
