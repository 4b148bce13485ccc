// The Visual Studio 2012 family's tabs: flat document tabs whose active tab drops to the bar colours
// while its group is not focused, separators only between plain inactive tabs, the coloured strip of
// tabs with their own colour, and the band that joins document tabs to their page.

#include "tests/uilib/themes/VS2012PaintTestSupport.h"
#include "uilib/docking/panes/ZUVIBaseControlBar.h"
#include "uilib/drawing/theme/ZUVIMenuGlyphSet.h"
#include "uilib/frames/tabs/ZUVITabWnd.h"

#include <gtest/gtest.h>

// Draws a tab's button as the theme does while it draws that tab's content.
class CZUVIVisualManagerVS2012TestAccess
{
public:
    // OnDrawTabButtonGlyph is not told which tab it draws for; the tab window and index are handed
    // over in two members of the theme. They are filled in before the call and go back to null and
    // -1 after it, because the strips drawn here live for one pass of a loop and the theme would
    // keep a dangling pointer.
    static void DrawTabButton(CZUVIVisualManagerVS2012& theme, CDC& dc, CZUVIBaseTabWnd& tabs, int nTab,
                              const CRect& rect, BOOL bHot, BOOL bPressed)
    {
        theme.m_pDrawnTabWnd = &tabs;
        theme.m_nCurrDrawedTab = nTab;
        theme.OnDrawTabButtonGlyph(&dc, rect, CZUVIMenuGlyphSet::Close, bHot, bPressed);
        theme.m_pDrawnTabWnd = nullptr;
        theme.m_nCurrDrawedTab = -1;
    }
};

