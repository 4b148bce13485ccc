/*
 * Scales shapes, flattens them to integer polygons and copies them through affine transforms.
 * Scaling edits the stored shape and first drops whatever a graphics manager realised from it,
 * while bounding boxes come from that manager. Flattening runs from GetPolygons through each
 * kind's FlattenPoints, with rounding to whole units and an optional conversion to device
 * coordinates. Placement composes the caller's transform with the geometry's own, then builds a
 * new geometry: the simple kinds stay what they are under an axis-aligned transform and become
 * polygons or paths otherwise. Groups are placed member by member through the same entry point.
 */
#include "uilib/graphics/ZUVIGeometry.h"
#include "uilib/graphics/ZUVIGeometryPlacement.h"

#include "uilib/graphics/ZUVIGraphicsManager.h"
#include "uilib/graphics/ZUVIShapeGeometry.h"
#include "uilib/graphics/ZUVIPolygonGeometry.h"
#include "uilib/graphics/ZUVIGeometryGroup.h"
#include "uilib/graphics/ZUVIComplexGeometry.h"

#include "platform/mfc/MfcGdi.h"

#include <algorithm>
#include <vector>
#include <cfloat>
#include <cmath>
#include <numbers>

// The second argument must name the real base class. DYNAMIC_DOWNCAST, on which PlacedKind relies
// to tell the kinds apart, climbs this chain.
IMPLEMENT_DYNAMIC(CZUVIGeometry, CZUVIGraphicsResource)
IMPLEMENT_DYNAMIC(CZUVIRectangleGeometry, CZUVIGeometry)
IMPLEMENT_DYNAMIC(CZUVIRoundedRectangleGeometry, CZUVIGeometry)
IMPLEMENT_DYNAMIC(CZUVIEllipseGeometry, CZUVIGeometry)

