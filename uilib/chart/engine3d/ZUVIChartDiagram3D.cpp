/*
 * Turns the box of a 3-D chart into screen geometry: its eight corners are rotated with
 * perspective, bounded, centred and scaled into the diagram's rectangle. The setters for rotation,
 * depth and engine store clamped values and raise m_bRecalc; AdjustLayout then does the work, and
 * until it runs the bounds, view centre and projected corners are those of the last layout. The
 * edge table says which box edge carries which axis at the current turn, and the axes read their
 * ends, wall corners and projections back from here. Mouse dragging feeds the same rotation
 * setter.
 */
#include "uilib/chart/engine3d/ZUVIChartDiagram3D.h"

#include "uilib/chart/model/ZUVIChartVisualObject.h"
#include "uilib/chart/engine3d/ZUVIEngine3D.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/graphics/types/ZUVIGraphicsMath.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace
{
constexpr double kViewPi = 3.14159265358979323846;
// Depths closer than this are the same depth.
constexpr double kDepthChange = 4.44e-16;

// The box's corners before the depth ratio.
constexpr double kCorners[8][3] = {{1, 1, 1},   {1, -1, 1},   {-1, -1, 1}, {-1, 1, 1},
                                   {-1, 1, -1}, {-1, -1, -1}, {1, -1, -1}, {1, 1, -1}};
}  // namespace

CZUVIChartDiagram3D::CZUVIChartDiagram3D()
{
    // The engine has to exist before the edges are keyed, because UpdateEdgeKeys asks it whether
    // it needs sorting. Keying is forced here since an angle that equals the stored key would
    // otherwise leave the table without axes.
    m_pEngine = CZUVIEngine3D::CreateEngine(CZUVIEngine3D::EngineSoftware, FALSE);
    ResetEdges();
    UpdateEdgeKeys(TRUE);
    ResetCorners();
    SetRotation(15., 15., .5);
}

CZUVIChartDiagram3D::~CZUVIChartDiagram3D()
{
    DestroyEngine();
}

// The diagram owns its engine. The pointer is cleared so that a second call deletes nothing and
// the null checks elsewhere hold.
void CZUVIChartDiagram3D::DestroyEngine()
{
    delete m_pEngine;
    m_pEngine = nullptr;
}

void CZUVIChartDiagram3D::SetEngineType(int kind)
{
    const BOOL windowMode = CZUVIEngine3D::IsOpenGLWindowMode();
    // The same kind is still replaced when the window mode has changed since the engine was
    // created.
    if (m_pEngine != nullptr && m_pEngine->GetEngineType() == kind && m_pEngine->IsWindowMode() == windowMode)
        return;
    // The new engine draws at once into the viewport of the last layout; the next paint lays the
    // box out again for it.
    const CZUVIRect viewport = m_pEngine != nullptr ? m_pEngine->GetViewport() : CZUVIRect();
    DestroyEngine();
    m_pEngine = CZUVIEngine3D::CreateEngine(kind, windowMode);
    if (!viewport.IsRectEmpty())
        m_pEngine->SetViewport(viewport, m_dblMinZ, m_dblMaxZ);
    // Forced although the angle is unchanged: whether the axes may stay on fixed edges depends on
    // the engine's need for sorting.
    UpdateEdgeKeys(TRUE);
    m_bRecalc = TRUE;
    if (m_pChart != nullptr)
        m_pChart->SetDirty(TRUE, FALSE);
}

void CZUVIChartDiagram3D::ResetEdges()
{
    // Each row holds the two corner indices of an edge, then the two edges whose first corners
    // lead across the walls its axis draws grid lines on; -1 means none. The carrying axis starts
    // as -1 and is filled in by UpdateEdgeKeys.
    static constexpr int edges[12][4] = {{1, 0, -1, -1}, {1, 2, 7, 9},   {2, 3, 5, 10},  {3, 0, -1, -1},
                                         {4, 3, -1, -1}, {5, 4, 2, 0},   {5, 2, 8, 11},  {5, 6, 1, 3},
                                         {6, 1, 6, 4},   {4, 7, -1, -1}, {6, 7, -1, -1}, {0, 7, -1, -1}};
    for (int i = 0; i < 12; ++i)
        m_arEdges[i] = CZUVIChartEdge3D{edges[i][0], edges[i][1], -1, edges[i][2], edges[i][3]};
}

