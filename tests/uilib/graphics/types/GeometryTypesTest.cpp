// The geometric value types: comparisons, rectangles as they stand (never reordered), bounds of
// point arrays, transform steps, and the angle and number helpers they rely on.
#include "uilib/graphics/types/ZUVIGraphicsMath.h"
#include "uilib/graphics/types/ZUVIPointsArray.h"
#include "uilib/graphics/types/ZUVITransformMatrix.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

namespace
{
constexpr double kPi = std::numbers::pi;

// Copies the stored values so that gtest can compare the whole sequence, its length included: four
// values never equal six.
std::vector<double> Values(const CZUVITransformMatrix& matrix)
{
    return std::vector<double>(matrix.m_arValues.GetData(), matrix.m_arValues.GetData() + matrix.m_arValues.GetSize());
}

TEST(GeometryTypes, PointsCompareExactlyAndNaNNeverEqual)
{
    EXPECT_EQ(CZUVIPoint(1., 2., 3.), CZUVIPoint(1., 2., 3.));
    // The two-argument constructor sets z to 0, so these points differ in z alone.
    EXPECT_NE(CZUVIPoint(1., 2., 3.), CZUVIPoint(1., 2.));
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Comparison has to go component by component as doubles; comparing the bytes would call these
    // two equal.
    EXPECT_NE(CZUVIPoint(nan, 0.), CZUVIPoint(nan, 0.));
    EXPECT_NE(CZUVISize(1., 2.), CZUVISize(2., 1.));
    // One zero side is enough to be empty, but a negative side is not zero and does not count.
    EXPECT_TRUE(CZUVISize(0., 5.).IsEmpty());
    EXPECT_FALSE(CZUVISize(-1., 5.).IsEmpty());
}

TEST(GeometryTypes, RotationTurnsCounterClockwiseOnTheScreen)
{
    CZUVIPoint point(10., 0.);
    // The angle is in radians and is followed by the centre.
    point.Rotate(kPi / 2., 0., 0.);
    // A quarter turn from the right ends above the centre, that is at a smaller y.
    EXPECT_NEAR(point.x, 0., 1e-12);
    // The tolerance is needed because the cosine of the nearest double to a quarter turn is not
    // quite 0.
    EXPECT_NEAR(point.y, -10., 1e-12);

    // Turning a point about itself must not move it, and z is no part of the rotation.
    CZUVIPoint atCentre(3., 4., 7.);
    atCentre.Rotate(1., 3., 4.);
    EXPECT_EQ(atCentre, CZUVIPoint(3., 4., 7.));
    CZUVIPoint unturned(1.5, 2.5);
    unturned.Rotate(0., 100., 100.);
    EXPECT_EQ(unturned, CZUVIPoint(1.5, 2.5));
}

TEST(GeometryTypes, RectangleKeepsItsEdgesAsGiven)
{
    const CZUVIRect reversed(10., 0., 5., 10.);
    EXPECT_FALSE(reversed.IsRectEmpty());
    EXPECT_EQ(reversed.Width(), -5.);
    CZUVIRect overlap;
    // The left edge would be max(10, 0) = 10 and the right one min(5, 100) = 5. Left beyond right
    // means no overlap, and the target is set to zeros.
    EXPECT_FALSE(overlap.IntersectRect(reversed, CZUVIRect(0., 0., 100., 100.)));
    EXPECT_TRUE(overlap.IsRectNull());

    EXPECT_TRUE(CZUVIRect(1., 1., 1., 5.).IsRectEmpty());
    // Conversion to whole pixels cuts toward zero: -1.9 gives -1 and -0.5 gives 0, where rounding
    // down would give -2 and -1.
    EXPECT_EQ(CRect(CZUVIRect(1.9, 2.7, -1.9, -0.5)), CRect(1, 2, -1, 0));

    CZUVIRect a(0., 0., 10., 10.);
    // Left is max(0, 5), top max(0, -5), right min(10, 20) and bottom min(10, 8).
    EXPECT_TRUE(a &= CZUVIRect(5., -5., 20., 8.));
    EXPECT_EQ(a, CZUVIRect(5., 0., 10., 8.));
    CZUVIRect touching(0., 0., 10., 10.);
    // The rectangles share only the line x = 10. An overlap without width counts as none, and the
    // left operand is lost: it becomes null.
    EXPECT_FALSE(touching &= CZUVIRect(10., 0., 20., 10.));
    EXPECT_TRUE(touching.IsRectNull());

    // The right and bottom edges belong to the rectangle, unlike with the Win32 function of the
    // same name.
    EXPECT_TRUE(a.PtInRect(CZUVIPoint(10., 8.)));
    EXPECT_FALSE(a.PtInRect(CZUVIPoint(10.0001, 8.)));
}

TEST(GeometryTypes, EllipseHitNeedsBothRadii)
{
    // Points on the outline count as hits, as (4 / 4) squared is exactly 1. With a zero radius
    // nothing is hit, not even the centre.
    EXPECT_TRUE(CZUVIEllipse(CZUVIPoint(10., 10.), 4., 2.).PtInEllipse(CZUVIPoint(14., 10.)));
    EXPECT_FALSE(CZUVIEllipse(CZUVIPoint(10., 10.), 4., 2.).PtInEllipse(CZUVIPoint(10., 12.5)));
    EXPECT_FALSE(CZUVIEllipse(CZUVIPoint(10., 10.), 0., 2.).PtInEllipse(CZUVIPoint(10., 10.)));
}

TEST(GeometryTypes, PointsArrayBoundsUseTheCacheOnlyWhenSet)
{
    CZUVIPointsArray points;
    EXPECT_TRUE(points.GetBoundsRect().IsRectNull());
    points.Add(CZUVIPoint(3., -2.));
    points.Add(CZUVIPoint(-1., 7.));
    points.Add(CZUVIPoint(5., 1.));
    EXPECT_EQ(points.GetBoundsRect(), CZUVIRect(-1., -2., 5., 7.));
    // The stored bounds win even though they do not fit the points. Zero width does not make them
    // unset, as the rectangle is not all zeros.
    points.SetBoundsRect(CZUVIRect(0., 0., 0., 5.));
    EXPECT_EQ(points.GetBoundsRect(), CZUVIRect(0., 0., 0., 5.));

    // Distances from the centre are multiplied: x is 1 + (3 - 1) * 2 = 5 and y is 1 + (-2 - 1) * 3
    // = -8.
    points.Scale(CZUVIPoint(1., 1., 0.), 2., 3., 1.);
    EXPECT_EQ(points[0], CZUVIPoint(5., -8.));
    EXPECT_EQ(points[1], CZUVIPoint(-3., 19.));
    try
    {
        static_cast<void>(points[3]);
        ADD_FAILURE() << "an index past the end must throw";
    }
    catch (CInvalidArgException* e)
    {
        // MFC exceptions are thrown as pointers, so the handler has to release the object itself.
        e->Delete();
    }
}

TEST(GeometryTypes, TransformStepsHoldTheirValues)
{
    CZUVITransformMatrix matrix;
    // A second factor of 0 stands for the first one, giving an even scale of 2 both ways.
    matrix.SetScale(2., 0.);
    EXPECT_EQ(Values(matrix), (std::vector<double>{2., 0., 0., 2., 0., 0.}));
    matrix.SetSkewX(45.);
    // A skew stores four values where a scale stores six, so code that reads the array must check
    // its size.
    ASSERT_EQ(matrix.m_arValues.GetSize(), 4);
    EXPECT_NEAR(matrix.m_arValues[2], 1., 1e-15);
    // Each step replaces the previous one: the 1 that SetSkewX left at index 2 is 0 again.
    matrix.SetSkewY(45.);
    EXPECT_NEAR(matrix.m_arValues[1], 1., 1e-15);
    EXPECT_EQ(matrix.m_arValues[2], 0.);

    matrix.SetRotate(90., 4., 5.);
    ASSERT_EQ(matrix.m_arValues.GetSize(), 6);
    EXPECT_NEAR(matrix.m_arValues[0], 0., 1e-15);
    EXPECT_EQ(matrix.m_arValues[1], 1.);
    EXPECT_EQ(matrix.m_arValues[2], -1.);
    // The centre is kept beside the values and is not worked into them.
    EXPECT_EQ(matrix.m_ptCenter, CZUVIPoint(4., 5., 0.));

    // The flag is set when a nonzero shift lies below 1, so -1 sets it although it is whole, while
    // 1.0001 does not.
    const struct
    {
        double tx, ty;
        int subPixel;
    } translations[] = {{.5, 30., 1}, {0., 0., 0}, {2., 3., 0}, {-1., 0., 1}, {0., 1.0001, 0}};
    for (const auto& t : translations)
    {
        matrix.SetTranslate(t.tx, t.ty);
        EXPECT_EQ(Values(matrix), (std::vector<double>{1., 0., 0., 1., t.tx, t.ty}));
        EXPECT_EQ(matrix.m_bSubPixelTranslate, t.subPixel) << t.tx << ", " << t.ty;
    }

    CZUVITransformMatrix copy(matrix);
    EXPECT_EQ(Values(copy), Values(matrix));
}

TEST(GeometryTypes, SafeAtan2NeverGivesPlusPi)
{
    // The arguments are x and then y, the reverse of std::atan2. Straight left gives -pi for both
    // signs of zero, where the standard function gives +pi for the positive one.
    EXPECT_EQ(SafeAtan2(-1., 0.), -kPi);
    EXPECT_EQ(SafeAtan2(-1., -0.), -kPi);
    EXPECT_EQ(SafeAtan2(1., 0.), 0.);
    EXPECT_EQ(SafeAtan2(0., 1.), kPi / 2.);
}

TEST(GeometryTypes, RotatedSizeHoldsTheTurnedBox)
{
    CZUVISize size(100., 20.);
    GetRotatedSize(90., size);
    EXPECT_NEAR(size.cx, 20., 1e-9);
    EXPECT_NEAR(size.cy, 100., 1e-9);

    CZUVISize square(10., 10.);
    // Each side becomes 10 * cos 45 + 10 * sin 45, about 14.14. The size is changed in place and
    // the angle is in degrees.
    GetRotatedSize(45., square);
    EXPECT_NEAR(square.cx, 10. * std::sqrt(2.), 1e-9);
    EXPECT_NEAR(square.cy, 10. * std::sqrt(2.), 1e-9);

    CZUVISize unturned(3., 4.);
    GetRotatedSize(0., unturned);
    EXPECT_EQ(unturned, CZUVISize(3., 4.));
    EXPECT_EQ(ClampToByteRange(-3.), 0.);
    EXPECT_EQ(ClampToByteRange(300.), 255.);
    // Clamping does not round; a fraction within the range passes through.
    EXPECT_EQ(ClampToByteRange(12.5), 12.5);
}
}  // namespace