namespace
{
// An edge pair scaled about a centre: the first edge moves, the extent is scaled.
void ScaleSpan(double& low, double& high, double centre, double factor)
{
    // The extent is taken before low moves, since high is rebuilt from it. With low 10, high 30,
    // centre 20 and factor 2, low becomes 0 and high 0 + 20 * 2 = 40.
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

// Starts the transform with the no-centre marker, so that a centre at the origin stays
// distinguishable from none.
CZUVIGeometry::CZUVIGeometry()
{
    m_Transform.m_ptCenter = CZUVIPoint(CZUVITransformMatrix::kNoCentre, CZUVITransformMatrix::kNoCentre, 0.);
}

// The realised object is destroyed by the manager that BeginRelease hands back; with a null result
// there is nothing to ask of a manager.
void CZUVIGeometry::Destroy(BOOL bDetach)
{
    if (CZUVIGraphicsManager* manager = BeginRelease(bDetach); manager != nullptr)
        manager->DestroyGeometry(*this);
}

// The manager measures the shape, so a geometry without a manager reports a default rectangle.
CZUVIRect CZUVIGeometry::GetBoundingRect()
{
    CZUVIGraphicsManager* manager = GetGraphicsManager();
    return manager != nullptr ? manager->GetGeometryBoundingRect(*this) : CZUVIRect();
}

// Does nothing by default: a kind that does not override it ignores scaling.
void CZUVIGeometry::Scale(double, double, const CZUVIPoint&) {}

// Replaces whatever the two arrays held. A geometry of this base form yields one polygon, so
// counts gets a single entry; an outline without points leaves both arrays empty instead of adding
// a count of 0.
void CZUVIGeometry::GetPolygons(CZUVIIntPoints& points, CZUVIPolygonCounts& counts, BOOL convertToDevice,
                                CDC* pDC) const
{
    points.RemoveAll();
    counts.RemoveAll();
    FlattenPoints(points);
    if (points.IsEmpty())
        return;
    ConvertToDevice(points, convertToDevice, pDC);
    counts.Add(int(points.GetSize()));
}

// Converts in place, and leaves the points in logical units when there is no device context to
// take the mapping from.
void CZUVIGeometry::ConvertToDevice(CZUVIIntPoints& points, BOOL convertToDevice, CDC* pDC)
{
    if (convertToDevice && pDC != nullptr && !points.IsEmpty())
        pDC->LPtoDP(points.GetData(), int(points.GetSize()));
}

// Destroy comes first because the realised object still describes the old rectangle. The same
// order holds in the other Scale overrides.
void CZUVIRectangleGeometry::Scale(double sx, double sy, const CZUVIPoint& centre)
{
    Destroy(TRUE);
    ScaleRect(m_rect, sx, sy, centre);
}

// Radii are lengths, so they take the factors alone, while the rectangle also moves about the
// centre.
void CZUVIRoundedRectangleGeometry::Scale(double sx, double sy, const CZUVIPoint& centre)
{
    Destroy(TRUE);
    ScaleRect(m_rect.rect, sx, sy, centre);
    m_rect.radiusX *= sx;
    m_rect.radiusY *= sy;
}

// The centre point moves relative to the scaling centre: x 30 about 10 with factor 2 becomes 10 +
// 20 * 2 = 50.
void CZUVIEllipseGeometry::Scale(double sx, double sy, const CZUVIPoint& centre)
{
    Destroy(TRUE);
    m_ellipse.point.x = centre.x + (m_ellipse.point.x - centre.x) * sx;
    m_ellipse.point.y = centre.y + (m_ellipse.point.y - centre.y) * sy;
    m_ellipse.radiusX *= sx;
    m_ellipse.radiusY *= sy;
}

// Halves go up on both sides of zero: 2.5 becomes 3 and -2.5 becomes -2. Truncation would instead
// pull negative coordinates towards zero and shift shapes that cross the origin.
POINT ZUVIRoundPoint(const CZUVIPoint& point)
{
    return POINT{LONG(std::floor(point.x + .5)), LONG(std::floor(point.y + .5))};
}

// Appends the curve as points about one unit apart, leaving out neighbours that round to the same
// pixel. Points already in the array stay, so successive curves can be joined.
void ZUVIFlattenBezier(const CZUVIPoint& p0, const CZUVIPoint& p1, const CZUVIPoint& p2, const CZUVIPoint& p3,
                       CZUVIIntPoints& points)
{
    const auto appendNew = [&points](const POINT& point)
    {
        const POINT& last = points[points.GetUpperBound()];
        if (last.x != point.x || last.y != point.y)
            points.Add(point);
    };
    // Added without the duplicate test, which reads the last element and so needs a non-empty
    // array. Where a curve continues another, the joint can therefore appear twice.
    points.Add(ZUVIRoundPoint(p0));
    // The control polygon is never shorter than the curve, so its length gives enough steps.
    const double length = std::hypot(p1.x - p0.x, p1.y - p0.y) + std::hypot(p2.x - p1.x, p2.y - p1.y) +
                          std::hypot(p3.x - p2.x, p3.y - p2.y);
    // For a length of 10.5, i runs from 1 to 9 and t ends at 9 / 10.5, about 0.857; p3 is then
    // added exactly. A length of 1 or less goes straight from p0 to p3.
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
    // The mean radius times a quarter turn approximates the arc length: radii of 10 and 10 give
    // 15.7, so 15 steps. The minimum of 2 keeps a middle point on tiny arcs.
    const int steps = std::max(2, int((rx + ry) * std::numbers::pi / 4.));
    // Both ends are included, so a quarter can stand alone; the point shared with the previous
    // quarter is dropped by the test below. That test looks only at the last point, so a closed
    // outline may end on its first point again.
    for (int k = 0; k <= steps; ++k)
    {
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
    // Radii are limited to half a side so that opposite corners cannot overlap: a radius of 20 on
    // a width of 30 becomes 15. RoundedOutline applies the same limit, which keeps both forms
    // alike.
    const double rx = std::min(std::fabs(m_rect.radiusX), std::fabs(r.Width()) / 2.);
    const double ry = std::min(std::fabs(m_rect.radiusY), std::fabs(r.Height()) / 2.);
    // With y downward, angle 0 points right and growing angles turn towards the bottom, so the
    // corners go lower right, lower left, upper left, upper right. The straight sides arise
    // between the end of one quarter and the start of the next.
    AddEllipseQuarter(CZUVIPoint(r.right - rx, r.bottom - ry), rx, ry, 0., points);
    AddEllipseQuarter(CZUVIPoint(r.left + rx, r.bottom - ry), rx, ry, std::numbers::pi / 2., points);
    AddEllipseQuarter(CZUVIPoint(r.left + rx, r.top + ry), rx, ry, std::numbers::pi, points);
    AddEllipseQuarter(CZUVIPoint(r.right - rx, r.top + ry), rx, ry, 1.5 * std::numbers::pi, points);
}

void CZUVIEllipseGeometry::FlattenPoints(CZUVIIntPoints& points) const
{
    for (int quarter = 0; quarter < 4; ++quarter)
        AddEllipseQuarter(m_ellipse.point, m_ellipse.radiusX, m_ellipse.radiusY, quarter * std::numbers::pi / 2.,
                          points);
}

// --- placement (ZUVIGeometryPlacement.h) -------------------------------------------------------

namespace
{
using Affine = CZUVIGeometryPlacement::Affine;

// The outlines of the rounded kinds as paths, for a transform that turns or skews them.
std::unique_ptr<CZUVIComplexGeometry> EllipseOutline(const CZUVIEllipse& ellipse)
{
    const CZUVIPoint right(ellipse.point.x + ellipse.radiusX, ellipse.point.y);
    // Two half arcs, right to left and back, because an arc given by its end points cannot
    // describe a full turn: equal ends leave the ellipse undetermined.
    auto path = std::make_unique<CZUVIComplexGeometry>(right, 1);
    path->AddArc(CZUVIPoint(ellipse.point.x - ellipse.radiusX, ellipse.point.y), ellipse.radiusX, ellipse.radiusY, 1, 0,
                 0.);
    path->AddArc(right, ellipse.radiusX, ellipse.radiusY, 1, 0, 0.);
    return path;
}

std::unique_ptr<CZUVIComplexGeometry> RoundedOutline(const CZUVIRoundedRect& rounded)
{
    const CZUVIRect& r = rounded.rect;
    const double rx = std::min(std::fabs(rounded.radiusX), std::fabs(r.Width()) / 2.);
    const double ry = std::min(std::fabs(rounded.radiusY), std::fabs(r.Height()) / 2.);
    // Starts after the upper left corner and runs clockwise on screen. Each line ends where the
    // next arc begins, and the last arc returns to the start point.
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

std::unique_ptr<CZUVIGeometry> PlacedPath(const CZUVIComplexGeometry& path, const Affine& affine)
{
    // Tested before anything is transformed, since the no-start marker is not a real point and
    // would stop being recognisable once placed.
    if (path.GetStart() == CZUVIComplexGeometry::kNoStart)
        return std::make_unique<CZUVIComplexGeometry>(CZUVIComplexGeometry::kNoStart, path.IsClosed());
    const auto place = [&affine](const CZUVIPoint& point) { return CZUVIGeometryPlacement::Apply(affine, point); };
    auto placed = std::make_unique<CZUVIComplexGeometry>(place(path.GetStart()), path.IsClosed());
    // Tracks the end of the last segment in source coordinates. GetBeziers needs the arc's
    // untransformed start, so the placed point must not be used here.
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
            // Arcs are turned into Béziers first, because a skew changes an ellipse's axes and its
            // old radii would no longer fit. Transforming control points, by contrast, transforms
            // the curve exactly. An arc that gives no curves becomes a line to its end.
            if (!arc->GetBeziers(current, beziers))
                placed->AddLine(place(arc->m_Point));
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
        // The raw pointer goes to the base group before the move empties member. The group itself
        // does not own what it lists, so m_members keeps the placed copies alive.
        AddGeometry(member.get());
        m_members.push_back(std::move(member));
    }

private:
    std::vector<std::unique_ptr<CZUVIGeometry>> m_members;
};

// Builds the transformed copy by kind, or returns null for a kind it does not know or a spline
// without points. The affine here already contains the geometry's own transform; Place sees to
// that.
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
        // A turned or skewed rectangle no longer fits a CZUVIRect, so its four corners become a
        // closed polygon with straight sides.
        return std::make_unique<CZUVIPolygonGeometry>(corners, 1, 0);
    }
    if (const auto* rounded = DYNAMIC_DOWNCAST(CZUVIRoundedRectangleGeometry, &geometry))
    {
        const CZUVIRoundedRect& r = rounded->GetRoundedRect();
        // A mirroring transform has negative factors, while radii must stay positive: factor -2
        // turns a radius of 5 into 10.
        if (bAligned)
            return std::make_unique<CZUVIRoundedRectangleGeometry>(
                CZUVIRoundedRect(CZUVIGeometryPlacement::PlaceBox(affine, r.rect), r.radiusX * std::fabs(affine[0]),
                                 r.radiusY * std::fabs(affine[3])));
        return PlacedPath(*RoundedOutline(r), affine);
    }
    if (const auto* ellipse = DYNAMIC_DOWNCAST(CZUVIEllipseGeometry, &geometry))
    {
        const CZUVIEllipse& e = ellipse->GetEllipse();
        if (bAligned)
            return std::make_unique<CZUVIEllipseGeometry>(
                CZUVIEllipse(place(e.point), e.radiusX * std::fabs(affine[0]), e.radiusY * std::fabs(affine[3])));
        return PlacedPath(*EllipseOutline(e), affine);
    }
    // No return here: the shape only gets its outline built, so that the kind tests below read
    // current data.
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
        // After the first point the controls come in threes, two handles and an end. Seven points
        // give two curves; an incomplete group at the end is left out.
        for (INT_PTR i = 1; i + 2 < controls.GetSize(); i += 3)
            path->AddBezier(place(controls[i]), place(controls[i + 1]), place(controls[i + 2]));
        return path;
    }
    if (const auto* group = DYNAMIC_DOWNCAST(CZUVIGeometryGroup, &geometry))
    {
        auto placed = std::make_unique<PlacedGeometryGroup>();
        for (INT_PTR i = 0; i < group->GetGeometries().GetSize(); ++i)
        {
            if (group->GetGeometries()[i] == nullptr)
                continue;
            // Goes through Place rather than PlacedKind, so each member's own transform and fill
            // rule are respected at every depth. Members that cannot be placed are left out.
            if (auto member = CZUVIGeometryPlacement::Place(*group->GetGeometries()[i], affine); member != nullptr)
                placed->AddOwned(std::move(member));
        }
        return placed;
    }
    return nullptr;
}
}  // namespace

