// The popup menu bar's items: loading them from a menu, turning them back into one, measuring the
// menu and placing the items in their columns.
#include "uilib/bars/menus/ZUVIPopupMenuBar.h"

#include "uilib/bars/menus/ZUVIMenuBar.h"
#include "uilib/bars/menus/ZUVIPopupMenu.h"
#include "uilib/bars/menus/ZUVITearOffIdPool.h"
#include "uilib/bars/menubuttons/ZUVIToolbarMenuButton.h"
#include "uilib/bars/managers/ZUVIUserToolsManager.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"

#include <algorithm>

namespace popup_menu_bar_items
{
// ReadItem's buffer holds one character more than this, which leaves room for the terminator.
constexpr int kMaxItemText = 1024;
// The height and the tab allowance are unscaled; CalcContentSize and MeasureItem pass them through
// ScaleForDpi.
constexpr int kSeparatorHeight = 8;
constexpr int kTabWidening = 10;
// Same bit as MF_MENUBREAK, the AppendMenu flag that starts a new column.
constexpr UINT kMenuBreak = 0x40;

// One item as the menu describes it. The state field carries both MFS_ state bits and a few MFT_
// type bits, so a test on it must use the right family of constants.
struct MenuItem
{
    CString text;
    UINT state = 0;
    UINT id = 0;
    HMENU hSubMenu = nullptr;
    ULONG_PTR data = 0;
};

// Reads by position, not by command id. If the call fails, the item comes back with its defaults:
// no text, zero id and state, no submenu.
MenuItem ReadItem(HMENU hMenu, int nIndex)
{
    MenuItem item;
    TCHAR szText[kMaxItemText + 1] = {};
    MENUITEMINFO info{};
    info.cbSize = sizeof(info);
    info.fMask = MIIM_STRING | MIIM_STATE | MIIM_ID | MIIM_SUBMENU | MIIM_DATA | MIIM_FTYPE;
    info.dwTypeData = szText;
    info.cch = kMaxItemText;
    if (!::GetMenuItemInfo(hMenu, UINT(nIndex), TRUE, &info))
        return item;
    item.text = szText;
    // Only these three type bits are merged, and none of them shares a value with a state bit. A
    // checked radio item, for instance, yields 0x8 | 0x200 = 0x208, which AddItemFromMenu tests as
    // a pair.
    item.state = info.fState | (info.fType & (MFT_SEPARATOR | MFT_MENUBREAK | MFT_RADIOCHECK));
    item.id = info.wID;
    item.hSubMenu = info.hSubMenu;
    item.data = info.dwItemData;
    return item;
}

CZUVIToolbarButton* NewSeparator()
{
    auto* pButton = new CZUVIToolbarButton;
    pButton->m_nStyle = CZUVIToolbarButton::StyleSeparator;
    return pButton;
}

// Without a tools manager no command counts as a user tool.
BOOL IsUserTool(UINT uiCmd)
{
    return g_pUserToolsManager != nullptr && g_pUserToolsManager->FindTool(uiCmd) != nullptr;
}

BOOL IsSeparator(const MenuItem& item)
{
    return (item.state & MFT_SEPARATOR) != 0;
}
}  // namespace popup_menu_bar_items

// Replaces whatever the bar held. The old items are gone even when the handle is null or not a
// menu, in which case the result is FALSE and the bar stays empty.
BOOL CZUVIPopupMenuBar::LoadItemsFromMenu(HMENU hMenu, BOOL bShowAllCommands)
{
    RemoveAllButtons();
    m_iHot = -1;
    // Assumed until AddItemFromMenu leaves out a rarely used command and clears it.
    m_bAreAllCommandsShown = TRUE;
    m_HiddenItemsAccel.RemoveAll();
    if (hMenu == nullptr || !::IsMenu(hMenu))
        return FALSE;

    // Lets the application bring the menu up to date before it shows; the low word tells which
    // item of its bar opened it.
    if (CWnd* pTarget = GetCommandTarget())
        pTarget->SendMessage(WM_INITMENUPOPUP, WPARAM(hMenu), MAKELPARAM(ParentButtonIndex(), 0));

    // Counted only after WM_INITMENUPOPUP, since its handler may have added or removed items.
    const int nCount = ::GetMenuItemCount(hMenu);
    // Position in the bar of the last button inserted, -1 while there is none. It differs from the
    // menu index as soon as an item is skipped.
    int nLastAdded = -1;
    for (int i = 0; i < nCount; i++)
        AddItemFromMenu(hMenu, i, bShowAllCommands, nLastAdded);

    // GetMenuDefaultItem answers -1 for a menu with no default item. That is stored as 0, the
    // value MeasureItem and BuildMenuFromItems take to mean none.
    const UINT uiDefault = ::GetMenuDefaultItem(hMenu, FALSE, GMDI_USEDISABLED);
    m_uiDefaultMenuCmdId = uiDefault == UINT(-1) ? 0 : uiDefault;
    return TRUE;
}

