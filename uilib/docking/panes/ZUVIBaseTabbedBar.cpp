/*
 * Holds a set of panes as tabs of one tab window and lets the set dock, float, save and load as a
 * single pane. AddTab reparents a pane into the tab window and AppendTab gives it its label, icon
 * and visibility; RemoveTabBar and FloatTab take it out again. The tab window is the state they
 * share, and it may be null before its creation and after OnNcDestroy. RemoveTabBar can destroy
 * the pane with its last tab, so code that runs after it has to check that the object still lives.
 */
#include "uilib/docking/panes/ZUVIBaseTabbedBar.h"

#include "platform/mfc/MfcArchive.h"
#include "platform/mfc/MfcWndEndWatch.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/docking/floating/ZUVIMiniFrameWnd.h"
#include "uilib/frames/tabs/ZUVIBaseTabWnd.h"
#include "uilib/frames/mdi/ZUVIMDIFrameWnd.h"

// VERSIONABLE_SCHEMA makes MFC accept records with another schema number instead of throwing, so a
// change to the record needs its own version check in Serialize.
IMPLEMENT_SERIAL(CZUVIBaseTabbedBar, CZUVIDockingControlBar, VERSIONABLE_SCHEMA | 2)

BEGIN_MESSAGE_MAP(CZUVIBaseTabbedBar, CZUVIDockingControlBar)
ON_WM_SIZE()
ON_WM_NCDESTROY()
ON_WM_ERASEBKGND()
ON_WM_SETFOCUS()
ON_REGISTERED_MESSAGE(RUVO_ONCHANGE_ACTIVE_TAB, &CZUVIBaseTabbedBar::OnChangeActiveTab)
END_MESSAGE_MAP()

CZUVIBaseTabbedBar::CZUVIBaseTabbedBar(BOOL bAutoDestroy) : m_bAutoDestroy(bAutoDestroy)
{
    // Enables all four sides without a call to EnableDocking, which would replace this mask as a
    // whole.
    m_dwEnabledAlignment = AlignAny;
}

int CZUVIBaseTabbedBar::GetTabCount() const
{
    return m_pTabWnd != nullptr ? m_pTabWnd->GetTabsNum() : 0;
}

int CZUVIBaseTabbedBar::GetVisibleTabCount() const
{
    return m_pTabWnd != nullptr ? m_pTabWnd->GetVisibleTabsNum() : 0;
}

int CZUVIBaseTabbedBar::IsHideSingleTab() const
{
    return m_pTabWnd != nullptr ? m_pTabWnd->IsHideSingleTab() : 0;
}

// --- tabs ---

BOOL CZUVIBaseTabbedBar::AddTab(CWnd* pBar, BOOL bVisible, BOOL bActivate, BOOL bDetachable)
{
    if (m_pTabWnd == nullptr || pBar == nullptr || pBar->GetSafeHwnd() == nullptr)
        return FALSE;
    // A tabbed pane is not added as a tab itself; its tabs move over one by one. Its window is
    // destroyed on the way, so after this FALSE the caller must not count on pBar still being
    // alive.
    if (auto* pSource = DYNAMIC_DOWNCAST(CZUVIBaseTabbedBar, pBar))
    {
        TakeOverTabsOf(pSource);
        return FALSE;
    }
    if (auto* pControlBar = DYNAMIC_DOWNCAST(CZUVIBaseControlBar, pBar))
    {
        // The old parent is read before SetParent replaces it, because OnAfterChangeParent needs
        // it. The two hooks have to stay on either side of the reparenting.
        CWnd* pOldParent = pBar->GetParent();
        pControlBar->OnBeforeChangeParent(m_pTabWnd);
        pBar->SetParent(m_pTabWnd);
        pControlBar->OnAfterChangeParent(pOldParent);
        if (auto* pPane = DYNAMIC_DOWNCAST(CZUVIDockingControlBar, pBar))
            pPane->ShowCaption(FALSE);
    }
    AppendTab(pBar, bVisible, bActivate, bDetachable);
    return TRUE;
}

