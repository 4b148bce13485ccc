// The base look of grid, its colours, solid, paired and framed boxes, item text, colour bar.

#include "uilib/drawing/ZUVIVisualManager.h"

#include "uilib/core/ZUVIGlobalData.h"
#include "uilib/drawing/ZUVIDrawManager.h"

BOOL CZUVIVisualManager::OnFillGridBackground(CDC*, CRect)
{
    return FALSE;
}

void CZUVIVisualManager::OnDrawGridExpandingBox(CDC*, CRect, CZUVIGridCtrl*, BOOL, COLORREF)
{
}

BOOL CZUVIVisualManager::OnFillGridHeaderItem(CZUVIGridCtrl*, CDC*, CRect)
{
    return FALSE;
}

BOOL CZUVIVisualManager::OnDrawGridHeaderItemBorder(CZUVIGridCtrl*, CDC*, CRect, BOOL)
{
    return FALSE;
}

COLORREF CZUVIVisualManager::GetGridHeaderTextColor(CZUVIGridCtrl*, BOOL, CZUVIGridItem*)
{
    return kNoColor;
}

BOOL CZUVIVisualManager::OnFillGridRowHeaderBackground(CZUVIGridCtrl*, CDC*, CRect)
{
    return FALSE;
}

BOOL CZUVIVisualManager::OnDrawGridRowHeaderItemBorder(CZUVIGridCtrl*, CDC*, CRect, BOOL)
{
    return FALSE;
}

BOOL CZUVIVisualManager::OnFillGridSelectAllAreaBackground(CZUVIGridCtrl*, CDC*, CRect, BOOL)
{
    return FALSE;
}

void CZUVIVisualManager::OnDrawGridSelectAllMarker(CZUVIGridCtrl*, CDC*, CRect, COLORREF)
{
}

void CZUVIVisualManager::OnDrawGridSelectAllMarkerEx(CZUVIGridCtrl*, CDC*, CRect)
{
}

BOOL CZUVIVisualManager::OnDrawGridSelectAllAreaBorder(CZUVIGridCtrl*, CDC*, CRect, BOOL)
{
    return FALSE;
}

void CZUVIVisualManager::OnDrawGridSortArrow(CZUVIGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bAscending)
{
    DrawHeaderSortArrow(pDC, rect, bAscending);
}

COLORREF CZUVIVisualManager::OnFillGridGroupByBoxBackground(CDC*, CRect)
{
    return ZUVIGlobalData.barFaceColor;
}

COLORREF CZUVIVisualManager::OnFillGridGroupByBoxTitleBackground(CDC*, CRect)
{
    return ZUVIGlobalData.barFaceColor;
}

COLORREF CZUVIVisualManager::GetGridGroupByBoxLineColor()
{
    return ZUVIGlobalData.barTextColor;
}

void CZUVIVisualManager::OnDrawGridColumnHeaderItem(CZUVIGridCtrl*, CDC*, CRect)
{
}

COLORREF CZUVIVisualManager::GetGridHeaderBackgroundColor(CZUVIGridCtrl*)
{
    return ZUVIGlobalData.barFaceColor;
}

COLORREF CZUVIVisualManager::GetGridAlternateRowColor(CZUVIGridCtrl*)
{
    return ZUVIGlobalData.barFaceColor;
}

BOOL CZUVIVisualManager::OnFillGridRowBackground(CZUVIGridCtrl*, CDC*, CRect)
{
    return FALSE;
}

COLORREF CZUVIVisualManager::GetGridItemTextColor(CZUVIGridCtrl*, BOOL)
{
    return ZUVIGlobalData.windowTextColor;
}

BOOL CZUVIVisualManager::IsGridSelectionFocusFrameShown()
{
    return TRUE;
}

void CZUVIVisualManager::OnFillGridRowLeftOffset(CZUVIGridCtrl*, CDC*, CRect)
{
}

COLORREF CZUVIVisualManager::GetGridExpandBoxColor(CZUVIGridRow*, BOOL)
{
    return ZUVIGlobalData.buttonTextColor;
}

COLORREF CZUVIVisualManager::OnFillGridGroupRowBackground(CZUVIGridCtrl*, CDC*, CRect, BOOL)
{
    return ZUVIGlobalData.barFaceColor;
}

COLORREF CZUVIVisualManager::OnFillGridItem(CZUVIGridCtrl*, CDC*, CRect, BOOL)
{
    return ZUVIGlobalData.barFaceColor;
}

void CZUVIVisualManager::OnDrawGridHeaderImageFrame(CZUVIGridCtrl*, CDC*, CRect, BOOL)
{
}

void CZUVIVisualManager::OnDrawGridSelectionBorder(CZUVIGridCtrl*, CDC*, CRect)
{
}

COLORREF CZUVIVisualManager::OnFillGridCaptionRow(CZUVIGridCtrl*, CDC*, CRect)
{
    return ZUVIGlobalData.barFaceColor;
}

HBRUSH CZUVIVisualManager::GetGridCaptionBrush(CZUVIGridCtrl*)
{
    return nullptr;
}

void CZUVIVisualManager::OnDrawGridDataBar(CZUVIGridCtrl*, CDC*, CRect)
{
}

void CZUVIVisualManager::GetGridColorScaleColors(CZUVIGridCtrl*, COLORREF&, COLORREF&, COLORREF&)
{
}

COLORREF CZUVIVisualManager::GetGridSelectionBorderColor(CZUVIGridCtrl*)
{
    return ZUVIGlobalData.barDarkShadowColor;
}

COLORREF CZUVIVisualManager::GetGridPopupBorderColor(CWnd*)
{
    return ZUVIGlobalData.barTextColor;
}

COLORREF CZUVIVisualManager::GetGridHorzLineColor(CZUVIGridCtrl*)
{
    return ZUVIGlobalData.barShadowColor;
}

BOOL CZUVIVisualManager::OnSetGridColorTheme(CWnd*, CZUVIGridColors&)
{
    return TRUE;
}

COLORREF CZUVIVisualManager::OnDrawGridColumnChooserItem(CZUVIGridCtrl*, CDC*, CRect, BOOL)
{
    return kNoColor;
}

BOOL CZUVIVisualManager::IsGridScrollBarThemed()
{
    return FALSE;
}

COLORREF CZUVIVisualManager::GetGridExtraColor()
{
    return ZUVIGlobalData.barFaceColor;
}

COLORREF CZUVIVisualManager::OnFillGridSelectionBackground(CZUVIGridCtrl*, CDC*, CRect, BOOL, BOOL)
{
    return ZUVIGlobalData.barFaceColor;
}

void CZUVIVisualManager::OnFillGridColorSet(CZUVIGridCtrl*, CZUVIGridColors&, COLORREF)
{
}

void CZUVIVisualManager::OnFillSolidColorRect(CWnd*, CDC*, CRect, COLORREF)
{
}

void CZUVIVisualManager::OnFillColorPairRect(CWnd*, CDC*, CRect, CZUVIGridColors&, BOOL)
{
}

void CZUVIVisualManager::OnDrawFramedBox(CWnd*, CDC*, CRect)
{
}

void CZUVIVisualManager::OnDrawItemTextInWindowFont(CWnd*, CDC*, CZUVIGridItem*, const CString&, BOOL)
{
}

COLORREF CZUVIVisualManager::GetItemTextColorByState(BOOL)
{
    return ZUVIGlobalData.barTextColor;
}

void CZUVIVisualManager::OnFillColorBar(CWnd*, CDC*, CRect, COLORREF)
{
}
