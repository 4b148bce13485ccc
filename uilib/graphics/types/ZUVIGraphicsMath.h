#pragma once
// Angles and numbers shared by the drawing layer and the visual objects: atan2 without +pi,
// angle normalisation, full-ring tests, rotated extents, rounding and percent-chart cell sizes.

#include "uilib/graphics/types/ZUVISize.h"

#include <numbers>

class CZUVIEllipse;
class CZUVIPoint;

inline double DegreesToRadians(double degrees)
{
    return degrees * std::numbers::pi / 180.;
}

// atan2(y, x), except that y = 0 gives -pi for a negative x and 0 otherwise (never +pi).
double SafeAtan2(double x, double y);
// The extent of the axis-aligned box holding the size's box rotated by an angle in degrees.
void GetRotatedSize(double angle, CZUVISize& size);
double ClampToByteRange(double value);

// Into 0 <= angle < 360 (degrees) and 0 <= angle < 2 pi (radians).
double NormalizeDegrees(double angle);
double NormalizeRadians(double angle);
// Whether the sweep from a to b (degrees; direction 0 from a to b, 1 from b to a) is a full ring
// within the tolerance, or the two angles are different numbers for the same direction.
bool IsFullCircle(double a, double b, int direction, double tolerance);
// The point of the ellipse seen from its centre in the direction of the angle (degrees, counted
// counter-clockwise with y upward): arcs between angles end where the angles point, not at the
// ellipse's parameter, which differs whenever the radii do.
CZUVIPoint EllipsePointAt(const CZUVIEllipse& ellipse, double degrees);

// The value with its fraction rounded to digits places, halves up.
double RoundToDecimals(double value, int digits);
// The side of the largest square cells of whole units of which count fit into the size.
double CalcGridCellSize(const CZUVISize& size, int count);
