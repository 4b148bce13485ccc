/*
 * Joins the platform's SDI frame window to the library's docking, ribbon and caption handling.
 * What concerns bars and floating frames goes to m_dockManager, what concerns the caption, skin,
 * ribbon, shadow and keyboard goes to m_Impl, and the CFrameWnd handler runs before, after or
 * instead of them as the message needs. The two helpers are connected in PreCreateWindow, before
 * there is a window, and shut down in OnDestroy. Layout has two steps: the dock manager places the
 * bars, then AdjustClientArea gives the view what they leave. The manager's layout switch and
 * m_bInRecalcLayout keep these steps from running at the wrong time or inside themselves.
 */
#include "uilib/frames/frame/ZUVIFrameWnd.h"

#include "platform/mfc/MfcDocView.h"
#include "uilib/bars/menus/ZUVIMenuBar.h"
#include "uilib/bars/menus/ZUVIPopupMenu.h"
#include "uilib/bars/toolbars/ZUVIToolBar.h"
#include "uilib/controls/basic/ZUVISplitterWnd.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/docking/panes/ZUVISlider.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"
#include "uilib/ribbon/elements/ZUVIBaseRibbonElement.h"
#include "uilib/ribbon/bar/ZUVIRibbonBar.h"

#include <shellapi.h>

#include <vector>

// The run-time class lets a document template create the frame by its class. DYNAMIC_DOWNCAST
// depends on it too, in OnSetPreviewMode and in the frame implementation's class tests.
IMPLEMENT_DYNCREATE(CZUVIFrameWnd, CFrameWnd)

namespace frame_wnd
{
// Each number is both a command id and the child-window id of a bar: OnBarCheck hands the command
// id to GetControlBar unchanged, so the two must stay equal.
constexpr UINT kToolBarID = 0xE800;
constexpr UINT kStatusBarID = 0xE801;
constexpr UINT kRebarID = 0xE804;
}  // namespace frame_wnd

using namespace frame_wnd;

// The messages sent to OnFrameMessage share one handler, which learns from the current message
// which of them it has. The bar commands use ON_COMMAND_EX because its handler can decline a
// command by returning FALSE.
BEGIN_MESSAGE_MAP(CZUVIFrameWnd, CFrameWnd)
ON_WM_MENUCHAR()
ON_WM_ACTIVATE()
ON_WM_CLOSE()
ON_WM_DESTROY()
ON_WM_SIZING()
ON_WM_SIZE()
ON_WM_WINDOWPOSCHANGED()
ON_WM_NCACTIVATE()
ON_WM_CREATE()
ON_WM_NCMOUSEMOVE()
ON_WM_ACTIVATEAPP()
ON_MESSAGE(WM_IDLEUPDATECMDUI, &CZUVIFrameWnd::OnIdleUpdateCmdUI)
ON_REGISTERED_MESSAGE(ZUVITOOLBAR_CREATE, &CZUVIFrameWnd::OnToolbarCreateNew)
ON_REGISTERED_MESSAGE(ZUVITOOLBAR_DELETE, &CZUVIFrameWnd::OnToolbarDelete)
ON_COMMAND_EX(kStatusBarID, &CZUVIFrameWnd::OnBarCheck)
ON_COMMAND_EX(kToolBarID, &CZUVIFrameWnd::OnBarCheck)
ON_COMMAND_EX(kRebarID, &CZUVIFrameWnd::OnBarCheck)
ON_UPDATE_COMMAND_UI(kStatusBarID, &CZUVIFrameWnd::OnUpdateControlBarMenu)
ON_UPDATE_COMMAND_UI(kToolBarID, &CZUVIFrameWnd::OnUpdateControlBarMenu)
ON_UPDATE_COMMAND_UI(kRebarID, &CZUVIFrameWnd::OnUpdateControlBarMenu)
ON_REGISTERED_MESSAGE(ZUVITOOLBAR_POPUPMENU, &CZUVIFrameWnd::OnToolbarPopupMenu)
ON_WM_EXITSIZEMOVE()
ON_REGISTERED_MESSAGE(RUVO_CHANGEVISUALMANAGER, &CZUVIFrameWnd::OnChangeVisualManager)
ON_REGISTERED_MESSAGE(RUVO_POSTSETPREVIEWFRAME, &CZUVIFrameWnd::OnPostSetPreviewFrame)
ON_MESSAGE(WM_DWMCOMPOSITIONCHANGED, &CZUVIFrameWnd::OnDwmCompositionChanged)
ON_MESSAGE(WM_DPICHANGED, &CZUVIFrameWnd::OnDpiChanged)
ON_MESSAGE(WM_THEMECHANGED, &CZUVIFrameWnd::OnThemeChanged)
ON_MESSAGE(WM_NCCALCSIZE, &CZUVIFrameWnd::OnFrameMessage)
ON_MESSAGE(WM_NCHITTEST, &CZUVIFrameWnd::OnFrameMessage)
ON_MESSAGE(WM_NCPAINT, &CZUVIFrameWnd::OnFrameMessage)
ON_MESSAGE(WM_LBUTTONDOWN, &CZUVIFrameWnd::OnFrameMessage)
ON_MESSAGE(WM_LBUTTONUP, &CZUVIFrameWnd::OnFrameMessage)
ON_MESSAGE(WM_MOUSEMOVE, &CZUVIFrameWnd::OnFrameMessage)
ON_MESSAGE(WM_STYLECHANGING, &CZUVIFrameWnd::OnFrameMessage)
ON_MESSAGE(WM_STYLECHANGED, &CZUVIFrameWnd::OnFrameMessage)
ON_MESSAGE(WM_SYSCOMMAND, &CZUVIFrameWnd::OnFrameMessage)
ON_MESSAGE(WM_NCLBUTTONDOWN, &CZUVIFrameWnd::OnFrameMessage)
ON_MESSAGE(WM_ENTERSIZEMOVE, &CZUVIFrameWnd::OnFrameMessage)
ON_MESSAGE(WM_SETTEXT, &CZUVIFrameWnd::OnFrameMessage)
ON_MESSAGE(WM_GETMINMAXINFO, &CZUVIFrameWnd::OnFrameMessage)
ON_MESSAGE(WM_WINDOWPOSCHANGING, &CZUVIFrameWnd::OnFrameMessage)
ON_MESSAGE(0xAE, &CZUVIFrameWnd::OnFrameMessage)
ON_MESSAGE(0xAF, &CZUVIFrameWnd::OnFrameMessage)
END_MESSAGE_MAP()

