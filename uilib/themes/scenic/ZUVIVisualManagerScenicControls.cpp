// The Scenic theme's controls: check boxes, radio buttons, combo and edit buttons, list items and the
// calculator from the ribbon skin, coloured tabs, tab frame colours, message-bar buttons, tooltips
// and the text editor's colours.

#include "uilib/themes/scenic/ZUVIVisualManagerScenic.h"

#include "uilib/bars/buttons/ZUVIToolbarComboBoxButton.h"
#include "uilib/controls/edits/ZUVIEdit.h"
#include "uilib/controls/propgrid/ZUVIPropList.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/docking/panes/ZUVIBaseControlBar.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/drawing/theme/ZUVIMenuGlyphSet.h"
#include "uilib/frames/tabs/ZUVIBaseTabWnd.h"
#include "uilib/frames/frame/ZUVICaptionBar.h"
#include "uilib/themes/skins/ZUVICheckMarkSkin.h"

namespace
{
// Rows of a check box or radio strip: four per state (normal, hot, hot and pressed, disabled).
int CheckRow(int nState, BOOL bHighlighted, BOOL bEnabled, BOOL bPressed)
{
    // Disabled beats every other look, and a press counts only while the control is also
    // highlighted, so a button held down after the pointer has left it shows the normal look.
    // State 2, hot and enabled, gives 2 * 4 + 1 = 9.
    const int nLook = !bEnabled ? 3 : bPressed && bHighlighted ? 2 : bHighlighted ? 1 : 0;
    return nState * 4 + nLook;
}

// Tabs drawn in the library's plain look: dialog tabs that do not follow the theme.
BOOL IsPlainDialogTabs(const CZUVIBaseTabWnd& tabs)
{
    // Dialog tabs that do follow the visual manager count as themed, so both conditions are
    // needed. The argument is a reference, so callers have to rule out a null tab window first.
    return tabs.IsDialogControl() && !tabs.IsVisualManagerStyle();
}
}  // namespace

// Picks a row of the ribbon check strip from the state and look and paints it. With a vector mark
// width set, it paints the unchecked box and strokes the mark over it. Without the style, the
// strip or the wanted row, the XP manager draws instead, and its result is returned.
BOOL CZUVIVisualManagerScenic::DrawCheckBox(CDC* pDC, CRect rect, BOOL bHighlighted, int nState, BOOL bEnabled,
                                            BOOL bPressed)
{
    if (!IsStyleInForce() || m_rndRibbonBtnCheck.GetImageCount() == 0)
        return CZUVIWinXPVisualManager::DrawCheckBox(pDC, rect, bHighlighted, nState, bEnabled, bPressed);
    const BOOL bGlyphMode = m_nVectorCheckMark != 0;
    const BOOL bAddMark = bGlyphMode && nState == 1;
    // When the mark is added by hand, the box must come from the unchecked rows, or two marks
    // would lie on top of each other. A checked, hot, enabled box then uses row 1 instead of row
    // 5.
    const int nRow = CheckRow(bAddMark ? 0 : nState, bHighlighted, bEnabled, bPressed);
    // A strip may hold fewer states than the caller asks for. State 2 needs rows 8 to 11, so a
    // strip of eight images sends it to the XP drawing instead of reading past the last row.
    if (nRow >= m_rndRibbonBtnCheck.GetImageCount())
        return CZUVIWinXPVisualManager::DrawCheckBox(pDC, rect, bHighlighted, nState, bEnabled, bPressed);
    const int nMode = bGlyphMode ? 3 : 1;
    CZUVICheckMarkSkin::FillRow(m_rndRibbonBtnCheck, pDC, rect, nMode, nRow);
    if (bAddMark)
    {
        CRect mark = rect;
        // Taking a third off each side leaves the middle third for the mark. The division is in
        // whole pixels, so a 13 pixel box loses 4 on each side and leaves 5.
        mark.DeflateRect(rect.Width() / 3, rect.Height() / 3);
        CZUVIDrawManager dm(*pDC);
        // The mark is not part of the strip image, so its disabled look has to be chosen here. The
        // line width is rounded to the nearest whole pixel: 1.4 becomes 1 and 1.5 becomes 2.
        dm.DrawCheckMark(mark, bEnabled ? ZUVIGlobalData.windowTextColor : ZUVIGlobalData.grayTextColor,
                         int(m_dblCheckMarkLineWidth + 0.5));
    }
    return TRUE;
}