// Falls back to 0 when there is no parent menu, button or toolbar, or when the button is not found
// in its bar.
int CZUVIPopupMenuBar::ParentButtonIndex() const
{
    const CZUVIPopupMenu* pMenu = GetParentMenu();
    const CZUVIToolbarMenuButton* pButton = pMenu != nullptr ? pMenu->GetParentButton() : nullptr;
    const auto* pBar = pButton != nullptr ? DYNAMIC_DOWNCAST(CZUVIToolBar, pButton->GetParentWnd()) : nullptr;
    return pBar != nullptr ? std::max(0, pBar->FindButtonIndex(pButton)) : 0;
}

// Turns one menu item into a button, or skips it. nLastAdded moves only when a button is inserted,
// which lets the separator rule look at what the bar really holds.
void CZUVIPopupMenuBar::AddItemFromMenu(HMENU hMenu, int nIndex, BOOL bShowAll, int& nLastAdded)
{
    using namespace popup_menu_bar_items;
    MenuItem item = ReadItem(hMenu, nIndex);
    // Counterpart of the EncodeMenuText call in BuildMenuFromItems. It runs before item.text is
    // used for the mnemonic and the button.
    const UINT uiTearOffId =
        item.hSubMenu != nullptr && g_pTearOffIdPool != nullptr ? CZUVITearOffIdPool::DecodeMenuText(item.text) : 0;
    const int nCount = ::GetMenuItemCount(hMenu);
    if (IsSeparator(item))
    {
        // A separator is dropped at the start of the bar, after another separator and as the
        // menu's last item. The menu "separator, Open, separator, separator, Exit, separator" thus
        // loads as Open, separator, Exit. Commands left out between two separators do not leave a
        // double line, because the test looks at the bar and not at the menu.
        const BOOL bAfterSeparator = nLastAdded >= 0 && ItemAt(nLastAdded)->IsSeparator();
        if (nLastAdded < 0 || bAfterSeparator || nIndex == nCount - 1)
            return;
        nLastAdded = InsertButton(NewSeparator());
        return;
    }

    // Submenu items share one command, so the usage test and the button do not see the item's own
    // id.
    const UINT uiCmd = item.hSubMenu != nullptr ? SubMenuCommand : item.id;
    if (!bShowAll && !m_bTrackMode && IsRarelyUsed(uiCmd))
    {
        m_bAreAllCommandsShown = FALSE;
        // A command that is left out still has its mnemonic recorded with its command; 0 means the
        // text has none.
        const UINT nMnemonic = CZUVIToolbarButton::GetMnemonicKey(item.text);
        if (nMnemonic != 0)
            m_HiddenItemsAccel.SetAt(nMnemonic, uiCmd);
        return;
    }

    auto* pButton = new CZUVIToolbarMenuButton(uiCmd, item.hSubMenu, -1, item.text);
    pButton->m_bText = TRUE;
    pButton->m_bImage = FALSE;
    const int nPos = InsertButton(pButton);
    // A button that was not inserted still belongs to this method and must be deleted here.
    if (nPos < 0)
    {
        delete pButton;
        return;
    }
    nLastAdded = nPos;
    pButton->SetTearOffId(uiTearOffId);
    pButton->m_dwdItemData = item.data;
    // The image column is used only if the button finds an image; until here m_bImage is off.
    pButton->m_bImage = pButton->GetActiveImage() >= 0;
    // The menu's grayed state is not carried over to user tool commands.
    if ((item.state & (MFS_GRAYED | MFS_DISABLED)) != 0 && !IsUserTool(uiCmd))
        pButton->m_nStyle |= CZUVIToolbarButton::StateDisabled;
    if ((item.state & MFS_CHECKED) != 0)
        pButton->m_nStyle |= CZUVIToolbarButton::StateChecked;
    if ((item.state & MFT_MENUBREAK) != 0)
        pButton->m_nStyle |= CZUVIToolbarButton::StyleMenuBreak;
    // Both bits are needed: an unchecked item of the radio type gets no radio mark.
    if ((item.state & (MFS_CHECKED | MFT_RADIOCHECK)) == (MFS_CHECKED | MFT_RADIOCHECK))
        pButton->OnSetRadio();
}

