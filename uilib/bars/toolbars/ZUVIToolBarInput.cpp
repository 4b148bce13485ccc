// The toolbar's mouse and keyboard handling outside customization: the hot, pressed and
// highlighted buttons, sending commands, the status-bar prompt, handing an open menu from one menu
// button to the next, mnemonics, giving the focus back, and the thread mouse hook that keeps hot
// tracking alive while a popup menu holds the mouse.
#include "uilib/bars/toolbars/ZUVIToolBar.h"

#include "uilib/bars/menus/ZUVIPopupMenu.h"
#include "uilib/bars/menus/ZUVIPopupMenuBar.h"
#include "uilib/bars/buttons/ZUVIToolbarButton.h"
#include "uilib/bars/menubuttons/ZUVIToolbarMenuButton.h"
#include "uilib/bars/managers/ZUVIUserToolsManager.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"

#include <cwctype>

// Both statics are shared by all the toolbars. The handle doubles as the "hook installed" flag:
// while it is set, prompts are not changed and mouse-leave messages are ignored. The pointer below
// holds the bar the hook last found under the mouse, so that the next move can tell which bar was
// left.
HHOOK CZUVIToolBar::s_hookMouse = nullptr;
CZUVIToolBar* CZUVIToolBar::s_pLastHookedToolbar = nullptr;

namespace toolbar_input
{
// The framework's idle status-bar prompt.
constexpr UINT kIdlePrompt = 0xE001;
// Both ends belong to the range. The prompt and the help id each take the offset from the first
// value shifted right by 4, so 0xF010 gives 1.
constexpr UINT kSysCommandFirst = 0xF000;
constexpr UINT kSysCommandLast = 0xF1EF;
// The accessibility hover timer of menu-mode bars.
constexpr UINT_PTR kAccHoverTimer = 20;
// A button that draws a menu arrow waits for the longer delay below before it is announced, other
// buttons for this one.
constexpr UINT kAccHoverMs = 500;
constexpr UINT kAccHoverMenuMs = 1300;
constexpr WORD kKeyHome = 0x24;

// Neither 0 nor UINT(-1) names a command. ReleaseButtonAt starts with 0 and fills the id in only
// for an enabled button, so this test also stops a disabled one from sending anything.
BOOL IsRealCommand(UINT nID)
{
    return nID != 0 && nID != UINT(-1);
}

BOOL IsSysCommand(UINT nID)
{
    return nID >= kSysCommandFirst && nID <= kSysCommandLast;
}

// Switches the popup menus' animation off for a scope: menus that follow one another open at once.
class CNoMenuAnimation
{
public:
    // The kind in force is read before the body replaces it, so scopes may nest: an inner one
    // saves and restores NoAnimation, and the outermost brings the real kind back. ProcessMnemonic
    // can hold one while SwitchOpenMenu makes another.
    CNoMenuAnimation() : m_nSaved(CZUVIPopupMenu::GetStoredAnimationKind())
    {
        CZUVIPopupMenu::SetAnimationKind(CZUVIPopupMenu::NoAnimation);
    }
    ~CNoMenuAnimation() { CZUVIPopupMenu::SetAnimationKind(m_nSaved); }
    // A copy would restore the saved kind a second time, perhaps after someone else had changed
    // it.
    CNoMenuAnimation(const CNoMenuAnimation&) = delete;
    CNoMenuAnimation& operator=(const CNoMenuAnimation&) = delete;

private:
    int m_nSaved;
};

// Acts as if Home had been pressed in the menu just opened from the keyboard. The key is sent, not
// posted, so the popup has handled it on return; a popup without a window is skipped.
void SendHomeKey(CZUVIToolbarMenuButton* pMenuButton)
{
    CZUVIPopupMenu* pPopup = pMenuButton->GetPopupMenu();
    if (pPopup != nullptr && pPopup->GetSafeHwnd() != nullptr)
        pPopup->SendMessage(WM_KEYDOWN, kKeyHome);
}
}  // namespace toolbar_input

namespace input = toolbar_input;

// --- helpers ---------------------------------------------------------------------------------------

CWnd* CZUVIToolBar::GetOwnerOrParent() const
{
    // The owner, when there is one, comes before the parent as receiver of commands and prompts.
    // The result may be null, so callers test it.
    CWnd* pOwner = GetOwner();
    return pOwner != nullptr ? pOwner : GetParent();
}

// Returns the first menu button whose menu is open. The index counts all buttons, not just menu
// buttons, so it fits GetButton: a plain button, a closed menu button and an open one give 2.
// Without an open menu the result is null and the index -1.
CZUVIToolbarMenuButton* CZUVIToolBar::FindOpenMenuButton(int* pIndex) const
{
    int nIndex = 0;
    for (POSITION pos = m_Buttons.GetHeadPosition(); pos != nullptr; ++nIndex)
    {
        auto* pMenuButton = DYNAMIC_DOWNCAST(CZUVIToolbarMenuButton, m_Buttons.GetNext(pos));
        if (pMenuButton != nullptr && pMenuButton->IsMenuOpen())
        {
            if (pIndex != nullptr)
                *pIndex = nIndex;
            return pMenuButton;
        }
    }
    if (pIndex != nullptr)
        *pIndex = -1;
    return nullptr;
}

BOOL CZUVIToolBar::OpenMenuBlocksNavigation() const
{
    const CZUVIToolbarMenuButton* pOpen = FindOpenMenuButton();
    return pOpen != nullptr && pOpen->BlocksMenuNavigation();
}

void CZUVIToolBar::RestoreIdlePrompt()
{
    CWnd* pTarget = GetOwnerOrParent();
    if (pTarget != nullptr)
        pTarget->SendMessage(WM_SETMESSAGESTRING, input::kIdlePrompt);
}

// The id goes into the low word and the notification code into the high word. The message is sent,
// so the command has run by the time this returns and may have destroyed the bar; ReleaseButtonAt
// checks for that afterwards.
void CZUVIToolBar::SendCommandToOwner(UINT nID, UINT nCode, LPARAM lParam)
{
    CWnd* pTarget = GetOwnerOrParent();
    if (pTarget != nullptr)
        pTarget->SendMessage(WM_COMMAND, MAKEWPARAM(nID, nCode), lParam);
}

