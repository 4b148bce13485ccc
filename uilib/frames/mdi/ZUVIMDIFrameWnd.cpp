/*
 * Runs the main window of an MDI application by sharing the work out: frame drawing and frame
 * messages go to m_Impl, bar layout to m_dockManager, the presentation of the children to
 * m_wndClientArea. A layout pass lets the dock manager place the bars first, then AdjustClientArea
 * gives the MDI client the rectangle left over. Creation ties the dock manager in before the
 * window exists, subclasses the client during the base creation and registers the frame last;
 * OnDestroy takes this down. Several such frames, the detached ones among them, can live in one
 * process and reach each other through the static handles and the frame list.
 */
#include "uilib/frames/mdi/ZUVIMDIFrameWnd.h"

#include "platform/mfc/MfcPushRoutingFrame.h"

#include "uilib/ribbon/bar/ZUVIRibbonBar.h"

#include "uilib/bars/menus/ZUVIPopupMenu.h"
#include "uilib/bars/menus/ZUVIMenuBar.h"
#include "uilib/bars/toolbars/ZUVIToolBar.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/core/application/ZUVIWorkspace.h"
#include "uilib/core/globals/ZUVIScopedValue.h"
#include "uilib/docking/panes/ZUVIBaseControlBar.h"
#include "uilib/docking/panes/ZUVISlider.h"
#include "uilib/frames/mdi/ZUVIMDIChildWnd.h"
#include "uilib/frames/tabs/ZUVITabWnd.h"

#include <shellapi.h>

#include <vector>

IMPLEMENT_DYNCREATE(CZUVIMDIFrameWnd, CMDIFrameWnd)

HWND CZUVIMDIFrameWnd::s_hPendingFrame = nullptr;
// Kept as a window handle, not an object pointer; the frame it names resets it in OnDestroy.
HWND CZUVIMDIFrameWnd::s_hActiveDetachedFrame = nullptr;
BOOL CZUVIMDIFrameWnd::s_bMoving = FALSE;
CMap<UINT, UINT, HWND, HWND> CZUVIMDIFrameWnd::s_windowListIds;

