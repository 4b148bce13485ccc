/*
 * Geometry on points, polygons, rectangles and 4 by 4 matrices: hit tests, overlaps, clipping and
 * plane equations. Overlaps of two polygons or triangles are gathered by one collector, which
 * takes the corners of each shape inside the other and then the edge crossings. Clipping works on
 * out codes, and the functions for the part outside a rectangle and for its entry point build on
 * the clipped segment. The 2-D tests look at x and y, while the plane and matrix functions at the
 * end use z as well.
 */
#include "uilib/graphics/types/ZUVIPolygonMath.h"

#include "uilib/graphics/types/ZUVIGraphicsMath.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

namespace
{
// Bits of an out code, so that a corner region is the sum of two and an AND of two codes shows a
// side shared by both points.
constexpr int kOutLeft = 1;
constexpr int kOutRight = 2;
constexpr int kOutTop = 4;
constexpr int kOutBottom = 8;
// Enough clipping steps for both ends of a segment to reach an x and then a y edge.
constexpr int kMaxClipSteps = 4;

bool SameXY(const CZUVIPoint& a, const CZUVIPoint& b)
{
    return a.x == b.x && a.y == b.y;
}

// Whether a ray from the point toward smaller x meets the edge. The y range is half open, so a
// corner passed by the ray counts for one of its two edges, not both. A horizontal edge fails the
// first test, which keeps the division from a zero divisor.
bool EdgeCrossesRay(const CZUVIPoint& from, const CZUVIPoint& to, const CZUVIPoint& point)
{
    return (point.y >= from.y) != (point.y >= to.y) &&
           point.x - from.x >= (to.x - from.x) * (point.y - from.y) / (to.y - from.y);
}

// The closing edge is skipped when the polygon already ends where it starts.
bool IsInside(const CZUVIPoint* points, int count, const CZUVIPoint& point, bool closed)
{
    if (count < 3)
        return false;
    bool inside = false;
    // Each crossing flips the answer, so an odd number of crossings means inside.
    for (int i = 0; i + 1 < count; ++i)
        inside ^= EdgeCrossesRay(points[i], points[i + 1], point);
    if (!closed)
        inside ^= EdgeCrossesRay(points[count - 1], points[0], point);
    return inside;
}

// 1 or -1 for the two sides of the line through from and to, 0 for a point on it.
int CrossSign(const CZUVIPoint& from, const CZUVIPoint& to, const CZUVIPoint& point)
{
    const double cross = (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x);
    return (cross > 0.) - (cross < 0.);
}

// The three kinds of overlap points of two polygons, each collected once.
class OverlapCollector
{
public:
    // Keeps the pointers, not the points: both arrays must stay in place while the collector is
    // used.
    OverlapCollector(const CZUVIPoint* a, int countA, const CZUVIPoint* b, int countB, bool triangles)
        : m_a(a), m_b(b), m_countA(countA), m_countB(countB), m_triangles(triangles)
    {
    }

    bool InA(const CZUVIPoint& point) const { return Inside(m_a, m_countA, point); }
    bool InB(const CZUVIPoint& point) const { return Inside(m_b, m_countB, point); }

    // With inA the points tested are those of B, otherwise those of A. The result counts every
    // point found inside, even one already collected, because CollectOverlap compares it with the
    // full number of corners.
    int AddVertices(const CZUVIPoint* points, int count, bool inA)
    {
        int added = 0;
        for (int i = 0; i < count; ++i)
            if (inA ? InA(points[i]) : InB(points[i]))
            {
                Add(points[i]);
                ++added;
            }
        return added;
    }

    void AddEdgeCrossings()
    {
        for (int i = 0; i < m_countA; ++i)
        {
            const CZUVIPoint& a1 = m_a[i];
            const CZUVIPoint& a2 = m_a[(i + 1) % m_countA];
            for (int j = 0; j < m_countB; ++j)
            {
                const CZUVIPoint& b1 = m_b[j];
                const CZUVIPoint& b2 = m_b[(j + 1) % m_countB];
                CZUVIPoint crossing;
                // If both ends of the B edge are on the same side of the A edge, or both on its
                // line, there is no crossing to compute. The crossing gets x and y only, so its z
                // stays 0.
                if (CrossSign(a1, a2, b1) != CrossSign(a1, a2, b2) && IntersectSegments(a1, a2, b1, b2, crossing))
                    Add(crossing);
            }
        }
    }

