// How the Visual Studio 2012 family paints bars: flat faces in the bar colour, the status bar as an
// accent band, dotted grippers, and toolbar buttons as flat fills without 3-D edges.

#include "uilib/themes/vs2012/ZUVIVisualManagerVS2012.h"

#include "uilib/bars/menus/ZUVIMenuBar.h"
#include "uilib/bars/buttons/ZUVIOutlookButton.h"
#include "uilib/bars/menus/ZUVIPopupMenu.h"
#include "uilib/bars/menus/ZUVIPopupMenuBar.h"
#include "uilib/bars/status/ZUVIStatusBar.h"
#include "uilib/bars/toolbars/ZUVIToolBar.h"
#include "uilib/bars/menubuttons/ZUVIToolbarMenuButton.h"
#include "uilib/controls/buttons/ZUVIButton.h"
#include "uilib/controls/pickers/ZUVICalculator.h"
#include "uilib/controls/pickers/ZUVICalendarBar.h"
#include "uilib/controls/pickers/ZUVIColorBar.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/docking/autohide/ZUVIAutoHideDockBar.h"
#include "uilib/docking/autohide/ZUVIAutoHideToolBar.h"
#include "uilib/docking/panes/ZUVIBaseControlBar.h"
#include "uilib/docking/panes/ZUVIReBar.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/frames/frame/ZUVICaptionBar.h"
#include "uilib/frames/outlook/ZUVIOutlookBar.h"
#include "uilib/frames/outlook/ZUVIOutlookBarPane.h"
#include "uilib/frames/outlook/ZUVIOutlookBarToolBar.h"
#include "uilib/frames/toolbox/ZUVIToolBox.h"
#include "uilib/frames/toolbox/ZUVIToolBoxEx.h"
#include "uilib/frames/toolbox/ZUVIToolBoxPage.h"
#include "uilib/ribbon/toolbars/ZUVIRibbonStatusBar.h"

