// The container's input: hit testing, routing to the objects, and the edit mode's selection,
// moving, resizing, snapping, copying, keyboard and wheel zoom.
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/visual/objects/ZUVIVisualContainer.h"
#include "uilib/visual/objects/ZUVIVisualRects.h"
#include "uilib/visual/objects/ZUVIVisualCursors.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace containerinput
{
// Turns mouse, wheel, key and gesture input into calls on the object concerned or, in edit mode,
// into changes of the selection. A press records the drag points and a hit code, moves change only
// the tracking rectangles or the new object, and the release commits them to the real rectangles.
// The hit code steers all three: zero means a rubber band or a creation, anything else a move or
// resize. Hovered objects and possible capturers are kept in two short lists, so that a mouse move
// need not question every object. Handlers may change the object list while it is being walked,
// which is why several loops work on a snapshot.
CZUVIRect WindowRectOf(const CZUVIBaseVisualObject& object)
{
    return visualrects::Shifted(visualrects::Normalized(object.GetRect()), object.GetScrollOffset());
}

// MoveSelected couples both axes only for these four codes; the side handles have their own ratio
// handling in its switch.
BOOL IsCornerCode(int code)
{
    return code == HTTOPLEFT || code == HTTOPRIGHT || code == HTBOTTOMLEFT || code == HTBOTTOMRIGHT;
}

CZUVIRect JoinedRect(const CZUVIRect& a, const CZUVIRect& b)
{
    CZUVIRect joined;
    joined.UnionRect(a, b);
    return joined;
}

// A handle's half size, its outline and the rounding to whole pixels.
constexpr double kTrackerReach = 6.;
// An object's antialiased outline past its rectangle.
constexpr double kOutlineReach = 2.;

// What decides whether a release changed the scroll bars (and with them the whole window).
struct BarsState
{
    CZUVIRect vert, horz;
    double totalVert = 0., totalHorz = 0.;
    CZUVIPoint offset;
    // The comparison is exact, so even a tiny difference leads to a full redraw rather than to a
    // stale area on screen.
    BOOL operator==(const BarsState& other) const
    {
        return vert == other.vert && horz == other.horz && totalVert == other.totalVert &&
               totalHorz == other.totalHorz && offset == other.offset;
    }
};
}  // namespace containerinput
using namespace containerinput;

BOOL CZUVIVisualContainer::IsCtrlDown() const
{
    // The low bit of GetAsyncKeyState reports a press since the previous call, so a short tap
    // counts too; GetKeyState adds the state that belongs to the current message.
    return (::GetAsyncKeyState(VK_CONTROL) & 0x8001) != 0 || (::GetKeyState(VK_CONTROL) & 0x8000) != 0;
}

BOOL CZUVIVisualContainer::IsWithinDragThreshold(const CZUVIPoint& pt) const
{
    // The limits are inclusive and both axes must keep them: with a threshold of 4, a move of 4 is
    // still a click and a move of 5 is a drag.
    return std::fabs(pt.x - m_ptMouseDown.x) <= m_sizeDragThreshold.cx &&
           std::fabs(pt.y - m_ptMouseDown.y) <= m_sizeDragThreshold.cy;
}

// Claims are tried in a fixed order: the container's own scroll bars, then the selected objects if
// m_bHitSelectedFirst is set, then the candidates of the hit index. Null means that no object
// takes the point, which is also the answer over a bar.
CZUVIBaseVisualObject* CZUVIVisualContainer::GetObjectAtPoint(const CPoint& point) const
{
    const CZUVIPoint pt(point.x, point.y);
    // A hidden bar keeps an empty rectangle at (0, 0): only what shows may take the point.
    const auto showingAt = [&pt](const CZUVIRect& rect) { return !rect.IsRectEmpty() && rect.PtInRect(pt); };
    if (!m_bHostedByCtrl &&
        (showingAt(m_ScrollBarVert.GetRect()) || showingAt(m_ScrollBarHorz.GetRect()) || showingAt(m_rectScrollCorner)))
        return nullptr;
    if (m_bHitSelectedFirst)
    {
        // This walk follows the order of selection, not the order of the object list.
        for (POSITION pos = m_lstSel.GetHeadPosition(); pos != nullptr;)
        {
            CZUVIBaseVisualObject* pObject = m_lstSel.GetNext(pos);
            if (pObject->HitTest(pt) != HTNOWHERE)
                return pObject;
        }
    }
    std::vector<int> places;
    // The index only narrows the choice; TakesPoint makes the exact test, and the first candidate
    // to pass wins, so the order of places matters.
    m_HitIndex.GetCandidates(m_arObjects, pt, places);
    for (const int place : places)
    {
        CZUVIBaseVisualObject* pObject = m_arObjects[size_t(place)];
        if (TakesPoint(*pObject, pt))
            return pObject;
    }
    return nullptr;
}

BOOL CZUVIVisualContainer::TakesPoint(const CZUVIBaseVisualObject& object, const CZUVIPoint& pt)
{
    if (!object.IsVisible())
        return FALSE;
    // The cheap rectangle test may reject only objects without track handles, because handles can
    // reach past the rectangle and must stay clickable.
    if (object.GetTrackHandles().GetCount() == 0 && !CZUVIVisualHitIndex::HitRectOf(object).PtInRect(pt))
        return FALSE;
    return object.HitTest(pt) != HTNOWHERE;
}

void CZUVIVisualContainer::OnObjectHovered(CZUVIBaseVisualObject* pObject)
{
    // Only objects of the list, which their removal takes out again: no entry outlives its object.
    if (Contains(pObject) && std::find(m_arHovered.begin(), m_arHovered.end(), pObject) == m_arHovered.end())
        m_arHovered.push_back(pObject);
}

// FindCaptured questions only registered objects, so an object has to be entered here before it
// gets a chance to capture the mouse.
void CZUVIVisualContainer::OnObjectMayCapture(CZUVIBaseVisualObject* pObject)
{
    if (Contains(pObject) &&
        std::find(m_arCaptureCandidates.begin(), m_arCaptureCandidates.end(), pObject) == m_arCaptureCandidates.end())
        m_arCaptureCandidates.push_back(pObject);
}

// Removes the objects for which pick returns true from both lists at once.
void CZUVIVisualContainer::ForgetInputObjects(const std::function<bool(const CZUVIBaseVisualObject*)>& pick)
{
    for (auto* pList : {&m_arHovered, &m_arCaptureCandidates})
        pList->erase(std::remove_if(pList->begin(), pList->end(), pick), pList->end());
}

