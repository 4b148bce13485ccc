// Scale breaks: segments found from clusters of the data or given as breaks, values mapped through
// them both ways, the break's band drawn, hit and explained.

#include "tests/uilib/chart/ChartTestSupport.h"

#include "tests/uilib/drawing/TestDib.h"
#include "uilib/graphics/managers/ZUVIGraphicsManager.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

using namespace charttest;

namespace
{
// Keeps the rects of the labels drawn for the primary vertical axis.
class CBreakLabelsChart : public CMeasuredChart
{
public:
    void OnDrawAxisLabel(CZUVIGraphicsManager* pGM, double value, const CString& text, CZUVIChartAxis* pAxis,
                         const CZUVIRect& rectLabel, const CZUVIRect& rectLabels, const CZUVIRect& rectPlot) override
    {
        // Axis 0 is the axis the fixture breaks. Without this test, labels of other axes would
        // enter the list and the overlap check on neighbouring entries would compare unrelated
        // rects.
        if (pAxis->GetAxisId() == 0)
            m_labels.push_back(rectLabel);
        CMeasuredChart::OnDrawAxisLabel(pGM, value, text, pAxis, rectLabel, rectLabels, rectPlot);
    }

    // Filled in drawing order and not cleared between draws, so a test that draws twice would find
    // both sets here.
    std::vector<CZUVIRect> m_labels;
};

// Shared setup: a 400 x 400 plot whose primary vertical axis has scale breaks on and scrolling
// off. Each test adds data, lays out, updates the breaks and lays out again before it reads screen
// positions.
struct BrokenAxisChart : testing::Test
{
    BrokenAxisChart()
    {
        ShowPlotOnly(chart, CZUVIRect(0., 0., 400., 400.));
        Y().m_bScaleBreaks = TRUE;
        Y().m_bScrollEnabled = FALSE;
    }
    CZUVIChartAxis& Y() { return *chart.GetChartAxis(0); }
    // The index is not checked, so a test first asserts the segment count or HasScaleBreaks().
    const CZUVIChartAxisSegment& Segment(int index) { return Y().GetSegments()[index]; }
    void LayOut() { chart.RecalcLayout(pGM.get()); }
    // Breaks found from the data of a line on the primary axes.
    void BreakAutomatically(std::initializer_list<double> values)
    {
        // Layout runs on both sides of the update: the breaks are found on an axis that already
        // has its data and scale, and the new segments are then placed before a test reads their
        // screen positions.
        AddLine(chart, values);
        LayOut();
        Y().UpdateScaleBreaks();
        LayOut();
    }
    // Screen y of a value. The axis starts at the bottom, so y falls as the value grows.
    double Along(double value) { return Y().PointFromValue(value, TRUE); }
    // The reverse of Along(): x is fixed to that of the axis, so only y decides the value.
    double ValueAt(double y) { return Y().ValueFromPoint(CZUVIPoint(Y().GetStartPoint().x, y)); }

    CBreakLabelsChart chart;
    std::unique_ptr<CZUVIGraphicsManager> pGM{CZUVIGraphicsManager::CreateInstance(CZUVIGraphicsManager::kGDI)};
};

// Stops at the first value outside the segment; an empty list gives TRUE.
BOOL SegmentHolds(const CZUVIChartAxisSegment& segment, std::initializer_list<double> values)
{
    for (const double value : values)
    {
        if (!segment.ContainsValue(value))
            return FALSE;
    }
    return TRUE;
}
}  // namespace

