// The two things a user can do with the frame of a popup menu: drag the caption strip of a
// tear-off menu to turn it into a toolbar, and drag the gripper band to change its size.

#include "uilib/bars/menus/ZUVIPopupMenu.h"

#include "platform/mfc/MfcWndEndWatch.h"
#include "uilib/bars/menus/ZUVIShadowWnd.h"
#include "uilib/bars/menus/ZUVITearOffIdPool.h"
#include "uilib/bars/menubuttons/ZUVIToolbarMenuButton.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/docking/layout/ZUVIDockBar.h"
#include "uilib/docking/layout/ZUVIDockManager.h"
#include "uilib/docking/floating/ZUVIMiniFrameWnd.h"
#include "uilib/frames/frame/ZUVIFrameImpl.h"
#include "resources/uilib/uilib_res.h"

#include <algorithm>
#include <memory>

namespace popup_menu_tear_off
{
// A resize drag that gets no input for this long ends by itself.
constexpr DWORD kResizeIdleLimitMs = 60000;
// Longest menu item text read for a torn-off bar's button.
constexpr int kMaxItemText = 1024;
// Tooltips, fly-by status texts and a size that follows the floating frame.
constexpr DWORD kTornOffBarStyleBits = 0x34;

BOOL IsTopGripperCode(UINT nHitTest)
{
    return nHitTest == HTTOP || nHitTest == HTTOPLEFT || nHitTest == HTTOPRIGHT;
}

BOOL IsCornerCode(UINT nHitTest)
{
    return nHitTest == HTTOPLEFT || nHitTest == HTTOPRIGHT || nHitTest == HTBOTTOMLEFT || nHitTest == HTBOTTOMRIGHT;
}

// The kind, command and sub-menu of a menu item; FALSE when the item cannot be read.
BOOL ReadMenuItem(HMENU hMenu, int nIndex, MENUITEMINFOW& info)
{
    info = MENUITEMINFOW{};
    info.cbSize = sizeof(info);
    info.fMask = MIIM_FTYPE | MIIM_ID | MIIM_SUBMENU;
    return ::GetMenuItemInfoW(hMenu, UINT(nIndex), TRUE, &info);
}

// A command or sub-menu item as a button of the torn-off bar.
CZUVIToolbarButton* NewTearOffButton(HMENU hMenu, int nIndex, const MENUITEMINFOW& info)
{
    CString strText;
    ::GetMenuStringW(hMenu, UINT(nIndex), strText.GetBuffer(kMaxItemText + 1), kMaxItemText + 1, MF_BYPOSITION);
    strText.ReleaseBuffer();
    const UINT uiTearOffId =
        info.hSubMenu != nullptr && g_pTearOffIdPool != nullptr ? CZUVITearOffIdPool::DecodeMenuText(strText) : 0;
    // A shortcut key written after a tab belongs to the menu, not to the bar.
    if (const int nTab = strText.Find(L'\t'); nTab >= 0)
        strText = strText.Left(nTab);
    if (info.hSubMenu != nullptr)
    {
        auto* pMenuButton = new CZUVIToolbarMenuButton(UINT(-1), info.hSubMenu, -1, strText);
        pMenuButton->SetTearOffId(uiTearOffId);
        pMenuButton->m_bText = TRUE;
        return pMenuButton;
    }
    auto* pButton = new CZUVIToolbarButton(info.wID, -1, strText);
    pButton->m_bText = pButton->GetImage() < 0;
    return pButton;
}

void InsertTearOffButton(CZUVIToolBar& bar, CZUVIToolbarButton* pButton)
{
    if (bar.InsertButton(pButton) < 0)
        delete pButton;
}

BOOL IsLastButtonSeparator(CZUVIToolBar& bar)
{
    const int nButtons = bar.GetButtonCount();
    return nButtons > 0 && bar.GetButton(nButtons - 1)->IsSeparator();
}

// The buttons of a palette's bar wrap into the palette's rows, and the bar keeps that width when
// it floats.
void WrapIntoRows(CZUVIToolBar& bar, int nRows)
{
    const int nButtons = bar.GetButtonCount();
    if (nRows <= 1 || nButtons == 0)
        return;
    const int nPerRow = (nButtons + nRows - 1) / nRows;
    for (int i = 0; i < nButtons; ++i)
        bar.GetButton(i)->m_bWrap = (i + 1) % nPerRow == 0 && i + 1 < nButtons;
    bar.SetMRUWidth(bar.CalcContentSize(FALSE).cx);
}

// The floating rectangle of a bar: at the point, as large as its window is now or as its content.
CRect FloatRectAt(CZUVIToolBar& bar, CPoint ptScreen, BOOL bContentSize)
{
    CZUVIMiniFrameWnd* pMiniFrame = bar.GetParentMiniFrame();
    CRect rectWindow, rectClient;
    (pMiniFrame != nullptr ? static_cast<CWnd*>(pMiniFrame) : &bar)->GetWindowRect(rectWindow);
    if (!bContentSize)
        return CRect(ptScreen, rectWindow.Size());
    bar.GetClientRect(rectClient);
    return CRect(ptScreen, bar.CalcContentSize(FALSE) + rectWindow.Size() - rectClient.Size());
}

// Floats a bar of the frame at the rectangle (a floating bar's frame is moved there); FALSE when
// the bar could not float.
BOOL FloatTornOffBar(CZUVIToolBar& bar, CFrameWnd& frame, const CRect& rectFloat)
{
    if (CZUVIMiniFrameWnd* pMiniFrame = bar.GetParentMiniFrame())
    {
        pMiniFrame->SetWindowPos(&CWnd::wndTop, rectFloat.left, rectFloat.top, 0, 0, SWP_NOSIZE | SWP_SHOWWINDOW);
        bar.ShowWindow(SW_SHOWNOACTIVATE);
        return TRUE;
    }
    // A torn-off bar floats whatever it was made able to do.
    bar.SetControlBarStyle(bar.GetControlBarStyle() | CZUVIBaseControlBar::CanFloatBit);
    bar.FloatBar(rectFloat, CZUVIControlBar::DockAtRect);
    // Its commands still go to the frame, not to the floating frame that is now its parent.
    bar.SetOwner(&frame);
    return bar.GetParentMiniFrame() != nullptr;
}

// Floating a docked bar leaves it in its dock bar's list (a bar dragged back docks into that row
// again), so a bar about to be deleted is taken out of every dock bar.
void RemoveFromDockBars(CZUVIDockManager& dockManager, CZUVIToolBar* pBar)
{
    const CObList& bars = dockManager.GetBars();
    for (POSITION pos = bars.GetHeadPosition(); pos != nullptr;)
    {
        if (auto* pDockBar = DYNAMIC_DOWNCAST(CZUVIDockBar, bars.GetNext(pos)))
            pDockBar->RemoveBarFromList(pBar);
    }
}

// A bar the frame does not want goes from its list, its dock manager and dock bars and any
// floating frame before it is deleted, so that nothing is left holding it.
void DiscardUnwantedBar(CZUVIFrameImpl& keeper, CZUVIToolBar* pBar)
{
    keeper.RemoveTornOffBar(pBar);
    if (CZUVIDockManager* pDockManager = keeper.GetDockManager())
    {
        RemoveFromDockBars(*pDockManager, pBar);
        pDockManager->RemoveControlBar(pBar);
    }
    if (CZUVIMiniFrameWnd* pMiniFrame = pBar->GetParentMiniFrame())
        pMiniFrame->RemoveBar(pBar);
    // The bar's class, the popup's choice, decides whether it goes with its window.
    AfxEndWindowObject(pBar);
}
}  // namespace popup_menu_tear_off

