// The base look of caption buttons of docking bars, caption bar, Outlook-style bar, tabs and tab strips.

#include "uilib/drawing/ZUVIVisualManager.h"

#include "uilib/core/ZUVIGlobalData.h"
#include "uilib/core/ZUVIGlobalUtils.h"
#include "uilib/drawing/ZUVIDrawManager.h"
#include "uilib/drawing/ZUVIMenuGlyphSet.h"

void CZUVIVisualManager::OnDrawDockingBarScrollButton(CDC* pDC, CZUVIScrollButton*)
{
    OnDrawCaptionButton(pDC, nullptr, FALSE, FALSE, FALSE, FALSE, -1);
}

COLORREF CZUVIVisualManager::GetCaptionBarTextColor(CZUVICaptionBar*)
{
    return ZUVIGlobalData.IsHighContrastMode() ? ZUVIGlobalData.barTextColor : ZUVIGlobalData.barWindowColor;
}

void CZUVIVisualManager::OnDrawCaptionBarInfoArea(CDC* pDC, CZUVICaptionBar*, CRect rect)
{
    if (ZUVIGlobalData.IsHighContrastMode())
        pDC->FillRect(rect, &ZUVIGlobalData.windowBrush);
    else
        ::FillRect(pDC->GetSafeHdc(), rect, ::GetSysColorBrush(COLOR_INFOBK));
    pDC->Draw3dRect(rect, ZUVIGlobalData.barShadowColor, ZUVIGlobalData.barHighlightColor);
    rect.DeflateRect(1, 1);
    pDC->Draw3dRect(rect, ZUVIGlobalData.barHighlightColor, ZUVIGlobalData.barShadowColor);
}

void CZUVIVisualManager::OnDrawCaptionBarBorder(CDC* pDC, CZUVICaptionBar*, CRect rect, COLORREF clrBorder, BOOL bFlat)
{
    if (clrBorder == kNoColor)
        pDC->FillRect(rect, &ZUVIGlobalData.barFaceBrush);
    else
    {
        CBrush border;
        border.CreateSolidBrush(clrBorder);
        pDC->FillRect(rect, &border);
    }
    if (!bFlat)
        pDC->Draw3dRect(rect, ZUVIGlobalData.barHighlightColor, ZUVIGlobalData.barShadowColor);
}

COLORREF CZUVIVisualManager::OnFillCaptionBarButton(CDC*, CZUVICaptionBar*, CRect, BOOL, BOOL, BOOL)
{
    return kNoColor;
}

void CZUVIVisualManager::OnDrawCaptionBarButtonBorder(CDC* pDC, CZUVICaptionBar*, CRect rect, BOOL bPressed,
                                                      BOOL bHighlighted)
{
    if (bPressed)
        pDC->Draw3dRect(rect, ZUVIGlobalData.barDarkShadowColor, ZUVIGlobalData.barHighlightColor);
    else if (bHighlighted)
        pDC->Draw3dRect(rect, ZUVIGlobalData.barHighlightColor, ZUVIGlobalData.barDarkShadowColor);
}

void CZUVIVisualManager::OnDrawCaptionBarCloseGlyph(CDC* pDC, CZUVICaptionBar*, CRect rect, COLORREF clrGlyph)
{
    DrawMenuGlyphForBackground(pDC, CZUVIMenuGlyphSet::Close, rect, clrGlyph);
}

BOOL CZUVIVisualManager::IsModernCaptionStyle()
{
    return FALSE;
}

int CZUVIVisualManager::GetMessageBarMargin()
{
    return 4;
}

BOOL CZUVIVisualManager::IsCaptionBarDefaultStyle()
{
    return TRUE;
}

BOOL CZUVIVisualManager::IsCaptionBarCloseButtonSeparated()
{
    return TRUE;
}

int CZUVIVisualManager::GetOutlookBarSplitterHeight()
{
    return 8;
}

COLORREF CZUVIVisualManager::OnFillOutlookPageButton(CDC* pDC, CRect rect, BOOL, BOOL, COLORREF& clrText)
{
    pDC->FillRect(rect, &ZUVIGlobalData.barFaceBrush);
    clrText = ZUVIGlobalData.barTextColor;
    return clrText;
}

