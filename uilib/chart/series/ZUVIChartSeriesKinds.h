#pragma once
// The series kinds the chart creates for its categories. Each brings its category and the traits
// the chart and the range rebuild ask of it; their drawing comes with their renderers.

#include "uilib/chart/axes/ZUVIChartAxisMappingKey.h"
#include "uilib/chart/series/ZUVIChartSeries.h"
#include "uilib/graphics/types/ZUVIPointsArray.h"

#include <limits>
#include <memory>
#include <set>
#include <vector>

class CZUVIChartLineSeries : public CZUVIChartSeries
{
    DECLARE_DYNCREATE(CZUVIChartLineSeries)

public:
    CZUVIChartLineSeries() : CZUVIChartLineSeries(nullptr, 1) {}
    CZUVIChartLineSeries(CZUVIChartVisualObject* pChart, int category, int chartType = 0)
        : CZUVIChartSeries(pChart, category, chartType)
    {
        m_nThemeStyle = GetDefaultThemeStyle();
    }
    // A plain line takes the theme's flat colours; the other line-drawn kinds its shaded ones.
    int GetDefaultThemeStyle() const override { return GetCategory() == 1 ? 0 : ShadedThemeStyle; }
    static constexpr int ShadedThemeStyle = 3;

    // A 3-D line grows; a flat one is wiped in.
    int GetDefaultAnimationStyle() const override;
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
    CZUVIChartAreaSeries() : CZUVIChartAreaSeries(nullptr, 11) {}
    CZUVIChartAreaSeries(CZUVIChartVisualObject* pChart, int category, int chartType = 0)
        : CZUVIChartSeries(pChart, category, chartType)
    {
        m_nThemeStyle = GetDefaultThemeStyle();
    }
    int GetDefaultThemeStyle() const override { return CZUVIChartLineSeries::ShadedThemeStyle; }
    int GetDefaultShadowAngle() const override { return 45; }

    // A 3-D area grows; a flat one is wiped in.
    int GetDefaultAnimationStyle() const override;

    // The value the area is filled from; while automatic it is 0 and not part of the range.
    BOOL m_bAutoOrigin = TRUE;
    double m_dblOrigin = 0.;
};

class CZUVIChartBarSeries : public CZUVIChartSeries
{
    DECLARE_DYNCREATE(CZUVIChartBarSeries)

public:
    CZUVIChartBarSeries() : CZUVIChartBarSeries(nullptr, 8) {}
    CZUVIChartBarSeries(CZUVIChartVisualObject* pChart, int category, int chartType = 0)
        : CZUVIChartSeries(pChart, category, chartType)
    {
        m_nThemeStyle = GetDefaultThemeStyle();
    }
    // The theme shades bars across their width: by category, flat or 3-D, columns or rows.
    int GetDefaultThemeStyle() const override;
    int GetDefaultShadowAngle() const override { return GetBarShadowAngle(*this); }
    // Bars throw their shadow to the side their values grow from: 280 degrees along a vertical X axis, else 350.
    static int GetBarShadowAngle(const CZUVIChartSeries& series);

    // Bars in a category stand side by side: the number of slots among the chart's shown bar
    // series on the same X axis (stacks count once), and this series' slot.
    virtual void RecalcClusterSize();
    int GetClusterSize() const { return m_nClusterSize; }
    int GetClusterIndex() const { return m_nClusterIndex; }
    void SetClusterIndex(int index) { m_nClusterIndex = index; }
    BOOL HasCustomPlacement() const { return m_bCustomWidth || m_bCustomOffset; }
    // The shape the bars are drawn in; with the group flag a stacked series without its own shape
    // takes the largest one of its stack, so that a stack tapers as one. A range is always boxes.
    int GetBarShape(BOOL group) const;
    // A shown stacked series on the same stack and Y axis as this stacked series.
    BOOL IsStackedWith(const CZUVIChartSeries& other) const { return IsStacked() && IsStackPartner(other); }
    // A range bar grows along its second value.
    int GetDefaultAnimatedComponent(int style) const override;
    // The X axis' crossing value: plain bars grow from their base line.
    double GetGrowthOrigin(int component) const override;

    // A fixed share of the category width, not clustered.
    BOOL m_bCustomWidth = FALSE;
    int m_nCustomWidthPercent = 50;
    // A fixed offset inside the category, in percent of half its width, not clustered.
    BOOL m_bCustomOffset = FALSE;
    int m_nCustomOffsetPercent = 0;
    // 0 a box, 1 a pyramid from the base to the value, 2 a pyramid cut where the value ends, as
    // tall as the largest value of the series on its axis would make it.
    int m_nBarShape = 0;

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
    BOOL HasShadow() const override { return FALSE; }

    // Plain needles grow from their origin.
    double GetGrowthOrigin(int component) const override;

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
    int GetDefaultLegendContent() const override { return DataLabelCategory; }
    // Bubbles grow in size; a wipe moves them in along X.
    int GetDefaultAnimatedComponent(int style) const override;
    // Sizes range by magnitude; a negative one stays out while negatives are ignored.
    void UpdateMinMaxValues(const CZUVIChartValue& value, int component, int index) override;
    // Screen point 0 the centre, screen point 1 (d, d) with d the bubble's diameter.
    void OnCalcScreenPoints(CZUVIGraphicsManager* pGM, const CZUVIRect& plot) override;
    // The diameter of the largest bubble at scale 100: the smaller of the axes' pixels per major unit.
    double GetBaseMeasure() const;

    // Percent of the largest bubble's size.
    double m_dblBubbleScale = 100.;
};

