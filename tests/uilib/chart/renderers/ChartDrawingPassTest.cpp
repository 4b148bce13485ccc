// The chart's drawing pass: first-pass series, the reversed series order, series shadows, a
// series' own title, the chart title's frame and the plot-area outline, chart objects and effects.
#include "tests/uilib/chart/ChartTestSupport.h"

#include "tests/uilib/drawing/TestDib.h"
#include "uilib/chart/engine3d/ZUVIChartDiagram3D.h"
#include "uilib/chart/model/ZUVIChartObject.h"
#include "uilib/chart/series/ZUVIChartSeriesKinds.h"
#include "uilib/chart/series/ZUVIChartSurfaceSeries.h"
#include "uilib/chart/engine3d/ZUVIEngine3D.h"
#include "uilib/graphics/managers/ZUVIGraphicsManager.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace
{
using charttest::CMeasuredChart;

constexpr int kWidth = 320;
constexpr int kHeight = 220;

// The ASSERT sits in a void helper of its own, so a failed draw is reported but ends only this
// helper; the test that called it goes on.
void Paint(CZUVIChartVisualObject& chart, TestDib& dib, int kind)
{
    ASSERT_TRUE(charttest::DrawInto(chart, dib, kind, 0x000000));
}

// A plot on white without grid lines, Y fixed to 0..10.
void ShowPlainPlot(CZUVIChartVisualObject& chart)
{
    charttest::ShowPlotOnly(chart, CZUVIRect(0., 0., kWidth, kHeight));
    chart.m_formatChartArea.m_brFill = CZUVIBrush(CZUVIColor(RGB(255, 255, 255)));
    chart.m_formatPlotArea.m_brFill = CZUVIBrush(CZUVIColor(RGB(255, 255, 255)));
    CZUVIChartAxis& y = *chart.GetChartAxis(0);
    y.m_bMajorGrid = FALSE;
    // The fixed range keeps the scale from following the data, so a bar of 5 ends half-way up the
    // plot and leaves room above it for samples.
    y.SetFixedDisplayRange(0., 10.);
}

// Takes the red byte of a 0xRRGGBB pixel: 0xC7C7C7 gives 199. On grey pixels, such as shadows over
// white, this one channel stands for the brightness.
int Red(DWORD pixel)
{
    return int((pixel >> 16) & 0xFF);
}

// Records, in order, which series the renderers paint shapes, error bars and markers for.
class CRecordingChart : public CMeasuredChart
{
public:
    // One stretch of drawing: what was drawn, the index of its series in the chart, and the
    // drawing pass at that time, which is 1 or 2 within the diagram and 0 outside it.
    struct Step
    {
        char what;
        int series;
        int pass;
        // Compares all three fields, so the same series drawn in another pass counts as a new
        // step. Record and the checks against the expected steps both use it.
        bool operator==(const Step& other) const = default;
    };
    void OnDrawSeriesRect(CZUVIGraphicsManager* pGM, const CZUVIRect& rect, CZUVIChartSeries* pSeries, int index,
                          int brushKind, BOOL noFill, BOOL noOutline) override
    {
        Record('S', pSeries);
        CMeasuredChart::OnDrawSeriesRect(pGM, rect, pSeries, index, brushKind, noFill, noOutline);
    }
    void OnDrawSeriesLine(CZUVIGraphicsManager* pGM, const CZUVIPoint& from, const CZUVIPoint& to,
                          CZUVIChartSeries* pSeries, int index) override
    {
        // Series lines and error bars both arrive through this method, so the flag set by
        // OnDrawSeriesErrorBars tells them apart. The base class is not called: the order is
        // recorded and no line is painted.
        Record(m_bInErrorBars ? 'E' : 'S', pSeries);
    }
    void OnDrawSeriesMarker(CZUVIGraphicsManager* pGM, const CZUVIPoint& centre, const ZUVIChartFormatMarker& marker,
                            CZUVIChartSeries* pSeries, int index, BOOL elementBrushes) override
    {
        Record('M', pSeries);
    }
    void OnDrawSeriesErrorBars(CZUVIGraphicsManager* pGM, const CZUVIRect& rectPlotArea) override
    {
        // The flag covers just the base call, during which the error bars come back through
        // OnDrawSeriesLine.
        m_bInErrorBars = TRUE;
        CMeasuredChart::OnDrawSeriesErrorBars(pGM, rectPlotArea);
        m_bInErrorBars = FALSE;
    }
    void Record(char what, CZUVIChartSeries* pSeries)
    {
        const Step step{what, FindSeries(pSeries), GetSeriesDrawingPass()};
        // Equal steps in a row are kept once, so the two error bars of a series give a single 'E'.
        // A series that is taken up again after another one still shows as a further step, which
        // is how interleaved drawing would be noticed.
        if (steps.empty() || !(steps.back() == step))
            steps.push_back(step);
    }
    // The series whose shapes were drawn, in order.
    std::vector<int> ShapeOrder() const
    {
        std::vector<int> order;
        for (const Step& step : steps)
        {
            if (step.what == 'S')
                order.push_back(step.series);
        }
        return order;
    }

    std::vector<Step> steps;
    BOOL m_bInErrorBars = FALSE;
};

// Series 1 is a first-pass line with error bars: it is drawn whole before series 0.
TEST(ChartDrawingPass, FirstPassSeriesComeWithTheirErrorBarsAndMarkersBeforeTheOthers)
{
    CRecordingChart chart;
    ShowPlainPlot(chart);
    // The lines are added in this order, so FindSeries reports them as 0 and 1.
    CZUVIChartSeries* pSeries[2] = {charttest::AddSeriesOf(chart, 1, {2., 3.}),
                                    charttest::AddSeriesOf(chart, 1, {5., 6.})};
    for (CZUVIChartSeries* pLine : pSeries)
        pLine->m_format.m_marker.m_options.m_bShown = TRUE;
    pSeries[1]->m_bFirstPass = TRUE;
    auto* pErrors = new CZUVIChartErrorBarsSeries(&chart);
    // The error bars get one point for each of the line's two points.
    for (int i = 0; i < 2; ++i)
        pErrors->AddDataPoint(
            new CZUVIChartDataPoint(CString(), CZUVIChartValue(1.), CZUVIChartValue(), CZUVIChartValue(1.)));
    pSeries[1]->AttachErrorBars(pErrors);
    TestDib dib(kWidth, kHeight);
    Paint(chart, dib, CZUVIGraphicsManager::kGdiPlus);

    using Step = CRecordingChart::Step;
    // Series 1 goes through shapes, error bars and markers in pass 1 before series 0 starts in
    // pass 2. Series 0 has no error bars attached and so no 'E' step.
    const std::vector<Step> expected = {{'S', 1, 1}, {'E', 1, 1}, {'M', 1, 1}, {'S', 0, 2}, {'M', 0, 2}};
    // The sizes must agree before the loop, which indexes both lists by the expected count.
    ASSERT_EQ(expected.size(), chart.steps.size());
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(expected[i], chart.steps[i]) << i << ": " << chart.steps[i].what << chart.steps[i].series;
    EXPECT_EQ(0, chart.GetSeriesDrawingPass()) << "outside the diagram";

    // Drawn on its own (drawing pass 0), the series pass runs both passes itself.
    chart.steps.clear();
    std::unique_ptr<CZUVIGraphicsManager> pGM(CZUVIGraphicsManager::CreateInstance(CZUVIGraphicsManager::kGdiPlus));
    pGM->BindDC(CDC::FromHandle(dib.Dc()), CRect(0, 0, kWidth, kHeight));
    ASSERT_TRUE(pGM->BeginDraw());
    // Called directly and not through OnDraw, so no pass has been chosen beforehand. The diagram
    // rectangle is the one laid out by the paint above, which is why this part comes second.
    chart.OnDrawSeries(pGM.get(), chart.GetDiagramRect());
    pGM->EndDraw();
    pGM->BindDCEx(nullptr, FALSE);
    EXPECT_EQ((std::vector<int>{1, 0}), chart.ShapeOrder());
}

TEST(ChartDrawingPass, ReversedBarClustersDrawTheLastSeriesFirst)
{
    struct Case
    {
        // Whether the order flips depends on all three: category 28 with type 1 flips for two
        // series, but not for a single one, and neither type 2 nor category 8 flips at all.
        int category, chartType, seriesCount;
        BOOL reversed;
    };
    // Stacked bars that overlap wholly stand on one slot, so their order is not flipped.
    for (const Case& c : {Case{28, 1, 2, TRUE}, Case{28, 2, 2, FALSE}, Case{28, 1, 1, FALSE}, Case{8, 1, 2, FALSE}})
    {
        SCOPED_TRACE(testing::Message() << c.category << " " << c.chartType << " " << c.seriesCount);
        CRecordingChart chart;
        ShowPlainPlot(chart);
        // Series made as columns and then turned, as a chart type change turns them and the axes.
        for (int i = 0; i < c.seriesCount; ++i)
            charttest::AddSeriesOf(chart, 8, {3., 4.});
        chart.SetChartType(c.category, c.chartType, FALSE);
        TestDib dib(kWidth, kHeight);
        Paint(chart, dib, CZUVIGraphicsManager::kGdiPlus);
        // Asked after the layout, which counts the clusters.
        EXPECT_EQ(c.reversed, chart.IsSeriesOrderReversed());
        // For two series this gives {1, 0} when reversed and {0, 1} otherwise.
        std::vector<int> expected(c.seriesCount);
        for (int i = 0; i < c.seriesCount; ++i)
            expected[i] = c.reversed ? c.seriesCount - 1 - i : i;
        // Each series has two bars, but they follow each other and Record keeps them as one step,
        // so the list has one entry per series.
        EXPECT_EQ(expected, chart.ShapeOrder());
    }
}

TEST(ChartDrawingPass, ShadowSettingsByKind)
{
    CMeasuredChart chart;
    struct Case
    {
        CZUVIChartSeries* pSeries;
        BOOL shadow;
        int angle;
    };
    // Each row holds a series, whether its kind can have a shadow, and the angle used while its
    // format sets none. An angle is given for the kinds without a shadow as well.
    const Case cases[] = {
        {chart.CreateSeries(1, 1), TRUE, 315},
        {chart.CreateSeries(11, 1), TRUE, 45},
        {chart.CreateSeries(8, 1), TRUE, 350},
        {chart.CreateSeries(27, 1), TRUE, 350},
        {chart.CreateSeries(10, 1), FALSE, 315},
        {chart.CreateSeries(14, 1), FALSE, 315},
        {chart.CreateSeries(2, 1), FALSE, 315},
        {chart.CreateSeries(5, 1), TRUE, 315},
        {new CZUVIChartErrorBarsSeries(&chart), FALSE, 315},
        {new CZUVIChartSurfaceSeries(&chart), FALSE, 315},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.pSeries->GetRuntimeClass()->m_lpszClassName);
        chart.AddSeries(c.pSeries);
        // Switched on for every kind, so that a FALSE below is the kind's own answer.
        c.pSeries->m_format.m_element.m_shadow.m_bEnabled = TRUE;
        EXPECT_EQ(c.shadow, c.pSeries->HasShadow());
        EXPECT_EQ(c.angle, c.pSeries->GetShadowAngle());
        c.pSeries->m_format.m_element.m_shadow.m_nAngle = 10;
        EXPECT_EQ(10, c.pSeries->GetShadowAngle()) << "the format's own angle";
    }
    CZUVIChartSeries& line = *cases[0].pSeries;
    EXPECT_EQ(35, line.GetShadowTransparency());
    chart.SetOpacity(.5);
    // At 35 % transparency the shadow is 65 % opaque; half of that is 32.5, which leaves 67.5 %
    // transparency, kept as the whole number 67.
    EXPECT_EQ(67, line.GetShadowTransparency()) << "a translucent chart thins its shadows";
    // Full opacity has to be restored first, as at .5 the values set below would not come back as
    // they were set.
    chart.SetOpacity(1.);
    // 5 % of a shadow is 5, not a truncated 4.999...
    for (const auto& [set, kept] : {std::pair{-20, 0}, std::pair{150, 100}, std::pair{5, 5}, std::pair{18, 18}})
    {
        // Values outside 0..100 are held to the nearest end, so -20 gives 0 and 150 gives 100;
        // those inside come back unchanged.
        line.m_format.m_element.m_shadow.m_nTransparency = set;
        EXPECT_EQ(kept, line.GetShadowTransparency()) << set;
    }

    // A second chart, because flipping the axes would also turn those of the series checked above.
    CMeasuredChart bars;
    CZUVIChartSeries* pHorizontal = charttest::AddSeriesOf(bars, 8, {1.});
    bars.FlipAxesOrientation();
    ASSERT_TRUE(pHorizontal->GetAxis(0)->IsVertical());
    EXPECT_EQ(280, pHorizontal->GetShadowAngle()) << "bars along a vertical X axis";
}

