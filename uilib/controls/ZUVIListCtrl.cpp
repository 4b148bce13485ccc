/*
 * Colours a list view from the current visual manager or from the system, and sorts it when a
 * column header is clicked. A click goes from OnColumnClick to Sort, which stores the column and
 * direction and has the platform call CompareListItems, which in turn asks the overridable
 * OnCompareItems. ApplyBkColor sets the control's own background, while OnCustomDraw supplies the
 * colours cell by cell.
 */
#include "uilib/controls/ZUVIListCtrl.h"

#include "uilib/core/ZUVIGlobalData.h"
#include "uilib/core/ZUVIRegisteredMessages.h"
#include "uilib/drawing/ZUVIVisualManager.h"

IMPLEMENT_DYNAMIC(CZUVIListCtrl, CListCtrl)

BEGIN_MESSAGE_MAP(CZUVIListCtrl, CListCtrl)
ON_WM_CREATE()
ON_NOTIFY_REFLECT(LVN_COLUMNCLICK, &CZUVIListCtrl::OnColumnClick)
ON_NOTIFY_REFLECT(NM_CUSTOMDRAW, &CZUVIListCtrl::OnCustomDraw)
ON_REGISTERED_MESSAGE(RUVO_ONSETCONTROLVMMODE, &CZUVIListCtrl::OnSetControlVMMode)
ON_REGISTERED_MESSAGE(RUVO_CHANGEVISUALMANAGER, &CZUVIListCtrl::OnChangeVisualManager)
END_MESSAGE_MAP()

namespace
{
int CALLBACK CompareListItems(LPARAM lParam1, LPARAM lParam2, LPARAM lParamSort)
{
    auto* pList = reinterpret_cast<CZUVIListCtrl*>(lParamSort);
    // Called by the platform: nothing may escape into it.
    try
    {
        const int nResult = pList->OnCompareItems(lParam1, lParam2, pList->GetSortColumn());
        return pList->IsSortAscending() ? nResult : -nResult;
    }
    catch (...)
    {
        return 0;
    }
}
}  // namespace

CZUVIListCtrl::CZUVIListCtrl() : m_bVisualManagerStyle(ZUVIGlobalData.controlsFollowTheme) {}

int CZUVIListCtrl::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CListCtrl::OnCreate(lpCreateStruct) == -1)
        return -1;
    ApplyBkColor();
    return 0;
}

// Covers a control attached to an existing window, whose WM_CREATE has already gone by.
void CZUVIListCtrl::PreSubclassWindow()
{
    CListCtrl::PreSubclassWindow();
    ApplyBkColor();
}

COLORREF CZUVIListCtrl::GetBkColor()
{
    if (!m_bVisualManagerStyle)
        return COLORREF(SendMessage(LVM_GETBKCOLOR));
    // The brush is only a source for its colour; if GetObject fails, the zeroed struct yields
    // black.
    LOGBRUSH brush{};
    ::GetObject(CZUVIVisualManager::GetCurrentManager()->GetListControlBkBrush(this), sizeof brush, &brush);
    return brush.lbColor;
}

COLORREF CZUVIListCtrl::OnGetCellTextColor(int, int)
{
    return m_bVisualManagerStyle ? CZUVIVisualManager::GetCurrentManager()->GetListControlTextColor(this)
                                 : COLORREF(SendMessage(LVM_GETTEXTCOLOR));
}

void CZUVIListCtrl::ApplyBkColor()
{
    if (GetSafeHwnd() == nullptr)
        return;
    // Unthemed, GetBkColor would read back the colour the control already has, perhaps the last
    // theme's, so the system colour is given directly.
    SendMessage(LVM_SETBKCOLOR, 0, LPARAM(m_bVisualManagerStyle ? GetBkColor() : ::GetSysColor(COLOR_WINDOW)));
    Invalidate();
}

LRESULT CZUVIListCtrl::OnSetControlVMMode(WPARAM wParam, LPARAM)
{
    m_bVisualManagerStyle = BOOL(wParam);
    ApplyBkColor();
    return 0;
}

LRESULT CZUVIListCtrl::OnChangeVisualManager(WPARAM, LPARAM)
{
    if (m_bVisualManagerStyle)
        ApplyBkColor();
    return 0;
}

void CZUVIListCtrl::Sort(int nColumn, BOOL bAscending)
{
    CWaitCursor wait;
    // Both fields must be set before the message, since the comparison reads them during it. A
    // negative column is only recorded, and the items keep their order.
    m_nSortColumn = nColumn;
    m_bAscending = bAscending;
    if (nColumn >= 0)
        SendMessage(LVM_SORTITEMS, WPARAM(this), LPARAM(&CompareListItems));
}

void CZUVIListCtrl::OnColumnClick(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    if (!m_bSortOnHeaderClick)
        return;
    const int nColumn = reinterpret_cast<NMLISTVIEW*>(pNMHDR)->iSubItem;
    // Only a click on the column already sorted ascending gives descending: clicks on columns 2,
    // 2, 2 and then 3 sort ascending, descending, ascending, ascending.
    Sort(nColumn, !(nColumn == m_nSortColumn && m_bAscending));
}

void CZUVIListCtrl::OnCustomDraw(NMHDR* pNMHDR, LRESULT* pResult)
{
    auto* pDraw = reinterpret_cast<NMLVCUSTOMDRAW*>(pNMHDR);
    switch (pDraw->nmcd.dwDrawStage)
    {
    case CDDS_PREPAINT:
        *pResult = CDRF_NOTIFYITEMDRAW;
        return;
    case CDDS_ITEMPREPAINT:
        // Report view asks again for each subitem; the other views take their colours here at
        // once.
        if ((GetStyle() & LVS_TYPEMASK) == LVS_REPORT)
        {
            *pResult = CDRF_NOTIFYSUBITEMDRAW;
            return;
        }
        [[fallthrough]];
    case CDDS_ITEMPREPAINT | CDDS_SUBITEM:
    {
        const int nItem = int(pDraw->nmcd.dwItemSpec);
        pDraw->clrTextBk = OnGetCellBkColor(nItem, pDraw->iSubItem);
        pDraw->clrText = OnGetCellTextColor(nItem, pDraw->iSubItem);
        *pResult = CDRF_DODEFAULT;
        return;
    }
    default:
        *pResult = CDRF_DODEFAULT;
        return;
    }
}