    const std::vector<CZUVIPoint>& Points() const { return m_points; }

private:
    bool Inside(const CZUVIPoint* polygon, int count, const CZUVIPoint& point) const
    {
        return m_triangles ? IsPointInTriangle(polygon, point) : IsPointInPolygon(polygon, count, point);
    }

    // Compared by x and y, so a corner that is also an edge crossing is kept once and does not
    // weigh double in an average.
    void Add(const CZUVIPoint& point)
    {
        if (std::none_of(m_points.begin(), m_points.end(), [&](const CZUVIPoint& p) { return SameXY(p, point); }))
            m_points.push_back(point);
    }

    const CZUVIPoint* m_a;
    const CZUVIPoint* m_b;
    int m_countA;
    int m_countB;
    bool m_triangles;
    std::vector<CZUVIPoint> m_points;
};

void CollectOverlap(OverlapCollector& collector, const CZUVIPoint* a, int countA, const CZUVIPoint* b, int countB)
{
    const int aInB = collector.AddVertices(a, countA, false);
    // When every corner of A is inside B, the corners of B are not looked for. When none of A is
    // inside B but all of B is inside A, B is the whole overlap and the crossings are skipped as
    // well.
    const int bInA = aInB == countA ? 0 : collector.AddVertices(b, countB, true);
    if (!(aInB == 0 && bInA == countB))
        collector.AddEdgeCrossings();
}

// Moves the point along its segment onto one edge it lies beyond, x edges first. With left at 0
// and slope .5 the point (-10, 5) moves to (0, 10). The code must not be 0, since the last branch
// takes the bottom edge without a test.
void ClipToEdge(const CZUVIRect& rect, int outCode, double slope, double inverseSlope, CZUVIPoint& point)
{
    if (outCode & kOutLeft)
    {
        point.y += (rect.left - point.x) * slope;
        // The edge value itself is assigned, so no rounding can leave the point beyond this edge
        // when its code is computed again.
        point.x = rect.left;
    }
    else if (outCode & kOutRight)
    {
        point.y += (rect.right - point.x) * slope;
        point.x = rect.right;
    }
    else if (outCode & kOutTop)
    {
        point.x += (rect.top - point.y) * inverseSlope;
        point.y = rect.top;
    }
    else
    {
        point.x += (rect.bottom - point.y) * inverseSlope;
        point.y = rect.bottom;
    }
}

double Determinant3(double a, double b, double c, double d, double e, double f, double g, double h, double i)
{
    return a * (e * i - f * h) - b * (d * i - f * g) + c * (d * h - e * g);
}

// The determinant of what remains when one row and one column are left out; the matrix is stored
// row by row.
double Minor4(const double* m, int row, int column)
{
    std::array<double, 9> rest{};
    int k = 0;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            if (r != row && c != column)
                rest[k++] = m[4 * r + c];
    return Determinant3(rest[0], rest[1], rest[2], rest[3], rest[4], rest[5], rest[6], rest[7], rest[8]);
}

// The product of the pivots of Gaussian elimination in the natural order; 0 when a pivot is 0.
double PivotDeterminant(const double* matrix)
{
    std::array<double, 16> m{};
    // The elimination overwrites its numbers, and InvertMatrix4x4 still needs the originals for
    // the minors.
    std::copy(matrix, matrix + 16, m.begin());
    double determinant = 1.;
    for (int k = 0; k < 4; ++k)
    {
        const double pivot = m[4 * k + k];
        if (pivot == 0.)
            return 0.;
        determinant *= pivot;
        for (int r = k + 1; r < 4; ++r)
        {
            const double factor = m[4 * r + k] / pivot;
            for (int c = k; c < 4; ++c)
                m[4 * r + c] -= factor * m[4 * k + c];
        }
    }
    return determinant;
}
}  // namespace

int FindPoint(const CZUVIPointsArray& points, const CZUVIPoint& point)
{
    return FindPointInBuffer(points.GetData(), point, int(points.GetSize()));
}

