#pragma once
// The chart: a visual object that owns its axes (indexed by id), its series (the base object's data
// objects), its colour theme and formats and its 3-D view. It lays itself out (title, legend, data
// table, plot area, axes) before it draws, and tells its owner about layout, zoom and scroll
// through registered messages.

#include <memory>
#include <vector>

#include "platform/mfc/MfcArray.h"
#include "uilib/chart/axes/ZUVIChartAxis.h"
#include "uilib/chart/model/ZUVIChartDataPoint.h"
#include "uilib/chart/model/ZUVIChartFormats.h"
#include "uilib/chart/model/ZUVIChartInteraction.h"
#include "uilib/chart/model/ZUVIChartObject.h"
#include "uilib/chart/model/ZUVIChartThemeSet.h"
#include "uilib/graphics/resources/ZUVIImage.h"
#include "uilib/visual/objects/ZUVIBaseVisualObject.h"

class CZUVIChartDiagram3D;
class CZUVIEngine3D;
class CZUVIChartSeries;
class CZUVIChartSurfaceSeries;
class CZUVIGeometry;
class ZUVISeriesColorRefs;
class CZUVIChartLegendVisualObject;
class CZUVIChartLineRun;
struct ZUVIChartLegendCellFormat;

class CZUVIChartVisualObject : public CZUVIBaseVisualObject
{
    DECLARE_DYNCREATE(CZUVIChartVisualObject)

public:
    enum LegendPosition
    {
        LegendNone = 0,
        LegendTop = 1,
        LegendBottom = 2,
        LegendLeft = 3,
        LegendRight = 4,
        LegendTopRight = 5,
    };

    // Axis ids go no higher; the colour themes no more than this many.
    static constexpr int MaxAxisId = 1024;
    static constexpr int MaxColorThemes = 256;
    // Ids 0 to 4 the rectangular axes, 6 and 7 the polar ones, 8 to 10 the ternary ones; 5 stays empty.
    static constexpr int StandardAxisCount = 11;

    explicit CZUVIChartVisualObject(CZUVIVisualContainer* pContainer = nullptr);
    ~CZUVIChartVisualObject() override;

    // Series.
    CZUVIChartSeries* GetSeries(int index, BOOL create = FALSE);
    const CZUVIChartSeries* GetSeries(int index) const;
    int GetSeriesCount(BOOL all = FALSE) const;
    BOOL IsAnySeriesAnimating() const;
    // Visible series drawn against axes.
    int GetVisibleSeriesCount() const;
    // Visible series that have a renderer; with a class, only those whose renderer is of it.
    int GetRenderedSeriesCount(CRuntimeClass* pRendererClass = nullptr);
    int FindSeries(const CZUVIChartSeries* pSeries, BOOL visibleOnly = FALSE) const;
    // A new series of the category, not yet added; the chart's default label and marker options.
    virtual CZUVIChartSeries* CreateSeries(int category, int chartType);
    // Takes ownership; a negative index fills the first empty entry, else appends. A series the
    // chart holds already answers its present index.
    virtual int AddSeries(CZUVIChartSeries* pSeries, int index = -1);
    // -1 deletes every series.
    virtual void RemoveSeries(int index, BOOL shift = TRUE);
    // Gives every series (or, for those colouring each point, every point) its palette index.
    virtual int UpdateSeriesColorIndexes(BOOL redraw = FALSE);
    // The palette indexes are renumbered once before the next layout, not at every added point.
    void InvalidateColorIndexes() { m_bColorIndexesStale = TRUE; }
    int GetSeriesColorCount() const { return m_nSeriesColorCount; }

    // Axes.
    CZUVIChartAxis* GetChartAxis(int id) const;
    CZUVIChartAxis* GetPrimaryAxis(BOOL horizontal) const;
    CZUVIChartAxis* GetSecondaryAxis(BOOL horizontal) const;
    // Takes ownership; -1 when the axis is null or no id up to MaxAxisId is free.
    int AddAxis(CZUVIChartAxis* pAxis);
    int GetFreeAxisId() const;
    int GetAxisCount() const { return int(m_arAxes.GetSize()); }
    BOOL HasAxes() const;
    // Stores the axis' two visibility flags; nothing for an id without an axis.
    virtual void ShowAxis(int id, BOOL visible, BOOL alwaysVisible = FALSE);
    // Every axis (or only the zoom-enabled ones holding a zoom or scroll) back to its automatic range.
    void ResetAxesFixedRanges(BOOL recalc, BOOL onlyZoomed = FALSE);
    // Used when series are removed.
    void ResetAxesScales();
    virtual void RecalcAxisRange(CZUVIChartAxis* pAxis);
    // Every series' value ranges; long-data series keep theirs unless refresh is set.
    virtual void RecalcSeriesRanges(BOOL refreshLongData = FALSE);
    virtual BOOL UnZoom(BOOL redraw = TRUE);
    // Turns the axes; in 3-D only 0, 2 and 4. The series' fill gradients turn with them when asked.
    virtual void FlipAxesOrientation(BOOL turnSeriesGradients = TRUE);
    // The X axes stand upright for a horizontal bar category and lie across for any other, the Y
    // axes the other way, every other axis turned with them; the 3-D box's edges follow the X axis.
    void TurnAxesForCategory(int category);
    // The screen point of a value array of the series' point at the index; empty when the series
    // keeps an empty Y out.
    void GetScreenPointFromValues(CZUVIPoint& point, const CZUVIChartValueArray& values, int index, BOOL& empty,
                                  const CZUVIChartSeries* pSeries) const;
    // In 3-D, a value moved inside the fixed ends of the axis' displayed range when the axis asks.
    double ClampToFixedBounds3D(const CZUVIChartAxis& axis, double value) const;

