// What tabbed panes ask of their tab window: finding, removing, showing and detaching tabs, and
// the tab state kept in the saved docking layout.

#include "uilib/frames/ZUVIBaseTabWnd.h"

#include "platform/mfc/MfcArchive.h"
#include "uilib/core/ZUVIRegisteredMessages.h"
#include "uilib/core/ZUVIGlobalUtils.h"
#include "uilib/docking/ZUVIBaseTabbedBar.h"
#include "uilib/docking/ZUVIDockManager.h"
#include "uilib/docking/ZUVIMiniFrameWnd.h"

#include <algorithm>

namespace
{
// A tab window with more tabs than this is not made by docking; a record that claims one is damaged.
constexpr int kMaxRestoredTabs = 1024;
}  // namespace

int CZUVIBaseTabWnd::GetTabFromHwnd(HWND hWnd) const
{
    for (int i = 0; i < GetTabsNum(); ++i)
    {
        const CWnd* pWnd = m_arTabs[size_t(i)]->m_pWnd;
        // A page whose window does not exist has a null handle too, so a null hWnd must be kept
        // from matching it.
        if (hWnd != nullptr && pWnd != nullptr && pWnd->GetSafeHwnd() == hWnd)
            return i;
    }
    return -1;
}

CWnd* CZUVIBaseTabWnd::GetTabWnd(int nTab) const
{
    const CZUVITabInfo* pTab = TabAt(nTab);
    return pTab != nullptr ? pTab->m_pWnd : nullptr;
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

CWnd* CZUVIBaseTabWnd::GetFirstVisibleTab(int& nTab) const
{
    // The caller's nTab is the loop counter itself, so it already holds the right index when a
    // visible tab is found.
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
    if (GetSafeHwnd() != nullptr)
        RecalcLayout();
}

BOOL CZUVIBaseTabWnd::SetTabLabel(int nTab, const CString& label)
{
    CZUVITabInfo* pTab = TabAt(nTab);
    // An empty label is refused and the old text stays.
    if (pTab == nullptr || label.IsEmpty())
        return FALSE;
    pTab->m_strText = label;
    RecalcLayout();
    return TRUE;
}

void CZUVIBaseTabWnd::FireChangeActiveTab(int nTab)
{
    CWnd* pParent = GetSafeHwnd() != nullptr ? GetParent() : nullptr;
    // SendMessage returns only after the parent has handled the change.
    if (pParent != nullptr)
        pParent->SendMessage(RUVO_ONCHANGE_ACTIVE_TAB, WPARAM(nTab));
}

// The visible tab to activate when a tab goes: the first at or after it, else the nearest before.
int CZUVIBaseTabWnd::ActivationCandidateAfterHiding(int nTab) const
{
    // Serves two callers. In ShowTab the tab is still listed but already marked hidden, so it is
    // passed over; in RemoveTab it is already erased, so nTab names the tab that followed it.
    for (int i = nTab; i < GetTabsNum(); ++i)
    {
        if (m_arTabs[size_t(i)]->m_bVisible)
            return i;
    }
    // When the last of four tabs was erased, nTab is 3 and the count is 3: the first loop finds
    // nothing and this one starts at 2.
    for (int i = std::min(nTab, GetTabsNum()) - 1; i >= 0; --i)
    {
        if (m_arTabs[size_t(i)]->m_bVisible)
            return i;
    }
    return -1;
}

BOOL CZUVIBaseTabWnd::RemoveTab(int nTab, BOOL bRecalcLayout)
{
    if (TabAt(nTab) == nullptr)
        return FALSE;
    // The last tab takes the common way out, so a layout and the message to the parent follow even
    // when bRecalcLayout is FALSE.
    if (GetTabsNum() == 1)
    {
        RemoveAllTabs();
        return TRUE;
    }
    const BOOL bWasActive = nTab == m_iActiveTab;
    // Destroys the record and its icon copy; the page window is not destroyed here.
    m_arTabs.erase(m_arTabs.begin() + nTab);
    int nCandidate = -1;
    if (bWasActive)
    {
        nCandidate = ActivationCandidateAfterHiding(nTab);
        m_iActiveTab = -1;
    }
    else if (m_iActiveTab > nTab)
    {
        // The active tab moved down one place: with tab 3 active, removing tab 1 makes it tab 2.
        --m_iActiveTab;
    }
    // If the active tab was removed, the window is left with no active tab here, and choosing one
    // is up to the caller.
    if (!bRecalcLayout)
        return TRUE;
    RecalcLayout();
    if (nCandidate >= 0)
        SetActiveTab(nCandidate);
    return TRUE;
}

void CZUVIBaseTabWnd::RemoveAllTabs()
{
    // Reset before the list is emptied, so that neither the layout nor the parent finds an index
    // to a tab that is gone.
    m_iActiveTab = -1;
    m_arTabs.clear();
    RecalcLayout();
    FireChangeActiveTab(-1);
}

BOOL CZUVIBaseTabWnd::ShowTab(int nTab, BOOL bShow, BOOL bRecalcLayout, BOOL bActivate)
{
    CZUVITabInfo* pTab = TabAt(nTab);
    if (pTab == nullptr)
        return FALSE;
    // A tab already in the wanted state ends here, so bActivate has no effect on it.
    if (pTab->m_bVisible == bShow)
        return TRUE;
    // Counted before the flag changes: a tab shown while none was visible becomes active below
    // even without bActivate.
    const int nVisibleBefore = GetVisibleTabsNum();
    pTab->m_bVisible = bShow;
    int nCandidate = -1;
    if (bShow)
    {
        nCandidate = nVisibleBefore > 0 ? m_iActiveTab : nTab;
    }
    else
    {
        if (pTab->m_pWnd != nullptr && pTab->m_pWnd->GetSafeHwnd() != nullptr)
            pTab->m_pWnd->ShowWindow(SW_HIDE);
        if (nTab == m_iActiveTab)
        {
            nCandidate = ActivationCandidateAfterHiding(nTab);
            // Leaves no active tab during the layout, and marks for the test below that a
            // successor is still needed.
            m_iActiveTab = -1;
        }
    }
    if (bRecalcLayout)
        RecalcLayout();
    // The index is tested after the layout: if RecalcLayout has chosen a tab meanwhile, hiding
    // alone does not replace it with the candidate.
    const BOOL bActivateCandidate =
        (nCandidate >= 0 && !bShow && m_iActiveTab == -1) || bActivate || nVisibleBefore == 0;
    if (bActivateCandidate && nCandidate >= 0)
        SetActiveTab(nCandidate);
    return TRUE;
}

BOOL CZUVIBaseTabWnd::DetachTab(int nDockMethod, int nTab, BOOL bHide)
{
    if (nTab == -1)
        nTab = m_iActiveTab;
    CZUVITabInfo* pTab = TabAt(nTab);
    if (pTab == nullptr || !pTab->m_bDetachable)
        return FALSE;
    auto* pBar = DYNAMIC_DOWNCAST(CZUVIControlBar, pTab->m_pWnd);
    if (pBar == nullptr || !pBar->CanFloat() || !pBar->IsPaneKind())
        return FALSE;
    auto* pTabbed = DYNAMIC_DOWNCAST(CZUVIBaseTabbedBar, GetParent());
    if (pTabbed == nullptr)
        return FALSE;
    // A tabbed pane that cannot float itself keeps its last visible tab.
    if (!pTabbed->CanFloat() && GetVisibleTabsNum() == 1)
        return FALSE;

    // Fetched before FloatTab, which may take out the last tab; the frame is needed below to drop
    // the empty tabbed pane.
    CZUVIMiniFrameWnd* pTabbedFrame = pTabbed->GetParentMiniFrame();
    if (auto* pPane = DYNAMIC_DOWNCAST(CZUVIDockingControlBar, pBar))
        pPane->ShowCaption(TRUE);
    // The page of an inactive tab may be hidden, so it is shown before it floats.
    if (nTab != m_iActiveTab)
        pBar->ShowWindow(SW_SHOW);
    pTabbed->FloatTab(pBar, nTab, nDockMethod, bHide);

    // An empty tabbed pane leaves its floating frame, is destroyed, or stays with this window
    // hidden. Destroying it takes this child window along, so no layout follows.
    if (GetTabsNum() == 0)
    {
        if (pTabbedFrame != nullptr)
            pTabbedFrame->RemoveBar(pTabbed);
        else if (pTabbed->DestroysWhenEmpty())
            pTabbed->DestroyWindow();
        else
            ShowWindow(SW_HIDE);
        return TRUE;
    }
    // Tabs remain but none can be seen, so the tabbed pane is hidden and kept.
    if (GetVisibleTabsNum() == 0)
        pTabbed->ShowWindow(SW_HIDE);
    RecalcLayout();
    return TRUE;
}

// --- the tab state ---

void CZUVIBaseTabWnd::Serialize(CArchive& ar)
{
    // Loading must read in exactly the order written here: the count, six values for each tab,
    // then the active index and the location. A page without a window is saved with control ID 0.
    if (ar.IsStoring())
    {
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

    int nCount = 0;
    ar >> nCount;
    // Checked before any tab is read, so a damaged count cannot start a huge loop. A negative
    // count passes and gives an empty list.
    if (nCount > kMaxRestoredTabs)
        AfxThrowArchiveException(CArchiveException::badIndex);
    std::vector<CZUVIRestoredTabInfo> restored;
    for (int i = 0; i < nCount; ++i)
    {
        CZUVIRestoredTabInfo info;
        int nText = 0;
        int nBack = 0;
        ar >> info.m_strText >> info.m_bVisible >> info.m_nControlID >> info.m_bDetachable >> nText >> nBack;
        info.m_clrText = COLORREF(nText);
        info.m_clrBack = COLORREF(nBack);
        restored.push_back(info);
    }
    ar >> m_nRestoredActiveTab >> m_nRestoredLocation;
    // The list is replaced only once everything has been read, so an archive exception midway
    // leaves the previous one. The live tabs stay untouched until ApplyRestoredTabInfo.
    m_restoredTabs = std::move(restored);
}

// A pane saved as a tab of this window that stands elsewhere now leaves its place and comes back
// as a tab of the tabbed pane holding this window.
void CZUVIBaseTabWnd::TakeBackRestoredTabs()
{
    auto* pTabbed = DYNAMIC_DOWNCAST(CZUVIBaseTabbedBar, GetParent());
    CZUVIDockManager* pDockManager =
        pTabbed != nullptr ? ZUVIGlobalUtils.FindDockManager(pTabbed->GetParent()) : nullptr;
    if (pDockManager == nullptr)
        return;
    for (const CZUVIRestoredTabInfo& info : m_restoredTabs)
    {
        // A pane that is already a tab here keeps its place.
        if (FindTabByControlID(info.m_nControlID) >= 0)
            continue;
        auto* pPane =
            DYNAMIC_DOWNCAST(CZUVIDockingControlBar, pDockManager->ControlBarFromID(UINT(info.m_nControlID), TRUE));
        if (pPane == nullptr || pPane == pTabbed || pPane->GetSafeHwnd() == nullptr)
            continue;
        if (CZUVIBaseTabbedBar* pOther = pPane->GetParentTabbedBar())
        {
            // Given its new parent first, so that the pane is no longer a child of the other
            // tabbed pane if that one goes away once empty.
            pPane->SetParent(pTabbed);
            pOther->RemoveTabBar(pPane);
            pPane->ShowCaption(TRUE);
            pPane->ShowWindow(SW_SHOW);
        }
        // Auto-hide and a floating frame are both left before the attach, so that the pane is not
        // held in two places.
        if (pPane->IsAutoHideMode())
            pPane->SetAutoHideMode(FALSE, CZUVIBaseControlBar::AlignAny, nullptr, TRUE);
        if (CZUVIMiniFrameWnd* pFrame = pPane->GetParentMiniFrame())
            pFrame->RemoveBar(pPane);
        pPane->SetParent(pTabbed);
        pPane->AttachAsTab(pTabbed, 3, FALSE);
    }
}

int CZUVIBaseTabWnd::FindTabByControlID(int nControlID) const
{
    for (int i = 0; i < GetTabsNum(); ++i)
    {
        const CWnd* pWnd = m_arTabs[size_t(i)]->m_pWnd;
        // Pages without a window are skipped, and the first match wins if two pages share an ID.
        if (pWnd != nullptr && pWnd->GetSafeHwnd() != nullptr && pWnd->GetDlgCtrlID() == nControlID)
            return i;
    }
    return -1;
}

void CZUVIBaseTabWnd::ApplyRestoredTabInfo(BOOL bReorder)
{
    // Must come first: the loop below finds only panes that are tabs of this window by then.
    TakeBackRestoredTabs();
    auto* pTabbed = DYNAMIC_DOWNCAST(CZUVIBaseTabbedBar, GetParent());
    // Outside a tabbed pane the saved labels are always used; inside one the pane decides. An
    // empty saved label keeps the current text.
    const BOOL bLabels = pTabbed == nullptr || pTabbed->RestoresTabLabels();
    BOOL bAnyShown = FALSE;
    for (int i = 0; i < int(m_restoredTabs.size()); ++i)
    {
        const CZUVIRestoredTabInfo& info = m_restoredTabs[size_t(i)];
        int nTab = FindTabByControlID(info.m_nControlID);
        if (nTab < 0)
            continue;
        CZUVITabInfo* pTab = m_arTabs[size_t(nTab)].get();
        if (bLabels && !info.m_strText.IsEmpty())
            pTab->m_strText = info.m_strText;
        pTab->m_clrText = info.m_clrText;
        pTab->m_clrBack = info.m_clrBack;
        pTab->m_bDetachable = info.m_bDetachable;
        // No layout for the single tab; one at the end covers them all.
        ShowTab(nTab, info.m_bVisible, FALSE, FALSE);
        bAnyShown = bAnyShown || info.m_bVisible;
        // Swaps each found tab into its saved place. With A, B, C saved and C, A, B present, step
        // 0 gives A, C, B and step 1 gives A, B, C. The bound matters when more tabs were saved
        // than exist now.
        if (bReorder && nTab != i && i < GetTabsNum())
        {
            std::swap(m_arTabs[size_t(nTab)], m_arTabs[size_t(i)]);
            nTab = i;
        }
        // The tab that was active when the layout was saved is the active one again.
        if (bReorder && i == m_nRestoredActiveTab && info.m_bVisible)
            SetActiveTab(nTab);
    }
    // None of the restored tabs found here is visible, so the whole tabbed pane is hidden.
    if (!bAnyShown && pTabbed != nullptr)
        pTabbed->ShowBar(FALSE, FALSE, FALSE);
    RecalcLayout();
}
