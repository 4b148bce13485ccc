// Dragging a document tab: within the bar it reorders the tabs, outside it (when the frame lets
// documents go) a picture of the tab follows the cursor and the drop moves the document into the
// frame under the cursor or into a new frame of its own.

#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/frames/frame/ZUVIFrameImpl.h"
#include "uilib/frames/mdi/ZUVIMDIChildWnd.h"
#include "uilib/frames/mdi/ZUVIMDIFrameWnd.h"
#include "uilib/frames/mdi/ZUVIMainClientAreaWnd.h"
#include "uilib/ribbon/bar/ZUVIRibbonBar.h"
#include "uilib/ribbon/caption/ZUVIRibbonCaptionMDITabs.h"
#include "uilib/ribbon/caption/ZUVIRibbonCaptionTabDragWnd.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace ribbon_caption_mdi_tabs_drag
{
// A drag nobody ends (a lost button release) gives the thread back after this long.
constexpr DWORD kDragTimeout = 120000;

CZUVIMDIFrameWnd* FrameUnderCursor(CPoint ptScreen)
{
    for (CFrameWnd* pFrame : CZUVIFrameImpl::GetFrameList())
    {
        auto* pMDIFrame = DYNAMIC_DOWNCAST(CZUVIMDIFrameWnd, pFrame);
        CRect rect;
        if (pMDIFrame == nullptr || pMDIFrame->GetSafeHwnd() == nullptr)
            continue;
        pMDIFrame->GetWindowRect(rect);
        if (rect.PtInRect(ptScreen))
            return pMDIFrame;
    }
    return nullptr;
}

// Moved further than the system's drag size (at least 2 pixels) from the press.
BOOL IsBeyondDragSize(CPoint point, CPoint ptStart)
{
    const int cx = std::max(2, ::GetSystemMetrics(SM_CXDRAG));
    const int cy = std::max(2, ::GetSystemMetrics(SM_CYDRAG));
    return std::abs(point.x - ptStart.x) > cx || std::abs(point.y - ptStart.y) > cy;
}
}  // namespace ribbon_caption_mdi_tabs_drag

using namespace ribbon_caption_mdi_tabs_drag;

struct CZUVIRibbonCaptionMDITabs::TabDrag
{
    CZUVIRibbonBar* pBar = nullptr;
    CZUVIRibbonCaptionMDITab* pTab = nullptr;
    CPoint ptStart;
    int nOffset = 0;
    int nStartIndex = -1;
    CRect rectZone;
    CZUVIMDIFrameWnd* pOwnFrame = nullptr;
    BOOL bCanDragOut = FALSE;
    BOOL bStarted = FALSE;
    BOOL bCancelled = FALSE;
    BOOL bEscaped = FALSE;
    BOOL bOutside = FALSE;
    CZUVIMDIFrameWnd* pTargetFrame = nullptr;
    std::unique_ptr<CZUVIRibbonCaptionTabDragWnd> pDragWnd;

    void HideDragWnd() const
    {
        if (pDragWnd != nullptr && pDragWnd->GetSafeHwnd() != nullptr)
            pDragWnd->ShowWindow(SW_HIDE);
    }
};

int CZUVIRibbonCaptionMDITabs::IndexOf(const CZUVIRibbonCaptionMDITab* pTab) const
{
    for (int i = 0; i < GetTabsNum(); ++i)
        if (GetTab(i) == pTab)
            return i;
    return -1;
}

