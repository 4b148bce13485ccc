/*
 * Runs an MDI child frame that can be a classic window, a maximized tabbed document or a page in a
 * tab group, with docking bars of its own and perhaps a docking pane in place of the view. The
 * WS_SYSMENU style tells the first two apart: without it the child is tabbed, and OnStyleChanged
 * switches between them. Size changes lead through the dock manager, which lays out the bars, to
 * AdjustClientArea, which gives the rest to the pane or view. The owning frame is found in
 * OnCreate and can be null, so each use tests it. Caption messages go to m_Impl only while the
 * theme draws the frame.
 */
#include "uilib/frames/mdi/ZUVIMDIChildWnd.h"

#include "platform/mfc/MfcPushRoutingFrame.h"

#include "uilib/bars/menus/ZUVIPopupMenu.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/core/globals/ZUVIScopedValue.h"
#include "uilib/docking/panes/ZUVIDockingControlBar.h"
#include "uilib/docking/floating/ZUVIMiniFrameWnd.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"
#include "uilib/frames/mdi/ZUVIMDIFrameWnd.h"
#include "uilib/frames/tabs/ZUVITabWnd.h"
#include "uilib/ribbon/caption/ZUVIRibbonCaptionMDITabs.h"

#include <algorithm>
#include <vector>

IMPLEMENT_DYNCREATE(CZUVIMDIChildWnd, CMDIChildWnd)

BOOL CZUVIMDIChildWnd::s_bActivating = FALSE;

// The messages bound to OnFrameMessage share one handler that reads the message number back from
// the current message.
BEGIN_MESSAGE_MAP(CZUVIMDIChildWnd, CMDIChildWnd)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_WM_CLOSE()
ON_WM_MDIACTIVATE()
ON_WM_SIZE()
ON_WM_SIZING()
ON_WM_WINDOWPOSCHANGED()
ON_WM_NCACTIVATE()
ON_WM_NCMOUSEMOVE()
ON_WM_NCRBUTTONUP()
ON_WM_GETMINMAXINFO()
ON_MESSAGE(WM_NCPAINT, &CZUVIMDIChildWnd::OnFrameMessage)
ON_MESSAGE(WM_NCHITTEST, &CZUVIMDIChildWnd::OnFrameMessage)
ON_MESSAGE(WM_LBUTTONDOWN, &CZUVIMDIChildWnd::OnFrameMessage)
ON_MESSAGE(WM_LBUTTONUP, &CZUVIMDIChildWnd::OnFrameMessage)
ON_MESSAGE(WM_MOUSEMOVE, &CZUVIMDIChildWnd::OnFrameMessage)
ON_MESSAGE(0xAE, &CZUVIMDIChildWnd::OnFrameMessage)
ON_MESSAGE(0xAF, &CZUVIMDIChildWnd::OnFrameMessage)
ON_WM_SYSCOMMAND()
ON_WM_ERASEBKGND()
ON_WM_STYLECHANGED()
ON_MESSAGE(WM_SETTEXT, &CZUVIMDIChildWnd::OnSetText)
ON_MESSAGE(WM_IDLEUPDATECMDUI, &CZUVIMDIChildWnd::OnIdleUpdateCmdUI)
ON_REGISTERED_MESSAGE(RUVO_CHANGEVISUALMANAGER, &CZUVIMDIChildWnd::OnChangeVisualManager)
ON_MESSAGE(WM_SETICON, &CZUVIMDIChildWnd::OnSetIcon)
END_MESSAGE_MAP()

CZUVIMDIChildWnd::CZUVIMDIChildWnd() : m_Impl(this)
{
    m_wndTaskbarProxy.SetChild(this);
}

// Runs before the window exists, so the dock manager is already tied to the frame and to m_Impl
// when OnCreate begins to use them.
BOOL CZUVIMDIChildWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    m_dockManager.SetDockSiteFrame(this);
    m_Impl.SetDockManager(&m_dockManager);
    return CMDIChildWnd::PreCreateWindow(cs);
}

// Without a parent the child opens in the detached frame the user works in.
BOOL CZUVIMDIChildWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, CCreateContext* pContext)
{
    if (pParentWnd == nullptr && m_bCreateInActiveDetachedFrame)
    {
        // If the detached frame is gone, the parent stays null and MFC falls back to the main
        // window.
        CWnd* pDetached = CWnd::FromHandlePermanent(CZUVIMDIFrameWnd::GetActiveDetachedFrame());
        if (pDetached != nullptr && ::IsWindow(pDetached->GetSafeHwnd()))
            pParentWnd = pDetached;
    }
    return CMDIChildWnd::LoadFrame(nIDResource, dwDefaultStyle, pParentWnd, pContext);
}

int CZUVIMDIChildWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    // Null when the MDI frame is of another class; the child then works without tabs or groups.
    m_pOwningFrame = DYNAMIC_DOWNCAST(CZUVIMDIFrameWnd, GetMDIFrame());
    if ((lpCreateStruct->style & WS_SYSMENU) == 0)
    {
        CWnd* pClient = GetParent();
        pClient->SetRedraw(FALSE);
        // The rectangle must be read before FillClient changes it, since BecomeClassic later puts
        // the child back there. It is kept in the client window's coordinates, which SetWindowPos
        // expects for a child.
        GetWindowRect(m_rectRestored);
        pClient->ScreenToClient(m_rectRestored);
        if (m_pOwningFrame == nullptr || !m_pOwningFrame->IsMDITabbedGroup())
            FillClient();
        pClient->SetRedraw(TRUE);
    }
    if (CMDIChildWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    m_Impl.OnFrameCreated();
    m_Impl.TakeThemeSkinning();
    m_Impl.RegisterFrame();
    RegisterTaskbarTab();
    // Posted, so that the theme change is handled after creation has ended and the view it is
    // passed on to can exist.
    PostMessage(RUVO_CHANGEVISUALMANAGER);
    RefreshTaskbarTab();
    // The child is not in sight before its creation ends: the tabs take it in afterwards.
    if (m_pOwningFrame != nullptr)
        GetParent()->PostMessage(CZUVIMainClientAreaWnd::UpdateTabsMessage);
    return 0;
}

// The owning frame's tabs show this child's title and icon.
void CZUVIMDIChildWnd::UpdateFrameTabs()
{
    if (m_pOwningFrame != nullptr && m_pOwningFrame->GetSafeHwnd() != nullptr)
        m_pOwningFrame->UpdateMDITabs(FALSE);
}

// In a detached frame the document's save prompt belongs to that frame, not to the main one.
void CZUVIMDIChildWnd::OnClose()
{
    if (m_pOwningFrame == nullptr || !m_pOwningFrame->IsDetached())
    {
        CMDIChildWnd::OnClose();
        return;
    }
    // The base call can destroy the window and delete this object, so no member may be used after
    // it. The push stays in force until the function returns, which covers the whole prompt.
    const CPushRoutingFrame push(m_pOwningFrame);
    CMDIChildWnd::OnClose();
}

// The order matters: preview, hosted pane and floating frames are dealt with while the child's
// window and its links to the frame still work, and the base class comes after them.
void CZUVIMDIChildWnd::OnDestroy()
{
    m_bDestroying = TRUE;
    UnregisterTaskbarTab(TRUE);
    if (m_pOwningFrame != nullptr && m_pOwningFrame->GetPreviewingChild() == this)
    {
        // Cleared first, so the frame no longer names this child as previewing while the close
        // command, which is sent and not posted, runs.
        m_pOwningFrame->SetPreviewingChild(nullptr);
        SendMessage(WM_COMMAND, AFX_ID_PREVIEW_CLOSE);
    }
    // The frame's backstage view may show this child's document; it goes once the child has.
    if (m_pOwningFrame != nullptr)
        m_pOwningFrame->GetFrameImpl().CloseBackstageView(TRUE);
    // Windows destroys child windows along with their parent, right after this message. The pane
    // has to move out now to survive.
    ReleaseHostedPane();
    m_Impl.UnregisterFrame();
    // The handles are copied first, because destroying a mini frame can change the list being
    // walked. It can also take another one with it, hence the IsWindow test before each call.
    std::vector<HWND> miniFrames;
    for (POSITION pos = m_dockManager.GetMiniFrames().GetHeadPosition(); pos != nullptr;)
        miniFrames.push_back(static_cast<CWnd*>(m_dockManager.GetMiniFrames().GetNext(pos))->GetSafeHwnd());
    for (HWND hWnd : miniFrames)
        if (::IsWindow(hWnd))
            ::DestroyWindow(hWnd);
    m_pOwningTabGroup = nullptr;
    CMDIChildWnd::OnDestroy();
    m_bDestroying = FALSE;
}

// A closed document hides its pane in the frame: the pane stays a tabbed document, listed with the
// frame's dock manager, so that showing it again opens a new document for it. Not while the frame
// is closing with it.
void CZUVIMDIChildWnd::ReleaseHostedPane()
{
    CZUVIDockingControlBar* pPane = m_pHostedPane;
    // Forgotten on every path, so a layout started by the steps below gives the area to the view
    // and not to the leaving pane.
    m_pHostedPane = nullptr;
    // A pane that has meanwhile moved to another parent is left alone.
    if (pPane == nullptr || pPane->GetSafeHwnd() == nullptr || !::IsChild(m_hWnd, pPane->GetSafeHwnd()))
        return;
    if (m_pOwningFrame == nullptr || m_pOwningFrame->IsClosing())
        return;
    // Hidden before it changes parent, so it does not flash up in the frame.
    pPane->ShowWindow(SW_HIDE);
    pPane->SetParent(m_pOwningFrame);
}

