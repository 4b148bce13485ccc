// The chart's answers to mouse, wheel, key and gesture input: zoom by selection, clicks and the
// wheel, panning, scroll-bar thumb and grip drags, dragging the boundary between split axes,
// cursors, tooltips and the accessible name. Every mouse event is offered to the owner first.
#include "uilib/chart/model/ZUVIChartVisualObject.h"

#include "resources/uilib/uilib_res.h"
#include "uilib/chart/axes/ZUVIChartAxisKinds.h"
#include "uilib/chart/engine3d/ZUVIChartDiagram3D.h"
#include "uilib/chart/series/ZUVIChartSeries.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/core/globals/ZUVILocalResource.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace chartinteraction
{
// Passed as a hit-test mask to ask for both parts of a scroll bar at once, and reused on the
// result to accept either. Where bar and thumb must be told apart, the hit type is compared with
// the single flag.
constexpr DWORD kScrollBarFlags = ZUVIChartHitInfo::HitScrollBar | ZUVIChartHitInfo::HitScrollThumb;
// Axes, titles, scroll bars, split boundaries and scale breaks: what an axis answers for.
constexpr DWORD kAxisResizeCursorFlags = 0xB884;
constexpr int kRoleChart = 17;
// A pan moves an axis only by more than this share of its displayed span.
constexpr double kNoPanShare = 1e-9;

// Key 0 stands for "no key configured" and counts as not down here, while IsModifierSatisfied
// counts it as satisfied. Callers that combine several keys with "or" rely on this, or an unset
// key would switch its mode on permanently. The 0x8000 bit is the key's state now; the low bit is
// masked away.
BOOL IsKeyDown(int key)
{
    return key > 0 && (::GetAsyncKeyState(key) & 0x8000) != 0;
}

// The library's cursors are loaded once and kept.
HCURSOR LibraryCursor(UINT id)
{
    // The cache and the id table share their order, so one slot number serves both. A new cursor
    // needs an entry in each, larger arrays and a higher limit in the slot check.
    static HCURSOR cursors[3] = {};
    const UINT ids[3] = {IDC_ZUVI_CHART_ZOOM, IDC_ZUVI_CHART_SIZE_VERT, IDC_ZUVI_CHART_SIZE_HORZ};
    const auto slot = std::find(std::begin(ids), std::end(ids), id) - std::begin(ids);
    if (slot >= 3)
        return nullptr;
    // A cursor that failed to load leaves its slot null, so the next call tries again instead of
    // keeping the failure.
    if (cursors[slot] == nullptr)
    {
        CZUVILocalResource libraryResources;
        cursors[slot] = ::LoadCursorW(AfxFindResourceHandle(MAKEINTRESOURCE(id), RT_GROUP_CURSOR), MAKEINTRESOURCE(id));
    }
    return cursors[slot];
}

CString LibraryString(UINT id)
{
    CZUVILocalResource libraryResources;
    CString text;
    text.LoadString(id);
    return text;
}

// Tests the axis class, derived classes included, not its direction: an X axis may well be
// vertical. Wheel and gesture scrolling use the answer to decide whether the series ranges must be
// recalculated.
BOOL IsXAxis(const CZUVIChartAxis& axis)
{
    return axis.IsKindOf(RUNTIME_CLASS(CZUVIChartAxisX));
}
}  // namespace chartinteraction
using namespace chartinteraction;

BOOL CZUVIChartVisualObject::IsModifierSatisfied(int key) const
{
    return key == 0 || IsKeyDown(key);
}

// GetCapture reports only windows of the calling thread. The window handle is checked for null
// first, because without a capture GetCapture returns null too and would equal a missing handle.
BOOL CZUVIChartVisualObject::IsOwnerCapturing() const
{
    const CWnd* pOwner = GetOwner();
    return pOwner != nullptr && pOwner->GetSafeHwnd() != nullptr && ::GetCapture() == pOwner->GetSafeHwnd();
}

