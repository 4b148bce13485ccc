#pragma once
// A chart series: an ordered list of data points with up to several value components each, the
// ranges of those values that its axes scale to, and the look it draws with. A series keeps its
// points as objects, or, after a bulk addition of plain arrays, only the numbers (long data). In
// history mode it keeps a fixed number of points, the oldest dropping out as new ones arrive; the
// window is a ring, so an addition never moves the points it keeps.

#include "uilib/chart/ZUVIChartDataPoint.h"
#include "uilib/chart/ZUVIChartFormats.h"
#include "uilib/visual/objects/ZUVIVisualDataObject.h"

#include <vector>

class CZUVIChartAxis;
class CZUVIChartVisualObject;

class CZUVIChartSeries : public CZUVIVisualDataObject
{
    DECLARE_DYNCREATE(CZUVIChartSeries)

public:
    enum ChartType
    {
        TypeSimple = 1,
        TypeStacked = 2,
        TypeStacked100 = 3,
        TypeRange = 4,
    };
    enum EmptyPointMode
    {
        EmptyAsZero = 0,
        EmptyConnect = 1,
        EmptyGap = 2,
    };

    CZUVIChartSeries() { Init(nullptr, 0, 0); }
    CZUVIChartSeries(CZUVIChartVisualObject* pChart, int category, int chartType = 0);
    ~CZUVIChartSeries() override;
    CZUVIChartSeries(const CZUVIChartSeries&) = delete;
    CZUVIChartSeries& operator=(const CZUVIChartSeries&) = delete;

    // Points.
    virtual int GetDataPointCount() const;
    // Null past the end; in long-data mode a scratch point valid until the next call.
    virtual CZUVIChartDataPoint* GetDataPointAt(int index) const;
    CZUVIChartValue GetDataPointValue(int index, int component) const;
    int FindDataPoint(const CZUVIChartDataPoint* pPoint) const;
    int AddDataPoint(double y, DWORD_PTR userData = 0, const ZUVIChartFormatSeries* pFormat = nullptr);
    int AddDataPoint(double y, double x, DWORD_PTR userData = 0, const ZUVIChartFormatSeries* pFormat = nullptr);
    int AddDataPoint(double y, double x, double second, DWORD_PTR userData = 0,
                     const ZUVIChartFormatSeries* pFormat = nullptr);
    int AddDataPoint(const CString& categoryName, double y, DWORD_PTR userData = 0,
                     const ZUVIChartFormatSeries* pFormat = nullptr);
    int AddEmptyDataPoint(DWORD_PTR userData = 0, const ZUVIChartFormatSeries* pFormat = nullptr);
    // Takes ownership of the point; returns its index.
    virtual int AddDataPoint(CZUVIChartDataPoint* pPoint);
    // Arrays: the X and second-value arrays may be shorter or null.
    void AddDataPoints(const CArray<double, double>& y, const CArray<double, double>* pX = nullptr,
                       const CArray<double, double>* pSecond = nullptr, BOOL recalc = TRUE);
    // As AddDataPoints, into the compact long-data storage where the chart allows it.
    void AddDataPointsOptimized(const double* pY, int count, const double* pX = nullptr, int countX = 0,
                                const double* pSecond = nullptr, int countSecond = 0, BOOL recalc = TRUE);
    BOOL SetDataPointValue(int index, double value, int component = 0);
    void RemoveDataPoints(int start, int count);
    virtual void RemoveAllDataPoints();
    BOOL IsLongDataMode() const { return !m_arLongY.empty(); }

    // History window.
    void EnableHistoryMode(BOOL enable, int capacity, BOOL circular = FALSE, BOOL fill = TRUE, double fillValue = 0.);
    void UpdateHistoryAxes();
    BOOL IsHistoryMode() const { return m_bHistoryMode; }
    int GetHistoryCapacity() const { return m_nHistoryCapacity; }
    BOOL m_bFollowData = TRUE;
    int m_nVisiblePoints = 0;

    // Ranges and stacking.
    virtual CZUVIChartValue GetMinValue(int component) const;
    virtual CZUVIChartValue GetMaxValue(int component) const;
    virtual void ResetMinMaxValues();
    virtual void UpdateMinMaxValues(const CZUVIChartValue& value, int component, int index);
    virtual void RecalcMinMaxValues();
    // A 100 % stacked series rebuilds its ranges once after a change; the chart asks before layout.
    void EnsureStackedRanges();
    void GetStackedValues(int index, double& sumBefore, double& positiveBefore, double& negativeBefore,
                          double& absoluteTotal) const;
    void GetStackedValuesOfOthers(int index, double& sum, double& positive, double& negative) const;
    int GetFirstVisibleIndex() const;
    int GetLastVisibleIndex() const;
    double GetMinXStep() const { return m_dblMinXStep; }

