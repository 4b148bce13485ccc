// The axes of a 3-D chart on its walls: tick marks across the wall slab at the axis' edge, stripes
// on the walls their grid lines cross, titles turned along the projected axes, and the view's
// lighting and translucent back-face switches.
#include "tests/uilib/chart/ChartTestSupport.h"
#include "tests/uilib/drawing/TestDib.h"

#include "uilib/chart/engine3d/ZUVIChartDiagram3D.h"
#include "uilib/chart/engine3d/ZUVIChartShape3D.h"
#include "uilib/chart/series/ZUVIChartSurfaceSeries.h"
#include "uilib/chart/engine3d/ZUVIEngine3D.h"
#include "uilib/graphics/managers/ZUVIGraphicsManager.h"
#include "uilib/graphics/resources/ZUVIPolygonGeometry.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

// Named, so that its helpers keep apart from those of the other files in a unity build.
namespace wallaxistest
{

constexpr int kWidth = 420;
constexpr int kHeight = 340;
constexpr int kBoxAxes[] = {0, 2, 4};

// Three rows of low bars, so that the upper part of the walls stays bare; records the axis lines
// and the stripes it is asked to draw, and draws them.
class CWallChart : public CZUVIChartVisualObject
{
public:
    CWallChart()
    {
        charttest::ShowPlotOnly(*this, CZUVIRect(0., 0., kWidth, kHeight));
        SetChartType(21, CZUVIChartSeries::TypeSimple, FALSE);
        for (int row = 0; row < 3; ++row)
        {
            CZUVIChartSeries* pSeries = CreateSeries(21, CZUVIChartSeries::TypeSimple);
            AddSeries(pSeries);
            pSeries->SetName(CString(L"Row ") + CString(wchar_t(L'A' + row)));
            for (const double value : {1., 2., 1., 1.5})
                pSeries->AddDataPoint(value);
        }
        GetChartAxis(0)->SetFixedDisplayRange(0., 10., 2.);
        GetDiagram3D()->SetDepthRatio(.6);
    }

    struct Line
    {
        const ZUVIChartFormatLine* pFormat;
        CZUVIPoint from, to;
        BOOL major;
        double value;
    };
    struct Stripe
    {
        std::vector<CZUVIPoint> corners;
        double value;
    };

    void OnDrawAxisLine3D(CZUVIGraphicsManager* pGM, const CZUVIPoint& from, const CZUVIPoint& to,
                          ZUVIChartFormatLine& format, BOOL major, double value) override
    {
        m_lines.push_back(Line{&format, from, to, major, value});
        CZUVIChartVisualObject::OnDrawAxisLine3D(pGM, from, to, format, major, value);
    }
    void OnFillAxisStrip3D(CZUVIGraphicsManager* pGM, CZUVIGeometry& geometry, CZUVIBrush& brush, double value) override
    {
        const CZUVIPointsArray& points = static_cast<CZUVIPolygonGeometry&>(geometry).GetPoints();
        m_stripes.push_back(
            Stripe{std::vector<CZUVIPoint>(points.GetData(), points.GetData() + points.GetSize()), value});
        CZUVIChartVisualObject::OnFillAxisStrip3D(pGM, geometry, brush, value);
    }

    void OnDrawAxisLabel(CZUVIGraphicsManager* pGM, double value, const CString& text, CZUVIChartAxis* pAxis,
                         const CZUVIRect& rectLabel, const CZUVIRect& rectLabels, const CZUVIRect& rectPlot) override
    {
        m_labels.push_back(Label{pAxis->GetAxisId(), value, text});
        CZUVIChartVisualObject::OnDrawAxisLabel(pGM, value, text, pAxis, rectLabel, rectLabels, rectPlot);
    }

    void Render(TestDib& dib)
    {
        m_lines.clear();
        m_stripes.clear();
        m_labels.clear();
        ASSERT_TRUE(charttest::DrawInto(*this, dib, CZUVIGraphicsManager::kGdiPlus, 0xFFFFFF));
    }

    struct Label
    {
        int axisId;
        double value;
        CString text;
    };

