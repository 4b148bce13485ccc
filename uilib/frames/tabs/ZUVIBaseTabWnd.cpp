/*
 * Keeps the ordered tab records behind a tab control window and changes them: pages are wrapped,
 * inserted, hidden, reordered and removed, along with their labels, icons, colours, fonts and
 * tooltips. Records live in m_arTabs and are addressed by index, so insertion and removal also
 * correct m_iActiveTab and drop m_arTabIndices, the separate visual order used for MDI groups.
 * Structural changes usually end in RecalcLayout, followed where needed by ActivateAndNotify or
 * FireChangeActiveTab. Those report through SendToParentAndFrame to the parent window and the main
 * frame. Tooltips are tied to a tab's ID instead, because an index changes when tabs move.
 */
#include "uilib/frames/tabs/ZUVIBaseTabWnd.h"

#include "platform/mfc/MfcCommonControls.h"
#include "platform/mfc/MfcWndEndWatch.h"
#include "uilib/controls/edits/ZUVIEdit.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/core/globals/ZUVILocalResource.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/core/tooltips/ZUVITooltipManager.h"
#include "uilib/docking/panes/ZUVIBaseTabbedBar.h"
#include "uilib/docking/panes/ZUVIDockingCBWrapper.h"
#include "uilib/docking/floating/ZUVIMiniFrameWnd.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"
#include "uilib/frames/mdi/ZUVIMDIFrameWnd.h"

#include <algorithm>
#include <commctrl.h>

IMPLEMENT_DYNAMIC(CZUVIBaseTabWnd, CZUVIWnd)

namespace base_tab_wnd
{
// The tooltip type the tooltip manager uses for tab windows.
constexpr UINT kTabToolTipType = 4;

// Checks the C++ pointer, then its handle, then the system's view of that handle, so a CWnd whose
// window has already been destroyed counts as dead. The pointer itself must be null or still refer
// to an existing object.
BOOL IsWindowAlive(const CWnd* pWnd)
{
    return pWnd != nullptr && pWnd->GetSafeHwnd() != nullptr && ::IsWindow(pWnd->GetSafeHwnd());
}

// Goes by the registered window class instead of the C++ type, so a list view is recognised
// whatever CWnd class wraps it. A null or dead window gives FALSE.
BOOL IsListView(const CWnd* pWnd)
{
    if (!IsWindowAlive(pWnd))
        return FALSE;
    TCHAR className[64] = {};
    ::GetClassName(pWnd->GetSafeHwnd(), className, 64);
    return lstrcmpi(className, _T("SysListView32")) == 0;
}
}  // namespace base_tab_wnd

// Tooltip text requests carry the tool's ID, and here that is a tab's m_uiId, not a fixed control
// ID. The handler is therefore mapped to the whole 16-bit range.
BEGIN_MESSAGE_MAP(CZUVIBaseTabWnd, CZUVIWnd)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_MESSAGE(WM_SETFONT, &CZUVIBaseTabWnd::OnSetFont)
ON_MESSAGE(WM_GETFONT, &CZUVIBaseTabWnd::OnGetFont)
ON_WM_SYSCOLORCHANGE()
ON_WM_WINDOWPOSCHANGED()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_LBUTTONDBLCLK()
ON_WM_MBUTTONUP()
ON_WM_RBUTTONDOWN()
ON_WM_MOUSEMOVE()
ON_WM_CANCELMODE()
ON_NOTIFY_EX_RANGE(TTN_NEEDTEXT, 0, 0xFFFF, &CZUVIBaseTabWnd::OnNeedTipText)
END_MESSAGE_MAP()

CZUVITabInfo::~CZUVITabInfo()
{
    ClearIcons();
}

// The record owns both handles, so they are destroyed here and set to null. That makes a second
// call harmless, as happens when SetTabIcon clears the icons and the destructor runs later.
void CZUVITabInfo::ClearIcons()
{
    if (m_hIcon != nullptr)
        ::DestroyIcon(m_hIcon);
    if (m_hAlphaIcon != nullptr)
        ::DestroyIcon(m_hAlphaIcon);
    m_hIcon = m_hAlphaIcon = nullptr;
}

CZUVIBaseTabWnd::CZUVIBaseTabWnd()
{
    // Fills the default palette before the first tab exists, so GetTabBkColor has colours to hand
    // out once automatic colouring is on.
    RebuildAutoColors();
}

CZUVIBaseTabWnd::~CZUVIBaseTabWnd()
{
    delete m_pInPlaceEdit;
}

// Central bounds check for tab indices: a negative or too large index gives null, which lets
// callers pass -1 for "no tab". The pointer is borrowed and dies with its record. It is not const
// even though the method is, and GetTabBkColor and GetTabHicon use that to cache results.
CZUVITabInfo* CZUVIBaseTabWnd::TabAt(int nTab) const
{
    return nTab >= 0 && nTab < GetTabsNum() ? m_arTabs[size_t(nTab)].get() : nullptr;
}

// --- creation and destruction ---

int CZUVIBaseTabWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CZUVIWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    // CreateWrapper reads this flag, so a tab window without a parent frame takes its pages
    // unwrapped.
    if (GetParentFrame() == nullptr)
        m_bIsWrap = FALSE;
    // Registering a drop target needs OLE to be initialised on the thread. Without it the window
    // still works, but is not a drop target.
    if (AfxOleIsInitialized())
        m_DropTarget.Register(this);
    return 0;
}

void CZUVIBaseTabWnd::OnDestroy()
{
    // Runs before the base class handler, while this window's handle is still valid for ending a
    // rename and destroying pages.
    CleanUp();
    CZUVIWnd::OnDestroy();
}

void CZUVIBaseTabWnd::CleanUp()
{
    CancelRename();
    // Every record goes with the window; only the pages it owns are destroyed.
    for (auto& pTab : m_arTabs)
    {
        // Pages are destroyed while the records still exist. When m_bAutoDestroyWindow is off, the
        // page windows are left to their owner and just the records go.
        if (m_bAutoDestroyWindow && base_tab_wnd::IsWindowAlive(pTab->m_pWnd))
            pTab->m_pWnd->DestroyWindow();
    }
    CZUVITooltipManager::DeleteToolTip(m_pToolTip);
    CZUVITooltipManager::DeleteToolTip(m_pToolTipClose);
    m_arTabs.clear();
    m_arTabIndices.clear();
    m_iActiveTab = -1;
}

// --- notifications ---

LRESULT CZUVIBaseTabWnd::SendToParentAndFrame(UINT message, WPARAM wParam, LPARAM lParam, BOOL bStopOnAnswer) const
{
    // Asks the parent first, then the main window. With bStopOnAnswer a non-zero reply from the
    // parent ends the search; otherwise both hear the message and the parent's non-zero reply
    // wins. If the parent answers 0 and the frame answers 5, the result is 5. Without a window
    // nothing is sent and the result is 0.
    if (GetSafeHwnd() == nullptr)
        return 0;
    CWnd* pParent = GetParent();
    LRESULT lResult = 0;
    if (pParent != nullptr)
        lResult = pParent->SendMessage(message, wParam, lParam);
    if (lResult != 0 && bStopOnAnswer)
        return lResult;
    CWnd* pFrame = AfxGetMainWnd();
    // When the parent is itself the main window it has already received the message, so this test
    // keeps it from being notified twice.
    if (pFrame != nullptr && pFrame != pParent && pFrame->GetSafeHwnd() != nullptr)
    {
        const LRESULT lFrame = pFrame->SendMessage(message, wParam, lParam);
        lResult = lResult != 0 ? lResult : lFrame;
    }
    return lResult;
}

