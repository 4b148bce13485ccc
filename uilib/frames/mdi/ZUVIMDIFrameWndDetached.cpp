// Detached MDI frames: children torn off the main frame live in further frames of this class that
// share the main frame's bars and commands; activation is tracked across all of them.

#include "uilib/frames/mdi/ZUVIMDIFrameWnd.h"

#include "uilib/bars/menus/ZUVIPopupMenu.h"
#include "uilib/bars/toolbars/ZUVIToolBar.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/frames/mdi/ZUVIMDIChildWnd.h"
#include "uilib/ribbon/caption/ZUVIRibbonFrameCaptionBar.h"

#include <vector>

namespace mdi_frame_detached
{
// Maps a stored handle back to its frame object. The handles kept in the statics can outlive their
// windows, hence the IsWindow test; FromHandlePermanent finds only windows that already have a C++
// object, and the downcast turns any other window class into nullptr.
CZUVIMDIFrameWnd* MDIFrameFromHandle(HWND hWnd)
{
    return hWnd != nullptr && ::IsWindow(hWnd) ? DYNAMIC_DOWNCAST(CZUVIMDIFrameWnd, CWnd::FromHandlePermanent(hWnd))
                                               : nullptr;
}

// The main frame's menu mode: a library popup menu is open.
BOOL IsInMenuMode()
{
    return CZUVIPopupMenu::GetCurrentMenu() != nullptr;
}

// Climbs the parent chain, so a control inside a toolbar counts as the toolbar too. A window
// without a permanent C++ object ends the search at once with FALSE.
BOOL IsToolbarWindow(HWND hWnd)
{
    for (CWnd* pWnd = CWnd::FromHandlePermanent(hWnd); pWnd != nullptr; pWnd = pWnd->GetParent())
        if (pWnd->IsKindOf(RUNTIME_CLASS(CZUVIToolBar)))
            return TRUE;
    return FALSE;
}

// Builds a separate table, so the copy does not depend on how long the source handle lives. The
// first CopyAcceleratorTable call, with a null buffer, only returns the number of entries; a null
// or empty table gives nullptr.
HACCEL CopyAccelerators(HACCEL hAccel)
{
    const int nCount = hAccel != nullptr ? ::CopyAcceleratorTable(hAccel, nullptr, 0) : 0;
    if (nCount <= 0)
        return nullptr;
    std::vector<ACCEL> entries(static_cast<size_t>(nCount));
    ::CopyAcceleratorTable(hAccel, entries.data(), nCount);
    return ::CreateAcceleratorTable(entries.data(), nCount);
}
}  // namespace mdi_frame_detached

using namespace mdi_frame_detached;

// Looks first at the application's main window, then for the first frame in the list that is not
// detached, and falls back to this frame. The result is therefore never null, and callers compare
// it with this to learn whether there is another frame to forward to.
CZUVIMDIFrameWnd* CZUVIMDIFrameWnd::GetMainMDIFrame()
{
    if (auto* pMain = DYNAMIC_DOWNCAST(CZUVIMDIFrameWnd, AfxGetMainWnd()); pMain != nullptr && !pMain->m_bDetached)
        return pMain;
    for (CFrameWnd* pFrame : CZUVIFrameImpl::GetFrameList())
        if (auto* pMDIFrame = DYNAMIC_DOWNCAST(CZUVIMDIFrameWnd, pFrame);
            pMDIFrame != nullptr && !pMDIFrame->m_bDetached)
            return pMDIFrame;
    return this;
}

// Brings back the frame remembered by OnActivate. The handle is resolved to an object before any
// activation, because activating can run OnActivate, which may itself reset s_hPendingFrame. It is
// cleared at the end even when the frame is gone, so one click leads to one re-activation at most.
void CZUVIMDIFrameWnd::ActivatePendingFrame()
{
    if (CZUVIMDIFrameWnd* pFrame = MDIFrameFromHandle(s_hPendingFrame))
    {
        pFrame->BringWindowToTop();
        pFrame->SetActiveWindow();
    }
    s_hPendingFrame = nullptr;
}

LRESULT CZUVIMDIFrameWnd::OnReactivateDetachedFrame(WPARAM, LPARAM)
{
    ActivatePendingFrame();
    return 0;
}

LRESULT CZUVIMDIFrameWnd::OnResetDetachedFrame(WPARAM, LPARAM)
{
    s_hPendingFrame = nullptr;
    return 0;
}

