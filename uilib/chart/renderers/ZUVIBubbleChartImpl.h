#pragma once
// Bubbles: each point's marker, as wide as the bubble's diameter, in the series' element colours;
// labels sit outside the bubble at their angle, or on it.

#include "uilib/chart/renderers/ZUVIBaseChartImpl.h"

class CZUVIBubbleChartImpl : public CZUVIBaseChartImpl
{
    DECLARE_DYNCREATE(CZUVIBubbleChartImpl)

public:
    explicit CZUVIBubbleChartImpl(CZUVIChartVisualObject* pChart = nullptr) : CZUVIBaseChartImpl(pChart) {}

    int UsesAxes() const override { return 1; }
    // The square of the bubble around its centre; zero-sized below two pixels.
    void OnCalcScreenPosition(CZUVIChartDataPoint* pPoint, const CZUVIRect& plot, CZUVIChartSeries* pSeries,
                              int index) override;
    void OnCalcDataLabelPosition(CZUVIGraphicsManager* pGM, const CZUVIRect& plot, CZUVIChartSeries* pSeries,
                                 int index) override;
    // The bubbles are the markers: the series pass draws them.
    void OnDrawSeriesMarkers(CZUVIGraphicsManager*, CZUVIChartSeries*, const CZUVIRect&) override {}
    // Round bubbles get a disc fitted to the key box, other shapes their marker at the key's height.
    void OnDrawLegendKey(CZUVIGraphicsManager* pGM, const CZUVIRect& rect, ZUVIChartFormatSeries& format,
                         CZUVIChartSeries* pSeries, int index) override;
    void OnDrawLegendEntryKey(CZUVIGraphicsManager* pGM, const CZUVIRect& rect, ZUVIChartLegendCellFormat& format,
                              CZUVIChartSeries* pSeries) override;
    void OnDrawSeries(CZUVIGraphicsManager* pGM, const CZUVIRect& plot, CZUVIChartSeries* pSeries) override;

    // The diameter the series computed for the point; 0 without one.
    static double GetBubbleDiameter(const CZUVIChartSeries& series, int index);
};