// One bar of 5 in the middle of the plot, its shadow 6 pixels away.
struct ShadowedBars : testing::Test
{
    // The middle one of three equal bars is the one measured. Its top lies half-way up the plot,
    // which leaves background above it for the shadow that is turned upwards.
    ShadowedBars()
    {
        ShowPlainPlot(chart);
        pBars = charttest::AddSeriesOf(chart, 8, {5., 5., 5.});
        pBars->m_format.m_element.m_brFill = CZUVIBrush(CZUVIColor(RGB(255, 0, 0)));
        pBars->m_format.m_element.m_shadow.m_bEnabled = TRUE;
        pBars->m_format.m_element.m_shadow.m_nDistance = 6;
    }
    // Cuts the coordinates to whole pixels and drops the byte above red, so results compare
    // directly with 0xRRGGBB values.
    DWORD At(double x, double y) const { return dib.Pixel(int(x), int(y)) & 0xFFFFFF; }
    // Depends on the layout, so it is asked only after a paint.
    CZUVIRect Bar() const { return pBars->GetDataPointScreenRect(1); }

    CMeasuredChart chart;
    CZUVIChartSeries* pBars = nullptr;
    TestDib dib{kWidth, kHeight};
};

TEST_F(ShadowedBars, ShadowLiesWhereTheAngleTurnsIt)
{
    // The direction from the bar to its shadow in screen terms, with y growing downwards; 90
    // degrees is therefore dy = -1, above the bar.
    struct Case
    {
        int angle;
        double dx, dy;
    };
    // 350 degrees by default for columns: to the right, barely lower.
    for (const Case& c : {Case{-1, 1., 0.}, Case{90, 0., -1.}, Case{180, -1., 0.}})
    {
        SCOPED_TRACE(c.angle);
        pBars->m_format.m_element.m_shadow.m_nAngle = c.angle;
        // The angle is written straight into the format's field, so the chart is told that its
        // picture is out of date.
        chart.SetDirty();
        Paint(chart, dib, CZUVIGraphicsManager::kGdiPlus);
        const CZUVIRect bar = Bar();
        ASSERT_FALSE(bar.IsRectEmpty());
        const double midX = (bar.left + bar.right) / 2., midY = (bar.top + bar.bottom) / 2.;
        // Samples next to the bar: a sign of 1 looks on the shadow's side and -1 on the opposite
        // one. For 90 degrees dx is 0, so x stays in the middle, and beside(1.) reads at bar.top -
        // 4. Both offsets stay within the shadow's distance of 6.
        const auto beside = [&](double sign)
        {
            const double x = c.dx == 0. ? midX : (sign * c.dx > 0. ? bar.right + 3. : bar.left - 4.);
            const double y = c.dy == 0. ? midY : (sign * c.dy > 0. ? bar.bottom + 3. : bar.top - 4.);
            return At(x, y);
        };
        EXPECT_EQ(0xFF0000u, At(midX, midY)) << "the bar over its shadow";
        const int shade = Red(beside(1.));
        // The white behind gives 255 * .35, about 89, and the shadow colour the other 110. The
        // tolerance of 8 leaves room for rounding and soft edges.
        EXPECT_NEAR(199, shade, 8) << "light grey at 35 % transparency over white";
        EXPECT_EQ(0xFFFFFFu, beside(-1.)) << "nothing on the other side";
    }

    // Only the theme's colour turns black. The chart area's own fill is still the white set by
    // ShowPlainPlot, so the shadow is again blended over white: about 89 from the white and 33
    // from the darker shadow colour make 122.
    chart.GetThemeSet().GetColors().ChartFill = CZUVIBrush(CZUVIColor(RGB(0, 0, 0)));
    pBars->m_format.m_element.m_shadow.m_nAngle = 180;
    chart.SetDirty();
    Paint(chart, dib, CZUVIGraphicsManager::kGdiPlus);
    EXPECT_NEAR(122, Red(At(Bar().left - 4., (Bar().top + Bar().bottom) / 2.)), 8)
        << "the dark shadow colour where the theme's chart area is dark";
}

