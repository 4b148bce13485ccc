// The Office 2003 theme's combo, browse and calculator buttons and small state buttons: idle faces in
// the toolbar gradient, hot and pressed ones in the warm fills, frames only where they belong, and
// the Office XP look where colours are poor.

#include "tests/uilib/themes/Office2003TestSupport.h"
#include "uilib/controls/buttons/ZUVIStateButton.h"

#include <gtest/gtest.h>

namespace office2003controls
{
using Theme = CZUVIVisualManager2003;

class Office2003ControlsTest : public office2003test::Office2003PaperTest<120, 90>
{
protected:
    // The blue scheme is set before each test body runs, so the palette holds real gradients. A
    // test that changes the system colours afterwards has to update the theme again.
    Office2003ControlsTest() { UseScheme(Theme::SchemeBlue); }
    // A reference rather than a copy, so a test that switches the scheme reads the colours in
    // force at that moment.
    const CZUVIGlobalData& g = ZUVIGlobalData;
};

TEST_F(Office2003ControlsTest, ComboDropButtonsShowTheirStateAndAGreyArrowWhenDisabled)
{
    // Right and bottom edges are exclusive: the button covers columns 10 to 29 and rows 10 to 49.
    // Rows 11 and 48 lie just inside the frame, a little short of the gradient's ends, which the
    // tolerance of 8 allows for.
    const CRect rect(10, 10, 30, 50);
    theme.OnDrawComboDropButton(&dc, rect, FALSE, FALSE, FALSE, nullptr);
    EXPECT_EQ(At(10, 30), g.windowColor) << "an idle button of a toolbar combo is framed in the window colour";
    EXPECT_TRUE(ColorNear(At(20, 48), theme.m_clrToolBarGradientDark, 8));
    EXPECT_TRUE(ColorNear(At(20, 11), theme.m_clrToolBarGradientLight, 8));

    // Without fresh paper, the idle button's frame could be mistaken for something the hot button
    // drew.
    dib.Fill(kThemePaper);
    theme.OnDrawComboDropButton(&dc, rect, FALSE, FALSE, TRUE, nullptr);
    EXPECT_EQ(At(10, 30), theme.m_clrHighlightBorder) << "only a line at the left edge";
    EXPECT_NE(At(29, 30), theme.m_clrHighlightBorder);
    EXPECT_NE(At(20, 10), theme.m_clrHighlightBorder);
    EXPECT_TRUE(ColorNear(At(20, 48), theme.m_clrHighlightGradientDark, 8));

    dib.Fill(kThemePaper);
    theme.OnDrawComboDropButton(&dc, rect, TRUE, FALSE, FALSE, nullptr);
    EXPECT_EQ(At(11, 11), g.buttonFaceColor);
    EXPECT_GT(CountColor(dib, RGB(128, 128, 128), rect), 0) << "the grey arrow";
    // Finding grey is not enough: an arrow drawn in black with some grey beside it would pass as
    // disabled without this check.
    EXPECT_EQ(CountColor(dib, RGB(0, 0, 0), rect), 0);
}

TEST_F(Office2003ControlsTest, ComboBordersAreLeftToTheControlUntilSomethingHappens)
{
    const CRect rect(10, 10, 80, 40);
    theme.OnDrawComboBorder(&dc, rect, FALSE, FALSE, FALSE, nullptr);
    // All 120 by 90 pixels are still paper, so the call drew nothing, inside the rectangle or
    // outside it.
    EXPECT_EQ(CountColor(dib, kThemePaperColor), 120 * 90) << "an idle combo gets no border off glass";

    struct BorderCase
    {
        BOOL disabled, dropped, highlighted;
        COLORREF expected;
    };
    // The last case is disabled and highlighted at once: disabled wins, and the frame takes the
    // shadow colour.
    for (const BorderCase& c : {BorderCase{FALSE, FALSE, TRUE, theme.m_clrHighlightBorder},
                                BorderCase{FALSE, TRUE, FALSE, theme.m_clrHighlightBorder},
                                BorderCase{TRUE, FALSE, TRUE, g.buttonShadowColor}})
    {
        dib.Fill(kThemePaper);
        theme.OnDrawComboBorder(&dc, rect, c.disabled, c.dropped, c.highlighted, nullptr);
        EXPECT_EQ(At(11, 20), c.expected);
        // The bottom right corner of the frame: the rectangle's last pixel is (79, 39), and one
        // pixel in from there is (78, 38).
        EXPECT_EQ(At(78, 38), c.expected);
        EXPECT_EQ(At(10, 20), kThemePaperColor) << "the frame lies one pixel in";
        EXPECT_EQ(At(40, 25), kThemePaperColor);
    }
}

TEST_F(Office2003ControlsTest, TheResultKeyIsFilledWhenIdleAndFramedInTheHighlightOnlyWhenActive)
{
    constexpr int kResultKey = 14;
    const CRect key(10, 10, 40, 40);
    // If these two colours were equal, the fill could not tell an idle result key from an ordinary
    // one.
    ASSERT_NE(theme.m_clrHighlightCheckedGradientDark, theme.m_clrToolBarGradientDark);
    theme.OnDrawCalculatorButton(&dc, key, nullptr, 0, kResultKey);
    EXPECT_TRUE(ColorNear(At(25, 38), theme.m_clrHighlightCheckedGradientDark, 10));
    EXPECT_EQ(At(10, 25), theme.m_clrToolBarGradientDark);

    theme.OnDrawCalculatorButton(&dc, key, nullptr, 2, kResultKey);
    EXPECT_EQ(At(10, 25), theme.m_clrHighlightBorder);
    EXPECT_TRUE(ColorNear(At(25, 38), theme.m_clrHighlightGradientDark, 10));

    // The hot result key has just left its highlight border in this place, so the toolbar colour
    // read next shows that the ordinary key drew its own frame.
    theme.OnDrawCalculatorButton(&dc, key, nullptr, 2, 1);
    EXPECT_EQ(At(10, 25), theme.m_clrToolBarGradientDark) << "other keys keep the toolbar frame when hot";

    theme.OnDrawCalculatorButton(&dc, key, nullptr, 0, 1);
    EXPECT_TRUE(ColorNear(At(25, 38), theme.m_clrToolBarGradientDark, 8));
    EXPECT_TRUE(ColorNear(At(25, 11), theme.m_clrToolBarGradientLight, 8));

    theme.OnDrawCalculatorDisplay(&dc, CRect(50, 10, 110, 30));
    EXPECT_EQ(At(80, 20), g.windowColor);
    EXPECT_EQ(At(50, 20), theme.m_clrToolBarGradientDark);
}

TEST_F(Office2003ControlsTest, StateButtonsFillAndFrameByTheirFlags)
{
    struct StateCase
    {
        BOOL hot, pressed, selected;
        COLORREF fillNearBottom;  // kNoColor: nothing drawn
        COLORREF frame;
    };
    const COLORREF none = kNoColor;
    // Selected alone draws nothing, pressed alone gets the plain bar face, and pressed together
    // with hot or selected gets the checked gradient. The table leaves out three combinations: no
    // flags, hot with selected, and all three.
    const StateCase cases[] = {
        {FALSE, FALSE, TRUE, none, none},
        {FALSE, TRUE, FALSE, g.barFaceColor, g.barShadowColor},
        {FALSE, TRUE, TRUE, theme.m_clrHighlightCheckedGradientDark, theme.m_clrHighlightBorder},
        {TRUE, FALSE, FALSE, theme.m_clrHighlightGradientDark, theme.m_clrHighlightBorder},
        {TRUE, TRUE, FALSE, theme.m_clrHighlightCheckedGradientDark, theme.m_clrHighlightBorder},
    };
    const CRect rect(20, 20, 60, 60);
    for (const StateCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.hot << c.pressed << c.selected);
        dib.Fill(kThemePaper);
        CZUVIStateButton button{c.hot, c.pressed, c.selected};
        // Both calls return TRUE even in the first case, where nothing is painted, so the result
        // does not tell whether any pixel changed.
        EXPECT_TRUE(theme.OnFillStateButton(&dc, rect, &button));
        EXPECT_TRUE(theme.OnDrawStateButtonBorder(&dc, rect, &button));
        if (c.fillNearBottom == none)
        {
            EXPECT_EQ(CountColor(dib, kThemePaperColor), 120 * 90);
            continue;
        }
        // Row 58 is one above the rectangle's last row, which keeps the sample off the border but
        // close to the end of the fill.
        EXPECT_TRUE(ColorNear(At(40, 58), c.fillNearBottom, 10));
        EXPECT_EQ(At(20, 40), c.frame);
        EXPECT_EQ(At(59, 40), c.frame);
    }
}

