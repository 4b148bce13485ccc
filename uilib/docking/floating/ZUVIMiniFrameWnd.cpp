// Creation, destruction and bar hosting of the floating frame, and the two application-wide lists
// of floating bars and floating-frame windows.
#include "uilib/docking/floating/ZUVIMiniFrameWnd.h"

#include "platform/mfc/MfcWndEndWatch.h"
#include "uilib/bars/menus/ZUVIMenuBar.h"
#include "uilib/bars/menus/ZUVIPopupMenu.h"
#include "uilib/bars/toolbars/ZUVIToolBar.h"
#include "uilib/bars/menubuttons/ZUVIToolbarMenuButton.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/core/tooltips/ZUVITooltipManager.h"
#include "uilib/docking/panes/ZUVICaptionButton.h"
#include "uilib/docking/layout/ZUVIDockManager.h"
#include "uilib/docking/panes/ZUVIDockingControlBar.h"
#include "uilib/drawing/painting/ZUVIShadowManager.h"
#include "uilib/frames/frame/ZUVIFrameImpl.h"

#include <algorithm>

IMPLEMENT_SERIAL(CZUVIMiniFrameWnd, CWnd, VERSIONABLE_SCHEMA | 2)

BEGIN_MESSAGE_MAP(CZUVIMiniFrameWnd, CWnd)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_WM_NCDESTROY()
ON_REGISTERED_MESSAGE(ZUVIMSG_CHECKEMPTYMINIFRAME, &CZUVIMiniFrameWnd::OnCheckEmptyMiniFrame)
// Caption and non-client area
ON_WM_NCCALCSIZE()
ON_WM_NCPAINT()
ON_WM_NCHITTEST()
ON_WM_SETCURSOR()
ON_WM_NCMOUSEMOVE()
ON_WM_LBUTTONDOWN()
ON_WM_CONTEXTMENU()
ON_NOTIFY_EX_RANGE(TTN_NEEDTEXT, 0, 0xFFFF, &CZUVIMiniFrameWnd::OnNeedTipText)
ON_MESSAGE(0x00AE, &CZUVIMiniFrameWnd::OnNcActivateNative)
ON_MESSAGE(0x00AF, &CZUVIMiniFrameWnd::OnNcActivateNative)
// Moving and docking
ON_WM_MOUSEMOVE()
ON_WM_LBUTTONUP()
ON_WM_CANCELMODE()
ON_WM_CAPTURECHANGED()
ON_WM_CHAR()
ON_WM_MOVING()
// Geometry and window states
ON_WM_GETMINMAXINFO()
ON_WM_SIZE()
ON_WM_SIZING()
ON_WM_EXITSIZEMOVE()
ON_WM_WINDOWPOSCHANGING()
ON_WM_WINDOWPOSCHANGED()
ON_WM_LBUTTONDBLCLK()
ON_WM_TIMER()
ON_WM_SHOWWINDOW()
ON_WM_CLOSE()
ON_WM_SETFOCUS()
ON_MESSAGE(WM_IDLEUPDATECMDUI, &CZUVIMiniFrameWnd::OnIdleUpdateCmdUI)
ON_WM_NCACTIVATE()
ON_WM_MOUSEACTIVATE()
ON_WM_NCCREATE()
ON_MESSAGE(WM_FLOATSTATUS, &CZUVIMiniFrameWnd::OnFloatStatus)
ON_WM_SETTINGCHANGE()
ON_REGISTERED_MESSAGE(RUVO_CHANGEVISUALMANAGER, &CZUVIMiniFrameWnd::OnChangeVisualManager)
ON_REGISTERED_MESSAGE(RUVO_UPDATETOOLTIPS, &CZUVIMiniFrameWnd::OnUpdateToolTips)
END_MESSAGE_MAP()

std::map<UINT, HWND> CZUVIMiniFrameWnd::s_floatingBars;
std::vector<HWND> CZUVIMiniFrameWnd::s_frameWindows;
BOOL CZUVIMiniFrameWnd::s_bNativeCaption = FALSE;
BOOL CZUVIMiniFrameWnd::s_bShadows = FALSE;
CWnd* CZUVIMiniFrameWnd::s_pLoadingParent = nullptr;

