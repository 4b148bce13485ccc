/*
 * Holds an ordered list of visual objects, lays them out, scales them and paints them. The array
 * order is the paint order, and a set beside it mirrors membership, so both have to change
 * together, along with the hit index. Adding objects, emptying the list or setting the rectangle
 * ends in AdjustLayout, which drops the cached picture and, unless a batch postpones it, runs the
 * layout and the scroll bars. OnDraw then paints from that picture or object by object. The
 * running extent and the dirty marking are shortcuts that must be forgotten once an object changes
 * behind them.
 */
#include "uilib/visual/objects/ZUVIVisualContainer.h"

#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/core/globals/ZUVIScopedValue.h"
#include "uilib/graphics/managers/ZUVIGraphicsManager.h"
#include "uilib/visual/hosts/ZUVIBaseVisualCtrl.h"
#include "uilib/visual/objects/ZUVIVisualRects.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <new>
#include <utility>

IMPLEMENT_DYNCREATE(CZUVIVisualContainer, CZUVIBaseAccessibleObject)

void CZUVIVisualContainerColorTheme::CopyFrom(const CZUVIVisualContainerColorTheme& other)
{
    if (&other == this)
        return;
    m_brOutline = other.m_brOutline;
    m_brFill = other.m_brFill;
    m_ScrollBarColors = other.m_ScrollBarColors;
}

CZUVIVisualContainer::CZUVIVisualContainer(CWnd* pWndOwner)
    : m_pWndOwner(pWndOwner), m_sizeDragThreshold(::GetSystemMetrics(SM_CXDRAG), ::GetSystemMetrics(SM_CYDRAG)),
      m_brSelFill(CZUVIColor(RGB(173, 216, 230)), .5), m_brSelOutline(CZUVIColor(RGB(70, 130, 180)), 1.),
      m_brGridLines(CZUVIColor(RGB(245, 245, 245)), 1.), m_brGridDots(CZUVIColor(RGB(100, 149, 237)), 1.)
{
}

CZUVIVisualContainer::~CZUVIVisualContainer()
{
    SetDestroying();
    // Must be set before RemoveAll, which ends in AdjustLayout: the flag makes that return early,
    // so neither the layout deleted here nor the scroll bars are touched.
    m_bIsDestroying = TRUE;
    delete m_pLayout;
    m_pLayout = nullptr;
    RemoveAll();
}

BOOL CZUVIVisualContainer::IsDiagramConnector(const CZUVIBaseVisualObject* pObject)
{
    // The diagram classes live in a later layer; they are found by name once registered.
    static const CRuntimeClass* pConnectorClass = CRuntimeClass::FromName("CZUVIDiagramConnector");
    return pObject != nullptr && pConnectorClass != nullptr && pObject->IsKindOf(pConnectorClass);
}

// The container owns the layout and deletes the one it replaces, hence the early return for the
// same pointer, which would otherwise be deleted and then used. Null is allowed and leaves the
// container without a layout.
void CZUVIVisualContainer::SetLayout(CZUVIVisualLayout* pLayout)
{
    if (pLayout == m_pLayout)
        return;
    delete m_pLayout;
    m_pLayout = pLayout;
    AdjustLayout();
}

CWnd* CZUVIVisualContainer::GetOwnerWindow() const
{
    return m_pWndOwner != nullptr && m_pWndOwner->GetSafeHwnd() != nullptr ? m_pWndOwner : nullptr;
}

BOOL CZUVIVisualContainer::Add(CZUVIBaseVisualObject* pObject, BOOL bAutoDestroy)
{
    return Insert(pObject, -1, bAutoDestroy);
}

// Returns FALSE for a null object or an index outside 0 to GetCount(), and has then changed
// nothing, so the caller still owns the object. An object already in the list keeps its place, but
// its owner, auto-destroy flag, scroll offset, scale and theme are set again.
BOOL CZUVIVisualContainer::Insert(CZUVIBaseVisualObject* pObject, int index, BOOL bAutoDestroy)
{
    if (pObject == nullptr)
        return FALSE;
    // -1 means the natural place: on top, or at the bottom for a connector, so that lines run
    // beneath the other objects. With 3 objects in the list it becomes 3, or 0 for a connector.
    if (index == -1)
        index = IsDiagramConnector(pObject) ? 0 : GetCount();
    if (index < 0 || index > GetCount())
        return FALSE;
    if (!Contains(pObject))
        InsertObjectAt(index, pObject);
    {
        // The setters below may change the object's area. While it is named here,
        // OnObjectHitAreaChanged leaves the extent and the marking alone; otherwise an add could
        // force a full recount. The object is counted once they are done.
        const CZUVIScopedValue<const CZUVIBaseVisualObject*> adding(m_pObjectBeingAdded, pObject);
        pObject->SetParentContainer(this);
        pObject->SetOwner(m_pWndOwner, FALSE);
        pObject->SetAutoDestroy(bAutoDestroy);
        pObject->SetScrollOffset(m_ptScrollOffset);
        ApplyScaleRatio(pObject);
        pObject->OnAddedToContainer(this);
        if (GetColorThemeCount() > 0)
        {
            pObject->SetColorThemeCount(GetColorThemeCount());
            if (m_nColorTheme >= 0)
                pObject->SetColorTheme(m_nColorTheme, FALSE);
        }
    }
    // Counted as it is now: a layout that moves it later tells the container as any move does.
    if (m_pLastAdded != nullptr)
        GrowObjectsExtent(*m_pLastAdded);
    GrowObjectsExtent(*pObject);
    m_pLastAdded = pObject;
    try
    {
        // While the whole list is marked dirty, a new object is only noted, so that the next
        // scroll need mark just the noted ones.
        if (m_bAllMarkedDirty)
            m_arAddedSinceMarked.push_back(pObject);
    }
    catch (const std::bad_alloc&)
    {
        // Without room to note the object the marking can't be trusted, so it is given up together
        // with the extent. The add itself stands, and the next scroll marks the whole list again.
        ForgetObjectsExtentAndMarking();
    }
    const CZUVIScopedValue<BOOL> layingOut(m_bLayingOutAnAdd, TRUE);
    AdjustLayout();
    return TRUE;
}

