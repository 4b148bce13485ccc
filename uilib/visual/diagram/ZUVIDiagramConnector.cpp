/*
 * Draws, hit-tests and edits a line that runs through a list of anchors, each either a free point
 * or bound to an item whose position the container works out. The committed shape is in
 * m_arAnchors; while the line is selected, m_arTrackAnchors holds the shape being dragged, which
 * SetRect or EndTrackPoint writes back. The rectangle follows from the anchors, so code that has
 * changed the anchors calls the base class's SetRect and not this class's, which would move the
 * free points again. Drawing goes arrows first, then the line, because each arrow leaves behind
 * the offset at which the line has to end.
 */
#include "uilib/visual/diagram/ZUVIDiagramConnector.h"

#include "uilib/graphics/resources/ZUVIComplexGeometry.h"
#include "uilib/graphics/geometry/ZUVIGeometry.h"
#include "uilib/graphics/managers/ZUVIGraphicsManager.h"
#include "uilib/graphics/resources/ZUVIPolygonGeometry.h"
#include "uilib/graphics/types/ZUVIPolygonMath.h"
#include "uilib/visual/diagram/ZUVIDiagramVisualContainer.h"
#include "uilib/visual/objects/ZUVIVisualRects.h"
#include "uilib/visual/objects/ZUVIVisualCursors.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <memory>
#include <utility>

IMPLEMENT_DYNCREATE(CZUVIDiagramConnector, CZUVIDiagramVisualObject)

namespace diagramconnector
{
// The length of a line's piece in its drawn areas: short enough that a slanted line's pieces
// cover little beside it, long enough that a long line has few.
constexpr double kDrawnAreaPiece = 24.;

// TRUE when some of the segment from a to b lies inside the rectangle (which has an area).
BOOL SegmentMeetsRect(CZUVIPoint a, CZUVIPoint b, const CZUVIRect& rect)
{
    return ClipSegmentToRect(rect, a, b) != 0;
}

// How far, in line widths, a line's caps and anchors reach from its ends.
constexpr double kLineCapReach = 3.;
// The arrows' outlines join in mitres up to this many widths long.
constexpr float kArrowMiterLimit = 10.f;

// The arrow's points grown by the reach meet the rectangle.
BOOL ArrowMeetsRect(const CZUVIPointsArray& points, double reach, const CZUVIRect& rect)
{
    // The first point is read without a test, so the array must not be empty. DrawArrow comes here
    // only once a geometry was made, which takes all ArrowPointCount points.
    CZUVIRect box(points[0].x, points[0].y, points[0].x, points[0].y);
    for (INT_PTR i = 1; i < points.GetSize(); ++i)
        box = CZUVIRect(std::min(box.left, points[i].x), std::min(box.top, points[i].y),
                        std::max(box.right, points[i].x), std::max(box.bottom, points[i].y));
    const CZUVIRect drawn = visualrects::Grown(box, reach);
    // The comparisons are strict: boxes that only share an edge do not meet.
    return std::max(drawn.left, rect.left) < std::min(drawn.right, rect.right) &&
           std::max(drawn.top, rect.top) < std::min(drawn.bottom, rect.bottom);
}

// The arrow's local frame: u along the line from the tip, v across it.
struct LocalPoint
{
    double u;
    double v;
};

std::array<LocalPoint, CZUVIDiagramConnector::ArrowPointCount> ArrowFrame(double length, double width)
{
    // The entries are picked by the Arrow... indices, so their order must agree with those. The
    // width counts to each side of the line: length 12 and width 6 put the base corners at u = 12,
    // v = -6 and 6, the middle at u = 6 and the notch at u = 2 * 6 / 3 = 4.
    return {{{0., 0.},
             {length / 2., 0.},
             {length / 2., -width},
             {length / 2., width},
             {length, 0.},
             {length, -width},
             {length, width},
             {2. * width / 3., 0.}}};
}

CZUVIPoint Minus(const CZUVIPoint& a, const CZUVIPoint& b)
{
    return CZUVIPoint(a.x - b.x, a.y - b.y, 0.);
}
}  // namespace diagramconnector
using namespace diagramconnector;

void CZUVIDiagramArrow::CopyFrom(const CZUVIDiagramArrow& other)
{
    if (&other == this)
        return;
    m_nType = other.m_nType;
    m_dblLength = other.m_dblLength;
    m_dblWidth = other.m_dblWidth;
    // In place, so a reference to a brush handed out before stays good.
    SetFillBrush(other.GetFillBrush());
    SetOutlineBrush(other.GetOutlineBrush());
    // The offset belongs to the last drawing of this arrow, not to its settings; DrawArrow works
    // it out again for an arrow that has a shape.
    m_ptLineOffset = CZUVIPoint();
}

// While the arrow has no brushes of its own the reference is to CZUVIBrush::None(), so one taken
// then does not follow a brush that is set later.
const CZUVIBrush& CZUVIDiagramArrow::GetFillBrush() const
{
    return m_pBrushes != nullptr ? m_pBrushes->m_brFill : CZUVIBrush::None();
}

const CZUVIBrush& CZUVIDiagramArrow::GetOutlineBrush() const
{
    return m_pBrushes != nullptr ? m_pBrushes->m_brOutline : CZUVIBrush::None();
}

CZUVIDiagramArrow::Brushes& CZUVIDiagramArrow::EditBrushes()
{
    if (m_pBrushes == nullptr)
        m_pBrushes = std::make_unique<Brushes>();
    return *m_pBrushes;
}

// An empty brush makes no Brushes block when there is none, which keeps a plain arrow small. Once
// the block exists an empty brush is stored too, so that an earlier brush can be cleared.
void CZUVIDiagramArrow::SetFillBrush(const CZUVIBrush& brush)
{
    if (m_pBrushes != nullptr || !brush.IsEmpty())
        EditBrushes().m_brFill = brush;
}

void CZUVIDiagramArrow::SetOutlineBrush(const CZUVIBrush& brush)
{
    if (m_pBrushes != nullptr || !brush.IsEmpty())
        EditBrushes().m_brOutline = brush;
}

// The choice is made anew at each call, so an arrow without a fill of its own keeps following the
// line's brush when that changes. The reference is to the arrow's or the caller's own brush, not
// to a copy.
CZUVIBrush& CZUVIDiagramArrow::FillOr(CZUVIBrush& line)
{
    return m_pBrushes != nullptr && !m_pBrushes->m_brFill.IsEmpty() ? m_pBrushes->m_brFill : line;
}

