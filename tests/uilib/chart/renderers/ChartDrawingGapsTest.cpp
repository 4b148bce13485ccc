// Series colours by kind, the drawing order of the 2-D pass and the clipping of its markers.

#include "tests/uilib/chart/ChartTestSupport.h"

#include "tests/uilib/drawing/TestDib.h"
#include "uilib/chart/renderers/ZUVIBaseChartImpl.h"
#include "uilib/chart/series/ZUVIChartSeriesKinds.h"
#include "uilib/chart/model/ZUVIChartThemeColors.h"
#include "uilib/graphics/managers/ZUVIGraphicsManager.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

using namespace charttest;

// Named, not anonymous: the test files are compiled together.
namespace chartgaps
{
// Returns -1 when the series has no fill brush, a value none of the expected gradients uses, so
// the caller's comparison fails and no null pointer is followed. The checks are EXPECT because
// gtest's ASSERT macros need a function that returns void.
int FillGradientOf(CZUVIChartVisualObject& chart, CZUVIChartSeries& series)
{
    ZUVISeriesColorRefs refs;
    EXPECT_NE(nullptr, chart.GetSeriesColors(&series, -1, refs));
    EXPECT_NE(nullptr, refs.Fill);
    return refs.Fill != nullptr ? refs.Fill->GetGradientType() : -1;
}

TEST(ChartDrawingGaps, ThemeColouredSeriesTakeTheirKindsShadingUnlessColoursArePlain)
{
    struct Case
    {
        int category;
        int expectedGradient;
    };
    // Plain colours always expect gradient 0, so the pair {1, 0} covers a kind that looks the same
    // with and without them; every other pair has to change when the switch is set.
    const Case cases[] = {{8, 17}, {9, 18}, {21, 2}, {22, 1}, {28, 18}, {29, 1}, {13, 8}, {1, 0}, {11, 3}};
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.category);
        // Each case gets a new chart, because the plain-colours switch set at the end of one case
        // would otherwise still be on in the next.
        CMeasuredChart chart;
        CZUVIChartSeries* pSeries = chart.CreateSeries(test.category, CZUVIChartSeries::TypeSimple);
        ASSERT_NE(nullptr, pSeries);
        chart.AddSeries(pSeries);
        pSeries->AddDataPoint(1.);
        EXPECT_EQ(test.expectedGradient, FillGradientOf(chart, *pSeries));
        // Nothing is painted or laid out between the two queries, so the switch has to show in the
        // very next GetSeriesColors call and not only after a redraw.
        chart.SetPlainColors(TRUE);
        EXPECT_EQ(0, FillGradientOf(chart, *pSeries));
    }
}

constexpr int kWidth = 320;
constexpr int kHeight = 220;

// Draws the chart once into the DIB through a new manager of the given kind. A failed BeginDraw
// ends only this function, since an ASSERT returns from the function it stands in; the calling
// test runs on to its own checks.
void Paint(CZUVIChartVisualObject& chart, TestDib& dib, int kind)
{
    std::unique_ptr<CZUVIGraphicsManager> pGM(CZUVIGraphicsManager::CreateInstance(kind, FALSE));
    pGM->BindDC(CDC::FromHandle(dib.Dc()), CRect(0, 0, kWidth, kHeight));
    ASSERT_TRUE(pGM->BeginDraw());
    chart.OnDraw(pGM.get(), chart.GetRect(), VISUAL_DRAW_STATIC);
    pGM->EndDraw();
    // The manager lets go of the DC before the unique_ptr destroys it. The DC belongs to the
    // caller's TestDib, which is still read for pixels afterwards.
    pGM->BindDCEx(nullptr, FALSE);
}

