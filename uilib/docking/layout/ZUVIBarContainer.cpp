/*
 * Keeps docked panes in a binary tree. Each side of a node holds a pane or a sub-node, and the
 * node's slider separates the two sides. Queries and layout updates recurse from the node they are
 * called on, while changes find the holding node first and then edit its sides. A node left with
 * one item collapses: the item moves up to the parent and the slider goes. Nodes that left a tree
 * but may still be named by recent-dock records are parked instead of deleted, and the reference
 * count decides when a node may collapse.
 */
#include "uilib/docking/layout/ZUVIBarContainer.h"

#include "uilib/docking/layout/ZUVIBarContainerManager.h"
#include "uilib/docking/panes/ZUVIDockingControlBar.h"
#include "uilib/docking/panes/ZUVISlider.h"

#include <memory>
#include <utility>

IMPLEMENT_DYNCREATE(CZUVIBarContainer, CObject)

namespace
{
// Collapsed nodes stay parked until the program ends: recent-dock records may still name them.
class CReleasedNodes
{
public:
    // Runs at program end. The functions here that park a node clear its sides and slider first,
    // so deleting it does not reach into a live tree.
    ~CReleasedNodes()
    {
        for (CZUVIBarContainer* pNode : m_nodes)
            delete pNode;
    }
    void Park(CZUVIBarContainer* pNode) { m_nodes.push_back(pNode); }
    int Count() const { return int(m_nodes.size()); }

private:
    std::vector<CZUVIBarContainer*> m_nodes;
};

CReleasedNodes& ReleasedNodes()
{
    static CReleasedNodes nodes;
    return nodes;
}

BOOL WindowShown(const CWnd* pWnd)
{
    // Tests the window's own WS_VISIBLE bit and not IsWindowVisible, which also needs every parent
    // to be visible. A pane inside a hidden frame therefore still counts as shown.
    return pWnd != nullptr && pWnd->GetSafeHwnd() != nullptr && (pWnd->GetStyle() & WS_VISIBLE) != 0;
}
}  // namespace

CZUVIBarContainer::CZUVIBarContainer(CZUVIBarContainerManager* pManager, CZUVIDockingControlBar* pFirstPane,
                                     CZUVIDockingControlBar* pSecondPane, CZUVISlider* pSlider)
    : m_pFirstPane(pFirstPane), m_pSecondPane(pSecondPane), m_pSlider(pSlider), m_pManager(pManager)
{
}

CZUVIBarContainer::~CZUVIBarContainer()
{
    m_bReleased = TRUE;
    DestroySubtree();
}

int CZUVIBarContainer::GetReleasedNodeCount()
{
    return ReleasedNodes().Count();
}

// A parked node belongs to no tree: the tree it left may go before the records that name it.
void CZUVIBarContainer::Release()
{
    // The parent and manager links are cut, so code that reaches a parked node through an old
    // record must expect both to be null.
    m_bReleased = TRUE;
    m_pParent = nullptr;
    m_pManager = nullptr;
    ReleasedNodes().Park(this);
}

void CZUVIBarContainer::DisposeNode(CZUVIBarContainer* pNode)
{
    if (pNode == nullptr)
        return;
    // Without references nobody can still name the node, so it is deleted at once. Otherwise it is
    // emptied and parked. The panes are merely forgotten in both cases; their windows are not
    // destroyed here.
    if (pNode->m_nRefCount <= 0)
    {
        delete pNode;
        return;
    }
    pNode->DestroySubtree();
    pNode->m_pFirstPane = pNode->m_pSecondPane = nullptr;
    pNode->m_pSlider = nullptr;
    pNode->Release();
}

// --- queries ---

BOOL CZUVIBarContainer::InAutoHideTree() const
{
    const CZUVISlider* pOwner = m_pManager != nullptr ? m_pManager->GetOwnerSlider() : nullptr;
    return pOwner != nullptr && pOwner->IsAutoHideMode();
}

BOOL CZUVIBarContainer::PaneCounts(const CZUVIDockingControlBar* pPane) const
{
    // In an auto-hide tree the panes are hidden as a normal state, so there a pane counts whether
    // it is visible or not.
    return pPane != nullptr && (InAutoHideTree() || WindowShown(pPane));
}

BOOL CZUVIBarContainer::NodeCounts(const CZUVIBarContainer* pNode) const
{
    return pNode != nullptr && (InAutoHideTree() || pNode->HasVisiblePane());
}