// Belongs after each round of SetHovered(FALSE), to keep the list in step with the objects' own
// flags.
void CZUVIVisualContainer::ForgetUnhovered()
{
    m_arHovered.erase(std::remove_if(m_arHovered.begin(), m_arHovered.end(),
                                     [](const CZUVIBaseVisualObject* pObject) { return !pObject->IsHovered(); }),
                      m_arHovered.end());
}

// Returns a copy, so callers can send notices that change the two lists while they walk the
// result.
std::vector<std::pair<int, CZUVIBaseVisualObject*>> CZUVIVisualContainer::GetInputObjectsInOrder()
{
    std::vector<std::pair<int, CZUVIBaseVisualObject*>> ordered;
    for (const auto* pList : {&m_arCaptureCandidates, &m_arHovered})
    {
        for (CZUVIBaseVisualObject* pObject : *pList)
        {
            const int place = m_HitIndex.PlaceOf(m_arObjects, pObject);
            // Objects no longer found in the container have a negative place and are left out.
            if (place >= 0)
                ordered.emplace_back(place, pObject);
        }
    }
    // Sorting puts equal pairs side by side, as unique needs: an object at place 3 that is in both
    // lists yields two pairs and is kept once.
    std::sort(ordered.begin(), ordered.end());
    ordered.erase(std::unique(ordered.begin(), ordered.end()), ordered.end());
    return ordered;
}

// Returns the first object, in list order, that holds the capture, or null. If pLeftAt is given,
// hovered objects asked before it whose window rectangle no longer contains that point get their
// leave notice on the way; null suppresses the notices.
CZUVIBaseVisualObject* CZUVIVisualContainer::FindCaptured(const CZUVIPoint* pLeftAt)
{
    CZUVIBaseVisualObject* pCaptured = nullptr;
    std::vector<const CZUVIBaseVisualObject*> notCapturing;
    for (const auto& [place, pObject] : GetInputObjectsInOrder())
    {
        // A leave notice before may have taken objects out of the list.
        if (place >= GetCount() || m_arObjects[size_t(place)] != pObject)
            continue;
        if (pObject->IsCaptured())
        {
            // Objects after the capturing one are not asked, so they keep their place in the
            // candidate list.
            pCaptured = pObject;
            break;
        }
        notCapturing.push_back(pObject);
        if (pLeftAt != nullptr && pObject->IsHovered() && !WindowRectOf(*pObject).PtInRect(*pLeftAt))
        {
            // The flag is cleared before the notice, so the object already counts as left while
            // its handler runs.
            pObject->SetHovered(FALSE);
            pObject->OnMouseLeave();
        }
    }
    const auto answered = [&notCapturing](const CZUVIBaseVisualObject* pObject)
    { return std::find(notCapturing.begin(), notCapturing.end(), pObject) != notCapturing.end(); };
    // Drops only the candidates that answered no. Pointers are compared without being
    // dereferenced, and candidates added by a leave handler stay.
    m_arCaptureCandidates.erase(std::remove_if(m_arCaptureCandidates.begin(), m_arCaptureCandidates.end(), answered),
                                m_arCaptureCandidates.end());
    ForgetUnhovered();
    return pCaptured;
}

// Without bAdd an unselected object replaces the selection, and a selected one changes nothing, so
// a group can be dragged by any of its members. With bAdd the object's state is toggled. The
// object's flag and m_lstSel are changed together.
void CZUVIVisualContainer::Select(CZUVIBaseVisualObject* pObject, BOOL bAdd)
{
    if (pObject == nullptr)
        return;
    if (!pObject->IsSelected())
    {
        // Single selection overrides bAdd: the previous object is dropped even when Ctrl is held.
        if (!bAdd || (m_nEditFlags & CONTAINER_EDIT_SINGLESEL))
            ClearSelection(TRUE);
        pObject->SetSelected(TRUE);
        m_lstSel.AddTail(pObject);
        return;
    }
    if (!bAdd)
        return;
    pObject->SetSelected(FALSE);
    if (POSITION pos = m_lstSel.Find(pObject))
        m_lstSel.RemoveAt(pos);
}

// Position counts from 0 in the order of selection; a position outside the list gives null.
CZUVIBaseVisualObject* CZUVIVisualContainer::GetSelectedObject(int position) const
{
    int i = 0;
    for (POSITION pos = m_lstSel.GetHeadPosition(); pos != nullptr; ++i)
    {
        CZUVIBaseVisualObject* pObject = m_lstSel.GetNext(pos);
        if (i == position)
            return pObject;
    }
    return nullptr;
}

void CZUVIVisualContainer::ClearSelection(BOOL bRedraw)
{
    // Outside edit mode neither the flags nor the list are touched.
    if (!m_bIsEditMode)
        return;
    // Goes through all the objects instead of m_lstSel, so that no flag stays set on an object the
    // list does not hold.
    for (int i = 0; i < GetCount(); ++i)
    {
        CZUVIBaseVisualObject* pObject = m_arObjects[i];
        // Has to be read before the flag is cleared, since only objects that were selected need
        // repainting.
        const BOOL bWasSelected = pObject->IsSelected();
        pObject->SetSelected(FALSE);
        if (bWasSelected && !pObject->GetRect().IsRectEmpty())
            pObject->InvalidateRect(visualrects::Grown(WindowRectOf(*pObject), 5.));
    }
    m_lstSel.RemoveAll();
    if (bRedraw)
    {
        if (CWnd* pWnd = GetOwnerWindow())
            pWnd->UpdateWindow();
    }
}

// Takes the object out of the list only; its own selected flag stays as it is, unlike in Select.
void CZUVIVisualContainer::Unselect(CZUVIBaseVisualObject* pObject)
{
    if (POSITION pos = m_lstSel.Find(pObject))
        m_lstSel.RemoveAt(pos);
}

void CZUVIVisualContainer::RemoveSelected()
{
    // The loop runs over the list that TakeSelected returns, not over m_lstSel, and the layout is
    // adjusted once after the last release.
    for (CZUVIBaseVisualObject* pObject : TakeSelected())
        ReleaseObject(pObject);
    AdjustLayout();
}

