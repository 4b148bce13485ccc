// How the Office XP theme paints bars, grippers, separators and toolbar buttons: flat faces in the
// bar colour, hot and pressed buttons tinted and framed with the highlight colour.

#include "uilib/themes/officexp/ZUVIVisualManagerXP.h"

#include "uilib/bars/customize/ZUVICustomizeButton.h"
#include "uilib/bars/menus/ZUVIMenuBar.h"
#include "uilib/bars/buttons/ZUVIOutlookButton.h"
#include "uilib/bars/menus/ZUVIPopupMenu.h"
#include "uilib/bars/menus/ZUVIPopupMenuBar.h"
#include "uilib/bars/toolbars/ZUVIToolBar.h"
#include "uilib/bars/menubuttons/ZUVIToolbarMenuButton.h"
#include "uilib/controls/pickers/ZUVICalculator.h"
#include "uilib/controls/pickers/ZUVICalendarBar.h"
#include "uilib/controls/pickers/ZUVIColorBar.h"
#include "uilib/controls/basic/ZUVIProgressCtrl.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/docking/autohide/ZUVIAutoHideDockBar.h"
#include "uilib/docking/panes/ZUVIBaseControlBar.h"
#include "uilib/docking/panes/ZUVIDockingControlBar.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/drawing/theme/ZUVIThemeDrawing.h"

#include <commctrl.h>

#include <algorithm>

namespace
{
constexpr int kXPButtonRegular = 0;
constexpr int kXPButtonPressed = 1;
constexpr int kXPButtonHighlighted = 2;
// Both values are tested as bits of the pane style in OnDrawStatusBarPaneBorder, so further style
// bits may be set beside them.
constexpr UINT kXPPaneNoBorders = 0x100;
constexpr UINT kXPPanePopOut = 0x200;

// A null button answers 0, so the style tests below see no state bits and callers need no null
// check of their own.
UINT XPButtonStyle(const CZUVIToolbarButton* pButton)
{
    return pButton != nullptr ? pButton->m_nStyle : 0;
}

// Both conditions count: a plain toolbar button on a popup menu bar answers FALSE, and so does a
// menu button that sits on a toolbar.
BOOL XPIsOnPopupMenu(const CZUVIToolbarButton* pButton)
{
    return pButton != nullptr && pButton->IsKindOf(RUNTIME_CLASS(CZUVIToolbarMenuButton)) &&
           DYNAMIC_DOWNCAST(CZUVIPopupMenuBar, pButton->GetParentWnd()) != nullptr;
}

// A null bar counts as themed, so callers that must not go on without a bar test for null
// themselves, as OnDrawBarBorder does.
BOOL XPIsUnthemed(const CZUVIBaseControlBar* pBar)
{
    return pBar != nullptr && pBar->IsUnthemedDialogBar();
}

BOOL XPIsRebarWindow(HWND hWnd)
{
    // A longer class name is cut to 31 characters and then cannot equal the rebar's name, so the
    // short buffer gives no false match.
    wchar_t name[32] = {};
    return hWnd != nullptr && ::GetClassNameW(hWnd, name, 32) > 0 && ::lstrcmpiW(name, REBARCLASSNAMEW) == 0;
}

// A bar in a rebar takes the rebar's own background.
BOOL XPIsInRebar(const CZUVIBaseControlBar* pBar)
{
    // Looks no further than the direct parent; a bar nested deeper inside a rebar is not
    // recognised.
    const HWND hBar = pBar->GetSafeHwnd();
    return hBar != nullptr && (XPIsRebarWindow(hBar) || XPIsRebarWindow(::GetParent(hBar)));
}

// A menu button outside menus whose menu is open: button and menu then read as one piece.
CZUVIToolbarMenuButton* XPOpenMenuButton(CZUVIToolbarButton* pButton)
{
    auto* pMenuButton = DYNAMIC_DOWNCAST(CZUVIToolbarMenuButton, pButton);
    // Null for a button on a popup menu, for a closed menu and for buttons of other classes. The
    // fill and border code rely on this to keep submenu items apart from drop-down buttons.
    if (pMenuButton == nullptr || XPIsOnPopupMenu(pButton) || !pMenuButton->IsMenuOpen())
        return nullptr;
    return pMenuButton;
}
}  // namespace