namespace mini_frame_wnd
{
constexpr int kToolbarFrameBorder = 3;
constexpr int kPaneFrameBorder = 4;
constexpr UINT kNoControlId = UINT(-1);
// A held torn-off bar that gets no mouse input for this long is let go.
constexpr DWORD kTearOffIdleLimitMs = 60000;

// The frame that took the activation back from the hidden or closed menu may have come above its
// own floating frames (as under Wine): the floating frame is put back on top, not activated.
void BringAboveActiveFrame(HWND hFrame)
{
    if (::IsWindow(hFrame))
        ::SetWindowPos(hFrame, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}
}  // namespace mini_frame_wnd

using mini_frame_wnd::BringAboveActiveFrame;
using mini_frame_wnd::kNoControlId;

CZUVIMiniFrameWnd::CZUVIMiniFrameWnd()
{
    UpdateCaptionMetrics();
}

CZUVIMiniFrameWnd::~CZUVIMiniFrameWnd()
{
    // A frame object that goes before its window (the base class then destroys the window
    // without reaching this class's handlers) leaves nothing listed behind.
    if (m_hWnd != nullptr)
        std::erase(s_frameWindows, m_hWnd);
    CZUVITooltipManager::DeleteToolTip(m_pToolTip);
    RemoveAllCaptionButtons();
    delete m_pShadow;
}

// --- application-wide registries ---

BOOL CZUVIMiniFrameWnd::UpdateFloatingBarMap(CZUVIBaseControlBar* pBar, BOOL bAdd)
{
    if (pBar == nullptr)
        return FALSE;
    const UINT nID = UINT(pBar->GetDlgCtrlID());
    // A tabbed bar without an id of its own is entered through its tabs once tabbed bars list them.
    if (nID == kNoControlId)
        return FALSE;
    if (bAdd)
        s_floatingBars[nID] = pBar->GetSafeHwnd();
    else
        s_floatingBars.erase(nID);
    return TRUE;
}

CZUVIBaseControlBar* CZUVIMiniFrameWnd::FindFloatingBarByID(UINT nID)
{
    const auto found = s_floatingBars.find(nID);
    if (found == s_floatingBars.end())
        return nullptr;
    return DYNAMIC_DOWNCAST(CZUVIBaseControlBar, CWnd::FromHandlePermanent(found->second));
}

void CZUVIMiniFrameWnd::GetFloatingBars(CObList& lstBars, CRuntimeClass* pClass, BOOL)
{
    for (const auto& [nID, hBar] : s_floatingBars)
    {
        auto* pBar = DYNAMIC_DOWNCAST(CZUVIBaseControlBar, CWnd::FromHandlePermanent(hBar));
        if (pBar != nullptr && (pClass == nullptr || pBar->GetRuntimeClass() == pClass))
            lstBars.AddTail(pBar);
    }
}

void CZUVIMiniFrameWnd::RedrawAll()
{
    for (const HWND hFrame : std::vector<HWND>(s_frameWindows))
    {
        if (CWnd::FromHandlePermanent(hFrame) != nullptr)
            ::RedrawWindow(hFrame, nullptr, nullptr,
                           RDW_INVALIDATE | RDW_FRAME | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    }
}

// --- creation and destruction ---

BOOL CZUVIMiniFrameWnd::Create(LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                               CCreateContext* pContext)
{
    return CreateEx(0, lpszWindowName, dwStyle, rect, pParentWnd, pContext);
}

BOOL CZUVIMiniFrameWnd::CreateEx(DWORD dwStyleEx, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                                 CWnd* pParentWnd, CCreateContext* pContext)
{
    dwStyle |= WS_POPUP;
    m_hDockSite = nullptr;
    if (pParentWnd != nullptr)
    {
        dwStyleEx |= pParentWnd->GetExStyle() & WS_EX_LAYOUTRTL;
        m_hDockSite = pParentWnd->GetSafeHwnd();
    }
    const CString strClass = ZUVIGlobalData.RegisterLibraryWindowClass(L"ZUVIMiniFrame");
    if (!CWnd::CreateEx(dwStyleEx, strClass, lpszWindowName, dwStyle, rect, pParentWnd, 0, pContext))
        return FALSE;
    if (pParentWnd != nullptr)
    {
        // Floating frames belong to a library frame whose dock manager lists them.
        CZUVIDockManager* pDockManager = pParentWnd->IsKindOf(RUNTIME_CLASS(CFrameWnd)) ? FindDockManager() : nullptr;
        if (pDockManager == nullptr)
        {
            // Refused here, the frame ends as one whose window could not be made.
            DestroyWindow();
            return FALSE;
        }
        pDockManager->RegisterMiniFrame(this);
    }
    return TRUE;
}

BOOL CZUVIMiniFrameWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    cs.style |= MFS_SYNCACTIVE;
    return CWnd::PreCreateWindow(cs);
}

int CZUVIMiniFrameWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    if (GetSharedSetting())
        ModifyStyle(0, WS_CAPTION);
    s_frameWindows.push_back(m_hWnd);
    CZUVITooltipManager::CreateToolTip(m_pToolTip, this, TooltipType);
    return 0;
}

