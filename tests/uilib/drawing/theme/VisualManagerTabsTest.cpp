// The base look of the caption bar, the Outlook-style bar and tabs, sampled in a DIB.

#include "tests/uilib/drawing/ThemeTestSupport.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/controls/buttons/ZUVIButton.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"
#include "uilib/frames/frame/ZUVICaptionBar.h"
#include "uilib/frames/tabs/ZUVITabWnd.h"

#include <commctrl.h>
#include <gtest/gtest.h>

namespace
{
// A tab window with the layout results a test needs, set by hand.
class TabsTestWnd : public CZUVITabWnd
{
public:
    // Both style and location have defaults, so a bare TabsTestWnd is a 3D window with its tabs on
    // top. No window handle is created here; a test that needs a real window calls CreateEx
    // itself.
    explicit TabsTestWnd(int nStyle = STYLE_3D, int location = LOCATION_TOP)
    {
        ModifyTabStyle(nStyle);
        SetLocation(location);
    }
    // Stands in for a layout pass by writing the strip rectangle directly. It matters to
    // OnDrawTab, which leaves out a tab that does not fit in the strip.
    void SetStrip(const CRect& rect) { m_rectTabsArea = rect; }
    // Indexes m_arTabs without a check, so AddTab has to come first.
    void SetCloseRect(int nTab, const CRect& rect) { m_arTabs[size_t(nTab)]->m_rectClose = rect; }
    // Keeps a bare pointer that GetMDIClientArea hands back. The CWnd stays the test's own, and a
    // null pointer, the default, means the window is no MDI tab group.
    void SetMDIClient(CWnd* pClient) { m_pMDIClient = pClient; }
    void SetReservedWidth(int nWidth) { m_nReserved = nWidth; }
    CWnd* GetMDIClientArea() const override { return m_pMDIClient; }
    int GetTabsReservedWidth() const override { return m_nReserved; }

private:
    CWnd* m_pMDIClient = nullptr;
    int m_nReserved = 0;
};

// A one-colour 16 x 16 image list.
class TabsImageList
{
public:
    // Gives every pixel of the single image an alpha of 0xFF, so that it covers what it is drawn
    // on and can be sampled in exactly this colour.
    explicit TabsImageList(COLORREF color)
    {
        m_hList = ImageList_Create(16, 16, ILC_COLOR32, 1, 0);
        TestDib image(16, 16);
        image.Fill(Argb(0xFF, GetRValue(color), GetGValue(color), GetBValue(color)));
        // ImageList_Add copies the bitmap into the list, which is why the local DIB may go away at
        // the end of the constructor.
        ImageList_Add(m_hList, image.Handle(), nullptr);
    }
    ~TabsImageList() { ImageList_Destroy(m_hList); }
    HIMAGELIST Handle() const { return m_hList; }

private:
    HIMAGELIST m_hList;
};
}  // namespace

// Each test draws on a 40 x 24 surface that starts out in the paper colour. A count of 40 * 24 =
// 960 paper pixels therefore means that nothing was drawn, while a sample in another colour shows
// what was.
class VisualManagerTabs : public ThemePaperTest<40, 24>
{
};

TEST_F(VisualManagerTabs, CaptionBarButtonOutsideMessageModeDrawsNothing)
{
    // Without a bar there is no message mode to ask about, so the call answers kNoColor and leaves
    // the surface alone, even with the second flag set.
    EXPECT_EQ(theme.OnFillCaptionBarButton(&dc, nullptr, CRect(0, 0, 40, 24), FALSE, TRUE, FALSE, FALSE, FALSE),
              kNoColor);
    EXPECT_EQ(CountColor(dib, kThemePaperColor), 40 * 24);
}

