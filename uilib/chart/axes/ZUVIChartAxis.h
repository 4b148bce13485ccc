#pragma once
// A chart axis: turns the values of one direction into positions along the plot area. It finds the
// data range of its series, chooses a scale (major and minor units, displayed range), lays out its
// line, labels, title and scroll-bar strip, maps values to pixels and back, and zooms and scrolls.
// The chart owns its axes (indexed by id) and drives them from its layout pass.
//
// Values walked to measure labels step an integer count (first + k * unit), never an accumulated
// sum, and stop at a bound tied to the axis length, so a tiny or hostile unit cannot stall a layout.

#include "platform/mfc/MfcObject.h"
#include "uilib/chart/axes/ZUVIChartAxisMappingKey.h"
#include "uilib/chart/axes/ZUVIChartAxisScaleBreak.h"
#include "uilib/chart/model/ZUVIChartFormats.h"
#include "uilib/graphics/types/ZUVIPoint.h"
#include "uilib/graphics/types/ZUVIRect.h"

#include <cfloat>
#include <initializer_list>
#include <vector>

class CZUVIChartAxis;
class CZUVIChartObject;
class CZUVIChartSeries;
class CZUVIChartVisualObject;
class CZUVIEngine3D;
class CZUVIChartDiagram3D;
class CZUVIChartSide3D;
class CZUVIGraphicsManager;

// The hit information the chart fills for a point.
class ZUVIChartHitInfo
{
public:
    enum
    {
        HitNone = 0,
        HitChartArea = 0x2,
        HitAxis = 0x4,
        HitGridLine = 0x8,
        HitLegend = 0x10,
        HitLegendSeriesEntry = 0x20,
        HitTitle = 0x40,
        HitAxisTitle = 0x80,
        HitPlotArea = 0x100,
        HitDataPoint = 0x200,
        HitDataLabel = 0x400,
        HitScrollBar = 0x800,
        HitScrollThumb = 0x1000,
        HitAxisResize = 0x2000,
        HitChartObject = 0x4000,
        HitScaleBreak = 0x8000,
        HitLegendEntry = 0x10000,
    };
    UINT m_nHitType = HitNone;
    // The axis id of an axis hit.
    int m_nIndex1 = -1;
    // The point of a data-point hit.
    int m_nIndex2 = -1;
    // What part was hit: the major (1) or minor (0) grid lines, the end (1) or start (0) of a
    // split axis' resize band.
    int m_nExtra = -1;
    // A thumb grip's offset from the point to the grip's outer edge.
    double m_dblGripOffset = 0.;
    // The values on either side of a scale break.
    double m_dblBreakFrom = 0.;
    double m_dblBreakTo = 0.;
    // The chart object of a chart-object hit (its id in the first index).
    CZUVIChartObject* m_pObject = nullptr;
    // Set for the owner's notifications: where and with which button (-1 for moves).
    CZUVIPoint m_point;
    int m_nButton = -1;
};

// What the chart's scale-break painter gets for one break: the band between two segments of an
// axis, its style (0 none, 1 to 5 the marks), brushes and line, and the values on either side.
struct ZUVIChartScaleBreakDraw
{
    CZUVIRect band;
    int style = 0;
    CZUVIBrush* pFill = nullptr;
    CZUVIBrush* pLine = nullptr;
    double width = 1.;
    const CZUVIStrokeStyle* pStyle = nullptr;
    double valueBefore = 0.;
    double valueAfter = 0.;
    CZUVIChartAxis* pAxis = nullptr;
    CZUVIRect plot;
};

class CZUVIChartAxis : public CObject
{
    DECLARE_DYNCREATE(CZUVIChartAxis)

public:
    enum Position
    {
        PositionUnset = -1,
        PositionLeft = 0,
        PositionBottom = 1,
        PositionRight = 2,
        PositionTop = 3,
        PositionDepth = 4,
        PositionDepthSecondary = 5,
    };
    enum Crossing
    {
        CrossAuto = 0,
        CrossMaximum = 1,
        CrossMinimum = 2,
        CrossValue = 3,
        CrossByPosition = 4,
        CrossPlotEdge = 5,
    };
    enum TickKind
    {
        TickNone = 0,
        TickInside = 1,
        TickOutside = 2,
        TickCross = 3,
    };
    enum Rounding
    {
        RoundNone = 0,
        RoundDown = 1,
        RoundUp = 2,
        RoundStep = 3,
    };

