// The menu bar's keyboard mode: after Alt or F10 the arrows walk the items, Enter, Up and Down
// drop the hot item's menu and a mnemonic opens its menu at once.
#include "uilib/bars/menus/ZUVIMenuBar.h"

#include "uilib/bars/menus/ZUVIPopupMenu.h"
#include "uilib/bars/buttons/ZUVIToolbarButton.h"

namespace menu_bar_keyboard
{
// This value is MFC's private WM_SETMESSAGESTRING, spelled out here. Sent with the idle message
// id, it puts the frame's status bar text back to its idle prompt.
constexpr UINT kSetMessageString = 0x0362;
constexpr UINT kIdleMessageId = 0xE001;
}  // namespace menu_bar_keyboard

int CZUVIMenuBar::FindMnemonic(UINT nChar) const
{
    // CharUpper treats a value whose high word is zero as one character and returns it the same
    // way, so 'f' (0x66) gives 'F' (0x46).
    const UINT nKey = UINT(UINT_PTR(::CharUpper(reinterpret_cast<LPTSTR>(UINT_PTR(nChar)))));
    for (int i = 0; i < GetButtonCount(); i++)
        if (IsMenuItem(i) && CZUVIToolbarButton::GetMnemonicKey(GetButton(i)->m_strText) == nKey)
            return i;
    return -1;
}

void CZUVIMenuBar::ActivateByKeyboard()
{
    if (GetSafeHwnd() == nullptr || !IsWindowVisible())
        return;
    m_bKeyboardMode = TRUE;
    SetFocus();
    if (m_pParentWnd != nullptr)
        m_pParentWnd->SendMessage(menu_bar_keyboard::kSetMessageString, menu_bar_keyboard::kIdleMessageId);
    // SetFocus above normally runs OnSetFocus, which may have chosen the hot item already. The
    // loop is the fallback: unlike OnSetFocus, it also accepts the MDI system menu button.
    if (IsMenuItem(m_iHot))
        return;
    for (int i = 0; i < GetButtonCount(); i++)
    {
        if (IsMenuItem(i))
        {
            SetHotButton(i);
            return;
        }
    }
}

void CZUVIMenuBar::LeaveKeyboardMode()
{
    if (!m_bKeyboardMode)
        return;
    // Cleared before the focus moves, because SetFocus below brings OnKillFocus into this same
    // call.
    m_bKeyboardMode = FALSE;
    SetHotButton(-1);
    if (::GetFocus() == GetSafeHwnd() && m_pParentWnd != nullptr)
        m_pParentWnd->SetFocus();
}

BOOL CZUVIMenuBar::OpenByMnemonic(UINT nChar)
{
    const int nIndex = FindMnemonic(nChar);
    if (nIndex < 0)
        return FALSE;
    SetHotButton(nIndex);
    DropDownHot();
    return TRUE;
}

void CZUVIMenuBar::OnSetFocus(CWnd* pOldWnd)
{
    CZUVIToolBar::OnSetFocus(pOldWnd);
    if (FindOpenMenuButton() != nullptr)
        return;
    if (m_pParentWnd != nullptr)
        m_pParentWnd->SendMessage(menu_bar_keyboard::kSetMessageString, menu_bar_keyboard::kIdleMessageId);
    if (m_iHot >= 0)
        return;
    for (int i = 0; i < GetButtonCount(); i++)
    {
        if (IsMenuItem(i) && !IsMDISystemMenuButton(GetButton(i)))
        {
            SetHotButton(i);
            return;
        }
    }
}

void CZUVIMenuBar::OnKillFocus(CWnd* pNewWnd)
{
    CZUVIToolBar::OnKillFocus(pNewWnd);
    m_bKeyboardMode = FALSE;
    // Focus lost while a popup menu is open leaves the item hot.
    if (CZUVIPopupMenu::GetCurrentMenu() == nullptr)
        SetHotButton(-1);
    HideAfterUse();
}

void CZUVIMenuBar::OnCancelMode()
{
    CZUVIToolBar::OnCancelMode();
    HideAfterUse();
}