namespace vs2012tabs
{
using vs2012paint::Palette;
using TabStripPaper = vs2012paint::PaintTest<260, 60>;

// Three tabs along the top of a strip, laid out as a tab window would, without a window of its own.
class CTabStrip : public CZUVITabWnd
{
public:
    // The tabs have to exist before one of them can be made active, so SetActiveTab comes last.
    // Index 1 is the middle tab, which leaves an inactive one on each side.
    CTabStrip(int nStyle, BOOL bDocuments)
    {
        ModifyTabStyle(nStyle);
        SetLocation(LOCATION_TOP);
        SetMDITabGroup(bDocuments);
        // The area is set by hand to match TabRect: it begins two pixels above the tabs and ends
        // with them at 34.
        m_rectTabsArea = CRect(0, 8, 260, 34);
        for (LPCTSTR label : {L"A", L"B", L"C"})
            AddTab(nullptr, label);
        SetActiveTab(1);
    }
    // Writes the highlighted index straight into the member, so no mouse movement is needed to
    // make a tab hot.
    void SetHot(int nTab) { m_iHighlighted = nTab; }
    // Tabs are 60 wide and 24 high and touch each other: tab 0 covers columns 10 to 69, tab 1 70
    // to 129 and tab 2 130 to 189.
    static CRect TabRect(int nTab) { return CRect(10 + nTab * 60, 10, 70 + nTab * 60, 34); }
};

class VS2012TabsTest : public TabStripPaper
{
protected:
    // Draws over whatever is on the paper and asks the strip for the active tab at each call. A
    // test that changes the active tab and draws again has to refill the paper first.
    void DrawAll(CTabStrip& tabs)
    {
        for (int nTab = 0; nTab < 3; ++nTab)
            theme.OnDrawTab(&dc, CTabStrip::TabRect(nTab), nTab, nTab == tabs.GetActiveTab(), &tabs);
    }
};

TEST_F(VS2012TabsTest, AnActiveDocumentTabOfAGroupWithoutFocusTakesTheBarColours)
{
    const struct
    {
        Palette palette;
        COLORREF fill;
    } cases[] = {{CZUVIVisualManagerVS2012::Light, vs2012paint::kLightShadow},
                 {CZUVIVisualManagerVS2012::Dark, vs2012paint::kDarkLight}};
    for (const auto& c : cases)
    {
        UsePalette(c.palette);
        // The strip is marked as a group of document tabs and nothing gives it the focus, so its
        // active tab is drawn as that of an unfocused group.
        CTabStrip tabs(CZUVITabWnd::STYLE_3D, TRUE);
        DrawAll(tabs);
        const CRect active = CTabStrip::TabRect(1);
        EXPECT_EQ(At(active.left + 2, active.top + 2), c.fill);
        // The bottom edge is exclusive: the tab's own rows end at 33, and this is row 34.
        EXPECT_EQ(At(active.left + 2, active.bottom), c.fill) << "one row over the edge to the page";
        EXPECT_EQ(At(CTabStrip::TabRect(0).left + 2, active.top + 2), kThemePaperColor) << "inactive: not filled";
    }
}

TEST_F(VS2012TabsTest, TheHotDocumentTabTakesTheAccentHighlight)
{
    CTabStrip tabs(CZUVITabWnd::STYLE_3D, TRUE);
    // Tab 1 stays the active one, so the colour of tab 2 comes from the hot state alone.
    tabs.SetHot(2);
    DrawAll(tabs);
    EXPECT_EQ(At(CTabStrip::TabRect(2).left + 2, 12), vs2012paint::kAccentHilite);
}

TEST_F(VS2012TabsTest, SeparatorsStandOnlyBeforePlainInactiveTabsThatDoNotFollowTheActiveOne)
{
    CTabStrip tabs(CZUVITabWnd::STYLE_3D, FALSE);
    // With tab 0 active, tab 1 follows it and gets no separator, while tab 2 gets one at its left
    // edge, column 130. With tab 2 active further down, tab 0 has none as the first tab, and tab 1
    // gets one at column 70.
    tabs.SetActiveTab(0);
    DrawAll(tabs);
    const int y = 20;
    EXPECT_EQ(At(CTabStrip::TabRect(1).left, y), kThemePaperColor) << "right of the active tab";
    EXPECT_EQ(At(CTabStrip::TabRect(2).left, y), theme.m_clrSeparator);
    EXPECT_EQ(At(CTabStrip::TabRect(2).left, CTabStrip::TabRect(2).top), kThemePaperColor) << "a pixel free on top";

    dib.Fill(kThemePaper);
    tabs.SetActiveTab(2);
    DrawAll(tabs);
    EXPECT_EQ(At(CTabStrip::TabRect(0).left, y), kThemePaperColor) << "the first tab";
    EXPECT_EQ(At(CTabStrip::TabRect(1).left, y), theme.m_clrSeparator);
}

TEST_F(VS2012TabsTest, ATabWithItsOwnColourShowsAStripOfASixthOfItsHeightButAtLeastThree)
{
    // A sixth of 12 is 2, which the minimum raises to 3; a sixth of 30 is 5 and stands as it is.
    for (const auto& [height, strip] : {std::pair{12, 3}, std::pair{30, 5}})
    {
        dib.Fill(kThemePaper);
        CTabStrip tabs(CZUVITabWnd::STYLE_3D_SCROLLED, FALSE);
        tabs.SetTabBkColor(0, RGB(200, 40, 40));
        const CRect tab(10, 10, 70, 10 + height);
        theme.OnDrawTab(&dc, tab, 0, FALSE, &tabs);
        // The counted area is one pixel wide, column 30, so the number of matching pixels is the
        // height of the strip in rows.
        EXPECT_EQ(Count(RGB(200, 40, 40), CRect(30, 0, 31, 60)), strip) << height;
        EXPECT_EQ(At(30, 10), RGB(200, 40, 40)) << "along the edge away from the page";
        EXPECT_EQ(At(10, 10), kThemePaperColor) << "a pixel narrower on each side";
    }
}

TEST_F(VS2012TabsTest, DocumentTabsJoinTheirPageWithABandOnTheirSideAndTheFaceOnTheOther)
{
    CTabStrip tabs(CZUVITabWnd::STYLE_3D, TRUE);
    // Both bands follow this size. The near one is 3 rows high, 6 to 8, and the far one starts 3 +
    // 1 pixels in from the left edge, at 10 + 3 + 1 = 14.
    tabs.SetTabBorderSize(3, FALSE);
    const CRect border(10, 5, 250, 55);
    theme.OnDrawTabWndBorder(&dc, &tabs, border, kNoColor, nullptr);
    EXPECT_EQ(At(10, 5), kThemePaperColor) << "one pixel in from the top";
    EXPECT_EQ(At(10, 6), vs2012paint::kLightShadow) << "an unfocused group: the bar shadow, the full width";
    EXPECT_EQ(At(10, 8), vs2012paint::kLightShadow);
    EXPECT_EQ(At(10, 9), kThemePaperColor);
    EXPECT_EQ(At(14, 53), vs2012paint::kLightFace) << "the far band, shortened by the edge and one";
    EXPECT_EQ(At(13, 53), kThemePaperColor);
}
TEST_F(VS2012TabsTest, TabButtonsAreFlatSquaresInTheAccentShades)
{
    using Access = CZUVIVisualManagerVS2012TestAccess;
    const CRect button(100, 10, 116, 26);
    const struct
    {
        BOOL bDocuments, bHot, bPressed;
        COLORREF fill;
        // The frame is listed apart from the fill because the two differ on tabs that are not
        // document tabs: there it is the highlight border, while on document tabs it has the
        // colour of the fill and does not show.
        COLORREF frame;
    } cases[] = {
        {TRUE, TRUE, FALSE, theme.m_clrAccentLight, theme.m_clrAccentLight},
        {TRUE, TRUE, TRUE, theme.m_clrAccent, theme.m_clrAccent},
        {TRUE, FALSE, FALSE, kThemePaperColor, kThemePaperColor},
        {FALSE, TRUE, TRUE, theme.m_clrAccent, theme.m_clrHighlightBorder},
        {FALSE, TRUE, FALSE, g.barShadowColor, theme.m_clrHighlightBorder},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.bDocuments << c.bHot << c.bPressed);
        dib.Fill(kThemePaper);
        CTabStrip tabs(CZUVITabWnd::STYLE_3D, c.bDocuments);
        // Tab 0 is drawn for while tab 1 is the active one, so these are the shades of a button on
        // an inactive tab.
        Access::DrawTabButton(theme, dc, tabs, 0, button, c.bHot, c.bPressed);
        EXPECT_EQ(c.fill, At(button.left + 2, button.top + 1));
        EXPECT_EQ(c.frame, At(button.left + 1, button.top + 8)) << "one pixel in from the left";
        EXPECT_EQ(kThemePaperColor, At(button.left, button.top + 8)) << "narrowed by one pixel";
    }
}

