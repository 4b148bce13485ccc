// Draws SVG files at 16, 32 and 256 px through each graphics back-end that the factory gives
// without falling back, and prints milliseconds per icon, per empty document of an icon's size (what a
// render costs before it draws anything) and per megapixel. The documents are read once; only
// drawing them into transparent bitmaps is timed. Run it through scripts/bench-svg.sh,
// which prints rsvg-convert's figures for the same files beside these.
//
// With --hostile it times instead, through each back-end, reading and drawing every document the
// tests build to be hostile (they check that each is refused or cut short), beside the second each
// may take, the largest render each back-end allows, and large drawings of translucent groups;
// then what a marker and a pixel of a radial gradient cost each back-end, beside the draw weights
// the renderer charges for them.
//
// With --each it also prints every file's milliseconds at each size, after its back-end's rows.
//
// With --dump DIR it writes instead every file's transparent render at each size through each
// back-end into DIR, as raw premultiplied bytes (KIND-SIZE-FILE.bgra), for comparing two builds.
//
// With --compare it prints instead, for every file at 16 and 32 px, how the image's own rasteriser
// draws it beside GDI+ alone: the mean and the largest difference of a channel and how many pixels
// differ by more than 16 in some channel.
//
// SvgBench [--iterations N] [--kind K] [--size S] [--each] FILE...
//   (every back-end, or kind K: 1 GDI, 2 Direct2D, 3 GDI+; at 16, 32 and 256 px, or S px alone)
// SvgBench --hostile
// SvgBench --compare FILE...
// SvgBench --dump DIR [--kind K] [--size S] FILE...
#include "tests/uilib/graphics/BackendScenes.h"
#include "tests/uilib/graphics/HostileSvgDocuments.h"
#include "uilib/graphics/managers/ZUVIGraphicsManagerGDI.h"
#include "uilib/graphics/svg/ZUVISVGDocumentReader.h"
#include "uilib/graphics/svg/ZUVISVGImage.h"
#include "uilib/graphics/svg/ZUVISVGImageList.h"

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{

struct Options
{
    bool bHostile = false;
    bool bEach = false;
    bool bCompare = false;
    const wchar_t* pDumpFolder = nullptr;
    int iterations = 30;
    int kind = -1;
    std::vector<int> sizes{16, 32, 256};
    std::vector<const wchar_t*> files;
};

Options ParseOptions(int argc, wchar_t** argv)
{
    Options options;
    for (int i = 1; i < argc; ++i)
    {
        if (std::wcscmp(argv[i], L"--hostile") == 0)
            options.bHostile = true;
        else if (std::wcscmp(argv[i], L"--each") == 0)
            options.bEach = true;
        else if (std::wcscmp(argv[i], L"--compare") == 0)
            options.bCompare = true;
        else if (std::wcscmp(argv[i], L"--dump") == 0 && i + 1 < argc)
            options.pDumpFolder = argv[++i];
        else if (std::wcscmp(argv[i], L"--iterations") == 0 && i + 1 < argc)
            options.iterations = std::max(1, _wtoi(argv[++i]));
        else if (std::wcscmp(argv[i], L"--kind") == 0 && i + 1 < argc)
            options.kind = _wtoi(argv[++i]);
        else if (std::wcscmp(argv[i], L"--size") == 0 && i + 1 < argc)
            options.sizes = {std::max(1, _wtoi(argv[++i]))};
        else
            options.files.push_back(argv[i]);
    }
    return options;
}

std::vector<std::unique_ptr<CZUVISVGImage>> LoadImages(const std::vector<const wchar_t*>& files)
{
    std::vector<std::unique_ptr<CZUVISVGImage>> images;
    for (const wchar_t* file : files)
    {
        auto image = std::make_unique<CZUVISVGImage>();
        if (image->LoadFromFile(file))
            images.push_back(std::move(image));
        else
            std::printf("cannot read %ls\n", file);
    }
    return images;
}

// Milliseconds per picture; the failed renders are counted.
double TimeRenders(std::vector<std::unique_ptr<CZUVISVGImage>>& images, int side, int iterations, int& failures)
{
    const SIZE size{side, side};
    const auto renderAll = [&]
    {
        for (auto& image : images)
        {
            const HBITMAP bitmap = image->ExportToBitmap(size);
            if (bitmap == nullptr)
                ++failures;
            ::DeleteObject(bitmap);
        }
    };
    renderAll();
    failures = 0;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < iterations; ++i)
        renderAll();
    const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
    return elapsed.count() / (double(iterations) * double(images.size()));
}