    // Labels measured at most this many per axis, and at most four per pixel of its length.
    static constexpr int MaxLabelWalk = 10000;
    // How many parts each of about so many steps splits into for minor marks: as asked, but no
    // more than keeps all the steps with all their parts within the limit of a walk.
    static int CapMinorCount(int requested, double steps, int limit);
    // The widest range a zoom may show, as the full range over the displayed one.
    static constexpr double DefaultMaxZoomFactor = 1000.;

    CZUVIChartAxis() = default;
    // The kinds call Reset themselves: it is virtual, and theirs must run.
    CZUVIChartAxis(int axisId, int position, CZUVIChartVisualObject* pChart);
    ~CZUVIChartAxis() override = default;

    // Defaults of every setting; keeps the id, position, chart and custom label format.
    virtual void Reset();
    // Clears the scale and zoom state, leaving formats and title alone.
    virtual void ResetScale();
    virtual BOOL IsAxisVisible() const;
    virtual BOOL HasVisibleSeries() const;
    virtual BOOL IsVertical() const { return m_bIsVertical; }
    virtual BOOL IsLogScale() const { return m_bIsLogScale; }
    virtual void SetScaleRatio(const CZUVISize& ratio);
    virtual int GetDimension() const { return 0; }
    virtual BOOL IsDataBetweenTickMarks() const { return FALSE; }
    virtual BOOL IsValueAxis() const { return IsValueAxisImpl(); }
    virtual BOOL IsValueAxisImpl() const { return TRUE; }
    virtual CZUVIChartAxis* GetOppositeAxis() const { return nullptr; }
    virtual CZUVIChartAxis* GetPerpendicularAxis() const { return m_pPerpendicularAxis; }
    // Both axes of the other direction; none for the base.
    virtual void GetPerpendicularAxes(CZUVIChartAxis*& pFirst, CZUVIChartAxis*& pSecond) const
    {
        pFirst = pSecond = nullptr;
    }
    virtual BOOL CanDisplayDataBetweenTickMarks() const { return TRUE; }
    virtual BOOL IsLabelsRotated() const { return FALSE; }
    virtual double GetLabelAngle() const { return 0.; }

    // Scale (data range, units, displayed range, labels).
    virtual BOOL CalcDataRange();
    virtual int GetMajorIntervalCount(int requested);
    virtual int GetMaxIntervalCount() const { return m_nIntervalLimit; }
    virtual void CalcMajorMinorUnits(CZUVIGraphicsManager* pGM, int requested = -1);
    virtual void CalcMinMaxValues(BOOL allowNonZeroStart, double factor);
    virtual void CalcMaxLabelSize(CZUVIGraphicsManager* pGM);
    virtual void GetDisplayedLabel(double value, CString& text);
    virtual void GetLabelFormat(CString& format, double value) const;
    virtual void FormatValue(double value, CString& text) const;
    double CalcNiceMajorUnit(int count, double range, double factor) const;
    // The fewest intervals, not below the floor, that keep the nice unit of `count` over the range.
    int FewestIntervalsOfUnit(int count, double range, int floor) const;
    double RoundToMajorUnit(double value, double unit, double factor) const;
    double ConvertLog(double value, BOOL toLog) const;
    virtual double GetMajorUnitForGrid() const;

    // Mapping. Coordinates are screen x for horizontal axes, y for vertical ones.
    virtual double GetAxisSize() const;
    // The length of the axis' path on screen: its line, a circle's circumference, a triangle's width.
    virtual double GetAxisLength() const { return GetAxisSize() < 0. ? -GetAxisSize() : GetAxisSize(); }
    virtual double PointFromValue(double value, BOOL noCategoryShift = FALSE, BOOL valueIsLinear = TRUE) const;
    // What PointFromValue reads; FALSE when it reads more than the key holds (scale breaks, a 3-D
    // model), and nothing mapped may be kept.
    BOOL GetMappingKey(ZUVIChartAxisMappingKey& key) const;
    virtual double ValueFromPoint(const CZUVIPoint& pt, int rounding = RoundNone) const;
    virtual double ValueFromPointInFullRange(const CZUVIPoint& pt, int rounding = RoundNone) const;
    virtual double GetValueExtent(double span) const;
    virtual double GetCategoryWidth() const { return m_bIsDateAxis ? m_dblMajorUnit : 1.; }
    double GetCategoryPixelWidth() const;
    double GetIndexedSlotShift() const;
    virtual double GetCrossingPosition(BOOL asScreen) const;
    double CalcCrossingValue() const;

