#pragma once
// The docking panes of one group as a binary tree of nodes, docked together beside a default
// slider or floating together in a multi-pane floating frame. The tree owns its root and keeps
// flat lists of its panes (in an order that saving and putting a pane back rely on) and of the
// sliders between its nodes; it inserts and removes panes, lays itself out, answers hit tests for
// docking and writes and reads itself into the saved docking layout.

#include "platform/mfc/Mfc.h"
#include "platform/mfc/MfcList.h"

class CZUVIBarContainer;
class CZUVIDockingControlBar;
class CZUVIDockManager;
class CZUVISlider;

class CZUVIBarContainerManager : public CObject
{
    DECLARE_DYNCREATE(CZUVIBarContainerManager)

public:
    // Slider orientations of a split.
    static constexpr DWORD SliderHorizontal = 0x1;
    static constexpr DWORD SliderVertical = 0x2;
    // In a saved layout, the id that stands before a tabbed pane's first tab id.
    static constexpr int TabbedEntry = -1;

    CZUVIBarContainerManager() = default;
    ~CZUVIBarContainerManager() override;
    CZUVIBarContainerManager(const CZUVIBarContainerManager&) = delete;
    CZUVIBarContainerManager& operator=(const CZUVIBarContainerManager&) = delete;

    void Serialize(CArchive& ar) override;

    // The window that parents the panes and sliders: the dock site, or the floating frame. Nodes
    // are made from the node class when one is given.
    virtual BOOL Create(CWnd* pParentWnd, CZUVISlider* pOwnerSlider = nullptr, CRuntimeClass* pNodeClass = nullptr);
    // The other tree's visible panes join this one beside a pane; with bTakeNodes this tree copies
    // the other's nodes, else it takes them over.
    virtual BOOL AddTreeBeside(CZUVIDockingControlBar* pBar, DWORD dwAlignment, CZUVIBarContainerManager* pOther,
                               BOOL bTakeNodes);
    // An empty tree takes all visible panes of the other one (a floating group docking whole).
    virtual BOOL TakeOverTree(CZUVIBarContainerManager* pOther, BOOL bAfterDockBars);
    // Every visible pane of the other tree becomes a tab of a pane of this one.
    virtual BOOL AttachTreeAsTabs(CZUVIDockingControlBar* pBar, CZUVIBarContainerManager* pOther);
    virtual void SetFirstBar(CZUVIDockingControlBar* pBar);
    virtual BOOL InsertBarBeside(CZUVIDockingControlBar* pNewBar, CZUVIDockingControlBar* pExistingBar,
                                 DWORD dwAlignment);
    // Moves a slider of the tree by a delta: the panes on both sides follow. The owner slider
    // moves the tree's outer edge, never below the tree's minimum size.
    virtual int MoveSlider(CZUVISlider* pSlider, int nDelta, HDWP& hdwp);
    virtual void GetTreeRect(CRect& rect) const;
    // The tree rectangle minus what the panes and sliders cover.
    virtual void GetUncoveredRect(CRect& rect) const;
    virtual BOOL RemoveBar(CZUVIDockingControlBar* pBar);
    virtual void ResizeTree(CRect rect, HDWP& hdwp);
    // kind 1 or 2 stretches horizontally.
    virtual void StretchTree(int nKind, BOOL bGrow, int nAmount, HDWP& hdwp);
    virtual BOOL ReplaceBar(CZUVIDockingControlBar* pOldBar, CZUVIDockingControlBar* pNewBar);
    // How far a slider of the tree may move before (negative) and after its place, and the
    // highest default index of the panes it separates.
    virtual void GetSliderDragLimits(CZUVISlider* pSlider, int& nBefore, int& nAfter, int& nDragValue) const;
    // Tells every pane of the tree that a drag of one of its sliders starts or ends: an auto-hidden
    // pane stays out while it runs.
    void SetSliderDragState(BOOL bDragging);
    virtual CWnd* UpdateNodeSliders();
    virtual BOOL HasVisibleBar() const;
    virtual void GetMinSize(CSize& size) const;
    virtual int GetVisibleBarCount() const;
    virtual void ShowBarCaptions(BOOL bShow);
    virtual void HideAllWindows();
    virtual BOOL HasFloatableBar() const;
    virtual BOOL HasAttachableBar() const;
    // The visible pane under a screen point: on its tab area or caption (the flags tell which),
    // near its edges within the sensitivity (anywhere inside when it is 0), or, without bExact,
    // within the sensitivity around it. Null when none.
    virtual CZUVIDockingControlBar* BarFromPointForDocking(CPoint ptScreen, int nSensitivity, BOOL bExact,
                                                           BOOL& bOnTabArea, BOOL& bOnCaption) const;
    // The only visible pane of a multi-pane floating frame whose caption is under the point.
    virtual BOOL SingleBarFromCaption(CPoint ptScreen, CZUVIDockingControlBar*& pBar) const;
    virtual CZUVIDockingControlBar* GetFirstBar() const;
    virtual CWnd* GetParentWnd() const { return m_pParentWnd; }
    virtual CZUVIDockingControlBar* GetFirstVisibleBar() const;
    virtual BOOL AllBarsArePaneKind() const;
    // The slider leaves the tree; the node that held it forgets it.
    virtual void RemoveSlider(CZUVISlider* pSlider);
    // The node whose first pane is the pane (bFirst TRUE), else the one whose second pane it is.
    virtual CZUVIBarContainer* FindNodeOfBar(CZUVIDockingControlBar* pBar, BOOL& bFirst) const;

