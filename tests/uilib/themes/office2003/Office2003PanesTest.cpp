// The Office 2003 theme's Outlook-style bar, docking aids and popup windows: page button gradients by
// state, the dotted splitter, auto-hide button borders, smart-docking colours and popup buttons.

#include "tests/uilib/themes/Office2003TestSupport.h"
#include "uilib/frames/alerts/ZUVIPopupWindow.h"

#include <gtest/gtest.h>

namespace office2003panes
{
using Theme = CZUVIVisualManager2003;

// Draws the Outlook-style bar, auto-hide borders and popup parts onto a bitmap under the blue
// scheme, then checks single pixels or counts all pixels of one colour. Counting catches stray
// drawing that a few sample points would miss. The smart-docking test draws nothing and compares
// returned colours. Two tests change conditions midway, one by lowering the colour depth and one
// by selecting SchemeOther, to reach the fallback colours.
class Office2003PanesTest : public office2003test::Office2003PaperTest<120, 60>
{
protected:
    Office2003PanesTest() { UseScheme(Theme::SchemeBlue); }
    const CZUVIGlobalData& g = ZUVIGlobalData;
};

TEST_F(Office2003PanesTest, OutlookPageButtonsRunTheirGradientByState)
{
    struct PageCase
    {
        BOOL highlighted, pressed;
        COLORREF bottom, top;
    };
    // The table copies the theme's colours, which are already set because the fixture chose the
    // scheme before the test body. Pressing a button that is not highlighted swaps the two ends of
    // the pressed gradient.
    const PageCase cases[] = {
        {TRUE, TRUE, theme.m_clrHighlightDnGradientDark, theme.m_clrHighlightDnGradientLight},
        {FALSE, TRUE, theme.m_clrHighlightDnGradientLight, theme.m_clrHighlightDnGradientDark},
        {TRUE, FALSE, theme.m_clrHighlightGradientDark, theme.m_clrHighlightGradientLight},
        {FALSE, FALSE, theme.m_clrBarGradientDark, theme.m_clrBarGradientLight},
    };
    // If both ends were equal, the first two rows could not be told apart.
    ASSERT_NE(theme.m_clrHighlightDnGradientDark, theme.m_clrHighlightDnGradientLight);
    for (const PageCase& c : cases)
    {
        // Starts as kNoColor so that the check on it proves the call wrote the text colour,
        // besides returning it.
        COLORREF text = kNoColor;
        EXPECT_EQ(theme.OnFillOutlookPageButton(&dc, CRect(0, 0, 100, 40), c.highlighted, c.pressed, text),
                  g.buttonTextColor);
        EXPECT_EQ(text, g.buttonTextColor);
        EXPECT_TRUE(ColorNear(At(50, 39), c.bottom, 8));
        EXPECT_TRUE(ColorNear(At(50, 0), c.top, 8));
    }
}

TEST_F(Office2003PanesTest, TheSplitterOfANarrowBarDrawsOnlyTheDotsRightOfItsEdge)
{
    // dots of 3 pixels, 6 apart, from x = 15 - 30: only those at 3, 9, 15 and 21 fit
    theme.OnDrawOutlookBarSplitter(&dc, CRect(0, 0, 30, 9));
    // Four dots of 3 by 3 pixels make 36. The count holds only if the highlight, shifted by one
    // pixel, leaves every dot pixel uncovered.
    EXPECT_EQ(CountColor(dib, theme.m_clrToolBarGripper), 4 * 9);
    for (int x : {3, 9, 15, 21})
        EXPECT_EQ(At(x, 2), theme.m_clrToolBarGripper) << x;
    // The first dot covers (3, 2) to (5, 4), so this is its lower right corner and (6, 5) is the
    // matching corner of the highlight.
    EXPECT_EQ(At(5, 4), theme.m_clrToolBarGripper);
    EXPECT_EQ(At(6, 5), g.buttonHighlightColor) << "the highlight one pixel right and down";
    EXPECT_EQ(CountColor(dib, theme.m_clrToolBarGripper, CRect(0, 0, 3, 9)), 0);
}

TEST_F(Office2003PanesTest, AutoHideBordersFillOnlyTheSidesWithAWidth)
{
    theme.OnDrawAutoHideButtonBorder(&dc, CRect(10, 10, 60, 40), CRect(0, 0, 0, 0), nullptr);
    EXPECT_EQ(CountColor(dib, kThemePaperColor), 120 * 60);
    // The second rectangle holds widths and not a position: 2 on the left, 1 on the right, and 0
    // at the top and bottom, where the paper must show through.
    theme.OnDrawAutoHideButtonBorder(&dc, CRect(10, 10, 60, 40), CRect(2, 0, 1, 0), nullptr);
    const COLORREF border = theme.GetAutoHideButtonBorderColor(nullptr);
    EXPECT_EQ(CountColor(dib, border, CRect(10, 10, 12, 40)), 2 * 30);
    EXPECT_EQ(At(59, 20), border);
    EXPECT_EQ(At(30, 10), kThemePaperColor);
    EXPECT_EQ(At(30, 39), kThemePaperColor);
}

TEST_F(Office2003PanesTest, SmartDockingMarkersAreGreyInRichColourAndBarColouredOtherwise)
{
    COLORREF base = 0, border = 0;
    theme.GetSmartDockingBaseColors(base, border);
    EXPECT_EQ(base, RGB(228, 228, 228));
    EXPECT_EQ(border, RGB(181, 181, 181));

    // No UseScheme follows, so the docking colours have to react to the colour depth at the moment
    // of the call.
    xptest::ScopedScheme plain(xptest::kClassic, 8);
    theme.GetSmartDockingBaseColors(base, border);
    EXPECT_EQ(base, g.barFaceColor);
    EXPECT_EQ(border, g.barShadowColor);
    EXPECT_EQ(theme.GetSmartDockingHighlightColor(), CZUVIVisualManager().GetSmartDockingHighlightColor());
}

TEST_F(Office2003PanesTest, PopupButtonsFillByStateWithTheXPColoursWhenTheSchemeHasNone)
{
    CZUVIPopupWndButton button(nullptr, FALSE);
    button.SetHighlighted(TRUE);
    // The button is highlighted and pushed at once, and the pushed colour wins. Clearing only the
    // pushed state afterwards brings out the highlight colour.
    button.SetPushed(TRUE);
    EXPECT_TRUE(theme.OnErasePopupWindowButton(&dc, CRect(10, 10, 30, 30), &button));
    EXPECT_EQ(At(20, 20), theme.m_clrHighlightDnGradientLight);
    button.SetPushed(FALSE);
    theme.OnErasePopupWindowButton(&dc, CRect(10, 10, 30, 30), &button);
    EXPECT_EQ(At(20, 20), theme.m_clrHighlightMenuItem);

    UseScheme(Theme::SchemeOther);
    ASSERT_EQ(theme.m_clrHighlightMenuItem, kNoColor);
    // The button is still highlighted from before. Only the scheme has changed, so the fill moves
    // to m_clrHighlight because there is no menu item colour.
    theme.OnErasePopupWindowButton(&dc, CRect(10, 10, 30, 30), &button);
    EXPECT_EQ(At(20, 20), theme.m_clrHighlight);
    theme.OnDrawPopupWindowButtonBorder(&dc, CRect(10, 10, 30, 30), &button);
    EXPECT_EQ(At(10, 20), theme.m_clrHighlightBorder);
}

TEST_F(Office2003PanesTest, APopupCaptionWithoutAWindowIsTheToolbarGradient)
{
    // The caption has to cope with a null window and still return the text colour for its label.
    // The last row of the 20 pixel high caption is 19, where the gradient is dark.
    EXPECT_EQ(theme.OnDrawPopupWindowCaption(&dc, CRect(0, 0, 100, 20), nullptr), g.barTextColor);
    EXPECT_TRUE(ColorNear(At(50, 19), theme.m_clrToolBarGradientDark, 8));
    EXPECT_TRUE(ColorNear(At(50, 0), theme.m_clrToolBarGradientLight, 8));
    theme.OnDrawPopupWindowBorder(&dc, CRect(0, 0, 100, 20));
    EXPECT_EQ(At(0, 10), theme.GetPopupWindowBorderColor());
    EXPECT_EQ(theme.GetPopupWindowBorderColor(), theme.m_clrHighlightBorder);
}
}  // namespace office2003panes