CZUVIFrameWnd::CZUVIFrameWnd() : m_Impl(this) {}

// --- creation and life ----------------------------------------------------------------------------

BOOL CZUVIFrameWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    // The manager must know its frame, and m_Impl its manager, before the window is created, since
    // OnCreate already uses both. RestorePosition gets cs ahead of the base class, so that a place
    // it sets there is the one the window is created with.
    m_dockManager.SetDockSiteFrame(this);
    m_Impl.SetDockManager(&m_dockManager);
    m_Impl.RestorePosition(cs);
    return CFrameWnd::PreCreateWindow(cs);
}

BOOL CZUVIFrameWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, CCreateContext* pContext)
{
    // CFrameWnd::LoadFrame creates the window within the call, so PreCreateWindow and OnCreate run
    // while this flag is set.
    m_Impl.SetLoadingFrame(TRUE);
    m_Impl.OnBeforeLoadFrame(nIDResource);
    const BOOL bLoaded = CFrameWnd::LoadFrame(nIDResource, dwDefaultStyle, pParentWnd, pContext);
    if (bLoaded)
        m_Impl.OnLoadFrame();
    m_Impl.SetLoadingFrame(FALSE);
    return bLoaded;
}

int CZUVIFrameWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CFrameWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    m_Impl.OnFrameCreated();
    m_Impl.RegisterFrame();
    m_Impl.CreatePendingCaptionBar();
    m_Impl.TakeThemeSkinning();
    // Called directly rather than sent: the new frame takes on the current visual manager along
    // the same path as a later change of it.
    OnChangeVisualManager(0, 0);
    return 0;
}

// Sliders go last: the panes beside them may still ask them while they are destroyed.
void CZUVIFrameWnd::OnDestroy()
{
    if (m_hAccelTable != nullptr)
    {
        ::DestroyAcceleratorTable(m_hAccelTable);
        // CFrameWnd translates keys through this handle as long as it is not null, so it is
        // cleared together with the table.
        m_hAccelTable = nullptr;
    }
    // The children are destroyed one by one below; with the layout off, AdjustDockingLayout
    // returns at once instead of placing bars that are about to go.
    m_dockManager.EnableLayout(FALSE);
    m_Impl.EndCaptionBar();
    std::vector<HWND> sliders;
    for (HWND hChild = ::GetWindow(GetSafeHwnd(), GW_CHILD); hChild != nullptr;)
    {
        // The next sibling is read before the child is destroyed, because a destroyed window no
        // longer leads to one.
        const HWND hNext = ::GetWindow(hChild, GW_HWNDNEXT);
        // FromHandlePermanent gives null for a child that has no lasting CWnd object; such a
        // window is no slider and is destroyed in this first pass.
        if (DYNAMIC_DOWNCAST(CZUVISlider, CWnd::FromHandlePermanent(hChild)) != nullptr)
            sliders.push_back(hChild);
        else
            ::DestroyWindow(hChild);
        hChild = hNext;
    }
    for (HWND hSlider : sliders)
    {
        // Destroying the panes may have taken a slider along, so each handle is tested again
        // before use.
        if (::IsWindow(hSlider))
            ::DestroyWindow(hSlider);
    }
    m_Impl.UnregisterFrame();
    CFrameWnd::OnDestroy();
}

