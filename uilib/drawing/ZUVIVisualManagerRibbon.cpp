// The base look of ribbon tab row, categories, panels, buttons, edits, application button, caption and palettes.

#include "uilib/drawing/ZUVIVisualManager.h"

#include "uilib/core/ZUVIGlobalData.h"
#include "uilib/drawing/ZUVIDrawManager.h"

void CZUVIVisualManager::AdjustRibbonBarDrawRect(CZUVIRibbonBar*, CRect&)
{
}

void CZUVIVisualManager::OnRecolorRibbonImages(CZUVIRibbonBar*, CZUVIToolBarImages*)
{
}

COLORREF CZUVIVisualManager::OnDrawRibbonTabsArea(CDC*, CZUVIRibbonBar*, CRect)
{
    return kNoColor;
}

void CZUVIVisualManager::OnDrawRibbonMainButtonOnPanel(CDC*, CZUVIRibbonMainButton*)
{
}

void CZUVIVisualManager::OnDrawRibbonApplicationButton(CDC*, CZUVIRibbonMainButton*, CRect, CZUVIRibbonLabel*)
{
}

void CZUVIVisualManager::OnDrawRibbonCategory(CDC*, CZUVIRibbonCategory*, CRect)
{
}

void CZUVIVisualManager::OnDrawRibbonPanelMenuCategory(CDC*, CZUVIRibbonPanelMenuBar*, CRect)
{
}

void CZUVIVisualManager::OnDrawRibbonCategoryScroll(CDC*, CZUVIScrollButton*)
{
}

COLORREF CZUVIVisualManager::OnDrawRibbonCategoryTab(CDC*, CZUVIRibbonTab*, BOOL)
{
    return ZUVIGlobalData.barFaceColor;
}

BOOL CZUVIVisualManager::IsRibbonTabDrawnByTheme(CZUVIRibbonTab*, BOOL)
{
    return FALSE;
}

COLORREF CZUVIVisualManager::OnFillRibbonArea(CDC*, CRect)
{
    return ZUVIGlobalData.barFaceColor;
}

COLORREF CZUVIVisualManager::GetRibbonAreaTextColor()
{
    return ZUVIGlobalData.barTextColor;
}

BOOL CZUVIVisualManager::IsRibbonPanelLaunchButtonShown()
{
    return TRUE;
}

COLORREF CZUVIVisualManager::OnDrawRibbonPanel(CDC*, CZUVIRibbonPanel*, CRect, CRect)
{
    return ZUVIGlobalData.barFaceColor;
}

void CZUVIVisualManager::OnDrawRibbonPanelCaption(CDC*, CZUVIRibbonPanel*, CRect)
{
}

COLORREF CZUVIVisualManager::OnFillRibbonPanelCaptionBackground(CDC*, CZUVIRibbonPanel*, CRect)
{
    return ZUVIGlobalData.barFaceColor;
}

void CZUVIVisualManager::OnDrawRibbonLaunchButton(CDC*, CZUVIRibbonLaunchButton*, CZUVIRibbonPanel*)
{
}

void CZUVIVisualManager::OnDrawRibbonDefaultPaneButton(CDC*, CZUVIRibbonButton*)
{
}

void CZUVIVisualManager::OnDrawRibbonDefaultPaneButtonContext(CDC*, CZUVIRibbonButton*)
{
}

void CZUVIVisualManager::OnDrawRibbonDefaultPaneButtonIndicator(CDC*, CZUVIToolbarButton*, CRect)
{
}

COLORREF CZUVIVisualManager::OnFillRibbonButton(CDC*, CZUVIBaseRibbonElement*)
{
    return ZUVIGlobalData.barFaceColor;
}

COLORREF CZUVIVisualManager::OnFillRibbonRecentFileButton(CDC*, CZUVIRibbonRecentFilesItem*, BOOL)
{
    return ZUVIGlobalData.barFaceColor;
}

void CZUVIVisualManager::OnDrawRibbonElementExtra()
{
}

COLORREF CZUVIVisualManager::GetRibbonEditBackgroundColor(CZUVIEdit*, BOOL, BOOL, BOOL)
{
    return ZUVIGlobalData.windowColor;
}

COLORREF CZUVIVisualManager::GetRibbonEditTextColor(CZUVIEdit*, BOOL, BOOL)
{
    return kNoColor;
}

COLORREF CZUVIVisualManager::GetRibbonEditBorderColor(CZUVIEdit*)
{
    return ZUVIGlobalData.barFaceColor;
}

void CZUVIVisualManager::OnDrawRibbonButtonBorder(CDC*, CZUVIBaseRibbonElement*)
{
}

