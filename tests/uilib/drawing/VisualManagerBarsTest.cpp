// The base look of bars, menus, the status bar, combo boxes and toolbar buttons, sampled in a DIB.

#include "TestDib.h"
#include "platform/mfc/MfcImageList.h"
#include "uilib/core/ZUVIGlobalData.h"
#include "uilib/drawing/ZUVIDrawManager.h"
#include "uilib/drawing/ZUVIVisualManager.h"

#include <gtest/gtest.h>

namespace
{
// Calls the base theme's drawing methods on a small sheet filled with a paper colour and reads
// single pixels back. A pixel that still has the paper colour was not drawn on, and a painted one
// is compared with the colours in the global data. Each test gets a fresh sheet, but calls within
// one test draw over each other, so checks for an untouched sheet come before the first call that
// paints.
constexpr DWORD kBarsPaper = 0x00FE00FE;  // a colour no theme paints

// The pixel word has blue in its low byte and a COLORREF has red there, so the channels are
// swapped: the word 0x00FF0000 becomes RGB(255, 0, 0), which is 0x000000FF.
COLORREF BarsSample(const DibDC& dib, int x, int y)
{
    const DWORD p = dib.Pixel(x, y);
    return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
}

// The top byte is masked off, so a drawing call that changes only alpha still counts as leaving
// the sheet untouched.
BOOL BarsUntouched(const DibDC& dib)
{
    for (int y = 0; y < dib.Height(); ++y)
        for (int x = 0; x < dib.Width(); ++x)
            if ((dib.Pixel(x, y) & 0xFFFFFF) != kBarsPaper)
                return FALSE;
    return TRUE;
}
}  // namespace

class VisualManagerBars : public ::testing::Test
{
protected:
    // The members are initialised before this body runs, so the device context is already attached
    // when the paper is filled in.
    VisualManagerBars() { dib.Fill(kBarsPaper); }
    DibDC dib{40, 24};
    // Must follow dib, which it is taken from. Cdc() attaches on its first call and returns the
    // same object afterwards, so the reference stays good as long as dib lives.
    CDC& dc = dib.Cdc();
    CZUVIVisualManager theme{TRUE};
    const CZUVIGlobalData& g = ZUVIGlobalData;
};

TEST_F(VisualManagerBars, MenuBorderIsTwoThreeDFrames)
{
    // Right and bottom are exclusive, so the outer frame's far corner is (39, 23) and the inner
    // frame's is (38, 22). Pixel (2, 2) stays paper because the inside is not filled.
    theme.OnDrawMenuBorder(&dc, nullptr, CRect(0, 0, 40, 24));
    EXPECT_EQ(BarsSample(dib, 0, 0), g.barLightColor);
    EXPECT_EQ(BarsSample(dib, 39, 23), g.barDarkShadowColor);
    EXPECT_EQ(BarsSample(dib, 1, 1), g.barHighlightColor);
    EXPECT_EQ(BarsSample(dib, 38, 22), g.barShadowColor);
    EXPECT_EQ(dib.Pixel(2, 2) & 0xFFFFFF, kBarsPaper);
}

TEST_F(VisualManagerBars, StatusBarProgressFillsItsShareAndNothingWithoutATotal)
{
    // With a total of 0 there is no fraction to work out, so neither bar nor text appears, even
    // though the text flag is set.
    theme.OnDrawStatusBarProgress(&dc, nullptr, CRect(0, 0, 40, 24), 0, 3, RGB(255, 0, 0), kNoColor, kNoColor, TRUE);
    EXPECT_TRUE(BarsUntouched(dib));

    // 1 of 4 on a bar 40 wide fills 10 columns, x 0 to 9, which leaves x 10 as the first paper
    // pixel.
    theme.OnDrawStatusBarProgress(&dc, nullptr, CRect(0, 0, 40, 24), 4, 1, RGB(255, 0, 0), kNoColor, kNoColor, FALSE);
    EXPECT_EQ(BarsSample(dib, 0, 12), RGB(255, 0, 0));
    EXPECT_EQ(BarsSample(dib, 9, 12), RGB(255, 0, 0));
    EXPECT_EQ(dib.Pixel(10, 12) & 0xFFFFFF, kBarsPaper);
}

TEST_F(VisualManagerBars, StatusBarProgressTextIsDrawnOverTheWholeBar)
{
    // 5 of 5 fills the whole bar with blue, so pixels of another colour come from the text.
    // Counting every other colour lets smoothed glyph edges count as well.
    theme.OnDrawStatusBarProgress(&dc, nullptr, CRect(0, 0, 40, 24), 5, 5, RGB(0, 0, 255), kNoColor,
                                  RGB(255, 255, 0), TRUE);
    int textPixels = 0;
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 40; ++x)
            textPixels += BarsSample(dib, x, y) != RGB(0, 0, 255);
    EXPECT_GT(textPixels, 0);  // "100%" in the filled part
}

