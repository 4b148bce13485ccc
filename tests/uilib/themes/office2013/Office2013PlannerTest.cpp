// The Office 2013 family's planner on paper: header captions in today's and the pale tint of the
// planner's colour (its own colour when it has one), compact month captions with today's band, the
// working and non-working colours of the light and dark styles, and the day view's edge column; and
// the day captions a real planner fills through the theme.

#include "tests/uilib/themes/Office2016TestSupport.h"
#include "tests/uilib/controls/EditsTestSupport.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/planner/control/ZUVIPlannerManagerCtrl.h"
#include "uilib/planner/views/ZUVIPlannerViewDay.h"
#include "uilib/planner/views/ZUVIPlannerViewMonth.h"

#include <gtest/gtest.h>

namespace office2013planner
{
using namespace office2016test;
using O13 = CZUVIVisualManager2013;
using O16 = CZUVIVisualManager2016;
using PlannerPaper = OfficePaperTest<60, 40>;

constexpr COLORREF kWhite = RGB(255, 255, 255);

TEST_F(PlannerPaper, HeaderCaptionsTakeTheTintsOfThePlannersColour)
{
    O13& t = Use<O13>(O13::White);
    CZUVIPlannerManagerCtrl planner;
    CZUVIPlannerViewDay day;
    // Neither object has a window here; attaching the view to the planner is what lets the theme
    // find the planner's colour when it fills this view's caption.
    day.SetPlanner(&planner);
    const CRect rect(4, 4, 56, 20);
    for (COLORREF base : {CZUVIPlannerManagerCtrl::kNoBackground, RGB(120, 200, 90)})
    {
        planner.SetBackgroundColor(base);
        // The first pass leaves the planner without a colour of its own, so the theme's default
        // base RGB(205, 230, 247) is expected; the second shows that a planner's own colour
        // replaces it.
        const COLORREF b = base == CZUVIPlannerManagerCtrl::kNoBackground ? RGB(205, 230, 247) : base;
        // Header mode is state kept on the theme, so it is switched on before both fills and off
        // again afterwards. In the fill calls the first flag after the rectangle marks today and
        // the second a selection; the return value is the text colour, while the fill itself is
        // read back from the bitmap.
        t.SetPlannerDrawingHeader(TRUE);
        EXPECT_EQ(t.m_clrPlannerHeaderTodayText, t.OnFillPlannerCaption(&dc, &day, rect, TRUE, FALSE, FALSE, FALSE));
        EXPECT_EQ(At(30, 12), O13::PlannerTodayColor(b));
        EXPECT_EQ(t.m_clrPlannerHeaderText, t.OnFillPlannerCaption(&dc, &day, rect, FALSE, FALSE, FALSE, FALSE));
        // For the base RGB(120, 200, 90) the red channel is 0.6 * 255 + 0.4 * 120 = 201, and the
        // whole tint comes to about RGB(201, 233, 189).
        EXPECT_EQ(At(30, 12), CZUVIDrawManager::BlendColors(kWhite, b, 60)) << "pale: 60 % white in a light style";
        t.SetPlannerDrawingHeader(FALSE);
    }
    // If the today tint returned its input unchanged, the checks in the loop would also pass for
    // an untinted fill; this rules that out.
    EXPECT_NE(O13::PlannerTodayColor(RGB(205, 230, 247)), RGB(205, 230, 247));
}

TEST_F(PlannerPaper, MonthCaptionsShowTodayAsABandOverTheSelection)
{
    O13& t = Use<O13>(O13::White);
    CZUVIPlannerViewMonth month;
    const CRect rect(4, 4, 56, 20);
    // The month view has no planner attached, so the band is expected in the tint of the default
    // base.
    const COLORREF today = O13::PlannerTodayColor(RGB(205, 230, 247));
    EXPECT_EQ(t.m_clrPlannerCaptionTextSelected, t.OnFillPlannerCaption(&dc, &month, rect, TRUE, TRUE, FALSE, FALSE));
    // The caption starts at row 4, so the band's last row is 6 and the selection begins at row 7;
    // sampling both rows pins the band's lower edge.
    EXPECT_EQ(At(30, rect.top + 2), today) << "three rows of today";
    EXPECT_EQ(At(30, rect.top + 3), t.GetPlannerSelectionColor(&month));

    // The selection fill from above would still cover row 9, so the paper is restored before
    // checking that an unselected caption leaves that row alone.
    dib.Fill(kThemePaper);
    EXPECT_EQ(today, t.OnFillPlannerCaption(&dc, &month, rect, TRUE, FALSE, FALSE, FALSE)) << "today's text";
    EXPECT_EQ(At(30, rect.top + 5), kThemePaperColor) << "the rest is not filled";
    EXPECT_EQ(t.m_clrPlannerCaptionText, t.OnFillPlannerCaption(&dc, &month, rect, FALSE, FALSE, FALSE, FALSE));
}

TEST_F(PlannerPaper, DayCaptionsAwayFromTheViewsEdgeLeaveTheirFirstColumn)
{
    O13& t = Use<O13>(O13::White);
    CZUVIPlannerViewDay day;
    // This makes x = 4 the view's edge. The first caption starts there and fills its first column;
    // the second starts at 30, leaves that column as paper and fills from 31.
    day.SetLeftEdge(4);
    t.OnFillPlannerCaption(&dc, &day, CRect(4, 4, 30, 20), FALSE, FALSE, FALSE, FALSE);
    t.OnFillPlannerCaption(&dc, &day, CRect(30, 4, 56, 20), FALSE, TRUE, FALSE, FALSE);
    EXPECT_EQ(At(4, 10), ZUVIGlobalData.barHighlightColor) << "at the edge";
    EXPECT_EQ(At(30, 10), kThemePaperColor) << "the gap column";
    EXPECT_EQ(At(31, 10), t.GetPlannerSelectionColor(&day)) << "selected";

    dib.Fill(kThemePaper);
    t.OnDrawPlannerHeader(&dc, &day, CRect(4, 24, 30, 36));
    EXPECT_EQ(At(4, 30), t.m_clrAccentHilite) << "the day view's edge column";
    EXPECT_EQ(At(10, 30), t.GetPlannerHourLineColor(&day));
}

TEST_F(PlannerPaper, WorkingAndNonWorkingTimeOfTheLightAndDarkStyles)
{
    // A reference, not a copy: the expectations below read the global colours as they stand after
    // each change of style.
    const CZUVIGlobalData& g = ZUVIGlobalData;
    CZUVIPlannerViewDay day;
    O16& blue = Use<O16>(O16::Colorful);
    EXPECT_EQ(blue.GetPlannerWorkingColor(&day), g.barHighlightColor);
    EXPECT_EQ(blue.GetPlannerNonWorkingColor(&day), RGB(240, 240, 240));
    for (int nStyle : {O16::DarkGray, O16::Black})
    {
        O16& dark = Use<O16>(nStyle);
        EXPECT_EQ(dark.GetPlannerWorkingColor(&day), dark.m_clrControlBack) << nStyle;
        EXPECT_EQ(dark.GetPlannerNonWorkingColor(&day),
                  CZUVIDrawManager::BlendColors(g.barHighlightColor, g.barFaceColor, 50))
            << nStyle;
        dark.OnFillPlannerBackground(&dc, &day, CRect(0, 0, 60, 40), FALSE);
        EXPECT_EQ(At(30, 20), dark.GetPlannerNonWorkingColor(&day)) << nStyle;
        // The draw context also persists on the theme, so it is set just before the selected cell
        // is filled and returned to 0, 0 before the next style is tested.
        dark.SetPlannerViewDrawContext(0, 1);
        dark.OnFillPlannerBackground(&dc, &day, CRect(0, 0, 60, 40), TRUE);
        EXPECT_EQ(At(30, 20), dark.GetPlannerSelectionColor(&day)) << nStyle << ": a selected cell";
        dark.SetPlannerViewDrawContext(0, 0);
    }
}

TEST_F(PlannerPaper, TheAllDayAreaIsWhiteOverALineAndOnlySelectedItemsAreFilled)
{
    O13& t = Use<O13>(O13::LightGray);
    CZUVIPlannerViewMonth month;
    t.OnFillPlannerHeaderAllDay(&dc, &month, CRect(0, 0, 60, 20));
    EXPECT_EQ(At(30, 10), ZUVIGlobalData.barHighlightColor);
    EXPECT_EQ(At(30, 19), t.m_clrPlannerCell);
    // Fresh paper makes an item that draws no fill visible as such. Only the last flag, the
    // selection, leads to a fill in the two calls below.
    dib.Fill(kThemePaper);
    t.OnDrawPlannerHeaderAllDayItem(&dc, &month, CRect(0, 0, 60, 20), TRUE, FALSE);
    EXPECT_EQ(At(30, 10), kThemePaperColor);
    t.OnDrawPlannerHeaderAllDayItem(&dc, &month, CRect(0, 0, 60, 20), FALSE, TRUE);
    EXPECT_EQ(At(30, 10), t.GetPlannerSelectionColor(&month));
}

// A real planner under the theme fills its day captions through it: today's in the today tint of
// the planner's colour, another day's in its pale tint.
TEST(Office2013PlannerLive, TheDayCaptionsShowTodayAndOtherDaysInTheThemesTints)
{
    const ScopedOfficeSettings settings;
    O13::SetStyle(O13::White);
    CZUVIVisualManager::SetDefaultManager(RUNTIME_CLASS(CZUVIVisualManager2013));
    // A destructor restores the base manager even when a failed ASSERT returns early. Locals are
    // destroyed in reverse order, so it runs after the planner and host are gone and before the
    // settings object declared above it.
    struct BaseThemeAfter
    {
        ~BaseThemeAfter() { CZUVIVisualManager::SetDefaultManager(RUNTIME_CLASS(CZUVIVisualManager)); }
    } baseThemeAfter;
    auto* pTheme = DYNAMIC_DOWNCAST(CZUVIVisualManager2013, CZUVIVisualManager::GetCurrentManager());
    ASSERT_NE(pTheme, nullptr);
    editstest::CHostWnd host;
    ASSERT_TRUE(host.CreateHost(CRect(20, 20, 520, 420), RGB(255, 255, 255)));
    CZUVIPlannerManagerCtrl planner;
    ASSERT_TRUE(planner.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 500, 400), &host, 401));
    planner.SetUseThemeDrawFlags(FALSE, FALSE);
    planner.SetDrawFlags(0, FALSE);
    const COleDateTime now = COleDateTime::GetCurrentTime();
    // The time of day is dropped so that both cases are whole dates: 14:35 becomes midnight, and
    // adding two days gives midnight again.
    const COleDateTime today(now.GetYear(), now.GetMonth(), now.GetDay(), 0, 0, 0);
    // The planner below is never given a background colour, so the default base applies.
    const COLORREF base = RGB(205, 230, 247);
    const struct
    {
        const char* name;
        COleDateTime date;
        COLORREF fill;
    } cases[] = {{"today", today, O13::PlannerTodayColor(base)},
                 {"another day", today + COleDateTimeSpan(2, 0, 0, 0), pTheme->PlannerPaleColor(base)}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        planner.SetDate(c.date, TRUE);
        // Messages have to be pumped so that the repaint for the new date happens before the pixel
        // is read.
        editstest::PumpFor(50);
        // The cast is unchecked and relies on the planner showing its day view; the size check
        // that follows also guards the access to element 0.
        const auto* pDay = static_cast<const CZUVIPlannerViewDay*>(planner.GetCurrentView());
        ASSERT_EQ(pDay->GetViewRects().GetSize(), 1);
        const CRect column = pDay->GetViewRects()[0];
        // the caption's left end, clear of its centred text
        const CPoint point(column.left + 3, pDay->GetHeaderHeight() / 2);
        EXPECT_EQ(editstest::ClientPixel(planner, point), c.fill);
    }
    // The child window goes before its host, while both C++ objects still exist and the theme is
    // still installed.
    planner.DestroyWindow();
    host.DestroyWindow();
}
}  // namespace office2013planner
