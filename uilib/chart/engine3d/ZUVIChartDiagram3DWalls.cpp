// The 3-D view's drawing half: the begin and end of a 3-D pass, the walls as slabs or planes and
// their edges, and the projection of solids.
#include "uilib/chart/engine3d/ZUVIChartDiagram3D.h"

#include "uilib/chart/axes/ZUVIChartAxis.h"
#include "uilib/chart/model/ZUVIChartThemeColors.h"
#include "uilib/chart/model/ZUVIChartVisualObject.h"
#include "uilib/chart/engine3d/ZUVIEngine3D.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace
{
// An edge closer than this to an axis line is the axis' to draw.
constexpr double kAxisEdgeTolerance = .5;
// The primary axes whose lines the wall edges leave alone: Y, X and the depth axis.
constexpr int kEdgeAxisKeys[] = {0, 2, 4};

// The distance in the x-y plane alone; z plays no part. The parameter t is clamped to the segment,
// so a point past an end is measured to that end: for a (0, 0), b (10, 0) and the point (13, 4), t
// is 1.3, becomes 1, and the result is hypot(3, 4) = 5. A segment of no length takes t = 0 and
// measures to a.
double DistanceToSegment(const CZUVIPoint& pt, const CZUVIPoint& a, const CZUVIPoint& b)
{
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double lengthSquared = dx * dx + dy * dy;
    double t = lengthSquared > 0. ? ((pt.x - a.x) * dx + (pt.y - a.y) * dy) / lengthSquared : 0.;
    t = t < 0. ? 0. : t > 1. ? 1. : t;
    return std::hypot(pt.x - (a.x + t * dx), pt.y - (a.y + t * dy));
}

// The face of each wall that looks into the box.
constexpr int kInnerFace[CZUVIChartShape3DWall::WallCount] = {CZUVIChartSide3D::SideTop, CZUVIChartSide3D::SideRight,
                                                              CZUVIChartSide3D::SideFront, CZUVIChartSide3D::SideLeft,
                                                              CZUVIChartSide3D::SideBack};
// The face of each wall across the slab from the one above.
constexpr int kOuterFace[CZUVIChartShape3DWall::WallCount] = {CZUVIChartSide3D::SideBottom, CZUVIChartSide3D::SideLeft,
                                                              CZUVIChartSide3D::SideBack, CZUVIChartSide3D::SideRight,
                                                              CZUVIChartSide3D::SideFront};

// Whether the model point lies on the side's face (within its bounds).
bool FaceHolds(const CZUVIChartShape3D& shape, int side, const CZUVIPoint& pt)
{
    // The corners went through sums such as -1 - t, so an exact comparison could miss a point that
    // lies on the face.
    constexpr double kOnFace = 1e-9;
    CZUVIPointsArray points;
    shape.GetSidePoints(points, side, CZUVIChartShape3D::PointsModel);
    // The test is against the bounds of the corners along each coordinate, which equals the face
    // itself only because wall sides are parallel to the model's axes. A side that gives no points
    // keeps low at DBL_MAX and high at -DBL_MAX, so nothing lies on it.
    const auto within = [&](double CZUVIPoint::*coordinate)
    {
        double low = DBL_MAX, high = -DBL_MAX;
        for (int i = 0; i < points.GetSize(); ++i)
            low = std::min(low, points[i].*coordinate), high = std::max(high, points[i].*coordinate);
        return pt.*coordinate >= low - kOnFace && pt.*coordinate <= high + kOnFace;
    };
    return within(&CZUVIPoint::x) && within(&CZUVIPoint::y) && within(&CZUVIPoint::z);
}
}  // namespace

// The engine is bound to the manager before the chart hears of the pass, so the chart's handler
// finds it ready to draw. Callers must expect null and then skip their 3-D drawing.
CZUVIEngine3D* CZUVIChartDiagram3D::BeginDraw3D(CZUVIGraphicsManager* pGM)
{
    if (m_pEngine == nullptr)
        return nullptr;
    m_pEngine->BeginDraw(pGM);
    if (m_pChart != nullptr)
        m_pChart->OnAfterBegin3DDraw(pGM);
    return m_pEngine;
}

void CZUVIChartDiagram3D::EndDraw3D(const CZUVIRect& rect, CZUVIGraphicsManager* pGM)
{
    if (m_pEngine == nullptr)
        return;
    // The mirror of BeginDraw3D: the chart is told while the engine can still take drawing for
    // this pass, and only then does the engine finish.
    if (m_pChart != nullptr)
        m_pChart->OnBeforeEnd3DDraw(pGM, 0);
    m_pEngine->EndDraw(rect, pGM);
}