TEST_F(ShadowedBars, NoShadowInThumbnails)
{
    // At 180 degrees the shadow would lie left of the bar, where the previous test finds it with
    // the same sample point.
    pBars->m_format.m_element.m_shadow.m_nAngle = 180;
    // The flag passed here asks for markers, and must not bring the shadows back with them.
    chart.SetThumbnailMode(&chart, CZUVIChartVisualObject::ThumbnailMarkers);
    Paint(chart, dib, CZUVIGraphicsManager::kGdiPlus);
    EXPECT_EQ(0xFFFFFFu, At(Bar().left - 4., (Bar().top + Bar().bottom) / 2.));
}

// A series drawn in the lower half of the plot with its own title in a band above it, as the
// percent kinds are.
class CTitledSeries : public CZUVIChartSeries
{
public:
    explicit CTitledSeries(CZUVIChartVisualObject* pChart) : CZUVIChartSeries(pChart, 1, 1) {}
    BOOL IsLegendPerPoint() const override { return TRUE; }
    // Worked out from the diagram rectangle on every call, so it follows each layout. A plot from
    // 0 to 220 gives a cell from 110 to 220 and a title band from 80 to 108.
    CZUVIRect GetAxesBoundingRect() const override
    {
        const CZUVIRect& plot = m_pChart->GetDiagramRect();
        return CZUVIRect(plot.left, (plot.top + plot.bottom) / 2., plot.right, plot.bottom);
    }
    CZUVIRect GetSeriesTitleRect() const override
    {
        const CZUVIRect cell = GetAxesBoundingRect();
        return CZUVIRect(cell.left, cell.top - 30., cell.right, cell.top - 2.);
    }
};