    // Displayed range, zoom and scroll.
    virtual void SetFixedDisplayRange(double minimum, double maximum, double majorUnit = 0.);
    virtual void SetFixedMinimumDisplayValue(double value, BOOL fromUser = TRUE);
    virtual void SetFixedMaximumDisplayValue(double value, BOOL fromUser = TRUE);
    void ClearFixedRange();
    void SaveState();
    void RestoreState();
    void UpdateScrollRange(double a, double b, BOOL replace);
    virtual BOOL Zoom(int step, const CZUVIPoint& pt);
    virtual void UnZoom();
    virtual BOOL Scroll(double delta, BOOL inValues);
    virtual BOOL ScrollTo(double centre);
    virtual BOOL IsZoomed() const;
    virtual BOOL IsScrollBarVisible() const;
    void SetShowScrollBar(BOOL show, BOOL redraw = FALSE);
    virtual BOOL IsZoomEnabled() const { return m_bZoomEnabled && !m_bIsLogScale; }
    virtual BOOL IsScrollEnabled() const { return m_bScrollEnabled && !m_bIsLogScale; }
    virtual BOOL CanShiftScale() const { return m_bShiftAllowed && !IsIndexedMode(); }

    // Hit tests. Flag 4 (HitAxis) lets the labels and the axis line answer for the whole axis.
    virtual BOOL HitTest(const CZUVIPoint& pt, ZUVIChartHitInfo& hit, DWORD flags) const;
    virtual BOOL HitTestGridLines(const CZUVIPoint& pt, ZUVIChartHitInfo& hit) const;
    virtual BOOL HitTestAxisLine(const CZUVIPoint& pt) const;
    virtual BOOL HitTestAxisLabels(const CZUVIPoint& pt) const;
    // Whether the axis keeps more than 10 pixels when its end (or start) edge moves by the delta.
    virtual BOOL CanResize(const CZUVIPoint& delta, BOOL endSide) const;
    // Interaction driven by the chart's mouse handling. A grip of the thumb dragged to the point
    // (the offset is the hit test's) zooms the axis to what the new thumb covers; a split boundary
    // moved by a mouse delta sets the end (or start) offset; Split cuts a share off into a new axis
    // linked beside this one. The pan point is the last mouse point of a pan over this axis.
    virtual BOOL MoveThumbEdge(const CZUVIPoint& pt, BOOL startEdge, double gripOffset);
    BOOL ApplyResizeDelta(const CZUVIPoint& delta, BOOL endSide, const CZUVIRect& plot);
    virtual CZUVIChartAxis* Split(double percentage, int gap, CRuntimeClass* pClass, BOOL endSide);
    CZUVIChartAxis* GetNextSplitAxis() const { return m_pNextSplitAxis; }
    CZUVIChartAxis* GetPrevSplitAxis() const { return m_pPrevSplitAxis; }
    double GetStartOffset() const { return m_dblStartOffset; }
    double GetEndOffset() const { return m_dblEndOffset; }
    int GetSplitGapUnscaled() const { return m_nSplitGap; }
    virtual BOOL IsZoomOverAxisOnly() const { return m_bZoomOverAxisOnly; }
    CZUVIPoint m_ptPan;
    // A zoom at a point reaches this axis only over the axis itself; with auto-unzoom the chart
    // un-zooms it during a drag once a series on it reaches a displayed end.
    BOOL m_bZoomOverAxisOnly = FALSE;
    BOOL m_bAutoUnZoom = FALSE;
    // The grid drawing records where it drew the lines, for the hit test.
    void ClearGridRects();
    void AddGridRect(BOOL major, const CZUVIRect& rect);
    const std::vector<CZUVIRect>& GetGridRects(BOOL major) const
    {
        return major ? m_arMajorGridRects : m_arMinorGridRects;
    }

