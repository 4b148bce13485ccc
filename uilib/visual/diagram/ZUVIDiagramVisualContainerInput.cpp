// The diagram's input: dragging single connector points in edit mode, and the in-place text
// editor that a double click opens.
#include "uilib/core/globals/ZUVIScopedValue.h"
#include "uilib/visual/diagram/ZUVIDiagramConnector.h"
#include "uilib/visual/diagram/ZUVIDiagramVisualContainer.h"
#include "uilib/visual/diagram/ZUVIDiagramVisualObject.h"
#include "uilib/visual/objects/ZUVIVisualRects.h"
#include "uilib/visual/objects/ZUVIVisualCursors.h"

#include <tuple>
#include <vector>

namespace diagraminput
{
BOOL IsKeyHeld(int key)
{
    return (::GetAsyncKeyState(key) & 0x8000) != 0;
}
}  // namespace diagraminput
using namespace diagraminput;

// --- point dragging ------------------------------------------------------------------------------

BOOL CZUVIDiagramVisualContainer::HitSelectedConnectorPoint(const CZUVIPoint& pt, CZUVIDiagramAnchorPoint& anchor,
                                                            CZUVIDiagramConnector*& pConnector, int& code) const
{
    // The index, not the hit code, tells a hit: it starts at -1 and stays there for a selected
    // object that is no connector. The out parameters are written on a hit only, so the caller can
    // go on with its own search after FALSE.
    for (POSITION pos = m_lstSel.GetHeadPosition(); pos != nullptr;)
    {
        auto* pCandidate = DYNAMIC_DOWNCAST(CZUVIDiagramConnector, m_lstSel.GetNext(pos));
        int index = -1;
        const int hit = pCandidate != nullptr ? pCandidate->HitTestPoint(pt, index) : 0;
        if (index < 0)
            continue;
        anchor = pCandidate->GetAnchor(index);
        pConnector = pCandidate;
        code = hit;
        return TRUE;
    }
    return FALSE;
}

// Looks for a connector point under pt and returns its hit code. With m_bHitSelectedFirst on,
// selected connectors are asked before the others, so a point of the edited line wins where lines
// overlap; otherwise the lowest index in m_arObjects wins. Without a hit the anchor is free at pt,
// the connector null and the code 0.
int CZUVIDiagramVisualContainer::HitTestConnectorPoint(const CZUVIPoint& pt, CZUVIDiagramAnchorPoint& anchor,
                                                       CZUVIDiagramConnector*& pConnector) const
{
    int code = 0;
    if (m_bHitSelectedFirst && HitSelectedConnectorPoint(pt, anchor, pConnector, code))
        return code;
    for (int i = 0; i < GetCount(); ++i)
    {
        auto* pCandidate = DYNAMIC_DOWNCAST(CZUVIDiagramConnector, m_arObjects[i]);
        int index = -1;
        const int hit = pCandidate != nullptr ? pCandidate->HitTestPoint(pt, index) : 0;
        if (index < 0)
            continue;
        anchor = pCandidate->GetAnchor(index);
        pConnector = pCandidate;
        return hit;
    }
    anchor = CZUVIDiagramAnchorPoint::Free(pt);
    pConnector = nullptr;
    return 0;
}

// Binds the anchor to the first object in m_arObjects that the point hits and the options allow,
// or frees it at the point. An item is hit in its whole body too, not just at a port marker, since
// CZUVIDiagramVisualObject::HitTestConnectionPort then reports the centre port.
void CZUVIDiagramVisualContainer::HitTestAnchorTarget(CZUVIDiagramAnchorPoint& anchor, const CZUVIPoint& pt,
                                                      const AnchorTargetOptions* pOptions) const
{
    const AnchorTargetOptions options = pOptions != nullptr ? *pOptions : AnchorTargetOptions();
    for (int i = 0; i < GetCount(); ++i)
    {
        const auto* pItem = DYNAMIC_DOWNCAST(CZUVIDiagramVisualObject, m_arObjects[i]);
        if (pItem == nullptr || (options.bSkipSelected && pItem->IsSelected()) ||
            (options.bSkipConnectors && pItem->IsKindOf(RUNTIME_CLASS(CZUVIDiagramConnector))))
            continue;
        if (const UINT port = pItem->HitTestConnectionPort(pt))
        {
            pItem->MakeAnchorPoint(anchor, port, &pt);
            return;
        }
    }
    anchor = CZUVIDiagramAnchorPoint::Free(pt);
}

