// Geometries by value: emptiness by kind, scaling, paths and their point lists, the arc centre,
// spline control points, regular polygons and stars, and flattening to integer polygons.
#include "uilib/graphics/geometry/ZUVIGeometryGroup.h"
#include "uilib/graphics/resources/ZUVIPolygonGeometry.h"
#include "uilib/graphics/resources/ZUVIShapeGeometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace
{
// Only its address is used, as a handle that is not null; the value is never read here.
int g_geometryHandle = 0;

// Lets a test write a point array as a braced list, with z left out where it does not matter.
struct PointList : CZUVIPointsArray
{
    PointList(std::initializer_list<CZUVIPoint> points)
    {
        for (const CZUVIPoint& point : points)
            Add(point);
    }
};

// For expected values that come from a division: EXPECT_DOUBLE_EQ allows a few units in the last
// place, where the == of EXPECT_EQ could fail on rounding.
void ExpectNear(const CZUVIPoint& actual, const CZUVIPoint& expected)
{
    EXPECT_DOUBLE_EQ(actual.x, expected.x);
    EXPECT_DOUBLE_EQ(actual.y, expected.y);
    EXPECT_DOUBLE_EQ(actual.z, expected.z);
}

// Turns the library's arrays into standard vectors that can be compared whole. The points of all
// polygons come in one run, and counts, when asked for, tells how many belong to each; its former
// content is replaced, so one vector can serve several calls.
std::vector<std::pair<LONG, LONG>> Flattened(const CZUVIGeometry& geometry, std::vector<int>* counts = nullptr)
{
    CZUVIIntPoints points;
    CZUVIPolygonCounts polygonCounts;
    geometry.GetPolygons(points, polygonCounts);
    std::vector<std::pair<LONG, LONG>> result;
    for (INT_PTR i = 0; i < points.GetSize(); ++i)
        result.emplace_back(points[i].x, points[i].y);
    if (counts != nullptr)
        counts->assign(polygonCounts.GetData(), polygonCounts.GetData() + polygonCounts.GetSize());
    return result;
}

TEST(Geometry, EmptinessByKind)
{
    CZUVIRectangleGeometry rectangle;
    EXPECT_TRUE(rectangle.IsNull());
    // For a rectangle the handle alone decides: the same object turns from null to not null with
    // no change of its coordinates.
    rectangle.Attach(nullptr, &g_geometryHandle);
    EXPECT_FALSE(rectangle.IsNull());
    // The borrowed address is taken out again before the destructor runs, since it is no real
    // geometry handle.
    rectangle.Attach(nullptr, nullptr);

    CZUVIRoundedRectangleGeometry rounded(CZUVIRoundedRect(CZUVIRect(0., 0., 10., 10.), 0., 2.));
    rounded.Attach(nullptr, &g_geometryHandle);
    // A horizontal radius of 0 makes it null in spite of the handle, while radii of 1 and 2 below
    // are enough without one.
    EXPECT_TRUE(rounded.IsNull());
    rounded.Attach(nullptr, nullptr);
    EXPECT_FALSE(CZUVIRoundedRectangleGeometry(CZUVIRoundedRect(CZUVIRect(0., 0., 10., 10.), 1., 2.)).IsNull());

    EXPECT_TRUE(CZUVIEllipseGeometry(CZUVIEllipse(CZUVIPoint(), -1., 5.)).IsNull());
    EXPECT_TRUE(CZUVIPolygonGeometry().IsNull());
    EXPECT_TRUE(CZUVIComplexGeometry().IsNull());
    EXPECT_EQ(CZUVIGeometry::classCZUVIGeometry.m_lpszClassName, std::string("CZUVIGeometry"));
    EXPECT_EQ(CZUVIComplexGeometry().GetTransform().m_ptCenter.x, CZUVITransformMatrix::kNoCentre);
}

TEST(Geometry, ScalingAboutACentre)
{
    CZUVIRectangleGeometry rectangle(CZUVIRect(1., 1., 3., 2.));
    // Scaling moves a coordinate to centre + (value - centre) * factor. About the origin that is
    // plain multiplication: right 3 becomes 6.
    rectangle.Scale(2., 2., CZUVIPoint());
    EXPECT_EQ(rectangle.GetRect(), CZUVIRect(2., 2., 6., 4.));

    CZUVIRoundedRectangleGeometry rounded(CZUVIRoundedRect(CZUVIRect(1., 1., 3., 2.), 1., 2.));
    // The left and top edges lie on the centre and stay; right goes to 1 + 2 * 2 = 5 and bottom to
    // 1 + 1 * 3 = 4. The corner radii scale by their own axis, 1 * 2 and 2 * 3.
    rounded.Scale(2., 3., CZUVIPoint(1., 1.));
    EXPECT_EQ(rounded.GetRoundedRect(), CZUVIRoundedRect(CZUVIRect(1., 1., 5., 4.), 2., 6.));

    CZUVIEllipseGeometry ellipse(CZUVIEllipse(CZUVIPoint(4., 4., 9.), 2., 1.));
    // The ellipse's centre moves as well, to 2 + 2 * .5 = 3 and 2 + 2 * 2 = 6, while z keeps its
    // 9.
    ellipse.Scale(.5, 2., CZUVIPoint(2., 2.));
    EXPECT_EQ(ellipse.GetEllipse(), CZUVIEllipse(CZUVIPoint(3., 6., 9.), 1., 2.));

    CZUVIPolygonGeometry polygon(PointList{{1., 1., 4.}, {3., 5., 4.}});
    polygon.Scale(2., 2., CZUVIPoint(1., 1.));
    EXPECT_EQ(polygon.GetPoints()[1], CZUVIPoint(5., 9., 4.));
}

TEST(Geometry, PathsNeedAStartPoint)
{
    CZUVIComplexGeometry path;
    // With no start there is nothing to draw from, so the line is dropped and the path stays
    // empty.
    path.AddLine(CZUVIPoint(5., 5.));
    EXPECT_TRUE(path.IsEmpty());
    path.SetStart(CZUVIPoint(0., 0.));
    path.AddLine(CZUVIPoint(5., 5.));
    // A negative radius is stored as 0, and the segment is still added.
    path.AddArc(CZUVIPoint(10., 0.), -3., 4., 1, 0, 0.);
    ASSERT_EQ(path.GetSegments().size(), 2u);
    const auto* arc = DYNAMIC_DOWNCAST(CZUVIArcSegment, path.GetSegments()[1].get());
    ASSERT_NE(arc, nullptr);
    EXPECT_EQ(arc->m_dblRadiusX, 0.);

    CZUVIComplexGeometry curves;
    // TRUE asks for curves. The first point becomes the start, and the two left over are too few
    // for a Bezier's three, so the last is used twice, as second control point and as end.
    curves.AddPoints(PointList{{0., 0.}, {1., 1.}, {2., 2.}}, TRUE);
    EXPECT_EQ(curves.GetStart(), CZUVIPoint(0., 0.));
    ASSERT_EQ(curves.GetSegments().size(), 1u);
    const auto* bezier = DYNAMIC_DOWNCAST(CZUVIBezierSegment, curves.GetSegments()[0].get());
    ASSERT_NE(bezier, nullptr);
    EXPECT_EQ(bezier->m_Point1, CZUVIPoint(1., 1.));
    EXPECT_EQ(bezier->m_Point2, CZUVIPoint(2., 2.));
    EXPECT_EQ(bezier->m_Point3, CZUVIPoint(2., 2.));

    // With a start already set, the first point is reached by a line.
    CZUVIComplexGeometry continued(CZUVIPoint(9., 9.));
    continued.AddPoints(PointList{{0., 0.}, {1., 1.}}, TRUE);
    // One line to (0, 0) and one more segment for the single point left.
    ASSERT_EQ(continued.GetSegments().size(), 2u);
    // Without the flag each point is a line of its own, the first included: 2 + 2 = 4.
    continued.AddPoints(PointList{{3., 3.}, {4., 4.}});
    EXPECT_EQ(continued.GetSegments().size(), 4u);

    CZUVIComplexGeometry copy;
    copy.CopyFrom(path);
    EXPECT_EQ(copy.GetSegments().size(), 2u);
    EXPECT_EQ(copy.GetStart(), CZUVIPoint(0., 0.));
    // Clear also forgets the start, so the path again needs SetStart before it takes lines.
    copy.Clear();
    EXPECT_TRUE(copy.IsNull());
    EXPECT_EQ(copy.GetStart(), CZUVIComplexGeometry::kNoStart);
}

TEST(Geometry, ArcCentres)
{
    double rx = 0., ry = 0.;
    // Starts at a value that GetCenter should not give, so that a result left unwritten would
    // show.
    int largeArc = -1;
    const CZUVIArcSegment half(CZUVIPoint(10., 0.), 5., 5., 1, 0, 0.);
    // The chord of 10 equals twice the radius, so the centre is its middle. The z comes from the
    // start point, 3, not from the arc's end.
    const CZUVIPoint centre = half.GetCenter(CZUVIPoint(0., 0., 3.), rx, ry, largeArc);
    EXPECT_NEAR(centre.x, 5., 1e-6);
    EXPECT_NEAR(centre.y, 0., 1e-6);
    EXPECT_EQ(centre.z, 3.);
    EXPECT_EQ(largeArc, 0);

    // Radii too small to reach: the centre is the chord's middle and the radii grow to it.
    const CZUVIArcSegment small(CZUVIPoint(10., 0.), 1., 1., 1, 1, 0.);
    EXPECT_EQ(small.GetCenter(CZUVIPoint(), rx, ry, largeArc), CZUVIPoint(5., 0.));
    EXPECT_EQ(rx, 5.);
    EXPECT_EQ(ry, 5.);
    // The arc was built with 1 as its fifth argument, yet 0 comes back: once the radii have grown
    // to half the chord, both arcs are half circles and neither is the larger.
    EXPECT_EQ(largeArc, 0);

    // A quarter circle from the top to the right of a circle about (0, 0) of radius 10.
    const CZUVIArcSegment quarter(CZUVIPoint(10., 0.), 10., 10., 1, 0, 0.);
    // Two circles of radius 10 pass through both points, about (0, 0) and about (10, -10); the
    // fourth and fifth arguments, 1 and 0, choose the first.
    const CZUVIPoint quarterCentre = quarter.GetCenter(CZUVIPoint(0., -10.), rx, ry, largeArc);
    EXPECT_NEAR(quarterCentre.x, 0., 1e-9);
    EXPECT_NEAR(quarterCentre.y, 0., 1e-9);

    // One radius of 0 is enough: the other, given as 5, also comes back as 0, and the centre is a
    // default point.
    EXPECT_EQ(CZUVIArcSegment(CZUVIPoint(1., 1.), 0., 5., 1, 0, 0.).GetCenter(CZUVIPoint(), rx, ry, largeArc),
              CZUVIPoint());
    EXPECT_EQ(rx, 0.);
    EXPECT_EQ(ry, 0.);
}

TEST(Geometry, SplineControlPoints)
{
    CZUVISplineGeometry spline;
    spline.SetPoints(PointList{{0., 0.}, {10., 0.}, {10., 10.}, {0., 10.}}, CZUVISplineGeometry::kKochanekBartels, 0);
    const CZUVIPointsArray& controls = spline.GetControlPoints();
    // An open spline through 4 points has 3 curves, each adding two controls and an end to the
    // start: 1 + 3 * 3 = 10. The given points therefore sit at 0, 3, 6 and 9.
    ASSERT_EQ(controls.GetSize(), 10);
    EXPECT_EQ(controls[0], CZUVIPoint(0., 0.));
    EXPECT_EQ(controls[3], CZUVIPoint(10., 0.));
    EXPECT_EQ(controls[9], CZUVIPoint(0., 10.));
    // Catmull-Rom at zero tension: a sixth of the neighbours' difference on either side.
    ExpectNear(controls[1], CZUVIPoint(10. / 6., 0.));
    // Around (10, 0) the neighbours (0, 0) and (10, 10) differ by (10, 10), and a sixth of that is
    // taken off the point. At the open end above, the end itself serves as the missing neighbour.
    ExpectNear(controls[2], CZUVIPoint(10. - 10. / 6., -10. / 6.));

    spline.SetPoints(PointList{{0., 0.}, {10., 0.}}, CZUVISplineGeometry::kChordLength);
    // Two points are too few for a spline, and the ten controls from the call before are gone too.
    EXPECT_TRUE(spline.GetControlPoints().IsEmpty());
    spline.SetPoints(PointList{{0., 0.}, {10., 0.}, {20., 0.}}, CZUVISplineGeometry::kChordLength, 0);
    ASSERT_EQ(spline.GetControlPoints().GetSize(), 7);
    // The points are evenly spaced, so weighting by chord length gives the same sixths as before.
    ExpectNear(spline.GetControlPoints()[1], CZUVIPoint(10. / 6., 0.));
    ExpectNear(spline.GetControlPoints()[5], CZUVIPoint(20. - 10. / 6., 0.));
}

TEST(Geometry, RegularPolygonsAndStars)
{
    CZUVIShapePolygonGeometry polygon;
    polygon.SetVertexCount(2);
    // Fewer than three vertices are raised to three.
    EXPECT_EQ(polygon.GetVertexCount(), 3);
    polygon.SetCenter(CZUVIPoint(50., 50.));
    polygon.SetRadius(CZUVISize(10., 10.));
    ASSERT_EQ(polygon.BuildShape(), 1);
    EXPECT_NEAR(polygon.GetStart().x, 50., 1e-9);
    EXPECT_NEAR(polygon.GetStart().y, 40., 1e-9);
    // A closed triangle stores a start and two lines; the third side comes from closing it.
    EXPECT_EQ(polygon.GetSegments().size(), 2u);

    polygon.SetVertexCount(4);
    // A new vertex count discards the outline already built, so BuildShape has to run again before
    // the points are read.
    EXPECT_TRUE(polygon.IsEmpty());
    ASSERT_EQ(polygon.BuildShape(), 1);
    // A square starts at its right-hand vertex, 50 + 10, not at the top as the triangle does.
    EXPECT_NEAR(polygon.GetStart().x, 60., 1e-9);
    EXPECT_NEAR(polygon.GetStart().y, 50., 1e-9);

    polygon.SetVertexCount(5);
    polygon.BuildShape();
    EXPECT_EQ(polygon.GetSegments().size(), 4u);
    polygon.SetClosed(0);
    polygon.Invalidate();
    polygon.BuildShape();
    // An open outline needs the last side as a real segment back to the start, hence 5 where the
    // closed one has 4.
    EXPECT_EQ(polygon.GetSegments().size(), 5u);

    // A quarter turn moves the top vertex of a triangle to the left.
    CZUVIShapePolygonGeometry turned;
    turned.SetCenter(CZUVIPoint(50., 50.));
    turned.SetRadius(CZUVISize(10., 10.));
    turned.SetRotation(450.);
    // Whole turns are taken off: 450 - 360 = 90.
    EXPECT_EQ(turned.GetRotation(), 90.);
    turned.BuildShape();
    EXPECT_NEAR(turned.GetStart().x, 40., 1e-9);
    EXPECT_NEAR(turned.GetStart().y, 50., 1e-9);

    CZUVIShapeStarGeometry star;
    star.SetVertexCount(5);
    star.SetCenter(CZUVIPoint(0., 0.));
    star.SetRadius(CZUVISize(10., 10.));
    ASSERT_EQ(star.BuildShape(), 1);
    // Five outer and five inner vertices alternate, which is a start and nine lines.
    EXPECT_EQ(star.GetSegments().size(), 9u);
    CZUVIPointsArray points;
    ASSERT_TRUE(star.GetPoints(points));
    ASSERT_EQ(points.GetSize(), 10);
    // The first inner vertex lies half a step past the top, at half the chord-middle distance.
    const double innerDistance = std::hypot(points[1].x, points[1].y);
    // The chord between two outer points, 72 degrees apart, has its middle at 10 * cos 36 = 8.09;
    // half of that is about 4.05.
    EXPECT_NEAR(innerDistance, 10. * std::cos(36. * std::numbers::pi / 180.) * .5, 1e-9);
    star.SetInnerRadiusPercent(150.);
    // The inner radius is capped just short of 100 percent.
    EXPECT_EQ(star.GetInnerRadiusPercent(), 99.);
    star.SetClosed(0);
    star.BuildShape();
    EXPECT_EQ(star.GetSegments().size(), 10u);

    // An arc has no point list.
    star.AddArc(CZUVIPoint(1., 1.), 1., 1., 0, 0, 0.);
    EXPECT_FALSE(star.GetPoints(points));
    // The array still held the star's ten points; a refused call empties it instead of leaving old
    // ones behind.
    EXPECT_TRUE(points.IsEmpty());
}

TEST(Geometry, FlatteningToIntegerPolygons)
{
    CZUVIPolygonGeometry polygon(PointList{{0.5, 1.4}, {10.49, 0.}, {-0.5, -1.5}});
    std::vector<int> counts;
    // Halves round upwards, also below zero: 0.5 gives 1, -0.5 gives 0 and -1.5 gives -1.
    EXPECT_EQ(Flattened(polygon, &counts), (std::vector<std::pair<LONG, LONG>>{{1, 1}, {10, 0}, {0, -1}}));
    EXPECT_EQ(counts, std::vector<int>{3});
    CZUVIPolygonGeometry open(PointList{{0., 0.}, {1., 1.}}, 0);
    // An open line of two points gives neither points nor an entry in the counts.
    EXPECT_TRUE(Flattened(open, &counts).empty());
    EXPECT_TRUE(counts.empty());

    CZUVIComplexGeometry path(CZUVIPoint(0.9, 0.9));
    path.AddLine(CZUVIPoint(10.9, 0.));
    path.AddBezier(CZUVIPoint(10., 1.), CZUVIPoint(10., 2.), CZUVIPoint(10., 3.));
    // The start and the line's end are cut down to integers, 0.9 to 0 and 10.9 to 10. The curve
    // then gives its own first point again, this time rounded, so the same 10.9 appears as 11.
    EXPECT_EQ(Flattened(path),
              (std::vector<std::pair<LONG, LONG>>{{0, 0}, {10, 0}, {11, 0}, {10, 1}, {10, 2}, {10, 3}}));

    // An arc whose radii come out 0 voids the whole outline.
    CZUVIComplexGeometry broken(CZUVIPoint(0., 0.));
    broken.AddLine(CZUVIPoint(5., 0.));
    broken.AddArc(CZUVIPoint(9., 0.), 0., 3., 1, 0, 0.);
    // The line to (5, 0) before the arc is lost with it.
    EXPECT_TRUE(Flattened(broken).empty());

    // A half circle from (0, 0) to (20, 0), counter-clockwise on the screen: below the centre.
    CZUVIComplexGeometry arc(CZUVIPoint(0., 0.));
    // Radii of 1 cannot span a chord of 20, so they grow to 10 about (10, 0).
    arc.AddArc(CZUVIPoint(20., 0.), 1., 1., 0, 0, 0.);
    const auto arcPoints = Flattened(arc);
    ASSERT_GE(arcPoints.size(), 10u);
    EXPECT_EQ(arcPoints.front(), std::make_pair(0L, 0L));
    EXPECT_EQ(arcPoints.back(), std::make_pair(20L, 0L));
    for (const auto& point : arcPoints)
    {
        EXPECT_GE(point.second, 0);
        // The allowance of one pixel takes up the rounding to integers.
        EXPECT_NEAR(std::hypot(point.first - 10., double(point.second)), 10., 1.);
    }

    CZUVIGeometryGroup group;
    CZUVIPolygonGeometry second(PointList{{5., 5.}, {6., 6.}, {5., 6.}, {4., 4.}});
    group.AddGeometry(&polygon);
    group.AddGeometry(nullptr);
    group.AddGeometry(&open);
    group.AddGeometry(&second);
    // The null pointer and the open line add nothing, so 3 + 4 points remain, in the order the
    // geometries were added.
    EXPECT_EQ(Flattened(group, &counts).size(), 7u);
    EXPECT_EQ(counts, (std::vector<int>{3, 4}));
    // The group was given plain pointers, and second, declared after it, is destroyed before it;
    // clearing first leaves none behind. The members themselves are untouched, as polygon shows
    // below.
    group.Clear();
    EXPECT_TRUE(group.GetGeometries().IsEmpty());
    EXPECT_FALSE(polygon.IsNull());

    CZUVISplineGeometry spline;
    // Here the last argument is 1, not 0 as in the control point test, and the outline still runs
    // from the first given point to the last.
    spline.SetPoints(PointList{{0., 0.}, {10., 0.}, {10., 10.}}, CZUVISplineGeometry::kKochanekBartels, 1);
    const auto splinePoints = Flattened(spline);
    ASSERT_FALSE(splinePoints.empty());
    EXPECT_EQ(splinePoints.front(), std::make_pair(0L, 0L));
    EXPECT_EQ(splinePoints.back(), std::make_pair(10L, 10L));
}
}  // namespace
