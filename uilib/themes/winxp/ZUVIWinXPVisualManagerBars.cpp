// The visual-styles theme's bars, menus and toolbar buttons.

#include "uilib/themes/winxp/ZUVIWinXPVisualManager.h"

#include "uilib/bars/dropdown/ZUVIDropDownToolBar.h"
#include "uilib/bars/menus/ZUVIMenuBar.h"
#include "uilib/bars/buttons/ZUVIOutlookButton.h"
#include "uilib/bars/menus/ZUVIPopupMenuBar.h"
#include "uilib/bars/status/ZUVIStatusBar.h"
#include "uilib/bars/menubuttons/ZUVIToolbarMenuButton.h"
#include "uilib/controls/pickers/ZUVICalculator.h"
#include "uilib/controls/pickers/ZUVIColorBar.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/docking/panes/ZUVIDockingControlBar.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/frames/frame/ZUVICaptionBar.h"
#include "uilib/frames/outlook/ZUVIOutlookBarToolBar.h"
#include "uilib/ribbon/panels/ZUVIRibbonPanelMenuBar.h"
#include "uilib/ribbon/toolbars/ZUVIRibbonStatusBar.h"

#include <vssym32.h>

namespace
{
// The state argument of the button operations.
constexpr int kButtonPressed = 1;
// The two values are compared one by one and are not bits to be combined; any other number means a
// button at rest.
constexpr int kButtonHot = 2;

// The toolbar part's state for a button, the first rule that holds deciding; an open menu button
// also loses its bottom pixel so that its menu joins it.
int ToolbarButtonState(CZUVIToolbarButton* pButton, int nState, CRect& rect)
{
    // Without a button there are no flags, so the outcome rests on nState alone: 2 gives the hot
    // face and anything else the normal one.
    const UINT style = pButton != nullptr ? pButton->m_nStyle : 0;
    if (style & CZUVIToolbarButton::StateDisabled)
        return TS_DISABLED;
    // Pressed is tested before checked, so a checked button held down under the mouse shows as
    // pressed. The flag without the hot state is not enough: an unchecked button with StatePressed
    // and nState 1 ends up as TS_NORMAL below.
    if ((style & CZUVIToolbarButton::StatePressed) && nState == kButtonHot)
        return TS_PRESSED;
    if (style & CZUVIToolbarButton::StateChecked)
        return nState == kButtonHot ? TS_HOTCHECKED : TS_CHECKED;
    if (nState != kButtonHot)
        return TS_NORMAL;
    auto* pMenuButton = DYNAMIC_DOWNCAST(CZUVIToolbarMenuButton, pButton);
    if (pMenuButton != nullptr && pMenuButton->IsMenuOpen())
    {
        // The rectangle is the caller's, so this changes what the caller draws afterwards: a
        // bottom of 22 becomes 21.
        rect.bottom--;
        return TS_PRESSED;
    }
    return TS_HOT;
}

// Both tests must hold: the button is a menu button and its parent window is of the given class. A
// plain button on a popup menu, or one without a parent, gives FALSE.
BOOL IsMenuButtonOn(CZUVIToolbarButton* pButton, CRuntimeClass* pParentClass)
{
    return pButton != nullptr && pButton->IsKindOf(RUNTIME_CLASS(CZUVIToolbarMenuButton)) &&
           pButton->GetParentWnd() != nullptr && pButton->GetParentWnd()->IsKindOf(pParentClass);
}
}  // namespace

void CZUVIWinXPVisualManager::OnFillBarBackground(CDC* pDC, CZUVIBaseControlBar* pBar, CRect clientRect, CRect clipRect,
                                                  BOOL bNonClient)
{
    // Glass is settled before any style is asked. Plain GDI black leaves the alpha at zero, which
    // the desktop compositor shows as clear glass; another colour would not blend this way.
    if (pBar != nullptr && pBar->IsOnGlass())
    {
        pDC->FillSolidRect(clientRect, RGB(0, 0, 0));
        return;
    }
    const BOOL statusBar = pBar != nullptr && (pBar->IsKindOf(RUNTIME_CLASS(CZUVIStatusBar)) ||
                                               pBar->IsKindOf(RUNTIME_CLASS(CZUVIRibbonStatusBar)));
    // If the status class is closed the bar is not given up yet: it goes on to the test below and
    // can still be filled as a rebar.
    if (statusBar && HasStyle(ThemeStatus))
    {
        DrawThemePart(ThemeStatus, pDC, 0, 0, clientRect);
        return;
    }
    // The order matters. The null test guards the calls after it, and FillStyledBar stands last
    // because it paints; when it answers FALSE the Office XP fill covers the bar. The clip
    // rectangle and bNonClient are used by that fill alone.
    if (pBar == nullptr || !HasStyle(ThemeRebar) || pBar->IsUnthemedDialogBar() ||
        pBar->IsKindOf(RUNTIME_CLASS(CZUVICalculator)) || pBar->IsKindOf(RUNTIME_CLASS(CZUVIColorBar)) ||
        !FillStyledBar(pDC, pBar, clientRect))
        CZUVIVisualManagerXP::OnFillBarBackground(pDC, pBar, clientRect, clipRect, bNonClient);
}