// The handlers mapped to OnFrameMessage share one function, so a message reaches m_Impl only if it
// has an entry here. ON_COMMAND_EX is used for the bar commands because its handler can return
// FALSE to let routing go on.
BEGIN_MESSAGE_MAP(CZUVIMDIFrameWnd, CMDIFrameWnd)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_WM_CLOSE()
ON_WM_SIZE()
ON_WM_ACTIVATE()
ON_WM_NCACTIVATE()
ON_WM_ENABLE()
ON_WM_ACTIVATEAPP()
ON_WM_CONTEXTMENU()
ON_COMMAND(ID_CONTEXT_HELP, &CZUVIMDIFrameWnd::OnContextHelpCommand)
ON_MESSAGE(WM_IDLEUPDATECMDUI, &CZUVIMDIFrameWnd::OnIdleUpdateCmdUI)
ON_COMMAND(ID_WINDOW_NEW, &CZUVIMDIFrameWnd::OnWindowNew)
ON_COMMAND_EX(ID_VIEW_TOOLBAR, &CZUVIMDIFrameWnd::OnBarCheck)
ON_COMMAND_EX(ID_VIEW_STATUS_BAR, &CZUVIMDIFrameWnd::OnBarCheck)
ON_COMMAND_EX(ID_VIEW_REBAR, &CZUVIMDIFrameWnd::OnBarCheck)
ON_UPDATE_COMMAND_UI(ID_VIEW_TOOLBAR, &CZUVIMDIFrameWnd::OnUpdateBarMenu)
ON_UPDATE_COMMAND_UI(ID_VIEW_STATUS_BAR, &CZUVIMDIFrameWnd::OnUpdateBarMenu)
ON_UPDATE_COMMAND_UI(ID_VIEW_REBAR, &CZUVIMDIFrameWnd::OnUpdateBarMenu)
ON_REGISTERED_MESSAGE(ZUVITOOLBAR_CREATE, &CZUVIMDIFrameWnd::OnToolbarCreateNew)
ON_REGISTERED_MESSAGE(ZUVITOOLBAR_POPUPMENU, &CZUVIMDIFrameWnd::OnToolbarContextMenu)
ON_REGISTERED_MESSAGE(RUVO_CHANGEVISUALMANAGER, &CZUVIMDIFrameWnd::OnChangeVisualManager)
ON_REGISTERED_MESSAGE(RUVO_POSTSETPREVIEWFRAME, &CZUVIMDIFrameWnd::OnPostPreviewFrame)
ON_REGISTERED_MESSAGE(RUVO_ON_AFTER_TASKBAR_ACTIVATE, &CZUVIMDIFrameWnd::OnAfterTaskbarActivate)
ON_REGISTERED_MESSAGE(RUVO_REACTIVATE_DETACHED_FRAME, &CZUVIMDIFrameWnd::OnReactivateDetachedFrame)
ON_REGISTERED_MESSAGE(RUVO_RESET_DETACHED_FRAME, &CZUVIMDIFrameWnd::OnResetDetachedFrame)
ON_REGISTERED_MESSAGE(RUVO_SYNC_FRAME_OPTIONS, &CZUVIMDIFrameWnd::OnSyncFrameOptions)
ON_REGISTERED_MESSAGE(RUVO_POST_ACTIVATE_MDI_TEAR_OFF_FRAME, &CZUVIMDIFrameWnd::OnPostActivateDetachedFrame)
ON_REGISTERED_MESSAGE(RUVO_ON_GET_TAB_TOOLTIP, &CZUVIMDIFrameWnd::OnGetTabTooltip)
ON_MESSAGE(WM_NCCALCSIZE, &CZUVIMDIFrameWnd::OnFrameMessage)
ON_MESSAGE(WM_NCHITTEST, &CZUVIMDIFrameWnd::OnFrameMessage)
ON_MESSAGE(WM_NCPAINT, &CZUVIMDIFrameWnd::OnFrameMessage)
ON_MESSAGE(WM_LBUTTONDOWN, &CZUVIMDIFrameWnd::OnFrameMessage)
ON_MESSAGE(WM_LBUTTONUP, &CZUVIMDIFrameWnd::OnFrameMessage)
ON_MESSAGE(WM_MOUSEMOVE, &CZUVIMDIFrameWnd::OnFrameMessage)
ON_MESSAGE(WM_STYLECHANGING, &CZUVIMDIFrameWnd::OnFrameMessage)
ON_MESSAGE(WM_STYLECHANGED, &CZUVIMDIFrameWnd::OnFrameMessage)
ON_MESSAGE(WM_SYSCOMMAND, &CZUVIMDIFrameWnd::OnFrameMessage)
ON_MESSAGE(WM_NCLBUTTONDOWN, &CZUVIMDIFrameWnd::OnFrameMessage)
ON_MESSAGE(WM_ENTERSIZEMOVE, &CZUVIMDIFrameWnd::OnFrameMessage)
ON_MESSAGE(WM_EXITSIZEMOVE, &CZUVIMDIFrameWnd::OnFrameMessage)
ON_MESSAGE(WM_SETTEXT, &CZUVIMDIFrameWnd::OnFrameMessage)
ON_MESSAGE(WM_GETMINMAXINFO, &CZUVIMDIFrameWnd::OnFrameMessage)
ON_MESSAGE(WM_WINDOWPOSCHANGING, &CZUVIMDIFrameWnd::OnFrameMessage)
ON_MESSAGE(0xAE, &CZUVIMDIFrameWnd::OnFrameMessage)
ON_MESSAGE(0xAF, &CZUVIMDIFrameWnd::OnFrameMessage)
ON_WM_NCMOUSEMOVE()
ON_WM_WINDOWPOSCHANGED()
END_MESSAGE_MAP()

CZUVIMDIFrameWnd::CZUVIMDIFrameWnd() : m_Impl(this), m_strMoreWindows(L"&More Windows...")
{
    // The window manager's bitmap requests reach the taskbar tabs' proxies from another process.
    if (ZUVIGlobalData.GetTaskbarList() != nullptr)
    {
        // The filter holds for the whole process, so a second frame merely repeats it. Without it,
        // Windows would hold these messages back from a process of higher integrity than their
        // sender.
        ZUVIGlobalData.ChangeWindowMessageFilter(WM_DWMSENDICONICTHUMBNAIL, MSGFLT_ADD);
        ZUVIGlobalData.ChangeWindowMessageFilter(WM_DWMSENDICONICLIVEPREVIEWBITMAP, MSGFLT_ADD);
    }
}

CZUVIMDIFrameWnd::~CZUVIMDIFrameWnd()
{
    // OnDestroy normally clears this already; the test matters for an object deleted while its
    // handle is still attached.
    if (s_hPendingFrame == m_hWnd && m_hWnd != nullptr)
        s_hPendingFrame = nullptr;
}

BOOL CZUVIMDIFrameWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    // Must precede window creation, since messages sent during creation already use the dock
    // manager. MFC can call PreCreateWindow more than once for one LoadFrame, so whatever is done
    // here has to bear repetition.
    m_dockManager.SetDockSiteFrame(this);
    m_Impl.SetDockManager(&m_dockManager);
    return CMDIFrameWnd::PreCreateWindow(cs);
}