TEST_F(BrokenAxisChart, ClustersFarApartGetSegmentsOfTheirOwn)
{
    // Range 509, threshold 127.25: [1, 3] and [500, 510], rounded outward; the scale starts at 0.
    BreakAutomatically({1., 2., 3., 500., 510.});
    ASSERT_EQ(2u, Y().GetSegments().size());
    EXPECT_DOUBLE_EQ(0., Segment(0).GetLowerBound());
    EXPECT_DOUBLE_EQ(0., Y().GetMinDisplayedValue());
    EXPECT_TRUE(SegmentHolds(Segment(0), {1., 2., 3.}));
    // Rounding outward must stay close to the cluster: an upper bound near 500 would mean the
    // empty stretch was not cut out.
    EXPECT_LT(Segment(0).m_dblMaximum, 10.);
    EXPECT_TRUE(SegmentHolds(Segment(1), {500., 510.}));
    EXPECT_GT(Segment(1).m_dblMinimum, 400.);
    EXPECT_DOUBLE_EQ(70., Segment(0).m_dblEndPercent);
    EXPECT_DOUBLE_EQ(70., Segment(1).m_dblStartPercent);
    EXPECT_DOUBLE_EQ(100., Segment(1).m_dblEndPercent);

    ASSERT_TRUE(Y().HasScaleBreaks());
    // The first segment takes 70 % of the axis from its start, the second the rest after the gap.
    const double start = Y().GetStartPoint().y, end = Y().GetEndPoint().y, length = start - end;
    EXPECT_DOUBLE_EQ(start, Segment(0).m_dblScreenStart);
    // Up the screen means a smaller y, hence the subtraction. On an axis from y = 400 to y = 0 the
    // first segment would end at 120 and the second run from 112 to 0, so the gap of 8 comes out
    // of the second segment's share.
    EXPECT_DOUBLE_EQ(start - .7 * length, Segment(0).m_dblScreenEnd);
    EXPECT_DOUBLE_EQ(Segment(0).m_dblScreenEnd - 8., Segment(1).m_dblScreenStart);
    EXPECT_DOUBLE_EQ(end, Segment(1).m_dblScreenEnd);
}

TEST_F(BrokenAxisChart, ValuesMapThroughTheirSegmentBothWays)
{
    BreakAutomatically({1., 2., 3., 500., 510.});
    ASSERT_TRUE(Y().HasScaleBreaks());
    for (const double value : {0., 1., 2.5, 3., 500., 505., 510.})
    {
        // 100 is just a divider: it lies in the empty stretch between the clusters, so any value
        // between them would do.
        const int index = value < 100. ? 0 : 1;
        const CZUVIChartAxisSegment& segment = Segment(index);
        const double y = Along(value);
        EXPECT_LE(y, segment.m_dblScreenStart) << value;
        EXPECT_GE(y, segment.m_dblScreenEnd) << value;
        // Inside a segment the mapping is linear between its bounds: a value halfway between them
        // has a share of .5 and lands in the middle of the segment's screen span.
        const double share = (value - segment.GetLowerBound()) / (segment.GetUpperBound() - segment.GetLowerBound());
        EXPECT_NEAR(segment.m_dblScreenStart - share * (segment.m_dblScreenStart - segment.m_dblScreenEnd), y, 1e-9)
            << value;
        EXPECT_NEAR(value, ValueAt(y), 1e-9) << value;
    }
    // Points of the gap belong to no segment.
    EXPECT_DOUBLE_EQ(0., ValueAt(Segment(0).m_dblScreenEnd - 4.));
    // The line's points follow: 3 low on the axis, 500 high.
    EXPECT_GT(Along(3.), Y().GetStartPoint().y - .7 * (Y().GetStartPoint().y - Y().GetEndPoint().y));
    EXPECT_LT(Along(500.), Segment(1).m_dblScreenStart);
}

TEST_F(BrokenAxisChart, ClustersBeyondTheBreakLimitMerge)
{
    // One row per merge direction; a segment of -1 picks the last one, whatever the count.
    struct Case
    {
        std::vector<double> values;
        BOOL mergeIntoLast;
        int segment;
        // The list refers to an array that lives as long as the cases array; a copy of a Case must
        // not outlive it.
        std::initializer_list<double> together;
    };
    // Four clusters for at most two breaks: the last (or the first) absorbs its neighbour.
    const Case cases[] = {
        {{10., 340., 670., 1000.}, TRUE, -1, {670., 1000.}},
        {{10., 340., 670., 1000.}, FALSE, 0, {10., 340.}},
    };
    for (const Case& test : cases)
    {
        // A new chart for each case, so that the series and segments of one do not reach the next.
        CMeasuredChart other;
        ShowPlotOnly(other, CZUVIRect(0., 0., 400., 400.));
        CZUVIChartAxis& y = *other.GetChartAxis(0);
        y.m_bScaleBreaks = TRUE;
        y.m_bScrollEnabled = FALSE;
        y.m_scaleBreakOptions.m_bMergeIntoLast = test.mergeIntoLast;
        CZUVIChartSeries* pLine = AddLine(other, {});
        for (const double value : test.values)
            pLine->AddDataPoint(value);
        other.RecalcLayout(pGM.get());
        // No second layout is needed, as only the values held by the segments are checked, not
        // their screen positions.
        y.UpdateScaleBreaks();
        const std::vector<CZUVIChartAxisSegment>& segments = y.GetSegments();
        ASSERT_GE(segments.size(), 2u);
        EXPECT_LE(segments.size(), 3u);
        const CZUVIChartAxisSegment& merged = test.segment < 0 ? segments.back() : segments[test.segment];
        EXPECT_TRUE(SegmentHolds(merged, test.together)) << test.mergeIntoLast;
    }
    // Three clusters far apart keep their three segments.
    BreakAutomatically({10., 50., 100.});
    ASSERT_EQ(3u, Y().GetSegments().size());
    EXPECT_TRUE(SegmentHolds(Segment(0), {10.}));
    EXPECT_TRUE(SegmentHolds(Segment(1), {50.}));
    EXPECT_TRUE(SegmentHolds(Segment(2), {100.}));
    EXPECT_DOUBLE_EQ(85., Segment(1).m_dblEndPercent);
}

