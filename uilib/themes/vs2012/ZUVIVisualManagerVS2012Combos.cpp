// Toolbar combo and edit boxes of the Visual Studio 2012 family, and the text of drop-down list
// combo boxes: one-pixel borders in the control border colour, the edit area in the palette's item
// colour, prompt links in the accent.

#include "uilib/themes/vs2012/ZUVIVisualManagerVS2012.h"

#include "uilib/bars/buttons/ZUVIToolbarComboBoxButton.h"
#include "uilib/bars/buttons/ZUVIToolbarEditBoxButton.h"
#include "uilib/controls/edits/ZUVIComboBox.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/drawing/theme/ZUVIThemeDrawing.h"

namespace
{
void FrameComboBox(CDC* pDC, const CRect& rect, COLORREF color)
{
    // Passing the same colour for both edge pairs turns the 3D rectangle into a flat frame and
    // leaves the interior untouched.
    pDC->Draw3dRect(rect, color, color);
}

BOOL StandsInForDialogCombo(CZUVIToolbarButton* pButton)
{
    // DYNAMIC_DOWNCAST gives null for a null button as well as for one of another class, so both
    // answer FALSE here.
    const auto* pCombo = DYNAMIC_DOWNCAST(CZUVIToolbarComboBoxButton, pButton);
    return pCombo != nullptr && pCombo->IsControlCombo();
}
}  // namespace

void CZUVIVisualManagerVS2012::OnDrawComboBorder(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bDropped, BOOL bHighlighted,
                                                 CZUVIToolbarButton* pButton)
{
    if (!IsRich() || m_Style == Blue || ThemeDraw::OnGlass())
    {
        CZUVIVisualManagerVS2010::OnDrawComboBorder(pDC, rect, bDisabled, bDropped, bHighlighted, pButton);
        return;
    }
    const CZUVIGlobalData& g = ZUVIGlobalData;
    // The disabled colour depends on the theme, and the highlighted and dropped flags play no part
    // in this version of the border.
    const COLORREF clrDisabled = IsDarkTheme() ? g.barLightColor : g.barShadowColor;
    FrameComboBox(pDC, rect, bDisabled ? clrDisabled : m_clrControlBorder);
}

void CZUVIVisualManagerVS2013::OnDrawComboBorder(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bDropped, BOOL bHighlighted,
                                                 CZUVIToolbarButton* pButton)
{
    // Only the Light style is drawn here. Dark goes on to the 2012 override, which paints it, and
    // Blue passes through that one to the 2010 class.
    if (!IsRich() || m_Style != Light || ThemeDraw::OnGlass())
    {
        CZUVIVisualManagerVS2012::OnDrawComboBorder(pDC, rect, bDisabled, bDropped, bHighlighted, pButton);
        return;
    }
    COLORREF clrFrame = bHighlighted ? m_clrAccentText : m_clrControlBorder;
    // The disabled test comes last so that it wins over a highlight.
    if (bDisabled)
        clrFrame = ZUVIGlobalData.barShadowColor;
    FrameComboBox(pDC, rect, clrFrame);
}

void CZUVIVisualManagerVS2019::OnDrawComboBorder(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bDropped, BOOL bHighlighted,
                                                 CZUVIToolbarButton* pButton)
{
    // Without a hot border colour, marked by kNoColor, or for a button standing in for a dialog
    // combo, the Blue style falls back through the 2013 and 2012 overrides.
    if (!IsRich() || m_Style != Blue || m_clrComboHotBorder == kNoColor || StandsInForDialogCombo(pButton))
    {
        CZUVIVisualManagerVS2013::OnDrawComboBorder(pDC, rect, bDisabled, bDropped, bHighlighted, pButton);
        return;
    }
    // An open drop-down counts as hot even when the highlight flag is off, unlike in the 2013
    // override.
    COLORREF clrFrame = bHighlighted || bDropped ? m_clrComboHotBorder : m_clrControlBorder;
    if (bDisabled)
        clrFrame = ZUVIGlobalData.barShadowColor;
    FrameComboBox(pDC, rect, clrFrame);
}

