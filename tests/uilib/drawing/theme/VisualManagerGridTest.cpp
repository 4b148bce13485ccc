// The base look of the grid and framed boxes.

#include "tests/uilib/drawing/ThemeTestSupport.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"
#include "uilib/grid/control/ZUVIGridCtrl.h"

#include <gtest/gtest.h>

namespace
{
// Keeps the display settings a test changes and puts them back. The bar colours differ from the
// button colours here (the system gives both the same), so that answers show which set was taken;
// the brushes keep the system's colours.
class VisualManagerGridTest : public ::testing::Test
{
protected:
    // The saved copies below are member initialisers, so they run before SetUp and already hold
    // the system's values when these three lines overwrite them. Taking the copies inside SetUp
    // after the assignments would make TearDown restore the test colours.
    void SetUp() override
    {
        ZUVIGlobalData.barFaceColor = RGB(201, 202, 203);
        ZUVIGlobalData.barShadowColor = RGB(101, 102, 103);
        ZUVIGlobalData.barTextColor = RGB(1, 2, 3);
    }
    // Depth and window colour are restored too, although SetUp leaves them alone, because single
    // tests assign them without cleaning up. GoogleTest also runs TearDown after a failed fatal
    // assertion, so later tests start from the system's values either way.
    void TearDown() override
    {
        ZUVIGlobalData.bitsPerPixel = m_bits;
        ZUVIGlobalData.windowColor = m_window;
        ZUVIGlobalData.barFaceColor = m_barFace;
        ZUVIGlobalData.barShadowColor = m_barShadow;
        ZUVIGlobalData.barTextColor = m_barText;
    }

    // Built before SetUp runs, while the global data still has the system's bar colours.
    CZUVIVisualManager m_theme{TRUE};
    // A reference, not a snapshot: an expectation written with g reads the value at that moment,
    // including what SetUp or the test has just assigned.
    const CZUVIGlobalData& g = ZUVIGlobalData;
    // Expected wherever a bar face is painted with the brush. g.barFaceColor would be RGB(201,
    // 202, 203) there and would not match the pixel.
    const COLORREF m_barFace = ZUVIGlobalData.barFaceColor;  // the bar-face brush's colour

private:
    int m_bits = ZUVIGlobalData.bitsPerPixel;
    COLORREF m_window = ZUVIGlobalData.windowColor;
    COLORREF m_barShadow = ZUVIGlobalData.barShadowColor;
    COLORREF m_barText = ZUVIGlobalData.barTextColor;
};

// The two grid settings a case varies, grouped so that they form the inner braces of each row in
// the table.
struct GridLook
{
    BOOL bFocused;
    BOOL bBarColors;
};
}  // namespace

