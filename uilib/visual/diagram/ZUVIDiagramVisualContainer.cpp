/*
 * Keeps a diagram's elements reachable by id, ties connectors to the items they hang on and limits
 * painting to what is needed. Items and connectors have separate maps over one id counter;
 * ApplyScaleRatio fills the maps, Unselect and the removal methods empty them. Drawing enters at
 * OnDrawObjects, which tries a cached picture while a selection is moved and otherwise draws the
 * elements that meet the clip and the repaint areas. RedrawAreaList sets those areas for one
 * immediate paint and clears them after it. Bulk removal lets the connectors go before the items.
 */
#include "uilib/visual/diagram/ZUVIDiagramVisualContainer.h"

#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/core/globals/ZUVIScopedValue.h"
#include "uilib/graphics/managers/ZUVIGraphicsManager.h"
#include "uilib/visual/hosts/ZUVIBaseVisualCtrl.h"
#include "uilib/visual/diagram/ZUVIDiagramConnector.h"
#include "uilib/visual/diagram/ZUVIDiagramShape.h"
#include "uilib/visual/diagram/ZUVIDiagramVisualObject.h"
#include "uilib/visual/objects/ZUVIVisualRects.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <memory>
#include <utility>

IMPLEMENT_DYNCREATE(CZUVIDiagramVisualContainer, CZUVIVisualContainer)

CZUVIDiagramVisualContainer::CZUVIDiagramVisualContainer(CWnd* pWndOwner) : CZUVIVisualContainer(pWndOwner) {}

CZUVIDiagramVisualContainer::~CZUVIDiagramVisualContainer()
{
    // RemoveAll is called here because virtual calls still reach this class's overrides and its
    // maps still exist; in the base destructor neither would hold.
    m_bIsDestroying = TRUE;
    RemoveAll();
}

// --- ids -----------------------------------------------------------------------------------------

void CZUVIDiagramVisualContainer::ApplyScaleRatio(CZUVIBaseVisualObject* pObject)
{
    // Registration happens here as well as scaling: the element gets its id and its map entry,
    // which AddItem relies on when it reads the id back after Add.
    CZUVIVisualContainer::ApplyScaleRatio(pObject);
    auto* pItem = DYNAMIC_DOWNCAST(CZUVIDiagramVisualObject, pObject);
    if (pItem == nullptr)
        return;
    auto* pConnector = DYNAMIC_DOWNCAST(CZUVIDiagramConnector, pObject);
    const BOOL bConnector = pConnector != nullptr;
    // An element that arrives with an id keeps it; the flag always says what it is.
    CZUVIDiagramItemID id = pItem->GetItemID();
    // A connector that arrives with number 7 but flagged as an item becomes connector 7. The
    // number is not checked for being taken: SetAt replaces the entry, and FindItem then gives the
    // later element.
    id = id.IsNull() ? NewItemID(bConnector) : CZUVIDiagramItemID(id.m_nId, bConnector);
    pItem->SetItemID(id);
    (bConnector ? m_mapConnectors : m_mapItems).SetAt(id.m_nId, pObject);
    if (pConnector == nullptr)
        return;
    // The id is set before this, because items record their edges under the connector's id. The
    // rectangle is calculated last, from the connected anchors.
    pConnector->ConnectAnchors(this);
    pConnector->SetRect(pConnector->CalcBoundingRect(), FALSE);
}

// The counter serves both kinds, but only the map of the requested kind is searched. With the
// counter at 4 and an item 5 already present, a new item gets 6. An item and a connector may share
// a number, as the flag tells them apart.
CZUVIDiagramItemID CZUVIDiagramVisualContainer::NewItemID(BOOL bConnector)
{
    const ElementMap& map = bConnector ? m_mapConnectors : m_mapItems;
    CZUVIBaseVisualObject* pFound = nullptr;
    do
        ++m_nIdCounter;
    while (map.Lookup(m_nIdCounter, pFound));
    return CZUVIDiagramItemID(m_nIdCounter, bConnector);
}