// Second half of the activation notice begun in OnNcActivate. It arrives as a posted message,
// after the activation has run its course, and is passed on to the main window with this frame's
// handle in lParam.
LRESULT CZUVIMDIFrameWnd::OnPostActivateDetachedFrame(WPARAM wParam, LPARAM)
{
    if (CWnd* pMain = AfxGetMainWnd(); pMain != nullptr && pMain->GetSafeHwnd() != nullptr)
        pMain->SendMessage(RUVO_ON_ACTIVATE_MDI_TEAR_OFF_FRAME, wParam, reinterpret_cast<LPARAM>(m_hWnd));
    return 0;
}

// Tab windows of a detached frame ask the main frame for their tooltips.
LRESULT CZUVIMDIFrameWnd::OnGetTabTooltip(WPARAM wParam, LPARAM lParam)
{
    CZUVIMDIFrameWnd* pMain = GetMainMDIFrame();
    return m_bDetached && pMain != this ? pMain->SendMessage(RUVO_ON_GET_TAB_TOOLTIP, wParam, lParam) : 0;
}

// Only the main frame broadcasts, and only when detaching is enabled. The messages are posted, so
// each detached frame updates later in OnSyncFrameOptions, which checks the sender's handle again
// because that window may be gone by then.
void CZUVIMDIFrameWnd::BroadcastFrameOptions()
{
    if (m_bDetached || !m_bDetachEnabled)
        return;
    for (CFrameWnd* pFrame : CZUVIFrameImpl::GetFrameList())
        if (auto* pMDIFrame = DYNAMIC_DOWNCAST(CZUVIMDIFrameWnd, pFrame);
            pMDIFrame != nullptr && pMDIFrame->m_bDetached)
            pMDIFrame->PostMessage(RUVO_SYNC_FRAME_OPTIONS, 0, reinterpret_cast<LPARAM>(m_hWnd));
}

void CZUVIMDIFrameWnd::OnRibbonCaptionTabsChanged(BOOL bEnabled)
{
    if (bEnabled)
    {
        BroadcastFrameOptions();
        return;
    }
    // With the caption tabs off, the client area has to show tabs again. Tabbed groups take
    // precedence over plain tabs, and both are switched on with the settings the client area
    // already holds.
    if (m_bMDITabbedGroups)
        m_wndClientArea.EnableMDITabbedGroups(TRUE, m_wndClientArea.GetMDITabSettings());
    else if (m_bMDITabs)
        m_wndClientArea.EnableMDITabs(TRUE, m_wndClientArea.GetMDITabSettings());
}

void CZUVIMDIFrameWnd::HideRibbonCaptionTabs()
{
    if (CZUVIRibbonBar* pRibbon = GetRibbonBar(); pRibbon != nullptr && HasRibbonCaptionTabs())
        pRibbon->EnableCaptionMDITabs(FALSE);
}

// A detached frame has the main frame's caption bar, and the main frame's caption tabs in it.
void CZUVIMDIFrameWnd::CopyCaptionBar(const CZUVIMDIFrameWnd& main)
{
    const CZUVIRibbonFrameCaptionBar* pMainBar = main.m_Impl.GetCaptionBar();
    if (pMainBar == nullptr)
    {
        m_Impl.EnableCaptionBar(FALSE);
        return;
    }
    // A bar this frame already has is kept; only its tab settings are brought up to date below.
    if (m_Impl.GetCaptionBar() == nullptr)
    {
        CZUVIFrameImpl::CaptionBarOptions options;
        // The library's own bar is made directly; an application's class is made from its record.
        if (pMainBar->GetRuntimeClass() != RUNTIME_CLASS(CZUVIRibbonFrameCaptionBar))
            options.pBarClass = pMainBar->GetRuntimeClass();
        options.nCaptionFlag = pMainBar->GetFrameCaptionFlag();
        m_Impl.EnableCaptionBar(TRUE, &options);
    }
    CZUVIRibbonFrameCaptionBar* pOwnBar = m_Impl.GetCaptionBar();
    if (pOwnBar == nullptr || pOwnBar->GetSafeHwnd() == nullptr)
        return;
    const CZUVIRibbonBar* pMainRibbon = main.GetRibbonBar();
    // The pointer is null when the main frame shows no caption tabs. In that case tabs still
    // present in this frame are switched off, so the same call covers switching on, changing and
    // switching off.
    const CZUVIRibbonCaptionMDITabsOptions* pTabsOptions =
        main.HasRibbonCaptionTabs() && pMainRibbon != nullptr ? pMainRibbon->GetCaptionMDITabsSettings() : nullptr;
    if (pTabsOptions != nullptr)
        pOwnBar->EnableCaptionMDITabs(TRUE, pTabsOptions);
    else if (HasRibbonCaptionTabs())
        pOwnBar->EnableCaptionMDITabs(FALSE);
}

