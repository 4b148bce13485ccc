/*
 * Gives a docking pane its caption band. ShowCaption stores the content height and forces a frame
 * change, on which OnNcCalcSize takes GetCaptionHeight off the top of the client area.
 * HitTestForDocking uses the same height, so the reserved space and the caption hit area stay in
 * step.
 */
#include "uilib/docking/ZUVIDockingControlBar.h"

#include "uilib/core/ZUVIGlobalData.h"
#include "uilib/docking/ZUVICaptionButton.h"
#include "uilib/docking/ZUVIMultiMiniFrameWnd.h"
#include "uilib/drawing/ZUVIVisualManager.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CZUVIDockingControlBar, CZUVIControlBar)

BEGIN_MESSAGE_MAP(CZUVIDockingControlBar, CZUVIControlBar)
ON_WM_NCCALCSIZE()
END_MESSAGE_MAP()

namespace
{
constexpr int kPaneCaptionTextMargin = 2;
}

BOOL CZUVIDockingControlBar::CanAcceptBar(const CZUVIBaseControlBar* pBar) const
{
    if (pBar == nullptr || !pBar->IsKindOf(RUNTIME_CLASS(CZUVIDockingControlBar)))
        return FALSE;
    return IsDocked() || IsInMultiFloatingFrame();
}

BOOL CZUVIDockingControlBar::IsInMultiFloatingFrame() const
{
    // A pane outside any floating frame gives a null pointer here, which the downcast passes
    // through, so the answer is FALSE.
    return DYNAMIC_DOWNCAST(CZUVIMultiMiniFrameWnd, GetParentMiniFrame()) != nullptr;
}

int CZUVIDockingControlBar::GetCaptionHeight() const
{
    if (IsFloating() || m_nCaptionContentHeight == 0)
        return 0;
    CZUVIVisualManager* pTheme = CZUVIVisualManager::GetCurrentManager();
    return pTheme->GetDockingPaneCaptionExtraHeight() + pTheme->GetCaptionButtonExtraSize().cy +
           m_nCaptionContentHeight;
}

void CZUVIDockingControlBar::ShowCaption(BOOL bShow)
{
    m_nCaptionContentHeight = 0;
    if (bShow && m_bHasCaption)
    {
        // The taller of text and button wins: a text height of 13 gives 4 + 13 + 3 = 20, which
        // beats a button of 15.
        m_nCaptionContentHeight =
            std::max<int>(2 * kPaneCaptionTextMargin + ZUVIGlobalData.textHeight + 3, CZUVICaptionButton::GetSize().cy);
    }
    // SWP_FRAMECHANGED makes Windows send WM_NCCALCSIZE, without which the client area would keep
    // its old top. Before the window exists only the height is stored.
    if (GetSafeHwnd() != nullptr)
        SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

void CZUVIDockingControlBar::GetTabAreas(CRect& rectTop, CRect& rectBottom) const
{
    rectTop.SetRectEmpty();
    rectBottom.SetRectEmpty();
}

int CZUVIDockingControlBar::HitTestForDocking(CPoint ptScreen, BOOL bDetectCaption) const
{
    CRect rectWindow;
    GetWindowRect(&rectWindow);
    if (!rectWindow.PtInRect(ptScreen))
        return HitNowhere;
    CRect rectClient;
    GetClientRect(&rectClient);
    ClientToScreen(&rectClient);
    // The client area is tested first, so the caption check below sees only points in the
    // non-client part.
    if (rectClient.PtInRect(ptScreen))
        return HitClient;
    if (IsFloating())
        return HitDefault;
    CRect rectCaption = rectWindow;
    rectCaption.top += 1;
    rectCaption.bottom = rectCaption.top + GetCaptionHeight();
    if (rectCaption.PtInRect(ptScreen))
        return bDetectCaption ? HitCaption : HitClient;
    return HitDefault;
}

void CZUVIDockingControlBar::OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp)
{
    CZUVIControlBar::OnNcCalcSize(bCalcValidRects, lpncsp);
    // Added after the base class has set its own borders, so the caption lies below them.
    lpncsp->rgrc[0].top += GetCaptionHeight();
}
