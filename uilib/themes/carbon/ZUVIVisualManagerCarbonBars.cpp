// Carbon's dark bars and menus: the Office 2007 drawing fed with the recoloured Carbon images, popup
// menus with a gradient gutter, the status bar with the frame's top/bottom edge along its top, light
// highlights from the Office 2007 highlight gradients, and the flat Office XP menu highlight.

#include "uilib/themes/carbon/ZUVIVisualManagerCarbon.h"

#include "uilib/bars/buttons/ZUVIOutlookButton.h"
#include "uilib/bars/menus/ZUVIPopupMenu.h"
#include "uilib/bars/menus/ZUVIPopupMenuBar.h"
#include "uilib/bars/menus/ZUVIShowAllButton.h"
#include "uilib/bars/status/ZUVIStatusBar.h"
#include "uilib/bars/toolbars/ZUVIToolBar.h"
#include "uilib/bars/buttons/ZUVIToolbarComboBoxButton.h"
#include "uilib/bars/buttons/ZUVIToolbarEditBoxButton.h"
#include "uilib/bars/menubuttons/ZUVIToolbarMenuButton.h"
#include "uilib/controls/pickers/ZUVICalculator.h"
#include "uilib/controls/pickers/ZUVICalendarBar.h"
#include "uilib/controls/pickers/ZUVIColorBar.h"
#include "uilib/controls/edits/ZUVISpinButtonCtrl.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/core/windows/ZUVIWnd.h"
#include "uilib/docking/panes/ZUVIReBar.h"
#include "uilib/docking/panes/ZUVISlider.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/theme/ZUVIMenuGlyphSet.h"
#include "uilib/drawing/theme/ZUVIThemeDrawing.h"
#include "uilib/frames/frame/ZUVICaptionBar.h"
#include "uilib/ribbon/panels/ZUVIRibbonPanelMenuBar.h"
#include "uilib/ribbon/toolbars/ZUVIRibbonStatusBar.h"

namespace
{
// Names for the nState numbers that the button overrides receive. The values are fixed by the
// callers, so they cannot be renumbered here.
constexpr int kCarbonStatePressed = 1;
constexpr int kCarbonStateHot = 2;
// Has to be negative, as 0 is a real row: a checked and disabled button uses it.
constexpr int kCarbonNoRow = -1;
constexpr int kCarbonAlignCentre = 1;
// How far the gutter keeps its light colour before it turns dark.
constexpr int kCarbonGutterFlat = 35;

// These picker bars take the Office 2007 background even while the Carbon style is in force.
// IsKindOf also accepts derived classes, so a bar derived from one of the three is left out as
// well.
BOOL CarbonBarKeepsOwnLook(const CZUVIBaseControlBar& bar)
{
    return bar.IsKindOf(RUNTIME_CLASS(CZUVIColorBar)) || bar.IsKindOf(RUNTIME_CLASS(CZUVICalculator)) ||
           bar.IsKindOf(RUNTIME_CLASS(CZUVICalendarBar));
}

// The row of the toolbar button skin a colour-bar button shows, or none.
int ColorBarButtonRow(UINT nStyle, int nState)
{
    const BOOL bChecked = (nStyle & CZUVIToolbarButton::StateChecked) != 0;
    // Tested first, so a disabled button shows neither its pressed nor its hot row. Disabled and
    // checked gives row 0; disabled alone gives no row.
    if ((nStyle & CZUVIToolbarButton::StateDisabled) != 0)
        return bChecked ? 0 : kCarbonNoRow;
    // The pressed style wins over both the checked style and nState, so a button that is checked,
    // hot and pressed shows row 2 and not row 4.
    if ((nStyle & CZUVIToolbarButton::StatePressed) != 0)
        return 2;
    // For a checked button, hot gives row 4, nState pressed gives row 3 and anything else gives no
    // row, so a checked button at rest is drawn without a skin.
    if (bChecked)
        return nState == kCarbonStateHot ? 4 : nState == kCarbonStatePressed ? 3 : kCarbonNoRow;
    // Without the checked style only the hot state has a picture, row 1. An nState of pressed
    // without the pressed style bit ends here and draws nothing.
    return nState == kCarbonStateHot ? 1 : kCarbonNoRow;
}

BOOL CarbonButtonOnBar(CZUVIToolbarButton& button, CRuntimeClass* pClass)
{
    // A button may have no parent window, so the pointer is tested before its class is asked for;
    // such a button counts as being on no bar.
    return button.GetParentWnd() != nullptr && button.GetParentWnd()->IsKindOf(pClass);
}
}  // namespace