// The order of the tests matters. Colour and calendar bars are popup menu bars too, so they must
// be handled before the popup menu branch, which would otherwise add an image column to them.
// Calculators have already left through the first test. Whatever matches no branch, such as an
// unthemed toolbar, ends at the base call.
void CZUVIVisualManagerXP::OnFillBarBackground(CDC* pDC, CZUVIBaseControlBar* pBar, CRect clientRect, CRect clipRect,
                                               BOOL bNonClient)
{
    // glass, rebars, bars of no kind and the kinds with their own look keep the base's answer
    if (pBar == nullptr || pBar->IsOnGlass() || XPIsInRebar(pBar) || pBar->IsKindOf(RUNTIME_CLASS(CZUVIMenuBar)) ||
        pBar->IsKindOf(RUNTIME_CLASS(CZUVICalculator)))
    {
        CZUVIVisualManager::OnFillBarBackground(pDC, pBar, clientRect, clipRect, bNonClient);
        return;
    }
    // An empty clip rectangle stands for the whole client area. The branches below fill only the
    // clip, so without this they would paint nothing.
    if (clipRect.IsRectEmpty())
        clipRect = clientRect;
    // The face follows the surroundings of the colour bar: an unthemed bar takes the base look, a
    // child of a dialog the dialog's own brush, a child of a popup menu the menu colour, and the
    // rest the bar colour.
    if (pBar->IsKindOf(RUNTIME_CLASS(CZUVIColorBar)))
    {
        if (XPIsUnthemed(pBar))
            CZUVIVisualManager::OnFillBarBackground(pDC, pBar, clientRect, clipRect, bNonClient);
        else if (auto* pDialog = DYNAMIC_DOWNCAST(CDialog, pBar->GetParent()))
            ::FillRect(pDC->GetSafeHdc(), clientRect, GetDialogBackgroundBrush(pDialog));
        else
            pDC->FillRect(clipRect, DYNAMIC_DOWNCAST(CZUVIPopupMenu, pBar->GetParent()) != nullptr ? &m_brMenuBkgnd
                                                                                                   : &m_brBarBkgnd);
        return;
    }
    if (pBar->IsKindOf(RUNTIME_CLASS(CZUVICalendarBar)))
    {
        pDC->FillRect(clipRect, &m_brMenuBkgnd);
        return;
    }
    if (auto* pMenuBar = DYNAMIC_DOWNCAST(CZUVIPopupMenuBar, pBar))
    {
        pDC->FillRect(clipRect, &m_brMenuBkgnd);
        if (!pMenuBar->HasImageColumn())
            return;
        // The column is painted over the menu face, so it has to come second. With a client area
        // of 0,0 to 200,100 and a column width of 24 it covers 0,1 to 24,99; a full-height column
        // covers 0,0 to 24,100.
        CRect column = clientRect;
        column.right = column.left + pMenuBar->GetImageColumnWidth();
        if (!pMenuBar->IsFullHeightImageColumn())
            column.DeflateRect(0, 1);
        pDC->FillRect(column, &m_brBarBkgnd);
        return;
    }
    if (pBar->IsKindOf(RUNTIME_CLASS(CZUVIToolBar)) && !XPIsUnthemed(pBar))
    {
        pDC->FillRect(clipRect, &m_brBarBkgnd);
        return;
    }
    if (pBar->IsKindOf(RUNTIME_CLASS(CZUVIAutoHideDockBar)))
    {
        pDC->FillRect(clipRect, &m_brTabBack);
        return;
    }
    CZUVIVisualManager::OnFillBarBackground(pDC, pBar, clientRect, clipRect, bNonClient);
}

