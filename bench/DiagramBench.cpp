// A diagram of 2,000 items and 2,000 connectors in edit mode: a mouse move over it, and one frame
// of dragging an item that 10 connectors hang on (the move handled and the diagram painted).
// Targets: a mouse move under 2 ms, a drag frame under 16 ms.
//
// With --load it builds a diagram from a description of 2,000, 20,000 and 200,000 elements (half
// shapes, half connectors joining them in a chain; 200,000 is the most a description holds) into a
// container and destroys it, and prints the growth for ten times the elements
// beside its target of at most 12; then adds 10,000 and 100,000 connectors one at a time to such a
// chain of shapes and empties the diagram with all of it selected, with the same target, and the
// same again with the diagram's scroll bars on. Each size is timed in processes of its own (the program starts itself with --time-loads N or
// --time-edits N, --time-scrolled-edits N), three for each size in turns, each making five runs after an untimed one, and
// given as the best and the median of the fifteen: under Wine the first touch of fresh heap pages
// costs microseconds an object, and a heap that a larger size grew before keeps pages for a
// smaller one, not for itself.
//
// DiagramBench [--kind K] [--grid COLUMNS ROWS]
// DiagramBench --load
//   the default graphics manager and GDI (kind 1) by default, one kind when asked (2 Direct2D, 3
//   GDI+, taken as they are, without the default's fallback); a grid of 50 x 40
//   shapes by default (a smaller one shows a slow manager's cost per item). Each run measures a
//   diagram of a tenth of the shapes too, and prints the ratios of the two.
#include "bench/BenchApart.h"
#include "tests/uilib/visual/DiagramDescriptions.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/graphics/managers/ZUVIGraphicsManager.h"
#include "uilib/visual/diagram/ZUVIDiagramConnector.h"
#include "uilib/visual/diagram/ZUVIDiagramShape.h"
#include "uilib/visual/diagram/ZUVIDiagramVisualContainer.h"
#include "uilib/visual/constructor/ZUVIVisualConstructor.h"
#include "uilib/visual/hosts/ZUVIVisualContainerCtrl.h"

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