// --- bar backgrounds ------------------------------------------------------------------------------

void CZUVIVisualManagerCarbon::OnFillBarBackground(CDC* pDC, CZUVIBaseControlBar* pBar, CRect clientRect,
                                                   CRect clipRect, BOOL bNonClient)
{
    // The null test has to stay first, as the later conditions read through pBar and the chain
    // stops at the first one that holds.
    if (pBar == nullptr || pBar->IsOnGlass() || !IsStyleInForce() || pBar->IsUnthemedDialogBar() ||
        CarbonBarKeepsOwnLook(*pBar))
    {
        CZUVIVisualManager2007::OnFillBarBackground(pDC, pBar, clientRect, clipRect, bNonClient);
        return;
    }
    // The popup menu and status bar cases each paint the whole background and return. Running on
    // into the base call at the end would paint the Office 2007 fill over them.
    if (auto* pMenuBar = DYNAMIC_DOWNCAST(CZUVIPopupMenuBar, pBar))
    {
        FillCarbonPopupMenuBar(pDC, *pMenuBar, clientRect, clipRect);
        return;
    }
    if (pBar->IsKindOf(RUNTIME_CLASS(CZUVIStatusBar)))
    {
        FillCarbonStatusBar(pDC, *pBar, clientRect);
        return;
    }
    CZUVIVisualManager2007::OnFillBarBackground(pDC, pBar, clientRect, clipRect, bNonClient);
}

void CZUVIVisualManagerCarbon::FillCarbonPopupMenuBar(CDC* pDC, CZUVIPopupMenuBar& menuBar, const CRect& clientRect,
                                                      const CRect& clipRect)
{
    // The plain menu colour goes down first over the clip area; the gutter is then painted on top
    // of it. A menu without an image column is finished after this fill.
    pDC->FillRect(clipRect, &m_brMenuBkgnd);
    if (!menuBar.HasImageColumn())
        return;
    CRect column = clientRect;
    column.right = column.left + menuBar.GetImageColumnWidth();
    CZUVIDrawManager(*pDC).FillGradient(column, m_clrMenuGutterLight, m_clrMenuGutterDark, FALSE, kCarbonGutterFlat);
    const BOOL bRTL = (menuBar.GetExStyle() & WS_EX_LAYOUTRTL) != 0;
    // The separator is two pixels wide and lies outside the gutter, so it hides none of the
    // gradient. With a left-to-right column from 0 to 24 it covers x 24 and 25.
    const int x = bRTL ? column.left - 2 : column.right;
    OnDrawDefaultSeparator(pDC, CRect(x, column.top, x + 2, column.bottom), FALSE);
}

