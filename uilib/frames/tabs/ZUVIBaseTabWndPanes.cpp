// What tabbed panes ask of their tab window: finding, removing, showing and detaching tabs, and
// the tab state kept in the saved docking layout.

#include "uilib/frames/tabs/ZUVIBaseTabWnd.h"

#include "platform/mfc/MfcArchive.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/docking/panes/ZUVIBaseTabbedBar.h"
#include "uilib/docking/layout/ZUVIDockManager.h"
#include "uilib/docking/panes/ZUVIDockingCBWrapper.h"
#include "uilib/docking/floating/ZUVIMiniFrameWnd.h"

#include <algorithm>

namespace
{
// A tab window with more tabs than this is not made by docking; a record that claims one is damaged.
constexpr int kMaxRestoredTabs = 1024;
}  // namespace

// Each tab is tested by its own window and then by the window inside a wrapper, so the handle of a
// wrapper and that of its content both lead to the same index.
int CZUVIBaseTabWnd::GetTabFromHwnd(HWND hWnd) const
{
    // A tab whose window is not created yet reports a null handle too, so a null argument would
    // match it.
    if (hWnd == nullptr)
        return -1;
    for (int i = 0; i < GetTabsNum(); ++i)
    {
        const CWnd* pWnd = m_arTabs[size_t(i)]->m_pWnd;
        if (pWnd == nullptr)
            continue;
        if (pWnd->GetSafeHwnd() == hWnd)
            return i;
        if (auto* pWrapper = DYNAMIC_DOWNCAST(CZUVIDockingCBWrapper, const_cast<CWnd*>(pWnd)))
        {
            const CWnd* pWrapped = pWrapper->GetWrappedWindow();
            if (pWrapped != nullptr && pWrapped->GetSafeHwnd() == hWnd)
                return i;
        }
    }
    return -1;
}

// The wrapper is looked through here, while GetFirstVisibleTab hands back the tab's window as
// stored, wrapper included.
CWnd* CZUVIBaseTabWnd::GetTabWnd(int nTab) const
{
    const CZUVITabInfo* pTab = TabAt(nTab);
    if (pTab == nullptr)
        return nullptr;
    if (auto* pWrapper = DYNAMIC_DOWNCAST(CZUVIDockingCBWrapper, pTab->m_pWnd))
        return pWrapper->GetWrappedWindow();
    return pTab->m_pWnd;
}

BOOL CZUVIBaseTabWnd::IsTabVisible(int nTab) const
{
    const CZUVITabInfo* pTab = TabAt(nTab);
    return pTab != nullptr && pTab->m_bVisible;
}

BOOL CZUVIBaseTabWnd::IsTabDetachable(int nTab) const
{
    const CZUVITabInfo* pTab = TabAt(nTab);
    return pTab != nullptr && pTab->m_bDetachable;
}

BOOL CZUVIBaseTabWnd::EnableTabDetach(int nTab, BOOL bEnable)
{
    CZUVITabInfo* pTab = TabAt(nTab);
    if (pTab == nullptr)
        return FALSE;
    pTab->m_bDetachable = bEnable;
    return TRUE;
}

int CZUVIBaseTabWnd::GetVisibleTabsNum() const
{
    int nCount = 0;
    for (const auto& pTab : m_arTabs)
        nCount += pTab->m_bVisible ? 1 : 0;
    return nCount;
}

// Without a visible tab, nTab comes back as -1 along with the null pointer.
CWnd* CZUVIBaseTabWnd::GetFirstVisibleTab(int& nTab) const
{
    for (nTab = 0; nTab < GetTabsNum(); ++nTab)
    {
        if (m_arTabs[size_t(nTab)]->m_bVisible)
            return m_arTabs[size_t(nTab)]->m_pWnd;
    }
    nTab = -1;
    return nullptr;
}

void CZUVIBaseTabWnd::HideSingleTab(BOOL bHide)
{
    if (m_bHideSingleTab == bHide)
        return;
    m_bHideSingleTab = bHide;
    // Before the window exists only the flag is kept, as there is no strip to lay out.
    if (GetSafeHwnd() != nullptr)
        RecalcLayout();
}

