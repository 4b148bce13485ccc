// The visual-styles theme's colour answers and frames: the explorer's navigation links, the grid's
// selected rows, popup windows, tiles, dialog brushes and the borders of edits and controls. Without
// the style each falls back; with Wine's light style on each takes the colour the style reports.

#include "tests/uilib/themes/WinXPTestSupport.h"
#include "uilib/bars/buttons/ZUVIToolbarEditBoxButton.h"
#include "uilib/controls/shell/ZUVIExplorerToolBar.h"
#include "uilib/controls/dialogs/ZUVIMessageBox.h"
#include "uilib/controls/propsheets/ZUVIPropertyPage.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/frames/alerts/ZUVIPopupWindow.h"
#include "uilib/grid/look/ZUVIGridColors.h"
#include "uilib/visual/tiles/ZUVIWinUITilesColors.h"

#include <gtest/gtest.h>
#include <vssym32.h>

namespace
{
using winxptest::Theme;
using winxptest::WinXPPaperTest;

// What the style itself reports for a colour; FALSE when it has none.
BOOL ReadStyleColor(HTHEME hTheme, int nPart, int nState, int nProperty, COLORREF& color)
{
    using ColorProc = HRESULT(WINAPI*)(HTHEME, int, int, int, COLORREF*);
    // The function is looked up in uxtheme.dll at run time. GetModuleHandleW finds the library if
    // it is already loaded and does not load it. The static keeps the first result, found or not,
    // for all later calls.
    static const auto read =
        reinterpret_cast<ColorProc>(::GetProcAddress(::GetModuleHandleW(L"uxtheme.dll"), "GetThemeColor"));
    // With no theme handle or no such function nothing is read and color keeps the caller's value,
    // so callers give it one first.
    return hTheme != nullptr && read != nullptr && read(hTheme, nPart, nState, nProperty, &color) == S_OK;
}

// GetSafeHandle answers a general GDI handle, which needs the cast before it can be compared with
// the HBRUSH a theme returns.
HBRUSH Handle(CBrush& brush)
{
    return static_cast<HBRUSH>(brush.GetSafeHandle());
}

TEST_F(WinXPPaperTest, WithoutStylesTheNewAnswersFallBack)
{
    // The XP theme is the reference here: where the tested theme has no style to ask, its answers
    // have to match this one's.
    CZUVIVisualManagerXP xp(TRUE);
    Theme theme(TRUE);
    // Closing the handles forces the fallback even where the system's visual styles are on, so
    // this test has no need to skip.
    theme.CloseThemeHandles();
    CZUVIExplorerNavigationButton back(1);
    EXPECT_EQ(theme.GetToolbarButtonTextColor(&back, 2), xp.GetToolbarButtonTextColor(&back, 2));

    CZUVIGridColors xpColors, colors;
    xp.OnSetGridColorTheme(nullptr, xpColors);
    // The call has to succeed and fill in the colours without a style too. The two fields below
    // are samples from the row and the group colours, compared with what the XP theme fills in.
    EXPECT_TRUE(theme.OnSetGridColorTheme(nullptr, colors));
    EXPECT_EQ(colors.m_SelColors.m_clrBorder, xpColors.m_SelColors.m_clrBorder);
    EXPECT_EQ(colors.m_GroupSelColors.m_clrBackground, xpColors.m_GroupSelColors.m_clrBackground);

    CZUVIPopupWndButton captionButton(nullptr, TRUE);
    EXPECT_FALSE(theme.IsPopupWindowButtonThemed(&captionButton));
    // Without a style even TRUE gives the system's caption text; with one, the same call answers
    // the bar text colour, as a later test checks.
    EXPECT_EQ(theme.GetPopupWindowCaptionTextColor(nullptr, TRUE), ZUVIGlobalData.captionTextColor);

    CZUVIPropertyPage page;
    EXPECT_EQ(theme.GetDialogBackgroundBrush(&page), xp.GetDialogBackgroundBrush(&page));
}

TEST_F(WinXPPaperTest, TheMenuResizeBarHasADarkShadowGripperOnTheBarColour)
{
    CZUVIVisualManagerXP xp(TRUE);
    Theme theme(TRUE);
    // If the colours were equal from the start, the assignment that follows would change nothing,
    // and the comparison would not show that this theme uses another gripper colour than XP.
    ASSERT_NE(xp.m_clrSeparator, ZUVIGlobalData.barDarkShadowColor) << "the classic scheme tells them apart";
    // The reference is given the gripper colour expected of the tested theme. After that the two
    // bars have to agree pixel for pixel, so any other difference in the drawing shows up.
    xp.m_clrSeparator = ZUVIGlobalData.barDarkShadowColor;
    const CRect bar(0, 10, 60, 22);
    xp.OnDrawMenuResizeBar(&xpSheet.Cdc(), bar, 2);
    theme.OnDrawMenuResizeBar(&sheet.Cdc(), bar, 2);
    EXPECT_EQ(Differences(), 0);
    // Two sheets left blank would agree as well, so the frame and the gripper are also looked for
    // by their colours.
    EXPECT_EQ(SampleColor(sheet, 0, 10), theme.m_clrMenuBkgnd) << "the frame";
    EXPECT_GT(CountColor(sheet, ZUVIGlobalData.barDarkShadowColor), 0) << "the gripper";
}

TEST_F(WinXPPaperTest, WithStylesTheExplorerLinksTakeTheHotLightAndTheStylesText)
{
    if (!StylesOn())
        GTEST_SKIP() << "the system's visual styles are off";
    Theme theme(TRUE);
    const HTHEME toolbar = theme.GetThemeHandle(Theme::ThemeToolBar);
    if (toolbar == nullptr)
        GTEST_SKIP() << "the style has no toolbar";
    const COLORREF hotLight = ZUVIGlobalData.hotLightColor;
    COLORREF normal = 0, disabled = 0;
    // The expected colours are read from the style itself and not through the theme's answers, so
    // the theme is not checked against its own result.
    ReadStyleColor(toolbar, TP_BUTTON, TS_NORMAL, TMT_TEXTCOLOR, normal);
    ReadStyleColor(toolbar, TP_BUTTON, TS_DISABLED, TMT_TEXTCOLOR, disabled);
    CZUVIExplorerNavigationButton back(1);
    EXPECT_EQ(theme.GetToolbarButtonTextColor(&back, 0), normal);
    EXPECT_EQ(theme.GetToolbarButtonTextColor(&back, 2), hotLight);
    // State 1 is the hot light of state 2 made a tenth darker.
    EXPECT_EQ(theme.GetToolbarButtonTextColor(&back, 1), CZUVIDrawManager::ColorMakeDarker(hotLight, 0.1));
    // Disabled outranks the state passed in: the same 2 that answered the hot light above now
    // gives the style's disabled text.
    back.m_nStyle = CZUVIToolbarButton::StateDisabled;
    EXPECT_EQ(theme.GetToolbarButtonTextColor(&back, 2), disabled);

    // Any other button keeps the base theme's colours.
    CZUVIVisualManager base(TRUE);
    CZUVIToolbarButton plain;
    EXPECT_EQ(theme.GetToolbarButtonTextColor(&plain, 2), base.GetToolbarButtonTextColor(&plain, 2));
}

TEST_F(WinXPPaperTest, WithStylesSelectedGridRowsAreTheStylesMenuItems)
{
    if (!StylesOn())
        GTEST_SKIP() << "the system's visual styles are off";
    Theme theme(TRUE);
    const HTHEME menu = theme.GetThemeHandle(Theme::ThemeMenu);
    if (menu == nullptr)
        GTEST_SKIP() << "the style has no menus";
    CZUVIGridColors colors;
    // Read before the theme fills in its colours. It is the starting value of text, which is
    // compared further down if the style reports a colour for a hot menu item.
    const COLORREF xpText = colors.m_SelColors.m_clrText;
    EXPECT_TRUE(theme.OnSetGridColorTheme(nullptr, colors));
    const CZUVIGridColors::ColorData& selected = colors.m_SelColors;
    EXPECT_EQ(selected.m_clrBackground, theme.m_clrHighlight);
    EXPECT_EQ(selected.m_clrGradient, theme.m_clrHighlightDn);
    EXPECT_EQ(selected.m_clrBorder, theme.m_clrMenuBkgnd);
    COLORREF text = xpText;
    if (ReadStyleColor(menu, MENU_POPUPITEM, MPI_HOT, TMT_TEXTCOLOR, text))
    {
        EXPECT_EQ(selected.m_clrText, text);
    }
    // The group colours are compared with those of the selected row and not with the theme, so the
    // two sets have to be changed together.
    const CZUVIGridColors::ColorData& groupSelected = colors.m_GroupSelColors;
    EXPECT_EQ(groupSelected.m_clrBackground, selected.m_clrBackground) << "selected groups look the same";
    EXPECT_EQ(groupSelected.m_clrText, selected.m_clrText);
    EXPECT_EQ(groupSelected.m_clrGradient, selected.m_clrGradient);
    EXPECT_EQ(groupSelected.m_clrBorder, selected.m_clrBorder);
}

TEST_F(WinXPPaperTest, WithStylesPopupsTilesAndDialogsTakeTheStylesColours)
{
    if (!StylesOn())
        GTEST_SKIP() << "the system's visual styles are off";
    Theme theme(TRUE);
    const CZUVIGlobalData& g = ZUVIGlobalData;
    // The buttons differ in the second argument alone, and the style's look is kept for the one
    // created with TRUE.
    CZUVIPopupWndButton captionButton(nullptr, TRUE), linkButton(nullptr, FALSE);
    EXPECT_TRUE(theme.IsPopupWindowButtonThemed(&captionButton));
    EXPECT_FALSE(theme.IsPopupWindowButtonThemed(&linkButton));
    EXPECT_EQ(theme.GetPopupWindowCaptionTextColor(nullptr, TRUE), g.barTextColor);
    EXPECT_EQ(theme.GetPopupWindowCaptionTextColor(nullptr, FALSE), g.captionTextColor);

    CZUVIWinUITilesColors tiles;
    theme.GetWinUITilesColors(tiles);
    // The tile colours have a type of their own, and the cast turns them into the plain COLORREF
    // they are compared with.
    EXPECT_EQ(static_cast<COLORREF>(tiles.m_clrBorder), g.barShadowColor);
    EXPECT_EQ(static_cast<COLORREF>(tiles.m_clrBorderHot), theme.m_clrHighlightBorder);

    CZUVIPropertyPage page;
    // Brushes are compared by handle, so the theme has to answer the shared global brush itself;
    // another brush of the same colour would fail.
    EXPECT_EQ(theme.GetDialogBackgroundBrush(&page), Handle(ZUVIGlobalData.windowBrush));
    CZUVIMessageBox box;
    EXPECT_EQ(theme.GetDialogBackgroundBrush(&box), Handle(ZUVIGlobalData.windowBrush));
    EXPECT_EQ(theme.GetDialogHeaderBrush(&box, nullptr), Handle(ZUVIGlobalData.barFaceBrush));
    CZUVIVisualManager base(TRUE);
    // A null dialog is neither a property page nor a message box, so the answer has to be the base
    // theme's.
    EXPECT_EQ(theme.GetDialogBackgroundBrush(nullptr), base.GetDialogBackgroundBrush(nullptr)) << "other dialogs";
}

TEST_F(WinXPPaperTest, WithStylesEditAndControlBordersTakeTheComboBoxBorderColour)
{
    if (!StylesOn())
        GTEST_SKIP() << "the system's visual styles are off";
    Theme theme(TRUE);
    const HTHEME combo = theme.GetThemeHandle(Theme::ThemeComboBox);
    if (combo == nullptr)
        GTEST_SKIP() << "the style has no combo boxes";
    const CRect rect(4, 4, 56, 36);
    {
        // Flat edit boxes show a frame only while hot.
        CZUVIScopedValue<BOOL> flat(CZUVIToolbarEditBoxButton::m_bFlatLook, TRUE);
        theme.OnDrawEditBorder(&sheet.Cdc(), rect, FALSE, FALSE, nullptr);
        // The count equals the whole sheet, so not a single pixel was drawn.
        EXPECT_EQ(CountColor(sheet, kThemePaperColor), kWidth * kHeight);
        // The second flag is now TRUE, and the same call draws a frame that starts at the
        // rectangle's corner.
        theme.OnDrawEditBorder(&sheet.Cdc(), rect, FALSE, TRUE, nullptr);
        EXPECT_EQ(SampleColor(sheet, 4, 4), ZUVIGlobalData.buttonHighlightColor);
    }
    COLORREF border = 0;
    CZUVIVisualManager base(TRUE);
    // A style may have no border colour to report. The expected look is then the base theme's
    // border, drawn on the second sheet for comparison, and the checks after this block do not
    // apply.
    if (!ReadStyleColor(combo, 5, 0, TMT_BORDERCOLOR, border))
    {
        base.OnDrawControlBorder(&xpSheet.Cdc(), rect, nullptr, FALSE);
        theme.OnDrawControlBorder(&sheet.Cdc(), rect, nullptr, FALSE);
        EXPECT_EQ(Differences(), 0) << "without a border colour the base border";
        return;
    }
    // The hot frame of the flat edit box is still on the sheet and has to go, so that what is
    // sampled next comes from the control border alone.
    sheet.Fill(kThemePaper);
    theme.OnDrawControlBorder(&sheet.Cdc(), rect, nullptr, FALSE);
    EXPECT_EQ(SampleColor(sheet, 4, 4), border);
    // The rectangle's ends, 56 and 36, are exclusive, so 55, 35 is its lower right corner. One
    // pixel in from the upper left, at 5, 5, follows a ring in the bar window colour, and from 6,
    // 6 the paper is untouched.
    EXPECT_EQ(SampleColor(sheet, 55, 35), border);
    EXPECT_EQ(SampleColor(sheet, 5, 5), ZUVIGlobalData.barWindowColor);
    EXPECT_EQ(SampleColor(sheet, 6, 6), kThemePaperColor) << "nothing inside";

    sheet.Fill(kThemePaper);
    // With the flat look off the frame is there although the hot flag is FALSE, and it has the
    // same border colour as a control.
    CZUVIScopedValue<BOOL> framed(CZUVIToolbarEditBoxButton::m_bFlatLook, FALSE);
    theme.OnDrawEditBorder(&sheet.Cdc(), rect, FALSE, FALSE, nullptr);
    EXPECT_EQ(SampleColor(sheet, 4, 4), border);
}
}  // namespace