// The depth ratio shrinks z alone: at a ratio of .25 the corners lie at z = .25 and -.25, while x
// and y stay at 1 and -1.
void CZUVIChartDiagram3D::ResetCorners()
{
    m_arCorners.SetSize(8);
    for (int i = 0; i < 8; ++i)
        m_arCorners[i] = CZUVIPoint(kCorners[i][0], kCorners[i][1], kCorners[i][2] * m_dblDepthRatio);
}

// The horizontal angle is stored 90 degrees ahead of the one given, so 15 is kept as 105, and
// GetXRotation takes the 90 off again. The vertical angle stops at 90 either way and the
// perspective stays within 0 to 1. If one argument is not finite, the whole call is ignored.
void CZUVIChartDiagram3D::SetRotation(double xRotation, double yRotation, double perspective)
{
    if (!std::isfinite(xRotation) || !std::isfinite(yRotation) || !std::isfinite(perspective))
        return;
    m_dblXRotation = NormalizeDegrees(xRotation + 90.);
    m_dblYRotation = std::clamp(yRotation, -90., 90.);
    m_dblPerspective = std::clamp(perspective, 0., 1.);
    m_bRecalc = TRUE;
    if (m_pChart != nullptr)
        m_pChart->SetDirty(TRUE, FALSE);
    UpdateEdgeKeys();
}

double CZUVIChartDiagram3D::GetXRotation() const
{
    return NormalizeDegrees(m_dblXRotation - 90.);
}

void CZUVIChartDiagram3D::SetDepthRatio(double ratio)
{
    if (!std::isfinite(ratio))
        return;
    // Set even when the ratio changes nothing: from here on FitDepth leaves the depth alone.
    m_bDepthGiven = TRUE;
    if (ApplyDepth(ratio) && m_pChart != nullptr)
        m_pChart->SetDirty(TRUE, FALSE);
}

// Clamps to .01 to 1 and returns TRUE only when the depth really changed, which callers use to
// decide on a new layout. It does not lay out by itself; the corners are new but their projections
// are old until LayoutBox runs.
BOOL CZUVIChartDiagram3D::ApplyDepth(double ratio)
{
    if (!std::isfinite(ratio))
        return FALSE;
    const double depth = std::clamp(ratio, .01, 1.);
    if (std::abs(depth - m_dblDepthRatio) <= kDepthChange)
        return FALSE;
    m_dblDepthRatio = depth;
    ResetCorners();
    m_bRecalc = TRUE;
    return TRUE;
}

// The first ratio offered wins while m_bDepthFitted stays set, even if it equals the present
// depth. TRUE tells the caller that the box was laid out again, so positions projected earlier are
// stale.
BOOL CZUVIChartDiagram3D::FitDepth(CZUVIGraphicsManager* pGM, double ratio)
{
    if (m_bDepthGiven || m_bDepthFitted)
        return FALSE;
    m_bDepthFitted = TRUE;
    return LayOutAtDepth(pGM, ratio);
}

BOOL CZUVIChartDiagram3D::LayOutAtDepth(CZUVIGraphicsManager* pGM, double ratio)
{
    if (!ApplyDepth(ratio))
        return FALSE;
    // Uses the rectangle of the last AdjustLayout, so the box changes depth in the middle of a
    // pass without the caller knowing the rectangle.
    AdjustLayout(pGM, m_rectLayout);
    return TRUE;
}

// One row when the depth axis is unused, otherwise one row per visible series: three series with
// rows of .2 need .6. The result may exceed 1; ApplyDepth clamps it.
double CZUVIChartDiagram3D::DepthOfRows(double rowDepth) const
{
    if (m_pChart == nullptr || m_pChart->IsDepthAxisUnused())
        return rowDepth;
    return rowDepth * m_pChart->GetVisibleSeriesCount();
}

// A stored scale of 0 means not set, and the chart's category then decides. The scale stretches z
// during projection and leaves the model corners as they are.
double CZUVIChartDiagram3D::GetDepthScale() const
{
    if (m_dblDepthScale != 0.)
        return m_dblDepthScale;
    return m_pChart != nullptr && m_pChart->GetCategory() == 24 ? 2. : 1.;
}

