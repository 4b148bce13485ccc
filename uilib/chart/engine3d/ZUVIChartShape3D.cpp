/*
 * Holds the solids of the 3-D view as corner points with sides, and works out how the sides face,
 * how deep they lie, where two of them overlap and how they are painted. A solid is built in model
 * coordinates; the diagram then supplies rotated and screen corners and calls CalcSides, which
 * fills the data of each side. Overlap and depth queries use that data, and drawing follows the
 * draw-before list of each side so that what lies behind is painted first. Walls are cubes that
 * take their brushes and mask bits from the diagram instead of a series.
 */
#include "uilib/chart/engine3d/ZUVIChartShape3D.h"

#include "uilib/chart/axes/ZUVIChartAxis.h"
#include "uilib/chart/engine3d/ZUVIChartDiagram3D.h"
#include "uilib/chart/series/ZUVIChartSeries.h"
#include "uilib/chart/model/ZUVIChartThemeColors.h"
#include "uilib/chart/model/ZUVIChartVisualObject.h"
#include "uilib/chart/engine3d/ZUVIEngine3D.h"
#include "uilib/graphics/resources/ZUVIBrush.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

// This class information is what lets DrawSelf recognise a wall through DYNAMIC_DOWNCAST and the
// wall's CopyFrom check its source with IsKindOf.
IMPLEMENT_DYNAMIC(CZUVIChartShape3D, CObject)
IMPLEMENT_DYNCREATE(CZUVIChartShape3DCube, CZUVIChartShape3D)
IMPLEMENT_DYNCREATE(CZUVIChartShape3DWall, CZUVIChartShape3DCube)

