// The Visual Studio 2005 theme's drawing: tab and auto-hide button outlines, pane captions and
// their buttons, shortened toolbar separators, the blue and olive menu-button fills, tabs, floating
// frame captions, and the metrics it changes, each with its fallback below 9 bits per pixel and in
// high contrast.

#include "tests/uilib/themes/VS2005TestSupport.h"
#include "uilib/bars/menus/ZUVIMenuBar.h"
#include "uilib/bars/menus/ZUVIPopupMenuBar.h"
#include "uilib/bars/menubuttons/ZUVIToolbarMenuButton.h"
#include "uilib/docking/autohide/ZUVIAutoHideButton.h"
#include "uilib/docking/panes/ZUVIBaseToolBar.h"
#include "uilib/docking/panes/ZUVICaptionButton.h"
#include "uilib/docking/floating/ZUVIMiniFrameWnd.h"
#include "uilib/docking/panes/ZUVITabbedControlBar.h"
#include "uilib/frames/tabs/ZUVITabWnd.h"
#include "uilib/grid/look/ZUVIGridColors.h"

#include <vector>

namespace vs2005draw
{
using vs2005test::CSchemeTheme;
using Scheme = CZUVIVisualManager2003::WindowsColorScheme;
using Align = CZUVIBaseControlBar;
using VS2005Paper = vs2005test::SchemePaperTest<CZUVIVisualManagerVS2005, 200, 80>;

// A menu button under a chosen parent bar, with its menu open or closed.
class CTestMenuButton : public CZUVIToolbarMenuButton
{
public:
    // Sets the parent pointer directly. No window is created, and the theme only gets to see which
    // kind of bar the button belongs to.
    CTestMenuButton(CWnd* pParent, BOOL bMenuOpen) : m_bMenuOpen(bMenuOpen) { m_pWndParent = pParent; }
    // Answers from the constructor's flag, so a button can pass for dropped without a popup being
    // opened.
    BOOL IsMenuOpen() const override { return m_bMenuOpen; }

private:
    BOOL m_bMenuOpen;
};

struct ShapeCase
{
    const char* name;
    CRect rect;
    DWORD dwAlignment;
    // Compared as a whole vector, so the number of points and the order they are walked in count
    // as much as their positions.
    std::vector<CPoint> expected;
};

TEST(VS2005Shape, PlainOutlinesFollowTheSideTheButtonSitsOn)
{
    // In a rectangle 20 by 10 the last column is 19 and the last row 9, and each corner is cut by
    // two pixels: (0, 7) to (2, 9) and (17, 9) to (19, 7). Flipped for the bottom, the cut starts
    // at 9 - 7 = 2, while the open ends lie on the rectangle's bottom edge, 10.
    const ShapeCase cases[] = {
        {"top: the bottom row is left out",
         CRect(0, 0, 20, 10),
         Align::AlignTop,
         {{0, 0}, {0, 7}, {2, 9}, {17, 9}, {19, 7}, {19, 0}}},
        {"bottom: the top outline flipped",
         CRect(0, 0, 20, 10),
         Align::AlignBottom,
         {{0, 10}, {0, 2}, {2, 0}, {17, 0}, {19, 2}, {19, 10}}},
        {"left: the top outline transposed",
         CRect(0, 0, 10, 20),
         Align::AlignLeft,
         {{0, 0}, {7, 0}, {9, 2}, {9, 17}, {7, 19}, {0, 19}}},
        {"right: turned the other way, moved to the rectangle",
         CRect(5, 5, 15, 25),
         Align::AlignRight,
         {{15, 5}, {7, 5}, {5, 7}, {5, 22}, {7, 24}, {15, 24}}},
        {"only the alignment bits count",
         CRect(0, 0, 20, 10),
         Align::AlignTop | 0x0F,
         {{0, 0}, {0, 7}, {2, 9}, {17, 9}, {19, 7}, {19, 0}}},
    };
    CZUVIVisualManagerVS2005 theme(TRUE);
    for (const ShapeCase& c : cases)
        EXPECT_EQ(theme.GetTabShapePoints(c.rect, c.dwAlignment), c.expected) << c.name;
    // Callers can rely on six points even when the rectangle has no area.
    EXPECT_EQ(theme.GetTabShapePoints(CRect(), Align::AlignTop).size(), 6u) << "an empty rectangle too";
}

TEST(VS2005Shape, SteppedOutlinesNarrowTowardsTheBottomSymmetrically)
{
    // Set before the theme is built and held to the end of the test, because the outline follows
    // this static switch and not an argument.
    CZUVIScopedValue<BOOL> shaped(CZUVIVisualManagerVS2005::s_bShapedAutoHideButtons, TRUE);
    CZUVIVisualManagerVS2005 theme(TRUE);
    EXPECT_EQ(theme.GetAutoHideButtonStyle(), TRUE);
    const std::vector<CPoint> points = theme.GetTabShapePoints(CRect(0, 0, 40, 21), Align::AlignTop);
    // Guards the calls to front and back and the loops below, and tells this outline from the
    // plain one, which has six points.
    ASSERT_GE(points.size(), 8u);
    EXPECT_EQ(points.front(), CPoint(0, 0));
    EXPECT_EQ(points.back(), CPoint(40, 0));
    // Pairs each point with the one equally far from the other end. Across a width of 40 the two x
    // values add up to 40, as the first point at 0 and the last at 40 do, and both lie at the same
    // height.
    for (size_t i = 0; i < points.size(); ++i)
    {
        const CPoint mirrored = points[points.size() - 1 - i];
        EXPECT_EQ(points[i].x, 40 - mirrored.x) << i;
        EXPECT_EQ(points[i].y, mirrored.y) << i;
        // The rectangle is 21 high, so row 20 is the last one inside it.
        EXPECT_LE(points[i].y, 20) << i;
    }
    // Stops at the middle of the list, because from there on the outline runs back up the right
    // side.
    for (size_t i = 1; i < points.size() / 2; ++i)
        EXPECT_GE(points[i].x, points[i - 1].x) << "the left side only moves inwards";
}

TEST(VS2005Metrics, TheThemeAnswersItsOwnMetrics)
{
    xptest::ScopedScheme rich(xptest::kClassic);
    CZUVIVisualManagerVS2005 theme(TRUE);
    EXPECT_EQ(theme.GetDockingPaneCaptionExtraHeight(), -2);
    EXPECT_EQ(theme.GetMDITabsBordersSize(), 1);
    EXPECT_FALSE(theme.IsOutlookBarClassicLayout(nullptr));
    EXPECT_EQ(theme.GetAutoHideButtonStyle(), FALSE);
    {
        // The docking tab borders depend on this static: 0 while it is 6, and 3 again once the
        // block has ended.
        CZUVIScopedValue<int> style(CZUVITabbedControlBar::s_nTabsStyle, 6);
        EXPECT_EQ(theme.GetDockingTabsBordersSize(), 0);
    }
    EXPECT_EQ(theme.GetDockingTabsBordersSize(), 3);
    // In poor colour or high contrast the answer is -1 although the same tab style 6 is set, so
    // the display is what decides.
    for (const auto& [nBits, bHighContrast] : {std::pair{8, FALSE}, std::pair{32, TRUE}})
    {
        xptest::ScopedScheme plain(xptest::kClassic, nBits, bHighContrast);
        CZUVIScopedValue<int> style(CZUVITabbedControlBar::s_nTabsStyle, 6);
        EXPECT_EQ(theme.GetDockingTabsBordersSize(), -1) << nBits;
    }
}

TEST_F(VS2005Paper, AnInactiveSchemeCaptionGetsTextThatReadsOnItsFill)
{
    theme.UseScheme(Scheme::SchemeBlue);
    const CRect caption(10, 10, 190, 30);
    // The call both paints the caption and returns the colour for its text, so each is checked
    // against the other.
    const COLORREF text = theme.OnFillPaneCaption(&dc, nullptr, FALSE, caption);
    // The inactive fill is the light end of the bar gradient scaled to 87 percent.
    const COLORREF fill = CZUVIDrawManager::ScaleColor(theme.m_clrBarGradientLight, 87);
    EXPECT_EQ(At(100, 20), fill);
    EXPECT_EQ(At(10, 20), ZUVIGlobalData.barShadowColor) << "framed";
    // The bottom edge of a CRect normally lies outside it, yet the frame is painted on row 30 of a
    // caption that ends at 30.
    EXPECT_EQ(At(100, 30), ZUVIGlobalData.barShadowColor) << "one pixel lower than asked";
    // All three channels have to be at 192 or below for white text. A single brighter one makes
    // the text black.
    const BOOL bMidTone = GetRValue(fill) <= 192 && GetGValue(fill) <= 192 && GetBValue(fill) <= 192;
    EXPECT_EQ(text, bMidTone ? RGB(255, 255, 255) : RGB(0, 0, 0));

    // the mid-tone rule itself, on a fill made dark and one made light
    theme.m_clrBarGradientLight = RGB(200, 200, 200);
    // 87 percent of 200 is 174, below the limit of 192, so the text is white.
    EXPECT_EQ(theme.OnFillPaneCaption(&dc, nullptr, FALSE, caption), RGB(255, 255, 255));
    theme.m_clrBarGradientLight = RGB(250, 250, 250);
    // 87 percent of 250 is about 217, above 192, so the text turns black.
    EXPECT_EQ(theme.OnFillPaneCaption(&dc, nullptr, FALSE, caption), RGB(0, 0, 0));
}

TEST_F(VS2005Paper, AnActiveSchemeCaptionIsAHighlightGradient)
{
    theme.UseScheme(Scheme::SchemeSilver);
    EXPECT_EQ(theme.OnFillPaneCaption(&dc, nullptr, TRUE, CRect(10, 10, 190, 42)), ZUVIGlobalData.highlightTextColor);
    const COLORREF highlight = ZUVIGlobalData.highlightColor;
    // Row 42 is sampled because the fill reaches one row below the rectangle. The tolerance of 4
    // leaves room for the steps of the gradient.
    EXPECT_TRUE(ColorNear(At(100, 42), highlight, 4)) << "the start colour along the bottom";
    // The top row is the highlight colour scaled to 130 percent, so the caption gets lighter
    // upwards.
    EXPECT_TRUE(ColorNear(At(100, 10), CZUVIDrawManager::ScaleColor(highlight, 130), 4)) << "the end along the top";
}

TEST_F(VS2005Paper, OutsideTheSchemesCaptionsAreTheSystemCaptionColours)
{
    theme.UseScheme(Scheme::SchemeOther);
    EXPECT_EQ(theme.OnFillPaneCaption(&dc, nullptr, TRUE, CRect(10, 10, 90, 30)), ZUVIGlobalData.captionTextColor);
    // Sampled on the rectangle's bottom coordinate, to show that the extra row is filled outside
    // the schemes too.
    EXPECT_EQ(At(50, 30), ZUVIGlobalData.activeCaptionColor);
    EXPECT_EQ(theme.OnFillPaneCaption(&dc, nullptr, FALSE, CRect(100, 10, 190, 30)),
              ZUVIGlobalData.inactiveCaptionTextColor);
    EXPECT_EQ(At(150, 20), ZUVIGlobalData.inactiveCaptionColor);
}

TEST_F(VS2005Paper, PlainDisplaysDrawTheXPCaption)
{
    // Comes before the scheme is chosen and before the Office XP theme is built, so both themes
    // answer for the same 8 bit display.
    xptest::ScopedScheme plain(xptest::kClassic, 8);
    theme.UseScheme(Scheme::SchemeBlue);
    CZUVIVisualManagerXP xp(TRUE);
    DibDC expected(200, 80);
    // Starts from the same paper as the fixture's bitmap, since the comparison covers every pixel,
    // including those neither theme touches.
    expected.Fill(kThemePaper);
    const CRect caption(10, 10, 190, 30);
    // Draws both captions as well as comparing the text colours, so the pixel comparison after it
    // depends on this line.
    EXPECT_EQ(theme.OnFillPaneCaption(&dc, nullptr, FALSE, caption),
              xp.OnFillPaneCaption(&expected.Cdc(), nullptr, FALSE, caption));
    EXPECT_TRUE(SamePixels(dib, expected));
}

TEST_F(VS2005Paper, AHotButtonOfAnInactiveCaptionIsAFramedFaceSquare)
{
    CZUVICaptionButton button(CZUVICaptionButton::HitClose, 0);
    button.SetPosition(CPoint(20, 20));
    // The focused flag is what makes the button hot here; clearing it further down gives the idle
    // look.
    button.m_bFocused = TRUE;
    theme.OnDrawCaptionButton(&dc, &button, FALSE, TRUE, FALSE, FALSE, -1);
    const CRect rect = button.GetRect();
    // Probes the left edge a little below the corner for the frame, then one pixel in from the
    // corner for the face, clear of the glyph in the middle.
    EXPECT_EQ(At(rect.left, rect.top + 3), ZUVIGlobalData.barDarkShadowColor);
    EXPECT_EQ(At(rect.left + 1, rect.top + 1), ZUVIGlobalData.barFaceColor);

    // a button of a floating mini-frame keeps the XP look: the highlight tint
    dib.Fill(kThemePaper);
    button.m_bMiniFrameButton = TRUE;
    theme.OnDrawCaptionButton(&dc, &button, FALSE, TRUE, FALSE, FALSE, -1);
    EXPECT_EQ(At(rect.left + 1, rect.top + 1), theme.m_clrHighlight);

    // an idle button draws only its glyph
    dib.Fill(kThemePaper);
    button.m_bMiniFrameButton = FALSE;
    button.m_bFocused = FALSE;
    theme.OnDrawCaptionButton(&dc, &button, FALSE, TRUE, FALSE, FALSE, -1);
    EXPECT_EQ(At(rect.left, rect.top + 3), kThemePaperColor);
    // Together with the next check this puts the paper count strictly between zero and the whole
    // area: something was drawn, but the background was not filled.
    EXPECT_GT(CountColor(dib, kThemePaperColor, rect), 0);
    EXPECT_LT(CountColor(dib, kThemePaperColor, rect), rect.Width() * rect.Height()) << "the glyph";
}

TEST_F(VS2005Paper, ToolbarSeparatorsLoseAFifthAtEachEnd)
{
    // Counts the pixels in a strip eight wide and one high that are no longer paper, so zero means
    // the separator does not reach that row.
    const auto drawnInRow = [this](int left, int y)
    {
        return CRect(left, y, left + 8, y + 1).Width() -
               CountColor(dib, kThemePaperColor, CRect(left, y, left + 8, y + 1));
    };
    CZUVIToolBar toolbar;
    // The separator runs from 10 to 60. A fifth of those 50 pixels is 10, which leaves the line
    // between rows 20 and 50.
    theme.OnDrawSeparator(&dc, &toolbar, CRect(20, 10, 28, 60), TRUE);
    EXPECT_EQ(drawnInRow(20, 19), 0) << "a fifth of 50 pixels left free at the top";
    EXPECT_GT(drawnInRow(20, 20), 0);
    EXPECT_GT(drawnInRow(20, 48), 0);
    EXPECT_EQ(drawnInRow(20, 50), 0) << "and at the bottom";
    // without a toolbar the separator keeps its length
    theme.OnDrawSeparator(&dc, nullptr, CRect(60, 10, 68, 60), TRUE);
    // Row 10 is the very top of the rectangle and is drawn, where the toolbar's separator above
    // left ten rows free.
    EXPECT_GT(drawnInRow(60, 10), 0);
}

TEST_F(VS2005Paper, BlueAndOliveMenuButtonsGetTheirOwnFills)
{
    CZUVIPopupMenuBar popup;
    CZUVIMenuBar menuBar;
    for (int nScheme : {Scheme::SchemeBlue, Scheme::SchemeOliveGreen})
    {
        theme.UseScheme(nScheme);
        CTestMenuButton checkedItem(&popup, FALSE);
        checkedItem.m_nStyle = CZUVIToolbarButton::StateChecked;
        // Passes the pressed highlight brush, but under a popup menu a checked item must come out
        // in the theme's own pressed brush instead.
        theme.OnFillHighlightedArea(&dc, CRect(10, 10, 40, 30), &theme.m_brHighlightDn, &checkedItem);
        EXPECT_EQ(At(25, 20), xptest::BrushColor(theme.m_brMenuItemPressed)) << nScheme;

        CTestMenuButton dropped(&menuBar, TRUE);
        // The same replacement for a button on the menu bar: the plain highlight brush goes in,
        // and the open menu selects the dropped brush.
        theme.OnFillHighlightedArea(&dc, CRect(50, 10, 80, 30), &theme.m_brHighlight, &dropped);
        EXPECT_EQ(At(65, 20), xptest::BrushColor(theme.m_brMenuButtonDropped)) << nScheme;
    }
    // other schemes take the 2003 fill
    theme.UseScheme(Scheme::SchemeSilver);
    CTestMenuButton dropped(&menuBar, TRUE);
    // Painted on a part of the paper the loop did not use, so a fill left from the blue or olive
    // round cannot be mistaken for this one.
    theme.OnFillHighlightedArea(&dc, CRect(90, 10, 120, 30), &theme.m_brHighlight, &dropped);
    EXPECT_NE(At(105, 20), xptest::BrushColor(theme.m_brMenuButtonDropped));
}

// Three tabs along the top of a strip, laid out as a tab window would.
class CTabStrip : public CZUVITabWnd
{
public:
    // Fills in by hand what a tab window would work out for itself: the strip's rectangle is
    // assigned directly, three tabs without windows are added, and the second is made active.
    CTabStrip(const CRect& strip, int nStyle)
    {
        ModifyTabStyle(nStyle);
        SetLocation(LOCATION_TOP);
        m_rectTabsArea = strip;
        for (LPCTSTR label : {L"A", L"B", L"C"})
            AddTab(nullptr, label);
        SetActiveTab(1);
    }
    // Tabs are 60 wide and start at 10, so tab 1 covers 70 to 130.
    static CRect TabRect(int nTab) { return CRect(10 + nTab * 60, 10, 70 + nTab * 60, 34); }
};

TEST_F(VS2005Paper, TheActive3DTabIsLabelledInTheWindowTextAndGetsItsOwnColoursBack)
{
    // Gives the window text a blue unlike the tab's green, so that counting pixels of either
    // colour tells which one the label was drawn in.
    CZUVIScopedValue<COLORREF> windowText(ZUVIGlobalData.windowTextColor, RGB(0, 0, 200));
    CTabStrip tabs(CRect(0, 8, 200, 34), CZUVITabWnd::STYLE_3D);
    tabs.SetTabTextColor(1, RGB(0, 160, 0));
    // The tab's own label colour is green, yet the label must be drawn in the window text. The
    // checks that follow make sure the override does not outlast the call.
    theme.OnDrawTab(&dc, CTabStrip::TabRect(1), 1, TRUE, &tabs);
    EXPECT_EQ(tabs.GetTabBkColor(1), kNoColor) << "the tab's own colours come back";
    EXPECT_EQ(tabs.GetTabTextColor(1), RGB(0, 160, 0));
    EXPECT_GT(CountColor(dib, RGB(0, 0, 200), CTabStrip::TabRect(1)), 0) << "its label";

    // a tab with a face colour of its own keeps its own label colour
    dib.Fill(kThemePaper);
    // From here the tab has a face colour of its own, which switches the override off: no blue is
    // left and the label is green.
    tabs.SetTabBkColor(1, RGB(0, 200, 200));
    theme.OnDrawTab(&dc, CTabStrip::TabRect(1), 1, TRUE, &tabs);
    EXPECT_EQ(CountColor(dib, RGB(0, 0, 200), CTabStrip::TabRect(1)), 0);
    EXPECT_GT(CountColor(dib, RGB(0, 160, 0), CTabStrip::TabRect(1)), 0);
}

TEST_F(VS2005Paper, TabFramesUseTheDarkShadowForTheirBlackLine)
{
    CTabStrip tabs(CRect(0, 8, 200, 34), CZUVITabWnd::STYLE_3D);
    COLORREF dark = 0, black = 0, highlight = 0, face = 0, darkShadow = 0, light = 0;
    CBrush* pFace = nullptr;
    CBrush* pBlack = nullptr;
    // Every argument after the tab window is an output. The line colour called black has to match
    // the dark shadow, whatever that is in the current scheme.
    theme.GetTabFrameColors(&tabs, dark, black, highlight, face, darkShadow, light, pFace, pBlack);
    EXPECT_EQ(black, darkShadow);
}

TEST_F(VS2005Paper, TheTasksPaneFrameIsTheBarShadow)
{
    theme.OnDrawTasksPaneFrame(&dc, CRect(10, 10, 60, 40));
    EXPECT_EQ(At(10, 25), ZUVIGlobalData.barShadowColor);
    // The right edge of 60 is outside the rectangle, so its last column is 59.
    EXPECT_EQ(At(59, 25), ZUVIGlobalData.barShadowColor);
    EXPECT_EQ(At(30, 25), kThemePaperColor);
}

TEST_F(VS2005Paper, AutoHideButtonsAreOutlinedInTheirBorderColour)
{
    CZUVIAutoHideButton button;
    theme.OnDrawAutoHideButtonBorder(&dc, CRect(10, 10, 60, 30), CRect(1, 1, 1, 1), &button);
    const COLORREF border = theme.GetAutoHideButtonBorderColor(&button);
    EXPECT_EQ(At(10, 20), border) << "the left side";
    // The bottom line is looked for on row 30, the rectangle's bottom coordinate itself.
    EXPECT_EQ(At(30, 30), border) << "the bottom, for a button with no side";
    EXPECT_EQ(At(30, 20), kThemePaperColor) << "no fill without shaped buttons";
    // The button shape switch is off here, so the background call must leave the paper inside the
    // outline as it was.
    theme.OnFillAutoHideButtonBackground(&dc, CRect(10, 10, 60, 30), &button);
    EXPECT_EQ(At(30, 20), kThemePaperColor);
}
// A floating toolbar's caption wears the floating frame's colour with light text; any other floating
// frame keeps the Office XP caption, in the system caption colours.
TEST_F(VS2005Paper, AFloatingToolbarsCaptionWearsTheFloatingFrameColour)
{
    CZUVIBaseToolBar toolBar;
    // Uses the system's STATIC class to get a real window cheaply, because the frames are given
    // their bars by window handle.
    ASSERT_TRUE(toolBar.CreateEx(0, L"STATIC", L"", WS_POPUP, CRect(0, 0, 20, 20), nullptr, 0));
    CZUVIBaseControlBar pane;
    ASSERT_TRUE(pane.CreateEx(0, L"STATIC", L"", WS_POPUP, CRect(0, 0, 20, 20), nullptr, 0));
    CZUVIMiniFrameWnd toolBarFrame;
    // The frame itself has no window. The bar it holds is all that decides which caption it gets.
    toolBarFrame.SetBarWindow(toolBar.GetSafeHwnd());
    CZUVIMiniFrameWnd paneFrame;
    paneFrame.SetBarWindow(pane.GetSafeHwnd());
    const CZUVIGlobalData& g = ZUVIGlobalData;
    LOGBRUSH floating{};
    // Reads the brush's colour back, so the toolbar case is compared with what the theme holds and
    // not with a fixed value.
    ASSERT_TRUE(theme.m_brFloatToolBarBorder.GetLogBrush(&floating));
    const struct
    {
        const char* name;
        CZUVIMiniFrameWnd* pFrame;
        COLORREF fill, text;
    } cases[] = {{"toolbar", &toolBarFrame, floating.lbColor, g.barHighlightColor},
                 {"pane", &paneFrame, g.activeCaptionColor, g.captionTextColor}};
    for (const auto& c : cases)
    {
        // The returned text colour is checked first, and the same call paints the fill that is
        // sampled next at the middle of the 40 by 16 caption.
        EXPECT_EQ(c.text, theme.OnFillMiniFrameCaption(&dc, CRect(0, 0, 40, 16), c.pFrame, TRUE)) << c.name;
        EXPECT_EQ(c.fill, At(20, 8)) << c.name;
    }
    // Both windows are destroyed while their bar objects still exist; the frames were only given
    // the handles.
    toolBar.DestroyWindow();
    pane.DestroyWindow();
}
// A grid takes the Office XP colours: the 2003 ones, which apply where the header's visual style is
// open, stay out. A stand-in handle opens the style for the question; nothing is drawn with it.
TEST_F(VS2005Paper, AGridTakesTheOfficeXPColoursNotThe2003Ones)
{
    // The scoped value is a local of the test, so the theme has its former handle back before the
    // fixture takes the theme down.
    CZUVIScopedValue<HTHEME> header(
        CZUVIVisualManager2003TestAccess::ThemeHandle(theme, CZUVIWinXPThemeManager::ThemeHeader),
        reinterpret_cast<HTHEME>(1));
    CZUVIGridColors own, xp, office2003;
    EXPECT_TRUE(theme.OnSetGridColorTheme(nullptr, own));
    // The qualified calls ask each base class on the same theme object, so all three answers are
    // given with the same colours and the same open header style.
    theme.CZUVIVisualManagerXP::OnSetGridColorTheme(nullptr, xp);
    theme.CZUVIVisualManager2003::OnSetGridColorTheme(nullptr, office2003);
    // If both base classes gave the same background, the comparisons below could not tell which
    // one the theme had followed.
    ASSERT_NE(xp.m_OddColors.m_clrBackground, office2003.m_OddColors.m_clrBackground);
    EXPECT_EQ(xp.m_OddColors.m_clrBackground, own.m_OddColors.m_clrBackground);
    EXPECT_EQ(xp.m_GroupColors.m_clrBackground, own.m_GroupColors.m_clrBackground);
    EXPECT_EQ(xp.m_SelColors.m_clrBackground, own.m_SelColors.m_clrBackground);
    EXPECT_EQ(xp.m_clrHorzLine, own.m_clrHorzLine);
}
}  // namespace vs2005draw