TEST_F(VisualManagerTabs, MessageBarButtonsAndText)
{
    CZUVICaptionBar bar;
    bar.SetMessageBarMode(TRUE);
    // The third flag alone turns the answer from the bar's text colour to grey, as the second call
    // with all flags clear shows. The returned colour is for the caller's text; the fill itself is
    // the bar's face colour.
    EXPECT_EQ(theme.OnFillCaptionBarButton(&dc, &bar, CRect(0, 0, 40, 24), FALSE, FALSE, TRUE, FALSE, FALSE),
              g.grayTextColor);
    EXPECT_EQ(SampleColor(dib, 20, 12), g.barFaceColor);
    EXPECT_EQ(theme.OnFillCaptionBarButton(&dc, &bar, CRect(0, 0, 40, 24), FALSE, FALSE, FALSE, FALSE, FALSE),
              g.barTextColor);
    theme.OnDrawCaptionBarButtonBorder(&dc, &bar, CRect(0, 0, 40, 24), FALSE, FALSE);
    EXPECT_EQ(SampleColor(dib, 0, 0), g.barHighlightColor);  // a message bar's buttons stay raised
    // High contrast has its own colours, so these two answers are checked only outside it and the
    // test holds under either system setting.
    if (!g.IsHighContrastMode())
    {
        EXPECT_EQ(theme.GetCaptionBarTextColor(&bar), ::GetSysColor(COLOR_INFOTEXT));
        EXPECT_EQ(theme.GetCaptionBarTextColor(nullptr), g.barWindowColor);
    }
}

TEST_F(VisualManagerTabs, MessageAreaInItsOwnColour)
{
    CZUVICaptionBar bar;
    const COLORREF own = RGB(250, 200, 100);
    bar.SetMessageAreaColor(own);
    theme.OnDrawCaptionBarInfoArea(&dc, &bar, CRect(0, 0, 40, 24));
    EXPECT_EQ(SampleColor(dib, 20, 12), own);
    // The border is the message colour put through ScaleColor with 80. Both corners are sampled,
    // and (39, 23) is the last pixel inside because a CRect leaves out its right and bottom edges.
    EXPECT_EQ(SampleColor(dib, 0, 0), CZUVIDrawManager::ScaleColor(own, 80));
    EXPECT_EQ(SampleColor(dib, 39, 23), CZUVIDrawManager::ScaleColor(own, 80));
    // A null bar has no colour of its own, so the system's colour is used. The earlier fill needs
    // no clearing, since this one covers it.
    theme.OnDrawCaptionBarInfoArea(&dc, nullptr, CRect(0, 0, 40, 24));
    EXPECT_EQ(SampleColor(dib, 20, 12), ::GetSysColor(g.IsHighContrastMode() ? COLOR_WINDOW : COLOR_INFOBK));
}

TEST_F(VisualManagerTabs, NotchedLineWithoutANotchIsOneStraightLine)
{
    TabsTestWnd tabs;
    // The line runs half its given height above the bottom of the rectangle: 20 - 6 / 2 = 17. An
    // empty tab rectangle means that there is no notch to cut into it.
    theme.OnDrawTabsNotchedLine(&dc, &tabs, CRect(0, 0, 40, 20), 6, CRect());
    const COLORREF line = theme.GetTabsNotchedLineColor(nullptr);
    for (int x = 0; x < 40; ++x)
        EXPECT_EQ(SampleColor(dib, x, 17), line) << x;
    // The loop has found the colour in all 40 columns of row 17, so a total of exactly 40 rules
    // out a second line or a stray notch elsewhere.
    EXPECT_EQ(CountColor(dib, line), 40);
}

TEST_F(VisualManagerTabs, NotchedLineRisesUnderTheActiveTab)
{
    TabsTestWnd tabs;
    // With a height of 10 the line lies at 20 - 10 / 2 = 15. The active tab spans 15 to 25, which
    // puts the notch's tip at its centre, x = 20. The line is open there, so row 15 keeps its old
    // colour in that column.
    theme.OnDrawTabsNotchedLine(&dc, &tabs, CRect(0, 0, 40, 20), 10, CRect(15, 0, 25, 20));
    const COLORREF line = theme.GetTabsNotchedLineColor(nullptr);
    EXPECT_EQ(SampleColor(dib, 20, 15 - 5), line);  // the notch's tip, l + 1 above the line
    EXPECT_NE(SampleColor(dib, 20, 15), line);
    EXPECT_EQ(SampleColor(dib, 2, 15), line);
}

