// The data table under the X axis and the chart's own legend: cell texts and places, the table's
// lines sampled from a chart drawn through GDI, and legend entries drawn beside the plot.
#include "tests/uilib/chart/ChartTestSupport.h"

#include "tests/uilib/drawing/TestDib.h"
#include "uilib/graphics/managers/ZUVIGraphicsManager.h"

#include <memory>
#include <vector>

#include <gtest/gtest.h>

namespace
{
// Colours are written 0xRRGGBB, the layout At() returns after masking. The border, column lines
// and row lines differ from one another, so a sampled pixel tells which kind of line was drawn
// there.
constexpr DWORD kTableWhite = 0xFFFFFF;
constexpr DWORD kTableBorder = 0x0000FF;
constexpr DWORD kTableColumnLine = 0x00FF00;
constexpr DWORD kTableRowLine = 0xFF00FF;
constexpr DWORD kLegendNorthFill = 0xFF0000;

// RGB() packs red into the low byte, the reverse of these constants, so the channels are split
// first: 0x0000FF becomes RGB(0, 0, 255), blue. Passed on unsplit, the number would come out as
// red.
CZUVIBrush TableTestBrush(DWORD rgb)
{
    return CZUVIBrush(CZUVIColor(RGB(rgb >> 16, (rgb >> 8) & 0xFF, rgb & 0xFF)));
}

// Records the cells the table hands out and the texts measured, in order.
class CTableChart : public charttest::CMeasuredChart
{
public:
    struct Cell
    {
        int row, index;
        CZUVIRect rect;
    };
    void OnDrawDataTableValue(CZUVIGraphicsManager* pGM, const CZUVIRect& rect, CZUVIChartSeries* pSeries, int index,
                              int row) override
    {
        // The cell is recorded and then handed to the base class, so the table is still painted
        // and the pixel tests sample real output.
        cells.push_back({row, index, rect});
        CMeasuredChart::OnDrawDataTableValue(pGM, rect, pSeries, index, row);
    }
    void OnDrawDataTableSeriesName(CZUVIGraphicsManager* pGM, const CZUVIRect& rect, CZUVIChartSeries* pSeries,
                                   int row) override
    {
        names.push_back(pSeries->GetName());
        CMeasuredChart::OnDrawDataTableSeriesName(pGM, rect, pSeries, row);
    }
    CZUVISize OnGetTextSize(CZUVIGraphicsManager* pGM, const CString& text, CZUVITextFormat& format,
                            double maxWidth) override
    {
        // The order matters: WideValuesLoseDecimalsUntilTheyFit takes the last text measured as
        // the one the cell settled on.
        measured.push_back(text);
        return CMeasuredChart::OnGetTextSize(pGM, text, format, maxWidth);
    }

    std::vector<Cell> cells;
    // Draw() clears cells and names but not measured; a test that reads measured clears it itself.
    std::vector<CString> names, measured;
};

// Two bar series of four points over a Y axis from 0 to 50, with the data table and its lines in
// their own colours, in a white 400 x 300 picture.
struct TableChart : testing::Test
{
    TableChart()
    {
        charttest::ShowPlotOnly(chart, CZUVIRect(0., 0., 400., 300.));
        chart.m_bShowDataTable = TRUE;
        chart.m_formatChartArea.m_brFill = TableTestBrush(kTableWhite);
        chart.m_formatChartArea.m_outline.m_brLine = TableTestBrush(kTableWhite);
        chart.m_formatPlotArea.m_brFill = TableTestBrush(kTableWhite);
        chart.m_formatDataTable.m_outline.m_brLine = TableTestBrush(kTableBorder);
        chart.m_formatDataTable.m_gridVert.m_brLine = TableTestBrush(kTableColumnLine);
        chart.m_formatDataTable.m_gridHorz.m_brLine = TableTestBrush(kTableRowLine);
        // A fixed range keeps the Y axis and its labels the same whatever values a test gives the
        // series.
        chart.GetChartAxis(0)->SetFixedDisplayRange(0., 50., 10.);
        // The order of adding gives the rows: North is row 0 and East row 1, as FindCell() and the
        // row checks expect.
        pNorth = AddBars(_T("North"), {10., 20., 30., 40.});
        pEast = AddBars(_T("East"), {15., 25., 35., 45.});
    }
    // The returned pointer stays in use after the series is added to the chart; the fixture keeps
    // it and does not delete it.
    CZUVIChartSeries* AddBars(LPCTSTR name, std::initializer_list<double> values)
    {
        CZUVIChartSeries* pSeries = chart.CreateSeries(8, CZUVIChartSeries::TypeSimple);
        chart.AddSeries(pSeries);
        pSeries->SetName(name);
        for (const double value : values)
            pSeries->AddDataPoint(value);
        return pSeries;
    }
    // Recordings are emptied first so that the counts describe this draw alone; a second Draw() in
    // a test would otherwise add to the first. ASSERT_TRUE needs a void function, and a failure
    // leaves Draw() but not the test that called it.
    void Draw()
    {
        chart.cells.clear();
        chart.names.clear();
        chart.SetDirty();
        ASSERT_TRUE(charttest::DrawInto(chart, dib, CZUVIGraphicsManager::kGDI, 0));
    }
    // Coordinates are truncated to whole pixels, so 57.9 samples column 57. The mask drops the top
    // byte, which the colour constants leave at zero.
    DWORD At(double px, double py) const { return dib.Pixel(int(px), int(py)) & 0xFFFFFF; }
    // The screen x of a point of the series.
    double PointX(CZUVIChartSeries* pSeries, int index) const
    {
        CZUVIPoint pt;
        BOOL empty = FALSE;
        chart.GetScreenPointFromValues(pt, pSeries->GetDataPointAt(index)->GetValues(), index, empty, pSeries);
        return pt.x;
    }
    // The result points into chart.cells, so it holds until the next Draw() clears them; copy the
    // rect to keep it longer. A cell that was not drawn gives nullptr.
    const CTableChart::Cell* FindCell(int row, int index) const
    {
        for (const CTableChart::Cell& cell : chart.cells)
        {
            if (cell.row == row && cell.index == index)
                return &cell;
        }
        return nullptr;
    }