// Makes sure an activation is reported exactly once by this path. The flag is cleared first; if
// SetActiveTab already went through FireChangeActiveTab the flag is set again and the second
// report is skipped. A refused activation returns FALSE and sends nothing from here.
BOOL CZUVIBaseTabWnd::ActivateAndNotify(int nTab)
{
    m_bChangeFired = FALSE;
    if (!SetActiveTab(nTab))
        return FALSE;
    if (!m_bChangeFired)
        FireChangeActiveTab(m_iActiveTab);
    return TRUE;
}

void CZUVIBaseTabWnd::FireChangeActiveTab(int nNewTab)
{
    m_bChangeFired = TRUE;
    SendToParentAndFrame(RUVO_ONCHANGE_ACTIVE_TAB, WPARAM(nNewTab), LPARAM(this), FALSE);
    // Accessibility child IDs start at 1, since 0 stands for the window itself, so tab 0 is
    // announced as child 1. With -1, meaning no active tab, there is no child to announce.
    if (GetSafeHwnd() != nullptr && ZUVIGlobalData.accessibilityEnabled && nNewTab >= 0)
        ZUVIGlobalData.NotifyWinEvent(EVENT_OBJECT_SELECTION, GetSafeHwnd(), OBJID_CLIENT, nNewTab + 1);
}

// TRUE means that the parent or the frame gave a non-zero answer. The parent's non-zero answer
// settles the question before the frame is asked.
BOOL CZUVIBaseTabWnd::FireChangingActiveTab(int nNewTab)
{
    return SendToParentAndFrame(RUVO_ON_CHANGING_ACTIVE_TAB, WPARAM(nNewTab), LPARAM(this), TRUE) != 0;
}

// A tab group's new tab opens a new document through its MDI frame; other windows ask their owners.
BOOL CZUVIBaseTabWnd::FireNewTab()
{
    // The owners are also asked when this is a tab group but the frame's CreateNewDocument reports
    // failure.
    if (CZUVIMDIFrameWnd* pFrame = MDIFrameOfGroup(); pFrame != nullptr && pFrame->CreateNewDocument())
        return TRUE;
    return SendToParentAndFrame(RUVO_NEW_TAB, 0, LPARAM(this), TRUE) != 0;
}

CZUVIMDIFrameWnd* CZUVIBaseTabWnd::MDIFrameOfGroup() const
{
    // The handle is tested before GetParentFrame is called, and the downcast gives null for a
    // frame of another class. Callers must therefore treat null as the ordinary case of a window
    // that is no MDI tab group.
    return m_bIsMDITab && GetSafeHwnd() != nullptr ? DYNAMIC_DOWNCAST(CZUVIMDIFrameWnd, GetParentFrame()) : nullptr;
}

void CZUVIBaseTabWnd::FireChangeTabSelection()
{
    SendToParentAndFrame(RUVO_CHANGE_TAB_SELECTION, 0, LPARAM(this), FALSE);
}

// Sends WM_CLOSE instead of destroying the window, so the page can run its own close handling and
// may decline. The send is synchronous, so the window may be gone when this returns.
void CZUVIBaseTabWnd::CloseTabWnd(CWnd* pTabWnd)
{
    if (base_tab_wnd::IsWindowAlive(pTabWnd))
        pTabWnd->SendMessage(WM_CLOSE);
}

// --- tooltips of the tabs ---

void CZUVIBaseTabWnd::RegisterTabTools(const CZUVITabInfo& tab)
{
    // Tools start with an empty rectangle and so catch no mouse until SetTabToolRect or
    // SetCloseToolRect supplies the real one. The tab's ID identifies the tool, which keeps it
    // attached to its record when indices shift.
    const CRect rectEmpty;
    if (m_pToolTip != nullptr && m_pToolTip->GetSafeHwnd() != nullptr)
        m_pToolTip->AddTool(this, m_bToolTipByCallback ? LPSTR_TEXTCALLBACK : LPCTSTR(tab.m_strText), &rectEmpty,
                            tab.m_uiId);
    // The close button's text is requested on demand in every case, while the tab's own tool
    // stores its label unless m_bToolTipByCallback is set.
    if (m_pToolTipClose != nullptr && m_pToolTipClose->GetSafeHwnd() != nullptr)
        m_pToolTipClose->AddTool(this, LPSTR_TEXTCALLBACK, &rectEmpty, tab.m_uiId);
}

// Must run while the record still exists, because its ID is the key under which both tools were
// added.
void CZUVIBaseTabWnd::RemoveTabTools(const CZUVITabInfo& tab)
{
    if (m_pToolTip != nullptr && m_pToolTip->GetSafeHwnd() != nullptr)
        m_pToolTip->DelTool(this, tab.m_uiId);
    if (m_pToolTipClose != nullptr && m_pToolTipClose->GetSafeHwnd() != nullptr)
        m_pToolTipClose->DelTool(this, tab.m_uiId);
}

void CZUVIBaseTabWnd::SetTabToolRect(const CZUVITabInfo& tab, const CRect& rect)
{
    if (m_pToolTip != nullptr && m_pToolTip->GetSafeHwnd() != nullptr)
        m_pToolTip->SetToolRect(this, tab.m_uiId, rect);
}

void CZUVIBaseTabWnd::SetCloseToolRect(const CZUVITabInfo& tab, const CRect& rect)
{
    if (m_pToolTipClose != nullptr && m_pToolTipClose->GetSafeHwnd() != nullptr)
        m_pToolTipClose->SetToolRect(this, tab.m_uiId, rect);
}

// Repaints just the tab's stored rectangle, and UpdateWindow makes it happen at once. The
// rectangle dates from the last layout, so after a change of geometry the layout has to run first.
void CZUVIBaseTabWnd::RedrawTab(int nTab)
{
    const CZUVITabInfo* pTab = TabAt(nTab);
    if (pTab != nullptr && GetSafeHwnd() != nullptr)
    {
        InvalidateRect(pTab->m_rect);
        UpdateWindow();
    }
}

// --- adding and removing ---

void CZUVIBaseTabWnd::AddTab(CWnd* pTabWnd, LPCTSTR lpszTabLabel, UINT uiImageId, BOOL bDetachable)
{
    // A live window with control ID -1 is turned away before a wrapper is made for it. The method
    // returns nothing, so the caller sees no sign of the refusal.
    if (base_tab_wnd::IsWindowAlive(pTabWnd) && pTabWnd->GetDlgCtrlID() == -1)
        return;
    CWnd* pWnd = CreateWrapper(pTabWnd, lpszTabLabel, bDetachable);
    InsertTab(pWnd, lpszTabLabel, -1, uiImageId, bDetachable);
}

int CZUVIBaseTabWnd::AddTabFromResource(CWnd* pTabWnd, UINT uiResTabLabel, UINT uiImageId, BOOL bDetachable)
{
    return InsertTabFromResource(pTabWnd, uiResTabLabel, -1, uiImageId, bDetachable);
}

int CZUVIBaseTabWnd::InsertTabFromResource(CWnd* pNewWnd, UINT uiResTabLabel, int nInsertAt, UINT uiImageId,
                                           BOOL bDetachable)
{
    // Same refusal as in AddTab, but here the caller can see it as the result -1.
    if (base_tab_wnd::IsWindowAlive(pNewWnd) && pNewWnd->GetDlgCtrlID() == -1)
        return -1;
    CString label;
    label.LoadString(uiResTabLabel);
    CWnd* pWnd = CreateWrapper(pNewWnd, label, bDetachable);
    const int nCount = GetTabsNum();
    InsertTab(pWnd, label, nInsertAt, uiImageId, bDetachable);
    // The position is looked up instead of returning nInsertAt, because InsertTab may move it: -1
    // means the end, and the end itself lies before a trailing new-tab entry. An unchanged count
    // means nothing was inserted and gives -1.
    return GetTabsNum() > nCount ? GetTabFromHwnd(pWnd != nullptr ? pWnd->GetSafeHwnd() : nullptr) : -1;
}