TEST_F(VisualManagerTabs, NotchedLineOfAMirroredWindowIsMirrored)
{
    TabsTestWnd tabs;
    // Mirroring is an extended style of a window, so this test needs a real handle where the
    // others do without. The popup is never shown.
    ASSERT_TRUE(tabs.CreateEx(WS_EX_LAYOUTRTL, L"STATIC", nullptr, WS_POPUP, CRect(0, 0, 40, 20), nullptr, 0));
    theme.OnDrawTabsNotchedLine(&dc, &tabs, CRect(0, 0, 40, 20), 10, CRect(5, 0, 15, 20));
    tabs.DestroyWindow();
    const COLORREF line = theme.GetTabsNotchedLineColor(nullptr);
    // The tab's centre is x = 10, which mirrors to 40 - 10 = 30 in a surface 40 wide. The second
    // check makes sure the notch was moved and not drawn twice.
    EXPECT_EQ(SampleColor(dib, 30, 15 - 5), line);
    EXPECT_NE(SampleColor(dib, 10, 15 - 5), line);
}

TEST_F(VisualManagerTabs, NotchedLineUnderBottomTabsDipsTowardsThem)
{
    // A missing tab window is one in its default state: tabs at the bottom.
    theme.OnDrawTabsNotchedLine(&dc, nullptr, CRect(0, 2, 40, 22), 10, CRect(15, 0, 25, 20));
    // For tabs at the bottom the line is measured from the top edge, 2 + 10 / 2 = 7, and the notch
    // points down, so its tip is at 7 + 5 = 12.
    const COLORREF line = theme.GetTabsNotchedLineColor(nullptr);
    EXPECT_EQ(SampleColor(dib, 2, 7), line);
    EXPECT_EQ(SampleColor(dib, 20, 7 + 5), line);
    EXPECT_NE(SampleColor(dib, 20, 7), line);
}

TEST_F(VisualManagerTabs, IndicatorShapes)
{
    // Shape 5 answers 4 and paints nothing, whereas shapes 1 and 0 below answer their own number
    // and do paint. The answer is thus no sign by itself that pixels have changed.
    EXPECT_EQ(theme.OnDrawTabIndicator(&dc, nullptr, 5, CRect(0, 0, 8, 8), 0, FALSE, FALSE), 4);
    EXPECT_EQ(CountColor(dib, kThemePaperColor), 40 * 24);
    EXPECT_EQ(theme.OnDrawTabIndicator(&dc, nullptr, 1, CRect(0, 0, 8, 8), 0, TRUE, FALSE), 1);
    EXPECT_EQ(SampleColor(dib, 4, 4), g.highlightColor);
    // Drawn ten pixels further right so that the previous indicator cannot supply the sampled
    // pixel. With the flag after the tab number clear, the colour is the bar's shadow and not the
    // highlight.
    EXPECT_EQ(theme.OnDrawTabIndicator(&dc, nullptr, 0, CRect(10, 0, 18, 8), 0, FALSE, FALSE), 0);
    EXPECT_EQ(SampleColor(dib, 14, 4), g.barShadowColor);
}

TEST_F(VisualManagerTabs, OutlookPageButtonBorderShrinksByItsFrames)
{
    struct Case
    {
        BOOL highlighted, pressed;
        int shrink;
        COLORREF outerTopLeft;
    };
    // Only the button with neither flag set has a single frame. Any flag adds a second one, and
    // the rectangle handed back for the content becomes (2, 2, 38, 22) in place of (1, 1, 39, 23).
    const Case cases[] = {
        {TRUE, TRUE, 2, g.barDarkShadowColor},
        {FALSE, FALSE, 1, g.barHighlightColor},
        {TRUE, FALSE, 2, g.barFaceColor},
        {FALSE, TRUE, 2, g.barFaceColor},
    };
    for (const Case& c : cases)
    {
        // The border call changes its rectangle, so each case starts again from a full one.
        CRect rect(0, 0, 40, 24);
        theme.OnDrawOutlookPageButtonBorder(&dc, rect, c.highlighted, c.pressed);
        EXPECT_EQ(rect, CRect(c.shrink, c.shrink, 40 - c.shrink, 24 - c.shrink));
        EXPECT_EQ(SampleColor(dib, 0, 0), c.outerTopLeft);
    }
}

TEST_F(VisualManagerTabs, TabButtonBorderMovesInWhenPushed)
{
    CRect rect(0, 0, 20, 20);
    // The two frames first shrink the rectangle to (2, 2, 18, 18); being pushed then moves only
    // left and top in by 2 more, giving (4, 4, 18, 18). Right and bottom stay where they are.
    theme.OnDrawTabButtonBorder(&dc, rect, nullptr, 1);
    EXPECT_EQ(rect, CRect(4, 4, 18, 18));
    EXPECT_EQ(SampleColor(dib, 0, 0), g.barDarkShadowColor);
    rect = CRect(0, 0, 20, 20);
    theme.OnDrawTabButtonBorder(&dc, rect, nullptr, 0);
    EXPECT_EQ(rect, CRect(2, 2, 18, 18));
    EXPECT_EQ(SampleColor(dib, 0, 0), g.barHighlightColor);
}