namespace
{
// The fill, border and text methods compare their nState argument with these values, so the
// numbers have to match what callers pass.
constexpr int kButtonNormal = 0;
constexpr int kButtonPressed = 1;
constexpr int kButtonHighlighted = 2;
// Grippers are drawn in whole cells of the 4 by 4 dot pattern.
constexpr int kGripCell = 4;
// Odd, so the band can sit evenly about a centre line: with the centre at 10, 10 - 5 / 2 gives 8
// and the band covers 8 to 12.
constexpr int kGripThickness = 5;
// Text on an accent fill of a light accent.
constexpr COLORREF kNearBlack = RGB(10, 10, 10);

// A null button reads as style 0, which lets the state tests built on this run without a null
// check of their own.
UINT ButtonStyle(const CZUVIToolbarButton* pButton)
{
    return pButton != nullptr ? pButton->m_nStyle : 0;
}

BOOL IsChecked(const CZUVIToolbarButton* pButton)
{
    return (ButtonStyle(pButton) & CZUVIToolbarButton::StateChecked) != 0;
}

// The large round explorer navigation buttons draw their own faces; compact ones look like any button.
BOOL IsExplorerNavigation(const CZUVIToolbarButton* pButton)
{
    return pButton != nullptr && pButton->IsExplorerNavigation() && !pButton->IsExplorerCompact();
}

// Null comes back for a null button and also when the parent window is not a control bar, so
// callers have to test the result.
CZUVIBaseControlBar* ParentBar(const CZUVIToolbarButton* pButton)
{
    return pButton != nullptr ? DYNAMIC_DOWNCAST(CZUVIBaseControlBar, pButton->GetParentWnd()) : nullptr;
}

BOOL IsOnUnthemedBar(const CZUVIToolbarButton* pButton)
{
    const CZUVIBaseControlBar* pBar = ParentBar(pButton);
    return pBar != nullptr && pBar->IsUnthemedDialogBar();
}

BOOL IsOnPopupMenuBar(const CZUVIToolbarButton* pButton)
{
    return pButton != nullptr && DYNAMIC_DOWNCAST(CZUVIPopupMenuBar, pButton->GetParentWnd()) != nullptr;
}

// Disabled, or in customization a button that cannot be kept.
BOOL IsButtonDisabled(const CZUVIToolbarButton* pButton)
{
    // Customization mode ignores the disabled style bit and asks only whether the button can be
    // stored. A null button counts as enabled in both modes.
    if (CZUVIToolBar::IsCustomizeMode())
        return pButton != nullptr && !pButton->CanBeStored();
    return (ButtonStyle(pButton) & CZUVIToolbarButton::StateDisabled) != 0;
}

BOOL IsInRebar(const CWnd* pWnd)
{
    // Matches the rebar itself or a direct child of one; a window nested deeper does not count.
    return pWnd != nullptr &&
           (pWnd->IsKindOf(RUNTIME_CLASS(CZUVIReBar)) || DYNAMIC_DOWNCAST(CZUVIReBar, pWnd->GetParent()) != nullptr);
}

// Dereferences pBar at once, so the caller must have ruled out null.
BOOL IsToolBox(const CZUVIBaseControlBar* pBar)
{
    return pBar->IsKindOf(RUNTIME_CLASS(CZUVIToolBoxPage)) || pBar->IsKindOf(RUNTIME_CLASS(CZUVIToolBox)) ||
           pBar->IsKindOf(RUNTIME_CLASS(CZUVIToolBoxEx));
}

// A menu button outside popup menus whose menu is open.
CZUVIToolbarMenuButton* OpenMenuButton(CZUVIToolbarButton* pButton)
{
    // The downcast yields null for a null button as well as for another class, so callers may pass
    // either. They use the result both as a yes/no test and as the typed pointer.
    auto* pMenuButton = DYNAMIC_DOWNCAST(CZUVIToolbarMenuButton, pButton);
    if (pMenuButton == nullptr || IsOnPopupMenuBar(pButton) || !pMenuButton->IsMenuOpen())
        return nullptr;
    return pMenuButton;
}

// The side of a menu-bar button that faces its open menu is left open, so both read as one piece.
CRect JoinToPopup(CRect rect, const CZUVIToolbarMenuButton& button)
{
    // The rectangle is a copy, so growing it leaves the caller's unchanged. One extra pixel moves
    // the border line on that side just outside the button: with bottom at 20, the line goes from
    // row 19 to row 20.
    const CZUVIPopupMenu* pPopup = button.GetPopupMenu();
    switch (pPopup != nullptr ? pPopup->GetDropDirection() : CZUVIPopupMenu::DropNone)
    {
    case CZUVIPopupMenu::DropBottom:
        rect.bottom++;
        break;
    case CZUVIPopupMenu::DropTop:
        rect.top--;
        break;
    case CZUVIPopupMenu::DropRight:
        rect.right++;
        break;
    case CZUVIPopupMenu::DropLeft:
        rect.left--;
        break;
    default:
        // Without a popup or a definite direction, the bar's orientation decides: downwards from a
        // horizontal bar, to the right from a vertical one. A button whose parent is not a control
        // bar is treated as horizontal.
        if (const CZUVIBaseControlBar* pBar = ParentBar(&button); pBar == nullptr || pBar->IsHorizontal())
            rect.bottom++;
        else
            rect.right++;
        break;
    }
    return rect;
}

}  // namespace

void CZUVIVisualManagerVS2012::OnFillBarBackground(CDC* pDC, CZUVIBaseControlBar* pBar, CRect clientRect,
                                                   CRect clipRect, BOOL bNonClient)
{
    // Catching a null bar here is what allows FillBarByKind and DrawToolbarEdges to use pBar
    // unchecked.
    if (!IsRichColor() || pBar == nullptr)
    {
        CZUVIVisualManagerVS2010::OnFillBarBackground(pDC, pBar, clientRect, clipRect, bNonClient);
        return;
    }
    if (!FillBarByKind(pDC, pBar, clientRect, clipRect, bNonClient))
        pDC->FillRect(clientRect, &ZUVIGlobalData.barFaceBrush);
    // Has to follow the fill, which covers the same rectangle and would paint over the frame.
    if (pBar->IsKindOf(RUNTIME_CLASS(CZUVIToolBar)) && bNonClient)
        DrawToolbarEdges(pDC, pBar, clientRect);
}