void CZUVIToolBar::AnnounceAccFocus(int nIndex, BOOL bStateChanged)
{
    // Accessibility child ids start at 1 and here count visible buttons; 0 would mean the bar
    // itself, so an ordinal of 0 or less is not announced.
    const int nOrdinal = GetVisibleOrdinal(nIndex);
    if (nOrdinal <= 0)
        return;
    if (bStateChanged)
        ZUVIGlobalData.NotifyWinEvent(EVENT_OBJECT_STATECHANGE, m_hWnd, OBJID_CLIENT, nOrdinal);
    ZUVIGlobalData.NotifyWinEvent(EVENT_OBJECT_FOCUS, m_hWnd, OBJID_CLIENT, nOrdinal);
}

// SetCapture returns the window that held the mouse before, which GiveCaptureBack needs in order
// to return it.
void CZUVIToolBar::TakeCaptureFromOthers()
{
    m_pWndLastCapture = SetCapture();
}

void CZUVIToolBar::GiveCaptureBack()
{
    // The capture is released only when this bar still holds it, since another window may have
    // taken it meanwhile. The remembered window is cleared before it gets the capture back, so it
    // is handed back just once.
    if (::GetCapture() == m_hWnd)
        ::ReleaseCapture();
    CWnd* pLastCapture = m_pWndLastCapture;
    m_pWndLastCapture = nullptr;
    if (pLastCapture != nullptr && ::IsWindow(pLastCapture->GetSafeHwnd()))
        pLastCapture->SetCapture();
}

// Changes only the pressed bit and leaves the others alone. SetButtonStyle is skipped when the bit
// already has the wanted value, and an index without a button is ignored.
void CZUVIToolBar::SetPressedLook(int nIndex, BOOL bPressed)
{
    CZUVIToolbarButton* pButton = GetButton(nIndex);
    if (pButton == nullptr)
        return;
    const UINT nStyle = pButton->m_nStyle;
    const UINT nNewStyle =
        bPressed ? nStyle | CZUVIToolbarButton::StatePressed : nStyle & ~CZUVIToolbarButton::StatePressed;
    if (nNewStyle != nStyle)
        SetButtonStyle(nIndex, nNewStyle);
}

// --- pressing and releasing ------------------------------------------------------------------------

void CZUVIToolBar::OnLButtonDown(UINT nFlags, CPoint point)
{
    // The customization handler gets the press first, and only on an unlocked bar; when it
    // declines, the press goes on as a normal one.
    if (IsCustomizeMode() && !m_bLocked && OnCustomizePress(nFlags, point))
        return;
    PressButtonAt(nFlags, point);
}

// A bar hosted in another control bar passes the focus to that bar on a click. During
// customization the focus stays where it is.
void CZUVIToolBar::TakeFocusForParentBar()
{
    CWnd* pParent = GetParent();
    if (!IsCustomizeMode() && pParent != nullptr && pParent->IsKindOf(RUNTIME_CLASS(CZUVIBaseControlBar)))
        pParent->SetFocus();
}

void CZUVIToolBar::PressButtonAt(UINT nFlags, CPoint point)
{
    // Starts a press. A button whose OnClick returns FALSE stays pressed under mouse capture until
    // ReleaseButtonAt finishes it; TRUE means the click is already dealt with, so the pressed
    // state is undone here. A press beside the buttons goes to the base class.
    const int nIndex = HitTestButton(point);
    TakeFocusForParentBar();
    if (nIndex < 0)
    {
        m_iButtonCapture = -1;
        if (CanFloat())
            ::SetCursor(::LoadCursor(nullptr, IDC_SIZEALL));
        CZUVIBaseToolBar::OnLButtonDown(nFlags, point);
        return;
    }

    m_iButtonCapture = nIndex;
    // The state is refreshed before the disabled test below, so that the test judges the command
    // as it is now and not as it was at the last idle update.
    UpdateButtonCmdUI(nIndex);
    CZUVIToolbarButton* pButton = GetButton(nIndex);
    if (pButton == nullptr || (pButton->m_nStyle & CZUVIToolbarButton::StateDisabled) != 0)
    {
        m_iButtonCapture = -1;
        return;
    }

    pButton->m_nStyle |= CZUVIToolbarButton::StatePressed;
    RedrawButton(nIndex);
    UpdateWindow();
    ShowCommandMessage(pButton->m_nID);

    // The click can destroy the bar, after which its members must not be read. The handle is
    // therefore copied first and tested once OnClick returns.
    const HWND hWnd = m_hWnd;
    const BOOL bMenuWasOpen = pButton->IsMenuOpen();
    if (!pButton->OnClick(this, FALSE))
    {
        TakeCaptureFromOthers();
        return;
    }
    if (!::IsWindow(hWnd))
        return;
    // The click may have removed the button from the bar.
    const BOOL bStillThere = FindButtonIndex(pButton) >= 0;
    if (bStillThere)
        pButton->m_nStyle &= ~CZUVIToolbarButton::StatePressed;
    m_iButtonCapture = -1;
    m_iHot = -1;
    SetHotButton(-1);
    RedrawButton(nIndex);
    // Accessibility hears of a state change only when the click really opened or closed the menu.
    if (bStillThere && pButton->IsMenuOpen() != bMenuWasOpen)
        AnnounceAccFocus(FindButtonIndex(pButton), TRUE);
}

void CZUVIToolBar::OnLButtonUp(UINT nFlags, CPoint point)
{
    if (IsCustomizeMode() && !m_bLocked && OnCustomizeRelease(point))
        return;
    // A release with no button held and none under the pointer goes to the base class, just as
    // PressButtonAt passes on a press beside the buttons.
    if (m_iButtonCapture < 0 && HitTestButton(point) < 0)
    {
        CZUVIBaseToolBar::OnLButtonUp(nFlags, point);
        return;
    }
    ReleaseButtonAt(point);
}

