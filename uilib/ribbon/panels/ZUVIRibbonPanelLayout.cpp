// The panel's layouts: columns of up to three elements that shrink mode by mode, rows of groups, the
// collapsed form, the menu form, and the list of widths the category chooses from.

#include "uilib/bars/toolbars/ZUVIToolBar.h"
#include "uilib/bars/managers/ZUVIUserToolsManager.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"
#include "uilib/ribbon/categories/ZUVIRibbonCategory.h"
#include "uilib/ribbon/panels/ZUVIRibbonPanel.h"

#include <algorithm>

namespace ribbon_panel_layout
{
// The width of a layout whose height the caller leaves open.
constexpr int kOpenExtent = 32767;
// Measuring narrows (column layout) or widens (row layout) the trial rectangle in these steps.
constexpr int kMeasureStep = 16;
// Layout row of the elements in the full-height strip left of the rows.
constexpr int kStripRow = 999;
// A balanced row layout keeps its width unless balancing changed it by more than this.
constexpr int kBalanceTolerance = 32;

// Neither compact nor intermediate means the large form, the one the shrinking steps start from.
BOOL IsRegular(const CZUVIBaseRibbonElement* pElem)
{
    return !pElem->IsCompactMode() && !pElem->IsIntermediateMode();
}

// An empty rectangle is how the layouts mark an element as hidden, so the answer is only as fresh
// as the last placement.
BOOL IsShown(const CZUVIBaseRibbonElement* pElem)
{
    return !pElem->GetRect().IsRectEmpty();
}
}  // namespace ribbon_panel_layout

using namespace ribbon_panel_layout;

// Picks one of the layouts: gallery popup first, then menu, then the ordinary panel. The caption
// and gallery rectangles are emptied before the choice, so a layout that does not set them leaves
// nothing behind from an earlier one.
void CZUVIRibbonPanel::Reposition(CDC* pDC, const CRect& rect)
{
    m_rectCaption.SetRectEmpty();
    m_rectGalleryTop.SetRectEmpty();
    m_rectGalleryBottom.SetRectEmpty();
    if (m_pPaletteButton != nullptr)
    {
        RepositionGalleryPopup(pDC, rect);
        return;
    }
    if (m_bMenuMode)
    {
        RepositionMenu(pDC, rect);
        return;
    }

    m_btnCollapsed.SetParentCategory(m_pParentCategory);
    m_btnLaunch.SetParentCategory(m_pParentCategory);
    m_btnLaunch.SetParentPanel(this);
    const int nCollapsedWidth = MeasureCollapsedButton(pDC);

    m_rect = rect;
    m_btnLaunch.SetRect(CRect());
    // The request holds for one layout only, because Collapse clears it.
    if (m_bCollapseRequest)
    {
        Collapse(pDC);
        return;
    }

    // LayoutRows raises m_nFullWidth by maximum and counts m_nRows up, so both have to start from
    // zero in each layout.
    m_nFullWidth = 0;
    m_nRows = 0;
    m_btnCollapsed.SetRect(CRect());
    m_bShowsElements = TRUE;

    const CSize sizeCaption = GetCaptionSize(pDC);
    // Only m_rect is widened to the caption. The space for the elements is still taken from the
    // caller's rect, so a long caption does not delay shrinking.
    m_rect.right = m_rect.left + std::max(int(sizeCaption.cx), rect.Width());
    const int nAvailWidth = rect.Width() - m_nXMargin;
    const int nAvailHeight = rect.Height() - m_nYMargin - sizeCaption.cy;

    PrepareElementsForLayout(pDC);
    const BOOL bColumns = m_bColumnLayout && !m_bToolbarPopup;
    const BOOL bLaidOut = bColumns ? LayoutColumns(pDC, rect, nAvailWidth, nAvailHeight)
                                   : LayoutRows(pDC, rect, nAvailWidth, nAvailHeight, sizeCaption.cy);
    // A layout that failed has already called Collapse, which set the final rectangles. A toolbar
    // popup has no caption or launch button to place.
    if (!bLaidOut || m_bToolbarPopup)
        return;
    FinishLayout(pDC, sizeCaption.cx, sizeCaption.cy, nCollapsedWidth);
}

// Removes what the last layout left in the elements. Row -1 means not placed yet: LayoutRows skips
// elements with any other row in its second pass, so a stale number would keep an element out of
// the rows.
void CZUVIRibbonPanel::PrepareElementsForLayout(CDC* pDC)
{
    for (CZUVIBaseRibbonElement* pElem : m_arElements)
    {
        pElem->OnCalcTextSize(pDC);
        if (m_bToolbarPopup)
            pElem->SetCompactMode(TRUE);
        else
            pElem->ResetMode(FALSE);
        pElem->SetToolbarMode(m_bToolbarPopup);
        pElem->SetLayoutRow(-1);
        pElem->SetJustified(FALSE);
    }
}

int CZUVIRibbonPanel::MeasureCollapsedButton(CDC* pDC)
{
    m_btnCollapsed.OnCalcTextSize(pDC);
    return m_btnCollapsed.GetRegularSize(pDC).cx;
}

// Column layout