// The kinds with a look of their own, in the order they are told apart; FALSE leaves the bar face.
BOOL CZUVIVisualManagerVS2012::FillBarByKind(CDC* pDC, CZUVIBaseControlBar* pBar, const CRect& clientRect,
                                             const CRect& clipRect, BOOL bNonClient)
{
    // The first match wins, so moving a test changes the look. A toolbar inside a rebar, for
    // instance, stops at the rebar branch and does not get the toolbar gradient colour, and a
    // status bar in a rebar keeps its accent band.
    const BOOL blue = IsBluePalette();
    if (pBar->IsOnGlass())
        pDC->FillSolidRect(clientRect, RGB(0, 0, 0));
    else if (pBar->IsKindOf(RUNTIME_CLASS(CZUVIStatusBar)) || pBar->IsKindOf(RUNTIME_CLASS(CZUVIRibbonStatusBar)))
        pDC->FillRect(clientRect, &m_brRibbonStatusBar);
    else if (IsInRebar(pBar))
        CZUVIVisualManager::OnFillBarBackground(pDC, pBar, clientRect, clipRect, bNonClient);
    else if (pBar->IsKindOf(RUNTIME_CLASS(CZUVIColorBar)) || pBar->IsKindOf(RUNTIME_CLASS(CZUVICalculator)))
        return FillDialogLikeBar(pDC, pBar, clientRect);
    else if (pBar->IsKindOf(RUNTIME_CLASS(CZUVICalendarBar)) && blue)
        pDC->FillRect(clientRect, &m_brDialogBack);
    else if (pBar->IsKindOf(RUNTIME_CLASS(CZUVIPopupMenuBar)))
    {
        if (blue)
            CZUVIVisualManagerVS2010::OnFillBarBackground(pDC, pBar, clientRect, clipRect, bNonClient);
        else
            pDC->FillRect(clientRect, &m_brMenuBkgnd);
    }
    else if (pBar->IsKindOf(RUNTIME_CLASS(CZUVICaptionBar)))
    {
        // Outside the blue palette a caption bar in message bar mode is left unpainted here. The
        // method still returns TRUE, so the caller does not put the bar face there either.
        if (blue)
            CZUVIVisualManagerVS2010::OnFillBarBackground(pDC, pBar, clientRect, clipRect, bNonClient);
        else if (!static_cast<CZUVICaptionBar*>(pBar)->IsMessageBarMode())
            pDC->FillRect(clipRect, &ZUVIGlobalData.barFaceBrush);
    }
    else if (IsToolBox(pBar))
        pDC->FillRect(clipRect, &m_brControlBack);
    else if (auto* pOutlookPane = DYNAMIC_DOWNCAST(CZUVIOutlookBarPane, pBar))
    {
        // The base fill is told FALSE for bNonClient whatever this call received.
        if (pOutlookPane->HasHighColorBackground())
            CZUVIVisualManagerVS2010::OnFillBarBackground(pDC, pBar, clientRect, clipRect, FALSE);
        else
            pDC->FillSolidRect(clientRect, ZUVIGlobalData.barLightColor);
    }
    else if (pBar->IsUnthemedDialogBar() && !pBar->IsKindOf(RUNTIME_CLASS(CZUVIOutlookBar)))
        pDC->FillRect(clientRect, &ZUVIGlobalData.buttonFaceBrush);
    else if (blue && (pBar->IsKindOf(RUNTIME_CLASS(CZUVIAutoHideDockBar)) ||
                      pBar->IsKindOf(RUNTIME_CLASS(CZUVIAutoHideToolBar))))
        CZUVIVisualManagerVS2010::OnFillBarBackground(pDC, pBar, clientRect, clipRect, bNonClient);
    else if (pBar->IsKindOf(RUNTIME_CLASS(CZUVIToolBar)) && !pBar->IsKindOf(RUNTIME_CLASS(CZUVIMenuBar)) &&
             m_clrToolBarGradientDark != ZUVIGlobalData.barFaceColor)
        pDC->FillSolidRect(clientRect, m_clrToolBarGradientDark);
    else
        return FALSE;
    // Reached by the branches that do not return by themselves. TRUE means the kind was dealt
    // with, not that something was necessarily drawn.
    return TRUE;
}

BOOL CZUVIVisualManagerVS2012::FillDialogLikeBar(CDC* pDC, CZUVIBaseControlBar* pBar, const CRect& clientRect)
{
    // The unthemed flag outranks a dialog parent, and a dialog parent outranks the blue palette.
    // If none applies, FALSE passes up through FillBarByKind and the bar gets the plain face.
    if (pBar->IsUnthemedDialogBar())
        pDC->FillRect(clientRect, &ZUVIGlobalData.buttonFaceBrush);
    else if (CDialog* pDialog = DYNAMIC_DOWNCAST(CDialog, pBar->GetParent()))
        ::FillRect(pDC->GetSafeHdc(), clientRect, GetDialogBackgroundBrush(pDialog));
    else if (IsBluePalette())
        pDC->FillRect(clientRect, &m_brDialogBack);
    else
        return FALSE;
    return TRUE;
}