    // Category and type.
    static BOOL IsChart3DCategory(int category);
    static BOOL IsHorizontalBarCategory(int category);
    BOOL IsChart3D() const { return IsChart3DCategory(m_nCategory); }
    BOOL IsPlotAreaFilled() const;
    BOOL IsDepthAxisUnused() const;
    int GetCategory() const { return m_nCategory; }
    int GetChartType() const { return m_nChartType; }
    // Every series follows the new category; nothing when one of them cannot. The axes turn for
    // horizontal bars (and back) whether or not the chart holds series yet.
    void SetChartType(int category, int chartType, BOOL redraw = TRUE, BOOL resetRanges = TRUE);
    // The 3-D depth, per shown series when they stand one behind another.
    void SetDiagramDepth(double depth);
    virtual BOOL CanShowDataTable() const;

    // Thumbnail mode: while an owner is set the chart lays out only what the flags keep, in
    // smaller fonts, without legend, data table, margins or gaps.
    enum ThumbnailFlags
    {
        ThumbnailMarkers = 0x01,
        ThumbnailAxisTitles = 0x02,
        ThumbnailTitle = 0x04,
        ThumbnailSeriesTitles = 0x08,
        ThumbnailChartObjects = 0x10,
        ThumbnailHideAxisLabels = 0x20,
    };
    virtual void SetThumbnailMode(const CObject* pOwner, UINT flags);
    BOOL IsThumbnailMode() const { return m_pThumbnailOwner != nullptr; }
    const CObject* GetThumbnailOwner() const { return m_pThumbnailOwner; }
    // Whether thumbnail mode keeps the elements of the flag; TRUE outside thumbnail mode.
    BOOL IsKeptInThumbnail(UINT flag) const { return m_pThumbnailOwner == nullptr || (m_nThumbnailFlags & flag) != 0; }
    UINT GetThumbnailFlags() const { return m_nThumbnailFlags; }
    CZUVIChartDiagram3D* GetDiagram3D() const { return m_pDiagram3D; }
    void DestroyDiagram3D();

    // Colours.
    CZUVIChartThemeSet& GetThemeSet() { return m_Theme; }
    // A built-in theme, or the visual manager's colours with the flag.
    void SetChartTheme(int themeId, BOOL fromVisualManager = FALSE);
    void SetOpacity(double opacity);
    double GetOpacity() const { return m_dblOpacity; }
    // Plain colours: series take the theme's colours without their kind's shading.
    void SetPlainColors(BOOL plain)
    {
        m_bPlainColors = plain;
        SetDirty();
    }
    BOOL IsPlainColors() const { return m_bPlainColors; }
    void ApplyColorTheme();
    BOOL SetColorTheme(int index, BOOL bRedraw = FALSE) override;
    int AddColorTheme(int sourceIndex) override;
    BOOL RemoveColorTheme(int index) override;
    void UpdateColorTheme() override;
    void SetColorThemeCount(int count) override;
    int GetColorThemeCount() const { return int(m_arColorThemes.GetSize()); }
    CZUVIChartThemeColors& GetColorThemeAt(int index) { return m_arColorThemes[index]; }
    COLORREF GetColorAtPoint(const CZUVIPoint& pt, int kind) override;
    void OnVisualManagerChanged() override;
    // The fill and line of an element: its format's, else the theme's brush of the element kind.
    BOOL GetElementBrushes(ZUVIChartFormatArea& format, int kind, CZUVIBrush*& pFill, CZUVIBrush*& pLine);

    // Layout.
    virtual void RecalcLayout(CZUVIGraphicsManager* pGM);
    virtual CZUVISize CalcTitleSize(CZUVIGraphicsManager* pGM);
    virtual CZUVISize CalcLegendSize(CZUVIGraphicsManager* pGM);
    virtual CZUVISize CalcLegendKeySize(CZUVIChartSeries* pSeries, int index);
    virtual CZUVISize CalcLegendLabelSize(CZUVIGraphicsManager* pGM, CZUVIChartSeries* pSeries, int index);
    // The surface series whose levels the legend lists, when the chart lists them.
    CZUVIChartSurfaceSeries* GetSurfaceLegendSeries();
    CZUVISize CalcLevelLabelSize(CZUVIGraphicsManager* pGM, CZUVIChartSurfaceSeries& series, int level);
    virtual BOOL CalcDataTableSize(CZUVIGraphicsManager* pGM, double& headerWidth, double& height, double& rowHeight,
                                   double& keyWidth);
    virtual CZUVISize CalcAxisTitleSize(CZUVIGraphicsManager* pGM, CZUVIChartAxis* pAxis);
    virtual CZUVISize CalcAxisLabelSize(CZUVIGraphicsManager* pGM, CZUVIChartAxis* pAxis, double value,
                                        const CString& text);
    // Text measuring; a derived chart may measure its own way.
    virtual CZUVISize OnGetTextSize(CZUVIGraphicsManager* pGM, const CString& text, CZUVITextFormat& format,
                                    double maxWidth);
    // A title or label text in its format's text format, as wide as the format lets it wrap.
    virtual CZUVISize OnGetFormattedTextSize(CZUVIGraphicsManager* pGM, const CString& text,
                                             ZUVIChartFormatLabel& format);
    // What a legend object asks of the chart: a series' key size and a text's size in a cell's format.
    virtual CZUVISize OnCalcLegendObjectKeySize(CZUVIChartSeries* pSeries, const ZUVIChartLegendCellFormat& format);
    virtual CZUVISize OnCalcLegendObjectTextSize(CZUVIGraphicsManager* pGM, const CString& text,
                                                 ZUVIChartLegendCellFormat& format);
    // Draws a series' key in a legend object's cell through the series' renderer.
    virtual void OnDrawLegendObjectKey(CZUVIGraphicsManager* pGM, const CZUVIRect& rect,
                                       ZUVIChartLegendCellFormat& format, CZUVIChartSeries* pSeries);
    // Draws a label or chart name in a legend object's cell in the cell's text format and brush.
    virtual void OnDrawLegendObjectText(CZUVIGraphicsManager* pGM, const CString& text, const CZUVIRect& rect,
                                        ZUVIChartLegendCellFormat& format);

