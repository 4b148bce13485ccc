// What changes for an axis of a 3-D chart: its ends come from the edge of the 3-D view's box
// that carries it, values map to model coordinates along that edge, grid lines run across the two
// walls that meet there, and labels sit beside the projected edge on the side away from the box.
#include "uilib/chart/axes/ZUVIChartAxis.h"

#include "uilib/chart/engine3d/ZUVIChartDiagram3D.h"
#include "uilib/chart/engine3d/ZUVIChartShape3D.h"
#include "uilib/chart/model/ZUVIChartVisualObject.h"
#include "uilib/graphics/managers/ZUVIGraphicsManager.h"
#include "uilib/chart/model/ZUVIChartThemeColors.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr double kAxisPi = 3.14159265358979323846;
// A depth or X axis steeper than this on the screen takes its labels beside it, not under it.
constexpr double kSteepAxisDegrees = 55.;

CZUVIChartDiagram3D* ShownDiagram3DOf(const CZUVIChartVisualObject* pChart)
{
    return pChart != nullptr && pChart->IsChart3D() ? pChart->GetDiagram3D() : nullptr;
}
}  // namespace

BOOL CZUVIChartAxis::IsMappedInModel() const
{
    return ShownDiagram3DOf(m_pChart) != nullptr;
}

double CZUVIChartAxis::GetOwnCoordinate(const CZUVIPoint& model) const
{
    if (GetDimension() == 2)
        return model.z;
    return IsVertical() ? model.y : model.x;
}

void CZUVIChartAxis::SetOwnCoordinate(CZUVIPoint& model, double coordinate) const
{
    if (GetDimension() == 2)
        model.z = coordinate;
    else if (IsVertical())
        model.y = coordinate;
    else
        model.x = coordinate;
}

void CZUVIChartAxis::CalcAxisPosition3D()
{
    const CZUVIChartDiagram3D* pDiagram = ShownDiagram3DOf(m_pChart);
    if (pDiagram == nullptr)
        return;
    pDiagram->GetAxisEndPoints(m_nAxisId, m_ptModelStart, m_ptModelEnd);
    m_ptStart = pDiagram->ProjectPoint(m_ptModelStart);
    m_ptEnd = pDiagram->ProjectPoint(m_ptModelEnd);
    m_dblProjectedLength = std::hypot(m_ptEnd.x - m_ptStart.x, m_ptEnd.y - m_ptStart.y);
}

CZUVIPoint CZUVIChartAxis::GetPoint3D(double coordinate) const
{
    if (ShownDiagram3DOf(m_pChart) == nullptr)
        return CZUVIPoint();
    CZUVIPoint point = m_ptModelStart;
    SetOwnCoordinate(point, coordinate);
    return point;
}

CZUVIPoint CZUVIChartAxis::PointFromValue3D(double value, BOOL noCategoryShift) const
{
    if (m_pChart == nullptr)
        return CZUVIPoint();
    const double coordinate = PointFromValue(value, noCategoryShift);
    if (const CZUVIChartDiagram3D* pDiagram = ShownDiagram3DOf(m_pChart))
        return pDiagram->ProjectPoint(GetPoint3D(coordinate));
    return IsVertical() ? CZUVIPoint(m_ptStart.x, coordinate) : CZUVIPoint(coordinate, m_ptStart.y);
}

BOOL CZUVIChartAxis::GetGridLine3D(double value, CZUVIPoint& first, CZUVIPoint& second) const
{
    if (ShownDiagram3DOf(m_pChart) == nullptr)
        return FALSE;
    CZUVIPoint onAxis;
    GetWallPoints(PointFromValue(value, TRUE), onAxis, first, second);
    return TRUE;
}

void CZUVIChartAxis::GetWallPoints(double coordinate, CZUVIPoint& onAxis, CZUVIPoint& first, CZUVIPoint& second) const
{
    const CZUVIChartDiagram3D* pDiagram = ShownDiagram3DOf(m_pChart);
    if (pDiagram == nullptr)
        return;
    CZUVIPoint onFirstWall = pDiagram->GetEdgeCorner(m_nAxisId, 1);
    CZUVIPoint acrossSecondWall = pDiagram->GetEdgeCorner(m_nAxisId, 2);
    SetOwnCoordinate(onFirstWall, coordinate);
    SetOwnCoordinate(acrossSecondWall, coordinate);
    onAxis = pDiagram->ProjectPoint(GetPoint3D(coordinate));
    first = pDiagram->ProjectPoint(onFirstWall);
    second = pDiagram->ProjectPoint(acrossSecondWall);
}