TEST_F(VisualManagerTabs, PlainAnswers)
{
    // A null tab window is allowed in all the calls that take one here, and each gives a neutral
    // answer: FALSE, or kNoColor for the text colour.
    EXPECT_FALSE(theme.OnFillTabStripWithTabColor(&dc, CRect(0, 0, 4, 4), nullptr));
    EXPECT_FALSE(theme.HasTabOwnColor(nullptr, 0));
    EXPECT_EQ(theme.GetTabTextColor(nullptr, 0, TRUE), kNoColor);
    EXPECT_EQ(theme.GetMessageBarMargin(), 4);
    EXPECT_EQ(theme.GetOutlookBarSplitterHeight(), 8);
    EXPECT_EQ(theme.GetMDITabsBordersSize(), -1);
    COLORREF dark = 0, black = 0, highlight = 0, face = 0, darkShadow = 0, light = 0;
    CBrush* pFace = nullptr;
    CBrush* pBlack = nullptr;
    // All eight results come back through references. The brushes are the addresses of brushes in
    // the global data, so the caller must not delete them, and pBlack is the dark shadow brush
    // although the colour named black is the text colour.
    theme.GetTabFrameColors(nullptr, dark, black, highlight, face, darkShadow, light, pFace, pBlack);
    EXPECT_EQ(face, g.barFaceColor);
    EXPECT_EQ(black, g.barTextColor);
    EXPECT_EQ(pBlack, &g.darkShadowBrush);
}

TEST_F(VisualManagerTabs, ThreeDimensionalTabOutlineAndFill)
{
    struct Case
    {
        int location;
        BOOL active;
        COLORREF own;
        COLORREF inside, left, right;
    };
    const COLORREF own = RGB(40, 120, 200);
    // An active tab without its own colour gets the button face. An inactive one with a colour is
    // filled with it, its edges being lighter and darker versions of it, and an inactive one
    // without a colour is left unfilled.
    const Case cases[] = {
        {CZUVIBaseTabWnd::LOCATION_TOP, TRUE, kNoColor, g.buttonFaceColor, g.barHighlightColor, g.barDarkShadowColor},
        {CZUVIBaseTabWnd::LOCATION_BOTTOM, TRUE, kNoColor, g.buttonFaceColor, g.barHighlightColor,
         g.barDarkShadowColor},
        {CZUVIBaseTabWnd::LOCATION_TOP, FALSE, own, own, CZUVIDrawManager::ScaleColor(own, 120),
         CZUVIDrawManager::ScaleColor(own, 95)},
        {CZUVIBaseTabWnd::LOCATION_TOP, FALSE, kNoColor, kThemePaperColor, g.barHighlightColor, g.barDarkShadowColor},
    };
    for (const Case& c : cases)
    {
        // The last case expects bare paper inside the tab, which the fills of the earlier cases
        // would otherwise spoil.
        dib.Fill(kThemePaper);
        TabsTestWnd tabs(CZUVITabWnd::STYLE_3D, c.location);
        tabs.AddTab(nullptr, L"");
        tabs.SetTabBkColor(0, c.own);
        theme.OnDrawTab(&dc, CRect(4, 4, 30, 20), 0, c.active, &tabs);
        EXPECT_EQ(SampleColor(dib, 16, 12), c.inside) << c.location << c.active;
        EXPECT_EQ(SampleColor(dib, 4, 10), c.left) << c.location << c.active;
        // The right edge is drawn at x = 30, the rectangle's right value itself, so a tab covers
        // one column more than its CRect contains.
        EXPECT_EQ(SampleColor(dib, 30, 10), c.right) << c.location << c.active;
    }
}

