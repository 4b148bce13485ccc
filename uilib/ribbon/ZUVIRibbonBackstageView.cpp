#include "uilib/ribbon/ZUVIRibbonBackstageView.h"

#include "uilib/ribbon/ZUVIRibbonBar.h"

IMPLEMENT_DYNAMIC(CZUVIRibbonBackstageView, CZUVIRibbonPanelMenuBar)

BEGIN_MESSAGE_MAP(CZUVIRibbonBackstageView, CZUVIRibbonPanelMenuBar)
ON_WM_CLOSE()
END_MESSAGE_MAP()

// The view shows its own copy of the panel, as every popup of the ribbon does.
CZUVIRibbonBackstageView::CZUVIRibbonBackstageView(CZUVIRibbonBar* pBar, CZUVIRibbonPanel* pPanel)
    : CZUVIRibbonPanelMenuBar(pPanel), m_pRibbonBar(pBar)
{
}

BOOL CZUVIRibbonBackstageView::CreateView()
{
    CWnd* pFrame = m_pRibbonBar != nullptr ? m_pRibbonBar->GetParent() : nullptr;
    if (pFrame == nullptr || pFrame->GetSafeHwnd() == nullptr)
        return FALSE;
    CRect rect;
    pFrame->GetClientRect(rect);
    const LPCTSTR lpszClass =
        AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursor(nullptr, IDC_ARROW), HBRUSH(COLOR_WINDOW + 1));
    if (!CWnd::CreateEx(0, lpszClass, L"", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS, rect, pFrame, 0))
        return FALSE;
    SetWindowPos(&CWnd::wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    return TRUE;
}

void CZUVIRibbonBackstageView::OnClose()
{
    DestroyWindow();
}

void CZUVIRibbonBackstageView::PostNcDestroy()
{
    delete this;
}
