// Markers of one look stamped from one picture on the GDI and GDI+ managers look as markers drawn one by one:
// the same chart is drawn with the series' shared format (stamped) and with a format of each
// point's own (drawn through the painters each time), and the pictures are compared.
#include "tests/uilib/chart/ChartTestSupport.h"

#include "tests/uilib/drawing/TestDib.h"
#include "uilib/chart/series/ZUVIChartSeriesKinds.h"
#include "uilib/graphics/managers/ZUVIGraphicsManager.h"

#include <cmath>
#include <cstdlib>
#include <memory>

#include <gtest/gtest.h>

namespace
{
using charttest::CMeasuredChart;

constexpr int kStampWidth = 300;
constexpr int kStampHeight = 200;

// A line whose fade the test sets, as the animation's timer would.
class CFadingLine : public CZUVIChartLineSeries
{
public:
    CFadingLine(CZUVIChartVisualObject* pChart, double progress) : CZUVIChartLineSeries(pChart, 1, 1)
    {
        m_nAnimationStyle = 3;
        m_isRunning = TRUE;
        m_currentValue = progress;
    }
    ~CFadingLine() override { m_isRunning = FALSE; }
};

struct MarkerPicture
{
    // Negative rows make a top-down bitmap; a fade from 0 to 1 draws a line fading that far.
    MarkerPicture(int shape, BOOL ownFormats, BOOL markers = TRUE, int bitsPerPixel = 32, int rows = kStampHeight,
                  double fade = -1.)
        : dib(kStampWidth, rows, bitsPerPixel)
    {
        ShowPlotOnly(chart, CZUVIRect(0., 0., kStampWidth, kStampHeight));
        pSeries = fade >= 0. ? new CFadingLine(&chart, fade) : chart.CreateSeries(1, 1);
        chart.AddSeries(pSeries);
        // The theme's gradient marker fill and outline, the look that cost a bitmap per marker.
        pSeries->m_format.m_marker.m_options.m_bShown = markers;
        pSeries->m_format.m_marker.m_options.m_nShape = shape;
        pSeries->m_format.m_marker.m_options.m_nSize = 11;
        for (const double value : {3., 7., 2., 8., 5.})
            pSeries->AddDataPoint(value);
        for (int i = 0; ownFormats && i < pSeries->GetDataPointCount(); ++i)
            pSeries->GetDataPointFormat(i, TRUE);
        EXPECT_TRUE(charttest::DrawInto(chart, dib, CZUVIGraphicsManager::kGDI, 0xFFFFFF));
    }
    CMeasuredChart chart;
    CZUVIChartSeries* pSeries = nullptr;
    TestDib dib;
};

int ChannelDistance(DWORD a, DWORD b)
{
    int largest = 0;
    for (const int shift : {0, 8, 16})
        largest = std::max(largest, std::abs(int(a >> shift & 0xFF) - int(b >> shift & 0xFF)));
    return largest;
}

TEST(ChartMarkerStamp, StampedMarkersMatchMarkersDrawnOneByOne)
{
    for (const int shape : {0, 2, 9})
    {
        SCOPED_TRACE(testing::Message() << "shape " << shape);
        const MarkerPicture stamped(shape, FALSE);
        const MarkerPicture drawn(shape, TRUE);
        const MarkerPicture bare(shape, FALSE, FALSE);
        for (int i = 0; i < stamped.pSeries->GetDataPointCount(); ++i)
        {
            const CZUVIPoint at = stamped.pSeries->GetDataPointScreenPoint(i, 0);
            ASSERT_EQ(at, drawn.pSeries->GetDataPointScreenPoint(i, 0));
            const int cx = int(at.x), cy = int(at.y);
            EXPECT_GT(ChannelDistance(stamped.dib.Pixel(cx, cy), bare.dib.Pixel(cx, cy)), 30) << "a marker at " << i;
            // Pixels around the marker (edges may move by a pixel): few differ, none by much inside.
            int differing = 0;
            for (int y = cy - 9; y <= cy + 9; ++y)
                for (int x = cx - 9; x <= cx + 9; ++x)
                    differing += ChannelDistance(stamped.dib.Pixel(x, y), drawn.dib.Pixel(x, y)) > 48 ? 1 : 0;
            EXPECT_LE(differing, 30) << "of 361 pixels around point " << i;
            EXPECT_LE(ChannelDistance(stamped.dib.Pixel(cx, cy), drawn.dib.Pixel(cx, cy)), 24) << "centre of " << i;
        }
    }
}

// Stamps blended straight into a 32-bit picture's pixels, bottom-up or top-down, look as those the
// image path draws into a 24-bit one (which the stamp does not write itself), to the rounding of one
// step.
TEST(ChartMarkerStamp, BlendedStampsMatchTheImagePath)
{
    for (const int rows : {kStampHeight, -kStampHeight})
        for (const int shape : {0, 2, 9})
        {
            SCOPED_TRACE(testing::Message() << "rows " << rows << " shape " << shape);
            const MarkerPicture blended(shape, FALSE, TRUE, 32, rows);
            const MarkerPicture imaged(shape, FALSE, TRUE, 24);
            int differing = 0, largest = 0;
            for (int y = 0; y < kStampHeight; ++y)
                for (int x = 0; x < kStampWidth; ++x)
                {
                    const int distance = ChannelDistance(blended.dib.Pixel(x, y), imaged.dib.Pixel(x, y));
                    differing += distance > 0 ? 1 : 0;
                    largest = std::max(largest, distance);
                }
            EXPECT_LE(largest, 1);
            EXPECT_LT(differing, 50);
            // Markers were drawn at all, and the bottom-up rows were not mixed up.
            const CZUVIPoint at = blended.pSeries->GetDataPointScreenPoint(3, 0);
            const MarkerPicture bare(shape, FALSE, FALSE);
            EXPECT_GT(ChannelDistance(blended.dib.Pixel(int(at.x), int(at.y)), bare.dib.Pixel(int(at.x), int(at.y))),
                      30);
        }
}
// A fading series' stamps blend at its opacity, as its line does: halfway through, a marker's
// pixel lies halfway between the finished marker and what the fading line leaves there (the
// paper: point 3 is a peak, and the pixel stands above the line).
TEST(ChartMarkerStamp, StampsOfAFadingSeriesFadeWithIt)
{
    for (const int shape : {0, 2})
    {
        SCOPED_TRACE(testing::Message() << "shape " << shape);
        const MarkerPicture finished(shape, FALSE, TRUE, 32, kStampHeight, 1.);
        const MarkerPicture half(shape, FALSE, TRUE, 32, kStampHeight, .5);
        const MarkerPicture bare(shape, FALSE, FALSE, 32, kStampHeight, .5);
        const CZUVIPoint at = half.pSeries->GetDataPointScreenPoint(3, 0);
        const int cx = int(at.x), cy = int(at.y) - 3;
        const DWORD marker = finished.dib.Pixel(cx, cy), below = bare.dib.Pixel(cx, cy);
        ASSERT_GT(ChannelDistance(marker, below), 60) << std::hex << marker << " " << below;
        DWORD blend = 0;
        for (const int shift : {0, 8, 16})
            blend |= DWORD(((marker >> shift & 0xFF) + (below >> shift & 0xFF)) / 2) << shift;
        EXPECT_LE(ChannelDistance(half.dib.Pixel(cx, cy), blend), 12)
            << std::hex << half.dib.Pixel(cx, cy) << " " << blend;
    }
}
// Markers (no line) of a shape on GDI+, either stamped from the series' shared format or drawn one
// by one through formats of each point's own.
struct GdiPlusMarkers
{
    GdiPlusMarkers(int shape, BOOL ownFormats, BOOL markers = TRUE, double fillOpacity = 1.)
        : dib(kStampWidth, kStampHeight)
    {
        ShowPlotOnly(chart, CZUVIRect(0., 0., kStampWidth, kStampHeight));
        pSeries = chart.CreateSeries(1, 1);
        chart.AddSeries(pSeries);
        pSeries->m_format.m_nLineShown = 0;
        ZUVIChartFormatMarker& marker = pSeries->m_format.m_marker;
        marker.m_options.m_bShown = markers;
        marker.m_options.m_nShape = shape;
        marker.m_options.m_nSize = 11;
        if (fillOpacity < 1.)
            marker.m_brFill.SetColor(CZUVIColor(RGB(200, 40, 40), fillOpacity));
        for (const double value : {3., 7., 2., 8., 5.})
            pSeries->AddDataPoint(value);
        for (int i = 0; ownFormats && i < pSeries->GetDataPointCount(); ++i)
            pSeries->GetDataPointFormat(i, TRUE);
        EXPECT_TRUE(charttest::DrawInto(chart, dib, CZUVIGraphicsManager::kGdiPlus, 0xFFFFFF));
    }
    CMeasuredChart chart;
    CZUVIChartSeries* pSeries = nullptr;
    TestDib dib;
};

// Each stamped marker is the marker's own picture: the same marker drawn alone, at the whole-pixel
// place the stamp went to, onto the chart without markers gives the same pixels. Against markers
// drawn one by one at their exact places only a few edge pixels differ.
TEST(ChartMarkerStamp, StampedMarkersOnGdiPlusAreTheMarkerDrawnAlone)
{
    for (int shape = 0; shape <= 9; ++shape)
    {
        SCOPED_TRACE(testing::Message() << "shape " << shape);
        GdiPlusMarkers stamped(shape, FALSE);
        const GdiPlusMarkers drawn(shape, TRUE);
        GdiPlusMarkers alone(shape, FALSE, FALSE);
        const ZUVIChartFormatMarker& marker = stamped.pSeries->m_format.m_marker;
        const double size = marker.m_options.m_nSize * marker.m_sizeScaleRatio.cy + marker.m_outline.GetScaledWidth();
        const double middle = (std::ceil(size) + 5.) / 2.;
        int overall = 0;
        for (int i = 0; i < stamped.pSeries->GetDataPointCount(); ++i)
        {
            const CZUVIPoint at = stamped.pSeries->GetDataPointScreenPoint(i, 0);
            const double left = std::floor(at.x - middle + .5), top = std::floor(at.y - middle + .5);
            std::unique_ptr<CZUVIGraphicsManager> pGM(
                CZUVIGraphicsManager::CreateInstance(CZUVIGraphicsManager::kGdiPlus, FALSE));
            pGM->BindDC(CDC::FromHandle(alone.dib.Dc()), CRect(0, 0, kStampWidth, kStampHeight));
            ASSERT_TRUE(pGM->BeginDraw());
            alone.chart.OnDrawSeriesMarker(pGM.get(), CZUVIPoint(left + middle, top + middle), marker, alone.pSeries, i,
                                           FALSE);
            pGM->EndDraw();
            pGM->BindDCEx(nullptr, FALSE);
            int own = 0, differing = 0;
            for (int y = int(top) - 2; y < int(top + 2. * middle) + 2; ++y)
                for (int x = int(left) - 2; x < int(left + 2. * middle) + 2; ++x)
                {
                    own += ChannelDistance(stamped.dib.Pixel(x, y), alone.dib.Pixel(x, y)) > 1;
                    differing += ChannelDistance(stamped.dib.Pixel(x, y), drawn.dib.Pixel(x, y)) > 1;
                }
            // Wine's GDI+ rounds a circle's edge a little differently in the stamp's small picture
            // than in the chart's: three edge pixels differ, the same at every point. Its 64-bit
            // build lays a marker's gradient a level apart here and there with the marker's place.
            EXPECT_LE(own, shape == 0 ? 3 : 0) << "point " << i;
            EXPECT_LE(differing, 4) << "point " << i;
            overall += differing;
            EXPECT_GT(ChannelDistance(stamped.dib.Pixel(int(at.x), int(at.y)), 0xFFFFFF), 30) << "a marker at " << i;
        }
        int everywhere = 0;
        for (int y = 0; y < kStampHeight; ++y)
            for (int x = 0; x < kStampWidth; ++x)
                everywhere += ChannelDistance(stamped.dib.Pixel(x, y), drawn.dib.Pixel(x, y)) > 1;
        EXPECT_EQ(everywhere, overall) << "pixels differ away from the markers";
    }
}

// A translucent marker is blended where it stands, as one drawn by itself: the pictures agree.
TEST(ChartMarkerStamp, TranslucentMarkersOnGdiPlusAreDrawnOneByOne)
{
    const GdiPlusMarkers shared(0, FALSE, TRUE, .5);
    const GdiPlusMarkers own(0, TRUE, TRUE, .5);
    int differing = 0;
    for (int y = 0; y < kStampHeight; ++y)
        for (int x = 0; x < kStampWidth; ++x)
            differing += shared.dib.Pixel(x, y) != own.dib.Pixel(x, y);
    EXPECT_EQ(differing, 0);
    const CZUVIPoint at = shared.pSeries->GetDataPointScreenPoint(1, 0);
    EXPECT_GT(ChannelDistance(shared.dib.Pixel(int(at.x), int(at.y)), 0xFFFFFF), 30);
}
}  // namespace