// The index of the first point with the same x and y, whatever its z, or -1.
int FindPointInBuffer(const CZUVIPoint* buffer, const CZUVIPoint& point, int count)
{
    for (int i = 0; i < count; ++i)
        if (SameXY(buffer[i], point))
            return i;
    return -1;
}

int AddUniquePoint(CZUVIPointsArray& points, const CZUVIPoint& point)
{
    if (FindPoint(points, point) >= 0)
        return 0;
    points.Add(point);
    return 1;
}

// Returns how many points were added, 0 or 1. The buffer must have room for one more than count,
// as its size is not known here.
int AddUniquePointToBuffer(CZUVIPoint* buffer, const CZUVIPoint& point, int& count)
{
    if (FindPointInBuffer(buffer, point, count) >= 0)
        return 0;
    buffer[count++] = point;
    return 1;
}

bool IsPointInPolygon(const CZUVIPoint* buffer, int count, const CZUVIPoint& point)
{
    // The count is tested first, so that the first and last points exist. If they differ only in
    // z, the closing edge is tested too, but it has no height and crosses nothing.
    return count >= 3 && IsInside(buffer, count, point, buffer[0] == buffer[count - 1]);
}

bool IsPointInPointsArray(const CZUVIPointsArray& points, const CZUVIPoint& point)
{
    return IsPointInPolygon(points.GetData(), int(points.GetSize()), point);
}

bool IsPointInTriangle(const CZUVIPoint* triangle, const CZUVIPoint& point)
{
    return IsInside(triangle, 3, point, SameXY(triangle[0], triangle[2]));
}

// Solves a1 + t * a = b1 + u * b and accepts t and u from 0 to 1, ends included. For (0, 0) to
// (10, 0) and (5, -5) to (5, 5) the denominator is 100 and t and u are .5, so the point is (5, 0).
// Parallel segments give 0 even when they overlap, and out is left alone on 0.
int IntersectSegments(const CZUVIPoint& a1, const CZUVIPoint& a2, const CZUVIPoint& b1, const CZUVIPoint& b2,
                      CZUVIPoint& out)
{
    const double ax = a2.x - a1.x, ay = a2.y - a1.y;
    const double bx = b2.x - b1.x, by = b2.y - b1.y;
    const double denominator = ax * by - ay * bx;
    if (denominator == 0.)
        return 0;
    const double t = ((b1.x - a1.x) * by - (b1.y - a1.y) * bx) / denominator;
    const double u = ((b1.x - a1.x) * ay - (b1.y - a1.y) * ax) / denominator;
    if (t < 0. || t > 1. || u < 0. || u > 1.)
        return 0;
    out.x = a1.x + t * ax;
    out.y = a1.y + t * ay;
    return 1;
}

// The average of the collected points, not the centre of the overlap's area. Fewer than two
// distinct points count as no overlap, and out is then unchanged.
bool GetPolygonsIntersectionCenter(const CZUVIPointsArray& a, const CZUVIPointsArray& b, CZUVIPoint& out)
{
    if (a.IsEmpty() || b.IsEmpty())
        return false;
    const int countA = int(a.GetSize());
    const int countB = int(b.GetSize());
    OverlapCollector collector(a.GetData(), countA, b.GetData(), countB, false);
    CollectOverlap(collector, a.GetData(), countA, b.GetData(), countB);
    const std::vector<CZUVIPoint>& points = collector.Points();
    if (points.size() < 2)
        return false;
    CZUVIPoint sum;
    for (const CZUVIPoint& point : points)
        sum = CZUVIPoint(sum.x + point.x, sum.y + point.y, sum.z + point.z);
    const double n = double(points.size());
    out = CZUVIPoint(sum.x / n, sum.y / n, sum.z / n);
    return true;
}

int IntersectTriangles(const CZUVIPoint* a, const CZUVIPoint* b, CZUVIPoint* out, int& count)
{
    OverlapCollector collector(a, 3, b, 3, true);
    CollectOverlap(collector, a, 3, b, 3);
    const std::vector<CZUVIPoint>& points = collector.Points();
    count = 0;
    if (points.size() < 3)
        return 0;
    // The points come in the order collected, corners before crossings, and not in order around
    // the outline. out needs room for all of them.
    for (const CZUVIPoint& point : points)
        out[count++] = point;
    return 1;
}