// Draws one-pixel lines on the sides named in the bar style and shrinks rect by one pixel on each
// of those sides, so the caller gets back what is left inside the border. With only the top border
// set, rect.top grows by 1 and the rest stays. The left and top lines are placed at coordinate 0,
// so rect is expected to start at the origin.
void CZUVIVisualManagerXP::OnDrawBarBorder(CDC* pDC, CZUVIBaseControlBar* pBar, CRect& rect)
{
    using Bar = CZUVIBaseControlBar;
    if (pBar == nullptr || XPIsUnthemed(pBar))
    {
        CZUVIVisualManager::OnDrawBarBorder(pDC, pBar, rect);
        return;
    }
    const DWORD style = pBar->GetBarStyle();
    if ((style & Bar::BorderAny) == 0)
        return;
    // A plain GDI fill leaves the alpha at zero, and black with zero alpha lets the glass show
    // through.
    const COLORREF color = pBar->IsOnGlass() ? RGB(0, 0, 0) : ZUVIGlobalData.barFaceColor;
    const int w = rect.Width();
    const int h = rect.Height();
    // The left line leaves the bottom corner to the bottom line, and the top and bottom lines
    // leave the right corner to the right line, so no corner pixel is filled twice on that side.
    if (style & Bar::BorderLeft)
        pDC->FillSolidRect(0, 0, 1, h - 1, color);
    if (style & Bar::BorderTop)
        pDC->FillSolidRect(0, 0, w - 1, 1, color);
    if (style & Bar::BorderRight)
        pDC->FillSolidRect(rect.right - 1, 0, 1, h, color);
    if (style & Bar::BorderBottom)
        pDC->FillSolidRect(0, rect.bottom - 1, w - 1, 1, color);
    rect.DeflateRect((style & Bar::BorderLeft) ? 1 : 0, (style & Bar::BorderTop) ? 1 : 0,
                     (style & Bar::BorderRight) ? 1 : 0, (style & Bar::BorderBottom) ? 1 : 0);
}

// Paints the gripper pattern, as a three-pixel strip on ordinary bars and across the whole caption
// strip on docking bars, where the window text is then written over it.
void CZUVIVisualManagerXP::OnDrawBarGripper(CDC* pDC, CRect rect, BOOL bHorizontal, CZUVIBaseControlBar* pBar)
{
    if (XPIsUnthemed(pBar))
    {
        CZUVIVisualManager::OnDrawBarGripper(pDC, rect, bHorizontal, pBar);
        return;
    }
    // The brushes are made on first use. Only the horizontal one is tested, yet either may be used
    // below, so CreateGripperBrush has to provide both together.
    if (m_brGripperHorz.GetSafeHandle() == nullptr)
        CreateGripperBrush();
    auto* pDockingBar = DYNAMIC_DOWNCAST(CZUVIDockingControlBar, pBar);
    const BOOL menuBar = pBar != nullptr && pBar->IsKindOf(RUNTIME_CLASS(CZUVIMenuBar));
    CRect gripper = rect;
    // For a docking bar the flag is turned round: from here on it tells which way the caption
    // strip and its text run. Both the choice of pattern brush and the choice of font below depend
    // on the turned value.
    if (pDockingBar != nullptr)
    {
        gripper.DeflateRect(4, 0);
        bHorizontal = !bHorizontal;
    }
    else if (bHorizontal)
    {
        // The strip is three pixels wide around the centre and stops five pixels from either end:
        // a rectangle from x 0 to 10 has its centre at 5 and gives a strip from 4 to 7.
        const int c = rect.CenterPoint().x;
        gripper = CRect(c - 1, rect.top + 5, c + 2, rect.bottom - 5);
    }
    else
    {
        const int c = rect.CenterPoint().y;
        gripper = CRect(rect.left + 5, c - 1, rect.right - 5, c + 2);
    }
    // clear pattern bits show the text colour, set ones the background colour
    const COLORREF background = pDockingBar != nullptr || menuBar ? ZUVIGlobalData.barFaceColor : m_clrBarBkgnd;
    {
        CZUVITextColorSelector text(*pDC, m_clrGripper);
        CZUVIBkColorSelector back(*pDC, background);
        pDC->FillRect(gripper, bHorizontal ? &m_brGripperHorz : &m_brGripperVert);
    }
    if (pDockingBar == nullptr)
        return;
    CString caption;
    pDockingBar->GetWindowText(caption);
    // The text is drawn opaque in the bar face colour, so it clears its own gap in the pattern;
    // the added blanks keep the pattern from touching the first and last letters.
    caption = L" " + caption + L" ";
    CZUVIBkModeSelector mode(*pDC, OPAQUE);
    CZUVIBkColorSelector back(*pDC, ZUVIGlobalData.barFaceColor);
    CZUVIFontSelector font(*pDC, bHorizontal ? &ZUVIGlobalData.regularFont : &ZUVIGlobalData.verticalFont,
                           ZUVIGlobalData.barTextColor);
    if (bHorizontal)
    {
        CRect text = gripper;
        // Centres the line by moving its top: a strip 20 high with a text height of 13 gives (20 -
        // 13 - 1) / 2 = 3 pixels.
        text.top += (gripper.Height() - ZUVIGlobalData.textHeight - 1) / 2;
        pDC->DrawText(caption, text, DT_SINGLELINE);
    }
    else
    {
        CRect text = gripper;
        // Here the text is placed from the right edge. A strip 20 wide with a text height of 13
        // gives (20 - 13 + 1) / 2 = 4, so the rectangle is only 4 pixels wide and DT_NOCLIP is
        // needed to keep the letters from being cut off.
        text.left = gripper.right - (gripper.Width() - ZUVIGlobalData.verticalTextHeight + 1) / 2;
        pDC->DrawText(caption, text, DT_SINGLELINE | DT_NOCLIP);
    }
}

