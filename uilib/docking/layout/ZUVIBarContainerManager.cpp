/*
 * Keeps docked panes in a tree whose nodes hold up to two parts, each a pane or a further node,
 * with a slider between them, and beside it two flat lists of the same panes and sliders. Layout
 * and size questions go to the root node, while enumeration and hit tests walk the lists, so a
 * change to one side has to be matched in the other. A pane is inserted by splitting the rectangle
 * of a listed one, making a slider in the gap and putting a new node in that pane's place. Whole
 * trees can also be merged from another manager, after their windows have changed parent. Create
 * has to run first, because it makes the root node.
 */
#include "uilib/docking/layout/ZUVIBarContainerManager.h"

#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/docking/layout/ZUVIBarContainer.h"
#include "uilib/docking/panes/ZUVIBaseTabbedBar.h"
#include "uilib/docking/layout/ZUVIDockManager.h"
#include "uilib/docking/panes/ZUVIDockingControlBar.h"
#include "uilib/docking/floating/ZUVIMultiMiniFrameWnd.h"
#include "uilib/docking/panes/ZUVISlider.h"
#include "uilib/docking/layout/ZUVISmartDockingManager.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CZUVIBarContainerManager, CObject)

namespace
{
// Reads the window's own WS_VISIBLE bit, not IsWindowVisible, so a pane inside a hidden frame
// still counts as shown. A null pointer or a pane without a window counts as hidden, since
// GetSafeHwnd accepts both.
BOOL ContainerBarIsShown(const CWnd* pBar)
{
    return pBar->GetSafeHwnd() != nullptr && (pBar->GetStyle() & WS_VISIBLE) != 0;
}

// The smart-docking manager of the pane's dock site while it runs a drag.
const CZUVISmartDockingManager* ContainerActiveSmartDocking(const CZUVIDockingControlBar* pBar)
{
    CZUVIDockManager* pDockManager = ZUVIGlobalUtils.FindDockManager(pBar->GetParent());
    const CZUVISmartDockingManager* pSmart =
        pDockManager != nullptr ? pDockManager->GetSmartDockingManagerPermanent() : nullptr;
    return pSmart != nullptr && pSmart->IsActive() ? pSmart : nullptr;
}

// Gives the window's rectangle in the client coordinates of pParent. Without a parent window the
// result stays in screen coordinates.
CRect ClientRectOfWindow(const CWnd* pWnd, const CWnd* pParent)
{
    CRect rect;
    pWnd->GetWindowRect(&rect);
    if (pParent != nullptr && pParent->GetSafeHwnd() != nullptr)
        pParent->ScreenToClient(&rect);
    return rect;
}

CSize BarMinSize(const CZUVIDockingControlBar* pBar)
{
    CSize size(0, 0);
    pBar->GetMinSize(size);
    return size;
}
}  // namespace

// Once InsertTreeBeside has handed the root to another manager, m_bOwnsNodes is off and nothing is
// released here; otherwise the nodes would be freed under their new owner.
CZUVIBarContainerManager::~CZUVIBarContainerManager()
{
    if (!m_bOwnsNodes)
        return;
    // Sliders that outlive the nodes must not call back into this tree.
    for (POSITION pos = m_lstSliders.GetHeadPosition(); pos != nullptr;)
        static_cast<CZUVISlider*>(m_lstSliders.GetNext(pos))->SetContainerManager(nullptr);
    CZUVIBarContainer::DisposeNode(m_pRootContainer);
}

// The root starts as a node with no pane and no slider; SetFirstBar or TakeOverTree fills it.
// pOwnerSlider may be null, in which case the owner notifications below do nothing.
BOOL CZUVIBarContainerManager::Create(CWnd* pParentWnd, CZUVISlider* pOwnerSlider, CRuntimeClass* pNodeClass)
{
    m_pParentWnd = pParentWnd;
    m_pOwnerSlider = pOwnerSlider;
    m_pContainerRTC = pNodeClass;
    // CreateNode chooses the node type by m_pContainerRTC, so that field has to be set before this
    // call.
    m_pRootContainer = CreateNode(nullptr, nullptr, nullptr);
    return TRUE;
}

// Makes a node that is not linked into the tree yet; the caller has to hook it in, as SplitBeside
// does with ReplacePaneByNode. A null pane stands for an empty part.
CZUVIBarContainer* CZUVIBarContainerManager::CreateNode(CZUVIDockingControlBar* pFirst, CZUVIDockingControlBar* pSecond,
                                                        CZUVISlider* pSlider)
{
    if (m_pContainerRTC == nullptr)
        return new CZUVIBarContainer(this, pFirst, pSecond, pSlider);
    // CreateObject runs a constructor without arguments, so manager, panes and slider are filled
    // in afterwards. The cast needs pNodeClass to be derived from CZUVIBarContainer.
    auto* pNode = static_cast<CZUVIBarContainer*>(m_pContainerRTC->CreateObject());
    pNode->SetManagerOfSubtree(this, FALSE);
    pNode->SetPane(pFirst, TRUE);
    pNode->SetPane(pSecond, FALSE);
    pNode->SetSlider(pSlider);
    return pNode;
}

CZUVIDockingControlBar* CZUVIBarContainerManager::NextBar(POSITION& pos) const
{
    return static_cast<CZUVIDockingControlBar*>(m_lstControlBars.GetNext(pos));
}

// Takes out the first matching entry and does nothing if there is none. The object itself is not
// deleted. The const_cast is there because CObList::Find wants a non-const pointer.
void CZUVIBarContainerManager::RemoveFromList(CObList& list, const CObject* pObject)
{
    if (POSITION pos = list.Find(const_cast<CObject*>(pObject)))
        list.RemoveAt(pos);
}

BOOL CZUVIBarContainerManager::IsRightToLeft() const
{
    return m_pParentWnd != nullptr && m_pParentWnd->GetSafeHwnd() != nullptr &&
           (m_pParentWnd->GetExStyle() & WS_EX_LAYOUTRTL) != 0;
}

CZUVIDockManager* CZUVIBarContainerManager::GetDockManager() const
{
    return ZUVIGlobalUtils.FindDockManager(m_pParentWnd);
}

// --- the bar list ---

void CZUVIBarContainerManager::AddBarToList(CZUVIDockingControlBar* pBar)
{
    // A pane that is already listed keeps its place in the order and is not added a second time.
    if (pBar != nullptr && m_lstControlBars.Find(pBar) == nullptr)
        m_lstControlBars.AddTail(pBar);
}

// Puts the pane into the first part of the root. A lone pane needs no slider; one comes with the
// first split.
void CZUVIBarContainerManager::SetFirstBar(CZUVIDockingControlBar* pBar)
{
    m_pRootContainer->SetPane(pBar, TRUE);
    AddBarToList(pBar);
}

int CZUVIBarContainerManager::GetVisibleBarCount() const
{
    int nCount = 0;
    // The callback's result steers the walk: true goes on to the next pane, and the searches below
    // return false as soon as they have their answer.
    ForEachBar(
        [&nCount](const CZUVIDockingControlBar* pBar)
        {
            nCount += ContainerBarIsShown(pBar) ? 1 : 0;
            return true;
        });
    return nCount;
}

// Returns the head of the list whether it is shown or not; GetFirstVisibleBar skips hidden panes.
CZUVIDockingControlBar* CZUVIBarContainerManager::GetFirstBar() const
{
    return m_lstControlBars.IsEmpty() ? nullptr : static_cast<CZUVIDockingControlBar*>(m_lstControlBars.GetHead());
}