// 0 is a miss, 1 a hit on the segment, 2 a hit on its extension beyond a and 3 beyond b. For (0,
// 0) to (10, 0) with tolerance 1 the point (12, 0) gives 3 and (-3, 0) gives 2.
int HitTestLineSegment(const CZUVIPoint& a, const CZUVIPoint& b, const CZUVIPoint& point, double tolerance)
{
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    if (dx == 0. && dy == 0.)
        return std::hypot(point.x - a.x, point.y - a.y) <= tolerance ? 1 : 0;
    const auto between = [](double v, double e1, double e2) { return std::min(e1, e2) <= v && v <= std::max(e1, e2); };
    // The first two cases take segments nearly upright or nearly level and ask for a point between
    // the ends. The third measures the distance to the endless line along y, not at a right angle,
    // and so also finds points past the ends.
    const bool hit =
        (std::fabs(dx) <= 2. * tolerance && std::fabs(point.x - a.x) <= tolerance && between(point.y, a.y, b.y)) ||
        (std::fabs(dy) <= 2. * tolerance && std::fabs(point.y - a.y) <= tolerance && between(point.x, a.x, b.x)) ||
        (dx != 0. && std::fabs((point.x - a.x) * dy / dx - (point.y - a.y)) <= tolerance);
    if (!hit)
        return 0;
    const auto beyond = [&](const CZUVIPoint& end, const CZUVIPoint& other)
    {
        return (end.x > other.x && point.x > end.x) || (end.x < other.x && point.x < end.x) ||
               (end.y > other.y && point.y > end.y) || (end.y < other.y && point.y < end.y);
    };
    if (beyond(a, b))
        return 2;
    return beyond(b, a) ? 3 : 1;
}

// A point on an edge counts as inside. A code has one horizontal bit and one vertical bit at most.
int GetRectOutCode(const CZUVIRect& rect, const CZUVIPoint& point)
{
    int code = 0;
    if (point.x < rect.left)
        code |= kOutLeft;
    else if (point.x > rect.right)
        code |= kOutRight;
    if (point.y < rect.top)
        code |= kOutTop;
    else if (point.y > rect.bottom)
        code |= kOutBottom;
    return code;
}

// 1 when some of the segment is in the rectangle, 0 with both points unchanged when none is. An
// empty rectangle clips nothing and gives 1.
int ClipSegmentToRect(const CZUVIRect& rect, CZUVIPoint& p1, CZUVIPoint& p2)
{
    if (rect.IsRectEmpty())
        return 1;
    if (p1 == p2)
        return GetRectOutCode(rect, p1) == 0 ? 1 : 0;
    const double dx = p2.x - p1.x;
    const double dy = p2.y - p1.y;
    // The equality above includes z, so two points apart only in z arrive here and have no
    // direction to clip along.
    if (dx == 0. && dy == 0.)
        return GetRectOutCode(rect, p1) == 0 && GetRectOutCode(rect, p2) == 0 ? 1 : 0;
    const double slope = dx != 0. ? dy / dx : 0.;
    const double inverseSlope = dy != 0. ? dx / dy : 0.;
    // Cohen-Sutherland: the point being clipped is always the one still outside.
    std::array<CZUVIPoint, 2> ends{p1, p2};
    std::array<int, 2> codes{GetRectOutCode(rect, p1), GetRectOutCode(rect, p2)};
    int current = 0;
    for (int step = 0;; ++step)
    {
        // Both ends beyond the same side: the segment cannot touch the rectangle.
        if (codes[0] & codes[1])
            return 0;
        if (codes[0] == 0 && codes[1] == 0)
            break;
        if (step == kMaxClipSteps)
            return 0;
        // Not both codes are 0 here, so the other end is the one outside.
        if (codes[current] == 0)
            current = 1 - current;
        ClipToEdge(rect, codes[current], slope, inverseSlope, ends[current]);
        codes[current] = GetRectOutCode(rect, ends[current]);
    }
    // The ends come back exchanged: p1 is the one nearer the old p2. Clipping (-5, 5) to (15, 5)
    // by a square from 0 to 10 gives p1 (10, 5) and p2 (0, 5). GetSegmentOutsideRect depends on
    // this order.
    p1 = ends[1];
    p2 = ends[0];
    return 1;
}

