// The Visual Studio 2008 theme: its settings and metrics, the light blue menus of the Windows blue
// scheme, menu-bar buttons, the grid colour set, tab strips and its fallbacks to the 2005 look.

#include "tests/uilib/themes/VS2005TestSupport.h"
#include "uilib/bars/menus/ZUVIMenuBar.h"
#include "uilib/bars/menus/ZUVIPopupMenuBar.h"
#include "uilib/bars/menubuttons/ZUVIToolbarMenuButton.h"
#include "uilib/grid/look/ZUVIGridColors.h"
#include "uilib/frames/tabs/ZUVITabWnd.h"

namespace vs2008draw
{
using Scheme = CZUVIVisualManager2003::WindowsColorScheme;
using VS2008Paper = vs2005test::SchemePaperTest<CZUVIVisualManagerVS2008, 200, 80>;

// In the menu item test this is the colour expected near the bottom of the gradient, and
// kBlueSecond the one near the top.
constexpr COLORREF kBlueFirst = RGB(193, 210, 238);
constexpr COLORREF kBlueSecond = RGB(239, 243, 250);
constexpr COLORREF kBlueBorder = RGB(152, 181, 226);

// Stands in for a menu button without any window being created. The parent pointer is set
// directly, so the theme can tell a popup item from a menu-bar button by the parent's class, and
// the open state is a fixed flag instead of depending on a real popup.
class CTestMenuButton : public CZUVIToolbarMenuButton
{
public:
    CTestMenuButton(CWnd* pParent, BOOL bMenuOpen) : m_bMenuOpen(bMenuOpen) { m_pWndParent = pParent; }
    BOOL IsMenuOpen() const override { return m_bMenuOpen; }

private:
    BOOL m_bMenuOpen;
};

TEST(VS2008Settings, TheThemeChangesItsMetricsAndMenuSettings)
{
    xptest::ScopedScheme rich(xptest::kClassic);
    CZUVIVisualManagerVS2008 theme(TRUE);
    EXPECT_FALSE(theme.m_bConnectMenuToParent);
    EXPECT_FALSE(theme.m_bMenuButtonShadow);
    EXPECT_EQ(theme.GetMDITabsBordersSize(), 4);
    EXPECT_TRUE(theme.IsHighlightHotTabs());
    EXPECT_FALSE(theme.IsTabSeparatorDrawn());
    CRect padding;
    // The padding comes back twice, as the return value and through the reference argument, and
    // both must agree.
    EXPECT_EQ(theme.GetMenuItemPadding(padding), CRect(4, 2, 0, 2));
    EXPECT_EQ(padding, CRect(4, 2, 0, 2));
}

TEST(VS2008Settings, SmartDockingTakesTheSecondStyleOnlyOnRichLayeredVistaDisplays)
{
    CZUVIGlobalData& g = ZUVIGlobalData;
    // Overrides the detected Windows version, so the result does not depend on the machine running
    // the test.
    CZUVIScopedValue<int> vista(g.isVistaOrLater, TRUE);
    CZUVIVisualManagerVS2008 theme(TRUE);
    // The layered-window function is looked up at run time and is not faked here, so the expected
    // style on a rich display depends on whether it was found.
    const int nRich = g.pfnSetLayeredWindowAttributes != nullptr ? 2 : 1;
    {
        xptest::ScopedScheme rich(xptest::kClassic);
        EXPECT_EQ(theme.GetSmartDockingStyle(), nRich);
    }
    // One theme object serves all the checks because the style is worked out at each call from the
    // current display settings, not stored at construction.
    for (const auto& [nBits, bHighContrast] : {std::pair{8, FALSE}, std::pair{32, TRUE}})
    {
        xptest::ScopedScheme plain(xptest::kClassic, nBits, bHighContrast);
        EXPECT_EQ(theme.GetSmartDockingStyle(), 1) << nBits;
    }
    // Nested on top of the earlier override. Locals are destroyed in reverse order, so this one
    // gives back TRUE first and the outer one then restores the detected value.
    CZUVIScopedValue<int> xp(g.isVistaOrLater, FALSE);
    xptest::ScopedScheme rich(xptest::kClassic);
    EXPECT_EQ(theme.GetSmartDockingStyle(), 1);
}

TEST(VS2008Settings, WithoutTheExplorerBarClassThePaletteIsThe2005One)
{
    office2003test::ScopedBarColors barColors;
    xptest::ScopedScheme rich(xptest::kClassic);
    vs2005test::CSchemeTheme<CZUVIVisualManagerVS2008> theme(Scheme::SchemeBlue);
    vs2005test::CSchemeTheme<CZUVIVisualManagerVS2005> vs2005(Scheme::SchemeBlue);
    // With that class open on Vista or later the theme may take its colours from the visual style,
    // and the comparison with the 2005 palette would not apply.
    if (theme.GetThemeHandle(CZUVIWinXPThemeManager::ThemeExplorerBar) != nullptr && ZUVIGlobalData.isVistaOrLater)
        GTEST_SKIP() << "the explorer-bar class of a visual style is open";
    EXPECT_FALSE(theme.m_bExplorerBarColors);
    EXPECT_EQ(theme.m_clrToolBarGradientDark, vs2005.m_clrToolBarGradientDark);
    EXPECT_EQ(theme.m_clrToolBarGradientLight, vs2005.m_clrToolBarGradientLight);
    EXPECT_EQ(theme.m_clrMenuBkgnd, vs2005.m_clrMenuBkgnd);
}

// White text on a selection with any channel below 101, black otherwise.
TEST(VS2008Grid, TheSelectionTextReadsOnTheHighlight)
{
    xptest::ScopedScheme rich(xptest::kClassic);
    CZUVIVisualManagerVS2008 theme(TRUE);
    // One low channel is enough: red at 100 or blue at 100 gives white text although the other two
    // are 200. With all three at 101, just on the limit, the text turns black.
    const std::pair<COLORREF, COLORREF> cases[] = {
        {RGB(100, 200, 200), RGB(255, 255, 255)},
        {RGB(200, 200, 100), RGB(255, 255, 255)},
        {RGB(101, 101, 101), RGB(0, 0, 0)},
        {RGB(255, 255, 255), RGB(0, 0, 0)},
    };
    for (const auto& [highlight, text] : cases)
    {
        // Written straight into the palette without a rebuild, so the grid colours must be derived
        // from the current highlight at each call.
        theme.m_clrHighlight = highlight;
        CZUVIGridColors colors;
        EXPECT_TRUE(theme.OnSetGridColorTheme(nullptr, colors));
        EXPECT_EQ(colors.m_SelColors.m_clrText, text) << std::hex << highlight;
        EXPECT_EQ(colors.m_SelColors.m_clrBackground, highlight);
        EXPECT_EQ(colors.m_SelColors.m_clrBorder, theme.m_clrHighlightBorder);
        EXPECT_EQ(colors.m_clrBackground, ZUVIGlobalData.windowColor);
        EXPECT_EQ(colors.m_clrText, ZUVIGlobalData.windowTextColor);
        EXPECT_EQ(colors.m_GroupColors.m_clrBackground, theme.m_clrMenuBkgnd);
        EXPECT_EQ(colors.m_HeaderColors.m_clrBackground, theme.GetGridHeaderBackgroundColor(nullptr));
    }
    xptest::ScopedScheme plain(xptest::kClassic, 8);
    CZUVIGridColors untouched;
    // The call still reports success on an 8-bit display, so a caller cannot tell from the result
    // whether any colours were set.
    EXPECT_TRUE(theme.OnSetGridColorTheme(nullptr, untouched));
    EXPECT_EQ(untouched.m_SelColors.m_clrBackground, kNoColor) << "nothing set on a plain display";
}

TEST_F(VS2008Paper, BlueSchemeMenuItemsAreLightBlueRoundedGradients)
{
    theme.UseScheme(Scheme::SchemeBlue);
    CZUVIPopupMenuBar popup;
    CTestMenuButton item(&popup, FALSE);
    // An arbitrary start value, so the check below fails if the theme leaves the text colour
    // alone.
    COLORREF text = RGB(1, 2, 3);
    const CRect rect(10, 10, 190, 40);
    theme.OnHighlightMenuItem(&dc, &item, rect, text);
    EXPECT_EQ(text, theme.GetHighlightedMenuItemTextColor(&item));
    EXPECT_EQ(At(100, 10), kBlueBorder) << "the outline along the top";
    // The item spans x 10 to 190, but its outline is drawn two pixels inside the left edge: x = 12
    // is border and x = 11 is still paper.
    EXPECT_EQ(At(12, 25), kBlueBorder) << "the sides, two pixels in";
    EXPECT_EQ(At(11, 25), kThemePaperColor);
    // Sampled just inside the outline, with a tolerance because the gradient has already moved a
    // little away from its end colour there.
    EXPECT_TRUE(ColorNear(At(100, 38), kBlueFirst, 6)) << "the first colour at the bottom";
    EXPECT_TRUE(ColorNear(At(100, 12), kBlueSecond, 6)) << "the second at the top";
    // The point where the top and left outlines would meet if the corners were square.
    EXPECT_EQ(At(12, 10), kThemePaperColor) << "rounded corners";
}

TEST_F(VS2008Paper, OtherSchemesHighlightMenuItemsWithThe2003Gradient)
{
    theme.UseScheme(Scheme::SchemeSilver);
    CZUVIPopupMenuBar popup;
    CTestMenuButton item(&popup, FALSE);
    COLORREF text = 0;
    theme.OnHighlightMenuItem(&dc, &item, CRect(10, 10, 190, 40), text);
    EXPECT_EQ(At(100, 10), theme.m_clrHighlightGradientDark) << "the outline";
    // a steep gradient towards white: two bands up from the bottom are still close to the first colour
    EXPECT_TRUE(ColorNear(At(100, 38), theme.m_clrHighlightGradientDark, 16));
    EXPECT_TRUE(ColorNear(At(100, 12), theme.m_clrHighlightGradientLight, 16));
}

TEST_F(VS2008Paper, BlueSchemeCommandListsHaveALightGreyImageColumn)
{
    theme.UseScheme(Scheme::SchemeBlue);
    const CRect rect(10, 10, 190, 40);
    EXPECT_EQ(theme.OnFillCommandsListBackground(&dc, rect, FALSE), ZUVIGlobalData.barTextColor);
    // With images 16 pixels wide and a margin of 3, for example, the separator would be at 10 + 16
    // + 3 + 2 = 31.
    const int columnRight = rect.left + CZUVIToolBar::GetScaledMenuImageSize().cx + theme.GetMenuImageMargin() + 2;
    EXPECT_EQ(At(rect.left + 2, 25), RGB(241, 241, 241));
    EXPECT_EQ(At(columnRight, 25), theme.m_clrSeparator) << "closed by a separator line";
    EXPECT_EQ(At(150, 25), theme.m_clrMenuBkgnd);

    theme.UseScheme(Scheme::SchemeOther);
    // The paper is wiped so that pixels left from the blue drawing cannot satisfy the check for
    // the other scheme.
    dib.Fill(kThemePaper);
    theme.OnFillCommandsListBackground(&dc, rect, FALSE);
    EXPECT_TRUE(ColorNear(At(rect.left, 25), theme.m_clrToolBarGradientDark, 6)) << "a gradient column instead";
}

TEST_F(VS2008Paper, BlueSchemeMenuImageMarginsAreGrey)
{
    theme.UseScheme(Scheme::SchemeBlue);
    theme.OnFillMenuImageMargin(&dc, CRect(20, 10, 190, 70));
    // Both margins count here. With a 16 pixel image and a margin of 3 the width is 16 + 6 + 2 =
    // 24, so grey covers x = 19 to 42 and paper starts again at 43.
    const int width = CZUVIToolBar::GetScaledMenuImageSize().cx + 2 * theme.GetMenuImageMargin() + 2;
    EXPECT_EQ(At(19, 40), RGB(225, 225, 225)) << "one pixel further left";
    EXPECT_EQ(At(19 + width - 1, 40), RGB(225, 225, 225));
    EXPECT_EQ(At(19 + width, 40), kThemePaperColor);
}

TEST_F(VS2008Paper, AMenuBarButtonWithItsMenuOpenIsFramedTwoPixelsShort)
{
    theme.UseScheme(Scheme::SchemeSilver);
    CZUVIMenuBar menuBar;
    CTestMenuButton button(&menuBar, TRUE);
    const CRect rect(20, 10, 80, 40);
    theme.OnDrawButtonBorder(&dc, &button, rect, CZUVIToolbarButton::FaceHighlighted);
    EXPECT_EQ(At(50, 10), theme.m_clrHighlightBorder);
    // The rectangle ends at y = 40, so its last row is 39. Shortened by two, the frame has its
    // bottom line at 37.
    EXPECT_EQ(At(50, 37), theme.m_clrHighlightBorder) << "the bottom two pixels left out";
    EXPECT_EQ(At(50, 39), kThemePaperColor);
}

// A tab strip that is never created as a window. Its style, location, tabs area and two tabs are
// set by hand, which is all the drawing calls in these tests work from.
class CTabStrip : public CZUVITabWnd
{
public:
    explicit CTabStrip(int nStyle)
    {
        ModifyTabStyle(nStyle);
        SetLocation(LOCATION_TOP);
        m_rectTabsArea = CRect(0, 8, 200, 34);
        for (LPCTSTR label : {L"A", L"B"})
            AddTab(nullptr, label);
        // Makes tab A active, and so the tab whose colour the strip test sets and expects to see.
        SetActiveTab(0);
    }
};

TEST_F(VS2008Paper, AStyle5StripTakesTheActiveTabsColourOrTheHighlight)
{
    CTabStrip tabs(CZUVITabWnd::STYLE_OVERLAPPED);
    // No tab has a colour of its own yet, so the strip falls back to the theme's highlight.
    EXPECT_TRUE(theme.OnFillTabStripWithTabColor(&dc, CRect(10, 40, 190, 44), &tabs));
    EXPECT_EQ(At(100, 42), theme.m_clrHighlight);
    tabs.SetTabBkColor(0, RGB(0, 128, 0));
    // The same rectangle is filled again, so the green must fully cover the highlight drawn
    // before.
    theme.OnFillTabStripWithTabColor(&dc, CRect(10, 40, 190, 44), &tabs);
    EXPECT_EQ(At(100, 42), RGB(0, 128, 0));
}

TEST_F(VS2008Paper, Style5TabAreasAreTheBarGradientWithoutAFrameToLineUpWith)
{
    CTabStrip tabs(CZUVITabWnd::STYLE_OVERLAPPED);
    theme.OnEraseTabsArea(&dc, CRect(0, 0, 200, 80), &tabs);
    // Both samples are on row 40 at opposite edges, which shows that the gradient runs
    // horizontally.
    EXPECT_TRUE(ColorNear(At(0, 40), theme.m_clrBarGradientLight, 6)) << "light at the left";
    EXPECT_TRUE(ColorNear(At(199, 40), theme.m_clrBarGradientDark, 6)) << "dark at the right";
}
}  // namespace vs2008draw
