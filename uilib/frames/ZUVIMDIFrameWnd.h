#pragma once
// The library's MDI frame: the platform's MDI frame with the library's frame implementation, a
// dock manager, and the MDI tabs or tabbed groups its children show in.

#include "platform/mfc/Mfc.h"
#include "uilib/docking/ZUVIDockManager.h"
#include "uilib/frames/ZUVIFrameImpl.h"

// How the MDI tabs look: the tab style and the further tab settings a theme chooses.
struct CZUVIMDITabParameters
{
    int m_nTabStyle = 3;
    // 0 none, 1 on the active tab, 2 on the active and the hot tab, 3 as 2 with room kept on every
    // tab, 4 on every tab.
    int m_nCloseButtonMode = 0;
    // Tabs without a colour of their own take one from the automatic colours.
    BOOL m_bAutoColor = FALSE;
    // The further settings the themes choose, numbered as the theme table numbers them; the MDI tab
    // area gives them their meaning.
    int m_nSetting4 = 0;
    int m_nSetting5 = TRUE;
    int m_nSetting6 = TRUE;
};

class CZUVIMDIFrameWnd : public CMDIFrameWnd
{
    DECLARE_DYNCREATE(CZUVIMDIFrameWnd)

public:
    CZUVIMDIFrameWnd();

    BOOL LoadFrame(UINT nIDResource, DWORD dwDefaultStyle = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                   CWnd* pParentWnd = nullptr, CCreateContext* pContext = nullptr) override;

    CZUVIFrameImpl& GetFrameImpl() { return m_Impl; }
    CZUVIDockManager* GetDockManager() { return &m_dockManager; }
    // Null while the frame has no ribbon.
    CZUVIRibbonBar* GetRibbonBar() const { return m_Impl.GetRibbonBar(); }
    // A main ribbon becomes the frame's ribbon; every bar is listed with the dock manager.
    BOOL AddControlBar(CZUVIBaseControlBar* pBar);
    virtual BOOL IsSystemFrameDrawing() const { return FALSE; }

    // The children show as tabs (one tab row) or in tabbed groups; the two exclude each other.
    void EnableMDITabs(BOOL bEnable, const CZUVIMDITabParameters& params);
    void EnableMDITabbedGroups(BOOL bEnable, const CZUVIMDITabParameters& params);
    BOOL AreMDITabs() const { return m_bMDITabs; }
    BOOL IsMDITabbedGroup() const { return m_bMDITabbedGroups; }
    const CZUVIMDITabParameters& GetMDITabParameters() const { return m_mdiTabParams; }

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
    BOOL m_bMDITabs = FALSE;
    BOOL m_bMDITabbedGroups = FALSE;
    CZUVIMDITabParameters m_mdiTabParams;
};
