#include "uilib/chart/engine3d/ZUVISideSweep.h"

#include "uilib/chart/engine3d/ZUVIChartShape3D.h"

#include <algorithm>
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

// Bounds that meet or touch across the sweep.
bool MeetAcross(const CZUVIChartSide3D& a, const CZUVIChartSide3D& b, bool down)
{
    return Low(a, !down) <= High(b, !down) && Low(b, !down) <= High(a, !down);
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
    std::vector<Edges> edges(sides.size());
    for (const int index : order)
        edges[size_t(index)] = EdgesOf(*sides[size_t(index)]);
    std::vector<Pair> pairs;
    std::vector<int> active;
    for (const int index : order)
    {
        const CZUVIChartSide3D& side = *sides[size_t(index)];
        const double low = Low(side, down);
        // Sides that end before this one starts meet no later side either.
        active.erase(std::remove_if(active.begin(), active.end(),
                                    [&](int other) { return High(*sides[size_t(other)], down) < low; }),
                     active.end());
        for (const int other : active)
        {
            const CZUVIChartSide3D& earlier = *sides[size_t(other)];
            if (MeetAcross(side, earlier, down) && !SeparatedBy(edges[size_t(index)], earlier) &&
                !SeparatedBy(edges[size_t(other)], side))
                pairs.push_back(Pair{std::min(index, other), std::max(index, other)});
        }
        active.push_back(index);
    }
    return pairs;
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

bool CZUVISideSweep::SeparatedBy(const Edges& edges, const CZUVIChartSide3D& other)
{
    for (int edge = 0; edge < 4; ++edge)
    {
        double low = HUGE_VAL, high = -HUGE_VAL;
        for (const double* corner : other.m_polygon)
        {
            const double along = edges.normal[edge][0] * corner[0] + edges.normal[edge][1] * corner[1];
            low = std::min(low, along), high = std::max(high, along);
        }
        const double ownLow = edges.low[edge], ownHigh = edges.high[edge];
        const double margin =
            kRelativeGap * (std::abs(ownLow) + std::abs(ownHigh) + std::abs(low) + std::abs(high) + 1.);
        if (low - ownHigh > margin || ownLow - high > margin)
            return true;
    }
    return false;
}
