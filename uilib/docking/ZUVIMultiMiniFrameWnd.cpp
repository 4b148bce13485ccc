/*
 * Runs a floating frame whose panes live in a container tree, m_barContainerManager, while the
 * base frame keeps the handle of one named pane. Members that add, remove or swap panes change the
 * tree and then re-check roll-up mode, since it depends on the panes now held. Layout goes through
 * RecalcLayout, which fits the tree to the client area. An emptied frame isn't destroyed on the
 * spot: RemoveBar, RestoreFromState and CloseMiniFrame post ZUVIMSG_CHECKEMPTYMINIFRAME, and its
 * handler destroys or hides the frame once the caller has returned.
 */
#include "uilib/docking/ZUVIMultiMiniFrameWnd.h"

#include "uilib/core/ZUVIGlobalUtils.h"
#include "uilib/core/ZUVIRegisteredMessages.h"
#include "uilib/docking/ZUVIDockManager.h"
#include "uilib/docking/ZUVIDockingControlBar.h"

#include <algorithm>

// VERSIONABLE_SCHEMA lets CArchive hand over objects stored under another schema number instead of
// throwing.
IMPLEMENT_SERIAL(CZUVIMultiMiniFrameWnd, CZUVIMiniFrameWnd, VERSIONABLE_SCHEMA | 2)

BEGIN_MESSAGE_MAP(CZUVIMultiMiniFrameWnd, CZUVIMiniFrameWnd)
ON_WM_CREATE()
ON_WM_SIZING()
ON_WM_GETMINMAXINFO()
ON_WM_SETFOCUS()
ON_REGISTERED_MESSAGE(ZUVIMSG_CHECKEMPTYMINIFRAME, &CZUVIMultiMiniFrameWnd::OnCheckEmptyMiniFrame)
ON_REGISTERED_MESSAGE(RUVO_CHANGEVISUALMANAGER, &CZUVIMultiMiniFrameWnd::OnChangeVisualManager)
END_MESSAGE_MAP()

namespace multi_mini_frame
{
// Room for the windows one layout of the tree moves.
constexpr int kLayoutBatch = 20;
}  // namespace multi_mini_frame

CZUVIMultiMiniFrameWnd::CZUVIMultiMiniFrameWnd()
{
    // The base starts with TRUE; this frame holds docking panes.
    m_bHoldsToolbar = FALSE;
}

// Bars in the tree that aren't docking panes are skipped. GetNext moves pos on before visit runs,
// so a visitor may affect the current entry but must not remove the following one.
template <typename Visit>
void CZUVIMultiMiniFrameWnd::ForEachPane(Visit visit) const
{
    const CObList& panes = m_barContainerManager.GetBars();
    for (POSITION pos = panes.GetHeadPosition(); pos != nullptr;)
        if (auto* pPane = DYNAMIC_DOWNCAST(CZUVIDockingControlBar, panes.GetNext(pos)))
            visit(pPane);
}

int CZUVIMultiMiniFrameWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    // The tree is attached only after the base has accepted the window; -1 makes window creation
    // fail.
    if (CZUVIMiniFrameWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    m_barContainerManager.Create(this);
    return 0;
}

void CZUVIMultiMiniFrameWnd::OnSizing(UINT nSide, LPRECT lpRect)
{
    // Panes size freely: no toolbar rules here.
    CWnd::OnSizing(nSide, lpRect);
}

void CZUVIMultiMiniFrameWnd::OnGetMinMaxInfo(MINMAXINFO* lpMMI)
{
    // The minimum comes from the whole pane tree, so it changes as panes are added or removed.
    CSize sizeMin(0, 0);
    m_barContainerManager.GetMinSize(sizeMin);
    CheckMinSize(sizeMin, lpMMI);
    CWnd::OnGetMinMaxInfo(lpMMI);
}

BOOL CZUVIMultiMiniFrameWnd::CanAcceptBar(const CZUVIBaseControlBar* pBar) const
{
    // One willing pane is enough, but the consent must be mutual: the pane accepts the bar and the
    // bar accepts the pane. A null bar or an empty tree gives FALSE.
    BOOL bAccepts = FALSE;
    ForEachPane(
        [&](const CZUVIDockingControlBar* pPane)
        { bAccepts = bAccepts || (pBar != nullptr && pPane->CanAcceptBar(pBar) && pBar->CanAcceptBar(pPane)); });
    return bAccepts;
}