using namespace popup_menu_tear_off;

// --- tear-off -----------------------------------------------------------------------------------------

void CZUVIPopupMenu::EnsureTearOffTooltip()
{
    if (m_pTearOffTip != nullptr || GetSafeHwnd() == nullptr)
        return;
    m_pTearOffTip = new CToolTipCtrl;
    if (!m_pTearOffTip->Create(this))
        return;
    CString strTip;
    if (!strTip.LoadString(IDS_ZUVI_TEAR_OFF_TIP))
        strTip = L"Drag to make this menu float";
    m_pTearOffTip->AddTool(this, strTip, m_rectTearOffCaption, 1);
}

void CZUVIPopupMenu::OnLButtonDown(UINT nFlags, CPoint point)
{
    if (IsMenuWindow() && !CZUVIToolBar::IsCustomizeMode() && m_rectTearOffCaption.PtInRect(point))
    {
        m_bTearOffCaptionHot = TRUE;
        m_bTearOffDragging = TRUE;
        SetCapture();
        InvalidateRect(m_rectTearOffCaption);
        return;
    }
    CMiniFrameWnd::OnLButtonDown(nFlags, point);
}

void CZUVIPopupMenu::OnLButtonUp(UINT nFlags, CPoint point)
{
    if (m_bTearOffDragging)
    {
        m_bTearOffDragging = FALSE;
        m_bTearOffCaptionHot = FALSE;
        ReleaseCapture();
        InvalidateRect(m_rectTearOffCaption);
        return;
    }
    CMiniFrameWnd::OnLButtonUp(nFlags, point);
}