BOOL CZUVIChartDiagram3D::IsWallVisible(int position) const
{
    if (position == CZUVIChartShape3DWall::WallFloor)
        return TRUE;
    const double angle = GetXRotation();
    // Each quarter turn brings another pair of side walls behind the box, and a boundary belongs
    // to the quarter it opens. An angle of 100 gives quadrant 1 and shows walls 4 and 1; exactly
    // 90 does the same, while 89 still shows 1 and 2.
    const int quadrant = angle < 90. ? 0 : angle < 180. ? 1 : angle < 270. ? 2 : 3;
    static constexpr int visible[4][2] = {{1, 2}, {4, 1}, {3, 4}, {2, 3}};
    return visible[quadrant][0] == position || visible[quadrant][1] == position;
}

void CZUVIChartDiagram3D::GetWallMaskBits(int position, int& fillBit, int& outlineBit) const
{
    // Both bits stay 0 for a wall that is not visible, so a mask test against them fails whatever
    // the flags are.
    fillBit = outlineBit = 0;
    if (position == CZUVIChartShape3DWall::WallFloor)
    {
        fillBit = WallFloorFill, outlineBit = WallFloorOutline;
        return;
    }
    if (!IsWallVisible(position))
        return;
    // Of the two visible walls, the one nearer the front on the turn carries the side bits.
    const double angle = GetXRotation();
    // The quadrants must be cut as in IsWallVisible, since firstVisible picks one wall out of its
    // pair. The bits follow the turn, not the wall: at 100 degrees wall 4 answers to the side bits
    // and wall 1 to the back bits, although their formats still go by position.
    const int quadrant = angle < 90. ? 0 : angle < 180. ? 1 : angle < 270. ? 2 : 3;
    static constexpr int firstVisible[4] = {1, 4, 3, 2};
    const BOOL first = firstVisible[quadrant] == position;
    fillBit = first ? WallSideFill : WallBackFill;
    outlineBit = first ? WallSideOutline : WallBackOutline;
}

CZUVIPoint CZUVIChartDiagram3D::RotatePoint(const CZUVIPoint& model) const
{
    // Height and depth are scaled before the rotation, since afterwards x, y and z are mixed and
    // could no longer be stretched separately.
    return m_mxRotation.Transform(CZUVIPoint(model.x, model.y * m_dblHeightRatio, model.z * GetDepthScale()));
}

void CZUVIChartDiagram3D::ProjectShape(CZUVIChartShape3D& shape) const
{
    const CZUVIPointsArray& model = shape.GetModelPoints();
    CZUVIPointsArray screen, rotated;
    screen.SetSize(model.GetSize());
    rotated.SetSize(model.GetSize());
    for (int i = 0; i < model.GetSize(); ++i)
    {
        screen[i] = ProjectPoint(model[i]);
        rotated[i] = RotatePoint(model[i]);
    }
    // Both sets must be stored before CalcSides, which takes planes, depths and facing from the
    // rotated points and the normals and bounds from the screen points.
    shape.SetScreenPoints(screen);
    shape.SetRotatedPoints(rotated);
    shape.CalcSides(*this);
}

void CZUVIChartDiagram3D::InitWalls()
{
    // Hidden walls are built and projected as well; m_bVisible is what keeps them out of drawing.
    // SetupWallAxes relies on the visibility, model corners and facing set here, so it has to run
    // after this for the same rotation.
    for (int position = 0; position < CZUVIChartShape3DWall::WallCount; ++position)
    {
        CZUVIChartShape3DWall& wall = m_walls[position];
        wall.m_pChart = m_pChart;
        wall.BuildWall(*this, position, m_dblWallThickness);
        wall.m_bVisible = IsWallVisible(position);
        ProjectShape(wall);
    }
}

void CZUVIChartDiagram3D::CollectWallSides(std::vector<CZUVIChartSide3D*>& back, std::vector<CZUVIChartSide3D*>& front)
{
    // A side that carries an axis' ticks is drawn whichever way it faces: unfilled when it faces
    // away, its outline and ticks still show where the axis runs.
    for (CZUVIChartShape3DWall& wall : m_walls)
    {
        // A hidden wall ends the loop at once and adds to neither list. The pointers refer to
        // sides inside m_walls, so the lists own nothing.
        for (int index = 0; index < wall.GetSideCount() && wall.m_bVisible; ++index)
        {
            CZUVIChartSide3D& side = wall.GetSide(index);
            (side.m_bFrontFacing || side.m_nTickAxisId >= 0 ? front : back).push_back(&side);
        }
    }
}