CZUVIDockingControlBar* CZUVIBarContainerManager::GetFirstVisibleBar() const
{
    CZUVIDockingControlBar* pFound = nullptr;
    ForEachBar(
        [&pFound](CZUVIDockingControlBar* pBar)
        {
            if (ContainerBarIsShown(pBar))
                pFound = pBar;
            return pFound == nullptr;
        });
    return pFound;
}

// Stops at the first pane that is of another kind. An empty list gives TRUE.
BOOL CZUVIBarContainerManager::AllBarsArePaneKind() const
{
    BOOL bAll = TRUE;
    ForEachBar(
        [&bAll](const CZUVIDockingControlBar* pBar)
        {
            bAll = pBar->IsPaneKind();
            return bAll != FALSE;
        });
    return bAll;
}

// Stops at the first pane that can float. An empty list gives FALSE.
BOOL CZUVIBarContainerManager::HasFloatableBar() const
{
    BOOL bFound = FALSE;
    ForEachBar(
        [&bFound](const CZUVIDockingControlBar* pBar)
        {
            bFound = pBar->CanFloat();
            return bFound == FALSE;
        });
    return bFound;
}

BOOL CZUVIBarContainerManager::HasAttachableBar() const
{
    BOOL bFound = FALSE;
    ForEachBar(
        [&bFound](const CZUVIDockingControlBar* pBar)
        {
            bFound = pBar->CanBeAttached();
            return bFound == FALSE;
        });
    return bFound;
}

// Asks the tree and not the list, so a pane that is listed but not held by a node does not count.
BOOL CZUVIBarContainerManager::HasVisibleBar() const
{
    return m_pRootContainer != nullptr && m_pRootContainer->HasVisiblePane();
}

void CZUVIBarContainerManager::ShowBarCaptions(BOOL bShow)
{
    ForEachBar(
        [bShow](CZUVIDockingControlBar* pBar)
        {
            pBar->ShowCaption(bShow);
            return true;
        });
}

// Hides the windows but leaves both lists and the tree as they are, so the structure is still
// there when they are shown again.
void CZUVIBarContainerManager::HideAllWindows()
{
    for (const CObList* pList : {&m_lstControlBars, &m_lstSliders})
    {
        for (POSITION pos = pList->GetHeadPosition(); pos != nullptr;)
        {
            auto* pWnd = static_cast<CWnd*>(pList->GetNext(pos));
            if (pWnd->GetSafeHwnd() != nullptr)
                pWnd->ShowWindow(SW_HIDE);
        }
    }
}

// Appends in list order without emptying the targets first. Callers pass fresh lists, or, as
// TakeOverTree does, lists they have just cleared.
void CZUVIBarContainerManager::CollectVisibleWindows(CObList& bars, CObList& sliders) const
{
    ForEachBar(
        [&bars](CZUVIDockingControlBar* pBar)
        {
            if (ContainerBarIsShown(pBar))
                bars.AddTail(pBar);
            return true;
        });
    for (POSITION pos = m_lstSliders.GetHeadPosition(); pos != nullptr;)
    {
        auto* pSlider = static_cast<CZUVISlider*>(m_lstSliders.GetNext(pos));
        if (ContainerBarIsShown(pSlider))
            sliders.AddTail(pSlider);
    }
}

// Strips the shown panes and sliders from the lists once another manager has taken them. Hidden
// entries stay, and the windows themselves are not touched.
void CZUVIBarContainerManager::RemoveVisibleWindows()
{
    for (CObList* pList : {&m_lstControlBars, &m_lstSliders})
    {
        for (POSITION pos = pList->GetHeadPosition(); pos != nullptr;)
        {
            // GetNext moves pos on before the entry is removed, so the loop never continues from a
            // deleted position.
            const POSITION posCurrent = pos;
            if (ContainerBarIsShown(static_cast<CWnd*>(pList->GetNext(pos))))
                pList->RemoveAt(posCurrent);
        }
    }
}

// A pane is valid if its window lives and it either has a control ID other than -1 or is a tabbed
// bar with at least one tab. A tabbed bar with ID -1 thus passes with two tabs and fails with
// none. This is more than a query: a pane that fails is also taken off the list.
BOOL CZUVIBarContainerManager::IsValidPane(CZUVIDockingControlBar* pBar)
{
    const BOOL bWindow = pBar->GetSafeHwnd() != nullptr && ::IsWindow(pBar->GetSafeHwnd());
    const auto* pTabbed = DYNAMIC_DOWNCAST(CZUVIBaseTabbedBar, pBar);
    if ((bWindow && pBar->GetDlgCtrlID() != -1) || (bWindow && pTabbed != nullptr && pTabbed->GetTabCount() > 0))
        return TRUE;
    RemoveFromList(m_lstControlBars, pBar);
    return FALSE;
}

void CZUVIBarContainerManager::DropInvalidBars()
{
    if (m_pRootContainer != nullptr)
        m_pRootContainer->DropInvalidPanes();
    // IsValidPane may remove the current entry. That is allowed here because GetNext has already
    // moved pos to the next one.
    for (POSITION pos = m_lstControlBars.GetHeadPosition(); pos != nullptr;)
        IsValidPane(static_cast<CZUVIDockingControlBar*>(m_lstControlBars.GetNext(pos)));
}

CZUVIDockingControlBar* CZUVIBarContainerManager::BarFromIDInTree(int nTabID) const
{
    return m_pRootContainer != nullptr ? m_pRootContainer->FindTabbedPane(nTabID) : nullptr;
}

// Compares the control IDs of the listed panes themselves, whereas BarFromIDInTree puts its
// question to the tree. The first match in list order wins.
CZUVIDockingControlBar* CZUVIBarContainerManager::FindBarByID(int nID) const
{
    CZUVIDockingControlBar* pFound = nullptr;
    ForEachBar(
        [&pFound, nID](CZUVIDockingControlBar* pBar)
        {
            if (pBar->GetSafeHwnd() != nullptr && pBar->GetDlgCtrlID() == nID)
                pFound = pBar;
            return pFound == nullptr;
        });
    return pFound;
}

int CZUVIBarContainerManager::CountNodes() const
{
    return m_pRootContainer != nullptr ? m_pRootContainer->CountNodes() : 0;
}

int CZUVIBarContainerManager::CountReferences() const
{
    return m_pRootContainer != nullptr ? m_pRootContainer->CountReferences() : 0;
}

// bFirst tells which part of the returned node holds the pane. It means something only when the
// result is not null, since it is FALSE after a failed search too.
CZUVIBarContainer* CZUVIBarContainerManager::FindNodeOfBar(CZUVIDockingControlBar* pBar, BOOL& bFirst) const
{
    bFirst = FALSE;
    if (m_pRootContainer == nullptr || pBar == nullptr)
        return nullptr;
    return m_pRootContainer->FindNodeOfPane(pBar, bFirst);
}

CZUVIBarContainer* CZUVIBarContainerManager::FindNodeOfSlider(const CZUVISlider* pSlider) const
{
    return m_pRootContainer != nullptr ? m_pRootContainer->FindNode(pSlider, CZUVIBarContainer::FindSlider) : nullptr;
}

// --- sliders ---

void CZUVIBarContainerManager::AddSlider(CZUVISlider* pSlider)
{
    // Only lists the slider. The caller still has to point it at this manager with
    // SetContainerManager, as AddTreeBeside does.
    if (m_lstSliders.Find(pSlider) == nullptr)
        m_lstSliders.AddTail(pSlider);
}

