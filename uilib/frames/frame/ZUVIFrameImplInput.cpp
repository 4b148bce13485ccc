// Input routing of a library frame before the platform translates it: which keys and clicks
// belong to an open popup menu, the menu bar, a toolbar or the skinned caption, whether the
// platform may still translate accelerators, and the focus moved between the frame's panes.

#include "uilib/frames/frame/ZUVIFrameImpl.h"

#include "platform/mfc/MfcDocView.h"
#include "platform/mfc/MfcFrame.h"
#include "uilib/bars/customize/ZUVICustomizeButton.h"
#include "uilib/bars/customize/ZUVICustomizeMenuButton.h"
#include "uilib/bars/managers/ZUVIKeyboardManager.h"
#include "uilib/bars/menus/ZUVIMenuBar.h"
#include "uilib/bars/menus/ZUVIPopupMenu.h"
#include "uilib/bars/menus/ZUVIPopupMenuBar.h"
#include "uilib/bars/toolbars/ZUVIToolBar.h"
#include "uilib/bars/buttons/ZUVIToolbarButton.h"
#include "uilib/controls/dialogs/ZUVILightBoxDialog.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/core/application/ZUVIWinApp.h"
#include "uilib/core/application/ZUVIWorkspace.h"
#include "uilib/docking/layout/ZUVIDockBarRow.h"
#include "uilib/docking/layout/ZUVIDockManager.h"
#include "uilib/docking/panes/ZUVIDockingControlBar.h"
#include "uilib/docking/floating/ZUVIMiniFrameWnd.h"
#include "uilib/docking/panes/ZUVISlider.h"
#include "uilib/frames/frame/ZUVIFrameWnd.h"
#include "uilib/frames/mdi/ZUVIMDIFrameWnd.h"
#include "uilib/frames/frame/ZUVIOleDocIPFrameWnd.h"
#include "uilib/frames/frame/ZUVIOleIPFrameWnd.h"
#include "uilib/frames/alerts/ZUVIPopupWindow.h"
#include "uilib/frames/mdi/ZUVIWindowsNavigator.h"
#include "uilib/ribbon/backstage/ZUVIRibbonBackstageView.h"
#include "uilib/ribbon/bar/ZUVIRibbonBar.h"
#include "uilib/ribbon/caption/ZUVIRibbonCaptionButton.h"
#include "uilib/ribbon/bar/ZUVIRibbonFloaty.h"
#include "uilib/ribbon/bar/ZUVIRibbonMainButton.h"
#include "uilib/ribbon/categories/ZUVIRibbonCategory.h"
#include "resources/uilib/uilib_res.h"
#include "uilib/core/globals/ZUVILocalResource.h"

#include <vector>

namespace frame_impl_input
{
// GetKeyState reports the keyboard as of the message being handled, so a modifier is judged as it
// was when the key or click was queued. The high bit means held; the low toggle bit is masked out.
BOOL IsKeyDown(int nVirtKey)
{
    return (::GetKeyState(nVirtKey) & 0x8000) != 0;
}

// The test uses the whole window rectangle, frame included, and ignores visibility. GetWindowRect
// fails for a null or destroyed handle, which gives FALSE; a point exactly on the right or bottom
// edge is outside.
BOOL WindowContains(const CWnd& wnd, CPoint ptScreen)
{
    CRect rect;
    return ::GetWindowRect(wnd.GetSafeHwnd(), rect) && rect.PtInRect(ptScreen);
}

// A null on either side gives FALSE, so callers can pass ::GetFocus() directly when no window has
// the focus. IsChild covers descendants at every depth, not just direct children.
BOOL IsWindowOrChild(HWND hParent, HWND hWnd)
{
    return hWnd != nullptr && hParent != nullptr && (hWnd == hParent || ::IsChild(hParent, hWnd));
}

// The search runs over every listed toolbar, not just those of one frame. ProcessKeyboard uses the
// answer to keep keystrokes in a focused button from turning into commands.
BOOL HasFocusedToolbarButton()
{
    for (CZUVIToolBar* pToolBar : CZUVIToolBar::GetToolbarList())
    {
        if (pToolBar->GetSafeHwnd() == nullptr)
            continue;
        for (int i = 0; i < pToolBar->GetButtonCount(); ++i)
        {
            if (CZUVIToolbarButton* pButton = pToolBar->GetButton(i); pButton != nullptr && pButton->HasFocus())
                return TRUE;
        }
    }
    return FALSE;
}

// Builds the flags in the form of ACCEL.fVirt, ready to compare with accelerator entries:
// Ctrl+Shift gives FVIRTKEY | FCONTROL | FSHIFT, that is 0x01 | 0x08 | 0x04 = 0x0D.
BYTE CurrentAccelModifiers()
{
    BYTE fVirt = FVIRTKEY;
    if (IsKeyDown(VK_CONTROL))
        fVirt |= FCONTROL;
    if (IsKeyDown(VK_SHIFT))
        fVirt |= FSHIFT;
    if (IsKeyDown(VK_MENU))
        fVirt |= FALT;
    return fVirt;
}
}  // namespace frame_impl_input

using namespace frame_impl_input;

// Bit 30 of lParam is set when the key was already down, so the auto-repeats of a held F1 don't
// count as plain. PreTranslateKeyDown lets a plain F1 bypass ProcessKeyboard.
BOOL CZUVIFrameImpl::IsPlainF1Key(const MSG* pMsg)
{
    return pMsg != nullptr && pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_F1 && (pMsg->lParam & (1 << 30)) == 0 &&
           !IsKeyDown(VK_SHIFT) && !IsKeyDown(VK_CONTROL) && !IsKeyDown(VK_MENU);
}

// Either an open popup menu or a visible menu bar that itself holds the focus counts as active.
BOOL CZUVIFrameImpl::IsMenuActive() const
{
    if (CZUVIPopupMenu::GetCurrentMenu() != nullptr)
        return TRUE;
    return m_pMenuBar != nullptr && m_pMenuBar->GetSafeHwnd() != nullptr && m_pMenuBar->IsWindowVisible() &&
           ::GetFocus() == m_pMenuBar->GetSafeHwnd();
}

// --- keyboard -------------------------------------------------------------------------------------