// The status images run on under the frame's border; the frame's bottom edge caps the bar's top.
void CZUVIVisualManagerCarbon::FillCarbonStatusBar(CDC* pDC, CZUVIBaseControlBar& bar, const CRect& clientRect)
{
    // Asks the direct parent first and takes a zero border when there is none.
    CSize border = bar.GetParent() != nullptr ? ZUVIGlobalUtils.CalcFrameBorderSize(bar.GetParent()) : CSize(0, 0);
    // A parent without a border, such as an inner window that hosts the bar, leaves the size at
    // zero; the top-level frame then supplies it. If that has none either, the images simply end
    // at the client edge.
    if (border == CSize(0, 0) && bar.GetTopLevelFrame() != nullptr)
        border = ZUVIGlobalUtils.CalcFrameBorderSize(bar.GetTopLevelFrame());
    CRect extended;
    auto* pRibbonStatusBar = DYNAMIC_DOWNCAST(CZUVIRibbonStatusBar, &bar);
    // The rectangle is filled by GetExtendedArea and only counts when bExtended is true, which is
    // why each later use of it is guarded.
    const BOOL bExtended = pRibbonStatusBar != nullptr && pRibbonStatusBar->GetExtendedArea(extended);
    // Grows to the left, right and bottom but not at the top. A client area of 800 by 22 with a
    // border of 8 by 8 gives left -8, top 0, right 808 and bottom 30.
    CRect back(clientRect.left - border.cx, clientRect.top, clientRect.right + border.cx,
               clientRect.bottom + border.cy);
    // The plain image stops where the extended area begins. With that area starting at 600, the
    // 800 wide bar's plain part runs from -8 to 600.
    if (bExtended)
        back.right = extended.left;
    m_rndStatusBarBack.Draw(pDC, back, 0);
    if (bExtended)
    {
        // The left side grows by the width of the image's left corner, so with a corner of 10 an
        // area starting at 600 is drawn from 590 and its corner lies over the plain part. It
        // therefore has to be drawn second.
        extended.InflateRect(m_rndStatusBarBackExt.GetParams().m_rectCorners.left, 0, border.cx, border.cy);
        m_rndStatusBarBackExt.Draw(pDC, extended, 0);
    }
    // Drawn last so that it stays on top of both status images. For a bar 800 wide and an edge
    // image 4 high the strip runs from -2 to 802 and from 0 to 4.
    const int nEdgeHeight = m_ctrlMainBorderTB.GetParams().m_rectImage.Height();
    m_ctrlMainBorderTB.Draw(
        pDC, CRect(clientRect.left - 2, clientRect.top, clientRect.right + 2, clientRect.top + nEdgeHeight), 1);
}

// --- buttons --------------------------------------------------------------------------------------

void CZUVIVisualManagerCarbon::OnFillButtonInterior(CDC* pDC, CZUVIToolbarButton* pButton, CRect rect, int nState)
{
    if (!IsStyleInForce() || pButton == nullptr)
    {
        CZUVIVisualManager2007::OnFillButtonInterior(pDC, pButton, rect, nState);
        return;
    }
    // Handles the show-all button itself, since the base fill would give it a toolbar look inside
    // the menu. In any state other than pressed or hot it returns without painting, so the menu
    // background stays visible.
    if (pButton->IsKindOf(RUNTIME_CLASS(CZUVIShowAllButton)) &&
        CarbonButtonOnBar(*pButton, RUNTIME_CLASS(CZUVIPopupMenuBar)))
    {
        if (nState == kCarbonStatePressed || nState == kCarbonStateHot)
        {
            // The highlight call reports a text colour, but this method has no way to pass one on,
            // so the value is dropped.
            COLORREF clrText = kNoColor;
            CZUVIVisualManagerXP::OnHighlightMenuItem(pDC, pButton, rect, clrText);
        }
        return;
    }
    if (CarbonButtonOnBar(*pButton, RUNTIME_CLASS(CZUVIColorBar)))
    {
        // When no row fits, nothing is drawn and the colour bar's own background shows through;
        // the base fill is skipped in both cases.
        const int nRow = ColorBarButtonRow(pButton->m_nStyle, nState);
        if (nRow != kCarbonNoRow)
            m_rndToolBarBtn.Draw(pDC, rect, nRow);
        return;
    }
    CZUVIVisualManager2007::OnFillButtonInterior(pDC, pButton, rect, nState);
}