// Touches the list alone; the node and the slider's pointer to this manager stay as they are.
// RemoveSlider clears those as well.
void CZUVIBarContainerManager::ForgetSlider(CZUVISlider* pSlider)
{
    RemoveFromList(m_lstSliders, pSlider);
}

// Returns a slider that is shown, listed and tied to this manager, or null with nothing listed.
// The rectangle is in client coordinates of the parent window, and linking the slider to a node is
// left to the caller.
CZUVISlider* CZUVIBarContainerManager::CreateSlider(CRect rect, DWORD dwSliderStyle, int nID)
{
    CZUVISlider* pSlider = CZUVISlider::CreateFromClass(FALSE, nullptr);
    if (pSlider == nullptr)
        return nullptr;
    BOOL bTaken = FALSE;
    for (POSITION pos = m_lstSliders.GetHeadPosition(); pos != nullptr && nID != -1;)
        bTaken = bTaken || static_cast<CZUVISlider*>(m_lstSliders.GetNext(pos))->GetDlgCtrlID() == nID;
    // An ID of -1 asks for the next number from a counter that the whole class shares. A given ID
    // at or above the counter pushes it on, so later automatic IDs do not meet it: with the
    // counter at 100, an ID of 120 sets it to 121, while 50 leaves it alone.
    if (nID == -1 || bTaken)
        nID = CZUVISlider::s_nNextSliderID++;
    else if (nID >= CZUVISlider::s_nNextSliderID)
        CZUVISlider::s_nNextSliderID = nID + 1;

    // A slider whose window cannot be made has deleted itself.
    if (!pSlider->CreateEx(0, dwSliderStyle, rect, m_pParentWnd, UINT(nID), nullptr))
        return nullptr;
    // Shown without activation, so that making a slider in the middle of a docking step does not
    // move the focus.
    pSlider->ShowWindow(SW_SHOWNOACTIVATE);
    pSlider->SetContainerManager(this);
    m_lstSliders.AddTail(pSlider);
    return pSlider;
}

// Cuts all three ties: list entry, pointer back to this manager and the node's pointer to the
// slider. The slider is not destroyed here and the node keeps its panes.
void CZUVIBarContainerManager::RemoveSlider(CZUVISlider* pSlider)
{
    RemoveFromList(m_lstSliders, pSlider);
    pSlider->SetContainerManager(nullptr);
    if (CZUVIBarContainer* pNode = FindNodeOfSlider(pSlider))
        pNode->SetSlider(nullptr);
}

// Brings the node sliders in line with what is visible and returns the first shown pane, or null
// when the tree shows none.
CWnd* CZUVIBarContainerManager::UpdateNodeSliders()
{
    if (m_pRootContainer != nullptr)
        m_pRootContainer->UpdateSliderVisibility();
    return HasVisibleBar() ? GetFirstVisibleBar() : nullptr;
}

void CZUVIBarContainerManager::NotifyTreeEmptied()
{
    if (m_pOwnerSlider != nullptr)
        m_pOwnerSlider->DestroyWhenEmpty();
}

void CZUVIBarContainerManager::UpdateOwnerSliderVisibility()
{
    if (m_pOwnerSlider != nullptr)
        m_pOwnerSlider->UpdateVisibility();
}

// --- geometry ---

void CZUVIBarContainerManager::GetTreeRect(CRect& rect) const
{
    // CalcNodeRect answers in screen coordinates, so code that lays out by this rectangle converts
    // it with ScreenToClient first. Without a root the result is empty.
    rect.SetRectEmpty();
    if (m_pRootContainer != nullptr)
        m_pRootContainer->CalcNodeRect(rect, FALSE);
}

// Finds the strip of the tree that no listed window covers, in screen coordinates. Hidden windows
// count too, since visibility is not tested.
void CZUVIBarContainerManager::GetUncoveredRect(CRect& rect) const
{
    CRect rectTree;
    GetTreeRect(rectTree);
    CRect rectCovered;
    for (const CObList* pList : {&m_lstControlBars, &m_lstSliders})
    {
        for (POSITION pos = pList->GetHeadPosition(); pos != nullptr;)
        {
            auto* pWnd = static_cast<CWnd*>(pList->GetNext(pos));
            CRect rectWnd;
            pWnd->GetWindowRect(&rectWnd);
            rectCovered.UnionRect(rectCovered, rectWnd);
        }
    }
    // SubtractRect cuts something off only if the covered part spans the tree fully in one
    // direction. For a tree of 300 by 200, a covered part of 300 by 150 from the top left corner
    // leaves the lower 50 rows, but one of 250 by 150 leaves the whole tree rectangle.
    rect.SubtractRect(rectTree, rectCovered);
}

void CZUVIBarContainerManager::GetMinSize(CSize& size) const
{
    size = CSize(0, 0);
    if (m_pRootContainer != nullptr)
        m_pRootContainer->CalcNodeMinSize(size);
}

// Expects client coordinates of the parent window. The deferred-move handle goes by reference, so
// the nodes can replace it while they lay themselves out.
void CZUVIBarContainerManager::ResizeTree(CRect rect, HDWP& hdwp)
{
    if (m_pRootContainer != nullptr)
        m_pRootContainer->LayoutNode(rect, hdwp);
}

void CZUVIBarContainerManager::StretchTree(int nKind, BOOL bGrow, int nAmount, HDWP& hdwp)
{
    if (m_pRootContainer == nullptr)
        return;
    // Kinds 1 and 2 move the left and right edges, 3 and 4 the top and bottom ones.
    const BOOL bHorizontal = nKind == 1 || nKind == 2;
    const BOOL bAtFarEdge = nKind == 2 || nKind == 4;
    // The sign carries grow or shrink. Kind 2 with an amount of 10 and bGrow set passes +10 for
    // the right edge; kind 3 without bGrow passes -10 for the top edge.
    m_pRootContainer->StretchNode(bGrow ? nAmount : -nAmount, bHorizontal, bAtFarEdge, TRUE, hdwp);
}

// A slider inside the tree shifts the split of its own node, and the result is what ShiftSplit
// returns. The owner slider resizes the whole tree instead and gives 0, as does a slider that no
// node holds.
int CZUVIBarContainerManager::MoveSlider(CZUVISlider* pSlider, int nDelta, HDWP& hdwp)
{
    if (pSlider != m_pOwnerSlider)
    {
        CZUVIBarContainer* pNode = FindNodeOfSlider(pSlider);
        return pNode != nullptr ? pNode->ShiftSplit(nDelta, hdwp) : 0;
    }
    MoveOwnerEdge(nDelta, hdwp);
    return 0;
}

