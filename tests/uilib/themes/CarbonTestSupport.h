#pragma once
// The Carbon theme on a live frame: an application whose workspace switches to Carbon (id 9), the
// black Office 2007 scheme, Office XP and the Office 2010 schemes, the base theme and the Luna scheme
// put back after each test.

#include "tests/uilib/themes/ThemeLiveTestSupport.h"
#include "tests/uilib/drawing/ThemeTestSupport.h"
#include "uilib/themes/carbon/ZUVIVisualManagerCarbon.h"

namespace carbontest
{
class CarbonLiveTest : public themelive::ToolbarFrameTest
{
protected:
    using App = CZUVIWinApp;

    CarbonLiveTest() : ToolbarFrameTest(L"CarbonLiveTest") {}
    void SetUp() override
    {
        ToolbarFrameTest::SetUp();
        app.AddVisualTheme(App::ThemeOfficeXP, 1001);
        app.AddVisualTheme(App::ThemeOffice2007Black, 1011);
        app.AddVisualTheme(App::ThemeCarbon, 1030);
        for (int i = 0; i < 3; ++i)
            app.AddVisualTheme(App::ThemeOffice2010Blue + i, 1020 + i);
    }
    void TearDown() override
    {
        ToolbarFrameTest::TearDown();
        CZUVIVisualManager2007::SetStyle(CZUVIVisualManager2007::VS2007_LunaBlue);
    }
    static CZUVIVisualManagerCarbon* Theme()
    {
        return DYNAMIC_DOWNCAST(CZUVIVisualManagerCarbon, CZUVIVisualManager::GetCurrentManager());
    }
};

// Carbon installed on the live frame, with a sheet of paper of Width by Height to draw on.
template <int Width, int Height>
class CarbonPaperTest : public CarbonLiveTest
{
protected:
    void SetUp() override
    {
        CarbonLiveTest::SetUp();
        app.SetVisualTheme(App::ThemeCarbon);
        pTheme = Theme();
        ASSERT_NE(pTheme, nullptr);
        ASSERT_TRUE(pTheme->m_bStyleLoaded);
        dib.Fill(kThemePaper);
    }
    COLORREF At(int x, int y) const { return SampleColor(dib, x, y); }

    CZUVIVisualManagerCarbon* pTheme = nullptr;
    DibDC dib{Width, Height};
    CDC& dc = dib.Cdc();
};
}  // namespace carbontest
