// The Visual Studio 2010 theme drawing on a real device context: pane captions, highlighted menu
// items, push buttons, document tabs, auto-hide buttons and grid selections, each sampled against the
// palette; and the 2008 look in their place at 8 bits per pixel.

#include "tests/uilib/themes/VS2010TestSupport.h"
#include "tests/uilib/bars/BarsTestSupport.h"
#include "uilib/bars/menus/ZUVIMenuBar.h"
#include "uilib/bars/status/ZUVIStatusBar.h"
#include "uilib/controls/buttons/ZUVIButton.h"
#include "uilib/docking/autohide/ZUVIAutoHideButton.h"
#include "uilib/drawing/theme/ZUVIMenuGlyphSet.h"
#include "uilib/frames/frame/ZUVIOleIPFrameWndCore.h"
#include "uilib/frames/tabs/ZUVITabWnd.h"
#include "uilib/grid/control/ZUVIGridCtrl.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace vs2010draw
{
using namespace vs2010test;
using VS2010Paper = VS2010PaperTest<120, 80>;
using VS2010LowColorPaper = VS2010PaperTest<120, 80, 8>;

TEST_F(VS2010Paper, AnActivePaneCaptionIsWarmAndAnInactiveOneBlueWithWhiteText)
{
    const CRect caption(0, 0, 100, 20);
    // The fill also returns the text colour to use on it, so a caption's background and text are
    // chosen in one call.
    EXPECT_EQ(theme.OnFillPaneCaption(&dc, nullptr, TRUE, caption), g.barTextColor);
    // The first row of a gradient need not match its end colour exactly, hence the tolerance; the
    // flat lower half is compared exactly.
    EXPECT_TRUE(ColorNear(At(50, 0), theme.m_clrCaptionActive2, 6)) << "the top of the upper half";
    EXPECT_EQ(At(50, 15), theme.m_clrCaptionActive3) << "the lower half is flat";
    // The bottom edge is inclusive here, unlike the usual rectangle rule: a caption of 0 to 20
    // paints rows 0 to 20, and row 21 stays paper.
    EXPECT_EQ(At(50, 20), theme.m_clrCaptionActive3) << "one row below the caption";
    EXPECT_EQ(At(50, 21), kThemePaperColor);

    // The inactive caption is drawn over the active one without clearing, so it has to cover the
    // same rows, including row 20.
    EXPECT_EQ(theme.OnFillPaneCaption(&dc, nullptr, FALSE, caption), kWhite);
    EXPECT_TRUE(ColorNear(At(50, 20), theme.m_clrCaptionInactive1, 6)) << "the bottom";
    EXPECT_TRUE(ColorNear(At(50, 0), theme.m_clrCaptionInactive2, 6)) << "the top";
}

TEST_F(VS2010LowColorPaper, At8BitsThePaneCaptionIsThe2008One)
{
    const CRect caption(0, 0, 100, 20);
    theme.OnFillPaneCaption(&dc, nullptr, FALSE, caption);
    // Only the absence of the 2010 inactive colour is checked, since the inherited look is not
    // this test's to define.
    EXPECT_NE(At(50, 10), RGB(62, 83, 120));
    EXPECT_EQ(At(50, 21), kThemePaperColor);
}

TEST_F(VS2010Paper, AHighlightedMenuItemIsARoundedWarmGradientNarrowedByTwoPixels)
{
    // The item spans x 10 to 110, so its outline starts at x 12. The two columns before it must
    // stay paper.
    const CRect item(10, 10, 110, 32);
    COLORREF clrText = 0;
    theme.OnHighlightMenuItem(&dc, nullptr, item, clrText);
    EXPECT_EQ(clrText, theme.GetHighlightedMenuItemTextColor(nullptr));
    EXPECT_EQ(At(11, 20), kThemePaperColor) << "two pixels left free at the side";
    EXPECT_EQ(At(12, 20), theme.m_clrHighlightBorder) << "the outline";
    // Pixel (12, 10) is where the left and top outlines would meet in a square frame; paper there
    // shows that the corner is cut.
    EXPECT_EQ(At(12, 10), kThemePaperColor) << "a rounded corner";
    EXPECT_EQ(At(60, 10), theme.m_clrHighlightBorder);
    EXPECT_EQ(At(60, 28), theme.m_clrCaptionActive3) << "the flat lower half";
}

// One row per button state: the two flags go into the button, and the two colours are expected in
// its middle and on its top edge.
struct PushButtonCase
{
    const char* name;
    BOOL bPushed;
    BOOL bHot;
    COLORREF fill;
    COLORREF frame;
};

TEST_F(VS2010Paper, PushButtonsAreRoundedAndTintedByTheirState)
{
    const PushButtonCase cases[] = {
        {"normal", FALSE, FALSE, RGB(240, 240, 240), RGB(160, 160, 160)},
        {"hot", FALSE, TRUE, RGB(255, 239, 187), RGB(229, 195, 101)},
        {"pressed", TRUE, TRUE, RGB(255, 232, 166), RGB(229, 195, 101)},
    };
    for (const PushButtonCase& c : cases)
    {
        // Each state starts on fresh paper, so no pixel can pass thanks to the round before.
        dib.Fill(kThemePaper);
        // The button never gets a window; its pushed and highlighted flags are all that differs
        // between the rounds. The pressed row sets both, so pressed has to win over hot.
        CZUVIButton button;
        button.SetPushed(c.bPushed);
        button.SetHighlighted(c.bHot);
        COLORREF clrText = 0;
        EXPECT_TRUE(theme.OnDrawPushButton(&dc, CRect(10, 10, 90, 40), &button, clrText)) << c.name;
        EXPECT_EQ(clrText, g.barTextColor) << c.name;
        EXPECT_EQ(At(50, 25), c.fill) << c.name;
        EXPECT_EQ(At(50, 10), c.frame) << c.name;
        EXPECT_EQ(At(10, 10), kThemePaperColor) << c.name << ": a rounded corner";
    }
}

TEST_F(VS2010Paper, StatusBarsAreDarkBlueAndTheMenuBarABlueGreyGradient)
{
    CZUVIStatusBar statusBar;
    // The same call serves both bars and picks its fill from the bar passed in. The two rectangles
    // do not overlap, so each result can be sampled on one surface.
    theme.OnFillBarBackground(&dc, &statusBar, CRect(0, 0, 60, 20), CRect(), FALSE);
    EXPECT_EQ(At(30, 10), RGB(41, 57, 85));
    EXPECT_EQ(At(60, 10), kThemePaperColor);

    CZUVIMenuBar menuBar;
    theme.OnFillBarBackground(&dc, &menuBar, CRect(0, 30, 120, 62), CRect(), FALSE);
    // Row 61 is the last one inside, because the bottom edge at 62 is exclusive. The gradient's
    // start colour belongs at the bottom and its end colour at the top.
    EXPECT_TRUE(ColorNear(At(60, 61), theme.m_clrMenuBarGradientStart, 6)) << "the bottom";
    EXPECT_TRUE(ColorNear(At(60, 30), theme.m_clrMenuBarGradientEnd, 6)) << "the top";
}

// Three document tabs along the top of a strip, the middle one active.
class CDocumentTabs : public CZUVITabWnd
{
public:
    CDocumentTabs()
    {
        SetLocation(LOCATION_TOP);
        SetMDITabGroup(TRUE);
        // The tabs area is assigned by hand because the tab window is never created and so has no
        // real size to lay out.
        m_rectTabsArea = CRect(0, 8, 120, 34);
        for (LPCTSTR label : {L"A", L"B", L"C"})
            AddTab(nullptr, label);
        SetActiveTab(1);
    }
    // Sets the highlighted tab directly, which stands for the mouse being over it without any
    // mouse input.
    void SetHot(int nTab) { m_iHighlighted = nTab; }
    // Tabs are 36 wide at a step of 38, leaving 2 pixels between them: 2 to 38, 40 to 76 and 78 to
    // 114. Drawing one therefore does not disturb another's samples.
    static CRect TabRect(int nTab) { return CRect(2 + nTab * 38, 10, 38 + nTab * 38, 30); }
};

class VS2010TabsTest : public VS2010Paper
{
protected:
    CDocumentTabs tabs;
};

TEST_F(VS2010TabsTest, AnIdleTabPaintsNothingOfItsOwnAndAHotOneIsDarkBlueGrey)
{
    const CRect idle = CDocumentTabs::TabRect(0);
    theme.OnDrawTab(&dc, idle, 0, FALSE, &tabs);
    // the label sits at the left; beyond it the background shows through
    const CRect beyondLabel(idle.right - 12, idle.top, idle.right, idle.bottom);
    // The strip is the last 12 columns of the tab, 26 to 38, by 20 rows. All 240 pixels must still
    // be paper, which rules out even a thin border there.
    EXPECT_EQ(CountColor(dib, kThemePaperColor, beyondLabel), beyondLabel.Width() * beyondLabel.Height());
    EXPECT_GT(CountColor(dib, kWhite, idle), 0) << "the label is white";

    // The highlight is read while the tab is drawn, so it is set first. Tab 2 is used because tab
    // 1 is the active one.
    tabs.SetHot(2);
    const CRect hot = CDocumentTabs::TabRect(2);
    theme.OnDrawTab(&dc, hot, 2, FALSE, &tabs);
    EXPECT_TRUE(ColorNear(At(hot.left + 3, hot.bottom - 2), theme.m_clrHotTab, 8)) << "along the page";
    EXPECT_TRUE(ColorNear(At(hot.left + 3, hot.top + 2), theme.m_clrHotTabDark, 8)) << "at the far edge";
}

TEST_F(VS2010TabsTest, TheActiveDocumentTabRunsIntoThePageBelowIt)
{
    const CRect active = CDocumentTabs::TabRect(1);
    theme.OnDrawTab(&dc, active, 1, TRUE, &tabs);
    const COLORREF color = theme.m_clrMenuBkgnd;  // the tab strip is not the active group
    // The rectangle ends before row 30, yet rows 30 to 32 take the tab's colour and join it to the
    // page; row 33 is paper again.
    EXPECT_EQ(At(active.left + 5, active.bottom), color) << "the joint below the tab";
    EXPECT_EQ(At(active.left + 5, active.bottom + 2), color);
    EXPECT_EQ(At(active.left + 5, active.bottom + 3), kThemePaperColor);
    EXPECT_EQ(At(active.left + 5, active.bottom - 3), color) << "the lower half of the tab is flat";
}

// A lit close button on a document tab is filled flat with its brush, even where the Windows colour
// schemes turn the highlight brushes into gradients elsewhere.
TEST_F(VS2010TabsTest, ALitTabButtonIsFilledFlatWithItsBrush)
{
    // Switches on the mode in which highlights become gradients, with red and blue ends that would
    // stand out at the top or bottom if the gradient were used here.
    theme.m_bWindowsThemeColors = TRUE;
    theme.m_clrHighlightGradientDark = RGB(255, 0, 0);
    theme.m_clrHighlightGradientLight = RGB(0, 0, 255);
    // The pairing follows the drawing and not the member names: a pressed button takes the
    // highlight brush and a merely hot one the pressed menu item brush.
    const struct
    {
        BOOL bPressed;
        const CBrush& brush;
    } cases[] = {{TRUE, theme.m_brHighlight}, {FALSE, theme.m_brMenuItemPressed}};
    const CRect rect(20, 20, 40, 40);
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.bPressed ? "pressed" : "hot");
        dib.Fill(kThemePaper);
        // The glyph call has no tab parameter, so the theme learns from these two members which
        // tab it is drawing. They are put back to null and -1 afterwards, so no later drawing is
        // taken for part of a tab.
        theme.m_pDrawnTabWnd = &tabs;
        theme.m_nCurrDrawedTab = 1;
        theme.OnDrawTabButtonGlyph(&dc, rect, CZUVIMenuGlyphSet::Close, TRUE, c.bPressed);
        theme.m_pDrawnTabWnd = nullptr;
        theme.m_nCurrDrawedTab = -1;
        const COLORREF fill = xptest::BrushColor(c.brush);
        EXPECT_EQ(At(rect.left + 2, rect.top + 1), fill) << "inside the frame, at the top";
        EXPECT_EQ(At(rect.left + 2, rect.bottom - 2), fill) << "and at the bottom";
        EXPECT_EQ(At(rect.left, rect.top + 5), kThemePaperColor) << "one pixel in at the sides";
    }
}

