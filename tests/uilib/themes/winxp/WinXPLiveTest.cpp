// The visual-styles theme installed by theme id 0 on a live frame with a toolbar under Xvfb: the bar
// repaints with the style's rebar background (or the Office XP bar colour without styles), and
// switching to the theme and back leaves no GDI objects behind.

#include "tests/uilib/themes/ThemeLiveTestSupport.h"
#include "tests/uilib/themes/WinXPTestSupport.h"

#include <gtest/gtest.h>

namespace
{
using App = CZUVIWinApp;
using themelive::ClientPixel;

class WinXPLiveTest : public themelive::ToolbarFrameTest
{
protected:
    WinXPLiveTest() : ToolbarFrameTest(L"WinXPLiveTest") {}
    void SetUp() override
    {
        ToolbarFrameTest::SetUp();
        app.AddVisualTheme(App::ThemeWindowsNative, 1000);
        app.AddVisualTheme(App::ThemeOfficeXP, 1001);
    }

    static CZUVIWinXPVisualManager* Theme()
    {
        return DYNAMIC_DOWNCAST(CZUVIWinXPVisualManager, CZUVIVisualManager::GetCurrentManager());
    }
    CPoint EmptyBarPoint()
    {
        CRect client;
        toolbar.GetClientRect(client);
        return CPoint(client.right - 8, client.CenterPoint().y);
    }
    winxptest::ScopedStyleColors styleColors;
};

TEST_F(WinXPLiveTest, ThemeIdZeroInstallsTheThemeAndTheBarTakesTheStylesBackground)
{
    app.SetVisualTheme(App::ThemeWindowsNative);
    ASSERT_NE(Theme(), nullptr);
    EXPECT_TRUE(CZUVIWinXPVisualManager::m_bThemedTabs);
    Repaint();
    const CPoint point = EmptyBarPoint();
    const COLORREF onScreen = ClientPixel(toolbar, point);
    const HTHEME rebar = Theme()->GetThemeHandle(CZUVIWinXPVisualManager::ThemeRebar);
    if (rebar == nullptr)
    {
        EXPECT_TRUE(ColorNear(onScreen, Theme()->m_clrBarBkgnd, 2)) << "without styles the Office XP bar";
        return;
    }
    // The same rebar part drawn by the style over a sheet the size of the bar.
    CRect client;
    toolbar.GetClientRect(client);
    DibDC expected(client.Width(), client.Height());
    expected.Fill(kThemePaper);
    winxptest::DrawStylePart(rebar, expected.Dc(), 0, 0, client);
    EXPECT_TRUE(ColorNear(onScreen, SampleColor(expected, point.x, point.y), 2));
}

TEST_F(WinXPLiveTest, SwitchingToTheThemeAndBackLeavesNoGdiObjects)
{
    EXPECT_EQ(GdiObjectsLeftByRoundTrips({App::ThemeWindowsNative}, 2), 0);
}
}  // namespace
