#pragma once
// A rectangular block of cells: columns by column index, rows by display position. -1 marks an
// unset bound.

class CZUVIGridRange
{
public:
    CZUVIGridRange() = default;
    CZUVIGridRange(int nLeftColumn, int nTopRow, int nRightColumn, int nBottomRow)
        : m_nLeft(nLeftColumn), m_nTop(nTopRow), m_nRight(nRightColumn), m_nBottom(nBottomRow)
    {
    }

    BOOL IsValid() const { return m_nLeft >= 0 && m_nTop >= 0 && m_nRight >= m_nLeft && m_nBottom >= m_nTop; }

    int m_nLeft = -1;
    int m_nTop = -1;
    int m_nRight = -1;
    int m_nBottom = -1;
};
