// Surface series: the grid's rows, levels and their brushes and labels, triangles cut into level
// bands, the painting order, grid and contour lines, hit tests, and pictures drawn by the software
// 3-D engine, also for levels without height and charts without room.
#include "tests/uilib/chart/ChartTestSupport.h"

#include "tests/uilib/drawing/TestDib.h"
#include "uilib/chart/engine3d/ZUVIChartDiagram3D.h"
#include "uilib/chart/series/ZUVIChartSurfaceSeries.h"
#include "uilib/chart/model/ZUVIChartThemeColors.h"
#include "uilib/chart/engine3d/ZUVIEngine3D.h"
#include "uilib/chart/engine3d/ZUVISurfaceChart3DImpl.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/graphics/managers/ZUVIGraphicsManager.h"

#include <cmath>
#include <functional>
#include <memory>

#include <gtest/gtest.h>

namespace
{
using charttest::CMeasuredChart;

const CZUVIColor kRed(1., 0., 0.);
const CZUVIColor kBlue(0., 0., 1.);

// Takes the colour by value, so the caller's constant stays as it is. The steps compound: two
// steps darken an already darkened colour, and zero steps return the colour unchanged.
CZUVIColor Darker(CZUVIColor color, int times)
{
    for (int i = 0; i < times; ++i)
        color.MakeDarker(.1);
    return color;
}

// Averages the corners, not the area. For a convex polygon that mean still lies inside, which is
// what the picture tests need in order to sample a pixel within a band. The polygon must have at
// least one corner, since the sum is divided by the corner count.
CZUVIPoint Centroid(const std::vector<CZUVIPoint>& polygon)
{
    CZUVIPoint sum;
    for (const CZUVIPoint& pt : polygon)
        sum = CZUVIPoint(sum.x + pt.x, sum.y + pt.y);
    return CZUVIPoint(sum.x / double(polygon.size()), sum.y / double(polygon.size()));
}

// The pixel as a COLORREF (the DIB holds 0x00RRGGBB).
COLORREF PixelColor(const TestDib& dib, const CZUVIPoint& pt)
{
    // The DIB keeps red in bits 16 to 23, where a COLORREF keeps blue, so the macros are used
    // crosswise. A red pixel 0x00FF0000 gives GetBValue 255 and comes back as RGB(255, 0, 0),
    // which is 0x000000FF.
    const DWORD pixel = dib.Pixel(int(pt.x), int(pt.y));
    return RGB(GetBValue(pixel), GetGValue(pixel), GetRValue(pixel));
}

// Fixture with one chart that already holds an empty surface series. A test fills the series, sets
// its levels and lines, then calls Place for geometry alone or Draw for a picture. Read triangles
// after one of the two, because they are built from the layout and the settings in force at that
// moment.
struct Surface : testing::Test
{
    Surface()
    {
        // The plot rect matches the 240 by 200 DIBs that the drawing tests create, so projected
        // screen points can be used directly as pixel positions.
        charttest::ShowPlotOnly(chart, CZUVIRect(0., 0., 240., 200.));
        chart.SetChartType(25, 1, FALSE);
        pSurface = Add();
    }
    // The cast relies on type pair 25, 1 creating a surface series, the same pair the constructor
    // gives to SetChartType. Tests call this again when they need a second series in the same
    // chart.
    CZUVIChartSurfaceSeries* Add()
    {
        auto* pSeries = static_cast<CZUVIChartSurfaceSeries*>(chart.CreateSeries(25, 1));
        chart.AddSeries(pSeries);
        return pSeries;
    }
    // Rows run away from the viewer (z = row), columns to the right (x = column).
    static void Fill(CZUVIChartSurfaceSeries& series, int columns, int rows,
                     const std::function<double(int, int)>& value)
    {
        // Columns run in the inner loop, so a point's index is row * columns + column, and x
        // starts again at 0 with each new row. Later tests depend on both: in a grid three wide,
        // point (1, 1) has index 4.
        for (int row = 0; row < rows; ++row)
            for (int column = 0; column < columns; ++column)
                series.AddSurfacePoint(value(column, row), column, row);
    }
    // Layout comes first, because point positions are worked out within the plot area it leaves.
    // Call this again after changing a setting that affects the triangles.
    void Place()
    {
        chart.RecalcLayout(pGM.get());
        chart.RecalcDataPointPositions(pGM.get());
    }
    // The assertion sits in a helper, so a failed drawing marks the test as failed but returns
    // from Draw alone. The calling test carries on with whatever the DIB holds.
    void Draw(TestDib& dib, int kind) { ASSERT_TRUE(charttest::DrawInto(chart, dib, kind, 0x000000)); }