    // Drawing, called by the chart's drawing pass in its fixed order (stripes, minor and major
    // grid lines, tick marks with the axis line, labels, scroll bar). Lines, stripes and labels go
    // through the chart's painters, so that a chart kind can restyle them per value.
    virtual void OnFillInterlace(CZUVIGraphicsManager* pGM, const CZUVIRect& plot);
    virtual void OnDrawMinorGridLines(CZUVIGraphicsManager* pGM, const CZUVIRect& plot);
    virtual void OnDrawMajorGridLines(CZUVIGraphicsManager* pGM, const CZUVIRect& plot);
    virtual void OnDrawTickMarks(CZUVIGraphicsManager* pGM, const CZUVIRect& plot);
    virtual void OnDrawAxisLine(CZUVIGraphicsManager* pGM);
    virtual void OnDrawAxisLabels(CZUVIGraphicsManager* pGM, const CZUVIRect& plot);
    virtual void DrawScrollBar(CZUVIGraphicsManager* pGM);
    virtual void OnDrawScrollBar(CZUVIGraphicsManager* pGM, const CZUVIRect& rectScrollBar);
    // The thumb covers the displayed part of the scroll range along the strip, at least the
    // minimum thumb length; with thumb grips its two 5-pixel ends resize it.
    virtual void CalcScrollBarRects();
    const CZUVIRect& GetThumbRect() const { return m_rectThumb; }
    const CZUVIRect& GetStartGripRect() const { return m_rectStartGrip; }
    const CZUVIRect& GetEndGripRect() const { return m_rectEndGrip; }
    // A split axis owns only a share of the plot area.
    BOOL IsSplit() const { return m_dblStartOffset != 0. || m_dblEndOffset != 0.; }
    // Split off another axis, or owning a share: its series keep to their own band.
    BOOL IsSplitAxis() const { return m_nAxisId > 10 || IsSplit(); }

    // Scale breaks apply to linear, non-scrolling axes of 2-D charts; they are active once more
    // than one segment holds values. The application fills the break list (or keeps the automatic
    // options) and calls UpdateScaleBreaks after it changes breaks or data; the layout computes
    // each segment's units, label sizes and screen span.
    virtual BOOL IsScaleBreakEnabled() const;
    BOOL HasScaleBreaks() const;
    virtual void UpdateScaleBreaks();
    int GetValidSegmentCount() const;
    const std::vector<CZUVIChartAxisSegment>& GetSegments() const { return m_arSegments; }
    void CalcSegmentUnits();
    void CalcSegmentLabelSizes(CZUVIGraphicsManager* pGM);
    void CalcSegmentPositions();
    virtual void OnDrawScaleBreaks(CZUVIGraphicsManager* pGM, const CZUVIRect& plot);
    BOOL m_bScaleBreaks = FALSE;
    std::vector<CZUVIChartAxisScaleBreak> m_arScaleBreaks;
    CZUVIChartAxisScaleBreakOptions m_scaleBreakOptions;

    // Layout.
    void SetDefaultPosition(int position);
    void SetVertical(BOOL vertical);
    virtual void FlipOrientation() { SetVertical(!IsVertical()); }
    virtual void CalcAxisPosition(const CZUVIRect& plot);
    virtual void CalcAxisRect(const CZUVIRect& plot, BOOL keepPrevious = FALSE);
    virtual void CalcLabelsRect(const CZUVIRect& plot);
    // Called last by CalcLabelsRect; a derived axis may move or resize its labels rect.
    virtual void OnCalcLabelsRect(double reserved, CZUVIRect& labels, const CZUVIRect& plot,
                                  const CZUVITextFormat& format)
    {
    }
    virtual void CalcTitleRect(CZUVIGraphicsManager* pGM, CZUVIRect& plot, const CZUVIRect& outer, BOOL final);
    virtual void CalcAxisMargins(CZUVIRect& plot, const CZUVIRect& outer);
    virtual CZUVIRect GetBoundingRect() const;
    // The bounding rects of the axes that cross this one (its own when none does), and their union.
    virtual void GetBoundingRects(CZUVIRect& united, std::vector<CZUVIRect>& rects) const;
    virtual CZUVIRect GetAxisBounds(BOOL withLabels, BOOL withTicks, BOOL withScrollBar) const;
    BOOL IsPointOnAxis(const CZUVIPoint& pt) const;
    int GetEffectiveLabelPosition() const;
    virtual BOOL IsLabelsVisible() const;
    double GetMajorTickLength(BOOL scaled = TRUE) const;
    double GetMinorTickLength(BOOL scaled = TRUE) const;
    double GetLabelDistance() const;
    double GetScrollBarSize(BOOL scaled = TRUE) const;
    double GetMinThumbSize(BOOL scaled = TRUE) const;
    // Widens a thumb span shorter than the minimum about its middle, kept inside the bar's span.
    void HoldMinimumThumb(double& low, double& high, double barLow, double barHigh) const;
    double GetSplitGap() const;
    // The chart's thumbnail owner, or null to leave thumbnail mode: fonts at two thirds, tighter
    // label padding, half-length ticks.
    void SetThumbnailMode(const CObject* pOwner);
    BOOL IsThumbnailMode() const { return m_pThumbnailOwner != nullptr; }

