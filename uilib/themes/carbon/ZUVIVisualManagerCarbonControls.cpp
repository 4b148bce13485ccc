// The colours that keep controls readable on Carbon's dark faces: list and property-list colours,
// link colours, gauge faces, and push buttons without focus frames.

#include "uilib/themes/carbon/ZUVIVisualManagerCarbon.h"

#include "platform/mfc/MfcDialog.h"
#include "uilib/controls/buttons/ZUVIButton.h"
#include "uilib/controls/edits/ZUVIEdit.h"
#include "uilib/controls/propgrid/ZUVIPropList.h"
#include "uilib/controls/basic/ZUVISliderCtrl.h"
#include "uilib/controls/buttons/ZUVIStateButton.h"
#include "uilib/ribbon/buttons/ZUVIRibbonButton.h"
#include "uilib/ribbon/panels/ZUVIRibbonPanel.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/visual/colors/ZUVICircularGaugeColors.h"
#include "uilib/visual/colors/ZUVILinearGaugeColors.h"

namespace
{
constexpr int kGaugeRadial = 3;

// A link colour the style left out, or one reset with the style, takes the hot-light hover colour:
// the "not set" mark is no colour to draw with.
COLORREF LinkOrHotLight(COLORREF color)
{
    // Comparison binds tighter than ||, and || tighter than the conditional, so either of the two
    // marks selects the hot-light colour and any other value passes through unchanged.
    return color == kNoColor || color == CZUVIVisualManager2007::kColorNotSet ? ZUVIGlobalData.hotLightHoverColor
                                                                              : color;
}
}  // namespace

// Gate for the property-list colours and fills below. The null test comes before the call on the
// list, so a missing list answers FALSE and the caller takes its fallback branch.
// PropListBackgroundBrush relies on this: its callers reach it after this test has passed and so
// hand it a non-null list.
BOOL CZUVIVisualManagerCarbon::UsesThemeColors(CZUVIPropList* pPropList) const
{
    return IsStyleInForce() && pPropList != nullptr && pPropList->IsVisualManagerStyle();
}

COLORREF CZUVIVisualManagerCarbon::GetListControlBkColor(CZUVIListCtrl* pListCtrl)
{
    return IsStyleInForce() ? m_clrToolBarSeparatorLight : CZUVIVisualManager2007::GetListControlBkColor(pListCtrl);
}

// Under the style the group rows are the light toolbar gradient colour darkened by a ratio of 0.1,
// so they follow that colour if it changes.
COLORREF CZUVIVisualManagerCarbon::GetPropListGroupColor(CZUVIPropList* pPropList)
{
    return UsesThemeColors(pPropList) ? CZUVIDrawManager::ColorMakeDarker(m_clrToolBarGradientLight, 0.1)
                                      : CZUVIVisualManager2003::GetPropListGroupColor(pPropList);
}

COLORREF CZUVIVisualManagerCarbon::GetPropListLineColor(CZUVIPropList* pPropList)
{
    return UsesThemeColors(pPropList) ? m_clrToolBarBtnText : CZUVIVisualManager2003::GetPropListLineColor(pPropList);
}

COLORREF CZUVIVisualManagerCarbon::GetPropListDisabledTextColor(CZUVIPropList* pPropList)
{
    return UsesThemeColors(pPropList) ? m_clrMenuTextDisabled
                                      : CZUVIVisualManager2007::GetPropListDisabledTextColor(pPropList);
}

// Unlike the neighbouring property-list colours, this one asks no base class outside the style: it
// answers kNoColor, and the caller has to be ready for that mark.
COLORREF CZUVIVisualManagerCarbon::GetPropListGroupTextColor(CZUVIPropList* pPropList)
{
    return UsesThemeColors(pPropList) ? ZUVIGlobalData.barTextColor : kNoColor;
}

COLORREF CZUVIVisualManagerCarbon::GetPropListCommandTextColor(CZUVIPropList* pPropList)
{
    if (!UsesThemeColors(pPropList))
        return CZUVIVisualManager2007::GetPropListCommandTextColor(pPropList);
    // An action colour that was not set becomes hotLightColor, not the hover shade that
    // LinkOrHotLight falls back on.
    return m_clrActionText == kColorNotSet ? ZUVIGlobalData.hotLightColor : m_clrActionText;
}

