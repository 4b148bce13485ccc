// The Visual Studio 2019 blue palette's edit-like controls and lists: selections in the palette's
// light blue with bar text instead of the accent, and the warm combo drop button.

#include "uilib/themes/vs2012/ZUVIVisualManagerVS2012.h"

#include "uilib/bars/buttons/ZUVIToolbarComboBoxButton.h"
#include "uilib/controls/propgrid/ZUVIPropList.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/drawing/theme/ZUVIMenuGlyphSet.h"
#include "uilib/drawing/theme/ZUVIThemeDrawing.h"

namespace
{
// While IsBlueLook holds, the drawing and colour hooks here answer from the blue palette;
// otherwise they pass their arguments unchanged to CZUVIVisualManagerVS2013. List controls and
// trees ask for background and text through separate hooks, so a change to one of the pair has to
// be matched in the other to keep the text readable. The fill hooks paint the rectangle first and
// then answer the text colour to use on it, or kNoColor when they name none.
BOOL IsPropListInThemeLook(const CZUVIPropList* pPropList)
{
    return pPropList != nullptr && pPropList->IsVisualManagerStyle();
}

// DYNAMIC_DOWNCAST answers null both for a null button and for a button of another class, so
// either case counts as an ordinary toolbar combo and gets the blue drawing.
BOOL StandsInForDialogOrRibbonCombo(CZUVIToolbarButton* pButton)
{
    const auto* pCombo = DYNAMIC_DOWNCAST(CZUVIToolbarComboBoxButton, pButton);
    return pCombo != nullptr && (pCombo->IsControlCombo() || pCombo->IsRibbonCombo());
}
}  // namespace

BOOL CZUVIVisualManagerVS2019::IsBlueLook() const
{
    return IsRich() && m_Style == Blue;
}

void CZUVIVisualManagerVS2019::OnDrawComboDropButton(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bDropped,
                                                     BOOL bHighlighted, CZUVIToolbarButton* pButton)
{
    // A palette without a hot border colour cannot draw the separating edge below, so it falls
    // back together with dialog and ribbon combos.
    if (!IsBlueLook() || m_clrComboHotBorder == kNoColor || StandsInForDialogOrRibbonCombo(pButton))
    {
        CZUVIVisualManagerVS2013::OnDrawComboDropButton(pDC, rect, bDisabled, bDropped, bHighlighted, pButton);
        return;
    }
    if (bDisabled)
    {
        pDC->FillRect(rect, &ZUVIGlobalData.barFaceBrush);
        CZUVIMenuGlyphSet::Draw(pDC, CZUVIMenuGlyphSet::ArrowDown, rect, GlyphDisabledOnLight);
        return;
    }
    // The fill colour is kept in a variable because the arrow's variant is chosen from it further
    // down.
    COLORREF clrFill = m_clrComboItemArea;
    if (bDropped || bHighlighted)
    {
        // Dropped wins when the button is both dropped and highlighted.
        clrFill = bDropped ? RGB(252, 216, 159) : RGB(253, 226, 180);
        // The lit fill grows by a pixel at the top, right and bottom but not at the left: (100, 2,
        // 114, 20) becomes (100, 1, 115, 21).
        rect.InflateRect(0, 1, 1, 1);
    }
    pDC->FillSolidRect(rect, clrFill);
    CZUVIMenuGlyphSet::Draw(pDC, CZUVIMenuGlyphSet::ArrowDown, rect,
                            CZUVIMenuGlyphSet::GetVariantForColor(clrFill, TRUE));
    // The one-pixel left edge goes on after the fill, which would otherwise cover it, and it uses
    // the enlarged height.
    if (bDropped || bHighlighted)
        pDC->FillSolidRect(rect.left, rect.top, 1, rect.Height(), m_clrComboHotBorder);
}

COLORREF CZUVIVisualManagerVS2019::OnFillListBoxItem(CDC* pDC, CZUVIListBox* pListBox, int nIndex, CRect rect,
                                                     BOOL bFocused, BOOL bSelected)
{
    if (!IsBlueLook())
        return CZUVIVisualManagerVS2013::OnFillListBoxItem(pDC, pListBox, nIndex, rect, bFocused, bSelected);
    // A selected row gets the light blue unless it is a disabled check list item; that one, like a
    // row with focus alone, gets the bar face. A row with neither flag is not painted at all.
    if (bSelected && !IsDisabledCheckListItem(pListBox, nIndex))
        pDC->FillSolidRect(rect, m_clrHighlightMenuItem);
    else if (bSelected || bFocused)
        pDC->FillRect(rect, &ZUVIGlobalData.barFaceBrush);
    return kNoColor;
}

