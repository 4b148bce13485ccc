#pragma once
// Long data as one polyline through the series' decimated screen points, or as a cloud of crosses
// in scatter mode. No markers, data labels or error bars: they would cost per value.

#include "uilib/chart/renderers/ZUVIBaseChartImpl.h"

class CZUVILongDataChartImpl : public CZUVIBaseChartImpl
{
    DECLARE_DYNCREATE(CZUVILongDataChartImpl)

public:
    static constexpr double KeyWidth = 28.;
    static constexpr double KeyHeight = 9.;

    explicit CZUVILongDataChartImpl(CZUVIChartVisualObject* pChart = nullptr) : CZUVIBaseChartImpl(pChart) {}

    int UsesAxes() const override { return 1; }
    CZUVISize GetLegendKeySize(const CZUVIChartSeries* pSeries) const override;
    CZUVISize GetLegendEntryKeySize(const ZUVIChartLegendCellFormat& format) const override;
    // Only the series' own screen points: it keeps no per-point geometry.
    void OnCalcScreenPositions(CZUVIGraphicsManager* pGM, const CZUVIRect& plot, CZUVIChartSeries* pSeries) override;
    void OnDrawSeriesMarkers(CZUVIGraphicsManager*, CZUVIChartSeries*, const CZUVIRect&) override {}
    void OnDrawSeriesDataLabels(CZUVIGraphicsManager*, CZUVIChartSeries*) override {}
    void OnDrawLegendKey(CZUVIGraphicsManager* pGM, const CZUVIRect& rect, ZUVIChartFormatSeries& format,
                         CZUVIChartSeries* pSeries, int index) override;
    void OnDrawLegendEntryKey(CZUVIGraphicsManager* pGM, const CZUVIRect& rect, ZUVIChartLegendCellFormat& format,
                              CZUVIChartSeries* pSeries) override;
    void OnDrawSeries(CZUVIGraphicsManager* pGM, const CZUVIRect& plot, CZUVIChartSeries* pSeries) override;
};
