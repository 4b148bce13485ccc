#pragma once
// The wrapper around an OLE container's frame window while a library server item is active in
// place there: it holds the dock manager the server's bars dock with in the container's frame.

#include "platform/mfc/Mfc.h"
#include "uilib/docking/layout/ZUVIDockManager.h"

class CZUVIMiniFrameWnd;

class CZUVIOleCntrFrameWnd : public COleCntrFrameWnd
{
    DECLARE_DYNAMIC(CZUVIOleCntrFrameWnd)

public:
    explicit CZUVIOleCntrFrameWnd(COleIPFrameWnd* pInPlaceFrame);
    ~CZUVIOleCntrFrameWnd() override;

    CZUVIDockManager* GetDockManager() { return &m_dockManager; }
    // Binds the dock manager to the wrapper (also done when the wrapper creates a window itself).
    void BindDockManager() { m_dockManager.SetDockSiteFrame(this); }

    BOOL AddControlBar(CZUVIBaseControlBar* pBar, BOOL bTail = TRUE);
    BOOL InsertControlBar(CZUVIBaseControlBar* pBar, CZUVIBaseControlBar* pTarget, BOOL bAfter = TRUE);
    BOOL IsPointNearDockSite(CPoint point, DWORD& dwBarAlignment, BOOL& bOuterEdge) const;
    CZUVIBaseControlBar* ControlBarFromPoint(CPoint point, int nSensitivity, BOOL bExactBar = FALSE,
                                             CRuntimeClass* pRTCBarType = nullptr) const;
    void DockControlBar(CZUVIBaseControlBar* pBar, UINT nDockBarID = 0, LPCRECT lpRect = nullptr);
    void RemoveControlBarFromDockManager(CZUVIBaseControlBar* pBar, BOOL bDestroy = FALSE, BOOL bAdjustLayout = FALSE,
                                         BOOL bAutoHide = FALSE, CZUVIBaseControlBar* pBarReplacement = nullptr);
    void RecalcLayout(BOOL bNotify = TRUE) override;

    virtual void ShowBars(BOOL bShow);
    // The server document renegotiates its tools' room in the container's frame.
    virtual void AdjustDockingLayout();
    virtual BOOL OnFloatingFrameMoved(CZUVIMiniFrameWnd* pFrame);

protected:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnSizing(UINT fwSide, LPRECT pRect);
    afx_msg LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    CZUVIDockManager m_dockManager;
};