// A tabbed pane dropped onto this one gives up all its tabs and goes.
void CZUVIBaseTabbedBar::TakeOverTabsOf(CZUVIBaseTabbedBar* pSource)
{
    CZUVIBaseTabWnd* pSourceTabs = pSource->GetTabWnd();
    const int nTabs = pSourceTabs != nullptr ? pSourceTabs->GetTabsNum() : 0;
    for (int i = 0; i < nTabs; ++i)
    {
        CWnd* pTab = pSourceTabs->GetTabWnd(i);
        if (pTab == nullptr)
            continue;
        const BOOL bVisible = pSourceTabs->IsTabVisible(i);
        if (auto* pPane = DYNAMIC_DOWNCAST(CZUVIDockingControlBar, pTab))
            pPane->ShowCaption(FALSE);
        // Visibility doubles as the activate flag, so each visible tab is activated in turn and
        // the last one wins: with tabs visible, hidden, visible, the third is the last to be
        // activated.
        AddTab(pTab, bVisible, bVisible, pSourceTabs->IsTabDetachable(i));
    }
    // The panes live in this tab window now, so the source drops its entries before its window and
    // tab window are torn down.
    if (pSourceTabs != nullptr)
        pSourceTabs->RemoveAllTabs();
    pSource->DestroyWindow();
}

void CZUVIBaseTabbedBar::AppendTab(CWnd* pBar, BOOL bVisible, BOOL bActivate, BOOL bDetachable)
{
    CString strLabel;
    pBar->GetWindowText(strLabel);
    m_pTabWnd->AddTab(pBar, strLabel);
    // Relies on the tab window appending at the end: with three tabs already there the count
    // becomes 4 and the new index is 3.
    const int nTab = m_pTabWnd->GetTabsNum() - 1;
    // A label the pane keeps for its tab wins over its window text; when it is empty the text
    // given to AddTab stands.
    if (const auto* pPane = DYNAMIC_DOWNCAST(CZUVIDockingControlBar, pBar);
        pPane != nullptr && !pPane->m_strTabLabel.IsEmpty())
        m_pTabWnd->SetTabLabel(nTab, pPane->m_strTabLabel);
    m_pTabWnd->SetTabHicon(nTab, reinterpret_cast<HICON>(pBar->SendMessage(WM_GETICON, ICON_SMALL, 0)));
    m_pTabWnd->EnableTabDetach(nTab, bDetachable);
    // Hiding comes first, so bActivate has no effect on a tab that is added hidden.
    if (!bVisible)
        m_pTabWnd->ShowTab(nTab, FALSE, TRUE, FALSE);
    else if (bActivate)
        m_pTabWnd->SetActiveTab(nTab);
    m_pTabWnd->RecalcLayout();
}

// TRUE means the tab is gone and the pane still exists. FALSE means either that pBar was no tab
// here or that the last tab went and the pane was destroyed, so a caller must not use the pane
// after FALSE without checking.
BOOL CZUVIBaseTabbedBar::RemoveTabBar(CWnd* pBar)
{
    const int nTab = m_pTabWnd != nullptr ? m_pTabWnd->GetTabFromHwnd(pBar->GetSafeHwnd()) : -1;
    if (nTab < 0 || nTab >= GetTabCount())
        return FALSE;
    m_pTabWnd->RemoveTab(nTab, TRUE);
    if (GetTabCount() > 0)
        return TRUE;
    // A kind that outlives its tabs only hides the empty tab window; ShowTabBar shows it again
    // once a tab is visible.
    if (!DestroysWhenEmpty())
    {
        m_pTabWnd->ShowWindow(SW_HIDE);
        return TRUE;
    }
    // A floating frame has to let go of the pane before the window dies; without such a frame,
    // OnBeforeClose gives the notice instead.
    if (CZUVIMiniFrameWnd* pMiniFrame = GetParentMiniFrame())
        pMiniFrame->RemoveBar(this);
    else
        OnBeforeClose(FALSE);
    // With m_bAutoDestroy set this ends in PostNcDestroy deleting the object, so no member may be
    // touched afterwards.
    DestroyWindow();
    return FALSE;
}

BOOL CZUVIBaseTabbedBar::ShowTabBar(CWnd* pBar, BOOL bShow, BOOL bDelay, BOOL bActivate)
{
    const int nTab = m_pTabWnd != nullptr ? m_pTabWnd->GetTabFromHwnd(pBar->GetSafeHwnd()) : -1;
    if (nTab < 0)
        return FALSE;
    const BOOL bResult = m_pTabWnd->ShowTab(nTab, bShow, !bDelay, bActivate);
    // The pane follows its tabs. Hiding one of two visible tabs leaves a count of 1 and the pane
    // stays shown; hiding the other gives 0 and hides the pane too.
    const BOOL bAnyVisible = m_pTabWnd->GetVisibleTabsNum() > 0;
    if (bAnyVisible && !m_pTabWnd->IsWindowVisible())
        m_pTabWnd->ShowWindow(SW_SHOW);
    ShowBar(bAnyVisible, bDelay, bActivate);
    return bResult;
}

