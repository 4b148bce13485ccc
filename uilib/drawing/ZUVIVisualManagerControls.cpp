// The base look of text on glass, MDI client, tooltips, themed scroll bars, push buttons, group boxes, sliders, tab controls, menu metrics, frame active state.

#include "uilib/drawing/ZUVIVisualManager.h"

#include "uilib/core/ZUVIGlobalData.h"
#include "uilib/drawing/ZUVIDrawManager.h"

int CZUVIVisualManager::OnDrawTextOnGlass(CDC*, const CString&, CRect, UINT, int, COLORREF)
{
    return 0;
}

BOOL CZUVIVisualManager::OnDrawIconOnGlass(CDC*, HICON, CRect)
{
    return FALSE;
}

BOOL CZUVIVisualManager::OnEraseMDIClientArea(CDC*, CRect)
{
    return FALSE;
}

COLORREF CZUVIVisualManager::GetMDIClientBackgroundColor(CWnd*)
{
    return ZUVIGlobalData.barFaceColor;
}

BOOL CZUVIVisualManager::IsPrintPreviewPageShadow()
{
    return TRUE;
}

COLORREF CZUVIVisualManager::GetPrintPreviewFrameColor(BOOL)
{
    return ZUVIGlobalData.barDarkShadowColor;
}

BOOL CZUVIVisualManager::GetToolTipParams(CZUVIToolTipParams&, CZUVIToolTipCtrl*)
{
    return FALSE;
}

void CZUVIVisualManager::OnFillToolTip(CDC*, CZUVIToolTipCtrl*, CRect, COLORREF&, COLORREF&)
{
}

CSize CZUVIVisualManager::GetToolTipExtraMargins(CSize&, CZUVIToolTipCtrl*)
{
    return CSize(3, 3);
}

void CZUVIVisualManager::OnDrawControlInfoTip(CDC*, CRect, CWnd*)
{
}

BOOL CZUVIVisualManager::IsOwnerDrawnScrollBar()
{
    return FALSE;
}

void CZUVIVisualManager::OnScrollBarDrawThumb(CDC*, CZUVIScrollBar*, CRect, BOOL, BOOL, BOOL, BOOL)
{
}

void CZUVIVisualManager::OnScrollBarDrawButton(CDC*, CZUVIScrollBar*, CRect, BOOL, BOOL, BOOL, BOOL, BOOL)
{
}

void CZUVIVisualManager::OnScrollBarFillBackground(CDC*, CZUVIScrollBar*, CRect, BOOL, BOOL, BOOL, BOOL, BOOL)
{
}

BOOL CZUVIVisualManager::OnDrawPushButton(CDC*, CRect, CZUVIToolbarButton*, COLORREF&)
{
    return FALSE;
}

BOOL CZUVIVisualManager::IsButtonTransparentBackground()
{
    return TRUE;
}

COLORREF CZUVIVisualManager::GetButtonTextColor(CZUVIToolbarButton*, BOOL)
{
    return ZUVIGlobalData.windowTextColor;
}

COLORREF CZUVIVisualManager::GetButtonTextColorDefault(CZUVIToolbarButton*, BOOL)
{
    return ZUVIGlobalData.windowTextColor;
}

int CZUVIVisualManager::GetOutlookScrollButtonImageState(BOOL)
{
    return 1;
}

int CZUVIVisualManager::OnDrawGroup(CDC*, CZUVIGroupBox*, CRect, const CString&)
{
    return 0;
}

BOOL CZUVIVisualManager::IsControlSeparatorDrawnByTheme()
{
    return FALSE;
}

void CZUVIVisualManager::OnDrawControlSeparator(CDC*, CRect, BOOL)
{
}

void CZUVIVisualManager::OnDrawSliderTrack(CDC*, CZUVISliderCtrl*, BOOL, CRect, BOOL)
{
}

void CZUVIVisualManager::OnDrawSliderThumb(CDC*, CZUVISliderCtrl*, CRect, BOOL, BOOL, BOOL, BOOL, UINT, BOOL)
{
}