// Needs a chart: the theme is read even when the format has a fill of its own. The kinds are 0 for
// the floor, 1 for walls 1 and 3, and 2 for walls 2 and 4.
CZUVIBrush& CZUVIChartDiagram3D::GetWallPlaneFill(int kind)
{
    CZUVIChartThemeColors& theme = m_pChart->GetThemeSet().GetColors();
    CZUVIBrush* const themeFills[3] = {&theme.Wall0Fill, &theme.Wall1Fill, &theme.Wall2Fill};
    CZUVIBrush& own = m_wallFormats[kind].m_brMain;
    return own.IsEmpty() ? *themeFills[kind] : own;
}

void CZUVIChartDiagram3D::DrawWallPlanes()
{
    if (m_pChart == nullptr || m_pEngine == nullptr)
        return;
    CZUVIBrush empty;
    for (int position = 0; position < CZUVIChartShape3DWall::WallCount; ++position)
    {
        const CZUVIChartShape3DWall& wall = m_walls[position];
        int fillBit = 0, outlineBit = 0;
        GetWallMaskBits(position, fillBit, outlineBit);
        // With both of its bits off a wall is passed over entirely, stripes and grid lines
        // included; with only the fill bit off these are still drawn.
        if (!wall.m_bVisible || (m_nWallMask & (fillBit | outlineBit)) == 0)
            continue;
        const int kind = position == 0 ? 0 : (position == 1 || position == 3) ? 1 : 2;
        CZUVIPointsArray points;
        wall.GetSidePoints(points, kInnerFace[position], CZUVIChartShape3D::PointsScreen);
        if (points.GetSize() != 4)
            continue;
        // A floor seen edge on is left unfilled where the engine paints by order alone.
        const BOOL floorShows = position != 0 || m_dblYRotation > 0. || !m_pEngine->NeedsSorting();
        const CZUVIChartSide3D& face = wall.GetSide(kInnerFace[position]);
        if ((m_nWallMask & fillBit) != 0 && floorShows)
        {
            // The normal has to reach the engine before the quadrangle it lights. The outline
            // brush is empty here because DrawEdges draws the outline later, over the fill,
            // stripes and grid lines.
            ApplyNormal(*m_pEngine, face.m_normal);
            m_pEngine->DrawQuadrangle(points[0], points[1], points[2], points[3], GetWallPlaneFill(kind), empty, 1.);
        }
        // Stripes and grid lines lie on a shown wall whether or not it is filled.
        if (floorShows)
            DrawWallAxes(face, FALSE, TRUE);
        ZUVIChartFormatLine& line = m_wallFormats[kind].m_line;
        if ((m_nWallMask & outlineBit) != 0)
            DrawEdges(points,
                      line.m_brLine.IsEmpty() ? m_pChart->GetThemeSet().GetColors().AxisLineMajor : line.m_brLine,
                      line.GetScaledWidth());
    }
}

void CZUVIChartDiagram3D::SetupWallAxes()
{
    // The marks of the former layout go first; otherwise a side could keep an axis that has moved
    // to another edge, and the grid slots would look taken.
    for (CZUVIChartShape3DWall& wall : m_walls)
        wall.ResetWallAxes();
    if (m_pChart == nullptr)
        return;
    for (const int id : kEdgeAxisKeys)
    {
        const CZUVIChartAxis* pAxis = m_pChart->GetChartAxis(id);
        if (pAxis == nullptr)
            continue;
        CZUVIChartSide3D* pTickSide = pAxis->IsAxisVisible() ? FindTickSide(id) : nullptr;
        if (pTickSide != nullptr)
            pTickSide->m_nTickAxisId = id;
        // An axis may lay its grid on two walls, and a face takes two axes at most: the first
        // comer gets slot 0, the next slot 1, and a further one is skipped. The flag beside the
        // slot records which of the axis' two walls this is, for the later drawing calls.
        for (const int which : {1, 2})
        {
            const int position = pAxis->GetGridWall(which);
            if (position < 0)
                continue;
            CZUVIChartSide3D& face = m_walls[position].GetSide(kInnerFace[position]);
            const int slot = face.m_nGridAxisIds[0] < 0 ? 0 : 1;
            if (face.m_nGridAxisIds[slot] >= 0)
                continue;
            face.m_nGridAxisIds[slot] = id;
            face.m_bGridFirstWall[slot] = which == 1;
        }
    }
}