// The owner slider stands at the tree's outer edge: the tree grows or shrinks on that side.
void CZUVIBarContainerManager::MoveOwnerEdge(int nDelta, HDWP& hdwp)
{
    CRect rect;
    // The tree rectangle comes in screen coordinates, but ResizeTree needs those of the parent's
    // client area.
    GetTreeRect(rect);
    if (m_pParentWnd != nullptr && m_pParentWnd->GetSafeHwnd() != nullptr)
        m_pParentWnd->ScreenToClient(&rect);
    // The minimum size of the whole tree bounds the move in the cases below, so a long drag cannot
    // squeeze the panes under it.
    CSize sizeMin;
    GetMinSize(sizeMin);
    const BOOL bRTL = IsRightToLeft();
    switch (m_pOwnerSlider->GetCurrentAlignment())
    {
    case CZUVIBaseControlBar::AlignLeft:
        (bRTL ? rect.left : rect.right) += nDelta;
        if (rect.Width() < sizeMin.cx)
            rect.right = rect.left + sizeMin.cx;
        break;
    case CZUVIBaseControlBar::AlignTop:
        // With a tree 100 high, a minimum of 50 and a delta of -60, the height would be 40, so the
        // bottom goes back to top plus 50. The top edge stays put because the tree is docked
        // there.
        rect.bottom += nDelta;
        if (rect.Height() < sizeMin.cy)
            rect.bottom = rect.top + sizeMin.cy;
        break;
    case CZUVIBaseControlBar::AlignRight:
        (bRTL ? rect.right : rect.left) += nDelta;
        if (rect.Width() < sizeMin.cx)
            rect.left = rect.right - sizeMin.cx;
        break;
    case CZUVIBaseControlBar::AlignBottom:
        // Here the top edge is the one that moves, so a positive delta makes the tree smaller. The
        // minimum is restored at the top too, and the bottom edge stays in place.
        rect.top += nDelta;
        if (rect.Height() < sizeMin.cy)
            rect.top = rect.bottom - sizeMin.cy;
        break;
    default:
        break;
    }
    ResizeTree(rect, hdwp);
}

void CZUVIBarContainerManager::SetSliderDragState(BOOL bDragging)
{
    for (POSITION pos = m_lstControlBars.GetHeadPosition(); pos != nullptr;)
        if (auto* pPane = DYNAMIC_DOWNCAST(CZUVIDockingControlBar, m_lstControlBars.GetNext(pos)))
            pPane->SetHoldFlag(bDragging);
}

// Gives the range of a drag as offsets from where the slider stands now: nBefore towards left or
// top, normally negative, and nAfter towards right or bottom. Without a root, or for a slider that
// no node holds, both are 0 and nDragValue is -1.
void CZUVIBarContainerManager::GetSliderDragLimits(CZUVISlider* pSlider, int& nBefore, int& nAfter,
                                                   int& nDragValue) const
{
    nBefore = nAfter = 0;
    nDragValue = -1;
    if (m_pRootContainer == nullptr)
        return;
    CRect rectSlider;
    pSlider->GetWindowRect(&rectSlider);

    if (pSlider == m_pOwnerSlider)
    {
        CSize sizeMin;
        GetMinSize(sizeMin);
        CRect rectTree;
        GetTreeRect(rectTree);
        // After this each edge lies one minimum size inside the tree, and only the edge on the
        // docked side is read below. For a left tree from 0 to 200 with a minimum width of 50 and
        // the slider at 200, left becomes 50 and nBefore is 50 - 200 + 1 = -149.
        rectTree.DeflateRect(sizeMin.cx, sizeMin.cy);
        // On the other side the dock site limits the drag. The margin taken off keeps the slider
        // away from the site's far edge.
        CRect rectOuter = pSlider->GetDockSiteOuterRect();
        rectOuter.DeflateRect(CZUVISlider::s_nInnerMargin, CZUVISlider::s_nInnerMargin);
        switch (pSlider->GetCurrentAlignment())
        {
        case CZUVIBaseControlBar::AlignLeft:
            nBefore = rectTree.left - rectSlider.left + 1;
            nAfter = rectOuter.right - rectSlider.right - 1;
            break;
        case CZUVIBaseControlBar::AlignTop:
            nBefore = rectTree.top - rectSlider.top + 1;
            nAfter = rectOuter.bottom - rectSlider.bottom - 1;
            break;
        case CZUVIBaseControlBar::AlignRight:
            nBefore = rectOuter.left - rectSlider.left + 1;
            nAfter = rectTree.right - rectSlider.right - 1;
            break;
        case CZUVIBaseControlBar::AlignBottom:
            nBefore = rectOuter.top - rectSlider.top + 1;
            nAfter = rectTree.bottom - rectSlider.bottom - 1;
            break;
        default:
            break;
        }
        nDragValue = m_pRootContainer->GetLargestDefaultIndex();
        return;
    }

    // A slider inside the tree can move only within its own node, up to the minimum size of the
    // part on either side.
    CZUVIBarContainer* pNode = FindNodeOfSlider(pSlider);
    if (pNode == nullptr)
        return;
    CRect rectNode;
    pNode->CalcNodeRect(rectNode, FALSE);
    CSize sizeFirst;
    CSize sizeSecond;
    pNode->CalcFirstMinSize(sizeFirst);
    pNode->CalcSecondMinSize(sizeSecond);
    if (pSlider->IsHorizontal())
    {
        // For a node from 0 to 400 with minimum heights of 60 and 80 and the slider from 200 to
        // 204, nBefore is 0 + 60 - 200 + 1 = -139 and nAfter is 400 - 80 - 204 - 1 = 115.
        nBefore = rectNode.top + sizeFirst.cy - rectSlider.top + 1;
        nAfter = rectNode.bottom - sizeSecond.cy - rectSlider.bottom - 1;
    }
    else
    {
        nBefore = rectNode.left + sizeFirst.cx - rectSlider.left;
        nAfter = rectNode.right - sizeSecond.cx - rectSlider.right - 1;
    }
    nDragValue = pNode->GetLargestDefaultIndex();
}

// --- inserting and removing ---

BOOL CZUVIBarContainerManager::InsertBarBeside(CZUVIDockingControlBar* pNewBar, CZUVIDockingControlBar* pExistingBar,
                                               DWORD dwAlignment)
{
    if (m_lstControlBars.Find(pExistingBar) == nullptr)
        return FALSE;
    return SplitBeside(pNewBar, pExistingBar, dwAlignment);
}