void CZUVIVisualManager::OnDrawOutlookPageButtonBorder(CDC* pDC, CRect& rect, BOOL bHighlighted, BOOL bPressed)
{
    const CZUVIGlobalData& g = ZUVIGlobalData;
    if (bHighlighted && bPressed)
    {
        pDC->Draw3dRect(rect, g.barDarkShadowColor, g.barFaceColor);
        rect.DeflateRect(1, 1);
        pDC->Draw3dRect(rect, g.barShadowColor, g.barHighlightColor);
    }
    else if (!bHighlighted && !bPressed)
        pDC->Draw3dRect(rect, g.barHighlightColor, g.barShadowColor);
    else
    {
        pDC->Draw3dRect(rect, g.barFaceColor, g.barDarkShadowColor);
        rect.DeflateRect(1, 1);
        pDC->Draw3dRect(rect, g.barHighlightColor, g.barShadowColor);
    }
    rect.DeflateRect(1, 1);
}

void CZUVIVisualManager::OnDrawOutlookBarSplitter(CDC* pDC, CRect rect)
{
    pDC->FillRect(rect, &ZUVIGlobalData.barFaceBrush);
    pDC->Draw3dRect(rect, ZUVIGlobalData.barHighlightColor, ZUVIGlobalData.barShadowColor);
}

void CZUVIVisualManager::OnFillOutlookBarCaption(CDC* pDC, CRect rect, COLORREF& clrText)
{
    rect.InflateRect(1, 0);
    pDC->FillRect(rect, &ZUVIGlobalData.barFaceBrush);
    pDC->Draw3dRect(rect, ZUVIGlobalData.barShadowColor, ZUVIGlobalData.barShadowColor);
    clrText = ZUVIGlobalData.barTextColor;
}

BOOL CZUVIVisualManager::IsOutlookBarClassicLayout(CZUVIBaseControlBar*)
{
    return TRUE;
}

void CZUVIVisualManager::OnDrawOutlookBarFrame(CDC* pDC, CRect rect)
{
    pDC->Draw3dRect(rect, ZUVIGlobalData.barShadowColor, ZUVIGlobalData.barShadowColor);
}

COLORREF CZUVIVisualManager::OnDrawOutlookBarButton(CDC* pDC, CRect rect, CZUVIBaseControlBar*, BOOL bPressed)
{
    pDC->FillRect(rect, &ZUVIGlobalData.barFaceBrush);
    if (bPressed)
        pDC->Draw3dRect(rect, ZUVIGlobalData.barShadowColor, ZUVIGlobalData.barHighlightColor);
    else
        pDC->Draw3dRect(rect, ZUVIGlobalData.barHighlightColor, ZUVIGlobalData.barShadowColor);
    return ZUVIGlobalData.barTextColor;
}

void CZUVIVisualManager::OnEraseTabsArea(CDC* pDC, CRect rect, CZUVIBaseTabWnd*)
{
    pDC->FillRect(rect, &ZUVIGlobalData.barFaceBrush);
}

void CZUVIVisualManager::OnDrawTab(CDC*, CRect, int, BOOL, CZUVIBaseTabWnd*)
{
}

void CZUVIVisualManager::OnFillTab(CDC* pDC, CRect fillRect, CBrush* pBrush, int, BOOL, CZUVIBaseTabWnd*)
{
    if (pBrush != nullptr)
        pDC->FillRect(fillRect, pBrush);
}

void CZUVIVisualManager::OnDrawTabContent(CDC*, CRect, int, BOOL, CZUVIBaseTabWnd*, COLORREF)
{
}

void CZUVIVisualManager::OnDrawTabButtonGlyph(CDC* pDC, CRect rect, int nGlyph, BOOL bFramed, BOOL bPressed)
{
    if (bFramed)
        pDC->FillRect(rect, &ZUVIGlobalData.barFaceBrush);
    CZUVIMenuGlyphSet::Draw(pDC, nGlyph, rect);
    if (!bFramed)
        return;
    if (bPressed)
        pDC->Draw3dRect(rect, ZUVIGlobalData.barDarkShadowColor, ZUVIGlobalData.barHighlightColor);
    else
        pDC->Draw3dRect(rect, ZUVIGlobalData.barHighlightColor, ZUVIGlobalData.barDarkShadowColor);
}