void CZUVIToolBar::ReleaseButtonAt(CPoint point)
{
    // Ends a press. The command runs in the middle and may destroy or rearrange anything, so the
    // button's final style is worked out before it and applied after it, if the button is still in
    // place. A release away from the pressed button only cancels the press.
    GiveCaptureBack();
    m_iHot = HitTestButton(point);

    const int nPressed = m_iButtonCapture;
    CZUVIToolbarButton* pButton = GetButton(nPressed);
    const BOOL bOverPressed = pButton != nullptr && m_iHot == nPressed;
    UINT nID = 0;
    UINT nNewStyle = pButton != nullptr ? pButton->m_nStyle : 0;
    if (bOverPressed)
    {
        // The command may have become disabled while the mouse was held. The state is refreshed
        // and, if disabled, nID stays 0, so no command is sent and the press ends as cancelled.
        UpdateButtonCmdUI(nPressed);
        nNewStyle = pButton->m_nStyle;
        if ((nNewStyle & CZUVIToolbarButton::StateDisabled) == 0)
        {
            nID = pButton->m_nID;
            nNewStyle = ToggledCheckStyle(nNewStyle);
        }
    }
    nNewStyle &= ~CZUVIToolbarButton::StatePressed;

    if (!IsMouseHookInstalled())
        RestoreIdlePrompt();
    m_iButtonCapture = -1;
    m_iHot = -1;
    // The menu the press opened keeps the focus on this bar until it closes.
    if (FindOpenMenuButton() == nullptr)
        RestoreFocus();

    const HWND hWnd = m_hWnd;
    // OnMenuItemChosen is asked first, even when the id is 0, and TRUE means it has taken the
    // click. It may also destroy the bar, which is why the other branch tests the window before
    // touching the button.
    if (bOverPressed && !OnMenuItemChosen(pButton) && input::IsRealCommand(nID))
    {
        RedrawButton(nPressed);
        UpdateWindow();
        CountCommandUse(nID);
        // A user tool gets the id first. OnClickUp is called whether or not a tool ran, and the
        // owner receives the command only when neither took it.
        const BOOL bRunByTool = g_pUserToolsManager != nullptr && g_pUserToolsManager->InvokeTool(nID);
        if (!pButton->OnClickUp() && !bRunByTool)
            SendCommandToOwner(nID);
    }
    else if (::IsWindow(hWnd) && FindButtonIndex(pButton) >= 0)
    {
        pButton->OnPressCancelled();
    }

    // The command may have destroyed the bar, or removed or moved the button.
    if (!::IsWindow(hWnd))
        return;
    // The index must be unchanged too: if the button had moved, the saved style would land on
    // whichever button now has its old place.
    if (pButton != nullptr && FindButtonIndex(pButton) == nPressed)
    {
        SetButtonStyle(nPressed, nNewStyle);
        UpdateButtonCmdUI(nPressed);
        RedrawButton(nPressed);
        UpdateWindow();
    }
    // The pointer may not have moved since the last tracking, and TrackHotButton ignores a
    // repeated point. The impossible position makes it look again, so the button under the mouse
    // becomes hot at once.
    m_ptLastMouse = CPoint(-1, -1);
    TrackHotButton(point);
}

UINT CZUVIToolBar::ToggledCheckStyle(UINT nStyle)
{
    // Styles without this bit come back unchanged. For the rest the indeterminate bit is dropped
    // and the check flipped, so indeterminate and unchecked becomes checked, and checked becomes
    // unchecked.
    constexpr UINT kCheckBox = 0x2;
    if ((nStyle & kCheckBox) == 0)
        return nStyle;
    if ((nStyle & CZUVIToolbarButton::StateIndeterminate) != 0)
        nStyle &= ~CZUVIToolbarButton::StateIndeterminate;
    return nStyle ^ CZUVIToolbarButton::StateChecked;
}

void CZUVIToolBar::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    const int nIndex = HitTestButton(point);
    CZUVIToolbarButton* pButton = GetButton(nIndex);
    if (pButton == nullptr)
    {
        CZUVIBaseToolBar::OnLButtonDblClk(nFlags, point);
        return;
    }
    // Windows sends the double-click message in place of the second press, so it is passed on as a
    // press too; otherwise every second click of a fast series would be lost. The MDI system menu
    // button is left out and gets only OnDblClk.
    pButton->OnDblClk(this);
    if (!IsMDISystemMenuButton(pButton))
        OnLButtonDown(nFlags, point);
}

// Compares the runtime class name, which spares this file the class's header. Only that exact
// class matches; a class derived from it does not.
BOOL CZUVIToolBar::IsMDISystemMenuButton(const CZUVIToolbarButton* pButton) const
{
    const CRuntimeClass* pClass = pButton->GetRuntimeClass();
    return pClass != nullptr && lstrcmpA(pClass->m_lpszClassName, "CZUVIToolbarSystemMenuButton") == 0;
}

void CZUVIToolBar::OnRButtonDown(UINT nFlags, CPoint point)
{
    CZUVIBaseToolBar::OnRButtonDown(nFlags, point);
    TakeFocusForParentBar();
}

// --- hot tracking ----------------------------------------------------------------------------------

void CZUVIToolBar::OnMouseMove(UINT nFlags, CPoint point)
{
    if (IsCustomizeMode() && !m_bLocked)
        OnCustomizeMouseMove(point);
    else
        TrackHotButton(point);
    CZUVIBaseToolBar::OnMouseMove(nFlags, point);
}

void CZUVIToolBar::TrackHotButton(CPoint point)
{
    // Windows also sends mouse moves when the pointer stands still, for example when a window
    // appears under it. Skipping a repeated point keeps those from taking the hot state away from
    // a button chosen with the keyboard.
    if (point == m_ptLastMouse)
        return;
    m_ptLastMouse = point;

    const int nHit = HitTestButton(point);
    CZUVIToolbarMenuButton* pOpen = FindOpenMenuButton();
    // An open menu moves only between menu buttons.
    if (nHit != m_iHot && nHit >= 0 && pOpen != nullptr &&
        !GetButton(nHit)->IsKindOf(RUNTIME_CLASS(CZUVIToolbarMenuButton)))
        return;

    const int nOldHot = m_iHot;
    m_iHot = nHit;
    // While the bar remembers a focus window and does not have the focus itself, moving off the
    // buttons leaves the old button hot.
    if (m_bRememberFocus && nHit < 0 && ::GetFocus() != m_hWnd)
    {
        m_iHot = nOldHot;
        return;
    }
    if (pOpen != nullptr && pOpen->BlocksMenuNavigation())
        return;

    // A separator does not become hot, and a disabled button does so only in palette mode. nHit
    // still holds the button really under the mouse, which the accessibility step below needs.
    const CZUVIToolbarButton* pHot = GetButton(m_iHot);
    if (pHot != nullptr &&
        (pHot->IsSeparator() || ((pHot->m_nStyle & CZUVIToolbarButton::StateDisabled) != 0 && !IsPaletteMode())))
        m_iHot = -1;

    // A menu item that may not become hot would otherwise stay silent for a screen reader. It gets
    // its own hover timer, started once for each new item.
    if (m_bMenuMode && ZUVIGlobalData.accessibilityEnabled && m_iHot < 0 && nHit >= 0 && nHit != m_iAccHotItem)
    {
        m_iAccHotItem = nHit;
        SetTimer(input::kAccHoverTimer, input::kAccHoverMs, nullptr);
    }

    RequestLeaveTracking();
    if (m_iHot != nOldHot)
        OnHotButtonChanged(nOldHot);
}

