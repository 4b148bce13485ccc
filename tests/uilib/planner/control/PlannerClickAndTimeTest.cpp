// Real clicks on the week view's day captions and the month view's week bar (the host may stop the
// switch), a real drag over free day-view cells reaching the host view as a time interval, the
// current-time timer with its mark in the time bar, a scroll by rows after a change without redraw,
// and what the twelve-hour time bar shows.

#include "tests/uilib/planner/PlannerCtrlTestSupport.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"
#include "uilib/planner/model/ZUVIPlannerDates.h"
#include "uilib/planner/control/ZUVIPlannerManagerView.h"
#include "uilib/themes/winxp/ZUVIWinXPVisualManager.h"

#include <algorithm>
#include <climits>
#include <utility>
#include <vector>

namespace planner_clicktime_test
{
using namespace plannerctrltest;

// The first point of the area, scanned row by row, that the planner hit-tests as nHit.
CPoint FindHitPoint(const CZUVIPlannerManagerCtrl& planner, const CRect& area, int nHit)
{
    for (int y = area.top; y < area.bottom; y += 2)
        for (int x = area.left; x < area.right; x += 2)
            if (planner.HitTest(CPoint(x, y)) == nHit)
                return CPoint(x, y);
    return CPoint(-1, -1);
}

CRect ClientArea(const CWnd& wnd)
{
    CRect rect;
    wnd.GetClientRect(rect);
    return rect;
}

// The planner has no border: its window coordinates are its client coordinates.
std::vector<COLORREF> PaintedPixels(CZUVIPlannerManagerCtrl& planner, const CRect& rect)
{
    planner.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE);
    editstest::PumpFor(30);
    return editstest::WindowPixels(planner, rect);
}

TEST_F(PlannerWindowTest, ADayCaptionClickInTheWeekViewOpensThatDayUnlessTheHostAnswersOne)
{
    for (const bool bStop : {true, false})
    {
        SCOPED_TRACE(bStop ? "stopped by the host" : "switched");
        planner->SetType(ZUVI_PLANNER_TYPE_WEEK);
        planner->SetDate(kMonday);
        editstest::PumpFor(30);
        const COleDateTime wednesday = planner->GetDateStart() + COleDateTimeSpan(2, 0, 0, 0);
        const CPoint caption =
            FindHitPoint(*planner, planner->GetCurrentView()->GetViewRects()[2], HITTEST_DAY_CAPTION);
        ASSERT_NE(-1, caption.x);
        host.answers[ZUVI_PLANNER_DAYCAPTION_CLICK] = bStop ? 1 : 0;
        host.received.clear();
        editstest::Click(Screen(caption));
        EXPECT_EQ(1u, host.Count(ZUVI_PLANNER_DAYCAPTION_CLICK));
        if (bStop)
        {
            EXPECT_EQ(ZUVI_PLANNER_TYPE_WEEK, planner->GetType());
            EXPECT_EQ(0u, host.Count(ZUVI_PLANNER_TYPE_CHANGED));
        }
        else
        {
            EXPECT_EQ(ZUVI_PLANNER_TYPE_DAY, planner->GetType());
            EXPECT_EQ(wednesday, planner->GetDateStart());
            EXPECT_EQ(1u, host.Count(ZUVI_PLANNER_TYPE_CHANGED));
        }
    }
}

// The week bar column left of the month's rows: each row's bar starts below the day captions
// unless it takes their full height, and the column is as wide as a caption is high when compact.
TEST_F(PlannerWindowTest, TheMonthsWeekBarHitTestsItsRowsBesideTheCells)
{
    struct Case
    {
        const char* name;
        DWORD dwFlags;
        int nAtCaption;  // the hit code beside a row's day captions
    };
    const Case cases[] = {
        {"plain", ZUVI_PLANNER_DRAW_VIEW_WEEK_BAR, HITTEST_WEEKBAR_EMPTY},
        {"compact", ZUVI_PLANNER_DRAW_VIEW_WEEK_BAR | ZUVI_PLANNER_DRAW_VIEW_WEEK_BAR_COMPACT, HITTEST_WEEKBAR_EMPTY},
        {"full height", ZUVI_PLANNER_DRAW_VIEW_WEEK_BAR | ZUVI_PLANNER_DRAW_VIEW_WEEK_BAR_FULL_HEIGHT, HITTEST_WEEKBAR},
    };
    planner->SetType(ZUVI_PLANNER_TYPE_MONTH);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        planner->SetDrawFlags(c.dwFlags, TRUE);
        editstest::PumpFor(30);
        CZUVIPlannerView& view = *planner->GetCurrentView();
        const int nCaption = view.GetCaptionHeight();
        const CRect row = view.GetViewRects()[7];  // the second week's first day
        const int nWidth = row.left;               // the bar column ends where the cells begin
        EXPECT_EQ((c.dwFlags & ZUVI_PLANNER_DRAW_VIEW_WEEK_BAR_COMPACT) != 0
                      ? nCaption
                      : ZUVIGlobalUtils.ScaleForDpi(3) + view.GetRowHeight(),
                  nWidth);
        const CPoint atCaption(nWidth - 2, row.top + 2);
        const CPoint below(nWidth - 2, row.top + nCaption + 3);
        EXPECT_EQ(c.nAtCaption, planner->HitTest(atCaption));
        EXPECT_EQ(HITTEST_WEEKBAR, planner->HitTest(below));
        EXPECT_EQ(1, view.GetWeekBarFromPoint(below));
        EXPECT_NE(HITTEST_WEEKBAR, planner->HitTest(CPoint(nWidth, row.top + nCaption + 3)));
    }
}