LRESULT CZUVIFrameWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Checked before the message map is searched, so OnClose does not run for a close that m_Impl
    // puts off. The message is then answered with 0 and the frame stays open.
    if (message == WM_CLOSE && m_Impl.PutCloseAfterDialogs())
        return 0;
    return CFrameWnd::WindowProc(message, wParam, lParam);
}

// While print preview runs, a close ends the preview only.
void CZUVIFrameWnd::OnClose()
{
    // A light box that refuses to end keeps the frame open.
    if (!m_Impl.CloseLightBoxDialog())
        return;
    if (m_pPrintPreviewFrame != nullptr)
    {
        // OnSetPreviewMode stored the previewing frame here, which may be this one or a frame
        // whose top-level frame this is. The pointer is cleared afterwards, so the next close goes
        // on to the frame itself.
        m_pPrintPreviewFrame->SendMessage(WM_COMMAND, AFX_ID_PREVIEW_CLOSE);
        m_pPrintPreviewFrame = nullptr;
        return;
    }
    // A frame in print preview is not marked as closing: CFrameWnd::OnClose then ends the preview
    // through its close procedure, and the frame lives on.
    if (!m_Impl.IsPrintPreview())
        m_bClosing = TRUE;
    m_Impl.OnCloseFrame();
    CFrameWnd::OnClose();
}

void CZUVIFrameWnd::ClosePrintPreview()
{
    // The close goes through WindowProc and OnClose like one from the user. The test is needed
    // because without a preview the same message would close the frame.
    if (m_Impl.IsPrintPreview())
        SendMessage(WM_CLOSE);
}

void CZUVIFrameWnd::OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized)
{
    CFrameWnd::OnActivate(nState, pWndOther, bMinimized);
    if (nState == WA_INACTIVE && !CZUVIToolBar::IsCustomizeMode())
        m_Impl.OnDeactivateFrame();
    // Activated by a click, the frame paints what is pending at once instead of waiting for the
    // queue to empty.
    if (nState == WA_CLICKACTIVE)
        UpdateWindow();
    m_Impl.UpdateShadow(nState != WA_INACTIVE);
    // The platform gave the focus to the view, which an open backstage view covers.
    if (nState != WA_INACTIVE)
        m_Impl.FocusBackstageView();
}

void CZUVIFrameWnd::OnActivateApp(BOOL bActive, DWORD)
{
    // Default() passes on the message with its original parameters, so the thread id this handler
    // leaves unnamed still arrives.
    Default();
    m_Impl.OnActivateApp(bActive);
}

// --- bars -----------------------------------------------------------------------------------------

BOOL CZUVIFrameWnd::AddControlBar(CZUVIBaseControlBar* pBar, BOOL bTail)
{
    // Only a main ribbon is made known to m_Impl, which OnSize asks for it later; any other ribbon
    // bar is just handed to the manager. It is set first, so m_Impl already knows the ribbon while
    // the manager adds it.
    if (auto* pRibbonBar = DYNAMIC_DOWNCAST(CZUVIRibbonBar, pBar); pRibbonBar != nullptr && pRibbonBar->IsMainRibbon())
        m_Impl.SetRibbonBar(pRibbonBar);
    return m_dockManager.AddControlBar(pBar, bTail);
}

BOOL CZUVIFrameWnd::InsertControlBar(CZUVIBaseControlBar* pBar, CZUVIBaseControlBar* pTarget, BOOL bAfter)
{
    return m_dockManager.InsertControlBar(pBar, pTarget, bAfter);
}

void CZUVIFrameWnd::RemoveControlBarFromDockManager(CZUVIBaseControlBar* pBar, BOOL bDestroy, BOOL bAdjustLayout,
                                                    BOOL bAutoHide, CZUVIBaseControlBar* pBarReplacement)
{
    m_dockManager.RemoveControlBar(pBar, bDestroy, bAdjustLayout, bAutoHide, pBarReplacement);
}

CZUVIBaseControlBar* CZUVIFrameWnd::GetControlBar(UINT nID)
{
    // Null when the manager finds no bar of that id; OnBarCheck and OnUpdateControlBarMenu then
    // pass the command on.
    return m_dockManager.ControlBarFromID(nID, TRUE);
}