BOOL CZUVIFrameImpl::ProcessKeyboard(int nKey, BOOL* pbProcessAccel)
{
    // Zero is what PreTranslateSysKeyOrMenu passes for a context menu message, which therefore is
    // never taken here.
    if (nKey == 0)
        return FALSE;
    // The open navigator takes every key: it moves its selection or closes.
    if (HWND hNavigator = GetWindowsNavigatorWnd())
    {
        // The key goes to the windows inside the popup, not to the popup itself, at every depth
        // but only to those with a permanent MFC object.
        CWnd::SendMessageToDescendants(hNavigator, WM_KEYDOWN, WPARAM(nKey), 0, TRUE, TRUE);
        return TRUE;
    }
    if (!m_pFrame->IsWindowEnabled())
        return FALSE;
    // The flag is written only from here on; the returns above leave it alone. A caller that reads
    // it must set it beforehand, as PreTranslateKeyDown does.
    if (pbProcessAccel != nullptr)
        *pbProcessAccel = TRUE;
    if (CZUVIPopupMenu* pMenu = CZUVIPopupMenu::GetCurrentMenu())
    {
        // While a menu is open, accelerators are off even where the key is not taken: FALSE
        // returned with this flag cleared becomes NoAccelerators in PreTranslateKeyDown.
        if (pbProcessAccel != nullptr)
            *pbProcessAccel = FALSE;
        const HWND hFocus = ::GetFocus();
        if (pMenu->IsFloaty())
        {
            // Typing outside a floating menu closes it, but Ctrl or Shift alone does not: for
            // Ctrl+B only the B closes it. Either way the key goes on to the window it was meant
            // for.
            if (nKey != VK_CONTROL && nKey != VK_SHIFT && !IsWindowOrChild(pMenu->GetSafeHwnd(), hFocus))
                pMenu->SendMessage(WM_CLOSE);
            return FALSE;
        }
        // A focused menu window gets the key by normal dispatch; sending it from here too would
        // deliver it twice.
        if (IsWindowOrChild(pMenu->GetSafeHwnd(), hFocus))
            return FALSE;
        // An edit box that drives the menu (the command search box) gets the key after the menu.
        const BOOL bKeyToEdit = pMenu->GetBarOption();
        pMenu->SendMessage(WM_KEYDOWN, WPARAM(nKey));
        // The key may have closed the menu or opened another, so pMenu is not used after the
        // message. The current menu is fetched again, and the bar option was read beforehand for
        // the same reason.
        CZUVIPopupMenu* pActive = CZUVIPopupMenu::GetCurrentMenu();
        // FALSE, which lets the key travel on to the edit box, needs all three: the option was
        // set, a menu is still open, and that menu reports the edit focus. Otherwise the menu has
        // used the key up.
        return !(bKeyToEdit && pActive != nullptr && pActive->HasEditFocus());
    }
    // The keys of an active detached frame pass the minimized main frame on their way.
    if (m_pFrame->IsIconic())
        return !::IsWindow(CZUVIMDIFrameWnd::GetActiveDetachedFrame());
    if (CZUVIToolBar::IsCustomizeMode())
        return FALSE;
    // A focused button switches accelerators off and also skips the key table lookup in the other
    // branch; the backstage view and the navigator below still see the key.
    if (HasFocusedToolbarButton())
    {
        if (pbProcessAccel != nullptr)
            *pbProcessAccel = FALSE;
    }
    else
    {
        const BYTE fVirt = CurrentAccelModifiers();
        CFrameWnd* pActive = m_pFrame->GetActiveFrame();
        // This frame is asked first, then the active child frame if it is a different one. A match
        // leaves before the backstage view or the navigator sees the key, with accelerators still
        // allowed, so the platform can translate it.
        if (CZUVIKeyboardManager::IsKeyHandled(WORD(nKey), fVirt, m_pFrame, TRUE) ||
            (pActive != nullptr && pActive != m_pFrame &&
             CZUVIKeyboardManager::IsKeyHandled(WORD(nKey), fVirt, pActive, FALSE)))
            return FALSE;
    }
    // The open backstage view takes the keys that its own windows did not: Esc closes it.
    if (m_pBackstageView != nullptr && m_pBackstageView->GetSafeHwnd() != nullptr)
    {
        m_pBackstageView->SendMessage(nKey == VK_ESCAPE ? WM_CLOSE : WM_KEYDOWN, WPARAM(nKey));
        return TRUE;
    }
    // Ctrl+Tab opens the navigator only while no separate next-window command is set; Shift
    // reverses the direction. For a frame that isn't MDI the call returns FALSE and the key passes
    // on.
    if (nKey == VK_TAB && IsKeyDown(VK_CONTROL) && m_bWindowsNavigatorEnabled && m_nNavigatorNextCommand == 0)
        return ShowWindowsNavigator(IsKeyDown(VK_SHIFT));
    return FALSE;
}

// Alt released without another key meanwhile moves the focus between the menu bar and the frame;
// F10 did so when it went down.
BOOL CZUVIFrameImpl::ProcessSysKeyUp(WPARAM wParam, LPARAM lParam)
{
    // An open popup makes the release count as taken even when the menu bar has no part in it.
    // Otherwise the default handling of a released Alt or F10 could start the system menu's
    // keyboard mode.
    const BOOL bPopupOpen = CZUVIPopupMenu::GetCurrentMenu() != nullptr;
    const BOOL bAlt = wParam == VK_MENU && m_bAltAlone;
    const BOOL bF10 = wParam == VK_F10 && !IsKeyDown(VK_CONTROL) && !IsKeyDown(VK_SHIFT);
    // The flag is read above and cleared on every release handled here, whichever key it was, so
    // one press of Alt can't count twice.
    m_bAltAlone = FALSE;
    if ((!bAlt && !bF10) || m_pMenuBar == nullptr || m_pMenuBar->GetSafeHwnd() == nullptr)
        return bPopupOpen;
    // Bit 29 is the context code of a system key message. Before Windows 8 a set bit stops the
    // release from showing or activating the menu bar, but still lets it move the focus back to
    // the frame.
    const BOOL bOldSystem = !ZUVIGlobalData.isWin8OrLater && (lParam & (1 << 29)) != 0;
    // Only Alt brings up a hidden menu bar; for F10 the result depends on the popup alone.
    if (!m_pMenuBar->IsWindowVisible())
        return (bAlt && !bOldSystem && ShowMenuBarOnDemand()) || bPopupOpen;
    // The release of F10 is swallowed, since going on would toggle the focus a second time and
    // undo what the press did.
    if (bF10)
        return TRUE;
    if (m_pMenuBar->IsKeyboardMode() || ::GetFocus() == m_pMenuBar->GetSafeHwnd())
        m_pFrame->SetFocus();
    else if (!bOldSystem)
        m_pMenuBar->ActivateByKeyboard();
    return TRUE;
}

// Cancels the button states of the toolbars whose top-level frame is this one; bars of other
// frames in the shared list keep theirs. Then the window under the cursor is told to cancel its
// mode.
void CZUVIFrameImpl::ResetToolbarsHotState()
{
    for (CZUVIToolBar* pToolBar : CZUVIToolBar::GetToolbarList())
    {
        if (pToolBar->GetSafeHwnd() == nullptr || pToolBar->GetTopLevelFrame() != m_pFrame)
            continue;
        for (int i = 0; i < pToolBar->GetButtonCount(); ++i)
        {
            if (CZUVIToolbarButton* pButton = pToolBar->GetButton(i))
                pButton->OnCancelMode();
        }
    }
    // With the left button held a drag may be under way, and WM_CANCELMODE would end its mouse
    // capture.
    if (IsKeyDown(VK_LBUTTON))
        return;
    CPoint ptCursor;
    ::GetCursorPos(&ptCursor);
    if (HWND hUnder = ::WindowFromPoint(ptCursor))
        ::SendMessageW(hUnder, WM_CANCELMODE, 0, 0);
}

