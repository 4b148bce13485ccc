/*
 * Pure calculations on angles, sizes and numbers, with no state kept between calls. The angle
 * functions rest on one normalisation that brings an angle into a single period, which the
 * full-circle test uses to compare directions. The others compute the box around a rotated size, a
 * point on an ellipse, a rounded value and the cell size of a grid.
 */
#include "uilib/graphics/types/ZUVIGraphicsMath.h"

#include "uilib/graphics/types/ZUVIRect.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <numbers>

namespace
{
// Single precision's epsilon: below it two angles are taken as the same direction.
constexpr double kAngleEpsilon = 1.1920928955078125e-7;
// A fraction this small is no fraction at all.
constexpr double kNoFraction = 1.1102230246251565e-16;

double NormalizeAngle(double angle, double period)
{
    // Takes off whole periods toward zero, so the sign stays: -450 less -360 is -90, which the
    // step below turns into 270.
    if (std::fabs(angle) >= period)
        angle -= std::trunc(angle / period) * period;
    if (angle >= 0.)
        return angle;
    // A negative angle of rounding only (pi / 2 less atan2's pi / 2) would come to the full period
    // itself, outside the range, where 0 names the same direction.
    const double wrapped = angle + period;
    return wrapped < period ? wrapped : 0.;
}

// The span of a box's four corners along one axis. The fourth corner is the origin the box is
// turned about, hence the 0.
double Extent(double a, double b, double c)
{
    return std::max({0., a, b, c}) - std::min({0., a, b, c});
}
}  // namespace

double SafeAtan2(double x, double y)
{
    if (y == 0.)
        return x < 0. ? -std::numbers::pi : 0.;
    return std::atan2(y, x);
}

void GetRotatedSize(double angle, CZUVISize& size)
{
    if (angle == 0.)
        return;
    const double theta = angle * std::numbers::pi / 180.;
    const double w = size.cx;
    const double h = size.cy;
    const double diagonal = std::sqrt(w * w + h * h);
    // The corner opposite the origin lies at (w, -h), so its angle starts from there. A size of
    // 100 by 50 turned by 90 degrees has corners at x 0, 50 and 50 and y 100, 0 and 100, giving 50
    // by 100.
    const double diagonalAngle = SafeAtan2(w, -h);
    const double halfPi = std::numbers::pi / 2.;
    size.cx = Extent(w * std::cos(theta), h * std::cos(theta - halfPi), diagonal * std::cos(diagonalAngle + theta));
    size.cy = Extent(w * std::sin(theta), h * std::sin(theta - halfPi), diagonal * std::sin(diagonalAngle + theta));
}

double ClampToByteRange(double value)
{
    return std::clamp(value, 0., 255.);
}

double NormalizeDegrees(double angle)
{
    return NormalizeAngle(angle, 360.);
}

double NormalizeRadians(double angle)
{
    return NormalizeAngle(angle, 2. * std::numbers::pi);
}

bool IsFullCircle(double a, double b, int direction, double tolerance)
{
    const double na = NormalizeDegrees(a);
    const double nb = NormalizeDegrees(b);
    // 0 and 360 normalise to the same direction but are different numbers, so they mean a full
    // turn. The same number given twice goes on to the sweep test.
    if (std::fabs(na - nb) < kAngleEpsilon && std::fabs(a - b) > kAngleEpsilon)
        return true;
    // From 350 to 10 in direction 0 the difference is -340, and adding 360 gives the sweep of 20.
    double sweep = direction == 0 ? nb - na : na - nb;
    if (sweep < 0.)
        sweep += 360.;
    return tolerance >= sweep;
}

CZUVIPoint EllipsePointAt(const CZUVIEllipse& ellipse, double degrees)
{
    const double theta = DegreesToRadians(degrees);
    const double rx = ellipse.radiusX;
    const double ry = ellipse.radiusY;
    // The polar form of the ellipse about its centre. Radii 20 and 10 give 200 / 10 = 20 at 0
    // degrees and 200 / 20 = 10 at 90. Both radii at 0 would divide 0 by 0.
    const double distance = rx * ry / std::hypot(rx * std::sin(theta), ry * std::cos(theta));
    return CZUVIPoint(ellipse.point.x + distance * std::cos(theta), ellipse.point.y - distance * std::sin(theta));
}

double RoundToDecimals(double value, int digits)
{
    if (digits < 0)
        return value;
    if (value == 0.)
        return 0.;
    double whole = 0.;
    const double fraction = std::modf(value, &whole);
    if (std::fabs(fraction) <= kNoFraction)
        return whole;
    const double scale = std::pow(10., std::min(digits, 15));
    // Halves go up for negative values too: with one digit 2.25 becomes 2.3, but -2.25 has -2.5 +
    // .5 = -2 tenths and becomes -2.2.
    const double units = std::floor(scale * fraction + .5);
    const double sign = fraction < 0. ? -1. : 1.;
    // Half an epsilon away from zero, so that printing the result does not show ...999.
    return whole + (units / scale + sign * DBL_EPSILON * .5);
}

double CalcGridCellSize(const CZUVISize& size, int count)
{
    const double w = size.cx;
    const double h = size.cy;
    const double n = count;
    // More cells than unit squares cannot have a side of one whole unit, so there is no answer but
    // 0.
    if (count <= 0 || n > w * h)
        return 0.;
    if (count == 1)
        return std::min(w, h);
    // The column count at which square cells would fill the area exactly: 100 by 50 with 8 cells
    // gives 4 columns and 2 rows, side 25.
    const double columnsGuess = std::sqrt(n / (h / w));
    const double side = std::min(std::floor(w / std::max(std::floor(columnsGuess), 1.)),
                                 std::floor(h / std::max(std::floor(columnsGuess * h / w), 1.)));
    const double columns = std::floor(w / side);
    const double rows = std::floor(h / side);
    if (n <= rows * columns)
        return side;
    if (n > (columns + 1.) * rows && n > (rows + 1.) * columns)
        return std::min(std::floor(w / (columns + 1.)), std::floor(h / (rows + 1.)));
    // One more row or one more column is enough here, and the larger side wins. 10 cells in 100 by
    // 100 start at side 33 with 3 by 3, then need 4 rows or 4 columns, so 25.
    const double widerRows = std::ceil(n / rows);
    const double tallerColumns = std::ceil(n / columns);
    return std::max(std::min(std::floor(w / widerRows), std::floor(h / rows)),
                    std::min(std::floor(w / columns), std::floor(h / tallerColumns)));
}