    // 3-D: the axis lies on an edge of the 3-D view's box. Values map to the model coordinate of
    // the axis' own dimension (x, y, or z for depth) between the edge's corners.
    virtual void CalcAxisPosition3D();
    // The model point on the axis' edge whose own coordinate is the given one.
    CZUVIPoint GetPoint3D(double coordinate) const;
    // The screen point of a value on the axis' edge.
    virtual CZUVIPoint PointFromValue3D(double value, BOOL noCategoryShift = FALSE) const;
    // The screen ends of a grid line on the two walls that meet at the axis' edge: the first on the
    // wall of the first neighbour edge, the second across the wall of the second.
    virtual BOOL GetGridLine3D(double value, CZUVIPoint& first, CZUVIPoint& second) const;
    // Where a label of the size goes beside its projected point, turned away from the box.
    virtual CZUVIRect CalcLabelRect3D(const CZUVIPoint& at, const CZUVISize& size) const;
    // Whether the model coordinate lies between the ends of the axis' edge (ends included).
    BOOL IsValueOnWall(double coordinate) const;
    // The wall (a CZUVIChartShape3DWall position, or -1) the grid lines cross first (which 1) or
    // second (which 2).
    int GetGridWall(int which) const;
    // A wall of the 3-D view draws the grid lines and stripes of the axis that lie on it: those on
    // the wall of the first neighbour edge, or those across the second.
    virtual void OnDrawWallGridLines(CZUVIEngine3D* pEngine, BOOL firstWall);
    virtual void OnFillWallInterlace(CZUVIEngine3D* pEngine, BOOL firstWall);
    // The axis line, and tick marks across the wall side that carries the axis' edge.
    virtual void OnDrawWallTickMarks(CZUVIEngine3D* pEngine, const CZUVIChartSide3D& side);
    // The title beside the projected axis, turned along it, on the side away from the box.
    virtual void OnDrawAxisTitle3D(CZUVIGraphicsManager* pGM);
    // The coordinate of a model point along the axis' own dimension, and the point with it set.
    double GetOwnCoordinate(const CZUVIPoint& model) const;
    void SetOwnCoordinate(CZUVIPoint& model, double coordinate) const;
    const CZUVIPoint& GetModelStart() const { return m_ptModelStart; }
    const CZUVIPoint& GetModelEnd() const { return m_ptModelEnd; }
    double GetProjectedLength() const { return m_dblProjectedLength; }
    BOOL m_bInterlaceOnFirstWall = TRUE;
    BOOL m_bInterlaceOnSecondWall = TRUE;
    BOOL m_bGridOnFirstWall = TRUE;
    BOOL m_bGridOnSecondWall = TRUE;

    // Settings.
    // A unit that is negative or not finite is refused (FALSE); 0 with set fixes the count-based unit.
    virtual BOOL SetFixedMajorUnit(double unit, BOOL set);
    // A step that is zero, negative or not finite is refused; 0 clears it.
    BOOL SetMajorUnitStep(double step);
    // A base of 1 or less, or not finite, is refused.
    BOOL SetLogScale(BOOL set, double base = 10.);
    virtual void SetFixedIntervalWidth(int width, int valuesPerInterval);
    virtual void SetIndexedSeries(CZUVIChartSeries* pSeries);
    virtual BOOL IsIndexedMode() const;
    CZUVIChartSeries* GetIndexedSeries() const { return m_pIndexedSeries; }
    // A format of "%%" and one floating conversion, or on a date axis a date picture; anything
    // else leaves the automatic one. Dates show a number format, and numbers a picture, as the
    // automatic one.
    BOOL SetLabelFormat(const CString& format);
    virtual BOOL SetDisplayDataBetweenTickMarks(BOOL set, BOOL redraw = FALSE);
    void SetCrossingType(int type, double value = 0.)
    {
        m_nCrossingType = type;
        m_dblCrossingValue = value;
    }
    void SetAxisOffsets(double startPercent, double endPercent, int gap);