void CZUVIVisualManager::OnDrawSliderCtrlTic(CDC*, CZUVISliderCtrl*, CRect, BOOL)
{
}

void CZUVIVisualManager::OnDrawSliderCtrlTics(CDC*, CZUVISliderCtrl*, CRect, BOOL, BOOL, BOOL)
{
}

COLORREF CZUVIVisualManager::GetSliderCtrlSelectionColor(CZUVISliderCtrl*, BOOL)
{
    return ZUVIGlobalData.highlightColor;
}

COLORREF CZUVIVisualManager::GetSliderCtrlThumbFillColor(CZUVISliderCtrl*, BOOL, BOOL, BOOL)
{
    return ZUVIGlobalData.highlightColor;
}

COLORREF CZUVIVisualManager::GetSliderCtrlBorderColor(CZUVISliderCtrl*, BOOL, BOOL, BOOL)
{
    return ZUVIGlobalData.barDarkShadowColor;
}

UINT CZUVIVisualManager::GetNavigationButtonsImageId(BOOL)
{
    return 17114;
}

UINT CZUVIVisualManager::GetNavigationFrameImageId(BOOL)
{
    return 17115;
}

int CZUVIVisualManager::GetNavigationButtonImageIndex(BOOL, BOOL)
{
    return 0;
}

BOOL CZUVIVisualManager::OnLoadNavigationImages(CZUVIToolBarImages&, CZUVIToolBarImages&)
{
    return FALSE;
}

COLORREF CZUVIVisualManager::GetSpinButtonBorderColor(CZUVISpinButtonCtrl*)
{
    return ZUVIGlobalData.barFaceColor;
}

COLORREF CZUVIVisualManager::GetTabCtrlBackgroundColor(CZUVITabCtrl*)
{
    return ZUVIGlobalData.windowColor;
}

COLORREF CZUVIVisualManager::GetTabCtrlTextColor(CZUVITabCtrl*, BOOL, BOOL)
{
    return ZUVIGlobalData.barTextColor;
}

void CZUVIVisualManager::OnDrawTabCtrlTab(CDC*, CZUVITabCtrl*, CRect, BOOL, BOOL, BOOL)
{
}

void CZUVIVisualManager::OnFillTabCtrlBackground(CDC*, CZUVITabCtrl*, CRect, BOOL)
{
}

void CZUVIVisualManager::OnDrawTabCtrlBorder(CDC*, CZUVITabCtrl*, CRect)
{
}

int CZUVIVisualManager::GetPopupMenuImageMargin(CWnd*)
{
    return 0;
}

int CZUVIVisualManager::GetMenuImageMargin()
{
    return 2;
}

int CZUVIVisualManager::GetPopupShadowValue()
{
    return 0;
}

COLORREF CZUVIVisualManager::GetFrameShadowColor(BOOL)
{
    return ZUVIGlobalData.barFaceColor;
}

int CZUVIVisualManager::GetMenuItemPadding(CZUVIGridColors&)
{
    return 0;
}

int CZUVIVisualManager::GetSubMenuOffset()
{
    return 1;
}

BOOL CZUVIVisualManager::IsCustomizeDialogOptionShown()
{
    return TRUE;
}

int CZUVIVisualManager::GetCustomizeButtonMenuSize()
{
    return 0;
}

BOOL CZUVIVisualManager::IsPressedButtonContentShifted()
{
    return TRUE;
}

BOOL CZUVIVisualManager::IsPopupMenuParentRedrawn()
{
    return FALSE;
}

int CZUVIVisualManager::GetPopupMenuBorderSize()
{
    return 0;
}

int CZUVIVisualManager::GetShowAllMenuItemsHeight(CDC*, CSize)
{
    return 2;
}

int CZUVIVisualManager::OnDrawShowAllMenuItems(CDC*, CRect)
{
    return 0;
}

BOOL CZUVIVisualManager::IsButtonFocusRectShown()
{
    return TRUE;
}

BOOL CZUVIVisualManager::IsRibbonInFrameCaption(CWnd*)
{
    return TRUE;
}

void CZUVIVisualManager::SetFrameActiveState(CWnd*, BOOL)
{
}
