// The chart's description record: what it writes, what it reads, and a chart saved and rebuilt
// through the collector and the constructor.
#include "tests/uilib/chart/ChartTestSupport.h"

#include "uilib/visual/collector/ZUVIVisualCollector.h"
#include "uilib/visual/constructor/ZUVIVisualConstructor.h"
#include "uilib/visual/model/ZUVIVisualInfoChart.h"

#include <memory>

#include <gtest/gtest.h>

namespace
{
using XElementChart = CZUVIVisualInfoChart::XElementChart;

// Gives the record's text as ToTag() writes it, so the tests can search it or read it back.
CString Written(const XElementChart& record)
{
    CString text;
    record.ToTag(text);
    return text;
}

TEST(ChartDescription, DefaultsWriteNothingOfTheirOwn)
{
    XElementChart defaults;
    const CString text = Written(defaults);
    // Find() matches parts of words, so the absence of "COLORS" also rules out blocks such as
    // COLORS_PLOT and COLORS_AXIS.
    for (const LPCTSTR tag : {L"CATEGORY", L"TYPE", L"THEME", L"COLORS", L"VISUAL_THEMES"})
        EXPECT_EQ(-1, text.Find(tag)) << CStringA(tag).GetString();

    XElementChart plotOnly;
    // One colour set must bring out its own block and nothing for its unset neighbours.
    plotOnly.m_Colors.PlotFill.SetColor(CZUVIColor(RGB(1, 2, 3)));
    const CString plot = Written(plotOnly);
    EXPECT_NE(-1, plot.Find(L"<COLORS_PLOT>"));
    EXPECT_EQ(-1, plot.Find(L"FILL_OUTLINE"));
    EXPECT_EQ(-1, plot.Find(L"COLORS_AXIS"));
}

TEST(ChartDescription, ReadingFillsWhatTheTextGives)
{
    XElementChart source;
    source.m_Colors.LegendEntryFill.SetColor(CZUVIColor(RGB(255, 0, 0)));
    source.m_Colors.AxisTitleText.SetColor(CZUVIColor(RGB(0, 255, 0)));
    const CString text = Written(source);
    XElementChart record;
    // The record starts with values of its own, to tell apart what reading resets and what it
    // leaves. The category, absent from the text, goes back to 1, while the legend fill, also
    // absent, survives.
    record.m_nCategory = 8;
    record.m_Colors.LegendFill.SetColor(CZUVIColor(RGB(9, 9, 9)));
    ASSERT_TRUE(record.FromTag(text));
    EXPECT_EQ(1, record.m_nCategory) << "a missing category reads as 1";
    EXPECT_EQ(CZUVIColor(RGB(9, 9, 9)), record.m_Colors.LegendFill.GetColor()) << "kept";
    EXPECT_FALSE(record.m_Colors.LegendEntryFill.IsEmpty());
    EXPECT_FALSE(record.m_Colors.AxisTitleText.IsEmpty());
    EXPECT_TRUE(record.m_Colors.TitleText.IsEmpty()) << "an axis title block is not the chart title's";
}

TEST(ChartDescription, ColourThemesAreBounded)
{
    CString themes;
    // More themes than the limit: reading still succeeds, and the surplus is dropped rather than
    // refused.
    for (int i = 0; i < 300; ++i)
        themes += L"<VISUAL_THEME></VISUAL_THEME>";
    XElementChart record;
    ASSERT_TRUE(record.FromTag(L"<VISUAL_THEMES>" + themes + L"</VISUAL_THEMES>"));
    EXPECT_EQ(CZUVIVisualInfo::MaxColorThemes, record.GetColorThemeCount());
}

TEST(ChartDescription, ChartRoundTripsThroughCollectorAndConstructor)
{
    CZUVIVisualContainer container;
    auto* pChart = new CZUVIChartVisualObject;
    pChart->SetRect(CZUVIRect(10., 20., 310., 220.));
    pChart->SetChartType(8, 2, FALSE);
    pChart->SetChartTheme(7);
    // Set after the theme, so the colour is a change on top of theme 7 and has to be carried
    // separately from the theme's number.
    pChart->GetThemeSet().GetColors().PlotOutline.SetColor(CZUVIColor(RGB(4, 5, 6)));
    pChart->SetColorThemeCount(2);
    // Only the second colour theme gets a colour. The empty first one must still keep its place,
    // or this colour would come back at index 0.
    pChart->GetColorThemeAt(1).AxisLine.SetColor(CZUVIColor(RGB(7, 8, 9)));
    container.Add(pChart);

    CZUVIVisualInfo info;
    CZUVIVisualCollector(info).Collect(container);
    CString text;
    info.ToTag(text);
    // Rebuilding from a record read out of the text, not from info itself, proves that the text
    // carries everything checked below.
    CZUVIVisualInfo reread;
    ASSERT_TRUE(reread.FromTag(text));
    CZUVIVisualContainer rebuilt;
    ASSERT_TRUE(CZUVIVisualConstructor(reread).Build(rebuilt));
    ASSERT_EQ(1, rebuilt.GetCount());
    auto* pCopy = DYNAMIC_DOWNCAST(CZUVIChartVisualObject, rebuilt.GetAt(0));
    ASSERT_NE(nullptr, pCopy);
    EXPECT_EQ(8, pCopy->GetCategory());
    EXPECT_EQ(2, pCopy->GetChartType());
    EXPECT_EQ(7, pCopy->GetThemeSet().GetThemeId());
    // ChartFill was not set by hand, so an equal colour here comes from restoring the theme.
    EXPECT_EQ(pChart->GetThemeSet().GetColors().ChartFill.GetColor(),
              pCopy->GetThemeSet().GetColors().ChartFill.GetColor());
    EXPECT_EQ(CZUVIColor(RGB(4, 5, 6)), pCopy->GetThemeSet().GetColors().PlotOutline.GetColor());
    ASSERT_EQ(2, pCopy->GetColorThemeCount());
    EXPECT_EQ(CZUVIColor(RGB(7, 8, 9)), pCopy->GetColorThemeAt(1).AxisLine.GetColor());
    EXPECT_TRUE(pCopy->GetColorThemeAt(0).IsEmpty());
}
}  // namespace