    int GetAxisId() const { return m_nAxisId; }
    void SetAxisId(int id) { m_nAxisId = id; }
    int GetPosition() const { return m_nPosition; }
    BOOL IsOppositeSide() const { return m_bOppositeSide; }
    CZUVIChartVisualObject* GetChart() const { return m_pChart; }
    void SetChart(CZUVIChartVisualObject* pChart) { m_pChart = pChart; }
    double GetMinDisplayedValue() const { return m_dblMinDisplayedValue; }
    double GetMaxDisplayedValue() const { return m_dblMaxDisplayedValue; }
    double GetMinValue() const { return m_dblMinimum; }
    double GetMaxValue() const { return m_dblMaximum; }
    double GetMajorUnit() const { return m_dblMajorUnit; }
    double GetMinorUnit() const { return m_dblMinorUnit; }
    int GetIntervalCount() const { return m_nIntervalCount; }
    BOOL IsScaleComputed() const { return m_bScaleComputed; }
    virtual BOOL IsFixedDisplayRange() const { return m_bFixedRange; }
    virtual BOOL IsFixedMinimumDisplayValue() const { return m_bFixedMinimum; }
    virtual BOOL IsFixedMaximumDisplayValue() const { return m_bFixedMaximum; }
    BOOL IsFixedMajorUnit() const { return m_bFixedMajorUnit; }
    BOOL IsFixedIntervalMode() const { return m_bFixedIntervalMode; }
    // Off: every value takes exactly its share of the fixed interval, however long the axis.
    void SetStretch(BOOL stretch) { m_bStretch = stretch; }
    int GetIntervalWidth() const { return m_nIntervalWidth; }
    int GetValuesPerInterval() const { return m_nValuesPerInterval; }
    BOOL HasSavedState() const { return m_bHasSavedState; }
    double GetLowerScrollLimit() const { return m_dblLowerLimit; }
    double GetUpperScrollLimit() const { return m_dblUpperLimit; }
    const CZUVIPoint& GetStartPoint() const { return m_ptStart; }
    const CZUVIPoint& GetEndPoint() const { return m_ptEnd; }
    void SetEndPoints(const CZUVIPoint& start, const CZUVIPoint& end)
    {
        m_ptStart = start;
        m_ptEnd = end;
    }
    const CZUVISize& GetLabelSize() const { return m_sizeMaxLabel; }
    const CZUVIRect& GetLabelsRect() const { return m_rectLabels; }
    const CZUVIRect& GetTitleRect() const { return m_rectTitle; }
    const CZUVIRect& GetScrollBarRect() const { return m_rectScrollBar; }
    double GetMinPointDistance() const { return m_dblMinPointDistance; }
    BOOL IsDateAxis() const { return m_bIsDateAxis; }
    double GetLogBase() const { return m_dblLogBase; }
    double GetMajorUnitStep() const { return m_dblMajorUnitStep; }
    BOOL IsReversed() const { return m_bReversed; }
    void SetReversed(BOOL reversed) { m_bReversed = reversed; }

