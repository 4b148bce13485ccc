// The base look of breadcrumb, owner-drawn frame, caption colours, dialog backgrounds, headers and size grips.

#include "uilib/drawing/ZUVIVisualManager.h"

#include "platform/mfc/MfcDialog.h"

#include "uilib/core/ZUVIGlobalData.h"
#include "uilib/drawing/ZUVIDrawManager.h"

// Paints breadcrumb items and dialogs in flat colours and leaves frame painting alone: the frame
// hooks report FALSE and several drawing hooks are empty. Breadcrumb fills take a colour, with
// kNoColor standing for the system highlight. Frame activity is kept in m_mapActiveFrames under
// the window handle; one method reads it, one zeroes an existing entry and one drops it. Dialog
// filling asks GetDialogBackgroundBrush for its brush, so a change there also changes what
// OnFillDialog paints.
COLORREF CZUVIVisualManager::OnFillBreadcrumbArea(CDC*, CZUVIBreadcrumb*, CRect)
{
    // No pixels are touched here; the hook just hands back the grey text colour.
    return ZUVIGlobalData.grayTextColor;
}

void CZUVIVisualManager::OnDrawBreadcrumbProgress(CDC*, CZUVIBreadcrumb*, CRect, CRect, int)
{
}

void CZUVIVisualManager::OnFillBreadcrumbItem(CDC* pDC, CZUVIBreadcrumb*, CZUVIGridItem*, CRect rect, int nState,
                                              COLORREF clrValue)
{
    // State 0 paints nothing, so whatever lies behind the item stays visible. Any other value
    // fills.
    if (nState == 0)
        return;
    // Leaves the last pixel column unpainted: an item from 10 to 50 fills columns 10 to 48.
    rect.right--;
    pDC->FillSolidRect(rect, clrValue == kNoColor ? ::GetSysColor(COLOR_HIGHLIGHT) : clrValue);
}

int CZUVIVisualManager::OnDrawBreadcrumbItemText(CDC*, CZUVIBreadcrumb*, CZUVIGridItem*, CRect, int, COLORREF)
{
    return 0;
}

void CZUVIVisualManager::OnFillBreadcrumbArrow(CDC* pDC, CZUVIBreadcrumb*, CZUVIGridItem*, CRect rect, int nState,
                                               COLORREF clrValue)
{
    if (nState == 0)
        return;
    // Mirrors the gap of the item fill: an arrow from 50 to 60 fills columns 51 to 59, so next to
    // an item ending at 50 two columns stay bare.
    rect.left++;
    pDC->FillSolidRect(rect, clrValue == kNoColor ? ::GetSysColor(COLOR_HIGHLIGHT) : clrValue);
}

void CZUVIVisualManager::OnDrawBreadcrumbArrow(CDC*, CZUVIBreadcrumb*, CZUVIGridItem*, CRect, int, COLORREF)
{
}

