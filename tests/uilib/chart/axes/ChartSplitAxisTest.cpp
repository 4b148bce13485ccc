// Split axes: one axis cut into neighbouring bands of the plot, each with its own series, which
// keep to their band.

#include "tests/uilib/chart/ChartTestSupport.h"

#include "tests/uilib/drawing/TestDib.h"
#include "uilib/graphics/managers/ZUVIGraphicsManager.h"

#include <memory>

#include <gtest/gtest.h>

using namespace charttest;

namespace
{
// The band an axis owns, in percent of the plot length from its start end.
struct Band
{
    double from, to;
};

Band BandOf(const CZUVIChartAxis& axis)
{
    return {axis.GetStartOffset(), 100. - axis.GetEndOffset()};
}

void ExpectBand(const Band& expected, const CZUVIChartAxis& axis, const char* what)
{
    EXPECT_DOUBLE_EQ(expected.from, BandOf(axis).from) << what;
    EXPECT_DOUBLE_EQ(expected.to, BandOf(axis).to) << what;
}
}  // namespace

TEST(SplitAxis, PiecesShareTheFormerBandInChainOrder)
{
    CZUVIChartVisualObject chart;
    CZUVIChartAxis& y = *chart.GetChartAxis(0);
    // At 30 towards the end: the new axis takes the top 30 %; splitting it again keeps the
    // pieces contiguous.
    CZUVIChartAxis* pTop = y.Split(30., 10, nullptr, TRUE);
    ASSERT_NE(nullptr, pTop);
    ExpectBand({0., 70.}, y, "lower");
    ExpectBand({70., 100.}, *pTop, "upper");
    CZUVIChartAxis* pTopmost = pTop->Split(50., 10, nullptr, TRUE);
    ASSERT_NE(nullptr, pTopmost);
    ExpectBand({70., 85.}, *pTop, "middle");
    ExpectBand({85., 100.}, *pTopmost, "top");
    EXPECT_EQ(pTop, y.GetNextSplitAxis());
    EXPECT_EQ(pTopmost, pTop->GetNextSplitAxis());
    EXPECT_EQ(pTop, pTopmost->GetPrevSplitAxis());
    EXPECT_GT(pTopmost->GetAxisId(), 10);
    EXPECT_TRUE(pTopmost->IsSplitAxis());

    // Towards the start of an axis that starts at 40: the new piece takes 40 .. 40 + 30.
    CZUVIChartAxis& x = *chart.GetChartAxis(2);
    x.SetAxisOffsets(40., 0., 10);
    CZUVIChartAxis* pLeft = x.Split(50., 10, nullptr, FALSE);
    ASSERT_NE(nullptr, pLeft);
    ExpectBand({40., 70.}, *pLeft, "start piece");
    ExpectBand({70., 100.}, x, "rest");
    EXPECT_EQ(pLeft, x.GetPrevSplitAxis());
    EXPECT_EQ(&x, pLeft->GetNextSplitAxis());

    // Percentages outside 1 .. 99 split at the nearer end.
    const struct
    {
        double percentage, newStart;
    } clamped[] = {{0., 99.}, {150., 1.}};
    for (const auto& test : clamped)
    {
        CZUVIChartVisualObject other;
        CZUVIChartAxis* pNew = other.GetChartAxis(0)->Split(test.percentage, 10, nullptr, TRUE);
        ASSERT_NE(nullptr, pNew);
        EXPECT_DOUBLE_EQ(test.newStart, pNew->GetStartOffset()) << test.percentage;
    }
}

TEST(SplitAxis, EachSeriesDrawsInsideItsOwnBand)
{
    CMeasuredChart chart;
    ShowPlotOnly(chart, CZUVIRect(0., 0., 400., 400.));
    CZUVIChartAxis& lower = *chart.GetChartAxis(0);
    CZUVIChartAxis* pUpper = lower.Split(50., 10, nullptr, TRUE);
    ASSERT_NE(nullptr, pUpper);
    // The lower line climbs far past its own scale, across the upper band.
    CZUVIChartSeries* pLine = AddLine(chart, {5., 100., 5.});
    pLine->m_format.m_element.m_outline.m_brLine = CZUVIBrush(CZUVIColor(RGB(255, 0, 0)));
    pLine->m_format.m_element.m_outline.m_dblWidth = 3.;
    lower.SetFixedDisplayRange(0., 10.);
    CZUVIChartSeries* pOther = AddLine(chart, {1., 2., 3.});
    pOther->SetRelatedAxes(chart.GetChartAxis(2), pUpper);

    TestDib dib(400, 400);
    ASSERT_TRUE(charttest::DrawInto(chart, dib, CZUVIGraphicsManager::kGDI, 0x000000));

    // The bands: the lower axis from the plot bottom to half way less the gap, the upper above.
    const CZUVIRect plot = chart.GetDiagramRect();
    const double middle = plot.bottom - plot.Height() / 2.;
    EXPECT_DOUBLE_EQ(plot.bottom, lower.GetStartPoint().y);
    EXPECT_DOUBLE_EQ(middle + 10., lower.GetEndPoint().y);
    EXPECT_DOUBLE_EQ(middle, pUpper->GetStartPoint().y);
    EXPECT_DOUBLE_EQ(plot.top, pUpper->GetEndPoint().y);
    EXPECT_TRUE(pLine->HasSplitAxis());

    // Where the rising line would cross a height, inside and above its band.
    const CZUVIPoint from = pLine->GetDataPointScreenPoint(0, 0), to = pLine->GetDataPointScreenPoint(1, 0);
    const auto redAt = [&](double y)
    {
        const double x = from.x + (y - from.y) * (to.x - from.x) / (to.y - from.y);
        int red = 0;
        for (int dx = -2; dx <= 2; ++dx)
            red += (dib.Pixel(int(x) + dx, int(y)) & 0xFFFFFF) == 0xFF0000u;
        return red;
    };
    EXPECT_GT(redAt((lower.GetStartPoint().y + lower.GetEndPoint().y) / 2.), 0) << "inside its band";
    EXPECT_EQ(0, redAt((pUpper->GetStartPoint().y + pUpper->GetEndPoint().y) / 2.)) << "in the band above";
}