BOOL CZUVIBaseTabbedBar::DetachTab(CWnd* pBar, BOOL bHide)
{
    const int nTab = m_pTabWnd != nullptr ? m_pTabWnd->GetTabFromHwnd(pBar->GetSafeHwnd()) : -1;
    if (nTab < 0)
        return FALSE;
    return m_pTabWnd->DetachTab(0, nTab, bHide);
}

BOOL CZUVIBaseTabbedBar::FloatTab(CWnd* pBar, int nTab, int nDockMethod, BOOL bHide)
{
    CString strText;
    pBar->GetWindowText(strText);
    // The label goes with the tab, so a pane without window text takes it over before RemoveTab
    // and still has a name once it floats.
    if (strText.IsEmpty())
    {
        m_pTabWnd->GetTabLabel(nTab, strText);
        pBar->SetWindowText(strText);
    }
    m_pTabWnd->RemoveTab(nTab, TRUE);
    // Acts as if the mouse button were let go over the tab window, so that its own drag ends
    // before the pane starts to float.
    if (nDockMethod == 1)
        m_pTabWnd->SendMessage(WM_LBUTTONUP, 0, 0);

    // The tab is already removed here, so FALSE means the window cannot float, not that nothing
    // changed.
    auto* pControlBar = DYNAMIC_DOWNCAST(CZUVIControlBar, pBar);
    if (pControlBar == nullptr)
        return FALSE;
    if (auto* pPane = DYNAMIC_DOWNCAST(CZUVIDockingControlBar, pBar))
        pPane->RecordPlace(this);
    CRect rectFloat = pControlBar->m_rectRecentFloatingRect;
    if (nDockMethod == 1 || rectFloat.IsRectEmpty())
    {
        // Dragged off (or never floated): the pane floats where the tabbed pane stands.
        GetWindowRect(&rectFloat);
        // Leaves room for the sizing border: with a metric of 4 the rectangle grows by 5 on each
        // side, so a 200 by 100 pane asks for 210 by 110.
        const int nGrow = ::GetSystemMetrics(SM_CXSIZEFRAME) + 1;
        rectFloat.InflateRect(nGrow, nGrow);
    }
    pControlBar->FloatBar(rectFloat, nDockMethod, !bHide);
    return TRUE;
}

// When two tabs share an id, the one with the lower index is found.
CWnd* CZUVIBaseTabbedBar::FindTabBarById(UINT nID) const
{
    for (int i = 0; i < GetTabCount(); ++i)
    {
        CWnd* pTab = m_pTabWnd->GetTabWnd(i);
        if (pTab != nullptr && UINT(pTab->GetDlgCtrlID()) == nID)
            return pTab;
    }
    return nullptr;
}

CWnd* CZUVIBaseTabbedBar::GetTabBar(int nTab, BOOL) const
{
    return m_pTabWnd != nullptr ? m_pTabWnd->GetTabWnd(nTab) : nullptr;
}

void CZUVIBaseTabbedBar::OnMDITabStateChanged(BOOL bActiveOnly)
{
    auto* pFrame = DYNAMIC_DOWNCAST(CZUVIMDIFrameWnd, GetDockSiteFrame());
    if (pFrame == nullptr || m_pTabWnd == nullptr)
        return;
    // Collected first: each pane taken out changes the tabs.
    std::vector<CZUVIDockingControlBar*> panes;
    for (int nTab = 0; nTab < m_pTabWnd->GetTabsNum(); ++nTab)
    {
        const BOOL bWanted = bActiveOnly ? nTab == m_pTabWnd->GetActiveTab() : m_pTabWnd->IsTabVisible(nTab);
        if (auto* pPane = DYNAMIC_DOWNCAST(CZUVIDockingControlBar, m_pTabWnd->GetTabWnd(nTab)); bWanted && pPane)
            panes.push_back(pPane);
    }
    // The handle is copied because the object may be deleted inside the loop; IsWindow on the copy
    // tests that without reading a member.
    const HWND hWnd = m_hWnd;
    for (CZUVIDockingControlBar* pPane : panes)
    {
        pPane->RecordPlace(this);
        pFrame->CreateChildFromBar(pPane);
        if (!::IsWindow(hWnd) || !RemoveTabBar(pPane))
            return;
    }
    // Hidden tabs left behind keep the pane alive with nothing to show. If two of three tabs were
    // visible and both moved out, the counts are 1 and 0, and the pane is hidden.
    if (::IsWindow(hWnd) && GetTabCount() > 0 && GetVisibleTabCount() == 0)
        ShowBar(FALSE, FALSE, FALSE);
}

CWnd* CZUVIBaseTabbedBar::GetFirstVisibleTabBar(int& nTab) const
{
    nTab = -1;
    return m_pTabWnd != nullptr ? m_pTabWnd->GetFirstVisibleTab(nTab) : nullptr;
}