// Moves a pane into this child as its document. SetMDITabbed comes after the IsMDITabbed test,
// which must still see the old state to tell a docked or floating pane from one that is shown
// again.
void CZUVIMDIChildWnd::HostDockingPane(CZUVIDockingControlBar* pPane)
{
    if (pPane == nullptr)
        return;
    m_pHostedPane = pPane;
    // The pane remembers where it stood and leaves that place before it moves in; a pane shown again
    // as a document comes from no place.
    if (!pPane->IsMDITabbed())
        pPane->OnBeforeChangeParent(this);
    pPane->ShowCaption(FALSE);
    pPane->SetParent(this);
    pPane->ShowWindow(SW_SHOW);
    pPane->SetMDITabbed(TRUE);
    if (m_pOwningFrame != nullptr)
    {
        CZUVIDockManager* pDockManager = m_pOwningFrame->GetDockManager();
        // The pane stops being a bar of the frame and is listed as a tabbed document instead. A
        // pane shown again is listed already, and the search keeps it from being entered twice.
        pDockManager->RemoveControlBar(pPane);
        const std::vector<HWND>& listed = pDockManager->GetMDITabPanes();
        if (std::find(listed.begin(), listed.end(), pPane->GetSafeHwnd()) == listed.end())
            pDockManager->AddMDITabPane(pPane);
        // The frame's other bars and the MDI client take over the space the pane has left.
        m_pOwningFrame->RecalcLayout();
    }
    AdjustClientArea();
}

void CZUVIMDIChildWnd::OnMDIActivate(BOOL bActivate, CWnd* pActivateWnd, CWnd* pDeactivateWnd)
{
    // Stored outside the guard, so a nested activation still records the right state.
    m_bActive = bActivate;
    // Selecting the tab can activate a child and bring this message back, to this child or
    // another. The flag is static, so it stops the nested round for all of them; without it tab
    // and child could keep activating each other.
    if (!s_bActivating)
    {
        s_bActivating = TRUE;
        Default();
        if (bActivate && m_pOwningFrame != nullptr)
            m_pOwningFrame->SetActiveMDIChildTab(m_hWnd);
        if (m_bTaskbarTabRegistered)
        {
            RefreshTaskbarTab();
            // The child losing activation is refreshed too, since inside the guard it may not
            // handle its own message in full.
            if (auto* pDeactivated = DYNAMIC_DOWNCAST(CZUVIMDIChildWnd, pDeactivateWnd))
                pDeactivated->RefreshTaskbarTab();
            ActivateTaskbarTab();
        }
        s_bActivating = FALSE;
    }
    if (!m_bTaskbarTabRegistered)
        SetTaskbarThumbnailClip(CRect());
    if (!bActivate || m_pOwningFrame == nullptr)
        return;
    // A click into a detached frame makes the main window follow its active document.
    const HWND hFrame = m_pOwningFrame->GetSafeHwnd();
    // Posted, so the main window reacts only after this activation has run to its end.
    if (CZUVIMDIFrameWnd::GetPendingFrame() == hFrame || CZUVIMDIFrameWnd::GetActiveDetachedFrame() == hFrame)
        if (CWnd* pMain = AfxGetMainWnd(); pMain != nullptr && pMain->GetSafeHwnd() != nullptr)
            pMain->PostMessage(RUVO_ON_ACTIVATE_MDI_TEAR_OFF_FRAME, 1, reinterpret_cast<LPARAM>(hFrame));
}

