// The popup menu bar's keyboard, mouse and timer logic: the hot item, sub-menus that open and close
// after the show delay, and choosing an item.
#include "uilib/bars/menus/ZUVIPopupMenuBar.h"

#include "uilib/bars/menus/ZUVIPopupMenu.h"
#include "uilib/bars/menubuttons/ZUVIToolbarMenuButton.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIScopedValue.h"

namespace popup_menu_bar_input
{
// The toolbar's accessibility hover timer and its delays for an item and for a sub-menu item.
constexpr UINT_PTR kAccHoverTimer = 20;
constexpr UINT kAccHoverMs = 500;
constexpr UINT kAccHoverSubMenuMs = 1300;

// A split button with its own command also counts when its command list is not empty, so callers
// that treat split buttons differently must test for them first.
BOOL HasSubMenu(const CZUVIToolbarMenuButton* pButton)
{
    return pButton != nullptr &&
           (pButton->m_nID == CZUVIPopupMenuBar::SubMenuCommand || !pButton->GetCommands().IsEmpty());
}

// Tells whether the message being handled is a key press. SetHotButton uses it to switch sub-menus
// without delay for the keyboard and with timers for the mouse.
BOOL IsKeyMessage()
{
    const MSG* pMsg = CWnd::GetCurrentMessage();
    return pMsg != nullptr && (pMsg->message == WM_KEYDOWN || pMsg->message == WM_SYSKEYDOWN);
}
}  // namespace popup_menu_bar_input

CPoint CZUVIPopupMenuBar::CursorInClient() const
{
    CPoint point;
    ::GetCursorPos(&point);
    ScreenToClient(&point);
    return point;
}

void CZUVIPopupMenuBar::RepaintItem(int nIndex)
{
    CZUVIToolbarButton* pButton = ItemAt(nIndex);
    if (pButton == nullptr || GetSafeHwnd() == nullptr)
        return;
    CRect rect = pButton->Rect();
    InvalidateRect(rect);
}

// Disabled items remain selectable, so the keyboard can reach them. An item with an empty
// rectangle has no place in the layout and is passed over.
BOOL CZUVIPopupMenuBar::IsSelectableItem(int nIndex) const
{
    const CZUVIToolbarButton* pButton = ItemAt(nIndex);
    return pButton != nullptr && !pButton->IsSeparator() && !pButton->Rect().IsRectEmpty() &&
           pButton->m_nID != PlaceholderCommand;
}

// The next selectable item in the direction; wraps around the ends, except that a list stays
// where it is.
int CZUVIPopupMenuBar::NextSelectable(int nFrom, int nStep) const
{
    // With five selectable items, a step of 1 from index 4 wraps to 0, but stays at 4 in a list.
    // Starting at -1 or at the count is allowed and begins at the first or last item. The loop
    // makes at most one try per item, so it ends even if none can be selected.
    const int nCount = GetButtonCount();
    int nIndex = nFrom;
    for (int nTried = 0; nTried < nCount; nTried++)
    {
        nIndex += nStep;
        if (nIndex < 0 || nIndex >= nCount)
        {
            if (m_bListMode)
                return nFrom;
            nIndex = nIndex < 0 ? nCount - 1 : 0;
        }
        if (IsSelectableItem(nIndex))
            return nIndex;
    }
    return nFrom;
}

int CZUVIPopupMenuBar::FindOpenSubMenuItem() const
{
    for (int i = 0; i < GetButtonCount(); i++)
    {
        auto* pMenuButton = DYNAMIC_DOWNCAST(CZUVIToolbarMenuButton, ItemAt(i));
        if (pMenuButton != nullptr && pMenuButton->IsMenuOpen())
            return i;
    }
    return -1;
}

