/*
 * Scales, flattens and releases the geometries that are described by value. The Scale overrides
 * release the realised form first and then change the description. GetPolygons is the frame for
 * flattening: it clears the outputs, lets the virtual FlattenPoints supply the one outline,
 * converts it on request and records its point count. Curved outlines are walked in steps of about
 * one unit and rounded to integer points, with equal neighbours dropped.
 */
#include "uilib/graphics/geometry/ZUVIGeometry.h"

#include "uilib/graphics/managers/ZUVIGraphicsManager.h"
#include "uilib/graphics/resources/ZUVIShapeGeometry.h"
#include "uilib/graphics/resources/ZUVIPolygonGeometry.h"
#include "uilib/graphics/geometry/ZUVIGeometryGroup.h"
#include "uilib/graphics/resources/ZUVIComplexGeometry.h"

#include "platform/mfc/MfcGdi.h"

#include <algorithm>
#include <vector>
#include <cfloat>
#include <cmath>
#include <numbers>

IMPLEMENT_DYNAMIC(CZUVIGeometry, CZUVIGraphicsResource)
IMPLEMENT_DYNAMIC(CZUVIRectangleGeometry, CZUVIGeometry)
IMPLEMENT_DYNAMIC(CZUVIRoundedRectangleGeometry, CZUVIGeometry)
IMPLEMENT_DYNAMIC(CZUVIEllipseGeometry, CZUVIGeometry)

namespace
{
// An edge pair scaled about a centre: the first edge moves, the extent is scaled.
void ScaleSpan(double& low, double& high, double centre, double factor)
{
    // The extent is taken before low changes. With 10 to 30 about 20 and factor 2, low becomes 0
    // and high 0 + 40 = 40.
    const double extent = high - low;
    low = centre + (low - centre) * factor;
    high = low + extent * factor;
}

void ScaleRect(CZUVIRect& rect, double sx, double sy, const CZUVIPoint& centre)
{
    ScaleSpan(rect.left, rect.right, centre.x, sx);
    ScaleSpan(rect.top, rect.bottom, centre.y, sy);
}
}  // namespace

CZUVIGeometry::CZUVIGeometry()
{
    m_Transform.m_ptCenter = CZUVIPoint(CZUVITransformMatrix::kNoCentre, CZUVITransformMatrix::kNoCentre, 0.);
}

void CZUVIGeometry::Destroy(BOOL bDetach)
{
    if (CZUVIGraphicsManager* manager = BeginRelease(bDetach); manager != nullptr)
        manager->DestroyGeometry(*this);
}

CZUVIRect CZUVIGeometry::GetBoundingRect()
{
    CZUVIGraphicsManager* manager = GetGraphicsManager();
    return manager != nullptr ? manager->GetGeometryBoundingRect(*this) : CZUVIRect();
}

void CZUVIGeometry::Scale(double, double, const CZUVIPoint&) {}

void CZUVIGeometry::GetPolygons(CZUVIIntPoints& points, CZUVIPolygonCounts& counts, BOOL convertToDevice,
                                CDC* pDC) const
{
    points.RemoveAll();
    counts.RemoveAll();
    FlattenPoints(points);
    // No points means no count either, so an empty outline does not leave a zero in the counts.
    if (points.IsEmpty())
        return;
    ConvertToDevice(points, convertToDevice, pDC);
    counts.Add(int(points.GetSize()));
}

void CZUVIGeometry::ConvertToDevice(CZUVIIntPoints& points, BOOL convertToDevice, CDC* pDC)
{
    if (convertToDevice && pDC != nullptr && !points.IsEmpty())
        pDC->LPtoDP(points.GetData(), int(points.GetSize()));
}

void CZUVIRectangleGeometry::Scale(double sx, double sy, const CZUVIPoint& centre)
{
    // Released before the rectangle changes, because the realised form was made from the old one.
    Destroy(TRUE);
    ScaleRect(m_rect, sx, sy, centre);
}

void CZUVIRoundedRectangleGeometry::Scale(double sx, double sy, const CZUVIPoint& centre)
{
    Destroy(TRUE);
    ScaleRect(m_rect.rect, sx, sy, centre);
    // The radii are lengths, so they take the factors but not the centre.
    m_rect.radiusX *= sx;
    m_rect.radiusY *= sy;
}

void CZUVIEllipseGeometry::Scale(double sx, double sy, const CZUVIPoint& centre)
{
    Destroy(TRUE);
    m_ellipse.point.x = centre.x + (m_ellipse.point.x - centre.x) * sx;
    m_ellipse.point.y = centre.y + (m_ellipse.point.y - centre.y) * sy;
    m_ellipse.radiusX *= sx;
    m_ellipse.radiusY *= sy;
}

POINT ZUVIRoundPoint(const CZUVIPoint& point)
{
    // Floor after adding a half sends 2.5 to 3 and -2.5 to -2, whereas a plain cast would cut
    // towards zero.
    return POINT{LONG(std::floor(point.x + .5)), LONG(std::floor(point.y + .5))};
}