BOOL CZUVIRibbonPanel::LayoutColumns(CDC* pDC, const CRect& rect, int nAvailWidth, int nAvailHeight)
{
    // Places everything, compares the width and takes one shrinking step, until the columns fit or
    // no step is left and the panel collapses. The widths and counts are declared inside the loop
    // because each round must count its columns afresh. With 100 available, a first width of 140
    // leads to a step; if the next round gives 96, m_nFullWidth becomes 96.
    for (;;)
    {
        int nWidth = 0;
        int nLastColumnWidth = 0;
        std::map<int, int> columnCounts;
        if (!PlaceColumns(pDC, rect, nAvailHeight, nWidth, nLastColumnWidth, columnCounts))
            break;
        if (nWidth <= nAvailWidth)
        {
            m_nFullWidth = nWidth;
            return TRUE;
        }
        // The last column has no width when, for example, the last shown element is a separator;
        // the panel then collapses without trying to shrink.
        if (nLastColumnWidth == 0 || !ShrinkOneStep(columnCounts))
            break;
    }
    Collapse(pDC);
    return FALSE;
}

// Stacks the elements from the top and opens a new column when the next one would pass the
// available height. With 66 available and elements 22 high, three fill a column and the fourth, at
// 66 + 22 = 88, starts the next. FALSE means that a single element is higher than the panel.
BOOL CZUVIRibbonPanel::PlaceColumns(CDC* pDC, const CRect& rect, int nAvailHeight, int& nWidth, int& nLastColumnWidth,
                                    std::map<int, int>& columnCounts)
{
    const int nLeft = rect.left + m_nXMargin;
    const int nTop = rect.top + m_nYMargin;
    int x = 0;
    int nColumnWidth = 0;
    int nColumnHeight = 0;
    for (CZUVIBaseRibbonElement* pElem : m_arElements)
    {
        const CSize size = pElem->GetSize(pDC);
        // A hidden element takes no space and is not counted in its column.
        if (size == CSize(0, 0))
        {
            pElem->SetRect(CRect());
            continue;
        }
        if (pElem->IsSeparator())
        {
            // A separator closes the column and runs down the whole panel, with a gap after it only.
            x += nColumnWidth;
            pElem->SetRect(CRect(nLeft + x, nTop, nLeft + x + size.cx, nTop + nAvailHeight));
            nColumnWidth = nColumnHeight = 0;
            // With a column 50 wide, a separator 2 wide and a margin of 3, the separator spans 50
            // to 52 and the next column starts at 55.
            x += m_nXMargin + size.cx;
            continue;
        }

        // Taking the full height gives a scrollable element a column of its own: it does not fit
        // under another element, and nothing fits under it.
        const int nHeight = pElem->IsScrollable() ? nAvailHeight : int(size.cy);
        if (nColumnHeight + nHeight > nAvailHeight)
        {
            if (nColumnHeight == 0)
                return FALSE;
            x += nColumnWidth;
            nColumnWidth = nColumnHeight = 0;
        }
        const CRect rectElem(nLeft + x, nTop + nColumnHeight, nLeft + x + size.cx, nTop + nColumnHeight + nHeight);
        pElem->SetRect(rectElem);
        // Elements of one column share their left edge, so that edge serves as the column's key.
        // ShrinkLargeToFillColumn looks it up by the same value.
        columnCounts[rectElem.left]++;
        nColumnWidth = std::max(nColumnWidth, int(size.cx));
        nColumnHeight += nHeight;
    }
    nWidth = x + nColumnWidth;
    nLastColumnWidth = nColumnWidth;
    return TRUE;
}

// Takes a single step, since the first one that succeeds ends the chain, and LayoutColumns then
// measures again. So no more is shrunk than the width demands. Galleries may give way even when
// m_bAllowShrink forbids the other steps. FALSE makes the caller collapse the panel.
BOOL CZUVIRibbonPanel::ShrinkOneStep(const std::map<int, int>& columnCounts)
{
    if (ReduceGallery())
        return TRUE;
    if (!m_bAllowShrink)
        return FALSE;
    return ShrinkLargeGroup() || ShrinkColumnToCompact() || ShrinkLargeToFillColumn(columnCounts) ||
           ShrinkAllToCompact();
}

// Takes one reduction from the first gallery that still allows it, so the leftmost is used up
// before the next one is touched.
BOOL CZUVIRibbonPanel::ReduceGallery()
{
    for (CZUVIBaseRibbonElement* pElem : m_arElements)
    {
        if (IsShown(pElem) && pElem->CanReduceSize())
        {
            pElem->ReduceSize();
            return TRUE;
        }
    }
    return FALSE;
}

BOOL CZUVIRibbonPanel::ShrinkLargeGroup()
{
    // The last run of large elements that fills a column becomes intermediate together.
    const size_t nGroup = size_t(std::min(GetCount(), m_nMaxRows));
    std::vector<CZUVIBaseRibbonElement*> run;
    for (auto it = m_arElements.rbegin(); it != m_arElements.rend(); ++it)
    {
        CZUVIBaseRibbonElement* pElem = *it;
        if (!IsShown(pElem))
            continue;
        if (!IsRegular(pElem) || !pElem->CanShrink())
        {
            run.clear();
            continue;
        }
        run.push_back(pElem);
        if (run.size() == nGroup)
        {
            for (CZUVIBaseRibbonElement* pShrink : run)
                pShrink->SetCompactMode(TRUE);
            return TRUE;
        }
    }
    return FALSE;
}

