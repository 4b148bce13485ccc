// The chart object: its series and axes, colour themes, element brushes and layout rectangles.
#include "ChartTestSupport.h"

#include "uilib/graphics/ZUVIGraphicsManager.h"

#include <memory>

#include <gtest/gtest.h>

namespace
{
using charttest::AddLine;
using charttest::CMeasuredChart;

// Checks the chart object from its lists of series, axes and themes to the rectangles its layout
// produces. The first tests each build a chart of their own and work on ids, counts and brushes
// without any layout. The layout tests share LaidOutChart: they change the prepared chart, call
// Layout, which hands a GDI manager to RecalcLayout, and then read the rectangles. A chart already
// laid out is marked dirty before the next Layout. The last test needs no chart and reads strings
// and cursors from the running module.
TEST(ChartObject, SeriesEntriesAndTheColourCounter)
{
    CMeasuredChart chart;
    CZUVIChartSeries* pFirst = chart.GetSeries(0);
    ASSERT_NE(nullptr, pFirst) << "the first series is made on demand";
    EXPECT_EQ(1, pFirst->GetCategory());
    EXPECT_EQ(nullptr, chart.GetSeries(1));
    EXPECT_EQ(nullptr, chart.GetSeries(-1));

    AddLine(chart, {1.});
    AddLine(chart, {2.});
    // With FALSE the entry stays in the list as an empty place: the count with TRUE is still 3,
    // the plain count 2.
    chart.RemoveSeries(1, FALSE);
    EXPECT_EQ(3, chart.GetSeriesCount(TRUE));
    EXPECT_EQ(2, chart.GetSeriesCount());
    auto* pRefill = new CZUVIChartSeries(&chart, 1);
    EXPECT_EQ(1, chart.AddSeries(pRefill)) << "the empty entry is filled first";
    // Three series came before this one, so it gets colour index 3 although it fills entry 1: the
    // colour follows the order of adding, not the position.
    EXPECT_EQ(3, pRefill->GetColorIndex());
    EXPECT_EQ(2, chart.FindSeries(chart.GetSeries(2)));

    // Index -1 removes all series and their entries, so even the count with TRUE drops to 0.
    chart.RemoveSeries(-1);
    EXPECT_EQ(0, chart.GetSeriesCount(TRUE));
    EXPECT_EQ(0, AddLine(chart, {1.})->GetColorIndex()) << "the colour counter restarts";
    EXPECT_EQ(-1, chart.AddSeries(nullptr));
}

TEST(ChartObject, AxisIds)
{
    CMeasuredChart chart;
    EXPECT_EQ(nullptr, chart.GetChartAxis(-1));
    EXPECT_EQ(chart.GetChartAxis(2), chart.GetPrimaryAxis(TRUE));
    EXPECT_EQ(chart.GetChartAxis(0), chart.GetPrimaryAxis(FALSE));
    EXPECT_EQ(chart.GetChartAxis(3), chart.GetSecondaryAxis(TRUE));
    // An axis made without an id gets the first one above 10.
    EXPECT_EQ(11, chart.AddAxis(new CZUVIChartAxisY));
    auto* pFifteen = new CZUVIChartAxisY(15, CZUVIChartAxis::PositionLeft, &chart);
    // Taking id 15 directly leaves 12 to 14 empty, which is why the next axis gets 12 and the free
    // id after it is 13.
    EXPECT_EQ(15, chart.AddAxis(pFifteen));
    EXPECT_EQ(12, chart.AddAxis(new CZUVIChartAxisY)) << "an empty entry above 10 is reused first";
    EXPECT_EQ(13, chart.GetFreeAxisId());
    auto* pTaken = new CZUVIChartAxisY(15, CZUVIChartAxis::PositionLeft, &chart);
    EXPECT_EQ(-1, chart.AddAxis(pTaken)) << "a taken id";
    // A refused axis still belongs to the caller, so the test deletes it.
    delete pTaken;
    auto* pFar = new CZUVIChartAxisY(CZUVIChartVisualObject::MaxAxisId + 1, CZUVIChartAxis::PositionLeft, &chart);
    EXPECT_EQ(-1, chart.AddAxis(pFar)) << "ids are bounded";
    delete pFar;
    EXPECT_EQ(-1, chart.AddAxis(nullptr));
}

TEST(ChartObject, ColourThemeListIsBounded)
{
    CMeasuredChart chart;
    chart.SetColorThemeCount(3);
    // With three themes, 2 is the last index. Removing theme 0 shifts the current one down to 1,
    // and index 5 is then outside the two that remain.
    ASSERT_TRUE(chart.SetColorTheme(2));
    EXPECT_FALSE(chart.RemoveColorTheme(2)) << "the current theme stays";
    EXPECT_TRUE(chart.RemoveColorTheme(0));
    EXPECT_EQ(1, chart.GetColorTheme()) << "the current index follows";
    EXPECT_FALSE(chart.RemoveColorTheme(5));
    chart.SetColorThemeCount(100000);
    EXPECT_EQ(CZUVIChartVisualObject::MaxColorThemes, chart.GetColorThemeCount());
    // The list was just filled to its limit, so nothing more can be added.
    EXPECT_EQ(-1, chart.AddColorTheme(0));
}

TEST(ChartObject, ElementBrushesFallBackToTheThemeByKind)
{
    CMeasuredChart chart;
    ZUVIChartFormatArea format;
    CZUVIBrush* pFill = nullptr;
    CZUVIBrush* pLine = nullptr;
    // The new format has no brushes of its own yet, so for kind 1 both come from the theme's plot
    // colours.
    ASSERT_TRUE(chart.GetElementBrushes(format, 1, pFill, pLine));
    EXPECT_EQ(&chart.GetThemeSet().GetColors().PlotFill, pFill);
    EXPECT_EQ(&chart.GetThemeSet().GetColors().PlotOutline, pLine);
    ASSERT_TRUE(chart.GetElementBrushes(format, 7, pFill, pLine));
    EXPECT_EQ(&format.m_brFill, pFill) << "kind 7 keeps the format's own brushes";
    format.m_brFill.SetColor(CZUVIColor(RGB(1, 2, 3)));
    // Fill and outline fall back separately: the fill set above is used, while the unset line
    // still comes from the theme's legend colours.
    ASSERT_TRUE(chart.GetElementBrushes(format, 3, pFill, pLine));
    EXPECT_EQ(&format.m_brFill, pFill);
    EXPECT_EQ(&chart.GetThemeSet().GetColors().LegendOutline, pLine);
    EXPECT_FALSE(chart.GetElementBrushes(format, 8, pFill, pLine));
    // COLORREF(-1) is the answer for kind 4, while kind 1 answers with the plot fill of the theme.
    EXPECT_EQ(COLORREF(-1), chart.GetColorAtPoint(CZUVIPoint(), 4));
    EXPECT_EQ(COLORREF(chart.GetThemeSet().GetColors().PlotFill.GetColor()), chart.GetColorAtPoint(CZUVIPoint(), 1));
}

// A 600 x 400 chart with one named series; texts measure 6 per character and 12 high.
struct LaidOutChart : testing::Test
{
    LaidOutChart()
    {
        chart.SetRect(CZUVIRect(0., 0., 600., 400.));
        chart.m_strTitle = _T("Sales");
        // The largest value, 87, leads to a Y axis shown from 0 to 100.
        AddLine(chart, {3., 87., 40.})->SetName(_T("North"));
    }
    void Layout() { chart.RecalcLayout(pGM.get()); }