    // Axes.
    void SetDefaultAxes(BOOL primary = TRUE);
    void SetRelatedAxes(CZUVIChartAxis* pX, CZUVIChartAxis* pY, CZUVIChartAxis* pZ = nullptr);
    void SetRelatedAxis(CZUVIChartAxis* pAxis, int role);
    CZUVIChartAxis* GetAxis(int role) const;
    BOOL IsAxisRelated(const CZUVIChartAxis* pAxis) const;
    void SetIndexedX(BOOL indexed);
    BOOL IsIndexedX() const { return m_bIndexedX; }

    // Settings.
    CString GetName() const { return m_strName; }
    void SetName(const CString& name) { m_strName = name; }
    BOOL IsVisible() const { return m_bVisible; }
    void SetVisible(BOOL visible) { m_bVisible = visible; }
    int GetCategory() const { return m_nCategory; }
    int GetChartType() const { return m_nChartType; }
    void SetChartType(int chartType) { m_nChartType = chartType; }
    BOOL IsStacked() const { return m_nChartType == TypeStacked || m_nChartType == TypeStacked100; }
    // Drawn against axes: every category but the percent kinds (pie, pyramid, funnel, doughnut).
    BOOL UsesAxes() const;
    // Bar and box-plot categories keep positive and negative stacks apart.
    BOOL IsBarLike() const;
    BOOL HasXValues() const { return IsLongDataMode() ? !m_arLongX.empty() : m_bHasXValues || !m_arLongX.empty(); }
    void SetEmptyPointMode(int mode, BOOL recalc = TRUE);
    int GetEmptyPointMode() const { return m_nEmptyPointMode; }
    DWORD_PTR GetStackGroup() const { return m_dwStackGroup; }
    void SetStackGroup(DWORD_PTR group) { m_dwStackGroup = group; }
    BOOL CanChangeCategory(int category) const;
    void SetPerPointPalette(BOOL on);
    BOOL IsPerPointPalette() const { return m_bPerPointPalette && !m_bHistoryMode; }
    int GetColorIndex() const { return m_nColorIndex; }
    void SetColorIndex(int index) { m_nColorIndex = index; }
    CZUVIChartVisualObject* GetChart() const { return m_pChart; }
    void SetChart(CZUVIChartVisualObject* pChart) { m_pChart = pChart; }
    // The point's own format, or the series format; with create, the point gets an own copy.
    ZUVIChartFormatSeries* GetDataPointFormat(int index, BOOL create);

    ZUVIChartFormatSeries m_format;
    CString m_strFallbackName = _T("Series");
    BOOL m_bInLegend = TRUE;
    BOOL m_bInDataTable = TRUE;
    BOOL m_bLegendWhenHidden = FALSE;
    BOOL m_bDataTableWhenHidden = FALSE;
    int m_nIntervalWidth = 32;
    int m_nIntervalStep = 1;

protected:
    void Init(CZUVIChartVisualObject* pChart, int category, int chartType);
    // The stored point at a logical index: the ring of a history window is read from its head.
    CZUVIChartDataPoint*& PointSlot(int index) const;
    void SimpleWiden(double x, int component, int index);
    void UpdateStacked(double x, int component, int index);
    void UpdateStacked100(double x, int component, int index);
    void UpdateRange(double x, int component, int index);
    BOOL IsStackPartner(const CZUVIChartSeries& other) const;
    int AddLongDataPoint(const CZUVIChartDataPoint& point);
    int StoreInHistory(CZUVIChartDataPoint* pPoint);
    void EnterPointRanges(const CZUVIChartDataPoint& point, int index);
    void RecalcLongDataRanges();

    CString m_strName;
    BOOL m_bVisible = TRUE;
    CArray<CZUVIChartDataPoint*, CZUVIChartDataPoint*> m_arPoints;
    std::vector<double> m_arLongY, m_arLongSecond, m_arLongX;
    mutable CZUVIChartDataPoint m_scratchPoint;
    double m_dblLongEmptyValue = 0.;
    int m_nCategory = 0;
    int m_nChartType = 0;
    CZUVIChartValueArray m_arMinValues, m_arMaxValues;
    int m_nEmptyPointMode = EmptyAsZero;
    CZUVIChartVisualObject* m_pChart = nullptr;
    DWORD_PTR m_dwStackGroup = 0;
    BOOL m_bPerPointPalette = FALSE;
    int m_nColorIndex = 0;
    BOOL m_bHasXValues = FALSE;
    BOOL m_bHasExtraValues = FALSE;
    CZUVIChartAxis* m_pXAxis = nullptr;
    CZUVIChartAxis* m_pYAxis = nullptr;
    CZUVIChartAxis* m_pZAxis = nullptr;
    int m_nFirstScanned = 0, m_nLastScanned = 0;
    BOOL m_bHistoryMode = FALSE;
    int m_nHistoryCapacity = 0;
    int m_nHistoryPosition = 0;
    // Physical slot of logical point 0 while the history window is on.
    int m_nHistoryHead = 0;
    BOOL m_bCircular = FALSE;
    BOOL m_bIndexedX = FALSE;
    double m_dblMinXStep = DBL_MAX;
    BOOL m_bRangeRebuilt = FALSE;
};
