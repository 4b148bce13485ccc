/*
 * Draws and runs the items of a toolbar's button menu. SetItem ties an item to a position, which
 * counts along the toolbar when the button is on the bar and along the default list when it is
 * not. A click enters at OnClickMenuItem, which toggles a button, adds a default one, switches the
 * sibling rows or posts the reset prompt. The toolbar is shared through a static pointer, so
 * SetCurrentToolbar has to run before items are set up or clicked. After a change the bar is laid
 * out first, then its parent and the menu are repainted.
 */
#include "uilib/bars/customize/ZUVICustomizeMenuButton.h"

#include "uilib/bars/managers/ZUVIKeyboardManager.h"
#include "uilib/bars/menus/ZUVIPopupMenu.h"
#include "uilib/bars/menus/ZUVIPopupMenuBar.h"
#include "uilib/bars/toolbars/ZUVIToolBar.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"

IMPLEMENT_DYNCREATE(CZUVICustomizeMenuButton, CZUVIToolbarMenuButton)

CZUVIToolBar* CZUVICustomizeMenuButton::s_pCurrentToolbar = nullptr;

namespace customize_menu_button
{
constexpr int LabelHeight = 4;

// 61440 is 0xF000 and 61935 is 0xF1EF, both included. ItemText looks up no shortcut for ids in
// this range.
BOOL IsSystemCommand(UINT uiID)
{
    return uiID >= 61440 && uiID <= 61935;
}

// Climbs from the popup that holds the bar to the outermost one, so a nested menu yields its root.
// The result is null when the bar is null or its parent is not a popup menu.
CZUVIPopupMenu* TopPopupOf(CWnd* pBar)
{
    auto* pPopup = pBar != nullptr ? DYNAMIC_DOWNCAST(CZUVIPopupMenu, pBar->GetParent()) : nullptr;
    while (pPopup != nullptr && pPopup->GetParentMenu() != nullptr)
        pPopup = pPopup->GetParentMenu();
    return pPopup;
}
}  // namespace customize_menu_button

void CZUVICustomizeMenuButton::CopyFrom(const CZUVIToolbarButton& src)
{
    CZUVIToolbarMenuButton::CopyFrom(src);
    // DYNAMIC_DOWNCAST needs a non-const object, hence the cast. A source of another class leaves
    // the fields below as they are.
    const auto* pSrc = DYNAMIC_DOWNCAST(CZUVICustomizeMenuButton, const_cast<CZUVIToolbarButton*>(&src));
    if (pSrc == nullptr)
        return;
    m_nIndex = pSrc->m_nIndex;
    m_bChecked = pSrc->m_bChecked;
    m_bLabelOnly = pSrc->m_bLabelOnly;
    m_bOnBar = pSrc->m_bOnBar;
    m_pSeparatorLink = pSrc->m_pSeparatorLink;
    m_bEnabled = pSrc->m_bEnabled;
    m_bSiblingRows = pSrc->m_bSiblingRows;
}

void CZUVICustomizeMenuButton::SetItem(int nIndex, BOOL bOnBar, const CZUVIToolbarButton* pSeparatorLink)
{
    m_nIndex = nIndex;
    m_bOnBar = bOnBar;
    m_pSeparatorLink = pSeparatorLink;
    // These items have no button on the bar whose visibility could be read, so they start
    // unchecked. The reset item is also disabled when the user created the toolbar.
    if (nIndex == ResetItemIndex || m_bLabelOnly || !bOnBar)
    {
        m_bChecked = FALSE;
        if (nIndex == ResetItemIndex && s_pCurrentToolbar != nullptr && s_pCurrentToolbar->IsCreatedByUser())
            m_bEnabled = FALSE;
        return;
    }
    const CZUVIToolbarButton* pButton = s_pCurrentToolbar != nullptr ? s_pCurrentToolbar->GetButton(nIndex) : nullptr;
    // A position that no longer yields a button counts as unchecked.
    m_bChecked = pButton != nullptr && pButton->IsVisible();
}

void CZUVICustomizeMenuButton::RedrawCurrentBar()
{
    if (s_pCurrentToolbar == nullptr || !::IsWindow(s_pCurrentToolbar->GetSafeHwnd()))
        return;
    if (CWnd* pParent = s_pCurrentToolbar->GetParent())
        pParent->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_UPDATENOW | RDW_ALLCHILDREN);
    s_pCurrentToolbar->RedrawChevron();
}

CString CZUVICustomizeMenuButton::ItemText() const
{
    // A shortcut already in the text is cut off, so the current one is appended just once:
    // "Open\tCtrl+O" first becomes "Open".
    CString strText = m_strText;
    if (const int nTab = strText.Find(L'\t'); nTab >= 0)
        strText = strText.Left(nTab);
    if (strText.IsEmpty())
    {
        const CString strCommand = LoadCommandName(m_nID);
        // The name is the part after the line break: "Opens a file\nOpen" gives "Open". A string
        // without a break gives no text.
        const int nBreak = strCommand.Find(L'\n');
        strText = nBreak >= 0 ? strCommand.Mid(nBreak + 1) : CString();
    }
    if (g_pKeyboardManager != nullptr && m_bMenuMode && !customize_menu_button::IsSystemCommand(m_nID))
    {
        CString strShortcut;
        if (const_cast<CZUVICustomizeMenuButton*>(this)->LookupShortcut(strShortcut))
            strText += L"\t" + strShortcut;
    }
    return strText;
}

