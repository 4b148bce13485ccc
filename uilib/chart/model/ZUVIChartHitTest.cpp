// What lies under a chart point, the begin and end steps of the interactive zoom, scroll, pan and
// axis resize, and the notifications the chart sends its owner about them.
#include "uilib/chart/model/ZUVIChartVisualObject.h"

#include "uilib/chart/axes/ZUVIChartAxisKinds.h"
#include "uilib/chart/series/ZUVIChartSeries.h"
#include "uilib/chart/engine3d/ZUVIChartShape3D.h"
#include "uilib/chart/series/ZUVIChartSurfaceSeries.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/graphics/types/ZUVIPolygonMath.h"

#include <cfloat>
#include <cmath>

namespace charthittest
{
// Gives a shifted copy and leaves the argument as it was, since the rectangles passed in are the
// ones the series and points keep.
CZUVIRect Moved(const CZUVIRect& rect, double dx, double dy)
{
    return CZUVIRect(rect.left + dx, rect.top + dy, rect.right + dx, rect.bottom + dy);
}

// Key and label rectangles are kept relative to the legend's padded corner, so dx and dy bring
// them to chart coordinates. The union also covers the gap between the two: with a key from 0 to
// 10, a label from 14 to 60 and dx 100, the entry spans 100 to 160 and a point at 112 hits it.
CZUVIRect UnitedEntry(const CZUVIRect& key, const CZUVIRect& label, double dx, double dy)
{
    CZUVIRect united;
    united.UnionRect(key, label);
    return Moved(united, dx, dy);
}

// The screen depth of the side's plane under the point, which lies inside the side; FALSE when it
// lies outside or the side is seen edge on. Screen depth grows away from the viewer.
BOOL SideDepthAt(const CZUVIChartShape3D& shape, int side, const CZUVIPoint& pt, double& depth)
{
    CZUVIPointsArray points;
    shape.GetSidePoints(points, side, CZUVIChartShape3D::PointsScreen);
    const int count = points.GetSize();
    if (count < 3 || !IsPointInPointsArray(points, pt))
        return FALSE;
    // The plane through the side's centre with Newell's normal, which a slightly warped side
    // (a tapered bar's) still gives well.
    CZUVIPoint normal, centre;
    for (int i = 0; i < count; ++i)
    {
        const CZUVIPoint& a = points[i];
        const CZUVIPoint& b = points[(i + 1) % count];
        normal.x += (a.y - b.y) * (a.z + b.z);
        normal.y += (a.z - b.z) * (a.x + b.x);
        normal.z += (a.x - b.x) * (a.y + b.y);
        centre.x += a.x / count, centre.y += a.y / count, centre.z += a.z / count;
    }
    // normal.z is twice the signed area of the side as seen on the screen. Near zero the side is
    // edge on, and the division below would blow up.
    if (std::abs(normal.z) < 1e-9)
        return FALSE;
    // Solves the plane equation for z; the sign of the normal cancels, so the winding of the
    // corners does not matter. For corners (0,0,0), (2,0,2), (2,2,2), (0,2,0) the normal is (-8,
    // 0, 8) and the centre (1, 1, 1), so the point (1.5, 1) gets 1 - (-8 * 0.5) / 8 = 1.5.
    depth = centre.z - (normal.x * (pt.x - centre.x) + normal.y * (pt.y - centre.y)) / normal.z;
    return std::isfinite(depth);
}

// The flags that make it worth asking an axis about its own parts. Grid lines are left out because
// they have a separate test.
constexpr DWORD kAxisElementFlags = ZUVIChartHitInfo::HitAxis | ZUVIChartHitInfo::HitAxisTitle |
                                    ZUVIChartHitInfo::HitScrollBar | ZUVIChartHitInfo::HitScrollThumb |
                                    ZUVIChartHitInfo::HitAxisResize | ZUVIChartHitInfo::HitScaleBreak;
}  // namespace charthittest
using namespace charthittest;