// Each case checks two results of one call: the text colour returned and the pixel left in the
// DIB. kNoColor as the answer means that the fill proposes no text colour.
TEST_F(VisualManagerGridTest, ItemFillAndTextFollowFocusSelectionAndBarColours)
{
    ZUVIGlobalData.bitsPerPixel = 32;
    const COLORREF clrSorted = RGB(10, 200, 30);
    struct Case
    {
        GridLook look;
        BOOL bSelected, bActive, bSortedColumn;
        COLORREF fill;  // kThemePaperColor: nothing drawn
        COLORREF answer;
    };
    // Focus picks the highlight pair and its absence the button pair, unless bar colours are set.
    // The third row shows the split between brush and global: the pixel is the saved m_barFace,
    // while the text is the RGB(1, 2, 3) from SetUp. In the last row the item is selected and
    // active, and the active state wins: the window colour is filled and no text colour given.
    const Case cases[] = {
        {{TRUE, FALSE}, TRUE, FALSE, FALSE, g.highlightColor, g.highlightTextColor},
        {{FALSE, FALSE}, TRUE, FALSE, FALSE, g.buttonFaceColor, g.buttonTextColor},
        {{FALSE, TRUE}, TRUE, FALSE, FALSE, m_barFace, g.barTextColor},
        {{TRUE, FALSE}, FALSE, FALSE, FALSE, kThemePaperColor, kNoColor},
        {{TRUE, FALSE}, FALSE, FALSE, TRUE, clrSorted, kNoColor},
        {{TRUE, FALSE}, TRUE, TRUE, FALSE, g.windowColor, kNoColor},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "selected " << c.bSelected << " active " << c.bActive << " sorted "
                                        << c.bSortedColumn << " focused " << c.look.bFocused);
        // A new grid and a new DIB for each case, so neither a setting nor a painted pixel carries
        // over to the next row.
        CZUVIGridCtrl grid;
        grid.SetFocused(c.look.bFocused);
        grid.SetControlBarColors(c.look.bBarColors);
        grid.SetAlternateRowColor(clrSorted);
        DibDC dib(10, 10);
        // The paper colour marks untouched pixels, which is how the unselected, unsorted case
        // proves that nothing was painted.
        dib.Fill(kThemePaper);
        EXPECT_EQ(
            m_theme.OnFillGridItem(&grid, &dib.Cdc(), CRect(0, 0, 10, 10), c.bSelected, c.bActive, c.bSortedColumn),
            c.answer);
        EXPECT_EQ(SampleColor(dib, 5, 5), c.fill);
    }

    // An unfocused selected item is drawn on the face, yet its text colour is the hot-light colour.
    CZUVIGridCtrl unfocused;
    EXPECT_EQ(m_theme.GetGridItemTextColor(&unfocused, TRUE), g.hotLightColor);
    EXPECT_EQ(m_theme.GetGridItemTextColor(&unfocused, FALSE), g.windowTextColor);
    // Grey text wins over the selection: the item is asked for as selected, yet the answer is the
    // shadow colour, and the bar setting makes it the bar's shadow instead of the button's.
    CZUVIGridCtrl grey;
    grey.SetGrayText(TRUE);
    grey.SetControlBarColors(TRUE);
    EXPECT_EQ(m_theme.GetGridItemTextColor(&grey, TRUE), g.barShadowColor);
}

// The calls share one DIB without clearing it between fills, because a fill covers the whole
// rectangle and the sample then shows the latest one. The order of calls and samples therefore
// matters.
TEST_F(VisualManagerGridTest, SelectionAndGroupRowsFollowFocus)
{
    ZUVIGlobalData.bitsPerPixel = 32;
    CZUVIGridCtrl focused;
    focused.SetFocused(TRUE);
    CZUVIGridCtrl unfocused;
    DibDC dib(10, 10);
    const CRect rect(0, 0, 10, 10);

    EXPECT_EQ(m_theme.OnFillGridSelectionBackground(&focused, &dib.Cdc(), rect, TRUE, FALSE), g.highlightTextColor);
    EXPECT_EQ(SampleColor(dib, 5, 5), g.highlightColor);
    EXPECT_EQ(m_theme.OnFillGridSelectionBackground(&unfocused, &dib.Cdc(), rect, TRUE, FALSE), g.highlightColor);
    EXPECT_EQ(SampleColor(dib, 5, 5), g.buttonFaceColor);
    // Back to paper, since the next two calls must leave the surface alone. Without this the face
    // colour of the previous fill would still be there and the last sample could not show it.
    dib.Fill(kThemePaper);
    EXPECT_EQ(m_theme.OnFillGridSelectionBackground(&unfocused, &dib.Cdc(), rect, FALSE, FALSE), kNoColor);
    // The last argument changes the answer from kNoColor to the highlight colour, but still paints
    // nothing.
    EXPECT_EQ(m_theme.OnFillGridSelectionBackground(&unfocused, &dib.Cdc(), rect, FALSE, TRUE), g.highlightColor);
    EXPECT_EQ(SampleColor(dib, 5, 5), kThemePaperColor);

    EXPECT_EQ(m_theme.OnFillGridGroupRowBackground(&focused, &dib.Cdc(), rect, TRUE), g.highlightTextColor);
    EXPECT_EQ(SampleColor(dib, 5, 5), g.highlightColor);
    // An unselected group row is painted on the button face with window text, whereas the selected
    // row above takes the highlight pair.
    EXPECT_EQ(m_theme.OnFillGridGroupRowBackground(&unfocused, &dib.Cdc(), rect, FALSE), g.windowTextColor);
    EXPECT_EQ(SampleColor(dib, 5, 5), g.buttonFaceColor);

    // On few colours a selected row's expand box turns to the highlight text.
    EXPECT_EQ(m_theme.GetGridExpandBoxColor(&focused, TRUE, TRUE), g.buttonTextColor);
    // The depth is read at the time of the call, so the same theme object gives another answer as
    // soon as the global changes.
    ZUVIGlobalData.bitsPerPixel = 8;
    EXPECT_EQ(m_theme.GetGridExpandBoxColor(&focused, TRUE, FALSE), g.highlightTextColor);
    // An unselected row keeps the button text colour even at 8 bits, and this getter accepts a
    // null grid.
    EXPECT_EQ(m_theme.GetGridExpandBoxColor(nullptr, FALSE, TRUE), g.buttonTextColor);
}