TEST(ChartDrawingPass, SeriesTitleIsDrawnAboveItsCell)
{
    // A null owner means that the chart is no thumbnail. With an owner the title goes, unless the
    // flags ask for series titles.
    struct Case
    {
        const CObject* pThumbnailOwner;
        UINT flags;
        BOOL shown;
    };
    CMeasuredChart owner;
    for (const Case& c : {Case{nullptr, 0, TRUE}, Case{&owner, 0, FALSE},
                          Case{&owner, CZUVIChartVisualObject::ThumbnailSeriesTitles, TRUE}})
    {
        SCOPED_TRACE(c.flags);
        CMeasuredChart chart;
        ShowPlainPlot(chart);
        // The series' title is drawn with the chart title's text brush, so the red set here marks
        // its pixels.
        chart.m_formatTitle.m_brText = CZUVIBrush(CZUVIColor(RGB(255, 0, 0)));
        auto* pSeries = new CTitledSeries(&chart);
        chart.AddSeries(pSeries);
        pSeries->SetName(_T("WWWWWW"));
        pSeries->AddDataPoint(2.);
        chart.SetThumbnailMode(c.pThumbnailOwner, c.flags);
        TestDib dib(kWidth, kHeight);
        Paint(chart, dib, CZUVIGraphicsManager::kGDI);
        const CZUVIRect title = pSeries->GetSeriesTitleRect();
        int reddish = 0;
        for (int y = int(title.top); y < int(title.bottom); ++y)
        {
            for (int x = int(title.left); x < int(title.right); ++x)
            {
                const DWORD pixel = dib.Pixel(x, y);
                // Smoothed letters have few pure red pixels, so any with strong red and weak green
                // count. White fails the test because its green is 255.
                reddish += Red(pixel) > 160 && ((pixel >> 8) & 0xFF) < 120 ? 1 : 0;
            }
        }
        // More than ten such pixels are asked for, so that a few stray ones do not pass for a
        // title.
        EXPECT_EQ(c.shown, reddish > 10) << reddish;
    }
}

