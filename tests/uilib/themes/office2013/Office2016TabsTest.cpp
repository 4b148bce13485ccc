// The Office 2013 to 2019 themes' tab windows, mini-frame borders and tasks captions on paper: the
// active 3-D tab as a white page with a dark outline, the tab texts of the four application styles,
// the lit tab buttons and the dark styles' tab frame colours.

#include "tests/uilib/themes/Office2016TestSupport.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/theme/ZUVIMenuGlyphSet.h"
#include "uilib/frames/tabs/ZUVITabWnd.h"

#include <gtest/gtest.h>

namespace office2016tabs
{
using namespace office2016test;
using O13 = CZUVIVisualManager2013;
using O16 = CZUVIVisualManager2016;
using TabPaper = OfficePaperTest<200, 60>;

// Two tabs along the top of a strip, the second active, laid out as a tab window would, without a
// window of its own.
class CTabStrip : public CZUVITabWnd
{
public:
    // The strip is never created as a window, so its state is put in place by these calls and
    // theme methods can read it directly. The tabs must be added before SetActiveTab(1) can pick
    // the second one. Tab 0 is thus the inactive sample and tab 1 the active sample in the tests
    // below.
    explicit CTabStrip(int nStyle, BOOL bDialog = FALSE)
    {
        ModifyTabStyle(nStyle);
        SetLocation(LOCATION_TOP);
        SetDialogControl(bDialog);
        m_bVisualManagerStyle = TRUE;
        for (LPCTSTR label : {L"WWW", L"MMM"})
            AddTab(nullptr, label);
        SetActiveTab(1);
    }
    // Writes the highlighted index straight into the base class member, because a strip without a
    // window gets no mouse messages that could set it.
    void SetHot(int nTab) { m_iHighlighted = nTab; }
    // Tabs are 80 by 24 pixels with a 10 pixel gap: tab 0 covers x 10 to 89 and tab 1 x 100 to
    // 179, both y 10 to 33. Both fit on the 200 by 60 sheet with bare paper around them, which the
    // checks just outside a fill rely on.
    static CRect TabRect(int nTab) { return CRect(10 + nTab * 90, 10, 90 + nTab * 90, 34); }
};

class Office2016TabsTest : public TabPaper
{
protected:
    // Takes the active state from the strip itself, so the flag passed to the theme cannot
    // disagree with what the theme reads from the strip. The active tab is drawn last, after its
    // neighbour.
    void DrawTabs(CZUVIVisualManager& theme, CTabStrip& tabs)
    {
        for (int nTab = 0; nTab < 2; ++nTab)
            theme.OnDrawTab(&dc, CTabStrip::TabRect(nTab), nTab, nTab == tabs.GetActiveTab(), &tabs);
    }
    // Pixels of exactly this colour inside the rectangle: the drawn text of a tab.
    int CountOf(COLORREF color, const CRect& rect) const
    {
        // Only exact matches count, so blended pixels at the edges of glyphs are left out. Callers
        // therefore ask for more than 10 pixels rather than for a fixed number.
        int count = 0;
        for (int y = rect.top; y < rect.bottom; ++y)
            for (int x = rect.left; x < rect.right; ++x)
                count += At(x, y) == color ? 1 : 0;
        return count;
    }
};

TEST_F(Office2016TabsTest, TheActive3DTabIsAWhitePageOutlinedOnItsOuterSides)
{
    O13& t = Use<O13>(O13::White);
    CTabStrip tabs(CZUVITabWnd::STYLE_3D);
    // Tab 0 is made hot before the single drawing pass, so one sheet shows both the active look on
    // tab 1 and the hot look on tab 0.
    tabs.SetHot(0);
    DrawTabs(t, tabs);
    const CRect active = CTabStrip::TabRect(1);
    const COLORREF outline = ZUVIGlobalData.barDarkShadowColor;
    EXPECT_EQ(At(active.left + 3, active.top + 3), ZUVIGlobalData.barHighlightColor);
    // CRect excludes its bottom row, so active.bottom (34) is the first row below the tab. The
    // fill has to reach it, while the last row inside (33) must not carry an outline.
    EXPECT_EQ(At(active.left + 3, active.bottom), ZUVIGlobalData.barHighlightColor) << "one row toward the page";
    EXPECT_EQ(At(active.left + 3, active.top), outline) << "outer side";
    EXPECT_EQ(At(active.left, active.top + 5), outline) << "left side";
    EXPECT_EQ(At(active.right - 1, active.top + 5), outline) << "right side";
    EXPECT_NE(At(active.left + 3, active.bottom - 1), outline) << "the page side stays open";
    const CRect hot = CTabStrip::TabRect(0);
    EXPECT_EQ(At(hot.left + 3, hot.top + 3), t.m_clrHighlight) << "the hot tab";
    EXPECT_EQ(At(hot.left + 3, hot.top), kThemePaperColor) << "the hot fill is one pixel inside";
}

TEST_F(Office2016TabsTest, ATabsOwnColourIsAStripAlongItsOuterEdge)
{
    O13& t = Use<O13>(O13::White);
    CTabStrip tabs(CZUVITabWnd::STYLE_3D);
    tabs.SetTabBkColor(0, RGB(200, 30, 40));
    DrawTabs(t, tabs);
    const CRect tab = CTabStrip::TabRect(0);
    // Tab 0 starts at (10, 10), so the strip is expected from x 12 while x 11 is still paper. The
    // tab is 24 high and 24 / 6 = 4, so the sample at y 15 lies past the strip.
    EXPECT_EQ(At(tab.left + 2, tab.top + 1), RGB(200, 30, 40)) << "two pixels in on an inactive tab";
    EXPECT_EQ(At(tab.left + 1, tab.top + 1), kThemePaperColor);
    EXPECT_EQ(At(tab.left + 5, tab.top + 5), kThemePaperColor) << "a sixth of 24 pixels, at least 3, is 4";
}

TEST_F(Office2016TabsTest, TabTextsOfTheStyles)
{
    const COLORREF gray240 = RGB(240, 240, 240);
    for (int nStyle : {O16::Colorful, O16::DarkGray, O16::White, O16::Black})
    {
        SCOPED_TRACE(nStyle);
        O16& t = Use<O16>(nStyle);
        CTabStrip tabs(CZUVITabWnd::STYLE_3D);
        DrawTabs(t, tabs);
        EXPECT_GT(CountOf(t.m_clrAccentText, CTabStrip::TabRect(1)), 10) << "the active tab";
        EXPECT_GT(CountOf(ZUVIGlobalData.barTextColor, CTabStrip::TabRect(0)), 10) << "an inactive tab";

        // a property sheet's tabs read on the dark dialogs of Gray and Black
        dib.Fill(kThemePaper);
        // The sheet was filled with paper again just before, otherwise the text of the first strip
        // would still be there and be counted. The second argument marks this strip as a dialog
        // control, which is what may change the inactive text colour.
        CTabStrip sheetTabs(CZUVITabWnd::STYLE_3D, TRUE);
        DrawTabs(t, sheetTabs);
        const COLORREF inactive = t.IsDarkTheme() ? gray240 : ZUVIGlobalData.barTextColor;
        EXPECT_GT(CountOf(inactive, CTabStrip::TabRect(0)), 10) << "an inactive property-sheet tab";
    }
}

TEST_F(Office2016TabsTest, HotTabButtonsAreLitWithTheHighlightTints)
{
    O13& t = Use<O13>(O13::White);
    // Pairs the pressed flag with the tint it must give; the button is hot in both cases, so
    // pressed has to win over hot.
    const struct
    {
        BOOL bPressed;
        COLORREF fill;
    } cases[] = {{FALSE, t.m_clrHighlight}, {TRUE, t.m_clrHighlightDn}};
    for (const auto& c : cases)
    {
        dib.Fill(kThemePaper);
        // The button covers 10 to 29 in both directions. Pixel (11, 11) is the corner of the fill,
        // well away from the glyph in the middle, and (10, 10) belongs to the ring that stays
        // unpainted.
        t.OnDrawTabButtonGlyph(&dc, CRect(10, 10, 30, 30), CZUVIMenuGlyphSet::Close, TRUE, c.bPressed);
        EXPECT_EQ(At(11, 11), c.fill) << c.bPressed;
        EXPECT_EQ(At(10, 10), kThemePaperColor) << "one pixel inside";
    }
    dib.Fill(kThemePaper);
    t.OnDrawTabButtonGlyph(&dc, CRect(10, 10, 30, 30), CZUVIMenuGlyphSet::Close, FALSE, FALSE);
    EXPECT_EQ(At(11, 11), kThemePaperColor) << "a button that is not hot is not filled";
}

TEST_F(Office2016TabsTest, TabFrameColoursAreTheDarkShadowOrTheDarkStylesPressedHighlight)
{
    for (int nStyle : {O16::White, O16::DarkGray})
    {
        O16& t = Use<O16>(nStyle);
        CTabStrip tabs(CZUVITabWnd::STYLE_3D);
        COLORREF dark = 0, black = 0, highlight = 0, face = 0, darkShadow = 0, light = 0;
        CBrush* pFace = nullptr;
        CBrush* pBlack = nullptr;
        t.GetTabFrameColors(&tabs, dark, black, highlight, face, darkShadow, light, pFace, pBlack);
        // DarkGray stands for the dark styles and White for the light ones, which use the shared
        // dark shadow colour.
        const COLORREF expected = nStyle == O16::DarkGray ? t.m_clrHighlightDn : ZUVIGlobalData.barDarkShadowColor;
        // Five of the outputs must share one colour. The darkShadow output and the two brushes are
        // passed because the call needs them, and they are not part of this check.
        for (COLORREF color : {dark, black, highlight, face, light})
            EXPECT_EQ(color, expected) << nStyle;
    }
}

TEST_F(Office2016TabsTest, GrayFillsTheTabAreaWithTheAccentHighlight)
{
    O16& gray = Use<O16>(O16::DarkGray);
    CTabStrip tabs(CZUVITabWnd::STYLE_UNDERLINE);
    // Both fills cover the same pixel without new paper in between. That works because the second
    // check expects the Colorful style's own colour, not the one that Gray left there.
    gray.OnFillTabArea(&dc, &tabs, CRect(0, 0, 50, 6));
    EXPECT_EQ(At(20, 3), gray.m_clrAccentHilite);
    O16& blue = Use<O16>(O16::Colorful);
    blue.OnFillTabArea(&dc, &tabs, CRect(0, 0, 50, 6));
    EXPECT_EQ(At(20, 3), blue.m_clrAccentLight) << "the Visual Studio fill";
}

TEST_F(Office2016TabsTest, AFloatingPaneBorderIsTheBarFaceFramedInTheMenuBorder)
{
    O16& t = Use<O16>(O16::Colorful);
    // With a border of 4 pixels, x 0 is the outer frame line, x 2 lies in the face-coloured band
    // and (30, 25) is well inside the pane area.
    t.OnDrawMiniFrameBorder(&dc, nullptr, CRect(0, 0, 60, 50), CSize(4, 4));
    EXPECT_EQ(At(0, 20), t.m_clrMenuBorder);
    EXPECT_EQ(At(2, 20), ZUVIGlobalData.barFaceColor);
    EXPECT_EQ(At(30, 25), kThemePaperColor) << "the inside is left to the pane";
}

TEST_F(Office2016TabsTest, ASpecialTasksGroupCaptionTakesTheStylesFaceTint)
{
    for (int nStyle : {O16::Colorful, O16::DarkGray, O16::Black})
    {
        O16& t = Use<O16>(nStyle);
        const COLORREF expected = nStyle == O16::Colorful ? ZUVIGlobalData.barLightColor
                                  : nStyle == O16::Black  ? ZUVIGlobalData.barShadowColor
                                                          : t.m_clrToolBarGradientDark;
        // Fills the caption and returns the text colour for it. The returned colour must contrast
        // with the tint of the style, so it is compared with the contrast colour of the same
        // expected value.
        const COLORREF text = t.OnFillTasksGroupCaption(&dc, CRect(0, 0, 50, 20), nullptr, FALSE, TRUE, FALSE);
        EXPECT_EQ(At(25, 10), expected) << nStyle;
        EXPECT_EQ(text, CZUVIDrawManager::GetContrastColor(expected)) << nStyle;
        // The hot caption goes 30 rows lower, so it lands on untouched paper. Here the highlight
        // must replace the special tint in every style of the loop.
        t.OnFillTasksGroupCaption(&dc, CRect(0, 30, 50, 50), nullptr, TRUE, TRUE, FALSE);
        EXPECT_EQ(At(25, 40), t.m_clrHighlight) << nStyle << ": hot";
    }
}
}  // namespace office2016tabs
