/*
 * Builds a path from a start point and an ordered list of line, Bezier and arc segments, and
 * flattens it to integer points. A segment stores no start of its own, so the code walking the
 * list carries the last end point along as the current one. Arcs are kept as end point, radii and
 * flags; GetCenter recovers the ellipse's centre, on which both the flattening and the Bezier
 * conversion rest.
 */
#include "uilib/graphics/resources/ZUVIComplexGeometry.h"

#include "uilib/graphics/types/ZUVIGraphicsMath.h"

#include <algorithm>
#include <cmath>
#include <numbers>

// DYNAMIC_DOWNCAST in CopyFrom and FlattenPoints relies on this run-time class data. A new segment
// type needs an entry here and a branch in both methods, or they pass over it silently.
IMPLEMENT_DYNAMIC(CZUVILineSegment, CObject)
IMPLEMENT_DYNAMIC(CZUVIBezierSegment, CObject)
IMPLEMENT_DYNAMIC(CZUVIArcSegment, CObject)
IMPLEMENT_DYNAMIC(CZUVIComplexGeometry, CZUVIGeometry)

const CZUVIPoint CZUVIComplexGeometry::kNoStart(-1., -1., 0.);

namespace
{
// Single precision's epsilon: a smaller offset across the chord counts as none.
constexpr double kNoOffset = 1.1920928955078125e-7;
// Stands in for a zero offset across the chord, which the centre's equations divide by.
constexpr double kChordNudge = .01;

POINT TruncatedPoint(const CZUVIPoint& point)
{
    return POINT{LONG(point.x), LONG(point.y)};
}

bool SamePoint(const POINT& a, const POINT& b)
{
    return a.x == b.x && a.y == b.y;
}

// The vector turned into (or, with a negative angle, out of) the ellipse's frame, y up.
void TurnVector(double& x, double& y, double theta)
{
    // SafeAtan2 takes x before y, and y is negated on the way in and out because screen y grows
    // downward.
    const double direction = SafeAtan2(x, -y) + theta;
    const double length = std::hypot(x, y);
    x = length * std::cos(direction);
    y = -length * std::sin(direction);
}

// Appends the arc's inner points and its end; false when the arc has no size, which voids the
// whole outline.
bool FlattenArc(const CZUVIArcSegment& arc, const CZUVIPoint& from, CZUVIIntPoints& points)
{
    double rx = 0., ry = 0.;
    int largeArc = 0;
    const CZUVIPoint centre = arc.GetCenter(from, rx, ry, largeArc);
    if (rx == 0. || ry == 0.)
        return false;
    // Both angles are measured with y up, so they grow counterclockwise and a clockwise arc needs
    // start above end: from 0 to 3/2 pi, start becomes 2 pi and the sweep is minus a quarter turn.
    double start = NormalizeRadians(SafeAtan2(from.x - centre.x, centre.y - from.y));
    double end = NormalizeRadians(SafeAtan2(arc.m_Point.x - centre.x, centre.y - arc.m_Point.y));
    if (arc.m_bIsClockwise && start < end)
        start += 2. * std::numbers::pi;
    else if (!arc.m_bIsClockwise && start > end)
        end += 2. * std::numbers::pi;
    // About one step per pixel of the whole ellipse's circumference, whatever the sweep: radii of
    // 10 give 62. Below 3 steps the loop does not run, so a step divided by 0 is never used.
    const int steps = int((rx + ry) * std::numbers::pi);
    const double step = (end - start) / steps;
    for (int k = 1; k <= steps - 2; ++k)
    {
        const double angle = start + k * step;
        // The ellipse's polar form: radii 20 and 10 give 200 / 10 = 20 at angle 0 and 200 / 20 =
        // 10 at a quarter turn.
        const double radius = rx * ry / std::hypot(ry * std::cos(angle), rx * std::sin(angle));
        const POINT point =
            ZUVIRoundPoint(CZUVIPoint(centre.x + radius * std::cos(angle), centre.y - radius * std::sin(angle)));
        // Steps that round to the pixel before them are dropped. The list must not be empty here,
        // which FlattenPoints ensures by adding the path's start first.
        if (!SamePoint(point, points[points.GetUpperBound()]))
            points.Add(point);
    }
    if (!SamePoint(ZUVIRoundPoint(arc.m_Point), points[points.GetUpperBound()]))
        points.Add(TruncatedPoint(arc.m_Point));
    return true;
}
}  // namespace