// A side qualifies when both model ends of the axis' edge lie on it. The first one facing the
// viewer wins at once; failing that, the first match facing away is returned, which
// CollectWallSides still puts in the front list. Null when no edge carries the axis or no visible
// wall touches it.
CZUVIChartSide3D* CZUVIChartDiagram3D::FindTickSide(int axisId)
{
    CZUVIPoint start, end;
    if (!GetAxisEndPoints(axisId, start, end))
        return nullptr;
    CZUVIChartSide3D* pFound = nullptr;
    for (int position = 0; position < CZUVIChartShape3DWall::WallCount; ++position)
    {
        CZUVIChartShape3DWall& wall = m_walls[position];
        if (!wall.m_bVisible)
            continue;
        for (int index = 0; index < wall.GetSideCount(); ++index)
        {
            // The faces across the slab hold no edge of its thickness.
            if (index == kInnerFace[position] || index == kOuterFace[position])
                continue;
            if (!FaceHolds(wall, index, start) || !FaceHolds(wall, index, end))
                continue;
            CZUVIChartSide3D& side = wall.GetSide(index);
            if (side.m_bFrontFacing)
                return &side;
            if (pFound == nullptr)
                pFound = &side;
        }
    }
    return pFound;
}

BOOL CZUVIChartDiagram3D::HasTickSide(int axisId) const
{
    // Reads the marks left by SetupWallAxes, so the answer is only as fresh as its last run.
    for (const CZUVIChartShape3DWall& wall : m_walls)
    {
        for (int index = 0; index < wall.GetSideCount(); ++index)
        {
            if (wall.m_bVisible && wall.GetSide(index).m_nTickAxisId == axisId)
                return TRUE;
        }
    }
    return FALSE;
}

void CZUVIChartDiagram3D::DrawWallAxes(const CZUVIChartSide3D& side, BOOL ticks, BOOL onFace) const
{
    if (m_pChart == nullptr || m_pEngine == nullptr)
        return;
    CZUVIChartAxis* pTicks = ticks && side.m_nTickAxisId >= 0 ? m_pChart->GetChartAxis(side.m_nTickAxisId) : nullptr;
    if (pTicks != nullptr)
        pTicks->OnDrawWallTickMarks(m_pEngine, side);
    if (!onFace)
        return;
    CZUVIChartAxis* pGrid[2] = {};
    // Stripes of both axes are laid before the grid lines of either. Finishing one axis at a time
    // would let the second one's stripes cover the first one's lines.
    for (int slot = 0; slot < 2; ++slot)
        pGrid[slot] = side.m_nGridAxisIds[slot] >= 0 ? m_pChart->GetChartAxis(side.m_nGridAxisIds[slot]) : nullptr;
    for (int slot = 0; slot < 2; ++slot)
    {
        if (pGrid[slot] != nullptr)
            pGrid[slot]->OnFillWallInterlace(m_pEngine, side.m_bGridFirstWall[slot]);
    }
    for (int slot = 0; slot < 2; ++slot)
    {
        if (pGrid[slot] != nullptr)
            pGrid[slot]->OnDrawWallGridLines(m_pEngine, side.m_bGridFirstWall[slot]);
    }
}

void CZUVIChartDiagram3D::ApplyNormal(CZUVIEngine3D& engine, const CZUVIPoint& normal) const
{
    if (m_bLighting)
        engine.SetNormal(normal.x, normal.y, normal.z);
}

// The mask is read as each wall is drawn, so no wall has to be rebuilt for it; without the redraw
// it shows at the next paint.
void CZUVIChartDiagram3D::SetWallFlags(int flags, BOOL redraw)
{
    m_nWallMask = flags;
    if (redraw && m_pChart != nullptr)
        m_pChart->SetDirty(TRUE, TRUE);
}

void CZUVIChartDiagram3D::DrawEdges(const CZUVIPointsArray& points, CZUVIBrush& brush, double width) const
{
    if (m_pEngine == nullptr || points.GetSize() < 2)
        return;
    // The axis lines are projected once here rather than again for each edge.
    std::vector<std::pair<CZUVIPoint, CZUVIPoint>> axisLines;
    for (const int key : kEdgeAxisKeys)
    {
        const CZUVIChartAxis* pAxis = m_pChart != nullptr ? m_pChart->GetChartAxis(key) : nullptr;
        CZUVIPoint start, end;
        if (pAxis != nullptr && pAxis->IsAxisVisible() && GetAxisLine(key, start, end))
            axisLines.emplace_back(start, end);
    }
    for (int i = 0; i < points.GetSize(); ++i)
    {
        const CZUVIPoint& from = points[i];
        // The modulo closes the outline: with four points the last edge runs from point 3 back to
        // point 0.
        const CZUVIPoint& to = points[(i + 1) % points.GetSize()];
        BOOL onAxis = FALSE;
        // Both ends must lie near the same axis line. An edge that merely starts at an axis, or
        // runs from one axis to another, is still drawn.
        for (const auto& [start, end] : axisLines)
            onAxis = onAxis || (DistanceToSegment(from, start, end) <= kAxisEdgeTolerance &&
                                DistanceToSegment(to, start, end) <= kAxisEdgeTolerance);
        if (!onAxis)
            m_pEngine->DrawLine(from, to, brush, width);
    }
}
