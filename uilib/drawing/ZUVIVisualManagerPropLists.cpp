// The base look of property lists, splitters, inactive caption area, date-time button, colour sets, light-box button.

#include "uilib/drawing/ZUVIVisualManager.h"

#include "uilib/core/ZUVIGlobalData.h"
#include "uilib/drawing/ZUVIDrawManager.h"

int CZUVIVisualManager::GetOptionalMetric()
{
    return 0;
}

COLORREF CZUVIVisualManager::OnFillPropListDescriptionArea(CDC*, CZUVIPropList*, CRect, COLORREF&)
{
    return ZUVIGlobalData.barFaceColor;
}

void CZUVIVisualManager::OnFillPropListCommandsArea(CDC*, CZUVIPropList*, CRect)
{
}

COLORREF CZUVIVisualManager::OnFillPropListSelectedItem(CDC*, CZUVIProp*, CZUVIPropList*, CRect, BOOL)
{
    return ZUVIGlobalData.barFaceColor;
}

COLORREF CZUVIVisualManager::GetPropListGroupColor(CZUVIPropList*)
{
    return ZUVIGlobalData.barFaceColor;
}

COLORREF CZUVIVisualManager::GetPropListLineColor(CZUVIPropList*)
{
    return ZUVIGlobalData.barFaceColor;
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

COLORREF CZUVIVisualManager::OnFillPropListExpandBoxArea(CDC*, CZUVIPropList*, CRect)
{
    return ZUVIGlobalData.barFaceColor;
}

void CZUVIVisualManager::OnFillPropListExpandBoxAreaAlt(BOOL)
{
}

void CZUVIVisualManager::OnDrawPropListExpandBox(CDC*, CZUVIPropList*, CRect)
{
}

void CZUVIVisualManager::OnDrawSplitterBorder(CDC*, CZUVISplitterWnd*, CRect)
{
}

void CZUVIVisualManager::OnDrawSplitterBox(CDC*, CZUVISplitterWnd*, CRect)
{
}

void CZUVIVisualManager::OnDrawSplitterBar(CDC*, CZUVISplitterWnd*, CRect&)
{
}

void CZUVIVisualManager::OnFillSplitterBackground(CDC*, CZUVISplitterWnd*, CRect)
{
}

COLORREF CZUVIVisualManager::OnFillInactiveCaptionArea(CDC*, CRect)
{
    return ZUVIGlobalData.barFaceColor;
}

void CZUVIVisualManager::OnDrawDateTimeDropButton(CDC*, CRect, BOOL, BOOL, BOOL, CWnd*)
{
}

void CZUVIVisualManager::GetCalendarColors(CZUVICalendar*, CZUVIGridColors&)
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

void CZUVIVisualManager::GetInfoBoxColors(CZUVIInfoBoxCtrl*, COLORREF, const CString&, int, COLORREF)
{
}

void CZUVIVisualManager::OnDrawLightBoxCloseButton(CDC*, CZUVILightBoxDialog*, CRect, BOOL, BOOL)
{
}