// bHorizontal describes the bar, not the line: a horizontal bar gets a vertical line through the
// middle of rect, a vertical bar or a menu a horizontal one.
void CZUVIVisualManagerXP::OnDrawSeparator(CDC* pDC, CZUVIBaseControlBar* pBar, CRect rect, BOOL bHorizontal)
{
    if (XPIsUnthemed(pBar))
    {
        CZUVIVisualManager::OnDrawSeparator(pDC, pBar, rect, bHorizontal);
        return;
    }
    if (bHorizontal)
    {
        const int x = (rect.left + rect.right) / 2;
        ThemeDraw::DrawLine(pDC, CPoint(x, rect.top), CPoint(x, rect.bottom - 1), m_clrSeparator);
        return;
    }
    const int y = (rect.top + rect.bottom) / 2;
    COLORREF color = m_clrSeparator;
    auto* pMenuBar = DYNAMIC_DOWNCAST(CZUVIPopupMenuBar, pBar);
    // Picker bars keep both the given stretch and the ordinary separator colour. For other menus
    // m_clrMenuSeparator replaces that colour unless it is kNoColor.
    if (pMenuBar != nullptr && !IsPickerBar(*pMenuBar))
    {
        // the line stops short of the menu's edge rather than running into its frame
        rect = MenuSeparatorSpan(*pMenuBar, rect, 5);
        if (m_clrMenuSeparator != kNoColor)
            color = m_clrMenuSeparator;
    }
    ThemeDraw::DrawLine(pDC, CPoint(rect.left, y), CPoint(rect.right, y), color);
}

BOOL CZUVIVisualManagerXP::IsPickerBar(const CZUVIPopupMenuBar& menuBar)
{
    return menuBar.IsKindOf(RUNTIME_CLASS(CZUVIColorBar)) || menuBar.IsKindOf(RUNTIME_CLASS(CZUVICalculator)) ||
           menuBar.IsKindOf(RUNTIME_CLASS(CZUVICalendarBar));
}

CRect CZUVIVisualManagerXP::MenuSeparatorSpan(CZUVIPopupMenuBar& menuBar, CRect rect, int nEdgeInset)
{
    if (IsPickerBar(menuBar))
        return rect;
    CRect client;
    menuBar.GetClientRect(client);
    // Only an end within 50 pixels of the client edge is moved. With a client right of 200 and an
    // inset of 5, an end at 180 becomes 195, while an end at 120 stays because the separator
    // belongs to an inner part of the menu.
    if (client.right - rect.right < 50)
        rect.right = client.right - nEdgeInset;
    // Without an image column nothing has to be skipped, so the line starts at the client edge
    // whatever rect.left was.
    if (!menuBar.HasImageColumn())
    {
        rect.left = 0;
        return rect;
    }
    const int margin = GetMenuImageMargin();
    const int image = CZUVIToolBar::GetScaledMenuImageSize().cx;
    const CZUVIPopupMenu* pMenu = menuBar.GetParentMenu();
    const BOOL bDoubleColumn = pMenu != nullptr && pMenu->GetOriginKind() == 0;
    // With a margin of 4 and an image 16 wide the single column moves the start by 16 + 4 + 1 = 21
    // pixels, the double one by 3 * 4 + 2 * 17 = 46.
    rect.left += bDoubleColumn ? 3 * margin + 2 * (image + 1) : image + margin + 1;
    return rect;
}

