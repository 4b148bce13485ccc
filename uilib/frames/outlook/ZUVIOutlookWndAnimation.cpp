// A clicked page change in the classic layout slides: the old page shrinks step by step while the
// page buttons between the two pages move over it, then the new page appears in its place.

#include "uilib/docking/layout/ZUVIDockManager.h"
#include "uilib/frames/outlook/ZUVIOutlookBar.h"
#include "uilib/frames/outlook/ZUVIOutlookWnd.h"

#include <algorithm>

namespace outlook_wnd_animation
{
constexpr int kStep = 30;
constexpr DWORD kStepPauseMs = 10;

}  // namespace outlook_wnd_animation

BOOL CZUVIOutlookWnd::CanAnimatePageChange(int nNewTab) const
{
    if (IsNavigationLayout() || !s_bEnablePageAnimation || m_iPressed < 0 || m_iPressed != m_iHighlighted ||
        ::GetSystemMetrics(SM_REMOTESESSION) != 0)
        return FALSE;
    CZUVIOutlookBar* pBar = GetParentOutlookBar();
    return pBar != nullptr && pBar->AllowPageAnimation(nNewTab);
}

void CZUVIOutlookWnd::AnimatePageChange(CWnd& wndOld, CWnd& wndNew, int nNewTab)
{
    using namespace outlook_wnd_animation;
    const int nOldTab = m_iActiveTab;
    const BOOL bScrollButtons = m_bScrollButtons;
    const BOOL bUpEnabled = m_btnScrollUp.IsWindowEnabled();
    const BOOL bDownEnabled = m_btnScrollDown.IsWindowEnabled();
    if (bScrollButtons)
        ShowScrollButtons(FALSE, bUpEnabled, bDownEnabled);
    const BOOL bClipChildren = (GetStyle() & WS_CLIPCHILDREN) != 0;
    ModifyStyle(WS_CLIPCHILDREN, 0);
    const BOOL bWasSuspended = CZUVIDockManager::s_bLayoutSuspended;
    CZUVIDockManager::s_bLayoutSuspended = TRUE;
    {
        // Up: the buttons between the pages slide down over the old page, which gives way at its top.
        const BOOL bUp = nNewTab < nOldTab;
        const int nStep = bUp ? kStep : -kStep;
        CRect rectOld;
        wndOld.GetWindowRect(rectOld);
        ScreenToClient(rectOld);
        const int nSteps = rectOld.Height() / kStep;
        for (int i = 0; i < nSteps; ++i)
        {
            if (bUp)
                rectOld.top += kStep;
            else
                rectOld.bottom -= kStep;
            wndOld.SetWindowPos(nullptr, rectOld.left, rectOld.top, rectOld.Width(), rectOld.Height(),
                                SWP_NOZORDER | SWP_NOACTIVATE);
            for (int nTab = std::min(nOldTab, nNewTab) + 1; nTab <= std::max(nOldTab, nNewTab); ++nTab)
                if (CZUVITabInfo* pTab = TabAt(nTab))
                    pTab->m_rect.OffsetRect(0, nStep);
            RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
            ::Sleep(kStepPauseMs);
        }
    }
    CZUVIDockManager::s_bLayoutSuspended = bWasSuspended;
    if (bScrollButtons)
        ShowScrollButtons(TRUE, bUpEnabled, bDownEnabled);
    if (bClipChildren)
        ModifyStyle(0, WS_CLIPCHILDREN);
    wndOld.ShowWindow(SW_HIDE);
    m_iActiveTab = nNewTab;
    RecalcLayout();
    if (CZUVIOutlookBar* pBar = GetParentOutlookBar())
        pBar->OnAfterPageAnimation(nNewTab);
    wndNew.SetWindowPos(&CWnd::wndTop, m_rectPage.left, m_rectPage.top, m_rectPage.Width(), m_rectPage.Height(),
                        SWP_NOACTIVATE | SWP_SHOWWINDOW);
    wndNew.RedrawWindow();
}