    CMeasuredChart chart;
    // Borrowed pointer to the series the constructor adds. The fixture does not delete it.
    CZUVIChartSurfaceSeries* pSurface = nullptr;
    // A GDI manager for measuring in Place. It is declared after the chart and so is destroyed
    // before it. Draw does not use it but passes the requested kind to the test support.
    std::unique_ptr<CZUVIGraphicsManager> pGM{CZUVIGraphicsManager::CreateInstance(CZUVIGraphicsManager::kGDI)};
};

TEST_F(Surface, RowsEndWhereXStartsAgainAndEachCellGivesTwoTriangles)
{
    // Four columns and three rows make 3 * 2 cells, and two triangles per cell make the twelve
    // expected below. The x values 0, 1, 2, 3, 0 show the row length, as the fifth point starts
    // again at 0.
    Fill(*pSurface, 4, 3, [](int column, int row) { return double(column + row); });
    EXPECT_EQ(4, pSurface->GetRowLength());
    ASSERT_NE(nullptr, pSurface->GetAxis(2));
    Place();
    const std::vector<ZUVISurfaceTriangle>& triangles = pSurface->GetTriangles();
    ASSERT_EQ(size_t(2 * 3 * 2), triangles.size());
    EXPECT_EQ(0, triangles[0].cell);
    EXPECT_TRUE(triangles[0].firstOfCell);
    EXPECT_FALSE(triangles[1].firstOfCell);
    // A cell carries the index of its first grid point, not a running number. Triangle 7 belongs
    // to the fourth cell; the first row has cells 0, 1 and 2, point 3 ends that row and starts no
    // cell, so the next cell is 4.
    EXPECT_EQ(4, triangles[7].cell);
    // Seen from above (the default view), the surface shows its top.
    for (const ZUVISurfaceTriangle& triangle : triangles)
        EXPECT_FALSE(triangle.backFacing);

    // A single row builds nothing.
    CZUVIChartSurfaceSeries* pRow = Add();
    // Here x runs from 0 to 4 without starting again, so no row end is found and the length is -1.
    // The series must then stay empty of triangles rather than treat the five points as a strip.
    Fill(*pRow, 5, 1, [](int, int) { return 1.; });
    EXPECT_EQ(-1, pRow->GetRowLength());
    Place();
    EXPECT_TRUE(pRow->GetTriangles().empty());
}

TEST_F(Surface, LevelCountIsBoundedAndListedInTheLegend)
{
    const struct
    {
        // Pairs of the count asked for and the count kept. Zero and negative counts rise to 1, 7
        // passes through, and 1000 is cut to the maximum, so code that divides by the level count
        // does not meet zero.
        int requested, kept;
    } cases[] = {{0, 1}, {-5, 1}, {7, 7}, {1000, CZUVIChartSurfaceSeries::MaxLevelCount}};
    for (const auto& c : cases)
    {
        pSurface->SetLevelCount(c.requested);
        EXPECT_EQ(c.kept, pSurface->GetLevelCount()) << c.requested;
    }
    pSurface->SetLevelCount(6);
    // With the surface legend on, the entry count follows the level count; with it off, the series
    // falls back to a single entry.
    EXPECT_EQ(6, pSurface->GetLegendEntryCount());
    chart.m_bSurfaceLegend = FALSE;
    EXPECT_EQ(1, pSurface->GetLegendEntryCount());
}

TEST_F(Surface, LevelBrushesFollowTheColourMode)
{
    // Expected hue of brush i out of n, falling from 1 to 0. For n = 4 the hues are 1, 2/3, 1/3
    // and 0. The divisor n - 1 means n must be at least 2.
    const auto hue = [](int i, int n, double lightness)
    { return CZUVIColor(CZUVIDrawManager::HSLToRGB(double(n - i - 1) / (n - 1), lightness, .75)); };
    const struct
    {
        int mode;
        std::vector<CZUVIColor> custom;
        int levels;
        // Expected front fills in brush order. The list may be shorter than the brush count: the
        // hue case names four of its five brushes, and the loop below checks just those listed.
        std::vector<CZUVIColor> fills;
    } cases[] = {
        // Fewer colours than levels: runs of a colour, darker at the start of each run.
        {CZUVIChartSurfaceSeries::ColorsCustom,
         {kRed, kBlue},
         4,
         {Darker(kRed, 1), kRed, Darker(kBlue, 1), kBlue, Darker(kBlue, 1)}},
        {CZUVIChartSurfaceSeries::ColorsCustom,
         {kRed, kBlue, CZUVIColor(0., 1., 0.)},
         3,
         {kRed, kBlue, CZUVIColor(0., 1., 0.), CZUVIColor(0., 1., 0.)}},
        {CZUVIChartSurfaceSeries::ColorsHues, {}, 4, {hue(0, 4, .5), hue(1, 4, .5), hue(2, 4, .5), hue(3, 4, .5)}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.mode);
        pSurface->SetColorMode(c.mode);
        pSurface->SetCustomColors(c.custom);
        pSurface->SetLevelCount(c.levels);
        pSurface->UpdateLevelBrushes();
        // There is one brush more than there are levels. In the first case two colours over four
        // levels give runs of two, and the fifth brush starts a new run with the last colour,
        // hence a second darkened blue. This is an ASSERT because the loop below indexes the
        // brushes.
        ASSERT_EQ(c.levels + 1, pSurface->GetLevelBrushCount());
        for (size_t i = 0; i < c.fills.size(); ++i)
        {
            SCOPED_TRACE(i);
            const CZUVIBrush* pFill = pSurface->GetLevelFill(int(i), FALSE);
            ASSERT_NE(nullptr, pFill);
            EXPECT_EQ(COLORREF(c.fills[i]), COLORREF(pFill->GetColor()));
            // Passing TRUE asks for the darker variant, which the drawing tests expect on
            // triangles facing away. It is derived here from the fill just checked, so the
            // relation holds in each colour mode.
            CZUVIColor shade = pFill->GetColor();
            shade.MakeDarker(.25);
            EXPECT_EQ(COLORREF(shade), COLORREF(pSurface->GetLevelFill(int(i), TRUE)->GetColor()));
        }
    }
    // Lines of custom colours are a shade darker; of hues, lightness 0.4.
    EXPECT_EQ(COLORREF(hue(1, 4, .4)), COLORREF(pSurface->GetLevelLine(1, FALSE)->GetColor()));

    // The last case of the loop is still in force here: hues with four levels. The brushes are
    // rebuilt after each setter before they are read. Fill opacity does not reach the lines until
    // they are made translucent as well.
    pSurface->SetOpacity(.5);
    pSurface->UpdateLevelBrushes();
    EXPECT_DOUBLE_EQ(.5, pSurface->GetLevelFill(0, FALSE)->GetOpacity());
    EXPECT_DOUBLE_EQ(1., pSurface->GetLevelLine(0, FALSE)->GetOpacity());
    pSurface->SetLinesTranslucent(TRUE);
    pSurface->UpdateLevelBrushes();
    EXPECT_DOUBLE_EQ(.5, pSurface->GetLevelLine(0, FALSE)->GetOpacity());
    // Four levels have brushes 0 to 4, so index 5 is the first one outside and must give null
    // instead of reading past the end.
    EXPECT_EQ(nullptr, pSurface->GetLevelFill(5, FALSE));
}

// The chart's legend lists one entry per level, labelled with the level's lower bound.
TEST_F(Surface, LegendListsTheLevels)
{
    // The points hold 0, 1, 1 and 2, while the custom range stops at 1. Four levels over 0 to 1
    // are 0.25 high, which gives the lower bounds listed below, and the last point lies above the
    // range on purpose.
    Fill(*pSurface, 2, 2, [](int column, int row) { return double(column + row); });
    pSurface->m_nLevelRangeMode = CZUVIChartSurfaceSeries::LevelRangeCustom;
    pSurface->m_dblCustomMaximum = 1.;
    pSurface->SetLevelCount(4);
    pSurface->SetName(_T("Hills"));
    chart.m_nLegendPosition = CZUVIChartVisualObject::LegendRight;
    Place();
    const LPCTSTR labels[] = {_T("0"), _T("0.25"), _T("0.5"), _T("0.75")};
    // Starts below the first possible top, so the first label passes the order check. After that
    // each label must lie lower than the one before it.
    double previousTop = -1.;
    for (int level = 0; level < 4; ++level)
    {
        SCOPED_TRACE(level);
        CZUVIRect key, label;
        ASSERT_TRUE(pSurface->GetLevelLegendRects(level, key, label));
        // The test chart measures each character at the same width, so the expected width is
        // exact: "0.25" takes four character widths and "0" takes one.
        EXPECT_DOUBLE_EQ(charttest::kCharWidth * CString(labels[level]).GetLength(), label.Width());
        CString text;
        ASSERT_TRUE(pSurface->GetLevelLegendText(level, text));
        EXPECT_STREQ(labels[level], text);
        EXPECT_GT(key.Width(), 0.);
        EXPECT_LE(key.right, label.left);
        EXPECT_GT(label.top, previousTop);
        previousTop = label.top;
    }
    CZUVIRect key, label;
    EXPECT_FALSE(pSurface->GetLevelLegendRects(4, key, label));
    // Values take the level they fall in, the top of the range the last one.
    EXPECT_EQ(0, pSurface->GetValueLevel(0));
    // Point 3 has the value 2, beyond the custom maximum of 1. It is clamped to the last level
    // instead of getting a level that has no brush or label.
    EXPECT_EQ(3, pSurface->GetValueLevel(3));
    // Kept for the comparison below: four entries must take more height than the single entry left
    // once the level list is off.
    const double levelLegendHeight = chart.GetLegendRect().Height();

    // Without the level list the series has its one entry.
    chart.m_bSurfaceLegend = FALSE;
    Place();
    EXPECT_LT(chart.GetLegendRect().Height(), levelLegendHeight);
    EXPECT_FALSE(pSurface->GetLegendLabelRect().IsRectEmpty());
}

// The drawn legend shows each level's key in its level's colour and its label beside it, inside
// the legend's frame.
TEST_F(Surface, LegendDrawsTheLevelKeysAndLabels)
{
    const CZUVIColor kGreen(0., 1., 0.);
    // Rows hold 0, 1 and 2, so the series' own range is divided into three levels. Three colours
    // for three levels need no darkened runs, which keeps the key colours pure.
    Fill(*pSurface, 3, 3, [](int, int row) { return double(row); });
    pSurface->m_nLevelRangeMode = CZUVIChartSurfaceSeries::LevelRangeSeries;
    pSurface->SetLevelCount(3);
    pSurface->SetColorMode(CZUVIChartSurfaceSeries::ColorsCustom);
    pSurface->SetCustomColors({kRed, kGreen, kBlue});
    // Labels of several characters: the test chart measures narrower than real glyphs, and GDI+
    // draws nothing of a single glyph that does not fit its rect.
    pSurface->m_bRangeLabels = TRUE;
    chart.m_nLegendPosition = CZUVIChartVisualObject::LegendRight;
    const COLORREF keyColors[] = {RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255)};
    for (const int kind : {CZUVIGraphicsManager::kGDI, CZUVIGraphicsManager::kGdiPlus})
    {
        SCOPED_TRACE(kind);
        TestDib dib(240, 200);
        Draw(dib, kind);
        const CZUVIRect legend = chart.GetLegendRect();
        ASSERT_GT(legend.Width(), 2.);
        const CZUVISize padding = chart.m_formatLegend.GetScaledPadding();
        // Key and label rects are relative to the inside of the legend's padding. Adding the
        // legend's corner and the scaled padding turns them into chart positions, which are also
        // DIB pixels here.
        const auto place = [&](const CZUVIRect& rect)
        {
            return CZUVIRect(rect.left + legend.left + padding.cx, rect.top + legend.top + padding.cy,
                             rect.right + legend.left + padding.cx, rect.bottom + legend.top + padding.cy);
        };
        // Two pixels in from the corner lies past the frame's edge but before the entries, so it
        // gives the legend's background. The width check above keeps this point inside the legend.
        const COLORREF frameFill = PixelColor(dib, CZUVIPoint(legend.left + 2., legend.top + 2.));
        for (int level = 0; level < 3; ++level)
        {
            SCOPED_TRACE(level);
            CZUVIRect key, label;
            ASSERT_TRUE(pSurface->GetLevelLegendRects(level, key, label));
            key = place(key);
            label = place(label);
            for (const CZUVIRect& rect : {key, label})
            {
                // Checked after the shift, so a legend sized for one entry instead of three would
                // show up here as a key or label reaching past its frame.
                EXPECT_GE(rect.left, legend.left);
                EXPECT_GE(rect.top, legend.top);
                EXPECT_LE(rect.right, legend.right);
                EXPECT_LE(rect.bottom, legend.bottom);
            }
            EXPECT_EQ(keyColors[level],
                      PixelColor(dib, CZUVIPoint((key.left + key.right) / 2., (key.top + key.bottom) / 2.)));
            // The label's text marks pixels that differ plainly from the frame's fill.
            int inked = 0;
            for (int y = int(label.top); y < int(label.bottom); ++y)
            {
                for (int x = int(label.left); x < int(label.right); ++x)
                {
                    const COLORREF pixel = PixelColor(dib, CZUVIPoint(x, y));
                    // Sums the differences of the three channels. The macros yield bytes that are
                    // promoted to int, so a negative difference is handled by abs. A pixel 32 off
                    // in each channel sums to 96 and does not count; 33 off sums to 99 and does.
                    const int difference = std::abs(GetRValue(pixel) - GetRValue(frameFill)) +
                                           std::abs(GetGValue(pixel) - GetGValue(frameFill)) +
                                           std::abs(GetBValue(pixel) - GetBValue(frameFill));
                    inked += difference > 96 ? 1 : 0;
                }
            }
            // A low threshold on purpose: it proves that a text was drawn without depending on how
            // a back-end shapes or smooths its glyphs.
            EXPECT_GE(inked, 4);
        }
    }
}