// The object under the pointer has the first say, then the scroll bars, and only then edit mode.
// TRUE means that the press was used. The points and the hit code set here are what OnMouseMove
// and OnMouseUp go by.
BOOL CZUVIVisualContainer::OnMouseDown(int button, const CZUVIPoint& pt)
{
    m_ptMouseDown = pt;
    CZUVIBaseVisualObject* pObject = GetObjectAtPoint(CPoint(int(pt.x), int(pt.y)));
    // Must come before the object's OnMouseDown, which may start a capture that FindCaptured has
    // to find later.
    if (pObject != nullptr)
        OnObjectMayCapture(pObject);
    if (pObject != nullptr && pObject->OnMouseDown(button, pt))
        return TRUE;
    if (!m_bHostedByCtrl && OnScrollBarsMouseDownInside(pt))
        return TRUE;
    if (!m_bIsEditMode)
        return FALSE;
    // Only button 0 goes on to select and drag; button 1 on empty ground just drops the selection.
    if (button != 0)
    {
        if (button == 1 && pObject == nullptr)
        {
            ClearSelection(TRUE);
            OnSelectionChanged();
        }
        return FALSE;
    }
    BOOL bSelChanged = FALSE;
    // Zero equals HTNOWHERE and stands for a band or a creation until an object is hit below.
    m_nTrackHitCode = 0;
    if (pObject != nullptr && m_nNewObjectMode == 0)
    {
        // With drag copying on, a press on a selected object leaves the selection alone, because
        // Ctrl then asks for a copy and must not unselect the object.
        if (!((m_nEditFlags & CONTAINER_EDIT_DRAGCOPY) && pObject->IsSelected()))
        {
            const BOOL bWasSelected = pObject->IsSelected();
            Select(pObject, IsCtrlDown());
            pObject->Redraw();
            // Select may also leave the state unchanged, so the notice depends on comparing before
            // and after.
            bSelChanged = bWasSelected != pObject->IsSelected();
        }
        // The code fixes what the drag will do: HTCAPTION moves, while sides and corners resize.
        m_nTrackHitCode = pObject->HitTest(pt);
    }
    else
    {
        const int before = GetSelectedCount();
        ClearSelection(TRUE);
        // Clearing an already empty selection compares 0 with 0 and sends no notice.
        bSelChanged = before != GetSelectedCount();
        // A band could select several objects, so with single selection the press ends here,
        // before any drag point is set.
        if ((m_nEditFlags & CONTAINER_EDIT_SINGLESEL) && m_nNewObjectMode == 0)
        {
            Redraw();
            OnSelectionChanged();
            return FALSE;
        }
    }
    // Both points start equal to m_ptMouseDown; OnMouseMove takes that equality as the sign that
    // no move step has been made yet.
    m_ptDragCurrent = m_ptDragStart = pt;
    if (m_nNewObjectMode != 0)
    {
        m_pNewObject.reset(CreateNewObject(pt));
        // A 1 by 1 placeholder at the press. FinishRubberBandOrCreation sets the final rectangle,
        // with the scroll offset added.
        if (m_pNewObject != nullptr)
            m_pNewObject->SetRect(CZUVIRect(pt.x, pt.y, pt.x + 1., pt.y + 1.), FALSE);
    }
    Redraw();
    if (bSelChanged)
        OnSelectionChanged();
    return TRUE;
}

// Makes one step per mouse move while the pointer is outside the view. A pointer exactly on the
// edge does not scroll, and a hidden bar is left out.
void CZUVIVisualContainer::AutoScrollTowards(const CZUVIPoint& pt)
{
    if (!m_bScrollBars)
        return;
    if (m_ScrollBarVert.IsVisible() && (pt.y < m_rect.top || pt.y > m_rect.bottom))
        m_ScrollBarVert.Step(pt.y > m_rect.bottom);
    if (m_ScrollBarHorz.IsVisible() && (pt.x < m_rect.left || pt.x > m_rect.right))
        m_ScrollBarHorz.Step(pt.x > m_rect.right);
}

// Each stage can end the handling: a thumb being dragged, a hovered bar, the creation cursor, a
// capturing object. Only what passes them reaches the object under the pointer and then the edit
// drag.
void CZUVIVisualContainer::OnMouseMove(const CZUVIPoint& pt)
{
    if (m_ScrollBarHorz.OnDragThumb(pt) || m_ScrollBarVert.OnDragThumb(pt))
        return;
    if (m_bScrollBars && !m_bHostedByCtrl && (m_ScrollBarVert.OnMouseHover(pt) || m_ScrollBarHorz.OnMouseHover(pt)))
        return;
    if (m_nNewObjectMode != 0 && !IsDragging())
    {
        visualcursors::SetStandardCursor(IDC_CROSS);
        return;
    }
    // A capturing object receives the moves even when the pointer is outside it. This call also
    // sends the leave notices.
    if (CZUVIBaseVisualObject* pCaptured = FindCaptured(&pt))
    {
        pCaptured->OnMouseMove(pt);
        return;
    }
    if (CZUVIBaseVisualObject* pObject = GetObjectAtPoint(CPoint(int(pt.x), int(pt.y))))
    {
        OnObjectMayCapture(pObject);
        pObject->OnMouseMove(pt);
        pObject->SetHovered(TRUE);
    }
    if (!IsDragging())
        return;
    // The threshold holds only until the first move step advances m_ptDragStart; after that,
    // objects can be dragged back close to where they started.
    if (m_ptDragStart == m_ptMouseDown && IsWithinDragThreshold(pt))
        return;
    if (m_nTrackHitCode != 0)
    {
        MoveSelected(pt);
        AutoScrollTowards(pt);
        // The start follows the pointer, so each step adds only its own distance: a press at 10
        // with moves to 18 and 21 gives 8 and then 3.
        m_ptDragStart = pt;
    }
    else if (m_pNewObject != nullptr)
    {
        CZUVIRect rect(m_ptDragStart.x, m_ptDragStart.y, m_ptDragCurrent.x, m_ptDragCurrent.y);
        // Objects that keep their direction retain the sign of the drag: from 50 to 20 stays left
        // 50, right 20, while others get 20 to 50.
        if (!(m_pNewObject->GetEditFlags() & VISUAL_EDIT_KEEPDIRECTION))
            rect = visualrects::Normalized(rect);
        m_pNewObject->SetRect(rect, FALSE);
    }
    m_ptDragCurrent = pt;
    if (m_nTrackHitCode == 0)
        visualcursors::SetStandardCursor(IDC_CROSS);
    Redraw();
}

