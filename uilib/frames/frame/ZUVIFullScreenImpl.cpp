/*
 * Switches a frame between its normal look and one that covers its whole monitor, and back.
 * ShowFullScreen picks the direction from m_bFullScreen. Entering runs in a fixed order: record
 * the frame's rectangle, save the layout, hide the bars, remove the frame styles, then create the
 * toolbar that offers the way out and resize the frame. Leaving undoes this from the same members,
 * taking the bars from the saved layout or, when that cannot be loaded, from the list of window
 * handles in m_hiddenBars. An entry that fails once the bars are hidden goes through AbandonEntry,
 * which uses the same two sources.
 */
#include "uilib/frames/frame/ZUVIFullScreenImpl.h"

#include "platform/mfc/MfcDocView.h"
#include "platform/mfc/MfcFrame.h"
#include "resources/uilib/uilib_res.h"
#include "uilib/bars/dropdown/ZUVIDropDownToolBar.h"
#include "uilib/bars/menus/ZUVIMenuBar.h"
#include "uilib/bars/buttons/ZUVIToolbarButton.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/core/globals/ZUVILibraryNames.h"
#include "uilib/core/application/ZUVIRegistry.h"
#include "uilib/core/application/ZUVIWorkspace.h"
#include "uilib/docking/autohide/ZUVIAutoHideDockBar.h"
#include "uilib/docking/autohide/ZUVIAutoHideToolBar.h"
#include "uilib/docking/layout/ZUVIDockBar.h"
#include "uilib/docking/layout/ZUVIDockManager.h"
#include "uilib/docking/panes/ZUVIDockingControlBar.h"
#include "uilib/docking/floating/ZUVIMiniFrameWnd.h"
#include "uilib/frames/frame/ZUVIFrameImpl.h"
#include "uilib/frames/frame/ZUVIFrameWnd.h"
#include "uilib/core/application/ZUVIRegistrySectionPath.h"

#include <shellapi.h>

IMPLEMENT_DYNCREATE(CZUVIFullScreenToolbar, CZUVIToolBar)

BOOL CZUVIFullScreenImpl::s_bDiscardFullScreenState = FALSE;

namespace full_screen_impl
{
constexpr LPCTSTR kFullScreenSection = L"FullScreeenState";
constexpr UINT kToolbarID = 0xE800;
const CRect kParkedFloatRect(300, 200, 500, 500);
// An empty rectangle 1024 pixels above the primary monitor's top edge, so the floated menu bar has
// no visible place there.
const CRect kParkedMenuBarRect(0, -1024, 0, -1024);

CRect WindowRectOf(const CWnd* pWnd)
{
    CRect rect;
    pWnd->GetWindowRect(rect);
    return rect;
}

BOOL IsAutoHideKind(const CObject* pBar)
{
    return pBar->IsKindOf(RUNTIME_CLASS(CZUVIAutoHideDockBar)) || pBar->IsKindOf(RUNTIME_CLASS(CZUVIAutoHideToolBar));
}
}  // namespace full_screen_impl

using namespace full_screen_impl;

CZUVIFullScreenImpl::~CZUVIFullScreenImpl()
{
    DestroyToolbar();
}

void CZUVIFullScreenImpl::ShowFullScreen()
{
    CFrameWnd* pFrame = m_pImpl->GetFrame();
    if (m_bFullScreen)
        LeaveFullScreen(pFrame);
    else
        EnterFullScreen(pFrame);
}

// Changes the limits only while m_bFullScreen is set, so EnterFullScreen sets the flag before it
// resizes the frame and LeaveFullScreen clears it before it puts the old size back.
void CZUVIFullScreenImpl::OnGetMinMaxInfo(MINMAXINFO* pMMI) const
{
    if (!m_bFullScreen || pMMI == nullptr)
        return;
    pMMI->ptMaxSize = CPoint(m_rectFullScreen.Width(), m_rectFullScreen.Height());
    pMMI->ptMaxTrackSize = pMMI->ptMaxSize;
}

