// The schedule view: resource rows from the multi-resource storage, the timeline's step width and
// rows, bars and their lanes, what lies under a point, the keys and clicks that move the selection
// and the current row, and what it paints.
#include "tests/uilib/planner/PlannerCtrlTestSupport.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"
#include "uilib/planner/model/ZUVIAppointmentMultiStorage.h"
#include "uilib/planner/model/ZUVIPlannerDates.h"
#include "uilib/planner/views/ZUVIPlannerViewSchedule.h"

#include <algorithm>
#include <climits>

using namespace plannerctrltest;

namespace schedule_test
{
// A resource known by its name alone: both working hours are the zero date, the value a default
// COleDateTime holds.
class CTestResourceInfo : public CZUVIAppointmentResourceInfo
{
public:
    explicit CTestResourceInfo(LPCWSTR lpszName) : m_strName(lpszName) {}
    CString GetDescription() const override { return m_strName; }
    COleDateTime GetWorkStart() const override { return COleDateTime(0.0); }
    COleDateTime GetWorkEnd() const override { return COleDateTime(0.0); }

private:
    CString m_strName;
};

// A planner whose host hook marks every cell as working time with a text and the given margins.
class CMarginPlanner : public CZUVIPlannerManagerCtrl
{
public:
    // The cell's resource and times are ignored, so each cell asked about gets the same answer.
    int OnGetCustomColors(UINT, const COleDateTime&, const COleDateTime&, ZUVI_PLANNER_CUSTOM_COLORS& colors) override
    {
        colors.strText = L"W";
        colors.rectMargins = margins;
        return 2;
    }
    // Public and read anew at each call, so a test can change the margins between two paintings of
    // the same planner.
    CRect margins = CRect(4, 4, 4, 4);
};

// Holds a host window and one planner at a time. SetUp makes only the host; each test then creates
// the planner it needs, most of them through CreatePlanner, and calls View(), Add() and X() only
// after that.
class ScheduleViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The tests compare pixels and colours, so the base visual manager is set before any
        // window is made.
        CZUVIVisualManager::SetDefaultManager(RUNTIME_CLASS(CZUVIVisualManager));
        ASSERT_TRUE(m_host.CreateHost(CRect(20, 20, 1020, 620)));
    }
    // The planner is a child of the host, so its window goes first, then its object, then the
    // host. The checks allow for a test that stopped before it had created a planner or its
    // window.
    void TearDown() override
    {
        if (m_planner != nullptr && m_planner->GetSafeHwnd() != nullptr)
            m_planner->DestroyWindow();
        m_planner.reset();
        m_host.DestroyWindow();
        editstest::Pump();
    }
    // A planner in the schedule kind on Monday 1 April 2024 over nDays days, with the resources
    // named (none: a single-resource storage).
    void CreatePlanner(std::vector<LPCWSTR> resources, int nDays = 1, CSize size = CSize(1000, 600))
    {
        // With no names the planner gets no storage class and the cast below yields null, so the
        // loop that adds resources is skipped.
        m_planner = std::make_unique<CZUVIPlannerManagerCtrl>(
            resources.empty() ? nullptr : RUNTIME_CLASS(CZUVIAppointmentMultiStorage));
        if (auto* pStorage = dynamic_cast<CZUVIAppointmentMultiStorage*>(m_planner->GetStorage()))
        {
            // IDs start at 1, so the row at index i belongs to resource i + 1.
            for (size_t i = 0; i < resources.size(); ++i)
                ASSERT_TRUE(pStorage->AddResource(UINT(i + 1), new CZUVIAppointmentStorage,
                                                  new CTestResourceInfo(resources[i]), TRUE));
        }
        ASSERT_TRUE(m_planner->Create(WS_CHILD | WS_VISIBLE, CRect(CPoint(0, 0), size), &m_host, kPlannerId));
        // The theme's draw flags are switched off and the planner's own cleared, so each test
        // starts from the same look. A test that wants flags has to set them after this call.
        m_planner->SetUseThemeDrawFlags(FALSE, FALSE);
        m_planner->SetDrawFlags(0, FALSE);
        m_planner->SetType(ZUVI_PLANNER_TYPE_SCHEDULE, FALSE);
        // The end date is included, hence one less than the number of days: one day runs from
        // Monday to Monday.
        m_planner->SetDateInterval(kMonday, kMonday + COleDateTimeSpan(nDays - 1, 0, 0, 0), FALSE);
        m_planner->AdjustLayout(TRUE);
        editstest::PumpFor(30);
        // Notifications caused by the set-up are dropped, so a test counts only its own.
        m_host.received.clear();
    }
    CZUVIPlannerViewSchedule& View() const
    {
        return *static_cast<CZUVIPlannerViewSchedule*>(m_planner->GetCurrentView());
    }
    // Returns the appointment the planner now holds, or null if it was refused. The layout is not
    // brought up to date here: tests call AdjustLayout before they read rectangles.
    CZUVIAppointment* Add(const COleDateTime& start, const COleDateTime& finish, UINT nResource = 0)
    {
        auto pApp = MakeAppointment(start, finish, L"Bar");
        pApp->SetResourceID(nResource);
        CZUVIAppointment* pRaw = pApp.get();
        return m_planner->AddAppointment(pApp.release(), TRUE, FALSE) ? pRaw : nullptr;
    }
    // The x of a time on the timeline of the first day.
    int X(int nDay, int nHour, int nMinute) const
    {
        // Minutes since the first view hour, times the step width, over the minutes of a step.
        // With hourly steps of 54 pixels from 8:00, 9:45 gives 105 * 54 / 60 = 94. Dividing first
        // would cut 105 / 60 to 1 and give 54. The view rectangles do not include scrolling, so
        // the scroll position is taken off. The result holds only while the steps follow the
        // planner's time delta, not after SetScheduleTimeDeltaOff(TRUE).
        const int m = CZUVIPlannerView::GetTimeDeltaMinutes(m_planner->GetTimeDelta());
        return View().GetViewRects()[nDay].left +
               ((nHour - int(m_planner->GetFirstViewHour())) * 60 + nMinute) * View().GetTimeStepWidth() / m -
               View().GetScrollHorz().nPos;
    }

    static inline const COleDateTime kMonday = COleDateTime(2024, 4, 1, 0, 0, 0);
    CPlannerHostWnd m_host;
    std::unique_ptr<CZUVIPlannerManagerCtrl> m_planner;
};
}  // namespace schedule_test

using namespace schedule_test;