// --- pre-translation ------------------------------------------------------------------------------

namespace frame_impl_input
{
// The halves are read as signed 16-bit numbers, because a monitor left of or above the primary one
// has negative coordinates: 0xFFF6 must become -10, not 65526.
CPoint MessagePoint(const MSG* pMsg)
{
    return CPoint(int(short(LOWORD(pMsg->lParam))), int(short(HIWORD(pMsg->lParam))));
}

// Client mouse messages count from the corner of the window in pMsg->hwnd, which may be a child
// deep inside the frame, so that window does the conversion and not the frame.
CPoint ClientMessagePointOnScreen(const MSG* pMsg)
{
    CPoint point = MessagePoint(pMsg);
    ::ClientToScreen(pMsg->hwnd, &point);
    return point;
}

CZUVIFrameImpl::PreTranslation TakenOr(BOOL bTaken)
{
    return bTaken ? CZUVIFrameImpl::PreTranslation::Taken : CZUVIFrameImpl::PreTranslation::ToPlatform;
}
}  // namespace frame_impl_input

// Keys are offered to the ribbon first and the menu bar second, before the switch sorts by
// message. Taken ends the message here, ToPlatform passes it on, and NoAccelerators, which only
// PreTranslateKeyDown returns, passes it on without accelerator translation.
CZUVIFrameImpl::PreTranslation CZUVIFrameImpl::PreTranslateFrameMessage(MSG* pMsg)
{
    using frame_impl_input::ClientMessagePointOnScreen;
    using frame_impl_input::TakenOr;
    if (ProcessRibbonKey(pMsg) || ProcessMenuBarKey(pMsg))
        return PreTranslation::Taken;
    switch (pMsg->message)
    {
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONUP:
    case WM_NCRBUTTONDOWN:
    case WM_NCRBUTTONUP:
    case WM_NCMBUTTONDOWN:
    case WM_NCMBUTTONUP:
        // Non-client messages already carry screen coordinates; converting them as in the client
        // cases below would shift the point.
        return TakenOr(ProcessMouseClick(pMsg->message, frame_impl_input::MessagePoint(pMsg), pMsg->hwnd));
    case WM_KEYDOWN:
        return PreTranslateKeyDown(pMsg);
    case WM_SYSKEYDOWN:
        // The window may be gone by the time its key gets here, and a key without a target is
        // taken rather than passed on.
        if (!::IsWindow(pMsg->hwnd))
            return PreTranslation::Taken;
        if (CZUVIPopupMenu::GetCurrentMenu() == nullptr)
            ResetToolbarsHotState();
        return PreTranslateSysKeyOrMenu(pMsg);
    case WM_CONTEXTMENU:
        return PreTranslateSysKeyOrMenu(pMsg);
    case WM_SYSKEYUP:
        return TakenOr(ProcessSysKeyUp(pMsg->wParam, pMsg->lParam));
    case WM_MOUSEMOVE:
        return TakenOr(ProcessMouseMove(ClientMessagePointOnScreen(pMsg)));
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
        // A click that closed the window it was meant for is taken too.
        return TakenOr(ProcessMouseClick(pMsg->message, ClientMessagePointOnScreen(pMsg), pMsg->hwnd) ||
                       !::IsWindow(pMsg->hwnd));
    case WM_MOUSEWHEEL:
        return TakenOr(ProcessMouseWheel(pMsg->wParam, pMsg->lParam));
    default:
        return PreTranslation::ToPlatform;
    }
}

CZUVIFrameImpl::PreTranslation CZUVIFrameImpl::PreTranslateKeyDown(const MSG* pMsg)
{
    BOOL bProcessAccel = TRUE;
    // A plain F1 skips ProcessKeyboard and reaches the platform with accelerators allowed, even
    // over an open menu. Shift+F1 or a repeated F1 is processed like other keys.
    if (!IsPlainF1Key(pMsg) && ProcessKeyboard(int(pMsg->wParam), &bProcessAccel))
        return PreTranslation::Taken;
    // Esc gets here only if no menu, navigator or backstage view took it. One press ends one
    // thing: full screen first, then a floating frame's drag, then a slider's drag.
    if (pMsg->wParam == VK_ESCAPE)
    {
        // In print preview Esc does not end full screen; it falls through to the checks below.
        if (IsFullScreen() && !IsPrintPreview())
        {
            SendFullScreenCommand();
            return PreTranslation::Taken;
        }
        // A floating frame being dragged never has the focus: the key reaches it from here.
        if (auto* pMiniFrame = DYNAMIC_DOWNCAST(CZUVIMiniFrameWnd, CWnd::GetCapture());
            pMiniFrame != nullptr && pMiniFrame->IsDragging())
        {
            pMiniFrame->CancelDragByEscape();
            return PreTranslation::Taken;
        }
        // DYNAMIC_DOWNCAST gives null for a null pointer, so the case where no window has the
        // capture needs no test of its own.
        if (CWnd* pCapture = CWnd::GetCapture(); DYNAMIC_DOWNCAST(CZUVISlider, pCapture) != nullptr)
        {
            pCapture->SendMessage(WM_CANCELMODE);
            return PreTranslation::Taken;
        }
    }
    return bProcessAccel ? PreTranslation::ToPlatform : PreTranslation::NoAccelerators;
}

CZUVIFrameImpl::PreTranslation CZUVIFrameImpl::PreTranslateSysKeyOrMenu(const MSG* pMsg)
{
    // With a popup open, Alt or F10 closes it instead of moving on to the menu bar. The message
    // check matters because this method also gets WM_CONTEXTMENU, whose wParam is a window handle
    // and not a key.
    if (CZUVIPopupMenu* pMenu = CZUVIPopupMenu::GetCurrentMenu();
        pMenu != nullptr && (pMsg->wParam == VK_MENU || pMsg->wParam == VK_F10) && pMsg->message == WM_SYSKEYDOWN)
    {
        if (pMenu->IsRibbonOwned())
            return PreTranslation::ToPlatform;
        CZUVIPopupMenu::CloseMenu(pMenu, TRUE);
        return PreTranslation::Taken;
    }
    // The handle in wParam of a WM_CONTEXTMENU must not be read as a key code, so 0 is passed and
    // ProcessKeyboard declines. No accelerator flag is asked for, so a system key that isn't taken
    // goes to the platform with accelerators allowed.
    const int nKey = pMsg->message == WM_CONTEXTMENU ? 0 : int(pMsg->wParam);
    return frame_impl_input::TakenOr(ProcessKeyboard(nKey));
}

// --- mouse ----------------------------------------------------------------------------------------

BOOL CZUVIFrameImpl::ProcessMouseClick(UINT message, CPoint ptScreen, HWND hWnd)
{
    // The steps run from the outermost mode inwards, and the first that takes the click ends the
    // chain. DeactivateMenuBarByClick is the exception: it changes state but never takes the
    // click.
    if (LeaveRibbonModesByClick(ptScreen) || CloseBackstageByClick(ptScreen, hWnd))
        return TRUE;
    DeactivateMenuBarByClick(message, hWnd);
    if (message == WM_LBUTTONDOWN && PassClickToHostingToolbar(ptScreen, hWnd))
        return TRUE;
    return ProcessPopupMenuClick(ptScreen, hWnd) || OpenSkinnedSystemMenu(message, ptScreen, hWnd);
}

