// A planner for a person to look at: the work week of today in the day-kind view with
// overlapping appointments, all-day and multi-day bars, a daily series with one changed
// occurrence, a selected appointment with its handles, the current-time line, and a month
// calendar linked to the planner. Clicking a day in the calendar shows it in the planner.
// With "--month" the planner shows the month view, with bars over several days and a day that
// holds more appointments than fit; with "--schedule" a planner of two resources shows two days
// in the schedule view, with overlapping bars stacked in lanes.
#include "tests/support/ShowcaseArguments.h"
#include "uilib/controls/pickers/ZUVICalendar.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/core/application/ZUVIWinApp.h"
#include "uilib/planner/model/ZUVIAppointmentMultiStorage.h"
#include "uilib/planner/model/ZUVIPlannerDates.h"
#include "uilib/planner/control/ZUVIPlannerManagerCtrl.h"
#include "uilib/planner/views/ZUVIPlannerViewDay.h"
#include "uilib/planner/model/ZUVIRecurrence.h"
#include "uilib/planner/model/ZUVIRecurrenceRule.h"

#include <commctrl.h>

namespace
{
struct Sample
{
    int nDay;  // from the week's Monday
    int nStart;
    int nFinish;  // minutes of the day
    LPCWSTR text;
    COLORREF back;
    COLORREF duration;
};

const Sample kSamples[] = {
    {0, 9 * 60, 11 * 60, L"Planning", RGB(222, 235, 255), RGB(70, 130, 200)},
    {0, 9 * 60 + 30, 10 * 60, L"Call with Ana", RGB(255, 236, 206), RGB(230, 140, 40)},
    {0, 10 * 60, 12 * 60, L"Review of the import", RGB(226, 245, 224), RGB(60, 160, 80)},
    {1, 13 * 60, 14 * 60 + 30, L"Lunch & learn", RGB(240, 226, 250), RGB(140, 90, 190)},
    {2, 8 * 60, 9 * 60 + 15, L"Early train", RGB(236, 230, 220), RGB(120, 120, 120)},
    {2, 14 * 60, 17 * 60, L"Workshop", RGB(222, 235, 255), RGB(70, 130, 200)},
    {2, 15 * 60, 16 * 60, L"Interview", RGB(255, 226, 226), RGB(200, 60, 60)},
    {3, 11 * 60, 11 * 60 + 40, L"Dentist", RGB(255, 236, 206), RGB(230, 140, 40)},
    {4, 15 * 60, 18 * 60, L"Release", RGB(226, 245, 224), RGB(60, 160, 80)},
};

// A resource's name; its working hours are the planner's.
class CShowcaseResource : public CZUVIAppointmentResourceInfo
{
public:
    explicit CShowcaseResource(LPCWSTR lpszName) : m_strName(lpszName) {}
    CString GetDescription() const override { return m_strName; }
    COleDateTime GetWorkStart() const override { return COleDateTime(0.0); }
    COleDateTime GetWorkEnd() const override { return COleDateTime(0.0); }

private:
    CString m_strName;
};

class CPlannerShowcaseWnd : public CWnd
{
public:
    BOOL CreateShowcase(bool bMonth, bool bSchedule)
    {
        const CString strClass = ZUVIGlobalData.RegisterLibraryWindowClass(L"ZUVIPlannerShowcase");
        if (!CreateEx(0, strClass, L"Planner", WS_OVERLAPPEDWINDOW | WS_VISIBLE | WS_CLIPCHILDREN, 10, 10, 1180, 760,
                      nullptr, 0))
            return FALSE;
        CRect rect;
        GetClientRect(rect);
        if (!m_calendar.Create(WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(8, 8, 228, 200), this, 2))
            return FALSE;
        m_calendar.SetMultiSelect(TRUE, 42);
        // The calendar takes the theme's colours, as the planner beside it does.
        m_calendar.SetThemeLook(TRUE);
        const CRect rectPlanner(236, 8, rect.right - 8, rect.bottom - 8);
        if (bSchedule)
            return CreateSchedule(rectPlanner);
        if (!m_planner.Create(WS_CHILD | WS_VISIBLE | WS_BORDER, rectPlanner, this, 1))
            return FALSE;
        const COleDateTime today = planner_dates::CutToDay(COleDateTime::GetCurrentTime());
        m_calendar.SetDate(today);
        m_planner.SetLinkedCalendar(&m_calendar);
        m_planner.SetTimeDelta(ZUVI_PLANNER_TIME_DELTA_30, FALSE);
        m_planner.SetDate(today);
        m_planner.SetType(ZUVI_PLANNER_TYPE_WORK_WEEK);
        Fill(m_planner.GetDateStart());
        if (bMonth)
        {
            FillMonth(m_planner.GetDateStart());
            m_planner.SetType(ZUVI_PLANNER_TYPE_MONTH);
        }
        else
            ShowWorkingDay();
        m_planner.SetFocus();
        return TRUE;
    }

protected:
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override
    {
        if (message == RUVO_CALENDAR_ON_SELCHANGED)
        {
            const std::vector<COleDateTime> days = m_calendar.GetSelectedDates();
            if (!days.empty())
                Shown().SetDateInterval(days.front(), days.back());
            *pResult = 0;
            return TRUE;
        }
        return CWnd::OnWndMsg(message, wParam, lParam, pResult);
    }

private:
    CZUVIPlannerManagerCtrl& Shown() { return m_schedule.GetSafeHwnd() != nullptr ? m_schedule : m_planner; }

