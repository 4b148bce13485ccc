// The month calendar as a child window under the real mouse and keyboard: a click selects a day,
// drags select ranges (widened to weeks, toggled with Ctrl), the keys move and extend the selection
// and change months, the owner hears of selections and month changes, and a selection that leaves
// the view follows it. Month and day names are the user's.
#include "uilib/controls/ZUVICalendar.h"
#include "uilib/bars/ZUVIToolBar.h"
#include "uilib/controls/ZUVICalendarBar.h"

#include "DialogTestSupport.h"
#include "EditsTestSupport.h"
#include "uilib/core/ZUVIRegisteredMessages.h"

using namespace editstest;

namespace calendar_test
{
constexpr UINT kCalendarId = 77;

// Counts the calendar's registered notifications.
class CalendarHost : public CHostWnd
{
public:
    int selectionChanges = 0;
    int monthChanges = 0;
    WPARAM lastId = 0;
    std::vector<WPARAM> menuCommands;

protected:
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override
    {
        if (message == RUVO_CALENDAR_ON_SELCHANGED || message == RUVO_CALENDAR_ON_MONTHCHANGED)
        {
            (message == RUVO_CALENDAR_ON_SELCHANGED ? selectionChanges : monthChanges)++;
            lastId = wParam;
            *pResult = 0;
            return TRUE;
        }
        if (message == WM_COMMAND && lParam == 0)
            menuCommands.push_back(wParam);
        return CHostWnd::OnWndMsg(message, wParam, lParam, pResult);
    }
};

COleDateTime Day(int nYear, int nMonth, int nDay)
{
    return COleDateTime(nYear, nMonth, nDay, 0, 0, 0);
}

class CalendarTest : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_host.CreateHost(CRect(100, 100, 500, 400), RGB(240, 240, 240))); }
    void TearDown() override
    {
        m_calendar.DestroyWindow();
        m_host.DestroyWindow();
        PumpFor(50);
    }
    // March 2026 starts on a Sunday, the first column.
    void CreateCalendar(BOOL bMulti = FALSE, BOOL bSnapWeeks = FALSE)
    {
        m_calendar.SetFirstDayOfWeek(0);
        m_calendar.SetMultiSelect(bMulti, -1, bSnapWeeks);
        ASSERT_TRUE(m_calendar.Create(WS_CHILD | WS_VISIBLE, CRect(10, 10, 390, 290), &m_host, kCalendarId));
        m_calendar.EnsureVisible(Day(2026, 3, 14), TRUE);
        BringToFront(m_host.GetSafeHwnd());
        PumpFor(50);
        m_host.selectionChanges = m_host.monthChanges = 0;
    }
    CPoint DayPoint(const COleDateTime& day)
    {
        CRect rect;
        EXPECT_TRUE(m_calendar.GetDayCellRect(day, rect));
        CPoint pt = rect.CenterPoint();
        m_calendar.ClientToScreen(&pt);
        return pt;
    }
    void DragDays(const COleDateTime& from, const COleDateTime& to)
    {
        Press(DayPoint(from));
        MoveMouse(DayPoint(to));
        Release(DayPoint(to));
    }
    // Ctrl goes down just before each button change: moving the pointer lets Wine take the
    // modifiers from the display, which never saw the injected key.
    void CtrlDragDays(const COleDateTime& from, const COleDateTime& to)
    {
        PumpFor(DWORD(::GetDoubleClickTime() + 20));
        MoveMouse(DayPoint(from));
        SendKey(VK_CONTROL);
        SendMouse(MOUSEEVENTF_LEFTDOWN);
        PumpFor(60);
        MoveMouse(DayPoint(to));
        SendKey(VK_CONTROL);
        SendMouse(MOUSEEVENTF_LEFTUP);
        SendKey(VK_CONTROL, KEYEVENTF_KEYUP);
        PumpFor(60);
    }
    std::vector<COleDateTime> Range(const COleDateTime& first, const COleDateTime& last)
    {
        std::vector<COleDateTime> days;
        for (COleDateTime day = first; day <= last; day += COleDateTimeSpan(1, 0, 0, 0))
            days.push_back(CZUVICalendar::TruncateToDay(day));
        return days;
    }
    void ExpectSelected(const std::vector<COleDateTime>& expected)
    {
        const std::vector<COleDateTime> selected = m_calendar.GetSelectedDates();
        ASSERT_EQ(selected.size(), expected.size());
        for (size_t i = 0; i < expected.size(); ++i)
            EXPECT_EQ(selected[i].Format(L"%Y-%m-%d"), expected[i].Format(L"%Y-%m-%d"));
    }

    CalendarHost m_host;
    CZUVICalendar m_calendar;
};

