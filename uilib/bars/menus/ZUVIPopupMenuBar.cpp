/*
 * Runs the item list of a popup menu: it sizes rows and the image column, reads the menu delay and
 * carries out the chosen item. A choice enters through OnMenuItemChosen, which filters out items
 * that have no command to run, and goes on to InvokeMenuCommand. That method records the command,
 * hands it to the context menu manager, the chevron's bar or the receiving window, and then closes
 * the menu chain. Closing comes last because the steps before it climb the chain of parent menus.
 * The delay and the last command index are static, so all popup bars share them.
 */
#include "uilib/bars/menus/ZUVIPopupMenuBar.h"

#include "uilib/bars/managers/ZUVIContextMenuManager.h"
#include "uilib/bars/customize/ZUVICustomizeButton.h"
#include "uilib/bars/menus/ZUVIMenuSounds.h"
#include "uilib/bars/menus/ZUVIPopupMenu.h"
#include "uilib/bars/menus/ZUVIShowAllButton.h"
#include "uilib/bars/menubuttons/ZUVIToolbarMenuButton.h"
#include "uilib/controls/shell/ZUVIBreadcrumb.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"

#include <algorithm>

IMPLEMENT_SERIAL(CZUVIPopupMenuBar, CZUVIToolBar, VERSIONABLE_SCHEMA | 1)

int CZUVIPopupMenuBar::s_nShowDelay = -1;
// Position of the last invoked item in its own bar; -1 when the command came without a button, as
// for the mnemonic of a hidden item.
int CZUVIPopupMenuBar::s_iLastCommandIndex = -1;
BOOL CZUVIPopupMenuBar::s_bMenuSelectNotify = FALSE;

BEGIN_MESSAGE_MAP(CZUVIPopupMenuBar, CZUVIToolBar)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_WM_TIMER()
ON_MESSAGE(WM_KEYDOWN, &CZUVIPopupMenuBar::OnKeyDownMessage)
ON_WM_MOUSEMOVE()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
// Non-client area
ON_WM_NCCALCSIZE()
ON_WM_NCPAINT()
END_MESSAGE_MAP()

void CZUVIPopupMenuBar::OnNcCalcSize(BOOL, NCCALCSIZE_PARAMS*) {}

void CZUVIPopupMenuBar::OnNcPaint() {}

namespace popup_menu_bar
{
constexpr int kMenuCommandSound = 1;
constexpr int kDefaultShowDelay = 500;
constexpr UINT kMaxShowDelay = 5000;
constexpr UINT kFirstSystemCommand = 0xF000;
constexpr UINT kLastSystemCommand = 0xF1EF;
constexpr UINT kSetMessageString = 0x0362;
constexpr UINT kIdleMessageId = 0xE001;

// A breadcrumb that opened the menu lends its items' images, at their own size; (0, 0) otherwise.
CSize LendingOwnerItemSize(const CZUVIPopupMenu* pMenu)
{
    const auto* pCrumb = pMenu != nullptr ? DYNAMIC_DOWNCAST(CZUVIBreadcrumb, pMenu->GetMessageTargetWnd()) : nullptr;
    return pCrumb != nullptr ? pCrumb->GetImageSize() : CSize(0, 0);
}
}  // namespace popup_menu_bar

// Image width plus a margin on both sides plus 2: a 16 pixel image with a margin of 3 gives 16 + 6
// + 2 = 24, or 48 when the parent menu's origin kind is 0.
int CZUVIPopupMenuBar::GetImageColumnWidth() const
{
    if (m_bDisableImageColumn)
        return 0;
    const int nWidth =
        GetCurrentMenuImageSize().cx + 2 * CZUVIVisualManager::GetCurrentManager()->GetMenuImageMargin() + 2;
    // Menus the frame builds for its own purposes keep room for two images.
    const CZUVIPopupMenu* pMenu = GetParentMenu();
    return pMenu != nullptr && pMenu->GetOriginKind() == 0 ? 2 * nWidth : nWidth;
}

