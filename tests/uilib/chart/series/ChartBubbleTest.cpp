// Bubbles: diameters from the size values, negative sizes, the bubble scale, label placement, and
// the bubbles drawn through GDI and GDI+.
#include "tests/uilib/chart/ChartTestSupport.h"

#include "tests/uilib/drawing/TestDib.h"
#include "uilib/chart/renderers/ZUVIBubbleChartImpl.h"
#include "uilib/chart/series/ZUVIChartSeriesKinds.h"
#include "uilib/graphics/managers/ZUVIGraphicsManager.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

namespace
{
using charttest::CMeasuredChart;

class CPlottedChart : public CMeasuredChart
{
public:
    // The axes' bounds are cut to the plot area, which the layout would set; labels keep near them.
    void SetPlotArea(const CZUVIRect& rect)
    {
        m_rectPlotArea = rect;
        SetDiagramRect(rect);
    }
};

// X from x = 100 to 1000 showing 0..10, Y from y = 400 up to 100 showing 0..10.
struct Bubbles : testing::Test
{
    Bubbles()
    {
        charttest::PlaceHorizontal(x, 100., 1000.);
        charttest::PlaceVertical(y);
        chart.SetPlotArea(CZUVIRect(100., 100., 1000., 400.));
        pSeries = static_cast<CZUVIChartBubbleSeries*>(chart.CreateSeries(13, 1));
        chart.AddSeries(pSeries);
    }
    // Points at X 2, 4, 6, ... and Y 5 with the sizes.
    void AddSizes(const std::vector<double>& sizes)
    {
        for (size_t i = 0; i < sizes.size(); ++i)
            pSeries->AddDataPoint(5., 2. * double(i + 1), sizes[i]);
    }
    // Adding points lets the axes scale again: the ranges are fixed just before positioning.
    void Position()
    {
        x.SetDisplayDataBetweenTickMarks(FALSE);
        x.SetFixedDisplayRange(0., 10.);
        x.SetFixedMajorUnit(1., TRUE);
        y.SetFixedDisplayRange(0., 10.);
        y.SetFixedMajorUnit(1., TRUE);
        chart.RecalcDataPointPositions(pGM.get());
    }
    double Diameter(int index) const { return CZUVIBubbleChartImpl::GetBubbleDiameter(*pSeries, index); }

