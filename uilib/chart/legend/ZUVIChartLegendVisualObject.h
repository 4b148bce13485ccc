#pragma once
// A legend of its own, placed like any visual object and linked to one or more charts: a table of
// entries (one per series, or one per point for a series listed point by point), each a row of cells
// (an optional chart name, the key, the label), laid out in rows or side by side under an optional
// title.

#include <memory>
#include <vector>

#include "uilib/chart/model/ZUVIChartFormats.h"
#include "uilib/graphics/types/ZUVIPointsArray.h"
#include "uilib/visual/objects/ZUVIBaseVisualObject.h"

class CZUVIChartLegendEntry;
class CZUVIChartLegendVisualObject;
class CZUVIChartSeries;
class CZUVIChartVisualObject;

// Colours and text settings of one legend cell.
struct ZUVIChartLegendCellFormat
{
    ZUVIChartLegendCellFormat();

    CZUVIBrush m_brBackground;
    CZUVIBrush m_brKeyFill;
    // The key's line: a line series' stroke, a bar's outline.
    ZUVIChartFormatLine m_keyLine;
    // The series' marker, drawn on a line key when shown.
    CZUVIBrush m_brMarkerFill;
    ZUVIChartFormatLine m_markerLine;
    CZUVISize m_sizeMarkerScaleRatio{1., 1.};
    int m_nMarkerSize = 0;
    BOOL m_bShowMarkers = FALSE;
    int m_nMarkerShape = 7;
    CZUVIBrush m_brText;
    CZUVITextFormat m_textFormat;
    // With word wrap on, the widest a text may be at scale 1.
    double m_dblMaxTextWidth = 0.;
    // 0 left, 1 right, 2 centred.
    int m_nContentAlignment = 2;
    CZUVISize m_sizePadding;
    CZUVISize m_sizeScaleRatio{1., 1.};

    double GetWrapWidth() const;
};

// The legend's own colours, lines, title and spacing.
class ZUVIChartFormatLegendTable
{
public:
    ZUVIChartFormatLegendTable();
    virtual ~ZUVIChartFormatLegendTable() = default;
    virtual void SetScaleRatio(const CZUVISize& ratio);
    void ResetFormat();
    CZUVISize GetScaledPadding() const;

    CZUVIBrush m_brBackground;
    CZUVIBrush m_brContent;
    ZUVIChartFormatLine m_outline;
    ZUVIChartFormatLabel m_title;
    BOOL m_bShowTitle = FALSE;
    BOOL m_bShowOutline = TRUE;
    BOOL m_bHorizontalGridLines = TRUE;
    BOOL m_bVerticalGridLines = TRUE;
    BOOL m_bTitleSeparator = TRUE;
    BOOL m_bEqualRowHeights = FALSE;
    BOOL m_bChartNameCells = FALSE;
    BOOL m_bWidenColumnsToTitle = TRUE;
    CZUVISize m_sizePadding{10., 10.};
    CZUVISize m_sizeScaleRatio{1., 1.};
};

class CZUVIChartLegendCell;

// What lies under a point of the legend.
struct ZUVIChartLegendHitInfo
{
    enum Code
    {
        HitNone = 0,
        HitTitle = 2,
        HitCell = 4,
        HitBackButton = 8,
        HitForwardButton = 16,
    };

    int m_nCode = HitNone;
    CZUVIChartLegendCell* m_pCell = nullptr;
    CZUVIPoint m_pt;
    int m_nButton = -1;
};

// One of the two buttons that scroll entries that do not fit; its rect is empty while it is hidden.
struct CZUVILegendScrollButton
{
    explicit CZUVILegendScrollButton(BOOL back) : m_bBack(back) {}
    virtual ~CZUVILegendScrollButton() = default;
    virtual void OnDraw(CZUVIGraphicsManager* pGM, CZUVIChartLegendVisualObject& legend);
    void CalcRect(CZUVIGraphicsManager* pGM, CZUVIChartLegendVisualObject& legend);
    // The arrow's triangle: pointing to the start or the end along the layout.
    void GetArrowCorners(const CZUVISize& ratio, BOOL vertical, CZUVIPointsArray& corners) const;