CZUVIBrush& CZUVIDiagramArrow::OutlineOr(CZUVIBrush& line)
{
    return m_pBrushes != nullptr && !m_pBrushes->m_brOutline.IsEmpty() ? m_pBrushes->m_brOutline : line;
}

// A line's ports are its two ends.
CZUVIDiagramConnector::CZUVIDiagramConnector(CZUVIVisualContainer* pContainer) : CZUVIDiagramVisualObject(kEndPorts)
{
    m_brOutline = CZUVIBrush(CZUVIColor(RGB(128, 128, 128)), 1.);
    if (pContainer != nullptr)
        pContainer->Add(this, TRUE);
}

CZUVIDiagramConnector::~CZUVIDiagramConnector()
{
    // The container is told that each anchor lets go, so that it does not keep connections under
    // the id of a line that is gone. In a destructor the call resolves to this class's
    // DisconnectAll, even for a derived line.
    if (CZUVIDiagramVisualContainer* pContainer = GetDiagramContainer())
        DisconnectAll(pContainer);
}

// --- anchors and points --------------------------------------------------------------------------

const CZUVIDiagramAnchorPoint& CZUVIDiagramConnector::GetAnchor(int index) const
{
    return m_arAnchors.GetAt(index);
}

int CZUVIDiagramConnector::FindAnchor(const CZUVIDiagramAnchorPoint& anchor) const
{
    // Of several equal anchors the one with the lowest index is found, and -1 means none.
    for (int i = 0; i < GetAnchorCount(); ++i)
    {
        if (m_arAnchors[i] == anchor)
            return i;
    }
    return -1;
}

BOOL CZUVIDiagramConnector::InsertPoint(int index, const CZUVIPoint& point)
{
    // An index equal to the count is accepted and appends the point; CopyFrom builds its whole
    // list that way.
    if (index < 0 || index > GetAnchorCount())
        return FALSE;
    m_arAnchors.InsertAt(index, CZUVIDiagramAnchorPoint::Free(point));
    SetBoundingRect(FALSE);
    return TRUE;
}

void CZUVIDiagramConnector::AddAnchor(const CZUVIDiagramAnchorPoint& anchor)
{
    // Most lines have two anchors: the first takes room for those two alone, and later growth is
    // the array's own again.
    if (m_arAnchors.IsEmpty())
    {
        m_arAnchors.SetSize(0, kFirstAnchorRoom);
        m_arAnchors.Add(anchor);
        m_arAnchors.SetSize(1, 0);
    }
    else
        m_arAnchors.Add(anchor);
    SetBoundingRect(FALSE);
}

void CZUVIDiagramConnector::AddAnchors(const Anchors& anchors)
{
    // A described line's anchors take room for themselves alone: a copy is as large as what it copies.
    if (m_arAnchors.IsEmpty())
        m_arAnchors.Copy(anchors);
    else
        m_arAnchors.Append(anchors);
    SetBoundingRect(FALSE);
}

void CZUVIDiagramConnector::ReplaceAnchor(int index, const CZUVIDiagramAnchorPoint& anchor)
{
    CZUVIDiagramAnchorPoint& current = m_arAnchors.GetAt(index);
    // The tracking copy is changed only where it still equals the committed anchor, so a point
    // that is being dragged keeps its dragged place. The test has to come before current is
    // overwritten. Neither the rectangle nor the container's connections are brought up to date
    // here; both are left to the caller.
    if (index < m_arTrackAnchors.GetSize() && m_arTrackAnchors[index] == current)
        m_arTrackAnchors[index] = anchor;
    current = anchor;
}

void CZUVIDiagramConnector::SetBoundingRect(BOOL bRedraw)
{
    // The base version is called because this class's SetRect takes a new rectangle as a move or
    // resize and would shift the free anchors. Here it is the other way round: the anchors have
    // changed and the rectangle follows them.
    CZUVIDiagramVisualObject::SetRect(CalcBoundingRect(), bRedraw);
}

int CZUVIDiagramConnector::GetPoints(CZUVIPointsArray& points) const
{
    points.RemoveAll();
    const CZUVIDiagramVisualContainer* pContainer = GetDiagramContainer();
    // Without a container a bound anchor cannot be worked out from its item, so its m_ptNullAnchor
    // stands in for it.
    for (int i = 0; i < GetAnchorCount(); ++i)
        points.Add(pContainer != nullptr ? pContainer->GetAnchorPosition(m_arAnchors[i], FALSE)
                                         : m_arAnchors[i].m_ptNullAnchor);
    return int(points.GetSize());
}

int CZUVIDiagramConnector::GetTrackingPoints(CZUVIPointsArray& points) const
{
    points.RemoveAll();
    const CZUVIDiagramVisualContainer* pContainer = GetDiagramContainer();
    // Unlike GetPoints there is no fallback: without a container no points are given.
    if (pContainer == nullptr)
        return 0;
    for (INT_PTR i = 0; i < m_arTrackAnchors.GetSize(); ++i)
        points.Add(pContainer->GetAnchorPosition(m_arTrackAnchors[i], TRUE));
    return int(points.GetSize());
}

int CZUVIDiagramConnector::GetDisplayPoints(CZUVIPointsArray& points) const
{
    // A selected line shows its tracked shape, so a drag is seen before it is committed. When an
    // item it hangs on is selected too, the committed anchors are used instead.
    if (m_bIsSelected && !IsAnyAnchorItemSelected())
        GetTrackingPoints(points);
    else
        GetPoints(points);
    // The scroll offset is taken off here once, so callers can hold the points directly against a
    // mouse position or a clip rectangle and must not take it off again.
    for (INT_PTR i = 0; i < points.GetSize(); ++i)
        points[i] = CZUVIPoint(points[i].x - m_ptScrollOffset.x, points[i].y - m_ptScrollOffset.y, points[i].z);
    return int(points.GetSize());
}