void CZUVIMultiMiniFrameWnd::AddBar(CZUVIBaseControlBar* pBar)
{
    auto* pPane = DYNAMIC_DOWNCAST(CZUVIDockingControlBar, pBar);
    // Only the first pane enters the tree here. Once the tree has a pane, a further call just
    // re-checks roll-up mode; AddBarAtCursor inserts later panes beside a target.
    if (pPane != nullptr && m_barContainerManager.IsEmpty())
    {
        m_barContainerManager.SetFirstBar(pPane);
        CZUVIMiniFrameWnd::AddBar(pBar);
    }
    EnterRollUpMode();
}

int CZUVIMultiMiniFrameWnd::RemoveBar(CZUVIBaseControlBar* pBar, BOOL bCloseWhenEmpty, BOOL)
{
    auto* pPane = DYNAMIC_DOWNCAST(CZUVIDockingControlBar, pBar);
    if (pPane != nullptr)
    {
        // The tree must drop the pane first, because the emptiness test, the choice of a new named
        // pane and the roll-up check all read what is left.
        m_barContainerManager.RemoveBar(pPane);
        // The base is told not to close the frame, as closing is decided below. If panes remain,
        // the first of them takes over as the named bar.
        if (m_barContainerManager.IsEmpty())
            CZUVIMiniFrameWnd::RemoveBar(pBar, FALSE, FALSE);
        else
            CZUVIMiniFrameWnd::ReplaceBar(pBar, m_barContainerManager.GetFirstBar());
    }
    if (bCloseWhenEmpty && m_barContainerManager.IsEmpty())
    {
        // Posting rather than destroying here keeps this object alive until the calling code has
        // finished with it.
        PostMessage(ZUVIMSG_CHECKEMPTYMINIFRAME);
        LeaveRollUpMode();
        return 0;
    }
    // OnFrameMoved may have hidden the caption while this was the single visible pane, so it is
    // turned back on for the pane's next home.
    if (pBar != nullptr)
        pBar->ShowCaption(TRUE);
    RecalcLayout();
    SendMessage(WM_NCPAINT);
    LeaveRollUpMode();
    return HasBar();
}

void CZUVIMultiMiniFrameWnd::ReplaceBar(CZUVIBaseControlBar* pOldBar, CZUVIBaseControlBar* pNewBar)
{
    auto* pOldPane = DYNAMIC_DOWNCAST(CZUVIDockingControlBar, pOldBar);
    auto* pNewPane = DYNAMIC_DOWNCAST(CZUVIDockingControlBar, pNewBar);
    // Both bars must be docking panes, otherwise the tree stays as it is.
    if (pOldPane != nullptr && pNewPane != nullptr)
        m_barContainerManager.ReplaceBar(pOldPane, pNewPane);
    EnterRollUpMode();
}

LRESULT CZUVIMultiMiniFrameWnd::OnCheckEmptyMiniFrame(WPARAM, LPARAM)
{
    // Invalid entries go first, so that they can't keep an otherwise empty frame open.
    m_barContainerManager.DropInvalidBars();
    if (m_barContainerManager.IsEmpty())
    {
        OnCancelMode();
        DestroyWindow();
        return 0;
    }
    // Panes that are all hidden still belong to the frame, so it is only hidden and can be shown
    // again with them.
    if (m_barContainerManager.GetVisibleBarCount() == 0)
    {
        ShowWindow(SW_HIDE);
        OnCancelMode();
    }
    return 0;
}

void CZUVIMultiMiniFrameWnd::OnFrameMoved()
{
    if (!IsWindowVisible())
        return;
    // With no visible pane, or with two or more, pSingle is null and every pane gets its own
    // caption.
    CZUVIDockingControlBar* pSingle =
        m_barContainerManager.GetVisibleBarCount() == 1 ? m_barContainerManager.GetFirstVisibleBar() : nullptr;
    ForEachPane([pSingle](CZUVIDockingControlBar* pPane) { pPane->ShowCaption(pPane != pSingle); });
}

CWnd* CZUVIMultiMiniFrameWnd::GetBar() const
{
    if (CWnd* pNamed = CZUVIMiniFrameWnd::GetBar())
        return pNamed;
    if (CWnd* pVisible = m_barContainerManager.GetFirstVisibleBar())
        return pVisible;
    return m_barContainerManager.GetFirstBar();
}