// A level key's index is a level, not a point: a point's own format leaves the keys alone.
TEST_F(Surface, LevelKeysIgnoreThePointsOwnFormats)
{
    Fill(*pSurface, 2, 2, [](int column, int) { return double(column); });
    pSurface->SetLevelCount(2);
    pSurface->SetColorMode(CZUVIChartSurfaceSeries::ColorsCustom);
    pSurface->SetCustomColors({kRed, kBlue});
    pSurface->m_bPlainLegendKeys = FALSE;
    // Point 0 and level 0 share the index 0. If the key took the point's format, an outline 40
    // wide would cover the small key, and its centre would no longer be red.
    pSurface->GetDataPointFormat(0, TRUE)->m_element.m_outline.m_dblWidth = 40.;
    chart.m_nLegendPosition = CZUVIChartVisualObject::LegendRight;
    TestDib dib(240, 200);
    Draw(dib, CZUVIGraphicsManager::kGDI);
    CZUVIRect key, label;
    ASSERT_TRUE(pSurface->GetLevelLegendRects(0, key, label));
    const CZUVIRect legend = chart.GetLegendRect();
    const CZUVISize padding = chart.m_formatLegend.GetScaledPadding();
    // The same shift as in the previous test: legend corner plus padding, then the middle of the
    // key rect.
    const CZUVIPoint centre(legend.left + padding.cx + (key.left + key.right) / 2.,
                            legend.top + padding.cy + (key.top + key.bottom) / 2.);
    EXPECT_EQ(COLORREF(RGB(255, 0, 0)), PixelColor(dib, centre));
}

