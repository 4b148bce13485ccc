// The Scenic theme drawing with the shipped style into 32-bit device contexts: the double separator
// lines, menu items by state, menu check marks, ribbon category tabs, check boxes and radio buttons
// by row, coloured tabs, and the caption's title, system buttons and ribbon caption buttons.

#include "tests/uilib/themes/ScenicTestSupport.h"
#include "tests/uilib/drawing/ThemeTestSupport.h"
#include "uilib/bars/menubuttons/ZUVIToolbarMenuButton.h"
#include "uilib/controls/pickers/ZUVICalculator.h"
#include "uilib/ribbon/caption/ZUVIRibbonCaptionButton.h"
#include "uilib/ribbon/panels/ZUVIRibbonPanel.h"
#include "uilib/ribbon/categories/ZUVIRibbonTab.h"

#include <gtest/gtest.h>

namespace scenicdraw
{
// Each test draws with the loaded style onto a 64 by 32 sheet of plain paper colour and reads
// pixels back. Where the exact result is known, a test compares single colours or a second sheet.
// Elsewhere it takes a snapshot per state and requires the snapshots to differ. Drawings land on
// whatever the sheet already holds, so tests that compare states fill it with paper again before
// the next state. Paper left at a point means nothing was painted there.
class ScenicDrawTest : public scenictest::ScenicTest
{
protected:
    void SetUp() override
    {
        // A fatal failure here keeps the test body from running, so no test goes on to compare
        // pixels drawn without the style.
        ASSERT_TRUE(theme.m_bStyleLoaded);
        dib.Fill(kThemePaper);
    }
    COLORREF At(int x, int y) const { return SampleColor(dib, x, y); }
    // The sheet after the drawing, for comparing one state with another.
    std::vector<COLORREF> Snapshot() const
    {
        // Pixels are stored row by row, 2048 in all, so two snapshots are equal only if the whole
        // sheets are. The loop bounds repeat the size given to dib and must change with it.
        std::vector<COLORREF> pixels;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 64; ++x)
                pixels.push_back(At(x, y));
        return pixels;
    }

    // dib has to stay declared before dc: members are initialised in order of declaration, and dc
    // is a reference obtained from dib.
    DibDC dib{64, 32};
    CDC& dc = dib.Cdc();
};

TEST_F(ScenicDrawTest, SeparatorLinesLieJustAboveAndLeftOfTheMiddle)
{
    CPen dark(PS_SOLID, 1, RGB(10, 20, 30)), light(PS_SOLID, 1, RGB(240, 250, 200));
    // The rectangle spans rows 10 to 20, so its middle is 15: the dark line falls on row 14 and
    // the light one on row 15, with paper on 13 and 16. Column 3 is just outside the left edge at
    // 4.
    theme.OnDrawSeparatorLines(&dc, CRect(4, 10, 60, 20), dark, light, TRUE);
    EXPECT_EQ(At(30, 14), RGB(10, 20, 30));
    EXPECT_EQ(At(30, 15), RGB(240, 250, 200));
    EXPECT_EQ(At(30, 13), kThemePaperColor);
    EXPECT_EQ(At(30, 16), kThemePaperColor);
    EXPECT_EQ(At(3, 14), kThemePaperColor);

    dib.Fill(kThemePaper);
    // Upright, the same sum runs over columns: (10 + 20) / 2 = 15, so dark is at x 14 and light at
    // x 15.
    theme.OnDrawSeparatorLines(&dc, CRect(10, 2, 20, 30), dark, light, FALSE);
    EXPECT_EQ(At(14, 16), RGB(10, 20, 30));
    EXPECT_EQ(At(15, 16), RGB(240, 250, 200));
    EXPECT_EQ(At(16, 16), kThemePaperColor);
}

// A separator in a plain toolbar is a double line shortened by a fifth at each end.
TEST_F(ScenicDrawTest, ABarlessSeparatorIsTheShortenedDoubleLine)
{
    theme.OnDrawSeparator(&dc, nullptr, CRect(0, 0, 64, 32), FALSE);
    // This gives 15, the row just above the middle. A fifth of 64 is about 12, so x 5 and x 60
    // both fall in the parts cut off, while x 32 is well inside the line.
    const int y = 32 / 2 - 1;
    EXPECT_NE(At(32, y), kThemePaperColor);
    EXPECT_EQ(At(5, y), kThemePaperColor);
    EXPECT_EQ(At(60, y), kThemePaperColor);
}