// Returns the number of parts outside the rectangle. The first part is left in p1 and p2, the
// second goes to the optional pointers. A segment from (-5, 5) to (15, 5) over a square from 0 to
// 10 gives (-5, 5) to (0, 5) and (10, 5) to (15, 5).
int GetSegmentOutsideRect(const CZUVIRect& rect, CZUVIPoint& p1, CZUVIPoint& p2, CZUVIPoint* secondStart,
                          CZUVIPoint* secondEnd)
{
    if (rect.IsRectEmpty())
        return 1;
    const bool p1Inside = GetRectOutCode(rect, p1) == 0;
    const bool p2Inside = GetRectOutCode(rect, p2) == 0;
    if (p1Inside && p2Inside)
        return 0;
    if (p1 == p2)
        return 1;
    CZUVIPoint exit = p1;
    CZUVIPoint entry = p2;
    // Clipping exchanges the ends, so the copy of p1 now holds the point where the segment leaves
    // and the copy of p2 the one where it enters.
    if (!ClipSegmentToRect(rect, exit, entry))
        return 1;
    if (p1Inside)
    {
        p1 = exit;
        return 1;
    }
    // Saved before p2 is replaced, because the second part still ends there.
    const CZUVIPoint end = p2;
    p2 = entry;
    if (p2Inside || secondStart == nullptr || secondEnd == nullptr)
        return 1;
    *secondStart = exit;
    *secondEnd = end;
    return 2;
}

int GetRectEntryPoint(const CZUVIRect& rect, const CZUVIPoint& p1, const CZUVIPoint& p2, CZUVIPoint& out)
{
    CZUVIPoint start = p1;
    CZUVIPoint end = p2;
    // No pointers for a second part are given, so the result is 1 unless the whole segment is
    // inside. out is the entry point if p1 is outside and the segment meets the rectangle,
    // otherwise p2.
    if (GetSegmentOutsideRect(rect, start, end) != 1)
        return 0;
    out = end;
    return 1;
}

bool IsPointInEllipse(const CZUVIPoint& centre, double rx, double ry, const CZUVIPoint& point)
{
    if (rx == 0. || ry == 0.)
        return false;
    const double u = (point.x - centre.x) / rx;
    const double v = (point.y - centre.y) / ry;
    return u * u + v * v <= 1.;
}

// start and finish are radians and grow clockwise on the screen, since y runs downward. holeRatio
// is the share of the radius taken by the hole.
bool IsPointInPieSector(const CZUVIRect& bounds, double start, double finish, const CZUVIPoint& point, double holeRatio)
{
    if (!bounds.PtInRect(point))
        return false;
    const double rx = bounds.Width() / 2.;
    const double ry = bounds.Height() / 2.;
    const double dx = point.x - (bounds.left + rx);
    // The longer axis is shrunk to the shorter one. With radii 20 and 10 the offset (14.14, 7.07)
    // becomes (7.07, 7.07), which is 45 degrees.
    const double dy = point.y - (bounds.top + ry);
    // Onto the circle, so that the angle is that of the ellipse's parameter.
    const double circleX = rx > ry ? dx * ry / rx : dx;
    const double circleY = ry > rx ? dy * rx / ry : dy;
    const double angle = NormalizeRadians(SafeAtan2(circleX, circleY));
    start = NormalizeRadians(start);
    finish = NormalizeRadians(finish);
    const double toDegrees = 180. / std::numbers::pi;
    // Direction 1 measures the gap from finish round to start, so a sector from 0 to 359.95
    // degrees leaves .05 open and counts as whole, as does one whose start equals its finish.
    if (!IsFullCircle(start * toDegrees, finish * toDegrees, 1, double(.1f)))
    {
        // A sector that passes 0 has start above finish: from 300 to 60 degrees takes angles from
        // 300 up or up to 60.
        const bool inSweep = start <= finish ? start <= angle && angle <= finish : angle >= start || angle <= finish;
        if (!inSweep)
            return false;
    }
    const double edge = std::hypot(rx * std::cos(angle), ry * std::sin(angle));
    const double distance = std::hypot(dx, dy);
    // The outer edge belongs to the sector and the hole's edge does not. With a ratio of 0 the
    // exact centre is therefore not a hit.
    return edge >= distance && distance > edge * holeRatio;
}

