// Opening and closing the menu button's popup, and where the button sits.
#include "uilib/bars/menus/ZUVIMenuBar.h"
#include "uilib/bars/menus/ZUVIPopupMenu.h"
#include "uilib/bars/menus/ZUVIPopupMenuBar.h"
#include "uilib/bars/toolbars/ZUVIToolBar.h"
#include "uilib/bars/menubuttons/ZUVIToolbarMenuButton.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"

namespace toolbar_menu_button_open
{

// The popup menu that contains the bar, when the button is a sub-menu item.
CZUVIPopupMenu* ContainingPopup(CWnd* pWndParent)
{
    // GetParent needs a real window, so a bar that is null or not yet created counts as having no
    // containing popup.
    if (pWndParent == nullptr || !::IsWindow(pWndParent->GetSafeHwnd()))
        return nullptr;
    return DYNAMIC_DOWNCAST(CZUVIPopupMenu, pWndParent->GetParent());
}
}  // namespace toolbar_menu_button_open

BOOL CZUVIToolbarMenuButton::IsOnPopupMenuBar() const
{
    return m_pWndParent != nullptr && m_pWndParent->IsKindOf(RUNTIME_CLASS(CZUVIPopupMenuBar));
}

void CZUVIToolbarMenuButton::OnChangeParent(CWnd* pWndParent)
{
    CZUVIToolbarButton::OnChangeParent(pWndParent);
    // Menu mode is dropped before the null check, so a button that is detached or moved off a
    // popup goes back to being measured and painted as a bar button.
    m_bMenuMode = FALSE;
    if (pWndParent == nullptr)
        return;
    const BOOL bHasChildren = !m_listCommands.IsEmpty();
    if (pWndParent->IsKindOf(RUNTIME_CLASS(CZUVIPopupMenuBar)))
    {
        m_bMenuMode = TRUE;
        m_bText = TRUE;
        m_bImage = FALSE;
        // A split item gets its arrow here even without children; on the other kinds of bar, being
        // split makes no difference.
        m_bDrawDownArrow = m_nID == 0 || bHasChildren || IsSplitButton();
    }
    else if (IsOnMenuBar())
    {
        m_bText = TRUE;
        m_bImage = FALSE;
        // A menu bar item with id -1 opens its menu without an arrow. One with a command of its
        // own and children gets the arrow, which lets OnClick tell the two apart.
        m_bDrawDownArrow = HasRealCommand() && bHasChildren;
    }
    else
        m_bDrawDownArrow = m_nID == 0 || bHasChildren;
}

CZUVIPopupMenu* CZUVIToolbarMenuButton::CreatePopupMenuObject()
{
    return new CZUVIPopupMenu;
}

CWnd* CZUVIToolbarMenuButton::PopupMessageTarget() const
{
    // A window set on the button wins. Otherwise a sub-menu takes over the target of the popup
    // that contains it, so the same window passes down through nested menus. Null makes OpenMenu
    // leave the new popup's target alone.
    if (m_pWndMessage != nullptr)
        return m_pWndMessage;
    CZUVIPopupMenu* pParentPopup = toolbar_menu_button_open::ContainingPopup(m_pWndParent);
    return pParentPopup != nullptr ? pParentPopup->GetMessageTargetWnd() : nullptr;
}

BOOL CZUVIToolbarMenuButton::PlacePopup(CZUVIPopupMenu* pPopup, CPoint& point, int& nDirection) const
{
    CRect rect = m_rect;
    // From here on the rectangle is in screen coordinates, as the popup is a window of its own and
    // not a child of the bar.
    m_pWndParent->ClientToScreen(&rect);
    if (CZUVIPopupMenu* pParentPopup = toolbar_menu_button_open::ContainingPopup(m_pWndParent))
    {
        CRect rectParent;
        pParentPopup->GetWindowRect(&rectParent);
        const int nOffset = CZUVIVisualManager::GetCurrentManager()->GetSubMenuOffset();
        // A sub-menu starts two pixels above its item and is placed from the edge of the whole
        // parent popup, not from the item: an item at y 300 in a popup ending at x 400, with an
        // offset of 3, gives (403, 298).
        point.y = rect.top - 2;
        if ((pParentPopup->GetExStyle() & WS_EX_LAYOUTRTL) != 0)
        {
            point.x = rectParent.left - nOffset;
            nDirection = CZUVIPopupMenu::DropLeft;
        }
        else
        {
            point.x = rectParent.right + nOffset;
            nDirection = CZUVIPopupMenu::DropRight;
        }
        return TRUE;
    }
    if (!IsOnMenuBar() || m_bHorz)
    {
        // The right and bottom of a rectangle lie just outside it, so the 1 taken off makes the
        // popup overlap the button's last pixel. A button at (10, 20)-(110, 42) gives (10, 41),
        // right-aligned (109, 41), and beside (109, 20).
        if (m_bOpenBeside)
            point = CPoint(rect.right - 1, rect.top);
        else if (pPopup->IsRightAlign())
            point = CPoint(rect.right - 1, rect.bottom - 1);
        else
            point = CPoint(rect.left, rect.bottom - 1);
        nDirection = CZUVIPopupMenu::DropBottom;
        return TRUE;
    }
    // What remains is a vertical menu bar, where the popup opens to the right, level with the
    // item's top.
    point = CPoint(rect.right, rect.top);
    nDirection = CZUVIPopupMenu::DropRight;
    return TRUE;
}