TEST_F(PlannerWindowTest, AWeekBarClickInTheMonthViewShowsThatWeekUnlessTheHostAnswersOne)
{
    planner->SetDrawFlags(ZUVI_PLANNER_DRAW_VIEW_WEEK_BAR, FALSE);
    for (const bool bStop : {true, false})
    {
        SCOPED_TRACE(bStop ? "stopped by the host" : "switched");
        planner->SetType(ZUVI_PLANNER_TYPE_MONTH);
        planner->SetDate(kMonday);
        editstest::PumpFor(30);
        const CPoint bar = FindHitPoint(*planner, ClientArea(*planner), HITTEST_WEEKBAR);
        ASSERT_NE(-1, bar.x);
        const int nWeek = planner->GetCurrentView()->GetWeekBarFromPoint(bar);
        ASSERT_GE(nWeek, 0);
        const COleDateTime first = planner->GetDateStart() + COleDateTimeSpan(7 * nWeek, 0, 0, 0);
        host.answers[ZUVI_PLANNER_WEEKCAPTION_CLICK] = bStop ? 1 : 0;
        host.received.clear();
        editstest::Click(Screen(bar));
        EXPECT_EQ(1u, host.Count(ZUVI_PLANNER_WEEKCAPTION_CLICK));
        if (bStop)
        {
            EXPECT_EQ(ZUVI_PLANNER_TYPE_MONTH, planner->GetType());
            EXPECT_EQ(0u, host.Count(ZUVI_PLANNER_TYPE_CHANGED));
            continue;
        }
        EXPECT_NE(ZUVI_PLANNER_TYPE_MONTH, planner->GetType());
        EXPECT_EQ(first, planner->GetDateStart());
        EXPECT_EQ(first + COleDateTimeSpan(6, 0, 0, 0), planner_dates::CutToDay(planner->GetDateEnd()));
    }
}

// A host view that keeps the intervals the planner hands it.
class CIntervalView : public CZUVIPlannerManagerView
{
public:
    void OnSelectTimeInterval(COleDateTime dtStart, COleDateTime dtEnd) override
    {
        intervals.emplace_back(dtStart, dtEnd);
    }
    std::vector<std::pair<COleDateTime, COleDateTime>> intervals;
};

class PlannerHostViewDragTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CZUVIVisualManager::SetDefaultManager(RUNTIME_CLASS(CZUVIVisualManager));
        ASSERT_TRUE(m_host.CreateHost(CRect(40, 40, 840, 640)));
    }
    void TearDown() override
    {
        m_host.DestroyWindow();
        editstest::Pump();
    }
    CPlannerHostWnd m_host;
};

// Pressing on 10:00 and releasing on 11:00 with half-hour rows selects up to the end of the 11:00 row.
TEST_F(PlannerHostViewDragTest, ADragOverFreeCellsReachesTheHostViewAsAnInterval)
{
    auto* pView = new CIntervalView;  // deletes itself with its window
    ASSERT_TRUE(pView->Create(nullptr, L"Planner view", WS_CHILD | WS_VISIBLE, ClientArea(m_host), &m_host,
                              AFX_IDW_PANE_FIRST, nullptr));
    CZUVIPlannerManagerCtrl& planner = *pView->GetPlanner();
    planner.SetType(ZUVI_PLANNER_TYPE_DAY);
    planner.SetTimeDelta(ZUVI_PLANNER_TIME_DELTA_30);
    planner.SetDate(Date(2024, 4, 1), TRUE);
    editstest::PumpFor(50);
    const CZUVIPlannerView& view = *planner.GetCurrentView();
    CPoint from = view.GetRectFromDate(Date(2024, 4, 1, 10, 0)).CenterPoint();
    CPoint to = view.GetRectFromDate(Date(2024, 4, 1, 11, 0)).CenterPoint();
    ASSERT_EQ(HITTEST_CLIENT, planner.HitTest(from));
    planner.ClientToScreen(&from);
    planner.ClientToScreen(&to);
    editstest::Press(from);
    editstest::MoveMouse(to - CSize(0, 4));
    editstest::MoveMouse(to);
    editstest::Release(to);
    ASSERT_EQ(1u, pView->intervals.size());
    EXPECT_EQ(Date(2024, 4, 1, 10, 0), pView->intervals[0].first);
    EXPECT_EQ(Date(2024, 4, 1, 11, 30), pView->intervals[0].second);
}