// Puts a plain window inside a docking bar so that its tab can be detached. Null windows, docking
// bars, non-detachable tabs, disabled wrapping and a tab window not yet created all give back the
// original pointer. So do the failure paths below, which means the tab can still be added, just
// without a wrapper.
CWnd* CZUVIBaseTabWnd::CreateWrapper(CWnd* pWndToWrap, LPCTSTR lpszTabLabel, BOOL bDetachable)
{
    if (pWndToWrap == nullptr || pWndToWrap->IsKindOf(RUNTIME_CLASS(CZUVIDockingControlBar)) || !bDetachable ||
        !m_bIsWrap || GetSafeHwnd() == nullptr)
        return pWndToWrap;
    CRuntimeClass* pClass = m_pWrapperClass != nullptr ? m_pWrapperClass : RUNTIME_CLASS(CZUVIDockingCBWrapper);
    auto* pWrapper = CREATE_OBJECT_OF_KIND(CZUVIDockingCBWrapper, pClass);
    if (pWrapper == nullptr)
        return pWndToWrap;
    DWORD dwStyle = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN;
    DWORD dwAlignment = 0xF;
    // A control bar passes its own style and alignment on to the wrapper; other windows get the
    // default alignment set above.
    if (auto* pBar = DYNAMIC_DOWNCAST(CZUVIBaseControlBar, pWndToWrap))
    {
        dwStyle |= pBar->GetBarStyle();
        dwAlignment = pBar->GetCurrentAlignment();
    }
    CRect rect;
    // GetWindowRect gives screen coordinates, so just the width and height are used for the
    // wrapper, which starts at 0,0 inside this window.
    pWndToWrap->GetWindowRect(rect);
    // The wrapper's class decides whether it deletes itself with a window that cannot be made.
    if (AfxCreateOrEndWindowObject(pWrapper,
                                   [&](CZUVIDockingCBWrapper& wrapper)
                                   {
                                       return wrapper.CreateWithRect(
                                           lpszTabLabel, this, CRect(0, 0, rect.Width(), rect.Height()), TRUE,
                                           UINT(pWndToWrap->GetDlgCtrlID()), dwStyle | dwAlignment);
                                   }) == nullptr)
        return pWndToWrap;
    // Done only after the wrapper's window exists, so a failed creation leaves the wrapped window
    // untouched.
    pWrapper->SetWrappedWindow(pWndToWrap);
    return pWrapper;
}

void CZUVIBaseTabWnd::InsertTab(CWnd* pNewWnd, LPCTSTR lpszTabLabel, int nInsertAt, UINT uiImageId, BOOL bDetachable)
{
    CWnd* pWnd = CreateWrapper(pNewWnd, lpszTabLabel, bDetachable);
    if (GetSafeHwnd() != nullptr && !IsWindowVisible() && !m_bStayHidden)
        ShowWindow(SW_SHOWNOACTIVATE);

    const int nCount = GetTabsNum();
    // A negative or too large position means the end, so -1 and 99 both append.
    if (nInsertAt < 0 || nInsertAt > nCount)
        nInsertAt = nCount;
    // Keeps the new-tab entry last. With four records and the new-tab entry at index 3, appending
    // asks for 4 and is turned into 3, which pushes the entry to index 4.
    if (IsNewTabEnabled() && nCount > 0 && m_arTabs.back()->m_bIsNewTab && nInsertAt == nCount)
        nInsertAt = nCount - 1;

    // Read before the insertion, because afterwards m_iActiveTab may name the new record instead
    // of the page that was active.
    CWnd* pWndActiveOld = GetActiveWnd();
    // A tab counts as detachable only if its window is a docking bar, whatever the caller asked
    // for.
    const BOOL bDetach = pWnd != nullptr && pWnd->IsKindOf(RUNTIME_CLASS(CZUVIDockingControlBar)) && bDetachable;
    auto pTab = std::make_unique<CZUVITabInfo>(pWnd, CString(lpszTabLabel), uiImageId, m_nNextTabID, bDetach);
    pTab->m_bIsListView = base_tab_wnd::IsListView(pWnd);
    // The record lives on the heap and only its owning pointer moves into the vector, so this
    // reference stays valid after the insertion.
    CZUVITabInfo& tab = *pTab;
    m_arTabs.insert(m_arTabs.begin() + nInsertAt, std::move(pTab));
    RegisterTabTools(tab);
    ++m_nNextTabID;

    // The visual order covers the old number of tabs. Emptying it makes LayoutOrder fall back to
    // the order of the records.
    m_arTabIndices.clear();
    if (ClearTabSelection() > 0 && GetSafeHwnd() != nullptr)
        RedrawWindow();
    ResetHotState();
    RecalcLayout();

    // The first tab becomes active by itself, except in an MDI tab group, where activation is left
    // to others.
    if (GetTabsNum() == 1)
    {
        if (!m_bIsMDITab)
            SetActiveTab(0);
    }
    else
    {
        // Three cases follow. With tab 2 active, inserting at 1 moves the active index to 3, and
        // inserting at 4 leaves it at 2. Inserting at 2 keeps the index, which now names the new
        // tab: its page is shown, the old page is hidden if inactive pages are, and
        // m_iPrevActiveTab becomes 3, the old page's new place.
        m_iPrevActiveTab = m_iActiveTab;
        if (nInsertAt == m_iActiveTab)
        {
            if (m_bHideInactiveWnd && base_tab_wnd::IsWindowAlive(pWndActiveOld))
                pWndActiveOld->ShowWindow(SW_HIDE);
            if (base_tab_wnd::IsWindowAlive(pWnd))
                pWnd->ShowWindow(SW_SHOWNOACTIVATE);
            m_iPrevActiveTab = m_iActiveTab + 1;
        }
        else
        {
            if (nInsertAt < m_iActiveTab)
                ++m_iActiveTab;
            if (m_bHideInactiveWnd && base_tab_wnd::IsWindowAlive(pWnd))
                pWnd->ShowWindow(SW_HIDE);
        }
    }
    // When inactive pages stay visible, a newly added page could cover the active one, so the page
    // that was active is raised again.
    if (!m_bHideInactiveWnd && !m_bIsMDITab && base_tab_wnd::IsWindowAlive(pWndActiveOld) &&
        pWndActiveOld->IsWindowVisible())
        pWndActiveOld->BringWindowToTop();
}

// The tab to activate when a tab goes: the first visible at or after it, else the nearest before.
int CZUVIBaseTabWnd::ActivationCandidateAfterHiding(int nTab) const
{
    // Works both after hiding and after removal. A hidden tab already has its flag cleared and is
    // passed over. After a removal, index nTab holds the record that followed, so the search
    // starts with the right-hand neighbour.
    for (int i = nTab; i < GetTabsNum(); ++i)
    {
        if (m_arTabs[size_t(i)]->m_bVisible)
            return i;
    }
    // The bound matters when the last tab was removed: with index 3 gone from four tabs, the first
    // loop finds nothing and this one starts at 2. The result is -1 when no tab is visible.
    for (int i = std::min(nTab, GetTabsNum()) - 1; i >= 0; --i)
    {
        if (m_arTabs[size_t(i)]->m_bVisible)
            return i;
    }
    return -1;
}

