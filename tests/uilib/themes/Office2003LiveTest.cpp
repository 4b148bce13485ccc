// The Office 2003 theme installed by its theme id on a live frame with a toolbar docked at the top
// under Xvfb: the bar repaints in the theme's vertical gradient, the global bar colours it rewrites
// go back when another theme takes over, and switching to it and back leaves no GDI objects behind.

#include "Office2003TestSupport.h"
#include "tests/uilib/bars/BarsTestSupport.h"
#include "uilib/core/ZUVIWinApp.h"

#include <gtest/gtest.h>

namespace office2003live
{
using App = CZUVIWinApp;

const wchar_t kAppKey[] = L"SOFTWARE\\DapplinTests\\Office2003LiveTest";

class COffice2003TestApp : public CZUVIWinApp
{
public:
    COffice2003TestApp() : CZUVIWinApp(L"Office2003LiveTest") { SetRegistryKey(L"DapplinTests"); }
};

COLORREF ClientPixel(CWnd& wnd, CPoint point)
{
    wnd.ClientToScreen(&point);
    HDC screen = ::GetDC(nullptr);
    const COLORREF color = ::GetPixel(screen, point.x, point.y);
    ::ReleaseDC(nullptr, screen);
    return color;
}

class Office2003LiveTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ::RegDeleteTreeW(HKEY_CURRENT_USER, kAppKey);
        ASSERT_TRUE(frame.CreateFrame(CRect(60, 60, 460, 300)));
        ASSERT_TRUE(barstest::CreateTextToolBar(toolbar, frame, CRect(0, 0, 300, 30), {101, 102, 103}));
        toolbar.SetBarStyle(toolbar.GetBarStyle() | CZUVIBaseControlBar::AlignTop);
        app.AddVisualTheme(App::ThemeOffice2003, 1000);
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

    CZUVIVisualManager2003* Theme()
    {
        return DYNAMIC_DOWNCAST(CZUVIVisualManager2003, CZUVIVisualManager::GetCurrentManager());
    }
    void Repaint()
    {
        frame.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        PumpFor(150);
    }

    COffice2003TestApp app;
    barstest::CBarsTestFrame frame;
    CZUVIToolBar toolbar;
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
    const long left = GdiObjectsLeftBehind(
        [&]
        {
            app.SetVisualTheme(App::ThemeOffice2003);
            Repaint();
            app.SetVisualTheme(App::ThemeOfficeXP);
            Repaint();
        });
    EXPECT_EQ(left, 0);
}
}  // namespace office2003live