// Two grids go through the same getters, one with bar colours and a custom alternate colour, first
// at 32 bits and then at 8. At the low depth the answers are plain palette colours instead of
// scaled ones.
TEST_F(VisualManagerGridTest, HeaderAndSortedColumnColoursDependOnDepthAndGrid)
{
    CZUVIGridCtrl onDialog;
    CZUVIGridCtrl onBar;
    onBar.SetControlBarColors(TRUE);
    onBar.SetCustomAlternateColor(RGB(200, 100, 0));

    ZUVIGlobalData.bitsPerPixel = 32;
    EXPECT_EQ(m_theme.GetGridHeaderBackgroundColor(&onDialog), CZUVIDrawManager::ScaleColor(g.buttonFaceColor, 94));
    EXPECT_EQ(m_theme.GetGridHeaderBackgroundColor(&onBar), CZUVIDrawManager::ScaleColor(g.barFaceColor, 94));
    // White makes the next expectation a fixed number. Both sorted-column colours are 97 percent
    // of their source: 255 gives 247.35, kept as 247, and the custom RGB(200, 100, 0) gives
    // RGB(194, 97, 0).
    ZUVIGlobalData.windowColor = RGB(255, 255, 255);
    EXPECT_EQ(m_theme.GetGridSortedColumnColor(&onDialog), RGB(247, 247, 247));
    EXPECT_EQ(m_theme.GetGridSortedColumnColor(&onBar), RGB(194, 97, 0));
    DibDC indent(4, 4);
    m_theme.OnFillGridRowLeftOffset(&onBar, &indent.Cdc(), CRect(0, 0, 4, 4));
    // This equals the RGB(101, 102, 103) from SetUp, so the indent is filled from the global
    // colour and not from a brush with the system's shadow.
    EXPECT_EQ(SampleColor(indent, 1, 1), g.barShadowColor);
    m_theme.OnFillGridRowLeftOffset(&onDialog, &indent.Cdc(), CRect(0, 0, 4, 4));
    EXPECT_EQ(SampleColor(indent, 1, 1), g.buttonShadowColor);

    ZUVIGlobalData.bitsPerPixel = 8;
    EXPECT_EQ(m_theme.GetGridHeaderBackgroundColor(&onDialog), g.buttonShadowColor);
    EXPECT_EQ(m_theme.GetGridHeaderBackgroundColor(&onBar), g.barShadowColor);
    // At 8 bits the custom colour comes back unscaled, where 32 bits gave RGB(194, 97, 0).
    EXPECT_EQ(m_theme.GetGridSortedColumnColor(&onBar), RGB(200, 100, 0));
}

TEST_F(VisualManagerGridTest, SelectAllMarkerIsTheLowerRightTriangle)
{
    DibDC dib(20, 20);
    dib.Fill(kThemePaper);
    m_theme.OnDrawGridSelectAllMarkerEx(nullptr, &dib.Cdc(), CRect(0, 0, 20, 20), 0, FALSE);
    // The dividing diagonal runs from the lower left to the upper right corner, where x + y is
    // about 20. The point (17, 17) adds up to 34 and lies inside the triangle, (2, 2) adds up to 4
    // and lies outside.
    EXPECT_EQ(SampleColor(dib, 17, 17), g.buttonShadowColor);
    EXPECT_EQ(SampleColor(dib, 2, 2), kThemePaperColor);
    // The clip is gone afterwards.
    dib.Cdc().FillSolidRect(CRect(0, 0, 20, 20), RGB(1, 2, 3));
    EXPECT_EQ(SampleColor(dib, 2, 2), RGB(1, 2, 3));
}

