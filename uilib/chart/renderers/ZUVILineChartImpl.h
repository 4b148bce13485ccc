#pragma once
// Lines and areas through the series' screen points: straight segments, steps or splines, run by
// run where empty points leave gaps; an area is filled down to its baseline, or to the series
// below it when stacked.

#include "uilib/chart/renderers/ZUVIBaseChartImpl.h"
#include "uilib/graphics/types/ZUVIPointsArray.h"

class CZUVILineChartImpl : public CZUVIBaseChartImpl
{
    DECLARE_DYNCREATE(CZUVILineChartImpl)

public:
    explicit CZUVILineChartImpl(CZUVIChartVisualObject* pChart = nullptr) : CZUVIBaseChartImpl(pChart) {}

    int UsesAxes() const override { return 1; }
    // 28 wide, as high as the marker (at most 9).
    CZUVISize GetLegendKeySize(const CZUVIChartSeries* pSeries) const override;
    CZUVISize GetLegendEntryKeySize(const ZUVIChartLegendCellFormat& format) const override;
    void OnDrawLegendKey(CZUVIGraphicsManager* pGM, const CZUVIRect& rect, ZUVIChartFormatSeries& format,
                         CZUVIChartSeries* pSeries, int index) override;
    void OnDrawLegendEntryKey(CZUVIGraphicsManager* pGM, const CZUVIRect& rect, ZUVIChartLegendCellFormat& format,
                              CZUVIChartSeries* pSeries) override;
    void OnDrawSeries(CZUVIGraphicsManager* pGM, const CZUVIRect& plot, CZUVIChartSeries* pSeries) override;
    // One segment between two points: a step's two lines, a range's band, or a straight line.
    virtual void OnDrawLineSegment(CZUVIGraphicsManager* pGM, CZUVIChartSeries* pSeries, int from, int to,
                                   int curveType);

protected:
    // The curve a formula computed for the series, segment by segment.
    void DrawFormulaCurve(CZUVIGraphicsManager* pGM, CZUVIChartSeries* pSeries);
    void DrawSegmentRun(CZUVIGraphicsManager* pGM, CZUVIChartSeries* pSeries, int first, int last, int curveType);
    void DrawSplineRun(CZUVIGraphicsManager* pGM, CZUVIChartSeries* pSeries, int first, int last, int curveType);

    // The outline of a closed, filled line, gathered segment by segment.
    CZUVIPointsArray m_arFillOutline;
};

class CZUVIAreaChartImpl : public CZUVIBaseChartImpl
{
    DECLARE_DYNCREATE(CZUVIAreaChartImpl)

public:
    explicit CZUVIAreaChartImpl(CZUVIChartVisualObject* pChart = nullptr) : CZUVIBaseChartImpl(pChart) {}

    int UsesAxes() const override { return 1; }
    CZUVISize GetLegendKeySize(const CZUVIChartSeries* pSeries) const override;
    CZUVISize GetLegendEntryKeySize(const ZUVIChartLegendCellFormat& format) const override;
    void OnDrawLegendKey(CZUVIGraphicsManager* pGM, const CZUVIRect& rect, ZUVIChartFormatSeries& format,
                         CZUVIChartSeries* pSeries, int index) override;
    void OnDrawLegendEntryKey(CZUVIGraphicsManager* pGM, const CZUVIRect& rect, ZUVIChartLegendCellFormat& format,
                              CZUVIChartSeries* pSeries) override;
    void OnDrawSeries(CZUVIGraphicsManager* pGM, const CZUVIRect& plot, CZUVIChartSeries* pSeries) override;
    // A series of two points spans from its first screen point to its second.
    void OnCalcScreenPosition(CZUVIChartDataPoint* pPoint, const CZUVIRect& plot, CZUVIChartSeries* pSeries,
                              int index) override;

protected:
    // The upper edge of a run (with step corners), then back along the lower edge or the baseline.
    void BuildRunOutline(const CZUVIChartSeries& series, int first, int last, double baseline, BOOL horizontalX,
                         BOOL toBaseline, CZUVIPointsArray& upper, CZUVIPointsArray& outline) const;
};
