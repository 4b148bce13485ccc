#pragma once
// A chart series: an ordered list of data points with up to several value components each, the
// ranges of those values that its axes scale to, and the look it draws with. A series keeps its
// points as objects, or, after a bulk addition of plain arrays, only the numbers (long data). In
// history mode it keeps a fixed number of points, the oldest dropping out as new ones arrive; the
// window is a ring, so an addition never moves the points it keeps.

#include "uilib/chart/renderers/ZUVIBaseChartImpl.h"
#include "uilib/chart/model/ZUVIChartDataPoint.h"
#include "uilib/chart/model/ZUVIChartFormats.h"
#include "uilib/chart/model/ZUVIChartFormula.h"
#include "uilib/chart/model/ZUVIChartLongValues.h"
#include "uilib/visual/objects/ZUVIVisualDataObject.h"

#include <memory>
#include <vector>

class CZUVIChartAxis;
class CZUVIChartShape3D;
class CZUVIChartErrorBarsSeries;
class ZUVISeriesColorRefs;
class ZUVIChartHitInfo;
class CZUVIGraphicsManager;
class CZUVIChartVisualObject;

// Parts of a data label's text, in the order they are written.
enum ZUVIChartDataLabelContent
{
    DataLabelSeriesName = 0x0001,
    DataLabelCategory = 0x0002,
    DataLabelValue = 0x0004,
    DataLabelPercent = 0x0008,
    DataLabelX = 0x0010,
    DataLabelSecondValue = 0x0020,
    DataLabelPointNumber = 0x0400,
};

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
    virtual CZUVIChartValue GetDataPointValue(int index, int component) const;
    // A copy of every component of the point; empty for a bad index.
    virtual void GetDataPointValues(int index, CZUVIChartValueArray& values) const;
    virtual int FindDataPoint(const CZUVIChartDataPoint* pPoint) const;
    virtual int AddDataPoint(double y, DWORD_PTR userData = 0, const ZUVIChartFormatSeries* pFormat = nullptr);
    virtual int AddDataPoint(double y, double x, DWORD_PTR userData = 0,
                             const ZUVIChartFormatSeries* pFormat = nullptr);
    virtual int AddDataPoint(double y, double x, double second, DWORD_PTR userData = 0,
                             const ZUVIChartFormatSeries* pFormat = nullptr);
    virtual int AddDataPoint(const CString& categoryName, double y, DWORD_PTR userData = 0,
                             const ZUVIChartFormatSeries* pFormat = nullptr);
    // Adds a copy of the point.
    virtual int AddDataPoint(const CZUVIChartDataPoint& point);
    virtual int AddEmptyDataPoint(DWORD_PTR userData = 0, const ZUVIChartFormatSeries* pFormat = nullptr);
    virtual int AddEmptyDataPoint(double x, DWORD_PTR userData = 0, const ZUVIChartFormatSeries* pFormat = nullptr);
    virtual int AddEmptyDataPoint(const CString& categoryName, DWORD_PTR userData = 0,
                                  const ZUVIChartFormatSeries* pFormat = nullptr);
    // Takes ownership of the point; returns its index.
    virtual int AddDataPoint(CZUVIChartDataPoint* pPoint);
    // The components every point the series builds has room for at once: a series that stores
    // components of its own in each point gives their number, 0 leaves the room to the values.
    virtual int GetPointValueRoom() const { return 0; }
    // Arrays: the X and second-value arrays may be shorter or null.
    void AddDataPoints(const CArray<double, double>& y, const CArray<double, double>* pX = nullptr,
                       const CArray<double, double>* pSecond = nullptr, BOOL recalc = TRUE);
    // As AddDataPoints, into the compact long-data storage where the chart allows it.
    virtual void AddDataPointsOptimized(const double* pY, int count, const double* pX = nullptr, int countX = 0,
                                        const double* pSecond = nullptr, int countSecond = 0, BOOL recalc = TRUE);
    // As AddDataPoints, from plain buffers; the X and second buffers may be shorter or null.
    void AddDataPointsFromBuffers(const double* pY, int count, const double* pX, int countX, const double* pSecond,
                                  int countSecond, BOOL recalc);
    virtual BOOL SetDataPointValue(int index, double value, int component = 0);
    virtual void RemoveDataPoints(int start, int count, BOOL freeExtra = FALSE);
    virtual void RemoveAllDataPoints();
    // Copies of the points from the source index replace those from the destination on.
    virtual void CopyDataPoints(int source, int destination, int count);
    // New entries are null.
    virtual void SetDataPointArraySize(int size);
    // Resizes the long array of component 0, 1 or 3; relative adds to its current size.
    virtual void SetLongDataSize(int size, BOOL relative, int component);
    // Fills the array with copies of every point; a missing point becomes a default one.
    virtual void CloneDataPoints(CArray<CZUVIChartDataPoint*, CZUVIChartDataPoint*>& points) const;
    // Called after points were added (0), removed (1) or copied (2).
    virtual void OnDataPointsChanged(int reason) {}
    virtual BOOL SetDataPointCategoryName(const CString& name, int index);
    virtual CString GetDataPointCategoryName(int index) const;
    virtual BOOL SetDataPointLabelText(int index, const CString& text);
    virtual BOOL GetDataPointLabelText(int index, CString& text) const;
    virtual BOOL SetDataPointFlag(int flag, int index);
    virtual int GetDataPointFlag(int index) const;
    BOOL IsLongDataMode() const { return !m_arLongY.empty(); }

    // History window.
    virtual void EnableHistoryMode(BOOL enable, int capacity, BOOL circular = FALSE, BOOL fill = TRUE,
                                   double fillValue = 0.);
    virtual void UpdateHistoryAxes();
    virtual double GetHistoryStep() const { return 1.; }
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
    virtual void SetDefaultAxes(BOOL primary = TRUE);
    virtual void SetRelatedAxes(CZUVIChartAxis* pX, CZUVIChartAxis* pY, CZUVIChartAxis* pZ = nullptr);
    virtual void SetRelatedAxis(CZUVIChartAxis* pAxis, int role);
    // The role of the old axis gets the new one; an axis of no role changes nothing.
    virtual void ReplaceAxis(CZUVIChartAxis* pOld, CZUVIChartAxis* pNew);
    CZUVIChartAxis* GetAxis(int role) const;
    BOOL IsAxisRelated(const CZUVIChartAxis* pAxis) const;
    virtual void SetIndexedX(BOOL indexed);
    virtual BOOL IsIndexedX() const { return m_bIndexedX; }
    // The points' category names become the X axis' labels (up to 500 points).
    virtual void UpdateAxisCategoryNames();
    // Where the chart puts a value array of the point at the index.
    virtual CZUVIPoint ScreenPointFromValues(const CZUVIChartValueArray& values, int index) const;

    // Drawing: the renderer of the category, made on first use and owned by the series.
    CZUVIBaseChartImpl* GetChartImpl();
    virtual CZUVIBaseChartImpl* CreateChartImpl();
    // Screen points of the visible points by chart type: 0 the value, 1 the stack base or range end.
    virtual void OnCalcScreenPoints(CZUVIGraphicsManager* pGM, const CZUVIRect& plot);
    // A point without a screen position: missing, or an empty Y that the empty-point mode keeps out.
    virtual BOOL IsDataPointEmpty(int index) const;
    // 1 for a missing point; long data: 0 for a point without a screen position, else 1 or 2.
    int GetDataPointScreenPointCount(int index) const;
    // (0, 0, 0) for a missing point or screen point. Virtual mode reads the formula's points; long
    // data keeps none and maps the values (1: the top of the second value) on request.
    virtual CZUVIPoint GetDataPointScreenPoint(int index, int n) const;
    // Renderers store further screen points of a point here: the list grows to take entry n.
    // Long data and virtual mode keep no points, so both do nothing there.
    virtual void SetDataPointScreenPoint(int index, int n, const CZUVIPoint& point);
    virtual void RemoveDataPointScreenPoints(int index);
    CZUVIRect GetDataPointScreenRect(int index) const;
    void SetDataPointScreenRect(int index, const CZUVIRect& rect);
    // The plot rect of the series' axes; empty without both.
    virtual CZUVIRect GetAxesBoundingRect() const;
    // A series' own title: measured before the layout and drawn in its rect; the base has none.
    virtual void OnCalcTitleSize(CZUVIGraphicsManager*) {}
    virtual CZUVIRect GetSeriesTitleRect() const { return CZUVIRect(); }
    BOOL HasSplitAxis() const;
    // The last visible point the renderer finds under the screen point: a data-point hit with its index.
    virtual BOOL HitTest(const CZUVIPoint& point, ZUVIChartHitInfo& hit);
    // A mouse rotation step offered to the series (flags as the 3-D view's); non-zero when taken.
    virtual int OnRotate(int, const CZUVIPoint&, const CZUVIPoint&) { return 0; }
    // A point's tooltip: the series' name over its X and Y labels; the chart may write the description.
    virtual BOOL OnGetDataPointToolTip(int index, CString& title, CString& description);
    // Data labels: the text of a point and the geometry its renderer lays out for the label.
    // Appends the point's label text for the content bits (ZUVIChartDataLabelContent; 0 is the
    // value alone); FALSE without an X axis or a format.
    virtual BOOL OnGetDataLabelText(int index, int content, CString& text) const;
    // Appends a point's data-table text, its value rounded to the digits (negative: as it is).
    virtual BOOL OnGetDataTableText(int index, CString& text, int digits) const;
    CZUVIRect GetDataPointLabelRect(int index) const;
    void SetDataPointLabelRect(int index, const CZUVIRect& rect);
    // Start on the label, end at the anchor, middle the far end of an underline; FALSE when the
    // point has no connector.
    BOOL GetDataLabelConnector(int index, CZUVIPoint& start, CZUVIPoint& end, CZUVIPoint& middle) const;
    void SetDataLabelConnector(int index, const CZUVIPoint& start, const CZUVIPoint& end, const CZUVIPoint& middle);
    // Degrees clockwise from straight up: the angle the placement gave the point, else the format's.
    virtual double GetDataLabelAngle(int index) const;
    // The placed distance, else the format's, at the label's scale.
    virtual double GetDataLabelDistance(int index) const;
    // The curve to draw: the format's, straight while it is left to the chart.
    int GetCurveType() const { return m_format.m_nCurveType < 0 ? 1 : m_format.m_nCurveType; }
    void SetCurveType(int curveType) { m_format.m_nCurveType = curveType; }

    // Settings.
    virtual CString GetName() const { return m_strName; }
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
    virtual BOOL HasXValues() const
    {
        return IsLongDataMode() ? !m_arLongX.empty() : m_bHasXValues || !m_arLongX.empty();
    }
    virtual void SetEmptyPointMode(int mode, BOOL recalc = TRUE);
    int GetEmptyPointMode() const { return m_nEmptyPointMode; }
    DWORD_PTR GetStackGroup() const { return m_dwStackGroup; }
    void SetStackGroup(DWORD_PTR group) { m_dwStackGroup = group; }
    BOOL CanChangeCategory(int category) const;
    // The series that now stands for this one: itself, a new kind that replaced it (this one is
    // then deleted), or null without a chart. Callers go on with the answer.
    CZUVIChartSeries* ChangeCategory(int category, int chartType, BOOL redrawNow = FALSE);
    virtual void SetPerPointPalette(BOOL on, BOOL redraw = FALSE);
    virtual BOOL IsPerPointPalette() const { return m_bPerPointPalette && !m_bHistoryMode; }
    int GetColorIndex() const { return m_nColorIndex; }
    void SetColorIndex(int index) { m_nColorIndex = index; }
    virtual BOOL SetDataPointColorIndex(int index, int colorIndex);
    virtual int GetDataPointColorIndex(int index) const;
    // A point's own format takes the series' brushes again; its second element brush becomes a
    // darker copy of the fill. A point without an own format is left alone.
    virtual void ApplySeriesColorsToDataPoint(int index);
    // After the axes turned: the fill gradients of the points' formats and the series format turn
    // with them (vertical and horizontal swap).
    virtual void OnFlipAxesOrientation();
    CZUVIChartVisualObject* GetChart() const { return m_pChart; }
    void SetChart(CZUVIChartVisualObject* pChart) { m_pChart = pChart; }
    // The point's own format, or the series format; with create, the point gets an own copy.
    virtual ZUVIChartFormatSeries* GetDataPointFormat(int index, BOOL create);
    // Never creates: the result may be the series format shared by every point.
    virtual const ZUVIChartFormatSeries* GetDataPointFormat(int index) const;
    // A kind whose points take colours of their own, not the palette's, puts them over the resolved
    // colours of the point at the index (-1 the series).
    virtual void OverrideColors(ZUVISeriesColorRefs& refs, int index) {}
    // Data-label and marker options of the series (index -1) or of one point, which gets its own
    // format for them; an index without a point changes nothing.
    virtual void SetDataLabelsShown(BOOL shown, int index = -1);
    virtual void SetDataLabelAngle(double degrees, int index = -1);
    virtual void SetDataLabelConnectorLine(BOOL connector, int index = -1);
    virtual void SetDataLabelBorder(BOOL border, int index = -1);
    virtual void SetMarkerOptions(const ZUVIChartMarkerOptions& options, int index = -1);
    // The point's solid in a 3-D chart (null: none); setting null drops it, copying stores a copy
    // owned by the point, tied to this series and point.
    CZUVIChartShape3D* GetDataPointShape3D(int index) const;
    void SetDataPointShape3D(int index, std::nullptr_t);
    void CopyDataPointShape3D(int index, const CZUVIChartShape3D& shape);

    // Animation: a run of the series' animation part from 0.0 to 1.0 that grows the values or lets
    // the chart redraw (fading it in, or wiping it in from one side).
    enum AnimationStyle : int
    {
        AnimationDefault = 0,  // the kind's own
        AnimationNone = 1,
        AnimationGrow = 2,
        AnimationFade = 3,
        AnimationWipeFromLeft = 4,
        AnimationWipeFromRight = 5,
    };
    static BOOL IsWipeAnimation(int style) { return style == AnimationWipeFromLeft || style == AnimationWipeFromRight; }
    virtual BOOL IsAnimationSupported() const { return TRUE; }
    virtual int GetDefaultAnimationStyle() const { return IsAnimationSupported() ? AnimationGrow : AnimationNone; }
    // The component a style scales: Z for the growing styles of a 3-D chart, else Y.
    virtual int GetDefaultAnimatedComponent(int style) const;
    // The animated value while the point has any, else the stored one; empty for a bad index.
    virtual CZUVIChartValue GetDataPointCurrentValue(int index, int component) const;
    // Duration in seconds; the animation type as the animation part takes it; -1 the default
    // component. FALSE when nothing started.
    virtual BOOL StartAnimation(double duration, int style, int animationType, int component = -1);
    // Every point shows its values times the progress, or its stored values once finished.
    virtual void OnAnimation(double progress, BOOL finished);
    BOOL IsAnimating() const { return m_isRunning; }
    double GetAnimationProgress() const { return m_currentValue; }
    int GetAnimationStyle() const { return m_nAnimationStyle; }
    int GetAnimatedComponent() const { return m_nAnimatedComponent; }
    // Set by the owner after starting: the chart repaints on every step. Starting clears it.
    BOOL m_bAnimationRedraw = FALSE;

    // Legend and data table.
    // A series that lists its points in the legend, draws in a cell of its own and shows its title.
    virtual BOOL IsLegendPerPoint() const { return FALSE; }
    virtual BOOL IsDataPointInLegend(int index) const;
    // The label of a point's own legend entry: its legend text, else its data-label text.
    virtual BOOL GetDataPointLegendLabel(int index, CString& text) const;
    virtual int GetLegendEntryCount() const;
    // The data-label content used for per-point legend labels.
    virtual int GetDefaultLegendContent() const { return 16; }
    BOOL IsShownInLegend() const;
    BOOL IsShownInDataTable() const;
    BOOL HasLegendPerPoint() const { return m_bLegendPerPoint; }
    // Where the legend layout put the key and label of the series (index -1) or of a point,
    // relative to the legend's inside.
    void SetLegendRects(int index, const CZUVIRect& key, const CZUVIRect& label);
    const CZUVIRect& GetLegendKeyRect() const { return m_rectLegendKey; }
    const CZUVIRect& GetLegendLabelRect() const { return m_rectLegendLabel; }
    virtual BOOL IsIgnoreNegativeValues() const { return FALSE; }
    virtual void SetIgnoreNegativeValues(BOOL on) { m_bIgnoreNegativeValues = on; }
    // Every point's own format and the series format take the chart's new scale.
    virtual void OnScaleRatioChanged(const CZUVISize& ratio);
    virtual CZUVISize GetMaxDataLabelSize() const { return m_sizeMaxDataLabel; }
    virtual void ResetMaxDataLabelSize() { m_sizeMaxDataLabel = CZUVISize(); }

    // Kind traits.
    // The range rebuild may keep to the X axis' fixed displayed range.
    virtual BOOL CanFollowAxisRange() const { return TRUE; }
    virtual int GetDefaultThemeStyle() const { return 0; }
    // The theme style kept from the kind's default, passed to the theme when it fills the colours.
    int GetThemeStyle() const { return m_nThemeStyle; }
    virtual BOOL IsNestedDoughnut() const { return FALSE; }
    virtual double GetLongEmptyValue() const { return m_dblLongEmptyValue; }
    virtual int GetLongDataOffset() const { return m_nLongDataOffset; }
    // Before another series copies this one.
    virtual void OnBeforeCopyData() {}
    using CZUVIVisualDataObject::CopyFrom;
    // Data, look and links of another series; not its legend and table flags, ranges or history.
    virtual void CopyFrom(const CZUVIChartSeries& source);

    // Error bars: an owned series of bar values that shares this series' axes and widens its Y
    // range. Attaching replaces (deletes) the present one; null only removes it.
    void AttachErrorBars(CZUVIChartErrorBarsSeries* pErrorBars);
    // New bars filled by a copy of the formula, with this series as its input; options -1 means
    // every part. FALSE when the formula's class cannot make a copy.
    virtual BOOL SetErrorBars(const CZUVIChartBaseFormula& formula, int options);
    // New options, and the bars' formula computes them again; FALSE without bars or formula, or
    // for a virtual formula.
    virtual BOOL UpdateErrorBars(int options);
    virtual void RemoveErrorBars();
    // The values the bars belong to: Y is the bars' reference Y where one is set.
    virtual CZUVIChartValue GetDataPointValueForErrorBars(int index, int component) const;
    virtual CZUVIChartValue GetDataPointCurrentValueForErrorBars(int index, int component) const;
    // Where the point's bars start on the screen: the point, moved to the reference Y where set.
    virtual CZUVIPoint GetDataPointErrorBarsOrigin(int index) const;
    CZUVIChartErrorBarsSeries* GetErrorBars() const { return m_pErrorBars; }
    CZUVIChartSeries* GetParentSeries() const { return m_pParentSeries; }
    void SetParentSeries(CZUVIChartSeries* pParent) { m_pParentSeries = pParent; }

    // A formula computes what the series shows (a trend of another series): the series keeps a
    // copy of its own class, owns it and recomputes it. Null removes it.
    // Setting drops the series' points; the chart redraws when asked.
    void SetFormula(const CZUVIChartBaseFormula* pFormula, BOOL redraw = TRUE);
    CZUVIChartBaseFormula* GetFormula() const { return m_pFormula.get(); }
    // The formula draws in place of the series' own points.
    BOOL HasOwnPointsFormula() const;
    // A virtual formula drives the series: its curve stands for the points.
    BOOL IsVirtualMode() const;
    // The virtual formula's curve, else the virtual points an application stored.
    virtual const CZUVIPointsArray& GetVirtualPoints() const;
    // Asked first by a virtual formula for its value at x: TRUE with the value to use.
    virtual BOOL OnCalcVirtualValue(double x, CZUVIChartValue& value, DWORD_PTR userData) { return FALSE; }
    CZUVIPointsArray m_arVirtualPoints;

    // Shadows, drawn under the series' shapes and markers outside 3-D: the element format's shadow
    // switch; kinds that cannot cast one answer FALSE.
    virtual BOOL HasShadow() const { return m_format.m_element.m_shadow.m_bEnabled; }
    // Degrees, counter-clockwise from three o'clock.
    virtual int GetDefaultShadowAngle() const { return 315; }
    // The format's angle, the kind's default while that is negative.
    int GetShadowAngle() const;
    // The format's transparency (percent) thinned further by the chart's opacity.
    int GetShadowTransparency() const;

    // The chart draws first-pass series, with their error bars and markers, before all others.
    BOOL m_bFirstPass = FALSE;

    ZUVIChartFormatSeries m_format;
    CString m_strFallbackName = _T("Series");
    BOOL m_bInLegend = TRUE;
    // Pixels at scale 1 between the key and the label of the series' entries in the chart's legend.
    int m_nLegendKeyGap = 3;
    BOOL m_bInDataTable = TRUE;
    BOOL m_bLegendWhenHidden = FALSE;
    BOOL m_bDataTableWhenHidden = FALSE;
    int m_nIntervalWidth = 32;
    int m_nIntervalStep = 1;

