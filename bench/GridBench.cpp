// Fills a grid the way the application does (one row of three text items per address) with 10,000,
// 100,000 and 1,000,000 rows and prints, beside each target, what appending and the layout that
// follows take, the memory a row costs, what painting the visible page, scrolling to the end and
// setting one item's text cost, and what sorting by a text column costs. The system's list view in
// report mode, filled with the same texts, is timed beside it as the peer. At 1,000,000 rows the
// costs that must follow only what changed are timed as well: removing half the rows, expanding a
// group of 100,000 rows, one mouse move of a live column resize, one step of a window resize (beside a
// whole layout, which a size step cost before), a border drag let go over auto-sizing columns,
// painting while a filter hides 99 % of the rows, a scroll step while a filter keeps only the first rows,
// Ctrl+A Ctrl+C of rows with the log texts of a checked list, with the text it copies and the peak
// memory it adds (after the process's first selection and its first drawing of an SVG picture, whose
// one-time costs are shown apart), the copy of the largest selection that still goes as HTML and as
// the grid's own data and the drag data of it, and bursts of single removals and of inserts in the
// middle; and Ctrl+A Ctrl+C of a virtual grid of 100,000 and of 1,000,000 such rows asked of its
// owner, as the application's list is copied, with the rows it asked the owner for. Then a value filter
// of the address column, with about as many values checked as rows, applied over 100,000 and over
// 1,000,000 rows, and the copy of 1,000 and of 10,000 selection ranges.
//
// Up to 100,000 rows, the memory a row costs is taken again once every row was painted.
//
// GridBench [--rows N]... [--no-peer] [--virtual-copy] [--group-expand] [--filter-and-ranges]
//           [--filter-rows N] [--ranges K]   (default: 10000 100000 1000000;
// --no-peer leaves the list view out, whose million rows take long on a shared machine; --virtual-copy
// times the virtual grid's copies alone, --group-expand the expand of a group alone and
// --filter-and-ranges the value filter and the selection ranges alone, at N rows and K ranges and a
// tenth of them, so that old and new builds can be run in turns). Each size ten times another
// measured is shown beside it as ratios.
#include "bench/BenchFigures.h"
#include "bench/ProcessMemory.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/graphics/managers/ZUVIGraphicsManagerD2D.h"
#include "uilib/grid/control/ZUVIGridCtrl.h"
#include "uilib/grid/transfer/ZUVIGridSerializeManager.h"

