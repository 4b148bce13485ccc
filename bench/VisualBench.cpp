// Reads and writes visual descriptions of 1,000, 10,000 and 100,000 diagram shapes, each with a
// name, a rectangle, a fill, and a text in its font, and prints the times beside the targets:
// 10,000 elements each way under 1 s, 100,000 under 12 times that.
// Then twenty dials on a container that caches its static layer: a full paint (every static layer
// drawn into the cache again) beside the repaint after one dial's value changed, which draws the
// cached picture and the dynamic layers only; the repaint may cost at most a fifth of the full one.
//
// With --hostile it times instead every description the tests build to be hostile (they check that
// each is refused or cut), loaded and then painted through each back-end, beside the second each
// may take, and an image element of a picture file that exists asked at a size past the limit.
//
// VisualBench [--elements N]... [--rounds N]   (default: 1000 10000 100000, 20 rounds)
// VisualBench --hostile
//
// With --tiles it times a tile view built from a description that lists 1,000 and 10,000 tiles in
// reverse order of importance, the growth beside its target of ten (twelve allowing for caches).
// Each size is timed in processes of its own (the program starts itself with --time-tiles N),
// three for each size in turns, each making five rounds after an untimed one, the best of them
// counting and the median printed beside it: one process's figures of a size hardly vary, while
// those of two processes differ by up to half with where the memory the system gives each lies,
// so that one process a size made the growth a matter of luck.
//
// The same for tiles made and added one by one with AddTile, each less important than those before.
//
// VisualBench --tiles
#include "bench/BenchApart.h"
#include "bench/BenchFigures.h"
#include "bench/BenchContainerPaint.h"
#include "tests/uilib/visual/HostileVisualDocuments.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/graphics/managers/ZUVIGraphicsManager.h"
#include "uilib/graphics/resources/ZUVITextFormat.h"
#include "uilib/visual/model/ZUVIVisualInfo.h"
#include "uilib/visual/tiles/ZUVIWinUITiles.h"
#include "uilib/visual/constructor/ZUVIVisualConstructor.h"
#include "uilib/visual/model/ZUVIVisualInfoDiagram.h"
#include "uilib/visual/model/ZUVIVisualInfoTiles.h"
#include "uilib/visual/objects/ZUVIVisualContainer.h"

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cwchar>
#include <functional>
#include <memory>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

namespace
{
void Fill(CZUVIVisualInfo& info, int count)
{
    for (int i = 0; i < count; ++i)
    {
        auto* pElement = new CZUVIVisualInfoDiagram::XElementDiagramShape();
        pElement->m_ID.m_Name.Format(L"Field %d", i);
        pElement->m_ID.m_Value = UINT(i + 1);
        pElement->m_idItem.m_nValue = i + 1;
        pElement->m_Rect = CRect(i % 100 * 10, i / 100 * 20, i % 100 * 10 + 90, i / 100 * 20 + 18);
        pElement->m_brFill = CZUVIBrush(CZUVIColor(RGB(i % 256, 20, 30)));
        auto pText = std::make_unique<CZUVIVisualInfoDiagram::XDiagramTextData>();
        pText->m_TextFormat = CZUVITextFormat(L"Segoe UI", 12.f);
        pText->m_strText.Format(L"value <%d> & more", i);
        pElement->m_arDataObjects.push_back(std::move(pText));
        info.m_Container.m_arElements.Add(pElement);
    }
}

// A dial: a face with sixty ticks and twelve labels on the static layer, a needle on the dynamic
// one. A new value changes only the needle, so it does not make the dial dirty.
class CDialObject : public CZUVIBaseVisualObject
{
public:
    void SetValue(double value) { m_dblValue = value; }

    void OnDraw(CZUVIGraphicsManager* pGM, const CZUVIRect&, DWORD drawFlags) override
    {
        const CZUVIPoint centre((m_rect.left + m_rect.right) / 2., (m_rect.top + m_rect.bottom) / 2.);
        const double radius = std::min(m_rect.Width(), m_rect.Height()) / 2. - 4.;
        if (drawFlags & VISUAL_DRAW_STATIC)
            DrawFace(pGM, centre, radius);
        if (drawFlags & VISUAL_DRAW_DYNAMIC)
        {
            const double angle = (225. - m_dblValue * 2.7) * std::numbers::pi / 180.;
            pGM->DrawLine(centre, At(centre, radius * .8, angle), m_brNeedle, 3.);
        }
    }

private:
    static CZUVIPoint At(const CZUVIPoint& centre, double distance, double angle)
    {
        return CZUVIPoint(centre.x + distance * std::cos(angle), centre.y - distance * std::sin(angle));
    }