BOOL CZUVIMDIFrameWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, CCreateContext* pContext)
{
    m_Impl.OnBeforeLoadFrame(nIDResource);
    // On failure MFC has normally deleted the frame object by itself, so no member may be touched
    // after this returns FALSE.
    if (!CMDIFrameWnd::LoadFrame(nIDResource, dwDefaultStyle, pParentWnd, pContext))
        return FALSE;
    m_Impl.OnLoadFrame();
    return TRUE;
}

// A detached frame has no Window menu of its own: the list comes from the window-list popup.
BOOL CZUVIMDIFrameWnd::OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext)
{
    // Both branches end in CreateClient below; the base version first looks up the Window menu in
    // the frame's menu bar.
    if (m_bDetached)
        return CreateClient(lpcs, nullptr);
    return CMDIFrameWnd::OnCreateClient(lpcs, pContext);
}

int CZUVIMDIFrameWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    // The base handler creates the client through OnCreateClient, so the steps after it can count
    // on m_hWndMDIClient. Returning -1 makes Windows give up the window.
    if (CMDIFrameWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    m_Impl.OnFrameCreated();
    m_Impl.RegisterFrame();
    m_Impl.CreatePendingCaptionBar();
    m_Impl.TakeThemeSkinning();
    return 0;
}

BOOL CZUVIMDIFrameWnd::AddControlBar(CZUVIBaseControlBar* pBar)
{
    return m_Impl.AddControlBar(pBar);
}

// Bars go before the sliders between them: a slider destroyed first would re-lay out panes that
// are about to go.
void CZUVIMDIFrameWnd::OnDestroy()
{
    m_Impl.EndCaptionBar();
    if (m_hAccelTable != nullptr)
    {
        ::DestroyAcceleratorTable(m_hAccelTable);
        // MFC's PreTranslateMessage uses the table whenever this handle is not null, so it must
        // not outlive the table.
        m_hAccelTable = nullptr;
    }
    // The handles are gathered before anything is destroyed, because destroying a window during
    // the GW_HWNDNEXT walk would break the chain of siblings.
    std::vector<HWND> sliders;
    std::vector<HWND> others;
    for (HWND hChild = ::GetWindow(m_hWnd, GW_CHILD); hChild != nullptr; hChild = ::GetWindow(hChild, GW_HWNDNEXT))
    {
        // Windows destroys the MDI client itself, with the frame's remaining children, after
        // WM_DESTROY.
        if (hChild == m_hWndMDIClient)
            continue;
        // A window without a permanent MFC object yields null here and is put among the others.
        CWnd* pChild = CWnd::FromHandlePermanent(hChild);
        (pChild != nullptr && pChild->IsKindOf(RUNTIME_CLASS(CZUVISlider)) ? sliders : others).push_back(hChild);
    }
    // Destroying one bar may take further windows from the list with it, hence the IsWindow test
    // before each call.
    for (HWND hWnd : others)
        if (::IsWindow(hWnd))
            ::DestroyWindow(hWnd);
    for (HWND hWnd : sliders)
        if (::IsWindow(hWnd))
            ::DestroyWindow(hWnd);
    // Windows can reuse a handle value, so a static left behind could later name an unrelated
    // window.
    if (s_hActiveDetachedFrame == m_hWnd)
        s_hActiveDetachedFrame = nullptr;
    if (s_hPendingFrame == m_hWnd)
        s_hPendingFrame = nullptr;
    m_Impl.UnregisterFrame();
    CMDIFrameWnd::OnDestroy();
}

LRESULT CZUVIMDIFrameWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Caught ahead of the message map: when the call returns nonzero, neither OnClose nor any save
    // prompt runs for this message.
    if (message == WM_CLOSE && m_Impl.PutCloseAfterDialogs())
        return 0;
    return CMDIFrameWnd::WindowProc(message, wParam, lParam);
}

void CZUVIMDIFrameWnd::OnClose()
{
    // A light box that refuses to end keeps the frame open.
    if (!m_Impl.CloseLightBoxDialog())
        return;
    if (m_pPreviewingChild != nullptr && m_pPreviewingChild->GetSafeHwnd() != nullptr)
    {
        // The first close request only ends the print preview; the frame stays open and needs
        // another request to close.
        m_pPreviewingChild->SendMessage(WM_COMMAND, AFX_ID_PREVIEW_CLOSE);
        return;
    }
    if (m_bDetached && !AskDetachedChildrenToClose())
        return;
    // From here on OnSize leaves the docking layout alone, so size changes during the teardown do
    // not rearrange the bars.
    m_bClosing = TRUE;
    m_Impl.OnCloseFrame();
    // The base handler can destroy the window and delete this object, so the handle is copied to
    // the stack while the member is still readable.
    const HWND hWnd = m_hWnd;
    CMDIFrameWnd::OnClose();
    // The object is compared by address only and a member is written only if the window still
    // belongs to it. If the user cancels a save prompt, the window survives, the test holds and
    // OnSize lays out the bars again.
    if (::IsWindow(hWnd) && CWnd::FromHandlePermanent(hWnd) == this)
        m_bClosing = FALSE;
}