// The order of the tests is the priority of the gestures: the owner's own handling, scroll bar,
// split boundary, zoom selection, pan, and rotation last. TRUE means that the press was used up
// here; a press that starts a rotation still returns FALSE.
BOOL CZUVIChartVisualObject::OnMouseDown(int button, const CZUVIPoint& pt)
{
    if (GetOwner() == nullptr || GetOwner()->GetSafeHwnd() == nullptr)
        return FALSE;
    if (SendMouseNotification(RUVO_ON_CHART_MOUSE_DOWN, button, pt, FALSE) || IsThumbnailMode())
        return FALSE;
    if (button == 0 && m_bScrollEnabled)
    {
        // This hit only decides whether the press belongs to a scroll bar. OnScrollBarPress
        // repeats the test with the same flags to learn the axis and the part.
        ZUVIChartHitInfo hit;
        if (HitTestWithFlags(pt, &hit, kScrollBarFlags) && (hit.m_nHitType & kScrollBarFlags) != 0)
            return OnScrollBarPress(pt);
    }
    if (button == 0 && m_bAxisResizeAllowed)
    {
        ZUVIChartHitInfo hit;
        // BeginAxisResize may refuse the boundary; the press then goes on to be tried as a
        // selection or a pan.
        if (HitTestWithFlags(pt, &hit, ZUVIChartHitInfo::HitAxisResize) &&
            hit.m_nHitType == ZUVIChartHitInfo::HitAxisResize && BeginAxisResize(hit.m_nIndex1, hit.m_nExtra, pt))
            return TRUE;
    }
    const ZUVIChartMouseConfig& config = m_mouseConfig;
    // A selection in progress isn't restarted by another button. When click zoom needs no
    // modifier, the press must start no drag either, because OnMouseUp will treat the release as
    // the zoom click.
    if (m_interaction.selecting || (m_bClickZoomEnabled && config.zoomInClickKey == 0))
        return FALSE;
    const BOOL zoomButton = button == config.zoomButton || button == config.secondZoomButton;
    if (HasAxes() && (zoomButton || button == config.panButton))
    {
        // IsKeyDown is false for key 0, so a configuration without a modifier needs its own terms.
        // With zoomKey 0 the m_bZoomEnabled flag alone allows the selection; with zoomKey set to
        // VK_SHIFT, Shift must be down at the press.
        const BOOL zoomAllowed = IsKeyDown(config.zoomKey) || IsKeyDown(config.zoomOutKey) ||
                                 IsKeyDown(config.secondZoomKey) || (config.zoomKey == 0 && m_bZoomEnabled) ||
                                 (config.secondZoomKey == 0 && m_bSecondZoomEnabled);
        // Selection is tried before panning, so when one button serves both, the zoom modifiers
        // decide which of the two starts.
        if (zoomAllowed && zoomButton)
        {
            BeginZoomSelection(pt);
            return TRUE;
        }
        if (m_bPanEnabled && IsModifierSatisfied(config.panKey) && button == config.panButton)
        {
            BeginPan(pt);
            return TRUE;
        }
    }
    // The view's rotation flags decide; a 2-D chart's view offers the drag to its pies.
    if (button == 0 && m_pDiagram3D != nullptr)
        m_pDiagram3D->BeginMouseRotate(pt);
    return FALSE;
}

// A press on a scroll bar: beside the thumb it centres the display there; on the thumb's body it
// drags the thumb, on a grip the grip.
BOOL CZUVIChartVisualObject::OnScrollBarPress(const CZUVIPoint& pt)
{
    // The caller has already found a scroll bar at this point. In the hit, m_nIndex1 is the axis,
    // and for a thumb m_nIndex2 is -1 on the body, 0 on the start grip and another value on the
    // end grip.
    ZUVIChartHitInfo hit;
    HitTestWithFlags(pt, &hit, kScrollBarFlags);
    if (hit.m_nHitType == ZUVIChartHitInfo::HitScrollBar)
    {
        CZUVIChartAxis* pAxis = GetChartAxis(hit.m_nIndex1);
        if (pAxis != nullptr && pAxis->ScrollTo(pAxis->ValueFromPointInFullRange(pt)))
        {
            RecalcSeriesRanges(TRUE);
            SetDirty(TRUE, TRUE);
        }
        // The press is used up even if the axis had nowhere to scroll; otherwise it would go on to
        // start a selection or a pan underneath the bar.
        return TRUE;
    }
    if (hit.m_nIndex2 == -1 && BeginAxisScroll(hit.m_nIndex1))
        return TRUE;
    // The grip offset travels with the drag: OnMouseMove hands the stored offset to MoveThumbEdge
    // on each move.
    return BeginAxisZoom(hit.m_nIndex1, hit.m_nIndex2 == 0, pt, hit.m_dblGripOffset);
}

void CZUVIChartVisualObject::OnMouseMove(const CZUVIPoint& pt)
{
    // The hit is written to m_notifyHit before the owner is told. An owner that answers the
    // notification stops the move here, so no running drag advances.
    if (m_dwTrackMask != 0 && HitTestWithFlags(pt, &m_notifyHit, m_dwTrackMask) &&
        (m_notifyHit.m_nHitType & m_dwTrackMask) != 0 && SendMouseNotification(RUVO_ON_CHART_MOUSE_TRACK, -1, pt, TRUE))
        return;
    // Selection, resize, pan and thumb drags live only while the owner holds the capture. Rotation
    // is the exception: it is offered each uncaptured move, with the button read directly from the
    // keyboard state.
    if (!IsOwnerCapturing())
    {
        if (m_pDiagram3D != nullptr)
            m_pDiagram3D->MouseRotate(pt, IsKeyDown(VK_LBUTTON));
        return;
    }
    ZUVIChartInteractionState& state = m_interaction;
    if (state.selecting)
    {
        // When the selection is limited to one direction, the other coordinate is pinned to the
        // plot's edge: direction 0 selects along x, direction 1 along y. No axis has changed yet,
        // so a redraw is enough and nothing is recalculated.
        state.selectionEnd = pt;
        if (m_nSelectionDirection == 0)
            state.selectionEnd.y = m_rectPlotArea.bottom;
        else if (m_nSelectionDirection == 1)
            state.selectionEnd.x = m_rectPlotArea.right;
        Redraw();
    }
    // The last point advances only when the resize accepted the move, so a refused move isn't lost
    // from the distance still to be covered.
    if (state.pResizeAxis != nullptr && OnAxisResize(pt))
        state.resizeLast = pt;
    if (state.panning && m_bScrollEnabled)
        PanTo(pt);
    if (state.pThumbAxis != nullptr)
    {
        // The thumb is placed by the value under the pointer, not by the distance since the last
        // move, so rounding can't add up during a long drag.
        if (state.pThumbAxis->ScrollTo(state.pThumbAxis->ValueFromPointInFullRange(pt)))
            RecalcSeriesRanges(TRUE);
        SetDirty(TRUE, TRUE);
    }
    if (state.pGripAxis != nullptr && state.pGripAxis->MoveThumbEdge(pt, state.startGrip, state.gripOffset))
    {
        RecalcSeriesRanges(TRUE);
        SetDirty(TRUE, TRUE);
        state.gripLast = pt;
    }
    if (!IsChart3D())
        AutoUnZoomAxes();
}

