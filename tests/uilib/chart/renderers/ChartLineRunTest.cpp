// A line's segments that the chart's own painter gathers and hands to the GDI+ manager at once
// look as the segments drawn one by one: the same chart is drawn with the library's painter and
// with one that draws every segment by itself with the point's brush, width and style, on a
// 32-bit surface and a 24-bit one (Wine's GDI+ strokes each its own way). The painter is still
// called for every segment, while the manager is called once for a run of one look.
#include "tests/uilib/chart/ChartTestSupport.h"

#include "tests/uilib/drawing/TestDib.h"
#include "uilib/graphics/managers/ZUVIGraphicsManagerGdiPlus.h"
#include "uilib/graphics/resources/ZUVIStrokeStyle.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace
{
using charttest::CMeasuredChart;

constexpr int kRunWidth = 420;
constexpr int kRunHeight = 260;
constexpr int kRunPoints = 90;
const CZUVIColor kInk(RGB(30, 90, 170));
const CZUVIColor kOtherInk(RGB(200, 40, 30));

// Every segment drawn on its own in its point's outline, as the library's painter drew them.
class COneByOneChart : public CMeasuredChart
{
public:
    void OnDrawSeriesLine(CZUVIGraphicsManager* pGM, const CZUVIPoint& from, const CZUVIPoint& to,
                          CZUVIChartSeries* pSeries, int index) override
    {
        const ZUVIChartFormatLine& line = std::as_const(*pSeries).GetDataPointFormat(index)->m_element.m_outline;
        CZUVIBrush brush = line.m_brLine;
        pGM->DrawLine(from, to, brush, line.GetScaledWidth(), &line.m_strokeStyle);
    }
};

struct RunCase
{
    const char* name;
    double width;
    int dashStyle;
    int cap;
    int join;
    int curveType;
    // Points left empty, the line's gaps.
    bool gaps;
    // Every point in a colour of its own, alternating.
    bool colourPerPoint;
};

// A zig-zag of steep and gentle segments, in the case's look.
void BuildLine(CZUVIChartVisualObject& chart, const RunCase& look)
{
    charttest::ShowPlotOnly(chart, CZUVIRect(0., 0., kRunWidth, kRunHeight));
    CZUVIChartSeries* pSeries = chart.CreateSeries(1, 1);
    chart.AddSeries(pSeries);
    pSeries->SetCurveType(look.curveType);
    for (int i = 0; i < kRunPoints; ++i)
    {
        if (look.gaps && i % 17 == 5)
            pSeries->AddEmptyDataPoint();
        else
            pSeries->AddDataPoint(double(i * 37 % 100) + (i % 3) * .37);
    }
    ZUVIChartFormatLine& line = pSeries->m_format.m_element.m_outline;
    line.m_brLine = CZUVIBrush(kInk);
    line.m_dblWidth = look.width;
    line.m_strokeStyle = CZUVIStrokeStyle(look.cap, look.cap, look.cap, look.join, 10.f, look.dashStyle);
    for (int i = 0; look.colourPerPoint && i < kRunPoints; ++i)
        pSeries->GetDataPointFormat(i, TRUE)->m_element.m_outline.m_brLine = CZUVIBrush(i % 2 == 0 ? kInk : kOtherInk);
}

// The picture of the line on GDI+, drawn by the library's painter or segment by segment.
void DrawChartLine(const RunCase& look, bool oneByOne, TestDib& dib)
{
    CMeasuredChart gathered;
    COneByOneChart single;
    CZUVIChartVisualObject& chart = oneByOne ? single : gathered;
    BuildLine(chart, look);
    ASSERT_TRUE(charttest::DrawInto(chart, dib, CZUVIGraphicsManager::kGdiPlus, 0xFFFFFF));
}

// A GDI+ manager that counts the separate lines it is handed at once.
class CRunCountingGdiPlus : public CZUVIGraphicsManagerGdiPlus
{
public:
    void DrawLineSegments(const std::vector<CZUVIPoint>& ends, CZUVIBrush& brush, double width,
                          const CZUVIStrokeStyle* pStyle) override
    {
        runs.push_back(int(ends.size() / 2));
        CZUVIGraphicsManagerGdiPlus::DrawLineSegments(ends, brush, width, pStyle);
    }
    std::vector<int> runs;
};

// Counts the painter's calls and lets the library's body draw, or draws nothing itself.
class CCountingChart : public CMeasuredChart
{
public:
    explicit CCountingChart(bool libraryBody) : m_bLibraryBody(libraryBody) {}
    void OnDrawSeriesLine(CZUVIGraphicsManager* pGM, const CZUVIPoint& from, const CZUVIPoint& to,
                          CZUVIChartSeries* pSeries, int index) override
    {
        ++calls;
        if (m_bLibraryBody)
            CMeasuredChart::OnDrawSeriesLine(pGM, from, to, pSeries, index);
    }
    int calls = 0;

private:
    const bool m_bLibraryBody;
};
}  // namespace

