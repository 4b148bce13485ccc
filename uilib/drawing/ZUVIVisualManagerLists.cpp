// The base look of command lists, menu arrows, mini-frames, headers, list boxes, combo items, list and tree controls, tasks pane, property sheets, sliders and expanding boxes.

#include "uilib/drawing/ZUVIVisualManager.h"

#include "uilib/core/ZUVIGlobalData.h"

COLORREF CZUVIVisualManager::OnFillCommandsListBackground(CDC*, CRect, BOOL)
{
    return ZUVIGlobalData.barFaceColor;
}

void CZUVIVisualManager::OnDrawMenuArrow(CDC*, CRect, BOOL)
{
}

CSize CZUVIVisualManager::GetButtonExtraSize()
{
    return CSize(0, 0);
}

CSize CZUVIVisualManager::GetCaptionButtonExtraSize()
{
    return CSize(0, 0);
}

COLORREF CZUVIVisualManager::OnFillMiniFrameCaption(CDC*, CRect, CZUVIMiniFrameWnd*, BOOL)
{
    return ZUVIGlobalData.barFaceColor;
}

void CZUVIVisualManager::OnDrawMiniFrameBorder(CDC*, CZUVIMiniFrameWnd*, CRect, CSize)
{
}

void CZUVIVisualManager::OnDrawFloatingToolbarBorder(CDC*, CZUVIBaseControlBar*, CRect, CSize)
{
}

COLORREF CZUVIVisualManager::GetHeaderCtrlTextColor(CZUVIHeaderCtrl*, BOOL, BOOL)
{
    return kNoColor;
}

void CZUVIVisualManager::OnFillHeaderCtrlBackground(CZUVIHeaderCtrl*, CDC*, CRect)
{
}

void CZUVIVisualManager::OnDrawHeaderCtrlBorder(CZUVIHeaderCtrl*, CDC*, CRect&, BOOL, BOOL)
{
}

void CZUVIVisualManager::OnDrawHeaderCtrlSortArrow(CZUVIHeaderCtrl* pHeader, CDC* pDC, CRect rect, BOOL bAscending)
{
    DrawHeaderSortArrow(pDC, rect, bAscending);
}

void CZUVIVisualManager::DrawHeaderSortArrow(CDC* pDC, CRect rect, BOOL bUp)
{
    const HTHEME hHeader = GetThemeHandle(ThemeHeader);
    if (hHeader == nullptr || !ZUVIGlobalData.isWin7OrLater)
        return;
    // The themed arrow is wider than high; a square cell would squeeze it.
    const int minWidth = rect.Height() * 3 / 2;
    if (rect.Width() < minWidth)
        rect.InflateRect((minWidth - rect.Width()) / 2, 0);
    DrawThemePart(ThemeHeader, pDC, 4, bUp ? 1 : 2, rect);
}

int CZUVIVisualManager::GetListBoxItemExtraHeight(CZUVIListBox*)
{
    return 0;
}

BOOL CZUVIVisualManager::IsListBoxSeparatorLine(CZUVIListBox*)
{
    return TRUE;
}

COLORREF CZUVIVisualManager::GetListBoxItemTextColor(CZUVIListBox*, CZUVIGridItem*)
{
    return kNoColor;
}

COLORREF CZUVIVisualManager::OnFillListBox(CDC*, CZUVIListBox*, CRect)
{
    return ZUVIGlobalData.barFaceColor;
}

COLORREF CZUVIVisualManager::OnFillListBoxItem(CDC*, CZUVIListBox*, CZUVIGridItem*, CRect, BOOL, BOOL)
{
    return ZUVIGlobalData.barFaceColor;
}

COLORREF CZUVIVisualManager::OnDrawEditListCaption(CDC*, CZUVIEdit*, CRect)
{
    return ZUVIGlobalData.barFaceColor;
}

COLORREF CZUVIVisualManager::OnFillComboBoxItem(CDC*, CZUVIComboBox*, CZUVIGridItem*, CRect, BOOL, BOOL)
{
    return ZUVIGlobalData.barFaceColor;
}

BOOL CZUVIVisualManager::OnDrawComboBoxText(CDC*, CZUVIComboBox*)
{
    return FALSE;
}

HBRUSH CZUVIVisualManager::GetListControlBkBrush(CZUVIListCtrl*)
{
    return nullptr;
}

COLORREF CZUVIVisualManager::GetListControlTextColor(CZUVIListCtrl*)
{
    return ZUVIGlobalData.windowTextColor;
}

COLORREF CZUVIVisualManager::GetListControlBkColor(CZUVIListCtrl*)
{
    return ZUVIGlobalData.barFaceColor;
}

COLORREF CZUVIVisualManager::GetListControlItemBkColor(CZUVIListCtrl*, BOOL, BOOL)
{
    return kNoColor;
}

COLORREF CZUVIVisualManager::GetListControlItemTextColor(CZUVIListCtrl*, BOOL, BOOL)
{
    return kNoColor;
}

COLORREF CZUVIVisualManager::GetTreeControlBkColor(CZUVITreeCtrl*)
{
    return kNoColor;
}

COLORREF CZUVIVisualManager::GetTreeControlLineColor(CZUVITreeCtrl*)
{
    return COLORREF(0xFF000000);
}

COLORREF CZUVIVisualManager::GetTreeControlTextColor(CZUVITreeCtrl*)
{
    return kNoColor;
}

COLORREF CZUVIVisualManager::GetSelectionBkColor(CWnd*, BOOL)
{
    return ZUVIGlobalData.barFaceColor;
}

COLORREF CZUVIVisualManager::GetSelectionTextColor(CWnd*, BOOL)
{
    return ZUVIGlobalData.windowTextColor;
}

BOOL CZUVIVisualManager::OnDrawOptionalElement(CDC*, CZUVIBaseRibbonElement*)
{
    return FALSE;
}

void CZUVIVisualManager::OnFillTasksPaneBackground(CDC*, CRect)
{
}

void CZUVIVisualManager::OnDrawTasksGroupCaption(CDC*, CZUVITasksGroup*, BOOL, const CString&, BOOL)
{
}

void CZUVIVisualManager::OnDrawTasksGroupIcon(CDC*, CZUVITasksGroup*, BOOL, BOOL)
{
}

void CZUVIVisualManager::OnDrawTasksSeparator(CDC*, CZUVITask*, CRect)
{
}

void CZUVIVisualManager::OnDrawTasksGroupAreaBorder(CDC*, CRect, BOOL, BOOL)
{
}

void CZUVIVisualManager::OnDrawTask(CDC*, CZUVITask*, CImageList*, BOOL, BOOL)
{
}

void CZUVIVisualManager::OnDrawTasksScrollButton(CDC*, CRect, BOOL, int, BOOL)
{
}

void CZUVIVisualManager::OnDrawTasksPaneFrame(CDC*, CRect)
{
}

void CZUVIVisualManager::OnDrawFocusRect(CDC*, CRect)
{
}

void CZUVIVisualManager::OnFillPropSheetHeaderArea(CDC*, CZUVIPropertySheet*, CRect)
{
}

BOOL CZUVIVisualManager::IsPropSheetHeaderFlat(CZUVIPropertySheet*)
{
    return FALSE;
}

BOOL CZUVIVisualManager::IsPropSheetNavigationThemed()
{
    return FALSE;
}

void CZUVIVisualManager::OnDrawSlider(CDC*, CZUVISliderCtrl*, CRect, BOOL)
{
}

void CZUVIVisualManager::OnDrawExpandingBox(CDC*, CRect, BOOL, COLORREF)
{
}
