// The Office 2003 theme's tasks pane, headers and colour sets: the closed group frame, the caption
// with its rounded corner, separator tasks, scroll buttons, header borders and the calendar colours.

#include "tests/uilib/themes/Office2003TestSupport.h"
#include "uilib/controls/pickers/ZUVICalendarColors.h"
#include "uilib/docking/taskspane/ZUVITasksPane.h"
#include "uilib/drawing/theme/ZUVIMenuGlyphSet.h"

#include <gtest/gtest.h>

namespace office2003tasks
{
using Theme = CZUVIVisualManager2003;

// These tests start from the setting without a colour scheme, where several answers fall back to
// the Office XP colours; the calendar test switches to the blue scheme halfway. The pane is never
// created as a window and only supplies the groups and tasks to draw.
class Office2003TasksTest : public office2003test::Office2003PaperTest<120, 60>
{
protected:
    Office2003TasksTest() { UseScheme(Theme::SchemeOther); }
    CZUVITasksPane pane;
    const CZUVIGlobalData& g = ZUVIGlobalData;
};

TEST_F(Office2003TasksTest, TheGroupAreaFrameIsClosedEvenWithoutATitle)
{
    const CRect rect(10, 10, 100, 50);
    // The right and bottom edges of a rectangle lie outside it, so the frame is expected at x = 99
    // and y = 49, not at 100 and 50.
    theme.OnDrawTasksGroupAreaBorder(&dc, rect, FALSE, TRUE);
    const COLORREF border = theme.m_clrTaskPaneGroupBorder;
    EXPECT_EQ(At(50, 10), border) << "the top, which the caller asked to leave open";
    EXPECT_EQ(At(10, 30), border);
    EXPECT_EQ(At(99, 30), border);
    EXPECT_EQ(At(50, 49), border);
    EXPECT_EQ(At(50, 30), kThemePaperColor);
}

TEST_F(Office2003TasksTest, AGroupCaptionRoundsItsTopLeftCornerAndRunsItsGradientAcross)
{
    CZUVITasksPaneGroup* pGroup = pane.AddGroup(L"");
    // No layout runs here, so the rectangle is set by hand. The empty title leaves no text to
    // cross the sampled pixels.
    pGroup->m_rect = CRect(10, 10, 110, 40);
    theme.OnDrawTasksGroupCaption(&dc, pGroup, FALSE, FALSE, FALSE);
    EXPECT_EQ(At(10, 10), kThemePaperColor) << "the rounded corner";
    EXPECT_EQ(At(11, 11), kThemePaperColor);
    EXPECT_TRUE(ColorNear(At(12, 30), theme.m_clrTaskPaneGroupCaptionLight, 8));
    EXPECT_TRUE(ColorNear(At(108, 30), theme.m_clrTaskPaneGroupCaptionDark, 8));

    // A special group runs its gradient the other way, from dark on the left to light on the
    // right. The sheet needs no refill, because the second caption covers the same samples.
    pGroup->m_bIsSpecial = TRUE;
    theme.OnDrawTasksGroupCaption(&dc, pGroup, FALSE, FALSE, FALSE);
    EXPECT_TRUE(ColorNear(At(12, 30), theme.m_clrTaskPaneGroupCaptionSpecDark, 8));
    EXPECT_TRUE(ColorNear(At(108, 30), theme.m_clrTaskPaneGroupCaptionSpecLight, 8));
}

TEST_F(Office2003TasksTest, SeparatorTasksAndScrollButtonsDrawTheirLinesAndFrames)
{
    CZUVITasksPaneTask* pTask = pane.AddGroup(L"Group")->AddTask(L"", -1, 0);
    pTask->m_bIsSeparator = TRUE;
    // The line is expected at the middle row, (10 + 20) / 2 = 15, and the paper at row 14 shows
    // that it does not spread upwards.
    pTask->m_rect = CRect(10, 10, 100, 20);
    theme.OnDrawTask(&dc, pTask, nullptr, FALSE, FALSE);
    EXPECT_EQ(At(50, 15), g.barShadowColor) << "the separator pen of a theme without a scheme";
    EXPECT_EQ(At(50, 14), kThemePaperColor);

    theme.OnDrawTasksScrollButton(&dc, CRect(10, 30, 40, 50), TRUE, CZUVIMenuGlyphSet::ArrowUp, FALSE);
    EXPECT_EQ(At(10, 40), g.barShadowColor);
    EXPECT_EQ(At(12, 32), g.barFaceColor);
    // The hot button gets its own place on the sheet, so nothing of the idle one can lie under its
    // samples.
    theme.OnDrawTasksScrollButton(&dc, CRect(50, 30, 80, 50), TRUE, CZUVIMenuGlyphSet::ArrowUp, TRUE);
    EXPECT_EQ(At(50, 40), theme.m_clrHighlightBorder);
    EXPECT_EQ(At(52, 32), theme.m_clrHighlight) << "no menu item colour: the XP hot colour";
}

TEST_F(Office2003TasksTest, HeadersWithoutVisualStylesFrameTheirItemsByState)
{
    // With the header's theme handle held at null, the drawing has to frame the items itself, even
    // on a desktop that has visual styles.
    CZUVIScopedValue<HTHEME> noHeaderStyle(
        CZUVIVisualManager2003TestAccess::ThemeHandle(theme, CZUVIWinXPThemeManager::ThemeHeader), nullptr);
    CRect rect(10, 10, 60, 30);
    theme.OnDrawHeaderCtrlBorder(nullptr, &dc, rect, FALSE, FALSE);
    EXPECT_EQ(At(10, 20), g.barShadowColor);
    EXPECT_EQ(At(30, 20), theme.m_clrBarBkgnd);
    theme.OnDrawHeaderCtrlBorder(nullptr, &dc, rect, TRUE, TRUE);
    EXPECT_EQ(At(10, 20), theme.m_clrHighlightBorder);
    EXPECT_EQ(At(30, 20), theme.m_clrHighlightDn);
}

TEST_F(Office2003TasksTest, CalendarsTakeTheBarColoursAndTheFixedSelectionOfASchemedDesktop)
{
    CZUVICalendarColors colors;
    theme.GetCalendarColors(nullptr, colors);
    EXPECT_EQ(colors.m_clrCaption, theme.m_clrBarGradientDark);
    EXPECT_EQ(colors.m_clrSelected, theme.m_clrHighlight) << "no scheme: the XP hot colour";
    EXPECT_EQ(colors.m_clrTodayBorder, RGB(187, 85, 3));

    // The same colour object is filled again, so the second call has to overwrite the selection
    // left by the first.
    UseScheme(Theme::SchemeBlue);
    theme.GetCalendarColors(nullptr, colors);
    EXPECT_EQ(colors.m_clrSelected, RGB(251, 230, 148));
    EXPECT_EQ(colors.m_clrSelectedText, g.barTextColor);
}
}  // namespace office2003tasks