// Removes one record and hands activity to a neighbour if the removed tab was active. The new-tab
// entry is protected unless m_bRemovingNewTab is set. A lone record takes the RemoveAllTabs path
// instead.
BOOL CZUVIBaseTabWnd::RemoveTab(int nTab, BOOL bRecalcLayout)
{
    CZUVITabInfo* pTab = TabAt(nTab);
    if (pTab == nullptr)
        return FALSE;
    StopTabAnimation(nTab, FALSE);
    if (GetTabsNum() == 1)
    {
        RemoveAllTabs();
        return TRUE;
    }
    if (pTab->m_bIsNewTab && !m_bRemovingNewTab)
        return FALSE;

    RemoveTabTools(*pTab);
    // The record leaves the list before its page is destroyed, so messages sent during
    // DestroyWindow find m_arTabs already without it. The local pointer keeps the record alive
    // until the page is gone.
    std::unique_ptr<CZUVITabInfo> removed = std::move(m_arTabs[size_t(nTab)]);
    m_arTabs.erase(m_arTabs.begin() + nTab);
    m_arTabIndices.clear();
    if (m_bAutoDestroyWindow && base_tab_wnd::IsWindowAlive(removed->m_pWnd))
        removed->m_pWnd->DestroyWindow();
    removed.reset();

    // A tab removed before the active one leaves the active record active; only its index moves.
    const BOOL bWasActive = nTab == m_iActiveTab;
    // If tab 4 is active and tab 1 goes, the same record is now at index 3. Its page remains
    // active, but the index change is still reported below.
    const BOOL bActiveMoved = m_iActiveTab > nTab;
    int nCandidate = -1;
    if (bWasActive)
    {
        nCandidate = ActivationCandidateAfterHiding(nTab);
        m_iActiveTab = -1;
    }
    else if (bActiveMoved)
    {
        --m_iActiveTab;
    }
    ClearTabSelection();
    ResetHotState();
    // Stops before activation and notification. If the active tab was removed, m_iActiveTab stays
    // -1 and the caller has to lay out and activate a tab itself.
    if (!bRecalcLayout)
        return TRUE;
    RecalcLayout();
    if (nCandidate >= 0)
    {
        int nFirst = -1;
        // The candidate was chosen before RecalcLayout ran, so it is checked again and replaced by
        // another visible tab if it is no longer visible.
        GetFirstVisibleTabFrom(nCandidate, nFirst);
        if (nFirst >= 0)
            ActivateAndNotify(nFirst);
    }
    else if (bActiveMoved)
    {
        FireChangeActiveTab(m_iActiveTab);
    }
    return TRUE;
}

void CZUVIBaseTabWnd::RemoveAllTabs()
{
    // Cleared before pages are destroyed, so code running during their destruction sees no active
    // tab.
    m_iActiveTab = -1;
    m_nNextTabID = 1;
    std::unique_ptr<CZUVITabInfo> pNewTab;
    for (int i = GetTabsNum() - 1; i >= 0; --i)
    {
        StopTabAnimation(i, FALSE);
        std::unique_ptr<CZUVITabInfo>& pTab = m_arTabs[size_t(i)];
        // Kept unless it is the pseudo-tab being switched off.
        if (pTab->m_bIsNewTab && !m_bRemovingNewTab)
        {
            // Taking the record out of the vector lets clear() drop the rest while this one
            // survives, tooltips included, to be put back below.
            pNewTab = std::move(pTab);
            continue;
        }
        RemoveTabTools(*pTab);
        if (m_bAutoDestroyWindow && base_tab_wnd::IsWindowAlive(pTab->m_pWnd))
            pTab->m_pWnd->DestroyWindow();
    }
    m_arTabs.clear();
    m_arTabIndices.clear();
    if (pNewTab != nullptr)
        m_arTabs.push_back(std::move(pNewTab));
    ClearTabSelection();
    ResetHotState();
    RecalcLayout();
    // Reports -1 to the parent and frame even when a new-tab entry remains in the list.
    FireChangeActiveTab(-1);
}

// --- showing, moving and swapping ---

BOOL CZUVIBaseTabWnd::ShowTab(int nTab, BOOL bShow, BOOL bRecalcLayout, BOOL bActivate)
{
    CZUVITabInfo* pTab = TabAt(nTab);
    if (pTab == nullptr)
        return FALSE;
    if (pTab->m_bVisible == bShow)
        return TRUE;
    // Counted before the flag changes: a count of 0 shows that this tab is the first one to become
    // visible and therefore has to be activated.
    const int nVisibleBefore = GetVisibleTabsNum();
    pTab->m_bVisible = bShow;
    int nCandidate = -1;
    if (bShow)
    {
        nCandidate = nVisibleBefore > 0 ? m_iActiveTab : nTab;
    }
    else
    {
        if (m_bHideInactiveWnd && base_tab_wnd::IsWindowAlive(pTab->m_pWnd))
            pTab->m_pWnd->ShowWindow(SW_HIDE);
        if (nTab == m_iActiveTab)
        {
            // The tab's flag is already cleared, so the search cannot choose the tab being hidden.
            // Setting the index to -1 is also what later tells this case apart from hiding an
            // inactive tab.
            nCandidate = ActivationCandidateAfterHiding(nTab);
            m_iActiveTab = -1;
        }
    }
    if (bRecalcLayout)
        RecalcLayout();
    const BOOL bActivateCandidate =
        (nCandidate >= 0 && !bShow && m_iActiveTab == -1) || bActivate || nVisibleBefore == 0;
    if (bActivateCandidate && nCandidate >= 0)
        ActivateAndNotify(nCandidate);
    return TRUE;
}

// Has two modes. In an MDI group just the visual order in m_arTabIndices changes and the records
// keep their indices; elsewhere the records themselves move. A destination of -1 means the end.
void CZUVIBaseTabWnd::MoveTab(int nSource, int nDest)
{
    const int nCount = GetTabsNum();
    if (TabAt(nSource) == nullptr || nDest < -1 || nDest >= nCount)
        return;
    // In an MDI group nSource is a record index while nDest is a visual position, so equal numbers
    // can still be a real move there.
    if (nSource == nDest && !m_bIsMDITab)
        return;
    // With five records and the new-tab entry at index 4, a request for position 4 becomes 3,
    // which keeps that entry last.
    if (IsNewTabEnabled() && nDest == nCount - 1 && m_arTabs.back()->m_bIsNewTab)
        --nDest;
    if (m_bIsMDITab)
    {
        // A size mismatch means no valid visual order exists, as after an insertion or removal. It
        // is rebuilt as 0, 1, 2 and so on before the move is applied.
        if (int(m_arTabIndices.size()) != nCount)
        {
            m_arTabIndices.resize(size_t(nCount));
            for (int i = 0; i < nCount; ++i)
                m_arTabIndices[size_t(i)] = i;
        }
        // Removes the record by its value, then inserts it by position. Moving record 3 to
        // position 1 turns 0, 1, 2, 3 into 0, 3, 1, 2.
        m_arTabIndices.erase(std::find(m_arTabIndices.begin(), m_arTabIndices.end(), nSource));
        if (nDest == -1 || nDest >= int(m_arTabIndices.size()))
            m_arTabIndices.push_back(nSource);
        else
            m_arTabIndices.insert(m_arTabIndices.begin() + nDest, nSource);
        RecalcLayout();
        return;
    }
    // The active record is remembered by address, because its index may change when the records
    // move.
    const CZUVITabInfo* pActive = TabAt(m_iActiveTab);
    std::unique_ptr<CZUVITabInfo> pTab = std::move(m_arTabs[size_t(nSource)]);
    // The destination counts positions after the source is taken out. Moving index 0 of A, B, C, D
    // to 2 leaves B, C, D and then gives B, C, A, D, so the tab ends up at the index asked for.
    m_arTabs.erase(m_arTabs.begin() + nSource);
    if (nDest == -1 || nDest >= int(m_arTabs.size()))
        m_arTabs.push_back(std::move(pTab));
    else
        m_arTabs.insert(m_arTabs.begin() + nDest, std::move(pTab));
    for (int i = 0; i < GetTabsNum(); ++i)
    {
        if (m_arTabs[size_t(i)].get() == pActive && i != m_iActiveTab)
        {
            // The active record moved: the index follows it without a new activation.
            m_iActiveTab = -1;
            ActivateAndNotify(i);
            break;
        }
    }
    RecalcLayout();
}

