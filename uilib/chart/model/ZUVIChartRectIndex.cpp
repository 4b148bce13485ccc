/*
 * Finds whether a rectangle overlaps earlier ones by comparing it mainly with those filed in the
 * same grid cells. Add and IsFree both turn a rectangle into cells through CellsOf, so two that
 * overlap share at least one cell. Rectangles too large to file go to m_large, which IsFree goes
 * through first.
 */
#include "uilib/chart/model/ZUVIChartRectIndex.h"

#include <algorithm>

namespace
{
// About a label's width: most rectangles fall in one to four cells.
constexpr int kCellShift = 6;
// A rectangle over more cells than this is kept aside rather than filed in each.
constexpr LONGLONG kMostCellsFiled = 64;
}  // namespace

CZUVIChartRectIndex::Cells CZUVIChartRectIndex::CellsOf(const CRect& rect)
{
    // The shift rounds down, also below zero: x from -10 to 70 gives columns -1 to 1. The right
    // and bottom cells count as covered.
    const LONG left = std::min(rect.left, rect.right), right = std::max(rect.left, rect.right);
    const LONG top = std::min(rect.top, rect.bottom), bottom = std::max(rect.top, rect.bottom);
    return {left >> kCellShift, top >> kCellShift, right >> kCellShift, bottom >> kCellShift};
}

BOOL CZUVIChartRectIndex::Meet(const CRect& a, const CRect& b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

BOOL CZUVIChartRectIndex::MeetsAny(const std::vector<CRect>& rects, const CRect& rect)
{
    return std::any_of(rects.begin(), rects.end(), [&rect](const CRect& other) { return Meet(rect, other); });
}

void CZUVIChartRectIndex::Add(const CRect& rect)
{
    const Cells cells = CellsOf(rect);
    // From 0,0 to 511,511 is 8 by 8 cells, 64, and is filed; one unit wider makes 9 by 8, 72, and
    // is kept aside.
    if (cells.Count() > kMostCellsFiled)
    {
        m_large.push_back(rect);
        return;
    }
    for (LONGLONG row = cells.top; row <= cells.bottom; ++row)
    {
        for (LONGLONG column = cells.left; column <= cells.right; ++column)
            m_cells[KeyOf(column, row)].push_back(rect);
    }
}

BOOL CZUVIChartRectIndex::IsFree(const CRect& rect) const
{
    if (MeetsAny(m_large, rect))
        return FALSE;
    const Cells cells = CellsOf(rect);
    // A rect over more cells than are filled looks at the filled ones.
    if (cells.Count() > LONGLONG(m_cells.size()))
    {
        return std::none_of(m_cells.begin(), m_cells.end(),
                            [&](const auto& cell)
                            {
                                // Undoes KeyOf: the cast to LONG restores a negative row, which
                                // the key holds as its low 32 bits.
                                const LONGLONG column = cell.first >> 32, row = LONG(cell.first & 0xFFFFFFFFLL);
                                return cells.Holds(column, row) && MeetsAny(cell.second, rect);
                            });
    }
    for (LONGLONG row = cells.top; row <= cells.bottom; ++row)
    {
        for (LONGLONG column = cells.left; column <= cells.right; ++column)
        {
            const auto found = m_cells.find(KeyOf(column, row));
            if (found != m_cells.end() && MeetsAny(found->second, rect))
                return FALSE;
        }
    }
    return TRUE;
}
