// The Visual Studio 2012 family's bars: the status bar as an accent band, dotted grippers cut to
// whole pattern cells, flat highlight fills that only the two highlight brushes paint, and the text
// colours of toolbar buttons.

#include "tests/uilib/themes/VS2012PaintTestSupport.h"
#include "uilib/bars/status/ZUVIStatusBar.h"
#include "uilib/bars/toolbars/ZUVIToolBar.h"
#include "uilib/bars/buttons/ZUVIToolbarButton.h"

#include <gtest/gtest.h>

namespace vs2012bars
{
using vs2012paint::Palette;
using VS2012BarsTest = vs2012paint::PaintTest<120, 60>;

// Both bars get the same call on separate strips, so what differs comes from the kind of bar
// passed in. The toolbar strip at 30..50 doesn't touch the first at 0..20, which keeps one fill
// from passing for the other.
TEST_F(VS2012BarsTest, TheStatusBarIsAnAccentBandAndOtherBarsTheBarFace)
{
    CZUVIStatusBar statusBar;
    theme.OnFillBarBackground(&dc, &statusBar, CRect(0, 0, 120, 20), CRect(0, 0, 120, 20), FALSE);
    EXPECT_EQ(At(60, 10), vs2012paint::kAccent);

    CZUVIToolBar toolBar;
    theme.OnFillBarBackground(&dc, &toolBar, CRect(0, 30, 120, 50), CRect(0, 30, 120, 50), FALSE);
    EXPECT_EQ(At(60, 40), vs2012paint::kLightFace);
}

// A horizontal toolbar's gripper runs down the bar: a 5-pixel band whose length is whole cells.
TEST_F(VS2012BarsTest, AGripperIsCutToWholePatternCellsAndCentred)
{
    CZUVIToolBar toolBar;
    // The gripper's direction comes from the bar's alignment. The bits are added to the current
    // style so the bar keeps its other style bits.
    toolBar.SetBarStyle(toolBar.GetBarStyle() | CZUVIBaseControlBar::AlignTop);
    // Insetting 10..27 by 2 gives 12..25, 13 rows. Three cells of 4 take 12, and the one spare row
    // halves to 0 above, so the dots run from 12 to 24.
    const CRect gripper(10, 10, 16, 27);  // 17 high, 13 after the ends are inset by 2
    theme.OnDrawBarGripper(&dc, gripper, TRUE, &toolBar);
    int top = -1, bottom = -1;
    for (int y = 0; y < 60; ++y)
    {
        // A row belongs to the gripper when it holds either of the two gripper colours. Blank rows
        // are skipped, so top ends as the first painted row and bottom as one past the last, and
        // their difference is the painted length.
        if (Count(theme.m_clrGripper, CRect(0, y, 120, y + 1)) +
                Count(theme.m_clrBarGripper, CRect(0, y, 120, y + 1)) ==
            0)
            continue;
        top = top < 0 ? y : top;
        bottom = y + 1;
    }
    EXPECT_EQ(bottom - top, 12) << "13 pixels cut to 3 cells of 4";
    EXPECT_EQ(top, 12) << "centred, the odd pixel below";
    EXPECT_GT(Count(theme.m_clrGripper, gripper), 0) << "dots";

    // Fresh paper is needed here because the check below counts the whole bitmap and the first
    // gripper would still be on it.
    dib.Fill(kThemePaper);
    // One pixel wide but 30 high, so the width alone has to stop the drawing.
    theme.OnDrawBarGripper(&dc, CRect(10, 10, 11, 40), TRUE, &toolBar);
    EXPECT_EQ(Count(kThemePaperColor, CRect(0, 0, 120, 60)), 120 * 60) << "a rectangle under 2 pixels draws nothing";
}

TEST_F(VS2012BarsTest, HighlightFillsOfAButtonComeOnlyFromTheTwoHighlightBrushes)
{
    CZUVIToolbarButton button;
    const CRect rect(10, 10, 30, 30);
    // This check has to come first, while the rectangle is still bare paper. It then expects all
    // 20 x 20 pixels to be untouched.
    theme.OnFillHighlightedArea(&dc, rect, &theme.m_brHighlightChecked, &button);
    EXPECT_EQ(Count(kThemePaperColor, rect), rect.Width() * rect.Height()) << "another brush paints nothing";

    theme.OnFillHighlightedArea(&dc, rect, &theme.m_brHighlightDn, &button);
    EXPECT_EQ(At(20, 20), theme.m_clrHighlightDn);
    // The brush stays the same and only the checked bit is added, so the change of colour must
    // come from the button. The second fill covers the first, so no new paper is needed.
    button.m_nStyle |= CZUVIToolbarButton::StateChecked;
    theme.OnFillHighlightedArea(&dc, rect, &theme.m_brHighlightDn, &button);
    EXPECT_EQ(At(20, 20), theme.m_clrHighlight) << "a checked button is pressed in the lighter colour";
}

TEST_F(VS2012BarsTest, OnlyCheckedButtonsGetABorder)
{
    CZUVIToolbarButton button;
    const CRect rect(10, 10, 30, 30);
    // State 2 on an unchecked button draws nothing, while state 0 on a checked one does: the style
    // bit decides, not the state.
    theme.OnDrawButtonBorder(&dc, &button, rect, 2);
    EXPECT_EQ(At(10, 20), kThemePaperColor);
    button.m_nStyle |= CZUVIToolbarButton::StateChecked;
    theme.OnDrawButtonBorder(&dc, &button, rect, 0);
    EXPECT_EQ(At(10, 20), vs2012paint::kAccentHilite);
    // Disabled is added to checked, so the border stays and only its colour changes.
    button.m_nStyle |= CZUVIToolbarButton::StateDisabled;
    theme.OnDrawButtonBorder(&dc, &button, rect, 0);
    EXPECT_EQ(At(10, 20), vs2012paint::kLightShadow);
}

TEST_F(VS2012BarsTest, ToolbarButtonTextColoursFollowStateAndPalette)
{
    struct TextCase
    {
        const char* name;
        Palette palette;
        UINT style;
        int state;
        COLORREF text;
    } cases[] = {
        {"light, normal", CZUVIVisualManagerVS2012::Light, 0, 0, vs2012paint::kLightText},
        {"light, pressed", CZUVIVisualManagerVS2012::Light, 0, 1, RGB(255, 255, 255)},
        {"light, pressed checked", CZUVIVisualManagerVS2012::Light, CZUVIToolbarButton::StateChecked, 1,
         vs2012paint::kAccentText},
        {"dark, pressed", CZUVIVisualManagerVS2012::Dark, 0, 1, RGB(241, 241, 241)},
        {"light, disabled", CZUVIVisualManagerVS2012::Light, CZUVIToolbarButton::StateDisabled, 2, RGB(162, 164, 165)},
    };
    for (const TextCase& c : cases)
    {
        UsePalette(c.palette);
        CZUVIToolbarButton button;
        // Plain assignment replaces whatever style the constructor set, so each case runs with
        // exactly the bits in its row.
        button.m_nStyle = c.style;
        EXPECT_EQ(theme.GetToolbarButtonTextColor(&button, c.state), c.text) << c.name;
    }
}
}  // namespace vs2012bars
