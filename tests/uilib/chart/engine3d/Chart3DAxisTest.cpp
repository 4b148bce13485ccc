// Axes of a 3-D chart: on which edge of the box each lies for a rotation, values mapped along it in
// model space, grid lines across the two walls at its edge, where its labels go, and the room the
// box leaves them.
#include "tests/uilib/chart/ChartTestSupport.h"

#include "uilib/chart/engine3d/ZUVIChartDiagram3D.h"
#include "uilib/chart/engine3d/ZUVIEngine3D.h"
#include "uilib/graphics/managers/ZUVIGraphicsManager.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

namespace
{
using charttest::CMeasuredChart;

constexpr double kRadiansPerDegree = 3.14159265358979323846 / 180.;

void ExpectPointNear(const CZUVIPoint& expected, const CZUVIPoint& actual)
{
    EXPECT_NEAR(expected.x, actual.x, 1e-9);
    EXPECT_NEAR(expected.y, actual.y, 1e-9);
    EXPECT_NEAR(expected.z, actual.z, 1e-9);
}

// Keeps the grid lines it is asked to draw.
class CGridRecordingChart : public CMeasuredChart
{
public:
    struct Line
    {
        CZUVIPoint from, to;
        BOOL major;
        double value;
    };
    void OnDrawGridLine3D(CZUVIGraphicsManager*, const CZUVIPoint& from, const CZUVIPoint& to, ZUVIChartFormatLine&,
                          BOOL major, double value) override
    {
        m_lines.push_back(Line{from, to, major, value});
    }
    void OnDrawAxisLine3D(CZUVIGraphicsManager*, const CZUVIPoint& from, const CZUVIPoint& to, ZUVIChartFormatLine&,
                          BOOL major, double value) override
    {
        m_axisLines.push_back(Line{from, to, major, value});
    }
    std::vector<Line> m_lines, m_axisLines;
};

struct Axes3D : testing::Test
{
    Axes3D()
    {
        charttest::ShowPlotOnly(chart, CZUVIRect(0., 0., 400., 300.));
        chart.SetChartType(21, 1, FALSE);
        CZUVIChartSeries* pSeries = chart.CreateSeries(21, 1);
        chart.AddSeries(pSeries);
        for (const double value : {10., 40., 25., 5.})
            pSeries->AddDataPoint(value);
    }
    void Layout(double xRotation)
    {
        chart.GetDiagram3D()->SetRotation(xRotation, 15., .5);
        chart.RecalcLayout(pGM.get());
    }
    CZUVIChartAxis& Axis(int id) { return *chart.GetChartAxis(id); }
    const CZUVIChartDiagram3D& View() { return *chart.GetDiagram3D(); }

    CGridRecordingChart chart;
    std::unique_ptr<CZUVIGraphicsManager> pGM{CZUVIGraphicsManager::CreateInstance(CZUVIGraphicsManager::kGDI)};
};

// The box's corners before depth: 2 (-1,-1,+), 3 (-1,1,+), 5 (-1,-1,-), 4 (-1,1,-), 6 (1,-1,-), 1 (1,-1,+).
TEST_F(Axes3D, EachRotationQuadrantPutsTheAxesOnItsEdges)
{
    struct Case
    {
        double rotation;
        double yAxisZ;  // the Y axis stands at x = -1 and this depth side
        double xAxisZ;  // the X axis runs along y = -1 at this depth side
        double depthX;  // the depth axis runs along y = -1 at this x
    } cases[] = {{15., -1., -1., 1.}, {100., 1., 1., 1.}, {200., -1., 1., -1.}, {300., 1., -1., -1.}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.rotation);
        Layout(c.rotation);
        const double d = View().GetDepthRatio();
        ExpectPointNear(CZUVIPoint(-1., -1., c.yAxisZ * d), Axis(0).GetModelStart());
        ExpectPointNear(CZUVIPoint(-1., 1., c.yAxisZ * d), Axis(0).GetModelEnd());
        ExpectPointNear(CZUVIPoint(-1., -1., c.xAxisZ * d), Axis(2).GetModelStart());
        ExpectPointNear(CZUVIPoint(1., -1., c.xAxisZ * d), Axis(2).GetModelEnd());
        ExpectPointNear(CZUVIPoint(c.depthX, -1., -d), Axis(4).GetModelStart());
        ExpectPointNear(CZUVIPoint(c.depthX, -1., d), Axis(4).GetModelEnd());
        for (const int id : {0, 2, 4})
        {
            const CZUVIChartAxis& axis = Axis(id);
            ExpectPointNear(View().ProjectPoint(axis.GetModelStart()), axis.GetStartPoint());
            ExpectPointNear(View().ProjectPoint(axis.GetModelEnd()), axis.GetEndPoint());
            EXPECT_NEAR(std::hypot(axis.GetEndPoint().x - axis.GetStartPoint().x,
                                   axis.GetEndPoint().y - axis.GetStartPoint().y),
                        axis.GetAxisSize(), 1e-9);
        }
    }
}

