// The Visual Studio 2012 family's smaller windows: popup windows framed and linked in the accent,
// caption bar buttons whose text reads on their highlight, and the Outlook bar's page buttons.

#include "tests/uilib/themes/VS2012PaintTestSupport.h"
#include "uilib/docking/taskspane/ZUVITasksPane.h"
#include "uilib/frames/alerts/ZUVIPopupWindow.h"

#include <gtest/gtest.h>

namespace vs2012panes
{
using vs2012paint::Palette;
using VS2012PanesTest = vs2012paint::PaintTest<120, 60>;

TEST_F(VS2012PanesTest, PopupWindowsAreFramedAndLinkedInTheAccent)
{
    theme.OnDrawPopupWindowBorder(&dc, CRect(0, 0, 120, 60));
    EXPECT_EQ(At(0, 30), vs2012paint::kAccent);
    // The rectangle's bottom edge, 60, is exclusive, so row 59 is the last one and must belong to
    // the frame. The centre is checked next to show that only a border is drawn.
    EXPECT_EQ(At(60, 59), vs2012paint::kAccent);
    EXPECT_EQ(At(60, 30), kThemePaperColor);
    EXPECT_EQ(theme.GetPopupWindowBorderColor(), vs2012paint::kAccent);
    EXPECT_EQ(theme.GetPopupWindowLinkTextColor(nullptr, FALSE), vs2012paint::kAccent);
    EXPECT_EQ(theme.GetPopupWindowLinkTextColor(nullptr, TRUE), vs2012paint::kAccentText);
}

TEST_F(VS2012PanesTest, CaptionBarButtonTextReadsOnItsHighlight)
{
    const CRect rect(10, 10, 50, 30);
    // the default accent is pressed: its red channel is 100 or less
    EXPECT_EQ(theme.OnFillCaptionBarButton(&dc, nullptr, rect, TRUE, TRUE, FALSE, FALSE, FALSE), RGB(255, 255, 255));
    EXPECT_EQ(At(20, 20), vs2012paint::kAccent);
    // the light palette highlight is near white
    EXPECT_EQ(theme.OnFillCaptionBarButton(&dc, nullptr, rect, FALSE, TRUE, FALSE, FALSE, FALSE), RGB(0, 0, 0));
    // kNoColor comes back in place of a text colour, so a caller must test for it before using the
    // result.
    EXPECT_EQ(theme.OnFillCaptionBarButton(&dc, nullptr, rect, FALSE, FALSE, TRUE, FALSE, FALSE), kNoColor)
        << "disabled";
}

TEST_F(VS2012PanesTest, OutlookPageButtonsFillPressedWithTheAccentOnePixelShortOnTheRight)
{
    // The call writes the text colour here. Starting from black makes sure that the white expected
    // below was really set.
    COLORREF text = 0;
    theme.OnFillOutlookPageButton(&dc, CRect(10, 10, 50, 30), FALSE, TRUE, text);
    // The rectangle ends at the exclusive edge 50, so its last column is 49; the fill stops at 48
    // and leaves 49 as paper.
    EXPECT_EQ(At(48, 20), vs2012paint::kAccent);
    EXPECT_EQ(At(49, 20), kThemePaperColor);
    EXPECT_EQ(text, RGB(255, 255, 255)) << "a dark accent";
    theme.OnFillOutlookPageButton(&dc, CRect(10, 10, 50, 30), FALSE, FALSE, text);
    EXPECT_EQ(At(20, 20), vs2012paint::kLightFace);
    EXPECT_EQ(text, vs2012paint::kLightText);
}

TEST_F(VS2012PanesTest, APopupCaptionIsTheDialogBackgroundWithAccentGripDots)
{
    CZUVIPopupWindow popup;
    popup.SetSmallCaption(TRUE, TRUE);
    const CRect caption(0, 0, 120, 8);
    EXPECT_EQ(theme.OnDrawPopupWindowCaption(&dc, caption, &popup), vs2012paint::kLightText);
    EXPECT_EQ(At(2, 4), theme.m_clrDialogBack);
    // More than six matching pixels means that the six dots are not all single pixels.
    EXPECT_GT(Count(vs2012paint::kAccent, caption), 6) << "six dots";
    EXPECT_EQ(Count(vs2012paint::kAccent, CRect(0, 0, 30, 8)), 0) << "only around the centre";
}

// Sets up a tasks pane in memory without creating a window. The group and task rectangles are
// therefore given by hand, and the paint methods read them from the objects.
class VS2012TasksTest : public vs2012paint::PaintTest<260, 60>
{
protected:
    VS2012TasksTest()
    {
        // The pane member is already constructed when this body runs, which is why it can be
        // filled here. The pointers it returns are kept for the tests and not deleted by the
        // fixture.
        pGroup = pane.AddGroup(L"Group");
        pGroup->m_rect = CRect(4, 4, 250, 24);
        pTask = pGroup->AddTask(L"Move this file with care", -1, 1);
        pTask->m_rect = CRect(4, 30, 250, 50);
    }

    CZUVITasksPane pane;
    CZUVITasksPaneGroup* pGroup = nullptr;
    CZUVITasksPaneTask* pTask = nullptr;
};

TEST_F(VS2012TasksTest, AHotTaskIsWrittenInTheAccentTextColourAndASeparatorIsOneLine)
{
    theme.OnDrawTask(&dc, pTask, nullptr, TRUE, FALSE);
    EXPECT_GT(Count(vs2012paint::kAccentText, pTask->m_rect), 20);

    // Wipes the text of the first drawing so that its pixels cannot enter the separator count.
    dib.Fill(kThemePaper);
    pTask->m_bIsSeparator = TRUE;
    theme.OnDrawTask(&dc, pTask, nullptr, FALSE, FALSE);
    // The count equals the width, 250 - 4 = 246 pixels, so the line is one pixel high and spans
    // the task. The next check puts it at the middle row, (30 + 50) / 2 = 40.
    EXPECT_EQ(Count(theme.m_clrSeparator, pTask->m_rect), pTask->m_rect.Width());
    EXPECT_EQ(At(100, pTask->m_rect.CenterPoint().y), theme.m_clrSeparator);
}

TEST_F(VS2012TasksTest, GroupCaptionsFillInsideTheirEdgeAndGroupAreasGetNoFrame)
{
    theme.OnDrawTasksGroupCaption(&dc, pGroup, TRUE, FALSE, FALSE);
    // The group starts at column 4, so the fill begins at column 5.
    EXPECT_EQ(At(4, 10), kThemePaperColor) << "inset by one";
    EXPECT_EQ(At(5, 10), theme.m_clrHighlight);
    EXPECT_GT(Count(theme.m_clrTaskHotText, pGroup->m_rect), 10) << "a normal group's name";

    dib.Fill(kThemePaper);
    theme.OnDrawTasksGroupAreaBorder(&dc, CRect(4, 4, 250, 50), TRUE, FALSE);
    // Counts the whole 260 by 60 canvas, so a single painted pixel anywhere would fail the test.
    EXPECT_EQ(Count(kThemePaperColor, CRect(0, 0, 260, 60)), 260 * 60);
}
}  // namespace vs2012panes