TEST_F(ScheduleViewTest, WithoutResourcesOneRowFillsTheViewAndNoResourceIsCurrent)
{
    CreatePlanner({});
    EXPECT_TRUE(View().GetResources().IsEmpty());
    EXPECT_TRUE(View().GetResourceHeaderRect().IsRectEmpty());
    EXPECT_EQ(View().GetAppsRect().left, 0);
    EXPECT_EQ(View().GetCurrentResourceID(), 0u);
    // With no resources in the view an ID cannot become current, and the refusal is reported.
    EXPECT_FALSE(View().SetCurrentResourceID(3, FALSE, FALSE));
    EXPECT_STREQ(View().GetAccName(), L"Schedule View");
}

TEST_F(ScheduleViewTest, ResourceRowsFillATallViewAndScrollInALowOne)
{
    CreatePlanner({L"Anna", L"Boris", L"Cleo"});
    const auto& rows = View().GetResources();
    ASSERT_EQ(rows.GetSize(), 3);
    const CRect& view = View().GetAppsRect();
    const int nRow = View().GetRowHeight();
    // A row is at least four row heights high. Only if a third of the view exceeds that do the
    // rows stretch to fill it; otherwise the checks below would meet the scrolled layout.
    ASSERT_GE(view.Height() / 3, 4 * nRow) << "the view must be tall enough for three filled rows";
    EXPECT_STREQ(rows[0].m_strDescription, L"Anna");
    EXPECT_EQ(rows[0].m_arRects[0].top, view.top);
    EXPECT_EQ(rows[2].m_arRects[0].bottom, view.bottom);
    // The height rarely divides by three, so a row may differ by a pixel from the exact third,
    // while the last one still ends at the view's bottom.
    EXPECT_NEAR(rows[1].m_arRects[0].Height(), view.Height() / 3.0, 1.0);
    EXPECT_EQ(View().GetScrollVert().nMax, 0);
    // The resource column takes a seventh of the client width, cut to whole pixels: 1000 / 7 =
    // 142.
    EXPECT_EQ(View().GetResourceHeaderRect().Width(), 1000 / 7);
    m_planner->SetCurrentResourceID(2, FALSE);
    EXPECT_STREQ(View().GetAccName(), L"Boris. Schedule View");

    // Too many resources for the height: rows four row heights high, scrolled vertically.
    m_planner->DestroyWindow();
    CreatePlanner({L"1", L"2", L"3", L"4", L"5", L"6", L"7", L"8"}, 1, CSize(1000, 400));
    // This is a new planner with a new view, so the rows are fetched again and the references
    // taken above are no longer read.
    const auto& many = View().GetResources();
    const int nTall = 4 * View().GetRowHeight();
    EXPECT_EQ(many[1].m_arRects[0].top - many[0].m_arRects[0].top, nTall);
    // The scroll range counts from 0, so its maximum is one less than the content: eight rows of
    // 72 pixels make 576 and a maximum of 575. The page is the visible height.
    EXPECT_EQ(View().GetScrollVert().nMax, 8 * nTall - 1);
    EXPECT_EQ(View().GetScrollVert().nPage, View().GetAppsRect().Height());
}

TEST_F(ScheduleViewTest, TheStepWidthSharesTheViewOrKeepsItsMinimumAndScrolls)
{
    CreatePlanner({}, 2);
    // The last hour is shown in full: 8 to 17 means 8:00 to 18:00, ten hours or twenty half-hour
    // steps.
    m_planner->SetViewHours(8, 17, FALSE);
    m_planner->SetTimeDelta(ZUVI_PLANNER_TIME_DELTA_30, TRUE);
    const int nRow = View().GetRowHeight();
    // The whole client width less a vertical scroll bar, shared by 2 days of 20 steps.
    const int nFree = 1000 - GetSystemMetrics(SM_CXVSCROLL);
    // With a scroll bar 17 pixels wide, 983 / 40 = 24. At a row height of 18 the minimum is 3 * 18
    // = 54, so the minimum wins, a day is 1080 pixels wide and two of them have to scroll.
    const int nShared = nFree / 40;
    EXPECT_EQ(View().GetTimeStepWidth(), std::max(nShared, 3 * nRow));
    EXPECT_EQ(View().GetDayWidth(), 20 * View().GetTimeStepWidth());
    EXPECT_EQ(View().GetViewRects()[1].left, View().GetViewRects()[0].right);
    if (2 * View().GetDayWidth() - 2 >= View().GetAppsRect().Width())
    {
        EXPECT_EQ(View().GetScrollHorz().nMax, 2 * View().GetDayWidth() - 1);
    }

    // One-hour steps whatever the time delta.
    m_planner->SetScheduleTimeDeltaOff(TRUE, TRUE);
    EXPECT_EQ(View().GetStepsPerDay(), 10);
    // Hourly steps have a much lower minimum, half a row height. With the same numbers 983 / 20 =
    // 49 beats 9, so here the shared width is the one that counts.
    EXPECT_EQ(View().GetTimeStepWidth(), std::max(nFree / 20, nRow / 2));
}

TEST_F(ScheduleViewTest, OverlappingBarsStackInLanesInQueryOrder)
{
    CreatePlanner({});
    m_planner->SetViewHours(8, 18, FALSE);
    // The bars are added out of order of their starts (b before c and d), so lanes given in the
    // order of adding would not match the table below.
    CZUVIAppointment* a = Add(kMonday + COleDateTimeSpan(0, 9, 0, 0), kMonday + COleDateTimeSpan(0, 10, 0, 0));
    CZUVIAppointment* b = Add(kMonday + COleDateTimeSpan(0, 11, 0, 0), kMonday + COleDateTimeSpan(0, 12, 0, 0));
    CZUVIAppointment* c = Add(kMonday + COleDateTimeSpan(0, 9, 30, 0), kMonday + COleDateTimeSpan(0, 11, 30, 0));
    CZUVIAppointment* d = Add(kMonday + COleDateTimeSpan(0, 9, 45, 0), kMonday + COleDateTimeSpan(0, 10, 15, 0));
    CZUVIAppointment* z = Add(kMonday + COleDateTimeSpan(0, 16, 0, 0), kMonday + COleDateTimeSpan(0, 16, 0, 0));
    m_planner->AdjustLayout(TRUE);
    const int nRow = View().GetRowHeight();
    // Lanes begin one pixel below the top of the row.
    const int nTop = View().GetAppsRect().top + 1;
    struct Case
    {
        CZUVIAppointment* pApp;
        int nLane;
        int nFromHour, nFromMinute, nToHour, nToMinute;
    };
    // In query order a comes first and takes lane 0. c overlaps a and goes to lane 1, d overlaps
    // both and goes to lane 2. b still overlaps c until 11:30, but a ended at 10:00, so lane 0 is
    // free again.
    const Case cases[] = {{a, 0, 9, 0, 10, 0}, {b, 0, 11, 0, 12, 0}, {c, 1, 9, 30, 11, 30}, {d, 2, 9, 45, 10, 15}};
    for (const Case& k : cases)
    {
        const CRect rect = k.pApp->GetDrawRect(planner_dates::ZeroDate());
        EXPECT_EQ(rect.top, nTop + k.nLane * nRow) << k.nFromHour << ":" << k.nFromMinute;
        // A bar is one pixel lower than its lane, which leaves a line between stacked bars: with a
        // row height of 18, tops at 73 and 91 and bottoms at 90 and 108.
        EXPECT_EQ(rect.bottom, rect.top + nRow - 1);
        EXPECT_EQ(rect.left, X(0, k.nFromHour, k.nFromMinute));
        EXPECT_EQ(rect.right, X(0, k.nToHour, k.nToMinute));
    }
    // A bar without length is three pixels wide at its time.
    const CRect instant = z->GetDrawRect(planner_dates::ZeroDate());
    EXPECT_EQ(instant.left, X(0, 16, 0));
    EXPECT_EQ(instant.Width(), 3);
}

