#pragma once
// The series kinds the chart creates for its categories. Each brings its category and the traits
// the chart and the range rebuild ask of it; their drawing comes with their renderers.

#include "uilib/chart/ZUVIChartSeries.h"

class CZUVIChartLineSeries : public CZUVIChartSeries
{
    DECLARE_DYNCREATE(CZUVIChartLineSeries)

public:
    CZUVIChartLineSeries() : CZUVIChartSeries(nullptr, 1) {}
    CZUVIChartLineSeries(CZUVIChartVisualObject* pChart, int category, int chartType = 0)
        : CZUVIChartSeries(pChart, category, chartType)
    {
    }

    // The line returns from the last point to the first; a closed line may fill what it encloses.
    BOOL IsClosed() const { return m_bClosed; }
    BOOL IsFilled() const { return m_bFilled; }
    BOOL m_bClosed = FALSE;
    BOOL m_bFilled = FALSE;
};

class CZUVIChartAreaSeries : public CZUVIChartSeries
{
    DECLARE_DYNCREATE(CZUVIChartAreaSeries)

public:
    CZUVIChartAreaSeries() : CZUVIChartSeries(nullptr, 11) {}
    CZUVIChartAreaSeries(CZUVIChartVisualObject* pChart, int category, int chartType = 0)
        : CZUVIChartSeries(pChart, category, chartType)
    {
    }

    // The value the area is filled from; while automatic it is 0 and not part of the range.
    BOOL m_bAutoOrigin = TRUE;
    double m_dblOrigin = 0.;
};

class CZUVIChartBarSeries : public CZUVIChartSeries
{
    DECLARE_DYNCREATE(CZUVIChartBarSeries)

public:
    CZUVIChartBarSeries() : CZUVIChartSeries(nullptr, 8) {}
    CZUVIChartBarSeries(CZUVIChartVisualObject* pChart, int category, int chartType = 0)
        : CZUVIChartSeries(pChart, category, chartType)
    {
    }

    // Bars in a category stand side by side: the number of slots among the chart's shown bar
    // series on the same X axis (stacks count once), and this series' slot.
    virtual void RecalcClusterSize();
    int GetClusterSize() const { return m_nClusterSize; }
    int GetClusterIndex() const { return m_nClusterIndex; }
    void SetClusterIndex(int index) { m_nClusterIndex = index; }
    BOOL HasCustomPlacement() const { return m_bCustomWidth || m_bCustomOffset; }

    // A fixed share of the category width, not clustered.
    BOOL m_bCustomWidth = FALSE;
    int m_nCustomWidthPercent = 50;
    // A fixed offset inside the category, in percent of half its width, not clustered.
    BOOL m_bCustomOffset = FALSE;
    int m_nCustomOffsetPercent = 0;

protected:
    int m_nClusterSize = 0;
    int m_nClusterIndex = 0;
};

class CZUVIChartHistogramSeries : public CZUVIChartSeries
{
    DECLARE_DYNCREATE(CZUVIChartHistogramSeries)

public:
    CZUVIChartHistogramSeries() : CZUVIChartSeries(nullptr, 10) {}
    explicit CZUVIChartHistogramSeries(CZUVIChartVisualObject* pChart, int chartType = 0)
        : CZUVIChartSeries(pChart, 10, chartType)
    {
    }

    // The needles start at the origin; while automatic, at the X axis' crossing.
    BOOL m_bAutoOrigin = TRUE;
    double m_dblOrigin = 0.;
};

class CZUVIChartBubbleSeries : public CZUVIChartSeries
{
    DECLARE_DYNCREATE(CZUVIChartBubbleSeries)

public:
    static constexpr int BubbleThemeStyle = 8;

    CZUVIChartBubbleSeries() : CZUVIChartBubbleSeries(nullptr) {}
    explicit CZUVIChartBubbleSeries(CZUVIChartVisualObject* pChart);

    // Bubbles near the edge of a fixed range still show part of themselves: scan them all.
    BOOL CanFollowAxisRange() const override { return FALSE; }
    int GetDefaultThemeStyle() const override { return BubbleThemeStyle; }
    BOOL IsIgnoreNegativeValues() const override { return m_bIgnoreNegativeValues; }
    // A bubble of negative size has no entry while negatives are ignored.
    BOOL IsDataPointInLegend(int index) const override;
};

// Long data: numbers only, no point objects once filled in bulk.
class CZUVIChartLongSeries : public CZUVIChartSeries
{
    DECLARE_DYNCREATE(CZUVIChartLongSeries)

public:
    static constexpr int DefaultCapacity = 100000;
    static constexpr int GrowthStep = 10000;