#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cwchar>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace
{
constexpr int kSortRows = 100000;
constexpr int kScaleRows = 1000000;
constexpr int kGroupRows = 100000;
// A burst of single-row changes in the middle of the list, as an owner removing or inserting rows
// one call at a time makes.
constexpr int kBurstRows = 1000;
// Ranges of the selection, one per Ctrl+click.
constexpr int kSelectionRanges = 10000;

struct Figures
{
    double appendAndLayoutMs = 0;
    double appendOnlyMs = 0;
    double bytesPerRow = 0;
    double bytesPerRowPainted = -1;
    double paintMs = 0;
    double scrollToEndMs = 0;
    double barRepaintMs = 0;
    double setTextMs = 0;
    double sortMs = -1;
};

// The size of the text on the clipboard.
SIZE_T ClipboardTextBytes()
{
    if (!::OpenClipboard(nullptr))
        return 0;
    const HGLOBAL hText = ::GetClipboardData(CF_UNICODETEXT);
    const SIZE_T nBytes = hText != nullptr ? ::GlobalSize(hText) : 0;
    ::CloseClipboard();
    return nBytes;
}

void Pump()
{
    MSG msg;
    while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
    {
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
    }
}

// The texts of row i: an address, a status and a log line, as the application writes them.
std::wstring AddressOf(int i)
{
    // Scrambled so that sorting has work to do.
    const unsigned key = unsigned(i) * 2654435761u;
    return L"user" + std::to_wstring(key % 1000003u) + L"@example" + std::to_wstring(i % 97) + L".com";
}

const wchar_t* const kStatus = L"Unchecked";
const wchar_t* const kLog = L"";

HWND CreateHostWindow()
{
    const CString strClass = ZUVIGlobalData.RegisterLibraryWindowClass(L"ZUVIGridBenchHost");
    return ::CreateWindowExW(0, strClass, L"Grid benchmark", WS_OVERLAPPEDWINDOW | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0,
                             800, 600, nullptr, nullptr, ::GetModuleHandleW(nullptr), nullptr);
}

// Redraws the whole client area now and answers how long it took.
double RepaintMs(HWND hwnd)
{
    return MillisecondsOf([hwnd] { ::RedrawWindow(hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW); });
}

// The memory a row costs once every row was painted: the list is paged through from the top.
double BytesPerRowOncePainted(CZUVIGridCtrl& grid, SIZE_T before, int nRows)
{
    grid.SendMessage(WM_VSCROLL, SB_TOP);
    ::UpdateWindow(grid.GetSafeHwnd());
    for (int nOffset = -1; nOffset != grid.GetVertScrollOffset();)
    {
        nOffset = grid.GetVertScrollOffset();
        grid.SendMessage(WM_VSCROLL, SB_PAGEDOWN);
        ::UpdateWindow(grid.GetSafeHwnd());
    }
    return double(PrivateBytes() - before) / nRows;
}

Figures MeasureGrid(int nRows)
{
    Figures figures;
    CWnd host;
    host.Attach(CreateHostWindow());
    CZUVIGridCtrl grid;
    CRect client;
    host.GetClientRect(client);
    grid.Create(WS_CHILD | WS_VISIBLE, client, &host, 1);
    grid.InsertColumn(0, L"Address", 200, -1, TRUE);
    grid.InsertColumn(1, L"Status", 100, -1, TRUE);
    grid.InsertColumn(2, L"Log", 250, -1, TRUE);
    grid.EnableColumnAutoSize(TRUE);
    Pump();

    const SIZE_T before = PrivateBytes();
    figures.appendAndLayoutMs = MillisecondsOf(
        [&]
        {
            figures.appendOnlyMs = MillisecondsOf(
                [&]
                {
                    for (int i = 0; i < nRows; ++i)
                    {
                        CZUVIGridRow* pRow = grid.CreateRow(grid.GetColumnCount(FALSE));
                        pRow->GetItem(0)->SetValue(COleVariant(AddressOf(i).c_str()), FALSE);
                        pRow->GetItem(1)->SetValue(COleVariant(kStatus), FALSE);
                        pRow->GetItem(2)->SetValue(COleVariant(kLog), FALSE);
                        grid.AddRow(pRow, TRUE);
                    }
                });
            Pump();  // the one posted layout
        });
    figures.bytesPerRow = double(PrivateBytes() - before) / nRows;

    figures.paintMs = RepaintMs(grid.GetSafeHwnd());
    // The step paints the list; the scroll bar's thumb follows when the message loop paints, once
    // for a burst of steps (the system's update of the grid takes its child windows along).
    figures.scrollToEndMs = MillisecondsOf(
        [&]
        {
            grid.EnsureVisible(grid.GetRow(nRows - 1));
            grid.RedrawWindow(nullptr, nullptr, RDW_UPDATENOW | RDW_NOCHILDREN);
        });
    figures.barRepaintMs = MillisecondsOf([&] { ::UpdateWindow(grid.GetSafeHwnd()); });
    figures.setTextMs = MillisecondsOf(
        [&]
        {
            grid.GetRow(nRows - 1)->GetItem(1)->SetValue(COleVariant(L"Valid"), TRUE);
            ::UpdateWindow(grid.GetSafeHwnd());
        });
    if (nRows <= kSortRows)
        figures.bytesPerRowPainted = BytesPerRowOncePainted(grid, before, nRows);
    if (nRows == kSortRows)
        figures.sortMs = MillisecondsOf(
            [&]
            {
                grid.Sort(0, TRUE, FALSE);
                ::UpdateWindow(grid.GetSafeHwnd());
            });
    grid.DestroyWindow();
    host.DestroyWindow();
    return figures;
}

// Fills a grid with rows whose status column takes ten values, so that grouping by it makes groups
// of a tenth of the rows each.
// The status and log texts of row i of a checked list: ten statuses, and the servers' replies and
// the program's own failures as logs.
const wchar_t* CheckedStatusOf(int i)
{
    static const wchar_t* const kStatuses[] = {L"Unchecked", L"Valid",   L"Invalid",    L"Unknown", L"Catch-all",
                                               L"Timeout",   L"Refused", L"Greylisted", L"No MX",   L"Syntax"};
    return kStatuses[i % 10];
}

const wchar_t* CheckedLogOf(int i)
{
    static const wchar_t* const kLogs[] = {L"",
                                           L"250 2.1.5 Ok",
                                           L"550 5.1.1 <user@example.com>: Recipient address rejected",
                                           L"Connect dns server fail!",
                                           L"Get smtp server error!",
                                           L"451 4.7.1 Greylisted, try again later",
                                           L"Incorrect email address format"};
    return kLogs[i % 7];
}

void FillForScale(CZUVIGridCtrl& grid, int nRows)
{
    for (int i = 0; i < nRows; ++i)
    {
        CZUVIGridRow* pRow = grid.CreateRow(grid.GetColumnCount(FALSE));
        pRow->GetItem(0)->SetValue(COleVariant(AddressOf(i).c_str()), FALSE);
        pRow->GetItem(1)->SetValue(COleVariant(CheckedStatusOf(i)), FALSE);
        pRow->GetItem(2)->SetValue(COleVariant(CheckedLogOf(i)), FALSE);
        grid.AddRow(pRow, TRUE);
    }
    Pump();
}

struct ScaleFigures
{
    double removeHalfMs = -1;
    double expandGroupMs = -1;
    double columnStepMs = -1;
    double sizeStepMs = -1;
    double wholeLayoutMs = -1;
    double autoSizeResizeMs = -1;
    double filteredPaintMs = -1;
    double filteredScrollMs = -1;
    double selectAllCopyMs = -1;
    double secondCopyMs = -1;
    double copiedTextMB = -1;
    double copyPeakMB = -1;
    double boundCopyMs = -1;
    double boundDragDataMs = -1;
    double boundDragDataMB = -1;
    double selectAllMs = -1;
    double firstSelectionMs = -1;
    double direct2DProbeMs = -1;
    double singleRemovalsMs = -1;
    double middleInsertsMs = -1;
};

// Keeps only every hundredth row.
BOOL HideMostRows(CZUVIGridRow* pRow, LPARAM)
{
    return pRow->GetRowId() % 100 != 0;
}

// Keeps only the first hundred rows: a search whose matches end early.
BOOL HideAllButTheFirstRows(CZUVIGridRow* pRow, LPARAM)
{
    return pRow->GetRowId() >= 100;
}

// A grid whose border drag the benchmark holds, as a user's press on the header would.
class CScaleGrid : public CZUVIGridCtrl
{
public:
    using CZUVIGridCtrl::m_bColumnResizing;
    using CZUVIGridCtrl::m_nTrackColumn;
    using CZUVIGridCtrl::WriteSerializedData;
};

// Closes the thread's visible dialog box, and stops there.
BOOL CALLBACK CloseVisibleDialog(HWND hWnd, LPARAM)
{
    wchar_t className[16] = {};
    ::GetClassNameW(hWnd, className, 16);
    if (std::wcscmp(className, L"#32770") != 0 || !::IsWindowVisible(hWnd))
        return TRUE;
    ::PostMessageW(hWnd, WM_COMMAND, IDOK, 0);
    return FALSE;
}

// Answers the message box a refused copy shows, from inside its modal loop.
void CALLBACK AnswerMessageBox(HWND, UINT, UINT_PTR, DWORD)
{
    ::EnumThreadWindows(::GetCurrentThreadId(), CloseVisibleDialog, 0);
}

// Presses a key with Ctrl held, as the grid reads it.
void CtrlKey(HWND hwnd, WORD key)
{
    BYTE state[256] = {};
    ::GetKeyboardState(state);
    state[VK_CONTROL] = 0x80;
    ::SetKeyboardState(state);
    ::SendMessageW(hwnd, WM_KEYDOWN, key, 1);
    state[VK_CONTROL] = 0;
    ::SetKeyboardState(state);
}

// A grid of the scale figures over the host's client area, filled with nRows checked rows.
void MakeScaleGrid(CZUVIGridCtrl& grid, CWnd& host, int nRows)
{
    CRect client;
    host.GetClientRect(client);
    grid.Create(WS_CHILD | WS_VISIBLE, client, &host, 1);
    grid.InsertColumn(0, L"Address", 200, -1, TRUE);
    grid.InsertColumn(1, L"Status", 100, -1, TRUE);
    grid.InsertColumn(2, L"Log", 250, -1, TRUE);
    grid.CreateSerializeManager();
    FillForScale(grid, nRows);
}

// Expanding one collapsed group of a grid grouped by its status column, with the paint that follows.
double MeasureGroupExpand(CWnd& host)
{
    double expandMs = -1;
    CZUVIGridCtrl grid;
    MakeScaleGrid(grid, host, kScaleRows);
    grid.InsertGroupColumn(0, 1);
    Pump();
    CZUVIGridRow* pGroup = grid.GetGroupRows().empty() ? nullptr : grid.GetGroupRows().front();
    if (pGroup != nullptr && pGroup->GetSubRowCount() == kGroupRows)
    {
        pGroup->Expand(FALSE);
        grid.AdjustLayout();
        Pump();
        expandMs = MillisecondsOf(
            [&]
            {
                pGroup->Expand(TRUE);
                Pump();
                ::UpdateWindow(grid.GetSafeHwnd());
            });
    }
    grid.DestroyWindow();
    return expandMs;
}

ScaleFigures MeasureScale()
{
    ScaleFigures figures;
    CWnd host;
    host.Attach(CreateHostWindow());
    CRect client;
    host.GetClientRect(client);
    {
        CScaleGrid grid;
        MakeScaleGrid(grid, host, kScaleRows);
        // One mouse move of a live border drag: new widths, the size-only layout and the paint.
        const CRect rectHeader = grid.GetColumnsInfo().GetColumnRect(0);
        grid.m_nTrackColumn = 0;
        grid.m_bColumnResizing = TRUE;
        figures.columnStepMs = MillisecondsOf(
            [&]
            {
                grid.SendMessage(WM_MOUSEMOVE, MK_LBUTTON,
                                 MAKELPARAM(rectHeader.right + 1, rectHeader.CenterPoint().y));
                ::UpdateWindow(grid.GetSafeHwnd());
            });
        grid.m_bColumnResizing = FALSE;
        figures.sizeStepMs = MillisecondsOf(
            [&]
            {
                grid.SetWindowPos(nullptr, 0, 0, client.Width() - 1, client.Height() - 1,
                                  SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
                ::UpdateWindow(grid.GetSafeHwnd());
            });
        figures.wholeLayoutMs = MillisecondsOf(
            [&]
            {
                grid.AdjustLayout();
                ::UpdateWindow(grid.GetSafeHwnd());
            });
        grid.EnableFilter(TRUE);
        grid.SetUserFilter(&HideMostRows);
        grid.AdjustLayout();
        Pump();
        figures.filteredPaintMs = RepaintMs(grid.GetSafeHwnd());
        grid.SetUserFilter(&HideAllButTheFirstRows);
        grid.AdjustLayout();
        grid.SendMessage(WM_VSCROLL, SB_BOTTOM);
        Pump();
        figures.filteredScrollMs = MillisecondsOf(
            [&]
            {
                grid.SendMessage(WM_VSCROLL, SB_LINEUP);
                ::UpdateWindow(grid.GetSafeHwnd());
            });
        grid.SetUserFilter(nullptr);
        grid.EnableFilter(FALSE);
        grid.AdjustLayout();
        Pump();
        // Auto-sizing columns resize when the border is let go.
        grid.EnableColumnAutoSize(TRUE);
        grid.AdjustLayout();
        Pump();
        const CRect rectAutoHeader = grid.GetColumnsInfo().GetColumnRect(0);
        const LPARAM lDrop = MAKELPARAM(rectAutoHeader.right + 20, rectAutoHeader.CenterPoint().y);
        grid.m_nTrackColumn = 0;
        grid.m_bColumnResizing = TRUE;
        grid.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, lDrop);
        figures.autoSizeResizeMs = MillisecondsOf(
            [&]
            {
                grid.SendMessage(WM_LBUTTONUP, 0, lDrop);
                ::UpdateWindow(grid.GetSafeHwnd());
            });
        grid.EnableColumnAutoSize(FALSE);
        grid.AdjustLayout();
        Pump();

        grid.SetFocus();
        // The first selection the process paints carries a one-time cost of its own (seen with a
        // hundred rows as with a million): it is timed apart, so that Ctrl+A shows what selecting
        // the rows costs.
        figures.firstSelectionMs = MillisecondsOf(
            [&]
            {
                grid.SetCurSel(CZUVIGridItemPos(0, 0), CZUVIGridCtrl::kSelNew | CZUVIGridCtrl::kSelKeyboard);
                ::UpdateWindow(grid.GetSafeHwnd());
            });
        // A message box of a refused copy would be the process's first SVG picture (its icon): the
        // default renderer's one-time check of Direct2D would run there. It is timed apart so that
        // the copy's figure is what the copy costs; under Wine, whose Direct2D fails the check and
        // falls back to GDI+, the check costs seconds.
        figures.direct2DProbeMs = MillisecondsOf([] { CZUVIGraphicsManagerD2D::HasFullFeatureSet(); });
        const UINT_PTR timer = ::SetTimer(nullptr, 0, 10, &AnswerMessageBox);
        const SIZE_T beforeCopy = PrivateBytes();
        figures.selectAllCopyMs = MillisecondsOf(
            [&]
            {
                figures.selectAllMs = MillisecondsOf([&] { CtrlKey(grid.GetSafeHwnd(), 'A'); });
                // Ctrl+C is the owner's key: the application's grid calls Copy for it.
                grid.Copy();
                Pump();
            });
        figures.copyPeakMB = double(PeakPrivateBytes() - beforeCopy) / (1024. * 1024.);
        figures.copiedTextMB = double(ClipboardTextBytes()) / (1024. * 1024.);
        // The same again: what is left once the process has shown its first message box.
        figures.secondCopyMs = MillisecondsOf(
            [&]
            {
                grid.Copy();
                Pump();
            });
        ::KillTimer(nullptr, timer);

        figures.singleRemovalsMs = MillisecondsOf(
            [&]
            {
                for (int i = 0; i < kBurstRows; ++i)
                    grid.RemoveRow(kScaleRows / 2, TRUE);
                Pump();
                ::UpdateWindow(grid.GetSafeHwnd());
            });
        figures.middleInsertsMs = MillisecondsOf(
            [&]
            {
                for (int i = 0; i < kBurstRows; ++i)
                {
                    CZUVIGridRow* pRow = grid.CreateRow(grid.GetColumnCount(FALSE));
                    pRow->GetItem(0)->SetValue(COleVariant(AddressOf(i).c_str()), FALSE);
                    grid.InsertRowAfter(kScaleRows / 2, pRow, TRUE);
                }
                Pump();
                ::UpdateWindow(grid.GetSafeHwnd());
            });

        grid.SetCurSel(CZUVIGridItemPos(0, -1), CZUVIGridCtrl::kSelNew | CZUVIGridCtrl::kSelWholeRows, FALSE);
        grid.SetCurSel(CZUVIGridItemPos(kScaleRows / 2 - 1, -1),
                       CZUVIGridCtrl::kSelExtend | CZUVIGridCtrl::kSelWholeRows, FALSE);
        figures.removeHalfMs = MillisecondsOf(
            [&]
            {
                grid.DeleteSelectedRows();
                Pump();
                ::UpdateWindow(grid.GetSafeHwnd());
            });
        grid.DestroyWindow();
    }
    figures.expandGroupMs = MeasureGroupExpand(host);
    {
        // The largest selection that still goes as HTML and as the grid's own data: every row of a
        // grid of as many rows as the copy bound allows, copied, then the drag data a drag of it makes.
        CScaleGrid grid;
        MakeScaleGrid(grid, host, int(CZUVIGridCtrl::kMaxCopyCells / 3));
        grid.SetFocus();
        CtrlKey(grid.GetSafeHwnd(), 'A');
        const UINT_PTR timer = ::SetTimer(nullptr, 0, 10, &AnswerMessageBox);
        figures.boundCopyMs = MillisecondsOf(
            [&]
            {
                grid.Copy();
                Pump();
            });
        HGLOBAL hDragData = nullptr;
        figures.boundDragDataMs = MillisecondsOf([&] { hDragData = grid.WriteSerializedData(); });
        grid.GetSerializeManager()->CleanUp();
        if (hDragData != nullptr)
        {
            figures.boundDragDataMB = double(::GlobalSize(hDragData)) / (1024. * 1024.);
            ::GlobalFree(hDragData);
        }
        ::KillTimer(nullptr, timer);
        grid.DestroyWindow();
    }
    host.DestroyWindow();
    return figures;
}

void ReportScale(const ScaleFigures& figures)
{
    std::printf("\n%d rows, costs that follow what changed   grid      target\n", kScaleRows);
    std::printf("remove half the rows (ms)                %10.1f   < 2000\n", figures.removeHalfMs);
    std::printf("expand a group of %d (ms)           %10.1f   < 100\n", kGroupRows, figures.expandGroupMs);
    std::printf("live column-width step (ms)              %10.1f   < 100\n", figures.columnStepMs);
    std::printf("window size step (ms)                    %10.1f   < 100\n", figures.sizeStepMs);
    std::printf("  whole layout, for comparison (ms)      %10.1f\n", figures.wholeLayoutMs);
    std::printf("border let go, auto-sizing columns (ms)  %10.1f   < 100\n", figures.autoSizeResizeMs);
    std::printf("paint, filter hiding 99 %% (ms)           %10.1f   < 100\n", figures.filteredPaintMs);
    std::printf("scroll step, matches end early (ms)      %10.1f   < 16\n", figures.filteredScrollMs);
    std::printf("first selection shown, once (ms)         %10.1f\n", figures.firstSelectionMs);
    std::printf("Ctrl+A Ctrl+C (ms)                       %10.1f   < 2000\n", figures.selectAllCopyMs);
    std::printf("  of which Ctrl+A (ms)                   %10.1f\n", figures.selectAllMs);
    std::printf("  Ctrl+C again (ms)                      %10.1f\n", figures.secondCopyMs);
    std::printf("  text copied (MB)                       %10.1f   < 256\n", figures.copiedTextMB);
    std::printf("  peak memory the copy adds (MB)         %10.1f   < 256\n", figures.copyPeakMB);
    std::printf("copy of %lld cells, the most as HTML (ms)%8.1f   < 1000\n", CZUVIGridCtrl::kMaxCopyCells,
                figures.boundCopyMs);
    std::printf("  drag data of it (ms)                   %10.1f   < 1000\n", figures.boundDragDataMs);
    std::printf("  drag data (MB)                         %10.1f\n", figures.boundDragDataMB);
    std::printf("Direct2D check, first SVG picture (ms)   %10.1f\n", figures.direct2DProbeMs);
    std::printf("%d single removals in the middle (ms)  %10.1f   < 2000\n", kBurstRows, figures.singleRemovalsMs);
    std::printf("%d inserts in the middle (ms)          %10.1f   < 2000\n", kBurstRows, figures.middleInsertsMs);
}

// A virtual grid's owner as the application's list answers: it holds its rows' addresses in UTF-8
// and answers with each one made wide in a string of its own, with row i's status and log of a
// checked list; the requests for whole rows are counted. The addresses are made once, before the
// copy: formatting two numbers per request through the C library's printf, as the owner did, is work
// no real owner does.
class CCheckedRowsOwner
{
public:
    explicit CCheckedRowsOwner(int nRows)
    {
        m_addresses.reserve(size_t(nRows));
        for (int i = 0; i < nRows; ++i)
        {
            const std::wstring address = AddressOf(i);
            const int nBytes =
                ::WideCharToMultiByte(CP_UTF8, 0, address.data(), int(address.size()), nullptr, 0, nullptr, nullptr);
            std::string& utf8 = m_addresses.emplace_back(size_t(nBytes), '\0');
            ::WideCharToMultiByte(CP_UTF8, 0, address.data(), int(address.size()), utf8.data(), nBytes, nullptr,
                                  nullptr);
        }
    }

    static BOOL Answer(ZUVI_GRID_DISPINFO* pInfo, LPARAM lOwner)
    {
        auto& owner = *reinterpret_cast<CCheckedRowsOwner*>(lOwner);
        if (pInfo->nCol < 0)
        {
            ++owner.m_nRowsAsked;
            return TRUE;
        }
        pInfo->varValue.vt = VT_BSTR;
        pInfo->varValue.bstrVal = pInfo->nCol == 0   ? owner.WideAddress(pInfo->nRow)
                                  : pInfo->nCol == 1 ? ::SysAllocString(CheckedStatusOf(pInfo->nRow))
                                                     : ::SysAllocString(CheckedLogOf(pInfo->nRow));
        return TRUE;
    }

    LONGLONG m_nRowsAsked = 0;

private:
    // Converted straight into the string the grid is given.
    BSTR WideAddress(int nRow) const
    {
        const std::string& address = m_addresses[size_t(nRow)];
        const int nWide = ::MultiByteToWideChar(CP_UTF8, 0, address.data(), int(address.size()), nullptr, 0);
        BSTR bstrWide = ::SysAllocStringLen(nullptr, UINT(nWide));
        if (bstrWide != nullptr)
            ::MultiByteToWideChar(CP_UTF8, 0, address.data(), int(address.size()), bstrWide, nWide);
        return bstrWide;
    }

    std::vector<std::string> m_addresses;
};

struct VirtualCopyFigures
{
    double copyMs = -1;
    double rowsAskedPerRow = -1;
    double copiedTextMB = -1;
};

// Ctrl+A Ctrl+C of a virtual grid of checked rows, as the application's list is copied.
VirtualCopyFigures MeasureVirtualCopy(int nRows)
{
    VirtualCopyFigures figures;
    CWnd host;
    host.Attach(CreateHostWindow());
    CRect client;
    host.GetClientRect(client);
    CZUVIGridCtrl grid;
    grid.Create(WS_CHILD | WS_VISIBLE, client, &host, 1);
    grid.InsertColumn(0, L"Address", 200, -1, TRUE);
    grid.InsertColumn(1, L"Status", 100, -1, TRUE);
    grid.InsertColumn(2, L"Log", 250, -1, TRUE);
    grid.CreateSerializeManager();
    CCheckedRowsOwner owner(nRows);
    grid.EnableVirtualMode(TRUE, &CCheckedRowsOwner::Answer, reinterpret_cast<LPARAM>(&owner));
    grid.SetVirtualRows(nRows);
    Pump();
    grid.SetFocus();
    grid.SetCurSel(CZUVIGridItemPos(0, 0), CZUVIGridCtrl::kSelNew | CZUVIGridCtrl::kSelKeyboard);
    ::UpdateWindow(grid.GetSafeHwnd());
    owner.m_nRowsAsked = 0;
    figures.copyMs = MillisecondsOf(
        [&]
        {
            CtrlKey(grid.GetSafeHwnd(), 'A');
            grid.Copy();
            Pump();
        });
    figures.copiedTextMB = double(ClipboardTextBytes()) / (1024. * 1024.);
    figures.rowsAskedPerRow = double(owner.m_nRowsAsked) / nRows;
    grid.DestroyWindow();
    host.DestroyWindow();
    return figures;
}

// A virtual grid's copy at a tenth of the rows and at all of them; ten times the rows may cost at
// most twelve times as much.
void ReportVirtualCopies()
{
    const VirtualCopyFigures tenth = MeasureVirtualCopy(kScaleRows / 10);
    const VirtualCopyFigures all = MeasureVirtualCopy(kScaleRows);
    std::printf("\nvirtual grid, Ctrl+A Ctrl+C     %7d  %10d      ratio   target\n", kScaleRows / 10, kScaleRows);
    std::printf("copy (ms)                  %11.1f  %10.1f %10.2f   < 2000, ratio < 12\n", tenth.copyMs, all.copyMs,
                all.copyMs / tenth.copyMs);
    std::printf("rows asked, per row        %11.2f  %10.2f              1\n", tenth.rowsAskedPerRow,
                all.rowsAskedPerRow);
    std::printf("text copied (MB)           %11.1f  %10.1f %10.2f   < 256\n", tenth.copiedTextMB, all.copiedTextMB,
                all.copiedTextMB / tenth.copiedTextMB);
}

// Hides the rows a value filter record of the grid refuses, as an owner of the filter drop-down
// combines the records.
BOOL HideByValueFilters(CZUVIGridRow* pRow, LPARAM lGrid)
{
    CZUVIGridFilter& filter = reinterpret_cast<CZUVIGridCtrl*>(lGrid)->GetFilter();
    for (const auto& [nColumn, pRecord] : filter.GetColumnFilters())
    {
        if (filter.IsRowFiltered(pRow, *pRecord))
            return TRUE;
    }
    return FALSE;
}

// Applying a value filter on the address column that keeps nine addresses in ten, as the drop-down's
// OK applies it (a layout), with about as many values checked as there are rows.
double MeasureValueFilter(int nRows)
{
    CWnd host;
    host.Attach(CreateHostWindow());
    double applyMs = -1;
    {
        CZUVIGridCtrl grid;
        MakeScaleGrid(grid, host, nRows);
        grid.EnableFilter(TRUE);
        grid.SetUserFilter(&HideByValueFilters, reinterpret_cast<LPARAM>(&grid));
        grid.AdjustLayout();
        ZUVI_GRID_COLUMN_FILTER& record = grid.GetFilter().GetColumnFilter(0);
        record.bAll = FALSE;
        for (int i = 0; i < nRows; ++i)
        {
            if (i % 10 != 0)
                record.lstValues.AddTail(CString(AddressOf(i).c_str()));
        }
        applyMs = MillisecondsOf(
            [&]
            {
                grid.SendMessage(WM_COMMAND, CZUVIGridCtrl::kFilterApplyCommand);
                ::UpdateWindow(grid.GetSafeHwnd());
            });
        grid.DestroyWindow();
    }
    host.DestroyWindow();
    return applyMs;
}

// A grid whose selection ranges the benchmark sets as Ctrl+clicks leave them: adding them one by one
// re-marks every range at each click (and tells the owner of each), which is not what is timed here.
class CRangesGrid : public CZUVIGridCtrl
{
public:
    using CZUVIGridCtrl::m_lstSel;
};

// The copy of nRanges ranges of one whole row each (every other row), which walks them all into the
// grid's own data.
double MeasureSelectionRangesCopy(int nRanges)
{
    double copyMs = -1;
    CWnd host;
    host.Attach(CreateHostWindow());
    {
        CRangesGrid grid;
        MakeScaleGrid(grid, host, 2 * nRanges);
        grid.SetFocus();
        grid.SetCurSel(CZUVIGridItemPos(0, -1),
                       CZUVIGridCtrl::kSelNew | CZUVIGridCtrl::kSelWholeRows | CZUVIGridCtrl::kSelKeyboard, FALSE);
        const CZUVIGridRange first = grid.m_lstSel.front();
        for (int i = 1; i < nRanges; ++i)
            grid.m_lstSel.emplace_back(first.m_nLeft, 2 * i, first.m_nRight, 2 * i);
        const UINT_PTR timer = ::SetTimer(nullptr, 0, 10, &AnswerMessageBox);
        BOOL bCopied = FALSE;
        const double ms = MillisecondsOf(
            [&]
            {
                bCopied = grid.Copy();
                Pump();
            });
        copyMs = bCopied ? ms : -1;
        ::KillTimer(nullptr, timer);
        grid.DestroyWindow();
    }
    host.DestroyWindow();
    return copyMs;
}

// The value filter over a tenth of the rows and all of them, and a tenth of the selection ranges
// and all of them; ten times the work may cost at most twelve times as much.
void ReportValueFilterAndRanges(int nRows, int nRanges)
{
    const double tenthFilterMs = MeasureValueFilter(nRows / 10);
    const double filterMs = MeasureValueFilter(nRows);
    std::printf("\nvalue filter, values as rows  %8d  %10d      ratio   target\n", nRows / 10, nRows);
    std::printf("apply (ms)                 %11.1f  %10.1f %10.2f   ratio < 12\n", tenthFilterMs, filterMs,
                filterMs / tenthFilterMs);
    const double tenthCopyMs = MeasureSelectionRangesCopy(nRanges / 10);
    const double copyMs = MeasureSelectionRangesCopy(nRanges);
    std::printf("\nselection ranges, copied     %8d  %10d      ratio   target\n", nRanges / 10, nRanges);
    std::printf("copy (ms)                  %11.1f  %10.1f %10.2f   ratio < 12\n", tenthCopyMs, copyMs,
                copyMs / tenthCopyMs);
}

void SetListText(HWND list, int row, int column, const wchar_t* text)
{
    LVITEMW item{};
    item.iSubItem = column;
    item.pszText = const_cast<wchar_t*>(text);
    ::SendMessageW(list, LVM_SETITEMTEXTW, row, LPARAM(&item));
}

int CALLBACK CompareListTexts(LPARAM first, LPARAM second, LPARAM list)
{
    wchar_t a[128]{}, b[128]{};
    ListView_GetItemText(HWND(list), int(first), 0, a, 128);
    ListView_GetItemText(HWND(list), int(second), 0, b, 128);
    return std::wcscmp(a, b);
}

Figures MeasureListView(int nRows)
{
    Figures figures;
    const HWND host = CreateHostWindow();
    RECT client;
    ::GetClientRect(host, &client);
    const HWND list = ::CreateWindowExW(0, WC_LISTVIEWW, L"", WS_CHILD | WS_VISIBLE | LVS_REPORT, 0, 0, client.right,
                                        client.bottom, host, HMENU(1), nullptr, nullptr);
    const wchar_t* captions[] = {L"Address", L"Status", L"Log"};
    const int widths[] = {200, 100, 250};
    for (int c = 0; c < 3; ++c)
    {
        LVCOLUMNW column{};
        column.mask = LVCF_TEXT | LVCF_WIDTH;
        column.pszText = const_cast<wchar_t*>(captions[c]);
        column.cx = widths[c];
        ::SendMessageW(list, LVM_INSERTCOLUMNW, c, LPARAM(&column));
    }
    Pump();

    const SIZE_T before = PrivateBytes();
    figures.appendAndLayoutMs = MillisecondsOf(
        [&]
        {
            // The list view repaints after every insertion unless told not to.
            ::SendMessageW(list, WM_SETREDRAW, FALSE, 0);
            for (int i = 0; i < nRows; ++i)
            {
                const std::wstring address = AddressOf(i);
                LVITEMW item{};
                item.mask = LVIF_TEXT;
                item.iItem = i;
                item.pszText = const_cast<wchar_t*>(address.c_str());
                const int row = int(::SendMessageW(list, LVM_INSERTITEMW, 0, LPARAM(&item)));
                SetListText(list, row, 1, kStatus);
                SetListText(list, row, 2, kLog);
            }
            ::SendMessageW(list, WM_SETREDRAW, TRUE, 0);
            Pump();
        });
    figures.bytesPerRow = double(PrivateBytes() - before) / nRows;
    figures.paintMs = RepaintMs(list);
    figures.scrollToEndMs = MillisecondsOf(
        [&]
        {
            ListView_EnsureVisible(list, nRows - 1, FALSE);
            ::UpdateWindow(list);
        });
    figures.setTextMs = MillisecondsOf(
        [&]
        {
            SetListText(list, nRows - 1, 1, L"Valid");
            ::UpdateWindow(list);
        });
    if (nRows == kSortRows)
        figures.sortMs = MillisecondsOf(
            [&]
            {
                ListView_SortItemsEx(list, CompareListTexts, LPARAM(list));
                ::UpdateWindow(list);
            });
    ::DestroyWindow(host);
    return figures;
}

void Report(int nRows, const Figures& grid, const Figures& peer)
{
    std::printf("\n%d rows                         grid      list view   target\n", nRows);
    std::printf("append + layout (ms)     %12.1f %12.1f   %s\n", grid.appendAndLayoutMs, peer.appendAndLayoutMs,
                nRows == 1000000 ? "< 10000" : "-");
    std::printf("  of which the rows (ms) %12.1f\n", grid.appendOnlyMs);
    std::printf("memory (bytes a row)     %12.0f %12.0f   < 1024\n", grid.bytesPerRow, peer.bytesPerRow);
    if (grid.bytesPerRowPainted >= 0)
        std::printf("  once every row painted %12.0f                < 1024\n", grid.bytesPerRowPainted);
    std::printf("paint the page (ms)      %12.2f %12.2f   < 16\n", grid.paintMs, peer.paintMs);
    std::printf("scroll to the end (ms)   %12.2f %12.2f   < 16\n", grid.scrollToEndMs, peer.scrollToEndMs);
    std::printf("  then the bar, per burst %11.2f\n", grid.barRepaintMs);
    std::printf("set one text (ms)        %12.2f %12.2f   < 16\n", grid.setTextMs, peer.setTextMs);
    if (grid.sortMs >= 0)
        std::printf("sort by a text (ms)      %12.1f %12.1f   < 1000\n", grid.sortMs, peer.sortMs);
}

void ReportGroupExpand()
{
    CWnd host;
    host.Attach(CreateHostWindow());
    const double expandMs = MeasureGroupExpand(host);
    host.DestroyWindow();
    std::printf("expand a group of %d (ms)           %10.1f   < 100\n", kGroupRows, expandMs);
}

// What ten times the rows cost beside what a tenth of them did: memory follows the rows, and the
// rest must not follow them at all.
void ReportRatios(int nRows, const Figures& grid, const Figures& tenth)
{
    std::printf("\n%d rows beside %d          ratio     target\n", nRows, nRows / 10);
    std::printf("memory (bytes a row)     %12.2f   1\n", grid.bytesPerRow / tenth.bytesPerRow);
    std::printf("paint the page           %12.2f   1\n", grid.paintMs / tenth.paintMs);
    std::printf("scroll to the end        %12.2f   1\n", grid.scrollToEndMs / tenth.scrollToEndMs);
    std::printf("set one text             %12.2f   1\n", grid.setTextMs / tenth.setTextMs);
}
}  // namespace