void CZUVIVisualManager::OnFillBreadcrumbLeftArrow(CDC* pDC, CZUVIBreadcrumb*, CRect rect, int nState,
                                                   COLORREF clrValue)
{
    constexpr int kPressed = 1;
    constexpr int kHot = 64;
    // Exact comparison, not a bit test: a combined value such as 65 paints nothing, whereas the
    // item and arrow fills accept any non-zero state.
    if (nState != kPressed && nState != kHot)
        return;
    pDC->FillSolidRect(rect, clrValue == kNoColor ? ::GetSysColor(COLOR_HIGHLIGHT) : clrValue);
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

BOOL CZUVIVisualManager::GetFrameActiveState(CWnd* pWnd)
{
    if (pWnd == nullptr || pWnd->GetSafeHwnd() == nullptr)
        return FALSE;
    // Lookup leaves this TRUE in place when the handle has no entry, so a window that was never
    // recorded counts as active.
    int state = TRUE;
    m_mapActiveFrames.Lookup(pWnd->GetSafeHwnd(), state);
    return state;
}

void CZUVIVisualManager::ResetFrameActiveState(CWnd* pWnd)
{
    int state = 0;
    // Writes only over an existing non-zero entry. A window without one gets none, so
    // GetFrameActiveState goes on answering TRUE for it.
    if (pWnd != nullptr && m_mapActiveFrames.Lookup(pWnd->GetSafeHwnd(), state) && state != 0)
        m_mapActiveFrames.SetAt(pWnd->GetSafeHwnd(), 0);
}

void CZUVIVisualManager::RemoveFrameActiveState(CWnd* pWnd)
{
    // The key comes from the CWnd, so this has to run while it still holds its handle. Windows can
    // reuse handle values, and a leftover entry would then apply to another window.
    if (pWnd != nullptr)
        m_mapActiveFrames.RemoveKey(pWnd->GetSafeHwnd());
}

CSize CZUVIVisualManager::GetNcSysButtonSize(CSize&)
{
    return CSize(0, 0);
}

BOOL CZUVIVisualManager::OnLayoutNcSysButtons()
{
    return FALSE;
}

BOOL CZUVIVisualManager::OnFillDialog(CDC* pDC, CDialog* pDialog, CRect rect)
{
    ::FillRect(pDC->GetSafeHdc(), rect, GetDialogBackgroundBrush(pDialog));
    return TRUE;
}

HBRUSH CZUVIVisualManager::GetDialogBackgroundBrush(CDialog*)
{
    // The global brush keeps ownership of this handle, so callers must not delete it.
    return static_cast<HBRUSH>(ZUVIGlobalData.barFaceBrush.GetSafeHandle());
}

COLORREF CZUVIVisualManager::GetDialogTextColor(CDialog*)
{
    return ZUVIGlobalData.barTextColor;
}

void CZUVIVisualManager::OnDrawDialogSizeGrip(CDC* pDC, CDialog*, CRect rect)
{
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    // No status bar exists here, so OnDrawStatusBarSizeBox gets null and has to accept it.
    OnDrawStatusBarSizeBox(pDC, nullptr, rect);
    pDC->SetBkMode(nOldMode);
}

BOOL CZUVIVisualManager::OnFillPanelBackground(CDC* pDC, CWnd*, CRect rect)
{
    HBRUSH brush = static_cast<HBRUSH>(ZUVIGlobalData.barFaceBrush.GetSafeHandle());
    // High contrast is tested first and therefore wins over the white dialog setting when both are
    // on.
    if (ZUVIGlobalData.IsHighContrastMode())
        brush = static_cast<HBRUSH>(ZUVIGlobalData.windowBrush.GetSafeHandle());
    else if (IsDialogBackgroundWhite())
        brush = static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH));
    ::FillRect(pDC->GetSafeHdc(), rect, brush);
    return TRUE;
}

void CZUVIVisualManager::OnDrawDialogHeader(CDC*, CDialog*, CRect)
{
}

HBRUSH CZUVIVisualManager::GetDialogHeaderBrush(CDialog*, COLORREF* pclrLine)
{
    // The line colour is optional; callers that need just the brush pass null.
    if (pclrLine != nullptr)
        *pclrLine = ZUVIGlobalData.barDarkShadowColor;
    return static_cast<HBRUSH>(m_brBarShadow.GetSafeHandle());
}

COLORREF CZUVIVisualManager::GetDialogHighlightColor(CWnd*)
{
    COLORREF color = kNoColor;
    // Both the theme handle and the function pointer must exist before the call. The kNoColor
    // start value also catches a call that succeeds without supplying a colour; each failure ends
    // at the system highlight.
    if (GetThemeHandle(ThemeTextStyle) != nullptr && m_pfnGetThemeColor != nullptr &&
        SUCCEEDED(m_pfnGetThemeColor(GetThemeHandle(ThemeTextStyle), 1, 1, 3803, &color)) && color != kNoColor)
        return color;
    return ::GetSysColor(COLOR_HIGHLIGHT);
}

void CZUVIVisualManager::OnDrawDialogFooter(CDC*, CDialog*, CRect)
{
}

CFont* CZUVIVisualManager::GetCaptionFont()
{
    return &ZUVIGlobalData.boldFont;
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