// Looks from the right for a full column of intermediate elements and makes it compact as a whole.
// A column is as wide as its widest element, so shrinking only some of them might gain nothing.
// The left edges compared here come from the last PlaceColumns.
BOOL CZUVIRibbonPanel::ShrinkColumnToCompact()
{
    std::vector<CZUVIBaseRibbonElement*> group;
    for (auto it = m_arElements.rbegin(); it != m_arElements.rend(); ++it)
    {
        CZUVIBaseRibbonElement* pElem = *it;
        if (!IsShown(pElem))
            continue;
        const BOOL bQualifies = pElem->IsIntermediateMode() && pElem->HasCompactMode();
        if (!group.empty() && (!bQualifies || pElem->GetRect().left != group.front()->GetRect().left))
        {
            // The element ends the group without starting a new one.
            group.clear();
            continue;
        }
        if (!bQualifies)
            continue;
        group.push_back(pElem);
        if (int(group.size()) == m_nMaxRows)
        {
            for (CZUVIBaseRibbonElement* pShrink : group)
                pShrink->SetCompactMode(TRUE);
            return TRUE;
        }
    }
    return FALSE;
}

// Turns a large element that stands just before an intermediate one into an intermediate one, so
// that it can share that neighbour's column. With three rows and two elements in the next column,
// the element can become the third. In a panel of three or more elements the first one is left
// large.
BOOL CZUVIRibbonPanel::ShrinkLargeToFillColumn(const std::map<int, int>& columnCounts)
{
    const int nStart = GetCount() >= 3 ? 1 : 0;
    for (int i = nStart; i < GetCount() - 1; i++)
    {
        CZUVIBaseRibbonElement* pElem = m_arElements[size_t(i)];
        CZUVIBaseRibbonElement* pNext = m_arElements[size_t(i + 1)];
        if (!IsShown(pElem) || !IsRegular(pElem) || !pElem->CanShrink() || !pNext->IsIntermediateMode())
            continue;
        const auto column = columnCounts.find(pNext->GetRect().left);
        const int nInColumn = column != columnCounts.end() ? column->second : 0;
        if (nInColumn >= m_nMaxRows)
            return FALSE;
        pElem->SetIntermediateMode(TRUE);
        return TRUE;
    }
    return FALSE;
}

// The last step before the panel collapses. The result has to be FALSE when nothing changed, or
// LayoutColumns would repeat the same placement for ever. As above, the first of three or more
// elements is spared.
BOOL CZUVIRibbonPanel::ShrinkAllToCompact()
{
    BOOL bChanged = FALSE;
    for (int i = GetCount() >= 3 ? 1 : 0; i < GetCount(); i++)
    {
        CZUVIBaseRibbonElement* pElem = m_arElements[size_t(i)];
        if (IsShown(pElem) && pElem->IsIntermediateMode() && pElem->HasCompactMode())
        {
            pElem->SetCompactMode(TRUE);
            bChanged = TRUE;
        }
    }
    return bChanged;
}

// Row layout

