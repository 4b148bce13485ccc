// The Office 2013, 2016 and 2019 themes installed by their theme ids on a live frame with a ribbon
// under Xvfb: each id installs its class with its style, the ribbon's caption band and tab row take
// the caption colour of the application's styles, and switching through every id and back leaves no
// GDI objects behind.

#include "Office2016TestSupport.h"
#include "ThemeLiveTestSupport.h"
#include "uilib/ribbon/ZUVIRibbonBar.h"

#include <gtest/gtest.h>

namespace office2016live
{
using namespace office2016test;
using App = CZUVIWinApp;
using themelive::ClientPixel;
using O13 = CZUVIVisualManager2013;
using O16 = CZUVIVisualManager2016;

// Installs each Office theme id through the application on a real frame with a ribbon, then checks
// the theme class, its static styles, the pixels of the tab row and the GDI object count. One
// table of ids drives the registration in SetUp, the class and style checks and the switching
// cycle, so a new row is covered by all three. A test selects a theme with Use, and needs Repaint
// before it reads pixels from the window.
struct IdCase
{
    int nTheme;
    CRuntimeClass* pClass;
    int nStyle;  // the Office 2013 style for 2013 ids, the Office 2016 style otherwise
};

// The class decides how the style number is read. The 2019 rows carry Office 2016 styles because
// their check reads the 2016 class's static style.
const IdCase kIds[] = {
    {App::ThemeOffice2013White, RUNTIME_CLASS(CZUVIVisualManager2013), O13::White},
    {App::ThemeOffice2013LightGray, RUNTIME_CLASS(CZUVIVisualManager2013), O13::LightGray},
    {App::ThemeOffice2013DarkGray, RUNTIME_CLASS(CZUVIVisualManager2013), O13::DarkGray},
    {App::ThemeOffice2016Colorful, RUNTIME_CLASS(CZUVIVisualManager2016), O16::Colorful},
    {App::ThemeOffice2016DarkGray, RUNTIME_CLASS(CZUVIVisualManager2016), O16::DarkGray},
    {App::ThemeOffice2016White, RUNTIME_CLASS(CZUVIVisualManager2016), O16::White},
    {App::ThemeOffice2016Black, RUNTIME_CLASS(CZUVIVisualManager2016), O16::Black},
    {App::ThemeOffice2019Colorful, RUNTIME_CLASS(CZUVIVisualManager2019), O16::Colorful},
    {App::ThemeOffice2019DarkGray, RUNTIME_CLASS(CZUVIVisualManager2019), O16::DarkGray},
    {App::ThemeOffice2019White, RUNTIME_CLASS(CZUVIVisualManager2019), O16::White},
    {App::ThemeOffice2019Black, RUNTIME_CLASS(CZUVIVisualManager2019), O16::Black},
};

class Office2016LiveTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // Done here and again in TearDown, so settings stored by one test or an earlier run do not
        // reach the next.
        app.DeleteSettings();
        // The ribbon is created as a child of this frame, so the frame has to exist first.
        ASSERT_TRUE(frame.CreateFrame(CRect(60, 60, 560, 360)));
        ASSERT_TRUE(ribbon.Create(&frame));
        frame.RecalcLayout();
        for (const IdCase& id : kIds)
            app.AddVisualTheme(static_cast<App::ZUVI_VISUAL_THEME>(id.nTheme), 1000 + id.nTheme);
        app.AddVisualTheme(App::ThemeOfficeXP, 1001);
        PumpFor(100);
    }
    void TearDown() override
    {
        // The child goes before its parent. The base manager is installed once both windows are
        // gone, so the next test does not start under an Office theme.
        ribbon.DestroyWindow();
        frame.DestroyWindow();
        CZUVIVisualManager::SetDefaultManager(RUNTIME_CLASS(CZUVIVisualManager));
        app.DeleteSettings();
    }
    void Use(int nTheme) { app.SetVisualTheme(static_cast<App::ZUVI_VISUAL_THEME>(nTheme)); }
    void Repaint()
    {
        // RDW_UPDATENOW paints before the call returns, and RDW_FRAME includes the non-client
        // area. The pumping afterwards handles messages that are still queued.
        frame.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
        PumpFor(150);
    }
    // A point of the tab row right of every tab.
    COLORREF TabRowPixel()
    {
        CRect client;
        ribbon.GetClientRect(client);
        // The tab row lies directly below the caption: with a caption of 30 and a row of 24, the
        // sample is at y = 42, halfway down the row.
        const int y = ribbon.GetCaptionHeight() + ribbon.GetTabRowHeight() / 2;
        return ClientPixel(ribbon, CPoint(client.right - 6, y));
    }

    // Declared first, so it records the styles before the application and windows exist and
    // restores them after those are destroyed.
    ScopedOfficeSettings settings;
    themelive::CThemeTestApp app{L"Office2016LiveTest"};
    barstest::CBarsTestFrame frame;
    CZUVIRibbonBar ribbon;
};

