// Tree maps of 100,000 and 200,000 leaves, a tag cloud of 10,000 words and a tile surface of 1,000
// tiles, each built, laid out and painted into one picture, and 10,000 and 100,000 words added to a
// sorted tag cloud, each before the others (ten times the words at most fifteen times the cost),
// each size timed in processes of its own as the tree maps are (--time-tag-cloud KIND WORDS RUNS),
// given as the best and the median. Targets: the tree map of 100,000 leaves
// under 2 s, doubling the leaves at most 2.3 times the cost; the tag cloud under 1 s; the tiles
// laid out and painted under 100 ms, and the End key scrolling to the last under 200 ms. The leaves stand in groups of 100 under the root, and once
// more all in one group, which sorts every insert into one array. Each size of tree map is timed
// as the hash maps are, in processes of its own (--time-tree-map KIND LEAVES PER-GROUP RUNS), three
// for each size in turns, each making five runs after an untimed one.
// Beside them, the graphics manager's list of realised resources, which every brush of such a view
// joins: 10,000 and 100,000 brushes realised, half released one by one, the rest with the manager;
// ten times the brushes may cost about ten times as much.
// And the hash map every model keys by: 10,000 and 100,000 integer and string keys inserted into a
// fresh map and each looked up; ten times the keys at most twelve times the cost. Each size is
// timed in processes of its own (the program starts itself with --time-map KIND N: a kind of
// keys by name, such as int or string-peer, and their count), three for each size in turns, each
// making five runs after an untimed one, given as the best and the median of the fifteen, with
// the inserts (and the table's growth) and the lookups apart, and the map's
// destruction beside them, not counted against the target: under Wine the first touch of a fresh
// heap page costs microseconds, and a heap that a larger map grew before keeps pages for a
// smaller one, not for itself. The untimed run's figure is printed beside them. The C++ library's
// own hash map, given the same keys and asked the same way, is timed beside them as the peer.
//
// MapsBench [--rounds N] [--leaves N] [--kind K] [--tree-map]
// MapsBench --maps
//   3 rounds of the other figures, the best counting; 100,000 leaves; every back-end by default
//   (GDI+, the default one where Direct2D lacks features, then GDI and Direct2D), one kind when
//   asked. With --maps only the hash maps are timed, with --tree-map only the tree maps.
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "bench/BenchApart.h"
#include "bench/BenchCanvas.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/graphics/managers/ZUVIGraphicsManager.h"
#include "uilib/visual/objects/ZUVITagCloud.h"
#include "uilib/visual/objects/ZUVITreeMap.h"
#include "uilib/visual/tiles/ZUVIWinUITiles.h"
#include "uilib/visual/tiles/ZUVIWinUITilesCtrl.h"

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cwchar>
#include <memory>
#include <random>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace
{
const CSize kPicture(1600, 1000);

using Clock = std::chrono::steady_clock;

double MsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void PaintObject(BenchCanvas& canvas, CZUVIGraphicsManager& gm, CZUVIBaseVisualObject& object)
{
    canvas.Paint(gm, [&] { object.OnDraw(&gm, object.GetRect(), VISUAL_DRAW_STATIC | VISUAL_DRAW_DYNAMIC); });
}

double TreeMapMs(CZUVIGraphicsManager& gm, int leaves, int perGroup, unsigned seed)
{
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> values(1., 1000.);
    BenchCanvas canvas(kPicture);
    const auto start = Clock::now();
    CZUVITreeMap map;
    map.SetRect(CZUVIRect(0., 0., kPicture.cx, kPicture.cy));
    for (int first = 0; first < leaves; first += perGroup)
    {
        auto* pGroup =
            new CZUVITreeMapGroup(CZUVIBrush(CZUVIColor(RGB(0, 90, 160))), L"", CZUVIColor(RGB(255, 255, 255)));
        for (int i = first; i < std::min(leaves, first + perGroup); ++i)
        {
            CString label;
            label.Format(L"L%d", i);
            pGroup->AddChild(new CZUVITreeMapNode(values(random), label));
        }
        map.AddGroup(pGroup);
    }
    PaintObject(canvas, gm, map);
    return MsSince(start);
}

double TagCloudMs(CZUVIGraphicsManager& gm, int words, unsigned seed)
{
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> values(1., 1000.);
    BenchCanvas canvas(kPicture);
    const auto start = Clock::now();
    CZUVITagCloud cloud;
    cloud.SetRect(CZUVIRect(0., 0., kPicture.cx, kPicture.cy));
    cloud.SetSortOrder(2);
    for (int i = 0; i < words; ++i)
    {
        CString text;
        text.Format(L"word%d", i);
        cloud.Add(new CZUVITagCloudElement(text, values(random)));
    }
    PaintObject(canvas, gm, cloud);
    return MsSince(start);
}

// Words added in falling value to a cloud sorted by rising value, each before every word there,
// then the display order read once: the cost of the inserts alone.
double TagCloudInsertMs(CZUVIGraphicsManager& gm, int words)
{
    BenchCanvas canvas(kPicture);
    CZUVITagCloud cloud;
    cloud.SetRect(CZUVIRect(0., 0., kPicture.cx, kPicture.cy));
    cloud.SetSortOrder(2);
    // the sort order applied to the empty cloud, so that words are placed as they come
    PaintObject(canvas, gm, cloud);
    const auto start = Clock::now();
    for (int i = 0; i < words; ++i)
        cloud.Add(new CZUVITagCloudElement(L"word", double(words - i)));
    const CZUVITagCloudElement* pFirst = cloud.GetAt(1);
    const double ms = MsSince(start);
    return pFirst != nullptr && pFirst->GetValue() == 1. ? ms : -1.;
}

void FurnishTiles(CZUVIWinUITiles& surface, int tiles, unsigned seed)
{
    std::mt19937 random(seed);
    surface.SetRect(CZUVIRect(0., 0., kPicture.cx, kPicture.cy));
    surface.SetCaption(L"Start");
    for (int i = 0; i < tiles; ++i)
    {
        CString name;
        name.Format(L"Tile %d", i);
        auto* pTile = new CZUVIWinUITile(name, int(random() % 3));
        pTile->SetText(L"Two lines of text that wrap inside the tile");
        pTile->SetBadgeNumber(i % 50);
        surface.AddTile(pTile, i % 10);
    }
    for (int group = 0; group < 10; ++group)
    {
        CString caption;
        caption.Format(L"Group %d", group);
        surface.SetGroupCaption(group, caption);
    }
}

// The tiles are built first; the time is that of their layout and paint. The picture is painted
// once before, as a window's paint buffer has been: the first touch of a fresh bitmap's pages
// (some 30 ms for this one under Wine) is the system's, not the surface's.
double TilesMs(CZUVIGraphicsManager& gm, int tiles, unsigned seed)
{
    BenchCanvas canvas(kPicture);
    CZUVIWinUITiles surface;
    FurnishTiles(surface, tiles, seed);
    CZUVIBrush white(CZUVIColor(RGB(255, 255, 255)));
    canvas.Paint(gm, [&] { gm.FillRectangle(CZUVIRect(0., 0., kPicture.cx, kPicture.cy), white); });
    const auto start = Clock::now();
    PaintObject(canvas, gm, surface);
    return MsSince(start);
}

// The surface shown in a tile window, painted once; the time is that of the End key: the last tile
// scrolled into view and the window painted again.
double TilesToLastMs(int kind, int tiles, unsigned seed)
{
    CWnd host;
    const CString hostClass = ZUVIGlobalData.RegisterLibraryWindowClass(L"ZUVIMapsBenchHost");
    if (!host.CreateEx(0, hostClass, L"MapsBench", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0, kPicture.cx,
                       kPicture.cy, nullptr, 0))
        return -1.;
    double ms = -1.;
    {
        CZUVIWinUITilesCtrl ctrl;
        ctrl.RecreateGraphicsManager(kind);
        if (ctrl.CreateCustomControl(CRect(CPoint(0, 0), kPicture), &host, 1, WS_CHILD | WS_VISIBLE))
        {
            auto* pSurface = new CZUVIWinUITiles;
            FurnishTiles(*pSurface, tiles, seed);
            ctrl.SetVisual(pSurface);
            ctrl.UpdateWindow();
            const auto start = Clock::now();
            pSurface->OnKeyDown(VK_END, 1, 0);
            ctrl.UpdateWindow();
            ms = MsSince(start);
            if (!pSurface->IsItemVisible(pSurface->GetDisplayOrder().back()))
                ms = -1.;
            ctrl.DestroyWindow();
        }
    }
    host.DestroyWindow();
    return ms;
}

struct RegistryMs
{
    double realise = 0.;
    double release = 0.;
    double destroy = 0.;
};

// GDI+ realises a brush without a system handle, so that 100,000 of them fit in one process. The
// brushes are released from the last realised, which a list walked from its head reaches last.
RegistryMs BrushRegistryMs(int count)
{
    RegistryMs ms;
    std::unique_ptr<CZUVIGraphicsManager> pGM(
        CZUVIGraphicsManager::CreateInstance(CZUVIGraphicsManager::kGdiPlus, FALSE));
    if (pGM == nullptr)
        return ms;
    std::vector<CZUVIBrush> brushes;
    brushes.reserve(size_t(count));
    for (int i = 0; i < count; ++i)
        brushes.emplace_back(CZUVIColor(double(i % 256) / 255., double(i / 256 % 256) / 255., .5));
    auto start = Clock::now();
    for (CZUVIBrush& brush : brushes)
        pGM->CreateBrush(brush);
    ms.realise = MsSince(start);
    start = Clock::now();
    for (int i = count - 1; i >= count / 2; --i)
        brushes[size_t(i)].Destroy(TRUE);
    ms.release = MsSince(start);
    start = Clock::now();
    pGM.reset();
    ms.destroy = MsSince(start);
    return ms;
}

template <class Run>
double Best(int rounds, Run run)
{
    double best = 1e300;
    for (int round = 0; round < rounds; ++round)
        best = std::min(best, run(unsigned(round + 1)));
    return best;
}

// The inserts of every key into a fresh map (with the table's growth steps), the lookups of every
// key, and the map's destruction, which the figure against the target leaves out.
struct MapMs
{
    double insert = 0.;
    double lookup = 0.;
    double destroy = 0.;
};

template <class Map, class Key>
MapMs HashMapMs(const std::vector<Key>& keys)
{
    MapMs ms;
    auto pMap = std::make_unique<Map>();
    Map& map = *pMap;
    auto start = Clock::now();
    for (size_t i = 0; i < keys.size(); ++i)
        map[keys[i]] = int(i);
    ms.insert = MsSince(start);
    size_t found = 0;
    int value = 0;
    start = Clock::now();
    for (const Key& key : keys)
        found += map.Lookup(key, value) ? 1 : 0;
    ms.lookup = MsSince(start);
    start = Clock::now();
    pMap.reset();
    ms.destroy = MsSince(start);
    if (found != keys.size())
        std::printf("only %zu of %zu keys found\n", found, keys.size());
    return ms;
}

// The peer: the C++ library's hash map, asked as the benchmark asks a CMap.
template <class Key>
class XPeerMap
{
public:
    int& operator[](const Key& key) { return m_map[key]; }
    BOOL Lookup(const Key& key, int& value) const
    {
        const auto found = m_map.find(key);
        if (found == m_map.end())
            return FALSE;
        value = found->second;
        return TRUE;
    }

private:
    std::unordered_map<Key, int> m_map;
};

template <class Map>
MapMs IntKeysMs(int count)
{
    std::vector<int> keys;
    // an odd multiplier scatters the keys without repeating one
    for (int i = 0; i < count; ++i)
        keys.push_back(int(unsigned(i) * 2654435761u));
    return HashMapMs<Map>(keys);
}

template <class Map, class Key>
MapMs StringKeysMs(int count)
{
    std::vector<Key> keys;
    for (int i = 0; i < count; ++i)
    {
        CString key;
        key.Format(L"user%d@example.test", i);
        keys.push_back(Key(LPCTSTR(key)));
    }
    return HashMapMs<Map>(keys);
}

struct XMapKind
{
    const wchar_t* name;
    const char* what;
    MapMs (*measure)(int count);
    // the target of the inserts and lookups together
    const char* target;
};

const XMapKind kMapKinds[] = {
    {L"int", "int keys, scattered", IntKeysMs<CMap<int, int, int, int>>, "12"},
    {L"string", "string keys", StringKeysMs<CMap<CString, LPCTSTR, int, int>, CString>, "12"},
    {L"int-peer", "peer: std::unordered_map, int keys", IntKeysMs<XPeerMap<int>>, "-"},
    {L"string-peer", "peer: std::unordered_map, std::wstring keys", StringKeysMs<XPeerMap<std::wstring>, std::wstring>,
     "-"},
};

constexpr int kMapRuns = 5;
constexpr const wchar_t* kTimeMapOption = L"--time-map";

// One size of one kind for a parent that started the program for it alone: the untimed run's
// total, then each run's inserts, lookups and destruction, a figure a line.
BOOL TimeOneMap(int argc, wchar_t** argv)
{
    if (argc < 4 || std::wcscmp(argv[1], kTimeMapOption) != 0)
        return FALSE;
    const int count = _wtoi(argv[3]);
    for (const XMapKind& kind : kMapKinds)
        if (std::wcscmp(kind.name, argv[2]) == 0)
        {
            const MapMs first = kind.measure(count);
            std::printf("%.3f\n", first.insert + first.lookup);
            for (int run = 0; run < kMapRuns; ++run)
            {
                const MapMs ms = kind.measure(count);
                std::printf("%.3f\n%.3f\n%.3f\n", ms.insert, ms.lookup, ms.destroy);
            }
        }
    return TRUE;
}

struct MapRuns
{
    BenchRuns first;
    BenchRuns insert;
    BenchRuns lookup;
    BenchRuns destroy;
    BenchRuns total;

    BOOL Complete(int turns) const { return total.ms.size() == size_t(kMapRuns * turns); }
};

// The runs of one size, timed by this program started again for it alone, added to those given.
void TimeMapApart(const XMapKind& kind, int count, MapRuns& runs)
{
    const std::vector<double> numbers =
        NumbersPrintedApart(std::wstring(kTimeMapOption) + L" " + kind.name + L" " + std::to_wstring(count));
    if (numbers.empty())
        return;
    runs.first.ms.push_back(numbers[0]);
    for (size_t i = 1; i + 3 <= numbers.size(); i += 3)
    {
        runs.insert.ms.push_back(numbers[i]);
        runs.lookup.ms.push_back(numbers[i + 1]);
        runs.destroy.ms.push_back(numbers[i + 2]);
        runs.total.ms.push_back(numbers[i] + numbers[i + 1]);
    }
}

// The larger size's figure over the smaller's; 0 when the smaller was too quick to time.
double Ratio(double small, double large)
{
    return small > 0. ? large / small : 0.;
}

void PrintMapRow(const char* what, const BenchRuns& small, const BenchRuns& large, const char* target)
{
    std::printf("  %-34s %9.2f %9.2f %9.2f %9.2f %7.1f %7.1f %7s\n", what, small.Best(), small.Median(), large.Best(),
                large.Median(), Ratio(small.Best(), large.Best()), Ratio(small.Median(), large.Median()), target);
}

void MeasureHashMaps()
{
    constexpr int kSmall = 10000;
    // The sizes in turns, so that a spell of other work on the machine falls on both.
    constexpr int kTurns = 3;
    std::printf("CMap, keys inserted and looked up: best and median of %d runs, each size in %d processes of its "
                "own, in turns\n",
                kMapRuns * kTurns, kTurns);
    std::printf("  %-34s %9s %9s %9s %9s %7s %7s %7s\n", "(ms; ratio: 100,000 / 10,000)", "10,000", "median", "100,000",
                "median", "ratio", "median", "target");
    for (const XMapKind& kind : kMapKinds)
    {
        MapRuns small, large;
        for (int turn = 0; turn < kTurns; ++turn)
        {
            TimeMapApart(kind, kSmall, small);
            TimeMapApart(kind, 10 * kSmall, large);
        }
        if (!small.Complete(kTurns) || !large.Complete(kTurns))
        {
            std::printf("%s: a size timed apart gave no figures\n", kind.what);
            continue;
        }
        std::printf("%s\n", kind.what);
        PrintMapRow("inserted and looked up", small.total, large.total, kind.target);
        PrintMapRow("  inserted", small.insert, large.insert, "-");
        PrintMapRow("  looked up", small.lookup, large.lookup, "-");
        PrintMapRow("destroyed", small.destroy, large.destroy, "-");
        PrintMapRow("first run, on a fresh heap", small.first, large.first, "-");
    }
}

void MeasureRegistry()
{
    constexpr int kSmall = 10000;
    const RegistryMs small = BrushRegistryMs(kSmall);
    const RegistryMs large = BrushRegistryMs(10 * kSmall);
    std::printf("%-44s %10s %10s %10s %10s\n", "GDI+ brushes on the manager's list", "10,000 ms", "100,000 ms", "ratio",
                "target");
    const auto row = [](const char* step, double a, double b)
    { std::printf("%-44s %10.1f %10.1f %10.1f %10s\n", step, a, b, a > 0. ? b / a : 0., "~10x"); };
    row("realised (listed)", small.realise, large.realise);
    row("half released one by one, last first", small.release, large.release);
    row("the rest released with the manager", small.destroy, large.destroy);
}

constexpr int kTreeMapRuns = 5;
constexpr const wchar_t* kTimeTreeMapOption = L"--time-tree-map";
constexpr const wchar_t* kTimeTagCloudOption = L"--time-tag-cloud";

// One figure on one back-end for a parent that started the program for it alone, the option
// followed by the back-end's kind, nArguments - 2 arguments of the figure's own and the number of
// timed runs: the untimed run's figure, then each timed run's, a figure a line; nothing when the
// back-end is missing, and no more once a run fails (a negative figure), so that the parent drops
// the process's runs.
template <class Measure>
BOOL TimeOneOnBackEnd(int argc, wchar_t** argv, const wchar_t* option, int nArguments, const Measure& measure)
{
    if (argc < 2 + nArguments || std::wcscmp(argv[1], option) != 0)
        return FALSE;
    std::unique_ptr<CZUVIGraphicsManager> pGM(CZUVIGraphicsManager::CreateInstance(_wtoi(argv[2])));
    if (pGM == nullptr)
        return TRUE;
    const int runs = _wtoi(argv[1 + nArguments]);
    for (int run = 0; run <= runs; ++run)
    {
        const double ms = measure(*pGM, unsigned(run));
        if (ms < 0.)
            return TRUE;
        std::printf("%.3f\n", ms);
    }
    return TRUE;
}

// A tree map: KIND LEAVES PER-GROUP RUNS, each run with leaves of its own seed.
BOOL TimeOneTreeMap(int argc, wchar_t** argv)
{
    return TimeOneOnBackEnd(argc, argv, kTimeTreeMapOption, 4,
                            [&](CZUVIGraphicsManager& gm, unsigned seed)
                            { return TreeMapMs(gm, _wtoi(argv[3]), _wtoi(argv[4]), seed); });
}

// A tag cloud's inserts: KIND WORDS RUNS.
BOOL TimeOneTagCloudInsert(int argc, wchar_t** argv)
{
    return TimeOneOnBackEnd(argc, argv, kTimeTagCloudOption, 3,
                            [&](CZUVIGraphicsManager& gm, unsigned) { return TagCloudInsertMs(gm, _wtoi(argv[3])); });
}

struct ApartRuns
{
    BenchRuns first;
    BenchRuns timed;
};

// The runs of one figure, timed by this program started again with these arguments for it alone,
// added to those given.
void TimeApart(const std::wstring& arguments, int runs, ApartRuns& into)
{
    const std::vector<double> numbers = NumbersPrintedApart(arguments);
    if (numbers.size() != size_t(runs) + 1)
        return;
    into.first.ms.push_back(numbers[0]);
    into.timed.ms.insert(into.timed.ms.end(), numbers.begin() + 1, numbers.end());
}

void TimeTreeMapApart(int kind, int leaves, int perGroup, int runs, ApartRuns& into)
{
    TimeApart(std::wstring(kTimeTreeMapOption) + L" " + std::to_wstring(kind) + L" " + std::to_wstring(leaves) + L" " +
                  std::to_wstring(perGroup) + L" " + std::to_wstring(runs),
              runs, into);
}

void PrintTreeMapRow(const char* what, const BenchRuns& small, const BenchRuns& large, const char* target)
{
    std::printf("  %-32s %9.1f %9.1f %9.1f %9.1f %7.2f %7.2f %12s\n", what, small.Best(), small.Median(), large.Best(),
                large.Median(), Ratio(small.Best(), large.Best()), Ratio(small.Median(), large.Median()), target);
}

// Each size in processes of its own, in turns, each making its runs after an untimed one: a heap
// that the larger map grew would keep its pages for the smaller, and under Wine the first touch of
// a fresh page costs microseconds, some for every leaf.
void MeasureTreeMaps(int kind, int leaves)
{
    constexpr int kTurns = 3;
    std::printf("tree maps built, laid out and painted: best and median of %d runs, each size in %d processes of "
                "its own, in turns\n",
                kTreeMapRuns * kTurns, kTurns);
    std::printf("  %-32s %9d %9s %9d %9s %7s %7s %12s\n", "(ms; ratio: doubled / single)", leaves, "median", 2 * leaves,
                "median", "ratio", "median", "target");
    for (int perGroup : {100, 2 * leaves})
    {
        ApartRuns single, doubled;
        for (int turn = 0; turn < kTurns; ++turn)
        {
            TimeTreeMapApart(kind, leaves, perGroup, kTreeMapRuns, single);
            TimeTreeMapApart(kind, 2 * leaves, perGroup, kTreeMapRuns, doubled);
        }
        const char* shape = perGroup == 100 ? "groups of 100" : "one group";
        if (single.first.ms.size() != size_t(kTurns) || doubled.first.ms.size() != size_t(kTurns))
        {
            std::printf("tree map, %s: a size timed apart gave no figures\n", shape);
            continue;
        }
        const std::string what = std::string("tree map, ") + shape;
        PrintTreeMapRow(what.c_str(), single.timed, doubled.timed, "2000ms, 2.3x");
        PrintTreeMapRow("  first run, on a fresh heap", single.first, doubled.first, "-");
    }
}

// Each size in processes of its own, in turns, as the tree maps are: the words' pages are fresh for
// each size alike.
void MeasureTagCloudInserts(int kind)
{
    constexpr int kTurns = 3;
    constexpr int kWords = 10000;
    ApartRuns small, large;
    for (int turn = 0; turn < kTurns; ++turn)
    {
        for (auto [words, pInto] : {std::pair{kWords, &small}, std::pair{10 * kWords, &large}})
            TimeApart(std::wstring(kTimeTagCloudOption) + L" " + std::to_wstring(kind) + L" " + std::to_wstring(words) +
                          L" " + std::to_wstring(kTreeMapRuns),
                      kTreeMapRuns, *pInto);
    }
    if (small.timed.ms.empty() || large.timed.ms.empty())
    {
        std::printf("tag cloud inserts: a size timed apart gave no figures (or the words out of order)\n");
        return;
    }
    std::printf("tag cloud, words added in falling value: best and median of %d runs, each size in %d processes of "
                "its own, in turns\n",
                kTreeMapRuns * kTurns, kTurns);
    std::printf("%-44s %10.2f %10.2f %10s\n", "  10,000 words (best, median)", small.timed.Best(), small.timed.Median(),
                "-");
    std::printf("%-44s %10.2f %10.2f %10s\n", "  100,000 words (best, median)", large.timed.Best(),
                large.timed.Median(), "-");
    std::printf("%-44s %10.1f %10.1f %10s\n", "  growth for ten times the words",
                Ratio(small.timed.Best(), large.timed.Best()), Ratio(small.timed.Median(), large.timed.Median()),
                "at most 15");
}

void Measure(int kind, int rounds, int leaves, bool treeMapOnly)
{
    std::unique_ptr<CZUVIGraphicsManager> pGM(CZUVIGraphicsManager::CreateInstance(kind));
    if (pGM == nullptr)
    {
        std::printf("no graphics manager of kind %d\n", kind);
        return;
    }
    CZUVIGraphicsManager& gm = *pGM;
    std::printf("graphics manager kind %d, %ld x %ld picture\n", gm.GetType(), kPicture.cx, kPicture.cy);
    MeasureTreeMaps(kind, leaves);
    if (treeMapOnly)
        return;
    std::printf("other figures: best of %d rounds\n", rounds);
    std::printf("%-44s %10.1f %10s\n", "tag cloud, 10,000 words by value",
                Best(rounds, [&](unsigned seed) { return TagCloudMs(gm, 10000, seed); }), "1000 ms");
    MeasureTagCloudInserts(kind);
    std::printf("%-44s %10.1f %10s\n", "tiles, 1,000 in 10 groups (layout and paint)",
                Best(rounds, [&](unsigned seed) { return TilesMs(gm, 1000, seed); }), "100 ms");
    std::printf("%-44s %10.1f %10s\n", "tiles, 1,000: End, scrolled and painted",
                Best(rounds, [&](unsigned seed) { return TilesToLastMs(kind, 1000, seed); }), "200 ms");
}
}  // namespace