int CZUVIBarContainer::SliderThickness() const
{
    return m_pSlider != nullptr ? m_pSlider->GetThickness() : 0;
}

CWnd* CZUVIBarContainer::DockSiteWnd() const
{
    return m_pManager != nullptr ? m_pManager->GetParentWnd() : nullptr;
}

CZUVIBarContainer* CZUVIBarContainer::FindNode(const CObject* pObject, FindKind kind)
{
    // The null tests matter: without them a search for null would match the first empty side. The
    // node itself is tried first, then the first sub-node's tree, then the second's.
    const BOOL bHere = (kind == FindFirstPane && m_pFirstPane == pObject && pObject != nullptr) ||
                       (kind == FindSecondPane && m_pSecondPane == pObject && pObject != nullptr) ||
                       (kind == FindSlider && m_pSlider == pObject && pObject != nullptr) ||
                       (kind == FindNodeItself && this == pObject);
    if (bHere)
        return this;
    CZUVIBarContainer* pFound = m_pFirstNode != nullptr ? m_pFirstNode->FindNode(pObject, kind) : nullptr;
    if (pFound == nullptr && m_pSecondNode != nullptr)
        pFound = m_pSecondNode->FindNode(pObject, kind);
    return pFound;
}

CZUVIBarContainer* CZUVIBarContainer::FindNodeOfPane(const CZUVIDockingControlBar* pPane, BOOL& bFirst)
{
    // The whole subtree is searched for the pane as a first pane before it is searched as a second
    // one. When the result is null, bFirst is FALSE as well and says nothing.
    CZUVIBarContainer* pNode = FindNode(pPane, FindFirstPane);
    bFirst = pNode != nullptr;
    return pNode != nullptr ? pNode : FindNode(pPane, FindSecondPane);
}

BOOL CZUVIBarContainer::HoldsNoPane() const
{
    // Looks at pointers only, so a hidden pane still makes the tree count as holding one.
    // HasVisiblePane is the test for what is on screen.
    return m_pFirstPane == nullptr && m_pSecondPane == nullptr &&
           (m_pFirstNode == nullptr || m_pFirstNode->HoldsNoPane()) &&
           (m_pSecondNode == nullptr || m_pSecondNode->HoldsNoPane());
}

BOOL CZUVIBarContainer::HasVisiblePane() const
{
    return WindowShown(m_pFirstPane) || WindowShown(m_pSecondPane) ||
           (m_pFirstNode != nullptr && m_pFirstNode->HasVisiblePane()) ||
           (m_pSecondNode != nullptr && m_pSecondNode->HasVisiblePane());
}

BOOL CZUVIBarContainer::IsFirstPartEmpty(BOOL bCheckVisibility) const
{
    // With bCheckVisibility a side holding only hidden panes counts as empty; without it, any pane
    // there keeps the side occupied.
    if (m_pFirstPane != nullptr && (!bCheckVisibility || WindowShown(m_pFirstPane)))
        return FALSE;
    if (m_pFirstNode != nullptr && !m_pFirstNode->HoldsNoPane() &&
        (!bCheckVisibility || m_pFirstNode->HasVisiblePane()))
        return FALSE;
    return TRUE;
}

BOOL CZUVIBarContainer::IsSecondPartEmpty(BOOL bCheckVisibility) const
{
    if (m_pSecondPane != nullptr && (!bCheckVisibility || WindowShown(m_pSecondPane)))
        return FALSE;
    if (m_pSecondNode != nullptr && !m_pSecondNode->HoldsNoPane() &&
        (!bCheckVisibility || m_pSecondNode->HasVisiblePane()))
        return FALSE;
    return TRUE;
}

BOOL CZUVIBarContainer::IsSplitHorizontal() const
{
    // A node whose slider moved away in CloneNode still knows its direction from the remembered
    // flag.
    return m_pSlider != nullptr ? m_pSlider->IsHorizontal() : m_bRememberedHorizontal;
}

int CZUVIBarContainer::CountNodes() const
{
    return 1 + (m_pFirstNode != nullptr ? m_pFirstNode->CountNodes() : 0) +
           (m_pSecondNode != nullptr ? m_pSecondNode->CountNodes() : 0);
}