BOOL CZUVIToolbarMenuButton::OpenMenu(CWnd* pWnd)
{
    if (m_pPopupMenu != nullptr)
        return FALSE;
    if (pWnd == nullptr)
        pWnd = m_pWndParent;
    if (pWnd == nullptr || m_pWndParent == nullptr)
        return FALSE;
    HMENU hMenu = BuildMenu();
    if (hMenu == nullptr && !CanOpenWithoutMenu())
        return FALSE;
    CZUVIPopupMenu* pPopup = CreatePopupMenuObject();
    if (pPopup == nullptr)
    {
        if (hMenu != nullptr)
            ::DestroyMenu(hMenu);
        return FALSE;
    }
    // The pointer is stored before the window is created, so a nested call to OpenMenu stops at
    // the first check instead of opening a second popup.
    m_pPopupMenu = pPopup;
    CZUVIPopupMenuBar* pPopupBar = pPopup->GetMenuBar();
    // A popup object may come with its buttons already in place. The menu built from the children
    // is then not needed, and it is destroyed here because Create will be passed null instead.
    if (pPopupBar != nullptr && pPopupBar->GetButtonCount() > 0 && hMenu != nullptr)
    {
        ::DestroyMenu(hMenu);
        hMenu = nullptr;
    }

    CPoint point;
    int nDirection = CZUVIPopupMenu::DropBottom;
    PlacePopup(pPopup, point, nDirection);
    pPopup->SetParentButton(this);
    pPopup->SetDropDirection(nDirection);
    if (!pPopup->Create(pWnd, point.x, point.y, hMenu, FALSE, FALSE))
    {
        // A popup whose window never came up may have gone with it: it is not touched again.
        m_pPopupMenu = nullptr;
        return FALSE;
    }
    // The hook runs once the popup window exists but before the message target is set, so a target
    // found by PopupMessageTarget replaces one set in the hook.
    OnMenuCreated();
    if (CWnd* pTarget = PopupMessageTarget())
        pPopup->SetMessageTarget(pTarget);
    return TRUE;
}

void CZUVIToolbarMenuButton::CloseOpenPopup()
{
    if (m_pPopupMenu == nullptr)
        return;
    // Both links are cut before the window is destroyed, so nothing that runs during destruction
    // finds this popup through the button or the button through the popup.
    CZUVIPopupMenu* pPopup = m_pPopupMenu;
    m_pPopupMenu = nullptr;
    pPopup->SetParentButton(nullptr);
    if (::IsWindow(pPopup->GetSafeHwnd()))
        pPopup->DestroyWindow();
}

void CZUVIToolbarMenuButton::RedrawButton(BOOL bNow)
{
    if (m_pWndParent == nullptr || !::IsWindow(m_pWndParent->GetSafeHwnd()))
        return;
    CRect rect = m_rect;
    const CSize sizeBorder = CZUVIVisualManager::GetCurrentManager()->GetButtonExtraSize();
    // The area grows by at least two pixels on each side, more if the theme's extra size is
    // larger: an extra size of (5, 1) gives 5 horizontally and 2 vertically.
    rect.InflateRect(std::max(LONG(2), sizeBorder.cx), std::max(LONG(2), sizeBorder.cy));
    m_pWndParent->InvalidateRect(&rect);
    if (bNow)
        m_pWndParent->UpdateWindow();
}