// Every axis with a shown series under the pan's start moves by the values between its last pan
// point and this one.
void CZUVIChartVisualObject::PanTo(const CZUVIPoint& pt)
{
    // A 3-D diagram moves by screen distance, so here the shared panLast is the reference. The
    // axes of a 2-D chart each keep their own last point in m_ptPan.
    if (IsChart3D())
    {
        ScrollDiagram3D(pt.x - m_interaction.panLast.x, pt.y - m_interaction.panLast.y);
        m_interaction.panLast = pt;
        return;
    }
    if (!HasAxes())
        return;
    BOOL scrolled = FALSE;
    for (int i = 0; i < m_arAxes.GetSize(); ++i)
    {
        CZUVIChartAxis* pAxis = m_arAxes[i];
        if (pAxis == nullptr || !pAxis->HasVisibleSeries())
            continue;
        CZUVIRect united;
        std::vector<CZUVIRect> rects;
        pAxis->GetBoundingRects(united, rects);
        // The start of the pan is tested, not the current point, so the same axes keep moving
        // after the pointer has left their area. An axis without rectangles is skipped, as none_of
        // is true for an empty list.
        const CZUVIPoint start = m_interaction.panStart;
        if (std::none_of(rects.begin(), rects.end(),
                         [&start](const CZUVIRect& rect)
                         { return CZUVIBaseChartImpl::Normalized(rect).PtInRect(start); }))
            continue;
        // Old value minus new value makes the content follow the pointer. For example, on a linear
        // axis showing 0 to 100 across 200 pixels from the left, a drag from pixel 100 to 120
        // gives 50 - 60 = -10, so the display moves down by 10.
        const double delta = pAxis->ValueFromPoint(pAxis->m_ptPan) - pAxis->ValueFromPoint(pt);
        // The same value read twice may differ by its rounding (one kept at extended precision):
        // that moves nothing.
        const double span = std::abs(pAxis->GetMaxDisplayedValue() - pAxis->GetMinDisplayedValue());
        // A displayed span of 100 ignores moves of up to 1e-7. Indexed and fixed-interval axes
        // wait for half a unit; since m_ptPan stays put meanwhile, small moves add up: 0.3 is
        // skipped, and another 0.3 makes 0.6, which scrolls.
        if (std::abs(delta) <= span * kNoPanShare ||
            ((pAxis->IsIndexedMode() || pAxis->IsFixedIntervalMode()) && std::abs(delta) < .5))
            continue;
        if (!pAxis->Scroll(delta, TRUE))
            continue;
        // Reached only after a successful scroll, and only the coordinate along the axis is
        // advanced. Advancing it on a skipped axis would throw away the movement gathered so far.
        scrolled = TRUE;
        (pAxis->IsVertical() ? pAxis->m_ptPan.y : pAxis->m_ptPan.x) = pAxis->IsVertical() ? pt.y : pt.x;
    }
    m_interaction.panLast = pt;
    if (!scrolled)
        return;
    RecalcSeriesRanges(TRUE);
    SetDirty(TRUE, TRUE);
}

// The offsets are added to the current ones and the depth offset is kept. Panning, the wheel,
// gestures and selection zoom all move the diagram through this method.
void CZUVIChartVisualObject::ScrollDiagram3D(double dx, double dy)
{
    if (m_pDiagram3D == nullptr)
        return;
    const CZUVIPoint& offset = m_pDiagram3D->GetScrollOffset();
    m_pDiagram3D->SetScrollOffset(CZUVIPoint(offset.x + dx, offset.y + dy, offset.z));
    SetDirty(TRUE, TRUE);
}

// While the mouse is held, a zoomed axis that asks for it un-zooms once a series on it reaches a
// displayed end.
void CZUVIChartVisualObject::AutoUnZoomAxes()
{
    for (int i = 0; i < m_arAxes.GetSize(); ++i)
    {
        CZUVIChartAxis* pAxis = m_arAxes[i];
        if (pAxis == nullptr || pAxis->GetDimension() != 0 || !pAxis->HasSavedState() || !pAxis->m_bAutoUnZoom)
            continue;
        for (int index = 0;; ++index)
        {
            const CZUVIChartSeries* pSeries = GetSeries(index);
            if (pSeries == nullptr || !pSeries->IsAxisRelated(pAxis))
                return;
            const CZUVIChartValue low = pSeries->GetMinValue(0), high = pSeries->GetMaxValue(0);
            // With 20 to 80 displayed, a series running from 15 to 50 un-zooms the axis, while one
            // from 30 to 60 leaves it zoomed. Touching an end exactly counts as reaching it.
            if (pAxis->GetMinDisplayedValue() >= low.GetValue() || high.GetValue() >= pAxis->GetMaxDisplayedValue())
                pAxis->UnZoom();
        }
    }
}