// Tries the parts in a fixed order of priority and stops at the first that answers. TRUE means
// that the info was filled in, not that something was hit: a point outside the chart gives TRUE
// with HitNone. FALSE comes only for a chart still marked dirty or a null info, and then nothing
// is written.
BOOL CZUVIChartVisualObject::HitTest(const CZUVIPoint& pt, ZUVIChartHitInfo* pInfo)
{
    if (IsDirty() || pInfo == nullptr)
        return FALSE;
    ZUVIChartHitInfo& hit = *pInfo;
    hit.m_nHitType = ZUVIChartHitInfo::HitNone;
    hit.m_nIndex1 = hit.m_nIndex2 = -1;
    hit.m_pObject = nullptr;
    const DWORD flags = m_dwHitTestFlags;
    // Only the test against the chart's outer rectangle uses the scrolled point; the tests after
    // it take pt as it came. With a vertical scroll offset of 50, a point at y 100 is compared as
    // 150.
    const CZUVIPoint scrolled(pt.x + m_ptScrollOffset.x, pt.y + m_ptScrollOffset.y);
    if (!m_rect.PtInRect(scrolled))
        return TRUE;
    if ((flags & ZUVIChartHitInfo::HitTitle) != 0 && m_bShowTitle && m_rectTitle.PtInRect(pt))
    {
        hit.m_nHitType = ZUVIChartHitInfo::HitTitle;
        return TRUE;
    }
    // The order matters: a legend lying over the plot hides the series under it, and series win
    // over chart objects, even foreground ones.
    if (HitTestLegend(pt, hit) || HitTestSeries(pt, hit) || HitTestChartObjects(pt, hit))
        return TRUE;
    // Each axis is asked for its elements and then its grid lines before the next axis has its
    // turn, so a grid line of an earlier axis wins over an element of a later one.
    for (int i = 0; i < m_arAxes.GetSize(); ++i)
    {
        const CZUVIChartAxis* pAxis = m_arAxes[i];
        if (pAxis == nullptr)
            continue;
        if ((flags & kAxisElementFlags) != 0 && pAxis->HitTest(pt, hit, flags))
            return TRUE;
        if ((flags & ZUVIChartHitInfo::HitGridLine) != 0 && pAxis->HitTestGridLines(pt, hit))
            return TRUE;
    }
    // The chart area is the fallback and needs no flag. It is set before the plot area test so
    // that it stands when that test is not wanted or fails.
    hit.m_nHitType = ZUVIChartHitInfo::HitChartArea;
    if ((flags & ZUVIChartHitInfo::HitPlotArea) == 0 || !CZUVIBaseChartImpl::Normalized(m_rectPlotArea).PtInRect(pt))
        return TRUE;
    hit.m_nHitType = ZUVIChartHitInfo::HitPlotArea;
    // Names the pair of axes under the point, the X axis' id always first: with X axis 1 and a
    // perpendicular axis 2, the indexes are 1 and 2 whichever of them is found first. Both stay -1
    // when no axis with visible series contains the point.
    for (int i = 0; i < m_arAxes.GetSize(); ++i)
    {
        const CZUVIChartAxis* pAxis = m_arAxes[i];
        if (pAxis == nullptr || !pAxis->HasVisibleSeries() ||
            !CZUVIBaseChartImpl::Normalized(pAxis->GetBoundingRect()).PtInRect(pt))
            continue;
        CZUVIChartAxis* pOther = pAxis->GetPerpendicularAxis();
        // Without a single perpendicular axis the first of the pair is used. If that is null too,
        // the axis' own id goes into both indexes.
        if (pOther == nullptr)
        {
            CZUVIChartAxis* pSecond = nullptr;
            pAxis->GetPerpendicularAxes(pOther, pSecond);
        }
        const int otherId = pOther != nullptr ? pOther->GetAxisId() : pAxis->GetAxisId();
        const BOOL isX = pAxis->IsKindOf(RUNTIME_CLASS(CZUVIChartAxisX));
        hit.m_nIndex1 = isX ? pAxis->GetAxisId() : otherId;
        hit.m_nIndex2 = isX ? otherId : pAxis->GetAxisId();
        break;
    }
    return TRUE;
}