void CZUVIToolBar::RequestLeaveTracking()
{
    // TrackMouseEvent gives one leave message per request. The flag avoids asking on every move,
    // and OnMouseLeave and ForgetHotButton clear it so that the next move asks again.
    if (m_bTracked)
        return;
    TRACKMOUSEEVENT track{sizeof(TRACKMOUSEEVENT), TME_LEAVE, m_hWnd, HOVER_DEFAULT};
    m_bTracked = ::TrackMouseEvent(&track);
}

void CZUVIToolBar::OnHotButtonChanged(int nOldHot)
{
    // Brings the prompt, the pressed look, the painting, accessibility and the highlight into line
    // with the new m_iHot. While one button is held, the others do not show their prompts, except
    // in menu mode, where the selection moves on with the mouse.
    const BOOL bOtherPressed = m_iButtonCapture >= 0 && m_iButtonCapture != m_iHot && !m_bMenuMode;
    if (m_iHot < 0 || bOtherPressed)
    {
        const BOOL bNothingPressed = m_iButtonCapture < 0 || (m_bMenuMode && m_iHot < 0);
        if (bNothingPressed && !IsMouseHookInstalled())
            RestoreIdlePrompt();
    }
    else
    {
        ShowCommandMessage(GetButton(m_iHot)->m_nID);
    }

    // The held button looks pressed only while the pointer is over it, which shows whether letting
    // go now would run its command.
    if (m_iButtonCapture >= 0)
        SetPressedLook(m_iButtonCapture, m_iHot == m_iButtonCapture);

    BOOL bRepainted = FALSE;
    for (const int nIndex : {nOldHot, m_iHot})
    {
        // Outside menu mode a held button is the only one repainted, because the others do not
        // react until the release. The index may be -1 on either side and is then skipped.
        if (nIndex >= 0 && (m_bMenuMode || m_iButtonCapture < 0 || nIndex == m_iButtonCapture))
            bRepainted = RedrawButton(nIndex) != nullptr || bRepainted;
    }

    if (m_bMenuMode && ZUVIGlobalData.accessibilityEnabled)
    {
        const auto* pMenuButton = DYNAMIC_DOWNCAST(CZUVIToolbarMenuButton, GetButton(m_iHot));
        const BOOL bSubMenu = pMenuButton != nullptr && pMenuButton->IsDrawArrow();
        if (m_iHot >= 0)
            m_iAccHotItem = m_iHot;
        // Setting a timer with the same id restarts it, so when the mouse sweeps over several
        // items only the one it rests on is announced.
        SetTimer(input::kAccHoverTimer, bSubMenu ? input::kAccHoverMenuMs : input::kAccHoverMs, nullptr);
    }
    SetHotButton(m_iHot);
    if (bRepainted)
        UpdateWindow();
}

void CZUVIToolBar::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent != input::kAccHoverTimer || !m_bMenuMode)
    {
        CZUVIBaseToolBar::OnTimer(nIDEvent);
        return;
    }
    // The timer works as a single shot. The item is announced only if the pointer still rests on
    // the button that started it.
    KillTimer(input::kAccHoverTimer);
    CPoint point;
    ::GetCursorPos(&point);
    ScreenToClient(&point);
    if (m_iAccHotItem >= 0 && HitTestButton(point) == m_iAccHotItem)
        NotifyAccFocus(m_iAccHotItem);
}

void CZUVIToolBar::OnMouseLeave()
{
    // While the hook is installed, OnHookedMouseMove notices when a bar is left. In menu mode an
    // open menu keeps its button hot although the mouse has moved into the popup.
    if (IsMouseHookInstalled() || (m_bMenuMode && !IsCustomizeMode() && FindOpenMenuButton() != nullptr))
        return;
    m_bTracked = FALSE;
    m_ptLastMouse = CPoint(-1, -1);
    if (m_iHot < 0)
    {
        RestoreIdlePrompt();
        return;
    }
    // On a bar that has the focus the hot button marks the keyboard position, so the mouse leaving
    // must not clear it.
    if (IsActiveBar() || DefaultFalseQuery())
        return;

    const int nOldHot = m_iHot;
    m_iHot = -1;
    SetHotButton(-1);
    CZUVIToolbarButton* pOld = RedrawButton(nOldHot);
    if (pOld == nullptr || !pOld->IsMenuOpen())
        RestoreIdlePrompt();
}

BOOL CZUVIToolBar::IsActiveBar() const
{
    const HWND hFocus = ::GetFocus();
    if (hFocus == m_hWnd)
        return TRUE;
    // For a tabbed bar the focus may sit on the window that holds the tabs, so the test goes two
    // levels up: the parent is the tab window and its parent is the one compared.
    if (!IsTabbed())
        return FALSE;
    const CWnd* pTabWnd = GetParent();
    return pTabWnd != nullptr && pTabWnd->GetParent() != nullptr && hFocus == pTabWnd->GetParent()->GetSafeHwnd();
}

// --- cancelling, focus and context menu ------------------------------------------------------------

void CZUVIToolBar::OnCancelMode()
{
    CZUVIBaseToolBar::OnCancelMode();
    CancelPressAndTracking();
}

void CZUVIToolBar::SetHelpMode(BOOL bOn)
{
    // Only turning help mode on has an effect: each bar with a window drops its press and hot
    // button, so none stays half pressed while the user picks a help topic.
    if (!bOn)
        return;
    for (CZUVIToolBar* pToolBar : s_toolbars)
    {
        if (pToolBar->GetSafeHwnd() != nullptr)
            pToolBar->CancelPressAndTracking();
    }
}

void CZUVIToolBar::CancelPressAndTracking()
{
    // Takes the bar back to nothing pressed, hot or highlighted, for cancel mode, help and Escape
    // alike. The capture is given back only if this bar holds it. Then each button hears
    // OnCancelMode, the same call SwitchOpenMenu uses to close a menu.
    if (m_bStretchButton)
        EndButtonResize();
    if (CZUVIToolbarButton* pPressed = GetButton(m_iButtonCapture))
    {
        pPressed->m_nStyle &= ~CZUVIToolbarButton::StatePressed;
        if (::GetCapture() == m_hWnd)
            GiveCaptureBack();
    }
    m_iButtonCapture = -1;
    m_iHot = -1;
    SetHotButton(-1);
    for (POSITION pos = m_Buttons.GetHeadPosition(); pos != nullptr;)
        static_cast<CZUVIToolbarButton*>(m_Buttons.GetNext(pos))->OnCancelMode();
    if (m_hWnd != nullptr)
        Invalidate();
}