    CPlottedChart chart;
    CZUVIChartAxis& x = *chart.GetChartAxis(2);
    CZUVIChartAxis& y = *chart.GetChartAxis(0);
    CZUVIChartBubbleSeries* pSeries = nullptr;
    std::unique_ptr<CZUVIGraphicsManager> pGM{CZUVIGraphicsManager::CreateInstance(CZUVIGraphicsManager::kGDI)};
};

TEST_F(Bubbles, DiametersFollowTheSizes)
{
    ASSERT_NE(nullptr, DYNAMIC_DOWNCAST(CZUVIBubbleChartImpl, pSeries->GetChartImpl()));
    struct Case
    {
        BOOL ignoreNegative;
        double scale;
        std::vector<double> sizes;
        // Diameters in parts of the largest bubble at scale 100; -1 for a point without a bubble.
        std::vector<double> shares;
    };
    const Case cases[] = {
        {TRUE, 100., {10., 5., -5.}, {1., .5, -1.}},
        {FALSE, 100., {10., 5., -5.}, {1., .5, .5}},
        {TRUE, 50., {10., 5.}, {.5, .25}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "ignore negative " << c.ignoreNegative << ", scale " << c.scale);
        pSeries->RemoveAllDataPoints();
        pSeries->SetIgnoreNegativeValues(c.ignoreNegative);
        pSeries->m_dblBubbleScale = c.scale;
        AddSizes(c.sizes);
        Position();
        const double largest = .95 * pSeries->GetBaseMeasure();
        ASSERT_GT(largest, 10.);
        for (int i = 0; i < int(c.shares.size()); ++i)
        {
            if (c.shares[size_t(i)] < 0.)
            {
                EXPECT_EQ(0, pSeries->GetDataPointScreenPointCount(i)) << i;
                EXPECT_FALSE(pSeries->IsDataPointInLegend(i)) << i;
                continue;
            }
            EXPECT_NEAR(largest * c.shares[size_t(i)], Diameter(i), 1e-9) << i;
            const CZUVIPoint centre = pSeries->GetDataPointScreenPoint(i, 0);
            EXPECT_NEAR(x.PointFromValue(2. * (i + 1)), centre.x, 1e-9);
            EXPECT_NEAR(y.PointFromValue(5.), centre.y, 1e-9);
            const CZUVIRect rect = pSeries->GetDataPointScreenRect(i);
            EXPECT_DOUBLE_EQ(double(int(Diameter(i)) / 2 * 2), rect.Width()) << "whole pixels";
        }
    }
}

TEST_F(Bubbles, PointsWithoutSizesAreAllLargest)
{
    for (const double value : {3., 6., 4.})
        pSeries->AddDataPoint(value);
    Position();
    const double largest = .95 * pSeries->GetBaseMeasure();
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(largest, Diameter(i), 1e-9) << i;
}

TEST_F(Bubbles, LabelsOnOrBesideTheBubble)
{
    AddSizes({10.});
    pSeries->m_format.m_dataLabel.m_options.m_bShown = TRUE;
    // Placement would hide a label over its own bubble.
    chart.m_bPlaceDataLabels = FALSE;
    struct Case
    {
        int position;
        double angle;
    };
    for (const Case& c : {Case{1, 0.}, Case{0, 90.}, Case{0, 0.}})
    {
        SCOPED_TRACE(testing::Message() << "position " << c.position << ", angle " << c.angle);
        pSeries->m_format.m_dataLabel.m_options.m_nPosition = c.position;
        pSeries->m_format.m_dataLabel.m_options.m_dblAngle = c.angle;
        Position();
        const CZUVIRect label = pSeries->GetDataPointLabelRect(0);
        const CZUVIPoint centre = pSeries->GetDataPointScreenPoint(0, 0);
        const double radius = Diameter(0) / 2.;
        ASSERT_FALSE(label.IsRectEmpty());
        const CZUVIPoint labelCentre((label.left + label.right) / 2., (label.top + label.bottom) / 2.);
        if (c.position == 1)
        {
            EXPECT_NEAR(centre.x, labelCentre.x, 1e-9);
            EXPECT_NEAR(centre.y, labelCentre.y, 1e-9);
        }
        else if (c.angle == 90.)
        {
            // 40 % of the radius beyond the edge, then half the label.
            EXPECT_NEAR(centre.x + radius * 1.4, label.left, 1e-6);
            EXPECT_NEAR(centre.y, labelCentre.y, 1e-6);
        }
        else
        {
            EXPECT_NEAR(centre.y - radius * 1.4, label.bottom, 1e-6);
            EXPECT_NEAR(centre.x, labelCentre.x, 1e-6);
        }
    }
}

TEST_F(Bubbles, TinyBubbleHasNoRectAndNoPaint)
{
    // A bubble of 1/100 the largest size is under two pixels across.
    AddSizes({100., 1.});
    Position();
    ASSERT_LT(Diameter(1), 2.);
    EXPECT_EQ(0., pSeries->GetDataPointScreenRect(1).Width());
    EXPECT_GT(pSeries->GetDataPointScreenRect(0).Width(), 0.);
}

// A whole chart: bubbles in the series' element fill, smaller ones smaller.
TEST(ChartBubbleDrawing, BubblesInTheirFillAndSize)
{
    for (const int kind : {CZUVIGraphicsManager::kGDI, CZUVIGraphicsManager::kGdiPlus})
    {
        SCOPED_TRACE(kind);
        CMeasuredChart chart;
        ShowPlotOnly(chart, CZUVIRect(0., 0., 300., 200.));
        auto* pSeries = static_cast<CZUVIChartBubbleSeries*>(chart.CreateSeries(13, 1));
        chart.AddSeries(pSeries);
        pSeries->m_format.m_element.m_brFill = CZUVIBrush(CZUVIColor(RGB(255, 0, 0)));
        pSeries->m_format.m_element.m_outline.m_brLine = CZUVIBrush(CZUVIColor(RGB(255, 0, 0)));
        // The marker pass leaves the bubbles, drawn as markers already, alone.
        pSeries->m_format.m_marker.m_options.m_bShown = TRUE;
        pSeries->AddDataPoint(2., 1., 10.);
        pSeries->AddDataPoint(4., 3., 4.);

        TestDib dib(300, 200);
        ASSERT_TRUE(charttest::DrawInto(chart, dib, kind, 0x000000));

        for (int i = 0; i < 2; ++i)
        {
            const CZUVIPoint centre = pSeries->GetDataPointScreenPoint(i, 0);
            const double radius = CZUVIBubbleChartImpl::GetBubbleDiameter(*pSeries, i) / 2.;
            ASSERT_GT(radius, 4.) << i;
            EXPECT_EQ(0xFF0000u, dib.Pixel(int(centre.x), int(centre.y)) & 0xFFFFFF) << "centre of " << i;
            EXPECT_EQ(0xFF0000u, dib.Pixel(int(centre.x + radius - 2.), int(centre.y)) & 0xFFFFFF)
                << "inside the edge of " << i;
            EXPECT_NE(0xFF0000u, dib.Pixel(int(centre.x + radius + 3.), int(centre.y)) & 0xFFFFFF)
                << "outside the edge of " << i;
        }
    }
}
}  // namespace

