// Axis drawing: tick marks, grid lines, interlaced stripes, labels (thinned and rotated) and the
// scroll bar's thumb, sampled from a whole chart drawn through GDI; the scale-break painter fills
// its band and nothing outside it.
#include "tests/uilib/chart/ChartTestSupport.h"

#include "tests/uilib/drawing/TestDib.h"
#include "uilib/graphics/managers/ZUVIGraphicsManager.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

namespace
{
// Draws charts into a memory picture through GDI and reads single pixels back, telling the parts
// of an axis apart by colour. The DrawnAxes tests change an axis and call Draw, which lays the
// chart out again and paints it; only then do AxisX, Y and MidX give the places to sample.
// CLabelRecordingChart also keeps the values handed to its drawing hooks, for tests that count
// marks instead of looking at pixels. The scale-break test uses a chart of its own and calls the
// painter directly, without a layout.
constexpr DWORD kWhite = 0xFFFFFF;
constexpr DWORD kGrid = 0x00FF00;
constexpr DWORD kMinorGrid = 0xFFFF00;
constexpr DWORD kAxisLine = 0x0000FF;
constexpr DWORD kStripe = 0x00FFFF;
constexpr DWORD kLabel = 0xFF0000;

// The constants hold red in the high byte, as the picture's pixels do, while RGB() puts red in the
// low one. The parts are therefore passed one by one: 0xFF0000 becomes RGB(255, 0, 0).
CZUVIBrush AxisTestBrush(DWORD rgb)
{
    return CZUVIBrush(CZUVIColor(RGB(rgb >> 16, (rgb >> 8) & 0xFF, rgb & 0xFF)));
}

// Records the labels the axes hand to the chart before drawing them.
class CLabelRecordingChart : public CZUVIChartVisualObject
{
public:
    void OnDrawAxisLabel(CZUVIGraphicsManager* pGM, double value, const CString& text, CZUVIChartAxis* pAxis,
                         const CZUVIRect& rectLabel, const CZUVIRect& rectLabels, const CZUVIRect& rectPlot) override
    {
        // Labels of the horizontal axis arrive here too and would mix with the Y values the tests
        // compare.
        if (pAxis != nullptr && pAxis->IsVertical())
            labels.push_back(value);
        // The base class still does the drawing, so recorded marks also reach the picture.
        CZUVIChartVisualObject::OnDrawAxisLabel(pGM, value, text, pAxis, rectLabel, rectLabels, rectPlot);
    }
    void OnDrawGridLine3D(CZUVIGraphicsManager* pGM, const CZUVIPoint& from, const CZUVIPoint& to,
                          ZUVIChartFormatLine& format, BOOL major, double value) override
    {
        // No axis is looked at here; the tests turn minor marks on for the Y axis alone.
        if (!major)
            minorGrid.push_back(value);
        CZUVIChartVisualObject::OnDrawGridLine3D(pGM, from, to, format, major, value);
    }
    void OnDrawAxisLine3D(CZUVIGraphicsManager* pGM, const CZUVIPoint& from, const CZUVIPoint& to,
                          ZUVIChartFormatLine& format, BOOL major, double value) override
    {
        if (!major)
            minorTicks.push_back(value);
        CZUVIChartVisualObject::OnDrawAxisLine3D(pGM, from, to, format, major, value);
    }
    // Each draw appends to these lists, so a test that draws more than once clears them before the
    // draw it counts.
    std::vector<double> labels, minorGrid, minorTicks;
};

// A white line chart without title or legend, its Y axis from 0 to 10 in steps of 2, in a
// 400 x 300 picture; a series at 4.6 keeps the axes drawn and clear of the sampled places.
struct DrawnAxes : testing::Test
{
    DrawnAxes()
    {
        chart.SetRect(CZUVIRect(0., 0., 400., 300.));
        chart.m_bShowTitle = FALSE;
        chart.m_nLegendPosition = CZUVIChartVisualObject::LegendNone;
        // Chart area, outline and plot are all white, so a pixel of another colour at a sampled
        // place comes from an axis part.
        chart.m_formatChartArea.m_brFill = AxisTestBrush(kWhite);
        chart.m_formatChartArea.m_outline.m_brLine = AxisTestBrush(kWhite);
        chart.m_formatPlotArea.m_brFill = AxisTestBrush(kWhite);
        charttest::AddLine(chart, {4.6, 4.6, 4.6});
        y.SetFixedDisplayRange(0., 10., 2.);
        y.m_formatMajorGrid.m_brLine = AxisTestBrush(kGrid);
        y.m_formatMinorGrid.m_brLine = AxisTestBrush(kMinorGrid);
        y.m_formatAxisLine.m_brLine = AxisTestBrush(kAxisLine);
        y.m_formatLabel.m_brText = AxisTestBrush(kLabel);
        // Vertical grid lines could otherwise run through the pixels sampled at MidX.
        x.m_bMajorGrid = FALSE;
    }
    void Draw()
    {
        // Tests write directly to the axis fields, so the chart is marked dirty here to have every
        // change laid out before painting.
        chart.SetDirty();
        ASSERT_TRUE(charttest::DrawInto(chart, dib, CZUVIGraphicsManager::kGDI, 0));
    }
    // The mask drops the top byte, which the colour constants leave at zero.
    DWORD At(double px, double py) const { return dib.Pixel(int(px), int(py)) & 0xFFFFFF; }
    int AxisX() const { return int(y.GetStartPoint().x); }
    // The result depends on where the last layout put the axis, so it is read again after each
    // Draw.
    int Y(double value) const { return int(y.PointFromValue(value, TRUE)); }
    double MidX() const { return (chart.GetDiagramRect().left + chart.GetDiagramRect().right) / 2.; }