// Entering or leaving the maximized state, and minimizing, take the first branch; plain resizing
// takes the last lines. While the child is being taken out of a tab nothing is laid out.
void CZUVIMDIChildWnd::OnSize(UINT nType, int cx, int cy)
{
    if (m_bRemovingFromTab)
        return;
    RefreshTaskbarTab();
    // Must be set before RecalcLayout is called below, as that does nothing for a minimized child.
    m_bMinimized = nType == SIZE_MINIMIZED;
    const BOOL bGroups = m_pOwningFrame != nullptr && m_pOwningFrame->IsMDITabbedGroup();
    if (bGroups && ::GetWindowRgn(m_hWnd, nullptr) != ERROR)
        SetWindowRgn(nullptr, TRUE);
    // On a restore after maximizing, nType is SIZE_RESTORED while m_bWasMaximized is still TRUE:
    // the layout is done here once, and the flag drops to FALSE at the end. The next resize then
    // skips this branch.
    if (nType == SIZE_MINIMIZED || nType == SIZE_MAXIMIZED || m_bWasMaximized)
    {
        CMDIChildWnd::OnSize(nType, cx, cy);
        if (nType == SIZE_MAXIMIZED || (nType == SIZE_RESTORED && m_bWasMaximized))
            RecalcLayout();
        const BOOL bTabs = m_pOwningFrame != nullptr && (m_pOwningFrame->AreMDITabs() || bGroups);
        // A captioned child restored in a frame without tabs gets its system menu, sizing border
        // and buttons back. If WS_SYSMENU was missing, this change reaches OnStyleChanged, which
        // calls BecomeClassic.
        if (nType == SIZE_RESTORED && (GetStyle() & WS_CAPTION) == WS_CAPTION && !bTabs)
            ModifyStyle(0, WS_OVERLAPPEDWINDOW & ~WS_OVERLAPPED);
        m_bWasMaximized = nType == SIZE_MAXIMIZED;
        return;
    }
    CMDIChildWnd::OnSize(nType, cx, cy);
    // A page of a tab group can be sized to nothing for a while; laying out the bars then would
    // squeeze them to zero.
    if (!(bGroups && cx == 0 && cy == 0))
        AdjustDockingLayout();
}

// Lays out the bars while the user still drags the border. A rectangle of unchanged size, such as
// 300 by 200 before and after, needs no layout.
void CZUVIMDIChildWnd::OnSizing(UINT, LPRECT pRect)
{
    CRect rectOld;
    GetWindowRect(rectOld);
    Default();
    if (CRect(pRect).Size() != rectOld.Size())
        AdjustDockingLayout();
}

// In tab groups the child fills its page: no region of a themed frame may clip it. A child created
// hidden comes into sight later, after its creation's notice was handled, and shown maximized it
// gets no WM_SHOWWINDOW: the tabs take it in now.
void CZUVIMDIChildWnd::OnWindowPosChanged(WINDOWPOS* lpwndpos)
{
    const BOOL bGroups = m_pOwningFrame != nullptr && m_pOwningFrame->IsMDITabbedGroup();
    if (!bGroups)
        m_Impl.UpdateWindowRegion(lpwndpos);
    else if ((lpwndpos->flags & SWP_FRAMECHANGED) != 0 && ::GetWindowRgn(m_hWnd, nullptr) != ERROR)
        SetWindowRgn(nullptr, FALSE);
    CMDIChildWnd::OnWindowPosChanged(lpwndpos);
    if ((lpwndpos->flags & SWP_SHOWWINDOW) != 0 && m_pOwningFrame != nullptr && !m_pOwningFrame->IsMDITabbedGroup())
        GetParent()->PostMessage(CZUVIMainClientAreaWnd::UpdateTabsMessage);
}

BOOL CZUVIMDIChildWnd::OnNcActivate(BOOL bActive)
{
    const BOOL bResult = CMDIChildWnd::OnNcActivate(bActive);
    // The theme draws the caption again in its active or inactive look.
    if (IsFrameDrawnByTheme())
        m_Impl.OnNcActivate(bActive);
    RefreshTaskbarTab();
    return bResult;
}

void CZUVIMDIChildWnd::OnNcMouseMove(UINT nHitTest, CPoint point)
{
    if (IsFrameDrawnByTheme())
        m_Impl.OnNcMouseMove(nHitTest, point);
    Default();
}

// A pane shown as a document offers its own menu on the caption, as it does when docked.
void CZUVIMDIChildWnd::OnNcRButtonUp(UINT nHitTest, CPoint point)
{
    if (nHitTest == HTCAPTION && m_pHostedPane != nullptr && !IsZoomed() &&
        m_pHostedPane->ShowOwnContextMenu(point.x, point.y))
        return;
    Default();
}

// The children of a full-screen frame keep to the full-screen size, as the frame itself does.
void CZUVIMDIChildWnd::OnGetMinMaxInfo(MINMAXINFO* pMMI)
{
    // The default values go in first, so the full-screen limits can replace them. With tabs or
    // groups these limits do not apply.
    Default();
    if (m_pOwningFrame == nullptr || m_pOwningFrame->AreMDITabs() || m_pOwningFrame->IsMDITabbedGroup())
        return;
    if (CZUVIFrameImpl& frameImpl = m_pOwningFrame->GetFrameImpl(); frameImpl.IsFullScreen())
        frameImpl.GetFullScreenImpl().OnGetMinMaxInfo(pMMI);
}