    CZUVIChartLongSeries() : CZUVIChartLongSeries(nullptr) {}
    explicit CZUVIChartLongSeries(CZUVIChartVisualObject* pChart, int capacity = DefaultCapacity,
                                  int growthStep = GrowthStep);

    int FindDataPoint(const CZUVIChartDataPoint*) const override { return -1; }
    // Long data has no formats of its own per point.
    void OnScaleRatioChanged(const CZUVISize& ratio) override;
    // The axis labels of long data are its values, never category names.
    void UpdateAxisCategoryNames() override {}

protected:
    CZUVIChartLongSeries(CZUVIChartVisualObject* pChart, int category, int capacity, int growthStep);
};

// A long-data window of fixed width that new values scroll through.
class CZUVIChartHistoricalLineSeries : public CZUVIChartLongSeries
{
    DECLARE_DYNCREATE(CZUVIChartHistoricalLineSeries)

public:
    static constexpr int FallbackCapacity = 1000;

    CZUVIChartHistoricalLineSeries() : CZUVIChartHistoricalLineSeries(nullptr, FallbackCapacity) {}
    CZUVIChartHistoricalLineSeries(CZUVIChartVisualObject* pChart, int capacity, double initialValue = 0.);

    int GetCapacity() const { return m_nCapacity; }
    double GetInitialValue() const { return m_dblInitialValue; }
    // The desktop's width in pixels: one value per pixel column of a full-width chart.
    static int GetDesktopCapacity();

protected:
    int m_nCapacity;
    double m_dblInitialValue;
};

class CZUVIChartSurfaceSeries : public CZUVIChartSeries
{
    DECLARE_DYNCREATE(CZUVIChartSurfaceSeries)

public:
    CZUVIChartSurfaceSeries() : CZUVIChartSeries(nullptr, 25, 1) {}
    explicit CZUVIChartSurfaceSeries(CZUVIChartVisualObject* pChart) : CZUVIChartSeries(pChart, 25, 1) {}
};

// Series that show each point as a share of their total: pie, doughnut, pyramid and funnel.
class CZUVIChartPercentSeries : public CZUVIChartSeries
{
    DECLARE_DYNAMIC(CZUVIChartPercentSeries)

public:
    // The computed share of a point, in percent of the series total.
    static constexpr int PercentComponent = 6;

    // Component 1 of a percent series is its share.
    CZUVIChartValue GetDataPointValue(int index, int component) const override;
    int GetDefaultLegendContent() const override { return 2; }
    BOOL IsIgnoreNegativeValues() const override { return m_bIgnoreNegativeValues; }
    BOOL IsDataPointInLegend(int index) const override;
    BOOL IsLegendPerPoint() const override { return TRUE; }
    // The shares are computed again from the values; a copy takes the values only.
    void OnBeforeCopyData() override;
    void OnDataPointsChanged(int reason) override;
    void RecalcPercentages();

protected:
    CZUVIChartPercentSeries(CZUVIChartVisualObject* pChart, int category);
};

class CZUVIChartPieSeries : public CZUVIChartPercentSeries
{
    DECLARE_DYNCREATE(CZUVIChartPieSeries)

public:
    static constexpr int PieThemeStyle = 3;

    CZUVIChartPieSeries() : CZUVIChartPieSeries(nullptr, 2) {}
    CZUVIChartPieSeries(CZUVIChartVisualObject* pChart, int category);

    int GetDefaultThemeStyle() const override { return PieThemeStyle; }
};

class CZUVIChartDoughnutSeries : public CZUVIChartPieSeries
{
    DECLARE_DYNCREATE(CZUVIChartDoughnutSeries)

public:
    CZUVIChartDoughnutSeries() : CZUVIChartDoughnutSeries(nullptr, 17) {}
    CZUVIChartDoughnutSeries(CZUVIChartVisualObject* pChart, int category, int holePercent = 50)
        : CZUVIChartPieSeries(pChart, category), m_nHolePercent(holePercent)
    {
    }

    int GetHolePercent() const { return m_nHolePercent; }

protected:
    // The inner radius in percent of the outer one.
    int m_nHolePercent;
};

class CZUVIChartPyramidSeries : public CZUVIChartPercentSeries
{
    DECLARE_DYNCREATE(CZUVIChartPyramidSeries)

public:
    CZUVIChartPyramidSeries() : CZUVIChartPyramidSeries(nullptr, 4) {}
    CZUVIChartPyramidSeries(CZUVIChartVisualObject* pChart, int category);
};