// Every child's document may refuse (its save prompt, owned by this frame); a refusal keeps the
// detached frame open and active.
BOOL CZUVIMDIFrameWnd::AskDetachedChildrenToClose()
{
    CArray<CZUVIMDIChildWnd*, CZUVIMDIChildWnd*> children;
    GetMDIChildren(children);
    // Nothing is closed in this loop. If the third child refuses, the first two have been asked,
    // and perhaps saved, but their windows are all still there.
    for (int i = 0; i < children.GetSize(); ++i)
    {
        CDocument* pDocument = children[i]->GetActiveDocument();
        // Makes this frame the routing frame for the length of one pass, so the prompt belongs to
        // it and not to the main frame.
        const CPushRoutingFrame push(this);
        if (pDocument != nullptr && !pDocument->SaveModified())
        {
            BringWindowToTop();
            SetActiveWindow();
            return FALSE;
        }
    }
    if (CZUVIMDIFrameWnd* pMain = GetMainMDIFrame(); pMain != this)
        pMain->CloseActiveChildPreview();
    return TRUE;
}

LRESULT CZUVIMDIFrameWnd::OnFrameMessage(WPARAM wParam, LPARAM lParam)
{
    LRESULT lResult = 0;
    // An ON_MESSAGE handler is not told which message it serves, so the number comes from the
    // current message. Default is not called here: the sender gets lResult as m_Impl leaves it, 0
    // if untouched.
    m_Impl.OnFrameMessage(GetCurrentMessage()->message, wParam, lParam, lResult);
    return lResult;
}

void CZUVIMDIFrameWnd::OnNcMouseMove(UINT nHitTest, CPoint point)
{
    m_Impl.OnNcMouseMove(nHitTest, point);
    Default();
}

// A maximized active child's system buttons follow it onto the menu bar and the ribbon's tab row.
void CZUVIMDIFrameWnd::OnWindowPosChanged(WINDOWPOS* lpwndpos)
{
    m_Impl.OnWindowPosChanged(lpwndpos);
    // Default processing of this message sends WM_SIZE, so OnSize has already run when the shadow,
    // the light box and the system buttons are updated below.
    CMDIFrameWnd::OnWindowPosChanged(lpwndpos);
    m_Impl.UpdateShadow(::GetActiveWindow() == GetSafeHwnd());
    m_Impl.RepositionLightBox(lpwndpos);
    BOOL bMaximized = FALSE;
    CMDIChildWnd* pChild = MDIGetActive(&bMaximized);
    // The flag counts only together with a child, so the bars receive either TRUE with a child or
    // FALSE with null.
    bMaximized = bMaximized && pChild != nullptr;
    if (CZUVIMenuBar* pMenuBar = m_Impl.GetMenuBar(); pMenuBar != nullptr && pMenuBar->GetSafeHwnd() != nullptr)
        pMenuBar->ShowChildWindowButtons(bMaximized, bMaximized ? pChild : nullptr, TRUE);
    CZUVIRibbonBar* pRibbon = GetRibbonBar();
    // Leaves the handler when there is no ribbon, so steps that do not concern the ribbon have to
    // stand above this line.
    if (pRibbon == nullptr || pRibbon->GetSafeHwnd() == nullptr)
        return;
    pRibbon->UpdateSystemButtons(bMaximized, bMaximized ? pChild : nullptr);
}

