/*
 * Draws the surface series of a 3-D chart from the farthest triangle to the nearest. The layout
 * step has each series work out its screen points. In the drawing step the first visible surface
 * draws for all of them: the triangles that aren't hidden are gathered into m_arOrder and sorted,
 * the walls are drawn, and the list is then walked. An engine that needs sorting gets one walk
 * with fills and lines together, any other engine a walk for the fills and a second for the lines.
 */
#include "uilib/chart/engine3d/ZUVISurfaceChart3DImpl.h"

#include "uilib/chart/engine3d/ZUVIChart3DImpl.h"
#include "uilib/chart/engine3d/ZUVIChartDiagram3D.h"
#include "uilib/chart/series/ZUVIChartSurfaceSeries.h"
#include "uilib/chart/model/ZUVIChartVisualObject.h"
#include "uilib/chart/engine3d/ZUVIEngine3D.h"
#include "uilib/core/globals/ZUVIScopedValue.h"
#include "uilib/graphics/managers/ZUVIGraphicsManagerGdiPlus.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CZUVISurfaceChart3DImpl, CZUVIBaseChartImpl)

namespace
{
// The sum of the three depths orders triangles just as their mean would, without the division. The
// larger sum is drawn first.
double DepthKey(const ZUVISurfaceTriangle& triangle)
{
    return triangle.screen[0].z + triangle.screen[1].z + triangle.screen[2].z;
}
}  // namespace

void CZUVISurfaceChart3DImpl::OnCalcScreenPositions(CZUVIGraphicsManager* pGM, const CZUVIRect& plot,
                                                    CZUVIChartSeries* pSeries)
{
    auto* pSurface = DYNAMIC_DOWNCAST(CZUVIChartSurfaceSeries, pSeries);
    CZUVIChartDiagram3D* pDiagram = m_pChart != nullptr ? m_pChart->GetDiagram3D() : nullptr;
    if (pSurface == nullptr || pDiagram == nullptr)
        return;
    // The surface fills a cube; a box laid out at another depth is laid out again at once.
    pDiagram->LayOutAtDepth(pGM, 1.);
    // Comes after the layout, so that the points are worked out for the box at its final depth.
    pSurface->OnCalcScreenPoints(pGM, plot);
}

void CZUVISurfaceChart3DImpl::OrderTriangles()
{
    m_arOrder.clear();
    // Counts the visible surfaces only, and settles the order of triangles at equal depth.
    int ordinal = 0;
    for (int i = 0; i < m_pChart->GetSeriesCount(TRUE); ++i)
    {
        auto* pSurface = DYNAMIC_DOWNCAST(CZUVIChartSurfaceSeries, m_pChart->GetSeries(i, FALSE));
        if (pSurface == nullptr || !pSurface->IsVisible())
            continue;
        const std::vector<ZUVISurfaceTriangle>& triangles = pSurface->GetTriangles();
        for (size_t t = 0; t < triangles.size(); ++t)
        {
            // An entry holds a series pointer and an index into its triangles, so the list is good
            // only while those triangles stay as they are; OnDrawSeries rebuilds it for each
            // drawing.
            if (!triangles[t].hidden)
                m_arOrder.push_back(DrawEntry{pSurface, ordinal, int(t)});
        }
        ++ordinal;
    }
    // Ties go to the earlier surface, then to triangles that face away. What is still equal keeps
    // the order of the list, because the sort is stable.
    std::stable_sort(m_arOrder.begin(), m_arOrder.end(),
                     [](const DrawEntry& a, const DrawEntry& b)
                     {
                         const ZUVISurfaceTriangle& ta = a.pSeries->GetTriangles()[size_t(a.triangle)];
                         const ZUVISurfaceTriangle& tb = b.pSeries->GetTriangles()[size_t(b.triangle)];
                         // Rounding to float makes depths that differ only in their last digits
                         // equal: 300.0000001 and 300.0000002 both become 300, and the tie rules
                         // decide. A tolerance in the comparison would not do, as near-equality
                         // doesn't carry over from pair to pair and the sort needs a consistent
                         // order.
                         const float da = float(DepthKey(ta)), db = float(DepthKey(tb));
                         if (da != db)
                             return da > db;
                         if (a.ordinal != b.ordinal)
                             return a.ordinal < b.ordinal;
                         return ta.backFacing && !tb.backFacing;
                     });
}