void CZUVIVisualContainer::OnObjectHitAreaChanged(const CZUVIBaseVisualObject* pObject)
{
    m_HitIndex.NoteChanged(pObject);
    if (pObject != m_pObjectBeingAdded)
        ForgetObjectsExtentAndMarking();
}

void CZUVIVisualContainer::ForgetObjectsExtentAndMarking()
{
    m_bObjectsExtentDue = TRUE;
    ForgetObjectsMarking();
}

void CZUVIVisualContainer::ForgetObjectsMarking()
{
    m_bAllMarkedDirty = FALSE;
    m_arAddedSinceMarked.clear();
}

// Returns the running maximum of the right and bottom edges, hidden objects included, and recounts
// only when it is due. Edges at 40 and 90 give 90; if the second object goes, only a recount can
// bring that down to 40.
CZUVISize CZUVIVisualContainer::GetObjectsExtent()
{
    if (!m_bObjectsExtentDue)
        return m_sizeObjectsExtent;
    m_sizeObjectsExtent = CZUVISize();
    for (const CZUVIBaseVisualObject* pObject : m_arObjects)
        GrowObjectsExtent(*pObject);
    m_bObjectsExtentDue = FALSE;
    return m_sizeObjectsExtent;
}

void CZUVIVisualContainer::GrowObjectsExtent(const CZUVIBaseVisualObject& object)
{
    // std::max keeps the extent at a NaN edge, as the recount does.
    m_sizeObjectsExtent.cx = std::max(m_sizeObjectsExtent.cx, object.GetRect().right);
    // The order of the arguments matters: std::max returns its first one when a comparison with
    // NaN is false, so the extent has to come first.
    m_sizeObjectsExtent.cy = std::max(m_sizeObjectsExtent.cy, object.GetRect().bottom);
}

void CZUVIVisualContainer::InsertObjectAt(int index, CZUVIBaseVisualObject* pObject)
{
    // The set goes first and is rolled back if the array can't grow, so the two never disagree
    // after a failure. The object must not be in the list yet, or the rollback would remove the
    // key of its existing entry.
    m_setObjects.SetAt(pObject, 1);
    try
    {
        m_arObjects.insert(m_arObjects.begin() + index, pObject);
    }
    catch (...)
    {
        m_setObjects.RemoveKey(pObject);
        throw;
    }
    m_HitIndex.Invalidate();
}

// Moves the objects from index first onwards beneath the others and keeps the order within both
// groups: A B C D with first = 2 becomes C D A B. Nothing changes size or place, so dropping the
// picture is enough and no layout runs.
void CZUVIVisualContainer::MoveToBottom(int first)
{
    if (first <= 0 || first >= GetCount())
        return;
    std::rotate(m_arObjects.begin(), m_arObjects.begin() + first, m_arObjects.end());
    m_HitIndex.Invalidate();
    DropCache();
}

// Takes the picked objects out and returns them in paint order, without deleting or detaching
// them; that is left to the caller, as are the selection and the layout. pick is asked more than
// once about an object, so it must give the same answer throughout.
std::vector<CZUVIBaseVisualObject*> CZUVIVisualContainer::TakeObjects(
    const std::function<bool(const CZUVIBaseVisualObject*)>& pick)
{
    std::vector<CZUVIBaseVisualObject*> taken;
    // Collected before anything is changed, so running out of memory here leaves the container as
    // it was.
    for (int i = 0; i < GetCount(); ++i)
    {
        if (pick(m_arObjects[i]))
            taken.push_back(m_arObjects[i]);
    }
    if (taken.empty())
        return taken;
    ForgetInputObjects(pick);
    ForgetObjectsExtentAndMarking();
    m_pLastAdded = nullptr;
    m_HitIndex.Invalidate();
    // Closes the gaps in place: kept never overtakes i, so no unread entry is overwritten. Taking
    // B from A B C D writes A C D and cuts the array to 3.
    int kept = 0;
    for (int i = 0; i < GetCount(); ++i)
    {
        CZUVIBaseVisualObject* pObject = m_arObjects[i];
        if (pick(pObject))
            m_setObjects.RemoveKey(pObject);
        else
            m_arObjects[kept++] = pObject;
    }
    m_arObjects.resize(size_t(kept));
    return taken;
}