TEST(ChartDrawingPass, TitleFrameAndPlotAreaOutline)
{
    CMeasuredChart chart;
    ShowPlainPlot(chart);
    chart.m_bShowTitle = TRUE;
    chart.m_strTitle = _T("Title");
    chart.m_formatTitle.m_brFill = CZUVIBrush(CZUVIColor(RGB(0, 255, 0)));
    chart.m_formatPlotArea.m_outline.m_brLine = CZUVIBrush(CZUVIColor(RGB(0, 0, 255)));
    charttest::AddSeriesOf(chart, 8, {3., 4.});
    TestDib dib(kWidth, kHeight);
    Paint(chart, dib, CZUVIGraphicsManager::kGDI);

    const CZUVIRect& title = chart.GetTitleRect();
    ASSERT_FALSE(title.IsRectEmpty());
    // Two pixels in from the left on the top row, where the fill shows and the centre of the text
    // does not reach.
    EXPECT_EQ(0x00FF00u, dib.Pixel(int(title.left) + 2, int(title.top)) & 0xFFFFFF) << "the title's fill";
    // The outline runs round the axes' plot rect; off the grid lines and the bars, its top edge
    // lies on the plot's fill.
    const CZUVIRect& plot = chart.GetDiagramRect();
    const int midX = int(plot.left) + 10;
    BOOL outlined = FALSE;
    // The outline is centred on the edge and may land on the row before or after it, so one blue
    // pixel in these three rows is enough.
    for (int y = int(plot.top) - 1; y <= int(plot.top) + 1; ++y)
        outlined = outlined || (dib.Pixel(midX, y) & 0xFFFFFF) == 0x0000FFu;
    EXPECT_TRUE(outlined);
    EXPECT_EQ(0xFFFFFFu, dib.Pixel(midX, int(plot.top) + 5) & 0xFFFFFF) << "inside: the plot's fill";
}

