// The skinned themes at 144 dpi: the image lists and skins they enlarge take the copies the style
// module holds drawn at that scale, pixel for pixel, rather than a smooth resize of the small ones;
// a scale without such a copy still resamples.

#include "tests/uilib/themes/CarbonTestSupport.h"
#include "tests/uilib/themes/Office2007TestSupport.h"
#include "tests/uilib/themes/ScenicTestSupport.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/drawing/theme/ZUVIControlRenderer.h"
#include "uilib/themes/skins/ZUVIStyleValues.h"

#include <gtest/gtest.h>

#include <vector>

namespace scaledskins
{
// The screen's scale with DPI scaling on, for the life of a test.
class ScopedUiScale
{
public:
    explicit ScopedUiScale(double scale) : m_scale(ZUVIGlobalData.dpiScale), m_enabled(ZUVIGlobalData.dpiScalingEnabled)
    {
        ZUVIGlobalData.dpiScale = scale;
        ZUVIGlobalData.dpiScalingEnabled = TRUE;
    }
    ~ScopedUiScale()
    {
        ZUVIGlobalData.dpiScale = m_scale;
        ZUVIGlobalData.dpiScalingEnabled = m_enabled;
    }
    ScopedUiScale(const ScopedUiScale&) = delete;
    ScopedUiScale& operator=(const ScopedUiScale&) = delete;

private:
    double m_scale;
    BOOL m_enabled;
};

// The bitmap's pixels as 32-bit rows from the top; empty when there is no bitmap.
std::vector<DWORD> Pixels(HBITMAP hBitmap)
{
    BITMAP bitmap{};
    if (hBitmap == nullptr || ::GetObjectW(hBitmap, sizeof(bitmap), &bitmap) == 0)
        return {};
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = bitmap.bmWidth;
    info.bmiHeader.biHeight = -std::abs(bitmap.bmHeight);
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    std::vector<DWORD> pixels(size_t(bitmap.bmWidth) * std::abs(bitmap.bmHeight));
    HDC hdc = ::GetDC(nullptr);
    const int rows = ::GetDIBits(hdc, hBitmap, 0, std::abs(bitmap.bmHeight), pixels.data(), &info, DIB_RGB_COLORS);
    ::ReleaseDC(nullptr, hdc);
    return rows == std::abs(bitmap.bmHeight) ? pixels : std::vector<DWORD>{};
}

// An image list of the style module read as the shipped documents describe their glyph lists.
std::vector<DWORD> ModuleImages(const CString& strName, CSize cell, double scale = 1.0)
{
    CString element;
    element.Format(L"<I><SIZE>%d, %d</SIZE><PREMLTCHECK>FALSE</PREMLTCHECK><MAPTO3D>FALSE</MAPTO3D></I>", cell.cx,
                   cell.cy);
    CZUVITagManager tags(element);
    CZUVIToolBarImages images;
    if (!CZUVIStyleValues::ReadImages(tags, L"I", images, strName))
        return {};
    if (scale != 1.0)
        images.SmoothResize(scale);
    return Pixels(images.GetImageWell());
}

// A list the theme enlarged holds the module's copy drawn at 150 %, which a resample of the small
// list does not match (so the comparison tells the two apart).
void ExpectDrawnCopy(const CZUVIToolBarImages& images, const CString& strName, CSize small)
{
    const CSize large(int(small.cx * 1.5 + 0.5), int(small.cy * 1.5 + 0.5));
    EXPECT_EQ(CSize(images.GetImageSize()), large);
    EXPECT_DOUBLE_EQ(images.GetScale(), 1.5);
    const std::vector<DWORD> drawn = ModuleImages(strName + L"_150", large);
    ASSERT_FALSE(drawn.empty());
    EXPECT_NE(ModuleImages(strName, small, 1.5), drawn);
    EXPECT_EQ(Pixels(images.GetImageWell()), drawn);
}

// A glyph list of the style module loaded whole in cells of the size, as the caption buttons' lists
// are, resampled when a scale is given.
std::vector<DWORD> ModuleGlyphs(const CString& strName, CSize cell, double scale = 1.0)
{
    CZUVIToolBarImages images;
    images.SetImageSize(cell);
    if (!images.LoadEx(strName))
        return {};
    if (scale != 1.0)
        images.SmoothResize(scale);
    return Pixels(images.GetImageWell());
}

using office2007test::LoadShippedScheme;
using office2007test::Office2007StyleTest;

TEST_F(Office2007StyleTest, At144DpiTheEnlargedListsAndSkinsAreTheCopiesDrawnAtThatScale)
{
    ScopedUiScale scale(1.5);
    ASSERT_TRUE(LoadShippedScheme(theme, L"BLUE_IDX_RUZ_OFFICE2007_STYLE"));
    {
        SCOPED_TRACE("pins");
        ExpectDrawnCopy(theme.m_imgMenuItemPin, theme.GetImageResourceName(L"MENU_ITEM_PIN"), CSize(16, 16));
        // first use keeps the list as read
        EXPECT_EQ(theme.GetPinSize(TRUE), CSize(24, 24));
        EXPECT_DOUBLE_EQ(theme.m_imgMenuItemPin.GetScale(), 1.5);
    }
    {
        SCOPED_TRACE("launch glyph");
        ExpectDrawnCopy(theme.m_imgRibbonBtnLaunchIcon, theme.GetImageResourceName(L"RB_BTN_LAUNCH_ICON"), CSize(9, 9));
    }
    // The renderers pick theirs the same way: the check box skin.
    CZUVIControlRenderer& check = theme.m_rndRibbonBtnCheck;
    EXPECT_TRUE(check.IsScaled());
    const std::vector<DWORD> drawn =
        ModuleImages(theme.GetImageResourceName(L"RB_BTN_CHECK_150"), CSize(check.GetImages().GetImageSize()));
    ASSERT_FALSE(drawn.empty());
    EXPECT_EQ(Pixels(check.GetImages().GetImageWell()), drawn);
}

TEST_F(Office2007StyleTest, AScaleWithoutDrawnCopiesResamplesTheLists)
{
    ScopedUiScale scale(1.25);
    ASSERT_TRUE(LoadShippedScheme(theme, L"BLUE_IDX_RUZ_OFFICE2007_STYLE"));
    const CString name = theme.GetImageResourceName(L"MENU_ITEM_PIN");
    EXPECT_EQ(CSize(theme.m_imgMenuItemPin.GetImageSize()), CSize(20, 20));
    EXPECT_DOUBLE_EQ(theme.m_imgMenuItemPin.GetScale(), 1.25);
    EXPECT_EQ(Pixels(theme.m_imgMenuItemPin.GetImageWell()), ModuleImages(name, CSize(16, 16), 1.25));
    EXPECT_EQ(theme.m_imgMenuItemPin.GetCount(), 2);
}

// The caption buttons' glyphs, normal and small, and the list marks are read for the scale as well:
// at 150 and 200 % each holds the module's copy drawn at that scale, which a resample does not match.
TEST_F(Office2007StyleTest, TheCaptionGlyphsAndListMarksAreTheCopiesDrawnForTheScale)
{
    for (const double factor : {1.5, 2.0})
    {
        SCOPED_TRACE(factor);
        ScopedUiScale scale(factor);
        ASSERT_TRUE(LoadShippedScheme(theme, L"BLUE_IDX_RUZ_OFFICE2007_STYLE"));
        const CString percent = factor == 1.5 ? L"_150" : L"_200";
        const struct
        {
            const CZUVIToolBarImages& images;
            LPCTSTR lpszImage;
            CSize small;
            bool bWhole;  // loaded whole, not read through a document element
        } kLists[] = {{theme.m_imgSysBtnClose[0], L"SYS_BTN_CLOSE", CSize(11, 11), true},
                      {theme.m_imgSysBtnMinimize[1], L"SYS_BTN_MINIMIZE_S", CSize(9, 9), true},
                      {theme.m_imgMenuItemMarkerC, L"MENU_ITEM_MARKER_C", CSize(16, 16), false},
                      {theme.m_imgMenuItemMarkerR, L"MENU_ITEM_MARKER_R", CSize(16, 16), false}};
        for (const auto& list : kLists)
        {
            SCOPED_TRACE(CStringA(list.lpszImage).GetString());
            const CString name = theme.GetImageResourceName(list.lpszImage);
            const CSize large(int(list.small.cx * factor + 0.5), int(list.small.cy * factor + 0.5));
            EXPECT_EQ(CSize(list.images.GetImageSize()), large);
            EXPECT_DOUBLE_EQ(list.images.GetScale(), factor);
            const std::vector<DWORD> drawn =
                list.bWhole ? ModuleGlyphs(name + percent, large) : ModuleImages(name + percent, large);
            ASSERT_FALSE(drawn.empty());
            EXPECT_NE(list.bWhole ? ModuleGlyphs(name, list.small, factor) : ModuleImages(name, list.small, factor),
                      drawn);
            EXPECT_EQ(Pixels(list.images.GetImageWell()), drawn);
        }
    }
}

using scenictest::ScenicTest;

TEST_F(ScenicTest, At144DpiTheLaunchGlyphIsTheCopyDrawnAtThatScale)
{
    ScopedUiScale scale(1.5);
    ASSERT_TRUE(scenictest::LoadDocument(theme, scenictest::ShippedDocument()));
    ExpectDrawnCopy(theme.m_imgRibbonBtnLaunchIcon, theme.MakeStyleResourceId(L"RB_BTN_LAUNCH_ICON"), CSize(9, 9));
}

using carbontest::CarbonLiveTest;

// Carbon's list marks are read for the scale as well, into the sources its links recolour: at 150
// and 200 % each source holds the module's copy drawn at that scale, and the marks the lists draw
// are that large and flagged with the scale, so they are drawn as they are, not stretched.
TEST_F(CarbonLiveTest, TheListMarksAreTheCopiesDrawnForTheScale)
{
    for (const double factor : {1.5, 2.0})
    {
        SCOPED_TRACE(factor);
        ScopedUiScale scale(factor);
        app.SetVisualTheme(App::ThemeCarbon);
        CZUVIVisualManagerCarbon* pTheme = Theme();
        ASSERT_NE(pTheme, nullptr);
        pTheme->OnUpdateSystemColors();  // read again at this scale
        ASSERT_TRUE(pTheme->m_bStyleLoaded);
        const CString percent = factor == 1.5 ? L"_150" : L"_200";
        const CSize large(int(16 * factor + 0.5), int(16 * factor + 0.5));
        const struct
        {
            const CZUVIToolBarImages& source;
            const CZUVIToolBarImages& marks;
            LPCTSTR lpszImage;
        } kMarks[] = {{pTheme->m_MenuItemMarkerCSrc, pTheme->m_imgMenuItemMarkerC, L"MENU_ITEM_MARKER_C"},
                      {pTheme->m_MenuItemMarkerRSrc, pTheme->m_imgMenuItemMarkerR, L"MENU_ITEM_MARKER_R"}};
        for (const auto& mark : kMarks)
        {
            SCOPED_TRACE(CStringA(mark.lpszImage).GetString());
            const CString name = CString(L"CARBON_") + mark.lpszImage;
            const std::vector<DWORD> drawn = ModuleImages(name + percent, large);
            ASSERT_FALSE(drawn.empty());
            EXPECT_NE(ModuleImages(name, CSize(16, 16), factor), drawn);
            EXPECT_EQ(Pixels(mark.source.GetImageWell()), drawn);
            EXPECT_EQ(CSize(mark.marks.GetImageSize()), large);
            EXPECT_DOUBLE_EQ(mark.marks.GetScale(), factor);
        }
    }
}
}  // namespace scaledskins