    // Painters: renderers fill and outline through these, so that one override restyles an
    // element kind everywhere. Brush kind 8 paints with the element's brushes, any other with the
    // marker's.
    virtual void OnDrawChartElement(CZUVIGraphicsManager* pGM, const CZUVIRect& rect, ZUVIChartFormatArea& format,
                                    int kind, BOOL noFill = FALSE, BOOL noOutline = FALSE);
    virtual void OnDrawChartElementEllipse(CZUVIGraphicsManager* pGM, const CZUVIEllipse& ellipse,
                                           ZUVIChartFormatArea& format, int kind, BOOL noFill = FALSE,
                                           BOOL noOutline = FALSE);
    virtual void OnDrawChartElementGeometry(CZUVIGraphicsManager* pGM, CZUVIGeometry& geometry,
                                            ZUVIChartFormatArea& format, int kind, BOOL noFill = FALSE,
                                            BOOL noOutline = FALSE);
    virtual void OnDrawSeriesLine(CZUVIGraphicsManager* pGM, const CZUVIPoint& from, const CZUVIPoint& to,
                                  CZUVIChartSeries* pSeries, int index);
    // The marks a series draws over its own fill (a box plot's median and mean): as the series' line
    // and marker, in a shade of its line colour that stands out from the fill in every theme.
    virtual void OnDrawSeriesLineOnFill(CZUVIGraphicsManager* pGM, const CZUVIPoint& from, const CZUVIPoint& to,
                                        CZUVIChartSeries* pSeries, int index);
    virtual void OnDrawSeriesMarkerOnFill(CZUVIGraphicsManager* pGM, const CZUVIPoint& centre,
                                          const ZUVIChartFormatMarker& marker, CZUVIChartSeries* pSeries, int index);
    virtual void OnDrawSeriesGeometry(CZUVIGraphicsManager* pGM, CZUVIGeometry& geometry, CZUVIChartSeries* pSeries,
                                      int index, int brushKind, BOOL noFill = FALSE, BOOL noOutline = FALSE);
    virtual void OnDrawSeriesEllipse(CZUVIGraphicsManager* pGM, const CZUVIEllipse& ellipse, CZUVIChartSeries* pSeries,
                                     int index, int brushKind, BOOL noFill = FALSE, BOOL noOutline = FALSE);
    virtual void OnDrawSeriesRect(CZUVIGraphicsManager* pGM, const CZUVIRect& rect, CZUVIChartSeries* pSeries,
                                  int index, int brushKind, BOOL noFill = FALSE, BOOL noOutline = FALSE);
    virtual void OnDrawSeriesMarker(CZUVIGraphicsManager* pGM, const CZUVIPoint& centre,
                                    const ZUVIChartFormatMarker& marker, CZUVIChartSeries* pSeries, int index,
                                    BOOL elementBrushes);
    // A marker of the drawn size in the given fill and the line format's brush, scaled width and style.
    virtual void OnDrawMarker(CZUVIGraphicsManager* pGM, const CZUVIPoint& centre, double size, CZUVIBrush* pFill,
                              ZUVIChartFormatLine& line, int shape);
    virtual void OnDrawChartRect(CZUVIGraphicsManager* pGM, const CZUVIRect& rect, CZUVIBrush* pFill, CZUVIBrush* pLine,
                                 double width, const CZUVIStrokeStyle* pStyle, BOOL noFill = FALSE,
                                 BOOL noOutline = FALSE);
    virtual void OnDrawChartEllipse(CZUVIGraphicsManager* pGM, const CZUVIEllipse& ellipse, CZUVIBrush* pFill,
                                    CZUVIBrush* pLine, double width, const CZUVIStrokeStyle* pStyle,
                                    BOOL noFill = FALSE, BOOL noOutline = FALSE);
    virtual void OnDrawChartGeometry(CZUVIGraphicsManager* pGM, CZUVIGeometry& geometry, CZUVIBrush* pFill,
                                     CZUVIBrush* pLine, double width, const CZUVIStrokeStyle* pStyle,
                                     BOOL noFill = FALSE, BOOL noOutline = FALSE);
    // The brushes a series paints with at a point (-1: the series): its format's, the palette's
    // where those are empty. Null without a format.
    ZUVIChartFormatSeries* GetSeriesColors(CZUVIChartSeries* pSeries, int index, ZUVISeriesColorRefs& refs);

private:
    friend class CZUVIChartLineRun;
    // The series' line at the point in its own brush, or in the shade of it that reads on the fill;
    // the line's own is gathered into the open run, if any.
    void DrawSeriesLine(CZUVIGraphicsManager* pGM, const CZUVIPoint& from, const CZUVIPoint& to,
                        CZUVIChartSeries* pSeries, int index, BOOL onFill);
    // The run a renderer opened for the line it draws, not owned.
    CZUVIChartLineRun* m_pLineRun = nullptr;

public:
    // Hit slack around a point without markers, at scale 1.
    int m_nDataPointHitPrecision = 3;

