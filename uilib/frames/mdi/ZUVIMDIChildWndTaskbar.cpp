// A tabbed MDI child as a taskbar tab of its own: its hidden proxy window is registered in the MDI
// frame's taskbar group. Every call goes through the global data and does nothing where the system
// lacks the taskbar list or the window manager's functions.

#include "uilib/frames/mdi/ZUVIMDIChildWnd.h"

#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/core/application/ZUVIWorkspace.h"
#include "uilib/frames/mdi/ZUVIMDIFrameWnd.h"

#include <dwmapi.h>

namespace mdi_child_taskbar
{
// While its tab is the active one the taskbar shows the MDI frame's own thumbnail and peek.
constexpr DWORD kActiveTabUsesFrame = DWORD(STPF_USEAPPTHUMBNAILWHENACTIVE) | DWORD(STPF_USEAPPPEEKWHENACTIVE);
}  // namespace mdi_child_taskbar

BOOL CZUVIMDIChildWnd::UsesTaskbarTabs() const
{
    const CZUVIWorkspace* pWorkspace = ZUVIGetWorkspace();
    return UsesTaskbarTabsAllowed() && (GetStyle() & WS_SYSMENU) == 0 &&
           (pWorkspace == nullptr || pWorkspace->m_bTaskbarInteraction) && ZUVIGlobalData.GetTaskbarList() != nullptr;
}

void CZUVIMDIChildWnd::RegisterTaskbarTab(CZUVIMDIChildWnd* pInsertBefore)
{
    if (!UsesTaskbarTabs() || m_wndTaskbarProxy.GetSafeHwnd() != nullptr)
        return;
    CMDIFrameWnd* pFrame = GetMDIFrame();
    if (pFrame == nullptr)
        return;
    m_wndTaskbarProxy.SetChild(this);
    if (!m_wndTaskbarProxy.CreateProxy())
        return;
    // A taskbar that refuses the tab leaves the child without one; no proxy stays behind.
    if (!ZUVIGlobalData.TaskbarRegisterTab(m_wndTaskbarProxy.GetSafeHwnd(), pFrame->GetSafeHwnd()))
    {
        m_wndTaskbarProxy.DestroyWindow();
        return;
    }
    // The entry takes its place among the others in the order of the tabs.
    if (pInsertBefore == nullptr && m_pOwningFrame != nullptr)
        pInsertBefore = m_pOwningFrame->GetClientArea().GetNextChildInTabOrder(this);
    HWND hBefore = pInsertBefore != nullptr ? pInsertBefore->m_wndTaskbarProxy.GetSafeHwnd() : nullptr;
    // A taskbar that cannot order its tabs keeps this one where it put it: the tab is registered,
    // and is unregistered with the others when the child goes.
    ZUVIGlobalData.TaskbarSetTabOrder(m_wndTaskbarProxy.GetSafeHwnd(), hBefore);
    const BOOL bTrue = TRUE;
    ZUVIGlobalData.DwmSetWindowAttribute(m_wndTaskbarProxy.GetSafeHwnd(), DWMWA_HAS_ICONIC_BITMAP, &bTrue,
                                         sizeof(bTrue));
    ZUVIGlobalData.DwmSetWindowAttribute(m_wndTaskbarProxy.GetSafeHwnd(), DWMWA_FORCE_ICONIC_REPRESENTATION, &bTrue,
                                         sizeof(bTrue));
    SetTaskbarTabProperties(mdi_child_taskbar::kActiveTabUsesFrame, FALSE);
    m_bTaskbarTabRegistered = TRUE;
}

void CZUVIMDIChildWnd::UnregisterTaskbarTab(BOOL bCheckFrame)
{
    if (m_wndTaskbarProxy.GetSafeHwnd() != nullptr)
    {
        ZUVIGlobalData.TaskbarUnregisterTab(m_wndTaskbarProxy.GetSafeHwnd());
        m_wndTaskbarProxy.DestroyWindow();
    }
    m_bTaskbarTabRegistered = FALSE;
    if (!bCheckFrame)
        return;
    auto* pFrame = DYNAMIC_DOWNCAST(CZUVIMDIFrameWnd, GetMDIFrame());
    if (pFrame != nullptr && pFrame->CountTaskbarTabs() == 0)
        ZUVIGlobalData.TaskbarSetThumbnailClip(pFrame->GetSafeHwnd(), nullptr);
}

