#pragma once
// Box plots: each category's box stands like a clustered bar and spans its whiskers; the box runs
// between the box edges (notched at the median when the notch has values), with the median line,
// whiskers with caps and the mean's marker.

#include "uilib/chart/renderers/ZUVIBarChartImpl.h"

class CZUVIChartBoxPlotSeries;

class CZUVIBoxPlotChartImpl : public CZUVIBarChartImpl
{
    DECLARE_DYNCREATE(CZUVIBoxPlotChartImpl)

public:
    explicit CZUVIBoxPlotChartImpl(CZUVIChartVisualObject* pChart = nullptr) : CZUVIBarChartImpl(pChart) {}

    // Places the series' boxes in their cluster first.
    void OnCalcScreenPositions(CZUVIGraphicsManager* pGM, const CZUVIRect& plot, CZUVIChartSeries* pSeries) override;
    // The box's rect: its width along the category, the whisker extent across.
    void OnCalcScreenPosition(CZUVIChartDataPoint* pPoint, const CZUVIRect& plot, CZUVIChartSeries* pSeries,
                              int index) override;
    void OnDrawSeries(CZUVIGraphicsManager* pGM, const CZUVIRect& plot, CZUVIChartSeries* pSeries) override;
    // A miniature box plot.
    void OnDrawLegendKey(CZUVIGraphicsManager* pGM, const CZUVIRect& rect, ZUVIChartFormatSeries& format,
                         CZUVIChartSeries* pSeries, int index) override;
    // Box plots place no markers or labels at a point.
    CZUVIPoint GetDataPointAnchor(const CZUVIChartSeries*, int) const override { return CZUVIPoint(); }

protected:
    // Maps (along the category, along the values) to the screen for the orientation.
    struct BoxFrame
    {
        CZUVIPoint At(double along, double value) const
        {
            return horizontal ? CZUVIPoint(value, along) : CZUVIPoint(along, value);
        }
        BOOL horizontal;
    };
    void DrawBox(CZUVIGraphicsManager* pGM, CZUVIChartBoxPlotSeries& series, int index, const BoxFrame& frame);
};