// Legend entries and tooltips of single points take the colours of the point's level, unless the
// point has colours of its own.
TEST_F(Surface, PointColoursComeFromTheirLevel)
{
    // Values equal the column, so points 0 and 2 hold 0 and points 1 and 3 hold 1. With two levels
    // the level is therefore index % 2.
    Fill(*pSurface, 2, 2, [](int column, int) { return double(column); });
    pSurface->SetLevelCount(2);
    pSurface->SetColorMode(CZUVIChartSurfaceSeries::ColorsCustom);
    pSurface->SetCustomColors({kRed, kBlue});
    Place();
    for (const int index : {0, 1, 2, 3})
    {
        SCOPED_TRACE(index);
        const int level = index % 2;
        ASSERT_EQ(level, pSurface->GetValueLevel(index));
        // The refs hold pointers to brushes, not copies. The checks below compare addresses, so an
        // equal colour in some other brush would not pass.
        ZUVISeriesColorRefs refs;
        ASSERT_NE(nullptr, chart.GetSeriesColors(pSurface, index, refs));
        EXPECT_EQ(pSurface->GetLevelFill(level, FALSE), refs.Fill);
        EXPECT_EQ(pSurface->GetLevelLine(level, FALSE), refs.Line);
        EXPECT_EQ(pSurface->GetLevelFill(level, TRUE), refs.FillDarker);
    }
    ZUVIChartFormatSeries* pOwn = pSurface->GetDataPointFormat(1, TRUE);
    // Sets a fill and leaves the line alone, so one call shows both outcomes: the point's own
    // brush wins where it has one, and the level fills in for the other.
    pOwn->m_element.m_brFill = CZUVIBrush(CZUVIColor(RGB(0, 255, 0)));
    ZUVISeriesColorRefs refs;
    ASSERT_EQ(pOwn, chart.GetSeriesColors(pSurface, 1, refs));
    EXPECT_EQ(&pOwn->m_element.m_brFill, refs.Fill) << "the point's own fill stays";
    EXPECT_EQ(pSurface->GetLevelLine(1, FALSE), refs.Line) << "what it leaves empty is the level's";
    ZUVISeriesColorRefs series;
    // Index -1 asks for the series as a whole. It has no single level, so no level brush may be
    // put in its place.
    chart.GetSeriesColors(pSurface, -1, series);
    EXPECT_NE(pSurface->GetLevelFill(0, FALSE), series.Fill) << "the series itself keeps the palette's";
}

TEST_F(Surface, LevelLabelsPrintTheirBounds)
{
    pSurface->m_nLevelRangeMode = CZUVIChartSurfaceSeries::LevelRangeCustom;
    // A range of 1 over four levels gives steps of 0.25, so level 1 runs from 0.25 to 0.5. Valid
    // levels are 0 to 3, which is why 4 and -1 are refused below.
    pSurface->m_dblCustomMinimum = 0.;
    pSurface->m_dblCustomMaximum = 1.;
    pSurface->SetLevelCount(4);
    CString text;
    ASSERT_TRUE(pSurface->GetLevelLabel(1, text));
    EXPECT_STREQ(_T("0.25"), text);
    pSurface->m_bRangeLabels = TRUE;
    ASSERT_TRUE(pSurface->GetLevelLabel(1, text));
    EXPECT_STREQ(_T("0.25 - 0.5"), text);
    EXPECT_FALSE(pSurface->GetLevelLabel(4, text));
    EXPECT_FALSE(pSurface->GetLevelLabel(-1, text));

    // A bound that is rounding noise against the step prints 0.
    pSurface->m_dblCustomMinimum = .1 + .2 - .6;
    pSurface->m_dblCustomMaximum = .3;
    pSurface->SetLevelCount(2);
    ASSERT_TRUE(pSurface->GetLevelLabel(1, text));
    EXPECT_STREQ(_T("0 - 0.3"), text);

    // Only one floating conversion is taken as a format.
    for (const LPCTSTR hostile : {_T("%s"), _T("%d"), _T("%n"), _T("%f %f"), _T("")})
        EXPECT_FALSE(pSurface->SetLevelLabelFormat(hostile)) << hostile;
    EXPECT_STREQ(_T("%.2G"), pSurface->GetLevelLabelFormat());
    EXPECT_TRUE(pSurface->SetLevelLabelFormat(_T("%.1f")));
}

// Bands split a triangle at level boundaries without a gap or an overlap.
TEST_F(Surface, BandsCoverTheirTriangle)
{
    // By point index the heights are 0, 0, 10 and 5. The diagonal joins points 0 and 3, so one
    // triangle has the heights 0, 10 and 5 and the other 0, 0 and 5.
    Fill(*pSurface, 2, 2, [](int column, int row) { return row == 0 ? 0. : column == 0 ? 10. : 5.; });
    pSurface->m_nLevelRangeMode = CZUVIChartSurfaceSeries::LevelRangeSeries;
    pSurface->SetLevelCount(4);
    Place();
    const std::vector<ZUVISurfaceTriangle>& triangles = pSurface->GetTriangles();
    ASSERT_EQ(size_t(2), triangles.size());
    const std::vector<double>& levels = pSurface->GetLevelPositions();
    // Four levels have five boundaries. Band k lies between positions k and k + 1, given in the
    // same model coordinates as band.model, so they can be compared directly with y.
    ASSERT_EQ(size_t(5), levels.size());
    for (const ZUVISurfaceTriangle& triangle : triangles)
    {
        const std::vector<CZUVIPoint> corners(triangle.screen, triangle.screen + 3);
        double area = 0.;
        for (const ZUVISurfaceBand& band : triangle.bands)
        {
            // The sum over the bands is compared with the whole triangle below. A gap would make
            // it too small and an overlap too large; the tolerance is relative to the triangle's
            // size.
            area += charttest::PolygonArea(band.polygon);
            for (const CZUVIPoint& pt : band.model)
            {
                EXPECT_GE(pt.y, levels[size_t(band.level)] - 1e-9);
                EXPECT_LE(pt.y, levels[size_t(band.level) + 1] + 1e-9);
            }
        }
        EXPECT_NEAR(charttest::PolygonArea(corners), area, 1e-6 * charttest::PolygonArea(corners));
    }
    // The first triangle (0, 5, 10) crosses all four levels; the second (0, 0, 5) two.
    EXPECT_EQ(size_t(4), triangles[0].bands.size());
    EXPECT_EQ(size_t(2), triangles[1].bands.size());

    // Without banding each triangle is one band, the second taking the first one's level.
    pSurface->m_bBanded = FALSE;
    // Switching the flag does not alter triangles that are already cut, so they are placed again
    // before being read.
    Place();
    for (const ZUVISurfaceTriangle& triangle : pSurface->GetTriangles())
        ASSERT_EQ(size_t(1), triangle.bands.size());
    EXPECT_EQ(pSurface->GetTriangles()[0].bands[0].level, pSurface->GetTriangles()[1].bands[0].level);
}