    std::vector<Line> m_lines;
    std::vector<Stripe> m_stripes;
    std::vector<Label> m_labels;
};

bool SamePoint(const CZUVIPoint& a, const CZUVIPoint& b)
{
    return std::abs(a.x - b.x) < 1e-6 && std::abs(a.y - b.y) < 1e-6;
}

bool NearColour(DWORD pixel, COLORREF colour, int tolerance)
{
    return std::abs(int((pixel >> 16) & 0xFF) - GetRValue(colour)) <= tolerance &&
           std::abs(int((pixel >> 8) & 0xFF) - GetGValue(colour)) <= tolerance &&
           std::abs(int(pixel & 0xFF) - GetBValue(colour)) <= tolerance;
}

// The wall side that carries the axis' tick marks, or null.
const CZUVIChartSide3D* TickSide(const CZUVIChartDiagram3D& view, int axisId, const CZUVIChartShape3DWall** ppWall)
{
    for (int position = 0; position < CZUVIChartShape3DWall::WallCount; ++position)
    {
        const CZUVIChartShape3DWall& wall = view.GetWall(position);
        for (int side = 0; side < wall.GetSideCount(); ++side)
        {
            if (wall.GetSide(side).m_nTickAxisId == axisId)
            {
                *ppWall = &wall;
                return &wall.GetSide(side);
            }
        }
    }
    return nullptr;
}

// At every turn each axis of the box has a wall side for its ticks; the ticks cross the slab from
// its outer edge to the projected value on the axis, and the axis line is drawn once.
TEST(Chart3DWallAxes, TickMarksCrossTheWallSlabAtTheAxisEdge)
{
    for (const double rotation : {30., 120., 200., 300.})
    {
        SCOPED_TRACE(rotation);
        CWallChart chart;
        chart.GetDiagram3D()->SetRotation(rotation, 20., .2);
        TestDib dib(kWidth, kHeight);
        chart.Render(dib);
        const CZUVIChartDiagram3D& view = *chart.GetDiagram3D();
        for (const int id : kBoxAxes)
        {
            SCOPED_TRACE(id);
            CZUVIChartAxis& axis = *chart.GetChartAxis(id);
            ASSERT_TRUE(axis.IsAxisVisible());
            const CZUVIChartShape3DWall* pWall = nullptr;
            ASSERT_NE(nullptr, TickSide(view, id, &pWall));
            CZUVIPoint from, to;
            ASSERT_TRUE(pWall->GetAxisEdge(id, from, to));
            // The outer edge runs along the axis, off its line by no more than the slab.
            CZUVIPoint fromOnLine = from;
            axis.SetOwnCoordinate(fromOnLine, axis.GetOwnCoordinate(axis.GetModelStart()));
            const CZUVIPoint& start = axis.GetModelStart();
            const double offset = std::hypot(fromOnLine.x - start.x, fromOnLine.y - start.y, fromOnLine.z - start.z);
            EXPECT_GT(offset, 0.);
            EXPECT_LE(offset, view.m_dblWallThickness + 1e-9);
            EXPECT_LT(axis.GetOwnCoordinate(from), axis.GetOwnCoordinate(to));

            int axisLines = 0, majorTicks = 0;
            for (const CWallChart::Line& line : chart.m_lines)
            {
                if (line.pFormat != &axis.m_formatAxisLine)
                    continue;
                if (SamePoint(line.from, axis.GetStartPoint()) && SamePoint(line.to, axis.GetEndPoint()))
                {
                    ++axisLines;
                    continue;
                }
                ASSERT_TRUE(line.major) << "no minor ticks by default";
                ++majorTicks;
                const double coordinate = axis.PointFromValue(line.value, TRUE);
                EXPECT_TRUE(SamePoint(axis.PointFromValue3D(line.value, TRUE), line.to)) << line.value;
                CZUVIPoint outer = from;
                axis.SetOwnCoordinate(outer, coordinate);
                EXPECT_TRUE(SamePoint(view.ProjectPoint(outer), line.from)) << line.value;
            }
            EXPECT_EQ(1, axisLines);
            EXPECT_GE(majorTicks, 2);
        }
    }
}

// Minor ticks stand between the major ones, shorter in the ratio of the two tick lengths, and
// end on the axis too.
TEST(Chart3DWallAxes, MinorTicksAreShorterAndEndOnTheAxis)
{
    CWallChart chart;
    // Without perspective every tick across the slab has one length on the screen.
    chart.GetDiagram3D()->SetRotation(30., 20., 0.);
    CZUVIChartAxis& y = *chart.GetChartAxis(0);
    y.m_nMinorTickKind = CZUVIChartAxis::TickInside;
    y.m_nMinorUnitCount = 2;
    TestDib dib(kWidth, kHeight);
    chart.Render(dib);
    double majorLength = 0.;
    std::vector<CWallChart::Line> minors;
    for (const CWallChart::Line& line : chart.m_lines)
    {
        if (line.pFormat != &y.m_formatAxisLine || SamePoint(line.from, y.GetStartPoint()))
            continue;
        if (line.major)
            majorLength = std::hypot(line.to.x - line.from.x, line.to.y - line.from.y);
        else
            minors.push_back(line);
    }
    ASSERT_GT(majorLength, 0.);
    // A value axis' minors of 0..10 by 2 stand at each major below the top and halfway to the next.
    ASSERT_EQ(10u, minors.size());
    const double share = y.GetMinorTickLength() / y.GetMajorTickLength();
    for (const CWallChart::Line& minor : minors)
    {
        SCOPED_TRACE(minor.value);
        EXPECT_DOUBLE_EQ(0., std::fmod(minor.value, 1.));
        EXPECT_TRUE(SamePoint(y.PointFromValue3D(minor.value, TRUE), minor.to));
        EXPECT_NEAR(share * majorLength, std::hypot(minor.to.x - minor.from.x, minor.to.y - minor.from.y), .01);
    }
}

// A wall side with only its first-wall flag draws the stripes P0-L0-L1-P1 on the wall at the
// axis, the other flag L0-M0-M1-L1 across the second wall; the flags are the axis' own again after.
TEST(Chart3DWallAxes, StripesLieOnTheWallTheSideAsksFor)
{
    CWallChart chart;
    CZUVIChartAxis& y = *chart.GetChartAxis(0);
    y.m_bInterlace = TRUE;
    TestDib dib(kWidth, kHeight);
    chart.Render(dib);
    CZUVIEngine3D* pEngine = chart.GetDiagram3D()->GetEngine();
    std::unique_ptr<CZUVIGraphicsManager> pGM(CZUVIGraphicsManager::CreateInstance(CZUVIGraphicsManager::kGDI));
    pEngine->BeginDraw(pGM.get());
    for (const BOOL firstWall : {TRUE, FALSE})
    {
        SCOPED_TRACE(firstWall);
        chart.m_stripes.clear();
        y.OnFillWallInterlace(pEngine, firstWall);
        // Intervals 0, 2 and 4 of 0..10 by 2.
        ASSERT_EQ(3u, chart.m_stripes.size());
        for (const CWallChart::Stripe& stripe : chart.m_stripes)
        {
            ASSERT_EQ(4u, stripe.corners.size());
            const double high = stripe.value, low = high - 2.;
            CZUVIPoint lowFirst, lowSecond, highFirst, highSecond;
            y.GetGridLine3D(low, lowFirst, lowSecond);
            y.GetGridLine3D(high, highFirst, highSecond);
            const std::vector<CZUVIPoint> expected =
                firstWall ? std::vector<CZUVIPoint>{y.PointFromValue3D(low, TRUE), lowFirst, highFirst,
                                                    y.PointFromValue3D(high, TRUE)}
                          : std::vector<CZUVIPoint>{lowFirst, lowSecond, highSecond, highFirst};
            for (size_t i = 0; i < 4; ++i)
                EXPECT_TRUE(SamePoint(expected[i], stripe.corners[i])) << stripe.value << " corner " << i;
        }
    }
    pEngine->EndDraw(CZUVIRect(), pGM.get());
    EXPECT_TRUE(y.m_bInterlaceOnFirstWall);
    EXPECT_TRUE(y.m_bInterlaceOnSecondWall);
}

// Drawn, the stripes show in their colour over the bare upper part of the back wall.
TEST(Chart3DWallAxes, StripesShowOnTheWalls)
{
    constexpr COLORREF kStripe = RGB(230, 40, 160);
    CWallChart chart;
    chart.GetDiagram3D()->SetRotation(30., 20., .2);
    CZUVIChartAxis& y = *chart.GetChartAxis(0);
    y.m_bInterlace = TRUE;
    y.m_brInterlace = CZUVIBrush(CZUVIColor(kStripe));
    TestDib dib(kWidth, kHeight);
    chart.Render(dib);
    // The highest stripe (8 to 10) across the back wall, above every bar.
    CZUVIPoint lowFirst, lowSecond, highFirst, highSecond;
    y.GetGridLine3D(8.5, lowFirst, lowSecond);
    y.GetGridLine3D(9.5, highFirst, highSecond);
    const CZUVIPoint middle((lowFirst.x + lowSecond.x + highFirst.x + highSecond.x) / 4.,
                            (lowFirst.y + lowSecond.y + highFirst.y + highSecond.y) / 4.);
    EXPECT_TRUE(NearColour(dib.Pixel(int(middle.x), int(middle.y)), kStripe, 30))
        << std::hex << dib.Pixel(int(middle.x), int(middle.y));
    // 6 to 8 is not striped.
    y.GetGridLine3D(7., lowFirst, lowSecond);
    const CZUVIPoint bare((lowFirst.x + lowSecond.x) / 2., (lowFirst.y + lowSecond.y) / 2.);
    EXPECT_FALSE(NearColour(dib.Pixel(int(bare.x), int(bare.y)), kStripe, 30));
}

struct PixelSpread
{
    int count = 0;
    double sumX = 0., sumY = 0.;
    int left = INT_MAX, right = INT_MIN, top = INT_MAX, bottom = INT_MIN;
    double CentreX() const { return sumX / count; }
    double CentreY() const { return sumY / count; }
};

PixelSpread FindColour(TestDib& dib, COLORREF colour)
{
    PixelSpread spread;
    for (int y = 0; y < dib.Height(); ++y)
    {
        for (int x = 0; x < dib.Width(); ++x)
        {
            if (!NearColour(dib.Pixel(x, y), colour, 60))
                continue;
            ++spread.count;
            spread.sumX += x, spread.sumY += y;
            spread.left = std::min(spread.left, x), spread.right = std::max(spread.right, x);
            spread.top = std::min(spread.top, y), spread.bottom = std::max(spread.bottom, y);
        }
    }
    return spread;
}

// Titles stand beside their projected axis, beyond its labels on the side away from the box, and
// turn with it: the value axis' title reads upwards, and crosses to the axis' other side once the
// view is turned past half a turn.
TEST(Chart3DWallAxes, TitlesFollowTheProjectedAxes)
{
    constexpr COLORREF kTitleColours[] = {RGB(255, 0, 0), RGB(0, 170, 0), RGB(0, 0, 255)};
    for (const double rotation : {30., 200.})
    {
        SCOPED_TRACE(rotation);
        CWallChart chart;
        chart.GetDiagram3D()->SetRotation(rotation, 20., .2);
        for (int i = 0; i < 3; ++i)
        {
            CZUVIChartAxis& axis = *chart.GetChartAxis(kBoxAxes[i]);
            axis.m_bShowTitle = TRUE;
            axis.m_strTitle = L"WWWWWW";
            axis.m_formatTitle.m_brText = CZUVIBrush(CZUVIColor(kTitleColours[i]));
        }
        TestDib dib(kWidth, kHeight);
        chart.Render(dib);
        for (int i = 0; i < 3; ++i)
        {
            const CZUVIChartAxis& axis = *chart.GetChartAxis(kBoxAxes[i]);
            SCOPED_TRACE(axis.GetAxisId());
            const PixelSpread title = FindColour(dib, kTitleColours[i]);
            ASSERT_GT(title.count, 20);
            const CZUVIPoint& s = axis.GetStartPoint();
            const CZUVIPoint& e = axis.GetEndPoint();
            // Across the axis from the box: the signed distance from the axis line has the sign of
            // the side away from the diagram's centre, and is wider than the labels' distance.
            const CZUVIRect& box = chart.GetDiagram3D()->GetDiagramRect();
            const double length = std::hypot(e.x - s.x, e.y - s.y);
            const auto side = [&](double x, double y)
            { return ((e.x - s.x) * (y - s.y) - (e.y - s.y) * (x - s.x)) / length; };
            const double titleSide = side(title.CentreX(), title.CentreY());
            const double boxSide = side((box.left + box.right) / 2., (box.top + box.bottom) / 2.);
            EXPECT_LT(titleSide * boxSide, 0.) << "title and box on opposite sides of the axis";
            EXPECT_GT(std::abs(titleSide), axis.GetLabelDistance());
            // Near the axis' middle: no farther than the labels and the title's own width.
            const CZUVISize& labelSize = axis.GetLabelSize();
            const double reach = 2. * axis.GetLabelDistance() + 1.2 * std::max(labelSize.cx, labelSize.cy) +
                                 (title.right - title.left + title.bottom - title.top) / 2.;
            EXPECT_LT(std::hypot(title.CentreX() - (s.x + e.x) / 2., title.CentreY() - (s.y + e.y) / 2.), reach);
        }
        const PixelSpread vertical = FindColour(dib, kTitleColours[0]);
        EXPECT_GT(vertical.bottom - vertical.top, vertical.right - vertical.left) << "the value title reads upwards";
    }
}

// Without a title shown nothing of its colour is drawn.
TEST(Chart3DWallAxes, HiddenTitlesDrawNothing)
{
    CWallChart chart;
    CZUVIChartAxis& x = *chart.GetChartAxis(2);
    x.m_strTitle = L"WWWWWW";
    x.m_formatTitle.m_brText = CZUVIBrush(CZUVIColor(RGB(255, 0, 0)));
    TestDib dib(kWidth, kHeight);
    chart.Render(dib);
    EXPECT_EQ(0, FindColour(dib, RGB(255, 0, 0)).count);
}

// The depth axis names the series by the rows their bars stand in; with one shared row there is
// no depth axis and the bars stand side by side.
TEST(Chart3DWallAxes, DepthLabelsNameTheRowsOfTheBars)
{
    for (const int depthMode : {0, 1, 2})
    {
        SCOPED_TRACE(depthMode);
        CWallChart chart;
        chart.GetDiagram3D()->m_nSeriesDepthMode = depthMode;
        TestDib dib(kWidth, kHeight);
        chart.Render(dib);
        const CZUVIChartAxis& z = *chart.GetChartAxis(4);
        const BOOL rows = depthMode != 1;
        EXPECT_EQ(rows, z.IsAxisVisible());
        EXPECT_EQ(rows, chart.GetDiagram3D()->HasTickSide(4)) << "a hidden axis has no ticks on a wall";
        // Each series' first bar: its depth span and its span across the category.
        double zLow[3], zHigh[3], xLow[3];
        for (int s = 0; s < 3; ++s)
        {
            const CZUVIChartShape3D* pShape = chart.GetSeries(s)->GetDataPointShape3D(0);
            ASSERT_NE(nullptr, pShape);
            const CZUVIPointsArray& corners = pShape->GetModelPoints();
            zLow[s] = xLow[s] = DBL_MAX, zHigh[s] = -DBL_MAX;
            for (int i = 0; i < corners.GetSize(); ++i)
            {
                zLow[s] = std::min(zLow[s], corners[i].z), zHigh[s] = std::max(zHigh[s], corners[i].z);
                xLow[s] = std::min(xLow[s], corners[i].x);
            }
        }
        int depthLabels = 0;
        for (const CWallChart::Label& label : chart.m_labels)
        {
            if (label.axisId != 4)
                continue;
            ++depthLabels;
            // A row's label stands at the middle of its interval.
            const double at = z.PointFromValue(label.value, FALSE);
            const auto row = std::find_if(std::begin(zLow), std::end(zLow),
                                          [&](const double& low) { return at > low && at < zHigh[&low - zLow]; });
            ASSERT_NE(std::end(zLow), row) << label.value;
            EXPECT_EQ(chart.GetSeries(int(row - zLow))->GetName(), label.text);
        }
        EXPECT_EQ(rows ? 3 : 0, depthLabels);
        if (rows)
        {
            EXPECT_LT(zHigh[0], zLow[1]);
            EXPECT_LT(zHigh[1], zLow[2]);
            EXPECT_NEAR(xLow[0], xLow[2], 1e-9);
        }
        else
        {
            EXPECT_NEAR(zLow[0], zLow[2], 1e-9);
            EXPECT_LT(xLow[0], xLow[1]);
            EXPECT_LT(xLow[1], xLow[2]);
        }
    }
}

// A surface's walls go with the engine's pass; seen from below, an engine that paints by order
// alone leaves the floor unfilled, which would cover the surface, and the wall flags stay as set.
TEST(Chart3DWallAxes, SurfaceSeenFromBelowLeavesTheFloorUnfilled)
{
    constexpr COLORREF kFloor = RGB(255, 0, 0);
    for (const double tilt : {20., -20.})
    {
        SCOPED_TRACE(tilt);
        CZUVIChartVisualObject chart;
        charttest::ShowPlotOnly(chart, CZUVIRect(0., 0., kWidth, kHeight));
        chart.SetChartType(25, 1, FALSE);
        auto* pSurface = static_cast<CZUVIChartSurfaceSeries*>(chart.CreateSeries(25, 1));
        chart.AddSeries(pSurface);
        for (int row = 0; row < 3; ++row)
            for (int column = 0; column < 3; ++column)
                pSurface->AddSurfacePoint(5., column, row);
        chart.GetChartAxis(0)->SetFixedDisplayRange(0., 10., 2.);
        CZUVIChartDiagram3D& view = *chart.GetDiagram3D();
        view.SetRotation(30., tilt, 0.);
        ZUVIChartWallFormat& floor = view.m_wallFormats[0];
        floor.m_brMain = floor.m_brTop = floor.m_brBottom = floor.m_brSides = CZUVIBrush(CZUVIColor(kFloor));
        ASSERT_TRUE(view.GetEngine()->NeedsSorting());
        TestDib dib(kWidth, kHeight);
        ASSERT_TRUE(charttest::DrawInto(chart, dib, CZUVIGraphicsManager::kGdiPlus, 0xFFFFFF));
        const int floorPixels = FindColour(dib, kFloor).count;
        if (tilt > 0.)
            EXPECT_GT(floorPixels, 100);
        else
            EXPECT_EQ(0, floorPixels);
        EXPECT_EQ(63, view.m_nWallMask);
    }
}

// Counts the normals and quadrangles the engine is given.
class CCountingEngine : public CZUVIEngine3D
{
public:
    void SetNormal(double, double, double) override { ++m_nNormals; }
    void DrawQuadrangle(const CZUVIPoint&, const CZUVIPoint&, const CZUVIPoint&, const CZUVIPoint&, CZUVIBrush&,
                        CZUVIBrush&, double) override
    {
        ++m_nQuadrangles;
    }
    int m_nNormals = 0;
    int m_nQuadrangles = 0;
};

// Normals reach the engine only with the view's lighting on.
TEST(Chart3DWallAxes, LightingGivesTheNormals)
{
    CWallChart chart;
    TestDib dib(kWidth, kHeight);
    chart.Render(dib);
    CZUVIChartShape3D* pShape = chart.GetSeries(0)->GetDataPointShape3D(1);
    ASSERT_NE(nullptr, pShape);
    for (const BOOL lighting : {FALSE, TRUE})
    {
        chart.GetDiagram3D()->m_bLighting = lighting;
        CCountingEngine engine;
        CZUVIChartSide3D& side = pShape->GetSide(CZUVIChartSide3D::SideFront);
        side.ResetDrawn(FALSE);
        side.Draw(&engine, TRUE, TRUE);
        EXPECT_EQ(1, engine.m_nQuadrangles);
        EXPECT_EQ(lighting ? 1 : 0, engine.m_nNormals);
    }
}

// Series drawn see-through show their far sides unless the view's switch hides them; opaque
// series look the same either way.
TEST(Chart3DWallAxes, BackFacesOfTranslucentSeriesFollowTheSwitch)
{
    for (const double opacity : {.5, 1.})
    {
        SCOPED_TRACE(opacity);
        CWallChart chart;
        chart.SetOpacity(opacity);
        TestDib withBackFaces(kWidth, kHeight), without(kWidth, kHeight);
        chart.Render(withBackFaces);
        chart.GetDiagram3D()->m_bBackFacesOfTranslucent = FALSE;
        chart.Render(without);
        int differing = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                differing += withBackFaces.Pixel(x, y) != without.Pixel(x, y) ? 1 : 0;
        if (opacity < 1.)
            EXPECT_GT(differing, 50);
        else
            EXPECT_EQ(0, differing);
    }
}
}  // namespace wallaxistest
