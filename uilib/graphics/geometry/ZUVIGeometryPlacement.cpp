/*
 * Makes transformed copies of geometries by computing new coordinates, and holds the affine
 * arithmetic for it. Place folds a geometry's own transform into the given one, PlacedKind picks
 * the copy for the kind, and groups come back to Place for each member. Rectangles, rounded
 * rectangles and ellipses keep their kind while the transform is axis-aligned; otherwise they turn
 * into polygons or paths. The source's fill rule is carried over last. An affine is stored as a,
 * b, c, d, e, f, with x' = a x + c y + e and y' = b x + d y + f.
 */
#include "uilib/graphics/geometry/ZUVIGeometryPlacement.h"

#include "uilib/graphics/resources/ZUVIShapeGeometry.h"
#include "uilib/graphics/resources/ZUVIPolygonGeometry.h"
#include "uilib/graphics/geometry/ZUVIGeometryGroup.h"
#include "uilib/graphics/resources/ZUVIComplexGeometry.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <vector>

namespace geometry_placement_detail
{
using Affine = CZUVIGeometryPlacement::Affine;

std::unique_ptr<CZUVIGeometry> PlacedPath(const CZUVIComplexGeometry& path, const Affine& affine)
{
    // Tested before anything is placed: a transformed marker value would no longer compare equal
    // to kNoStart.
    if (path.GetStart() == CZUVIComplexGeometry::kNoStart)
        return std::make_unique<CZUVIComplexGeometry>(CZUVIComplexGeometry::kNoStart, path.IsClosed());
    const auto place = [&affine](const CZUVIPoint& point) { return CZUVIGeometryPlacement::Apply(affine, point); };
    auto placed = std::make_unique<CZUVIComplexGeometry>(place(path.GetStart()), path.IsClosed());
    // A shape is placed for each fill and stroke it draws: its list is made once, not grown.
    placed->ReserveSegments(path.GetSegments().size());
    // The current point stays in the source's coordinates, because the arcs are converted there
    // and only their results are placed.
    CZUVIPoint current = path.GetStart();
    CZUVIPointsArray beziers;
    for (const auto& segment : path.GetSegments())
    {
        if (const auto* line = DYNAMIC_DOWNCAST(CZUVILineSegment, segment.get()))
        {
            placed->AddLine(place(line->m_Point));
            current = line->m_Point;
        }
        else if (const auto* curve = DYNAMIC_DOWNCAST(CZUVIBezierSegment, segment.get()))
        {
            placed->AddBezier(place(curve->m_Point1), place(curve->m_Point2), place(curve->m_Point3));
            current = curve->m_Point3;
        }
        else if (const auto* arc = DYNAMIC_DOWNCAST(CZUVIArcSegment, segment.get()))
        {
            // An arc that yields no curves is replaced by a line to its end point.
            if (!arc->GetBeziers(current, beziers))
                placed->AddLine(place(arc->m_Point));
            // The points come in threes, two controls and an end. Placing them is enough, since an
            // affine map of a Bezier curve is the Bezier curve of the mapped points; an arc's
            // radii and rotation could not be mapped point by point.
            for (INT_PTR i = 0; i + 2 < beziers.GetSize(); i += 3)
                placed->AddBezier(place(beziers[i]), place(beziers[i + 1]), place(beziers[i + 2]));
            current = arc->m_Point;
        }
    }
    return placed;
}

// A group that owns its placed members.
class PlacedGeometryGroup : public CZUVIGeometryGroup
{
public:
    void AddOwned(std::unique_ptr<CZUVIGeometry> member)
    {
        // The base list holds plain pointers only; the vector below keeps the members alive as
        // long as this group.
        AddGeometry(member.get());
        m_members.push_back(std::move(member));
    }
    void ReserveMembers(size_t count) { m_members.reserve(count); }

private:
    std::vector<std::unique_ptr<CZUVIGeometry>> m_members;
};

// Returns null for a kind it does not know and for a spline without control points, so callers
// have to test the result.
std::unique_ptr<CZUVIGeometry> PlacedKind(CZUVIGeometry& geometry, const Affine& affine)
{
    const auto place = [&affine](const CZUVIPoint& point) { return CZUVIGeometryPlacement::Apply(affine, point); };
    const BOOL bAligned = CZUVIGeometryPlacement::IsAxisAligned(affine);
    if (const auto* rectangle = DYNAMIC_DOWNCAST(CZUVIRectangleGeometry, &geometry))
    {
        const CZUVIRect& r = rectangle->GetRect();
        if (bAligned)
            return std::make_unique<CZUVIRectangleGeometry>(CZUVIGeometryPlacement::PlaceBox(affine, r));
        CZUVIPointsArray corners;
        for (const CZUVIPoint& corner : {CZUVIPoint(r.left, r.top), CZUVIPoint(r.right, r.top),
                                         CZUVIPoint(r.right, r.bottom), CZUVIPoint(r.left, r.bottom)})
            corners.Add(place(corner));
        // Under a rotation or skew the box is no longer a rectangle, so its four placed corners
        // make a closed, uncurved polygon.
        return std::make_unique<CZUVIPolygonGeometry>(corners, 1, 0);
    }
    if (const auto* rounded = DYNAMIC_DOWNCAST(CZUVIRoundedRectangleGeometry, &geometry))
    {
        const CZUVIRoundedRect& r = rounded->GetRoundedRect();
        if (bAligned)
            return std::make_unique<CZUVIRoundedRectangleGeometry>(
                CZUVIRoundedRect(CZUVIGeometryPlacement::PlaceBox(affine, r.rect), r.radiusX * std::fabs(affine[0]),
                                 r.radiusY * std::fabs(affine[3])));
        return PlacedPath(*CZUVIGeometryPlacement::RoundedOutline(r), affine);
    }
    if (const auto* ellipse = DYNAMIC_DOWNCAST(CZUVIEllipseGeometry, &geometry))
    {
        const CZUVIEllipse& e = ellipse->GetEllipse();
        if (bAligned)
            return std::make_unique<CZUVIEllipseGeometry>(
                CZUVIEllipse(place(e.point), e.radiusX * std::fabs(affine[0]), e.radiusY * std::fabs(affine[3])));
        return PlacedPath(*CZUVIGeometryPlacement::EllipseOutline(e), affine);
    }
    if (auto* shape = DYNAMIC_DOWNCAST(CZUVIShapeGeometry, &geometry))
        shape->BuildShape();
    if (const auto* path = DYNAMIC_DOWNCAST(CZUVIComplexGeometry, &geometry))
        return PlacedPath(*path, affine);
    if (const auto* polygon = DYNAMIC_DOWNCAST(CZUVIPolygonGeometry, &geometry))
    {
        CZUVIPointsArray points;
        for (INT_PTR i = 0; i < polygon->GetPoints().GetSize(); ++i)
            points.Add(place(polygon->GetPoints()[i]));
        return std::make_unique<CZUVIPolygonGeometry>(points, polygon->IsClosed(), polygon->IsCurve());
    }
    if (const auto* spline = DYNAMIC_DOWNCAST(CZUVISplineGeometry, &geometry))
    {
        const CZUVIPointsArray& controls = spline->GetControlPoints();
        if (controls.IsEmpty())
            return nullptr;
        auto path = std::make_unique<CZUVIComplexGeometry>(place(controls[0]), spline->IsClosed());
        // The first control point is the start and each further three are one curve, so 7 points
        // give curves at i = 1 and i = 4. One or two left over are ignored.
        for (INT_PTR i = 1; i + 2 < controls.GetSize(); i += 3)
            path->AddBezier(place(controls[i]), place(controls[i + 1]), place(controls[i + 2]));
        return path;
    }
    if (const auto* group = DYNAMIC_DOWNCAST(CZUVIGeometryGroup, &geometry))
    {
        auto placed = std::make_unique<PlacedGeometryGroup>();
        // Takes UnitesMembers and not the bare flag, so a uniting group of one member is placed as
        // an ordinary group.
        placed->SetUniting(group->UnitesMembers());
        placed->ReserveMembers(size_t(group->GetGeometries().GetSize()));
        for (INT_PTR i = 0; i < group->GetGeometries().GetSize(); ++i)
        {
            if (group->GetGeometries()[i] == nullptr)
                continue;
            // Goes through Place and not PlacedKind, so that each member's own transform and fill
            // rule count as well. The affine already contains the group's own transform. Members
            // that cannot be placed are left out.
            if (auto member = CZUVIGeometryPlacement::Place(*group->GetGeometries()[i], affine); member != nullptr)
                placed->AddOwned(std::move(member));
        }
        return placed;
    }
    return nullptr;
}
}  // namespace geometry_placement_detail

