/*
 * Paints bars, menus, toolbar buttons, the Outlook-style bar, state buttons and status bar text
 * for three chained themes: 2019 falls back to 2016, 2016 to 2013, and 2013 to the VS2012 manager.
 * An override usually tests the colour mode, style or control first and hands what it does not
 * cover to the theme below, so a call may pass through several classes before something is
 * painted. Colours come from the shared ZUVIGlobalData and from inherited colour and brush
 * members, which must be set up before painting starts. Fill methods that return a COLORREF paint
 * the background and give back the text colour that goes with it.
 */
#include "uilib/bars/customize/ZUVICustomizeMenuButton.h"
#include "uilib/bars/buttons/ZUVIOutlookButton.h"
#include "uilib/bars/menus/ZUVIPopupMenu.h"
#include "uilib/bars/status/ZUVIStatusBar.h"
#include "uilib/docking/panes/ZUVIReBar.h"
#include "uilib/bars/toolbars/ZUVIToolBar.h"
#include "uilib/bars/buttons/ZUVIToolbarButton.h"
#include "uilib/controls/buttons/ZUVIStateButton.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/frames/outlook/ZUVIOutlookBarPane.h"
#include "uilib/ribbon/backstage/ZUVIRibbonBackstageView.h"
#include "uilib/ribbon/bar/ZUVIRibbonBar.h"
#include "uilib/ribbon/toolbars/ZUVIRibbonStatusBar.h"
#include "uilib/themes/office2013/ZUVIVisualManager2013.h"

namespace
{
// The states a toolbar button's text is asked for.
constexpr int kOfficeButtonNormal = 0;
constexpr int kOfficeButtonPressed = 1;
constexpr int kOfficeButtonHot = 2;
// The checked state of a menu item's image in which it is pressed.
constexpr int kMenuImagePressed = 2;

// LineTo leaves out its end point, so the line covers left to right - 1. That matches a CRect,
// whose right edge is exclusive: with left 0 and right 100, pixels 0 to 99 are painted.
void DrawHorzLine(CDC* pDC, int left, int right, int y, COLORREF color)
{
    CZUVIPenSelector pen(*pDC, color);
    pDC->MoveTo(left, y);
    pDC->LineTo(right, y);
}

BOOL IsOfficeBackstage(CZUVIBaseControlBar* pBar)
{
    // A null bar counts as "not a backstage", which lets the separator overrides pass their pBar
    // on without checking it.
    return pBar != nullptr && pBar->IsKindOf(RUNTIME_CLASS(CZUVIRibbonBackstageView));
}

// A ribbon, not its status bar.
CZUVIRibbonBar* AsRibbonBar(CZUVIBaseControlBar* pBar)
{
    // DYNAMIC_DOWNCAST gives null for a null pointer as well as for another class, so callers may
    // pass any bar. The second test turns away a status bar that also passes as a ribbon.
    auto* pRibbon = DYNAMIC_DOWNCAST(CZUVIRibbonBar, pBar);
    return pRibbon != nullptr && !pRibbon->IsKindOf(RUNTIME_CLASS(CZUVIRibbonStatusBar)) ? pRibbon : nullptr;
}

void DrawBackstageSeparator(CDC* pDC, CRect rect, COLORREF color)
{
    // The line runs through the middle of the rectangle's height: with top 10 and bottom 15 it is
    // drawn at y = 12.
    DrawHorzLine(pDC, rect.left, rect.right, rect.CenterPoint().y, color);
}

// The checked menu items whose image box the theme paints itself: those with an image, those that open
// a submenu and the customize button. A plain check mark keeps the family's box.
BOOL HasOfficeImageBox(CZUVIToolbarButton* pButton)
{
    // A TRUE result therefore also proves that the button is not null. The two image box overrides
    // rely on this before they read its style.
    if (pButton == nullptr)
        return FALSE;
    const auto* pMenuButton = DYNAMIC_DOWNCAST(CZUVIToolbarMenuButton, pButton);
    // Image index 0 is a valid image; only a negative index means there is none.
    return pButton->GetActiveImage() >= 0 || (pMenuButton != nullptr && !pMenuButton->GetCommands().IsEmpty()) ||
           pButton->IsKindOf(RUNTIME_CLASS(CZUVICustomizeMenuButton));
}
}  // namespace