void CZUVIChartVisualObject::OnMouseUp(int button, const CZUVIPoint& pt)
{
    // Rotation is ended before the owner is asked, so it can't stay on when the owner answers the
    // event itself.
    if (m_pDiagram3D != nullptr && m_pDiagram3D->IsMouseRotating())
        m_pDiagram3D->EndMouseRotate();
    if (SendMouseNotification(RUVO_ON_CHART_MOUSE_UP, button, pt, FALSE) || IsThumbnailMode())
        return;
    ZUVIChartInteractionState& state = m_interaction;
    // Noted before EndAxisScroll ends the drag, because the click-zoom test further down must
    // still know that this release finished a thumb drag.
    const BOOL thumbDragged = state.pThumbAxis != nullptr;
    state.panning = FALSE;
    EndAxisScroll();
    EndAxisZoom();
    EndAxisResize(FALSE);
    if (!HasAxes())
        return;
    const ZUVIChartMouseConfig& config = m_mouseConfig;
    if (state.selecting)
    {
        // The button that started the selection ends it; a selection no button can end would
        // outlive the drag.
        if (button != config.zoomButton && button != config.secondZoomButton)
            return;
        if (IsOwnerCapturing())
        {
            ::ReleaseCapture();
            EndZoomSelection(pt);
        }
        state.selecting = FALSE;
        // The modifier must still be held at the release. If it was let go during the drag, the
        // selection is discarded without zooming, and the cleanup below still runs.
        if (m_bZoomEnabled && (IsModifierSatisfied(config.zoomKey) || IsKeyDown(config.zoomOutKey)))
        {
            ZoomToSelection(IsKeyDown(config.zoomOutKey));
            RecalcSeriesRanges(TRUE);
        }
        // Both ends are made equal, which ZoomToSelection treats as nothing selected. The return
        // below keeps the same release from also counting as a zoom click.
        state.selectionStart = state.selectionEnd = CZUVIPoint();
        SetDirty(TRUE, TRUE);
        return;
    }
    // Letting go of a dragged thumb isn't a click, wherever the pointer ended up.
    if (!m_bClickZoomEnabled || thumbDragged)
        return;
    ZUVIChartHitInfo hit;
    HitTestWithFlags(pt, &hit, ZUVIChartHitInfo::HitScrollBar);
    if ((hit.m_nHitType & kScrollBarFlags) != 0)
        return;
    // Zooming in is tested first, so it wins if both actions are given the same button and
    // modifier. The sign of the step is the only difference between the two.
    if (button == config.zoomInClickButton && IsModifierSatisfied(config.zoomInClickKey))
        Zoom(config.zoomStep, pt);
    else if (button == config.zoomOutClickButton && IsModifierSatisfied(config.zoomOutClickKey))
        Zoom(-config.zoomStep, pt);
}

// An empty hit and the point (-1, -1) tell the owner that nothing is under the pointer any more.
// Without tracking there is nothing to withdraw.
void CZUVIChartVisualObject::OnMouseLeave()
{
    if (m_dwTrackMask == 0)
        return;
    m_notifyHit = ZUVIChartHitInfo();
    SendMouseNotification(RUVO_ON_CHART_MOUSE_TRACK, -1, CZUVIPoint(-1., -1., 0.), TRUE);
}

// TRUE means that the wheel belongs to the chart, even if no axis could move. FALSE is kept for a
// chart that has nothing to scroll, has scrolling turned off or is set to ignore the wheel.
BOOL CZUVIChartVisualObject::OnMouseWheel(const CZUVIPoint& pt, short delta)
{
    const ZUVIChartMouseConfig& config = m_mouseConfig;
    if (!(HasAxes() || IsChart3D()) || GetOwner() == nullptr || !m_bScrollEnabled ||
        config.wheelMode == ZUVIChartMouseConfig::WheelIgnored)
        return FALSE;
    const int notches = ZUVIGlobalUtils.ClampWheelDelta(int(delta), TRUE);
    if (config.wheelMode == ZUVIChartMouseConfig::WheelZooms)
    {
        // The notches carry the direction of the turn, so a negative count gives a negative step,
        // the same as a zoom-out click.
        Zoom(config.zoomStep * notches, pt);
    }
    else if (config.wheelMode == ZUVIChartMouseConfig::WheelScrolls && IsChart3D())
    {
        // Each notch moves the 3-D diagram by 10 pixels: three notches give 30, along x unless
        // wheelKey is held.
        const double pixels = notches * 10.;
        const BOOL vertical = IsKeyDown(config.wheelKey);
        ScrollDiagram3D(vertical ? 0. : pixels, vertical ? pixels : 0.);
    }
    else if (config.wheelMode == ZUVIChartMouseConfig::WheelScrolls)
    {
        const BOOL vertical = IsKeyDown(config.wheelKey);
        BOOL scrolled = FALSE, scrolledX = FALSE;
        for (int i = 0; i < m_arAxes.GetSize(); ++i)
        {
            CZUVIChartAxis* pAxis = m_arAxes[i];
            // The double negation compares the two BOOLs as truth values, since any non-zero value
            // is true. Scroll comes last because it changes the axis, so it must run only when the
            // direction and the pointer position fit. Its FALSE goes with a count of notches;
            // panning passes TRUE with a distance in axis values.
            if (pAxis == nullptr || !pAxis->IsVertical() != !vertical ||
                !CZUVIBaseChartImpl::Normalized(pAxis->GetBoundingRect()).PtInRect(pt) ||
                !pAxis->Scroll(notches, FALSE))
                continue;
            scrolled = TRUE;
            scrolledX = scrolledX || IsXAxis(*pAxis);
        }
        if (scrolledX)
            RecalcSeriesRanges(TRUE);
        if (scrolled)
            SetDirty(TRUE, TRUE);
    }
    // The pointer stood still but the content may have moved beneath it, so the hit is taken
    // afresh after scrolling. The owner's answer isn't used, as the wheel has already acted.
    if (m_dwTrackMask != 0 && HitTestWithFlags(pt, &m_notifyHit, m_dwTrackMask) &&
        (m_notifyHit.m_nHitType & m_dwTrackMask) != 0)
        SendMouseNotification(RUVO_ON_CHART_MOUSE_TRACK, -1, pt, TRUE);
    return TRUE;
}