// Gives the whole old rectangle back instead of clamping: with a minimum width of 20, a step to 18
// also discards the change in height. Sizes are compared without sign because rectangles may be
// reversed.
void CZUVIVisualContainer::CheckMinSize(const CZUVIRect& oldRect, CZUVIRect& newRect, CZUVISize minSize,
                                        BOOL bAtLeastOne)
{
    // A zero in either direction replaces the whole minimum by 1 by 1, so a resize cannot shrink
    // an object to nothing.
    if (bAtLeastOne && (minSize.cx == 0. || minSize.cy == 0.))
        minSize = CZUVISize(1., 1.);
    if (std::fabs(newRect.Width()) < minSize.cx || std::fabs(newRect.Height()) < minSize.cy)
        newRect = oldRect;
}

// Changes only the tracking rectangles. The objects keep their real ones until CommitMoveOrResize,
// so nothing is committed during the drag.
void CZUVIVisualContainer::MoveSelected(const CZUVIPoint& pt)
{
    if (m_nTrackHitCode == 0 || !IsDragging())
        return;
    double dx = pt.x - m_ptDragStart.x;
    double dy = pt.y - m_ptDragStart.y;
    for (POSITION pos = m_lstSel.GetHeadPosition(); pos != nullptr;)
    {
        CZUVIBaseVisualObject* pObject = m_lstSel.GetNext(pos);
        const CZUVIRect old = pObject->GetTrackingRect();
        CZUVIRect rect = old;
        const BOOL bKeepRatio = (pObject->GetEditFlags() & VISUAL_EDIT_KEEPRATIO) != 0;
        if (bKeepRatio && IsCornerCode(m_nTrackHitCode))
        {
            // At these two corners, equal signs of dx and dy change width and height in the same
            // sense, so the larger distance serves for both: 5 and 2 become 5 and 5. The other two
            // corners need opposite signs.
            if (m_nTrackHitCode == HTTOPLEFT || m_nTrackHitCode == HTBOTTOMRIGHT)
            {
                if (std::fabs(dx) > std::fabs(dy))
                    dy = dx;
                else
                    dx = dy;
            }
            else if (std::fabs(dy) > std::fabs(dx))
                dy = -dx;
            else
                dx = -dy;
        }
        switch (m_nTrackHitCode)
        {
        // Shifting both pairs of edges by the same distance keeps the size.
        case HTCAPTION:
            rect = CZUVIRect(rect.left + dx, rect.top + dy, rect.right + dx, rect.bottom + dy);
            break;
        case HTTOPLEFT:
            rect.left += dx;
            rect.top += dy;
            break;
        case HTTOPRIGHT:
            rect.right += dx;
            rect.top += dy;
            break;
        case HTBOTTOMLEFT:
            rect.left += dx;
            rect.bottom += dy;
            break;
        case HTBOTTOMRIGHT:
            rect.right += dx;
            rect.bottom += dy;
            break;
        case HTLEFT:
            rect.left += dx;
            // The bottom follows the left side: dx = -5 widens the object by 5 and moves the
            // bottom down by 5.
            if (bKeepRatio)
                rect.bottom -= dx;
            break;
        case HTRIGHT:
            rect.right += dx;
            if (bKeepRatio)
                rect.bottom += dx;
            break;
        case HTTOP:
            rect.top += dy;
            // The right side follows the top: dy = -5 makes the object 5 higher and 5 wider.
            if (bKeepRatio)
                rect.right -= dy;
            break;
        case HTBOTTOM:
            rect.bottom += dy;
            if (bKeepRatio)
                rect.right += dy;
            break;
        default:
            break;
        }
        // Each step is measured against the previous tracking rectangle, so a step that would make
        // the object too small is dropped and the last good size stays.
        CheckMinSize(old, rect, pObject->GetMinSize(), TRUE);
        pObject->SetTrackingRect(rect);
    }
}

int CZUVIVisualContainer::SnapToGridStep(double x, int step)
{
    // A step of zero or less means no grid here, and the division below could not take a zero.
    if (step <= 0)
        return int(x);
    const int base = step * (int(x) / step);
    // The nearer line wins, and a tie goes to the base: with step 10, 17 becomes 20 and 15 becomes
    // 10.
    return std::fabs(x - (base + step)) < std::fabs(x - base) ? base + step : base;
}

// Works only when both the grid and the snap flag are set. TRUE means that the rectangle changed,
// which includes mere truncation to whole numbers.
BOOL CZUVIVisualContainer::SnapToGrid(CZUVIRect& rect) const
{
    if ((m_nEditFlags & (CONTAINER_EDIT_GRID | CONTAINER_EDIT_SNAP)) != (CONTAINER_EDIT_GRID | CONTAINER_EDIT_SNAP))
        return FALSE;
    // The grid is scaled along with the content: a cell of 10 at ratio 1.5 gives a step of 15.
    const int sx = int(m_sizeGrid.cx * m_sizeScaleRatio.cx);
    const int sy = int(m_sizeGrid.cy * m_sizeScaleRatio.cy);
    const CZUVIRect old = rect;
    // Edges that the hit code does not name are only cut to whole numbers; the switch snaps the
    // dragged ones.
    double left = std::trunc(rect.left), right = std::trunc(rect.right);
    double top = std::trunc(rect.top), bottom = std::trunc(rect.bottom);
    const double width = rect.Width(), height = rect.Height();
    switch (m_nTrackHitCode)
    {
    case HTCAPTION:
        // In a move the left edge picks the grid line and the right edge follows: left 17 and
        // width 30 with step 10 become 20 to 50.
        left = SnapToGridStep(rect.left, sx);
        right = std::trunc(left + std::trunc(width));
        left = std::trunc(right - width);
        top = SnapToGridStep(rect.top, sy);
        bottom = std::trunc(top + std::trunc(height));
        top = std::trunc(bottom - height);
        break;
    case HTLEFT:
        left = SnapToGridStep(rect.left, sx);
        break;
    case HTRIGHT:
        right = SnapToGridStep(rect.right, sx);
        break;
    case HTTOP:
        top = SnapToGridStep(rect.top, sy);
        break;
    case HTBOTTOM:
        bottom = SnapToGridStep(rect.bottom, sy);
        break;
    case HTTOPLEFT:
        left = SnapToGridStep(rect.left, sx);
        top = SnapToGridStep(rect.top, sy);
        break;
    case HTTOPRIGHT:
        right = SnapToGridStep(rect.right, sx);
        top = SnapToGridStep(rect.top, sy);
        break;
    case HTBOTTOMLEFT:
        left = SnapToGridStep(rect.left, sx);
        bottom = SnapToGridStep(rect.bottom, sy);
        break;
    case HTBOTTOMRIGHT:
        right = SnapToGridStep(rect.right, sx);
        bottom = SnapToGridStep(rect.bottom, sy);
        break;
    default:
        break;
    }
    rect = CZUVIRect(left, top, right, bottom);
    return !(rect == old);
}

