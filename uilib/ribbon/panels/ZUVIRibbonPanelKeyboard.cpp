// Keys inside a panel: Enter and Space run the hot element, the arrows and Tab move the hot mark, and
// in a menu a letter runs the element whose "&" letter it is.

#include "uilib/bars/menus/ZUVIPopupMenu.h"
#include "uilib/ribbon/bar/ZUVIRibbonBar.h"
#include "uilib/ribbon/buttons/ZUVIRibbonButton.h"
#include "uilib/ribbon/panels/ZUVIRibbonPanel.h"
#include "uilib/ribbon/panels/ZUVIRibbonPanelMenuBar.h"

#include <algorithm>

namespace ribbon_panel_keyboard
{
// The letter after the first "&" of a text (not a trailing one), upper-cased; 0 when there is none.
TCHAR MnemonicOf(const CString& strText)
{
    const int nAmp = strText.Find(_T('&'));
    if (nAmp < 0 || nAmp + 1 >= strText.GetLength())
        return 0;
    // CharUpper converts a zero-terminated string in place, so the letter gets a small buffer of
    // its own. "Save &As" gives 'A'.
    TCHAR chars[2] = {strText[nAmp + 1], 0};
    ::CharUpper(chars);
    return chars[0];
}

// The character a virtual key types in the current keyboard layout, upper-cased; the key itself otherwise.
UINT KeyCharacter(UINT nChar)
{
    // A dead key comes back with its top bit set. The mask drops that mark, so the accent
    // character itself is compared.
    const UINT nTyped = ::MapVirtualKey(nChar, MAPVK_VK_TO_CHAR) & 0x7FFF;
    if (nTyped == 0)
        return nChar;
    TCHAR chars[2] = {TCHAR(nTyped), 0};
    ::CharUpper(chars);
    return chars[0];
}
}  // namespace ribbon_panel_keyboard

using namespace ribbon_panel_keyboard;

// The hot element is asked first and can keep a key, arrows included, from the panel's own
// handling. Home, End and letters work in menu mode only, and a panel without elements refuses
// every key.
BOOL CZUVIRibbonPanel::OnKey(UINT nChar)
{
    if (m_arElements.empty())
        return FALSE;
    if (m_pHighlighted != nullptr && m_pHighlighted->OnKeyDown(nChar))
        return TRUE;

    switch (nChar)
    {
    case VK_RETURN:
        return ActivateHighlighted();
    case VK_SPACE:
        return m_bSpaceActivates ? ActivateHighlighted() : FALSE;
    case VK_HOME:
    case VK_END:
        if (!m_bMenuMode)
            return FALSE;
        return SelectTarget(nChar == VK_HOME ? GetFirstTabStop() : GetLastTabStop());
    case VK_RIGHT:
        if (m_bMenuMode && OpenSubMenuOfHighlighted())
            return FALSE;
        return Navigate(nChar);
    case VK_LEFT:
        // Left moves the hot mark only when CloseSubMenu refuses, as it does in an outermost menu.
        if (m_bMenuMode && CloseSubMenu())
            return TRUE;
        return Navigate(nChar);
    case VK_TAB:
    case VK_UP:
    case VK_DOWN:
        return Navigate(nChar);
    default:
        return m_bMenuMode ? OnMenuMnemonic(KeyCharacter(nChar)) : FALSE;
    }
}

BOOL CZUVIRibbonPanel::OpenSubMenuOfHighlighted()
{
    // An element that is already dropped down is refused, so a second Right goes on to Navigate
    // instead of opening the same menu again.
    if (m_pHighlighted == nullptr || !m_pHighlighted->HasMenu() || m_pHighlighted->IsDroppedDown())
        return FALSE;
    m_pHighlighted->OnShowPopupMenu();
    if (CZUVIPopupMenu* pPopup = m_pHighlighted->GetPopupMenu())
    {
        // The sub-menu opens with its first item selected.
        if (pPopup->GetSafeHwnd() != nullptr)
            pPopup->SendMessage(WM_KEYDOWN, VK_HOME);
    }
    return TRUE;
}

BOOL CZUVIRibbonPanel::CloseSubMenu()
{
    // On a hot palette icon Left has to move to the neighbouring icon, so the menu is not closed
    // from there.
    if (m_pParentMenuBar == nullptr || (m_pHighlighted != nullptr && m_pHighlighted->IsPaletteIcon()))
        return FALSE;
    auto* pMenu = DYNAMIC_DOWNCAST(CZUVIPopupMenu, m_pParentMenuBar->GetParent());
    if (pMenu == nullptr || pMenu->GetParentMenu() == nullptr)
        return FALSE;
    CZUVIPopupMenu::CloseMenu(pMenu, FALSE);
    return TRUE;
}