// Escape matters only while a split boundary is being dragged. Otherwise every key returns FALSE
// and stays available to the caller.
BOOL CZUVIChartVisualObject::OnKeyDown(UINT key, UINT, UINT)
{
    if (key != VK_ESCAPE || m_interaction.pResizeAxis == nullptr)
        return FALSE;
    EndAxisResize(TRUE);
    ::SetCursor(::LoadCursorW(nullptr, IDC_ARROW));
    return TRUE;
}

BOOL CZUVIChartVisualObject::Zoom(int step, const CZUVIPoint& pt)
{
    if (!m_bZoomEnabled)
        return FALSE;
    if (IsChart3D())
    {
        if (m_pDiagram3D == nullptr)
            return FALSE;
        // The lower bound of 1 keeps a zero or negative setting from dividing by zero or reversing
        // the zoom. With a divisor of 2, a step of 5 adds 5 / 10 = 0.5 to the zoom, so equal steps
        // add equal amounts.
        const double divisor = std::max(m_mouseConfig.zoomDivisor3D, 1) * 5.;
        m_pDiagram3D->SetZoom(step / divisor + m_pDiagram3D->GetZoom());
        SetDirty(TRUE, TRUE);
        return TRUE;
    }
    BOOL fixedInterval = FALSE;
    for (int i = 0; i < m_arAxes.GetSize(); ++i)
    {
        CZUVIChartAxis* pAxis = m_arAxes[i];
        if (pAxis == nullptr || !pAxis->IsScaleComputed())
            continue;
        // Noted for every axis with a computed scale, even one the pointer isn't over: a single
        // fixed-interval axis makes the whole chart skip the range recalculation below.
        fixedInterval = fixedInterval || pAxis->IsFixedIntervalMode();
        // An axis answers either over its whole plot area or, if set so, only over its own strip,
        // so one point can zoom several axes at once.
        const CZUVIRect area =
            pAxis->IsZoomOverAxisOnly() ? pAxis->GetAxisBounds(TRUE, TRUE, TRUE) : pAxis->GetBoundingRect();
        if (CZUVIBaseChartImpl::Normalized(area).PtInRect(pt))
            pAxis->Zoom(step, pt);
    }
    if (!fixedInterval)
        RecalcSeriesRanges(TRUE);
    SetDirty(TRUE, TRUE);
    return TRUE;
}