TEST_F(Office2003ControlsTest, BrowseButtonsGiveTheTextColourThatReadsOnTheirFill)
{
    const CRect rect(20, 20, 40, 40);
    // Starts as no colour, so a call that never sets it cannot match the contrast colour.
    COLORREF text = kNoColor;
    EXPECT_TRUE(theme.OnDrawBrowseButton(&dc, rect, nullptr, 1, text));
    EXPECT_EQ(text, CZUVIDrawManager::GetContrastColor(theme.m_clrHighlightDn));
    // Column 40 and row 19 are just outside the rectangle, while column 19 stays paper: the frame
    // grows to the right and upwards but not to the left.
    EXPECT_EQ(At(40, 30), theme.m_clrHighlightBorder) << "the frame reaches one pixel right";
    EXPECT_EQ(At(30, 19), theme.m_clrHighlightBorder) << "and one pixel up";
    EXPECT_EQ(At(19, 30), kThemePaperColor);

    // The pressed button's frame at column 40 would otherwise still be there when the idle button
    // is checked for having none.
    dib.Fill(kThemePaper);
    EXPECT_TRUE(theme.OnDrawBrowseButton(&dc, rect, nullptr, 0, text));
    EXPECT_EQ(text, CZUVIDrawManager::GetContrastColor(theme.m_clrToolBarGradientDark));
    EXPECT_TRUE(ColorNear(At(30, 39), theme.m_clrToolBarGradientDark, 8));
    EXPECT_EQ(At(40, 30), kThemePaperColor) << "an idle button has no frame";
}