// Until the menus are expanded, personalised menus leave out what the usage counters call rarely
// used, once they have counted enough uses to tell.
BOOL CZUVIPopupMenuBar::IsRarelyUsed(UINT uiCmd) const
{
    return !CZUVIMenuBar::IsShowAllCommands() && CZUVIToolBar::s_bRecentlyUsedMenus &&
           CZUVIToolBar::GetCommandsUsage().HasMinimumData() && CZUVIToolBar::IsCommandRarelyUsed(uiCmd);
}

// Builds a new menu that the caller must destroy or hand on. Submenus attached with MF_POPUP
// belong to it and go with it. Buttons that are neither separators nor menu buttons are left out.
HMENU CZUVIPopupMenuBar::BuildMenuFromItems()
{
    HMENU hMenu = ::CreatePopupMenu();
    for (int i = 0; i < GetButtonCount(); i++)
    {
        CZUVIToolbarButton* pButton = ItemAt(i);
        if (pButton->IsSeparator())
        {
            ::AppendMenu(hMenu, MF_SEPARATOR, 0, nullptr);
            continue;
        }
        auto* pMenuButton = DYNAMIC_DOWNCAST(CZUVIToolbarMenuButton, pButton);
        HMENU hSubMenu = pMenuButton != nullptr ? pMenuButton->BuildMenu() : nullptr;
        if (hSubMenu != nullptr)
        {
            const UINT uiBreak =
                (pButton->m_nStyle & CZUVIToolbarButton::StyleMenuBreak) != 0 ? popup_menu_bar_items::kMenuBreak : 0;
            // A copy, so that the encoded tear-off id does not end up in the button's own text.
            CString strText = pButton->m_strText;
            if (pMenuButton->HasTearOffId() && g_pTearOffIdPool != nullptr)
                CZUVITearOffIdPool::EncodeMenuText(pMenuButton->GetTearOffId(), strText);
            ::AppendMenu(hMenu, MF_POPUP | uiBreak, UINT_PTR(hSubMenu), strText);
        }
        else if (pMenuButton != nullptr)
        {
            ::AppendMenu(hMenu, MF_STRING, pButton->m_nID, pButton->m_strText);
        }
    }
    // Set last, because the item must already be in the menu to be found by its command id.
    if (m_uiDefaultMenuCmdId != 0)
        ::SetMenuDefaultItem(hMenu, m_uiDefaultMenuCmdId, FALSE);
    return hMenu;
}

// Returns the item's width and, as a side effect, records in m_bWholeText whether the text fits.
// The default item is measured in the bold font.
int CZUVIPopupMenuBar::MeasureItem(CDC& dc, CZUVIToolbarButton& button, int nRowHeight) const
{
    const BOOL bDefault = m_uiDefaultMenuCmdId != 0 && button.m_nID == m_uiDefaultMenuCmdId;
    CZUVIFontSelector font(dc, bDefault ? &ZUVIGlobalData.boldFont : &ZUVIGlobalData.regularFont);
    CSize sizeImage = GetCurrentMenuImageSize();
    sizeImage += CSize(2, 2);
    sizeImage.cy = std::max<int>(sizeImage.cy, nRowHeight);
    CSize size = button.CalcSize(&dc, sizeImage, TRUE);
    if (button.m_strText.Find(L'\t') > 0)
        size.cx += ZUVIGlobalUtils.ScaleForDpi(popup_menu_bar_items::kTabWidening);
    // A negative m_nMaxWidth means no limit. With a limit of 200, an item 198 wide still fits and
    // one of 199 does not.
    button.m_bWholeText = m_nMaxWidth < 0 || size.cx <= m_nMaxWidth - 2;
    return size.cx;
}