void CZUVIMDIFrameWnd::OnSize(UINT nType, int cx, int cy)
{
    if (m_bClosing)
    {
        CMDIFrameWnd::OnSize(nType, cx, cy);
        return;
    }
    m_bMinimized = nType == SIZE_MINIMIZED;
    m_dockManager.ShowFloatingFrames(!m_bMinimized);
    m_Impl.OnRibbonFrameSizeChanged();
    // Changes into and out of the maximized state take this branch. Maximizing lays out and sets
    // m_bWasMaximized; the following SIZE_RESTORED finds it TRUE, lays out once more and clears
    // it; the next drag of the border then takes the path below. A minimized frame gets no layout
    // here.
    if (m_bMinimized || nType == SIZE_MAXIMIZED || m_bWasMaximized)
    {
        CMDIFrameWnd::OnSize(nType, cx, cy);
        if (nType == SIZE_MAXIMIZED || (nType == SIZE_RESTORED && m_bWasMaximized))
            RecalcLayout();
        m_bWasMaximized = nType == SIZE_MAXIMIZED;
        return;
    }
    m_dockManager.BlockLayout(TRUE);
    AdjustDockingLayout();
    CMDIFrameWnd::OnSize(nType, cx, cy);
    m_dockManager.BlockLayout(FALSE);
    // With full-window dragging off, only an outline follows the mouse and the new size arrives
    // once, at the end of the drag, so a full layout is run for it.
    BOOL bDragFullWindows = TRUE;
    if (::SystemParametersInfo(SPI_GETDRAGFULLWINDOWS, 0, &bDragFullWindows, 0) && !bDragFullWindows)
        RecalcLayout();
}

// Passes the enabled state on to the other MDI frames, so a modal dialog that disables one of them
// blocks them all.
void CZUVIMDIFrameWnd::OnEnable(BOOL bEnable)
{
    CMDIFrameWnd::OnEnable(bEnable);
    if (m_bNoEnablePropagation)
        return;
    for (CFrameWnd* pFrame : CZUVIFrameImpl::GetFrameList())
    {
        auto* pMDIFrame = DYNAMIC_DOWNCAST(CZUVIMDIFrameWnd, pFrame);
        if (pMDIFrame == nullptr || pMDIFrame == this || pMDIFrame->GetSafeHwnd() == nullptr)
            continue;
        // Set on the receiving frame, not on this one. With frames A, B and C, disabling A
        // disables B and C; B's own OnEnable then stops after the base call and does not start a
        // second round over A and C.
        pMDIFrame->m_bNoEnablePropagation = TRUE;
        pMDIFrame->EnableWindow(bEnable);
        // EnableWindow sends WM_ENABLE before it returns, so the mark is no longer needed.
        pMDIFrame->m_bNoEnablePropagation = FALSE;
    }
}

// Disables the detached frames while the backstage view is open and enables them again afterwards;
// does nothing in a detached frame or when detaching is off.
void CZUVIMDIFrameWnd::OnBackstageViewChanged(BOOL bOpen)
{
    if (m_bDetached || !m_bDetachEnabled)
        return;
    for (CFrameWnd* pFrame : CZUVIFrameImpl::GetFrameList())
    {
        auto* pMDIFrame = DYNAMIC_DOWNCAST(CZUVIMDIFrameWnd, pFrame);
        if (pMDIFrame == nullptr || !pMDIFrame->m_bDetached || pMDIFrame->GetSafeHwnd() == nullptr)
            continue;
        // Without the mark a detached frame would hand its disabled state on to the other frames,
        // among them the very one showing the backstage view.
        pMDIFrame->m_bNoEnablePropagation = TRUE;
        pMDIFrame->EnableWindow(!bOpen);
        pMDIFrame->m_bNoEnablePropagation = FALSE;
    }
}

void CZUVIMDIFrameWnd::OnActivateApp(BOOL bActive, DWORD dwThreadID)
{
    CMDIFrameWnd::OnActivateApp(bActive, dwThreadID);
    m_Impl.OnActivateApp(bActive);
}

LRESULT CZUVIMDIFrameWnd::OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam)
{
    UpdateDetachedFrameCommands();
    CMDIFrameWnd::OnIdleUpdateCmdUI(wParam, lParam);
    // The dock manager's bars are sent the idle message too, so that they can update their own
    // commands.
    m_dockManager.SendMessageToBars(WM_IDLEUPDATECMDUI, wParam, lParam);
    return 0;
}

// A maximized active child is restored for the new window and maximized again afterwards.
void CZUVIMDIFrameWnd::OnWindowNew()
{
    BOOL bMaximized = FALSE;
    CMDIChildWnd* pActive = MDIGetActive(&bMaximized);
    if (pActive != nullptr && bMaximized)
        MDIRestore(pActive);
    CMDIFrameWnd::OnWindowNew();
    if (pActive == nullptr || !bMaximized)
        return;
    pActive->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME);
    // The new window is active by now. If none was created, this is the former child, which
    // thereby gets its maximized state back.
    if (CMDIChildWnd* pNew = MDIGetActive())
        MDIMaximize(pNew);
}