// The blue palette frames docked toolbars, one pixel in from the left and right.
void CZUVIVisualManagerVS2012::DrawToolbarEdges(CDC* pDC, CZUVIBaseControlBar* pBar, CRect rect)
{
    // The palette is not tested here; a border colour of kNoColor is what turns the frame off. The
    // window handle is checked before the docking state is queried, and floating toolbars and menu
    // bars get no frame.
    if (m_clrToolbarBorder == kNoColor || pBar->IsKindOf(RUNTIME_CLASS(CZUVIMenuBar)) ||
        pBar->GetSafeHwnd() == nullptr || !pBar->IsDocked() || pBar->GetParentDockBar() == nullptr)
        return;
    rect.DeflateRect(1, 0);
    pDC->Draw3dRect(rect, m_clrToolbarBorder, m_clrToolbarBorder);
}

void CZUVIVisualManagerVS2012::OnDrawBarGripper(CDC* pDC, CRect rect, BOOL bHorizontal, CZUVIBaseControlBar* pBar)
{
    if (!IsRichColor())
    {
        CZUVIVisualManager2003::OnDrawBarGripper(pDC, rect, bHorizontal, pBar);
        return;
    }
    // A gripper area thinner than two pixels in either direction draws nothing.
    if (rect.Width() < 2 || rect.Height() < 2)
        return;
    const BOOL toolbar = pBar != nullptr && pBar->IsKindOf(RUNTIME_CLASS(CZUVIToolBar));
    // a toolbar's gripper runs across the bar; other bars draw theirs along the caption
    const BOOL alongX = toolbar ? !bHorizontal : TRUE;
    // The band is shaped in two steps: centred across the gripper at kGripThickness, then trimmed
    // lengthwise to whole pattern cells, so that no dot is cut off at the ends.
    CRect band = rect;
    if (alongX)
    {
        if (toolbar)
            band.DeflateRect(2, 0);
        band.top = rect.CenterPoint().y - kGripThickness / 2;
        band.bottom = band.top + kGripThickness;
        // Integer division drops the incomplete cell and the remainder is split between both ends.
        // A toolbar gripper from x 0 to 26 is inset to 2 to 24, 22 wide; 22 / 4 * 4 is 20, so the
        // band runs from 3 to 23. Under four pixels the length is 0 and FillGripPattern skips the
        // empty band.
        const int length = band.Width() / kGripCell * kGripCell;
        band.left += (band.Width() - length) / 2;
        band.right = band.left + length;
    }
    else
    {
        // Only toolbars get here, since alongX is TRUE for other bars, so the two-pixel inset
        // needs no test.
        band.DeflateRect(0, 2);
        band.left = rect.CenterPoint().x - kGripThickness / 2;
        band.right = band.left + kGripThickness;
        // Same trimming as above, on the height: 0 to 22 is inset to 2 to 20, 18 high, which holds
        // 16 pixels of whole cells, so the band runs from 3 to 19.
        const int length = band.Height() / kGripCell * kGripCell;
        band.top += (band.Height() - length) / 2;
        band.bottom = band.top + length;
    }
    FillGripPattern(pDC, band, alongX ? &m_brGripperHorz : &m_brGripperVert);
}

void CZUVIVisualManagerVS2012::FillGripPattern(CDC* pDC, const CRect& band, CBrush* pPattern)
{
    // Happens when the gripper is too short to hold a single cell.
    if (band.IsRectEmpty())
        return;
    // GDI paints a monochrome pattern brush in the device context's text and background colours,
    // so both are selected before the fill. The selectors are named locals because they have to
    // live until FillRect has run.
    CZUVITextColorSelector dots(*pDC, m_clrGripper);
    CZUVIBkColorSelector back(*pDC, m_clrBarGripper);
    // Pattern brushes are aligned to the brush origin, not to the rectangle being filled. Shifting
    // the origin to the band's corner modulo the cell size starts the pattern on a whole cell: a
    // band at 3, 8 gets origin 3, 0. The old origin is kept and put back afterwards so later
    // pattern fills on this context are not shifted.
    POINT previousOrigin{};
    ::SetBrushOrgEx(pDC->GetSafeHdc(), band.left % kGripCell, band.top % kGripCell, &previousOrigin);
    pDC->FillRect(band, pPattern);
    ::SetBrushOrgEx(pDC->GetSafeHdc(), previousOrigin.x, previousOrigin.y, nullptr);
}