void CZUVIToolBar::OnSetFocus(CWnd* pOldWnd)
{
    CZUVIBaseToolBar::OnSetFocus(pOldWnd);
    // A popup menu's bar hands the focus back through its menu, not by itself; a menu bar
    // remembers only the window its opening menu took the focus from.
    if (!m_bRememberFocus || pOldWnd == nullptr || IsTabbed() || DYNAMIC_DOWNCAST(CZUVIPopupMenuBar, this) != nullptr ||
        (m_bMenuMode && FindOpenMenuButton() == nullptr))
        return;
    // A focus that comes from a toolbar or popup menu, or from a control inside one, is not
    // remembered. The window remembered before stays, so the focus later returns to the user's
    // work and not to another bar.
    for (const CWnd* pWnd = pOldWnd; pWnd != nullptr; pWnd = pWnd->GetParent())
    {
        if (pWnd->IsKindOf(RUNTIME_CLASS(CZUVIToolBar)) || pWnd->IsKindOf(RUNTIME_CLASS(CZUVIPopupMenu)))
            return;
    }
    m_hwndLastFocus = pOldWnd->GetSafeHwnd();
}

void CZUVIToolBar::OnKillFocus(CWnd* pNewWnd)
{
    CZUVIBaseToolBar::OnKillFocus(pNewWnd);
    if (IsCustomizeMode())
        return;
    const CZUVIToolbarMenuButton* pOpen = FindOpenMenuButton();
    const CWnd* pPopup = pOpen != nullptr ? pOpen->GetPopupMenu() : nullptr;
    // The focus moving into the bar's own open popup, or a child of it, does not count as leaving;
    // deactivating here would disturb the menu that was just opened.
    if (pNewWnd != nullptr && pPopup != nullptr &&
        (pNewWnd == pPopup || ::IsChild(pPopup->GetSafeHwnd(), pNewWnd->GetSafeHwnd())))
        return;
    Deactivate();
}

void CZUVIToolBar::OnContextMenu(CWnd* pWnd, CPoint point)
{
    if (IsCustomizeMode())
    {
        if (m_bLocked)
            ::MessageBeep(UINT(-1));
        else
            OnCustomizeContextMenu(point);
        return;
    }
    if (::GetCapture() == m_hWnd || m_bStretchButton)
        return;
    // Windows reports a context menu asked for from the keyboard with the point (-1, -1). If a
    // button was hot then, the bar first gives up its active state and the focus.
    const BOOL bFromKeyboard = point == CPoint(-1, -1);
    const BOOL bHadHot = m_iHot >= 0;
    SetHotButton(-1);
    if (bFromKeyboard && bHadHot)
    {
        Deactivate();
        RestoreFocus();
    }
    CZUVIBaseToolBar::OnContextMenu(pWnd, point);
}

BOOL CZUVIToolBar::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    if (m_bStretchButton || (IsCustomizeMode() && !m_bLocked && IsOverSelectedButtonEdge()))
    {
        ::SetCursor(::LoadCursor(nullptr, IDC_SIZEWE));
        return TRUE;
    }
    if (SetGripperCursor())
        return TRUE;
    return CZUVIBaseToolBar::OnSetCursor(pWnd, nHitTest, message);
}

LRESULT CZUVIToolBar::OnNcHitTest(CPoint)
{
    // Reports the whole window as client area, so that mouse input on its frame also arrives as
    // the client messages handled here.
    return HTCLIENT;
}

LRESULT CZUVIToolBar::OnHelpHitTest(WPARAM, LPARAM lParam)
{
    CancelPressAndTracking();
    const CPoint point(short(LOWORD(lParam)), short(HIWORD(lParam)));
    CZUVIToolbarButton* pButton = GetButton(HitTestButton(point));
    if (pButton == nullptr)
    {
        ::MessageBeep(UINT(-1));
        return -1;
    }
    // A button that can drop a menu does so, and 0 reports that there is no topic yet; the user
    // can then pick an item in the menu.
    if (pButton->DropDownNow(this))
        return 0;
    constexpr LRESULT kHelpBase = 0x10000;
    constexpr LRESULT kSysCommandHelpBase = 0x1EF00;
    // An ordinary command 0x64 gives 0x10064. A system command is replaced by its own range:
    // 0xF010 has offset 0x10, shifted to 1, which gives 0x1EF01.
    LRESULT nHelpId = pButton->m_nID != 0 ? kHelpBase + pButton->m_nID : 0;
    if (input::IsSysCommand(pButton->m_nID))
        nHelpId = ((pButton->m_nID - input::kSysCommandFirst) >> 4) + kSysCommandHelpBase;
    if (nHelpId > 0)
        SetMenuHotTrackingHook(FALSE);
    return nHelpId;
}

HBRUSH CZUVIToolBar::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    const BOOL bButtonAnswers =
        CZUVIVisualManager::GetCurrentManager()->IsToolbarCtlColorThemed() || (IsCustomizeMode() && !m_bLocked);
    if (bButtonAnswers && pWnd != nullptr)
    {
        for (POSITION pos = m_Buttons.GetHeadPosition(); pos != nullptr;)
        {
            auto* pButton = static_cast<CZUVIToolbarButton*>(m_Buttons.GetNext(pos));
            // The first button that owns the control decides. If it has no brush to offer, the
            // search stops and the base class answers.
            if (pButton->IsOwnerOf(pWnd->GetSafeHwnd()))
            {
                if (HBRUSH hBrush = pButton->OnCtlColor(pDC, nCtlColor))
                    return hBrush;
                break;
            }
        }
    }
    return CZUVIBaseToolBar::OnCtlColor(pDC, pWnd, nCtlColor);
}

void CZUVIToolBar::OnWindowPosChanging(WINDOWPOS* lpWndPos)
{
    CZUVIBaseToolBar::OnWindowPosChanging(lpWndPos);
    // A bar inside a popup menu fills it, so its buttons are laid out again whenever the popup
    // moves or sizes it.
    if (GetParent() != nullptr && GetParent()->IsKindOf(RUNTIME_CLASS(CZUVIPopupMenu)))
        AdjustLayout();
}

void CZUVIToolBar::OnShowWindow(BOOL bShow, UINT nStatus)
{
    CZUVIBaseToolBar::OnShowWindow(bShow, nStatus);
    // The customization sheet's toolbar list learns of the change when it exists.
    if (!bShow && s_pSelToolbar == this)
    {
        s_pSelToolbar = nullptr;
        m_iSelected = -1;
    }
}