void CZUVISurfaceChart3DImpl::OnDrawSeries(CZUVIGraphicsManager* pGM, const CZUVIRect&, CZUVIChartSeries* pSeries)
{
    CZUVIChartDiagram3D* pDiagram = m_pChart != nullptr ? m_pChart->GetDiagram3D() : nullptr;
    CZUVIEngine3D* pEngine = pDiagram != nullptr ? pDiagram->GetEngine() : nullptr;
    if (pEngine == nullptr || pGM == nullptr)
        return;
    // One call draws every surface of the chart, so that their triangles interleave by depth.
    for (int i = 0; i < m_pChart->GetSeriesCount(TRUE); ++i)
    {
        const CZUVIChartSeries* pFirst = m_pChart->GetSeries(i, FALSE);
        if (pFirst != nullptr && pFirst->IsVisible() && pFirst->IsKindOf(RUNTIME_CLASS(CZUVIChartSurfaceSeries)))
        {
            // The calls for the other surfaces end here; without this the whole chart would be
            // drawn once for each of them.
            if (pFirst != pSeries)
                return;
            break;
        }
    }
    OrderTriangles();
    // If the engine already has a graphics manager, drawing was begun elsewhere and is left for
    // that caller to end.
    const BOOL begun = pEngine->GetGraphicsManager() == nullptr;
    if (begun)
        pEngine->BeginDraw(pGM);
    const BOOL gdi = pGM->GetType() == CZUVIGraphicsManager::kGDI;
    // Only GDI has its antialiasing turned off, and the result of that call decides whether it is
    // turned on again below.
    const BOOL antialiased = gdi && pEngine->EnableAntialiasing(FALSE);
    {
        // Thousands of bands and lines under the plot's clip: the clip is cut once for them all.
        const CZUVIGraphicsManagerGdiPlus::ClipAside clipAside(pEngine->NeedsSorting() ? pGM : nullptr);
        // The walls come before m_bSurface is set, so the flag covers the surface's own triangles
        // only. Both scoped objects are undone at the end of the block, before EndDraw.
        DrawWalls(*pDiagram);
        const CZUVIScopedValue surface(pEngine->m_bSurface, TRUE);
        DrawInOrder(*pEngine, TRUE);
        if (!pEngine->NeedsSorting())
            DrawInOrder(*pEngine, FALSE);
    }
    if (antialiased)
        pEngine->EnableAntialiasing(TRUE);
    if (begun)
        pEngine->EndDraw(pEngine->GetViewport(), pGM);
}

// The surface lies inside the box, so the walls and their grid go first. Seen from below on an
// engine that paints by order alone, the floor's fill would cover the surface. The box is seen
// through the surface, so the walls' sides that face away are outlined too.
void CZUVISurfaceChart3DImpl::DrawWalls(CZUVIChartDiagram3D& diagram) const
{
    if (!diagram.m_bWallsAsShapes)
        return;
    // The mask belongs to the diagram, so the change is for this pass only; left in place, it
    // would keep the floor unfilled in later drawings from above.
    const int mask = diagram.m_nWallMask;
    if (diagram.GetYRotation() < 0. && diagram.GetEngine()->NeedsSorting())
        diagram.m_nWallMask &= ~CZUVIChartDiagram3D::WallFloorFill;
    CZUVIChart3DPass::Draw(*m_pChart, TRUE);
    diagram.m_nWallMask = mask;
}

void CZUVISurfaceChart3DImpl::DrawInOrder(CZUVIEngine3D& engine, BOOL fillPass)
{
    // The triangles come in depth order, scattered over the heap with their bands: those a few
    // places ahead are asked for early, so that their loads overlap the drawing of this one.
    constexpr size_t kAhead = 6;
    for (size_t i = 0; i < m_arOrder.size(); ++i)
    {
        // The triangle itself is asked for six places ahead, its bands' buffers only two, because
        // finding those means reading the triangle first. Entry 10 is thus asked for at i = 4 and
        // its bands at i = 8. The prefetches are hints and don't affect what is drawn.
        if (i + kAhead < m_arOrder.size())
        {
            const DrawEntry& ahead = m_arOrder[i + kAhead];
            const ZUVISurfaceTriangle& triangle = ahead.pSeries->GetTriangles()[size_t(ahead.triangle)];
            __builtin_prefetch(&triangle.bands);
            __builtin_prefetch(&triangle.backFacing);
        }
        if (i + 2 < m_arOrder.size())
        {
            const DrawEntry& next = m_arOrder[i + 2];
            for (const ZUVISurfaceBand& band : next.pSeries->GetTriangles()[size_t(next.triangle)].bands)
            {
                __builtin_prefetch(band.polygon.data());
                __builtin_prefetch(band.edges.data());
            }
        }
        DrawTriangle(engine, m_arOrder[i], fillPass);
    }
}