namespace
{
const CSize kPicture(1600, 1000);
// Shapes across and down.
struct Grid
{
    int columns = 50;
    int rows = 40;
};
constexpr double kStepX = 40.;
constexpr double kStepY = 25.;

using Clock = std::chrono::steady_clock;

double MsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

CZUVIDiagramAnchorPoint Port(const CZUVIDiagramVisualObject& item, UINT port)
{
    return CZUVIDiagramAnchorPoint(item.GetItemID().m_nId, FALSE, port);
}

void Connect(CZUVIDiagramVisualContainer& diagram, const CZUVIDiagramVisualObject& from, UINT fromPort,
             const CZUVIDiagramVisualObject& to, UINT toPort)
{
    auto* pConnector = new CZUVIDiagramConnector;
    pConnector->AddAnchor(Port(from, fromPort));
    pConnector->AddAnchor(Port(to, toPort));
    pConnector->SetFinishArrow(4);
    diagram.AddItem(pConnector);
}

// The grid of shapes (2,000 by default), each joined to its right neighbour (to the next row's
// first at a row's end), 10 of them to the hub in the middle instead.
std::vector<CZUVIDiagramShape*> BuildDiagram(CZUVIDiagramVisualContainer& diagram, const Grid& grid)
{
    std::vector<CZUVIDiagramShape*> shapes;
    for (int row = 0; row < grid.rows; ++row)
    {
        for (int column = 0; column < grid.columns; ++column)
        {
            auto* pShape = new CZUVIDiagramShape;
            pShape->SetShapeType((row + column) % 9);
            const double x = column * kStepX + 5., y = row * kStepY + 5.;
            pShape->SetRect(CZUVIRect(x, y, x + 28., y + 16.));
            diagram.AddItem(pShape);
            shapes.push_back(pShape);
        }
    }
    const size_t hub = shapes.size() / 2 + size_t(grid.columns) / 2;
    for (size_t i = 0; i < shapes.size(); ++i)
    {
        const size_t next = (i + 1) % shapes.size();
        if (i < 10)
            Connect(diagram, *shapes[i * 37 % shapes.size()], HTBOTTOM, *shapes[hub], HTTOP);
        else
            Connect(diagram, *shapes[i], HTRIGHT, *shapes[next], HTLEFT);
    }
    return shapes;
}

// The figures that must not follow the diagram's size.
struct Figures
{
    double mouseMoveMs = 0.;
    double dragMeanMs = 0.;
    double dragWorstMs = 0.;
};

Figures Measure(CZUVIVisualContainerCtrl& ctrl, CZUVIDiagramVisualContainer& diagram, const Grid& grid)
{
    Figures figures;
    diagram.SetRect(CZUVIRect(0., 0., kPicture.cx, kPicture.cy), FALSE);
    diagram.SetEditMode(TRUE);
    const std::vector<CZUVIDiagramShape*> shapes = BuildDiagram(diagram, grid);
    const CZUVIGraphicsManager* pGM = ctrl.GetGraphicsManager();
    std::wprintf(L"graphics manager kind %d: %d items, %d connectors\n", pGM != nullptr ? pGM->GetType() : -1,
                 diagram.GetItemCount(), diagram.GetConnectorCount());
    std::fflush(stdout);
    auto start = Clock::now();
    ctrl.RedrawWindow();
    std::wprintf(L"  first paint (whole window): %.1f ms\n", MsSince(start));
    // What any paint costs however little it covers (the window's paint path and the manager's
    // pass): 8 x 8 in the gap right of and below the first shape.
    const CRect gap(35, 21, 43, 29);
    start = Clock::now();
    ctrl.RedrawWindow(&gap, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    std::wprintf(L"  repaint of 8 x 8 between shapes (fixed cost of a paint): %.2f ms\n", MsSince(start));
    // The bottom-right corner of the window, where the scroll bars meet, frame included.
    CRect window;
    ctrl.GetWindowRect(&window);
    ctrl.ScreenToClient(&window);
    const CRect corner(window.right - 8, window.bottom - 8, window.right, window.bottom);
    start = Clock::now();
    ctrl.RedrawWindow(&corner, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_UPDATENOW);
    std::wprintf(L"  repaint of the window's bottom-right 8 x 8: %.2f ms\n", MsSince(start));
    std::fflush(stdout);

    // Mouse moves over the whole diagram, no button held.
    constexpr int kMoves = 500;
    start = Clock::now();
    for (int i = 0; i < kMoves; ++i)
    {
        diagram.OnMouseMove(CZUVIPoint((i * 37) % kPicture.cx, (i * 53) % kPicture.cy));
        ctrl.UpdateWindow();
    }
    figures.mouseMoveMs = MsSince(start) / kMoves;
    std::wprintf(L"  mouse move in edit mode: %.3f ms (target < 2 ms)\n", figures.mouseMoveMs);
    std::fflush(stdout);

    // Dragging the hub: each frame handles one move and paints what it changed.
    CZUVIDiagramShape* pHub = shapes[shapes.size() / 2 + size_t(grid.columns) / 2];
    const CZUVIRect rect = pHub->GetRect();
    CZUVIPoint pt((rect.left + rect.right) / 2., (rect.top + rect.bottom) / 2.);
    diagram.OnMouseDown(0, pt);
    ctrl.UpdateWindow();
    constexpr int kFrames = 20;
    double worst = 0., total = 0.;
    for (int frame = 0; frame < kFrames; ++frame)
    {
        pt = CZUVIPoint(pt.x + 3., pt.y + 2.);
        start = Clock::now();
        diagram.OnMouseMove(pt);
        ctrl.UpdateWindow();
        const double ms = MsSince(start);
        worst = std::max(worst, ms);
        total += ms;
    }
    start = Clock::now();
    diagram.OnMouseUp(0, pt);
    ctrl.UpdateWindow();
    const double release = MsSince(start);
    std::wprintf(L"  drag frame of an item with 10 connectors: mean %.2f ms, worst %.2f ms (target < 16 ms); "
                 L"release %.2f ms\n",
                 total / kFrames, worst, release);
    figures.dragMeanMs = total / kFrames;
    figures.dragWorstMs = worst;
    return figures;
}

// The diagram shown in a container window: each measured step ends with the window painted, so a
// frame costs what the steps repaint, as on screen.
Figures Run(int kind, const Grid& grid)
{
    Figures figures;
    CWnd host;
    const CString hostClass = ZUVIGlobalData.RegisterLibraryWindowClass(L"ZUVIDiagramBenchHost");
    if (!host.CreateEx(0, hostClass, L"DiagramBench", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0, kPicture.cx,
                       kPicture.cy, nullptr, 0))
        return figures;
    {
        CZUVIVisualContainerCtrl ctrl(RUNTIME_CLASS(CZUVIDiagramVisualContainer));
        ctrl.RecreateGraphicsManager(kind);
        auto* pDiagram = DYNAMIC_DOWNCAST(CZUVIDiagramVisualContainer, ctrl.GetVisualContainer());
        if (pDiagram != nullptr &&
            ctrl.CreateCustomControl(CRect(CPoint(0, 0), kPicture), &host, 1, WS_CHILD | WS_VISIBLE))
        {
            figures = Measure(ctrl, *pDiagram, grid);
            ctrl.DestroyWindow();
        }
    }
    host.DestroyWindow();
    return figures;
}

// The diagram and one of a tenth of its shapes, with what the larger costs beside the smaller.
void RunTwoSizes(int kind, const Grid& grid)
{
    const Grid tenth{std::max(2, grid.columns / 5), std::max(2, grid.rows / 2)};
    const Figures small = Run(kind, tenth);
    const Figures large = Run(kind, grid);
    std::wprintf(L"  %d shapes beside %d, ratio (target 1): mouse move %.2f, drag frame mean %.2f, worst %.2f\n",
                 grid.columns * grid.rows, tenth.columns * tenth.rows, large.mouseMoveMs / small.mouseMoveMs,
                 large.dragMeanMs / small.dragMeanMs, large.dragWorstMs / small.dragWorstMs);
}
// Milliseconds to build the described diagram into a container and destroy it.
double LoadAndDestroy(int elements)
{
    CZUVIVisualInfo info;
    DescribeDiagramChain(info, elements / 2);
    const auto start = Clock::now();
    {
        CZUVIDiagramVisualContainer diagram;
        if (!CZUVIVisualConstructor(info).Build(diagram))
            std::wprintf(L"  the description of %d elements was refused\n", elements);
        else if (diagram.GetCount() != int(info.m_Container.m_arElements.GetSize()))
            std::wprintf(L"  built %d objects of %d\n", diagram.GetCount(),
                         int(info.m_Container.m_arElements.GetSize()));
    }
    return MsSince(start);
}

// Milliseconds to add that many connectors one at a time to a diagram of one shape more (each
// joining a shape to the next), and then to empty the diagram with all of it selected. With scroll
// bars, turned on once the shapes are in, each add lays them out again.
struct EditMs
{
    double add = 0.;
    double remove = 0.;
};

EditMs AddAndRemoveSelected(int connectors, BOOL bScrollBars)
{
    EditMs ms;
    CZUVIDiagramVisualContainer diagram;
    std::vector<CZUVIDiagramShape*> shapes;
    for (int i = 0; i <= connectors; ++i)
    {
        auto* pShape = new CZUVIDiagramShape;
        pShape->SetRect(CZUVIRect(i % 100 * 40, i / 100 * 25, i % 100 * 40 + 28, i / 100 * 25 + 16));
        diagram.AddItem(pShape);
        shapes.push_back(pShape);
    }
    if (bScrollBars)
    {
        diagram.SetRect(CZUVIRect(0., 0., kPicture.cx, kPicture.cy), FALSE);
        diagram.EnableScrollBars(TRUE);
    }
    auto start = Clock::now();
    for (int i = 0; i < connectors; ++i)
        Connect(diagram, *shapes[size_t(i)], HTRIGHT, *shapes[size_t(i) + 1], HTLEFT);
    ms.add = MsSince(start);
    for (int i = 0; i < diagram.GetCount(); ++i)
        diagram.Select(diagram.GetAt(i), TRUE);
    start = Clock::now();
    diagram.RemoveAll();
    ms.remove = MsSince(start);
    return ms;
}

constexpr int kRuns = 5;

struct EditRuns
{
    BenchRuns add;
    BenchRuns remove;
};

EditRuns TimeEdits(int connectors, BOOL bScrollBars)
{
    EditRuns runs;
    AddAndRemoveSelected(connectors, bScrollBars);
    for (int round = 0; round < kRuns; ++round)
    {
        const EditMs ms = AddAndRemoveSelected(connectors, bScrollBars);
        runs.add.ms.push_back(ms.add);
        runs.remove.ms.push_back(ms.remove);
    }
    return runs;
}

BenchRuns TimeLoads(int elements)
{
    BenchRuns runs;
    LoadAndDestroy(elements);
    for (int round = 0; round < kRuns; ++round)
        runs.ms.push_back(LoadAndDestroy(elements));
    return runs;
}

// The option that makes the program time one size alone and print its runs, one figure a line.
constexpr const wchar_t* kLoadsOption = L"--time-loads";
constexpr const wchar_t* kEditsOption = L"--time-edits";
constexpr const wchar_t* kScrolledEditsOption = L"--time-scrolled-edits";

void PrintRuns(const BenchRuns& runs)
{
    for (const double ms : runs.ms)
        std::wprintf(L"%.3f\n", ms);
}

// The runs of one size, timed by this program started again for it alone, added to the runs
// given: a process's heap keeps pages that a larger run committed, so that a smaller size timed
// after it would find them ready while the larger one faults in fresh pages for every element.
// Apart, each size starts on a fresh heap, makes one run untimed and then its timed ones.
void TimeApart(const wchar_t* option, int size, std::vector<BenchRuns>& runs)
{
    const std::vector<double> numbers = NumbersPrintedApart(std::wstring(option) + L" " + std::to_wstring(size));
    for (size_t i = 0; i < numbers.size(); ++i)
        runs[i / kRuns % runs.size()].ms.push_back(numbers[i]);
}

void PrintHeader(const wchar_t* smaller, const wchar_t* larger)
{
    std::wprintf(L"%-40ls %10ls %10ls %10ls %10ls %7ls %7ls %7ls\n", L"(ms; ratio: larger / smaller)", smaller,
                 L"median", larger, L"median", L"ratio", L"median", L"target");
}

// Both sizes' best and median, and the growth of each, beside the target of at most 12.
void PrintRow(const wchar_t* what, const BenchRuns& smaller, const BenchRuns& larger)
{
    std::wprintf(L"%-40ls %10.1f %10.1f %10.1f %10.1f %7.2f %7.2f %7ls\n", what, smaller.Best(), smaller.Median(),
                 larger.Best(), larger.Median(), larger.Best() / smaller.Best(), larger.Median() / smaller.Median(),
                 L"12");
}

// One size's runs for a parent that started the program for it alone.
BOOL TimeOneSize(int argc, wchar_t** argv)
{
    if (argc < 3)
        return FALSE;
    const int size = _wtoi(argv[2]);
    if (std::wcscmp(argv[1], kLoadsOption) == 0)
        PrintRuns(TimeLoads(size));
    else if (std::wcscmp(argv[1], kEditsOption) == 0 || std::wcscmp(argv[1], kScrolledEditsOption) == 0)
    {
        const EditRuns runs = TimeEdits(size, std::wcscmp(argv[1], kScrolledEditsOption) == 0);
        PrintRuns(runs.add);
        PrintRuns(runs.remove);
    }
    else
        return FALSE;
    return TRUE;
}

// Every size gave its runs in each turn.
BOOL HasRuns(const std::vector<BenchRuns>& runs, int turns)
{
    return std::all_of(runs.begin(), runs.end(),
                       [turns](const BenchRuns& each) { return each.ms.size() == size_t(kRuns * turns); });
}

void BenchLoad()
{
    // The sizes in turns, so that a spell of other work on the machine falls on all of them.
    constexpr int kTurns = 3;
    std::vector<BenchRuns> small(1), large(1), largest(1), fewer(2), more(2), fewerScrolled(2), moreScrolled(2);
    for (int turn = 0; turn < kTurns; ++turn)
    {
        TimeApart(kLoadsOption, 2000, small);
        TimeApart(kLoadsOption, 20000, large);
        TimeApart(kLoadsOption, 200000, largest);
        TimeApart(kEditsOption, 10000, fewer);
        TimeApart(kEditsOption, 100000, more);
        TimeApart(kScrolledEditsOption, 10000, fewerScrolled);
        TimeApart(kScrolledEditsOption, 100000, moreScrolled);
    }
    if (!HasRuns(small, kTurns) || !HasRuns(large, kTurns) || !HasRuns(largest, kTurns) || !HasRuns(fewer, kTurns) ||
        !HasRuns(more, kTurns) || !HasRuns(fewerScrolled, kTurns) || !HasRuns(moreScrolled, kTurns))
    {
        std::wprintf(L"a size timed apart gave no figures\n");
        return;
    }
    std::wprintf(L"best and median of %d runs, each size in %d processes of its own, in turns\n", kRuns * kTurns,
                 kTurns);
    PrintHeader(L"2,000", L"20,000");
    PrintRow(L"description built and destroyed", small[0], large[0]);
    PrintHeader(L"20,000", L"200,000");
    PrintRow(L"description built and destroyed", large[0], largest[0]);
    PrintHeader(L"10,000", L"100,000");
    PrintRow(L"connectors added one at a time", fewer[0], more[0]);
    PrintRow(L"all selected, the diagram emptied", fewer[1], more[1]);
    PrintRow(L"... with scroll bars: connectors added", fewerScrolled[0], moreScrolled[0]);
    PrintRow(L"... with scroll bars: diagram emptied", fewerScrolled[1], moreScrolled[1]);
}
}  // namespace

int wmain(int argc, wchar_t** argv)
{
    if (argc > 1 && std::wcscmp(argv[1], L"--load") == 0)
    {
        BenchLoad();
        return 0;
    }
    if (TimeOneSize(argc, argv))
        return 0;
    int kind = -1;
    Grid grid;
    for (int i = 1; i + 1 < argc; ++i)
    {
        if (std::wcscmp(argv[i], L"--kind") == 0)
        {
            kind = _wtoi(argv[++i]);
        }
        else if (std::wcscmp(argv[i], L"--grid") == 0 && i + 2 < argc)
        {
            grid.columns = std::max(2, _wtoi(argv[++i]));
            grid.rows = std::max(2, _wtoi(argv[++i]));
        }
    }
    if (kind >= 0)
        RunTwoSizes(kind, grid);
    else
    {
        for (int k : {CZUVIGraphicsManager::kDefault, CZUVIGraphicsManager::kGDI})
            RunTwoSizes(k, grid);
    }
    return 0;
}
