#pragma once
// One node of the two-way tree in which docked (and multi-pane floating) docking panes stand. A
// node splits its rectangle into a first part (left or top) and a second part (right or bottom)
// on either side of its slider; each part is a pane or a sub-node. Each part keeps its share of
// the node in per cent, so that a hidden part comes back at its old size.

#include "platform/mfc/Mfc.h"

#include <vector>

class CZUVIBarContainerManager;
class CZUVIDockingControlBar;
class CZUVISlider;

class CZUVIBarContainer : public CObject
{
    DECLARE_DYNCREATE(CZUVIBarContainer)

public:
    // What FindNode looks for.
    enum FindKind
    {
        FindFirstPane = 0,
        FindSecondPane = 1,
        FindSlider = 2,
        FindNodeItself = 3
    };

    CZUVIBarContainer(CZUVIBarContainerManager* pManager = nullptr, CZUVIDockingControlBar* pFirstPane = nullptr,
                      CZUVIDockingControlBar* pSecondPane = nullptr, CZUVISlider* pSlider = nullptr);
    ~CZUVIBarContainer() override;
    CZUVIBarContainer(const CZUVIBarContainer&) = delete;
    CZUVIBarContainer& operator=(const CZUVIBarContainer&) = delete;

    void Serialize(CArchive& ar) override;

    // --- geometry ---
    // The union of the screen rectangles of the counted panes and sub-nodes.
    virtual void CalcNodeRect(CRect& rect, BOOL bIgnoreVisibility) const;
    virtual void CalcNodeMinSize(CSize& size) const;
    virtual void CalcFirstMinSize(CSize& size) const;
    virtual void CalcSecondMinSize(CSize& size) const;
    virtual int GetLargestDefaultIndex() const;
    // With flag 0 the node's other content takes the whole node after the pane was hidden.
    virtual void FillAfterHide(CZUVIDockingControlBar* pPane, int nFlag);
    virtual int DetachPane(CZUVIDockingControlBar* pPane);
    virtual int DetachPaneAt(CZUVIDockingControlBar* pPane, int nSide);
    virtual void MoveNodeTo(int x, int y);
    virtual int StretchNode(int nDelta, BOOL bHorizontal, BOOL bAtFarEdge, BOOL bMoveSlider, HDWP& hdwp);
    virtual int ShiftSplit(int nDelta, HDWP& hdwp);
    virtual void StretchPart(int nDelta, CZUVIDockingControlBar* pPane, CZUVIBarContainer* pNode, BOOL bHorizontal,
                             BOOL bAtFarEdge, HDWP& hdwp);
    virtual int CalcPartRoom(int nDelta, CZUVIDockingControlBar* pPane, CZUVIBarContainer* pNode,
                             BOOL bAtFarEdge) const;
    virtual void CalcNodeRoom(CSize& sizeRoom, int dx, int dy, BOOL bAtFarEdge) const;
    // Lays the node and its subtree out in a rectangle of the dock-site window's client area.
    virtual void LayoutNode(CRect rect, HDWP& hdwp, BOOL bRedraw = TRUE);
    virtual void ResizeSide(int nDelta, BOOL bFirst, HDWP& hdwp);
    // A copy of the subtree for another tree: visible panes and a visible slider move to it.
    virtual CZUVIBarContainer* CloneNode(CZUVIBarContainer* pNewParent);

    // --- structure ---
    void AdoptNode(CZUVIBarContainer* pNode);
    BOOL HangNodeBeside(CZUVIBarContainer* pNode, BOOL bFirst);
    void AddReference() { ++m_nRefCount; }
    void DropReference();
    void UpdateShares();
    void UpdateSliderVisibility();
    void DestroySubtree();
    // The end of a node's tree: a node that a recent-dock record still names is emptied and parked,
    // so that the record never names freed memory; any other node is deleted.
    static void DisposeNode(CZUVIBarContainer* pNode);
    CZUVIBarContainer* FindNode(const CObject* pObject, FindKind kind);
    // The node holding the pane on its first side, else on its second; bFirst tells which.
    CZUVIBarContainer* FindNodeOfPane(const CZUVIDockingControlBar* pPane, BOOL& bFirst);
    CZUVIDockingControlBar* FindTabbedPane(int nTabID) const;
    void CollapseNode();
    void CollapseSubtree();
    std::vector<int>* GetTabIdList(const CZUVIDockingControlBar* pPane);
    int CountNodes() const;
    int CountReferences() const;
    BOOL HoldsNoPane() const;
    BOOL HasVisiblePane() const;
    BOOL IsFirstPane(const CZUVIDockingControlBar* pPane) const { return m_pFirstPane == pPane; }
    BOOL IsFirstPartEmpty(BOOL bCheckVisibility) const;
    BOOL IsSecondPartEmpty(BOOL bCheckVisibility) const;
    BOOL IsSplitHorizontal() const;
    void DropInvalidPanes();
    void SetPane(CZUVIDockingControlBar* pPane, BOOL bFirst);
    void SetSubNode(CZUVIBarContainer* pNode, BOOL bFirst);
    void SetManagerOfSubtree(CZUVIBarContainerManager* pManager, BOOL bRecursive);
    BOOL AssignPaneById(int nID, CZUVIDockingControlBar* pPane);
    // Takes the place of the pane in this subtree: the node that held it holds the new node there.
    BOOL ReplacePaneByNode(CZUVIDockingControlBar* pPane, CZUVIBarContainer* pNode);
    void SetSlider(CZUVISlider* pSlider) { m_pSlider = pSlider; }
    void SetParentNode(CZUVIBarContainer* pParent) { m_pParent = pParent; }