// The bar with the command's id is toggled; without such a bar routing goes on.
BOOL CZUVIMDIFrameWnd::OnBarCheck(UINT nID)
{
    CZUVIBaseControlBar* pBar = m_dockManager.ControlBarFromID(nID, TRUE);
    if (pBar == nullptr)
        return FALSE;
    // The style bit is tested, not IsWindowVisible, so a bar whose parent happens to be hidden
    // still counts as shown and is toggled off.
    pBar->ShowBar((pBar->GetStyle() & WS_VISIBLE) == 0, FALSE, FALSE);
    return TRUE;
}

void CZUVIMDIFrameWnd::OnUpdateBarMenu(CCmdUI* pCmdUI)
{
    CZUVIBaseControlBar* pBar = m_dockManager.ControlBarFromID(pCmdUI->m_nID, TRUE);
    if (pBar == nullptr)
    {
        pCmdUI->ContinueRouting();
        return;
    }
    // The same test as in OnBarCheck, so the check mark and the next toggle agree.
    pCmdUI->SetCheck((pBar->GetStyle() & WS_VISIBLE) != 0);
}

LRESULT CZUVIMDIFrameWnd::OnToolbarCreateNew(WPARAM, LPARAM lParam)
{
    if (lParam == 0)
        return 0;
    // lParam carries the toolbar's name as a string pointer; the sender gets the new toolbar's
    // pointer back as the result.
    return reinterpret_cast<LRESULT>(m_Impl.CreateUserToolbar(reinterpret_cast<LPCTSTR>(lParam)));
}

LRESULT CZUVIMDIFrameWnd::OnToolbarContextMenu(WPARAM, LPARAM)
{
    return TRUE;
}

LRESULT CZUVIMDIFrameWnd::OnChangeVisualManager(WPARAM wParam, LPARAM lParam)
{
    m_dockManager.SendMessageToBars(RUVO_CHANGEVISUALMANAGER, wParam, lParam);
    return 0;
}

LRESULT CZUVIMDIFrameWnd::OnPostPreviewFrame(WPARAM, LPARAM)
{
    return 0;
}