TEST_F(Axes3D, ValuesMapAlongTheEdgeInModelSpace)
{
    Layout(15.);
    CZUVIChartAxis& y = Axis(0);
    const double low = y.GetMinDisplayedValue(), high = y.GetMaxDisplayedValue();
    ASSERT_LT(low, high);
    EXPECT_NEAR(-1., y.PointFromValue(low), 1e-12);
    EXPECT_NEAR(1., y.PointFromValue(high), 1e-12);
    EXPECT_NEAR(0., y.PointFromValue((low + high) / 2.), 1e-12);
    // The screen point of a value is its model point on the edge, projected.
    const double middle = (low + high) / 2.;
    ExpectPointNear(View().ProjectPoint(CZUVIPoint(-1., 0., -View().GetDepthRatio())), y.PointFromValue3D(middle));

    y.SetReversed(TRUE);
    EXPECT_NEAR(1., y.PointFromValue(low), 1e-12);
    EXPECT_NEAR(-1., y.PointFromValue(high), 1e-12);
}

// At rotation 15 the Y axis stands on the front-left edge: its grid line runs back along the left
// wall and then across the back wall.
TEST_F(Axes3D, GridLinesRunAcrossBothWallsAtTheEdge)
{
    Layout(15.);
    CZUVIChartAxis& y = Axis(0);
    const double value = (y.GetMinDisplayedValue() + 3. * y.GetMaxDisplayedValue()) / 4.;
    const double c = y.PointFromValue(value), d = View().GetDepthRatio();
    CZUVIPoint first, second;
    ASSERT_TRUE(y.GetGridLine3D(value, first, second));
    ExpectPointNear(View().ProjectPoint(CZUVIPoint(-1., c, d)), first);
    ExpectPointNear(View().ProjectPoint(CZUVIPoint(1., c, d)), second);

    CZUVIChartAxis& depth = Axis(4);
    const double z = depth.PointFromValue(depth.GetMinDisplayedValue(), TRUE);
    ASSERT_TRUE(depth.GetGridLine3D(depth.GetMinDisplayedValue(), first, second));
    EXPECT_NEAR(-d, z, 1e-12);
    EXPECT_TRUE(depth.IsValueOnWall(z));
    EXPECT_FALSE(depth.IsValueOnWall(2. * d));
}

TEST_F(Axes3D, VerticalLabelsChangeSidesPastHalfATurn)
{
    const CZUVISize size(30., 12.);
    for (const double rotation : {15., 200.})
    {
        SCOPED_TRACE(rotation);
        Layout(rotation);
        const CZUVIChartAxis& y = Axis(0);
        const CZUVIPoint at(200., 150.);
        const double distance = y.GetLabelDistance();
        const CZUVIRect rect = y.CalcLabelRect3D(at, size);
        if (rotation > 90.)
            EXPECT_DOUBLE_EQ(at.x + distance, rect.left);
        else
            EXPECT_DOUBLE_EQ(at.x - distance, rect.right);
        EXPECT_DOUBLE_EQ(size.cx, rect.Width());
    }
}