// Which single value a crowded pixel column of long data shows.
enum ZUVIChartLongDataAggregation
{
    // The extreme drawn lower on a vertical Y axis (the smaller value unless the axis is reversed).
    LongDataAggregationBottom = 0,
    LongDataAggregationTop = 1,
    LongDataAggregationMiddle = 2,
    LongDataAggregationAverage = 3,
};

// What one pixel column gathered while screen points are built.
struct XChartLongSeriesData
{
    int count = 0;
    // Line mode: in values, mapped to the screen once per column (the mapping keeps their order).
    double firstExtreme = 0.;
    double secondExtreme = 0.;
    // Screen coordinates, gathered only for the average aggregation.
    double sumY = 0.;
    // Scatter mode: the Y coordinates kept in the column, in the order they came and sorted.
    std::vector<double> keptY;
    std::multiset<double> sortedY;
    // Line mode: of every point in the column; scatter mode: of the kept points.
    double sumX = 0.;
};

// Long data: numbers only, no point objects once filled in bulk. It is drawn through at most two
// screen points per pixel column of the X axis, so drawing follows the plot's width, not the
// number of values.
class CZUVIChartLongSeries : public CZUVIChartSeries
{
    DECLARE_DYNCREATE(CZUVIChartLongSeries)

public:
    static constexpr int DefaultCapacity = 100000;
    static constexpr int GrowthStep = 10000;

    CZUVIChartLongSeries();
    explicit CZUVIChartLongSeries(CZUVIChartVisualObject* pChart, int capacity = DefaultCapacity,
                                  int growthStep = GrowthStep);
    BOOL HasShadow() const override { return FALSE; }

    using CZUVIChartSeries::AddDataPoint;
    // Values only: the point's Y and its X (its index when it has none) go into the arrays.
    int AddDataPoint(CZUVIChartDataPoint* pPoint) override;
    // Stores Y and X at the index; an index past the end grows the series, the points in between
    // standing at their indexes with the empty value. FALSE for a negative index, a value that is
    // not finite, or a history window (which only appends).
    virtual BOOL SetDataPoint(double y, double x, int index);
    int FindDataPoint(const CZUVIChartDataPoint*) const override { return -1; }
    // Long data has no formats of its own per point.
    void OnScaleRatioChanged(const CZUVISize& ratio) override;
    // The axis labels of long data are its values, never category names.
    void UpdateAxisCategoryNames() override {}
    BOOL IsAnimationSupported() const override { return FALSE; }
    // Rebuilds the decimated screen points from the values in the draw range.
    void OnCalcScreenPoints(CZUVIGraphicsManager* pGM, const CZUVIRect& plot) override;
    const CZUVIPointsArray& GetScreenPoints() const { return m_arScreenPoints; }
    // The drawn point nearest to the screen point, with the values the axes map it back to; FALSE
    // without both axes or with fewer than two screen points.
    BOOL FindNearestPoint(const CZUVIPoint& point, CZUVIPoint& found, double& x, double& y) const;
    // The merge distance and scatter cross size at the chart's scale.
    double GetScaledMinDistance() const;

    // Line mode: a crowded column collapses to one point; scatter mode: near points merge.
    BOOL m_bAggregate = FALSE;
    // A cloud of points in no X order, drawn as crosses.
    BOOL m_bScatter = FALSE;
    double m_dblMinDistance = 0.;
    int m_nAggregation = LongDataAggregationMiddle;

protected:
    CZUVIChartLongSeries(CZUVIChartVisualObject* pChart, int category, int capacity, int growthStep);

    CZUVIPointsArray m_arScreenPoints;

private:
    void GetDrawRange(int& first, int& last) const;
    // Every value of the range into the column its X falls in; Y coordinates summed only when the
    // average is asked for.
    void GatherLineColumns(double lo, int first, int last, BOOL averageY,
                           std::vector<XChartLongSeriesData>& data) const;
    // The same for values at their own index as X, many to a column.
    void GatherIndexedLineColumns(double lo, int first, int last, std::vector<XChartLongSeriesData>& data) const;
    // The points inside the plot, near ones merged.
    void GatherScatterColumns(const CZUVIRect& plot, double lo, int first, int last,
                              std::vector<XChartLongSeriesData>& data) const;
    // The line's columns from the values in first..last without the average: those of the last
    // gathering while they come from the same values, range and X mapping, or gathered again.
    const std::vector<XChartLongSeriesData>& GetLineColumns(double lo, int span, int first, int last);
    // Column by column: both extremes, the aggregated one, or the kept cloud points.
    void EmitColumns(const std::vector<XChartLongSeriesData>& data, BOOL extremes);

    // What a line's columns were gathered from.
    struct LineColumnsSource
    {
        unsigned long long yChanges = 0;
        unsigned long long xChanges = 0;
        int first = 0;
        int last = -1;
        double lo = 0.;
        int span = 0;
        int emptyPointMode = 0;
        double emptyValue = 0.;
        ZUVIChartAxisMappingKey mapping;

        bool operator==(const LineColumnsSource&) const = default;
    };
    // Kept for the next layout: a repaint of unchanged data at an unchanged plot does not visit a
    // million values again.
    std::vector<XChartLongSeriesData> m_lineColumns;
    LineColumnsSource m_lineColumnsSource;
    BOOL m_bLineColumnsKept = FALSE;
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

