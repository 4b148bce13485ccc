// The columns' share of the layout: stretching them over the list width, the total and frozen
// widths, and a width set at the grid's zoom.

#include "uilib/grid/columns/ZUVIGridColumnsInfo.h"
#include "uilib/grid/control/ZUVIGridCtrl.h"

#include <algorithm>
#include <cmath>

// Works out how wide the columns are and how wide they are together. An unzoomed width comes from
// the list's hook or from the stored default, and RecalcColumnWidths either adds up the zoomed
// widths or, with auto-size, stretches the columns over the room it is given. Stretched widths are
// kept in the column items apart from the defaults, next to a total and a frozen width held in
// this object. SetColumnWidth runs the stretching itself with auto-size; without it, both totals
// stay as they were until RecalcColumnWidths is called.
int CZUVIGridColumnsInfo::GetUnzoomedWidth(int nColumn, BOOL& bFromHook) const
{
    const CZUVIGridColumnsItem* pColumn = GetColumn(nColumn);
    bFromHook = FALSE;
    if (pColumn == nullptr)
        return 0;
    if (!pColumn->m_bWidthHookBypass && !pColumn->m_bFixedSize && m_pWndList != nullptr)
    {
        const int nHookWidth = m_pWndList->SpareHookW(nColumn);
        // A negative answer means the hook leaves the width to the default; 0 is taken as a real
        // width.
        if (nHookWidth >= 0)
        {
            bFromHook = TRUE;
            return nHookWidth;
        }
    }
    return pColumn->m_nDefaultSize;
}

int CZUVIGridColumnsInfo::Zoomed(int nWidth) const
{
    return m_pWndList != nullptr ? m_pWndList->Zoomed(nWidth) : nWidth;
}

void CZUVIGridColumnsInfo::RecalcFrozenWidth()
{
    m_nFrozenWidth = 0;
    if (m_pWndList == nullptr || m_nFrozenColumns <= 0)
        return;
    const std::vector<int> order = GetVisibleOrder();
    // More columns can be set as frozen than are visible, so the count is cut to the visible ones.
    const size_t nFrozen = std::min(order.size(), size_t(m_nFrozenColumns));
    for (size_t i = 0; i < nFrozen; ++i)
        m_nFrozenWidth += GetColumnWidth(order[i]);
    // The indent belongs to the first column's item, so it counts once, and not at all when no
    // column is visible.
    if (nFrozen > 0)
        m_nFrozenWidth += m_pWndList->GetGroupIndent() + m_pWndList->GetExpandColumnWidth();
}