    CLabelRecordingChart chart;
    // These references bind to axes of the chart, which must therefore be declared, and so
    // constructed, before them.
    CZUVIChartAxis& y = *chart.GetChartAxis(0);
    CZUVIChartAxis& x = *chart.GetChartAxis(2);
    // As large as the chart's rectangle, so chart coordinates are pixel coordinates.
    TestDib dib{400, 300};
};

TEST_F(DrawnAxes, TickKindsPointByTheSideOfThePlot)
{
    struct Case
    {
        int kind;
        BOOL xReversed;
        BOOL left, right;
    } const cases[] = {
        {CZUVIChartAxis::TickOutside, FALSE, TRUE, FALSE},
        {CZUVIChartAxis::TickInside, FALSE, FALSE, TRUE},
        {CZUVIChartAxis::TickCross, FALSE, TRUE, TRUE},
        {CZUVIChartAxis::TickNone, FALSE, FALSE, FALSE},
        // The plot lies on the other side of a reversed perpendicular axis.
        {CZUVIChartAxis::TickOutside, TRUE, FALSE, TRUE},
    };
    // The grid line at 6 would pass through the pixel sampled to the right of the axis.
    y.m_bMajorGrid = FALSE;
    for (const Case& test : cases)
    {
        y.m_nMajorTickKind = test.kind;
        x.SetReversed(test.xReversed);
        Draw();
        const int at = Y(6.);
        // A tick 6 pixels long covers the pixel 4 away from the axis line but not the one 8 away,
        // so two distances prove both its side and its length.
        EXPECT_EQ(test.left, At(AxisX() - 4, at) == kAxisLine) << test.kind << " " << test.xReversed;
        EXPECT_EQ(test.right, At(AxisX() + 4, at) == kAxisLine) << test.kind << " " << test.xReversed;
        EXPECT_NE(kAxisLine, At(AxisX() - 8, at)) << "6 pixels long";
        // 5 lies between the major values 4 and 6, so no tick can colour this pixel in place of
        // the line.
        EXPECT_EQ(kAxisLine, At(AxisX(), Y(5.))) << "the axis line";
    }
}

TEST_F(DrawnAxes, MinorTicksAndGridLinesFallBetweenTheMajorOnes)
{
    y.m_nMinorTickKind = CZUVIChartAxis::TickInside;
    y.m_bMinorGrid = TRUE;
    Draw();
    // Five minor intervals: minor ticks at 0.4, 0.8, ... inside, 3 pixels long; none at 0.2.
    EXPECT_EQ(kAxisLine, At(AxisX() + 2, Y(6.4)));
    // 7.6 is the last minor value before 8: 6 + 4 x 0.4.
    EXPECT_EQ(kAxisLine, At(AxisX() + 2, Y(7.6)));
    // 5 pixels in is past the end of a 3 pixel minor tick.
    EXPECT_NE(kAxisLine, At(AxisX() + 5, Y(6.4)));
    EXPECT_NE(kAxisLine, At(AxisX() + 2, Y(6.2)));
    EXPECT_EQ(kMinorGrid, At(MidX(), Y(6.4)));
    EXPECT_EQ(kGrid, At(MidX(), Y(6.))) << "major lines over the minor ones";
    EXPECT_EQ(kWhite, At(MidX(), Y(6.2)));

    // Hit zones: 8 pixels high around each line drawn, kept while the lines are hidden.
    const std::vector<CZUVIRect>& major = y.GetGridRects(TRUE);
    ASSERT_EQ(6u, major.size()) << "0 to 10 by 2";
    EXPECT_EQ(8., major[0].Height());
    // Five major intervals of five parts give 25 steps, and the closing line at 10 makes 26.
    EXPECT_EQ(26u, y.GetGridRects(FALSE).size()) << "minor lines also on the major values";
    y.m_bMajorGrid = FALSE;
    Draw();
    // The rectangles remain although the pixel below shows that the line is no longer painted.
    EXPECT_EQ(6u, y.GetGridRects(TRUE).size());
    EXPECT_NE(kGrid, At(MidX(), Y(6.)));
}

// The minor marks count against the walk's cap with the major steps: about four values per pixel
// of axis length, never above 10000 in all, however many minor parts a tiny unit is split into.
TEST_F(DrawnAxes, MinorMarksStayWithinTheWalkCapInTotal)
{
    y.m_nMinorTickKind = CZUVIChartAxis::TickInside;
    y.m_bMinorGrid = TRUE;
    // The exact counts are intervals x parts + 1: 10 / 2 x 5 + 1 = 26, 10 / 1 x 2 + 1 = 21 and 3 x
    // 2 + 1 = 7. The cases with 0 ask for far more marks than there are pixels.
    struct Case
    {
        double maximum, majorUnit;
        int minorCount;
        size_t expectedLines;  // 0: as many as the cap allows
    };
    // 3 x 0.1 rounds to a little above 0.3: the last value all the same.
    for (const Case& c : {Case{10., 2., 5, 26}, Case{10., 1., 2, 21}, Case{.3, .1, 2, 7}, Case{10., 1e-6, 1000000, 0},
                          Case{10., 2., 1000000, 0}, Case{10., 1e-9, 100, 0}})
    {
        SCOPED_TRACE(testing::Message() << "unit " << c.majorUnit << ", " << c.minorCount << " minor parts");
        y.SetFixedDisplayRange(0., c.maximum, c.majorUnit);
        y.m_nMinorUnitCount = c.minorCount;
        // Both lists are emptied so that they hold the marks of this one draw.
        chart.minorGrid.clear();
        chart.minorTicks.clear();
        Draw();
        const double length = std::abs(y.GetEndPoint().y - y.GetStartPoint().y);
        ASSERT_GT(length, 100.);
        // The chart is 300 pixels high, so the length decides here and not the 10000: an axis of
        // 250 pixels allows 1000 marks.
        const size_t cap = size_t(std::min(4. * length, 10000.));
        if (c.expectedLines != 0)
        {
            EXPECT_EQ(c.expectedLines, chart.minorGrid.size()) << "an ordinary axis draws every minor line";
            EXPECT_EQ(c.expectedLines - 1, chart.minorTicks.size()) << "no minor tick past the last value";
            continue;
        }
        EXPECT_LE(chart.minorGrid.size(), cap);
        EXPECT_LE(chart.minorTicks.size(), cap);
        // A lower bound is needed as well, since drawing nothing would also stay within the cap.
        EXPECT_GT(chart.minorGrid.size(), 10u) << "the minor lines still drawn";
    }
}

TEST_F(DrawnAxes, InterlaceFillsEveryStepthIntervalFromTheFirst)
{
    // Filled intervals are first, first + step and so on while they exist: 1 and 2 give 1 and 3,
    // while 3 and 5 give only 3, because 8 is past the five intervals.
    struct Case
    {
        int first, step;
        std::vector<int> filled;
    } const cases[] = {
        {0, 2, {0, 2, 4}},
        {1, 2, {1, 3}},
        {0, 1, {0, 1, 2, 3, 4}},
        {3, 5, {3}},
    };
    y.m_bInterlace = TRUE;
    y.m_brInterlace = AxisTestBrush(kStripe);
    for (const Case& test : cases)
    {
        y.m_nFirstInterlacedInterval = test.first;
        y.m_nInterlaceStep = test.step;
        Draw();
        for (int interval = 0; interval < 5; ++interval)
        {
            const BOOL filled = std::find(test.filled.begin(), test.filled.end(), interval) != test.filled.end();
            // The sample is taken in the middle of the interval, away from the grid lines:
            // interval 3 is read at value 7.
            EXPECT_EQ(filled ? kStripe : kWhite, At(MidX(), Y(interval * 2. + 1.)))
                << "first " << test.first << " step " << test.step << " interval " << interval;
        }
        EXPECT_EQ(kGrid, At(MidX(), Y(2.))) << "grid lines over the stripes";
        // This is beside interval 0, 20 pixels to the left of the axis.
        EXPECT_NE(kStripe, At(y.GetStartPoint().x - 20., Y(1.))) << "nothing outside the plot";
    }
}

TEST_F(DrawnAxes, CrowdedLabelsAreThinnedUnlessTheAxisHasFewIntervals)
{
    // 300 pixels high with 0.5 steps: labels 16 pixels high (12 and padding) overlap.
    y.SetFixedDisplayRange(0., 10., .5);
    // The chart becomes half as high as the picture. Twenty steps of 0.5 then get less than 7.5
    // pixels each, too little for a line of text.
    chart.SetRect(CZUVIRect(0., 0., 400., 150.));
    Draw();
    const double distance = std::abs(y.GetValueExtent(.5));
    // The test means something only if neighbouring labels really would overlap.
    ASSERT_GT(y.GetLabelSize().cy, distance);
    // The smallest whole number of steps that is longer than a label: 16 pixels over steps of 6
    // give int(2.67) + 1 = 3, so the labels kept are 0, 1.5, 3 and so on.
    const int every = int(y.GetLabelSize().cy / distance) + 1;
    ASSERT_FALSE(chart.labels.empty());
    for (size_t i = 0; i < chart.labels.size(); ++i)
        EXPECT_DOUBLE_EQ(i * every * .5, chart.labels[i]);

    // Thinning needs more intervals than the threshold, or a fixed major unit: three automatic
    // intervals keep every label however tall.
    chart.labels.clear();
    y.ClearFixedRange();
    // The unit of 0.5 set above is still fixed and would keep the thinning on, so the axis goes
    // back to an automatic one.
    y.SetFixedMajorUnit(0., FALSE);
    y.SetFixedDisplayRange(0., 3.);
    // A label 200 pixels high is sure to be taller than a step, so only the small number of
    // intervals can save the labels.
    y.m_sizeFixedLabel = CZUVISize(20., 200.);
    Draw();
    ASSERT_LE(y.GetIntervalCount(), 3);
    ASSERT_GT(y.GetLabelSize().cy, std::abs(y.GetValueExtent(y.GetMajorUnit())));
    // One label for each interval and one for the end of the axis.
    ASSERT_EQ(size_t(y.GetIntervalCount() + 1), chart.labels.size());
    for (size_t i = 0; i < chart.labels.size(); ++i)
        EXPECT_DOUBLE_EQ(i * y.GetMajorUnit(), chart.labels[i]);
}

TEST_F(DrawnAxes, RotatedLabelsStandUpright)
{
    // Six digits make a label much wider than it is high, so turning it clearly swaps the two.
    // Steps of 5 give three labels, the middle one far from its neighbours.
    y.SetFixedDisplayRange(100000., 100010., 5.);
    for (const double angle : {0., 90.})
    {
        y.m_formatLabel.m_textFormat.SetDrawingAngle(angle);
        chart.labels.clear();
        Draw();
        ASSERT_EQ(3u, chart.labels.size());
        // The ink of the middle label, "100005".
        const CZUVIRect labels = y.GetLabelsRect();
        const int middle = Y(100005.);
        // The box starts inside out, with right below left. If no pixel matches it stays so, and
        // the assertion after the loops reports it.
        int left = 400, right = -1, top = 300, bottom = -1;
        // 30 pixels to each side take in the middle label and stay short of the other two, which
        // stand at the ends of the axis.
        for (int py = middle - 30; py <= middle + 30; ++py)
        {
            for (int px = int(labels.left); px < int(labels.right); ++px)
            {
                // Only pixels of exactly the label colour count as ink.
                if (At(px, py) != kLabel)
                    continue;
                left = std::min(left, px), right = std::max(right, px);
                top = std::min(top, py), bottom = std::max(bottom, py);
            }
        }
        ASSERT_GE(right, left) << "no label ink at angle " << angle;
        const int width = right - left + 1, height = bottom - top + 1;
        if (angle == 0.)
            EXPECT_GT(width, 2 * height);
        else
            EXPECT_GT(height, 2 * width);
    }
}

TEST_F(DrawnAxes, ThumbCoversTheDisplayedPartOfTheScrollRange)
{
    // The view from 10 to 20 in a range from 0 to 40 has a quarter of the range below it and half
    // above, so the thumb itself covers a quarter of the axis.
    y.UpdateScrollRange(0., 40., TRUE);
    y.SetFixedDisplayRange(10., 20., 2.);
    y.SetShowScrollBar(TRUE);
    y.m_bThumbGrips = TRUE;
    Draw();
    const CZUVIRect& bar = y.GetScrollBarRect();
    ASSERT_FALSE(bar.IsRectEmpty());
    const double size = std::abs(y.GetAxisSize());
    const CZUVIRect& thumb = y.GetThumbRect();
    // Screen y grows downwards and the axis starts at the bottom, so going up to a larger value
    // subtracts: with an axis of 240 pixels the thumb ends 60 above the start.
    EXPECT_DOUBLE_EQ(y.GetStartPoint().y - size / 4., thumb.bottom) << "a quarter of the range below it";
    EXPECT_DOUBLE_EQ(y.GetEndPoint().y + size / 2., thumb.top) << "half of it above";
    EXPECT_EQ(bar.left, thumb.left);
    EXPECT_EQ(bar.right, thumb.right);
    // The start grip is the lower 5 pixels of the thumb, at the smaller value, and the end grip
    // the upper 5.
    EXPECT_EQ(CZUVIRect(thumb.left, thumb.bottom - 5., thumb.right, thumb.bottom), y.GetStartGripRect());
    EXPECT_EQ(CZUVIRect(thumb.left, thumb.top, thumb.right, thumb.top + 5.), y.GetEndGripRect());

    const double mid = (bar.left + bar.right) / 2.;
    EXPECT_NE(At(mid, (thumb.top + thumb.bottom) / 2.), At(mid, (bar.top + thumb.top) / 2.))
        << "the thumb is filled unlike the strip";
    EXPECT_EQ(kWhite, At(mid, (bar.top + thumb.top) / 2.)) << "the strip has the chart's fill";

    // Hits: the thumb's body and its grips.
    const struct
    {
        // All points lie on the strip's middle line, so the height alone decides the hit: -1
        // stands for no grip, 0 for the start grip and 1 for the end grip.
        double py;
        UINT type;
        int part;
    } hits[] = {
        {(thumb.top + thumb.bottom) / 2., ZUVIChartHitInfo::HitScrollThumb, -1},
        {thumb.bottom - 2., ZUVIChartHitInfo::HitScrollThumb, 0},
        {thumb.top + 2., ZUVIChartHitInfo::HitScrollThumb, 1},
        {(bar.top + thumb.top) / 2., ZUVIChartHitInfo::HitScrollBar, -1},
    };
    for (const auto& test : hits)
    {
        ZUVIChartHitInfo hit;
        // The request names the scroll bar, yet a point on the thumb is answered with the more
        // exact thumb type.
        EXPECT_TRUE(y.HitTest(CZUVIPoint(mid, test.py), hit, ZUVIChartHitInfo::HitScrollBar));
        EXPECT_EQ(test.type, hit.m_nHitType) << test.py;
        EXPECT_EQ(test.part, hit.m_nIndex2) << test.py;
    }

    // A thumb of a few pixels grows to 16 around its place and stays inside the strip.
    y.UpdateScrollRange(0., 1000., TRUE);
    // 2 out of 1000 would give a thumb of less than a pixel. As the view starts at 0, growing
    // evenly to both sides would push it out of the strip, so it rests on the bottom edge.
    y.SetFixedDisplayRange(0., 2., 1.);
    Draw();
    EXPECT_DOUBLE_EQ(16., y.GetThumbRect().Height());
    EXPECT_DOUBLE_EQ(bar.bottom, y.GetThumbRect().bottom);
}

TEST(ChartScaleBreak, FillsItsBandAndNothingOutsideIt)
{
    // A vertical axis' break band from x 100 to 300 between y 100 and 120, in a black picture.
    struct Case
    {
        int style;
        CZUVIRect band;
        std::vector<CZUVIPoint> filled, clear;
    } const cases[] = {
        {3,
         {100., 100., 300., 120.},
         {{200., 110.}, {101., 101.}},
         {{200., 97.}, {200., 123.}, {96., 110.}, {304., 110.}}},
        {1,
         {100., 100., 300., 120.},
         {{200., 99.}, {99., 110.}, {200., 120.}},
         {{200., 96.}, {96., 110.}, {200., 124.}}},
        {2, {100., 100., 300., 120.}, {{98., 110.}, {301., 110.}}, {{95., 110.}, {200., 96.}, {200., 124.}}},
        // A wave too narrow for its amplitude is drawn as style 2.
        {4, {100., 100., 300., 103.}, {{98., 101.}}, {{200., 96.}, {200., 107.}, {95., 101.}}},
        {5, {100., 100., 300., 120.}, {{200., 108.}}, {{200., 90.}, {200., 140.}, {50., 110.}, {350., 60.}}},
        // The band starts no higher than the plot.
        {3, {100., 40., 300., 120.}, {{200., 60.}}, {{200., 45.}}},
        {0, {100., 100., 300., 120.}, {}, {{200., 110.}}},
        {6, {100., 100., 300., 120.}, {}, {{200., 110.}}},
    };
    CZUVIChartVisualObject chart;
    CZUVIChartAxis& axis = *chart.GetChartAxis(0);
    // The axis runs from y = 200 up to 50, the same height as the plot rectangle handed to the
    // painter below.
    axis.SetEndPoints(CZUVIPoint(100., 200.), CZUVIPoint(100., 50.));
    CZUVIBrush fill = AxisTestBrush(0xFF0000), line = AxisTestBrush(0x0000FF);
    std::unique_ptr<CZUVIGraphicsManager> pGM(CZUVIGraphicsManager::CreateInstance(CZUVIGraphicsManager::kGDI));
    for (const Case& test : cases)
    {
        TestDib dib(400, 300);
        // On black, any pixel the painter touches becomes non-zero. The checks ask only whether
        // something was drawn, not whether it was the fill or the line.
        dib.Fill(0);
        pGM->BindDC(CDC::FromHandle(dib.Dc()), CRect(0, 0, 400, 300));
        ASSERT_TRUE(pGM->BeginDraw());
        ZUVIChartScaleBreakDraw breakDraw;
        breakDraw.band = test.band;
        breakDraw.style = test.style;
        breakDraw.pFill = &fill;
        breakDraw.pLine = &line;
        breakDraw.pAxis = &axis;
        // The plot starts at y = 50, so for the band that begins at 40 the pixel at 60 is filled
        // and the one at 45 stays black.
        breakDraw.plot = CZUVIRect(100., 50., 300., 200.);
        chart.OnDrawScaleBreak(pGM.get(), breakDraw);
        pGM->EndDraw();
        // The manager serves all cases while the picture lasts for one, so it lets go of the
        // device context before that picture is destroyed.
        pGM->BindDCEx(nullptr, FALSE);
        for (const CZUVIPoint& pt : test.filled)
            EXPECT_NE(0u, dib.Pixel(int(pt.x), int(pt.y)) & 0xFFFFFF)
                << "style " << test.style << " at " << pt.x << ", " << pt.y;
        // Styles 0 and 6 have only clear points: a style outside 1 to 5 draws nothing in the band.
        for (const CZUVIPoint& pt : test.clear)
            EXPECT_EQ(0u, dib.Pixel(int(pt.x), int(pt.y)) & 0xFFFFFF)
                << "style " << test.style << " at " << pt.x << ", " << pt.y;
        EXPECT_EQ(0u, dib.Pixel(5, 5) & 0xFFFFFF) << "the chart elsewhere is untouched";
    }
}
}  // namespace