BOOL CZUVIRibbonPanel::LayoutRows(CDC* pDC, const CRect& rect, int nAvailWidth, int nAvailHeight, int nCaptionHeight)
{
    // A bottom edge at kOpenExtent means the height is open: the strip elements keep their own
    // height, and m_rect.bottom is pulled up to the rows once they are placed.
    const BOOL bOpen = m_rect.bottom == kOpenExtent;
    int nRowsWidth = nAvailWidth;
    // Balancing can leave a width smaller than the one the rows were wrapped at, and wrapping at
    // the smaller one could give more rows. So a known width is exchanged for the trial width that
    // produced it: if a trial of 117 gave 80 with a margin of 3, then 83 leads back to 117. While
    // measuring, the map is still being filled and is not used.
    const auto source = m_mapRowWidthSource.find(nAvailWidth);
    if (!m_bMeasuring && source != m_mapRowWidthSource.end())
        nRowsWidth = source->second;

    const int nLeft = rect.left + m_nXMargin;
    const int nTop = rect.top + m_nYMargin;

    // Large elements (and a separator right after one) stand in a full-height strip left of the rows.
    int x = 0;
    if (!m_bToolbarPopup)
    {
        CSize sizeLastLarge(0, 0);
        BOOL bAfterLarge = FALSE;
        for (CZUVIBaseRibbonElement* pElem : m_arElements)
        {
            const BOOL bLarge = !pElem->IsSeparator() && pElem->HasLargeMode() && IsRegular(pElem);
            const BOOL bStripSeparator = pElem->IsSeparator() && bAfterLarge;
            bAfterLarge = bLarge;
            if (!bLarge && !bStripSeparator)
                continue;
            // A separator takes the height of the large element before it, which matters when the
            // height is open; otherwise both get the full available height.
            CSize size = pElem->GetSize(pDC);
            if (bLarge)
                sizeLastLarge = size;
            else if (sizeLastLarge.cy > 0)
                size.cy = sizeLastLarge.cy;
            const int nHeight = bOpen ? int(size.cy) : nAvailHeight;
            pElem->SetRect(CRect(nLeft + x, nTop, nLeft + x + size.cx, nTop + nHeight));
            // This row number keeps the element out of the second pass and out of the balancing
            // and spreading of rows.
            pElem->SetLayoutRow(kStripRow);
            x += m_nXMargin + size.cx;
        }
    }
    // Each row starts right of the strip. When x still has this value, the current row is empty.
    const int xStrip = x;

    std::vector<int> rowWidths;
    int y = 0;
    int nRowHeight = 0;
    for (CZUVIBaseRibbonElement* pElem : m_arElements)
    {
        if (pElem->GetLayoutRow() != -1)
            continue;
        const CSize size = pElem->GetSize(pDC);
        // Separators outside the strip have no place in rows and are hidden.
        if (size == CSize(0, 0) || pElem->IsSeparator())
        {
            pElem->SetRect(CRect());
            continue;
        }
        // Tests where x would stand after this element. With a margin of 3, elements 40 wide and
        // 100 available, x goes from 0 to 42 and 84; the third would reach 126 and starts a new
        // row.
        if (m_nXMargin - 1 + size.cx + x > nRowsWidth)
        {
            // The element does not fit even in an empty row, so wrapping cannot help and the panel
            // collapses.
            if (x == xStrip)
            {
                Collapse(pDC);
                return FALSE;
            }
            y += nRowHeight + (m_bToolbarPopup ? m_nYMargin : 0);
            rowWidths.push_back(x);
            m_nRows++;
            x = xStrip;
            nRowHeight = 0;
        }
        if (size.cy + y > nAvailHeight)
        {
            Collapse(pDC);
            return FALSE;
        }
        pElem->SetRect(CRect(nLeft + x, nTop + y, nLeft + x + size.cx, nTop + y + size.cy));
        pElem->SetLayoutRow(m_nRows);
        nRowHeight = std::max(nRowHeight, int(size.cy));
        x = x - 1 + m_nXMargin + size.cx;
        m_nFullWidth = std::max(m_nFullWidth, x - 1);
    }
    // The row still open at the end is counted here, so the row count is one above the last row
    // number.
    rowWidths.push_back(x);
    m_nRows++;

    if (bOpen)
    {
        int nBottom = m_rect.top;
        for (CZUVIBaseRibbonElement* pElem : m_arElements)
        {
            if (pElem->GetLayoutRow() != kStripRow && IsShown(pElem))
                nBottom = std::max(nBottom, int(pElem->GetRect().bottom));
        }
        m_rect.bottom = nBottom + m_nYMargin + nCaptionHeight;
        nAvailHeight = m_rect.Height() - m_nYMargin - nCaptionHeight;
    }
    if (!m_bSingleWidth && !m_bToolbarPopup && m_nRows >= 2)
        BalanceRows(rowWidths);
    if (!bOpen && !m_bToolbarPopup && m_nRows >= 2)
        SpreadRowsVertically(nAvailHeight, nRowHeight);
    if (m_bSingleWidth && nRowHeight > 0 && !m_arElements.empty())
    {
        CZUVIBaseRibbonElement* pLast = m_arElements.back();
        CRect rectLast = pLast->GetRect();
        rectLast.bottom = rectLast.top + nRowHeight;
        pLast->SetRect(rectLast);
    }
    return TRUE;
}

// Moves the narrowest element of the widest row to a lower row, again and again, while that helps.
// With 40 wide elements and row widths of 126 and 42, one move gives 86 and 82. A second would
// make the lower row 122, wider than 86, so it stops.
void CZUVIRibbonPanel::BalanceRows(std::vector<int>& rowWidths)
{
    BOOL bMoved = FALSE;
    // Every move makes the widest row narrower, so the loop ends; the bound only guards against a surprise.
    for (size_t nMoves = 0; nMoves <= m_arElements.size() * rowWidths.size(); nMoves++)
    {
        const int nWidest = int(std::max_element(rowWidths.begin(), rowWidths.end()) - rowWidths.begin());
        CZUVIBaseRibbonElement* pNarrowest = nullptr;
        for (CZUVIBaseRibbonElement* pElem : m_arElements)
        {
            if (pElem->GetLayoutRow() == nWidest && IsShown(pElem) &&
                (pNarrowest == nullptr || pElem->GetRect().Width() < pNarrowest->GetRect().Width()))
                pNarrowest = pElem;
        }
        if (pNarrowest == nullptr)
            break;
        const int nWidth = pNarrowest->GetRect().Width();
        int nTarget = -1;
        for (int nRow = nWidest + 1; nRow < int(rowWidths.size()); nRow++)
        {
            // The target must stay narrower than the widest row was before the move; otherwise the
            // element only shifts the problem to another row.
            if (rowWidths[size_t(nRow)] + nWidth < rowWidths[size_t(nWidest)])
            {
                nTarget = nRow;
                break;
            }
        }
        if (nTarget == -1)
            break;

        int nNewLeft = 0;
        int nNewTop = 0;
        for (CZUVIBaseRibbonElement* pElem : m_arElements)
        {
            if (pElem->GetLayoutRow() == nTarget && IsShown(pElem))
            {
                // The moved element goes behind the rightmost one of the target row and takes over
                // that row's top.
                nNewLeft = std::max(nNewLeft, int(pElem->GetRect().right) + m_nXMargin);
                nNewTop = pElem->GetRect().top;
            }
        }
        const CRect rectOld = pNarrowest->GetRect();
        for (CZUVIBaseRibbonElement* pElem : m_arElements)
        {
            CRect rectElem = pElem->GetRect();
            if (pElem->GetLayoutRow() == nWidest && rectElem.left > rectOld.left)
            {
                // The elements to the right close the gap, which is the moved width plus one
                // margin.
                rectElem.OffsetRect(-(m_nXMargin + nWidth), 0);
                pElem->SetRect(rectElem);
            }
        }
        pNarrowest->SetRect(CRect(CPoint(nNewLeft, nNewTop), rectOld.Size()));
        pNarrowest->SetLayoutRow(nTarget);
        rowWidths[size_t(nWidest)] -= nWidth;
        rowWidths[size_t(nTarget)] += nWidth;
        bMoved = TRUE;
    }
    if (!bMoved)
        return;

    int nRight = 0;
    for (CZUVIBaseRibbonElement* pElem : m_arElements)
        nRight = std::max(nRight, int(pElem->GetRect().right));
    const int nWidth = nRight - (m_nXMargin + m_rect.left);
    // A small change keeps the old width: from 200 to 180 it stays 200, from 200 to 160 it becomes
    // 160.
    if (std::abs(nWidth - m_nFullWidth) > kBalanceTolerance)
        m_nFullWidth = nWidth;
}

