// Polygon and 3-D maths: crossing-number tests, overlaps, segment hit tests and clipping with the
// order of ends that callers rely on, pie sectors, angles, rounding, cell sizes and 4 x 4 matrices,
// with exact expected values.
#include "uilib/graphics/types/ZUVIGraphicsMath.h"
#include "uilib/graphics/types/ZUVIPolygonMath.h"

#include <gtest/gtest.h>

#include <array>
#include <numbers>

namespace
{
constexpr double kHalfTurn = std::numbers::pi;

// Points arrays are not copyable: the helper fills one in place.
struct Polygon : CZUVIPointsArray
{
    Polygon(std::initializer_list<CZUVIPoint> points)
    {
        // The order given is kept, since consecutive points form the edges of the polygon.
        for (const CZUVIPoint& point : points)
            Add(point);
    }
};

TEST(PolygonMath, PointSetsCompareXAndYOnly)
{
    CZUVIPointsArray points;
    EXPECT_EQ(FindPoint(points, CZUVIPoint(1., 1.)), -1);
    // The result tells whether the point was added, 1 or 0, and is not an index; FindPoint gives
    // the index, or -1 when there is none.
    EXPECT_EQ(AddUniquePoint(points, CZUVIPoint(1., 1., 5.)), 1);
    // Only z differs from the point already stored, so this one is a duplicate and is dropped.
    EXPECT_EQ(AddUniquePoint(points, CZUVIPoint(1., 1., 9.)), 0);
    EXPECT_EQ(AddUniquePoint(points, CZUVIPoint(2., 1.)), 1);
    EXPECT_EQ(FindPoint(points, CZUVIPoint(2., 1., 3.)), 1);

    std::array<CZUVIPoint, 3> buffer{};
    int count = 0;
    // The function is given no capacity: the caller must provide room for one more point. The
    // count is read to search the buffer and raised only when a point is added.
    EXPECT_EQ(AddUniquePointToBuffer(buffer.data(), CZUVIPoint(4., 4.), count), 1);
    EXPECT_EQ(AddUniquePointToBuffer(buffer.data(), CZUVIPoint(4., 4., 1.), count), 0);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(FindPointInBuffer(buffer.data(), CZUVIPoint(4., 4.), count), 0);
}

TEST(PolygonMath, CrossingNumberCountsLeftAndLowerEdgesInside)
{
    const Polygon square({{0., 0.}, {10., 0.}, {10., 10.}, {0., 10.}});
    // Repeating the first vertex adds an edge of no length, which must not alter any answer.
    const Polygon closedSquare({{0., 0.}, {10., 0.}, {10., 10.}, {0., 10.}, {0., 0.}});
    // The edges at x = 0 and y = 0 count as inside, those at x = 10 and y = 10 as outside. Squares
    // laid side by side therefore claim a point on their common edge once, not twice.
    const struct
    {
        CZUVIPoint point;
        bool inside;
    } cases[] = {{{5., 5.}, true},   {{0., 5.}, true},   {{10., 5.}, false}, {{5., 0.}, true},
                 {{5., 10.}, false}, {{-1., 5.}, false}, {{5., 11.}, false}, {{0., 0.}, true}};
    for (const auto& c : cases)
    {
        EXPECT_EQ(IsPointInPointsArray(square, c.point), c.inside) << c.point.x << ", " << c.point.y;
        EXPECT_EQ(IsPointInPointsArray(closedSquare, c.point), c.inside) << c.point.x << ", " << c.point.y;
    }
    // Two points enclose no area, so even a point on the line between them is outside.
    EXPECT_FALSE(IsPointInPointsArray(Polygon({{0., 0.}, {10., 10.}}), CZUVIPoint(5., 5.)));

    const std::array<CZUVIPoint, 3> triangle{CZUVIPoint(0., 0.), CZUVIPoint(10., 0.), CZUVIPoint(0., 10.)};
    EXPECT_TRUE(IsPointInTriangle(triangle.data(), CZUVIPoint(2., 2.)));
    // The slanted edge is x + y = 10, and 6 + 6 lies beyond it while 2 + 2 above does not.
    EXPECT_FALSE(IsPointInTriangle(triangle.data(), CZUVIPoint(6., 6.)));
}

TEST(PolygonMath, SegmentsMeetOnlyWithinBothExtents)
{
    // The 7 in z must survive: only x and y of the result are written.
    CZUVIPoint crossing(0., 0., 7.);
    EXPECT_EQ(IntersectSegments({0., 0.}, {10., 10.}, {0., 10.}, {10., 0.}, crossing), 1);
    EXPECT_EQ(crossing, CZUVIPoint(5., 5., 7.));
    // Parallel segments have no single crossing, so the answer is 0.
    EXPECT_EQ(IntersectSegments({0., 0.}, {10., 0.}, {0., 1.}, {10., 1.}, crossing), 0);
    // The lines would cross at (5, 5), but the first segment already ends at (4, 4).
    EXPECT_EQ(IntersectSegments({0., 0.}, {4., 4.}, {0., 10.}, {10., 0.}, crossing), 0);
}

TEST(PolygonMath, OverlapCentreAndTriangleOverlap)
{
    const Polygon a({{0., 0.}, {10., 0.}, {10., 10.}, {0., 10.}});
    const Polygon b({{5., 5.}, {15., 5.}, {15., 15.}, {5., 15.}});
    CZUVIPoint centre;
    ASSERT_TRUE(GetPolygonsIntersectionCenter(a, b, centre));
    // The overlap 5..10 x 5..10: one vertex of each inside the other and the two edge crossings.
    EXPECT_EQ(centre, CZUVIPoint(7.5, 7.5));
    // Separate polygons and an empty array both report failure, so the centre may be used only
    // after a TRUE.
    EXPECT_FALSE(GetPolygonsIntersectionCenter(a, Polygon({{20., 20.}, {30., 20.}, {30., 30.}}), centre));
    EXPECT_FALSE(GetPolygonsIntersectionCenter(a, CZUVIPointsArray(), centre));

    const std::array<CZUVIPoint, 3> big{CZUVIPoint(0., 0.), CZUVIPoint(20., 0.), CZUVIPoint(0., 20.)};
    const std::array<CZUVIPoint, 3> small{CZUVIPoint(1., 1.), CZUVIPoint(5., 1.), CZUVIPoint(1., 5.)};
    // Room for the 3 + 3 vertices and the 3 x 3 possible edge crossings. The function takes no
    // capacity, so the caller has to provide it.
    std::array<CZUVIPoint, 15> overlap{};
    // Starts at -1 to show that the function sets the count itself and does not add to what it
    // finds.
    int count = -1;
    ASSERT_EQ(IntersectTriangles(small.data(), big.data(), overlap.data(), count), 1);
    ASSERT_EQ(count, 3);
    EXPECT_EQ(overlap[0], small[0]);
    EXPECT_EQ(overlap[2], small[2]);
    // With the arguments exchanged the inner triangle's own vertices still come back, in their
    // order.
    ASSERT_EQ(IntersectTriangles(big.data(), small.data(), overlap.data(), count), 1);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(overlap[1], small[1]);

    const std::array<CZUVIPoint, 3> distant{CZUVIPoint(50., 50.), CZUVIPoint(60., 50.), CZUVIPoint(50., 60.)};
    EXPECT_EQ(IntersectTriangles(big.data(), distant.data(), overlap.data(), count), 0);
    // The count goes back to 0 from the 3 of the previous call, so old points left in the buffer
    // are not taken for results.
    EXPECT_EQ(count, 0);
}

TEST(PolygonMath, SegmentHitTellsWhichSideOfTheSegment)
{
    // 1 is a hit along the segment, 2 lies before its first end, 3 beyond its second and 0 is too
    // far to the side. (10, -2) shows that the tolerance and the end itself are included. (-3, 0)
    // is 3 away from the first end, more than the tolerance, and still gives 2.
    const struct
    {
        CZUVIPoint point;
        int hit;
    } cases[] = {{{5., 1.}, 1}, {{12., 1.}, 3}, {{-3., 0.}, 2}, {{5., 3.}, 0}, {{10., -2.}, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(HitTestLineSegment({0., 0.}, {10., 0.}, c.point, 2.), c.hit) << c.point.x << ", " << c.point.y;
    // A segment of no length is treated as a point: (4, 4) is about 1.41 away and hits, (6, 6) is
    // about 4.24 away and does not.
    EXPECT_EQ(HitTestLineSegment({3., 3.}, {3., 3.}, {4., 4.}, 2.), 1);
    EXPECT_EQ(HitTestLineSegment({3., 3.}, {3., 3.}, {6., 6.}, 2.), 0);
    // A vertical segment: hits along it, beyond its upper end a.
    EXPECT_EQ(HitTestLineSegment({0., 0.}, {0., 10.}, {1., 5.}, 2.), 1);
    EXPECT_EQ(HitTestLineSegment({0., 0.}, {0., 10.}, {0., 11.}, 2.), 0);
}

TEST(PolygonMath, ClippingReturnsTheEndsExchanged)
{
    const CZUVIRect rect(0., 0., 10., 10.);
    // Each of the four sides has a bit of its own, so a point off a corner carries two of them. A
    // point on the edge has none and counts as inside.
    EXPECT_EQ(GetRectOutCode(rect, {-1., 11.}), 1 | 8);
    EXPECT_EQ(GetRectOutCode(rect, {11., -1.}), 2 | 4);
    EXPECT_EQ(GetRectOutCode(rect, {10., 0.}), 0);

    // On success p1 holds the end nearer the old p2 and p2 the one nearer the old p1, even when
    // nothing was cut, as with (2, 2) to (3, 3). For (-1, 20) to (11, -10), y falls by 2.5 for
    // each unit of x, so the line enters at (3, 10) and leaves at (7, 0).
    const struct
    {
        CZUVIPoint p1, p2;
        int result;
        CZUVIPoint out1, out2;
    } cases[] = {
        {{5., 5.}, {20., 5.}, 1, {10., 5.}, {5., 5.}},     {{20., 5.}, {5., 5.}, 1, {5., 5.}, {10., 5.}},
        {{-5., 5.}, {15., 5.}, 1, {10., 5.}, {0., 5.}},    {{-10., -10.}, {20., 20.}, 1, {10., 10.}, {0., 0.}},
        {{-5., 12.}, {12., -5.}, 1, {7., 0.}, {0., 7.}},   {{-1., 20.}, {11., -10.}, 1, {7., 0.}, {3., 10.}},
        {{20., 0.}, {20., 10.}, 0, {20., 0.}, {20., 10.}}, {{2., 2.}, {3., 3.}, 1, {3., 3.}, {2., 2.}},
    };
    for (const auto& c : cases)
    {
        // The function overwrites both points, so copies are passed and the table keeps the
        // originals for the messages.
        CZUVIPoint p1 = c.p1, p2 = c.p2;
        EXPECT_EQ(ClipSegmentToRect(rect, p1, p2), c.result) << c.p1.x << ", " << c.p1.y;
        // The ends have a meaning only when something remains of the segment.
        if (c.result == 1)
        {
            EXPECT_EQ(p1, c.out1) << c.p1.x << ", " << c.p1.y;
            EXPECT_EQ(p2, c.out2) << c.p1.x << ", " << c.p1.y;
        }
    }
    CZUVIPoint p1(-5., 5.), p2(15., 5.);
    // A rectangle without width does not clip at all: the result is 1 and the ends are neither cut
    // nor exchanged.
    EXPECT_EQ(ClipSegmentToRect(CZUVIRect(0., 0., 0., 10.), p1, p2), 1);
    EXPECT_EQ(p1, CZUVIPoint(-5., 5.));
}

TEST(PolygonMath, PiecesOutsideTheRectangle)
{
    const CZUVIRect rect(0., 0., 10., 10.);
    CZUVIPoint p1(-5., 5.), p2(15., 5.), secondStart, secondEnd;
    // Two pieces remain when the segment runs right through. The first replaces p1 and p2, so p2
    // becomes the entry point and the old end is found only in secondEnd. Unlike in
    // ClipSegmentToRect, both pieces keep the original direction.
    EXPECT_EQ(GetSegmentOutsideRect(rect, p1, p2, &secondStart, &secondEnd), 2);
    EXPECT_EQ(p1, CZUVIPoint(-5., 5.));
    EXPECT_EQ(p2, CZUVIPoint(0., 5.));
    EXPECT_EQ(secondStart, CZUVIPoint(10., 5.));
    EXPECT_EQ(secondEnd, CZUVIPoint(15., 5.));

    CZUVIPoint inside(5., 5.), outside(15., 5.);
    // With one end inside there is a single piece, and the inner end moves out to the border. The
    // pointers for a second piece may then be left out.
    EXPECT_EQ(GetSegmentOutsideRect(rect, inside, outside), 1);
    EXPECT_EQ(inside, CZUVIPoint(10., 5.));
    EXPECT_EQ(outside, CZUVIPoint(15., 5.));

    CZUVIPoint a(1., 1.), b(9., 9.);
    EXPECT_EQ(GetSegmentOutsideRect(rect, a, b), 0);
    CZUVIPoint c(20., 0.), d(20., 10.);
    // A segment that misses the rectangle is returned whole, as one piece.
    EXPECT_EQ(GetSegmentOutsideRect(rect, c, d), 1);
    EXPECT_EQ(d, CZUVIPoint(20., 10.));

    CZUVIPoint entry;
    EXPECT_EQ(GetRectEntryPoint(rect, {-5., 5.}, {5., 5.}, entry), 1);
    EXPECT_EQ(entry, CZUVIPoint(0., 5.));
    // Starting inside and going out gives the far end itself, not the point on the border. With
    // both ends inside the result is 0.
    EXPECT_EQ(GetRectEntryPoint(rect, {5., 5.}, {15., 5.}, entry), 1);
    EXPECT_EQ(entry, CZUVIPoint(15., 5.));
    EXPECT_EQ(GetRectEntryPoint(rect, {1., 5.}, {5., 5.}, entry), 0);
}

TEST(PolygonMath, PieSectorsGrowClockwiseOnTheScreen)
{
    // The circle has its centre at (50, 50) and the radius 50. (10, 10) is about 56.6 from the
    // centre and so outside, though the box holds it. The hole is a share of the radius: .5 makes
    // it 25, which takes in (55, 50) at distance 5 but not (80, 50) at 30.
    const CZUVIRect bounds(0., 0., 100., 100.);
    const struct
    {
        double start, finish;
        CZUVIPoint point;
        double hole;
        bool inside;
    } cases[] = {
        {0., kHalfTurn / 2., {90., 60.}, 0., true},                   // below right: clockwise from 3 o'clock
        {0., kHalfTurn / 2., {90., 40.}, 0., false},                  // above right
        {3. * kHalfTurn / 2., kHalfTurn / 2., {90., 40.}, 0., true},  // a sector across 0
        {0., 2. * kHalfTurn, {10., 10.}, 0., false},                  // outside the circle, inside the box
        {0., 2. * kHalfTurn, {30., 30.}, 0., true},                   // a full ring
        {0., 2. * kHalfTurn, {55., 50.}, .5, false},                  // in the hole
        {0., 2. * kHalfTurn, {80., 50.}, .5, true},
        {0., kHalfTurn, {150., 50.}, 0., false},  // outside the box
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsPointInPieSector(bounds, c.start, c.finish, c.point, c.hole), c.inside)
            << c.start << " " << c.finish << " (" << c.point.x << ", " << c.point.y << ")";
    // A wide ellipse: the point is mapped onto the circle before its angle is taken.
    EXPECT_TRUE(IsPointInPieSector(CZUVIRect(0., 0., 200., 100.), 0., kHalfTurn / 4., {190., 55.}, 0.));
}

TEST(PolygonMath, AnglesAndFullRings)
{
    // Results lie from 0 up to but not including 360: -725 + 3 * 360 = 355. For -1e-14, adding 360
    // rounds to exactly 360, which has to be brought back to 0.
    const struct
    {
        double angle, degrees;
    } degrees[] = {{-90., 270.}, {720., 0.}, {-360., 0.}, {725., 5.}, {-725., 355.}, {359.5, 359.5}, {-1e-14, 0.}};
    for (const auto& d : degrees)
        EXPECT_EQ(NormalizeDegrees(d.angle), d.degrees) << d.angle;
    EXPECT_NEAR(NormalizeRadians(-kHalfTurn / 2.), 3. * kHalfTurn / 2., 1e-15);
    // Two whole turns must give exactly 0, not a full turn.
    EXPECT_EQ(NormalizeRadians(4. * kHalfTurn), 0.);
    // The rounding left by a quarter turn taken from atan2's quarter turn is no full turn.
    EXPECT_EQ(NormalizeRadians(-1e-17), 0.);

    // The ends are a whole turn apart, which counts as a full ring just as equal ends do.
    EXPECT_TRUE(IsFullCircle(90., -270., 1, .1));
    // With 1 as the third argument the order of the ends matters: from 0 to .05 is a sliver, while
    // from .05 to 0 goes almost all the way round. With 0, as further down, a difference within
    // the tolerance is enough.
    EXPECT_FALSE(IsFullCircle(0., .05, 1, .1));
    EXPECT_TRUE(IsFullCircle(.05, 0., 1, .1));
    EXPECT_TRUE(IsFullCircle(30., 30., 1, .1));
    EXPECT_TRUE(IsFullCircle(0., .05, 0, .1));
    EXPECT_FALSE(IsFullCircle(0., 90., 0, .1));
}

TEST(PolygonMath, RoundingAndCellSizes)
{
    // A negative number of decimals switches the rounding off.
    EXPECT_EQ(RoundToDecimals(2.345, -1), 2.345);
    EXPECT_EQ(RoundToDecimals(1.5, 0), 2.);
    EXPECT_EQ(RoundToDecimals(0., 3), 0.);
    EXPECT_EQ(RoundToDecimals(7., 2), 7.);
    // Halves go upward, not away from zero: -12.5 becomes -12 and not -13.
    EXPECT_DOUBLE_EQ(RoundToDecimals(-1.25, 1), -1.2);
    // The result is a last-digit error below the double nearest to -1.2. EXPECT_DOUBLE_EQ allows
    // for that, and this line fixes the side on which it falls.
    EXPECT_LT(RoundToDecimals(-1.25, 1), -1.2);
    EXPECT_DOUBLE_EQ(RoundToDecimals(3.14159, 2), 3.14);

    // The side is the largest whole number that still gives enough cells. In 10 x 10, five cells
    // need side 3, since side 4 gives only 2 x 2; ten need side 2, since side 3 gives 3 x 3. No
    // cells, or more than fit at side 1, give 0.
    const struct
    {
        CZUVISize size;
        int count;
        double side;
    } cells[] = {{{10., 10.}, 0, 0.},  {{10., 10.}, 1, 10.}, {{10., 10.}, 101, 0.}, {{10., 10.}, 100, 1.},
                 {{10., 10.}, 4, 5.},  {{10., 10.}, 5, 3.},  {{20., 10.}, 2, 10.},  {{10., 10.}, 9, 3.},
                 {{10., 10.}, 10, 2.}, {{12., 4.}, 3, 4.}};
    for (const auto& c : cells)
        EXPECT_EQ(CalcGridCellSize(c.size, c.count), c.side) << c.size.cx << "x" << c.size.cy << " " << c.count;
}

TEST(PolygonMath, PlanesAndProjections)
{
    double normal[4] = {};
    CalcPlaneNormal({0., 0., 0.}, {1., 0., 0.}, {1., 1., 0.}, normal);
    EXPECT_EQ(normal[0], 0.);
    EXPECT_EQ(normal[1], 0.);
    EXPECT_EQ(normal[2], 1.);
    // Two equal points span no plane. The normal becomes zero, replacing the 1 from above, and no
    // division by its length may spoil it.
    CalcPlaneNormal({1., 1., 1.}, {1., 1., 1.}, {2., 2., 2.}, normal);
    EXPECT_EQ(normal[2], 0.);

    double plane[4] = {};
    CalcPlaneEquation({0., 0., 5.}, {1., 0., 5.}, {0., 1., 5.}, plane);
    // The plane z = 5: k3*z + k4 = 0.
    EXPECT_EQ(plane[0], 0.);
    EXPECT_EQ(plane[1], 0.);
    EXPECT_EQ(plane[2], 1.);
    EXPECT_EQ(plane[3], -5.);
    // Without points there is no plane, and the caller's coefficients stay as they were.
    double untouched[4] = {9., 9., 9., 9.};
    CalcPlaneEquation(CZUVIPointsArray(), untouched);
    EXPECT_EQ(untouched[0], 9.);

    // Scale by 2, then translate by (1, 2, 3): the translation lies in the fourth row.
    const double scale[16] = {2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 1};
    const double move[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 1, 2, 3, 1};
    double both[16] = {};
    // The result comes first and the matrix applied first follows: (1, 1, 1) is doubled to 2 and
    // then moved to (3, 4, 5). The other order would give (4, 6, 8).
    MultiplyMatrix4x4(both, scale, move);
    CZUVIPoint projected;
    EXPECT_EQ(TransformPoint3D(both, {1., 1., 1.}, projected), CZUVIPoint(3., 4., 5.));
    // A perspective column divides by w.
    const double perspective[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 1, 0, 0, 0, 1};
    // Here w = z * 1 + 1 = 2, which halves all three coordinates, z included.
    EXPECT_EQ(TransformPoint3D(perspective, {4., 6., 1.}, projected), CZUVIPoint(2., 3., .5));

    // The inversion works in place, so it is given a copy of the product.
    double inverse[16];
    std::copy(both, both + 16, inverse);
    InvertMatrix4x4(inverse);
    // The inverse takes off the translation before halving, hence -1 / 2, -2 / 2 and -3 / 2 in the
    // fourth row. Halves are exact in binary, so no tolerance is needed.
    const double expected[16] = {.5, 0, 0, 0, 0, .5, 0, 0, 0, 0, .5, 0, -.5, -1, -1.5, 1};
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(inverse[i], expected[i]) << i;

    // Invertible, yet m[1][1] = 0 leaves it as it was; so does a zero pivot.
    double swapped[16] = {1, 0, 0, 0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 0, 0, 1};
    const double swappedCopy[16] = {1, 0, 0, 0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 0, 0, 1};
    InvertMatrix4x4(swapped);
    EXPECT_TRUE(std::equal(swapped, swapped + 16, swappedCopy));
    // The second pivot becomes 0 only after the first elimination step, 1 - 1 * 1. The array must
    // still come back unchanged, with no half-finished rows in it.
    double singular[16] = {1, 1, 0, 0, 1, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    const double singularCopy[16] = {1, 1, 0, 0, 1, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    InvertMatrix4x4(singular);
    EXPECT_TRUE(std::equal(singular, singular + 16, singularCopy));
}
}  // namespace