void CZUVIVisualManager::OnDrawTabCloseButton(CDC* pDC, CRect rect, BOOL bFramed, BOOL bPressed)
{
    OnDrawTabButtonGlyph(pDC, rect, 5, bFramed, bPressed);
}

void CZUVIVisualManager::OnDrawTabPinButton(CDC* pDC, CRect rect, BOOL bFramed, BOOL bPressed, BOOL bPinned)
{
    OnDrawTabButtonGlyph(pDC, rect, bPinned ? 16 : 15, bFramed, bPressed);
}

void CZUVIVisualManager::OnFillTabButton(CDC* pDC, CRect rect, CZUVIToolbarButton*)
{
    pDC->FillRect(rect, &ZUVIGlobalData.barFaceBrush);
}

void CZUVIVisualManager::OnDrawTabButtonBorder(CDC* pDC, CRect& rect, CZUVIToolbarButton*, int nState)
{
    if (nState & 1)
    {
        pDC->Draw3dRect(rect, ZUVIGlobalData.barDarkShadowColor, ZUVIGlobalData.barHighlightColor);
        rect.left += 2;
        rect.top += 2;
    }
    else
        pDC->Draw3dRect(rect, ZUVIGlobalData.barHighlightColor, ZUVIGlobalData.barDarkShadowColor);
    rect.DeflateRect(2, 2);
}

void CZUVIVisualManager::OnDrawTabsFrame(CDC* pDC, CZUVIBaseTabWnd*, BOOL bVertical, CRect edgeRect, CBrush* pFaceBrush,
                                         CPen* pPen)
{
    if (pFaceBrush != nullptr)
        pDC->FillRect(edgeRect, pFaceBrush);
    if (pPen == nullptr)
        return;
    CPen* pOldPen = pDC->SelectObject(pPen);
    pDC->MoveTo(edgeRect.left, edgeRect.top);
    if (bVertical)
        pDC->LineTo(edgeRect.left, edgeRect.bottom);
    else
        pDC->LineTo(edgeRect.right, edgeRect.top);
    pDC->SelectObject(pOldPen);
}

void CZUVIVisualManager::OnDrawTabsNotchedLine(CDC* pDC, CZUVIBaseTabWnd* pTabWnd, CRect rect, int nNotchSize,
                                               CRect notchRect)
{
    // Without the tab window the tabs are taken to be at the top.
    const int y = rect.bottom - nNotchSize / 2;
    CZUVIDrawManager dm(*pDC);
    const COLORREF color = GetTabsNotchedLineColor(pTabWnd);
    if (notchRect.IsRectEmpty())
    {
        dm.DrawLine(rect.left, y, rect.right, y, color);
        return;
    }
    const int h = notchRect.CenterPoint().x;
    const int l = (nNotchSize - nNotchSize / 5) / 2;
    dm.DrawLine(rect.left, y, h - l, y, color);
    dm.DrawLine(h - l, y, h, y - (l + 1), color);
    dm.DrawLine(h, y - (l + 1), h + l, y, color);
    dm.DrawLine(h + l, y, rect.right, y, color);
}

COLORREF CZUVIVisualManager::GetTabsNotchedLineColor(CZUVIBaseTabWnd*)
{
    return ZUVIGlobalData.barShadowColor;
}

int CZUVIVisualManager::OnDrawTabIndicator(CDC* pDC, CZUVIBaseTabWnd*, int nShape, CRect rect, int, BOOL bActive,
                                           BOOL bHighlighted)
{
    const BOOL marked = bActive || bHighlighted;
    const COLORREF line = marked ? ZUVIGlobalData.highlightColor : ZUVIGlobalData.barShadowColor;
    CZUVIDrawManager dm(*pDC);
    switch (nShape)
    {
    case 0: dm.DrawEllipse(rect, line, line); return nShape;
    case 1: dm.DrawRect(rect, line, line); return nShape;
    default: return nShape - 1;
    }
}