// The first source that applies wins: the images of a lending breadcrumb, then the locked size
// scaled for the DPI, then the toolbar's own size. Row height and column width both build on this
// result.
CSize CZUVIPopupMenuBar::GetCurrentMenuImageSize() const
{
    if (const CSize sizeOwner = popup_menu_bar::LendingOwnerItemSize(GetParentMenu());
        sizeOwner.cx > 0 && sizeOwner.cy > 0)
        return sizeOwner;
    if (IsLocked())
        return ZUVIGlobalUtils.ScaleForDpi(GetLockedImageSize());
    return CZUVIToolBar::GetImageSize();
}

CSize CZUVIPopupMenuBar::GetEmptyMenuSize() const
{
    return ZUVIGlobalUtils.ScaleForDpi(CSize(50, 20));
}

int CZUVIPopupMenuBar::ShowDelayFromText(const CString* pText)
{
    if (pText == nullptr)
        return popup_menu_bar::kDefaultShowDelay;
    // A negative text wraps to a huge unsigned value, so it is capped like any other large one.
    const UINT nDelay = UINT(_ttoi(*pText));
    // "-1" becomes 4294967295 and ends as 5000, while "400" stays 400. The result is therefore
    // never negative, which GetShowDelay needs to tell a cached value from an unread one.
    return int(nDelay > popup_menu_bar::kMaxShowDelay ? popup_menu_bar::kMaxShowDelay : nDelay);
}

int CZUVIPopupMenuBar::GetShowDelay()
{
    if (s_nShowDelay >= 0)
        return s_nShowDelay;
    HKEY hKey = nullptr;
    CString strValue;
    BOOL bFound = FALSE;
    if (::RegOpenKeyEx(HKEY_CURRENT_USER, L"Control Panel\\Desktop", 0, KEY_READ, &hKey) == ERROR_SUCCESS)
    {
        TCHAR szValue[32] = {};
        DWORD dwType = 0;
        // One character is held back from the query, so the last element of the zeroed buffer
        // stays a terminator even if the stored text has none.
        DWORD cbValue = sizeof(szValue) - sizeof(TCHAR);
        bFound = ::RegQueryValueEx(hKey, L"MenuShowDelay", nullptr, &dwType, reinterpret_cast<BYTE*>(szValue),
                                   &cbValue) == ERROR_SUCCESS &&
                 dwType == REG_SZ;
        strValue = szValue;
        ::RegCloseKey(hKey);
    }
    // A missing key, a failed query or a value that is not REG_SZ all arrive here as null and give
    // the default of 500. That result is cached too, so the registry is not asked again until
    // ResetShowDelay.
    s_nShowDelay = ShowDelayFromText(bFound ? &strValue : nullptr);
    return s_nShowDelay;
}

int CZUVIPopupMenuBar::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CZUVIToolBar::OnCreate(lpCreateStruct) == -1)
        return -1;
    // Called only to fill the cache. The cursor position taken next is in screen coordinates;
    // OnMouseMove compares against it to ignore moves until the pointer has really left that spot.
    GetShowDelay();
    ::GetCursorPos(&m_ptCursorInit);
    return 0;
}

void CZUVIPopupMenuBar::OnDestroy()
{
    // Pending timers and the buttons they refer to are dropped first, so that no delayed open or
    // close is left while the open sub-menus are cancelled below.
    KillTimer(OpenSubMenuTimer);
    KillTimer(CloseSubMenuTimer);
    m_pDelayedPopupMenuButton = nullptr;
    m_pDelayedClosePopupMenuButton = nullptr;
    for (int i = 0; i < GetButtonCount(); i++)
    {
        auto* pMenuButton = DYNAMIC_DOWNCAST(CZUVIToolbarMenuButton, ItemAt(i));
        if (pMenuButton != nullptr && pMenuButton->IsMenuOpen())
            pMenuButton->OnCancelMode();
    }
    CZUVIToolBar::OnDestroy();
}

CZUVIPopupMenu* CZUVIPopupMenuBar::GetParentMenu() const
{
    return DYNAMIC_DOWNCAST(CZUVIPopupMenu, GetParent());
}

