// The list control's painting: background, sorted-column tint, cell colours and fonts, the
// theme's selection colours, custom icons and the border.
#include "uilib/controls/lists/ZUVIListCtrl.h"

#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"

BOOL CZUVIListCtrl::OnEraseBkgnd(CDC* pDC)
{
    BOOL bResult = TRUE;
    // The default erase also serves an enabled themed list that asked for it; once disabled, that
    // list is filled with the theme's brush again.
    if (!m_bVisualManagerStyle || (m_bDefaultEraseWhenEnabled && IsWindowEnabled()))
    {
        bResult = BOOL(Default());
    }
    else
    {
        CRect rectClient;
        GetClientRect(rectClient);
        ::FillRect(pDC->GetSafeHdc(), rectClient, CZUVIVisualManager::GetCurrentManager()->GetListControlBkBrush(this));
    }
    // The tint goes over whichever background was just laid down, so it must come after both
    // branches.
    FillSortedColumn(pDC);
    return bResult;
}

void CZUVIListCtrl::FillSortedColumn(CDC* pDC)
{
    if (m_nSortColumn < 0 || !m_bMarkSortedColumn || m_wndHeader.GetSafeHwnd() == nullptr)
        return;
    CRect rectColumn;
    if (!m_wndHeader.GetItemRect(m_nSortColumn, rectColumn))
        return;
    // The header moves sideways as the list scrolls, so mapping its rectangle takes the scroll
    // position into account. With the header at -30, a column at 100 to 180 is tinted from 70 to
    // 150. Top and bottom are then stretched to the client area.
    m_wndHeader.MapWindowPoints(this, rectColumn);
    CRect rectClient;
    GetClientRect(rectClient);
    rectColumn.top = rectClient.top;
    rectColumn.bottom = rectClient.bottom;
    pDC->FillSolidRect(rectColumn, GetSortedColumnBkColor());
}

void CZUVIListCtrl::OnNcPaint()
{
    // The border goes on after the default frame, which would otherwise paint over it.
    Default();
    if (m_bVisualManagerStyle)
        ZUVITreeList::DrawBorder(this);
}

LRESULT CZUVIListCtrl::OnPrint(WPARAM wParam, LPARAM lParam)
{
    const LRESULT lResult = Default();
    // Printing draws into the caller's device context, and the border is added only when the
    // non-client area was asked for.
    if (m_bVisualManagerStyle && (lParam & PRF_NONCLIENT) != 0)
        ZUVITreeList::PrintBorder(this, CDC::FromHandle(reinterpret_cast<HDC>(wParam)));
    return lResult;
}

void CZUVIListCtrl::OnCustomDraw(NMHDR* pNMHDR, LRESULT* pResult)
{
    UseLibraryStateImages();
    auto* pDraw = reinterpret_cast<NMLVCUSTOMDRAW*>(pNMHDR);
    LRESULT lResult = *pResult | CDRF_NOTIFYITEMDRAW;
    switch (pDraw->nmcd.dwDrawStage)
    {
    case CDDS_PREPAINT:
        lResult = CDRF_NOTIFYITEMDRAW;
        break;
    case CDDS_ITEMPREPAINT:
        // A report asks for every cell on its own.
        lResult = GetCurrentView() == LV_VIEW_DETAILS ? CDRF_NOTIFYSUBITEMDRAW : PrepareCell(pDraw, TRUE);
        break;
    case CDDS_ITEMPREPAINT | CDDS_SUBITEM:
        lResult = PrepareCell(pDraw, FALSE);
        break;
    case CDDS_ITEMPOSTPAINT:
        FinishCell(pDraw, TRUE);
        break;
    case CDDS_ITEMPOSTPAINT | CDDS_SUBITEM:
        FinishCell(pDraw, FALSE);
        break;
    default:
        break;
    }
    *pResult = lResult;
}