// The result applies inner first, then outer. A scale by 2 as outer with a shift by 3 in x as
// inner gives {2, 0, 0, 2, 6, 0}, which sends x 1 to 8; swapped, it would give 5.
CZUVIGeometryPlacement::Affine CZUVIGeometryPlacement::Compose(const Affine& outer, const Affine& inner)
{
    return Affine{outer[0] * inner[0] + outer[2] * inner[1],
                  outer[1] * inner[0] + outer[3] * inner[1],
                  outer[0] * inner[2] + outer[2] * inner[3],
                  outer[1] * inner[2] + outer[3] * inner[3],
                  outer[0] * inner[4] + outer[2] * inner[5] + outer[4],
                  outer[1] * inner[4] + outer[3] * inner[5] + outer[5]};
}

// Entries 0 and 1 are the image of the x axis, 2 and 3 that of the y axis, 4 and 5 the shift. z
// passes through unchanged.
CZUVIPoint CZUVIGeometryPlacement::Apply(const Affine& affine, const CZUVIPoint& point)
{
    return CZUVIPoint(affine[0] * point.x + affine[2] * point.y + affine[4],
                      affine[1] * point.x + affine[3] * point.y + affine[5], point.z);
}

// Missing values stay 0 and those beyond six are ignored. An empty matrix thus yields all zeros,
// not the identity, which is why Place tests for emptiness before calling this.
CZUVIGeometryPlacement::Affine CZUVIGeometryPlacement::FromMatrix(const CZUVITransformMatrix& matrix)
{
    Affine affine{};
    for (INT_PTR i = 0; i < 6 && i < matrix.m_arValues.GetSize(); ++i)
        affine[size_t(i)] = matrix.m_arValues[i];
    return affine;
}

