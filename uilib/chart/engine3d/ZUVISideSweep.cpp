#include "uilib/chart/engine3d/ZUVISideSweep.h"

#include "uilib/chart/engine3d/ZUVIChartShape3D.h"

#include <algorithm>
#include <cstring>
#include <cmath>

namespace
{
// A gap this small, relative to the coordinates, is left to the exact overlap test: rounding
// could make it a touch there.
constexpr double kRelativeGap = 1e-9;

bool HasBounds(const CZUVIChartSide3D& side)
{
    const CZUVIRect& b = side.m_rectPolygon;
    return b.right >= b.left && b.bottom >= b.top;
}

double Low(const CZUVIChartSide3D& side, bool down)
{
    return down ? side.m_rectPolygon.top : side.m_rectPolygon.left;
}

double High(const CZUVIChartSide3D& side, bool down)
{
    return down ? side.m_rectPolygon.bottom : side.m_rectPolygon.right;
}

}  // namespace

std::vector<CZUVISideSweep::Pair> CZUVISideSweep::Candidates(const std::vector<CZUVIChartSide3D*>& sides)
{
    std::vector<int> order;
    order.reserve(sides.size());
    for (size_t i = 0; i < sides.size(); ++i)
        if (HasBounds(*sides[i]))
            order.push_back(int(i));
    const bool down = SweepsDown(sides, order);
    std::sort(order.begin(), order.end(),
              [&](int a, int b) { return Low(*sides[size_t(a)], down) < Low(*sides[size_t(b)], down); });
    // Each side is compared with a hundred others a frame: their data is read in runs, in sweep
    // order, not from the sides scattered over the heap.
    std::vector<Entry> entries(order.size());
    for (size_t i = 0; i < order.size(); ++i)
        entries[i] = EntryOf(*sides[size_t(order[i])], order[i], down);
    std::vector<Pair> pairs;
    std::vector<size_t> active;
    for (size_t current = 0; current < entries.size(); ++current)
    {
        const Entry& entry = entries[current];
        // Sides that end before this one starts meet no later side either.
        active.erase(
            std::remove_if(active.begin(), active.end(), [&](size_t other) { return entries[other].high < entry.low; }),
            active.end());
        for (const size_t other : active)
        {
            const Entry& earlier = entries[other];
            if (entry.acrossLow <= earlier.acrossHigh && earlier.acrossLow <= entry.acrossHigh &&
                !Separated(entry, earlier))
                pairs.push_back(Pair{std::min(entry.index, earlier.index), std::max(entry.index, earlier.index)});
        }
        active.push_back(current);
    }
    return pairs;
}

CZUVISideSweep::Entry CZUVISideSweep::EntryOf(const CZUVIChartSide3D& side, int index, bool down)
{
    Entry entry;
    entry.index = index;
    entry.low = Low(side, down);
    entry.high = High(side, down);
    entry.acrossLow = Low(side, !down);
    entry.acrossHigh = High(side, !down);
    static_assert(sizeof entry.corners == sizeof side.m_polygon);
    std::memcpy(entry.corners, side.m_polygon, sizeof entry.corners);
    entry.edges = NarrowestFirst(EdgesOf(side));
    return entry;
}

CZUVISideSweep::Edges CZUVISideSweep::NarrowestFirst(const Edges& edges)
{
    // The squared width of the side across each edge; an edge of no length parts nothing.
    double width[4];
    int order[4];
    for (int edge = 0; edge < 4; ++edge)
    {
        const double span = edges.high[edge] - edges.low[edge];
        const double length =
            edges.normal[edge][0] * edges.normal[edge][0] + edges.normal[edge][1] * edges.normal[edge][1];
        width[edge] = length > 0. ? span * span / length : HUGE_VAL;
        order[edge] = edge;
    }
    for (int i = 1; i < 4; ++i)
    {
        for (int j = i; j > 0 && width[order[j]] < width[order[j - 1]]; --j)
            std::swap(order[j], order[j - 1]);
    }
    Edges sorted;
    for (int i = 0; i < 4; ++i)
    {
        sorted.normal[i][0] = edges.normal[order[i]][0];
        sorted.normal[i][1] = edges.normal[order[i]][1];
        sorted.low[i] = edges.low[order[i]];
        sorted.high[i] = edges.high[order[i]];
    }
    return sorted;
}

bool CZUVISideSweep::SweepsDown(const std::vector<CZUVIChartSide3D*>& sides, const std::vector<int>& defined)
{
    // The axis along which the sides' extents cover the least of the span keeps the fewest sides
    // open at once.
    double left = HUGE_VAL, right = -HUGE_VAL, top = HUGE_VAL, bottom = -HUGE_VAL;
    double widths = 0., heights = 0.;
    for (const int index : defined)
    {
        const CZUVIRect& b = sides[size_t(index)]->m_rectPolygon;
        left = std::min(left, b.left), right = std::max(right, b.right);
        top = std::min(top, b.top), bottom = std::max(bottom, b.bottom);
        widths += b.right - b.left;
        heights += b.bottom - b.top;
    }
    return heights * (right - left) < widths * (bottom - top);
}

CZUVISideSweep::Edges CZUVISideSweep::EdgesOf(const CZUVIChartSide3D& side)
{
    const auto& corners = side.m_polygon;
    Edges edges;
    for (int edge = 0; edge < 4; ++edge)
    {
        const double* from = corners[edge];
        const double* to = corners[(edge + 1) % 4];
        edges.normal[edge][0] = from[1] - to[1];
        edges.normal[edge][1] = to[0] - from[0];
        edges.low[edge] = HUGE_VAL;
        edges.high[edge] = -HUGE_VAL;
        for (const double* corner : corners)
        {
            const double along = edges.normal[edge][0] * corner[0] + edges.normal[edge][1] * corner[1];
            edges.low[edge] = std::min(edges.low[edge], along), edges.high[edge] = std::max(edges.high[edge], along);
        }
    }
    return edges;
}

bool CZUVISideSweep::Separated(const Entry& a, const Entry& b)
{
    // Turn about, each side's narrowest first: sides lying side by side part across their length,
    // so that most pairs are settled in a test or two.
    for (int edge = 0; edge < 4; ++edge)
    {
        if (SeparatedAlong(a.edges, edge, b.corners) || SeparatedAlong(b.edges, edge, a.corners))
            return true;
    }
    return false;
}

bool CZUVISideSweep::SeparatedAlong(const Edges& edges, int edge, const double (&corners)[4][2])
{
    double low = HUGE_VAL, high = -HUGE_VAL;
    for (const double* corner : corners)
    {
        const double along = edges.normal[edge][0] * corner[0] + edges.normal[edge][1] * corner[1];
        low = std::min(low, along), high = std::max(high, along);
    }
    const double ownLow = edges.low[edge], ownHigh = edges.high[edge];
    // The margin is positive: spans that meet need not work it out.
    if (!(low - ownHigh > 0.) && !(ownLow - high > 0.))
        return false;
    const double margin = kRelativeGap * (std::abs(ownLow) + std::abs(ownHigh) + std::abs(low) + std::abs(high) + 1.);
    return low - ownHigh > margin || ownLow - high > margin;
}