BOOL CZUVIVisualManagerScenic::DrawRadioButton(CDC* pDC, CRect rect, BOOL bHighlighted, BOOL bChecked, BOOL bEnabled,
                                               BOOL bPressed)
{
    const int nRow = CheckRow(bChecked ? 1 : 0, bHighlighted, bEnabled, bPressed);
    // No separate test for a missing strip is needed: an empty one has a count of 0, which even
    // row 0 fails. A full strip needs eight images, four unchecked and four checked.
    if (!IsStyleInForce() || nRow >= m_rndRibbonBtnRadio.GetImageCount())
        return CZUVIWinXPVisualManager::DrawRadioButton(pDC, rect, bHighlighted, bChecked, bEnabled, bPressed);
    CZUVICheckMarkSkin::FillRow(m_rndRibbonBtnRadio, pDC, rect, 1, nRow);
    return TRUE;
}

CSize CZUVIVisualManagerScenic::GetCheckRadioDefaultSize()
{
    if (!IsStyleInForce() || m_rndRibbonBtnCheck.GetImageCount() == 0)
        return CZUVIWinXPVisualManager::GetCheckRadioDefaultSize();
    // Radio buttons get their size from the check box strip too, so the two kinds line up in a
    // dialog. The extra two pixels are added to each dimension: a 13 by 13 image gives 15 by 15.
    return m_rndRibbonBtnCheck.GetParams().m_rectImage.Size() + CSize(2, 2);
}

void CZUVIVisualManagerScenic::OnDrawCheckBoxEx(CDC* pDC, CRect rect, int nState, BOOL bHighlighted, BOOL bPressed,
                                                BOOL bEnabled)
{
    // An open button theme is enough to get here without the Scenic style, because DrawCheckBox
    // then hands over to the XP manager by itself. The plain base drawing is left for when neither
    // is available.
    if (IsStyleInForce() || GetThemeHandle(ThemeButton) != nullptr)
    {
        // The two methods order their arguments differently: the highlight comes before the state
        // here, and the pressed flag after the enabled one. As these are all integers, the
        // compiler would not notice a swap.
        DrawCheckBox(pDC, rect, bHighlighted, nState, bEnabled, bPressed);
        return;
    }
    CZUVIVisualManager::OnDrawCheckBoxEx(pDC, rect, nState, bHighlighted, bPressed, bEnabled);
}

void CZUVIVisualManagerScenic::OnDrawRadioButton(CDC* pDC, CRect rect, BOOL bOn, BOOL bHighlighted, BOOL bPressed,
                                                 BOOL bEnabled)
{
    // Same choice as in OnDrawCheckBoxEx, with DrawRadioButton falling back to the XP manager when
    // the ribbon strip cannot be used.
    if (IsStyleInForce() || GetThemeHandle(ThemeButton) != nullptr)
    {
        DrawRadioButton(pDC, rect, bHighlighted, bOn, bEnabled, bPressed);
        return;
    }
    CZUVIVisualManager::OnDrawRadioButton(pDC, rect, bOn, bHighlighted, bPressed, bEnabled);
}

// --- tabs -----------------------------------------------------------------------------------------