int wmain(int argc, wchar_t** argv)
{
    // Each figure shows as soon as it is measured.
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    if (TimeOneMap(argc, argv) || TimeOneTreeMap(argc, argv) || TimeOneTagCloudInsert(argc, argv))
        return 0;
    if (argc > 1 && std::wcscmp(argv[1], L"--maps") == 0)
    {
        MeasureHashMaps();
        return 0;
    }
    int rounds = 3;
    int leaves = 100000;
    std::vector<int> kinds{CZUVIGraphicsManager::kGdiPlus, CZUVIGraphicsManager::kGDI, CZUVIGraphicsManager::kD2D};
    bool treeMapOnly = false;
    for (int i = 1; i < argc; ++i)
    {
        if (std::wcscmp(argv[i], L"--tree-map") == 0)
            treeMapOnly = true;
        else if (i + 1 == argc)
            break;
        else if (std::wcscmp(argv[i], L"--rounds") == 0)
            rounds = std::max(1, _wtoi(argv[++i]));
        else if (std::wcscmp(argv[i], L"--leaves") == 0)
            leaves = std::max(100, _wtoi(argv[++i]));
        else if (std::wcscmp(argv[i], L"--kind") == 0)
            kinds = {_wtoi(argv[++i])};
    }
    if (!treeMapOnly)
    {
        MeasureRegistry();
        MeasureHashMaps();
    }
    for (int kind : kinds)
        Measure(kind, rounds, leaves, treeMapOnly);
    return 0;
}