// TRUE means the bar is finished and the base must not paint over it. The special kinds are tested
// first, since the plain rebar fill at the end takes whatever is left.
BOOL CZUVIWinXPVisualManager::FillStyledBar(CDC* pDC, CZUVIBaseControlBar* pBar, const CRect& rect)
{
    if (pBar->IsKindOf(RUNTIME_CLASS(CZUVICaptionBar)))
    {
        // The caption bar reads as a tooltip laid over the rebar.
        CRect rebar = rect;
        // Growing the area puts the outer 2 pixels of the rebar part beyond the bar: (0, 0, 100,
        // 20) becomes (-2, -2, 102, 22).
        rebar.InflateRect(2, 2);
        // The steps run from left to right and stop at the first failure. With the tooltip class
        // closed the rebar is already painted, but the answer is FALSE and the Office XP fill goes
        // over it.
        return DrawThemePart(ThemeRebar, pDC, 0, 0, rebar) && HasStyle(ThemeToolTip) &&
               DrawThemePart(ThemeToolTip, pDC, TTP_STANDARD, 0, rect);
    }
    if (auto* pMenuBar = DYNAMIC_DOWNCAST(CZUVIPopupMenuBar, pBar))
    {
        if (m_bOfficeXPStyleMenus)
            return FALSE;
        FillPopupMenuBar(pDC, *pMenuBar, rect);
        return TRUE;
    }
    if (pBar->IsKindOf(RUNTIME_CLASS(CZUVIDropDownToolBar)))
    {
        // A failed part is replaced by the plain face brush and the answer stays TRUE, so this
        // kind of bar never reaches the Office XP fill from here.
        if (!DrawThemePart(ThemeRebar, pDC, 0, 0, rect))
            pDC->FillRect(rect, &ZUVIGlobalData.barFaceBrush);
        return TRUE;
    }
    FillRebarPane(pDC, pBar, rect);
    return TRUE;
}

void CZUVIWinXPVisualManager::FillPopupMenuBar(CDC* pDC, CZUVIPopupMenuBar& menuBar, const CRect& rect)
{
    if (menuBar.IsPaintWindowBackground())
        pDC->FillRect(rect, &m_brMenuBkgnd);
    else
        OnFillMenuBackground(pDC, rect);
    // The background is complete at this point, so a menu without an image column, or a closed
    // menu class, simply goes without the gutter.
    if (!HasStyle(ThemeMenu) || !menuBar.HasImageColumn())
        return;
    CRect gutter = rect;
    gutter.right = gutter.left + menuBar.GetImageColumnWidth();
    // A column that does not run the full height is pulled in by a pixel at top and bottom and
    // made 2 pixels wider. In a 200 by 100 menu with a 24-pixel column the gutter goes from (0, 0,
    // 24, 100) to (0, 1, 26, 99).
    if (!menuBar.IsFullHeightImageColumn())
    {
        gutter.DeflateRect(0, 1);
        gutter.right += 2;
    }
    DrawThemePart(ThemeMenu, pDC, MENU_POPUPGUTTER, 0, gutter);
}