void ZUVIFlattenBezier(const CZUVIPoint& p0, const CZUVIPoint& p1, const CZUVIPoint& p2, const CZUVIPoint& p3,
                       CZUVIIntPoints& points)
{
    const auto appendNew = [&points](const POINT& point)
    {
        // Reads the last point without testing for an empty array, so p0 has to be added before
        // the first call.
        const POINT& last = points[points.GetUpperBound()];
        if (last.x != point.x || last.y != point.y)
            points.Add(point);
    };
    points.Add(ZUVIRoundPoint(p0));
    // The control polygon is at least as long as the curve. At a length of 4.6 the loop takes t =
    // 1/4.6, 2/4.6 and 3/4.6, and p3 is added separately, so the curve ends exactly on it.
    const double length = std::hypot(p1.x - p0.x, p1.y - p0.y) + std::hypot(p2.x - p1.x, p2.y - p1.y) +
                          std::hypot(p3.x - p2.x, p3.y - p2.y);
    if (length > 1.)
        for (int i = 1; i < int(length); ++i)
        {
            const double t = i / length;
            const double u = 1. - t;
            const double a = u * u * u, b = 3. * u * u * t, c = 3. * u * t * t, d = t * t * t;
            appendNew(ZUVIRoundPoint(
                CZUVIPoint(a * p0.x + b * p1.x + c * p2.x + d * p3.x, a * p0.y + b * p1.y + c * p2.y + d * p3.y)));
        }
    appendNew(ZUVIRoundPoint(p3));
}

namespace
{
// The quarter of an ellipse from the angle onward (y downward), about a point a unit of its length.
void AddEllipseQuarter(const CZUVIPoint& centre, double rx, double ry, double from, CZUVIIntPoints& points)
{
    // A quarter is about (rx + ry) * pi / 4 long, so radii of 10 give 15 steps. The minimum of 2
    // keeps a middle point on tiny corners and a zero out of the division below.
    const int steps = std::max(2, int((rx + ry) * std::numbers::pi / 4.));
    for (int k = 0; k <= steps; ++k)
    {
        // Both ends of the quarter are included; where two quarters meet, the comparison below
        // drops the repeated point.
        const double angle = from + std::numbers::pi / 2. * k / steps;
        const POINT point =
            ZUVIRoundPoint(CZUVIPoint(centre.x + rx * std::cos(angle), centre.y + ry * std::sin(angle)));
        if (points.IsEmpty() || point.x != points[points.GetUpperBound()].x ||
            point.y != points[points.GetUpperBound()].y)
            points.Add(point);
    }
}
}  // namespace

void CZUVIRectangleGeometry::FlattenPoints(CZUVIIntPoints& points) const
{
    for (const CZUVIPoint& corner : {CZUVIPoint(m_rect.left, m_rect.top), CZUVIPoint(m_rect.right, m_rect.top),
                                     CZUVIPoint(m_rect.right, m_rect.bottom), CZUVIPoint(m_rect.left, m_rect.bottom)})
        points.Add(ZUVIRoundPoint(corner));
}

void CZUVIRoundedRectangleGeometry::FlattenPoints(CZUVIIntPoints& points) const
{
    const CZUVIRect& r = m_rect.rect;
    // Half a side is the limit, so that opposite corners do not overlap: in a rectangle of 100 by
    // 20 a radius of 15 stays 15 across but becomes 10 down.
    const double rx = std::min(std::fabs(m_rect.radiusX), std::fabs(r.Width()) / 2.);
    const double ry = std::min(std::fabs(m_rect.radiusY), std::fabs(r.Height()) / 2.);
    // With y downward, angle 0 points right and pi / 2 points down, so the corners run bottom
    // right, bottom left, top left, top right. The straight sides are simply the gaps between one
    // corner's last point and the next one's first.
    AddEllipseQuarter(CZUVIPoint(r.right - rx, r.bottom - ry), rx, ry, 0., points);
    AddEllipseQuarter(CZUVIPoint(r.left + rx, r.bottom - ry), rx, ry, std::numbers::pi / 2., points);
    AddEllipseQuarter(CZUVIPoint(r.left + rx, r.top + ry), rx, ry, std::numbers::pi, points);
    AddEllipseQuarter(CZUVIPoint(r.right - rx, r.top + ry), rx, ry, 1.5 * std::numbers::pi, points);
}

void CZUVIEllipseGeometry::FlattenPoints(CZUVIIntPoints& points) const
{
    // The last quarter ends at the angle where the first began, and only neighbours are compared,
    // so the start point can stand at both ends of the list.
    for (int quarter = 0; quarter < 4; ++quarter)
        AddEllipseQuarter(m_ellipse.point, m_ellipse.radiusX, m_ellipse.radiusY, quarter * std::numbers::pi / 2.,
                          points);
}