// Null in track mode, where no window is to be notified. Otherwise the menu itself is returned if
// it has a message target, so a caller that needs the real window must ask the menu for it, as
// NotifyMenuSelect does.
CWnd* CZUVIPopupMenuBar::GetCommandTarget() const
{
    CZUVIPopupMenu* pMenu = GetParentMenu();
    if (m_bTrackMode || (pMenu != nullptr && pMenu->IsTrackMode()))
        return nullptr;
    // The menu's routing forwards what it does not handle to its target.
    if (pMenu != nullptr && pMenu->GetMessageTargetWnd() != nullptr)
        return pMenu;
    CWnd* pOwner = GetOwner();
    if (pOwner == nullptr || pOwner == GetParent())
        return GetTopLevelFrame();
    return pOwner;
}

// Sets the flag on this bar and on the bar of every menu above it, so the whole chain agrees on
// whether a command is running.
void CZUVIPopupMenuBar::SetInCommand(BOOL bInCommand)
{
    m_bInCommand = bInCommand;
    for (CZUVIPopupMenu* pMenu = GetParentMenu(); pMenu != nullptr; pMenu = pMenu->GetParentMenu())
    {
        auto* pBar = DYNAMIC_DOWNCAST(CZUVIPopupMenuBar, pMenu->GetMenuBar());
        if (pBar != nullptr && pBar != this)
            pBar->m_bInCommand = bInCommand;
    }
}

// TRUE means the choice was dealt with, even if nothing ran, as for a null button or a
// placeholder. FALSE means it was refused, as for a disabled item or a plain sub-menu item.
BOOL CZUVIPopupMenuBar::OnMenuItemChosen(CZUVIToolbarButton* pButton)
{
    if (pButton == nullptr || pButton->m_nID == PlaceholderCommand)
        return TRUE;
    if ((pButton->m_nStyle & CZUVIToolbarButton::StateDisabled) != 0 || pButton->m_nID == SubMenuCommand)
        return FALSE;
    if (auto* pMenuButton = DYNAMIC_DOWNCAST(CZUVIToolbarMenuButton, pButton))
    {
        if (pMenuButton->IsSplitButton())
        {
            // A split button does not reach InvokeMenuCommand from here: with the pointer on it
            // the choice just counts as handled, otherwise its menu is cancelled and the choice
            // refused.
            if (pButton->Rect().PtInRect(CursorInClient()))
                return TRUE;
            pMenuButton->OnCancelMode();
            return FALSE;
        }
        if (pMenuButton->IsMenuOpen())
            return FALSE;
        // The button gets the first chance to handle the click itself; only if it declines does
        // its command go the common way below.
        if (pMenuButton->OnClickMenuItem())
            return TRUE;
        if (DYNAMIC_DOWNCAST(CZUVIShowAllButton, pMenuButton) != nullptr)
            return pMenuButton->OnClick(this, FALSE);
    }
    InvokeMenuCommand(pButton->m_nID, pButton);
    return TRUE;
}

// The window that runs a chosen command: the menu's message target, else the owner window.
CWnd* CZUVIPopupMenuBar::CommandReceiver() const
{
    // Unlike GetCommandTarget, this ignores track mode and returns the target window directly
    // instead of the menu that routes to it.
    CZUVIPopupMenu* pMenu = GetParentMenu();
    if (pMenu != nullptr && pMenu->GetMessageTargetWnd() != nullptr)
        return pMenu->GetMessageTargetWnd();
    CWnd* pOwner = GetOwner();
    return pOwner != nullptr && pOwner != GetParent() ? pOwner : GetTopLevelFrame();
}

namespace popup_menu_bar_focus
{
// The bar that opened the top of the menu chain holds the focus while the chain is open.
void GiveFocusBackFromOpeningBar(CZUVIPopupMenu* pMenu)
{
    CZUVIPopupMenu* pTop = pMenu;
    while (pTop != nullptr && pTop->GetParentMenu() != nullptr)
        pTop = pTop->GetParentMenu();
    CZUVIToolBar* pBar = pTop != nullptr ? pTop->GetParentToolBar() : nullptr;
    // The focus moves only if the opening bar still holds it; a focus that has gone elsewhere is
    // left alone.
    if (pBar != nullptr && pBar->GetSafeHwnd() != nullptr && ::GetFocus() == pBar->GetSafeHwnd())
        pBar->RestoreFocus();
}
}  // namespace popup_menu_bar_focus

