#include "uilib/docking/ZUVIMultiMiniFrameWnd.h"

#include "uilib/docking/ZUVIDockingControlBar.h"

IMPLEMENT_SERIAL(CZUVIMultiMiniFrameWnd, CZUVIMiniFrameWnd, VERSIONABLE_SCHEMA | 2)

BEGIN_MESSAGE_MAP(CZUVIMultiMiniFrameWnd, CZUVIMiniFrameWnd)
ON_WM_CREATE()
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