void CZUVIRibbonPanel::SpreadRowsVertically(int nAvailHeight, int nRowHeight)
{
    // The free height is shared by the gaps above, between and below the rows, taking the height
    // of the last row for all of them. With 66 available and two rows of 22 the gap is 22 / 3 = 7,
    // so row 0 moves down by 7 and row 1 by 2 * 7 - 1 = 13. Rows that leave no free space stay
    // where they are.
    const int nGap = (nAvailHeight - m_nRows * nRowHeight) / (m_nRows + 1);
    if (nGap <= 0)
        return;
    for (CZUVIBaseRibbonElement* pElem : m_arElements)
    {
        const int nRow = pElem->GetLayoutRow();
        if (!IsShown(pElem) || nRow == kStripRow)
            continue;
        CRect rectElem = pElem->GetRect();
        rectElem.OffsetRect(0, (nRow + 1) * nGap - nRow);
        pElem->SetRect(rectElem);
    }
}

// Collapsed form and finishing steps

void CZUVIRibbonPanel::Collapse(CDC* pDC)
{
    // The empty rectangles hide the elements from every IsShown test, and the collapsed button
    // takes the whole panel. The right edge has to be set before the button copies m_rect.
    // m_bShowsElements tells MeasureColumnLevels that narrower trials are pointless.
    const int nWidth = MeasureCollapsedButton(pDC);
    for (CZUVIBaseRibbonElement* pElem : m_arElements)
        pElem->SetRect(CRect());
    m_rect.right = m_rect.left + nWidth;
    m_nRows = 0;
    m_bShowsElements = FALSE;
    m_btnCollapsed.SetRect(m_rect);
    m_bCollapseRequest = FALSE;
}

void CZUVIRibbonPanel::FinishLayout(CDC*, int nCaptionWidth, int nCaptionHeight, int nCollapsedWidth)
{
    // Justifying moves right edges, so it has to come before the content width is read from them.
    if (m_bColumnLayout && (m_bCenterColumnVert || m_bJustifyColumns))
        AlignColumns(nCaptionHeight);

    int nContentWidth = 0;
    if (m_bColumnLayout)
    {
        for (CZUVIBaseRibbonElement* pElem : m_arElements)
        {
            if (IsShown(pElem))
                nContentWidth = std::max(nContentWidth, int(pElem->GetRect().right - m_nXMargin / 2 - m_rect.left - 1));
        }
    }
    else
    {
        nContentWidth = m_nFullWidth - 1;
    }

    // With a caption of 80 and a content of 60, the elements move right by 10.
    if (nContentWidth < nCaptionWidth)
    {
        // The caption is wider than the content: centre the content under it.
        MoveElementsRight((nCaptionWidth - nContentWidth) / 2);
        m_nFullWidth = std::max(m_nFullWidth, nCaptionWidth);
        nContentWidth = nCaptionWidth;
    }
    if (m_arElements.empty())
        m_nFullWidth = std::max(nCaptionWidth, nCollapsedWidth) + m_nXMargin;
    // The panel does not get narrower than its collapsed button. With a margin of 3 and a button
    // of 40, a content of 120 gives a width of 126 and one of 30 gives 43.
    m_rect.right =
        m_rect.left + (nContentWidth < nCollapsedWidth ? nCollapsedWidth + m_nXMargin : nContentWidth + 2 * m_nXMargin);

    // The launch button is placed from the right edge, so that edge has to be final by now.
    PlaceLaunchButton(nCaptionHeight);
    if (m_bShowsElements)
    {
        m_rectCaption = m_rect;
        m_rectCaption.top = m_rect.bottom - nCaptionHeight - 1;
    }
}

void CZUVIRibbonPanel::MoveElementsRight(int nOffset)
{
    for (CZUVIBaseRibbonElement* pElem : m_arElements)
    {
        CRect rectElem = pElem->GetRect();
        if (rectElem.IsRectEmpty())
            continue;
        rectElem.OffsetRect(nOffset, 0);
        pElem->SetRect(rectElem);
    }
}

void CZUVIRibbonPanel::PlaceLaunchButton(int nCaptionHeight)
{
    // ID 0 means the panel has no launch button. A hidden one gets a rectangle without size in the
    // top right corner; a shown one, with a caption height of 20, is 19 wide and 18 high.
    const UINT nID = m_btnLaunch.GetID();
    if (nID == 0 || !IsCommandVisible(nID))
        return;
    if (m_btnLaunch.IsHidden())
        m_btnLaunch.SetRect(CRect(m_rect.right, m_rect.top, m_rect.right, m_rect.top));
    else
        m_btnLaunch.SetRect(CRect(m_rect.right - 1 - nCaptionHeight, m_rect.bottom - nCaptionHeight, m_rect.right - 2,
                                  m_rect.bottom - 2));
}

