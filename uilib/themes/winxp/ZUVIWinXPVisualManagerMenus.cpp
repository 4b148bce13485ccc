// The visual-styles theme's menus, menu items and the list rows drawn like them.

#include "uilib/themes/winxp/ZUVIWinXPVisualManager.h"

#include "uilib/bars/menus/ZUVIMenuBar.h"
#include "uilib/bars/menus/ZUVIPopupMenu.h"
#include "uilib/bars/toolbars/ZUVIToolBar.h"
#include "uilib/bars/menubuttons/ZUVIToolbarMenuButton.h"
#include "uilib/controls/propgrid/ZUVIPropList.h"
#include "uilib/controls/buttons/ZUVIStateButton.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/grid/look/ZUVIGridColors.h"

#include <vssym32.h>

namespace
{
// Paints menus, menu items and the rows that look like them with parts of the Windows visual
// style, and passes the work to a base class when the needed style is missing. The fallback is
// chosen case by case between CZUVIVisualManagerXP and CZUVIVisualManager, so the two are not
// interchangeable. Highlighted menu items and selected list, combo box and property rows meet in
// DrawMenuItem, which draws the part and returns the text colour that goes with it. The text
// colour query and the grid colours read the same part without drawing, which keeps them in step
// with the painted rows.
constexpr UINT kStyleDisabled = CZUVIToolbarButton::StateDisabled;
constexpr UINT kStylePressed = CZUVIToolbarButton::StatePressed;

// No button counts as enabled, so a highlight drawn without one gets the normal hot look.
BOOL IsEnabledButton(const CZUVIToolbarButton* pButton)
{
    return pButton == nullptr || (pButton->m_nStyle & kStyleDisabled) == 0;
}

// A menu dropped from a button of the menu bar.
BOOL DropsFromMenuBar(CZUVIPopupMenu* pMenu)
{
    CZUVIToolbarMenuButton* pButton = pMenu != nullptr ? pMenu->GetParentButton() : nullptr;
    return pButton != nullptr && pButton->GetParentWnd() != nullptr &&
           pButton->GetParentWnd()->IsKindOf(RUNTIME_CLASS(CZUVIMenuBar));
}
}  // namespace

// Both answers are hot variants because the part is drawn just for highlighted or selected rows; a
// disabled item still shows a highlight, in its disabled form.
int CZUVIWinXPVisualManager::MenuItemState(BOOL bEnabled)
{
    return bEnabled ? MPI_HOT : MPI_DISABLEDHOT;
}

COLORREF CZUVIWinXPVisualManager::DrawMenuItem(CDC* pDC, const CRect& rect, BOOL bEnabled, COLORREF clrFallback)
{
    const int nState = MenuItemState(bEnabled);
    DrawThemePart(ThemeMenu, pDC, MENU_POPUPITEM, nState, rect);
    // The fallback goes in first, so the result is defined even if the style gives no text colour
    // for this state.
    COLORREF text = clrFallback;
    ReadStyleColor(ThemeMenu, MENU_POPUPITEM, nState, TMT_TEXTCOLOR, text);
    return text;
}

void CZUVIWinXPVisualManager::OnDrawMenuBorder(CDC* pDC, CZUVIPopupMenu* pMenu, CRect rect)
{
    if (HasStyledMenus())
    {
        // Bypasses CZUVIVisualManagerXP, so the connect flag below plays no part for styled menus.
        CZUVIVisualManager::OnDrawMenuBorder(pDC, pMenu, rect);
        return;
    }
    // Only a menu that drops from the menu bar joins its button while the style has windows.
    const BOOL connect = !HasStyle(ThemeWindow) || DropsFromMenuBar(pMenu);
    // The flag is a member that outlives this call, so it is swapped for one border and put back.
    // Without the restore, a FALSE set for a toolbar's menu would still be there for the next
    // reader.
    const BOOL saved = m_bConnectMenuToParent;
    m_bConnectMenuToParent = connect;
    CZUVIVisualManagerXP::OnDrawMenuBorder(pDC, pMenu, rect);
    m_bConnectMenuToParent = saved;
}

BOOL CZUVIWinXPVisualManager::OnDrawMenuSystemButton(CDC* pDC, CRect rect, UINT nSystemCommand, UINT nStyle,
                                                     BOOL bHighlight)
{
    if (!HasStyle(ThemeWindow))
        return CZUVIVisualManagerXP::OnDrawMenuSystemButton(pDC, rect, nSystemCommand, nStyle, bHighlight);
    int nPart = 0;
    switch (nSystemCommand)
    {
    case SC_MINIMIZE:
        nPart = WP_MDIMINBUTTON;
        break;
    case SC_CLOSE:
        nPart = WP_MDICLOSEBUTTON;
        break;
    case SC_RESTORE:
        nPart = WP_MDIRESTOREBUTTON;
        break;
    default:
        // Other commands have no part here; they count as handled and nothing is drawn.
        return TRUE;
    }
    // The close button's states serve all three parts, since the minimize and restore buttons
    // number theirs alike: 1 normal, 2 hot, 3 pushed, 4 disabled.
    int nState = bHighlight ? CBS_HOT : CBS_NORMAL;
    // Disabled wins over everything else. A pressed button whose highlight is gone, as when the
    // cursor is dragged off it, returns to the normal look.
    if (nStyle & kStyleDisabled)
        nState = CBS_DISABLED;
    else if (nStyle & kStylePressed)
        nState = bHighlight ? CBS_PUSHED : CBS_NORMAL;
    DrawThemePart(ThemeWindow, pDC, nPart, nState, rect);
    return TRUE;
}