COLORREF CZUVIVisualManagerCarbon::GetToolbarButtonTextColor(CZUVIToolbarButton* pButton, int nState)
{
    CWnd* pBar = pButton != nullptr ? pButton->GetParentWnd() : nullptr;
    const BOOL bOnRebar = pBar != nullptr && (pBar->IsKindOf(RUNTIME_CLASS(CZUVIReBar)) ||
                                              DYNAMIC_DOWNCAST(CZUVIReBar, pBar->GetParent()) != nullptr);
    // Comes before the style test, so idle buttons on a rebar, or on a bar placed directly in one,
    // use the window text colour whether or not the Carbon style is in force. pButton needs no
    // test here, because bOnRebar can only be true when the button gave a parent window.
    if (nState == 0 && bOnRebar && !pButton->IsMenuOpen())
        return ZUVIGlobalData.windowTextColor;
    // Only Outlook, combo box and edit box buttons get the toolbar text colours below; the rest
    // follow Office 2007. The null test protects the class checks after it.
    if (!IsStyleInForce() || pButton == nullptr ||
        !(pButton->IsKindOf(RUNTIME_CLASS(CZUVIOutlookButton)) ||
          pButton->IsKindOf(RUNTIME_CLASS(CZUVIToolbarComboBoxButton)) ||
          pButton->IsKindOf(RUNTIME_CLASS(CZUVIToolbarEditBoxButton))))
        return CZUVIVisualManager2007::GetToolbarButtonTextColor(pButton, nState);
    // In customize mode the disabled bit is ignored: a button looks disabled when it cannot be
    // stored, so one that is disabled at run time but can be stored is shown with the normal text
    // colour.
    const BOOL bDisabled = CZUVIToolBar::IsCustomizeMode()
                               ? !pButton->CanBeStored()
                               : (pButton->m_nStyle & CZUVIToolbarButton::StateDisabled) != 0;
    return bDisabled ? m_clrToolBarBtnTextDisabled : m_clrToolBarBtnText;
}

// --- menus ----------------------------------------------------------------------------------------

void CZUVIVisualManagerCarbon::OnDrawMenuBorder(CDC* pDC, CZUVIPopupMenu* pMenu, CRect rect)
{
    // The fallback names the Office 2003 class outright, so an Office 2007 version of this method
    // would be passed over.
    if (!IsStyleInForce())
    {
        CZUVIVisualManager2003::OnDrawMenuBorder(pDC, pMenu, rect);
        return;
    }
    // Ribbon panels shown as menus keep the Office 2007 border; the Carbon popup frame is for the
    // other menus.
    if (pMenu != nullptr && DYNAMIC_DOWNCAST(CZUVIRibbonPanelMenuBar, pMenu->GetMenuBar()) != nullptr)
    {
        CZUVIVisualManager2007::OnDrawMenuBorder(pDC, pMenu, rect);
        return;
    }
    m_rndPopupBorder.DrawFrame(pDC, rect, 0);
}

COLORREF CZUVIVisualManagerCarbon::OnDrawMenuLabel(CDC* pDC, CRect rect)
{
    if (!IsStyleInForce())
        return CZUVIVisualManagerXP::OnDrawMenuLabel(pDC, rect);
    // The brush and the text colour are tested separately, so a style that gives only one of them
    // mixes it with the global bar colour for the other. The return value is the text colour to
    // use on this fill.
    pDC->FillRect(rect, m_brMenuGroupBackground.GetSafeHandle() != nullptr ? &m_brMenuGroupBackground : &m_brBarBkgnd);
    return m_clrMenuGroupText != kNoColor ? m_clrMenuGroupText : ZUVIGlobalData.barTextColor;
}

void CZUVIVisualManagerCarbon::OnHighlightMenuItem(CDC* pDC, CZUVIToolbarButton* pButton, CRect rect, COLORREF& clrText)
{
    // Goes straight to the Office XP version, so an Office 2007 highlight would not be used here
    // even while the style is not in force.
    CZUVIVisualManagerXP::OnHighlightMenuItem(pDC, pButton, rect, clrText);
}

// A disabled item gets no highlight fill: its text stands on the dark menu, where the black
// highlighted-item text would vanish.
COLORREF CZUVIVisualManagerCarbon::GetHighlightedMenuItemTextColor(CZUVIToolbarButton* pButton)
{
    if (IsStyleInForce() && pButton != nullptr && (pButton->m_nStyle & CZUVIToolbarButton::StateDisabled) != 0)
        return m_clrMenuTextDisabled;
    return CZUVIVisualManager2007::GetHighlightedMenuItemTextColor(pButton);
}