// Each bar goes one lane below every earlier bar it overlaps, in query order (start, then the
// longer first), until it overlaps none: the lanes written out are those of that walk.
TEST_F(ScheduleViewTest, EachBarTakesTheFirstLaneThatNoEarlierOverlappingBarHolds)
{
    CreatePlanner({});
    m_planner->SetViewHours(8, 18, FALSE);
    struct Bar
    {
        int nFromHour, nFromMinute, nToHour, nToMinute;  // from Monday 0:00, so -4 is Sunday 20:00
        // The expected lane, counted from 0 at the top of the row.
        int nLane;
        bool bAllDay = false;
    };
    struct Case
    {
        const char* name;
        std::vector<Bar> bars;
    };
    // Bars are compared as they are drawn, cut to the view hours. In the third case 6:00 to 7:00
    // and 6:30 to 9:00 overlap in time, yet nothing of the first is visible, so both keep lane 0.
    // In the second, lanes 1 and 2 are both free at 13:30; lane 2 was freed later, at 13:00, but
    // the lower lane 1 is taken.
    const Case cases[] = {
        {"touching bars share a lane; of equal starts the longer comes first",
         {{9, 0, 10, 0, 0}, {10, 0, 10, 30, 1}, {10, 0, 11, 0, 0}}},
        {"the lowest free lane, not the one freed last",
         {{9, 0, 17, 0, 0}, {9, 0, 10, 0, 1}, {9, 30, 13, 0, 2}, {10, 0, 11, 0, 1}, {13, 30, 14, 0, 1}}},
        {"a bar outside the view hours overlaps nothing and keeps the first lane",
         {{6, 0, 7, 0, 0}, {6, 30, 9, 0, 0}, {7, 0, 8, 30, 1}, {19, 30, 20, 0, 0}, {8, 0, 9, 0, 2}}},
        {"a bar from the day before and an all-day bar",
         {{-4, 0, 9, 30, 0}, {0, 0, 0, 0, 1, true}, {9, 0, 9, 30, 2}, {9, 30, 10, 0, 0}}},
        {"bars without length are three pixels wide at their time",
         {{8, 30, 9, 0, 0}, {9, 0, 10, 0, 0}, {9, 0, 9, 0, 1}, {10, 0, 10, 0, 0}}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Bars left over from the case before would take lanes and shift the result.
        m_planner->RemoveAllAppointments(TRUE);
        // Kept in the order of the table, so apps[i] belongs to c.bars[i] whatever order the query
        // returns.
        std::vector<CZUVIAppointment*> apps;
        for (const Bar& bar : c.bars)
        {
            // Negative hours are allowed: a span of -4 hours from Monday 0:00 gives Sunday 20:00.
            auto pApp = MakeAppointment(kMonday + COleDateTimeSpan(0, bar.nFromHour, bar.nFromMinute, 0),
                                        kMonday + COleDateTimeSpan(0, bar.nToHour, bar.nToMinute, 0), L"Bar");
            pApp->SetAllDay(bar.bAllDay);
            apps.push_back(pApp.get());
            ASSERT_TRUE(m_planner->AddAppointment(pApp.release(), TRUE, FALSE));
        }
        m_planner->AdjustLayout(TRUE);
        const int nTop = View().GetAppsRect().top + 1;
        for (size_t i = 0; i < apps.size(); ++i)
            EXPECT_EQ(apps[i]->GetDrawRect(planner_dates::ZeroDate()).top,
                      nTop + c.bars[i].nLane * View().GetRowHeight())
                << "bar " << i;
    }
}

TEST_F(ScheduleViewTest, ABarOverMidnightRunsThroughBothDaysAndAnAllDayOneCoversItsDay)
{
    CreatePlanner({}, 2);
    m_planner->SetViewHours(8, 18, FALSE);
    // The hours between the view's end and the next day's beginning take no width. From Monday
    // 17:00 to Tuesday 9:00 the bar covers only two hours of Monday and one of Tuesday.
    CZUVIAppointment* pNight = Add(kMonday + COleDateTimeSpan(0, 17, 0, 0), kMonday + COleDateTimeSpan(1, 9, 0, 0));
    // Start and finish are the same midnight; the all-day flag alone makes the bar cover the whole
    // of Tuesday.
    auto pHoliday = MakeAppointment(kMonday + COleDateTimeSpan(1, 0, 0, 0), kMonday + COleDateTimeSpan(1, 0, 0, 0));
    pHoliday->SetAllDay(TRUE);
    CZUVIAppointment* pAllDay = pHoliday.get();
    ASSERT_TRUE(m_planner->AddAppointment(pHoliday.release(), TRUE, FALSE));
    m_planner->AdjustLayout(TRUE);
    const CRect night = pNight->GetDrawRect(planner_dates::ZeroDate());
    const int nPos = View().GetScrollHorz().nPos;
    // A bar that begins left of the visible timeline is cut at its edge, so the expected left is
    // never less than the view's own. This matters once two days are wider than the view and it is
    // scrolled.
    EXPECT_EQ(night.left, std::max(X(0, 17, 0), int(View().GetAppsRect().left)));
    EXPECT_EQ(night.right, X(1, 9, 0));
    // Monday's right edge and Tuesday's 8:00 are the same x, so the days join without a gap.
    EXPECT_EQ(View().GetViewRects()[0].right - nPos, X(1, 8, 0));
    const CRect allDay = pAllDay->GetDrawRect(planner_dates::ZeroDate());
    EXPECT_EQ(allDay.left, std::max(X(1, 8, 0), int(View().GetAppsRect().left)));
    EXPECT_EQ(allDay.right, View().GetViewRects()[1].right - nPos);
}

// Two days of bars of every kind the schedule places, in one row and in the rows of three
// resources: more overlapping bars than a row shows, bars over midnight and to midnight, an all-day
// one, one of no length, bars before and after the view hours. Each lands where the table, taken
// from an earlier build, says, with the same visibility and icons.
TEST_F(ScheduleViewTest, EveryBarOfVariedDaysLandsWhereItAlwaysHas)
{
    struct Bar
    {
        const wchar_t* name;
        int nFromDay, nFromHour, nFromMinute, nToDay, nToHour, nToMinute;
        UINT nResource;
        BOOL bAllDay;
    };
    const Bar bars[] = {
        {L"a", 0, 9, 0, 0, 11, 0, 1, FALSE},
        {L"b", 0, 9, 30, 0, 10, 0, 1, FALSE},
        {L"c", 0, 9, 45, 0, 12, 0, 1, FALSE},
        {L"d", 0, 10, 0, 0, 10, 30, 1, FALSE},
        {L"e", 0, 10, 15, 0, 13, 0, 1, FALSE},
        {L"f", 0, 10, 20, 0, 10, 40, 1, FALSE},
        {L"night", 0, 17, 0, 1, 9, 0, 1, FALSE},
        {L"to midnight", 0, 20, 0, 1, 0, 0, 2, FALSE},
        {L"holiday", 1, 0, 0, 1, 0, 0, 2, TRUE},
        {L"instant", 1, 12, 0, 1, 12, 0, 3, FALSE},
        {L"early", 0, 6, 0, 0, 7, 0, 3, FALSE},
        {L"late", 1, 19, 0, 1, 20, 0, 3, FALSE},
        {L"from Sunday", -1, 20, 0, 0, 9, 30, 2, FALSE},
    };
    std::vector<std::vector<std::string>> placements;
    // The same bars are laid out twice, first in one row without resources, then divided among
    // three. The window is only 300 pixels high, so the second layout has rows too low for all of
    // the first resource's bars.
    for (const bool bResources : {false, true})
    {
        if (m_planner != nullptr)
            m_planner->DestroyWindow();
        CreatePlanner(bResources ? std::vector<LPCWSTR>{L"One", L"Two", L"Three"} : std::vector<LPCWSTR>{}, 2,
                      CSize(1000, 300));
        // CreatePlanner clears the draw flags, so this one has to be set after it.
        m_planner->SetDrawFlags(ZUVI_PLANNER_DRAW_VIEW_UPDOWN_IN_CELL, FALSE);
        m_planner->SetViewHours(8, 18, FALSE);
        for (const Bar& bar : bars)
        {
            auto pApp =
                MakeAppointment(kMonday + COleDateTimeSpan(bar.nFromDay, bar.nFromHour, bar.nFromMinute, 0),
                                kMonday + COleDateTimeSpan(bar.nToDay, bar.nToHour, bar.nToMinute, 0), bar.name);
            pApp->SetAllDay(bar.bAllDay);
            pApp->SetResourceID(bResources ? bar.nResource : 0);
            ASSERT_TRUE(m_planner->AddAppointment(pApp.release(), TRUE, FALSE));
        }
        m_planner->AdjustLayout(TRUE);
        // Placements are kept as text in query order, which is why the tables below start with
        // another bar than the list above.
        placements.push_back(plannerctrltest::PlacementOf(View(), m_planner->GetQueriedAppointments()));
    }
    // Each rectangle reads left, top, right, bottom. An hour is 54 pixels and a day of 11 hours
    // 594, so "a" runs from 54 to 162. "to midnight" starts at 12 * 54 = 648, past the end of the
    // visible hours, while its finish falls on Tuesday's left edge at 594: left lies beyond right,
    // and the bar is hidden.
    const std::vector<std::string> expectedRow = {
        "from Sunday (0,73,81,90) shown",  "early (0,73,-54,90) hidden",
        "a (54,91,162,108) shown",         "b (81,73,108,90) shown",
        "c (94,109,216,126) shown",        "d (108,73,135,90) shown",
        "e (121,127,270,144) shown",       "f (126,145,144,162) shown",
        "night (486,73,648,90) shown",     "to midnight (648,73,594,90) hidden",
        "holiday (594,91,1188,108) shown", "instant (810,73,813,90) shown",
        "late (1188,73,1188,90) hidden",
    };
    // The resource column moves everything 142 pixels right: "a" starts at 142 + 54 = 196. Rows
    // begin 72 pixels apart (73, 145, 217), which is four lanes of 18. "f" needs a fifth lane and
    // would start at 145, in the next resource's row, so it is hidden. The down icon stands for it
    // at the right end of Monday, which is 142 + 594 = 736.
    const std::vector<std::string> expectedResources = {
        "a (196,73,304,90) shown",
        "b (223,91,250,108) shown",
        "c (236,109,358,126) shown",
        "d (250,91,277,108) shown",
        "e (263,127,412,144) shown",
        "f (268,145,286,162) hidden",
        "night (628,73,790,90) shown",
        "from Sunday (142,145,223,162) shown",
        "to midnight (790,145,736,162) hidden",
        "holiday (736,145,1330,162) shown",
        "early (142,217,88,234) hidden",
        "instant (952,217,955,234) shown",
        "late (1330,217,1330,234) hidden",
        "day 0 down icons: 256 pixels in (720,127,736,143)",
    };
    EXPECT_EQ(expectedRow, placements[0]) << plannerctrltest::AsTable(placements[0]);
    EXPECT_EQ(expectedResources, placements[1]) << plannerctrltest::AsTable(placements[1]);
}

TEST_F(ScheduleViewTest, PointsGiveTimeStepsResourcesAndAreas)
{
    CreatePlanner({L"Anna", L"Boris"});
    m_planner->SetViewHours(8, 17, FALSE);
    m_planner->SetTimeDelta(ZUVI_PLANNER_TIME_DELTA_30, TRUE);
    const CZUVIPlannerViewSchedule& view = View();
    const int w = view.GetTimeStepWidth();
    const int x0 = view.GetAppsRect().left;
    // The middle of the third step: two half-hour steps after 8:00 is 9:00.
    const CPoint cell(x0 + 2 * w + w / 2, view.GetAppsRect().top + 5);
    EXPECT_EQ(view.GetDateFromPoint(cell), kMonday + COleDateTimeSpan(0, 9, 0, 0));
    EXPECT_EQ(view.HitTestArea(cell), HITTEST_CLIENT);
    EXPECT_EQ(view.GetResourceFromPoint(cell), 1u);
    const CPoint lower(cell.x, view.GetResources()[1].m_arRects[0].top + 3);
    EXPECT_EQ(view.GetResourceFromPoint(lower), 2u);
    const CPoint caption(cell.x, 3);
    EXPECT_EQ(view.HitTestArea(caption), HITTEST_HEADER);
    // A point in the caption gives the day without a time, although the same x in the row below
    // means 9:00.
    EXPECT_EQ(view.GetDateFromPoint(caption), kMonday);
    EXPECT_EQ(view.HitTestArea(CPoint(cell.x, view.GetTimeBarRect().top + 2)), HITTEST_TIMEBAR);
    // The corner above the resource column belongs to neither the caption nor the resource names.
    EXPECT_EQ(view.HitTestArea(CPoint(5, 3)), HITTEST_NOWHERE);
    EXPECT_EQ(view.HitTestArea(CPoint(5, view.GetAppsRect().top + 5)), HITTEST_HEADER_RESOURCE);
    // The rectangle of a time is one step wide but spans the height of all the rows, since the
    // time alone names no resource.
    EXPECT_EQ(view.GetRectFromDate(kMonday + COleDateTimeSpan(0, 9, 0, 0)),
              CRect(x0 + 2 * w, view.GetAppsRect().top, x0 + 3 * w, view.GetAppsRect().bottom));
}

TEST_F(ScheduleViewTest, ArrowsWalkTheStepsAcrossDaysAndStopAtTheRangeEdges)
{
    CreatePlanner({}, 2);
    m_planner->SetViewHours(8, 17, FALSE);
    m_planner->SetTimeDelta(ZUVI_PLANNER_TIME_DELTA_30, TRUE);
    struct Case
    {
        COleDateTime from;
        UINT nKey;
        COleDateTime expected;
    };
    const COleDateTime tuesday = kMonday + COleDateTimeSpan(1, 0, 0, 0);
    // The last step starts at 17:30, because the hour 17 is shown in full. From there Right goes
    // on to Tuesday 8:00, skipping the hidden night, and Left comes back the same way. At the
    // first and last step of the range the selection stays put.
    const Case cases[] = {
        {kMonday + COleDateTimeSpan(0, 17, 30, 0), VK_RIGHT, tuesday + COleDateTimeSpan(0, 8, 0, 0)},
        {tuesday + COleDateTimeSpan(0, 17, 30, 0), VK_RIGHT, tuesday + COleDateTimeSpan(0, 17, 30, 0)},
        {tuesday + COleDateTimeSpan(0, 8, 0, 0), VK_LEFT, kMonday + COleDateTimeSpan(0, 17, 30, 0)},
        {kMonday + COleDateTimeSpan(0, 8, 0, 0), VK_LEFT, kMonday + COleDateTimeSpan(0, 8, 0, 0)},
        {kMonday + COleDateTimeSpan(0, 10, 0, 0), VK_RIGHT, kMonday + COleDateTimeSpan(0, 10, 30, 0)},
    };
    for (const Case& c : cases)
    {
        View().SetSelection(c.from, c.from, FALSE);
        // The key counts as handled even where the selection cannot move any further.
        EXPECT_TRUE(View().OnKeyDown(c.nKey, 1, 0));
        const COleDateTime start = View().GetSelectionStart();
        // The start is rebuilt from its day, hour and minute, so that seconds or a rounding
        // difference in the stored floating-point date do not upset the comparison.
        EXPECT_EQ(planner_dates::CutToDay(start) + COleDateTimeSpan(0, start.GetHour(), start.GetMinute(), 0),
                  c.expected)
            << plannertest::Narrow(c.from.Format(L"%Y-%m-%d %H:%M"));
    }
}

TEST_F(ScheduleViewTest, AClickInTheResourceColumnFirstDeselectsThenMakesTheRowCurrent)
{
    CreatePlanner({L"Anna", L"Boris"});
    CZUVIAppointment* pApp = Add(kMonday + COleDateTimeSpan(0, 9, 0, 0), kMonday + COleDateTimeSpan(0, 10, 0, 0), 1);
    ASSERT_NE(pApp, nullptr);
    m_planner->SelectAppointment(pApp, TRUE, FALSE);
    ASSERT_EQ(m_planner->GetSelectedAppointmentsCount(), 1);
    m_host.received.clear();
    const CRect row = View().GetResources()[1].m_arRects[0];
    // x 10 lies in the resource column and the height is that of Boris's row, so both clicks aim
    // at a resource that is not current yet.
    const CPoint point(10, row.CenterPoint().y);
    for (int nClick = 0; nClick < 2; ++nClick)
    {
        CPoint screen = point;
        m_planner->ClientToScreen(&screen);
        editstest::Click(screen);
        // While an appointment is selected, the first click is spent on clearing the selection:
        // Anna stays current and the host hears nothing. Only the second click changes the row.
        if (nClick == 0)
        {
            EXPECT_EQ(m_planner->GetSelectedAppointmentsCount(), 0);
            EXPECT_EQ(m_planner->GetCurrentResourceID(), 1u);
            EXPECT_EQ(m_host.Count(ZUVI_PLANNER_RESOURCEID_CHANGED), 0u);
        }
    }
    EXPECT_EQ(m_planner->GetCurrentResourceID(), 2u);
    EXPECT_EQ(m_host.Count(ZUVI_PLANNER_RESOURCEID_CHANGED), 1u);
    // Down on the last row changes nothing; up goes back.
    EXPECT_TRUE(View().OnKeyDown(VK_DOWN, 1, 0));
    // The key was handled, yet the current row stays, as there is no wrapping round to the first.
    EXPECT_EQ(m_planner->GetCurrentResourceID(), 2u);
    EXPECT_TRUE(View().OnKeyDown(VK_UP, 1, 0));
    EXPECT_EQ(m_planner->GetCurrentResourceID(), 1u);
}

TEST_F(ScheduleViewTest, PaintsNamesBarsInTheirColourAndTheSelectionInTheCurrentRowOnly)
{
    CreatePlanner({L"Anna", L"Boris"});
    m_planner->SetViewHours(8, 17, FALSE);
    CZUVIAppointment* pApp = Add(kMonday + COleDateTimeSpan(0, 9, 0, 0), kMonday + COleDateTimeSpan(0, 12, 0, 0), 2);
    pApp->SetBackgroundColor(RGB(0, 160, 0));
    auto pHoliday = MakeAppointment(kMonday, kMonday, L"Holiday");
    pHoliday->SetAllDay(TRUE);
    pHoliday->SetResourceID(1);
    pHoliday->SetBackgroundColor(RGB(0, 0, 200));
    CZUVIAppointment* pAllDay = pHoliday.get();
    ASSERT_TRUE(m_planner->AddAppointment(pHoliday.release(), TRUE, FALSE));
    m_planner->AdjustLayout(TRUE);
    View().SetSelection(kMonday + COleDateTimeSpan(0, 14, 0, 0), kMonday + COleDateTimeSpan(0, 14, 59, 59), FALSE);
    const CRect rectClient(0, 0, 1000, 600);
    CClientDC screen(m_planner.get());
    CDC dc;
    dc.CreateCompatibleDC(&screen);
    CBitmap bitmap;
    bitmap.CreateCompatibleBitmap(&screen, rectClient.Width(), rectClient.Height());
    // Declared after the device context and the bitmap, so it is destroyed before them and the
    // bitmap is not deleted while this object still exists.
    CZUVIObjectSelector bitmapSelector(dc, &bitmap);
    // Drawing straight into a memory bitmap makes the result independent of what covers the window
    // on the screen.
    m_planner->OnDraw(&dc);

    const CRect bar = pApp->GetDrawRect(planner_dates::ZeroDate());
    ASSERT_FALSE(bar.IsRectEmpty());
    const COLORREF clrBar = dc.GetPixel(bar.CenterPoint().x, bar.CenterPoint().y - 3);
    // Limits instead of the exact colour leave room for shading in the bar while still telling
    // green from the other colours used.
    EXPECT_LT(GetRValue(clrBar), 60);
    EXPECT_GT(GetGValue(clrBar), 120);
    EXPECT_GE(bar.top, View().GetResources()[1].m_arRects[0].top);
    // An all-day bar is drawn like any other.
    const CRect allDay = pAllDay->GetDrawRect(planner_dates::ZeroDate());
    ASSERT_FALSE(allDay.IsRectEmpty());
    const COLORREF clrAllDay = dc.GetPixel(X(0, 16, 0), allDay.CenterPoint().y - 3);
    EXPECT_GT(GetBValue(clrAllDay), 150);
    EXPECT_LT(GetGValue(clrAllDay), 60);
    // The selected step shows in the current row (Anna's), not in Boris's.
    const COLORREF clrSelection = CZUVIVisualManager::GetCurrentManager()->GetPlannerSelectionColor(&View());
    // The middle of the step from 14:00. Boris's bar ends at 12:00, and Anna's all-day bar fills
    // only the top lane, so at half the height of either row this x shows the bare cell.
    const int xSelected = X(0, 14, 0) + View().GetTimeStepWidth() / 2;
    EXPECT_EQ(dc.GetPixel(xSelected, View().GetResources()[0].m_arRects[0].CenterPoint().y), clrSelection);
    EXPECT_NE(dc.GetPixel(xSelected, View().GetResources()[1].m_arRects[0].CenterPoint().y), clrSelection);
    // Names stand in the resource column.
    int nDark = 0;
    // One text line at the top of Anna's row, kept off the column's edges so that border lines are
    // not counted as text.
    const CRect nameBand(5, View().GetResources()[0].m_arRects[0].top, View().GetResourceHeaderRect().right - 2,
                         View().GetResources()[0].m_arRects[0].top + View().GetRowHeight());
    for (int y = nameBand.top; y < nameBand.bottom; ++y)
        for (int x = nameBand.left; x < nameBand.right; ++x)
            nDark += GetGValue(dc.GetPixel(x, y)) < 100 ? 1 : 0;
    EXPECT_GT(nDark, 10);
}

// The bar's outer columns and its edit rectangles for each look: the plain frame sits 5 pixels in
// (3 with the selection-frame look), a selected plain bar fills its whole rectangle, and a clipped
// shape ends a pixel short of the right edge.
TEST_F(ScheduleViewTest, EachBarLookPaintsAndEditsWithinItsOwnInsets)
{
    CreatePlanner({L"Anna"});
    m_planner->SetViewHours(8, 17, FALSE);
    const int nStrip = ZUVIGlobalUtils.ScaleForDpi(6);
    const DWORD dwFrameLook = ZUVI_PLANNER_DRAW_APP_SELECTION_FRAME;
    const DWORD dwNoFrame = ZUVI_PLANNER_DRAW_APP_SELECTION_FRAME | ZUVI_PLANNER_DRAW_APP_NO_FRAME;
    struct Case
    {
        DWORD dwFlags;
        BOOL bSelected;
        int nLeft;   // first painted column, from the bar's left
        int nRight;  // last painted column, from the bar's right
        // Not a rectangle but four distances, each measured inwards from the bar's side of the
        // same name.
        CRect edit;  // the edit rectangle's insets from the bar (left, top, right, bottom)
    };
    // A rectangle's right side is exclusive, so 1 means the very last column. For a bar from 196
    // to 412 the plain frame paints 201 to 406, five columns free on either side. When selected it
    // paints 196 to 411, and a clipped shape ends at 410.
    const Case cases[] = {
        {0, FALSE, 5, 6, CRect(nStrip + 1, 0, 2, 0)},
        {0, TRUE, 0, 1, CRect(nStrip + 1, 0, 2, 0)},
        {dwFrameLook, FALSE, 3, 4, CRect(nStrip + 1, 0, 2, 0)},
        {dwFrameLook, TRUE, 3, 4, CRect(nStrip + 1, 0, 2, 0)},
        {dwNoFrame, FALSE, 0, 2, CRect(nStrip + 2, 1, 3, 1)},
        {ZUVI_PLANNER_DRAW_APP_DURATION_PLAIN, FALSE, 0, 2, CRect(nStrip + 2, 1, 3, 1)},
    };
    const CRect rectClient(0, 0, 1000, 600);
    CClientDC screen(m_planner.get());
    // The selector lives only inside the lambda, because the bitmap is selected again later to
    // read its pixels. The caller owns both objects and gets the finished picture in the bitmap.
    const auto render = [&](CDC& dc, CBitmap& bitmap)
    {
        dc.CreateCompatibleDC(&screen);
        bitmap.CreateCompatibleBitmap(&screen, rectClient.Width(), rectClient.Height());
        CZUVIObjectSelector bitmapSelector(dc, &bitmap);
        m_planner->OnDraw(&dc);
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "flags " << c.dwFlags << " selected " << c.bSelected);
        m_planner->SetDrawFlags(c.dwFlags, FALSE);
        CZUVIAppointment* pApp =
            Add(kMonday + COleDateTimeSpan(0, 9, 0, 0), kMonday + COleDateTimeSpan(0, 13, 0, 0), 1);
        ASSERT_NE(pApp, nullptr);
        pApp->SetBackgroundColor(RGB(0, 160, 0));
        m_planner->SelectAppointment(pApp, c.bSelected, FALSE);
        m_planner->AdjustLayout(TRUE);
        CDC withBar;
        CBitmap bitmapWith;
        render(withBar, bitmapWith);
        // The rectangle is copied and the edit rectangle checked before the appointments are
        // removed, as pApp must not be used after that.
        const CRect bar = pApp->GetDrawRect(planner_dates::ZeroDate());
        ASSERT_FALSE(bar.IsRectEmpty());
        EXPECT_EQ(
            pApp->GetEditRect(planner_dates::ZeroDate()),
            CRect(bar.left + c.edit.left, bar.top + c.edit.top, bar.right - c.edit.right, bar.bottom - c.edit.bottom));
        // The same view is painted once more without the bar. What differs between the two
        // pictures is the bar itself, whatever the cells behind it look like, and the next case
        // starts empty.
        ASSERT_TRUE(m_planner->RemoveAllAppointments(FALSE));
        m_planner->AdjustLayout(TRUE);
        CDC withoutBar;
        CBitmap bitmapWithout;
        render(withoutBar, bitmapWithout);
        CZUVIObjectSelector selectWith(withBar, &bitmapWith);
        CZUVIObjectSelector selectWithout(withoutBar, &bitmapWithout);
        const int y = bar.CenterPoint().y;
        // If no pixel differs, these start values remain and both checks at the end fail, so a bar
        // that is not painted at all is noticed.
        int nFirst = INT_MAX;
        int nLast = INT_MIN;
        // The search starts 8 pixels outside the bar on both sides, so painting beyond its
        // rectangle is found too.
        for (int x = bar.left - 8; x < bar.right + 8; ++x)
            if (withBar.GetPixel(x, y) != withoutBar.GetPixel(x, y))
            {
                nFirst = std::min(nFirst, x);
                nLast = std::max(nLast, x);
            }
        EXPECT_EQ(nFirst, bar.left + c.nLeft);
        EXPECT_EQ(nLast, bar.right - c.nRight);
    }
}

