#pragma once
// Renderers of the percent family. The percent renderer draws a series point by point in the
// series' drawing order; the pie renderer draws the slices the series placed (flat, or with depth
// in an order where nearer faces cover farther ones), round legend keys, and hit tests slices
// exactly. Doughnuts cut a hole; a torus draws tube sectors.

#include "uilib/chart/renderers/ZUVIBaseChartImpl.h"
#include "uilib/graphics/resources/ZUVIBrush.h"
#include "uilib/graphics/resources/ZUVIStrokeStyle.h"

class CZUVIChartPieSeries;

class CZUVIPercentChartImpl : public CZUVIBaseChartImpl
{
    DECLARE_DYNAMIC(CZUVIPercentChartImpl)

public:
    CZUVIPercentChartImpl(CZUVIChartVisualObject* pChart, BOOL is3D) : CZUVIBaseChartImpl(pChart), m_b3D(is3D) {}

    int UsesAxes() const override { return 0; }
    void OnDrawSeries(CZUVIGraphicsManager* pGM, const CZUVIRect& plot, CZUVIChartSeries* pSeries) override;
    // Inside the point's screen rect, edges included.
    BOOL HitTestDataPoint(const CZUVIPoint& point, CZUVIChartSeries* pSeries, int index) const override;
    virtual BOOL Is3D() const { return m_b3D; }
    virtual void OnDrawDataPoint(CZUVIGraphicsManager* pGM, CZUVIChartSeries* pSeries, int index) = 0;
    BOOL IsReversedDrawing() const { return m_bReversedDrawing; }
    BOOL IsReversedHitTest() const { return m_bReversedHitTest; }

protected:
    // What a point draws with: its resolved brushes (an empty one draws nothing), the outline's
    // width and style, and its format.
    struct PointLook
    {
        CZUVIBrush fill, line;
        double width = 1.;
        const CZUVIStrokeStyle* pStyle = nullptr;
        const ZUVIChartFormatSeries* pFormat = nullptr;
    };
    // FALSE when the point has neither fill nor line.
    BOOL GetPointLook(CZUVIChartSeries* pSeries, int index, PointLook& look) const;
    // The series' points in the order this renderer draws them.
    std::vector<int> GetPointOrder(const CZUVIChartSeries& series) const;

    BOOL m_b3D;
    // Drawn from the last point unless the series is reversed.
    BOOL m_bReversedDrawing = FALSE;
    // The series' hit test visits the points in the opposite order.
    BOOL m_bReversedHitTest = FALSE;
};

class CZUVIPieChartImpl : public CZUVIPercentChartImpl
{
    DECLARE_DYNCREATE(CZUVIPieChartImpl)

public:
    static constexpr double LegendKeySide = 26.;
    // Parts of a 3-D sector (the graphics manager's face flags).
    enum Parts
    {
        PartTop = 1,
        PartWallAtFinish = 2,
        PartWallAtStart = 4,
        PartCutAtFinish = 8,
        PartCutAtStart = 16,
        PartInnerWall = 32,
        PartsAll = 0xFFFF,
    };

    explicit CZUVIPieChartImpl(CZUVIChartVisualObject* pChart = nullptr, BOOL is3D = FALSE)
        : CZUVIPercentChartImpl(pChart, is3D)
    {
    }

    CZUVISize GetLegendKeySize(const CZUVIChartSeries* pSeries) const override;
    CZUVISize GetLegendEntryKeySize(const ZUVIChartLegendCellFormat& format) const override;
    void OnDrawLegendKey(CZUVIGraphicsManager* pGM, const CZUVIRect& rect, ZUVIChartFormatSeries& format,
                         CZUVIChartSeries* pSeries, int index) override;
    void OnDrawLegendEntryKey(CZUVIGraphicsManager* pGM, const CZUVIRect& rect, ZUVIChartLegendCellFormat& format,
                              CZUVIChartSeries* pSeries) override;
    void OnDrawSeries(CZUVIGraphicsManager* pGM, const CZUVIRect& plot, CZUVIChartSeries* pSeries) override;
    // Each slice draws its marker with itself, so that nearer slices cover farther markers.
    void OnDrawSeriesMarkers(CZUVIGraphicsManager*, CZUVIChartSeries*, const CZUVIRect&) override {}
    // A slice has no screen rect of its own: its shape is the sector.
    void OnCalcScreenPosition(CZUVIChartDataPoint* pPoint, const CZUVIRect& plot, CZUVIChartSeries* pSeries,
                              int index) override;
    // The slice's outer edge at its middle angle.
    CZUVIPoint GetDataPointAnchor(const CZUVIChartSeries* pSeries, int index) const override;
    // Outside (positions 0 and 4): beside the point past the edge at the middle angle, on the side
    // the slice faces, with a connector; inside end (2) and centre (1, 3) inside the slice.
    void OnCalcDataLabelPosition(CZUVIGraphicsManager* pGM, const CZUVIRect& plot, CZUVIChartSeries* pSeries,
                                 int index) override;
    BOOL HitTestDataPoint(const CZUVIPoint& point, CZUVIChartSeries* pSeries, int index) const override;
    void OnDrawDataPoint(CZUVIGraphicsManager* pGM, CZUVIChartSeries* pSeries, int index) override
    {
        OnDrawSlice(pGM, pSeries, index, FALSE, 0);
    }
    // Draws the slice's parts but the excluded ones; an exploded slice shows its cut faces.
    virtual void OnDrawSlice(CZUVIGraphicsManager* pGM, CZUVIChartSeries* pSeries, int index, BOOL exploded,
                             int excludedParts);
    virtual BOOL HasDepth() const { return Is3D(); }
    virtual int GetHolePercent(const CZUVIChartSeries*) const { return 0; }
    virtual BOOL IsTorus() const { return FALSE; }

private:
    // The two passes of a pie with depth: the far slices first, the near ones over them.
    void Draw3DPass(CZUVIGraphicsManager* pGM, CZUVIChartPieSeries& series, int excludedParts);
};

class CZUVIDoughnutChartImpl : public CZUVIPieChartImpl
{
    DECLARE_DYNCREATE(CZUVIDoughnutChartImpl)

public:
    explicit CZUVIDoughnutChartImpl(CZUVIChartVisualObject* pChart = nullptr, BOOL is3D = FALSE, BOOL nested = FALSE)
        : CZUVIPieChartImpl(pChart, is3D), m_bNested(nested)
    {
    }

    int GetHolePercent(const CZUVIChartSeries* pSeries) const override;
    // The chart's doughnuts are concentric rings in one cell.
    virtual BOOL IsNested() const { return m_bNested; }

protected:
    BOOL m_bNested;
};

class CZUVITorusChartImpl : public CZUVIPieChartImpl
{
    DECLARE_DYNCREATE(CZUVITorusChartImpl)

public:
    explicit CZUVITorusChartImpl(CZUVIChartVisualObject* pChart = nullptr) : CZUVIPieChartImpl(pChart, TRUE) {}

    BOOL IsTorus() const override { return TRUE; }
};