// The load flag is not asked: the link colours apply in any rich-colour display.
COLORREF CZUVIVisualManagerCarbon::GetPopupWindowLinkTextColor(CZUVIPopupWindow* pPopupWnd, BOOL bHover)
{
    if (!IsRichColor())
        return CZUVIVisualManager2007::GetPopupWindowLinkTextColor(pPopupWnd, bHover);
    // The state is chosen before the fallback is applied, so the two link colours are replaced
    // independently. With the hot colour unset and the normal one set, a link changes to the
    // hot-light hover colour under the mouse and keeps its own colour otherwise.
    return LinkOrHotLight(bHover ? m_clrLinkHotText : m_clrLinkText);
}

// There is no style test here: the margin takes the button-face brush even when the Carbon images
// are not in force, and the edit control itself is not consulted.
void CZUVIVisualManagerCarbon::OnFillTextEditorOutlineMargin(CDC* pDC, CZUVITextEditCtrl*, CRect rect)
{
    pDC->FillRect(rect, &ZUVIGlobalData.buttonFaceBrush);
}

// --- buttons --------------------------------------------------------------------------------------

BOOL CZUVIVisualManagerCarbon::IsButtonTransparentBackground()
{
    // Answered without asking whether the style is in force, as is the focus-frame question below.
    return TRUE;
}

BOOL CZUVIVisualManagerCarbon::IsButtonFocusRectShown()
{
    return FALSE;
}

// --- property sheets and lists --------------------------------------------------------------------

void CZUVIVisualManagerCarbon::OnFillPropSheetHeaderArea(CDC* pDC, CZUVIPropertySheet* pSheet, CRect rect,
                                                         int& nSeparator)
{
    if (!IsStyleInForce())
    {
        CZUVIVisualManager2007::OnFillPropSheetHeaderArea(pDC, pSheet, rect, nSeparator);
        return;
    }
    const CZUVIGlobalData& global = ZUVIGlobalData;
    // The colours are passed as light, face, face, light with the split at 50, so the second half
    // runs back through the same pair as the first.
    CZUVIDrawManager(*pDC).FillGradient2(rect, global.barLightColor, global.barFaceColor, global.barFaceColor,
                                         global.barLightColor, TRUE, 50);
    // The separator is an output: the caller learns here that none is to be drawn under the
    // header. Outside the style the base class receives the same reference.
    nSeparator = PropSheetNoSeparator;
}

// The list is painted with its dialog's brush so that it blends into the dialog. GetParent needs a
// real window, hence the handle test. DYNAMIC_DOWNCAST gives null for a null parent or for one
// that is not a CDialog, so GetDialogBackgroundBrush is then called with null.
HBRUSH CZUVIVisualManagerCarbon::PropListBackgroundBrush(CZUVIPropList* pPropList)
{
    CWnd* pParent = pPropList->GetSafeHwnd() != nullptr ? pPropList->GetParent() : nullptr;
    return GetDialogBackgroundBrush(DYNAMIC_DOWNCAST(CDialog, pParent));
}

// Two colours go back to the caller: the text colour as the result and the background through
// clrBackground. Both have to be delivered on the themed path, because the base class is not
// called there.
COLORREF CZUVIVisualManagerCarbon::OnFillPropListDescriptionArea(CDC* pDC, CZUVIPropList* pPropList, CRect rect,
                                                                 COLORREF& clrBackground)
{
    if (!UsesThemeColors(pPropList))
        return CZUVIVisualManager2007::OnFillPropListDescriptionArea(pDC, pPropList, rect, clrBackground);
    ::FillRect(pDC->GetSafeHdc(), rect, PropListBackgroundBrush(pPropList));
    clrBackground = m_clrDlgBackground;
    return ZUVIGlobalData.barTextColor;
}