void CZUVIWinXPVisualManager::OnDrawBarGripper(CDC* pDC, CRect rect, BOOL bHorizontal, CZUVIBaseControlBar* pBar)
{
    // The window handle is required as well as the style, because the caption of a docking bar is
    // read from the window.
    if (!HasStyle(ThemeRebar) || pBar == nullptr || pBar->GetSafeHwnd() == nullptr)
    {
        CZUVIVisualManagerXP::OnDrawBarGripper(pDC, rect, bHorizontal, pBar);
        return;
    }
    const BOOL dockingBar = pBar->IsKindOf(RUNTIME_CLASS(CZUVIDockingControlBar));
    // A docking bar has its gripper across the direction used for toolbars, so the flag is turned
    // round for the shape and the part. The caption below still gets the original flag.
    const BOOL horizontal = dockingBar ? !bHorizontal : bHorizontal;
    CZUVITextColorSelector text(*pDC, ZUVIGlobalData.buttonShadowColor);
    CZUVIBkColorSelector back(*pDC, ZUVIGlobalData.buttonFaceColor);
    CRect gripper = rect;
    if (horizontal)
    {
        // Leaves a strip 6 pixels wide near the left edge: (0, 0, 100, 20) becomes (2, 2, 8, 18).
        // The other branch gives a strip 6 pixels high near the top, (2, 2, 98, 8) for the same
        // input.
        gripper.DeflateRect(0, 2);
        gripper.OffsetRect(2, 0);
        gripper.right = gripper.left + 6;
    }
    else
    {
        gripper.DeflateRect(2, 0);
        gripper.OffsetRect(0, 2);
        gripper.bottom = gripper.top + 6;
    }
    DrawThemePart(ThemeRebar, pDC, horizontal ? RP_GRIPPER : RP_GRIPPERVERT, 0, gripper);
    // The caption comes after the gripper so that its text lies on top.
    if (dockingBar)
        DrawGripperCaption(pDC, rect, bHorizontal, *pBar);
}

void CZUVIWinXPVisualManager::DrawGripperCaption(CDC* pDC, const CRect& rect, BOOL bHorizontal,
                                                 CZUVIBaseControlBar& bar)
{
    CString caption;
    bar.GetWindowText(caption);
    // The blanks keep the text off the ends of the bar; an empty title is drawn as two blanks.
    caption = L" " + caption + L" ";
    CZUVIBkModeSelector mode(*pDC, TRANSPARENT);
    CZUVITextColorSelector text(*pDC, ZUVIGlobalData.buttonTextColor);
    CFont& font = bHorizontal ? ZUVIGlobalData.regularFont : ZUVIGlobalData.verticalFont;
    CZUVIObjectSelector fontSelector(*pDC, &font);
    TEXTMETRIC metrics{};
    // The font has to be selected before this call, since the metrics are those of the font in the
    // device context and the centring below depends on them.
    pDC->GetTextMetrics(&metrics);
    CRect textRect = rect;
    if (bHorizontal)
    {
        // Centres the line by hand: a height of 20 and a text height of 13 move the top down by
        // (20 - 13 - 1) / 2 = 3 pixels.
        textRect.top += (rect.Height() - metrics.tmHeight - 1) / 2;
        pDC->DrawText(caption, textRect, 0);
        return;
    }
    // Sideways text is placed from the right edge. A width of 20 and a text height of 13 put the
    // left side 4 pixels from the right, far narrower than the text, so DT_NOCLIP is needed to
    // keep it from being cut off.
    textRect.left = rect.right - (rect.Width() - metrics.tmHeight + 1) / 2;
    pDC->DrawText(caption, textRect, DT_NOCLIP);
}

void CZUVIWinXPVisualManager::OnDrawSeparator(CDC* pDC, CZUVIBaseControlBar* pBar, CRect rect, BOOL bHorizontal)
{
    auto* pMenuBar = DYNAMIC_DOWNCAST(CZUVIPopupMenuBar, pBar);
    if (!HasStyle(ThemeToolBar) || (pBar != nullptr && pBar->IsUnthemedDialogBar()) ||
        (pMenuBar != nullptr && m_bOfficeXPStyleMenus))
    {
        CZUVIVisualManagerXP::OnDrawSeparator(pDC, pBar, rect, bHorizontal);
        return;
    }
    // Ribbon panel menus are left out on purpose of the menu separator and go on to the toolbar
    // part below.
    if (pMenuBar != nullptr && HasStyle(ThemeMenu) && !pMenuBar->IsKindOf(RUNTIME_CLASS(CZUVIRibbonPanelMenuBar)))
    {
        DrawMenuSeparator(pDC, *pMenuBar, rect);
        return;
    }
    if (pBar != nullptr && pBar->IsKindOf(RUNTIME_CLASS(CZUVIRibbonStatusBar)))
    {
        CRect client;
        pBar->GetClientRect(client);
        // On a ribbon status bar the line spans the full client height, whatever rectangle the
        // caller gave.
        rect.top = client.top;
        rect.bottom = client.bottom;
    }
    // Keeps the part from being squeezed into a single column: a separator from 10 to 11 is drawn
    // from 10 to 12.
    if (bHorizontal && rect.Width() < 2)
        rect.right++;
    DrawThemePart(ThemeToolBar, pDC, bHorizontal ? TP_SEPARATOR : TP_SEPARATORVERT, 0, rect);
}