// The unit normal as the cross product of p1 - p2 and p2 - p3, so reversing the points turns it
// round. (0, 0, 0), (1, 0, 0), (1, 1, 0) give (0, 0, 1). The fourth number is 0 because a
// direction must not be moved by a translation.
void CalcPlaneNormal(const CZUVIPoint& p1, const CZUVIPoint& p2, const CZUVIPoint& p3, double* normal)
{
    const CZUVIPoint u(p1.x - p2.x, p1.y - p2.y, p1.z - p2.z);
    const CZUVIPoint v(p2.x - p3.x, p2.y - p3.y, p2.z - p3.z);
    const CZUVIPoint n(u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x);
    double length = std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
    // Points on one line have no normal; dividing by 1 leaves zeros instead of NaN.
    if (length == 0.)
        length = 1.;
    normal[0] = n.x / length;
    normal[1] = n.y / length;
    normal[2] = n.z / length;
    normal[3] = 0.;
}

// The coefficients of a * x + b * y + c * z + d = 0 for the plane through the points, not scaled
// to unit length. Points on one line give zeros.
void CalcPlaneEquation(const CZUVIPoint& p1, const CZUVIPoint& p2, const CZUVIPoint& p3, double* plane)
{
    plane[0] = Determinant3(1., p1.y, p1.z, 1., p2.y, p2.z, 1., p3.y, p3.z);
    plane[1] = Determinant3(p1.x, 1., p1.z, p2.x, 1., p2.z, p3.x, 1., p3.z);
    plane[2] = Determinant3(p1.x, p1.y, 1., p2.x, p2.y, 1., p3.x, p3.y, 1.);
    plane[3] = -Determinant3(p1.x, p1.y, p1.z, p2.x, p2.y, p2.z, p3.x, p3.y, p3.z);
}

void CalcPlaneEquation(const CZUVIPointsArray& points, double* plane)
{
    // Only the first three points count, and with fewer the plane is left as it was.
    if (points.GetSize() >= 3)
        CalcPlaneEquation(points[0], points[1], points[2], plane);
}

// Inverts in place. A zero among the first three diagonal elements or the pivots leaves the matrix
// unchanged, with no result to tell the caller.
void InvertMatrix4x4(double* matrix)
{
    if (matrix[0] == 0. || matrix[5] == 0. || matrix[10] == 0.)
        return;
    const double determinant = PivotDeterminant(matrix);
    if (determinant == 0.)
        return;
    std::array<double, 16> inverse{};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            inverse[4 * r + c] = ((r + c) % 2 == 0 ? 1. : -1.) * Minor4(matrix, c, r) / determinant;
    std::copy(inverse.begin(), inverse.end(), matrix);
}

// Points are row vectors in TransformPoint3D, so the product applies a first and then b. out must
// be neither a nor b, as it is written while both are still read.
void MultiplyMatrix4x4(double* out, const double* a, const double* b)
{
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
        {
            double sum = 0.;
            for (int k = 0; k < 4; ++k)
                sum += a[4 * r + k] * b[4 * k + c];
            out[4 * r + c] = sum;
        }
}

CZUVIPoint& TransformPoint3D(const double* m, const CZUVIPoint& source, CZUVIPoint& destination)
{
    // The translation is in elements 12 to 14, and the point counts as having a fourth component
    // of 1.
    const auto column = [&](int c) { return source.x * m[c] + source.y * m[4 + c] + source.z * m[8 + c] + m[12 + c]; };
    const double w = column(3);
    // The division by w gives the perspective, so w must not be 0. The new point is complete
    // before it is assigned, so source and destination may be the same.
    destination = CZUVIPoint(column(0) / w, column(1) / w, column(2) / w);
    return destination;
}