TEST_F(VisualManagerBars, SeparatorIsAnEtchedPairAtTheCentre)
{
    // The rectangle runs from x 10 to 20, so its centre is 15: the shadow line lies at 14 and the
    // highlight at 15, with paper on both sides.
    theme.OnDrawSeparator(&dc, nullptr, CRect(10, 0, 20, 24), TRUE);
    EXPECT_EQ(BarsSample(dib, 14, 5), g.barShadowColor);
    EXPECT_EQ(BarsSample(dib, 15, 5), g.barHighlightColor);
    EXPECT_EQ(dib.Pixel(13, 5) & 0xFFFFFF, kBarsPaper);
    EXPECT_EQ(dib.Pixel(16, 5) & 0xFFFFFF, kBarsPaper);
}

TEST_F(VisualManagerBars, StatusBarPaneBordersFollowThePaneStyle)
{
    // This style draws nothing, so it has to be tried while the sheet is blank. The next one looks
    // raised, with highlight at the top left and shadow at the bottom right, and style 0 swaps the
    // two. Both paint the same corners, so no refill is needed between them.
    theme.OnDrawStatusBarPaneBorder(&dc, nullptr, CRect(0, 0, 40, 24), 0, 0x100);
    EXPECT_TRUE(BarsUntouched(dib));
    theme.OnDrawStatusBarPaneBorder(&dc, nullptr, CRect(0, 0, 40, 24), 0, 0x200);
    EXPECT_EQ(BarsSample(dib, 0, 0), g.barHighlightColor);
    EXPECT_EQ(BarsSample(dib, 39, 23), g.barShadowColor);
    theme.OnDrawStatusBarPaneBorder(&dc, nullptr, CRect(0, 0, 40, 24), 0, 0);
    EXPECT_EQ(BarsSample(dib, 0, 0), g.barShadowColor);
    EXPECT_EQ(BarsSample(dib, 39, 23), g.barHighlightColor);
}

TEST_F(VisualManagerBars, MenuSystemButtonsKnowOnlyTheirThreeCommands)
{
    // An unknown command must both return FALSE and draw nothing. It goes first because the close
    // button marks the sheet.
    EXPECT_FALSE(theme.OnDrawMenuSystemButton(&dc, CRect(0, 0, 16, 16), SC_MAXIMIZE, 0, FALSE));
    EXPECT_TRUE(BarsUntouched(dib));
    EXPECT_TRUE(theme.OnDrawMenuSystemButton(&dc, CRect(0, 0, 16, 16), SC_CLOSE, 0, FALSE));
    EXPECT_FALSE(BarsUntouched(dib));
}

TEST_F(VisualManagerBars, ButtonBordersOnlyWhenPressedOrHighlighted)
{
    theme.OnDrawButtonBorder(&dc, nullptr, CRect(0, 0, 40, 24), 0);
    EXPECT_TRUE(BarsUntouched(dib));
    // In high contrast only the check for state 0 above applies; the colours below are not
    // expected there.
    if (g.IsHighContrastMode())
        return;
    theme.OnDrawButtonBorder(&dc, nullptr, CRect(0, 0, 40, 24), 1);
    EXPECT_EQ(BarsSample(dib, 0, 0), g.barShadowColor);
    theme.OnDrawButtonBorder(&dc, nullptr, CRect(0, 0, 40, 24), 2);
    EXPECT_EQ(BarsSample(dib, 0, 0), g.barHighlightColor);
    EXPECT_EQ(BarsSample(dib, 39, 23), g.barShadowColor);
}

TEST_F(VisualManagerBars, ResizeGripperBarHasSevenCells)
{
    // The bar is 8 high, so row 4 used below runs through its middle.
    theme.OnDrawMenuResizeGripper(&dc, CRect(0, 0, 40, 8), 0, RGB(1, 2, 3));
    int cells = 0;
    // Counts where a run of the colour begins, not its pixels, so a cell several pixels wide
    // counts once: colour at x 0, 1, 4 and 5 would give 2. Testing x == 0 first keeps the left
    // neighbour from being read outside the sheet.
    for (int x = 0; x < 40; ++x)
        cells += BarsSample(dib, x, 4) == RGB(1, 2, 3) && (x == 0 || BarsSample(dib, x - 1, 4) != RGB(1, 2, 3));
    EXPECT_EQ(cells, 7);
}