TEST_F(VisualManagerGridTest, CaptionRowLinesTakeTheGridsColoursWhenSet)
{
    CZUVIGridCtrl grid;
    // Without colours of its own the grid's lines depend on the contrast mode, so the expectation
    // is worked out from the running system's setting.
    const COLORREF clrDefault = g.IsHighContrastMode() ? g.barShadowColor : g.buttonFaceColor;
    struct Case
    {
        COLORREF vert, horz;
        COLORREF expectVert, expectHorz;
    };
    // kNoColor stands for a grid that sets no line colour. The second row uses red and blue so
    // that a swap of the vertical and horizontal line would show.
    const Case cases[] = {
        {kNoColor, kNoColor, clrDefault, clrDefault},
        {RGB(255, 0, 0), RGB(0, 0, 255), RGB(255, 0, 0), RGB(0, 0, 255)},
    };
    for (const Case& c : cases)
    {
        grid.SetCaptionRowLineColors(c.vert, c.horz);
        // Larger than the 20 by 10 row, so that the pixels just outside it can be sampled too.
        DibDC dib(30, 20);
        dib.Fill(kThemePaper);
        EXPECT_EQ(m_theme.OnFillGridCaptionRow(&grid, &dib.Cdc(), CRect(0, 0, 20, 10)), g.barTextColor);
        EXPECT_EQ(SampleColor(dib, 5, 5), m_barFace);
        // The vertical line sits at x = 20, one column past the rectangle's last column 19, while
        // the horizontal lines take its first and last rows, 0 and 9.
        EXPECT_EQ(SampleColor(dib, 20, 5), c.expectVert);
        EXPECT_EQ(SampleColor(dib, 5, 0), c.expectHorz);
        EXPECT_EQ(SampleColor(dib, 5, 9), c.expectHorz);
        EXPECT_EQ(SampleColor(dib, 5, 12), kThemePaperColor);
    }
}

TEST_F(VisualManagerGridTest, DataBarLookFollowsTheWindowColour)
{
    struct Case
    {
        COLORREF window, fill, frame;
    };
    // The frame contrasts with the fill in opposite directions: on a white window it is darker
    // than the fill, on a dark window lighter.
    const Case cases[] = {
        {RGB(255, 255, 255), RGB(205, 221, 249), RGB(156, 187, 243)},
        {RGB(20, 20, 20), RGB(20, 75, 175), RGB(76, 131, 233)},
    };
    for (const Case& c : cases)
    {
        ZUVIGlobalData.windowColor = c.window;
        DibDC dib(20, 10);
        m_theme.OnDrawGridDataBar(nullptr, &dib.Cdc(), CRect(0, 0, 20, 10));
        EXPECT_EQ(SampleColor(dib, 10, 5), c.fill);
        // Opposite corners of the rectangle, both inside it: the frame does not reach beyond the
        // bar's own area.
        EXPECT_EQ(SampleColor(dib, 0, 0), c.frame);
        EXPECT_EQ(SampleColor(dib, 19, 9), c.frame);
    }
}