// --- Office 2013: bars, menus, toolbars and the Outlook-style bar ---

void CZUVIVisualManager2013::OnDrawBarGripper(CDC* pDC, CRect rect, BOOL bHorizontal, CZUVIBaseControlBar* pBar)
{
    // Names the 2003 manager directly, so any gripper drawing in the classes between is bypassed.
    // There is no colour mode test: the gripper takes this route in every mode.
    CZUVIVisualManager2003::OnDrawBarGripper(pDC, rect, bHorizontal, pBar);
}

void CZUVIVisualManager2013::OnDrawSeparator(CDC* pDC, CZUVIBaseControlBar* pBar, CRect rect, BOOL bHorizontal)
{
    // The fixed grey applies to the DarkGray style in a backstage only; any other style or bar
    // gets the inherited separator.
    if (IsRichColor() && m_Style == DarkGray && IsOfficeBackstage(pBar))
        DrawBackstageSeparator(pDC, rect, RGB(91, 91, 91));
    else
        CZUVIVisualManagerVS2012::OnDrawSeparator(pDC, pBar, rect, bHorizontal);
}

COLORREF CZUVIVisualManager2013::OnDrawMenuLabel(CDC* pDC, CRect rect)
{
    if (!IsRichColor())
        return CZUVIVisualManagerVS2012::OnDrawMenuLabel(pDC, rect);
    // Only the background is painted here. The returned colour is the one that stays readable on
    // this fill, so change the two together.
    pDC->FillSolidRect(rect, ZUVIGlobalData.barShadowColor);
    return ZUVIGlobalData.barTextColor;
}

COLORREF CZUVIVisualManager2013::GetHighlightedMenuItemTextColor(CZUVIToolbarButton* pButton)
{
    if (!IsRichColor())
        return CZUVIVisualManagerVS2012::GetHighlightedMenuItemTextColor(pButton);
    return ZUVIGlobalData.barTextColor;
}

// The glyph variant of a menu item: the darker grey on the light highlight, else the plain one.
BOOL CZUVIVisualManager2013::IsMenuItemDrawnHighlighted(CZUVIToolbarButton* pButton, CRect rect, CWnd* pWnd,
                                                        BOOL bHighlight)
{
    if (!IsRichColor())
        return CZUVIVisualManagerVS2012::IsMenuItemDrawnHighlighted(pButton, rect, pWnd, bHighlight);
    // The BOOL carries a glyph variant, not a yes or no. Turning it into TRUE or FALSE, or testing
    // it as a flag, would lose the choice of glyph.
    return bHighlight ? kDisabledGlyph : kNormalGlyph;
}

void CZUVIVisualManager2013::OnFillMenuImageMargin(CDC* pDC, CRect rect)
{
    if (!IsRichColor())
    {
        CZUVIVisualManagerVS2012::OnFillMenuImageMargin(pDC, rect);
        return;
    }
    // Only the column: the rest of the menu keeps its light background under dark item text.
    rect.left--;
    // The caller's right edge is replaced. As left has already moved by one, the width is the
    // image width plus both margins plus 2. With left 0, an image 16 wide and a margin of 3, left
    // becomes -1 and right becomes -1 + 16 + 6 + 2 = 23, a column of 24 pixels.
    rect.right = rect.left + CZUVIToolBar::GetScaledMenuImageSize().cx +
                 2 * GetPopupMenuImageMargin(CZUVIPopupMenu::GetCurrentMenu()) + 2;
    pDC->FillSolidRect(rect, ZUVIGlobalData.barShadowColor);
}

