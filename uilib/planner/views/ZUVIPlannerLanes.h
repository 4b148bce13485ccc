#pragma once
// The lanes the day views stack appointments and bars in: the first lane free for each one as it
// comes, found in log time whatever the number of lanes.

#include "platform/mfc/Mfc.h"

#include <algorithm>
#include <climits>
#include <vector>

// The last appointment of each lane as a vertical span, so that the first lane a new appointment
// does not overlap is found in log time: a node holds such a lane when its lowest bottom lies at
// or above the new top, or its highest top at or below the new bottom. A lane not used yet, or
// whose last appointment is empty, overlaps nothing.
class CZUVIPlannerLaneEnds
{
public:
    int FirstFree(const CRect& rect) const
    {
        if (rect.IsRectEmpty())
            return 0;
        if (!IsFree(1, rect))
            return int(m_nSize);  // every lane held: a new one
        INT_PTR node = 1;
        while (node < m_nSize)
            node = IsFree(2 * node, rect) ? 2 * node : 2 * node + 1;
        return int(node - m_nSize);
    }

    void Set(int nLane, const CRect& rect)
    {
        if (nLane >= m_nSize)
            Grow();
        INT_PTR node = m_nSize + nLane;
        m_minBottom[size_t(node)] = rect.IsRectEmpty() ? INT_MIN : int(rect.bottom);
        m_maxTop[size_t(node)] = rect.IsRectEmpty() ? INT_MIN : int(rect.top);
        for (node /= 2; node >= 1; node /= 2)
        {
            m_minBottom[size_t(node)] = std::min(m_minBottom[size_t(2 * node)], m_minBottom[size_t(2 * node + 1)]);
            m_maxTop[size_t(node)] = std::max(m_maxTop[size_t(2 * node)], m_maxTop[size_t(2 * node + 1)]);
        }
    }

private:
    BOOL IsFree(INT_PTR node, const CRect& rect) const
    {
        return m_minBottom[size_t(node)] <= rect.top || m_maxTop[size_t(node)] >= rect.bottom;
    }

    // Sized by the lanes in use, not by the appointments: a row of thousands of bars in a few
    // lanes keeps a tree that stays in the cache.
    void Grow()
    {
        const INT_PTR nOld = m_nSize;
        m_nSize *= 2;
        std::vector<int> minBottom(size_t(2 * m_nSize), INT_MIN);
        std::vector<int> maxTop(size_t(2 * m_nSize), INT_MIN);
        std::copy(m_minBottom.begin() + nOld, m_minBottom.end(), minBottom.begin() + m_nSize);
        std::copy(m_maxTop.begin() + nOld, m_maxTop.end(), maxTop.begin() + m_nSize);
        for (INT_PTR node = m_nSize - 1; node >= 1; --node)
        {
            minBottom[size_t(node)] = std::min(minBottom[size_t(2 * node)], minBottom[size_t(2 * node + 1)]);
            maxTop[size_t(node)] = std::max(maxTop[size_t(2 * node)], maxTop[size_t(2 * node + 1)]);
        }
        m_minBottom.swap(minBottom);
        m_maxTop.swap(maxTop);
    }

    INT_PTR m_nSize = 1;
    std::vector<int> m_minBottom = std::vector<int>(2, INT_MIN);
    std::vector<int> m_maxTop = std::vector<int>(2, INT_MIN);
};

// Bars handed over by left edge, each given its lane as it comes: the lowest lane that no earlier
// bar it overlaps holds. Taken by left edge, a bar overlaps an earlier one in a lane only if it
// overlaps the lane's last: the lane search of the time rows, with the bars turned on their side.
class CZUVIPlannerBarLanes
{
public:
    // The bar's lane, the first for an empty bar, which overlaps nothing; -1, and nothing kept, for
    // one that starts left of an earlier bar, whose lane this order cannot tell.
    int Add(const CRect& bar)
    {
        if (bar.IsRectEmpty())
            return 0;
        if (bar.left < m_nLastLeft)
            return -1;
        m_nLastLeft = bar.left;
        const CRect span(bar.top, bar.left, bar.bottom, bar.right);
        const int nLane = m_ends.FirstFree(span);
        m_ends.Set(nLane, span);
        return nLane;
    }

private:
    CZUVIPlannerLaneEnds m_ends;
    LONG m_nLastLeft = LONG_MIN;
};