TEST_F(VisualManagerTabs, ActiveTabJoinsThePageAndOffStripTabsAreSkipped)
{
    TabsTestWnd tabs;
    tabs.AddTab(nullptr, L"");
    // Row 20 is the rectangle's bottom, just past the tab. An active tab paints it in the face
    // colour, which leaves no line between tab and page.
    theme.OnDrawTab(&dc, CRect(4, 4, 30, 20), 0, TRUE, &tabs);
    EXPECT_EQ(SampleColor(dib, 16, 20), g.barFaceColor);  // below the tab, on the page side

    dib.Fill(kThemePaper);
    // The strip now ends at x = 12 while the tab runs to 30. Such a tab is not clipped but skipped
    // as a whole, so not even its part from 4 to 12 appears.
    tabs.SetStrip(CRect(0, 0, 12, 24));
    theme.OnDrawTab(&dc, CRect(4, 4, 30, 20), 0, TRUE, &tabs);
    EXPECT_EQ(CountColor(dib, kThemePaperColor), 40 * 24);
}

TEST_F(VisualManagerTabs, WithoutTheInnerLineTheOutlineIsMidTone)
{
    TabsTestWnd tabs;
    tabs.AddTab(nullptr, L"");
    // With the inner line off, both sides share one shadow colour instead of a light left and a
    // dark right. Column 29 must differ from it, which shows the right edge is a single pixel
    // wide.
    theme.m_b3DTabsInnerLine = 0;
    theme.OnDrawTab(&dc, CRect(4, 4, 30, 20), 0, TRUE, &tabs);
    EXPECT_EQ(SampleColor(dib, 30, 10), g.barShadowColor);
    EXPECT_EQ(SampleColor(dib, 4, 10), g.barShadowColor);
    EXPECT_NE(SampleColor(dib, 29, 10), g.barShadowColor);
}

TEST_F(VisualManagerTabs, FlatTabIsATrapezoidInItsColour)
{
    const COLORREF own = RGB(200, 60, 20);
    TabsTestWnd tabs(CZUVITabWnd::STYLE_FLAT, CZUVIBaseTabWnd::LOCATION_BOTTOM);
    tabs.AddTab(nullptr, L"");
    tabs.SetTabBkColor(0, own);
    // The page is above a bottom tab, so the tab is widest at the top and narrows downwards. That
    // is why x = 3 is already inside in row 2, while x = 1 is still outside in row 17.
    theme.OnDrawTab(&dc, CRect(0, 0, 40, 20), 0, FALSE, &tabs);
    EXPECT_EQ(SampleColor(dib, 20, 10), own);
    EXPECT_EQ(SampleColor(dib, 1, 17), kThemePaperColor);  // outside the slanted side near the far edge
    EXPECT_EQ(SampleColor(dib, 3, 2), own);                // inside it near the page
}

TEST_F(VisualManagerTabs, SpecialShapesDrawNoOutline)
{
    for (int style : {CZUVITabWnd::STYLE_INDICATOR_BAND, CZUVITabWnd::STYLE_UNDERLINE})
    {
        TabsTestWnd tabs(style);
        tabs.AddTab(nullptr, L"");
        // OnDrawTab must leave these two styles untouched even for an active tab. The label is
        // empty, so any changed pixel would have to be outline or fill.
        theme.OnDrawTab(&dc, CRect(4, 4, 30, 20), 0, TRUE, &tabs);
        EXPECT_EQ(CountColor(dib, kThemePaperColor), 40 * 24) << style;
    }
}

TEST_F(VisualManagerTabs, ContentTakesTheActiveTextColourAndForgetsTheTab)
{
    DibDC wide(80, 24);
    wide.Fill(kThemePaper);
    TabsTestWnd tabs;
    tabs.AddTab(nullptr, L"WWWW");
    const COLORREF red = RGB(255, 0, 0);
    tabs.SetActiveTabTextColor(red);
    // Passing kNoColor leaves the choice to the theme, which takes the active tab's text colour.
    // The member m_nCurrDrawedTab holds a tab only while it is being drawn and has to be back at
    // -1 afterwards.
    theme.OnDrawTabContent(&wide.Cdc(), CRect(0, 0, 80, 24), 0, TRUE, &tabs, kNoColor);
    EXPECT_GT(CountColor(wide, red), 0);
    EXPECT_EQ(theme.m_nCurrDrawedTab, -1);

    wide.Fill(kThemePaper);
    // An inactive tab with an explicit colour is drawn in that colour, and no pixel may show the
    // red meant for the active one.
    theme.OnDrawTabContent(&wide.Cdc(), CRect(0, 0, 80, 24), 0, FALSE, &tabs, RGB(0, 0, 255));
    EXPECT_EQ(CountColor(wide, red), 0);
    EXPECT_GT(CountColor(wide, RGB(0, 0, 255)), 0);
}

