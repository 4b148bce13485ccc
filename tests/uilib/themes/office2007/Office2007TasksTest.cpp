// The Office 2007 theme's tasks pane separators, property sheet navigation area and calculator
// with the shipped documents, drawn into 32-bit device contexts.

#include "tests/uilib/themes/Office2007TestSupport.h"
#include "tests/uilib/drawing/ThemeTestSupport.h"
#include "uilib/bars/buttons/ZUVIToolbarButton.h"
#include "uilib/controls/pickers/ZUVICalculator.h"
#include "uilib/controls/pickers/ZUVICalendar.h"
#include "uilib/controls/pickers/ZUVICalendarColors.h"
#include "uilib/docking/taskspane/ZUVITasksPane.h"
#include "uilib/frames/frame/ZUVICaptionBar.h"
#include "uilib/visual/colors/ZUVISwitchColors.h"
#include "uilib/visual/tiles/ZUVIWinUITilesColors.h"

#include <cstdlib>
#include <memory>

namespace office2007tasks
{
using office2007test::kSchemeDocuments;

class Office2007TasksTest : public office2007test::Office2007StyleTest
{
protected:
    Office2007TasksTest() { dib.Fill(kThemePaper); }
    BOOL LoadScheme(LPCTSTR lpszDocument) { return office2007test::LoadShippedScheme(theme, lpszDocument); }
    COLORREF At(int x, int y) const { return SampleColor(dib, x, y); }