// With only each day's first and last hour labelled, the last hour's number ends inside that
// hour's first step instead of reaching back into the hour before.
TEST_F(ScheduleViewTest, TheLastLabelOfADayStaysInsideItsHour)
{
    CreatePlanner({L"Anna"});
    m_planner->SetViewHours(8, 17, FALSE);
    m_planner->SetScheduleTimeDeltaOff(TRUE, FALSE);
    m_planner->SetDrawFlags(ZUVI_PLANNER_DRAW_VIEW_TIME_BAR_NARROW, FALSE);
    m_planner->AdjustLayout(TRUE);
    const CRect rectClient(0, 0, 1000, 600);
    CClientDC screen(m_planner.get());
    CDC dc;
    dc.CreateCompatibleDC(&screen);
    CBitmap bitmap;
    bitmap.CreateCompatibleBitmap(&screen, rectClient.Width(), rectClient.Height());
    CZUVIObjectSelector bitmapSelector(dc, &bitmap);
    m_planner->OnDraw(&dc);

    const CRect bar = View().GetTimeBarRect();
    ASSERT_FALSE(bar.IsRectEmpty());
    const int w = View().GetTimeStepWidth();
    // Steps in an hour, 1 when a step is a whole hour.
    const int P = 60 / View().GetMinutesPerRow();
    // The left edge of the hour 17, nine hours after the first one. With one step of 80 pixels an
    // hour it lies 9 * 80 = 720 pixels right of the bar's left edge, less the scroll position.
    const int L = bar.left - View().GetScrollHorz().nPos + (17 - 8) * P * w;
    const int e = ZUVIGlobalUtils.ScaleForDpi(5);
    // The whole step has to be visible, or its label could be cut off and the count would prove
    // nothing.
    ASSERT_LE(L + w, bar.right);
    // Text pixels differ from the bar's fill at the same height, taken well left of the label.
    const auto countText = [&](int xFrom, int xTo)
    {
        int n = 0;
        // Only the upper half is searched, from below the top line. Each pixel is compared with
        // one on its own line, so a fill that changes from top to bottom is not taken for text.
        for (int y = bar.top + 1; y < bar.top + bar.Height() / 2; ++y)
            for (int x = xFrom; x < xTo; ++x)
                n += dc.GetPixel(x, y) != dc.GetPixel(L - 6 * e, y) ? 1 : 0;
        return n;
    };
    // Where ScaleForDpi(5) gives 5, this is the strip from 20 pixels to 1 pixel before the hour. A
    // number reaching back over the hour's edge would leave pixels here. The reference column, 30
    // pixels before the hour, lies outside the strip.
    EXPECT_EQ(countText(L - 4 * e, L - 1), 0);
    // (the day's double end line stands at the hour's right edge)
    EXPECT_GT(countText(L + 1, L + w - 2), 10);
}