CZUVIBaseControlBar* CZUVIFrameWnd::ControlBarFromPoint(CPoint point, int nSensitivity, BOOL bExactBar,
                                                        CRuntimeClass* pRTCBarType) const
{
    // The manager's hit tests are not const methods, while the frame offers them as const queries;
    // hence the cast, here and in IsPointNearDockSite.
    return const_cast<CZUVIDockManager&>(m_dockManager)
        .ControlBarFromPoint(point, nSensitivity, bExactBar, pRTCBarType);
}

BOOL CZUVIFrameWnd::IsPointNearDockSite(CPoint point, DWORD& dwBarAlignment, BOOL& bOuterEdge) const
{
    return const_cast<CZUVIDockManager&>(m_dockManager).HitTestDockSiteEdge(point, dwBarAlignment, bOuterEdge);
}

BOOL CZUVIFrameWnd::EnableDocking(DWORD dwDockStyle)
{
    return m_dockManager.EnableDockingSides(dwDockStyle);
}

BOOL CZUVIFrameWnd::EnableAutoHideBars(DWORD dwDockStyle, int nOption)
{
    return m_dockManager.EnableAutoHideSides(dwDockStyle, nOption);
}

void CZUVIFrameWnd::DockControlBar(CZUVIBaseControlBar* pBar, UINT nDockBarID, LPCRECT lpRect)
{
    m_dockManager.DockControlBar(pBar, nDockBarID, lpRect);
}

void CZUVIFrameWnd::ShowBars(BOOL bShow)
{
    const CObList& bars = m_dockManager.GetBars();
    for (POSITION pos = bars.GetHeadPosition(); pos != nullptr;)
    {
        auto* pBar = DYNAMIC_DOWNCAST(CZUVIBaseControlBar, bars.GetNext(pos));
        if (pBar != nullptr && pBar->GetSafeHwnd() != nullptr)
            pBar->ShowBar(bShow, TRUE, FALSE);
    }
    // The layout is run once, after the loop has gone through the bars; it does nothing while the
    // manager's layout is switched off.
    AdjustDockingLayout();
}

// The toolbar, status bar and rebar commands show or hide the bar of that id; without one the
// command is left to other handlers.
BOOL CZUVIFrameWnd::OnBarCheck(UINT nID)
{
    CZUVIBaseControlBar* pBar = GetControlBar(nID);
    if (pBar == nullptr)
        return FALSE;
    // With the status bar on screen, command 0xE801 finds it and calls ShowBar with FALSE; the
    // next such command finds it hidden and passes TRUE. RecalcLayout then fits the view to the
    // space left.
    pBar->ShowBar(!pBar->IsWindowVisible(), FALSE, FALSE);
    RecalcLayout();
    return TRUE;
}

void CZUVIFrameWnd::OnUpdateControlBarMenu(CCmdUI* pCmdUI)
{
    CZUVIBaseControlBar* pBar = GetControlBar(pCmdUI->m_nID);
    if (pBar == nullptr)
    {
        // Without this the update would count as handled here, and a later handler of the same id
        // would not be asked.
        pCmdUI->ContinueRouting();
        return;
    }
    pCmdUI->SetCheck(pBar->IsWindowVisible());
}

LRESULT CZUVIFrameWnd::OnToolbarCreateNew(WPARAM, LPARAM lParam)
{
    // lParam is used as a pointer as it stands, so the sender must be in this process and pass a
    // string here, and a CZUVIToolBar in OnToolbarDelete.
    return LRESULT(m_Impl.CreateUserToolbar(reinterpret_cast<LPCTSTR>(lParam)));
}

LRESULT CZUVIFrameWnd::OnToolbarDelete(WPARAM, LPARAM lParam)
{
    return m_Impl.DeleteUserToolbar(reinterpret_cast<CZUVIToolBar*>(lParam));
}

LRESULT CZUVIFrameWnd::OnToolbarPopupMenu(WPARAM, LPARAM)
{
    return TRUE;
}

LRESULT CZUVIFrameWnd::OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam)
{
    // The base class goes first: it does the title and layout work put off until idle time, so the
    // bars update after that is settled.
    CFrameWnd::OnIdleUpdateCmdUI(wParam, lParam);
    m_dockManager.SendMessageToBars(WM_IDLEUPDATECMDUI, wParam, lParam);
    return 0;
}

// --- layout ---------------------------------------------------------------------------------------

void CZUVIFrameWnd::AdjustDockingLayout(HDWP hdwp)
{
    // OnDestroy leaves the layout off, and OnSize switches it off around the base call; in both,
    // neither bars nor view are moved from here.
    if (!m_dockManager.IsLayoutEnabled())
        return;
    m_dockManager.RecalcDockingLayout(hdwp);
    AdjustClientArea();
}

BOOL CZUVIFrameWnd::OnFloatingFrameMoved(CZUVIMiniFrameWnd* pFrame)
{
    return m_dockManager.OnMiniFrameMoving(pFrame);
}