    CZUVIDockingControlBar* GetFirstPane() const { return m_pFirstPane; }
    CZUVIDockingControlBar* GetSecondPane() const { return m_pSecondPane; }
    // The ids of the tabs saved with the first or the second pane.
    const std::vector<int>& GetTabIds(BOOL bFirst) const { return bFirst ? m_firstTabIds : m_secondTabIds; }
    CZUVISlider* GetSlider() const { return m_pSlider; }
    CZUVIBarContainer* GetFirstNode() const { return m_pFirstNode; }
    CZUVIBarContainer* GetSecondNode() const { return m_pSecondNode; }
    CZUVIBarContainer* GetParentNode() const { return m_pParent; }
    CZUVIBarContainerManager* GetManager() const { return m_pManager; }
    int GetShare() const { return m_nShare; }
    void SetShare(int nShare) { m_nShare = nShare; }
    int GetRefCount() const { return m_nRefCount; }
    BOOL IsReleased() const { return m_bReleased; }
    int GetSavedFirstID() const { return m_nFirstID; }
    int GetSavedSecondID() const { return m_nSecondID; }
    const CRect& GetRememberedSliderRect() const { return m_rectRememberedSlider; }
    DWORD GetRememberedSliderStyle() const { return m_dwRememberedSliderStyle; }

    // Collapsed nodes, and named nodes of trees that ended, wait here until the program ends.
    static int GetReleasedNodeCount();
    // Saved layout: a refused layout takes down the tabbed panes its records made in this subtree.
    void DestroyLoadedTabbedPanes();

    // Recent dock info
    // Puts a pane that left back at its remembered side and share of this node; answers the pane,
    // the tabbed pane it joined, or null.
    virtual CZUVIDockingControlBar* RestorePane(CZUVIDockingControlBar* pPane);

protected:
    // A pane counts while its window is visible, or always in an auto-hide slider's tree.
    BOOL PaneCounts(const CZUVIDockingControlBar* pPane) const;
    BOOL NodeCounts(const CZUVIBarContainer* pNode) const;
    BOOL InAutoHideTree() const;
    // The part's rectangle (screen): the counted pane's window, else the counted sub-node's.
    CRect PartRect(CZUVIDockingControlBar* pPane, CZUVIBarContainer* pNode) const;
    CSize PartMinSize(CZUVIDockingControlBar* pPane, CZUVIBarContainer* pNode) const;
    int SliderThickness() const;
    void LayoutSinglePart(CZUVIDockingControlBar* pPane, CZUVIBarContainer* pNode, const CRect& rect, HDWP& hdwp,
                          BOOL bRedraw);
    void LayoutPart(CZUVIDockingControlBar* pPane, CZUVIBarContainer* pNode, const CRect& rect, int nShare, HDWP& hdwp,
                    BOOL bRedraw);
    // The node's remembered proportion for the part that stayed when the other part was hidden.
    int ShareOfPart(CZUVIDockingControlBar* pPane, CZUVIBarContainer* pNode) const;
    void FindSplit(CRect rectFirst, CRect rectSecond, int nTotal, BOOL bBothShown, int& nSplit, int& nFixedShare) const;
    CZUVIBarContainer* FirstAncestorWithPane() const;
    CWnd* DockSiteWnd() const;
    CZUVIBarContainer* NewNode(CZUVIDockingControlBar* pFirst, CZUVIDockingControlBar* pSecond, CZUVISlider* pSlider);
    void Release();
    // Recent dock info
    CZUVIDockingControlBar* RestoreAsTab(CZUVIDockingControlBar* pPane, CZUVIDockingControlBar* pHeld, BOOL bFirst);
    CRect RestoredPaneRect(CZUVIDockingControlBar* pPane, const CRect& rectRecent, int nShare, BOOL bFirst,
                           const CZUVIBarContainer* pAncestor) const;
    CRect PlaceBesideRestored(const CRect& rectPane, BOOL bFirst, HDWP& hdwp);
    void MakeRoomForRestored(const CZUVIBarContainer* pNode, CRect rectNode, HDWP& hdwp);

    // --- archive ---
    void StorePane(CArchive& ar, CZUVIDockingControlBar* pPane) const;
    void WriteTabbedPane(CArchive& ar, CZUVIDockingControlBar* pPane) const;
    void LoadSide(CArchive& ar, int& nID, CZUVIDockingControlBar*& pPane, std::vector<int>& tabIds);
    CZUVIDockingControlBar* ReadTabbedPane(CArchive& ar, std::vector<int>& tabIds);
    void LoadSlider(CArchive& ar);
    void LoadSubNode(CArchive& ar, BOOL bFirst);

    CZUVIDockingControlBar* m_pFirstPane = nullptr;
    CZUVIDockingControlBar* m_pSecondPane = nullptr;
    CZUVISlider* m_pSlider = nullptr;
    CZUVIBarContainer* m_pFirstNode = nullptr;
    CZUVIBarContainer* m_pSecondNode = nullptr;
    CZUVIBarContainer* m_pParent = nullptr;
    CZUVIBarContainerManager* m_pManager = nullptr;
    int m_nShare = 50;
    BOOL m_bRememberedHorizontal = FALSE;
    int m_nRefCount = 0;
    DWORD m_dwRememberedSliderStyle = 0;
    CRect m_rectRememberedSlider;
    int m_nFirstID = -1;
    int m_nSecondID = -1;
    int m_nSliderID = -1;
    std::vector<int> m_firstTabIds;
    std::vector<int> m_secondTabIds;
    BOOL m_bReleased = FALSE;
};
