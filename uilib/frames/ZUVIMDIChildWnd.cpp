/*
 * Gives an MDI child the same docking and layout as the single-document frame, but without that
 * frame's state loading and saving or its menu-key handling. The child's m_Impl works with the
 * child's own m_dockManager, which PreCreateWindow connects before the window is created.
 */
#include "uilib/frames/ZUVIMDIChildWnd.h"

IMPLEMENT_DYNCREATE(CZUVIMDIChildWnd, CMDIChildWnd)

BEGIN_MESSAGE_MAP(CZUVIMDIChildWnd, CMDIChildWnd)
ON_WM_CREATE()
ON_WM_DESTROY()
END_MESSAGE_MAP()

CZUVIMDIChildWnd::CZUVIMDIChildWnd() : m_Impl(this) {}

BOOL CZUVIMDIChildWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    m_dockManager.SetDockSiteFrame(this);
    m_Impl.SetDockManager(&m_dockManager);
    return CMDIChildWnd::PreCreateWindow(cs);
}

int CZUVIMDIChildWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CMDIChildWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    m_Impl.RegisterFrame();
    return 0;
}

void CZUVIMDIChildWnd::OnDestroy()
{
    m_Impl.UnregisterFrame();
    CMDIChildWnd::OnDestroy();
}

BOOL CZUVIMDIChildWnd::EnableDocking(DWORD dwDockStyle)
{
    return m_dockManager.EnableDockingSides(dwDockStyle);
}

BOOL CZUVIMDIChildWnd::EnableAutoHideBars(DWORD dwDockStyle, int nOption)
{
    return m_dockManager.EnableAutoHideSides(dwDockStyle, nOption);
}

void CZUVIMDIChildWnd::DockControlBar(CZUVIBaseControlBar* pBar, UINT nDockBarID, LPCRECT lpRect)
{
    m_dockManager.DockControlBar(pBar, nDockBarID, lpRect);
}

void CZUVIMDIChildWnd::RecalcLayout(BOOL)
{
    if (m_bInRecalcLayout || GetSafeHwnd() == nullptr)
        return;
    // Set around the layout so that a nested call returns at the test above instead of starting
    // again.
    m_bInRecalcLayout = TRUE;
    m_Impl.RecalcLayout(m_rectBorder);
    m_bInRecalcLayout = FALSE;
}

BOOL CZUVIMDIChildWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    // The dock manager is asked first; the platform's usual command routing runs only if it
    // returns FALSE.
    return m_dockManager.OnBarsMenuCommand(nID, nCode, pExtra, pHandlerInfo) ||
           CMDIChildWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}