void CZUVIBaseTabWnd::SwapTabs(int nFirst, int nSecond)
{
    if (TabAt(nFirst) == nullptr || TabAt(nSecond) == nullptr)
        return;
    // The new-tab entry has a fixed place at the end, so a swap that involves it is ignored.
    if (IsNewTabEnabled() && (m_arTabs[size_t(nFirst)]->m_bIsNewTab || m_arTabs[size_t(nSecond)]->m_bIsNewTab))
        return;
    std::swap(m_arTabs[size_t(nFirst)], m_arTabs[size_t(nSecond)]);
}

BOOL CZUVIBaseTabWnd::SetTabsOrder(const std::vector<int>& order)
{
    // Only a permutation: an index named twice would leave two owners of one record.
    std::vector<int> sorted = order;
    // A sorted permutation must read 0, 1, 2 and so on. For three tabs 2, 0, 1 is accepted, while
    // 0, 0, 1 fails at its second element. Both this test and the length test come before any
    // record is moved, so a rejected order changes nothing.
    std::sort(sorted.begin(), sorted.end());
    for (size_t i = 0; i < sorted.size(); ++i)
    {
        if (sorted[i] != int(i))
            return FALSE;
    }
    if (int(order.size()) != GetTabsNum())
        return FALSE;
    const CZUVITabInfo* pActive = TabAt(m_iActiveTab);
    std::vector<std::unique_ptr<CZUVITabInfo>> reordered;
    for (int nIndex : order)
        reordered.push_back(std::move(m_arTabs[size_t(nIndex)]));
    m_arTabs = std::move(reordered);
    // Finds the active record again by address, so the same page stays active under its new index.
    // No notification is sent and no layout is run, which leaves both to the caller.
    m_iActiveTab = -1;
    for (int i = 0; i < GetTabsNum() && m_iActiveTab < 0; ++i)
    {
        if (m_arTabs[size_t(i)].get() == pActive)
            m_iActiveTab = i;
    }
    return TRUE;
}

// Gives record indices in the order they are to be laid out. The stored order is used only if it
// covers every record; otherwise the records' own order applies, which is why clearing
// m_arTabIndices is enough to reset it.
std::vector<int> CZUVIBaseTabWnd::LayoutOrder() const
{
    if (int(m_arTabIndices.size()) == GetTabsNum())
        return m_arTabIndices;
    std::vector<int> order(static_cast<size_t>(GetTabsNum()));
    for (int i = 0; i < GetTabsNum(); ++i)
        order[size_t(i)] = i;
    return order;
}

