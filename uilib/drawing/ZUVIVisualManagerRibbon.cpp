// The base look of ribbon tab row, categories, panels, buttons, edits, application button, caption and palettes.

#include "uilib/drawing/ZUVIVisualManager.h"

#include "uilib/core/ZUVIGlobalData.h"
#include "uilib/core/ZUVIGlobalUtils.h"
#include "uilib/drawing/ZUVIDrawManager.h"

void CZUVIVisualManager::AdjustRibbonBarDrawRect(CZUVIRibbonBar*, CRect&)
{
}

void CZUVIVisualManager::OnRecolorRibbonImages(CZUVIRibbonBar*, CZUVIToolBarImages*)
{
}

COLORREF CZUVIVisualManager::OnDrawRibbonTabsArea(CDC* pDC, CZUVIRibbonBar*, CRect rect)
{
    CPen line;
    line.CreatePen(PS_SOLID, 1, ZUVIGlobalData.barShadowColor);
    CPen* pOldPen = pDC->SelectObject(&line);
    pDC->MoveTo(rect.left, rect.top);
    pDC->LineTo(rect.right, rect.top);
    pDC->SelectObject(pOldPen);
    return ZUVIGlobalData.isHighContrastBlack ? ZUVIGlobalData.buttonTextColor : kNoColor;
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

COLORREF CZUVIVisualManager::OnFillRibbonArea(CDC* pDC, CRect rect)
{
    pDC->FillRect(rect, &ZUVIGlobalData.barFaceBrush);
    return GetRibbonAreaTextColor();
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

COLORREF CZUVIVisualManager::OnFillRibbonPanelCaptionBackground(CDC* pDC, CZUVIRibbonPanel*, CRect rect)
{
    CBrush caption;
    caption.CreateSolidBrush(ZUVIGlobalData.inactiveCaptionColor);
    pDC->FillRect(rect, &caption);
    return ZUVIGlobalData.inactiveCaptionTextColor;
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

COLORREF CZUVIVisualManager::GetRibbonEditTextColor(CZUVIEdit*, BOOL, BOOL bDisabled)
{
    return bDisabled ? ZUVIGlobalData.grayTextColor : kNoColor;
}

COLORREF CZUVIVisualManager::GetRibbonEditBorderColor(CZUVIEdit*)
{
    return GetLightGrayTextColor();
}

void CZUVIVisualManager::OnDrawRibbonButtonBorder(CDC*, CZUVIBaseRibbonElement*)
{
}

void CZUVIVisualManager::OnDrawRibbonRecentFileButtonBorder(CDC*, CZUVIRibbonRecentFilesItem*)
{
}

void CZUVIVisualManager::OnDrawRibbonCheckedImageFrame(CDC* pDC, CZUVIBaseRibbonElement*, CRect rect)
{
    pDC->FillRect(rect, &ZUVIGlobalData.buttonFaceBrush);
    pDC->Draw3dRect(rect, ZUVIGlobalData.buttonShadowColor, ZUVIGlobalData.buttonHighlightColor);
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

COLORREF CZUVIVisualManager::GetRibbonComboDropButtonColor(CZUVIComboBox*, BOOL bDisabled, BOOL bHighlighted)
{
    if (bDisabled)
        return ZUVIGlobalData.grayTextColor;
    return bHighlighted ? GetLightGrayTextColor() : ZUVIGlobalData.windowTextColor;
}

CSize CZUVIVisualManager::GetRibbonCaptionQuickAccessOffset(CSize& size, CZUVIRibbonBar*)
{
    CSize group;
    const int h = ZUVIGlobalUtils.ScaleForDpi(int(GetRibbonButtonsGroupSize(group).cy));
    size = CSize(0, -h / 2);
    return size;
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

CSize CZUVIVisualManager::GetRibbonButtonsGroupSize(CSize& size)
{
    size = CSize(0, 0);
    return size;
}

int CZUVIVisualManager::GetRibbonQuickAccessToolBarRightMargin()
{
    return 0;
}

int CZUVIVisualManager::GetRibbonQuickAccessToolBarSpacing(BOOL bFlag)
{
    return bFlag ? 1 : 3;
}

CSize CZUVIVisualManager::GetRibbonContextCaptionMargins(CSize& size)
{
    size = ZUVIGlobalUtils.ScaleForDpi(CSize(14, 5));
    return size;
}

COLORREF CZUVIVisualManager::GetRibbonButtonTextColor(BOOL bFlag)
{
    return bFlag ? GetDisabledTextColor() : kNoColor;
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

COLORREF CZUVIVisualManager::GetRibbonGalleryTextColor(BOOL bFlag)
{
    return GetRibbonButtonTextColor(bFlag);
}

void CZUVIVisualManager::OnDrawRibbonCaptionButton(CDC*, CZUVICaptionButton*)
{
}

COLORREF CZUVIVisualManager::OnDrawRibbonButtonsGroup(CDC*, CZUVIRibbonButtonsGroup*, CRect)
{
    return kNoColor;
}

void CZUVIVisualManager::OnDrawDefaultImage(CDC*, CRect, BOOL)
{
}

void CZUVIVisualManager::OnDrawRibbonMainPanelBorder(CDC* pDC, CZUVIRibbonMainPanel*, CRect rect)
{
    pDC->Draw3dRect(rect, ZUVIGlobalData.barShadowColor, ZUVIGlobalData.barShadowColor);
    rect.InflateRect(1, 1);
    pDC->Draw3dRect(rect, ZUVIGlobalData.barHighlightColor, ZUVIGlobalData.barHighlightColor);
}

void CZUVIVisualManager::OnFillRibbonMainPanelCommands(CDC* pDC, CZUVIRibbonMainPanel*, CRect rect)
{
    pDC->FillRect(rect, &ZUVIGlobalData.windowBrush);
}

void CZUVIVisualManager::OnFillRibbonMainPanelBottom(CDC* pDC, CZUVIRibbonMainPanel*, CRect rect)
{
    pDC->FillRect(rect, &ZUVIGlobalData.buttonFaceBrush);
    const CRect strip(rect.left, rect.top, rect.left + 2, rect.bottom);
    pDC->Draw3dRect(strip, ZUVIGlobalData.buttonShadowColor, ZUVIGlobalData.buttonHighlightColor);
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

void CZUVIVisualManager::OnDrawRibbonPaletteBorder(CDC* pDC, CZUVIRibbonPaletteButton*, CRect rect)
{
    pDC->Draw3dRect(rect, ZUVIGlobalData.barShadowColor, ZUVIGlobalData.barShadowColor);
}