    // --- non-virtual ---
    // Splits the existing rectangle for a new one docked at the alignment's side: the new
    // rectangle (at least the minimum size, at most half the existing one), the shrunk existing
    // one and the slider between them.
    void CalcSplitRects(CRect& rectExisting, CRect& rectNew, CRect& rectSlider, DWORD& dwSliderStyle, DWORD dwAlignment,
                        CSize sizeMinNew) const;
    BOOL SplitBeside(CZUVIDockingControlBar* pNewBar, CZUVIDockingControlBar* pExistingBar, DWORD dwAlignment);
    // Hangs the other tree's visible part (taken as a copy, or the whole tree handed over) beside the
    // bar; fails with both trees untouched.
    BOOL InsertTreeBeside(CZUVIDockingControlBar* pBar, CZUVIBarContainerManager* pOther, DWORD dwAlignment,
                          BOOL bTakeNodes);
    // A plain slider between two nodes; -1 takes the next free id.
    CZUVISlider* CreateSlider(CRect rect, DWORD dwSliderStyle, int nID = -1);
    void CollectVisibleWindows(CObList& bars, CObList& sliders) const;
    void RemoveVisibleWindows();
    void DropInvalidBars();
    // The tabbed pane that a node read for one of its tab ids.
    CZUVIDockingControlBar* BarFromIDInTree(int nTabID) const;
    // The pane of the tree with a control id; null when none.
    CZUVIDockingControlBar* FindBarByID(int nID) const;
    int CountNodes() const;
    int CountReferences() const;
    BOOL IsEmpty() const { return m_lstControlBars.IsEmpty(); }
    void AddBarToList(CZUVIDockingControlBar* pBar);
    int GetBarCount() const { return int(m_lstControlBars.GetCount()); }
    const CObList& GetBars() const { return m_lstControlBars; }
    const CObList& GetSliders() const { return m_lstSliders; }
    // Asks the owner slider to go when nothing of its tree is left.
    void NotifyTreeEmptied();
    // Asks the owner slider to show or hide itself by what its tree holds.
    void UpdateOwnerSliderVisibility();
    // A pane stays valid while its window lives and it has a control id, or, as a tabbed pane,
    // tabs; an invalid one leaves the list.
    BOOL IsValidPane(CZUVIDockingControlBar* pBar);

    // For the nodes.
    CZUVIBarContainer* GetRoot() const { return m_pRootContainer; }
    CZUVISlider* GetOwnerSlider() const { return m_pOwnerSlider; }
    CZUVIBarContainer* CreateNode(CZUVIDockingControlBar* pFirst, CZUVIDockingControlBar* pSecond,
                                  CZUVISlider* pSlider);
    void AddSlider(CZUVISlider* pSlider);
    // The slider leaves the list; the node keeps what it does with it.
    void ForgetSlider(CZUVISlider* pSlider);

    // Recent dock info
    // The node holding the pane (or the tabbed pane it is a tab of) records itself in the pane's
    // recent-dock information.
    void RememberNodeOfBar(CZUVIDockingControlBar* pBar, CZUVIDockingControlBar* pTabbedBar = nullptr);
    // Puts the pane back into the node named by the hint at its remembered side and share; answers
    // the pane (or the tabbed pane it joined) or null when the node is gone.
    CZUVIDockingControlBar* AddBarToRecentNode(CZUVIDockingControlBar* pBar, CZUVIBarContainer* pHint);

protected:
    CZUVIBarContainer* FindNodeOfSlider(const CZUVISlider* pSlider) const;
    template <typename Visit>
    void ForEachBar(Visit visit) const;
    CZUVIDockingControlBar* NextBar(POSITION& pos) const;
    // Recent dock info
    void GiveSlidersBack(CZUVIBarContainer* pNode);
    void InsertAfterRecentNeighbour(CZUVIDockingControlBar* pBar);
    CZUVIDockingControlBar* VisibleBarOnTabAreaOrCaption(CPoint ptScreen, BOOL& bOnTabArea, BOOL& bOnCaption) const;
    CZUVIDockingControlBar* VisibleBarNearEdge(CPoint ptScreen, int nSensitivity, BOOL& bOnCaption) const;
    static void RemoveFromList(CObList& list, const CObject* pObject);
    BOOL IsRightToLeft() const;
    CZUVIDockManager* GetDockManager() const;
    void InsertBars(const CObList& bars, CZUVIDockingControlBar* pBeside, BOOL bBefore);
    void MoveOwnerEdge(int nDelta, HDWP& hdwp);
    void RelayoutInPlace();
    void StoreBarEntries(CArchive& ar);
    void LoadBarEntries(CArchive& ar);

    CObList m_lstControlBars;
    CObList m_lstSliders;
    CZUVIBarContainer* m_pRootContainer = nullptr;
    CRuntimeClass* m_pContainerRTC = nullptr;
    CZUVISlider* m_pOwnerSlider = nullptr;
    BOOL m_bOwnsNodes = TRUE;
    CWnd* m_pParentWnd = nullptr;
};

// In the header: the manager's state file visits the bars too.
template <typename Visit>
void CZUVIBarContainerManager::ForEachBar(Visit visit) const
{
    for (POSITION pos = m_lstControlBars.GetHeadPosition(); pos != nullptr;)
    {
        if (!visit(NextBar(pos)))
            return;
    }
}
