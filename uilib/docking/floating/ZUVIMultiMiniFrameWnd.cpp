/*
 * Keeps a floating frame whose content is a container tree of docking panes, held in
 * m_barContainerManager and walked mostly through ForEachPane. Pane changes go to the tree first;
 * captions, roll-up mode and layout are then brought into line with what it holds. A frame left
 * without panes is normally ended by the handler of ZUVIMSG_CHECKEMPTYMINIFRAME, which also hides
 * a frame whose panes are all hidden. Loading takes two steps: Serialize creates the window and
 * reads the tree, then RestoreFromState collects the panes it names from wherever they stand.
 */
#include "uilib/docking/floating/ZUVIMultiMiniFrameWnd.h"

#include "platform/mfc/MfcExceptions.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/docking/layout/ZUVIBarContainer.h"
#include "uilib/docking/panes/ZUVIBaseTabbedBar.h"
#include "uilib/docking/layout/ZUVIDockManager.h"
#include "uilib/docking/panes/ZUVIDockingControlBar.h"

#include <algorithm>
#include <vector>

// The class name goes into the archive, which is how ReadFromArchive gets this class back while
// asking for the base class. Renaming the class would make stored frames unreadable.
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
    m_bHoldsToolbar = FALSE;
}

// The live list is walked and the next position is fetched before the visit, so a visitor must not
// take other panes out of the tree. RestoreFromState copies the panes first for that reason.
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
    // The tree is tied to this frame only once the base has set up the window; returning -1 makes
    // Windows give up the creation.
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
    CSize sizeMin(0, 0);
    m_barContainerManager.GetMinSize(sizeMin);
    CheckMinSize(sizeMin, lpMMI);
    CWnd::OnGetMinMaxInfo(lpMMI);
}

// One willing pane is enough, but the consent has to be mutual: the pane accepts the bar and the
// bar accepts the pane. A null bar or an empty tree gives FALSE.
BOOL CZUVIMultiMiniFrameWnd::CanAcceptBar(const CZUVIBaseControlBar* pBar) const
{
    BOOL bAccepts = FALSE;
    ForEachPane(
        [&](const CZUVIDockingControlBar* pPane)
        { bAccepts = bAccepts || (pBar != nullptr && pPane->CanAcceptBar(pBar) && pBar->CanAcceptBar(pPane)); });
    return bAccepts;
}

// Only the first pane enters the tree here. Once the tree holds a pane, the call does no more than
// check the roll-up mode again; a further pane needs a neighbour and a side, as AddBarAtCursor
// gives it.
void CZUVIMultiMiniFrameWnd::AddBar(CZUVIBaseControlBar* pBar)
{
    auto* pPane = DYNAMIC_DOWNCAST(CZUVIDockingControlBar, pBar);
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
        // The tree comes first, because the tests below look at what is left: after the last pane
        // the base frame lets go of the bar, otherwise the first remaining pane takes its place
        // there.
        m_barContainerManager.RemoveBar(pPane);
        if (m_barContainerManager.IsEmpty())
            CZUVIMiniFrameWnd::RemoveBar(pBar, FALSE, FALSE);
        else
            CZUVIMiniFrameWnd::ReplaceBar(pBar, m_barContainerManager.GetFirstBar());
    }
    if (bCloseWhenEmpty && m_barContainerManager.IsEmpty())
    {
        // Posted, not sent: the handler destroys the window, while this method still has to leave
        // roll-up mode.
        PostMessage(ZUVIMSG_CHECKEMPTYMINIFRAME);
        LeaveRollUpMode();
        return 0;
    }
    // OnFrameMoved may have hidden this caption while the pane was the single visible one, so the
    // pane gets it back on leaving.
    if (pBar != nullptr)
        pBar->ShowCaption(TRUE);
    RecalcLayout();
    // The frame's caption depends on how many panes are visible, so it is repainted once one has
    // gone.
    SendMessage(WM_NCPAINT);
    LeaveRollUpMode();
    return HasBar();
}

void CZUVIMultiMiniFrameWnd::ReplaceBar(CZUVIBaseControlBar* pOldBar, CZUVIBaseControlBar* pNewBar)
{
    auto* pOldPane = DYNAMIC_DOWNCAST(CZUVIDockingControlBar, pOldBar);
    auto* pNewPane = DYNAMIC_DOWNCAST(CZUVIDockingControlBar, pNewBar);
    if (pOldPane != nullptr && pNewPane != nullptr)
        m_barContainerManager.ReplaceBar(pOldPane, pNewPane);
    EnterRollUpMode();
}

