/*
 * Fills a button's list of sub-items, by hand, from a Win32 menu or from the open MDI windows,
 * shows that list as a popup and turns mouse events into commands or popups. SetMenu merely notes
 * that a window list is wanted; OnShowPopupMenu has FillWindowList build it afresh at each
 * drop-down. The mouse methods choose between command and popup by m_rectCommand and m_rectMenu,
 * which OnDraw computes, so they test against the last layout that was painted. The button owns
 * its sub-items and deletes them on removal.
 */
#include "uilib/bars/menus/ZUVIPopupMenu.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/frames/mdi/ZUVIMDIChildWnd.h"
#include "uilib/frames/mdi/ZUVIMDIFrameWnd.h"
#include "uilib/ribbon/bar/ZUVIRibbonBar.h"
#include "uilib/ribbon/buttons/ZUVIRibbonButton.h"
#include "uilib/ribbon/panels/ZUVIRibbonPanelMenu.h"
#include "uilib/ribbon/panels/ZUVIRibbonPanelMenuBar.h"
#include "uilib/ribbon/elements/ZUVIRibbonSeparator.h"

namespace ribbon_button_drop_down
{
// Both ends count. One menu entry with an ID in this range makes SetMenu turn on the window list.
constexpr UINT kWindowCommandFirst = 0xE130;
constexpr UINT kWindowCommandLast = 0xE13F;
// Keeps the numbers to one digit: a tenth entry "&10" would have the same access key as "&1".
constexpr int kMaxListedWindows = 9;

BOOL IsRightToLeft(CWnd* pWnd)
{
    return pWnd != nullptr && pWnd->GetSafeHwnd() != nullptr && (pWnd->GetExStyle() & WS_EX_LAYOUTRTL) != 0;
}
}  // namespace ribbon_button_drop_down

// --- sub-items ---

void CZUVIRibbonButton::AddSubItem(CZUVIBaseRibbonElement* pSubItem, int nIndex)
{
    if (pSubItem == nullptr)
        return;
    // The item takes its place in the ribbon from this button: the category if there is one,
    // otherwise the bar directly.
    if (GetParentCategory() != nullptr)
        pSubItem->SetParentCategory(GetParentCategory());
    else
        pSubItem->SetParentRibbonBar(GetParentRibbonBar());
    // Decided anew here, whatever look the caller set before: an item with no large image is drawn
    // as a menu line.
    pSubItem->SetMenuItemLook(pSubItem->GetImageSize(RibbonImageLarge) == CSize(0, 0));
    pSubItem->SetPreferredSize(m_sizeExtra);
    // With three items, index 1 inserts before the second, while -1, 3 or more append.
    if (nIndex < 0 || nIndex >= int(m_subItems.size()))
        m_subItems.push_back(pSubItem);
    else
        m_subItems.insert(m_subItems.begin() + nIndex, pSubItem);
    if (IsInMainPanel())
        pSubItem->SetInMainPanel(TRUE);
    pSubItem->OnAddToParentButton(this);
}

void CZUVIRibbonButton::AddSubItem(CZUVIBaseRibbonElement* pSubItem, int nIndex, BOOL bOnTop)
{
    if (pSubItem == nullptr)
        return;
    // Set first, so the flag is already there when the other overload calls OnAddToParentButton.
    pSubItem->SetOnTop(bOnTop);
    AddSubItem(pSubItem, nIndex);
}

BOOL CZUVIRibbonButton::RemoveSubItem(int nIndex)
{
    if (nIndex < 0 || nIndex >= int(m_subItems.size()))
        return FALSE;
    // The button owns the item, so pointers to it held elsewhere are dead after this call.
    delete m_subItems[nIndex];
    m_subItems.erase(m_subItems.begin() + nIndex);
    return TRUE;
}

void CZUVIRibbonButton::RemoveAllSubItems()
{
    for (CZUVIBaseRibbonElement* pItem : m_subItems)
        delete pItem;
    m_subItems.clear();
    // FillWindowList deletes this many items from the back; a stale count would make it delete
    // items added later.
    m_nGeneratedItems = 0;
}

// --- menus ---

void CZUVIRibbonButton::SetMenu(UINT uiMenuResID, BOOL bIsDefaultCommand, BOOL bRightAlign)
{
    HMENU hMenu = ::LoadMenuW(AfxGetResourceHandle(), MAKEINTRESOURCEW(uiMenuResID));
    SetMenu(hMenu, bIsDefaultCommand, bRightAlign);
    // SetMenu copies what it needs into sub-items and does not keep the handle, so the menu can go
    // at once. A failed load still runs SetMenu with null, which resets the flags and adds no
    // items.
    if (hMenu != nullptr)
        ::DestroyMenu(hMenu);
}