void CZUVIVisualManagerXP::OnDrawStatusBarPaneBorder(CDC* pDC, CZUVIStatusBar*, CRect rect, int, UINT nPaneStyle)
{
    // The no-border bit wins over the pop-out bit. A pop-out pane is highlighted first, so the
    // frame ends up on top of the highlight.
    if (nPaneStyle & kXPPaneNoBorders)
        return;
    if (nPaneStyle & kXPPanePopOut)
        CZUVIDrawManager(*pDC).HighlightRect(rect);
    pDC->Draw3dRect(rect, m_clrPaneBorder, m_clrPaneBorder);
}

void CZUVIVisualManagerXP::OnFillProgressBar(CDC* pDC, CZUVIProgressCtrl* pProgress, CRect rect)
{
    // The theme's fill applies only to a control that asks for the visual manager's style and has
    // no bar colour of its own; a colour set on the control is left to the base look.
    if (!IsRichColor() || pProgress == nullptr || !pProgress->IsVisualManagerStyle() ||
        pProgress->GetBarColor() != kNoColor)
    {
        CZUVIVisualManager::OnFillProgressBar(pDC, pProgress, rect);
        return;
    }
    ThemeDraw::FillRect(pDC, rect, ZUVIGlobalData.barDarkShadowColor);
}

// The brush is chosen in steps, a later step overriding an earlier one: pressed or hot, then open
// menu, then checked, then disabled in a menu. A hot checked button whose menu is open therefore
// ends with m_brHighlightDn, not with the bar colour. A button passed in the regular state is not
// filled at all, even when its style says checked.
void CZUVIVisualManagerXP::OnFillButtonInterior(CDC* pDC, CZUVIToolbarButton* pButton, CRect rect, int nState)
{
    if (nState != kXPButtonPressed && nState != kXPButtonHighlighted)
        return;
    if (CZUVIToolBar::IsCustomizeMode())
        return;
    const BOOL inMenu = XPIsOnPopupMenu(pButton);
    if (!inMenu && !m_bFillToolbarButtons)
        return;
    const UINT style = XPButtonStyle(pButton);
    // The style bit decides here, not nState. An item on a popup menu keeps the lighter tint even
    // while pressed.
    CBrush* pBrush = (style & CZUVIToolbarButton::StatePressed) && !inMenu ? &m_brHighlightDn : &m_brHighlight;
    // The rectangle grows towards the menu and takes the bar colour. OnDrawButtonBorder extends
    // its frame by the same call, so fill and frame must keep using it together.
    if (XPOpenMenuButton(pButton) != nullptr)
    {
        OnDrawMenuButtonPopupJoint(pButton, rect);
        pBrush = &m_brBarBkgnd;
    }
    const BOOL checked = (style & CZUVIToolbarButton::StateChecked) != 0;
    if (checked)
        pBrush = nState == kXPButtonHighlighted ? &m_brHighlightDn : &m_brHighlightChecked;
    // A disabled menu item gets the menu's own face, which hides the highlight; this comes last so
    // that it also overrides the checked tints.
    if (inMenu && (style & CZUVIToolbarButton::StateDisabled))
        pBrush = &m_brMenuBkgnd;
    // unchecked buttons are tinted inside their frame, checked ones up to it
    if (!checked)
        rect.DeflateRect(1, 1);
    OnFillHighlightedArea(pDC, rect, pBrush, pButton);
}

// Frames pressed and hot buttons. The normal colour is the highlight border; an open menu, a
// pressed button and one kind of checked menu item each replace it when their conditions hold.
void CZUVIVisualManagerXP::OnDrawButtonBorder(CDC* pDC, CZUVIToolbarButton* pButton, CRect rect, int nState)
{
    if (!IsRichColor())
    {
        CZUVIVisualManager::OnDrawButtonBorder(pDC, pButton, rect, nState);
        return;
    }
    if (nState != kXPButtonPressed && nState != kXPButtonHighlighted)
        return;
    COLORREF border = m_clrHighlightBorder;
    const UINT style = XPButtonStyle(pButton);
    const BOOL inMenu = XPIsOnPopupMenu(pButton);
    // ShownMenuOf answers null for items on a popup menu, so this branch and the inMenu case
    // further down cannot both apply. The rectangle has to be extended before the shadow is drawn,
    // because the shadow follows the joined shape, and the frame is drawn last.
    if (CZUVIPopupMenu* pPopup = ShownMenuOf(pButton))
    {
        border = m_clrMenuBorder;
        OnDrawMenuButtonPopupJoint(pButton, rect);
        if (CastsButtonShadow(*pPopup))
            CZUVIDrawManager(*pDC).DrawShadow(rect, m_nMenuShadowDepth, 100, 75, nullptr, nullptr, m_clrMenuShadowTint,
                                              TRUE);
    }
    else if (nState == kXPButtonPressed && !inMenu && m_clrPressedButtonBorder != kNoColor &&
             (style & CZUVIToolbarButton::StateChecked) == 0 && rect.Width() > 5 && rect.Height() > 5)
        border = m_clrPressedButtonBorder;
    // A pressed border colour of kNoColor means the theme has none, and the item then keeps the
    // frame colour and rectangle it had.
    if (inMenu && (style & CZUVIToolbarButton::StateChecked) && (style & 0x800000) &&
        m_clrPressedButtonBorder != kNoColor)
    {
        border = m_clrPressedButtonBorder;
        rect.bottom++;
    }
    DrawFrame(pDC, rect, border);
}