CZUVIGeometryPlacement::Affine CZUVIGeometryPlacement::FromList(
    const CArray<CZUVITransformMatrix, const CZUVITransformMatrix&>& transforms)
{
    // Each entry is composed as the inner one, so the last in the list acts on a point first, as
    // in an SVG transform list.
    Affine affine = kIdentity;
    for (INT_PTR i = 0; i < transforms.GetSize(); ++i)
    {
        const CZUVIPoint& centre = transforms[i].m_ptCenter;
        // Both extremes of double mark a missing centre, and only when x and y carry the same one.
        const bool bCentre =
            !(centre.x == -DBL_MAX && centre.y == -DBL_MAX) && !(centre.x == DBL_MAX && centre.y == DBL_MAX);
        // Shifting the centre to the origin and back keeps it fixed: scaling by 2 about 10 leaves
        // 10 alone and sends 12 to 2, 4 and then 14.
        if (bCentre)
            affine = Compose(affine, Translation(centre.x, centre.y));
        affine = Compose(affine, FromMatrix(transforms[i]));
        if (bCentre)
            affine = Compose(affine, Translation(-centre.x, -centre.y));
    }
    return affine;
}

CZUVIGeometryPlacement::Affine CZUVIGeometryPlacement::Inverse(const Affine& w)
{
    const double determinant = w[0] * w[3] - w[1] * w[2];
    // A transform that flattens the plane has no inverse; the all-zero result sends every point to
    // the origin, so callers must be ready for it.
    if (determinant == 0. || !std::isfinite(determinant))
        return Affine{};
    const double a = w[3] / determinant;
    const double b = -w[1] / determinant;
    const double c = -w[2] / determinant;
    const double d = w[0] / determinant;
    // The shift is undone through the inverted linear part: {2, 0, 0, 2, 6, 0} gives {0.5, 0, 0,
    // 0.5, -3, 0}, which takes 8 back to 1.
    return Affine{a, b, c, d, -(a * w[4] + c * w[5]), -(b * w[4] + d * w[5])};
}