// A default id does not prove that the adding failed: an object that is no diagram element is
// added and still yields one.
CZUVIDiagramItemID CZUVIDiagramVisualContainer::AddItem(CZUVIBaseVisualObject* pObject, BOOL bAutoDestroy)
{
    if (!Add(pObject, bAutoDestroy))
        return CZUVIDiagramItemID();
    const auto* pItem = DYNAMIC_DOWNCAST(CZUVIDiagramVisualObject, pObject);
    return pItem != nullptr ? pItem->GetItemID() : CZUVIDiagramItemID();
}

CZUVIBaseVisualObject* CZUVIDiagramVisualContainer::FindItem(const CZUVIDiagramItemID& id) const
{
    // Stays null when the number is not in the map, which callers take to mean that the element is
    // gone.
    CZUVIBaseVisualObject* pObject = nullptr;
    (id.m_bConnector ? m_mapConnectors : m_mapItems).Lookup(id.m_nId, pObject);
    return pObject;
}

CZUVIDiagramVisualObject* CZUVIDiagramVisualContainer::CreateCustomItem(const CString& name) const
{
    // Looked up, and created only when the class is a creatable diagram element.
    CRuntimeClass* pClass = name.IsEmpty() ? nullptr : CRuntimeClass::FromName(LPCTSTR(name));
    if (pClass == nullptr || !pClass->IsDerivedFrom(RUNTIME_CLASS(CZUVIDiagramVisualObject)) ||
        pClass->m_pfnCreateObject == nullptr)
        return nullptr;
    return CREATE_OBJECT_OF_KIND(CZUVIDiagramVisualObject, pClass);
}

// --- anchors and connections ---------------------------------------------------------------------

CZUVIPoint CZUVIDiagramVisualContainer::GetAnchorPosition(const CZUVIDiagramAnchorPoint& anchor, BOOL bTracking) const
{
    if (anchor.IsFree())
        return anchor.m_ptNullAnchor;
    const CZUVIBaseVisualObject* pObject = FindItem(anchor.m_idObject);
    // A dangling anchor behaves like a free one and gives its stored point.
    if (pObject == nullptr)
        return anchor.m_ptNullAnchor;
    const CZUVIPoint& offset = pObject->GetDrawOffset();
    CZUVIPoint pt;
    const auto* pItem = DYNAMIC_DOWNCAST(CZUVIDiagramVisualObject, const_cast<CZUVIBaseVisualObject*>(pObject));
    // An element without the requested port, or one that is no diagram element, is met in the
    // middle of its rectangle: 10 to 50 across and 20 to 40 down gives (30, 30).
    if (pItem == nullptr || !pItem->GetConnectionPort(anchor.m_nConnectionPort, pt, bTracking))
    {
        const CZUVIRect& rect = pObject->GetRect();
        pt = CZUVIPoint((rect.left + rect.right) / 2., (rect.top + rect.bottom) / 2.);
    }
    // Port and middle both have the draw offset taken off: a port at x 130 with an offset of 100
    // gives 30. The stored points returned above are not shifted.
    return CZUVIPoint(pt.x - offset.x, pt.y - offset.y, pt.z);
}

BOOL CZUVIDiagramVisualContainer::IsAnchorItemSelected(const CZUVIDiagramAnchorPoint& anchor) const
{
    if (anchor.IsFree())
        return FALSE;
    const CZUVIBaseVisualObject* pObject = FindItem(anchor.m_idObject);
    return pObject != nullptr && pObject->IsSelected();
}

void CZUVIDiagramVisualContainer::OnConnectionChanged(const CZUVIDiagramAnchorPoint& anchor,
                                                      const CZUVIDiagramItemID& connector, BOOL bConnect)
{
    if (anchor.IsFree())
        return;
    auto* pItem = DYNAMIC_DOWNCAST(CZUVIDiagramVisualObject, FindItem(anchor.m_idObject));
    if (pItem == nullptr)
        return;
    if (bConnect)
        pItem->AddIncidentEdge(anchor.m_nConnectionPort, connector);
    else
        pItem->RemoveIncidentEdge(anchor.m_nConnectionPort, connector);
}

