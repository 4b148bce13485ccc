/*
 * Answers questions the dock manager puts to its bars and carries out showing and moving them.
 * Some answers are constants, others come from the bar's class or its own virtual methods.
 */
#pragma once
// What the dock manager asks of the bars it lists.

#include "uilib/docking/ZUVIBaseControlBar.h"
#include "uilib/docking/ZUVIControlBar.h"

namespace dock_manager_bars
{
inline BOOL CanBeAttached(const CZUVIBaseControlBar* pBar)
{
    return pBar->CanFloat();
}

inline BOOL DocksInPaneLayout(const CZUVIBaseControlBar* pBar)
{
    // A bar that is not a CZUVIControlBar counts as a pane without being asked.
    return !pBar->IsKindOf(RUNTIME_CLASS(CZUVIControlBar)) || pBar->IsPaneKind();
}

inline BOOL IsAutoHideMode(const CZUVIBaseControlBar*)
{
    return FALSE;
}

inline BOOL AllowsDragging(const CZUVIControlBar*)
{
    return TRUE;
}

inline BOOL CanBeShown(const CZUVIBaseControlBar*)
{
    return TRUE;
}

inline void ShowBar(CZUVIBaseControlBar* pBar, BOOL bShow, BOOL bDelay, BOOL bActivate)
{
    pBar->ShowWindow(bShow ? (bActivate ? SW_SHOW : SW_SHOWNOACTIVATE) : SW_HIDE);
    // With bDelay the frame is not laid out here, so several bars can change before one
    // RecalcLayout.
    if (!bDelay)
    {
        if (CFrameWnd* pFrame = pBar->GetParentFrame())
            pFrame->RecalcLayout();
    }
}

inline HDWP SetBarWindowPos(CZUVIBaseControlBar* pBar, int x, int y, int cx, int cy, UINT nFlags, HDWP hdwp)
{
    if (hdwp != nullptr)
    {
        if (HDWP hNext = ::DeferWindowPos(hdwp, pBar->GetSafeHwnd(), nullptr, x, y, cx, cy, nFlags))
            return hNext;
    }
    // Reached without a batch or after DeferWindowPos failed. The null result makes a caller that
    // passes it on move its next bars directly too.
    pBar->SetWindowPos(nullptr, x, y, cx, cy, nFlags);
    return nullptr;
}
}  // namespace dock_manager_bars