    // The window slides: the oldest value leaves, the new one stands last. Answers its index, or
    // -1 for a window without room.
    int AddValue(double y, BOOL redraw = FALSE);
    using CZUVIChartLongSeries::AddDataPoint;
    // The point's Y (0 without one) goes through AddValue.
    int AddDataPoint(CZUVIChartDataPoint* pPoint) override;
    // Each Y through AddValue; X and second values are not taken.
    void AddDataPointsOptimized(const double* pY, int count, const double* pX = nullptr, int countX = 0,
                                const double* pSecond = nullptr, int countSecond = 0, BOOL recalc = TRUE) override;
    // Refills the window with the fill value.
    void RemoveAllDataPoints() override;
    // X stays 0 .. capacity - 1; the value filled in when the window is emptied.
    BOOL m_bFillWindow = TRUE;

protected:
    // The window full of the value (of zeros without the fill flag), the axes fitted to it.
    void InitWindow(int capacity, double fillValue);

    int m_nCapacity;
    double m_dblInitialValue;
};

// Series that show each point as a share of their total: pie, doughnut, pyramid and funnel. Each
// draws in a square cell of its own when the chart holds several. Points below a threshold share
// may be merged into one group entry, drawn at the first of them.
class CZUVIChartPercentSeries : public CZUVIChartSeries
{
    DECLARE_DYNAMIC(CZUVIChartPercentSeries)

public:
    // The computed share of a point, in percent of the series total, and the group's sum and share.
    static constexpr int PercentComponent = 6;
    static constexpr int GroupSumComponent = 8;
    static constexpr int GroupPercentComponent = 9;

    // Component 1 of a percent series is its share; the group point reads the group's values.
    CZUVIChartValue GetDataPointValue(int index, int component) const override;
    CString GetDataPointCategoryName(int index) const override;
    // The group point's label is the group's text; the legend lists it under its own name unless
    // the grouped points are hidden.
    BOOL OnGetDataLabelText(int index, int content, CString& text) const override;
    BOOL GetDataPointLegendLabel(int index, CString& text) const override;
    // Category over "number: value (share)"; a nested ring puts its name before the category.
    BOOL OnGetDataPointToolTip(int index, CString& title, CString& description) override;
    using CZUVIChartSeries::AddDataPoint;
    // A point built elsewhere is given room for its share first: made by the first share
    // computation, that moved the values of every point of a pie filled point by point to memory
    // of their own.
    int AddDataPoint(CZUVIChartDataPoint* pPoint) override;
    // The points the series builds come with room for their share.
    int GetPointValueRoom() const override { return PercentComponent + 1; }
    // Shares need every point: a bulk add never goes to the long-data storage.
    void AddDataPointsOptimized(const double* pY, int count, const double* pX = nullptr, int countX = 0,
                                const double* pSecond = nullptr, int countSecond = 0, BOOL recalc = TRUE) override;
    int GetDefaultLegendContent() const override { return 2; }
    BOOL IsIgnoreNegativeValues() const override { return m_bIgnoreNegativeValues; }
    BOOL IsDataPointInLegend(int index) const override;
    BOOL IsLegendPerPoint() const override { return TRUE; }
    // The shares are computed again from the values; a copy takes the values only.
    void OnBeforeCopyData() override;
    void OnDataPointsChanged(int reason) override;
    // A changed value changes every share, the total and the order.
    BOOL SetDataPointValue(int index, double value, int component = 0) override;
    virtual void RecalcPercentages();
    // Rebuilds the ascending drawing order of the shown points when it is empty.
    virtual void SortDataPoints();
    virtual double GetSortValue(int index) const;
    // The series' square cell among the chart's shown series, less its title strip.
    CZUVIRect GetAxesBoundingRect() const override;
    // The series' name measured in the chart title's format, when the series shows a title.
    void OnCalcTitleSize(CZUVIGraphicsManager* pGM) override;
    // The strip above or below the cell that the title took from it.
    CZUVIRect GetSeriesTitleRect() const override;
    const CZUVISize& GetTitleSize() const { return m_sizeTitle; }
    // The first point in drawing order whose drawn shape holds the point.
    BOOL HitTest(const CZUVIPoint& point, ZUVIChartHitInfo& hit) override;

    // The points that get a shape, in drawing order: ascending shares when sorted, read from the
    // end when asked.
    std::vector<int> GetDrawingOrder(BOOL backwards) const;
    // A point gets a shape when it has a value that takes part and is not folded into the group.
    BOOL IsPointDrawn(int index) const;
    // The share a point is drawn with: the group's for the group point.
    double GetDrawnPercent(int index) const;
    // The series' position among the chart's shown series and their number; FALSE when not found.
    BOOL GetSeriesPosition(int& position, int& count) const;

    void SetSorted(BOOL sorted);
    BOOL IsSorted() const { return m_bSorted; }
    void SetReversed(BOOL reversed);
    BOOL IsReversed() const { return m_bReversed; }
    // Points below the threshold (percent of the total) merge into one entry; hiding takes the
    // merged points after the first out of the legend.
    void SetGroupSmallValues(BOOL group, double threshold, BOOL hideGrouped = FALSE);
    double GetTotal() const
    {
        RefreshShares();
        return m_dblTotal;
    }
    int GetGroupPointIndex() const
    {
        RefreshShares();
        return m_nGroupPointIndex;
    }
    double GetGroupSum() const
    {
        RefreshShares();
        return m_dblGroupSum;
    }

    CString m_strGroupLabel;
    CString m_strGroupCategoryName;