// Receives the main frame's handle in lParam, both from BroadcastFrameOptions and directly from
// CreateDetachedFrame. A handle that no longer leads to a frame, or leads to this one, is ignored.
LRESULT CZUVIMDIFrameWnd::OnSyncFrameOptions(WPARAM, LPARAM lParam)
{
    CZUVIMDIFrameWnd* pMain = MDIFrameFromHandle(reinterpret_cast<HWND>(lParam));
    if (pMain == nullptr || pMain == this)
        return 0;
    // The caption bar comes first because it switches the caption tabs that the test below asks
    // about. With caption tabs the tabs are only refreshed; otherwise the main frame's tabbed
    // groups are taken over with their settings.
    CopyCaptionBar(*pMain);
    m_pDetachedFrameClass = pMain->m_pDetachedFrameClass;
    m_bDetachEnabled = pMain->m_bDetachEnabled;
    if (HasRibbonCaptionTabs())
        m_wndClientArea.UpdateMDITabs(TRUE);
    else if (pMain->m_bMDITabbedGroups)
        EnableMDITabbedGroups(TRUE, pMain->GetMDITabSettings());
    return 0;
}

// A frame whose activation came from a toolbar click of the main frame is re-activated after the
// command: its document is the one the command was meant for.
void CZUVIMDIFrameWnd::OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized)
{
    const BOOL bMenuMode = IsInMenuMode();
    // Any activation outside a menu drops the earlier pending frame, so a stale one cannot be
    // re-activated. While a popup menu is open the value is kept, since the command has not been
    // chosen yet.
    if (!bMenuMode)
        s_hPendingFrame = nullptr;
    CPoint ptCursor;
    ::GetCursorPos(&ptCursor);
    auto* pOther = DYNAMIC_DOWNCAST(CZUVIMDIFrameWnd, pWndOther);
    // All the conditions must hold: this frame was activated by a mouse click, no menu is open,
    // the frame losing activation is a detached one, and the cursor is over a toolbar.
    if (nState == WA_CLICKACTIVE && !bMenuMode && pOther != nullptr && pOther->m_bDetached &&
        IsToolbarWindow(::WindowFromPoint(ptCursor)))
        s_hPendingFrame = pOther->GetSafeHwnd();
    CMDIFrameWnd::OnActivate(nState, pWndOther, bMinimized);
    if (nState != WA_INACTIVE && m_bDetachEnabled && !CZUVIToolBar::IsCustomizeMode() && m_Impl.GetMenuBar() != nullptr)
        OnSetMenu(nullptr);
    if (nState != WA_INACTIVE)
        m_Impl.FocusBackstageView();
}

BOOL CZUVIMDIFrameWnd::OnNcActivate(BOOL bActive)
{
    if (bActive)
    {
        const HWND hOld = s_hActiveDetachedFrame;
        // Activating the main frame stores nullptr here, while activating a detached frame stores
        // its handle. A frame that was already the recorded one posts no new notice.
        s_hActiveDetachedFrame = m_bDetached ? m_hWnd : nullptr;
        if (s_hActiveDetachedFrame != hOld && s_hActiveDetachedFrame != nullptr)
            PostMessage(RUVO_POST_ACTIVATE_MDI_TEAR_OFF_FRAME, 1);
    }
    else if (m_bDetached && s_hActiveDetachedFrame == m_hWnd)
    {
        // The deactivation notice is sent at once with wParam 0, while activation is posted with
        // 1. The stored handle stays, so GetDetachedFrameMenu can still find the frame that was
        // active last.
        if (CWnd* pMain = AfxGetMainWnd(); pMain != nullptr && pMain->GetSafeHwnd() != nullptr)
            pMain->SendMessage(RUVO_ON_ACTIVATE_MDI_TEAR_OFF_FRAME, 0, reinterpret_cast<LPARAM>(m_hWnd));
    }
    // A theme-drawn caption follows the activation as the single-document frame's does.
    if (m_Impl.OnNcActivate(bActive))
        return TRUE;
    return CMDIFrameWnd::OnNcActivate(bActive);
}

