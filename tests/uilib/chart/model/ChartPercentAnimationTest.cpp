// Animated pies, doughnuts and pyramids: the layout and the picture halfway through a growing or
// sweeping run, and the whole shape once a real run is over.
#include "tests/uilib/chart/ChartTestSupport.h"

#include "tests/uilib/drawing/TestDib.h"
#include "uilib/chart/series/ZUVIChartSeriesKinds.h"
#include "uilib/graphics/managers/ZUVIGraphicsManager.h"

#include <memory>
#include <numbers>

#include <gtest/gtest.h>

namespace
{
using charttest::CMeasuredChart;

constexpr int kPercentAnimSide = 200;
constexpr DWORD kPercentAnimRed = 0xFF0000;

// A series of the kind whose animation steps where the test says.
template <class Series>
class CSteppedPercent : public Series
{
public:
    using Series::Series;
    void Step(double progress) { this->OnAnimationValueChanged(this->m_currentValue, progress); }
};

// A red series of two equal values alone in a square plot, without labels.
template <class Series>
struct AnimatedPercentChart
{
    template <class... Args>
    explicit AnimatedPercentChart(Args... args) : pSeries(new CSteppedPercent<Series>(&chart, args...))
    {
        charttest::ShowPlotOnly(chart, CZUVIRect(0., 0., kPercentAnimSide, kPercentAnimSide));
        chart.AddSeries(pSeries);
        pSeries->m_format.m_element.m_brFill = CZUVIBrush(CZUVIColor(RGB(255, 0, 0)));
        pSeries->m_format.m_dataLabel.m_options.m_bShown = FALSE;
        pSeries->AddDataPoint(1.);
        pSeries->AddDataPoint(1.);
    }
    void Draw()
    {
        std::unique_ptr<CZUVIGraphicsManager> pGM(CZUVIGraphicsManager::CreateInstance(CZUVIGraphicsManager::kGDI));
        dib.Fill(0x000000);
        pGM->BindDC(CDC::FromHandle(dib.Dc()), CRect(0, 0, kPercentAnimSide, kPercentAnimSide));
        ASSERT_TRUE(pGM->BeginDraw());
        chart.SetDirty(TRUE);
        chart.OnDraw(pGM.get(), chart.GetRect(), 1);
        pGM->EndDraw();
        pGM->BindDCEx(nullptr, FALSE);
    }
    bool IsRed(const CZUVIPoint& point) const
    {
        const bool inside = point.x >= 0. && point.y >= 0. && point.x < kPercentAnimSide && point.y < kPercentAnimSide;
        return inside && (dib.Pixel(int(point.x), int(point.y)) & 0xFFFFFF) == kPercentAnimRed;
    }

    CMeasuredChart chart;
    CSteppedPercent<Series>* pSeries;
    TestDib dib{kPercentAnimSide, kPercentAnimSide};
};

// Points around the pie's centre, near it and near the rim, in its picture of the moment.
struct AnimatedPieProbes
{
    explicit AnimatedPieProbes(const CZUVIChartSeries& series)
    {
        const CZUVIPoint centre = series.GetDataPointScreenPoint(0, CZUVIChartPieSeries::PieCentre);
        const CZUVIPoint radii = series.GetDataPointScreenPoint(0, CZUVIChartPieSeries::SliceRadii);
        const auto at = [&](double dx, double dy)
        { return CZUVIPoint(centre.x + radii.x * dx, centre.y + radii.y * dy); };
        // Off the slices' edges at three, six and nine o'clock and at the end of three quarters.
        nearLeft = at(-.4, -.1);
        nearRight = at(.4, -.1);
        upperLeft = at(-.3, -.3);
        lowerLeft = at(-.3, .3);
        rimLeft = at(-.8, 0.);
        rimRight = at(.8, 0.);
    }
    CZUVIPoint nearLeft, nearRight, upperLeft, lowerLeft, rimLeft, rimRight;
};

template <class Series>
void CheckPieHalfway(AnimatedPercentChart<Series>& pie)
{
    pie.Draw();
    const AnimatedPieProbes still(*pie.pSeries);
    ASSERT_TRUE(pie.IsRed(still.rimLeft) && pie.IsRed(still.rimRight));
    const double stillCentreY = pie.pSeries->GetDataPointScreenPoint(0, CZUVIChartPieSeries::PieCentre).y;
    const double height = pie.pSeries->GetDataPointScreenPoint(0, CZUVIChartPieSeries::SliceHeight).x;
    const double top = pie.pSeries->GetPieRect(pie.pSeries->GetAxesBoundingRect(), FALSE, 0.).top;
    struct Case
    {
        int style;
        double progress;
        bool nearLeft, nearRight, upperLeft, lowerLeft;
    };
    // Each slice has the progress' share of its radius. Growing, the pie drops from the top of its
    // rect to the middle; sweeping, the slices close clockwise from twelve o'clock whichever side
    // the run is named after, and no wipe hides what has swept in. At the start nothing shows.
    for (const Case& c : {Case{2, .5, true, true, true, true}, Case{4, .5, false, true, false, false},
                          Case{4, .75, false, true, false, true}, Case{5, .5, false, true, false, false},
                          Case{2, 0., false, false, false, false}})
    {
        SCOPED_TRACE(testing::Message() << "style " << c.style << " at " << c.progress);
        ASSERT_TRUE(pie.pSeries->StartAnimation(30., c.style, 0));
        pie.pSeries->Step(c.progress);
        pie.Draw();
        const double grown = c.style == 2 ? c.progress : 1.;
        const double swept = c.style == 2 ? 1. : c.progress;
        EXPECT_NEAR(top + (stillCentreY + height / 2. - top) * grown - height / 2.,
                    pie.pSeries->GetDataPointScreenPoint(0, CZUVIChartPieSeries::PieCentre).y, 1e-9);
        EXPECT_NEAR(2. * std::numbers::pi * swept,
                    pie.pSeries->GetDataPointScreenPoint(1, CZUVIChartPieSeries::SliceAngles).y, 1e-6)
            << "where the last slice ends";
        const AnimatedPieProbes probes(*pie.pSeries);
        EXPECT_EQ(c.nearLeft, pie.IsRed(probes.nearLeft));
        EXPECT_EQ(c.nearRight, pie.IsRed(probes.nearRight));
        EXPECT_EQ(c.upperLeft, pie.IsRed(probes.upperLeft));
        EXPECT_EQ(c.lowerLeft, pie.IsRed(probes.lowerLeft));
        EXPECT_FALSE(pie.IsRed(probes.rimLeft));
        EXPECT_FALSE(pie.IsRed(probes.rimRight));
        pie.pSeries->StopAnimation(TRUE);
    }

    // A real run ends on the whole shape.
    ASSERT_TRUE(pie.pSeries->StartAnimation(.2, 2, 0));
    ASSERT_TRUE(charttest::PumpUntil([&] { return !pie.pSeries->IsAnimating(); }, 5000));
    pie.Draw();
    EXPECT_TRUE(pie.IsRed(still.rimLeft));
    EXPECT_TRUE(pie.IsRed(still.rimRight));
}
}  // namespace