// The host's cell text keeps the margins the host gives: a wider left margin moves the centred
// text right by half the difference.
TEST_F(ScheduleViewTest, ACellTextKeepsTheHostsMargins)
{
    // CreatePlanner would make a plain planner, so its steps are repeated here with the class that
    // answers the colour hook. The second pointer is kept because m_planner knows only the base
    // class, which has no margins.
    auto pPlanner = std::make_unique<CMarginPlanner>();
    CMarginPlanner* pMargins = pPlanner.get();
    m_planner = std::move(pPlanner);
    ASSERT_TRUE(m_planner->Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 1000, 600), &m_host, kPlannerId));
    m_planner->SetUseThemeDrawFlags(FALSE, FALSE);
    m_planner->SetDrawFlags(0, FALSE);
    m_planner->SetType(ZUVI_PLANNER_TYPE_SCHEDULE, FALSE);
    m_planner->SetDateInterval(kMonday, kMonday, FALSE);
    m_planner->SetViewHours(8, 17, FALSE);
    m_planner->AdjustLayout(TRUE);
    const CRect rectClient(0, 0, 1000, 600);
    CClientDC screen(m_planner.get());
    // The leftmost text pixel in the first cell of the row (the text stands at the cell's top).
    const auto firstTextColumn = [&]()
    {
        // Each call paints a fresh picture, so it shows the margins as they are at that moment.
        CDC dc;
        dc.CreateCompatibleDC(&screen);
        CBitmap bitmap;
        bitmap.CreateCompatibleBitmap(&screen, rectClient.Width(), rectClient.Height());
        CZUVIObjectSelector bitmapSelector(dc, &bitmap);
        m_planner->OnDraw(&dc);
        const CRect apps = View().GetAppsRect();
        const int x0 = X(0, 8, 0);
        // Columns form the outer loop, so the first dark pixel found is the leftmost one. The
        // cell's first two columns and its last one are left out to keep its border lines from
        // being mistaken for text.
        for (int x = x0 + 2; x < x0 + View().GetTimeStepWidth() - 1; ++x)
            for (int y = apps.top + 1; y < apps.top + 2 * View().GetRowHeight(); ++y)
            {
                const COLORREF clr = dc.GetPixel(x, y);
                if (GetRValue(clr) < 100 && GetGValue(clr) < 100 && GetBValue(clr) < 100)
                    return x;
            }
        // No text found. The check of xNarrow below turns this into a failure instead of a
        // meaningless difference.
        return -1;
    };
    const int xNarrow = firstTextColumn();
    pMargins->margins = CRect(24, 4, 4, 4);
    const int xWide = firstTextColumn();
    ASSERT_GT(xNarrow, 0);
    // Raising the left margin from 4 to 24 narrows the text's space by 20 pixels on one side,
    // which moves its centre by 10. The tolerance allows for rounding.
    EXPECT_NEAR(xWide - xNarrow, 10, 2);
}

