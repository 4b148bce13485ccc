// The visual-styles theme's controls, header and grid pieces, status bar and the colours and
// metrics it answers for them.

#include "uilib/themes/winxp/ZUVIWinXPVisualManager.h"

#include "uilib/controls/pickers/ZUVICalendar.h"
#include "uilib/controls/pickers/ZUVICalendarColors.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/theme/ZUVIMenuGlyphSet.h"
#include "uilib/drawing/theme/ZUVIThemeDrawing.h"
#include "uilib/drawing/images/ZUVIToolBarImages.h"

#include <vssym32.h>

#include <algorithm>

namespace
{
// The state argument of the calculator keys.
constexpr int kKeyPressed = 1;
constexpr int kKeyHot = 2;
// The calculator's "=" key.
constexpr int kResultKey = 14;
// A status-bar pane without a border.
constexpr UINT kPaneNoBorders = 0x0100;
// Spin state bits.
constexpr int kSpinUpPressed = 0x01;
constexpr int kSpinDownPressed = 0x02;
constexpr int kSpinUpHot = 0x04;
constexpr int kSpinDownHot = 0x08;
constexpr int kSpinDisabled = 0x10;
// A combo drop button this high or lower is too small for the combo box's own part.
constexpr int kSmallComboButton = 13;

// States shared by the combo box's drop button and push buttons: disabled, pressed, hot, normal.
int ButtonLikeState(BOOL bDisabled, BOOL bPressed, BOOL bHighlighted)
{
    // The order of the tests sets the priority: a button that is disabled, pressed and hot at once
    // reports disabled. CBXS normal, hot, pressed and disabled are 1 to 4, the same numbers as the
    // PBS states, so the result also suits a push-button part.
    if (bDisabled)
        return CBXS_DISABLED;
    if (bPressed)
        return CBXS_PRESSED;
    return bHighlighted ? CBXS_HOT : CBXS_NORMAL;
}

// Gate shared by the calendar colours and the grid header hooks. Exactly 8 bits per pixel fails
// it, and high contrast fails it at any colour depth.
BOOL IsRichColorDisplay()
{
    return ZUVIGlobalData.bitsPerPixel > 8 && !ZUVIGlobalData.IsHighContrastMode();
}

// Works out one half of a spin control from the bit mask both halves share; the caller passes the
// two bits of its half. With nState 0x06 the up half finds only its hot bit 0x04 and gives
// UPS_HOT, while the down half finds 0x02 and gives UPS_PRESSED. The disabled bit overrides both.
// The other spin parts number their states as UPS does, so these values serve them too.
int SpinHalfState(int nState, int nPressedBit, int nHotBit)
{
    if (nState & kSpinDisabled)
        return UPS_DISABLED;
    if (nState & nPressedBit)
        return UPS_PRESSED;
    return (nState & nHotBit) ? UPS_HOT : UPS_NORMAL;
}
}  // namespace

void CZUVIWinXPVisualManager::OnDrawStatusBarPaneBorder(CDC* pDC, CZUVIStatusBar* pStatusBar, CRect rect, int nPaneId,
                                                        UINT nPaneStyle)
{
    // The no-border flag is tested only on the styled path; the base class receives the pane style
    // and decides for itself. A styled pane with the flag set gets no drawing at all.
    if (!HasStyle(ThemeStatus))
        CZUVIVisualManagerXP::OnDrawStatusBarPaneBorder(pDC, pStatusBar, rect, nPaneId, nPaneStyle);
    else if ((nPaneStyle & kPaneNoBorders) == 0)
        DrawThemePart(ThemeStatus, pDC, SP_PANE, 0, rect);
}

void CZUVIWinXPVisualManager::OnDrawStatusBarSizeBox(CDC* pDC, CZUVIStatusBar* pStatusBar, CRect rect)
{
    // Tries the status bar's own gripper, then the scroll bar's size box, then the unstyled
    // drawing. Only the size box needs the reading direction, because its grip is aligned to one
    // side by its state.
    if (HasStyle(ThemeStatus))
        DrawThemePart(ThemeStatus, pDC, SP_GRIPPER, 0, rect);
    else if (HasStyle(ThemeScrollBar))
        DrawThemePart(ThemeScrollBar, pDC, SBP_SIZEBOX, CZUVIToolBarImages::IsRTL() ? SZB_LEFTALIGN : SZB_RIGHTALIGN,
                      rect);
    else
        CZUVIVisualManager::OnDrawStatusBarSizeBox(pDC, pStatusBar, rect);
}

