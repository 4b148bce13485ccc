/*
 * Lays out regular polygons and stars as line segments computed from a centre, two radii, angles
 * and a vertex count. A setter that really changes a value drops the segments, and BuildShape
 * makes them again once the geometry is null. Vertices are first placed on the unrotated ellipse;
 * the finished outline is then turned about the centre as the last step.
 */
#include "uilib/graphics/resources/ZUVIShapeGeometry.h"

#include "uilib/graphics/types/ZUVIGraphicsMath.h"

#include <algorithm>
#include <cmath>
#include <numbers>

IMPLEMENT_DYNAMIC(CZUVIShapeGeometry, CZUVIComplexGeometry)
IMPLEMENT_DYNAMIC(CZUVIShapePolygonGeometry, CZUVIShapeGeometry)
IMPLEMENT_DYNAMIC(CZUVIShapeStarGeometry, CZUVIShapePolygonGeometry)

namespace
{
constexpr double kTinyChord = 1.1920928955078125e-7;
constexpr int kMinVertices = 3;
constexpr int kStarFromChord = 1;
}  // namespace

template <class T>
void CZUVIShapeGeometry::Change(T& field, const T& value)
{
    // Setting an equal value keeps both the segments and the realised objects.
    if (field == value)
        return;
    field = value;
    Invalidate();
}

void CZUVIShapeGeometry::SetCenter(const CZUVIPoint& centre)
{
    Change(m_ptCenter, centre);
}

void CZUVIShapeGeometry::SetRadius(const CZUVISize& radius)
{
    Change(m_szRadius, radius);
}

void CZUVIShapeGeometry::SetRotation(double angle)
{
    // Normalised before the comparison, so an angle that comes to the stored one causes no
    // rebuild.
    Change(m_dblAngle, NormalizeDegrees(angle));
}

void CZUVIShapeGeometry::Invalidate()
{
    // The segments are derived from the fields, and BuildShape would take leftover ones for a
    // finished outline.
    DeleteSegments();
    CZUVIComplexGeometry::Invalidate();
}

void CZUVIShapeGeometry::Clear()
{
    CZUVIComplexGeometry::Clear();
    m_ptCenter = CZUVIPoint();
    m_szRadius = CZUVISize();
    m_dblAngle = 0.;
}

// Reads the segments as they stand and does not build them; with none, the start point is the
// whole result. Line ends and curve controls go into one flat list that does not tell them apart.
BOOL CZUVIShapeGeometry::GetPoints(CZUVIPointsArray& points) const
{
    points.RemoveAll();
    points.Add(GetStart());
    for (const std::unique_ptr<CObject>& segment : GetSegments())
    {
        if (const auto* line = DYNAMIC_DOWNCAST(CZUVILineSegment, segment.get()))
            points.Add(line->m_Point);
        else if (const auto* curve = DYNAMIC_DOWNCAST(CZUVIBezierSegment, segment.get()))
        {
            points.Add(curve->m_Point1);
            points.Add(curve->m_Point2);
            points.Add(curve->m_Point3);
        }
        else
        {
            // A segment of another kind cannot be given as points, so the result is empty and
            // FALSE rather than part of an outline.
            points.RemoveAll();
            break;
        }
    }
    return !points.IsEmpty();
}

void CZUVIShapePolygonGeometry::Clear()
{
    CZUVIShapeGeometry::Clear();
    m_nVertexCount = kMinVertices;
    m_dblStartAngle = 0.;
    m_nStarMode = 0;
    m_dblInnerRadiusOffset = 0.;
    m_dblInnerAngleOffset = 0.;
}

void CZUVIShapePolygonGeometry::SetVertexCount(int count)
{
    Change(m_nVertexCount, std::max(count, kMinVertices));
}

void CZUVIShapePolygonGeometry::SetStar(int mode, double innerRadiusOffset, double innerAngleOffset)
{
    // The stored offset is normalised, so the new one must be too before they are compared. The
    // three fields change together with a single invalidation.
    innerAngleOffset = NormalizeDegrees(innerAngleOffset);
    if (mode == m_nStarMode && innerRadiusOffset == m_dblInnerRadiusOffset && innerAngleOffset == m_dblInnerAngleOffset)
        return;
    m_nStarMode = mode;
    m_dblInnerRadiusOffset = innerRadiusOffset;
    m_dblInnerAngleOffset = innerAngleOffset;
    Invalidate();
}

double CZUVIShapePolygonGeometry::FirstVertexAngle() const
{
    // An odd count adds a quarter turn: with start angle 0 a triangle's first vertex lies straight
    // above the centre, while a square's lies to its right. Subtracting the start angle makes it
    // turn clockwise on a screen.
    return 2. * std::numbers::pi - DegreesToRadians(m_dblStartAngle - (m_nVertexCount % 2 != 0 ? 90. : 0.));
}