BOOL CZUVIFullScreenImpl::CanEnter(CFrameWnd* pFrame) const
{
    if (pFrame == nullptr || pFrame->GetSafeHwnd() == nullptr || m_pImpl->IsPrintPreview())
        return FALSE;
    // An MDI frame needs an active child with an active view; any other frame must be a
    // CZUVIFrameWnd. Print preview rules out both.
    if (auto* pMDIFrame = DYNAMIC_DOWNCAST(CMDIFrameWnd, pFrame))
    {
        CMDIChildWnd* pChild = pMDIFrame->MDIGetActive();
        return pChild != nullptr && pChild->GetActiveView() != nullptr;
    }
    return pFrame->IsKindOf(RUNTIME_CLASS(CZUVIFrameWnd));
}

// Gives the whole monitor, taskbar area included, for the monitor nearest to the window. The work
// area of the primary monitor is the fallback when the monitor cannot be queried.
CRect CZUVIFullScreenImpl::MonitorRectOf(const CRect& rectWindow) const
{
    MONITORINFO info{sizeof info};
    if (HMONITOR hMonitor = ::MonitorFromRect(rectWindow, MONITOR_DEFAULTTONEAREST);
        hMonitor != nullptr && ::GetMonitorInfoW(hMonitor, &info))
        return info.rcMonitor;
    CRect rect;
    ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &rect, 0);
    return rect;
}

// The layout goes to a section of its own, so that leaving can bring every bar back; without a
// place to keep it, the mode is not entered at all.
BOOL CZUVIFullScreenImpl::SaveLayout()
{
    CZUVIWorkspace* pWorkspace = ZUVIGetWorkspace();
    if (pWorkspace == nullptr)
        return FALSE;
    // LoadLayout refuses an empty path, so nothing can be loaded before the first attempt to save.
    m_strSavedPath = kFullScreenSection;
    if (!pWorkspace->SaveState(m_strSavedPath, m_pImpl))
        return FALSE;
    if (s_bDiscardFullScreenState)
        pWorkspace->CleanState(m_strSavedPath);
    return TRUE;
}

// A section that is missing or lacks the version the workspace writes with every save is not this
// program's saved layout; it is not loaded.
BOOL CZUVIFullScreenImpl::LoadLayout()
{
    CZUVIWorkspace* pWorkspace = ZUVIGetWorkspace();
    if (pWorkspace == nullptr || m_strSavedPath.IsEmpty())
        return FALSE;
    const CString strBase = BuildRegistrySectionPath(m_strSavedPath);
    CZUVIRegistryProvider provider;
    CZUVIRegistry& registry = provider.GetRegistry(FALSE, TRUE);
    // Starts below the accepted range: only a stored major version of 1 or more lets the layout
    // load, while 0 or a failed read makes the caller fall back to ShowHiddenBars.
    int nMajor = -1;
    if (!registry.OpenKey(strBase + ZUVIVersionSection) || !registry.ReadInt(ZUVIVersionMajorValue, nMajor) ||
        nMajor <= 0)
        return FALSE;
    return pWorkspace->LoadState(m_strSavedPath, m_pImpl);
}

// Must run before HideAllBars, which hides the menu bar too; LeaveFullScreen needs the earlier
// state.
void CZUVIFullScreenImpl::RememberMenuBar()
{
    CZUVIMenuBar* pMenuBar = m_pImpl->GetMenuBar();
    m_bMenuBarWasVisible = pMenuBar != nullptr && pMenuBar->GetSafeHwnd() != nullptr && pMenuBar->IsWindowVisible();
}

// Each call with FALSE needs a later one with TRUE, or the frame stops painting. EnterFullScreen
// pairs its call on the normal path, and AbandonEntry does it on the failing one. Turning redraw
// on does not repaint what changed meanwhile, hence the RedrawWindow calls that follow.
void CZUVIFullScreenImpl::SetRedraw(CFrameWnd* pFrame, BOOL bRedraw) const
{
    if (!ZUVIGlobalData.isWin8OrLater)
        pFrame->SendMessage(WM_SETREDRAW, bRedraw);
}

void CZUVIFullScreenImpl::HideBar(CZUVIBaseControlBar* pBar)
{
    // Only bars visible at this moment are listed, so a bar the user had already hidden stays
    // hidden when ShowHiddenBars runs.
    if (pBar->IsWindowVisible())
        m_hiddenBars.push_back(pBar->GetSafeHwnd());
    pBar->ShowBar(FALSE, FALSE, FALSE);
}