// Chart objects and effects that write down when they are drawn.
class CLoggedObject : public CZUVIChartObject
{
public:
    // Keeps a reference to the log and not a copy, so objects, effects and the chart write into
    // one list whose order can be compared. The list has to outlive every draw.
    CLoggedObject(std::vector<std::string>& log, const char* name) : m_log(log), m_name(name) {}
    void OnDraw(CZUVIGraphicsManager*, const CZUVIRect&) override { m_log.push_back(m_name); }
    // Returns the object's name as the text, by which a test can tell which object was asked.
    BOOL OnGetToolTip(CString& text, CString& description) override
    {
        text = CString(m_name.c_str());
        description = _T("object");
        return TRUE;
    }

private:
    std::vector<std::string>& m_log;
    std::string m_name;
};

// Preparing and drawing are logged under different names, so looking up "effect" finds the drawing
// step only.
class CLoggedEffect : public CZUVIChartBaseEffect
{
public:
    explicit CLoggedEffect(std::vector<std::string>& log) : m_log(log) {}
    void OnPrepare(CZUVIGraphicsManager*) override { m_log.push_back("prepare"); }
    void OnDraw(CZUVIGraphicsManager*) override { m_log.push_back("effect"); }

private:
    std::vector<std::string>& m_log;
};

class CLoggingChart : public CMeasuredChart
{
public:
    void OnDrawSeriesRect(CZUVIGraphicsManager*, const CZUVIRect&, CZUVIChartSeries*, int, int, BOOL, BOOL) override
    {
        // Bars drawn in a row give one entry. The base class is not called, so no bar is painted
        // and only its place in the order remains.
        if (log.empty() || log.back() != "series")
            log.push_back("series");
    }
    std::vector<std::string> log;
};

struct ChartObjects : testing::Test
{
    // The two rectangles overlap from 130 to 160 across and from 80 to 110 down, so a point such
    // as (140, 100) lies in both and shows which object takes precedence.
    ChartObjects()
    {
        ShowPlainPlot(chart);
        charttest::AddSeriesOf(chart, 8, {3., 4.});
        pFront = Add("front", TRUE, CZUVIRect(100., 50., 160., 110.), 1);
        pBack = Add("back", FALSE, CZUVIRect(130., 80., 200., 150.), 2);
    }
    CLoggedObject* Add(const char* name, BOOL foreground, const CZUVIRect& rect, int id)
    {
        auto* pObject = new CLoggedObject(chart.log, name);
        pObject->m_bForeground = foreground;
        pObject->m_rect = rect;
        pObject->m_nId = id;
        chart.AddChartObject(pObject);
        return pObject;
    }
    // Gives the position of the first such entry, or the size of the log when there is none;
    // "found" is therefore a result smaller than the size.
    size_t Find(const char* entry) const
    {
        return size_t(std::find(chart.log.begin(), chart.log.end(), entry) - chart.log.begin());
    }

    CLoggingChart chart;
    CLoggedObject* pFront = nullptr;
    CLoggedObject* pBack = nullptr;
    TestDib dib{kWidth, kHeight};
};