void CZUVIToolBar::OnSettingChange(UINT uFlags, LPCTSTR lpszSection)
{
    CZUVIBaseToolBar::OnSettingChange(uFlags, lpszSection);
    if (uFlags == SPI_SETICONTITLELOGFONT || uFlags == SPI_SETNONCLIENTMETRICS || uFlags == SPI_SETWORKAREA)
    {
        // The fonts come first because the layout measures the buttons with them.
        ZUVIGlobalData.RebuildFonts();
        AdjustLayout();
    }
}

void CZUVIToolBar::OnSysColorChange()
{
    CZUVIBaseToolBar::OnSysColorChange();
    // The old mode has to be read before the colours are refreshed, or the comparison below could
    // not see a change. Only a switch into or out of high contrast makes the frame lay itself out
    // again and hear of a new look.
    const BOOL bWasHighContrast = ZUVIGlobalData.IsHighContrastMode();
    ZUVIGlobalData.RefreshSystemColors();
    CZUVIVisualManager::GetCurrentManager()->OnUpdateSystemColors();
    RefreshAllImages();
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_FRAME);
    if (bWasHighContrast == ZUVIGlobalData.IsHighContrastMode())
        return;
    if (CFrameWnd* pTopFrame = GetTopLevelFrame())
    {
        pTopFrame->RecalcLayout();
        pTopFrame->SendMessage(RUVO_CHANGEVISUALMANAGER);
    }
}

// --- message pre-translation and commands from hosted controls -------------------------------------

BOOL CZUVIToolBar::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_ESCAPE)
    {
        // Escape has three outcomes. It cancels a button resize or drag; on a bar outside menu
        // mode with no open menu it gives the focus back; otherwise it goes on to the base class.
        if (m_bStretchButton || m_pDragButton != nullptr)
        {
            CancelPressAndTracking();
            return TRUE;
        }
        // The bar of a popup menu is the menu: its Escape closes the menu, which handles it.
        if (!m_bMenuMode && FindOpenMenuButton() == nullptr)
        {
            Deactivate();
            RestoreFocus();
            return TRUE;
        }
    }
    RelayToToolTip(pMsg);
    return CZUVIBaseToolBar::PreTranslateMessage(pMsg);
}

BOOL CZUVIToolBar::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (IsCustomizeMode() && !m_bLocked)
        return CZUVIBaseToolBar::OnCommand(wParam, lParam);

    HWND hControl = reinterpret_cast<HWND>(lParam);
    if (hControl == nullptr)
    {
        // Without a control handle only two ids matter: IDCANCEL gives the focus back, and IDOK,
        // which Enter produces in dialog-style key handling, is treated as coming from the control
        // with the focus. Anything else is reported as not handled.
        if (LOWORD(wParam) == IDCANCEL)
        {
            RestoreFocus();
            return TRUE;
        }
        if (LOWORD(wParam) != IDOK)
            return FALSE;
        hControl = ::GetFocus();
    }
    for (POSITION pos = m_Buttons.GetHeadPosition(); pos != nullptr;)
    {
        auto* pButton = static_cast<CZUVIToolbarButton*>(m_Buttons.GetNext(pos));
        if (pButton->GetHwnd() != nullptr && pButton->IsOwnerOf(hControl))
            return OnSendCommand(pButton, TRUE, HIWORD(wParam), wParam, lParam);
    }
    return FALSE;
}

// --- highlighting and menu navigation --------------------------------------------------------------

void CZUVIToolBar::SetHotButton(int iButton)
{
    // Asking for the button already highlighted turns the highlight off: with 3 highlighted,
    // SetHotButton(3) stores -1. SetHotButtonByPointer therefore compares the index before it
    // calls here.
    if (iButton >= 0 && iButton == m_iHighlighted)
        iButton = -1;
    m_iHighlighted = iButton;

    int nOpen = -1;
    CZUVIToolbarMenuButton* pOpen = FindOpenMenuButton(&nOpen);
    // With no menu open and no customization there is nothing to switch; the new index is stored
    // and, on a focused menu bar, announced.
    if (pOpen == nullptr && !IsCustomizeMode())
    {
        if (GetMenuBarState() && ZUVIGlobalData.accessibilityEnabled && ::GetFocus() == m_hWnd)
            AnnounceAccFocus(m_iHighlighted, FALSE);
        return;
    }
    if (pOpen != nullptr && pOpen->BlocksMenuNavigation())
        return;

    CZUVIToolbarButton* pButton = GetButton(iButton);
    if (pButton == nullptr)
    {
        m_iHighlighted = -1;
        if (IsCustomizeMode() && pOpen != nullptr)
            pOpen->OnCancelMode();
        return;
    }

    auto* pMenuButton = DYNAMIC_DOWNCAST(CZUVIToolbarMenuButton, pButton);
    // The highlighted button already owns the open menu, so it is not opened again; in
    // customization this second choice closes it.
    if (pMenuButton != nullptr && pMenuButton == pOpen)
    {
        if (IsCustomizeMode())
            pOpen->OnCancelMode();
    }
    else
    {
        SwitchOpenMenu(pOpen, pMenuButton);
    }

    if (IsCustomizeMode() && m_iDragIndex < 0)
        SelectHighlightedButton();
    if (m_iHighlighted >= 0 && m_iHighlighted != m_iHot)
        MakeHighlightedHot();
}

void CZUVIToolBar::SwitchOpenMenu(CZUVIToolbarMenuButton* pOpen, CZUVIToolbarMenuButton* pNew)
{
    BOOL bClosed = FALSE;
    if (pOpen != nullptr)
    {
        // The old menu is closed before the new one opens. Outside customization m_iHot is -1
        // meanwhile, so whatever runs during the closing finds no hot button, and afterwards the
        // caller's value returns.
        const int nHot = m_iHot;
        if (!IsCustomizeMode())
            m_iHot = -1;
        pOpen->OnCancelMode();
        m_iHot = nHot;
        bClosed = TRUE;
    }
    // Moving to a button without a menu only closes the old one.
    if (pNew == nullptr || (IsCustomizeMode() && IsMDISystemMenuButton(pNew)))
        return;
    if (bClosed)
    {
        input::CNoMenuAnimation noAnimation;
        pNew->OnClick(this, FALSE);
    }
    else
    {
        pNew->OnClick(this, FALSE);
    }
}

void CZUVIToolBar::SelectHighlightedButton()
{
    const CZUVIToolbarButton* pButton = GetButton(m_iHighlighted);
    // A separator cannot be selected, and choosing the selected button again repaints nothing.
    // Otherwise both the old and the new button are redrawn to move the selection mark.
    if (pButton == nullptr || pButton->IsSeparator() || m_iSelected == m_iHighlighted)
        return;
    const int nOld = m_iSelected;
    m_iSelected = m_iHighlighted;
    RedrawButton(nOld);
    RedrawButton(m_iSelected);
}