// A bar drawn on glass is filled black, whatever face its kind takes off glass.
TEST_F(ScenicDrawTest, ABarOnGlassIsBlack)
{
    CZUVICalculator calculator;
    const CRect rect(0, 0, 64, 32);
    theme.OnFillBarBackground(&dc, &calculator, rect, rect, FALSE);
    EXPECT_EQ(At(30, 16), xptest::BrushColor(theme.m_brBarBkgnd)) << "off glass";
    calculator.SetOnGlass(TRUE);
    // The sheet is not refilled in between, so the black has to replace the bar colour just
    // checked. The second sample, at 63,31, is the last pixel inside the rectangle and shows that
    // the fill reaches the corner.
    theme.OnFillBarBackground(&dc, &calculator, rect, rect, FALSE);
    EXPECT_EQ(At(30, 16), RGB(0, 0, 0));
    EXPECT_EQ(At(63, 31), RGB(0, 0, 0));
}

TEST_F(ScenicDrawTest, MenuItemsPaintTheirStateSkinsAndTexts)
{
    CZUVIToolbarMenuButton item;
    COLORREF text = 0;
    // The text colour comes back through the last argument, which is why it is a variable and is
    // checked after each call.
    theme.OnHighlightMenuItem(&dc, &item, CRect(0, 0, 64, 32), text);
    EXPECT_NE(At(32, 16), kThemePaperColor);
    EXPECT_EQ(text, ZUVIGlobalData.menuTextColor);
    const auto enabled = Snapshot();

    dib.Fill(kThemePaper);
    item.m_nStyle = CZUVIToolbarButton::StateDisabled;
    theme.OnHighlightMenuItem(&dc, &item, CRect(0, 0, 64, 32), text);
    EXPECT_EQ(text, theme.m_clrMenuTextDisabled);
    EXPECT_NE(Snapshot(), enabled);
    // The item is still disabled here. The highlighted query follows the item's style, while the
    // plain query with both flags FALSE returns the normal text colour in spite of it.
    EXPECT_EQ(theme.GetHighlightedMenuItemTextColor(&item), theme.m_clrMenuTextDisabled);
    EXPECT_EQ(theme.GetMenuItemTextColor(&item, FALSE, FALSE), theme.m_clrMenuText);
}

TEST_F(ScenicDrawTest, MenuCheckMarksTakeTheirRowByState)
{
    CZUVIToolbarMenuButton item;
    theme.OnDrawMenuCheck(&dc, &item, CRect(0, 0, 32, 32), FALSE, FALSE);
    // Everything that is no longer paper counts as painted. This guards the comparisons below,
    // which would mean little if the first mark were blank.
    const int painted = 64 * 32 - CountColor(dib, kThemePaperColor);
    EXPECT_GT(painted, 0);
    const auto check = Snapshot();

    dib.Fill(kThemePaper);
    item.m_nStyle = CZUVIToolbarButton::StateDisabled;
    theme.OnDrawMenuCheck(&dc, &item, CRect(0, 0, 32, 32), FALSE, FALSE);
    EXPECT_NE(Snapshot(), check);

    dib.Fill(kThemePaper);
    // The style goes back to 0 so that the last flag is the only thing that differs from the first
    // call.
    item.m_nStyle = 0;
    theme.OnDrawMenuCheck(&dc, &item, CRect(0, 0, 32, 32), FALSE, TRUE);
    EXPECT_NE(Snapshot(), check);
}

// Plain, hot and selected tabs: nothing for a plain one, a different row for hot and selected.
TEST_F(ScenicDrawTest, CategoryTabsPaintHotAndSelectedRows)
{
    CZUVIRibbonTab tab;
    tab.SetRect(CRect(4, 4, 60, 28));
    EXPECT_EQ(theme.OnDrawRibbonCategoryTab(&dc, &tab, FALSE), theme.m_clrRibbonCategoryText[0]);
    // All 2048 pixels must still be paper: a plain tab only supplies its text colour, entry 0, and
    // leaves the background alone.
    EXPECT_EQ(CountColor(dib, kThemePaperColor), 64 * 32);

    tab.SetHighlighted(TRUE);
    theme.OnDrawRibbonCategoryTab(&dc, &tab, FALSE);
    EXPECT_NE(At(32, 16), kThemePaperColor);
    const auto hot = Snapshot();

    dib.Fill(kThemePaper);
    // The highlight is taken off first, so the picture compared with the hot one comes from
    // selection alone. A selected tab also answers with text colour 1 instead of 0.
    tab.SetHighlighted(FALSE);
    EXPECT_EQ(theme.OnDrawRibbonCategoryTab(&dc, &tab, TRUE), theme.m_clrRibbonCategoryText[1]);
    EXPECT_NE(At(32, 16), kThemePaperColor);
    EXPECT_NE(Snapshot(), hot);
}