TEST_F(VisualManagerTabs, ContentDrawsTheImageAndTheCloseButtonBeforeTheLabel)
{
    const COLORREF green = RGB(0, 160, 0);
    // Declared before the tab window, so it is destroyed after it and the handle stays valid for
    // as long as the window has it.
    TabsImageList images(green);
    TabsTestWnd tabs;
    tabs.SetImageList(images.Handle());
    tabs.AddTab(nullptr, L"", 0);
    theme.OnDrawTabContent(&dc, CRect(0, 0, 40, 24), 0, FALSE, &tabs, kNoColor);
    EXPECT_EQ(SampleColor(dib, 4, 4), green);  // left + 4, centred: 16 high in 24
    // The image covers 4 to 4 + 16 - 1 = 19 both ways, the vertical start being (24 - 16) / 2 = 4,
    // so this is its last pixel.
    EXPECT_EQ(SampleColor(dib, 19, 19), green);
    EXPECT_EQ(SampleColor(dib, 3, 12), kThemePaperColor);

    dib.Fill(kThemePaper);
    TabsTestWnd closable;
    closable.SetTabCloseButtonMode(1);
    closable.AddTab(nullptr, L"");
    // No layout has run, so the button has no place until it is set here. The test then asks only
    // that something was drawn and that nothing reached row 22, below the button's bottom at 20.
    closable.SetCloseRect(0, CRect(24, 4, 40, 20));
    theme.OnDrawTabContent(&dc, CRect(0, 0, 40, 24), 0, TRUE, &closable, kNoColor);
    EXPECT_GT(40 * 24 - CountColor(dib, kThemePaperColor), 0);
    EXPECT_EQ(SampleColor(dib, 30, 22), kThemePaperColor);
}

TEST_F(VisualManagerTabs, IndicatorBandTakesTheTabColourOnItsStripSide)
{
    const COLORREF own = RGB(10, 200, 90);
    for (int location : {CZUVIBaseTabWnd::LOCATION_TOP, CZUVIBaseTabWnd::LOCATION_BOTTOM})
    {
        dib.Fill(kThemePaper);
        TabsTestWnd tabs(CZUVITabWnd::STYLE_INDICATOR_BAND, location);
        tabs.AddTab(nullptr, L"");
        tabs.SetTabBkColor(0, own);
        theme.OnDrawTabContent(&dc, CRect(0, 0, 40, 24), 0, FALSE, &tabs, kNoColor);
        // Row 22 is row 1 seen from the other edge of a surface 24 high, so the same check serves
        // both locations.
        const int bandY = location == CZUVIBaseTabWnd::LOCATION_TOP ? 1 : 22;  // 4 high: max(3, 24 / 6)
        EXPECT_EQ(SampleColor(dib, 20, bandY), own) << location;
        EXPECT_EQ(SampleColor(dib, 1, bandY), kThemePaperColor) << location;
        // The band keeps 2 pixels free at each end, 40 - 2 * 2 = 36, and the exact count also
        // shows that the rest of the tab did not take the colour.
        EXPECT_EQ(CountColor(dib, own), 36 * 4) << location;
    }
}

TEST_F(VisualManagerTabs, FillTabByStyle)
{
    // An unmistakable colour, so that the sample tells whether the caller's brush was used or the
    // theme chose for itself.
    CBrush given;
    given.CreateSolidBrush(RGB(1, 2, 3));
    struct Case
    {
        int style;
        BOOL active;
        COLORREF own, expected;
    };
    // The first two styles stay unfilled and the active hot-overlapped tab takes the window
    // colour. The others use the caller's brush; the rounded case shows that it wins even over the
    // tab's own colour.
    const Case cases[] = {
        {CZUVITabWnd::STYLE_INDICATOR_BAND, TRUE, kNoColor, kThemePaperColor},
        {CZUVITabWnd::STYLE_UNDERLINE, FALSE, kNoColor, kThemePaperColor},
        {CZUVITabWnd::STYLE_OVERLAPPED_HOT, TRUE, kNoColor, g.windowColor},
        {CZUVITabWnd::STYLE_ROUNDED, TRUE, RGB(9, 9, 9), RGB(1, 2, 3)},
        {CZUVITabWnd::STYLE_OVERLAPPED, FALSE, kNoColor, RGB(1, 2, 3)},
        {CZUVITabWnd::STYLE_3D, TRUE, kNoColor, RGB(1, 2, 3)},
    };
    for (const Case& c : cases)
    {
        dib.Fill(kThemePaper);
        TabsTestWnd tabs(c.style);
        tabs.AddTab(nullptr, L"");
        tabs.SetTabBkColor(0, c.own);
        theme.OnFillTab(&dc, CRect(0, 0, 10, 10), &given, 0, c.active, &tabs);
        EXPECT_EQ(SampleColor(dib, 5, 5), c.expected) << c.style;
    }
}

