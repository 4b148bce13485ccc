#include "uilib/chart/engine3d/ZUVIEngine3D.h"

#include "uilib/drawing/painting/ZUVIRegionRects.h"
#include "uilib/chart/engine3d/ZUVIEngine3DOpenGL.h"

#include "uilib/chart/engine3d/ZUVISideDibFill.h"
#include "uilib/chart/engine3d/ZUVISideGradient.h"
#include "uilib/drawing/images/ZUVIToolBarImages.h"
#include "uilib/graphics/managers/ZUVIGraphicsManagerGDI.h"
#include "uilib/graphics/managers/ZUVIGraphicsManagerGdiPlus.h"
#include "uilib/graphics/resources/ZUVIPolygonGeometry.h"

#include <cmath>
#include <algorithm>
#include <vector>

IMPLEMENT_DYNCREATE(CZUVIEngine3D, CObject)

namespace
{
constexpr int kEngineGdiKind = 1;
// A region of more rectangles than this is not a chart polygon.
constexpr DWORD kMaxRegionBytes = 16u << 20;
// Polygons are cut to this square, far larger than any picture, before they become a region.
constexpr double kEngineRegionLimit = 32767.;

// One side of the square, as the half-plane axis * sign <= limit.
struct EngineClipSide
{
    bool vertical;
    double sign;
};

CZUVIPoint CrossingOfSide(const CZUVIPoint& from, const CZUVIPoint& to, const EngineClipSide& side)
{
    const double edge = side.sign * kEngineRegionLimit;
    if (side.vertical)
        return CZUVIPoint(edge, from.y + (to.y - from.y) * ((edge - from.x) / (to.x - from.x)));
    return CZUVIPoint(from.x + (to.x - from.x) * ((edge - from.y) / (to.y - from.y)), edge);
}

// Cuts a polygon to the square side by side, so that corners projected far away keep the
// shape's visible part and the region stays small.
std::vector<CZUVIPoint> ClipToRegionSquare(std::vector<CZUVIPoint> polygon)
{
    const EngineClipSide sides[] = {{true, 1.}, {true, -1.}, {false, 1.}, {false, -1.}};
    for (const EngineClipSide& side : sides)
    {
        const auto inside = [&](const CZUVIPoint& pt)
        { return (side.vertical ? pt.x : pt.y) * side.sign <= kEngineRegionLimit; };
        std::vector<CZUVIPoint> cut;
        for (size_t i = 0; i < polygon.size(); ++i)
        {
            const CZUVIPoint& from = polygon[(i + polygon.size() - 1) % polygon.size()];
            const CZUVIPoint& to = polygon[i];
            if (inside(to) != inside(from))
                cut.push_back(CrossingOfSide(from, to, side));
            if (inside(to))
                cut.push_back(to);
        }
        polygon.swap(cut);
    }
    return polygon;
}

POINT DevicePoint(const CZUVIPoint& point)
{
    return POINT{LONG(std::floor(point.x + .5)), LONG(std::floor(point.y + .5))};
}

// The polygon's corners in whole pixels (to the nearest, halves upwards), cut to the square; none
// when a corner is undefined or too little is left to fill.
void DeviceCorners(const CZUVIPointsArray& points, std::vector<POINT>& corners)
{
    corners.clear();
    // Projected corners may lie far off screen or be undefined: an undefined one fills nothing,
    // far ones are cut to what a region can hold before they become integers.
    bool within = true;
    for (INT_PTR i = 0; i < points.GetSize(); ++i)
    {
        const CZUVIPoint& point = points[i];
        if (!std::isfinite(point.x) || !std::isfinite(point.y))
            return;
        within = within && std::fabs(point.x) <= kEngineRegionLimit && std::fabs(point.y) <= kEngineRegionLimit;
    }
    // Nearly every side lies within the square, and a frame has thousands: those go as they are.
    if (within)
    {
        for (INT_PTR i = 0; i < points.GetSize(); ++i)
            corners.push_back(DevicePoint(points[i]));
    }
    else
    {
        for (const CZUVIPoint& point :
             ClipToRegionSquare(std::vector<CZUVIPoint>(points.GetData(), points.GetData() + points.GetSize())))
            corners.push_back(DevicePoint(point));
    }
    if (corners.size() < 3)
        corners.clear();
}

// The rectangles of a polygon's region and their bounds; none when the polygon covers nothing or
// its region cannot be read.
CZUVIRegionRects RegionOf(const std::vector<POINT>& corners)
{
    HRGN hRegion = corners.size() < 3 ? nullptr : ::CreatePolygonRgn(corners.data(), int(corners.size()), ALTERNATE);
    if (hRegion == nullptr)
        return {};
    CZUVIRegionRects region = CZUVIRegionRects::Read(hRegion, kMaxRegionBytes);
    ::DeleteObject(hRegion);
    return region;
}

bool IsOpaque(const CZUVIBrush& brush)
{
    return brush.GetOpacity() >= 1. && brush.GetColor().a >= 1. &&
           (!CZUVISideGradient::IsGradient(brush) || brush.GetGradientColor().a >= 1.);
}

// A pass fading in or out draws below full opacity; a negative opacity stands for none set.
bool IsFading(double opacity)
{
    return opacity >= 0. && opacity < 1.;
}
}  // namespace

