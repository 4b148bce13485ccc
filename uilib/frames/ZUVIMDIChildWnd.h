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

protected:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

    CZUVIFrameImpl m_Impl;
    CZUVIDockManager m_dockManager;
};