    static constexpr double kSize = 16.;
    BOOL m_bBack;
    CZUVIRect m_rect;
    BOOL m_bPressed = FALSE;
};

class CZUVIChartLegendCell : public CObject
{
    DECLARE_DYNCREATE(CZUVIChartLegendCell)

public:
    enum Kind
    {
        KindKey = 0,
        KindLabel = 1,
        KindChartName = 2,
        KindCustom = 3,
    };

    CZUVIChartLegendCell();
    CZUVIChartLegendCell(CZUVIChartVisualObject* pChart, CZUVIChartSeries* pSeries, int index, int kind);

    virtual void SetScaleRatio(const CZUVISize& ratio);
    virtual CZUVISize CalcSize(CZUVIGraphicsManager* pGM);
    virtual CZUVISize GetSize() const { return m_size; }
    // Takes colours, text settings and the text from the series (or the chart for a chart name).
    virtual void UpdateFormat();
    virtual CZUVISize CalcTextSize(CZUVIGraphicsManager* pGM);
    virtual void OnDraw(CZUVIGraphicsManager* pGM, const CZUVIRect& rect);
    virtual void OnFillBackground(CZUVIGraphicsManager* pGM, const CZUVIRect& rect);
    // A custom cell's text; labels and chart names are drawn by the chart.
    virtual void OnDrawText(CZUVIGraphicsManager* pGM, const CZUVIRect& rect);
    // Hooks for a derived cell; the plain cell does nothing.
    virtual void OnMouseDown(const CZUVIPoint& pt) {}
    virtual void OnMouseUp(const CZUVIPoint& pt) {}
    void Reset();

    // The chart the cell describes, or the legend's first chart reached through the entry.
    CZUVIChartVisualObject* GetChart() const;

    ZUVIChartLegendCellFormat m_format;
    int m_nKind = KindCustom;
    CZUVIChartVisualObject* m_pChart = nullptr;
    CZUVIChartSeries* m_pSeries = nullptr;
    int m_nIndex = -1;
    CZUVIChartLegendEntry* m_pEntry = nullptr;
    CZUVISize m_size;
    CZUVISize m_sizeContent;
    CString m_strText;
    CZUVIRect m_rectDrawn;

private:
    void UpdateSeriesFormat();
    void UpdateChartFormat();
};

class CZUVIChartLegendEntry : public CObject
{
    DECLARE_DYNCREATE(CZUVIChartLegendEntry)

public:
    explicit CZUVIChartLegendEntry(CZUVIChartLegendVisualObject* pLegend = nullptr) : m_pLegend(pLegend) {}

    virtual void SetScaleRatio(const CZUVISize& ratio);
    virtual CZUVISize CalcSize(CZUVIGraphicsManager* pGM);
    virtual CZUVISize GetSize() const { return m_size; }
    virtual void OnDraw(CZUVIGraphicsManager* pGM, const CZUVIRect& rect);
    virtual void OnDrawGridLines(CZUVIGraphicsManager* pGM, const CZUVIRect& rect);

    // The entry takes ownership of the cell.
    void AddCell(CZUVIChartLegendCell* pCell);
    // Cells take the column widths of the vertical layout and the entry's height.
    void LayoutCells();
    double GetCellWidth(int index) const;
    int GetCellCount() const { return int(m_cells.size()); }
    CZUVIChartLegendCell* GetCell(int index) const { return m_cells[size_t(index)].get(); }
    CZUVIChartLegendVisualObject* GetLegend() const { return m_pLegend; }

    CZUVISize m_size;
    // Top-left corner before scrolling.
    CZUVIPoint m_ptPosition;

private:
    std::vector<std::unique_ptr<CZUVIChartLegendCell>> m_cells;
    CZUVIChartLegendVisualObject* m_pLegend;
};

class CZUVIChartLegendVisualObject : public CZUVIBaseVisualObject
{
    DECLARE_DYNCREATE(CZUVIChartLegendVisualObject)

public:
    CZUVIChartLegendVisualObject();
    ~CZUVIChartLegendVisualObject() override;