// A triangle within one level is its own single band.
TEST_F(Surface, TriangleInsideOneLevelIsOneBand)
{
    // Heights run from 1 to 1.2, a small span against a range that reaches up to 10, so no
    // boundary passes through the cell.
    Fill(*pSurface, 2, 2, [](int column, int row) { return 1. + .1 * (column + row); });
    pSurface->m_nLevelRangeMode = CZUVIChartSurfaceSeries::LevelRangeCustom;
    pSurface->m_dblCustomMaximum = 10.;
    Place();
    for (const ZUVISurfaceTriangle& triangle : pSurface->GetTriangles())
    {
        ASSERT_EQ(size_t(1), triangle.bands.size());
        ASSERT_EQ(size_t(3), triangle.bands[0].polygon.size());
        // Compared exactly and in order: a triangle that needs no cut must keep its corners as
        // they are, without rounding from an interpolation.
        for (int v = 0; v < 3; ++v)
            EXPECT_EQ(triangle.screen[v], triangle.bands[0].polygon[size_t(v)]);
    }
}

// Levels of no height, one level, and a chart without room draw what they can and nothing broken.
TEST_F(Surface, DegenerateLevelsDrawOneColour)
{
    // A flat surface gives the series' own range no height, so a value's place in the range would
    // be a division by zero. The points must then take level 0, whatever the level count.
    Fill(*pSurface, 3, 3, [](int, int) { return 4.; });
    pSurface->SetColorMode(CZUVIChartSurfaceSeries::ColorsCustom);
    pSurface->SetCustomColors({kRed, kBlue});
    // Without lines the pixel at a band's centre can come from the fill alone.
    pSurface->m_nLineMode = CZUVIChartSurfaceSeries::LinesNone;
    for (const int rangeMode : {CZUVIChartSurfaceSeries::LevelRangeSeries, CZUVIChartSurfaceSeries::LevelRangeCustom})
    {
        for (const int levels : {1, 16})
        {
            // Packs both loop values into one number for the failure message. The level counts
            // stay below 100, so the two parts do not run together.
            SCOPED_TRACE(rangeMode * 100 + levels);
            pSurface->m_nLevelRangeMode = rangeMode;
            pSurface->SetLevelCount(levels);
            TestDib dib(240, 200);
            Draw(dib, CZUVIGraphicsManager::kGdiPlus);
            // Three by three points make four cells and so eight triangles, also when the levels
            // have no height.
            ASSERT_EQ(size_t(8), pSurface->GetTriangles().size());
            for (const ZUVISurfaceTriangle& triangle : pSurface->GetTriangles())
            {
                ASSERT_EQ(size_t(1), triangle.bands.size());
                EXPECT_EQ(0, triangle.bands[0].level);
                const CZUVIPoint centre = Centroid(triangle.bands[0].polygon);
                ASSERT_TRUE(std::isfinite(centre.x) && std::isfinite(centre.y));
                EXPECT_EQ(COLORREF(pSurface->GetLevelFill(0, triangle.backFacing)->GetColor()),
                          PixelColor(dib, centre));
            }
        }
    }

    // Without room the chart lays out and places its points without a division by zero, and
    // draws nothing.
    chart.SetRect(CZUVIRect(10., 10., 10., 10.));
    TestDib dib(20, 20);
    Draw(dib, CZUVIGraphicsManager::kGdiPlus);
    for (const ZUVISurfaceTriangle& triangle : pSurface->GetTriangles())
    {
        for (const CZUVIPoint& pt : triangle.screen)
            ASSERT_TRUE(std::isfinite(pt.x) && std::isfinite(pt.y) && std::isfinite(pt.z));
    }
    for (int y = 0; y < 20; ++y)
    {
        // The DIB is drawn on black, so one pixel that is not black shows that something was
        // painted. The mask leaves out the top byte, which holds no colour.
        for (int x = 0; x < 20; ++x)
            ASSERT_EQ(0u, dib.Pixel(x, y) & 0xFFFFFF) << x << "," << y;
    }
}

// A slope rising away from the viewer: its low band red, its high band blue, on every back-end.
TEST_F(Surface, EachLevelDrawsInItsColour)
{
    // Row heights 0, 1 and 2 with two levels put the boundary at 1, exactly on the middle row. The
    // four triangles of the near cells are then wholly red and the four of the far cells wholly
    // blue.
    Fill(*pSurface, 3, 3, [](int, int row) { return double(row); });
    pSurface->m_nLevelRangeMode = CZUVIChartSurfaceSeries::LevelRangeSeries;
    pSurface->SetLevelCount(2);
    pSurface->SetColorMode(CZUVIChartSurfaceSeries::ColorsCustom);
    pSurface->SetCustomColors({kRed, kBlue});
    pSurface->m_nLineMode = CZUVIChartSurfaceSeries::LinesNone;
    for (const int kind : {CZUVIGraphicsManager::kGDI, CZUVIGraphicsManager::kGdiPlus})
    {
        SCOPED_TRACE(kind);
        TestDib dib(240, 200);
        Draw(dib, kind);
        int sampled = 0;
        for (const ZUVISurfaceTriangle& triangle : pSurface->GetTriangles())
        {
            for (const ZUVISurfaceBand& band : triangle.bands)
            {
                // In a tiny band the centre pixel can be shared with a neighbour or blended at an
                // edge, so it proves nothing about the band's colour.
                if (charttest::PolygonArea(band.polygon) < 60.)
                    continue;
                const CZUVIPoint centre = Centroid(band.polygon);
                // These are raw DIB pixels in the order 0xRRGGBB, unlike the COLORREF values that
                // PixelColor returns.
                const COLORREF expected = band.level == 0 ? 0xFF0000u : 0x0000FFu;
                EXPECT_EQ(expected, dib.Pixel(int(centre.x), int(centre.y)) & 0xFFFFFF) << band.level;
                ++sampled;
            }
        }
        // Two triangles in each of four cells, one band apiece, make eight samples. The check
        // keeps the test from passing when bands were skipped or no triangles were built.
        EXPECT_GE(sampled, 8);
    }
}

