// Data labels of pies and doughnuts: outside the slices with connectors, with room kept for them
// in the cell, or centred in the ring.

#include "tests/uilib/chart/ChartTestSupport.h"

#include "uilib/chart/series/ZUVIChartSeriesKinds.h"
#include "uilib/graphics/managers/ZUVIGraphicsManager.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

#include <gtest/gtest.h>

using namespace charttest;

namespace
{
struct LabelledPie : testing::Test
{
    CZUVIChartPieSeries& Add(int category, int position, std::initializer_list<double> values)
    {
        // A chart of its own for each pie.
        pChart = std::make_unique<CMeasuredChart>();
        CZUVIChartSeries* pSeries = pChart->CreateSeries(category, CZUVIChartSeries::TypeSimple);
        pChart->AddSeries(pSeries);
        pSeries->m_format.m_dataLabel.m_options.m_bShown = TRUE;
        pSeries->m_format.m_dataLabel.m_options.m_nPosition = position;
        for (const double value : values)
            pSeries->AddDataPoint(value);
        return static_cast<CZUVIChartPieSeries&>(*pSeries);
    }
    void Layout()
    {
        ShowPlotOnly(*pChart, CZUVIRect(0., 0., 400., 300.));
        pChart->RecalcLayout(pGM.get());
        pChart->RecalcDataPointPositions(pGM.get());
        cell = pChart->GetDiagramRect();
    }
    static CZUVIPoint Kind(const CZUVIChartSeries& series, int index, int kind)
    {
        return series.GetDataPointScreenPoint(index, kind);
    }
    // How far the rect's nearest point lies from the centre.
    static double NearestDistance(const CZUVIRect& rect, const CZUVIPoint& centre)
    {
        const double dx = std::max({rect.left - centre.x, 0., centre.x - rect.right});
        const double dy = std::max({rect.top - centre.y, 0., centre.y - rect.bottom});
        return std::hypot(dx, dy);
    }

    CZUVIRect cell;
    std::unique_ptr<CMeasuredChart> pChart;
    std::unique_ptr<CZUVIGraphicsManager> pGM{CZUVIGraphicsManager::CreateInstance(CZUVIGraphicsManager::kGDI)};
};
}  // namespace

TEST_F(LabelledPie, OutsideLabelsStandBesideTheirSlicesOffThePie)
{
    // Four quarters: middle angles 45, 135, 225 and 315 degrees clockwise from twelve o'clock.
    for (const int category : {2, 17})
    {
        SCOPED_TRACE(category);
        CZUVIChartPieSeries& pie = Add(category, 4, {1., 1., 1., 1.});
        Layout();
        const CZUVIPoint centre = Kind(pie, 0, CZUVIChartPieSeries::SliceCentre);
        const double radius = Kind(pie, 0, CZUVIChartPieSeries::SliceRadii).x;
        ASSERT_GT(radius, 50.);
        // Right of the centre for the right half, above it for the upper half.
        const struct
        {
            bool right, above;
        } sides[] = {{true, true}, {true, false}, {false, false}, {false, true}};
        for (int i = 0; i < 4; ++i)
        {
            const CZUVIRect label = pie.GetDataPointLabelRect(i);
            ASSERT_GT(label.Width(), 0.) << i;
            EXPECT_GE(NearestDistance(label, centre), radius) << "off the pie: " << i;
            EXPECT_TRUE(label.left >= cell.left && label.right <= cell.right && label.top >= cell.top &&
                        label.bottom <= cell.bottom)
                << "room kept in the cell: " << i;
            EXPECT_EQ(sides[i].right, label.left >= centre.x) << i;
            EXPECT_EQ(sides[i].above, label.bottom <= centre.y) << i;
            CZUVIPoint start, end, middle;
            ASSERT_TRUE(pie.GetDataLabelConnector(i, start, end, middle)) << i;
            EXPECT_GT(std::hypot(end.x - start.x, end.y - start.y), 1.) << "a connector: " << i;
            for (int j = 0; j < i; ++j)
            {
                CZUVIRect overlap;
                EXPECT_FALSE(overlap.IntersectRect(label, pie.GetDataPointLabelRect(j))) << i << " and " << j;
            }
        }
    }
}

TEST_F(LabelledPie, InnerLabelsSitInsideTheSlice)
{
    // A doughnut of hole 50 centres its labels on the ring, at three quarters of the radius; the
    // inside-end labels of a pie keep inside the pie.
    CZUVIChartPieSeries& ring = Add(17, 1, {1., 3.});
    Layout();
    const CZUVIPoint centre = Kind(ring, 0, CZUVIChartPieSeries::SliceCentre);
    const double radius = Kind(ring, 0, CZUVIChartPieSeries::SliceRadii).x;
    for (int i = 0; i < 2; ++i)
    {
        const CZUVIRect label = ring.GetDataPointLabelRect(i);
        const CZUVIPoint at((label.left + label.right) / 2., (label.top + label.bottom) / 2.);
        EXPECT_NEAR(.75 * radius, std::hypot(at.x - centre.x, at.y - centre.y), 1e-9) << i;
        CZUVIPoint start, end, middle;
        EXPECT_FALSE(ring.GetDataLabelConnector(i, start, end, middle)) << "no connector inside: " << i;
    }

    CZUVIChartPieSeries& pie = Add(2, 2, {1., 1.});
    Layout();
    const CZUVIPoint pieCentre = Kind(pie, 0, CZUVIChartPieSeries::SliceCentre);
    const double pieRadius = Kind(pie, 0, CZUVIChartPieSeries::SliceRadii).x;
    for (int i = 0; i < 2; ++i)
    {
        const CZUVIRect label = pie.GetDataPointLabelRect(i);
        const CZUVIPoint at((label.left + label.right) / 2., (label.top + label.bottom) / 2.);
        EXPECT_LT(std::hypot(at.x - pieCentre.x, at.y - pieCentre.y), pieRadius) << i;
        EXPECT_EQ(i == 0, at.x > pieCentre.x) << "in its own half: " << i;
    }
}

TEST_F(LabelledPie, LongLabelsLeaveThePieHalfItsCell)
{
    CZUVIChartPieSeries& pie = Add(17, 4, {});
    for (const LPCTSTR name : {_T("A name far longer than a quarter of the cell"), _T("Another long one")})
        pie.AddDataPoint(CString(name), 1.);
    pie.m_format.m_dataLabel.m_options.m_nContent = DataLabelCategory;
    Layout();
    const double radius = Kind(pie, 0, CZUVIChartPieSeries::SliceRadii).x;
    EXPECT_GE(2. * radius, std::min(cell.Width(), cell.Height()) / 2. - 1e-9);
    // Labels wider than the room beside the pie (the first is wider than half the cell) stay inside
    // the cell, not in a neighbour's.
    EXPECT_GT(pie.GetDataPointLabelRect(0).Width(), cell.Width() / 2.);
    for (int i = 0; i < 2; ++i)
    {
        const CZUVIRect label = pie.GetDataPointLabelRect(i);
        EXPECT_GE(label.left, cell.left) << i;
        EXPECT_LE(label.right, cell.right) << i;
        EXPECT_GE(label.top, cell.top) << i;
        EXPECT_LE(label.bottom, cell.bottom) << i;
    }
}