void CZUVIPopupMenuBar::SetHotButton(int iHot)
{
    // A request to clear the hot item is ignored while the pointer is still over it.
    if (iHot == -1 && m_iHot >= 0 && HitTestButton(CursorInClient()) == m_iHot)
        return;
    if (iHot == m_iHot)
        return;

    const int nOpen = FindOpenSubMenuItem();
    if (iHot != nOpen)
    {
        if (nOpen >= 0)
        {
            auto* pOpenButton = static_cast<CZUVIToolbarMenuButton*>(ItemAt(nOpen));
            // Keyboard and customize mode close the open sub-menu at once; any timer already
            // waiting to close it would be pointless.
            if (IsCustomizeMode() || popup_menu_bar_input::IsKeyMessage())
            {
                KillTimer(CloseSubMenuTimer);
                m_pDelayedClosePopupMenuButton = nullptr;
                pOpenButton->OnCancelMode();
            }
            else if (m_pDelayedClosePopupMenuButton != pOpenButton)
            {
                m_pDelayedClosePopupMenuButton = pOpenButton;
                pOpenButton->SetOpenHighlight(TRUE);
                RepaintItem(nOpen);
                // Due one millisecond before the open timer that may start below: with a delay of
                // 400, closing is set for 399 and opening for 400. The maximum keeps a delay of 0
                // from turning into a huge unsigned interval.
                SetTimer(CloseSubMenuTimer, UINT(std::max(0, GetShowDelay() - 1)), nullptr);
            }
        }
        auto* pNewButton = DYNAMIC_DOWNCAST(CZUVIToolbarMenuButton, ItemAt(iHot));
        // Keys that move the hot item do not open sub-menus by themselves; the user opens them
        // with Enter or a mnemonic.
        if (popup_menu_bar_input::HasSubMenu(pNewButton) && !popup_menu_bar_input::IsKeyMessage())
            StartOpenTimer(pNewButton);
        KeepOpenInParent();
    }
    // The pointer came back to the item whose sub-menu was waiting to close, so the closing is
    // called off and the sub-menu stays open.
    if (m_pDelayedClosePopupMenuButton != nullptr && ItemAt(iHot) == m_pDelayedClosePopupMenuButton)
    {
        m_pDelayedClosePopupMenuButton->SetOpenHighlight(FALSE);
        m_pDelayedClosePopupMenuButton = nullptr;
        KillTimer(CloseSubMenuTimer);
    }

    // Repainted before and after the change, so the old item loses its hot look and the new one
    // gains it.
    RepaintItem(m_iHot);
    m_iHot = iHot;
    RepaintItem(m_iHot);
    if (CZUVIPopupMenu* pMenu = m_bListMode ? GetParentMenu() : nullptr)
        pMenu->OnChangeHotItem(m_iHot);
    // Last, because the notification reads the new m_iHot.
    NotifyMenuSelect();
}

void CZUVIPopupMenuBar::NotifyMenuSelect()
{
    CWnd* pTarget = s_bMenuSelectNotify ? GetCommandTarget() : nullptr;
    const CZUVIPopupMenu* pMenu = GetParentMenu();
    // The menu only routes commands on to its target; window messages go to the target itself.
    if (pTarget != nullptr && pTarget == pMenu)
        pTarget = pMenu->GetMessageTargetWnd();
    if (pTarget == nullptr)
        return;
    // With no hot item, the message carries item 0 and only MF_HILITE.
    UINT nItem = 0;
    UINT nFlags = MF_HILITE;
    if (CZUVIToolbarButton* pItem = ItemAt(m_iHot))
    {
        // A sub-menu item is named by its position, as it has no command.
        const BOOL bSubMenu = popup_menu_bar_input::HasSubMenu(DYNAMIC_DOWNCAST(CZUVIToolbarMenuButton, pItem));
        nItem = bSubMenu ? UINT(m_iHot) : pItem->m_nID;
        nFlags |= bSubMenu ? MF_POPUP : 0;
        nFlags |= (pItem->m_nStyle & CZUVIToolbarButton::StateChecked) != 0 ? MF_CHECKED : 0;
        nFlags |= (pItem->m_nStyle & CZUVIToolbarButton::StateDisabled) != 0 ? MF_DISABLED : 0;
    }
    // For a hot, enabled and unchecked sub-menu item at index 2, the low word is 2 and the high
    // word is MF_HILITE | MF_POPUP, 0x90.
    pTarget->SendMessage(WM_MENUSELECT, MAKEWPARAM(nItem, nFlags),
                         LPARAM(pMenu != nullptr ? pMenu->GetHMenu() : nullptr));
}

// The pointer reached this menu from its parent: the parent must not close it after the delay.
void CZUVIPopupMenuBar::KeepOpenInParent()
{
    CZUVIPopupMenu* pMenu = GetParentMenu();
    CZUVIPopupMenu* pParentMenu = pMenu != nullptr ? pMenu->GetParentMenu() : nullptr;
    if (pParentMenu == nullptr)
        return;
    CZUVIPopupMenuBar* pParentBar = pParentMenu->GetMenuBar();
    // Acts only if the parent bar is about to close the very item that opened this menu; a
    // different pending item there is left to its timer.
    if (pParentBar != nullptr && pParentBar->GetDelayedCloseItem() != nullptr &&
        pParentBar->GetDelayedCloseItem() == pMenu->GetParentButton())
        pParentBar->OpenDelayedSubMenu();
}