TEST_F(Surface, FarTrianglesArePaintedFirstAndEqualDepthsBySeries)
{
    Fill(*pSurface, 4, 4, [](int column, int row) { return double(column * row); });
    // The twin has the same points, so each of its triangles lies at exactly the depth of one in
    // the first series. That forces the ties which the ordinal has to settle.
    CZUVIChartSurfaceSeries* pTwin = Add();
    Fill(*pTwin, 4, 4, [](int column, int row) { return double(column * row); });
    Place();
    auto* pRenderer = DYNAMIC_DOWNCAST(CZUVISurfaceChart3DImpl, pTwin->GetChartImpl());
    ASSERT_NE(nullptr, pRenderer);
    // The renderer comes from the second series, yet its order covers both: 9 cells with two
    // triangles give 18 per series, 36 together.
    pRenderer->OrderTriangles();
    const std::vector<CZUVISurfaceChart3DImpl::DrawEntry>& order = pRenderer->GetDrawOrder();
    ASSERT_EQ(size_t(2 * 18), order.size());
    // The sum of the three z values orders triangles just as their mean would. It is rounded to
    // float, so depths that differ only beyond float precision count as equal and fall under the
    // rule for ties.
    const auto depth = [](const CZUVISurfaceChart3DImpl::DrawEntry& entry)
    {
        const ZUVISurfaceTriangle& t = entry.pSeries->GetTriangles()[size_t(entry.triangle)];
        return float(t.screen[0].z + t.screen[1].z + t.screen[2].z);
    };
    for (size_t i = 1; i < order.size(); ++i)
    {
        ASSERT_GE(depth(order[i - 1]), depth(order[i])) << i;
        // Equal depths within one series are left unchecked; between two series the one with the
        // lower ordinal must be painted first, so the later series ends up on top.
        if (depth(order[i - 1]) == depth(order[i]) && order[i - 1].pSeries != order[i].pSeries)
        {
            EXPECT_LT(order[i - 1].ordinal, order[i].ordinal) << i;
        }
    }
    // The farthest depth occurs in both series, so the first entry is itself a tie, won by the
    // series that was added first.
    EXPECT_EQ(pSurface, order.front().pSeries);
}

// One cell rising across one level boundary: each triangle has three outer edges and a boundary
// shared by its two bands; the diagonal is never drawn.
TEST_F(Surface, LineModesDrawTheGridOrTheContours)
{
    // Counts the calls and paints nothing, so the test sees what the renderer asks for without
    // depending on a back-end's pixels.
    class CRecordingEngine : public CZUVIEngine3D
    {
    public:
        void DrawLine(const CZUVIPoint&, const CZUVIPoint&, CZUVIBrush&, double, const CZUVIStrokeStyle*) override
        {
            ++m_nLines;
        }
        void FillPolygon(const CZUVIPointsArray&, CZUVIBrush&) override { ++m_nFills; }
        int m_nLines = 0;
        int m_nFills = 0;
    };
    // The using declarations make the inherited constructor and DrawTriangle reachable from the
    // test, which can then draw single triangles without a whole frame.
    class CExposedRenderer : public CZUVISurfaceChart3DImpl
    {
    public:
        using CZUVISurfaceChart3DImpl::CZUVISurfaceChart3DImpl;
        using CZUVISurfaceChart3DImpl::DrawTriangle;
    };
    // Heights 0 and 2 with two levels put the boundary at 1, halfway along the cell, so both
    // triangles are cut into two bands.
    Fill(*pSurface, 2, 2, [](int, int row) { return row == 0 ? 0. : 2.; });
    pSurface->m_nLevelRangeMode = CZUVIChartSurfaceSeries::LevelRangeSeries;
    pSurface->SetLevelCount(2);
    Place();
    // Grid: a triangle has one side along a row, drawn whole, and one across the rows, which the
    // boundary splits in two, so 3 lines each and 6 in total. Contour: the boundary is drawn for
    // both bands beside it, 2 per triangle and 4 in total. Both modes together give 10.
    const struct
    {
        int mode, lines;
    } cases[] = {{CZUVIChartSurfaceSeries::LinesNone, 0},
                 {CZUVIChartSurfaceSeries::LinesGrid, 6},
                 {CZUVIChartSurfaceSeries::LinesContour, 4},
                 {CZUVIChartSurfaceSeries::LinesBoth, 10}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.mode);
        pSurface->m_nLineMode = c.mode;
        CRecordingEngine engine;
        CExposedRenderer renderer(&chart);
        for (int t = 0; t < 2; ++t)
            renderer.DrawTriangle(engine, CZUVISurfaceChart3DImpl::DrawEntry{pSurface, 0, t}, TRUE);
        EXPECT_EQ(c.lines, engine.m_nLines);
        // Two triangles with two bands each are filled in every line mode, even when no lines are
        // drawn.
        EXPECT_EQ(4, engine.m_nFills);
    }
}

TEST_F(Surface, HitsFindTheCellOrSnapToItsNearestCorner)
{
    Fill(*pSurface, 3, 3, [](int column, int row) { return double(column + row); });
    Place();
    const ZUVISurfaceTriangle& first = pSurface->GetTriangles()[0];
    const std::vector<CZUVIPoint> corners(first.screen, first.screen + 3);
    // The mean of the corners lies inside the triangle, so with the default snap radius the hit
    // must report the cell, here 0.
    const CZUVIPoint centre = Centroid(corners);
    ZUVIChartHitInfo hit;
    ASSERT_TRUE(pSurface->HitTest(centre, hit));
    EXPECT_EQ(UINT(ZUVIChartHitInfo::HitDataPoint), hit.m_nHitType);
    EXPECT_EQ(0, hit.m_nIndex2);
    EXPECT_EQ(0, hit.m_nExtra);

    // The first triangle's second corner is point (1, 1) of the grid: index 4.
    const CZUVIPoint nearCorner(first.screen[1].x + (centre.x - first.screen[1].x) * .05,
                                first.screen[1].y + (centre.y - first.screen[1].y) * .05);
    pSurface->m_dblSnapRadius = 6.;
    ZUVIChartHitInfo snapped;
    ASSERT_TRUE(pSurface->HitTest(nearCorner, snapped));
    EXPECT_EQ(4, snapped.m_nIndex2);
    // With a radius set, a hit needs a corner within reach. The centre is inside the triangle but
    // farther than half a pixel from its corners, so it misses; the cell is not used instead.
    pSurface->m_dblSnapRadius = .5;
    ZUVIChartHitInfo missed;
    EXPECT_FALSE(pSurface->HitTest(centre, missed));
    // Zero turns snapping off again, and a point outside the plot then misses because it lies in
    // no triangle.
    pSurface->m_dblSnapRadius = 0.;
    EXPECT_FALSE(pSurface->HitTest(CZUVIPoint(-50., -50.), missed));
}
}  // namespace