    enum TitlePosition
    {
        TitleNone = 0,
        TitleAbove = 1,
        TitleBelow = 2,
    };
    // Where the series' name stands over its cell; a chart of one series shows it only when asked.
    int m_nTitlePosition = TitleAbove;
    BOOL m_bTitleForSingleSeries = FALSE;

protected:
    CZUVIChartPercentSeries(CZUVIChartVisualObject* pChart, int category);
    // The square cell before the title takes its strip.
    CZUVIRect GetCellRect() const;
    // A title was measured and the chart has enough shown series for it.
    BOOL HasTitleStrip() const;
    // The height the title takes from the cell: 0 without a title strip.
    double GetTitleStripHeight(const CZUVIRect& cell) const;
    // The group point's own texts stand in the legend while the grouped points are listed too.
    BOOL IsOwnLegendTextPass() const { return m_bLegendLabelPass && !m_bHideGroupedPoints; }
    // The point's label size for its text, kept in the series' largest label size.
    CZUVISize MeasureDataLabel(CZUVIGraphicsManager* pGM, int index, const ZUVIChartFormatSeries& format);
    double GetThresholdAmount() const;
    BOOL IsBelowThreshold(double value) const;
    // Present, with a value, and not a negative one left out.
    BOOL TakesPart(int index) const;
    // The group's entry text when the series has no group label: the threshold.
    CString GetGroupText() const;
    void MarkChartDirty() const;
    // The shares, total and group computed again when a change of the points left them stale.
    void RefreshShares() const;

    BOOL m_bSorted = FALSE;
    BOOL m_bReversed = FALSE;
    double m_dblTotal = 0.;
    BOOL m_bGroupSmallValues = FALSE;
    BOOL m_bHideGroupedPoints = FALSE;
    double m_dblThreshold = 0.;
    int m_nGroupPointIndex = -1;
    double m_dblGroupSum = 0.;
    // Point indexes in ascending share while sorted.
    std::vector<int> m_arSortedPoints;
    // A series filled point by point computes its shares once, when they are next read.
    BOOL m_bSharesStale = FALSE;
    CZUVISize m_sizeTitle;
    // Set while a legend label is built.
    mutable BOOL m_bLegendLabelPass = FALSE;
};

class CZUVIChartPieSeries : public CZUVIChartPercentSeries
{
    DECLARE_DYNCREATE(CZUVIChartPieSeries)

public:
    static constexpr int PieThemeStyle = 3;
    // The screen points of a slice.
    enum SlicePoint
    {
        SliceStartEdge = 0,
        SliceFinishEdge = 1,
        // (start, finish) in radians clockwise from twelve o'clock.
        SliceAngles = 2,
        SliceRadii = 3,
        SliceCentre = 4,
        SliceHeight = 5,
        PieCentre = 6,
    };
    // The point component holding a slice's own explosion.
    static constexpr int ExplosionComponent = 3;

    CZUVIChartPieSeries() : CZUVIChartPieSeries(nullptr, 2) {}
    CZUVIChartPieSeries(CZUVIChartVisualObject* pChart, int category);

    int GetDefaultThemeStyle() const override { return PieThemeStyle; }
    // Pie slices and doughnut rings throw no shadow; pyramids and funnels keep theirs.
    BOOL HasShadow() const override { return FALSE; }
    int GetDefaultAnimationStyle() const override { return AnimationWipeFromLeft; }
    // The slices of the visible points around the pie's centre, in drawing order.
    void OnCalcScreenPoints(CZUVIGraphicsManager* pGM, const CZUVIRect& plot) override;
    virtual double GetExplosion() const;
    virtual double GetDataPointExplosion(int index) const;
    virtual int GetHolePercent() const { return 0; }
    // A ring of nested doughnuts narrows its radii; the pie keeps them.
    virtual void AdjustRingRadii(double&, double&) const {}
    virtual CZUVIRect GetPieRect(const CZUVIRect& cell, BOOL labelsOutside, double labelOffset) const;
    // Measures the shown labels into the largest label size; TRUE when some stand outside the pie,
    // with the farthest their offset from its edge reaches.
    BOOL MeasureDataLabels(CZUVIGraphicsManager* pGM, double& offset);
    // A mouse drag: flag 1 turns the pie by the angle swept around its centre, flag 2 tilts it
    // by the vertical move. 0 when there is no pie on the screen.
    int OnRotate(int flags, const CZUVIPoint& previous, const CZUVIPoint& current) override;
    // Degrees, held to 0..90.
    void SetTilt(double tilt);
    double GetTilt() const { return m_dblTilt; }
    BOOL IsDrawnIn3D();

    // Every slice moves out of the centre by this distance.
    double m_dblExplosion = 0.;
    // Degrees clockwise from twelve o'clock where the first slice starts.
    int m_nStartAngle = 0;
    // The 3-D height in percent of a fifth of the radius.
    int m_nDepthPercent = 100;
    // The pie stretches into an ellipse filling its rect, without tilt.
    BOOL m_bFillRect = FALSE;

protected:
    // Every step lays the slices out again: the centre and the sweeps follow the progress.
    void OnAnimationValueChanged(double oldValue, double newValue) override;
    void OnAnimationFinished() override;

    double m_dblTilt = 45.;
};

class CZUVIChartDoughnutSeries : public CZUVIChartPieSeries
{
    DECLARE_DYNCREATE(CZUVIChartDoughnutSeries)

public:
    CZUVIChartDoughnutSeries() : CZUVIChartDoughnutSeries(nullptr, 17) {}
    CZUVIChartDoughnutSeries(CZUVIChartVisualObject* pChart, int category, int holePercent = 50)
        : CZUVIChartPieSeries(pChart, category)
    {
        SetHolePercent(holePercent);
    }

    // A nested ring reports the hole that its inner neighbours fill.
    int GetHolePercent() const override;
    void AdjustRingRadii(double& radiusX, double& radiusY) const override;
    BOOL IsNestedDoughnut() const override;
    // Held to 0..99: a hole of the whole radius would leave nothing to draw.
    void SetHolePercent(int holePercent);

protected:
    // The inner radius in percent of the outer one.
    int m_nHolePercent = 50;
};

