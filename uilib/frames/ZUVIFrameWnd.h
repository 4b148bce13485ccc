#pragma once
// The library's single-document frame: the platform's frame with the library's frame
// implementation and a dock manager for the bars docked at it.

#include "platform/mfc/Mfc.h"
#include "uilib/docking/ZUVIDockManager.h"
#include "uilib/frames/ZUVIFrameImpl.h"

class CZUVIFrameWnd : public CFrameWnd
{
    DECLARE_DYNCREATE(CZUVIFrameWnd)

public:
    CZUVIFrameWnd();

    BOOL LoadFrame(UINT nIDResource, DWORD dwDefaultStyle = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                   CWnd* pParentWnd = nullptr, CCreateContext* pContext = nullptr) override;

    CZUVIFrameImpl& GetFrameImpl() { return m_Impl; }
    CZUVIDockManager* GetDockManager() { return &m_dockManager; }
    // Null while the frame has no ribbon.
    CZUVIRibbonBar* GetRibbonBar() const { return m_Impl.GetRibbonBar(); }
    // A main ribbon becomes the frame's ribbon; every bar is listed with the dock manager.
    BOOL AddControlBar(CZUVIBaseControlBar* pBar);
    virtual BOOL IsSystemFrameDrawing() const { return FALSE; }
    BOOL PreTranslateMessage(MSG* pMsg) override;

    // Docking
    // Creates the dock bars of the sides given; the frame's bars then dock in their rows.
    BOOL EnableDocking(DWORD dwDockStyle);
    BOOL EnableAutoHideBars(DWORD dwDockStyle, int nOption = 0);
    void DockControlBar(CZUVIBaseControlBar* pBar, UINT nDockBarID = 0, LPCRECT lpRect = nullptr);
    // The dock manager carves the client area; the view takes what is left.
    void RecalcLayout(BOOL bNotify = TRUE) override;
    // The bars menu's items come back here first.
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

protected:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnClose();
    DECLARE_MESSAGE_MAP()

    CZUVIFrameImpl m_Impl;
    CZUVIDockManager m_dockManager;
};