class CZUVIChartFunnelSeries : public CZUVIChartPyramidSeries
{
    DECLARE_DYNCREATE(CZUVIChartFunnelSeries)

public:
    CZUVIChartFunnelSeries() : CZUVIChartPyramidSeries(nullptr, 6) {}
    CZUVIChartFunnelSeries(CZUVIChartVisualObject* pChart, int category) : CZUVIChartPyramidSeries(pChart, category) {}
};

// Series whose points carry several values each (stock prices, box plots).
class CZUVIBaseChartMultiSeries : public CZUVIChartSeries
{
    DECLARE_DYNCREATE(CZUVIBaseChartMultiSeries)

public:
    CZUVIBaseChartMultiSeries() = default;
    CZUVIBaseChartMultiSeries(CZUVIChartVisualObject* pChart, int category, int chartType)
        : CZUVIChartSeries(pChart, category, chartType)
    {
    }
};

class CZUVIBaseChartStockSeries : public CZUVIBaseChartMultiSeries
{
    DECLARE_DYNCREATE(CZUVIBaseChartStockSeries)

public:
    CZUVIBaseChartStockSeries() : CZUVIBaseChartStockSeries(nullptr, 1) {}
    CZUVIBaseChartStockSeries(CZUVIChartVisualObject* pChart, int chartType)
        : CZUVIBaseChartMultiSeries(pChart, 12, chartType)
    {
    }
};

class CZUVIChartStockSeries : public CZUVIBaseChartStockSeries
{
    DECLARE_DYNCREATE(CZUVIChartStockSeries)

public:
    CZUVIChartStockSeries() : CZUVIChartStockSeries(nullptr, 1) {}
    CZUVIChartStockSeries(CZUVIChartVisualObject* pChart, int chartType) : CZUVIBaseChartStockSeries(pChart, chartType)
    {
    }
};

class CZUVIChartBoxPlotSeries : public CZUVIBaseChartMultiSeries
{
    DECLARE_DYNCREATE(CZUVIChartBoxPlotSeries)

public:
    CZUVIChartBoxPlotSeries() : CZUVIChartBoxPlotSeries(nullptr) {}
    explicit CZUVIChartBoxPlotSeries(CZUVIChartVisualObject* pChart) : CZUVIBaseChartMultiSeries(pChart, 27, 0) {}
};

class CZUVIChartPolarSeries : public CZUVIChartLineSeries
{
    DECLARE_DYNCREATE(CZUVIChartPolarSeries)

public:
    CZUVIChartPolarSeries() : CZUVIChartPolarSeries(nullptr) {}
    explicit CZUVIChartPolarSeries(CZUVIChartVisualObject* pChart) : CZUVIChartLineSeries(pChart, 16) {}

    // Angles are values of their own, never point indexes.
    BOOL IsIndexedX() const override { return FALSE; }
};

class CZUVIChartTernarySeries : public CZUVIChartLineSeries
{
    DECLARE_DYNCREATE(CZUVIChartTernarySeries)

public:
    CZUVIChartTernarySeries() : CZUVIChartTernarySeries(nullptr) {}
    explicit CZUVIChartTernarySeries(CZUVIChartVisualObject* pChart) : CZUVIChartLineSeries(pChart, 20) {}
};

// The error bars of another series (its parent): per point the lower end in component 0 and the
// upper end in component 3, in the parent's value units. Its ranges take in both ends, so the
// parent's Y axis covers the bars; the other components are read from the parent.
class CZUVIChartErrorBarsSeries : public CZUVIChartSeries
{
    DECLARE_DYNCREATE(CZUVIChartErrorBarsSeries)

public:
    enum Options
    {
        DrawUpper = 1,
        DrawLower = 2,
        DrawCaps = 4,
    };

    CZUVIChartErrorBarsSeries() : CZUVIChartErrorBarsSeries(nullptr) {}
    explicit CZUVIChartErrorBarsSeries(CZUVIChartVisualObject* pChart);

    // -1 stands for every option.
    void SetOptions(int options) { m_nOptions = options == -1 ? DrawUpper | DrawLower | DrawCaps : options; }
    int GetOptions() const { return m_nOptions; }

    void UpdateMinMaxValues(const CZUVIChartValue& value, int component, int index) override;
    CZUVIChartValue GetDataPointValue(int index, int component) const override;
    BOOL IsDataPointInLegend(int) const override { return FALSE; }

protected:
    int m_nOptions = DrawUpper | DrawLower | DrawCaps;
};

// The series the chart creates for a category, bound to the chart.
CZUVIChartSeries* CreateChartSeriesOfCategory(CZUVIChartVisualObject* pChart, int category, int chartType);
