#include "uilib/frames/ZUVIMDIChildWnd.h"

IMPLEMENT_DYNCREATE(CZUVIMDIChildWnd, CMDIChildWnd)

BEGIN_MESSAGE_MAP(CZUVIMDIChildWnd, CMDIChildWnd)
ON_WM_CREATE()
ON_WM_DESTROY()
END_MESSAGE_MAP()

CZUVIMDIChildWnd::CZUVIMDIChildWnd() : m_Impl(this) {}

BOOL CZUVIMDIChildWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    m_dockManager.Create(this);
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
