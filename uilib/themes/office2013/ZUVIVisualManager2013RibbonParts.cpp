// The Office 2013 family's smaller ribbon parts: caption document tabs, button and label texts on
// the coloured and dark panels, the caption's document buttons, the panel menus and the minimise
// button of the coloured caption.

#include "uilib/themes/office2013/ZUVIVisualManager2013.h"

#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/drawing/theme/ZUVIMenuGlyphSet.h"
#include "uilib/ribbon/bar/ZUVIRibbonBar.h"
#include "uilib/ribbon/caption/ZUVIRibbonCaptionMDITab.h"
#include "uilib/ribbon/bar/ZUVIRibbonMinimizeButton.h"

namespace
{
constexpr COLORREF kBandWhite = RGB(255, 255, 255);
constexpr COLORREF kBandNearBlack = RGB(10, 10, 10);
}  // namespace

// --- Office 2013 ---

BOOL CZUVIVisualManager2013::IsRibbonCaptionMDITabHighlighted(CZUVIRibbonCaptionMDITab* pCaptionTab)
{
    return pCaptionTab != nullptr && pCaptionTab->IsChecked();
}

// Only the active document tab, and one that is lit, are outlined.
COLORREF CZUVIVisualManager2013::GetRibbonCaptionMDITabBorderColor(CZUVIRibbonCaptionMDITab* pCaptionTab)
{
    if (!IsRichColor())
        return CZUVIVisualManagerVS2012::GetRibbonCaptionMDITabBorderColor(pCaptionTab);
    if (pCaptionTab == nullptr || IsRibbonCaptionMDITabHighlighted(pCaptionTab) || pCaptionTab->IsChecked())
        return m_clrSeparator;
    return kNoColor;
}

// --- Office 2016 ---

BOOL CZUVIVisualManager2016::IsRibbonStatusBarOnDark(CZUVIBaseRibbonElement* pElement)
{
    if (!IsRibbonColoredCaption() || (m_Style == Colorful && m_bIsAccentLight))
        return FALSE;
    const CZUVIRibbonBar* pBar = pElement != nullptr ? pElement->GetParentRibbonBar() : nullptr;
    return pBar == nullptr || !pBar->IsInDialog();
}

// The document buttons on the caption: white on the coloured band, else the bar face tint.
COLORREF CZUVIVisualManager2016::GetRibbonMDIButtonsMetric(CZUVIRibbonBar* pRibbonBar, BOOL bActive)
{
    if (!IsColoredStyle())
        return CZUVIVisualManager2013::GetRibbonMDIButtonsMetric(pRibbonBar, bActive);
    const COLORREF onBand = bActive ? kBandWhite : ZUVIGlobalData.barFaceColor;
    if (pRibbonBar != nullptr && pRibbonBar->IsBackstageMode())
        return m_Style == Colorful ? ZUVIGlobalData.barTextColor : onBand;
    if (m_Style == Colorful && m_bIsAccentLight)
        return bActive ? kBandNearBlack : RGB(110, 110, 110);
    if (m_Style == Black && !bActive)
        return m_clrInactiveCaptionText;
    return onBand;
}

COLORREF CZUVIVisualManager2016::GetRibbonEditLabelColor(CZUVIBaseRibbonElement* pElement)
{
    if (!IsColoredStyle())
        return CZUVIVisualManager2013::GetRibbonEditLabelColor(pElement);
    return m_Style == DarkGray ? m_clrMenuBkgnd : ZUVIGlobalData.barTextColor;
}

void CZUVIVisualManager2016::OnDrawRibbonPanelMenuCategory(CDC* pDC, CZUVIRibbonPanelMenuBar* pMenuBar, CRect rect)
{
    if (!IsRichColor() || m_Style != DarkGray)
    {
        CZUVIVisualManager2013::OnDrawRibbonPanelMenuCategory(pDC, pMenuBar, rect);
        return;
    }
    pDC->FillSolidRect(rect, m_clrMenuBkgnd);
}

void CZUVIVisualManager2016::OnFillRibbonPanelMenuBar(CDC* pDC, CZUVIPopupMenuBar* pMenuBar, CRect rect)
{
    if (!IsRichColor() || m_Style != Colorful)
    {
        CZUVIVisualManager2013::OnFillRibbonPanelMenuBar(pDC, pMenuBar, rect);
        return;
    }
    pDC->FillSolidRect(rect, m_clrMenuBkgnd);
}

// Light glyphs on the coloured caption; the pressed and hot button takes the darker grey.
int CZUVIVisualManager2016::OnDrawRibbonMinimizeButtonImage(CDC* pDC, CZUVIRibbonMinimizeButton* pMinimizeButton,
                                                            BOOL bMinimised)
{
    if (!IsColoredStyle() || pMinimizeButton == nullptr)
        return CZUVIVisualManager2013::OnDrawRibbonMinimizeButtonImage(pDC, pMinimizeButton, bMinimised);
    const CZUVIRibbonMinimizeButton& button = *pMinimizeButton;
    int nVariant = kWhiteGlyph;
    if (button.IsDisabled() || (button.IsPressed() && button.IsHighlighted()))
        nVariant = kDisabledGlyph;
    return CZUVIMenuGlyphSet::Draw(pDC, bMinimised ? CZUVIMenuGlyphSet::ChevronDown : CZUVIMenuGlyphSet::ChevronUp,
                                   button.GetRect(), nVariant);
}

// --- Office 2019: the caption band is narrow, so the minimise button keeps the Visual Studio glyphs ---

int CZUVIVisualManager2019::OnDrawRibbonMinimizeButtonImage(CDC* pDC, CZUVIRibbonMinimizeButton* pMinimizeButton,
                                                            BOOL bMinimised)
{
    return CZUVIVisualManagerVS2012::OnDrawRibbonMinimizeButtonImage(pDC, pMinimizeButton, bMinimised);
}
