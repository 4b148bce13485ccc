// The base look of bars, grippers, separators, menus, status bar, progress, combo boxes and toolbar buttons.

#include "uilib/drawing/ZUVIVisualManager.h"

#include "uilib/core/ZUVIGlobalData.h"
#include "uilib/drawing/ZUVIDrawManager.h"

BOOL CZUVIVisualManager::PrepareCheckBoxImageList(CImageList*, COLORREF, const CArray<int, int>&, BOOL)
{
    return FALSE;
}

BOOL CZUVIVisualManager::IsDarkTheme()
{
    return FALSE;
}

BOOL CZUVIVisualManager::IsDefaultColorScheme()
{
    return TRUE;
}

BOOL CZUVIVisualManager::IsDwmCompositionUsed()
{
    return FALSE;
}

BOOL CZUVIVisualManager::IsOwnerDrawCaption()
{
    return FALSE;
}

CSize CZUVIVisualManager::GetNcFrameBorderSize()
{
    return CSize(3, 3);
}

BOOL CZUVIVisualManager::IsOwnerDrawCaptionActive()
{
    return TRUE;
}

CSize CZUVIVisualManager::GetNcFrameInset(CWnd*)
{
    return CSize(0, 0);
}

void CZUVIVisualManager::OnDrawTextGlow(CDC*, CRect)
{
}

void CZUVIVisualManager::OnFillBarBackground(CDC*, CZUVIBaseControlBar*, CRect, CRect, BOOL)
{
}

BOOL CZUVIVisualManager::OnFillParentBarBackground(CWnd*, CDC*, CRect, BOOL)
{
    return FALSE;
}

void CZUVIVisualManager::OnDrawBarBorder(CDC*, CZUVIBaseControlBar*, CRect&)
{
}

void CZUVIVisualManager::OnDrawMenuBorder(CDC*, CZUVIPopupMenu*, CRect)
{
}

void CZUVIVisualManager::OnDrawMenuShadow(CDC*, CRect, CRect, int, int, int, CBitmap&, CBitmap&, BOOL)
{
}

void CZUVIVisualManager::OnDrawBarGripper(CDC*, CRect, BOOL, CZUVIBaseControlBar*)
{
}

void CZUVIVisualManager::OnDrawSeparator(CDC*, CZUVIBaseControlBar*, CRect, BOOL)
{
}

COLORREF CZUVIVisualManager::GetSeparatorColor()
{
    return ZUVIGlobalData.barShadowColor;
}

COLORREF CZUVIVisualManager::OnDrawMenuLabel(CDC*, CRect)
{
    return ZUVIGlobalData.barFaceColor;
}

COLORREF CZUVIVisualManager::OnFillPaneCaption(CDC*, CZUVIBaseControlBar*, BOOL, CRect)
{
    return ZUVIGlobalData.barFaceColor;
}

void CZUVIVisualManager::OnDrawPaneCaptionText(CDC*, CZUVIBaseControlBar*, BOOL, const CString&, CRect)
{
}

BOOL CZUVIVisualManager::IsMiniFrameDefaultCaptionFont(CZUVIMiniFrameWnd*)
{
    return TRUE;
}

CSize CZUVIVisualManager::GetNcFrameOffset(CWnd*)
{
    return CSize(0, 0);
}

void CZUVIVisualManager::OnDrawCaptionButton(CDC*, CZUVICaptionButton*, BOOL, BOOL, BOOL, BOOL, int)
{
}

BOOL CZUVIVisualManager::OnDrawMenuSystemButton(CDC*, CRect, int, CZUVIToolbarButton*, BOOL)
{
    return FALSE;
}

void CZUVIVisualManager::OnDrawStatusBarPaneBorder(CDC*, CZUVIStatusBar*, CRect, int, UINT)
{
}

COLORREF CZUVIVisualManager::GetStatusBarPaneTextColor(CZUVIStatusBar*, CZUVIStatusBarPaneInfo*)
{
    return ZUVIGlobalData.windowTextColor;
}

void CZUVIVisualManager::OnDrawStatusBarProgress(CDC*, CZUVIStatusBar*, CRect, int, int, COLORREF, COLORREF, COLORREF, BOOL)
{
}

void CZUVIVisualManager::OnDrawStatusBarSizeBox(CDC*, CZUVIStatusBar*, CRect)
{
}

BOOL CZUVIVisualManager::IsRibbonCaptionOnGlass()
{
    return FALSE;
}

void CZUVIVisualManager::OnDrawProgressBarBorder(CDC*, CZUVIProgressCtrl*, CRect, CRect, BOOL)
{
}

void CZUVIVisualManager::OnFillProgressBar(CDC*, CZUVIProgressCtrl*, CRect)
{
}

COLORREF CZUVIVisualManager::GetProgressBarFillColor(CZUVIProgressCtrl*)
{
    return ZUVIGlobalData.barFaceColor;
}

void CZUVIVisualManager::OnDrawComboDropButton(CDC*, CRect, BOOL, BOOL, BOOL, CZUVIToolbarButton*)
{
}

void CZUVIVisualManager::OnDrawComboBorder(CDC*, CRect, BOOL, BOOL, BOOL, CZUVIToolbarButton*)
{
}

