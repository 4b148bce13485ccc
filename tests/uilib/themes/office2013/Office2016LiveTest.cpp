// The Office 2013, 2016 and 2019 themes installed by their theme ids on a live frame with a ribbon
// under Xvfb: each id installs its class with its style, the ribbon's caption band and tab row take
// the caption colour of the application's styles, the backstage keeps a band of its own, the items
// of a menu dropped from the tab row read on their background, and switching through every id and
// back leaves no GDI objects behind.

#include "tests/uilib/themes/Office2016TestSupport.h"
#include "tests/uilib/themes/ThemeLiveTestSupport.h"
#include "uilib/bars/menus/ZUVIPopupMenu.h"
#include "uilib/drawing/theme/ZUVIMenuGlyphSet.h"
#include "uilib/frames/alerts/ZUVIPopupWindow.h"
#include "uilib/ribbon/bar/ZUVIRibbonBar.h"
#include "uilib/ribbon/buttons/ZUVIRibbonButton.h"
#include "uilib/ribbon/panels/ZUVIRibbonPanel.h"
#include "uilib/ribbon/panels/ZUVIRibbonPanelMenu.h"

#include <map>

#include <gtest/gtest.h>

namespace office2016live
{
using namespace office2016test;
using App = CZUVIWinApp;
using themelive::ClientPixel;
using O13 = CZUVIVisualManager2013;
using O16 = CZUVIVisualManager2016;

struct IdCase
{
    int nTheme;
    CRuntimeClass* pClass;
    int nStyle;  // the Office 2013 style for 2013 ids, the Office 2016 style otherwise
};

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

// The commonest colour of a band of the screen, and the one farthest from it in brightness.
struct BandColors
{
    COLORREF back = 0;
    COLORREF text = 0;
    int Contrast() const { return std::abs(Luma(text) - Luma(back)); }
};

BandColors ReadBand(const CRect& band)
{
    CClientDC screen(nullptr);
    std::map<COLORREF, int> counts;
    for (int y = band.top; y < band.bottom; ++y)
        for (int x = band.left; x < band.right; ++x)
            ++counts[screen.GetPixel(x, y)];
    BandColors colors;
    int nMost = 0;
    for (const auto& [color, count] : counts)
        if (count > nMost)
            std::tie(nMost, colors.back) = std::pair(count, color);
    for (const auto& [color, count] : counts)
        if (std::abs(Luma(color) - Luma(colors.back)) > colors.Contrast())
            colors.text = color;
    return colors;
}

class Office2016LiveTest : public testing::Test
{
protected:
    void SetUp() override
    {
        app.DeleteSettings();
        ASSERT_TRUE(frame.CreateFrame(CRect(60, 60, 560, 360)));
        ASSERT_TRUE(ribbon.Create(&frame));
        frame.RecalcLayout();
        for (const IdCase& id : kIds)
            app.AddVisualTheme(static_cast<App::ZUVI_VISUAL_THEME>(id.nTheme), 1000 + id.nTheme);
        app.AddVisualTheme(App::ThemeOfficeXP, 1001);
        for (App::ZUVI_VISUAL_THEME nTheme : {App::ThemeVS2012Light, App::ThemeVS2012Dark})
            app.AddVisualTheme(nTheme, 1000 + nTheme);
        PumpFor(100);
    }
    void TearDown() override
    {
        ribbon.DestroyWindow();
        frame.DestroyWindow();
        CZUVIVisualManager::SetDefaultManager(RUNTIME_CLASS(CZUVIVisualManager));
        app.DeleteSettings();
    }
    void Use(int nTheme) { app.SetVisualTheme(static_cast<App::ZUVI_VISUAL_THEME>(nTheme)); }
    void Repaint()
    {
        frame.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
        PumpFor(150);
    }
    // A point of the tab row right of every tab.
    COLORREF TabRowPixel()
    {
        CRect client;
        ribbon.GetClientRect(client);
        const int y = ribbon.GetCaptionHeight() + ribbon.GetTabRowHeight() / 2;
        return ClientPixel(ribbon, CPoint(client.right - 6, y));
    }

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
        EXPECT_EQ(pTheme->GetRuntimeClass(), id.pClass) << id.nTheme;
        if (id.pClass == RUNTIME_CLASS(CZUVIVisualManager2013))
        {
            EXPECT_EQ(O13::m_Style, id.nStyle) << id.nTheme;
            EXPECT_EQ(CZUVIVisualManagerVS2012::m_Style, CZUVIVisualManagerVS2012::Light) << id.nTheme;
            continue;
        }
        EXPECT_EQ(O16::m_Style, id.nStyle) << id.nTheme;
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
    Use(App::ThemeOffice2016White);
    Repaint();
    EXPECT_FALSE(ColorNear(TabRowPixel(), RGB(43, 87, 154), 8));
}

TEST_F(Office2016LiveTest, Office2019ColoursOnlyTheCaptionBand)
{
    Use(App::ThemeOffice2019Colorful);
    Repaint();
    auto* pTheme = DYNAMIC_DOWNCAST(CZUVIVisualManager2019, CZUVIVisualManager::GetCurrentManager());
    ASSERT_NE(pTheme, nullptr);
    EXPECT_TRUE(ColorNear(TabRowPixel(), pTheme->m_clrRibbonBack, 2));
}

// With the backstage open the ribbon leaves the caption colour for the dialog background, and the
// frame's left border carries the backstage column's colour on until the page scrolls past it.
TEST_F(Office2016LiveTest, TheBackstageKeepsABandOfItsOwnAndItsColumnRunsDownTheBorder)
{
    Use(App::ThemeOffice2016Colorful);
    auto* pTheme = DYNAMIC_DOWNCAST(CZUVIVisualManager2016, CZUVIVisualManager::GetCurrentManager());
    ASSERT_NE(pTheme, nullptr);
    EXPECT_TRUE(pTheme->IsRibbonOwnCaptionBand());
    const COLORREF column = pTheme->m_clrAccent;
    ASSERT_FALSE(ColorNear(ZUVIGlobalData.barFaceColor, column, 8));
    LOGBRUSH dialog{};
    ASSERT_NE(::GetObject(pTheme->GetDialogBackgroundBrush(nullptr), sizeof(dialog), &dialog), 0);
    ASSERT_FALSE(ColorNear(dialog.lbColor, column, 8));

    const auto leftBorder = [&]
    {
        CRect window;
        frame.GetWindowRect(window);
        CClientDC screen(nullptr);
        return screen.GetPixel(window.left + 2, window.CenterPoint().y);
    };
    ribbon.SetBackstageMode(TRUE);
    Repaint();
    EXPECT_TRUE(ColorNear(TabRowPixel(), dialog.lbColor, 2)) << std::hex << TabRowPixel();
    EXPECT_TRUE(ColorNear(leftBorder(), column, 2)) << std::hex << leftBorder();

    ribbon.SetBackstageBandOffset(1000);
    Repaint();
    EXPECT_FALSE(ColorNear(leftBorder(), column, 8)) << "scrolled past the column";

    ribbon.SetBackstageBandOffset(0);
    ribbon.SetBackstageMode(FALSE);
    Repaint();
    EXPECT_TRUE(ColorNear(TabRowPixel(), column, 2)) << "the caption colour is back";
}

// A menu dropped from a button in the tab row, as the application's style menu is.
TEST_F(Office2016LiveTest, MenuItemsReadOnTheirBackgroundInEveryStyle)
{
    HMENU hMenu = ::CreatePopupMenu();
    for (LPCTSTR text : {L"WWWW Blue", L"WWWW Gray", L"WWWW White", L"WWWW Black"})
        ::AppendMenuW(hMenu, MF_STRING, 100 + ::GetMenuItemCount(hMenu), text);
    auto* pStyles = new CZUVIRibbonButton(UINT(-1), L"Style");
    pStyles->SetMenu(hMenu);
    ribbon.AddToTabs(pStyles);
    ribbon.RecalcLayout();
    const int nSavedKind = CZUVIPopupMenu::GetStoredAnimationKind();
    CZUVIPopupMenu::SetAnimationKind(CZUVIPopupMenu::NoAnimation);
    // the text is thin and smoothed under Xvfb, so a readable item shows well under full contrast
    constexpr int kReadable = 50;
    // The dark and light Visual Studio looks draw the caption of a ribbon frame the same way.
    for (int nTheme : {App::ThemeOffice2016Colorful, App::ThemeOffice2016DarkGray, App::ThemeOffice2016White,
                       App::ThemeOffice2016Black, App::ThemeVS2012Light, App::ThemeVS2012Dark})
    {
        Use(nTheme);
        Repaint();
        CPoint ptStyles = pStyles->GetRect().CenterPoint();
        ribbon.ClientToScreen(&ptStyles);
        editstest::Click(ptStyles);
        PumpFor(150);
        auto* pMenu = DYNAMIC_DOWNCAST(CZUVIRibbonPanelMenu, CZUVIPopupMenu::GetCurrentMenu());
        ASSERT_NE(pMenu, nullptr) << nTheme;
        CZUVIRibbonPanelMenuBar& bar = pMenu->GetRibbonMenuBar();
        CZUVIRibbonPanel* pPanel = bar.GetPanel();
        ASSERT_TRUE(pPanel != nullptr && pPanel->GetCount() == 4) << nTheme;
        const auto itemBand = [&](int nItem)
        {
            CRect rect = pPanel->GetElement(nItem)->GetRect();
            rect.DeflateRect(2, 2);
            bar.ClientToScreen(rect);
            return rect;
        };
        const BandColors plain = ReadBand(itemBand(0));
        EXPECT_GE(plain.Contrast(), kReadable) << nTheme << std::hex << ": " << plain.text << " on " << plain.back;

        editstest::MoveMouse(itemBand(2).CenterPoint() + CSize(0, 1));
        editstest::MoveMouse(itemBand(2).CenterPoint());
        PumpFor(150);
        const BandColors hot = ReadBand(itemBand(2));
        EXPECT_NE(hot.back, plain.back) << nTheme << ": the item under the mouse is lit";
        EXPECT_GE(hot.Contrast(), kReadable) << nTheme << std::hex << ": " << hot.text << " on " << hot.back;

        pMenu->SendMessage(WM_CLOSE);
        PumpFor(100);
    }
    CZUVIPopupMenu::SetAnimationKind(nSavedKind);
}

// The ribbon paints the frame's minimise, maximise and close buttons on its coloured caption, and
// real clicks on them act on the frame.
TEST_F(Office2016LiveTest, CaptionButtonsShowOnTheCaptionAndWork)
{
    const auto screenRect = [&](int nButton)
    {
        CRect rect = ribbon.GetCaptionButton(nButton).GetRect();
        ribbon.ClientToScreen(rect);
        return rect;
    };
    // The dark and light Visual Studio looks draw the caption of a ribbon frame the same way.
    for (int nTheme : {App::ThemeOffice2016Colorful, App::ThemeOffice2016DarkGray, App::ThemeOffice2016White,
                       App::ThemeOffice2016Black, App::ThemeVS2012Light, App::ThemeVS2012Dark})
    {
        Use(nTheme);
        Repaint();
        for (int nButton = 0; nButton < 3; ++nButton)
        {
            const CRect rect = screenRect(nButton);
            ASSERT_FALSE(rect.IsRectEmpty()) << nTheme << " button " << nButton;
            const BandColors colors = ReadBand(rect);
            EXPECT_GE(colors.Contrast(), 60) << nTheme << " button " << nButton << ": its glyph shows";
        }
    }

    Use(App::ThemeOffice2016DarkGray);
    Repaint();
    BringToFront(frame.GetSafeHwnd());
    editstest::MoveMouse(screenRect(2).CenterPoint() + CSize(0, 1));
    editstest::MoveMouse(screenRect(2).CenterPoint() + CSize(-3, 3));
    PumpFor(150);
    EXPECT_TRUE(ColorNear(ReadBand(screenRect(2)).back, RGB(232, 17, 35), 2)) << "the hot close button is red";

    editstest::Click(screenRect(0).CenterPoint());
    PumpFor(200);
    EXPECT_TRUE(frame.IsIconic());
    frame.ShowWindow(SW_RESTORE);
    PumpFor(200);
    editstest::Click(screenRect(1).CenterPoint());
    PumpFor(200);
    EXPECT_TRUE(frame.IsZoomed());
    editstest::Click(screenRect(1).CenterPoint());
    PumpFor(200);
    EXPECT_FALSE(frame.IsZoomed());
    const HWND hFrame = frame.GetSafeHwnd();
    editstest::Click(screenRect(2).CenterPoint());
    PumpFor(200);
    EXPECT_FALSE(::IsWindow(hFrame));
}

// An alert's caption button leaves its glyph to the theme: under the mouse it shows only the
// theme's white glyph on red, and otherwise the glyph in the button's own grey variant.
TEST_F(Office2016LiveTest, AlertCaptionButtonShowsOnlyTheThemesGlyph)
{
    Use(App::ThemeOffice2016Colorful);
    CZUVIPopupWndButton close(nullptr, TRUE);
    ASSERT_TRUE(close.Create(L"Close", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, CRect(20, 200, 44, 224), &frame, 4001));
    close.SetStdImage(CZUVIMenuGlyphSet::Close, CZUVIMenuGlyphSet::Plain);
    CRect rect;
    close.GetWindowRect(rect);
    rect.DeflateRect(2, 2);
    // The style draws the plain glyph variant in this grey.
    const auto greyGlyphPixels = [&]
    {
        CClientDC screen(nullptr);
        int nGrey = 0;
        for (int y = rect.top; y < rect.bottom; ++y)
            for (int x = rect.left; x < rect.right; ++x)
                nGrey += ColorNear(screen.GetPixel(x, y), RGB(119, 119, 119), 24);
        return nGrey;
    };

    close.SetHighlighted(TRUE);
    Repaint();
    const BandColors hot = ReadBand(rect);
    EXPECT_TRUE(ColorNear(hot.back, RGB(232, 17, 35), 2)) << "red under the mouse";
    EXPECT_EQ(hot.text, RGB(255, 255, 255)) << "with a white glyph";
    EXPECT_EQ(greyGlyphPixels(), 0) << "and no second glyph of the button's own over it";

    close.SetHighlighted(FALSE);
    Repaint();
    EXPECT_GT(greyGlyphPixels(), 4) << "the glyph in the button's own variant";
    close.DestroyWindow();
}

TEST_F(Office2016LiveTest, SwitchingThroughEveryIdAndBackLeavesNoGdiObjects)
{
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