void CZUVIVisualContainer::FinishRubberBandOrCreation(BOOL& bSelChanged)
{
    // The drag points are window positions while objects lie in content coordinates: pointer 20
    // with a scroll offset of 100 means 120.
    CZUVIRect rect(m_ptDragStart.x + m_ptScrollOffset.x, m_ptDragStart.y + m_ptScrollOffset.y,
                   m_ptDragCurrent.x + m_ptScrollOffset.x, m_ptDragCurrent.y + m_ptScrollOffset.y);
    if (m_pNewObject != nullptr)
    {
        // The local pointer owns the object from here on, so a refusal by CanAddNewObject destroys
        // it. Creation mode has ended by then too.
        std::unique_ptr<CZUVIBaseVisualObject> pObject = std::move(m_pNewObject);
        m_nNewObjectMode = 0;
        if (!(pObject->GetEditFlags() & VISUAL_EDIT_KEEPDIRECTION))
            rect = visualrects::Normalized(rect);
        if (!CanAddNewObject(pObject.get(), rect))
            return;
        pObject->SetRect(rect, FALSE);
        // Ownership is given up before Add, so that the unique_ptr does not delete an object the
        // container now holds.
        CZUVIBaseVisualObject* pAdded = pObject.release();
        Add(pAdded, TRUE);
        Select(pAdded, FALSE);
        bSelChanged = TRUE;
        return;
    }
    rect = visualrects::Normalized(rect);
    for (int i = 0; i < GetCount(); ++i)
    {
        CZUVIBaseVisualObject* pObject = m_arObjects[i];
        CZUVIRect overlap;
        // Touching the band with part of its area is enough; an object need not lie inside it.
        if (overlap.IntersectRect(visualrects::Normalized(pObject->GetRect()), rect))
        {
            if (!pObject->IsSelected())
                bSelChanged = TRUE;
            // TRUE toggles, but a band begun on empty ground starts with the selection already
            // cleared, so the objects it meets are added.
            Select(pObject, TRUE);
        }
    }
}

// Turns the tracking rectangles left by MoveSelected into real ones, or into copies. With a
// selection, the two notices enclose the work even if no rectangle changes in the end.
void CZUVIVisualContainer::CommitMoveOrResize(const CZUVIPoint& pt)
{
    // The same test as in OnMouseMove: a plain click changes no rectangle and sends no notice.
    if (IsWithinDragThreshold(pt) && m_ptDragStart == m_ptMouseDown)
        return;
    const BOOL bAny = GetSelectedCount() > 0;
    if (bAny)
        NotifyObjectMove(FALSE, FALSE);
    BOOL bMoved = FALSE;
    // Ctrl is read at the release, so the choice between moving and copying stays open during the
    // drag.
    const BOOL bCopy = (m_nEditFlags & CONTAINER_EDIT_DRAGCOPY) && IsCtrlDown();
    // Copies are appended while the selection is walked: walk a snapshot of it.
    CArray<CZUVIBaseVisualObject*, CZUVIBaseVisualObject*> selection;
    for (POSITION pos = m_lstSel.GetHeadPosition(); pos != nullptr;)
        selection.Add(m_lstSel.GetNext(pos));
    for (INT_PTR i = 0; i < selection.GetSize(); ++i)
    {
        CZUVIBaseVisualObject* pObject = selection[i];
        const CZUVIRect track = pObject->GetTrackingRect();
        if (track.IsRectEmpty())
            continue;
        CZUVIRect rect = (pObject->GetEditFlags() & VISUAL_EDIT_KEEPDIRECTION) ? track : visualrects::Normalized(track);
        BOOL bSnapped = FALSE;
        if (pObject->CanSnapToGrid())
        {
            const CZUVIRect beforeSnap = rect;
            bSnapped = SnapToGrid(rect);
            // Snapping can collapse an object: left 16 and right 20 with step 10 would both be 20.
            // The rectangle from before the snap then comes back.
            if (bSnapped)
                CheckMinSize(beforeSnap, rect, pObject->GetMinSize(), TRUE);
        }
        // The object ends where it already was; only its tracker may have to be brought to the
        // snapped position.
        if (rect == pObject->GetRect())
        {
            if (bSnapped && !(rect == track))
                pObject->SetTrackingRect(rect);
            continue;
        }
        const double topLine = m_rect.top * m_sizeScaleRatio.cy;
        const double leftLine = m_rect.left * m_sizeScaleRatio.cx;
        if (std::max(rect.top, rect.bottom) <= topLine)
        {
            const double dy = topLine + 2. - std::max(rect.top, rect.bottom);
            rect.top += dy;
            rect.bottom += dy;
        }
        if (std::max(rect.left, rect.right) <= leftLine)
        {
            const double dx = leftLine + 2. - std::max(rect.left, rect.right);
            rect.left += dx;
            rect.right += dx;
        }
        if (bCopy)
        {
            // The original keeps its rectangle; the copy takes the dragged one.
            AddCopy(pObject, rect);
            if (bSnapped)
                pObject->SetTrackingRect(rect);
            continue;
        }
        const CZUVIRect before = pObject->GetRect();
        pObject->SetRect(rect, FALSE);
        // Compares with what the object holds after SetRect, not with what was asked for, since
        // the object has the last word on its rectangle.
        bMoved = bMoved || !(before == pObject->GetRect());
        pObject->SetTrackingRect(rect);
    }
    if (bAny)
        NotifyObjectMove(TRUE, bMoved);
}