BOOL CZUVIMiniFrameWnd::IsOpen() const
{
    return m_hWnd != nullptr && std::find(s_frameWindows.begin(), s_frameWindows.end(), m_hWnd) != s_frameWindows.end();
}

void CZUVIMiniFrameWnd::OnDestroy()
{
    if (m_bDragging)
        EndDrag();
    if (m_nDockTimer != 0)
        KillDockTimer();
    if (m_nRollUpTimer != 0)
    {
        KillTimer(RollUpTimerId);
        m_nRollUpTimer = 0;
    }
    if (CZUVIDockManager* pDockManager = FindDockManager())
        pDockManager->UnregisterMiniFrame(this);
    std::erase(s_frameWindows, m_hWnd);
    CZUVITooltipManager::DeleteToolTip(m_pToolTip);
    delete m_pShadow;
    m_pShadow = nullptr;
    CWnd::OnDestroy();
}

void CZUVIMiniFrameWnd::OnNcDestroy()
{
    OnCancelMode();
    CWnd::OnNcDestroy();
}

// Reached on every failed creation too: a floating frame always ends with its window.
void CZUVIMiniFrameWnd::PostNcDestroy()
{
    delete this;
}

// --- bar hosting ---

CZUVIControlBar* CZUVIMiniFrameWnd::GetControlBar() const
{
    return DYNAMIC_DOWNCAST(CZUVIControlBar, GetBar());
}

CWnd* CZUVIMiniFrameWnd::GetBar() const
{
    return m_hBar != nullptr ? CWnd::FromHandlePermanent(m_hBar) : nullptr;
}

int CZUVIMiniFrameWnd::HasBar() const
{
    return ::IsWindow(m_hBar) ? 1 : 0;
}

BOOL CZUVIMiniFrameWnd::IsBarVisible() const
{
    return ::IsWindow(m_hBar) && (::GetWindowLongW(m_hBar, GWL_STYLE) & WS_VISIBLE) != 0;
}

CWnd* CZUVIMiniFrameWnd::GetSingleBar() const
{
    return HasBar() == 1 ? GetBar() : nullptr;
}

BOOL CZUVIMiniFrameWnd::CanAcceptBar(const CZUVIBaseControlBar* pBar) const
{
    const auto* pHeld = DYNAMIC_DOWNCAST(CZUVIBaseControlBar, GetBar());
    return pBar != nullptr && pBar->CanAcceptBar(pHeld);
}

BOOL CZUVIMiniFrameWnd::HoldsPaneKind() const
{
    const auto* pBar = DYNAMIC_DOWNCAST(CZUVIBaseControlBar, GetBar());
    return pBar != nullptr && pBar->IsPaneKind();
}

CZUVIDockManager* CZUVIMiniFrameWnd::FindDockManager() const
{
    if (m_pDockManager != nullptr)
        return m_pDockManager;
    return ZUVIGlobalUtils.FindDockManager(CWnd::FromHandle(m_hDockSite));
}

int CZUVIMiniFrameWnd::GetDockingMode() const
{
    const auto* pBar = DYNAMIC_DOWNCAST(CZUVIBaseControlBar, GetBar());
    return pBar != nullptr ? pBar->GetDockingMode() : CZUVIDockManager::GetDockingMode();
}

