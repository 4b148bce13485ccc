#include "uilib/docking/ZUVIMultiMiniFrameWnd.h"

#include "uilib/docking/ZUVIDockingControlBar.h"

IMPLEMENT_SERIAL(CZUVIMultiMiniFrameWnd, CZUVIMiniFrameWnd, VERSIONABLE_SCHEMA | 2)

BEGIN_MESSAGE_MAP(CZUVIMultiMiniFrameWnd, CZUVIMiniFrameWnd)
ON_WM_CREATE()
ON_WM_SIZING()
END_MESSAGE_MAP()

CZUVIMultiMiniFrameWnd::CZUVIMultiMiniFrameWnd()
{
    m_bHoldsToolbar = FALSE;
}

int CZUVIMultiMiniFrameWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CZUVIMiniFrameWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    m_barContainerManager.Create(this);
    return 0;
}

void CZUVIMultiMiniFrameWnd::OnSizing(UINT nSide, LPRECT lpRect)
{
    // Panes size freely: no toolbar rules here.
    CWnd::OnSizing(nSide, lpRect);
}

BOOL CZUVIMultiMiniFrameWnd::CanAcceptBar(const CZUVIBaseControlBar* pBar) const
{
    const CZUVIDockingControlBar* pPane = m_barContainerManager.GetFirstBar();
    return pBar != nullptr && pPane != nullptr && pPane->CanAcceptBar(pBar) && pBar->CanAcceptBar(pPane);
}

void CZUVIMultiMiniFrameWnd::AddBar(CZUVIBaseControlBar* pBar)
{
    auto* pPane = DYNAMIC_DOWNCAST(CZUVIDockingControlBar, pBar);
    if (pPane != nullptr && m_barContainerManager.GetBarCount() == 0)
    {
        m_barContainerManager.AddBarToList(pPane);
        CZUVIMiniFrameWnd::AddBar(pBar);
    }
    EnterRollUpMode();
}

void CZUVIMultiMiniFrameWnd::OnFrameMoved()
{
    if (!IsWindowVisible())
        return;
    CZUVIDockingControlBar* pSingle =
        m_barContainerManager.GetVisibleBarCount() == 1 ? m_barContainerManager.GetFirstVisibleBar() : nullptr;
    if (pSingle != nullptr)
    {
        pSingle->ShowCaption(FALSE);
        return;
    }
    if (CZUVIDockingControlBar* pFirst = m_barContainerManager.GetFirstBar())
        pFirst->ShowCaption(TRUE);
}

CWnd* CZUVIMultiMiniFrameWnd::GetBar() const
{
    if (CWnd* pNamed = CZUVIMiniFrameWnd::GetBar())
        return pNamed;
    if (CWnd* pVisible = m_barContainerManager.GetFirstVisibleBar())
        return pVisible;
    return m_barContainerManager.GetFirstBar();
}

CWnd* CZUVIMultiMiniFrameWnd::GetSingleBar() const
{
    return m_barContainerManager.GetFirstVisibleBar();
}

void CZUVIMultiMiniFrameWnd::GetBarCaption(CString& strCaption) const
{
    if (m_barContainerManager.GetVisibleBarCount() == 1)
    {
        m_barContainerManager.GetFirstVisibleBar()->GetWindowText(strCaption);
        return;
    }
    const CWinApp* pApp = AfxGetApp();
    strCaption = pApp != nullptr ? CString(pApp->m_pszAppName) : CString();
}

void CZUVIMultiMiniFrameWnd::RecalcLayout()
{
    // Until the tree lays itself out, its single pane fills the client area.
    if (m_barContainerManager.GetBarCount() == 1)
        CZUVIMiniFrameWnd::RecalcLayout();
}

BOOL CZUVIMultiMiniFrameWnd::AnyPaneRollsUp() const
{
    const CZUVIDockingControlBar* pPane = m_barContainerManager.GetFirstBar();
    return pPane != nullptr && (pPane->GetControlBarStyle() & RollUpBit) != 0;
}

void CZUVIMultiMiniFrameWnd::EnterRollUpMode()
{
    if (AnyPaneRollsUp())
        StartRollUp();
}

void CZUVIMultiMiniFrameWnd::LeaveRollUpMode()
{
    if (!AnyPaneRollsUp())
        StopRollUp();
}