// Works relative to the start, with the chord (d, c) turned into the ellipse's frame. Subtracting
// the ellipse equations of the two end points leaves the line y = x * l + h through both possible
// centres; putting it into one equation gives a quadratic in x.
CZUVIPoint CZUVIArcSegment::GetCenter(const CZUVIPoint& start, double& radiusX, double& radiusY, int& largeArc) const
{
    const double theta = DegreesToRadians(NormalizeDegrees(m_dblRotationAngle));
    double d = m_Point.x - start.x;
    double c = m_Point.y - start.y;
    if (m_dblRotationAngle != 0.)
        TurnVector(d, c, theta);
    // Turning can leave a tiny remainder in a level chord. As a divisor it would blow up h and l,
    // so it becomes a true 0 for the nudge to replace.
    if (std::fabs(c) < kNoOffset)
        c = 0.;
    radiusX = m_dblRadiusX;
    radiusY = m_dblRadiusY;
    largeArc = m_bIsLargeArc;
    if (radiusX <= 0. || radiusY <= 0.)
    {
        radiusX = radiusY = 0.;
        return CZUVIPoint();
    }
    const double rx = radiusX;
    const double ry = radiusY;
    const double g = c == 0. ? kChordNudge : -c;
    const double q = ry * ry / (rx * rx);
    const double h = (-q * d * d - c * c) / (2. * g);
    const double l = q * d / g;
    const double m = 2. * h * l * rx * rx;
    const double o = l * l * rx * rx + ry * ry;
    const double r = m * m - 4. * o * (h * h * rx * rx - ry * ry * rx * rx);
    double x = 0., y = 0.;
    if (r >= 0.)
    {
        double s = std::sqrt(r);
        // Which root lies on which side of the chord flips with the sign of c. Zero goes with the
        // negatives, since a g of .01 acts like c = -.01.
        if (c <= 0.)
            s = -s;
        // The two flags together pick the centre. For a chord of (10, 10) and radii of 10,
        // clockwise and small gives s = -2000 and m = -2000, so the centre is (0, 10); the other
        // root gives (10, 0).
        if ((m_bIsClockwise != 0) != (m_bIsLargeArc != 0))
            s = -s;
        x = (s - m) / (2. * o);
        y = x * l + h;
    }
    else
    {
        // The radii cannot reach: the smallest ellipse of their proportions is centred on the chord.
        x = d / 2.;
        y = c / 2.;
        // Half the chord's length with y scaled by rx / ry, which keeps the proportions: a chord
        // of (30, 0) with radii of 10 grows both to 15.
        radiusX = std::hypot(c / 2. * rx / ry, d / 2.);
        radiusY = radiusX * ry / rx;
        largeArc = 0;
    }
    if (theta != 0.)
        TurnVector(x, y, -theta);
    return CZUVIPoint(x + start.x, y + start.y, start.z);
}

BOOL CZUVIArcSegment::GetBeziers(const CZUVIPoint& start, CZUVIPointsArray& points) const
{
    points.RemoveAll();
    double rx = 0.;
    double ry = 0.;
    int largeArc = 0;
    const CZUVIPoint centre = GetCenter(start, rx, ry, largeArc);
    if (rx == 0. || ry == 0. || (start.x == m_Point.x && start.y == m_Point.y))
        return FALSE;
    // The ellipse as centre + turn(rx cos t, ry sin t) with y downward: t grows clockwise.
    const double phi = m_dblRotationAngle * std::numbers::pi / 180.;
    const double cosPhi = std::cos(phi);
    const double sinPhi = std::sin(phi);
    const auto parameter = [&](const CZUVIPoint& point)
    {
        const double dx = point.x - centre.x;
        const double dy = point.y - centre.y;
        return std::atan2((-sinPhi * dx + cosPhi * dy) / ry, (cosPhi * dx + sinPhi * dy) / rx);
    };
    const auto at = [&](double t, double scale, BOOL bTangent)
    {
        const double u = bTangent ? -rx * std::sin(t) : rx * std::cos(t);
        const double v = bTangent ? ry * std::cos(t) : ry * std::sin(t);
        return CZUVIPoint(scale * (cosPhi * u - sinPhi * v), scale * (sinPhi * u + cosPhi * v));
    };
    const double from = parameter(start);
    // atan2 stays within -pi to pi, so the raw difference may run the wrong way round. The
    // large-arc flag needs no test here, as the choice of centre already settled it.
    double sweep = parameter(m_Point) - from;
    if (m_bIsClockwise != 0 && sweep < 0.)
        sweep += 2. * std::numbers::pi;
    else if (m_bIsClockwise == 0 && sweep > 0.)
        sweep -= 2. * std::numbers::pi;
    // The 1e-9 keeps rounding from splitting an exact quarter turn in two. A sweep of 270 degrees
    // gives 3 pieces, so 9 points.
    const int pieces = std::max(1, int(std::ceil(std::fabs(sweep) / (std::numbers::pi / 2.) - 1e-9)));
    const double step = sweep / pieces;
    // About .5523 for a quarter turn. A counterclockwise step makes it negative, which also turns
    // the tangents round.
    const double handle = 4. / 3. * std::tan(step / 4.);
    for (int k = 0; k < pieces; ++k)
    {
        const double a = from + k * step;
        const double b = a + step;
        const CZUVIPoint pointA = at(a, 1., FALSE);
        const CZUVIPoint pointB = at(b, 1., FALSE);
        const CZUVIPoint tangentA = at(a, handle, TRUE);
        const CZUVIPoint tangentB = at(b, handle, TRUE);
        points.Add(CZUVIPoint(centre.x + pointA.x + tangentA.x, centre.y + pointA.y + tangentA.y));
        points.Add(CZUVIPoint(centre.x + pointB.x - tangentB.x, centre.y + pointB.y - tangentB.y));
        // The last piece ends on the stored end point itself, so rounding leaves no gap before the
        // next segment.
        points.Add(k + 1 == pieces ? m_Point : CZUVIPoint(centre.x + pointB.x, centre.y + pointB.y));
    }
    return TRUE;
}