TEST_F(ScenicDrawTest, CheckBoxesAndRadioButtonsPaintOneRowPerState)
{
    // The state is 0 for unchecked, 1 for checked and 2 for indeterminate. The fields do not stand
    // in the order of the drawing call, which takes hot before the state.
    const struct
    {
        const char* name;
        int state;
        BOOL hot, enabled, pressed;
    } boxes[] = {{"unchecked", 0, FALSE, TRUE, FALSE},
                 {"checked", 1, FALSE, TRUE, FALSE},
                 {"checked hot", 1, TRUE, TRUE, FALSE},
                 {"indeterminate disabled", 2, FALSE, FALSE, FALSE}};
    std::vector<std::vector<COLORREF>> seen;
    const CRect box(0, 0, 20, 20);
    for (const auto& c : boxes)
    {
        SCOPED_TRACE(c.name);
        dib.Fill(kThemePaper);
        EXPECT_TRUE(theme.DrawCheckBox(&dc, box, c.hot, c.state, c.enabled, c.pressed));
        EXPECT_NE(At(10, 10), kThemePaperColor);
        // Each picture is held against all earlier ones, six comparisons for the four cases, so
        // two states that shared a row would fail here.
        for (const auto& earlier : seen)
            EXPECT_NE(Snapshot(), earlier);
        seen.push_back(Snapshot());
    }
    dib.Fill(kThemePaper);
    EXPECT_TRUE(theme.DrawRadioButton(&dc, box, FALSE, FALSE, TRUE, FALSE));
    const auto off = Snapshot();
    dib.Fill(kThemePaper);
    EXPECT_TRUE(theme.DrawRadioButton(&dc, box, TRUE, TRUE, TRUE, TRUE));
    EXPECT_NE(Snapshot(), off);
    const CSize image = theme.m_rndRibbonBtnCheck.GetParams().m_rectImage.Size();
    // The default size is one image of the check box skin plus 2 pixels each way; an image of 13
    // by 13 would give 15 by 15.
    EXPECT_EQ(theme.GetCheckRadioDefaultSize(), image + CSize(2, 2));
}

TEST_F(ScenicDrawTest, TheCaptionTitleIsCutAtTheRightAndCentredWhenItFits)
{
    CRect rect(0, 0, 64, 32);
    // The rectangle is passed as a variable because the call narrows it to the space the title
    // takes. This call alone sets the third flag, and its title is centred.
    theme.OnDrawCaptionText(&dc, rect, L"W", TRUE, FALSE, TRUE, FALSE, 0, kNoColor);
    // The width is measured with the font selected in dc, so the sums below hold only while the
    // title is drawn in that same font. A width of 10 would give left 27 and right 37.
    const int cx = dc.GetTextExtent(L"W").cx;
    EXPECT_EQ(rect.left, (64 - cx) / 2);
    EXPECT_EQ(rect.right, rect.left + cx);
    EXPECT_LT(CountColor(dib, kThemePaperColor), 64 * 32);

    dib.Fill(kThemePaper);
    CRect narrow(0, 0, 20, 32);
    theme.OnDrawCaptionText(&dc, narrow, L"A long window title", TRUE, FALSE, FALSE, FALSE, 0, kNoColor);
    EXPECT_EQ(narrow.right, 20);
    // Columns 20 to 63 are 44 wide, and all of them must stay paper: a title too long for its
    // rectangle may not spill past the right edge.
    EXPECT_EQ(CountColor(dib, kThemePaperColor, CRect(20, 0, 64, 32)), 44 * 32);

    dib.Fill(kThemePaper);
    CRect empty(0, 0, 64, 32);
    theme.OnDrawCaptionText(&dc, empty, L"", TRUE, FALSE, FALSE, FALSE, 0, kNoColor);
    EXPECT_EQ(CountColor(dib, kThemePaperColor), 64 * 32);
}