void CZUVISurfaceChart3DImpl::DrawTriangle(CZUVIEngine3D& engine, const DrawEntry& entry, BOOL fillPass)
{
    const ZUVISurfaceTriangle& triangle = entry.pSeries->GetTriangles()[size_t(entry.triangle)];
    // The normal is handed to the engine before any of this triangle's bands are filled.
    if (const CZUVIChartDiagram3D* pDiagram = m_pChart != nullptr ? m_pChart->GetDiagram3D() : nullptr)
        pDiagram->ApplyNormal(engine, triangle.normal);
    const BOOL sorted = engine.NeedsSorting();
    // A sorting engine gets the fills and the lines in one go, so that a nearer triangle drawn
    // later covers the lines of those behind it.
    if (!entry.pSeries->m_bNoFill && (fillPass || sorted))
    {
        for (const ZUVISurfaceBand& band : triangle.bands)
        {
            CZUVIBrush* pFill = entry.pSeries->GetLevelFill(band.level, triangle.backFacing);
            if (pFill == nullptr)
                continue;
            // One member array serves all the bands. It has to be sized first, since std::copy
            // writes to existing elements and doesn't add any.
            m_arScratch.SetSize(INT_PTR(band.polygon.size()));
            std::copy(band.polygon.begin(), band.polygon.end(), m_arScratch.GetData());
            engine.FillPolygon(m_arScratch, *pFill);
        }
    }
    // With a non-sorting engine the lines wait for the second walk.
    if ((fillPass && !sorted) || entry.pSeries->m_nLineMode == CZUVIChartSurfaceSeries::LinesNone)
        return;
    for (int band = 0; band < int(triangle.bands.size()); ++band)
        DrawBandOutline(engine, entry, band);
}

void CZUVISurfaceChart3DImpl::DrawBandOutline(CZUVIEngine3D& engine, const DrawEntry& entry, int bandIndex) const
{
    CZUVIChartSurfaceSeries& series = *entry.pSeries;
    const ZUVISurfaceTriangle& triangle = series.GetTriangles()[size_t(entry.triangle)];
    const ZUVISurfaceBand& band = triangle.bands[size_t(bandIndex)];
    // A mesh brush that is set overrides the level's own line for the whole surface.
    CZUVIBrush* pLine =
        series.m_brMeshLine.IsEmpty() ? series.GetLevelLine(band.level, triangle.backFacing) : &series.m_brMeshLine;
    if (pLine == nullptr)
        return;
    const size_t count = band.polygon.size();
    // Flag i belongs to the edge from corner i to the next, the last edge closing the polygon, so
    // edges needs an entry for each corner.
    for (size_t i = 0; i < count; ++i)
    {
        const BOOL onCellEdge = (band.edges[i] & ZUVISurfaceBand::EdgeOnCell) != 0;
        const BOOL onDiagonal = (band.edges[i] & ZUVISurfaceBand::EdgeOnDiagonal) != 0;
        // The diagonal that splits a cell into triangles is left out in every line mode, unless
        // the edge also lies on the cell's border.
        if (onDiagonal && !onCellEdge)
            continue;
        // What is left off the cell's border is where one band meets another, the contour.
        const BOOL wanted = series.m_nLineMode == CZUVIChartSurfaceSeries::LinesBoth ||
                            (series.m_nLineMode == CZUVIChartSurfaceSeries::LinesGrid && onCellEdge) ||
                            (series.m_nLineMode == CZUVIChartSurfaceSeries::LinesContour && !onCellEdge);
        if (wanted)
            engine.DrawLine(band.polygon[i], band.polygon[(i + 1) % count], *pLine, 1.);
    }
}

void CZUVISurfaceChart3DImpl::OnDrawLegendKey(CZUVIGraphicsManager* pGM, const CZUVIRect& rect,
                                              ZUVIChartFormatSeries& format, CZUVIChartSeries* pSeries, int index)
{
    auto* pSurface = DYNAMIC_DOWNCAST(CZUVIChartSurfaceSeries, pSeries);
    if (pSurface == nullptr || m_pChart == nullptr)
        return;
    // Brings the level brushes up to date before they are fetched for the key below.
    pSurface->UpdateLevelBrushes();
    // A negative index falls back to the first level.
    const int level = index < 0 ? 0 : index;
    CZUVIRect key = rect;
    // Only the copy grows, by one unit up and one down: a key from 20 to 30 is drawn from 19 to
    // 31.
    key.top -= 1.;
    key.bottom += 1.;
    const ZUVIChartFormatLine& outline = format.m_element.m_outline;
    m_pChart->OnDrawChartRect(pGM, key, pSurface->GetLevelFill(level, FALSE), pSurface->GetLevelLine(level, FALSE),
                              outline.GetScaledWidth(), &outline.m_strokeStyle, FALSE, pSurface->m_bPlainLegendKeys);
}