CZUVIEngine3D* CZUVIEngine3D::CreateEngine(int kind, BOOL windowMode)
{
    if (kind == EngineOpenGL)
        return InitializeOrFallBack(new CZUVIEngine3DOpenGL, windowMode);
    return InitializeOrFallBack(new CZUVIEngine3D, windowMode);
}

CZUVIEngine3D* CZUVIEngine3D::InitializeOrFallBack(CZUVIEngine3D* pCandidate, BOOL windowMode)
{
    if (pCandidate->Initialize(windowMode))
        return pCandidate;
    delete pCandidate;
    auto* pEngine = new CZUVIEngine3D;
    pEngine->Initialize(windowMode);
    return pEngine;
}

BOOL CZUVIEngine3D::Initialize(BOOL)
{
    m_bInitialized = TRUE;
    return TRUE;
}

void CZUVIEngine3D::SetViewport(const CZUVIRect& rect, double, double)
{
    m_rectViewport = rect;
}

CZUVIGraphicsManager* CZUVIEngine3D::BeginDraw(CZUVIGraphicsManager* pGM)
{
    m_pGM = pGM;
    m_knownRows = {};
    if (pGM != nullptr && m_dblOpacity >= 0.)
        pGM->SetGlobalOpacity(m_dblOpacity);
    return pGM;
}

void CZUVIEngine3D::SetPassOpacity(double opacity)
{
    m_dblOpacity = opacity;
    if (m_pGM != nullptr)
        m_pGM->SetGlobalOpacity(opacity);
}

void CZUVIEngine3D::EndDraw(const CZUVIRect&, CZUVIGraphicsManager*)
{
    m_pGM = nullptr;
    m_knownRows = {};
}

BOOL CZUVIEngine3D::EnableAntialiasing(BOOL enable)
{
    if (m_pGM == nullptr)
        return FALSE;
    const BOOL previous = m_pGM->IsAntialiasingEnabled();
    m_pGM->EnableAntialiasing(enable);
    return previous;
}

void CZUVIEngine3D::DrawLine(const CZUVIPoint& from, const CZUVIPoint& to, CZUVIBrush& brush, double width,
                             const CZUVIStrokeStyle* pStyle)
{
    if (m_pGM != nullptr)
        m_pGM->DrawLine(from, to, brush, width, pStyle);
}

void CZUVIEngine3D::DrawLines(const CZUVIPointsArray& points, CZUVIBrush& brush, double width,
                              const CZUVIStrokeStyle* pStyle)
{
    if (m_pGM != nullptr && !points.IsEmpty())
        m_pGM->DrawLines(points, brush, width, pStyle);
}

void CZUVIEngine3D::FillGeometry(CZUVIGeometry& geometry, CZUVIBrush& brush)
{
    if (m_pGM != nullptr)
        m_pGM->FillGeometry(geometry, brush);
}

void CZUVIEngine3D::DrawPolygon(const CZUVIPointsArray& points, CZUVIBrush& brush, double width)
{
    if (m_pGM != nullptr && !points.IsEmpty())
        m_pGM->DrawLines(points, brush, width);
}