COLORREF CZUVIVisualManager2013::OnFillOutlookPageButton(CDC* pDC, CRect rect, BOOL bHighlighted, BOOL bPressed,
                                                         COLORREF& clrText)
{
    if (!IsRichColor())
        return CZUVIVisualManagerVS2012::OnFillOutlookPageButton(pDC, rect, bHighlighted, bPressed, clrText);
    const COLORREF clrFill = OutlookPageButtonFill(bHighlighted, bPressed);
    pDC->FillSolidRect(rect, clrFill);
    // The text colour leaves by two ways, the reference parameter and the return value, and both
    // must agree.
    clrText = ZUVIGlobalData.barTextColor;
    return clrText;
}

COLORREF CZUVIVisualManager2013::OutlookPageButtonFill(BOOL bHighlighted, BOOL bPressed)
{
    // Highlight is tested first and wins: a button that is both highlighted and pressed gets
    // m_clrHighlight, and the checked colour shows only when it is pressed without a highlight.
    if (bHighlighted)
        return m_clrHighlight;
    return bPressed ? m_clrHighlightChecked : ZUVIGlobalData.barLightColor;
}

void CZUVIVisualManager2013::OnDrawOutlookPageButtonBorder(CDC* pDC, CRect& rect, BOOL bHighlighted, BOOL bPressed)
{
    // With rich colours no border is drawn and rect, passed by reference, stays as it was, so the
    // flat fill reaches the button's edges.
    if (!IsRichColor())
        CZUVIVisualManagerVS2012::OnDrawOutlookPageButtonBorder(pDC, rect, bHighlighted, bPressed);
}

void CZUVIVisualManager2013::OnFillOutlookBarCaption(CDC* pDC, CRect rect, COLORREF& clrText)
{
    if (!IsRichColor())
    {
        CZUVIVisualManagerVS2012::OnFillOutlookBarCaption(pDC, rect, clrText);
        return;
    }
    pDC->FillRect(rect, &ZUVIGlobalData.barFaceBrush);
    clrText = ZUVIGlobalData.barTextColor;
}

COLORREF CZUVIVisualManager2013::OnDrawOutlookBarButton(CDC* pDC, CRect rect, CZUVIBaseControlBar* pBar,
                                                        BOOL bHighlighted, BOOL bPressed, BOOL bExpanded)
{
    // The inherited call does the painting and must run in every mode; only the text colour it
    // returns is replaced when rich colours are on.
    const COLORREF clrText =
        CZUVIVisualManagerVS2012::OnDrawOutlookBarButton(pDC, rect, pBar, bHighlighted, bPressed, bExpanded);
    return IsRichColor() ? ZUVIGlobalData.barTextColor : clrText;
}

COLORREF CZUVIVisualManager2013::OnFillCommandsListBackground(CDC* pDC, CRect rect, BOOL bSelected)
{
    if (!IsRichColor())
        return CZUVIVisualManagerVS2012::OnFillCommandsListBackground(pDC, rect, bSelected);
    if (bSelected)
    {
        // Stretches the selection to x = 0, whatever indent the caller passed. rect is a copy, so
        // the caller's rectangle does not change.
        rect.left = 0;
        CZUVIDrawManager dm(*pDC);
        dm.DrawRect(rect, m_clrHighlightDn, m_clrHighlightBorder);
    }
    else
    {
        pDC->FillRect(rect, &m_brControlBack);
    }
    return ZUVIGlobalData.barTextColor;
}

void CZUVIVisualManager2013::OnDrawButtonBorder(CDC* pDC, CZUVIToolbarButton* pButton, CRect rect, int nState)
{
    if (!IsRichColor() || pButton == nullptr)
    {
        CZUVIVisualManagerVS2012::OnDrawButtonBorder(pDC, pButton, rect, nState);
        return;
    }
    // Only checked buttons get a frame. Hot or pressed buttons that are not checked get none,
    // since nState is not consulted on this path.
    if ((pButton->m_nStyle & CZUVIToolbarButton::StateChecked) == 0)
        return;
    const BOOL bDisabled = (pButton->m_nStyle & CZUVIToolbarButton::StateDisabled) != 0;
    // Moves the frame one pixel inwards on each side: a button from (0, 0) to (24, 22) is framed
    // from (1, 1) to (23, 21).
    rect.DeflateRect(1, 1);
    // While toolbars are being customized, a disabled button gets the same frame as an enabled
    // one; the shadow colour is for disabled buttons in normal use.
    DrawFrame(pDC, rect,
              CZUVIToolBar::IsCustomizeMode() || !bDisabled ? m_clrHighlightChecked : ZUVIGlobalData.barShadowColor);
}