BOOL CZUVIFrameImpl::LeaveRibbonModesByClick(CPoint ptScreen)
{
    CZUVIRibbonBar* pRibbon = m_pRibbonBar;
    if (pRibbon == nullptr || pRibbon->GetSafeHwnd() == nullptr || !pRibbon->IsWindowVisible())
        return FALSE;
    // Leaving key tip mode doesn't use up the click. The ribbon is told whether the click fell on
    // it, and the light box check still follows.
    if (pRibbon->GetKeyTipLevel() >= 0)
    {
        CRect rectRibbon;
        pRibbon->GetWindowRect(rectRibbon);
        pRibbon->LeaveKeyTipMode(rectRibbon.PtInRect(ptScreen));
    }
    // A click on a ribbon element ends the light box over the frame; one that refuses keeps the click.
    if (m_pLightBoxDialog == nullptr || !CZUVILightBoxDialog::IsPointOnRibbonElement(pRibbon, ptScreen))
        return FALSE;
    return !CloseLightBoxDialog(1);
}

void CZUVIFrameImpl::DeactivateMenuBarByClick(UINT message, HWND hWnd)
{
    if (m_pMenuBar == nullptr || m_pMenuBar->GetSafeHwnd() == nullptr)
        return;
    const HWND hBar = m_pMenuBar->GetSafeHwnd();
    // A menu opened from the bar has its own window, so the handle alone would make a click in it
    // look like one elsewhere. The bar's open menu button rules that out.
    const BOOL bElsewhere = hWnd != hBar && m_pMenuBar->FindOpenMenuButton() == nullptr;
    // A press on a window's non-client area hides a bar shown on demand even while one of its
    // menus is open; other clicks do so only when they fall elsewhere.
    if (message == WM_NCLBUTTONDOWN || bElsewhere)
        m_pMenuBar->HideShownOnDemand();
    if (bElsewhere && ::GetFocus() == hBar && !CZUVIToolBar::IsCustomizeMode())
        m_pMenuBar->Deactivate();
}

// A button with a window of its own would receive the press itself. In customize mode, or with Alt
// held, the press is handed to the toolbar instead, as if the button had no window.
BOOL CZUVIFrameImpl::PassClickToHostingToolbar(CPoint ptScreen, HWND hWnd)
{
    if (!CZUVIToolBar::IsCustomizeMode() && !IsKeyDown(VK_MENU))
        return FALSE;
    for (CZUVIToolBar* pToolBar : CZUVIToolBar::GetToolbarList())
    {
        if (pToolBar->GetSafeHwnd() == nullptr)
            continue;
        // The point is copied afresh for each toolbar, since the conversion overwrites it with
        // that bar's client coordinates.
        CPoint point = ptScreen;
        pToolBar->ScreenToClient(&point);
        const int nHit = pToolBar->HitTestButton(point);
        if (nHit < 0)
            continue;
        CZUVIToolbarButton* pButton = pToolBar->GetButton(nHit);
        // The first toolbar with a hit decides, and the search stops there. Unless the click was
        // aimed at the button's own window or a child of it, it goes its normal way.
        if (pButton == nullptr || !IsWindowOrChild(pButton->GetHwnd(), hWnd) || !pButton->Rect().PtInRect(point))
            return FALSE;
        pToolBar->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(point.x, point.y));
        return TRUE;
    }
    return FALSE;
}

BOOL CZUVIFrameImpl::OpenSkinnedSystemMenu(UINT message, CPoint ptScreen, HWND hWnd)
{
    if (message != WM_NCRBUTTONUP || hWnd != m_pFrame->GetSafeHwnd() || !IsSkinned() ||
        (m_pFrame->GetStyle() & WS_SYSMENU) == 0)
        return FALSE;
    // The message's own hit code isn't handed down to this method, so the frame is asked again
    // with the same screen point. Borders and other parts are left to the platform.
    const UINT nHit = UINT(m_pFrame->SendMessage(WM_NCHITTEST, 0, MAKELPARAM(ptScreen.x, ptScreen.y)));
    if (nHit != HTCAPTION && nHit != HTSYSMENU && nHit != HTMINBUTTON && nHit != HTMAXBUTTON && nHit != HTCLOSE)
        return FALSE;
    CMenu* pSysMenu = m_pFrame->GetSystemMenu(FALSE);
    if (pSysMenu == nullptr)
        return FALSE;
    // The frame's system menu keeps its item states between openings, so both items are enabled
    // before one is grayed: Maximize on a maximized frame, Restore on a normal one. A minimized
    // frame keeps both.
    const HMENU hMenu = pSysMenu->GetSafeHmenu();
    ::EnableMenuItem(hMenu, SC_MAXIMIZE, MF_BYCOMMAND | MF_ENABLED);
    ::EnableMenuItem(hMenu, SC_RESTORE, MF_BYCOMMAND | MF_ENABLED);
    if (m_pFrame->IsZoomed())
        ::EnableMenuItem(hMenu, SC_MAXIMIZE, MF_BYCOMMAND | MF_GRAYED);
    else if (!m_pFrame->IsIconic())
        ::EnableMenuItem(hMenu, SC_RESTORE, MF_BYCOMMAND | MF_GRAYED);
    // TPM_RETURNCMD makes the call return the chosen command instead of posting it. It must go out
    // as WM_SYSCOMMAND; 0 means the menu was dismissed, and the click counts as taken all the
    // same.
    const UINT nCommand = UINT(::TrackPopupMenu(hMenu, TPM_RIGHTBUTTON | TPM_RETURNCMD, ptScreen.x, ptScreen.y, 0,
                                                m_pFrame->GetSafeHwnd(), nullptr));
    if (nCommand != 0)
        m_pFrame->SendMessage(WM_SYSCOMMAND, nCommand);
    return TRUE;
}

BOOL CZUVIFrameImpl::ProcessPopupMenuClick(CPoint ptScreen, HWND hWnd)
{
    CZUVIPopupMenu* pMenu = CZUVIPopupMenu::GetCurrentMenu();
    if (pMenu == nullptr || CZUVIToolBar::IsCustomizeMode())
        return FALSE;
    // A hit inside the menu returns FALSE so the message reaches the menu's own window. The shadow
    // is drawn around the menu but isn't part of it, so a click there closes the menu.
    switch (pMenu->HitTest(ptScreen))
    {
    case CZUVIPopupMenu::HitRightShadow:
    case CZUVIPopupMenu::HitBottomShadow:
        return CloseMenusAndTakeFocus(*pMenu);
    case CZUVIPopupMenu::HitOutside:
        return ProcessClickOutsideMenu(*pMenu, ptScreen, hWnd);
    default:
        return FALSE;
    }
}