TEST_F(VisualManagerTabs, IndicatorUsesDialogColoursAndTheTabsOwnFill)
{
    TabsTestWnd tabs;
    tabs.AddTab(nullptr, L"");
    tabs.SetDialogControl(TRUE);
    // In a dialog the shadow comes from the button colours instead of the bar colours.
    EXPECT_EQ(theme.OnDrawTabIndicator(&dc, &tabs, 1, CRect(0, 0, 6, 6), 0, FALSE, FALSE), 1);
    EXPECT_EQ(SampleColor(dib, 3, 3), g.buttonShadowColor);

    const COLORREF own = RGB(200, 100, 0);
    tabs.SetTabBkColor(0, own);
    // The cell (10, 0, 22, 12) shrinks to (12, 2, 20, 10), so the outline starts at (12, 2) and
    // the tab's own colour fills the middle.
    theme.OnDrawTabIndicator(&dc, &tabs, 1, CRect(10, 0, 22, 12), 0, FALSE, FALSE);
    EXPECT_EQ(SampleColor(dib, 10, 0), kThemePaperColor);  // a normal tab's cell shrinks by 2
    EXPECT_EQ(SampleColor(dib, 12, 2), g.buttonShadowColor);
    EXPECT_EQ(SampleColor(dib, 16, 6), own);
    // A highlighted cell keeps its full size, so its corner at (24, 0) is already painted, in the
    // system's highlight colour.
    theme.OnDrawTabIndicator(&dc, &tabs, 1, CRect(24, 0, 36, 12), 0, TRUE, FALSE);
    EXPECT_EQ(SampleColor(dib, 24, 0), ::GetSysColor(COLOR_HIGHLIGHT));
    EXPECT_EQ(SampleColor(dib, 30, 6), own);
}

TEST_F(VisualManagerTabs, FrameColoursInADialogAndFromTheActiveTab)
{
    COLORREF dark = 0, black = 0, highlight = 0, face = 0, darkShadow = 0, light = 0;
    CBrush* pFace = nullptr;
    CBrush* pBlack = nullptr;
    TabsTestWnd dialogTabs;
    dialogTabs.SetDialogControl(TRUE);
    theme.GetTabFrameColors(&dialogTabs, dark, black, highlight, face, darkShadow, light, pFace, pBlack);
    EXPECT_EQ(face, g.buttonFaceColor);
    EXPECT_EQ(dark, g.buttonShadowColor);
    EXPECT_EQ(black, g.buttonTextColor);
    EXPECT_EQ(highlight, g.buttonHighlightColor);
    EXPECT_EQ(pFace, &g.buttonFaceBrush);
    EXPECT_EQ(pBlack, &g.darkShadowBrush);

    TabsTestWnd wedges(CZUVITabWnd::STYLE_OVERLAPPED);
    wedges.AddTab(nullptr, L"");
    wedges.SetTabBkColor(0, RGB(7, 8, 9));
    theme.GetTabFrameColors(&wedges, dark, black, highlight, face, darkShadow, light, pFace, pBlack);
    // For overlapping tabs the face colour follows the active tab, but pFace remains the general
    // bar brush. Code that wants the tab's colour has to paint with the colour and not with the
    // brush.
    EXPECT_EQ(face, RGB(7, 8, 9));
    EXPECT_EQ(highlight, g.barShadowColor);
    EXPECT_EQ(pFace, &g.barFaceBrush);
}