void CZUVIVisualManager2013::OnFillMenuImageRect(CDC* pDC, CZUVIToolbarButton* pButton, CRect rect, int nState)
{
    // The border override makes the same test. Keep the two alike, or one box would get its fill
    // from this theme and its border from the inherited one.
    if (!IsRichColor() || !HasOfficeImageBox(pButton))
    {
        CZUVIVisualManagerVS2012::OnFillMenuImageRect(pDC, pButton, rect, nState);
        return;
    }
    if (nState == kMenuImagePressed)
        pDC->FillSolidRect(rect, Lighter(m_clrHighlight, .04));
    else
        pDC->FillRect(rect, &m_brHighlight);
}

void CZUVIVisualManager2013::OnDrawMenuImageRectBorder(CDC* pDC, CZUVIToolbarButton* pButton, CRect rect, int nState)
{
    // HasOfficeImageBox also rejects a null button, which is why the style can be read below
    // without another check.
    if (!IsRichColor() || !HasOfficeImageBox(pButton))
    {
        CZUVIVisualManagerVS2012::OnDrawMenuImageRectBorder(pDC, pButton, rect, nState);
        return;
    }
    const BOOL bDisabled =
        (pButton->m_nStyle & CZUVIToolbarButton::StateDisabled) != 0 && !CZUVIToolBar::IsCustomizeMode();
    DrawFrame(pDC, rect, bDisabled ? ZUVIGlobalData.barShadowColor : m_clrHighlightDn);
}

COLORREF CZUVIVisualManager2013::GetToolbarButtonTextColor(CZUVIToolbarButton* pButton, int nState)
{
    // The null test has to come before IsPlainNavigationButton, which dereferences the button.
    if (!IsRichColor() || pButton == nullptr || IsPlainNavigationButton(pButton))
        return CZUVIVisualManagerVS2012::GetToolbarButtonTextColor(pButton, nState);
    // Goes straight to the VS2010 manager and skips the VS2012 one. A hot or pressed button in a
    // rebar does not come this way and takes the theme's own text colour below.
    if (nState == kOfficeButtonNormal && IsIdleRebarButton(pButton))
        return CZUVIVisualManagerVS2010::GetToolbarButtonTextColor(pButton, nState);
    return IsToolbarButtonDisabled(pButton) ? m_clrTextDisabled : ZUVIGlobalData.barTextColor;
}

// A button of a bar in a rebar whose menu is closed keeps the rebar's own text colour.
BOOL CZUVIVisualManager2013::IsIdleRebarButton(CZUVIToolbarButton* pButton)
{
    auto* pBar = DYNAMIC_DOWNCAST(CZUVIBaseControlBar, pButton->GetParentWnd());
    // Three cases are ruled out: a parent that is not a control bar, a button with its menu open,
    // and a bar with a popup image margin other than zero.
    if (pBar == nullptr || pButton->IsMenuOpen() || GetPopupMenuImageMargin(pBar) != 0)
        return FALSE;
    CWnd* pParent = pBar->GetParent();
    // The bar may be the rebar itself or its direct child; a rebar further up the parent chain is
    // not looked for.
    return pBar->IsKindOf(RUNTIME_CLASS(CZUVIReBar)) ||
           (pParent != nullptr && pParent->IsKindOf(RUNTIME_CLASS(CZUVIReBar)));
}

BOOL CZUVIVisualManager2013::IsPlainNavigationButton(CZUVIToolbarButton* pButton)
{
    // Compact navigation buttons are left out, so they are coloured like ordinary toolbar buttons.
    // The 2016 theme uses the same test.
    return pButton->IsExplorerNavigation() && !pButton->IsExplorerCompact();
}

