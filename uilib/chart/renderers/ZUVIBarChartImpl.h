#pragma once
// Bars and needles. A bar stands between the X axis' crossing line and the point's value, side
// by side with the bars of the other series in its category (a cluster), on the stack below it or
// between a range's two values. A histogram needle is a thin line from an origin to the value.

#include "uilib/chart/renderers/ZUVIBaseChartImpl.h"

class CZUVIChartBarSeries;

class CZUVIBarChartImpl : public CZUVIBaseChartImpl
{
    DECLARE_DYNCREATE(CZUVIBarChartImpl)

public:
    explicit CZUVIBarChartImpl(CZUVIChartVisualObject* pChart = nullptr) : CZUVIBaseChartImpl(pChart) {}

    int UsesAxes() const override { return 1; }
    void OnDrawSeries(CZUVIGraphicsManager* pGM, const CZUVIRect& plot, CZUVIChartSeries* pSeries) override;
    void OnCalcScreenPosition(CZUVIChartDataPoint* pPoint, const CZUVIRect& plot, CZUVIChartSeries* pSeries,
                              int index) override;
    // Inside the bar at its end or base, centred on it, or beyond its end, by the format's position.
    void OnCalcDataLabelPosition(CZUVIGraphicsManager* pGM, const CZUVIRect& plot, CZUVIChartSeries* pSeries,
                                 int index) override;
    // The end of the bar the value points to.
    CZUVIPoint GetDataPointAnchor(const CZUVIChartSeries* pSeries, int index) const override;
    CZUVIPoint GetErrorBarAnchor(const CZUVIPoint& point, const CZUVIChartSeries* pSeries, int index) const override;
    void OnDrawLegendKey(CZUVIGraphicsManager* pGM, const CZUVIRect& rect, ZUVIChartFormatSeries& format,
                         CZUVIChartSeries* pSeries, int index) override;
    void OnDrawLegendEntryKey(CZUVIGraphicsManager* pGM, const CZUVIRect& rect, ZUVIChartLegendCellFormat& format,
                              CZUVIChartSeries* pSeries) override;
    // The rect of slot k of n bars of width w at a value point, from the base coordinate.
    virtual CZUVIRect CalcBarRect(const CZUVIPoint& point, double width, int k, int n, double base,
                                  BOOL horizontal) const;
    // Whether the bars of a cluster run in reverse series order: horizontal bars of the flipped
    // kinds, in one row, with more than one slot, on an axis that is not reversed.
    virtual BOOL IsSeriesOrderFlipped(const CZUVIChartSeries* pSeries) const;

protected:
    // Pixels of one category along the X axis.
    static double GetCategoryWidth(const CZUVIChartAxis& xAxis, const CZUVISize& ratio);
    // The width of one category in the units the bars are laid out in.
    virtual double GetBarUnitWidth(const CZUVIChartAxis& xAxis) const;
    // Slot k of a cluster of n widens into its neighbours' slots by the overlap; the cluster's ends
    // only inwards.
    static void WidenByOverlap(double& nearEdge, double& farEdge, int k, int n, double overlap);
    // Where the X axis crosses, or the stack base or range end of the point.
    static double GetBaseCoordinate(const CZUVIChartSeries& series, const CZUVIChartAxis& xAxis, int index,
                                    BOOL vertical);
    // Where the X axis crosses its perpendicular axis, on the screen.
    static double GetCrossingCoordinate(const CZUVIChartSeries& series, const CZUVIChartAxis& xAxis);

private:
    // Shapes 1 and 2: the bar as a slice of a triangle standing on the base line.
    void DrawTaperedBar(CZUVIGraphicsManager& gm, CZUVIChartBarSeries& series, int shape, int index,
                        const CZUVIRect& screenRect);
    // Where that triangle ends along the value axis: the stack's end (shape 1) or the axis' extreme
    // value of the shown series (shape 2), on the side the bar points to.
    double GetTaperApex(const CZUVIChartBarSeries& series, int shape, int index, double base, double end) const;
};

class CZUVIHistogramChartImpl : public CZUVIBarChartImpl
{
    DECLARE_DYNCREATE(CZUVIHistogramChartImpl)

public:
    explicit CZUVIHistogramChartImpl(CZUVIChartVisualObject* pChart = nullptr) : CZUVIBarChartImpl(pChart) {}

    void OnDrawSeries(CZUVIGraphicsManager* pGM, const CZUVIRect& plot, CZUVIChartSeries* pSeries) override;
    // The needle as a rect that is not normalised: from the origin to the value.
    void OnCalcScreenPosition(CZUVIChartDataPoint* pPoint, const CZUVIRect& plot, CZUVIChartSeries* pSeries,
                              int index) override;
    void OnDrawLegendKey(CZUVIGraphicsManager* pGM, const CZUVIRect& rect, ZUVIChartFormatSeries& format,
                         CZUVIChartSeries* pSeries, int index) override;
};