// A button on the bottom edge of the frame whose pane is not shown.
class CBottomAutoHideButton : public CZUVIAutoHideButton
{
public:
    // The side is set directly because the button is not attached to any pane or docking bar.
    CBottomAutoHideButton() { m_dwSide = CZUVIBaseControlBar::AlignBottom; }
};

TEST_F(VS2010Paper, AnAutoHideButtonWhosePaneIsHiddenIsAFlatBlueFillInItsOutline)
{
    CBottomAutoHideButton button;
    theme.OnDrawAutoHideButtonBorder(&dc, CRect(10, 10, 80, 34), CRect(1, 1, 1, 1), &button);
    EXPECT_EQ(At(40, 20), RGB(75, 94, 129));
    // The rectangle ends before column 80, so its last column is 79. That one stays paper and the
    // outline runs along 78.
    EXPECT_EQ(At(78, 20), RGB(54, 78, 111)) << "the outline, one pixel in from the right";
    EXPECT_EQ(At(79, 20), kThemePaperColor);
}

TEST_F(VS2010Paper, AGridSelectionIsBlueWithFocusAndLighterWithout)
{
    // A grid without a window cannot have the focus, so the lighter selection, RGB(202, 213, 242),
    // is expected and not RGB(173, 195, 232).
    CZUVIGridCtrl grid;
    const CRect cell(10, 10, 60, 30);
    EXPECT_EQ(theme.OnFillGridItem(&grid, &dc, cell, TRUE), kBlack);
    EXPECT_EQ(At(30, 20), RGB(202, 213, 242));
    // The border is drawn over the fill and is two pixels thick: columns 10 and 11 change and
    // column 12 keeps the selection colour.
    theme.OnDrawGridSelectionBorder(&grid, &dc, cell);
    EXPECT_EQ(At(10, 20), theme.m_clrSeparator);
    EXPECT_EQ(At(11, 20), theme.m_clrSeparator);
    EXPECT_EQ(At(12, 20), RGB(202, 213, 242));
}
// The band colour of a row: the one colour in it that is not a dot.
COLORREF BandOfRow(const TestDib& dib, int y)
{
    // Dots are skipped because they may fall on different pixels in two separately drawn surfaces;
    // only the band colour says which part of the frame a row belongs to.
    for (int x = 0; x < 8; ++x)
        if (const COLORREF pixel = SampleColor(dib, x, y); pixel != kFrameDots)
            return pixel;
    return kFrameDots;
}