void CZUVIChartVisualObject::ZoomToSelection(BOOL zoomOut)
{
    CZUVIPoint start = m_interaction.selectionStart, end = m_interaction.selectionEnd;
    // A press without a drag leaves both ends equal and so zooms nothing.
    if (!m_bZoomEnabled || start.x == end.x || start.y == end.y)
        return;
    if (IsChart3D())
    {
        if (m_pDiagram3D == nullptr)
            return;
        // What lies under the selection's centre moves to the diagram's centre.
        CZUVIChartDiagram3D& view = *m_pDiagram3D;
        // The centre must be converted to diagram coordinates before the zoom changes and back to
        // the screen after it. The difference between that new position and the middle of the
        // rectangle is the scroll needed.
        const CZUVIPoint centre = view.FromScreen(CZUVIPoint((start.x + end.x) / 2., (start.y + end.y) / 2.));
        const double factor = std::max(m_mouseConfig.zoomDivisor3D, 1);
        // Unlike the stepwise Zoom, this multiplies: with a divisor of 2, a zoom of 1 becomes 2,
        // or 0.5 when zooming out.
        view.SetZoom(zoomOut ? view.GetZoom() / factor : view.GetZoom() * factor);
        const CZUVIRect& rect = view.GetDiagramRect();
        const CZUVIPoint moved = view.ToScreen(centre);
        ScrollDiagram3D((rect.left + rect.right) / 2. - moved.x, (rect.top + rect.bottom) / 2. - moved.y);
        return;
    }
    if (m_nSelectionDirection == 0)
    {
        start.y = m_rectPlotArea.top;
        end.y = m_rectPlotArea.bottom;
    }
    else if (m_nSelectionDirection == 1)
    {
        start.x = m_rectPlotArea.left;
        end.x = m_rectPlotArea.right;
    }
    // Start at the bottom left: the low end of horizontal and vertical axes alike.
    std::swap(start.y, end.y);
    // A drag from (10, 20) to (110, 80) is now start (10, 80) and end (110, 20). That order suits
    // reading axis values but gives a rectangle with top and bottom exchanged, so it is normalized
    // for the overlap test.
    const CZUVIRect selection = CZUVIBaseChartImpl::Normalized(CZUVIRect(start.x, start.y, end.x, end.y));
    BOOL zoomed = FALSE;
    for (int i = 0; i < m_arAxes.GetSize(); ++i)
    {
        CZUVIChartAxis* pAxis = m_arAxes[i];
        if (pAxis == nullptr || !pAxis->IsScaleComputed() || !pAxis->IsZoomEnabled() ||
            (m_nSelectionDirection == 0 && pAxis->IsVertical()) || (m_nSelectionDirection == 1 && !pAxis->IsVertical()))
            continue;
        CZUVIRect united;
        std::vector<CZUVIRect> rects;
        pAxis->GetBoundingRects(united, rects);
        if (std::none_of(rects.begin(), rects.end(),
                         [&selection](const CZUVIRect& rect)
                         {
                             CZUVIRect overlap;
                             return overlap.IntersectRect(CZUVIBaseChartImpl::Normalized(rect), selection);
                         }))
            continue;
        const BOOL date = pAxis->IsDateAxis();
        // Date axes round outwards, so the dates at both ends of the selection stay inside it. On
        // a reversed axis the start point holds the later date, hence the exchanged directions.
        const int startRounding = date ? (pAxis->IsReversed() ? CZUVIChartAxis::RoundUp : CZUVIChartAxis::RoundDown)
                                       : CZUVIChartAxis::RoundNone;
        const int endRounding = date ? (pAxis->IsReversed() ? CZUVIChartAxis::RoundDown : CZUVIChartAxis::RoundUp)
                                     : CZUVIChartAxis::RoundNone;
        double low = pAxis->ValueFromPoint(start, startRounding);
        double high = pAxis->ValueFromPoint(end, endRounding);
        // A reversed axis, or a drag towards the left or upwards, yields the ends in the opposite
        // order.
        if (low > high)
            std::swap(low, high);
        const double selected = high - low;
        if (!zoomOut)
        {
            const double full = pAxis->GetUpperScrollLimit() - pAxis->GetLowerScrollLimit();
            // The limit compares the full scroll range with the selection. With a range of 1000
            // and a factor of 100, selecting 5 would need 200 and is refused, while selecting 20
            // needs 50 and is accepted.
            if (selected <= 0. || (full > selected && full / selected > pAxis->m_dblMaxZoomFactor))
                continue;
        }
        else
        {
            const double span = pAxis->GetMaxDisplayedValue() - pAxis->GetMinDisplayedValue();
            if (span <= 0.)
                continue;
            // Widens the display around the middle of the selection. With 0 to 100 displayed, 40
            // to 60 selected and a zoomStep of 1, widened is (1 + 0.2) * 100 = 120, giving -10 to
            // 110.
            const double widened = (m_mouseConfig.zoomStep + selected / span) * span;
            low = low + selected / 2. - widened / 2.;
            high = low + widened;
        }
        // A range wholly outside the scroll limits would show an empty axis. The finite tests are
        // needed as well, because comparisons with NaN are false and would let it through.
        if (high < pAxis->GetLowerScrollLimit() || low > pAxis->GetUpperScrollLimit() || !std::isfinite(low) ||
            !std::isfinite(high))
            continue;
        pAxis->SetFixedMinimumDisplayValue(low, TRUE);
        pAxis->SetFixedMaximumDisplayValue(high, TRUE);
        OnAxisZoomed(pAxis);
        zoomed = TRUE;
    }
    if (!zoomed)
        return;
    RecalcSeriesRanges(FALSE);
    SetDirty(TRUE, TRUE);
}

