// The colours that keep controls readable on Carbon's dark faces: list and property-list colours,
// link colours, the grid's fixed darker scales and borders, and push buttons without focus frames.

#include "uilib/themes/ZUVIVisualManagerCarbon.h"

#include "uilib/controls/ZUVIPropList.h"
#include "uilib/core/ZUVIGlobalData.h"
#include "uilib/drawing/ZUVIDrawManager.h"

namespace
{
// The dark green starts the data bar's gradient and also frames it.
constexpr COLORREF kDataBarDark = RGB(44, 116, 69);
constexpr COLORREF kDataBarLight = RGB(60, 160, 95);
constexpr COLORREF kSelectionBorder = RGB(197, 197, 197);

// -1 takes the hot-light hover colour; the "not set" sentinel is passed on as it is.
COLORREF LinkOrHotLight(COLORREF color)
{
    return color == kNoColor ? ZUVIGlobalData.hotLightHoverColor : color;
}
}  // namespace

// Gate for the property-list colours below: the style must be in force and the list must have
// opted in to the visual manager's look. A null list fails the test, so the getters can pass their
// pointer on unchecked.
BOOL CZUVIVisualManagerCarbon::UsesThemeColors(CZUVIPropList* pPropList) const
{
    return IsStyleInForce() && pPropList != nullptr && pPropList->IsVisualManagerStyle();
}

COLORREF CZUVIVisualManagerCarbon::GetListControlBkColor(CZUVIListCtrl* pListCtrl)
{
    return IsStyleInForce() ? m_clrToolBarSeparatorLight : CZUVIVisualManager2007::GetListControlBkColor(pListCtrl);
}

COLORREF CZUVIVisualManagerCarbon::GetPropListGroupColor(CZUVIPropList* pPropList)
{
    // Group rows are a tenth darker than the light toolbar gradient colour. The fallback names the
    // 2003 manager directly, so an override in the 2007 manager would be bypassed; the disabled
    // and command text colours fall back to the 2007 manager instead.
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

COLORREF CZUVIVisualManagerCarbon::GetPropListGroupTextColor(CZUVIPropList* pPropList)
{
    // Without theme colours this answers kNoColor and does not ask a base class, unlike the other
    // property-list getters.
    return UsesThemeColors(pPropList) ? ZUVIGlobalData.barTextColor : kNoColor;
}

COLORREF CZUVIVisualManagerCarbon::GetPropListCommandTextColor(CZUVIPropList* pPropList)
{
    if (!UsesThemeColors(pPropList))
        return CZUVIVisualManager2007::GetPropListCommandTextColor(pPropList);
    // The sentinel tested here is kColorNotSet, while the link colours test kNoColor. The two are
    // not interchangeable: an action text colour of kNoColor would be returned as it is.
    return m_clrActionText == kColorNotSet ? ZUVIGlobalData.hotLightColor : m_clrActionText;
}

// The load flag is not asked: the link colours apply in any rich-colour display.
COLORREF CZUVIVisualManagerCarbon::GetPopupWindowLinkTextColor(CZUVIPopupWindow* pPopupWnd, BOOL bHover)
{
    if (!IsRichColor())
        return CZUVIVisualManager2007::GetPopupWindowLinkTextColor(pPopupWnd, bHover);
    // Hover and normal links share one fallback, so a missing normal colour also becomes the hover
    // shade of the hot light.
    return LinkOrHotLight(bHover ? m_clrLinkHotText : m_clrLinkText);
}

void CZUVIVisualManagerCarbon::OnFillTextEditorOutlineMargin(CDC* pDC, CZUVITextEditCtrl*, CRect rect)
{
    // Painted with the button face brush whether or not the style is in force.
    pDC->FillRect(rect, &ZUVIGlobalData.buttonFaceBrush);
}

// --- grid -----------------------------------------------------------------------------------------

void CZUVIVisualManagerCarbon::OnDrawGridDataBar(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect)
{
    if (!IsStyleInForce())
    {
        CZUVIVisualManager2007::OnDrawGridDataBar(pGrid, pDC, rect);
        return;
    }
    CZUVIDrawManager(*pDC).FillGradient(rect, kDataBarDark, kDataBarLight, FALSE);
    // The frame follows the gradient because it is drawn over the bar's outer pixels.
    pDC->Draw3dRect(rect, kDataBarDark, kDataBarDark);
}

void CZUVIVisualManagerCarbon::GetGridColorScaleColors(CZUVIGridCtrl* pGrid, COLORREF& clrLow, COLORREF& clrMiddle,
                                                       COLORREF& clrHigh)
{
    if (!IsStyleInForce())
    {
        CZUVIVisualManager2007::GetGridColorScaleColors(pGrid, clrLow, clrMiddle, clrHigh);
        return;
    }
    // Dark red, amber and dark green replace the base scale. All three outputs are set here, so
    // the caller's values do not survive.
    clrLow = RGB(50, 0, 0);
    clrMiddle = RGB(174, 112, 0);
    clrHigh = RGB(0, 100, 0);
}

COLORREF CZUVIVisualManagerCarbon::GetGridSelectionBorderColor(CZUVIGridCtrl* pGrid)
{
    return IsStyleInForce() ? kSelectionBorder : CZUVIVisualManager2007::GetGridSelectionBorderColor(pGrid);
}

COLORREF CZUVIVisualManagerCarbon::GetGridPopupBorderColor(CWnd* pWnd)
{
    // Grid popups get a plain black border while the style is in force.
    return IsStyleInForce() ? RGB(0, 0, 0) : CZUVIVisualManager2007::GetGridPopupBorderColor(pWnd);
}

COLORREF CZUVIVisualManagerCarbon::GetItemTextColorByState(BOOL bState)
{
    // bState matters only to the base class; with the style in force both states share the bar
    // text colour.
    return IsStyleInForce() ? ZUVIGlobalData.barTextColor : CZUVIVisualManager2007::GetItemTextColorByState(bState);
}

// --- buttons --------------------------------------------------------------------------------------

BOOL CZUVIVisualManagerCarbon::IsButtonTransparentBackground()
{
    // Answered without asking whether the style is in force, as is the focus frame below, so both
    // hold even when the colours fall back to the base class.
    return TRUE;
}

BOOL CZUVIVisualManagerCarbon::IsButtonFocusRectShown()
{
    return FALSE;
}