TEST_F(Office2003ControlsTest, PoorColourDrawsTheseControlsAsTheOfficeXPThemeDoes)
{
    xptest::ScopedScheme plain(xptest::kClassic, 8);
    // The fixture has already built the blue palette, so the theme must read the new system
    // colours before it draws. The XP theme is created after the switch and needs no such call.
    theme.OnUpdateSystemColors();
    CZUVIVisualManagerXP xp(TRUE);
    DibDC expected(120, 90);
    expected.Fill(kThemePaper);
    // The three controls lie side by side without overlapping, so one comparison at the end still
    // sees each of them in full.
    theme.OnDrawComboDropButton(&dc, CRect(5, 5, 25, 40), FALSE, FALSE, TRUE, nullptr);
    xp.OnDrawComboDropButton(&expected.Cdc(), CRect(5, 5, 25, 40), FALSE, FALSE, TRUE, nullptr);
    theme.OnDrawCalculatorButton(&dc, CRect(30, 5, 60, 40), nullptr, 2, 14);
    xp.OnDrawCalculatorButton(&expected.Cdc(), CRect(30, 5, 60, 40), nullptr, 2, 14);
    theme.OnDrawCalculatorDisplay(&dc, CRect(65, 5, 115, 40));
    xp.OnDrawCalculatorDisplay(&expected.Cdc(), CRect(65, 5, 115, 40));
    EXPECT_TRUE(SamePixels(dib, expected));
}
}  // namespace office2003controls
