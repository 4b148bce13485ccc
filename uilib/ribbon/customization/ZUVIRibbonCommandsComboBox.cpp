/*
 * Turns typed text into a drop-down menu of matching ribbon commands. Each edit splits the text
 * into words, searches the bar in up to three passes, and rebuilds the menu only if the result
 * differs from the one on show. The entries are copies linked to the ribbon's own elements,
 * followed by items supplied by the bar's parent window. The box owns those entries, while
 * m_foundElements merely remembers the raw search result for comparison. The menu must be closed
 * before its entries are deleted, which CloseMenuAndClear takes care of.
 */
#include "uilib/ribbon/customization/ZUVIRibbonCommandsComboBox.h"

#include "uilib/bars/menus/ZUVIPopupMenu.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/ribbon/buttons/ZUVICommandsMenu.h"
#include "uilib/ribbon/bar/ZUVIRibbonBar.h"
#include "uilib/ribbon/panels/ZUVIRibbonPanel.h"
#include "uilib/ribbon/elements/ZUVIRibbonSeparator.h"

IMPLEMENT_DYNCREATE(CZUVIRibbonCommandsComboBox, CZUVIRibbonEdit)

CZUVIRibbonCommandsComboBox::CZUVIRibbonCommandsComboBox() = default;

CZUVIRibbonCommandsComboBox::CZUVIRibbonCommandsComboBox(UINT nID, LPCTSTR lpszPrompt, int nWidth)
    : CZUVIRibbonEdit(nID, nWidth)
{
    if (lpszPrompt != nullptr)
        SetSearchPrompt(lpszPrompt);
}

CZUVIRibbonCommandsComboBox::~CZUVIRibbonCommandsComboBox()
{
    CloseMenuAndClear();
}

void CZUVIRibbonCommandsComboBox::CloseMenuAndClear()
{
    // The menu goes first: its entries are copies of the shown items.
    CloseMenu();
    // The member list is emptied before any entry is deleted, so nothing reached during the
    // deletions can find a dangling pointer in it.
    std::vector<CZUVIBaseRibbonElement*> items;
    items.swap(m_shownItems);
    for (CZUVIBaseRibbonElement* pItem : items)
        delete pItem;
    m_foundElements.clear();
    SetDroppedDown(nullptr);
}

BOOL CZUVIRibbonCommandsComboBox::CloseMenu()
{
    // The handle is forgotten before WM_CLOSE is sent, so a nested call during closing finds no
    // menu and returns at once. The checks that follow guard against a handle whose window is gone
    // or is no longer a popup menu.
    const HWND hwndMenu = m_hwndMenu;
    m_hwndMenu = nullptr;
    if (hwndMenu == nullptr)
        return TRUE;
    if (!::IsWindow(hwndMenu) || DYNAMIC_DOWNCAST(CZUVIPopupMenu, CWnd::FromHandlePermanent(hwndMenu)) == nullptr)
        return FALSE;
    ::SendMessage(hwndMenu, WM_CLOSE, 0, 0);
    return TRUE;
}

std::vector<CString> CZUVIRibbonCommandsComboBox::SplitWords(const CString& strText)
{
    std::vector<CString> words;
    int nPos = 0;
    // Tokenize sets nPos to -1 once no word is left, which ends the loop. "Paste  Special" yields
    // "paste" and "special"; text of spaces alone yields no words.
    for (CString strWord = strText.Tokenize(_T(" "), nPos); nPos >= 0; strWord = strText.Tokenize(_T(" "), nPos))
    {
        if (strWord.IsEmpty())
            continue;
        strWord.MakeLower();
        words.push_back(strWord);
    }
    return words;
}

BOOL CZUVIRibbonCommandsComboBox::SameResultAsBefore(const std::vector<CZUVIBaseRibbonElement*>& found) const
{
    return found == m_foundElements;
}

BOOL CZUVIRibbonCommandsComboBox::OnEditChange()
{
    auto* pBar = DYNAMIC_DOWNCAST(CZUVIRibbonBar, GetParentWnd());
    if (pBar == nullptr)
        return FALSE;
    const BOOL bMenuOpen = m_hwndMenu != nullptr && ::IsWindow(m_hwndMenu);
    const std::vector<CString> words = SplitWords(m_strEdit);

    // Every word first, then any word, then the descriptions too, until the list is full.
    std::vector<CZUVIBaseRibbonElement*> found;
    const int nMax = pBar->GetSearchMaxResults();
    // All passes add to the same vector, so stricter matches come before looser ones. A TRUE
    // result ends the search early.
    for (int nPass = 0; nPass < 3; nPass++)
    {
        if (pBar->FindSearchMatches(words, found, nMax, nPass == 2, nPass == 0))
            break;
    }
    // Keeping an unchanged menu open avoids closing and reopening it on each keystroke. The
    // comparison has to come before CloseMenuAndClear, which wipes the remembered result.
    if (bMenuOpen && !m_strEdit.IsEmpty() && SameResultAsBefore(found))
        return FALSE;

    CloseMenuAndClear();
    if (words.empty())
        return FALSE;
    for (CZUVIBaseRibbonElement* pFound : found)
    {
        // The raw match is remembered even if AddShownCopy rejects it, because the next search is
        // compared with unfiltered results.
        m_foundElements.push_back(pFound);
        AddShownCopy(*pFound);
    }
    AddApplicationItems(*pBar);
    if (!m_shownItems.empty())
        ShowMenu(*pBar);
    return FALSE;
}

