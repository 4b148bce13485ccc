// The Office 2003 theme installed by its theme id on a live frame with a toolbar docked at the top
// under Xvfb: the bar repaints in the theme's vertical gradient, the global bar colours it rewrites
// go back when another theme takes over, and switching to it and back leaves no GDI objects behind.

#include "tests/uilib/themes/Office2003TestSupport.h"
#include "tests/uilib/themes/ThemeLiveTestSupport.h"

#include "uilib/frames/tabs/ZUVITabWnd.h"

#include <gtest/gtest.h>

#include <array>

namespace office2003live
{
using App = CZUVIWinApp;
using themelive::ClientPixel;

class Office2003LiveTest : public themelive::ToolbarFrameTest
{
protected:
    Office2003LiveTest() : ToolbarFrameTest(L"Office2003LiveTest") {}
    void SetUp() override
    {
        ToolbarFrameTest::SetUp();
        app.AddVisualTheme(App::ThemeOffice2003, 1000);
        app.AddVisualTheme(App::ThemeOfficeXP, 1001);
    }

    CZUVIVisualManager2003* Theme()
    {
        return DYNAMIC_DOWNCAST(CZUVIVisualManager2003, CZUVIVisualManager::GetCurrentManager());
    }
};

TEST_F(Office2003LiveTest, TheThemeIdInstallsTheThemeAndTheToolbarShowsItsGradient)
{
    app.SetVisualTheme(App::ThemeOffice2003);
    ASSERT_NE(Theme(), nullptr);
    Repaint();
    CRect client;
    toolbar.GetClientRect(client);
    const int x = client.right - 8;
    // the top quarter is a flat band of the light colour, the bottom row nearly the dark one
    EXPECT_TRUE(ColorNear(ClientPixel(toolbar, CPoint(x, client.top + 1)), Theme()->m_clrToolBarGradientLight, 3));
    EXPECT_TRUE(ColorNear(ClientPixel(toolbar, CPoint(x, client.bottom - 1)), Theme()->m_clrToolBarGradientDark, 8));
}

TEST_F(Office2003LiveTest, AStyleFourTabWindowShowsItsColouredTabInTheThemesShape)
{
    CZUVITabWnd tabs;
    ASSERT_TRUE(tabs.Create(CZUVITabWnd::STYLE_OVERLAPPED_HOT, CRect(10, 100, 390, 220), &frame, 300,
                            CZUVIBaseTabWnd::LOCATION_TOP));
    tabs.EnableAutoDestroy(FALSE);
    std::array<CWnd, 2> pages;
    for (size_t i = 0; i < pages.size(); ++i)
    {
        ASSERT_TRUE(pages[i].Create(L"STATIC", L"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 50, 50), &tabs, UINT(301 + i)));
        tabs.AddTab(&pages[i], i == 0 ? L"First page" : L"Second page");
    }
    const COLORREF own = RGB(100, 150, 200);
    tabs.SetTabBkColor(1, own);
    tabs.SetActiveTab(0);
    app.SetVisualTheme(App::ThemeOffice2003);
    ASSERT_NE(Theme(), nullptr);
    tabs.RecalcLayout();
    Repaint();
    CRect tab;
    ASSERT_TRUE(tabs.GetTabRect(1, tab));
    const int x = tab.right - 6;
    EXPECT_EQ(ClientPixel(tabs, CPoint(x, tab.bottom - 2)), own) << "the lower half in the tab's own colour";
    // The scroll buttons sit at both ends of this style's strip; their areas leave the tabs between,
    // so the upper half shows the tab's own lighter tint, not the bar face.
    const COLORREF upper = ClientPixel(tabs, CPoint(tab.right - 20, tab.top + tab.Height() / 3));
    EXPECT_NE(upper, ZUVIGlobalData.barFaceColor);
    EXPECT_TRUE(GetBValue(upper) > GetGValue(upper) && GetGValue(upper) > GetRValue(upper)) << std::hex << upper;
    EXPECT_EQ(ClientPixel(tabs, CPoint(tab.right, tab.bottom - 2)), ZUVIGlobalData.barDarkShadowColor)
        << "the outline's right side";
    EXPECT_EQ(ClientPixel(tabs, CPoint(tab.right - 20, tab.bottom - 2)), own);
    tabs.DestroyWindow();
}

TEST_F(Office2003LiveTest, AnotherThemeGetsTheSystemBarColoursBack)
{
    app.SetVisualTheme(App::ThemeOffice2003);
    ASSERT_NE(Theme(), nullptr);
    app.SetVisualTheme(App::ThemeOfficeXP);
    EXPECT_EQ(Theme(), nullptr);
    EXPECT_EQ(ZUVIGlobalData.barFaceColor, ::GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(ZUVIGlobalData.barShadowColor, ::GetSysColor(COLOR_BTNSHADOW));
    EXPECT_EQ(ZUVIGlobalData.barDarkShadowColor, ::GetSysColor(COLOR_3DDKSHADOW));
}

TEST_F(Office2003LiveTest, SwitchingToTheThemeAndBackLeavesNoGdiObjects)
{
    EXPECT_EQ(GdiObjectsLeftByRoundTrips({App::ThemeOffice2003}), 0);
}
}  // namespace office2003live