CWnd* CZUVIMultiMiniFrameWnd::GetSingleBar() const
{
    return m_barContainerManager.GetFirstVisibleBar();
}

void CZUVIMultiMiniFrameWnd::GetBarCaption(CString& strCaption) const
{
    // No visible pane takes the same path as several; without an application object the caption is
    // empty.
    if (m_barContainerManager.GetVisibleBarCount() == 1)
    {
        m_barContainerManager.GetFirstVisibleBar()->GetBarCaption(strCaption);
        return;
    }
    const CWinApp* pApp = AfxGetApp();
    strCaption = pApp != nullptr ? CString(pApp->m_pszAppName) : CString();
}

CZUVIBaseControlBar* CZUVIMultiMiniFrameWnd::HitTestBar(CPoint ptScreen, int nSensitivity, BOOL bVisibleOnly) const
{
    if (bVisibleOnly && !IsWindowVisible())
        return nullptr;
    BOOL bOnTabArea = FALSE;
    BOOL bOnCaption = FALSE;
    return m_barContainerManager.BarFromPointForDocking(ptScreen, nSensitivity, TRUE, bOnTabArea, bOnCaption);
}

BOOL CZUVIMultiMiniFrameWnd::FindDockingPlace(CZUVIBaseControlBar* pBar, CPoint ptScreen, CRect& rectPlace, BOOL& bTab,
                                              CZUVIDockingControlBar*& pTargetPane)
{
    // The outputs are cleared before the roll-up test, so a refused call leaves no stale target.
    // Success is then read from the rectangle alone: an empty one means no place was found.
    rectPlace.SetRectEmpty();
    bTab = FALSE;
    pTargetPane = nullptr;
    if (IsRolledUp())
        return FALSE;
    ZUVIGlobalUtils.CalcDockingPlacement(m_barContainerManager, pBar, ptScreen, rectPlace, bTab, pTargetPane);
    return !rectPlace.IsRectEmpty();
}

// The result is inverted: FALSE means the pane was inserted into this frame, TRUE that it was not.
BOOL CZUVIMultiMiniFrameWnd::AddBarAtCursor(CZUVIBaseControlBar* pBar)
{
    auto* pPane = DYNAMIC_DOWNCAST(CZUVIDockingControlBar, pBar);
    CPoint ptCursor;
    ::GetCursorPos(&ptCursor);
    CZUVIDockingControlBar* pTarget = nullptr;
    DWORD dwAlignment = 0;
    BOOL bOnTabArea = FALSE;
    BOOL bOnCaption = FALSE;
    // The pane can't dock beside itself, and the hit must name a side, so a hit with no alignment
    // bit is refused. Nothing has been changed up to this point.
    if (pPane == nullptr ||
        !ZUVIGlobalUtils.FindDockTarget(m_barContainerManager, ptCursor, pTarget, dwAlignment, bOnTabArea,
                                        bOnCaption) ||
        pTarget == nullptr || pTarget == pPane || (dwAlignment & CZUVIBaseControlBar::AlignAny) == 0)
        return TRUE;

    pPane->OnBeforeClose(FALSE);
    // The pane leaves its old floating frame before SetParent, while that frame is still its
    // parent. A pane moved within this frame skips the removal.
    if (CZUVIMiniFrameWnd* pOldFrame = pPane->GetParentMiniFrame(); pOldFrame != nullptr && pOldFrame != this)
        pOldFrame->RemoveBar(pPane);
    pPane->SetParent(this);
    // The window already has its new parent when the tree takes it in; captions and layout follow,
    // as they depend on the new number of visible panes.
    const BOOL bInserted = m_barContainerManager.InsertBarBeside(pPane, pTarget, dwAlignment);
    if (bInserted)
    {
        RegisterFloatingBar(pPane);
        OnFrameMoved();
        RecalcLayout();
        SendMessage(WM_NCPAINT);
    }
    EnterRollUpMode();
    if (pPane->ShowsCaptionByDefault())
        pPane->SetFocus();
    RecalcLayout();
    return !bInserted;
}