void CZUVIDiagramConnector::GetDrawnAreas(std::vector<CZUVIRect>& areas) const
{
    // One unit for the rounding to whole pixels; the arrow heads reach out at the ends alone.
    const double reach = CZUVIDiagramVisualContainer::GetDrawOverhang(*this) + 1.;
    // The 2 inside the brackets is the extra width of a selected line, counted whether or not the
    // line is selected. With thickness 1 and scale 1 the reach is (1 + 2) * 1 + 2 = 5.
    const double lineReach = (m_dblThickness + 2.) * GetScaleRatioMid() + 2.;
    CZUVIPointsArray points;
    const int count = GetDisplayPoints(points);
    // A curve through three or more points does not keep to the straight pieces between them, so
    // it gets one area, its whole rectangle grown by the reach. The same goes for a line with
    // fewer than two points, which has no piece to walk.
    if (count < 2 || (m_nCurveType != 0 && count > 2))
    {
        const CZUVIRect rect = visualrects::Grown(visualrects::Normalized(GetRect()), reach);
        areas.push_back(visualrects::Shifted(rect, GetScrollOffset()));
        return;
    }
    for (int i = 1; i < count; ++i)
    {
        const CZUVIPoint& a = points[i - 1];
        const CZUVIPoint& b = points[i];
        // A segment 100 units long gives ceil(100 / 24) = 5 pieces of 20 units each. Coinciding
        // points would give 0 pieces and are raised to one, so the segment still has an area.
        const int pieces = std::max(1, int(std::ceil(std::hypot(b.x - a.x, b.y - a.y) / kDrawnAreaPiece)));
        for (int k = 0; k < pieces; ++k)
        {
            const double from = double(k) / pieces;
            const double to = double(k + 1) / pieces;
            const CZUVIRect piece(a.x + (b.x - a.x) * from, a.y + (b.y - a.y) * from, a.x + (b.x - a.x) * to,
                                  a.y + (b.y - a.y) * to);
            // Only the very first and very last piece of the line get the larger reach that covers
            // the arrow heads. On a line of one piece both tests hold for the same piece.
            const BOOL bEnd = (i == 1 && k == 0) || (i == count - 1 && k == pieces - 1);
            areas.push_back(visualrects::Grown(visualrects::Normalized(piece), bEnd ? reach : lineReach));
        }
    }
}

CZUVIRect CZUVIDiagramConnector::CalcBoundingRect() const
{
    // A selected line is measured by its tracking anchors at their tracked positions.
    // MoveTrackedPoint relies on this to get the rectangle of a shape that is not committed yet.
    const Anchors& anchors = m_bIsSelected ? m_arTrackAnchors : m_arAnchors;
    if (anchors.IsEmpty())
        return CZUVIRect();
    const CZUVIDiagramVisualContainer* pContainer = GetDiagramContainer();
    CZUVIRect rect;
    for (INT_PTR i = 0; i < anchors.GetSize(); ++i)
    {
        const CZUVIPoint pt = pContainer != nullptr ? pContainer->GetAnchorPosition(anchors[i], m_bIsSelected)
                                                    : anchors[i].m_ptNullAnchor;
        // The rectangle starts from the first point and not from the empty one, which would pull
        // in the origin: points (50, 50) and (80, 60) give 50, 50 to 80, 60.
        if (i == 0)
        {
            rect = CZUVIRect(pt.x, pt.y, pt.x, pt.y);
            continue;
        }
        rect = CZUVIRect(std::min(rect.left, pt.x), std::min(rect.top, pt.y), std::max(rect.right, pt.x),
                         std::max(rect.bottom, pt.y));
    }
    // A straight horizontal or vertical line still has an area to hit and draw.
    if (rect.Height() == 0.)
        rect = CZUVIRect(rect.left, rect.top - 1., rect.right, rect.bottom + 1.);
    // A line whose points all coincide is widened both ways: at (10, 10) it gets the rectangle 9,
    // 9 to 11, 11.
    if (rect.Width() == 0.)
        rect = CZUVIRect(rect.left - 1., rect.top, rect.right + 1., rect.bottom);
    return rect;
}

BOOL CZUVIDiagramConnector::IsConnected() const
{
    for (int i = 0; i < GetAnchorCount(); ++i)
    {
        if (!m_arAnchors[i].IsFree())
            return TRUE;
    }
    return FALSE;
}

BOOL CZUVIDiagramConnector::IsAnyAnchorItemSelected() const
{
    const CZUVIDiagramVisualContainer* pContainer = GetDiagramContainer();
    if (pContainer == nullptr)
        return FALSE;
    for (int i = 0; i < GetAnchorCount(); ++i)
    {
        if (pContainer->IsAnchorItemSelected(m_arAnchors[i]))
            return TRUE;
    }
    return FALSE;
}

void CZUVIDiagramConnector::MoveFreeAnchors(Anchors& destination, const Anchors& source, const CZUVIRect& newRect,
                                            const CZUVIRect& oldRect, BOOL bMoveOnly)
{
    // A side of zero in the old rectangle would divide by zero below, and one in the new would
    // press all free points onto a line from which they could not be spread again. On any of these
    // returns the destination is left as it was, without even the copy from the source.
    if (newRect == oldRect || newRect.Width() == 0. || newRect.Height() == 0. || oldRect.Width() == 0. ||
        oldRect.Height() == 0. || source.IsEmpty() || destination.GetSize() != source.GetSize())
        return;
    const double fx = newRect.Width() / oldRect.Width();
    const double fy = newRect.Height() / oldRect.Height();
    for (INT_PTR i = 0; i < source.GetSize(); ++i)
    {
        // Source and destination may be the same array, as in SetRect. The copy comes before the
        // test for free anchors, so bound ones are carried over too, unmoved: their place comes
        // from their item.
        if (&destination != &source)
            destination[i] = source[i];
        CZUVIDiagramAnchorPoint& anchor = destination[i];
        if (!anchor.IsFree())
            continue;
        CZUVIPoint pt = anchor.m_ptNullAnchor;
        if (!bMoveOnly)
            pt = CZUVIPoint(oldRect.left + (pt.x - oldRect.left) * fx, oldRect.top + (pt.y - oldRect.top) * fy, 0.);
        // The point was scaled about the old corner and now goes along to the new one. With the
        // old rectangle from x = 0 to 100 and the new from 10 to 210, fx is 2 and a point at x =
        // 50 goes to 100 and then to 110; with bMoveOnly it goes to 60.
        anchor.m_ptNullAnchor = CZUVIPoint(pt.x + newRect.left - oldRect.left, pt.y + newRect.top - oldRect.top, 0.);
    }
}

// --- rectangle and selection ---------------------------------------------------------------------

void CZUVIDiagramConnector::SetRect(const CZUVIRect& rect, BOOL bRedraw)
{
    // This has to run before the base class stores the new rectangle, since the move is measured
    // from m_rect. An unselected line is moved directly only when all its anchors are free; a
    // selected one goes through its tracking anchors below.
    if (!m_bIsSelected && !IsConnected() && !(m_nEditFlags & VISUAL_EDIT_NOMOVE))
        MoveFreeAnchors(m_arAnchors, m_arAnchors, rect, m_rect, (m_nEditFlags & VISUAL_EDIT_NORESIZE) != 0);
    TrackFreePoints();
    if (m_bIsSelected)
        ApplyTrackingPoints(TRUE);
    // The rectangle given is only a request: once there are anchors, what is stored is the one
    // they really span. A line held by its items therefore does not drift away from them.
    CZUVIDiagramVisualObject::SetRect(m_arAnchors.IsEmpty() ? rect : CalcBoundingRect(), bRedraw);
}