int CZUVIBarContainer::CountReferences() const
{
    return m_nRefCount + (m_pFirstNode != nullptr ? m_pFirstNode->CountReferences() : 0) +
           (m_pSecondNode != nullptr ? m_pSecondNode->CountReferences() : 0);
}

int CZUVIBarContainer::GetLargestDefaultIndex() const
{
    int nIndex = m_pFirstPane != nullptr ? m_pFirstPane->GetDefaultIndex() : -1;
    if (m_pSecondPane != nullptr && m_pSecondPane->GetDefaultIndex() >= nIndex)
        nIndex = m_pSecondPane->GetDefaultIndex();
    if (m_pFirstNode != nullptr)
        nIndex = m_pFirstNode->GetLargestDefaultIndex();
    if (m_pSecondNode != nullptr && m_pSecondNode->GetLargestDefaultIndex() >= nIndex)
        nIndex = m_pSecondNode->GetLargestDefaultIndex();
    return nIndex;
}

// The pointer leads into this node's own list, so the caller can edit it, and it is valid only as
// long as the node. Sub-nodes are not searched; null means that the pane is not directly in this
// node.
std::vector<int>* CZUVIBarContainer::GetTabIdList(const CZUVIDockingControlBar* pPane)
{
    if (pPane != nullptr && pPane == m_pFirstPane)
        return &m_firstTabIds;
    if (pPane != nullptr && pPane == m_pSecondPane)
        return &m_secondTabIds;
    return nullptr;
}

// The ids belong to a side and not to a pane, so the result is whatever pane sits on that side
// now, which may be null.
CZUVIDockingControlBar* CZUVIBarContainer::FindTabbedPane(int nTabID) const
{
    for (int nID : m_firstTabIds)
    {
        if (nID == nTabID)
            return m_pFirstPane;
    }
    for (int nID : m_secondTabIds)
    {
        if (nID == nTabID)
            return m_pSecondPane;
    }
    CZUVIDockingControlBar* pFound = m_pFirstNode != nullptr ? m_pFirstNode->FindTabbedPane(nTabID) : nullptr;
    if (pFound == nullptr && m_pSecondNode != nullptr)
        pFound = m_pSecondNode->FindTabbedPane(nTabID);
    return pFound;
}

// Stops at the first match, this node before its sub-nodes, so with a duplicate id only one side
// receives the pane.
BOOL CZUVIBarContainer::AssignPaneById(int nID, CZUVIDockingControlBar* pPane)
{
    if (m_nFirstID == nID)
    {
        m_pFirstPane = pPane;
        return TRUE;
    }
    if (m_nSecondID == nID)
    {
        m_pSecondPane = pPane;
        return TRUE;
    }
    return (m_pFirstNode != nullptr && m_pFirstNode->AssignPaneById(nID, pPane)) ||
           (m_pSecondNode != nullptr && m_pSecondNode->AssignPaneById(nID, pPane));
}

// --- structure ---

void CZUVIBarContainer::SetPane(CZUVIDockingControlBar* pPane, BOOL bFirst)
{
    (bFirst ? m_pFirstPane : m_pSecondPane) = pPane;
}

void CZUVIBarContainer::SetSubNode(CZUVIBarContainer* pNode, BOOL bFirst)
{
    (bFirst ? m_pFirstNode : m_pSecondNode) = pNode;
    // The child's parent link is set together with the side, so the two cannot disagree. A child
    // that was on this side before is neither freed nor told.
    if (pNode != nullptr)
        pNode->m_pParent = this;
}

void CZUVIBarContainer::SetManagerOfSubtree(CZUVIBarContainerManager* pManager, BOOL bRecursive)
{
    m_pManager = pManager;
    if (!bRecursive)
        return;
    if (m_pFirstNode != nullptr)
        m_pFirstNode->SetManagerOfSubtree(pManager, TRUE);
    if (m_pSecondNode != nullptr)
        m_pSecondNode->SetManagerOfSubtree(pManager, TRUE);
}

// pNode must contain one of this node's panes and takes that pane's side. With A and B here and a
// new node of A and C, A is cleared from the first side and the node goes there, giving (A, C)
// beside B.
void CZUVIBarContainer::AdoptNode(CZUVIBarContainer* pNode)
{
    const BOOL bFirst =
        m_pFirstPane != nullptr && (m_pFirstPane == pNode->m_pFirstPane || m_pFirstPane == pNode->m_pSecondPane);
    if (bFirst)
        m_pFirstPane = nullptr;
    else
        m_pSecondPane = nullptr;
    SetSubNode(pNode, bFirst);
}