BOOL CZUVIChartVisualObject::OnSetCursor(const CZUVIPoint& pt)
{
    if (CZUVIBaseVisualObject::OnSetCursor(pt))
        return TRUE;
    if (m_pDiagram3D != nullptr && m_pDiagram3D->IsMouseRotating() &&
        (m_pDiagram3D->m_nRotationFlags & CZUVIChartDiagram3D::RotateCursor) != 0)
    {
        ::SetCursor(ZUVIGlobalData.LoadHandCursor());
        return TRUE;
    }
    const BOOL pointerModes = m_bClickZoomEnabled || m_bZoomEnabled || m_bPanEnabled;
    if (!(pointerModes || m_bAxisResizeAllowed) || GetOwner() == nullptr)
        return FALSE;
    // In 2-D the axes are searched for one whose area holds the point. In 3-D the position doesn't
    // matter: the first axis present decides and the loop ends after it.
    for (int i = 0; i < m_arAxes.GetSize(); ++i)
    {
        const CZUVIChartAxis* pAxis = m_arAxes[i];
        if (pAxis == nullptr || (!IsChart3D() && !pAxis->HasVisibleSeries()))
            continue;
        CZUVIRect rect = CZUVIBaseChartImpl::Normalized(pAxis->GetBoundingRect());
        // The scroll bar can lie outside the plot area, so its rectangle is joined in; otherwise
        // the thumb's grips would never be reached.
        if (pAxis->IsScrollBarVisible())
            rect.UnionRect(rect, CZUVIBaseChartImpl::Normalized(pAxis->GetScrollBarRect()));
        if ((rect.PtInRect(pt) || IsChart3D()) && pointerModes)
        {
            ZUVIChartHitInfo hit;
            HitTestWithFlags(pt, &hit, kScrollBarFlags);
            const CZUVIChartAxis* pHitAxis = GetChartAxis(hit.m_nIndex1);
            if (!IsChart3D() && hit.m_nHitType == ZUVIChartHitInfo::HitScrollThumb && hit.m_nIndex2 != -1 &&
                pHitAxis != nullptr && pHitAxis->m_bThumbGrips)
            {
                ::SetCursor(
                    LibraryCursor(pHitAxis->IsVertical() ? IDC_ZUVI_CHART_SIZE_VERT : IDC_ZUVI_CHART_SIZE_HORZ));
                return TRUE;
            }
            if (m_bClickZoomEnabled)
            {
                // OnMouseUp ignores zoom clicks on a scroll bar, so the zoom cursor isn't shown
                // there.
                if ((hit.m_nHitType & kScrollBarFlags) != 0)
                    return FALSE;
                ::SetCursor(LibraryCursor(IDC_ZUVI_CHART_ZOOM));
                return TRUE;
            }
            // In 2-D the hand appears only over a zoomed axis.
            if (m_bPanEnabled && (pAxis->IsZoomed() || IsChart3D()))
            {
                ::SetCursor(ZUVIGlobalData.LoadHandCursor());
                return TRUE;
            }
        }
        else if (m_bAxisResizeAllowed)
        {
            ZUVIChartHitInfo hit;
            HitTestWithFlags(pt, &hit, kAxisResizeCursorFlags);
            const CZUVIChartAxis* pHitAxis = GetChartAxis(hit.m_nIndex1);
            if (hit.m_nHitType == ZUVIChartHitInfo::HitAxisResize && pHitAxis != nullptr)
            {
                ::SetCursor(ZUVIGlobalUtils.LoadSplitterCursor(!pHitAxis->IsVertical()));
                return TRUE;
            }
        }
        if (IsChart3D())
            return FALSE;
    }
    return FALSE;
}

BOOL CZUVIChartVisualObject::OnGetToolTip(const CZUVIPoint& pt, CString& text, CString& description)
{
    // FALSE means that the chart takes no part in the tooltip. TRUE with both texts empty means
    // that it answered and has nothing to show here.
    if (m_dwToolTipMask == 0 || (m_pDiagram3D != nullptr && m_pDiagram3D->IsMouseRotating()))
        return FALSE;
    text.Empty();
    description.Empty();
    ZUVIChartHitInfo hit;
    if (!HitTestWithFlags(pt, &hit, m_dwToolTipMask))
        return TRUE;
    switch (hit.m_nHitType)
    {
    case ZUVIChartHitInfo::HitAxis:
        if (CZUVIChartAxis* pAxis = GetChartAxis(hit.m_nIndex1); pAxis != nullptr && !pAxis->IsLogScale())
        {
            CString label;
            pAxis->GetDisplayedLabel(pAxis->ValueFromPoint(pt), label);
            text.Format(LibraryString(IDS_ZUVI_CHART_AXIS_NAME), LPCTSTR(pAxis->m_strTitle));
            description.Format(LibraryString(IDS_ZUVI_CHART_AXIS_VALUE), LPCTSTR(label));
        }
        return TRUE;
    case ZUVIChartHitInfo::HitDataPoint:
    case ZUVIChartHitInfo::HitLegendEntry:
    {
        CZUVIChartSeries* pSeries = GetSeries(hit.m_nIndex1, FALSE);
        const BOOL point = hit.m_nHitType == ZUVIChartHitInfo::HitDataPoint;
        // A data point needs a visible series, whereas a legend entry only needs its series to be
        // shown in the legend. A negative point index names no point and is turned away before the
        // series is asked.
        if (pSeries == nullptr || hit.m_nIndex2 < 0 || !(point ? pSeries->IsVisible() : pSeries->IsShownInLegend()))
            return TRUE;
        const BOOL answered = pSeries->OnGetDataPointToolTip(hit.m_nIndex2, text, description);
        // Keeps the title of an answered data point non-empty even when the series filled in only
        // the description.
        if (answered && point && text.IsEmpty())
            text = _T(" ");
        return answered;
    }
    case ZUVIChartHitInfo::HitChartObject:
        return hit.m_pObject->OnGetToolTip(text, description);
    case ZUVIChartHitInfo::HitScaleBreak:
        if (CZUVIChartAxis* pAxis = GetChartAxis(hit.m_nIndex1))
        {
            CString from, to;
            pAxis->GetDisplayedLabel(hit.m_dblBreakFrom, from);
            pAxis->GetDisplayedLabel(hit.m_dblBreakTo, to);
            text = _T("Axis Scale Break");
            description.Format(_T("%s - %s"), LPCTSTR(from), LPCTSTR(to));
        }
        return TRUE;
    default:
        return TRUE;
    }
}

