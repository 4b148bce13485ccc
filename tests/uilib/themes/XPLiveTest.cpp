// The Office XP theme installed by its theme id on a live frame with a toolbar under Xvfb: the bar
// repaints in the theme's colours, hot buttons take the tint under the real mouse, and switching
// to the theme and back leaves no GDI objects behind.

#include "XPThemeTestSupport.h"
#include "tests/uilib/bars/BarsTestSupport.h"
#include "uilib/core/ZUVIWinApp.h"

#include <gtest/gtest.h>

namespace
{
using App = CZUVIWinApp;

// The application name in the path is this test's own, so clearing the key leaves the settings of
// the other live tests alone.
const wchar_t kAppKey[] = L"SOFTWARE\\DapplinTests\\XPLiveTest";

class CXPTestApp : public CZUVIWinApp
{
public:
    CXPTestApp() : CZUVIWinApp(L"XPLiveTest") { SetRegistryKey(L"DapplinTests"); }
};

// The colour of a screen pixel of a window's client area.
COLORREF ClientPixel(CWnd& wnd, CPoint point)
{
    wnd.ClientToScreen(&point);
    HDC screen = ::GetDC(nullptr);
    const COLORREF color = ::GetPixel(screen, point.x, point.y);
    ::ReleaseDC(nullptr, screen);
    return color;
}

class XPLiveTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ::RegDeleteTreeW(HKEY_CURRENT_USER, kAppKey);
        // The windows come before any theme is chosen, so each test switches the theme under a
        // frame that is already alive.
        ASSERT_TRUE(frame.CreateFrame(CRect(60, 60, 460, 300)));
        ASSERT_TRUE(barstest::CreateTextToolBar(toolbar, frame, CRect(0, 0, 300, 30), {101, 102, 103}));
        app.AddVisualTheme(App::ThemeOfficeXP, 1000);
        app.AddVisualTheme(App::ThemeOffice2000, 1001);
        PumpFor(100);
    }
    void TearDown() override
    {
        toolbar.DestroyWindow();
        frame.DestroyWindow();
        // Puts the base class back as the default theme, since that choice outlives the fixture.
        CZUVIVisualManager::SetDefaultManager(RUNTIME_CLASS(CZUVIVisualManager));
        ::RegDeleteTreeW(HKEY_CURRENT_USER, kAppKey);
    }

    CZUVIVisualManagerXP* Theme()
    {
        // Null means that some other theme is in force; the tests use that to prove a switch away
        // from Office XP, not only a switch to it.
        return DYNAMIC_DOWNCAST(CZUVIVisualManagerXP, CZUVIVisualManager::GetCurrentManager());
    }
    void Repaint()
    {
        frame.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        PumpFor(150);
    }
    // A point of the bar right of its buttons.
    CPoint EmptyBarPoint()
    {
        // Taken from the current client area at each call, at half its height.
        CRect client;
        toolbar.GetClientRect(client);
        return CPoint(client.right - 8, client.CenterPoint().y);
    }

    CXPTestApp app;
    barstest::CBarsTestFrame frame;
    CZUVIToolBar toolbar;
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
    // Both the mouse input and the screen pixels belong to whichever window is on top, so the
    // frame must not be covered.
    BringToFront(frame.GetSafeHwnd());
    // The index counts from zero, so this is the second of the three buttons. Its rectangle is in
    // the toolbar's client coordinates.
    const CRect button = toolbar.GetButton(1)->Rect();
    CPoint screen = button.CenterPoint();
    toolbar.ClientToScreen(&screen);
    ::SetCursorPos(screen.x - 3, screen.y);
    PumpFor(60);
    // The cursor already rests three pixels left of the centre, so this move to the centre is a
    // real change of position and not a move to where it already is.
    editstest::SendMouse(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, screen);
    // The hot state and its repaint arrive through messages, so the pixel is polled until it
    // changes or the time runs out. Two pixels inside the corner lies within the border and clear
    // of the label.
    ASSERT_TRUE(PumpUntil(
        [&] {
            return ColorNear(ClientPixel(toolbar, CPoint(button.left + 2, button.top + 2)), Theme()->m_clrHighlight, 2);
        },
        3000));
    // The leftmost column is the border. It is read only once the tint has shown, as the ASSERT
    // above ends the test otherwise.
    EXPECT_TRUE(
        ColorNear(ClientPixel(toolbar, CPoint(button.left, button.CenterPoint().y)), Theme()->m_clrHighlightBorder, 2));
}

TEST_F(XPLiveTest, SwitchingToTheThemeAndBackLeavesNoGdiObjects)
{
    // Repainting under each theme brings in the objects made while drawing, and finishing on the
    // other theme gives the Office XP one the chance to release its own.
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