// Without a themed frame the system handles the message. Otherwise m_Impl fills in the result,
// which stays 0 if it sets none.
LRESULT CZUVIMDIChildWnd::OnFrameMessage(WPARAM wParam, LPARAM lParam)
{
    if (!IsFrameDrawnByTheme())
        return Default();
    LRESULT lResult = 0;
    m_Impl.OnFrameMessage(GetCurrentMessage()->message, wParam, lParam, lResult);
    return lResult;
}

// A maximized child has no caption of its own in sight, and a page of a tab group shows none
// either, so the theme draws the frame only outside these two states.
BOOL CZUVIMDIChildWnd::IsFrameDrawnByTheme() const
{
    return m_Impl.IsSkinned() && !IsZoomed() && (m_pOwningFrame == nullptr || !m_pOwningFrame->IsMDITabbedGroup());
}

// A tabbed child has no system menu to open from the keyboard.
void CZUVIMDIChildWnd::OnSysCommand(UINT nID, LPARAM lParam)
{
    // The system uses the low four bits of the command itself, so they are masked off: 0xF103 and
    // 0xF100 both count as SC_KEYMENU.
    if ((nID & 0xFFF0) == SC_KEYMENU && (GetStyle() & WS_SYSMENU) == 0)
        return;
    CMDIChildWnd::OnSysCommand(nID, lParam);
}

// The bars and the pane or view cover the client area, so erasing it first would only flicker.
BOOL CZUVIMDIChildWnd::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

void CZUVIMDIChildWnd::OnStyleChanged(int nStyleType, LPSTYLESTRUCT lpStyleStruct)
{
    CMDIChildWnd::OnStyleChanged(nStyleType, lpStyleStruct);
    if (nStyleType != GWL_STYLE)
        return;
    if (UsesTaskbarTabs())
        RegisterTaskbarTab();
    else
        UnregisterTaskbarTab(TRUE);
    // The exclusive or leaves just the bits that differ: 0x00CF0000 against 0x00C70000 gives
    // 0x00080000, which is WS_SYSMENU. Other style changes end here after the taskbar tab has been
    // brought up to date.
    const DWORD dwChanged = lpStyleStruct->styleOld ^ lpStyleStruct->styleNew;
    if ((dwChanged & WS_SYSMENU) == 0)
        return;
    if ((lpStyleStruct->styleNew & WS_SYSMENU) == 0)
        BecomeTabbed(lpStyleStruct->styleOld);
    else
        BecomeClassic();
}

void CZUVIMDIChildWnd::BecomeTabbed(DWORD dwOldStyle)
{
    CWnd* pClient = GetParent();
    // A minimized or maximized child does not stand at its normal rectangle, so the one saved
    // earlier is kept.
    if ((dwOldStyle & (WS_MINIMIZE | WS_MAXIMIZE)) == 0)
    {
        GetWindowRect(m_rectRestored);
        pClient->ScreenToClient(m_rectRestored);
    }
    pClient->ModifyStyleEx(WS_EX_CLIENTEDGE, 0, SWP_FRAMECHANGED);
    // In a tab group the page decides the child's size, not the whole client area.
    if (m_pOwningFrame == nullptr || !m_pOwningFrame->IsMDITabbedGroup())
        FillClient();
}

// Back to a classic child: at the rectangle it had before it became tabbed.
void CZUVIMDIChildWnd::BecomeClassic()
{
    if (m_pOwningFrame != nullptr && m_pOwningFrame->IsMDITabbedGroup())
        return;
    CWnd* pClient = GetParent();
    if ((pClient->GetExStyle() & WS_EX_CLIENTEDGE) == 0)
        pClient->ModifyStyleEx(0, WS_EX_CLIENTEDGE, SWP_FRAMECHANGED);
    if (!IsZoomed() && m_Impl.IsSkinned())
    {
        // The child moves to its saved rectangle only at the end, so the region is made for that
        // size in advance. A null rectangle means none was ever saved: the present size counts,
        // and the child stays where it is.
        CRect rectWindow = m_rectRestored;
        if (rectWindow.IsRectNull())
            GetWindowRect(rectWindow);
        CZUVIVisualManager::GetCurrentManager()->OnSetWindowRegion(this, rectWindow.Width(), rectWindow.Height());
    }
    else if (!IsZoomed() && ::GetWindowRgn(m_hWnd, nullptr) != ERROR)
        SetWindowRgn(nullptr, TRUE);
    if (!m_rectRestored.IsRectNull())
        SetWindowPos(nullptr, m_rectRestored.left, m_rectRestored.top, m_rectRestored.Width(), m_rectRestored.Height(),
                     SWP_NOZORDER | SWP_NOACTIVATE);
}

