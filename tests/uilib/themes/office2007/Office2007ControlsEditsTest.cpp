// The Office 2007 theme's buttons of edit-like controls, push buttons, group boxes, sliders and the
// colours of lists, with the shipped Luna blue document, drawn into 32-bit device contexts.

#include "tests/uilib/drawing/DcStateCheck.h"
#include "tests/uilib/themes/Office2007TestSupport.h"
#include "tests/uilib/drawing/ThemeTestSupport.h"
#include "uilib/bars/buttons/ZUVIToolbarComboBoxButton.h"
#include "uilib/controls/buttons/ZUVIButton.h"
#include "uilib/controls/pickers/ZUVIDateTimeCtrl.h"
#include "uilib/controls/basic/ZUVIGroup.h"
#include "uilib/controls/edits/ZUVISpinButtonCtrl.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/theme/ZUVIMenuGlyphSet.h"

#include <memory>
#include <tuple>
#include <vector>

namespace office2007edits
{
using office2007test::RendererRows;

// Draws parts of edit-like controls, push buttons, group boxes and slider thumbs onto small
// paper-coloured sheets and checks the result by pixels. The scheme is loaded into the theme
// before a test body runs, and the tests then call the theme's drawing methods through one sheet
// helper. Expected values come from one of two sources: the theme's own image rows drawn directly
// for comparison, or flat colours written into the theme beforehand so that single samples are
// exact. Images and colours in the theme are shared state, so a test changes them before the
// drawing that depends on them. Paper left showing proves that nothing was drawn there. The plain
// colour and index getters are compared directly, without a sheet.
class Office2007ControlsEditsTest : public office2007test::Office2007StyleTest
{
protected:
    // A fatal failure here makes googletest skip the test body, so no test compares pixels or
    // colours against a theme whose scheme did not load.
    void SetUp() override
    {
        ASSERT_TRUE(office2007test::LoadShippedScheme(theme, office2007test::kSchemeDocuments[0]));
    }

    // The sheet is filled before the callback runs, so a pixel still in the paper colour was left
    // alone by the drawing. The caller owns the result; a sheet created inside an expectation
    // lives until that whole statement ends. Narrow controls pass their own size so that the
    // control covers the sheet exactly.
    template <typename Draw>
    std::unique_ptr<DibDC> Sheet(Draw draw, int cx = 40, int cy = 24)
    {
        auto sheet = std::make_unique<DibDC>(cx, cy);
        sheet->Fill(kThemePaper);
        draw(sheet->Cdc());
        return sheet;
    }