// The chart hands a new series its default label and marker options through the series' setters;
// a point index gives that point its own format, an index without a point changes nothing.
TEST_F(Bubbles, OptionSettersReachTheSeriesOrOnePoint)
{
    chart.m_defaultDataLabels.m_bShown = TRUE;
    chart.m_defaultDataLabels.m_bBorder = FALSE;
    chart.m_defaultDataLabels.m_bConnector = FALSE;
    chart.m_defaultDataLabels.m_dblAngle = 90.;
    chart.m_defaultMarkers.m_nShape = 7;
    chart.m_defaultMarkers.m_nSize = 11;
    CZUVIChartSeries* pMade = chart.CreateSeries(13, 1);
    const ZUVIChartDataLabelOptions& labels = pMade->m_format.m_dataLabel.m_options;
    EXPECT_TRUE(labels.m_bShown);
    EXPECT_FALSE(labels.m_bBorder);
    EXPECT_FALSE(labels.m_bConnector);
    EXPECT_DOUBLE_EQ(90., labels.m_dblAngle);
    EXPECT_EQ(7, pMade->m_format.m_marker.m_options.m_nShape);
    EXPECT_EQ(11, pMade->m_format.m_marker.m_options.m_nSize);
    delete pMade;

    AddSizes({1., 2.});
    chart.SetDirty(FALSE);
    pSeries->SetDataLabelAngle(30., 1);
    EXPECT_TRUE(chart.IsDirty());
    ZUVIChartMarkerOptions bigger;
    bigger.m_nSize = 20;
    pSeries->SetMarkerOptions(bigger, 1);
    ASSERT_NE(nullptr, pSeries->GetDataPointAt(1)->GetOwnFormat());
    EXPECT_DOUBLE_EQ(30., pSeries->GetDataPointFormat(1)->m_dataLabel.m_options.m_dblAngle);
    EXPECT_EQ(20, pSeries->GetDataPointFormat(1)->m_marker.m_options.m_nSize);
    EXPECT_EQ(nullptr, pSeries->GetDataPointAt(0)->GetOwnFormat());
    EXPECT_DOUBLE_EQ(45., pSeries->m_format.m_dataLabel.m_options.m_dblAngle);

    for (const int bad : {2, -2})
    {
        pSeries->SetDataLabelsShown(TRUE, bad);
        pSeries->SetDataLabelBorder(FALSE, bad);
        pSeries->SetMarkerOptions(bigger, bad);
    }
    EXPECT_FALSE(pSeries->m_format.m_dataLabel.m_options.m_bShown) << "a bad index never restyles the series";
    EXPECT_TRUE(pSeries->m_format.m_dataLabel.m_options.m_bBorder);
    EXPECT_NE(20, pSeries->m_format.m_marker.m_options.m_nSize);
}