// Once the point is inside the legend the answer is TRUE even when no entry is under it, so the
// search does not go on to what the legend covers.
BOOL CZUVIChartVisualObject::HitTestLegend(const CZUVIPoint& pt, ZUVIChartHitInfo& hit)
{
    const DWORD flags = m_dwHitTestFlags;
    if ((flags & ZUVIChartHitInfo::HitLegend) == 0 || m_nLegendPosition == LegendNone || IsThumbnailMode() ||
        !m_rectLegend.PtInRect(pt))
        return FALSE;
    hit.m_nHitType = ZUVIChartHitInfo::HitLegend;
    if ((flags & (ZUVIChartHitInfo::HitLegendSeriesEntry | ZUVIChartHitInfo::HitLegendEntry)) == 0)
        return TRUE;
    const CZUVISize padding = m_formatLegend.GetScaledPadding();
    const double dx = m_rectLegend.left + padding.cx;
    const double dy = m_rectLegend.top + padding.cy;
    for (int i = 0; i < GetSeriesCount(TRUE); ++i)
    {
        CZUVIChartSeries* pSeries = GetSeries(i, FALSE);
        if (pSeries == nullptr || !pSeries->IsShownInLegend())
            continue;
        // A series without per-point legend has one entry for itself, reported with the series
        // index alone. Otherwise each point has its own entry, and both indexes are set.
        if (!pSeries->IsLegendPerPoint() && !pSeries->HasLegendPerPoint())
        {
            if (UnitedEntry(pSeries->GetLegendKeyRect(), pSeries->GetLegendLabelRect(), dx, dy).PtInRect(pt))
            {
                hit.m_nHitType = ZUVIChartHitInfo::HitLegendSeriesEntry;
                hit.m_nIndex1 = i;
                return TRUE;
            }
            continue;
        }
        for (int index = 0; index < pSeries->GetDataPointCount(); ++index)
        {
            const CZUVIChartDataPoint* pPoint = pSeries->GetDataPointAt(index);
            if (pPoint == nullptr || !pSeries->IsDataPointInLegend(index) ||
                !UnitedEntry(pPoint->m_rectLegendKey, pPoint->m_rectLegendLabel, dx, dy).PtInRect(pt))
                continue;
            hit.m_nHitType = ZUVIChartHitInfo::HitLegendEntry;
            hit.m_nIndex1 = i;
            hit.m_nIndex2 = index;
            return TRUE;
        }
    }
    return TRUE;
}

// Labels and points are searched together, series by series. Shapes of a 3D chart come first,
// surfaces are collected and compared by depth, and other series answer at once, but only in a 2D
// chart.
BOOL CZUVIChartVisualObject::HitTestSeries(const CZUVIPoint& pt, ZUVIChartHitInfo& hit)
{
    const DWORD flags = m_dwHitTestFlags;
    if (m_nCategory == 14 || m_nCategory == 15 ||
        (flags & (ZUVIChartHitInfo::HitDataPoint | ZUVIChartHitInfo::HitDataLabel)) == 0)
        return FALSE;
    const BOOL pointsWanted = (flags & ZUVIChartHitInfo::HitDataPoint) != 0;
    if (pointsWanted && IsChart3D() && HitTestShapes3D(pt, hit))
        return TRUE;
    // Surfaces can lie one over another: the one nearest to the viewer under the point wins.
    ZUVIChartHitInfo surfaceHit;
    double surfaceDepth = DBL_MAX;
    // Runs from the last series to the first, so where two overlap the later one answers. A label
    // hit returns immediately, even when a surface has already been found.
    for (int i = GetSeriesCount(TRUE) - 1; i >= 0; --i)
    {
        CZUVIChartSeries* pSeries = GetSeries(i, FALSE);
        if (pSeries == nullptr || !pSeries->IsVisible())
            continue;
        if ((flags & ZUVIChartHitInfo::HitDataLabel) != 0 && pSeries->GetCategory() != 25)
        {
            for (int index = pSeries->GetLastVisibleIndex(); index >= pSeries->GetFirstVisibleIndex(); --index)
            {
                const ZUVIChartFormatSeries* pFormat = pSeries->GetDataPointFormat(index);
                if (pFormat == nullptr || !pFormat->m_dataLabel.m_options.m_bShown ||
                    !CZUVIBaseChartImpl::Normalized(pSeries->GetDataPointLabelRect(index)).PtInRect(pt))
                    continue;
                hit.m_nHitType = ZUVIChartHitInfo::HitDataLabel;
                hit.m_nIndex1 = i;
                hit.m_nIndex2 = index;
                return TRUE;
            }
        }
        if (!pointsWanted)
            continue;
        if (const auto* pSurface = DYNAMIC_DOWNCAST(CZUVIChartSurfaceSeries, pSeries))
        {
            // Works on a copy, so a surface that misses or lies farther away leaves no trace in
            // the caller's info.
            ZUVIChartHitInfo candidate = hit;
            if (!pSeries->HitTest(pt, candidate) || candidate.m_nExtra < 0 ||
                size_t(candidate.m_nExtra) >= pSurface->GetTriangles().size())
                continue;
            const double depth = pSurface->GetTriangles()[size_t(candidate.m_nExtra)].minDepth;
            // The comparison is strict, so at equal depth the surface found first stays, which is
            // the one with the higher series index.
            if (depth >= surfaceDepth)
                continue;
            surfaceDepth = depth;
            surfaceHit = candidate;
            surfaceHit.m_nIndex1 = i;
        }
        else if (!IsChart3D() && pSeries->HitTest(pt, hit))
        {
            hit.m_nHitType = ZUVIChartHitInfo::HitDataPoint;
            hit.m_nIndex1 = i;
            return TRUE;
        }
    }
    // DBL_MAX doubles as the mark for no surface found, so hit is overwritten only when there is a
    // winner.
    if (surfaceDepth == DBL_MAX)
        return FALSE;
    surfaceHit.m_nHitType = ZUVIChartHitInfo::HitDataPoint;
    hit = surfaceHit;
    return TRUE;
}