void CZUVIPopupMenuBar::StartOpenTimer(CZUVIToolbarMenuButton* pButton, int nFactor)
{
    // Only one sub-menu can wait to open: a new request replaces the earlier one and starts the
    // full delay again.
    KillTimer(OpenSubMenuTimer);
    m_pDelayedPopupMenuButton = pButton;
    // This item's sub-menu is still open and merely waiting to close, so keeping it replaces
    // opening it again.
    if (pButton == m_pDelayedClosePopupMenuButton)
    {
        OpenDelayedSubMenu();
        return;
    }
    SetTimer(OpenSubMenuTimer, UINT(nFactor * GetShowDelay()), nullptr);
}

// Opens no menu: it rescues the sub-menu that was waiting to close and makes its item hot again.
// Without such an item it does nothing.
void CZUVIPopupMenuBar::OpenDelayedSubMenu()
{
    CZUVIToolbarMenuButton* pKept = m_pDelayedClosePopupMenuButton;
    if (pKept == nullptr)
        return;
    KillTimer(CloseSubMenuTimer);
    m_pDelayedClosePopupMenuButton = nullptr;
    pKept->SetOpenHighlight(FALSE);
    for (int i = 0; i < GetButtonCount(); i++)
    {
        if (ItemAt(i) != pKept)
            continue;
        RepaintItem(m_iHot);
        // Set directly rather than through SetHotButton, which would start timers and send
        // notifications for a pointer that is now in the sub-menu.
        m_iHot = i;
        RepaintItem(m_iHot);
    }
}

void CZUVIPopupMenuBar::CloseDelayedSubMenu()
{
    KillTimer(CloseSubMenuTimer);
    CZUVIToolbarMenuButton* pClosing = m_pDelayedClosePopupMenuButton;
    // Cleared before the menu is cancelled, so code that runs during the cancel finds no pending
    // item.
    m_pDelayedClosePopupMenuButton = nullptr;
    if (pClosing != nullptr)
    {
        pClosing->SetOpenHighlight(FALSE);
        pClosing->OnCancelMode();
    }
}

void CZUVIPopupMenuBar::OnTimer(UINT_PTR nIDEvent)
{
    // The pointer is tested when the timer fires, because it may have moved since the timer was
    // set.
    const int nUnderCursor = HitTestButton(CursorInClient());
    const BOOL bOnClosingItem =
        m_pDelayedClosePopupMenuButton != nullptr && ItemAt(nUnderCursor) == m_pDelayedClosePopupMenuButton;
    if (nIDEvent == OpenSubMenuTimer)
    {
        // Windows timers repeat until killed, and both of these are meant to act once.
        KillTimer(OpenSubMenuTimer);
        if (bOnClosingItem)
            return;
        // The old sub-menu goes before the new one opens, even if its own close timer has not
        // fired yet.
        CloseDelayedSubMenu();
        CZUVIToolbarMenuButton* pOpening = m_pDelayedPopupMenuButton;
        m_pDelayedPopupMenuButton = nullptr;
        // The item must still be hot and closed: the user may have moved on, or opened it by a
        // click or key during the delay.
        if (pOpening != nullptr && ItemAt(m_iHot) == pOpening && !pOpening->IsMenuOpen())
            pOpening->OpenMenu();
        return;
    }
    if (nIDEvent == CloseSubMenuTimer)
    {
        KillTimer(CloseSubMenuTimer);
        if (!bOnClosingItem)
            CloseDelayedSubMenu();
        return;
    }
    CZUVIToolBar::OnTimer(nIDEvent);
}

// FALSE means nothing changed, because the index is negative or already hot. Callers can thus pass
// on NextSelectable's result unchecked when it found nothing further.
BOOL CZUVIPopupMenuBar::MoveHot(int nNewHot)
{
    if (nNewHot < 0 || nNewHot == m_iHot)
        return FALSE;
    // A page step announces only where it ends, not every row it passes.
    if (!m_bPaging)
        NotifyAccFocus(nNewHot);
    if (IsCustomizeMode())
        SetSelectedButton(nNewHot);
    SetHotButton(nNewHot);
    CZUVIToolbarButton* pButton = ItemAt(nNewHot);
    if (popup_menu_bar_input::HasSubMenu(DYNAMIC_DOWNCAST(CZUVIToolbarMenuButton, pButton)))
        return TRUE;
    // A list's entries are no commands: its owner's status line stays idle.
    if (m_bListMode)
        RestoreIdlePrompt();
    else
        ShowCommandMessage(pButton->m_nID);
    return TRUE;
}