SIZE CZUVICustomizeMenuButton::CalcSize(CDC* pDC, const CSize& sizeDefault, BOOL bHorz)
{
    if (m_bLabelOnly)
        return CSize(0, customize_menu_button::LabelHeight);
    if (m_bSiblingRows)
        return CZUVIToolbarMenuButton::CalcSize(pDC, sizeDefault, bHorz);
    TEXTMETRICW tm = {};
    pDC->GetTextMetrics(&tm);
    const CSize sizeMenuImage = CZUVIToolBar::GetImageSize();
    const int nMargin = CZUVIVisualManager::GetCurrentManager()->GetMenuImageMargin();
    const CSize sizeMenu = CZUVIToolbarMenuButton::CalcSize(pDC, sizeDefault, bHorz);
    // The width is estimated from the average character width. Ten characters of 7 pixels, images
    // 16 wide and a margin of 3 give 70 + 32 + 9 + 50 = 161.
    CSize size(ItemText().GetLength() * tm.tmAveCharWidth + 2 * sizeMenuImage.cx + 3 * nMargin + 50, sizeMenu.cy + 2);
    if (!m_bMenuMode)
        size.cy += nMargin;
    return size;
}

void CZUVICustomizeMenuButton::DrawCheckBox(CDC* pDC, const CRect& rect, BOOL bHighlight)
{
    if (!m_bChecked)
        return;
    CZUVIVisualManager* pTheme = CZUVIVisualManager::GetCurrentManager();
    if (!pTheme->IsCheckedMenuImageRaised() && !CZUVIToolBar::IsCustomizeMode())
    {
        CRect rectBox = rect;
        rectBox.DeflateRect(1, 1);
        FillAndFrame(pDC, rectBox, bHighlight, TRUE);
        pTheme->OnDrawMenuImageRectBorder(pDC, this, rectBox, bHighlight ? 2 : 1);
    }
    pTheme->OnDrawMenuCheck(pDC, this, rect, bHighlight, FALSE);
}

void CZUVICustomizeMenuButton::OnDraw(CDC* pDC, const CRect& rect, CZUVIToolBarImages* pImages, BOOL bHorz,
                                      BOOL bCustomizeMode, BOOL bHighlight, BOOL bDrawBorder, BOOL bGrayDisabledButtons)
{
    CZUVIVisualManager* pTheme = CZUVIVisualManager::GetCurrentManager();
    if (m_bLabelOnly)
    {
        pTheme->OnDrawMenuLabel(pDC, rect);
        return;
    }
    if (m_bSiblingRows)
    {
        CZUVIToolbarMenuButton::OnDraw(pDC, rect, pImages, bHorz, bCustomizeMode, bHighlight, bDrawBorder,
                                       bGrayDisabledButtons);
        return;
    }
    // The base class draws from the style and image members, so they are changed for this one
    // paint and restored at the end.
    const UINT nSavedStyle = m_nStyle;
    const int iSavedImage = m_iImage;
    m_nStyle = !m_bEnabled ? StateDisabled : (m_bChecked && bHighlight ? StateChecked : 0);
    if (m_nIndex == ResetItemIndex)
        m_iImage = -1;
    // The check box takes the image column; the image and the text move one column on.
    const int nColumn = CZUVIToolBar::GetImageSize().cx + 2 * pTheme->GetMenuImageMargin();
    // With images 16 wide and a margin of 3 the column is 22 pixels: the check box takes the first
    // 22 and the item starts right after them.
    CRect rectCheck = rect;
    rectCheck.right = rectCheck.left + nColumn;
    CRect rectItem = rect;
    rectItem.left += nColumn;
    m_nStyle &= ~StateChecked;
    DrawMenuItem(pDC, rectItem, pImages, bCustomizeMode, bHighlight, bGrayDisabledButtons);
    DrawCheckBox(pDC, rectCheck, bHighlight);
    m_iImage = iSavedImage;
    m_nStyle = nSavedStyle;
}