BOOL CZUVIVisualManager2013::IsToolbarButtonDisabled(CZUVIToolbarButton* pButton)
{
    // In customize mode the disabled flag is ignored and a button looks disabled when it cannot be
    // stored. The border overrides instead treat every button as enabled in that mode.
    if (CZUVIToolBar::IsCustomizeMode())
        return !pButton->CanBeStored();
    return (pButton->m_nStyle & CZUVIToolbarButton::StateDisabled) != 0;
}

BOOL CZUVIVisualManager2013::OnFillStateButton(CDC* pDC, CRect rect, CZUVIStateButton* pButton)
{
    if (!IsRichColor() || pButton == nullptr)
        return CZUVIVisualManagerVS2012::OnFillStateButton(pDC, rect, pButton);
    const COLORREF clrFill = StateButtonFill(*pButton);
    // kNoColor means there is nothing to paint: an idle button leaves the existing background
    // visible, yet the method still returns TRUE.
    if (clrFill != kNoColor)
        pDC->FillSolidRect(rect, clrFill);
    return TRUE;
}

COLORREF CZUVIVisualManager2013::StateButtonFill(const CZUVIStateButton& button)
{
    // The order decides mixed states. Selected and pressed gives the checked colour even under a
    // highlight; selected and highlighted gives the highlight; selected alone gives a bar colour
    // that depends on the theme's darkness. Pressed alone matches no case and ends as kNoColor.
    if (button.m_bSelected && button.m_bPressed)
        return m_clrHighlightChecked;
    if (button.m_bHighlighted)
        return m_clrHighlight;
    if (button.m_bSelected)
        return IsDarkTheme() ? ZUVIGlobalData.barLightColor : ZUVIGlobalData.barShadowColor;
    return kNoColor;
}

BOOL CZUVIVisualManager2013::OnDrawStateButtonBorder(CDC* pDC, CRect rect, CZUVIStateButton* pButton)
{
    if (!IsRichColor())
        return CZUVIVisualManagerVS2012::OnDrawStateButtonBorder(pDC, rect, pButton);
    // Returns TRUE without drawing, so the button stays flat, and pButton may be null.
    return TRUE;
}

COLORREF CZUVIVisualManager2013::GetStateButtonTextColor(CZUVIStateButton* pButton)
{
    if (!IsRichColor())
        return CZUVIVisualManagerVS2012::GetStateButtonTextColor(pButton);
    // A null button is treated as enabled and gets the normal bar text colour.
    return pButton == nullptr || !pButton->m_bDisabled ? ZUVIGlobalData.barTextColor : ZUVIGlobalData.grayTextColor;
}

// --- Office 2016 ---

void CZUVIVisualManager2016::OnFillBarBackground(CDC* pDC, CZUVIBaseControlBar* pBar, CRect clientRect, CRect clipRect,
                                                 BOOL bNonClient)
{
    // Sorts the bars by class: Outlook pane, ribbon status bar and ribbon have their own fills,
    // and the rest go to the 2013 theme. Null is turned away first because IsKindOf is called on
    // the bar below.
    if (!IsColoredStyle() || pBar == nullptr)
    {
        CZUVIVisualManager2013::OnFillBarBackground(pDC, pBar, clientRect, clipRect, bNonClient);
        return;
    }
    if (pBar->IsKindOf(RUNTIME_CLASS(CZUVIOutlookBarPane)))
        pDC->FillSolidRect(clientRect, ZUVIGlobalData.barHighlightColor);
    else if (auto* pStatusBar = DYNAMIC_DOWNCAST(CZUVIRibbonStatusBar, pBar))
        FillRibbonStatusBar(pDC, pStatusBar, clientRect);
    else if (CZUVIRibbonBar* pRibbon = AsRibbonBar(pBar))
        FillRibbonBar(pDC, pRibbon, clientRect, clipRect, bNonClient);
    else
        CZUVIVisualManager2013::OnFillBarBackground(pDC, pBar, clientRect, clipRect, bNonClient);
}