std::unique_ptr<CZUVIComplexGeometry> CZUVIGeometryPlacement::EllipseOutline(const CZUVIEllipse& ellipse)
{
    // Two arcs are needed, since one arc ending where it starts does not determine an ellipse.
    // With centre (50, 50) and radiusX 20 the path runs from (70, 50) to (30, 50) and back.
    const CZUVIPoint right(ellipse.point.x + ellipse.radiusX, ellipse.point.y);
    auto path = std::make_unique<CZUVIComplexGeometry>(right, 1);
    path->AddArc(CZUVIPoint(ellipse.point.x - ellipse.radiusX, ellipse.point.y), ellipse.radiusX, ellipse.radiusY, 1, 0,
                 0.);
    path->AddArc(right, ellipse.radiusX, ellipse.radiusY, 1, 0, 0.);
    return path;
}

std::unique_ptr<CZUVIComplexGeometry> CZUVIGeometryPlacement::RoundedOutline(const CZUVIRoundedRect& rounded)
{
    const CZUVIRect& r = rounded.rect;
    // The same limits as in the flattening of a rounded rectangle, so both outlines agree. A
    // rectangle of 100 by 40 with radii of 30 gets rx = 30 and ry = 20, and its left and right
    // sides shrink to nothing.
    const double rx = std::min(std::fabs(rounded.radiusX), std::fabs(r.Width()) / 2.);
    const double ry = std::min(std::fabs(rounded.radiusY), std::fabs(r.Height()) / 2.);
    auto path = std::make_unique<CZUVIComplexGeometry>(CZUVIPoint(r.left + rx, r.top), 1);
    path->AddLine(CZUVIPoint(r.right - rx, r.top));
    path->AddArc(CZUVIPoint(r.right, r.top + ry), rx, ry, 1, 0, 0.);
    path->AddLine(CZUVIPoint(r.right, r.bottom - ry));
    path->AddArc(CZUVIPoint(r.right - rx, r.bottom), rx, ry, 1, 0, 0.);
    path->AddLine(CZUVIPoint(r.left + rx, r.bottom));
    path->AddArc(CZUVIPoint(r.left, r.bottom - ry), rx, ry, 1, 0, 0.);
    path->AddLine(CZUVIPoint(r.left, r.top + ry));
    path->AddArc(CZUVIPoint(r.left + rx, r.top), rx, ry, 1, 0, 0.);
    return path;
}