// The smallest upright box around the four placed corners. Taking minima and maxima keeps the
// edges ordered under mirroring: 10 to 30 with factor -1 becomes -30 to -10.
CZUVIRect CZUVIGeometryPlacement::PlaceBox(const Affine& affine, const CZUVIRect& rect)
{
    const CZUVIPoint corners[] = {
        Apply(affine, CZUVIPoint(rect.left, rect.top)), Apply(affine, CZUVIPoint(rect.right, rect.top)),
        Apply(affine, CZUVIPoint(rect.right, rect.bottom)), Apply(affine, CZUVIPoint(rect.left, rect.bottom))};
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

// Returns a new geometry owned by the caller, or null if the kind cannot be placed. The geometry's
// own transform is the inner one, so it acts before the given affine.
std::unique_ptr<CZUVIGeometry> CZUVIGeometryPlacement::Place(CZUVIGeometry& geometry, const Affine& affine)
{
    const CZUVITransformMatrix& own = geometry.GetTransform();
    const Affine placing = own.m_arValues.IsEmpty() ? affine : Compose(affine, FromMatrix(own));
    std::unique_ptr<CZUVIGeometry> placed = PlacedKind(geometry, placing);
    // The copy is a fresh object, so the fill rule has to be carried over or self-crossing
    // outlines would fill differently.
    if (placed != nullptr)
        placed->SetWinding(geometry.IsWinding());
    return placed;
}

BOOL CZUVIGeometryPlacement::HasOwnTransforms(const CZUVIGeometry& geometry)
{
    if (!geometry.GetTransform().m_arValues.IsEmpty())
        return TRUE;
    // The cast removes const only because DYNAMIC_DOWNCAST takes a non-const object; nothing is
    // changed. Nested groups are searched until the first transform turns up.
    const auto* group = DYNAMIC_DOWNCAST(CZUVIGeometryGroup, const_cast<CZUVIGeometry*>(&geometry));
    if (group == nullptr)
        return FALSE;
    for (INT_PTR i = 0; i < group->GetGeometries().GetSize(); ++i)
    {
        if (group->GetGeometries()[i] != nullptr && HasOwnTransforms(*group->GetGeometries()[i]))
            return TRUE;
    }
    return FALSE;
}