TEST_F(ScheduleViewTest, DraggingABarsEndsResizesItByTimeSteps)
{
    CreatePlanner({});
    m_planner->SetViewHours(8, 18, FALSE);
    CZUVIAppointment* pTimed = Add(kMonday + COleDateTimeSpan(0, 10, 0, 0), kMonday + COleDateTimeSpan(0, 12, 0, 0));
    auto pHoliday = MakeAppointment(kMonday, kMonday, L"Holiday");
    pHoliday->SetAllDay(TRUE);
    CZUVIAppointment* pAllDay = pHoliday.get();
    ASSERT_TRUE(m_planner->AddAppointment(pHoliday.release(), TRUE, FALSE));
    m_planner->AdjustLayout(TRUE);
    editstest::PumpFor(30);
    const int w = View().GetTimeStepWidth();
    // Press on the end, move over two points and let go there.
    auto drag = [this](CPoint from, CPoint to)
    {
        // The points are copies, so the caller's client coordinates remain as they were.
        m_planner->ClientToScreen(&from);
        m_planner->ClientToScreen(&to);
        editstest::Press(from);
        // A stop halfway gives the planner two mouse moves between press and release.
        editstest::MoveMouse(CPoint((from.x + to.x) / 2, to.y));
        editstest::MoveMouse(to);
        editstest::Release(to);
    };

    // The finish dragged left of the start stops at the start.
    const CRect timed = pTimed->GetDrawRect(planner_dates::ZeroDate());
    // The right side is exclusive, so the last column of the bar is at right - 1. The press must
    // land on the resizing edge, or the drag would do something else.
    ASSERT_EQ(View().HitTest(CPoint(timed.right - 1, timed.CenterPoint().y)), HITTEST_APPOINTMENT_RIGHT);
    // The target is the step from 9:00, an hour before the start. The finish does not pass the
    // start and the two do not change places: the bar ends up without length at 10:00.
    drag(CPoint(timed.right - 1, timed.CenterPoint().y), CPoint(X(0, 9, 0) + w / 2, timed.CenterPoint().y));
    EXPECT_FALSE(m_planner->IsCaptured());
    EXPECT_EQ(pTimed->GetStart(), kMonday + COleDateTimeSpan(0, 10, 0, 0));
    EXPECT_EQ(pTimed->GetFinish(), pTimed->GetStart());

    // An all-day bar whose start is dragged becomes a timed appointment from that step.
    const CRect allDay = pAllDay->GetDrawRect(planner_dates::ZeroDate());
    ASSERT_EQ(View().HitTest(CPoint(allDay.left + 1, allDay.CenterPoint().y)), HITTEST_APPOINTMENT_LEFT);
    // Letting go in the middle of the step from 14:00 sets the start to the beginning of that
    // step, not to the exact point.
    drag(CPoint(allDay.left + 1, allDay.CenterPoint().y), CPoint(X(0, 14, 0) + w / 2, allDay.CenterPoint().y));
    EXPECT_FALSE(pAllDay->IsAllDay());
    EXPECT_EQ(pAllDay->GetStart(), kMonday + COleDateTimeSpan(0, 14, 0, 0));
    // The day the all-day bar covered becomes explicit: its end is now the midnight after Monday,
    // though start and finish were the same date before.
    EXPECT_EQ(pAllDay->GetFinish(), kMonday + COleDateTimeSpan(1, 0, 0, 0));
}