void CZUVIVisualManagerCarbon::OnDrawTearOffCaption(CDC* pDC, CRect rect, BOOL bActive)
{
    if (!IsStyleInForce())
    {
        CZUVIVisualManager2007::OnDrawTearOffCaption(pDC, rect, bActive);
        return;
    }
    CZUVIDrawManager dm(*pDC);
    // The active caption gets a frame, drawn after the gradient because the fill covers the whole
    // rectangle. The tear image comes last in both cases, centred on both axes.
    if (bActive)
    {
        dm.FillGradient(rect, m_clrHighlightGradientDark, m_clrHighlightGradientLight, TRUE);
        pDC->Draw3dRect(rect, m_clrHighlightBorder, m_clrHighlightBorder);
    }
    else
        dm.FillGradient(rect, m_clrToolBarGradientDark, m_clrToolBarGradientLight, TRUE);
    m_imgToolBarTear.Draw(pDC, rect, 0, kCarbonAlignCentre, kCarbonAlignCentre);
}

void CZUVIVisualManagerCarbon::OnDrawMenuScrollButton(CDC* pDC, CRect rect, BOOL bScrollDown, BOOL bHighlighted,
                                                      BOOL bPressed, BOOL bDisabled)
{
    if (!IsStyleInForce())
    {
        CZUVIVisualManager2007::OnDrawMenuScrollButton(pDC, rect, bScrollDown, bHighlighted, bPressed, bDisabled);
        return;
    }
    // A highlighted button takes the checked pair and a button at rest the plain highlight pair.
    // The pressed and disabled flags do not change the Carbon drawing; they matter only to the
    // fallback.
    const COLORREF clrDark = bHighlighted ? m_clrHighlightCheckedGradientDark : m_clrHighlightGradientDark;
    const COLORREF clrLight = bHighlighted ? m_clrHighlightCheckedGradientLight : m_clrHighlightGradientLight;
    CZUVIDrawManager dm(*pDC);
    // The two directions swap the gradient's ends, so the buttons at the top and bottom of a menu
    // mirror each other.
    if (bScrollDown)
        dm.FillGradient(rect, clrLight, clrDark, TRUE);
    else
    {
        // Makes the button one pixel taller at the top, for example from 0 to 12 into -1 to 12.
        // The frame and the arrow below use the enlarged rectangle too; the caller's copy is
        // untouched.
        rect.top--;
        dm.FillGradient(rect, clrDark, clrLight, TRUE);
    }
    if (bHighlighted)
        pDC->Draw3dRect(rect, m_clrHighlightBorder, m_clrHighlightBorder);
    CZUVIMenuGlyphSet::Draw(pDC, bScrollDown ? CZUVIMenuGlyphSet::ArrowDown : CZUVIMenuGlyphSet::ArrowUp, rect,
                            CZUVIMenuGlyphSet::Plain);
}

void CZUVIVisualManagerCarbon::OnDrawTasksScrollButton(CDC* pDC, CRect rect, BOOL bUp, int nGlyph, BOOL bHighlighted)
{
    if (!IsStyleInForce())
    {
        CZUVIVisualManager2007::OnDrawTasksScrollButton(pDC, rect, bUp, nGlyph, bHighlighted);
        return;
    }
    const COLORREF clrDark = bHighlighted ? m_clrHighlightCheckedGradientDark : m_clrHighlightGradientDark;
    const COLORREF clrLight = bHighlighted ? m_clrHighlightCheckedGradientLight : m_clrHighlightGradientLight;
    // Unlike the menu's scroll buttons, both directions get the same gradient and the same extra
    // pixel at the top, so nGlyph alone tells them apart. bUp is passed on only to the fallback.
    rect.top--;
    CZUVIDrawManager(*pDC).FillGradient(rect, clrDark, clrLight, TRUE);
    if (bHighlighted)
        pDC->Draw3dRect(rect, m_clrPressedButtonBorder, m_clrPressedButtonBorder);
    CZUVIMenuGlyphSet::Draw(pDC, nGlyph, rect, CZUVIMenuGlyphSet::Plain);
}