// Sections stacked in a triangle with the apex at the top, each as high as its share.
class CZUVIChartPyramidSeries : public CZUVIChartPercentSeries
{
    DECLARE_DYNCREATE(CZUVIChartPyramidSeries)

public:
    // The screen points of a section.
    enum SectionPoint
    {
        SectionHeight = 0,
        // (top, bottom) below the inner rect's top.
        SectionOffsets = 1,
        InnerTopLeft = 2,
        InnerBottomRight = 3,
    };

    CZUVIChartPyramidSeries() : CZUVIChartPyramidSeries(nullptr, 4) {}
    CZUVIChartPyramidSeries(CZUVIChartVisualObject* pChart, int category);

    int GetDefaultThemeStyle() const override { return m_bCircular ? 17 : 3; }
    int GetDefaultAnimationStyle() const override { return IsAnimationSupported() ? AnimationFade : AnimationNone; }
    void OnCalcScreenPoints(CZUVIGraphicsManager* pGM, const CZUVIRect& plot) override;
    // The cell, the inner rect the sections fill and every section's height; FALSE without chart
    // or pyramid renderer.
    virtual BOOL OnCalcPyramidGeometry(CZUVIGraphicsManager* pGM, CZUVIRect& rect, CZUVIRect& inner);
    int GetEffectiveGap() const { return m_nEffectiveGap; }
    // Outside labels stand right of their section for label angles from 0 up to 180, else left.
    static BOOL IsLabelOnRight(double angle) { return angle >= 0. && angle < 180.; }

    BOOL m_bAlignedLabels = TRUE;
    // Pixels between two sections at scale 1.
    int m_nGap = 0;
    // The 3-D depth in percent of the inner rect's height.
    int m_nDepthPercent = 10;
    // Degrees the 3-D body turns; ignored by circular sections.
    double m_dblRotation = 0.;
    BOOL m_bCircular = FALSE;

protected:
    // What outside labels need beside the body: the largest label width and distance, and the
    // sides they stand on.
    struct OutsideLabels
    {
        double room = 0.;
        BOOL left = FALSE;
        BOOL right = FALSE;
    };
    // Measures the shown labels of the drawn points into the largest label size.
    OutsideLabels MeasureDataLabels(CZUVIGraphicsManager* pGM);
    // Narrows the inner rect on the sides where outside labels stand.
    static void MakeRoomForLabels(const CZUVIRect& rect, const OutsideLabels& labels, CZUVIRect& inner);
    // Stacks the sections from the inner rect's top in the order given; with a neck limit, the
    // sections whose value is at most the limit add to the answer (the neck they form).
    double StackSections(const std::vector<int>& order, const CZUVIRect& inner, double neckLimit);

    int m_nEffectiveGap = 0;
};

// Sections stacked in a cone that narrows into a straight neck at the bottom.
class CZUVIChartFunnelSeries : public CZUVIChartPyramidSeries
{
    DECLARE_DYNCREATE(CZUVIChartFunnelSeries)

public:
    CZUVIChartFunnelSeries() : CZUVIChartFunnelSeries(nullptr, 6) {}
    CZUVIChartFunnelSeries(CZUVIChartVisualObject* pChart, int category);

    void OnCalcScreenPoints(CZUVIGraphicsManager* pGM, const CZUVIRect& plot) override;
    double GetNeckWidth() const { return m_dblNeckWidth; }
    double GetNeckHeight() const { return m_dblNeckHeight; }

    // Percent of the inner height, or with neck by value the value limit of the neck's sections.
    double m_dblNeckHeightPercent = 50.;
    BOOL m_bNeckByValue = FALSE;
    int m_nNeckWidthPercent = 50;

protected:
    double m_dblNeckWidth = 0.;
    double m_dblNeckHeight = 0.;
};

// Series whose points carry several values each (stock prices, box plots): the visible series
// holds the first value and owns one child series per further value. Ranges, positions, axes and
// settings go to the children in the same call.
class CZUVIBaseChartMultiSeries : public CZUVIChartSeries
{
    DECLARE_DYNCREATE(CZUVIBaseChartMultiSeries)

public:
    CZUVIBaseChartMultiSeries() = default;
    CZUVIBaseChartMultiSeries(CZUVIChartVisualObject* pChart, int category, int chartType)
        : CZUVIChartSeries(pChart, category, chartType)
    {
    }

    // Takes ownership; the child shares this series' axes. -1 for null.
    int AddChildSeries(CZUVIChartSeries* pChild);
    int GetChildCount() const { return int(m_arChildren.size()); }
    CZUVIChartSeries* GetChild(int index) const;