BOOL CZUVIChartVisualObject::OnGestureZoom(const CZUVIPoint& center, double factor)
{
    if (factor == 1. || !std::isfinite(factor))
        return TRUE;
    const double step = factor < 1. ? (factor + 1.) * -2. : (factor - 1.) * 2.;
    // The clamp comes before the conversion because turning a double beyond the range of int into
    // an int is undefined. A factor of 2.5 gives a step of 3; fractions are cut off towards zero.
    Zoom(int(std::trunc(std::clamp(step, -1000., 1000.))), center);
    return TRUE;
}

BOOL CZUVIChartVisualObject::OnGesturePan(const CZUVIPoint& from, const CZUVIPoint& to, CZUVISize& overPan)
{
    // More than one pixel of vertical movement makes the whole pan vertical, so a diagonal one
    // from (100, 50) to (80, 45) moves the vertical axes only.
    const BOOL vertical = std::abs(from.y - to.y) > 1.;
    const double pixels = vertical ? from.y - to.y : from.x - to.x;
    if (IsChart3D() && m_pDiagram3D != nullptr)
    {
        // The content follows the finger; a pan that moved nothing is reported as over-pan.
        const CZUVIPoint before = m_pDiagram3D->GetScrollOffset();
        ScrollDiagram3D(to.x - from.x, to.y - from.y);
        if (!(m_pDiagram3D->GetScrollOffset() == before))
            return TRUE;
    }
    BOOL scrolled = FALSE, scrolledX = FALSE;
    for (int i = 0; i < m_arAxes.GetSize() && !IsChart3D(); ++i)
    {
        CZUVIChartAxis* pAxis = m_arAxes[i];
        // Unlike the wheel, a gesture doesn't test where the finger is: every axis of the chosen
        // direction is scrolled.
        if (pAxis == nullptr || !pAxis->IsVertical() != !vertical || !pAxis->IsScaleComputed())
            continue;
        // The finger's movement in the axis' values, so that the content follows it.
        const double delta = pAxis->ValueFromPoint(from) - pAxis->ValueFromPoint(to);
        if (delta == 0. || !pAxis->Scroll(delta, TRUE))
            continue;
        scrolled = TRUE;
        scrolledX = scrolledX || IsXAxis(*pAxis);
    }
    if (scrolled)
    {
        if (scrolledX)
            RecalcSeriesRanges(TRUE);
        SetDirty(TRUE, TRUE);
        return TRUE;
    }
    // Reached only when nothing scrolled; the unused distance goes back to the caller with the
    // finger's sign. A move from y 50 to y 80 gives pixels = -30 and an over-pan of (0, 30).
    overPan = vertical ? CZUVISize(0., -pixels) : CZUVISize(-pixels, 0.);
    return TRUE;
}

BOOL CZUVIChartVisualObject::OnMouseRotate(const ZUVIChartMouseRotation& rotation)
{
    // The shown series are counted first, because the count decides whether the start point
    // matters: a single shown series turns wherever the drag began.
    const int count = GetSeriesCount(TRUE);
    int shown = 0;
    for (int i = 0; i < count; ++i)
    {
        const CZUVIChartSeries* pSeries = GetSeries(i, FALSE);
        shown += pSeries != nullptr && pSeries->IsVisible() ? 1 : 0;
    }
    for (int i = 0; i < count; ++i)
    {
        CZUVIChartSeries* pSeries = GetSeries(i, FALSE);
        if (pSeries == nullptr || !pSeries->IsVisible())
            continue;
        // Of several series only the one the drag started on turns.
        ZUVIChartHitInfo hit;
        if (shown > 1 && !pSeries->HitTest(rotation.start, hit))
            continue;
        // The first series that turns ends the search, so one drag never rotates two overlapping
        // series.
        if (pSeries->OnRotate(rotation.flags, rotation.last, rotation.current) != 0)
        {
            SetDirty(TRUE, TRUE);
            return TRUE;
        }
    }
    return FALSE;
}

// The name is the title, or else the object's name, or else a fixed text, so it is never empty.
// Only the chart itself is named; child ids get S_FALSE. The string is newly allocated and belongs
// to the caller.
HRESULT CZUVIChartVisualObject::get_accName(VARIANT varChild, BSTR* pszName)
{
    if (pszName == nullptr)
        return E_INVALIDARG;
    if (varChild.vt != VT_I4 || varChild.lVal != CHILDID_SELF)
        return S_FALSE;
    const CString name = !m_strTitle.IsEmpty()  ? m_strTitle
                         : !GetName().IsEmpty() ? GetName()
                                                : CString(_T("ChartControl"));
    *pszName = ::SysAllocString(name);
    return *pszName != nullptr ? S_OK : E_OUTOFMEMORY;
}

HRESULT CZUVIChartVisualObject::get_accRole(VARIANT varChild, VARIANT* pvarRole)
{
    const HRESULT result = CZUVIBaseVisualObject::get_accRole(varChild, pvarRole);
    // The base class fills the variant and judges the child id; the role is replaced only after
    // S_OK, when pvarRole can be relied on to hold a result.
    if (result == S_OK)
        pvarRole->lVal = kRoleChart;
    return result;
}