// The view takes what the bars leave, below them; clipping keeps it from painting over them. The
// bars are placed, and paint themselves, first, partly over the view's old place: a view that
// moves is painted anew rather than copied there with their pixels (a ribbon's caption among them).
void CZUVIFrameWnd::AdjustClientArea()
{
    CWnd* pView = GetDlgItem(AFX_IDW_PANE_FIRST);
    if (pView == nullptr || pView->GetSafeHwnd() == nullptr)
        return;
    CRect rectView = m_dockManager.GetOuterRect();
    // m_rectBorder is the space granted through NegotiateBorderSpace. With an outer rectangle of
    // 0,100 to 800,600 and a top border of 20, the view is given 0,120 to 800,600.
    rectView.DeflateRect(m_rectBorder.left, m_rectBorder.top, m_rectBorder.right, m_rectBorder.bottom);
    const BOOL bClipsChildren =
        !pView->IsKindOf(RUNTIME_CLASS(CFormView)) && !pView->IsKindOf(RUNTIME_CLASS(CZUVISplitterWnd));
    // Styles are only added, none taken away. Siblings are clipped for whatever window fills the
    // pane; children are not for a form view or a splitter.
    pView->ModifyStyle(0, WS_CLIPSIBLINGS | (bClipsChildren ? WS_CLIPCHILDREN : 0));
    // Up to here the rectangle is the inside wanted for the view. A view may grow it for its edge,
    // and the result is the window size that SetWindowPos expects.
    pView->CalcWindowRect(rectView, CWnd::adjustOutside);
    CRect rectOld;
    pView->GetWindowRect(rectOld);
    ScreenToClient(rectOld);
    // Both corners are window corners in the frame's client coordinates. A view at 0,100 that only
    // changes its size keeps its pixels (nCopy is 0); one going from 0,100 to 0,60 gets
    // SWP_NOCOPYBITS.
    const UINT nCopy = rectOld.TopLeft() == rectView.TopLeft() ? 0 : SWP_NOCOPYBITS;
    pView->SetWindowPos(&CWnd::wndBottom, rectView.left, rectView.top, rectView.Width(), rectView.Height(),
                        SWP_NOACTIVATE | nCopy);
}

void CZUVIFrameWnd::RecalcLayout(BOOL)
{
    // Placing bars and view can ask for a layout again; the flag ends such a nested call at once.
    // A minimized frame has no client area to share out.
    if (m_bInRecalcLayout || GetSafeHwnd() == nullptr || IsIconic())
        return;
    m_bInRecalcLayout = TRUE;
    m_Impl.RecalcLayout();
    if (m_Impl.IsPrintPreview())
        PlacePrintPreview();
    else
        AdjustClientArea();
    m_bInRecalcLayout = FALSE;
}

BOOL CZUVIFrameWnd::NegotiateBorderSpace(UINT nBorderCmd, LPRECT lpRectBorder)
{
    // A borderGet reports the room the bars leave. A borderSet lets the base class store
    // m_rectBorder, which AdjustClientArea takes off the view's rectangle at the next layout. Any
    // other command, a request included, is answered TRUE without looking at its size.
    if (nBorderCmd == borderGet && lpRectBorder != nullptr)
    {
        *lpRectBorder = m_dockManager.GetOuterRect();
        return TRUE;
    }
    if (nBorderCmd == borderSet)
        CFrameWnd::NegotiateBorderSpace(nBorderCmd, lpRectBorder);
    return TRUE;
}

void CZUVIFrameWnd::OnSizing(UINT fwSide, LPRECT pRect)
{
    CFrameWnd::OnSizing(fwSide, pRect);
    AdjustDockingLayout();
}

void CZUVIFrameWnd::OnSize(UINT nType, int cx, int cy)
{
    m_bIsMinimized = nType == SIZE_MINIMIZED;
    if (m_Impl.GetRibbonBar() != nullptr || m_Impl.IsSkinned())
    {
        // WM_SIZE brings no WINDOWPOS, so one is made up for the region update, all zero except
        // SWP_FRAMECHANGED.
        WINDOWPOS pos{};
        pos.flags = SWP_FRAMECHANGED;
        m_Impl.UpdateWindowRegion(&pos);
    }
    m_Impl.UpdateCaptionButtons();
    // Floating frames are hidden with a minimized frame and shown again at any other size.
    m_dockManager.ShowFloatingFrames(!m_bIsMinimized);
    m_Impl.OnRibbonFrameSizeChanged();
    // Changes of window state take this branch, plain resizing the one below. Maximizing sets
    // m_bWasMaximized; the following restore still finds it set, so it comes here too, runs
    // RecalcLayout and clears it, and the next drag of a border goes below.
    if (nType == SIZE_MINIMIZED || nType == SIZE_MAXIMIZED || m_bWasMaximized)
    {
        CFrameWnd::OnSize(nType, cx, cy);
        if (nType == SIZE_MAXIMIZED || (nType == SIZE_RESTORED && m_bWasMaximized))
            RecalcLayout();
        m_bWasMaximized = nType == SIZE_MAXIMIZED;
        return;
    }
    // With the layout off, docking passes asked for during the base call do nothing, and one pass
    // for the new size follows. The layout must be on again before AdjustDockingLayout, which
    // would otherwise return at once.
    m_dockManager.EnableLayout(FALSE);
    CFrameWnd::OnSize(nType, cx, cy);
    m_dockManager.EnableLayout(TRUE);
    AdjustDockingLayout();
}