    // Data table under the horizontal axis: a row per series, a column per category, the series'
    // names (with their keys) in the header column.
    virtual void OnDrawDataTable(CZUVIGraphicsManager* pGM, const CZUVIRect& rect, double headerWidth);
    virtual void OnDrawDataTableSeriesName(CZUVIGraphicsManager* pGM, const CZUVIRect& rect, CZUVIChartSeries* pSeries,
                                           int row);
    virtual void OnDrawDataTableValue(CZUVIGraphicsManager* pGM, const CZUVIRect& rect, CZUVIChartSeries* pSeries,
                                      int index, int row);
    // A hook answering FALSE; a derived chart answers TRUE with its own data-table text.
    virtual BOOL OnGetDataPointTableText(CString& text, const CZUVIChartSeries* pSeries, int index, int digits)
    {
        return FALSE;
    }

    // The chart's own legend, in the legend rect the layout reserved: each entry's key and label at
    // the places the layout gave them.
    virtual void OnDrawLegend(CZUVIGraphicsManager* pGM, const CZUVIRect& rect, ZUVIChartFormatArea& format);
    virtual void OnDrawLegendEntry(CZUVIGraphicsManager* pGM, const CZUVIPoint& offset, CZUVIChartSeries* pSeries,
                                   CZUVIChartDataPoint* pPoint, int index);
    virtual void OnDrawLegendLabel(CZUVIGraphicsManager* pGM, const CString& text, const CZUVIRect& rect,
                                   ZUVIChartFormatLabel& format);
    // A surface chart that lists its levels draws one entry per level of that series instead.
    void DrawLevelLegendEntries(CZUVIGraphicsManager* pGM, const CZUVIPoint& offset, CZUVIChartSurfaceSeries& series);
    // One entry's key and label at their final places, clipped to the legend when it asks for that.
    void DrawLegendKeyAndLabel(CZUVIGraphicsManager* pGM, const CZUVIRect& key, const CZUVIRect& label,
                               CZUVIChartSeries* pSeries, int keyIndex, const CString& text,
                               ZUVIChartFormatLabel& labelFormat);
    // Draw the legend's background and border.
    BOOL m_bLegendFrame = TRUE;
    // Clip every legend entry to the legend rect.
    BOOL m_bClipLegendEntries = FALSE;

    // Data labels.
    // Hooks answering FALSE; a derived chart answers TRUE with its own label text or size.
    virtual BOOL OnGetDataPointLabelText(CString& text, const CZUVIChartSeries* pSeries, int index, int content)
    {
        return FALSE;
    }
    virtual BOOL OnGetDataLabelSize(CZUVIGraphicsManager* pGM, const CString& text, CZUVIChartSeries* pSeries,
                                    int index, CZUVISize& size)
    {
        return FALSE;
    }
    // A label's connector, frame, legend key and text.
    virtual void OnDrawDataLabel(CZUVIGraphicsManager* pGM, const CZUVIRect& rect, const CString& text,
                                 CZUVIChartSeries* pSeries, int index);
    // The key of a series (index -1), of a point or of a surface level, drawn by the series' renderer.
    virtual void OnDrawLegendKey(CZUVIGraphicsManager* pGM, const CZUVIRect& rect, CZUVIChartSeries* pSeries,
                                 int index);
    virtual void OnDrawSeriesDataLabels(CZUVIGraphicsManager* pGM, const CZUVIRect& rectPlotArea);
    // In 2-D, moves and turns the labels round their points until none covers a point, a bar's label
    // or another label; a label that fits nowhere is hidden.
    virtual void PlaceDataLabels(CZUVIGraphicsManager* pGM);
    // The rect a label of the size would take at the angle (degrees, 0 straight up) and distance
    // from the centre; radial labels stand level beside it.
    static CRect GetLabelCandidateRect(const CZUVIPoint& centre, const CZUVISize& size, int angle, int distance,
                                       BOOL radial);
    BOOL m_bPlaceDataLabels = TRUE;
    BOOL m_bRotateDataLabels = TRUE;
    BOOL m_bMoveDataLabels = TRUE;
    // How far the placement may turn a label (degrees, up to 360) and move it (percent of its
    // distance, 100 to 1000).
    int m_nDataLabelAngleRange = 360;
    int m_nDataLabelDistanceRange = 300;
    // While clear, a series' labels are clipped to the plot rect of its axes.
    BOOL m_bDataLabelsUnclipped = FALSE;

    // Positions: bar series get their place in the cluster, then every shown series its geometry.
    void UpdateBarSeriesGroups();
    void RecalcDataPointPositions(CZUVIGraphicsManager* pGM);

    // Legend objects showing this chart; the legend keeps the other side of each link.
    void AddRelatedLegend(CZUVIChartLegendVisualObject* pLegend);
    void RemoveRelatedLegend(CZUVIChartLegendVisualObject* pLegend);
    // Every linked legend rebuilds its content; those that take their colours from this chart take them again.
    void UpdateRelatedLegends();
    int GetRelatedLegendCount() const { return int(m_relatedLegends.size()); }
    // Stacked horizontal bars list their series from the top one down.
    virtual BOOL IsDefaultLegendOrderReversed() const;
    // The default order, inverted by legend-order mode 1, or by mode 2 for stacked vertical bars.
    virtual BOOL IsLegendOrderReversed() const;
    BOOL IsLegendHorizontal() const { return m_nLegendPosition == LegendTop || m_nLegendPosition == LegendBottom; }
    const CZUVIRect& GetPlotAreaRect() const { return m_rectPlotArea; }
    const CZUVIRect& GetDiagramRect() const { return m_rectDiagram; }
    void SetDiagramRect(const CZUVIRect& rect) { m_rectDiagram = rect; }
    const CZUVIRect& GetLegendRect() const { return m_rectLegend; }
    const CZUVIRect& GetTitleRect() const { return m_rectTitle; }
    const CZUVIRect& GetDataTableRect() const { return m_rectDataTable; }
    double GetDataTableHeaderWidth() const { return m_dblDataTableHeaderWidth; }