// The arrows move by position among the shown elements, Tab in their order; a menu wraps at its ends.
BOOL CZUVIRibbonPanel::Navigate(UINT nChar)
{
    if (IsGalleryPopup() && (nChar == VK_UP || nChar == VK_DOWN))
        ScrollGalleryForKey(nChar);
    if (m_pHighlighted == nullptr)
    {
        // With no hot element there is nothing to search from: Right, Down and Tab enter at the
        // first tab stop, Left and Up at the last.
        const BOOL bForward = nChar == VK_RIGHT || nChar == VK_DOWN || nChar == VK_TAB;
        return SelectTarget(bForward ? GetFirstTabStop() : GetLastTabStop());
    }
    std::vector<CZUVIBaseRibbonElement*> candidates;
    GetVisibleElements(candidates);
    if (m_bNavigateListItemsOnly)
        candidates.erase(std::remove_if(candidates.begin(), candidates.end(),
                                        [](const CZUVIBaseRibbonElement* pElem)
                                        { return !pElem->IsCommandListItem(); }),
                         candidates.end());
    int nScroll = 0;
    CZUVIBaseRibbonElement* pTarget =
        CZUVIRibbonBar::FindNextElement(nChar, candidates, m_rect, m_pHighlighted, FALSE, FALSE, nScroll, TRUE);
    // Down past the last item goes to the first and Up past the first goes to the last. A panel
    // limited to list items does not wrap: its null target makes SelectTarget return FALSE and the
    // mark stays.
    if (pTarget == nullptr && m_bMenuMode && !m_bNavigateListItemsOnly)
        pTarget = nChar == VK_DOWN ? GetFirstTabStop() : GetLastTabStop();
    return SelectTarget(pTarget);
}

BOOL CZUVIRibbonPanel::OnMenuMnemonic(UINT nKey)
{
    // Each element may claim the key through OnMenuKey before any "&" letter is compared, so such
    // a claim wins over a mnemonic that stands earlier in the menu.
    for (CZUVIBaseRibbonElement* pElem : m_arElements)
    {
        if (pElem->OnMenuKey(nKey))
            return TRUE;
    }
    for (CZUVIBaseRibbonElement* pElem : m_arElements)
    {
        if (UINT(MnemonicOf(pElem->GetText())) != nKey)
            continue;
        // The first element with the letter decides. If it is disabled the search ends here, and a
        // later element with the same letter is not run.
        if (pElem->IsDisabled())
            return FALSE;
        // ActivateHighlighted works on m_pHighlighted, so the mark has to move before it is
        // called.
        SelectTarget(pElem);
        return ActivateHighlighted();
    }
    return FALSE;
}

// Moves the hot mark and the focus together, clearing the old element before the new one is set,
// so two elements are not lit at once. FALSE means there was no target; the element that is
// already hot gives TRUE without being notified again.
BOOL CZUVIRibbonPanel::SelectTarget(CZUVIBaseRibbonElement* pTarget)
{
    if (pTarget == nullptr)
        return FALSE;
    if (pTarget == m_pHighlighted)
        return TRUE;

    if (m_pHighlighted != nullptr)
    {
        m_pHighlighted->SetHighlighted(FALSE);
        m_pHighlighted->OnHighlight(FALSE);
        if (m_pHighlighted->IsFocused())
        {
            m_pHighlighted->SetFocused(FALSE);
            m_pHighlighted->OnSetFocus(FALSE);
        }
        m_pHighlighted->Redraw();
        m_pHighlighted = nullptr;
    }

    m_pHighlighted = pTarget;
    pTarget->SetHighlighted(TRUE);
    pTarget->OnHighlight(TRUE);
    if (IsGalleryPopup())
        EnsureVisible(pTarget, FALSE);
    pTarget->SetFocused(TRUE);
    pTarget->OnSetFocus(TRUE);
    pTarget->Redraw();
    return TRUE;
}

BOOL CZUVIRibbonPanel::ActivateHighlighted()
{
    // The downcast also gives null when nothing is hot, so that case ends here as well.
    auto* pButton = DYNAMIC_DOWNCAST(CZUVIRibbonButton, m_pHighlighted);
    if (pButton == nullptr)
        return FALSE;

    if (pButton->HasMenu())
    {
        const HWND hPopupBar = m_pParentMenuBar != nullptr ? m_pParentMenuBar->GetSafeHwnd() : nullptr;
        pButton->OnShowPopupMenu();
        CZUVIPopupMenu* pPopup = pButton->GetPopupMenu();
        // A panel without a menu bar has a null handle, which counts as alive, so its popup still
        // receives the Home key.
        const BOOL bBarAlive = hPopupBar == nullptr || ::IsWindow(hPopupBar);
        if (bBarAlive && pPopup != nullptr && pPopup->GetSafeHwnd() != nullptr)
            pPopup->SendMessage(WM_KEYDOWN, VK_HOME);
        return TRUE;
    }
    // The key counts as handled although nothing runs, so it is not passed on.
    if (pButton->IsDisabled())
        return TRUE;
    // A key press has no mouse position, so the button's own top left corner serves as the click
    // point.
    pButton->OnClick(pButton->GetRect().TopLeft());
    return TRUE;
}