void CZUVIWinXPVisualManager::OnDrawStatusBarProgress(CDC* pDC, CZUVIStatusBar* pStatusBar, CRect rect, int nTotal,
                                                      int nPosition, COLORREF clrBar, COLORREF clrGradientEnd,
                                                      COLORREF clrText, BOOL bShowText)
{
    DrawStyledStatusBarProgress(pDC, pStatusBar, rect, nTotal, nPosition, clrBar, clrGradientEnd, clrText, bShowText);
}

void CZUVIWinXPVisualManager::OnDrawComboDropButton(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bDropped,
                                                    BOOL bHighlighted, CZUVIToolbarButton* pButton)
{
    if (!HasStyle(ThemeComboBox) || ZUVIGlobalData.IsHighContrastMode())
    {
        CZUVIVisualManagerXP::OnDrawComboDropButton(pDC, rect, bDisabled, bDropped, bHighlighted, pButton);
        return;
    }
    // An open drop-down list counts as pressed, so it wins over the hot state.
    const int nState = ButtonLikeState(bDisabled, bDropped, bHighlighted);
    // The test is strict: a button 14 pixels high takes the combo box part, one of 13 goes on to
    // the push-button drawing below.
    if (rect.Height() > kSmallComboButton)
    {
        DrawThemePart(ThemeComboBox, pDC, CP_DROPDOWNBUTTON, nState, rect);
        return;
    }
    // A small button needs a second theme class, so its absence is a separate way back to the base
    // drawing.
    if (!HasStyle(ThemeButton))
    {
        CZUVIVisualManagerXP::OnDrawComboDropButton(pDC, rect, bDisabled, bDropped, bHighlighted, pButton);
        return;
    }
    // The push-button part brings no arrow, so the glyph has to be drawn afterwards, on top of it.
    // A disabled button gets the silver arrow; otherwise the variant is chosen to suit the button
    // face colour.
    DrawThemePart(ThemeButton, pDC, BP_PUSHBUTTON, nState, rect);
    const int nVariant = bDisabled ? CZUVIMenuGlyphSet::Silver
                                   : CZUVIMenuGlyphSet::GetVariantForColor(ZUVIGlobalData.buttonFaceColor, TRUE);
    CZUVIMenuGlyphSet::Draw(pDC, CZUVIMenuGlyphSet::ArrowDown, rect, nVariant);
}

void CZUVIWinXPVisualManager::OnDrawComboBorder(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bDropped, BOOL bHighlighted,
                                                CZUVIToolbarButton* pButton)
{
    if (!HasStyle(ThemeWindow) || ZUVIGlobalData.IsHighContrastMode())
    {
        CZUVIVisualManagerXP::OnDrawComboBorder(pDC, rect, bDisabled, bDropped, bHighlighted, pButton);
        return;
    }
    // Open and hot share the highlight colour. bDisabled does not alter the frame here; it only
    // reaches the base class.
    const COLORREF color = bDropped || bHighlighted ? ZUVIGlobalData.highlightColor : ZUVIGlobalData.barShadowColor;
    // rect is a copy, so moving the frame one pixel inwards does not affect the caller.
    rect.DeflateRect(1, 1);
    // Plain GDI drawing leaves no usable alpha on glass, so the frame goes through the draw
    // manager there, with kNoColor as the fill so that the inside stays untouched.
    if (ThemeDraw::OnGlass())
        CZUVIDrawManager(*pDC).DrawRect(rect, kNoColor, color);
    else
        pDC->Draw3dRect(rect, color, color);
}

void CZUVIWinXPVisualManager::OnDrawHeaderCtrlBorder(CZUVIHeaderCtrl* pHeader, CDC* pDC, CRect& rect, BOOL bPressed,
                                                     BOOL bHighlighted)
{
    // Pressed is tested before hot, so a pressed item under the pointer shows as pressed.
    const int nState = bPressed ? HIS_PRESSED : (bHighlighted ? HIS_HOT : HIS_NORMAL);
    // The base class steps in both when the header class is absent and when drawing the part
    // fails, so the item gets a border either way. rect is passed by reference but is not changed
    // here.
    if (!HasStyle(ThemeHeader) || !DrawThemePart(ThemeHeader, pDC, HP_HEADERITEM, nState, rect))
        CZUVIVisualManager::OnDrawHeaderCtrlBorder(pHeader, pDC, rect, bPressed, bHighlighted);
}

