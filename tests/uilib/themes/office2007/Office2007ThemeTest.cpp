// The Office 2007 theme's class: the skin only in force in rich colour, the scheme kept across
// theme objects and switched by theme id on a live frame without leaking GDI objects, state rows
// read only where the image holds them, and the bitmap cache that stretches a skin once per size.

#include "tests/uilib/themes/Office2007TestSupport.h"
#include "tests/uilib/themes/ThemeLiveTestSupport.h"
#include "uilib/drawing/images/ZUVIBitmapCache.h"

#include <gtest/gtest.h>

namespace office2007theme
{
using App = CZUVIWinApp;
using office2007test::kVersionT7;
using office2007test::LoadDocument;
using office2007test::Office2007StyleTest;

// The test's strip of four 12 by 12 states: red, green, blue, yellow.
const COLORREF kRowColors[] = {RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255), RGB(255, 255, 0)};

BOOL LoadRowsRenderer(CZUVIControlRenderer& renderer)
{
    return renderer.Create(CZUVIControlRendererParams(L"T7_TB_BTN", CRect(0, 0, 12, 12), CRect(2, 2, 2, 2)));
}

TEST_F(Office2007StyleTest, TheSkinIsDroppedInLowColourAndHighContrast)
{
    const CString document = kVersionT7 + LR"(<MAINWND><CAPTION><ActiveStart>1, 2, 3</ActiveStart></CAPTION></MAINWND>
<BARS><TOOLBAR><BUTTON><SIZE>12, 12</SIZE></BUTTON></TOOLBAR></BARS>)";
    const struct
    {
        const char* name;
        int bits;
        BOOL highContrast;
    } cases[] = {{"8 bits per pixel", 8, FALSE}, {"high contrast", 32, TRUE}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(LoadDocument(theme, document));
        ASSERT_EQ(theme.m_rndToolBarBtn.GetImageCount(), 4);
        xptest::ScopedScheme poor(xptest::kClassic, c.bits, c.highContrast);
        theme.OnUpdateSystemColors();
        EXPECT_FALSE(theme.m_bStyleLoaded);
        EXPECT_EQ(theme.m_rndToolBarBtn.GetImageCount(), 0);
        EXPECT_EQ(theme.m_clrCaptionActiveStart, kNoColor);
    }
}

TEST(Office2007Theme, SchemeNamesAndImageNamesFollowTheSchemeTable)
{
    EXPECT_EQ(CZUVIVisualManager2007::GetStyleResourceName(0), L"BLUE_IDX_RUZ_OFFICE2007_STYLE");
    EXPECT_EQ(CZUVIVisualManager2007::GetStyleResourceName(1), L"BLACK_IDX_RUZ_OFFICE2007_STYLE");
    EXPECT_EQ(CZUVIVisualManager2007::GetStyleResourceName(2), L"AQUA_IDX_RUZ_OFFICE2007_STYLE");
    EXPECT_EQ(CZUVIVisualManager2007::GetStyleResourceName(3), L"SILVER_IDX_RUZ_OFFICE2007_STYLE");
    EXPECT_EQ(CZUVIVisualManager2007::GetStyleResourceName(5), L"IDX_RUZ_OFFICE2007_STYLE");
    EXPECT_EQ(CZUVIVisualManager2007::GetImageResourceName(L"MAINBRD"), L"MAINBRD");
    CZUVIVisualManager2007::m_strImagePrefix = L"2007_2_";
    EXPECT_EQ(CZUVIVisualManager2007::GetImageResourceName(L"MAINBRD"), L"2007_2_MAINBRD");
    CZUVIVisualManager2007::ReleaseStyleModule();
}

// A renderer draws a state only from rows its image holds: a fifth row of a four-row strip would be
// read from below the bitmap.
TEST(Office2007Theme, RendererStatesPastTheImageAreNotDrawn)
{
    CZUVIControlRenderer renderer;
    ASSERT_TRUE(LoadRowsRenderer(renderer));
    EXPECT_EQ(renderer.GetImageCount(), 4);
    DibDC dib(12, 12);
    for (UINT row = 0; row < 4; ++row)
    {
        dib.Fill(kThemePaper);
        EXPECT_TRUE(renderer.Draw(&dib.Cdc(), CRect(0, 0, 12, 12), row));
        EXPECT_TRUE(ColorNear(SampleColor(dib, 6, 6), kRowColors[row], 2)) << row;
    }
    dib.Fill(kThemePaper);
    EXPECT_FALSE(renderer.Draw(&dib.Cdc(), CRect(0, 0, 12, 12), 4));
    EXPECT_EQ(SampleColor(dib, 6, 6), kThemePaper);
}

TEST(Office2007BitmapCache, OneItemPerSizeWithEveryStateStretched)
{
    CZUVIControlRenderer renderer;
    ASSERT_TRUE(LoadRowsRenderer(renderer));
    CZUVIBitmapCache cache;
    EXPECT_EQ(cache.Cache(CSize(30, 20), renderer), 0);
    EXPECT_EQ(cache.Cache(CSize(30, 20), renderer), -1);
    EXPECT_EQ(cache.CacheY(40, renderer), 1);
    EXPECT_EQ(cache.FindIndex(CSize(12, 40)), 1);
    EXPECT_EQ(cache.FindIndex(CSize(12, 41)), -1);
    EXPECT_EQ(cache.GetCount(), 2);
    EXPECT_EQ(cache.Get(-1), nullptr);
    EXPECT_EQ(cache.Get(2), nullptr);

    CZUVIBitmapCache::CBitmapCacheItem* pItem = cache.Get(0);
    ASSERT_NE(pItem, nullptr);
    EXPECT_EQ(pItem->GetCount(), 4);
    DibDC dib(40, 30);
    for (int row = 0; row < 4; ++row)
    {
        dib.Fill(kThemePaper);
        pItem->Draw(&dib.Cdc(), CRect(5, 5, 6, 6), row);
        // drawn at its own size from the top-left corner only
        EXPECT_TRUE(ColorNear(SampleColor(dib, 20, 15), kRowColors[row], 2)) << row;
        EXPECT_EQ(SampleColor(dib, 36, 15), kThemePaper);
        EXPECT_EQ(SampleColor(dib, 20, 26), kThemePaper);
    }
    // a state the item does not hold draws nothing
    dib.Fill(kThemePaper);
    pItem->Draw(&dib.Cdc(), CRect(5, 5, 35, 25), 4);
    EXPECT_EQ(SampleColor(dib, 20, 15), kThemePaper);

    cache.Clear();
    EXPECT_EQ(cache.GetCount(), 0);
    EXPECT_EQ(cache.Get(0), nullptr);
}