TEST(ChartPercentAnimation, PieSlicesGrowDownFromTheTopAndSweepInClockwise)
{
    for (const int category : {2, 3})
    {
        SCOPED_TRACE(category);
        AnimatedPercentChart<CZUVIChartPieSeries> pie(category);
        CheckPieHalfway(pie);
    }
}

// The ring's hole shrinks with it: near the centre halfway is the ring, not the hole.
TEST(ChartPercentAnimation, DoughnutRingsGrowDownFromTheTopAndSweepInClockwise)
{
    for (const int category : {17, 18})
    {
        SCOPED_TRACE(category);
        AnimatedPercentChart<CZUVIChartDoughnutSeries> doughnut(category, 50);
        CheckPieHalfway(doughnut);
    }
}

namespace
{
// Halfway a growing pyramid or funnel stands on the cell's bottom, half as tall and three quarters
// as wide.
template <class Series>
void CheckSectionsHalfway(int category)
{
    AnimatedPercentChart<Series> pyramid(category);
    pyramid.Draw();
    const CZUVIRect cell = pyramid.pSeries->GetAxesBoundingRect();
    const auto inner = [&]
    {
        const CZUVIPoint topLeft = pyramid.pSeries->GetDataPointScreenPoint(0, CZUVIChartPyramidSeries::InnerTopLeft);
        const CZUVIPoint bottomRight =
            pyramid.pSeries->GetDataPointScreenPoint(0, CZUVIChartPyramidSeries::InnerBottomRight);
        return CZUVIRect(topLeft.x, topLeft.y, bottomRight.x, bottomRight.y);
    };
    const CZUVIRect full = inner();
    const double middle = (full.left + full.right) / 2.;
    const CZUVIPoint high(middle, full.top + full.Height() * .25);
    const CZUVIPoint low(middle, full.bottom - full.Height() * .1);
    ASSERT_TRUE(pyramid.IsRed(high) && pyramid.IsRed(low));

    ASSERT_TRUE(pyramid.pSeries->StartAnimation(30., 2, 0));
    pyramid.pSeries->Step(.5);
    pyramid.Draw();
    const CZUVIRect grown = inner();
    const double width = cell.Width() * .75;
    const double height = cell.Height() * .5;
    EXPECT_NEAR(middle - width * .47, grown.left, 1e-6);
    EXPECT_NEAR(middle + width * .47, grown.right, 1e-6);
    EXPECT_NEAR(cell.bottom - height * .95, grown.top, 1e-6);
    EXPECT_NEAR(cell.bottom - height * .05, grown.bottom, 1e-6);
    EXPECT_FALSE(pyramid.IsRed(high));
    EXPECT_TRUE(pyramid.IsRed(low));

    pyramid.pSeries->StopAnimation(TRUE);
    pyramid.Draw();
    EXPECT_TRUE(pyramid.IsRed(high));
}
}  // namespace

TEST(ChartPercentAnimation, PyramidsAndFunnelsRiseFromTheBottomAndWiden)
{
    {
        SCOPED_TRACE("pyramid");
        CheckSectionsHalfway<CZUVIChartPyramidSeries>(4);
    }
    SCOPED_TRACE("funnel");
    CheckSectionsHalfway<CZUVIChartFunnelSeries>(6);
}
