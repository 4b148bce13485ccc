// How the Office 2007 theme paints the buttons and borders of edit-like controls: combo drop
// buttons, edit borders, date-time and spin buttons, browse and clear buttons, and the prompt colours.

#include "uilib/themes/office2007/ZUVIVisualManager2007.h"

#include "uilib/bars/buttons/ZUVIToolbarComboBoxButton.h"
#include "uilib/controls/pickers/ZUVIDateTimeCtrl.h"
#include "uilib/controls/edits/ZUVIEdit.h"
#include "uilib/controls/edits/ZUVISpinButtonCtrl.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/theme/ZUVIMenuGlyphSet.h"
#include "uilib/drawing/theme/ZUVIThemeDrawing.h"

#include <utility>

namespace
{
// The browse button's states as the edit hands them over.
constexpr int kBrowsePressed = 1;
// Pressed is 1 and hot is 2 here, while the push-button skin has them the other way round, so a
// browse state can't serve as a row.
constexpr int kBrowseHot = 2;
// Rows of the push-button skin.
constexpr int kPushRowHot = 1;
constexpr int kPushRowPressed = 2;
constexpr int kPushRowDisabled = 6;
// The combo button image's resting face for ribbon combos that ask for the alternative look.
constexpr int kComboRowRibbonAlternative = 5;

int Office2007MenuArrowVariant(BOOL bDisabled)
{
    return bDisabled ? CZUVIMenuGlyphSet::Gray : CZUVIMenuGlyphSet::Plain;
}

// Disabled wins over pressed and pressed over hot, so a disabled button that is also pressed gets
// row 6; with no flag set the resting row 0 is drawn.
int Office2007PushRow(BOOL bDisabled, BOOL bPressed, BOOL bHot)
{
    return bDisabled ? kPushRowDisabled : bPressed ? kPushRowPressed : bHot ? kPushRowHot : 0;
}
}  // namespace

// nState indexes the tables without a range check, so it must be a value from ButtonState, and the
// entries must stay in the order normal, hot, pressed, disabled.
CZUVIVisualManager2007::XButtonColors CZUVIVisualManager2007::ComboButtonColors(BOOL bRibbon, int nState) const
{
    const XButtonColors plain[] = {
        {m_clrComboBtnStart, m_clrComboBtnFinish, m_clrComboBtnBorder},
        {m_clrComboBtnHighlightedStart, m_clrComboBtnHighlightedFinish, m_clrComboBtnBorderHighlighted},
        {m_clrComboBtnPressedStart, m_clrComboBtnPressedFinish, m_clrComboBtnBorderPressed},
        {m_clrComboBtnDisabledStart, m_clrComboBtnDisabledFinish, m_clrComboBtnBorderDisabled}};
    const XButtonColors ribbon[] = {
        {m_clrRibbonComboBtnStart, m_clrRibbonComboBtnFinish, m_clrRibbonComboBtnBorder},
        {m_clrRibbonComboBtnHighlightedStart, m_clrRibbonComboBtnHighlightedFinish,
         m_clrRibbonComboBtnBorderHighlighted},
        {m_clrRibbonComboBtnPressedStart, m_clrRibbonComboBtnPressedFinish, m_clrRibbonComboBtnBorderPressed},
        {m_clrRibbonComboBtnDisabledStart, m_clrRibbonComboBtnDisabledFinish, m_clrRibbonComboBtnBorderDisabled}};
    return (bRibbon ? ribbon : plain)[nState];
}

// The flags are ranked as in Office2007PushRow, but the result is an index for ComboButtonColors
// and the combo images.
int CZUVIVisualManager2007::ButtonState(BOOL bDisabled, BOOL bPressed, BOOL bHot)
{
    return bDisabled ? kButtonDisabled : bPressed ? kButtonPressed : bHot ? kButtonHot : kButtonNormal;
}

// A border of kNoColor lets the gradient take the whole rect. Otherwise the frame takes one pixel
// on each side, so a 20 by 18 button gets an 18 by 16 gradient.
void CZUVIVisualManager2007::FillButtonFace(CDC* pDC, CRect rect, const XButtonColors& colors)
{
    if (colors.border != kNoColor)
    {
        DrawFrame(pDC, rect, colors.border);
        rect.DeflateRect(1, 1);
    }
    CZUVIDrawManager(*pDC).FillGradient(rect, colors.start, colors.finish, TRUE);
}

