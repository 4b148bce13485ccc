// The Scenic theme's ribbon buttons with the shipped style: every skin row a button state asks for
// exists, plain, grouped and split buttons paint the row of their state (compared with the renderer's
// own drawing of that row), the application button's tint follows the colour set last, and the zoom
// and status-bar skins by state.

#include "tests/uilib/themes/ScenicTestSupport.h"
#include "tests/uilib/drawing/ThemeTestSupport.h"
#include "uilib/bars/status/ZUVIStatusBar.h"
#include "uilib/ribbon/buttons/ZUVIRibbonButton.h"
#include "uilib/ribbon/edits/ZUVIRibbonEdit.h"
#include "uilib/ribbon/panels/ZUVIRibbonLaunchButton.h"
#include "uilib/ribbon/bar/ZUVIRibbonMainButton.h"

#include <gtest/gtest.h>

#include <vector>

namespace scenicbuttons
{
// Each test sets up a ribbon element in one state, lets the theme draw it on one sheet, and in
// most cases has the skin's renderer draw the expected row on a second sheet of the same size. The
// two sheets must then match within a small tolerance, so the tests pin down which skin and row a
// state selects rather than fixed colours. Clear resets both sheets between cases, because
// leftovers of an earlier row would spoil the next comparison. The row counts of the skins are
// checked separately.
class ScenicRibbonButtonsTest : public scenictest::ScenicSheetTest<96, 48>
{
protected:
    // No pixel of the drawing differs from the expected sheet by more than a rounding step.
    ::testing::AssertionResult MatchesExpected() const
    {
        // The scan stops at the first pixel that is off by more than 3, so the point reported is
        // in the topmost differing row. The bounds repeat the sheet size given to the base class
        // and must change with it.
        for (int y = 0; y < 48; ++y)
            for (int x = 0; x < 96; ++x)
                if (!ColorNear(SampleColor(dib, x, y), SampleColor(expected, x, y), 3))
                    return ::testing::AssertionFailure() << "first difference at " << x << "," << y;
        return ::testing::AssertionSuccess();
    }
    // Looks only at the theme's own sheet, not the expected one; all 4608 pixels must still be
    // paper.
    BOOL Untouched() const { return CountColor(dib, kThemePaperColor) == 96 * 48; }
};

// Every row a drawing picks by state lies in the renderer's image.
TEST_F(ScenicRibbonButtonsTest, EveryRowTheStatesAskForExists)
{
    // The count is one more than the highest row needed. A hot, checked button in a group uses row
    // 4, so group skins need 5; an open split button uses row 5 for its command part, so that skin
    // needs 6; a disabled application button uses row 3, so 4.
    const struct
    {
        const char* name;
        // A reference, so the table looks at the theme's own renderers and makes no copies of
        // them.
        CZUVIControlRenderer& renderer;
        int rows;
    } skins[] = {{"plain small", theme.m_rndRibbonBtnNormal[0], 4},
                 {"plain big", theme.m_rndRibbonBtnNormal[1], 4},
                 {"group single", theme.m_rndRibbonBtnGroup[0], 5},
                 {"group first", theme.m_rndRibbonBtnGroup[1], 5},
                 {"group middle", theme.m_rndRibbonBtnGroup[2], 5},
                 {"group last", theme.m_rndRibbonBtnGroup[3], 5},
                 {"group split first command", theme.m_rndRibbonBtnGroupMenu[0][0], 7},
                 {"group split first menu", theme.m_rndRibbonBtnGroupMenu[0][1], 6},
                 {"group split middle command", theme.m_rndRibbonBtnGroupMenu[1][0], 7},
                 {"group split middle menu", theme.m_rndRibbonBtnGroupMenu[1][1], 6},
                 {"group split last command", theme.m_rndRibbonBtnGroupMenu[2][0], 7},
                 {"group split last menu", theme.m_rndRibbonBtnGroupMenu[2][1], 6},
                 {"split horizontal command", theme.m_rndRibbonBtnMenu[0][0], 6},
                 {"split horizontal menu", theme.m_rndRibbonBtnMenu[0][1], 5},
                 {"split vertical command", theme.m_rndRibbonBtnMenu[1][0], 6},
                 {"split vertical menu", theme.m_rndRibbonBtnMenu[1][1], 5},
                 {"collapsed panel", theme.m_rndRibbonBtnDefault, 3},
                 {"collapsed panel on the toolbar", theme.m_rndRibbonBtnDefaultQAT, 3},
                 {"application button", theme.m_rndRibbonBtnMain, 4},
                 {"launcher", theme.m_rndRibbonBtnLaunch, 3},
                 {"zoom in", theme.m_rndRibbonSliderBtn[0], 4},
                 {"zoom out", theme.m_rndRibbonSliderBtn[1], 4},
                 {"palette top", theme.m_rndRibbonBtnPalette[0], 4},
                 {"palette middle", theme.m_rndRibbonBtnPalette[1], 4},
                 {"palette bottom", theme.m_rndRibbonBtnPalette[2], 4},
                 {"status pane", theme.m_rndRibbonBtnStatusPane, 2},
                 {"page left", theme.m_rndRibbonBtnPage[0], 3},
                 {"page right", theme.m_rndRibbonBtnPage[1], 3},
                 {"combo button", theme.m_rndRibbonComboBoxBtn, 4},
                 {"check box", theme.m_rndRibbonBtnCheck, 12},
                 {"radio button", theme.m_rndRibbonBtnRadio, 8},
                 {"caption toolbar", theme.m_rndRibbonCaptionQA, 2}};
    // More rows than needed are accepted. A shortage does not stop the loop, so one run names
    // every skin that is too short.
    for (const auto& skin : skins)
        EXPECT_GE(skin.renderer.GetImageCount(), skin.rows) << skin.name;
    EXPECT_GE(theme.m_imgRibbonBtnDefaultImage.GetCount(), 2);
}

TEST_F(ScenicRibbonButtonsTest, PlainButtonsPaintTheRowOfTheirState)
{
    // Rows run 0 hot, 1 pressed, 2 checked, 3 checked and hot. Idle draws nothing, and disabled
    // suppresses the highlight even when the button is hot.
    const struct
    {
        const char* name;
        BOOL hot, pressed, checked, disabled;
        int row;  // -1: nothing drawn
    } cases[] = {{"idle", FALSE, FALSE, FALSE, FALSE, -1},     {"hot", TRUE, FALSE, FALSE, FALSE, 0},
                 {"pressed", TRUE, TRUE, FALSE, FALSE, 1},     {"checked", FALSE, FALSE, TRUE, FALSE, 2},
                 {"checked hot", TRUE, FALSE, TRUE, FALSE, 3}, {"disabled hot", TRUE, FALSE, FALSE, TRUE, -1}};
    const CRect rect(4, 4, 60, 26);
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        Clear();
        CZUVIRibbonButton button(1, L"Go");
        button.SetRect(rect);
        button.SetHighlighted(c.hot);
        button.SetPressed(c.pressed);
        button.SetChecked(c.checked);
        button.SetDisabled(c.disabled);
        // The fill also chooses the text colour: entry 0 when nothing is drawn for an enabled
        // button, 1 on a painted row, 2 when disabled.
        const COLORREF text = theme.OnFillRibbonButton(&dc, &button);
        if (c.row < 0)
        {
            EXPECT_TRUE(Untouched());
            EXPECT_EQ(text, c.disabled ? theme.m_clrRibbonBtnText[2] : theme.m_clrRibbonBtnText[0]);
            continue;
        }
        // Skin 0 is the small one. The rectangle is 22 pixels high, and it has to stay low enough
        // not to switch to the big skin.
        theme.m_rndRibbonBtnNormal[0].Draw(&expectedDC, rect, c.row);
        EXPECT_TRUE(MatchesExpected());
        EXPECT_EQ(text, theme.m_clrRibbonBtnText[1]);
    }
}

