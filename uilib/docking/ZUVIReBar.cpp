/*
 * Wraps the common-controls rebar and inserts existing windows into it as bands.
 */
#include "uilib/docking/ZUVIReBar.h"

#include <commctrl.h>

IMPLEMENT_DYNCREATE(CZUVIReBar, CZUVIControlBar)

BOOL CZUVIReBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID)
{
    // The rebar window class must be registered before CreateEx can use it.
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_COOL_CLASSES};
    ::InitCommonControlsEx(&controls);
    return CWnd::CreateEx(0, REBARCLASSNAMEW, nullptr, dwStyle, CRect(0, 0, 0, 0), pParentWnd, nID);
}

BOOL CZUVIReBar::AddBar(CWnd* pBar, LPCTSTR lpszText)
{
    // The child needs a window already, as its current size becomes both the band's minimum and
    // its first width.
    if (pBar == nullptr || pBar->GetSafeHwnd() == nullptr)
        return FALSE;
    CRect rect;
    pBar->GetWindowRect(rect);
    REBARBANDINFOW band{};
    band.cbSize = sizeof band;
    band.fMask =
        RBBIM_CHILD | RBBIM_CHILDSIZE | RBBIM_SIZE | RBBIM_ID | RBBIM_STYLE | (lpszText != nullptr ? RBBIM_TEXT : 0);
    band.fStyle = RBBS_GRIPPERALWAYS;
    band.hwndChild = pBar->GetSafeHwnd();
    band.cxMinChild = rect.Width();
    band.cyMinChild = rect.Height();
    band.cx = rect.Width();
    band.wID = UINT(pBar->GetDlgCtrlID());
    band.lpText = const_cast<LPWSTR>(lpszText);
    // Index -1 appends the band at the end.
    return SendMessage(RB_INSERTBANDW, WPARAM(-1), LPARAM(&band)) != 0;
}