// All refusals come before FloatTab and leave the tabs as they were. After it the tabbed pane
// either goes because it is empty, stays with its remaining tabs, or dissolves into the bar of its
// last tab.
BOOL CZUVIBaseTabWnd::DetachTab(int nDockMethod, int nTab, BOOL bHide)
{
    if (nTab == -1)
        nTab = m_iActiveTab;
    CZUVITabInfo* pTab = TabAt(nTab);
    if (pTab == nullptr || !pTab->m_bDetachable)
        return FALSE;
    auto* pBar = DYNAMIC_DOWNCAST(CZUVIControlBar, pTab->m_pWnd);
    if (pBar == nullptr || !pBar->CanFloat())
        return FALSE;
    CRect rectFloat = pBar->m_rectRecentFloatingRect;
    if (!pBar->OnBeforeFloat(rectFloat, nDockMethod))
        return FALSE;
    if (nDockMethod == 1)
    {
        // A drag detaches only once the move being handled left the system's drag distance.
        const CPoint ptCursor = ZUVIGlobalUtils.GetMessagePoint();
        // The move is refused only while it is short on both axes: with a drag size of 4 by 4, a
        // move of 3 and 3 stays, and one of 4 and 0 detaches.
        if (std::abs(ptCursor.x - m_ptStartDrag.x) < ::GetSystemMetrics(SM_CXDRAG) &&
            std::abs(ptCursor.y - m_ptStartDrag.y) < ::GetSystemMetrics(SM_CYDRAG))
            return FALSE;
    }
    if (!pBar->IsPaneKind())
        return FALSE;
    const int nDockingMode = pBar->GetDockingMode();
    auto* pTabbed = DYNAMIC_DOWNCAST(CZUVIBaseTabbedBar, GetParent());
    if (pTabbed == nullptr)
        return FALSE;
    // A tabbed pane that may not float keeps its last visible tab, even if hidden tabs remain
    // beside it.
    if (!pTabbed->CanFloat() && GetVisibleTabsNum() == 1)
        return FALSE;

    CZUVIMiniFrameWnd* pTabbedFrame = pTabbed->GetParentMiniFrame();
    if (auto* pPane = DYNAMIC_DOWNCAST(CZUVIDockingControlBar, pBar))
        pPane->ShowCaption(TRUE);
    // A drag with bit 2 of the docking mode set overrides the caller and asks for hiding; any
    // other call passes bHide on unchanged.
    if (!bHide && nDockMethod == 1 && (nDockingMode & 2) != 0)
        bHide = TRUE;
    if (nTab != m_iActiveTab)
        pBar->ShowWindow(SW_SHOW);
    pTabbed->FloatTab(pBar, nTab, nDockMethod, bHide);
    m_bReadyToDetach = FALSE;
    // The handle is tested again because this runs after FloatTab. For anything but a drag the
    // frame stays null, and both helpers below then do nothing.
    CZUVIMiniFrameWnd* pBarFrame =
        nDockMethod == 1 && pBar->GetSafeHwnd() != nullptr ? pBar->GetParentMiniFrame() : nullptr;

    if (GetTabsNum() == 0)
    {
        // The pane goes with its last tab, and this window with it: the frame is followed first.
        HandOverToDetachedFrame(pBarFrame, nDockingMode);
        DragDetachedFrame(pBarFrame, nDockingMode);
        if (pTabbedFrame != nullptr)
            pTabbedFrame->RemoveBar(pTabbed);
        else if (pTabbed->DestroysWhenEmpty())
            pTabbed->DestroyWindow();
        else
            ShowWindow(SW_HIDE);
        return TRUE;
    }
    // Hidden tabs still belong to the pane, so it is only hidden here, not destroyed as in the
    // empty case.
    if (GetVisibleTabsNum() == 0)
        pTabbed->ShowWindow(SW_HIDE);
    RecalcLayout();
    HandOverToDetachedFrame(pBarFrame, nDockingMode);
    // Dissolving comes before the drag, so the remaining bar already stands in its place when the
    // drag begins. The handle is kept because the pane may be gone once the drag returns, which
    // IsWindow then tells.
    const HWND hDissolved = DissolveIntoSingleTab(pTabbed);
    DragDetachedFrame(pBarFrame, nDockingMode);
    // This window dies with the dissolved pane: nothing of it is touched afterwards.
    if (hDissolved != nullptr && ::IsWindow(hDissolved))
        pTabbed->DestroyWindow();
    return TRUE;
}

// With drag rectangles the new floating frame takes the mouse and the focus from the strip.
void CZUVIBaseTabWnd::HandOverToDetachedFrame(CZUVIMiniFrameWnd* pFrame, int nDockingMode)
{
    if (pFrame == nullptr || (nDockingMode & 2) == 0)
        return;
    if (GetCapture() == this)
        ReleaseCapture();
    pFrame->SetFocus();
    if (CWnd* pParent = GetParent())
        pParent->SendMessage(0x363);
}

// The frame dragged out goes on being dragged with drag rectangles, or just takes the focus.
void CZUVIBaseTabWnd::DragDetachedFrame(CZUVIMiniFrameWnd* pFrame, int nDockingMode)
{
    if (pFrame == nullptr)
        return;
    // Bit 2 wins over bit 1: mode 3 starts a drag, mode 1 only moves the focus, and mode 0 does
    // neither.
    if ((nDockingMode & 2) != 0)
        pFrame->EnterDragMode(nullptr);
    else if ((nDockingMode & 1) != 0)
        pFrame->SetFocus();
}