// Resizing a window asks for a new size at every step; the cache keeps the latest ones only.
TEST(Office2007BitmapCache, StaysBoundedWhileTheSizeKeepsChanging)
{
    CZUVIControlRenderer renderer;
    ASSERT_TRUE(LoadRowsRenderer(renderer));
    CZUVIBitmapCache cache;
    const long left = GdiObjectsLeftBehind(
        [&]
        {
            for (int cy = 10; cy < 210; ++cy)
            {
                const int index = cache.CacheY(cy, renderer);
                ASSERT_GE(index, 0);
                ASSERT_NE(cache.Get(index), nullptr);
                EXPECT_EQ(cache.FindIndex(CSize(12, cy)), index);
            }
            EXPECT_EQ(cache.GetCount(), CZUVIBitmapCache::kMaxItems);
            EXPECT_EQ(cache.FindIndex(CSize(12, 10)), -1);
            cache.Clear();
        });
    EXPECT_EQ(left, 0);
}

TEST(Office2007BitmapCache, DrawYKeepsTheEndsAndStretchesTheMiddle)
{
    CZUVIControlRenderer renderer;
    ASSERT_TRUE(LoadRowsRenderer(renderer));
    CZUVIBitmapCache cache;
    const int index = cache.Cache(CSize(12, 10), renderer);
    ASSERT_GE(index, 0);
    CZUVIBitmapCache::CBitmapCacheItem* pItem = cache.Get(index);
    DibDC dib(60, 10);
    dib.Fill(kThemePaper);
    EXPECT_NE(pItem->DrawY(&dib.Cdc(), CRect(0, 0, 60, 10), 3, 3, 2), 0);
    // both ends and the stretched middle cover the whole width
    for (int x : {1, 30, 58})
        EXPECT_TRUE(ColorNear(SampleColor(dib, x, 5), kRowColors[2], 2)) << x;
    // ends that take the whole image leave nothing to stretch
    EXPECT_EQ(pItem->DrawY(&dib.Cdc(), CRect(0, 0, 60, 10), 6, 6, 2), 6);
}

class Office2007LiveTest : public themelive::ToolbarFrameTest
{
protected:
    Office2007LiveTest() : ToolbarFrameTest(L"Office2007LiveTest") {}
    void SetUp() override
    {
        ToolbarFrameTest::SetUp();
        app.AddVisualTheme(App::ThemeOfficeXP, 1001);
        for (int i = 0; i < 4; ++i)
            app.AddVisualTheme(App::ThemeOffice2007Blue + i, 1010 + i);
    }
    void TearDown() override
    {
        ToolbarFrameTest::TearDown();
        CZUVIVisualManager2007::SetStyle(CZUVIVisualManager2007::VS2007_LunaBlue);
    }
    static CZUVIVisualManager2007* Theme()
    {
        return DYNAMIC_DOWNCAST(CZUVIVisualManager2007, CZUVIVisualManager::GetCurrentManager());
    }
};

TEST_F(Office2007LiveTest, EachThemeIdInstallsItsSchemeAndSwitchingBackLeavesNoGdiObjects)
{
    const struct
    {
        int theme;
        int scheme;
    } cases[] = {{App::ThemeOffice2007Blue, 0},
                 {App::ThemeOffice2007Black, 1},
                 {App::ThemeOffice2007Silver, 3},
                 {App::ThemeOffice2007Aqua, 2}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.theme);
        app.SetVisualTheme(c.theme);
        ASSERT_NE(Theme(), nullptr);
        EXPECT_EQ(CZUVIVisualManager2007::GetStyle(), c.scheme);
        Repaint();
        app.SetVisualTheme(App::ThemeOfficeXP);
        EXPECT_EQ(Theme(), nullptr);
        // the scheme outlives the theme object
        EXPECT_EQ(CZUVIVisualManager2007::GetStyle(), c.scheme);
    }
    EXPECT_EQ(GdiObjectsLeftByRoundTrips({App::ThemeOffice2007Blue, App::ThemeOffice2007Black,
                                          App::ThemeOffice2007Silver, App::ThemeOffice2007Aqua}),
              0);
}

TEST_F(Office2007LiveTest, ASchemeWithoutItsDocumentIsRefusedOnlyWhileTheThemeIsCurrent)
{
    app.SetVisualTheme(App::ThemeOfficeXP);
    EXPECT_TRUE(CZUVIVisualManager2007::SetStyle(5));
    EXPECT_EQ(CZUVIVisualManager2007::GetStyle(), 5);
    app.SetVisualTheme(App::ThemeOffice2007Blue);
    ASSERT_NE(Theme(), nullptr);
    EXPECT_FALSE(CZUVIVisualManager2007::SetStyle(5));
    EXPECT_EQ(CZUVIVisualManager2007::GetStyle(), 0);
}
}  // namespace office2007theme