void CZUVIRibbonCaptionMDITabs::DragTab(CPoint point, CZUVIRibbonCaptionMDITab* pTab)
{
    CZUVIRibbonBar* pBar = GetParentRibbonBar();
    if (pBar == nullptr || pBar->GetSafeHwnd() == nullptr || AfxGetThread() == nullptr || IndexOf(pTab) < 0)
        return;
    TabDrag drag;
    drag.pBar = pBar;
    drag.pTab = pTab;
    drag.ptStart = point;
    drag.nOffset = point.x - pTab->GetRect().left;
    drag.nStartIndex = IndexOf(pTab);
    pBar->GetClientRect(drag.rectZone);
    drag.rectZone.InflateRect(ZUVIGlobalUtils.ScaleForDpi(7), ZUVIGlobalUtils.ScaleForDpi(7));
    if (m_pClientArea != nullptr && m_pClientArea->GetSafeHwnd() != nullptr)
        drag.pOwnFrame = DYNAMIC_DOWNCAST(CZUVIMDIFrameWnd, m_pClientArea->GetParent());
    drag.bCanDragOut = drag.pOwnFrame != nullptr && drag.pOwnFrame->AreDetachedFramesEnabled();
    m_bDragging = TRUE;

    const HWND hBar = pBar->GetSafeHwnd();
    RunDragLoop(drag, hBar);
    // The bar and this row go together: nothing is left to tidy once the bar is gone.
    if (::IsWindow(hBar))
        FinishDrag(drag);
}