// A tabbed pane left with one tab whose strip hides gives its place to that tab's bar; answers the
// pane's window, to be destroyed by the caller, or null when the pane stays.
HWND CZUVIBaseTabWnd::DissolveIntoSingleTab(CZUVIBaseTabbedBar* pTabbed)
{
    if (GetTabsNum() != 1 || !IsHideSingleTab())
        return nullptr;
    auto* pBar = DYNAMIC_DOWNCAST(CZUVIDockingControlBar, m_arTabs.front()->m_pWnd);
    if (pBar == nullptr || pBar->GetSafeHwnd() == nullptr)
        return nullptr;
    CZUVIMiniFrameWnd* pFrame = pTabbed->GetParentMiniFrame();
    CWnd* pNewParent = pFrame != nullptr ? static_cast<CWnd*>(pFrame) : pTabbed->GetDockSiteFrame();
    if (pNewParent == nullptr)
        return nullptr;
    CRect rectPane;
    // The rectangle is in screen coordinates, which do not depend on the parent. ScreenToClient
    // below turns it into those of the new parent: a pane at 300, 200 over a client area starting
    // at 100, 50 puts the bar at 200, 150.
    pTabbed->GetWindowRect(&rectPane);
    pTabbed->ReplaceInLayout(pBar, TRUE);
    pBar->SetCurrentAlignment(pTabbed->GetCurrentAlignment());
    RemoveTab(0, TRUE);
    pBar->ShowCaption(TRUE);
    pBar->SetParent(pNewParent);
    pNewParent->ScreenToClient(&rectPane);
    // The bar is placed while hidden and shown by ShowBar afterwards, so it appears at its final
    // position.
    pBar->SetWindowPos(nullptr, rectPane.left, rectPane.top, rectPane.Width(), rectPane.Height(),
                       SWP_HIDEWINDOW | SWP_NOZORDER | SWP_NOACTIVATE);
    pBar->ShowBar(TRUE, FALSE, FALSE);
    pTabbed->ShowWindow(SW_HIDE);
    pNewParent->Invalidate();
    pNewParent->UpdateWindow();
    // The pane is only hidden so far: destroying it would destroy this window, its child, while
    // DetachTab is still running on it.
    return pTabbed->GetSafeHwnd();
}

// --- the tab state ---

void CZUVIBaseTabWnd::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        // Count, tab fields, active tab and location must keep the order and types that
        // ReadRestoredTabs reads, or the rest of the archive is read out of step.
        ar << GetTabsNum();
        for (const auto& pTab : m_arTabs)
        {
            ar << pTab->m_strText << int(pTab->m_bVisible)
               << int(pTab->m_pWnd != nullptr && pTab->m_pWnd->GetSafeHwnd() != nullptr ? pTab->m_pWnd->GetDlgCtrlID()
                                                                                        : 0)
               << int(pTab->m_bDetachable) << int(pTab->m_clrText) << int(pTab->m_clrBack);
        }
        ar << m_iActiveTab << m_location;
        return;
    }

    // Reading fills a local record first, so an archive exception halfway leaves the earlier
    // restored state whole. The live tabs change only in ApplyRestoredTabInfo.
    CZUVIRestoredTabs restored;
    ReadRestoredTabs(ar, restored);
    TakeRestoredTabs(std::move(restored));
}

void CZUVIBaseTabWnd::ReadRestoredTabs(CArchive& ar, CZUVIRestoredTabs& restored)
{
    int nCount = 0;
    ar >> nCount;
    // The count decides how often the loop reads and grows the list, so it is checked first: 1024
    // passes, 1025 throws.
    if (nCount > kMaxRestoredTabs)
        AfxThrowArchiveException(CArchiveException::badIndex);
    for (int i = 0; i < nCount; ++i)
    {
        CZUVIRestoredTabInfo info;
        int nText = 0;
        int nBack = 0;
        ar >> info.m_strText >> info.m_bVisible >> info.m_nControlID >> info.m_bDetachable >> nText >> nBack;
        // Colours are stored as signed integers and cast back without loss: 0xFFFFFFFF is written
        // as -1 and returns as 0xFFFFFFFF.
        info.m_clrText = COLORREF(nText);
        info.m_clrBack = COLORREF(nBack);
        restored.tabs.push_back(info);
    }
    ar >> restored.nActiveTab >> restored.nLocation;
}

void CZUVIBaseTabWnd::TakeRestoredTabs(CZUVIRestoredTabs&& restored)
{
    m_restoredTabs = std::move(restored.tabs);
    m_nRestoredActiveTab = restored.nActiveTab;
    m_nRestoredLocation = restored.nLocation;
}