int wmain(int argc, wchar_t** argv)
{
    std::vector<int> rowCounts;
    bool bWithPeer = true;
    bool bVirtualCopyOnly = false;
    bool bGroupExpandOnly = false;
    bool bFilterAndRangesOnly = false;
    int nFilterRows = kScaleRows;
    int nSelectionRanges = kSelectionRanges;
    for (int i = 1; i < argc; ++i)
    {
        if (std::wcscmp(argv[i], L"--rows") == 0 && i + 1 < argc)
            rowCounts.push_back(std::max(1, _wtoi(argv[++i])));
        else if (std::wcscmp(argv[i], L"--no-peer") == 0)
            bWithPeer = false;
        else if (std::wcscmp(argv[i], L"--virtual-copy") == 0)
            bVirtualCopyOnly = true;
        else if (std::wcscmp(argv[i], L"--group-expand") == 0)
            bGroupExpandOnly = true;
        else if (std::wcscmp(argv[i], L"--filter-and-ranges") == 0)
            bFilterAndRangesOnly = true;
        else if (std::wcscmp(argv[i], L"--filter-rows") == 0 && i + 1 < argc)
            nFilterRows = std::max(10, _wtoi(argv[++i]));
        else if (std::wcscmp(argv[i], L"--ranges") == 0 && i + 1 < argc)
            nSelectionRanges = std::max(10, _wtoi(argv[++i]));
    }
    if (rowCounts.empty())
        rowCounts = {10000, 100000, 1000000};
    ::InitCommonControls();
#if defined(_WIN64)
    std::printf("x86_64 program\n");
#else
    std::printf("i686 program\n");
#endif
    std::printf("a row object %u bytes, an item %u bytes\n", unsigned(sizeof(CZUVIGridRow)),
                unsigned(sizeof(CZUVIGridItem)));
    if (bVirtualCopyOnly)
    {
        ReportVirtualCopies();
        return 0;
    }
    if (bGroupExpandOnly)
    {
        ReportGroupExpand();
        return 0;
    }
    if (bFilterAndRangesOnly)
    {
        ReportValueFilterAndRanges(nFilterRows, nSelectionRanges);
        return 0;
    }
    std::vector<std::pair<int, Figures>> measured;
    for (int nRows : rowCounts)
    {
        const Figures grid = MeasureGrid(nRows);
        const Figures peer = bWithPeer ? MeasureListView(nRows) : Figures{};
        Report(nRows, grid, peer);
        for (const auto& [nOther, other] : measured)
        {
            if (nOther * 10 == nRows)
                ReportRatios(nRows, grid, other);
        }
        measured.emplace_back(nRows, grid);
        if (nRows == kScaleRows)
        {
            ReportScale(MeasureScale());
            ReportVirtualCopies();
            ReportValueFilterAndRanges(nFilterRows, nSelectionRanges);
        }
    }
    return 0;
}