std::vector<CZUVIBaseVisualObject*> CZUVIVisualContainer::TakeSelected()
{
    std::vector<CZUVIBaseVisualObject*> selection;
    // Block-backed as the membership set: no heap node for each selected object.
    CMap<const CZUVIBaseVisualObject*, const CZUVIBaseVisualObject*, BYTE, BYTE> picked;
    for (POSITION pos = m_lstSel.GetHeadPosition(); pos != nullptr;)
    {
        CZUVIBaseVisualObject* pObject = m_lstSel.GetNext(pos);
        if (Contains(pObject) && picked.PLookup(pObject) == nullptr)
        {
            picked.SetAt(pObject, 1);
            selection.push_back(pObject);
        }
    }
    // The result is ignored because it is in paint order; the caller gets the objects in the order
    // of the selection, without duplicates or entries that have left the container.
    TakeObjects([&picked](const CZUVIBaseVisualObject* pObject) { return picked.PLookup(pObject) != nullptr; });
    m_lstSel.RemoveAll();
    return selection;
}

void CZUVIVisualContainer::ReleaseObject(CZUVIBaseVisualObject* pObject)
{
    if (pObject->IsAutoDestroy())
        delete pObject;
    else
        pObject->SetParentContainer(nullptr);
}

// Linear search by address. pObject is not dereferenced, so null simply gives -1.
int CZUVIVisualContainer::FindIndex(const CZUVIBaseVisualObject* pObject) const
{
    for (int i = 0; i < GetCount(); ++i)
    {
        if (m_arObjects[i] == pObject)
            return i;
    }
    return -1;
}

CZUVIBaseVisualObject* CZUVIVisualContainer::GetAt(int index) const
{
    return index >= 0 && index < GetCount() ? m_arObjects[index] : nullptr;
}

std::deque<CZUVIBaseVisualObject*> CZUVIVisualContainer::TakeAll()
{
    m_lstSel.RemoveAll();
    m_setObjects.RemoveAll();
    ForgetInputObjects([](const CZUVIBaseVisualObject*) { return true; });
    ForgetObjectsExtentAndMarking();
    m_pLastAdded = nullptr;
    m_HitIndex.Invalidate();
    return std::exchange(m_arObjects, {});
}

void CZUVIVisualContainer::RemoveAll()
{
    // TakeAll empties the list before the first object is deleted, so a destructor that calls back
    // finds no half-removed entries.
    for (CZUVIBaseVisualObject* pObject : TakeAll())
        ReleaseObject(pObject);
    AdjustLayout();
}

void CZUVIVisualContainer::OnBeforeDestroy()
{
    for (int i = 0; i < GetCount(); ++i)
        m_arObjects[i]->OnBeforeDestroy();
}

CWnd* CZUVIVisualContainer::SetOwner(CWnd* pWnd, BOOL bRedraw)
{
    CWnd* pOld = m_pWndOwner;
    if (pWnd != pOld)
    {
        m_pWndOwner = pWnd;
        for (int i = 0; i < GetCount(); ++i)
            m_arObjects[i]->SetOwner(pWnd, FALSE);
    }
    if (bRedraw && pWnd != nullptr && pWnd->GetSafeHwnd() != nullptr)
        Redraw();
    return pOld;
}

void CZUVIVisualContainer::SetRect(const CZUVIRect& rect, BOOL bMoveObjects, BOOL bRedraw)
{
    const CZUVIRect old = m_rect;
    m_rect = rect;
    if (!(old == rect) && bMoveObjects)
    {
        // Objects move by the shift of the top left corner: from left 10 to left 30 they go 20 to
        // the right, and a change of size alone moves nothing. With an empty old rectangle they
        // count as placed relative to the origin and shift by the whole new position.
        const double dx = old.IsRectEmpty() ? rect.left : rect.left - old.left;
        const double dy = old.IsRectEmpty() ? rect.top : rect.top - old.top;
        if (dx != 0. || dy != 0.)
        {
            for (int i = 0; i < GetCount(); ++i)
                m_arObjects[i]->SetRect(visualrects::Offset(m_arObjects[i]->GetRect(), dx, dy), FALSE);
        }
    }
    AdjustLayout();
    if (bRedraw)
        Redraw();
}

void CZUVIVisualContainer::DrawCachedPictureWithinClip(CZUVIGraphicsManager* pGM, CZUVIImage& picture,
                                                       const CZUVIPoint& origin, const CZUVIRect& rectClip)
{
    const CZUVISize size = pGM->GetImageSize(picture);
    const CZUVIRect whole(origin.x, origin.y, origin.x + size.cx, origin.y + size.cy);
    CZUVIRect area = whole;
    if (!rectClip.IsRectEmpty() && !area.IntersectRect(whole, rectClip))
        return;
    // Rounded outwards, so no strip of the clip stays unpainted, and the source is cut from the
    // rounded area, so pixels are copied one to one. With the origin at 10 and a clip from 12.4 to
    // 20.2, the area is 12 to 21 and the source 2 to 11.
    area = CZUVIRect(std::floor(area.left), std::floor(area.top), std::ceil(area.right), std::ceil(area.bottom));
    const CZUVIRect source(area.left - origin.x, area.top - origin.y, area.right - origin.x, area.bottom - origin.y);
    pGM->DrawImage(picture, CZUVIPoint(area.left, area.top), CZUVISize(area.Width(), area.Height()), 1.,
                   CZUVIGraphicsManager::InterpolationNearestNeighbor, source);
}