// A document of an icon's size with nothing in it: what a render costs before any drawing.
std::unique_ptr<CZUVISVGImage> EmptyIcon()
{
    static const char kText[] = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"32\" height=\"32\"/>";
    auto image = std::make_unique<CZUVISVGImage>();
    image->LoadFromString(reinterpret_cast<const BYTE*>(kText), UINT(sizeof kText - 1));
    return image;
}

// A file's name without its folders.
const wchar_t* FileName(const wchar_t* path)
{
    const wchar_t* name = path;
    for (const wchar_t* p = path; *p != 0; ++p)
        if (*p == L'/' || *p == L'\\')
            name = p + 1;
    return name;
}

// Milliseconds of every file on its own, at each size.
void BenchEachFile(std::vector<std::unique_ptr<CZUVISVGImage>>& images, const Options& options)
{
    for (size_t i = 0; i < images.size(); i++)
    {
        std::vector<std::unique_ptr<CZUVISVGImage>> one;
        one.push_back(std::move(images[i]));
        std::printf("  %-36ls", FileName(options.files[i]));
        for (const int side : options.sizes)
        {
            int failures = 0;
            std::printf(" %10.4f", TimeRenders(one, side, options.iterations, failures));
        }
        std::printf("\n");
        images[i] = std::move(one.front());
    }
}