// Neighbouring shown elements with the same left edge form a column, and a new left edge finishes
// the one before. The call after the loop finishes the last column. A separator counts as a column
// of its own, and since it already fills the height, centring does not move it.
void CZUVIRibbonPanel::AlignColumns(int nCaptionHeight)
{
    int nFirst = -1;
    int nLast = -1;
    auto finishColumn = [&]()
    {
        if (nFirst < 0)
            return;
        if (m_bCenterColumnVert)
            CenterColumnVert(nFirst, nLast, nCaptionHeight);
        if (m_bJustifyColumns)
            JustifyColumn(nFirst, nLast);
    };
    for (int i = 0; i < GetCount(); i++)
    {
        const CZUVIBaseRibbonElement* pElem = m_arElements[size_t(i)];
        if (!IsShown(pElem))
            continue;
        if (nFirst >= 0 && pElem->GetRect().left != m_arElements[size_t(nFirst)]->GetRect().left)
        {
            finishColumn();
            nFirst = -1;
        }
        if (nFirst < 0)
            nFirst = i;
        nLast = i;
    }
    finishColumn();
}

void CZUVIRibbonPanel::CenterColumnVert(int nFirst, int nLast, int nExtra)
{
    std::vector<CZUVIBaseRibbonElement*> column;
    for (int i = nFirst; i <= nLast; i++)
    {
        if (IsShown(m_arElements[size_t(i)]))
            column.push_back(m_arElements[size_t(i)]);
    }
    if (column.empty())
        return;
    const BOOL bTwo = column.size() == 2;
    // The free space runs from the last element's bottom to the lower margin above the caption.
    // With 30 free, one or three elements move down by 15, while two move by 10 and 20. The
    // maximum with 0 keeps a full column from moving up.
    const int nFree =
        (m_rect.Height() - 2 * m_nYMargin - nExtra) - (column.back()->GetRect().bottom - m_rect.top - m_nYMargin);
    int nOffset = std::max(0, nFree / (bTwo ? 3 : 2));
    for (size_t i = 0; i < column.size(); i++)
    {
        CRect rectElem = column[i]->GetRect();
        rectElem.OffsetRect(0, nOffset);
        column[i]->SetRect(rectElem);
        // Two elements share the free space in three equal gaps.
        if (bTwo && i == 0)
            nOffset *= 2;
    }
}

// Stretches each shown element to the widest of its column. The justified flag stays set until
// PrepareElementsForLayout clears it for the next layout.
void CZUVIRibbonPanel::JustifyColumn(int nFirst, int nLast)
{
    int nWidest = 0;
    for (int i = nFirst; i <= nLast; i++)
    {
        if (IsShown(m_arElements[size_t(i)]))
            nWidest = std::max(nWidest, m_arElements[size_t(i)]->GetRect().Width());
    }
    for (int i = nFirst; i <= nLast; i++)
    {
        CZUVIBaseRibbonElement* pElem = m_arElements[size_t(i)];
        if (!IsShown(pElem))
            continue;
        CRect rectElem = pElem->GetRect();
        rectElem.right = rectElem.left + nWidest;
        pElem->SetRect(rectElem);
        pElem->SetJustified(TRUE);
    }
}

// Widths the category chooses from

void CZUVIRibbonPanel::RecalcWidths(CDC* pDC, int nHeight)
{
    // Fills m_arLevelWidths from wide to narrow, with the collapsed width last where collapsing is
    // allowed. The widths are found by real layouts, so afterwards m_rect and the elements stand
    // as the last trial left them and need a new Reposition for their true place.
    CRect rectWorkArea;
    ::SystemParametersInfo(SPI_GETWORKAREA, 0, &rectWorkArea, 0);
    const int nWorkWidth = rectWorkArea.Width();
    const int nCollapsedWidth = MeasureCollapsedButton(pDC);

    m_arLevelWidths.clear();
    m_mapRowWidthSource.clear();
    m_nCurrentLevel = 0;
    m_bMeasuring = TRUE;
    // The tool buttons have to be in the panel before the first trial, or their widths would be
    // missing from the levels.
    ReplaceUserTools();

    BOOL bNoCollapsedLevel = FALSE;
    if (m_bSingleWidth)
    {
        Reposition(pDC, CRect(0, 0, nWorkWidth - 10, nHeight));
        m_arLevelWidths.push_back(m_nFullWidth);
    }
    else if (m_bColumnLayout && !m_bToolbarPopup)
        bNoCollapsedLevel = MeasureColumnLevels(pDC, nHeight, nCollapsedWidth);
    else
        MeasureRowLevels(pDC, nHeight, nCollapsedWidth, nWorkWidth);

    if (!bNoCollapsedLevel)
    {
        CanBeCollapsedAll();
        if (!m_bNeverCollapse)
            m_arLevelWidths.push_back(nCollapsedWidth);
    }
    m_bMeasuring = FALSE;
}