CZUVIBaseRibbonElement* CZUVIRibbonButton::MakeMenuItem(HMENU hMenu, int nPos) const
{
    // Windows returns 0 for a separator and -1 for an entry that opens a submenu; both cases are
    // handled below.
    const UINT nID = ::GetMenuItemID(hMenu, nPos);
    if (nID == 0)
    {
        auto* pSeparator = new CZUVIRibbonSeparator(TRUE, TRUE);
        pSeparator->SetMenuItemLook(TRUE);
        return pSeparator;
    }
    wchar_t szText[256] = {};
    ::GetMenuStringW(hMenu, nPos, szText, 255, MF_BYPOSITION);
    CString text(szText);
    // The part after the tab is the shortcut hint: "Open\tCtrl+O" becomes "Open".
    const int nTab = text.Find(L'\t');
    if (nTab >= 0)
        text = text.Left(nTab);
    auto* pItem = new CZUVIRibbonButton(nID, text);
    pItem->SetMenuItemLook(TRUE);
    // Must come before the nested SetMenu, whose items take their bar from this one.
    pItem->SetParentRibbonBar(GetParentRibbonBar());
    // Recursion: SetMenu calls this method for each entry of the submenu, so the whole menu tree
    // is copied.
    if (nID == UINT(-1))
        pItem->SetMenu(::GetSubMenu(hMenu, nPos), FALSE, FALSE);
    return pItem;
}

void CZUVIRibbonButton::SetMenu(HMENU hMenu, BOOL bIsDefaultCommand, BOOL bRightAlign)
{
    m_bWindowList = FALSE;
    m_nGeneratedItems = 0;
    m_bRecentFiles = FALSE;
    const UINT nReserved = ZUVIGetAppReservedCommandId();
    const int nCount = hMenu != nullptr ? ::GetMenuItemCount(hMenu) : 0;
    for (int i = 0; i < nCount; i++)
    {
        const UINT nID = ::GetMenuItemID(hMenu, i);
        if (nID >= ribbon_button_drop_down::kWindowCommandFirst && nID <= ribbon_button_drop_down::kWindowCommandLast)
            m_bWindowList = TRUE;
        // Separators have ID 0 too, so without the zero test an unset reserved ID would match
        // them.
        if (nReserved != 0 && nID == nReserved)
            m_bRecentFiles = TRUE;
        AddSubItem(MakeMenuItem(hMenu, i), -1);
    }
    // A split button needs both a command of its own and a menu; otherwise the whole button just
    // opens the popup.
    m_bIsDefaultCommand = bIsDefaultCommand && !HasNoCommand() && hMenu != nullptr;
    // Empty rectangles tell the mouse methods that the button is not split.
    if (!m_bIsDefaultCommand)
        m_rectCommand = m_rectMenu = CRect();
    m_bRightAlignMenu = bRightAlign;
    ClearSizeCache();
    m_bFromMenuResource = TRUE;
}

// --- generated lists ---

void CZUVIRibbonButton::FillWindowList()
{
    // Takes away what the last call added, counting from the back, so generated items must stay at
    // the end of the list. With three menu entries, a separator and two windows the count is 3,
    // and the three menu entries remain.
    for (; m_nGeneratedItems > 0 && !m_subItems.empty(); m_nGeneratedItems--)
    {
        delete m_subItems.back();
        m_subItems.pop_back();
    }
    m_nGeneratedItems = 0;
    CWnd* pHost = GetParentWnd();
    auto* pFrame = DYNAMIC_DOWNCAST(
        CZUVIMDIFrameWnd, pHost != nullptr && pHost->GetSafeHwnd() != nullptr ? pHost->GetTopLevelFrame() : nullptr);
    if (pFrame == nullptr)
        return;
    CArray<CZUVIMDIChildWnd*, CZUVIMDIChildWnd*> children;
    pFrame->GetMDIChildren(children);
    // With no active child MFC returns the frame itself, so no window gets the check mark.
    CFrameWnd* pActive = pFrame->GetActiveFrame();
    int nCount = 0;
    for (int i = 0; i < children.GetSize() && nCount < ribbon_button_drop_down::kMaxListedWindows; i++)
    {
        CZUVIMDIChildWnd* pChild = children[i];
        // Skipped windows use up no number, so the listed ones are numbered without gaps.
        if (!pChild->CanShowInWindowList())
            continue;
        // One separator goes before the first window, unless the list is empty or already ends in
        // one.
        if (nCount == 0 && (m_subItems.empty() || !m_subItems.back()->IsSeparator()))
            AppendGeneratedItem(new CZUVIRibbonSeparator(TRUE, TRUE));
        nCount++;
        CString title;
        pChild->GetWindowText(title);
        CString text;
        text.Format(L"&%d %s", nCount, title.GetString());
        auto* pItem = new CZUVIRibbonButton(WindowListCommand, text);
        // The window items share one command ID; the handle stored here tells which window was
        // chosen.
        pItem->SetData(reinterpret_cast<DWORD_PTR>(pChild->GetSafeHwnd()));
        pItem->SetChecked(pChild == pActive);
        AppendGeneratedItem(pItem);
    }
    // A full list gets this entry even if there is no tenth window, since the loop stops counting
    // at nine.
    const UINT nMoreWindows = pFrame->GetWindowsCommand();
    if (nMoreWindows != 0 &&
        (nCount == ribbon_button_drop_down::kMaxListedWindows || pFrame->IsWindowsCommandAlwaysShown()))
        AppendGeneratedItem(new CZUVIRibbonButton(nMoreWindows, pFrame->GetWindowsCommandText()));
}