// Records the drawing slots in the order they run and the clip each marker is drawn in.
class CRecordingChart : public CMeasuredChart
{
public:
    // Each override logs its slot on entry and then calls the base class, so a slot counts as run
    // even if it has nothing to draw, and the picture stays that of the plain chart.
    void OnDrawScaleBreaks(CZUVIGraphicsManager* pGM, const CZUVIRect& rect) override
    {
        calls.push_back("breaks");
        CMeasuredChart::OnDrawScaleBreaks(pGM, rect);
    }
    void OnDrawSeriesDataLabels(CZUVIGraphicsManager* pGM, const CZUVIRect& rect) override
    {
        calls.push_back("labels");
        CMeasuredChart::OnDrawSeriesDataLabels(pGM, rect);
    }
    void OnDrawZoomSelection(CZUVIGraphicsManager* pGM) override
    {
        calls.push_back("zoom");
        CMeasuredChart::OnDrawZoomSelection(pGM);
    }
    void OnDrawSeriesMarker(CZUVIGraphicsManager* pGM, const CZUVIPoint& centre, const ZUVIChartFormatMarker& marker,
                            CZUVIChartSeries* pSeries, int index, BOOL elementBrushes) override
    {
        // The clip is state of the chart impl, so a copy is taken at the moment each marker is
        // drawn; after the paint it could no longer be matched to a marker.
        markerClips.push_back(pSeries->GetChartImpl()->m_rectSeriesClip);
        CMeasuredChart::OnDrawSeriesMarker(pGM, centre, marker, pSeries, index, elementBrushes);
    }

    // Entries pile up over several paints, so a test that looks at one paint has to clear the list
    // before it.
    std::vector<std::string> calls;
    std::vector<CZUVIRect> markerClips;
};

// With both fills white and the value grid off, a pixel that is not white was painted by something
// else in the chart. The fixed 0..10 range ties values to places: 10 lies on the top edge and 5
// half-way up.
void ShowWhitePlot(CZUVIChartVisualObject& chart)
{
    ShowPlotOnly(chart, CZUVIRect(0., 0., kWidth, kHeight));
    chart.m_formatChartArea.m_brFill = CZUVIBrush(CZUVIColor(RGB(255, 255, 255)));
    chart.m_formatPlotArea.m_brFill = CZUVIBrush(CZUVIColor(RGB(255, 255, 255)));
    chart.GetChartAxis(0)->m_bMajorGrid = FALSE;
    chart.GetChartAxis(0)->SetFixedDisplayRange(0., 10.);
}

TEST(ChartDrawingGaps, ScaleBreaksLieUnderTheDataLabels)
{
    CRecordingChart chart;
    ShowWhitePlot(chart);
    charttest::AddSeriesOf(chart, 1, {2., 8.})->SetDataLabelsShown(TRUE);
    TestDib dib(kWidth, kHeight);
    Paint(chart, dib, CZUVIGraphicsManager::kGdiPlus);
    const auto breaks = std::find(chart.calls.begin(), chart.calls.end(), "breaks");
    const auto labels = std::find(chart.calls.begin(), chart.calls.end(), "labels");
    // Both entries must exist before they are compared. A missing "labels" would leave its
    // iterator at end(), which lies behind every entry, and the order check would pass without
    // proving anything.
    ASSERT_NE(chart.calls.end(), breaks);
    ASSERT_NE(chart.calls.end(), labels);
    EXPECT_LT(breaks, labels);
}

TEST(ChartDrawingGaps, OnlyPiesAndDoughnutsGiveUpTheirShadow)
{
    CMeasuredChart chart;
    for (const auto& [category, shadow] :
         {std::pair{2, FALSE}, std::pair{17, FALSE}, std::pair{5, TRUE}, std::pair{6, TRUE}})
    {
        SCOPED_TRACE(category);
        CZUVIChartSeries* pSeries = charttest::AddSeriesOf(chart, category, {1., 2.});
        // The shadow is switched on for all four kinds, so a FALSE from HasShadow comes from the
        // kind and not from a missing setting.
        pSeries->m_format.m_element.m_shadow.m_bEnabled = TRUE;
        EXPECT_EQ(shadow, pSeries->HasShadow());
    }
}