TEST_F(Surface, WallsStandBehindAndBelowTheSurface)
{
    // A flat surface halfway up the box leaves the back wall's upper part and, seen from above,
    // the floor below it bare.
    Fill(*pSurface, 3, 3, [](int, int) { return 5.; });
    // With a fixed range from 0 to 10 the value 5 lies at half height. A flat surface would
    // otherwise leave the axis to choose its own range.
    chart.GetChartAxis(0)->SetFixedDisplayRange(0., 10., 2.);
    CZUVIChartDiagram3D& view = *chart.GetDiagram3D();
    // The second angle tilts the view: 20 looks down on the floor, while the test after this one
    // uses -20 to look up from below.
    view.SetRotation(30., 20., 0.);
    ZUVIChartWallFormat& floorFormat = view.m_wallFormats[0];
    // The floor's faces all get the same red, so the check does not depend on which face of the
    // slab lies at the sampled pixel.
    floorFormat.m_brMain = floorFormat.m_brTop = floorFormat.m_brBottom = floorFormat.m_brSides = CZUVIBrush(kRed);
    view.m_wallFormats[2].m_brMain = CZUVIBrush(kBlue);
    TestDib dib(240, 200);
    Draw(dib, CZUVIGraphicsManager::kGdiPlus);
    const double depth = view.GetDepthRatio();
    // Model coordinates reach from -1 to 1 in height, and z runs up to the depth ratio at the
    // back. The point is near the top of the back wall, well above the surface at height 0; the
    // floor point below uses -1 and a z close to the front.
    const CZUVIPoint back = view.ProjectPoint(CZUVIPoint(.3, .9, depth));
    EXPECT_EQ(0x0000FFu, dib.Pixel(int(back.x), int(back.y)) & 0xFFFFFF) << "back wall";
    // The floor's front corner, in front of the surface's edge on the screen.
    const CZUVIPoint floor = view.ProjectPoint(CZUVIPoint(.9, -1., -depth * .9));
    EXPECT_EQ(0xFF0000u, dib.Pixel(int(floor.x), int(floor.y)) & 0xFFFFFF) << "floor";

    // Without walls the chart's own background shows there.
    view.m_nWallMask = 0;
    Draw(dib, CZUVIGraphicsManager::kGdiPlus);
    EXPECT_NE(0x0000FFu, dib.Pixel(int(back.x), int(back.y)) & 0xFFFFFF);
}

// Seen from below, the floor is left unfilled and the slab's face that lies higher on the screen
// faces away: its outline still shows where the floor ends, also along the edges that no side
// facing the viewer shares.
TEST_F(Surface, FloorSeenFromBelowKeepsItsUpperOutline)
{
    Fill(*pSurface, 3, 3, [](int, int) { return 5.; });
    chart.GetChartAxis(0)->SetFixedDisplayRange(0., 10., 2.);
    CZUVIChartDiagram3D& view = *chart.GetDiagram3D();
    view.SetRotation(30., -20., 0.);
    // Gives the floor slab visible thickness, so its upper and lower faces have separate outlines
    // on the screen.
    view.m_dblWallThickness = .2;
    // Magenta has equal red and blue parts, so it reads the same in either byte order.
    const COLORREF outline = RGB(255, 0, 255);
    view.m_wallFormats[0].m_line.m_brLine = CZUVIBrush(CZUVIColor(outline));
    TestDib dib(240, 200);
    Draw(dib, CZUVIGraphicsManager::kGDI);

    const CZUVIChartShape3DWall& floor = view.GetWall(0);
    // The condition the whole test rests on. If this face pointed to the viewer, its outline would
    // be drawn anyway and the count below would prove nothing.
    ASSERT_FALSE(floor.GetSide(CZUVIChartSide3D::SideBottom).m_bFrontFacing);
    CZUVIPointsArray upper;
    floor.GetSidePoints(upper, CZUVIChartSide3D::SideBottom, CZUVIChartShape3D::PointsScreen);
    ASSERT_EQ(4, upper.GetSize());
    // Searches the 3 by 3 pixels around a point, since a projected edge seldom falls on a pixel
    // centre and a thin line may be drawn one pixel to the side.
    const auto outlined = [&](const CZUVIPoint& pt)
    {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (charttest::NearColour(PixelColor(dib, CZUVIPoint(pt.x + dx, pt.y + dy)), outline, 40))
                    return true;
        return false;
    };
    int edgesOutlined = 0;
    // Samples the middle of each edge, away from the corners where a neighbouring edge's line
    // would also be found. The modulo closes the outline from corner 3 back to corner 0.
    for (int i = 0; i < 4; ++i)
    {
        const CZUVIPoint& from = upper[i];
        const CZUVIPoint& to = upper[(i + 1) % 4];
        edgesOutlined += outlined(CZUVIPoint((from.x + to.x) / 2., (from.y + to.y) / 2.)) ? 1 : 0;
    }
    EXPECT_EQ(2, edgesOutlined) << "all but the two the X and Z axes run along";
}

