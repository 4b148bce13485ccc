// The Office 2016 styles on a live ribbon under Xvfb: a quick access toolbar button under the real
// mouse lights in the caption's hot fill on the coloured captions, the dark grey style fills the
// band of a toolbar below the ribbon, and the frame's side borders beside the ribbon take the
// caption colour only as far down as the tab row.

#include "tests/uilib/themes/Office2016TestSupport.h"
#include "tests/uilib/themes/ThemeLiveTestSupport.h"
#include "uilib/ribbon/bar/ZUVIRibbonBar.h"
#include "uilib/ribbon/buttons/ZUVIRibbonButton.h"
#include "uilib/ribbon/categories/ZUVIRibbonCategory.h"
#include "uilib/ribbon/panels/ZUVIRibbonPanel.h"
#include "uilib/ribbon/toolbars/ZUVIRibbonQuickAccessToolbar.h"

#include <gtest/gtest.h>

namespace office2016ribbonlive
{
using namespace office2016test;
using App = CZUVIWinApp;
using themelive::ClientPixel;
using O16 = CZUVIVisualManager2016;

constexpr UINT kCmdSave = 0x8110;

class Office2016RibbonLiveTest : public testing::Test
{
protected:
    void SetUp() override
    {
        app.DeleteSettings();
        ASSERT_TRUE(frame.CreateFrame(CRect(60, 60, 560, 360)));
        frame.states[kCmdSave] = barstest::CommandState{};
        ASSERT_TRUE(ribbon.Create(&frame));
        CZUVIRibbonCategory* pHome = ribbon.AddCategory(L"Home", 0, 0);
        pHome->AddPanel(L"File")->Add(new CZUVIRibbonButton(kCmdSave, L"Save"));
        ribbon.SetQuickAccessCommands({kCmdSave});
        frame.RecalcLayout();
        for (int nTheme : {App::ThemeOffice2016Colorful, App::ThemeOffice2016DarkGray, App::ThemeOffice2016White,
                           App::ThemeOffice2016Black})
            app.AddVisualTheme(static_cast<App::ZUVI_VISUAL_THEME>(nTheme), 1000 + nTheme);
        PumpFor(100);
    }
    void TearDown() override
    {
        ribbon.DestroyWindow();
        frame.DestroyWindow();
        CZUVIVisualManager::SetDefaultManager(RUNTIME_CLASS(CZUVIVisualManager));
        app.DeleteSettings();
    }
    O16& Use(int nTheme)
    {
        app.SetVisualTheme(static_cast<App::ZUVI_VISUAL_THEME>(nTheme));
        frame.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
        PumpFor(150);
        return *DYNAMIC_DOWNCAST(CZUVIVisualManager2016, CZUVIVisualManager::GetCurrentManager());
    }
    CRect SaveOnToolbar() { return ribbon.GetQuickAccessToolbar().GetButton(0)->GetRect(); }
    // A point at the left edge of the button, clear of its glyph; the toolbar in the caption may
    // start above the bar's client area.
    COLORREF CornerOf(const CRect& rect) { return ClientPixel(ribbon, CPoint(rect.left + 2, rect.CenterPoint().y)); }
    void Hover(const CRect& rect)
    {
        BringToFront(frame.GetSafeHwnd());
        CPoint point = rect.CenterPoint();
        ribbon.ClientToScreen(&point);
        editstest::MoveMouse(point + CSize(0, 1));
        editstest::MoveMouse(point);
        PumpFor(150);
    }