// --- shown on demand ------------------------------------------------------------------------------

void CZUVIMenuBar::SetAutoHide(BOOL bAutoHide)
{
    m_bAutoHide = bAutoHide;
    // A bar shown for one use loses that mark, so a later HideShownOnDemand does not hide it under
    // the new setting.
    m_bShownTemporarily = FALSE;
    if (GetSafeHwnd() != nullptr)
        ShowBar(!bAutoHide, FALSE, FALSE);
}

BOOL CZUVIMenuBar::ShowTemporarily()
{
    if (!m_bAutoHide || GetSafeHwnd() == nullptr)
        return FALSE;
    // Only a bar that was hidden is marked for hiding again. TRUE also covers a bar that was
    // visible already.
    if (!IsWindowVisible())
    {
        m_bShownTemporarily = TRUE;
        ShowBar(TRUE, FALSE, FALSE);
    }
    return TRUE;
}

void CZUVIMenuBar::HideAfterUse()
{
    if (!m_bTracked)
        HideShownOnDemand();
}

void CZUVIMenuBar::HideShownOnDemand()
{
    if (!m_bAutoHide || !m_bShownTemporarily || GetSafeHwnd() == nullptr)
        return;
    // Cleared first, so that a nested call through OnKillFocus finds nothing left to hide.
    m_bShownTemporarily = FALSE;
    ShowBar(FALSE, FALSE, FALSE);
}

void CZUVIMenuBar::OnCustomizeModeChanged(BOOL bCustomize)
{
    CZUVIToolBar::OnCustomizeModeChanged(bCustomize);
    // The user must see the bar to customize it.
    if (bCustomize && m_bAutoHide)
    {
        // SetAutoHide(FALSE) clears m_bAutoHide, so the wish to restore it afterwards needs a flag
        // of its own.
        m_bAutoHideSaved = TRUE;
        SetAutoHide(FALSE);
    }
    else if (!bCustomize && m_bAutoHideSaved)
    {
        m_bAutoHideSaved = FALSE;
        SetAutoHide(TRUE);
    }
}

BOOL CZUVIMenuBar::PreTranslateMessage(MSG* pMsg)
{
    // The last condition also guarantees that the arrow loop below ends, since the hot item itself
    // is a menu item.
    if (pMsg->message != WM_KEYDOWN || !m_bKeyboardMode || CZUVIPopupMenu::GetCurrentMenu() != nullptr ||
        !IsMenuItem(m_iHot))
        return CZUVIToolBar::PreTranslateMessage(pMsg);

    UINT nKey = UINT(pMsg->wParam);
    if (nKey == VK_TAB)
        nKey = ::GetKeyState(VK_SHIFT) < 0 ? VK_LEFT : VK_RIGHT;
    // Applied after Tab has become an arrow, so Tab is mirrored as well.
    if ((GetExStyle() & WS_EX_LAYOUTRTL) != 0 && (nKey == VK_LEFT || nKey == VK_RIGHT))
        nKey = nKey == VK_LEFT ? VK_RIGHT : VK_LEFT;

    switch (nKey)
    {
    case VK_LEFT:
    case VK_RIGHT:
    {
        const int nCount = GetButtonCount();
        const int nStep = nKey == VK_LEFT ? -1 : 1;
        int nIndex = m_iHot;
        // Adding nCount keeps the remainder positive: with 5 buttons, Left from 0 gives (0 - 1 +
        // 5) % 5 = 4. With a single menu item the walk ends where it began.
        do
            nIndex = (nIndex + nStep + nCount) % nCount;
        while (!IsMenuItem(nIndex));
        SetHotButton(nIndex);
        return TRUE;
    }
    case VK_UP:
    case VK_DOWN:
    case VK_RETURN:
        DropDownHot();
        return TRUE;
    case VK_ESCAPE:
        LeaveKeyboardMode();
        s_bShowAllCommands = FALSE;
        return TRUE;
    default:
        if (OpenByMnemonic(nKey))
            return TRUE;
        HideAfterUse();
        return CZUVIToolBar::PreTranslateMessage(pMsg);
    }
}