TEST_F(ScenicDrawTest, CaptionSystemButtonsDrawOnlyForTheirCommands)
{
    theme.OnDrawCaptionSysButton(&dc, CRect(0, 0, 24, 20), SC_CLOSE, 0, FALSE, TRUE, FALSE, TRUE);
    EXPECT_LT(CountColor(dib, kThemePaperColor, CRect(0, 0, 24, 20)), 24 * 20);
    dib.Fill(kThemePaper);
    theme.OnDrawCaptionSysButton(&dc, CRect(0, 0, 24, 20), SC_MOVE, 0, FALSE, TRUE, FALSE, TRUE);
    // The whole sheet is counted, not just the button's rectangle, so a stray mark anywhere would
    // fail.
    EXPECT_EQ(CountColor(dib, kThemePaperColor), 64 * 32);
}
// A ribbon caption button draws the system button of its command in its state, 2 pixels in; a hot and
// pressed one as pressed, a hot one as hot. An MDI child's button keeps its full width.
TEST_F(ScenicDrawTest, RibbonCaptionButtonsDrawTheirSystemButtonByState)
{
    // The states are 0 idle, 1 pressed and 2 hot; the pressed case is hot as well, so pressed
    // wins. The button is 4,4 to 40,28. Taking 2 off each side gives 6,6 to 38,26, while an MDI
    // child loses them only at top and bottom, giving 4,6 to 40,26.
    const struct
    {
        const char* name;
        BOOL hot, pressed, mdi;
        int state;
        CRect drawn;
    } cases[] = {{"idle", FALSE, FALSE, FALSE, 0, CRect(6, 6, 38, 26)},
                 {"hot", TRUE, FALSE, FALSE, 2, CRect(6, 6, 38, 26)},
                 {"pressed", TRUE, TRUE, FALSE, 1, CRect(6, 6, 38, 26)},
                 {"mdi child", TRUE, FALSE, TRUE, 2, CRect(4, 6, 40, 26)}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        DibDC expected(64, 32);
        expected.Fill(kThemePaper);
        dib.Fill(kThemePaper);
        // The handle is only a mark for the MDI case, where it must not be null; 1 does not stand
        // for a real window.
        CZUVIRibbonCaptionButton button(SC_CLOSE, c.mdi ? HWND(1) : nullptr);
        button.SetRect(CRect(4, 4, 40, 28));
        button.SetHighlighted(c.hot);
        button.SetPressed(c.pressed);
        theme.OnDrawRibbonCaptionButton(&dc, &button);
        theme.OnDrawCaptionSysButton(&expected.Cdc(), c.drawn, SC_CLOSE, c.state, FALSE, TRUE, c.mdi, TRUE);
        EXPECT_TRUE(SamePixels(dib, expected));
        // Two blank sheets would also be equal, so this makes sure that something was drawn.
        EXPECT_LT(CountColor(dib, kThemePaperColor), 64 * 32);
    }
}

// A panel paints its back and, at its right edge, the separator strip; a hot panel another row.
TEST_F(ScenicDrawTest, PanelsPaintTheirBackAndSeparatorStrip)
{
    CZUVIRibbonPanel panel(L"Clipboard");
    const CRect rect(0, 0, 64, 32);
    EXPECT_EQ(theme.OnDrawRibbonPanel(&dc, &panel, rect, CRect()), theme.m_clrRibbonPanelText);
    EXPECT_NE(At(20, 16), kThemePaperColor);
    const int cxSeparator = theme.m_rndRibbonPanelBackSep.GetParams().m_rectImage.Width();
    // This must stop the test, because a width of 0 would put the next sample at x 64, outside the
    // sheet. With a width of 2 the sample is at x 62.
    ASSERT_GT(cxSeparator, 0);
    EXPECT_NE(At(64 - cxSeparator, 16), At(20, 16));
}

TEST_F(ScenicDrawTest, RibbonEditsTakeTheirBackgroundByState)
{
    // Disabled wins over highlighted: the last case sets both and still expects entry 1, not the
    // hot entry 2.
    const struct
    {
        const char* name;
        BOOL highlighted, disabled;
        int colour;
    } cases[] = {{"normal", FALSE, FALSE, 0}, {"hot", TRUE, FALSE, 2}, {"disabled", TRUE, TRUE, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(theme.GetRibbonEditBackgroundColor(nullptr, c.highlighted, c.disabled, FALSE),
                  theme.m_clrRibbonEdit[c.colour])
            << c.name;
}

TEST_F(ScenicDrawTest, KeyTipsPaintTheirSkinUnderTheText)
{
    // The tip ends at x 40, so x 10 lies in its skin and x 50 on bare paper.
    theme.OnDrawRibbonKeyTip(&dc, nullptr, CRect(8, 4, 40, 28), L"h");
    EXPECT_NE(At(10, 16), kThemePaperColor);
    EXPECT_EQ(At(50, 16), kThemePaperColor);
    // Only pixels of exactly the text colour count, so the letter needs at least one that is not
    // blended with the skin.
    EXPECT_GT(CountColor(dib, theme.m_clrRibbonKeyTipText[0], CRect(8, 4, 40, 28)), 0);
}
}  // namespace scenicdraw
