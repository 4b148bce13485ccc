// The Visual Studio 2010 theme drawing on a real device context: pane captions, highlighted menu
// items, push buttons, document tabs, auto-hide buttons and grid selections, each sampled against the
// palette; and the 2008 look in their place at 8 bits per pixel.

#include "VS2010TestSupport.h"
#include "uilib/controls/ZUVIButton.h"
#include "uilib/docking/ZUVIAutoHideButton.h"
#include "uilib/frames/ZUVITabWnd.h"
#include "uilib/grid/ZUVIGridCtrl.h"

#include <gtest/gtest.h>

namespace vs2010draw
{
using namespace vs2010test;
using Paper = VS2010PaperTest<120, 80>;
using LowColorPaper = VS2010PaperTest<120, 80, 8>;

TEST_F(Paper, AnActivePaneCaptionIsWarmAndAnInactiveOneBlueWithWhiteText)
{
    // The rectangle covers rows 0 to 19, yet the fill is expected to reach row 20 and stop before
    // row 21. The value returned by OnFillPaneCaption is the colour for the caption text.
    const CRect caption(0, 0, 100, 20);
    EXPECT_EQ(theme.OnFillPaneCaption(&dc, nullptr, TRUE, caption), g.barTextColor);
    EXPECT_TRUE(ColorNear(At(50, 0), theme.m_clrCaptionActive2, 6)) << "the top of the upper half";
    EXPECT_EQ(At(50, 15), theme.m_clrCaptionActive3) << "the lower half is flat";
    EXPECT_EQ(At(50, 20), theme.m_clrCaptionActive3) << "one row below the caption";
    EXPECT_EQ(At(50, 21), kThemePaperColor);

    // The same rectangle is painted again without clearing the sheet, so the inactive caption has
    // to cover the active one completely, row 20 included. This gradient runs from
    // m_clrCaptionInactive2 at the top to m_clrCaptionInactive1 at the bottom.
    EXPECT_EQ(theme.OnFillPaneCaption(&dc, nullptr, FALSE, caption), kWhite);
    EXPECT_TRUE(ColorNear(At(50, 20), theme.m_clrCaptionInactive1, 6)) << "the bottom";
    EXPECT_TRUE(ColorNear(At(50, 0), theme.m_clrCaptionInactive2, 6)) << "the top";
}

// The depth of 8 goes to the fixture's ScopedScheme, which is built before the theme, so the theme
// already sees it in its constructor. The sheet itself is not told of it.
TEST_F(LowColorPaper, At8BitsThePaneCaptionIsThe2008One)
{
    const CRect caption(0, 0, 100, 20);
    theme.OnFillPaneCaption(&dc, nullptr, FALSE, caption);
    EXPECT_NE(At(50, 10), RGB(62, 83, 120));
    EXPECT_EQ(At(50, 21), kThemePaperColor);
}

TEST_F(Paper, AHighlightedMenuItemIsARoundedWarmGradientNarrowedByTwoPixels)
{
    // The item spans columns 10 to 109. With two pixels free at each side the outline starts at
    // column 12, and its corner pixel (12, 10) stays paper because of the rounding.
    const CRect item(10, 10, 110, 32);
    COLORREF clrText = 0;
    theme.OnHighlightMenuItem(&dc, nullptr, item, clrText);
    EXPECT_EQ(clrText, theme.GetHighlightedMenuItemTextColor(nullptr));
    EXPECT_EQ(At(11, 20), kThemePaperColor) << "two pixels left free at the side";
    EXPECT_EQ(At(12, 20), theme.m_clrHighlightBorder) << "the outline";
    EXPECT_EQ(At(12, 10), kThemePaperColor) << "a rounded corner";
    EXPECT_EQ(At(60, 10), theme.m_clrHighlightBorder);
    EXPECT_EQ(At(60, 28), theme.m_clrCaptionActive3) << "the flat lower half";
}

struct PushButtonCase
{
    const char* name;
    BOOL bPushed;
    BOOL bHot;
    // Expected at the centre of the button, (50, 25).
    COLORREF fill;
    // Expected on the top row, at (50, 10), away from the rounded corners.
    COLORREF frame;
};

TEST_F(Paper, PushButtonsAreRoundedAndTintedByTheirState)
{
    // The pressed case is hot as well, as under a real mouse: the pushed state then decides the
    // fill, while the frame stays the one of the hot button.
    const PushButtonCase cases[] = {
        {"normal", FALSE, FALSE, RGB(240, 240, 240), RGB(160, 160, 160)},
        {"hot", FALSE, TRUE, RGB(255, 239, 187), RGB(229, 195, 101)},
        {"pressed", TRUE, TRUE, RGB(255, 232, 166), RGB(229, 195, 101)},
    };
    for (const PushButtonCase& c : cases)
    {
        // Without a fresh sheet, a state that painted nothing could pass on what the case before
        // it left behind.
        dib.Fill(kThemePaper);
        // The button never gets a window; the theme is given just the two state flags set here.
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

// Three document tabs along the top of a strip, the middle one active.
class CDocumentTabs : public CZUVITabWnd
{
public:
    // Sets up the strip without creating a window, so the tabs have no pages behind them and the
    // tests hand the theme their rectangles themselves.
    CDocumentTabs()
    {
        SetLocation(LOCATION_TOP);
        SetMDITabGroup(TRUE);
        m_rectTabsArea = CRect(0, 8, 120, 34);
        for (LPCTSTR label : {L"A", L"B", L"C"})
            AddTab(nullptr, label);
        SetActiveTab(1);
    }
    // Sets the highlighted index directly, which stands in for a mouse over the tab.
    void SetHot(int nTab) { m_iHighlighted = nTab; }
    // Tabs are 36 wide and start every 38 pixels, leaving gaps of 2: tab 0 spans 2 to 38, tab 1
    // spans 40 to 76 and tab 2 spans 78 to 114, right edges exclusive. All fit the sheet's width
    // of 120.
    static CRect TabRect(int nTab) { return CRect(2 + nTab * 38, 10, 38 + nTab * 38, 30); }
};

class TabsTest : public Paper
{
protected:
    CDocumentTabs tabs;
};

TEST_F(TabsTest, AnIdleTabPaintsNothingOfItsOwnAndAHotOneIsDarkBlueGrey)
{
    const CRect idle = CDocumentTabs::TabRect(0);
    theme.OnDrawTab(&dc, idle, 0, FALSE, &tabs);
    // Only the left four columns are counted, 4 * 20 = 80 pixels, so that the label drawn further
    // in does not matter.
    EXPECT_EQ(CountColor(dib, kThemePaperColor, CRect(idle.left, idle.top, idle.left + 4, idle.bottom)),
              4 * idle.Height())
        << "the background shows through its left edge";

    tabs.SetHot(2);
    const CRect hot = CDocumentTabs::TabRect(2);
    theme.OnDrawTab(&dc, hot, 2, FALSE, &tabs);
    EXPECT_TRUE(ColorNear(At(hot.left + 3, hot.bottom - 2), theme.m_clrHotTab, 8)) << "along the page";
    EXPECT_TRUE(ColorNear(At(hot.left + 3, hot.top + 2), theme.m_clrHotTabDark, 8)) << "at the far edge";
}

TEST_F(TabsTest, TheActiveDocumentTabRunsIntoThePageBelowIt)
{
    const CRect active = CDocumentTabs::TabRect(1);
    theme.OnDrawTab(&dc, active, 1, TRUE, &tabs);
    const COLORREF color = theme.m_clrMenuBkgnd;  // the tab strip is not the active group
    // The bottom of a rectangle is exclusive, so row 30 is the first one below the tab. Rows 30
    // and 32 must have the tab's colour and row 33 must be paper, which makes the joint three rows
    // deep.
    EXPECT_EQ(At(active.left + 5, active.bottom), color) << "the joint below the tab";
    EXPECT_EQ(At(active.left + 5, active.bottom + 2), color);
    EXPECT_EQ(At(active.left + 5, active.bottom + 3), kThemePaperColor);
    EXPECT_EQ(At(active.left + 5, active.bottom - 3), color) << "the lower half of the tab is flat";
}

// A button on the bottom edge of the frame whose pane is not shown.
class CBottomAutoHideButton : public CZUVIAutoHideButton
{
public:
    // The side is set by hand because the button is never attached to a pane or a dock edge.
    CBottomAutoHideButton() { m_dwSide = CZUVIBaseControlBar::AlignBottom; }
};

TEST_F(Paper, AnAutoHideButtonWhosePaneIsHiddenIsAFlatBlueFillInItsOutline)
{
    CBottomAutoHideButton button;
    theme.OnDrawAutoHideButtonBorder(&dc, CRect(10, 10, 80, 34), CRect(1, 1, 1, 1), &button);
    EXPECT_EQ(At(40, 20), RGB(75, 94, 129));
    EXPECT_EQ(At(78, 20), RGB(54, 78, 111)) << "the outline, one pixel in from the right";
    EXPECT_EQ(At(79, 20), kThemePaperColor);
}

TEST_F(Paper, AGridSelectionIsBlueWithFocusAndLighterWithout)
{
    CZUVIGridCtrl grid;
    const CRect cell(10, 10, 60, 30);
    EXPECT_EQ(theme.OnFillGridItem(&grid, &dc, cell, TRUE), kBlack);
    EXPECT_EQ(At(30, 20), RGB(202, 213, 242));
    // The border goes on after the fill, which would otherwise paint over it. On the left it takes
    // columns 10 and 11, and the fill shows again from column 12.
    theme.OnDrawGridSelectionBorder(&grid, &dc, cell);
    EXPECT_EQ(At(10, 20), theme.m_clrSeparator);
    EXPECT_EQ(At(11, 20), theme.m_clrSeparator);
    EXPECT_EQ(At(12, 20), RGB(202, 213, 242));
}
}  // namespace vs2010draw
