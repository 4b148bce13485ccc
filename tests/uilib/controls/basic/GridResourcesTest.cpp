// The grid's own resources as the program loads them: its texts, the filter drop-down's dialog with
// its four controls, the column-drag cursors, and its image strips with their cell counts.
#include "resources/uilib/uilib_res.h"
#include "uilib/drawing/images/ZUVIToolBarImages.h"

#include "tests/uilib/controls/EditsTestSupport.h"

using namespace editstest;

namespace grid_resources_test
{
// Takes each resource by id out of the running executable and compares it with a table or a fixed
// value: texts, window classes, cursor shapes and image cell counts. Small helpers turn a raw
// handle or id into something comparable, and they work on zeroed buffers, so a missing string or
// window reads as empty text and fails the comparison. The dialog test needs a parent window and
// so runs on a hosted fixture, while the others run without one. The last test draws an icon into
// a bitmap in memory and counts pixels of one exact colour.
CString LibraryString(UINT nId)
{
    wchar_t text[256] = {};
    ::LoadStringW(::GetModuleHandleW(nullptr), nId, text, 256);
    return text;
}

CString ClassOf(HWND hWnd)
{
    wchar_t name[64] = {};
    ::GetClassNameW(hWnd, name, 64);
    return name;
}

INT_PTR CALLBACK KeepDialog(HWND, UINT message, WPARAM, LPARAM)
{
    // TRUE for WM_INITDIALOG lets the dialog manager set the default focus; FALSE for the rest
    // leaves them to its standard handling.
    return message == WM_INITDIALOG;
}

struct CursorShape
{
    CSize size;
    CPoint hotSpot;
};

CursorShape ShapeOf(HCURSOR hCursor)
{
    // GetIconInfo creates new bitmaps for the caller, so both are deleted below once the mask has
    // been measured. A monochrome cursor of 32 by 32 has a mask 64 rows high, which halves to 32.
    ICONINFO info = {};
    ::GetIconInfo(hCursor, &info);
    BITMAP mask = {};
    ::GetObjectW(info.hbmMask, sizeof(mask), &mask);
    // A monochrome cursor keeps its AND and XOR masks one above the other.
    const int nHeight = info.hbmColor != nullptr ? mask.bmHeight : mask.bmHeight / 2;
    // A monochrome cursor has no colour bitmap, only the mask.
    if (info.hbmColor != nullptr)
        ::DeleteObject(info.hbmColor);
    ::DeleteObject(info.hbmMask);
    return {CSize(mask.bmWidth, nHeight), CPoint(int(info.xHotspot), int(info.yHotspot))};
}

// A suite of its own name, because the framework does not let TEST and TEST_F share one.
class GridResourcesDialog : public HostedTest
{
};

}  // namespace grid_resources_test

using namespace grid_resources_test;

TEST(GridResources, StringsHoldTheGridsTexts)
{
    const struct
    {
        UINT nId;
        const wchar_t* text;
    } cases[] = {
        {IDS_ZUVI_GRID_CLEAR_FILTERS, L"Clear All Filters"},
        {IDS_ZUVI_GRID_GROUP_BY_PROMPT, L"Drag a column header here to group by that column."},
        {IDS_ZUVI_GRID_FIELD_CHOOSER, L"Field Chooser"},
        {IDS_ZUVI_GRID_NO_FIELDS, L"(no fields available)"},
        {IDS_ZUVI_GRID_QUERY_CLEAR_CELLS, L"Do you want to clear the contents of the cells?"},
        {IDS_ZUVI_GRID_QUERY_REPLACE_CELLS, L"Do you want to replace the contents of the destination cells?"},
        {IDS_ZUVI_GRID_FILTER_SEARCH, L"Search"},
        {IDS_ZUVI_GRID_FILTER_SELECT_ALL, L"Select All"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LibraryString(c.nId), CString(c.text)) << c.nId;
}

TEST_F(GridResourcesDialog, FilterListDialogCreatesWithItsFourControls)
{
    // The template has the WS_CHILD style, so creation needs the host as a parent.
    const HWND hDialog = ::CreateDialogParamW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDD_ZUVI_GRID_FILTER_LIST),
                                              m_host.GetSafeHwnd(), KeepDialog, 0);
    ASSERT_NE(hDialog, nullptr);
    EXPECT_EQ(ClassOf(::GetDlgItem(hDialog, IDOK)), L"Button");
    EXPECT_EQ(ClassOf(::GetDlgItem(hDialog, IDCANCEL)), L"Button");
    EXPECT_EQ(ClassOf(::GetDlgItem(hDialog, IDC_ZUVI_GRID_FILTER_SEARCH)), L"Edit");
    EXPECT_EQ(ClassOf(::GetDlgItem(hDialog, IDC_ZUVI_GRID_FILTER_LIST)), L"ListBox");
    // The list fills the room between the search edit above and the buttons below.
    RECT edit{}, list{}, ok{};
    ::GetWindowRect(::GetDlgItem(hDialog, IDC_ZUVI_GRID_FILTER_SEARCH), &edit);
    ::GetWindowRect(::GetDlgItem(hDialog, IDC_ZUVI_GRID_FILTER_LIST), &list);
    ::GetWindowRect(::GetDlgItem(hDialog, IDOK), &ok);
    EXPECT_LE(edit.bottom, list.top);
    EXPECT_LE(list.bottom, ok.top);
    EXPECT_EQ(::GetWindowLongW(hDialog, GWL_STYLE) & WS_CHILD, WS_CHILD);
    ::DestroyWindow(hDialog);
}

