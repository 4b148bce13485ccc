// Carbon's drawing on a live theme, sampled from 32-bit device contexts: the skins it draws hold the
// rows it uses, the menu glyphs keep dark on light and light on dark (and their colours go with the
// theme), caption buttons show their overlays, popup menus their gutter, and tabs the flat look with
// readable texts.

#include "tests/uilib/themes/CarbonTestSupport.h"
#include "tests/uilib/themes/Office2007TestSupport.h"
#include "tests/uilib/drawing/ThemeTestSupport.h"
#include "uilib/bars/menus/ZUVIPopupMenu.h"
#include "uilib/bars/menus/ZUVIPopupMenuBar.h"
#include "uilib/bars/menubuttons/ZUVIToolbarMenuButton.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/theme/ZUVIMenuGlyphSet.h"
#include "uilib/frames/tabs/ZUVITabWnd.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>
#include <set>

namespace carbondraw
{
using carbontest::CarbonLiveTest;
using App = CZUVIWinApp;

// The conversion fills in hue and saturation as well, but they are dropped: the tests compare how
// light two colours are, from 0 for black to 1 for white, whatever their tint.
double Lightness(COLORREF color)
{
    double hue = 0, saturation = 0, lightness = 0;
    CZUVIDrawManager::RGBToHSL(color, &hue, &saturation, &lightness);
    return lightness;
}

// The lightest and darkest pixels of an area.
std::pair<double, double> LightnessRange(const DibDC& dib, const CRect& area)
{
    // The limits start the wrong way round so that the first pixel sets both. An empty area
    // therefore returns a low of 1 above a high of 0. The right and bottom edges of the area are
    // not read.
    double low = 1.0, high = 0.0;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
        {
            const double l = Lightness(SampleColor(dib, x, y));
            low = std::min(low, l);
            high = std::max(high, l);
        }
    return {low, high};
}

// Three tabs along the top of a strip, without a window.
class CCarbonTabStrip : public CZUVITabWnd
{
public:
    // No window is created, so the style, the position and the area of the tabs are set by hand,
    // and each tab has a label but no page behind it.
    explicit CCarbonTabStrip(int nStyle)
    {
        ModifyTabStyle(nStyle);
        SetLocation(LOCATION_TOP);
        m_rectTabsArea = CRect(0, 0, 150, 24);
        for (LPCTSTR label : {L"WWW", L"WWW", L"WWW"})
            AddTab(nullptr, label);
    }
};

using CarbonDrawTest = carbontest::CarbonPaperTest<160, 40>;

// The table gives the least number of rows for each skin and accepts more, so a skin may grow but
// may not lose a row.
TEST_F(CarbonDrawTest, EverySkinTheDrawingUsesHoldsItsRows)
{
    // A renderer whose image list is empty counts as 0 rows whatever its row count says, so a skin
    // that was not loaded fails the comparison.
    const auto rows = [](CZUVIControlRenderer& renderer)
    { return renderer.GetImages().GetCount() == 0 ? 0 : renderer.GetImageCount(); };
    const struct
    {
        const char* name;
        CZUVIControlRenderer& renderer;
        int rows;
    } skins[] = {
        {"floating caption buttons", pTheme->m_ctrlMiniSysBtn, 6},
        {"caption button overlay", pTheme->m_ctrlSysBtnBackHot[0], 2},
        {"close button overlay", pTheme->m_ctrlSysBtnBackCloseHot[0], 2},
        {"close button", pTheme->m_ctrlSysBtnBackClose[0], 1},
        {"caption button", pTheme->m_rndSysBtnBack[0], 1},
        {"frame top and bottom", pTheme->m_ctrlMainBorderTB, 2},
        {"frame left", pTheme->m_ctrlMainBorderL, 1},
        {"frame right", pTheme->m_ctrlMainBorderR, 1},
        {"floating caption", pTheme->m_ctrlMiniBorderCaption, 1},
        {"floating top and bottom", pTheme->m_ctrlMiniBorderTB, 2},
        {"floating border", pTheme->m_ctrlMiniBorder, 1},
        {"caption", pTheme->m_rndMainBorderCaption, 2},
        {"status bar", pTheme->m_rndStatusBarBack, 1},
        {"popup border", pTheme->m_rndPopupBorder, 1},
        {"toolbar button", pTheme->m_rndToolBarBtn, 5},
    };
    for (const auto& skin : skins)
        EXPECT_GE(rows(skin.renderer), skin.rows) << skin.name;
    for (CZUVIToolBarImages* pGlyphs :
         {&pTheme->m_imgSysBtnClose[0], &pTheme->m_imgSysBtnMinimize[0], &pTheme->m_imgSysBtnMaximize[0],
          &pTheme->m_imgSysBtnRestore[0], &pTheme->m_imgToolBarTear})
        EXPECT_GT(pGlyphs->GetCount(), 0);
}

TEST_F(CarbonDrawTest, MenuGlyphsStayDarkOnLightFillsAndLightOnDarkOnesUntilTheThemeGoes)
{
    // Two 20 x 20 squares side by side, one filled light and one dark, let both glyph variants be
    // checked on one sheet.
    const CRect light(0, 0, 20, 20), dark(20, 0, 40, 20);
    dc.FillSolidRect(light, pTheme->m_clrHighlightGradientLight);
    dc.FillSolidRect(dark, ZUVIGlobalData.barFaceColor);
    CZUVIMenuGlyphSet::Draw(&dc, CZUVIMenuGlyphSet::Close, light, CZUVIMenuGlyphSet::Plain);
    CZUVIMenuGlyphSet::Draw(&dc, CZUVIMenuGlyphSet::Close, dark, CZUVIMenuGlyphSet::White);
    // The darkest pixel must lie more than 0.3 below the fill: on a fill of lightness 0.8 it has
    // to be under 0.5. The next line asks the same of the lightest pixel on the dark fill.
    EXPECT_LT(LightnessRange(dib, light).first, Lightness(pTheme->m_clrHighlightGradientLight) - 0.3);
    EXPECT_GT(LightnessRange(dib, dark).second, Lightness(ZUVIGlobalData.barFaceColor) + 0.3);
    // the library picks the plain glyph for light fills
    EXPECT_EQ(CZUVIMenuGlyphSet::GetVariantForColor(pTheme->m_clrHighlightGradientLight, TRUE),
              CZUVIMenuGlyphSet::Plain);

    // From here on the checks use fixed colours and no longer read pTheme, since another theme is
    // now the current one.
    app.SetVisualTheme(App::ThemeOfficeXP);
    dib.Fill(kThemePaper);
    dc.FillSolidRect(light, RGB(255, 255, 255));
    CZUVIMenuGlyphSet::Draw(&dc, CZUVIMenuGlyphSet::Close, light, CZUVIMenuGlyphSet::Plain);
    // The square was filled with pure white, so a pixel this dark can come only from the glyph.
    EXPECT_LT(LightnessRange(dib, light).first, 0.05) << "the glyphs are black again";
}

TEST_F(CarbonDrawTest, CaptionButtonsShowTheirOverlaysAndDimTheGlyphOfAnInactiveFrame)
{
    const CRect button(0, 0, 40, 30);
    // Draws one caption button on fresh paper and returns the sum of its red and green values as a
    // fingerprint. Different sums prove different pictures, though equal sums would not prove
    // equal ones. The largest possible sum is 1200 pixels x 510 = 612,000, well within a long.
    const auto draw = [&](UINT nCommand, int nState, BOOL bActive)
    {
        dib.Fill(kThemePaper);
        pTheme->OnDrawFrameCaptionButton(&dc, button, nCommand, nState, FALSE, bActive, FALSE, TRUE);
        long sum = 0;
        for (int y = 0; y < button.bottom; ++y)
            for (int x = 0; x < button.right; ++x)
                sum += GetRValue(SampleColor(dib, x, y)) + GetGValue(SampleColor(dib, x, y));
        return sum;
    };
    for (UINT nCommand : {UINT(SC_CLOSE), UINT(SC_MINIMIZE)})
    {
        // A set drops duplicates, so a size of 3 means that no two of the three states look the
        // same.
        const std::set<long> states = {draw(nCommand, 0, TRUE), draw(nCommand, 1, TRUE), draw(nCommand, 2, TRUE)};
        EXPECT_EQ(states.size(), 3u) << nCommand;
        // C++ does not fix which of these two draws runs last, so the paper count below has to
        // hold for the active and the inactive picture alike.
        EXPECT_NE(draw(nCommand, 0, TRUE), draw(nCommand, 0, FALSE)) << "an inactive frame dims the glyph";
        // At most 8 of the button's 1200 pixels may still be paper.
        EXPECT_LE(CountColor(dib, kThemePaperColor, button), 8) << "the background covers all but the corners";
    }
}

TEST_F(CarbonDrawTest, APopupMenuHasAGradientGutterWithTheSeparatorOnItsRight)
{
    CZUVIPopupMenuBar menuBar;
    // The sampled columns are worked out from the width the bar itself reports, so the test does
    // not depend on the size of the menu images.
    const int nColumn = menuBar.GetImageColumnWidth();
    // The first and last columns of the gutter must be well apart, or the light and dark ends of
    // the gradient could not be told from each other.
    ASSERT_GT(nColumn, 8);
    const CRect client(0, 0, 160, 40);
    pTheme->OnFillBarBackground(&dc, &menuBar, client, client, FALSE);
    EXPECT_TRUE(ColorNear(SampleColor(dib, 0, 20), pTheme->m_clrMenuGutterLight, 4));
    EXPECT_TRUE(ColorNear(SampleColor(dib, nColumn - 1, 20), pTheme->m_clrMenuGutterDark, 12));
    EXPECT_NE(SampleColor(dib, nColumn, 20), pTheme->m_clrMenuBkgnd) << "the separator";
    // Eight pixels further on the sample is clear of the separator and lies on the plain menu
    // background.
    EXPECT_EQ(SampleColor(dib, nColumn + 8, 20), pTheme->m_clrMenuBkgnd);

    menuBar.SetImageColumnDisabled(TRUE);
    // Drawn over the earlier picture without new paper: all 160 x 40 = 6400 pixels must now be
    // menu background, so the old gutter and separator have to be painted over.
    pTheme->OnFillBarBackground(&dc, &menuBar, client, client, FALSE);
    EXPECT_EQ(CountColor(dib, pTheme->m_clrMenuBkgnd), 160 * 40);
}

TEST_F(CarbonDrawTest, TabsTakeTheFlatLookWithTextsThatStandOutFromTheirFace)
{
    CCarbonTabStrip tabs(CZUVITabWnd::STYLE_3D);
    EXPECT_FALSE(pTheme->IsHighlightHotTabs());
    EXPECT_EQ(pTheme->GetTabExtraWidth(&tabs), 0);
    // The theme returns all of these by reference. The test looks at the two brush pointers alone.
    COLORREF dark = 0, black = 0, highlight = 0, face = 0, darkShadow = 0, light = 0;
    CBrush* pFace = nullptr;
    CBrush* pBlack = nullptr;
    pTheme->GetTabFrameColors(&tabs, dark, black, highlight, face, darkShadow, light, pFace, pBlack);
    // The addresses are compared, so both pointers must lead to the theme's own brush and not to
    // another one of the same colour.
    EXPECT_EQ(pFace, &pTheme->m_brTabBack);
    EXPECT_EQ(pBlack, &pTheme->m_brTabBack);

    const CRect area(0, 0, 150, 24);
    CCarbonTabStrip flat(CZUVITabWnd::STYLE_FLAT);
    // Three cases share one body: the 3-D strip with its tab inactive and then active, and the
    // flat strip with its tab inactive.
    for (auto [pTabs, bActive] : {std::pair{&tabs, FALSE}, std::pair{&tabs, TRUE}, std::pair{&flat, FALSE}})
    {
        dib.Fill(kThemePaper);
        pTheme->OnEraseTabsArea(&dc, area, pTabs);
        pTheme->OnDrawTab(&dc, CRect(4, 2, 60, 22), 0, bActive, pTabs);
        // The point lies two pixels inside the tab's top left corner and stands for the face on
        // which the label is written.
        const COLORREF back = SampleColor(dib, 6, 4);
        const double backLightness = Lightness(back);
        int standOut = 0;
        // Counts the pixels whose lightness is more than 0.4 away from the face. The area is 52 x
        // 16 = 832 pixels, and more than 20 of them must stand out for the label to count as
        // readable.
        for (int y = 4; y < 20; ++y)
            for (int x = 6; x < 58; ++x)
                standOut += std::abs(Lightness(SampleColor(dib, x, y)) - backLightness) > 0.4;
        EXPECT_GT(standOut, 20) << (pTabs == &flat ? "flat " : "3-D ") << (bActive ? "active" : "inactive");
    }
}

// The strip of a real 3-D tab window, as the screen shows it.
class CarbonTabWindowTest : public CarbonDrawTest
{
protected:
    void SetUp() override
    {
        // The base set-up comes first, because the tab window below is created as a child of its
        // frame.
        CarbonDrawTest::SetUp();
        ASSERT_TRUE(
            tabs.Create(CZUVITabWnd::STYLE_3D, CRect(10, 40, 370, 200), &frame, 400, CZUVIBaseTabWnd::LOCATION_TOP));
        // The pages are owned by the vector, so the tab window is told not to destroy them itself.
        tabs.EnableAutoDestroy(FALSE);
        LPCTSTR lpszClass = AfxRegisterWndClass(0);
        for (LPCTSTR label : {L"Home", L"Insert", L"View"})
        {
            // The page is added before its window is created, so pages.size() already counts it
            // and the control ids run 501, 502, 503.
            pages.push_back(std::make_unique<CWnd>());
            ASSERT_TRUE(
                pages.back()->Create(lpszClass, label, WS_CHILD, CRect(0, 0, 10, 10), &tabs, 500 + UINT(pages.size())));
            tabs.AddTab(pages.back().get(), label);
        }
        PumpFor(50);
    }
    void TearDown() override
    {
        // Destroying the tab window takes the page windows with it, as they are its children. The
        // page objects are deleted after that, and the base tears down last.
        tabs.DestroyWindow();
        pages.clear();
        CarbonDrawTest::TearDown();
    }
    // The tab's rectangle in the strip and the strip's pixels with that tab active.
    CRect ShowActive(int nActive, DibDC& strip, int nTab)
    {
        tabs.SetActiveTab(nActive);
        // RDW_UPDATENOW paints before the call returns. Pumping messages afterwards gives the
        // screen time to show the result before it is copied.
        tabs.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        PumpFor(100);
        CRect client;
        tabs.GetClientRect(client);
        CPoint origin(0, 0);
        tabs.ClientToScreen(&origin);
        // The pixels are read from the screen and not from the window's own drawing, so the strip
        // has to be visible when this runs.
        HDC screen = ::GetDC(nullptr);
        ::BitBlt(strip.Dc(), 0, 0, client.Width(), 40, screen, origin.x, origin.y, SRCCOPY);
        ::ReleaseDC(nullptr, screen);
        CRect rect;
        // EXPECT is used because an ASSERT cannot appear in a function that returns a value. The
        // rectangle is in client coordinates, which match the bitmap because the copy starts at
        // the client origin.
        EXPECT_TRUE(tabs.GetTabRect(nTab, rect));
        return rect;
    }