// The rectangle is enlarged by the child's own frame, so that its client area covers the parent's
// exactly. With borders of 8 and a caption of 23, a client area of 800 by 600 gives (-8, -31, 808,
// 608), and the frame lies out of sight.
CRect CZUVIMDIChildWnd::FillClientRect() const
{
    CRect rect;
    GetParent()->GetClientRect(rect);
    ::AdjustWindowRectEx(rect, GetStyle(), FALSE, GetExStyle());
    return rect;
}

void CZUVIMDIChildWnd::FillClient()
{
    const CRect rect = FillClientRect();
    SetWindowPos(nullptr, rect.left, rect.top, rect.Width(), rect.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
}

LRESULT CZUVIMDIChildWnd::OnSetText(WPARAM, LPARAM)
{
    // The new title must be stored first, because the taskbar text below is read back from the
    // window.
    const LRESULT result = Default();
    if (m_bTaskbarTabRegistered && m_wndTaskbarProxy.GetSafeHwnd() != nullptr)
        m_wndTaskbarProxy.SetWindowText(GetTaskbarTabText());
    UpdateFrameTabs();
    m_Impl.OnSetText();
    return result;
}

LRESULT CZUVIMDIChildWnd::OnSetIcon(WPARAM, LPARAM)
{
    const LRESULT result = Default();
    UpdateFrameTabs();
    return result;
}

// Joins the titles the way the frame's style asks. For a child "Report" in a frame "Editor",
// FWS_PREFIXTITLE gives "Report - Editor" and its absence "Editor - Report"; without
// FWS_ADDTOTITLE only "Report" remains.
CString CZUVIMDIChildWnd::GetTaskbarTabText() const
{
    CString strText;
    GetWindowText(strText);
    CFrameWnd* pFrame = GetMDIFrame();
    if (pFrame == nullptr || (pFrame->GetStyle() & FWS_ADDTOTITLE) == 0)
        return strText;
    const CString strFrame = pFrame->GetTitle();
    return (pFrame->GetStyle() & FWS_PREFIXTITLE) != 0 ? strText + L" - " + strFrame : strFrame + L" - " + strText;
}

LRESULT CZUVIMDIChildWnd::OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam)
{
    m_dockManager.SendMessageToBars(WM_IDLEUPDATECMDUI, wParam, lParam);
    return 0;
}

LRESULT CZUVIMDIChildWnd::OnChangeVisualManager(WPARAM wParam, LPARAM lParam)
{
    // A child the theme neither skins nor skinned before keeps the system's frame untouched.
    const BOOL bSkinning = m_Impl.IsSkinned() || m_Impl.IsSkinnedNcArea();
    if (bSkinning && (m_pOwningFrame == nullptr || !m_pOwningFrame->IsMDITabbedGroup()))
    {
        m_Impl.OnChangeVisualManager();
        // Asked again, since the new theme may have stopped skinning the child in the call above.
        if (m_Impl.IsSkinned())
            CZUVIVisualManager::GetCurrentManager()->OnNcActivate(this, m_bActive);
    }
    // The view is told in every case, also when the frame itself is left untouched.
    if (CWnd* pView = GetDlgItem(AFX_IDW_PANE_FIRST))
        pView->SendMessage(RUVO_CHANGEVISUALMANAGER, wParam, lParam);
    return 0;
}

// A child without system menu shows maximized, unless its frame shows tab groups.
void CZUVIMDIChildWnd::ActivateFrame(int nCmdShow)
{
    if (m_pOwningFrame != nullptr && m_pOwningFrame->IsMDITabbedGroup())
        nCmdShow = SW_SHOWNORMAL;
    else if ((GetStyle() & WS_SYSMENU) == 0)
        nCmdShow = SW_SHOWMAXIMIZED;
    CMDIChildWnd::ActivateFrame(nCmdShow);
}

BOOL CZUVIMDIChildWnd::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message >= WM_KEYDOWN && pMsg->message <= WM_SYSDEADCHAR)
    {
        // While a popup menu is open the keys bypass the base class, so its accelerators do not
        // fire behind the menu.
        if (CZUVIPopupMenu::GetCurrentMenu() != nullptr && m_pOwningFrame != nullptr)
            return FALSE;
        // Escape ends a mouse action of the tab group, but only while the group holds the capture.
        // The key is then used up and does not reach the document.
        if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_ESCAPE && m_pOwningTabGroup != nullptr &&
            CWnd::GetCapture() == m_pOwningTabGroup)
        {
            m_pOwningTabGroup->PostMessage(WM_CANCELMODE);
            return TRUE;
        }
    }
    return CMDIChildWnd::PreTranslateMessage(pMsg);
}