// A detached frame with the focus lets the main frame's toolbars show the states of its commands;
// the main frame forgets a pending frame once nothing is pressed or open any more.
void CZUVIMDIFrameWnd::UpdateDetachedFrameCommands()
{
    if (m_bDetached)
    {
        const HWND hFocus = ::GetFocus();
        CZUVIMDIFrameWnd* pMain = GetMainMDIFrame();
        // Only the detached frame that holds the keyboard focus, itself or in a descendant window,
        // may set the toolbar states. Otherwise several detached frames would overwrite each
        // other's states in turn.
        if (pMain == this || hFocus == nullptr || (hFocus != m_hWnd && !::IsChild(m_hWnd, hFocus)))
            return;
        // Limited to visible toolbars whose top-level window is the main frame. Passing this as
        // the target makes the commands be answered by the detached frame.
        for (CZUVIToolBar* pBar : CZUVIToolBar::GetToolbarList())
            if (pBar->GetSafeHwnd() != nullptr && pBar->IsWindowVisible() && pBar->GetTopLevelFrame() == pMain)
                pBar->OnUpdateCmdUI(this, TRUE);
        return;
    }
    // GetKeyState is negative while the key is down, so >= 0 means the left button is released.
    // The reset is posted, which lets messages already waiting in the queue be handled first.
    if (s_hPendingFrame != nullptr && !IsInMenuMode() && ::GetKeyState(VK_LBUTTON) >= 0)
        PostMessage(RUVO_RESET_DETACHED_FRAME);
}

// The shared menu (its document template's) of the active child of the frame that counts.
HMENU CZUVIMDIFrameWnd::GetDetachedFrameMenu()
{
    // A pending frame wins over the active one, because during a toolbar click on the main frame
    // the pending frame is the one the command is for. nullptr means no detached frame other than
    // this one applies.
    CZUVIMDIFrameWnd* pFrame = MDIFrameFromHandle(s_hPendingFrame);
    if (pFrame == nullptr)
        pFrame = MDIFrameFromHandle(s_hActiveDetachedFrame);
    if (pFrame == nullptr || pFrame == this)
        return nullptr;
    CMDIChildWnd* pChild = pFrame->MDIGetActive();
    return pChild != nullptr ? pChild->m_hMenuShared : nullptr;
}

// A frame rectangle stays reachable: its top stays inside its monitor's work area and at least a
// caption below the work area's top edge remains.
void CZUVIMDIFrameWnd::KeepInsideWorkArea(CRect& rect)
{
    // The nearest monitor is used even for a rectangle that lies off every screen. If its data
    // cannot be read, the primary monitor's work area serves instead.
    CRect rectWork;
    MONITORINFO info{};
    info.cbSize = sizeof(info);
    if (::GetMonitorInfo(::MonitorFromRect(rect, MONITOR_DEFAULTTONEAREST), &info))
        rectWork = info.rcWork;
    else
        ::SystemParametersInfo(SPI_GETWORKAREA, 0, &rectWork, 0);
    const int cyCaption = ::GetSystemMetrics(SM_CYCAPTION);
    // The rectangle is moved, not resized: with a work area starting at 40 and a top of 10 it goes
    // down by 30.
    if (rect.top < rectWork.top)
        rect.OffsetRect(0, rectWork.top - rect.top);
    else if (rect.top > rectWork.bottom - cyCaption)
        rect.OffsetRect(0, -cyCaption);
}

CZUVIMDIFrameWnd* CZUVIMDIFrameWnd::NewDetachedFrameObject() const
{
    CRuntimeClass* pClass = m_pDetachedFrameClass != nullptr ? m_pDetachedFrameClass : RUNTIME_CLASS(CZUVIMDIFrameWnd);
    return CREATE_OBJECT_OF_KIND(CZUVIMDIFrameWnd, pClass);
}

