// The Office 2003 look of a toolbar docked in a real frame under Xvfb: the bar is cut at its top
// left corner where the dock area shows through, a line runs under it, and the customize button
// at its end is a dark gradient shape with a slanted edge towards the buttons; a dock area at the
// frame's right edge takes up the dock areas' one wide gradient where it stands. Colours are read
// back from the screen.

#include "tests/uilib/themes/Office2003TestSupport.h"
#include "tests/uilib/themes/ThemeLiveTestSupport.h"

#include "tests/support/ScreenPixels.h"
#include "uilib/bars/customize/ZUVICustomizeButton.h"
#include "uilib/bars/menus/ZUVIPopupMenu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>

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
        if (sideBar.GetSafeHwnd() != nullptr)
            sideBar.DestroyWindow();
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
    CZUVIToolBar sideBar;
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

// The dock areas share one wide gradient that starts at the frame's client left edge and runs 10
// pixels past the work area's width, so the right one shows the part of it that lies at its place
// rather than starting over at its own left edge.
TEST_F(Office2003BarEndLiveTest, TheRightDockAreaTakesUpTheGradientWhereItStands)
{
    constexpr UINT kRightDockBar = 0xE81D;
    ASSERT_TRUE(barstest::CreateTextToolBar(sideBar, frame, CRect(0, 0, 30, 80), {111, 112}, 0xE801));
    sideBar.SetControlBarStyle(CZUVIBaseControlBar::CanFloatBit);
    sideBar.EnableDocking(CZUVIBaseControlBar::AlignAny);
    frame.AddControlBar(&sideBar);
    frame.DockControlBar(&sideBar, kRightDockBar);
    Repaint();
    ASSERT_NE(Theme(), nullptr);
    CZUVIBaseControlBar* pRight = sideBar.GetParentDockBar();
    ASSERT_NE(pRight, nullptr);
    ASSERT_NE(pRight->GetCurrentAlignment() & CZUVIBaseControlBar::AlignRight, 0u);

    // the channel in which the gradient's two ends differ most
    const COLORREF first = Theme()->m_clrBarGradientDark, second = Theme()->m_clrBarGradientLight;
    const auto channels = [](COLORREF c) { return std::array<int, 3>{GetRValue(c), GetGValue(c), GetBValue(c)}; };
    int channel = 0;
    for (int i = 1; i < 3; ++i)
        if (std::abs(channels(second)[i] - channels(first)[i]) >
            std::abs(channels(second)[channel] - channels(first)[channel]))
            channel = i;
    const int span = channels(second)[channel] - channels(first)[channel];
    ASSERT_GE(std::abs(span), 20);

    CRect right, side;
    pRight->GetWindowRect(right);
    sideBar.GetWindowRect(side);
    const CPoint below(right.left, right.bottom - 3);
    ASSERT_GT(below.y, side.bottom) << "the area shows below its bar";
    CPoint frameLeft(0, 0);
    frame.ClientToScreen(&frameLeft);
    const RECT& work = ZUVIGlobalData.workArea;
    const double expected = double(right.left - frameLeft.x) / (10 + work.right - work.left);
    const double shown = double(channels(ReadScreenPixel(below))[channel] - channels(first)[channel]) / span;
    EXPECT_NEAR(shown, expected, 0.05) << "of the way along the gradient";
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
// The chevron's menu joins the chevron only where it lies across the chevron's column; a menu that
// opened beside it leaves the chevron's outline as it is.
TEST_F(Office2003BarEndLiveTest, TheChevronJoinsItsMenuOnlyWhereTheMenuLiesAcrossIt)
{
    const int nSavedAnimation = CZUVIPopupMenu::GetStoredAnimationKind();
    CZUVIPopupMenu::SetAnimationKind(CZUVIPopupMenu::NoAnimation);
    app.SetVisualTheme(App::ThemeOfficeXP);
    Repaint();
    auto* pTheme = DYNAMIC_DOWNCAST(CZUVIVisualManagerXP, CZUVIVisualManager::GetCurrentManager());
    ASSERT_NE(pTheme, nullptr);
    CCustomizeButton* pChevron = Chevron();
    ASSERT_NE(pChevron, nullptr);
    ASSERT_TRUE(pChevron->DropDownNow(&toolbar));
    CZUVIPopupMenu* pMenu = pChevron->GetPopupMenu();
    ASSERT_NE(pMenu, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return pMenu->IsPaintedOnce() != FALSE; }));
    ASSERT_EQ(pMenu->GetDropDirection(), CZUVIPopupMenu::DropBottom);

    const CRect button = pChevron->Rect();
    CRect joined = button;
    pTheme->OnDrawMenuButtonPopupJoint(pChevron, joined);
    EXPECT_GT(joined.bottom, button.bottom) << "the menu lies below the chevron";

    CRect screenButton = button;
    toolbar.ClientToScreen(screenButton);
    CRect menu;
    pMenu->GetWindowRect(menu);
    pMenu->SetWindowPos(nullptr, screenButton.right + 20, menu.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    CRect beside = button;
    pTheme->OnDrawMenuButtonPopupJoint(pChevron, beside);
    EXPECT_EQ(beside, button);

    pChevron->OnCancelMode();
    PumpFor(50);
    CZUVIPopupMenu::SetAnimationKind(nSavedAnimation);
}
}  // namespace office2003barend