    // What the legend tells the window above its owner: after a draw (wParam: id, draw flags in the
    // high word; lParam: the graphics manager), after its content was built (lParam: the legend), and
    // on mouse presses and releases (wParam: id; lParam: the hit info, valid during the message).
    static const UINT MsgAfterDraw;
    static const UINT MsgContentCreated;
    static const UINT MsgMouseDown;
    static const UINT MsgMouseUp;

    // The content size, with the padding around it when asked.
    virtual CZUVISize GetLegendSize(BOOL withPadding, CZUVIGraphicsManager* pGM);
    virtual void RecalcLayout(CZUVIGraphicsManager* pGM);
    virtual CZUVIChartLegendCell* CreateCell(CZUVIChartVisualObject* pChart, CZUVIChartSeries* pSeries, int index,
                                             int kind);
    virtual CZUVIChartLegendEntry* CreateEntry();
    virtual void CreateContent();
    virtual CZUVISize CalcContentSize(CZUVIGraphicsManager* pGM);
    virtual CZUVISize CalcTitleSize(CZUVIGraphicsManager* pGM);
    virtual void OnContentCreated();
    virtual void OnAfterDraw(CZUVIGraphicsManager* pGM, DWORD drawFlags);
    // Fills the hit info (unless asked not to) and sends it; TRUE when the owner answered non-zero.
    virtual BOOL NotifyOwner(UINT message, int button, const CZUVIPoint& pt, BOOL skipHitTest);
    // A derived legend may place the content rect itself and answer TRUE.
    virtual BOOL OnAdjustContentRect(const CZUVISize& content, const CZUVIRect& legend, CZUVIRect& rect)
    {
        return FALSE;
    }

    void OnDraw(CZUVIGraphicsManager* pGM, const CZUVIRect& rectClip, DWORD drawFlags) override;
    void SetRect(const CZUVIRect& rect, BOOL bRedraw = FALSE) override;
    // Always 1 with a record to fill.
    virtual int HitTest(const CZUVIPoint& pt, ZUVIChartLegendHitInfo* pInfo);
    CZUVIChartLegendCell* HitTestCell(const CZUVIPoint& pt) const;
    // Moves the entries by a step when the point is on a scroll button; TRUE when they moved.
    virtual BOOL ScrollByButton(const CZUVIPoint& pt);
    // The set step, or half the content rect along the layout.
    virtual double GetScrollStep() const;
    void CalcScrollButtons(CZUVIGraphicsManager* pGM);
    void ClampScrollOffset(CZUVIGraphicsManager* pGM);
    void SetScrollStep(double step) { m_dblScrollStep = step; }
    double GetScrollOffset() const { return m_dblScrollOffset; }
    const CZUVILegendScrollButton& GetButton(BOOL back) const { return back ? m_btnBack : m_btnForward; }
    void OnScaleRatioChanged(const CZUVISize& oldRatio) override;
    // A left press on a scroll button scrolls and repeats while held (TRUE); elsewhere the cell
    // under the point is told.
    BOOL OnMouseDown(int button, const CZUVIPoint& pt) override;
    void OnMouseUp(int button, const CZUVIPoint& pt) override;
    void OnCancelMode() override;
    void OnScrollButtonRepeat(int button, const CZUVIPoint& pt) override;
    // The title, or "ChartLegend" without one.
    HRESULT get_accName(VARIANT varChild, BSTR* pszName) override;

    // Links a chart both ways; the same chart twice is linked once.
    void AddRelatedChart(CZUVIChartVisualObject* pChart, BOOL bRedraw = FALSE);
    BOOL RemoveRelatedChart(CZUVIChartVisualObject* pChart, BOOL bRedraw = FALSE);
    CZUVIChartVisualObject* GetRelatedChart(int index) const;
    int GetRelatedChartCount() const { return int(m_charts.size()); }

