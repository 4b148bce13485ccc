// The main list's import path with 10,000, 100,000 and 1,000,000 addresses: extraction speed
// (and over a long text with no '@'), import and grid fill with the slowest slice of the timer and
// the slowest layout and paint between slices, memory per address, the cost of one second's worth
// of results for several numbers of changed rows, and the export of the list to text and CSV. Then
// the paths without a target of their own, with their growth for ten times the addresses: every
// row fed to the request queue, a resumed run, half the rows deleted and the rest cleared, and
// (up to 100,000 addresses) the text pasted into the start wizard and read from it. The
// text of each size is written beside the program, for scripts/bench-app.sh to time grep -oE on
// the same bytes.
//
// AppBench [--addresses N]...   (default: 10000 100000 1000000)
#include "bench/BenchFigures.h"
#include "bench/ProcessMemory.h"
#include "app/engine/EngineServices.h"
#include "app/services/TextConversions.h"
#include "app/ui/AddressExtractor.h"
#include "app/ui/AddressImport.h"
#include "app/ui/EmailTableExport.h"
#include "app/ui/Dlg_MailList_Local.h"
#include "app/ui/Dlg_Start.h"
#include "uilib/core/globals/ZUVIGlobalData.h"

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace
{
// The system's edit box takes a tenth of a millisecond or more per line under Wine: a paste of a
// million addresses would hold the run for minutes, all of it inside the box.
constexpr int kMostPastedAddresses = 100000;
// Rows changed in one second: a few workers, the twenty of the pool, and far more than they give.
constexpr int kChangedRows[] = {20, 200, 2000};

// Everything but timer messages: the fill's slices are called one by one and timed.
void Pump()
{
    MSG msg;
    while (::PeekMessageW(&msg, nullptr, 0, WM_TIMER - 1, PM_REMOVE) ||
           ::PeekMessageW(&msg, nullptr, WM_TIMER + 1, 0xFFFFFFFF, PM_REMOVE))
    {
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
    }
}

// A mailing list export as users bring them: a name, an address and some words per line.
std::string ListText(int addresses)
{
    std::string text;
    text.reserve(size_t(addresses) * 64);
    for (int i = 0; i < addresses; ++i)
        text += "Member " + std::to_string(i) + ", User.Name" + std::to_string(i) + "@Example" +
                std::to_string(i % 997) + ".com; joined 2024, notes: none\r\n";
    return text;
}

double ExtractMegabytesPerSecond(const std::string& text, size_t& found)
{
    const auto start = std::chrono::steady_clock::now();
    CFoundAddresses addresses;
    ExtractEmails(text, addresses);
    found = addresses.Count();
    return double(text.size()) / (1024.0 * 1024.0) / SecondsSince(start);
}

struct FillFigures
{
    double readSeconds = 0;    // the file read and its addresses found
    double importSeconds = 0;  // and queued for the list, the first rows in the grid
    double fillSeconds = 0;
    double worstSliceMs = 0;
    double worstPumpMs = 0;    // the grid's layout and paint between slices
    double slicesSeconds = 0;  // all the slices together
    double pumpsSeconds = 0;
    double bytesPerAddress = 0;
    double updateMs[std::size(kChangedRows)] = {};
    double exportTextSeconds = 0;
    double exportCsvSeconds = 0;
    double feedSeconds = 0;       // every row handed to the request queue, 101 at a time
    double resumeSeconds = 0;     // a start after a stop: the recount and the first requests
    double deleteSeconds = 0;     // the second half of the rows, selected as one range
    double clearSeconds = 0;      // the half left
    double pasteSeconds = 0;      // the whole text put into the start wizard's box
    double pasteReadSeconds = 0;  // read from it, extracted and queued for the list, the first rows in the grid
};

// Results for rows spread over the whole list, the first of them on screen.
double TimeStatusUpdates(CDlg_MailList_Local& list, int changedRows, int addresses)
{
    const int step = std::max(1, addresses / changedRows);
    for (int i = 0; i < changedRows; ++i)
        list.Pool().Updates()->Insert((i * step) % addresses, {kStatusValid, "250 2.1.5 Recipient OK"});
    const auto start = std::chrono::steady_clock::now();
    list.ApplyStatusUpdates();
    ::UpdateWindow(list.Grid().GetSafeHwnd());
    return SecondsSince(start) * 1000.0;
}

void EmptyRequestQueue()
{
    STRUCT_MAIL_VERIFY request;
    while (g_RequestQueue.PopFront(request))
    {
    }
}

// The queue is emptied before each feed, as if the workers had taken every request at once.
double TimeFeedWholeList(CDlg_MailList_Local& list, int addresses)
{
    const auto start = std::chrono::steady_clock::now();
    while (list.FeedCursor() < addresses)
    {
        EmptyRequestQueue();
        list.FeedRequestQueue();
    }
    const double seconds = SecondsSince(start);
    EmptyRequestQueue();
    return seconds;
}

double TimeResume(CDlg_MailList_Local& list)
{
    list.OnStop();
    const auto start = std::chrono::steady_clock::now();
    list.StartRun();
    const double seconds = SecondsSince(start);
    list.OnStop();
    EmptyRequestQueue();
    return seconds;
}

// The start wizard with its typed-text choice: the text put in the box as a paste does, then
// "Start Verification".
void TimePaste(CDlg_MailList_Local& list, CWnd& host, const std::string& text, FillFigures& figures)
{
    constexpr int kTypedChoiceId = 1042;
    constexpr int kTypedTextId = 1004;
    CDlg_Start wizard(list, &host);
    wizard.Create(CDlg_Start::IDD, &host);
    wizard.SendDlgItemMessage(kTypedChoiceId, BM_CLICK);
    const std::wstring wide(text.begin(), text.end());
    const auto start = std::chrono::steady_clock::now();
    wizard.SetDlgItemText(kTypedTextId, wide.c_str());
    figures.pasteSeconds = SecondsSince(start);
    const auto read = std::chrono::steady_clock::now();
    wizard.SendMessage(WM_COMMAND, IDOK);
    figures.pasteReadSeconds = SecondsSince(read);
    wizard.DestroyWindow();
    list.ClearAll();
}

// The grid's own whole-row selection, read and deleted as the Delete key does, without its question.
double TimeDeleteSecondHalf(CDlg_MailList_Local& list, int addresses)
{
    constexpr DWORD kRows = CZUVIGridCtrl::kSelKeyboard | CZUVIGridCtrl::kSelWholeRows;
    list.Grid().SetCurSel(CZUVIGridItemPos(addresses / 2, -1), CZUVIGridCtrl::kSelNew | kRows);
    list.Grid().SetCurSel(CZUVIGridItemPos(addresses - 1, -1), CZUVIGridCtrl::kSelExtend | kRows);
    const auto start = std::chrono::steady_clock::now();
    list.DeleteUncheckedRows(list.Grid().SelectedRowPositions());
    ::UpdateWindow(list.Grid().GetSafeHwnd());
    return SecondsSince(start);
}

double TimeClear(CDlg_MailList_Local& list)
{
    const auto start = std::chrono::steady_clock::now();
    list.ClearAll();
    ::UpdateWindow(list.Grid().GetSafeHwnd());
    return SecondsSince(start);
}

double TimeExport(int fileType, int addresses)
{
    const wchar_t* path = fileType == kExportText ? L"bench-export.txt" : L"bench-export.csv";
    SExportChoice choice{fileType, true, true, true, true};
    SExportProgress progress;
    const auto start = std::chrono::steady_clock::now();
    const SExportResult result = ExportEmailTable(path, choice, addresses, progress);
    const double seconds = SecondsSince(start);
    ::DeleteFileW(path);
    return result.ok ? seconds : -1.0;
}

FillFigures MeasureFill(const std::wstring& path, const std::string& text, int addresses, CEngineServices& engine)
{
    FillFigures figures;
    const CString hostClass = ZUVIGlobalData.RegisterLibraryWindowClass(L"AppBenchHost");
    CWnd host;
    host.Attach(::CreateWindowExW(0, hostClass, L"Main list", WS_OVERLAPPEDWINDOW | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0,
                                  900, 700, nullptr, nullptr, ::GetModuleHandleW(nullptr), nullptr));
    const SIZE_T before = PrivateBytes();
    {
        CDlg_MailList_Local list(engine, &host);
        list.Create(CDlg_MailList_Local::IDD, &host);
        list.ShowWindow(SW_SHOW);
        list.MoveWindow(0, 0, 880, 660);
        Pump();
        const auto start = std::chrono::steady_clock::now();
        CFoundAddresses found;
        ImportFile(path.c_str(), found);
        figures.readSeconds = SecondsSince(start);
        list.ReplaceList(std::move(found));
        figures.importSeconds = SecondsSince(start);
        while (g_AddList.Size() > 0)
        {
            const auto slice = std::chrono::steady_clock::now();
            list.DrainAddList();
            figures.slicesSeconds += SecondsSince(slice);
            figures.worstSliceMs = std::max(figures.worstSliceMs, SecondsSince(slice) * 1000.0);
            const auto layout = std::chrono::steady_clock::now();
            Pump();
            figures.pumpsSeconds += SecondsSince(layout);
            figures.worstPumpMs = std::max(figures.worstPumpMs, SecondsSince(layout) * 1000.0);
        }
        ::UpdateWindow(list.Grid().GetSafeHwnd());
        figures.fillSeconds = SecondsSince(start);
        figures.bytesPerAddress = double(PrivateBytes() - before) / addresses;

        list.StartRun();
        for (size_t i = 0; i < std::size(kChangedRows); ++i)
            figures.updateMs[i] = TimeStatusUpdates(list, kChangedRows[i], addresses);
        figures.feedSeconds = TimeFeedWholeList(list, addresses);
        figures.resumeSeconds = TimeResume(list);
        figures.exportTextSeconds = TimeExport(kExportText, addresses);
        figures.exportCsvSeconds = TimeExport(kExportCsv, addresses);
        figures.deleteSeconds = TimeDeleteSecondHalf(list, addresses);
        figures.clearSeconds = TimeClear(list);
        if (addresses <= kMostPastedAddresses)
            TimePaste(list, host, text, figures);
        list.DestroyWindow();
    }
    host.DestroyWindow();
    return figures;
}

struct SizeFigures
{
    int addresses = 0;
    FillFigures fill;
};

// The figures without a target of their own, for every size ten times another.
void PrintGrowths(const std::vector<SizeFigures>& figures)
{
    for (const SizeFigures& small : figures)
        for (const SizeFigures& large : figures)
        {
            if (large.addresses != small.addresses * 10)
                continue;
            std::printf("growth from %d to %d addresses (target 12 at most):\n", small.addresses, large.addresses);
            std::printf("  feed the whole list %8.2f x\n", large.fill.feedSeconds / small.fill.feedSeconds);
            std::printf("  resume a run        %8.2f x\n", large.fill.resumeSeconds / small.fill.resumeSeconds);
            std::printf("  delete half selected%8.2f x\n", large.fill.deleteSeconds / small.fill.deleteSeconds);
            std::printf("  clear the half left %8.2f x\n", large.fill.clearSeconds / small.fill.clearSeconds);
            if (large.addresses > kMostPastedAddresses)
                continue;
            std::printf("  paste into the box  %8.2f x\n", large.fill.pasteSeconds / small.fill.pasteSeconds);
            std::printf("  pasted, first rows  %8.2f x\n", large.fill.pasteReadSeconds / small.fill.pasteReadSeconds);
        }
}
}  // namespace