CZUVIGeometryPlacement::Affine CZUVIGeometryPlacement::Compose(const Affine& outer, const Affine& inner)
{
    // The inner transform acts first. Scaling by 2 outside a shift of 10 in x gives e = 2 * 10 =
    // 20, so x = 1 goes to 22, the same as (1 + 10) * 2.
    return Affine{outer[0] * inner[0] + outer[2] * inner[1],
                  outer[1] * inner[0] + outer[3] * inner[1],
                  outer[0] * inner[2] + outer[2] * inner[3],
                  outer[1] * inner[2] + outer[3] * inner[3],
                  outer[0] * inner[4] + outer[2] * inner[5] + outer[4],
                  outer[1] * inner[4] + outer[3] * inner[5] + outer[5]};
}

CZUVIPoint CZUVIGeometryPlacement::Apply(const Affine& affine, const CZUVIPoint& point)
{
    return CZUVIPoint(affine[0] * point.x + affine[2] * point.y + affine[4],
                      affine[1] * point.x + affine[3] * point.y + affine[5], point.z);
}

CZUVIGeometryPlacement::Affine CZUVIGeometryPlacement::FromMatrix(const CZUVITransformMatrix& matrix)
{
    // Starts from zeros, so a skew with only four values gets no shift. A matrix without values
    // stays all zero, which is not the identity.
    Affine affine{};
    for (INT_PTR i = 0; i < 6 && i < matrix.m_arValues.GetSize(); ++i)
        affine[size_t(i)] = matrix.m_arValues[i];
    return affine;
}