void CZUVIDiagramVisualContainer::FreeConnectorAnchors(const CZUVIDiagramItemID& item,
                                                       const CZUVIDiagramItemID& connector)
{
    // The flag is forced to TRUE, so the number is looked up among the connectors whatever flag
    // the caller's id carries.
    auto* pConnector = DYNAMIC_DOWNCAST(CZUVIDiagramConnector, FindItem(CZUVIDiagramItemID(connector.m_nId, TRUE)));
    if (pConnector == nullptr)
        return;
    for (int i = 0; i < pConnector->GetAnchorCount(); ++i)
    {
        // The position is read through the old anchor before that anchor is replaced, so the line
        // keeps its place. The loop goes on after a match, since several anchors may hang on the
        // same item.
        const CZUVIDiagramAnchorPoint& anchor = pConnector->GetAnchor(i);
        if (!anchor.IsFree() && anchor.m_idObject == item)
            pConnector->ReplaceAnchor(i, CZUVIDiagramAnchorPoint::Free(GetAnchorPosition(anchor, FALSE)));
    }
}

void CZUVIDiagramVisualContainer::UpdateConnectors(const CZUVIDiagramItemIDList& ids, BOOL bRedraw)
{
    // A connector hanging on a connector that just moved waits for the next pass.
    if (m_bUpdatingConnectors)
        return;
    m_bUpdatingConnectors = TRUE;
    for (POSITION pos = ids.GetHeadPosition(); pos != nullptr;)
    {
        // Each id is looked up at its turn, so one whose element has gone gives null and is
        // skipped. A connector has its rectangle calculated anew from its anchors; another element
        // is only marked dirty.
        CZUVIBaseVisualObject* pObject = FindItem(ids.GetNext(pos));
        if (auto* pConnector = DYNAMIC_DOWNCAST(CZUVIDiagramConnector, pObject))
            pConnector->SetRect(pConnector->CalcBoundingRect(), bRedraw);
        else if (pObject != nullptr)
            pObject->SetDirty(TRUE, bRedraw);
    }
    m_bUpdatingConnectors = FALSE;
}

void CZUVIDiagramVisualContainer::OnItemPosSizeChanged(CZUVIDiagramVisualObject*, const CRect&)
{
    CWnd* pOwner = GetOwnerWindow();
    if (pOwner == nullptr)
        return;
    CWnd* pTarget = pOwner->GetOwner();
    if (pTarget == nullptr)
        pTarget = pOwner->GetParent();
    // Sent, not posted: the handler has finished before this returns, so it runs in the middle of
    // the change that caused it.
    if (pTarget != nullptr && pTarget->GetSafeHwnd() != nullptr)
        pTarget->SendMessage(RUVO_DIAGRAM_POS_SIZE_CHANGED, reinterpret_cast<WPARAM>(this), 0);
}

void CZUVIDiagramVisualContainer::OnItemTextChanged(CZUVIDiagramVisualObject* pItem, int textCode)
{
    CWnd* pOwner = GetOwnerWindow();
    if (pOwner == nullptr || pItem == nullptr)
        return;
    // There is a single record. A second change before the first message is handled overwrites it,
    // while each posted message keeps the id it was sent with.
    m_ItemChangedInfo = ItemChangedInfo();
    m_ItemChangedInfo.pItem = pItem;
    m_ItemChangedInfo.nItemId = pItem->GetItemID().m_nId;
    m_ItemChangedInfo.bConnector = pItem->GetItemID().m_bConnector;
    m_ItemChangedInfo.nTextCode = textCode;
    // The item may be gone when the message arrives: it carries the item's id, and the record
    // stays readable through the container.
    pOwner->PostMessage(RUVO_DIAGRAM_ITEM_CHANGED, WPARAM(pOwner->GetDlgCtrlID()), LPARAM(m_ItemChangedInfo.nItemId));
}

// --- painting ----------------------------------------------------------------------------------

