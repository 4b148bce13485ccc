// Chart data and layout at scale: a million values added to a long-data series with the first
// layout after them (target under 40 ms, 40 ns a point), points added one by one to an ordinary
// series at 10,000 and 100,000 (ten times the points within twelve times the time), the layout
// of an axis whose fixed major unit is tiny (target under 50 ms), and a 10,000-point line with
// markers painted, its layout and positions included (target under 100 ms), a sorted
// 1,000-slice pie laid out with its slices placed (target under 50 ms), a long-data series
// of a million values repainted at a plot about 1,000 pixels wide, laid out again and decimated to
// its pixel columns (target under 16 ms), and a wheel-zoom step on a 1,000,000-point long-data
// chart: the wheel handler and the layout and positions of the next paint (target under 16 ms),
// a 50 x 50 surface painted while it turns, by the software engine (target under 200 ms a frame)
// and by the OpenGL engine where it starts (target under 50 ms), and 1,000 3-D bars turned a step
// and painted by the software 3-D engine, per frame (target under 100 ms).
// Then costs that must follow the amount of data, each at two sizes ten times apart with the growth
// beside the target of ten (twelve allowing for caches): values scrolled through a historical
// line's window of 1,920, a long-data point cloud decimated, kept whole and thinned by a merge
// distance, labels placed on a line whose width grows with its points, and a pie filled point by
// point with a share read after the last point.
// The pie's sizes are timed in processes of their own (the program starts itself with --time-pie
// N), three for each size in turns, each making five runs after an untimed one, the best of them
// counting: timed one after the other in one process, the second size found the heap pages that
// the first had grown and the earlier figures had left. The other costs time the smaller size
// first; which came first was the compiler's choice.
//
// Frames are painted as a window paints them, drawing begun and ended each frame, through the
// manager the library gives a window that does not choose (the default back-end), with GDI's
// figure beside it; layouts measure their text through the default manager.
//
// ChartBench [--rounds N] [--growth] [--3d] [--lines] [--gdi] [--dump PREFIX]   (default 5; the best round
// is reported; --growth: those only; --3d: the 3-D frames only; --lines: the line with and without markers
// and the long-data repaint only; --gdi: GDI taken as the default, where the default back-end takes minutes
// a figure; --dump: each frame of the turning surface is also written to PREFIX-ENGINE-BACKEND-FRAME.raw,
// the bitmap's 32-bit pixels as they lie in it (800 x 600, bottom row first), overwritten each round, so that
// the pictures of two builds can be compared pixel by pixel)
#include "bench/BenchApart.h"
#include "bench/BenchFigures.h"
#include "uilib/chart/series/ZUVIChartSeries.h"
#include "uilib/chart/engine3d/ZUVIChartDiagram3D.h"
#include "uilib/chart/series/ZUVIChartSeriesKinds.h"
#include "uilib/chart/series/ZUVIChartSurfaceSeries.h"
#include "uilib/chart/model/ZUVIChartVisualObject.h"
#include "uilib/chart/engine3d/ZUVIEngine3D.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/graphics/managers/ZUVIGraphicsManager.h"

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cwchar>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{
const CSize kSize(800, 600);
// Room for a plot of about 1,000 pixels beside the axis labels.
const CSize kWideSize(1100, 600);
// Where --dump writes the surface's frames; empty when they are not written.
std::wstring surfaceFramesPrefix;

// A graphics manager of a kind bound to a bitmap of the chart's size: layouts measure text through
// it, and a frame begins and ends drawing round the chart's paint as a window's paint does.
class Surface
{
public:
    explicit Surface(CSize size = kSize, int kind = CZUVIGraphicsManager::kDefault)
    {
        m_hBitmap = CZUVIDrawManager::CreateBitmap32(size, nullptr);
        m_dc.CreateCompatibleDC(nullptr);
        m_hOld = ::SelectObject(m_dc.GetSafeHdc(), m_hBitmap);
        m_pGM.reset(CZUVIGraphicsManager::CreateInstance(kind, TRUE));
        m_pGM->BindDC(&m_dc, CRect(CPoint(0, 0), size));
    }
    ~Surface()
    {
        m_pGM->BindDCEx(nullptr, FALSE);
        ::SelectObject(m_dc.GetSafeHdc(), m_hOld);
        ::DeleteObject(m_hBitmap);
    }
    CZUVIGraphicsManager* GetGM() const { return m_pGM.get(); }
    void WritePixels(const std::wstring& path) const
    {
        ::GdiFlush();
        BITMAP bitmap{};
        ::GetObjectW(m_hBitmap, sizeof(bitmap), &bitmap);
        FILE* pFile = _wfopen(path.c_str(), L"wb");
        if (pFile == nullptr)
            return;
        std::fwrite(bitmap.bmBits, 1, size_t(bitmap.bmWidthBytes) * size_t(bitmap.bmHeight), pFile);
        std::fclose(pFile);
    }

    // The milliseconds of one frame of the chart.
    double Paint(CZUVIChartVisualObject& chart) const
    {
        return MillisecondsOf(
            [&]
            {
                if (!m_pGM->BeginDraw())
                    return;
                chart.OnDraw(m_pGM.get(), chart.GetRect(), 1);
                m_pGM->EndDraw();
            });
    }

private:
    HBITMAP m_hBitmap = nullptr;
    CDC m_dc;
    HGDIOBJ m_hOld = nullptr;
    std::unique_ptr<CZUVIGraphicsManager> m_pGM;
};

const char* KindName(int kind)
{
    switch (kind)
    {
    case CZUVIGraphicsManager::kD2D:
        return "Direct2D";
    case CZUVIGraphicsManager::kGdiPlus:
        return "GDI+";
    default:
        return "GDI";
    }
}

std::unique_ptr<CZUVIChartVisualObject> MakeChart(int category, CSize size = kSize)
{
    auto pChart = std::make_unique<CZUVIChartVisualObject>();
    pChart->SetRect(CZUVIRect(0., 0., size.cx, size.cy));
    pChart->SetChartType(category, 1, FALSE);
    return pChart;
}

template <class Measure>
double Best(int rounds, Measure measure)
{
    double best = 1e300;
    for (int round = 0; round < rounds; ++round)
        best = std::min(best, measure());
    return best;
}

// The whole time; the layout's share goes to layoutMs.
double LongData(const Surface& surface, const std::vector<double>& values, double& layoutMs)
{
    auto pChart = MakeChart(14);
    CZUVIChartSeries* pSeries = pChart->GetSeries(0, TRUE);
    const double addMs = MillisecondsOf([&] { pSeries->AddDataPointsOptimized(values.data(), int(values.size())); });
    layoutMs = MillisecondsOf([&] { pChart->RecalcLayout(surface.GetGM()); });
    return addMs + layoutMs;
}

// The best of the rounds; the plot's width goes to plotWidth, the best decimation alone to
// decimationMs.
double LongDataRepaint(const Surface& wide, const std::vector<double>& values, int rounds, double& plotWidth,
                       double& decimationMs)
{
    auto pChart = MakeChart(14, kWideSize);
    CZUVIChartSeries* pSeries = pChart->GetSeries(0, TRUE);
    // The whole series across the plot, not a scrolling window of a few values a step.
    pSeries->m_nIntervalStep = -1;
    pSeries->AddDataPointsOptimized(values.data(), int(values.size()));
    pChart->GetChartAxis(2)->SetFixedDisplayRange(0., double(values.size() - 1), 100000.);
    wide.Paint(*pChart);
    plotWidth = pChart->GetDiagramRect().Width();
    decimationMs =
        Best(rounds,
             [&]
             {
                 // A value written again: the decimation runs as after any change of the data.
                 pSeries->SetDataPointValue(0, values[0]);
                 return MillisecondsOf([&] { pSeries->OnCalcScreenPoints(wide.GetGM(), pChart->GetDiagramRect()); });
             });
    return Best(rounds,
                [&]
                {
                    // Laid out again as after a change elsewhere in the chart; the decimated columns
                    // stay while the data and the plot do.
                    pChart->SetDirty(TRUE, FALSE);
                    return wide.Paint(*pChart);
                });
}

double OneByOne(int count)
{
    auto pChart = MakeChart(1);
    CZUVIChartSeries* pSeries = pChart->GetSeries(0, TRUE);
    return MillisecondsOf(
        [&]
        {
            for (int i = 0; i < count; ++i)
                pSeries->AddDataPoint(double((i * 37) % 1000));
        });
}

double TinyUnit(const Surface& surface)
{
    auto pChart = MakeChart(1);
    CZUVIChartSeries* pSeries = pChart->GetSeries(0, TRUE);
    for (const double value : {0., 40., 100.})
        pSeries->AddDataPoint(value);
    pChart->GetChartAxis(0)->SetFixedMajorUnit(1e-9, TRUE);
    return MillisecondsOf([&] { pChart->RecalcLayout(surface.GetGM()); });
}

double Line(const Surface& surface, BOOL markers)
{
    auto pChart = MakeChart(1);
    CZUVIChartSeries* pSeries = pChart->GetSeries(0, TRUE);
    pSeries->m_format.m_marker.m_options.m_bShown = markers;
    for (int i = 0; i < 10000; ++i)
        pSeries->AddDataPoint(double((i * 37) % 1000));
    return surface.Paint(*pChart);
}

double Pie(const Surface& surface)
{
    auto pChart = MakeChart(2);
    auto* pSeries = static_cast<CZUVIChartPercentSeries*>(pChart->GetSeries(0, TRUE));
    for (int i = 0; i < 1000; ++i)
        pSeries->AddDataPoint(double(1 + (i * 37) % 1000));
    pSeries->SetSorted(TRUE);
    return MillisecondsOf(
        [&]
        {
            pChart->RecalcLayout(surface.GetGM());
            pChart->RecalcDataPointPositions(surface.GetGM());
        });
}

// Wheel steps at the plot's centre, in and out by turns, each with the layout the next paint runs.
// The chart answers the wheel only with an owner window.
double WheelZoom(const Surface& surface, const std::vector<double>& values, double& paintMs, int& zoomedSteps)
{
    auto pChart = MakeChart(14);
    CZUVIChartSeries* pSeries = pChart->GetSeries(0, TRUE);
    pSeries->AddDataPointsOptimized(values.data(), int(values.size()));
    CWnd owner;
    owner.CreateEx(0, _T("STATIC"), _T(""), WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0);
    pChart->SetOwner(&owner);
    pChart->m_bZoomEnabled = pChart->m_bScrollEnabled = TRUE;
    pChart->m_mouseConfig.wheelMode = ZUVIChartMouseConfig::WheelZooms;
    surface.Paint(*pChart);
    const CZUVIRect plot = pChart->GetPlotAreaRect();
    const CZUVIPoint centre((plot.left + plot.right) / 2., (plot.top + plot.bottom) / 2.);
    constexpr int kSteps = 8;
    double worst = 0.;
    paintMs = 0.;
    zoomedSteps = 0;
    const CZUVIChartAxis* pX = pChart->GetChartAxis(2);
    for (int step = 0; step < kSteps; ++step)
    {
        const short delta = step % 2 == 0 ? WHEEL_DELTA : -WHEEL_DELTA;
        const double shownBefore = pX->GetMaxDisplayedValue() - pX->GetMinDisplayedValue();
        worst = std::max(worst, MillisecondsOf(
                                    [&]
                                    {
                                        pChart->OnMouseWheel(centre, delta);
                                        pChart->RecalcLayout(surface.GetGM());
                                        pChart->RecalcDataPointPositions(surface.GetGM());
                                    }));
        zoomedSteps += pX->GetMaxDisplayedValue() - pX->GetMinDisplayedValue() != shownBefore;
        paintMs = std::max(paintMs, surface.Paint(*pChart));
    }
    pChart->SetOwner(nullptr);
    owner.DestroyWindow();
    return worst;
}

// Milliseconds a frame of a 50 x 50 surface (4,802 triangles in 16 levels, grid lines drawn) that
// turns a degree each frame, so that every frame places, orders and draws its triangles again.
// Negative when the engine of the kind does not start.
double SurfaceFrame(const Surface& surface, int engineKind)
{
    auto pChart = MakeChart(25);
    pChart->GetDiagram3D()->SetEngineType(engineKind);
    if (pChart->GetDiagram3D()->GetEngine()->GetEngineType() != engineKind)
        return -1.;
    auto* pSeries = static_cast<CZUVIChartSurfaceSeries*>(pChart->GetSeries(0, TRUE));
    constexpr int kSide = 50;
    for (int row = 0; row < kSide; ++row)
    {
        for (int column = 0; column < kSide; ++column)
            pSeries->AddSurfacePoint(std::sin(column * .2) * std::cos(row * .15) * 10., column, row);
    }
    surface.Paint(*pChart);
    constexpr int kFrames = 10;
    double ms = 0.;
    for (int frame = 1; frame <= kFrames; ++frame)
    {
        pChart->GetDiagram3D()->SetRotation(15. + frame, 15., .5);
        ms += surface.Paint(*pChart);
        if (!surfaceFramesPrefix.empty())
        {
            const wchar_t* engine = engineKind == CZUVIEngine3D::EngineOpenGL ? L"opengl" : L"software";
            const wchar_t* backEnd = surface.GetGM()->GetType() == CZUVIGraphicsManager::kGDI ? L"gdi" : L"default";
            surface.WritePixels(surfaceFramesPrefix + L"-" + engine + L"-" + backEnd + L"-" + std::to_wstring(frame) +
                                L".raw");
        }
    }
    return ms / kFrames;
}

// Four rows of 250 bars, turned two degrees a frame; the mean time of a frame.
double Bars3D(const Surface& surface)
{
    auto pChart = MakeChart(22);
    for (int row = 0; row < 4; ++row)
    {
        CZUVIChartSeries* pSeries = pChart->GetSeries(row, TRUE);
        for (int i = 0; i < 250; ++i)
            pSeries->AddDataPoint(double(1 + (i * 37 + row * 11) % 100));
    }
    CZUVIChartDiagram3D& view = *pChart->GetDiagram3D();
    surface.Paint(*pChart);
    constexpr int kFrames = 10;
    double ms = 0.;
    for (int frame = 1; frame <= kFrames; ++frame)
    {
        view.SetRotation(20. + 2. * frame, 15., .3);
        ms += surface.Paint(*pChart);
    }
    return ms / kFrames;
}
// A window as wide as a large desktop, filled value by value as a live feed does.
double Historical(int count)
{
    auto pChart = MakeChart(1);
    auto* pSeries = new CZUVIChartHistoricalLineSeries(pChart.get(), 1920);
    pChart->AddSeries(pSeries);
    return MillisecondsOf(
        [&]
        {
            for (int i = 0; i < count; ++i)
                pSeries->AddValue(double((i * 37) % 1000));
        });
}

// A cloud of points in no X order decimated to the plot: kept whole with no merge distance, or
// thinned, each point compared with the kept ones of its pixel column.
double Scatter(const Surface& surface, int count, double minDistance)
{
    auto pChart = MakeChart(14);
    auto* pSeries = static_cast<CZUVIChartLongSeries*>(pChart->GetSeries(0, TRUE));
    pSeries->m_bScatter = pSeries->m_bAggregate = TRUE;
    pSeries->m_dblMinDistance = minDistance;
    pSeries->m_nIntervalStep = -1;
    const size_t points = size_t(count);
    std::vector<double> xs(points), ys(points);
    for (size_t i = 0; i < xs.size(); ++i)
    {
        xs[i] = double((i * 7919) % points);
        ys[i] = double((i * 104729) % 9973);
    }
    pSeries->AddDataPointsOptimized(ys.data(), count, xs.data(), count);
    pChart->RecalcLayout(surface.GetGM());
    // The whole cloud in view: the range is set after the layout placed the axes.
    pChart->GetChartAxis(2)->SetFixedDisplayRange(0., double(count));
    pChart->GetChartAxis(0)->SetFixedDisplayRange(0., 9973.);
    return MillisecondsOf([&] { pSeries->OnCalcScreenPoints(surface.GetGM(), pChart->GetDiagramRect()); });
}

// A labelled zig-zag line eight pixels a point, its labels moved and turned to keep apart.
double Labels(const Surface& surface, int count)
{
    auto pChart = MakeChart(1, CSize(count * 8 + 200, 600));
    CZUVIChartSeries* pSeries = pChart->GetSeries(0, TRUE);
    pSeries->m_format.m_dataLabel.m_options.m_bShown = TRUE;
    for (int i = 0; i < count; ++i)
        pSeries->AddDataPoint(double(i % 2 == 0 ? 10 + i % 7 : 40 - i % 5));
    pChart->m_bRotateDataLabels = pChart->m_bMoveDataLabels = TRUE;
    return MillisecondsOf(
        [&]
        {
            pChart->RecalcLayout(surface.GetGM());
            pChart->RecalcDataPointPositions(surface.GetGM());
        });
}

double PieOneByOne(int count, double& firstShare)
{
    auto pChart = MakeChart(2);
    CZUVIChartSeries* pSeries = pChart->GetSeries(0, TRUE);
    return MillisecondsOf(
        [&]
        {
            for (int i = 0; i < count; ++i)
                pSeries->AddDataPoint(double(1 + (i * 37) % 1000));
            firstShare = pSeries->GetDataPointValue(0, 1).GetValue();
        });
}

void PrintGrowth(const char* what, int small, double smallMs, double largeMs)
{
    char figure[80];
    std::snprintf(figure, sizeof figure, "%s, %d", what, small);
    std::printf("%-52s %9.2f ms %12s\n", figure, smallMs, "-");
    std::snprintf(figure, sizeof figure, "%s, %d", what, small * 10);
    std::printf("%-52s %9.2f ms %12s\n", figure, largeMs, "-");
    std::printf("%-52s %9.2f x  %9.0f x\n", "  growth for ten times the data", largeMs / smallMs, 12.);
}

// A cost at small and at ten times small, timed in that order in this process.
template <class Measure>
void PrintGrowthHere(const char* what, int small, int rounds, Measure measure)
{
    const double smallMs = Best(rounds, [&] { return measure(small); });
    const double largeMs = Best(rounds, [&] { return measure(10 * small); });
    PrintGrowth(what, small, smallMs, largeMs);
}

constexpr const wchar_t* kTimePieOption = L"--time-pie";
constexpr int kPieRuns = 5;

// One pie size for a parent that started the program for it alone (--time-pie N): an untimed run,
// then each run's figure a line.
BOOL TimeOnePie(int argc, wchar_t** argv)
{
    if (argc < 3 || std::wcscmp(argv[1], kTimePieOption) != 0)
        return FALSE;
    const int count = _wtoi(argv[2]);
    double share = 0.;
    PieOneByOne(count, share);
    for (int run = 0; run < kPieRuns; ++run)
        std::printf("%.3f\n", PieOneByOne(count, share));
    return TRUE;
}

// The pie at small and at ten times small, each size timed in processes of its own, in turns, so
// that a spell of other work on the machine falls on both.
void PrintPieGrowthApart(int small)
{
    constexpr int kTurns = 3;
    BenchRuns runs[2];
    for (int turn = 0; turn < kTurns; ++turn)
    {
        for (int size = 0; size < 2; ++size)
        {
            const std::vector<double> numbers = NumbersPrintedApart(std::wstring(kTimePieOption) + L" " +
                                                                    std::to_wstring(size == 0 ? small : 10 * small));
            if (numbers.size() == size_t(kPieRuns))
                runs[size].ms.insert(runs[size].ms.end(), numbers.begin(), numbers.end());
        }
    }
    if (runs[0].ms.size() != size_t(kPieRuns * kTurns) || runs[1].ms.size() != size_t(kPieRuns * kTurns))
    {
        std::printf("pie points added one by one: a size timed apart gave no figures\n");
        return;
    }
    PrintGrowth("pie points added one by one", small, runs[0].Best(), runs[1].Best());
}

// Each cost at two sizes ten times apart.
void BenchGrowth(const Surface& surface, int rounds)
{
    const int quick = std::min(rounds, 2);
    PrintGrowthHere("historical line values added", 100000, quick, [](int count) { return Historical(count); });
    PrintGrowthHere("long-data cloud decimated", 100000, quick, [&](int count) { return Scatter(surface, count, 0.); });
    PrintGrowthHere("long-data cloud thinned at 2 pixels", 100000, quick,
                    [&](int count) { return Scatter(surface, count, 2.); });
    PrintGrowthHere("line labels placed", 1000, quick, [&](int count) { return Labels(surface, count); });
    PrintPieGrowthApart(1000);
    double share = 0.;
    PieOneByOne(10000, share);
    std::printf("%-52s %9.4f %%\n", "  first share of the 10,000-point pie", share);
}
// A frame figure on the default back-end and on GDI, each the best of the rounds.
struct FrameFigure
{
    double defaultMs;
    double gdiMs;
};

template <class Measure>
FrameFigure OnBoth(int rounds, const Surface& surface, const Surface& gdi, Measure measure)
{
    return FrameFigure{Best(rounds, [&] { return measure(surface); }), Best(rounds, [&] { return measure(gdi); })};
}

void PrintFrame(const char* what, const FrameFigure& figure, double target)
{
    char measured[16];
    if (figure.defaultMs < 0.)
        std::snprintf(measured, sizeof measured, "%12s", "not started");
    else
        std::snprintf(measured, sizeof measured, "%9.2f ms", figure.defaultMs);
    char onGdi[16];
    if (figure.gdiMs < 0.)
        std::snprintf(onGdi, sizeof onGdi, "%12s", "not started");
    else
        std::snprintf(onGdi, sizeof onGdi, "%9.2f ms", figure.gdiMs);
    char aim[16] = "           -";
    if (target > 0.)
        std::snprintf(aim, sizeof aim, "%9.0f ms", target);
    std::printf("%-52s %s %s %s\n", what, measured, onGdi, aim);
}

void Bench3DFrames(int rounds, const Surface& surface, const Surface& gdi)
{
    PrintFrame(
        "50 x 50 surface, ms per frame, software engine",
        OnBoth(rounds, surface, gdi, [](const Surface& on) { return SurfaceFrame(on, CZUVIEngine3D::EngineSoftware); }),
        200.);
    PrintFrame(
        "50 x 50 surface, ms per frame, OpenGL engine",
        OnBoth(rounds, surface, gdi, [](const Surface& on) { return SurfaceFrame(on, CZUVIEngine3D::EngineOpenGL); }),
        50.);
    PrintFrame("1,000 3-D bars rotate, per frame, software engine",
               OnBoth(rounds, surface, gdi, [](const Surface& on) { return Bars3D(on); }), 100.);
}

// The line figures: the 10,000-point line with and without markers, and the long-data repaint.
void BenchLines(int rounds, const Surface& surface, const Surface& gdi, const std::vector<double>& values)
{
    PrintFrame("10,000-point line with markers painted",
               OnBoth(rounds, surface, gdi, [](const Surface& on) { return Line(on, TRUE); }), 100.);
    PrintFrame("  the same line without markers",
               OnBoth(rounds, surface, gdi, [](const Surface& on) { return Line(on, FALSE); }), 0.);
    double plotWidth = 0.;
    double decimationMs = 0.;
    const FrameFigure repaint{
        LongDataRepaint(Surface(kWideSize, surface.GetGM()->GetType()), values, rounds, plotWidth, decimationMs),
        LongDataRepaint(Surface(kWideSize, CZUVIGraphicsManager::kGDI), values, rounds, plotWidth, decimationMs)};
    PrintFrame("1,000,000 long-data values repainted", repaint, 16.);
    std::printf("%-52s %9.0f px\n", "  at a plot width of", plotWidth);
    std::printf("%-52s %9.2f ms\n", "  of which the decimation to pixel columns", decimationMs);
}
}  // namespace

