#include "uilib/controls/lists/ZUVIListCtrl.h"

#include "uilib/core/globals/ZUVIGlobalData.h"

BOOL CZUVIListCtrl::IsThemedScrollBarsEnabled()
{
    return (ZUVIGlobalData.themedScrollBarMask & 0x02) != 0 && m_bVisualManagerStyle;
}

BOOL CZUVIListCtrl::ScrollTo(BOOL bVertical, int nPos)
{
    SCROLLINFO info{sizeof info, SIF_TRACKPOS};
    GetScrollInfo(bVertical ? SB_VERT : SB_HORZ, &info, SIF_TRACKPOS);
    int nDelta = nPos - info.nTrackPos;
    // The list view scrolls in pixels; its bars count rows in the report view and columns in the list view.
    if ((GetStyle() & LVS_AUTOARRANGE) == 0)
    {
        const DWORD dwView = GetStyle() & LVS_TYPEMASK;
        CRect rectItem;
        if (GetItemRect(0, rectItem, LVIR_BOUNDS))
        {
            if (bVertical && dwView == LVS_REPORT)
                nDelta *= rectItem.Height();
            else if (!bVertical && dwView == LVS_LIST)
                nDelta *= rectItem.Width();
        }
    }
    if (nDelta != 0)
        SendMessage(LVM_SCROLL, bVertical ? 0 : WPARAM(nDelta), bVertical ? LPARAM(nDelta) : 0);
    return FALSE;
}

BOOL CZUVIListCtrl::NeedsScrollBarRedraw(UINT message, WPARAM wParam, LPARAM lParam)
{
    // A double-buffered list scrolls on keys without painting through WM_PAINT first.
    if (message >= WM_KEYDOWN && message <= WM_UNICHAR && (GetExtendedStyle() & LVS_EX_DOUBLEBUFFER) != 0)
        return TRUE;
    return TZUVIInternalScrollBarWrapperWnd<CListCtrl>::NeedsScrollBarRedraw(message, wParam, lParam);
}