void CZUVIDiagramVisualContainer::RedrawAnchorItem(const CZUVIDiagramAnchorPoint& anchor) const
{
    if (anchor.IsFree())
        return;
    if (CZUVIBaseVisualObject* pObject = FindItem(anchor.m_idObject))
        pObject->Redraw();
}

BOOL CZUVIDiagramVisualContainer::OnMouseDown(int button, const CZUVIPoint& pt)
{
    EndInPlaceEdit(TRUE);
    if (!m_bIsEditMode || button != 0 || m_nNewObjectMode != 0)
        return CZUVIVisualContainer::OnMouseDown(button, pt);
    CZUVIDiagramAnchorPoint anchor;
    CZUVIDiagramConnector* pConnector = nullptr;
    int code = 0;
    {
        // The preference holds for this one search: it is put back at the end of the block, before
        // the base class may handle the press.
        const CZUVIScopedValue prefer(m_bHitSelectedFirst, TRUE);
        code = HitTestConnectorPoint(pt, anchor, pConnector);
    }
    if (pConnector == nullptr)
        return CZUVIVisualContainer::OnMouseDown(button, pt);
    // The drag works on m_lstSel: TrackConnectorPoints and OnMouseUp find the tracked line by
    // walking it, so the line has to be selected before a drag starts.
    if (!pConnector->IsSelected())
    {
        Select(pConnector, FALSE);
        OnSelectionChanged();
    }
    if (code != HTCLIENT && code != HTCAPTION)
    {
        pConnector->BeginTrackPoint(anchor);
        pConnector->Redraw();
        RedrawAnchorItem(anchor);
        m_bTrackingPoint = TRUE;
        m_nTrackHitCode = code;
        m_ptDragStart = m_ptDragCurrent = pt;
    }
    Redraw();
    return TRUE;
}

void CZUVIDiagramVisualContainer::TrackConnectorPoints(const CZUVIPoint& point)
{
    // From window to content coordinates: with the content scrolled by (100, 0), the mouse at (30,
    // 40) is at (130, 40).
    const CZUVIPoint pt(point.x + m_ptScrollOffset.x, point.y + m_ptScrollOffset.y);
    // Selected objects and connectors are no targets, so the dragged end cannot be bound to its
    // own line.
    const AnchorTargetOptions options{TRUE, TRUE};
    for (POSITION pos = m_lstSel.GetHeadPosition(); pos != nullptr;)
    {
        auto* pConnector = DYNAMIC_DOWNCAST(CZUVIDiagramConnector, m_lstSel.GetNext(pos));
        if (pConnector == nullptr)
            continue;
        if (pConnector->IsTrackingSegment())
        {
            if (!pConnector->TrackSegment(pt))
                continue;
        }
        else if (pConnector->GetTrackedIndex() >= 0)
        {
            // Copied before MoveTrackedPoint replaces it: the item the end leaves needs a repaint
            // as much as the one it reaches.
            const CZUVIDiagramAnchorPoint old = pConnector->GetTrackedAnchor();
            CZUVIDiagramAnchorPoint target;
            HitTestAnchorTarget(target, pt, &options);
            if (pConnector->MoveTrackedPoint(target))
            {
                // Their port markers change.
                RedrawAnchorItem(old);
                RedrawAnchorItem(target);
            }
        }
        else
            continue;
        pConnector->Redraw();
    }
}

void CZUVIDiagramVisualContainer::OnMouseMove(const CZUVIPoint& pt)
{
    if (m_bTrackingPoint && m_nTrackHitCode != 0)
    {
        TrackConnectorPoints(pt);
        m_ptDragStart = m_ptDragCurrent = pt;
        visualcursors::SetStandardCursor(IDC_CROSS);
        Redraw();
        return;
    }
    const CZUVIScopedValue prefer(m_bHitSelectedFirst, TRUE);
    if (!IsMovingSelection())
    {
        CZUVIVisualContainer::OnMouseMove(pt);
        return;
    }
    // A move or resize repaints what the selection drew before and draws now, not the window.
    const CZUVIRect before = GetSelectionDrawBounds();
    const CZUVIPoint scroll = m_ptScrollOffset;
    {
        const CZUVIScopedValue quiet(m_bIsRedrawEnabled, FALSE);
        CZUVIVisualContainer::OnMouseMove(pt);
    }
    // A move that scrolled the content shifts everything on screen, so the two areas would not be
    // enough. Equal bounds mean no repaint at all.
    if (!(m_ptScrollOffset == scroll))
        Redraw();
    else if (const CZUVIRect after = GetSelectionDrawBounds(); !(after == before))
        RedrawAreas(before, after);
}

