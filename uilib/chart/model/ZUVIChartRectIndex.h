#pragma once
// Rectangles filed in a grid of square cells, so that whether a rectangle meets any of them is
// answered from the cells it covers instead of from every rectangle: placing the labels of a
// crowded chart stays in proportion to the labels.

#include "platform/mfc/Mfc.h"

#include <unordered_map>
#include <vector>

class CZUVIChartRectIndex
{
public:
    void Add(const CRect& rect);
    // No rectangle added shares an area with the rect; edges that only touch do not meet.
    BOOL IsFree(const CRect& rect) const;

private:
    struct Cells
    {
        LONGLONG left, top, right, bottom;
        LONGLONG Count() const { return (right - left + 1) * (bottom - top + 1); }
        BOOL Holds(LONGLONG column, LONGLONG row) const
        {
            return column >= left && column <= right && row >= top && row <= bottom;
        }
    };
    static Cells CellsOf(const CRect& rect);
    static LONGLONG KeyOf(LONGLONG column, LONGLONG row) { return column * 0x100000000LL + (row & 0xFFFFFFFFLL); }
    // Mixes both halves of a key: the standard hash of a 64-bit key in the 32-bit program keeps only
    // the row, which filed every cell of a row of a wide chart in one bucket.
    struct KeyHash
    {
        size_t operator()(LONGLONG key) const noexcept
        {
            return size_t((static_cast<unsigned long long>(key) * 0x9E3779B97F4A7C15ULL) >> 32);
        }
    };
    static BOOL Meet(const CRect& a, const CRect& b);
    static BOOL MeetsAny(const std::vector<CRect>& rects, const CRect& rect);

    std::unordered_map<LONGLONG, std::vector<CRect>, KeyHash> m_cells;
    // Rectangles over too many cells to file, checked every time.
    std::vector<CRect> m_large;
};