BOOL CZUVIDiagramConnector::SetSelected(BOOL bSelect)
{
    if (bSelect)
    {
        // The rectangle is taken afresh before the base class marks the line as selected, because
        // the items it hangs on may have moved since it was last stored. Later tracking is
        // measured from it.
        m_rect = CalcBoundingRect();
        NotifyHitAreaChanged();
        return CZUVIDiagramVisualObject::SetSelected(TRUE);
    }
    // The base call comes first: while the line counts as selected its points are read from
    // m_arTrackAnchors, which is emptied below. The tracked shape is dropped here, not applied, so
    // a change to be kept must have been committed before.
    const BOOL bDone = CZUVIDiagramVisualObject::SetSelected(FALSE);
    m_nTrackedIndex = -1;
    m_arTrackAnchors.RemoveAll();
    return bDone;
}

void CZUVIDiagramConnector::SetTrackingRect(const CZUVIRect& rect)
{
    if (IsBelowMinSize(rect))
        return;
    m_rectTrack = rect;
    m_mapTrackHandles.RemoveAll();
    NotifyHitAreaChanged();
    const CZUVIDiagramVisualContainer* pContainer = GetDiagramContainer();
    if (pContainer == nullptr)
        return;
    // The copy is taken only when tracking starts. Later calls keep it, since it may already hold
    // a point that MoveTrackedPoint has changed.
    if (m_arTrackAnchors.IsEmpty())
        m_arTrackAnchors.Copy(m_arAnchors);
    if (IsAnyAnchorItemSelected() && !(m_rectTrack == m_rect))
    {
        // Selected with its items, the line moves by as much as their ports moved on average.
        double dx = 0., dy = 0.;
        int bound = 0;
        for (INT_PTR i = 0; i < m_arTrackAnchors.GetSize(); ++i)
        {
            const CZUVIDiagramAnchorPoint& anchor = m_arTrackAnchors[i];
            if (anchor.IsFree())
                continue;
            const CZUVIPoint tracked = pContainer->GetAnchorPosition(anchor, TRUE);
            const CZUVIPoint real = pContainer->GetAnchorPosition(anchor, FALSE);
            dx += tracked.x - real.x;
            dy += tracked.y - real.y;
            ++bound;
        }
        // The rectangle given is replaced: when two bound ends have moved right by 10 and by 20,
        // the line's own rectangle goes right by 30 / 2 = 15. If no anchor is bound, the one given
        // stays.
        if (bound > 0)
            m_rectTrack = visualrects::Offset(m_rect, dx / bound, dy / bound);
    }
    // The order matters: TrackFreePoints moves the free points to the new m_rectTrack, and the
    // handles are then placed on the moved points.
    TrackFreePoints();
    SetPointHandles();
}

void CZUVIDiagramConnector::SetPointHandles()
{
    m_mapTrackHandles.RemoveAll();
    NotifyHitAreaChanged();
    CZUVIPointsArray points;
    const int count = GetTrackingPoints(points);
    if (count < 2)
        return;
    for (int i = 0; i < count; ++i)
    {
        // A line of four points gets HTTOPLEFT, kInteriorHandleBase + 1, kInteriorHandleBase + 2
        // and HTBOTTOMRIGHT. HitTestPoint gives out the same codes and DrawTracker turns them back
        // into indices, so the three must change together. The handles are stored without the
        // scroll offset.
        const UINT code = i == 0 ? HTTOPLEFT : i == count - 1 ? HTBOTTOMRIGHT : UINT(kInteriorHandleBase + i);
        m_mapTrackHandles.SetAt(code, GetHandleRect(points[i].x, points[i].y));
    }
}

void CZUVIDiagramConnector::TrackFreePoints()
{
    // While a single point is dragged the others have to stay put. MoveTrackedPoint also changes
    // the tracking rectangle, and without the test on m_nTrackedIndex the free points would be
    // scaled along with it.
    if (!m_bIsSelected || m_nTrackedIndex != -1 || (m_nEditFlags & VISUAL_EDIT_NOMOVE))
        return;
    const BOOL bMoveOnly = (m_nEditFlags & VISUAL_EDIT_NORESIZE) != 0 || IsAnyAnchorItemSelected();
    // Each call starts from the committed anchors and m_rect, not from the last tracked state, so
    // many small mouse moves do not add up their rounding.
    MoveFreeAnchors(m_arTrackAnchors, m_arAnchors, m_rectTrack, m_rect, bMoveOnly);
}

void CZUVIDiagramConnector::ApplyTrackingPoints(BOOL bApply)
{
    // Arrays of different sizes are not matched up; the tracking array is empty, for one, after
    // the line was deselected.
    if (!bApply || m_arTrackAnchors.GetSize() != m_arAnchors.GetSize())
        return;
    for (INT_PTR i = 0; i < m_arAnchors.GetSize(); ++i)
    {
        if (!(m_arAnchors[i] == m_arTrackAnchors[i]))
            m_arAnchors[i] = m_arTrackAnchors[i];
    }
}

// --- point dragging ------------------------------------------------------------------------------

void CZUVIDiagramConnector::BeginTrackPoint(const CZUVIDiagramAnchorPoint& anchor)
{
    // The index is found among the committed anchors but used on the tracking copy as well, so
    // both arrays must keep the same order. GetTrackedAnchor and MoveTrackedPoint take it as it
    // is: they may be called only after a begin that found its anchor and before EndTrackPoint.
    m_nTrackedIndex = FindAnchor(anchor);
    m_arTrackAnchors.Copy(m_arAnchors);
}

const CZUVIDiagramAnchorPoint& CZUVIDiagramConnector::GetTrackedAnchor() const
{
    return m_arTrackAnchors.GetAt(m_nTrackedIndex);
}

BOOL CZUVIDiagramConnector::MoveTrackedPoint(const CZUVIDiagramAnchorPoint& anchor)
{
    CZUVIDiagramAnchorPoint& tracked = m_arTrackAnchors.GetAt(m_nTrackedIndex);
    // FALSE tells the caller that nothing has changed.
    if (tracked == anchor)
        return FALSE;
    tracked = anchor;
    // CalcBoundingRect reads the tracking anchors of a selected line, so the new anchor is stored
    // first and the rectangle then takes it in.
    SetTrackingRect(CalcBoundingRect());
    return TRUE;
}