int CZUVIVisualManagerCarbon::OnDrawShowAllMenuItems(CDC* pDC, CRect rect, int nState)
{
    if (!IsStyleInForce())
        return CZUVIVisualManager2007::OnDrawShowAllMenuItems(pDC, rect, nState);
    // Cuts a centred square out of the row so that the ellipse becomes a circle. A row of 100 by
    // 20 gives a side of 20 and x from 40 to 60; deflating by 1 leaves 41 to 59, a circle 18
    // across.
    const int nSide = rect.Height();
    rect.left += (rect.Width() - nSide) / 2;
    rect.right = rect.left + nSide;
    rect.DeflateRect(1, 1);
    CZUVIDrawManager(*pDC).DrawEllipse(rect, m_clrHighlightGradientLight, m_clrHighlightDnGradientLight);
    // Called with the reduced square, so the plain theme draws inside the circle and not across
    // the row. It skips the Office 2007 version, and its result is returned as it is.
    return CZUVIVisualManager::OnDrawShowAllMenuItems(pDC, rect, nState);
}

// 1 for a highlighted item, 0 for one drawn in a place or a window, 3 otherwise; items on glass keep
// the base answer.
BOOL CZUVIVisualManagerCarbon::IsMenuItemDrawnHighlighted(CZUVIToolbarButton* pButton, CRect rect, CWnd* pWnd,
                                                          BOOL bHighlight)
{
    // A parent that is not a CZUVIWnd gives null and counts as not being on glass.
    auto* pOwner = pButton != nullptr ? DYNAMIC_DOWNCAST(CZUVIWnd, pButton->GetParentWnd()) : nullptr;
    if (!IsStyleInForce() || (pOwner != nullptr && pOwner->IsOnGlass()))
        return CZUVIVisualManager2007::IsMenuItemDrawnHighlighted(pButton, rect, pWnd, bHighlight);
    if (bHighlight)
        return 1;
    // The condition groups as "has a place or has a window", then picks the number. A window with
    // an empty rectangle gives 0, as does a filled rectangle without a window; only an empty
    // rectangle and no window give 3.
    return !rect.IsRectEmpty() || pWnd != nullptr ? 0 : 3;
}

COLORREF CZUVIVisualManagerCarbon::OnFillCommandsListBackground(CDC* pDC, CRect rect, BOOL bSelected)
{
    if (!IsStyleInForce())
        return CZUVIVisualManager2003::OnFillCommandsListBackground(pDC, rect, bSelected);
    CZUVIDrawManager dm(*pDC);
    if (bSelected)
    {
        dm.FillGradient(rect, m_clrHighlightGradientDark, m_clrHighlightGradientLight, TRUE);
        pDC->Draw3dRect(rect, m_clrPressedButtonBorder, m_clrPressedButtonBorder);
        // The text colour method expects a button, and a command list row has none. A temporary
        // item stands in for it, so selected rows take their text colour from the same method as
        // menu items.
        CZUVIToolbarMenuButton item;
        return GetHighlightedMenuItemTextColor(&item);
    }
    pDC->FillRect(rect, &ZUVIGlobalData.windowBrush);
    CRect column = rect;
    // The gutter is as wide as a scaled menu image plus the image margin and 2 more. With an image
    // 16 wide and a margin of 4 that makes 22 pixels, painted over the window brush.
    column.right = column.left + CZUVIToolBar::GetScaledMenuImageSize().cx + GetMenuImageMargin() + 2;
    dm.FillGradient(column, m_clrToolBarGradientLight, m_clrToolBarGradientDark, FALSE);
    return ZUVIGlobalData.windowTextColor;
}