void CZUVIVisualManager::GetTabFrameColors(CZUVIBaseTabWnd*, COLORREF& clrDark, COLORREF& clrBlack,
                                           COLORREF& clrHighlight, COLORREF& clrFace, COLORREF& clrDarkShadow,
                                           COLORREF& clrLight, CBrush*& pFaceBrush, CBrush*& pBlackBrush)
{
    CZUVIGlobalData& g = ZUVIGlobalData;
    clrFace = g.barFaceColor;
    clrDark = g.barShadowColor;
    clrBlack = g.barTextColor;
    clrHighlight = g.barHighlightColor;
    clrDarkShadow = g.barDarkShadowColor;
    clrLight = g.barLightColor;
    pFaceBrush = &g.barFaceBrush;
    pBlackBrush = &g.darkShadowBrush;
}

void CZUVIVisualManager::OnDrawTabWndBorder(CDC* pDC, CZUVIBaseTabWnd*, CRect borderRect, COLORREF clrBorder, CPen*)
{
    pDC->Draw3dRect(borderRect, clrBorder, clrBorder);
}

BOOL CZUVIVisualManager::OnFillTabStripWithTabColor(CDC*, CRect, CZUVIBaseTabWnd*)
{
    return FALSE;
}

BOOL CZUVIVisualManager::IsHotTabRedrawOnLeave()
{
    return FALSE;
}

BOOL CZUVIVisualManager::IsHighlightHotTabs()
{
    return FALSE;
}

COLORREF CZUVIVisualManager::GetTabTextColor(CZUVIBaseTabWnd*, int, BOOL)
{
    return kNoColor;
}

int CZUVIVisualManager::GetTabExtraWidth(CZUVIBaseTabWnd*)
{
    return 0;
}

int CZUVIVisualManager::GetTabHorzPadding(CZUVIBaseTabWnd*)
{
    return ZUVIGlobalUtils.ScaleForDpi(2);
}

COLORREF CZUVIVisualManager::GetActiveTabBkColor(CZUVIBaseTabWnd*)
{
    return kNoColor;
}

void CZUVIVisualManager::OnFillTabArea(CDC* pDC, CZUVIBaseTabWnd*, CRect rect)
{
    pDC->FillSolidRect(rect, ZUVIGlobalData.highlightColor);
}

void CZUVIVisualManager::OnDrawTabScrollArea(CDC* pDC, CZUVIBaseTabWnd*, CRect rect)
{
    pDC->FillRect(rect, &ZUVIGlobalData.barFaceBrush);
    pDC->Draw3dRect(rect, ZUVIGlobalData.barDarkShadowColor, ZUVIGlobalData.barDarkShadowColor);
    rect.DeflateRect(1, 1);
    pDC->Draw3dRect(rect, ZUVIGlobalData.barHighlightColor, ZUVIGlobalData.barShadowColor);
}

int CZUVIVisualManager::GetMDITabsBordersSize()
{
    return -1;
}

BOOL CZUVIVisualManager::IsTabSeparatorDrawn()
{
    return TRUE;
}

int CZUVIVisualManager::GetDockingTabsBordersSize()
{
    return -1;
}

BOOL CZUVIVisualManager::IsDockingTabsFlat()
{
    return TRUE;
}

BOOL CZUVIVisualManager::IsUpperCaseCaptions()
{
    return FALSE;
}

BOOL CZUVIVisualManager::IsActiveDockingTabHighlighted()
{
    return FALSE;
}

BOOL CZUVIVisualManager::IsRibbonButtonFlat()
{
    return FALSE;
}

int CZUVIVisualManager::GetTabActiveExtraHeight(CZUVIBaseTabWnd*)
{
    return 0;
}

int CZUVIVisualManager::GetTabCloseButtonMargin(CZUVIBaseTabWnd*, int)
{
    return -1;
}

BOOL CZUVIVisualManager::HasTabOwnColor(CZUVIBaseTabWnd*, int)
{
    return FALSE;
}