    CTableChart chart;
    CZUVIChartSeries* pNorth = nullptr;
    CZUVIChartSeries* pEast = nullptr;
    TestDib dib{400, 300};
};

TEST_F(TableChart, EveryPointHasItsCellUnderItInItsSeriesRow)
{
    Draw();
    const CZUVIRect& table = chart.GetDataTableRect();
    const CZUVIRect& diagram = chart.GetDiagramRect();
    ASSERT_FALSE(table.IsRectEmpty());
    EXPECT_EQ((std::vector<CString>{_T("North"), _T("East")}), chart.names);
    // Two series of four points make eight cells; the header cells are recorded apart, in names.
    ASSERT_EQ(8u, chart.cells.size());
    // The two rows share the table's whole height: row 0 starts at table.top and row 1 at
    // table.top plus half the height. No strip is left over for a heading.
    const double rowHeight = table.Height() / 2.;
    for (int row = 0; row < 2; ++row)
    {
        CZUVIChartSeries* pSeries = row == 0 ? pNorth : pEast;
        for (int index = 0; index < 4; ++index)
        {
            const CTableChart::Cell* pCell = FindCell(row, index);
            ASSERT_NE(nullptr, pCell) << row << " " << index;
            const double x = PointX(pSeries, index);
            // The point need not be at the middle of its cell, only between the edges, since two
            // series share a category's column.
            EXPECT_LE(pCell->rect.left, x) << row << " " << index;
            EXPECT_GE(pCell->rect.right, x) << row << " " << index;
            // Column widths may be off by a pixel, while the row places below must match as
            // doubles.
            EXPECT_NEAR(diagram.Width() / 4., pCell->rect.Width(), 1.) << "a column per category";
            EXPECT_DOUBLE_EQ(table.top + row * rowHeight, pCell->rect.top);
            EXPECT_DOUBLE_EQ(rowHeight, pCell->rect.Height());
        }
    }
    // The header column reaches from the chart's inner edge to the diagram; the table keeps under
    // the X axis' labels and inside the chart.
    EXPECT_DOUBLE_EQ(diagram.left, table.left + chart.GetDataTableHeaderWidth());
    EXPECT_DOUBLE_EQ(diagram.right, table.right);
    EXPECT_GE(table.top, chart.GetChartAxis(2)->GetAxisBounds(TRUE, TRUE, TRUE).bottom);
    EXPECT_LE(table.bottom, chart.GetRect().bottom);
}

// A header column wider than the Y axis' labels once pushed the labels and the table's left part
// out past the chart's left edge.
TEST_F(TableChart, HeaderColumnAndAxisLabelsStayInsideTheChart)
{
    pNorth->SetName(_T("North region of the country"));
    Draw();
    EXPECT_GE(chart.GetDataTableRect().left, 0.);
    EXPECT_GE(chart.GetChartAxis(0)->GetAxisBounds(TRUE, TRUE, FALSE).left, 0.);
    // A quarter of 400 is 100, which leaves 8 pixels of the 108 for the margin.
    EXPECT_LE(chart.GetDataTableHeaderWidth(), 108.) << "a quarter of the chart's width at most, and the plot margin";
}

TEST_F(TableChart, ReversedAxisFillsCellsRightToLeftAndHiddenSeriesMayKeepTheirRow)
{
    // On the reversed axis point 0 has the rightmost cell, so each following index must start
    // further left than the one before.
    chart.GetChartAxis(2)->SetReversed(TRUE);
    pEast->SetVisible(FALSE);
    Draw();
    ASSERT_EQ(4u, chart.cells.size()) << "a hidden series has no row";
    for (int index = 1; index < 4; ++index)
        EXPECT_LT(FindCell(0, index)->rect.left, FindCell(0, index - 1)->rect.left) << index;

    // East is still hidden here; the flag alone brings its four cells and its name back, in the
    // same row order.
    pEast->m_bDataTableWhenHidden = TRUE;
    Draw();
    EXPECT_EQ(8u, chart.cells.size());
    EXPECT_EQ((std::vector<CString>{_T("North"), _T("East")}), chart.names);
}

TEST_F(TableChart, LinesBetweenColumnsAndRowsAndTheBorderFollowTheirFlags)
{
    Draw();
    const CZUVIRect& table = chart.GetDataTableRect();
    // The rects are copied because the second Draw() below empties chart.cells, and pointers into
    // it would no longer hold.
    const CZUVIRect first = FindCell(0, 0)->rect, second = FindCell(0, 1)->rect, last = FindCell(0, 3)->rect;
    const double rowMiddle = first.top + first.Height() / 2.;
    // Row 0's bottom is the edge it shares with row 1, where the line between the rows runs.
    const double between = first.bottom;
    // Column lines are sampled at the middle of a row and row lines at the middle of a cell. That
    // keeps the samples away from crossings, where another line's colour could be on top.
    const double cellMiddle = (second.left + second.right) / 2.;
    EXPECT_EQ(kTableBorder, At(first.left, rowMiddle)) << "first column line";
    EXPECT_EQ(kTableColumnLine, At(second.left, rowMiddle)) << "inner column line";
    EXPECT_EQ(kTableBorder, At(last.right, rowMiddle)) << "last column line";
    EXPECT_EQ(kTableRowLine, At(cellMiddle, between));
    EXPECT_EQ(kTableBorder, At(cellMiddle, table.top));
    EXPECT_EQ(kTableBorder, At(cellMiddle, table.bottom));
    EXPECT_EQ(kTableBorder, At(table.left, rowMiddle)) << "left edge of the header column";
    // The sample lies halfway between the plot's bottom and the table's top, outside the table
    // itself. It shows the border colour because the first column line belongs to the border.
    EXPECT_EQ(kTableBorder, At(first.left, (chart.GetDiagramRect().bottom + table.top) / 2.))
        << "column lines run up through the axis labels";

    // The second draw is sampled at the points found in the first, so switching these flags must
    // not move the table. The first and last column lines go with the border flag, not with the
    // flag of the inner lines.
    chart.m_formatDataTable.m_bBorder = FALSE;
    chart.m_formatDataTable.m_bHorzLines = FALSE;
    Draw();
    EXPECT_EQ(kTableWhite, At(first.left, rowMiddle));
    EXPECT_EQ(kTableWhite, At(last.right, rowMiddle));
    EXPECT_EQ(kTableWhite, At(cellMiddle, table.top));
    EXPECT_EQ(kTableWhite, At(cellMiddle, table.bottom));
    EXPECT_EQ(kTableWhite, At(cellMiddle, between));
    EXPECT_EQ(kTableColumnLine, At(second.left, rowMiddle)) << "inner lines keep their own flag";
}

TEST_F(TableChart, InterlacedRowsAreShadedFromTheCellFill)
{
    chart.m_formatDataTable.m_brCell = TableTestBrush(kTableWhite);
    chart.m_formatDataTable.m_bInterlace = TRUE;
    // With row lines off, the samples one pixel below a row's top cannot land on a line.
    chart.m_formatDataTable.m_bHorzLines = FALSE;
    Draw();
    const CZUVIRect first = FindCell(0, 0)->rect, below = FindCell(1, 0)->rect;
    // Two pixels in and one down from the corner keeps clear of the column line and close to the
    // cell's edge, away from the middle where a value may be written.
    const DWORD shaded = At(first.left + 2., first.top + 1.);
    EXPECT_NE(kTableWhite, shaded) << "row 0 takes the interlace brush";
    // The low byte is blue; at least 0xF0 means 240 or more of white's 255.
    EXPECT_GE(shaded & 0xFF, 0xF0u) << "white made only a little darker";
    EXPECT_EQ(kTableWhite, At(below.left + 2., below.top + 1.));
}

// The texts measure 6 pixels a character; a cell of 48 leaves 42 for 7 characters. The default
// format groups the digits as the test locale does.
TEST_F(TableChart, WideValuesLoseDecimalsUntilTheyFit)
{
    pNorth->RemoveAllDataPoints();
    pNorth->AddDataPoint(1234.56789);
    std::unique_ptr<CZUVIGraphicsManager> pGM(CZUVIGraphicsManager::CreateInstance(CZUVIGraphicsManager::kGDI));
    // OnDrawDataTableValue() is called directly here, not from a chart's draw, so the test has to
    // bind a DC and begin drawing itself.
    pGM->BindDC(CDC::FromHandle(dib.Dc()), CRect(0, 0, 400, 300));
    ASSERT_TRUE(pGM->BeginDraw());
    struct Case
    {
        double width;
        BOOL reduce;
        // At 48, "1,234.57" would take 8 x 6 = 48 pixels and not fit in 42, but "1,234.6" takes 42
        // and does. At 200 the full text needs 66 and stays whole. At 30 only 24 are left and even
        // "1,235" needs 30, but no decimals remain to drop, so it is used as it is. With the flag
        // off the full text stays, whatever the width.
        LPCTSTR drawn;
    } const cases[] = {
        {48., TRUE, _T("1,234.6")},
        {200., TRUE, _T("1,234.56789")},
        {30., TRUE, _T("1,235")},
        {48., FALSE, _T("1,234.56789")},
    };
    for (const Case& test : cases)
    {
        chart.m_formatDataTable.m_bReducePrecision = test.reduce;
        chart.measured.clear();
        chart.OnDrawDataTableValue(pGM.get(), CZUVIRect(0., 0., test.width, 20.), pNorth, 0, 0);
        ASSERT_FALSE(chart.measured.empty());
        EXPECT_EQ(CString(test.drawn), chart.measured.back()) << test.width << " " << test.reduce;
    }
    // Drawing ends before the DC is unbound, and both happen before pGM is destroyed; the bitmap
    // belongs to the fixture and outlives the manager.
    pGM->EndDraw();
    pGM->BindDCEx(nullptr, FALSE);
}

TEST_F(TableChart, SeriesWriteTheirTableTextsFromContentFormatAndDigits)
{
    pNorth->RemoveAllDataPoints();
    // 0.125 is exact in binary, so rounding it to two digits is a true tie; the expected 0.13 and
    // -0.13 show that ties go away from zero.
    pNorth->AddDataPoint(0.125);
    pNorth->AddDataPoint(-0.125);
    // A point without a value: empty mode 0 writes it as "0", mode 2 as an empty text.
    pNorth->AddDataPoint(new CZUVIChartDataPoint(CString(), CZUVIChartValue(), CZUVIChartValue(), CZUVIChartValue()));
    struct Case
    {
        int index, content, digits;
        LPCTSTR format;
        int emptyMode;
        // Content 1 writes the value, 2 the point's number counted from 1, and 3 both, so index 1
        // gives "2: -0.125". Digits of -1 keep the decimals the value has. The format "%.1f" turns
        // 0.125 into "0.1", and "%s" takes the value as text.
        LPCTSTR text;
    } const cases[] = {
        {0, 1, -1, _T(""), 0, _T("0.125")},     {0, 1, 2, _T(""), 0, _T("0.13")},
        {1, 1, 2, _T(""), 0, _T("-0.13")},      {0, 2, -1, _T(""), 0, _T("1")},
        {1, 3, -1, _T(""), 0, _T("2: -0.125")}, {0, 0, -1, _T("%.1f"), 0, _T("0.1")},
        {0, 1, -1, _T("%s"), 0, _T("0.125")},   {2, 1, -1, _T(""), 0, _T("0")},
        {2, 1, -1, _T(""), 2, _T("")},
    };
    for (const Case& test : cases)
    {
        // All three settings are written for each case, so none carries over from the case before.
        pNorth->m_format.m_nDataTableContent = test.content;
        pNorth->m_format.m_strValueFormat = test.format;
        pNorth->SetEmptyPointMode(test.emptyMode);
        CString text;
        // An empty text still counts as success, as the last case shows; FALSE is for a point that
        // does not exist, such as index 3 of three.
        EXPECT_TRUE(pNorth->OnGetDataTableText(test.index, text, test.digits));
        EXPECT_EQ(CString(test.text), text) << test.index << " " << test.content << " " << test.digits;
    }
    CString text;
    EXPECT_FALSE(pNorth->OnGetDataTableText(3, text, -1)) << "no such point";
}

// A chart with its legend on the right: two bar series, the first one red.
struct LegendChart : testing::Test
{
    LegendChart()
    {
        chart.SetRect(CZUVIRect(0., 0., 400., 300.));
        chart.m_bShowTitle = FALSE;
        chart.m_formatChartArea.m_brFill = TableTestBrush(kTableWhite);
        chart.m_formatLegend.m_brFill = TableTestBrush(kTableWhite);
        for (LPCTSTR name : {_T("North"), _T("East")})
        {
            CZUVIChartSeries* pSeries = chart.CreateSeries(8, CZUVIChartSeries::TypeSimple);
            chart.AddSeries(pSeries);
            pSeries->SetName(name);
            pSeries->AddDataPoint(10.);
            pSeries->AddDataPoint(20.);
            series.push_back(pSeries);
        }
        // Only North gets a known fill; the key checks rely on red and sample North's key alone.
        series[0]->m_format.m_element.m_brFill = TableTestBrush(kLegendNorthFill);
    }
    void Draw()
    {
        chart.SetDirty();
        ASSERT_TRUE(charttest::DrawInto(chart, dib, CZUVIGraphicsManager::kGDI, 0));
    }
    // An entry's rect on the chart: the legend's inside plus the stored offset.
    CZUVIRect OnChart(const CZUVIRect& rect) const
    {
        const CZUVIRect& legend = chart.GetLegendRect();
        const CZUVISize padding = chart.m_formatLegend.GetScaledPadding();
        return CZUVIRect(legend.left + padding.cx + rect.left, legend.top + padding.cy + rect.top,
                         legend.left + padding.cx + rect.right, legend.top + padding.cy + rect.bottom);
    }
    DWORD At(double px, double py) const { return dib.Pixel(int(px), int(py)) & 0xFFFFFF; }

