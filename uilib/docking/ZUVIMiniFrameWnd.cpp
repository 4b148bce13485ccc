/*
 * Runs a floating frame that refers to its bar by window handle. OnCreate and OnDestroy keep
 * s_liveFrames in step with the existing windows so that RedrawAll can reach them. The kind of bar
 * held sets the border width, from which the caption rectangle is built.
 */
#include "uilib/docking/ZUVIMiniFrameWnd.h"

#include "uilib/bars/ZUVIToolBar.h"
#include "uilib/docking/ZUVICaptionButton.h"

#include <algorithm>

IMPLEMENT_SERIAL(CZUVIMiniFrameWnd, CWnd, VERSIONABLE_SCHEMA | 2)

BEGIN_MESSAGE_MAP(CZUVIMiniFrameWnd, CWnd)
ON_WM_CREATE()
ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace
{
constexpr int kToolbarFrameBorder = 3;
constexpr int kPaneFrameBorder = 4;
}  // namespace

std::vector<CZUVIMiniFrameWnd*> CZUVIMiniFrameWnd::s_liveFrames;

int CZUVIMiniFrameWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    UpdateCaptionMetrics();
    s_liveFrames.push_back(this);
    return 0;
}

void CZUVIMiniFrameWnd::OnDestroy()
{
    // Taken off the list while the object still exists, so RedrawAll does not meet a dead pointer.
    std::erase(s_liveFrames, this);
    CWnd::OnDestroy();
}

void CZUVIMiniFrameWnd::RedrawAll()
{
    for (CZUVIMiniFrameWnd* pFrame : s_liveFrames)
        pFrame->RedrawWindow(nullptr, nullptr,
                             RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW | RDW_FRAME);
}

CWnd* CZUVIMiniFrameWnd::GetBar() const
{
    // FromHandlePermanent finds only existing CWnd objects and makes no temporary wrapper.
    return m_hBar != nullptr ? CWnd::FromHandlePermanent(m_hBar) : nullptr;
}

int CZUVIMiniFrameWnd::HasBar() const
{
    // A handle whose window is gone counts as no bar.
    return ::IsWindow(m_hBar) ? 1 : 0;
}

CWnd* CZUVIMiniFrameWnd::GetSingleBar() const
{
    return HasBar() == 1 ? GetBar() : nullptr;
}

BOOL CZUVIMiniFrameWnd::HoldsPaneKind() const
{
    const auto* pBar = DYNAMIC_DOWNCAST(CZUVIBaseControlBar, GetBar());
    return pBar != nullptr && pBar->IsPaneKind();
}

void CZUVIMiniFrameWnd::UpdateCaptionMetrics()
{
    m_nCaptionHeight = std::max<int>(::GetSystemMetrics(SM_CYSMCAPTION), CZUVICaptionButton::GetSize().cy);
}

void CZUVIMiniFrameWnd::GetCaptionRect(CRect& rectCaption) const
{
    CRect rectBorder;
    CalcBorderSize(rectBorder);
    CRect rectWindow;
    GetWindowRect(&rectWindow);
    // Relative to the window's corner, not the screen: a window 200 wide with borders of 4 gives x
    // 4 to 196.
    rectCaption.SetRect(rectBorder.left, rectBorder.top, rectWindow.Width() - rectBorder.right,
                        rectBorder.top + GetCaptionHeight());
}

void CZUVIMiniFrameWnd::CalcBorderSize(CRect& rectBorder) const
{
    const CWnd* pBar = GetBar();
    // While no bar can be found, m_bHoldsToolbar decides the border.
    const BOOL bToolbar = pBar != nullptr ? pBar->IsKindOf(RUNTIME_CLASS(CZUVIToolBar)) : m_bHoldsToolbar;
    const int nBorder = bToolbar ? kToolbarFrameBorder : kPaneFrameBorder;
    rectBorder.SetRect(nBorder, nBorder, nBorder, nBorder);
}
