// Pies, doughnuts, tori and 3-D pies in the poses whose drawing once never ended, drawn on the
// thread that paints windows through each graphics back-end that starts: every drawing ends, and
// every slice leaves paint on the chart's background. A watchdog thread ends the run with the pose
// that never finished, so that a drawing that hangs fails instead of holding up the suite. The
// torus's surface, filled in thin overlapping pieces, leaves no sliver of a piece behind, and a
// slice too thin to show is not drawn at all.
#include "tests/uilib/chart/ChartTestSupport.h"

#include "uilib/chart/series/ZUVIChartSeriesKinds.h"
#include "uilib/graphics/resources/ZUVIComplexGeometry.h"
#include "uilib/graphics/managers/ZUVIGraphicsManager.h"
#include "uilib/graphics/managers/ZUVIGraphicsManagerGDI.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

using namespace charttest;

namespace
{
constexpr int kSceneWidth = 400;
constexpr int kSceneHeight = 300;
constexpr DWORD kBackground = 0x000000;

// Ends the whole process when one drawing takes longer than the limit, naming what it drew.
class DrawWatchdog
{
public:
    explicit DrawWatchdog(std::chrono::seconds limit) : m_limit(limit), m_thread([this] { Watch(); }) {}
    ~DrawWatchdog()
    {
        {
            const std::lock_guard<std::mutex> hold(m_lock);
            m_stopping = true;
        }
        m_changed.notify_one();
        m_thread.join();
    }
    DrawWatchdog(const DrawWatchdog&) = delete;
    DrawWatchdog& operator=(const DrawWatchdog&) = delete;

    void Begin(std::string what)
    {
        {
            const std::lock_guard<std::mutex> hold(m_lock);
            m_what = std::move(what);
            m_since = std::chrono::steady_clock::now();
            ++m_drawing;
        }
        m_changed.notify_one();
    }
    void End()
    {
        const std::lock_guard<std::mutex> hold(m_lock);
        m_what.clear();
    }

private:
    void Watch()
    {
        std::unique_lock<std::mutex> hold(m_lock);
        while (!m_stopping)
        {
            if (m_what.empty())
            {
                m_changed.wait(hold);
                continue;
            }
            const unsigned drawing = m_drawing;
            if (m_changed.wait_until(hold, m_since + m_limit) == std::cv_status::timeout && drawing == m_drawing &&
                !m_what.empty())
            {
                std::fprintf(stderr, "drawing never ended: %s\n", m_what.c_str());
                std::fflush(stderr);
                ::TerminateProcess(::GetCurrentProcess(), 3);
            }
        }
    }

    const std::chrono::seconds m_limit;
    std::mutex m_lock;
    std::condition_variable m_changed;
    std::string m_what;
    std::chrono::steady_clock::time_point m_since;
    unsigned m_drawing = 0;
    bool m_stopping = false;
    std::thread m_thread;
};

// The chart of one to three pies of 1, 2 and 3; the last one takes the poses.
struct PieScene
{
    PieScene(int category, int pies)
    {
        ShowPlotOnly(chart, CZUVIRect(0., 0., kSceneWidth, kSceneHeight));
        chart.SetChartType(category, CZUVIChartSeries::TypeSimple, FALSE);
        for (int pie = 0; pie < pies; ++pie)
            posed = static_cast<CZUVIChartPieSeries*>(AddSeriesOf(chart, category, {1., 2., 3.}));
    }
    void Pose(int startAngle, double tilt)
    {
        posed->m_nStartAngle = startAngle;
        posed->SetTilt(tilt);
        chart.SetDirty(TRUE, FALSE);
    }