void CZUVIWinXPVisualManager::OnDrawHeaderCtrlSortArrow(CZUVIHeaderCtrl* pHeader, CDC* pDC, CRect rect, BOOL bAscending)
{
    if (!HasStyle(ThemeHeader) || !ZUVIGlobalData.isWin7OrLater)
    {
        CZUVIVisualManager::OnDrawHeaderCtrlSortArrow(pHeader, pDC, rect, bAscending);
        return;
    }
    // The style's arrow is drawn wide; a narrow cell borrows room on both sides.
    const int height = rect.Height();
    // Integer arithmetic throughout: a cell 20 high and 24 wide is under the limit of 30 and grows
    // by 15 on each side to 54, while one 30 wide stays as it is.
    if (rect.Width() < 3 * height / 2)
        rect.InflateRect(3 * height / 4, 0);
    if (!DrawThemePart(ThemeHeader, pDC, HP_HEADERSORTARROW, bAscending ? HSAS_SORTEDUP : HSAS_SORTEDDOWN, rect))
        CZUVIVisualManager::OnDrawHeaderCtrlSortArrow(pHeader, pDC, rect, bAscending);
}

BOOL CZUVIWinXPVisualManager::IsPropSheetNavigationThemed()
{
    return m_bThemedDialogBackground && HasStyle(ThemeWindow);
}

void CZUVIWinXPVisualManager::OnDrawExpandingBox(CDC* pDC, CRect rect, BOOL bOpened, COLORREF clrValue)
{
    DrawStyledExpandingBox(pDC, rect, bOpened, clrValue);
}

COLORREF CZUVIWinXPVisualManager::GetPropListGroupColor(CZUVIPropList* pPropList)
{
    // Palette displays use the base colour. High contrast is not tested here, unlike in the
    // calendar colours.
    if (!HasStyle(ThemeToolBar) || ZUVIGlobalData.bitsPerPixel <= 8)
        return CZUVIVisualManagerXP::GetPropListGroupColor(pPropList);
    // Starts as black, which is what the caller gets when the style yields no fill colour.
    COLORREF color = 0;
    ReadStyleColor(ThemeToolBar, TP_BUTTON, 0, TMT_FILLCOLOR, color);
    return color;
}

COLORREF CZUVIWinXPVisualManager::GetPropListLineColor(CZUVIPropList* pPropList)
{
    if (!HasStyle(ThemeToolBar) || ZUVIGlobalData.bitsPerPixel <= 8)
        return CZUVIVisualManagerXP::GetPropListLineColor(pPropList);
    COLORREF color = 0;
    ReadStyleColor(ThemeToolBar, TP_BUTTON, 0, TMT_TEXTCOLOR, color);
    return color;
}

void CZUVIWinXPVisualManager::GetCalendarColors(CZUVICalendar* pCalendar, CZUVICalendarColors& colors)
{
    // The base class must run first: it fills the whole colour set, and only the background and
    // text are replaced below. Calling it later would undo them.
    CZUVIVisualManagerXP::GetCalendarColors(pCalendar, colors);
    // Both explorer group colours must be known; with just one, the base pair stays, so text and
    // background are not mixed from two sources.
    if (!IsRichColorDisplay() || m_clrExplorerGroupBack == kNoColor || m_clrExplorerGroupText == kNoColor)
        return;
    colors.m_clrBackground = m_clrExplorerGroupBack;
    // The window handle is checked before IsWindowEnabled, which needs a real window. A null
    // calendar or one without a window counts as enabled.
    const BOOL disabled = pCalendar != nullptr && pCalendar->GetSafeHwnd() != nullptr && !pCalendar->IsWindowEnabled();
    colors.m_clrText = disabled ? ZUVIGlobalData.grayTextColor : m_clrExplorerGroupText;
}

void CZUVIWinXPVisualManager::OnDrawCheckBoxEx(CDC* pDC, CRect rect, int nState, BOOL bHighlighted, BOOL bPressed,
                                               BOOL bEnabled)
{
    DrawStyledCheckBox(pDC, rect, nState, bHighlighted, bPressed, bEnabled);
}

void CZUVIWinXPVisualManager::OnDrawRadioButton(CDC* pDC, CRect rect, BOOL bOn, BOOL bHighlighted, BOOL bPressed,
                                                BOOL bEnabled)
{
    DrawStyledRadioButton(pDC, rect, bOn, bHighlighted, bPressed, bEnabled);
}