TEST_F(VisualManagerBars, PlainAnswers)
{
    struct Case
    {
        const char* name;
        COLORREF actual;
        COLORREF expected;
    };
    // Being highlighted and disabled is a case of its own: it gives the button face colour,
    // neither the gray of a disabled item nor the text colour of a highlighted one.
    const Case cases[] = {
        {"combo text", theme.GetComboBoxTextColor(nullptr, FALSE), g.windowTextColor},
        {"disabled combo text", theme.GetComboBoxTextColor(nullptr, TRUE), g.grayTextColor},
        {"menu item", theme.GetMenuItemTextColor(nullptr, FALSE, FALSE), g.windowTextColor},
        {"disabled menu item", theme.GetMenuItemTextColor(nullptr, FALSE, TRUE), g.grayTextColor},
        {"highlighted menu item", theme.GetMenuItemTextColor(nullptr, TRUE, FALSE), g.highlightTextColor},
        {"highlighted disabled menu item", theme.GetMenuItemTextColor(nullptr, TRUE, TRUE), g.buttonFaceColor},
        {"progress fill", theme.GetProgressBarFillColor(nullptr), RGB(0, 128, 0)},
        {"control text", theme.GetControlTextColor(nullptr), 0xFF000000},
        {"disabled image", theme.GetToolbarDisabledImageColor(), kNoColor},
        {"separator", theme.GetSeparatorColor(), g.barShadowColor},
        {"window background", theme.GetWindowBkColor(), g.barWindowColor},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.actual, c.expected) << c.name;
    EXPECT_EQ(theme.GetNcFrameBorderSize(), CSize(3, 3));
    EXPECT_FALSE(theme.IsOwnerDrawCaptionActive());  // the base theme does not draw captions
}

TEST_F(VisualManagerBars, CheckBoxImageListTakesOneImagePerState)
{
    CImageList images;
    ASSERT_TRUE(images.Create(13, 13, ILC_COLOR32, 0, 4));
    CArray<int, int> states;
    // An empty set of states is refused. The image list also starts empty, so the count of 3 below
    // comes from the three states.
    EXPECT_FALSE(theme.PrepareCheckBoxImageList(&images, kNoColor, states, FALSE));
    states.Add(0);
    states.Add(1);
    states.Add(2);
    EXPECT_TRUE(theme.PrepareCheckBoxImageList(&images, 0xFF000000, states, FALSE));
    EXPECT_EQ(images.GetImageCount(), 3);
    EXPECT_TRUE(theme.PrepareCheckBoxImageList(&images, kNoColor, states, TRUE));
    EXPECT_EQ(images.GetImageCount(), 3);  // the old strip is replaced, not extended
}

TEST_F(VisualManagerBars, MenuMarksAndDropArrowsComeFromTheGlyphSet)
{
    theme.OnDrawMenuCheck(&dc, nullptr, CRect(0, 0, 20, 24), FALSE, FALSE);
    EXPECT_FALSE(BarsUntouched(dib));

    // The check mark is still on the sheet and would be counted as arrow ink.
    dib.Fill(kBarsPaper);
    theme.OnDrawComboDropButton(&dc, CRect(0, 0, 20, 24), FALSE, FALSE, FALSE, nullptr);
    int ink = 0;  // the arrow, darker than the bar face it sits on
    // Leaves out two pixels along each edge of the 20 x 24 button, so its border is not taken for
    // the arrow.
    for (int y = 2; y < 22; ++y)
        for (int x = 2; x < 18; ++x)
            ink += BarsSample(dib, x, y) != g.barFaceColor;
    EXPECT_GT(ink, 0);
}

// Systems from Windows 8 on have no glass, so no glow; older ones get a light glow in the middle
// that fades out toward the edges.
TEST_F(VisualManagerBars, TextGlowOnlyBeforeWindows8)
{
    // Black instead of paper, so that any brightness read back comes from the glow.
    dib.Fill(0);
    theme.OnDrawTextGlow(&dc, CRect(0, 0, 40, 24));
    if (g.isWin8OrLater) {
        EXPECT_EQ(dib.Pixel(20, 12) & 0xFFFFFF, 0u);
        return;
    }
    const COLORREF middle = BarsSample(dib, 20, 12);
    // The red channel stands for brightness: the middle must be more than half bright and the
    // corner darker than it.
    EXPECT_GT(GetRValue(middle), 128);
    EXPECT_LT(GetRValue(BarsSample(dib, 0, 0)), GetRValue(middle));
}