void CZUVIRibbonCaptionMDITabs::RunDragLoop(TabDrag& drag, HWND hBar)
{
    CWinThread* pThread = AfxGetThread();
    const DWORD dwDeadline = ::GetTickCount() + kDragTimeout;
    while (::IsWindow(hBar) && m_bDragging && ::GetTickCount() < dwDeadline)
    {
        // Another window took the mouse away: the drag is over, and what comes next is theirs.
        if (drag.bStarted && ::GetCapture() != hBar)
        {
            drag.bCancelled = TRUE;
            drag.HideDragWnd();
            return;
        }
        // The message looked at is the one handled: a pump fetching afresh could dispatch an
        // Escape or a release queued meanwhile past the drag.
        MSG msg;
        if (!::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
        {
            ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
            continue;
        }
        if (msg.message == WM_QUIT)
        {
            ::PostQuitMessage(int(msg.wParam));
            return;
        }
        if (EndsDrag(msg, drag))
            return;
        if (msg.message == WM_MOUSEMOVE)
            OnDragMove(drag);
        if (!pThread->PreTranslateMessage(&msg))
        {
            ::TranslateMessage(&msg);
            ::DispatchMessageW(&msg);
        }
    }
}

BOOL CZUVIRibbonCaptionMDITabs::EndsDrag(const MSG& msg, TabDrag& drag)
{
    switch (msg.message)
    {
    case WM_CANCELMODE:
        drag.bCancelled = TRUE;
        drag.HideDragWnd();
        return TRUE;
    case WM_LBUTTONUP:
        drag.HideDragWnd();
        return TRUE;
    case WM_KEYDOWN:
        drag.bEscaped = drag.bCancelled = msg.wParam == VK_ESCAPE;
        return drag.bEscaped;
    default:
        return FALSE;
    }
}

void CZUVIRibbonCaptionMDITabs::OnDragMove(TabDrag& drag)
{
    CPoint ptScreen;
    ::GetCursorPos(&ptScreen);
    CPoint point = ptScreen;
    drag.pBar->ScreenToClient(&point);
    if (!drag.bStarted)
    {
        if (!IsBeyondDragSize(point, drag.ptStart))
            return;
        drag.bStarted = TRUE;
        drag.pBar->SetCapture();
    }
    drag.bOutside = !drag.rectZone.PtInRect(point);
    if (!drag.bOutside)
    {
        drag.HideDragWnd();
        drag.pTargetFrame = nullptr;
        auto* pTarget = DYNAMIC_DOWNCAST(CZUVIRibbonCaptionMDITab, HitTest(point));
        if (pTarget != nullptr && pTarget != drag.pTab)
            MoveTab(point.x, point.y, drag.nOffset, drag.pTab, pTarget);
        return;
    }
    if (!drag.bCanDragOut)
        return;
    if (drag.pDragWnd == nullptr || drag.pDragWnd->GetSafeHwnd() == nullptr)
    {
        drag.pDragWnd = std::make_unique<CZUVIRibbonCaptionTabDragWnd>();
        if (!drag.pDragWnd->Create(drag.pTab))
            return;
    }
    drag.pDragWnd->MoveToCursor();
    drag.pTargetFrame = FrameUnderCursor(ptScreen);
}

void CZUVIRibbonCaptionMDITabs::MoveTab(int x, int y, int nOffset, CZUVIRibbonCaptionMDITab* pTab,
                                        CZUVIRibbonCaptionMDITab* pTarget)
{
    const int nFrom = IndexOf(pTab);
    const int nTo = IndexOf(pTarget);
    if (nFrom == nTo || nFrom < 0 || nTo < 0)
        return;
    MoveTabTo(nFrom, nTo);
    RecalcBarLayout();
    if (pTab->GetRect().PtInRect(CPoint(x, y)))
        return;
    // The cursor stays on the dragged tab, where the press took it.
    CPoint ptCursor(pTab->GetRect().left + nOffset, y);
    GetParentRibbonBar()->ClientToScreen(&ptCursor);
    ::SetCursorPos(ptCursor.x, ptCursor.y);
}

void CZUVIRibbonCaptionMDITabs::FinishDrag(TabDrag& drag)
{
    if (drag.bStarted)
    {
        if (::GetCapture() == drag.pBar->GetSafeHwnd())
            ::ReleaseCapture();
        if (drag.pDragWnd != nullptr && drag.pDragWnd->GetSafeHwnd() != nullptr)
            drag.pDragWnd->DestroyWindow();
    }
    if (drag.bStarted && drag.bEscaped && IndexOf(drag.pTab) != drag.nStartIndex)
    {
        MoveTabTo(IndexOf(drag.pTab), drag.nStartIndex);
        RecalcBarLayout();
    }
    else if (drag.bStarted && !drag.bCancelled && drag.bOutside && drag.bCanDragOut)
        DropOutside(drag);
    for (int i = 0; i < GetTabsNum(); ++i)
    {
        GetTab(i)->SetPressed(FALSE);
        GetTab(i)->SetHighlighted(FALSE);
    }
    // The press that started the drag ended here: the bar drops it and paints everything afresh.
    drag.pBar->SetElementsInvalidated();
    drag.pBar->Invalidate();
    m_bDragging = FALSE;
}

void CZUVIRibbonCaptionMDITabs::DropOutside(TabDrag& drag)
{
    auto* pChild = DYNAMIC_DOWNCAST(CZUVIMDIChildWnd, CWnd::FromHandlePermanent(drag.pTab->GetChildHwnd()));
    if (pChild == nullptr)
        return;
    if (drag.pTargetFrame != nullptr)
    {
        if (drag.pTargetFrame != drag.pOwnFrame)
            drag.pTargetFrame->MoveChildToDetachedFrame(pChild);
        return;
    }
    // The only document stays where it is: a new frame for it would leave this one empty.
    if (GetTabsNum() < 2)
        return;
    CRect rectChild;
    pChild->GetWindowRect(rectChild);
    const int cxFrame = ::GetSystemMetrics(SM_CXFRAME);
    const int cyFrame = ::GetSystemMetrics(SM_CYFRAME);
    const int cyCaption = ::GetSystemMetrics(SM_CYCAPTION);
    CPoint ptCursor;
    ::GetCursorPos(&ptCursor);
    const CRect rectFrame(CPoint(ptCursor.x - 2 * cxFrame, ptCursor.y - cyCaption / 2),
                          CSize(rectChild.Width() + 2 * cxFrame, rectChild.Height() + 2 * cyFrame + cyCaption));
    if (drag.pOwnFrame->CreateDetachedFrame(pChild, rectFrame) != nullptr)
        SetActiveTab(0);
}
