#pragma once
// Finds the pairs of a 3-D pass's sides that may cover one another: their rotated bounds meet and
// no edge of either separates their corners. A sweep along the axis over which the sides spread
// least compares each side with the few that share its stretch of that axis, where a grid of
// square cells holds thousands of long bars in the same cells.

#include <vector>

class CZUVIChartSide3D;

class CZUVISideSweep
{
public:
    // Two positions in the list of sides, the first the smaller.
    struct Pair
    {
        int first;
        int second;
    };

    // Every pair that may overlap, in no particular order; sides with undefined bounds take part
    // in none.
    static std::vector<Pair> Candidates(const std::vector<CZUVIChartSide3D*>& sides);

private:
    // A side's edge normals, each with the span of the side's corners along it.
    struct Edges
    {
        double normal[4][2] = {};
        double low[4] = {};
        double high[4] = {};
    };

    // What the sweep reads of a side: its position in the list, its bounds along and across the
    // sweep, its corners and its edges, narrowest first.
    struct Entry
    {
        int index = 0;
        double low = 0., high = 0.;
        double acrossLow = 0., acrossHigh = 0.;
        double corners[4][2] = {};
        Edges edges;
    };

    // Whether the sweep runs down the sides' rows rather than across their columns.
    static bool SweepsDown(const std::vector<CZUVIChartSide3D*>& sides, const std::vector<int>& defined);
    static Entry EntryOf(const CZUVIChartSide3D& side, int index, bool down);
    static Edges EdgesOf(const CZUVIChartSide3D& side);
    // The same edges, those across which the side is narrowest first.
    static Edges NarrowestFirst(const Edges& edges);
    // Whether an edge of either side leaves the other's corners clearly beyond its own side's.
    static bool Separated(const Entry& a, const Entry& b);
    static bool SeparatedAlong(const Edges& edges, int edge, const double (&corners)[4][2]);
};