BOOL CZUVIFrameImpl::CloseMenusAndTakeFocus(CZUVIPopupMenu& menu)
{
    // A sub-menu's window takes its parents with it.
    menu.SendMessage(WM_CLOSE);
    m_pFrame->SetFocus();
    return TRUE;
}

BOOL CZUVIFrameImpl::ProcessClickOutsideMenu(CZUVIPopupMenu& menu, CPoint ptScreen, HWND hWnd)
{
    // The menu kept open beside this one takes over and gets the click.
    if (CZUVIPopupMenu* pSecond = CZUVIPopupMenu::GetSecondMenu();
        pSecond != nullptr && pSecond != &menu && WindowContains(*pSecond, ptScreen))
    {
        // The second-menu slot is emptied before the close, and the current menu is set after it.
        // Whatever closing does to the current menu, pSecond ends up in that place.
        CZUVIPopupMenu::SetSecondMenu(nullptr);
        menu.SendMessage(WM_CLOSE);
        CZUVIPopupMenu::m_pActivePopupMenu = pSecond;
        return FALSE;
    }
    // A click on the button that opened the menu closes it and goes no further.
    CRect rectButton;
    // The rectangle comes in the holder's client coordinates and is converted before the test.
    // Letting this click through would reach the same button and could open the menu again.
    CWnd* pHolder = menu.GetParentButtonRect(rectButton);
    if (pHolder != nullptr && pHolder->GetSafeHwnd() != nullptr)
    {
        pHolder->ClientToScreen(rectButton);
        if (rectButton.PtInRect(ptScreen))
        {
            CZUVIPopupMenu::CloseMenu(&menu, TRUE);
            return TRUE;
        }
    }
    // Outside a sub-menu, the menus it opened from decide: a click inside one of them is theirs.
    switch (ClassifyByParentMenus(menu, ptScreen))
    {
    case CZUVIPopupMenu::HitRightShadow:
    case CZUVIPopupMenu::HitBottomShadow:
        return CloseMenusAndTakeFocus(menu);
    case CZUVIPopupMenu::HitOutside:
        return CloseMenusForClickOutside(menu, ptScreen, hWnd);
    default:
        return FALSE;
    }
}

// Walks from the nearest parent up and returns the first answer other than outside. If a
// third-level menu is open and the click lands on the first menu's shadow, the shadow code comes
// back and the caller closes the menus.
int CZUVIFrameImpl::ClassifyByParentMenus(const CZUVIPopupMenu& menu, CPoint ptScreen)
{
    for (CZUVIPopupMenu* pParent = menu.GetParentMenu(); pParent != nullptr; pParent = pParent->GetParentMenu())
    {
        const int nHit = pParent->HitTest(ptScreen);
        if (nHit != CZUVIPopupMenu::HitOutside)
            return nHit;
    }
    return CZUVIPopupMenu::HitOutside;
}

BOOL CZUVIFrameImpl::CloseMenusForClickOutside(CZUVIPopupMenu& menu, CPoint ptScreen, HWND hWnd)
{
    // A menu opened on behalf of a control closes itself, and a mini toolbar may ask to stay.
    if (menu.GetBarOwnerItem() != nullptr)
        return FALSE;
    if (auto* pFloaty = DYNAMIC_DOWNCAST(CZUVIRibbonFloaty, &menu);
        pFloaty != nullptr && !pFloaty->IsClosedByOutsideClick())
        return FALSE;
    // Read before WM_CLOSE, since the menu object may not outlive the message.
    const BOOL bAllowsAnimation = menu.AllowsAnimation();
    menu.SendMessage(WM_CLOSE);
    // FocusOpeningBar may have put the focus on the toolbar that opened the menu; it goes back to
    // the frame, or later keys would still go to the bar.
    if (DYNAMIC_DOWNCAST(CZUVIToolBar, CWnd::GetFocus()) != nullptr)
        m_pFrame->SetFocus();
    // For a menu without animation the click is taken whenever a window lies under the point,
    // looked up after the close. For the others it passes on, unless it was aimed at a popup
    // menu's bar.
    if (!bAllowsAnimation)
        return ::WindowFromPoint(ptScreen) != nullptr;
    // The permanent lookup creates no temporary object, and a handle that the close destroyed just
    // finds nothing.
    return DYNAMIC_DOWNCAST(CZUVIPopupMenuBar, CWnd::FromHandlePermanent(hWnd)) != nullptr;
}

BOOL CZUVIFrameImpl::CloseBackstageByClick(CPoint ptScreen, HWND hWnd)
{
    CZUVIRibbonBar* pRibbon = m_pRibbonBar;
    // Only clicks aimed at the ribbon's window count; those inside the backstage view go to the
    // view.
    if (m_pBackstageView == nullptr || pRibbon == nullptr || pRibbon->GetSafeHwnd() == nullptr ||
        hWnd != pRibbon->GetSafeHwnd())
        return FALSE;
    CPoint point = ptScreen;
    pRibbon->ScreenToClient(&point);
    const CZUVIBaseRibbonElement* pHit = pRibbon->HitTest(point);
    // The caption's own buttons still minimise, maximise or close the frame behind the view.
    if (pHit == nullptr || pHit->IsKindOf(RUNTIME_CLASS(CZUVIRibbonCaptionButton)))
        return FALSE;
    // Passing on a click on the main button or the close button could open the view again, so it
    // is taken. A click on any other element closes the view and then still reaches that element.
    // The comparison is made before the close changes the ribbon.
    const BOOL bReopens = pHit == pRibbon->GetMainButton() || pHit == &pRibbon->GetBackstageCloseButton();
    pRibbon->CloseBackstageView();
    return bReopens;
}

// TRUE swallows the move, so windows behind an open menu don't react to the cursor. Moves over the
// menu, its parents, the second menu or the toolbar that opened the chain pass.
BOOL CZUVIFrameImpl::ProcessMouseMove(CPoint ptScreen)
{
    CZUVIPopupMenu* pMenu = CZUVIPopupMenu::GetCurrentMenu();
    if (pMenu == nullptr || CZUVIToolBar::IsCustomizeMode() || pMenu->IsFocusInside())
        return FALSE;
    if (const CZUVIPopupMenu* pSecond = CZUVIPopupMenu::GetSecondMenu();
        pSecond != nullptr && WindowContains(*pSecond, ptScreen))
        return FALSE;
    if (auto* pFloaty = DYNAMIC_DOWNCAST(CZUVIRibbonFloaty, pMenu);
        pFloaty != nullptr && !pFloaty->IsClosedByOutsideClick())
        return FALSE;
    for (const CZUVIPopupMenu* pShown = pMenu; pShown != nullptr; pShown = pShown->GetParentMenu())
    {
        if (WindowContains(*pShown, ptScreen))
            return FALSE;
    }
    CZUVIPopupMenu* pTop = pMenu;
    while (pTop->GetParentMenu() != nullptr)
        pTop = pTop->GetParentMenu();
    // Only the topmost menu knows the toolbar it was opened from, hence the climb. That bar still
    // gets moves so its other buttons can follow the cursor while the menu is open.
    const CZUVIToolBar* pOpener = pTop->GetParentToolBar();
    return pOpener == nullptr || !WindowContains(*pOpener, ptScreen);
}