// Today's view keeps the timer and marks the time bar; the same weekday a week before shows the
// same rows unmarked and runs no timer.
TEST_F(PlannerWindowTest, TheCurrentTimeTimerRunsWhileNowIsShownAndMarksTheTimeBar)
{
    const COleDateTime now = COleDateTime::GetCurrentTime();
    const COleDateTime today = planner_dates::CutToDay(now);
    const UINT_PTR nTimer = CZUVIPlannerViewDay::kCurrentTimeTimerId;
    auto showDay = [&](const COleDateTime& day)
    {
        planner->SetDate(day, TRUE);
        DayView().EnsureVisibleTime(day + COleDateTimeSpan(0, now.GetHour(), now.GetMinute(), 0), FALSE);
        return PaintedPixels(*planner, DayView().GetTimeBarRect());
    };
    const std::vector<COLORREF> before = showDay(today - COleDateTimeSpan(7, 0, 0, 0));
    EXPECT_FALSE(DayView().IsCurrentTimeVisible());
    EXPECT_FALSE(::KillTimer(planner->GetSafeHwnd(), nTimer)) << "a timer for a day that is not today";
    const std::vector<COLORREF> shown = showDay(today);
    ASSERT_TRUE(DayView().IsCurrentTimeVisible());
    ASSERT_EQ(before.size(), shown.size());
    // The mark is a band less than a row high across the bar; the rest of the bar is unchanged.
    const CRect bar = DayView().GetTimeBarRect();
    int nTop = INT_MAX, nBottom = -1;
    for (size_t i = 0; i < shown.size(); ++i)
        if (shown[i] != before[i])
        {
            nTop = std::min(nTop, int(i / size_t(bar.Width())));
            nBottom = std::max(nBottom, int(i / size_t(bar.Width())));
        }
    ASSERT_GE(nBottom, 0) << "no mark in the time bar";
    EXPECT_LE(nBottom - nTop, DayView().GetRowHeight());
    EXPECT_TRUE(::KillTimer(planner->GetSafeHwnd(), nTimer)) << "no timer while now is shown";
}

// With the full-width flag the mark of now runs on across the day column as a band less than a
// row high, in the base look and in the look of the Windows theme; the same weekday a week before
// (a working day or not, as today is) shows the same cells without it.
TEST_F(PlannerWindowTest, TheFullWidthCurrentTimeLineCrossesTheDayColumn)
{
    planner->SetDrawFlags(ZUVI_PLANNER_DRAW_VIEW_TIME_LINE_FULL_WIDTH, FALSE);
    const COleDateTime now = COleDateTime::GetCurrentTime();
    const COleDateTime today = planner_dates::CutToDay(now);
    const COleDateTimeSpan time(0, now.GetHour(), now.GetMinute(), 0);
    // The rows around now, across the first day column.
    auto showDay = [&](const COleDateTime& day, CRect& rectBand)
    {
        planner->SetDate(day, TRUE);
        DayView().EnsureVisibleTime(day + time, FALSE);
        const CRect row = DayView().GetRectFromDate(day + time);
        const CRect column = DayView().GetViewRects()[0];
        rectBand.SetRect(column.left, std::max(column.top, row.top - row.Height()), column.right,
                         std::min(column.bottom, row.bottom + row.Height()));
        return PaintedPixels(*planner, rectBand);
    };
    for (CRuntimeClass* pTheme : {RUNTIME_CLASS(CZUVIVisualManager), RUNTIME_CLASS(CZUVIWinXPVisualManager)})
    {
        SCOPED_TRACE(pTheme->m_lpszClassName);
        CZUVIVisualManager::SetDefaultManager(pTheme);
        CRect rectBefore, rectBand;
        const std::vector<COLORREF> before = showDay(today - COleDateTimeSpan(7, 0, 0, 0), rectBefore);
        const std::vector<COLORREF> shown = showDay(today, rectBand);
        ASSERT_TRUE(DayView().IsCurrentTimeVisible());
        ASSERT_EQ(rectBefore, rectBand);
        int nTop = INT_MAX, nBottom = -1, nWidest = 0;
        for (int y = 0; y < rectBand.Height(); ++y)
        {
            int nChanged = 0;
            for (int x = 0; x < rectBand.Width(); ++x)
                nChanged += shown[size_t(y * rectBand.Width() + x)] != before[size_t(y * rectBand.Width() + x)] ? 1 : 0;
            if (nChanged == 0)
                continue;
            nTop = std::min(nTop, y);
            nBottom = std::max(nBottom, y);
            nWidest = std::max(nWidest, nChanged);
        }
        ASSERT_GE(nBottom, 0) << "no line across the day";
        EXPECT_LE(nBottom - nTop, DayView().GetRowHeight());
        EXPECT_GE(nWidest, rectBand.Width() * 9 / 10);
    }
}