TEST_F(CalendarTest, AClickSelectsOneDayAndALeadingDayScrollsBack)
{
    CreateCalendar();
    Click(DayPoint(Day(2026, 3, 20)));
    ExpectSelected({Day(2026, 3, 20)});
    EXPECT_GE(m_host.selectionChanges, 1);
    EXPECT_EQ(m_host.lastId, WPARAM(kCalendarId));

    // April's first row begins with 29 March.
    m_calendar.NextMonth();
    PumpFor(50);
    ASSERT_EQ(m_calendar.GetFirstMonth(), 4);
    Click(DayPoint(Day(2026, 3, 30)));
    EXPECT_EQ(m_calendar.GetFirstMonth(), 3);
    ExpectSelected({Day(2026, 3, 30)});
}

TEST_F(CalendarTest, DragsSelectRangesWidenedToWeeksAndCtrlTogglesThem)
{
    CreateCalendar(TRUE, TRUE);
    DragDays(Day(2026, 3, 3), Day(2026, 3, 12));
    ExpectSelected(Range(Day(2026, 3, 1), Day(2026, 3, 14)));
    EXPECT_TRUE(m_calendar.IsLastRangeInWeeks());
    EXPECT_GE(m_host.selectionChanges, 1);

    // Six days or fewer stay as dragged; Ctrl over a half-selected range flips each day.
    m_calendar.SetMultiSelect(TRUE, -1, FALSE);
    DragDays(Day(2026, 3, 16), Day(2026, 3, 18));
    ExpectSelected(Range(Day(2026, 3, 16), Day(2026, 3, 18)));
    CtrlDragDays(Day(2026, 3, 17), Day(2026, 3, 20));
    ExpectSelected({Day(2026, 3, 16), Day(2026, 3, 19), Day(2026, 3, 20)});
}

TEST_F(CalendarTest, KeysMoveExtendTheSelectionAndChangeMonths)
{
    CreateCalendar(TRUE);
    Click(DayPoint(Day(2026, 3, 10)));
    ExpectSelected({Day(2026, 3, 10)});

    struct Case
    {
        WORD key;
        bool shift;
        std::vector<COleDateTime> selected;
    };
    const Case cases[] = {
        {VK_RIGHT, false, {Day(2026, 3, 11)}},
        {VK_DOWN, false, {Day(2026, 3, 18)}},
        {VK_RIGHT, true, {Day(2026, 3, 18), Day(2026, 3, 19)}},
        {VK_RIGHT, true, Range(Day(2026, 3, 18), Day(2026, 3, 20))},
        // From the latest (focused) day, Shift+Left first gives that day back.
        {VK_LEFT, true, {Day(2026, 3, 18), Day(2026, 3, 19)}},
        {VK_END, false, {Day(2026, 3, 31)}},
        {VK_HOME, false, {Day(2026, 3, 1)}},
    };
    for (const Case& c : cases)
    {
        if (c.shift)
            ShiftKey(c.key);
        else
            Key(c.key);
        ExpectSelected(c.selected);
    }

    m_host.monthChanges = 0;
    Key(VK_NEXT);
    EXPECT_EQ(m_calendar.GetFirstMonth(), 4);
    SendKey(VK_CONTROL);
    Key(VK_RIGHT);
    SendKey(VK_CONTROL, KEYEVENTF_KEYUP);
    PumpFor(40);
    EXPECT_EQ(m_calendar.GetFirstMonth(), 5);
    Key(VK_PRIOR);
    EXPECT_EQ(m_calendar.GetFirstMonth(), 4);
    EXPECT_EQ(m_host.monthChanges, 3);
}

TEST_F(CalendarTest, ASelectionThatLeavesTheViewFollowsTheMonth)
{
    CreateCalendar(TRUE, TRUE);
    m_calendar.SetDate(Day(2026, 1, 31));
    m_calendar.NextMonth();
    EXPECT_EQ(m_calendar.GetFirstMonth(), 2);
    ExpectSelected({Day(2026, 2, 28)});

    // A whole week in the third row of March lands in the third row of April.
    m_calendar.SelectRange(Day(2026, 3, 15), Day(2026, 3, 21), FALSE, TRUE);
    m_calendar.NextMonth();
    EXPECT_EQ(m_calendar.GetFirstMonth(), 4);
    ExpectSelected(Range(Day(2026, 4, 12), Day(2026, 4, 18)));

    // The last month the calendar offers is December 9998.
    m_calendar.ClearSelection(FALSE, TRUE);
    m_calendar.EnsureVisible(Day(9998, 12, 1), TRUE);
    m_calendar.NextMonth();
    EXPECT_EQ(m_calendar.GetFirstYear(), 9998);
    EXPECT_EQ(m_calendar.GetFirstMonth(), 12);
}