// Checks every side of every visible shape and keeps the one with the smallest depth. The info is
// overwritten each time a nearer side turns up, and is untouched when the result is FALSE.
BOOL CZUVIChartVisualObject::HitTestShapes3D(const CZUVIPoint& pt, ZUVIChartHitInfo& hit)
{
    double nearest = DBL_MAX;
    for (int i = 0; i < GetSeriesCount(TRUE); ++i)
    {
        const CZUVIChartSeries* pSeries = GetSeries(i, FALSE);
        if (pSeries == nullptr || !pSeries->IsVisible())
            continue;
        for (int index = 0; index < pSeries->GetDataPointCount(); ++index)
        {
            const CZUVIChartShape3D* pShape = pSeries->GetDataPointShape3D(index);
            if (pShape == nullptr || !pShape->m_bVisible)
                continue;
            for (int side = 0; side < pShape->GetSideCount(); ++side)
            {
                double depth = 0.;
                if (pShape->GetSide(side).m_bHidden || !SideDepthAt(*pShape, side, pt, depth) || depth >= nearest)
                    continue;
                nearest = depth;
                hit.m_nHitType = ZUVIChartHitInfo::HitDataPoint;
                hit.m_nIndex1 = i;
                hit.m_nIndex2 = index;
            }
        }
    }
    return nearest != DBL_MAX;
}

// Objects over the series answer before those under them.
BOOL CZUVIChartVisualObject::HitTestChartObjects(const CZUVIPoint& pt, ZUVIChartHitInfo& hit)
{
    if ((m_dwHitTestFlags & ZUVIChartHitInfo::HitChartObject) == 0)
        return FALSE;
    for (const BOOL foreground : {TRUE, FALSE})
    {
        for (const auto& pObject : m_chartObjects)
        {
            // Negating both sides compares truth values, so a nonzero BOOL other than 1 still
            // counts as foreground.
            if (!pObject->m_bForeground != !foreground || !pObject->IsVisible() || !pObject->HitTest(pt))
                continue;
            hit.m_nHitType = ZUVIChartHitInfo::HitChartObject;
            hit.m_nIndex1 = pObject->m_nId;
            // The info receives a plain pointer without ownership; it must not be used after the
            // object is gone.
            hit.m_pObject = pObject.get();
            return TRUE;
        }
    }
    return FALSE;
}

// The helpers read the flags from the member, so they are swapped in for one call and put back
// afterwards. A return added between the two assignments would leave the chart with the wrong
// flags.
BOOL CZUVIChartVisualObject::HitTestWithFlags(const CZUVIPoint& pt, ZUVIChartHitInfo* pInfo, DWORD flags)
{
    if (IsThumbnailMode())
        return FALSE;
    const DWORD previous = m_dwHitTestFlags;
    m_dwHitTestFlags = flags;
    const BOOL answered = HitTest(pt, pInfo);
    m_dwHitTestFlags = previous;
    return answered;
}

