// The Visual Studio 2005 and 2008 themes installed by their theme ids on a live frame with a docked
// toolbar under Xvfb: the bar repaints in the theme's gradient, the pane settings the themes switch
// go back when an older theme takes over, and switching leaves no GDI objects behind.

#include "VS2005TestSupport.h"
#include "tests/uilib/bars/BarsTestSupport.h"
#include "uilib/core/ZUVIWinApp.h"
#include "uilib/docking/ZUVIAutoHideButton.h"
#include "uilib/docking/ZUVIDockingControlBar.h"

#include <gtest/gtest.h>

namespace vs2005live
{
using App = CZUVIWinApp;

// The last two parts repeat the names CVS2005TestApp passes to its base and to SetRegistryKey.
// Keep them in step, or SetUp and TearDown would clear a different key from the one the
// application uses.
const wchar_t kAppKey[] = L"SOFTWARE\\DapplinTests\\VS2005LiveTest";

class CVS2005TestApp : public CZUVIWinApp
{
public:
    CVS2005TestApp() : CZUVIWinApp(L"VS2005LiveTest") { SetRegistryKey(L"DapplinTests"); }
};

// Reads the colour from the screen rather than from the window's own device context, so a test
// sees what was really shown. A window lying over the point would give its own colour instead.
COLORREF ClientPixel(CWnd& wnd, CPoint point)
{
    wnd.ClientToScreen(&point);
    HDC screen = ::GetDC(nullptr);
    const COLORREF color = ::GetPixel(screen, point.x, point.y);
    ::ReleaseDC(nullptr, screen);
    return color;
}

// The application object is declared first, so it exists before the frame and the toolbar and
// outlives both.
class VS2005LiveTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ::RegDeleteTreeW(HKEY_CURRENT_USER, kAppKey);
        // A failed ASSERT here makes GoogleTest skip the test body, but TearDown still runs, so it
        // has to cope with windows that were not made.
        ASSERT_TRUE(frame.CreateFrame(CRect(60, 60, 460, 300)));
        ASSERT_TRUE(barstest::CreateTextToolBar(toolbar, frame, CRect(0, 0, 300, 30), {101, 102, 103}));
        toolbar.SetBarStyle(toolbar.GetBarStyle() | CZUVIBaseControlBar::AlignTop);
        PumpFor(100);
    }
    void TearDown() override
    {
        toolbar.DestroyWindow();
        frame.DestroyWindow();
        // The default theme class is shared by the whole process; without this the next test would
        // start with the theme this one left.
        CZUVIVisualManager::SetDefaultManager(RUNTIME_CLASS(CZUVIVisualManager));
        ::RegDeleteTreeW(HKEY_CURRENT_USER, kAppKey);
    }

    // Gives null when the theme in force is neither the 2005 class nor derived from it. The 2008
    // theme passes as well, which is why IsVS2008Current is needed to tell the two apart.
    static CZUVIVisualManagerVS2005* CurrentVS2005()
    {
        return DYNAMIC_DOWNCAST(CZUVIVisualManagerVS2005, CZUVIVisualManager::GetCurrentManager());
    }
    static BOOL IsVS2008Current()
    {
        return CZUVIVisualManager::GetCurrentManager()->IsKindOf(RUNTIME_CLASS(CZUVIVisualManagerVS2008));
    }
    void Repaint()
    {
        // RDW_UPDATENOW paints before the call returns, and RDW_ALLCHILDREN takes the toolbar
        // along with the frame.
        frame.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        PumpFor(150);
    }

    CVS2005TestApp app;
    barstest::CBarsTestFrame frame;
    CZUVIToolBar toolbar;
};

TEST_F(VS2005LiveTest, TheThemeIdsInstallTheirClassesAndTheToolbarShowsTheirGradient)
{
    for (int nTheme : {App::ThemeVS2005, App::ThemeVS2008})
    {
        app.SetVisualTheme(nTheme);
        auto* pTheme = CurrentVS2005();
        ASSERT_NE(pTheme, nullptr) << nTheme;
        EXPECT_EQ(IsVS2008Current(), nTheme == App::ThemeVS2008);
        Repaint();
        CRect client;
        toolbar.GetClientRect(client);
        // Eight pixels in from the right edge, clear of the buttons: a client area 300 wide gives
        // x = 292.
        const int x = client.right - 8;
        EXPECT_TRUE(ColorNear(ClientPixel(toolbar, CPoint(x, client.top + 1)), pTheme->m_clrToolBarGradientLight, 3))
            << nTheme;
        EXPECT_TRUE(ColorNear(ClientPixel(toolbar, CPoint(x, client.bottom - 1)), pTheme->m_clrToolBarGradientDark, 8))
            << nTheme;
    }
}

TEST_F(VS2005LiveTest, ThePaneSettingsOfTheThemeGoBackWithAnOlderTheme)
{
    app.SetVisualTheme(App::ThemeVS2008);
    // The theme is made on first use, so it is asked for here, its result unused, before the
    // static flags are read.
    CZUVIVisualManager::GetCurrentManager();
    EXPECT_TRUE(CZUVIDockingControlBar::m_bShowWindowPositionMenuButton);
    EXPECT_FALSE(CZUVIAutoHideButton::s_bIconsOnEveryButton) << "every auto-hide button shows its caption";
    app.SetVisualTheme(App::ThemeOffice2003);
    CZUVIVisualManager::GetCurrentManager();
    EXPECT_FALSE(CZUVIDockingControlBar::m_bShowWindowPositionMenuButton);
    EXPECT_TRUE(CZUVIAutoHideButton::s_bIconsOnEveryButton);
}

TEST_F(VS2005LiveTest, SwitchingToTheThemesAndBackLeavesNoGdiObjects)
{
    // Each theme is repainted as well as installed, so objects created only while drawing count
    // too. The round ends on Office 2003, after both tested themes have been replaced.
    const long left = GdiObjectsLeftBehind(
        [&]
        {
            for (int nTheme : {App::ThemeVS2005, App::ThemeVS2008, App::ThemeOffice2003})
            {
                app.SetVisualTheme(nTheme);
                Repaint();
            }
        });
    EXPECT_EQ(left, 0);
}
}  // namespace vs2005live
