// The base look of property lists, splitters, inactive caption area, date-time button, colour sets, light-box button.

#include "uilib/drawing/ZUVIVisualManager.h"

#include "uilib/core/ZUVIGlobalData.h"
#include "uilib/drawing/ZUVIDrawManager.h"
#include "uilib/drawing/ZUVIMenuGlyphSet.h"

int CZUVIVisualManager::GetOptionalMetric()
{
    return 0;
}

COLORREF CZUVIVisualManager::OnFillPropListDescriptionArea(CDC* pDC, CZUVIPropList*, CRect rect, COLORREF& clrBackground)
{
    pDC->FillRect(rect, &ZUVIGlobalData.windowBrush);
    clrBackground = ZUVIGlobalData.barWindowColor;
    return ZUVIGlobalData.windowTextColor;
}

void CZUVIVisualManager::OnFillPropListCommandsArea(CDC* pDC, CZUVIPropList* pPropList, CRect rect)
{
    pDC->FillRect(rect, pPropList == nullptr ? &ZUVIGlobalData.barFaceBrush : &ZUVIGlobalData.buttonFaceBrush);
}

COLORREF CZUVIVisualManager::OnFillPropListSelectedItem(CDC* pDC, CZUVIProp*, CZUVIPropList*, CRect rect, BOOL bFocused)
{
    if (bFocused)
    {
        pDC->FillRect(rect, &ZUVIGlobalData.highlightBrush);
        return ZUVIGlobalData.highlightTextColor;
    }
    pDC->FillRect(rect, &ZUVIGlobalData.buttonFaceBrush);
    return ZUVIGlobalData.buttonTextColor;
}

COLORREF CZUVIVisualManager::GetPropListGroupColor(CZUVIPropList*)
{
    return ZUVIGlobalData.buttonFaceColor;
}

COLORREF CZUVIVisualManager::GetPropListLineColor(CZUVIPropList*)
{
    return ZUVIGlobalData.buttonDarkShadowColor;
}

COLORREF CZUVIVisualManager::GetPropListDisabledTextColor(CZUVIPropList*)
{
    return ZUVIGlobalData.grayTextColor;
}

COLORREF CZUVIVisualManager::GetPropListGroupTextColor(CZUVIPropList*)
{
    return kNoColor;
}

COLORREF CZUVIVisualManager::GetPropListCommandTextColor(CZUVIPropList*)
{
    return ZUVIGlobalData.hotLightColor;
}

void CZUVIVisualManager::OnDrawPropListComboButton(CDC*, CRect, CZUVIProp*, BOOL)
{
}

COLORREF CZUVIVisualManager::OnDrawPropListBrowseButton(CDC*, CRect, CZUVIPropList*, BOOL, BOOL, BOOL, BOOL)
{
    return ZUVIGlobalData.grayTextColor;
}

COLORREF CZUVIVisualManager::OnFillPropListExpandBoxArea(CDC* pDC, CZUVIPropList*, CRect rect)
{
    pDC->FillRect(rect, &ZUVIGlobalData.buttonFaceBrush);
    return ZUVIGlobalData.buttonShadowColor;
}

COLORREF CZUVIVisualManager::OnFillPropListExpandBoxAreaAlt(CDC* pDC, CZUVIPropList* pPropList, CRect rect)
{
    return OnFillPropListExpandBoxArea(pDC, pPropList, rect);
}

void CZUVIVisualManager::OnDrawPropListExpandBox(CDC* pDC, CZUVIPropList* pPropList, CRect rect)
{
    OnFillPropListExpandBoxArea(pDC, pPropList, rect);
    rect.DeflateRect(2, 2);
    CZUVIDrawManager dm(*pDC);
    dm.DrawEllipse(rect, ZUVIGlobalData.barWindowColor, ZUVIGlobalData.highlightColor);
    COLORREF ink = GetPropListDisabledTextColor(pPropList);
    if (ink == kNoColor)
        ink = ZUVIGlobalData.grayTextColor;
    const int x = rect.CenterPoint().x;
    dm.DrawLine(x, rect.top + 3, x, rect.top + 4, ink);
    if (rect.Height() > 10)
        dm.DrawLine(x, rect.top + 6, x, rect.bottom - 3, ink);
}

void CZUVIVisualManager::OnDrawSplitterBorder(CDC* pDC, CZUVISplitterWnd*, CRect rect)
{
    pDC->Draw3dRect(rect, ZUVIGlobalData.barShadowColor, ZUVIGlobalData.barHighlightColor);
    rect.DeflateRect(1, 1);
    pDC->Draw3dRect(rect, ZUVIGlobalData.barFaceColor, ZUVIGlobalData.barFaceColor);
}

void CZUVIVisualManager::OnDrawSplitterBox(CDC* pDC, CZUVISplitterWnd*, CRect rect)
{
    pDC->Draw3dRect(rect, ZUVIGlobalData.barFaceColor, ZUVIGlobalData.barShadowColor);
}

