/*
 * Joins CFrameWnd to the shared frame code: the message handlers pass the stages of the window's
 * life to m_Impl, and docking calls go to m_dockManager. PreCreateWindow connects the two before
 * the window exists, LoadFrame puts the state set-up around the platform's loading, OnClose saves
 * the state and OnDestroy takes the frame off the list.
 */
#include "uilib/frames/ZUVIFrameWnd.h"

IMPLEMENT_DYNCREATE(CZUVIFrameWnd, CFrameWnd)

BEGIN_MESSAGE_MAP(CZUVIFrameWnd, CFrameWnd)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_WM_CLOSE()
END_MESSAGE_MAP()

CZUVIFrameWnd::CZUVIFrameWnd() : m_Impl(this) {}

BOOL CZUVIFrameWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    m_dockManager.SetDockSiteFrame(this);
    m_Impl.SetDockManager(&m_dockManager);
    return CFrameWnd::PreCreateWindow(cs);
}

BOOL CZUVIFrameWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, CCreateContext* pContext)
{
    m_Impl.OnBeforeLoadFrame(nIDResource);
    if (!CFrameWnd::LoadFrame(nIDResource, dwDefaultStyle, pParentWnd, pContext))
        return FALSE;
    m_Impl.OnLoadFrame();
    return TRUE;
}

int CZUVIFrameWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CFrameWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    // Reached only when the base class has succeeded, so a failed window is not listed.
    m_Impl.RegisterFrame();
    m_Impl.TakeThemeSkinning();
    return 0;
}

BOOL CZUVIFrameWnd::AddControlBar(CZUVIBaseControlBar* pBar)
{
    return m_Impl.AddControlBar(pBar);
}

void CZUVIFrameWnd::OnDestroy()
{
    m_Impl.UnregisterFrame();
    CFrameWnd::OnDestroy();
}

void CZUVIFrameWnd::OnClose()
{
    // Must come first: the base class's OnClose can destroy the window whose state is being saved.
    m_Impl.OnCloseFrame();
    CFrameWnd::OnClose();
}

BOOL CZUVIFrameWnd::PreTranslateMessage(MSG* pMsg)
{
    return m_Impl.ProcessMenuBarKey(pMsg) || CFrameWnd::PreTranslateMessage(pMsg);
}

BOOL CZUVIFrameWnd::EnableDocking(DWORD dwDockStyle)
{
    return m_dockManager.EnableDockingSides(dwDockStyle);
}

BOOL CZUVIFrameWnd::EnableAutoHideBars(DWORD dwDockStyle, int nOption)
{
    return m_dockManager.EnableAutoHideSides(dwDockStyle, nOption);
}

void CZUVIFrameWnd::DockControlBar(CZUVIBaseControlBar* pBar, UINT nDockBarID, LPCRECT lpRect)
{
    m_dockManager.DockControlBar(pBar, nDockBarID, lpRect);
}

void CZUVIFrameWnd::RecalcLayout(BOOL)
{
    // A layout request made while one is running is dropped, so that sizing child windows cannot
    // recurse through here.
    if (m_bInRecalcLayout || GetSafeHwnd() == nullptr)
        return;
    m_bInRecalcLayout = TRUE;
    m_Impl.RecalcLayout(m_rectBorder);
    m_bInRecalcLayout = FALSE;
}

BOOL CZUVIFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    return m_dockManager.OnBarsMenuCommand(nID, nCode, pExtra, pHandlerInfo) ||
           CFrameWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}