CZUVIRect CZUVIVisualContainer::GetTrackerBounds(const CZUVIBaseVisualObject& object)
{
    const CZUVIRect track = object.GetTrackingRect();
    // An empty tracking rectangle is not grown; otherwise it would become a square of 12 that
    // stretches the repainted area for nothing.
    CZUVIRect bounds = track.IsRectEmpty() ? track : visualrects::Grown(visualrects::Normalized(track), kTrackerReach);
    const CZUVIVisualTrackHandles& handles = object.GetTrackHandles();
    for (POSITION pos = handles.GetStartPosition(); pos != nullptr;)
    {
        UINT code = 0;
        CZUVIRect handle;
        handles.GetNextAssoc(pos, code, handle);
        // Handles can stand outside the tracking rectangle, so each one is joined in separately.
        bounds = JoinedRect(bounds, visualrects::Grown(handle, 2.));
    }
    return bounds;
}

// Gives window coordinates, since each object's share is shifted by its scroll offset. OnMouseUp
// calls this before and after its changes to repaint both places.
CZUVIRect CZUVIVisualContainer::GetSelectionPaintBounds() const
{
    CZUVIRect bounds;
    for (POSITION pos = m_lstSel.GetHeadPosition(); pos != nullptr;)
    {
        const CZUVIBaseVisualObject* pObject = m_lstSel.GetNext(pos);
        const CZUVIRect drawn = visualrects::Grown(visualrects::Normalized(pObject->GetRect()), kOutlineReach);
        bounds = JoinedRect(
            bounds, visualrects::Shifted(JoinedRect(drawn, GetTrackerBounds(*pObject)), pObject->GetScrollOffset()));
    }
    return bounds;
}

// Ends whatever the press began. A capturing object gets the release alone; otherwise the object
// under the pointer is told, and an edit drag is completed in any case.
void CZUVIVisualContainer::OnMouseUp(int button, const CZUVIPoint& pt)
{
    m_bHitSelectedFirst = FALSE;
    m_ScrollBarVert.OnCancel();
    m_ScrollBarHorz.OnCancel();
    // Null is passed because a release only looks for the capturing object and sends no leave
    // notices.
    if (CZUVIBaseVisualObject* pCaptured = FindCaptured(nullptr))
    {
        pCaptured->OnMouseUp(button, pt);
        return;
    }
    if (CZUVIBaseVisualObject* pObject = GetObjectAtPoint(CPoint(int(pt.x), int(pt.y))))
        pObject->OnMouseUp(button, pt);
    if (!IsDragging())
    {
        m_ptMouseDown = UnsetPoint();
        return;
    }
    // What changes is the selection (moved, resized, copied, newly selected or dropped) and the band
    // or new object drawn during the drag: those areas are repainted as they were and are.
    CZUVIRect before = JoinedRect(GetSelectionPaintBounds(), visualrects::Grown(GetRubberBand(), kOutlineReach));
    if (m_pNewObject != nullptr)
        before =
            JoinedRect(before, visualrects::Grown(visualrects::Normalized(m_pNewObject->GetRect()), kOutlineReach));
    const auto barsState = [this]
    {
        return BarsState{m_ScrollBarVert.GetRect(), m_ScrollBarHorz.GetRect(), m_ScrollBarVert.GetTotal(),
                         m_ScrollBarHorz.GetTotal(), m_ptScrollOffset};
    };
    const BarsState bars = barsState();
    BOOL bSelChanged = FALSE;
    // Adding, selecting and scrolling below must not each repaint, so redrawing stays off until
    // the single repaint at the end.
    const BOOL bRedraw = std::exchange(m_bIsRedrawEnabled, FALSE);
    if (m_nTrackHitCode == 0)
    {
        FinishRubberBandOrCreation(bSelChanged);
    }
    else
    {
        CommitMoveOrResize(pt);
        RecalcHostFrame();
        // A move can change the extent of the content, so the bars are adjusted before their state
        // is compared below.
        AdjustScrollBars(TRUE);
    }
    m_bIsRedrawEnabled = bRedraw;
    // The drag ends before anything is repainted, so the paint already sees the finished state.
    m_ptDragStart = m_ptDragCurrent = m_ptMouseDown = UnsetPoint();
    // With unchanged bars the two areas are enough; otherwise the content may have shifted and
    // everything has to be drawn.
    if (barsState() == bars)
        RedrawAreas(before, GetSelectionPaintBounds());
    else
        Redraw();
    // Sent last, when the drag points are unset and redrawing is allowed again, so that a handler
    // finds the container settled.
    if (bSelChanged)
        OnSelectionChanged();
}

// Asks the object for a copy first and falls back on creating one of the same runtime class and
// filling it with CopyFrom. FALSE means that nothing was added.
BOOL CZUVIVisualContainer::AddCopy(const CZUVIBaseVisualObject* pObject, const CZUVIRect& rect)
{
    if (pObject == nullptr)
        return FALSE;
    CZUVIBaseVisualObject* pCopy = pObject->CreateCopy();
    if (pCopy == nullptr)
    {
        pCopy = CREATE_OBJECT_OF_KIND(CZUVIBaseVisualObject, pObject->GetRuntimeClass());
        if (pCopy == nullptr)
            return FALSE;
        pCopy->CopyFrom(*pObject);
    }
    // Placed before it is added, so it enters the container at its final position.
    pCopy->SetRect(rect, FALSE);
    Add(pCopy, TRUE);
    return TRUE;
}

// Plain arrows move and Shift with an arrow resizes at the right and bottom edges. Each object's
// edit flags can exclude it from either. Returns whether any rectangle changed.
BOOL CZUVIVisualContainer::MoveSelectedByKey(int dx, int dy)
{
    const BOOL bShift = (::GetKeyState(VK_SHIFT) & 0x8000) != 0;
    BOOL bChanged = FALSE;
    for (POSITION pos = m_lstSel.GetHeadPosition(); pos != nullptr;)
    {
        CZUVIBaseVisualObject* pObject = m_lstSel.GetNext(pos);
        const UINT flags = pObject->GetEditFlags();
        if (!pObject->IsVisible() || (flags & VISUAL_EDIT_NOKEYBOARD))
            continue;
        const CZUVIRect old = pObject->GetRect();
        CZUVIRect rect = old;
        if (!bShift && !(flags & VISUAL_EDIT_NOMOVE))
        {
            rect = CZUVIRect(rect.left + dx, rect.top + dy, rect.right + dx, rect.bottom + dy);
        }
        else if (bShift && !(flags & VISUAL_EDIT_NORESIZE))
        {
            int ddx = dx, ddy = dy;
            // An arrow sets only one distance, so the other takes its value: Shift and Right, 1
            // and 0, enlarge the object by 1 both ways.
            if (flags & VISUAL_EDIT_KEEPRATIO)
            {
                if (ddx != 0)
                    ddy = ddx;
                else
                    ddx = ddy;
            }
            rect.right += ddx;
            rect.bottom += ddy;
            if (!(flags & VISUAL_EDIT_KEEPDIRECTION))
                rect = visualrects::Normalized(rect);
            // A step below the minimum restores the old rectangle, which the comparison below then
            // skips as no change.
            CheckMinSize(old, rect, pObject->GetMinSize(), TRUE);
        }
        if (rect == old)
            continue;
        pObject->SetTrackingRect(rect);
        pObject->SetRect(rect, FALSE);
        bChanged = TRUE;
    }
    return bChanged;
}