void CZUVIBaseTabWnd::SetLocation(int location)
{
    // Stored even before the window exists. Once it does, the parent is redrawn too, with its
    // children, because moving the tabs to another side changes the area around this window.
    m_location = location;
    if (GetSafeHwnd() == nullptr)
        return;
    RecalcLayout();
    if (CWnd* pParent = GetParent())
        pParent->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

// --- finding and reading ---

BOOL CZUVIBaseTabWnd::IsNewTab(int nTab) const
{
    const CZUVITabInfo* pTab = TabAt(nTab);
    return pTab != nullptr && pTab->m_bIsNewTab;
}

CWnd* CZUVIBaseTabWnd::GetActiveWnd() const
{
    const CZUVITabInfo* pTab = TabAt(m_iActiveTab);
    return pTab != nullptr ? pTab->m_pWnd : nullptr;
}

CWnd* CZUVIBaseTabWnd::GetTabWndNoWrapper(int nTab) const
{
    const CZUVITabInfo* pTab = TabAt(nTab);
    return pTab != nullptr ? pTab->m_pWnd : nullptr;
}

// A hidden or unknown tab gives FALSE and an empty rectangle, so a caller that ignores the result
// does not pick up a stale position.
BOOL CZUVIBaseTabWnd::GetTabRect(int nTab, CRect& rect) const
{
    const CZUVITabInfo* pTab = TabAt(nTab);
    if (pTab == nullptr || !pTab->m_bVisible)
    {
        rect.SetRectEmpty();
        return FALSE;
    }
    rect = pTab->m_rect;
    return TRUE;
}

int CZUVIBaseTabWnd::GetTabByID(int nID) const
{
    for (int i = 0; i < GetTabsNum(); ++i)
    {
        if (int(m_arTabs[size_t(i)]->m_uiId) == nID)
            return i;
    }
    return -1;
}

int CZUVIBaseTabWnd::GetTabID(int nTab) const
{
    const CZUVITabInfo* pTab = TabAt(nTab);
    return pTab != nullptr ? int(pTab->m_uiId) : -1;
}

// Hidden tabs are skipped because their rectangles may be left over from an earlier layout.
// PtInRect excludes the right and bottom edges, so a point on the border of two adjoining tabs
// belongs to one of them.
int CZUVIBaseTabWnd::GetTabFromPoint(CPoint point) const
{
    for (int i = 0; i < GetTabsNum(); ++i)
    {
        const CZUVITabInfo& tab = *m_arTabs[size_t(i)];
        if (tab.m_bVisible && tab.m_rect.PtInRect(point))
            return i;
    }
    return -1;
}

// Numbers count visible tabs from 1. If tab 1 of 0, 1, 2 is hidden, number 2 gives index 2. Zero,
// a negative number or one beyond the visible count gives -1.
int CZUVIBaseTabWnd::GetTabIndexByNumber(int nNumber) const
{
    int nVisible = 0;
    for (int i = 0; i < GetTabsNum(); ++i)
    {
        if (m_arTabs[size_t(i)]->m_bVisible && ++nVisible == nNumber)
            return i;
    }
    return -1;
}

// Searches from nFromTab to the end, then once more from the start. With five tabs and just tab 1
// visible, a search from 3 tries 3 and 4, then finds 1. Judge success by nTab, not by the returned
// window, since a visible tab may hold a null window.
CWnd* CZUVIBaseTabWnd::GetFirstVisibleTabFrom(int nFromTab, int& nTab) const
{
    for (int nStart : {nFromTab, 0})
    {
        for (nTab = std::max(0, nStart); nTab < GetTabsNum(); ++nTab)
        {
            if (m_arTabs[size_t(nTab)]->m_bVisible)
                return m_arTabs[size_t(nTab)]->m_pWnd;
        }
        if (nStart <= 0)
            break;
    }
    nTab = -1;
    return nullptr;
}

CWnd* CZUVIBaseTabWnd::GetLastVisibleTab(int& nTab) const
{
    for (nTab = GetTabsNum() - 1; nTab >= 0; --nTab)
    {
        if (m_arTabs[size_t(nTab)]->m_bVisible)
            return m_arTabs[size_t(nTab)]->m_pWnd;
    }
    nTab = -1;
    return nullptr;
}

int CZUVIBaseTabWnd::GetFirstTabToShow() const
{
    int nTab = -1;
    // A negative restored index is treated as 0, so the search starts at the first tab.
    GetFirstVisibleTabFrom(std::max(0, m_nRestoredActiveTab), nTab);
    return nTab;
}

// The largest width and the largest height are taken separately and may come from different pages:
// 200 by 50 and 80 by 120 give 200 by 120. Control bars are asked for their computed layout size,
// other windows for their current one.
CSize CZUVIBaseTabWnd::GetMaxWindowSize() const
{
    CSize size(0, 0);
    for (const auto& pTab : m_arTabs)
    {
        if (!base_tab_wnd::IsWindowAlive(pTab->m_pWnd))
            continue;
        CSize sizeWnd;
        if (auto* pBar = DYNAMIC_DOWNCAST(CZUVIBaseControlBar, pTab->m_pWnd))
        {
            sizeWnd = pBar->CalcFixedLayout(FALSE, TRUE);
        }
        else
        {
            CRect rect;
            pTab->m_pWnd->GetWindowRect(rect);
            sizeWnd = rect.Size();
        }
        size.cx = std::max(size.cx, sizeWnd.cx);
        size.cy = std::max(size.cy, sizeWnd.cy);
    }
    return size;
}

int CZUVIBaseTabWnd::GetTabFullWidth(int nTab) const
{
    const CZUVITabInfo* pTab = TabAt(nTab);
    return pTab != nullptr ? pTab->m_nFullWidth : 0;
}

BOOL CZUVIBaseTabWnd::IsTabIconOnly(int nTab) const
{
    const CZUVITabInfo* pTab = TabAt(nTab);
    return pTab != nullptr && pTab->m_bIconOnly;
}

BOOL CZUVIBaseTabWnd::SetTabIconOnly(int nTab, BOOL bIconOnly, BOOL bAlwaysShowToolTip, BOOL bRecalcLayout)
{
    CZUVITabInfo* pTab = TabAt(nTab);
    if (pTab == nullptr)
        return FALSE;
    pTab->m_bIconOnly = bIconOnly;
    pTab->m_bAlwaysShowToolTip = bAlwaysShowToolTip;
    if (bRecalcLayout)
        RecalcLayout();
    return TRUE;
}

// TRUE means that the tab exists and is visible, not that the rectangle is non-empty. The outputs
// are reset first, so they are defined on failure too.
BOOL CZUVIBaseTabWnd::GetTabCloseButton(int nTab, CRect& rect, BOOL& bHot, BOOL& bPressed) const
{
    rect.SetRectEmpty();
    bHot = bPressed = FALSE;
    const CZUVITabInfo* pTab = TabAt(nTab);
    if (pTab == nullptr || !pTab->m_bVisible)
        return FALSE;
    rect = pTab->m_rectClose;
    bHot = pTab->m_bCloseHot;
    bPressed = pTab->m_bClosePressed;
    return TRUE;
}

// --- labels ---

BOOL CZUVIBaseTabWnd::GetTabLabel(int nTab, CString& label) const
{
    const CZUVITabInfo* pTab = TabAt(nTab);
    if (pTab == nullptr)
        return FALSE;
    // An icon-only tab succeeds with an empty text, so FALSE is kept for an invalid index. The
    // real label stays in the record.
    label = pTab->m_bIconOnly ? CString() : pTab->m_strText;
    return TRUE;
}

BOOL CZUVIBaseTabWnd::SetTabLabel(int nTab, const CString& label)
{
    CZUVITabInfo* pTab = TabAt(nTab);
    // An empty label is refused and the old one stays in place.
    if (pTab == nullptr || label.IsEmpty())
        return FALSE;
    pTab->m_strText = label;
    if (m_pToolTip != nullptr && m_pToolTip->GetSafeHwnd() != nullptr)
    {
        // A callback tool is deleted and added again with the tab's current rectangle and the same
        // ID, while a tool with fixed text just has that text replaced.
        if (m_bToolTipByCallback)
        {
            m_pToolTip->DelTool(this, pTab->m_uiId);
            m_pToolTip->AddTool(this, LPSTR_TEXTCALLBACK, &pTab->m_rect, pTab->m_uiId);
        }
        else
        {
            m_pToolTip->UpdateTipText(label, this, pTab->m_uiId);
        }
    }
    if (base_tab_wnd::IsWindowAlive(pTab->m_pWnd))
        pTab->m_pWnd->SetWindowText(label);
    RecalcLayout();
    if (nTab == m_iActiveTab && GetSafeHwnd() != nullptr)
    {
        // The caption of a tabbed bar may mirror its active tab. If the bar sits in a floating
        // mini frame, that frame is redrawn instead, its non-client area included.
        auto* pTabbed = DYNAMIC_DOWNCAST(CZUVIBaseTabbedBar, GetParent());
        if (pTabbed != nullptr && pTabbed->GetCaptionFollowsTab())
        {
            pTabbed->SetWindowText(label);
            CWnd* pFrame = pTabbed->GetParentMiniFrame();
            CWnd* pRedraw = pFrame != nullptr ? pFrame : static_cast<CWnd*>(pTabbed);
            pRedraw->RedrawWindow(nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE);
        }
    }
    return TRUE;
}

// --- images and icons ---

UINT CZUVIBaseTabWnd::GetTabIcon(int nTab) const
{
    const CZUVITabInfo* pTab = TabAt(nTab);
    return pTab != nullptr ? pTab->m_uiIcon : UINT(-1);
}

BOOL CZUVIBaseTabWnd::SetTabIcon(int nTab, UINT uiIcon)
{
    CZUVITabInfo* pTab = TabAt(nTab);
    if (pTab == nullptr)
        return FALSE;
    pTab->m_uiIcon = uiIcon;
    // An icon handle takes precedence over an image-list index in HasTabImage, so an old one is
    // released when an index is set.
    pTab->ClearIcons();
    return TRUE;
}

BOOL CZUVIBaseTabWnd::SetTabHicon(int nTab, HICON hIcon)
{
    CZUVITabInfo* pTab = TabAt(nTab);
    if (pTab == nullptr)
        return FALSE;
    pTab->ClearIcons();
    // The record keeps its own copy, so the caller remains responsible for the icon passed in.
    // Passing null just removes the current icon. The list index is reset to -1 in either case.
    pTab->m_hIcon = hIcon != nullptr ? ::CopyIcon(hIcon) : nullptr;
    pTab->m_uiIcon = UINT(-1);
    if (hIcon != nullptr)
    {
        const CSize sizeIcon = ZUVIGlobalUtils.MeasureIcon(hIcon);
        const int nSmall = ZUVIGlobalData.smallIconSize[0];
        // The shared image size only grows here. With stored and small sizes of 16, a 32-pixel
        // icon raises it to 32, and a later 16-pixel icon leaves it there.
        m_sizeImage.cx = std::max({int(m_sizeImage.cx), int(sizeIcon.cx), nSmall});
        m_sizeImage.cy = std::max({int(m_sizeImage.cy), int(sizeIcon.cy), ZUVIGlobalData.smallIconSize[1]});
    }
    RecalcTabsHeight();
    return TRUE;
}

// Gives the recoloured version when the visual manager asks for it, created on first use and
// cached in the record, or the plain icon if that cannot be made. The handle still belongs to the
// record and must not be destroyed by the caller.
HICON CZUVIBaseTabWnd::GetTabHicon(int nTab) const
{
    CZUVITabInfo* pTab = TabAt(nTab);
    if (pTab == nullptr || pTab->m_hIcon == nullptr)
        return nullptr;
    if (!CZUVIVisualManager::GetCurrentManager()->IsImageAutoRecolor())
        return pTab->m_hIcon;
    if (pTab->m_hAlphaIcon == nullptr)
        pTab->m_hAlphaIcon = ZUVIGlobalUtils.CreateAlphaIcon(pTab->m_hIcon);
    return pTab->m_hAlphaIcon != nullptr ? pTab->m_hAlphaIcon : pTab->m_hIcon;
}

BOOL CZUVIBaseTabWnd::HasTabImage(int nTab) const
{
    const CZUVITabInfo* pTab = TabAt(nTab);
    if (pTab == nullptr)
        return FALSE;
    return pTab->m_hIcon != nullptr || (GetImageList() != nullptr && pTab->m_uiIcon != UINT(-1));
}

// The window's own list comes before the external handle in m_hImageList. FromHandle may return a
// temporary MFC object, so the result should be used at once and not stored.
CImageList* CZUVIBaseTabWnd::GetImageList() const
{
    if (m_Images.GetSafeHandle() == nullptr)
        return m_hImageList != nullptr ? CImageList::FromHandle(m_hImageList) : nullptr;
    if (!CZUVIVisualManager::GetCurrentManager()->IsImageAutoRecolor())
        return const_cast<CImageList*>(&m_Images);
    auto& recolored = const_cast<CImageList&>(m_ImagesRecolored);
    // The duplicate is made on first demand and then kept. Code that replaces m_Images must delete
    // it as well, as the setters here do, or the old images would still be returned.
    if (recolored.GetSafeHandle() == nullptr)
        recolored.Attach(ImageList_Duplicate(m_Images.GetSafeHandle()));
    return &recolored;
}

BOOL CZUVIBaseTabWnd::SetImageList(HIMAGELIST hImageList)
{
    int cx = 0;
    int cy = 0;
    // A null or unreadable list is rejected before anything changes. An accepted handle is stored
    // without being copied, so the caller has to keep the list alive while it is in use.
    if (hImageList == nullptr || !::ImageList_GetIconSize(hImageList, &cx, &cy))
        return FALSE;
    m_Images.DeleteImageList();
    m_ImagesRecolored.DeleteImageList();
    m_hImageList = hImageList;
    m_sizeImage = CSize(cx, cy);
    RecalcTabsHeight();
    return TRUE;
}

// Releases the window's own lists but leaves an external handle in place. ResetImageList drops
// that handle too.
BOOL CZUVIBaseTabWnd::ClearImageList()
{
    m_Images.DeleteImageList();
    m_ImagesRecolored.DeleteImageList();
    m_sizeImage = CSize(0, 0);
    RecalcTabsHeight();
    return TRUE;
}

void CZUVIBaseTabWnd::ResetImageList()
{
    ClearImageList();
    m_hImageList = nullptr;
}

BOOL CZUVIBaseTabWnd::SetImageListFromResource(UINT uiID, int cx, COLORREF clrTransp)
{
    // The old lists go before the bitmap is loaded, so after a failure the window has no list of
    // its own.
    m_Images.DeleteImageList();
    m_ImagesRecolored.DeleteImageList();
    CBitmap bitmap;
    if (!bitmap.LoadBitmap(uiID))
        return FALSE;
    BITMAP bmp = {};
    bitmap.GetBitmap(&bmp);
    const int nWidth = m_bScaleImages ? ZUVIGlobalUtils.ScaleForDpi(cx) : cx;
    const int nHeight = m_bScaleImages ? ZUVIGlobalUtils.ScaleForDpi(int(bmp.bmHeight)) : int(bmp.bmHeight);
    if (!m_Images.Create(cx, bmp.bmHeight, ILC_COLOR32 | ILC_MASK, 0, 0))
        return FALSE;
    m_Images.Add(&bitmap, clrTransp);
    m_sizeImage = CSize(nWidth, nHeight);
    RecalcTabsHeight();
    return TRUE;
}

CZUVIToolBarImages* CZUVIBaseTabWnd::GetTabImages()
{
    // A tab group prefers its MDI frame's images, but only if there are some; otherwise the
    // window's own set is used. The returned object belongs to the frame or to this window.
    if (CZUVIMDIFrameWnd* pFrame = MDIFrameOfGroup();
        pFrame != nullptr && pFrame->GetTabAnimationImages().GetCount() > 0)
        return &pFrame->GetTabAnimationImages();
    return &m_TabImages;
}

int CZUVIBaseTabWnd::GetTabImageCount()
{
    CZUVIToolBarImages* pImages = GetTabImages();
    return pImages != nullptr ? pImages->GetCount() : 0;
}

BOOL CZUVIBaseTabWnd::DrawTabImage(CDC* pDC, int nTab, const CRect& rect, int nImage)
{
    CZUVIToolBarImages* pImages = GetTabImages();
    if (m_bImagesOff || pImages == nullptr || TabAt(nTab) == nullptr || nImage < 0 || nImage >= pImages->GetCount())
        return FALSE;
    return pImages->Draw(pDC, rect, nImage);
}

// --- colours ---

COLORREF CZUVIBaseTabWnd::GetTabBkColor(int nTab) const
{
    CZUVITabInfo* pTab = TabAt(nTab);
    if (pTab == nullptr)
        return COLORREF(-1);
    // A colour of -1 means none has been given. The automatic one is chosen by index on first
    // reading and stored in the record, so a tab keeps its colour when it moves. With sixteen
    // colours, tab 17 gets entry 1.
    if (pTab->m_clrBack == COLORREF(-1) && m_bIsAutoColor && !m_arAutoColors.empty())
    {
        COLORREF color = m_arAutoColors[size_t(nTab) % m_arAutoColors.size()];
        const BOOL bDarkHighContrast =
            ZUVIGlobalData.IsHighContrastMode() && ZUVIGlobalData.windowColor != RGB(255, 255, 255);
        // Only the built-in palette is darkened for a high-contrast scheme with a non-white
        // window; colours supplied by the caller are used as given.
        if (bDarkHighContrast && m_bIsDefaultAutoColor)
            color = CZUVIDrawManager::ColorMakeDarker(color, .45);
        pTab->m_clrBack = color;
    }
    return pTab->m_clrBack;
}

BOOL CZUVIBaseTabWnd::SetTabBkColor(int nTab, COLORREF color)
{
    CZUVITabInfo* pTab = TabAt(nTab);
    if (pTab == nullptr)
        return FALSE;
    pTab->m_clrBack = color;
    return TRUE;
}

COLORREF CZUVIBaseTabWnd::GetTabTextColor(int nTab) const
{
    const CZUVITabInfo* pTab = TabAt(nTab);
    return pTab != nullptr ? pTab->m_clrText : COLORREF(-1);
}

BOOL CZUVIBaseTabWnd::SetTabTextColor(int nTab, COLORREF color)
{
    CZUVITabInfo* pTab = TabAt(nTab);
    if (pTab == nullptr)
        return FALSE;
    pTab->m_clrText = color;
    return TRUE;
}

// Reads through GetTabBkColor, so asking the question can itself assign automatic colours to tabs
// that had none.
BOOL CZUVIBaseTabWnd::HasColoredTabs() const
{
    for (int i = 0; i < GetTabsNum(); ++i)
    {
        if (GetTabBkColor(i) != COLORREF(-1))
            return TRUE;
    }
    return FALSE;
}

void CZUVIBaseTabWnd::RebuildAutoColors()
{
    // A palette supplied through SetAutoColors is left alone. The built-in one is chosen by colour
    // depth: sixteen soft shades above 8 bits per pixel, and five strong ones at or below it.
    if (!m_bIsDefaultAutoColor)
        return;
    m_arAutoColors.clear();
    if (ZUVIGlobalData.bitsPerPixel > 8)
    {
        m_arAutoColors = {RGB(197, 212, 242), RGB(255, 220, 120), RGB(190, 206, 161), RGB(240, 160, 161),
                          RGB(188, 168, 225), RGB(156, 193, 182), RGB(247, 184, 134), RGB(217, 173, 194),
                          RGB(165, 194, 215), RGB(179, 166, 190), RGB(234, 214, 163), RGB(246, 250, 125),
                          RGB(181, 233, 157), RGB(95, 195, 207),  RGB(193, 131, 131), RGB(202, 202, 213)};
    }
    else
    {
        m_arAutoColors = {RGB(0, 255, 0), RGB(0, 255, 255), RGB(255, 0, 255), RGB(192, 192, 192), RGB(255, 255, 0)};
    }
}

void CZUVIBaseTabWnd::EnableAutoColor(BOOL bEnable)
{
    if (!bEnable)
    {
        // Automatic and explicitly set colours share one field, so switching off clears both
        // kinds.
        for (auto& pTab : m_arTabs)
            pTab->m_clrBack = COLORREF(-1);
    }
    m_bIsAutoColor = bEnable;
    RebuildAutoColors();
    if (GetSafeHwnd() != nullptr)
        RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CZUVIBaseTabWnd::SetAutoColors(const std::vector<COLORREF>& colors)
{
    // Forgets the colours already stored in the records, so the next reading picks from the new
    // palette.
    for (auto& pTab : m_arTabs)
        pTab->m_clrBack = COLORREF(-1);
    m_arAutoColors.clear();
    if (!colors.empty())
    {
        m_arAutoColors = colors;
        m_bIsDefaultAutoColor = FALSE;
    }
    else
    {
        // An empty list returns to the built-in palette. The flag has to be set first, because
        // RebuildAutoColors does nothing without it.
        m_bIsDefaultAutoColor = TRUE;
        RebuildAutoColors();
    }
    if (GetSafeHwnd() != nullptr)
        RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

COLORREF CZUVIBaseTabWnd::GetActiveTabColor() const
{
    return m_clrActiveTabBk == COLORREF(-1) ? ZUVIGlobalData.windowColor : m_clrActiveTabBk;
}

COLORREF CZUVIBaseTabWnd::GetActiveTabTextColor() const
{
    return m_clrActiveTabFg == COLORREF(-1) ? ZUVIGlobalData.windowTextColor : m_clrActiveTabFg;
}

void CZUVIBaseTabWnd::SetActiveTabColor(COLORREF color)
{
    m_clrActiveTabBk = color;
    // A brush object holds one GDI handle at a time, so the old one is deleted before the next is
    // created. The new brush uses the resolved colour, so passing -1 gives a brush in the system
    // window colour.
    m_brActiveTab.DeleteObject();
    m_brActiveTab.CreateSolidBrush(GetActiveTabColor());
}

void CZUVIBaseTabWnd::SetActiveTabTextColor(COLORREF color)
{
    m_clrActiveTabFg = color;
}

// --- border, fonts and heights ---

int CZUVIBaseTabWnd::GetTabBorderSize() const
{
    // Without a tab strip, when its height is 0, no border is reported, though the configured size
    // is kept.
    return GetTabsHeight() > 0 ? m_nTabBorderSize : 0;
}

void CZUVIBaseTabWnd::SetTabBorderSize(int nSize, BOOL bRepaint)
{
    // -1 selects the default of 2. The comparison comes after this step, so asking for the default
    // while 2 is set does nothing.
    if (nSize == -1)
        nSize = 2;
    if (nSize == m_nTabBorderSize)
        return;
    m_nTabBorderSize = nSize;
    RecalcLayout();
    if (bRepaint && GetSafeHwnd() != nullptr)
    {
        Invalidate();
        UpdateWindow();
    }
}

CFont* CZUVIBaseTabWnd::GetTabFont()
{
    // The font is not owned by this window and may have been deleted, so its type is checked each
    // time before use. A dead handle falls through to the standard fonts. Use the result at once,
    // since FromHandle may return a temporary object.
    if (m_hFont != nullptr && ::GetObjectType(m_hFont) == OBJ_FONT)
        return CFont::FromHandle(m_hFont);
    if (IsStyle8())
        return &ZUVIGlobalData.verticalFont90;
    return m_bLargeFont ? &ZUVIGlobalData.largeFont : &ZUVIGlobalData.regularFont;
}

// Returns a height that already includes the margin and passes that margin out separately, so that
// RecalcTabsHeight can subtract it again. The order of choice is a font set from outside, then the
// large font, then the regular one.
int CZUVIBaseTabWnd::GetTextHeight(int& nMargin)
{
    if (m_hFont != nullptr && ::GetObjectType(m_hFont) == OBJ_FONT)
    {
        nMargin = ZUVIGlobalUtils.ScaleForDpi(4);
        CWindowDC dc(nullptr);
        CFont* pOld = dc.SelectObject(CFont::FromHandle(m_hFont));
        TEXTMETRIC tm = {};
        dc.GetTextMetrics(&tm);
        // The previous font must be selected back before the device context is released at the end
        // of this block.
        dc.SelectObject(pOld);
        return int(tm.tmHeight) + nMargin;
    }
    if (m_bLargeFont)
    {
        nMargin = ZUVIGlobalData.largeTextHeight / 5;
        return ZUVIGlobalData.largeTextHeight;
    }
    nMargin = ZUVIGlobalData.textMargin;
    return ZUVIGlobalData.textHeight;
}

// Takes the taller of image and text, each with 7 added. With a text height of 20 that includes a
// margin of 4, the text needs 23. A 16-pixel image also needs 23, while a 32-pixel one raises the
// strip to 39. Without images only the text counts.
void CZUVIBaseTabWnd::RecalcTabsHeight()
{
    int nMargin = 0;
    const int nTextHeight = GetTextHeight(nMargin);
    const int nImageHeight = m_sizeImage.cy > 0 ? m_sizeImage.cy + 7 : 0;
    m_nTabsHeight = std::max(nImageHeight, nTextHeight + 7 - nMargin);
}

void CZUVIBaseTabWnd::SetLargeFont(BOOL bLarge)
{
    // Before the window exists the choice is just stored. Afterwards the height comes first, then
    // the layout that depends on it, then the redraw.
    m_bLargeFont = bLarge;
    if (GetSafeHwnd() == nullptr)
        return;
    RecalcTabsHeight();
    RecalcLayout();
    RedrawWindow();
}

void CZUVIBaseTabWnd::SetDrawNoPrefix(BOOL bNoPrefix, BOOL bRedraw)
{
    m_bDrawNoPrefix = bNoPrefix;
    if (bRedraw && GetSafeHwnd() != nullptr)
        RedrawWindow();
}

LRESULT CZUVIBaseTabWnd::OnSetFont(WPARAM wParam, LPARAM lParam)
{
    // The handle is kept without a copy, so whoever sent WM_SETFONT must keep the font alive. The
    // low word of lParam is the redraw flag; height and layout are refreshed only if it is set.
    m_hFont = reinterpret_cast<HFONT>(wParam);
    if (LOWORD(lParam) != 0)
    {
        RecalcTabsHeight();
        RecalcLayout();
        RedrawWindow();
    }
    OnActivateTabPage(m_iActiveTab);
    return 0;
}

LRESULT CZUVIBaseTabWnd::OnGetFont(WPARAM, LPARAM)
{
    // Returns the handle last set through WM_SETFONT, so it is null while one of the standard
    // fonts is in use.
    return reinterpret_cast<LRESULT>(m_hFont);
}

void CZUVIBaseTabWnd::OnSysColorChange()
{
    CZUVIWnd::OnSysColorChange();
    RebuildAutoColors();
}

void CZUVIBaseTabWnd::OnWindowPosChanged(WINDOWPOS* lpwndpos)
{
    CZUVIWnd::OnWindowPosChanged(lpwndpos);
    // Set on every change of position or size, whether or not a click is in progress, so code that
    // relies on it has to clear it when the click begins.
    m_bWindowMovedDuringClick = TRUE;
}