    CZUVITabWnd tabs;
    std::vector<std::unique_ptr<CWnd>> pages;
};

// An active tab is outlined and filled within its own rectangle: the label of the tab beside it
// shows the same whether its neighbour is active or not.
TEST_F(CarbonTabWindowTest, TheActiveTabLeavesItsNeighboursLabelAlone)
{
    // With three tabs this compares 0 with 1 and 1 with 2. The strict comparison asks for at least
    // one free pixel between neighbours.
    for (int i = 0; i + 1 < tabs.GetTabsNum(); ++i)
    {
        CRect left, right;
        tabs.GetTabRect(i, left);
        tabs.GetTabRect(i + 1, right);
        EXPECT_LT(left.right, right.left) << "tabs " << i << " and " << i + 1 << " overlap";
    }
    DibDC besideActive(360, 40), besideInactive(360, 40);
    // Tab 2 is the one watched and is inactive both times. First its neighbour, tab 1, is active,
    // and then tab 0, which does not touch it.
    const CRect view = ShowActive(1, besideActive, 2);
    const CRect viewAgain = ShowActive(0, besideInactive, 2);
    // The pictures are compared pixel by pixel at the same coordinates, which means nothing if the
    // tab has moved between them.
    ASSERT_EQ(view, viewAgain);
    ASSERT_GT(view.Width(), 10);
    int nDiffering = 0, nInk = 0;
    // Taken two pixels inside the right edge at half height, a point expected to show the tab's
    // fill rather than its label.
    const COLORREF face = SampleColor(besideInactive, view.right - 2, view.CenterPoint().y);
    for (int y = view.top + 3; y < view.bottom - 3; ++y)
        for (int x = view.left; x < view.right; ++x)
        {
            nDiffering += SampleColor(besideActive, x, y) != SampleColor(besideInactive, x, y);
            // Counts the pixels clearly unlike the face. Without this count two pictures with no
            // label at all would match and the test would prove nothing.
            nInk += !ColorNear(SampleColor(besideInactive, x, y), face, 40);
        }
    EXPECT_GT(nInk, 10) << "the label is drawn";
    EXPECT_EQ(nDiffering, 0);
}

// How many pixels of the top-left 5 x 5 square the window's region cuts away (-1 without a region):
// the wider the rounded corner, the more.
int CutFromCorner(CWnd& wnd)
{
    // GetWindowRgn copies into a region that must already exist, so an empty one is made first.
    CRgn region;
    region.CreateRectRgn(0, 0, 0, 0);
    if (::GetWindowRgn(wnd.GetSafeHwnd(), region) == ERROR)
        return -1;
    int nCut = 0;
    // A square corner gives 0. A corner that loses 3, 2 and 1 pixels in its first three rows gives
    // 6, out of 25 at most.
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 5; ++x)
            nCut += region.PtInRegion(x, y) ? 0 : 1;
    return nCut;
}