BOOL CZUVIVisualContainer::OnKeyDown(UINT key, UINT repeat, UINT flags)
{
    if (m_bIsEditMode)
    {
        // While objects are being moved or resized with the mouse, keys must not alter the same
        // rectangles.
        if (IsDragging() && m_nTrackHitCode != 0)
            return FALSE;
        int dx = 0, dy = 0;
        switch (key)
        {
        case VK_LEFT:
            dx = -1;
            break;
        case VK_RIGHT:
            dx = 1;
            break;
        case VK_UP:
            dy = -1;
            break;
        case VK_DOWN:
            dy = 1;
            break;
        default:
            break;
        }
        if ((m_nEditFlags & CONTAINER_EDIT_KEYBOARD) && (dx != 0 || dy != 0))
        {
            const BOOL bAny = GetSelectedCount() > 0;
            if (bAny)
                NotifyObjectMove(FALSE, FALSE);
            const BOOL bChanged = MoveSelectedByKey(dx, dy);
            // The closing notice is sent even if nothing moved, so each opening notice has its
            // partner; bChanged tells the two cases apart.
            if (bAny)
                NotifyObjectMove(TRUE, bChanged);
            if (bChanged)
                Redraw();
        }
        // Consumes every key, not only the arrows. Without the flag, even an arrow that moved the
        // selection is still offered to the objects.
        if (m_nEditFlags & CONTAINER_EDIT_EATKEYS)
            return TRUE;
    }
    for (int i = 0; i < GetCount(); ++i)
    {
        // Objects are asked in list order, and the first to use the key ends the round.
        if (m_arObjects[i]->OnKeyDown(key, repeat, flags))
            return TRUE;
    }
    return FALSE;
}

BOOL CZUVIVisualContainer::OnKeyUp(UINT key, UINT repeat, UINT flags)
{
    if (m_bIsEditMode)
    {
        // The same conditions as in OnKeyDown, so a key's release takes the same path as its
        // press.
        if (IsDragging() && m_nTrackHitCode != 0)
            return FALSE;
        if (m_nEditFlags & CONTAINER_EDIT_EATKEYS)
            return TRUE;
    }
    for (int i = 0; i < GetCount(); ++i)
    {
        if (m_arObjects[i]->OnKeyUp(key, repeat, flags))
            return TRUE;
    }
    return FALSE;
}

void CZUVIVisualContainer::EnableWheelZoom(BOOL bEnable, double minScale, double maxScale)
{
    m_bWheelZoom = bEnable;
    m_dblMinScale = minScale;
    // std::clamp in OnMouseWheel needs ordered limits: a minimum of 2 with a maximum of 1 becomes
    // 2 to 2.
    m_dblMaxScale = std::max(minScale, maxScale);
}

// Ctrl with wheel zoom comes first, then scrolling if the container has scroll bars, and only
// without them does the object under the pointer get the wheel.
BOOL CZUVIVisualContainer::OnMouseWheel(const CZUVIPoint& pt, short delta)
{
    if (m_bWheelZoom && (::GetKeyState(VK_CONTROL) & 0x8000))
    {
        // Each message counts as one step of .1 whatever its size: from 1, a delta of 120 or of
        // 240 gives 1.1.
        double ratio = GetMeanScaleRatio() + (delta >= 1 ? .1 : -.1);
        ratio = std::clamp(ratio, m_dblMinScale, m_dblMaxScale);
        // At a limit the clamped ratio equals the present one, so there is no redraw and no
        // notice, though the wheel still counts as used.
        if (!(CZUVISize(ratio, ratio) == m_sizeScaleRatio))
        {
            SetScaleRatio(CZUVISize(ratio, ratio));
            Redraw();
            Notify(RUVO_CONTAINER_SCALE_CHANGED, 0);
        }
        return TRUE;
    }
    if (m_bScrollBars)
    {
        // A delta of 240 makes 2 steps; small deltas such as 40 divide to 0 and are raised to 1.
        const int notches = std::max(1, std::abs(int(delta)) / WHEEL_DELTA);
        const BOOL bShift = (::GetKeyState(VK_SHIFT) & 0x8000) != 0;
        CZUVIVisualScrollBar* pBar = nullptr;
        // The vertical bar is the usual choice; Shift picks the horizontal one if it shows, and a
        // horizontal bar that stands alone needs no Shift.
        if (m_ScrollBarVert.IsVisible() && (!bShift || !m_ScrollBarHorz.IsVisible()))
            pBar = &m_ScrollBarVert;
        else if (m_ScrollBarHorz.IsVisible())
            pBar = &m_ScrollBarHorz;
        for (int i = 0; pBar != nullptr && i < notches; ++i)
            pBar->Step(delta < 0);
        return TRUE;
    }
    CZUVIBaseVisualObject* pObject = GetObjectAtPoint(CPoint(int(pt.x), int(pt.y)));
    return pObject != nullptr && pObject->OnMouseWheel(pt, delta);
}

BOOL CZUVIVisualContainer::OnSetCursor(const CZUVIPoint& pt)
{
    // In creation mode the cross holds over objects too, so they are not asked for a cursor.
    if (m_nNewObjectMode != 0)
    {
        visualcursors::SetStandardCursor(IDC_CROSS);
        return TRUE;
    }
    CZUVIBaseVisualObject* pObject = GetObjectAtPoint(CPoint(int(pt.x), int(pt.y)));
    return pObject != nullptr && pObject->OnSetCursor(pt);
}

BOOL CZUVIVisualContainer::OnGetToolTip(const CZUVIPoint& pt, CString& text, CString& description)
{
    CZUVIBaseVisualObject* pObject = GetObjectAtPoint(CPoint(int(pt.x), int(pt.y)));
    return pObject != nullptr && pObject->OnGetToolTip(pt, text, description);
}