    void DrawFace(CZUVIGraphicsManager* pGM, const CZUVIPoint& centre, double radius)
    {
        pGM->FillEllipse(CZUVIEllipse(centre, radius, radius), m_brFace);
        pGM->DrawEllipse(CZUVIEllipse(centre, radius, radius), m_brTick, 2.);
        for (int i = 0; i <= 60; ++i)
        {
            const double angle = (225. - i * 4.5) * std::numbers::pi / 180.;
            const double inner = radius * (i % 5 == 0 ? .82 : .9);
            pGM->DrawLine(At(centre, inner, angle), At(centre, radius * .97, angle), m_brTick, i % 5 == 0 ? 2. : 1.);
            if (i % 5 != 0)
                continue;
            const CZUVIPoint label = At(centre, radius * .68, angle);
            CString text;
            text.Format(L"%d", i * 100 / 60);
            pGM->DrawText(text, CZUVIRect(label.x - 14., label.y - 8., label.x + 14., label.y + 8.), m_format,
                          m_brTick);
        }
    }

    double m_dblValue = 0.;
    CZUVIBrush m_brFace{CZUVIColor(RGB(240, 240, 235)), 1.};
    CZUVIBrush m_brTick{CZUVIColor(RGB(40, 40, 40)), 1.};
    CZUVIBrush m_brNeedle{CZUVIColor(RGB(200, 0, 0)), 1.};
    CZUVITextFormat m_format{L"Segoe UI", 11.f};
};

constexpr int kDials = 20;
constexpr int kDialColumns = 5;
constexpr double kDialSide = 200.;

void MeasureRepaint(int kind, int rounds)
{
    std::unique_ptr<CZUVIGraphicsManager> pGM(CZUVIGraphicsManager::CreateInstance(kind));
    if (pGM == nullptr)
    {
        std::printf("no graphics manager of kind %d\n", kind);
        return;
    }
    const CSize size(int(kDialColumns * kDialSide), int(kDials / kDialColumns * kDialSide));
    const CZUVIRect whole(0., 0., size.cx, size.cy);
    BenchCanvas canvas(size);
    {
        CZUVIVisualContainer container;
        container.SetRect(whole, FALSE);
        container.SetCacheImage(TRUE);
        container.SetFillBrush(CZUVIBrush(CZUVIColor(RGB(255, 255, 255)), 1.));
        std::vector<CDialObject*> dials;
        for (int i = 0; i < kDials; ++i)
        {
            auto* pDial = new CDialObject;
            const double left = (i % kDialColumns) * kDialSide;
            const double top = (i / kDialColumns) * kDialSide;
            pDial->SetRect(CZUVIRect(left, top, left + kDialSide, top + kDialSide));
            container.Add(pDial);
            dials.push_back(pDial);
        }
        PaintContainer(canvas, *pGM, container, whole);

        double fullMs = 0.;
        double oneMs = 0.;
        double allMs = 0.;
        for (int round = 0; round < rounds; ++round)
        {
            container.SetDirtyAll(TRUE);
            fullMs += PaintContainer(canvas, *pGM, container, whole);
            CDialObject& changed = *dials[size_t(round % kDials)];
            changed.SetValue(double(round * 7 % 100));
            oneMs += PaintContainer(canvas, *pGM, container, changed.GetRect());
            for (CDialObject* pDial : dials)
                pDial->SetValue(double((round * 11 + 3) % 100));
            allMs += PaintContainer(canvas, *pGM, container, whole);
        }
        fullMs /= rounds;
        oneMs /= rounds;
        allMs /= rounds;
        std::printf("\n%d dials of %.0f px on a cached static layer, graphics manager kind %d, %d rounds\n", kDials,
                    kDialSide, pGM->GetType(), rounds);
        std::printf("%-44s %10s %14s %14s\n", "paint", "ms", "share of full", "target share");
        std::printf("%-44s %10.2f %14s %14s\n", "full (static layers drawn into the cache)", fullMs, "1.00", "-");
        std::printf("%-44s %10.2f %14.3f %14.2f\n", "one dial's value changed (its rectangle)", oneMs,
                    fullMs > 0. ? oneMs / fullMs : 0., .2);
        std::printf("%-44s %10.2f %14.3f %14.2f\n", "every dial's value changed (whole window)", allMs,
                    fullMs > 0. ? allMs / fullMs : 0., .2);
    }
}
// Seconds on the clock to load the description into a container and paint it once.
double LoadAndPaint(CZUVIGraphicsManager& gm, const HostileVisualDocument& document, CString& outcome)
{
    const CSize size(800, 600);
    const CZUVIRect whole(0., 0., size.cx, size.cy);
    BenchCanvas canvas(size);
    const auto start = std::chrono::steady_clock::now();
    CZUVIVisualContainer container;
    container.SetRect(whole, FALSE);
    const BOOL bLoaded = container.LoadFromBuffer(document.text);
    PaintContainer(canvas, gm, container, whole);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const CStringArray& messages = container.GetLoadMessages();
    bool bTold = false;
    for (INT_PTR i = 0; i < messages.GetSize(); ++i)
        bTold = bTold || messages[i] == document.message;
    outcome.Format(L"%ls, %d objects, %d messages%ls", bLoaded ? L"loaded" : L"refused", container.GetCount(),
                   int(messages.GetSize()), bTold ? L"" : L", its own missing!");
    return seconds;
}

// A 16 x 16 picture file in the temporary folder, for an image element of an ordinary source.
CString WritePicture()
{
    wchar_t folder[MAX_PATH] = {};
    ::GetTempPathW(MAX_PATH, folder);
    const CString path = CString(folder) + L"visual-bench-picture.bmp";
    constexpr int kSide = 16;
    BITMAPINFOHEADER info{sizeof(BITMAPINFOHEADER), kSide, kSide, 1, 24, BI_RGB};
    std::vector<BYTE> pixels(kSide * kSide * 3);
    for (size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = BYTE(i * 7);
    const BITMAPFILEHEADER header{0x4D42, DWORD(sizeof(BITMAPFILEHEADER) + sizeof(info) + pixels.size()), 0, 0,
                                  DWORD(sizeof(BITMAPFILEHEADER) + sizeof(info))};
    if (FILE* file = _wfopen(path, L"wb"); file != nullptr)
    {
        std::fwrite(&header, sizeof(header), 1, file);
        std::fwrite(&info, sizeof(info), 1, file);
        std::fwrite(pixels.data(), pixels.size(), 1, file);
        std::fclose(file);
    }
    return path;
}

void BenchHostile()
{
    constexpr int kKinds[] = {CZUVIGraphicsManager::kGDI, CZUVIGraphicsManager::kGdiPlus, CZUVIGraphicsManager::kD2D};
    std::printf("VisualBench hostile descriptions: loaded and painted, seconds on the clock (target under 1 s "
                "each)\n");
    std::printf("%-54s %9s %9s %9s   %s\n", "description", "GDI", "GDI+", "Direct2D", "outcome");
    std::vector<std::unique_ptr<CZUVIGraphicsManager>> managers;
    for (const int kind : kKinds)
        managers.emplace_back(CZUVIGraphicsManager::CreateInstance(kind, FALSE));
    // Beside the hostile ones, a picture that exists asked at a size past the limit.
    const CString picture = WritePicture();
    std::vector<HostileVisualDocument> documents = HostileVisualDocuments();
    documents.push_back({"image of a 16 px file at 30,000 x 30,000 px",
                         VisualDescription(L"<ELEMENTS>" +
                                           VisualElements(L"Image", 1,
                                                          L"<RECT>0, 0, 800, 600</RECT><IMAGE><PATH>" + picture +
                                                              L"</PATH><SIZE_DEST>30000, 30000</SIZE_DEST></IMAGE>") +
                                           L"</ELEMENTS>"),
                         true, 1, CZUVIVisualConstructor::kImageSizeCut});
    for (const HostileVisualDocument& document : documents)
    {
        std::printf("%-54s", document.name);
        CString outcome;
        for (const auto& pGM : managers)
        {
            if (pGM == nullptr || !pGM->IsValid())
            {
                std::printf(" %9s", "-");
                continue;
            }
            const double seconds = LoadAndPaint(*pGM, document, outcome);
            std::printf(" %8.3f%s", seconds, seconds < 1. ? " " : "!");
        }
        std::printf("   %ls\n", LPCTSTR(outcome));
    }
    ::DeleteFileW(picture);
}
// Every tile less important than the one listed before it, so each goes before all placed so far.
// Each round's view is kept until the last round is done, so that every round of either size
// builds on pages fresh from the system: under Wine the heap gives back the pages of large freed
// blocks, and a view of 10,000 tiles (about 10 MB) would start on fresh pages while one of 1,000
// reused those of the view before, and a fresh page's first touch costs a few microseconds. The
// first round is not timed; its view is kept too.
BenchRuns ReverseTiles(int count, int rounds)
{
    CZUVIVisualInfoTiles::XElementWinUITiles element;
    for (int i = 0; i < count; ++i)
    {
        auto pTile = std::make_unique<CZUVIVisualInfoTiles::XWinUITile>();
        pTile->m_strName.Format(L"Tile %d", i);
        pTile->m_nImportance = count - i;
        element.m_arTiles.push_back(std::move(pTile));
    }
    BenchRuns runs;
    std::vector<std::unique_ptr<CZUVIWinUITiles>> built;
    for (int round = 0; round <= rounds; ++round)
    {
        CZUVIWinUITiles& tiles = *built.emplace_back(std::make_unique<CZUVIWinUITiles>());
        CZUVIVisualInfo info;
        const double ms = MillisecondsOf([&] { CZUVIVisualConstructor(info).ApplyElement(tiles, element); });
        if (round > 0)
            runs.ms.push_back(ms);
        if (tiles.GetDisplayOrder().size() != size_t(count) || tiles.GetDisplayOrder().front()->GetImportance() != 1)
            std::printf("tiles out of order\n");
    }
    return runs;
}

// The same order reached by AddTile, each tile made and added less important than those added
// before it, and the order read once all are added, as a caller that makes its own tiles does. The
// views are kept as ReverseTiles keeps them.
BenchRuns FallingTilesAdded(int count, int rounds)
{
    std::vector<CString> names(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        names[size_t(i)].Format(L"Tile %d", i);
    BenchRuns runs;
    std::vector<std::unique_ptr<CZUVIWinUITiles>> built;
    for (int round = 0; round <= rounds; ++round)
    {
        CZUVIWinUITiles& tiles = *built.emplace_back(std::make_unique<CZUVIWinUITiles>());
        size_t shown = 0;
        const double ms = MillisecondsOf(
            [&]
            {
                for (int i = 0; i < count; ++i)
                {
                    auto* pTile = new CZUVIWinUITile(names[size_t(i)], CZUVIWinUITile::Square);
                    pTile->SetImportance(count - i);
                    tiles.AddTile(pTile);
                }
                shown = tiles.GetDisplayOrder().size();
            });
        if (round > 0)
            runs.ms.push_back(ms);
        if (shown != size_t(count) || tiles.GetDisplayOrder().front()->GetImportance() != 1)
            std::printf("tiles out of order\n");
    }
    return runs;
}

constexpr const wchar_t* kTimeTilesOption = L"--time-tiles";
constexpr const wchar_t* kTimeAddedTilesOption = L"--time-added-tiles";
// as many rounds for either size: the best of fewer would favour the other
constexpr int kTileRounds = 5;

// One size of one figure for a parent that started the program for it alone: each timed round's
// figure a line.
BOOL TimeOneTiles(int argc, wchar_t** argv)
{
    if (argc < 3)
        return FALSE;
    BenchRuns runs;
    if (std::wcscmp(argv[1], kTimeTilesOption) == 0)
        runs = ReverseTiles(_wtoi(argv[2]), kTileRounds);
    else if (std::wcscmp(argv[1], kTimeAddedTilesOption) == 0)
        runs = FallingTilesAdded(_wtoi(argv[2]), kTileRounds);
    else
        return FALSE;
    for (const double ms : runs.ms)
        std::printf("%.3f\n", ms);
    return TRUE;
}

void TimeTilesApart(const wchar_t* option, int count, BenchRuns& runs)
{
    const std::vector<double> numbers = NumbersPrintedApart(std::wstring(option) + L" " + std::to_wstring(count));
    if (numbers.size() == size_t(kTileRounds))
        runs.ms.insert(runs.ms.end(), numbers.begin(), numbers.end());
}

// A figure's runs at 1,000 and 10,000 tiles.
struct TileSizes
{
    BenchRuns small;
    BenchRuns large;
};

void PrintTileSizes(const TileSizes& sizes, const char* small, const char* large)
{
    std::printf("%-48s %9.2f ms %9.2f ms\n", small, sizes.small.Best(), sizes.small.Median());
    std::printf("%-48s %9.2f ms %9.2f ms\n", large, sizes.large.Best(), sizes.large.Median());
    std::printf("%-48s %9.2f x  %6.0f x %9.2f x\n", "  growth for ten times the tiles",
                sizes.large.Best() / sizes.small.Best(), 12., sizes.large.Median() / sizes.small.Median());
}

void BenchTiles()
{
    // The sizes and figures in turns, so that a spell of other work on the machine falls on all.
    constexpr int kTurns = 3;
    TileSizes built;
    TileSizes added;
    for (int turn = 0; turn < kTurns; ++turn)
    {
        for (const auto& [option, pSizes] :
             {std::pair(kTimeTilesOption, &built), std::pair(kTimeAddedTilesOption, &added)})
        {
            TimeTilesApart(option, 1000, pSizes->small);
            TimeTilesApart(option, 10000, pSizes->large);
        }
    }
    for (const TileSizes* pSizes : {&built, &added})
    {
        if (pSizes->small.ms.size() != size_t(kTileRounds * kTurns) ||
            pSizes->large.ms.size() != size_t(kTileRounds * kTurns))
        {
            std::printf("a size timed apart gave no figures\n");
            return;
        }
    }
    std::printf("best of %d rounds, each size in %d processes of its own, in turns (median beside)\n",
                kTileRounds * kTurns, kTurns);
    PrintTileSizes(built, "1,000 tiles in reverse order built", "10,000 tiles in reverse order built");
    PrintTileSizes(added, "1,000 tiles made and added in falling order",
                   "10,000 tiles made and added in falling order");
}
}  // namespace

int wmain(int argc, wchar_t** argv)
{
    if (argc > 1 && std::wcscmp(argv[1], L"--hostile") == 0)
    {
        BenchHostile();
        return 0;
    }
    if (TimeOneTiles(argc, argv))
        return 0;
    if (argc > 1 && std::wcscmp(argv[1], L"--tiles") == 0)
    {
        BenchTiles();
        return 0;
    }
    std::vector<int> counts;
    int rounds = 20;
    for (int i = 1; i + 1 < argc; i += 2)
    {
        if (std::wcscmp(argv[i], L"--elements") == 0)
            counts.push_back(_wtoi(argv[i + 1]));
        else if (std::wcscmp(argv[i], L"--rounds") == 0)
            rounds = std::max(1, _wtoi(argv[i + 1]));
    }
    if (counts.empty())
        counts = {1000, 10000, 100000};
    std::printf("%10s %12s %12s %14s\n", "elements", "save ms", "load ms", "target ms");
    for (int count : counts)
    {
        CZUVIVisualInfo source;
        Fill(source, count);
        CString text;
        const double saveMs = MillisecondsOf([&] { source.ToTag(text); });
        CZUVIVisualInfo loaded;
        const double loadMs = MillisecondsOf([&] { loaded.FromTag(text); });
        if (loaded.m_Container.m_arElements.GetSize() != count)
            std::printf("read %d of %d elements\n", int(loaded.m_Container.m_arElements.GetSize()), count);
        const double target = count <= 10000 ? 1000. : 12000.;
        std::printf("%10d %12.1f %12.1f %14.0f\n", count, saveMs, loadMs, target);
    }
    for (int kind : {CZUVIGraphicsManager::kDefault, CZUVIGraphicsManager::kGDI})
        MeasureRepaint(kind, rounds);
    return 0;
}