    // Settings read and written by the chart, the series and the application.
    ZUVIChartFormatLine m_formatAxisLine;
    ZUVIChartFormatLine m_formatMajorGrid;
    ZUVIChartFormatLine m_formatMinorGrid;
    ZUVIChartFormatLabel m_formatTitle;
    ZUVIChartFormatLabel m_formatLabel;
    CString m_strTitle = _T("Axis Title");
    BOOL m_bShowTitle = FALSE;
    CString m_strSampleLabel;
    CZUVISize m_sizeFixedLabel;
    double m_dblLabelDistance = 2.;
    // The extra gap around the title of a 3-D chart's axis.
    double m_dblTitleDistance = 0.;
    int m_nLabelPosition = 1;
    int m_nMajorTickLength = 6;
    int m_nMinorTickLength = 3;
    BOOL m_bVisible = TRUE;
    BOOL m_bAlwaysVisible = FALSE;
    BOOL m_bMajorGrid = TRUE;
    BOOL m_bMinorGrid = FALSE;
    int m_nMinorUnitCount = 5;
    int m_nIntervalLimit = 9;
    BOOL m_bIsDateAxis = FALSE;
    BOOL m_bFreeStart = FALSE;
    BOOL m_bLabelsForcedLow = FALSE;
    // As the primary X axis, keeps the chart's data table away.
    BOOL m_bDataTableExcluded = FALSE;
    double m_dblDisplayUnits = 0.;
    BOOL m_bFixedCount = FALSE;
    int m_nFixedIntervalCount = 10;
    int m_nMajorUnitWidth = 0;
    BOOL m_bAlignToUnit = TRUE;
    BOOL m_bZoomEnabled = TRUE;
    BOOL m_bScrollEnabled = TRUE;
    BOOL m_bShiftAllowed = TRUE;
    double m_dblMaxZoomFactor = DefaultMaxZoomFactor;
    double m_dblScrollBarThickness = 8.;
    double m_dblMinThumbLength = 16.;
    CZUVIChartAxis* m_pPerpendicularAxis = nullptr;
    // Pixels of the band past a split axis' end that starts resizing it.
    int m_nResizeHandleSize = 3;
    // Bars of one category overlap by this percent of half a bar; neighbouring categories keep a
    // gap of this percent of one bar.
    int m_nColumnOverlapPercent = -1;
    int m_nColumnGapPercent = 150;
    // A 3-D chart keeps values inside the fixed ends of this axis' displayed range.
    BOOL m_bClampToFixedBounds3D = FALSE;
    int m_nMajorTickKind = TickOutside;
    int m_nMinorTickKind = TickNone;
    // Grid lines span the perpendicular axis' extent rather than the whole plot.
    BOOL m_bGridToPerpendicularAxis = TRUE;
    // Every step-th interval from the first one is filled with the interlace brush (the theme's
    // when empty). On 3-D walls the second brush fills the first wall and the first brush the
    // second wall.
    BOOL m_bInterlace = FALSE;
    int m_nFirstInterlacedInterval = 0;
    int m_nInterlaceStep = 2;
    CZUVIBrush m_brInterlace;
    CZUVIBrush m_brInterlace2;
    // Labels that would overlap are thinned on axes with more intervals than the threshold.
    BOOL m_bSkipOverlappingLabels = TRUE;
    int m_nLabelSkipThreshold = 3;
    BOOL m_bThumbGrips = FALSE;
    // Indexed values of fixed width stand in the middle of their slot, so that the first one (a
    // candle) is not cut in half by the axis start.
    BOOL m_bCentreIndexedSlots = FALSE;

protected:
    void ApplyReset();
    void CopyScaleFromOpposite(const CZUVIChartAxis& opposite);
    BOOL ScanSeriesRange(double& minimum, double& maximum, BOOL& anyLinked);
    void CalcLinearUnits(CZUVIGraphicsManager* pGM, int requested, int intervals);
    double AcrossFactor() const;
    double AlongFactor() const;
    BOOL IsHighSide(int labelPosition, double neededWidth, const CZUVIRect& plot, const CZUVIRect& outer) const;
    void CalcScrollBarStrip(const CZUVIRect& plot);
    BOOL HitTestResizeBand(const CZUVIPoint& pt, ZUVIChartHitInfo& hit) const;
    // How far the point lies inside the thumb from the outer edge of the grip (0 start, 1 end).
    double GripOffset(const CZUVIPoint& pt, int grip) const;
    void CalcTitleRoom3D(CZUVIGraphicsManager* pGM, CZUVIRect& plot, const CZUVISize& size);
    void MeasureLabel(CZUVIGraphicsManager* pGM, double value, CZUVISize& largest);
    // The number of labels a walk may measure: about four per pixel of length, never above the cap.
    int GetLabelWalkLimit() const;
    // Every how-many-th label is drawn where labels of the length stand the distance apart (both in
    // pixels along the axis): 1 when they fit, when skipping is off, in 3-D, on a broken axis, or
    // when the axis has too few intervals to thin.
    int GetLabelThinningInterval(double labelLength, double distance) const;
    // The across coordinate where an axis-line segment ends: the screen direction a tick of the
    // kind points to (+1 right or down, -1 left or up, 0 both ways).
    int GetTickDirection(int kind) const;
    void DrawTickMark(CZUVIGraphicsManager* pGM, const CZUVIPoint& at, int kind, double length, BOOL major,
                      double value);
    // The across extent of grid lines and stripes: the perpendicular axis' span, or the plot's.
    void GetAcrossExtent(const CZUVIRect& plot, double& low, double& high) const;
    void AddGridHitRect(BOOL major, double at, double low, double high);
    BOOL CanDrawScale() const;
    // In a 3-D chart values map into the model space of its 3-D view.
    BOOL IsMappedInModel() const;
    void FillInterlace3D(CZUVIGraphicsManager* pGM);
    void FillWallStripe(CZUVIGraphicsManager* pGM, const CZUVIChartDiagram3D& diagram,
                        std::initializer_list<CZUVIPoint> corners, CZUVIBrush& brush, double value);
    // The screen points of a model coordinate: on the axis, and the ends of its grid line on the
    // first wall and across the second.
    void GetWallPoints(double coordinate, CZUVIPoint& onAxis, CZUVIPoint& first, CZUVIPoint& second) const;
    void DrawGridLines3D(CZUVIGraphicsManager* pGM, BOOL major);
    void DrawGridSegment3D(CZUVIGraphicsManager* pGM, const CZUVIPoint& from, const CZUVIPoint& to, BOOL major,
                           double value);
    void DrawAxisLabels3D(CZUVIGraphicsManager* pGM);
    virtual void BuildScaleBreakSegments();
    void CollectScaleBreakClusters(double threshold);
    void AddValueToClusters(double value, double threshold);
    void MergeClusters(double threshold, BOOL final);
    void RoundSegmentRanges();
    void AssignSegmentPercents();
    void BuildSegmentsFromClusters(double threshold);
    void CalcOneSegmentUnits(int index, BOOL first, BOOL last);
    int SetSegmentUnit(CZUVIChartAxisSegment& segment, int count) const;
    double CalcFirstSegmentMinimum(const CZUVIChartAxisSegment& segment) const;
    void CalcLastSegmentBounds(int index, int count);
    void CalcStraddlingSegmentBounds(int index, int count);
    double PointFromValueWithBreaks(double value, BOOL noCategoryShift) const;
    double ValueFromPointWithBreaks(const CZUVIPoint& pt, int rounding) const;
    int FindSegmentByValue(double value) const;
    int FindSegmentByPoint(double along) const;
    int FindUserBreak(double value) const;
    BOOL HitTestScaleBreak(const CZUVIPoint& pt, ZUVIChartHitInfo& hit) const;