// Fills m_itemHeights, one entry per button, and m_arColumns, the right edge of each column, for
// RepositionButtons. Without limits, columns 100 and 80 wide give edges 101 and 101 + 80 + 2 =
// 183, the last being the whole width.
CSize CZUVIPopupMenuBar::CalcContentSize(BOOL)
{
    m_arColumns.clear();
    m_itemHeights.assign(size_t(GetButtonCount()), 0);
    BOOL bAnyShown = FALSE;
    for (int i = 0; i < GetButtonCount(); i++)
        bAnyShown = bAnyShown || !ItemAt(i)->IsSeparator();
    // A bar with nothing but separators is sized as empty, leaving m_arColumns empty and the
    // heights zero.
    if (!bAnyShown)
        return GetEmptyMenuSize();

    CClientDC dc(const_cast<CZUVIPopupMenuBar*>(this));
    const int nRowHeight = GetRowHeight();
    const int nSeparatorHeight = ZUVIGlobalUtils.ScaleForDpi(popup_menu_bar_items::kSeparatorHeight);
    int nColumnWidth = 0;
    int nColumnHeight = 0;
    int nTallest = 0;
    int nRight = 0;
    for (int i = 0; i < GetButtonCount(); i++)
    {
        CZUVIToolbarButton& button = *ItemAt(i);
        // A break on the first item is ignored, as it would open an empty column.
        if ((button.m_nStyle & CZUVIToolbarButton::StyleMenuBreak) != 0 && i > 0)
        {
            nRight += nColumnWidth + 1;
            m_arColumns.push_back(nRight);
            nTallest = std::max(nTallest, nColumnHeight);
            nColumnWidth = 0;
            nColumnHeight = 0;
        }
        int nHeight = nSeparatorHeight;
        if (!button.IsSeparator())
        {
            nColumnWidth = std::max(nColumnWidth, MeasureItem(dc, button, nRowHeight));
            nHeight = nRowHeight;
        }
        m_itemHeights[size_t(i)] = nHeight;
        nColumnHeight += nHeight;
    }
    nTallest = std::max(nTallest, nColumnHeight);
    int nWidth = nRight + nColumnWidth + 2;
    // The minimum is applied after the maximum and wins if the two conflict. Zero or less switches
    // either one off.
    if (m_nMaxWidth > 0)
        nWidth = std::min(nWidth, m_nMaxWidth);
    if (m_nMinWidth > 0)
        nWidth = std::max(nWidth, m_nMinWidth);
    m_arColumns.push_back(nWidth);
    return CSize(nWidth, nTallest + 2);
}

void CZUVIPopupMenuBar::RepositionButtons()
{
    if (m_bLayoutFrozen || GetSafeHwnd() == nullptr)
        return;
    // Only the number of buttons is compared. A change that keeps the count but alters heights or
    // widths does not trigger a new measurement here.
    if (m_itemHeights.size() != size_t(GetButtonCount()))
        CalcContentSize();
    CRect rectClient;
    GetClientRect(rectClient);
    // The offset counts rows, not pixels: two rows of 22 scrolled off put the first item at -44 +
    // 1 = -43. The 1 is the upper half of the 2 pixels CalcContentSize adds.
    const int nTop = rectClient.top - m_iOffset * GetRowHeight() + 1;
    const BOOL bCustomizing = IsCustomizeMode();
    size_t nColumn = 0;
    int nLeft = rectClient.left;
    // While customizing, everything stands in one column across the client area and breaks are
    // ignored.
    int nRight = m_arColumns.empty() || bCustomizing ? rectClient.right : m_arColumns[0];
    int y = nTop;
    for (int i = 0; i < GetButtonCount(); i++)
    {
        CZUVIToolbarButton& button = *ItemAt(i);
        // The size test keeps the step to the next column within m_arColumns.
        if ((button.m_nStyle & CZUVIToolbarButton::StyleMenuBreak) != 0 && i > 0 && !bCustomizing &&
            nColumn + 1 < m_arColumns.size())
        {
            nLeft = nRight + 1;
            nRight = m_arColumns[++nColumn];
            y = nTop;
        }
        const int nHeight = m_itemHeights[size_t(i)];
        button.SetRect(CRect(nLeft, y, nRight, y + nHeight));
        y += nHeight;
    }
    // A menu that opens under the resting pointer must not take the coming button-up as a choice.
    const int nUnderCursor = HitTestButton(CursorInClient());
    if (nUnderCursor >= 0)
        m_bAllowFirstButtonUp = FALSE;
}
