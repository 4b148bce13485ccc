/*
 * Keeps a list of pane windows and stretches the active one over the client area while hiding the
 * rest. AddTab and OnSize both finish in PlacePanes.
 */
#include "uilib/frames/ZUVIOutlookBar.h"

IMPLEMENT_DYNAMIC(CZUVIOutlookBar, CZUVIWnd)

BEGIN_MESSAGE_MAP(CZUVIOutlookBar, CZUVIWnd)
ON_WM_SIZE()
ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

BOOL CZUVIOutlookBar::Create(LPCTSTR lpszCaption, CWnd* pParentWnd, const RECT& rect, UINT nID, DWORD dwStyle)
{
    LPCTSTR lpszClass = AfxRegisterWndClass(0, ::LoadCursor(nullptr, IDC_ARROW));
    // Keeps only the general window styles in the high word: 0x50000001 becomes 0x50000000.
    return CWnd::Create(lpszClass, lpszCaption, (dwStyle & 0xFFFF0000) | WS_CLIPCHILDREN, rect, pParentWnd, nID);
}

void CZUVIOutlookBar::AddTab(CWnd* pPane, BOOL bVisible, BOOL bActivate, BOOL)
{
    if (pPane == nullptr || pPane->GetSafeHwnd() == nullptr)
        return;
    if (pPane->GetParent() != this)
        pPane->SetParent(this);
    m_panes.push_back(pPane);
    // The first pane becomes active even if bActivate is FALSE, because m_nActive starts at -1.
    if (bActivate || m_nActive < 0)
        m_nActive = int(m_panes.size()) - 1;
    pPane->ShowWindow(bVisible ? SW_SHOWNOACTIVATE : SW_HIDE);
    PlacePanes();
}

void CZUVIOutlookBar::PlacePanes()
{
    CRect client;
    GetClientRect(client);
    for (size_t i = 0; i < m_panes.size(); ++i)
    {
        if (int(i) == m_nActive)
            m_panes[i]->SetWindowPos(nullptr, client.left, client.top, client.Width(), client.Height(),
                                     SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
        else
            m_panes[i]->ShowWindow(SW_HIDE);
    }
}

void CZUVIOutlookBar::OnSize(UINT nType, int cx, int cy)
{
    CZUVIWnd::OnSize(nType, cx, cy);
    PlacePanes();
}

BOOL CZUVIOutlookBar::OnEraseBkgnd(CDC*)
{
    // Claims the background as erased, which avoids flicker behind the pane.
    return TRUE;
}