TEST_F(VisualManagerGridTest, ClassicColumnHeaderItemIsADoubleRaisedFrame)
{
    // With the theme handles closed the classic drawing is used on a system with visual styles as
    // well, so the pixel checks do not depend on the desktop theme.
    m_theme.CloseThemeHandles();
    DibDC dib(20, 20);
    m_theme.OnDrawGridColumnHeaderItem(nullptr, &dib.Cdc(), CRect(0, 0, 20, 20));
    EXPECT_EQ(SampleColor(dib, 10, 10), g.buttonFaceColor);
    EXPECT_EQ(SampleColor(dib, 0, 0), g.windowColor);
    // Column 19 is the outer frame and column 18 the inner one. Their different colours at the
    // lower right show that two frames were drawn.
    EXPECT_EQ(SampleColor(dib, 19, 19), g.buttonTextColor);
    EXPECT_EQ(SampleColor(dib, 18, 18), g.buttonShadowColor);

    // A selected chooser item is highlighted inside that frame.
    EXPECT_EQ(m_theme.OnDrawGridColumnChooserItem(nullptr, &dib.Cdc(), CRect(0, 0, 20, 20), TRUE),
              g.highlightTextColor);
    EXPECT_EQ(SampleColor(dib, 10, 10), g.highlightColor);
    EXPECT_EQ(SampleColor(dib, 0, 0), g.windowColor);
}

TEST_F(VisualManagerGridTest, ColourSetAndColourPair)
{
    CZUVIGridColorSet colors;
    // An arbitrary value that must come back as m_clrShadow, which shows that the shadow entry is
    // taken from this member.
    m_theme.m_nPopupShadowValue = 40;
    m_theme.OnFillGridColorSet(nullptr, colors, RGB(9, 9, 9));
    EXPECT_EQ(colors.m_clrBackground, g.windowColor);
    EXPECT_EQ(colors.m_clrBackground2, g.windowColor);
    EXPECT_EQ(colors.m_clrLine, g.barShadowColor);
    EXPECT_EQ(colors.m_clrLineLight, g.barLightColor);
    EXPECT_EQ(colors.m_clrSelection, g.highlightColor);
    EXPECT_EQ(colors.m_clrSelection2, g.highlightColor);
    EXPECT_EQ(colors.m_clrShadow, 40u);
    // A COLORREF keeps red in its lowest byte, so 0xFF0000 is blue here and 0x00FF00 is green.
    EXPECT_EQ(colors.m_clrMarker1, 0xFF0000u);
    EXPECT_EQ(colors.m_clrMarker2, 0x00FF00u);

    // The two line colours are made different so that the samples tell which one was used: TRUE
    // paints with m_clrLine and FALSE with m_clrLineLight.
    colors.m_clrLine = RGB(1, 2, 3);
    colors.m_clrLineLight = RGB(4, 5, 6);
    DibDC dib(4, 4);
    m_theme.OnFillColorPairRect(nullptr, &dib.Cdc(), CRect(0, 0, 4, 4), colors, TRUE);
    EXPECT_EQ(SampleColor(dib, 1, 1), RGB(1, 2, 3));
    m_theme.OnFillColorPairRect(nullptr, &dib.Cdc(), CRect(0, 0, 4, 4), colors, FALSE);
    EXPECT_EQ(SampleColor(dib, 1, 1), RGB(4, 5, 6));
}

TEST_F(VisualManagerGridTest, ItemTextIsDrawnOnlyWhereTheItemMayPaint)
{
    struct Case
    {
        CRect clip;
        bool drawn;
    };
    // The item's rectangle is the same in both cases and just the clip changes. One column of clip
    // is too narrow for any text to appear.
    const Case cases[] = {{CRect(0, 0, 60, 20), true}, {CRect(0, 0, 1, 20), false}};
    for (const Case& c : cases)
    {
        CZUVIGridItem item;
        item.SetRects(CRect(0, 0, 60, 20), c.clip);
        DibDC dib(60, 20);
        dib.Fill(kThemePaper);
        // Set explicitly so that the check after the drawing has a known mode to compare with. The
        // expected text colour 0 is the default black of a new device context.
        dib.Cdc().SetBkMode(OPAQUE);
        m_theme.OnDrawItemTextInWindowFont(nullptr, &dib.Cdc(), &item, L"WWW", TRUE);
        EXPECT_EQ(CountColor(dib, g.hotLightColor) > 0, c.drawn);
        // The hot-light text colour and the transparent mode last only for the drawing.
        EXPECT_EQ(dib.Cdc().GetTextColor(), COLORREF(0));
        EXPECT_EQ(dib.Cdc().GetBkMode(), OPAQUE);
    }
}