BOOL CZUVIBarContainer::HangNodeBeside(CZUVIBarContainer* pNode, BOOL bFirst)
{
    BOOL bHeldFirst = FALSE;
    // bFirst names which pane of the new node is already in this tree; the other one is the
    // newcomer. The holder of the known pane gives up that side to the node.
    CZUVIBarContainer* pHolder = FindNodeOfPane(bFirst ? pNode->m_pFirstPane : pNode->m_pSecondPane, bHeldFirst);
    if (pHolder == nullptr)
        return FALSE;
    pHolder->AdoptNode(pNode);
    return TRUE;
}

BOOL CZUVIBarContainer::ReplacePaneByNode(CZUVIDockingControlBar* pPane, CZUVIBarContainer* pNode)
{
    BOOL bFirst = FALSE;
    CZUVIBarContainer* pHolder = FindNodeOfPane(pPane, bFirst);
    if (pHolder == nullptr)
        return FALSE;
    // The side is emptied before the node goes in, since a side may not hold a pane and a sub-node
    // at once.
    pHolder->SetPane(nullptr, bFirst);
    pHolder->SetSubNode(pNode, bFirst);
    return TRUE;
}

void CZUVIBarContainer::DropReference()
{
    if (--m_nRefCount <= 0)
        CollapseNode();
}

void CZUVIBarContainer::DropInvalidPanes()
{
    // Asks the manager about each pane, so the node must still belong to one; a parked node has
    // none.
    if (m_pFirstPane != nullptr && !m_pManager->IsValidPane(m_pFirstPane))
        m_pFirstPane = nullptr;
    if (m_pSecondPane != nullptr && !m_pManager->IsValidPane(m_pSecondPane))
        m_pSecondPane = nullptr;
    if (m_pFirstNode != nullptr)
        m_pFirstNode->DropInvalidPanes();
    if (m_pSecondNode != nullptr)
        m_pSecondNode->DropInvalidPanes();
}

void CZUVIBarContainer::UpdateSliderVisibility()
{
    // Sub-nodes go first, then this node's own slider. A node without a slider window still passes
    // the update down.
    if (m_pFirstNode != nullptr)
        m_pFirstNode->UpdateSliderVisibility();
    if (m_pSecondNode != nullptr)
        m_pSecondNode->UpdateSliderVisibility();
    if (m_pSlider == nullptr || m_pSlider->GetSafeHwnd() == nullptr)
        return;
    const BOOL bFirstNodeShown = m_pFirstNode != nullptr && m_pFirstNode->HasVisiblePane();
    const BOOL bSecondNodeShown = m_pSecondNode != nullptr && m_pSecondNode->HasVisiblePane();
    // The slider shows only if both sides have something visible. With pane A shown and pane B
    // hidden there is nothing to separate, so it hides.
    const BOOL bShow = (WindowShown(m_pFirstPane) && (WindowShown(m_pSecondPane) || bSecondNodeShown)) ||
                       (WindowShown(m_pSecondPane) && bFirstNodeShown) || (bFirstNodeShown && bSecondNodeShown);
    m_pSlider->ShowWindow(bShow ? SW_SHOWNOACTIVATE : SW_HIDE);
}

void CZUVIBarContainer::DestroySubtree()
{
    // The link is cleared before the child is disposed of, so this node does not point at a dying
    // child meanwhile.
    for (CZUVIBarContainer** ppNode : {&m_pFirstNode, &m_pSecondNode})
        DisposeNode(std::exchange(*ppNode, nullptr));
    // A default slider is left alone here, because it is the one that carries the whole tree at a
    // dock site and not a divider inside it.
    if (m_pSlider != nullptr && !m_pSlider->IsDefault() && m_pSlider->GetSafeHwnd() != nullptr)
    {
        m_pSlider->DestroyWindow();
        m_pSlider = nullptr;
    }
}

