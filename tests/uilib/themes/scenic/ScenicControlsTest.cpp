// The Scenic theme's controls with the shipped style: the skinned drop button of control combo boxes,
// the edit's clear button, list items, calculator keys and the buttons of a coloured message bar.

#include "tests/uilib/themes/ScenicTestSupport.h"
#include "tests/uilib/drawing/ThemeTestSupport.h"
#include "uilib/bars/buttons/ZUVIToolbarComboBoxButton.h"
#include "uilib/controls/edits/ZUVIEdit.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/theme/ZUVIMenuGlyphSet.h"
#include "uilib/frames/frame/ZUVICaptionBar.h"

#include <gtest/gtest.h>

namespace sceniccontrols
{
class ScenicControlsTest : public scenictest::ScenicSheetTest<64, 40>
{
protected:
    BOOL MatchesExpected() const { return SamePixels(dib, expected); }
};

// A control's combo box takes the skinned button, its row by state, and the arrow over it; a
// toolbar's combo keeps the visual-styles look.
TEST_F(ScenicControlsTest, ControlComboBoxesTakeTheSkinnedDropButton)
{
    const CRect rect(10, 10, 28, 30);
    const struct
    {
        const char* name;
        BOOL disabled, dropped, hot;
        int row;
    } cases[] = {{"normal", FALSE, FALSE, FALSE, 0},
                 {"hot", FALSE, FALSE, TRUE, 1},
                 {"dropped", FALSE, TRUE, TRUE, 2},
                 {"disabled", TRUE, FALSE, FALSE, 3}};
    CZUVIToolbarComboBoxButton control;
    control.SetControlCombo(TRUE);
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        Clear();
        theme.OnDrawComboDropButton(&dc, rect, c.disabled, c.dropped, c.hot, &control);
        theme.m_rndRibbonComboBoxBtn.Draw(&expectedDC, CRect(10, 9, 29, 31), c.row);
        CZUVIMenuGlyphSet::Draw(&expectedDC, CZUVIMenuGlyphSet::ArrowDown, CRect(10, 10, 28, 28),
                                c.disabled ? CZUVIMenuGlyphSet::Gray : CZUVIMenuGlyphSet::Plain);
        EXPECT_TRUE(MatchesExpected());
    }

    Clear();
    CZUVIToolbarComboBoxButton toolbarCombo;
    theme.OnDrawComboDropButton(&dc, rect, FALSE, FALSE, FALSE, &toolbarCombo);
    theme.m_rndRibbonComboBoxBtn.Draw(&expectedDC, CRect(10, 9, 29, 31), 0);
    EXPECT_FALSE(MatchesExpected());
}

// The clear button lies on the edit's own colour; only a hot one shows the button skin.
TEST_F(ScenicControlsTest, TheClearButtonShowsItsSkinOnlyWhileHot)
{
    CZUVIEdit edit;
    const CRect rect(20, 10, 40, 30);
    theme.OnDrawEditClearButton(&dc, &edit, rect);
    EXPECT_EQ(CountColor(dib, theme.m_clrRibbonEdit[0], rect), rect.Width() * rect.Height());

    Clear();
    edit.SetButtonState(TRUE, TRUE);
    theme.OnDrawEditClearButton(&dc, &edit, rect);
    CZUVIDrawManager(expectedDC).DrawRect(rect, theme.m_clrRibbonEdit[0], kNoColor);
    theme.m_rndRibbonComboBoxBtn.Draw(&expectedDC, CRect(20, 9, 40, 31), 2);
    EXPECT_TRUE(MatchesExpected());
}