    // The chart computes text sizes itself, so the manager below can serve for layout without a
    // device context bound to it.
    CMeasuredChart chart;
    std::unique_ptr<CZUVIGraphicsManager> pGM{CZUVIGraphicsManager::CreateInstance(CZUVIGraphicsManager::kGDI)};
};

TEST_F(LaidOutChart, TitleLegendAndPlotRectangles)
{
    Layout();
    EXPECT_FALSE(chart.IsDirty());
    // Title: 5 characters plus the padding (3, 3) once: 33 x 15, centred 5 below the inner top.
    EXPECT_EQ(CZUVIRect(283.5, 8., 316.5, 23.), chart.GetTitleRect());
    // Legend on the right: "North" 30 x 12 plus twice the padding (10, 10), centred on the plot.
    const CZUVIRect& legend = chart.GetLegendRect();
    // 5 characters x 6 = 30, plus 2 x 10 padding.
    EXPECT_DOUBLE_EQ(50., legend.Width());
    EXPECT_DOUBLE_EQ(32., legend.Height());
    // From the inner right edge at 597 go a gap of 6 and the legend's width of 50, so it starts at
    // 541.
    EXPECT_DOUBLE_EQ(597. - 6. - 50., legend.left);
    const CZUVIRect& plot = chart.GetPlotAreaRect();
    EXPECT_LE(plot.right, legend.left - 6.);
    // The title ends at 23; with 5 below it and a margin of 4 the plot starts at 32 or lower.
    EXPECT_GE(plot.top, 23. + 5. + 4.);
    // The primary axes sit on the diagram's left and bottom edges with their labels between it and
    // the plot area's edges.
    const CZUVIRect& diagram = chart.GetDiagramRect();
    const CZUVIChartAxis& y = *chart.GetChartAxis(0);
    const CZUVIChartAxis& x = *chart.GetChartAxis(2);
    EXPECT_DOUBLE_EQ(diagram.left, y.GetStartPoint().x);
    EXPECT_DOUBLE_EQ(diagram.bottom, x.GetStartPoint().y);
    EXPECT_LT(y.GetLabelsRect().right, diagram.left);
    EXPECT_GE(y.GetLabelsRect().left, 3.) << "inside the chart area's padding";
    EXPECT_GT(x.GetLabelsRect().top, diagram.bottom);
    EXPECT_LE(x.GetLabelsRect().bottom, plot.bottom);
    EXPECT_DOUBLE_EQ(0., y.GetMinDisplayedValue());
    EXPECT_DOUBLE_EQ(100., y.GetMaxDisplayedValue());
}

TEST_F(LaidOutChart, LegendSideTakesNoMargin)
{
    struct Case
    {
        int position;
        // A pointer to a member lets one loop check a different edge for each legend position.
        double CZUVIRect::*edge;
        double expected;
    };
    // Inner rectangle 3..597 x 3..397; margins 8 left and right, 4 at the bottom.
    const Case cases[] = {
        {CZUVIChartVisualObject::LegendBottom, &CZUVIRect::bottom, 397. - 2. * 6. - 32.},
        {CZUVIChartVisualObject::LegendLeft, &CZUVIRect::left, 3. + 2. * 6. + 50.},
        {CZUVIChartVisualObject::LegendNone, &CZUVIRect::right, 597. - 8.},
    };
    for (const Case& test : cases)
    {
        chart.m_nLegendPosition = test.position;
        // The expected edges contain no label sizes, so the labels of both axes are switched off:
        // the legend at the bottom gives 397 - 12 - 32 = 353, the one on the left 3 + 12 + 50 =
        // 65.
        chart.GetChartAxis(0)->m_nLabelPosition = 0;
        chart.GetChartAxis(2)->m_nLabelPosition = 0;
        // The round before left the chart laid out, so it has to be marked dirty for the new
        // legend position to count.
        chart.SetDirty();
        Layout();
        EXPECT_DOUBLE_EQ(test.expected, chart.GetPlotAreaRect().*test.edge) << "legend position " << test.position;
    }
}

TEST_F(LaidOutChart, AxisTitlesStandOutsideTheLabels)
{
    CZUVIChartAxis& y = *chart.GetChartAxis(0);
    CZUVIChartAxis& x = *chart.GetChartAxis(2);
    y.m_bShowTitle = x.m_bShowTitle = TRUE;
    y.m_strTitle = _T("Units");
    x.m_strTitle = _T("Month");
    Layout();
    const CZUVIRect& plot = chart.GetDiagramRect();
    // One pixel of overlap between title and labels is allowed.
    EXPECT_LE(y.GetTitleRect().right, y.GetLabelsRect().left + 1.);
    EXPECT_GE(x.GetTitleRect().top, x.GetLabelsRect().bottom - 1.);
    // Titles are centred on the diagram, not on the whole chart, whose centre differs because of
    // the legend and labels.
    EXPECT_NEAR((plot.left + plot.right) / 2., (x.GetTitleRect().left + x.GetTitleRect().right) / 2., 1e-9);
    EXPECT_NEAR((plot.top + plot.bottom) / 2., (y.GetTitleRect().top + y.GetTitleRect().bottom) / 2., 1e-9);
}

TEST_F(LaidOutChart, NoGraphicsManagerLeavesTheChartDirty)
{
    chart.RecalcLayout(nullptr);
    EXPECT_TRUE(chart.IsDirty());
    EXPECT_TRUE(chart.GetPlotAreaRect().IsRectNull());
}
}  // namespace

