#pragma once
// The library's MDI child frame: the platform's MDI child with its own frame implementation and
// its own dock manager for bars docked inside the child.

#include "platform/mfc/Mfc.h"
#include "uilib/docking/ZUVIDockManager.h"
#include "uilib/frames/ZUVIFrameImpl.h"

class CZUVIMDIChildWnd : public CMDIChildWnd
{
    DECLARE_DYNCREATE(CZUVIMDIChildWnd)

public:
    CZUVIMDIChildWnd();

    CZUVIFrameImpl& GetFrameImpl() { return m_Impl; }
    CZUVIDockManager* GetDockManager() { return &m_dockManager; }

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
    DECLARE_MESSAGE_MAP()

    CZUVIFrameImpl m_Impl;
    CZUVIDockManager m_dockManager;
};