// Called on the frame the child leaves, or with a null child to make an empty frame, as
// LoadMDIState does. An empty rect means the child's present window rectangle. It returns nullptr
// when neither tabbed groups nor caption tabs are on, or when creation fails.
CZUVIMDIFrameWnd* CZUVIMDIFrameWnd::CreateDetachedFrame(CZUVIMDIChildWnd* pChild, CRect rect)
{
    if (!m_bMDITabbedGroups && !HasRibbonCaptionTabs())
        return nullptr;
    CZUVIMDIFrameWnd* pFrame = NewDetachedFrameObject();
    if (pFrame == nullptr)
        return nullptr;
    // Marks a move in progress for all frames, as the flag is static. Each return below this line
    // must clear it again.
    s_bMoving = TRUE;
    BOOL bAnimating = FALSE;
    if (pChild != nullptr)
    {
        // Read before the child moves, so that the animation can be started again at the end.
        bAnimating = pChild->IsTabAnimating();
        pChild->UnregisterTaskbarTab(TRUE);
        if (rect.IsRectEmpty())
            pChild->GetWindowRect(rect);
    }
    KeepInsideWorkArea(rect);
    // Set before Create, because messages handled during creation, such as OnNcActivate, already
    // depend on it.
    pFrame->m_bDetached = TRUE;
    CCreateContext context;
    // The child's document and view go into the create context for code that runs during creation.
    context.m_pCurrentDoc = pChild != nullptr ? pChild->GetActiveDocument() : nullptr;
    context.m_pLastView = pChild != nullptr ? pChild->GetActiveView() : nullptr;
    const CString strClass = ZUVIGlobalData.RegisterLibraryWindowClass(L"ZUVIDetachedMDIFrame");
    constexpr DWORD kDetachedStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN | WS_CLIPSIBLINGS | FWS_ADDTOTITLE;
    // A failed creation deletes the frame object with its window.
    if (!pFrame->Create(strClass, GetTitle(), kDetachedStyle, rect, nullptr, nullptr, 0, &context))
    {
        // The child has not moved yet, so giving back the taskbar tab removed above is enough to
        // undo the work.
        if (pChild != nullptr)
            pChild->RegisterTaskbarTab();
        s_bMoving = FALSE;
        return nullptr;
    }
    // The window's own small icon is preferred, then the one of its class. SetIcon with FALSE sets
    // the small icon.
    HICON hIcon = reinterpret_cast<HICON>(SendMessage(WM_GETICON, ICON_SMALL));
    if (hIcon == nullptr)
        hIcon = reinterpret_cast<HICON>(::GetClassLongPtr(m_hWnd, GCLP_HICONSM));
    pFrame->SetIcon(hIcon, FALSE);
    pFrame->m_hAccelTable = CopyAccelerators(m_hAccelTable);
    if (pChild != nullptr)
        pFrame->TakeChild(pChild);
    // Sent, not posted: the caption bar and tab options must be in place before the frame is shown
    // and its tabs are built below.
    pFrame->SendMessage(RUVO_SYNC_FRAME_OPTIONS, 0, reinterpret_cast<LPARAM>(m_hWnd));
    pFrame->ShowWindow(SW_SHOW);
    // Only children in sight get tabs: the frame is in sight only now.
    if (pFrame->HasRibbonCaptionTabs())
        pFrame->UpdateMDITabs(TRUE);
    else
        pFrame->UpdateTabGroups(TRUE);
    pFrame->SetMenu(nullptr);
    // Runs on the source frame, which may just have lost its last tab.
    RefreshMenuAfterLastTab();
    if (bAnimating && pChild != nullptr)
        pChild->StartTabAnimation();
    s_bMoving = FALSE;
    return pFrame;
}

// The child leaves its client for this frame's client, is activated here and gets its taskbar tab
// back in this frame's group.
void CZUVIMDIFrameWnd::TakeChild(CZUVIMDIChildWnd* pChild)
{
    // Must come before SetOwningFrame and SetParent: until then GetMDIFrame still names the old
    // frame, whose client area has to drop its tabs for this child.
    if (auto* pSource = DYNAMIC_DOWNCAST(CZUVIMDIFrameWnd, pChild->GetMDIFrame());
        pSource != nullptr && pSource != this)
        pSource->m_wndClientArea.ForgetChildTabs(pChild->GetSafeHwnd());
    pChild->UnregisterTaskbarTab(TRUE);
    pChild->SetOwningFrame(this);
    ::SetParent(pChild->GetSafeHwnd(), m_hWndMDIClient);
    ::SendMessage(m_hWndMDIClient, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(pChild->GetSafeHwnd()), 0);
    pChild->RegisterTaskbarTab();
    if (m_bMDITabbedGroups)
        m_wndClientArea.UpdateTabGroups(TRUE);
    else
        m_wndClientArea.UpdateMDITabs(TRUE);
}