BOOL CZUVIRibbonPanel::MeasureColumnLevels(CDC* pDC, int nHeight, int nCollapsedWidth)
{
    // The first trial is wide enough to give the unshrunk width. Each later one is a step narrower
    // than the last width found, which forces some shrinking: after 200 the trial is 184, and if
    // that gives 150 the next is 134.
    CRect rect(0, 0, kOpenExtent, nHeight);
    int nLast = -1;
    while (rect.Width() > 2 * m_nXMargin)
    {
        Reposition(pDC, rect);
        if (!m_bShowsElements)
            break;
        // The width need not drop with the trial, for example when the caption sets it. Such a
        // result is not a new level, so only the trial gets narrower.
        if (nLast != -1 && m_nFullWidth >= nLast)
        {
            rect.right -= kMeasureStep;
            continue;
        }
        nLast = m_nFullWidth;
        // A panel no wider than its collapsed button (or a lone element hardly wider) never collapses.
        if (nLast <= nCollapsedWidth || (nLast <= 3 * nCollapsedWidth / 2 && GetCount() == 1))
        {
            // If wider levels exist, this one is left out and the collapsed width follows them. As
            // the only level it is kept, and TRUE stops RecalcWidths from adding a collapsed one.
            // With a button of 40, a lone element up to 60 wide falls under this rule.
            if (!m_arLevelWidths.empty())
                break;
            m_arLevelWidths.push_back(nLast);
            return TRUE;
        }
        m_arLevelWidths.push_back(nLast);
        rect.right = nLast - kMeasureStep;
    }
    return FALSE;
}

void CZUVIRibbonPanel::MeasureRowLevels(CDC* pDC, int nHeight, int nCollapsedWidth, int nWorkWidth)
{
    int nLast = -1;
    // For each row count the trial widens until the layout has exactly that many rows, so the
    // narrowest trial that does is the one kept.
    for (int nRows = 1; nRows <= m_nMaxRows; nRows++)
    {
        int nTrial = nCollapsedWidth + 1;
        for (; nTrial < nWorkWidth; nTrial += kMeasureStep)
        {
            Reposition(pDC, CRect(0, 0, nTrial, nHeight));
            // More rows must not be wider than the level before, so the search for this row count
            // ends without a new level.
            if (nLast != -1 && m_nFullWidth > nLast)
                break;
            if (m_nRows == nRows && m_nFullWidth > 0)
            {
                // The one-row width is never offered when three rows are allowed.
                if (nRows == m_nMaxRows - 1 && !m_bToolbarPopup)
                    m_arLevelWidths.clear();
                m_arLevelWidths.push_back(m_nFullWidth);
                // LayoutRows looks this up by its available width, which is the panel's width less
                // one margin.
                m_mapRowWidthSource[m_nXMargin + m_nFullWidth] = nTrial;
                nLast = m_nFullWidth;
                break;
            }
        }
        // No trial within the screen width gave this row count and no level exists yet, so the
        // open extent stands as the width.
        if (nTrial >= nWorkWidth && m_arLevelWidths.empty())
            m_arLevelWidths.push_back(kOpenExtent);
    }
}

void CZUVIRibbonPanel::ReplaceUserTools()
{
    if (g_pUserToolsManager == nullptr)
        return;
    const UINT nPlaceholder = g_pUserToolsManager->GetToolsEntryCmd();
    int nInsertAt = -1;
    // Going backwards keeps the indexes still to be visited valid after a removal. An old button
    // in front of the placeholder shifts the insert position: with tool, placeholder, tool, the
    // position is first 2 and drops to 1 once the front tool is gone.
    for (int i = GetCount() - 1; i >= 0; i--)
    {
        const UINT nID = m_arElements[size_t(i)]->GetID();
        if (nID == nPlaceholder)
            nInsertAt = i + 1;
        else if (g_pUserToolsManager->IsToolCommand(nID))
        {
            Remove(i, TRUE);
            if (nInsertAt > i)
                nInsertAt--;
        }
    }
    // Without a placeholder the old tool buttons are gone and no new ones are added.
    if (nInsertAt < 0)
        return;

    const CObList& tools = g_pUserToolsManager->GetUserTools();
    for (POSITION pos = tools.GetHeadPosition(); pos != nullptr;)
    {
        auto* pTool = static_cast<CZUVIUserTool*>(tools.GetNext(pos));
        CString strLabel = pTool->m_strLabel;
        strLabel.Remove(_T('&'));
        auto* pButton = new CZUVIRibbonButton(pTool->m_uiCmdId, pTool->GetSmallIcon(), strLabel);
        pButton->SetParentCategory(m_pParentCategory);
        pButton->LoadCommandTexts();
        pButton->SetToolTipText(strLabel);
        // Advancing the position keeps the buttons in the order of the manager's list.
        Insert(pButton, nInsertAt++);
    }
}

// Caption and height

CSize CZUVIRibbonPanel::GetCaptionSize(CDC* pDC) const
{
    if (m_bToolbarPopup)
        return CSize(0, 0);
    CString strCaption = GetDisplayName();
    // An empty text would measure no height, so a blank keeps the strip one line high.
    if (strCaption.IsEmpty())
        strCaption = _T(" ");
    const CSize sizeText = pDC->GetTextExtent(strCaption);
    // A panel of a category shows its name in a strip along its bottom; the launch button is a
    // square at the strip's right end.
    const int nHeight = m_nYMargin + 1 + sizeText.cy;
    int nWidth = sizeText.cx;
    // Room for the launch button is as wide as the strip is high, plus one. With a margin of 3 and
    // text of 50 by 13 the strip is 17 high and needs 50 + 17 + 1 = 68.
    if (m_btnLaunch.GetID() != 0)
        nWidth += nHeight + 1;
    return CSize(nWidth, m_pParentCategory != nullptr ? nHeight : 0);
}