void CZUVIChartDiagram3D::UpdateEdgeKeys(BOOL force)
{
    // A depth-buffered engine drawing flat walls may keep the axes on the edges of one turn.
    const BOOL fixed = m_bFixedEdgeAngle && m_pEngine != nullptr && !m_pEngine->NeedsSorting() && !m_bWallsAsShapes;
    const double x = fixed ? 10. : NormalizeDegrees(m_dblXRotation - 90.);
    if (x == m_dblEdgeKeyAngle && !force)
        return;
    // The table is rebuilt first because the branches below overwrite neighbours and swap ends;
    // leftovers of an earlier quarter turn would send grid lines to the wrong walls.
    ResetEdges();
    m_dblEdgeKeyAngle = x;
    // Key a goes to an upright edge, b to a floor edge along x and depth to a floor edge along z.
    // The quarter the view is turned to picks which of the parallel edges is used.
    const int a = m_bXAxisHorizontal ? 0 : 2;
    const int b = m_bXAxisHorizontal ? 2 : 0;
    constexpr int depth = 4;
    if (x < 90.)
    {
        m_arEdges[5].axisKey = a;
        m_arEdges[7].axisKey = b;
        m_arEdges[8].axisKey = depth;
        m_arEdges[5].related1 = 2;
    }
    else if (x < 180.)
    {
        m_arEdges[2].axisKey = a;
        m_arEdges[1].axisKey = b;
        m_arEdges[8].axisKey = depth;
        m_arEdges[2].related1 = 5;
        // Edge 1 is listed from x = 1 to x = -1. Swapping its ends makes the axis start at x = -1,
        // as it does on edge 7 in the other quarters.
        m_arEdges[1].first = 2;
        m_arEdges[1].second = 1;
    }
    else if (x < 270.)
    {
        m_arEdges[5].axisKey = a;
        m_arEdges[1].axisKey = b;
        m_arEdges[6].axisKey = depth;
        // The upright axis stays on edge 5 as in the first quarter, but its grid now crosses the z
        // = -1 wall first: edge 10 starts at corner 6, (1, -1, -1), and edge 0 then leads to
        // corner 1, (1, -1, 1).
        m_arEdges[5].related1 = 10;
        m_arEdges[1].first = 2;
        m_arEdges[1].second = 1;
    }
    else
    {
        m_arEdges[2].axisKey = a;
        m_arEdges[7].axisKey = b;
        m_arEdges[6].axisKey = depth;
        m_arEdges[2].related1 = 0;
    }
}

void CZUVIChartDiagram3D::UpdateRotationMatrix()
{
    const double h = DegreesToRadians(m_dblXRotation);
    const double v = DegreesToRadians(m_dblYRotation);
    CZUVIMatrix rotation = CZUVIMatrix::RotationY(h) * CZUVIMatrix::RotationZ(v) *
                           CZUVIMatrix::RotationY(DegreesToRadians(m_dblThirdRotation));
    // A perspective of .5 gives about .139, and a depth scale of 2 halves that, so a stretched box
    // is not distorted more strongly. At 0 the fourth-column entries below vanish and the matrix
    // only rotates.
    double p = m_dblPerspective / 3.6;
    const double depthScale = GetDepthScale();
    if (depthScale > 1.)
        p /= depthScale;
    rotation.m[0][3] = std::cos(h) * p;
    rotation.m[1][3] = -std::sin(v) * p;
    rotation.m[2][3] = std::cos(h - kViewPi / 2.) * std::cos(v) * p;
    m_mxRotation = rotation;
    // Copied after the perspective entries are set, so that the inverse undoes them too.
    m_mxRotationInverse = rotation;
    m_mxRotationInverse.Invert();
}

// Needs the diagram rectangle and the rotated bounds of LayoutBox. If either is empty, both
// matrices stay the identity, so they still undo each other.
void CZUVIChartDiagram3D::UpdateProjection()
{
    m_mxProjection.SetIdentity();
    m_mxProjectionInverse.SetIdentity();
    const double viewWidth = m_dblMaxX - m_dblMinX, viewHeight = m_dblMaxY - m_dblMinY;
    const double viewDepth = m_dblMaxZ - m_dblMinZ;
    const double width = m_rectDiagram.Width(), height = m_rectDiagram.Height();
    if (viewWidth <= 0. || viewHeight <= 0. || width <= 0. || height <= 0.)
        return;
    const double h = height / viewHeight, w = width / viewWidth, d = std::min(h, w);
    // Without fixed proportions a wide rectangle may stretch x, but never past its width. For 400
    // by 200 and a view of 2 by 2, h is 100, w is 200 and d is 100, so y scales by 100 and x by
    // min(200, 400 * 100 / 200) = 200, times the zoom.
    m_mxProjection.m[0][0] = (m_bKeepProportions || height > width ? d : std::min(w, width * d / height)) * m_dblZoom;
    m_mxProjection.m[1][1] = d * m_dblZoom;
    // At zoom 1 the rotated depths, measured from the view centre, land between -1 and 1.
    m_mxProjection.m[2][2] = viewDepth > 0. ? 2. / viewDepth * m_dblZoom : m_dblZoom;
    m_mxProjectionInverse = m_mxProjection;
    m_mxProjectionInverse.Invert();
}