BOOL CZUVIFrameImpl::ProcessMouseWheel(WPARAM wParam, LPARAM lParam)
{
    if (CZUVIPopupMenu* pMenu = CZUVIPopupMenu::GetCurrentMenu())
    {
        if (pMenu->IsScrollable())
            pMenu->SendMessage(WM_MOUSEWHEEL, wParam, lParam);
        // The mini toolbar goes when the user scrolls, unless it holds the focus.
        if (CZUVIRibbonFloaty* pFloaty = CZUVIRibbonFloaty::GetCurrent();
            pFloaty != nullptr && pFloaty->GetSafeHwnd() != nullptr &&
            !IsWindowOrChild(pFloaty->GetSafeHwnd(), ::GetFocus()))
            pFloaty->SendMessage(WM_CLOSE);
        // The wheel is taken while a menu is open even if the menu can't scroll, so nothing behind
        // it scrolls.
        return TRUE;
    }
    if (!m_pFrame->IsWindowEnabled())
        return FALSE;
    // The order decides who scrolls: the shared routing first, then an open backstage view, and
    // the ribbon last. The answer of the view or the ribbon says whether the message was used.
    if (ZUVIGlobalUtils.RouteMouseWheel(wParam, lParam))
        return TRUE;
    if (m_pBackstageView != nullptr && m_pBackstageView->GetSafeHwnd() != nullptr)
        return BOOL(m_pBackstageView->SendMessage(WM_MOUSEWHEEL, wParam, lParam));
    CZUVIRibbonBar* pRibbon = m_pRibbonBar;
    if (pRibbon == nullptr || pRibbon->GetSafeHwnd() == nullptr || !pRibbon->IsWindowVisible() ||
        pRibbon->IsFrameCaptionBar())
        return FALSE;
    return BOOL(pRibbon->SendMessage(WM_MOUSEWHEEL, wParam, lParam));
}

// --- popup menus ----------------------------------------------------------------------------------

namespace frame_popup_focus
{
// The bar that opens a top-level menu takes the focus while it is open, so the keys reach the
// menu; the bar remembers the window it took it from and gives it back after the choice.
void FocusOpeningBar(CZUVIPopupMenu& menu)
{
    // Submenus are skipped because the focus was settled when the top-level menu opened.
    if (menu.GetParentMenu() != nullptr)
        return;
    CZUVIToolBar* pBar = menu.GetParentToolBar();
    if (pBar == nullptr || pBar->GetSafeHwnd() == nullptr || DYNAMIC_DOWNCAST(CZUVIPopupMenuBar, pBar) != nullptr)
        return;
    if (!pBar->IsWindowVisible() || !pBar->IsWindowEnabled() || ::GetFocus() == pBar->GetSafeHwnd())
        return;
    pBar->SetFocus();
}
}  // namespace frame_popup_focus

BOOL CZUVIFrameImpl::OnShowPopupMenu(CZUVIPopupMenu* pMenuPopup)
{
    // FALSE here and below refuses the opening. No menu may appear while a pane is being docked
    // with the smart docking markers.
    if (m_pDockManager != nullptr && m_pDockManager->IsSmartDockingActive())
        return FALSE;
    // The menu makes itself the current one once its frame let it open.
    if (pMenuPopup == nullptr)
        return TRUE;
    if (!FillBarsPlaceholderMenu(*pMenuPopup) || !FillThemePlaceholderMenu(*pMenuPopup))
        return FALSE;
    // The add/remove menu is rebuilt on each opening. If no bar matches the number in its single
    // item, the bar is null and the menu opens as it stands.
    if (CZUVIToolBar* pBar = IsAddRemoveButtonsMenu(*pMenuPopup) ? FindAddRemoveButtonsBar(*pMenuPopup) : nullptr)
    {
        BuildAddRemoveButtonsMenu(*pMenuPopup, *pBar);
        DispatchShowCustomizeMenu(*pMenuPopup, *pBar);
        // The reset item goes in after DispatchShowCustomizeMenu, so that it follows whatever that
        // call inserted.
        AddResetToolbarItem(*pMenuPopup);
    }
    if (!CZUVIToolBar::IsCustomizeMode())
        frame_popup_focus::FocusOpeningBar(*pMenuPopup);
    return TRUE;
}

namespace
{
// A button's name in the customize menu: its text, else its command's name.
CString CustomizeItemText(const CZUVIToolbarButton& button)
{
    // Ids 0 and UINT(-1) name no command, so there is no name to load and the empty text is
    // returned.
    if (!button.m_strText.IsEmpty() || button.m_nID == 0 || button.m_nID == UINT(-1))
        return button.m_strText;
    return CZUVIToolbarButton::LoadCommandName(button.m_nID);
}
}  // namespace

void CZUVIFrameImpl::AddDefaultButtonsToCustomizeMenu(CZUVIPopupMenu& menu, CZUVIToolBar& bar)
{
    const CObList& defaults = bar.GetOrigResetButtons();
    int nIndex = 0;
    // The index moves on in the loop header, so skipped entries count too and nIndex stays a
    // position in the default list. With Cut, a separator and Paste, where Cut is still on the
    // bar, Paste gets index 2.
    for (POSITION pos = defaults.GetHeadPosition(); pos != nullptr; ++nIndex)
    {
        const auto* pDefault = static_cast<const CZUVIToolbarButton*>(defaults.GetNext(pos));
        if (pDefault->IsSeparator() || pDefault->m_nID == 0 || pDefault->m_nID == UINT(-1) ||
            bar.FindCommandIndex(pDefault->m_nID) >= 0)
            continue;
        // The separator that closed the button's group comes back with it.
        const auto* pNext = pos != nullptr ? static_cast<const CZUVIToolbarButton*>(defaults.GetAt(pos)) : nullptr;
        auto* pItem = new CZUVICustomizeMenuButton(pDefault->m_nID, nullptr, pDefault->GetActiveImage(),
                                                   CustomizeItemText(*pDefault));
        // The index refers to the default list, with FALSE for a button missing from the bar;
        // BuildAddRemoveButtonsMenu passes TRUE with a position on the bar itself.
        pItem->SetItem(nIndex, FALSE, pNext != nullptr && pNext->IsSeparator() ? pNext : nullptr);
        // A negative result means the menu did not accept the item, which then still belongs to
        // this code and must be deleted.
        if (menu.InsertItemAt(pItem) < 0)
            delete pItem;
    }
}

namespace
{
// The chevron whose customize menu lies two menus above this one, or null.
const CCustomizeButton* ChevronTwoMenusUp(const CZUVIPopupMenu& menu)
{
    const CZUVIPopupMenu* pParent = menu.GetParentMenu();
    const CZUVIPopupMenu* pCustomizeMenu = pParent != nullptr ? pParent->GetParentMenu() : nullptr;
    return pCustomizeMenu != nullptr ? DYNAMIC_DOWNCAST(CCustomizeButton, pCustomizeMenu->GetParentButton()) : nullptr;
}
}  // namespace