BOOL CZUVIChartVisualObject::BeginAxisZoom(int axisId, BOOL startGrip, const CZUVIPoint& pt, double gripOffset)
{
    // A grip already being dragged is kept and the new arguments are ignored; the caller still
    // gets TRUE.
    if (m_interaction.pGripAxis != nullptr)
        return TRUE;
    CZUVIChartAxis* pAxis = GetChartAxis(axisId);
    if (pAxis == nullptr || !m_bZoomEnabled || !pAxis->IsScrollBarVisible() || !pAxis->m_bThumbGrips ||
        !pAxis->IsZoomEnabled())
        return FALSE;
    m_interaction.pGripAxis = pAxis;
    m_interaction.startGrip = startGrip;
    m_interaction.gripLast = pt;
    m_interaction.gripOffset = gripOffset;
    return TRUE;
}

void CZUVIChartVisualObject::EndAxisZoom()
{
    if (m_interaction.pGripAxis == nullptr)
        return;
    m_interaction.pGripAxis = nullptr;
    m_interaction.gripOffset = 0.;
    // HitTest answers FALSE while the chart is dirty, so no hits are reported until the layout has
    // been made again.
    SetDirty(TRUE, TRUE);
}

BOOL CZUVIChartVisualObject::BeginAxisScroll(int axisId)
{
    if (m_interaction.pThumbAxis != nullptr)
        return TRUE;
    CZUVIChartAxis* pAxis = GetChartAxis(axisId);
    if (pAxis == nullptr || !m_bScrollEnabled || !pAxis->IsScrollBarVisible())
        return FALSE;
    m_interaction.pThumbAxis = pAxis;
    return TRUE;
}

void CZUVIChartVisualObject::EndAxisScroll()
{
    m_interaction.pThumbAxis = nullptr;
}

BOOL CZUVIChartVisualObject::BeginAxisResize(int axisId, int side, const CZUVIPoint& pt)
{
    CZUVIChartAxis* pAxis = GetChartAxis(axisId);
    if (pAxis == nullptr || !m_bAxisResizeAllowed)
        return FALSE;
    // A resize moves the border between two split axes, so it cannot start on a side without a
    // neighbour.
    CZUVIChartAxis* pNeighbour = side != 0 ? pAxis->GetNextSplitAxis() : pAxis->GetPrevSplitAxis();
    if (pNeighbour == nullptr)
        return FALSE;
    ZUVIChartInteractionState& state = m_interaction;
    state.pResizeAxis = pAxis;
    state.pResizeNeighbour = pNeighbour;
    state.resizeSide = side;
    state.resizeLast = pt;
    // Kept for a cancel: the axis' own offsets in 0 and 1, the neighbour's in 2 and 3.
    // EndAxisResize reads them in the same order.
    state.savedOffsets[0] = pAxis->GetStartOffset();
    state.savedOffsets[1] = pAxis->GetEndOffset();
    state.savedOffsets[2] = pNeighbour->GetStartOffset();
    state.savedOffsets[3] = pNeighbour->GetEndOffset();
    return TRUE;
}

void CZUVIChartVisualObject::EndAxisResize(BOOL cancel)
{
    ZUVIChartInteractionState& state = m_interaction;
    if (state.pResizeAxis == nullptr)
        return;
    if (cancel)
    {
        // Each axis gets its current gap back, so a cancel changes only the offsets.
        state.pResizeAxis->SetAxisOffsets(state.savedOffsets[0], state.savedOffsets[1],
                                          state.pResizeAxis->GetSplitGapUnscaled());
        state.pResizeNeighbour->SetAxisOffsets(state.savedOffsets[2], state.savedOffsets[3],
                                               state.pResizeNeighbour->GetSplitGapUnscaled());
        SetDirty(TRUE, TRUE);
    }
    // Both are cleared together, because the other resize methods test only pResizeAxis before
    // they use the neighbour.
    state.pResizeAxis = state.pResizeNeighbour = nullptr;
}

