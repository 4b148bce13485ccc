/*
 * Draws, sizes and frames the dropped list on behalf of its combo box. Items are drawn and
 * measured by the box, so list and selection field share one painter, and a flag on the box tells
 * it when a list item is being drawn. Background and border come from the current theme if the box
 * is themed or on glass. The box's window is checked before the box is used, since messages can
 * arrive when it has none.
 */
#include "uilib/controls/edits/ZUVIDropDownListBox.h"

#include "uilib/controls/edits/ZUVIComboBox.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CZUVIDropDownListBox, CListBox)

BEGIN_MESSAGE_MAP(CZUVIDropDownListBox, CListBox)
ON_WM_ERASEBKGND()
ON_WM_PAINT()
ON_MESSAGE(WM_PRINTCLIENT, &CZUVIDropDownListBox::OnPrintClient)
ON_WM_NCPAINT()
ON_WM_WINDOWPOSCHANGING()
END_MESSAGE_MAP()

CRect ZUVIWorkAreaNearest(HWND hWnd)
{
    MONITORINFO info{};
    // GetMonitorInfo fails unless the structure's size is set first.
    info.cbSize = sizeof info;
    if (::GetMonitorInfoW(::MonitorFromWindow(hWnd, MONITOR_DEFAULTTONEAREST), &info))
        return info.rcWork;
    CRect rect;
    ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &rect, 0);
    return rect;
}

BOOL CZUVIDropDownListBox::HasComboWindow() const
{
    return m_pComboBox != nullptr && ::IsWindow(m_pComboBox->GetSafeHwnd());
}

BOOL CZUVIDropDownListBox::IsComboThemed() const
{
    return HasComboWindow() && (m_pComboBox->IsVisualManagerStyle() || m_pComboBox->IsOnGlass());
}

// The bars follow the box: themed while it is in theme mode and the library's switch allows it.
BOOL CZUVIDropDownListBox::IsThemedScrollBarsEnabled()
{
    return HasComboWindow() && m_pComboBox->HasThemedScrollBars();
}

BOOL CZUVIDropDownListBox::IsOwnerDrawn() const
{
    return (GetStyle() & (LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE)) != 0;
}

void CZUVIDropDownListBox::DrawItem(LPDRAWITEMSTRUCT lpDIS)
{
    if (!HasComboWindow())
        return;
    lpDIS->CtlType = ODT_COMBOBOX;
    // The earlier value is put back instead of FALSE, so a nested call does not switch the flag
    // off for the outer one.
    const BOOL bWasDrawingListItem = m_pComboBox->m_bDrawingListItem;
    m_pComboBox->m_bDrawingListItem = TRUE;
    m_pComboBox->DrawItem(lpDIS);
    m_pComboBox->m_bDrawingListItem = bWasDrawingListItem;
}

void CZUVIDropDownListBox::MeasureItem(LPMEASUREITEMSTRUCT lpMIS)
{
    if (!HasComboWindow())
        return;
    lpMIS->CtlType = ODT_COMBOBOX;
    m_pComboBox->MeasureItem(lpMIS);
}

void CZUVIDropDownListBox::FillEmptyList(CDC* pDC)
{
    CRect rect;
    GetClientRect(rect);
    // Index -1 stands for no item, so the theme fills the area without reference to an entry.
    CZUVIVisualManager::GetCurrentManager()->OnFillComboBoxItem(pDC, m_pComboBox, -1, rect, FALSE, FALSE);
}

BOOL CZUVIDropDownListBox::OnEraseBkgnd(CDC* pDC)
{
    if (!IsOwnerDrawn())
        return BOOL(Default());
    if (IsComboThemed())
        FillEmptyList(pDC);
    else
    {
        CRect rect;
        GetClientRect(rect);
        pDC->FillRect(rect, &ZUVIGlobalData.windowBrush);
    }
    return TRUE;
}

void CZUVIDropDownListBox::OnPaint()
{
    const BOOL bEmptyThemed = GetCount() == 0 && HasComboWindow() && m_pComboBox->IsVisualManagerStyle() &&
                              (GetStyle() & 3) == 1 && IsOwnerDrawn();
    // An empty list gets no DrawItem calls, so its themed background has to be painted here. The
    // default painting must be chosen before a CPaintDC exists, as that would validate the window.
    if (!bEmptyThemed)
    {
        Default();
        return;
    }
    CPaintDC dc(this);
    FillEmptyList(&dc);
}

LRESULT CZUVIDropDownListBox::OnPrintClient(WPARAM wParam, LPARAM lParam)
{
    if ((lParam & PRF_ERASEBKGND) == 0 || GetCount() != 0 || !HasComboWindow() || !m_pComboBox->IsVisualManagerStyle())
        return Default();
    FillEmptyList(CDC::FromHandle(reinterpret_cast<HDC>(wParam)));
    return 0;
}

void CZUVIDropDownListBox::OnNcPaint()
{
    Default();
    const BOOL bFramed = (GetStyle() & WS_BORDER) != 0 || (GetExStyle() & WS_EX_CLIENTEDGE) != 0;
    if (!bFramed || !IsComboThemed())
        return;
    CWindowDC dc(this);
    CRect rect;
    GetWindowRect(rect);
    // A window DC has its origin at the window's own corner, so the screen rectangle is moved to
    // 0, 0.
    rect.OffsetRect(-rect.left, -rect.top);
    CZUVIClipSelector clip(dc);
    if ((m_pComboBox->GetStyle() & 3) != CBS_SIMPLE)
    {
        // The inside is clipped out so that the theme's border touches only the outer pixel and
        // not the items. For a list of 150 by 80 the excluded part runs from 1, 1 to 149, 79.
        CRect rectInner = rect;
        rectInner.DeflateRect(1, 1);
        clip.Exclude(rectInner);
    }
    CZUVIVisualManager::GetCurrentManager()->OnDrawControlBorder(&dc, rect, m_pComboBox, m_pComboBox->IsOnGlass());
}

// With spaced items the list could grow past the screen.
void CZUVIDropDownListBox::OnWindowPosChanging(WINDOWPOS* lpwndpos)
{
    // The default handling may change the size itself, so the limit is applied to its result. With
    // SWP_NOSIZE the height carries no meaning and is left alone.
    Default();
    if (!HasComboWindow() || m_pComboBox->m_nItemSpacing <= 0 || (lpwndpos->flags & SWP_NOSIZE) != 0)
        return;
    lpwndpos->cy = std::min(lpwndpos->cy, ZUVIWorkAreaNearest(GetSafeHwnd()).Height());
}
