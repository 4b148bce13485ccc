/*
 * Runs the life of the backstage window, a child of the ribbon's frame. CreateView puts the bar in
 * backstage mode, creates the window and gives it the focus; Esc or WM_CLOSE leads to
 * DestroyWindow, OnDestroy gives the bar its normal state back, and PostNcDestroy frees the
 * object. The view must therefore be created with new, and its pointer is dead once the window has
 * gone.
 */
#include "uilib/ribbon/ZUVIRibbonBackstageView.h"

#include "uilib/ribbon/ZUVIRibbonBar.h"
#include "uilib/ribbon/ZUVIRibbonMainButton.h"

IMPLEMENT_DYNAMIC(CZUVIRibbonBackstageView, CZUVIRibbonPanelMenuBar)

BEGIN_MESSAGE_MAP(CZUVIRibbonBackstageView, CZUVIRibbonPanelMenuBar)
ON_WM_CLOSE()
ON_WM_DESTROY()
END_MESSAGE_MAP()

// The view shows its own copy of the panel, as every popup of the ribbon does.
CZUVIRibbonBackstageView::CZUVIRibbonBackstageView(CZUVIRibbonBar* pBar, CZUVIRibbonPanel* pPanel)
    : CZUVIRibbonPanelMenuBar(pPanel), m_pRibbonBar(pBar)
{
}

// Without a visible bar the view takes the whole client area.
CRect CZUVIRibbonBackstageView::ViewRect(CWnd* pFrame) const
{
    CRect rect;
    pFrame->GetClientRect(rect);
    if (m_pRibbonBar->GetSafeHwnd() == nullptr || !m_pRibbonBar->IsWindowVisible())
        return rect;
    CRect rectBar;
    m_pRibbonBar->GetWindowRect(rectBar);
    pFrame->ScreenToClient(rectBar);
    // The band is in the bar's own coordinates, so the bar's top is added. The minimum keeps a low
    // frame from turning the rectangle upside down: a band ending at 55 in a client area 40 high
    // gives top 40 and no height.
    rect.top = std::min(int(rect.bottom), int(rectBar.top + m_pRibbonBar->GetBackstageBandRect().bottom));
    return rect;
}

BOOL CZUVIRibbonBackstageView::CreateView()
{
    CWnd* pFrame = m_pRibbonBar != nullptr ? m_pRibbonBar->GetParent() : nullptr;
    if (pFrame == nullptr || pFrame->GetSafeHwnd() == nullptr)
        return FALSE;
    m_pRibbonBar->SetBackstageMode(TRUE);
    const LPCTSTR lpszClass =
        AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursor(nullptr, IDC_ARROW), HBRUSH(COLOR_WINDOW + 1));
    if (!CWnd::CreateEx(0, lpszClass, L"", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS, ViewRect(pFrame),
                        pFrame, 0))
    {
        m_pRibbonBar->SetBackstageMode(FALSE);
        return FALSE;
    }
    SetWindowPos(&CWnd::wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    // Esc reaches the view.
    SetFocus();
    return TRUE;
}

LRESULT CZUVIRibbonBackstageView::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_KEYDOWN && wParam == VK_ESCAPE)
    {
        // Posted rather than sent, so the window and this object aren't destroyed while the key
        // message is still being handled.
        PostMessage(WM_CLOSE);
        return 0;
    }
    return CZUVIRibbonPanelMenuBar::WindowProc(message, wParam, lParam);
}

void CZUVIRibbonBackstageView::OnClose()
{
    DestroyWindow();
}

// The ribbon body comes back and the application button is no longer dropped down.
void CZUVIRibbonBackstageView::OnDestroy()
{
    CZUVIRibbonPanelMenuBar::OnDestroy();
    // The bar's window may already be gone when the whole frame closes; then there is nothing to
    // restore.
    if (m_pRibbonBar == nullptr || m_pRibbonBar->GetSafeHwnd() == nullptr)
        return;
    if (CZUVIRibbonMainButton* pButton = m_pRibbonBar->GetMainButton())
        pButton->SetDroppedDown(FALSE);
    m_pRibbonBar->SetBackstageMode(FALSE);
    m_pRibbonBar->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
}

void CZUVIRibbonBackstageView::PostNcDestroy()
{
    // The window's last message has been handled by now, so the object can go.
    delete this;
}