BOOL CZUVIFrameImpl::IsAddRemoveButtonsMenu(CZUVIPopupMenu& menu)
{
    if (ChevronTwoMenusUp(menu) == nullptr)
        return FALSE;
    // The parent menu can't be null here, because ChevronTwoMenusUp had to pass through it to find
    // the chevron.
    const CZUVIToolbarMenuButton* pOpener = menu.GetParentMenu()->GetParentButton();
    if (pOpener == nullptr)
        return TRUE;
    CString strAddRemove;
    {
        CZUVILocalResource local;
        strAddRemove.LoadString(IDS_ZUVI_ADD_REMOVE_BUTTONS);
    }
    // The caption only has to contain the library text, so extra characters around it don't
    // prevent a match.
    return pOpener->m_strText.Find(strAddRemove) >= 0;
}

CZUVIToolBar* CZUVIFrameImpl::FindAddRemoveButtonsBar(CZUVIPopupMenu& menu)
{
    const CCustomizeButton* pChevron = ChevronTwoMenusUp(menu);
    CZUVIToolBar* pChevronBar = pChevron != nullptr ? pChevron->GetParentToolbar() : nullptr;
    if (pChevronBar == nullptr)
        return nullptr;
    // The chevron named the bar by its control id, the popup's one item; the bar is the chevron's
    // own or one of its dock row.
    const CZUVIToolbarButton* pNamed = menu.GetItemAt(0);
    // The number must be read before BuildAddRemoveButtonsMenu removes the item that carries it.
    // Text such as "1200" gives 1200; a missing item or text without a leading number gives 0.
    const int nBarID = pNamed != nullptr ? _wtoi(pNamed->m_strText) : 0;
    if (pChevronBar->GetDlgCtrlID() == nBarID)
        return pChevronBar;
    const CZUVIDockBarRow* pRow = pChevronBar->GetDockBarRow();
    // A bar outside any dock row has a null row; the position then starts out null and the loop
    // body, which uses the row, never runs. The row can also hold bars that aren't toolbars, which
    // the cast skips.
    for (POSITION pos = pRow != nullptr ? pRow->GetBars().GetHeadPosition() : nullptr; pos != nullptr;)
    {
        auto* pBar = DYNAMIC_DOWNCAST(CZUVIToolBar, pRow->GetBars().GetNext(pos));
        if (pBar != nullptr && pBar->GetDlgCtrlID() == nBarID)
            return pBar;
    }
    return nullptr;
}

void CZUVIFrameImpl::BuildAddRemoveButtonsMenu(CZUVIPopupMenu& menu, CZUVIToolBar& bar)
{
    // The bar is stored once for the whole class, not in each item, so only one toolbar can be
    // edited through such a menu at a time.
    CZUVICustomizeMenuButton::SetCurrentToolbar(&bar);
    menu.GetMenuBar()->RemoveAllButtons();
    for (int i = 0; i < bar.GetButtonCount(); ++i)
    {
        const CZUVIToolbarButton* pButton = bar.GetButton(i);
        if (pButton->IsSeparator() || pButton->IsKindOf(RUNTIME_CLASS(CCustomizeButton)))
            continue;
        const BOOL bCommand = pButton->m_nID != 0 && pButton->m_nID != UINT(-1);
        auto* pItem = new CZUVICustomizeMenuButton(bCommand ? pButton->m_nID : CZUVICustomizeMenuButton::NoCommand,
                                                   nullptr, pButton->GetActiveImage(), CustomizeItemText(*pButton));
        // The index is the position on the bar, with separators counted though not listed: Cut,
        // separator, Paste gives items 0 and 2.
        pItem->SetItem(i, TRUE, nullptr);
        if (menu.InsertItemAt(pItem) < 0)
            delete pItem;
    }
}

void CZUVIFrameImpl::AddResetToolbarItem(CZUVIPopupMenu& menu)
{
    menu.InsertSeparatorAt();
    CString strReset;
    {
        CZUVILocalResource local;
        strReset.LoadString(IDS_ZUVI_RESET_TOOLBAR);
    }
    auto* pReset = new CZUVICustomizeMenuButton(CZUVICustomizeMenuButton::NoCommand, nullptr, -1, strReset);
    // A reserved index takes the place of a button position, so the item stands for the whole bar
    // and not for one button.
    pReset->SetItem(CZUVICustomizeMenuButton::ResetItemIndex, FALSE, nullptr);
    if (menu.InsertItemAt(pReset) < 0)
        delete pReset;
}

BOOL CZUVIFrameImpl::FillThemePlaceholderMenu(CZUVIPopupMenu& menu)
{
    CZUVIPopupMenuBar* pItems = menu.GetMenuBar();
    // TRUE means the menu may open unchanged: either no placeholder command is set or this menu
    // doesn't contain it.
    if (m_nThemeMenuCommand == 0 || pItems->FindCommandIndex(m_nThemeMenuCommand) < 0)
        return TRUE;
    // In customize mode a menu with the placeholder is refused, so its generated items can't be
    // edited as if they were the menu's own.
    if (CZUVIToolBar::IsCustomizeMode())
        return FALSE;
    auto* pApp = DYNAMIC_DOWNCAST(CZUVIWinApp, AfxGetApp());
    const HMENU hThemes = pApp != nullptr ? pApp->GetThemeMenu() : nullptr;
    if (hThemes == nullptr)
        return TRUE;
    // All items go, not just the placeholder, so the theme entries make up the whole menu. If
    // loading them fails, the menu is not opened.
    pItems->RemoveAllButtons();
    return pItems->LoadItemsFromMenu(hThemes, TRUE);
}

BOOL CZUVIFrameImpl::FillBarsPlaceholderMenu(CZUVIPopupMenu& menu)
{
    CZUVIPopupMenuBar* pItems = menu.GetMenuBar();
    if (m_nBarsMenuCommand == 0 || m_pDockManager == nullptr || pItems->FindCommandIndex(m_nBarsMenuCommand) < 0)
        return TRUE;
    if (CZUVIToolBar::IsCustomizeMode())
        return FALSE;
    CMenu bars;
    if (!bars.CreatePopupMenu())
        return FALSE;
    m_pDockManager->BuildBarsMenu(bars, m_bBarsMenuToolbarsOnly);
    pItems->RemoveAllButtons();
    // The result is held back so that the temporary menu is destroyed whether or not the items
    // loaded.
    const BOOL bLoaded = pItems->LoadItemsFromMenu(bars.GetSafeHmenu(), TRUE);
    bars.DestroyMenu();
    return bLoaded;
}

// --- panes and windows ----------------------------------------------------------------------------