// A tall button takes the big skin: more than one and a half times the small image's height.
TEST_F(ScenicRibbonButtonsTest, TallButtonsTakeTheBigSkin)
{
    const int cySmall = theme.m_rndRibbonBtnNormal[0].GetParams().m_rectImage.Height();
    // The height is one and a half times the small image plus 2, which keeps it above the limit
    // even when the division rounds down. A small image of 22 gives 33 + 2 = 35, so the bottom is
    // at 37.
    const CRect rect(4, 2, 44, 2 + cySmall * 3 / 2 + 2);
    // The button must fit on the sheet, or part of it would go uncompared. That holds for small
    // images up to 29 pixels high.
    ASSERT_LE(rect.bottom, 48);
    CZUVIRibbonButton button(1, L"Big");
    button.SetRect(rect);
    button.SetHighlighted(TRUE);
    theme.OnFillRibbonButton(&dc, &button);
    theme.m_rndRibbonBtnNormal[1].Draw(&expectedDC, rect, 0);
    EXPECT_TRUE(MatchesExpected());
}

TEST_F(ScenicRibbonButtonsTest, GroupedButtonsTakeTheSkinOfTheirPlace)
{
    const struct
    {
        const char* name;
        int location, skin;
    } places[] = {{"single", CZUVIBaseRibbonElement::GroupLocationSingle, 0},
                  {"first", CZUVIBaseRibbonElement::GroupLocationFirst, 1},
                  {"middle", CZUVIBaseRibbonElement::GroupLocationMiddle, 2},
                  {"last", CZUVIBaseRibbonElement::GroupLocationLast, 3}};
    const CRect rect(4, 4, 30, 26);
    for (const auto& place : places)
    {
        SCOPED_TRACE(place.name);
        Clear();
        CZUVIRibbonButton button(1, L"");
        button.SetRect(rect);
        button.SetLocationInGroup(place.location);
        // Hot and checked together select row 4 in the group skins, while the plain skin has that
        // state in row 3. Using one state for all four places leaves the skin as the only thing
        // that varies.
        button.SetHighlighted(TRUE);
        button.SetChecked(TRUE);
        EXPECT_EQ(theme.OnFillRibbonButton(&dc, &button), theme.m_clrRibbonBtnText[1]);
        theme.m_rndRibbonBtnGroup[place.skin].Draw(&expectedDC, rect, 4);
        EXPECT_TRUE(MatchesExpected());
    }
}

