/*
 * Ties the platform's MDI frame to two members that do the work: m_Impl follows the frame's life,
 * and m_dockManager holds the dock sides and docks the bars. PreCreateWindow links the two,
 * OnCreate registers the frame, and OnDestroy takes it off again. The MDI tab calls only store
 * flags and parameters, then ask RecalcLayout to lay the frame out anew.
 */
#include "uilib/frames/ZUVIMDIFrameWnd.h"

IMPLEMENT_DYNCREATE(CZUVIMDIFrameWnd, CMDIFrameWnd)

BEGIN_MESSAGE_MAP(CZUVIMDIFrameWnd, CMDIFrameWnd)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_WM_CLOSE()
END_MESSAGE_MAP()

CZUVIMDIFrameWnd::CZUVIMDIFrameWnd() : m_Impl(this) {}

BOOL CZUVIMDIFrameWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    // Both links are made before the base creates the window, so that m_Impl already has its dock
    // manager when OnCreate and the later part of LoadFrame use it.
    m_dockManager.SetDockSiteFrame(this);
    m_Impl.SetDockManager(&m_dockManager);
    return CMDIFrameWnd::PreCreateWindow(cs);
}

BOOL CZUVIMDIFrameWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, CCreateContext* pContext)
{
    m_Impl.OnBeforeLoadFrame(nIDResource);
    if (!CMDIFrameWnd::LoadFrame(nIDResource, dwDefaultStyle, pParentWnd, pContext))
        return FALSE;
    m_Impl.OnLoadFrame();
    return TRUE;
}

int CZUVIMDIFrameWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CMDIFrameWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    m_Impl.RegisterFrame();
    m_Impl.TakeThemeSkinning();
    return 0;
}

BOOL CZUVIMDIFrameWnd::AddControlBar(CZUVIBaseControlBar* pBar)
{
    return m_Impl.AddControlBar(pBar);
}

void CZUVIMDIFrameWnd::OnDestroy()
{
    // Runs before the base handler, while the frame's window handle is still valid.
    m_Impl.UnregisterFrame();
    CMDIFrameWnd::OnDestroy();
}

void CZUVIMDIFrameWnd::OnClose()
{
    m_Impl.OnCloseFrame();
    CMDIFrameWnd::OnClose();
}

void CZUVIMDIFrameWnd::EnableMDITabs(BOOL bEnable, const CZUVIMDITabParameters& params)
{
    m_bMDITabs = bEnable;
    if (bEnable)
    {
        // Enabling one mode clears the other. Disabling leaves the other flag and the stored
        // parameters as they are.
        m_bMDITabbedGroups = FALSE;
        m_mdiTabParams = params;
    }
    RecalcLayout();
}

void CZUVIMDIFrameWnd::EnableMDITabbedGroups(BOOL bEnable, const CZUVIMDITabParameters& params)
{
    m_bMDITabbedGroups = bEnable;
    if (bEnable)
    {
        m_bMDITabs = FALSE;
        m_mdiTabParams = params;
    }
    RecalcLayout();
}

BOOL CZUVIMDIFrameWnd::EnableDocking(DWORD dwDockStyle)
{
    return m_dockManager.EnableDockingSides(dwDockStyle);
}

BOOL CZUVIMDIFrameWnd::EnableAutoHideBars(DWORD dwDockStyle, int nOption)
{
    return m_dockManager.EnableAutoHideSides(dwDockStyle, nOption);
}

void CZUVIMDIFrameWnd::DockControlBar(CZUVIBaseControlBar* pBar, UINT nDockBarID, LPCRECT lpRect)
{
    m_dockManager.DockControlBar(pBar, nDockBarID, lpRect);
}

void CZUVIMDIFrameWnd::RecalcLayout(BOOL)
{
    // Placing bars can ask for another layout, so a nested call is dropped, as is one made before
    // the window exists.
    if (m_bInRecalcLayout || GetSafeHwnd() == nullptr)
        return;
    m_bInRecalcLayout = TRUE;
    m_Impl.RecalcLayout(m_rectBorder);
    m_bInRecalcLayout = FALSE;
}

BOOL CZUVIMDIFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    // The base sees the command only when the bars menu has not handled it.
    return m_dockManager.OnBarsMenuCommand(nID, nCode, pExtra, pHandlerInfo) ||
           CMDIFrameWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}