// Shares the rectangle of pExistingBar between it and the new pane, with a slider in the gap, then
// puts a node holding both where the existing pane was. Since only that rectangle is divided, the
// rest of the tree does not move.
BOOL CZUVIBarContainerManager::SplitBeside(CZUVIDockingControlBar* pNewBar, CZUVIDockingControlBar* pExistingBar,
                                           DWORD dwAlignment)
{
    // The mask drops other flags, so that the comparisons below see the side alone. Exactly one
    // side has to be set; with none or two of them neither test holds and the call returns FALSE
    // before it changes anything.
    const DWORD dwSide = dwAlignment & CZUVIBaseControlBar::AlignAny;
    const BOOL bBefore = dwSide == CZUVIBaseControlBar::AlignLeft || dwSide == CZUVIBaseControlBar::AlignTop;
    const BOOL bAfter = dwSide == CZUVIBaseControlBar::AlignRight || dwSide == CZUVIBaseControlBar::AlignBottom;
    POSITION posExisting = m_lstControlBars.Find(pExistingBar);
    if ((!bBefore && !bAfter) || posExisting == nullptr)
        return FALSE;
    // The list order follows the split: a pane docked to the left or on top comes before its
    // neighbour, others come after it.
    if (bBefore)
        m_lstControlBars.InsertBefore(posExisting, pNewBar);
    else
        m_lstControlBars.InsertAfter(posExisting, pNewBar);

    CRect rectExisting = ClientRectOfWindow(pExistingBar, m_pParentWnd);
    CRect rectNew;
    pNewBar->GetWindowRect(&rectNew);
    const CSize sizeMin = BarMinSize(pNewBar);
    // Only the size of the new pane's window counts, not its place, and it is raised to the pane's
    // minimum in each direction.
    const CSize sizeNew(std::max<int>(rectNew.Width(), sizeMin.cx), std::max<int>(rectNew.Height(), sizeMin.cy));

    // Docking at the top or bottom needs a horizontal slider and divides the height; left and
    // right divide the width.
    const BOOL bHorzSplit = (dwSide & CZUVIBaseControlBar::AlignHorizontal) != 0;
    const DWORD dwSliderStyle = bHorzSplit ? SliderHorizontal : SliderVertical;
    // The new pane keeps its own size but gets at most half of the existing one. In a pane 300
    // high, a new pane of 200 gets 150 and one of 100 gets 100.
    const int nShare = bHorzSplit ? std::min<int>(rectExisting.Height() / 2, sizeNew.cy)
                                  : std::min<int>(rectExisting.Width() / 2, sizeNew.cx);
    const int nGap = CZUVISlider::s_nDefaultSliderThickness;
    // In a right-to-left frame left and right trade places on the screen.
    DWORD dwScreenSide = dwSide;
    if (IsRightToLeft() && !bHorzSplit)
        dwScreenSide =
            dwSide == CZUVIBaseControlBar::AlignLeft ? CZUVIBaseControlBar::AlignRight : CZUVIBaseControlBar::AlignLeft;
    CRect rectPlaced = rectExisting;
    CRect rectSlider = rectExisting;
    // The first part of a node is the one at the smaller coordinates. The cases for right and
    // bottom turn this off, because there the new pane lies behind the existing one.
    BOOL bNewFirst = TRUE;
    switch (dwScreenSide)
    {
    case CZUVIBaseControlBar::AlignLeft:
        // With an existing pane from 0 to 300, a share of 100 and a gap of 4, the new pane gets 0
        // to 100, the slider 100 to 104 and the existing pane 104 to 300.
        rectPlaced.right = rectPlaced.left + nShare;
        rectExisting.left = rectPlaced.right + nGap;
        rectSlider.left = rectPlaced.right;
        rectSlider.right = rectExisting.left;
        break;
    case CZUVIBaseControlBar::AlignTop:
        rectPlaced.bottom = rectPlaced.top + nShare;
        rectExisting.top = rectPlaced.bottom + nGap;
        rectSlider.top = rectPlaced.bottom;
        rectSlider.bottom = rectExisting.top;
        break;
    case CZUVIBaseControlBar::AlignRight:
        rectPlaced.left = rectPlaced.right - nShare;
        rectExisting.right = rectPlaced.left - nGap;
        rectSlider.left = rectExisting.right;
        rectSlider.right = rectPlaced.left;
        bNewFirst = FALSE;
        break;
    default:
        rectPlaced.top = rectPlaced.bottom - nShare;
        rectExisting.bottom = rectPlaced.top - nGap;
        rectSlider.top = rectExisting.bottom;
        rectSlider.bottom = rectPlaced.top;
        bNewFirst = FALSE;
        break;
    }

    constexpr UINT kPlace = SWP_NOZORDER | SWP_NOACTIVATE;
    pExistingBar->SetWindowPos(nullptr, rectExisting.left, rectExisting.top, rectExisting.Width(),
                               rectExisting.Height(), kPlace);
    pNewBar->SetWindowPos(nullptr, rectPlaced.left, rectPlaced.top, rectPlaced.Width(), rectPlaced.Height(), kPlace);
    CZUVISlider* pSlider = CreateSlider(rectSlider, dwSliderStyle);
    if (pSlider == nullptr)
        return FALSE;
    CZUVIBarContainer* pNode =
        bNewFirst ? CreateNode(pNewBar, pExistingBar, pSlider) : CreateNode(pExistingBar, pNewBar, pSlider);
    // The new node already holds pExistingBar, so that pane moves one level down and its old place
    // now leads to the pair.
    m_pRootContainer->ReplacePaneByNode(pExistingBar, pNode);
    return TRUE;
}

// Docks the whole tree of pOther next to pBar as one unit, so its inner splits survive. pOther
// must have a root, which AddTreeBeside tests before calling; the lists of this manager are also
// left to that caller.
BOOL CZUVIBarContainerManager::InsertTreeBeside(CZUVIDockingControlBar* pBar, CZUVIBarContainerManager* pOther,
                                                DWORD dwAlignment, BOOL bTakeNodes)
{
    if (m_pRootContainer == nullptr)
        return FALSE;
    CRect rectExisting = ClientRectOfWindow(pBar, m_pParentWnd);
    CRect rectNew;
    // The new tree's rectangle is in screen coordinates, and the conversion puts it in the same
    // system as rectExisting before the two are split.
    pOther->m_pRootContainer->CalcNodeRect(rectNew, FALSE);
    if (m_pParentWnd != nullptr && m_pParentWnd->GetSafeHwnd() != nullptr)
        m_pParentWnd->ScreenToClient(&rectNew);
    CSize sizeMin;
    pOther->m_pRootContainer->CalcNodeMinSize(sizeMin);
    CRect rectSlider;
    DWORD dwSliderStyle = 0;
    // Changes all three rectangles: rectExisting shrinks, rectNew moves into the space won, and
    // rectSlider fills the gap between them.
    CalcSplitRects(rectExisting, rectNew, rectSlider, dwSliderStyle, dwAlignment, sizeMin);
    // The slider is the one step that can fail; both trees are still whole when it does.
    CZUVISlider* pSlider = CreateSlider(rectSlider, dwSliderStyle);
    if (pSlider == nullptr)
        return FALSE;

    CZUVIBarContainer* pNode = pOther->m_pRootContainer;
    // With bTakeNodes set the nodes are copied and pOther keeps its own tree, losing only the
    // visible windows from its lists. Otherwise the root itself changes hands.
    if (bTakeNodes)
    {
        pNode = pOther->m_pRootContainer->CloneNode(nullptr);
        pOther->RemoveVisibleWindows();
    }
    else
    {
        // Both fields have to change, or the destructor of pOther would dispose of nodes that now
        // belong to this tree.
        pOther->m_bOwnsNodes = FALSE;
        pOther->m_pRootContainer = nullptr;
    }
    pNode->SetManagerOfSubtree(this, TRUE);
    HDWP hdwp = nullptr;
    pBar->MoveBarWindow(rectExisting);
    pNode->LayoutNode(rectNew, hdwp);

    const DWORD dwSide = dwAlignment & CZUVIBaseControlBar::AlignAny;
    // pBar forms the first part when the new tree goes to its right or below it.
    BOOL bBarFirst = dwSide == CZUVIBaseControlBar::AlignRight || dwSide == CZUVIBaseControlBar::AlignBottom;
    // In a right-to-left frame the rule for left and right is turned round; top and bottom are not
    // affected.
    if (IsRightToLeft() && (dwSide == CZUVIBaseControlBar::AlignLeft || dwSide == CZUVIBaseControlBar::AlignRight))
        bBarFirst = dwSide == CZUVIBaseControlBar::AlignLeft;
    // The part without pBar is left null here, and SetSubNode then fills it with the incoming
    // tree. The flag !bBarFirst names that same part.
    CZUVIBarContainer* pNewNode = CreateNode(bBarFirst ? pBar : nullptr, bBarFirst ? nullptr : pBar, pSlider);
    pNewNode->SetSubNode(pNode, !bBarFirst);
    m_pRootContainer->ReplacePaneByNode(pBar, pNewNode);
    pSlider->BringWindowToTop();
    return TRUE;
}