// Commands of the main frame's bars reach the document of the detached frame in use first.
BOOL CZUVIMDIChildWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    // A pending frame takes precedence over the active detached one.
    HWND hTarget = CZUVIMDIFrameWnd::GetPendingFrame();
    if (hTarget == nullptr)
        hTarget = CZUVIMDIFrameWnd::GetActiveDetachedFrame();
    auto* pTarget = DYNAMIC_DOWNCAST(CZUVIMDIFrameWnd, CWnd::FromHandlePermanent(hTarget));
    // A frame passes commands on to its active child. Without the comparison with GetMDIFrame, a
    // child inside the target frame would send the command back to that frame without end.
    if (pTarget != nullptr && pTarget != GetMDIFrame() && ::IsWindow(hTarget) &&
        pTarget->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    // The child's bars come before the view and document that the base class asks; the first to
    // handle the command ends the search.
    return m_dockManager.OnBarsMenuCommand(nID, nCode, pExtra, pHandlerInfo) ||
           CMDIChildWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

BOOL CZUVIMDIChildWnd::EnableDocking(DWORD dwDockStyle)
{
    return m_dockManager.EnableDockingSides(dwDockStyle);
}

BOOL CZUVIMDIChildWnd::EnableAutoHideBars(DWORD dwDockStyle, int nOption)
{
    return m_dockManager.EnableAutoHideSides(dwDockStyle, nOption);
}

void CZUVIMDIChildWnd::DockControlBar(CZUVIBaseControlBar* pBar, UINT nDockBarID, LPCRECT lpRect)
{
    // Only a bar that can float or be resized is opened to all sides; another keeps the docking it
    // was set up with.
    if (pBar != nullptr && (pBar->CanFloat() || pBar->CanBeResized()))
        pBar->EnableDocking(CZUVIBaseControlBar::AlignAny);
    m_dockManager.DockControlBar(pBar, nDockBarID, lpRect);
}

BOOL CZUVIMDIChildWnd::AddControlBar(CZUVIBaseControlBar* pBar, BOOL bTail)
{
    return m_dockManager.AddControlBar(pBar, bTail);
}

// Laying out the bars resizes windows, which can ask for a layout again; the flag turns such a
// nested call away. The parameter is not used.
void CZUVIMDIChildWnd::RecalcLayout(BOOL)
{
    if (m_bInRecalcLayout || GetSafeHwnd() == nullptr || m_bMinimized)
        return;
    const CZUVIScopedValue inLayout(m_bInRecalcLayout, TRUE);
    m_dockManager.RecalcDockingLayout();
    AdjustClientArea();
}

// Unlike RecalcLayout, this obeys the dock manager's layout switch and passes on the caller's
// deferred positioning handle, so the bars can move in one batch.
void CZUVIMDIChildWnd::AdjustDockingLayout(HDWP hdwp)
{
    if (!m_dockManager.IsLayoutEnabled())
        return;
    m_dockManager.RecalcDockingLayout(hdwp);
    AdjustClientArea();
}

BOOL CZUVIMDIChildWnd::OnFloatingFrameMoved(CZUVIMiniFrameWnd* pFrame)
{
    return m_dockManager.OnMiniFrameMoving(pFrame);
}

// The hosted pane, else the view fills what the child's bars leave.
void CZUVIMDIChildWnd::AdjustClientArea()
{
    CWnd* pFill = nullptr;
    // The pane counts only while it is visible and still a child of this window; otherwise the
    // view takes the space.
    if (m_pHostedPane != nullptr && m_pHostedPane->IsWindowVisible() && m_pHostedPane->GetParent() == this)
        pFill = m_pHostedPane;
    else
        pFill = GetDlgItem(AFX_IDW_PANE_FIRST);
    if (pFill == nullptr)
        return;
    // Clipping siblings keeps the filling window from painting over the bars. A form view goes
    // without WS_CLIPCHILDREN, because controls such as group boxes rely on the form to paint
    // behind them.
    DWORD dwAdd = WS_CLIPSIBLINGS;
    if (!pFill->IsKindOf(RUNTIME_CLASS(CFormView)))
        dwAdd |= WS_CLIPCHILDREN;
    pFill->ModifyStyle(0, dwAdd);
    // Valid only after the dock manager has laid out the bars, so callers that change them
    // recalculate first. An area of 600 by 400 with a border of 2 on each side leaves (2, 2, 598,
    // 398).
    CRect rect = m_dockManager.GetOuterRect();
    rect.DeflateRect(m_rectBorder);
    pFill->SetWindowPos(nullptr, rect.left, rect.top, rect.Width(), rect.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
}

CString CZUVIMDIChildWnd::GetTabLabel() const
{
    CString strText;
    GetWindowText(strText);
    return strText;
}

// The window's own small icon comes first, then that of its class; the result can be null. The
// handle stays with its owner, so callers must not destroy it.
HICON CZUVIMDIChildWnd::GetFrameIcon() const
{
    HICON hIcon = reinterpret_cast<HICON>(::SendMessage(m_hWnd, WM_GETICON, ICON_SMALL, 0));
    if (hIcon == nullptr)
        hIcon = reinterpret_cast<HICON>(::GetClassLongPtr(m_hWnd, GCLP_HICONSM));
    return hIcon;
}

// Empty for a child without a document and for a document not saved yet. The object pointer is
// always set to null when the caller asks for it.
CString CZUVIMDIChildWnd::GetDocumentName(CObject** ppObject)
{
    if (ppObject != nullptr)
        *ppObject = nullptr;
    CDocument* pDocument = GetActiveDocument();
    return pDocument != nullptr ? pDocument->GetPathName() : CString();
}

void CZUVIMDIChildWnd::GetDisplayInfo(CString& strName, CString& strPath, HICON& hIcon, int& nFlag)
{
    GetWindowText(strName);
    CDocument* pDocument = GetActiveDocument();
    strPath = pDocument != nullptr ? pDocument->GetPathName() : CString();
    if (!strPath.IsEmpty())
    {
        // The later of the two separators counts: in "C:\Docs\a.txt" it is at 7, so the name
        // starts at 8. With neither, the result is -1 and Mid(0) keeps the whole path. Without a
        // path the window title remains as the name.
        const int nSlash = std::max(strPath.ReverseFind(L'\\'), strPath.ReverseFind(L'/'));
        strName = strPath.Mid(nSlash + 1);
    }
    hIcon = GetFrameIcon();
    nFlag = 0;
}

// The tab window holding this child's tab: its tab group while that shows it.
// The group the child was put in first, then the caption row while it is laid out, then the frame's
// own tab window while the frame shows.
CZUVIBaseTabImpl* CZUVIMDIChildWnd::FindTabOfChild() const
{
    // A result other than null therefore always holds the child, which is why the callers use its
    // tab index without testing it.
    const auto holdsChild = [this](const CZUVIBaseTabImpl& tabs) { return tabs.GetTabFromHwnd(m_hWnd) >= 0; };
    if (m_pOwningTabGroup != nullptr && m_pOwningTabGroup->GetSafeHwnd() != nullptr &&
        m_pOwningTabGroup->IsWindowVisible() && holdsChild(*m_pOwningTabGroup))
        return m_pOwningTabGroup;
    if (m_pOwningFrame == nullptr)
        return nullptr;
    CZUVIMainClientAreaWnd& clientArea = m_pOwningFrame->GetClientArea();
    CZUVIRibbonCaptionMDITabs* pCaptionTabs = clientArea.GetRibbonCaptionTabs();
    if (pCaptionTabs != nullptr && !pCaptionTabs->GetRect().IsRectEmpty() && holdsChild(*pCaptionTabs))
        return pCaptionTabs;
    CZUVITabWnd& frameTabs = clientArea.GetMDITabs();
    if (m_pOwningFrame->IsWindowVisible() && frameTabs.GetSafeHwnd() != nullptr && holdsChild(frameTabs))
        return &frameTabs;
    return nullptr;
}

// FALSE when the frame has no animation images or no tab window shows the child.
BOOL CZUVIMDIChildWnd::StartTabAnimation(int nInterval)
{
    if (m_pOwningFrame == nullptr || m_pOwningFrame->GetTabAnimationImages().GetCount() == 0)
        return FALSE;
    CZUVIBaseTabImpl* pTabs = FindTabOfChild();
    if (pTabs == nullptr)
        return FALSE;
    // Zero means the last interval: a start with 200 and a later one with 0 both run at 200.
    if (nInterval != 0)
        m_nAnimationInterval = nInterval;
    pTabs->SetTabAnimationInterval(m_nAnimationInterval);
    return pTabs->StartTabAnimation(pTabs->GetTabFromHwnd(m_hWnd));
}

// The child keeps no animation state itself; it asks whichever tab window shows it now.
BOOL CZUVIMDIChildWnd::IsTabAnimating() const
{
    const CZUVIBaseTabImpl* pTabs = FindTabOfChild();
    return pTabs != nullptr && pTabs->IsTabAnimated(pTabs->GetTabFromHwnd(m_hWnd));
}