// The documents are read anew for every back-end, each drawing through the manager of its own.
void BenchKind(int kind, const Options& options)
{
    std::unique_ptr<CZUVIGraphicsManager> manager(CZUVIGraphicsManager::CreateInstance(kind, FALSE));
    if (manager == nullptr || !manager->IsValid())
    {
        std::printf("%-22ls not given by the factory\n", BackendName(kind));
        return;
    }
    auto images = LoadImages(options.files);
    std::vector<std::unique_ptr<CZUVISVGImage>> empty;
    empty.push_back(EmptyIcon());
    for (auto& image : images)
        image->SetGraphicsManager(manager.get());
    empty.front()->SetGraphicsManager(manager.get());
    wchar_t label[64];
    std::swprintf(label, 64, manager->GetType() == kind ? L"%ls" : L"%ls (asked %ls)", BackendName(manager->GetType()),
                  BackendName(kind));
    for (const int side : options.sizes)
    {
        int failures = 0;
        const double perIcon = TimeRenders(images, side, options.iterations, failures);
        int emptyFailures = 0;
        const double floor = TimeRenders(empty, side, options.iterations, emptyFailures);
        std::printf("%-22ls %6d %10.4f %10.4f %14.1f%s\n", label, side, perIcon, floor,
                    perIcon * 1e6 / (double(side) * side), failures != 0 ? "   (some renders failed)" : "");
    }
    if (options.bEach && images.size() == options.files.size())
        BenchEachFile(images, options);
}
double Seconds(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The processor time of all the process's threads (Direct2D draws on threads of its own): on a
// machine shared with other work it shows what a quiet machine's clock would.
double ProcessSeconds()
{
    FILETIME created{}, exited{}, kernel{}, user{};
    ::GetProcessTimes(::GetCurrentProcess(), &created, &exited, &kernel, &user);
    const auto toTicks = [](const FILETIME& time)
    { return (ULONGLONG(time.dwHighDateTime) << 32) | time.dwLowDateTime; };
    return double(toTicks(kernel) + toTicks(user)) / 1e7;
}

struct HostileTime
{
    double clock;
    double processor;
};

// Reads the document and draws it at its own size (read only, when it has none) through one
// back-end; the seconds that took on the clock and of the process's processor time.
HostileTime TimeHostile(CZUVIGraphicsManager& manager, const std::string& text)
{
    const auto start = std::chrono::steady_clock::now();
    const double processorStart = ProcessSeconds();
    {
        CZUVISVGImage image;
        image.SetGraphicsManager(&manager);
        if (image.LoadFromString(reinterpret_cast<const BYTE*>(text.data()), UINT(text.size())))
            ::DeleteObject(image.ExportToBitmap(1.));
    }
    return {Seconds(start), ProcessSeconds() - processorStart};
}

// The same for an image sheet: its images read and exported side by side.
HostileTime TimeHostileSheet(CZUVIGraphicsManager& manager, const std::string& text)
{
    const auto start = std::chrono::steady_clock::now();
    const double processorStart = ProcessSeconds();
    {
        CZUVISVGImageList list;
        if (list.LoadFromString(reinterpret_cast<const BYTE*>(text.data()), UINT(text.size())))
        {
            for (INT_PTR i = 0; i < list.GetSize(); i++)
                list[i]->SetGraphicsManager(&manager);
            ::DeleteObject(list.ExportToBitmap(1.));
        }
    }
    return {Seconds(start), ProcessSeconds() - processorStart};
}

// One row of the hostile table: its document for the back-end of a kind, and how it is timed.
struct HostileRow
{
    std::string name;
    std::function<std::string(int kind)> text;
    HostileTime (*time)(CZUVIGraphicsManager& manager, const std::string& text) = TimeHostile;
};

std::vector<HostileRow> HostileRows()
{
    std::vector<HostileSvgDocument> documents = HostileRenderDocuments();
    const std::vector<HostileSvgDocument>& read = HostileReadDocuments();
    documents.insert(documents.end(), read.begin(), read.end());
    std::vector<HostileRow> rows;
    documents.push_back({"14,000 empty elements", EmptyElementsDocument(), true, L""});
    documents.push_back({"14,000 painted squares", PaintedSquaresDocument(), true, L""});
    documents.push_back({"1,000 small circles", SmallCirclesDocument(1000), true, L""});
    documents.push_back({"8,000 small circles", SmallCirclesDocument(8000), true, L""});
    // Not hostile: the most character data a document may give the parser, in one text, and the
    // most tag bytes, in one attribute value.
    const std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"20\" height=\"20\">";
    const size_t nText = CZUVISVGDocumentReader::kMaxCharacterData - 256;
    const size_t nValue = CZUVISVGDocumentReader::kMaxTagBytes - 256;
    documents.push_back({"text at the character-data limit",
                         svg + "<text y='16'>" + std::string(nText, 'x') + "</text></svg>", true, L""});
    documents.push_back({"attribute value at the tag-byte limit",
                         svg + "<rect width='4' height='4' data-x='" + std::string(nValue, 'x') + "'/></svg>", true,
                         L""});
    documents.push_back({"class at the tag-byte limit",
                         svg + "<rect width='4' height='4' class='" + std::string(nValue, 'x') + "'/></svg>", true,
                         L""});
    for (HostileSvgDocument& document : documents)
        rows.push_back({document.name, [text = std::move(document.text)](int) { return text; }});
    rows.push_back(
        {"image sheet of 2,048 heavy images", [](int) { return HeavyImageSheetDocument(); }, TimeHostileSheet});
    rows.push_back({"image sheet of 2,048 full-view marker images",
                    [](int) { return FullViewMarkersImageSheetDocument(); }, TimeHostileSheet});
    // Not hostile: the floor under the surface-sized documents, and the largest render each
    // back-end allows, with one square.
    rows.push_back({"2048 px, one square (floor)", [](int) { return OneSquareDocument(2048); }});
    rows.push_back(
        {"largest allowed, one square", [](int kind) { return OneSquareDocument(LargestAllowedSide(kind)); }});
    rows.push_back({"4096 px, one square", [](int) { return OneSquareDocument(4096); }});
    // Not hostile: translucent groups and arrowheads of large drawings, each a layer.
    rows.push_back(
        {"1024 px, four translucent groups", [](int) { return TranslucentGroupsDocument(1024, 4, 0, false); }});
    rows.push_back(
        {"1024 px, three groups with text", [](int) { return TranslucentGroupsDocument(1024, 3, 0, true); }});
    rows.push_back(
        {"2048 px, four translucent groups", [](int) { return TranslucentGroupsDocument(2048, 4, 0, false); }});
    rows.push_back(
        {"2048 px, three groups and 20 arrowheads", [](int) { return TranslucentGroupsDocument(2048, 3, 20, false); }});
    return rows;
}

void BenchHostile()
{
    constexpr int kKinds[] = {CZUVIGraphicsManager::kGDI, CZUVIGraphicsManager::kGdiPlus, CZUVIGraphicsManager::kD2D};
    std::printf("\nSvgBench hostile documents: read and drawn, seconds on the clock (target under 1 s each)"
                " / of processor time\n");
    std::printf("%-40s %16s %16s %16s\n", "document", "GDI", "GDI+", "Direct2D");
    std::printf("%-40s", "(largest allowed side, px)");
    for (const int kind : kKinds)
        std::printf(" %16d", LargestAllowedSide(kind));
    std::printf("\n");
    std::vector<std::unique_ptr<CZUVIGraphicsManager>> managers;
    for (const int kind : kKinds)
        managers.emplace_back(CZUVIGraphicsManager::CreateInstance(kind, FALSE));
    for (const HostileRow& row : HostileRows())
    {
        std::printf("%-40s", row.name.c_str());
        for (size_t i = 0; i < managers.size(); i++)
        {
            if (managers[i] == nullptr || !managers[i]->IsValid())
                std::printf(" %16s", "-");
            else
            {
                const HostileTime time = row.time(*managers[i], row.text(kKinds[i]));
                std::printf(" %7.3f%s/ %6.3f", time.clock, time.clock < 1. ? " " : "!", time.processor);
            }
        }
        std::printf("\n");
    }
}
// A document drawn with and without a costly feature: the feature's cost is the difference, over
// its count of units.
struct CostRow
{
    const char* name;
    std::string withFeature;
    std::string without;
    double units;
    // What the renderer charges a unit of the feature on a back-end.
    std::function<double(const ZUVISVGDrawWeights&)> charge;
};

std::string MarkedPolyline(int points, bool bMarked)
{
    std::string list;
    for (int i = 0; i < points; i++)
        list += std::to_string(10 + (i % 20) * 14) + "," + std::to_string(10 + (i / 20) * 28 + (i % 2) * 14) + " ";
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"300\" height=\"300\"><defs><marker id='m' "
           "markerWidth='4' markerHeight='4' refX='2' refY='2'><rect width='4' height='4' fill='#FF0000'/></marker>"
           "</defs><polyline points='" +
           list + "' fill='none' stroke='#0000FF'" + (bMarked ? " marker-mid='url(#m)'" : "") + "/></svg>";
}

std::string FilledSquare(int side, const std::string& fill)
{
    const std::string n = std::to_string(side);
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + n + "\" height=\"" + n +
           "\"><defs><radialGradient id='r'><stop offset='0' stop-color='#FF0000'/><stop offset='1' "
           "stop-color='#0000FF'/></radialGradient></defs><rect width='" +
           n + "' height='" + n + "' fill='" + fill + "'/></svg>";
}

// Seconds a render of the document takes, the least of a few.
double RenderSeconds(CZUVIGraphicsManager& manager, const std::string& text)
{
    CZUVISVGImage image;
    image.SetGraphicsManager(&manager);
    if (!image.LoadFromString(reinterpret_cast<const BYTE*>(text.data()), UINT(text.size())))
        return 0.;
    double least = 1e9;
    for (int i = 0; i < 5; i++)
    {
        const auto start = std::chrono::steady_clock::now();
        ::DeleteObject(image.ExportToBitmap(1.));
        least = std::min(least, Seconds(start));
    }
    return least;
}

void BenchCosts()
{
    constexpr int kKinds[] = {CZUVIGraphicsManager::kGDI, CZUVIGraphicsManager::kGdiPlus, CZUVIGraphicsManager::kD2D};
    // The budget's scale: a render of kMaxDrawWork draws (both its passes) in about half a second.
    const double unitsPerSecond = ZUVISVGLimits::kMaxDrawWork / 0.5;
    const std::vector<CostRow> rows = {
        {"a marker with one square (100 mid markers)", MarkedPolyline(101, true), MarkedPolyline(101, false), 100.,
         [](const ZUVISVGDrawWeights& weights) { return 2. * weights.marker; }},
        {"a radial gradient's pixel (512 px square)", FilledSquare(512, "url(#r)"), FilledSquare(512, "#FF0000"),
         512. * 512., [](const ZUVISVGDrawWeights& weights) { return weights.radialPixel - weights.pixel; }},
        {"the same, at half opacity", FilledSquare(512, "url(#r)' fill-opacity='0.5"),
         FilledSquare(512, "#FF0000' fill-opacity='0.5"), 512. * 512.,
         [](const ZUVISVGDrawWeights& weights) { return weights.radialPixel - weights.pixel; }},
    };
    // GDI's slowest way: blending translucent and many-stop fills itself.
    CZUVIGraphicsManagerGDI::EnableTransparency(TRUE);
    std::printf("\nSvgBench costs: microseconds a unit on the clock (least of 5 renders), the draw work that "
                "implies / the work charged\n");
    std::printf("%-44s %24s %24s %24s\n", "unit", "GDI", "GDI+", "Direct2D");
    for (const CostRow& row : rows)
    {
        std::printf("%-44s", row.name);
        for (const int kind : kKinds)
        {
            const std::unique_ptr<CZUVIGraphicsManager> manager(CZUVIGraphicsManager::CreateInstance(kind, FALSE));
            if (manager == nullptr || !manager->IsValid())
            {
                std::printf(" %24s", "-");
                continue;
            }
            const double seconds =
                std::max(0., RenderSeconds(*manager, row.withFeature) - RenderSeconds(*manager, row.without)) /
                row.units;
            std::printf(" %8.3f %7.0f / %6.0f", seconds * 1e6, seconds * unitsPerSecond,
                        row.charge(ZUVISVGDrawWeights::ForBackEnd(kind)));
        }
        std::printf("\n");
    }
}

// The premultiplied bytes of a transparent render at the size, by the own rasteriser or GDI+ alone.
std::vector<BYTE> RenderBytes(CZUVISVGImage& image, int side, BOOL bOwnRaster)
{
    CZUVISVGImage::UseOwnRaster(bOwnRaster);
    const HBITMAP bitmap = image.ExportToBitmap(SIZE{side, side});
    CZUVISVGImage::UseOwnRaster(TRUE);
    std::vector<BYTE> bytes(size_t(side) * size_t(side) * 4);
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), side, -side, 1, 32, BI_RGB};
    const HDC dc = ::GetDC(nullptr);
    if (bitmap == nullptr || ::GetDIBits(dc, bitmap, 0, UINT(side), bytes.data(), &info, DIB_RGB_COLORS) != side)
        bytes.clear();
    ::ReleaseDC(nullptr, dc);
    ::DeleteObject(bitmap);
    return bytes;
}