TEST_F(Office2016LiveTest, EveryIdInstallsItsClassWithItsStyle)
{
    for (const IdCase& id : kIds)
    {
        Use(id.nTheme);
        CZUVIVisualManager* pTheme = CZUVIVisualManager::GetCurrentManager();
        // Compares the exact class, so a base or derived theme class installed in its place would
        // fail.
        EXPECT_EQ(pTheme->GetRuntimeClass(), id.pClass) << id.nTheme;
        if (id.pClass == RUNTIME_CLASS(CZUVIVisualManager2013))
        {
            EXPECT_EQ(O13::m_Style, id.nStyle) << id.nTheme;
            EXPECT_EQ(CZUVIVisualManagerVS2012::m_Style, CZUVIVisualManagerVS2012::Light) << id.nTheme;
            // The remaining checks read the Office 2016 style, which a 2013 row does not describe.
            continue;
        }
        EXPECT_EQ(O16::m_Style, id.nStyle) << id.nTheme;
        // Dark palette and dark theme are separate questions. Black uses the dark palette, while
        // DarkGray keeps the light one and still reports itself as dark.
        const BOOL bBlack = id.nStyle == O16::Black;
        EXPECT_EQ(CZUVIVisualManagerVS2012::m_Style,
                  bBlack ? CZUVIVisualManagerVS2012::Dark : CZUVIVisualManagerVS2012::Light)
            << id.nTheme;
        EXPECT_EQ(pTheme->IsDarkTheme(), id.nStyle == O16::DarkGray || bBlack) << id.nTheme;
    }
}

TEST_F(Office2016LiveTest, RibbonTabRowTakesTheCaptionColourOfTheStyle)
{
    struct Case
    {
        int nTheme;
        COLORREF expected;
    };
    const Case cases[] = {{App::ThemeOffice2016Colorful, RGB(43, 87, 154)},
                          {App::ThemeOffice2016DarkGray, Gray(68)},
                          {App::ThemeOffice2016Black, RGB(10, 10, 10)}};
    for (const Case& c : cases)
    {
        Use(c.nTheme);
        Repaint();
        EXPECT_TRUE(ColorNear(TabRowPixel(), c.expected, 2)) << c.nTheme;
    }
    // White has no fixed colour to match, so the test only demands that the Colorful blue is gone.
    // The wider tolerance of 8 makes this stricter, since a nearly blue pixel fails as well.
    Use(App::ThemeOffice2016White);
    Repaint();
    EXPECT_FALSE(ColorNear(TabRowPixel(), RGB(43, 87, 154), 8));
}

TEST_F(Office2016LiveTest, Office2019ColoursOnlyTheCaptionBand)
{
    Use(App::ThemeOffice2019Colorful);
    Repaint();
    // The cast gives null for a theme of another class, which the assertion catches before the
    // pointer is used.
    auto* pTheme = DYNAMIC_DOWNCAST(CZUVIVisualManager2019, CZUVIVisualManager::GetCurrentManager());
    ASSERT_NE(pTheme, nullptr);
    // The tab row must match the theme's own ribbon background, unlike Office 2016 Colorful, where
    // it takes the caption blue.
    EXPECT_TRUE(ColorNear(TabRowPixel(), pTheme->m_clrRibbonBack, 2));
}

TEST_F(Office2016LiveTest, SwitchingThroughEveryIdAndBackLeavesNoGdiObjects)
{
    // Ends on Office XP, so after the first run a further run starts and finishes with the same
    // theme installed. Objects left over then come from the switching and not from a different
    // theme being current.
    const auto cycle = [&]
    {
        for (const IdCase& id : kIds)
        {
            Use(id.nTheme);
            Repaint();
        }
        Use(App::ThemeOfficeXP);
        Repaint();
    };
    // the glyph set makes its recoloured strips once per process
    cycle();
    EXPECT_EQ(GdiObjectsLeftBehind(cycle), 0);
}
}  // namespace office2016live