LRESULT CZUVIListCtrl::PrepareCell(NMLVCUSTOMDRAW* pDraw, BOOL bItemStage)
{
    const int nItem = int(pDraw->nmcd.dwItemSpec);
    // iSubItem holds a cell's column only in the subitem stages; a whole item counts as column 0.
    const int nSubItem = bItemStage ? 0 : pDraw->iSubItem;
    const HDC hdc = pDraw->nmcd.hdc;
    // The icon area stays free for OnDrawItemIcon, which paints it after the list.
    CRect rectIcon;
    // The exclusion stays in the device context until FinishCell lifts it, so this path must ask
    // for the post-paint notification.
    const BOOL bIconExcluded = bItemStage && IsCustomIconItem(nItem) && GetItemRect(nItem, rectIcon, LVIR_ICON);
    if (bIconExcluded)
        ::ExcludeClipRect(hdc, rectIcon.left, rectIcon.top, rectIcon.right, rectIcon.bottom);

    pDraw->clrTextBk = OnGetCellBkColor(nItem, nSubItem);
    // A disabled list greys its items whatever colour a cell asks for, as the other controls do.
    pDraw->clrText = IsWindowEnabled() ? OnGetCellTextColor(nItem, nSubItem) : ZUVIGlobalData.grayTextColor;
    ApplySelectionColors(pDraw);
    // The tint replaces only the list's plain background. A cell with its own colour, or one that
    // ApplySelectionColors has just recoloured, no longer matches and keeps what it has, so this
    // test must follow that call.
    if (!bItemStage && m_bMarkSortedColumn && nSubItem == m_nSortColumn && pDraw->clrTextBk == GetBkColor())
        pDraw->clrTextBk = GetSortedColumnBkColor();

    if (HFONT hFont = OnGetCellFont(nItem, nSubItem, pDraw->nmcd.lItemlParam))
    {
        // The old font waits in m_hOldFont for FinishCell to put it back, which is why post-paint
        // is requested along with CDRF_NEWFONT. That request also covers an excluded icon.
        m_hOldFont = ::SelectObject(hdc, hFont);
        return CDRF_NEWFONT | CDRF_NOTIFYPOSTPAINT;
    }
    return bIconExcluded ? CDRF_NOTIFYPOSTPAINT : CDRF_DODEFAULT;
}

void CZUVIListCtrl::ApplySelectionColors(NMLVCUSTOMDRAW* pDraw)
{
    if (!m_bVisualManagerStyle || !m_bThemeSelectionColors)
        return;
    const int nItem = int(pDraw->nmcd.dwItemSpec);
    // The item's real state is asked, because the custom-draw selected flag is not reliable with
    // LVS_SHOWSELALWAYS.
    if ((GetItemState(nItem, LVIS_SELECTED) & LVIS_SELECTED) == 0)
        return;
    const BOOL bFocused = CWnd::GetFocus() == this;
    if (!bFocused && (GetStyle() & LVS_SHOWSELALWAYS) == 0)
        return;
    // Without full-row selection a report shows only the first cell of a row selected.
    if (GetCurrentView() == LV_VIEW_DETAILS && pDraw->iSubItem != 0 && (GetExtendedStyle() & LVS_EX_FULLROWSELECT) == 0)
        return;
    CZUVIVisualManager* pTheme = CZUVIVisualManager::GetCurrentManager();
    const BOOL bDisabled = !IsWindowEnabled();
    const COLORREF clrBk = pTheme->GetListControlItemBkColor(this, bFocused, bDisabled);
    const COLORREF clrText = pTheme->GetListControlItemTextColor(this, bFocused, bDisabled);
    // The two colours are taken together or not at all, so a theme text colour never lands on a
    // background it was not chosen for.
    if (clrBk == COLORREF(-1) || clrText == COLORREF(-1))
        return;
    pDraw->clrTextBk = clrBk;
    pDraw->clrText = clrText;
    // While this flag is set the list view paints its own highlight and ignores the colours given
    // above.
    pDraw->nmcd.uItemState &= ~CDIS_SELECTED;
}

void CZUVIListCtrl::FinishCell(NMLVCUSTOMDRAW* pDraw, BOOL bItemStage)
{
    const int nItem = int(pDraw->nmcd.dwItemSpec);
    CRect rectIcon;
    // This repeats the test made in PrepareCell, so IsCustomIconItem must give the same answer for
    // both stages of one item. The clipping has to go first, or the icon would be cut away.
    if (bItemStage && IsCustomIconItem(nItem) && GetItemRect(nItem, rectIcon, LVIR_ICON))
    {
        ::SelectClipRgn(pDraw->nmcd.hdc, nullptr);
        OnDrawItemIcon(CDC::FromHandle(pDraw->nmcd.hdc), nItem, rectIcon);
    }
    if (m_hOldFont != nullptr)
    {
        ::SelectObject(pDraw->nmcd.hdc, m_hOldFont);
        m_hOldFont = nullptr;
    }
}