// A menu that is open but neither visible nor painted yet gives null, so the button keeps its
// ordinary frame until there is a menu to join.
CZUVIPopupMenu* CZUVIVisualManagerXP::ShownMenuOf(CZUVIToolbarButton* pButton)
{
    CZUVIToolbarMenuButton* pOpenMenu = XPOpenMenuButton(pButton);
    CZUVIPopupMenu* pPopup = pOpenMenu != nullptr ? pOpenMenu->GetPopupMenu() : nullptr;
    if (pPopup == nullptr || (!::IsWindowVisible(pPopup->GetSafeHwnd()) && !pPopup->IsPaintedOnce()))
        return nullptr;
    return pPopup;
}

BOOL CZUVIVisualManagerXP::CastsButtonShadow(const CZUVIPopupMenu& menu) const
{
    // One failing condition is enough to drop the shadow: the theme's switch, the switch shared by
    // all menus, a menu without shadow depth, a mirrored menu or customization in progress.
    return m_bMenuButtonShadow && CZUVIPopupMenu::s_bMenuShadows && menu.GetShadowDepth() > 0 &&
           (menu.GetExStyle() & WS_EX_LAYOUTRTL) == 0 && !CZUVIToolBar::IsCustomizeMode();
}

// Divides the main part of a split menu button from its arrow part: along the arrow's left edge on a
// horizontal bar, along its top on a vertical one.
void CZUVIVisualManagerXP::OnDrawMenuButtonBorder(CDC* pDC, CZUVIToolbarButton* pButton, CRect rect, int)
{
    // A null button is treated as lying on a horizontal bar.
    const BOOL horizontal = pButton == nullptr || pButton->IsHorizontal();
    const CPoint end = horizontal ? CPoint(rect.left, rect.bottom) : CPoint(rect.right, rect.top);
    // A GDI pen does not write alpha, so on glass the line goes through the draw manager.
    if (ThemeDraw::OnGlass())
    {
        CZUVIDrawManager(*pDC).DrawLine(rect.left, rect.top, end.x, end.y, m_clrHighlightBorder);
        return;
    }
    CZUVIPenSelector pen(*pDC, &m_penHighlightBorder);
    pDC->MoveTo(rect.TopLeft());
    // LineTo leaves out its end point, so ending at rect.bottom or rect.right still covers the
    // last pixel inside the rectangle.
    pDC->LineTo(end);
}