void CZUVIVisualContainer::DropCache()
{
    m_ImageCache.Clear();
}

void CZUVIVisualContainer::RecalcHostFrame() const
{
    CWnd* pWnd = GetOwnerWindow();
    if (!m_bHostedByCtrl || pWnd == nullptr)
        return;
    // A frame change repaints the whole window: only when the scroll bars' margins differ.
    CRect window, client;
    pWnd->GetWindowRect(&window);
    pWnd->GetClientRect(&client);
    pWnd->ClientToScreen(&client);
    const CZUVIRect margins = const_cast<CZUVIVisualContainer*>(this)->GetNonClientMargins();
    // Compares the frame the window has now with the one wanted: a window at 100 with its client
    // area at 102 has a left margin of 2.
    if (client.left - window.left == int(margins.left) && client.top - window.top == int(margins.top) &&
        window.right - client.right == int(margins.right) && window.bottom - client.bottom == int(margins.bottom))
        return;
    pWnd->SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

void CZUVIVisualContainer::AdjustLayout()
{
    DropCache();
    if (m_bIsPrinting || m_bIsExporting || m_bIsDestroying)
        return;
    if (m_nLayoutBatches > 0)
    {
        // Only noted here; the outermost CLayoutBatch runs the layout once when it ends, however
        // many changes asked for it.
        m_bLayoutDue = TRUE;
        return;
    }
    if (m_pLayout != nullptr)
        m_pLayout->AdjustLayout();
    else
        RecalcHostFrame();
    AdjustScrollBars(TRUE);
}

// The number of exceptions in flight is kept so the destructor can tell one thrown during the
// batch from one already under way. A batch opened in a destructor during unwinding thus still
// gets its layout.
CZUVIVisualContainer::CLayoutBatch::CLayoutBatch(CZUVIVisualContainer& container)
    : m_container(container), m_nUncaught(std::uncaught_exceptions())
{
    ++m_container.m_nLayoutBatches;
}

// Destructors are noexcept by default, so an exception from AdjustLayout would end the program
// without noexcept(false).
CZUVIVisualContainer::CLayoutBatch::~CLayoutBatch() noexcept(false)
{
    // The order of the two tests matters: an inner batch stops at the counter and leaves the due
    // flag for the outer one.
    if (--m_container.m_nLayoutBatches > 0 || !std::exchange(m_container.m_bLayoutDue, FALSE))
        return;
    // An exception on its way out leaves the layout to whoever catches it.
    if (std::uncaught_exceptions() == m_nUncaught)
        m_container.AdjustLayout();
}

double CZUVIVisualContainer::GetMeanScaleRatio() const
{
    return m_sizeScaleRatio.cx == m_sizeScaleRatio.cy ? m_sizeScaleRatio.cx
                                                      : (m_sizeScaleRatio.cx + m_sizeScaleRatio.cy) / 2.;
}

void CZUVIVisualContainer::SetScaleRatio(const CZUVISize& ratio)
{
    if (ratio == m_sizeScaleRatio)
        return;
    const CZUVISize old = m_sizeScaleRatio;
    m_sizeScaleRatio = ratio;
    // The objects take the ratio here and their rectangles are scaled once, by RescaleObjects:
    // resizing them in both steps would scale their sizes twice.
    for (int i = 0; i < GetCount(); ++i)
        m_arObjects[i]->SetScaleRatio(ratio);
    RescaleObjects(old);
    if (m_bScrollBars)
    {
        RecalcHostFrame();
        AdjustScrollBars(FALSE);
    }
}

// Brings a newly added object to the container's ratio. Only its size is scaled, its corner stays:
// 100 wide at ratio 1 becomes 200 wide at ratio 2, with the same left edge. RescaleObjects scales
// positions too.
void CZUVIVisualContainer::ApplyScaleRatio(CZUVIBaseVisualObject* pObject)
{
    const CZUVISize old = pObject->GetScaleRatio();
    if (old == m_sizeScaleRatio)
        return;
    pObject->SetScaleRatio(m_sizeScaleRatio);
    // Back at ratio 1 a stored original rectangle is preferred, since scaling up and down again
    // would gather rounding errors.
    if (m_sizeScaleRatio == CZUVISize(1., 1.) && pObject->RestoreOriginalRect())
        return;
    const CZUVIRect rect = pObject->GetRect();
    if (rect.IsRectEmpty() || old.cx == 0. || old.cy == 0.)
        return;
    const double w = rect.Width() * m_sizeScaleRatio.cx / old.cx;
    const double h = rect.Height() * m_sizeScaleRatio.cy / old.cy;
    pObject->SetScaling(TRUE);
    pObject->SetRect(CZUVIRect(rect.left, rect.top, rect.left + w, rect.top + h), FALSE);
    pObject->SetScaling(FALSE);
}

void CZUVIVisualContainer::RescaleObjects(const CZUVISize& oldRatio)
{
    if (oldRatio.cx == 0. || oldRatio.cy == 0.)
        return;
    // Works from the old ratio to the new one, so the rectangles must still be those of oldRatio.
    // From 1 to 1.5 the factor is 1.5, and (10, 20, 110, 70) becomes (15, 30, 165, 105).
    const double fx = m_sizeScaleRatio.cx / oldRatio.cx;
    const double fy = m_sizeScaleRatio.cy / oldRatio.cy;
    const BOOL bBackToOne = m_sizeScaleRatio == CZUVISize(1., 1.);
    for (int i = 0; i < GetCount(); ++i)
    {
        CZUVIBaseVisualObject* pObject = m_arObjects[i];
        if (IsDiagramConnector(pObject))
            continue;
        if (bBackToOne && pObject->RestoreOriginalRect())
            continue;
        const CZUVIRect rect = pObject->GetRect();
        const double left = rect.left * fx;
        const double top = rect.top * fy;
        pObject->SetScaling(TRUE);
        pObject->SetRect(CZUVIRect(left, top, left + rect.Width() * fx, top + rect.Height() * fy), FALSE);
        pObject->SetScaling(FALSE);
    }
}

void CZUVIVisualContainer::SetDirtyAll(BOOL bDirty)
{
    // Known again only once every object is marked.
    ForgetObjectsMarking();
    for (int i = 0; i < GetCount(); ++i)
        m_arObjects[i]->SetDirty(bDirty, FALSE);
    // Stays off after marking clean, because the flag speaks only of objects marked dirty.
    m_bAllMarkedDirty = bDirty;
}

// Saves marking the whole list on each scroll step: if 1000 objects are marked and 2 were added
// since, only those 2 are marked. Painting an object ends the shortcut, as it clears that object's
// mark.
void CZUVIVisualContainer::MarkObjectsDirtyForScroll()
{
    if (!m_bAllMarkedDirty)
    {
        SetDirtyAll(TRUE);
        return;
    }
    // Taken out first, because ForgetObjectsMarking clears the list. The flag returns only after
    // the last object is marked.
    std::vector<CZUVIBaseVisualObject*> added = std::exchange(m_arAddedSinceMarked, {});
    ForgetObjectsMarking();
    for (CZUVIBaseVisualObject* pObject : added)
        pObject->SetDirty(TRUE, FALSE);
    m_bAllMarkedDirty = TRUE;
}

BOOL CZUVIVisualContainer::IsAnyObjectDirty() const
{
    for (int i = 0; i < GetCount(); ++i)
    {
        if (m_arObjects[i]->IsDirty())
            return TRUE;
    }
    return FALSE;
}

void CZUVIVisualContainer::SetDrawDynamicObjectsOnTop(BOOL bOnTop)
{
    m_bDrawDynamicObjectsOnTop = bOnTop;
    SetDirtyAll(TRUE);
}

CZUVIRect CZUVIVisualContainer::GetObjectsRect(BOOL bVisibleOnly) const
{
    CZUVIRect result;
    for (int i = 0; i < GetCount(); ++i)
    {
        const CZUVIBaseVisualObject* pObject = m_arObjects[i];
        if (bVisibleOnly && !pObject->IsVisible())
            continue;
        result.UnionRect(result, pObject->GetRect());
    }
    return result;
}

int CZUVIVisualContainer::EnableObjects(BOOL bEnable)
{
    for (int i = 0; i < GetCount(); ++i)
        m_arObjects[i]->m_bIsEnabled = bEnable;
    return GetCount();
}

void CZUVIVisualContainer::OnVisualManagerChanged()
{
    for (int i = 0; i < GetCount(); ++i)
        m_arObjects[i]->OnVisualManagerChanged();
    m_ScrollBarVert.OnVisualManagerChanged();
    m_ScrollBarHorz.OnVisualManagerChanged();
}

void CZUVIVisualContainer::Notify(UINT message, WPARAM wParam) const
{
    if (m_pWndOwner == nullptr || m_pWndOwner->GetSafeHwnd() == nullptr)
        return;
    CWnd* pTarget = m_pWndOwner->GetOwner();
    if (pTarget == nullptr)
        pTarget = m_pWndOwner->GetParent();
    // SendMessage waits for the handler, which therefore runs in the middle of the caller's work
    // and may call back into this container.
    if (pTarget != nullptr && pTarget->GetSafeHwnd() != nullptr)
        pTarget->SendMessage(message, wParam, reinterpret_cast<LPARAM>(this));
}

// --- drawing -------------------------------------------------------------------------------------

CZUVIRect CZUVIVisualContainer::GetRubberBand() const
{
    // There is no band while a tracking handle is held or a new object is being drawn, since those
    // drags have their own feedback.
    if (m_nTrackHitCode != 0 || !IsDragging() || m_pNewObject != nullptr)
        return CZUVIRect();
    // A drag may go up or to the left: from (50, 40) to (10, 60) gives (10, 40, 50, 60).
    return visualrects::Normalized(CZUVIRect(m_ptDragStart.x, m_ptDragStart.y, m_ptDragCurrent.x, m_ptDragCurrent.y));
}

void CZUVIVisualContainer::DrawRubberBand(CZUVIGraphicsManager* pGM)
{
    const CZUVIRect band = GetRubberBand();
    if (!band.IsRectEmpty())
        OnDrawSelectionRect(pGM, band);
}

void CZUVIVisualContainer::OnDraw(CZUVIGraphicsManager* pGM, const CZUVIRect& rectClip)
{
    if (pGM == nullptr)
        return;
    if (m_bIsEditMode)
        DropCache();
    const DWORD drawFlags = m_bDrawDynamicObjectsOnTop ? VISUAL_DRAW_STATIC : VISUAL_DRAW_STATIC | VISUAL_DRAW_DYNAMIC;
    const BOOL bOffScreen = pGM->GetParentGM() != nullptr;
    // The picture describes no source, only the handle that this manager realised: another manager
    // (an export, a printout) cannot draw it and builds its own.
    const auto ownPicture = [this, pGM] { return !m_ImageCache.IsNull() && m_ImageCache.GetGraphicsManager() == pGM; };
    // The picture is rebuilt if it belongs to another manager or if an object is dirty. Edit mode
    // and off-screen managers do not build one.
    if (m_bCacheImage && !bOffScreen && !m_bIsEditMode && (!ownPicture() || IsAnyObjectDirty()))
    {
        DropCache();
        const CZUVIRect objects = GetObjectsRect(TRUE);
        // Reaches past the container to objects that stick out, with one unit more for their last
        // edge: objects ending at 320 in a container ending at 200 give 321.
        const CZUVIRect cacheRect(m_rect.left, m_rect.top, std::max(m_rect.right, objects.right + 1.),
                                  std::max(m_rect.bottom, objects.bottom + 1.));
        if (CZUVIGraphicsManager* pCacheGM = pGM->CreateOffScreenManager(cacheRect, &m_ImageCache))
        {
            const CZUVIRect saved = m_rect;
            // The picture has its own origin at 0, so m_rect moves there for the background and
            // the border, while the objects are shifted by the old corner. It must be put back
            // before the drawing below uses it.
            m_rect = CZUVIRect(0., 0., saved.Width(), saved.Height());
            OnFillBackground(pCacheGM);
            OnDrawObjects(pCacheGM, CZUVIRect(0., 0., cacheRect.Width(), cacheRect.Height()), drawFlags,
                          CZUVIPoint(saved.left, saved.top));
            OnDrawBorder(pCacheGM);
            pCacheGM->EndDraw();
            delete pCacheGM;
            m_rect = saved;
        }
    }
    const BOOL bCached = m_bCacheImage && !m_bIsEditMode && ownPicture();
    if (bCached)
        DrawCachedPictureWithinClip(pGM, m_ImageCache, CZUVIPoint(m_rect.left, m_rect.top), rectClip);
    else
    {
        // Without blending the half-transparent fill of the band would cover the objects, so it is
        // painted beneath them; otherwise it goes on top, after the trackers.
        const BOOL bBandUnder = (pGM->GetCapabilityFlags() & CZUVIGraphicsManager::kCapabilityBlending) == 0;
        m_rectFillClip = rectClip;
        OnFillBackground(pGM);
        // Reset at once, so that a later fill, such as the one into the picture, covers the whole
        // background.
        m_rectFillClip = CZUVIRect();
        if (bBandUnder && m_bDrawDecorations)
            DrawRubberBand(pGM);
        OnDrawObjects(pGM, rectClip, drawFlags, m_ptScrollOffset);
    }
    if (m_bDrawDynamicObjectsOnTop)
        OnDrawObjects(pGM, rectClip, VISUAL_DRAW_DYNAMIC, m_ptScrollOffset);
    if (!m_bDrawDecorations)
        return;
    // Not needed over the picture: it already holds the border, and trackers appear only in edit
    // mode, which does not use it.
    if (!bCached)
    {
        OnDrawTrackers(pGM);
        if (pGM->GetCapabilityFlags() & CZUVIGraphicsManager::kCapabilityBlending)
            DrawRubberBand(pGM);
        if (m_pNewObject != nullptr)
            m_pNewObject->OnDraw(pGM, rectClip, VISUAL_DRAW_STATIC | VISUAL_DRAW_DYNAMIC);
        OnDrawBorder(pGM);
    }
    if (m_bHostedByCtrl)
        return;
    CZUVIRect overlap;
    if (!m_rectScrollCorner.IsRectEmpty() && !rectClip.IsRectEmpty() &&
        overlap.IntersectRect(m_rectScrollCorner, rectClip))
        pGM->FillRectangle(m_rectScrollCorner, m_ScrollBarVert.GetColorTheme().m_brFace);
    for (CZUVIVisualScrollBar* pBar : {&m_ScrollBarVert, &m_ScrollBarHorz})
    {
        if (!rectClip.IsRectEmpty() && overlap.IntersectRect(pBar->GetRect(), rectClip))
            pBar->Draw(pGM);
    }
}

void CZUVIVisualContainer::OnDrawObjects(CZUVIGraphicsManager* pGM, CZUVIRect rectClip, DWORD drawFlags,
                                         const CZUVIPoint& offset)
{
    for (int i = 0; i < GetCount(); ++i)
        DrawObject(pGM, m_arObjects[i], rectClip, drawFlags, offset);
}

void CZUVIVisualContainer::DrawObject(CZUVIGraphicsManager* pGM, CZUVIBaseVisualObject* pObject,
                                      const CZUVIRect& rectClip, DWORD drawFlags, const CZUVIPoint& offset)
{
    const BOOL bForceNoCache = m_bCacheImage || !m_bDrawDynamicObjectsOnTop;
    const BOOL bShift = offset.x != 0. || offset.y != 0.;
    const BOOL savedCache = pObject->IsCacheImage();
    if (bForceNoCache)
        pObject->SetCacheImage(FALSE);
    const CZUVIRect saved = pObject->GetRect();
    if (bShift)
        pObject->m_rect = visualrects::Offset(saved, -offset.x, -offset.y);
    const CZUVIRect rect = visualrects::Normalized(pObject->GetRect());
    // Strict comparison: an object ending at 50 does not meet a clip that starts at 50 and is
    // skipped, so it keeps its dirty mark.
    const BOOL bIntersects = std::max(rect.left, rectClip.left) < std::min(rect.right, rectClip.right) &&
                             std::max(rect.top, rectClip.top) < std::min(rect.bottom, rectClip.bottom);
    if (!rect.IsRectEmpty() && pObject->IsVisible() && bIntersects)
    {
        pObject->SetDrawOffset(CZUVIPoint(-offset.x, -offset.y));
        pObject->OnDraw(pGM, rectClip, drawFlags);
        pObject->ResetDrawOffset();
        pObject->SetDirty(FALSE, FALSE);
        // This object is clean now, so the claim that the whole list is marked dirty no longer
        // holds.
        ForgetObjectsMarking();
    }
    if (bShift)
        pObject->m_rect = saved;
    pObject->SetCacheImage(savedCache);
}

void CZUVIVisualContainer::OnFillBackground(CZUVIGraphicsManager* pGM)
{
    if (!m_brFill.IsEmpty())
    {
        CZUVIRect rect = m_bScaleBackground ? visualrects::ScaledFromOrigin(m_rect, GetMeanScaleRatio()) : m_rect;
        // Only the left and top edges move with the scroll offset, so the far edges still reach
        // the end of the view: 0 to 200 with offset 30 becomes -30 to 200. A textured fill keeps
        // its place.
        if (m_brFill.GetTexture().IsEmpty())
        {
            rect.left -= m_ptScrollOffset.x;
            rect.top -= m_ptScrollOffset.y;
        }
        // A plain colour looks the same filled only where the paint reaches, and some back-ends
        // pay for the whole rectangle whatever the clip.
        const BOOL bPlain = m_brFill.GetGradientType() == 0 && m_brFill.GetTexture().IsEmpty();
        // IntersectRect also shrinks rect to the part being painted. A gradient must not be cut
        // like this, as its colours spread over the rectangle it is given.
        const BOOL bOutside = bPlain && !m_rectFillClip.IsRectEmpty() && !rect.IntersectRect(rect, m_rectFillClip);
        if (!bOutside)
            pGM->FillRectangle(rect, m_brFill);
    }
    if (m_bIsEditMode && (m_nEditFlags & CONTAINER_EDIT_GRID))
        OnDrawGrid(pGM);
}

void CZUVIVisualContainer::OnDrawGrid(CZUVIGraphicsManager* pGM)
{
    CZUVIBrush& brush = m_bGridDots ? m_brGridDots : m_brGridLines;
    if (brush.IsEmpty())
        return;
    const double stepX = m_sizeGrid.cx * m_sizeScaleRatio.cx;
    const double stepY = m_sizeGrid.cy * m_sizeScaleRatio.cy;
    // A step of zero or less would keep the loops below from ending.
    if (stepX <= 0. || stepY <= 0.)
        return;
    const double mean = GetMeanScaleRatio();
    const CZUVIRect area = m_bScaleBackground ? visualrects::ScaledFromOrigin(m_rect, mean) : m_rect;
    if (m_bGridDots)
    {
        // Dots include both edges, while the lines below leave them out: from 0 to 30 with step 10
        // there are dots at 0, 10, 20 and 30 but lines at 10 and 20.
        for (double x = area.left; x <= area.right; x += stepX)
        {
            for (double y = area.top; y <= area.bottom; y += stepY)
                pGM->FillEllipse(CZUVIEllipse(CZUVIPoint(x, y), mean, mean), brush);
        }
        return;
    }
    for (double x = area.left + stepX; x < area.right; x += stepX)
        pGM->DrawLineCoords(x, area.top, x, area.bottom, brush, mean);
    for (double y = area.top + stepY; y < area.bottom; y += stepY)
        pGM->DrawLineCoords(area.left, y, area.right, y, brush, mean);
}

CZUVIBrush CZUVIVisualContainer::OpaqueFrameBrush(const CZUVIBrush& first, const CZUVIBrush& second)
{
    CZUVIColor color = !first.IsEmpty()    ? first.GetColor()
                       : !second.IsEmpty() ? second.GetColor()
                                           : CZUVIColor(RGB(255, 255, 255));
    color.a = 1.;
    return CZUVIBrush(color, 1.);
}

void CZUVIVisualContainer::DrawFrame(CZUVIGraphicsManager* pGM, const CZUVIRect& rect, const CZUVIBrush& first,
                                     const CZUVIBrush& second)
{
    CZUVIBrush frame = OpaqueFrameBrush(first, second);
    pGM->DrawRectangle(rect, frame, 1.);
}

void CZUVIVisualContainer::OnDrawBorder(CZUVIGraphicsManager* pGM)
{
    if (m_bHostedByCtrl && m_bScrollBars)
        return;
    CZUVIRect rect = m_rect;
    if (pGM->GetType() != CZUVIGraphicsManager::kGDI)
    {
        // Pulled in by one so that the right and bottom lines stay inside m_rect: an edge at 200
        // is drawn at 199.
        rect.right -= 1.;
        rect.bottom -= 1.;
    }
    if (!m_brOutline.IsEmpty())
    {
        pGM->DrawRectangle(rect, m_brOutline, 1.);
        if (m_brOutline.GetOpacity() == 1.)
            return;
    }
    if (m_ScrollBarVert.IsVisible() || m_ScrollBarHorz.IsVisible())
        DrawFrame(pGM, rect, m_brFill, m_brOutline);
}

void CZUVIVisualContainer::OnDrawSelectionRect(CZUVIGraphicsManager* pGM, const CZUVIRect& rect)
{
    pGM->FillRectangle(rect, m_brSelFill);
    pGM->DrawRectangle(rect, m_brSelOutline, 1.);
}

void CZUVIVisualContainer::OnDrawTrackers(CZUVIGraphicsManager* pGM)
{
    if (!m_bIsEditMode || m_bIsPrinting || m_bIsExporting)
        return;
    for (int i = 0; i < GetCount(); ++i)
        m_arObjects[i]->DrawTracker(pGM, m_brSelOutline, m_brSelFill);
}

void CZUVIVisualContainer::Redraw()
{
    CWnd* pWnd = GetOwnerWindow();
    if (!m_bIsRedrawEnabled || pWnd == nullptr || m_rect.IsRectEmpty())
        return;
    auto* pHost = DYNAMIC_DOWNCAST(CZUVIBaseVisualCtrl, pWnd);
    // The content of a layered window is supplied as a whole by its host, so invalidating it is
    // not enough and the host rebuilds it.
    if (pHost != nullptr && (pWnd->GetExStyle() & WS_EX_LAYERED))
    {
        pHost->UpdateLayeredContent();
        return;
    }
    pWnd->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_FRAME);
}