void CZUVIMDIChildWnd::RefreshTaskbarTab()
{
    if (m_wndTaskbarProxy.GetSafeHwnd() == nullptr || !UsesTaskbarTabs())
        return;
    SetTaskbarThumbnailClip(m_bClipThumbnail ? GetTaskbarTabRect() : CRect());
    ZUVIGlobalData.DwmInvalidateIconicBitmaps(m_wndTaskbarProxy.GetSafeHwnd());
}

void CZUVIMDIChildWnd::ActivateTaskbarTab()
{
    CMDIFrameWnd* pFrame = GetMDIFrame();
    if (m_wndTaskbarProxy.GetSafeHwnd() != nullptr && pFrame != nullptr)
        ZUVIGlobalData.TaskbarSetTabActive(m_wndTaskbarProxy.GetSafeHwnd(), pFrame->GetSafeHwnd(), 0);
}

void CZUVIMDIChildWnd::SetTaskbarTabOrder(CZUVIMDIChildWnd* pBefore)
{
    if (m_wndTaskbarProxy.GetSafeHwnd() != nullptr)
        ZUVIGlobalData.TaskbarSetTabOrder(m_wndTaskbarProxy.GetSafeHwnd(),
                                          pBefore != nullptr ? pBefore->m_wndTaskbarProxy.GetSafeHwnd() : nullptr);
}

void CZUVIMDIChildWnd::SetTaskbarTabProperties(DWORD dwFlags, BOOL bRefresh)
{
    if (m_wndTaskbarProxy.GetSafeHwnd() == nullptr)
        return;
    ZUVIGlobalData.TaskbarSetTabProperties(m_wndTaskbarProxy.GetSafeHwnd(), STPFLAG(dwFlags));
    if (bRefresh)
        RefreshTaskbarTab();
}

// The frame's thumbnail shows only the active child; an empty rectangle shows the whole frame.
void CZUVIMDIChildWnd::SetTaskbarThumbnailClip(CRect rect)
{
    CMDIFrameWnd* pFrame = GetMDIFrame();
    if (pFrame == nullptr || pFrame->MDIGetActive() != this || ZUVIGlobalData.GetTaskbarList() == nullptr)
        return;
    if (rect.IsRectEmpty())
    {
        ZUVIGlobalData.TaskbarSetThumbnailClip(pFrame->GetSafeHwnd(), nullptr);
        return;
    }
    pFrame->ScreenToClient(rect);
    ZUVIGlobalData.TaskbarSetThumbnailClip(pFrame->GetSafeHwnd(), rect);
}

void CZUVIMDIChildWnd::SetTaskbarTabIcon(HICON hIcon)
{
    if (m_wndTaskbarProxy.GetSafeHwnd() != nullptr)
        m_wndTaskbarProxy.SendMessage(WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(hIcon));
}

CWnd* CZUVIMDIChildWnd::GetTaskbarPreviewWindow()
{
    if (CWnd* pView = GetDlgItem(AFX_IDW_PANE_FIRST))
        return pView;
    return GetWindow(GW_CHILD);
}

CRect CZUVIMDIChildWnd::GetTaskbarTabRect()
{
    CRect rect;
    GetWindowRect(rect);
    return rect;
}

void CZUVIMDIChildWnd::ActivateFromTaskbar()
{
    CMDIFrameWnd* pFrame = GetMDIFrame();
    if (pFrame == nullptr)
        return;
    ActivateFrame();
    const BOOL bMinimized = pFrame->IsIconic();
    pFrame->SetForegroundWindow();
    pFrame->ShowWindow(bMinimized ? SW_RESTORE : SW_SHOW);
    pFrame->PostMessage(RUVO_ON_AFTER_TASKBAR_ACTIVATE, bMinimized);
    MDIActivate();
}

void CZUVIMDIChildWnd::OnTaskbarTabActivate(UINT nState, CWnd*, BOOL)
{
    if (nState == WA_ACTIVE)
        ActivateFromTaskbar();
}

int CZUVIMDIChildWnd::OnTaskbarTabMouseActivate(CWnd*, UINT, UINT message)
{
    if (message == WM_LBUTTONUP)
        ActivateFromTaskbar();
    return MA_ACTIVATE;
}

// A modal state of the frame keeps the child; a modified document shows before its save prompt.
void CZUVIMDIChildWnd::CloseFromTaskbar()
{
    CMDIFrameWnd* pFrame = GetMDIFrame();
    if (pFrame == nullptr || !pFrame->IsWindowEnabled())
        return;
    CDocument* pDocument = GetActiveDocument();
    if (pDocument != nullptr && pDocument->IsModified())
        MDIActivate();
    PostMessage(WM_CLOSE);
}