void CZUVIVisualManager2016::FillRibbonStatusBar(CDC* pDC, CZUVIRibbonStatusBar* pStatusBar, CRect rect)
{
    pDC->FillRect(rect, &m_brRibbonStatusBar);
    DrawHorzLine(pDC, rect.left, rect.right, rect.top, ZUVIGlobalData.barShadowColor);
    // A bar extended into the frame also draws the frame's bottom edge, in the colour for the
    // parent frame's active state. The bottom of a CRect is exclusive, so a bar ending at 24 gets
    // the line in row 23.
    if (pStatusBar->IsExtendedIntoFrame())
        DrawHorzLine(pDC, rect.left, rect.right, rect.bottom - 1,
                     GetFrameBorderColor(GetFrameActiveState(pStatusBar->GetParentFrame())));
}

// The caption and the category tabs sit on the style's caption colour; a ribbon in a dialog, or
// a Colorful ribbon that shows only its auto-hide strip, keeps the dialog background instead.
void CZUVIVisualManager2016::FillRibbonBar(CDC* pDC, CZUVIRibbonBar* pRibbon, CRect rect, CRect clipRect,
                                           BOOL bNonClient)
{
    // FromHandle may return a temporary MFC wrapper that does not own the brush. Use it during
    // this call only; do not store or delete it.
    CBrush* pDialogBrush = CBrush::FromHandle(GetDialogBackgroundBrush(nullptr));
    if (pRibbon->IsBackstageMode() && IsRibbonOwnCaptionBand())
    {
        pDC->FillRect(rect, pDialogBrush);
        return;
    }
    // The inherited fill must come first, as it covers the bar and the band is then painted over
    // its top.
    CZUVIVisualManager2013::OnFillBarBackground(pDC, pRibbon, rect, clipRect, bNonClient);
    CRect band = rect;
    // The band is the caption plus the tab row: heights of 30 and 24 colour the first 54 rows. The
    // 2019 theme stops after the caption.
    band.bottom = band.top + pRibbon->GetCaptionHeight() + pRibbon->GetTabRowHeight();
    const BOOL bDialogLook = pRibbon->IsInDialog() || (m_Style == Colorful && pRibbon->IsAutoHideCollapsed());
    pDC->FillRect(band, bDialogLook ? pDialogBrush : &m_brCaptionBack);
}

COLORREF CZUVIVisualManager2016::OnFillOutlookPageButton(CDC* pDC, CRect rect, BOOL bHighlighted, BOOL bPressed,
                                                         COLORREF& clrText)
{
    if (!IsColoredStyle())
        return CZUVIVisualManager2013::OnFillOutlookPageButton(pDC, rect, bHighlighted, bPressed, clrText);
    // Starts from the style's idle colour and then lets the state replace it. As in the 2013 theme
    // highlight beats pressed, but pressed uses m_clrHighlightDn here.
    COLORREF clrFill = m_Style == Colorful ? ZUVIGlobalData.barFaceColor : m_clrRibbonBack;
    if (bHighlighted)
        clrFill = m_clrHighlight;
    else if (bPressed)
        clrFill = m_clrHighlightDn;
    pDC->FillSolidRect(rect, clrFill);
    clrText = ZUVIGlobalData.barTextColor;
    return clrText;
}

void CZUVIVisualManager2016::OnDrawSeparator(CDC* pDC, CZUVIBaseControlBar* pBar, CRect rect, BOOL bHorizontal)
{
    // Takes the dark theme before the 2013 code sees it. A DarkGray style that does not count as
    // dark falls through and gets the fixed grey there.
    if (IsRichColor() && IsDarkTheme() && IsOfficeBackstage(pBar))
        DrawBackstageSeparator(pDC, rect, m_clrControlBorder);
    else
        CZUVIVisualManager2013::OnDrawSeparator(pDC, pBar, rect, bHorizontal);
}