namespace diagrampaint
{
CZUVIRect PointsBounds(const CZUVIPointsArray& points)
{
    // The first point sets the bounds, so the default rectangle's own corner does not count: (5,
    // 9) and (2, 12) give 2 to 5 across and 9 to 12 down. No points give the default rectangle.
    CZUVIRect bounds;
    for (INT_PTR i = 0; i < points.GetSize(); ++i)
    {
        const CZUVIPoint& pt = points[i];
        bounds = i == 0 ? CZUVIRect(pt.x, pt.y, pt.x, pt.y)
                        : CZUVIRect(std::min(bounds.left, pt.x), std::min(bounds.top, pt.y),
                                    std::max(bounds.right, pt.x), std::max(bounds.bottom, pt.y));
    }
    return bounds;
}

CZUVIRect Joined(const CZUVIRect& a, const CZUVIRect& b)
{
    CZUVIRect joined;
    joined.UnionRect(a, b);
    return joined;
}

BOOL Contains(const CZUVIRect& outer, const CZUVIRect& inner)
{
    // Shared edges count as contained, so a clip exactly as large as the move picture can be
    // served from it.
    return outer.left <= inner.left && outer.top <= inner.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

BOOL Overlap(const CZUVIRect& a, const CZUVIRect& b)
{
    // The comparison is strict: 0 to 10 and 10 to 20 only touch and do not overlap, and a
    // rectangle without width or height overlaps nothing.
    return std::max(a.left, b.left) < std::min(a.right, b.right) &&
           std::max(a.top, b.top) < std::min(a.bottom, b.bottom);
}

// What an element draws, in window coordinates.
CZUVIRect DrawnArea(const CZUVIBaseVisualObject& object)
{
    const CZUVIRect area = visualrects::Grown(visualrects::Normalized(object.GetRect()),
                                              CZUVIDiagramVisualContainer::GetDrawOverhang(object));
    return visualrects::Shifted(area, object.GetScrollOffset());
}
}  // namespace diagrampaint

double CZUVIDiagramVisualContainer::GetDrawOverhang(const CZUVIBaseVisualObject& object)
{
    const auto* pItem = DYNAMIC_DOWNCAST(CZUVIDiagramVisualObject, const_cast<CZUVIBaseVisualObject*>(&object));
    // An object that is no diagram element counts as drawing within its rectangle.
    return pItem != nullptr ? pItem->GetDrawOverhang() : 0.;
}

void CZUVIDiagramVisualContainer::OnDrawObjects(CZUVIGraphicsManager* pGM, CZUVIRect rectClip, DWORD drawFlags,
                                                const CZUVIPoint& offset)
{
    if (!DrawMovePicture(pGM, rectClip, drawFlags, offset))
        DrawElements(pGM, rectClip, drawFlags, offset);
}

BOOL CZUVIDiagramVisualContainer::CanShowMovePicture(const CZUVIGraphicsManager* pGM) const
{
    // The picture serves only the direct painting of a move; a manager with a parent, printing and
    // exporting have the elements drawn themselves.
    if (!IsMovingSelection() || pGM->GetParentGM() != nullptr || m_bIsPrinting || m_bIsExporting)
        return FALSE;
    // A moved line is drawn through its tracking points.
    for (POSITION pos = m_lstSel.GetHeadPosition(); pos != nullptr;)
    {
        if (m_lstSel.GetNext(pos)->IsKindOf(RUNTIME_CLASS(CZUVIDiagramConnector)))
            return FALSE;
    }
    return TRUE;
}

BOOL CZUVIDiagramVisualContainer::DrawMovePicture(CZUVIGraphicsManager* pGM, const CZUVIRect& rectClip, DWORD drawFlags,
                                                  const CZUVIPoint& offset)
{
    if (!CanShowMovePicture(pGM))
    {
        // Dropped as soon as it does not apply, so that a later move cannot show the picture of an
        // earlier one.
        m_MovePicture.Clear();
        return FALSE;
    }
    // The pass that draws the static parts decides for the paint, the dynamic ones on top taking
    // the same way.
    if (!(drawFlags & VISUAL_DRAW_STATIC))
        return std::exchange(m_bPassDrewDynamic, FALSE);
    // Reset ahead of the returns below, so that when this pass ends up without a picture the
    // dynamic pass draws its elements itself. The exchange above also resets it, so one static
    // pass answers for one dynamic pass.
    m_bPassDrewDynamic = FALSE;
    // The picture is used only with the manager it belongs to; another manager has a new one made.
    const BOOL bOwnPicture = !m_MovePicture.IsNull() && m_MovePicture.GetGraphicsManager() == pGM;
    // An element changed since the picture was taken has it taken anew.
    if (!bOwnPicture || IsAnyObjectDirty())
        return MakeMovePicture(pGM, rectClip, drawFlags, offset);
    // A clip that reaches beyond the picture is drawn from the elements, and the picture is kept
    // for later passes that fit in it.
    if (!diagrampaint::Contains(m_rectMovePicture, rectClip))
        return FALSE;
    DrawCachedPictureWithinClip(pGM, m_MovePicture, CZUVIPoint(m_rectMovePicture.left, m_rectMovePicture.top),
                                rectClip);
    m_bPassDrewDynamic = m_bDrawDynamicObjectsOnTop;
    return TRUE;
}

BOOL CZUVIDiagramVisualContainer::MakeMovePicture(CZUVIGraphicsManager* pGM, const CZUVIRect& rectClip, DWORD drawFlags,
                                                  const CZUVIPoint& offset)
{
    m_MovePicture.Clear();
    // Taken from what the window's pass draws, so that the frames show the very same pixels: only
    // where that pass draws every pixel.
    const auto* pHost = DYNAMIC_DOWNCAST(CZUVIBaseVisualCtrl, GetOwnerWindow());
    CZUVIRect area;
    if (pHost == nullptr || !area.IntersectRect(pHost->GetWholePaintArea(), rectClip) ||
        !area.IntersectRect(area, m_rect))
        return FALSE;
    // Rounded inwards to whole pixels: 10.2 to 99.7 becomes 11 to 99, which leaves out edge pixels
    // the pass covers only in part. A sliver can become empty, hence the check after it.
    area = CZUVIRect(std::ceil(area.left), std::ceil(area.top), std::floor(area.right), std::floor(area.bottom));
    if (area.IsRectEmpty())
        return FALSE;
    DrawElements(pGM, rectClip, drawFlags, offset);
    m_bPassDrewDynamic = m_bDrawDynamicObjectsOnTop;
    // The dynamic elements must be in the picture too, so they are drawn now, before the copy is
    // taken; the flag then keeps the pass that follows from drawing them twice.
    if (m_bPassDrewDynamic)
        DrawElements(pGM, rectClip, VISUAL_DRAW_DYNAMIC, offset);
    std::unique_ptr<CZUVIGraphicsManager> pCopy(pGM->CreateOffScreenManager(area, &m_MovePicture));
    if (pCopy != nullptr)
    {
        pCopy->EndDraw();
        // Set together with the picture, because DrawMovePicture places it by this rectangle's
        // corner and tests clips against it.
        m_rectMovePicture = area;
    }
    // TRUE means that the elements have been drawn, with or without a copy. FALSE here would make
    // OnDrawObjects draw them a second time.
    return TRUE;
}

void CZUVIDiagramVisualContainer::DrawElements(CZUVIGraphicsManager* pGM, const CZUVIRect& rectClip, DWORD drawFlags,
                                               const CZUVIPoint& offset)
{
    using namespace diagrampaint;
    const BOOL bClip = !rectClip.IsRectEmpty();
    // The previous clip is put back on both ways out, so a pass nested in another leaves the outer
    // one its own.
    const CZUVIRect savedClip = std::exchange(m_rectPassClip, rectClip);
    if (!bClip && m_arPaintAreas.empty())
    {
        CZUVIVisualContainer::OnDrawObjects(pGM, rectClip, drawFlags, offset);
        m_rectPassClip = savedClip;
        return;
    }
    // The elements whose drawing reaches neither the clip nor the repainted areas are left out for
    // this pass: nothing they draw would reach the screen. The others, in their order, are passed
    // the clip widened by the farthest reach among them, and the clip itself through GetPassClip
    // for their parts. Only they are walked again, and nothing of the others changes.
    double reach = 0.;
    std::vector<CZUVIBaseVisualObject*> drawn;
    for (CZUVIBaseVisualObject* pObject : m_arObjects)
    {
        if (!pObject->IsVisible())
            continue;
        const double overhang = GetDrawOverhang(*pObject);
        const CZUVIRect area =
            visualrects::Shifted(visualrects::Grown(visualrects::Normalized(pObject->GetRect()), overhang), offset);
        // Without a clip the repaint areas alone decide; with both, an element has to meet the
        // clip and at least one area.
        if ((bClip && !Overlap(area, rectClip)) || !MeetsPaintAreas(area))
            continue;
        reach = std::max(reach, overhang);
        drawn.push_back(pObject);
    }
    // With a clip of 0 to 100 and a largest overhang of 3, all drawn elements are passed -3 to
    // 103. An element whose rectangle ends at -2 but whose shadow reaches 1 thus still meets the
    // clip it is given.
    const CZUVIRect clip = reach > 0. ? visualrects::Grown(rectClip, reach) : rectClip;
    for (CZUVIBaseVisualObject* pObject : drawn)
        DrawObject(pGM, pObject, clip, drawFlags, offset);
    m_rectPassClip = savedClip;
}

BOOL CZUVIDiagramVisualContainer::MeetsPaintAreas(const CZUVIRect& drawn) const
{
    using namespace diagrampaint;
    // An empty list means no restriction, not that nothing is to be painted.
    return m_arPaintAreas.empty() || std::any_of(m_arPaintAreas.begin(), m_arPaintAreas.end(),
                                                 [&drawn](const CZUVIRect& area) { return Overlap(drawn, area); });
}

CZUVIRect CZUVIDiagramVisualContainer::GetSelectionDrawBounds() const
{
    using namespace diagrampaint;
    CZUVIRect bounds;
    for (POSITION pos = m_lstSel.GetHeadPosition(); pos != nullptr;)
    {
        CZUVIBaseVisualObject* pObject = m_lstSel.GetNext(pos);
        CZUVIRect area = GetTrackerBounds(*pObject);
        // An edited line is drawn through its tracking points.
        if (const auto* pConnector = DYNAMIC_DOWNCAST(CZUVIDiagramConnector, pObject))
        {
            CZUVIPointsArray points;
            // The points are widened by the line's overhang, since they mark only its course and
            // not all that it draws.
            if (pConnector->GetTrackingPoints(points) > 0)
                area = Joined(area, visualrects::Grown(PointsBounds(points), GetDrawOverhang(*pConnector)));
        }
        bounds = Joined(bounds, visualrects::Shifted(area, pObject->GetScrollOffset()));
    }
    return bounds;
}

CZUVIRect CZUVIDiagramVisualContainer::GetSelectionPaintBounds() const
{
    using namespace diagrampaint;
    CZUVIRect bounds = GetSelectionDrawBounds();
    CZUVIDiagramItemIDList ids;
    for (POSITION pos = m_lstSel.GetHeadPosition(); pos != nullptr;)
    {
        CZUVIBaseVisualObject* pObject = m_lstSel.GetNext(pos);
        bounds = Joined(bounds, DrawnArea(*pObject));
        const auto* pItem = DYNAMIC_DOWNCAST(CZUVIDiagramVisualObject, pObject);
        if (pItem == nullptr)
            continue;
        // Lines attached to a selected item follow it when it moves, so the area they cover
        // belongs to the repaint although they are not selected themselves.
        pItem->GetIncidentConnectors(ids);
        for (POSITION idPos = ids.GetHeadPosition(); idPos != nullptr;)
        {
            if (const CZUVIBaseVisualObject* pLine = FindItem(ids.GetNext(idPos)))
                bounds = Joined(bounds, DrawnArea(*pLine));
        }
    }
    return bounds;
}

void CZUVIDiagramVisualContainer::CollectSelectionAreas(std::vector<CZUVIRect>& areas) const
{
    using namespace diagrampaint;
    // The trackers and edited lines go in as one joined area. What the elements and their attached
    // lines draw is listed separately after it, where GetSelectionPaintBounds would join it all
    // into one rectangle.
    areas.push_back(GetSelectionDrawBounds());
    const auto addDrawn = [&areas](const CZUVIBaseVisualObject& object)
    {
        if (const auto* pConnector =
                DYNAMIC_DOWNCAST(CZUVIDiagramConnector, const_cast<CZUVIBaseVisualObject*>(&object)))
            pConnector->GetDrawnAreas(areas);
        else
            areas.push_back(DrawnArea(object));
    };
    CZUVIDiagramItemIDList ids;
    for (POSITION pos = m_lstSel.GetHeadPosition(); pos != nullptr;)
    {
        CZUVIBaseVisualObject* pObject = m_lstSel.GetNext(pos);
        addDrawn(*pObject);
        const auto* pItem = DYNAMIC_DOWNCAST(CZUVIDiagramVisualObject, pObject);
        if (pItem == nullptr)
            continue;
        pItem->GetIncidentConnectors(ids);
        for (POSITION idPos = ids.GetHeadPosition(); idPos != nullptr;)
        {
            if (const CZUVIBaseVisualObject* pLine = FindItem(ids.GetNext(idPos)))
                addDrawn(*pLine);
        }
    }
}

void CZUVIDiagramVisualContainer::RedrawAreaList(const std::vector<CZUVIRect>& areas)
{
    CWnd* pWnd = GetOwnerWindow();
    if (!m_bIsRedrawEnabled || pWnd == nullptr || m_rect.IsRectEmpty())
        return;
    if (pWnd->GetExStyle() & WS_EX_LAYERED)
    {
        Redraw();
        return;
    }
    // Another part waiting for its paint would be painted by this one too: all is drawn then.
    const BOOL bOnlyAreas = !pWnd->GetUpdateRect(nullptr, FALSE);
    for (const CZUVIRect& area : areas)
    {
        if (area.IsRectEmpty())
            continue;
        // Invalidated one unit wider, while the paint areas below are two units wider. An area of
        // 10.4 to 20.6 invalidates 9.4 to 21.6, at most 9 to 22 in whole pixels, and its paint
        // area of 8.4 to 22.6 covers that.
        const CRect rect = visualrects::Grown(area, 1.);
        pWnd->RedrawWindow(&rect, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
    }
    for (const CZUVIRect& area : areas)
    {
        // As far as the whole pixels the update region took.
        if (bOnlyAreas && !area.IsRectEmpty())
            m_arPaintAreas.push_back(visualrects::Grown(area, 2.));
    }
    // Marks the paint that runs inside the next call; the former value is put back in case this
    // was reached from within another such paint.
    const BOOL bSaved = std::exchange(m_bPaintingChangedAreas, TRUE);
    pWnd->RedrawWindow(nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    m_bPaintingChangedAreas = bSaved;
    // RDW_UPDATENOW has the painting done before the call returns, so the areas have served. Left
    // in place, they would make DrawElements skip elements in later paints.
    m_arPaintAreas.clear();
}

// --- removal -------------------------------------------------------------------------------------

void CZUVIDiagramVisualContainer::Unselect(CZUVIBaseVisualObject* pObject)
{
    // The removal methods call this ahead of ReleaseObject for connectors and selected elements,
    // so whatever here still refers to the object has to be dropped now: the edit, the change
    // record, the edges and the map entry.
    if (auto* pItem = DYNAMIC_DOWNCAST(CZUVIDiagramVisualObject, pObject))
    {
        if (pItem == m_pEditedItem)
            EndInPlaceEdit(FALSE);
        // Only the pointer is cleared. The id and text code stay readable for a message that is
        // already posted.
        if (m_ItemChangedInfo.pItem == pItem)
            m_ItemChangedInfo.pItem = nullptr;
        // Has to come before the map entry goes: FreeConnectorAnchors and OnConnectionChanged find
        // elements by id, and for one no longer found GetAnchorPosition gives the stored point
        // instead of the port.
        pItem->DisconnectAll(this);
        const CZUVIDiagramItemID& id = pItem->GetItemID();
        ElementMap& map = id.m_bConnector ? m_mapConnectors : m_mapItems;
        CZUVIBaseVisualObject* pMapped = nullptr;
        // Only its own entry: an element that took over the number keeps it.
        if (map.Lookup(id.m_nId, pMapped) && pMapped == pObject)
            map.RemoveKey(id.m_nId);
    }
    CZUVIVisualContainer::Unselect(pObject);
}

void CZUVIDiagramVisualContainer::DropFromSelection(const std::function<bool(const CZUVIBaseVisualObject*)>& pick)
{
    for (POSITION pos = m_lstSel.GetHeadPosition(); pos != nullptr;)
    {
        // GetNext moves pos on, so the current node is remembered for RemoveAt; removing it leaves
        // pos, already at the next node, valid.
        const POSITION at = pos;
        if (pick(m_lstSel.GetNext(pos)))
            m_lstSel.RemoveAt(at);
    }
}

void CZUVIDiagramVisualContainer::RemoveSelected()
{
    // Walks the objects TakeSelected handed over, not m_lstSel, which Unselect may change. The
    // layout is adjusted once, after the last of them.
    for (CZUVIBaseVisualObject* pObject : TakeSelected())
    {
        Unselect(pObject);
        ReleaseObject(pObject);
    }
    AdjustLayout();
}

template <class Objects>
void CZUVIDiagramVisualContainer::ReleaseConnectorsTopDown(Objects& objects)
{
    // From the end of the list to its start, so a connector added on top of others goes before
    // them.
    for (auto it = objects.rbegin(); it != objects.rend(); ++it)
    {
        if (!(*it)->IsKindOf(RUNTIME_CLASS(CZUVIDiagramConnector)))
            continue;
        Unselect(*it);
        // The slot becomes null before the object is released, so that RemoveAll, which walks the
        // same list afterwards, does not release it twice.
        ReleaseObject(std::exchange(*it, nullptr));
    }
}

void CZUVIDiagramVisualContainer::RemoveAllConnectors()
{
    const auto isConnector = [](const CZUVIBaseVisualObject* pObject)
    { return pObject->IsKindOf(RUNTIME_CLASS(CZUVIDiagramConnector)); };
    std::vector<CZUVIBaseVisualObject*> connectors = TakeObjects(isConnector);
    // Out of the selection in one walk, not one walk for each nor a set of them all. The items
    // that stay selected are set aside while the connectors' removal hooks run (a hook sees only
    // what it selects itself), so that each hook's search of the selection ends at once instead
    // of walking them all; they are put back ahead of that however the hooks end.
    DropFromSelection(isConnector);
    decltype(m_lstSel) stillSelected;
    stillSelected.AddTail(&m_lstSel);
    m_lstSel.RemoveAll();
    try
    {
        ReleaseConnectorsTopDown(connectors);
    }
    catch (...)
    {
        m_lstSel.AddHead(&stillSelected);
        throw;
    }
    m_lstSel.AddHead(&stillSelected);
    // Unselect has already removed the entries it found; this clears any remainder. The item map
    // and the id counter stay, so the remaining items keep their ids and new numbers go on from
    // there.
    m_mapConnectors.RemoveAll();
    AdjustLayout();
}

void CZUVIDiagramVisualContainer::RemoveAll()
{
    // Ended first, while the edited item still exists.
    EndInPlaceEdit(FALSE);
    // Everything goes: the list, its set and the selection are emptied at once, not element by
    // element. The connectors first, then the rest in their order.
    std::deque<CZUVIBaseVisualObject*> objects = TakeAll();
    // The connectors go while their items are still alive and in m_mapItems, so that disconnecting
    // can reach both sides.
    ReleaseConnectorsTopDown(objects);
    for (CZUVIBaseVisualObject* pObject : objects)
    {
        // Null slots are the connectors released above. The others go without Unselect, as the
        // edit has ended, the selection is empty and the maps are cleared whole below.
        if (pObject != nullptr)
            ReleaseObject(pObject);
    }
    m_mapItems.RemoveAll();
    m_mapConnectors.RemoveAll();
    // NewItemID counts up before it uses the number, so the next element added without an id gets
    // 1.
    m_nIdCounter = 0;
    // Emptied so that the record does not keep a pointer to a released item.
    m_ItemChangedInfo = ItemChangedInfo();
    AdjustLayout();
}