    CZUVIChartValue GetMinValue(int component) const override;
    CZUVIChartValue GetMaxValue(int component) const override;
    void ResetMinMaxValues() override;
    // Values that are not finite, and empty ones kept out by the empty-point mode, are ignored;
    // grouped ranges widen by the chart type, others plainly over this series' own values.
    void UpdateMinMaxValues(const CZUVIChartValue& value, int component, int index) override;
    void RecalcMinMaxValues() override;
    void OnCalcScreenPoints(CZUVIGraphicsManager* pGM, const CZUVIRect& plot) override;
    void OnScaleRatioChanged(const CZUVISize& ratio) override;
    void SetEmptyPointMode(int mode, BOOL recalc = TRUE) override;
    void SetRelatedAxis(CZUVIChartAxis* pAxis, int role) override;
    void SetIndexedX(BOOL indexed) override;
    void SetDataPointArraySize(int size) override;
    // The empty point goes to every child as well, without user data, format or text, so that
    // the values of one position keep one index; the answer is this series' index.
    using CZUVIChartSeries::AddEmptyDataPoint;
    int AddEmptyDataPoint(DWORD_PTR userData = 0, const ZUVIChartFormatSeries* pFormat = nullptr) override;
    int AddEmptyDataPoint(double x, DWORD_PTR userData = 0, const ZUVIChartFormatSeries* pFormat = nullptr) override;
    int AddEmptyDataPoint(const CString& categoryName, DWORD_PTR userData = 0,
                          const ZUVIChartFormatSeries* pFormat = nullptr) override;
    // The children keep the same window; only this series moves the axes with new data.
    void EnableHistoryMode(BOOL enable, int capacity, BOOL circular = FALSE, BOOL fill = TRUE,
                           double fillValue = 0.) override;
    // Every child runs too; when one refuses, this series does not start.
    BOOL StartAnimation(double duration, int style, int animationType, int component = -1) override;

    // Ranges widened by the series' chart type (stacking rules) rather than plainly.
    BOOL m_bGroupedRange = FALSE;

protected:
    std::vector<std::unique_ptr<CZUVIChartSeries>> m_arChildren;
};

// What a stock series shows: bars or candles of each X position, or a line of one of its values.
enum ZUVIChartStockKind
{
    StockBars = 0,
    StockCandles = 1,
    StockLineOpen = 2,
    StockLineHigh = 3,
    StockLineLow = 4,
    StockLineClose = 5,
    // A line of the value the series' custom value callback computes for each index.
    StockLineCustom = 6,
};

// One X position's values in a stock series' record array. All four prices 0 count as empty.
struct CZUVIChartStockData
{
    BOOL IsEmpty() const { return open == 0. && high == 0. && low == 0. && close == 0.; }

    double open = 0.;
    double high = 0.;
    double low = 0.;
    double close = 0.;
    double x = 0.;
    double reserved = 0.;
};

// One of a stock series' values: the parent holds the open values, its children high, low and close.
class CZUVIBaseChartStockSeries : public CZUVIBaseChartMultiSeries
{
    DECLARE_DYNCREATE(CZUVIBaseChartStockSeries)

public:
    enum ValueType
    {
        ValueOpen = 1,
        ValueHigh = 2,
        ValueLow = 3,
        ValueClose = 4,
    };

    CZUVIBaseChartStockSeries() : CZUVIBaseChartStockSeries(nullptr, StockBars) {}
    CZUVIBaseChartStockSeries(CZUVIChartVisualObject* pChart, int stockKind, int valueType = 0);

    int GetStockKind() const { return m_nStockKind; }
    void SetStockKind(int kind) { m_nStockKind = kind; }
    int GetValueType() const { return m_nValueType; }
    // The series that holds the values: the parent of a child, else this one.
    BOOL IsMainStockSeries() const { return m_bMain; }
    CZUVIBaseChartImpl* CreateChartImpl() override;
    int GetDefaultAnimationStyle() const override
    {
        return IsAnimationSupported() ? AnimationWipeFromLeft : AnimationNone;
    }
    // A wipe moves the items in along X; growing scales the values.
    int GetDefaultAnimatedComponent(int style) const override;

    // The main series' values may live in one record per X position instead of in the data points
    // of it and its children; once the array holds a record it answers for every value.
    BOOL IsStockDataMode() const;
    // The record at the index: from the array, or composed from the data points. Outside the array
    // the index is refused as an invalid argument; a child answers an all-zero record.
    virtual CZUVIChartStockData GetStockData(int index) const;
    // The main series' record array; a child answers its parent's.
    virtual std::vector<CZUVIChartStockData>& GetStockDataArray();
    const std::vector<CZUVIChartStockData>& GetStockDataArray() const;

    // While records are in use: this series' value type of the record, and X as component 1.
    CZUVIChartValue GetDataPointValue(int index, int component) const override;
    int GetDataPointCount() const override;
    // While records are in use a scratch point of this series' value and X, placed on the screen.
    CZUVIChartDataPoint* GetDataPointAt(int index) const override;
    // Children keep no value range of their own; the main series covers all four values.
    void RecalcMinMaxValues() override {}
    // While records are in use there are no point objects to find, name or copy; removing takes
    // the main series' records out.
    int FindDataPoint(const CZUVIChartDataPoint* pPoint) const override;
    void UpdateAxisCategoryNames() override;
    void CopyDataPoints(int source, int destination, int count) override;
    void RemoveDataPoints(int start, int count, BOOL freeExtra = FALSE) override;
    // Records have no formats of their own: every position draws in the series format.
    ZUVIChartFormatSeries* GetDataPointFormat(int index, BOOL create) override;
    const ZUVIChartFormatSeries* GetDataPointFormat(int index) const override;

protected:
    // The series holding the records: the parent of a child, else this one.
    const CZUVIBaseChartStockSeries* GetMainSeries() const;
    // Where the chart puts a value of this series at the index; empty when it has no place.
    CZUVIPoint PlaceValue(const CZUVIChartValue& value, int index, BOOL& empty) const;

    BOOL m_bMain = FALSE;
    int m_nStockKind = StockBars;
    int m_nValueType = 0;
    std::vector<CZUVIChartStockData> m_arStockData;
};

// A stock chart's series: open, high, low and close per X position, drawn as OHLC bars or
// candlesticks with their own formats for falling items, on an indexed X axis of fixed intervals.
class CZUVIChartStockSeries : public CZUVIBaseChartStockSeries
{
    DECLARE_DYNCREATE(CZUVIChartStockSeries)

public:
    CZUVIChartStockSeries() : CZUVIChartStockSeries(nullptr, StockCandles) {}
    CZUVIChartStockSeries(CZUVIChartVisualObject* pChart, int stockKind);

