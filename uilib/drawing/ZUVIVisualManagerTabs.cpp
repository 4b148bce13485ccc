// The base look of caption buttons of docking bars, caption bar, Outlook-style bar, tabs and tab strips.

#include "uilib/drawing/ZUVIVisualManager.h"

#include "uilib/core/ZUVIGlobalData.h"
#include "uilib/drawing/ZUVIDrawManager.h"

void CZUVIVisualManager::OnDrawDockingBarScrollButton(CDC*, CZUVIScrollButton*)
{
}

COLORREF CZUVIVisualManager::GetCaptionBarTextColor(CZUVICaptionBar*)
{
    return ZUVIGlobalData.barWindowColor;
}

void CZUVIVisualManager::OnDrawCaptionBarInfoArea(CDC*, CZUVICaptionBar*, CRect)
{
}

void CZUVIVisualManager::OnDrawCaptionBarBorder(CDC*, CZUVICaptionBar*, CRect, COLORREF, BOOL)
{
}

COLORREF CZUVIVisualManager::OnFillCaptionBarButton(CDC*, CZUVICaptionBar*, CRect, BOOL, BOOL, BOOL)
{
    return kNoColor;
}

void CZUVIVisualManager::OnDrawCaptionBarButtonBorder(CDC*, CZUVICaptionBar*, CRect, BOOL, BOOL)
{
}

void CZUVIVisualManager::OnDrawCaptionBarCloseGlyph(CDC*, CZUVICaptionBar*, CRect, COLORREF)
{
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

COLORREF CZUVIVisualManager::OnFillOutlookPageButton(CDC*, CRect, BOOL, BOOL, COLORREF&)
{
    return ZUVIGlobalData.barFaceColor;
}

void CZUVIVisualManager::OnDrawOutlookPageButtonBorder(CDC*, CRect&, BOOL, BOOL)
{
}

void CZUVIVisualManager::OnDrawOutlookBarSplitter(CDC*, CRect)
{
}

void CZUVIVisualManager::OnFillOutlookBarCaption(CDC*, CRect, COLORREF&)
{
}

BOOL CZUVIVisualManager::IsOutlookBarClassicLayout(CZUVIBaseControlBar*)
{
    return TRUE;
}

void CZUVIVisualManager::OnDrawOutlookBarFrame(CDC*, CRect)
{
}

COLORREF CZUVIVisualManager::OnDrawOutlookBarButton(CDC*, CRect, CZUVIBaseControlBar*, BOOL)
{
    return ZUVIGlobalData.barFaceColor;
}

void CZUVIVisualManager::OnEraseTabsArea(CDC*, CRect, CZUVIBaseTabWnd*)
{
}

void CZUVIVisualManager::OnDrawTab(CDC*, CRect, int, BOOL, CZUVIBaseTabWnd*)
{
}

void CZUVIVisualManager::OnFillTab(CDC*, CRect, CBrush*&, int, BOOL, CZUVIBaseTabWnd*)
{
}

void CZUVIVisualManager::OnDrawTabContent(CDC*, CRect, int, BOOL, CZUVIBaseTabWnd*, COLORREF)
{
}

void CZUVIVisualManager::OnDrawTabButtonGlyph(CDC*, CRect, int, BOOL, BOOL)
{
}

void CZUVIVisualManager::OnDrawTabCloseButton()
{
}

void CZUVIVisualManager::OnDrawTabPinButton(BOOL)
{
}

void CZUVIVisualManager::OnFillTabButton(CDC*, CRect, CZUVIToolbarButton*)
{
}

void CZUVIVisualManager::OnDrawTabButtonBorder(CDC*, CRect&, CZUVIToolbarButton*, int)
{
}

void CZUVIVisualManager::OnDrawTabsFrame(CDC*, CZUVIBaseTabWnd*, BOOL, CRect, CBrush*&, CPen*)
{
}

void CZUVIVisualManager::OnDrawTabsNotchedLine(CDC*, CZUVIBaseTabWnd*, CRect, int, CRect)
{
}

COLORREF CZUVIVisualManager::GetTabsNotchedLineColor(CZUVIBaseTabWnd*)
{
    return ZUVIGlobalData.barShadowColor;
}

int CZUVIVisualManager::OnDrawTabIndicator(CDC*, CZUVIBaseTabWnd*, int, CRect, int, BOOL, BOOL)
{
    return 0;
}

void CZUVIVisualManager::GetTabFrameColors(CZUVIBaseTabWnd*, COLORREF, COLORREF, COLORREF, int, COLORREF, COLORREF&, CBrush*&, CBrush*&)
{
}

void CZUVIVisualManager::OnDrawTabWndBorder(CDC*, CZUVIBaseTabWnd*, CRect, COLORREF, CPen*)
{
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
    return 0;
}

COLORREF CZUVIVisualManager::GetActiveTabBkColor(CZUVIBaseTabWnd*)
{
    return kNoColor;
}

void CZUVIVisualManager::OnFillTabArea(CDC*, CZUVIBaseTabWnd*, CRect)
{
}

void CZUVIVisualManager::OnDrawTabScrollArea(CDC*, CZUVIBaseTabWnd*, CRect)
{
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
    return TRUE;
}