protected:
    void OnAnimationValueChanged(double oldValue, double newValue) override;
    void OnAnimationFinished() override;
    // Whether a growing animation scales the component of the points.
    virtual BOOL IsScaledByAnimation(int component) const;
    // The value a growing component starts from and scales away from.
    virtual double GetGrowthOrigin(int component) const { return 0.; }
    void Init(CZUVIChartVisualObject* pChart, int category, int chartType);
    // The stored point at a logical index: the ring of a history window is read from its head.
    CZUVIChartDataPoint*& PointSlot(int index) const;
    void SimpleWiden(double x, int component, int index);
    void UpdateStacked(double x, int component, int index);
    void UpdateStacked100(double x, int component, int index);
    void UpdateRange(double x, int component, int index);
    BOOL IsStackPartner(const CZUVIChartSeries& other) const;
    int AddLongDataPoint(const CZUVIChartDataPoint& point);
    // Orientation twins of the bar kinds only turn their axes; other changes may replace the series.
    CZUVIChartSeries* ChangeBarOrientation(int category, int chartType, BOOL redrawNow);
    CZUVIChartSeries* ReplaceByKind(int category, int chartType);
    int StoreInHistory(CZUVIChartDataPoint* pPoint);
    // Stores the ring in its logical order from the first slot on, before anything reads or
    // changes the array by its stored order.
    void UnrollHistoryRing();
    void WidenYScrollLimits(const CZUVIChartValue& low, const CZUVIChartValue& high);
    // Adding skips an empty Z; a rebuild lets it count as zero under empty mode 0.
    void EnterPointRanges(const CZUVIChartDataPoint& point, int index, BOOL adding);
    void RecordScannedRange(int first, int last, int stop, int start);
    void RecalcLongDataRanges();
    // A point's tooltip title: the chart's when it gives one, else the series' name.
    void GetToolTipTitle(int index, CString& title);
    // The point's animated values when any is set, else its stored ones.
    void GetCurrentValues(const CZUVIChartDataPoint& point, CZUVIChartValueArray& values) const;

    CString m_strName;
    BOOL m_bVisible = TRUE;
    BOOL m_bLegendPerPoint = FALSE;
    CArray<CZUVIChartDataPoint*, CZUVIChartDataPoint*> m_arPoints;
    CZUVIChartLongValues m_arLongY, m_arLongSecond, m_arLongX;
    mutable CZUVIChartDataPoint m_scratchPoint;
    int m_nLongDataOffset = 0;
    double m_dblLongEmptyValue = 0.;
    int m_nCategory = 0;
    int m_nChartType = 0;
    CZUVIChartValueArray m_arMinValues, m_arMaxValues;
    int m_nEmptyPointMode = EmptyAsZero;
    CZUVIChartVisualObject* m_pChart = nullptr;
    DWORD_PTR m_dwStackGroup = 0;
    BOOL m_bPerPointPalette = FALSE;
    int m_nColorIndex = 0;
    int m_nThemeStyle = 0;
    BOOL m_bHasXValues = FALSE;
    BOOL m_bHasExtraValues = FALSE;
    CZUVISize m_sizeMaxDataLabel;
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
    BOOL m_bIgnoreNegativeValues = TRUE;
    double m_dblMinXStep = DBL_MAX;
    BOOL m_bRangeRebuilt = FALSE;
    CZUVIChartSeries* m_pParentSeries = nullptr;
    CZUVIChartErrorBarsSeries* m_pErrorBars = nullptr;
    CZUVIRect m_rectLegendKey, m_rectLegendLabel;
    std::unique_ptr<CZUVIBaseChartImpl> m_pChartImpl;
    std::unique_ptr<CZUVIChartBaseFormula> m_pFormula;
    int m_nAnimationStyle = 0;
    int m_nAnimatedComponent = -1;

private:
    void AnimateDataPoint(CZUVIChartDataPoint& point, double progress, BOOL finished, double origin) const;
    void RedrawChart() const;
    void CalcSimpleScreenPoints();
    void CalcStackedScreenPoints();
    void CalcStacked100ScreenPoints();
    void CalcRangeScreenPoints();
    // Stores screen point n of the values with component 0 replaced; FALSE when it cannot be placed.
    BOOL PlaceScreenPoint(int index, int n, CZUVIChartValueArray& values, double y);
    // Screen points 0 and 1 at the two Y values, or neither when one cannot be placed.
    void PlaceScreenPoints(int index, CZUVIChartValueArray& values, double y0, double y1);
    // From the long-data offset to the count, a Y that the empty-point mode does not keep out.
    BOOL IsLongDataPointPlaced(int index) const;
    CZUVIPoint GetLongDataScreenPoint(int index, int n) const;
};