void CZUVIVisualManagerVS2012::OnFillComboBoxItemArea(CDC* pDC, CRect rect, BOOL bHighlighted, BOOL bDisabled)
{
    if (!IsRich() || ThemeDraw::OnGlass())
    {
        // This calls the root manager directly, so the fills of the classes between are bypassed.
        CZUVIVisualManager::OnFillComboBoxItemArea(pDC, rect, bHighlighted, bDisabled);
        return;
    }
    // Blue ignores the highlight and keeps the plain item colour. Disabled is tested afterwards
    // and overrides either choice.
    COLORREF clrFill = bHighlighted && m_Style != Blue ? ZUVIGlobalData.barHighlightColor : m_clrComboItemArea;
    if (bDisabled)
        clrFill = m_clrEditBackDisabled;
    pDC->FillSolidRect(rect, clrFill);
}

void CZUVIVisualManagerVS2012::OnDrawEditBorder(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bHasBorder,
                                                CZUVIToolbarEditBoxButton* pEditBox)
{
    // With the flat look in a style other than Blue and off glass, nothing is drawn and the edit
    // box has no border.
    if (!CZUVIToolbarEditBoxButton::m_bFlatLook || m_Style == Blue || ThemeDraw::OnGlass())
        CZUVIVisualManagerVS2010::OnDrawEditBorder(pDC, rect, bDisabled, bHasBorder, pEditBox);
}

void CZUVIVisualManagerVS2012::GetEditPromptColors(COLORREF& clrPrompt, COLORREF& clrLink, CZUVIEdit* pEdit)
{
    // The base call supplies both colours; below, just the link is replaced, so clrPrompt keeps
    // the base value.
    CZUVIVisualManagerVS2010::GetEditPromptColors(clrPrompt, clrLink, pEdit);
    if (m_Style != Blue)
        clrLink = m_bIsAccentLight ? m_clrAccentText : m_clrAccentLight;
}

BOOL CZUVIVisualManagerVS2012::OnDrawComboBoxText(CDC* pDC, CZUVIComboBox* pComboBox)
{
    if (!IsRich() || pComboBox == nullptr || !::IsWindow(pComboBox->GetSafeHwnd()))
        return CZUVIVisualManagerVS2010::OnDrawComboBoxText(pDC, pComboBox);
    CString text;
    pComboBox->GetWindowText(text);
    CRect rect;
    pComboBox->GetClientRect(rect);
    const HWND hFocus = ::GetFocus();
    // Focus may sit in a child window of the combo box, so checking its own handle alone would
    // miss that case.
    const BOOL bFocused =
        hFocus != nullptr && (hFocus == pComboBox->GetSafeHwnd() || ::IsChild(pComboBox->GetSafeHwnd(), hFocus));

    // The fill must come before the text, or it would paint over it, and it also returns the text
    // colour. With nothing selected, CB_GETCURSEL yields CB_ERR, so the item index passed is -1.
    COLORREF clrText =
        OnFillComboBoxItem(pDC, pComboBox, int(pComboBox->SendMessage(CB_GETCURSEL)), rect, bFocused, bFocused);
    if (!pComboBox->IsWindowEnabled())
        clrText = m_clrTextDisabled;

    rect.left += 4;
    // Space for the drop button is kept free. With a client width of 120 and a scroll bar width of
    // 17, the text runs from 4 to 103.
    rect.right -= ::GetSystemMetrics(SM_CXVSCROLL);
    const auto hFont = reinterpret_cast<HFONT>(pComboBox->SendMessage(WM_GETFONT));
    CZUVIFontSelector font(*pDC, hFont != nullptr ? CFont::FromHandle(hFont) : nullptr, clrText, TRUE);
    // DT_NOPREFIX shows an ampersand in the text as it is instead of underlining the next
    // character.
    pDC->DrawText(text, rect, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    return TRUE;
}