TEST_F(VS2012TabsTest, CloseButtonMarginAndTheRectangularTabShape)
{
    CTabStrip tabs(CZUVITabWnd::STYLE_3D, TRUE);
    EXPECT_EQ(3, theme.GetTabCloseButtonMargin(&tabs, 0)) << "the default accent is dark";
    // The flag is set directly and the accent itself stays as it is, which shows that the margin
    // follows the flag.
    theme.m_bIsAccentLight = TRUE;
    EXPECT_EQ(0, theme.GetTabCloseButtonMargin(&tabs, 0));

    const CRect rect(10, 20, 50, 40);
    using Points = std::vector<CPoint>;
    // The four points run from one end of the open side round to the other. For the top alignment
    // the far edge is pulled in by one, from 40 to 39; the two alignments below use the
    // rectangle's edges as they are.
    EXPECT_EQ((Points{{10, 20}, {10, 39}, {50, 39}, {50, 20}}),
              theme.GetTabShapePoints(rect, CZUVIBaseControlBar::AlignTop));
    EXPECT_EQ((Points{{10, 40}, {10, 20}, {50, 20}, {50, 40}}),
              theme.GetTabShapePoints(rect, CZUVIBaseControlBar::AlignBottom))
        << "open at the bottom";
    EXPECT_EQ((Points{{10, 20}, {50, 20}, {50, 40}, {10, 40}}),
              theme.GetTabShapePoints(rect, CZUVIBaseControlBar::AlignLeft))
        << "open at the left";
}

}  // namespace vs2012tabs