void CZUVIVisualManagerVS2012::OnFillHighlightedArea(CDC* pDC, CRect rect, CBrush* pBrush, CZUVIToolbarButton* pButton)
{
    // A null button has to leave here, because the parent window and checked state are what choose
    // the colour below.
    if (pButton == nullptr || IsBluePalette())
    {
        CZUVIVisualManagerVS2010::OnFillHighlightedArea(pDC, rect, pBrush, pButton);
        return;
    }
    // The brush serves as a marker and is compared by address, not by colour. With a brush other
    // than these two members, fill stays kNoColor and nothing is painted. A checked button being
    // pressed takes the ordinary highlight colour, which GetToolbarButtonTextColor allows for in
    // its text colour.
    COLORREF fill = kNoColor;
    if (pBrush == &m_brHighlight)
        fill = IsOnPopupMenuBar(pButton) ? m_clrHighlightMenuItem : m_clrHighlight;
    else if (pBrush == &m_brHighlightDn)
        fill = IsChecked(pButton) ? m_clrHighlight : m_clrHighlightDn;
    if (fill != kNoColor)
        pDC->FillSolidRect(rect, fill);
}

void CZUVIVisualManagerVS2012::OnFillButtonInterior(CDC* pDC, CZUVIToolbarButton* pButton, CRect rect, int nState)
{
    // The special cases below run from narrow to general, and each returns once it has drawn, so a
    // button gets exactly one kind of face.
    if (!IsRichColor() || pButton == nullptr)
    {
        CZUVIVisualManagerVS2010::OnFillButtonInterior(pDC, pButton, rect, nState);
        return;
    }
    if (IsExplorerNavigation(pButton))
        return;
    if (IsDarkPalette() && IsOnUnthemedBar(pButton))
    {
        FillUnthemedDarkButton(pDC, *pButton, rect, nState);
        return;
    }
    // Lightening the highlight by 0.12 keeps a checked button under the mouse distinguishable from
    // one that is merely highlighted.
    if (IsBluePalette() && nState == kButtonHighlighted && IsChecked(pButton))
    {
        pDC->FillSolidRect(rect, CZUVIDrawManager::ColorMakeLighter(m_clrHighlight, 0.12));
        return;
    }
    CZUVIToolbarMenuButton* pMenuButton = OpenMenuButton(pButton);
    if (pMenuButton == nullptr)
    {
        // Covers a checked button at rest on an Outlook toolbar, outside the blue palette. Once it
        // is pressed or highlighted it goes to the XP fill like other buttons without an open
        // menu.
        const BOOL outlookChecked = !IsBluePalette() && nState == kButtonNormal && IsChecked(pButton) &&
                                    DYNAMIC_DOWNCAST(CZUVIOutlookBarToolBar, pButton->GetParentWnd()) != nullptr;
        if (!outlookChecked)
        {
            CZUVIVisualManagerXP::OnFillButtonInterior(pDC, pButton, rect, nState);
            return;
        }
        // The inset keeps the fill off the outermost pixels, where OnDrawButtonBorder puts its
        // one-pixel frame when given the same rectangle.
        rect.DeflateRect(1, 1);
        pDC->FillRect(rect, &m_brHighlight);
        return;
    }
    // An open menu-bar button takes the menu's own background so the two look joined; elsewhere an
    // open menu shows the pressed fill, whatever nState says.
    if (DYNAMIC_DOWNCAST(CZUVIMenuBar, pButton->GetParentWnd()) != nullptr)
    {
        FillMenuBarButtonWithMenu(pDC, *pMenuButton, rect);
        return;
    }
    rect.DeflateRect(1, 1);
    pDC->FillRect(rect, &m_brHighlightDn);
}

void CZUVIVisualManagerVS2012::FillMenuBarButtonWithMenu(CDC* pDC, CZUVIToolbarMenuButton& button, CRect rect)
{
    const CRect joined = JoinToPopup(rect, button);
    // Fill and frame use the same enlarged rectangle, and the frame comes second because the fill
    // would cover it.
    pDC->FillRect(joined, &m_brMenuBkgnd);
    pDC->Draw3dRect(joined, m_clrMenuBorder, m_clrMenuBorder);
}