void CZUVIComplexGeometry::Clear()
{
    m_ptStart = kNoStart;
    m_bIsClosed = 1;
    DeleteSegments();
    Invalidate();
}

// Takes ownership; without a start the segment is destroyed on return. A start equal to kNoStart,
// (-1, -1, 0), counts as none.
void CZUVIComplexGeometry::AddSegment(std::unique_ptr<CObject> segment)
{
    if (HasStart())
        m_arSegments.push_back(std::move(segment));
}

void CZUVIComplexGeometry::AddLine(const CZUVIPoint& point)
{
    AddSegment(std::make_unique<CZUVILineSegment>(point));
}

void CZUVIComplexGeometry::AddArc(const CZUVIPoint& point, double radiusX, double radiusY, int clockwise, int largeArc,
                                  double rotation)
{
    AddSegment(std::make_unique<CZUVIArcSegment>(point, std::max(radiusX, 0.), std::max(radiusY, 0.), clockwise,
                                                 largeArc, rotation));
}

void CZUVIComplexGeometry::AddBezier(const CZUVIPoint& control1, const CZUVIPoint& control2, const CZUVIPoint& point)
{
    AddSegment(std::make_unique<CZUVIBezierSegment>(control1, control2, point));
}

void CZUVIComplexGeometry::AddPoints(const CZUVIPointsArray& points, BOOL bezier)
{
    const int n = int(points.GetSize());
    if (n == 0)
        return;
    // Read before the start is set: the Bezier branch must know whether points[0] became the start
    // or still needs a line to reach it. Either way the curves begin at index 1.
    const bool hadStart = HasStart();
    int next = 0;
    if (!hadStart)
        m_ptStart = points[next++];
    if (!bezier)
    {
        for (; next < n; ++next)
            AddLine(points[next]);
        return;
    }
    if (hadStart)
        AddLine(points[0]);
    if (n == 2)
        return AddLine(points[1]);
    for (int i = 1; i < n;)
    {
        // A short last group repeats the final point: 6 points give one curve from points 1, 2, 3
        // and another from 4, 5, 5.
        const int end = std::min(i + 2, n - 1);
        AddBezier(points[i], points[std::min(i + 1, n - 1)], points[end]);
        i = end + 1;
    }
}

void CZUVIComplexGeometry::CopyFrom(const CZUVIComplexGeometry& other)
{
    Clear();
    // Set before the segments are copied, since AddSegment drops them while there is no start. The
    // other path must be a different object, as Clear has just emptied this one.
    m_ptStart = other.m_ptStart;
    m_bIsClosed = other.m_bIsClosed;
    for (const std::unique_ptr<CObject>& segment : other.m_arSegments)
    {
        if (const auto* line = DYNAMIC_DOWNCAST(CZUVILineSegment, segment.get()))
            AddSegment(std::make_unique<CZUVILineSegment>(line->m_Point));
        else if (const auto* curve = DYNAMIC_DOWNCAST(CZUVIBezierSegment, segment.get()))
            AddSegment(std::make_unique<CZUVIBezierSegment>(curve->m_Point1, curve->m_Point2, curve->m_Point3));
        else if (const auto* arc = DYNAMIC_DOWNCAST(CZUVIArcSegment, segment.get()))
            AddSegment(std::make_unique<CZUVIArcSegment>(arc->m_Point, arc->m_dblRadiusX, arc->m_dblRadiusY,
                                                         arc->m_bIsClockwise, arc->m_bIsLargeArc,
                                                         arc->m_dblRotationAngle));
    }
}

void CZUVIComplexGeometry::FlattenPoints(CZUVIIntPoints& points) const
{
    if (m_arSegments.empty())
        return;
    points.Add(TruncatedPoint(m_ptStart));
    CZUVIPoint current = m_ptStart;
    for (const std::unique_ptr<CObject>& segment : m_arSegments)
    {
        if (const auto* line = DYNAMIC_DOWNCAST(CZUVILineSegment, segment.get()))
        {
            points.Add(TruncatedPoint(line->m_Point));
            // Kept untruncated, so that a following curve or arc is computed from the exact end
            // and not from its pixel.
            current = line->m_Point;
        }
        else if (const auto* curve = DYNAMIC_DOWNCAST(CZUVIBezierSegment, segment.get()))
        {
            ZUVIFlattenBezier(current, curve->m_Point1, curve->m_Point2, curve->m_Point3, points);
            current = curve->m_Point3;
        }
        else if (const auto* arc = DYNAMIC_DOWNCAST(CZUVIArcSegment, segment.get()))
        {
            if (!FlattenArc(*arc, current, points))
                return points.RemoveAll();
            current = arc->m_Point;
        }
    }
}