void CZUVIDiagramConnector::EndTrackPoint(BOOL bApply)
{
    const int index = m_nTrackedIndex;
    if (index < 0)
        return;
    CZUVIDiagramVisualContainer* pContainer = GetDiagramContainer();
    if (bApply && pContainer != nullptr && index < m_arTrackAnchors.GetSize() && index < GetAnchorCount() &&
        !(m_arTrackAnchors[index] == m_arAnchors[index]))
    {
        // The container hears of the old anchor before it is overwritten and of the new one after,
        // so the old item lets go of the line and the new one takes it. Swapping these steps would
        // release the wrong item.
        pContainer->OnConnectionChanged(m_arAnchors[index], m_idItem, FALSE);
        m_arAnchors[index] = m_arTrackAnchors[index];
        pContainer->OnConnectionChanged(m_arAnchors[index], m_idItem, TRUE);
        if (!m_rectTrack.IsRectEmpty())
            CZUVIDiagramVisualObject::SetRect(m_rectTrack, FALSE);
    }
    // The drag ends here whether or not it was applied. The tracking anchors stay until the line
    // is deselected.
    m_nTrackedIndex = -1;
}

// --- hit testing ---------------------------------------------------------------------------------

int CZUVIDiagramConnector::EditableCode(int code) const
{
    // HTCLIENT still reports a hit, but one that starts no drag. VISUAL_EDIT_NORESIZE by itself
    // holds back only a line bound to an item; a free line keeps its code, as it can still be
    // moved.
    if (!IsEditMode() || (m_nEditFlags & VISUAL_EDIT_NOMOVE) ||
        ((m_nEditFlags & VISUAL_EDIT_NORESIZE) && IsConnected()))
        return HTCLIENT;
    return code;
}

int CZUVIDiagramConnector::HitTestPoint(const CZUVIPoint& pt, int& index) const
{
    index = -1;
    const CZUVIDiagramVisualContainer* pContainer = GetDiagramContainer();
    if (pContainer == nullptr || m_arAnchors.IsEmpty())
        return 0;
    const int last = GetAnchorCount() - 1;
    for (int i = 0; i <= last; ++i)
    {
        // The committed positions are tested, not the tracked ones. Where handles overlap the
        // lowest index wins.
        const CZUVIPoint pos = pContainer->GetAnchorPosition(m_arAnchors[i], FALSE);
        if (!GetHandleRect(pos.x - m_ptScrollOffset.x, pos.y - m_ptScrollOffset.y).PtInRect(pt))
            continue;
        // The index is given even if the code turns out as HTCLIENT, so the caller still learns
        // which point was hit.
        index = i;
        return EditableCode(i == 0 ? HTTOPLEFT : i == last ? HTBOTTOMRIGHT : kInteriorHandleBase + i);
    }
    return 0;
}

int CZUVIDiagramConnector::HitTest(const CZUVIPoint& pt) const
{
    if (CZUVIDiagramVisualObject::HitTest(pt) == HTNOWHERE)
        return HTNOWHERE;
    // The points are tried before the segments: they lie on the line, and the segment test would
    // otherwise report them as HTCAPTION and no end could be grabbed.
    int index = -1;
    if (const int code = HitTestPoint(pt, index))
        return code;
    CZUVIPointsArray points;
    const int count = GetDisplayPoints(points);
    for (int i = 1; i < count; ++i)
    {
        // A segment may run left or upwards, hence the normalizing, and a level one has a box
        // without height, hence the growing. The box then sorts out the far segments before the
        // exact test.
        const CZUVIRect box = visualrects::Grown(
            visualrects::Normalized(CZUVIRect(points[i - 1].x, points[i - 1].y, points[i].x, points[i].y)),
            kHitTestMargin);
        if (box.PtInRect(pt) && HitTestLineSegment(points[i - 1], points[i], pt, kHitTestMargin) > 0)
            return EditableCode(HTCAPTION);
    }
    return HTNOWHERE;
}

BOOL CZUVIDiagramConnector::OnSetCursor(const CZUVIPoint& pt)
{
    const int code = HitTest(pt);
    LPCTSTR cursor = nullptr;
    // Codes of interior points start at kInteriorHandleBase + 1, index 0 being the first end, so
    // the comparison is strict. HTCLIENT, from a line that may not be edited, matches neither case
    // and the result is FALSE.
    if (code == HTCAPTION)
        cursor = IDC_SIZEALL;
    else if (code == HTTOPLEFT || code == HTBOTTOMRIGHT || code > kInteriorHandleBase)
        cursor = IDC_CROSS;
    if (cursor == nullptr)
        return FALSE;
    visualcursors::SetStandardCursor(cursor);
    return TRUE;
}

// --- drawing -------------------------------------------------------------------------------------

BOOL CZUVIDiagramConnector::CalcArrowPoints(const CZUVIPoint& tip, const CZUVIPoint& neighbour,
                                            const CZUVIDiagramArrow& arrow, CZUVIPointsArray& points) const
{
    points.RemoveAll();
    if (arrow.m_nType == 0 || arrow.m_dblLength <= 0. || arrow.m_dblWidth <= 0.)
        return FALSE;
    const double dx = neighbour.x - tip.x, dy = neighbour.y - tip.y;
    const double length = std::sqrt(dx * dx + dy * dy);
    double cosine = 1., sine = 0.;
    // With both points in one place there is no direction and the division would fail; the arrow
    // then lies along the x axis.
    if (length > DBL_EPSILON)
    {
        cosine = std::clamp(dx / length, -1., 1.);
        sine = std::clamp(dy / length, -1., 1.);
    }
    const double sx = m_sizeScaleRatio.cx, sy = m_sizeScaleRatio.cy;
    // Turns the local frame to the line's direction and moves it to the tip. For a tip at (100,
    // 50), a neighbour at (0, 50) and scale 1 the cosine is -1 and the sine 0, so the base corner
    // (12, -6) lands at (100 - 12, 50 + 6) = (88, 56).
    for (const LocalPoint& local : ArrowFrame(arrow.m_dblLength, arrow.m_dblWidth))
        points.Add(CZUVIPoint(tip.x + sx * cosine * local.u - sy * sine * local.v,
                              tip.y + sx * cosine * local.v + sy * sine * local.u, 0.));
    // The loop gave the tip a z of 0; this puts the given point back whole.
    points[ArrowTip] = tip;
    return TRUE;
}