void CZUVIVisualManagerScenic::OnFillTab(CDC* pDC, CRect fillRect, CBrush* pBrush, int nTabIndex, BOOL bActive,
                                         CZUVIBaseTabWnd* pTabWnd)
{
    // A missing tab window is given kNoColor, so the colour can be read before the null test
    // below.
    const COLORREF color = pTabWnd != nullptr ? pTabWnd->GetTabBkColor(nTabIndex) : kNoColor;
    // The null test must stay first, since the later ones use the pointer and IsPlainDialogTabs
    // takes a reference. A tab without a colour of its own, flat tabs and special tab shapes all
    // keep the XP fill.
    if (pTabWnd == nullptr || pTabWnd->IsStyleFlat() || !IsRichColor() || IsPlainDialogTabs(*pTabWnd) ||
        color == kNoColor || pTabWnd->HasSpecialTabShape())
    {
        CZUVIVisualManagerXP::OnFillTab(pDC, fillRect, pBrush, nTabIndex, bActive, pTabWnd);
        return;
    }
    // An active tab in the window colour gets a flat fill, so that it runs into a page of the same
    // colour without a gradient edge.
    if (bActive && color == ZUVIGlobalData.windowColor)
    {
        pDC->FillRect(fillRect, &ZUVIGlobalData.windowBrush);
        return;
    }
    const COLORREF clrLight = CZUVIDrawManager::ScaleColor(color, 120);
    const BOOL bTop = pTabWnd->GetLocation() == CZUVIBaseTabWnd::LOCATION_TOP;
    CZUVIDrawManager dm(*pDC);
    // The first colour lies at the bottom: the lighter end is at the top for tabs at the top.
    dm.FillGradient(fillRect, bTop ? color : clrLight, bTop ? clrLight : color, TRUE);
}

void CZUVIVisualManagerScenic::GetTabFrameColors(CZUVIBaseTabWnd* pTabWnd, COLORREF& clrDark, COLORREF& clrBlack,
                                                 COLORREF& clrHighlight, COLORREF& clrFace, COLORREF& clrDarkShadow,
                                                 COLORREF& clrLight, CBrush*& pFaceBrush, CBrush*& pBlackBrush)
{
    // The base call fills in every output first, so the values not replaced below are already
    // valid when this returns.
    CZUVIWinXPVisualManager::GetTabFrameColors(pTabWnd, clrDark, clrBlack, clrHighlight, clrFace, clrDarkShadow,
                                               clrLight, pFaceBrush, pBlackBrush);
    // The brush handle is tested so that the caller is not handed an empty brush. Colour and brush
    // change together, or lines and fills of the same face would differ.
    if (IsStyleInForce() && pTabWnd != nullptr && !IsPlainDialogTabs(*pTabWnd) &&
        m_brBarFace.GetSafeHandle() != nullptr)
    {
        clrFace = ZUVIGlobalData.barFaceColor;
        // The caller gets a pointer to a member of this manager, so it must not delete the brush
        // or keep it longer than the manager lives.
        pFaceBrush = &m_brBarFace;
    }
}

// --- tooltips and the text editor -----------------------------------------------------------------

BOOL CZUVIVisualManagerScenic::GetToolTipParams(CZUVIToolTipParams& params, CZUVIToolTipCtrl* pToolTip)
{
    // Parameters that were set explicitly win over both the base look and the Scenic defaults,
    // whatever the colour depth.
    if (m_bToolTipParams)
    {
        params = m_ToolTipParams;
        return TRUE;
    }
    if (!IsRichColor() || m_bStyleLoaded)
        return CZUVIWinXPVisualManager::GetToolTipParams(params, nullptr);
    // Only the fields named here are assigned. Anything else in the structure keeps the value the
    // caller put there.
    params.m_bDrawIcon = params.m_bDrawDescription = params.m_bRoundedCorners = params.m_bBoldLabel = TRUE;
    params.m_bDrawSeparator = FALSE;
    params.m_clrFill = RGB(255, 255, 255);
    params.m_clrFillGradient = m_clrHighlight;
    params.m_clrText = ZUVIGlobalData.barTextColor;
    params.m_clrBorder = ZUVIGlobalData.barDarkShadowColor;
    return TRUE;
}

COLORREF CZUVIVisualManagerScenic::GetTextEditorBkColor(CZUVITextEditCtrl*)
{
    // Without the style, kNoColor tells the editor that the theme has no background of its own to
    // offer.
    return IsStyleInForce() ? ZUVIGlobalData.barLightColor : kNoColor;
}

void CZUVIVisualManagerScenic::OnFillTextEditorOutlineMargin(CDC* pDC, CZUVITextEditCtrl*, CRect rect)
{
    pDC->FillRect(rect, &ZUVIGlobalData.buttonFaceBrush);
}

BOOL CZUVIVisualManagerScenic::GetRibbonDefaultCaptionOption()
{
    return TRUE;
}