// Called on the receiving frame, which may also be the main frame, as in
// ReattachAllDetachedChildren. It returns FALSE without changing anything when the child is null,
// is already here or has no library frame, or when this frame shows no suitable tabs.
BOOL CZUVIMDIFrameWnd::MoveChildToDetachedFrame(CZUVIMDIChildWnd* pChild)
{
    if ((!m_bMDITabbedGroups && !HasRibbonCaptionTabs()) || pChild == nullptr)
        return FALSE;
    // The source is kept now because the child belongs to this frame once TakeChild has run, and
    // the source still needs its menu refreshed and perhaps closing.
    auto* pSource = DYNAMIC_DOWNCAST(CZUVIMDIFrameWnd, pChild->GetMDIFrame());
    if (pSource == nullptr || pSource == this)
        return FALSE;
    s_bMoving = TRUE;
    const BOOL bAnimating = pChild->IsTabAnimating();
    TakeChild(pChild);
    if (m_bDetached)
        SetMenu(nullptr);
    pSource->RefreshMenuAfterLastTab();
    if (bAnimating)
        pChild->StartTabAnimation();
    s_bMoving = FALSE;
    // A detached frame goes with its last child.
    if (pSource->m_bDetached && !pSource->HasAnyTab())
        pSource->PostMessage(WM_CLOSE);
    return TRUE;
}

// Pulls the children of all detached frames into this main frame and returns how many moved. It
// does nothing on a detached frame, with detaching disabled or without a window.
int CZUVIMDIFrameWnd::ReattachAllDetachedChildren()
{
    if (m_bDetached || !m_bDetachEnabled || GetSafeHwnd() == nullptr)
        return 0;
    int nMoved = 0;
    SetRedraw(FALSE);
    // A copy of the list, so frames that come or go during the moves cannot upset the loop. The
    // children are likewise collected before the first one is moved.
    const std::vector<CFrameWnd*> frames = CZUVIFrameImpl::GetFrameList();
    for (CFrameWnd* pFrame : frames)
    {
        auto* pDetached = DYNAMIC_DOWNCAST(CZUVIMDIFrameWnd, pFrame);
        if (pDetached == nullptr || !pDetached->m_bDetached || pDetached->GetSafeHwnd() == nullptr)
            continue;
        pDetached->SetRedraw(FALSE);
        CArray<CZUVIMDIChildWnd*, CZUVIMDIChildWnd*> children;
        pDetached->GetMDIChildren(children);
        for (int i = 0; i < children.GetSize(); ++i)
            nMoved += MoveChildToDetachedFrame(children[i]) ? 1 : 0;
        pDetached->SetRedraw(TRUE);
    }
    SetRedraw(TRUE);
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
    s_hActiveDetachedFrame = nullptr;
    return nMoved;
}

// Children that may not show on the tabs do not count, so a frame can hold children and still give
// FALSE.
BOOL CZUVIMDIFrameWnd::HasAnyTab() const
{
    CArray<CZUVIMDIChildWnd*, CZUVIMDIChildWnd*> children;
    GetMDIChildren(children);
    for (int i = 0; i < children.GetSize(); ++i)
        if (children[i]->CanShowOnMDITabs())
            return TRUE;
    return FALSE;
}

// With no tab left the frame's own menu comes back: a throw-away child is activated and closed so
// that the platform restores the frame's default menu.
void CZUVIMDIFrameWnd::RefreshMenuAfterLastTab()
{
    if (HasAnyTab() || m_hWndMDIClient == nullptr)
        return;
    auto* pDummy = new CZUVIMDIChildWnd;
    pDummy->SetCreateInActiveDetachedFrame(FALSE);
    const CString strClass = ZUVIGlobalData.RegisterLibraryWindowClass(L"ZUVIMDIDummy");
    if (pDummy->Create(strClass, L"", WS_CHILD | WS_VISIBLE, rectDefault, this))
    {
        // Order matters: the child must have been active for its destruction to make the platform
        // switch the menu back. There is no delete here because MFC frame windows free themselves
        // when their window is destroyed.
        pDummy->MDIActivate();
        pDummy->MDIDestroy();
    }
    OnSetMenu(nullptr);
}