// An open split button: the command part in row 5 and the menu part in row 2, side by side or, with
// the menu below, the upright pair.
TEST_F(ScenicRibbonButtonsTest, AnOpenSplitButtonPaintsBothPartsOfItsPair)
{
    // The parts share an edge, x 40 when beside each other and y 30 when stacked. The pair is the
    // first index of the split skins: 0 for side by side, 1 for upright.
    const struct
    {
        const char* name;
        CRect command, menu;
        int pair;
    } layouts[] = {{"beside", CRect(4, 4, 40, 26), CRect(40, 4, 54, 26), 0},
                   {"below", CRect(4, 2, 40, 30), CRect(4, 30, 40, 46), 1}};
    for (const auto& layout : layouts)
    {
        SCOPED_TRACE(layout.name);
        Clear();
        CZUVIRibbonButton button(1, L"Split");
        button.SetCommandRect(layout.command);
        button.SetMenuRect(layout.menu);
        // The element's own rectangle has to cover both parts: 4,4 to 54,26 for the first layout
        // and 4,2 to 40,46 for the second.
        CRect whole;
        whole.UnionRect(layout.command, layout.menu);
        button.SetRect(whole);
        // Being dropped down is enough to paint both parts; the button is neither highlighted nor
        // pressed here. The fill then returns no text colour of its own.
        button.SetDroppedDown(TRUE);
        EXPECT_EQ(theme.OnFillRibbonButton(&dc, &button), kNoColor);
        theme.m_rndRibbonBtnMenu[layout.pair][0].Draw(&expectedDC, layout.command, 5);
        theme.m_rndRibbonBtnMenu[layout.pair][1].Draw(&expectedDC, layout.menu, 2);
        EXPECT_TRUE(MatchesExpected());
    }
}