    // Plain combo-button colours, each state its own solid face and border.
    void SetSolidComboButtonColours()
    {
        // Equal start and finish colours make the gradient flat, so a face sample is exact
        // wherever it is taken. Tens tell the state and the last digit the part: 20 is the hot
        // face, 21 the hot border. The date-time and spin tests expect these colours with the
        // combo image still loaded, while the drop button test has to empty that image first.
        theme.m_clrComboBtnStart = theme.m_clrComboBtnFinish = RGB(10, 10, 10);
        theme.m_clrComboBtnBorder = RGB(11, 11, 11);
        theme.m_clrComboBtnHighlightedStart = theme.m_clrComboBtnHighlightedFinish = RGB(20, 20, 20);
        theme.m_clrComboBtnBorderHighlighted = RGB(21, 21, 21);
        theme.m_clrComboBtnPressedStart = theme.m_clrComboBtnPressedFinish = RGB(30, 30, 30);
        theme.m_clrComboBtnBorderPressed = RGB(31, 31, 31);
        theme.m_clrComboBtnDisabledStart = theme.m_clrComboBtnDisabledFinish = RGB(40, 40, 40);
        theme.m_clrComboBtnBorderDisabled = RGB(41, 41, 41);
    }
};

TEST_F(Office2007ControlsEditsTest, EveryImageTheControlsDrawHoldsTheRowsTheyUse)
{
    // The numbers are row counts, one more than the highest row index needed: the push button
    // needs 7 because a disabled face uses row 6, and the ribbon combo button needs 6 because the
    // alternative look rests on row 5.
    office2007test::ExpectEverySchemeHoldsTheRows(theme,
                                                  {
                                                      {"check box", theme.m_rndRibbonBtnCheck, 12},
                                                      {"radio button", theme.m_rndRibbonBtnRadio, 8},
                                                      {"push button", theme.m_rndRibbonBtnPush, 7},
                                                      {"list item", theme.m_rndRibbonBtnNormal_S, 3},
                                                      {"group frame", theme.m_rndRibbonBtnGroup, 1},
                                                      {"combo button", theme.m_rndComboBoxBtn, 4},
                                                      {"ribbon combo button", theme.m_rndRibbonComboBoxBtn, 6},
                                                      {"tasks scroll button", theme.m_rndTaskScrollBtn, 2},
                                                      {"progress", theme.m_rndRibbonProgressNormal, 1},
                                                  },
                                                  [&]
                                                  {
                                                      // The thumb skins are an array, so they are checked
                                                      // in a loop through the callback instead of the
                                                      // table. Four rows match the four thumb states that
                                                      // the slider test tells apart.
                                                      for (int nSkin = 0; nSkin < 6; ++nSkin)
                                                          EXPECT_GE(RendererRows(theme.m_rndSliderThumb[nSkin]), 4)
                                                              << "slider thumb " << nSkin;
                                                  });
}

// With its image a drop button shows one row per state, reaching over the combo's frame; without
// one, the state's gradient triple, the frame lying on the combo's border.
TEST_F(Office2007ControlsEditsTest, DropButtonStatesShowTheirImageRowsOrTheirColourTriples)
{
    // The rectangle leaves paper on all four sides of the 40 by 24 sheet, so drawing beyond the
    // button can be detected.
    const CRect button(4, 4, 24, 20);
    std::vector<std::unique_ptr<DibDC>> rows;
    // The flags are disabled, dropped and hot, giving the states resting, hot, dropped while hot,
    // and disabled.
    for (const auto& [disabled, dropped, hot] : {std::tuple{FALSE, FALSE, FALSE}, std::tuple{FALSE, FALSE, TRUE},
                                                 std::tuple{FALSE, TRUE, TRUE}, std::tuple{TRUE, FALSE, FALSE}})
    {
        rows.push_back(
            Sheet([&](CDC& dc) { theme.OnDrawComboDropButton(&dc, button, disabled, dropped, hot, nullptr); }));
        // The right edge of a CRect is exclusive: the button's last column is 23, so ink in column
        // 24 shows that the image reaches past it.
        EXPECT_NE(SampleColor(*rows.back(), button.right, 12), kThemePaperColor) << "one pixel over at the right";
    }
    // Starting at a + 1 compares each pair once, six pairs for four sheets, and never a sheet with
    // itself, which would always match.
    for (size_t a = 0; a < rows.size(); ++a)
        for (size_t b = a + 1; b < rows.size(); ++b)
            EXPECT_FALSE(SamePixels(*rows[a], *rows[b])) << a << " and " << b;

    // Emptying the renderer is what sends the theme to the colour triples. It must come after the
    // image rows were drawn and before the next sheets; the finished sheets keep their pixels.
    theme.m_rndComboBoxBtn.CleanUp();
    SetSolidComboButtonColours();
    const auto hot = Sheet([&](CDC& dc) { theme.OnDrawComboDropButton(&dc, button, FALSE, FALSE, TRUE, nullptr); });
    EXPECT_EQ(SampleColor(*hot, 10, button.top - 1), RGB(21, 21, 21)) << "frame above the button";
    // The point lies two pixels in from the corner, inside the frame and well away from the
    // button's centre.
    EXPECT_EQ(SampleColor(*hot, 6, 6), RGB(20, 20, 20));
    EXPECT_EQ(SampleColor(*hot, button.left, 12), RGB(21, 21, 21)) << "a marked button keeps its left frame";
    const auto disabled =
        Sheet([&](CDC& dc) { theme.OnDrawComboDropButton(&dc, button, TRUE, FALSE, FALSE, nullptr); });
    // A disabled button's frame is not enlarged: its top line is at y 4, where the hot button
    // above had its line at y 3, and y 3 stays paper.
    EXPECT_EQ(SampleColor(*disabled, 10, button.top), RGB(41, 41, 41)) << "frame on the button itself";
    EXPECT_EQ(SampleColor(*disabled, 10, button.top - 1), kThemePaperColor);
    EXPECT_EQ(SampleColor(*disabled, 6, 6), RGB(40, 40, 40));
}

// The push look ignores the combo images: the push skin's row of the state on the control's field,
// the arrow centred in the whole face, nothing over the combo's frame.
TEST_F(Office2007ControlsEditsTest, APushLookDropButtonShowsThePushSkinAndItsArrowInTheWholeFace)
{
    const CRect button(4, 4, 24, 20);
    CZUVIToolbarComboBoxButton combo;
    combo.SetPushLook(TRUE);
    // Dropped outranks hot: with both set the expected row is 2, not 1. Disabled jumps to row 6.
    const struct
    {
        BOOL bDisabled;
        BOOL bDropped;
        BOOL bHot;
        UINT nRow;
    } cases[] = {{FALSE, FALSE, FALSE, 0}, {FALSE, FALSE, TRUE, 1}, {FALSE, TRUE, TRUE, 2}, {TRUE, FALSE, FALSE, 6}};
    for (const auto& c : cases)
    {
        const auto drawn =
            Sheet([&](CDC& dc) { theme.OnDrawComboDropButton(&dc, button, c.bDisabled, c.bDropped, c.bHot, &combo); });
        // The expected sheet is composed by hand in the order field, skin, arrow. The order
        // matters because each layer is painted over the one before; the field and the arrow's
        // colour both change when disabled.
        const auto expected = Sheet(
            [&](CDC& dc)
            {
                dc.FillRect(button, c.bDisabled ? &ZUVIGlobalData.barFaceBrush : &ZUVIGlobalData.windowBrush);
                theme.m_rndRibbonBtnPush.Draw(&dc, button, c.nRow);
                CZUVIMenuGlyphSet::Draw(&dc, CZUVIMenuGlyphSet::ArrowDown, button,
                                        c.bDisabled ? CZUVIMenuGlyphSet::Gray : CZUVIMenuGlyphSet::Plain);
            });
        EXPECT_TRUE(SamePixels(*drawn, *expected)) << "row " << c.nRow;
        // The opposite of the image case: column 24, just outside the button, must stay paper.
        EXPECT_EQ(SampleColor(*drawn, button.right, 12), kThemePaperColor) << "row " << c.nRow;
    }
}

// A ribbon combo asking for the alternative look rests on the image's row 5; marked states keep theirs.
TEST_F(Office2007ControlsEditsTest, ARibbonComboWithTheAlternativeLookRestsOnItsOwnRow)
{
    const CRect button(4, 4, 24, 20);
    CZUVIToolbarComboBoxButton plain, alternative;
    plain.SetRibbonCombo(TRUE);
    alternative.SetRibbonCombo(TRUE);
    alternative.SetRibbonAlternativeNormal(TRUE);
    // Only the hot flag and the combo vary; disabled and dropped stay off, so any difference
    // between two sheets comes from the alternative look or from hot.
    const auto draw = [&](CZUVIToolbarComboBoxButton& combo, BOOL bHot)
    { return Sheet([&](CDC& dc) { theme.OnDrawComboDropButton(&dc, button, FALSE, FALSE, bHot, &combo); }); };
    const auto row5 = Sheet(
        [&](CDC& dc)
        {
            // The image is laid one pixel over the button at the top, right and bottom but not at
            // the left, here (4, 3, 25, 21).
            theme.m_rndRibbonComboBoxBtn.Draw(
                &dc, CRect(button.left, button.top - 1, button.right + 1, button.bottom + 1), 5);
        });
    const auto resting = draw(alternative, FALSE);
    // The reference sheet holds the bare image without an arrow, so a point near the corner is
    // compared instead of the whole sheets.
    EXPECT_EQ(SampleColor(*resting, 6, 6), SampleColor(*row5, 6, 6));
    EXPECT_FALSE(SamePixels(*resting, *draw(plain, FALSE)));
    // The same two combos that differ at rest must match pixel for pixel when hot, so the flag
    // affects the resting state alone.
    EXPECT_TRUE(SamePixels(*draw(alternative, TRUE), *draw(plain, TRUE)));
}

// A flat date-time control shows only the arrow until its button is hot or pressed.
TEST_F(Office2007ControlsEditsTest, AFlatDateTimeButtonAtRestShowsOnlyItsArrow)
{
    SetSolidComboButtonColours();
    // The button fills its 16 by 20 sheet, so (0, 0) is a corner of the frame and (2, 2) is face.
    const CRect button(0, 0, 16, 20);
    CZUVIDateTimeCtrl flat, framed;
    flat.SetFlatMode(TRUE);
    const auto draw = [&](CZUVIDateTimeCtrl& control, BOOL bPressed, BOOL bHot)
    {
        return Sheet([&](CDC& dc) { theme.OnDrawDateTimeDropButton(&dc, button, FALSE, bPressed, bHot, &control); }, 16,
                     20);
    };
    const auto rest = draw(flat, FALSE, FALSE);
    EXPECT_EQ(SampleColor(*rest, 0, 0), kThemePaperColor);
    EXPECT_EQ(SampleColor(*rest, 2, 2), kThemePaperColor);
    // The other sheet is drawn on by an empty callback, so the comparison proves that something
    // was drawn although both the frame and face samples are paper.
    EXPECT_FALSE(SamePixels(*rest, *Sheet([](CDC&) {}, 16, 20))) << "the arrow";
    const auto hot = draw(flat, FALSE, TRUE);
    EXPECT_EQ(SampleColor(*hot, 0, 0), RGB(21, 21, 21));
    EXPECT_EQ(SampleColor(*hot, 2, 2), RGB(20, 20, 20));
    // Pressed without hot is enough to bring the face back, in the pressed colours.
    EXPECT_EQ(SampleColor(*draw(flat, TRUE, FALSE), 2, 2), RGB(30, 30, 30));
    EXPECT_EQ(SampleColor(*draw(framed, FALSE, FALSE), 2, 2), RGB(10, 10, 10)) << "a framed control's resting face";
}

// Image indexes of the navigation history buttons: disabled 1, hot 0, otherwise 5.
TEST_F(Office2007ControlsEditsTest, NavigationButtonsTakeTheImageOfTheirState)
{
    // The first argument is hot, the second disabled. Disabled wins when both are set, which gives
    // 1 rather than 0.
    EXPECT_EQ(theme.GetNavigationButtonImageIndex(FALSE, FALSE), 5);
    EXPECT_EQ(theme.GetNavigationButtonImageIndex(TRUE, FALSE), 0);
    EXPECT_EQ(theme.GetNavigationButtonImageIndex(TRUE, TRUE), 1);
    EXPECT_EQ(theme.GetNavigationButtonImageIndex(FALSE, TRUE), 1);
}

TEST_F(Office2007ControlsEditsTest, EditBordersTakeTheColourOfTheirStateInsideByOnePixel)
{
    // The last case sets both flags to show that disabled outranks hot.
    const struct
    {
        BOOL bDisabled;
        BOOL bHot;
        COLORREF expected;
    } cases[] = {{FALSE, FALSE, theme.m_clrEditBorder},
                 {FALSE, TRUE, theme.m_clrEditBorderHighlighted},
                 {TRUE, TRUE, theme.m_clrEditBorderDisabled}};
    for (const auto& c : cases)
    {
        const auto sheet =
            Sheet([&](CDC& dc) { theme.OnDrawEditBorder(&dc, CRect(0, 0, 40, 24), c.bDisabled, c.bHot, nullptr); });
        // Row 12 is half way down, clear of the top and bottom lines, so the samples meet only the
        // left edge: paper in column 0, border in column 1.
        EXPECT_EQ(SampleColor(*sheet, 1, 12), c.expected) << c.bDisabled << c.bHot;
        EXPECT_EQ(SampleColor(*sheet, 0, 12), kThemePaperColor);
    }
}

// Flags 1 | 8: the first part pressed, the second hot; both framed in their own border colour.
TEST_F(Office2007ControlsEditsTest, SpinPartsShowThePressedAndHotTriplesOfTheirFlags)
{
    SetSolidComboButtonColours();
    // The 24-pixel height splits into two parts of 12. Rows 6 and 18 meet each part's left border
    // half way down, while (2, 2) and (2, 21) meet the faces near the outer corners.
    const CRect spin(0, 0, 16, 24);
    const auto sheet = Sheet(
        [&](CDC& dc)
        {
            EXPECT_TRUE(theme.OnDrawSpinButtons(
                &dc, spin, CZUVISpinButtonCtrl::FirstPressed | CZUVISpinButtonCtrl::SecondHot, FALSE, nullptr));
        },
        16, 24);
    EXPECT_EQ(SampleColor(*sheet, 0, 6), RGB(31, 31, 31));
    EXPECT_EQ(SampleColor(*sheet, 2, 2), RGB(30, 30, 30));
    EXPECT_EQ(SampleColor(*sheet, 0, 18), RGB(21, 21, 21));
    EXPECT_EQ(SampleColor(*sheet, 2, 21), RGB(20, 20, 20));
    // The 1 is the first part's pressed flag; the disabled flag must override it.
    const auto disabled =
        Sheet([&](CDC& dc) { theme.OnDrawSpinButtons(&dc, spin, CZUVISpinButtonCtrl::Disabled | 1, FALSE, nullptr); },
              16, 24);
    EXPECT_EQ(SampleColor(*disabled, 2, 2), RGB(40, 40, 40)) << "a disabled spin shows no pressed part";
    EXPECT_EQ(theme.GetSpinButtonBorderColor(nullptr), theme.m_clrRibbonEditBorder);
}

TEST_F(Office2007ControlsEditsTest, BrowseAndClearButtonsAndPromptColours)
{
    COLORREF text = 0;
    const auto hot =
        Sheet([&](CDC& dc) { EXPECT_TRUE(theme.OnDrawBrowseButton(&dc, CRect(0, 0, 40, 24), nullptr, 2, text)); });
    // This must be checked before the next drawing, which writes its own colour into the same
    // variable. State 2 yields the highlighted text, state 0 the ordinary bar text.
    EXPECT_EQ(text, theme.m_clrRibbonPanelBtnTextHighlighted);
    const auto normal = Sheet([&](CDC& dc) { theme.OnDrawBrowseButton(&dc, CRect(0, 0, 40, 24), nullptr, 0, text); });
    EXPECT_EQ(text, ZUVIGlobalData.barTextColor);
    EXPECT_FALSE(SamePixels(*hot, *normal));

    const auto clear = Sheet([&](CDC& dc) { theme.OnDrawEditClearButton(&dc, nullptr, CRect(4, 4, 20, 20)); });
    EXPECT_EQ(SampleColor(*clear, 12, 12), theme.m_clrRibbonEdit);
    EXPECT_EQ(SampleColor(*clear, 12, 2), kThemePaperColor);

    COLORREF prompt = 0, link = 0;
    theme.GetEditPromptColors(prompt, link, nullptr);
    // The prompt colour is derived from the current bar shadow colour, whereas the link colour is
    // a fixed value that does not come from the scheme.
    EXPECT_EQ(prompt, CZUVIDrawManager::ColorMakeDarker(ZUVIGlobalData.barShadowColor, 0.3));
    EXPECT_EQ(link, RGB(255, 165, 0));
}

// Rows: 0 normal, 1 hot or focused, 2 pressed, 3 checked, 5 default, 6 disabled.
TEST_F(Office2007ControlsEditsTest, PushButtonsPickTheRowOfTheirState)
{
    const CRect face(0, 0, 40, 24);
    const auto row = [&](int nRow)
    { return Sheet([&](CDC& dc) { theme.m_rndRibbonBtnPush.Draw(&dc, face, UINT(nRow)); }); };
    // Hot outranks default, so a hot default button takes row 1 and not 5. Pushed outranks hot
    // with row 2, and checked moves from row 3 to row 4 when hot.
    const struct
    {
        BOOL bDefault;
        BOOL bHot;
        BOOL bPushed;
        BOOL bChecked;
        int nRow;
    } cases[] = {{FALSE, FALSE, FALSE, FALSE, 0}, {TRUE, FALSE, FALSE, FALSE, 5}, {TRUE, TRUE, FALSE, FALSE, 1},
                 {FALSE, TRUE, TRUE, FALSE, 2},   {FALSE, FALSE, FALSE, TRUE, 3}, {FALSE, TRUE, FALSE, TRUE, 4}};
    for (const auto& c : cases)
    {
        // A fresh button for each case keeps flags from one case out of the next.
        CZUVIButton button;
        button.SetDefaultButton(c.bDefault);
        button.SetHighlighted(c.bHot);
        button.SetPushed(c.bPushed);
        button.SetChecked(c.bChecked);
        COLORREF text = 0;
        const auto sheet = Sheet([&](CDC& dc) { EXPECT_TRUE(theme.OnDrawPushButton(&dc, face, &button, text)); });
        // The whole sheets must match, so the theme may add nothing to the skin here; the text
        // colour is only handed back to the caller.
        EXPECT_TRUE(SamePixels(*sheet, *row(c.nRow))) << "row " << c.nRow;
        EXPECT_EQ(text, c.bHot ? theme.m_clrRibbonPanelBtnTextHighlighted : ZUVIGlobalData.barTextColor);
    }
}

// Without a caption the frame's top lies half the height of "A" below the rectangle, closed all round.
TEST_F(Office2007ControlsEditsTest, AGroupBoxWithoutCaptionDrawsAClosedFrameHalfALineDown)
{
    CZUVIGroup group;
    int top = 0;
    const auto sheet = Sheet(
        [&](CDC& dc)
        {
            // The height is measured on the same device context that the group is drawn into,
            // because the extent depends on the font selected there. The value is kept outside the
            // callback for the frame drawn later.
            top = dc.GetTextExtent(CString(L"A")).cy / 2;
            // Declared before the drawing call, this object is destroyed after it, at the end of
            // the callback, so its check covers what the call left in the device context.
            DcStateCheckAtEnd check(dc.GetSafeHdc());
            EXPECT_EQ(theme.OnDrawGroup(&dc, &group, CRect(0, 0, 40, 24), L""), 0);
        });
    // With a top of 0 the sample at top - 1 would fall off the sheet and the frame would not be
    // lowered at all, so the test stops here.
    ASSERT_GT(top, 0);
    const auto frame = Sheet([&](CDC& dc) { theme.m_rndRibbonBtnGroup.DrawFrame(&dc, CRect(0, top, 40, 24), 0); });
    EXPECT_TRUE(SamePixels(*sheet, *frame));
    EXPECT_EQ(SampleColor(*sheet, 20, top - 1), kThemePaperColor);
}

TEST_F(Office2007ControlsEditsTest, ListTreeAndSliderColoursFollowTheStyle)
{
    EXPECT_EQ(theme.GetListControlItemBkColor(nullptr, TRUE, FALSE), theme.m_clrRibbonComboBtnHighlightedStart);
    EXPECT_EQ(theme.GetListControlItemBkColor(nullptr, FALSE, FALSE), ZUVIGlobalData.barShadowColor);
    EXPECT_EQ(theme.GetListControlItemTextColor(nullptr, TRUE, FALSE), theme.m_clrToolBarBtnTextHighlighted);
    const CZUVIGlobalData& g = ZUVIGlobalData;
    // the tree's background and unselected items; a selection in a focused tree; one the tree shows without focus
    const struct
    {
        BOOL bSelected, bFocused;
        COLORREF clrBk, clrText;
    } items[] = {{FALSE, FALSE, g.barLightColor, g.barTextColor},
                 {TRUE, TRUE, theme.m_clrRibbonComboBtnHighlightedStart, theme.m_clrToolBarBtnTextHighlighted},
                 {TRUE, FALSE, g.barShadowColor, g.barTextColor}};
    for (const auto& item : items)
    {
        EXPECT_EQ(theme.GetTreeControlBkColor(nullptr, item.bSelected, item.bFocused, FALSE), item.clrBk)
            << item.bSelected << item.bFocused;
        EXPECT_EQ(theme.GetTreeControlTextColor(nullptr, item.bSelected, item.bFocused, FALSE), item.clrText)
            << item.bSelected << item.bFocused;
    }
    // The flags are hot, pressed and disabled; pressed outranks hot, as the second call shows.
    EXPECT_EQ(theme.GetSliderCtrlBorderColor(nullptr, TRUE, FALSE, FALSE), theme.m_clrComboBorderHighlighted);
    EXPECT_EQ(theme.GetSliderCtrlBorderColor(nullptr, TRUE, TRUE, FALSE), theme.m_clrComboBorderPressed);
    EXPECT_EQ(theme.GetSliderCtrlBorderColor(nullptr, FALSE, FALSE, FALSE), ZUVIGlobalData.barDarkShadowColor);
    EXPECT_EQ(theme.GetSliderCtrlThumbFillColor(nullptr, FALSE, FALSE, FALSE), theme.m_clrMenuBarGradientDark);
    EXPECT_EQ(theme.GetItemTextColorByState(TRUE), ZUVIGlobalData.hotLightColor);
    EXPECT_TRUE(theme.IsControlSeparatorDrawnByTheme());
}

// A slider thumb shows a row per state; one too small for the skin's sides falls back to the plain box.
TEST_F(Office2007ControlsEditsTest, SliderThumbStatesShowTheirRows)
{
    const CRect thumb(4, 2, 16, 22);
    std::vector<std::unique_ptr<DibDC>> states;
    for (const auto& [hot, pressed, disabled] : {std::tuple{FALSE, FALSE, FALSE}, std::tuple{TRUE, FALSE, FALSE},
                                                 std::tuple{TRUE, TRUE, FALSE}, std::tuple{FALSE, FALSE, TRUE}})
        states.push_back(Sheet(
            [&](CDC& dc) { theme.OnDrawSliderThumb(&dc, nullptr, thumb, hot, pressed, disabled, FALSE, 2, FALSE); }));
    for (size_t a = 0; a < states.size(); ++a)
        for (size_t b = a + 1; b < states.size(); ++b)
            EXPECT_FALSE(SamePixels(*states[a], *states[b])) << a << " and " << b;
    // The pairwise check would pass with any skin whose rows differ. Comparing the resting sheet
    // with row 0 of skin 1 also pins down which skin the theme chose.
    const auto skin = Sheet([&](CDC& dc) { theme.m_rndSliderThumb[1].Draw(&dc, thumb, 0); });
    EXPECT_TRUE(SamePixels(*states[0], *skin)) << "ticks below: the second skin";
}
}  // namespace office2007edits