BOOL CZUVIDiagramVisualContainer::IsMovingSelection() const
{
    // A point drag sets m_nTrackHitCode as well, so m_bTrackingPoint has to be ruled out; so has a
    // new object being drawn.
    return m_bIsEditMode && m_nTrackHitCode != 0 && IsDragging() && m_pNewObject == nullptr && !m_bTrackingPoint;
}

void CZUVIDiagramVisualContainer::EndMovingSelection(int button, const CZUVIPoint& pt)
{
    // Filled twice, before and after the base class ends the move, so that one paint clears the
    // old picture and the trackers and shows the new one.
    std::vector<CZUVIRect> areas;
    CollectSelectionAreas(areas);
    // Scroll bar places, totals and the scroll offset in one value, compared before and after the
    // mouse up: any difference means a full redraw instead of the area list.
    const auto barsState = [this]
    {
        return std::make_tuple(m_ScrollBarVert.GetRect(), m_ScrollBarHorz.GetRect(), m_ScrollBarVert.GetTotal(),
                               m_ScrollBarHorz.GetTotal(), m_ptScrollOffset);
    };
    const auto bars = barsState();
    {
        const CZUVIScopedValue quiet(m_bIsRedrawEnabled, FALSE);
        CZUVIVisualContainer::OnMouseUp(button, pt);
    }
    // Other scroll bars move the whole picture.
    if (!(barsState() == bars))
    {
        Redraw();
        return;
    }
    CollectSelectionAreas(areas);
    RedrawAreaList(areas);
}

void CZUVIDiagramVisualContainer::OnMouseUp(int button, const CZUVIPoint& pt)
{
    if (IsMovingSelection())
    {
        EndMovingSelection(button, pt);
        return;
    }
    if (!m_bTrackingPoint || m_nTrackHitCode == 0)
    {
        CZUVIVisualContainer::OnMouseUp(button, pt);
        return;
    }
    m_bTrackingPoint = FALSE;
    // The edited lines change, drawn through their tracking points until now: repaint them alone.
    const CZUVIRect before = GetSelectionPaintBounds();
    for (POSITION pos = m_lstSel.GetHeadPosition(); pos != nullptr;)
    {
        auto* pConnector = DYNAMIC_DOWNCAST(CZUVIDiagramConnector, m_lstSel.GetNext(pos));
        if (pConnector != nullptr && pConnector->GetTrackedIndex() >= 0)
            pConnector->EndTrackPoint(TRUE);
    }
    m_ptDragStart = m_ptDragCurrent = m_ptMouseDown = UnsetPoint();
    m_nTrackHitCode = 0;
    RedrawAreas(before, GetSelectionPaintBounds());
}

void CZUVIDiagramVisualContainer::CancelPointTracking()
{
    for (POSITION pos = m_lstSel.GetHeadPosition(); pos != nullptr;)
    {
        auto* pConnector = DYNAMIC_DOWNCAST(CZUVIDiagramConnector, m_lstSel.GetNext(pos));
        if (pConnector == nullptr || pConnector->GetTrackedIndex() < 0)
            continue;
        pConnector->EndTrackPoint(FALSE);
        pConnector->Redraw();
    }
    // A move or resize of the selection uses the same code, so it is cleared for a point drag
    // alone; the flag is tested before it is reset.
    if (m_bTrackingPoint)
        m_nTrackHitCode = 0;
    m_bTrackingPoint = FALSE;
}

void CZUVIDiagramVisualContainer::OnMouseLeave()
{
    CancelPointTracking();
    CZUVIVisualContainer::OnMouseLeave();
}