void CZUVIVisualManager::OnFillComboBoxItemArea(CDC*, CRect, BOOL)
{
}

COLORREF CZUVIVisualManager::GetComboBoxTextColor(CZUVIToolbarButton*, BOOL)
{
    return ZUVIGlobalData.windowTextColor;
}

void CZUVIVisualManager::OnDrawEditBorder(CDC*, CRect, BOOL, BOOL, CZUVIToolbarEditBoxButton*)
{
}

void CZUVIVisualManager::OnDrawTearOffCaption(CDC*, CRect, BOOL)
{
}

void CZUVIVisualManager::OnDrawMenuResizeBar(CDC*, CRect, UINT)
{
}

void CZUVIVisualManager::OnDrawMenuResizeGripper(CDC*, CRect, UINT, COLORREF)
{
}

void CZUVIVisualManager::OnDrawMenuScrollButton(CDC*, CRect, BOOL, BOOL, BOOL, BOOL)
{
}

HBRUSH CZUVIVisualManager::GetToolbarEditColors(CZUVIToolbarButton*, COLORREF&, COLORREF&)
{
    return nullptr;
}

BOOL CZUVIVisualManager::IsToolbarCtlColorThemed()
{
    return FALSE;
}

void CZUVIVisualManager::OnFillButtonInterior(CDC*, CZUVIToolbarButton*, CRect, int)
{
}

void CZUVIVisualManager::OnDrawButtonBorder(CDC*, CZUVIToolbarButton*, CRect, int)
{
}

void CZUVIVisualManager::OnDrawMenuButtonBorder(CDC*, CZUVIToolbarButton*, CRect, int)
{
}

void CZUVIVisualManager::OnHighlightMenuItem(CDC*, CZUVIToolbarButton*, CRect, COLORREF)
{
}

COLORREF CZUVIVisualManager::GetHighlightedMenuItemTextColor(CZUVIToolbarButton*)
{
    return ZUVIGlobalData.highlightTextColor;
}

BOOL CZUVIVisualManager::IsShadowHighlightedImage()
{
    return FALSE;
}

COLORREF CZUVIVisualManager::GetMenuItemTextColor(CZUVIToolbarButton*, BOOL, BOOL)
{
    return ZUVIGlobalData.windowTextColor;
}

COLORREF CZUVIVisualManager::GetMenuBkColor()
{
    return ZUVIGlobalData.barFaceColor;
}

BOOL CZUVIVisualManager::IsMenuItemDrawnHighlighted(CZUVIToolbarButton*, CRect, CWnd*, BOOL)
{
    return FALSE;
}

void CZUVIVisualManager::OnFillMenuImageMargin(CDC*, CRect)
{
}

void CZUVIVisualManager::OnFillMenuImageRect(CDC*, CZUVIToolbarButton*, CRect, int)
{
}

void CZUVIVisualManager::OnDrawMenuImageRectBorder(CDC*, CZUVIToolbarButton*, CRect, int)
{
}

void CZUVIVisualManager::OnDrawMenuCheck(CDC*, CZUVIToolbarButton*, CRect, BOOL, BOOL)
{
}

void CZUVIVisualManager::OnDrawMenuItemSplitLine(CDC*, CZUVIToolbarButton*, CRect, BOOL)
{
}

BOOL CZUVIVisualManager::IsCheckedMenuImageRaised()
{
    return FALSE;
}

COLORREF CZUVIVisualManager::GetToolbarButtonTextColor(CZUVIToolbarButton*, int)
{
    return ZUVIGlobalData.barTextColor;
}

BOOL CZUVIVisualManager::CanHighlightButtonImage(CZUVIToolbarButton*)
{
    return FALSE;
}

COLORREF CZUVIVisualManager::GetToolbarDisabledImageColor()
{
    return kNoColor;
}

COLORREF CZUVIVisualManager::GetControlTextColor(CWnd*)
{
    return COLORREF(0xFF000000);
}

BOOL CZUVIVisualManager::IsToolbarShapeRounded(CZUVIBaseControlBar*)
{
    return FALSE;
}

BOOL CZUVIVisualManager::IsImageAutoRecolor()
{
    return FALSE;
}

double CZUVIVisualManager::GetGrayImageLuminance()
{
    return 1.0;
}

COLORREF CZUVIVisualManager::GetBarFaceColor()
{
    return ZUVIGlobalData.barFaceColor;
}

COLORREF CZUVIVisualManager::GetDisabledTextColor()
{
    return ZUVIGlobalData.grayTextColor;
}

COLORREF CZUVIVisualManager::GetLightGrayTextColor()
{
    return ZUVIGlobalData.windowTextColor;
}

int CZUVIVisualManager::GetDockingPaneCaptionExtraHeight()
{
    return 0;
}

COLORREF CZUVIVisualManager::GetActiveCaptionGradientColor(CZUVIBaseControlBar*)
{
    return ZUVIGlobalData.barFaceColor;
}

COLORREF CZUVIVisualManager::GetWindowBkColor()
{
    return ZUVIGlobalData.barWindowColor;
}

COLORREF CZUVIVisualManager::GetWindowTextColor()
{
    return ZUVIGlobalData.windowTextColor;
}