CZUVIPoint CZUVIChartDiagram3D::ProjectPoint(const CZUVIPoint& model) const
{
    return ProjectPointDepth(model, GetDepthScale());
}

// Height ratio and depth scale apply before the rotation, exactly as LayoutBox does for the
// corners; changing one without the other would let solids leave the box.
CZUVIPoint CZUVIChartDiagram3D::ProjectPointDepth(const CZUVIPoint& model, double depthScale) const
{
    return ToScreen(m_mxRotation.Transform(CZUVIPoint(model.x, model.y * m_dblHeightRatio, model.z * depthScale)));
}

CZUVIPoint CZUVIChartDiagram3D::ToScreen(const CZUVIPoint& rotated) const
{
    const CZUVIPoint offset(rotated.x - m_ptViewCentre.x, rotated.y - m_ptViewCentre.y, rotated.z - m_ptViewCentre.z);
    const CZUVIPoint scaled = m_mxProjection.Transform(offset);
    // Screen y grows downwards, hence the minus. z keeps the scaled depth and takes neither centre
    // nor scroll.
    return CZUVIPoint(m_ptScrollOffset.x + m_ptCentre.x + scaled.x, m_ptScrollOffset.y + m_ptCentre.y - scaled.y,
                      scaled.z);
}

// Undoes ToScreen only: the result is in rotated space, not in model coordinates.
CZUVIPoint CZUVIChartDiagram3D::FromScreen(const CZUVIPoint& screen) const
{
    const CZUVIPoint scaled(screen.x - (m_ptScrollOffset.x + m_ptCentre.x),
                            m_ptScrollOffset.y + m_ptCentre.y - screen.y, screen.z);
    const CZUVIPoint offset = InverseProject(scaled);
    return CZUVIPoint(offset.x + m_ptViewCentre.x, offset.y + m_ptViewCentre.y, offset.z + m_ptViewCentre.z);
}

CZUVIPoint CZUVIChartDiagram3D::InverseProject(const CZUVIPoint& pt) const
{
    return m_mxProjectionInverse.Transform(pt);
}

void CZUVIChartDiagram3D::SetZoom(double zoom)
{
    if (!std::isfinite(zoom))
        return;
    m_dblZoom = std::clamp(zoom, .1, 10.);
    // Zoom does not affect the rotated bounds, so the projection is refreshed without raising
    // m_bRecalc.
    UpdateProjection();
    if (m_pChart != nullptr)
        m_pChart->SetDirty(TRUE, FALSE);
}

void CZUVIChartDiagram3D::SetScrollOffset(const CZUVIPoint& offset)
{
    if (!std::isfinite(offset.x) || !std::isfinite(offset.y) || !std::isfinite(offset.z))
        return;
    m_ptScrollOffset = offset;
    if (m_pChart != nullptr)
        m_pChart->SetDirty(TRUE, FALSE);
}

void CZUVIChartDiagram3D::SetXAxisHorizontal(BOOL horizontal)
{
    // Compares truth values, since a BOOL may hold any nonzero number for TRUE.
    if (!m_bXAxisHorizontal == !horizontal)
        return;
    m_bXAxisHorizontal = horizontal;
    UpdateEdgeKeys(TRUE);
    if (m_pChart != nullptr)
        m_pChart->SetDirty(TRUE, FALSE);
}

// The box is laid out, the axes are measured on it, and a larger label margin causes a second
// round. Margins only grow and are kept between calls, so the box does not jump in size while it
// turns.
void CZUVIChartDiagram3D::AdjustLayout(CZUVIGraphicsManager* pGM, const CZUVIRect& rect)
{
    m_rectLayout = rect;
    LayoutBox(rect);
    // Labels beside the edges need room: the box shrinks once more when they need more than it
    // left them, never less.
    const CZUVISize margins = PlaceEdgeAxes(pGM, TRUE);
    if (margins.cx > m_sizeLabelMargins.cx || margins.cy > m_sizeLabelMargins.cy)
    {
        m_sizeLabelMargins =
            CZUVISize(std::max(margins.cx, m_sizeLabelMargins.cx), std::max(margins.cy, m_sizeLabelMargins.cy));
        m_bRecalc = TRUE;
        LayoutBox(rect);
        PlaceEdgeAxes(pGM, TRUE);
    }
    PlaceEdgeAxes(pGM, FALSE);
    SetupWallAxes();
}

