// Every theme: the header of a grid that follows the theme's colours reads, its text colour well
// apart from the fill under it (the light headers of the dark themes among them).
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/application/ZUVIWinApp.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"
#include "uilib/grid/control/ZUVIGridCtrl.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace
{
int Lightness(COLORREF color)
{
    return (GetRValue(color) * 299 + GetGValue(color) * 587 + GetBValue(color) * 114) / 1000;
}

// The colour the grid fills a header item with, read back from a bitmap.
COLORREF HeaderFill(CZUVIGridCtrl& grid)
{
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    BITMAPINFO info{{sizeof(BITMAPINFOHEADER), 40, -20, 1, 32, BI_RGB}};
    void* bits = nullptr;
    HBITMAP bitmap = ::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ previous = ::SelectObject(dc.GetSafeHdc(), bitmap);
    grid.OnFillHeaderItem(&dc, CRect(0, 0, 40, 20));
    const COLORREF fill = dc.GetPixel(20, 10);
    ::SelectObject(dc.GetSafeHdc(), previous);
    ::DeleteObject(bitmap);
    return fill;
}
}  // namespace

TEST(GridHeaderText, EveryThemeWritesItsGridHeadersApartFromTheirFill)
{
    for (int nTheme = 0; nTheme <= CZUVIWinApp::LastVisualTheme; ++nTheme)
    {
        SCOPED_TRACE(nTheme);
        CZUVIWinApp app(L"GridHeaderTextTest");
        app.SetVisualTheme(nTheme);
        CZUVIGridCtrl grid;
        grid.SetVisualManagerColorTheme(TRUE, FALSE);
        const COLORREF fill = HeaderFill(grid);
        if (nTheme == CZUVIWinApp::ThemeVS2012Dark)
        {
            EXPECT_LT(Lightness(fill), 100) << "the dark theme took";
        }
        COLORREF text = grid.OnGetHeaderTextColor(FALSE, FALSE);
        // Without a colour of the theme's the header writes in the system's button text.
        if (text == kNoColor)
            text = ZUVIGlobalData.buttonTextColor;
        EXPECT_GE(std::abs(Lightness(text) - Lightness(fill)), 100) << std::hex << "text " << text << " on " << fill;
    }
    CZUVIVisualManager::SetDefaultManager(RUNTIME_CLASS(CZUVIVisualManager));
}