// Picks one of three looks in turn: the push-button skin for combos with the push look, the combo
// button image if it is loaded, or else the colour gradient of FillComboDropButton. An open list
// counts as the pressed state.
void CZUVIVisualManager2007::OnDrawComboDropButton(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bDropped,
                                                   BOOL bHighlighted, CZUVIToolbarButton* pButton)
{
    if (!IsStyleInForce())
    {
        CZUVIVisualManager2003::OnDrawComboDropButton(pDC, rect, bDisabled, bDropped, bHighlighted, pButton);
        return;
    }
    const auto* pCombo = DYNAMIC_DOWNCAST(CZUVIToolbarComboBoxButton, pButton);
    if (pCombo != nullptr && pCombo->IsPushLook())
    {
        pDC->FillRect(rect, bDisabled ? &ZUVIGlobalData.barFaceBrush : &ZUVIGlobalData.windowBrush);
        m_rndRibbonBtnPush.Draw(pDC, rect, UINT(Office2007PushRow(bDisabled, bDropped, bHighlighted)));
        CZUVIMenuGlyphSet::Draw(pDC, CZUVIMenuGlyphSet::ArrowDown, rect, Office2007MenuArrowVariant(bDisabled));
        return;
    }
    const BOOL ribbon = pCombo != nullptr && pCombo->IsRibbonCombo();
    const int state = ButtonState(bDisabled, bDropped, bHighlighted);
    CZUVIControlRenderer& image = ribbon ? m_rndRibbonComboBoxBtn : m_rndComboBoxBtn;
    // The image reaches over the combo's own frame at the top, right and bottom.
    if (IsRendererLoaded(image))
    {
        // The test of ribbon must come before the call, since it is what guarantees that pCombo is
        // not null. Hot, pressed and disabled ribbon combos use the row of their state.
        const BOOL alternative = state == kButtonNormal && ribbon && pCombo->IsRibbonAlternativeNormal();
        image.Draw(pDC, CRect(rect.left, rect.top - 1, rect.right + 1, rect.bottom + 1),
                   UINT(alternative ? kComboRowRibbonAlternative : state));
    }
    else
        FillComboDropButton(pDC, rect, ComboButtonColors(ribbon, state), state, ribbon);
    rect.bottom -= 2;
    CZUVIMenuGlyphSet::Draw(pDC, CZUVIMenuGlyphSet::ArrowDown, rect, Office2007MenuArrowVariant(bDisabled));
}

void CZUVIVisualManager2007::FillComboDropButton(CDC* pDC, CRect rect, XButtonColors colors, int nState, BOOL bRibbon)
{
    // On glass, the resting plain button gets a border in the gradient's start colour, so no
    // separate frame colour shows; colors is a copy, and the change ends with this call.
    if (nState == kButtonNormal && !bRibbon && ThemeDraw::OnGlass())
        colors.border = colors.start;
    CZUVIDrawManager dm(*pDC);
    // The disabled frame keeps to rect itself, where the other states draw it one pixel beyond at
    // the top, right and bottom. The fill leaves out those three edges but starts at rect.left, so
    // it runs over the frame's left line.
    if (nState == kButtonDisabled)
    {
        if (colors.border != kNoColor)
            DrawFrame(pDC, rect, colors.border);
        dm.FillGradient(CRect(rect.left, rect.top + 1, rect.right - 1, rect.bottom - 1), colors.start, colors.finish,
                        TRUE);
        return;
    }
    // The frame lies on the combo's own border; the fill keeps the left edge as a divider unless marked.
    if (colors.border != kNoColor)
        DrawFrame(pDC, CRect(rect.left, rect.top - 1, rect.right + 1, rect.bottom + 1), colors.border);
    // The frame is already drawn, so where the fill starts decides whether its left line survives:
    // hot and pressed buttons start one pixel further right and keep it, the resting button paints
    // over it.
    if (nState != kButtonNormal)
        rect.left += 1;
    dm.FillGradient(rect, colors.start, colors.finish, TRUE);
}