BOOL CZUVIFrameImpl::CyclePaneFocus(BOOL bPrevious, CFrameWnd* pFrame)
{
    const HWND hFocus = ::GetFocus();
    if (m_pDockManager == nullptr || hFocus == nullptr || pFrame == nullptr)
        return FALSE;
    std::vector<CWnd*> candidates;
    CWnd* pView = pFrame->GetActiveView();
    // Slot 0 is the active view, or the frame if it has no view; visible docked panes follow in
    // the dock manager's order. That list is the focus ring.
    candidates.push_back(pView != nullptr ? pView : pFrame);
    const CObList& bars = m_pDockManager->GetBars();
    for (POSITION pos = bars.GetHeadPosition(); pos != nullptr;)
    {
        auto* pPane = DYNAMIC_DOWNCAST(CZUVIDockingControlBar, bars.GetNext(pos));
        if (pPane != nullptr && pPane->GetSafeHwnd() != nullptr && pPane->IsWindowVisible())
            candidates.push_back(pPane);
    }
    if (candidates.size() < 2)
        return FALSE;
    // The panes are asked first: the first candidate may be the frame itself, which holds them all.
    size_t nHolder = 0;
    // The loop stops before index 0, so nHolder staying 0 means no pane holds the focus. It also
    // keeps the unsigned counter from running below zero.
    for (size_t i = candidates.size() - 1; i > 0 && nHolder == 0; --i)
    {
        if (IsWindowOrChild(candidates[i]->GetSafeHwnd(), hFocus))
            nHolder = i;
    }
    // If the focus lies in none of the candidates, there is no place to step from and it stays
    // where it is.
    if (nHolder == 0 && !IsWindowOrChild(candidates[0]->GetSafeHwnd(), hFocus))
        return FALSE;
    const size_t nCount = candidates.size();
    // nCount is added before subtracting because the type is unsigned. With three candidates,
    // stepping back from 0 gives (0 + 3 - 1) % 3 = 2, and stepping forward from 2 gives 0.
    const size_t nNext = bPrevious ? (nHolder + nCount - 1) % nCount : (nHolder + 1) % nCount;
    candidates[nNext]->SetFocus();
    return TRUE;
}

// The navigator lists an MDI frame's children; a single-document frame has none to list. A
// detached MDI frame opens the navigator of the application's main frame.
BOOL CZUVIFrameImpl::ShowWindowsNavigator(BOOL bPrevious)
{
    auto* pMDIFrame = DYNAMIC_DOWNCAST(CZUVIMDIFrameWnd, m_pFrame);
    if (pMDIFrame == nullptr)
        return FALSE;
    if (m_bDetachedMDIFrame)
    {
        auto* pMainFrame = DYNAMIC_DOWNCAST(CZUVIMDIFrameWnd, AfxGetMainWnd());
        // Without the comparison, a detached frame that is itself the application's main window
        // would call itself endlessly.
        return pMainFrame != nullptr && pMainFrame != pMDIFrame &&
               pMainFrame->GetFrameImpl().ShowWindowsNavigator(bPrevious);
    }
    // The menu bar gives up the focus first, so that it isn't left in keyboard mode behind the
    // navigator.
    if (m_pMenuBar != nullptr && m_pMenuBar->GetSafeHwnd() != nullptr && ::GetFocus() == m_pMenuBar->GetSafeHwnd())
        m_pFrame->SetFocus();
    // A navigator that is already open counts as success, and its stored direction is left as it
    // was.
    if (GetWindowsNavigatorWnd() != nullptr)
        return TRUE;
    // The direction is stored before the window is created, because the navigator receives this
    // object during creation and may already need it.
    m_bNavigatorBackward = bPrevious;
    auto* pPopup = new CZUVIPopupWindow;
    pPopup->SetCornerRadius(7);
    pPopup->EnableShadow(TRUE);
    pPopup->SetTransparency(255);
    pPopup->SetAnimationType(CZUVIPopupWindow::AnimationNone);
    pPopup->SetSmallCaption(FALSE);
    pPopup->SetLargeCaptionFont(TRUE);
    pPopup->SetAutoCloseTime(0);
    pPopup->EnableCloseButton(FALSE);
    BOOL bCreated = FALSE;
    {
        CZUVILocalResource libraryResources;
        bCreated =
            pPopup->CreateFromTemplate(m_pFrame, IDD_ZUVI_WINDOWS_NAVIGATOR, nullptr,
                                       CPoint(CZUVIPopupWindow::PositionCentered, CZUVIPopupWindow::PositionCentered),
                                       RUNTIME_CLASS(CZUVIWindowsNavigator), this);
    }
    // A popup that failed to create has deleted itself.
    if (!bCreated)
        return FALSE;
    // Only the handle is kept, not the object. Later calls go through GetWindowsNavigatorWnd, so
    // the pointer isn't needed after this.
    m_hWndNavigator = pPopup->GetSafeHwnd();
    return TRUE;
}

void CZUVIFrameImpl::CloseWindowsNavigator()
{
    // The navigator may have closed by itself already; the stored handle is cleared in either
    // case.
    if (HWND hNavigator = GetWindowsNavigatorWnd())
        ::DestroyWindow(hNavigator);
    m_hWndNavigator = nullptr;
}

BOOL CZUVIFrameImpl::ProcessRibbonKey(const MSG* pMsg)
{
    // A ribbon that serves only as the frame's caption has no part in keyboard handling, like one
    // that is missing or hidden.
    if (m_pRibbonBar == nullptr || m_pRibbonBar->GetSafeHwnd() == nullptr || !m_pRibbonBar->IsWindowVisible() ||
        m_pRibbonBar->IsFrameCaptionBar())
        return FALSE;
    const UINT nKey = UINT(pMsg->wParam);
    const BOOL bAltHeld = (pMsg->lParam & (1 << 29)) != 0;
    switch (pMsg->message)
    {
    case WM_SYSKEYDOWN:
        if (m_pRibbonBar->OnSysKeyDown(m_pFrame, pMsg->wParam, pMsg->lParam))
            return TRUE;
        // With Alt held, a second key is tried as a key tip, so Alt+H offers H. Alt and F10
        // themselves are left out, since OnSysKeyDown has just had its chance at them.
        return nKey != VK_MENU && nKey != VK_F10 && bAltHeld && m_pRibbonBar->ProcessKeyTipKey(nKey);
    case WM_SYSKEYUP:
        return m_pRibbonBar->OnSysKeyUp(m_pFrame, pMsg->wParam, pMsg->lParam);
    case WM_KEYDOWN:
        // Bit 30 filters out auto-repeat, so holding Ctrl+F1 minimizes or restores the ribbon once
        // instead of flipping it back and forth.
        if (nKey == VK_F1 && IsKeyDown(VK_CONTROL) && (pMsg->lParam & (1 << 30)) == 0 &&
            m_pRibbonBar->GetActiveCategory() != nullptr)
        {
            m_pRibbonBar->ToggleMinimize();
            return TRUE;
        }
        // With Ctrl held as well as Alt, a key arrives as WM_KEYDOWN and not as a system key, so
        // the state of Alt is read from the keyboard.
        return IsKeyDown(VK_MENU) && m_pRibbonBar->ProcessKeyTipKey(nKey);
    default:
        return FALSE;
    }
}
