/*
 * Holds outlines given by points. The polygon keeps its points as they come, while the spline
 * turns the points it passes through into one flat list: the first point, then two controls and an
 * end for each segment. Changing either releases what was realised from the old points, and only
 * closed outlines yield points when flattened.
 */
#include "uilib/graphics/resources/ZUVIPolygonGeometry.h"

#include <algorithm>
#include <cmath>
#include <utility>

IMPLEMENT_DYNAMIC(CZUVIPolygonGeometry, CZUVIGeometry)
IMPLEMENT_DYNAMIC(CZUVISplineGeometry, CZUVIGeometry)

namespace
{
// Below this a neighbour's distance counts as 1, so that repeated points divide by nothing small.
constexpr double kTinyDistance = 1.1920928955078125e-7;

CZUVIPoint operator+(const CZUVIPoint& a, const CZUVIPoint& b)
{
    return CZUVIPoint(a.x + b.x, a.y + b.y, a.z + b.z);
}

CZUVIPoint operator-(const CZUVIPoint& a, const CZUVIPoint& b)
{
    return CZUVIPoint(a.x - b.x, a.y - b.y, a.z - b.z);
}

CZUVIPoint operator*(const CZUVIPoint& a, double factor)
{
    return CZUVIPoint(a.x * factor, a.y * factor, a.z * factor);
}

double Distance(const CZUVIPoint& a, const CZUVIPoint& b)
{
    // Ignores z. At an open spline's start p0 equals p1, so the distance counts as 1, the zero
    // difference adds nothing, and the control is simply p1 + (p2 - p1) / 6.
    const double distance = std::hypot(b.x - a.x, b.y - a.y);
    return distance <= kTinyDistance ? 1. : distance;
}

struct SplineShape
{
    int kind;
    double tension, bias, continuity;
};

// The two controls between p1 and p2, with p0 before and p3 after them.
std::pair<CZUVIPoint, CZUVIPoint> SegmentControls(const CZUVIPoint& p0, const CZUVIPoint& p1, const CZUVIPoint& p2,
                                                  const CZUVIPoint& p3, const SplineShape& shape)
{
    // With all three settings 0 the controls are p1 + (p2 - p0) / 6 and p2 - (p3 - p1) / 6. For x
    // values 0, 6, 12, 18 that gives 8 and 10, the thirds of the middle segment. Tension 1 makes t
    // 0, which puts the controls on the end points and the segment straight.
    if (shape.kind == CZUVISplineGeometry::kKochanekBartels)
    {
        const double t = (1. - shape.tension) / 6.;
        const double b = shape.bias;
        const double c = shape.continuity;
        return {p1 + ((p2 - p1) * ((1. - c) * (1. - b)) + (p1 - p0) * ((1. + c) * (1. + b))) * t,
                p2 - ((p3 - p2) * ((1. + c) * (1. - b)) + (p2 - p1) * ((1. - c) * (1. + b))) * t};
    }
    // Neighbouring chords are scaled to this segment's length, so uneven spacing does not distort
    // the curve. For x values 0, 3, 9, 12 the chords are 3, 6, 3 and the controls 5 and 7, again
    // the thirds.
    const double d0 = Distance(p0, p1);
    const double d1 = Distance(p1, p2);
    const double d2 = Distance(p2, p3);
    return {p1 + ((p1 - p0) * (d1 / d0) + (p2 - p1)) * (1. / 6.), p2 - ((p3 - p2) * (d1 / d2) + (p2 - p1)) * (1. / 6.)};
}
}  // namespace

CZUVIPolygonGeometry::CZUVIPolygonGeometry(const CZUVIPointsArray& points, int closed, int curve)
    : m_bIsClosed(closed), m_bIsCurve(curve)
{
    m_arPoints.CopyFrom(points);
}

void CZUVIPolygonGeometry::Scale(double sx, double sy, const CZUVIPoint& centre)
{
    Destroy(TRUE);
    m_arPoints.Scale(centre, sx, sy, 1.);
}

void CZUVIPolygonGeometry::Clear()
{
    m_arPoints.RemoveAll();
    m_bIsClosed = 1;
    m_bIsCurve = 0;
    Invalidate();
}

void CZUVIPolygonGeometry::FlattenPoints(CZUVIIntPoints& points) const
{
    if (!m_bIsClosed)
        return;
    for (INT_PTR i = 0; i < m_arPoints.GetSize(); ++i)
        points.Add(ZUVIRoundPoint(m_arPoints[i]));
}

void CZUVISplineGeometry::Scale(double sx, double sy, const CZUVIPoint& centre)
{
    Destroy(TRUE);
    m_arControlPoints.Scale(centre, sx, sy, 1.);
}

void CZUVISplineGeometry::Clear()
{
    m_arControlPoints.RemoveAll();
    m_bIsClosed = 1;
    Invalidate();
}

void CZUVISplineGeometry::SetPoints(const CZUVIPointsArray& points, int kind, int closed, double tension, double bias,
                                    double continuity)
{
    // Must come first, so that too few points leave an empty spline. The points passed in must not
    // be this spline's own control points, which this call empties.
    Clear();
    m_bIsClosed = closed;
    const int n = int(points.GetSize());
    if (n < 3)
        return;
    const SplineShape shape{kind, std::clamp(tension, -1., 1.), std::clamp(bias, -1., 1.),
                            std::clamp(continuity, -1., 1.)};
    m_arControlPoints.Add(points[0]);
    for (int i = 0; i + 1 < n; ++i)
    {
        // A closed spline's first and last points are the same point: its neighbours wrap past it.
        const int previous = i > 0 ? i - 1 : (closed ? n - 2 : 0);
        // With five points of a closed spline, the first segment looks back to point 3 and the
        // last looks ahead to point 1. An open spline repeats its end points instead.
        const int afterNext = i + 2 < n ? i + 2 : (closed ? 1 : n - 1);
        const auto [control1, control2] =
            SegmentControls(points[previous], points[i], points[i + 1], points[afterNext], shape);
        // A segment's end also starts the next one and is added once: four points give 1 + 3 * 3 =
        // 10.
        m_arControlPoints.Add(control1);
        m_arControlPoints.Add(control2);
        m_arControlPoints.Add(points[i + 1]);
    }
}

void CZUVISplineGeometry::FlattenPoints(CZUVIIntPoints& points) const
{
    if (!m_bIsClosed)
        return;
    // Ten control points make three segments. An empty list gives -1 / 3, which truncates to 0, so
    // the loop does not run.
    const INT_PTR segments = (m_arControlPoints.GetSize() - 1) / 3;
    for (INT_PTR k = 0; k < segments; ++k)
        ZUVIFlattenBezier(m_arControlPoints[3 * k], m_arControlPoints[3 * k + 1], m_arControlPoints[3 * k + 2],
                          m_arControlPoints[3 * k + 3], points);
}