void CZUVIChartDiagram3D::LayoutBox(const CZUVIRect& rect)
{
    // The margin comes off both sides: with a label margin of 30, a layout 400 wide leaves 340 for
    // the box.
    m_rectDiagram = CZUVIRect(rect.left + m_sizeLabelMargins.cx, rect.top + m_sizeLabelMargins.cy,
                              rect.right - m_sizeLabelMargins.cx, rect.bottom - m_sizeLabelMargins.cy);
    if (m_pChart != nullptr)
        m_pChart->SetDiagramRect(m_rectDiagram);
    m_ptCentre =
        CZUVIPoint((m_rectDiagram.left + m_rectDiagram.right) / 2., (m_rectDiagram.top + m_rectDiagram.bottom) / 2.);
    // Skipped when only the rectangle changed, because the bounds depend on rotation, perspective
    // and depth.
    if (m_bRecalc)
    {
        UpdateRotationMatrix();
        m_dblMinX = m_dblMinY = m_dblMinZ = DBL_MAX;
        m_dblMaxX = m_dblMaxY = m_dblMaxZ = -DBL_MAX;
        for (int i = 0; i < m_arCorners.GetSize(); ++i)
        {
            const CZUVIPoint& corner = m_arCorners[i];
            const CZUVIPoint pt =
                m_mxRotation.Transform(CZUVIPoint(corner.x, m_dblHeightRatio * corner.y, GetDepthScale() * corner.z));
            m_dblMinX = std::min(m_dblMinX, pt.x), m_dblMaxX = std::max(m_dblMaxX, pt.x);
            m_dblMinY = std::min(m_dblMinY, pt.y), m_dblMaxY = std::max(m_dblMaxY, pt.y);
            m_dblMinZ = std::min(m_dblMinZ, pt.z), m_dblMaxZ = std::max(m_dblMaxZ, pt.z);
        }
        m_bRecalc = FALSE;
        // Perspective makes the rotated box lopsided around the origin, so the middle of its
        // bounds is what gets centred on the screen.
        m_ptViewCentre =
            CZUVIPoint((m_dblMinX + m_dblMaxX) / 2., (m_dblMinY + m_dblMaxY) / 2., (m_dblMinZ + m_dblMaxZ) / 2.);
    }
    if (m_pEngine != nullptr && m_pChart != nullptr)
    {
        CZUVIRect viewport = m_pChart->GetPlotAreaRect();
        viewport.left += 1., viewport.right -= 1., viewport.top += 1.;
        m_pEngine->SetViewport(viewport, m_dblMinZ, m_dblMaxZ);
    }
    // Must follow the bounds and the rectangle and precede the corners' projection below, which
    // uses the new matrix.
    UpdateProjection();
    m_arProjected.RemoveAll();
    for (int i = 0; i < m_arCorners.GetSize(); ++i)
        m_arProjected.Add(ProjectPoint(m_arCorners[i]));
    InitWalls();
}

CZUVISize CZUVIChartDiagram3D::PlaceEdgeAxes(CZUVIGraphicsManager* pGM, BOOL measure)
{
    CZUVISize margins;
    if (m_pChart == nullptr)
        return margins;
    for (const CZUVIChartEdge3D& edge : m_arEdges)
    {
        CZUVIChartAxis* pAxis = edge.axisKey >= 0 ? m_pChart->GetChartAxis(edge.axisKey) : nullptr;
        if (pAxis == nullptr)
            continue;
        // Projects the axis' ends with the current box, which is why the axes are placed again
        // after a second LayoutBox.
        pAxis->CalcAxisPosition3D();
        pAxis->CalcMajorMinorUnits(pGM);
        if (!measure || !pAxis->IsAxisVisible())
            continue;
        pAxis->CalcMaxLabelSize(pGM);
        const CZUVISize& label = pAxis->GetLabelSize();
        // The widest and tallest need among the visible axes counts, not their sum. Hidden axes
        // are placed but claim no room.
        margins.cx = std::max(margins.cx, pAxis->GetLabelDistance() + label.cx);
        margins.cy = std::max(margins.cy, pAxis->GetLabelDistance() + label.cy);
    }
    return margins;
}