void CompareOwnRaster(const Options& options)
{
    std::unique_ptr<CZUVIGraphicsManager> manager(
        CZUVIGraphicsManager::CreateInstance(CZUVIGraphicsManager::kGdiPlus, FALSE));
    auto images = LoadImages(options.files);
    std::printf("%-36s %4s %8s %6s %8s %8s\n", "own rasteriser beside GDI+", "size", "mean", "most", "over 16",
                "pixels");
    for (const int side : {16, 32})
    {
        double meanSum = 0.;
        int most = 0;
        long long over = 0;
        size_t compared = 0;
        for (size_t i = 0; i < images.size(); i++)
        {
            images[i]->SetGraphicsManager(manager.get());
            const std::vector<BYTE> own = RenderBytes(*images[i], side, TRUE);
            const std::vector<BYTE> gdiPlus = RenderBytes(*images[i], side, FALSE);
            if (own.empty() || own.size() != gdiPlus.size())
            {
                std::printf("  %-34ls %4d not rendered\n", FileName(options.files[i]), side);
                continue;
            }
            // The same bytes: the render fell back to GDI+.
            if (own == gdiPlus)
                std::printf("  %-34ls %4d fell back to GDI+\n", FileName(options.files[i]), side);
            compared++;
            double sum = 0.;
            int fileMost = 0;
            int fileOver = 0;
            for (size_t p = 0; p < own.size(); p += 4)
            {
                int pixelMost = 0;
                for (size_t c = 0; c < 4; c++)
                {
                    const int d = std::abs(int(own[p + c]) - int(gdiPlus[p + c]));
                    sum += d;
                    pixelMost = std::max(pixelMost, d);
                }
                fileMost = std::max(fileMost, pixelMost);
                fileOver += pixelMost > 16 ? 1 : 0;
            }
            const double mean = sum / double(own.size());
            if (options.bEach)
                std::printf("  %-34ls %4d %8.2f %6d %8d %8d\n", FileName(options.files[i]), side, mean, fileMost,
                            fileOver, side * side);
            meanSum += mean;
            most = std::max(most, fileMost);
            over += fileOver;
        }
        std::printf("%-36s %4d %8.2f %6d %8lld %8lld\n", "all files", side,
                    compared > 0 ? meanSum / double(compared) : 0., most, over,
                    (long long)(side)*side * (long long)(compared));
    }
}