    // Computes the value a custom line (StockLineCustom) shows at an index.
    using CustomValueCallback = CZUVIChartValue (*)(const CZUVIChartStockSeries& series, int index);

    // One X position's four values; its index.
    int AddStockPoint(double open, double high, double low, double close);
    // The series of one value type: this one for the open values, else a child; null for no type.
    CZUVIBaseChartStockSeries* GetValueSeries(int valueType) const;

    // Bars and candles take the whole range from low to high.
    void RecalcMinMaxValues() override;
    void SetRelatedAxis(CZUVIChartAxis* pAxis, int role) override;
    void OnScaleRatioChanged(const CZUVISize& ratio) override;
    // Only the main series changes the mode, for itself and its children.
    void SetEmptyPointMode(int mode, BOOL recalc = TRUE) override;
    // Records always carry their time; points only when they were given one, so that prices added
    // without times keep the axis' own labels.
    BOOL HasXValues() const override { return IsStockDataMode() || CZUVIBaseChartStockSeries::HasXValues(); }
    // History never fills the window: a filled price would draw as a real one.
    void EnableHistoryMode(BOOL enable, int capacity, BOOL circular = FALSE, BOOL fill = FALSE,
                           double fillValue = 0.) override;
    // Sizes the record array while it is in use, else the data points.
    void SetDataPointArraySize(int size) override;
    // With records, an all-zero record at X; an empty point with user data, format or text is
    // refused (-1): the four values of a position have no place for them.
    using CZUVIBaseChartMultiSeries::AddEmptyDataPoint;
    int AddEmptyDataPoint(DWORD_PTR userData = 0, const ZUVIChartFormatSeries* pFormat = nullptr) override;
    int AddEmptyDataPoint(double x, DWORD_PTR userData = 0, const ZUVIChartFormatSeries* pFormat = nullptr) override;
    int AddEmptyDataPoint(const CString& categoryName, DWORD_PTR userData = 0,
                          const ZUVIChartFormatSeries* pFormat = nullptr) override;
    // The line kinds place the point where the value they show is: the open, high, low or close
    // series' first screen point, or the custom value at the point's X.
    CZUVIPoint GetDataPointScreenPoint(int index, int n) const override;
    // Time, open, high, low and close of the position.
    BOOL OnGetDataPointToolTip(int index, CString& title, CString& description) override;
    // The custom value callback's answer; empty without a callback.
    virtual CZUVIChartValue GetCustomValue(int index) const;
    void SetCustomValueCallback(CustomValueCallback callback) { m_pCustomValue = callback; }

    // Width of a bar or candle in percent of one X position.
    int m_nBarWidthPercent = 50;
    // Falling candles' fill and outline, falling bars' line.
    ZUVIChartFormatArea m_formatDownArea;
    ZUVIChartFormatLine m_formatDownLine;

private:
    // The low and high of every visible record widen the value range.
    void RecalcRecordRanges();

    CustomValueCallback m_pCustomValue = nullptr;
};

// Box plots: per category the median (this series), the box and the whisker extent (range
// children holding the lower end and the extent up to the upper end), the mean and the notch.
class CZUVIChartBoxPlotSeries : public CZUVIBaseChartMultiSeries
{
    DECLARE_DYNCREATE(CZUVIChartBoxPlotSeries)

public:
    enum Child
    {
        ChildBox = 0,
        ChildWhiskers = 1,
        ChildMean = 2,
        ChildNotch = 3,
    };

    CZUVIChartBoxPlotSeries() : CZUVIChartBoxPlotSeries(nullptr) {}
    explicit CZUVIChartBoxPlotSeries(CZUVIChartVisualObject* pChart);
    int GetDefaultShadowAngle() const override { return CZUVIChartBarSeries::GetBarShadowAngle(*this); }

    // One category's statistics; a mean or notch end that is not finite leaves that part out.
    int AddBox(double median, double boxLow, double boxHigh, double whiskerLow, double whiskerHigh,
               double mean = std::numeric_limits<double>::quiet_NaN(),
               double notchLow = std::numeric_limits<double>::quiet_NaN(),
               double notchHigh = std::numeric_limits<double>::quiet_NaN());
    // Boxes of the chart's shown box plots on the same X axis stand side by side.
    virtual void RecalcClusterSize();
    int GetClusterSize() const { return m_nClusterSize; }
    int GetClusterIndex() const { return m_nClusterIndex; }
    BOOL HasCustomPlacement() const { return m_bCustomWidth || m_bCustomOffset; }
    int GetDefaultLegendContent() const override { return 2; }

    BOOL m_bCustomWidth = FALSE;
    int m_nCustomWidthPercent = 50;
    BOOL m_bCustomOffset = FALSE;
    int m_nCustomOffsetPercent = 0;
    // Cap length and notch depth in percent of the box width; 0 or less draws none.
    int m_nWhiskerCapPercent = 50;
    int m_nNotchPercent = 25;

protected:
    int m_nClusterSize = 0;
    int m_nClusterIndex = 0;
};

// A line round the centre of the polar axes: each point at its angle (its X value in degrees, or
// an even share of the circle by index) and at its radius (its Y value). Screen point 0 is the
// point, 1 holds the radius in both coordinates, 2 and 3 a sector's ends.
class CZUVIChartPolarSeries : public CZUVIChartLineSeries
{
    DECLARE_DYNCREATE(CZUVIChartPolarSeries)

public:
    CZUVIChartPolarSeries();
    explicit CZUVIChartPolarSeries(CZUVIChartVisualObject* pChart);