void CZUVIEngine3D::DrawQuadrangle(const CZUVIPoint& p1, const CZUVIPoint& p2, const CZUVIPoint& p3,
                                   const CZUVIPoint& p4, CZUVIBrush& fill, CZUVIBrush& line, double width)
{
    if (m_pGM == nullptr)
        return;
    // One polygon and one closed run of lines: a frame of thousands of sides is mostly these calls,
    // so the corners' array is the engine's, not a heap block a side.
    CZUVIPointsArray& corners = m_arQuadrangle;
    corners.SetSize(5);
    corners[0] = p1, corners[1] = p2, corners[2] = p3, corners[3] = p4, corners[4] = p1;
    if (fill.IsEmpty())
    {
    }
    else if (m_pGM->GetType() != kEngineGdiKind)
    {
        if (!FillOnCanvas(corners, fill))
        {
            CZUVIBrush noLine;
            m_pGM->DrawQuadrangle(p1, p2, p3, p4, fill, noLine, width);
        }
    }
    else if (!FillOnDevice(corners, fill))
    {
        CZUVIPolygonGeometry polygon(corners, 1);
        m_pGM->FillGeometry(polygon, fill);
    }
    if (!line.IsEmpty())
        m_pGM->DrawLines(corners, line, width);
}

void CZUVIEngine3D::FillPolygon(const CZUVIPointsArray& points, CZUVIBrush& brush)
{
    if (m_pGM == nullptr || points.IsEmpty())
        return;
    if (m_pGM->GetType() == kEngineGdiKind)
    {
        if (FillOnDevice(points, brush))
            return;
        CZUVIPolygonGeometry polygon(points, 1);
        m_pGM->FillGeometry(polygon, brush);
        return;
    }
    FillPolygonByRegion(points, brush);
}

void CZUVIEngine3D::FillPolygonByRegion(const CZUVIPointsArray& points, CZUVIBrush& brush)
{
    DeviceCorners(points, m_deviceCorners);
    const CZUVIRegionRects region = RegionOf(m_deviceCorners);
    if (region.rects.empty())
        return;
    // One gradient over the whole polygon, not one per rectangle.
    const CZUVIRect previousBounds = m_pGM->GetFillBounds();
    m_pGM->SetFillBounds(CZUVIRect(region.box.left, region.box.top, region.box.right, region.box.bottom));
    // In one call: a manager that can fills a plain colour's rectangles at once.
    std::vector<CZUVIRect>& rects = m_regionRects;
    rects.clear();
    for (const RECT& rect : region.rects)
        rects.emplace_back(rect.left, rect.top, rect.right, rect.bottom);
    m_pGM->FillRectangles(rects, brush);
    m_pGM->SetFillBounds(previousBounds);
}

BOOL CZUVIEngine3D::FillOnCanvas(const CZUVIPointsArray& points, CZUVIBrush& brush)
{
    // The GDI+ manager itself: a subclass may draw its own way.
    if (m_pGM->GetRuntimeClass() != RUNTIME_CLASS(CZUVIGraphicsManagerGdiPlus))
        return FALSE;
    return static_cast<CZUVIGraphicsManagerGdiPlus*>(m_pGM)->FillPolygonOnCanvas(points, brush);
}

BOOL CZUVIEngine3D::FillOnDevice(const CZUVIPointsArray& points, const CZUVIBrush& brush)
{
    // Opaque colours that change along one axis at most, in an opaque pass: the manager blends the
    // others and lays out the rest.
    const CZUVIGraphicsManagerGDI* pGDI = CZUVIDibTarget::PlainGdiManager(m_pGM);
    const HDC hDC =
        pGDI != nullptr && !pGDI->IsShadowMode() && !pGDI->IsTranslucentFill() ? pGDI->GetUntransformedDC() : nullptr;
    if (hDC == nullptr || !CZUVISideGradient::RunsAlongOneAxis(brush) || !IsOpaque(brush) ||
        IsFading(GetPassOpacityFactor()) || pGDI->IsGloballyTranslucent() || CZUVIToolBarImages::IsDrawOnGlass())
        return FALSE;
    // A side with an undefined corner, or that covers no pixel, fills nothing.
    DeviceCorners(points, m_deviceCorners);
    const CZUVIRegionRects region = RegionOf(m_deviceCorners);
    return region.rects.empty() || CZUVISideDibFill::Fill(hDC, region.rects, region.box, brush, m_knownRows);
}