BOOL CZUVIChartVisualObject::OnAxisResize(const CZUVIPoint& pt)
{
    ZUVIChartInteractionState& state = m_interaction;
    if (!m_bAxisResizeAllowed || state.pResizeAxis == nullptr)
        return FALSE;
    const CZUVIPoint delta(pt.x - state.resizeLast.x, pt.y - state.resizeLast.y, pt.z - state.resizeLast.z);
    const BOOL endSide = state.resizeSide != 0;
    // Both axes must accept the move before either is changed, so a refusal leaves the pair as it
    // was. The neighbour is asked about its opposite side: the end of one axis meets the start of
    // the next.
    if (!state.pResizeAxis->CanResize(delta, endSide) || !state.pResizeNeighbour->CanResize(delta, !endSide))
        return FALSE;
    const CZUVIRect plot = m_rectPlotArea;
    const BOOL moved = state.pResizeAxis->ApplyResizeDelta(delta, endSide, plot);
    state.pResizeNeighbour->ApplyResizeDelta(delta, !endSide, plot);
    if (!moved)
        return FALSE;
    SetDirty(TRUE, TRUE);
    return TRUE;
}

void CZUVIChartVisualObject::BeginZoomSelection(const CZUVIPoint& pt)
{
    ZUVIChartInteractionState& state = m_interaction;
    state.selectionStart = state.selectionEnd = pt;
    // Direction 0 stretches the selection over the plot's full height and direction 1 over its
    // full width; other values leave it free. With direction 0, a plot from 20 to 220 and a press
    // at (50, 90), it starts as (50, 20) to (50, 220).
    if (m_nSelectionDirection == 0)
    {
        state.selectionStart.y = m_rectPlotArea.top;
        state.selectionEnd.y = m_rectPlotArea.bottom;
    }
    else if (m_nSelectionDirection == 1)
    {
        state.selectionStart.x = m_rectPlotArea.left;
        state.selectionEnd.x = m_rectPlotArea.right;
    }
    state.selecting = TRUE;
}

void CZUVIChartVisualObject::EndZoomSelection(const CZUVIPoint& pt)
{
    m_interaction.selectionEnd = pt;
    m_interaction.selecting = FALSE;
}

void CZUVIChartVisualObject::BeginPan(const CZUVIPoint& pt)
{
    if (!m_bPanEnabled)
        return;
    // Each axis keeps its own copy of the starting point besides the one in the interaction state.
    for (int i = 0; i < m_arAxes.GetSize(); ++i)
    {
        if (m_arAxes[i] != nullptr)
            m_arAxes[i]->m_ptPan = pt;
    }
    m_interaction.panStart = m_interaction.panLast = pt;
    m_interaction.panning = TRUE;
}

// With hitInfoReady the caller has already filled m_notifyHit, and the search is skipped. The
// owner gets a pointer to this member, which the next notification overwrites, so it should copy
// what it wants to keep. TRUE means the owner answered with a nonzero value.
BOOL CZUVIChartVisualObject::SendMouseNotification(UINT message, int button, const CZUVIPoint& pt, BOOL hitInfoReady)
{
    if (GetOwnerTarget() == nullptr)
        return FALSE;
    if (!hitInfoReady)
        HitTest(pt, &m_notifyHit);
    // Set after the hit test, so button and point belong to this message even when the hit info
    // was prepared earlier.
    m_notifyHit.m_nButton = button;
    m_notifyHit.m_point = pt;
    return SendToOwner(message, WPARAM(GetID()), LPARAM(&m_notifyHit)) != 0;
}

void CZUVIChartVisualObject::OnAfterBegin3DDraw(CZUVIGraphicsManager* pGM)
{
    // The graphics manager travels as a bare pointer in the LPARAM, so the owner has to cast it
    // back to the same type.
    SendToOwner(RUVO_ON_CHART_AFTER_BEGIN_3DDRAW, WPARAM(LOWORD(GetID())), LPARAM(pGM));
}

void CZUVIChartVisualObject::OnBeforeEnd3DDraw(CZUVIGraphicsManager*, LPARAM value)
{
    SendToOwner(RUVO_ON_CHART_BEFORE_END_3DDRAW, WPARAM(LOWORD(GetID())), value);
}