void CZUVIDiagramVisualContainer::OnCancelMode()
{
    CancelPointTracking();
    EndInPlaceEdit(FALSE);
    CZUVIVisualContainer::OnCancelMode();
}

// --- in-place text editing -----------------------------------------------------------------------

BOOL CZUVIDiagramVisualContainer::OnMouseDblClick(int button, const CZUVIPoint& pt)
{
    // While editing in place is off, the object under the mouse does not get the double click
    // either.
    if (!m_bInPlaceEditEnabled)
        return FALSE;
    CZUVIBaseVisualObject* pObject = GetObjectAtPoint(CPoint(int(pt.x), int(pt.y)));
    if (pObject == nullptr)
        return FALSE;
    OnObjectMayCapture(pObject);
    if (pObject->OnMouseDblClick(button, pt))
        return TRUE;
    auto* pItem = DYNAMIC_DOWNCAST(CZUVIDiagramVisualObject, pObject);
    return pItem != nullptr && BeginInPlaceEdit(pItem, pt);
}

// Opens the editor of an item. An editor already open has to end first; if its text is refused, it
// stays and this returns FALSE. m_pEditedItem is set after StartInPlaceEdit has succeeded, so a
// failed start leaves no edited item behind.
BOOL CZUVIDiagramVisualContainer::BeginInPlaceEdit(CZUVIDiagramVisualObject* pItem, const CZUVIPoint& pt)
{
    if (pItem == nullptr || !EndInPlaceEdit(TRUE) || !pItem->StartInPlaceEdit(pt))
        return FALSE;
    m_pEditedItem = pItem;
    pItem->Redraw();
    if (CWnd* pOwner = GetOwnerWindow())
        pOwner->SetCapture();
    return TRUE;
}

// Closes the editor, with or without taking its text; TRUE also when none is open. A text that
// fails to validate or apply keeps the editor open and returns FALSE. CancelInPlaceEdit runs after
// applying too, as it is what destroys the edit window.
BOOL CZUVIDiagramVisualContainer::EndInPlaceEdit(BOOL bApply)
{
    CZUVIDiagramVisualObject* pItem = m_pEditedItem;
    if (pItem == nullptr)
        return TRUE;
    if (bApply && (!pItem->ValidateInPlaceEdit() || !pItem->ApplyInPlaceEdit()))
        return FALSE;
    if (!pItem->CancelInPlaceEdit())
        return FALSE;
    m_pEditedItem = nullptr;
    CWnd* pOwner = GetOwnerWindow();
    if (pOwner != nullptr && CWnd::GetCapture() == pOwner)
        ::ReleaseCapture();
    pItem->Redraw();
    return TRUE;
}

BOOL CZUVIDiagramVisualContainer::IsInPlaceEditEndKey(UINT key, UINT, UINT) const
{
    // Enter with Shift or Ctrl does not end editing and stays free for a line break in the text.
    return key == VK_RETURN && !IsKeyHeld(VK_SHIFT) && !IsKeyHeld(VK_CONTROL);
}

BOOL CZUVIDiagramVisualContainer::OnInPlaceEditKey(const MSG& msg)
{
    if (!IsInPlaceEditEndKey(UINT(msg.wParam), LOWORD(msg.lParam), HIWORD(msg.lParam)))
        return FALSE;
    if (EndInPlaceEdit(TRUE))
        return TRUE;
    ::MessageBeep(0xFFFFFFFF);
    return FALSE;
}

BOOL CZUVIDiagramVisualContainer::OnKeyDown(UINT key, UINT repeat, UINT flags)
{
    // The base class goes first and m_pEditedItem is read after it, so an edit that ended on the
    // way is not ended twice.
    const BOOL bHandled = CZUVIVisualContainer::OnKeyDown(key, repeat, flags);
    if (key != VK_ESCAPE || m_pEditedItem == nullptr)
        return bHandled;
    EndInPlaceEdit(FALSE);
    return TRUE;
}

BOOL CZUVIDiagramVisualContainer::OnMouseWheel(const CZUVIPoint& pt, short delta)
{
    // The edit window is placed once, when it opens, and would not follow the scrolled item.
    EndInPlaceEdit(TRUE);
    return CZUVIVisualContainer::OnMouseWheel(pt, delta);
}