int CZUVIBaseTabWnd::TabFromControlId(int nControlId) const
{
    for (int i = 0; i < GetTabsNum(); ++i)
    {
        const CWnd* pWnd = m_arTabs[size_t(i)]->m_pWnd;
        if (pWnd != nullptr && pWnd->GetSafeHwnd() != nullptr && pWnd->GetDlgCtrlID() == nControlId)
            return i;
    }
    return -1;
}

// A pane the saved layout put among this window's tabs but which stands elsewhere now: taken out of
// its tabbed pane, auto-hide strip or floating frame and attached here.
void CZUVIBaseTabWnd::AttachRestoredPane(int nControlId)
{
    auto* pTabbed = DYNAMIC_DOWNCAST(CZUVIBaseTabbedBar, GetParent());
    CZUVIDockManager* pManager = pTabbed != nullptr ? ZUVIGlobalUtils.FindDockManager(pTabbed) : nullptr;
    auto* pPane = pManager != nullptr
                      ? DYNAMIC_DOWNCAST(CZUVIDockingControlBar, pManager->ControlBarFromID(UINT(nControlId), TRUE))
                      : nullptr;
    // The ID may name no docking pane, or the very pane that holds this strip, which cannot become
    // a tab of itself.
    if (pPane == nullptr || pPane == pTabbed)
        return;
    if (auto* pOtherTabs = DYNAMIC_DOWNCAST(CZUVIBaseTabWnd, pPane->GetParent()))
    {
        auto* pOtherTabbed = DYNAMIC_DOWNCAST(CZUVIBaseTabbedBar, pOtherTabs->GetParent());
        // Windows die with their parent, so the pane is moved out before its old tabbed pane loses
        // the tab.
        pPane->SetParent(pTabbed);
        if (pOtherTabbed != nullptr)
            pOtherTabbed->RemoveTabBar(pPane);
        pPane->ShowCaption(TRUE);
        pPane->ShowWindow(SW_SHOW);
    }
    else if (pPane->IsAutoHideMode())
    {
        pPane->SetAutoHideMode(FALSE, 0xF000);
    }
    else if (CZUVIMiniFrameWnd* pFrame = pPane->GetParentMiniFrame())
    {
        pFrame->RemoveBar(pPane);
    }
    pPane->SetParent(pTabbed);
    pPane->AttachAsTab(pTabbed, 3, FALSE);
}

// Saved tabs are matched to live ones by control ID. A first pass attaches the absent panes, so
// the second can look up and swap within the fullest set.
void CZUVIBaseTabWnd::ApplyRestoredTabInfo(BOOL bReorder)
{
    auto* pTabbed = DYNAMIC_DOWNCAST(CZUVIBaseTabbedBar, GetParent());
    if (pTabbed != nullptr)
    {
        for (const CZUVIRestoredTabInfo& info : m_restoredTabs)
        {
            if (TabFromControlId(info.m_nControlID) < 0)
                AttachRestoredPane(info.m_nControlID);
        }
    }
    const BOOL bLabels = pTabbed == nullptr || pTabbed->RestoresTabLabels();
    BOOL bAnyShown = FALSE;
    for (int i = 0; i < int(m_restoredTabs.size()); ++i)
    {
        const CZUVIRestoredTabInfo& info = m_restoredTabs[size_t(i)];
        int nTab = TabFromControlId(info.m_nControlID);
        // A saved tab without a live pane is skipped, but i still counts it, so later tabs aim at
        // their saved positions.
        if (nTab < 0)
            continue;
        if (CanActivateOnClick())
        {
            CZUVITabInfo* pTab = m_arTabs[size_t(nTab)].get();
            // An empty saved label leaves the current text in place.
            if (bLabels && !info.m_strText.IsEmpty())
                pTab->m_strText = info.m_strText;
            pTab->m_clrText = info.m_clrText;
            pTab->m_clrBack = info.m_clrBack;
            pTab->m_bDetachable = info.m_bDetachable;
        }
        ShowTab(nTab, info.m_bVisible, FALSE, FALSE);
        bAnyShown = bAnyShown || info.m_bVisible;
        // Swapping settles one position per turn: with B, C, A live and A, B, C saved, the first
        // swap gives A, C, B and the second A, B, C. Each lookup is made afresh because swaps move
        // other tabs.
        if (bReorder && nTab != i && i < GetTabsNum())
        {
            SwapTabs(nTab, i);
            nTab = i;
        }
        // The tab that was active when the layout was saved is the active one again.
        if (bReorder && i == m_nRestoredActiveTab && info.m_bVisible)
            SetActiveTab(nTab);
    }
    // This also holds when the record is empty or none of its tabs was found, so the pane is
    // hidden then too.
    if (!bAnyShown && pTabbed != nullptr)
        pTabbed->ShowBar(FALSE, FALSE, FALSE);
    RecalcLayout();
}
