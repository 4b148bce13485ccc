// The 3-D view's settings as a paint sees them: the depth the renderers fit the box to, a fading
// series over opaque walls, an engine switched between paints, grid lines on walls drawn as
// planes, and where axis labels stand.
#include "tests/uilib/chart/ChartTestSupport.h"

#include "tests/uilib/drawing/TestDib.h"
#include "uilib/chart/engine3d/ZUVIChart3DImpl.h"
#include "uilib/chart/axes/ZUVIChartAxis.h"
#include "uilib/chart/engine3d/ZUVIChartDiagram3D.h"
#include "uilib/chart/series/ZUVIChartSeriesKinds.h"
#include "uilib/chart/engine3d/ZUVIChartShape3D.h"
#include "uilib/chart/engine3d/ZUVIEngine3D.h"
#include "uilib/graphics/managers/ZUVIGraphicsManager.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <initializer_list>

#include <gtest/gtest.h>

// A namespace of its own: the test files share unity batches.
namespace settings3d
{
constexpr int kWidth = 360;
constexpr int kHeight = 300;
constexpr COLORREF kBarColour = RGB(200, 30, 30);

// A 3-D chart of the category in plain colours, turned 30 degrees and tilted 20.
class CTurnedChart : public charttest::CMeasuredChart
{
public:
    explicit CTurnedChart(int category) : m_nCategory(category)
    {
        charttest::ShowPlotOnly(*this, CZUVIRect(0., 0., kWidth, kHeight));
        SetChartType(category, CZUVIChartSeries::TypeSimple, FALSE);
        GetDiagram3D()->SetRotation(30., 20., .2);
        SetPlainColors(TRUE);
    }
    CZUVIChartSeries* Add(std::initializer_list<double> values)
    {
        return Fill(CreateSeries(m_nCategory, CZUVIChartSeries::TypeSimple), values);
    }
    CZUVIChartSeries* Fill(CZUVIChartSeries* pSeries, std::initializer_list<double> values)
    {
        AddSeries(pSeries);
        for (const double value : values)
            pSeries->AddDataPoint(value);
        pSeries->m_format.m_element.m_brFill = CZUVIBrush(CZUVIColor(kBarColour));
        return pSeries;
    }

private:
    int m_nCategory;
};

void Paint(CZUVIChartVisualObject& chart, TestDib& dib)
{
    ASSERT_TRUE(charttest::DrawInto(chart, dib, CZUVIGraphicsManager::kGdiPlus, 0xFFFFFF));
}

// The extent of the solid's model corners along x (0), y (1) or z (2).
double Extent(const CZUVIChartShape3D& shape, int axis)
{
    double low = DBL_MAX, high = -DBL_MAX;
    const CZUVIPointsArray& points = shape.GetModelPoints();
    for (int i = 0; i < points.GetSize(); ++i)
    {
        const double c = axis == 0 ? points[i].x : axis == 1 ? points[i].y : points[i].z;
        low = std::min(low, c), high = std::max(high, c);
    }
    return high - low;
}

double HalfCategory(const CZUVIChartSeries& series)
{
    return CZUVIChart3DPass::HalfUnitWidth(*series.GetAxis(0));
}

CZUVIPoint FrontCentre(const CZUVIChartShape3D& shape)
{
    const CZUVIRect& r = shape.GetSide(CZUVIChartSide3D::SideFront).m_rectScreen;
    return CZUVIPoint((r.left + r.right) / 2., (r.top + r.bottom) / 2.);
}

// Bars whose fade the test sets, as the animation's timer would.
class CFadingBars : public CZUVIChartBarSeries
{
public:
    explicit CFadingBars(CZUVIChartVisualObject* pChart) : CZUVIChartBarSeries(pChart, 21, 1) {}
    ~CFadingBars() override { m_isRunning = FALSE; }
    void FadeAt(double progress)
    {
        m_nAnimationStyle = 3;
        m_isRunning = TRUE;
        m_currentValue = progress;
    }
};

TEST(Chart3DDepth, OneRowOfBarsIsAsDeepAsItIsWideInABoxFittedToIt)
{
    CTurnedChart chart(21);
    CZUVIChartSeries& bars = *chart.Add({4., 7., 5.});
    CZUVIChartDiagram3D& view = *chart.GetDiagram3D();
    view.m_nSeriesDepthMode = 1;
    TestDib dib(kWidth, kHeight);
    Paint(chart, dib);
    double width = 0.;
    for (int i = 0; i < 3; ++i)
    {
        SCOPED_TRACE(i);
        const CZUVIChartShape3D* pBar = bars.GetDataPointShape3D(i);
        ASSERT_NE(nullptr, pBar);
        width = Extent(*pBar, 0);
        EXPECT_GT(width, .1);
        EXPECT_NEAR(width, Extent(*pBar, 2), 1e-9) << "as deep as wide";
    }
    EXPECT_NEAR((width * view.m_dblGapRatio + width) / 2., view.GetDepthRatio(), 1e-9);
    EXPECT_FALSE(view.IsDepthGiven());
    // The box was laid out at that depth: its corners stand where the depth puts them.
    const CZUVIPoint corner = view.GetProjectedCorners()[0];
    const CZUVIPoint expected = view.ProjectPoint(CZUVIPoint(1., 1., view.GetDepthRatio()));
    EXPECT_NEAR(expected.x, corner.x, 1e-6);
    EXPECT_NEAR(expected.y, corner.y, 1e-6);

    // The application's depth wins, and the bars keep inside the shallower box.
    view.SetDepthRatio(.05);
    Paint(chart, dib);
    EXPECT_DOUBLE_EQ(.05, view.GetDepthRatio());
    EXPECT_NEAR(CZUVIChart3DPass::ScaleDepth(view, .05), Extent(*bars.GetDataPointShape3D(1), 2), 1e-9);
}

TEST(Chart3DDepth, RowsLinesAndAreasFitTheBoxToHalfACategory)
{
    struct Case
    {
        int category;
        int rows;
    };
    for (const Case& c : {Case{22, 2}, Case{23, 1}, Case{24, 1}})
    {
        SCOPED_TRACE(c.category);
        CTurnedChart chart(c.category);
        CZUVIChartSeries* pFirst = nullptr;
        for (int row = 0; row < c.rows; ++row)
        {
            CZUVIChartSeries* pSeries = chart.Add({3., 6., 2., 5.});
            pFirst = pFirst != nullptr ? pFirst : pSeries;
        }
        TestDib dib(kWidth, kHeight);
        Paint(chart, dib);
        EXPECT_NEAR(HalfCategory(*pFirst) * c.rows, chart.GetDiagram3D()->GetDepthRatio(), 1e-9);
        ASSERT_NE(nullptr, pFirst->GetDataPointShape3D(1));
    }
}

// Halfway through a fade the bars let half of the wall behind them through; the walls stay whole.
// GDI blends the fading sides as GDI+ does.
TEST(Chart3DFade, FadingSolidsShowTheWallsThroughThemAndTheWallsStayOpaque)
{
    for (const int managerKind : {CZUVIGraphicsManager::kGdiPlus, CZUVIGraphicsManager::kGDI})
    {
        SCOPED_TRACE(managerKind);
        CTurnedChart chart(21);
        auto* pBars = new CFadingBars(&chart);
        chart.Fill(pBars, {4., 7., 5.});
        CZUVIChartDiagram3D& view = *chart.GetDiagram3D();
        TestDib dib(kWidth, kHeight);
        const auto paintAt = [&](double progress, CZUVIPoint& bar, CZUVIPoint& wall)
        {
            pBars->FadeAt(progress);
            ASSERT_TRUE(charttest::DrawInto(chart, dib, managerKind, 0xFFFFFF));
            bar = FrontCentre(*pBars->GetDataPointShape3D(1));
            wall = view.ProjectPoint(CZUVIPoint(0., .95, view.GetDepthRatio() * .99));
        };
        CZUVIPoint bar, wall;
        paintAt(0., bar, wall);
        const COLORREF behind = charttest::PixelAt(dib, bar), wallAlone = charttest::PixelAt(dib, wall);
        ASSERT_FALSE(charttest::NearColour(behind, kBarColour, 60)) << "nothing of the bar shows at the start";
        paintAt(.5, bar, wall);
        const COLORREF half = charttest::PixelAt(dib, bar);
        const COLORREF blend =
            RGB((GetRValue(behind) + GetRValue(kBarColour)) / 2, (GetGValue(behind) + GetGValue(kBarColour)) / 2,
                (GetBValue(behind) + GetBValue(kBarColour)) / 2);
        EXPECT_TRUE(charttest::NearColour(half, blend, 12)) << std::hex << half << " " << blend;
        EXPECT_TRUE(charttest::NearColour(wallAlone, charttest::PixelAt(dib, wall), 2)) << "the wall is not faded";
        paintAt(1., bar, wall);
        EXPECT_TRUE(charttest::NearColour(kBarColour, charttest::PixelAt(dib, bar), 2)) << "a finished fade is opaque";
    }
}

// A depth buffer cannot blend overlapping faded sides in their order: on OpenGL a fading pass
// draws the solids as a finished one does, with the walls as planes or as solids.
TEST(Chart3DFade, ADepthBufferedEngineDrawsFadingSolidsWhole)
{
    for (const BOOL wallsAsShapes : {FALSE, TRUE})
    {
        SCOPED_TRACE(wallsAsShapes);
        CTurnedChart chart(21);
        auto* pFront = new CFadingBars(&chart);
        chart.Fill(pFront, {4., 7., 5.});
        chart.Fill(new CFadingBars(&chart), {6., 3., 8.});
        CZUVIChartDiagram3D& view = *chart.GetDiagram3D();
        view.m_bWallsAsShapes = wallsAsShapes;
        view.SetEngineType(CZUVIEngine3D::EngineOpenGL);
        if (view.GetEngine()->GetEngineType() != CZUVIEngine3D::EngineOpenGL)
            GTEST_SKIP() << "OpenGL does not start here";
        TestDib finished(kWidth, kHeight), fading(kWidth, kHeight);
        pFront->FadeAt(1.);
        Paint(chart, finished);
        pFront->FadeAt(.5);
        Paint(chart, fading);
        EXPECT_EQ(0, charttest::DifferentPixels(finished, fading, 2));
    }
}

// Switching the engine needs no SetDirty: the next paint is the whole chart.
TEST(Chart3DEngine, ASwitchedEngineDrawsTheWholeChartAtTheNextPaint)
{
    CTurnedChart chart(22);
    chart.Add({4., 7., 5.});
    chart.Add({6., 3., 8.});
    CZUVIChartDiagram3D& view = *chart.GetDiagram3D();
    TestDib software(kWidth, kHeight), after(kWidth, kHeight);
    Paint(chart, software);
    ASSERT_FALSE(chart.IsDirty());
    const auto differentPixels = [&] { return charttest::DifferentPixels(software, after, 48); };
    view.SetEngineType(CZUVIEngine3D::EngineOpenGL);
    EXPECT_TRUE(chart.IsDirty()) << "the new engine draws everything anew";
    Paint(chart, after);
    // Edges are smoothed by each rasteriser its own way; fills agree.
    EXPECT_LT(differentPixels(), kWidth * kHeight / 20);
    const BOOL openGL = view.GetEngine()->GetEngineType() == CZUVIEngine3D::EngineOpenGL;
    view.SetEngineType(CZUVIEngine3D::EngineSoftware);
    Paint(chart, after);
    EXPECT_EQ(0, differentPixels()) << "back to the software picture";
    if (!openGL)
        GTEST_SKIP() << "OpenGL does not start here; the software engine drew";
}

TEST(Chart3DEngine, ANewDepthShowsAtTheNextPaint)
{
    CTurnedChart chart(21);
    chart.Add({4., 7., 5.});
    CZUVIChartDiagram3D& view = *chart.GetDiagram3D();
    TestDib dib(kWidth, kHeight);
    Paint(chart, dib);
    view.SetDepthRatio(.3);
    Paint(chart, dib);
    const CZUVIPoint corner = view.GetProjectedCorners()[0];
    const CZUVIPoint expected = view.ProjectPoint(CZUVIPoint(1., 1., .3));
    EXPECT_NEAR(expected.x, corner.x, 1e-6);
    EXPECT_NEAR(expected.y, corner.y, 1e-6);
}

// Walls drawn as planes with their outlines alone keep the grid lines that lie on them.
TEST(Chart3DWalls, OutlinedPlanesKeepTheirGridLines)
{
    constexpr COLORREF kGrid = RGB(220, 0, 220);
    CTurnedChart chart(21);
    chart.Add({1., 2., 1.});
    CZUVIChartDiagram3D& view = *chart.GetDiagram3D();
    view.m_bWallsAsShapes = FALSE;
    view.SetWallFlags(CZUVIChartDiagram3D::WallSideOutline | CZUVIChartDiagram3D::WallBackOutline |
                      CZUVIChartDiagram3D::WallFloorOutline);
    CZUVIChartAxis& values = *chart.GetChartAxis(0);
    values.m_formatMajorGrid.m_brLine = CZUVIBrush(CZUVIColor(kGrid));
    values.m_formatMajorGrid.m_dblWidth = 2.;
    TestDib dib(kWidth, kHeight);
    Paint(chart, dib);
    int grid = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            grid += charttest::NearColour(charttest::PixelAt(dib, CZUVIPoint(x, y)), kGrid, 40) ? 1 : 0;
    EXPECT_GT(grid, 100) << "grid lines cross the unfilled walls";
}

// The depth axis stands right of the box at this turn; its labels stay right of it after a pan
// carries the whole box left of where its centre stood.
TEST(Chart3DLabels, LabelsKeepTheirSideOfTheBoxAfterAPan)
{
    CTurnedChart chart(22);
    chart.Add({4., 7., 5.});
    chart.Add({6., 3., 8.});
    CZUVIChartDiagram3D& view = *chart.GetDiagram3D();
    const CZUVIChartAxis& depth = *chart.GetChartAxis(4);
    TestDib dib(kWidth, kHeight);
    for (const double pan : {0., -kWidth * .6})
    {
        SCOPED_TRACE(pan);
        view.SetScrollOffset(CZUVIPoint(pan, 0.));
        Paint(chart, dib);
        CZUVIPoint start, end;
        ASSERT_TRUE(view.GetAxisLine(4, start, end));
        const double centre = (view.GetDiagramRect().left + view.GetDiagramRect().right) / 2.;
        ASSERT_GT(std::min(start.x, end.x), centre + pan) << "right of the box's centre";
        const CZUVIPoint at((start.x + end.x) / 2., (start.y + end.y) / 2.);
        const CZUVIRect rect = depth.CalcLabelRect3D(at, CZUVISize(30., 12.));
        EXPECT_GT(rect.left, at.x);
    }
}

// With walls drawn as solids the ticks lie on the walls: the labels keep a fixed gap from them.
TEST(Chart3DLabels, LabelDistanceOnSolidWallsLeavesOutTheTickLength)
{
    CTurnedChart chart(21);
    chart.Add({4., 7., 5.});
    CZUVIChartAxis& values = *chart.GetChartAxis(0);
    values.m_nMajorTickLength = 10;
    values.m_dblLabelDistance = 3.;
    EXPECT_DOUBLE_EQ(3. + 6., values.GetLabelDistance());
    chart.SetThumbnailMode(&chart, 0);
    values.SetScaleRatio(CZUVISize(2., 2.));
    EXPECT_DOUBLE_EQ(3. * 2., values.GetLabelDistance()) << "a thumbnail keeps no gap beside its walls";
    chart.SetThumbnailMode(nullptr, 0);
    values.SetScaleRatio(CZUVISize(1., 1.));
    chart.GetDiagram3D()->m_bWallsAsShapes = FALSE;
    EXPECT_DOUBLE_EQ(10. + 3., values.GetLabelDistance());
}

void ShowLabels(CZUVIChartSeries& series)
{
    series.m_format.m_dataLabel.m_options.m_bShown = TRUE;
}

CZUVIPoint Centre(const CZUVIRect& rect)
{
    return CZUVIPoint((rect.left + rect.right) / 2., (rect.top + rect.bottom) / 2.);
}

// A line's labels stand by their points seen from the front and from behind, the last point's too,
// which starts no ribbon.
TEST(Chart3DLabels, LineLabelsStandByTheirPoints)
{
    for (const double turn : {30., 210.})
    {
        SCOPED_TRACE(turn);
        CTurnedChart chart(23);
        CZUVIChartSeries& line = *chart.Add({3., 6., 2., 5.});
        ShowLabels(line);
        chart.GetDiagram3D()->SetRotation(turn, 20., .2);
        TestDib dib(kWidth, kHeight);
        Paint(chart, dib);
        for (int i = 0; i < 4; ++i)
        {
            SCOPED_TRACE(i);
            // The point's face: where its ribbon starts, or where the last ribbon ends.
            const CZUVIChartShape3D* pRibbon = line.GetDataPointShape3D(std::min(i, 2));
            ASSERT_NE(nullptr, pRibbon);
            const CZUVIRect face = CZUVIBaseChartImpl::Normalized(
                pRibbon->GetSide(i < 3 ? CZUVIChartSide3D::SideLeft : CZUVIChartSide3D::SideRight).m_rectScreen);
            const CZUVIRect label = CZUVIBaseChartImpl::Normalized(line.GetDataPointLabelRect(i));
            ASSERT_GT(label.Width(), 0.);
            // Set off by the label distance from the face, not from a neighbour's or the window's corner.
            const double dx = std::max({0., face.left - label.right, label.left - face.right});
            const double dy = std::max({0., face.top - label.bottom, label.top - face.bottom});
            EXPECT_LE(std::max(dx, dy), line.GetDataLabelDistance(i) + 1.);
            EXPECT_LE(label.bottom, face.bottom + 1e-6) << "above it";
            // The point itself is the face's corner that faces the viewer.
            const CZUVIPoint corner =
                turn < 180. ? CZUVIPoint(face.left, face.top) : CZUVIPoint(face.right, face.bottom);
            const CZUVIRect point = line.GetDataPointScreenRect(i);
            EXPECT_NEAR(corner.x, point.left, 1e-6);
            EXPECT_NEAR(corner.y, point.top, 1e-6);
            EXPECT_EQ(point.left, point.right);
            EXPECT_EQ(point.top, point.bottom);
        }
    }
}

// Stacked slabs hold their labels halfway up their band, the last point's at the end of the slab
// before it.
TEST(Chart3DLabels, StackedAreaLabelsStandHalfwayUpTheirBand)
{
    CTurnedChart chart(24);
    chart.SetChartType(24, CZUVIChartSeries::TypeStacked, FALSE);
    CZUVIChartSeries* pLower = chart.Fill(chart.CreateSeries(24, CZUVIChartSeries::TypeStacked), {3., 6., 2., 5.});
    CZUVIChartSeries& upper = *chart.Fill(chart.CreateSeries(24, CZUVIChartSeries::TypeStacked), {2., 2., 4., 1.});
    ASSERT_TRUE(pLower->IsStacked() && upper.IsStacked());
    ShowLabels(upper);
    TestDib dib(kWidth, kHeight);
    Paint(chart, dib);
    for (int i = 0; i < 4; ++i)
    {
        SCOPED_TRACE(i);
        const CZUVIChartShape3D* pSlab = upper.GetDataPointShape3D(i < 3 ? i : 2);
        ASSERT_NE(nullptr, pSlab);
        const CZUVIRect face = CZUVIBaseChartImpl::Normalized(
            pSlab->GetSide(i < 3 ? CZUVIChartSide3D::SideLeft : CZUVIChartSide3D::SideRight).m_rectScreen);
        const CZUVIRect label = CZUVIBaseChartImpl::Normalized(upper.GetDataPointLabelRect(i));
        ASSERT_GT(label.Width(), 0.);
        EXPECT_NEAR(Centre(face).y, Centre(label).y, 1.);
    }
}
}  // namespace settings3d