int wmain(int argc, wchar_t** argv)
{
    if (TimeOnePie(argc, argv))
        return 0;
    int rounds = 5;
    BOOL growthOnly = FALSE;
    BOOL framesOf3DOnly = FALSE;
    BOOL linesOnly = FALSE;
    int kind = CZUVIGraphicsManager::kDefault;
    for (int i = 1; i < argc; ++i)
    {
        if (std::wcscmp(argv[i], L"--rounds") == 0 && i + 1 < argc)
            rounds = std::max(1, _wtoi(argv[++i]));
        else if (std::wcscmp(argv[i], L"--growth") == 0)
            growthOnly = TRUE;
        else if (std::wcscmp(argv[i], L"--3d") == 0)
            framesOf3DOnly = TRUE;
        else if (std::wcscmp(argv[i], L"--lines") == 0)
            linesOnly = TRUE;
        else if (std::wcscmp(argv[i], L"--gdi") == 0)
            kind = CZUVIGraphicsManager::kGDI;
        else if (std::wcscmp(argv[i], L"--dump") == 0 && i + 1 < argc)
            surfaceFramesPrefix = argv[++i];
    }
    // Each figure shows as soon as it is taken: a slow back-end's run is followed as it goes.
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    const Surface surface(kSize, kind);
    std::printf("default back-end: %s; best of %d rounds\n", KindName(surface.GetGM()->GetType()), rounds);
    if (growthOnly)
    {
        BenchGrowth(surface, rounds);
        return 0;
    }
    const Surface gdi(kSize, CZUVIGraphicsManager::kGDI);
    std::printf("%-52s %12s %12s %12s\n", "figure", "measured", "on GDI", "target");
    if (framesOf3DOnly)
    {
        Bench3DFrames(rounds, surface, gdi);
        return 0;
    }
    std::vector<double> values(1000000);
    for (size_t i = 0; i < values.size(); ++i)
        values[i] = double((i * 7919) % 10007) / 10.;

    if (linesOnly)
    {
        BenchLines(rounds, surface, gdi, values);
        return 0;
    }
    double layoutMs = 0.;
    double bestLayoutMs = 1e300;
    const double longMs = Best(rounds,
                               [&]
                               {
                                   const double ms = LongData(surface, values, layoutMs);
                                   bestLayoutMs = std::min(bestLayoutMs, layoutMs);
                                   return ms;
                               });
    std::printf("%-52s %9.2f ms %12s %9.0f ms\n", "1,000,000 long-data values added and laid out", longMs, "-", 40.);
    std::printf("%-52s %9.1f ns %12s %9.0f ns\n", "  per point", longMs * 1e6 / double(values.size()), "-", 40.);
    std::printf("%-52s %9.2f ms\n", "  of which the first layout (best round)", bestLayoutMs);
    const double tenThousandMs = Best(rounds, [] { return OneByOne(10000); });
    const double hundredThousandMs = Best(rounds, [] { return OneByOne(100000); });
    std::printf("%-52s %9.2f ms\n", "10,000 points added one by one", tenThousandMs);
    std::printf("%-52s %9.2f ms\n", "100,000 points added one by one", hundredThousandMs);
    std::printf("%-52s %9.2f x  %12s %9.0f x\n", "  growth for ten times the points", hundredThousandMs / tenThousandMs,
                "-", 12.);
    std::printf("%-52s %9.2f ms %12s %9.0f ms\n", "layout of an axis with a major unit of 1e-9",
                Best(rounds, [&] { return TinyUnit(surface); }), "-", 50.);
    std::printf("%-52s %9.2f ms %12s %9.0f ms\n", "sorted 1,000-slice pie laid out",
                Best(rounds, [&] { return Pie(surface); }), "-", 50.);
    BenchLines(rounds, surface, gdi, values);
    double wheelPaintMs = 0.;
    double bestWheelPaintMs = 1e300;
    int zoomedSteps = 0;
    const double wheelMs = Best(rounds,
                                [&]
                                {
                                    const double ms = WheelZoom(surface, values, wheelPaintMs, zoomedSteps);
                                    bestWheelPaintMs = std::min(bestWheelPaintMs, wheelPaintMs);
                                    return ms;
                                });
    std::printf("%-52s %9.2f ms %12s %9.0f ms\n", "wheel-zoom step, 1,000,000 long-data values (worst)", wheelMs, "-",
                16.);
    std::printf("%-52s %9.2f ms\n", "  the repaint after a step (worst)", bestWheelPaintMs);
    std::printf("%-52s %9d of 8\n", "  steps that changed the displayed X range", zoomedSteps);
    Bench3DFrames(rounds, surface, gdi);
    BenchGrowth(surface, rounds);
    return 0;
}