// Keeps the order of the given panes in both directions. With A in the list, inserting x and y
// gives x, y, A before it and A, x, y after it. pBeside has to be listed, which AddTreeBeside has
// tested.
void CZUVIBarContainerManager::InsertBars(const CObList& bars, CZUVIDockingControlBar* pBeside, BOOL bBefore)
{
    POSITION posBeside = m_lstControlBars.Find(pBeside);
    for (POSITION pos = bars.GetHeadPosition(); pos != nullptr;)
    {
        CObject* pBar = bars.GetNext(pos);
        if (bBefore)
            m_lstControlBars.InsertBefore(posBeside, pBar);
        else
            posBeside = m_lstControlBars.InsertAfter(posBeside, pBar);
    }
}

// Merges the visible part of another manager's tree into this one beside pBar. On failure the
// windows go back to their former parent and FALSE is returned.
BOOL CZUVIBarContainerManager::AddTreeBeside(CZUVIDockingControlBar* pBar, DWORD dwAlignment,
                                             CZUVIBarContainerManager* pOther, BOOL bTakeNodes)
{
    CObList bars;
    CObList sliders;
    // Collected up front, because InsertTreeBeside may strip these windows from the lists of
    // pOther, and they are needed afterwards to fill the lists here.
    pOther->CollectVisibleWindows(bars, sliders);
    BOOL bFirst = FALSE;
    // pBar has to be in the tree and in the list, since the first decides where the node goes and
    // the second where the panes are listed.
    if (FindNodeOfBar(pBar, bFirst) == nullptr || m_lstControlBars.Find(pBar) == nullptr ||
        pOther->m_pRootContainer == nullptr)
        return FALSE;

    // A list of lists, so that panes and sliders change parent in one call.
    CObList windows;
    windows.AddTail(&bars);
    windows.AddTail(&sliders);
    // Comes before the insertion, because InsertTreeBeside places the windows in client
    // coordinates of m_pParentWnd, which fit only once they are its children.
    ZUVIGlobalUtils.ReparentBars(windows, m_pParentWnd, FALSE);
    if (!InsertTreeBeside(pBar, pOther, dwAlignment, bTakeNodes))
    {
        ZUVIGlobalUtils.ReparentBars(windows, pOther->m_pParentWnd, FALSE);
        return FALSE;
    }

    InsertBars(bars, pBar, (dwAlignment & (CZUVIBaseControlBar::AlignLeft | CZUVIBaseControlBar::AlignTop)) != 0);
    for (POSITION pos = sliders.GetHeadPosition(); pos != nullptr;)
    {
        auto* pSlider = static_cast<CZUVISlider*>(sliders.GetNext(pos));
        AddSlider(pSlider);
        pSlider->SetContainerManager(this);
    }
    ForEachBar(
        [](CZUVIDockingControlBar* pListed)
        {
            pListed->ShowCaption(TRUE);
            // RDW_FRAME includes the non-client area in the repaint, and RDW_UPDATENOW paints
            // before the call returns.
            pListed->RedrawWindow(nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
            return true;
        });
    RelayoutInPlace();
    return TRUE;
}

// After panes joined: the node sliders follow what is visible and the tree lays itself out again
// where it stands.
void CZUVIBarContainerManager::RelayoutInPlace()
{
    // Both callers have made sure of a root before they come here, so it is not tested.
    m_pRootContainer->UpdateSliderVisibility();
    CRect rectTree;
    GetTreeRect(rectTree);
    if (m_pParentWnd != nullptr && m_pParentWnd->GetSafeHwnd() != nullptr)
        m_pParentWnd->ScreenToClient(&rectTree);
    HDWP hdwp = nullptr;
    ResizeTree(rectTree, hdwp);
}

// Fills an empty tree with a copy of another one and registers its panes with the dock manager.
// The owner slider supplies the alignment, so this manager must have been created with one.
BOOL CZUVIBarContainerManager::TakeOverTree(CZUVIBarContainerManager* pOther, BOOL bAfterDockBars)
{
    CZUVIDockManager* pDockManager = GetDockManager();
    // The root has to exist and hold no pane, because the lists are cleared below and the copy
    // takes the root's first part.
    if ((m_pRootContainer != nullptr && !m_pRootContainer->HoldsNoPane()) || m_pRootContainer == nullptr ||
        pDockManager == nullptr || pOther->m_pRootContainer == nullptr)
        return FALSE;
    m_lstControlBars.RemoveAll();
    m_lstSliders.RemoveAll();
    pOther->CollectVisibleWindows(m_lstControlBars, m_lstSliders);
    // Has to follow the collecting, which finds the visible windows in these very lists.
    pOther->RemoveVisibleWindows();
    // The copy hangs below this manager's own root instead of replacing it, and pOther keeps its
    // nodes.
    CZUVIBarContainer* pCopy = pOther->m_pRootContainer->CloneNode(m_pRootContainer);
    pCopy->SetManagerOfSubtree(this, TRUE);
    m_pRootContainer->SetSubNode(pCopy, TRUE);

    CObList windows;
    windows.AddTail(&m_lstControlBars);
    windows.AddTail(&m_lstSliders);
    ZUVIGlobalUtils.ReparentBars(windows, m_pParentWnd, FALSE);
    for (POSITION pos = m_lstSliders.GetHeadPosition(); pos != nullptr;)
        static_cast<CZUVISlider*>(m_lstSliders.GetNext(pos))->SetContainerManager(this);
    ForEachBar(
        [this, pDockManager, bAfterDockBars](CZUVIDockingControlBar* pBar)
        {
            // Each pane takes on the dock side of this tree: the owner slider becomes its default
            // slider and passes on its alignment.
            pBar->SetDefaultSlider(m_pOwnerSlider->GetSafeHwnd());
            pBar->SetCurrentAlignment(m_pOwnerSlider->GetCurrentAlignment());
            pDockManager->AddControlBar(pBar, !bAfterDockBars, FALSE, bAfterDockBars);
            pBar->ShowCaption(TRUE);
            return true;
        });
    RelayoutInPlace();
    return TRUE;
}

// Turns the visible panes of pOther into tabs of pBar, so no node or slider is added here. pBar
// must be in this tree, otherwise FALSE is returned and nothing is attached.
BOOL CZUVIBarContainerManager::AttachTreeAsTabs(CZUVIDockingControlBar* pBar, CZUVIBarContainerManager* pOther)
{
    BOOL bFirst = FALSE;
    if (FindNodeOfBar(pBar, bFirst) == nullptr)
        return FALSE;
    CObList bars;
    CObList sliders;
    pOther->CollectVisibleWindows(bars, sliders);
    // The loop runs over a separate list, so it does not depend on what attaching does to the
    // lists of pOther.
    for (POSITION pos = bars.GetHeadPosition(); pos != nullptr;)
        static_cast<CZUVIDockingControlBar*>(bars.GetNext(pos))->AttachAsTab(pBar, 1, TRUE);
    return TRUE;
}

// Puts the new pane into the same part of the same node and the same place in the list. If the old
// pane is not listed, the new one is only appended to the list and the tree stays unchanged.
BOOL CZUVIBarContainerManager::ReplaceBar(CZUVIDockingControlBar* pOldBar, CZUVIDockingControlBar* pNewBar)
{
    POSITION pos = m_lstControlBars.Find(pOldBar);
    if (pos == nullptr)
    {
        AddBarToList(pNewBar);
        return TRUE;
    }
    BOOL bFirst = FALSE;
    if (CZUVIBarContainer* pNode = FindNodeOfBar(pOldBar, bFirst))
        pNode->SetPane(pNewBar, bFirst);
    // Inserted before the old entry goes, since pos would no longer be usable after RemoveAt.
    m_lstControlBars.InsertAfter(pos, pNewBar);
    m_lstControlBars.RemoveAt(pos);
    return TRUE;
}

// Takes the pane out of its node and out of the list, and notes its neighbours so that
// InsertAfterRecentNeighbour can find the place again. A pane that is not in the tree gives FALSE.
BOOL CZUVIBarContainerManager::RemoveBar(CZUVIDockingControlBar* pBar)
{
    BOOL bFirst = FALSE;
    CZUVIBarContainer* pNode = FindNodeOfBar(pBar, bFirst);
    if (pNode == nullptr)
        return FALSE;
    pNode->DetachPaneAt(pBar, bFirst ? 0 : 1);
    m_pRootContainer->UpdateSliderVisibility();
    // With one part gone the slider has nothing left to divide. It is hidden and not destroyed
    // here.
    if (CZUVISlider* pSlider = pNode->GetSlider(); pSlider != nullptr && pSlider->GetSafeHwnd() != nullptr)
        pSlider->ShowWindow(SW_HIDE);
    if (m_lstControlBars.Find(pBar) != nullptr)
    {
        // The pane's neighbours in the list tell where it goes back in.
        CList<HWND, HWND> neighbours;
        // Recorded while the pane is still listed, because its own entry is the starting point
        // when the place is looked up later.
        ForEachBar(
            [&neighbours](const CZUVIDockingControlBar* pListed)
            {
                neighbours.AddTail(pListed->GetSafeHwnd());
                return true;
            });
        // The flag keeps the order of a docked tree apart from that in a floating mini frame, so
        // each can be restored by itself.
        pBar->m_recentDockInfo.SetRecentPaneList(DYNAMIC_DOWNCAST(CZUVIMiniFrameWnd, m_pParentWnd) == nullptr,
                                                 neighbours);
        RemoveFromList(m_lstControlBars, pBar);
    }
    return TRUE;
}

// --- putting a pane back ---

void CZUVIBarContainerManager::RememberNodeOfBar(CZUVIDockingControlBar* pBar, CZUVIDockingControlBar* pTabbedBar)
{
    if (pBar == nullptr || m_pRootContainer == nullptr)
        return;
    BOOL bFirst = FALSE;
    // The tree knows a tab only through its tabbed bar, so the node is searched with pTabbedBar
    // when there is one. The record is kept in the pane itself.
    if (CZUVIBarContainer* pNode = FindNodeOfBar(pTabbedBar != nullptr ? pTabbedBar : pBar, bFirst))
        pBar->m_recentDockInfo.StoreDockInfo(pNode, pTabbedBar);
}

// Brings a pane back to the node it was remembered in. Returns the pane that was placed, which
// need not be pBar, or null when that is not possible.
CZUVIDockingControlBar* CZUVIBarContainerManager::AddBarToRecentNode(CZUVIDockingControlBar* pBar,
                                                                     CZUVIBarContainer* pHint)
{
    // The remembered node may have gone since. It is looked up in the tree and used only if it is
    // found there.
    CZUVIBarContainer* pNode =
        m_pRootContainer != nullptr ? m_pRootContainer->FindNode(pHint, CZUVIBarContainer::FindNodeItself) : nullptr;
    if (pBar == nullptr || pNode == nullptr)
        return nullptr;
    GiveSlidersBack(pNode);
    CZUVIDockingControlBar* pPlaced = pNode->RestorePane(pBar);
    if (pPlaced == nullptr)
        return nullptr;
    UpdateNodeSliders();
    // If RestorePane returns a different pane, pBar does not stand in the tree by itself and so is
    // not listed.
    if (pPlaced == pBar)
        InsertAfterRecentNeighbour(pBar);
    return pPlaced;
}

void CZUVIBarContainerManager::GiveSlidersBack(CZUVIBarContainer* pNode)
{
    // A node that lost its slider while its other part was gone gets one again where it was.
    for (BOOL bHolds = !pNode->HoldsNoPane(); pNode != nullptr; pNode = pNode->GetParentNode(), bHolds = TRUE)
    {
        // The starting node needs a slider only if it already holds something, as the returning
        // pane then makes two parts. The nodes above it are taken as holding something. Nodes that
        // have a slider, or remember no place for one, are passed over.
        if (!bHolds || pNode->GetSlider() != nullptr || pNode->GetRememberedSliderRect().IsRectEmpty())
            continue;
        pNode->SetSlider(CreateSlider(pNode->GetRememberedSliderRect(), pNode->GetRememberedSliderStyle()));
    }
}

void CZUVIBarContainerManager::InsertAfterRecentNeighbour(CZUVIDockingControlBar* pBar)
{
    // Removed first, so that the pane is listed once even if it was still there.
    RemoveFromList(m_lstControlBars, pBar);
    const BOOL bDocked = DYNAMIC_DOWNCAST(CZUVIMiniFrameWnd, m_pParentWnd) == nullptr;
    const CList<HWND, HWND>& neighbours = pBar->m_recentDockInfo.GetRecentPaneList(bDocked);
    // Walks back from the pane's own entry to the nearest earlier neighbour that is still listed.
    // With A, B, P, C recorded and B gone from the list, P goes in after A; with A gone too it
    // goes to the head, as it does when P was never recorded.
    POSITION posOwn = neighbours.Find(pBar->GetSafeHwnd());
    for (POSITION pos = posOwn; pos != nullptr;)
    {
        neighbours.GetPrev(pos);
        if (pos == nullptr)
            break;
        // FromHandlePermanent finds only windows that have a lasting CWnd object, so the handle of
        // a pane that was closed gives null and the walk goes on.
        CObject* pNeighbour = CWnd::FromHandlePermanent(neighbours.GetAt(pos));
        if (POSITION posListed = pNeighbour != nullptr ? m_lstControlBars.Find(pNeighbour) : nullptr)
        {
            m_lstControlBars.InsertAfter(posListed, pBar);
            return;
        }
    }
    m_lstControlBars.AddHead(pBar);
}

// --- hit tests ---

CZUVIDockingControlBar* CZUVIBarContainerManager::BarFromPointForDocking(CPoint ptScreen, int nSensitivity, BOOL bExact,
                                                                         BOOL& bOnTabArea, BOOL& bOnCaption) const
{
    // Three passes of falling precision: tab areas and captions, then the edge zones, then the
    // whole pane. The first hit ends the search, and bExact leaves out the last pass.
    bOnTabArea = FALSE;
    bOnCaption = FALSE;
    if (CZUVIDockingControlBar* pBar = VisibleBarOnTabAreaOrCaption(ptScreen, bOnTabArea, bOnCaption))
        return pBar;
    if (CZUVIDockingControlBar* pBar = VisibleBarNearEdge(ptScreen, nSensitivity, bOnCaption))
        return pBar;
    if (bExact)
        return nullptr;

    CZUVIDockingControlBar* pFound = nullptr;
    ForEachBar(
        [&](CZUVIDockingControlBar* pBar)
        {
            CRect rectWindow;
            pBar->GetWindowRect(&rectWindow);
            // The pane is widened, so a point just outside still counts: with a sensitivity of 10,
            // a pane from 100 to 200 is found at 205.
            rectWindow.InflateRect(nSensitivity, nSensitivity);
            if (ContainerBarIsShown(pBar) && rectWindow.PtInRect(ptScreen))
                pFound = pBar;
            return pFound == nullptr;
        });
    return pFound;
}

// Tab areas and captions win over the edge tests of panes listed before.
CZUVIDockingControlBar* CZUVIBarContainerManager::VisibleBarOnTabAreaOrCaption(CPoint ptScreen, BOOL& bOnTabArea,
                                                                               BOOL& bOnCaption) const
{
    CZUVIDockingControlBar* pFound = nullptr;
    ForEachBar(
        [&](CZUVIDockingControlBar* pBar)
        {
            if (!ContainerBarIsShown(pBar))
                return true;
            CRect rectTop;
            CRect rectBottom;
            pBar->GetTabAreas(rectTop, rectBottom);
            // At most one of the two flags is set, and the tab area wins if the point is on both.
            if (rectTop.PtInRect(ptScreen) || rectBottom.PtInRect(ptScreen))
                bOnTabArea = TRUE;
            else if (pBar->HitTestForDocking(ptScreen, TRUE) == CZUVIDockingControlBar::HitCaption)
                bOnCaption = TRUE;
            else
                return true;
            pFound = pBar;
            return false;
        });
    return pFound;
}

CZUVIDockingControlBar* CZUVIBarContainerManager::VisibleBarNearEdge(CPoint ptScreen, int nSensitivity,
                                                                     BOOL& bOnCaption) const
{
    CZUVIDockingControlBar* pFound = nullptr;
    ForEachBar(
        [&](CZUVIDockingControlBar* pBar)
        {
            CRect rectWindow;
            pBar->GetWindowRect(&rectWindow);
            if (!ContainerBarIsShown(pBar) || !rectWindow.PtInRect(ptScreen))
                return true;
            // While smart docking runs, a point anywhere in the pane counts, not just the zone
            // along its edge.
            if (const CZUVISmartDockingManager* pSmart = ContainerActiveSmartDocking(pBar))
            {
                // The centre marker tabs the dragged pane onto this one.
                bOnCaption = pSmart->GetHighlightedMarker() == CZUVISmartDockingManager::MarkerCentre;
                pFound = pBar;
                return false;
            }
            // The zone is what lies in the window but outside this inner rectangle. For a pane
            // from 0 to 300 with a sensitivity of 20, a point at 10 hits and one at 150 does not.
            // A sensitivity of 0 would leave no zone at all, so there the whole pane counts.
            CRect rectInner = rectWindow;
            rectInner.DeflateRect(nSensitivity, nSensitivity);
            if (nSensitivity == 0 || !rectInner.PtInRect(ptScreen))
                pFound = pBar;
            return pFound == nullptr;
        });
    return pFound;
}

// Lets the caption of a floating frame stand for its pane, which is clear only while no more than
// one is visible. With none visible pBar is null and the result is FALSE.
BOOL CZUVIBarContainerManager::SingleBarFromCaption(CPoint ptScreen, CZUVIDockingControlBar*& pBar) const
{
    pBar = nullptr;
    auto* pFrame = DYNAMIC_DOWNCAST(CZUVIMultiMiniFrameWnd, m_pParentWnd);
    if (pFrame == nullptr || pFrame->GetSafeHwnd() == nullptr || GetVisibleBarCount() > 1)
        return FALSE;
    CRect rectCaption;
    pFrame->GetCaptionRect(rectCaption);
    CRect rectWindow;
    pFrame->GetWindowRect(&rectWindow);
    // GetCaptionRect counts from the window's corner, so the rectangle is moved to screen
    // coordinates before the test.
    rectCaption.OffsetRect(rectWindow.TopLeft());
    if (!rectCaption.PtInRect(ptScreen))
        return FALSE;
    pBar = GetFirstVisibleBar();
    return pBar != nullptr;
}

// Works out the split for InsertTreeBeside without moving a window. rectExisting comes in whole
// and leaves shrunk; only the size of rectNew is used on the way in. All rectangles must be in the
// same coordinates.
void CZUVIBarContainerManager::CalcSplitRects(CRect& rectExisting, CRect& rectNew, CRect& rectSlider,
                                              DWORD& dwSliderStyle, DWORD dwAlignment, CSize sizeMinNew) const
{
    // Raised to the minimum before the share is taken, so that the size of rectNew used below is
    // never under it.
    rectNew.right = std::max<LONG>(rectNew.right, rectNew.left + sizeMinNew.cx);
    rectNew.bottom = std::max<LONG>(rectNew.bottom, rectNew.top + sizeMinNew.cy);

    const int nThickness = CZUVISlider::s_nDefaultSliderThickness;
    int nShare = 0;
    if ((dwAlignment & CZUVIBaseControlBar::AlignHorizontal) != 0)
    {
        // Across the split, the new part and the slider take the full extent of the existing pane.
        rectNew.left = rectSlider.left = rectExisting.left;
        rectNew.right = rectSlider.right = rectExisting.right;
        dwSliderStyle = SliderHorizontal;
        // The new part gets its own size, capped at half of the existing pane.
        nShare = std::min<int>(rectExisting.Height() / 2, rectNew.Height());
    }
    else
    {
        rectNew.top = rectSlider.top = rectExisting.top;
        rectNew.bottom = rectSlider.bottom = rectExisting.bottom;
        dwSliderStyle = SliderVertical;
        nShare = std::min<int>(rectExisting.Width() / 2, rectNew.Width());
    }

    switch (dwAlignment & CZUVIBaseControlBar::AlignAny)
    {
    case CZUVIBaseControlBar::AlignRight:
        // With an existing pane from 0 to 400, a new width of 120 and a thickness of 4, the share
        // is 120: the new part gets 280 to 400, the existing one 0 to 276 and the slider 276 to
        // 280. The order matters, as rectNew is read from rectExisting before that shrinks.
        rectNew.left = rectExisting.right - nShare;
        rectNew.right = rectExisting.right;
        rectExisting.right = rectNew.left - nThickness;
        rectSlider.left = rectExisting.right;
        rectSlider.right = rectNew.left;
        break;
    case CZUVIBaseControlBar::AlignLeft:
        rectNew.left = rectExisting.left;
        rectNew.right = rectExisting.left + nShare;
        rectExisting.left = rectNew.right + nThickness;
        rectSlider.left = rectNew.right;
        rectSlider.right = rectExisting.left;
        break;
    case CZUVIBaseControlBar::AlignTop:
        // The same steps from the top: an existing pane from 0 to 100 and a new height of 80 give
        // a share of 50, so with a thickness of 4 the new part gets 0 to 50, the slider 50 to 54
        // and the existing pane 54 to 100.
        rectNew.top = rectExisting.top;
        rectNew.bottom = rectExisting.top + nShare;
        rectExisting.top = rectNew.bottom + nThickness;
        rectSlider.top = rectNew.bottom;
        rectSlider.bottom = rectExisting.top;
        break;
    case CZUVIBaseControlBar::AlignBottom:
        rectNew.top = rectExisting.bottom - nShare;
        rectNew.bottom = rectExisting.bottom;
        rectExisting.bottom = rectNew.top - nThickness;
        rectSlider.top = rectExisting.bottom;
        rectSlider.bottom = rectNew.top;
        break;
    default:
        break;
    }
}