// Fills the column with the brush of the surrounding dialog and returns the colour for the expand
// box.
COLORREF CZUVIVisualManagerCarbon::OnFillPropListExpandBoxArea(CDC* pDC, CZUVIPropList* pPropList, CRect rect)
{
    if (!UsesThemeColors(pPropList))
        return CZUVIVisualManager2007::OnFillPropListExpandBoxArea(pDC, pPropList, rect);
    ::FillRect(pDC->GetSafeHdc(), rect, PropListBackgroundBrush(pPropList));
    return m_clrToolBarSeparatorLight;
}

COLORREF CZUVIVisualManagerCarbon::OnFillPropListExpandBoxAreaAlt(CDC* pDC, CZUVIPropList* pPropList, CRect rect)
{
    // Under the style the alternative area is handed to the normal one, so a change to
    // OnFillPropListExpandBoxArea alters both. Outside it the two keep their separate base
    // drawings.
    return UsesThemeColors(pPropList) ? OnFillPropListExpandBoxArea(pDC, pPropList, rect)
                                      : CZUVIVisualManager2007::OnFillPropListExpandBoxAreaAlt(pDC, pPropList, rect);
}

// --- edits, buttons and sliders -------------------------------------------------------------------

void CZUVIVisualManagerCarbon::OnDrawControlBorder(CDC* pDC, CRect rect, CWnd* pWnd, BOOL bGlass)
{
    if (!IsStyleInForce())
    {
        CZUVIVisualManager2003::OnDrawControlBorder(pDC, rect, pWnd, bGlass);
        return;
    }
    // On glass the outline alone, drawn with its alpha.
    if (bGlass)
    {
        // kNoColor as the fill leaves the inside of the rectangle untouched.
        CZUVIDrawManager(*pDC).DrawRect(rect, kNoColor, m_clrToolBarSeparatorLight);
        return;
    }
    // Two nested one-pixel frames: the same colour for both Draw3dRect sides gives a flat line
    // instead of a raised one. For a rectangle 0,0,100,20 the outer frame runs along its edge and
    // the window-coloured one along 1,1,99,19, separating the border from the contents.
    pDC->Draw3dRect(rect, m_clrToolBarSeparatorLight, m_clrToolBarSeparatorLight);
    rect.DeflateRect(1, 1);
    pDC->Draw3dRect(rect, ZUVIGlobalData.windowColor, ZUVIGlobalData.windowColor);
}

HBRUSH CZUVIVisualManagerCarbon::GetEditBackgroundBrush(CZUVIEdit* pEdit)
{
    // Only an existing, disabled edit gets the light brush; a null edit or one without a window
    // goes to the base class. GetSafeHandle does not detach the brush, so it still belongs to the
    // global data and the caller must not delete it.
    if (IsStyleInForce() && pEdit != nullptr && pEdit->GetSafeHwnd() != nullptr && !pEdit->IsWindowEnabled())
        return static_cast<HBRUSH>(ZUVIGlobalData.lightBrush.GetSafeHandle());
    return CZUVIVisualManager2007::GetEditBackgroundBrush(pEdit);
}

BOOL CZUVIVisualManagerCarbon::OnDrawPushButton(CDC* pDC, CRect rect, CZUVIButton* pButton, COLORREF& clrText)
{
    // The base class draws first because it also receives clrText; setting the Carbon colours
    // before this call would let it overwrite them.
    const BOOL bDrawn = CZUVIVisualManager2007::OnDrawPushButton(pDC, rect, pButton, clrText);
    if (!IsStyleInForce())
        return bDrawn;
    // The normal text colour is set ahead of the window test, so a null button or one without a
    // window still leaves with a valid Carbon colour.
    clrText = m_clrRibbonPanelBtnText;
    if (pButton == nullptr || pButton->GetSafeHwnd() == nullptr)
        return bDrawn;
    // Disabled is tested first, so a disabled default button gets the disabled colour and not the
    // highlighted one.
    if (!pButton->IsWindowEnabled())
        clrText = m_clrRibbonPanelBtnTextDisabled;
    else if (CWnd::GetFocus() == pButton || pButton->IsDefaultButton())
        clrText = m_clrRibbonPanelBtnTextHighlighted;
    return bDrawn;
}

