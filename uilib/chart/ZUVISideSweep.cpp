/*
 * Finds the pairs of chart sides whose projected four-cornered outlines may overlap, without
 * comparing each side with all the others. Candidates sorts the sides along one screen axis and
 * sweeps over them, keeping a list of those still open. A pair that is open together is then
 * tested by its bounds across the sweep, and last by looking for a line that separates the two
 * outlines. The result holds indices into the caller's vector, not pointers.
 */
#include "uilib/chart/ZUVISideSweep.h"

#include "uilib/chart/ZUVIChartShape3D.h"

#include <algorithm>
#include <cmath>

namespace
{
// A gap this small, relative to the coordinates, is left to the exact overlap test: rounding
// could make it a touch there.
constexpr double kRelativeGap = 1e-9;

// Bounds of zero width or height count, so a side seen edge-on takes part; inverted bounds or a
// NaN fail the comparison and leave the side out.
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
        // Every side left in the list starts no later than this one and ends no earlier than its
        // start, so the two already meet along the sweep and only the other axis needs testing.
        for (const int other : active)
        {
            const CZUVIChartSide3D& earlier = *sides[size_t(other)];
            if (MeetAcross(side, earlier, down) && !Separated(side, earlier))
                pairs.push_back(Pair{std::min(index, other), std::max(index, other)});
        }
        // Added after the loop, so a side is never paired with itself and each pair is seen once.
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
    // Compares heights / (bottom - top) with widths / (right - left), multiplied out so that a
    // flat span causes no division by 0. Three sides 10 wide and 2 high, stacked in a 10 x 6 span,
    // give 60 < 180 and sweep down.
    return heights * (right - left) < widths * (bottom - top);
}

bool CZUVISideSweep::Separated(const CZUVIChartSide3D& first, const CZUVIChartSide3D& second)
{
    // The edges of one outline may show no gap where those of the other do, so both are tried.
    return SeparatedByEdgesOf(first, second) || SeparatedByEdgesOf(second, first);
}

bool CZUVISideSweep::SeparatedByEdgesOf(const CZUVIChartSide3D& owner, const CZUVIChartSide3D& other)
{
    const auto& own = owner.m_polygon;
    const auto& theirs = other.m_polygon;
    for (int edge = 0; edge < 4; ++edge)
    {
        const double* from = own[edge];
        const double* to = own[(edge + 1) % 4];
        // The normal of the edge, not scaled to length 1. Two equal corners give a zero normal,
        // which projects all points to 0 and so never separates.
        const double nx = from[1] - to[1], ny = to[0] - from[0];
        const auto project = [&](const double* pt) { return nx * pt[0] + ny * pt[1]; };
        double ownLow = HUGE_VAL, ownHigh = -HUGE_VAL, theirLow = HUGE_VAL, theirHigh = -HUGE_VAL;
        for (int i = 0; i < 4; ++i)
        {
            const double a = project(own[i]), b = project(theirs[i]);
            ownLow = std::min(ownLow, a), ownHigh = std::max(ownHigh, a);
            theirLow = std::min(theirLow, b), theirHigh = std::max(theirHigh, b);
        }
        // The margin grows with the projections, because their rounding error does: four extents
        // of about 1000 give roughly 4e-6. The added 1 keeps it above 0 when all are 0.
        const double margin =
            kRelativeGap * (std::abs(ownLow) + std::abs(ownHigh) + std::abs(theirLow) + std::abs(theirHigh) + 1.);
        if (theirLow - ownHigh > margin || ownLow - theirHigh > margin)
            return true;
    }
    return false;
}