    // Hooks that answer FALSE; a derived chart answers TRUE with its own result.
    virtual BOOL OnGetAxisRange(CZUVIChartAxis* pAxis, double& minimum, double& maximum) { return FALSE; }
    virtual BOOL OnGetDisplayedLabel(CZUVIChartAxis* pAxis, double value, CString& text) { return FALSE; }
    virtual BOOL OnCalcAxisLabelSize(CZUVIChartAxis* pAxis, CZUVISize& size) { return FALSE; }
    virtual BOOL GetAxisTitleRect(CZUVIChartAxis* pAxis, CZUVIRect& rect) { return FALSE; }
    // Rect hooks of the layout: they fill in the stored result and answer FALSE; a derived chart
    // answering TRUE supplies the rect, which the layout then takes unchanged.
    virtual BOOL GetLegendRect(CZUVIRect& rect)
    {
        rect = m_rectLegend;
        return FALSE;
    }
    virtual BOOL GetTitleRect(CZUVIRect& rect)
    {
        rect = m_rectTitle;
        return FALSE;
    }
    virtual BOOL GetChartAreaRect(CZUVIRect& rect)
    {
        rect = m_rectPlotArea;
        return FALSE;
    }
    virtual void OnAdjustDisplayRange(CZUVIChartAxis* pAxis, double& minimum, double& maximum) {}
    virtual void OnAxisZoomed(CZUVIChartAxis* pAxis);
    virtual void OnAxisScrolled(CZUVIChartAxis* pAxis);
    virtual void OnAfterRecalcLayout(CZUVIGraphicsManager* pGM);

    // Without the main drawing bit only the owner hears of the pass. With the image cache on, the
    // chart repaints from its cached picture until it is marked dirty.
    void OnDraw(CZUVIGraphicsManager* pGM, const CZUVIRect& rectClip, DWORD drawFlags) override;
    // The drawing steps, each replaceable on its own.
    virtual void OnPrepareDraw(CZUVIGraphicsManager* pGM) {}
    virtual void OnDrawChartArea(CZUVIGraphicsManager* pGM, const CZUVIRect& rect);
    virtual void OnDrawPlotArea(CZUVIGraphicsManager* pGM, const CZUVIRect& rectChartArea,
                                const CZUVIRect& rectPlotArea);
    virtual void OnDrawDiagram(CZUVIGraphicsManager* pGM, const CZUVIRect& rectChartArea,
                               const CZUVIRect& rectPlotArea);
    virtual void OnDrawChartTitle(CZUVIGraphicsManager* pGM, const CString& text, const CZUVIRect& rect,
                                  ZUVIChartFormatLabel& format);
    // The series pass and the marker pass over the shown series.
    virtual void OnDrawSeries(CZUVIGraphicsManager* pGM, const CZUVIRect& rectPlotArea);
    virtual void OnDrawSeries3D(CZUVIGraphicsManager* pGM, const CZUVIRect& rectPlotArea);
    virtual void OnDrawDiagram3D(CZUVIGraphicsManager* pGM, const CZUVIRect& rectPlotArea);
    virtual void OnDrawSeriesMarkers(CZUVIGraphicsManager* pGM, const CZUVIRect& rectPlotArea);
    virtual void OnDrawSeriesErrorBars(CZUVIGraphicsManager* pGM, const CZUVIRect& rectPlotArea);
    // A series' own title (the percent kinds'): the text alone, in the title's text format.
    virtual void OnDrawSeriesTitle(CZUVIGraphicsManager* pGM, const CString& text, const CZUVIRect& rect,
                                   ZUVIChartFormatLabel& format, CZUVIChartSeries* pSeries);
    // Reversed bar clusters draw their series from the last to the first.
    virtual BOOL IsSeriesOrderReversed();
    // 1 while the first-pass series are drawn, 2 for the others, 0 outside the diagram's drawing.
    int GetSeriesDrawingPass() const { return m_nSeriesDrawingPass; }
    // The longest major tick mark of the primary axes and the depth axis.
    virtual double GetMaxTickLength() const;
    // Trend formulas drop their curves before a new layout.
    virtual void UpdateFormulaSeries();

    // Chart objects (drawn under or over the series) and chart effects (drawn before them); the
    // chart owns both. Adding null does nothing.
    void AddChartObject(CZUVIChartObject* pObject);
    void AddChartEffect(CZUVIChartBaseEffect* pEffect);
    void ClearChartObjects();
    void ClearChartEffects();
    int GetChartObjectCount() const { return int(m_chartObjects.size()); }
    int GetChartEffectCount() const { return int(m_chartEffects.size()); }
    virtual void OnDrawChartObjects(CZUVIGraphicsManager* pGM, BOOL foreground);
    virtual void OnDrawChartEffects(CZUVIGraphicsManager* pGM);
    // While the chart is dirty, every effect lays itself out.
    virtual void PrepareChartEffects(CZUVIGraphicsManager* pGM);