TEST(ChartLineRun, GatheredSegmentsOnGdiPlusAreTheSegmentsDrawnOneByOne)
{
    // Caps and joins: 0 flat, 1 square, 2 round; a join of 0 is a miter.
    const RunCase cases[] = {
        {"width 1", 1., 0, 0, 0, 1, false, false},
        {"width 3", 3., 0, 0, 0, 1, false, false},
        // The chart's own look; wider than a pixel it is drawn one by one, as round ends with other
        // joins are: joins a level off, and through GDI the round ends of one path cancel where
        // they overlap.
        {"width 1, round caps and joins", 1., 0, 2, 2, 1, false, false},
        {"width 3, round caps and joins", 3., 0, 2, 2, 1, false, false},
        {"width 3, round caps", 3., 0, 2, 0, 1, false, false},
        {"width 6, square caps", 6., 0, 1, 0, 1, false, false},
        {"dashed, width 2", 2., 1, 0, 0, 1, false, false},
        {"dash-dot, width 5", 5., 3, 0, 0, 1, false, false},
        {"dashed, round caps and joins", 1., 1, 2, 2, 1, false, false},
        {"gaps", 1., 0, 2, 2, 1, true, false},
        {"colour per point", 1., 0, 2, 2, 1, false, true},
        {"steps", 1., 0, 2, 2, 4, true, false},
        {"steps, width 3, flat", 3., 0, 0, 0, 4, true, false},
    };
    for (const int bits : {32, 24})
        for (const RunCase& look : cases)
        {
            SCOPED_TRACE(testing::Message() << look.name << ", " << bits << " bits");
            TestDib gathered(kRunWidth, kRunHeight, bits);
            TestDib single(kRunWidth, kRunHeight, bits);
            TestDib paper(kRunWidth, kRunHeight, bits);
            paper.Fill(0xFFFFFF);
            DrawChartLine(look, false, gathered);
            DrawChartLine(look, true, single);
            EXPECT_EQ(charttest::DifferentPixels(gathered, single, 0), 0);
            EXPECT_GT(charttest::DifferentPixels(gathered, paper, 0), 500) << "the line is drawn";
        }
}

TEST(ChartLineRun, ThePainterIsCalledForEverySegmentAndGdiPlusOnceForARunOfOneLook)
{
    struct Expected
    {
        const char* name;
        bool libraryBody;
        bool colourPerPoint;
        std::vector<int> runs;
    };
    const Expected cases[] = {
        {"the library's painter", true, false, {kRunPoints - 1}},
        // Each segment alone goes through DrawLine, as before.
        {"a colour per point", true, true, {}},
        {"a painter of its own", false, false, {}},
    };
    for (const Expected& expected : cases)
    {
        SCOPED_TRACE(expected.name);
        CCountingChart chart(expected.libraryBody);
        BuildLine(chart, RunCase{"", 1., 0, 2, 2, 1, false, expected.colourPerPoint});
        TestDib dib(kRunWidth, kRunHeight);
        CRunCountingGdiPlus manager;
        ASSERT_TRUE(charttest::DrawInto(chart, dib, manager, 0xFFFFFF));
        EXPECT_EQ(chart.calls, kRunPoints - 1);
        EXPECT_EQ(manager.runs, expected.runs);
    }
}