namespace schedule_corner_test
{
using namespace plannerctrltest;

// The square between the two scroll bars looks like the vertical bar: here its flat colour.
TEST_F(PlannerWindowTest, TheScrollBarsCornerTakesTheVerticalBarsFlatColour)
{
    planner->SetType(ZUVI_PLANNER_TYPE_SCHEDULE);
    auto* pVert = static_cast<CZUVIScrollBar*>(planner->GetScrollBarCtrl(SB_VERT));
    ASSERT_NE(nullptr, pVert);
    // Style and colour are set directly in the scroll bar's fields, so the full redraw below,
    // children included, is needed to show them.
    pVert->m_nVisualStyle = CZUVIScrollBar::StyleFlat;
    pVert->m_flatColors.clrBackground = RGB(10, 200, 30);
    planner->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    editstest::PumpFor(50);
    CScrollBar* pHorz = planner->GetScrollBarCtrl(SB_HORZ);
    // The corner exists only while both bars are shown. Without this check the pixel below could
    // belong to something else.
    ASSERT_TRUE(pVert->IsWindowVisible() && pHorz != nullptr && pHorz->IsWindowVisible());
    CRect rectClient;
    planner->GetClientRect(rectClient);
    // Two pixels in from the client area's bottom right lies within the square where the bars
    // meet.
    EXPECT_EQ(RGB(10, 200, 30), editstest::ClientPixel(*planner, rectClient.BottomRight() - CSize(2, 2)));
}
}  // namespace schedule_corner_test