// The cases are tried in order: high contrast, Outlook buttons, hot buttons that are also checked
// or pressed, and the base theme's answer for the rest.
COLORREF CZUVIVisualManagerXP::GetToolbarButtonTextColor(CZUVIToolbarButton* pButton, int nState)
{
    const BOOL outlook = pButton != nullptr && pButton->IsKindOf(RUNTIME_CLASS(CZUVIOutlookButton));
    if (ZUVIGlobalData.IsHighContrastMode())
    {
        const BOOL active = nState == kXPButtonPressed || nState == kXPButtonHighlighted;
        // The system's highlight text colour is used only where the button itself is drawn as
        // highlighted. A button with an open menu is filled with the bar colour instead, and one
        // that holds a window of its own is left to the base.
        if (!CZUVIToolBar::IsCustomizeMode() && !outlook && active && pButton != nullptr && !pButton->IsMenuOpen() &&
            pButton->GetHwnd() == nullptr)
            return ZUVIGlobalData.highlightTextColor;
        return CZUVIVisualManager::GetToolbarButtonTextColor(pButton, nState);
    }
    // During customization the disabled style is ignored, and a button counts as disabled when it
    // cannot be stored.
    BOOL disabled = (XPButtonStyle(pButton) & CZUVIToolbarButton::StateDisabled) != 0;
    if (CZUVIToolBar::IsCustomizeMode())
        disabled = pButton != nullptr && !pButton->CanBeStored();
    if (outlook)
        return disabled ? ZUVIGlobalData.grayTextColor : ZUVIGlobalData.barTextColor;
    const UINT style = XPButtonStyle(pButton);
    // The tint tested here must match the one OnFillButtonInterior picks. A hot checked button is
    // filled with m_brHighlightDn, and so is a pressed one outside menus, while a pressed menu
    // item gets m_brHighlight; if one method changes, the other has to follow or the text may lose
    // its contrast.
    if (nState == kXPButtonHighlighted &&
        (style & (CZUVIToolbarButton::StateChecked | CZUVIToolbarButton::StatePressed)))
    {
        // The text stands on the tint the button is filled with, which a light scheme makes light.
        const BOOL bDown = (style & CZUVIToolbarButton::StateChecked) || !XPIsOnPopupMenu(pButton);
        return CZUVIDrawManager::GetContrastColor(bDown ? m_clrHighlightDn : m_clrHighlight);
    }
    return CZUVIVisualManager::GetToolbarButtonTextColor(pButton, nState);
}

// Only idle images are faded; the base's question is asked of idle buttons.
BOOL CZUVIVisualManagerXP::CanHighlightButtonImage(CZUVIToolbarButton* pButton)
{
    // A null button has no style bits and so answers TRUE.
    return (XPButtonStyle(pButton) & (CZUVIToolbarButton::StateChecked | CZUVIToolbarButton::StateIndeterminate)) == 0;
}

void CZUVIVisualManagerXP::DrawTwoBandBorder(CDC* pDC, CRect borderRect, CRect borderSizes, CBrush* pOuter,
                                             CBrush* pInner)
{
    const auto bands = [pDC](const CRect& outer, const CRect& sizes, CBrush* pBrush)
    {
        CZUVIBrushSelector brush(*pDC, pBrush);
        pDC->PatBlt(outer.left, outer.top, sizes.left, outer.Height(), PATCOPY);
        pDC->PatBlt(outer.right - sizes.right, outer.top, sizes.right, outer.Height(), PATCOPY);
        pDC->PatBlt(outer.left, outer.top, outer.Width(), sizes.top, PATCOPY);
        pDC->PatBlt(outer.left, outer.bottom - sizes.bottom, outer.Width(), sizes.bottom, PATCOPY);
    };
    // The outer bands go first at their full thickness and the inner ones are painted over them,
    // which leaves a two-pixel rim in the outer brush. In the opposite order the inner bands would
    // be covered.
    bands(borderRect, borderSizes, pOuter);
    borderRect.InflateRect(-2, -2);
    borderSizes.InflateRect(-2, -2);
    bands(borderRect, borderSizes, pInner);
}

void CZUVIVisualManagerXP::OnDrawFloatingToolbarBorder(CDC* pDC, CZUVIBaseControlBar*, CRect borderRect,
                                                       CSize borderSizes)
{
    DrawTwoBandBorder(pDC, borderRect, CRect(borderSizes.cx, borderSizes.cy, borderSizes.cx, borderSizes.cy),
                      &m_brFloatToolBarBorder, &ZUVIGlobalData.barFaceBrush);
}

void CZUVIVisualManagerXP::OnDrawAppBarBorder(CDC* pDC, CZUVIAppBarWnd*, CRect borderRect, CRect borderSizes)
{
    // In a dark theme the inner band takes the bar face colour, since the light brush is meant for
    // light schemes.
    DrawTwoBandBorder(pDC, borderRect, borderSizes, &m_brFloatToolBarBorder,
                      IsDarkTheme() ? &ZUVIGlobalData.barFaceBrush : &ZUVIGlobalData.lightBrush);
}