    ScopedOfficeSettings settings;
    themelive::CThemeTestApp app{L"Office2016RibbonLiveTest"};
    barstest::CBarsTestFrame frame;
    CZUVIRibbonBar ribbon;
};

TEST_F(Office2016RibbonLiveTest, AToolbarButtonUnderTheMouseLightsInTheCaptionsHotFill)
{
    ASSERT_TRUE(ribbon.IsQuickAccessToolbarOnTop());
    for (int nTheme : {App::ThemeOffice2016Colorful, App::ThemeOffice2016DarkGray, App::ThemeOffice2016Black})
    {
        O16& theme = Use(nTheme);
        const CRect save = SaveOnToolbar();
        ASSERT_FALSE(save.IsRectEmpty()) << nTheme;
        const COLORREF idle = CornerOf(save);
        Hover(save);
        EXPECT_TRUE(ColorNear(CornerOf(save), theme.m_clrCaptionButtonHot, 2))
            << nTheme << std::hex << ": " << CornerOf(save) << " was " << idle;
        Hover(CRect(SaveOnToolbar().right + 40, 300, SaveOnToolbar().right + 41, 301));
    }
}

TEST_F(Office2016RibbonLiveTest, GrayFillsTheBandOfAToolbarBelowTheRibbon)
{
    ribbon.SetQuickAccessToolbarOnTop(FALSE);
    ribbon.RecalcAll(TRUE);
    O16& gray = Use(App::ThemeOffice2016DarkGray);
    const CRect band = ribbon.GetQuickAccessToolbar().GetRect();
    ASSERT_FALSE(band.IsRectEmpty());
    EXPECT_TRUE(ColorNear(CornerOf(band), gray.m_clrDialogBack, 2)) << std::hex << CornerOf(band);
    const COLORREF grayBand = gray.m_clrDialogBack;
    Use(App::ThemeOffice2016Colorful);
    EXPECT_FALSE(ColorNear(CornerOf(band), grayBand, 2)) << "only Gray fills it";
}

// The columns just inside the frame's outline, from the caption down to below the ribbon: in the
// caption's colour beside the caption band and the tab row, in the bar face beside the panels.
TEST_F(Office2016RibbonLiveTest, TheSideBordersTakeTheCaptionColourAsFarAsTheTabRow)
{
    // The frame's view takes the client edge, as in the application, so the ribbon starts right
    // below the top border.
    frame.ModifyStyleEx(WS_EX_CLIENTEDGE, 0, SWP_FRAMECHANGED);
    frame.RecalcLayout();
    ASSERT_GT(ribbon.GetCategoryHeight(), 0);
    for (int nTheme : {App::ThemeOffice2016Colorful, App::ThemeOffice2016DarkGray, App::ThemeOffice2016White,
                       App::ThemeOffice2016Black})
    {
        O16& theme = Use(nTheme);
        const COLORREF override = theme.GetCaptionTextColorOverride(&ribbon);
        const COLORREF caption = override != kNoColor ? override : ZUVIGlobalData.barFaceColor;
        CRect window, bar;
        frame.GetWindowRect(window);
        ribbon.GetWindowRect(bar);
        const int nTabRowEnd = bar.top + ribbon.GetCaptionHeight() + ribbon.GetTabRowHeight();
        ASSERT_LT(bar.bottom + 8, window.bottom - 1) << nTheme;
        CClientDC screen(nullptr);
        for (int x : {window.left + 1, window.right - 2})
        {
            int nWrong = 0;
            for (int y = window.top + 1; y < bar.bottom + 8; ++y)
            {
                const COLORREF expected = y < nTabRowEnd ? caption : ZUVIGlobalData.barFaceColor;
                const COLORREF color = screen.GetPixel(x, y);
                if (!ColorNear(color, expected, 2) && nWrong++ == 0)
                    ADD_FAILURE() << nTheme << " first at " << x - window.left << "," << y - window.top << std::hex
                                  << ": " << color << " in place of " << expected;
            }
            EXPECT_EQ(nWrong, 0) << nTheme << " column " << x - window.left;
        }
    }
}

// A frame too low for the ribbon's body shows no tab row, so the borders below the caption band
// stay in the bar face.
TEST_F(Office2016RibbonLiveTest, AFrameTooLowForTheTabRowKeepsItsBordersInTheBarFace)
{
    frame.SetWindowPos(nullptr, 0, 0, 500, 200, SWP_NOMOVE | SWP_NOZORDER);
    PumpFor(100);
    ASSERT_TRUE(ribbon.IsFrameTooSmall());
    Use(App::ThemeOffice2016Colorful);
    CRect window, bar;
    frame.GetWindowRect(window);
    ribbon.GetWindowRect(bar);
    const int y = bar.top + ribbon.GetCaptionHeight() + 2;
    ASSERT_LT(y, window.bottom - 1);
    CClientDC screen(nullptr);
    EXPECT_TRUE(ColorNear(screen.GetPixel(window.left + 1, y), ZUVIGlobalData.barFaceColor, 2))
        << std::hex << screen.GetPixel(window.left + 1, y);
}
}  // namespace office2016ribbonlive
