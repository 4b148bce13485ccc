#pragma once
// The floating frame of docking panes that float together; its panes form a container group of
// their own. Its caption shows the single visible pane's caption, or the application's name.

#include "uilib/docking/ZUVIBarContainerManager.h"
#include "uilib/docking/ZUVIMiniFrameWnd.h"

class CZUVIMultiMiniFrameWnd : public CZUVIMiniFrameWnd
{
    DECLARE_SERIAL(CZUVIMultiMiniFrameWnd)

public:
    CZUVIMultiMiniFrameWnd();

    BOOL CanAcceptBar(const CZUVIBaseControlBar* pBar) const override;
    BOOL HoldsPaneKind() const override { return m_barContainerManager.AllBarsArePaneKind(); }
    // The first pane added becomes the tree's first pane and names the frame.
    void AddBar(CZUVIBaseControlBar* pBar) override;
    // With one visible pane the frame caption stands for the pane's own caption.
    void OnFrameMoved() override;
    int HasBar() const override { return m_barContainerManager.GetBarCount(); }
    BOOL IsBarVisible() const override { return m_barContainerManager.GetVisibleBarCount(); }
    // The named pane when it exists, else the first visible pane, else the first pane.
    CWnd* GetBar() const override;
    CWnd* GetSingleBar() const override;
    void GetBarCaption(CString& strCaption) const override;
    void RecalcLayout() override;
    void AdjustLayout() override {}
    void EnterRollUpMode() override;
    void LeaveRollUpMode() override;

    CZUVIBarContainerManager& GetContainerManager() { return m_barContainerManager; }

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSizing(UINT nSide, LPRECT lpRect);
    DECLARE_MESSAGE_MAP()

    BOOL AnyPaneRollsUp() const;

    CZUVIBarContainerManager m_barContainerManager;
    HWND m_hLastFocusedPane = nullptr;
};