// The chevron's menu may open beside the chevron rather than against it; only a menu that lies across
// the chevron's row (or column) is joined to it.
BOOL CZUVIVisualManagerXP::ChevronFacesMenu(CZUVIToolbarButton& chevron, CRect rect, const CRect& menuRect)
{
    // Without a parent window the position on screen cannot be worked out, and the chevron is then
    // taken to face its menu.
    CWnd* pBar = chevron.GetParentWnd();
    if (pBar == nullptr || pBar->GetSafeHwnd() == nullptr)
        return TRUE;
    pBar->ClientToScreen(rect);
    // Taking over the menu's extent in one direction leaves only the other to be compared. On a
    // horizontal bar a chevron from x 300 to 312 faces a menu from 290 to 400, but not one from
    // 312 to 420, because rectangles that merely touch do not intersect.
    if (chevron.IsHorizontal())
    {
        rect.top = menuRect.top;
        rect.bottom = menuRect.bottom;
    }
    else
    {
        rect.left = menuRect.left;
        rect.right = menuRect.right;
        rect.bottom++;
    }
    CRect common;
    return common.IntersectRect(rect, menuRect);
}

// Draws nothing: it only extends rect towards the open menu, and the caller then fills or frames
// the larger rectangle. Without a menu window, or for a chevron whose menu lies to the side, rect
// stays as it was.
void CZUVIVisualManagerXP::OnDrawMenuButtonPopupJoint(CZUVIToolbarButton* pButton, CRect& rect)
{
    auto* pMenuButton = DYNAMIC_DOWNCAST(CZUVIToolbarMenuButton, pButton);
    CZUVIPopupMenu* pPopup = pMenuButton != nullptr ? pMenuButton->GetPopupMenu() : nullptr;
    if (pPopup == nullptr || pPopup->GetSafeHwnd() == nullptr)
        return;
    CRect menuRect;
    pPopup->GetWindowRect(menuRect);
    if (pButton->IsKindOf(RUNTIME_CLASS(CCustomizeButton)) && !ChevronFacesMenu(*pButton, rect, menuRect))
        return;
    // the joint narrows to a pixel where the menu is narrower (or lower) than the button
    switch (pPopup->GetDropDirection())
    {
    // A button 60 wide over a menu 200 wide grows by 4 pixels, over a menu 50 wide by 1; equal
    // widths give 4. Menus that open sideways compare heights instead.
    case CZUVIPopupMenu::DropBottom:
        rect.bottom += menuRect.Width() < rect.Width() ? 1 : 4;
        break;
    case CZUVIPopupMenu::DropTop:
        rect.top -= menuRect.Width() < rect.Width() ? 1 : 4;
        break;
    case CZUVIPopupMenu::DropRight:
        rect.right += menuRect.Height() < rect.Height() ? 1 : 4;
        break;
    case CZUVIPopupMenu::DropLeft:
        rect.left -= menuRect.Height() < rect.Height() ? 1 : 4;
        break;
    default:
        break;
    }
}

// A button at rest shows the bar through; the text colour is the one a toolbar button in that state takes.
COLORREF CZUVIVisualManagerXP::OnDrawOutlookBarButton(CDC* pDC, CRect rect, CZUVIBaseControlBar* pBar,
                                                      BOOL bHighlighted, BOOL bPressed, BOOL bExpanded)
{
    if (!IsRichColor())
        return CZUVIVisualManager::OnDrawOutlookBarButton(pDC, rect, pBar, bHighlighted, bPressed, bExpanded);
    int nState = kXPButtonRegular;
    // A pressed button that is not also highlighted is left at rest: no fill and the regular text
    // colour.
    if (bHighlighted)
    {
        nState = bPressed ? kXPButtonPressed : kXPButtonHighlighted;
        OnFillHighlightedArea(pDC, rect, bPressed ? &m_brHighlightDn : &m_brHighlight, nullptr);
    }
    // No toolbar button exists here, so a temporary one carries the question. The call is virtual,
    // so a derived theme's text colours reach these buttons as well.
    CZUVIToolbarButton plainButton;
    return GetToolbarButtonTextColor(&plainButton, nState);
}

// A rebar inside a popup menu lies on the menu's face, not on the system's rebar background.
void CZUVIVisualManagerXP::FillRebarPane(CDC* pDC, CZUVIBaseControlBar* pBar, CRect rectClient)
{
    // A margin other than zero serves as the sign that the bar lies in a popup menu.
    if (GetPopupMenuImageMargin(pBar) != 0)
        pDC->FillRect(rectClient, &ZUVIGlobalData.barFaceBrush);
    else
        CZUVIVisualManager::FillRebarPane(pDC, pBar, rectClient);
}