BOOL CZUVICustomizeMenuButton::OnClickMenuItem()
{
    if (m_bLabelOnly || !m_bEnabled)
        return TRUE;
    if (auto* pPopupBar = DYNAMIC_DOWNCAST(CZUVIPopupMenuBar, m_pWndParent))
    {
        const int nSelf = pPopupBar->FindButtonIndex(this);
        if (pPopupBar->GetHotIndex() != nSelf)
            pPopupBar->SetHotButton(nSelf);
    }
    if (s_pCurrentToolbar == nullptr)
        return FALSE;
    if (m_bSiblingRows)
    {
        if (s_pCurrentToolbar->IsOneRowWithSibling())
            s_pCurrentToolbar->ShowPartnerOnTwoRows();
        else
            s_pCurrentToolbar->ShowPartnerOnOneRow();
        return FALSE;
    }
    if (m_nIndex == ResetItemIndex)
    {
        // Posted rather than sent, so the prompt comes up after this click handler has returned.
        s_pCurrentToolbar->PostMessage(ZUVITOOLBAR_RESETRPROMPT);
        return FALSE;
    }
    if (m_bOnBar)
        ToggleButtonOnBar();
    else
        AddDefaultButton();
    return TRUE;
}

void CZUVICustomizeMenuButton::ToggleButtonOnBar()
{
    CZUVIToolbarButton* pButton = s_pCurrentToolbar->GetButton(m_nIndex);
    if (pButton == nullptr)
        return;
    // The new state is taken from the button, not from m_bChecked, so the check mark follows the
    // bar even if the two had drifted apart.
    const BOOL bVisible = !pButton->IsVisible();
    pButton->SetVisible(bVisible);
    m_bChecked = bVisible;
    // The separator that closes the button's group goes and comes with it.
    CZUVIToolbarButton* pNext = s_pCurrentToolbar->GetButton(m_nIndex + 1);
    if (pNext != nullptr && pNext->IsSeparator())
        pNext->SetVisible(bVisible);

    // The whole menu chain is hidden while the bar is laid out and repainted, then shown again
    // without activation so that the focus stays where it was.
    CZUVIPopupMenu* pTop = customize_menu_button::TopPopupOf(m_pWndParent);
    if (pTop != nullptr)
        pTop->ShowWindow(SW_HIDE);
    s_pCurrentToolbar->RecalcAndRedraw();
    RedrawCurrentBar();
    RepaintMenu();
    if (pTop != nullptr)
    {
        pTop->ShowWindow(SW_SHOWNOACTIVATE);
        CRect rectTop;
        pTop->GetWindowRect(&rectTop);
        CZUVIPopupMenu::RefreshAllShadows(&rectTop);
    }
}

// Keeps the other items pointing at their buttons after an insertion: with a button inserted at 3,
// the item for position 3 moves to 4 and the one for 2 stays. Items not on the bar are skipped
// because their index counts along the default list.
void CZUVICustomizeMenuButton::ShiftLaterItems(int nInsertedAt)
{
    auto* pPopupBar = DYNAMIC_DOWNCAST(CZUVIPopupMenuBar, m_pWndParent);
    if (pPopupBar == nullptr)
        return;
    for (int i = 0; i < pPopupBar->GetButtonCount(); i++)
    {
        auto* pItem = DYNAMIC_DOWNCAST(CZUVICustomizeMenuButton, pPopupBar->GetButton(i));
        if (pItem != nullptr && pItem != this && pItem->m_bOnBar && pItem->m_nIndex >= nInsertedAt)
            pItem->m_nIndex++;
    }
}

void CZUVICustomizeMenuButton::AddDefaultButton()
{
    const CObList& resetButtons = s_pCurrentToolbar->GetOrigResetButtons();
    // Until the button is added, m_nIndex is its position in the default list. FindIndex gives
    // null past the end, and a negative index is refused beforehand.
    POSITION posDefault = m_nIndex >= 0 ? resetButtons.FindIndex(m_nIndex) : nullptr;
    if (posDefault == nullptr)
        return;
    const auto* pDefault = static_cast<const CZUVIToolbarButton*>(resetButtons.GetAt(posDefault));
    // The default position is tried first. If the toolbar refuses it, a second try passes -1
    // instead of a position.
    int nPos = s_pCurrentToolbar->InsertButtonCopy(*pDefault, m_nIndex);
    if (nPos < 0)
        nPos = s_pCurrentToolbar->InsertButtonCopy(*pDefault, -1);
    else if (nPos == m_nIndex)
        ShiftLaterItems(nPos);
    if (nPos < 0)
        return;
    // From here on the index counts along the toolbar, as ToggleButtonOnBar expects on the next
    // click; m_bOnBar is set below to match.
    m_nIndex = nPos;
    if (m_pSeparatorLink != nullptr)
    {
        const BOOL bLast = nPos == s_pCurrentToolbar->GetButtonCount() - 1;
        const CZUVIToolbarButton* pNext = s_pCurrentToolbar->GetButton(nPos + 1);
        if (!bLast && (pNext == nullptr || !pNext->IsSeparator()))
            s_pCurrentToolbar->InsertSeparator(-1);
    }
    s_pCurrentToolbar->RecalcAndRedraw();
    RedrawCurrentBar();
    m_bOnBar = TRUE;
    m_bChecked = TRUE;
    RepaintMenu();
}

void CZUVICustomizeMenuButton::RepaintMenu()
{
    if (m_pWndParent != nullptr && ::IsWindow(m_pWndParent->GetSafeHwnd()))
        m_pWndParent->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}