TEST_F(ChartObjects, LayersLieUnderAndOverTheSeriesWithEffectsBeforeThem)
{
    chart.AddChartEffect(new CLoggedEffect(chart.log));
    // A null object is ignored, so the count below stays at the two from the fixture.
    chart.AddChartObject(nullptr);
    EXPECT_EQ(2, chart.GetChartObjectCount());
    Paint(chart, dib, CZUVIGraphicsManager::kGDI);
    const size_t back = Find("back"), effect = Find("effect"), series = Find("series"), front = Find("front");
    // Checking the last entry is enough: with "front" found, the chain of smaller-than checks
    // below puts the other three before it and so inside the log as well.
    ASSERT_LT(front, chart.log.size());
    EXPECT_LT(back, effect);
    EXPECT_LT(effect, series);
    EXPECT_LT(series, front);
    // Each object belongs to one layer, so it must not be drawn again in the other.
    EXPECT_EQ(1, std::count(chart.log.begin(), chart.log.end(), "back"));
    EXPECT_EQ(1, std::count(chart.log.begin(), chart.log.end(), "front"));

    chart.SetChartType(9, 1, FALSE);
    EXPECT_EQ(0, chart.GetChartEffectCount()) << "a new chart type drops the effects";
    EXPECT_EQ(2, chart.GetChartObjectCount());
}

TEST_F(ChartObjects, ThumbnailsKeepThemOnlyWithTheirFlag)
{
    // Read before the first thumbnail call, as the full size that all later sizes are measured
    // against.
    const float fontSize = pFront->m_format.m_textFormat.GetFontSize();
    for (const UINT flags : {0u, UINT(CZUVIChartVisualObject::ThumbnailChartObjects)})
    {
        chart.log.clear();
        chart.SetThumbnailMode(&chart, flags);
        Paint(chart, dib, CZUVIGraphicsManager::kGDI);
        const bool kept = flags != 0;
        EXPECT_EQ(kept, Find("back") < chart.log.size()) << flags;
        EXPECT_EQ(kept, Find("front") < chart.log.size()) << flags;
        // Holds in the second round too, so setting the mode again does not shrink the text again:
        // 9 becomes 6 and stays 6, not 4.
        EXPECT_FLOAT_EQ(fontSize * 2.f / 3.f, pFront->m_format.m_textFormat.GetFontSize()) << "a smaller text";
    }
    auto* pLate = new CLoggedObject(chart.log, "late");
    chart.AddChartObject(pLate);
    EXPECT_FLOAT_EQ(fontSize * 2.f / 3.f, pLate->m_format.m_textFormat.GetFontSize()) << "added in thumbnail mode";
    // A null owner ends the thumbnail mode.
    chart.SetThumbnailMode(nullptr, 0);
    EXPECT_FLOAT_EQ(fontSize, pFront->m_format.m_textFormat.GetFontSize()) << "back to its size";
}

TEST_F(ChartObjects, HitTestsTakeTheForegroundFirstAndAskTheObjectForItsTooltip)
{
    // Painted first so that the chart is laid out before points are tested against it.
    Paint(chart, dib, CZUVIGraphicsManager::kGDI);
    struct Case
    {
        CZUVIPoint pt;
        UINT type;
        int id;
    };
    const auto hitAll = [&](const Case& c)
    {
        ZUVIChartHitInfo hit;
        // The call asks for chart objects only, yet it still succeeds where there is none and then
        // reports the chart area with index -1 and no object.
        ASSERT_TRUE(chart.HitTestWithFlags(c.pt, &hit, ZUVIChartHitInfo::HitChartObject));
        EXPECT_EQ(c.type, hit.m_nHitType) << c.pt.x << "," << c.pt.y;
        EXPECT_EQ(c.id, hit.m_nIndex1) << c.pt.x << "," << c.pt.y;
        const CZUVIChartObject* pExpected = c.id == 1 ? pFront : c.id == 2 ? pBack : nullptr;
        EXPECT_EQ(pExpected, hit.m_pObject);
    };
    for (const Case& c : {Case{CZUVIPoint(140., 100.), ZUVIChartHitInfo::HitChartObject, 1},
                          Case{CZUVIPoint(180., 140.), ZUVIChartHitInfo::HitChartObject, 2},
                          Case{CZUVIPoint(20., 20.), ZUVIChartHitInfo::HitChartArea, -1}})
        hitAll(c);
    // A hidden object takes no hits, so the point that found the front object now reaches the one
    // behind it.
    pFront->m_bVisible = FALSE;
    hitAll({CZUVIPoint(140., 100.), ZUVIChartHitInfo::HitChartObject, 2});

    chart.m_dwToolTipMask = ZUVIChartHitInfo::HitChartObject;
    CString text, description;
    // The front object is still hidden, so the tooltip comes from the back one.
    EXPECT_TRUE(chart.OnGetToolTip(CZUVIPoint(140., 100.), text, description));
    EXPECT_EQ(CString(_T("back")), text);
    EXPECT_EQ(CString(_T("object")), description);
}