void CZUVIGridColumnsInfo::RecalcColumnWidths(int nAvailableWidth, int nKeptColumn)
{
    struct Share
    {
        CZUVIGridColumnsItem* pColumn;
        int nWidth;
        int nMinWidth;
        BOOL bScalable;
    };
    std::vector<Share> shares;
    int nSum = 0;
    int nZoomedSum = 0;
    int nMinTotal = 0;
    int nOthers = 0;
    BOOL bAfterKept = nKeptColumn < 0;
    for (int nColumn : GetVisibleOrder())
    {
        BOOL bFromHook = FALSE;
        Share share{GetColumn(nColumn), GetUnzoomedWidth(nColumn, bFromHook), 0, FALSE};
        // Reads bAfterKept before the line below updates it, so the kept column is not scalable
        // either. With A, B, C and B kept, only C can stretch; a negative nKeptColumn frees them
        // all from the start.
        share.bScalable = !share.pColumn->m_bFixedSize && bAfterKept && !bFromHook;
        share.nMinWidth = m_pWndList != nullptr ? m_pWndList->OnGetColumnMinWidth(nColumn) : 0;
        bAfterKept = bAfterKept || nColumn == nKeptColumn;
        nSum += share.nWidth;
        nZoomedSum += Zoomed(share.nWidth);
        // The least the columns can take up: scalable ones at their minimum, the others in full.
        nMinTotal += share.bScalable ? share.nMinWidth : share.nWidth;
        if (!share.bScalable)
            nOthers += share.nWidth;
        shares.push_back(share);
    }
    const int nIndent = m_pWndList != nullptr ? m_pWndList->GetGroupIndent() + m_pWndList->GetExpandColumnWidth() : 0;
    if (!m_bAutoSize)
    {
        m_nTotalWidth = nIndent + nZoomedSum;
        RecalcFrozenWidth();
        return;
    }
    const int nRoom = nAvailableWidth - nIndent;
    // Besides the case of too little room, this catches scalable columns whose widths add up to 0,
    // which would make the next line divide by zero.
    const BOOL bAtMinimum = nMinTotal >= nRoom || nMinTotal > nSum || nSum == nOthers;
    // Example: a room of 401 with one fixed column of 100 and two scalable ones of 100 gives 301 /
    // 200 = 1.505. Each scalable column gets 150, and the pixel left over goes to the last, as 401
    // is more than the old sum of 300.
    const float fRatio = bAtMinimum ? 0.0f : float(nRoom - nOthers) / float(nSum - nOthers);
    int nStretchedSum = 0;
    Share* pFirstScalable = nullptr;
    Share* pLastScalable = nullptr;
    for (Share& share : shares)
    {
        int nStretched = share.nWidth;
        if (share.bScalable)
        {
            nStretched = bAtMinimum
                             ? share.nMinWidth
                             : std::max(int(float(std::max(share.nWidth, share.nMinWidth)) * fRatio), share.nMinWidth);
            pFirstScalable = pFirstScalable != nullptr ? pFirstScalable : &share;
            pLastScalable = &share;
        }
        share.pColumn->m_nStretchedWidth = nStretched;
        nStretchedSum += nStretched;
    }
    // Pixels lost to rounding go to the first scalable column when the columns shrank, else the last.
    const int nLeftOver = nRoom - nStretchedSum;
    if (!bAtMinimum && nLeftOver > 0 && pFirstScalable != nullptr)
        (nRoom < nSum ? pFirstScalable : pLastScalable)->pColumn->m_nStretchedWidth += nLeftOver;
    // Equals nAvailableWidth again, so SetColumnWidth can pass the total back in without the
    // indent being taken off twice.
    m_nTotalWidth = nRoom + nIndent;
    RecalcFrozenWidth();
}

BOOL CZUVIGridColumnsInfo::SetColumnWidth(int nColumn, int nWidth)
{
    CZUVIGridColumnsItem* pColumn = GetColumn(nColumn);
    if (pColumn == nullptr)
        return FALSE;
    const double dblScale = m_pWndList != nullptr ? m_pWndList->GetZoomScale() : 1.0;
    // Rounded up when the zoom is taken out: 100 pixels at a scale of 1.5 are stored as 67.
    const int nStored = dblScale == 1.0 ? nWidth : int(std::ceil(nWidth / dblScale));
    if (!m_bAutoSize)
    {
        pColumn->m_nDefaultSize = nStored;
        return TRUE;
    }
    // The others keep what they show now; only the columns after this one share the rest.
    const std::vector<int> order = GetVisibleOrder();
    for (int nOther : order)
        GetColumn(nOther)->m_nDefaultSize = GetColumnWidth(nOther);
    // Has to follow the loop, which has just overwritten this column's default with its old width.
    pColumn->m_nDefaultSize = nStored;
    RecalcColumnWidths(m_nTotalWidth, nColumn);
    // What the columns show now is what the next layout starts from, so it stays.
    for (int nOther : order)
        GetColumn(nOther)->m_nDefaultSize = GetColumnWidth(nOther);
    return TRUE;
}

CRect CZUVIGridColumnsInfo::GetColumnRect(int nColumn) const
{
    const int nDisplayPos = GetColumnDisplayPos(nColumn);
    // A column without a display position gives an empty rectangle, which callers such as
    // StopDragColumn test for.
    if (m_pWndList == nullptr || nDisplayPos < 0)
        return CRect();
    // The first column also holds the expand boxes and the group indent.
    const int nExtra = nDisplayPos == 0 ? m_pWndList->GetGroupIndent() + m_pWndList->GetExpandColumnWidth() : 0;
    const int nLeft = m_pWndList->GetColumnLeft(nColumn);
    const CRect& rectHeader = m_pWndList->m_rectHeader;
    return CRect(nLeft, rectHeader.top, nLeft + GetColumnWidth(nColumn) + nExtra, rectHeader.bottom);
}