COLORREF CZUVIVisualManager2016::OnDrawMenuLabel(CDC* pDC, CRect rect)
{
    if (!IsColoredStyle())
        return CZUVIVisualManager2013::OnDrawMenuLabel(pDC, rect);
    // Colorful and DarkGray get light greys; any other coloured style gets the dark one.
    const COLORREF clrFill = m_Style == Colorful   ? RGB(235, 235, 235)
                             : m_Style == DarkGray ? RGB(225, 225, 225)
                                                   : RGB(74, 74, 74);
    pDC->FillSolidRect(rect, clrFill);
    return ZUVIGlobalData.barTextColor;
}

void CZUVIVisualManager2016::OnDrawMenuResizeBar(CDC* pDC, CRect rect, UINT nResize)
{
    if (!IsColoredStyle())
    {
        CZUVIVisualManager2013::OnDrawMenuResizeBar(pDC, rect, nResize);
        return;
    }
    const CZUVIGlobalData& g = ZUVIGlobalData;
    pDC->FillSolidRect(rect, m_Style == Black ? g.barFaceColor : g.barLightColor);
    // The gripper is drawn after the fill, which would otherwise cover it.
    OnDrawMenuResizeGripper(pDC, rect, nResize, g.barTextColor);
}

COLORREF CZUVIVisualManager2016::GetToolbarButtonTextColor(CZUVIToolbarButton* pButton, int nState)
{
    if (!IsRichColor() || m_Style != Black || pButton == nullptr)
        return CZUVIVisualManager2013::GetToolbarButtonTextColor(pButton, nState);
    const BOOL bDisabled = (pButton->m_nStyle & CZUVIToolbarButton::StateDisabled) != 0;
    // A checked, enabled Outlook button takes an accent colour whatever its nState is. A disabled
    // one goes on to the tests below.
    if (pButton->IsKindOf(RUNTIME_CLASS(CZUVIOutlookButton)) &&
        (pButton->m_nStyle & CZUVIToolbarButton::StateChecked) != 0 && !bDisabled)
        return m_bIsAccentLight ? m_clrAccentHilite : m_clrAccentText;
    // From here on only plain navigation buttons remain. Their colour follows the state: disabled
    // first, then pressed, then hot, and the bar text colour for the rest.
    if (!IsPlainNavigationButton(pButton))
        return CZUVIVisualManager2013::GetToolbarButtonTextColor(pButton, nState);
    if (bDisabled)
        return m_clrTextDisabled;
    if (nState == kOfficeButtonPressed)
        return m_clrAccent;
    return nState == kOfficeButtonHot ? m_clrAccentText : ZUVIGlobalData.barTextColor;
}

BOOL CZUVIVisualManager2016::OnFillStateButton(CDC* pDC, CRect rect, CZUVIStateButton* pButton)
{
    // Only selected buttons are handled here; hover on an unselected button is left to the 2013
    // theme.
    if (!IsColoredStyle() || pButton == nullptr || !pButton->m_bSelected)
        return CZUVIVisualManager2013::OnFillStateButton(pDC, rect, pButton);
    COLORREF clrFill = m_Style == Colorful ? ZUVIGlobalData.barLightColor
                       : m_Style == Black  ? ZUVIGlobalData.barShadowColor
                                           : m_clrToolBarGradientDark;
    // Pressed replaces the style's colour, but highlight is not consulted. A selected button under
    // the mouse thus keeps its style colour, whereas the 2013 theme would show m_clrHighlight.
    if (pButton->m_bPressed)
        clrFill = m_clrHighlight;
    pDC->FillSolidRect(rect, clrFill);
    return TRUE;
}

BOOL CZUVIVisualManager2016::IsGridHeaderFlat()
{
    return m_Style == White;
}

// --- Office 2019 ---

void CZUVIVisualManager2019::OnFillBarBackground(CDC* pDC, CZUVIBaseControlBar* pBar, CRect clientRect, CRect clipRect,
                                                 BOOL bNonClient)
{
    CZUVIRibbonBar* pRibbon = AsRibbonBar(pBar);
    // A ribbon is painted here in any rich colour style, without the coloured style test of the
    // 2016 theme. Status bars, other bars and null go to that theme.
    if (!IsRichColor() || pRibbon == nullptr)
        CZUVIVisualManager2016::OnFillBarBackground(pDC, pBar, clientRect, clipRect, bNonClient);
    else
        FillRibbonCaptionBand(pDC, pRibbon, clientRect);
}