// The rectangle is drawn over the picture on every paint, also while the cached picture is still
// valid, and a derived chart can replace it.
TEST(ChartDrawingGaps, ZoomSelectionIsItsOwnSlotOutsideTheCachedPicture)
{
    CRecordingChart chart;
    ShowWhitePlot(chart);
    chart.SetCacheImage(TRUE);
    charttest::AddSeriesOf(chart, 1, {2., 8.});
    TestDib dib(kWidth, kHeight);
    // One manager for both paints: the picture belongs to the manager that realised it.
    std::unique_ptr<CZUVIGraphicsManager> pGM(CZUVIGraphicsManager::CreateInstance(CZUVIGraphicsManager::kGDI));
    pGM->BindDC(CDC::FromHandle(dib.Dc()), CRect(0, 0, kWidth, kHeight));
    for (int paint = 1; paint <= 2; ++paint)
    {
        // Cleared for each paint, so that the count and the last entry below speak of this paint
        // alone.
        chart.calls.clear();
        ASSERT_TRUE(pGM->BeginDraw());
        chart.OnDraw(pGM.get(), chart.GetRect(), VISUAL_DRAW_STATIC);
        pGM->EndDraw();
        EXPECT_EQ(1, std::count(chart.calls.begin(), chart.calls.end(), "zoom")) << paint;
        EXPECT_EQ("zoom", chart.calls.back()) << paint;
    }
    pGM->BindDCEx(nullptr, FALSE);
    // The list was cleared at the start of the second paint, so it holds only that paint's slots.
    // A "labels" entry here would mean that the picture had been drawn anew.
    EXPECT_EQ(0, std::count(chart.calls.begin(), chart.calls.end(), "labels")) << "the second paint used the picture";
}

// Markers of a series in a band of a split axis stay in that band; without a split they may stand
// whole over the plot's edges.
TEST(ChartDrawingGaps, MarkersOfASplitAxisBandAreClippedToIt)
{
    for (const BOOL split : {FALSE, TRUE})
    {
        SCOPED_TRACE(split);
        CRecordingChart chart;
        ShowWhitePlot(chart);
        // Both points are 10, the end of the fixed range, so the marker centres lie on the top
        // edge and the upper half of each marker would stand out above it unless it is clipped.
        CZUVIChartSeries* pLower = charttest::AddSeriesOf(chart, 1, {10., 10.});
        pLower->m_format.m_marker.m_options.m_bShown = TRUE;
        if (split)
        {
            CZUVIChartAxis* pUpper = chart.GetChartAxis(0)->Split(50., 10, nullptr, TRUE);
            ASSERT_NE(nullptr, pUpper);
        }
        TestDib dib(kWidth, kHeight);
        Paint(chart, dib, CZUVIGraphicsManager::kGdiPlus);
        // Without this check a paint that drew no markers would skip the loop below and pass.
        ASSERT_FALSE(chart.markerClips.empty());
        const CZUVIRect band = CZUVIBaseChartImpl::Normalized(pLower->GetAxesBoundingRect());
        for (const CZUVIRect& clip : chart.markerClips)
        {
            if (!split)
            {
                // An empty rectangle stands for no clip, which lets the marker stand whole over
                // the edge.
                EXPECT_TRUE(clip.IsRectEmpty());
                continue;
            }
            EXPECT_DOUBLE_EQ(band.top, clip.top);
            EXPECT_DOUBLE_EQ(band.bottom, clip.bottom);
        }
        if (split)
        {
            // The marker at the band's top edge is cut there: nothing of it above the band.
            const int x = int(pLower->GetDataPointScreenPoint(0, 0).x);
            // The samples lie two pixels to either side of the edge, which keeps them off the edge
            // row itself, where smoothing may mix marker and background.
            const int above = int(band.top) - 2;
            EXPECT_EQ(0xFFFFFFu, dib.Pixel(x, above) & 0xFFFFFF) << "above the band";
            EXPECT_NE(0xFFFFFFu, dib.Pixel(x, int(band.top) + 2) & 0xFFFFFF) << "inside the band";
        }
    }
}