void CZUVIFrameWnd::OnExitSizeMove()
{
    m_Impl.BringLightBoxToTop();
    RecalcLayout();
}

// --- commands and menus ---------------------------------------------------------------------------

BOOL CZUVIFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    // The bars are asked only when the frame's own routing, through view, document and
    // application, finds no handler.
    return CFrameWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo) ||
           m_dockManager.OnBarsMenuCommand(nID, nCode, pExtra, pHandlerInfo);
}

BOOL CZUVIFrameWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (LOWORD(wParam) == ID_HELP && m_Impl.ShowRibbonElementHelp())
        return TRUE;
    // A high word of 1 with a zero lParam marks a command that came from an accelerator key; menu
    // choices and control notifications skip this block.
    if (HIWORD(wParam) == 1 && lParam == 0)
    {
        const UINT nID = LOWORD(wParam);
        CZUVIToolBar::CountCommandUse(nID);
        // When cycling is disabled or CyclePaneFocus declines, the pane command goes on as an
        // ordinary one.
        if ((nID == ID_NEXT_PANE || nID == ID_PREV_PANE) && m_bPaneCyclingEnabled &&
            m_Impl.CyclePaneFocus(nID == ID_PREV_PANE, this))
            return TRUE;
        // m_Impl is offered an Escape before the accelerator's command. If it takes it, the
        // command is dropped.
        if (m_Impl.ProcessKeyboard(VK_ESCAPE))
            return TRUE;
    }
    // While toolbars are being customized, commands are not carried out; FALSE reports them as not
    // handled.
    if (CZUVIToolBar::IsCustomizeMode())
        return FALSE;
    return CFrameWnd::OnCommand(wParam, lParam);
}

BOOL CZUVIFrameWnd::ShowPopupMenu(CZUVIPopupMenu* pMenuPopup)
{
    // m_Impl may refuse the menu; OnShowPopupMenu is then not reached, and no accessibility event
    // announces a menu that does not appear.
    if (!m_Impl.OnShowPopupMenu(pMenuPopup))
        return FALSE;
    return OnShowPopupMenu(pMenuPopup);
}

BOOL CZUVIFrameWnd::OnShowPopupMenu(CZUVIPopupMenu* pMenuPopup)
{
    if (ZUVIGlobalData.accessibilityEnabled && pMenuPopup != nullptr && pMenuPopup->GetSafeHwnd() != nullptr)
        ZUVIGlobalData.NotifyWinEvent(EVENT_SYSTEM_MENUPOPUPSTART, pMenuPopup->GetSafeHwnd(), OBJID_CLIENT,
                                      CHILDID_SELF);
    return TRUE;
}

BOOL CZUVIFrameWnd::OnShowCustomizeMenu(CZUVIPopupMenu* pMenuPopup, CZUVIToolBar* pToolBar)
{
    // Reached through DispatchShowCustomizeMenu, which passes the addresses of references; both
    // pointers are used without a test, so a direct caller must not pass null either.
    CZUVIFrameImpl::AddDefaultButtonsToCustomizeMenu(*pMenuPopup, *pToolBar);
    return TRUE;
}

void CZUVIFrameWnd::OnClosePopupMenu(CZUVIPopupMenu* pMenuPopup)
{
    if (ZUVIGlobalData.accessibilityEnabled && pMenuPopup != nullptr && pMenuPopup->GetSafeHwnd() != nullptr)
    {
        // A menu without a parent is the first of its chain, so its closing ends the whole menu
        // session. Closing a submenu reports only the end of that popup, which pairs with the
        // start event from OnShowPopupMenu.
        if (pMenuPopup->GetParentMenu() == nullptr)
            ZUVIGlobalData.NotifyWinEvent(EVENT_SYSTEM_MENUEND, pMenuPopup->GetSafeHwnd(), OBJID_CLIENT, CHILDID_SELF);
        ZUVIGlobalData.NotifyWinEvent(EVENT_SYSTEM_MENUPOPUPEND, pMenuPopup->GetSafeHwnd(), OBJID_CLIENT, CHILDID_SELF);
    }
    m_dockManager.ResetBarsMenuShown();
    // A menu bar that keeps the focus reports its current item as focused again.
    if (CZUVIMenuBar* pMenuBar = m_Impl.GetMenuBar();
        pMenuBar != nullptr && pMenuBar->GetSafeHwnd() != nullptr && ::GetFocus() == pMenuBar->GetSafeHwnd())
        pMenuBar->NotifyAccessibleFocus();
}