// Posted by a child's ActivateFromTaskbar, so it runs after the frame has been shown; wParam is
// nonzero if the frame was minimized before.
LRESULT CZUVIMDIFrameWnd::OnAfterTaskbarActivate(WPARAM wParam, LPARAM)
{
    const CZUVIWorkspace* pWorkspace = ZUVIGetWorkspace();
    if (ZUVIGlobalData.GetTaskbarList() == nullptr || (pWorkspace != nullptr && !pWorkspace->m_bTaskbarInteraction))
        return 0;
    if (wParam != 0)
    {
        AdjustDockingLayout();
        RecalcLayout();
    }
    // Neither moves nor resizes: SWP_FRAMECHANGED makes Windows calculate the non-client area
    // afresh before the full redraw.
    SetWindowPos(nullptr, 0, 0, 0, 0, SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    m_dockManager.RedrawFloatingFrames();
    return 0;
}

void CZUVIMDIFrameWnd::EnableMDITabs(BOOL bEnable, const MDITabSettings& settings)
{
    if (bEnable)
        HideRibbonCaptionTabs();
    m_bMDITabs = bEnable;
    if (bEnable)
    {
        // Plain tabs and tabbed groups exclude each other, so enabling one clears the flag of the
        // other. Children in detached frames are brought back, as plain tabs work without them.
        m_bMDITabbedGroups = FALSE;
        ReattachAllDetachedChildren();
    }
    // Before the client area is subclassed the settings can only be stored; CreateClient applies
    // them later, according to the two flags.
    if (m_wndClientArea.GetSafeHwnd() != nullptr)
        m_wndClientArea.EnableMDITabs(bEnable, settings);
    else
        m_pendingTabSettings = settings;
    RecalcLayout();
}

void CZUVIMDIFrameWnd::EnableMDITabbedGroups(BOOL bEnable, const MDITabSettings& settings)
{
    // When groups are switched off, the detached children return first, while the flag and the
    // client area are still in group mode; the order matters to anything in that return that reads
    // the flag.
    if (bEnable)
        HideRibbonCaptionTabs();
    else
        ReattachAllDetachedChildren();
    m_bMDITabbedGroups = bEnable;
    if (bEnable)
        m_bMDITabs = FALSE;
    if (m_wndClientArea.GetSafeHwnd() != nullptr)
        m_wndClientArea.EnableMDITabbedGroups(bEnable, settings);
    else
        m_pendingTabSettings = settings;
    RecalcLayout();
    if (bEnable)
        BroadcastFrameOptions();
}

// The library's client area takes over the platform's MDI client; a presentation chosen before the
// client existed is applied now.
BOOL CZUVIMDIFrameWnd::CreateClient(LPCREATESTRUCT lpCreateStruct, CMenu* pWindowMenu)
{
    // The base call comes first because it creates m_hWndMDIClient; if that or the subclassing
    // fails, FALSE makes the creation of the frame fail.
    if (!CMDIFrameWnd::CreateClient(lpCreateStruct, pWindowMenu) || !m_wndClientArea.SubclassWindow(m_hWndMDIClient))
        return FALSE;
    if (m_bMDITabbedGroups)
        m_wndClientArea.EnableMDITabbedGroups(TRUE, m_pendingTabSettings);
    else if (m_bMDITabs)
        m_wndClientArea.EnableMDITabs(TRUE, m_pendingTabSettings);
    return TRUE;
}

BOOL CZUVIMDIFrameWnd::EnableDocking(DWORD dwDockStyle)
{
    return m_dockManager.EnableDockingSides(dwDockStyle);
}

BOOL CZUVIMDIFrameWnd::EnableAutoHideBars(DWORD dwDockStyle, int nOption)
{
    return m_dockManager.EnableAutoHideSides(dwDockStyle, nOption);
}

void CZUVIMDIFrameWnd::DockControlBar(CZUVIBaseControlBar* pBar, UINT nDockBarID, LPCRECT lpRect)
{
    m_dockManager.DockControlBar(pBar, nDockBarID, lpRect);
}

void CZUVIMDIFrameWnd::ShowControlBar(CZUVIBaseControlBar* pBar, BOOL bShow, BOOL bDelay, BOOL bActivate)
{
    if (pBar != nullptr)
        pBar->ShowBar(bShow, bDelay, bActivate);
}

void CZUVIMDIFrameWnd::RecalcLayout(BOOL)
{
    // Moving bars or the client can send size messages that ask for a layout again;
    // m_bInRecalcLayout turns such nested calls away. The notify argument is ignored.
    if (m_bInRecalcLayout || GetSafeHwnd() == nullptr || m_bLayoutSuppressed)
        return;
    const CZUVIScopedValue inLayout(m_bInRecalcLayout, TRUE);
    m_dockManager.RecalcDockingLayout();
    AdjustClientArea();
}

void CZUVIMDIFrameWnd::AdjustDockingLayout(HDWP hdwp)
{
    // Unlike RecalcLayout, this asks the dock manager whether layout is allowed and does not set
    // the re-entry flag. Only the bars take part in the hdwp batch; the client is moved by a
    // separate call.
    if (!m_dockManager.IsLayoutEnabled())
        return;
    m_dockManager.RecalcDockingLayout(hdwp);
    AdjustClientArea();
}

// The client takes what the bars leave, less the border space the frame hands out.
void CZUVIMDIFrameWnd::AdjustClientArea()
{
    if (m_hWndMDIClient == nullptr)
        return;
    // The outer rectangle is what the last layout left, so the dock manager must have run before
    // this.
    CRect rect = m_dockManager.GetOuterRect();
    // With an outer rectangle of (0, 0, 800, 600) and a border of 2 on each side, the client gets
    // (2, 2, 798, 598), that is 796 by 596.
    rect.DeflateRect(m_rectBorder);
    if (m_wndClientArea.GetSafeHwnd() != nullptr)
        m_wndClientArea.CalcWindowRect(rect);
    ::SetWindowPos(m_hWndMDIClient, nullptr, rect.left, rect.top, rect.Width(), rect.Height(),
                   SWP_NOZORDER | SWP_NOACTIVATE);
}

BOOL CZUVIMDIFrameWnd::OnFloatingFrameMoved(CZUVIMiniFrameWnd* pFrame)
{
    return m_dockManager.OnMiniFrameMoving(pFrame);
}

void CZUVIMDIFrameWnd::ShowBars(BOOL bShow)
{
    m_dockManager.ShowAllFloatingFrames(bShow);
    for (POSITION pos = m_dockManager.GetBars().GetHeadPosition(); pos != nullptr;)
    {
        auto* pBar = static_cast<CZUVIBaseControlBar*>(m_dockManager.GetBars().GetNext(pos));
        // Shows or hides the bar windows directly, without ShowBar, and without taking the
        // activation; bars that have no window yet are passed over.
        if (pBar->GetSafeHwnd() != nullptr)
            pBar->ShowWindow(bShow ? SW_SHOWNOACTIVATE : SW_HIDE);
    }
    AdjustDockingLayout();
    // AdjustDockingLayout returns early while layout is disabled; the client is then still fitted
    // here after the bars are hidden.
    if (!bShow)
        AdjustClientArea();
}

BOOL CZUVIMDIFrameWnd::NegotiateBorderSpace(UINT nBorderCmd, LPRECT lpRectBorder)
{
    constexpr UINT kBorderGet = 1;
    constexpr UINT kBorderRequest = 2;
    switch (nBorderCmd)
    {
    case kBorderGet:
        // The layout is brought up to date first, so the space reported is what the bars leave
        // now.
        RecalcLayout();
        *lpRectBorder = m_dockManager.GetOuterRect();
        return TRUE;
    case kBorderRequest:
        // A request is granted whatever its size, and the rectangle is left unchanged.
        return TRUE;
    default:
        // Setting the border is left to MFC, which stores it in m_rectBorder; AdjustClientArea
        // then takes it off the client's space.
        return CMDIFrameWnd::NegotiateBorderSpace(nBorderCmd, lpRectBorder);
    }
}

void CZUVIMDIFrameWnd::CancelMode(CWnd* pWnd)
{
    if (pWnd != nullptr && pWnd->GetSafeHwnd() != nullptr)
        pWnd->SendMessage(WM_CANCELMODE);
}

HICON CZUVIMDIFrameWnd::GetFileIcon(LPCTSTR lpszPath)
{
    SHFILEINFO info{};
    // The shell reads the real file, so a path that does not exist gives null. The caller owns the
    // returned icon and has to free it with DestroyIcon.
    if (lpszPath == nullptr || ::SHGetFileInfo(lpszPath, 0, &info, sizeof(info), SHGFI_ICON | SHGFI_SHELLICONSIZE) == 0)
        return nullptr;
    return info.hIcon;
}

BOOL CZUVIMDIFrameWnd::CreateNewDocument()
{
    CWinApp* pApp = AfxGetApp();
    if (pApp == nullptr || pApp->m_pDocManager == nullptr)
        return FALSE;
    pApp->OnFileNew();
    // TRUE says that the File New command was run, not that a document came of it: the user may
    // cancel the choice of a document type.
    return TRUE;
}

CZUVITabWnd* CZUVIMDIFrameWnd::CreateTabGroup()
{
    return new CZUVITabWnd;
}

int CZUVIMDIFrameWnd::CountTaskbarTabs() const
{
    // Counts by each child's registered flag. UnregisterTaskbarTab clears its flag before asking,
    // so the last child to go gets 0 and removes the frame's thumbnail clip.
    CArray<CZUVIMDIChildWnd*, CZUVIMDIChildWnd*> children;
    GetMDIChildren(children);
    int nCount = 0;
    for (int i = 0; i < children.GetSize(); ++i)
        nCount += children[i]->IsTaskbarTabRegistered() ? 1 : 0;
    return nCount;
}

void CZUVIMDIFrameWnd::CloseActiveChildPreview()
{
    // A preview in a child that is not the active one is left open.
    if (m_pPreviewingChild != nullptr && m_pPreviewingChild->GetSafeHwnd() != nullptr &&
        m_pPreviewingChild == MDIGetActive())
        m_pPreviewingChild->SendMessage(WM_COMMAND, AFX_ID_PREVIEW_CLOSE);
}

void CZUVIMDIFrameWnd::GetMDIChildren(CArray<CZUVIMDIChildWnd*, CZUVIMDIChildWnd*>& children) const
{
    // Emptied first, so the caller gets an empty array, not old entries, when there is no client.
    children.RemoveAll();
    if (m_hWndMDIClient == nullptr)
        return;
    // Walks the client's children in Z order, topmost first. The result is a snapshot of pointers
    // the caller does not own; closing a child makes its entry invalid.
    for (HWND hChild = ::GetWindow(m_hWndMDIClient, GW_CHILD); hChild != nullptr;
         hChild = ::GetWindow(hChild, GW_HWNDNEXT))
    {
        // Only windows with a permanent object of the library's child class are taken; plain
        // CMDIChildWnd children are left out of the list and of what is built on it, such as the
        // close prompts.
        if (auto* pChild = DYNAMIC_DOWNCAST(CZUVIMDIChildWnd, CWnd::FromHandlePermanent(hChild)))
            children.Add(pChild);
    }
}

void CZUVIMDIFrameWnd::WinHelp(DWORD_PTR dwData, UINT nCmd)
{
    // m_Impl is asked first; MFC's help runs only when it declines. HtmlHelp below does the same,
    // as MFC calls one or the other depending on the application's help mode.
    if (!m_Impl.TakeHelpCall(dwData))
        CMDIFrameWnd::WinHelp(dwData, nCmd);
}

void CZUVIMDIFrameWnd::HtmlHelp(DWORD_PTR dwData, UINT nCmd)
{
    if (!m_Impl.TakeHelpCall(dwData))
        CMDIFrameWnd::HtmlHelp(dwData, nCmd);
}