void CZUVIVisualManager::OnDrawSplitterBar(CDC* pDC, CZUVISplitterWnd* pSplitter, CRect& rect)
{
    OnFillSplitterBackground(pDC, pSplitter, rect);
    rect.InflateRect(1, 0);
    pDC->Draw3dRect(rect, ZUVIGlobalData.barHighlightColor, ZUVIGlobalData.barShadowColor);
}

void CZUVIVisualManager::OnFillSplitterBackground(CDC* pDC, CZUVISplitterWnd*, CRect rect)
{
    pDC->FillSolidRect(rect, ZUVIGlobalData.barFaceColor);
}

COLORREF CZUVIVisualManager::OnFillInactiveCaptionArea(CDC* pDC, CRect rect)
{
    pDC->FillSolidRect(rect, ZUVIGlobalData.inactiveCaptionColor);
    pDC->Draw3dRect(rect, ZUVIGlobalData.inactiveBorderColor, ZUVIGlobalData.inactiveBorderColor);
    return ZUVIGlobalData.inactiveCaptionTextColor;
}

void CZUVIVisualManager::OnDrawDateTimeDropButton(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bPressed,
                                                  BOOL bHighlighted, CWnd* pControl)
{
    const CZUVIGlobalData& g = ZUVIGlobalData;
    if (GetThemeHandle(ThemeButton) != nullptr)
    {
        const BOOL windowDisabled = pControl != nullptr && ::IsWindow(pControl->GetSafeHwnd()) &&
            !pControl->IsWindowEnabled();
        const int state = windowDisabled ? 4 : bPressed ? 3 : bHighlighted ? 2 : 1;
        rect.right--;
        DrawThemePart(ThemeButton, pDC, 1, state, rect);
    }
    else
    {
        pDC->FillRect(rect, &ZUVIGlobalData.buttonFaceBrush);
        if (bPressed)
            pDC->Draw3dRect(rect, g.buttonShadowColor, g.buttonHighlightColor);
        else
            pDC->Draw3dRect(rect, g.buttonHighlightColor, g.buttonShadowColor);
    }
    CZUVIMenuGlyphSet::Draw(pDC, CZUVIMenuGlyphSet::ArrowDown, rect,
                            bDisabled ? CZUVIMenuGlyphSet::Gray : CZUVIMenuGlyphSet::Plain);
}

void CZUVIVisualManager::GetCalendarColors(CZUVICalendar*, CZUVICalendarColors&)
{
}

void CZUVIVisualManager::GetChartColors(CZUVIChartColors&)
{
}

void CZUVIVisualManager::GetCircularGaugeColors(CZUVICircularGaugeColors&)
{
}

void CZUVIVisualManager::GetLinearGaugeColors(CZUVILinearGaugeColors&)
{
}

void CZUVIVisualManager::GetSwitchColors(CZUVISwitchColors&)
{
}

void CZUVIVisualManager::GetWinUITilesColors(CZUVIWinUITilesColors&)
{
}

void CZUVIVisualManager::GetInfoBoxColors(CZUVIInfoBoxCtrl*, COLORREF& clrBackground, COLORREF& clrText,
                                          COLORREF& clrBorder, COLORREF& clrLink)
{
    constexpr COLORREF kUnset = 0xFF000000;
    const BOOL highContrast = ZUVIGlobalData.IsHighContrastMode();
    if (clrBackground == kUnset)
        clrBackground = highContrast ? ::GetSysColor(COLOR_INFOBK) : RGB(252, 247, 182);
    if (clrBorder == kUnset)
        clrBorder = highContrast ? ZUVIGlobalData.barShadowColor : RGB(0xDC, 0xDC, 0xDC);
    if (clrText == kUnset)
        clrText = highContrast ? ::GetSysColor(COLOR_INFOTEXT) : RGB(0, 0, 0);
    if (clrLink == kUnset)
        clrLink = ZUVIGlobalData.hotLightColor;
}

void CZUVIVisualManager::OnDrawLightBoxCloseButton(CDC* pDC, CZUVILightBoxDialog*, CRect rect, BOOL bHighlighted,
                                                   BOOL bPressed)
{
    rect.DeflateRect(2, 2);
    if (bPressed)
        pDC->FillSolidRect(rect, ZUVIGlobalData.buttonShadowColor);
    else if (bHighlighted)
        pDC->Draw3dRect(rect, ZUVIGlobalData.buttonShadowColor, ZUVIGlobalData.buttonShadowColor);
    CZUVIMenuGlyphSet::Draw(pDC, CZUVIMenuGlyphSet::Close, rect,
                            bHighlighted || bPressed ? CZUVIMenuGlyphSet::Black : CZUVIMenuGlyphSet::Plain);
}