    CMeasuredChart chart;
    CZUVIChartPieSeries* posed = nullptr;
};

// The slices of the posed pie without paint on its top face along their middle.
std::vector<int> UnpaintedSlices(const PieScene& scene, const TestDib& dib)
{
    std::vector<int> unpainted;
    for (int slice = 0; slice < scene.posed->GetDataPointCount(); ++slice)
    {
        const CZUVIPoint centre = scene.posed->GetDataPointScreenPoint(slice, CZUVIChartPieSeries::SliceCentre);
        const CZUVIPoint radii = scene.posed->GetDataPointScreenPoint(slice, CZUVIChartPieSeries::SliceRadii);
        const CZUVIPoint angles = scene.posed->GetDataPointScreenPoint(slice, CZUVIChartPieSeries::SliceAngles);
        const double middle = (angles.x + angles.y) / 2.;
        bool painted = false;
        for (double reach = .1; reach < .95 && !painted; reach += .05)
        {
            const CZUVIPoint at(centre.x + reach * radii.x * std::sin(middle),
                                centre.y - reach * radii.y * std::cos(middle));
            painted = !NearColour(PixelAt(dib, at), kBackground, 8);
        }
        if (!painted)
            unpainted.push_back(slice);
    }
    return unpainted;
}

// The poses that never finished drawing through Wine's GDI+ in a sweep of every start angle (one of
// the pie's arcs ended in a sliver of a curve), then those reported from a drag and from drawings
// on a worker thread.
struct StalledPose
{
    int category;
    int pies;
    int startAngle;
    double tilt;
};

constexpr StalledPose kStalledPoses[] = {
    {2, 1, 210, 45.}, {18, 1, 15, 10.}, {3, 2, 26, 49.}, {2, 2, 26, 49.}, {2, 1, 46, 0.}, {19, 1, 161, 53.6},
};

const char* BackendName(int kind)
{
    return kind == CZUVIGraphicsManager::kGDI ? "GDI" : kind == CZUVIGraphicsManager::kD2D ? "Direct2D" : "GDI+";
}

TEST(ChartPieStall, PosesThatStalledFinishDrawingWithEverySlicePainted)
{
    DrawWatchdog watchdog(std::chrono::seconds(10));
    TestDib dib(kSceneWidth, kSceneHeight);
    for (const int backend : {CZUVIGraphicsManager::kGDI, CZUVIGraphicsManager::kGdiPlus, CZUVIGraphicsManager::kD2D})
    {
        std::unique_ptr<CZUVIGraphicsManager> pGM(CZUVIGraphicsManager::CreateInstance(backend, FALSE));
        if (pGM == nullptr)
            continue;
        for (const StalledPose& stalled : kStalledPoses)
        {
            char pose[120];
            std::snprintf(pose, sizeof pose, "%s, category %d, %d pies, start angle %d, tilt %g", BackendName(backend),
                          stalled.category, stalled.pies, stalled.startAngle, stalled.tilt);
            SCOPED_TRACE(pose);
            PieScene scene(stalled.category, stalled.pies);
            scene.Pose(stalled.startAngle, stalled.tilt);
            watchdog.Begin(pose);
            const bool drawn = DrawInto(scene.chart, dib, *pGM, kBackground);
            watchdog.End();
            ASSERT_TRUE(drawn);
            EXPECT_EQ(std::vector<int>(), UnpaintedSlices(scene, dib));
        }
    }
}

// A GDI manager that fills the torus in thin pieces as Direct2D and GDI+ do, and keeps the area
// of the smallest piece (the polygon through the ends of its segments).
class CTorusPieceRecorder : public CZUVIGraphicsManagerGDI
{
public:
    CTorusPieceRecorder() { m_nCapabilityFlags |= kCapabilitySmoothEdges; }

    void FillGeometry(CZUVIGeometry& geometry, CZUVIBrush& brush) override
    {
        if (const auto* piece = DYNAMIC_DOWNCAST(CZUVIComplexGeometry, &geometry); piece != nullptr)
        {
            m_dblSmallestArea = std::min(m_dblSmallestArea, EndsArea(*piece));
            ++m_nPieces;
        }
        CZUVIGraphicsManagerGDI::FillGeometry(geometry, brush);
    }

    double m_dblSmallestArea = 1e9;
    int m_nPieces = 0;

private:
    static double EndsArea(const CZUVIComplexGeometry& piece)
    {
        std::vector<CZUVIPoint> ends{piece.GetStart()};
        for (const auto& segment : piece.GetSegments())
        {
            if (const auto* line = DYNAMIC_DOWNCAST(CZUVILineSegment, segment.get()); line != nullptr)
                ends.push_back(line->m_Point);
            else if (const auto* arc = DYNAMIC_DOWNCAST(CZUVIArcSegment, segment.get()); arc != nullptr)
                ends.push_back(arc->m_Point);
        }
        return charttest::PolygonArea(ends);
    }
};

// Rounding could leave a last piece of a slice a hair wide, its two cap arcs all but on top of each
// other: Wine's Direct2D took seconds to fill one, the whole torus up to ten.
TEST(ChartPieStall, TorusSurfaceLeavesNoSliverOfAPiece)
{
    TestDib dib(kSceneWidth, kSceneHeight);
    for (const StalledPose& slow :
         {StalledPose{19, 1, 161, 53.6}, StalledPose{19, 1, 270, 10.}, StalledPose{19, 1, 0, 45.}})
    {
        SCOPED_TRACE(slow.startAngle);
        CTorusPieceRecorder recorder;
        PieScene scene(slow.category, slow.pies);
        scene.Pose(slow.startAngle, slow.tilt);
        ASSERT_TRUE(DrawInto(scene.chart, dib, recorder, kBackground));
        EXPECT_GT(recorder.m_dblSmallestArea, 1.);
        EXPECT_EQ(std::vector<int>(), UnpaintedSlices(scene, dib));
    }
}

// A slice under a tenth of a degree would be a piece with its cap arcs all but on top of each
// other: it is left out, and one a little wider is drawn.
TEST(ChartPieStall, TorusSlicesUnderATenthOfADegreeDrawNothing)
{
    for (const auto& [sweep, drawn] : {std::pair{.05, false}, std::pair{.2, true}})
    {
        SCOPED_TRACE(sweep);
        TestDib dib(kSceneWidth, kSceneHeight);
        CTorusPieceRecorder recorder;
        recorder.BindDC(CDC::FromHandle(dib.Dc()), CRect(0, 0, kSceneWidth, kSceneHeight));
        ASSERT_TRUE(recorder.BeginDraw());
        CZUVIBrush surface(CZUVIColor(RGB(200, 0, 0))), face(CZUVIColor(RGB(0, 200, 0))), line;
        recorder.DrawTorus(CZUVIEllipse(CZUVIPoint(200., 150.), 150., 80.), 30., 40., 40. + sweep, surface, face, line,
                           0., 0xFFFF);
        recorder.EndDraw();
        recorder.BindDCEx(nullptr, FALSE);
        EXPECT_EQ(drawn, recorder.m_nPieces > 0);
    }
}
}  // namespace