    // The working day from its first hour on, with the current-time line across the days while it
    // is in sight. Only the week scrolls by time rows: the month view's rows are weeks.
    void ShowWorkingDay()
    {
        m_planner.SetDrawFlags(m_planner.GetDrawFlags() | ZUVI_PLANNER_DRAW_VIEW_TIME_LINE_FULL_WIDTH, FALSE);
        const int nFirstWorkingRow = m_planner.GetFirstWorkingHour(TRUE) * 60 /
                                     CZUVIPlannerView::GetTimeDeltaMinutes(ZUVI_PLANNER_TIME_DELTA_30);
        m_planner.GetCurrentView()->OnVScroll(SB_THUMBPOSITION, UINT(nFirstWorkingRow), nullptr);
    }

    // Two people's days side by side on the timeline, from the first day of the week the linked
    // calendar starts its rows with; each has bars that overlap.
    BOOL CreateSchedule(const CRect& rect)
    {
        auto* pStorage = static_cast<CZUVIAppointmentMultiStorage*>(m_schedule.GetStorage());
        pStorage->AddResource(1, new CZUVIAppointmentStorage, new CShowcaseResource(L"Ana Ruiz"), TRUE);
        pStorage->AddResource(2, new CZUVIAppointmentStorage, new CShowcaseResource(L"Tom Berg"), TRUE);
        if (!m_schedule.Create(WS_CHILD | WS_VISIBLE | WS_BORDER, rect, this, 1))
            return FALSE;
        const COleDateTime today = planner_dates::CutToDay(COleDateTime::GetCurrentTime());
        const COleDateTime first =
            CZUVIPlannerView::GetWeekStart(today, CZUVIPlannerManagerCtrl::GetFirstDayOfWeek() + 1);
        m_calendar.SetDate(today);
        m_schedule.SetViewHours(8, 18, FALSE);
        m_schedule.SetType(ZUVI_PLANNER_TYPE_SCHEDULE, FALSE);
        m_schedule.SetDateInterval(first, first + COleDateTimeSpan(1, 0, 0, 0), FALSE);
        m_schedule.SetLinkedCalendar(&m_calendar);
        for (const Sample& sample : kSamples)
        {
            auto* pApp = new CZUVIAppointment;
            const COleDateTime day = first + COleDateTimeSpan(sample.nDay % 2, 0, 0, 0);
            pApp->SetInterval(day + COleDateTimeSpan(0, 0, sample.nStart, 0),
                              day + COleDateTimeSpan(0, 0, sample.nFinish, 0));
            pApp->SetDescription(sample.text);
            pApp->SetBackgroundColor(sample.back);
            pApp->SetDurationColor(sample.duration);
            pApp->SetResourceID(sample.nDay < 2 ? 1 : 2);
            m_schedule.AddAppointment(pApp, FALSE, FALSE);
        }
        m_schedule.QueryAppointments();
        m_schedule.AdjustLayout(TRUE);
        m_schedule.UpdateCalendarsState();
        m_schedule.SetFocus();
        return TRUE;
    }

    void Fill(const COleDateTime& monday)
    {
        CZUVIAppointment* pSelected = nullptr;
        for (const Sample& sample : kSamples)
        {
            auto* pApp = new CZUVIAppointment;
            const COleDateTime day = monday + COleDateTimeSpan(sample.nDay, 0, 0, 0);
            pApp->SetInterval(day + COleDateTimeSpan(0, 0, sample.nStart, 0),
                              day + COleDateTimeSpan(0, 0, sample.nFinish, 0));
            pApp->SetDescription(sample.text);
            pApp->SetBackgroundColor(sample.back);
            pApp->SetDurationColor(sample.duration);
            if (sample.nDay == 2 && sample.nStart == 14 * 60)
                pSelected = pApp;
            m_planner.AddAppointment(pApp, FALSE, FALSE);
        }
        AddAllDay(monday + COleDateTimeSpan(1, 0, 0, 0), monday + COleDateTimeSpan(1, 0, 0, 0), L"Company holiday",
                  TRUE);
        AddAllDay(monday + COleDateTimeSpan(2, 12, 0, 0), monday + COleDateTimeSpan(4, 12, 0, 0), L"Trade fair in Lyon",
                  FALSE);
        AddSeries(monday);
        m_planner.QueryAppointments();
        ChangeOneOccurrence(monday + COleDateTimeSpan(3, 0, 0, 0));
        for (INT_PTR i = 0; i < m_planner.GetQueriedAppointmentsCount(); ++i)
            if (m_planner.GetQueriedAppointment(i) == pSelected)
                m_planner.SelectAppointment(pSelected, TRUE, FALSE);
        m_planner.AdjustLayout(TRUE);
        m_planner.UpdateCalendarsState();
    }