TEST_F(BrokenAxisChart, GivenBreaksCutTheAxisInOrder)
{
    Y().m_scaleBreakOptions.m_bAutomatic = FALSE;
    // The second break at the same position moves to its share of what is left: 80 %.
    Y().m_arScaleBreaks = {CZUVIChartAxisScaleBreak(20., 40., 60.), CZUVIChartAxisScaleBreak(60., 80., 60.)};
    AddLine(chart, {5., 10., 45., 50., 85., 95.});
    LayOut();
    Y().UpdateScaleBreaks();
    LayOut();
    ASSERT_EQ(3u, Y().GetSegments().size());
    // The update writes the corrected position back into the break. Two segments share the 40 %
    // left after 60, so the second break moves to 60 + 40 / 2 = 80.
    EXPECT_DOUBLE_EQ(80., Y().m_arScaleBreaks[1].m_dblPosition);
    // From the data minimum to each break's from value, then from its to value on.
    const double values[][4] = {{5., 20., 0., 60.}, {40., 60., 60., 80.}, {80., 95., 80., 100.}};
    // Each row gives minimum, maximum, start percent and end percent of one segment.
    for (int k = 0; k < 3; ++k)
    {
        EXPECT_DOUBLE_EQ(values[k][0], Segment(k).m_dblMinimum) << k;
        EXPECT_DOUBLE_EQ(values[k][1], Segment(k).m_dblMaximum) << k;
        EXPECT_DOUBLE_EQ(values[k][2], Segment(k).m_dblStartPercent) << k;
        EXPECT_DOUBLE_EQ(values[k][3], Segment(k).m_dblEndPercent) << k;
    }
    EXPECT_EQ(0, Segment(2).m_nGap) << "nothing follows the last segment";
    ASSERT_TRUE(Y().HasScaleBreaks());
    for (const double value : {5., 20., 45., 60., 85.})
        EXPECT_NEAR(value, ValueAt(Along(value)), 1e-9) << value;
    // A value inside a break sits on the edge of the segment it is nearer to.
    EXPECT_DOUBLE_EQ(Segment(0).m_dblScreenEnd, Along(25.));
    // 35 is 5 away from 40 but 15 from 20, so it takes the start of the second segment; 25 is
    // nearer to 20 and takes the end of the first.
    EXPECT_DOUBLE_EQ(Segment(1).m_dblScreenStart, Along(35.));
}

TEST_F(BrokenAxisChart, ASegmentPastTheScaleEndsTheListAndTheOneBeforeStretches)
{
    Y().m_scaleBreakOptions.m_bAutomatic = FALSE;
    // The data ends at 100, so a segment that begins at 1000 has nothing to show on this scale.
    Y().m_arScaleBreaks = {CZUVIChartAxisScaleBreak(50., 1000., 50.)};
    AddLine(chart, {0., 40., 100.});
    LayOut();
    Y().UpdateScaleBreaks();
    LayOut();
    // The invalid segment stays in the list, so the size alone does not tell whether the axis is
    // broken.
    ASSERT_EQ(2u, Y().GetSegments().size());
    EXPECT_TRUE(Segment(0).m_bValid);
    EXPECT_FALSE(Segment(1).m_bValid);
    EXPECT_DOUBLE_EQ(Y().GetEndPoint().y, Segment(0).m_dblScreenEnd);
    EXPECT_FALSE(Y().HasScaleBreaks()) << "one valid segment is no break";
    // The plain scale maps again, and the scroll bar may be asked for.
    EXPECT_NEAR(Y().GetStartPoint().y, Along(Y().GetMinDisplayedValue()), 1e-9);
    EXPECT_NEAR(Y().GetEndPoint().y, Along(Y().GetMaxDisplayedValue()), 1e-9);
}

