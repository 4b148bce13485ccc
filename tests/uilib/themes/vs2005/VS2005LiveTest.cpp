// The Visual Studio 2005 and 2008 themes installed by their theme ids on a live frame with a docked
// toolbar under Xvfb: the bar repaints in the theme's gradient, the pane settings the themes switch
// go back when an older theme takes over, and switching leaves no GDI objects behind.

#include "tests/uilib/themes/VS2005TestSupport.h"
#include "tests/uilib/themes/ThemeLiveTestSupport.h"
#include "uilib/docking/autohide/ZUVIAutoHideButton.h"
#include "uilib/docking/panes/ZUVIDockingControlBar.h"

#include <gtest/gtest.h>

namespace vs2005live
{
using App = CZUVIWinApp;
using themelive::ClientPixel;

class VS2005LiveTest : public themelive::ToolbarFrameTest
{
protected:
    VS2005LiveTest() : ToolbarFrameTest(L"VS2005LiveTest") {}

    static CZUVIVisualManagerVS2005* CurrentVS2005()
    {
        return DYNAMIC_DOWNCAST(CZUVIVisualManagerVS2005, CZUVIVisualManager::GetCurrentManager());
    }
    static BOOL IsVS2008Current()
    {
        return CZUVIVisualManager::GetCurrentManager()->IsKindOf(RUNTIME_CLASS(CZUVIVisualManagerVS2008));
    }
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