LRESULT CZUVIMultiMiniFrameWnd::OnCheckEmptyMiniFrame(WPARAM, LPARAM)
{
    // Invalid entries go first, or they would count as panes and keep an empty frame open.
    m_barContainerManager.DropInvalidBars();
    if (m_barContainerManager.IsEmpty())
    {
        OnCancelMode();
        DestroyWindow();
        return 0;
    }
    // Panes that are merely hidden keep the frame alive: it is hidden with them and not destroyed.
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
    CZUVIDockingControlBar* pSingle =
        m_barContainerManager.GetVisibleBarCount() == 1 ? m_barContainerManager.GetFirstVisibleBar() : nullptr;
    // With three panes of which one is visible, that one loses its caption and the two hidden ones
    // keep theirs for when they return. With two visible, pSingle is null and every pane shows its
    // caption.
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

// Gives the first visible pane even when several are visible, and null when none is.
CWnd* CZUVIMultiMiniFrameWnd::GetSingleBar() const
{
    return m_barContainerManager.GetFirstVisibleBar();
}

void CZUVIMultiMiniFrameWnd::GetBarCaption(CString& strCaption) const
{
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
    // The outputs are cleared before the roll-up test, so a refusal leaves an empty rectangle, no
    // tab and no target. Success is judged by the rectangle alone.
    rectPlace.SetRectEmpty();
    bTab = FALSE;
    pTargetPane = nullptr;
    if (IsRolledUp())
        return FALSE;
    ZUVIGlobalUtils.CalcDockingPlacement(m_barContainerManager, pBar, ptScreen, rectPlace, bTab, pTargetPane);
    return !rectPlace.IsRectEmpty();
}

BOOL CZUVIMultiMiniFrameWnd::AddBarAtCursor(CZUVIBaseControlBar* pBar)
{
    auto* pPane = DYNAMIC_DOWNCAST(CZUVIDockingControlBar, pBar);
    CPoint ptCursor;
    ::GetCursorPos(&ptCursor);
    CZUVIDockingControlBar* pTarget = nullptr;
    DWORD dwAlignment = 0;
    BOOL bOnTabArea = FALSE;
    BOOL bOnCaption = FALSE;
    // None of these refusals has touched the pane yet, so it stays where it was. The side must
    // include at least one bit of AlignAny.
    if (pPane == nullptr ||
        !ZUVIGlobalUtils.FindDockTarget(m_barContainerManager, ptCursor, pTarget, dwAlignment, bOnTabArea,
                                        bOnCaption) ||
        pTarget == nullptr || pTarget == pPane || (dwAlignment & CZUVIBaseControlBar::AlignAny) == 0)
        return TRUE;

    pPane->OnBeforeClose(FALSE);
    // The former frame lets go of the pane before this one becomes its parent, so that two trees
    // do not hold it at once.
    if (CZUVIMiniFrameWnd* pOldFrame = pPane->GetParentMiniFrame(); pOldFrame != nullptr && pOldFrame != this)
        pOldFrame->RemoveBar(pPane);
    pPane->SetParent(this);
    const BOOL bInserted = m_barContainerManager.InsertBarBeside(pPane, pTarget, dwAlignment);
    if (bInserted)
    {
        RegisterFloatingBar(pPane);
        // A second visible pane ends the single-pane case, so the pane that had left its caption
        // to the frame shows it again before the layout is worked out.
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

void CZUVIMultiMiniFrameWnd::RecalcLayout()
{
    if (m_hWnd == nullptr)
        return;
    CRect rectClient;
    GetClientRect(&rectClient);
    // The frame grows when the tree needs more room and is never shrunk here. With a minimum of
    // 300 by 200 and a client area of 250 by 240, the window becomes 50 wider and keeps its
    // height. The difference can be added to the window size because the border and caption stay
    // the same.
    if (CZUVIDockManager::s_bTabbedPaneLayout)
    {
        CSize sizeMin(0, 0);
        m_barContainerManager.GetMinSize(sizeMin);
        const CSize sizeGrow(std::max<int>(0, sizeMin.cx - rectClient.Width()),
                             std::max<int>(0, sizeMin.cy - rectClient.Height()));
        if (sizeGrow != CSize(0, 0))
        {
            CRect rectWindow;
            GetWindowRect(&rectWindow);
            SetWindowPos(nullptr, 0, 0, rectWindow.Width() + sizeGrow.cx, rectWindow.Height() + sizeGrow.cy,
                         SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
            // The resize has changed the client area, and the tree must be laid out in the new
            // one.
            GetClientRect(&rectClient);
        }
    }
    // The count is a starting size; DeferWindowPos enlarges the batch when more windows move.
    HDWP hdwp = ::BeginDeferWindowPos(multi_mini_frame::kLayoutBatch);
    m_barContainerManager.ResizeTree(rectClient, hdwp);
    // BeginDeferWindowPos can fail and give null, and then there is no batch to end.
    if (hdwp != nullptr)
        ::EndDeferWindowPos(hdwp);
}

BOOL CZUVIMultiMiniFrameWnd::SaveBarState(LPCTSTR lpszProfileName, int nIndex)
{
    // Comes before the panes save, so that they store their state in the restored frame and not in
    // the maximized one.
    RestoreFromMaximized();
    ForEachPane([&](CZUVIDockingControlBar* pPane) { pPane->SaveState(lpszProfileName, nIndex, UINT(-1)); });
    return TRUE;
}

BOOL CZUVIMultiMiniFrameWnd::LoadBarState(LPCTSTR lpszProfileName, int nIndex)
{
    ForEachPane([&](CZUVIDockingControlBar* pPane) { pPane->LoadState(lpszProfileName, nIndex, UINT(-1)); });
    return TRUE;
}

// Expects the tree that Serialize has read. The panes are gathered first, tabbed panes left
// without tabs are dropped next, and only then are the rest shown, registered as floating and laid
// out.
void CZUVIMultiMiniFrameWnd::RestoreFromState(CZUVIDockManager* pDockManager)
{
    if (m_barContainerManager.IsEmpty())
    {
        PostMessage(ZUVIMSG_CHECKEMPTYMINIFRAME);
        return;
    }
    // Taking the panes back changes other trees and frames: the tree's own list is walked as read.
    std::vector<CZUVIDockingControlBar*> named;
    ForEachPane([&named](CZUVIDockingControlBar* pPane) { named.push_back(pPane); });
    std::vector<CZUVIBaseTabbedBar*> emptied;
    for (CZUVIDockingControlBar* pPane : named)
    {
        if (auto* pTabbed = DYNAMIC_DOWNCAST(CZUVIBaseTabbedBar, pPane))
        {
            if (!TakeBackSavedTabs(pTabbed, pDockManager))
                emptied.push_back(pTabbed);
        }
        else
            TakeBackPane(pPane);
    }
    for (CZUVIBaseTabbedBar* pTabbed : emptied)
    {
        // The tabbed pane leaves the tree before its window is destroyed, so the tree does not
        // keep a dead entry. Closing is not asked for here, since the test after the loop decides
        // on it.
        RemoveBar(pTabbed, FALSE, TRUE);
        pTabbed->DestroyWindow();
    }
    if (m_barContainerManager.IsEmpty())
    {
        // Sent, so the window is destroyed before the call returns; the frame must not be used
        // after it.
        SendMessage(ZUVIMSG_CHECKEMPTYMINIFRAME);
        return;
    }
    ForEachPane(
        [this](CZUVIDockingControlBar* pPane)
        {
            pPane->ShowBar(pPane->GetRecentVisibleState(), FALSE, FALSE);
            UpdateFloatingBarMap(pPane, TRUE);
        });
    CZUVIDockingControlBar* pFirst = m_barContainerManager.GetFirstBar();
    // This counts hidden panes too, unlike GetBarCaption, which goes by the visible ones.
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

// A pane the tree read names leaves wherever it stands now and comes into this frame.
void CZUVIMultiMiniFrameWnd::TakeBackPane(CZUVIDockingControlBar* pPane)
{
    // A pane without a window cannot be moved, and one that is already a child of this frame needs
    // no moving.
    if (pPane->GetSafeHwnd() == nullptr || pPane->GetParent() == this)
        return;
    if (CZUVIBaseTabbedBar* pTabbed = pPane->GetParentTabbedBar())
    {
        // Windows destroys child windows with their parent, so the pane moves out to the dock site
        // before the tabbed pane lets go of it.
        pPane->SetParent(GetDockSite());
        pTabbed->RemoveTabBar(pPane);
        pPane->ShowCaption(TRUE);
        pPane->ShowWindow(SW_SHOW);
    }
    if (pPane->IsAutoHideMode())
        pPane->SetAutoHideMode(FALSE, CZUVIBaseControlBar::AlignAny, nullptr, TRUE);
    // Taken in screen coordinates before floating can change it; the pane is put back at this
    // place at the end.
    CRect rectPane;
    pPane->GetWindowRect(&rectPane);
    if (!pPane->IsFloating())
        pPane->FloatBar(rectPane, CZUVIControlBar::DockToDefault, false);
    CZUVIMiniFrameWnd* pOther = pPane->GetParentMiniFrame();
    if (pOther == nullptr || pOther == this)
        return;
    // The new parent is set first because the old frame is asked to close when empty, and a pane
    // still its child would be destroyed with it.
    pPane->SetParent(this);
    pOther->RemoveBar(pPane, TRUE);
    // The pane is now a child of this frame and is placed in client coordinates: with the client
    // origin at (400,300), a pane at (450,360) on the screen goes to (50,60).
    ScreenToClient(&rectPane);
    pPane->SetWindowPos(nullptr, rectPane.left, rectPane.top, rectPane.Width(), rectPane.Height(),
                        SWP_NOZORDER | SWP_NOACTIVATE);
}

// The panes the tree recorded as the tabbed pane's tabs come back as its tabs; FALSE when none did.
BOOL CZUVIMultiMiniFrameWnd::TakeBackSavedTabs(CZUVIBaseTabbedBar* pTabbed, CZUVIDockManager* pDockManager)
{
    BOOL bFirst = FALSE;
    CZUVIBarContainer* pNode = m_barContainerManager.FindNodeOfBar(pTabbed, bFirst);
    const std::vector<int>* pTabIDs = pNode != nullptr ? pNode->GetTabIdList(pTabbed) : nullptr;
    // The conditional expression yields a copy of the list, so attaching tabs cannot disturb the
    // loop even if it changes the recorded IDs. Without a node, a list or a dock manager the loop
    // runs zero times.
    for (int nID : pTabIDs != nullptr && pDockManager != nullptr ? *pTabIDs : std::vector<int>{})
    {
        auto* pTab = DYNAMIC_DOWNCAST(CZUVIDockingControlBar, pDockManager->ControlBarFromID(UINT(nID), TRUE));
        // A recorded ID may no longer name a pane, or may name the tabbed pane itself; such
        // entries are skipped and the remaining tabs still come back.
        if (pTab == nullptr || pTab == pTabbed || pTab->GetSafeHwnd() == nullptr)
            continue;
        if (pTab->IsAutoHideMode())
            pTab->SetAutoHideMode(FALSE, CZUVIBaseControlBar::AlignAny, nullptr, TRUE);
        if (CZUVIBaseTabbedBar* pOldTabbed = pTab->GetParentTabbedBar())
        {
            pTab->SetParent(this);
            pOldTabbed->RemoveTabBar(pTab);
        }
        else if (!pTab->IsFloating())
            pTab->FloatBar(CRect(0, 0, 10, 10), CZUVIControlBar::DockToDefault, false);
        // Looked up only now, since FloatBar above may just have given the pane a frame.
        CZUVIMiniFrameWnd* pOther = pTab->GetParentMiniFrame();
        if (pOther != nullptr && pOther != this)
            pOther->RemoveBar(pTab);
        pTab->AttachAsTab(pTabbed, 3, FALSE);
        // The old frame decides in its own handler whether it has become empty and should close.
        if (pOther != nullptr && pOther != this && pOther->GetSafeHwnd() != nullptr)
            pOther->PostMessage(ZUVIMSG_CHECKEMPTYMINIFRAME);
    }
    // Goes by the tabs really present and not by the IDs recorded; on FALSE, RestoreFromState
    // removes and destroys the tabbed pane.
    if (pTabbed->GetTabCount() == 0)
        return FALSE;
    pTabbed->ApplyRestoredTabs(TRUE);
    pTabbed->RecalcLayout();
    return TRUE;
}

void CZUVIMultiMiniFrameWnd::Serialize(CArchive& ar)
{
    // When loading, this creates the window, and OnCreate ties the tree to it, so the tree can be
    // read only afterwards. It stands outside the try block because a failure here leaves no
    // window to destroy.
    CZUVIMiniFrameWnd::Serialize(ar);
    if (ar.IsStoring())
    {
        m_barContainerManager.Serialize(ar);
        return;
    }
    try
    {
        m_barContainerManager.Serialize(ar);
    }
    catch (...)
    {
        // The frame ends with its window, and the tabbed panes the tree made with it; the reader
        // sees that it has ended.
        DestroyWindow();
        // Passes the same exception on; no member is used after DestroyWindow.
        throw;
    }
}

// A single pane with RollUpBit is enough to make the whole frame roll up.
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

// The opposite test to EnterRollUpMode: rolling up ends when the last pane that asks for it has
// gone, so RemoveBar calls this after the tree has changed.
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
            // Nothing moves or changes size: SWP_FRAMECHANGED makes Windows work out the pane's
            // non-client area again.
            pPane->SetWindowPos(nullptr, 0, 0, 0, 0,
                                SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        });
}

void CZUVIMultiMiniFrameWnd::CloseMiniFrame()
{
    ForEachPane([](CZUVIDockingControlBar* pPane) { pPane->OnMDITabStateChanged(FALSE); });
    PostMessage(ZUVIMSG_CHECKEMPTYMINIFRAME);
}

// Reads and clears in one pass. The short circuit skips just the reading, so the flag is cleared
// in every pane and a second call gives FALSE.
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
    // A non-empty m_rectRestore takes precedence over the current window rectangle, as in the
    // stored record. The panes all receive the frame's rectangle, not their own part of it.
    if (!m_rectRestore.IsRectEmpty())
        m_rectRecent = m_rectRestore;
    else
        GetWindowRect(&m_rectRecent);
    ForEachPane([this](CZUVIDockingControlBar* pPane) { pPane->m_rectRecentFloatingRect = m_rectRecent; });
}

void CZUVIMultiMiniFrameWnd::HideFrame()
{
    // A refusal leaves both the frame and its panes as they are.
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
    // FromHandlePermanent makes no temporary object: a handle whose window object has gone gives
    // null.
    auto* pLast = DYNAMIC_DOWNCAST(CZUVIDockingControlBar, CWnd::FromHandlePermanent(m_hLastFocusedPane));
    BOOL bLastInTree = FALSE;
    ForEachPane([&](const CZUVIDockingControlBar* pPane) { bLastInTree = bLastInTree || pPane == pLast; });
    // The remembered pane may have moved to another frame since, so it must still be in this tree.
    // Otherwise the first visible pane gets the focus; if no pane was ever remembered, that
    // happens only when the pane shows a caption by default.
    if (pLast != nullptr && bLastInTree && ::IsWindow(m_hLastFocusedPane))
        pLast->SetFocus();
    else if (CZUVIDockingControlBar* pFirst = m_barContainerManager.GetFirstVisibleBar();
             pFirst != nullptr && pFirst->GetSafeHwnd() != nullptr &&
             (m_hLastFocusedPane != nullptr || pFirst->ShowsCaptionByDefault()))
        pFirst->SetFocus();
    // Raises the parent without activating it, so the focus just given stays in this frame.
    if (CWnd* pParent = GetParent())
        pParent->SetWindowPos(&wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

LRESULT CZUVIMultiMiniFrameWnd::OnChangeVisualManager(WPARAM wParam, LPARAM lParam)
{
    CZUVIMiniFrameWnd::OnChangeVisualManager(wParam, lParam);
    ForEachPane(
        [&](CZUVIDockingControlBar* pPane) {
            // Goes to the windows inside the pane at any depth, but not to the pane itself; the
            // last TRUE limits it to windows that have a permanent CWnd object.
            CWnd::SendMessageToDescendants(pPane->GetSafeHwnd(), RUVO_CHANGEVISUALMANAGER, wParam, lParam, TRUE, TRUE);
        });
    return 0;
}
