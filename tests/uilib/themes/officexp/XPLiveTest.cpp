// The Office XP theme installed by its theme id on a live frame with a toolbar under Xvfb: the bar
// repaints in the theme's colours, hot buttons take the tint under the real mouse, and switching
// to the theme and back leaves no GDI objects behind.

#include "tests/uilib/themes/XPThemeTestSupport.h"
#include "tests/uilib/themes/ThemeLiveTestSupport.h"

#include <gtest/gtest.h>

namespace
{
using App = CZUVIWinApp;
using themelive::ClientPixel;

class XPLiveTest : public themelive::ToolbarFrameTest
{
protected:
    XPLiveTest() : ToolbarFrameTest(L"XPLiveTest") {}
    void SetUp() override
    {
        ToolbarFrameTest::SetUp();
        app.AddVisualTheme(App::ThemeOfficeXP, 1000);
        app.AddVisualTheme(App::ThemeOffice2000, 1001);
    }

    CZUVIVisualManagerXP* Theme()
    {
        return DYNAMIC_DOWNCAST(CZUVIVisualManagerXP, CZUVIVisualManager::GetCurrentManager());
    }
    // A point of the bar right of its buttons.
    CPoint EmptyBarPoint()
    {
        CRect client;
        toolbar.GetClientRect(client);
        return CPoint(client.right - 8, client.CenterPoint().y);
    }
};

TEST_F(XPLiveTest, TheThemeIdInstallsTheThemeAndTheBarRepaintsInItsColours)
{
    app.SetVisualTheme(App::ThemeOfficeXP);
    ASSERT_NE(Theme(), nullptr);
    Repaint();
    EXPECT_TRUE(ColorNear(ClientPixel(toolbar, EmptyBarPoint()), Theme()->m_clrBarBkgnd, 2));

    app.SetVisualTheme(App::ThemeOffice2000);
    EXPECT_EQ(Theme(), nullptr) << "the other ids keep the base look until their themes exist";
    Repaint();
    EXPECT_TRUE(ColorNear(ClientPixel(toolbar, EmptyBarPoint()), ZUVIGlobalData.barFaceColor, 2));
}

TEST_F(XPLiveTest, AButtonUnderTheMouseTakesTheHotTint)
{
    app.SetVisualTheme(App::ThemeOfficeXP);
    ASSERT_NE(Theme(), nullptr);
    Repaint();
    BringToFront(frame.GetSafeHwnd());
    const CRect button = toolbar.GetButton(1)->Rect();
    CPoint screen = button.CenterPoint();
    toolbar.ClientToScreen(&screen);
    ::SetCursorPos(screen.x - 3, screen.y);
    PumpFor(60);
    editstest::SendMouse(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, screen);
    ASSERT_TRUE(PumpUntil(
        [&] {
            return ColorNear(ClientPixel(toolbar, CPoint(button.left + 2, button.top + 2)), Theme()->m_clrHighlight, 2);
        },
        3000));
    EXPECT_TRUE(
        ColorNear(ClientPixel(toolbar, CPoint(button.left, button.CenterPoint().y)), Theme()->m_clrHighlightBorder, 2));
}

TEST_F(XPLiveTest, SwitchingToTheThemeAndBackLeavesNoGdiObjects)
{
    const long left = GdiObjectsLeftBehind(
        [&]
        {
            app.SetVisualTheme(App::ThemeOfficeXP);
            Repaint();
            app.SetVisualTheme(App::ThemeOffice2000);
            Repaint();
        });
    EXPECT_EQ(left, 0);
}
}  // namespace
