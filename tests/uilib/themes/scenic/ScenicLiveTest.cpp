// The Scenic theme on a live frame: theme id 12 selects it with the style loaded from the program's
// resources, and switching to it and back repaints without leaving GDI objects behind.

#include "tests/uilib/themes/ScenicTestSupport.h"
#include "tests/uilib/themes/ThemeLiveTestSupport.h"

#include <gtest/gtest.h>

namespace scenillive
{
using App = CZUVIWinApp;

class ScenicLiveTest : public themelive::ToolbarFrameTest
{
protected:
    ScenicLiveTest() : ToolbarFrameTest(L"ScenicLiveTest") {}
    void SetUp() override
    {
        ToolbarFrameTest::SetUp();
        app.AddVisualTheme(App::ThemeOfficeXP, 1001);
        app.AddVisualTheme(App::ThemeScenic, 1012);
    }
    static CZUVIVisualManagerScenic* Theme()
    {
        return DYNAMIC_DOWNCAST(CZUVIVisualManagerScenic, CZUVIVisualManager::GetCurrentManager());
    }

    CZUVIScopedValue<int> style{CZUVIVisualManagerScenic::m_nStyle, CZUVIVisualManagerScenic::StyleWindows7};
};

TEST_F(ScenicLiveTest, ThemeTwelveLoadsTheStyleAndSwitchingBackLeavesNoGdiObjects)
{
    app.SetVisualTheme(App::ThemeScenic);
    ASSERT_NE(Theme(), nullptr);
    EXPECT_TRUE(Theme()->m_bStyleLoaded);
    EXPECT_EQ(Theme()->GetRibbonQuickAccessToolBarOffset(), 13);
    Repaint();
    app.SetVisualTheme(App::ThemeOfficeXP);
    EXPECT_EQ(Theme(), nullptr);

    EXPECT_EQ(GdiObjectsLeftByRoundTrips({App::ThemeScenic}, 3), 0);
}
}  // namespace scenillive
