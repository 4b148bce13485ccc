// The base look of ribbon context captions, status-bar panes, sliders, progress, key tips, check marks, metrics, backstage colours and caption MDI tabs.

#include "uilib/drawing/ZUVIVisualManager.h"

#include "uilib/core/ZUVIGlobalData.h"
#include "uilib/drawing/ZUVIDrawManager.h"
#include "uilib/drawing/ZUVIMenuGlyphSet.h"

#include <iterator>

COLORREF CZUVIVisualManager::GetRibbonContextColor(int nContextColour)
{
    struct ContextColour
    {
        COLORREF soft;
        COLORREF plain;
    };
    static const ContextColour colours[] = {
        {RGB(255, 160, 160), RGB(255, 0, 0)},   {RGB(239, 189, 55), RGB(255, 128, 0)},
        {RGB(253, 229, 27), RGB(255, 255, 0)},  {RGB(113, 190, 89), RGB(0, 255, 0)},
        {RGB(128, 181, 196), RGB(0, 0, 255)},   {RGB(114, 163, 224), RGB(0, 0, 128)},
        {RGB(214, 178, 209), RGB(255, 0, 255)},
    };
    if (nContextColour < 1 || nContextColour > int(std::size(colours)))
        return kNoColor;
    const ContextColour& c = colours[nContextColour - 1];
    return ZUVIGlobalData.bitsPerPixel > 8 && !ZUVIGlobalData.IsHighContrastMode() ? c.soft : c.plain;
}

COLORREF CZUVIVisualManager::OnDrawRibbonContextCaption(CDC*, CZUVIRibbonContextCaption*)
{
    return ZUVIGlobalData.barFaceColor;
}

int CZUVIVisualManager::OnDrawRibbonContextCaptionText(CDC*, CZUVIRibbonContextCaption*, const CString&, CRect, BOOL, BOOL)
{
    return 0;
}

COLORREF CZUVIVisualManager::OnDrawRibbonStatusBarPane(CDC*, CZUVIStatusBar*, CZUVIStatusBarPaneInfo*)
{
    return kNoColor;
}

void CZUVIVisualManager::GetRibbonSliderColors(CZUVISliderCtrl*, BOOL, BOOL, BOOL, COLORREF&, COLORREF&)
{
}

void CZUVIVisualManager::OnDrawSliderZoomButton(CDC*, CZUVISliderCtrl*, CRect, BOOL, BOOL, BOOL, BOOL)
{
}

void CZUVIVisualManager::OnDrawRibbonSliderTrack(CDC*, CZUVIRibbonSlider*, CRect)
{
}

void CZUVIVisualManager::OnDrawRibbonSliderThumb(CDC*, CZUVIRibbonSlider*, CRect, BOOL, BOOL, BOOL)
{
}

void CZUVIVisualManager::OnDrawRibbonProgressBar(CDC*, CZUVIProgressCtrl*, CRect, CRect, BOOL)
{
}

void CZUVIVisualManager::OnFillRibbonBarExtra()
{
}

void CZUVIVisualManager::OnFillRibbonPanelMenuBar(CDC* pDC, CZUVIPopupMenuBar*, CRect rect)
{
    pDC->FillRect(rect, &ZUVIGlobalData.barFaceBrush);
}

void CZUVIVisualManager::OnFillRibbonPanelMenuBarContent(CDC* pDC, CZUVIPopupMenuBar*, CRect rect)
{
    pDC->FillRect(rect, &ZUVIGlobalData.windowBrush);
}

int CZUVIVisualManager::GetRibbonPanelMenuBorderSize(CZUVIPopupMenuBar*)
{
    return m_nPopupMenuBorderSize;
}

void CZUVIVisualManager::OnDrawRibbonSeparator(CDC* pDC, int, CRect rect, BOOL)
{
    pDC->Draw3dRect(rect, ZUVIGlobalData.barShadowColor, ZUVIGlobalData.barHighlightColor);
}

BOOL CZUVIVisualManager::IsRibbonKeyTipLayered()
{
    return FALSE;
}

void CZUVIVisualManager::OnDrawRibbonKeyTip(CDC*, CZUVIBaseRibbonElement*, CRect, const CString&)
{
}

void CZUVIVisualManager::OnDrawRibbonCheckBoxOnList(CDC* pDC, CZUVIButton*, CRect rect)
{
    CZUVIMenuGlyphSet::Draw(pDC, CZUVIMenuGlyphSet::Check, rect);
}

void CZUVIVisualManager::OnDrawRibbonRadioButtonOnList(CDC* pDC, CZUVIButton*, CRect rect)
{
    CZUVIMenuGlyphSet::Draw(pDC, CZUVIMenuGlyphSet::Radio, rect);
}

COLORREF CZUVIVisualManager::GetRibbonHyperlinkTextColor(CZUVIRibbonHyperlink*)
{
    return ZUVIGlobalData.hotLightColor;
}

COLORREF CZUVIVisualManager::GetRibbonEditLabelColor(CZUVIBaseRibbonElement*)
{
    return ZUVIGlobalData.IsHighContrastMode() ? ZUVIGlobalData.windowTextColor : ZUVIGlobalData.barTextColor;
}

int CZUVIVisualManager::OnDrawRibbonColorPaletteBox(CDC*, CZUVIRibbonPaletteButton*, CWnd*, COLORREF, CRect, BOOL, BOOL, BOOL, BOOL)
{
    return 0;
}