BOOL CZUVIPopupMenu::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    if (IsMenuWindow() && nHitTest == HTCLIENT)
    {
        CPoint pt;
        ::GetCursorPos(&pt);
        ScreenToClient(&pt);
        if (m_rectTearOffCaption.PtInRect(pt))
        {
            ::SetCursor(::LoadCursor(nullptr, IDC_SIZEALL));
            return TRUE;
        }
    }
    return CMiniFrameWnd::OnSetCursor(pWnd, nHitTest, message);
}

// The frame owns the bar from the moment it is listed: a refused or cancelled bar leaves the
// list and is deleted; an accepted one stays until the frame ends.
BOOL CZUVIPopupMenu::TearOffAtPoint(CPoint point)
{
    if (m_pParentButton == nullptr || !m_pParentButton->HasTearOffId())
        return FALSE;
    const UINT uiBarId = m_pParentButton->GetTearOffId();
    CFrameWnd* pFrame = GetParent() != nullptr ? GetParent()->GetTopLevelFrame() : nullptr;
    CZUVIFrameImpl* pKeeper = CZUVIFrameImpl::GetTornOffBarKeeper(pFrame);
    // Only a frame that keeps torn-off bars can own one.
    if (pKeeper == nullptr)
        return FALSE;
    ClientToScreen(&point);

    if (CZUVIToolBar* pExisting = pKeeper->FindTornOffBar(int(uiBarId)))
    {
        // Torn off before: the same bar comes to the point with the size it has; one that cannot
        // float there goes as one the frame refuses.
        if (!FloatTornOffBar(*pExisting, *pFrame, FloatRectAt(*pExisting, point, FALSE)) ||
            !CZUVIFrameImpl::AllowTornOffToolbar(pFrame, this, pExisting))
        {
            DiscardUnwantedBar(*pKeeper, pExisting);
            return FALSE;
        }
        pExisting->AdjustLayout();
        pFrame->RecalcLayout();
        CloseMenu(this, FALSE);
        return TRUE;
    }

    CString strName = m_pParentButton->m_strText;
    strName.Remove(L'&');
    CZUVIToolBar* pBar = CreateTearOffBar(pFrame, uiBarId, strName);
    if (pBar == nullptr)
        return FALSE;
    pKeeper->AddTornOffBar(pBar);
    if (!CZUVIFrameImpl::AllowTornOffToolbar(pFrame, this, pBar) ||
        !FloatTornOffBar(*pBar, *pFrame, FloatRectAt(*pBar, point, TRUE)))
    {
        DiscardUnwantedBar(*pKeeper, pBar);
        return FALSE;
    }
    pBar->AdjustLayout();
    pFrame->RecalcLayout();
    return pBar->GetParentMiniFrame()->MoveTearOffFrame(this);
}