    DibDC dib{100, 30};
    CDC& dc = dib.Cdc();
};

// Each key shows the row its kind and state pick; key 14 is always drawn hot.
TEST_F(Office2007TasksTest, CalculatorKeysShowTheRowOfTheirKindAndState)
{
    ASSERT_TRUE(LoadScheme(kSchemeDocuments[0]));
    const CRect key(0, 0, 40, 24);
    auto rowSample = [&](int nRow)
    {
        DibDC sheet(40, 24);
        sheet.Fill(kThemePaper);
        theme.m_rndCalculatorBtn.Draw(&sheet.Cdc(), key, UINT(nRow));
        return SampleColor(sheet, 20, 12);
    };
    const struct
    {
        int nState;
        int nCommand;
        int nRow;
    } cases[] = {{0, 20, 0}, {0, 3, 1}, {0, 55, 1}, {0, 120, 2}, {2, 20, 3}, {1, 120, 4}, {0, 14, 3}, {1, 14, 4}};
    for (const auto& c : cases)
    {
        DibDC sheet(40, 24);
        sheet.Fill(kThemePaper);
        EXPECT_TRUE(theme.OnDrawCalculatorButton(&sheet.Cdc(), key, nullptr, c.nState, c.nCommand));
        EXPECT_EQ(SampleColor(sheet, 20, 12), rowSample(c.nRow)) << c.nState << "/" << c.nCommand;
    }
    EXPECT_EQ(theme.GetCalculatorButtonTextColor(TRUE, 3), theme.m_clrCalculatorBtnTextUser);
    EXPECT_EQ(theme.GetCalculatorButtonTextColor(FALSE, 55), theme.m_clrCalculatorBtnTextExt);
    EXPECT_EQ(theme.GetCalculatorButtonTextColor(FALSE, 20), theme.m_clrCalculatorBtnText);
}

// A calculator on a dialog that does not follow the theme keeps the older theme's keys.
TEST_F(Office2007TasksTest, AnUnthemedDialogsCalculatorKeepsTheOlderKeys)
{
    ASSERT_TRUE(LoadScheme(kSchemeDocuments[0]));
    const CRect key(0, 0, 40, 24);
    CZUVICalculator calculator;
    CZUVIToolbarButton button;
    button.OnChangeParent(&calculator);
    const auto drawn = [&](auto draw)
    {
        auto sheet = std::make_unique<DibDC>(40, 24);
        sheet->Fill(kThemePaper);
        draw(sheet->Cdc());
        return sheet;
    };
    const auto older =
        drawn([&](CDC& dc) { theme.CZUVIVisualManager2003::OnDrawCalculatorButton(&dc, key, &button, 2, 3); });
    const auto themed = drawn([&](CDC& dc) { theme.OnDrawCalculatorButton(&dc, key, &button, 2, 3); });
    EXPECT_FALSE(SamePixels(*themed, *older)) << "a themed calculator shows the skin";
    calculator.SetInDialog(TRUE);
    ASSERT_TRUE(calculator.IsUnthemedDialogBar());
    const auto unthemed = drawn([&](CDC& dc) { theme.OnDrawCalculatorButton(&dc, key, &button, 2, 3); });
    EXPECT_TRUE(SamePixels(*unthemed, *older));
}

TEST_F(Office2007TasksTest, ASeparatorTaskIsAOnePixelLineDarkestInTheMiddle)
{
    ASSERT_TRUE(LoadScheme(kSchemeDocuments[0]));
    CZUVITasksPaneTask separator(nullptr, L"", -1, 0);
    separator.m_bIsSeparator = TRUE;
    separator.m_rect = CRect(0, 10, 100, 20);
    theme.OnDrawTask(&dc, &separator, nullptr, FALSE, FALSE);
    EXPECT_TRUE(ColorNear(At(50, 15), theme.m_clrTaskPaneGroupBorder, 8));
    EXPECT_TRUE(ColorNear(At(0, 15), theme.m_clrTaskPaneGroupAreaLight, 8));
    EXPECT_EQ(CountColor(dib, kThemePaperColor), 100 * 30 - 100) << "one row only";
}

TEST_F(Office2007TasksTest, PropertySheetsUseTheCaptionColoursUnderLunaBlueAndTheBarColoursElsewhere)
{
    for (LPCTSTR document : {kSchemeDocuments[0], kSchemeDocuments[3]})
    {
        ASSERT_TRUE(LoadScheme(document));
        const BOOL luna = document == kSchemeDocuments[0];
        CZUVIScopedValue<int> styleScheme(CZUVIVisualManager2007::m_nStyleScheme,
                                          luna ? CZUVIVisualManager2007::VS2007_LunaBlue
                                               : CZUVIVisualManager2007::VS2007_Silver);
        int nSeparator = CZUVIVisualManager::PropSheetTwoLineSeparator;
        theme.OnFillPropSheetHeaderArea(&dc, nullptr, CRect(0, 0, 100, 30), nSeparator);
        EXPECT_EQ(nSeparator, CZUVIVisualManager::PropSheetTwoLineSeparator) << "the edge stays raised";
        // Two mirrored bands, top and bottom, meeting in the middle.
        const COLORREF outer = luna ? theme.m_clrCaptionActiveStart : ZUVIGlobalData.barHighlightColor;
        const COLORREF inner = luna ? theme.m_clrCaptionActiveFinish : ZUVIGlobalData.barLightColor;
        ASSERT_NE(outer, inner);
        const COLORREF edge = At(50, 0), middle = At(50, 15);
        EXPECT_TRUE(ColorNear(At(50, 29), edge, 8));
        EXPECT_TRUE((ColorNear(edge, outer, 8) && ColorNear(middle, inner, 8)) ||
                    (ColorNear(edge, inner, 8) && ColorNear(middle, outer, 8)))
            << CStringA(document).GetString();
    }
}
// From style type 20 the caption is lit in the middle and dark at both edges; the Aqua scheme's
// type 11 runs one gradient from top to bottom. Hot captions take their own pair; the border frames both.
TEST_F(Office2007TasksTest, GroupCaptionsFillByStyleTypeAndHotnessInsideTheirBorder)
{
    CZUVITasksPane pane;
    CZUVITasksPaneGroup* pGroup = pane.AddGroup(L"");
    pGroup->m_rect = CRect(0, 2, 100, 24);
    for (LPCTSTR document : {kSchemeDocuments[0], kSchemeDocuments[2]})
    {
        ASSERT_TRUE(LoadScheme(document));
        const BOOL twoPart = theme.m_nType >= 20;
        dib.Fill(kThemePaper);
        theme.OnDrawTasksGroupCaption(&dc, pGroup, FALSE, FALSE, FALSE);
        EXPECT_EQ(At(0, 12), theme.m_clrTaskPaneGroupBorder);
        EXPECT_EQ(At(50, 24), theme.m_clrTaskPaneGroupBorder) << "the frame's bottom one pixel lower";
        const COLORREF top = At(50, 3), bottom = At(50, 23), middle = At(50, 13);
        EXPECT_EQ(ColorNear(top, bottom, 10), twoPart) << CStringA(document).GetString();
        if (twoPart)
        {
            EXPECT_TRUE(ColorNear(middle, theme.m_clrTaskPaneGroupCaptionLight, 10));
        }
        const COLORREF normal = At(50, 13);
        theme.OnDrawTasksGroupCaption(&dc, pGroup, TRUE, FALSE, FALSE);
        EXPECT_NE(At(50, 13), normal) << "hot caption";
    }
}

// The pane fills a group's task area before drawing its tasks in the window text colour: under the
// black scheme that area must stay light although the pane around it is dark.
TEST_F(Office2007TasksTest, TheGroupAreaIsFilledLightUnderTheBlackScheme)
{
    ASSERT_TRUE(LoadScheme(kSchemeDocuments[1]));
    theme.OnFillTasksPaneBackground(&dc, CRect(0, 0, 100, 30));
    const COLORREF pane = At(50, 15);
    theme.OnDrawTasksSeparator(&dc, nullptr, CRect(10, 5, 90, 25), FALSE);
    const COLORREF area = At(50, 15);
    EXPECT_NE(area, pane);
    EXPECT_TRUE(ColorNear(At(50, 6), theme.m_clrTaskPaneGroupAreaLight, 10));
    EXPECT_TRUE(ColorNear(At(50, 24), theme.m_clrTaskPaneGroupAreaDark, 10));
    const auto luminance = [](COLORREF c) { return (GetRValue(c) * 3 + GetGValue(c) * 6 + GetBValue(c)) / 10; };
    EXPECT_GT(luminance(area) - luminance(ZUVIGlobalData.windowTextColor), 128) << "task text stays readable";
    EXPECT_EQ(At(5, 15), pane) << "nothing outside the area";
}

// A special group's tasks lie on the style's area colours for special groups, not on those of
// normal groups nor on the special caption's dark colours.
TEST_F(Office2007TasksTest, ASpecialGroupsAreaTakesTheStylesSpecialAreaColours)
{
    for (LPCTSTR document : kSchemeDocuments)
    {
        SCOPED_TRACE(CStringA(document).GetString());
        ASSERT_TRUE(LoadScheme(document));
        ASSERT_FALSE(ColorNear(theme.m_clrTaskPaneGroupAreaSpecDark, theme.m_clrTaskPaneGroupAreaDark, 10));
        dib.Fill(kThemePaper);
        theme.OnDrawTasksSeparator(&dc, nullptr, CRect(10, 5, 90, 25), TRUE);
        EXPECT_TRUE(ColorNear(At(50, 6), theme.m_clrTaskPaneGroupAreaSpecLight, 10));
        EXPECT_TRUE(ColorNear(At(50, 24), theme.m_clrTaskPaneGroupAreaSpecDark, 10));
        EXPECT_EQ(At(5, 15), kThemePaperColor) << "nothing outside the area";
        theme.OnDrawTasksSeparator(&dc, nullptr, CRect(10, 5, 90, 25), FALSE);
        EXPECT_TRUE(ColorNear(At(50, 24), theme.m_clrTaskPaneGroupAreaDark, 10)) << "a normal group's area";
    }
}

// A calendar in the theme's look shows its days on the dialog fill in a text that reads on it, in
// the black scheme (white bar text) as in the light ones.
TEST_F(Office2007TasksTest, AThemedCalendarsDaysReadOnItsBackground)
{
    const auto luminance = [](COLORREF c) { return (GetRValue(c) * 3 + GetGValue(c) * 6 + GetBValue(c)) / 10; };
    CZUVICalendar calendar;
    calendar.SetThemeLook(TRUE);
    for (LPCTSTR document : kSchemeDocuments)
    {
        SCOPED_TRACE(CStringA(document).GetString());
        ASSERT_TRUE(LoadScheme(document));
        CZUVICalendarColors colors;
        theme.GetCalendarColors(&calendar, colors);
        EXPECT_GT(std::abs(luminance(colors.m_clrBackground) - luminance(colors.m_clrText)), 128);
        EXPECT_GT(std::abs(luminance(colors.m_clrBackground) - luminance(colors.m_clrInactiveText)), 40);
    }
}

TEST_F(Office2007TasksTest, ColourSetsTakeTheStyleColoursInTheirOrder)
{
    ASSERT_TRUE(LoadScheme(kSchemeDocuments[0]));
    CZUVICalendarColors calendar;
    theme.GetCalendarColors(nullptr, calendar);
    EXPECT_EQ(calendar.m_clrCaption, theme.m_clrCaptionBarGradientDark);
    EXPECT_EQ(calendar.m_clrCaptionText, theme.m_clrCaptionBarText);
    EXPECT_EQ(calendar.m_clrSelected, theme.m_clrHighlightGradientDark);
    EXPECT_EQ(calendar.m_clrSelectedText, theme.m_clrOutlookPageTextHighlighted);

    CZUVISwitchColors own;
    own.m_bSystemLook = TRUE;
    theme.GetSwitchColors(own, FALSE);
    EXPECT_EQ(COLORREF(own.m_brFillOn.GetColor()), RGB(66, 172, 255));
    CZUVISwitchColors styled;
    theme.GetSwitchColors(styled, FALSE);
    EXPECT_EQ(COLORREF(styled.m_brLabelOn.GetColor()), theme.m_clrMenuTextHighlighted);
    EXPECT_EQ(COLORREF(styled.m_brLabelOff.GetColor()), ZUVIGlobalData.barTextColor);
    EXPECT_EQ(styled.m_brThumb.GetGradientType(), 1) << "down the switch";
    CZUVISwitchColors across;
    theme.GetSwitchColors(across, TRUE);
    EXPECT_EQ(across.m_brThumb.GetGradientType(), CZUVIBrush::kGradientHorizontal);
    EXPECT_EQ(across.m_brFillOn.GetGradientType(), CZUVIBrush::kGradientHorizontal);

    CZUVIWinUITilesColors tiles;
    theme.GetWinUITilesColors(tiles);
    EXPECT_EQ(COLORREF(tiles.m_clrBorder), theme.m_clrHeaderNormalBorder);
    EXPECT_EQ(COLORREF(tiles.m_clrBorderFocused), theme.m_clrHeaderHighlightedBorder);
    EXPECT_EQ(COLORREF(tiles.m_clrTileText), theme.m_clrRibbonPanelBtnText);
}
// A property list's drop-down button shows the push-button row of its state, clear of the grid lines
// at its left and bottom, when the list asks for the bars' look; otherwise the older theme draws it.
TEST_F(Office2007TasksTest, APropertyListsComboButtonShowsTheRowOfItsState)
{
    ASSERT_TRUE(LoadScheme(kSchemeDocuments[0]));
    const CRect button(0, 0, 24, 20);
    const auto drawn = [&](auto draw)
    {
        auto sheet = std::make_unique<DibDC>(24, 20);
        sheet->Fill(kThemePaper);
        draw(sheet->Cdc());
        return sheet;
    };
    const struct
    {
        BOOL bEnabled, bPressed, bHot;
        UINT nRow;
    } cases[] = {{TRUE, FALSE, FALSE, 0}, {TRUE, FALSE, TRUE, 1}, {TRUE, TRUE, TRUE, 2}, {FALSE, TRUE, TRUE, 6}};
    for (const auto& c : cases)
    {
        const auto sheet =
            drawn([&](CDC& dc)
                  { theme.OnDrawPropListComboButton(&dc, button, nullptr, TRUE, c.bEnabled, c.bPressed, c.bHot); });
        const auto row = drawn([&](CDC& dc) { theme.m_rndRibbonBtnPush.Draw(&dc, CRect(1, 0, 24, 19), c.nRow); });
        // the row's face, away from the glyph in the middle
        EXPECT_EQ(SampleColor(*sheet, 4, 4), SampleColor(*row, 4, 4)) << c.nRow;
        EXPECT_EQ(SampleColor(*sheet, 4, 19), kThemePaperColor) << c.nRow;
    }
    const auto older = drawn(
        [&](CDC& dc)
        { theme.CZUVIVisualManager2003::OnDrawPropListComboButton(&dc, button, nullptr, FALSE, TRUE, FALSE, FALSE); });
    const auto plain =
        drawn([&](CDC& dc) { theme.OnDrawPropListComboButton(&dc, button, nullptr, FALSE, TRUE, FALSE, FALSE); });
    EXPECT_TRUE(SamePixels(*plain, *older)) << "a list without the bars' look";
}
// A message bar's buttons at rest take the menu text, its close button the menu bar's button text.
TEST_F(Office2007TasksTest, MessageBarButtonsTakeTheMenuTextAndTheCloseButtonTheMenuBarText)
{
    ASSERT_TRUE(LoadScheme(kSchemeDocuments[0]));
    theme.m_clrMenuText = RGB(1, 2, 3);
    theme.m_clrMenuBarBtnText = RGB(4, 5, 6);
    CZUVICaptionBar bar;
    bar.SetMessageBarMode(TRUE);
    const CRect rect(0, 0, 40, 20);
    EXPECT_EQ(theme.OnFillCaptionBarButton(&dc, &bar, rect, FALSE, FALSE, FALSE, FALSE, FALSE), RGB(1, 2, 3));
    EXPECT_EQ(theme.OnFillCaptionBarButton(&dc, &bar, rect, FALSE, FALSE, FALSE, FALSE, TRUE), RGB(4, 5, 6));
    EXPECT_NE(theme.OnFillCaptionBarButton(&dc, &bar, rect, FALSE, TRUE, FALSE, FALSE, TRUE), RGB(4, 5, 6))
        << "a hot close button keeps the highlighted item's text";
}
}  // namespace office2007tasks