TEST_F(VisualManagerTabs, BorderLineOnTheTabSideStopsBeforeReservedRoom)
{
    CPen pen(PS_SOLID, 1, RGB(0, 0, 255));
    TabsTestWnd tabs;
    // The pen's line along the tabs stops at 40 - 10 = 30, and from there the plain frame colour
    // shows again.
    tabs.SetReservedWidth(10);
    theme.OnDrawTabWndBorder(&dc, &tabs, CRect(0, 2, 40, 20), RGB(255, 0, 0), &pen);
    EXPECT_EQ(SampleColor(dib, 5, 2), RGB(0, 0, 255));
    EXPECT_EQ(SampleColor(dib, 28, 2), RGB(0, 0, 255));
    EXPECT_EQ(SampleColor(dib, 30, 2), RGB(255, 0, 0));

    dib.Fill(kThemePaper);
    // Without a tab window the tabs count as being at the bottom, so the pen's line moves to the
    // last row, 20 - 1 = 19.
    theme.OnDrawTabWndBorder(&dc, nullptr, CRect(0, 2, 40, 20), RGB(255, 0, 0), &pen);
    EXPECT_EQ(SampleColor(dib, 5, 19), RGB(0, 0, 255));

    dib.Fill(kThemePaper);
    // This style gets no line from the pen at all.
    TabsTestWnd overlapping(CZUVITabWnd::STYLE_OVERLAPPED_HOT);
    theme.OnDrawTabWndBorder(&dc, &overlapping, CRect(0, 2, 40, 20), RGB(255, 0, 0), &pen);
    EXPECT_EQ(CountColor(dib, RGB(0, 0, 255)), 0);
}

TEST_F(VisualManagerTabs, StripAndAreaFills)
{
    TabsTestWnd tabs(CZUVITabWnd::STYLE_INDICATOR_BAND);
    tabs.AddTab(nullptr, L"");
    // The band style alone is not enough: the strip is filled only once the tab has a colour. For
    // the overlapped style below, even a tab with a colour answers FALSE.
    EXPECT_FALSE(theme.OnFillTabStripWithTabColor(&dc, CRect(0, 0, 4, 4), &tabs));
    EXPECT_FALSE(theme.HasTabOwnColor(&tabs, 0));
    tabs.SetTabBkColor(0, RGB(3, 4, 5));
    EXPECT_TRUE(theme.OnFillTabStripWithTabColor(&dc, CRect(0, 0, 4, 4), &tabs));
    EXPECT_EQ(SampleColor(dib, 1, 1), RGB(3, 4, 5));
    EXPECT_TRUE(theme.HasTabOwnColor(&tabs, 0));
    TabsTestWnd plain(CZUVITabWnd::STYLE_OVERLAPPED);
    plain.AddTab(nullptr, L"");
    plain.SetTabBkColor(0, RGB(3, 4, 5));
    EXPECT_FALSE(theme.HasTabOwnColor(&plain, 0));

    // An MDI tab group that is not the active one is filled in the shadow colour.
    CWnd client;
    // A non-null MDI client is what makes the window count as a tab group; the CWnd behind it
    // needs no handle. The same call then gives the shadow or the highlight colour depending on
    // the group's active flag.
    TabsTestWnd group;
    group.SetMDIClient(&client);
    CWnd page;
    group.AddTab(&page, L"");
    theme.OnFillTabArea(&dc, &group, CRect(0, 0, 10, 10));
    EXPECT_EQ(SampleColor(dib, 5, 5), g.barShadowColor);
    group.SetActiveTabGroup(TRUE);
    theme.OnFillTabArea(&dc, &group, CRect(0, 0, 10, 10));
    EXPECT_EQ(SampleColor(dib, 5, 5), g.highlightColor);
}

TEST_F(VisualManagerTabs, PressedTabButtonIsSunken)
{
    CZUVIButton button;
    button.SetPushed(TRUE);
    button.SetHighlighted(TRUE);
    CRect rect(0, 0, 20, 20);
    // The state argument is 0 here, so the pushed look comes from the button itself and ends in
    // the same rectangle as a state of 1 without a button.
    theme.OnDrawTabButtonBorder(&dc, rect, &button, 0);
    EXPECT_EQ(rect, CRect(4, 4, 18, 18));
    EXPECT_EQ(SampleColor(dib, 0, 0), g.barDarkShadowColor);
}