// Fits the pane tree to the client area; before the window exists it does nothing.
void CZUVIMultiMiniFrameWnd::RecalcLayout()
{
    if (m_hWnd == nullptr)
        return;
    CRect rectClient;
    GetClientRect(&rectClient);
    if (CZUVIDockManager::s_bTabbedPaneLayout)
    {
        CSize sizeMin(0, 0);
        m_barContainerManager.GetMinSize(sizeMin);
        // Only the shortfall is added, and the frame never shrinks here. A 200 by 100 client with
        // a 240 by 90 minimum gives a growth of 40 by 0, so a 216 by 139 window becomes 256 by
        // 139.
        const CSize sizeGrow(std::max<int>(0, sizeMin.cx - rectClient.Width()),
                             std::max<int>(0, sizeMin.cy - rectClient.Height()));
        if (sizeGrow != CSize(0, 0))
        {
            CRect rectWindow;
            GetWindowRect(&rectWindow);
            SetWindowPos(nullptr, 0, 0, rectWindow.Width() + sizeGrow.cx, rectWindow.Height() + sizeGrow.cy,
                         SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
            // The client area has to be read again, or the tree would be laid out in the old size.
            GetClientRect(&rectClient);
        }
    }
    // The moves are collected and applied together by EndDeferWindowPos. The batch size is just a
    // starting capacity that Windows enlarges when needed; a null handle must not reach the end
    // call.
    HDWP hdwp = ::BeginDeferWindowPos(multi_mini_frame::kLayoutBatch);
    m_barContainerManager.ResizeTree(rectClient, hdwp);
    if (hdwp != nullptr)
        ::EndDeferWindowPos(hdwp);
}

BOOL CZUVIMultiMiniFrameWnd::SaveBarState(LPCTSTR lpszProfileName, int nIndex)
{
    // The maximized state is left before the panes write their states.
    RestoreFromMaximized();
    ForEachPane([&](CZUVIDockingControlBar* pPane) { pPane->SaveState(lpszProfileName, nIndex, UINT(-1)); });
    return TRUE;
}

BOOL CZUVIMultiMiniFrameWnd::LoadBarState(LPCTSTR lpszProfileName, int nIndex)
{
    ForEachPane([&](CZUVIDockingControlBar* pPane) { pPane->LoadState(lpszProfileName, nIndex, UINT(-1)); });
    return TRUE;
}

void CZUVIMultiMiniFrameWnd::RestoreFromState(CZUVIDockManager*)
{
    // A stored frame that got no panes back is closed through the posted check.
    if (m_barContainerManager.IsEmpty())
    {
        PostMessage(ZUVIMSG_CHECKEMPTYMINIFRAME);
        return;
    }
    ForEachPane(
        [this](CZUVIDockingControlBar* pPane)
        {
            pPane->ShowBar(pPane->GetRecentVisibleState(), FALSE, FALSE);
            UpdateFloatingBarMap(pPane, TRUE);
        });
    CZUVIDockingControlBar* pFirst = m_barContainerManager.GetFirstBar();
    // A lone pane lends the frame its caption and both its small and its large icon.
    if (m_barContainerManager.GetBarCount() == 1)
    {
        CString strCaption;
        pFirst->GetBarCaption(strCaption);
        SetWindowText(strCaption);
        SetIcon(pFirst->GetBarIcon(FALSE), FALSE);
        SetIcon(pFirst->GetBarIcon(TRUE), TRUE);
    }
    SetBarWindow(pFirst->GetSafeHwnd());
    EnterRollUpMode();
    ReplaceCaptionButtons(m_dwCaptionButtons);
    RecalcLayout();
}

void CZUVIMultiMiniFrameWnd::Serialize(CArchive& ar)
{
    // The base data comes before the tree, in storing and loading alike; changing the order would
    // break existing archives.
    CZUVIMiniFrameWnd::Serialize(ar);
    m_barContainerManager.Serialize(ar);
}

BOOL CZUVIMultiMiniFrameWnd::AnyPaneRollsUp() const
{
    BOOL bRollsUp = FALSE;
    ForEachPane([&](const CZUVIDockingControlBar* pPane)
                { bRollsUp = bRollsUp || (pPane->GetControlBarStyle() & CZUVIBaseControlBar::RollUpBit) != 0; });
    return bRollsUp;
}

void CZUVIMultiMiniFrameWnd::EnterRollUpMode()
{
    if (AnyPaneRollsUp())
        StartRollUp();
}

// Called after a removal, this stops rolling up only when no remaining pane has the roll-up style.
void CZUVIMultiMiniFrameWnd::LeaveRollUpMode()
{
    if (!AnyPaneRollsUp())
        StopRollUp();
}

void CZUVIMultiMiniFrameWnd::OnBeforeDock()
{
    ForEachPane(
        [](CZUVIDockingControlBar* pPane)
        {
            // Position and size stay; SWP_FRAMECHANGED makes each pane recalculate its non-client
            // area.
            pPane->SetWindowPos(nullptr, 0, 0, 0, 0,
                                SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        });
}

void CZUVIMultiMiniFrameWnd::CloseMiniFrame()
{
    ForEachPane([](CZUVIDockingControlBar* pPane) { pPane->OnMDITabStateChanged(FALSE); });
    // The handler destroys the frame only if the tree is empty by then, and hides it if no pane is
    // visible.
    PostMessage(ZUVIMSG_CHECKEMPTYMINIFRAME);
}

// Reads and clears in one go: the flag is reset on each pane, even after one was found set, so a
// second call straight away returns FALSE.
BOOL CZUVIMultiMiniFrameWnd::TakeMaximizedFlag()
{
    BOOL bMaximized = FALSE;
    ForEachPane(
        [&](CZUVIDockingControlBar* pPane)
        {
            bMaximized = bMaximized || pPane->m_bMaximized;
            pPane->m_bMaximized = FALSE;
        });
    return bMaximized;
}

void CZUVIMultiMiniFrameWnd::SaveRecentRect()
{
    if (m_hWnd == nullptr)
        return;
    // A filled restore rectangle wins over the current window rectangle. Each pane gets a copy, so
    // it remembers the place even after leaving the frame.
    if (!m_rectRestore.IsRectEmpty())
        m_rectRecent = m_rectRestore;
    else
        GetWindowRect(&m_rectRecent);
    ForEachPane([this](CZUVIDockingControlBar* pPane) { pPane->m_rectRecentFloatingRect = m_rectRecent; });
}

void CZUVIMultiMiniFrameWnd::HideFrame()
{
    if (!CanCloseFrame())
        return;
    ShowWindow(SW_HIDE);
    m_barContainerManager.HideAllWindows();
}

void CZUVIMultiMiniFrameWnd::DockBarToFrame(CZUVIControlBar* pBar)
{
    UpdateFloatingBarMap(pBar, FALSE);
    pBar->DockByMouse(pBar, nullptr, CZUVIControlBar::DockToRecent);
}

void CZUVIMultiMiniFrameWnd::OnSetFocus(CWnd* pOldWnd)
{
    CWnd::OnSetFocus(pOldWnd);
    // FromHandlePermanent creates no temporary wrapper, so a handle without a lasting window
    // object gives null. The pane must also still be in this tree, since it may have moved to
    // another frame.
    auto* pLast = DYNAMIC_DOWNCAST(CZUVIDockingControlBar, CWnd::FromHandlePermanent(m_hLastFocusedPane));
    BOOL bLastInTree = FALSE;
    ForEachPane([&](const CZUVIDockingControlBar* pPane) { bLastInTree = bLastInTree || pPane == pLast; });
    if (pLast != nullptr && bLastInTree && ::IsWindow(m_hLastFocusedPane))
        pLast->SetFocus();
    else if (CZUVIDockingControlBar* pFirst = m_barContainerManager.GetFirstVisibleBar();
             pFirst != nullptr && pFirst->GetSafeHwnd() != nullptr &&
             (m_hLastFocusedPane != nullptr || pFirst->ShowsCaptionByDefault()))
        pFirst->SetFocus();
    // The parent is raised without being activated, so the focus just given to a pane stays there.
    if (CWnd* pParent = GetParent())
        pParent->SetWindowPos(&wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

LRESULT CZUVIMultiMiniFrameWnd::OnChangeVisualManager(WPARAM wParam, LPARAM lParam)
{
    CZUVIMiniFrameWnd::OnChangeVisualManager(wParam, lParam);
    ForEachPane(
        [&](CZUVIDockingControlBar* pPane) {
            // This reaches the pane's descendants at all depths, but only those with a permanent
            // window object, and not the pane itself.
            CWnd::SendMessageToDescendants(pPane->GetSafeHwnd(), RUVO_CHANGEVISUALMANAGER, wParam, lParam, TRUE, TRUE);
        });
    return 0;
}