// Slanted axes: steep ones (55 degrees and more) not right of the box's centre, and any left of
// it, take labels on the left; steep the other way, or right of the centre, on the right; the
// others hang their labels below the point.
TEST_F(Axes3D, SlantedAxisLabelsFollowTheAxisAngleAndSide)
{
    Layout(15.);
    CZUVIChartAxis& x = Axis(2);
    const CZUVIRect& diagram = View().GetDiagramRect();
    const double centre = (diagram.left + diagram.right) / 2.;
    const CZUVISize size(30., 12.);
    const CZUVIPoint at(centre, 150.);
    const double distance = x.GetLabelDistance();
    const double padding = x.m_formatLabel.GetScaledPadding().cx;
    enum Side
    {
        Left,
        Right,
        Below
    };
    const struct
    {
        double startX, endX, rise;  // the axis from (startX, 200) to (endX, 200 - rise)
        Side side;
    } cases[] = {
        {centre - 10., centre + 10., -20. * std::tan(60. * kRadiansPerDegree), Left},
        {centre - 10., centre + 10., -20. * std::tan(50. * kRadiansPerDegree), Below},
        {centre - 10., centre + 10., 20. * std::tan(60. * kRadiansPerDegree), Right},
        {centre + 10., centre + 60., 5., Right},
        {centre - 60., centre - 10., 5., Left},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.startX);
        SCOPED_TRACE(c.rise);
        x.SetEndPoints(CZUVIPoint(c.startX, 200.), CZUVIPoint(c.endX, 200. - c.rise));
        const CZUVIRect rect = x.CalcLabelRect3D(at, size);
        switch (c.side)
        {
        case Left:
            EXPECT_NEAR(at.x - distance, rect.right - padding, 1e-9);
            break;
        case Right:
            EXPECT_NEAR(at.x + distance, rect.left + padding, 1e-9);
            break;
        case Below:
            EXPECT_DOUBLE_EQ(at.y + distance, rect.top);
            EXPECT_NEAR(at.x, (rect.left + rect.right) / 2., 1e-9);
            break;
        }
    }
}

// Each value strictly inside the displayed range draws its line along the first wall and across
// the second; a wall draws only the part on it.
TEST_F(Axes3D, GridLinesAreDrawnOnTheWallsTheyLieOn)
{
    Layout(15.);
    CZUVIChartAxis& y = Axis(0);
    const int inner = y.GetIntervalCount() - 1;
    ASSERT_GT(inner, 0);
    y.OnDrawMajorGridLines(pGM.get(), CZUVIRect());
    ASSERT_EQ(size_t(2 * inner), chart.m_lines.size());
    for (size_t i = 0; i < chart.m_lines.size(); i += 2)
    {
        const double value = chart.m_lines[i].value;
        EXPECT_GT(value, y.GetMinDisplayedValue());
        EXPECT_LT(value, y.GetMaxDisplayedValue());
        CZUVIPoint first, second;
        y.GetGridLine3D(value, first, second);
        ExpectPointNear(y.PointFromValue3D(value, TRUE), chart.m_lines[i].from);
        ExpectPointNear(first, chart.m_lines[i].to);
        ExpectPointNear(first, chart.m_lines[i + 1].from);
        ExpectPointNear(second, chart.m_lines[i + 1].to);
    }

    CZUVIEngine3D* pEngine = chart.GetDiagram3D()->GetEngine();
    pEngine->BeginDraw(pGM.get());
    for (const BOOL firstWall : {TRUE, FALSE})
    {
        chart.m_lines.clear();
        y.OnDrawWallGridLines(pEngine, firstWall);
        ASSERT_EQ(size_t(inner), chart.m_lines.size());
        CZUVIPoint first, second;
        y.GetGridLine3D(chart.m_lines[0].value, first, second);
        ExpectPointNear(firstWall ? first : second, chart.m_lines[0].to);
    }
    pEngine->EndDraw(CZUVIRect(), pGM.get());
    EXPECT_TRUE(y.m_bGridOnFirstWall);
    EXPECT_TRUE(y.m_bGridOnSecondWall);
}