COLORREF CZUVIVisualContainer::GetColorAtPoint(const CZUVIPoint& pt, int kind)
{
    CZUVIBaseVisualObject* pObject = GetObjectAtPoint(CPoint(int(pt.x), int(pt.y)));
    // All bits set is no colour that RGB can make, so it can say that there is no object at the
    // point.
    return pObject != nullptr ? pObject->GetColorAtPoint(pt, kind) : COLORREF(-1);
}

// Like the other gesture handlers, this passes the gesture to the object under its point and
// returns FALSE if there is none, so the caller can treat it as unused.
BOOL CZUVIVisualContainer::OnGestureZoom(const CZUVIPoint& center, double factor)
{
    CZUVIBaseVisualObject* pObject = GetObjectAtPoint(CPoint(int(center.x), int(center.y)));
    return pObject != nullptr && pObject->OnGestureZoom(center, factor);
}

BOOL CZUVIVisualContainer::OnGestureRotate(const CZUVIPoint& center, double angle)
{
    CZUVIBaseVisualObject* pObject = GetObjectAtPoint(CPoint(int(center.x), int(center.y)));
    return pObject != nullptr && pObject->OnGestureRotate(center, angle);
}

BOOL CZUVIVisualContainer::OnGestureTwoFingerTap(const CZUVIPoint& pt)
{
    CZUVIBaseVisualObject* pObject = GetObjectAtPoint(CPoint(int(pt.x), int(pt.y)));
    return pObject != nullptr && pObject->OnGestureTwoFingerTap(pt);
}

BOOL CZUVIVisualContainer::OnGesturePressAndTap(const CZUVIPoint& pt, long delta)
{
    CZUVIBaseVisualObject* pObject = GetObjectAtPoint(CPoint(int(pt.x), int(pt.y)));
    return pObject != nullptr && pObject->OnGesturePressAndTap(pt, delta);
}

// The object under the starting point may take the pan, then a scroll bar thumb; otherwise the
// content is scrolled along one bar. What goes past the end is reported in overPan.
BOOL CZUVIVisualContainer::OnGesturePan(const CZUVIPoint& from, const CZUVIPoint& to, CZUVISize& overPan)
{
    CZUVIBaseVisualObject* pObject = GetObjectAtPoint(CPoint(int(from.x), int(from.y)));
    if (pObject != nullptr && pObject->OnGesturePan(from, to, overPan))
        return TRUE;
    if (!m_ScrollBarVert.IsVisible() && !m_ScrollBarHorz.IsVisible())
        return FALSE;
    if (m_ScrollBarVert.DragThumbTo(from, to) || m_ScrollBarHorz.DragThumbTo(from, to))
        return TRUE;
    // With both bars showing, the vertical one is scrolled.
    CZUVIVisualScrollBar& bar = m_ScrollBarVert.IsVisible() ? m_ScrollBarVert : m_ScrollBarHorz;
    const BOOL bVert = &bar == &m_ScrollBarVert;
    const double movement = bVert ? to.y - from.y : to.x - from.x;
    // The last position is the total less one page: 500 and 200 give 300, and content shorter than
    // a page gives 0.
    const double last = std::max(0., bar.GetTotal() - bar.GetPageSize());
    // The content follows the finger: from position 100, a pan of 30 downwards leads to 70.
    double pos = bar.GetPos() - movement;
    double over = 0.;
    if (pos < 0.)
    {
        over = -pos;
        pos = 0.;
    }
    else if (pos > last)
    {
        // The sign follows the pan: a position of 320 with a last one of 300 gives -20 here, while
        // one of -20 gives 20 above.
        over = last - pos;
        pos = last;
    }
    (bVert ? overPan.cy : overPan.cx) = over;
    const double old = bar.GetPos();
    if (pos != old)
    {
        bar.SetPos(pos);
        bar.RecalcThumb();
        // Passes on the distance left after the limits were applied, so the content moves exactly
        // as far as the bar.
        OnScroll(&bar, pos - old);
    }
    return TRUE;
}

void CZUVIVisualContainer::OnMouseLeave()
{
    m_ScrollBarVert.OnMouseLeave();
    m_ScrollBarHorz.OnMouseLeave();
    for (const auto& [place, pObject] : GetInputObjectsInOrder())
    {
        // A leave handler may have changed the object list, so the place is checked first and the
        // object is touched only if it still stands there.
        if (place >= GetCount() || m_arObjects[size_t(place)] != pObject || !pObject->IsHovered())
            continue;
        pObject->SetHovered(FALSE);
        pObject->OnMouseLeave();
    }
    ForgetUnhovered();
}

void CZUVIVisualContainer::OnCancelMode()
{
    m_bHitSelectedFirst = FALSE;
    m_ScrollBarVert.OnCancel();
    m_ScrollBarHorz.OnCancel();
    // Goes to all the objects, not only to those in the input lists, so no registration is needed
    // to be told of a cancel.
    for (int i = 0; i < GetCount(); ++i)
        m_arObjects[i]->OnCancelMode();
}

void CZUVIVisualContainer::OnSelectionChanged()
{
    CWnd* pWnd = GetOwnerWindow();
    if (pWnd == nullptr)
        return;
    if (ZUVIGlobalData.accessibilityEnabled && GetSelectedCount() > 0)
    {
        const CZUVIBaseVisualObject* pFirst = GetSelectedObject(0);
        // Accessible children count from 1, so index 2 is reported as 3; 0 stands for the window
        // itself and is used when the first selected object is hidden.
        const LONG child = pFirst->IsVisible() ? LONG(FindIndex(pFirst) + 1) : 0;
        ZUVIGlobalData.NotifyWinEvent(EVENT_OBJECT_FOCUS, pWnd->GetSafeHwnd(), OBJID_CLIENT, child);
    }
    Notify(RUVO_CONTAINER_SELCHANGED, 0);
}

// Callers send this in pairs around a change; only the second notice carries whether something
// really moved.
void CZUVIVisualContainer::NotifyObjectMove(BOOL bAfter, BOOL bMoved)
{
    if (bAfter)
        Notify(RUVO_CONTAINER_OBJECT_MOVED, WPARAM(bMoved));
    else
        Notify(RUVO_CONTAINER_BEFORE_OBJECT_MOVE, 0);
}