namespace
{
// Corner 0 is (left, top, front), 1 (left, bottom, front), 2 (right, bottom, front), 3 (right, top,
// front); 4 to 7 the same at the back.
constexpr int kCubeSideVertices[CZUVIChartShape3DCube::SideCount][4] = {{4, 5, 6, 7}, {0, 4, 7, 3}, {1, 5, 4, 0},
                                                                        {3, 7, 6, 2}, {2, 6, 5, 1}, {1, 0, 3, 2}};
// Four edges around the front, four around the back, then the four that join front to back.
constexpr int kCubeEdges[12][2] = {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {4, 5}, {5, 6},
                                   {6, 7}, {7, 4}, {0, 4}, {1, 5}, {3, 7}, {2, 6}};

// Overlap tests run on a grid of a hundredth of the rotated unit, in single precision, so that
// corners shared by neighbouring sides compare equal.
constexpr double kOverlapGrid = 100.;

// A rotated corner seen along the view, in grid units; depth is left out because overlap is a
// matter of x and y only.
struct Flat
{
    double x, y;
};

// A point closer than this to an edge's line (in grid units) lies on it: there the sign of the cross
// product is rounding, which differs with the last bit of a sine.
constexpr double kOnEdge = 1e-3;

// Twice the signed area of the triangle o, a, b: its size is the length of o-a times the distance
// of b from that line. For o (0, 0), a (4, 0) and b (1, 3) it is 12, that is 4 times 3, and
// positive because b lies to the left.
double Cross(const Flat& o, const Flat& a, const Flat& b)
{
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// The side of the line from a to b that the point lies on: 1 to the left, -1 to the right, 0 within
// the tolerance of it.
int SideWithin(const Flat& a, const Flat& b, const Flat& pt, double tolerance)
{
    const double cross = Cross(a, b, pt);
    if (std::abs(cross) <= tolerance)
        return 0;
    return cross > 0. ? 1 : -1;
}

// The cross product grows with the length of the edge, so the tolerance must too. An edge 200
// units long gets 0.2, which is again a distance of 0.001 from the line; a fixed limit would treat
// long and short edges differently.
double OnEdgeTolerance(const Flat& a, const Flat& b)
{
    return kOnEdge * std::sqrt((b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y));
}

int SideOfLine(const Flat& a, const Flat& b, const Flat& pt)
{
    return SideWithin(a, b, pt, OnEdgeTolerance(a, b));
}

// For each edge of a quadrilateral (from corner e to the next), the side of its line that each
// corner of the other lies on: the overlap of two sides asks each of these up to three times.
struct EdgeSides
{
    EdgeSides(const Flat (&poly)[4], const Flat (&other)[4])
    {
        for (int edge = 0; edge < 4; ++edge)
        {
            const Flat& from = poly[edge];
            const Flat& to = poly[(edge + 1) % 4];
            // One tolerance per edge serves all four corners, which saves three of four square
            // roots.
            const double tolerance = OnEdgeTolerance(from, to);
            for (int corner = 0; corner < 4; ++corner)
                of[edge][corner] = SideWithin(from, to, other[corner], tolerance);
        }
    }
    // Inside the convex quadrilateral of either winding, or on its outline; a quadrilateral seen
    // edge on holds nothing.
    bool Covers(int corner) const
    {
        // Inside, all four signs agree. On an edge one of them is 0, and on a corner of a square
        // two are 0 and two agree, hence the limit of 2. Mixed signs mean outside. Either sign may
        // be the inner one, since the winding differs between sides facing the viewer and those
        // facing away.
        int positive = 0, negative = 0;
        for (const auto& edge : of)
        {
            positive += edge[corner] > 0 ? 1 : 0;
            negative += edge[corner] < 0 ? 1 : 0;
        }
        return (negative == 0 && positive >= 2) || (positive == 0 && negative >= 2);
    }
    int of[4][4];
};

// Where edge i of a and edge j of b cross with each one's ends on either side of the other's line;
// an end on the line is a corner covered by the other polygon instead.
bool ProperCrossing(const Flat (&a)[4], const Flat (&b)[4], const EdgeSides& ofA, const EdgeSides& ofB, int i, int j,
                    Flat& at)
{
    const int nextI = (i + 1) % 4, nextJ = (j + 1) % 4;
    // A product of 0 or more means both ends lie on one side of the other's line or one end lies
    // on it. Requiring opposite signs both ways proves the crossing and also keeps the division
    // below from having a zero divisor.
    if (ofB.of[j][i] * ofB.of[j][nextI] >= 0 || ofA.of[i][j] * ofA.of[i][nextJ] >= 0)
        return false;
    const Flat &from = a[i], &to = a[nextI];
    const double d1 = Cross(b[j], b[nextJ], from), d2 = Cross(b[j], b[nextJ], to);
    // The two cross products are in proportion to the distances of the ends from b's line and have
    // opposite signs. With d1 = 30 and d2 = -10, t is 30 / 40 = .75, so the crossing lies three
    // quarters of the way along a's edge.
    const double t = d1 / (d1 - d2);
    at = Flat{from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t};
    return true;
}

// Whether the points span an area: not all of them on the line through the first and the one
// farthest from it.
bool SpanArea(const Flat* points, size_t count)
{
    // Fewer than three points, none included, never span an area, so OverlapPoint can pass
    // whatever it collected.
    if (count < 3)
        return false;
    // The farthest point gives the longest base line and so the steadiest direction. If all points
    // coincide, pFar stays the first one, each cross product is 0 and the result is false.
    const Flat& first = points[0];
    const Flat* pFar = &first;
    double farthest = 0.;
    for (size_t i = 0; i < count; ++i)
    {
        const Flat& pt = points[i];
        const double distance = (pt.x - first.x) * (pt.x - first.x) + (pt.y - first.y) * (pt.y - first.y);
        if (distance > farthest)
            farthest = distance, pFar = &pt;
    }
    return std::any_of(points, points + count, [&](const Flat& pt) { return SideOfLine(first, *pFar, pt) != 0; });
}

void FlatCorners(const CZUVIChartSide3D& side, Flat (&poly)[4])
{
    for (int i = 0; i < 4; ++i)
        poly[i] = Flat{side.m_polygon[i][0], side.m_polygon[i][1]};
}

// The side's rotated corners on the overlap grid, and their bounds.
void PreparePolygon(CZUVIChartSide3D& side, const CZUVIPointsArray& rotated)
{
    // A missing corner becomes the origin so that the polygon has four entries in any case. Going
    // through float drops the last bits in which two computations of the same corner may differ.
    for (int i = 0; i < 4; ++i)
    {
        const CZUVIPoint pt = i < rotated.GetSize() ? rotated[i] : CZUVIPoint();
        side.m_polygon[i][0] = double(float(pt.x * kOverlapGrid));
        side.m_polygon[i][1] = double(float(pt.y * kOverlapGrid));
    }
    // These bounds are ordered by value, top being the smaller y, whichever way the axis runs on
    // the screen.
    CZUVIRect& bounds = side.m_rectPolygon;
    bounds = CZUVIRect(side.m_polygon[0][0], side.m_polygon[0][1], side.m_polygon[0][0], side.m_polygon[0][1]);
    for (const auto& corner : side.m_polygon)
    {
        bounds.left = std::min(bounds.left, corner[0]), bounds.right = std::max(bounds.right, corner[0]);
        bounds.top = std::min(bounds.top, corner[1]), bounds.bottom = std::max(bounds.bottom, corner[1]);
    }
}

// The mean of the corners of the overlap of two convex polygons: the corners of each covered by the
// other and the proper crossings of their edges. None when they only touch (the corners span no
// area): sides that meet along an edge or at a corner need no order.
bool OverlapPoint(const Flat (&a)[4], const Flat (&b)[4], Flat& result)
{
    // Each object holds the corners of the other polygon against its own edges: ofA tells which
    // corners of b lie in a, and ofB which corners of a lie in b.
    const EdgeSides ofA(a, b), ofB(b, a);
    // Four corners of each and sixteen crossings at most.
    Flat corners[24];
    // For squares from (0, 0) to (4, 4) and from (2, 2) to (6, 6), a gives (4, 4), b gives (2, 2)
    // and the crossings are (4, 2) and (2, 4), so the mean is (3, 3). A corner shared by both
    // polygons is entered twice; that shifts the mean but leaves it within the overlap, which is
    // convex.
    size_t count = 0;
    for (int corner = 0; corner < 4; ++corner)
        if (ofB.Covers(corner))
            corners[count++] = a[corner];
    for (int corner = 0; corner < 4; ++corner)
        if (ofA.Covers(corner))
            corners[count++] = b[corner];
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
        {
            Flat at{};
            if (ProperCrossing(a, b, ofA, ofB, i, j, at))
                corners[count++] = at;
        }
    // This also rejects an empty set, so the division by count is never by zero.
    if (!SpanArea(corners, count))
        return false;
    double sumX = 0., sumY = 0.;
    for (size_t i = 0; i < count; ++i)
        sumX += corners[i].x, sumY += corners[i].y;
    result = Flat{sumX / double(count), sumY / double(count)};
    return true;
}

// The direction follows the order of the points: swapping b and c turns the normal round. Points
// on one line have no normal and get (0, 0, 1) instead of a division by zero.
CZUVIPoint UnitNormal(const CZUVIPoint& a, const CZUVIPoint& b, const CZUVIPoint& c)
{
    const double ux = b.x - a.x, uy = b.y - a.y, uz = b.z - a.z;
    const double vx = c.x - a.x, vy = c.y - a.y, vz = c.z - a.z;
    const CZUVIPoint n(uy * vz - uz * vy, uz * vx - ux * vz, ux * vy - uy * vx);
    const double length = std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
    return length > 0. ? CZUVIPoint(n.x / length, n.y / length, n.z / length) : CZUVIPoint(0., 0., 1.);
}
}  // namespace

// Takes over the geometry, flags and axis marks, but not the owner, the drawn flag, the
// draw-before list or the brushes. Those belong to the receiving side; the shape's CopyFrom resets
// all but the owner before it calls this.
void CZUVIChartSide3D::CopyFrom(const CZUVIChartSide3D& source)
{
    m_bHidden = source.m_bHidden;
    m_bFrontFacing = source.m_bFrontFacing;
    m_dblMeanDepth = source.m_dblMeanDepth;
    m_dblMinDepth = source.m_dblMinDepth;
    m_dblMaxDepth = source.m_dblMaxDepth;
    std::copy(std::begin(source.m_plane), std::end(source.m_plane), std::begin(m_plane));
    m_normal = source.m_normal;
    m_rectScreen = source.m_rectScreen;
    // The four x-y pairs lie one after another in memory and are copied as eight numbers.
    std::copy(&source.m_polygon[0][0], &source.m_polygon[0][0] + 8, &m_polygon[0][0]);
    m_rectPolygon = source.m_rectPolygon;
    m_bWallSide = source.m_bWallSide;
    m_nTickAxisId = source.m_nTickAxisId;
    std::copy(std::begin(source.m_nGridAxisIds), std::end(source.m_nGridAxisIds), std::begin(m_nGridAxisIds));
    std::copy(std::begin(source.m_bGridFirstWall), std::end(source.m_bGridFirstWall), std::begin(m_bGridFirstWall));
    m_nIndex = source.m_nIndex;
}

// With keepList the side can be painted again in the same order; without it the order has to be
// built anew. Draw empties the list of each side it finishes.
void CZUVIChartSide3D::ResetDrawn(BOOL keepList)
{
    m_bDrawn = FALSE;
    if (!keepList)
        m_drawBefore.clear();
}

// Null brushes make the next DrawSelf ask the owner again; until then a side keeps the brushes it
// was given first.
void CZUVIChartSide3D::ResetBrushes()
{
    m_pFill = m_pLine = nullptr;
    m_dblLineWidth = 1.;
}

void CZUVIChartSide3D::Draw(CZUVIEngine3D* pEngine, BOOL fill, BOOL outline)
{
    // Paints the sides in the draw-before lists, and theirs in turn, ahead of this one. If A lists
    // B, and B lists A and C, the order is C, B, A: A is already marked when B reaches it, so a
    // ring of sides ends instead of running for ever. The fill and outline switches apply to the
    // whole chain.
    if (pEngine == nullptr || m_pOwner == nullptr || m_bHidden || m_bDrawn)
        return;
    // Depth first through the draw-before lists, on a stack of its own: a long chain of sides
    // lying one behind the other must not exhaust the thread's stack. The stack's storage is kept
    // from side to side, thousands a frame; drawing a side draws no other through this.
    struct Pending
    {
        CZUVIChartSide3D* pSide;
        size_t next;
    };
    thread_local std::vector<Pending> pending;
    pending.assign(1, Pending{this, 0});
    // The mark is set when a side goes on the stack, not when it is painted, so that a side listed
    // by several others is stacked only once.
    m_bDrawn = TRUE;
    while (!pending.empty())
    {
        Pending& top = pending.back();
        CZUVIChartSide3D* pSide = top.pSide;
        if (top.next < pSide->m_drawBefore.size())
        {
            // The position is advanced before anything is pushed, because the push may move the
            // stack's storage and leave the reference top dangling. After the push, top must not
            // be used again.
            CZUVIChartSide3D* pBefore = pSide->m_drawBefore[top.next++];
            if (pBefore != nullptr && pBefore->m_pOwner != nullptr && !pBefore->m_bHidden && !pBefore->m_bDrawn)
            {
                pBefore->m_bDrawn = TRUE;
                pending.push_back({pBefore, 0});
            }
            continue;
        }
        // The list is used up once everything in it is painted; clear keeps its storage for the
        // next frame.
        pSide->m_drawBefore.clear();
        pending.pop_back();
        pSide->DrawSelf(pEngine, fill, outline);
    }
}

void CZUVIChartSide3D::DrawSelf(CZUVIEngine3D* pEngine, BOOL fill, BOOL outline)
{
    // A side facing away is never filled here, only outlined.
    fill = fill && m_bFrontFacing;
    // The owner is asked once and the brushes stay with the side. When it has none, the side
    // paints nothing, yet it counts as drawn.
    if ((m_pFill == nullptr || m_pLine == nullptr) &&
        !m_pOwner->GetSideBrushes(m_nIndex, m_pFill, m_pLine, m_dblLineWidth))
    {
        ResetBrushes();
        return;
    }
    CZUVIBrush* const pFill = m_pFill;
    CZUVIBrush* const pLine = m_pLine;
    const double width = m_dblLineWidth;
    // Kept from side to side, as the stack above.
    thread_local CZUVIPointsArray points;
    m_pOwner->GetSidePoints(points, m_nIndex, CZUVIChartShape3D::PointsScreen);
    if (points.GetSize() != 4)
        return;
    CZUVIBrush empty;
    const auto* pWall = DYNAMIC_DOWNCAST(CZUVIChartShape3DWall, m_pOwner);
    CZUVIChartDiagram3D* pDiagram = m_pOwner->m_pChart != nullptr ? m_pOwner->m_pChart->GetDiagram3D() : nullptr;
    if (pDiagram != nullptr)
        pDiagram->ApplyNormal(*pEngine, m_normal);
    // Solids other than walls end here with the plain quadrangle; so does a wall whose chart has
    // no diagram, as there is no mask to consult.
    if (pWall == nullptr || pDiagram == nullptr)
    {
        pEngine->DrawQuadrangle(points[0], points[1], points[2], points[3], fill ? *pFill : empty,
                                outline ? *pLine : empty, width);
        return;
    }
    // Stripes and grid lie on a wall's inner face even where the wall's fill is switched off.
    const BOOL onFace = fill;
    // The mask can only switch fill or outline off. A side facing away stays unfilled even when
    // its bit is set.
    int fillBit = 0, outlineBit = 0;
    pDiagram->GetWallMaskBits(pWall->GetPosition(), fillBit, outlineBit);
    fill = fill && (pDiagram->m_nWallMask & fillBit) != 0;
    outline = outline && (pDiagram->m_nWallMask & outlineBit) != 0;
    // Walls ignore the series' fade, and their outline is the diagram's, along the edges no axis
    // covers.
    const double opacity = pEngine->m_dblOpacity;
    // The opacity read just before is put back after the ticks and grid, so the series sides
    // painted next in the same pass keep their fade. A return added in between would have to
    // restore it as well.
    pEngine->SetPassOpacity(-1.);
    pEngine->m_bWallFace = pWall->GetPosition() != CZUVIChartShape3DWall::WallFloor;
    // The outline brush is empty because DrawEdges, which leaves out the edges along axis lines,
    // paints the outline instead.
    pEngine->DrawQuadrangle(points[0], points[1], points[2], points[3], fill ? *pFill : empty, empty, width);
    pEngine->m_bWallFace = FALSE;
    if (outline)
        pDiagram->DrawEdges(points, *pLine, width);
    pDiagram->DrawWallAxes(*this, TRUE, onFace);
    pEngine->SetPassOpacity(opacity);
}

// Tests the bounding rectangle, not the quadrangle, so a point beside a slanted side may count as
// a hit. This side is tried first, then the draw-before lists in depth; Draw empties those, so
// after painting just the side's own rectangle is left to test.
BOOL CZUVIChartSide3D::HitTest(const CZUVIPoint& pt, CZUVIChartShape3D*& pShape) const
{
    pShape = nullptr;
    // The screen rectangle may run either way, so its edges are put in order before the
    // comparison.
    const double left = std::min(m_rectScreen.left, m_rectScreen.right);
    const double right = std::max(m_rectScreen.left, m_rectScreen.right);
    const double top = std::min(m_rectScreen.top, m_rectScreen.bottom);
    const double bottom = std::max(m_rectScreen.top, m_rectScreen.bottom);
    if (pt.x >= left && pt.x <= right && pt.y >= top && pt.y <= bottom)
    {
        pShape = m_pOwner;
        return pShape != nullptr;
    }
    for (const CZUVIChartSide3D* pBefore : m_drawBefore)
    {
        if (pBefore != nullptr && pBefore->HitTest(pt, pShape))
            return TRUE;
    }
    return FALSE;
}

// Solves the plane A x + B y + C z + D = 0 for z, with pt in rotated units. For the plane (0, 1,
// 2, -10) and y = 4 the depth is -(4 - 10) / 2 = 3.
double CZUVIChartSide3D::GetDepthAt(const CZUVIPoint& pt) const
{
    // A side seen edge on has no single depth at a point, and the division would blow up; its mean
    // depth stands in.
    if (std::abs(m_plane[2]) < DBL_EPSILON)
        return m_dblMeanDepth;
    return -(m_plane[0] * pt.x + m_plane[1] * pt.y + m_plane[3]) / m_plane[2];
}

BOOL CZUVIChartSide3D::GetOverlap(const CZUVIChartSide3D& other, CZUVIPoint& pt) const
{
    if (m_pOwner == nullptr || other.m_pOwner == nullptr || m_bHidden || other.m_bHidden)
        return FALSE;
    // Sides of one convex solid that face the same way never cover each other.
    if (m_pOwner == other.m_pOwner && !m_bFrontFacing == !other.m_bFrontFacing)
        return FALSE;
    Flat a[4], b[4], at{};
    FlatCorners(*this, a);
    FlatCorners(other, b);
    if (!OverlapPoint(a, b, at))
        return FALSE;
    // Divided back from the grid to rotated units, so that the point can go straight into
    // GetDepthAt of either side. The z carries no depth.
    pt = CZUVIPoint(at.x / kOverlapGrid, at.y / kOverlapGrid, 0.);
    return TRUE;
}

// The range starts inverted so that the first side measured sets both ends.
CZUVIChartShape3D::CZUVIChartShape3D() : m_dblMinDepth(DBL_MAX), m_dblMaxDepth(-DBL_MAX) {}

void CZUVIChartShape3D::CopyFrom(const CZUVIChartShape3D& source)
{
    m_arModel.CopyFrom(source.m_arModel);
    SetScreenPoints(source.m_arScreen);
    SetRotatedPoints(source.m_arRotated);
    m_pSeries = source.m_pSeries;
    m_nPointIndex = source.m_nPointIndex;
    // Sides kept are copied over as new ones, so that their lists keep their storage.
    if (m_arSides.size() != source.m_arSides.size())
    {
        m_arSides.clear();
        for (const CZUVIChartSide3D& side : source.m_arSides)
            m_arSides.emplace_back(this, side.m_nIndex);
    }
    for (size_t i = 0; i < m_arSides.size(); ++i)
    {
        m_arSides[i].ResetDrawn(FALSE);
        m_arSides[i].ResetBrushes();
        m_arSides[i].CopyFrom(source.m_arSides[i]);
    }
    m_bVisible = source.m_bVisible;
    m_dblMinDepth = source.m_dblMinDepth;
    m_dblMaxDepth = source.m_dblMaxDepth;
    m_pChart = source.m_pChart;
}

// Gives either nothing, for an empty model or a side out of range, or one point for each corner of
// the side. A corner absent from the requested set, such as screen points not yet projected, comes
// out as a default point, so a count of four does not prove that the shape was projected.
void CZUVIChartShape3D::GetSidePoints(CZUVIPointsArray& points, int side, int kind) const
{
    points.RemoveAll();
    const CZUVIMatrix& vertices = GetSideVertexMatrix();
    if (m_arModel.IsEmpty() || side < 0 || side >= vertices.GetRows())
        return;
    const CZUVIPointsArray* pSource = kind == PointsModel     ? &m_arModel
                                      : kind == PointsRotated ? &m_arRotated
                                      : kind == PointsScreen  ? &m_arScreen
                                                              : nullptr;
    for (const double corner : vertices.m[size_t(side)])
    {
        // The matrix holds doubles; its entries are vertex indices.
        const int vertex = int(corner);
        points.Add(pSource != nullptr && vertex < pSource->GetSize() && vertex < m_arModel.GetSize()
                       ? (*pSource)[vertex]
                       : CZUVIPoint());
    }
}

// To be called when the colours behind a shape change, since sides do not notice that by
// themselves.
void CZUVIChartShape3D::ResetSideBrushes()
{
    for (CZUVIChartSide3D& side : m_arSides)
        side.ResetBrushes();
}

// Needs the rotated and screen points of the current view; ProjectShape stores both just before
// the call. Planes and depths are in rotated units, the normal and rectangle in screen units.
void CZUVIChartShape3D::CalcSides(const CZUVIChartDiagram3D& diagram)
{
    m_dblMinDepth = DBL_MAX;
    m_dblMaxDepth = -DBL_MAX;
    const BOOL upright = diagram.GetYRotation() >= -90. && diagram.GetYRotation() <= 90.;
    CZUVIPointsArray screen, rotated;
    for (CZUVIChartSide3D& side : m_arSides)
    {
        GetSidePoints(screen, side.m_nIndex, PointsScreen);
        GetSidePoints(rotated, side.m_nIndex, PointsRotated);
        // Such a side keeps its former values and does not widen the shape's depth range.
        if (rotated.GetSize() < 3)
            continue;
        const CZUVIPoint &a = rotated[0], &b = rotated[1], &c = rotated[2];
        side.m_plane[0] = a.y * (b.z - c.z) + b.y * (c.z - a.z) + c.y * (a.z - b.z);
        side.m_plane[1] = a.z * (b.x - c.x) + b.z * (c.x - a.x) + c.z * (a.x - b.x);
        // This term is twice the signed area of the first three corners in x and y, so its sign
        // tells the winding as seen by the viewer. Corners (0, 0), (1, 0), (1, 1) give 1 and, with
        // the diagram upright, a side that faces the front; the reverse order gives -1.
        side.m_plane[2] = a.x * (b.y - c.y) + b.x * (c.y - a.y) + c.x * (a.y - b.y);
        side.m_plane[3] =
            -(a.x * (b.y * c.z - c.y * b.z) + b.x * (c.y * a.z - a.y * c.z) + c.x * (a.y * b.z - b.y * a.z));
        if (screen.GetSize() > 2)
            side.m_normal = UnitNormal(screen[0], screen[1], screen[2]);
        double sum = 0., low = DBL_MAX, high = -DBL_MAX;
        for (int i = 0; i < rotated.GetSize(); ++i)
        {
            sum += rotated[i].z;
            low = std::min(low, rotated[i].z);
            high = std::max(high, rotated[i].z);
        }
        side.m_rectScreen = screen.GetBoundsRect();
        PreparePolygon(side, rotated);
        side.m_dblMeanDepth = sum / double(rotated.GetSize());
        side.m_dblMinDepth = low;
        side.m_dblMaxDepth = high;
        side.m_bFrontFacing = upright ? side.m_plane[2] > 0. : side.m_plane[2] < 0.;
        m_dblMinDepth = std::min(m_dblMinDepth, low);
        m_dblMaxDepth = std::max(m_dblMaxDepth, high);
    }
}

void CZUVIChartShape3D::CollectSides(std::vector<CZUVIChartSide3D*>& sides, BOOL frontFacing)
{
    if (!m_bVisible)
        return;
    for (CZUVIChartSide3D& side : m_arSides)
    {
        // BOOL is an int, so two true values may differ; the negations reduce both to 0 or 1
        // before they are compared.
        if (!side.m_bFrontFacing == !frontFacing)
            sides.push_back(&side);
    }
}

// The plain solid uses one colour, entry 0, for all its sides; cubes override this with shades.
BOOL CZUVIChartShape3D::GetSideBrushes(int, CZUVIBrush*& pFill, CZUVIBrush*& pLine, double& width) const
{
    return GetPointBrushes(0, pFill, pLine, width);
}

// Fails without a series, a chart or colours for the point. On a null brush it also returns FALSE,
// but the outputs have been written by then, which is why DrawSelf resets them.
BOOL CZUVIChartShape3D::GetPointBrushes(int fillEntry, CZUVIBrush*& pFill, CZUVIBrush*& pLine, double& width) const
{
    if (m_pSeries == nullptr || m_pChart == nullptr)
        return FALSE;
    ZUVISeriesColorRefs refs;
    const ZUVIChartFormatSeries* pFormat = m_pChart->GetSeriesColors(m_pSeries, m_nPointIndex, refs);
    if (pFormat == nullptr)
        return FALSE;
    pFill = refs.Ref(fillEntry);
    pLine = refs.Line;
    width = pFormat->m_element.m_outline.GetScaledWidth();
    return pFill != nullptr && pLine != nullptr;
}

// The sides exist from construction on and keep their number. Each one holds a pointer to this
// cube, so a cube's sides must not be handed to another one without changing the owner.
CZUVIChartShape3DCube::CZUVIChartShape3DCube()
{
    m_arSides.reserve(SideCount);
    for (int i = 0; i < SideCount; ++i)
        m_arSides.emplace_back(this, i);
}

CZUVIChartShape3DCube::CZUVIChartShape3DCube(const CZUVIPoint& p0, const CZUVIPoint& p1, const CZUVIPoint& p2,
                                             const CZUVIPoint& p3, double zCentre, double depth)
    : CZUVIChartShape3DCube()
{
    BuildCube(p0, p1, p2, p3, zCentre, depth);
}

CZUVIChartShape3DCube::CZUVIChartShape3DCube(const CZUVIPoint& from, const CZUVIPoint& to, double width, double zCentre,
                                             double depth)
    : CZUVIChartShape3DCube()
{
    BuildCubeFromLine(from, to, width, zCentre, depth);
}

void CZUVIChartShape3DCube::CopyFrom(const CZUVIChartShape3D& source)
{
    CZUVIChartShape3D::CopyFrom(source);
    // A source that is no cube gives only the common part; insets and shading flags then stay as
    // they were.
    const auto* pCube = dynamic_cast<const CZUVIChartShape3DCube*>(&source);
    if (pCube == nullptr)
        return;
    m_bVertical = pCube->m_bVertical;
    m_dblInset1 = pCube->m_dblInset1;
    m_dblInset2 = pCube->m_dblInset2;
    m_bLeftDark = pCube->m_bLeftDark;
    m_bLeftDarker = pCube->m_bLeftDarker;
}

// Built on first use and shared by all cubes. The keys are -1 because these edges carry no axis.
const std::vector<CZUVIChartEdge3D>& CZUVIChartShape3DCube::GetEdges() const
{
    static const std::vector<CZUVIChartEdge3D> edges = []
    {
        std::vector<CZUVIChartEdge3D> list;
        for (const auto& edge : kCubeEdges)
            list.push_back(CZUVIChartEdge3D{edge[0], edge[1], -1, -1, -1});
        return list;
    }();
    return edges;
}

// One row per side and one column per corner. GetSidePoints checks a side index against the row
// count, so the rows must follow the side numbering.
const CZUVIMatrix& CZUVIChartShape3DCube::GetSideVertexMatrix() const
{
    static const CZUVIMatrix vertices = []
    {
        CZUVIMatrix matrix(SideCount, 4);
        for (int side = 0; side < SideCount; ++side)
        {
            for (int corner = 0; corner < 4; ++corner)
                matrix.m[size_t(side)][size_t(corner)] = kCubeSideVertices[side][corner];
        }
        return matrix;
    }();
    return vertices;
}

void CZUVIChartShape3DCube::DrawSides(CZUVIEngine3D* pEngine)
{
    if (!m_bVisible)
        return;
    // Sides facing away are painted first so that those facing the viewer cover them. Sides
    // already marked as drawn are skipped until ResetDrawn.
    for (const BOOL front : {FALSE, TRUE})
    {
        for (CZUVIChartSide3D& side : m_arSides)
        {
            if (!side.m_bFrontFacing == !front)
                side.Draw(pEngine, TRUE, TRUE);
        }
    }
}

// The front and back sides keep entry 0. On the left side m_bLeftDark selects entry 2 and wins
// over m_bLeftDarker, which selects 4; with neither set the left side matches the right one.
BOOL CZUVIChartShape3DCube::GetSideBrushes(int side, CZUVIBrush*& pFill, CZUVIBrush*& pLine, double& width) const
{
    // Entries: 0 fill, 1 line, 2 light, 3 dark, 4 darker.
    int fillEntry = 0;
    if (side == CZUVIChartSide3D::SideTop)
        fillEntry = 4;
    else if (side == CZUVIChartSide3D::SideBottom)
        fillEntry = 2;
    else if (side == CZUVIChartSide3D::SideRight)
        fillEntry = 3;
    else if (side == CZUVIChartSide3D::SideLeft)
        fillEntry = m_bLeftDark ? 2 : m_bLeftDarker ? 4 : 3;
    return GetPointBrushes(fillEntry, pFill, pLine, width);
}

// The points p0 and p1 form one edge of the front outline and p2 and p3 the opposite one, each
// from left to right. They are stored as corners 0, 3, 1 and 2, the order the side table expects,
// and repeated at the back.
void CZUVIChartShape3DCube::BuildCube(const CZUVIPoint& p0, const CZUVIPoint& p1, const CZUVIPoint& p2,
                                      const CZUVIPoint& p3, double zCentre, double depth)
{
    double e = (p1.x - p0.x) / 2.;
    // A negative depth asks for a square base: the depth becomes the distance from p0.x to p1.x.
    // It is taken before a lying cube replaces e with half its height.
    const double b = depth < 0. ? e : depth / 2.;
    if (!m_bVertical)
        e = std::abs(p1.y - p2.y) / 2.;
    const double h = m_dblInset1, g = m_dblInset2;
    // The insets are percentages of the half sizes. With e = 1 and b = 1, an inset of 50 moves
    // each border in by .5 and halves that end of the solid; 100 draws it together to nothing.
    const double l = h * e / 100., e2 = g * e / 100.;
    const double zf1 = zCentre - b + h * b / 100., zf2 = zCentre - b + g * b / 100.;
    const double zb1 = zCentre + b - h * b / 100., zb2 = zCentre + b - g * b / 100.;
    m_arModel.SetSize(8);
    if (m_bVertical)
    {
        // Standing, the first inset narrows the p0-p1 end and the second the p2-p3 end, in width
        // and in depth alike.
        const CZUVIPoint front[4] = {{p0.x + l, p0.y}, {p2.x + e2, p2.y}, {p3.x - e2, p3.y}, {p1.x - l, p1.y}};
        const double frontZ[4] = {zf1, zf2, zf2, zf1}, backZ[4] = {zb1, zb2, zb2, zb1};
        for (int i = 0; i < 4; ++i)
        {
            m_arModel[i] = CZUVIPoint(front[i].x, front[i].y, frontZ[i]);
            m_arModel[i + 4] = CZUVIPoint(front[i].x, front[i].y, backZ[i]);
        }
        return;
    }
    // Lying, the ends are left and right: the first inset applies to p0 and p2, the second to p1
    // and p3. The signs narrow an end only when p0.y is below p2.y in value, as BuildCubeFromLine
    // passes them.
    const CZUVIPoint front[4] = {{p0.x, p0.y + l}, {p2.x, p2.y - l}, {p3.x, p3.y - e2}, {p1.x, p1.y + e2}};
    const double frontZ[4] = {zf1, zf1, zf2, zf2}, backZ[4] = {zb1, zb1, zb2, zb2};
    for (int i = 0; i < 4; ++i)
    {
        m_arModel[i] = CZUVIPoint(front[i].x, front[i].y, frontZ[i]);
        m_arModel[i + 4] = CZUVIPoint(front[i].x, front[i].y, backZ[i]);
    }
}

// The width is measured along y, not across the line, so a sloping line gives a sheared block with
// upright ends. From (0, 1) to (2, 3) with width .5, the left end runs from .75 to 1.25 and the
// right end from 2.75 to 3.25.
void CZUVIChartShape3DCube::BuildCubeFromLine(const CZUVIPoint& from, const CZUVIPoint& to, double width,
                                              double zCentre, double depth)
{
    BuildCube(CZUVIPoint(from.x, from.y - width / 2.), CZUVIPoint(to.x, to.y - width / 2.),
              CZUVIPoint(from.x, from.y + width / 2.), CZUVIPoint(to.x, to.y + width / 2.), zCentre, depth);
}

void CZUVIChartShape3DCube::BuildCubeFromRect(const CZUVIRect& rect, double zCentre, double depth)
{
    BuildCube(CZUVIPoint(rect.left, rect.top), CZUVIPoint(rect.right, rect.top), CZUVIPoint(rect.left, rect.bottom),
              CZUVIPoint(rect.right, rect.bottom), zCentre, depth);
}

// Exchanging corners makes the side rows run the other way round, which turns the facing found by
// CalcSides. Pairwise, the two faces across y trade places in the table; otherwise left and right
// do. Only model points change, so this must come before the projection.
void CZUVIChartShape3D::ReverseWinding(BOOL pairwise)
{
    if (m_arModel.GetSize() < 8)
        return;
    const int swaps[2][4][2] = {{{0, 3}, {1, 2}, {4, 7}, {5, 6}}, {{0, 1}, {2, 3}, {4, 5}, {6, 7}}};
    for (const auto& swap : swaps[pairwise ? 1 : 0])
    {
        const CZUVIPoint first = m_arModel[swap[0]];
        m_arModel[swap[0]] = m_arModel[swap[1]];
        m_arModel[swap[1]] = first;
    }
}

// An index out of range is ignored. Hidden sides are neither drawn nor matched in GetOverlap.
void CZUVIChartShape3D::SetSideHidden(int side, BOOL hidden)
{
    if (side >= 0 && side < int(m_arSides.size()))
        m_arSides[size_t(side)].m_bHidden = hidden;
}

// Scales about z = 0 and multiplies what is already there, so it may run only once after each
// build and before the projection.
void CZUVIChartShape3D::ScaleDepth(double factor)
{
    for (int i = 0; i < m_arModel.GetSize(); ++i)
        m_arModel[i].z *= factor;
}

void CZUVIChartShape3D::ResetWallAxes()
{
    for (CZUVIChartSide3D& side : m_arSides)
    {
        side.m_nTickAxisId = -1;
        std::fill(std::begin(side.m_nGridAxisIds), std::end(side.m_nGridAxisIds), -1);
        std::fill(std::begin(side.m_bGridFirstWall), std::end(side.m_bGridFirstWall), FALSE);
    }
}

// The position is taken only from another wall; from any other solid the wall keeps its own.
void CZUVIChartShape3DWall::CopyFrom(const CZUVIChartShape3D& source)
{
    CZUVIChartShape3DCube::CopyFrom(source);
    if (source.IsKindOf(RUNTIME_CLASS(CZUVIChartShape3DWall)))
        m_nPosition = static_cast<const CZUVIChartShape3DWall&>(source).m_nPosition;
}

BOOL CZUVIChartShape3DWall::GetSideBrushes(int side, CZUVIBrush*& pFill, CZUVIBrush*& pLine, double& width) const
{
    CZUVIChartDiagram3D* pDiagram = m_pChart != nullptr ? m_pChart->GetDiagram3D() : nullptr;
    if (pDiagram == nullptr || m_nPosition < WallFloor || m_nPosition >= WallCount)
        return FALSE;
    // Floor, side walls, back and front walls each have a format and a theme group.
    const int kind = m_nPosition == WallFloor ? 0 : (m_nPosition == WallLeft || m_nPosition == WallRight) ? 1 : 2;
    ZUVIChartWallFormat& format = pDiagram->m_wallFormats[kind];
    CZUVIChartThemeColors& theme = m_pChart->GetThemeSet().GetColors();
    // The columns must stay in the order of the face groups below, since one index serves both
    // this table and the format's own fills.
    CZUVIBrush* const themeFills[3][4] = {{&theme.Wall0Fill, &theme.Wall0Darker, &theme.Wall0Light, &theme.Wall0Dark},
                                          {&theme.Wall1Fill, &theme.Wall1Darker, &theme.Wall1Light, &theme.Wall1Dark},
                                          {&theme.Wall2Fill, &theme.Wall2Darker, &theme.Wall2Light, &theme.Wall2Dark}};
    // Face groups: 0 the main faces (back and front), 1 top, 2 bottom, 3 left and right.
    const int face = side == CZUVIChartSide3D::SideTop                                             ? 1
                     : side == CZUVIChartSide3D::SideBottom                                        ? 2
                     : (side == CZUVIChartSide3D::SideLeft || side == CZUVIChartSide3D::SideRight) ? 3
                                                                                                   : 0;
    CZUVIBrush* const ownFills[4] = {&format.m_brMain, &format.m_brTop, &format.m_brBottom, &format.m_brSides};
    // The pointers lead into the diagram's format or the theme, not to copies, and the sides hold
    // on to them until their brushes are reset.
    pFill = ownFills[face]->IsEmpty() ? themeFills[kind][face] : ownFills[face];
    pLine = format.m_line.m_brLine.IsEmpty() ? &theme.AxisLineMajor : &format.m_line.m_brLine;
    width = format.m_line.GetScaledWidth();
    return TRUE;
}

// Finds the edge through the side that SetupWallAxes marked for the axis, so it fails before that
// has run or when no side was marked. On failure from and to are left as they were.
BOOL CZUVIChartShape3DWall::GetAxisEdge(int axisId, CZUVIPoint& from, CZUVIPoint& to) const
{
    const CZUVIChartAxis* pAxis = m_pChart != nullptr ? m_pChart->GetChartAxis(axisId) : nullptr;
    if (pAxis == nullptr)
        return FALSE;
    const auto carrier = std::find_if(m_arSides.begin(), m_arSides.end(),
                                      [axisId](const CZUVIChartSide3D& side) { return side.m_nTickAxisId == axisId; });
    if (carrier == m_arSides.end())
        return FALSE;
    CZUVIPointsArray points;
    GetSidePoints(points, carrier->m_nIndex, PointsModel);
    // Of the side's edges along the axis, the one farthest from the axis' own line: the slab's
    // outer edge.
    const CZUVIPoint& base = pAxis->GetModelStart();
    const double own = pAxis->GetOwnCoordinate(base);
    constexpr double kSameCoordinate = 1e-9;
    double farthest = -1.;
    for (int i = 0; i < points.GetSize(); ++i)
    {
        CZUVIPoint a = points[i], b = points[(i + 1) % points.GetSize()];
        CZUVIPoint aOnLine = a, bOnLine = b;
        // Giving both ends the same coordinate along the axis leaves only their offset from it. An
        // edge that runs along the axis then shrinks to one point, while one running across keeps
        // two distinct ends.
        pAxis->SetOwnCoordinate(aOnLine, own);
        pAxis->SetOwnCoordinate(bOnLine, own);
        const BOOL along = std::abs(aOnLine.x - bOnLine.x) < kSameCoordinate &&
                           std::abs(aOnLine.y - bOnLine.y) < kSameCoordinate &&
                           std::abs(aOnLine.z - bOnLine.z) < kSameCoordinate;
        // With an X axis starting at (-1, -1, 0), an edge along x at y = -1.04 and z = 0 is .04
        // away and replaces one at y = -1, which is 0 away. Since farthest starts at -1, even an
        // edge on the line itself can be taken.
        const double distance = std::hypot(aOnLine.x - base.x, aOnLine.y - base.y, aOnLine.z - base.z);
        if (!along || distance <= farthest)
            continue;
        farthest = distance;
        // The edge is returned in rising order along the axis, however the side winds.
        if (pAxis->GetOwnCoordinate(a) > pAxis->GetOwnCoordinate(b))
            std::swap(a, b);
        from = a;
        to = b;
    }
    // Joined walls reach below the floor's top; a vertical axis starts at the box.
    if (farthest >= 0. && pAxis->IsVertical() && from.y < -1.)
        from.y = -1.;
    return farthest >= 0.;
}

// The slabs lie outside the box of -1 to 1, with their inner faces on its boundary. The result
// depends on the rotation through IsWallVisible and on the depth ratio, so walls must be rebuilt
// when either changes.
void CZUVIChartShape3DWall::BuildWall(const CZUVIChartDiagram3D& diagram, int position, double t)
{
    const BOOL join = s_bJoinWalls;
    CZUVIPoint p0, p1, p2, p3;
    double centre = 0., depth = 2.;
    const double sideBottom = join ? -1. - t : -1.;
    switch (position)
    {
    case WallFloor:
        p0 = {-1., -1.}, p1 = {1., -1.}, p2 = {-1., -1. - t}, p3 = {1., -1. - t};
        break;
    case WallLeft:
        p0 = {-1. - t, 1.}, p1 = {-1., 1.}, p2 = {-1. - t, sideBottom}, p3 = {-1., sideBottom};
        break;
    case WallRight:
        p0 = {1., 1.}, p1 = {1. + t, 1.}, p2 = {1., sideBottom}, p3 = {1. + t, sideBottom};
        break;
    case WallBack:
    case WallFront:
    {
        // Joined, the back or front wall reaches out over the thickness of a side wall that is
        // shown, closing the corner between them; beside a hidden wall it ends at the box. With t
        // = .04 and the left wall visible, it starts at -1.04.
        const double left = join && diagram.IsWallVisible(WallLeft) ? -1. - t : -1.;
        const double right = join && diagram.IsWallVisible(WallRight) ? 1. + t : 1.;
        const double bottom = join ? -1. - t : -1.;
        p0 = {left, 1.}, p1 = {right, 1.}, p2 = {left, bottom}, p3 = {right, bottom};
        // For t = .04 the back wall is centred at 1.02 and runs from z = 1 to 1.04; a depth ratio
        // of .1 then brings this to .1 and .104.
        centre = position == WallBack ? 1. + t / 2. : -1. - t / 2.;
        depth = t;
        break;
    }
    default:
        break;
    }
    // BuildCube reads these members, so they must be set first; walls are plain slabs without
    // insets.
    m_bVertical = TRUE;
    m_dblInset1 = m_dblInset2 = 0.;
    BuildCube(p0, p1, p2, p3, centre, depth);
    for (CZUVIChartSide3D& side : m_arSides)
        side.m_bWallSide = TRUE;
    // Walls pass p0 above p2 in the y-up model, the other way round from BuildCubeFromLine, so
    // their corners wind backwards until they are exchanged. Without this the facing of each wall
    // side would be inverted.
    ReverseWinding(TRUE);
    m_nPosition = position;
    ScaleDepth(diagram.GetDepthRatio());
}