namespace
{
TEST(ChartResources, TooltipTextsAndGripCursorsAreCarried)
{
    struct Text
    {
        UINT id;
        LPCWSTR text;
    };
    const Text texts[] = {{17215, L"Axis Name: %s"},
                          {17216, L"X: %s\nY: %s"},
                          {17217, L"Time: %s\nOpen: %.4f\nHigh: %.4f\nLow: %.4f\nClose: %.4f"},
                          {17240, L"Value: %s"},
                          {17241, L"%s: %s\n%s: %s\n%s: %s"},
                          {17242, L"X: %s\nY: %s\nSize: %s"},
                          {17324, L"X: %s\nY: %s\nZ: %s"}};
    for (const Text& text : texts)
    {
        WCHAR buffer[128] = {};
        // LoadStringW returns 0 for a missing id. The handle is that of the running program, so
        // the strings must be linked into the test executable itself.
        ASSERT_GT(::LoadStringW(::GetModuleHandleW(nullptr), text.id, buffer, 128), 0) << text.id;
        EXPECT_STREQ(text.text, buffer);
    }
    // Cursors loaded this way are shared, so nothing has to destroy them.
    for (const UINT id : {30985u, 30986u})
        EXPECT_NE(nullptr, ::LoadCursorW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(id))) << id;
}
}  // namespace