void CZUVIBarContainer::CollapseNode()
{
    // Counts the occupied sides. Two items still need the split, and a node with references must
    // keep its place for the records that name it.
    const int nItems =
        (m_pFirstPane != nullptr) + (m_pSecondPane != nullptr) + (m_pFirstNode != nullptr) + (m_pSecondNode != nullptr);
    if (nItems > 1 || m_nRefCount > 0)
        return;
    const BOOL bDefaultSlider = m_pSlider != nullptr && m_pSlider->IsDefault();
    // A node with a default slider, without a parent or directly below the root stays in the tree,
    // and only the visibility of the owner slider is brought up to date.
    if (bDefaultSlider || m_pParent == nullptr || m_pParent == m_pManager->GetRoot())
    {
        m_pManager->UpdateOwnerSliderVisibility();
        return;
    }
    // The side has to be read before the parent's link is cleared, because the remaining item must
    // go to this same side. If C stood alone in the parent's second node, C becomes the parent's
    // second pane.
    const BOOL bFirst = m_pParent->m_pFirstNode == this;
    m_pParent->SetSubNode(nullptr, bFirst);
    if (m_pFirstPane != nullptr || m_pSecondPane != nullptr)
        m_pParent->SetPane(m_pFirstPane != nullptr ? m_pFirstPane : m_pSecondPane, bFirst);
    else if (m_pFirstNode != nullptr || m_pSecondNode != nullptr)
        m_pParent->SetSubNode(m_pFirstNode != nullptr ? m_pFirstNode : m_pSecondNode, bFirst);
    // What was left now belongs to the parent. Clearing the links here keeps this node's
    // destructor from disposing of sub-nodes that have moved up.
    m_pFirstPane = m_pSecondPane = nullptr;
    m_pFirstNode = m_pSecondNode = nullptr;
    if (m_pSlider != nullptr)
    {
        // The manager drops the slider from its records while the pointer is still good; only then
        // is the window destroyed.
        m_pManager->ForgetSlider(m_pSlider);
        if (m_pSlider->GetSafeHwnd() != nullptr)
            m_pSlider->DestroyWindow();
        m_pSlider = nullptr;
    }
    Release();
}

void CZUVIBarContainer::CollapseSubtree()
{
    // Works from the bottom up, so an item left alone deep down can rise through several nodes in
    // one pass. A child's collapse may replace this node's sub-node link.
    if (m_pFirstNode != nullptr)
        m_pFirstNode->CollapseSubtree();
    if (m_pSecondNode != nullptr)
        m_pSecondNode->CollapseSubtree();
    if (m_pParent != nullptr && m_pParent != m_pManager->GetRoot())
        CollapseNode();
}

CZUVIBarContainer* CZUVIBarContainer::NewNode(CZUVIDockingControlBar* pFirst, CZUVIDockingControlBar* pSecond,
                                              CZUVISlider* pSlider)
{
    return m_pManager->CreateNode(pFirst, pSecond, pSlider);
}

// Splits the tree in two rather than duplicating it: visible panes move to the copy and hidden
// ones stay in the source. With A shown and B hidden, the copy holds only A and the source only B,
// both on their old sides.
CZUVIBarContainer* CZUVIBarContainer::CloneNode(CZUVIBarContainer* pNewParent)
{
    CZUVIBarContainer* pCopy = NewNode(m_pFirstPane, m_pSecondPane, m_pSlider);
    if (WindowShown(m_pFirstPane))
        m_pFirstPane = nullptr;
    else
        pCopy->m_pFirstPane = nullptr;
    if (WindowShown(m_pSecondPane))
        m_pSecondPane = nullptr;
    else
        pCopy->m_pSecondPane = nullptr;
    pCopy->m_pParent = pNewParent;
    if (m_pFirstNode != nullptr)
        pCopy->SetSubNode(m_pFirstNode->CloneNode(pCopy), TRUE);
    if (m_pSecondNode != nullptr)
        pCopy->SetSubNode(m_pSecondNode->CloneNode(pCopy), FALSE);
    // There is one slider for two nodes. A visible one goes with the copy, a hidden one stays with
    // the source.
    if (WindowShown(m_pSlider))
    {
        // The source keeps the slider's shape, so that a slider can be made again when a pane
        // comes back into it.
        m_dwRememberedSliderStyle = m_pSlider->GetSliderStyle();
        // A client rectangle starts at 0,0, so this remembers the slider's size and not its
        // position.
        m_pSlider->GetClientRect(m_rectRememberedSlider);
        m_bRememberedHorizontal = m_pSlider->IsHorizontal();
        m_pSlider = nullptr;
    }
    else
    {
        pCopy->m_pSlider = nullptr;
    }
    return pCopy;
}