void CZUVIVisualManager::OnDrawRibbonRecentFileButtonBorder(CDC*, CZUVIRibbonRecentFilesItem*)
{
}

void CZUVIVisualManager::OnDrawRibbonCheckedImageFrame(CDC*, CZUVIBaseRibbonElement*, CRect)
{
}

COLORREF CZUVIVisualManager::OnFillRibbonMainPanelButton(CDC*, CZUVIToolbarButton*)
{
    return ZUVIGlobalData.barFaceColor;
}

void CZUVIVisualManager::OnDrawRibbonMainPanelButtonBorder(CDC*, CZUVIToolbarButton*)
{
}

void CZUVIVisualManager::OnDrawRibbonComboDropButton(CDC*, CZUVIComboBox*, CRect, BOOL, BOOL, BOOL)
{
}

COLORREF CZUVIVisualManager::GetRibbonComboDropButtonColor(CZUVIComboBox*, BOOL, BOOL)
{
    return kNoColor;
}

CSize CZUVIVisualManager::GetRibbonCaptionQuickAccessOffset(CSize&, CZUVIRibbonBar*)
{
    return CSize(0, 0);
}

void CZUVIVisualManager::OnDrawRibbonCaption(CDC*, CZUVIRibbonBar*, CRect, CRect)
{
}

BOOL CZUVIVisualManager::IsRibbonCaptionPlain(CZUVIRibbonBar*)
{
    return TRUE;
}

COLORREF CZUVIVisualManager::GetRibbonMDIButtonsMetric(CZUVIRibbonBar*, BOOL)
{
    return ZUVIGlobalData.barFaceColor;
}

int CZUVIVisualManager::GetRibbonQuickAccessToolBarOffset()
{
    return 0;
}

CSize CZUVIVisualManager::GetRibbonButtonsGroupSize(CSize&)
{
    return CSize(0, 0);
}

int CZUVIVisualManager::GetRibbonQuickAccessToolBarRightMargin()
{
    return 0;
}

int CZUVIVisualManager::GetRibbonQuickAccessToolBarSpacing(BOOL)
{
    return 1;
}

CSize CZUVIVisualManager::GetRibbonContextCaptionMargins(CSize&)
{
    return CSize(14, 5);
}

COLORREF CZUVIVisualManager::GetRibbonButtonTextColor(BOOL)
{
    return kNoColor;
}

BOOL CZUVIVisualManager::IsRibbonQuickAccessToolBarOnDark(CZUVIBaseRibbonElement*)
{
    return FALSE;
}

BOOL CZUVIVisualManager::IsRibbonStatusBarOnDark(CZUVIBaseRibbonElement*)
{
    return FALSE;
}

BOOL CZUVIVisualManager::IsRibbonTabsAreaOnDark(CZUVIBaseRibbonElement*)
{
    return FALSE;
}

BOOL CZUVIVisualManager::IsRibbonPanelOnDark(CZUVIBaseRibbonElement*)
{
    return FALSE;
}

BOOL CZUVIVisualManager::IsRibbonBackstageOnDark(CZUVIBaseRibbonElement*)
{
    return FALSE;
}

COLORREF CZUVIVisualManager::GetRibbonGalleryTextColor(BOOL)
{
    return ZUVIGlobalData.windowTextColor;
}

void CZUVIVisualManager::OnDrawRibbonCaptionButton(CDC*, CZUVICaptionButton*)
{
}

COLORREF CZUVIVisualManager::OnDrawRibbonButtonsGroup(CDC*, CZUVIRibbonButtonsGroup*, CRect)
{
    return ZUVIGlobalData.barFaceColor;
}

void CZUVIVisualManager::OnDrawDefaultImage(CDC*, CRect, BOOL)
{
}

void CZUVIVisualManager::OnDrawRibbonMainPanelBorder(CDC*, CZUVIRibbonMainPanel*, CRect)
{
}

void CZUVIVisualManager::OnFillRibbonMainPanelCommands(CDC*, CZUVIRibbonMainPanel*, CRect)
{
}

void CZUVIVisualManager::OnFillRibbonMainPanelBottom(CDC*, CZUVIRibbonMainPanel*, CRect)
{
}

void CZUVIVisualManager::OnDrawRibbonLabel(CDC*, CZUVIRibbonLabel*)
{
}

void CZUVIVisualManager::OnDrawRibbonPaletteIconButton(CDC*, CZUVIToolbarButton*)
{
}

void CZUVIVisualManager::OnDrawRibbonPaletteIcon(CDC*, CZUVIToolbarButton*, int, CRect)
{
}

void CZUVIVisualManager::OnDrawRibbonPaletteBorder(CDC*, CZUVIRibbonPaletteButton*, CRect)
{
}