// Every file's render at each size through each back-end asked, its bytes written to a file of its own.
void DumpRenders(const Options& options)
{
    for (const int kind : {CZUVIGraphicsManager::kGDI, CZUVIGraphicsManager::kGdiPlus, CZUVIGraphicsManager::kD2D})
    {
        if (options.kind >= 0 && options.kind != kind)
            continue;
        std::unique_ptr<CZUVIGraphicsManager> manager(CZUVIGraphicsManager::CreateInstance(kind, FALSE));
        if (manager == nullptr || !manager->IsValid())
            continue;
        auto images = LoadImages(options.files);
        for (size_t i = 0; i < images.size() && images.size() == options.files.size(); i++)
        {
            images[i]->SetGraphicsManager(manager.get());
            for (const int side : options.sizes)
            {
                const std::vector<BYTE> bytes = RenderBytes(*images[i], side, TRUE);
                wchar_t path[MAX_PATH];
                std::swprintf(path, MAX_PATH, L"%ls\\%d-%d-%ls.bgra", options.pDumpFolder, kind, side,
                              FileName(options.files[i]));
                if (FILE* file = _wfopen(path, L"wb"))
                {
                    std::fwrite(bytes.data(), 1, bytes.size(), file);
                    std::fclose(file);
                }
            }
        }
    }
}
}  // namespace

int wmain(int argc, wchar_t** argv)
{
    const Options options = ParseOptions(argc, argv);
    if (options.bHostile)
    {
        BenchHostile();
        BenchCosts();
        return 0;
    }
    if (options.bCompare)
    {
        CompareOwnRaster(options);
        return 0;
    }
    if (options.pDumpFolder != nullptr)
    {
        DumpRenders(options);
        return 0;
    }
    if (options.files.empty())
    {
        std::printf("usage: SvgBench [--iterations N] [--kind K] [--size S] FILE... | SvgBench --compare [--each] "
                    "FILE... | SvgBench --hostile\n");
        return 2;
    }
    std::printf("\nSvgBench (Windows, under Wine here): %zu files, %d iterations a size\n", options.files.size(),
                options.iterations);
    std::printf("%-22s %6s %10s %10s %14s\n", "renderer", "size", "ms/icon", "empty ms", "ms/megapixel");
    for (const int kind : {CZUVIGraphicsManager::kGDI, CZUVIGraphicsManager::kGdiPlus, CZUVIGraphicsManager::kD2D})
    {
        if (options.kind < 0 || options.kind == kind)
            BenchKind(kind, options);
    }
    return 0;
}