// Appends to the list without clearing it. The class must match exactly, so derived classes are
// left out, and the result is the count of all tabs, which can be larger than the number of panes
// added.
int CZUVIBaseTabbedBar::GetTabbedPanes(CObList& bars, CRuntimeClass* pClass) const
{
    for (int i = 0; i < GetTabCount(); ++i)
    {
        auto* pPane = DYNAMIC_DOWNCAST(CZUVIDockingControlBar, m_pTabWnd->GetTabWnd(i));
        if (pPane != nullptr && (pClass == nullptr || pPane->GetRuntimeClass() == pClass))
            bars.AddTail(pPane);
    }
    return GetTabCount();
}

void CZUVIBaseTabbedBar::ApplyRestoredTabs(BOOL bReorder)
{
    if (m_pTabWnd != nullptr)
        m_pTabWnd->ApplyRestoredTabInfo(bReorder);
}

void CZUVIBaseTabbedBar::RecalcLayout()
{
    CZUVIDockingControlBar::RecalcLayout();
    if (m_pTabWnd != nullptr)
        m_pTabWnd->RecalcLayout();
}

HICON CZUVIBaseTabbedBar::GetBarIcon(BOOL bLarge)
{
    if (HICON hIcon = reinterpret_cast<HICON>(SendMessage(WM_GETICON, bLarge ? ICON_BIG : ICON_SMALL)))
        return hIcon;
    CWnd* pActive = m_pTabWnd != nullptr ? m_pTabWnd->GetActiveWnd() : nullptr;
    if (pActive == nullptr || pActive->GetSafeHwnd() == nullptr)
        return nullptr;
    if (auto* pBar = DYNAMIC_DOWNCAST(CZUVIBaseControlBar, pActive))
        return pBar->GetBarIcon(bLarge);
    return reinterpret_cast<HICON>(pActive->SendMessage(WM_GETICON, bLarge ? ICON_BIG : ICON_SMALL));
}

BOOL CZUVIBaseTabbedBar::FloatBar(CRect rectFloat, int nMethod, bool bShow)
{
    if (!CZUVIDockingControlBar::FloatBar(rectFloat, nMethod, bShow))
        return FALSE;
    // Looked up only after the base call, since floating is what gives the pane its frame.
    CZUVIMiniFrameWnd* pMiniFrame = GetParentMiniFrame();
    CWnd* pActive = m_pTabWnd != nullptr ? m_pTabWnd->GetActiveWnd() : nullptr;
    if (pMiniFrame != nullptr && pActive != nullptr && pActive->GetSafeHwnd() != nullptr)
        pMiniFrame->SetIcon(reinterpret_cast<HICON>(pActive->SendMessage(WM_GETICON, ICON_SMALL)), FALSE);
    return TRUE;
}

BOOL CZUVIBaseTabbedBar::LoadState(LPCTSTR lpszProfileName, int nIndex, UINT uiID)
{
    // Notes the tab ids as they stand before the base class loads its state. A missing or
    // windowless tab gets 0, so positions still match tab indexes.
    m_recordedTabIds.clear();
    for (int i = 0; i < GetTabCount(); ++i)
    {
        CWnd* pTab = m_pTabWnd->GetTabWnd(i);
        m_recordedTabIds.push_back(pTab != nullptr && pTab->GetSafeHwnd() != nullptr ? pTab->GetDlgCtrlID() : 0);
    }
    const BOOL bLoaded = CZUVIDockingControlBar::LoadState(lpszProfileName, nIndex, uiID);
    if (!LoadsTabStates())
        return bLoaded;
    // The result stays that of the pane itself; a tab that fails to load does not change it.
    // SaveState is stricter and stops at the first tab that fails.
    for (int i = 0; i < GetTabCount(); ++i)
    {
        if (auto* pBar = DYNAMIC_DOWNCAST(CZUVIBaseControlBar, m_pTabWnd->GetTabWnd(i)))
            pBar->LoadState(lpszProfileName, nIndex, uiID);
    }
    return bLoaded;
}

BOOL CZUVIBaseTabbedBar::SaveState(LPCTSTR lpszProfileName, int nIndex, UINT uiID)
{
    if (!CZUVIDockingControlBar::SaveState(lpszProfileName, nIndex, uiID))
        return FALSE;
    for (int i = 0; i < GetTabCount(); ++i)
    {
        auto* pBar = DYNAMIC_DOWNCAST(CZUVIBaseControlBar, m_pTabWnd->GetTabWnd(i));
        if (pBar != nullptr && !pBar->SaveState(lpszProfileName, nIndex, uiID))
            return FALSE;
    }
    return TRUE;
}

