// The Visual Studio 2010 theme installed by its theme id on a live frame under Xvfb: the toolbar
// repaints in the theme's flat blue-grey, the global bar colours it rewrites go back when another
// theme takes over, and switching to it and back leaves no GDI objects behind.

#include "VS2010TestSupport.h"
#include "ThemeLiveTestSupport.h"

#include <gtest/gtest.h>

namespace vs2010live
{
using App = CZUVIWinApp;
using themelive::ClientPixel;

class VS2010LiveTest : public themelive::ToolbarFrameTest
{
protected:
    VS2010LiveTest() : ToolbarFrameTest(L"VS2010LiveTest") {}
    void SetUp() override
    {
        ToolbarFrameTest::SetUp();
        app.AddVisualTheme(App::ThemeVS2010, 1000);
        app.AddVisualTheme(App::ThemeOfficeXP, 1001);
    }

    CZUVIVisualManagerVS2010* Theme()
    {
        return DYNAMIC_DOWNCAST(CZUVIVisualManagerVS2010, CZUVIVisualManager::GetCurrentManager());
    }
};

TEST_F(VS2010LiveTest, TheThemeIdInstallsTheThemeAndTheToolbarShowsItsColour)
{
    app.SetVisualTheme(App::ThemeVS2010);
    ASSERT_NE(Theme(), nullptr);
    EXPECT_EQ(ZUVIGlobalData.barFaceColor, RGB(240, 240, 240));
    Repaint();
    CRect client;
    toolbar.GetClientRect(client);
    EXPECT_TRUE(
        ColorNear(ClientPixel(toolbar, CPoint(client.right - 8, client.CenterPoint().y)), RGB(188, 199, 216), 3));
}

TEST_F(VS2010LiveTest, AnotherThemeGetsTheSystemBarColoursBack)
{
    app.SetVisualTheme(App::ThemeVS2010);
    ASSERT_NE(Theme(), nullptr);
    app.SetVisualTheme(App::ThemeOfficeXP);
    EXPECT_EQ(Theme(), nullptr);
    EXPECT_EQ(ZUVIGlobalData.barFaceColor, ::GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(ZUVIGlobalData.barDarkShadowColor, ::GetSysColor(COLOR_3DDKSHADOW));
}

TEST_F(VS2010LiveTest, SwitchingToTheThemeAndBackLeavesNoGdiObjects)
{
    EXPECT_EQ(GdiObjectsLeftByRoundTrips({App::ThemeVS2010}), 0);
}
}  // namespace vs2010live
