#pragma once
// A cell position of the selection: a row by display position and a column by column index, with the
// special values the selection understands.

#include "platform/mfc/Mfc.h"
#include "uilib/grid/control/ZUVIGridRange.h"

class CZUVIGridItemPos
{
public:
    CZUVIGridItemPos() = default;
    CZUVIGridItemPos(int nRow, int nColumn) : m_nRow(nRow), m_nColumn(nColumn) {}

    // (-2, -2) stands for the whole grid.
    static CZUVIGridItemPos All() { return CZUVIGridItemPos(-2, -2); }

    BOOL IsAll() const { return m_nRow == -2 && m_nColumn == -2; }
    BOOL IsValid() const { return IsAll() || m_nRow >= 0 || m_nColumn >= 0; }
    BOOL IsWholeRow() const { return m_nRow >= 0 && m_nColumn == -1; }
    BOOL IsWholeColumn() const { return m_nRow == -1 && m_nColumn >= 0; }

    bool operator==(const CZUVIGridItemPos& other) const
    {
        return m_nRow == other.m_nRow && m_nColumn == other.m_nColumn;
    }
    bool operator!=(const CZUVIGridItemPos& other) const { return !(*this == other); }

    int m_nRow = -1;
    int m_nColumn = -1;
};

// The record of the list-view notifications that bracket a range being marked or unmarked.
struct ZUVI_GRID_SEL_NOTIFY
{
    NMHDR hdr;
    CZUVIGridItemPos posTopLeft;
    CZUVIGridItemPos posBottomRight;
    // 1 while the range is being selected, 0 while it is being unselected.
    int nSelect;
};