// TRUE means the menu side took the click, FALSE that no menu was opened, closed or scheduled.
// With bDelay set on a popup item, TRUE only says that the timer was started.
BOOL CZUVIToolbarMenuButton::OnClick(CWnd* pWnd, BOOL bDelay)
{
    m_bClickedOnMenu = FALSE;
    const BOOL bRealCommand = HasRealCommand();
    if (!m_bMenuMode && !bDelay && m_bDrawDownArrow)
    {
        if (bRealCommand && !m_bMenuOnly)
        {
            // Where the button went down: the mouse may have left the arrow before the press was taken.
            CPoint point = ZUVIGlobalUtils.GetMessagePoint();
            if (pWnd != nullptr && ::IsWindow(pWnd->GetSafeHwnd()))
                pWnd->ScreenToClient(&point);
            // The painted arrow area can stop short of the button's edge, so it is widened to that
            // edge. With an arrow at 44 to 57 in a button ending at 60, a press at x 58 opens the
            // menu, while one at x 20 returns FALSE.
            CRect rectArrow = m_rectArrow;
            rectArrow.right = m_rect.right;
            if (!rectArrow.PtInRect(point))
                return FALSE;
        }
        m_bClickedOnMenu = TRUE;
    }
    if (IsSplitButton() && !bDelay && pWnd != nullptr)
    {
        CPoint point = ZUVIGlobalUtils.GetMessagePoint();
        pWnd->ScreenToClient(&point);
        if (m_rectSplit.PtInRect(point))
            return FALSE;
    }
    if (bRealCommand && !m_bDrawDownArrow && !m_bMenuOnly && !m_bClickedOnMenu)
        return FALSE;

    if (m_pPopupMenu != nullptr)
        CloseOpenPopup();
    else if (auto* pPopupBar = DYNAMIC_DOWNCAST(CZUVIPopupMenuBar, m_pWndParent);
             pPopupBar != nullptr && bDelay && !CZUVIToolBar::IsCustomizeMode())
        pPopupBar->StartOpenTimer(this, 1);
    else
    {
        // Other menus are closed before this one opens, and they stay closed if OpenMenu then
        // fails.
        CloseOtherMenusOfMenuBar();
        if (!OpenMenu(pWnd))
            return FALSE;
    }
    RedrawButton(FALSE);
    return TRUE;
}

// Only one item of a menu bar has its menu open.
void CZUVIToolbarMenuButton::CloseOtherMenusOfMenuBar()
{
    auto* pMenuBar = DYNAMIC_DOWNCAST(CZUVIMenuBar, m_pWndParent);
    if (pMenuBar == nullptr)
        return;
    for (int i = 0; i < pMenuBar->GetButtonCount(); i++)
    {
        auto* pOther = DYNAMIC_DOWNCAST(CZUVIToolbarMenuButton, pMenuBar->GetButton(i));
        if (pOther != nullptr && pOther != this && pOther->IsMenuOpen())
            pOther->OnCancelMode();
    }
}

BOOL CZUVIToolbarMenuButton::DropDownNow(CWnd* pWnd)
{
    // Without the delay an item in a popup opens at once and not through the bar's timer.
    return OnClick(pWnd, FALSE);
}

void CZUVIToolbarMenuButton::OnCancelMode()
{
    if (m_pPopupMenu != nullptr && ::IsWindow(m_pPopupMenu->GetSafeHwnd()))
    {
        CZUVIPopupMenu* pPopup = m_pPopupMenu;
        CZUVIPopupMenuBar* pPopupBar = pPopup->GetMenuBar();
        // Nested popups go first: each item of the popup cancels its own open menu through this
        // same method before the popup itself is closed.
        for (int i = 0; i < pPopupBar->GetButtonCount(); i++)
            pPopupBar->GetButton(i)->OnCancelMode();
        pPopup->CommitCustomizedItems();
        pPopup->SetParentButton(nullptr);
        CZUVIPopupMenu::CloseMenu(pPopup, FALSE);
    }
    // This also runs when the popup's window is already gone; the stale pointer is simply
    // forgotten.
    m_pPopupMenu = nullptr;
    RedrawButton(TRUE);
    m_bOpenHighlight = FALSE;
}

BOOL CZUVIToolbarMenuButton::OnBeforeDrag() const
{
    if (m_pPopupMenu != nullptr && ::IsWindow(m_pPopupMenu->GetSafeHwnd()))
    {
        // SendMessage returns only after the popup has handled the close request, so that is done
        // before the drag goes on.
        m_pPopupMenu->SendMessage(WM_CLOSE);
    }
    return TRUE;
}

void CZUVIToolbarMenuButton::OnInsertedByDrop()
{
    CZUVIPopupMenu* pTop = toolbar_menu_button_open::ContainingPopup(m_pWndParent);
    // The changes are committed from the outermost popup, reached by climbing the chain of parent
    // menus. An item dropped on an ordinary bar has no containing popup and needs nothing here.
    while (pTop != nullptr && pTop->GetParentMenu() != nullptr)
        pTop = pTop->GetParentMenu();
    if (pTop != nullptr)
        pTop->CommitCustomizedItems();
}