void CZUVIToolBar::MakeHighlightedHot()
{
    // The announcement is made only when no button was hot before. It must come before m_iHot
    // changes, or the test would not hold.
    if (GetMenuBarState() && ZUVIGlobalData.accessibilityEnabled && m_iHot < 0)
        AnnounceAccFocus(m_iHighlighted, FALSE);
    RedrawButton(m_iHot);
    m_iHot = m_iHighlighted;
    RedrawButton(m_iHot);
    UpdateWindow();
}

BOOL CZUVIToolBar::SetHotButtonByPointer(CZUVIToolbarButton* pButton)
{
    // A blocked move counts as done and returns TRUE; FALSE means only that the button is not on
    // this bar. A null button clears the highlight without closing a menu.
    if (OpenMenuBlocksNavigation())
        return TRUE;
    if (pButton == nullptr)
    {
        m_iHighlighted = -1;
        return TRUE;
    }
    const int nIndex = FindButtonIndex(pButton);
    if (nIndex < 0)
        return FALSE;
    if (nIndex != m_iHighlighted)
        SetHotButton(nIndex);
    return TRUE;
}

BOOL CZUVIToolBar::DropDownButtonMenu(CZUVIToolbarButton* pButton)
{
    auto* pMenuButton = DYNAMIC_DOWNCAST(CZUVIToolbarMenuButton, pButton);
    // FALSE tells the caller that no click was taken, and ProcessMnemonic then posts the command
    // instead. A click can succeed without leaving a menu open, so Home is sent only after a
    // check.
    if (pMenuButton == nullptr || !pMenuButton->OnClick(this, FALSE))
        return FALSE;
    if (pMenuButton->IsMenuOpen())
        input::SendHomeKey(pMenuButton);
    SetHotButtonByPointer(pMenuButton);
    return TRUE;
}

BOOL CZUVIToolBar::DropNextMenu()
{
    return DropAdjacentMenu(+1);
}

BOOL CZUVIToolBar::DropPreviousMenu()
{
    return DropAdjacentMenu(-1);
}

BOOL CZUVIToolBar::DropAdjacentMenu(int nStep)
{
    int nOpen = -1;
    const CZUVIToolbarMenuButton* pOpen = FindOpenMenuButton(&nOpen);
    if (pOpen == nullptr || pOpen->BlocksMenuNavigation())
        return FALSE;
    const int nCount = GetButtonCount();
    // Adding nCount before the remainder keeps the index from going negative: with 5 buttons and
    // button 0 open, a step of -1 gives (0 - 1 + 5) % 5 = 4. The loop ends on returning to the
    // open button, and the count cannot be 0 while a button is open.
    for (int nIndex = (nOpen + nStep + nCount) % nCount; nIndex != nOpen; nIndex = (nIndex + nStep + nCount) % nCount)
    {
        auto* pMenuButton = DYNAMIC_DOWNCAST(CZUVIToolbarMenuButton, GetButton(nIndex));
        // Buttons without a menu, disabled ones and those with an empty rectangle, which have no
        // place on the bar, are passed over.
        if (pMenuButton == nullptr || (pMenuButton->m_nStyle & CZUVIToolbarButton::StateDisabled) != 0 ||
            pMenuButton->Rect().IsRectEmpty())
            continue;
        input::CNoMenuAnimation noAnimation;
        SetHotButton(nIndex);
        // The button is looked up again through m_iHighlighted because SetHotButton may have reset
        // it, and Home must go only to a menu that really opened.
        auto* pHighlighted = DYNAMIC_DOWNCAST(CZUVIToolbarMenuButton, GetButton(m_iHighlighted));
        if (pHighlighted != nullptr && pHighlighted->IsMenuOpen())
            input::SendHomeKey(pHighlighted);
        return TRUE;
    }
    // The key is used up even when no other menu can be opened; FALSE is kept for a bar without an
    // open menu or one that blocks navigation.
    return TRUE;
}

// --- mnemonics and commands ------------------------------------------------------------------------

BOOL CZUVIToolBar::ProcessMnemonic(UINT nChar)
{
    if (!std::iswalnum(wint_t(nChar)))
        return FALSE;
    // Keys are looked up in upper case, so f and F find the same button.
    const UINT nKey = UINT(std::towupper(wint_t(nChar)));
    const auto found = m_AcellKeys.find(nKey);
    if (found == m_AcellKeys.end())
        return FALSE;
    CZUVIToolbarButton* pButton = found->second;
    input::CNoMenuAnimation noAnimation;
    // A button that has a menu drops it; one that does not take the click gets its command posted.
    if (!DropDownButtonMenu(pButton))
        PostButtonCommand(pButton);
    return TRUE;
}

BOOL CZUVIToolBar::PostButtonCommand(CZUVIToolbarButton* pButton)
{
    if (pButton == nullptr || !input::IsRealCommand(pButton->m_nID))
        return TRUE;
    CountCommandUse(pButton->m_nID);
    CWnd* pTarget = GetOwnerOrParent();
    // Posted, not sent as for a mouse click, so the command runs after the key message has been
    // dealt with.
    if (pTarget != nullptr)
        pTarget->PostMessage(WM_COMMAND, pButton->m_nID);
    return TRUE;
}

BOOL CZUVIToolBar::IsCommandRarelyUsed(UINT nID)
{
    constexpr UINT kTasksPaneCommands[] = {17020, 17021, 17024};
    // Nothing counts as rarely used while customizing, when every command must be visible, or when
    // no basic commands were set, since there is then nothing to compare with. After that a
    // command is rare if it is neither basic nor frequently used.
    if (IsCustomizeMode() || !input::IsRealCommand(nID) || ZUVIIsStandardCommandId(nID) || s_basicCommands.empty())
        return FALSE;
    for (const UINT nTasksPaneCommand : kTasksPaneCommands)
        if (nID == nTasksPaneCommand)
            return FALSE;
    return !IsBasicCommand(nID) && !s_usageCount.IsFrequent(nID);
}

BOOL CZUVIToolBar::OnSendCommand(const CZUVIToolbarButton* pButton, BOOL bControlNotify, UINT nCode, WPARAM,
                                 LPARAM lParam)
{
    if (pButton == nullptr)
        return FALSE;
    // A button may stop its own notification by returning FALSE. OnCommand passes TRUE for
    // messages from hosted controls, so those skip this question.
    if (!bControlNotify && !const_cast<CZUVIToolbarButton*>(pButton)->OnControlNotify(nCode))
        return FALSE;
    SendCommandToOwner(pButton->m_nID, nCode, lParam);
    return TRUE;
}

