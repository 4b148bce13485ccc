#pragma once
// How much of each pixel an outline covers: polygons in device pixels (a pixel spans x to x + 1)
// filled by the non-zero or the even-odd rule. Each edge adds the area it bounds to the cells it
// crosses, exactly, and a row's sum of those areas from the left is its winding there; the rule
// is then applied to that sum. The small renders of the SVG image draw with it.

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

    // A closed ring; false, adding nothing, where a point is not a number or lies too far out,
    // or an edge is too steep, to be drawn exactly.
    bool AddRing(const std::vector<CZUVIPoint>& ring);
    // Writes the coverage (0 to 1) of every pixel of the box it returns into a surface-sized
    // buffer (what lies outside that box is not to be read), and forgets the rings.
    Box Fill(bool bNonZero, std::vector<float>& coverage);

private:
    void AddEdge(const CZUVIPoint& a, const CZUVIPoint& b);
    // One row's share of an edge, from x to x next, down by dy (negative going up).
    void AddRowPiece(int y, double x, double xNext, double dy);

    int m_width;
    int m_height;
    // Each row's cells, and one past its right edge for what reaches it.
    std::vector<float> m_areas;
    double m_left;
    double m_right;
    double m_top;
    double m_bottom;
};