CZUVIToolBar* CZUVIPopupMenu::CreateTearOffBar(CFrameWnd* pFrame, UINT uiBarId, LPCTSTR lpszName)
{
    auto pBar = std::make_unique<CZUVIToolBar>();
    if (!pBar->Create(pFrame, CZUVIToolBar::DefaultBarStyle, uiBarId))
        return nullptr;
    pBar->SetWindowText(lpszName);
    const int nCount = m_hMenu != nullptr && ::IsMenu(m_hMenu) ? ::GetMenuItemCount(m_hMenu) : 0;
    for (int i = 0; i < nCount; ++i)
    {
        MENUITEMINFOW info;
        // An item that cannot be read is left out rather than shown as something it is not.
        if (!ReadMenuItem(m_hMenu, i, info))
            continue;
        if ((info.fType & MFT_SEPARATOR) == 0)
            InsertTearOffButton(*pBar, NewTearOffButton(m_hMenu, i, info));
        else if (pBar->GetButtonCount() > 0 && !IsLastButtonSeparator(*pBar))
            pBar->InsertSeparator();
    }
    // A separator stands between buttons: never first, doubled or last.
    if (IsLastButtonSeparator(*pBar))
        pBar->RemoveButton(pBar->GetButtonCount() - 1);
    pBar->SetBarStyle(pBar->GetBarStyle() | kTornOffBarStyleBits);
    pBar->EnableDocking(CZUVIBaseControlBar::AlignAny);
    if (m_pParentButton != nullptr && m_pParentButton->IsMenuPaletteMode())
        WrapIntoRows(*pBar, m_pParentButton->GetPaletteRows());
    return pBar.release();
}

// --- resizing -----------------------------------------------------------------------------------------

int CZUVIPopupMenu::ResizeHitTest(CPoint ptScreen) const
{
    if (!m_bResizable || m_rectGripper.IsRectEmpty())
        return HTNOWHERE;
    CPoint pt = ptScreen;
    ScreenToClient(&pt);
    if (!m_rectGripper.PtInRect(pt))
        return HTNOWHERE;
    const BOOL bRtl = IsRtl();
    // Client coordinates are mirrored for right-to-left windows: the far end is always at the right.
    const BOOL bCorner = m_nMinResizeWidth != 0 && pt.x >= m_rectGripper.right - m_rectGripper.Height();
    if (m_bGripperAtTop)
        return bCorner ? (bRtl ? HTTOPLEFT : HTTOPRIGHT) : HTTOP;
    return bCorner ? (bRtl ? HTBOTTOMLEFT : HTBOTTOMRIGHT) : HTBOTTOM;
}

LRESULT CZUVIPopupMenu::OnNcHitTest(CPoint point)
{
    if (IsMenuWindow())
    {
        const int nCode = ResizeHitTest(point);
        if (nCode != HTNOWHERE)
            return nCode;
    }
    return CMiniFrameWnd::OnNcHitTest(point);
}

void CZUVIPopupMenu::OnNcLButtonDown(UINT nHitTest, CPoint point)
{
    if (IsMenuWindow() && m_bResizable && (nHitTest == HTTOP || nHitTest == HTBOTTOM || IsCornerCode(nHitTest)))
    {
        TrackResize(nHitTest, point);
        return;
    }
    CMiniFrameWnd::OnNcLButtonDown(nHitTest, point);
}