// A menu item of a ribbon command shows the ribbon's image of it.
BOOL CZUVIFrameWnd::OnDrawMenuImage(CDC* pDC, const CZUVIToolbarButton* pButton, const CRect& rectImage)
{
    CZUVIRibbonBar* pRibbon = GetRibbonBar();
    // FALSE, without a ribbon or when the ribbon draws nothing, tells the caller that no image was
    // drawn.
    return pRibbon != nullptr &&
           pRibbon->DrawMenuImage(pDC, pButton, CZUVIBaseRibbonElement::RibbonImageSmall, rectImage) != nullptr;
}

HICON CZUVIFrameWnd::GetFileIcon(LPCTSTR lpszPath)
{
    SHFILEINFOW info{};
    if (lpszPath == nullptr || ::SHGetFileInfoW(lpszPath, 0, &info, sizeof info, SHGFI_ICON | SHGFI_SHELLICONSIZE) == 0)
        return nullptr;
    // The icon belongs to the caller, who must release it with DestroyIcon.
    return info.hIcon;
}

void CZUVIFrameWnd::OnUpdateFrameTitle(BOOL bAddToTitle)
{
    CFrameWnd::OnUpdateFrameTitle(bAddToTitle);
    // A skinned frame's caption is painted on WM_NCPAINT, which OnFrameMessage passes to m_Impl,
    // so it is sent to show the new title. A hidden frame or one with a ribbon caption does not
    // need it.
    if (m_Impl.IsSkinned() && IsWindowVisible() && !m_Impl.IsRibbonCaption())
        SendMessage(WM_NCPAINT);
}

void CZUVIFrameWnd::GetMessageString(UINT nID, CString& rMessage) const
{
    CFrameWnd::GetMessageString(nID, rMessage);
    // The base class looks for the text in the string resources; m_Impl is asked only for a
    // command that has none there.
    if (rMessage.IsEmpty())
        m_Impl.GetCommandPrompt(nID, rMessage);
}

LRESULT CZUVIFrameWnd::OnMenuChar(UINT nChar, UINT nFlags, CMenu* pMenu)
{
    CZUVIMenuBar* pMenuBar = m_Impl.GetMenuBar();
    if (pMenuBar != nullptr && pMenuBar->GetSafeHwnd() != nullptr && pMenuBar->IsWindowVisible() &&
        pMenuBar->OpenByMnemonic(nChar))
        return MAKELRESULT(MNC_EXECUTE, 0xFFFF);
    // The list is not limited to this frame, so bars of other frames are left out by their
    // top-level frame. The menu bar is skipped because it had its turn above, ahead of the
    // toolbars.
    for (CZUVIToolBar* pToolBar : CZUVIToolBar::GetToolbarList())
    {
        if (pToolBar != pMenuBar && pToolBar->GetSafeHwnd() != nullptr && pToolBar->IsWindowVisible() &&
            pToolBar->GetTopLevelFrame() == this && pToolBar->ProcessMnemonic(nChar))
            return MAKELRESULT(MNC_EXECUTE, 0xFFFF);
    }
    return CFrameWnd::OnMenuChar(nChar, nFlags, pMenu);
}

// --- message pre-translation ----------------------------------------------------------------------

BOOL CZUVIFrameWnd::PreTranslateMessage(MSG* pMsg)
{
    switch (m_Impl.PreTranslateFrameMessage(pMsg))
    {
    case CZUVIFrameImpl::PreTranslation::Taken:
        return TRUE;
    // FALSE still lets the message be dispatched, but the base class, which would translate it as
    // an accelerator, is passed over.
    case CZUVIFrameImpl::PreTranslation::NoAccelerators:
        return FALSE;
    default:
        return CFrameWnd::PreTranslateMessage(pMsg);
    }
}

// --- non-client area ------------------------------------------------------------------------------

LRESULT CZUVIFrameWnd::OnFrameMessage(WPARAM wParam, LPARAM lParam)
{
    LRESULT lResult = 0;
    // An ON_MESSAGE handler is not told its message number, so it is taken from the current
    // message; this method therefore works only while a message is being dispatched. It does no
    // default processing itself and returns whatever m_Impl puts in lResult, or 0.
    m_Impl.OnFrameMessage(GetCurrentMessage()->message, wParam, lParam, lResult);
    return lResult;
}