void CZUVIWinXPVisualManager::OnHighlightMenuItem(CDC* pDC, CZUVIToolbarButton* pButton, CRect rect, COLORREF& clrText)
{
    // Styled menus can be on while the menu theme itself is missing, hence three cases: the XP
    // look, the CZUVIVisualManager look, and the themed part, which replaces clrText.
    if (!HasStyledMenus())
        CZUVIVisualManagerXP::OnHighlightMenuItem(pDC, pButton, rect, clrText);
    else if (!HasStyle(ThemeMenu))
        CZUVIVisualManager::OnHighlightMenuItem(pDC, pButton, rect, clrText);
    else
        clrText = DrawMenuItem(pDC, rect, IsEnabledButton(pButton), clrText);
}

COLORREF CZUVIWinXPVisualManager::GetHighlightedMenuItemTextColor(CZUVIToolbarButton* pButton)
{
    if (m_bOfficeXPStyleMenus)
        return CZUVIVisualManagerXP::GetHighlightedMenuItemTextColor(pButton);
    if (HasStyle(ThemeMenu))
    {
        // Black stands if the style names no text colour; the state is chosen as in DrawMenuItem,
        // so text and highlight agree.
        COLORREF text = 0;
        ReadStyleColor(ThemeMenu, MENU_POPUPITEM, MenuItemState(IsEnabledButton(pButton)), TMT_TEXTCOLOR, text);
        return text;
    }
    if (HasStyle(ThemeWindow))
        return CZUVIVisualManager::GetHighlightedMenuItemTextColor(pButton);
    return CZUVIVisualManagerXP::GetHighlightedMenuItemTextColor(pButton);
}

void CZUVIWinXPVisualManager::OnFillMenuImageRect(CDC* pDC, CZUVIToolbarButton* pButton, CRect rect, int nState)
{
    if (!HasStyle(ThemeMenu) || m_bOfficeXPStyleMenus)
    {
        OnFillButtonInterior(pDC, pButton, rect, nState);
        return;
    }
    // Only a checked item gets a background behind its image; for the others nothing is drawn and
    // the menu shows through.
    if (pButton != nullptr && (pButton->m_nStyle & CZUVIToolbarButton::StateChecked))
        DrawThemePart(ThemeMenu, pDC, MENU_POPUPCHECKBACKGROUND, MCB_NORMAL, rect);
}

COLORREF CZUVIWinXPVisualManager::OnFillCommandsListBackground(CDC* pDC, CRect rect, BOOL bSelected)
{
    if (!HasStyledMenus())
        return CZUVIVisualManagerXP::OnFillCommandsListBackground(pDC, rect, bSelected);
    ::FillRect(pDC->GetSafeHdc(), rect, ::GetSysColorBrush(COLOR_MENU));
    if (!bSelected)
        return ZUVIGlobalData.menuTextColor;
    pDC->FillRect(rect, &ZUVIGlobalData.highlightBrush);
    pDC->Draw3dRect(rect, ZUVIGlobalData.menuTextColor, ZUVIGlobalData.menuTextColor);
    return ZUVIGlobalData.highlightTextColor;
}

COLORREF CZUVIWinXPVisualManager::OnFillListBoxItem(CDC* pDC, CZUVIListBox* pListBox, int nIndex, CRect rect,
                                                    BOOL bFocused, BOOL bSelected)
{
    // At 8 bits per pixel or fewer there are at most 256 colours, so the themed part is passed
    // over.
    if (!HasStyle(ThemeMenu) || ZUVIGlobalData.bitsPerPixel <= 8)
        return CZUVIVisualManagerXP::OnFillListBoxItem(pDC, pListBox, nIndex, rect, bFocused, bSelected);
    // A plain row is not filled, so whatever is already under it stays visible; only the text
    // colour is answered. The combo box version below does fill its plain rows.
    if (!bFocused && !bSelected)
        return ZUVIGlobalData.barTextColor;
    // The list rows carry no enabled state of their own here.
    return DrawMenuItem(pDC, rect, TRUE, ZUVIGlobalData.barTextColor);
}

COLORREF CZUVIWinXPVisualManager::OnFillComboBoxItem(CDC* pDC, CZUVIComboBox* pComboBox, int nIndex, CRect rect,
                                                     BOOL bHighlighted, BOOL bSelected)
{
    if (!HasStyle(ThemeMenu) || ZUVIGlobalData.bitsPerPixel <= 8)
        return CZUVIVisualManagerXP::OnFillComboBoxItem(pDC, pComboBox, nIndex, rect, bHighlighted, bSelected);
    if (bHighlighted || bSelected)
        return DrawMenuItem(pDC, rect, TRUE, ZUVIGlobalData.barTextColor);
    pDC->FillRect(rect, &ZUVIGlobalData.windowBrush);
    return ZUVIGlobalData.windowTextColor;
}