void CZUVIWinXPVisualManager::DrawMenuSeparator(CDC* pDC, CZUVIPopupMenuBar& menuBar, CRect rect)
{
    CRect client;
    menuBar.GetClientRect(client);
    // The line begins where the image column ends, so it does not cross the gutter, and it runs to
    // the client's right edge.
    if (menuBar.HasImageColumn())
        rect.left = client.left + menuBar.GetImageColumnWidth();
    rect.right = client.right;
    const int oldBottom = rect.bottom;
    rect.top = (rect.top + rect.bottom) / 2 - 3;
    // The middle is taken again from the new top, so the order of these lines shapes the result.
    // With 10 and 20 the top becomes 15 - 3 = 12 and the bottom (12 + 20) / 2 + 3 = 19.
    rect.bottom = (rect.top + oldBottom) / 2 + 3;
    DrawThemePart(ThemeMenu, pDC, MENU_POPUPSEPARATOR, 0, rect);
}

void CZUVIWinXPVisualManager::OnDrawBarBorder(CDC* pDC, CZUVIBaseControlBar* pBar, CRect& rect)
{
    // Calls the common base directly, so the Office XP border is not used even when no style is
    // open.
    CZUVIVisualManager::OnDrawBarBorder(pDC, pBar, rect);
}

void CZUVIWinXPVisualManager::OnFillButtonInterior(CDC* pDC, CZUVIToolbarButton* pButton, CRect rect, int nState)
{
    const BOOL onPopupMenu = IsMenuButtonOn(pButton, RUNTIME_CLASS(CZUVIPopupMenuBar));
    const BOOL onMenuBar = IsMenuButtonOn(pButton, RUNTIME_CLASS(CZUVIMenuBar));
    if (GetThemeHandle(ThemeToolBar) == nullptr || (m_bOfficeXPStyleMenus && (onPopupMenu || onMenuBar)))
    {
        CZUVIVisualManagerXP::OnFillButtonInterior(pDC, pButton, rect, nState);
        return;
    }
    // A menu button at rest on a popup menu paints nothing, so the menu background and gutter
    // already there stay visible.
    if (onPopupMenu && nState != kButtonPressed && nState != kButtonHot)
        return;
    // Buttons on an Outlook bar's toolbar are drawn 2 pixels shorter at the top and at the bottom.
    if (pButton != nullptr && DYNAMIC_DOWNCAST(CZUVIOutlookBarToolBar, pButton->GetParentWnd()) != nullptr)
        rect.DeflateRect(0, 2);
    // Kept as a separate step because the call may shorten the rectangle. Inside the argument list
    // of the next call the order of evaluation would not be fixed.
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
    // Without a button the horizontal part is used.
    const BOOL horizontal = pButton == nullptr || pButton->IsHorizontal();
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

COLORREF CZUVIWinXPVisualManager::GetToolbarButtonTextColor(CZUVIToolbarButton* pButton, int nState)
{
    // An Outlook button keeps the Office XP text colour even while the toolbar class is open.
    if (!HasStyle(ThemeToolBar) || (pButton != nullptr && pButton->IsKindOf(RUNTIME_CLASS(CZUVIOutlookButton))))
        return CZUVIVisualManagerXP::GetToolbarButtonTextColor(pButton, nState);
    // Only the explorer's large navigation buttons take the style's colours.
    if (pButton == nullptr || !pButton->IsExplorerNavigation() || pButton->IsExplorerCompact())
        return CZUVIVisualManager::GetToolbarButtonTextColor(pButton, nState);
    // Starts as black, so the two branches that ask the style begin from a defined colour.
    COLORREF text = 0;
    // The disabled flag is tested before nState, so a disabled button keeps its disabled colour
    // under the mouse. Pressed and hot take the global hot-light colour, darkened for pressed, and
    // do not ask the style.
    if (pButton->m_nStyle & CZUVIToolbarButton::StateDisabled)
        ReadStyleColor(ThemeToolBar, TP_BUTTON, TS_DISABLED, TMT_TEXTCOLOR, text);
    else if (nState == kButtonPressed)
        text = CZUVIDrawManager::ColorMakeDarker(ZUVIGlobalData.hotLightColor, 0.1);
    else if (nState == kButtonHot)
        text = ZUVIGlobalData.hotLightColor;
    else
        ReadStyleColor(ThemeToolBar, TP_BUTTON, TS_NORMAL, TMT_TEXTCOLOR, text);
    return text;
}
