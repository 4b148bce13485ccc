// The Visual Studio 2010 theme installed by its theme id on a live frame under Xvfb: the toolbar
// repaints in the theme's flat blue-grey, the global bar colours it rewrites go back when another
// theme takes over, and switching to it and back leaves no GDI objects behind.

#include "VS2010TestSupport.h"
#include "ThemeLiveTestSupport.h"
#include "tests/uilib/controls/EditsTestSupport.h"
#include "uilib/controls/ZUVIButton.h"
#include "uilib/controls/ZUVIGroup.h"
#include "uilib/core/ZUVIRegisteredMessages.h"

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

// A push button of the theme look paints its face through the theme: grey at rest, the warm tint
// under the real mouse and the deeper one while the button is held down. (The drawing tests give the
// same tints from the theme alone.)
TEST_F(VS2010LiveTest, APushButtonTakesTheThemesTintsFromTheRealMouse)
{
    app.SetVisualTheme(App::ThemeVS2010);
    ASSERT_NE(Theme(), nullptr);
    editstest::MoveMouse(CPoint(2, 2));
    CWnd host;
    ASSERT_TRUE(editstest::CreateFrontPopup(host, L"VS2010ButtonHost", L"Buttons", CRect(500, 100, 700, 200)));
    CZUVIButton button;
    button.m_nFlatStyle = CZUVIButton::BUTTONSTYLE_SEMIFLAT;  // hot under the mouse without a press
    ASSERT_TRUE(button.Create(L"", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, CRect(20, 20, 140, 60), &host, 100));
    button.SendMessage(RUVO_ONSETCONTROLVMMODE, TRUE);
    button.RedrawWindow();
    PumpFor(100);
    const CPoint centre(60, 20);
    EXPECT_TRUE(ColorNear(ClientPixel(button, centre), RGB(240, 240, 240), 3)) << "at rest";

    CPoint ptScreen = centre;
    button.ClientToScreen(&ptScreen);
    editstest::MoveMouse(ptScreen);
    PumpFor(100);
    EXPECT_TRUE(ColorNear(ClientPixel(button, centre), RGB(255, 239, 187), 3)) << "under the mouse";

    editstest::SendMouse(MOUSEEVENTF_LEFTDOWN);
    PumpFor(100);
    EXPECT_TRUE(ColorNear(ClientPixel(button, centre), RGB(255, 232, 166), 3)) << "held down";
    editstest::SendMouse(MOUSEEVENTF_LEFTUP);
    PumpFor(60);
    host.DestroyWindow();
}

TEST_F(VS2010LiveTest, SwitchingToTheThemeAndBackLeavesNoGdiObjects)
{
    EXPECT_EQ(GdiObjectsLeftByRoundTrips({App::ThemeVS2010}), 0);
}
// A themed group box paints through the theme in force: asked to paint itself, the control draws
// the theme's rounded frame in its separator colour, not the base theme's.
TEST_F(VS2010LiveTest, AThemedGroupBoxPaintsTheThemesRoundedFrame)
{
    app.SetVisualTheme(App::ThemeVS2010);
    ASSERT_NE(Theme(), nullptr);
    CZUVIGroup group;
    ASSERT_TRUE(group.Create(L"Options", WS_CHILD | WS_VISIBLE | BS_GROUPBOX, CRect(10, 40, 90, 100), &frame, 300));
    group.SetVisualManagerStyle(TRUE);
    DibDC dib(80, 60);
    dib.Fill(kThemePaper);
    group.SendMessage(WM_PRINTCLIENT, WPARAM(dib.Dc()), PRF_CLIENT);
    const COLORREF separator = vs2010test::PenColor(Theme()->m_penSeparator);
    EXPECT_EQ(SampleColor(dib, 0, 30), separator) << "the left side";
    EXPECT_EQ(SampleColor(dib, 40, 59), separator) << "the bottom";
    EXPECT_EQ(SampleColor(dib, 0, 59), kThemePaperColor) << "a rounded corner";
    group.DestroyWindow();
}
}  // namespace vs2010live
