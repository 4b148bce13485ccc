// The library's images arrive in the executable as the resource script names them: cursors with
// their hot spots, icons at every size, the SVG icon sheet and the theme names.
#include "resources/uilib/uilib_res.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{
HINSTANCE Module()
{
    return ::GetModuleHandleW(nullptr);
}

struct CursorCase
{
    int id;
    DWORD hotX, hotY;
};

TEST(LibraryResources, CursorsLoadWithTheirHotSpots)
{
    const CursorCase cases[] = {{IDC_ZUVI_HAND, 9, 1},
                                {IDC_ZUVI_TABGROUP_DROP, 1, 1},
                                {IDC_ZUVI_TABGROUP_NODROP, 1, 1},
                                {IDC_ZUVI_CALENDAR_WEEK, 30, 16},
                                {IDC_ZUVI_SPLITTER_HORZ, 16, 16},
                                {IDC_ZUVI_SPLITTER_VERT, 16, 16},
                                {IDC_ZUVI_CHART_ZOOM, 12, 12}};
    for (const CursorCase& c : cases)
    {
        SCOPED_TRACE(c.id);
        auto cursor =
            static_cast<HCURSOR>(::LoadImageW(Module(), MAKEINTRESOURCEW(c.id), IMAGE_CURSOR, 32, 32, LR_DEFAULTCOLOR));
        ASSERT_NE(cursor, nullptr);
        ICONINFO info{};
        ASSERT_TRUE(::GetIconInfo(cursor, &info));
        EXPECT_FALSE(info.fIcon);
        EXPECT_EQ(info.xHotspot, c.hotX);
        EXPECT_EQ(info.yHotspot, c.hotY);
        ::DeleteObject(info.hbmColor);
        ::DeleteObject(info.hbmMask);
        ::DestroyCursor(cursor);
    }
}

// Every size is drawn from the SVG at that size; a picture that came out empty would be the
// rasteriser failing quietly, so some pixel of the 32-bit image must be opaque.
TEST(LibraryResources, IconsHaveOpaquePixelsAtEverySize)
{
    for (int id : {IDI_ZUVI_PROGRAM, IDI_ZUVI_LINK, IDI_ZUVI_COLOR_BUTTON})
        for (int size : {16, 24, 32, 48})
        {
            SCOPED_TRACE(testing::Message() << id << " at " << size);
            auto icon = static_cast<HICON>(
                ::LoadImageW(Module(), MAKEINTRESOURCEW(id), IMAGE_ICON, size, size, LR_DEFAULTCOLOR));
            ASSERT_NE(icon, nullptr);
            ICONINFO info{};
            ASSERT_TRUE(::GetIconInfo(icon, &info));
            BITMAP bitmap{};
            ::GetObjectW(info.hbmColor, sizeof bitmap, &bitmap);
            EXPECT_EQ(bitmap.bmWidth, size);

            BITMAPINFO format{};
            format.bmiHeader = {sizeof(BITMAPINFOHEADER), size, -size, 1, 32, BI_RGB};
            std::vector<DWORD> pixels(size * size);
            HDC screen = ::GetDC(nullptr);
            ::GetDIBits(screen, info.hbmColor, 0, size, pixels.data(), &format, DIB_RGB_COLORS);
            ::ReleaseDC(nullptr, screen);
            EXPECT_TRUE(std::any_of(pixels.begin(), pixels.end(), [](DWORD p) { return (p >> 24) == 0xFF; }));
            ::DeleteObject(info.hbmColor);
            ::DeleteObject(info.hbmMask);
            ::DestroyIcon(icon);
        }
}

TEST(LibraryResources, IconSheetIsEmbeddedAsSvgText)
{
    HRSRC found = ::FindResourceW(Module(), MAKEINTRESOURCEW(IDR_ZUVI_ICON_LIST), L"SVG");
    ASSERT_NE(found, nullptr);
    auto text = static_cast<const char*>(::LockResource(::LoadResource(Module(), found)));
    std::string document(text, ::SizeofResource(Module(), found));
    EXPECT_EQ(document.rfind("<svg", 0), 0u);
    EXPECT_EQ(document.find("<svg x=\"112\""), document.rfind("<svg "));  // eight images, the last at x 112
}

TEST(LibraryResources, ThemeNamesAreStrings)
{
    wchar_t text[256];
    ASSERT_GT(::LoadStringW(Module(), IDS_ZUVI_THEME_FIRST + 7, text, 256), 0);
    EXPECT_STREQ(text, L"Activate Office 2007 application look (Silver)\nOff&ice 2007 &Silver");
    ASSERT_GT(::LoadStringW(Module(), IDS_ZUVI_THEME_OFFICE2013_WHITE + 16, text, 256), 0);
    EXPECT_STREQ(text, L"Activate Office 2019 application look (Black)\nOffice 201&9 &Black");
}
}  // namespace