// --- Outlook bar and caption bar ------------------------------------------------------------------

void CZUVIVisualManagerScenic::OnFillOutlookBarCaption(CDC* pDC, CRect rect, COLORREF& clrText)
{
    if (!IsStyleInForce())
    {
        CZUVIWinXPVisualManager::OnFillOutlookBarCaption(pDC, rect, clrText);
        return;
    }
    // The gradient runs from white at the top to the dark bar colour at the bottom. The text
    // colour goes back through the reference, so the caller should draw its text after this call.
    FillVertical(pDC, rect, RGB(255, 255, 255), m_clrBarGradientDark);
    clrText = ZUVIGlobalData.barTextColor;
}

COLORREF CZUVIVisualManagerScenic::OnDrawOutlookBarButton(CDC* pDC, CRect rect, CZUVIBaseControlBar* pBar,
                                                          BOOL bHighlighted, BOOL bPressed, BOOL bExpanded)
{
    // The base call does the drawing in both cases; only the text colour it returns may be
    // replaced. The test is for rich colour, not for the style being in force, so the replacement
    // also applies without the ribbon skin.
    const COLORREF clrText =
        CZUVIWinXPVisualManager::OnDrawOutlookBarButton(pDC, rect, pBar, bHighlighted, bPressed, bExpanded);
    return IsRichColor() ? ZUVIGlobalData.barTextColor : clrText;
}

COLORREF CZUVIVisualManagerScenic::GetCaptionBarTextColor(CZUVICaptionBar* pCaptionBar)
{
    if (!IsStyleInForce())
        return CZUVIWinXPVisualManager::GetCaptionBarTextColor(pCaptionBar);
    return ZUVIGlobalData.barTextColor;
}

void CZUVIVisualManagerScenic::OnDrawCaptionBarInfoArea(CDC* pDC, CZUVICaptionBar* pCaptionBar, CRect rect)
{
    // With the style in force nothing is drawn, so the info area shows whatever the caption bar
    // has already painted there.
    if (!IsStyleInForce())
        CZUVIVisualManagerXP::OnDrawCaptionBarInfoArea(pDC, pCaptionBar, rect);
}

// --- combo and edit buttons, list items, property lists ---------------------------------------------

void CZUVIVisualManagerScenic::OnDrawComboDropButton(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bDropped,
                                                     BOOL bHighlighted, CZUVIToolbarButton* pButton)
{
    // The cast gives null both for a missing button and for one of another class, so one test
    // below covers the two.
    auto* pCombo = DYNAMIC_DOWNCAST(CZUVIToolbarComboBoxButton, pButton);
    if (!IsStyleInForce() || pCombo == nullptr || !pCombo->IsControlCombo() || !HasImage(m_rndRibbonComboBoxBtn))
    {
        CZUVIWinXPVisualManager::OnDrawComboDropButton(pDC, rect, bDisabled, bDropped, bHighlighted, pButton);
        return;
    }
    CRect back = rect;
    // The background grows by one pixel at the top, right and bottom but not at the left, where
    // the edit part adjoins. A rectangle of (10, 10, 26, 30) becomes (10, 9, 27, 31).
    back.InflateRect(0, 1, 1, 1);
    m_rndRibbonComboBoxBtn.Draw(pDC, back, bDisabled ? 3 : bDropped ? 2 : bHighlighted ? 1 : 0);
    CRect glyph = rect;
    // The arrow is placed in the original rectangle cut by two pixels at the bottom, which moves
    // the centre of its area up by one pixel.
    glyph.bottom -= 2;
    CZUVIMenuGlyphSet::Draw(pDC, CZUVIMenuGlyphSet::ArrowDown, glyph,
                            bDisabled ? CZUVIMenuGlyphSet::Gray : CZUVIMenuGlyphSet::Plain);
}