void CZUVIVisualManager2007::OnDrawEditBorder(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bHighlighted,
                                              CZUVIToolbarEditBoxButton* pEditBox)
{
    if (!IsStyleInForce())
    {
        CZUVIVisualManagerXP::OnDrawEditBorder(pDC, rect, bDisabled, bHighlighted, pEditBox);
        return;
    }
    rect.DeflateRect(1, 1);
    DrawFrame(pDC, rect,
              bDisabled      ? m_clrEditBorderDisabled
              : bHighlighted ? m_clrEditBorderHighlighted
                             : m_clrEditBorder);
}

void CZUVIVisualManager2007::OnDrawDateTimeDropButton(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bPressed,
                                                      BOOL bHighlighted, CWnd* pControl)
{
    if (!IsStyleInForce())
    {
        CZUVIVisualManagerXP::OnDrawDateTimeDropButton(pDC, rect, bDisabled, bPressed, bHighlighted, pControl);
        return;
    }
    const auto* pDateTime = DYNAMIC_DOWNCAST(CZUVIDateTimeCtrl, pControl);
    // A flat control that is neither hot nor pressed shows just the arrow over what is already
    // painted. Disabled isn't part of the test, so a disabled flat control at rest also gets no
    // face, only the grey arrow.
    const BOOL arrowOnly = pDateTime != nullptr && pDateTime->IsFlatMode() && !bHighlighted && !bPressed;
    if (!arrowOnly)
        FillButtonFace(pDC, rect, ComboButtonColors(FALSE, ButtonState(bDisabled, bPressed, bHighlighted)));
    CZUVIMenuGlyphSet::Draw(pDC, CZUVIMenuGlyphSet::ArrowDown, rect, Office2007MenuArrowVariant(bDisabled));
}

// Part 0 is the upper or right button and part 1 the lower or left one. The two low bits of
// nState, less one, give the pressed part: 0 becomes -1 for none, 1 becomes 0, 2 becomes 1, and 3
// becomes 2, which the loop never reaches.
BOOL CZUVIVisualManager2007::OnDrawSpinButtons(CDC* pDC, CRect rect, int nState, BOOL bHorizontal,
                                               CZUVISpinButtonCtrl* pSpin)
{
    if (!IsStyleInForce())
        return CZUVIVisualManagerXP::OnDrawSpinButtons(pDC, rect, nState, bHorizontal, pSpin);
    const BOOL hasWindow = pSpin != nullptr && pSpin->GetSafeHwnd() != nullptr;
    const BOOL disabled = (nState & CZUVISpinButtonCtrl::Disabled) != 0 || (hasWindow && !pSpin->IsWindowEnabled());
    // Both pressed bits together mark neither part.
    const int pressed = (nState & 3) - 1;
    // The first part wins if both hot bits are set, and -1 matches neither loop index.
    const int hot = (nState & CZUVISpinButtonCtrl::FirstHot) ? 0 : (nState & CZUVISpinButtonCtrl::SecondHot) ? 1 : -1;
    CRect parts[2] = {rect, rect};
    int glyphs[2] = {CZUVIMenuGlyphSet::ArrowUp, CZUVIMenuGlyphSet::ArrowDown};
    if (bHorizontal)
    {
        // The parts share one dividing line, and an odd pixel goes to the left part: a width of 17
        // from 0 splits at 17 - 8 = 9, giving 0 to 9 on the left and 9 to 17 on the right. The
        // vertical split gives the odd pixel to the upper part in the same way.
        parts[0].left = parts[1].right = rect.right - rect.Width() / 2;
        glyphs[0] = CZUVIMenuGlyphSet::ArrowRight;
        glyphs[1] = CZUVIMenuGlyphSet::ArrowLeft;
        // A mirrored window swaps only the arrows; the parts keep their indexes, so pressed and
        // hot still refer to the same halves.
        if (hasWindow && (pSpin->GetExStyle() & WS_EX_LAYOUTRTL) != 0)
            std::swap(glyphs[0], glyphs[1]);
    }
    else
        parts[0].bottom = parts[1].top = rect.bottom - rect.Height() / 2;
    for (int i = 0; i < 2; ++i)
    {
        // Pressed wins over hot when a part is both. OnFillSpinButton may leave a transparent
        // control unpainted.
        if (!disabled && (pressed == i || hot == i))
            FillButtonFace(pDC, parts[i], ComboButtonColors(FALSE, pressed == i ? kButtonPressed : kButtonHot));
        else
            OnFillSpinButton(pDC, pSpin, parts[i], disabled);
        CZUVIMenuGlyphSet::Draw(pDC, glyphs[i], parts[i], Office2007MenuArrowVariant(disabled));
    }
    if (pSpin != nullptr && pSpin->IsTabSpin())
    {
        // The outlines come last so that the fills don't cover them. The two parts meet at one
        // edge, so their outlines lie side by side there as a line two pixels wide.
        const COLORREF border = GetSpinButtonBorderColor(pSpin);
        for (const CRect& frame : {rect, parts[0], parts[1]})
            pDC->Draw3dRect(frame, border, border);
    }
    return TRUE;
}