    // Axis drawing steps, each calling one drawing operation of every axis, and the painters the
    // axes hand their lines, stripes, labels and scale breaks to. Each painter gets the value it
    // draws for.
    virtual void OnDrawAxesInterlace(CZUVIGraphicsManager* pGM, const CZUVIRect& rect);
    virtual void OnDrawGridLines(CZUVIGraphicsManager* pGM, const CZUVIRect& rect);
    virtual void OnDrawAxisRegionBorder(CZUVIGraphicsManager* pGM, const CZUVIRect& rect);
    virtual void OnDrawAxes(CZUVIGraphicsManager* pGM, const CZUVIRect& rect);
    virtual void OnDrawAxesLabels(CZUVIGraphicsManager* pGM, const CZUVIRect& rect);
    virtual void OnDrawAxisTitle(CZUVIGraphicsManager* pGM, CZUVIChartAxis* pAxis);
    virtual void OnDrawGridLine3D(CZUVIGraphicsManager* pGM, const CZUVIPoint& from, const CZUVIPoint& to,
                                  ZUVIChartFormatLine& format, BOOL major, double value);
    // A ring of a polar grid.
    virtual void OnDrawGridEllipse(CZUVIGraphicsManager* pGM, const CZUVIEllipse& ellipse, ZUVIChartFormatLine& format,
                                   BOOL major, double value);
    virtual void OnDrawAxisLine3D(CZUVIGraphicsManager* pGM, const CZUVIPoint& from, const CZUVIPoint& to,
                                  ZUVIChartFormatLine& format, BOOL major, double value);
    // Fills a stripe of a polar grid: a ring or a wedge.
    virtual void OnFillAxisGeometry(CZUVIGraphicsManager* pGM, CZUVIGeometry& geometry, CZUVIBrush& brush,
                                    double value);
    virtual void OnFillAxisStrip(CZUVIGraphicsManager* pGM, const CZUVIRect& rect, CZUVIBrush& brush, double value);
    // A stripe on a wall of the 3-D view, filled through its engine.
    virtual void OnFillAxisStrip3D(CZUVIGraphicsManager* pGM, CZUVIGeometry& geometry, CZUVIBrush& brush, double value);
    virtual void OnDrawAxisLabel(CZUVIGraphicsManager* pGM, double value, const CString& text, CZUVIChartAxis* pAxis,
                                 const CZUVIRect& rectLabel, const CZUVIRect& rectLabels, const CZUVIRect& rectPlot);
    // Fills the break's band itself and marks its edges; styles above 5 draw nothing.
    virtual void OnDrawScaleBreak(CZUVIGraphicsManager* pGM, const ZUVIChartScaleBreakDraw& breakDraw);
    virtual void OnDrawScaleBreaks(CZUVIGraphicsManager* pGM, const CZUVIRect& rect);
    // The rectangle a mouse zoom is dragging, while it is dragged.
    virtual void OnDrawZoomSelection(CZUVIGraphicsManager* pGM);
    void OnScaleRatioChanged(const CZUVISize& oldRatio) override;
    BOOL OnGetGestureConfig(CZUVIGestureConfig& config) override;

    // Interaction (ZUVIChartInteraction.cpp, hit testing in ZUVIChartHitTest.cpp). Every mouse
    // event goes to the owner first; the chart acts only when the owner does not claim it.
    BOOL OnMouseDown(int button, const CZUVIPoint& pt) override;
    void OnMouseUp(int button, const CZUVIPoint& pt) override;
    void OnMouseMove(const CZUVIPoint& pt) override;
    void OnMouseLeave() override;
    BOOL OnMouseWheel(const CZUVIPoint& pt, short delta) override;
    BOOL OnSetCursor(const CZUVIPoint& pt) override;
    BOOL OnGetToolTip(const CZUVIPoint& pt, CString& text, CString& description) override;
    BOOL OnGestureZoom(const CZUVIPoint& center, double factor) override;
    BOOL OnGesturePan(const CZUVIPoint& from, const CZUVIPoint& to, CZUVISize& overPan) override;
    BOOL OnKeyDown(UINT key, UINT repeat, UINT flags) override;
    HRESULT get_accName(VARIANT varChild, BSTR* pszName) override;
    HRESULT get_accRole(VARIANT varChild, VARIANT* pvarRole) override;
    // The element under a chart point for the hit-test flags; FALSE while the chart is dirty.
    using CZUVIBaseVisualObject::HitTest;
    virtual BOOL HitTest(const CZUVIPoint& pt, ZUVIChartHitInfo* pInfo);
    // As HitTest with the flags for this one call; FALSE in thumbnail mode.
    BOOL HitTestWithFlags(const CZUVIPoint& pt, ZUVIChartHitInfo* pInfo, DWORD flags);
    virtual BOOL Zoom(int step, const CZUVIPoint& pt);
    virtual void ZoomToSelection(BOOL zoomOut);
    virtual BOOL BeginAxisZoom(int axisId, BOOL startGrip, const CZUVIPoint& pt, double gripOffset);
    virtual void EndAxisZoom();
    virtual BOOL BeginAxisScroll(int axisId);
    virtual void EndAxisScroll();
    virtual BOOL BeginAxisResize(int axisId, int side, const CZUVIPoint& pt);
    virtual void EndAxisResize(BOOL cancel);
    virtual BOOL OnAxisResize(const CZUVIPoint& pt);
    void BeginZoomSelection(const CZUVIPoint& pt);
    void EndZoomSelection(const CZUVIPoint& pt);
    void BeginPan(const CZUVIPoint& pt);
    // Offers a step of a mouse rotation to the shown series (with several, only to one under the
    // drag's start); TRUE, with the chart redrawn, when one took it.
    virtual BOOL OnMouseRotate(const ZUVIChartMouseRotation& rotation);
    // Sends a mouse message with the notification hit info, hit tested at the point unless it is
    // ready; whether the owner answered non-zero.
    BOOL SendMouseNotification(UINT message, int button, const CZUVIPoint& pt, BOOL hitInfoReady);
    virtual void OnAfterBegin3DDraw(CZUVIGraphicsManager* pGM);
    virtual void OnBeforeEnd3DDraw(CZUVIGraphicsManager* pGM, LPARAM value);
    // The name a data point's tooltip shows; FALSE lets the series name itself.
    virtual BOOL OnGetDataPointToolTipTitle(CString& title, CZUVIChartSeries* pSeries, int index) { return FALSE; }
    // A data point's tooltip description; 0 lets the series write its own.
    virtual BOOL OnGetDataPointToolTip(CString& description, CZUVIChartSeries* pSeries, int index, CZUVIChartAxis* pX,
                                       CZUVIChartAxis* pY, const CString& xText, const CString& yText)
    {
        return FALSE;
    }
    const ZUVIChartInteractionState& GetInteraction() const { return m_interaction; }
    const ZUVIChartHitInfo& GetNotificationHitInfo() const { return m_notifyHit; }
    CZUVIChartAxis* GetGripDragAxis() const { return m_interaction.pGripAxis; }
    ZUVIChartMouseConfig m_mouseConfig;
    BOOL m_bSecondZoomEnabled = FALSE;
    BOOL m_bClickZoomEnabled = FALSE;
    // 0 a horizontal band over the plot's height, 1 a vertical band over its width, 2 free.
    int m_nSelectionDirection = 2;
    // Hit-test flags of reported mouse moves (0: none) and of tooltips.
    DWORD m_dwTrackMask = 0;
    DWORD m_dwToolTipMask = 98820;
    // What HitTest looks for; 0 answers the chart area anywhere inside.
    DWORD m_dwHitTestFlags = 0;