    // A sprint over the next week's first four days, a weekend trip and a crowded Friday.
    void FillMonth(const COleDateTime& monday)
    {
        AddAllDay(monday + COleDateTimeSpan(7, 0, 0, 0), monday + COleDateTimeSpan(10, 0, 0, 0), L"Sprint 14", TRUE);
        AddAllDay(monday + COleDateTimeSpan(18, 0, 0, 0), monday + COleDateTimeSpan(20, 0, 0, 0), L"Trip to Porto",
                  TRUE);
        static const LPCWSTR kCalls[] = {L"Call A", L"Call B", L"Call C", L"Call D", L"Call E", L"Call F"};
        const COleDateTime friday = monday + COleDateTimeSpan(11, 0, 0, 0);
        for (int i = 0; i < 6; ++i)
        {
            auto* pApp = new CZUVIAppointment;
            pApp->SetInterval(friday + COleDateTimeSpan(0, 9 + i, 0, 0), friday + COleDateTimeSpan(0, 9 + i, 45, 0));
            pApp->SetDescription(kCalls[i]);
            pApp->SetBackgroundColor(RGB(222, 235, 255));
            m_planner.AddAppointment(pApp, FALSE, FALSE);
        }
        m_planner.QueryAppointments();
    }

    void AddAllDay(const COleDateTime& start, const COleDateTime& finish, LPCWSTR lpszText, BOOL bAllDay)
    {
        auto* pApp = new CZUVIAppointment;
        pApp->SetInterval(start, finish);
        pApp->SetAllDay(bAllDay);
        pApp->SetDescription(lpszText);
        pApp->SetBackgroundColor(RGB(255, 244, 200));
        pApp->SetDurationColor(RGB(230, 170, 30));
        m_planner.AddAppointment(pApp, FALSE, FALSE);
    }

    // A stand-up every working day at 9:00.
    void AddSeries(const COleDateTime& monday)
    {
        CZUVIRecurrenceRuleDaily rule;
        rule.SetType(1);  // every weekday
        rule.SetStartDate(monday);
        rule.SetTimeSpans(COleDateTimeSpan(0, 9, 0, 0), COleDateTimeSpan(0, 9, 15, 0));
        auto* pRecurrence = new CZUVIRecurrence;
        pRecurrence->SetRule(&rule);
        auto* pMaster = new CZUVIAppointment;
        pMaster->SetDescription(L"Stand-up");
        pMaster->SetBackgroundColor(RGB(230, 230, 230));
        pMaster->SetRecurrence(pRecurrence);
        m_planner.AddAppointment(pMaster, FALSE, FALSE);
    }

    // Thursday's stand-up moves to 9:30: the series keeps it as an exception.
    void ChangeOneOccurrence(const COleDateTime& day)
    {
        for (INT_PTR i = 0; i < m_planner.GetQueriedAppointmentsCount(); ++i)
        {
            CZUVIAppointment* pApp = m_planner.GetQueriedAppointment(i);
            if (pApp == nullptr || !pApp->IsRecurrenceClone() || !planner_dates::IsSameDay(pApp->GetStart(), day))
                continue;
            const COleDateTime old = pApp->GetStart();
            pApp->SetInterval(day + COleDateTimeSpan(0, 9, 30, 0), day + COleDateTimeSpan(0, 9, 50, 0));
            pApp->SetDescription(L"Stand-up (moved)");
            pApp->SetRecurrenceException(TRUE);
            m_planner.UpdateAppointment(pApp, old);
            return;
        }
    }

    CZUVICalendar m_calendar;
    CZUVIPlannerManagerCtrl m_planner;
    CZUVIPlannerManagerCtrl m_schedule{RUNTIME_CLASS(CZUVIAppointmentMultiStorage)};
};
}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, LPWSTR, int)
{
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES};
    ::InitCommonControlsEx(&controls);
    CZUVIWinApp app(L"PlannerShowcase");
    const int nTheme = ThemeFromCommandLine();
    if (nTheme >= 0)
        app.SetVisualTheme(nTheme);
    CPlannerShowcaseWnd window;
    if (!window.CreateShowcase(HasSwitchOnCommandLine(L"--month"), HasSwitchOnCommandLine(L"--schedule")))
        return 1;
    app.m_pMainWnd = &window;
    MSG message;
    while (::GetMessageW(&message, nullptr, 0, 0) > 0)
    {
        if (CWnd::WalkPreTranslateTree(::GetAncestor(message.hwnd, GA_ROOT), &message))
            continue;
        ::TranslateMessage(&message);
        ::DispatchMessageW(&message);
    }
    return 0;
}