// The caller owns the geometry returned, and null means there is nothing to draw. The offset leads
// from the tip to where the line has to end; it stays zero for an open arrow head and for an
// unknown type, whose line runs right to the tip.
CZUVIGeometry* CZUVIDiagramConnector::CreateArrowGeometry(const CZUVIDiagramArrow& arrow,
                                                          const CZUVIPointsArray& points, const CZUVISize& scaleRatio,
                                                          CZUVIPoint& offset)
{
    offset = CZUVIPoint();
    if (points.GetSize() < ArrowPointCount)
        return nullptr;
    const auto path = [&points](std::initializer_list<int> corners, int closed)
    {
        auto* pGeometry = new CZUVIComplexGeometry(points[*corners.begin()], closed);
        for (auto it = corners.begin() + 1; it != corners.end(); ++it)
            pGeometry->AddLine(points[*it]);
        return pGeometry;
    };
    const CZUVIPoint& tip = points[ArrowTip];
    switch (arrow.m_nType)
    {
    case 1:
        return path({ArrowBaseLeft, ArrowTip, ArrowBaseRight}, 0);
    case 2:
        // The line ends in the notch. If it ran on to the tip, its square end would show beside
        // the sharp point.
        offset = Minus(points[ArrowNotch], tip);
        return path({ArrowTip, ArrowBaseLeft, ArrowNotch, ArrowBaseRight}, 1);
    // The paired types give the same outline; whether it is filled is asked of IsFilled in
    // DrawArrow. With the tip at (100, 50) and the base at (88, 50) the offset is (-12, 0), and
    // the line stops at x = 88.
    case 3:
    case 4:
        offset = Minus(points[ArrowBase], tip);
        return path({ArrowTip, ArrowBaseLeft, ArrowBaseRight}, 1);
    case 5:
    case 6:
        offset = Minus(points[ArrowBase], tip);
        // The circle's diameter is the arrow's length, from tip to base; the width plays no part
        // in its size.
        return new CZUVIEllipseGeometry(CZUVIEllipse(points[ArrowMiddle], arrow.m_dblLength / 2. * scaleRatio.cx,
                                                     arrow.m_dblLength / 2. * scaleRatio.cy));
    case 7:
    case 8:
        offset = Minus(points[ArrowBase], tip);
        return path({ArrowTip, ArrowMiddleLeft, ArrowBase, ArrowMiddleRight}, 1);
    default:
        return nullptr;
    }
}

void CZUVIDiagramConnector::DrawArrow(CZUVIGraphicsManager* pGM, CZUVIDiagramArrow& arrow, BOOL bStart,
                                      CZUVIBrush& brOutline, CZUVIBrush& brFill, const CZUVIRect& rectClip)
{
    // These returns leave m_ptLineOffset as it is, which is why the setters clear it when the type
    // changes.
    if (arrow.m_nType == 0 || arrow.m_dblLength <= 0. || arrow.m_dblWidth <= 0.)
        return;
    CZUVIPointsArray line;
    const int count = GetDisplayPoints(line);
    if (count < 2)
        return;
    const CZUVIPoint& tip = bStart ? line[0] : line[count - 1];
    const CZUVIPoint& neighbour = bStart ? line[1] : line[count - 2];
    CZUVIPointsArray points;
    CZUVIPoint offset;
    std::unique_ptr<CZUVIGeometry> pGeometry;
    if (CalcArrowPoints(tip, neighbour, arrow, points))
        pGeometry.reset(CreateArrowGeometry(arrow, points, m_sizeScaleRatio, offset));
    const double width = GetScaleRatioMid() * m_dblThickness;
    // Past its points the outline reaches by its mitres, a circle by half the length across.
    const double reach =
        arrow.m_dblLength / 2. * std::max(std::fabs(m_sizeScaleRatio.cx), std::fabs(m_sizeScaleRatio.cy)) +
        (kArrowMiterLimit + 1.) * width + 2.;
    // An empty clip means no clipping, so the arrow is drawn. For length 12, thickness 1 and scale
    // 1 the reach is 6 + 11 * 1 + 2 = 19.
    if (pGeometry != nullptr && (rectClip.IsRectEmpty() || ArrowMeetsRect(points, reach, rectClip)))
    {
        if (arrow.IsFilled())
            pGM->FillGeometry(*pGeometry, brFill);
        // The mitre limit must be the one the reach was worked out from, or a corner could stick
        // out past the area that was tested.
        const CZUVIStrokeStyle style(1, 1, 0, 0, kArrowMiterLimit, 0, 0.f);
        pGM->DrawGeometry(*pGeometry, brOutline, width, &style);
    }
    // The offset is stored even when the arrow itself lies outside the clip. The line may still
    // cross it and has to end at the same place in every repaint.
    arrow.m_ptLineOffset = offset;
}

void CZUVIDiagramConnector::OnDrawStartArrow(CZUVIGraphicsManager* pGM, CZUVIBrush& brOutline, CZUVIBrush& brFill,
                                             const CZUVIRect& rectClip)
{
    DrawArrow(pGM, m_StartArrow, TRUE, brOutline, brFill, rectClip);
}

void CZUVIDiagramConnector::OnDrawFinishArrow(CZUVIGraphicsManager* pGM, CZUVIBrush& brOutline, CZUVIBrush& brFill,
                                              const CZUVIRect& rectClip)
{
    DrawArrow(pGM, m_FinishArrow, FALSE, brOutline, brFill, rectClip);
}

void CZUVIDiagramConnector::OnDrawLine(CZUVIGraphicsManager* pGM, CZUVIBrush& brush, const CZUVIRect& rectClip)
{
    CZUVIPointsArray points;
    const int count = GetDisplayPoints(points);
    if (count > 1)
    {
        CZUVIPoint& first = points[0];
        CZUVIPoint& last = points[count - 1];
        // Pulls the ends back to where the arrows begin, using the offsets that drawing the arrows
        // has just left. A single point is not a line and is not shifted.
        first = CZUVIPoint(first.x + m_StartArrow.m_ptLineOffset.x, first.y + m_StartArrow.m_ptLineOffset.y, first.z);
        last = CZUVIPoint(last.x + m_FinishArrow.m_ptLineOffset.x, last.y + m_FinishArrow.m_ptLineOffset.y, last.z);
    }
    const double width = (m_dblThickness + (m_bIsSelected ? 2. : 0.)) * GetScaleRatioMid();
    if (count <= 2)
    {
        // A long line's rectangle meets many a small repaint that the line itself passes by; a
        // manager that rasterises what it is given would pay for all of it. A line that meets the
        // area is drawn whole: a part cut to it would round its edges otherwise than the whole.
        if (count == 2 && !rectClip.IsRectEmpty() &&
            !SegmentMeetsRect(points[0], points[1], visualrects::Grown(rectClip, kLineCapReach * width + 2.)))
            return;
        pGM->DrawLines(points, brush, width, &m_StrokeStyle);
        return;
    }
    if (m_nCurveType == 0)
    {
        CZUVIComplexGeometry path(CZUVIComplexGeometry::kNoStart, 0);
        path.AddPoints(points);
        pGM->DrawGeometry(path, brush, width, &m_StrokeStyle);
        return;
    }
    // Reached only with three or more points; any curve type other than 0 draws this same spline.
    CZUVISplineGeometry spline;
    spline.SetPoints(points, CZUVISplineGeometry::kKochanekBartels, 0);
    pGM->DrawGeometry(spline, brush, width, &m_StrokeStyle);
}