// An area series at 5 on a 0..10 axis: filled below its line, plot background above it, outlined
// along it, alike through GDI and GDI+.
TEST(ChartDrawingGaps, AreaSeriesKeyPixels)
{
    for (const int kind : {CZUVIGraphicsManager::kGDI, CZUVIGraphicsManager::kGdiPlus})
    {
        SCOPED_TRACE(kind);
        CMeasuredChart chart;
        ShowWhitePlot(chart);
        chart.SetChartType(11, 1, FALSE);
        chart.GetChartAxis(2)->m_bMajorGrid = FALSE;
        // Three equal values make the line level, so the column through the middle point meets
        // background, outline and fill one under the other.
        CZUVIChartSeries* pArea = charttest::AddSeriesOf(chart, 11, {5., 5., 5.});
        pArea->m_format.m_element.m_brFill = CZUVIBrush(CZUVIColor(RGB(255, 0, 0)));
        pArea->m_format.m_element.m_outline.m_brLine = CZUVIBrush(CZUVIColor(RGB(0, 0, 255)));
        pArea->m_format.m_element.m_outline.m_dblWidth = 3.;
        TestDib dib(kWidth, kHeight);
        Paint(chart, dib, kind);
        const CZUVIPoint middle = pArea->GetDataPointScreenPoint(1, 0);
        const int x = int(middle.x);
        // Adding .5 before the cast rounds to the nearest row: 109.6 becomes 110, where the cast
        // alone would give 109.
        const int y = int(middle.y + .5);
        // The DIB holds red in the high colour byte, so RGB(255, 0, 0) reads back as 0xFF0000; the
        // mask drops the byte above it. Twenty rows are well clear of an outline 3 wide.
        EXPECT_EQ(0xFF0000u, dib.Pixel(x, y + 20) & 0xFFFFFF) << "inside the area";
        EXPECT_EQ(0xFFFFFFu, dib.Pixel(x, y - 20) & 0xFFFFFF) << "above it";
        EXPECT_EQ(0x0000FFu, dib.Pixel(x, y) & 0xFFFFFF) << "its outline";
    }
}

// The surface chart keeps its plot area framed: the view's picture leaves the outline free on the
// left, right and top.
TEST(ChartDrawingGaps, SurfaceChartOutlinesItsPlotArea)
{
    CMeasuredChart chart;
    ShowPlotOnly(chart, CZUVIRect(0., 0., kWidth, kHeight));
    chart.SetChartType(25, 1, FALSE);
    chart.m_formatChartArea.m_brFill = CZUVIBrush(CZUVIColor(RGB(255, 255, 255)));
    chart.m_formatPlotArea.m_brFill = CZUVIBrush(CZUVIColor(RGB(10, 20, 30)));
    chart.m_formatPlotArea.m_outline.m_brLine = CZUVIBrush(CZUVIColor(RGB(0, 255, 0)));
    TestDib dib(kWidth, kHeight);
    Paint(chart, dib, CZUVIGraphicsManager::kGDI);
    const CZUVIRect plot = CZUVIBaseChartImpl::Normalized(chart.GetPlotAreaRect());
    // A collapsed plot would put the samples for the edges and the inside on nearly the same
    // pixel.
    ASSERT_GT(plot.Width(), 20.);
    const int midX = int((plot.left + plot.right) / 2.);
    const int midY = int((plot.top + plot.bottom) / 2.);
    EXPECT_EQ(0x00FF00u, dib.Pixel(int(plot.left), midY) & 0xFFFFFF) << "left";
    // The right edge is exclusive, so the last column of the plot is right - 1, while left and top
    // are themselves the first column and row.
    EXPECT_EQ(0x00FF00u, dib.Pixel(int(plot.right) - 1, midY) & 0xFFFFFF) << "right";
    EXPECT_EQ(0x00FF00u, dib.Pixel(midX, int(plot.top)) & 0xFFFFFF) << "top";
    EXPECT_NE(0x00FF00u, dib.Pixel(int(plot.left) + 1, midY) & 0xFFFFFF) << "the view's picture inside";
}
}  // namespace chartgaps