void CZUVIVisualManager::OnDrawColorBox(CDC* pDC, CWnd*, CZUVIBaseRibbonElement*, CRect rect, BOOL bHighlighted,
                                        BOOL bChecked)
{
    if (bHighlighted)
        pDC->Draw3dRect(rect, ZUVIGlobalData.barHighlightColor, ZUVIGlobalData.barShadowColor);
    else if (bChecked)
        pDC->Draw3dRect(rect, ZUVIGlobalData.barShadowColor, ZUVIGlobalData.barHighlightColor);
}

int CZUVIVisualManager::GetRibbonPanelMarginTop(CWnd*)
{
    return 2;
}

int CZUVIVisualManager::GetRibbonTabsSpacing()
{
    return 3;
}

BOOL CZUVIVisualManager::IsBarEmptyAreaCaption()
{
    return FALSE;
}

BOOL CZUVIVisualManager::IsDarkBackgroundStyle()
{
    return FALSE;
}

BOOL CZUVIVisualManager::IsDarkColorScheme()
{
    return FALSE;
}

BOOL CZUVIVisualManager::IsRibbonCaptionSupported()
{
    return TRUE;
}

int CZUVIVisualManager::OnDrawRibbonMinimizeButtonImage(CDC*, CZUVIRibbonMinimizeButton*, BOOL)
{
    return 0;
}

CSize CZUVIVisualManager::GetRibbonMinimizeButtonImageSize(CSize& size)
{
    CZUVIMenuGlyphSet::GetSize(&size);
    return size;
}

int CZUVIVisualManager::GetRibbonButtonsGroupHorzMargin()
{
    return 0;
}

BOOL CZUVIVisualManager::IsRibbonElementGroupDrawn()
{
    return FALSE;
}

void CZUVIVisualManager::OnDrawRibbonElementGroupFrame()
{
}

int CZUVIVisualManager::GetRibbonTabsExtraHeight()
{
    return 1;
}

void CZUVIVisualManager::OnDrawRibbonBarBottomLine(CDC* pDC, CRect rect)
{
    CZUVIDrawManager dm(*pDC);
    dm.DrawRect(rect, ZUVIGlobalData.barShadowColor, kNoColor);
}

BOOL CZUVIVisualManager::IsRibbonOwnCaptionBand()
{
    return FALSE;
}

BOOL CZUVIVisualManager::IsRibbonButtonExtraHeight()
{
    return FALSE;
}

COLORREF CZUVIVisualManager::GetBackstageTextColor()
{
    return ZUVIGlobalData.IsHighContrastMode() ? ZUVIGlobalData.barTextColor : RGB(0, 0, 0);
}

COLORREF CZUVIVisualManager::GetBackstagePageTextColor()
{
    return GetBackstageTextColor();
}

BOOL CZUVIVisualManager::IsDialogBackgroundWhite()
{
    return TRUE;
}

HBITMAP CZUVIVisualManager::GetRibbonButtonImageBitmap()
{
    return nullptr;
}

void CZUVIVisualManager::SetThemeOption(int nValue)
{
    m_nThemeOption = nValue;
}

void CZUVIVisualManager::OnFillRibbonBarFrameBackground()
{
}

int CZUVIVisualManager::OnDrawRibbonDropDownArrow(CDC*, CZUVIBaseRibbonElement*, int, CRect)
{
    return 0;
}

void CZUVIVisualManager::OnFillRibbonBarArea()
{
}

int CZUVIVisualManager::OnDrawRibbonAutoHideButton(CDC*, CRect, BOOL, COLORREF, COLORREF)
{
    return 0;
}

void CZUVIVisualManager::OnDrawRibbonCaptionMDITab(CDC*, CZUVIRibbonCaptionTab*)
{
}

COLORREF CZUVIVisualManager::OnDrawRibbonCaptionMDIButtonText(CDC*, CZUVIRibbonCaptionTab*)
{
    return ZUVIGlobalData.windowTextColor;
}

void CZUVIVisualManager::OnDrawRibbonCaptionMDINewTabImage(CDC*, CZUVIToolbarButton*, CRect, COLORREF)
{
}

void CZUVIVisualManager::OnDrawRibbonCaptionMDIDocumentsImage(CDC*, CZUVIToolbarButton*, CRect, int, COLORREF)
{
}

COLORREF CZUVIVisualManager::GetRibbonCaptionMDITabBorderColor(CZUVIRibbonCaptionTab*)
{
    return ZUVIGlobalData.barShadowColor;
}

COLORREF CZUVIVisualManager::GetRibbonCaptionMDITabColor(CZUVIRibbonCaptionTab*)
{
    return ZUVIGlobalData.barFaceColor;
}

COLORREF CZUVIVisualManager::GetRibbonCaptionMDITabTextColor(CZUVIRibbonCaptionTab*)
{
    return ZUVIGlobalData.windowTextColor;
}

BOOL CZUVIVisualManager::IsRibbonCaptionMDITabHighlighted(CZUVIRibbonCaptionTab*)
{
    return TRUE;
}

BOOL CZUVIVisualManager::IsRibbonCaptionMDITabsColored()
{
    return !ZUVIGlobalData.isWin10OrLater;
}