void CZUVIRibbonButton::AppendGeneratedItem(CZUVIBaseRibbonElement* pItem)
{
    // Generated items must be added through here, or m_nGeneratedItems no longer matches the tail
    // that FillWindowList removes.
    pItem->SetMenuItemLook(TRUE);
    pItem->SetParentRibbonBar(GetParentRibbonBar());
    pItem->SetDynamicItem(TRUE);
    AddSubItem(pItem);
    m_nGeneratedItems++;
}

// --- dropping down ---

CWnd* CZUVIRibbonButton::GetPopupOwner() const
{
    CWnd* pHost = GetParentWnd();
    if (pHost == nullptr || pHost->GetSafeHwnd() == nullptr)
        return nullptr;
    // The top-level frame is preferred; the host's owner serves when there is none.
    CFrameWnd* pTop = pHost->GetTopLevelFrame();
    return pTop != nullptr ? static_cast<CWnd*>(pTop) : pHost->GetOwner();
}

void CZUVIRibbonButton::OnShowPopupMenu()
{
    CWnd* pAccHost = GetAccHostWnd();
    CWnd* pParent = GetParentWnd();
    if (pAccHost == nullptr || pAccHost->GetSafeHwnd() == nullptr || pParent == nullptr ||
        pParent->GetSafeHwnd() == nullptr)
        return;
    CZUVIBaseRibbonElement::OnShowPopupMenu();
    const BOOL bRTL = ribbon_button_drop_down::IsRightToLeft(pParent);
    CWnd* pOwner = GetPopupOwner();
    if (pOwner == nullptr)
        return;
    // Comes before the test for an empty list, so that windows open now are counted in it.
    if (m_bWindowList)
        FillWindowList();
    if (m_subItems.empty() || AreAllSubItemsHidden())
        return;

    // For a left-to-right button at 100..180 by 20..40 on the screen, the popup opens at (100,
    // 40), or at (180, 40) if right-aligned. Inside a menu it opens beside the item, at (180, 20).
    CRect rect = m_rect;
    pParent->ClientToScreen(rect);
    const BOOL bRightAlign = (m_bRightAlignMenu || bRTL);
    CPoint point(bRightAlign ? rect.right : rect.left, rect.bottom);
    if (IsInMenuModePanel())
        point = CPoint(bRTL ? rect.left : rect.right, rect.top);

    // The popup shows copies of the sub-items; a chosen copy runs its source's command.
    auto* pBar = DYNAMIC_DOWNCAST(CZUVIRibbonBar, pParent);
    auto* pPopup = new CZUVIRibbonPanelMenu(pBar != nullptr ? pBar : GetParentRibbonBar(), m_subItems);
    // A single sub-item with its own look turns menu mode off for the whole popup.
    const BOOL bMenuLook = UseMenuItemLook() && std::all_of(m_subItems.begin(), m_subItems.end(),
                                                            [](const auto* pItem) { return pItem->IsMenuItemLook(); });
    // Items drawn as menu items put their texts after the menu's image column: the menu makes room for it.
    pPopup->GetRibbonMenuBar().SetMenuMode(bMenuLook);
    pPopup->GetRibbonMenuBar().SetMenuLook(bMenuLook);
    pPopup->SetParentRibbonElement(this);
    pPopup->SetRightAlign(m_bFromMenuResource && m_bRightAlignMenu && !bRTL);
    if (!pPopup->Create(pOwner, point.x, point.y, nullptr))
        return;
    // Set only after Create succeeds: a button marked as dropped down ignores mouse releases and
    // double clicks.
    SetDroppedDown(pPopup);
}