// Popup menus take the frame's wide rounded corners here, where Office 2007 gives them narrow ones.
TEST_F(CarbonDrawTest, PopupMenusGetTheFramesRoundedCorners)
{
    if (ZUVIGlobalData.DwmIsCompositionEnabled() && pTheme->IsDwmCompositionUsed())
        GTEST_SKIP() << "composition leaves the window shape to the system";
    HMENU hMenu = ::CreatePopupMenu();
    ::AppendMenuW(hMenu, MF_STRING, 101, L"&Open");
    ::AppendMenuW(hMenu, MF_STRING, 102, L"E&xit");
    auto* pMenu = new CZUVIPopupMenu;
    ASSERT_TRUE(pMenu->Create(&frame, 100, 100, hMenu));
    CRect window;
    pMenu->GetWindowRect(window);
    ASSERT_TRUE(pTheme->OnSetWindowRegion(pMenu, window.Width(), window.Height()));
    // Measured before the second theme sets its own region on the same window, because that
    // replaces this one.
    const int nWide = CutFromCorner(*pMenu);

    // A separate Office 2007 theme shapes the same menu at the same size, so a difference in the
    // count comes from the themes alone.
    CZUVIVisualManager2007 office(TRUE);
    ASSERT_TRUE(office2007test::LoadShippedScheme(office, office2007test::kSchemeDocuments[1]));
    ASSERT_TRUE(office.OnSetWindowRegion(pMenu, window.Width(), window.Height()));
    const int nNarrow = CutFromCorner(*pMenu);
    // CutFromCorner returns -1 when there is no region, and the comparison below would pass
    // against that value without a narrow corner to compare with.
    EXPECT_GE(nNarrow, 0);
    EXPECT_GT(nWide, nNarrow);
    pMenu->DestroyWindow();
}
// Brightness on a 0 to 255 scale, weighted as the eye weighs the channels.
int Brightness(COLORREF color)
{
    // The weights 3, 6 and 1 add up to 10, so white gives 2550 / 10 = 255. Pure green gives 153
    // and pure blue 25, as the division drops the remainder.
    return (GetRValue(color) * 3 + GetGValue(color) * 6 + GetBValue(color)) / 10;
}

