// The Office 2003 look of a toolbar docked in a real frame under Xvfb: the bar is cut at its top
// left corner where the dock area shows through, a line runs under it, and the customize button
// at its end is a dark gradient shape with a slanted edge towards the buttons. Colours are read
// back from the screen.

#include "Office2003TestSupport.h"
#include "ThemeLiveTestSupport.h"

#include "uilib/bars/ZUVICustomizeButton.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace office2003barend
{
using App = CZUVIWinApp;
using themelive::ClientPixel;

constexpr UINT kCustomizeCommand = 301;

class Office2003BarEndLiveTest : public ::testing::Test
{
protected:
    Office2003BarEndLiveTest() : app(L"Office2003BarEndLiveTest") {}
    void SetUp() override
    {
        app.DeleteSettings();
        app.AddVisualTheme(App::ThemeOffice2003, 1000);
        app.AddVisualTheme(App::ThemeOfficeXP, 1001);
        ASSERT_TRUE(frame.CreateFrame(CRect(60, 60, 520, 300)));
        frame.EnableDocking(CZUVIBaseControlBar::AlignAny);
        ASSERT_TRUE(barstest::CreateTextToolBar(toolbar, frame, CRect(0, 0, 300, 30), {101, 102, 103, 104}));
        toolbar.SetControlBarStyle(CZUVIBaseControlBar::CanFloatBit);
        toolbar.EnableDocking(CZUVIBaseControlBar::AlignAny);
        frame.AddControlBar(&toolbar);
        frame.DockControlBar(&toolbar);
        toolbar.SetChevronEnabled(TRUE, kCustomizeCommand, L"Customize...");
        frame.RecalcLayout();
        app.SetVisualTheme(App::ThemeOffice2003);
        Repaint();
    }
    void TearDown() override
    {
        toolbar.DestroyWindow();
        frame.DestroyWindow();
        CZUVIVisualManager::SetDefaultManager(RUNTIME_CLASS(CZUVIVisualManager));
        app.DeleteSettings();
    }
    void Repaint()
    {
        frame.RecalcLayout();
        frame.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
        PumpFor(150);
    }
    CZUVIVisualManager2003* Theme()
    {
        return DYNAMIC_DOWNCAST(CZUVIVisualManager2003, CZUVIVisualManager::GetCurrentManager());
    }
    CCustomizeButton* Chevron() const { return DYNAMIC_DOWNCAST(CCustomizeButton, toolbar.GetChevronButton()); }
    // A point of the toolbar's window, measured from its top-left corner, on the screen.
    COLORREF WindowPixel(int x, int y)
    {
        CRect window;
        toolbar.GetWindowRect(window);
        HDC screen = ::GetDC(nullptr);
        const COLORREF color = ::GetPixel(screen, window.left + x, window.top + y);
        ::ReleaseDC(nullptr, screen);
        return color;
    }

    themelive::CThemeTestApp app;
    barstest::CBarsTestFrame frame;
    CZUVIToolBar toolbar;
};

TEST_F(Office2003BarEndLiveTest, TheCustomizeButtonEndsTheBarInItsDarkCutShape)
{
    ASSERT_NE(Theme(), nullptr);
    ASSERT_NE(toolbar.GetParentDockBar(), nullptr) << "the toolbar sits in the frame's dock area";
    ASSERT_NE(Chevron(), nullptr);
    const CRect button = Chevron()->Rect();
    ASSERT_GT(button.Width(), 4);
    const CZUVIVisualManager2003& theme = *Theme();
    const int middle = button.top + button.Height() / 2;

    // Inside the shape: between the two ends of the customize gradient; left of the slanted edge the
    // toolbar's own gradient shows.
    const COLORREF inside = ClientPixel(toolbar, CPoint(button.left + 6, middle));
    const COLORREF dark = theme.m_clrCustomizeButtonGradientDark;
    const COLORREF light = theme.m_clrCustomizeButtonGradientLight;
    EXPECT_TRUE(GetGValue(inside) >= std::min(GetGValue(dark), GetGValue(light)) - 2 &&
                GetGValue(inside) <= std::max(GetGValue(dark), GetGValue(light)) + 2)
        << std::hex << inside;
    EXPECT_FALSE(ColorNear(ClientPixel(toolbar, CPoint(button.left + 1, button.bottom - 6)), inside, 12))
        << "the cut corner towards the buttons";
    // The shape reaches the bar's right edge, beyond the button.
    CRect client;
    toolbar.GetClientRect(client);
    EXPECT_TRUE(ColorNear(ClientPixel(toolbar, CPoint(client.right - 1, middle)), inside, 12));

    // the customize arrow is drawn with a white copy beside it, on the dark shape
    int nWhite = 0;
    for (int x = button.left; x < client.right; ++x)
        for (int y = button.top; y < button.top + button.Height() / 2; ++y)
            nWhite += ClientPixel(toolbar, CPoint(x, y)) == RGB(255, 255, 255) ? 1 : 0;
    EXPECT_GT(nWhite, 0);
}

TEST_F(Office2003BarEndLiveTest, TheDockedBarIsCutAtItsCornerAndLinedBelow)
{
    ASSERT_NE(Theme(), nullptr);
    const CZUVIVisualManager2003& theme = *Theme();
    CRect window;
    toolbar.GetWindowRect(window);
    CRect client;
    toolbar.GetClientRect(client);
    toolbar.ClientToScreen(client);
    ASSERT_GT(window.bottom, client.bottom) << "a docked toolbar has a border below its buttons";

    // the top-left corner pixel is the dock area's, the one beside the slant the bar's own gradient
    const COLORREF corner = WindowPixel(0, 0);
    const COLORREF bar = WindowPixel(4, 2);
    EXPECT_NE(corner, bar);
    EXPECT_FALSE(ColorNear(corner, theme.m_clrToolBarGradientLight, 2)) << std::hex << corner;

    // the bottom line under the buttons, up to the customize button
    EXPECT_EQ(WindowPixel(6, window.Height() - 1), theme.m_clrToolBarBottomLine);
}

TEST_F(Office2003BarEndLiveTest, OtherThemesDrawTheCustomizeButtonAsAPlainButton)
{
    app.SetVisualTheme(App::ThemeOfficeXP);
    Repaint();
    ASSERT_NE(Chevron(), nullptr);
    const CRect button = Chevron()->Rect();
    CRect client;
    toolbar.GetClientRect(client);
    // no dark end: the button lies on the bar's own face
    const COLORREF face = ClientPixel(toolbar, CPoint(button.left - 2, button.top + 2));
    EXPECT_TRUE(ColorNear(ClientPixel(toolbar, CPoint(button.left + 2, button.top + 2)), face, 6));
}
}  // namespace office2003barend