void CZUVIVisualManagerScenic::OnDrawEditClearButton(CDC* pDC, CZUVIEdit* pEdit, CRect rect)
{
    if (!IsStyleInForce())
    {
        CZUVIWinXPVisualManager::OnDrawEditClearButton(pDC, pEdit, rect);
        return;
    }
    // The background is painted before the edit is looked at, so a missing or idle edit still gets
    // a filled button area.
    CZUVIDrawManager(*pDC).DrawRect(rect, m_clrRibbonEdit[0], kNoColor);
    if (pEdit == nullptr || !pEdit->IsButtonHighlighted() || !HasImage(m_rndRibbonComboBoxBtn))
        return;
    rect.InflateRect(0, 1);
    // The button borrows the combo button strip. Row 0 is not needed, because an edit without a
    // highlighted button has already returned, and for the same reason a press shows only while
    // highlighted.
    m_rndRibbonComboBoxBtn.Draw(pDC, rect, pEdit->IsButtonPressed() ? 2 : 1);
}

COLORREF CZUVIVisualManagerScenic::OnFillListBoxItem(CDC* pDC, CZUVIListBox* pListBox, int nIndex, CRect rect,
                                                     BOOL bFocused, BOOL bSelected)
{
    // Items lower than the skin image would squeeze it, so they use the XP look. The height is
    // compared before the one pixel margins come off: with a 22 pixel image, an 18 pixel item
    // falls back and a 22 pixel item does not.
    if (!IsStyleInForce() || !HasImage(m_rndRibbonBtnNormal[0]) ||
        rect.Height() < m_rndRibbonBtnNormal[0].GetParams().m_rectImage.Height())
        return CZUVIWinXPVisualManager::OnFillListBoxItem(pDC, pListBox, nIndex, rect, bFocused, bSelected);
    rect.DeflateRect(0, 1);
    // Image 1 is a selected item in a focused list, 2 a selected item without focus, and 0 any
    // other item.
    m_rndRibbonBtnNormal[0].Draw(pDC, rect, bSelected ? (bFocused ? 1 : 2) : 0);
    return ZUVIGlobalData.barTextColor;
}

COLORREF CZUVIVisualManagerScenic::GetPropListLineColor(CZUVIPropList* pPropList)
{
    if (GetThemeHandle(ThemeToolBar) != nullptr && ZUVIGlobalData.bitsPerPixel > 8)
        return CZUVIWinXPVisualManager::GetPropListLineColor(pPropList);
    // Without a usable toolbar theme, lines take the bar text colour only for a list that follows
    // the visual manager or uses control bar colours. A null list gets the button shadow.
    const BOOL bBarLines =
        pPropList != nullptr && (pPropList->IsVisualManagerStyle() || pPropList->IsControlBarColors());
    return bBarLines ? ZUVIGlobalData.barTextColor : ZUVIGlobalData.buttonShadowColor;
}

// --- calculator -------------------------------------------------------------------------------------

BOOL CZUVIVisualManagerScenic::OnDrawCalculatorButton(CDC* pDC, CRect rect, CZUVIToolbarButton* pButton, int nState,
                                                      int nCommandId)
{
    constexpr int kPressed = 1;
    constexpr int kHot = 2;
    constexpr int kResultKey = 14;
    // A null button leaves the bar null, and the style test below then decides alone.
    auto* pBar = pButton != nullptr ? DYNAMIC_DOWNCAST(CZUVIBaseControlBar, pButton->GetParentWnd()) : nullptr;
    if (!IsStyleInForce() || (pBar != nullptr && pBar->IsUnthemedDialogBar()))
        return CZUVIWinXPVisualManager::OnDrawCalculatorButton(pDC, rect, pButton, nState, nCommandId);
    // The result key wears the hot look even at rest, which makes it stand out from the other
    // keys. Pressed is tested first, so that key still shows row 2 while it is held down.
    const int nRow = nState == kPressed ? 2 : nState == kHot || nCommandId == kResultKey ? 1 : 0;
    m_rndRibbonBtnGroup[0].Draw(pDC, rect, nRow);
    return TRUE;
}

BOOL CZUVIVisualManagerScenic::OnDrawCalculatorDisplay(CDC* pDC, CRect rect)
{
    if (!IsStyleInForce())
        return CZUVIVisualManagerXP::OnDrawCalculatorDisplay(pDC, rect);
    FillVertical(pDC, rect, m_clrRibbonEdit[0], m_clrRibbonEdit[2]);
    // Using the same colour for both pairs of edges turns the 3D rectangle into a plain one pixel
    // frame.
    pDC->Draw3dRect(rect, m_clrRibbonEdit[4], m_clrRibbonEdit[4]);
    return TRUE;
}