// Under the style the order of the tests decides: disabled, then default, then the link colours
// for the remaining buttons. A disabled default button therefore shows the disabled colour, and
// bPressed has no influence.
COLORREF CZUVIVisualManagerCarbon::GetButtonTextColor(CZUVIButton* pButton, BOOL bHot, BOOL bPressed)
{
    if (!IsStyleInForce() || pButton == nullptr || !pButton->IsVisualManagerStyle())
        return CZUVIVisualManager2003::GetButtonTextColor(pButton, bHot, bPressed);
    if (pButton->GetSafeHwnd() != nullptr && !pButton->IsWindowEnabled())
        return m_clrToolBarBtnTextDisabled;
    if (pButton->IsDefaultButton())
        return m_clrRibbonPanelBtnText;
    return LinkOrHotLight(bHot ? m_clrLinkHotText : m_clrLinkText);
}

BOOL CZUVIVisualManagerCarbon::OnDrawBrowseButton(CDC* pDC, CRect rect, CZUVIEdit* pEdit, int nState, COLORREF& clrText)
{
    // A null edit is let through to the Carbon path; an existing edit has to have asked for the
    // visual manager's style.
    if (!IsStyleInForce() || (pEdit != nullptr && !pEdit->IsVisualManagerStyle()))
        return CZUVIVisualManager2003::OnDrawBrowseButton(pDC, rect, pEdit, nState, clrText);
    // The 2007 drawing may set clrText, so the override follows it. A disabled or missing edit
    // keeps whatever colour that drawing left.
    CZUVIVisualManager2007::OnDrawBrowseButton(pDC, rect, pEdit, nState, clrText);
    if (pEdit != nullptr && pEdit->GetSafeHwnd() != nullptr && pEdit->IsWindowEnabled())
        clrText = ZUVIGlobalData.barDarkShadowColor;
    return TRUE;
}

COLORREF CZUVIVisualManagerCarbon::GetStateButtonTextColor(CZUVIStateButton* pButton)
{
    if (!IsStyleInForce() || pButton == nullptr)
        return CZUVIVisualManager2007::GetStateButtonTextColor(pButton);
    // Highlighted and pressed count alike, and the disabled flag then picks the pair: a disabled
    // button is gray when marked and in the disabled toolbar colour when not; an enabled one is in
    // the highlighted or the plain toolbar text colour.
    const BOOL bMarked = pButton->m_bHighlighted || pButton->m_bPressed;
    if (pButton->m_bDisabled)
        return bMarked ? ZUVIGlobalData.grayTextColor : m_clrToolBarBtnTextDisabled;
    return bMarked ? m_clrToolBarBtnTextHighlighted : m_clrToolBarBtnText;
}

void CZUVIVisualManagerCarbon::OnDrawSliderCtrlTic(CDC* pDC, CZUVISliderCtrl* pSlider, CRect rect, BOOL bStrong)
{
    if (!IsStyleInForce())
    {
        CZUVIVisualManager2007::OnDrawSliderCtrlTic(pDC, pSlider, rect, bStrong);
        return;
    }
    // A slider that is null or has no window counts as enabled, so its tics get the highlight
    // colour. bStrong makes no difference here.
    const BOOL bDisabled = pSlider != nullptr && pSlider->GetSafeHwnd() != nullptr && !pSlider->IsWindowEnabled();
    CZUVIDrawManager(*pDC).DrawRect(rect, kNoColor,
                                    bDisabled ? ZUVIGlobalData.barShadowColor : ZUVIGlobalData.barHighlightColor);
}

// --- gauges ---------------------------------------------------------------------------------------

void CZUVIVisualManagerCarbon::GetCircularGaugeColors(CZUVICircularGaugeColors& colors)
{
    // The base class fills the whole colour set first; afterwards the face brush alone is
    // replaced, so the other gauge colours stay those of the 2007 style. The linear gauge works
    // the same way.
    CZUVIVisualManager2007::GetCircularGaugeColors(colors);
    if (IsStyleInForce())
        SetGaugeFill(colors.m_brFill);
}