// Two windows at different heights of the active frame each show the bands of their own place in it.
TEST_F(VS2010Paper, TheFrameBackgroundRunsOnUnbrokenFromOneWindowToTheNext)
{
    barstest::CBarsTestFrame frame;
    ASSERT_TRUE(frame.CreateFrame(CRect(40, 40, 360, 400)));
    // The active frame is shared state, so the previous one is kept and put back before this frame
    // is destroyed; otherwise a dead handle would stay registered.
    const HWND hPrevious = CZUVIOleIPFrameWndCore::GetActiveLibraryFrame();
    CZUVIOleIPFrameWndCore::SetActiveLibraryFrame(frame.GetSafeHwnd());
    CRect client;
    frame.GetClientRect(client);
    DibDC whole(client.Width(), client.Height());
    // The frame's whole client area is the reference. Row y of a child placed at top must match
    // row top + y of it, so row 39 of the window at 160 matches row 199.
    theme.OnFillFrameBackground(&whole.Cdc(), client, &frame);
    for (const int top : {10, 160})
    {
        CWnd strip;
        ASSERT_TRUE(strip.Create(L"STATIC", L"", WS_CHILD | WS_VISIBLE, CRect(20, top, 220, top + 40), &frame, 1));
        DibDC part(200, 40);
        theme.OnFillFrameBackground(&part.Cdc(), CRect(0, 0, 200, 40), &strip);
        for (const int y : {0, 20, 39})
            EXPECT_EQ(BandOfRow(part, y), BandOfRow(whole, top + y)) << "window at " << top << ", row " << y;
        strip.DestroyWindow();
    }
    CZUVIOleIPFrameWndCore::SetActiveLibraryFrame(hPrevious);
    frame.DestroyWindow();
}