// The OpenGL engine keeps its drawing state from one frame to the next: a frame drawn after frames
// at other angles is the frame a new chart draws first at that angle, fills, outlines and walls.
TEST_F(Surface, OpenGLFrameAfterOtherFramesEqualsAFirstFrame)
{
    // Used for the fixture's chart and for a new one, so the two differ in the frames drawn before
    // and not in their setup.
    const auto prepare = [](CZUVIChartVisualObject& target)
    {
        charttest::ShowPlotOnly(target, CZUVIRect(0., 0., 240., 200.));
        target.SetChartType(25, 1, FALSE);
        auto* pSeries = static_cast<CZUVIChartSurfaceSeries*>(target.CreateSeries(25, 1));
        target.AddSeries(pSeries);
        Fill(*pSeries, 8, 8, [](int column, int row) { return std::sin(column * .7) * std::cos(row * .5) * 5.; });
        pSeries->m_nLineMode = CZUVIChartSurfaceSeries::LinesBoth;
        target.GetDiagram3D()->SetEngineType(CZUVIEngine3D::EngineOpenGL);
    };
    prepare(chart);
    // Asking for OpenGL does not guarantee it. When another engine is in use the comparison would
    // say nothing about OpenGL, so the test is skipped instead of passing.
    if (chart.GetDiagram3D()->GetEngine()->GetEngineType() != CZUVIEngine3D::EngineOpenGL)
        GTEST_SKIP() << "OpenGL does not start here";
    TestDib warm(240, 200);
    // The last angle must be the one the new chart uses, because warm then holds the frame at 30
    // that is compared below.
    for (const double angle : {10., 50., 30.})
    {
        chart.GetDiagram3D()->SetRotation(angle, 20., .5);
        Draw(warm, CZUVIGraphicsManager::kGDI);
    }
    CMeasuredChart fresh;
    prepare(fresh);
    fresh.GetDiagram3D()->SetRotation(30., 20., .5);
    TestDib first(240, 200);
    ASSERT_TRUE(charttest::DrawInto(fresh, first, CZUVIGraphicsManager::kGDI, 0x000000));
    EXPECT_EQ(0, charttest::DifferentPixels(warm, first, 0));
    TestDib paper(240, 200);
    paper.Fill(0x000000);
    // Two blank pictures would also be equal. More than a quarter of the 48000 pixels, over 12000,
    // must differ from plain black.
    EXPECT_GT(charttest::DifferentPixels(first, paper, 0), 240 * 200 / 4) << "the surface is drawn";
}

// The triangles are cut again whenever what they are cut from changes between frames: after each
// change, drawn after frames at other angles, they hold the bands a new chart with that change cuts.
TEST_F(Surface, FrameAfterAChangeEqualsAFreshChartsFrame)
{
    // One kind of change, named for the failure message, in a form that can be applied both to a
    // chart that has drawn before and to a new one.
    struct Change
    {
        const char* what;
        std::function<void(CZUVIChartVisualObject&, CZUVIChartSurfaceSeries&)> apply;
    };
    const Change changes[] = {
        {"a value", [](CZUVIChartVisualObject&, CZUVIChartSurfaceSeries& series) { series.SetDataPointValue(27, 9.); }},
        {"the level count", [](CZUVIChartVisualObject&, CZUVIChartSurfaceSeries& series) { series.SetLevelCount(5); }},
        {"bands not cut", [](CZUVIChartVisualObject&, CZUVIChartSurfaceSeries& series) { series.m_bBanded = FALSE; }},
        {"the level range",
         [](CZUVIChartVisualObject&, CZUVIChartSurfaceSeries& series)
         {
             // A range narrower than the wave, so that values beyond both its ends are cut too.
             series.m_nLevelRangeMode = CZUVIChartSurfaceSeries::LevelRangeCustom;
             series.m_dblCustomMinimum = -2.;
             series.m_dblCustomMaximum = 3.;
         }},
        {"the row length", [](CZUVIChartVisualObject&, CZUVIChartSurfaceSeries& series) { series.SetRowLength(6); }},
    };
    const auto prepare = [](CZUVIChartVisualObject& target)
    {
        charttest::ShowPlotOnly(target, CZUVIRect(0., 0., 240., 200.));
        target.SetChartType(25, 1, FALSE);
        auto* pSeries = static_cast<CZUVIChartSurfaceSeries*>(target.CreateSeries(25, 1));
        target.AddSeries(pSeries);
        Fill(*pSeries, 8, 8, [](int column, int row) { return std::sin(column * .7) * std::cos(row * .5) * 5.; });
        pSeries->m_nLineMode = CZUVIChartSurfaceSeries::LinesBoth;
        return pSeries;
    };
    for (const Change& change : changes)
    {
        SCOPED_TRACE(change.what);
        CMeasuredChart turned;
        CZUVIChartSurfaceSeries* pTurned = prepare(turned);
        TestDib frame(240, 200);
        // Two frames before the change make sure that triangles cut from the old state exist,
        // which a missed update would then leave behind.
        for (const double angle : {10., 50.})
        {
            turned.GetDiagram3D()->SetRotation(angle, 20., .5);
            ASSERT_TRUE(charttest::DrawInto(turned, frame, CZUVIGraphicsManager::kGDI, 0x000000));
        }
        change.apply(turned, *pTurned);
        // As the owner of a changed chart does.
        turned.SetDirty(TRUE, FALSE);
        turned.GetDiagram3D()->SetRotation(30., 20., .5);
        ASSERT_TRUE(charttest::DrawInto(turned, frame, CZUVIGraphicsManager::kGDI, 0x000000));

        CMeasuredChart fresh;
        CZUVIChartSurfaceSeries* pFresh = prepare(fresh);
        // Here the change comes before the first frame, so these triangles cannot hold anything
        // cut from the earlier state.
        change.apply(fresh, *pFresh);
        fresh.GetDiagram3D()->SetRotation(30., 20., .5);
        // The DIB is reused, because the comparison is between the triangles and not the pictures.
        ASSERT_TRUE(charttest::DrawInto(fresh, frame, CZUVIGraphicsManager::kGDI, 0x000000));
        const std::vector<ZUVISurfaceTriangle>& expected = pFresh->GetTriangles();
        const std::vector<ZUVISurfaceTriangle>& cut = pTurned->GetTriangles();
        // The sizes are asserted before indexing. A stale row length would show here first, as a
        // different number of triangles.
        ASSERT_EQ(expected.size(), cut.size());
        for (size_t t = 0; t < expected.size(); ++t)
        {
            ASSERT_EQ(expected[t].bands.size(), cut[t].bands.size()) << t;
            for (size_t b = 0; b < expected[t].bands.size(); ++b)
            {
                EXPECT_EQ(expected[t].bands[b].level, cut[t].bands[b].level) << t;
                // Compared without a tolerance: both charts cut the same input in the same way, so
                // even a last-digit difference means that one worked from other data.
                EXPECT_EQ(expected[t].bands[b].model, cut[t].bands[b].model) << t;
                EXPECT_EQ(expected[t].bands[b].edges, cut[t].bands[b].edges) << t;
            }
        }
    }
}