// Only the caption band takes the caption colour; the tab row stays on the ribbon background.
void CZUVIVisualManager2019::FillRibbonCaptionBand(CDC* pDC, CZUVIRibbonBar* pRibbon, CRect rect)
{
    CBrush* pDialogBrush = CBrush::FromHandle(GetDialogBackgroundBrush(nullptr));
    if (pRibbon->IsBackstageMode() && IsRibbonOwnCaptionBand())
    {
        pDC->FillRect(rect, pDialogBrush);
        return;
    }
    // Lays the ribbon background under the whole bar first; the caption band is painted over it,
    // and the tab row below keeps this fill.
    pDC->FillRect(rect, &m_brRibbonBack);
    CRect band = rect;
    band.bottom = band.top + pRibbon->GetCaptionHeight();
    // Returns early, so a ribbon in a dialog gets neither the caption colour nor the separator of
    // the White style.
    if (pRibbon->IsInDialog())
    {
        pDC->FillRect(band, pDialogBrush);
        return;
    }
    if (m_Style == Colorful && pRibbon->IsAutoHideCollapsed())
        pDC->FillRect(band, pDialogBrush);
    else if (m_brCaptionBack.GetSafeHandle() != nullptr)
        pDC->FillRect(band, &m_brCaptionBack);
    if (m_Style == White)
    {
        // The separator lies in the first row below the band, as band.bottom is exclusive: a
        // caption of 30 rows from y = 0 has its line at y = 30.
        CZUVIPenSelector pen(*pDC, &m_penSeparator);
        pDC->MoveTo(rect.left, band.bottom);
        pDC->LineTo(rect.right, band.bottom);
    }
}

namespace
{
// A status bar pane that leaves its text colour (for its state) to the theme.
BOOL TakesThemeTextColor(const CZUVIStatusBarPaneInfo& pane)
{
    const BOOL bDisabled = (pane.nStyle & CZUVIStatusBarPaneInfo::StyleDisabled) != 0;
    // Only the colour for the pane's current state counts. A disabled pane with its own clrText
    // but no clrTextDisabled still takes the theme's colour.
    return (bDisabled ? pane.clrTextDisabled : pane.clrText) == kNoColor;
}

BOOL IsDisabledPane(const CZUVIStatusBarPaneInfo& pane)
{
    return (pane.nStyle & CZUVIStatusBarPaneInfo::StyleDisabled) != 0;
}
}  // namespace

COLORREF CZUVIVisualManager2013::GetStatusBarPaneTextColor(CZUVIStatusBar* pStatusBar, CZUVIStatusBarPaneInfo* pPane)
{
    // The pane is tested for null before TakesThemeTextColor reads it, so keep this order. A
    // custom accent or a colour set on the pane leaves the choice to the inherited code.
    if (!IsRich() || m_Style != DarkGray || m_clrCustomAccent != kNoColor || pPane == nullptr ||
        !TakesThemeTextColor(*pPane))
        return CZUVIVisualManagerVS2012::GetStatusBarPaneTextColor(pStatusBar, pPane);
    return IsDisabledPane(*pPane) ? m_clrTextDisabled : RGB(255, 255, 255);
}

COLORREF CZUVIVisualManager2016::GetStatusBarPaneTextColor(CZUVIStatusBar* pStatusBar, CZUVIStatusBarPaneInfo* pPane)
{
    // With a custom accent the call passes through the 2013 method, which makes the same test, and
    // so ends in the VS2012 one.
    if (!IsColoredStyle() || m_clrCustomAccent != kNoColor || pPane == nullptr || !TakesThemeTextColor(*pPane))
        return CZUVIVisualManager2013::GetStatusBarPaneTextColor(pStatusBar, pPane);
    return IsDisabledPane(*pPane) ? m_clrTextDisabled : GetDialogTextColor(nullptr);
}