CZUVIPoint CZUVIShapePolygonGeometry::Vertex(double angle, double rx, double ry) const
{
    // The sine is subtracted because y grows downwards, so growing angles run counterclockwise.
    return CZUVIPoint(GetCenter().x + rx * std::cos(angle), GetCenter().y - ry * std::sin(angle), 0.);
}

CZUVISize CZUVIShapePolygonGeometry::InnerRadius(double step) const
{
    const double rx = GetRadius().cx;
    const double ry = GetRadius().cy;
    const double scale = 1. + m_dblInnerRadiusOffset / 100.;
    CZUVISize inner(rx * scale, ry * scale);
    // For four vertices on a circle of radius 100 the chord's middle is 70.7 from the centre and
    // the arc's is 100, so the factor is 0.707. With offset 0 the inner vertices then lie on the
    // square's sides; with -50 they move in to 35.4.
    if (m_nStarMode == kStarFromChord)
    {
        // From the middle of the chord between two outer vertices rather than from the centre.
        const double chordMiddle = std::hypot(rx * (1. + std::cos(step)) / 2., ry * std::sin(step) / 2.);
        const double halfway = std::hypot(rx * std::cos(step / 2.), ry * std::sin(step / 2.));
        // Zero radii make halfway 0, which then serves as the factor so that nothing is divided by
        // it.
        const double factor = halfway <= kTinyChord ? halfway : chordMiddle / halfway;
        inner = CZUVISize(inner.cx * factor, inner.cy * factor);
    }
    return inner;
}

int CZUVIShapePolygonGeometry::BuildShape()
{
    // Besides saving work, this keeps a finished outline from being rotated a second time.
    if (!IsNull())
        return 1;
    const int n = m_nVertexCount;
    const double step = 2. * std::numbers::pi / n;
    const double first = FirstVertexAngle();
    const double rx = GetRadius().cx;
    const double ry = GetRadius().cy;
    SetStart(Vertex(first, rx, ry));
    if (m_nStarMode == 0)
        for (int k = 1; k < n; ++k)
            AddLine(Vertex(first + k * step, rx, ry));
    else
    {
        const CZUVISize inner = InnerRadius(step);
        // Inner vertices sit half a step after the outer ones, 36 degrees for five points, and the
        // outline alternates between the two, ten vertices in all.
        const double firstInner = first + step / 2. - DegreesToRadians(m_dblInnerAngleOffset);
        AddLine(Vertex(firstInner, inner.cx, inner.cy));
        for (int k = 1; k < n; ++k)
        {
            AddLine(Vertex(first + k * step, rx, ry));
            AddLine(Vertex(firstInner + k * step, inner.cx, inner.cy));
        }
    }
    if (IsEmpty())
        return 0;
    // Closed before the rotation, so that the start and the closing end go through the same turn
    // and still meet.
    if (!IsClosed())
        AddLine(GetStart());
    RotateSegments();
    return 1;
}

void CZUVIShapePolygonGeometry::RotateSegments()
{
    if (GetRotation() == 0.)
        return;
    const double angle = DegreesToRadians(GetRotation());
    const auto rotate = [&](CZUVIPoint& point) { point.Rotate(angle, GetCenter().x, GetCenter().y); };
    // Turned as a copy and set back, since the start is held apart from the segments and the loop
    // below does not reach it.
    CZUVIPoint start = GetStart();
    rotate(start);
    SetStart(start);
    for (const std::unique_ptr<CObject>& segment : GetSegments())
    {
        if (auto* line = DYNAMIC_DOWNCAST(CZUVILineSegment, segment.get()))
            rotate(line->m_Point);
        else if (auto* curve = DYNAMIC_DOWNCAST(CZUVIBezierSegment, segment.get()))
        {
            rotate(curve->m_Point1);
            rotate(curve->m_Point2);
            rotate(curve->m_Point3);
        }
    }
}

void CZUVIShapeStarGeometry::Clear()
{
    CZUVIShapePolygonGeometry::Clear();
    m_dblInnerRadiusPercent = 50.;
    // The base's Clear has put the mode back to a plain polygon, so the star has to be set again.
    SetStar(kStarFromChord, -m_dblInnerRadiusPercent, 0.);
}

void CZUVIShapeStarGeometry::SetInnerRadiusPercent(double percent)
{
    // The percentage is taken off the chord-middle radius: 30 becomes an offset of -30 and leaves
    // 0.7 of it. The limits keep the inner vertices off both the centre and the chord.
    percent = std::clamp(percent, 1., 99.);
    if (percent == m_dblInnerRadiusPercent)
        return;
    m_dblInnerRadiusPercent = percent;
    Invalidate();
}

int CZUVIShapeStarGeometry::BuildShape()
{
    // Replaces any star settings made directly. It must precede the base's build, because a change
    // here drops the old segments; unchanged values leave them in place.
    SetStar(kStarFromChord, -m_dblInnerRadiusPercent, 0.);
    return CZUVIShapePolygonGeometry::BuildShape();
}
