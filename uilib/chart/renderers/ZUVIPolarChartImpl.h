#pragma once
// The renderer of polar series: the closed line round the centre (optionally clipped to the
// circle), fans of point groups from the centre, or a sector per point.

#include "uilib/chart/renderers/ZUVILineChartImpl.h"

class CZUVIChartPolarSeries;

class CZUVIPolarChartImpl : public CZUVILineChartImpl
{
    DECLARE_DYNCREATE(CZUVIPolarChartImpl)

public:
    explicit CZUVIPolarChartImpl(CZUVIChartVisualObject* pChart = nullptr) : CZUVILineChartImpl(pChart) {}

    int UsesAxes() const override { return 2; }
    void OnDrawSeries(CZUVIGraphicsManager* pGM, const CZUVIRect& plot, CZUVIChartSeries* pSeries) override;
    // A point's marker, else in sector mode its sector (or, for a sector without width, its radius).
    BOOL HitTestDataPoint(const CZUVIPoint& point, CZUVIChartSeries* pSeries, int index) const override;

protected:
    void DrawSectors(CZUVIGraphicsManager* pGM, CZUVIChartPolarSeries& series, const CZUVIPoint& centre);
    void DrawFans(CZUVIGraphicsManager* pGM, CZUVIChartPolarSeries& series, const CZUVIPoint& centre);
};