void CZUVIVisualManagerCarbon::GetLinearGaugeColors(CZUVILinearGaugeColors& colors)
{
    CZUVIVisualManager2007::GetLinearGaugeColors(colors);
    if (IsStyleInForce())
        SetGaugeFill(colors.m_brFill);
}

// A radial light on the dialog face. The Carbon document gives no dialog colour, which leaves the
// colour "none" and the dialogs on the black scheme's brush; the face then comes from that brush.
void CZUVIVisualManagerCarbon::SetGaugeFill(CZUVIBrush& fill) const
{
    COLORREF clrFace = m_clrDlgBackground;
    LOGBRUSH face{};
    // The handle is tested before GetLogBrush because that call needs an existing brush, and
    // lbColor is read only once the call has succeeded.
    if (clrFace == kNoColor && m_brDlgBackground.GetSafeHandle() != nullptr && m_brDlgBackground.GetLogBrush(&face))
        clrFace = face.lbColor;
    // The second colour is derived from the first, so the light follows whichever face colour was
    // found above.
    fill.SetColors(CZUVIColor(clrFace), CZUVIColor(CZUVIDrawManager::ColorMakeLighter(clrFace, 0.5)), kGaugeRadial);
}

// --- ribbon ---------------------------------------------------------------------------------------

COLORREF CZUVIVisualManagerCarbon::OnFillRibbonArea(CDC* pDC, CRect rect)
{
    if (!IsStyleInForce())
        return CZUVIVisualManager2007::OnFillRibbonArea(pDC, rect);
    // The result is the text colour for whatever is drawn on the filled area.
    CZUVIDrawManager(*pDC).FillGradient(rect, m_clrMenuGutterDark, m_clrMenuGutterLight, TRUE, 35);
    return m_clrRibbonPanelBtnText;
}

COLORREF CZUVIVisualManagerCarbon::OnDrawRibbonPanel(CDC* pDC, CZUVIRibbonPanel* pPanel, CRect rect, CRect captionRect)
{
    if (!IsStyleInForce())
        return CZUVIVisualManager2007::OnDrawRibbonPanel(pDC, pPanel, rect, captionRect);
    // On a backstage panel nothing is painted and kNoColor is returned, which leaves the area as
    // the caller had it.
    if (pPanel != nullptr && pPanel->IsBackstage())
        return kNoColor;
    const COLORREF clrText = CZUVIVisualManager2007::OnDrawRibbonPanel(pDC, pPanel, rect, captionRect);
    // The main panel is drawn by the base class like the others, but its text colour is replaced
    // by the toolbar's.
    return pPanel != nullptr && pPanel->IsMainPanel() ? m_clrToolBarBtnText : clrText;
}

COLORREF CZUVIVisualManagerCarbon::OnFillRibbonButton(CDC* pDC, CZUVIBaseRibbonElement* pElement)
{
    // The base call does the actual filling, so it has to run before any early return; the code
    // after it merely chooses the text colour.
    const COLORREF clrText = CZUVIVisualManager2007::OnFillRibbonButton(pDC, pElement);
    if (!IsStyleInForce() || pElement == nullptr)
        return clrText;
    // Highlighting counts only on an enabled element, while focus counts on a disabled one too.
    // Both win over the status bar colour below.
    if ((pElement->IsHighlighted() && !pElement->IsDisabled()) || pElement->IsFocused())
        return m_clrToolBarBtnTextHighlighted;
    return pElement->IsOnStatusBar() ? m_clrStatusBarText : clrText;
}

COLORREF CZUVIVisualManagerCarbon::OnFillRibbonMainPanelButton(CDC* pDC, CZUVIRibbonButton* pButton)
{
    const COLORREF clrText = CZUVIVisualManager2007::OnFillRibbonMainPanelButton(pDC, pButton);
    // Only the resting, enabled button is changed; a highlighted or disabled one keeps the text
    // colour that belongs to the base class's fill.
    if (IsStyleInForce() && pButton != nullptr && !pButton->IsHighlighted() && !pButton->IsDisabled())
        return ZUVIGlobalData.buttonTextColor;
    return clrText;
}