BOOL CZUVIWinXPVisualManager::OnDrawCalculatorButton(CDC* pDC, CRect rect, CZUVIToolbarButton* pButton, int nState,
                                                     int nCommandId)
{
    if (!HasStyle(ThemeButton))
        return CZUVIVisualManagerXP::OnDrawCalculatorButton(pDC, rect, pButton, nState, nCommandId);
    int nThemeState = PBS_NORMAL;
    // Pressed and hot come before the key test, so the "=" key shows the default look only at
    // rest; pressed, it looks like the other keys.
    if (nState == kKeyPressed)
        nThemeState = PBS_PRESSED;
    else if (nState == kKeyHot)
        nThemeState = PBS_HOT;
    else if (nCommandId == kResultKey)
        nThemeState = PBS_DEFAULTED;
    // The result of the drawing is not passed on: once the button class is there, the method
    // reports the key as drawn.
    DrawThemePart(ThemeButton, pDC, BP_PUSHBUTTON, nThemeState, rect);
    return TRUE;
}

BOOL CZUVIWinXPVisualManager::OnDrawSpinButtons(CDC* pDC, CRect rect, int nState, BOOL bHorizontal,
                                                CZUVISpinButtonCtrl* pSpin)
{
    // Length runs along the axis on which the two buttons share the space. At 16 pixels or less
    // the base class draws them; at 17 the styled parts begin.
    const int length = bHorizontal ? rect.Width() : rect.Height();
    if (!HasStyle(ThemeSpin) || length <= 16)
        return CZUVIVisualManagerXP::OnDrawSpinButtons(pDC, rect, nState, bHorizontal, pSpin);
    CRect up = rect;
    CRect down = rect;
    if (bHorizontal)
    {
        // The up button takes the right half and the down button the left: for a rect from 0 to
        // 30, down covers 0 to 15 and up 15 to 30.
        up.left = down.right = rect.CenterPoint().x;
        DrawThemePart(ThemeSpin, pDC, SPNP_UPHORZ, SpinHalfState(nState, kSpinUpPressed, kSpinUpHot), up);
        return DrawThemePart(ThemeSpin, pDC, SPNP_DOWNHORZ, SpinHalfState(nState, kSpinDownPressed, kSpinDownHot),
                             down);
    }
    // Up lies above down. An odd length gives the spare pixel to the lower button: from 0 to 21
    // the centre is 10, leaving 10 pixels for up and 11 for down.
    up.bottom = down.top = rect.CenterPoint().y;
    DrawThemePart(ThemeSpin, pDC, SPNP_UP, SpinHalfState(nState, kSpinUpPressed, kSpinUpHot), up);
    // Both halves are drawn, but only the down half's success is returned, here as in the
    // horizontal case.
    return DrawThemePart(ThemeSpin, pDC, SPNP_DOWN, SpinHalfState(nState, kSpinDownPressed, kSpinDownHot), down);
}

BOOL CZUVIWinXPVisualManager::OnFillGridHeaderItem(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect)
{
    if (!IsRichColorDisplay() || !HasStyle(ThemeHeader))
        return CZUVIVisualManager::OnFillGridHeaderItem(pGrid, pDC, rect);
    pDC->FillRect(rect, &ZUVIGlobalData.buttonFaceBrush);
    return TRUE;
}

BOOL CZUVIWinXPVisualManager::OnFillGridRowHeaderBackground(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect)
{
    // The same test sits in OnFillGridHeaderItem, but it is needed here as well, so that an
    // unstyled row header reaches the base class's row header hook and not its column header hook.
    if (!IsRichColorDisplay() || !HasStyle(ThemeHeader))
        return CZUVIVisualManager::OnFillGridRowHeaderBackground(pGrid, pDC, rect);
    // The conditions have just been met, so this ends in the plain button face fill.
    return OnFillGridHeaderItem(pGrid, pDC, rect);
}

BOOL CZUVIWinXPVisualManager::OnDrawGridHeaderItemBorder(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bPressed)
{
    if (!IsRichColorDisplay() || !HasStyle(ThemeHeader))
        return CZUVIVisualManager::OnDrawGridHeaderItemBorder(pGrid, pDC, rect, bPressed);
    // Drawn in the normal state whatever bPressed says; only the base class receives that flag.
    DrawThemePart(ThemeHeader, pDC, HP_HEADERITEM, HIS_NORMAL, rect);
    return TRUE;
}

