#pragma once
// How much of each pixel an outline covers: polygons in device pixels (a pixel spans x to x + 1)
// filled by the non-zero or the even-odd rule, sampled on 16 lines across each pixel row, each
// line's spans taken exactly along it. The small renders of the SVG image draw with it.

#include "uilib/graphics/types/ZUVIPoint.h"

#include <vector>

class CZUVISVGCoverage
{
public:
    // Rows and columns of pixels with some coverage.
    struct Box
    {
        int left = 0;
        int top = 0;
        int right = 0;
        int bottom = 0;
        bool IsEmpty() const { return left >= right || top >= bottom; }
    };

    CZUVISVGCoverage(int width, int height);

    // A closed ring; fewer than three points add nothing that covers.
    void AddRing(const std::vector<CZUVIPoint>& ring);
    void Clear();
    // Writes the coverage (0 to 1) of every pixel of the box it returns into a surface-sized
    // buffer; what lies outside that box is not to be read.
    Box Fill(bool bNonZero, std::vector<float>& coverage);

private:
    // From its top to its bottom, whichever way the ring runs.
    struct Edge
    {
        double x0, y0, y1;
        double slope;
        int direction;
    };
    struct Crossing
    {
        double x;
        int direction;
    };

    // One sampling line's inside spans added at the weight into the row.
    void AddLine(double y, bool bNonZero, float weight, int& left, int& right);
    void AddSpan(double from, double to, float weight);

    int m_width;
    int m_height;
    std::vector<Edge> m_edges;
    // Those of the row being sampled.
    std::vector<Edge> m_rowEdges;
    std::vector<Crossing> m_crossings;
    // The row's coverage at the ends of spans, and the changes of its runs of whole pixels.
    std::vector<float> m_row;
    std::vector<float> m_runs;
};
