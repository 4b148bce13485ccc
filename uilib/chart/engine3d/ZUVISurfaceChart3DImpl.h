#pragma once
// The renderer of surface series: the first shown surface series of a chart draws the triangles of
// every shown surface series through the 3-D engine, far ones first, each band in its level's
// brush, with the grid or contour lines the series asks for.

#include "uilib/chart/renderers/ZUVIBaseChartImpl.h"
#include "uilib/graphics/types/ZUVIPointsArray.h"

#include <vector>

class CZUVIChartSurfaceSeries;
class CZUVIChartDiagram3D;
class CZUVIEngine3D;

class CZUVISurfaceChart3DImpl : public CZUVIBaseChartImpl
{
    DECLARE_DYNCREATE(CZUVISurfaceChart3DImpl)

public:
    // One triangle to draw: its series, the series' place among the shown surface series, and its
    // index in the series' triangles.
    struct DrawEntry
    {
        CZUVIChartSurfaceSeries* pSeries = nullptr;
        int ordinal = 0;
        int triangle = 0;
    };

    explicit CZUVISurfaceChart3DImpl(CZUVIChartVisualObject* pChart = nullptr) : CZUVIBaseChartImpl(pChart) {}

    int UsesAxes() const override { return 1; }
    // The 3-D view becomes a cube (depth ratio 1) and the series builds its triangles.
    void OnCalcScreenPositions(CZUVIGraphicsManager* pGM, const CZUVIRect& plot, CZUVIChartSeries* pSeries) override;
    void OnDrawSeries(CZUVIGraphicsManager* pGM, const CZUVIRect& plot, CZUVIChartSeries* pSeries) override;
    // Level index's fill (and line, unless keys are plain); -1 stands for level 0.
    void OnDrawLegendKey(CZUVIGraphicsManager* pGM, const CZUVIRect& rect, ZUVIChartFormatSeries& format,
                         CZUVIChartSeries* pSeries, int index) override;

    // The triangles of every shown surface series of the chart in painting order: far ones first,
    // at equal depth the lower series first and the underside before the top; hidden ones are left
    // out. One sort, never a comparison of every pair.
    void OrderTriangles();
    const std::vector<DrawEntry>& GetDrawOrder() const { return m_arOrder; }

protected:
    // The fill pass fills the bands; the outlines follow in the same call on an engine that needs
    // sorting, else in a pass of their own after every fill.
    void DrawWalls(CZUVIChartDiagram3D& diagram) const;
    // One pass over the triangles in painting order.
    void DrawInOrder(CZUVIEngine3D& engine, BOOL fillPass);
    void DrawTriangle(CZUVIEngine3D& engine, const DrawEntry& entry, BOOL fillPass);
    void DrawBandOutline(CZUVIEngine3D& engine, const DrawEntry& entry, int band) const;

    std::vector<DrawEntry> m_arOrder;
    // The polygon handed to the engine, kept between bands so that its storage is reused.
    CZUVIPointsArray m_arScratch;
};