// Reads the colour a 3-D engine was told to clear to.
struct EngineBackground : CZUVIEngine3D
{
    // Naming the member through the derived class gives access to it, while the pointer still has
    // the type of a CZUVIEngine3D member. It can thus be applied to any engine without a cast.
    static CZUVIColor Of(const CZUVIEngine3D& engine) { return engine.*(&EngineBackground::m_clrBackground); }
};

TEST(ChartDrawingPass, ThreeDEngineClearsToTheAreaBehindTheSeries)
{
    const CZUVIColor plotFill(RGB(10, 20, 30)), areaFill(RGB(200, 100, 50));
    struct Case
    {
        // The text in expected only labels the trace; the colour to compare with is chosen from
        // the category and formatsSet.
        int category;
        BOOL formatsSet;
        const char* expected;
    };
    // The surface's plot is a rectangle; the 3-D bars' is not.
    for (const Case& c :
         {Case{25, TRUE, "plot"}, Case{21, TRUE, "area"}, Case{25, FALSE, "theme plot"}, Case{21, FALSE, "theme area"}})
    {
        SCOPED_TRACE(testing::Message() << c.category << " " << c.expected);
        CMeasuredChart chart;
        charttest::ShowPlotOnly(chart, CZUVIRect(0., 0., kWidth, kHeight));
        chart.SetChartType(c.category, 1, FALSE);
        if (c.formatsSet)
        {
            chart.m_formatPlotArea.m_brFill = CZUVIBrush(plotFill);
            chart.m_formatChartArea.m_brFill = CZUVIBrush(areaFill);
        }
        TestDib dib(kWidth, kHeight);
        Paint(chart, dib, CZUVIGraphicsManager::kGDI);
        // The engine is looked up after the paint, which is when the background colour has been
        // handed to it.
        ASSERT_NE(nullptr, chart.GetDiagram3D()->GetEngine());
        const CZUVIChartThemeColors& theme = chart.GetThemeSet().GetColors();
        // Category 25 takes the plot's fill and 21 the chart area's. Without formats of their own,
        // both fall back to the theme's colour for the same area.
        const CZUVIColor expected = c.formatsSet ? (c.category == 25 ? plotFill : areaFill)
                                                 : (c.category == 25 ? theme.PlotFill : theme.ChartFill).GetColor();
        const CZUVIColor cleared = EngineBackground::Of(*chart.GetDiagram3D()->GetEngine());
        // Red, green and blue are compared one by one, and alpha is left out.
        EXPECT_EQ(expected.r, cleared.r);
        EXPECT_EQ(expected.g, cleared.g);
        EXPECT_EQ(expected.b, cleared.b);
    }
}

TEST(ChartDrawingPass, LongestMajorTickOfTheMainAxes)
{
    CMeasuredChart chart;
    chart.GetChartAxis(0)->m_nMajorTickLength = 4;
    chart.GetChartAxis(2)->m_nMajorTickLength = 9;
    chart.GetChartAxis(1)->m_nMajorTickLength = 30;
    EXPECT_DOUBLE_EQ(9., chart.GetMaxTickLength()) << "the secondary axes do not count";
    // Negative lengths on all three of these axes must give 0 and not -3. Axis 1 keeps its 30 from
    // above and still does not count.
    for (const int id : {0, 2, 4})
        chart.GetChartAxis(id)->m_nMajorTickLength = -3;
    EXPECT_DOUBLE_EQ(0., chart.GetMaxTickLength());
}
}  // namespace