CZUVIRect CZUVIChartAxis::CalcLabelRect3D(const CZUVIPoint& at, const CZUVISize& size) const
{
    const CZUVIChartDiagram3D* pDiagram = m_pChart != nullptr ? m_pChart->GetDiagram3D() : nullptr;
    if (pDiagram == nullptr)
        return CZUVIRect();
    const double distance = GetLabelDistance();
    const CZUVISize padding = m_formatLabel.GetScaledPadding();
    const double angle = pDiagram->GetRotationAngle();
    const double w = size.cx, h = size.cy;
    if (IsVertical())
    {
        const BOOL right = angle >= 90. && angle < 270.;
        return right ? CZUVIRect(at.x + distance, at.y - h / 2. - padding.cy, at.x + w + distance,
                                 at.y + h / 2. + padding.cy)
                     : CZUVIRect(at.x - w - distance, at.y - h / 2. - padding.cy, at.x - distance,
                                 at.y + h / 2. + padding.cy);
    }
    const CZUVIPoint& s = m_ptStart;
    const CZUVIPoint& e = m_ptEnd;
    double screenAngle = s.y < e.y ? -90. : 90.;
    if (s.x != e.x)
        screenAngle = std::atan((s.y - e.y) / (s.x - e.x)) * 180. / kAxisPi;
    // The box moves with a pan; its sides are judged where it now stands.
    const CZUVIRect& diagram = pDiagram->GetDiagramRect();
    const double centre = (diagram.left + diagram.right) / 2. + pDiagram->GetScrollOffset().x;
    const BOOL leftOfCentre = s.x < centre && e.x < centre;
    const BOOL rightOfCentre = s.x > centre && e.x > centre;
    const double drop = std::cos(screenAngle * kAxisPi / 180.) * distance;
    if ((screenAngle >= kSteepAxisDegrees && !rightOfCentre) || leftOfCentre)
        return CZUVIRect(at.x - w - distance - padding.cx, at.y - h / 2. + drop, at.x - distance + padding.cx,
                         at.y + h / 2. + drop);
    if (screenAngle < -kSteepAxisDegrees || rightOfCentre)
        return CZUVIRect(at.x + distance - padding.cx, at.y - h / 2. + drop, at.x + w + distance + padding.cx,
                         at.y + h / 2. + drop);
    return CZUVIRect(at.x - w / 2. - padding.cx, at.y + distance, at.x + w / 2. + padding.cx, at.y + h + distance);
}

BOOL CZUVIChartAxis::IsValueOnWall(double coordinate) const
{
    const double a = GetOwnCoordinate(m_ptModelStart), b = GetOwnCoordinate(m_ptModelEnd);
    return coordinate >= std::min(a, b) && coordinate <= std::max(a, b);
}

// The first wall runs from the axis' edge to its first neighbour edge, the second from there to the
// second neighbour edge; each lies where the two edges share a face coordinate of the box.
int CZUVIChartAxis::GetGridWall(int which) const
{
    const CZUVIChartDiagram3D* pDiagram = ShownDiagram3DOf(m_pChart);
    if (pDiagram == nullptr || (which != 1 && which != 2))
        return -1;
    const CZUVIPoint from = which == 1 ? m_ptModelStart : pDiagram->GetEdgeCorner(m_nAxisId, 1);
    const CZUVIPoint to = pDiagram->GetEdgeCorner(m_nAxisId, which);
    const int own = GetDimension() == 2 ? 2 : IsVertical() ? 1 : 0;
    const double a[3] = {from.x, from.y, from.z}, b[3] = {to.x, to.y, to.z};
    // Walls by coordinate and side: x left and right, y the floor (the box has no top wall), z the
    // front and back.
    static constexpr int kWalls[3][2] = {{CZUVIChartShape3DWall::WallLeft, CZUVIChartShape3DWall::WallRight},
                                         {CZUVIChartShape3DWall::WallFloor, -1},
                                         {CZUVIChartShape3DWall::WallFront, CZUVIChartShape3DWall::WallBack}};
    constexpr double kSameFace = 1e-9;
    for (int k = 0; k < 3; ++k)
    {
        if (k != own && a[k] != 0. && std::abs(a[k] - b[k]) < kSameFace)
            return kWalls[k][a[k] > 0. ? 1 : 0];
    }
    return -1;
}

void CZUVIChartAxis::OnDrawAxisTitle3D(CZUVIGraphicsManager* pGM)
{
    const CZUVIChartDiagram3D* pDiagram = ShownDiagram3DOf(m_pChart);
    if (pGM == nullptr || pDiagram == nullptr || !IsAxisVisible() || IsThumbnailMode())
        return;
    const double along = std::atan2(m_ptEnd.y - m_ptStart.y, m_ptEnd.x - m_ptStart.x);
    // Clear of the labels, which stand beside the axis on the side away from the box.
    const double labels = 2. * GetLabelDistance() + m_dblTitleDistance;
    const double dx = labels + 1.2 * m_sizeMaxLabel.cx, dy = labels + 1.2 * m_sizeMaxLabel.cy;
    const double r = pDiagram->GetRotationAngle();
    BOOL farSide = r >= 90. && r <= 270.;
    if (GetDimension() == 2)
        farSide = r > 180.;
    else if (IsVertical())
        farSide = r < 90. || r > 270.;
    const double sign = farSide ? 1. : -1.;
    const CZUVIPoint centre((m_ptStart.x + m_ptEnd.x) / 2. + sign * std::sin(along) * dx,
                            (m_ptStart.y + m_ptEnd.y) / 2. - sign * std::cos(along) * dy);
    const double halfWidth = m_rectTitle.Width() / 2., halfHeight = m_rectTitle.Height() / 2.;
    const CZUVIRect rect(centre.x - halfWidth, centre.y - halfHeight, centre.x + halfWidth, centre.y + halfHeight);
    // The text runs along the axis, turned never more than a quarter turn from upright.
    double angle = 360. - std::fmod(along * 180. / kAxisPi + 360., 360.);
    for (int turn = 0; turn < 2 && angle > 90.; ++turn)
        angle -= 180.;
    CZUVITextFormat& text = m_formatTitle.m_textFormat;
    const double savedAngle = text.GetDrawingAngle();
    const BOOL savedChanged = text.IsDrawingAngleChanged();
    text.SetDrawingAngle(angle);
    CZUVIBrush& brush =
        m_formatTitle.m_brText.IsEmpty() ? m_pChart->GetThemeSet().GetColors().AxisTitleText : m_formatTitle.m_brText;
    pGM->DrawText(m_strTitle, rect, text, brush);
    text.SetDrawingAngle(savedAngle);
    text.SetDrawingAngleChanged(savedChanged);
}
