// The Visual Studio 2010 theme installed by its theme id on a live frame under Xvfb: the toolbar
// repaints in the theme's flat blue-grey, the global bar colours it rewrites go back when another
// theme takes over, and switching to it and back leaves no GDI objects behind.

#include "VS2010TestSupport.h"
#include "tests/uilib/bars/BarsTestSupport.h"
#include "uilib/core/ZUVIWinApp.h"

#include <gtest/gtest.h>

namespace vs2010live
{
using App = CZUVIWinApp;

const wchar_t kAppKey[] = L"SOFTWARE\\DapplinTests\\VS2010LiveTest";

class CVS2010TestApp : public CZUVIWinApp
{
public:
    CVS2010TestApp() : CZUVIWinApp(L"VS2010LiveTest") { SetRegistryKey(L"DapplinTests"); }
};

COLORREF ClientPixel(CWnd& wnd, CPoint point)
{
    wnd.ClientToScreen(&point);
    HDC screen = ::GetDC(nullptr);
    const COLORREF color = ::GetPixel(screen, point.x, point.y);
    ::ReleaseDC(nullptr, screen);
    return color;
}

class VS2010LiveTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ::RegDeleteTreeW(HKEY_CURRENT_USER, kAppKey);
        ASSERT_TRUE(frame.CreateFrame(CRect(60, 60, 460, 300)));
        ASSERT_TRUE(barstest::CreateTextToolBar(toolbar, frame, CRect(0, 0, 300, 30), {101, 102, 103}));
        toolbar.SetBarStyle(toolbar.GetBarStyle() | CZUVIBaseControlBar::AlignTop);
        app.AddVisualTheme(App::ThemeVS2010, 1000);
        app.AddVisualTheme(App::ThemeOfficeXP, 1001);
        PumpFor(100);
    }
    void TearDown() override
    {
        toolbar.DestroyWindow();
        frame.DestroyWindow();
        CZUVIVisualManager::SetDefaultManager(RUNTIME_CLASS(CZUVIVisualManager));
        ::RegDeleteTreeW(HKEY_CURRENT_USER, kAppKey);
    }

    CZUVIVisualManagerVS2010* Theme()
    {
        return DYNAMIC_DOWNCAST(CZUVIVisualManagerVS2010, CZUVIVisualManager::GetCurrentManager());
    }
    void Repaint()
    {
        frame.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        PumpFor(150);
    }

    CVS2010TestApp app;
    barstest::CBarsTestFrame frame;
    CZUVIToolBar toolbar;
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
    const long left = GdiObjectsLeftBehind(
        [&]
        {
            app.SetVisualTheme(App::ThemeVS2010);
            Repaint();
            app.SetVisualTheme(App::ThemeOfficeXP);
            Repaint();
        });
    EXPECT_EQ(left, 0);
}
}  // namespace vs2010live
