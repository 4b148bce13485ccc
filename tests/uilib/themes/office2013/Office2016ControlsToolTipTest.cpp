// Themed tooltips on real windows under the dark looks: a tip registered the way the workspace
// registers its tips takes the theme's fill and text when it shows, so under Visual Studio 2012 Dark
// and Office 2016 Black it is dark with light text, and under Office 2016 White it stays light.

#include "tests/uilib/themes/Office2016TestSupport.h"
#include "tests/uilib/themes/ThemeLiveTestSupport.h"
#include "tests/support/ScreenPixels.h"
#include "uilib/core/tooltips/ZUVIToolTipCtrl.h"
#include "uilib/core/tooltips/ZUVITooltipManager.h"

#include <gtest/gtest.h>

namespace office2016tooltip
{
using namespace office2016test;
using App = CZUVIWinApp;

constexpr UINT kTipType = 0x2;
constexpr UINT_PTR kToolId = 7;

// The darkest and the brightest pixel of a rectangle of the screen.
std::pair<int, int> LumaRange(const CRect& rect)
{
    CClientDC screen(nullptr);
    int nDarkest = 255;
    int nBrightest = 0;
    for (int y = rect.top; y < rect.bottom; ++y)
        for (int x = rect.left; x < rect.right; ++x)
        {
            const int nLuma = Luma(screen.GetPixel(x, y));
            nDarkest = std::min(nDarkest, nLuma);
            nBrightest = std::max(nBrightest, nLuma);
        }
    return {nDarkest, nBrightest};
}

class ThemedToolTipTest : public testing::Test
{
protected:
    void SetUp() override
    {
        app.DeleteSettings();
        ASSERT_TRUE(
            owner.CreateEx(WS_EX_NOACTIVATE, L"STATIC", L"owner", WS_POPUP, CRect(100, 100, 400, 300), nullptr, 0));
        CZUVIToolTipParams params;
        params.m_bVislManagerTheme = TRUE;
        manager.SetTooltipParams(kTipType, RUNTIME_CLASS(CZUVIToolTipCtrl), &params);
    }
    void TearDown() override
    {
        CZUVITooltipManager::DeleteToolTip(pTip);
        owner.DestroyWindow();
        CZUVIVisualManager::SetDefaultManager(RUNTIME_CLASS(CZUVIVisualManager));
        app.DeleteSettings();
    }

    // Shows a tracked tip of the label at a known point and answers its screen rectangle.
    CRect ShowTip(const wchar_t* label)
    {
        CZUVITooltipManager::DeleteToolTip(pTip);
        EXPECT_TRUE(CZUVITooltipManager::CreateToolTip(pTip, &owner, kTipType));
        TOOLINFOW info{};
        info.cbSize = sizeof info;
        info.uFlags = TTF_TRACK | TTF_ABSOLUTE;
        info.hwnd = owner.GetSafeHwnd();
        info.uId = kToolId;
        info.lpszText = const_cast<wchar_t*>(label);
        pTip->SendMessage(TTM_ADDTOOLW, 0, LPARAM(&info));
        pTip->SendMessage(TTM_TRACKPOSITION, 0, MAKELPARAM(200, 200));
        pTip->SendMessage(TTM_TRACKACTIVATE, TRUE, LPARAM(&info));
        PumpFor(100);
        pTip->UpdateWindow();
        CRect rect;
        pTip->GetWindowRect(rect);
        return rect;
    }

    ScopedOfficeSettings settings;
    themelive::CThemeTestApp app{L"Office2016ControlsToolTipTest"};
    CZUVITooltipManager manager;
    CWnd owner;
    CToolTipCtrl* pTip = nullptr;
};

TEST_F(ThemedToolTipTest, TipsFollowTheLightnessOfTheLook)
{
    const struct
    {
        int nTheme;
        BOOL bDark;
    } cases[] = {{App::ThemeVS2012Dark, TRUE}, {App::ThemeOffice2016Black, TRUE}, {App::ThemeOffice2016White, FALSE}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.nTheme);
        app.SetVisualTheme(static_cast<App::ZUVI_VISUAL_THEME>(c.nTheme));
        const CRect rect = ShowTip(L"Check the addresses");
        ASSERT_TRUE(pTip->IsWindowVisible());
        ASSERT_GT(rect.Width(), 20);
        const POINT fillPoint{rect.left + 3, rect.bottom - 3};
        const auto isDark = [](COLORREF pixel) { return Luma(pixel) < 100; };
        const COLORREF fill =
            WaitForScreenPixel(fillPoint, [&](COLORREF pixel) { return isDark(pixel) == bool(c.bDark); });
        EXPECT_EQ(isDark(fill), bool(c.bDark)) << std::hex << fill;

        CRect inside = rect;
        inside.DeflateRect(2, 2);
        const auto [nDarkest, nBrightest] = LumaRange(inside);
        const int nText = c.bDark ? nBrightest : nDarkest;
        EXPECT_GT(std::abs(nText - Luma(fill)), 100) << "the label reads on the fill";
    }
}
}  // namespace office2016tooltip