// --- archive ---

void CZUVIBaseTabbedBar::Serialize(CArchive& ar)
{
    // The flag follows the base record, and reading must keep that order. The value read replaces
    // the constructor's and decides whether PostNcDestroy deletes the object.
    CZUVIDockingControlBar::Serialize(ar);
    if (ar.IsStoring())
        ar << int(m_bAutoDestroy);
    else
        ar >> m_bAutoDestroy;
}

void CZUVIBaseTabbedBar::SerializeTabs(CArchive& ar)
{
    if (m_pTabWnd != nullptr)
        m_pTabWnd->Serialize(ar);
}

void CZUVIBaseTabbedBar::SerializeTabIds(CArchive& ar)
{
    // Writes the count and then one id per tab, so three tabs make four integers. Without tabs not
    // even a zero count is written, so a reader has to know beforehand whether the block is there.
    if (!ar.IsStoring() || GetTabCount() == 0)
        return;
    ar << GetTabCount();
    for (int i = 0; i < GetTabCount(); ++i)
    {
        CWnd* pTab = m_pTabWnd->GetTabWnd(i);
        ar << int(pTab != nullptr ? pTab->GetDlgCtrlID() : 0);
    }
}

BOOL CZUVIBaseTabbedBar::CreateFromRecord(CWnd* pParent, DWORD dwStyle)
{
    // The record's docked rectangle is where the pane stood in its dock site.
    const CRect rect = m_rectRecentDocked.IsRectEmpty() ? m_rectSavedDocked : m_rectRecentDocked;
    return CreateWithRect(L"", pParent, rect, TRUE, UINT(-1), dwStyle, GetControlBarStyle(),
                          CanFloatBit | CanAutoHideBit | CanResizeBit | CanCloseBit);
}

void CZUVIBaseTabbedBar::Discard()
{
    // A class of its own may delete itself with its window whatever the flag says.
    AfxEndWindowObject(this);
}

// --- messages ---

void CZUVIBaseTabbedBar::OnSize(UINT nType, int cx, int cy)
{
    CZUVIDockingControlBar::OnSize(nType, cx, cy);
    // Size messages can arrive before the tab window is created, hence the tests of both pointer
    // and handle.
    if (m_pTabWnd != nullptr && m_pTabWnd->GetSafeHwnd() != nullptr)
        m_pTabWnd->SetWindowPos(nullptr, 0, 0, cx, cy, SWP_NOZORDER | SWP_NOREDRAW | SWP_NOACTIVATE);
}

void CZUVIBaseTabbedBar::OnNcDestroy()
{
    // The pointer is cleared before the base handler runs, so anything called from there finds no
    // tab window instead of a deleted one.
    delete m_pTabWnd;
    m_pTabWnd = nullptr;
    CZUVIDockingControlBar::OnNcDestroy();
}

void CZUVIBaseTabbedBar::PostNcDestroy()
{
    CZUVIDockingControlBar::PostNcDestroy();
    // Has to stay the last step, because the base class still uses the object above.
    if (m_bAutoDestroy)
        delete this;
}

BOOL CZUVIBaseTabbedBar::OnEraseBkgnd(CDC*)
{
    // The tab window covers the whole client area, so erasing beneath it would only add flicker.
    return TRUE;
}

void CZUVIBaseTabbedBar::OnSetFocus(CWnd* pOldWnd)
{
    CZUVIDockingControlBar::OnSetFocus(pOldWnd);
    if (m_pTabWnd != nullptr && m_pTabWnd->GetSafeHwnd() != nullptr)
        m_pTabWnd->SetFocus();
}

LRESULT CZUVIBaseTabbedBar::OnChangeActiveTab(WPARAM wParam, LPARAM)
{
    const int nTab = int(wParam);
    CString strLabel;
    if (m_pTabWnd != nullptr && m_pTabWnd->GetTabLabel(nTab, strLabel) && m_bCaptionFollowsTab)
    {
        // A pane with a label of its own for its tab keeps its caption for the tabbed pane's.
        const auto* pPane = DYNAMIC_DOWNCAST(CZUVIDockingControlBar, m_pTabWnd->GetTabWnd(nTab));
        if (pPane != nullptr && !pPane->m_strTabLabel.IsEmpty())
            pPane->GetWindowText(strLabel);
        SetWindowText(strLabel);
        SendMessage(WM_NCPAINT);
    }
    // Derived kinds are told of the change even when the caption was left alone.
    OnActiveTabChanged(nTab);
    return 0;
}