void CZUVIPopupMenu::TrackResize(UINT nHitTest, CPoint ptStart)
{
    MSG msg;
    while (::PeekMessageW(&msg, nullptr, WM_PAINT, WM_PAINT, PM_REMOVE))
        ::DispatchMessageW(&msg);
    if (::GetCapture() != nullptr)
        return;

    const HWND hWnd = GetSafeHwnd();
    SetCapture();
    m_bResizeTracking = TRUE;
    GetMenuBar()->SetResizeTracking(TRUE);
    const int nOldShadow = m_nShadowDepth;
    m_nShadowDepth = 0;
    if (m_pShadowWnd != nullptr && m_pShadowWnd->GetSafeHwnd() != nullptr)
        m_pShadowWnd->ShowWindow(SW_HIDE);
    if (!m_bUserSized)
        m_UserSize = m_FinalSize;

    const CSize sizeStart = m_UserSize;
    BOOL bMoved = FALSE;
    DWORD dwLastInput = ::GetTickCount();
    for (;;)
    {
        if (!::IsWindow(hWnd) || ::GetCapture() != hWnd || ::GetTickCount() - dwLastInput > kResizeIdleLimitMs)
            break;
        if (!::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
        {
            ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 100, QS_ALLINPUT);
            continue;
        }
        if (msg.message == WM_QUIT)
        {
            ::PostQuitMessage(int(msg.wParam));
            break;
        }
        // Where the cursor was when the message was queued: the drag may be ahead of the loop.
        if (msg.message == WM_MOUSEMOVE || msg.message == WM_LBUTTONUP)
        {
            dwLastInput = ::GetTickCount();
            bMoved |= ResizeToCursor(CPoint(msg.pt) - ptStart, nHitTest, sizeStart);
        }
        if (msg.message == WM_MOUSEMOVE)
            continue;
        if (msg.message == WM_LBUTTONUP || msg.message == WM_CANCELMODE ||
            (msg.message == WM_KEYDOWN && msg.wParam == VK_ESCAPE))
            break;
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
    }
    if (!::IsWindow(hWnd))
        return;

    m_nShadowDepth = nOldShadow;
    m_bResizeTracking = FALSE;
    GetMenuBar()->SetResizeTracking(FALSE);
    if (bMoved)
    {
        m_bmpShadowRight.DeleteObject();
        m_bmpShadowBottom.DeleteObject();
        RecalcLayout();
        CheckShadow();
        if (m_nShadowDepth > 0)
            CaptureScreenUnderWindow();
        if (m_pShadowWnd != nullptr && m_pShadowWnd->GetSafeHwnd() != nullptr)
            m_pShadowWnd->UpdatePosition();
        ShowWindow(SW_SHOWNOACTIVATE);
        RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    }
    if (::GetCapture() == hWnd)
        ::ReleaseCapture();
}

// The edge under the hand keeps its distance to the cursor.
BOOL CZUVIPopupMenu::ResizeToCursor(CSize offset, UINT nHitTest, CSize sizeStart)
{
    CSize size = m_UserSize;
    if (m_nMinResizeWidth != 0 && IsCornerCode(nHitTest))
        size.cx = std::max(int(sizeStart.cx + (IsRtl() ? -offset.cx : offset.cx)), m_nMinResizeWidth);
    const BOOL bTop = IsTopGripperCode(nHitTest);
    size.cy = std::max(int(sizeStart.cy + (bTop ? -offset.cy : offset.cy)), m_nMinResizeHeight);
    if (size == m_UserSize && m_bUserSized)
        return FALSE;
    m_UserSize = size;
    m_bUserSized = TRUE;
    // The menu's bottom edge stays where it is.
    if (bTop)
        m_ptLocation.y += m_FinalSize.cy - size.cy;
    RecalcLayout();
    GetMenuBar()->AdjustLayout();
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW | RDW_FRAME);
    CheckShadow();
    return TRUE;
}