void CZUVIVisualManager2007::OnFillSpinButton(CDC* pDC, CZUVISpinButtonCtrl* pSpin, CRect rect, BOOL bDisabled)
{
    if (!IsStyleInForce())
    {
        CZUVIVisualManagerXP::OnFillSpinButton(pDC, pSpin, rect, bDisabled);
        return;
    }
    if (pSpin != nullptr && pSpin->GetSafeHwnd() != nullptr && pSpin->IsTransparent())
        return;
    FillButtonFace(pDC, rect, ComboButtonColors(FALSE, bDisabled ? kButtonDisabled : kButtonNormal));
}

BOOL CZUVIVisualManager2007::OnDrawBrowseButton(CDC* pDC, CRect rect, CZUVIEdit* pEdit, int nState, COLORREF& clrText)
{
    if (!IsStyleInForce() || (pEdit != nullptr && !pEdit->IsVisualManagerStyle()))
        return CZUVIVisualManager2003::OnDrawBrowseButton(pDC, rect, pEdit, nState, clrText);
    const BOOL disabled = pEdit != nullptr && pEdit->GetSafeHwnd() != nullptr && !pEdit->IsWindowEnabled();
    pDC->FillRect(rect, disabled ? &ZUVIGlobalData.barFaceBrush : &ZUVIGlobalData.windowBrush);
    // State 1 ends up as row 2 and state 2 as row 1; another state gives the resting row 0, and
    // disabled gives row 6 whatever the state.
    m_rndRibbonBtnPush.Draw(pDC, rect,
                            UINT(Office2007PushRow(disabled, nState == kBrowsePressed, nState == kBrowseHot)));
    // Only the hot state has a colour of its own; a pressed button takes the same bar text colour
    // as one at rest.
    clrText = disabled               ? m_clrRibbonPanelBtnTextDisabled
              : nState == kBrowseHot ? m_clrRibbonPanelBtnTextHighlighted
                                     : ZUVIGlobalData.barTextColor;
    return TRUE;
}

void CZUVIVisualManager2007::OnDrawEditClearButton(CDC* pDC, CZUVIEdit* pEdit, CRect rect)
{
    if (!IsStyleInForce())
    {
        CZUVIVisualManagerXP::OnDrawEditClearButton(pDC, pEdit, rect);
        return;
    }
    CZUVIDrawManager(*pDC).DrawRect(rect, m_clrRibbonEdit, kNoColor);
    // The plain background is enough unless the button is highlighted and the ribbon combo image
    // is loaded, so a pressed button that isn't highlighted shows no pressed face.
    if (pEdit == nullptr || !pEdit->IsButtonHighlighted() || !IsRendererLoaded(m_rndRibbonComboBoxBtn))
        return;
    rect.InflateRect(0, 1);
    m_rndRibbonComboBoxBtn.Draw(pDC, rect, UINT(pEdit->IsButtonPressed() ? kButtonPressed : kButtonHot));
}

void CZUVIVisualManager2007::GetEditPromptColors(COLORREF& clrPrompt, COLORREF& clrLink, CZUVIEdit* pEdit)
{
    if (!IsStyleInForce())
    {
        clrPrompt = GetLightGrayTextColor();
        clrLink = ZUVIGlobalData.hotLightColor;
        return;
    }
    clrPrompt = CZUVIDrawManager::ColorMakeDarker(ZUVIGlobalData.barShadowColor, 0.3);
    // A themed edit lies on a light field, where the bright orange would be hard to read.
    clrLink = pEdit != nullptr && pEdit->IsVisualManagerStyle() ? RGB(213, 138, 0) : RGB(255, 165, 0);
}