TEST_F(BrokenAxisChart, BreakBandIsFilledHitAndExplained)
{
    Y().m_scaleBreakOptions.m_nStyle = 3;
    // Fill and outline differ in colour, so a red pixel can only come from the inside of the band.
    Y().m_scaleBreakOptions.m_fill.m_brFill = CZUVIBrush(CZUVIColor(RGB(255, 0, 0)));
    Y().m_scaleBreakOptions.m_fill.m_outline.m_brLine = CZUVIBrush(CZUVIColor(RGB(0, 0, 255)));
    BreakAutomatically({1., 2., 3., 500., 510.});
    ASSERT_TRUE(Y().HasScaleBreaks());
    const CZUVIRect bounds = Y().GetBoundingRect();
    ASSERT_GT(bounds.Width(), 2.);
    // The band fills the gap: its top is where the upper segment starts, its bottom where the
    // lower one ends.
    const double bandTop = Segment(1).m_dblScreenStart, bandBottom = Segment(0).m_dblScreenEnd;
    const CZUVIPoint middle((bounds.left + bounds.right) / 2., (bandTop + bandBottom) / 2.);

    TestDib dib(400, 400);
    ASSERT_TRUE(charttest::DrawInto(chart, dib, *pGM, 0x000000));
    EXPECT_EQ(0xFF0000u, dib.Pixel(int(middle.x), int(middle.y)) & 0xFFFFFF) << "the band";
    EXPECT_NE(0xFF0000u, dib.Pixel(int(bounds.right + 30.), int(middle.y)) & 0xFFFFFF) << "the plot beside it";
    EXPECT_NE(0xFF0000u, dib.Pixel(int(middle.x), int(bandBottom + 6.)) & 0xFFFFFF) << "the axis below it";
    // Labels of both segments, none covering another at the break.
    ASSERT_GE(chart.m_labels.size(), 4u);
    for (size_t i = 1; i < chart.m_labels.size(); ++i)
    {
        const CZUVIRect& a = chart.m_labels[i - 1];
        const CZUVIRect& b = chart.m_labels[i];
        // Two spans overlap when each begins above the other's end. The strict comparison lets
        // labels touch.
        EXPECT_FALSE(a.top < b.bottom && b.top < a.bottom) << i;
    }
    EXPECT_TRUE(std::any_of(chart.m_labels.begin(), chart.m_labels.end(),
                            [&](const CZUVIRect& label) { return label.bottom < bandTop; }))
        << "labels above the break";
    // The values on either side of the mark get no grid line; the others do.
    const std::vector<CZUVIRect>& grid = Y().GetGridRects(TRUE);
    EXPECT_GE(grid.size(), 4u);
    for (const CZUVIRect& line : grid)
    {
        const double y = (line.top + line.bottom) / 2.;
        EXPECT_GT(std::abs(y - bandBottom), 1.) << y;
        EXPECT_GT(std::abs(y - bandTop), 1.) << y;
    }

    ZUVIChartHitInfo hit;
    ASSERT_TRUE(Y().HitTest(middle, hit, ZUVIChartHitInfo::HitScaleBreak));
    EXPECT_EQ(UINT(ZUVIChartHitInfo::HitScaleBreak), hit.m_nHitType);
    EXPECT_DOUBLE_EQ(Segment(0).GetUpperBound(), hit.m_dblBreakFrom);
    EXPECT_DOUBLE_EQ(Segment(1).GetLowerBound(), hit.m_dblBreakTo);
    // A fresh object, so that the type left by the first hit cannot be mistaken for this result.
    ZUVIChartHitInfo below;
    Y().HitTest(CZUVIPoint(middle.x, bandBottom + 6.), below, ZUVIChartHitInfo::HitScaleBreak);
    EXPECT_NE(UINT(ZUVIChartHitInfo::HitScaleBreak), below.m_nHitType);

    CString text, description, from, to;
    ASSERT_TRUE(chart.OnGetToolTip(middle, text, description));
    // The expected text goes through the axis's own label formatting, so the check does not depend
    // on the number format.
    Y().GetDisplayedLabel(hit.m_dblBreakFrom, from);
    Y().GetDisplayedLabel(hit.m_dblBreakTo, to);
    EXPECT_EQ(CString(_T("Axis Scale Break")), text);
    EXPECT_EQ(from + _T(" - ") + to, description);

    Y().SetShowScrollBar(TRUE);
    EXPECT_FALSE(Y().IsScrollEnabled()) << "a broken axis keeps its scroll bar off";
}