void CZUVIMiniFrameWnd::GetBarCaption(CString& strCaption) const
{
    strCaption.Empty();
    CWnd* pBar = GetBar();
    if (pBar == nullptr || pBar->GetSafeHwnd() == nullptr)
        return;
    if (const auto* pControlBar = DYNAMIC_DOWNCAST(CZUVIControlBar, pBar))
        pControlBar->GetBarCaption(strCaption);
    else
        pBar->GetWindowText(strCaption);
}

void CZUVIMiniFrameWnd::CalcBorderSize(CRect& rectBorder) const
{
    const CWnd* pBar = GetBar();
    const BOOL bToolbar = pBar != nullptr ? pBar->IsKindOf(RUNTIME_CLASS(CZUVIToolBar)) : m_bHoldsToolbar;
    const int nBorder = bToolbar ? mini_frame_wnd::kToolbarFrameBorder : mini_frame_wnd::kPaneFrameBorder;
    rectBorder.SetRect(nBorder, nBorder, nBorder, nBorder);
}

void CZUVIMiniFrameWnd::AddBar(CZUVIBaseControlBar* pBar)
{
    m_bHoldsToolbar = pBar->IsKindOf(RUNTIME_CLASS(CZUVIToolBar));
    if (m_hBar == pBar->GetSafeHwnd())
        return;
    m_hBar = pBar->GetSafeHwnd();

    CString strCaption;
    GetBarCaption(strCaption);
    SetWindowText(strCaption);
    SetIcon(pBar->GetBarIcon(FALSE), FALSE);
    SetIcon(pBar->GetBarIcon(TRUE), TRUE);
    UpdateFloatingBarMap(pBar, TRUE);

    auto* pToolBar = DYNAMIC_DOWNCAST(CZUVIToolBar, pBar);
    const BOOL bChevronUsable = pToolBar != nullptr && pToolBar->GetChevronButton() != nullptr;
    if (pBar->CanBeClosed())
    {
        const BOOL bQuickCustomize = m_bHoldsToolbar && bChevronUsable && pToolBar->IsQuickCustomize();
        ReplaceCaptionButtons(bQuickCustomize ? ButtonClose | ButtonMenu : ButtonClose);
    }
    else if (!m_bHoldsToolbar)
        ReplaceCaptionButtons(m_dwCaptionButtons);
    if (pBar->IsKindOf(RUNTIME_CLASS(CZUVIMenuBar)) && bChevronUsable)
        ReplaceCaptionButtons(ButtonMenu);
    EnterRollUpMode();
}

int CZUVIMiniFrameWnd::RemoveBar(CZUVIBaseControlBar* pBar, BOOL bCloseWhenEmpty, BOOL bKeepWhenEmpty)
{
    m_bKeepWhenEmpty = bKeepWhenEmpty;
    UpdateFloatingBarMap(pBar, FALSE);
    if (pBar != nullptr)
    {
        pBar->OnAfterFloat();
        if (pBar->GetSafeHwnd() == m_hBar)
            m_hBar = nullptr;
    }
    LeaveRollUpMode();
    if (const int nLeft = HasBar(); nLeft != 0)
        return nLeft;
    if (bCloseWhenEmpty)
        DestroyWindow();
    else
        PostMessage(ZUVIMSG_CHECKEMPTYMINIFRAME);
    return 0;
}

LRESULT CZUVIMiniFrameWnd::OnCheckEmptyMiniFrame(WPARAM, LPARAM)
{
    if (HasBar() != 0)
        return 0;
    if (m_bKeepWhenEmpty)
        ShowWindow(SW_HIDE);
    else
        DestroyWindow();
    return 0;
}

void CZUVIMiniFrameWnd::ReplaceBar(CZUVIBaseControlBar* pOldBar, CZUVIBaseControlBar* pNewBar)
{
    UpdateFloatingBarMap(pOldBar, FALSE);
    if (pOldBar != nullptr && pOldBar->GetSafeHwnd() == m_hBar)
        m_hBar = pNewBar->GetSafeHwnd();
    UpdateFloatingBarMap(pNewBar, TRUE);
    EnterRollUpMode();
}