void CZUVIRibbonCommandsComboBox::ShowMenu(CZUVIRibbonBar& bar)
{
    // The menu is built from m_shownItems, so the list must be complete by now. It opens one pixel
    // below the box, at a point converted from the bar's client coordinates to the screen.
    auto* pMenu = new CZUVICommandsMenu(&bar, m_shownItems);
    pMenu->SetParentRibbonElement(this);
    CPoint point(m_rect.left, m_rect.bottom + 1);
    bar.ClientToScreen(&point);
    if (!pMenu->Create(&bar, point.x, point.y, nullptr))
    {
        SetDroppedDown(nullptr);
        return;
    }
    // The first entry is highlighted, ready for Enter.
    pMenu->SendMessage(WM_KEYDOWN, VK_DOWN);
    m_hwndMenu = pMenu->GetSafeHwnd();
}

BOOL CZUVIRibbonCommandsComboBox::OnKeyDown(UINT nChar)
{
    auto* pMenu = DYNAMIC_DOWNCAST(CZUVICommandsMenu, CZUVIPopupMenu::GetCurrentMenu());
    // FALSE means the key was not used here, so typing and an Enter without a highlighted entry
    // are left to the caller.
    if (nChar != VK_RETURN || pMenu == nullptr)
        return FALSE;
    CZUVIRibbonPanel* pPanel = pMenu->GetRibbonMenuBar().GetPanel();
    if (pPanel == nullptr || pPanel->GetHighlighted() == nullptr)
        return FALSE;
    pMenu->SendMessage(WM_KEYDOWN, VK_RETURN);
    return TRUE;
}

void CZUVIRibbonCommandsComboBox::AddShownCopy(CZUVIBaseRibbonElement& found)
{
    auto* pBar = DYNAMIC_DOWNCAST(CZUVIRibbonBar, GetParentWnd());
    if (found.IsHidden() || !pBar->AcceptSearchResult(&found))
        return;
    // A command found in several places on the ribbon is listed once, and the first match wins.
    for (CZUVIBaseRibbonElement* pShown : m_shownItems)
    {
        if (pShown->GetID() == found.GetID())
            return;
    }
    CZUVIBaseRibbonElement* pCopy = found.CreateListCopy();
    if (pCopy == nullptr)
        return;
    pCopy->SetMenuItemLook(TRUE);
    pCopy->SetParentRibbonBar(pBar);
    // The link to the original lets the copy stand for the real command, while its look and text
    // can be changed without touching the ribbon.
    pCopy->SetOriginal(&found);
    CString strText = pCopy->GetText();
    ZUVIGlobalUtils.StripMnemonicMarks(strText, TRUE);
    pCopy->SetText(strText);
    m_shownItems.push_back(pCopy);
}

void CZUVIRibbonCommandsComboBox::AddApplicationItems(CZUVIRibbonBar& bar)
{
    CWnd* pReceiver = bar.GetSafeHwnd() != nullptr ? bar.GetParent() : nullptr;
    if (pReceiver == nullptr)
        return;
    CZUVIRibbonCommandsMenuCustomItems custom;
    custom.strSearch = m_strEdit;
    // The message must be sent, not posted: custom lives on this stack frame and its elements are
    // read as soon as the call returns.
    pReceiver->SendMessage(RUVO_ON_GET_RIBBON_COMMANDS_MENU_CUSTOM_ITEMS, 0, LPARAM(&custom));
    if (custom.elements.GetSize() == 0)
        return;
    // The separator is needed only when ribbon matches stand above the application's items.
    if (!m_shownItems.empty())
        m_shownItems.push_back(new CZUVIRibbonSeparator(TRUE, TRUE));
    for (int i = 0; i < custom.elements.GetSize(); i++)
    {
        CZUVIBaseRibbonElement* pItem = custom.elements[i];
        if (pItem == nullptr)
            continue;
        pItem->SetParentRibbonBar(&bar);
        // From here on CloseMenuAndClear deletes the item, so the receiver must hand over a heap
        // object that it does not delete itself.
        m_shownItems.push_back(pItem);
    }
}