COLORREF CZUVIVisualManagerScenic::GetCalculatorButtonTextColor(BOOL bUserCommand, int nCommandId)
{
    if (!IsStyleInForce())
        return CZUVIVisualManager::GetCalculatorButtonTextColor(bUserCommand, nCommandId);
    return m_clrRibbonPanelCaptionText;
}

// --- caption bar buttons ----------------------------------------------------------------------------

COLORREF CZUVIVisualManagerScenic::OnFillCaptionBarButton(CDC* pDC, CZUVICaptionBar* pCaptionBar, CRect rect,
                                                          BOOL bPressed, BOOL bHighlighted, BOOL bDisabled,
                                                          BOOL bHasDropDown, BOOL bCloseButton)
{
    // The coloured buttons belong to a message bar with an area colour of its own.
    // OnDrawCaptionBarButtonBorder repeats this condition, and the two must stay in step.
    if (!IsStyleInForce() || pCaptionBar == nullptr || !pCaptionBar->IsMessageBarMode() ||
        pCaptionBar->GetMessageAreaColor() == kNoColor)
        return CZUVIVisualManagerXP::OnFillCaptionBarButton(pDC, pCaptionBar, rect, bPressed, bHighlighted, bDisabled,
                                                            bHasDropDown, bCloseButton);
    const COLORREF clrBar = pCaptionBar->GetMessageAreaColor();
    // Both ends are scaled from the area colour, with pressed tested before hot. At rest the
    // gradient runs from 180 at the top to 120 at the bottom, hot from 200 to 150, and pressed
    // from 95 to 100, which is almost flat.
    const int nBottomScale = bPressed ? 100 : bHighlighted ? 150 : 120;
    const int nTopScale = bPressed ? 95 : bHighlighted ? 200 : 180;
    const COLORREF clrFrame = CZUVIDrawManager::ScaleColor(clrBar, 80);
    // A close button that is not highlighted has no fill or frame, and its glyph gets the darkened
    // area colour. This holds even when it is pressed.
    if (bCloseButton && !bHighlighted)
        return clrFrame;
    {
        // The block ends the clipping before the frame is drawn, whose corners have another
        // radius. The region is declared before the selector so that it outlives it.
        CRgn clip;
        clip.CreateRoundRectRgn(rect.left, rect.top, rect.right, rect.bottom, 3, 3);
        CZUVIClipSelector clipScope(*pDC, &clip);
        FillVertical(pDC, rect, CZUVIDrawManager::ScaleColor(clrBar, nTopScale),
                     CZUVIDrawManager::ScaleColor(clrBar, nBottomScale));
    }
    {
        CZUVIPenSelector pen(*pDC, clrFrame);
        // RoundRect fills with the selected brush, so without the null brush it would paint over
        // the gradient.
        CZUVIObjectSelector brush(*pDC, ::GetStockObject(NULL_BRUSH));
        pDC->RoundRect(rect, CPoint(5, 5));
    }
    // An enabled button gets kNoColor, meaning no special text colour, and a disabled one the
    // bar's own. What remains is a hot, unpressed close button, whose colour 0 is black.
    if (!bCloseButton || bPressed)
        return bDisabled ? pCaptionBar->GetTextColor() : kNoColor;
    return 0;
}

void CZUVIVisualManagerScenic::OnDrawCaptionBarButtonBorder(CDC* pDC, CZUVICaptionBar* pCaptionBar, CRect rect,
                                                            BOOL bPressed, BOOL bHighlighted)
{
    // OnFillCaptionBarButton has already drawn the rounded frame under the same condition, so a
    // second border must not go on top.
    if (IsStyleInForce() && pCaptionBar != nullptr && pCaptionBar->IsMessageBarMode() &&
        pCaptionBar->GetMessageAreaColor() != kNoColor)
        return;
    CZUVIVisualManagerXP::OnDrawCaptionBarButtonBorder(pDC, pCaptionBar, rect, bPressed, bHighlighted);
}