TEST(GridResources, ColumnDragCursorsLoadWithTheirHotSpots)
{
    for (UINT nId : {UINT(IDC_ZUVI_GRID_REMOVE_COLUMN), UINT(IDC_ZUVI_NODROP)})
    {
        // Cursors loaded this way are shared by the system, so they are not destroyed here.
        const HCURSOR hCursor = ::LoadCursorW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(nId));
        ASSERT_NE(hCursor, nullptr) << nId;
        const CursorShape shape = ShapeOf(hCursor);
        EXPECT_EQ(shape.size, CSize(32, 32)) << nId;
        EXPECT_EQ(shape.hotSpot, CPoint(1, 1)) << nId;
    }
}

TEST(GridResources, ImageStripsLoadAsCellsOfTheirSizes)
{
    const struct
    {
        UINT nId;
        CSize cell;
        int nCount;
    } cases[] = {
        {IDB_ZUVI_GRID_HEADER_IMAGES, CSize(14, 14), 3}, {IDB_ZUVI_GRID_STATE_ICONS, CSize(14, 14), 5},
        {IDB_ZUVI_GRID_FILTER_ICONS, CSize(12, 12), 6},  {IDB_ZUVI_GRID_FILTER_ICONS_LOWCOLOR, CSize(12, 12), 6},
        {IDB_ZUVI_GRID_FILTER_BAR, CSize(16, 16), 1},
    };
    for (const auto& c : cases)
    {
        // A new object for each row, so no cells of the strip before can enter the count.
        CZUVIToolBarImages images;
        // The size is set before loading because the expected count is in cells of this size.
        images.SetImageSize(c.cell);
        ASSERT_TRUE(images.Load(c.nId)) << c.nId;
        EXPECT_EQ(images.GetCount(), c.nCount) << c.nId;
    }
}

// Loading recolours the filter icons' grey to the text colour: the icons must hold that exact grey.
TEST(GridResources, FilterIconsAreDrawnInTheGreyThatLoadingRecolours)
{
    CZUVIToolBarImages images;
    images.SetImageSize(CSize(12, 12));
    ASSERT_TRUE(images.Load(IDB_ZUVI_GRID_FILTER_ICONS));
    const COLORREF clrInk = RGB(92, 92, 92);

    CClientDC screen(nullptr);
    CDC dc;
    dc.CreateCompatibleDC(&screen);
    CBitmap bitmap;
    // Made compatible with the screen, not with the memory DC, whose initial bitmap is monochrome
    // and would give a bitmap without colours.
    bitmap.CreateCompatibleBitmap(&screen, 12, 12);
    CBitmap* pOld = dc.SelectObject(&bitmap);
    dc.FillSolidRect(CRect(0, 0, 12, 12), RGB(255, 255, 255));
    images.Draw(&dc, CRect(0, 0, 12, 12), 1);
    int nInk = 0;
    // Each exact match adds one, out of 144 pixels; blended shades do not count.
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 12; ++x)
            nInk += dc.GetPixel(x, y) == clrInk;
    // The bitmap is destroyed before the DC, as it was declared later, and it cannot be deleted
    // while still selected.
    dc.SelectObject(pOld);
    EXPECT_GT(nInk, 20);
}