void CZUVIFullScreenImpl::ShowHiddenBars()
{
    // The list holds handles rather than pointers: a bar destroyed in full-screen mode no longer
    // maps to a permanent object, and the cast then yields null.
    for (HWND hBar : m_hiddenBars)
    {
        if (auto* pBar = DYNAMIC_DOWNCAST(CZUVIBaseControlBar, CWnd::FromHandlePermanent(hBar)))
            pBar->ShowBar(TRUE, FALSE, FALSE);
    }
}

void CZUVIFullScreenImpl::HideDockingBars()
{
    CZUVIDockManager* pDockManager = m_pImpl->GetDockManager();
    if (pDockManager == nullptr)
        return;
    // A copy: floating a pane changes the list.
    CObList bars;
    // AddTail copies only the pointers in the list and leaves the source as it is, which makes the
    // const_cast harmless; the bars still belong to their owners.
    bars.AddTail(const_cast<CObList*>(&pDockManager->GetBars()));
    for (POSITION pos = bars.GetHeadPosition(); pos != nullptr;)
    {
        auto* pBar = DYNAMIC_DOWNCAST(CZUVIBaseControlBar, bars.GetNext(pos));
        // Dock bars and the auto-hide kinds are passed over here; the loop deals with the bars
        // themselves.
        if (pBar == nullptr || pBar->GetSafeHwnd() == nullptr || IsAutoHideKind(pBar) ||
            pBar->IsKindOf(RUNTIME_CLASS(CZUVIDockBar)))
            continue;
        auto* pPane = DYNAMIC_DOWNCAST(CZUVIDockingControlBar, pBar);
        if (pPane == nullptr)
        {
            HideBar(pBar);
            continue;
        }
        if (!pPane->CanBeMoved())
            continue;
        // Auto-hide mode is ended first, so that the pane is floated and hidden as an ordinary
        // one.
        if (pPane->IsAutoHideMode())
            pPane->SetAutoHideMode(FALSE, CZUVIBaseControlBar::AlignAny);
        if (pPane->CanFloat())
            pPane->FloatBar(kParkedFloatRect, CZUVIControlBar::DockAtRect, false);
        HideBar(pPane);
    }
}

void CZUVIFullScreenImpl::HideToolbars(CFrameWnd* pFrame)
{
    // A copy again, as floating bars happens inside the loop. The list is not tied to one frame,
    // so toolbars under another top-level frame are filtered out below.
    const std::vector<CZUVIToolBar*> toolbars = CZUVIToolBar::GetToolbarList();
    for (CZUVIToolBar* pToolBar : toolbars)
    {
        if (pToolBar->GetSafeHwnd() == nullptr || pToolBar->GetTopLevelFrame() != pFrame || !pToolBar->CanBeMoved() ||
            pToolBar->IsKindOf(RUNTIME_CLASS(CZUVIDropDownToolBar)))
            continue;
        if (pToolBar->IsKindOf(RUNTIME_CLASS(CZUVIMenuBar)))
        {
            if (pToolBar->CanFloat())
                pToolBar->FloatBar(kParkedMenuBarRect, CZUVIControlBar::DockAtRect, false);
            HideBar(pToolBar);
            continue;
        }
        // A toolbar that sits in neither a dock bar nor a mini frame is not placed by docking, so
        // it is left alone.
        const BOOL bPlaced = pToolBar->GetParentDockBar() != nullptr || pToolBar->GetParentMiniFrame() != nullptr;
        if (!bPlaced)
            continue;
        if (pToolBar->CanFloat())
            pToolBar->FloatBar(kParkedFloatRect, CZUVIControlBar::DockAtRect, false);
        HideBar(pToolBar);
    }
}

void CZUVIFullScreenImpl::HideAllBars(CFrameWnd* pFrame)
{
    // Handles from an earlier full-screen session must not be shown again by this one.
    m_hiddenBars.clear();
    HideDockingBars();
    HideToolbars(pFrame);
}