TEST_F(CalendarTest, MonthAndDayNamesAreTheUsersAndTheWheelScrolls)
{
    CreateCalendar();
    SYSTEMTIME march{2026, 3, 0, 1, 0, 0, 0, 0};
    wchar_t szMonth[64] = {};
    ::GetDateFormatW(LOCALE_USER_DEFAULT, 0, &march, L"MMMM", szMonth, 64);
    EXPECT_EQ(m_calendar.GetMonthTitle(), CString(szMonth) + L" 2026");
    for (int nColumn = 0; nColumn < 7; ++nColumn)
    {
        // 1 March 2026 is a Sunday, the first column.
        SYSTEMTIME day{2026, 3, 0, WORD(1 + nColumn), 0, 0, 0, 0};
        wchar_t szDay[64] = {};
        ::GetDateFormatW(LOCALE_USER_DEFAULT, 0, &day, L"ddd", szDay, 64);
        EXPECT_EQ(m_calendar.GetDayName(nColumn), CString(szDay).Left(2)) << nColumn;
    }

    // Towards the user shows later months, one per notch at least.
    CPoint pt = DayPoint(Day(2026, 3, 14));
    ::SetCursorPos(pt.x, pt.y);
    m_calendar.SetFocus();
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = MOUSEEVENTF_WHEEL;
    input.mi.mouseData = DWORD(-WHEEL_DELTA);
    ::SendInput(1, &input, sizeof input);
    PumpFor(100);
    EXPECT_EQ(m_calendar.GetFirstMonth(), 4);
}

TEST_F(CalendarTest, AHeldArrowRepeatsOnlyWhileThePointerIsOnIt)
{
    CreateCalendar();
    CPoint pt = m_calendar.GetNextButtonRect().CenterPoint();
    m_calendar.ClientToScreen(&pt);
    Press(pt);
    EXPECT_GE(m_calendar.GetFirstMonth(), 4);
    PumpFor(450);
    const int nHeld = m_calendar.GetFirstMonth();
    EXPECT_GE(nHeld, 5);
    EXPECT_LE(nHeld, 7);
    MoveMouse(pt + CSize(-60, 150));
    const int nOff = m_calendar.GetFirstMonth();
    PumpFor(700);
    EXPECT_EQ(m_calendar.GetFirstMonth(), nOff);
    Release(pt + CSize(-60, 150));
    EXPECT_EQ(m_host.monthChanges, nOff - 3);
}

// Dark pixels of a day's cell: its digits' ink.
int CellInk(CZUVICalendar& calendar, const COleDateTime& day)
{
    CRect rect;
    EXPECT_TRUE(calendar.GetDayCellRect(day, rect));
    int nInk = 0;
    for (int y = rect.top + 1; y < rect.bottom - 1; ++y)
        for (int x = rect.left + 1; x < rect.right - 1; ++x)
        {
            const COLORREF clr = ClientPixel(calendar, CPoint(x, y));
            nInk += GetRValue(clr) + GetGValue(clr) + GetBValue(clr) < 3 * 128;
        }
    return nInk;
}

TEST_F(CalendarTest, OnlyMarksOfTheMonthShownStayAndTheyAreBold)
{
    CreateCalendar();
    const int nPlain = CellInk(m_calendar, Day(2026, 3, 24));
    m_calendar.SetMarkedDates({Day(2026, 2, 24), Day(2026, 3, 24), Day(2026, 4, 24)}, TRUE);
    EXPECT_FALSE(m_calendar.IsDayMarked(2026, 2, 24));
    EXPECT_TRUE(m_calendar.IsDayMarked(2026, 3, 24));
    EXPECT_FALSE(m_calendar.IsDayMarked(2026, 4, 24));
    PumpFor(50);
    EXPECT_GT(CellInk(m_calendar, Day(2026, 3, 24)), nPlain);
}

// A calendar bar of its own: the day clicked becomes its date and its command goes to the owner.
TEST_F(CalendarTest, ADayClickedOnACalendarBarSendsItsCommand)
{
    constexpr UINT kCommand = 33001;
    CZUVICalendarBar bar(Day(2026, 3, 14), kCommand);
    ASSERT_TRUE(bar.Create(&m_host, CZUVIToolBar::DefaultBarStyle, 88));
    bar.SetWindowPos(nullptr, 10, 10, 300, 250, SWP_NOZORDER);
    BringToFront(m_host.GetSafeHwnd());
    PumpFor(50);
    CZUVICalendar& calendar = bar.GetCalendar();
    EXPECT_TRUE(calendar.IsDateSelected(Day(2026, 3, 14)));
    CRect rect;
    ASSERT_TRUE(calendar.GetDayCellRect(Day(2026, 3, 19), rect));
    CPoint pt = rect.CenterPoint();
    calendar.ClientToScreen(&pt);
    Click(pt);
    EXPECT_EQ(bar.GetDate().Format(L"%Y-%m-%d"), CString(L"2026-03-19"));
    ASSERT_EQ(m_host.menuCommands.size(), 1u);
    EXPECT_EQ(m_host.menuCommands.front(), WPARAM(kCommand));
    bar.DestroyWindow();
}
}  // namespace calendar_test