    int m_nAxisId = -1;
    int m_nPosition = PositionUnset;
    CZUVIChartVisualObject* m_pChart = nullptr;
    CString m_strLabelFormat;

    BOOL m_bScaleComputed = FALSE;
    BOOL m_bOppositeSide = FALSE;
    BOOL m_bIsVertical = FALSE;
    BOOL m_bReversed = FALSE;
    int m_nCrossingType = CrossAuto;
    double m_dblCrossingValue = 0.;
    double m_dblMinimum = 0.;
    double m_dblMaximum = 0.;
    double m_dblMinDisplayedValue = 0.;
    double m_dblMaxDisplayedValue = 0.;
    int m_nIntervalCount = 0;
    BOOL m_bIsLogScale = FALSE;
    double m_dblLogBase = 10.;
    BOOL m_bBetweenTickMarks = FALSE;
    BOOL m_bPairedScale = FALSE;
    CZUVIChartSeries* m_pIndexedSeries = nullptr;
    BOOL m_bFixedRange = FALSE;
    BOOL m_bFixedMinimum = FALSE;
    BOOL m_bFixedMaximum = FALSE;
    BOOL m_bFixedIntervalMode = FALSE;
    int m_nIntervalWidth = 10;
    int m_nValuesPerInterval = 1;
    BOOL m_bStretch = TRUE;
    BOOL m_bPartialInterval = FALSE;
    BOOL m_bFixedMajorUnit = FALSE;
    double m_dblMajorUnit = 0.;
    double m_dblMinorUnit = 0.;
    double m_dblMajorUnitStep = 0.;
    double m_dblMinPointDistance = DBL_MAX;
    double m_dblLowerLimit = -DBL_MAX;
    double m_dblUpperLimit = DBL_MAX;
    BOOL m_bShowScrollBar = FALSE;
    double m_dblStartOffset = 0.;
    double m_dblEndOffset = 0.;
    int m_nSplitGap = 10;
    CZUVIChartAxis* m_pNextSplitAxis = nullptr;
    CZUVIChartAxis* m_pPrevSplitAxis = nullptr;
    std::vector<CZUVIChartAxisSegment> m_arSegments;

    // What Zoom and Scroll bring back.
    struct SavedState
    {
        BOOL fixedRange = FALSE, fixedMinimum = FALSE, fixedMaximum = FALSE;
        double minimum = 0., maximum = 0., minDisplayed = 0., maxDisplayed = 0.;
        int intervalWidth = 10, valuesPerInterval = 1;
    } m_saved;
    BOOL m_bHasSavedState = FALSE;

    CZUVISize m_sizeMaxLabel;
    CZUVIRect m_rectLabels;
    CZUVIRect m_rectTitle;
    CZUVIRect m_rectScrollBar;
    BOOL m_bScrollBarFarSide = FALSE;
    CZUVIPoint m_ptStart, m_ptEnd;
    CZUVIPoint m_ptPrevStart, m_ptPrevEnd;
    CZUVIPoint m_ptModelStart, m_ptModelEnd;
    double m_dblProjectedLength = 0.;
    CZUVISize m_sizeScaleRatio{1., 1.};
    const CObject* m_pThumbnailOwner = nullptr;
    std::vector<CZUVIRect> m_arMajorGridRects, m_arMinorGridRects;
    CZUVIRect m_rectThumb, m_rectStartGrip, m_rectEndGrip;
};
