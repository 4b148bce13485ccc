#pragma once
// The floating frame of docking panes that float together: its panes and sliders form a container
// tree of their own, as docked panes do in the frame. Its caption shows the single visible pane's
// caption, or the application's name.

#include "uilib/docking/layout/ZUVIBarContainerManager.h"
#include "uilib/docking/floating/ZUVIMiniFrameWnd.h"

#include <vector>

class CZUVIBaseTabbedBar;

class CZUVIMultiMiniFrameWnd : public CZUVIMiniFrameWnd
{
    DECLARE_SERIAL(CZUVIMultiMiniFrameWnd)

public:
    CZUVIMultiMiniFrameWnd();

    BOOL CanAcceptBar(const CZUVIBaseControlBar* pBar) const override;
    BOOL HoldsPaneKind() const override { return m_barContainerManager.AllBarsArePaneKind(); }
    // The first pane added becomes the tree's first pane and names the frame.
    void AddBar(CZUVIBaseControlBar* pBar) override;
    int RemoveBar(CZUVIBaseControlBar* pBar, BOOL bCloseWhenEmpty = FALSE, BOOL bKeepWhenEmpty = FALSE) override;
    void ReplaceBar(CZUVIBaseControlBar* pOldBar, CZUVIBaseControlBar* pNewBar) override;
    // With one visible pane the frame caption stands for the pane's own caption.
    void OnFrameMoved() override;
    int HasBar() const override { return m_barContainerManager.GetBarCount(); }
    BOOL IsBarVisible() const override { return m_barContainerManager.GetVisibleBarCount(); }
    // The named pane when it exists, else the first visible pane, else the first pane.
    CWnd* GetBar() const override;
    CWnd* GetSingleBar() const override;
    void GetBarCaption(CString& strCaption) const override;
    CZUVIBaseControlBar* HitTestBar(CPoint ptScreen, int nSensitivity, BOOL bVisibleOnly) const override;
    // Where a pane dropped at the point would go in the tree; nothing while rolled up.
    BOOL FindDockingPlace(CZUVIBaseControlBar* pBar, CPoint ptScreen, CRect& rectPlace, BOOL& bTab,
                          CZUVIDockingControlBar*& pTargetPane) override;
    void RecalcLayout() override;
    void AdjustLayout() override {}
    BOOL SaveBarState(LPCTSTR lpszProfileName, int nIndex) override;
    BOOL LoadBarState(LPCTSTR lpszProfileName, int nIndex) override;
    void RestoreFromState(CZUVIDockManager* pDockManager) override;
    void DropInvalidBars() override { m_barContainerManager.DropInvalidBars(); }
    void EnterRollUpMode() override;
    void LeaveRollUpMode() override;
    void OnBeforeDock() override;
    void CloseMiniFrame() override;
    BOOL TakeMaximizedFlag() override;
    void SaveRecentRect() override;
    void HideFrame() override;
    void Serialize(CArchive& ar) override;
    // A pane of the tree was shown or hidden: the frame shows while any pane does.
    void OnFocusChanged(CZUVIDockingControlBar* pPane, BOOL bShow) override;

    // Dragging the frame docks its whole tree: at a frame edge in a new default slider, beside a
    // docked pane or as its tabs. TRUE when nothing was docked.
    BOOL DockByMethod(int nMethod, CZUVIBaseControlBar* pTarget, int nContinueDrag) override;
    // A double click on the caption sends every pane back to where it was docked.
    void OnCaptionDoubleClick() override;
    // The drop of the whole frame at the end of an outline or smart-docking drag.
    CZUVIDockingControlBar* DropHeldBar(BOOL& bHandled) override;
    // The panes of another multi-pane floating frame join this tree beside the pane under the
    // cursor or as its tabs; TRUE when nothing was done.
    virtual BOOL DockFrameBars(CZUVIMultiMiniFrameWnd* pOther, int nMethod);

    // The bar leaves the map of floating bars and docks back to its recent place.
    virtual void DockBarToFrame(CZUVIControlBar* pBar);
    // Puts the pane back into this tree where its floating place was recorded: into its container,
    // or as a tab of the pane it shared a tabbed pane with; FALSE when nothing was recorded.
    virtual BOOL AddRecentBar(CZUVIDockingControlBar* pBar);
    // The pane's floating place becomes its container in this tree.
    void OnBarShown(CZUVIDockingControlBar* pPane) override;
    // The pane's floating place becomes the other pane's container.
    void OnBarActivated(CZUVIDockingControlBar* pPane, CZUVIDockingControlBar* pOther) override;
    virtual BOOL RegisterFloatingBar(CZUVIBaseControlBar* pBar) { return UpdateFloatingBarMap(pBar, TRUE); }
    // Inserts the pane beside the pane of the tree under the cursor, on the side the cursor is at;
    // FALSE when inserted, TRUE when nothing was done.
    virtual BOOL AddBarAtCursor(CZUVIBaseControlBar* pBar);

    // Set by a pane that gets the focus while it floats here; the frame gives the focus back to it.
    void SetLastFocusedPane(HWND hPane) { m_hLastFocusedPane = hPane; }
    CZUVIBarContainerManager& GetContainerManager() { return m_barContainerManager; }

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSizing(UINT nSide, LPRECT lpRect);
    afx_msg void OnGetMinMaxInfo(MINMAXINFO* lpMMI);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg LRESULT OnCheckEmptyMiniFrame(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnChangeVisualManager(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    // Each pane of the tree, in list order.
    template <typename Visit>
    void ForEachPane(Visit visit) const;
    BOOL AnyPaneRollsUp() const;
    // Whole-tree docking
    std::vector<HWND> RememberPanePlaces();
    BOOL DockTreeAtEdge(CZUVIDockManager& dockManager, CPoint ptCursor);
    void AttachPanesAsTabs(CZUVIDockingControlBar* pTarget, int nContinueDrag);
    void ContinueDrag(CZUVIBaseControlBar* pBar);
    // Saved layout
    void TakeBackPane(CZUVIDockingControlBar* pPane);
    // Recent places
    void EnterTree(CZUVIDockingControlBar* pBar);
    void AddIntoRecentContainer(CZUVIDockingControlBar* pBar, CZUVIBarContainer* pContainer);
    void AddAsRecentTab(CZUVIDockingControlBar* pBar, CZUVIBarContainer* pPair);
    BOOL TakeBackSavedTabs(CZUVIBaseTabbedBar* pTabbed, CZUVIDockManager* pDockManager);

    CZUVIBarContainerManager m_barContainerManager;
    HWND m_hLastFocusedPane = nullptr;
};