void CZUVIDiagramConnector::OnDraw(CZUVIGraphicsManager* pGM, const CZUVIRect& rectClip, DWORD drawFlags)
{
    if (!(drawFlags & VISUAL_DRAW_STATIC))
        return;
    // The arrows first: they tell the line how far short of the tips to end.
    // Inside the diagram's pass the clip given is widened by every element's reach; the parts are
    // held against the clip itself.
    const CZUVIDiagramVisualContainer* pContainer = GetDiagramContainer();
    const CZUVIRect clip =
        pContainer != nullptr && !pContainer->GetPassClip().IsRectEmpty() ? pContainer->GetPassClip() : rectClip;
    OnDrawStartArrow(pGM, m_StartArrow.OutlineOr(m_brOutline), m_StartArrow.FillOr(m_brOutline), clip);
    OnDrawFinishArrow(pGM, m_FinishArrow.OutlineOr(m_brOutline), m_FinishArrow.FillOr(m_brOutline), clip);
    OnDrawLine(pGM, m_brOutline, clip);
}

double CZUVIDiagramConnector::GetDrawOverhang() const
{
    double arrow = 0.;
    // The larger of the two arrows counts. With an arrow 12 long and 6 wide, thickness 1 and scale
    // 1, the result is (18 + 1 + 2) * 1 + 1 = 22.
    for (const CZUVIDiagramArrow* pArrow : {&m_StartArrow, &m_FinishArrow})
    {
        if (pArrow->m_nType != 0)
            arrow = std::max(arrow, pArrow->m_dblLength + pArrow->m_dblWidth);
    }
    // A selected line is drawn 2 units wider.
    double reach = (arrow + m_dblThickness + 2.) * GetScaleRatioMid() + 1.;
    // A curve through three or more points swings out past them.
    if (m_nCurveType != 0 && GetAnchorCount() > 2)
    {
        // The allowance is a quarter of the longer side: a curve whose rectangle is 200 by 80 gets
        // 50 more.
        const CZUVIRect rect = visualrects::Normalized(m_rect);
        reach += std::max(rect.Width(), rect.Height()) / 4.;
    }
    return reach;
}

void CZUVIDiagramConnector::DrawTracker(CZUVIGraphicsManager* pGM, CZUVIBrush& brOutline, CZUVIBrush& brFill)
{
    // Every paint asks each connector; only a selected one has handles, and looking up the
    // container costs more than that test.
    if (m_mapTrackHandles.IsEmpty())
        return;
    CZUVIDiagramVisualContainer* pContainer = GetDiagramContainer();
    if (pContainer == nullptr)
        return;
    const double width = GetScaleRatioMid();
    const int last = int(m_arTrackAnchors.GetSize()) - 1;
    POSITION pos = m_mapTrackHandles.GetStartPosition();
    while (pos != nullptr)
    {
        UINT code = 0;
        CZUVIRect handle;
        m_mapTrackHandles.GetNextAssoc(pos, code, handle);
        // The handles are stored unscrolled, so the offset is brought in at each paint and
        // scrolling needs no new handles.
        handle = visualrects::Shifted(handle, m_ptScrollOffset);
        const int index = code == HTTOPLEFT ? 0 : code == HTBOTTOMRIGHT ? last : int(code) - kInteriorHandleBase;
        // Handles of bound points take the container's own brushes, which shows which points hang
        // on an item. The range test keeps a code without a matching anchor from being looked up.
        const BOOL bBound = index >= 0 && index <= last && !m_arTrackAnchors[index].IsFree();
        CZUVIBrush& fill = bBound ? pContainer->GetBoundHandleFillBrush() : brFill;
        CZUVIBrush& outline = bBound ? pContainer->GetBoundHandleOutlineBrush() : brOutline;
        // The line's two ends are drawn round and its interior points square.
        if (code == HTTOPLEFT || code == HTTOPRIGHT || code == HTBOTTOMLEFT || code == HTBOTTOMRIGHT)
        {
            const CZUVIEllipse ellipse(CZUVIPoint((handle.left + handle.right) / 2., (handle.top + handle.bottom) / 2.),
                                       handle.Width() / 2., handle.Height() / 2.);
            pGM->FillEllipse(ellipse, fill);
            pGM->DrawEllipse(ellipse, outline, width);
        }
        else
        {
            pGM->FillRectangle(handle, fill);
            pGM->DrawRectangle(handle, outline, width);
        }
    }
}

// --- copies, scale and connections ---------------------------------------------------------------

void CZUVIDiagramConnector::CopyFrom(const CZUVIBaseVisualObject& src)
{
    if (&src == this)
        return;
    CZUVIDiagramVisualObject::CopyFrom(src);
    const auto* pOther = DYNAMIC_DOWNCAST(CZUVIDiagramConnector, const_cast<CZUVIBaseVisualObject*>(&src));
    if (pOther == nullptr)
        return;
    m_nCurveType = pOther->m_nCurveType;
    m_StartArrow = pOther->m_StartArrow;
    m_FinishArrow = pOther->m_FinishArrow;
    // The copy has the same shape but hangs on nothing; the items this connector hung on forget it.
    if (CZUVIDiagramVisualContainer* pContainer = GetDiagramContainer())
    {
        // This has to come before the anchors are removed, since they alone tell which items the
        // line hung on.
        for (INT_PTR i = 0; i < m_arAnchors.GetSize(); ++i)
            pContainer->OnConnectionChanged(m_arAnchors[i], m_idItem, FALSE);
    }
    m_arAnchors.RemoveAll();
    CZUVIPointsArray points;
    // The positions are worked out by the source's container, so a bound end becomes a free point
    // at the place where it was seen.
    pOther->GetPoints(points);
    for (int i = 0; i < int(points.GetSize()); ++i)
        InsertPoint(i, points[i]);
}

