/*
 * Draws the shapes of a 3-D chart in software by passing them on to a graphics manager. BeginDraw
 * stores the manager and EndDraw drops it, so the drawing calls take effect only between the two
 * and do nothing otherwise. Most shapes go straight through; a filled polygon becomes a geometry
 * for one kind of manager and a set of region rectangles for the others. The manager is borrowed
 * and is not released here.
 */
#include "uilib/chart/ZUVIEngine3D.h"

#include "uilib/graphics/ZUVIGraphicsManager.h"
#include "uilib/graphics/ZUVIPolygonGeometry.h"

#include <cmath>
#include <algorithm>
#include <vector>

IMPLEMENT_DYNCREATE(CZUVIEngine3D, CObject)

namespace
{
constexpr int kEngineGdiKind = 1;
// A region of more rectangles than this is not a chart polygon.
constexpr DWORD kMaxRegionBytes = 16u << 20;
}  // namespace

CZUVIEngine3D* CZUVIEngine3D::CreateEngine(int, BOOL windowMode)
{
    // The hardware engine is not part of this library build: every kind draws in software.
    auto* pEngine = new CZUVIEngine3D;
    // The engine comes from new and is returned as a raw pointer, already initialized; the
    // requested kind has no influence on it.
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
    // A negative opacity means none was chosen, and the manager keeps the one it has.
    if (pGM != nullptr && m_dblOpacity >= 0.)
        pGM->SetGlobalOpacity(m_dblOpacity);
    return pGM;
}

void CZUVIEngine3D::EndDraw(const CZUVIRect&, CZUVIGraphicsManager*)
{
    m_pGM = nullptr;
}

BOOL CZUVIEngine3D::EnableAntialiasing(BOOL enable)
{
    if (m_pGM == nullptr)
        return FALSE;
    // The old state is read before the change and returned, so that a caller can put it back
    // afterwards. Without a manager the answer is FALSE and nothing changes.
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
    if (m_pGM != nullptr)
        m_pGM->DrawQuadrangle(p1, p2, p3, p4, fill, line, width);
}

void CZUVIEngine3D::FillPolygon(const CZUVIPointsArray& points, CZUVIBrush& brush)
{
    if (m_pGM == nullptr || points.IsEmpty())
        return;
    if (m_pGM->GetType() == kEngineGdiKind)
    {
        CZUVIPolygonGeometry polygon(points, 1);
        m_pGM->FillGeometry(polygon, brush);
        return;
    }
    FillPolygonByRegion(points, brush);
}

// Fills a polygon as the rectangles GDI splits its region into. It uses m_pGM without a check, so
// callers must have tested it, as FillPolygon does.
void CZUVIEngine3D::FillPolygonByRegion(const CZUVIPointsArray& points, CZUVIBrush& brush)
{
    // Projected corners may lie far off screen or be undefined: clamp them to what GDI regions
    // take before they become integers, and draw nothing for an undefined one.
    constexpr double kMaxRegionCoordinate = double(1 << 27);
    std::vector<POINT> corners(size_t(points.GetSize()));
    for (size_t i = 0; i < corners.size(); ++i)
    {
        const CZUVIPoint& pt = points[INT_PTR(i)];
        if (!std::isfinite(pt.x) || !std::isfinite(pt.y))
            return;
        // Adding .5 before the floor rounds halves upwards: 2.5 becomes 3 and -2.5 becomes -2.
        corners[i] = POINT{LONG(std::clamp(std::floor(pt.x + .5), -kMaxRegionCoordinate, kMaxRegionCoordinate)),
                           LONG(std::clamp(std::floor(pt.y + .5), -kMaxRegionCoordinate, kMaxRegionCoordinate))};
    }
    // With ALTERNATE, an area that the outline encloses twice stays unfilled.
    HRGN hRegion = ::CreatePolygonRgn(corners.data(), int(corners.size()), ALTERNATE);
    if (hRegion == nullptr)
        return;
    // Called without a buffer, GetRegionData returns the size it needs, or 0 on failure, which the
    // lower bound below rejects. A region above the upper bound is not drawn at all.
    const DWORD bytes = ::GetRegionData(hRegion, 0, nullptr);
    if (bytes >= sizeof(RGNDATAHEADER) && bytes <= kMaxRegionBytes)
    {
        std::vector<BYTE> buffer(bytes);
        auto* pData = reinterpret_cast<RGNDATA*>(buffer.data());
        if (::GetRegionData(hRegion, bytes, pData) == bytes)
        {
            const RECT* pRects = reinterpret_cast<const RECT*>(pData->Buffer);
            // The count is held to what the buffer can contain: 64 bytes less the 32-byte header
            // leave room for two 16-byte rectangles.
            const DWORD count = std::min<DWORD>(pData->rdh.nCount, (bytes - sizeof(RGNDATAHEADER)) / sizeof(RECT));
            for (DWORD i = 0; i < count; ++i)
                m_pGM->FillRectangle(CZUVIRect(pRects[i].left, pRects[i].top, pRects[i].right, pRects[i].bottom),
                                     brush);
        }
    }
    ::DeleteObject(hRegion);
}
