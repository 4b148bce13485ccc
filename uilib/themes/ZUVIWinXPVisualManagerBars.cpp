// The visual-styles theme's bars, menus and toolbar buttons.

#include "uilib/themes/ZUVIWinXPVisualManager.h"

#include "uilib/bars/ZUVIMenuBar.h"
#include "uilib/bars/ZUVIPopupMenuBar.h"
#include "uilib/bars/ZUVIToolbarMenuButton.h"

#include <vssym32.h>

namespace
{
// The state argument of the button operations.
constexpr int kButtonPressed = 1;
constexpr int kButtonHot = 2;

// The toolbar part's state for a button, the first rule that holds deciding; an open menu button
// also loses its bottom pixel so that its menu joins it.
int ToolbarButtonState(CZUVIToolbarButton* pButton, int nState, CRect& rect)
{
    // A null button counts as having no style bits, so it ends as TS_HOT or TS_NORMAL;
    // DYNAMIC_DOWNCAST below also accepts null.
    const UINT style = pButton != nullptr ? pButton->m_nStyle : 0;
    if (style & CZUVIToolbarButton::StateDisabled)
        return TS_DISABLED;
    // A pressed button looks pressed only while hot. Otherwise the later rules decide: pressed and
    // checked but not hot gives TS_CHECKED, pressed alone gives TS_NORMAL.
    if ((style & CZUVIToolbarButton::StatePressed) && nState == kButtonHot)
        return TS_PRESSED;
    if (style & CZUVIToolbarButton::StateChecked)
        return nState == kButtonHot ? TS_HOTCHECKED : TS_CHECKED;
    if (nState != kButtonHot)
        return TS_NORMAL;
    auto* pMenuButton = DYNAMIC_DOWNCAST(CZUVIToolbarMenuButton, pButton);
    if (pMenuButton != nullptr && pMenuButton->IsMenuOpen())
    {
        rect.bottom--;
        return TS_PRESSED;
    }
    return TS_HOT;
}

BOOL IsMenuButtonOn(CZUVIToolbarButton* pButton, CRuntimeClass* pParentClass)
{
    // The button's class alone can't tell a menu bar entry from a popup item, so the parent
    // window's class is tested too. Null or parentless buttons give FALSE.
    return pButton != nullptr && pButton->IsKindOf(RUNTIME_CLASS(CZUVIToolbarMenuButton)) &&
           pButton->GetParentWnd() != nullptr && pButton->GetParentWnd()->IsKindOf(pParentClass);
}
}  // namespace

void CZUVIWinXPVisualManager::OnDrawBarBorder(CDC* pDC, CZUVIBaseControlBar* pBar, CRect& rect)
{
    // Calls the base of the Office XP theme directly, so that theme's own bar border is passed
    // over. Changes made to rect reach the caller through the reference.
    CZUVIVisualManager::OnDrawBarBorder(pDC, pBar, rect);
}

void CZUVIWinXPVisualManager::OnFillButtonInterior(CDC* pDC, CZUVIToolbarButton* pButton, CRect rect, int nState)
{
    const BOOL onPopupMenu = IsMenuButtonOn(pButton, RUNTIME_CLASS(CZUVIPopupMenuBar));
    const BOOL onMenuBar = IsMenuButtonOn(pButton, RUNTIME_CLASS(CZUVIMenuBar));
    // Menu buttons in the Office XP look take this path even while the toolbar style is open;
    // other toolbar buttons are not affected by that flag.
    if (GetThemeHandle(ThemeToolBar) == nullptr || (m_bOfficeXPStyleMenus && (onPopupMenu || onMenuBar)))
    {
        CZUVIVisualManagerXP::OnFillButtonInterior(pDC, pButton, rect, nState);
        return;
    }
    // A popup item at rest gets no button face, which leaves the menu's background visible behind
    // it.
    if (onPopupMenu && nState != kButtonPressed && nState != kButtonHot)
        return;
    // This must come before the drawing because it may shorten rect. With an open menu, a bottom
    // of 22 becomes 21; rect is a copy here, so the caller's stays whole.
    const int nThemeState = ToolbarButtonState(pButton, nState, rect);
    DrawThemePart(ThemeToolBar, pDC, TP_BUTTON, nThemeState, rect);
}

void CZUVIWinXPVisualManager::OnDrawButtonBorder(CDC* pDC, CZUVIToolbarButton* pButton, CRect rect, int nState)
{
    if (GetThemeHandle(ThemeToolBar) == nullptr)
    {
        CZUVIVisualManagerXP::OnDrawButtonBorder(pDC, pButton, rect, nState);
        return;
    }
    // The style's button face carries its own border; only menus in the Office XP look get one.
    if (m_bOfficeXPStyleMenus && (IsMenuButtonOn(pButton, RUNTIME_CLASS(CZUVIPopupMenuBar)) ||
                                  IsMenuButtonOn(pButton, RUNTIME_CLASS(CZUVIMenuBar))))
        CZUVIVisualManagerXP::OnDrawButtonBorder(pDC, pButton, rect, nState);
}

void CZUVIWinXPVisualManager::OnDrawMenuButtonBorder(CDC* pDC, CZUVIToolbarButton* pButton, CRect rect, int nState)
{
    if (GetThemeHandle(ThemeToolBar) == nullptr)
    {
        CZUVIVisualManagerXP::OnDrawMenuButtonBorder(pDC, pButton, rect, nState);
        return;
    }
    // A null button is treated as horizontal.
    const BOOL horizontal = pButton == nullptr || pButton->IsHorizontal();
    // The part is drawn two pixels beyond the button on each side, so a 20 by 20 button gives a 24
    // by 24 area.
    rect.InflateRect(2, 2);
    DrawThemePart(ThemeToolBar, pDC, horizontal ? TP_SEPARATOR : TP_SEPARATORVERT, 0, rect);
}

BOOL CZUVIWinXPVisualManager::IsShadowHighlightedImage()
{
    return m_bOfficeXPStyleMenus || GetThemeHandle(ThemeMenu) != nullptr;
}

COLORREF CZUVIWinXPVisualManager::GetMenuBkColor()
{
    return ::GetSysColor(COLOR_MENU);
}

CSize CZUVIWinXPVisualManager::GetButtonExtraSize()
{
    // This depends on the window class's handle, not on the toolbar handle that the button drawing
    // tests.
    return GetThemeHandle(ThemeWindow) != nullptr ? CSize(2, 2) : CSize(0, 0);
}

int CZUVIWinXPVisualManager::GetSubMenuOffset()
{
    return m_bOfficeXPStyleMenus ? 0 : 1;
}

BOOL CZUVIWinXPVisualManager::IsPopupMenuParentRedrawn()
{
    return m_bOfficeXPStyleMenus;
}