// State 0 belongs to the main frame and 1 upward to the detached frames. FALSE comes back only
// when the main frame's own state cannot be loaded.
BOOL CZUVIMDIFrameWnd::LoadMDIState(LPCTSTR lpszProfileName)
{
    if (!m_wndClientArea.LoadMDITabsState(lpszProfileName, 0, FALSE))
        return FALSE;
    if (!m_bDetachEnabled)
        return TRUE;
    // Each number needs a frame to load into, so the loop makes one more than were saved. With two
    // saved frames, 1 and 2 load, 3 fails, its empty frame is closed and the loop ends. A frame
    // that loads but has no tab is closed too, yet the search goes on.
    for (int nFrame = 1;; ++nFrame)
    {
        CZUVIMDIFrameWnd* pFrame = CreateDetachedFrame(nullptr, CRect());
        if (pFrame == nullptr)
            break;
        const BOOL bLoaded = pFrame->m_wndClientArea.LoadMDITabsState(lpszProfileName, nFrame, TRUE);
        if (!bLoaded || !pFrame->HasAnyTab())
            pFrame->SendMessage(WM_CLOSE);
        if (!bLoaded)
            break;
    }
    return TRUE;
}

BOOL CZUVIMDIFrameWnd::SaveMDIState(LPCTSTR lpszProfileName)
{
    // The main frame saves the detached frames along with its own state, so a detached frame
    // reports success without writing.
    if (m_bDetached)
        return TRUE;
    if (!m_wndClientArea.SaveMDITabsState(lpszProfileName, 0, FALSE))
        return FALSE;
    if (!m_bDetachEnabled)
        return TRUE;
    // Keys of frames the user closed since the last save would bring them back.
    int nOld = 1;
    // Deletion stops at the first missing number, which works because frames are saved without
    // gaps. If three were saved and one is open now, 1 to 3 are deleted, 4 fails, and the open
    // frame is saved as 1.
    while (CZUVIMainClientAreaWnd::DeleteMDITabsState(lpszProfileName, nOld))
        ++nOld;
    int nFrame = 1;
    for (CFrameWnd* pFrame : CZUVIFrameImpl::GetFrameList())
        if (auto* pDetached = DYNAMIC_DOWNCAST(CZUVIMDIFrameWnd, pFrame);
            pDetached != nullptr && pDetached->m_bDetached && pDetached->GetSafeHwnd() != nullptr)
            pDetached->m_wndClientArea.SaveMDITabsState(lpszProfileName, nFrame++, TRUE);
    return TRUE;
}

CZUVIMDIChildWnd* CZUVIMDIFrameWnd::CreateDocumentWindow(LPCTSTR lpszDocumentName, CObject* pObject)
{
    CZUVIMDIFrameWnd* pMain = GetMainMDIFrame();
    // Without the pMain == this test the call below would recurse without end when no main frame
    // is found.
    if (!m_bDetached || pMain == this)
        return nullptr;
    CZUVIMDIChildWnd* pChild = pMain->CreateDocumentWindow(lpszDocumentName, pObject);
    if (pChild != nullptr)
        MoveChildToDetachedFrame(pChild);
    return pChild;
}

CZUVIMDIChildWnd* CZUVIMDIFrameWnd::CreateNewWindow(LPCTSTR lpszDocumentName, CObject*)
{
    if (m_bMDITabs || m_bMDITabbedGroups)
    {
        if (MDIGetActive() == nullptr)
            return nullptr;
        // SendMessage returns after the command has been handled, so the child active afterwards
        // is taken as the new window. This needs an active child to duplicate, hence the null test
        // before it.
        SendMessage(WM_COMMAND, ID_WINDOW_NEW);
        return DYNAMIC_DOWNCAST(CZUVIMDIChildWnd, MDIGetActive());
    }
    CWinApp* pApp = AfxGetApp();
    CDocument* pDocument =
        pApp != nullptr && lpszDocumentName != nullptr ? pApp->OpenDocumentFile(lpszDocumentName) : nullptr;
    if (pDocument == nullptr)
        return nullptr;
    // Only the document's first view is considered; a document without views gives nullptr.
    POSITION pos = pDocument->GetFirstViewPosition();
    CView* pView = pos != nullptr ? pDocument->GetNextView(pos) : nullptr;
    return pView != nullptr ? DYNAMIC_DOWNCAST(CZUVIMDIChildWnd, pView->GetParentFrame()) : nullptr;
}
