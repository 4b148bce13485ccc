#pragma once
// A series' renderer: it turns the series' values into screen geometry, which it stores back into
// the series and its points, and paints through the chart's painters so that a chart that
// restyles an element restyles it for every kind. The chart drives it pass by pass: positions
// after layout, then series, markers, legend keys and hit tests. One renderer per series.

#include "platform/mfc/MfcObject.h"
#include "platform/mfc/MfcString.h"
#include "uilib/graphics/types/ZUVIRect.h"
#include "uilib/graphics/types/ZUVISize.h"

#include <vector>

class CZUVIChartAxis;
class CZUVIChartSeries;
class CZUVIChartVisualObject;
class CZUVIChartDataPoint;
class CZUVIGraphicsManager;
class ZUVIChartFormatSeries;
struct ZUVIChartLegendCellFormat;

class CZUVIBaseChartImpl : public CObject
{
    DECLARE_DYNAMIC(CZUVIBaseChartImpl)

public:
    static constexpr double LegendKeyWidth = 7.;
    static constexpr double LegendKeyHeight = 8.;

    explicit CZUVIBaseChartImpl(CZUVIChartVisualObject* pChart = nullptr) : m_pChart(pChart) {}
    ~CZUVIBaseChartImpl() override { m_pChart = nullptr; }
    CZUVIBaseChartImpl(const CZUVIBaseChartImpl&) = delete;
    CZUVIBaseChartImpl& operator=(const CZUVIBaseChartImpl&) = delete;

    CZUVIChartVisualObject* GetChart() const { return m_pChart; }
    void SetChart(CZUVIChartVisualObject* pChart) { m_pChart = pChart; }

    // 1 when the series draws against rectangular axes.
    virtual int UsesAxes() const = 0;
    // A series' key in the chart's own legend, at the chart's scale.
    virtual CZUVISize GetLegendKeySize(const CZUVIChartSeries* pSeries) const;
    // A key in a legend object's entry, at the entry's scale.
    virtual CZUVISize GetLegendEntryKeySize(const ZUVIChartLegendCellFormat& format) const;
    // Every visible point's screen geometry, after the series placed its screen points.
    virtual void OnCalcScreenPositions(CZUVIGraphicsManager* pGM, const CZUVIRect& plot, CZUVIChartSeries* pSeries);
    virtual void OnDrawSeriesMarkers(CZUVIGraphicsManager* pGM, CZUVIChartSeries* pSeries, const CZUVIRect& plot);
    virtual void OnDrawDataPointMarker(CZUVIGraphicsManager* pGM, CZUVIChartSeries* pSeries, int index,
                                       const CZUVIRect& plot);
    virtual void OnDrawLegendKey(CZUVIGraphicsManager* pGM, const CZUVIRect& rect, ZUVIChartFormatSeries& format,
                                 CZUVIChartSeries* pSeries, int index);
    virtual void OnDrawLegendEntryKey(CZUVIGraphicsManager* pGM, const CZUVIRect& rect,
                                      ZUVIChartLegendCellFormat& format, CZUVIChartSeries* pSeries);
    virtual void OnDrawSeries(CZUVIGraphicsManager* pGM, const CZUVIRect& plot, CZUVIChartSeries* pSeries) = 0;
    // Stores the point's screen rect: a zero-size rect at its screen point.
    virtual void OnCalcScreenPosition(CZUVIChartDataPoint* pPoint, const CZUVIRect& plot, CZUVIChartSeries* pSeries,
                                      int index);
    // Where the marker of a point sits.
    virtual CZUVIPoint GetDataPointAnchor(const CZUVIChartSeries* pSeries, int index) const;
    virtual BOOL HitTestDataPoint(const CZUVIPoint& point, CZUVIChartSeries* pSeries, int index) const;
    // Data labels: the rect of one point's label and its connector, stored in the point.
    virtual void OnCalcDataLabelPosition(CZUVIGraphicsManager* pGM, const CZUVIRect& plot, CZUVIChartSeries* pSeries,
                                         int index);
    // The label's size for the text: legend key, text (wrapped when it would be too wide) and padding.
    virtual CZUVISize OnCalcDataLabelSize(CZUVIGraphicsManager* pGM, const CString& text, CZUVIChartSeries* pSeries,
                                          int index);
    virtual void OnDrawDataLabel(CZUVIGraphicsManager* pGM, const CString& text, CZUVIChartSeries* pSeries, int index,
                                 const ZUVIChartFormatSeries* pFormat);
    virtual void OnDrawSeriesDataLabels(CZUVIGraphicsManager* pGM, CZUVIChartSeries* pSeries);
    virtual CZUVIPoint GetErrorBarAnchor(const CZUVIPoint& point, const CZUVIChartSeries*, int) const { return point; }
    // Error bars of the points from first to last: from each point to the ends its error-bars
    // series holds, with caps as long as the point's marker is wide.
    virtual void OnDrawErrorBars(CZUVIGraphicsManager* pGM, const CZUVIRect& plot, CZUVIChartSeries* pSeries, int first,
                                 int last);
    // The error bars of the visible points, when the series has any.
    virtual void OnDrawSeriesErrorBars(CZUVIGraphicsManager* pGM, const CZUVIRect& plot, CZUVIChartSeries* pSeries);

    // The index runs to draw: the visible range, split at empty points when the series leaves gaps.
    static void GetSeriesRuns(const CZUVIChartSeries& series, std::vector<int>& starts, std::vector<int>& ends);
    // Left at most right, top at most bottom.
    static CZUVIRect Normalized(const CZUVIRect& rect);
    // Moves the rect inside the bounds where they are large enough, or always with forcing.
    static void FitRectInside(const CZUVIRect& bounds, CZUVIRect& rect, BOOL forceVertical, BOOL forceHorizontal);

    // Where a label leaves its box for the anchor: start on the box, end the far end of an
    // underline (zero without one). FALSE when no line is drawn.
    BOOL CalcLabelConnector(const CZUVIRect& label, const CZUVIPoint& anchor, CZUVIPoint& start, CZUVIPoint& end,
                            BOOL underline, BOOL border, BOOL connector) const;

    // Set by the chart's series passes to the clip of the series being drawn.
    CZUVIRect m_rectSeriesClip;

protected:
    // What every kind's label layout starts from.
    struct DataLabelBasis
    {
        const ZUVIChartFormatSeries* pFormat = nullptr;
        CZUVISize size;
        CZUVIPoint anchor;
        CZUVIRect rectPoint;
    };
    // FALSE when the point gets no label: missing or empty, labels off, or its anchor off the plot.
    BOOL PrepareDataLabel(CZUVIGraphicsManager* pGM, const CZUVIRect& plot, CZUVIChartSeries* pSeries, int index,
                          DataLabelBasis& basis);
    // Stores the label rect, kept near the series' plot, and its connector to the anchor.
    void FinishDataLabel(CZUVIChartSeries* pSeries, int index, CZUVIRect rect, const CZUVIPoint& anchor);
    // The point's own label text, else the text of the format's content.
    static CString GetDataLabelText(const CZUVIChartSeries& series, int index, const ZUVIChartFormatSeries& format);

    CZUVIChartVisualObject* m_pChart = nullptr;
};