// A list item as high as the small button skin takes its row by selection and focus; a lower one is
// left to the visual-styles look.
TEST_F(ScenicControlsTest, ListItemsTakeTheButtonSkinWhenTallEnough)
{
    const int cySkin = theme.m_rndRibbonBtnNormal[0].GetParams().m_rectImage.Height();
    ASSERT_LE(cySkin + 4, 40);
    const CRect tall(0, 2, 64, 2 + cySkin + 2);
    const struct
    {
        const char* name;
        BOOL focused, selected;
        int row;
    } cases[] = {{"plain", FALSE, FALSE, 0}, {"selected", FALSE, TRUE, 2}, {"selected and focused", TRUE, TRUE, 1}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        Clear();
        EXPECT_EQ(theme.OnFillListBoxItem(&dc, nullptr, 0, tall, c.focused, c.selected), ZUVIGlobalData.barTextColor);
        CRect skin = tall;
        skin.DeflateRect(0, 1);
        theme.m_rndRibbonBtnNormal[0].Draw(&expectedDC, skin, c.row);
        EXPECT_TRUE(MatchesExpected());
    }

    Clear();
    const CRect low(0, 2, 64, 2 + cySkin - 1);
    theme.OnFillListBoxItem(&dc, nullptr, 0, low, TRUE, TRUE);
    CRect skin = low;
    skin.DeflateRect(0, 1);
    theme.m_rndRibbonBtnNormal[0].Draw(&expectedDC, skin, 1);
    EXPECT_FALSE(MatchesExpected());
}

TEST_F(ScenicControlsTest, CalculatorKeysTakeTheSingleGroupButtonRowByState)
{
    const CRect rect(4, 4, 40, 30);
    constexpr int kResultKey = 14;
    const struct
    {
        const char* name;
        int state, command, row;
    } cases[] = {{"idle", 0, 1, 0}, {"pressed", 1, 1, 2}, {"hot", 2, 1, 1}, {"result key", 0, kResultKey, 1}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        Clear();
        EXPECT_TRUE(theme.OnDrawCalculatorButton(&dc, rect, nullptr, c.state, c.command));
        theme.m_rndRibbonBtnGroup[0].Draw(&expectedDC, rect, c.row);
        EXPECT_TRUE(MatchesExpected());
    }
    EXPECT_EQ(theme.GetCalculatorButtonTextColor(FALSE, 1), theme.m_clrRibbonPanelCaptionText);

    Clear();
    EXPECT_TRUE(theme.OnDrawCalculatorDisplay(&dc, rect));
    EXPECT_EQ(SampleColor(dib, 4, 4), theme.m_clrRibbonEdit[4]);
    EXPECT_TRUE(ColorNear(SampleColor(dib, 20, 5), theme.m_clrRibbonEdit[0], 8));
    EXPECT_TRUE(ColorNear(SampleColor(dib, 20, 28), theme.m_clrRibbonEdit[2], 8));
}

// A coloured message bar's button: lighter at the top, framed in the colour at 80 %, no theme border.
TEST_F(ScenicControlsTest, MessageBarButtonsAreGradientsOfTheBarColour)
{
    CZUVICaptionBar bar;
    bar.SetMessageBarMode(TRUE);
    const COLORREF clrBar = RGB(100, 120, 60);
    bar.SetMessageAreaColor(clrBar);
    const CRect rect(4, 4, 60, 36);
    EXPECT_EQ(theme.OnFillCaptionBarButton(&dc, &bar, rect, FALSE, FALSE, FALSE, FALSE, FALSE), kNoColor);
    EXPECT_TRUE(ColorNear(SampleColor(dib, 30, 6), CZUVIDrawManager::ScaleColor(clrBar, 180), 12));
    EXPECT_TRUE(ColorNear(SampleColor(dib, 30, 33), CZUVIDrawManager::ScaleColor(clrBar, 120), 12));
    EXPECT_EQ(SampleColor(dib, 30, 4), CZUVIDrawManager::ScaleColor(clrBar, 80));
    EXPECT_EQ(SampleColor(dib, 4, 4), kThemePaperColor);

    bar.SetTextColor(RGB(1, 2, 3));
    EXPECT_EQ(theme.OnFillCaptionBarButton(&dc, &bar, rect, FALSE, FALSE, TRUE, FALSE, FALSE), RGB(1, 2, 3));

    Clear();
    theme.OnDrawCaptionBarButtonBorder(&dc, &bar, rect, FALSE, TRUE);
    EXPECT_EQ(CountColor(dib, kThemePaperColor), 64 * 40);
}
}  // namespace sceniccontrols