void CZUVIDiagramConnector::OnScaleRatioChanged(const CZUVISize& oldRatio)
{
    CZUVIDiagramVisualObject::OnScaleRatioChanged(oldRatio);
    // An old ratio of zero gives no factor to scale by.
    if (oldRatio.cx == 0. || oldRatio.cy == 0.)
        return;
    const double fx = m_sizeScaleRatio.cx / oldRatio.cx;
    const double fy = m_sizeScaleRatio.cy / oldRatio.cy;
    const CZUVIRect rect(m_rect.left * fx, m_rect.top * fy, m_rect.left * fx + m_rect.Width() * fx,
                         m_rect.top * fy + m_rect.Height() * fy);
    if (!rect.IsRectEmpty())
    {
        for (INT_PTR i = 0; i < m_arAnchors.GetSize(); ++i)
        {
            CZUVIPoint& pt = m_arAnchors[i].m_ptNullAnchor;
            // Only free points are scaled, about the origin: from ratio 1 to 2, a point at (15, 5)
            // goes to (30, 10). Bound anchors take their place from their items.
            if (m_arAnchors[i].IsFree())
                pt = CZUVIPoint(pt.x * fx, pt.y * fy, 0.);
        }
        // The tracking copy is renewed so that it does not stay at the old scale; a drag not yet
        // committed is given up by this.
        if (m_bIsSelected && m_arTrackAnchors.GetSize() == m_arAnchors.GetSize())
            m_arTrackAnchors.Copy(m_arAnchors);
    }
    // The base version again: the free anchors are already scaled, and this class's SetRect would
    // move them a second time.
    CZUVIDiagramVisualObject::SetRect(rect, FALSE);
}

void CZUVIDiagramConnector::UpdateConnectionPorts()
{
    CZUVIRect rect;
    const CZUVIDiagramVisualContainer* pContainer = GetDiagramContainer();
    if (!GetPortsRect(rect, FALSE) || pContainer == nullptr || GetAnchorCount() < 2)
        return;
    // The ports carry the same codes as the handles of the two ends; interior points are no ports.
    // Setting a port again only moves it. After the early return above, the ports keep their
    // former points.
    m_ConnectionPorts.SetAt(HTTOPLEFT, pContainer->GetAnchorPosition(m_arAnchors[0], FALSE));
    m_ConnectionPorts.SetAt(HTBOTTOMRIGHT, pContainer->GetAnchorPosition(m_arAnchors[GetAnchorCount() - 1], FALSE));
}

// The counterpart of DisconnectAll. The container is used without a test here, so it must not be
// null.
void CZUVIDiagramConnector::ConnectAnchors(CZUVIDiagramVisualContainer* pContainer)
{
    for (int i = 0; i < GetAnchorCount(); ++i)
        pContainer->OnConnectionChanged(m_arAnchors[i], m_idItem, TRUE);
}

void CZUVIDiagramConnector::DisconnectAll(CZUVIDiagramVisualContainer* pContainer)
{
    CZUVIDiagramVisualObject::DisconnectAll(pContainer);
    if (pContainer == nullptr)
        return;
    for (INT_PTR i = 0; i < m_arAnchors.GetSize(); ++i)
    {
        // The position is asked for while the anchor is still bound, and the anchor then becomes a
        // free point there. The line thus keeps its shape when its items let go of it.
        const CZUVIPoint position = pContainer->GetAnchorPosition(m_arAnchors[i], FALSE);
        pContainer->OnConnectionChanged(m_arAnchors[i], m_idItem, FALSE);
        m_arAnchors[i] = CZUVIDiagramAnchorPoint::Free(position);
    }
}

// --- arrows and curve ----------------------------------------------------------------------------

int CZUVIDiagramConnector::GetStartArrow(double* pLength, double* pWidth) const
{
    if (pLength != nullptr)
        *pLength = m_StartArrow.m_dblLength;
    if (pWidth != nullptr)
        *pWidth = m_StartArrow.m_dblWidth;
    return m_StartArrow.m_nType;
}

int CZUVIDiagramConnector::GetFinishArrow(double* pLength, double* pWidth) const
{
    if (pLength != nullptr)
        *pLength = m_FinishArrow.m_dblLength;
    if (pWidth != nullptr)
        *pWidth = m_FinishArrow.m_dblWidth;
    return m_FinishArrow.m_nType;
}

void CZUVIDiagramConnector::SetStartArrow(int type, double length, double width)
{
    m_StartArrow.m_nType = type;
    m_StartArrow.m_dblLength = length;
    m_StartArrow.m_dblWidth = width;
    // Without this a change to type 0 would leave the line short of its end, as DrawArrow returns
    // for that type before it renews the offset.
    m_StartArrow.m_ptLineOffset = CZUVIPoint();
    Redraw();
}

void CZUVIDiagramConnector::SetFinishArrow(int type, double length, double width)
{
    m_FinishArrow.m_nType = type;
    m_FinishArrow.m_dblLength = length;
    m_FinishArrow.m_dblWidth = width;
    m_FinishArrow.m_ptLineOffset = CZUVIPoint();
    Redraw();
}

// An empty brush takes the arrow's own fill away, and it is then filled with the line's brush, see
// FillOr.
void CZUVIDiagramConnector::SetStartArrowFillBrush(const CZUVIBrush& brush)
{
    m_StartArrow.SetFillBrush(brush);
    SetDirty(TRUE, FALSE);
}

void CZUVIDiagramConnector::SetStartArrowOutlineBrush(const CZUVIBrush& brush)
{
    m_StartArrow.SetOutlineBrush(brush);
    SetDirty(TRUE, FALSE);
}

void CZUVIDiagramConnector::SetFinishArrowFillBrush(const CZUVIBrush& brush)
{
    m_FinishArrow.SetFillBrush(brush);
    SetDirty(TRUE, FALSE);
}

void CZUVIDiagramConnector::SetFinishArrowOutlineBrush(const CZUVIBrush& brush)
{
    m_FinishArrow.SetOutlineBrush(brush);
    SetDirty(TRUE, FALSE);
}

void CZUVIDiagramConnector::SetCurveType(int type)
{
    // 0 joins the points by straight pieces, any other value by a spline. The difference shows
    // from three points on, as two are joined by a straight line in either case.
    m_nCurveType = type;
    Redraw();
}