// Returns FALSE with m_pToolbar still null when the window cannot be created, so the caller can
// abandon the entry with no toolbar to clean up.
BOOL CZUVIFullScreenImpl::CreateToolbar(CFrameWnd* pFrame)
{
    auto* pToolbar = new CZUVIFullScreenToolbar;
    if (!pToolbar->Create(pFrame, CZUVIToolBar::DefaultBarStyle, kToolbarID))
    {
        delete pToolbar;
        return FALSE;
    }
    m_pToolbar = pToolbar;
    CString strButton;
    if (!strButton.LoadString(IDS_ZUVI_CLOSE_FULL_SCREEN))
        strButton = L"Close Full Screen";
    // The button carries the full-screen command itself; since ShowFullScreen toggles, the same
    // command that enters the mode also leaves it. It shows text only, with no image.
    auto* pButton = new CZUVIToolbarButton(m_uiFullScreenCmd, -1, strButton, FALSE, TRUE);
    pButton->m_bText = TRUE;
    pButton->m_bImage = FALSE;
    // A button that was not inserted has no other owner and is deleted here.
    if (pToolbar->InsertButton(pButton) < 0)
        delete pButton;
    // No side is allowed, so the toolbar can only float.
    pToolbar->EnableDocking(0);
    const int d = ZUVIGlobalUtils.ScaleForDpi(100);
    pToolbar->SetWindowPos(nullptr, d, d, d, d, SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    CString strCaption;
    if (!strCaption.LoadString(IDS_ZUVI_FULL_SCREEN))
        strCaption = L"Full Screen";
    pToolbar->SetWindowText(strCaption);
    // Placed relative to the monitor the frame covers, not the primary one. With d = 100 and a
    // monitor starting at (1920, 0), the toolbar floats at (2020, 100) to (2220, 300).
    const CPoint origin = m_rectFullScreen.TopLeft();
    pToolbar->FloatBar(CRect(origin.x + d, origin.y + d, origin.x + 3 * d, origin.y + 3 * d),
                       CZUVIControlBar::DockAtRect, true);
    return TRUE;
}

void CZUVIFullScreenImpl::DestroyToolbar()
{
    if (m_pToolbar == nullptr)
        return;
    // A floating toolbar is a child of its mini frame, so destroying that frame takes the
    // toolbar's window along. The window goes before the C++ object is deleted, and the null
    // pointer makes a second call, such as the destructor's, do nothing.
    if (CZUVIMiniFrameWnd* pMiniFrame = m_pToolbar->GetParentMiniFrame())
        pMiniFrame->DestroyWindow();
    else if (m_pToolbar->GetSafeHwnd() != nullptr)
        m_pToolbar->DestroyWindow();
    delete m_pToolbar;
    m_pToolbar = nullptr;
}

void CZUVIFullScreenImpl::ShowKeptMenuBar(CFrameWnd* pFrame)
{
    CZUVIMenuBar* pMenuBar = m_pImpl->GetMenuBar();
    if (!m_bKeepMenuBar || pMenuBar == nullptr || pMenuBar->GetSafeHwnd() == nullptr)
        return;
    CZUVIDockManager* pDockManager = m_pImpl->GetDockManager();
    // HideToolbars floated the menu bar out of sight, so it is docked again first. Only in an MDI
    // frame with m_bDockMenuBar off is it then floated, at a visible place; other frames keep it
    // docked.
    if (pMenuBar->CanFloat() && pDockManager != nullptr)
    {
        pDockManager->DockControlBar(pMenuBar);
        if (!m_bDockMenuBar && pFrame->IsKindOf(RUNTIME_CLASS(CMDIFrameWnd)))
            pMenuBar->FloatBar(kParkedFloatRect, CZUVIControlBar::DockAtRect, true);
    }
    pMenuBar->ShowBar(TRUE, FALSE, FALSE);
}

void CZUVIFullScreenImpl::EnterFullScreen(CFrameWnd* pFrame)
{
    if (!IsEnabled() || m_bFullScreen)
        return;
    m_bMenuBarWasVisible = FALSE;
    if (!CanEnter(pFrame))
        return;
    // Taken before anything changes, because both AbandonEntry and LeaveFullScreen return the
    // frame to this rectangle.
    m_rectFrameBefore = WindowRectOf(pFrame);
    const CRect rectMonitor = MonitorRectOf(m_rectFrameBefore);
    // The layout has to be saved while the bars are still in place. Up to here nothing on screen
    // has changed, so a failure can simply return.
    if (!SaveLayout())
        return;
    RememberMenuBar();
    m_bWasMaximized = pFrame->IsZoomed();

    SetRedraw(pFrame, FALSE);
    HideAllBars(pFrame);
    m_pImpl->SaveAndRemoveFrameStyles(FALSE, 3);
    m_rectFullScreen = rectMonitor;
    // Leaves a two-pixel strip at the edge of an auto-hide taskbar so the mouse can still reach
    // it. On a 1920 x 1080 monitor with the taskbar at the bottom, the frame's height becomes
    // 1078.
    if (m_bRoomForAutoHideTaskbars)
    {
        BOOL bAutoHide = FALSE;
        const int nEdge = CZUVIFrameImpl::GetAutoHideTaskbarEdge(rectMonitor, bAutoHide);
        if (bAutoHide && nEdge == ABE_BOTTOM)
            m_rectFullScreen.bottom -= 2;
        else if (bAutoHide && nEdge == ABE_TOP)
            m_rectFullScreen.top += 2;
        else if (bAutoHide && nEdge == ABE_LEFT)
            m_rectFullScreen.left += 2;
        else if (bAutoHide && nEdge == ABE_RIGHT)
            m_rectFullScreen.right -= 2;
    }
    // Created after HideAllBars, which would otherwise hide this toolbar with the rest, and before
    // m_bFullScreen is set, so a failure never leaves the mode half on.
    if (m_bShowToolbar && !CreateToolbar(pFrame))
    {
        AbandonEntry(pFrame, m_bWasMaximized);
        return;
    }

    m_bFullScreen = TRUE;
    // A maximized frame is restored first so that it can take the new rectangle; it is maximized
    // again below, now with the limits from OnGetMinMaxInfo.
    if (m_bWasMaximized)
        pFrame->ShowWindow(SW_SHOWNORMAL);
    pFrame->SetWindowPos(nullptr, m_rectFullScreen.left, m_rectFullScreen.top, m_rectFullScreen.Width(),
                         m_rectFullScreen.Height(), SWP_NOZORDER);
    ShowKeptMenuBar(pFrame);
    SetRedraw(pFrame, TRUE);
    if (m_bWasMaximized)
        pFrame->ShowWindow(SW_MAXIMIZE);
    pFrame->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    pFrame->SetFocus();
}

// The entry stopped after the bars were hidden and the styles removed: everything goes back as it
// was, from the layout saved a moment ago.
void CZUVIFullScreenImpl::AbandonEntry(CFrameWnd* pFrame, BOOL bWasMaximized)
{
    m_pImpl->SaveAndRemoveFrameStyles(TRUE);
    if (!LoadLayout())
        ShowHiddenBars();
    // A maximized frame has not been resized yet at this point and keeps its place.
    if (!bWasMaximized)
        pFrame->SetWindowPos(nullptr, m_rectFrameBefore.left, m_rectFrameBefore.top, m_rectFrameBefore.Width(),
                             m_rectFrameBefore.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
    SetRedraw(pFrame, TRUE);
    pFrame->RecalcLayout();
    pFrame->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_FRAME);
}

void CZUVIFullScreenImpl::LeaveFullScreen(CFrameWnd* pFrame)
{
    if (!IsEnabled() || !m_bFullScreen || pFrame == nullptr)
        return;
    // The toolbar belongs to full-screen mode alone and goes before the saved layout is loaded.
    DestroyToolbar();
    m_bFullScreen = FALSE;
    pFrame->SetWindowPos(nullptr, m_rectFrameBefore.left, m_rectFrameBefore.top, m_rectFrameBefore.Width(),
                         m_rectFrameBefore.Height(), SWP_NOZORDER);
    SetRedraw(pFrame, FALSE);
    m_pImpl->SaveAndRemoveFrameStyles(TRUE);
    const BOOL bLoaded = LoadLayout();
    if (!bLoaded)
        ShowHiddenBars();
    SetRedraw(pFrame, TRUE);
    pFrame->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_FRAME);
    CZUVIMenuBar* pMenuBar = m_pImpl->GetMenuBar();
    // Without a loaded layout the menu bar is shown in any case. With one, it is shown only if it
    // was not kept in full-screen mode and had been visible before.
    if (pMenuBar != nullptr && pMenuBar->GetSafeHwnd() != nullptr &&
        (!bLoaded || (!m_bKeepMenuBar && m_bMenuBarWasVisible)))
        pMenuBar->ShowBar(TRUE, FALSE, FALSE);
    // Loading the layout may already have maximized the frame, so its state is checked first.
    if (m_bWasMaximized && !pFrame->IsZoomed())
        pFrame->ShowWindow(SW_MAXIMIZE);
    m_pImpl->OnChangeVisualManager();
    pFrame->RecalcLayout();
    pFrame->SetFocus();
}
