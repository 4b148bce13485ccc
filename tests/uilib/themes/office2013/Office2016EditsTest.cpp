// The Office 2013 to 2019 themes' combo boxes, edits, list boxes and text editors on paper: thin
// borders in the control border colours, drop buttons lit by state with a separator in the dark
// styles, combo items and the selection colours of the coloured styles.

#include "tests/uilib/themes/Office2016TestSupport.h"
#include "uilib/core/tooltips/ZUVIToolTipParams.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"

#include <gtest/gtest.h>

namespace office2016edits
{
using namespace office2016test;
using O13 = CZUVIVisualManager2013;
using O16 = CZUVIVisualManager2016;
using EditPaper = OfficePaperTest<60, 40>;

// The two borders go on separate halves of the 60 by 40 paper, so neither drawing can hide or
// overwrite the other. Each is probed at the middle height of its half, away from the corners.
TEST_F(EditPaper, ComboAndEditBordersAreThinLinesInTheControlBorderColours)
{
    O13& t = Use<O13>(O13::White);
    t.OnDrawComboBorder(&dc, CRect(0, 0, 60, 20), FALSE, FALSE, FALSE, nullptr);
    EXPECT_EQ(At(1, 10), RGB(171, 171, 171)) << "one pixel in";
    // The untouched column 0 proves the inset: the combo line sits at x = 1, while the edit border
    // below is checked at x = 0.
    EXPECT_EQ(At(0, 10), kThemePaperColor);
    EXPECT_EQ(At(30, 10), kThemePaperColor) << "the inside is the control's";
    t.OnDrawEditBorder(&dc, CRect(0, 20, 60, 40), TRUE, TRUE, nullptr);
    EXPECT_EQ(At(0, 30), RGB(210, 210, 210)) << "disabled, at the edge";
}

TEST_F(EditPaper, DropButtonsAreLitByStateAndTheDarkStylesSeparateThem)
{
    for (int nStyle : {O16::Colorful, O16::DarkGray, O16::Black})
    {
        SCOPED_TRACE(nStyle);
        // The expected fills are read from the theme after Use has set the style, so the table is
        // built anew for each style and the test pins which member is used, not its value.
        O16& t = Use<O16>(nStyle);
        const struct
        {
            BOOL bPressed;
            BOOL bHot;
            COLORREF fill;
        } cases[] = {
            {FALSE, FALSE, t.m_clrComboItemArea}, {FALSE, TRUE, t.m_clrHighlight}, {TRUE, TRUE, t.m_clrHighlightDn}};
        for (const auto& c : cases)
        {
            // Without fresh paper, a state that painted nothing would still show the button of the
            // state before it.
            dib.Fill(kThemePaper);
            t.OnDrawComboDropButton(&dc, CRect(20, 0, 40, 20), FALSE, c.bPressed, c.bHot, nullptr);
            EXPECT_EQ(At(22, 2), c.fill) << c.bPressed << c.bHot;
            // The button starts at x = 20, so the separator is looked for in that column and the
            // fill two pixels further in. Colorful is not dark and expects its fill in both
            // places; the idle button expects no separator in any style.
            const BOOL bSeparated = t.IsDarkTheme() && (c.bPressed || c.bHot);
            EXPECT_EQ(At(20, 2), bSeparated ? t.m_clrControlBorder : c.fill) << c.bPressed << c.bHot;
        }
    }
}

TEST_F(EditPaper, ComboItemsAndListBoxes)
{
    O13& t = Use<O13>(O13::LightGray);
    // A highlighted item that is not selected takes the stronger m_clrHighlightDn, and one that is
    // both takes m_clrHighlight. Swapping these two looks harmless but breaks the expected order.
    const struct
    {
        BOOL bHighlighted;
        BOOL bSelected;
        COLORREF fill;
    } cases[] = {{FALSE, FALSE, t.m_clrControlBack}, {TRUE, FALSE, t.m_clrHighlightDn}, {TRUE, TRUE, t.m_clrHighlight}};
    for (const auto& c : cases)
    {
        // OnFillComboBoxItem does two jobs, both checked: it paints the item and returns the text
        // colour to write on it.
        EXPECT_EQ(t.OnFillComboBoxItem(&dc, nullptr, 0, CRect(0, 0, 60, 20), c.bHighlighted, c.bSelected),
                  ZUVIGlobalData.barTextColor);
        EXPECT_EQ(At(30, 10), c.fill) << c.bHighlighted << c.bSelected;
    }
    EXPECT_EQ(t.OnFillListBox(&dc, nullptr, CRect(0, 20, 60, 40)), ZUVIGlobalData.barTextColor);
    EXPECT_EQ(At(30, 30), t.m_clrControlBack);
}

TEST_F(EditPaper, SelectionsOfTheColouredStylesAndWhite)
{
    // The bar colours are read from ZUVIGlobalData at the moment of each check, so the checks of a
    // style have to stand before the next Use call.
    O16& gray = Use<O16>(O16::DarkGray);
    EXPECT_EQ(gray.GetSelectionBkColor(nullptr, TRUE), gray.m_clrHighlight);
    EXPECT_EQ(gray.GetSelectionBkColor(nullptr, FALSE), gray.m_clrControlBack);
    EXPECT_EQ(gray.GetTextEditorSelectionBkColor(nullptr, FALSE), ZUVIGlobalData.barLightColor);
    EXPECT_EQ(gray.GetTextEditorAltTextColor(nullptr), ZUVIGlobalData.barShadowColor);
    O16& blue = Use<O16>(O16::Colorful);
    EXPECT_EQ(blue.GetTextEditorSelectionBkColor(nullptr, FALSE), ZUVIGlobalData.barShadowColor);
    EXPECT_EQ(blue.GetTextEditorTextColor(nullptr), ZUVIGlobalData.barTextColor);
    O16& white = Use<O16>(O16::White);
    // The qualified call skips virtual dispatch and runs the 2013 code on the same White object,
    // so any override that answered differently would show up here.
    EXPECT_EQ(white.GetSelectionBkColor(nullptr, TRUE),
              white.CZUVIVisualManager2013::GetSelectionBkColor(nullptr, TRUE))
        << "White keeps the Office 2013 answer";
}

TEST_F(EditPaper, DateTimeDropButtonsByState)
{
    // Three buttons side by side, 20 pixels each, so every probe lands on paper no other button
    // has touched. The first is pressed and hot at once, and pressed wins.
    O16& t = Use<O16>(O16::Black);
    t.OnDrawDateTimeDropButton(&dc, CRect(0, 0, 20, 20), FALSE, TRUE, TRUE, nullptr);
    EXPECT_EQ(At(1, 1), t.m_clrHighlightDn);
    t.OnDrawDateTimeDropButton(&dc, CRect(20, 0, 40, 20), FALSE, FALSE, TRUE, nullptr);
    EXPECT_EQ(At(21, 1), t.m_clrHighlight);
    t.OnDrawDateTimeDropButton(&dc, CRect(40, 0, 60, 20), TRUE, FALSE, FALSE, nullptr);
    EXPECT_EQ(At(41, 1), t.m_clrControlBack);
}
TEST_F(EditPaper, TooltipsAreFlatWhiteBoxesAndLightGrayInGray)
{
    O13& t = Use<O13>(O13::White);
    CZUVIToolTipParams params;
    // The two values set beforehand tell overwriting from keeping: the theme must clear the
    // rounded corners but leave the width of 321 alone.
    params.m_bRoundedCorners = TRUE;
    params.m_nMaxDescrWidth = 321;
    EXPECT_TRUE(t.GetToolTipParams(params, nullptr));
    EXPECT_FALSE(params.m_bRoundedCorners);
    EXPECT_EQ(params.m_nMaxDescrWidth, 321) << "kept";
    EXPECT_EQ(params.m_nPaddingX, 4);
    EXPECT_EQ(params.m_clrFill, ZUVIGlobalData.barHighlightColor);
    EXPECT_EQ(params.m_clrBorder, ZUVIGlobalData.barDarkShadowColor);
    O16& gray = Use<O16>(O16::DarkGray);
    // The same params go in again, still holding White's colours, so the gray style has to replace
    // the fill and the border itself.
    EXPECT_TRUE(gray.GetToolTipParams(params, nullptr));
    EXPECT_EQ(params.m_clrFill, RGB(240, 240, 240));
    EXPECT_EQ(params.m_clrBorder, RGB(171, 171, 171));
    EXPECT_EQ(params.m_clrText, ZUVIGlobalData.barTextColor);
}
TEST_F(EditPaper, SelectedListAndTreeItemsPerStyle)
{
    // A reference, not a copy: it shows the bar colours of whichever style is in force when it is
    // read, which the loop below depends on.
    const CZUVIGlobalData& g = ZUVIGlobalData;
    O13& white13 = Use<O13>(O13::White);
    EXPECT_EQ(white13.GetListControlItemBkColor(nullptr, TRUE, FALSE), white13.m_clrAccentHilite);
    EXPECT_EQ(white13.GetListControlItemBkColor(nullptr, FALSE, FALSE), g.barShadowColor);
    EXPECT_EQ(white13.GetListControlItemBkColor(nullptr, FALSE, TRUE), g.barLightColor);
    EXPECT_EQ(white13.GetListControlItemTextColor(nullptr, TRUE, FALSE),
              CZUVIDrawManager::GetContrastColor(white13.m_clrAccentHilite));
    EXPECT_EQ(white13.GetTreeControlBkColor(nullptr, FALSE, TRUE, FALSE), white13.m_clrControlBack) << "the control";
    EXPECT_EQ(white13.GetTreeControlTextColor(nullptr, FALSE, TRUE, FALSE), g.barTextColor);

    for (int nStyle : {O16::Colorful, O16::DarkGray, O16::Black})
    {
        O16& t = Use<O16>(nStyle);
        // Each style has its own colour for a selected item without focus; the list and the tree
        // are both checked against it, so they must agree.
        const COLORREF unfocused = nStyle == O16::Colorful ? g.barLightColor
                                   : nStyle == O16::Black  ? g.barShadowColor
                                                           : t.m_clrToolBarGradientDark;
        EXPECT_EQ(t.GetListControlItemBkColor(nullptr, TRUE, FALSE), t.m_clrHighlight) << nStyle;
        EXPECT_EQ(t.GetListControlItemBkColor(nullptr, FALSE, FALSE), unfocused) << nStyle;
        EXPECT_EQ(t.GetTreeControlBkColor(nullptr, TRUE, FALSE, FALSE), unfocused) << nStyle;
        EXPECT_EQ(t.GetListControlItemTextColor(nullptr, TRUE, FALSE), g.barTextColor) << nStyle;
        EXPECT_EQ(t.GetTreeControlTextColor(nullptr, TRUE, TRUE, FALSE), g.barTextColor) << nStyle;
    }
}
}  // namespace office2016edits