BOOL CZUVIChartDiagram3D::GetAxisEndPoints(int axisKey, CZUVIPoint& start, CZUVIPoint& end) const
{
    for (const CZUVIChartEdge3D& edge : m_arEdges)
    {
        if (edge.axisKey == axisKey && edge.first < m_arCorners.GetSize() && edge.second < m_arCorners.GetSize())
        {
            start = m_arCorners[edge.first];
            end = m_arCorners[edge.second];
            return TRUE;
        }
    }
    // Callers may ignore the result, as CalcAxisPosition3D does, so both ends get a defined value.
    start = end = CZUVIPoint();
    return FALSE;
}

// Reads the corners as last projected by LayoutBox; on FALSE the two arguments are left untouched.
BOOL CZUVIChartDiagram3D::GetAxisLine(int axisKey, CZUVIPoint& start, CZUVIPoint& end) const
{
    for (const CZUVIChartEdge3D& edge : m_arEdges)
    {
        if (edge.axisKey == axisKey && edge.first < m_arProjected.GetSize() && edge.second < m_arProjected.GetSize())
        {
            start = m_arProjected[edge.first];
            end = m_arProjected[edge.second];
            return TRUE;
        }
    }
    return FALSE;
}

CZUVIPoint CZUVIChartDiagram3D::GetEdgeCorner(int axisKey, int which) const
{
    for (const CZUVIChartEdge3D& edge : m_arEdges)
    {
        if (edge.axisKey != axisKey)
            continue;
        // With which at 0 the axis' own edge is used; 1 and 2 follow its neighbours. In the first
        // quarter the upright axis on edge 5 yields corner 5, then corner 2 through edge 2, then
        // corner 1 through edge 0. Anything else, or a neighbour of -1, gives a default point.
        const int index = which == 0 ? 0 : which == 1 ? edge.related1 : which == 2 ? edge.related2 : -1;
        const CZUVIChartEdge3D* pEdge = which == 0 ? &edge : index >= 0 && index < 12 ? &m_arEdges[index] : nullptr;
        if (pEdge == nullptr || pEdge->first >= m_arCorners.GetSize())
            return CZUVIPoint();
        return m_arCorners[pEdge->first];
    }
    return CZUVIPoint();
}

void CZUVIChartDiagram3D::BeginMouseRotate(const CZUVIPoint& pt)
{
    if ((m_nRotationFlags & (RotateHorizontal | RotateVertical)) == 0)
        return;
    m_ptLastMouse = m_ptStartMouse = pt;
    if ((m_nRotationFlags & RotateCursor) != 0)
        ::SetCursor(ZUVIGlobalData.LoadHandCursor());
}

void CZUVIChartDiagram3D::EndMouseRotate()
{
    // Read before the points are reset, so that the cursor is restored only if a drag was really
    // under way.
    const BOOL wasRotating = IsMouseRotating();
    m_ptLastMouse = m_ptStartMouse = CZUVIPoint(-1., -1., 0.);
    if (wasRotating && (m_nRotationFlags & RotateCursor) != 0)
        ::SetCursor(::LoadCursorW(nullptr, IDC_ARROW));
}

void CZUVIChartDiagram3D::MouseRotate(const CZUVIPoint& pt, BOOL buttonDown)
{
    if ((m_nRotationFlags & (RotateHorizontal | RotateVertical)) == 0 || !IsMouseRotating() || m_pChart == nullptr)
        return;
    if (!buttonDown)
    {
        EndMouseRotate();
        return;
    }
    // A pie turns itself; only a move no series takes turns the view.
    const ZUVIChartMouseRotation rotation{m_ptStartMouse, m_ptLastMouse, pt, m_nRotationFlags};
    if (!m_pChart->OnMouseRotate(rotation))
    {
        const double dx = (m_nRotationFlags & RotateHorizontal) != 0 ? pt.x - m_ptLastMouse.x : 0.;
        const double dy = (m_nRotationFlags & RotateVertical) != 0 ? pt.y - m_ptLastMouse.y : 0.;
        // One pixel is one degree. Dragging left by 80 from 15 gives 95, which moves the axes to
        // the edges of the second quarter. GetXRotation is needed here, as passing the stored
        // angle would add the 90 degrees twice.
        SetRotation(GetXRotation() - dx, m_dblYRotation + dy, m_dblPerspective);
        m_pChart->SetDirty(TRUE, TRUE);
    }
    // Advanced even when a series took the move, so the next step counts from here and not from
    // the start of the drag.
    m_ptLastMouse = pt;
}
