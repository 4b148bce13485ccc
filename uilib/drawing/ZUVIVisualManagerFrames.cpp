// The base look of breadcrumb, owner-drawn frame, caption colours, dialog backgrounds, headers and size grips.

#include "uilib/drawing/ZUVIVisualManager.h"

#include "uilib/core/ZUVIGlobalData.h"
#include "uilib/drawing/ZUVIDrawManager.h"

COLORREF CZUVIVisualManager::OnFillBreadcrumbArea(CDC*, CZUVIBreadcrumb*, CRect)
{
    return ZUVIGlobalData.grayTextColor;
}

void CZUVIVisualManager::OnDrawBreadcrumbProgress(CDC*, CZUVIBreadcrumb*, CRect, CRect, int)
{
}

void CZUVIVisualManager::OnFillBreadcrumbItem(CDC*, CZUVIBreadcrumb*, CZUVIGridItem*, CRect, int, COLORREF)
{
}

int CZUVIVisualManager::OnDrawBreadcrumbItemText(CDC*, CZUVIBreadcrumb*, CZUVIGridItem*, CRect, int, COLORREF)
{
    return 0;
}

void CZUVIVisualManager::OnFillBreadcrumbArrow(CDC*, CZUVIBreadcrumb*, CZUVIGridItem*, CRect, int, COLORREF)
{
}

void CZUVIVisualManager::OnDrawBreadcrumbArrow(CDC*, CZUVIBreadcrumb*, CZUVIGridItem*, CRect, int, COLORREF)
{
}

void CZUVIVisualManager::OnFillBreadcrumbLeftArrow(CDC*, CZUVIBreadcrumb*, CRect, int, COLORREF)
{
}

void CZUVIVisualManager::OnDrawBreadcrumbLeftArrow(CDC*, CZUVIBreadcrumb*, CRect, int, COLORREF)
{
}

BOOL CZUVIVisualManager::IsFrameSkinned()
{
    return FALSE;
}

BOOL CZUVIVisualManager::OnSetWindowRegion(CWnd*, int, int)
{
    return FALSE;
}

BOOL CZUVIVisualManager::OnNcActivateFrame(CWnd*, BOOL)
{
    return FALSE;
}

BOOL CZUVIVisualManager::OnNcPaint(CWnd*, CZUVICaptionButton*, CRect)
{
    return FALSE;
}

BOOL CZUVIVisualManager::OnNcActivate(CWnd*, BOOL)
{
    return FALSE;
}

void CZUVIVisualManager::ResetFrameActiveState(CWnd*)
{
}

void CZUVIVisualManager::RemoveFrameActiveState(CWnd*)
{
}

CSize CZUVIVisualManager::GetNcSysButtonSize(CSize&)
{
    return CSize(0, 0);
}

BOOL CZUVIVisualManager::OnLayoutNcSysButtons()
{
    return FALSE;
}

BOOL CZUVIVisualManager::OnFillDialog(CDC*, CDialog*, CRect)
{
    return FALSE;
}

HBRUSH CZUVIVisualManager::GetDialogBackgroundBrush(CDialog*)
{
    return nullptr;
}

COLORREF CZUVIVisualManager::GetDialogTextColor(CDialog*)
{
    return ZUVIGlobalData.barTextColor;
}

void CZUVIVisualManager::OnDrawDialogSizeGrip(CDC*, CDialog*, CRect)
{
}

BOOL CZUVIVisualManager::OnFillPanelBackground(CDC*, CWnd*, CRect)
{
    return FALSE;
}

void CZUVIVisualManager::OnDrawDialogHeader(CDC*, CDialog*, CRect)
{
}

HBRUSH CZUVIVisualManager::GetDialogHeaderBrush(CDialog*, COLORREF)
{
    return nullptr;
}

COLORREF CZUVIVisualManager::GetDialogHighlightColor(CWnd*)
{
    return ZUVIGlobalData.barFaceColor;
}

void CZUVIVisualManager::OnDrawDialogFooter(CDC*, CDialog*, CRect)
{
}

CFont* CZUVIVisualManager::GetCaptionFont()
{
    return nullptr;
}

COLORREF CZUVIVisualManager::GetCaptionTextColor(CWnd*, BOOL)
{
    return ZUVIGlobalData.windowTextColor;
}

BOOL CZUVIVisualManager::GetRibbonDefaultCaptionOption()
{
    return FALSE;
}

BOOL CZUVIVisualManager::IsDialogHeaderImageShown()
{
    return FALSE;
}