    // Angles are values of their own, never point indexes.
    BOOL IsIndexedX() const override { return FALSE; }
    void SetDefaultAxes(BOOL primary = TRUE) override;
    // Always into data points: the compact long-data storage has no polar drawing.
    void AddDataPointsOptimized(const double* pY, int count, const double* pX = nullptr, int countX = 0,
                                const double* pSecond = nullptr, int countSecond = 0, BOOL recalc = TRUE) override;
    void OnCalcScreenPoints(CZUVIGraphicsManager* pGM, const CZUVIRect& plot) override;
    // The radius is the first value, the angle the second (or the index's default angle).
    CZUVIPoint ScreenPointFromValues(const CZUVIChartValueArray& values, int index) const override;
    // With a reference value each bar starts on its own point's spoke at the reference radius.
    CZUVIPoint GetDataPointErrorBarsOrigin(int index) const override;
    // The centre the series is drawn round: the radius axis' start, its end when reversed.
    BOOL GetCentre(CZUVIPoint& centre) const;
    int GetDefaultAnimationStyle() const override { return AnimationGrow; }
    // Points with their own angles turn in from zero; the others grow in radius.
    int GetDefaultAnimatedComponent(int style) const override;

    // Consecutive points drawn as one closed fan from the centre; 1 draws an ordinary line.
    int m_nGroupSize = 1;
    // The line is clipped to the ellipse inscribed in the plot rect.
    BOOL m_bClipToCircle = FALSE;
    // Each point is a sector whose width in degrees is its second value.
    BOOL m_bSectorMode = FALSE;

protected:
    void CalcPointPosition(CZUVIChartDataPoint& point, int index, const CZUVIPoint& centre);
};

// Points inside the triangle of the ternary axes, placed by their three components A, B and C
// (value components 0, 3 and 4). Only markers and labels are drawn; every point has its colour
// and legend entry of its own.
class CZUVIChartTernarySeries : public CZUVIChartLineSeries
{
    DECLARE_DYNCREATE(CZUVIChartTernarySeries)

public:
    enum Component
    {
        ComponentA = 0,
        ComponentB = 3,
        ComponentC = 4,
    };
    // Category text and the three percentages.
    static constexpr int DefaultLegendContent = 778;

    CZUVIChartTernarySeries();
    explicit CZUVIChartTernarySeries(CZUVIChartVisualObject* pChart);

    // A point of three components; values that are not finite are left empty.
    int AddComponents(double a, double b, double c, const CString& categoryName = CString());
    // The component's share of |A| + |B| + |C| in percent; 0 when all are 0.
    double GetComponentPercent(int index, int component) const;
    const CZUVIChartValueArray& GetMinPercentages() const { return m_arMinPercent; }
    const CZUVIChartValueArray& GetMaxPercentages() const { return m_arMaxPercent; }

    void UpdateMinMaxValues(const CZUVIChartValue& value, int component, int index) override;
    void ResetMinMaxValues() override;
    void SetDefaultAxes(BOOL primary = TRUE) override;
    void OnCalcScreenPoints(CZUVIGraphicsManager* pGM, const CZUVIRect& plot) override;
    CZUVIPoint ScreenPointFromValues(const CZUVIChartValueArray& values, int index) const override;
    BOOL OnGetDataLabelText(int index, int content, CString& text) const override;
    BOOL OnGetDataPointToolTip(int index, CString& title, CString& description) override;
    int GetDefaultLegendContent() const override { return DefaultLegendContent; }

    // The tooltip shows percentages rather than the raw components.
    BOOL m_bPercentToolTips = TRUE;

protected:
    void ApplyDefaults();

    CZUVIChartValueArray m_arMinPercent, m_arMaxPercent;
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
    BOOL HasShadow() const override { return FALSE; }

    // -1 stands for every option.
    void SetOptions(int options) { m_nOptions = options == -1 ? DrawUpper | DrawLower | DrawCaps : options; }
    int GetOptions() const { return m_nOptions; }

    void UpdateMinMaxValues(const CZUVIChartValue& value, int component, int index) override;
    CZUVIChartValue GetDataPointValue(int index, int component) const override;
    BOOL IsDataPointInLegend(int) const override { return FALSE; }
    // Only the parent's renderer draws the bars; the series' own renderer is the line kind
    // whatever the category.
    CZUVIBaseChartImpl* CreateChartImpl() override;
    // Screen point 0 the lower end, 1 the upper end, at the parent's X of each point, as the
    // values show now (also while they grow).
    void OnCalcScreenPoints(CZUVIGraphicsManager* pGM, const CZUVIRect& plot) override;
    // Steps with the parent's run; nothing without a parent.
    void OnAnimation(double progress, BOOL finished) override;

    // A Y set in its component 0 stands for the parent's Y that the bars start from (a mean, say).
    CZUVIChartDataPoint m_referencePoint;
    // Component 0 of the reference point, animated or stored; empty when not set.
    CZUVIChartValue GetReferenceY(BOOL current) const;
    // Where the bars of the placed points start, in placing order: the parent's point at the
    // reference Y where one is set.
    const CZUVIPointsArray& GetOriginPoints() const { return m_arOriginPoints; }

protected:
    BOOL IsScaledByAnimation(int component) const override;

    int m_nOptions = DrawUpper | DrawLower | DrawCaps;
    CZUVIPointsArray m_arOriginPoints;
};

// The series the chart creates for a category, bound to the chart.
CZUVIChartSeries* CreateChartSeriesOfCategory(CZUVIChartVisualObject* pChart, int category, int chartType);