    // Settings.
    CString m_strTitle;
    BOOL m_bShowTitle = TRUE;
    BOOL m_bTitleOverlapsPlot = FALSE;
    int m_nLegendPosition = LegendRight;
    BOOL m_bLegendOverlapsPlot = FALSE;
    BOOL m_bShowDataTable = FALSE;
    BOOL m_bPlotFilled = FALSE;
    BOOL m_bLimitLegendSize = FALSE;
    int m_nLegendOrderMode = 0;
    // A surface chart's legend lists the level bands of its first surface series.
    BOOL m_bSurfaceLegend = TRUE;
    BOOL m_bZoomEnabled = FALSE;
    BOOL m_bScrollEnabled = FALSE;
    BOOL m_bPanEnabled = FALSE;
    // Split axes may be resized by dragging the band between them.
    BOOL m_bAxisResizeAllowed = FALSE;
    // Layout constants at scale 1 (x, y).
    CZUVISize m_sizePlotMarginsLR{8., 8.};
    CZUVISize m_sizePlotMarginsTB{4., 4.};
    CZUVISize m_sizeTitleGap{5., 5.};
    CZUVISize m_sizeLegendGap{6., 6.};
    CZUVISize m_sizeLegendSpacing{6., 4.};
    ZUVIChartFormatArea m_formatChartArea;
    ZUVIChartFormatArea m_formatPlotArea;
    ZUVIChartFormatArea m_formatLegend;
    ZUVIChartFormatDataTable m_formatDataTable;
    ZUVIChartFormatLabel m_formatTitle;
    ZUVIChartFormatSelection m_formatSelection;
    ZUVIChartDataLabelOptions m_defaultDataLabels;
    ZUVIChartMarkerOptions m_defaultMarkers;
    CZUVITextFormat m_formatSeriesNames;

protected:
    void CreateStandardAxes();
    void RecalcAxesLayout(CZUVIGraphicsManager* pGM, CZUVIRect& plot, const CZUVIRect& outer);
    // The ternary axes share the whole plot rect for their triangle.
    void RecalcTernaryLayout(CZUVIGraphicsManager* pGM, CZUVIRect& plot, const CZUVIRect& outer);
    // A 3-D chart's axes: ranges, title room, then the 3-D view places them on its edges.
    void RecalcLayout3D(CZUVIGraphicsManager* pGM, CZUVIRect& plot, const CZUVIRect& outer);
    // Binds the view's engine to the manager for a 3-D chart's picture; null without an engine.
    CZUVIEngine3D* Begin3DPass(CZUVIGraphicsManager* pGM);
    void PlaceTitle(CZUVIGraphicsManager* pGM, const CZUVIRect& inner, double gapY);
    void PlaceLegend(const CZUVISize& legend, const CZUVIRect& inner, const CZUVIRect& plot, double gapX, double gapY);
    void TakeLegendRoom(CZUVIRect& plot, const CZUVISize& legend, double gapX, double gapY, double marginX,
                        double marginY);
    void ReserveEndLabels(CZUVIRect& plot);
    void LayOutScaleBreaks(CZUVIGraphicsManager* pGM, CZUVIChartAxis& axis);
    static void AlignLegendEntry(CZUVIRect& key, CZUVIRect& label, const CZUVISize& largestKey, const CZUVISize& total,
                                 BOOL horizontal);
    // The owner window's owner, else its parent: where the chart's messages go.
    HWND GetOwnerTarget() const;
    LRESULT SendToOwner(UINT message, WPARAM wParam, LPARAM lParam);
    BOOL HitTestLegend(const CZUVIPoint& pt, ZUVIChartHitInfo& hit);
    BOOL HitTestSeries(const CZUVIPoint& pt, ZUVIChartHitInfo& hit);
    // The nearest solid of a 3-D chart under the point.
    BOOL HitTestShapes3D(const CZUVIPoint& pt, ZUVIChartHitInfo& hit);
    // Interaction steps (ZUVIChartInteraction.cpp).
    BOOL IsOwnerCapturing() const;
    BOOL OnScrollBarPress(const CZUVIPoint& pt);
    void PanTo(const CZUVIPoint& pt);
    // A 3-D pan or scroll moves the projected diagram by the pixels.
    void ScrollDiagram3D(double dx, double dy);
    void AutoUnZoomAxes();
    BOOL IsModifierSatisfied(int key) const;
    void NotifyAfterDraw(CZUVIGraphicsManager* pGM, DWORD drawFlags);
    void DrawPass(CZUVIGraphicsManager* pGM, DWORD drawFlags);
    // An owner that adds or removes series while the chart paints (answering one of its messages)
    // only marks it dirty: the change waits here until the paint is over, then a new paint follows.
    struct PendingSeriesChange
    {
        std::unique_ptr<CZUVIChartSeries> pAdded;
        int index = -1;
        BOOL shift = TRUE;
    };
    void ApplyPendingSeriesChanges();
    int m_nPaintDepth = 0;
    std::vector<PendingSeriesChange> m_pendingSeriesChanges;
    // Layout when dirty, then the series' screen geometry.
    void PlaceElements(CZUVIGraphicsManager* pGM);
    void DrawChart(CZUVIGraphicsManager* pGM);
    void DrawCachedImage(CZUVIGraphicsManager* pGM);
    // A line through the 3-D view's engine while it draws on this manager, else straight onto it.
    void DrawAxisPartLine(CZUVIGraphicsManager* pGM, const CZUVIPoint& from, const CZUVIPoint& to, CZUVIBrush& brush,
                          ZUVIChartFormatLine& format);
    void DrawScaleBreakWaves(CZUVIGraphicsManager* pGM, const ZUVIChartScaleBreakDraw& breakDraw, const CZUVIRect& band,
                             BOOL smooth);
    // The clip of a zoomed 2-D series: the rect of its axes; empty where the series is not clipped.
    CZUVIRect GetSeriesClipRect(const CZUVIChartSeries& series) const;
    // Data-table steps (ZUVIChartDataTable.cpp).
    std::vector<double> GetDataTableColumns(const CZUVIChartAxis& axis, double x0, double x1) const;
    void DrawDataTableCells(CZUVIGraphicsManager* pGM, CZUVIChartSeries* pSeries, const std::vector<double>& columns,
                            const CZUVIRect& rowRect, int row);
    void DrawDataTableLine(CZUVIGraphicsManager* pGM, double x1, double y1, double x2, double y2,
                           ZUVIChartFormatLine& format, CZUVIBrush& themeBrush);
    CZUVITextFormat& GetDataTableTextFormat(CZUVIChartSeries* pSeries);
    CZUVIBrush& GetDataTableTextBrush();