// With only the menu part hot and the button not pressed: the command part row 5, the menu part row 0.
TEST_F(ScenicRibbonButtonsTest, AHotMenuPartLightsTheCommandPartItsOwnWay)
{
    const CRect command(4, 4, 40, 26), menu(40, 4, 54, 26);
    CZUVIRibbonButton button(1, L"Split");
    button.SetCommandRect(command);
    button.SetMenuRect(menu);
    button.SetRect(CRect(4, 4, 54, 26));
    // Both flags are set: the button as a whole is hot, and the second flag says that the mouse is
    // on its menu part.
    button.SetHighlighted(TRUE);
    button.SetMenuPartHighlighted(TRUE);
    theme.OnFillRibbonButton(&dc, &button);
    // The command part takes the same row 5 as in an open button. Only the menu part tells the two
    // apart, with row 0 here and row 2 when open.
    theme.m_rndRibbonBtnMenu[0][0].Draw(&expectedDC, command, 5);
    theme.m_rndRibbonBtnMenu[0][1].Draw(&expectedDC, menu, 0);
    EXPECT_TRUE(MatchesExpected());
}

// Ribbon edits fill from the edit box to the element's right edge; the frame by state.
TEST_F(ScenicRibbonButtonsTest, RibbonEditsFillAndFrameTheirEditBox)
{
    CZUVIRibbonEdit edit(1, 60);
    // The element runs from x 4 to 90 and its edit box from 30 to 70. So x 20 lies before the box
    // and stays paper, while x 88 lies beyond the box but still inside the element and takes the
    // hot fill, entry 2.
    edit.SetRect(CRect(4, 4, 90, 26));
    edit.SetEditRect(CRect(30, 4, 70, 26));
    edit.SetHighlighted(TRUE);
    theme.OnFillRibbonButton(&dc, &edit);
    EXPECT_EQ(SampleColor(dib, 20, 15), kThemePaperColor);
    EXPECT_EQ(SampleColor(dib, 88, 15), theme.m_clrRibbonEdit[2]);
    // The frame goes on top of the fill already on the sheet. Column 89 is the last one inside the
    // element and row 4 its first, and both must show the hot frame colour, entry 6.
    theme.OnDrawRibbonButtonBorder(&dc, &edit);
    EXPECT_EQ(SampleColor(dib, 89, 15), theme.m_clrRibbonEdit[6]);
    EXPECT_EQ(SampleColor(dib, 60, 4), theme.m_clrRibbonEdit[6]);
}

// The tinted copy of the application button is made from the last colour set: the skin's marked blue
// takes the hue of the tint.
TEST_F(ScenicRibbonButtonsTest, TheApplicationButtonTintFollowsTheColourSetLast)
{
    CZUVIRibbonMainButton button;
    // The button starts at 0,0, so the loops below can use its width and height directly as sheet
    // coordinates.
    const CRect rect(0, 0, 56, 23);
    button.SetRect(rect);
    theme.OnDrawRibbonMainButtonOnPanel(&dc, &button);
    // No colour has been set yet, so the button must look exactly like row 0 of the untinted skin.
    // The marked pixels are collected from this drawing, before any tint changes them.
    theme.m_rndRibbonBtnMain.Draw(&expectedDC, rect, 0);
    EXPECT_TRUE(MatchesExpected());
    std::vector<CPoint> marked;
    for (int y = 0; y < rect.bottom; ++y)
        for (int x = 0; x < rect.right; ++x)
            if (SampleColor(dib, x, y) == RGB(0, 0, 192))
                marked.emplace_back(x, y);
    // With no marked pixels the check below would hold for every channel without looking at
    // anything, so the test stops here instead.
    ASSERT_FALSE(marked.empty());
    // The channel that leads at every marked pixel: 0 red, 1 green, 2 blue.
    auto leadingChannel = [&](int nChannel)
    {
        for (const CPoint& point : marked)
        {
            const COLORREF color = SampleColor(dib, point.x, point.y);
            const int channels[3] = {GetRValue(color), GetGValue(color), GetBValue(color)};
            // The lead has to be strict: a tie with another channel fails. For a pixel of 200, 30,
            // 30 channel 0 passes and channels 1 and 2 do not.
            for (int other = 0; other < 3; ++other)
                if (other != nChannel && channels[other] >= channels[nChannel])
                    return false;
        }
        return true;
    };

    // The option is passed as an int, hence the cast. Red has to lead at the pixels that were blue
    // before.
    theme.SetThemeOption(int(RGB(200, 30, 30)));
    Clear();
    theme.OnDrawRibbonMainButtonOnPanel(&dc, &button);
    EXPECT_TRUE(leadingChannel(0));

    // A second colour on the same theme shows that the tinted copy is made anew; one kept from the
    // first call would still be red.
    theme.SetThemeOption(int(RGB(20, 160, 20)));
    Clear();
    theme.OnDrawRibbonMainButtonOnPanel(&dc, &button);
    EXPECT_TRUE(leadingChannel(1));

    // A disabled button keeps the skin's own colours and its disabled row.
    Clear();
    // The green tint is still set at this point, so a match with the skin's own row 3 shows that
    // disabled buttons bypass it.
    button.SetDisabled(TRUE);
    theme.OnDrawRibbonMainButtonOnPanel(&dc, &button);
    theme.m_rndRibbonBtnMain.Draw(&expectedDC, rect, 3);
    EXPECT_TRUE(MatchesExpected());
}