// Dark bars in unthemed dialogs keep the system's button look so they match the dialog around them.
void CZUVIVisualManagerVS2012::FillUnthemedDarkButton(CDC* pDC, CZUVIToolbarButton& button, CRect rect, int nState)
{
    // A button at rest gets no face, so the bar background shows through.
    if (nState == kButtonNormal)
        return;
    const CZUVIGlobalData& g = ZUVIGlobalData;
    if (nState == kButtonHighlighted)
        CZUVIDrawManager(*pDC).DrawRect(rect, g.buttonLightColor, g.buttonShadowColor);
    else if (nState == kButtonPressed)
        CZUVIDrawManager(*pDC).DrawRect(rect, g.buttonFaceColor, g.buttonDarkShadowColor);
}

void CZUVIVisualManagerVS2012::OnDrawButtonBorder(CDC* pDC, CZUVIToolbarButton* pButton, CRect rect, int nState)
{
    if (!IsRichColor() || pButton == nullptr)
    {
        CZUVIVisualManagerVS2010::OnDrawButtonBorder(pDC, pButton, rect, nState);
        return;
    }
    // The same two cases that leave OnFillButtonInterior early; their look is complete without a
    // frame from here.
    if (IsExplorerNavigation(pButton) || (IsDarkPalette() && IsOnUnthemedBar(pButton)))
        return;
    const COLORREF border = ButtonBorderColor(*pButton, nState);
    if (border != kNoColor)
        pDC->Draw3dRect(rect, border, border);
}

COLORREF CZUVIVisualManagerVS2012::ButtonBorderColor(CZUVIToolbarButton& button, int nState) const
{
    // The blue palette frames pressed and highlighted buttons even when unchecked. In the other
    // palettes being lit is not enough, and only the checked state brings a border.
    const BOOL lit = nState == kButtonPressed || nState == kButtonHighlighted;
    if (IsBluePalette() && lit && OpenMenuButton(&button) == nullptr)
        return m_clrHighlightBorder;
    if (!IsChecked(&button))
        return kNoColor;
    // Customization mode skips the greyed border, in line with IsButtonDisabled, which ignores the
    // disabled bit there.
    if (!CZUVIToolBar::IsCustomizeMode() && (button.m_nStyle & CZUVIToolbarButton::StateDisabled))
        return ZUVIGlobalData.barShadowColor;
    return IsBluePalette() ? m_clrHighlightBorder : m_clrAccentHilite;
}

COLORREF CZUVIVisualManagerVS2012::GetToolbarButtonTextColor(CZUVIToolbarButton* pButton, int nState)
{
    // Worked out before the null test on the next line, which works because the helper returns
    // FALSE for a null button. Beyond that test, navigation buttons are the only ones still
    // handled here in the blue palette.
    const BOOL navigation = IsExplorerNavigation(pButton);
    if (!IsRichColor() || pButton == nullptr || (IsBluePalette() && !navigation))
        return CZUVIVisualManagerVS2010::GetToolbarButtonTextColor(pButton, nState);
    if (pButton->IsKindOf(RUNTIME_CLASS(CZUVIOutlookButton)))
        return OutlookButtonTextColor(*pButton, nState);
    // Comes before the disabled test, so a disabled button at rest in a rebar with no image margin
    // also takes its colour from the base class.
    if (nState == kButtonNormal && IsInRebar(pButton->GetParentWnd()) && !pButton->IsMenuOpen() &&
        GetPopupMenuImageMargin(pButton->GetParentWnd()) == 0)
        return CZUVIVisualManagerVS2010::GetToolbarButtonTextColor(pButton, kButtonNormal);
    const BOOL disabled = IsButtonDisabled(pButton);
    const CZUVIGlobalData& g = ZUVIGlobalData;
    // Unthemed bars are filled with the system button face, so their text uses the system button
    // colours to match.
    if (IsOnUnthemedBar(pButton))
        return disabled ? g.grayTextColor : g.buttonTextColor;
    if (disabled)
        return m_clrTextDisabled;
    const BOOL dark = IsDarkPalette();
    if (navigation)
    {
        if (nState == kButtonPressed)
            return dark ? m_clrAccentHilite : m_clrAccentText;
        if (nState == kButtonHighlighted)
            return dark ? m_clrAccentText : m_clrAccentLight;
        return g.barTextColor;
    }
    // Menu-bar buttons are left out because OnFillButtonInterior gives them the menu background
    // when open, not the pressed fill, so ordinary bar text suits them.
    const BOOL withMenu =
        OpenMenuButton(pButton) != nullptr && DYNAMIC_DOWNCAST(CZUVIMenuBar, pButton->GetParentWnd()) == nullptr;
    // Highlighted buttons, and checked ones at rest, leave here with the normal bar text; what
    // remains is pressed or has an open menu.
    if (!withMenu && nState != kButtonPressed)
        return g.barTextColor;
    // A checked button keeps the plain highlight fill while pressed, so it needs the text colour
    // meant for that fill.
    if (!withMenu && IsChecked(pButton))
        return m_clrAccentText;
    // From here the text lies on the pressed fill. A light accent needs dark text on it in dark
    // and light palettes alike.
    if (m_bIsAccentLight)
        return kNearBlack;
    return dark ? g.barTextColor : g.barHighlightColor;
}