    CZUVIChartThemeSet m_Theme{0};
    double m_dblOpacity = 1.;
    BOOL m_bPlainColors = FALSE;
    BOOL m_bAntialiasing = TRUE;
    // The last full drawing, repainted while nothing changed.
    CZUVIImage m_imageCache;
    int m_nCategory = 1;
    int m_nChartType = 1;
    CZUVIRect m_rectPlotArea;
    CZUVIRect m_rectDiagram;
    CZUVIRect m_rectLegend;
    CZUVIRect m_rectDataTable;
    double m_dblDataTableHeaderWidth = 0.;
    double m_dblDataTableRowHeight = 0.;
    double m_dblDataTableKeyWidth = 0.;
    CZUVIRect m_rectTitle;
    CArray<CZUVIChartAxis*, CZUVIChartAxis*> m_arAxes;
    int m_nSeriesColorCount = 0;
    BOOL m_bColorIndexesStale = FALSE;
    CZUVIChartDiagram3D* m_pDiagram3D = nullptr;
    const CObject* m_pThumbnailOwner = nullptr;
    UINT m_nThumbnailFlags = 0;
    CArray<CZUVIChartThemeColors, const CZUVIChartThemeColors&> m_arColorThemes;

    ZUVIChartInteractionState m_interaction;
    ZUVIChartHitInfo m_notifyHit;

    int m_nSeriesDrawingPass = 0;
    // Shadow mode on the manager with the series' shadow settings.
    void BeginSeriesShadow(CZUVIGraphicsManager* pGM, const CZUVIChartSeries& series);
    // One series' markers, with their shadow, inside its animation clip.
    void DrawSeriesMarkers(CZUVIGraphicsManager* pGM, CZUVIChartSeries& series, const CZUVIRect& rectPlotArea);
    // Shadows are left out in thumbnails, in 3-D and while the series fades in.
    BOOL CastsShadow(const CZUVIChartSeries& series, BOOL shadowSwitch) const;
    // One series' shapes (or error bars) in the clip of its axes, its shadow under them, its own
    // title over them.
    void DrawSeriesInClip(CZUVIGraphicsManager* pGM, const CZUVIRect& rectPlotArea, CZUVIChartSeries& series,
                          BOOL errorBars);
    CZUVIRect GetPlotAreaFrame(const CZUVIRect& rectChartArea) const;
    CZUVIColor Get3DBackgroundColor();
    // The current drawing pass, or both outside the diagram's drawing.
    std::vector<int> GetPassesToRun() const;
    // Whether a series takes part in the current drawing pass.
    BOOL IsInDrawingPass(const CZUVIChartSeries& series, int pass) const;
    // Shown series with a renderer, in the order the series pass draws them.
    std::vector<CZUVIChartSeries*> GetDrawnSeries(BOOL reversible);
    BOOL HitTestChartObjects(const CZUVIPoint& pt, ZUVIChartHitInfo& hit);

private:
    // The 3-D box puts X on an upright edge exactly when the X axis stands upright.
    void FollowXAxisIn3D();
    std::vector<CZUVIChartLegendVisualObject*> m_relatedLegends;
    std::vector<std::unique_ptr<CZUVIChartObject>> m_chartObjects;
    std::vector<std::unique_ptr<CZUVIChartBaseEffect>> m_chartEffects;
};