int wmain(int argc, wchar_t** argv)
{
    std::vector<int> sizes;
    for (int i = 1; i + 1 < argc; i += 2)
        if (std::wstring(argv[i]) == L"--addresses")
            sizes.push_back(_wtoi(argv[i + 1]));
    if (sizes.empty())
        sizes = {10000, 100000, 1000000};
    CWinApp app(L"AppBench");
    CEngineServices engine;
    engine.ShutdownEngine();  // no worker takes a request: only the list's own work is timed
    std::printf("architecture: %s\n", sizeof(void*) == 8 ? "x86_64" : "i686");

    const std::string noAt(64 * 1024 * 1024, 'a');
    size_t none = 0;
    std::printf("extraction over 64 MB with no '@': %.0f MB/s\n", ExtractMegabytesPerSecond(noAt, none));

    std::vector<SizeFigures> figures;
    for (int addresses : sizes)
    {
        const std::string text = ListText(addresses);
        const std::wstring path = L"bench-app-" + std::to_wstring(addresses) + L".txt";
        std::ofstream(std::filesystem::path(path), std::ios::binary).write(text.data(), std::streamsize(text.size()));
        size_t found = 0;
        const double speed = ExtractMegabytesPerSecond(text, found);
        const FillFigures fill = MeasureFill(path, text, addresses, engine);
        std::printf("%d addresses (%.1f MB, %zu found):\n", addresses, text.size() / (1024.0 * 1024.0), found);
        std::printf("  extraction          %8.0f MB/s   (target 100 MB/s or more)\n", speed);
        std::printf("  file read, extracted%8.2f s\n", fill.readSeconds);
        std::printf("  import, first rows  %8.2f s\n", fill.importSeconds);
        std::printf("  import + grid fill  %8.2f s      (target under 10 s)\n", fill.fillSeconds);
        std::printf("  rows into the grid  %8.2f s, layout and paint %.2f s\n", fill.slicesSeconds, fill.pumpsSeconds);
        std::printf("  slowest fill slice  %8.1f ms     (target 100 ms at most)\n", fill.worstSliceMs);
        std::printf("  slowest layout+paint%8.1f ms     (between slices)\n", fill.worstPumpMs);
        std::printf("  memory per address  %8.0f bytes  (target under 1024)\n", fill.bytesPerAddress);
        for (size_t i = 0; i < std::size(kChangedRows); ++i)
            std::printf("  1-second update, %4d rows changed %7.2f ms (in proportion to the rows changed)\n",
                        kChangedRows[i], fill.updateMs[i]);
        std::printf("  export to text      %8.2f s      (target under 5 s)\n", fill.exportTextSeconds);
        std::printf("  export to CSV       %8.2f s\n", fill.exportCsvSeconds);
        std::printf("  feed the whole list %8.2f s\n", fill.feedSeconds);
        std::printf("  resume a run        %8.2f s\n", fill.resumeSeconds);
        std::printf("  delete half selected%8.2f s\n", fill.deleteSeconds);
        std::printf("  clear the half left %8.2f s\n", fill.clearSeconds);
        if (addresses <= kMostPastedAddresses)
        {
            std::printf("  paste into the box  %8.2f s\n", fill.pasteSeconds);
            std::printf("  pasted, first rows  %8.2f s\n", fill.pasteReadSeconds);
        }
        figures.push_back({addresses, fill});
    }
    PrintGrowths(figures);
    return 0;
}