COLORREF CZUVIVisualManagerVS2012::OutlookButtonTextColor(CZUVIToolbarButton& button, int nState)
{
    // Limited to an enabled, checked button in a dark palette; other combinations use the base
    // colour.
    if (IsDarkPalette() && IsChecked(&button) && !IsButtonDisabled(&button))
        return m_bIsAccentLight ? m_clrAccentHilite : m_clrAccentText;
    return CZUVIVisualManagerVS2010::GetToolbarButtonTextColor(&button, nState);
}

HBRUSH CZUVIVisualManagerVS2012::GetToolbarEditColors(CZUVIToolbarButton* pButton, COLORREF& clrText,
                                                      COLORREF& clrBackground)
{
    if (!IsRichColor())
        return CZUVIVisualManagerVS2010::GetToolbarEditColors(pButton, clrText, clrBackground);
    // Both colour references are set on each path through this method. The returned handle still
    // belongs to the brush object it comes from, so the caller must not delete it. A null button
    // reads as enabled.
    if (ButtonStyle(pButton) & CZUVIToolbarButton::StateDisabled)
    {
        clrText = m_clrTextDisabled;
        clrBackground = ZUVIGlobalData.barFaceColor;
        return static_cast<HBRUSH>(ZUVIGlobalData.barFaceBrush.GetSafeHandle());
    }
    clrText = ZUVIGlobalData.barTextColor;
    clrBackground = m_clrComboItemArea;
    return static_cast<HBRUSH>(m_brBarBkgnd.GetSafeHandle());
}

COLORREF CZUVIVisualManagerVS2012::GetButtonTextColor(CZUVIButton* pButton, BOOL bHot, BOOL bPressed)
{
    if (!IsRichColor() || IsBluePalette() || pButton == nullptr || !pButton->IsVisualManagerStyle() ||
        pButton->IsOnGlass())
        return CZUVIVisualManager2003::GetButtonTextColor(pButton, bHot, bPressed);
    // The handle is tested first because IsWindowEnabled needs a real window; a button without one
    // counts as enabled.
    if (pButton->GetSafeHwnd() != nullptr && !pButton->IsWindowEnabled())
        return m_clrTextDisabled;
    // Pressed counts only together with hot: a button held down while the pointer is elsewhere
    // falls through to the resting colours below.
    if (bHot && bPressed)
        return m_clrPressedText;
    if (bHot)
        return m_clrAccentText;
    // A light accent would be hard to read as text on a light theme, so a darkened accent text
    // colour replaces it.
    if (m_bIsAccentLight && !IsDarkTheme())
        return CZUVIDrawManager::ColorMakeDarker(m_clrAccentText, 0.1);
    return m_clrAccent;
}

COLORREF CZUVIVisualManagerVS2012::GetCalculatorButtonTextColor(BOOL bUserCommand, int nCommandId)
{
    if (!IsRichColor() || IsBluePalette())
        return CZUVIVisualManagerVS2010::GetCalculatorButtonTextColor(bUserCommand, nCommandId);
    // User commands keep this fixed colour whatever their command id, so the test has to come
    // before the id is looked at.
    if (bUserCommand)
        return RGB(255, 0, 255);
    return nCommandId != 0 && nCommandId != 11 ? m_clrAccentText : ZUVIGlobalData.barTextColor;
}
