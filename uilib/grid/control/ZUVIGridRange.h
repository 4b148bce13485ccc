#pragma once
// A rectangular block of cells: columns by column index, rows by display position. -1 marks an
// unset bound.

#include <utility>

class CZUVIGridRange
{
public:
    CZUVIGridRange() = default;
    CZUVIGridRange(int nLeftColumn, int nTopRow, int nRightColumn, int nBottomRow)
        : m_nLeft(nLeftColumn), m_nTop(nTopRow), m_nRight(nRightColumn), m_nBottom(nBottomRow)
    {
    }

    // The end columns need not be in index order: a range spans the display positions between them.
    BOOL IsValid() const { return m_nLeft >= 0 && m_nTop >= 0 && m_nRight >= 0 && m_nBottom >= 0; }
    // Orders the ends: left <= right, top <= bottom.
    void Normalize()
    {
        if (m_nLeft > m_nRight)
            std::swap(m_nLeft, m_nRight);
        if (m_nTop > m_nBottom)
            std::swap(m_nTop, m_nBottom);
    }
    bool operator==(const CZUVIGridRange& other) const
    {
        return m_nLeft == other.m_nLeft && m_nTop == other.m_nTop && m_nRight == other.m_nRight &&
               m_nBottom == other.m_nBottom;
    }

    int m_nLeft = -1;
    int m_nTop = -1;
    int m_nRight = -1;
    int m_nBottom = -1;
};