// Takes the largest of three heights: the allowed rows, the collapsed button and the highest
// element in its regular size. With no preferred height, text of 13 and images of 16, a row is 6 +
// 16 = 22 and three rows are 66.
int CZUVIRibbonPanel::GetPanelHeight(CDC* pDC)
{
    m_btnCollapsed.OnCalcTextSize(pDC);
    int nHeight = 0;
    if (m_pParentCategory != nullptr)
    {
        TEXTMETRIC tm{};
        pDC->GetTextMetrics(&tm);
        const int nImageHeight = m_pParentCategory->GetImageSize(FALSE).cy;
        const int nRowHeight = m_sizePreferred.cy + 6 + std::max(int(tm.tmHeight), nImageHeight);
        nHeight = m_nMaxRows * nRowHeight;
    }
    nHeight = std::max(nHeight, int(m_btnCollapsed.GetRegularSize(pDC).cy));
    for (CZUVIBaseRibbonElement* pElem : m_arElements)
    {
        pElem->OnCalcTextSize(pDC);
        nHeight = std::max(nHeight, int(pElem->GetRegularSize(pDC).cy));
    }
    CString strCaption = GetDisplayName();
    if (strCaption.IsEmpty())
        strCaption = _T(" ");
    // The category adds a line of text to every panel's height; the rest of the caption strip
    // is the panel's own.
    const int nCaptionTextHeight = pDC->GetTextExtent(strCaption).cy;
    // Continuing with a margin of 3 and a strip of 17, the result is 66 + 6 + 3 + 17 - 13 = 79.
    return nHeight + 2 * m_nYMargin + 3 + int(GetCaptionSize(pDC).cy) - nCaptionTextHeight;
}

// Menu layout

void CZUVIRibbonPanel::RepositionMenu(CDC* pDC, const CRect& rect)
{
    m_bMoreBelow = FALSE;
    m_nXMargin = 0;
    const int nImageWidth = m_pParentCategory != nullptr ? int(m_pParentCategory->GetImageSize(TRUE).cx) : 0;
    const int nMenuImageWidth = CZUVIToolBar::GetMenuImageSize().cx;
    // An empty rect asks for the size only: the elements keep their own widths and are evened out
    // at the end. Otherwise each one gets the width of rect.
    const BOOL bMeasuring = rect.IsRectEmpty();

    int y = 0;
    int nWidest = 0;
    int nScrollOffset = 0;
    for (int i = 0; i < GetCount(); i++)
    {
        CZUVIBaseRibbonElement* pElem = m_arElements[size_t(i)];
        // The offset is the height of all elements before the scroll position. With items 22 high
        // and position 2 it is 44, so the third item moves up to the top margin.
        if (i == m_nScrollPos)
            nScrollOffset = y;
        pElem->OnCalcTextSize(pDC);
        pElem->SetCompactMode(FALSE);
        pElem->SetLayoutOption(TRUE);
        const CSize size = pElem->GetSize(pDC);
        if (size == CSize(0, 0))
        {
            pElem->SetRect(CRect());
            continue;
        }
        int nWidth = size.cx;
        if (!bMeasuring)
        {
            nWidth = rect.Width();
            if (m_bMenuLook)
                pElem->SetTextOffset(nMenuImageWidth);
        }
        const int nTop = rect.top + m_nYMargin + y;
        pElem->SetRect(CRect(rect.left + m_nXMargin, nTop, rect.left + m_nXMargin + nWidth, nTop + size.cy));
        nWidest = std::max(nWidest, nWidth);
        y += size.cy;
    }

    for (CZUVIBaseRibbonElement* pElem : m_arElements)
    {
        if (!IsShown(pElem))
            continue;
        CRect rectElem = pElem->GetRect();
        rectElem.OffsetRect(0, -nScrollOffset);
        pElem->SetRect(rectElem);
        // Tested after scrolling, so it tells whether something is still cut off below the visible
        // part.
        if (!bMeasuring && rectElem.bottom > rect.bottom)
            m_bMoreBelow = TRUE;
    }

    if (m_bMenuLook)
        nWidest += nMenuImageWidth + 2 * CZUVIVisualManager::GetCurrentManager()->GetMenuImageMargin();
    m_nFullWidth = nWidest;

    if (bMeasuring)
    {
        for (CZUVIBaseRibbonElement* pElem : m_arElements)
        {
            CRect rectElem = pElem->GetRect();
            if (!rectElem.IsRectEmpty())
            {
                rectElem.right = rectElem.left + nWidest;
                // A separator starts after the image column.
                if (nImageWidth > 0 && pElem->IsSeparator())
                    rectElem.left += nImageWidth + m_nXMargin;
                pElem->SetRect(rectElem);
            }
            // Hidden elements are told as well, but only while measuring.
            pElem->OnAfterChangeRect(pDC);
        }
    }

    m_rect = rect;
    // The height is that of all elements, whatever the scroll position or the height of rect, so
    // it gives the size of the whole menu.
    m_rect.bottom = m_rect.top + 2 * m_nYMargin + y;
    m_rect.right = m_rect.left + 2 * m_nXMargin + m_nFullWidth;
}