void CZUVIWinXPVisualManager::OnFillMenuImageMargin(CDC* pDC, CRect rect)
{
    if (!HasStyledMenus())
    {
        CZUVIVisualManagerXP::OnFillMenuImageMargin(pDC, rect);
        return;
    }
    // The image column is a shade darker than the menu over its full height.
    CRect column = rect;
    // With rect.left 0, a margin of 2 and images 16 wide, the column runs from -1 to 0 + 4 + 16 +
    // 1 = 21. The extra pixel on each side widens it past the image and its two margins.
    column.left = rect.left - 1;
    column.right = rect.left + 2 * GetMenuImageMargin() + CZUVIToolBar::GetScaledMenuImageSize().cx + 1;
    CZUVIDrawManager(*pDC).HighlightRect(column, 94);
}

BOOL CZUVIWinXPVisualManager::OnFillStateButton(CDC* pDC, CRect rect, CZUVIStateButton* pButton)
{
    if (!HasStyle(ThemeToolBar) || pButton == nullptr)
        return CZUVIVisualManagerXP::OnFillStateButton(pDC, rect, pButton);
    // At rest nothing is drawn, yet TRUE is returned, so the button keeps the background it has.
    if (!pButton->m_bHighlighted && !pButton->m_bPressed)
        return TRUE;
    int nState = TS_HOT;
    // The checked look needs both flags: pressed but not selected stays TS_HOT, while pressed and
    // selected gives TS_CHECKED, or TS_HOTCHECKED under the highlight.
    if (pButton->m_bPressed && pButton->m_bSelected)
        nState = pButton->m_bHighlighted ? TS_HOTCHECKED : TS_CHECKED;
    DrawThemePart(ThemeToolBar, pDC, TP_BUTTON, nState, rect);
    return TRUE;
}

BOOL CZUVIWinXPVisualManager::OnDrawStateButtonBorder(CDC* pDC, CRect rect, CZUVIStateButton* pButton)
{
    if (!HasStyle(ThemeToolBar))
        return CZUVIVisualManagerXP::OnDrawStateButtonBorder(pDC, rect, pButton);
    // Reports the border as handled without drawing one, because the toolbar part drawn by
    // OnFillStateButton brings its own edge.
    return TRUE;
}

void CZUVIWinXPVisualManager::OnDrawMenuResizeBar(CDC* pDC, CRect rect, UINT nResize)
{
    // The order matters: the fill covers the whole bar, so the gripper and the one-pixel frame
    // have to come after it.
    OnFillHighlightedArea(pDC, rect, &m_brBarBkgnd, nullptr);
    OnDrawMenuResizeGripper(pDC, rect, nResize, ZUVIGlobalData.barDarkShadowColor);
    pDC->Draw3dRect(rect, m_clrMenuBkgnd, m_clrMenuBkgnd);
}

COLORREF CZUVIWinXPVisualManager::OnFillPropListSelectedItem(CDC* pDC, CZUVIProp* pProp, CZUVIPropList* pPropList,
                                                             CRect rect, BOOL bFocused)
{
    if (!HasStyle(ThemeMenu) || !bFocused)
        return CZUVIVisualManager::OnFillPropListSelectedItem(pDC, pProp, pPropList, rect, bFocused);
    // A missing list, or one with no window yet, counts as enabled; the handle is tested first
    // because IsWindowEnabled needs a real window.
    const BOOL enabled = pPropList == nullptr || pPropList->GetSafeHwnd() == nullptr || pPropList->IsWindowEnabled();
    const COLORREF text = DrawMenuItem(pDC, rect, enabled, ZUVIGlobalData.grayTextColor);
    // A disabled list always gets grey text, even where the style supplies a colour for the
    // disabled hot state.
    return enabled ? text : ZUVIGlobalData.grayTextColor;
}

BOOL CZUVIWinXPVisualManager::OnSetGridColorTheme(CZUVIGridCtrl* pGrid, CZUVIGridColors& colors)
{
    // The base class fills in the whole colour set first; the lines below then replace only the
    // selection colours, so this call must stay ahead of them.
    CZUVIVisualManagerXP::OnSetGridColorTheme(pGrid, colors);
    if (!HasStyle(ThemeMenu))
        return TRUE;
    // Selected rows read as the style's highlighted menu items; selected group rows the same.
    CZUVIGridColors::ColorData& selected = colors.m_SelColors;
    selected.m_clrBackground = m_clrHighlight;
    ReadStyleColor(ThemeMenu, MENU_POPUPITEM, MPI_HOT, TMT_TEXTCOLOR, selected.m_clrText);
    selected.m_clrBorder = m_clrMenuBkgnd;
    selected.m_clrGradient = m_clrHighlightDn;
    // This copies by value, so it has to come after the last change to selected, which is a
    // reference into colors.
    colors.m_GroupSelColors = selected;
    return TRUE;
}