// With fewer than four launcher glyphs a disabled launcher uses row 0, never row 3.
TEST_F(ScenicRibbonButtonsTest, LaunchersTakeTheirRowByTheNumberOfGlyphs)
{
    const CRect rect(4, 4, 20, 20);
    CZUVIRibbonLaunchButton button;
    button.SetRect(rect);
    button.SetDisabled(TRUE);
    const int glyphs = theme.m_imgRibbonBtnLaunchIcon.GetCount();
    theme.OnDrawRibbonLaunchButton(&dc, &button, nullptr);
    // The skin leaves out the last column and the last row, so 4,4 to 20,20 becomes 4,4 to 19,19.
    CRect inner = rect;
    inner.right--;
    inner.bottom--;
    const int row = glyphs < 4 ? 0 : 3;
    theme.m_rndRibbonBtnLaunch.Draw(&expectedDC, inner, row);
    // If there are no glyphs at all, row 0 does not exist either and only the button's skin is
    // expected.
    if (row < glyphs)
        theme.m_imgRibbonBtnLaunchIcon.Draw(&expectedDC, inner, row, 1, 1);
    EXPECT_TRUE(MatchesExpected());
}

TEST_F(ScenicRibbonButtonsTest, ZoomButtonsAndStatusPanesPaintTheirStateRows)
{
    const CRect rect(4, 4, 24, 24);
    // The sign picks the skin, 0 for plus and 1 for minus, and the state picks the row. Pressed
    // wins over hot, and disabled wins over both: the last case sets all three and expects row 3.
    const struct
    {
        const char* name;
        BOOL minus, hot, pressed, disabled;
        int row;
    } zooms[] = {{"plus", FALSE, FALSE, FALSE, FALSE, 0},
                 {"minus hot", TRUE, TRUE, FALSE, FALSE, 1},
                 {"plus pressed", FALSE, TRUE, TRUE, FALSE, 2},
                 {"minus disabled", TRUE, TRUE, TRUE, TRUE, 3}};
    for (const auto& c : zooms)
    {
        SCOPED_TRACE(c.name);
        Clear();
        theme.OnDrawSliderZoomButton(&dc, nullptr, rect, c.minus, c.hot, c.pressed, c.disabled);
        theme.m_rndRibbonSliderBtn[c.minus ? 1 : 0].FillInteriorEx(&expectedDC, rect, 1, 1, c.row);
        EXPECT_TRUE(MatchesExpected());
    }

    Clear();
    CZUVIStatusBarPaneInfo pane;
    pane.rect = CRect(10, 4, 80, 30);
    // A pane that is neither hot nor pressed is left unpainted and gets no text colour from the
    // theme.
    EXPECT_EQ(theme.OnDrawRibbonStatusBarPane(&dc, nullptr, &pane), kNoColor);
    EXPECT_TRUE(Untouched());
    pane.bHighlighted = pane.bPressed = TRUE;
    theme.OnDrawRibbonStatusBarPane(&dc, nullptr, &pane);
    // The skin is drawn one pixel inside the pane on every side, so 10,4 to 80,30 becomes 11,5 to
    // 79,29. With both flags set the pressed row, 1, is used.
    theme.m_rndRibbonBtnStatusPane.Draw(&expectedDC, CRect(11, 5, 79, 29), 1);
    EXPECT_TRUE(MatchesExpected());
}
}  // namespace scenicbuttons