    void AddEntry(CZUVIChartVisualObject* pChart, CZUVIChartSeries* pSeries, int index);
    void RemoveAllEntries();
    int GetEntryCount() const { return int(m_entries.size()); }
    CZUVIChartLegendEntry* GetEntry(int index) const { return m_entries[size_t(index)].get(); }
    void AdjustContentRect(CZUVIGraphicsManager* pGM);
    double GetColumnWidth(int index) const;
    int GetColumnCount() const { return int(m_columnWidths.size()); }
    // Takes the chart's (null: the first linked chart's) area, legend and title colours into brushes
    // left empty, or into all of them when forced.
    void ApplyChartColors(BOOL force, CZUVIChartVisualObject* pChart = nullptr);
    void InvalidateContent(BOOL bRedraw = FALSE);
    void InvalidateSize(BOOL bRedraw = FALSE);

    BOOL IsVertical() const { return m_bVertical; }
    void SetVertical(BOOL vertical, BOOL bRedraw = FALSE);
    void SetTitle(const CString& title, BOOL bRedraw = FALSE);
    const CString& GetTitle() const { return m_strTitle; }
    // 0 left (top), 1 centre, 2 right (bottom).
    void SetAlignment(int horizontal, int vertical, BOOL bRedraw = FALSE);
    // Cells are made of this class (derived from CZUVIChartLegendCell) instead; null for the plain cell.
    void SetCustomCellClass(CRuntimeClass* pClass, BOOL bRedraw = FALSE);
    const CZUVIRect& GetContentRect() const { return m_rectContent; }
    const CZUVISize& GetTitleSize() const { return m_sizeTitle; }
    double GetMaxEntryHeight() const { return m_dblMaxEntryHeight; }

    ZUVIChartFormatLegendTable m_format;

protected:
    virtual void OnFillBackground(CZUVIGraphicsManager* pGM, const CZUVIRect& rect);
    virtual void OnFillContentBackground(CZUVIGraphicsManager* pGM, const CZUVIRect& rect);
    virtual void OnDrawTitle(CZUVIGraphicsManager* pGM, const CZUVIRect& rect);
    virtual void OnDrawOutline(CZUVIGraphicsManager* pGM, const CZUVIRect& rect);
    virtual void OnDrawEntries(CZUVIGraphicsManager* pGM);
    virtual void OnDrawTitleSeparator(CZUVIGraphicsManager* pGM, const CZUVIRect& rect);
    virtual void OnDrawGridLines(CZUVIGraphicsManager* pGM);

private:
    // FALSE when there was nothing to draw.
    BOOL DrawContent(CZUVIGraphicsManager* pGM);
    // The entry's rect moved by the scroll offset along the layout.
    CZUVIRect GetScrolledEntryRect(const CZUVIChartLegendEntry& entry) const;
    CZUVISize SumEntries() const;
    // Clears both buttons' pressed state; TRUE when one was pressed.
    BOOL ReleaseButtons();
    CWnd* GetNotifyTarget() const;
    void WidenColumnsToTitle(CZUVISize& content);
    CZUVISize MeasureContent(CZUVIGraphicsManager* pGM);
    // Tells the owner of content made since the last notice. Only where the legend is in the middle
    // of nothing: the owner may change or destroy the legend's charts in its handler.
    void NotifyContentCreated();

    std::vector<std::unique_ptr<CZUVIChartLegendEntry>> m_entries;
    CZUVISize m_sizeContent;
    CZUVISize m_sizeTitle;
    CZUVIRect m_rectContent;
    BOOL m_bVertical = TRUE;
    CString m_strTitle;
    BOOL m_bEntriesValid = FALSE;
    BOOL m_bSizeValid = FALSE;
    int m_nHorzAlign = 1;
    int m_nVertAlign = 1;
    std::vector<CZUVIChartVisualObject*> m_charts;
    CRuntimeClass* m_pCellClass = nullptr;
    std::vector<double> m_columnWidths;
    double m_dblMaxEntryHeight = 0.;
    ZUVIChartLegendHitInfo m_hitInfo;
    CZUVILegendScrollButton m_btnBack{TRUE};
    CZUVILegendScrollButton m_btnForward{FALSE};
    // 0 or negative: how far the entries moved towards the end.
    double m_dblScrollOffset = 0.;
    double m_dblScrollStep = 0.;
    BOOL m_bInDraw = FALSE;
    BOOL m_bContentCreatedUntold = FALSE;
};