// Navigation buttons drawn on glass (the library-wide switch their painting sets) take the plain
// look's indexes.
int CZUVIVisualManagerCarbon::GetNavigationButtonImageIndex(BOOL bHot, BOOL bDisabled)
{
    if (!IsStyleInForce() || ThemeDraw::OnGlass())
        return CZUVIVisualManager::GetNavigationButtonImageIndex(bHot, bDisabled);
    // Disabled is tested before hot, so a button that is both gets 1 and not 0. The plain state is
    // 3, so the numbers do not follow the order of the states.
    return bDisabled ? 1 : bHot ? 0 : 3;
}

void CZUVIVisualManagerCarbon::OnFillSpinButton(CDC* pDC, CZUVISpinButtonCtrl* pSpin, CRect rect, BOOL bDisabled)
{
    // Leaves a transparent spin button unpainted in either look, which is why this comes before
    // the style test. A control without a window is not asked and is filled like an opaque one.
    if (pSpin != nullptr && pSpin->GetSafeHwnd() != nullptr && pSpin->IsTransparent())
        return;
    if (ThemeDraw::OnGlass() || !IsStyleInForce())
    {
        CZUVIVisualManagerXP::OnFillSpinButton(pDC, pSpin, rect, bDisabled);
        return;
    }
    pDC->FillSolidRect(rect, bDisabled ? ZUVIGlobalData.buttonFaceColor : m_clrComboBtnStart);
    pDC->Draw3dRect(rect, ZUVIGlobalData.barHighlightColor, ZUVIGlobalData.barHighlightColor);
}

// --- caption bar, Outlook bar and splitters -------------------------------------------------------

void CZUVIVisualManagerCarbon::OnDrawCaptionBarInfoArea(CDC* pDC, CZUVICaptionBar* pCaptionBar, CRect rect)
{
    if (!IsStyleInForce())
    {
        CZUVIVisualManager2007::OnDrawCaptionBarInfoArea(pDC, pCaptionBar, rect);
        return;
    }
    // A message area colour set on the bar drives all three colours: the fill starts from it and
    // the other end and the frame are scaled from it with 150 and 80. Without one, all three come
    // from the tooltip style, so the two sources are not mixed.
    const COLORREF own = pCaptionBar != nullptr ? pCaptionBar->GetMessageAreaColor() : kNoColor;
    const COLORREF clrFrom = own != kNoColor ? own : m_tooltipStyle.m_clrFillGradient;
    const COLORREF clrTo = own != kNoColor ? CZUVIDrawManager::ScaleColor(own, 150) : m_tooltipStyle.m_clrFill;
    const COLORREF clrFrame = own != kNoColor ? CZUVIDrawManager::ScaleColor(own, 80) : m_tooltipStyle.m_clrBorder;
    CZUVIDrawManager(*pDC).FillGradient(rect, clrFrom, clrTo, TRUE);
    pDC->Draw3dRect(rect, clrFrame, clrFrame);
}

void CZUVIVisualManagerCarbon::OnDrawOutlookPageButtonBorder(CDC* pDC, CRect& rect, BOOL bHighlighted, BOOL bPressed)
{
    if (!IsStyleInForce())
    {
        CZUVIVisualManager2003::OnDrawOutlookPageButtonBorder(pDC, rect, bHighlighted, bPressed);
        return;
    }
    // A highlighted button gets the same colour on all four sides. Otherwise the first colour goes
    // to the top and left and the second to the bottom and right, which gives the border two
    // tones.
    if (bHighlighted)
        pDC->Draw3dRect(rect, m_clrHighlightBorder, m_clrHighlightBorder);
    else
        pDC->Draw3dRect(rect, m_clrToolBarGradientLight, m_clrToolBarBottomLine);
}

void CZUVIVisualManagerCarbon::OnDrawSlider(CDC* pDC, CZUVISlider* pSlider, CRect rect, BOOL bAutoHide)
{
    if (!IsStyleInForce())
    {
        CZUVIVisualManager2007::OnDrawSlider(pDC, pSlider, rect, bAutoHide);
        return;
    }
    // The splitter is a flat fill in the bar face colour, the same for docked and auto-hide panes,
    // as bAutoHide is not looked at here.
    pDC->FillRect(rect, &ZUVIGlobalData.barFaceBrush);
}