CZUVIGeometryPlacement::Affine CZUVIGeometryPlacement::FromList(
    const CArray<CZUVITransformMatrix, const CZUVITransformMatrix&>& transforms)
{
    Affine affine = kIdentity;
    for (INT_PTR i = 0; i < transforms.GetSize(); ++i)
    {
        const CZUVIPoint& centre = transforms[i].m_ptCenter;
        // Both coordinates at DBL_MAX, or both at -DBL_MAX, mean that there is no centre; shifting
        // by such a number would ruin the result.
        const bool bCentre =
            !(centre.x == -DBL_MAX && centre.y == -DBL_MAX) && !(centre.x == DBL_MAX && centre.y == DBL_MAX);
        if (bCentre)
            affine = Compose(affine, Translation(centre.x, centre.y));
        // Each transform is composed on the inside, so the last one in the list meets the point
        // first. A quarter turn (0, 1, -1, 0) about (10, 20) takes (15, 20) to (5, 0), then to (0,
        // 5) and finally to (10, 25).
        affine = Compose(affine, FromMatrix(transforms[i]));
        if (bCentre)
            affine = Compose(affine, Translation(-centre.x, -centre.y));
    }
    return affine;
}

CZUVIGeometryPlacement::Affine CZUVIGeometryPlacement::Inverse(const Affine& w)
{
    const double determinant = w[0] * w[3] - w[1] * w[2];
    // A transform that flattens the plane has no inverse. The zeros returned for it send every
    // point to the origin, so a caller that cares has to recognise them.
    if (determinant == 0. || !std::isfinite(determinant))
        return Affine{};
    const double a = w[3] / determinant;
    const double b = -w[1] / determinant;
    const double c = -w[2] / determinant;
    const double d = w[0] / determinant;
    // The shift is undone after the linear part: for a scale of 2 with e = 10, a is 0.5 and the
    // new e is -5, which takes 12 back to 1.
    return Affine{a, b, c, d, -(a * w[4] + c * w[5]), -(b * w[4] + d * w[5])};
}

CZUVIRect CZUVIGeometryPlacement::PlaceBox(const Affine& affine, const CZUVIRect& rect)
{
    const CZUVIPoint corners[] = {
        Apply(affine, CZUVIPoint(rect.left, rect.top)), Apply(affine, CZUVIPoint(rect.right, rect.top)),
        Apply(affine, CZUVIPoint(rect.right, rect.bottom)), Apply(affine, CZUVIPoint(rect.left, rect.bottom))};
    // Any corner can become an extreme one once the box is mirrored or turned, so all four are
    // compared. Mirrored in x, 10 to 30 becomes -30 to -10, with left still below right. For a
    // turned box the result is its bounding box.
    CZUVIRect box(corners[0].x, corners[0].y, corners[0].x, corners[0].y);
    for (const CZUVIPoint& corner : corners)
    {
        box.left = std::min(box.left, corner.x);
        box.top = std::min(box.top, corner.y);
        box.right = std::max(box.right, corner.x);
        box.bottom = std::max(box.bottom, corner.y);
    }
    return box;
}

std::unique_ptr<CZUVIGeometry> CZUVIGeometryPlacement::Place(CZUVIGeometry& geometry, const Affine& affine)
{
    const CZUVITransformMatrix& own = geometry.GetTransform();
    // The own transform acts before the given one. Without values it is passed over, as FromMatrix
    // would return zeros and collapse the geometry to a point.
    const Affine placing = own.m_arValues.IsEmpty() ? affine : Compose(affine, FromMatrix(own));
    std::unique_ptr<CZUVIGeometry> placed = geometry_placement_detail::PlacedKind(geometry, placing);
    if (placed != nullptr)
        placed->SetWinding(geometry.IsWinding());
    return placed;
}

BOOL CZUVIGeometryPlacement::HasOwnTransforms(const CZUVIGeometry& geometry)
{
    // Having values is what counts, so a written identity matrix is reported too.
    if (!geometry.GetTransform().m_arValues.IsEmpty())
        return TRUE;
    // The cast only satisfies the macro, which takes a non-const pointer; nothing is changed
    // through it.
    const auto* group = DYNAMIC_DOWNCAST(CZUVIGeometryGroup, const_cast<CZUVIGeometry*>(&geometry));
    if (group == nullptr)
        return FALSE;
    for (INT_PTR i = 0; i < group->GetGeometries().GetSize(); ++i)
    {
        // Recursion covers groups within groups and stops at the first transform found.
        if (group->GetGeometries()[i] != nullptr && HasOwnTransforms(*group->GetGeometries()[i]))
            return TRUE;
    }
    return FALSE;
}