void CZUVIFrameWnd::OnWindowPosChanged(WINDOWPOS* lpwndpos)
{
    // The default processing in the base call sends WM_SIZE, so m_Impl learns of the new position
    // before OnSize runs. Shadow and light box follow once the frame has settled.
    m_Impl.OnWindowPosChanged(lpwndpos);
    CFrameWnd::OnWindowPosChanged(lpwndpos);
    m_Impl.UpdateShadow(::GetActiveWindow() == GetSafeHwnd());
    m_Impl.RepositionLightBox(lpwndpos);
}

BOOL CZUVIFrameWnd::OnNcActivate(BOOL bActive)
{
    // TRUE from m_Impl keeps the default processing, which would draw the standard caption, from
    // running, and still allows the change of activation.
    if (m_Impl.OnNcActivate(bActive))
        return TRUE;
    return CFrameWnd::OnNcActivate(bActive);
}

void CZUVIFrameWnd::OnNcMouseMove(UINT nHitTest, CPoint point)
{
    m_Impl.OnNcMouseMove(nHitTest, point);
    // Default processing is withheld only when all four conditions hold: the frame is maximized,
    // skinned, without a ribbon caption, and the mouse is over the caption.
    if (!(IsZoomed() && m_Impl.IsSkinned() && !m_Impl.IsRibbonCaption() && nHitTest == HTCAPTION))
        Default();
}

LRESULT CZUVIFrameWnd::OnChangeVisualManager(WPARAM wParam, LPARAM lParam)
{
    // Bars and floating frames are told first, then the frame itself, then the views. OnCreate,
    // OnDpiChanged and OnThemeChanged call this directly with zeros.
    m_dockManager.SendMessageToBars(RUVO_CHANGEVISUALMANAGER, wParam, lParam);
    m_dockManager.SendMessageToMiniFrames(RUVO_CHANGEVISUALMANAGER, wParam, lParam);
    m_Impl.OnChangeVisualManager();
    m_Impl.SendMessageToViews(RUVO_CHANGEVISUALMANAGER, wParam, lParam);
    return 0;
}

LRESULT CZUVIFrameWnd::OnPostSetPreviewFrame(WPARAM, LPARAM)
{
    return 0;
}

LRESULT CZUVIFrameWnd::OnDwmCompositionChanged(WPARAM, LPARAM)
{
    m_Impl.OnDwmCompositionChanged();
    return 0;
}

LRESULT CZUVIFrameWnd::OnDpiChanged(WPARAM, LPARAM)
{
    const LRESULT lResult = Default();
    OnChangeVisualManager(0, 0);
    return lResult;
}

LRESULT CZUVIFrameWnd::OnThemeChanged(WPARAM, LPARAM)
{
    const LRESULT lResult = Default();
    // The visual manager takes in the new system colours before the windows are told, so that they
    // do not draw with the old ones.
    CZUVIVisualManager::GetCurrentManager()->OnUpdateSystemColors();
    OnChangeVisualManager(0, 0);
    return lResult;
}

// --- print preview --------------------------------------------------------------------------------

void CZUVIFrameWnd::OnSetPreviewMode(BOOL bPreview, CPrintPreviewState* pState)
{
    // The top-level frame, which may be this one, remembers who shows the preview so that its
    // OnClose can end it; leaving the preview clears the pointer.
    if (auto* pTopFrame = DYNAMIC_DOWNCAST(CZUVIFrameWnd, GetTopLevelFrame()))
        pTopFrame->m_pPrintPreviewFrame = bPreview ? this : nullptr;
    m_dockManager.HideBarsForPreview(bPreview);
    CFrameWnd::OnSetPreviewMode(bPreview, pState);
    AdjustDockingLayout();
    RecalcLayout();
}

void CZUVIFrameWnd::PlacePrintPreview()
{
    const CRect rectClient = m_dockManager.GetOuterRect();
    // Child ids from 0 to 0xFFFF take part, so the preview's own bars are placed too, and the pane
    // gets what they leave of the manager's outer rectangle rather than of the whole client area.
    RepositionBars(0, 0xFFFF, AFX_IDW_PANE_FIRST, AFX_REPOS_NOTIFY, nullptr, rectClient);
}

void CZUVIFrameWnd::WinHelp(DWORD_PTR dwData, UINT nCmd)
{
    // A call that m_Impl takes does not reach the help viewer; HtmlHelp asks in the same way.
    if (!m_Impl.TakeHelpCall(dwData))
        CFrameWnd::WinHelp(dwData, nCmd);
}

void CZUVIFrameWnd::HtmlHelp(DWORD_PTR dwData, UINT nCmd)
{
    if (!m_Impl.TakeHelpCall(dwData))
        CFrameWnd::HtmlHelp(dwData, nCmd);
}
