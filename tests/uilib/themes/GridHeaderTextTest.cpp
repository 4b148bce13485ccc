// Every theme: the header of a grid that follows the theme's colours reads, its text colour well
// apart from the fill under it (the light headers of the dark themes among them).
#include "tests/uilib/themes/Office2016TestSupport.h"
#include "uilib/core/application/ZUVIWinApp.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/docking/layout/ZUVIDockManager.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"
#include "uilib/grid/control/ZUVIGridCtrl.h"
#include "uilib/themes/office2010/ZUVIVisualManager2010.h"
#include "uilib/themes/winxp/ZUVIWinXPVisualManager.h"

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

// What a switch to each theme id writes class-wide, given back at the end: the tests after this one
// build their themes on the default palettes and schemes, not on the last id's (Office 2019 Black
// leaves the Visual Studio 2012 family on its dark palette).
class ScopedThemeIdSettings
{
public:
    ~ScopedThemeIdSettings() { CZUVIDockManager::SetDockingMode(m_nDockingMode); }

private:
    office2016test::ScopedOfficeSettings m_officeAndPalette;
    CZUVIScopedValue<int> m_scheme2007{CZUVIVisualManager2007::m_nStyleScheme};
    CZUVIScopedValue<int> m_scheme2010{CZUVIVisualManager2010::m_nStyleScheme};
    CZUVIScopedValue<BOOL> m_themedTabs{CZUVIWinXPVisualManager::m_bThemedTabs};
    int m_nDockingMode = CZUVIDockManager::GetDockingMode();
};
}  // namespace

TEST(GridHeaderText, EveryThemeWritesItsGridHeadersApartFromTheirFill)
{
    const ScopedThemeIdSettings settings;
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