void CZUVIToolBar::ShowCommandMessage(UINT nID)
{
    // While the hook is tracking, the prompt is left alone. Otherwise ids without a text of their
    // own are mapped: 0xF010 becomes 0xEF01, and the window entries 0xFF00 to 0xFF32 all share
    // 0xEF1F.
    if (IsMouseHookInstalled())
        return;
    constexpr UINT kMdiWindowFirst = 0xFF00;
    constexpr UINT kMdiWindowCount = 51;
    constexpr UINT kSysCommandPrompt = 0xEF00;
    constexpr UINT kMdiWindowPrompt = 0xEF1F;
    UINT nPrompt = nID;
    if (nID == 0 || nID == UINT(-1) || nID == UINT(-20))
        nPrompt = input::kIdlePrompt;
    else if (input::IsSysCommand(nID))
        nPrompt = ((nID - input::kSysCommandFirst) >> 4) + kSysCommandPrompt;
    else if (nID >= kMdiWindowFirst && nID < kMdiWindowFirst + kMdiWindowCount)
        nPrompt = kMdiWindowPrompt;
    CWnd* pTarget = GetOwnerOrParent();
    if (pTarget != nullptr)
        pTarget->SendMessage(WM_SETMESSAGESTRING, nPrompt);
}

void CZUVIToolBar::RedrawMnemonicButtons()
{
    for (CZUVIToolBar* pToolBar : s_toolbars)
    {
        if (!::IsWindowVisible(pToolBar->GetSafeHwnd()))
            continue;
        BOOL bAny = FALSE;
        int nIndex = 0;
        for (POSITION pos = pToolBar->m_Buttons.GetHeadPosition(); pos != nullptr; ++nIndex)
        {
            const auto* pButton = static_cast<const CZUVIToolbarButton*>(pToolBar->m_Buttons.GetNext(pos));
            // Only buttons that show a text containing an ampersand can have an underlined letter,
            // so the others need no repaint.
            if (!pButton->IsSeparator() && pButton->m_bText && pButton->m_strText.Find(L'&') >= 0)
                bAny = pToolBar->RedrawButton(nIndex) != nullptr || bAny;
        }
        if (bAny)
            pToolBar->UpdateWindow();
    }
}

// --- the thread mouse hook -------------------------------------------------------------------------

BOOL CZUVIToolBar::IsMouseHookInstalled()
{
    return s_hookMouse != nullptr;
}

void CZUVIToolBar::SetMenuHotTrackingHook(BOOL bInstall)
{
    if (bInstall)
    {
        // Installed at most once and only for the calling thread, so mouse input of other threads
        // does not pass through it.
        if (s_hookMouse == nullptr)
            s_hookMouse = ::SetWindowsHookEx(WH_MOUSE, ToolBarMouseProc, nullptr, ::GetCurrentThreadId());
        return;
    }
    if (s_hookMouse == nullptr)
        return;
    ::UnhookWindowsHookEx(s_hookMouse);
    // The handle is cleared before the bars are cancelled, so that code run by the cancelling
    // already sees the hook as gone and may restore the prompt.
    s_hookMouse = nullptr;
    s_pLastHookedToolbar = nullptr;
    // A copy: cancelling may destroy bars.
    const std::vector<CZUVIToolBar*> toolbars = s_toolbars;
    for (CZUVIToolBar* pToolBar : toolbars)
    {
        // The copied pointer is looked up in the live list before it is used, because cancelling
        // an earlier bar may have destroyed this one.
        if (std::find(s_toolbars.begin(), s_toolbars.end(), pToolBar) != s_toolbars.end() &&
            ::IsWindow(pToolBar->GetSafeHwnd()))
            pToolBar->OnCancelMode();
    }
}

LRESULT CALLBACK CZUVIToolBar::ToolBarMouseProc(int nCode, WPARAM wParam, LPARAM lParam)
{
    return CallBorder(LRESULT(0),
                      [&]() -> LRESULT
                      {
                          if (nCode != HC_ACTION)
                              return ::CallNextHookEx(s_hookMouse, nCode, wParam, lParam);
                          if (wParam == WM_MOUSEMOVE)
                              OnHookedMouseMove(reinterpret_cast<const MOUSEHOOKSTRUCT*>(lParam)->pt);
                          return 0;
                      });
}

void CZUVIToolBar::OnHookedMouseMove(CPoint ptScreen)
{
    // The window is found from the screen point, because a popup holding the capture receives the
    // mouse messages wherever the pointer is. Only permanent wrappers are asked for, so a window
    // not wrapped by the program gives null.
    CWnd* pWnd = CWnd::FromHandlePermanent(::WindowFromPoint(ptScreen));
    auto* pToolBar = DYNAMIC_DOWNCAST(CZUVIToolBar, pWnd);
    if (pToolBar != nullptr)
    {
        CPoint ptClient = ptScreen;
        pToolBar->ScreenToClient(&ptClient);
        pToolBar->TrackHotButton(ptClient);
    }
    CZUVIToolBar* pLast = s_pLastHookedToolbar;
    // The bar just left loses its hot button, unless the pointer went into that bar's own popup;
    // there the menu button must stay hot.
    if (pLast != nullptr && pLast != pToolBar && ::IsWindow(pLast->GetSafeHwnd()) && !pLast->OwnsPopupBar(pToolBar))
        pLast->ForgetHotButton();
    s_pLastHookedToolbar = pToolBar;
}

BOOL CZUVIToolBar::OwnsPopupBar(const CZUVIToolBar* pToolBar) const
{
    if (pToolBar == nullptr)
        return FALSE;
    const CZUVIToolbarMenuButton* pOpen = FindOpenMenuButton();
    const CZUVIPopupMenu* pPopup = pOpen != nullptr ? pOpen->GetPopupMenu() : nullptr;
    return pPopup != nullptr && pToolBar->GetParent() == pPopup;
}

void CZUVIToolBar::ForgetHotButton()
{
    // Does for the hook what OnMouseLeave does without it. Resetting the last point lets a return
    // to the same spot count as a move.
    m_bTracked = FALSE;
    m_ptLastMouse = CPoint(-1, -1);
    if (m_iHot < 0)
        return;
    const int nOldHot = m_iHot;
    m_iHot = -1;
    SetHotButton(-1);
    RedrawButton(nOldHot);
    UpdateWindow();
}
