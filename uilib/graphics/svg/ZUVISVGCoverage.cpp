#include "uilib/graphics/svg/ZUVISVGCoverage.h"

#include <algorithm>
#include <cstddef>
#include <cmath>

namespace
{
constexpr int kLinesPerRow = 16;

// The runtime's floor and ceil cost a sampling line more than its spans do.
int FloorOf(double value)
{
    const int whole = int(value);
    return whole > value ? whole - 1 : whole;
}

int CeilOf(double value)
{
    const int whole = int(value);
    return whole < value ? whole + 1 : whole;
}
}  // namespace

CZUVISVGCoverage::CZUVISVGCoverage(int width, int height) : m_width(width), m_height(height)
{
    m_row.resize(size_t(width) + 1);
    m_runs.resize(size_t(width) + 1);
}

void CZUVISVGCoverage::Clear()
{
    m_edges.clear();
}

void CZUVISVGCoverage::AddRing(const std::vector<CZUVIPoint>& ring)
{
    if (ring.size() < 3)
        return;
    for (size_t i = 0; i < ring.size(); i++)
    {
        const CZUVIPoint& a = ring[i];
        const CZUVIPoint& b = ring[(i + 1) % ring.size()];
        // Not a number or a horizontal edge crosses no sampling line.
        if (!(a.y != b.y) || !std::isfinite(a.x) || !std::isfinite(b.x) || !std::isfinite(a.y) || !std::isfinite(b.y))
            continue;
        const CZUVIPoint& top = a.y < b.y ? a : b;
        const CZUVIPoint& bottom = a.y < b.y ? b : a;
        m_edges.push_back(Edge{top.x, top.y, bottom.y, (bottom.x - top.x) / (bottom.y - top.y), a.y < b.y ? 1 : -1});
    }
}

void CZUVISVGCoverage::AddSpan(double from, double to, float weight)
{
    const int first = FloorOf(from);
    const int last = FloorOf(to);
    if (first == last)
    {
        m_row[size_t(first)] += weight * float(to - from);
        return;
    }
    m_row[size_t(first)] += weight * float(first + 1 - from);
    // The whole pixels between as a run, summed once the row's lines are all in.
    m_runs[size_t(first) + 1] += weight;
    m_runs[size_t(last)] -= weight;
    // The right end may lie on the surface's edge: the row has a spare cell for it.
    m_row[size_t(last)] += weight * float(to - last);
}

void CZUVISVGCoverage::AddLine(double y, bool bNonZero, float weight, int& left, int& right)
{
    m_crossings.clear();
    for (const Edge& edge : m_rowEdges)
    {
        if (y < edge.y0 || y >= edge.y1)
            continue;
        m_crossings.push_back(Crossing{edge.x0 + (y - edge.y0) * edge.slope, edge.direction});
    }
    // A line crosses a few edges: sorting them in place beats a general sort.
    for (size_t i = 1; i < m_crossings.size(); i++)
    {
        const Crossing crossing = m_crossings[i];
        size_t j = i;
        for (; j > 0 && m_crossings[j - 1].x > crossing.x; j--)
            m_crossings[j] = m_crossings[j - 1];
        m_crossings[j] = crossing;
    }
    int winding = 0;
    for (size_t i = 0; i + 1 < m_crossings.size(); i++)
    {
        winding += m_crossings[i].direction;
        const bool bInside = bNonZero ? winding != 0 : (winding & 1) != 0;
        if (!bInside)
            continue;
        const double from = std::clamp(m_crossings[i].x, 0., double(m_width));
        const double to = std::clamp(m_crossings[i + 1].x, 0., double(m_width));
        if (from >= to)
            continue;
        AddSpan(from, to, weight);
        left = std::min(left, FloorOf(from));
        right = std::max(right, std::min(m_width, CeilOf(to)));
    }
}

CZUVISVGCoverage::Box CZUVISVGCoverage::Fill(bool bNonZero, std::vector<float>& coverage)
{
    Box box{m_width, m_height, 0, 0};
    if (m_edges.empty())
        return box;
    double top = m_edges.front().y0;
    double bottom = m_edges.front().y1;
    for (const Edge& edge : m_edges)
    {
        top = std::min(top, edge.y0);
        bottom = std::max(bottom, edge.y1);
    }
    // Points far off the surface (or not numbers) are kept to it before they become rows.
    const int firstRow = FloorOf(std::clamp(top, 0., double(m_height)));
    const int lastRow = CeilOf(std::clamp(bottom, 0., double(m_height)));
    const float weight = 1.f / kLinesPerRow;
    for (int y = firstRow; y < lastRow; y++)
    {
        std::fill_n(coverage.begin() + std::ptrdiff_t(y) * m_width, m_width, 0.f);
        m_rowEdges.clear();
        for (const Edge& edge : m_edges)
        {
            if (edge.y0 < y + 1 && edge.y1 > y)
                m_rowEdges.push_back(edge);
        }
        int left = m_width;
        int right = 0;
        for (int line = 0; line < kLinesPerRow; line++)
            AddLine(y + (line + .5) / kLinesPerRow, bNonZero, weight, left, right);
        if (left >= right)
            continue;
        float* pOut = coverage.data() + size_t(y) * size_t(m_width);
        float run = 0.f;
        for (int x = left; x < right; x++)
        {
            run += m_runs[size_t(x)];
            pOut[x] = std::min(1.f, m_row[size_t(x)] + run);
            m_row[size_t(x)] = 0.f;
            m_runs[size_t(x)] = 0.f;
        }
        m_row[size_t(right)] = 0.f;
        m_runs[size_t(right)] = 0.f;
        box.left = std::min(box.left, left);
        box.right = std::max(box.right, right);
        box.top = std::min(box.top, y);
        box.bottom = y + 1;
    }
    return box;
}