TEST_F(VS2010Paper, ACollapsedExpandingBoxInARightToLeftLayoutIsTheMirrorImage)
{
    const CRect box(10, 10, 24, 24);
    theme.OnDrawExpandingBox(&dc, box, FALSE, g.barTextColor);
    DibDC mirrored(120, 80);
    mirrored.Fill(kThemePaper);
    {
        CZUVIScopedValue<int> rtl(ZUVIGlobalData.isRtlLayout, 1);
        theme.OnDrawExpandingBox(&mirrored.Cdc(), box, FALSE, g.barTextColor);
    }
    // the triangle keeps its place in the box and turns round
    int left = box.right, right = box.left, drawn = 0;
    // Finds the leftmost and rightmost columns of the triangle in the left-to-right image, as the
    // axis of the mirror lies in the middle of the drawing and not of the box.
    for (int y = box.top; y < box.bottom; ++y)
        for (int x = box.left; x < box.right; ++x)
            if (At(x, y) == g.barDarkShadowColor)
            {
                left = std::min(left, x);
                right = std::max(right, x);
                ++drawn;
            }
    // Column x is compared with left + right - x: if the triangle spanned 14 to 18, column 14
    // would be matched with 18 and column 16 with itself.
    for (int y = box.top; y < box.bottom; ++y)
        for (int x = left; x <= right; ++x)
            EXPECT_EQ(At(x, y), SampleColor(mirrored, left + right - x, y)) << x << ", " << y;
    // With nothing drawn, left would stay 24 and right 10, and the comparison above would not run
    // at all; this count makes that case fail.
    EXPECT_GT(drawn, 10) << "a triangle outline in the dark shadow colour";
}
}  // namespace vs2010draw
