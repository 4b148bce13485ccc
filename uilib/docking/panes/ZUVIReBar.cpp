/*
 * Wraps the common controls' rebar. Create makes the window, AddBar turns an existing child window
 * into a new last band, and GetBandBars goes the other way, from the bands' child handles back to
 * library bars. The bands live in the control alone, so it is asked for them each time.
 */
#include "uilib/docking/panes/ZUVIReBar.h"

#include "uilib/core/globals/ZUVIGlobalData.h"

#include <commctrl.h>

IMPLEMENT_DYNCREATE(CZUVIReBar, CZUVIControlBar)

BOOL CZUVIReBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID)
{
    // The rebar window class must be registered before CreateEx can name it.
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_COOL_CLASSES};
    ::InitCommonControlsEx(&controls);
    return CWnd::CreateEx(0, REBARCLASSNAMEW, nullptr, dwStyle, CRect(0, 0, 0, 0), pParentWnd, nID);
}

BOOL CZUVIReBar::AddBar(CWnd* pBar, LPCTSTR lpszText)
{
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
    // The bar's present size becomes the band's minimum and starting size, so size the bar first:
    // a window of 200 by 24 gives a band at least 200 wide and 24 high.
    band.cxMinChild = rect.Width();
    band.cyMinChild = rect.Height();
    band.cx = rect.Width();
    band.wID = UINT(pBar->GetDlgCtrlID());
    band.lpText = const_cast<LPWSTR>(lpszText);
    return SendMessage(RB_INSERTBANDW, WPARAM(-1), LPARAM(&band)) != 0;
}

namespace
{
constexpr UINT kOldBandInfoSize = 80;
}

void CZUVIReBar::GetBandBars(CWnd* pRebar, CObList& bars, CRuntimeClass* pRTCBarType)
{
    if (pRebar == nullptr || pRebar->GetSafeHwnd() == nullptr)
        return;
    const int nBands = int(pRebar->SendMessage(RB_GETBANDCOUNT));
    for (int i = 0; i < nBands; ++i)
    {
        REBARBANDINFOW band{};
        // The structure size the running common controls know (80 or 100 bytes in a 32-bit
        // build); taking it from this build's own structure keeps 64-bit builds right.
        const bool bOldControls = ZUVIGlobalData.GetRebarBandInfoSize() <= kOldBandInfoSize;
        band.cbSize = bOldControls ? REBARBANDINFOW_V3_SIZE : sizeof band;
        band.fMask = RBBIM_CHILD | RBBIM_CHILDSIZE | RBBIM_IDEALSIZE;
        if (!pRebar->SendMessage(RB_GETBANDINFOW, WPARAM(i), LPARAM(&band)))
            continue;
        // A child without a permanent MFC object, or of another class, gives null here and is left
        // out.
        auto* pBar = DYNAMIC_DOWNCAST(CZUVIBaseControlBar, CWnd::FromHandlePermanent(band.hwndChild));
        if (pBar != nullptr && (pRTCBarType == nullptr || pBar->GetRuntimeClass() == pRTCBarType))
            bars.AddTail(pBar);
    }
}