// Highlights are light here, so the texts written on them are dark enough to read.
TEST_F(CarbonDrawTest, HighlightedTextsReadOnTheirHighlights)
{
    dib.Fill(kThemePaper);
    // The menu item's fill exists only in its skin, so it is drawn over the sheet and sampled in
    // the middle, away from the skin's edges.
    pTheme->m_rndMenuItemBack.Draw(&dc, CRect(0, 0, 160, 40), 0);
    const COLORREF menuFill = At(80, 20);
    const struct
    {
        const char* name;
        COLORREF fill, text;
    } cases[] = {{"menu item", menuFill, pTheme->m_clrMenuTextHighlighted},
                 {"toolbar button", pTheme->m_clrHighlightGradientDark, pTheme->m_clrToolBarBtnTextHighlighted},
                 {"selection", ZUVIGlobalData.highlightColor, ZUVIGlobalData.highlightTextColor}};
    // A gap of 120 is nearly half the scale: a fill of 200 accepts a text of 80 or darker. The
    // absolute value lets the text be on either side of the fill.
    for (const auto& c : cases)
        EXPECT_GE(std::abs(Brightness(c.fill) - Brightness(c.text)), 120)
            << c.name << ": fill " << std::hex << c.fill << " text " << c.text;
}

// A disabled item under the keyboard gets no highlight: its text must read on the menu itself.
TEST_F(CarbonDrawTest, ADisabledHighlightedMenuItemReadsOnTheMenu)
{
    // The item belongs to no menu and has no window. The first check shows the answer for an
    // enabled item, so the change after the next line comes from the style alone.
    CZUVIToolbarMenuButton item;
    EXPECT_EQ(pTheme->GetHighlightedMenuItemTextColor(&item), pTheme->m_clrMenuTextHighlighted);
    item.m_nStyle = CZUVIToolbarButton::StateDisabled;
    const COLORREF text = pTheme->GetHighlightedMenuItemTextColor(&item);
    EXPECT_EQ(text, pTheme->m_clrMenuTextDisabled);
    // The gap asked for is 60, half of what highlighted texts need, since a disabled text is meant
    // to look fainter yet still be readable.
    EXPECT_GE(std::abs(Brightness(pTheme->GetMenuBkColor()) - Brightness(text)), 60)
        << std::hex << pTheme->GetMenuBkColor() << " " << text;
}
}  // namespace carbondraw