namespace
{
// Remembers where the legend asked for the key to be drawn.
class CKeyedChart : public CMeasuredChart
{
public:
    void OnDrawLegendKey(CZUVIGraphicsManager* pGM, const CZUVIRect& rect, CZUVIChartSeries* pSeries,
                         int index) override
    {
        key = rect;
        CMeasuredChart::OnDrawLegendKey(pGM, rect, pSeries, index);
    }
    CZUVIRect key;
};

// The pixels around a legend key, up to just before its label, that stand out from the paper.
struct KeyInk
{
    KeyInk(const TestDib& dib, const CZUVIRect& key)
    {
        left = int(std::floor(key.left)) - kMargin;
        top = int(std::floor(key.top)) - kMargin;
        const COLORREF paper = charttest::PixelAt(dib, CZUVIPoint(left, top));
        for (int y = 0; y < kSpan; ++y)
            for (int x = 0; x < kSpan; ++x)
                ink[y][x] = !charttest::NearColour(charttest::PixelAt(dib, CZUVIPoint(left + x, top + y)), paper, 40);
    }
    static constexpr int kMargin = 4;
    static constexpr int kSpan = 15;
    int left = 0, top = 0;
    bool ink[kSpan][kSpan] = {};
};
}  // namespace

// The bubble legend key is a round disc inside its key box (7 x 8): nothing outside the box, as
// much on one side as on the other (no stray pixels), and no square corners.
TEST(ChartBubbleDrawing, LegendKeyIsARoundDiscInsideItsBox)
{
    for (const int kind : {CZUVIGraphicsManager::kGDI, CZUVIGraphicsManager::kGdiPlus, CZUVIGraphicsManager::kD2D})
    {
        SCOPED_TRACE(kind);
        CKeyedChart chart;
        chart.SetChartTheme(22);
        chart.m_bShowTitle = FALSE;
        chart.SetRect(CZUVIRect(0., 0., 300., 200.));
        chart.SetChartType(13, CZUVIChartSeries::TypeSimple, FALSE);
        CZUVIChartSeries* pSeries = chart.GetSeries(0, TRUE);
        pSeries->SetName(L"Mail servers");
        pSeries->AddDataPoint(4., 1., 40.);
        pSeries->AddDataPoint(6., 2., 15.);
        chart.m_nLegendPosition = CZUVIChartVisualObject::LegendBottom;

        TestDib dib(300, 200);
        ASSERT_TRUE(charttest::DrawInto(chart, dib, kind, 0xFFFFFF));
        const CZUVIRect& key = chart.key;
        ASSERT_EQ(7., key.Width());
        const KeyInk found(dib, key);
        int minX = KeyInk::kSpan, maxX = -1, minY = KeyInk::kSpan, maxY = -1;
        for (int y = 0; y < KeyInk::kSpan; ++y)
            for (int x = 0; x < KeyInk::kSpan; ++x)
            {
                if (!found.ink[y][x])
                    continue;
                const int px = found.left + x, py = found.top + y;
                EXPECT_TRUE(px >= key.left && px < key.right && py >= key.top && py < key.bottom)
                    << "ink outside the key box at " << px << "," << py;
                minX = std::min(minX, x), maxX = std::max(maxX, x), minY = std::min(minY, y), maxY = std::max(maxY, y);
            }
        ASSERT_GE(maxX, minX) << "a key is drawn";
        EXPECT_GE(maxX - minX + 1, 6) << "the disc fills the key's width";
        EXPECT_EQ(maxX - minX, maxY - minY) << "as high as wide";
        for (int y = minY; y <= maxY; ++y)
            for (int x = minX; x <= maxX; ++x)
            {
                EXPECT_EQ(found.ink[y][x], found.ink[y][minX + maxX - x]) << "mirrored across at " << x << "," << y;
                EXPECT_EQ(found.ink[y][x], found.ink[minY + maxY - y][x]) << "mirrored down at " << x << "," << y;
            }
        EXPECT_FALSE(found.ink[minY][minX] || found.ink[minY][maxX] || found.ink[maxY][minX] || found.ink[maxY][maxX])
            << "round, not square";
    }
}