// Opens a sub-menu or runs the item. The answer is TRUE whenever there is a hot item, even if
// OnMenuItemChosen refuses it, so Enter counts as used on a disabled item.
BOOL CZUVIPopupMenuBar::ChooseHotItem()
{
    CZUVIToolbarButton* pButton = ItemAt(m_iHot);
    if (pButton == nullptr)
        return FALSE;
    auto* pMenuButton = DYNAMIC_DOWNCAST(CZUVIToolbarMenuButton, pButton);
    if (pMenuButton != nullptr && !pMenuButton->IsSplitButton() && popup_menu_bar_input::HasSubMenu(pMenuButton))
    {
        if (!pMenuButton->IsMenuOpen())
            pMenuButton->OpenMenu();
        return TRUE;
    }
    OnMenuItemChosen(pButton);
    return TRUE;
}

BOOL CZUVIPopupMenuBar::ChooseByMnemonic(UINT nChar)
{
    // Given a value with a zero high part, CharUpper converts that single character instead of
    // reading a string: 'f' (0x66) comes back as 'F' (0x46).
    const UINT nKey = UINT(UINT_PTR(::CharUpper(reinterpret_cast<LPTSTR>(UINT_PTR(nChar)))));
    // The first selectable item with the mnemonic wins; later items with the same letter are not
    // reached.
    for (int i = 0; i < GetButtonCount(); i++)
    {
        CZUVIToolbarButton* pButton = ItemAt(i);
        if (!IsSelectableItem(i) || CZUVIToolbarButton::GetMnemonicKey(pButton->m_strText) != nKey)
            continue;
        auto* pMenuButton = DYNAMIC_DOWNCAST(CZUVIToolbarMenuButton, pButton);
        MoveHot(i);
        if (popup_menu_bar_input::HasSubMenu(pMenuButton))
        {
            if (!pMenuButton->IsMenuOpen())
                pMenuButton->OpenMenu();
            return TRUE;
        }
        // The mnemonic of a disabled item closes the menu without running anything.
        if ((pButton->m_nStyle & CZUVIToolbarButton::StateDisabled) != 0)
        {
            CloseMenuChain();
            return TRUE;
        }
        OnMenuItemChosen(pButton);
        return TRUE;
    }
    UINT uiHiddenCmd = 0;
    // Only letters that no visible item claimed get here. The hidden item has no button to pass,
    // so the last command index becomes -1.
    if (!m_bAreAllCommandsShown && m_HiddenItemsAccel.Lookup(nKey, uiHiddenCmd))
    {
        InvokeMenuCommand(uiHiddenCmd, nullptr);
        return TRUE;
    }
    return FALSE;
}

BOOL CZUVIPopupMenuBar::OnMenuChar(UINT nKey)
{
    const BOOL bShift = ::GetKeyState(VK_SHIFT) < 0;
    if (nKey == VK_TAB)
        nKey = bShift ? VK_UP : VK_DOWN;
    switch (nKey)
    {
    case VK_RETURN:
        return ChooseHotItem();
    case VK_PRIOR:
    case VK_NEXT:
        // Page keys work only in a list with a known page size; elsewhere they are reported as
        // unused.
        if (!m_bListMode || m_nPageSize <= 0)
            return FALSE;
        {
            const int nOldHot = m_iHot;
            {
                // Silences the announcement in MoveHot for each row passed; the scope ends before
                // the single one below. With 12 selectable rows, a page of 8 from row 9 stops at
                // row 11, since further steps return the same index.
                const CZUVIScopedValue paging(m_bPaging, TRUE);
                for (int i = 0; i < m_nPageSize; i++)
                    MoveHot(NextSelectable(m_iHot, nKey == VK_PRIOR ? -1 : 1));
            }
            if (m_iHot != nOldHot)
                NotifyAccFocus(m_iHot);
            return TRUE;
        }
    case VK_UP:
        MoveHot(NextSelectable(m_iHot, -1));
        return TRUE;
    case VK_DOWN:
        MoveHot(NextSelectable(m_iHot, 1));
        return TRUE;
    case VK_HOME:
        MoveHot(NextSelectable(-1, 1));
        return TRUE;
    case VK_END:
        MoveHot(NextSelectable(GetButtonCount(), -1));
        return TRUE;
    default:
        break;
    }
    // Ctrl combinations are not mnemonics, and customize mode must not run commands from letters.
    if (IsCustomizeMode() || ::GetKeyState(VK_CONTROL) < 0)
        return FALSE;
    return ChooseByMnemonic(nKey);
}