// Returns 1 if the pane was found and taken out, 0 if it is not in this tree. The pane's window is
// not destroyed.
int CZUVIBarContainer::DetachPane(CZUVIDockingControlBar* pPane)
{
    if (CZUVIBarContainer* pNode = FindNode(pPane, FindFirstPane))
        return pNode->DetachPaneAt(pPane, 0);
    if (CZUVIBarContainer* pNode = FindNode(pPane, FindSecondPane))
        return pNode->DetachPaneAt(pPane, 1);
    return 0;
}

int CZUVIBarContainer::DetachPaneAt(CZUVIDockingControlBar* pPane, int nSide)
{
    // Both rectangles are measured before the side is emptied, since they describe the room that
    // has to be shared out.
    CRect rectNode;
    CalcNodeRect(rectNode, FALSE);
    CRect rectPane;
    if (pPane != nullptr && pPane->GetSafeHwnd() != nullptr)
        pPane->GetWindowRect(&rectPane);
    // The 10 is only a starting size; Windows enlarges the batch as needed.
    HDWP hdwp = ::BeginDeferWindowPos(10);
    // A reference to the member itself, so setting it to null further down really empties the
    // side.
    CZUVIDockingControlBar*& pSidePane = nSide == 0 ? m_pFirstPane : m_pSecondPane;
    if (pPane == nullptr || pSidePane != pPane)
    {
        ::EndDeferWindowPos(hdwp);
        return 0;
    }
    // Emptied before the room is handed out, because the search for an ancestor that still holds a
    // pane must no longer find this one.
    pSidePane = nullptr;

    CZUVIDockingControlBar* pOtherPane = nSide == 0 ? m_pSecondPane : m_pFirstPane;
    CZUVIBarContainer* pOtherNode = nSide == 0 ? m_pSecondNode : m_pFirstNode;
    CWnd* pSite = DockSiteWnd();
    if (pOtherPane != nullptr)
    {
        CSize sizeChange;
        pOtherPane->ClampToMinSize(sizeChange, rectNode, FALSE);
    }
    else if (pOtherNode != nullptr && !pOtherNode->HoldsNoPane())
    {
        // The other side holds a sub-node, so that whole tree is laid out over the node's former
        // area, in client coordinates of the dock site.
        CRect rect = rectNode;
        if (pSite != nullptr && pSite->GetSafeHwnd() != nullptr)
            pSite->ScreenToClient(&rect);
        LayoutNode(rect, hdwp, FALSE);
    }
    else if (CZUVIBarContainer* pAncestor = FirstAncestorWithPane();
             pAncestor != nullptr && pAncestor->m_pSlider != nullptr)
    {
        // The emptied part gives its room back to the ancestor's other part.
        const BOOL bHorz = pAncestor->m_pSlider->IsHorizontal();
        // Twice the pane's extent across the slider, plus the slider and 2 pixels: a pane 100 wide
        // beside a slider 4 thick gives 4 + 200 + 2 = 206. The amount is negated when the first
        // part is the empty one, so the split moves towards the emptied side.
        const int nAmount = pAncestor->SliderThickness() + 2 * (bHorz ? rectPane.Height() : rectPane.Width()) + 2;
        if (pAncestor->IsFirstPartEmpty(TRUE))
            pAncestor->StretchNode(-nAmount, !bHorz, FALSE, TRUE, hdwp);
        else if (pAncestor->IsSecondPartEmpty(TRUE))
            pAncestor->StretchNode(nAmount, !bHorz, TRUE, TRUE, hdwp);
    }
    // The handle can turn null while windows are being deferred, and then there is no batch left
    // to finish.
    if (hdwp != nullptr)
        ::EndDeferWindowPos(hdwp);
    // A node without a slider held only this pane; a sub-node it might still point at stays owned.
    if (m_pSlider == nullptr)
        m_pFirstPane = m_pSecondPane = nullptr;
    return 1;
}

CZUVIBarContainer* CZUVIBarContainer::FirstAncestorWithPane() const
{
    // Climbs past ancestors whose whole subtree is without a pane. Hidden panes count as panes
    // here, and null means that nothing above holds one.
    CZUVIBarContainer* pNode = m_pParent;
    while (pNode != nullptr && pNode->HoldsNoPane())
        pNode = pNode->m_pParent;
    return pNode;
}
