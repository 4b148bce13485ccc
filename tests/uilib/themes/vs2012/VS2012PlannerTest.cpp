// The Visual Studio 2012 family's planner: today's caption in the accent with white text, selected
// and today's cells of the month view, the colours of a planner with and without its own colour,
// and the current-time marker.

#include "tests/uilib/themes/VS2012PaintTestSupport.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/planner/control/ZUVIPlannerManagerCtrl.h"
#include "uilib/planner/views/ZUVIPlannerViewDay.h"
#include "uilib/planner/views/ZUVIPlannerViewMonth.h"
#include "uilib/planner/views/ZUVIPlannerViewMulti.h"
#include "uilib/planner/views/ZUVIPlannerViewWeek.h"

#include <gtest/gtest.h>

namespace vs2012planner
{
using namespace vs2012paint;
using VS2012PlannerPaper = PaintTest<60, 40>;

// The month and week views alike: their day cells each carry a caption row.
TEST_F(VS2012PlannerPaper, TodaysCaptionIsAccentFilledWithWhiteTextAndOthersInTheBarFace)
{
    CZUVIPlannerViewMonth month;
    CZUVIPlannerViewWeek week;
    const CRect rect(4, 4, 56, 20);
    // Both views go through the same checks, so the two have to stay alike in how their captions
    // are filled.
    for (CZUVIPlannerView* pView : std::initializer_list<CZUVIPlannerView*>{&month, &week})
    {
        SCOPED_TRACE(pView == &month ? "month" : "week");
        dib.Fill(kThemePaper);
        EXPECT_EQ(RGB(255, 255, 255), theme.OnFillPlannerCaption(&dc, pView, rect, TRUE, FALSE, FALSE, FALSE));
        EXPECT_EQ(theme.m_clrPlannerTodayFill, At(30, 12));
        // The frame lies on the rectangle's own first column, so it covers the fill there.
        EXPECT_EQ(theme.m_clrPlannerTodayBorder, At(rect.left, 12)) << "framed";

        dib.Fill(kThemePaper);
        EXPECT_EQ(g.barTextColor, theme.OnFillPlannerCaption(&dc, pView, rect, FALSE, FALSE, FALSE, FALSE));
        EXPECT_EQ(g.barFaceColor, At(30, 12));
        EXPECT_EQ(kThemePaperColor, At(30, rect.bottom - 1)) << "one row short at the bottom";

        // While the view draws its header, its captions are left alone.
        dib.Fill(kThemePaper);
        // The flag lives in the theme, not in the view. While it is set the call still returns the
        // text colour but paints nothing.
        theme.SetPlannerDrawingHeader(TRUE);
        EXPECT_EQ(g.barTextColor, theme.OnFillPlannerCaption(&dc, pView, rect, FALSE, FALSE, FALSE, FALSE));
        // Has to be cleared again, because the same theme serves the next view, whose plain
        // caption must be filled.
        theme.SetPlannerDrawingHeader(FALSE);
        EXPECT_EQ(kThemePaperColor, At(30, 12));
    }
}

// A day caption leaves its first column to the line before it; the resource view's also its top row.
TEST_F(VS2012PlannerPaper, DayCaptionsStandInsideTheLinesOfTheirView)
{
    CZUVIPlannerViewDay day;
    CZUVIPlannerViewMulti resources;
    const CRect rect(4, 4, 56, 20);
    const struct
    {
        CZUVIPlannerView* pView;
        COLORREF topRow;
    } cases[] = {{&day, g.barFaceColor}, {&resources, kThemePaperColor}};
    // The fill starts at column 5, one to the right of the rectangle, and reaches row 19, the last
    // one. Month and week captions differ there, leaving that bottom row as paper.
    for (const auto& c : cases)
    {
        dib.Fill(kThemePaper);
        EXPECT_EQ(g.barTextColor, theme.OnFillPlannerCaption(&dc, c.pView, rect, FALSE, FALSE, FALSE, FALSE));
        EXPECT_EQ(kThemePaperColor, At(rect.left, 12));
        EXPECT_EQ(g.barFaceColor, At(rect.left + 1, 12));
        // The only difference between the two views: row 4 is filled in the day view and left as
        // paper in the resource view.
        EXPECT_EQ(c.topRow, At(30, rect.top));
        EXPECT_EQ(g.barFaceColor, At(30, rect.bottom - 1));
    }
}

TEST_F(VS2012PlannerPaper, MonthCellsShowSelectionAndTodayButDayCellsNoTodayFrame)
{
    CZUVIPlannerViewMonth month;
    CZUVIPlannerViewDay day;
    const CRect rect(4, 4, 56, 36);
    // This state stays in the theme until it is set again. It covers both fills below and is
    // cleared at the end.
    theme.SetPlannerViewDrawContext(TRUE, TRUE);
    theme.OnFillPlannerBackground(&dc, &month, rect, TRUE);
    EXPECT_EQ(vs2012test::BrushColor(theme.m_brAccent), At(30, 20));
    EXPECT_EQ(theme.m_clrPlannerTodayBorder, At(rect.left, 20));

    dib.Fill(kThemePaper);
    theme.OnFillPlannerBackground(&dc, &day, rect, TRUE);
    // The left column shows the accent fill here, where the month view shows the today border.
    EXPECT_EQ(vs2012test::BrushColor(theme.m_brAccent), At(rect.left, 20)) << "no frame in a day view";
    theme.SetPlannerViewDrawContext(FALSE, FALSE);
}

TEST_F(VS2012PlannerPaper, APlannerWithItsOwnColourKeepsTheOlderRules)
{
    // Declared before the view that is given a pointer to it, so the view is destroyed first.
    CZUVIPlannerManagerCtrl planner;
    CZUVIPlannerViewDay day;
    day.SetPlanner(&planner);
    // With a planner that has no colour of its own, working hours take the bar highlight and the
    // other values are blends based on it.
    EXPECT_EQ(g.barHighlightColor, theme.GetPlannerWorkingColor(&day));
    EXPECT_EQ(CZUVIDrawManager::BlendColors(g.barHighlightColor, g.barFaceColor, 15),
              theme.GetPlannerNonWorkingColor(&day));
    EXPECT_EQ(theme.m_clrPlannerCell, theme.GetPlannerCellColor(&day, TRUE, TRUE));
    EXPECT_EQ(CZUVIDrawManager::BlendColors(g.barHighlightColor, theme.m_clrPlannerCell, 50),
              theme.GetPlannerCellColor(&day, TRUE, FALSE));

    // From here the planner's own colour is the base: working hours use it unchanged, and the cell
    // colour is scaled from it instead of blended with the bar colours.
    planner.SetBackgroundColor(RGB(200, 230, 200));
    EXPECT_EQ(RGB(200, 230, 200), theme.GetPlannerWorkingColor(&day));
    EXPECT_EQ(CZUVIDrawManager::ScaleColor(RGB(200, 230, 200), 85), theme.GetPlannerCellColor(&day, FALSE, TRUE));
}

// The marker is three rows high. With the bottom at 36, row 34 has the accent, rows 33 and 35 its
// highlight on either side, and row 32 is untouched.
TEST_F(VS2012PlannerPaper, CurrentTimeMarkerRunsAlongTheBottomInTheAccent)
{
    CZUVIPlannerViewDay day;
    const CRect rect(4, 4, 56, 36);
    theme.OnDrawPlannerTimeLine(&dc, &day, rect);
    EXPECT_EQ(theme.m_clrAccent, At(30, rect.bottom - 2));
    EXPECT_EQ(theme.m_clrAccentHilite, At(30, rect.bottom - 1));
    EXPECT_EQ(theme.m_clrAccentHilite, At(30, rect.bottom - 3));
    EXPECT_EQ(kThemePaperColor, At(30, rect.bottom - 4));
}
TEST_F(VS2012PlannerPaper, TheFirstDayHeaderKeepsAFaceColumnAgainstTheRuler)
{
    CZUVIPlannerViewDay day;
    // The header compares its rectangle with this edge: the cell starting at 4 gets the face
    // column, and the one starting at 30 does not.
    day.SetLeftEdge(4);
    const COLORREF hourLine = theme.GetPlannerHourLineColor(&day);
    // If the two colours were equal, the checks below could not tell the face column from the rest
    // of the header.
    ASSERT_NE(hourLine, g.barFaceColor);
    theme.OnDrawPlannerHeader(&dc, &day, CRect(4, 4, 30, 20));
    theme.OnDrawPlannerHeader(&dc, &day, CRect(30, 4, 56, 20));
    EXPECT_EQ(g.barFaceColor, At(4, 10)) << "the cell at the view's left edge";
    EXPECT_EQ(hourLine, At(5, 10));
    EXPECT_EQ(hourLine, At(30, 10)) << "a later cell has no face column";

    // The resource view's column reaches one row further, over the top of the resource captions.
    CZUVIPlannerViewMulti resources;
    resources.SetLeftEdge(4);
    dib.Fill(kThemePaper);
    // Drawn with the day view first to show that row 20, the exclusive bottom, stays as paper. The
    // resource view then draws over it with no refill, so the colour found there next is its own.
    theme.OnDrawPlannerHeader(&dc, &day, CRect(4, 4, 30, 20));
    EXPECT_EQ(kThemePaperColor, At(4, 20));
    theme.OnDrawPlannerHeader(&dc, &resources, CRect(4, 4, 30, 20));
    EXPECT_EQ(g.barFaceColor, At(4, 20));

    CZUVIPlannerViewMonth month;
    month.SetLeftEdge(4);
    dib.Fill(kThemePaper);
    theme.OnDrawPlannerHeader(&dc, &month, CRect(4, 4, 30, 20));
    EXPECT_EQ(g.barFaceColor, At(5, 10)) << "the month view's header is all face";
}

// The whole flag value is pinned on a rich display, and the same call must give 0 once the colour
// depth drops to 8 bits.
TEST_F(VS2012PlannerPaper, DrawFlagsOnlyOnARichDisplay)
{
    EXPECT_EQ(0xCE76EB5Cu, theme.GetPlannerDrawFlags());
    // Changes the shared global depth for this scope only; the guard restores it so that later
    // tests see the real display.
    CZUVIScopedValue<int> bits(ZUVIGlobalData.bitsPerPixel, 8);
    EXPECT_EQ(0u, theme.GetPlannerDrawFlags());
}

}  // namespace vs2012planner