CWnd* CZUVIPopupMenuBar::WindowUnderCursor(CPoint ptScreen) const
{
    // Only toolbars other than this one qualify, which includes the bars of other menus. A window
    // without a permanent MFC object gives null, and the mouse message then goes nowhere.
    CWnd* pWnd = CWnd::FromHandlePermanent(::WindowFromPoint(ptScreen));
    auto* pBar = DYNAMIC_DOWNCAST(CZUVIToolBar, pWnd);
    return pBar != nullptr && pBar != this ? pBar : nullptr;
}

void CZUVIPopupMenuBar::OnMouseMove(UINT nFlags, CPoint point)
{
    // The first move message is dropped: Windows can send one when a window appears under a
    // resting pointer, and it must not make an item hot.
    if (m_bFirstMove)
    {
        m_bFirstMove = FALSE;
        return;
    }
    CPoint ptScreen = point;
    ClientToScreen(&ptScreen);
    // Until the pointer leaves the place it had at creation, moves are ignored. After that, (-1,
    // -1) switches the check off for good.
    if (m_ptCursorInit.x != -1 || m_ptCursorInit.y != -1)
    {
        if (ptScreen == m_ptCursorInit)
            return;
        m_ptCursorInit = CPoint(-1, -1);
    }
    CRect rectClient;
    GetClientRect(rectClient);
    if (rectClient.PtInRect(point) || IsCustomizeMode())
    {
        // A disabled item becomes hot; a separator leaves no item hot.
        const int nHit = HitTestButton(point);
        SetHotButton(nHit);
        // The item the pointer comes to rest on, hot or not, is announced when the timer ends.
        if (ZUVIGlobalData.accessibilityEnabled && nHit >= 0 && nHit != m_iAccHotItem)
        {
            namespace input = popup_menu_bar_input;
            m_iAccHotItem = nHit;
            const auto* pMenuButton = DYNAMIC_DOWNCAST(CZUVIToolbarMenuButton, GetButton(nHit));
            SetTimer(input::kAccHoverTimer,
                     input::HasSubMenu(pMenuButton) ? input::kAccHoverSubMenuMs : input::kAccHoverMs, nullptr);
        }
        return;
    }
    // The pointer is outside this bar, so the bar below it gets the move in its own client
    // coordinates, letting the pointer travel between open menus.
    if (CWnd* pWnd = WindowUnderCursor(ptScreen))
    {
        pWnd->ScreenToClient(&ptScreen);
        pWnd->SendMessage(WM_MOUSEMOVE, nFlags, MAKELPARAM(ptScreen.x, ptScreen.y));
    }
}

void CZUVIPopupMenuBar::OnLButtonDown(UINT nFlags, CPoint point)
{
    CRect rectClient;
    GetClientRect(rectClient);
    // A press inside does nothing yet, as the item is chosen on release in OnLButtonUp.
    if (rectClient.PtInRect(point) || IsCustomizeMode())
        return;
    CPoint ptScreen = point;
    ClientToScreen(&ptScreen);
    if (CWnd* pWnd = WindowUnderCursor(ptScreen))
    {
        pWnd->ScreenToClient(&ptScreen);
        pWnd->SendMessage(WM_LBUTTONDOWN, nFlags, MAKELPARAM(ptScreen.x, ptScreen.y));
    }
}

void CZUVIPopupMenuBar::OnLButtonUp(UINT nFlags, CPoint point)
{
    const BOOL bFirstClick = m_bFirstClick;
    m_bFirstClick = FALSE;
    CRect rectClient;
    GetClientRect(rectClient);
    const BOOL bInside = rectClient.PtInRect(point);
    // A release outside closes the menu chain, except for the first one the bar receives, which
    // leaves the menu open.
    if (!bFirstClick && !bInside && !IsCustomizeMode())
    {
        CPoint ptScreen = point;
        ClientToScreen(&ptScreen);
        if (CWnd* pWnd = WindowUnderCursor(ptScreen))
        {
            pWnd->ScreenToClient(&ptScreen);
            // Posted rather than sent, so the other bar handles the release after this handler has
            // closed the chain.
            pWnd->PostMessage(WM_LBUTTONUP, nFlags, MAKELPARAM(ptScreen.x, ptScreen.y));
        }
        CloseMenuChain();
        return;
    }
    // When the flag is off, one release is swallowed and the flag comes back on, so the next one
    // chooses normally.
    if (!m_bAllowFirstButtonUp)
    {
        m_bAllowFirstButtonUp = TRUE;
        return;
    }
    const int nHit = bInside ? HitTestButton(point) : -1;
    if (nHit < 0)
        return;
    // The item must be hot first, since ChooseHotItem acts on m_iHot. For a sub-menu item this may
    // also start the open timer; OnTimer then finds the menu already open and leaves it.
    SetHotButton(nHit);
    ChooseHotItem();
}
