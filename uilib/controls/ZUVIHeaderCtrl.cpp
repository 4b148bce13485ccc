/*
 * Lets the platform paint the header items and lays the theme's sort arrows over them.
 * SetSortColumn records a direction per column in m_sortStates and redraws; painting walks that
 * map and hands each arrow that fits to the current visual manager, with the direction passed
 * through m_bAscending.
 */
#include "uilib/controls/ZUVIHeaderCtrl.h"

#include "uilib/core/ZUVIGlobalData.h"
#include "uilib/core/ZUVIRegisteredMessages.h"
#include "uilib/drawing/ZUVIGdiSelectors.h"
#include "uilib/drawing/ZUVIVisualManager.h"

IMPLEMENT_DYNAMIC(CZUVIHeaderCtrl, CHeaderCtrl)

BEGIN_MESSAGE_MAP(CZUVIHeaderCtrl, CHeaderCtrl)
ON_WM_PAINT()
ON_REGISTERED_MESSAGE(RUVO_ONSETCONTROLVMMODE, &CZUVIHeaderCtrl::OnSetControlVMMode)
END_MESSAGE_MAP()

CZUVIHeaderCtrl::CZUVIHeaderCtrl() : m_bVisualManagerStyle(ZUVIGlobalData.controlsFollowTheme) {}

void CZUVIHeaderCtrl::SetSortColumn(int nColumn, BOOL bAscending, BOOL bAdd)
{
    if (nColumn < 0 || !(bAdd && m_bMultipleSort))
        m_sortStates.clear();
    if (nColumn >= 0)
        m_sortStates[nColumn] = bAscending ? 1 : -1;
    if (GetSafeHwnd() != nullptr)
        RedrawWindow();
}

int CZUVIHeaderCtrl::GetColumnState(int nColumn) const
{
    const auto found = m_sortStates.find(nColumn);
    return found == m_sortStates.end() ? 0 : found->second;
}

LRESULT CZUVIHeaderCtrl::OnSetControlVMMode(WPARAM wParam, LPARAM)
{
    m_bVisualManagerStyle = BOOL(wParam);
    return 0;
}

void CZUVIHeaderCtrl::OnPaint()
{
    CPaintDC dc(this);
    // Sent to itself so that the platform draws the items into this paint DC before the arrows go
    // on top.
    SendMessage(WM_PRINTCLIENT, WPARAM(dc.GetSafeHdc()), PRF_CLIENT);
    DrawSortArrows(&dc);
}

CRect CZUVIHeaderCtrl::SortArrowRect(const CRect& rectItem)
{
    // An item 100 by 24 at the origin shrinks to 5..95 by 5..19, giving a 14-pixel square from x =
    // 81; the inset int(1.876) = 1 then leaves 14 by 12.
    CRect rect = rectItem;
    rect.DeflateRect(5, 5);
    rect.left = rect.right - rect.Height();
    const int nInset = int(rect.Width() * 0.134);
    rect.DeflateRect(0, nInset);
    return rect;
}

void CZUVIHeaderCtrl::DrawSortArrows(CDC* pDC)
{
    for (const auto& [nColumn, nState] : m_sortStates)
    {
        CRect rectItem;
        if (!GetItemRect(nColumn, rectItem))
            continue;
        const CRect rectArrow = SortArrowRect(rectItem);
        // A column too narrow for the square shows no arrow but keeps its sort state.
        if (rectArrow.IsRectEmpty() || rectArrow.left <= rectItem.left)
            continue;
        CZUVIClipSelector clip(*pDC);
        clip.Intersect(rectItem);
        m_bAscending = nState > 0;
        OnDrawSortArrow(pDC, rectArrow);
    }
}

void CZUVIHeaderCtrl::OnDrawSortArrow(CDC* pDC, CRect rectArrow)
{
    CZUVIVisualManager::GetCurrentManager()->OnDrawHeaderCtrlSortArrow(this, pDC, rectArrow, m_bAscending);
}
