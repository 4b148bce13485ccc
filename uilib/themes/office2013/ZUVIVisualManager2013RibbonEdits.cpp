// The Office 2016 ribbon's edits and combo boxes: those in the tab row stand on the coloured caption
// and take its fills, with texts, prompts and drop-down arrows that read on it.

#include "uilib/themes/office2013/ZUVIVisualManager2013.h"

#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/drawing/theme/ZUVIMenuGlyphSet.h"
#include "uilib/ribbon/bar/ZUVIRibbonBar.h"
#include "uilib/ribbon/edits/ZUVIRibbonEdit.h"
#include "uilib/ribbon/edits/ZUVIRibbonEditCtrl.h"

namespace
{
constexpr COLORREF kTabRowEditDarkText = RGB(10, 10, 10);
constexpr COLORREF kTabRowEditLightText = RGB(255, 255, 255);

BOOL IsRibbonInDialog(const CZUVIBaseRibbonElement& element)
{
    const CZUVIRibbonBar* pBar = element.GetParentRibbonBar();
    return pBar != nullptr && pBar->IsInDialog();
}
}  // namespace

// Null tells the callers to use the 2013 colours. It covers three cases: no control, a caption
// that is not coloured, and an edit outside the tab row. Otherwise the result points to the
// control's owner element, which the caller does not own.
const CZUVIBaseRibbonElement* CZUVIVisualManager2016::TabRowEditOf(CZUVIRibbonEditCtrl* pEdit)
{
    if (pEdit == nullptr || !IsRibbonColoredCaption())
        return nullptr;
    const CZUVIBaseRibbonElement& element = pEdit->GetOwnerRibbonEdit();
    return element.IsTabRowElement() ? &element : nullptr;
}

// Applies the same conditions as TabRowEditOf to drop-down buttons, which arrive as ribbon
// elements rather than edit controls.
BOOL CZUVIVisualManager2016::IsTabRowCombo(const CZUVIBaseRibbonElement* pComboBox)
{
    return pComboBox != nullptr && pComboBox->IsTabRowElement() && IsRibbonColoredCaption();
}

COLORREF CZUVIVisualManager2016::GetRibbonEditBackgroundColor(CZUVIRibbonEditCtrl* pEdit, BOOL bHighlighted,
                                                              BOOL bDisabled, BOOL bFocusedOrReadOnly)
{
    const CZUVIBaseRibbonElement* pElement = TabRowEditOf(pEdit);
    if (pElement == nullptr)
        return CZUVIVisualManager2013::GetRibbonEditBackgroundColor(pEdit, bHighlighted, bDisabled, bFocusedOrReadOnly);
    // Focus lights the edit even when it is disabled, while highlighting needs it enabled. A
    // read-only edit is not lit for that reason alone, as bFocusedOrReadOnly is passed only to the
    // base class.
    const BOOL bLit = pElement->IsFocused() || (bHighlighted && !bDisabled);
    return bLit ? m_clrCaptionButtonPressed : m_clrCaptionBack;
}

// The edits of the tab row read on the caption colour; the others on the bar.
COLORREF CZUVIVisualManager2016::GetRibbonEditTextColor(CZUVIRibbonEditCtrl* pEdit, BOOL bHighlighted, BOOL bDisabled)
{
    // The text colour can be requested without a control; that counts as on the caption only in
    // Colorful with the toolbar on top.
    const BOOL bOnCaption = pEdit != nullptr || (m_Style == Colorful && m_bQuickAccessToolbarOnTop);
    if (!IsRibbonColoredCaption() || !bOnCaption)
        return CZUVIVisualManager2013::GetRibbonEditTextColor(pEdit, bHighlighted, bDisabled);
    // Disabled text is settled before the position is looked up, so it is the same in and out of
    // the tab row.
    if (bDisabled)
        return m_clrTextDisabled;
    const CZUVIBaseRibbonElement* pElement = TabRowEditOf(pEdit);
    if (pElement == nullptr)
        return ZUVIGlobalData.barTextColor;
    if (m_Style != Colorful)
        return kTabRowEditLightText;
    if (m_bIsAccentLight)
        return kTabRowEditDarkText;
    // Reached only in Colorful with a dark accent. In a dialog the tab row is not filled with the
    // caption's colour, so white text gives way to the bar's.
    return IsRibbonInDialog(*pElement) ? ZUVIGlobalData.barTextColor : kTabRowEditLightText;
}

COLORREF CZUVIVisualManager2016::GetRibbonEditBorderColor(CZUVIRibbonEditCtrl* pEdit)
{
    const CZUVIBaseRibbonElement* pElement = TabRowEditOf(pEdit);
    if (pElement == nullptr)
        return CZUVIVisualManager2013::GetRibbonEditBorderColor(pEdit);
    // A light accent in Colorful, or a ribbon in a dialog in whichever style, gives the dark grey
    // border; all other tab-row edits get the light one.
    const BOOL bDarkText = (m_Style == Colorful && m_bIsAccentLight) || IsRibbonInDialog(*pElement);
    return bDarkText ? RGB(62, 62, 62) : RGB(192, 192, 192);
}

void CZUVIVisualManager2016::OnDrawRibbonComboDropButton(CDC* pDC, CZUVIBaseRibbonElement* pComboBox, CRect rect,
                                                         BOOL bDisabled, BOOL bDropped, BOOL bHighlighted)
{
    if (!IsTabRowCombo(pComboBox))
    {
        CZUVIVisualManager2013::OnDrawRibbonComboDropButton(pDC, pComboBox, rect, bDisabled, bDropped, bHighlighted);
        return;
    }
    // Dropped down wins over highlighted, and the resting state is filled too, so the button never
    // keeps an earlier state's colour.
    CBrush* pFill = bDropped ? &m_brCaptionButtonPressed : bHighlighted ? &m_brCaptionButtonHot : &m_brCaptionBack;
    pDC->FillRect(rect, pFill);
    LOGBRUSH fill{};
    // The arrow's variant is derived from the brush just used, so it follows the fill from state
    // to state. A disabled arrow skips this and is white.
    pFill->GetLogBrush(&fill);
    const int nVariant = bDisabled ? kWhiteGlyph : CZUVIMenuGlyphSet::GetVariantForColor(fill.lbColor, TRUE);
    CZUVIMenuGlyphSet::Draw(pDC, CZUVIMenuGlyphSet::ArrowDown, rect, nVariant);
}

COLORREF CZUVIVisualManager2016::GetRibbonComboDropButtonColor(CZUVIBaseRibbonElement* pComboBox, BOOL bDisabled,
                                                               BOOL bHighlighted)
{
    if (!IsTabRowCombo(pComboBox) || bDisabled)
        return CZUVIVisualManager2013::GetRibbonComboDropButtonColor(pComboBox, bDisabled, bHighlighted);
    // Highlighting softens the arrow's contrast: near black goes from 10 to 70 here, and white
    // from 255 to 192 in the last case.
    if (m_Style == Colorful && m_bIsAccentLight)
        return bHighlighted ? RGB(70, 70, 70) : kTabRowEditDarkText;
    if (m_Style == Colorful && IsRibbonInDialog(*pComboBox))
        return bHighlighted ? GetLightGrayTextColor() : ZUVIGlobalData.barTextColor;
    return bHighlighted ? RGB(192, 192, 192) : kTabRowEditLightText;
}