void CZUVIRibbonButton::ClosePopupMenu()
{
    // Nested popups are closed before the button's own.
    for (CZUVIBaseRibbonElement* pItem : m_subItems)
        pItem->ClosePopupMenu();
    CZUVIBaseRibbonElement::ClosePopupMenu();
}

void CZUVIRibbonButton::OnMenuChoice(LPCTSTR lpszText, BOOL bOK)
{
    // The text is set before the command is sent, so a handler can already read the new value.
    if (bOK && lpszText != nullptr)
        SetEditText(lpszText);
    ExecuteAndClose(bOK);
    Redraw();
}

void CZUVIRibbonButton::ExecuteAndClose(BOOL bExecute)
{
    // A command that was not carried out leaves the popup open and just removes the highlight.
    const BOOL bExecuted = bExecute && NotifyCommand(TRUE);
    CZUVIRibbonPanelMenuBar* pMenuBar = GetParentMenuBar();
    if (pMenuBar == nullptr || pMenuBar->GetSafeHwnd() == nullptr)
    {
        Redraw();
        return;
    }
    if (!bExecuted)
    {
        SetHighlighted(FALSE);
        Redraw();
        return;
    }
    // Posted, not sent: the popup closes after control returns to the message loop, since
    // OnMenuChoice still redraws this button afterwards.
    if (CWnd* pHolder = pMenuBar->GetParent())
        pHolder->PostMessage(WM_CLOSE);
}

// --- mouse ---

void CZUVIRibbonButton::OnClick(CPoint)
{
    // A menu line that only leads to a submenu has no command part, so a click on it does nothing.
    if (IsInMenuModePanel() && HasMenu() && m_rectCommand.IsRectEmpty())
        return;
    // Inside a popup the menu bar runs the command and closes the popup.
    if (GetParentMenuBar() != nullptr)
        return;
    NotifyCommand(FALSE);
}

void CZUVIRibbonButton::OnMouseMove(CPoint point)
{
    CZUVIBaseRibbonElement::OnMouseMove(point);
    if (!HasRightPopup() && !(HasMenu() && !HasNoCommand()))
        return;
    const BOOL bMenuHot = m_rectMenu.PtInRect(point);
    const BOOL bCommandHot = m_rectCommand.PtInRect(point);
    // Mouse moves come in a stream; repainting only when the pointer changes parts avoids needless
    // redraws.
    if (bMenuHot == m_bIsMenuHot && bCommandHot == m_bIsCommandHot)
        return;
    m_bIsMenuHot = bMenuHot;
    m_bIsCommandHot = bCommandHot;
    Redraw();
}

void CZUVIRibbonButton::OnLButtonDown(CPoint point)
{
    CZUVIBaseRibbonElement::OnLButtonDown(point);
    if (!HasMenu() || IsInMenuModePanel())
        return;
    // An empty menu rectangle means no split, so a press anywhere on the button opens the popup.
    const BOOL bInMenuPart = m_rectMenu.IsRectEmpty() || m_rectMenu.PtInRect(point);
    // An enabled button passes both tests. A disabled one passes only if it has a command
    // rectangle but no default command.
    const BOOL bAllowed = (!m_bIsDefaultCommand || !IsDisabled()) && (!IsDisabled() || !m_rectCommand.IsRectEmpty());
    if (bInMenuPart && bAllowed)
        OnShowPopupMenu();
}

void CZUVIRibbonButton::OnLButtonUp(CPoint point)
{
    // In a popup the press may have begun elsewhere, for example on the button that opened it, so
    // being pressed is not required there.
    const BOOL bResult = IsPressed() || (IsInMenuModePanel() && !IsInMainPanel());
    if (IsDisabled() || !IsHighlighted() || !bResult)
        return;
    const BOOL bInCommandPart = m_rectCommand.IsRectEmpty() || m_rectCommand.PtInRect(point);
    // The release that follows the opening press arrives here and must not run the command. In a
    // menu, the command part of an item with an open submenu still works.
    if (IsDroppedDown())
    {
        if (!m_rectCommand.IsRectEmpty() && m_rectCommand.PtInRect(point) && IsInMenuModePanel())
            OnClick(point);
        return;
    }
    if (bInCommandPart)
        OnClick(point);
}

void CZUVIRibbonButton::OnLButtonDblClk(CPoint point)
{
    // Windows reports the second press of a quick pair as a double click, so this runs the command
    // for it; the menu part is left out.
    if (IsDisabled() || !IsHighlighted() || IsDroppedDown())
        return;
    if (m_rectCommand.IsRectEmpty() || m_rectCommand.PtInRect(point))
        OnClick(point);
}