void CZUVIMiniFrameWnd::DropInvalidBars()
{
    if (!::IsWindow(m_hBar) || ::GetDlgCtrlID(m_hBar) == int(kNoControlId))
        m_hBar = nullptr;
}

CZUVIBaseControlBar* CZUVIMiniFrameWnd::HitTestBar(CPoint ptScreen, int, BOOL bVisibleOnly) const
{
    auto* pBar = DYNAMIC_DOWNCAST(CZUVIControlBar, GetBar());
    if (pBar == nullptr || pBar->GetSafeHwnd() == nullptr)
        return nullptr;
    CRect rectBar;
    pBar->GetWindowRect(&rectBar);
    if (!rectBar.PtInRect(ptScreen) || (bVisibleOnly && !pBar->IsWindowVisible()))
        return nullptr;
    return pBar;
}

BOOL CZUVIMiniFrameWnd::FindDockingPlace(CZUVIBaseControlBar*, CPoint, CRect& rectPlace, BOOL&,
                                         CZUVIDockingControlBar*&)
{
    rectPlace.SetRectEmpty();
    return FALSE;
}

BOOL CZUVIMiniFrameWnd::SaveBarState(LPCTSTR lpszProfileName, int nIndex)
{
    RestoreFromMaximized();
    auto* pBar = DYNAMIC_DOWNCAST(CZUVIBaseControlBar, GetBar());
    return pBar == nullptr || pBar->SaveState(lpszProfileName, nIndex, kNoControlId);
}

BOOL CZUVIMiniFrameWnd::LoadBarState(LPCTSTR lpszProfileName, int nIndex)
{
    auto* pBar = DYNAMIC_DOWNCAST(CZUVIBaseControlBar, GetBar());
    return pBar == nullptr || pBar->LoadState(lpszProfileName, nIndex, kNoControlId);
}

void CZUVIMiniFrameWnd::CloseMiniFrame()
{
    if (auto* pPane = DYNAMIC_DOWNCAST(CZUVIDockingControlBar, GetBar()))
        pPane->OnMDITabStateChanged(FALSE);
    PostMessage(ZUVIMSG_CHECKEMPTYMINIFRAME);
}

BOOL CZUVIMiniFrameWnd::CanCloseFrame()
{
    // The library frames have no objection to closing a floating frame.
    return TRUE;
}

// --- torn-off menu placement ---

BOOL CZUVIMiniFrameWnd::MoveTearOffFrame(CZUVIPopupMenu* pMenu)
{
    const HWND hMenu = pMenu->GetSafeHwnd();
    pMenu->ShowWindow(SW_HIDE);
    if (CZUVIToolbarMenuButton* pParentButton = pMenu->GetParentButton())
    {
        if (CZUVIToolBar* pParentBar = pMenu->GetParentToolBar(); pParentBar != nullptr)
        {
            CRect rectButton = pParentButton->Rect();
            rectButton.InflateRect(4, 4);
            pParentBar->InvalidateRect(rectButton);
            pParentBar->UpdateWindow();
        }
    }
    auto* pBar = DYNAMIC_DOWNCAST(CZUVIBaseControlBar, GetBar());
    MSG msgPaint;
    while (pBar != nullptr && ::PeekMessageW(&msgPaint, nullptr, WM_PAINT, WM_PAINT, PM_REMOVE))
        ::DispatchMessageW(&msgPaint);
    if (pBar == nullptr || ::GetCapture() != nullptr)
    {
        // Nothing to place: the bar stays where it floats and the menu comes back.
        if (::IsWindow(hMenu))
            pMenu->ShowWindow(SW_SHOWNOACTIVATE);
        return FALSE;
    }

    // Taken now: the loop may end with this frame gone.
    CFrameWnd* pTopFrame = ZUVIGetTopLevelFrameOrInPlaceFrame(this);
    const HWND hTopFrame = pTopFrame != nullptr ? pTopFrame->GetSafeHwnd() : nullptr;
    const HWND hFrame = m_hWnd;
    const HWND hBar = pBar->GetSafeHwnd();
    const BOOL bAccept = TrackTearOffFrame(hBar);
    // A main frame that ended meanwhile took its torn-off bars with it.
    if (!::IsWindow(hTopFrame))
        return FALSE;
    if (::IsWindow(hMenu))
    {
        if (bAccept)
        {
            CZUVIPopupMenu::CloseMenu(pMenu, FALSE);
            if (AfxGetMainWnd() != nullptr && pTopFrame != nullptr)
                pTopFrame->SetFocus();
            BringAboveActiveFrame(hFrame);
        }
        else
            pMenu->ShowWindow(SW_SHOWNOACTIVATE);
    }
    // A bar whose window went during the loop is not touched: its class may have deleted it, and
    // otherwise the frame that keeps it deletes it at its end.
    if (!bAccept && ::IsWindow(hBar))
        DiscardTornOffBar(pTopFrame, pBar);
    return bAccept;
}