void CZUVIPopupMenuBar::InvokeMenuCommand(UINT uiCmdId, const CZUVIToolbarButton* pButton)
{
    if (CWnd* pTarget = GetCommandTarget())
        pTarget->SendMessage(popup_menu_bar::kSetMessageString, popup_menu_bar::kIdleMessageId);

    s_iLastCommandIndex = -1;
    for (int i = 0; pButton != nullptr && i < GetButtonCount(); i++)
        if (ItemAt(i) == pButton)
            s_iLastCommandIndex = i;

    // Command 0 runs nothing and only closes the menu chain.
    if (uiCmdId != 0)
    {
        SetInCommand(TRUE);
        PlayMenuSound(popup_menu_bar::kMenuCommandSound);
        CZUVIPopupMenu* pMenu = GetParentMenu();
        if (m_bListMode && pMenu != nullptr)
            pMenu->OnSelectionChanged(uiCmdId);
        CWnd* pReceiver = CommandReceiver();
        const BOOL bTrackMode = m_bTrackMode || (pMenu != nullptr && pMenu->IsTrackMode());
        // A tracked context menu returns the choice to whoever tracks it instead of sending it.
        if (bTrackMode && g_pContextMenuManager != nullptr)
            g_pContextMenuManager->SetLastCommand(uiCmdId);
        // A toolbar chevron runs its hidden buttons through their own bar.
        auto* pChevron = pMenu != nullptr ? DYNAMIC_DOWNCAST(CCustomizeButton, pMenu->GetParentButton()) : nullptr;
        const BOOL bHandled = !bTrackMode && pChevron != nullptr && pChevron->InvokeHiddenButton(this, pButton);
        if (!bTrackMode && !bHandled)
            CZUVIToolBar::CountCommandUse(uiCmdId);
        // The window the command acts on has the focus again before it runs.
        if (!bTrackMode)
            popup_menu_bar_focus::GiveFocusBackFromOpeningBar(pMenu);
        // Posted: the receiver runs the command once the menu chain is gone.
        if (!bTrackMode && !bHandled && pReceiver != nullptr)
        {
            // Both ends of the range count: 0xF060 (SC_CLOSE) goes out as WM_SYSCOMMAND, while
            // 0xF1F0 goes out as WM_COMMAND.
            const BOOL bSystem =
                uiCmdId >= popup_menu_bar::kFirstSystemCommand && uiCmdId <= popup_menu_bar::kLastSystemCommand;
            pReceiver->PostMessage(bSystem ? WM_SYSCOMMAND : WM_COMMAND, uiCmdId);
        }
    }
    // The flag is cleared while the parent menus can still be reached. Destroying the menu also
    // destroys this bar's window, so nothing may follow it.
    SetInCommand(FALSE);
    CloseMenuChain();
}

// Closing the bar's own menu closes its parents in turn, up to the top of the chain.
void CZUVIPopupMenuBar::CloseMenuChain()
{
    if (CZUVIPopupMenu* pMenu = GetParentMenu())
        pMenu->DestroyWindow();
}

// With a text height of 15 and 16 pixel images, the rows are max(22, 21) = 22. With 32 pixel items
// lent by a breadcrumb they are max(32 + 4, 21) = 36. An override of -1 never wins either maximum.
int CZUVIPopupMenuBar::GetRowHeight() const
{
    const int nTextRow = ZUVIGlobalData.textHeight + 6;
    // Rows as tall as the lending owner's items, with their border.
    if (const CSize sizeOwner = popup_menu_bar::LendingOwnerItemSize(GetParentMenu());
        sizeOwner.cx > 0 && sizeOwner.cy > 0)
        return std::max(std::max<int>(sizeOwner.cy, m_nRowHeightOverride) + 4, nTextRow);
    const int nImageRow = GetCurrentMenuImageSize().cy + 6;
    return std::max({nImageRow, nTextRow, m_nRowHeightOverride});
}

void CZUVIPopupMenuBar::AdjustLayout()
{
    if (GetSafeHwnd() == nullptr || m_bLayoutFrozen)
        return;
    CalcContentSize();
    RepositionButtons();
    Invalidate();
}

LRESULT CZUVIPopupMenuBar::OnKeyDownMessage(WPARAM wParam, LPARAM)
{
    return OnMenuChar(UINT(wParam));
}