COLORREF CZUVIVisualManagerVS2019::OnFillComboBoxItem(CDC* pDC, CZUVIComboBox* pComboBox, int nIndex, CRect rect,
                                                      BOOL bHighlighted, BOOL bSelected)
{
    if (!IsBlueLook())
        return CZUVIVisualManagerVS2013::OnFillComboBoxItem(pDC, pComboBox, nIndex, rect, bHighlighted, bSelected);
    // Unlike the list box hook, this one fills plain rows too, so every combo row is repainted in
    // blue mode.
    if (bSelected || bHighlighted)
        pDC->FillSolidRect(rect, m_clrHighlightMenuItem);
    else
        pDC->FillRect(rect, &m_brControlBack);
    return ZUVIGlobalData.barTextColor;
}

COLORREF CZUVIVisualManagerVS2019::GetListControlItemBkColor(CZUVIListCtrl* pListCtrl, BOOL bFocused, BOOL bDisabled)
{
    if (!IsBlueLook())
        return CZUVIVisualManagerVS2013::GetListControlItemBkColor(pListCtrl, bFocused, bDisabled);
    // An unfocused item gets the bar face instead of the blue; bDisabled plays no part here.
    return bFocused ? m_clrHighlightMenuItem : ZUVIGlobalData.barFaceColor;
}

COLORREF CZUVIVisualManagerVS2019::GetListControlItemTextColor(CZUVIListCtrl* pListCtrl, BOOL bFocused, BOOL bDisabled)
{
    if (!IsBlueLook())
        return CZUVIVisualManagerVS2013::GetListControlItemTextColor(pListCtrl, bFocused, bDisabled);
    return ZUVIGlobalData.barTextColor;
}

COLORREF CZUVIVisualManagerVS2019::GetTreeControlBkColor(CZUVITreeCtrl* pTreeCtrl, BOOL bSelected, BOOL bFocused,
                                                         BOOL bDisabled)
{
    if (!IsBlueLook())
        return CZUVIVisualManagerVS2013::GetTreeControlBkColor(pTreeCtrl, bSelected, bFocused, bDisabled);
    // Focus matters only for a selected item, so an unselected one gets the control back colour
    // even when bFocused is set.
    if (!bSelected)
        return m_clrControlBack;
    return bFocused ? m_clrHighlightMenuItem : ZUVIGlobalData.barFaceColor;
}

COLORREF CZUVIVisualManagerVS2019::GetTreeControlTextColor(CZUVITreeCtrl* pTreeCtrl, BOOL bSelected, BOOL bFocused,
                                                           BOOL bDisabled)
{
    // Unselected items take the base class's text colour although their background comes from this
    // class.
    if (!IsBlueLook() || !bSelected)
        return CZUVIVisualManagerVS2013::GetTreeControlTextColor(pTreeCtrl, bSelected, bFocused, bDisabled);
    return ZUVIGlobalData.barTextColor;
}

COLORREF CZUVIVisualManagerVS2019::OnFillPropListDescriptionArea(CDC* pDC, CZUVIPropList* pPropList, CRect rect,
                                                                 COLORREF& clrBackground)
{
    if (!IsBlueLook() || !IsPropListInThemeLook(pPropList))
        return CZUVIVisualManagerVS2013::OnFillPropListDescriptionArea(pDC, pPropList, rect, clrBackground);
    pDC->FillRect(rect, &m_brControlBack);
    // The caller learns the background through this reference, so it has to name the same colour
    // as the brush just used.
    clrBackground = m_clrControlBack;
    return ZUVIGlobalData.barTextColor;
}

COLORREF CZUVIVisualManagerVS2019::OnFillPropListSelectedItem(CDC* pDC, CZUVIProp* pProp, CZUVIPropList* pPropList,
                                                              CRect rect, BOOL bFocused)
{
    // Only a focused selection is blue; an unfocused one goes to the base class.
    if (!IsBlueLook() || !bFocused || !IsPropListInThemeLook(pPropList))
        return CZUVIVisualManagerVS2013::OnFillPropListSelectedItem(pDC, pProp, pPropList, rect, bFocused);
    pDC->FillSolidRect(rect, m_clrHighlightMenuItem);
    // The null test comes first, so a missing property counts as enabled and IsEnabled is not
    // called on it.
    return pProp == nullptr || pProp->IsEnabled() ? ZUVIGlobalData.barTextColor : m_clrTextDisabled;
}