// The bar holds the capture and the frame follows the mouse, the cursor kept at the point of the
// frame where the loop put it. TRUE when the left button placed the frame.
BOOL CZUVIMiniFrameWnd::TrackTearOffFrame(HWND hBar)
{
    const HWND hFrame = m_hWnd;
    ::SetCapture(hBar);
    CRect rectFrame;
    GetWindowRect(&rectFrame);
    const CPoint ptStart(rectFrame.CenterPoint().x, rectFrame.top + 5);
    ::SetCursorPos(ptStart.x, ptStart.y);
    const CSize offset = ptStart - rectFrame.TopLeft();
    BringAboveActiveFrame(hFrame);

    BOOL bAccept = FALSE;
    BOOL bDone = FALSE;
    // The loop ends with the frame, with the capture, on a click, Escape or quit, or after a minute
    // without mouse input: a bar still being moved is never taken from under the hand.
    DWORD dwLastMouseInput = ::GetTickCount();
    while (!bDone && ::GetCapture() == hBar && ::IsWindow(hFrame) &&
           ::GetTickCount() - dwLastMouseInput <= mini_frame_wnd::kTearOffIdleLimitMs)
    {
        MSG msg;
        if (!::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
        {
            ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
            continue;
        }
        if (msg.message >= WM_MOUSEFIRST && msg.message <= WM_MOUSELAST)
            dwLastMouseInput = ::GetTickCount();
        switch (msg.message)
        {
        case WM_MOUSEMOVE:
        {
            CPoint ptCursor;
            ::GetCursorPos(&ptCursor);
            ::SetWindowPos(hFrame, nullptr, ptCursor.x - offset.cx, ptCursor.y - offset.cy, 0, 0,
                           SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
            break;
        }
        case WM_LBUTTONUP:
            bAccept = bDone = TRUE;
            break;
        case WM_RBUTTONDOWN:
            bDone = TRUE;
            break;
        case WM_KEYDOWN:
            bDone = msg.wParam == VK_ESCAPE;
            break;
        case WM_QUIT:
            ::PostQuitMessage(int(msg.wParam));
            bDone = TRUE;
            break;
        default:
            ::TranslateMessage(&msg);
            ::DispatchMessageW(&msg);
        }
    }
    if (::GetCapture() == hBar)
        ::ReleaseCapture();
    return bAccept && ::IsWindow(hBar);
}

// A cancelled tear-off leaves no bar behind: the frame that kept it lets it go, the floating frame
// made to carry it closes, and the bar, whose window may have gone meanwhile, is deleted here.
void CZUVIMiniFrameWnd::DiscardTornOffBar(CFrameWnd* pTopFrame, CZUVIBaseControlBar* pBar)
{
    auto* pToolBar = DYNAMIC_DOWNCAST(CZUVIToolBar, pBar);
    if (CZUVIFrameImpl* pKeeper = CZUVIFrameImpl::GetTornOffBarKeeper(pTopFrame);
        pKeeper != nullptr && pToolBar != nullptr)
        pKeeper->RemoveTornOffBar(pToolBar);
    if (CZUVIMiniFrameWnd* pMiniFrame = pBar->GetParentMiniFrame())
        pMiniFrame->RemoveBar(pBar);
    // The bar's class, the tearing popup's choice, decides whether it goes with its window.
    AfxEndWindowObject(pBar);
}