BOOL CZUVIWinXPVisualManager::OnDrawGridRowHeaderItemBorder(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bPressed)
{
    if (!IsRichColorDisplay() || !HasStyle(ThemeHeader))
        return CZUVIVisualManager::OnDrawGridRowHeaderItemBorder(pGrid, pDC, rect, bPressed);
    DrawThemePart(ThemeHeader, pDC, HP_HEADERITEMLEFT, HILS_NORMAL, rect);
    return TRUE;
}

BOOL CZUVIWinXPVisualManager::OnFillGridSelectAllAreaBackground(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL)
{
    // The corner cell is treated as a column header item, so the choice between styled and base
    // drawing is made there. The border below is forwarded in the same way.
    return OnFillGridHeaderItem(pGrid, pDC, rect);
}

BOOL CZUVIWinXPVisualManager::OnDrawGridSelectAllAreaBorder(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bPressed)
{
    return OnDrawGridHeaderItemBorder(pGrid, pDC, rect, bPressed);
}

void CZUVIWinXPVisualManager::OnDrawGridSelectAllMarkerEx(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect, int nMargin,
                                                          BOOL bSelectAll)
{
    if (!HasStyle(ThemeStatus))
    {
        CZUVIVisualManagerXP::OnDrawGridSelectAllMarkerEx(pGrid, pDC, rect, nMargin, bSelectAll);
        return;
    }
    // The gripper's rect grows up and to the left by the margin while its right and bottom edges
    // stay: with a margin of 3, a 10 by 10 rect becomes 13 by 13.
    rect.left -= nMargin;
    rect.top -= nMargin;
    DrawThemePart(ThemeStatus, pDC, SP_GRIPPER, 0, rect);
}

void CZUVIWinXPVisualManager::OnDrawGridHeaderImageFrame(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bPressed)
{
    if (!HasStyle(ThemeToolBar))
    {
        CZUVIVisualManagerXP::OnDrawGridHeaderImageFrame(pGrid, pDC, rect, bPressed);
        return;
    }
    rect.DeflateRect(1, 1);
    // An image that is not pressed gets no frame, and a pressed one takes the toolbar button's hot
    // look.
    if (bPressed)
        DrawThemePart(ThemeToolBar, pDC, TP_BUTTON, TS_HOT, rect);
}

// No state is passed in, so the styled button has the hot look each time it is drawn.
void CZUVIWinXPVisualManager::OnDrawTextEditorOutlineButton(CDC* pDC, CRect rect, CZUVIGridRow* pNode)
{
    if (!HasStyle(ThemeButton))
        CZUVIVisualManager::OnDrawTextEditorOutlineButton(pDC, rect, pNode);
    else
        DrawThemePart(ThemeButton, pDC, BP_PUSHBUTTON, PBS_HOT, rect);
}

BOOL CZUVIWinXPVisualManager::IsGridScrollBarThemed()
{
    return FALSE;
}

void CZUVIWinXPVisualManager::OnDrawFramedBox(CWnd* pWnd, CDC* pDC, CRect rect)
{
    DrawStyledFramedBox(pWnd, pDC, rect);
}

void CZUVIWinXPVisualManager::OnFillColorBar(CWnd* pWnd, CDC* pDC, CRect rect, COLORREF clrValue, double dblLightPart)
{
    DrawStyledColorBar(pWnd, pDC, rect, clrValue, dblLightPart);
}

void CZUVIWinXPVisualManager::GetRibbonSliderColors(CZUVISliderCtrl*, BOOL bHighlighted, BOOL bPressed, BOOL bDisabled,
                                                    COLORREF& clrPen, COLORREF& clrBrush)
{
    const CZUVIGlobalData& g = ZUVIGlobalData;
    clrPen = bDisabled ? g.buttonShadowColor : g.buttonDarkShadowColor;
    // Pressed counts only together with highlighted. A slider pressed while not highlighted gets
    // the plain face brush, and the disabled flag affects the pen alone.
    if (bHighlighted && bPressed)
        clrBrush = g.buttonShadowColor;
    else
        clrBrush = bHighlighted ? g.buttonHighlightColor : g.buttonFaceColor;
}

BOOL CZUVIWinXPVisualManager::OnDrawPushButton(CDC* pDC, CRect rect, CZUVIButton* pButton, COLORREF& clrText)
{
    // Set before drawing, so the caller has a text colour whatever DrawPushButton returns.
    clrText = ZUVIGlobalData.buttonTextColor;
    return DrawPushButton(pDC, rect, pButton, 0);
}

BOOL CZUVIWinXPVisualManager::IsButtonTransparentBackground()
{
    return TRUE;
}