void CZUVIVisualContainer::RedrawRect(const CZUVIRect& rect)
{
    CWnd* pWnd = GetOwnerWindow();
    if (pWnd == nullptr || m_rect.IsRectEmpty())
        return;
    auto* pHost = DYNAMIC_DOWNCAST(CZUVIBaseVisualCtrl, pWnd);
    if (pHost != nullptr && (pWnd->GetExStyle() & WS_EX_LAYERED))
    {
        pHost->UpdateLayeredContent();
        return;
    }
    const CRect area = rect;
    pWnd->RedrawWindow(&area, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_FRAME);
}

void CZUVIVisualContainer::RedrawAreas(const CZUVIRect& before, const CZUVIRect& after)
{
    CWnd* pWnd = GetOwnerWindow();
    if (!m_bIsRedrawEnabled || pWnd == nullptr || m_rect.IsRectEmpty())
        return;
    if (pWnd->GetExStyle() & WS_EX_LAYERED)
    {
        Redraw();
        return;
    }
    for (const CZUVIRect* pArea : {&before, &after})
    {
        if (pArea->IsRectEmpty())
            continue;
        // One unit of margin keeps the edge pixels inside when the area is turned into whole
        // numbers.
        const CRect area = visualrects::Grown(*pArea, 1.);
        pWnd->RedrawWindow(&area, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
    }
    // Painted at once, while the objects the change marked are known to lie in these areas.
    const BOOL bSaved = std::exchange(m_bPaintingChangedAreas, TRUE);
    // Invalidates nothing itself and paints only what is pending, so the old and the new place are
    // refreshed in one pass.
    pWnd->RedrawWindow(nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    m_bPaintingChangedAreas = bSaved;
}

void CZUVIVisualContainer::RedrawScrollBar(const CZUVIRect& rect)
{
    CWnd* pWnd = GetOwnerWindow();
    // Hosted scroll bars lie in the window's frame, which is repainted only with RDW_FRAME and
    // RDW_INVALIDATE together; otherwise the bar is part of the client area and its rectangle is
    // enough.
    if (m_bHostedByCtrl && pWnd != nullptr)
        pWnd->RedrawWindow(nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
    else
        RedrawRect(rect);
}