// A huge minor count on a small unit: the minor grid lines and ticks walked stay within the cap of
// about four values per pixel of the projected axis, the major steps included.
TEST_F(Axes3D, MinorMarksStayWithinTheWalkCap)
{
    CZUVIChartAxis& y = Axis(0);
    y.SetFixedDisplayRange(0., 40., .01);
    y.m_nMinorUnitCount = 1000000;
    y.m_bMinorGrid = TRUE;
    y.m_nMinorTickKind = CZUVIChartAxis::TickInside;
    Layout(15.);
    const double cap = std::min(4. * std::abs(y.GetAxisSize()), double(CZUVIChartAxis::MaxLabelWalk));
    ASSERT_GT(cap, 100.);
    y.OnDrawMinorGridLines(pGM.get(), CZUVIRect());
    y.OnDrawTickMarks(pGM.get(), CZUVIRect());
    const auto minorTicks =
        std::count_if(chart.m_axisLines.begin(), chart.m_axisLines.end(), [](const auto& line) { return !line.major; });
    EXPECT_GT(chart.m_lines.size(), 100u) << "the grid is still drawn";
    EXPECT_LE(double(chart.m_lines.size()), 2. * cap) << "two walls per value";
    EXPECT_GT(minorTicks, 100);
    EXPECT_LE(double(minorTicks), cap);
}

// Ticks stand at the projected values; a vertical axis seen from behind turns them to its other side.
TEST_F(Axes3D, TickMarksTurnWithTheBox)
{
    double firstDirection = 0.;
    for (const double rotation : {15., 200.})
    {
        SCOPED_TRACE(rotation);
        Layout(rotation);
        CZUVIChartAxis& y = Axis(0);
        chart.m_axisLines.clear();
        y.OnDrawTickMarks(pGM.get(), CZUVIRect());
        ASSERT_GE(chart.m_axisLines.size(), size_t(3));
        // The first tick, at the lowest value on the axis, then the axis line last.
        const auto& tick = chart.m_axisLines.front();
        const CZUVIPoint at = y.PointFromValue3D(tick.value, TRUE);
        EXPECT_NEAR(at.x, tick.from.x, 1e-9);
        EXPECT_NEAR(at.y, tick.from.y, 1e-9);
        EXPECT_DOUBLE_EQ(tick.from.y, tick.to.y);
        ExpectPointNear(y.GetStartPoint(), chart.m_axisLines.back().from);
        const double direction = tick.to.x - tick.from.x;
        EXPECT_NE(0., direction);
        if (firstDirection != 0.)
        {
            EXPECT_LT(direction * firstDirection, 0.);
        }
        firstDirection = direction;
    }
}

// The box keeps room for the widest label beside every edge axis, and a second layout keeps it.
TEST_F(Axes3D, TheBoxLeavesRoomForTheLabels)
{
    Layout(15.);
    const CZUVISize margins = chart.GetDiagram3D()->m_sizeLabelMargins;
    double widest = 0.;
    for (const int id : {0, 2, 4})
    {
        if (Axis(id).IsAxisVisible())
            widest = std::max(widest, Axis(id).GetLabelDistance() + Axis(id).GetLabelSize().cx);
    }
    EXPECT_GT(widest, 0.);
    EXPECT_GE(margins.cx, widest);
    const CZUVIRect& plot = chart.GetPlotAreaRect();
    EXPECT_DOUBLE_EQ(plot.left + margins.cx, chart.GetDiagramRect().left);
    EXPECT_DOUBLE_EQ(plot.bottom - margins.cy, chart.GetDiagramRect().bottom);
    Layout(15.);
    EXPECT_EQ(margins, chart.GetDiagram3D()->m_sizeLabelMargins);
}
}  // namespace