    charttest::CMeasuredChart chart;
    std::vector<CZUVIChartSeries*> series;
    TestDib dib{400, 300};
};

TEST_F(LegendChart, EntriesStandBesideThePlotWithTheirKeysInTheSeriesColours)
{
    Draw();
    const CZUVIRect& plot = chart.GetDiagramRect();
    const CZUVIRect& legend = chart.GetLegendRect();
    ASSERT_FALSE(legend.IsRectEmpty());
    CZUVIRect previous;
    for (CZUVIChartSeries* pSeries : series)
    {
        for (const CZUVIRect& rect : {OnChart(pSeries->GetLegendKeyRect()), OnChart(pSeries->GetLegendLabelRect())})
        {
            ASSERT_FALSE(rect.IsRectEmpty());
            EXPECT_GE(rect.left, plot.right) << "right of the plot";
            EXPECT_GE(rect.left, legend.left);
            EXPECT_LE(rect.right, legend.right);
            EXPECT_GE(rect.top, legend.top);
            EXPECT_LE(rect.bottom, legend.bottom);
        }
        const CZUVIRect label = OnChart(pSeries->GetLegendLabelRect());
        EXPECT_GE(label.top, previous.bottom) << "entries one under another";
        previous = label;
    }
    // A copy of the key's place, used again below after the legend is switched off.
    const CZUVIRect key = OnChart(series[0]->GetLegendKeyRect());
    EXPECT_EQ(kLegendNorthFill, At((key.left + key.right) / 2., (key.top + key.bottom) / 2.));
    // Two pixels to the left of the key must not be red, which shows that the fill stops at the
    // key's edge.
    EXPECT_NE(kLegendNorthFill, At(key.left - 2., (key.top + key.bottom) / 2.));

    chart.m_nLegendPosition = CZUVIChartVisualObject::LegendNone;
    Draw();
    EXPECT_NE(kLegendNorthFill, At((key.left + key.right) / 2., (key.top + key.bottom) / 2.)) << "no legend, no key";
}
// The axes' labels once took their room out to the chart's inner edge, under a legend at the
// bottom or beside one at the left.
TEST_F(LegendChart, EntriesOnEverySideKeepOffThePlotAndTheAxisLabels)
{
    for (const int position : {CZUVIChartVisualObject::LegendTop, CZUVIChartVisualObject::LegendBottom,
                               CZUVIChartVisualObject::LegendLeft, CZUVIChartVisualObject::LegendRight})
    {
        chart.m_nLegendPosition = position;
        Draw();
        // Collected after each draw, because the plot and the axes move with the legend's side.
        std::vector<CZUVIRect> taken = {chart.GetDiagramRect()};
        for (const int axis : {0, 2})
            taken.push_back(chart.GetChartAxis(axis)->GetAxisBounds(TRUE, TRUE, TRUE));
        for (CZUVIChartSeries* pSeries : series)
        {
            for (const CZUVIRect& entry :
                 {OnChart(pSeries->GetLegendKeyRect()), OnChart(pSeries->GetLegendLabelRect())})
            {
                ASSERT_FALSE(entry.IsRectEmpty()) << position;
                for (const CZUVIRect& other : taken)
                {
                    // Two rects are apart when one ends before the other begins, across or down.
                    // Touching edges pass: an entry ending at 50 is apart from a plot starting at
                    // 50.
                    const BOOL apart = entry.right <= other.left || entry.left >= other.right ||
                                       entry.bottom <= other.top || entry.top >= other.bottom;
                    EXPECT_TRUE(apart) << "position " << position << " entry " << entry.left << "," << entry.top
                                       << " other " << other.left << "," << other.top << "," << other.right << ","
                                       << other.bottom;
                }
            }
        }
    }
}
// Records the keys and labels the chart's legend draws.
class CLegendRecordingChart : public charttest::CMeasuredChart
{
public:
    struct Entry
    {
        int index;
        CZUVIRect key;
    };
    void OnDrawLegendKey(CZUVIGraphicsManager* pGM, const CZUVIRect& rect, CZUVIChartSeries* pSeries,
                         int index) override
    {
        // Recorded as passed in, already in chart coordinates, and then drawn by the base class.
        keys.push_back({index, rect});
        CMeasuredChart::OnDrawLegendKey(pGM, rect, pSeries, index);
    }
    void OnDrawLegendLabel(CZUVIGraphicsManager* pGM, const CString& text, const CZUVIRect& rect,
                           ZUVIChartFormatLabel& format) override
    {
        labels.push_back(text);
        CMeasuredChart::OnDrawLegendLabel(pGM, text, rect, format);
    }
    std::vector<Entry> keys;
    std::vector<CString> labels;
};

TEST(ChartOwnLegend, PointsListedInTheLegendDrawAnEntryEachAtTheirOwnPlace)
{
    CLegendRecordingChart chart;
    chart.SetRect(CZUVIRect(0., 0., 400., 300.));
    chart.m_bShowTitle = FALSE;
    CZUVIChartSeries* pPie = chart.CreateSeries(2, CZUVIChartSeries::TypeSimple);
    chart.AddSeries(pPie);
    pPie->SetName(_T("Domains"));
    for (const LPCTSTR name : {_T("com"), _T("net"), _T("org")})
        pPie->AddDataPoint(name, 10.);
    TestDib dib(400, 300);
    ASSERT_TRUE(charttest::DrawInto(chart, dib, CZUVIGraphicsManager::kGDI, 0));

    // The labels are the points' names in the order they were added; the series' own name,
    // "Domains", is not among them.
    EXPECT_EQ((std::vector<CString>{_T("com"), _T("net"), _T("org")}), chart.labels);
    ASSERT_EQ(3u, chart.keys.size());
    const CZUVIRect& legend = chart.GetLegendRect();
    const CZUVISize padding = chart.m_formatLegend.GetScaledPadding();
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_EQ(i, chart.keys[i].index);
        // The stored rect is relative to the legend's inside, while the one handed to the drawing
        // method is not, so legend and padding are added before comparing.
        const CZUVIRect& stored = pPie->GetDataPointAt(i)->m_rectLegendKey;
        EXPECT_DOUBLE_EQ(legend.left + padding.cx + stored.left, chart.keys[i].key.left) << i;
        EXPECT_DOUBLE_EQ(legend.top + padding.cy + stored.top, chart.keys[i].key.top) << i;
        EXPECT_GE(chart.keys[i].key.left, chart.GetDiagramRect().right) << "beside the pie";
    }
    EXPECT_LT(chart.keys[0].key.top, chart.keys[1].key.top);
}
}  // namespace