// A full week shown with now in sight (a work week holds no weekend day), the full-width line
// switched on without a redraw and then a scroll by rows: the moved rows are what a whole repaint
// shows, the line across the days included.
TEST_F(PlannerWindowTest, ARowScrollAfterAChangeWithoutRedrawShowsTheNewLook)
{
    const COleDateTime now = COleDateTime::GetCurrentTime();
    const COleDateTime today = planner_dates::CutToDay(now);
    planner->SetType(ZUVI_PLANNER_TYPE_FULL_WEEK);
    planner->SetTimeDelta(ZUVI_PLANNER_TIME_DELTA_30);
    planner->SetDate(today, TRUE);
    CZUVIPlannerViewDay& view = DayView();
    const int nNowRow = (now.GetHour() * 60 + now.GetMinute()) / 30;
    const int nLastTop = view.GetScrollVert().nMax - view.GetScrollVert().nPage + 1;
    ASSERT_GT(nLastTop, 0) << "the rows do not scroll";
    // now's row in sight at the end, one row away before
    const int nTarget = std::clamp(nNowRow - 3, 0, nLastTop);
    view.OnVScroll(SB_THUMBPOSITION, UINT(nTarget < nLastTop ? nTarget + 1 : nTarget - 1), nullptr);
    editstest::PumpFor(50);
    ASSERT_FALSE(planner->GetUpdateRect(nullptr));

    planner->SetDrawFlags(ZUVI_PLANNER_DRAW_VIEW_TIME_LINE_FULL_WIDTH, FALSE);
    view.OnVScroll(SB_THUMBPOSITION, UINT(nTarget), nullptr);
    editstest::PumpFor(30);
    ASSERT_TRUE(view.IsCurrentTimeVisible());
    const CRect row = view.GetRectFromDate(today + COleDateTimeSpan(0, now.GetHour(), now.GetMinute(), 0));
    const CRect column = view.GetViewRects()[0];
    const CRect rectBand(column.left, std::max(column.top, row.top - row.Height()), column.right,
                         std::min(column.bottom, row.bottom + row.Height()));
    const std::vector<COLORREF> scrolled = editstest::WindowPixels(*planner, rectBand);
    EXPECT_TRUE(PaintedPixels(*planner, rectBand) == scrolled) << "the moved rows keep the old look";
}

// The hour cells of the time bar at 11, 12 and 13 o'clock: the twelve-hour form shows 11 as it is,
// 12 with its day-period marker instead of the minutes, and 13 as 1.
TEST_F(PlannerWindowTest, TheTwelveHourTimeBarShowsHoursFromOneToTwelveWithTheirMarker)
{
    planner->SetTimeDelta(ZUVI_PLANNER_TIME_DELTA_30);
    planner->SetDate(kMonday, TRUE);
    DayView().EnsureVisibleTime(Date(2024, 4, 1, 12, 0), FALSE);
    auto hourCells = [&]
    {
        std::vector<std::vector<COLORREF>> cells;
        const CRect bar = DayView().GetTimeBarRect();
        for (int nHour : {11, 12, 13})
        {
            const CRect cell = DayView().GetRectFromDate(Date(2024, 4, 1, nHour, 0));
            cells.push_back(
                PaintedPixels(*planner, CRect(bar.left, cell.top, bar.right, cell.top + 2 * cell.Height())));
        }
        return cells;
    };
    CScopedLocaleValue hours24(LOCALE_ITIME, L"1");
    ASSERT_TRUE(hours24.IsSet());
    const auto cells24 = hourCells();
    CScopedLocaleValue hours12(LOCALE_ITIME, L"0");
    ASSERT_TRUE(hours12.IsSet());
    ASSERT_FALSE(CZUVIPlannerView::IsLocale24Hour());
    const auto cells12 = hourCells();
    EXPECT_EQ(cells24[0], cells12[0]) << "11 changed";
    EXPECT_NE(cells24[1], cells12[1]) << "12 shows no marker";
    EXPECT_NE(cells24[2], cells12[2]) << "13 is not shown as 1";
}
}  // namespace planner_clicktime_test
