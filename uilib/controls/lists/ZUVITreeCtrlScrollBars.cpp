#include "uilib/controls/lists/ZUVITreeCtrl.h"

#include "uilib/core/globals/ZUVIGlobalData.h"

#ifndef TVS_EX_DOUBLEBUFFER
#define TVS_EX_DOUBLEBUFFER 0x0004
#endif

BOOL CZUVITreeCtrl::IsThemedScrollBarsEnabled()
{
    return (ZUVIGlobalData.themedScrollBarMask & 0x01) != 0 && m_bVisualManagerStyle;
}

BOOL CZUVITreeCtrl::ScrollTo(BOOL bVertical, int nPos)
{
    // The tree reads the position from its bar; the message itself stays the tree's.
    if (bVertical)
        SetScrollPos(SB_VERT, nPos, TRUE);
    return FALSE;
}

BOOL CZUVITreeCtrl::NeedsScrollBarRedraw(UINT message, WPARAM wParam, LPARAM lParam)
{
    // A double-buffered tree scrolls on keys without painting through WM_PAINT first.
    if (message >= WM_KEYDOWN && message <= WM_UNICHAR &&
        (SendMessage(TVM_GETEXTENDEDSTYLE) & TVS_EX_DOUBLEBUFFER) != 0)
        return TRUE;
    return TZUVIInternalScrollBarWrapperWnd<CTreeCtrl>::NeedsScrollBarRedraw(message, wParam, lParam);
}
