// The month calendar as a child window under the real mouse and keyboard: a click selects a day,
// drags select ranges (widened to weeks, toggled with Ctrl), the keys move and extend the selection
// and change months, the owner hears of selections and month changes, and a selection that leaves
// the view follows it. Month and day names are the user's.
#include "uilib/controls/pickers/ZUVICalendar.h"
#include "uilib/bars/toolbars/ZUVIToolBar.h"
#include "uilib/controls/pickers/ZUVICalendarBar.h"
#include "uilib/controls/pickers/ZUVIMonthPickerWnd.h"
#include "platform/mfc/MfcArchive.h"
#include "platform/mfc/MfcFile.h"

#include "tests/uilib/controls/DialogTestSupport.h"
#include "tests/uilib/controls/EditsTestSupport.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/planner/control/ZUVIPlannerManagerCtrl.h"
#include "resources/uilib/uilib_res.h"

#include <atomic>
#include <clocale>
#include <set>
#include <thread>

using namespace editstest;

namespace calendar_test
{
constexpr UINT kCalendarId = 77;
// Spare pixels beyond whole months, less than a month.
constexpr int kSlack = 12;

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
    // March 2026 starts on a Sunday, the first column. The calendar is sized to hold the months
    // across and one row of them.
    void CreateCalendar(BOOL bMulti = FALSE, BOOL bSnapWeeks = FALSE, int nMonthsAcross = 1)
    {
        m_calendar.SetFirstDayOfWeek(0);
        m_calendar.SetMultiSelect(bMulti, -1, bSnapWeeks);
        ASSERT_TRUE(m_calendar.Create(WS_CHILD | WS_VISIBLE, CRect(10, 10, 390, 290), &m_host, kCalendarId));
        const CSize sizeMonth = m_calendar.GetMonthSize();
        m_calendar.SetWindowPos(nullptr, 0, 0, sizeMonth.cx * nMonthsAcross + kSlack, sizeMonth.cy + kSlack,
                                SWP_NOMOVE | SWP_NOZORDER);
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

// While the button is held the days show what the release will select: a Ctrl drag flips the
// days it covers, and a drag from the week column takes whole weeks.
TEST_F(CalendarTest, TheDragShowsWhatTheReleaseWillSelect)
{
    CreateCalendar(TRUE);
    CZUVICalendarColors colors;
    colors.m_clrBackground = RGB(255, 255, 255);
    colors.m_clrSelected = RGB(200, 30, 30);
    m_calendar.SetColors(colors);
    const auto shownSelected = [&](const COleDateTime& day)
    {
        m_calendar.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        CRect rect;
        EXPECT_TRUE(m_calendar.GetDayCellRect(day, rect));
        return ClientPixel(m_calendar, rect.TopLeft() + CPoint(2, 2)) == RGB(200, 30, 30);
    };

    DragDays(Day(2026, 3, 16), Day(2026, 3, 18));
    PumpFor(DWORD(::GetDoubleClickTime() + 20));
    MoveMouse(DayPoint(Day(2026, 3, 17)));
    SendKey(VK_CONTROL);
    SendMouse(MOUSEEVENTF_LEFTDOWN);
    PumpFor(60);
    MoveMouse(DayPoint(Day(2026, 3, 20)));
    SendKey(VK_CONTROL);
    PumpFor(60);
    EXPECT_TRUE(shownSelected(Day(2026, 3, 16))) << "outside the drag";
    EXPECT_FALSE(shownSelected(Day(2026, 3, 17))) << "selected, flipped off";
    EXPECT_TRUE(shownSelected(Day(2026, 3, 19))) << "unselected, flipped on";
    SendMouse(MOUSEEVENTF_LEFTUP);
    SendKey(VK_CONTROL, KEYEVENTF_KEYUP);
    PumpFor(60);
    ExpectSelected({Day(2026, 3, 16), Day(2026, 3, 19), Day(2026, 3, 20)});

    // From the week column of 15 to 21 March up into the week of 8 to 14 March.
    m_calendar.ShowWeekNumbers(TRUE);
    PumpFor(DWORD(::GetDoubleClickTime() + 20));
    CRect rectDay;
    ASSERT_TRUE(m_calendar.GetDayCellRect(Day(2026, 3, 15), rectDay));
    CRect rectMonth;
    m_calendar.GetMonthRect(0, rectMonth);
    CPoint ptWeek((rectMonth.left + rectDay.left) / 2, rectDay.CenterPoint().y);
    m_calendar.ClientToScreen(&ptWeek);
    Press(ptWeek);
    MoveMouse(DayPoint(Day(2026, 3, 10)));
    PumpFor(60);
    EXPECT_TRUE(shownSelected(Day(2026, 3, 8)));
    EXPECT_TRUE(shownSelected(Day(2026, 3, 21))) << "the end of the week the drag began in";
    Release(DayPoint(Day(2026, 3, 10)));
    ExpectSelected(Range(Day(2026, 3, 8), Day(2026, 3, 21)));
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

// The keyboard's focus stays between the bounds: it stops at the maximum, and a minimum set above
// the focused day pulls the focus up to it.
TEST_F(CalendarTest, TheKeyboardFocusStaysBetweenTheBounds)
{
    CreateCalendar();
    m_calendar.SetMaxDate(Day(2026, 3, 20));
    Click(DayPoint(Day(2026, 3, 20)));
    Key(VK_RIGHT);
    Key(VK_RIGHT);
    ExpectSelected({Day(2026, 3, 20)});
    Key(VK_LEFT);
    ExpectSelected({Day(2026, 3, 19)});

    Click(DayPoint(Day(2026, 3, 10)));
    m_calendar.SetMinDate(Day(2026, 3, 15));
    Key(VK_RIGHT);
    ExpectSelected({Day(2026, 3, 16)});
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
        // Two letters at most, fewer where two would not fit the column.
        const CString name = m_calendar.GetDayName(nColumn);
        EXPECT_TRUE(!name.IsEmpty() && name.GetLength() <= 2 && CString(szDay).Left(name.GetLength()) == name)
            << nColumn << ": " << std::wstring(name.GetString());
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

// Names are never wider than the day numbers' room: at the usual size they lose a letter rather
// than run into the next column, and a single month grown with its window keeps its two letters.
TEST_F(CalendarTest, DayNamesFitTheirColumnsWithAGap)
{
    for (const BOOL bSingleMonth : {FALSE, TRUE})
    {
        m_calendar.SetSingleMonthMode(bSingleMonth);
        CreateCalendar();
        if (bSingleMonth)
            m_calendar.SetWindowPos(nullptr, 0, 0, 300, 260, SWP_NOMOVE | SWP_NOZORDER);
        CRect cell;
        ASSERT_TRUE(m_calendar.GetDayCellRect(Day(2026, 3, 14), cell));
        CClientDC dc(&m_calendar);
        CZUVIObjectSelector font(dc,
                                 m_calendar.GetFont() != nullptr ? m_calendar.GetFont() : &ZUVIGlobalData.regularFont);
        for (int nColumn = 0; nColumn < 7; ++nColumn)
        {
            const CString name = m_calendar.GetDayName(nColumn);
            EXPECT_FALSE(name.IsEmpty()) << nColumn;
            EXPECT_LE(dc.GetTextExtent(name).cx + 4, cell.Width())
                << bSingleMonth << ": " << std::wstring(name.GetString());
            if (bSingleMonth)
            {
                EXPECT_EQ(name.GetLength(), 2) << std::wstring(name.GetString());
            }
        }
        m_calendar.DestroyWindow();
    }
}

// Export and network threads format under the process-wide C locale while the calendar paints: the
// names come in the user's language without that locale ever changing under them.
TEST_F(CalendarTest, PaintingNeverSwitchesTheProcessLocale)
{
    CreateCalendar();
    const CString strLocale = ::_wsetlocale(LC_ALL, nullptr);
    std::atomic<bool> bStop{false};
    std::atomic<bool> bStarted{false};
    std::atomic<int> nSwitches{0};
    std::thread watcher(
        [&]
        {
            bStarted = true;
            while (!bStop)
                if (strLocale != ::_wsetlocale(LC_ALL, nullptr))
                    ++nSwitches;
        });
    while (!bStarted)
        std::this_thread::yield();
    for (int i = 0; i < 100; ++i)
    {
        m_calendar.RecalcLayout(TRUE);
        m_calendar.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    }
    bStop = true;
    watcher.join();
    EXPECT_EQ(nSwitches, 0);
    EXPECT_EQ(CString(::_wsetlocale(LC_ALL, nullptr)), strLocale);
}

// What a screen reader hears of the calendar: found through the window as a client would.
TEST_F(CalendarTest, AScreenReaderHearsTheNameAndTheFirstDayClicked)
{
    m_calendar.EnableActiveAccessibility();
    CreateCalendar();
    IAccessible* pAccessible = nullptr;
    ASSERT_EQ(S_OK, ::AccessibleObjectFromWindow(m_calendar.GetSafeHwnd(), DWORD(OBJID_CLIENT), __uuidof(IAccessible),
                                                 reinterpret_cast<void**>(&pAccessible)));
    VARIANT self{};
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    const auto text = [&](HRESULT (STDMETHODCALLTYPE IAccessible::*get)(VARIANT, BSTR*), VARIANT child, HRESULT& hr)
    {
        BSTR bstr = nullptr;
        hr = (pAccessible->*get)(child, &bstr);
        const CString result = bstr != nullptr ? CString(bstr) : CString(L"<none>");
        ::SysFreeString(bstr);
        return result;
    };
    HRESULT hr = E_FAIL;
    EXPECT_EQ(CString(L"CalandarCtrl"), text(&IAccessible::get_accName, self, hr)) << "an untitled calendar";
    EXPECT_EQ(S_OK, hr);
    EXPECT_EQ(CString(L"<none>"), text(&IAccessible::get_accValue, self, hr)) << "no day selected yet";
    EXPECT_EQ(S_FALSE, hr);
    EXPECT_EQ(CString(L"ZUVICalendar"), text(&IAccessible::get_accHelp, self, hr));
    VARIANT role{};
    ASSERT_EQ(S_OK, pAccessible->get_accRole(self, &role));
    EXPECT_EQ(VT_I4, role.vt);
    EXPECT_EQ(ROLE_SYSTEM_CLIENT, role.lVal);

    Click(DayPoint(Day(2026, 3, 5)));
    EXPECT_EQ(CString(L"05.03.2026"), text(&IAccessible::get_accValue, self, hr)) << "day.month.year, zero-padded";
    m_calendar.SetWindowText(L"Start date");
    EXPECT_EQ(CString(L"Start date"), text(&IAccessible::get_accName, self, hr));

    // Other children have no name or value; role and help leave the answer as it was.
    VARIANT other = self;
    other.lVal = 3;
    EXPECT_EQ(CString(L"<none>"), text(&IAccessible::get_accName, other, hr));
    EXPECT_EQ(S_FALSE, hr);
    VARIANT untouched{};
    EXPECT_EQ(S_OK, pAccessible->get_accRole(other, &untouched));
    EXPECT_EQ(VT_EMPTY, untouched.vt);
    pAccessible->Release();
}

TEST_F(CalendarTest, AHeldArrowRepeatsOnlyWhileThePointerIsOnIt)
{
    CreateCalendar();
    CPoint pt = m_calendar.GetNextButtonRect().CenterPoint();
    m_calendar.ClientToScreen(&pt);
    PressQueued(pt);
    // taken once the button is down: the press may first wait out the double-click time
    const DWORD dwBeforePress = ::GetTickCount();
    PumpFor(60);
    EXPECT_GE(m_calendar.GetFirstMonth(), 4);
    // A loaded machine stretches a fixed pump and delays the ticks: the test waits for two repeats
    // instead, and sees that they came no sooner than two of the 300 ms delays after the press.
    for (int waited = 0; m_calendar.GetFirstMonth() < 6 && waited < 10000; waited += 10)
        PumpFor(10);
    ASSERT_GE(m_calendar.GetFirstMonth(), 6);
    EXPECT_GE(long(::GetTickCount() - dwBeforePress), 2 * 300L - 20);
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
    m_calendar.MarkDates({Day(2026, 2, 24), Day(2026, 3, 24), Day(2026, 4, 24)}, TRUE);
    EXPECT_FALSE(m_calendar.IsDayMarked(2026, 2, 24));
    EXPECT_TRUE(m_calendar.IsDayMarked(2026, 3, 24));
    EXPECT_FALSE(m_calendar.IsDayMarked(2026, 4, 24));
    PumpFor(50);
    EXPECT_GT(CellInk(m_calendar, Day(2026, 3, 24)), nPlain);
}

// A calendar given a font of its own draws its marked days in the bold form of that font, not in
// the library's bold font.
TEST_F(CalendarTest, MarkedDaysAreTheBoldFormOfTheCalendarsOwnFont)
{
    CFont fontLarge;
    ASSERT_TRUE(fontLarge.CreatePointFont(200, L"Tahoma"));
    CreateCalendar();
    m_calendar.SendMessage(WM_SETFONT, WPARAM(fontLarge.GetSafeHandle()), FALSE);
    const CSize sizeMonth = m_calendar.GetMonthSize();
    m_host.SetWindowPos(nullptr, 0, 0, sizeMonth.cx + 2 * kSlack, sizeMonth.cy + 2 * kSlack, SWP_NOMOVE | SWP_NOZORDER);
    m_calendar.SetWindowPos(nullptr, 0, 0, sizeMonth.cx + kSlack, sizeMonth.cy + kSlack, SWP_NOMOVE | SWP_NOZORDER);
    m_calendar.EnsureVisible(Day(2026, 3, 14), TRUE);
    m_calendar.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    // The digits of the library's bold font are less than half as tall as those of this one.
    auto inkRows = [this]
    {
        CRect rect;
        EXPECT_TRUE(m_calendar.GetDayCellRect(Day(2026, 3, 24), rect));
        int nRows = 0;
        for (int y = rect.top + 1; y < rect.bottom - 1; ++y)
            for (int x = rect.left + 1; x < rect.right - 1; ++x)
            {
                const COLORREF clr = ClientPixel(m_calendar, CPoint(x, y));
                if (GetRValue(clr) + GetGValue(clr) + GetBValue(clr) < 3 * 128)
                {
                    ++nRows;
                    break;
                }
            }
        return nRows;
    };
    const int nPlainRows = inkRows();
    ASSERT_GT(nPlainRows, 12);
    m_calendar.MarkDates({Day(2026, 3, 24)}, TRUE);
    PumpFor(50);
    EXPECT_GE(inkRows(), nPlainRows - 2);
    m_calendar.SendMessage(WM_SETFONT, 0, FALSE);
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
TEST_F(CalendarTest, MonthsFillTheWidthCentredAndAClickInTheSecondSelectsItsDay)
{
    CreateCalendar(FALSE, FALSE, 2);
    ASSERT_EQ(m_calendar.GetMonthsShown(), 2);
    EXPECT_EQ(m_calendar.GetMonthTitle(1).Right(5), CString(L" 2026"));
    CRect rectFirst;
    CRect rectSecond;
    ASSERT_TRUE(m_calendar.GetMonthRect(0, rectFirst));
    ASSERT_TRUE(m_calendar.GetMonthRect(1, rectSecond));
    EXPECT_EQ(rectSecond.left, rectFirst.right);
    EXPECT_EQ(rectSecond.top, rectFirst.top);
    EXPECT_EQ(rectFirst.left, kSlack / 2);

    // March's block ends with its last day; 1 April is in April's block, not a trailing day.
    CRect rectApril1;
    ASSERT_TRUE(m_calendar.GetDayCellRect(Day(2026, 4, 1), rectApril1));
    EXPECT_TRUE(rectSecond.PtInRect(rectApril1.CenterPoint()));
    Click(DayPoint(Day(2026, 4, 15)));
    ExpectSelected({Day(2026, 4, 15)});
    EXPECT_EQ(m_calendar.GetFirstMonth(), 3);
    EXPECT_EQ(m_host.monthChanges, 0);

    // The next arrow sits in the last month of the row; one month wide shows one month.
    CRect rectNext = m_calendar.GetNextButtonRect();
    EXPECT_EQ(rectNext.right, rectSecond.right);
    const CSize sizeMonth = m_calendar.GetMonthSize();
    m_calendar.SetWindowPos(nullptr, 0, 0, sizeMonth.cx + kSlack, 2 * sizeMonth.cy + kSlack, SWP_NOMOVE | SWP_NOZORDER);
    EXPECT_EQ(m_calendar.GetMonthsShown(), 2);
    ASSERT_TRUE(m_calendar.GetMonthRect(1, rectSecond));
    EXPECT_EQ(rectSecond.top, rectFirst.top + sizeMonth.cy);
    m_calendar.SetWindowPos(nullptr, 0, 0, sizeMonth.cx + kSlack, sizeMonth.cy + kSlack, SWP_NOMOVE | SWP_NOZORDER);
    EXPECT_EQ(m_calendar.GetMonthsShown(), 1);
}

TEST_F(CalendarTest, WeekNumbersFollowTheFirstWeekRuleAcrossTheNewYear)
{
    CreateCalendar();
    struct Case
    {
        int firstDay;  // 0 Sunday, 1 Monday
        int rule;      // 0 holds 1 January, 1 first full week, 2 first week of four days
        int year, month, row;
        int week;
    };
    const Case cases[] = {
        {1, 2, 2026, 3, 0, 9},   // 23 February 2026
        {1, 2, 2021, 1, 0, 53},  // 28 December 2020: 2020 has 53 weeks
        {1, 2, 2022, 1, 0, 52},  // 27 December 2021: 2021 has 52
        {1, 2, 2022, 1, 1, 1},   // 3 January 2022
        {1, 2, 2024, 12, 5, 1},  // 30 December 2024 begins week 1 of 2025
        {0, 0, 2026, 1, 0, 1},   // 28 December 2025 holds 1 January
        {0, 0, 2026, 12, 4, 1},  // 27 December 2026 holds 1 January 2027
        {0, 1, 2026, 1, 0, 52},  // the first full week of 2026 begins on 4 January
        {0, 1, 2026, 1, 1, 1},
    };
    for (const Case& c : cases)
    {
        m_calendar.SetFirstDayOfWeek(c.firstDay);
        m_calendar.SetFirstWeekOfYear(c.rule);
        m_calendar.ShowMonth(c.year, c.month);
        EXPECT_EQ(m_calendar.GetWeekNumber(0, c.row), c.week) << c.year << "-" << c.month << " row " << c.row;
    }
}

// Dark pixels left of the day grid: the week numbers' ink.
int WeekColumnInk(CZUVICalendar& calendar)
{
    CRect rectMonth;
    calendar.GetMonthRect(0, rectMonth);
    CRect rectFirstDay;
    calendar.GetDayCellRect(calendar.GetMonthStartDate(0), rectFirstDay);
    int nInk = 0;
    for (int y = rectFirstDay.top; y < rectMonth.bottom; ++y)
        for (int x = rectMonth.left; x < rectMonth.left + 10; ++x)
        {
            const COLORREF clr = ClientPixel(calendar, CPoint(x, y));
            nInk += GetRValue(clr) + GetGValue(clr) + GetBValue(clr) < 3 * 200;
        }
    return nInk;
}

TEST_F(CalendarTest, WeekNumbersShowLeftOfTheDaysAndAPressThereTakesTheWeek)
{
    CreateCalendar(TRUE);
    EXPECT_EQ(WeekColumnInk(m_calendar), 0);
    m_calendar.ShowWeekNumbers(TRUE);
    PumpFor(50);
    EXPECT_GT(WeekColumnInk(m_calendar), 10);

    // The third row of March 2026 is 15 to 21 March.
    CRect rectDay;
    ASSERT_TRUE(m_calendar.GetDayCellRect(Day(2026, 3, 15), rectDay));
    CRect rectMonth;
    m_calendar.GetMonthRect(0, rectMonth);
    CPoint pt((rectMonth.left + rectDay.left) / 2, rectDay.CenterPoint().y);
    EXPECT_EQ(m_calendar.HitTestWeekRow(pt, TRUE), Day(2026, 3, 15));
    m_calendar.ClientToScreen(&pt);
    Click(pt);
    ExpectSelected(Range(Day(2026, 3, 15), Day(2026, 3, 21)));
    EXPECT_TRUE(m_calendar.IsLastRangeInWeeks());
    // Over the week column the pointer shows the library's week cursor.
    PumpFor(50);
    EXPECT_EQ(::GetCursor(), ::LoadCursor(::GetModuleHandle(nullptr), MAKEINTRESOURCE(IDC_ZUVI_CALENDAR_WEEK)));
}

class MonthPickerTest : public CalendarTest
{
protected:
    // March and April 2026; the press on April's title opens the picker over it.
    CZUVIMonthPickerWnd* PressSecondTitle()
    {
        CreateCalendar(FALSE, FALSE, 2);
        CRect rectSecond;
        m_calendar.GetMonthRect(1, rectSecond);
        CRect rectTitle;
        CPoint pt(rectSecond.CenterPoint().x, rectSecond.top + 5);
        EXPECT_EQ(m_calendar.HitTestCaption(pt, rectTitle), 1);
        m_calendar.ClientToScreen(&pt);
        Press(pt);
        PumpFor(50);
        return DYNAMIC_DOWNCAST(CZUVIMonthPickerWnd, CWnd::FromHandlePermanent(m_calendar.GetMonthPicker()));
    }
    CPoint RowPoint(CZUVIMonthPickerWnd& picker, int nRow)
    {
        CRect rect;
        picker.GetWindowRect(rect);
        return CPoint(rect.CenterPoint().x, rect.top + 1 + nRow * picker.GetItemHeight() + picker.GetItemHeight() / 2);
    }
};

TEST_F(MonthPickerTest, ReleasingOnAMonthShowsItInTheClickedBlock)
{
    CZUVIMonthPickerWnd* pPicker = PressSecondTitle();
    ASSERT_NE(pPicker, nullptr);
    EXPECT_TRUE(::IsWindowVisible(pPicker->GetSafeHwnd()));
    EXPECT_EQ(pPicker->GetTopYear(), 2026);
    EXPECT_EQ(pPicker->GetTopMonth(), 1);
    EXPECT_EQ(pPicker->GetHotRow(), 3);

    // The wheel waits while the picker is open.
    INPUT wheel{};
    wheel.type = INPUT_MOUSE;
    wheel.mi.dwFlags = MOUSEEVENTF_WHEEL;
    wheel.mi.mouseData = DWORD(-WHEEL_DELTA);
    ::SendInput(1, &wheel, sizeof wheel);
    PumpFor(50);
    EXPECT_EQ(m_calendar.GetFirstMonth(), 3);

    // June is row 5; it takes April's place, so the calendar shows May and June.
    const CPoint ptJune = RowPoint(*pPicker, 5);
    MoveMouse(ptJune);
    EXPECT_EQ(pPicker->GetHotRow(), 5);
    Release(ptJune);
    EXPECT_TRUE(PumpUntil([&] { return m_calendar.GetMonthPicker() == nullptr; }));
    EXPECT_EQ(m_calendar.GetFirstYear(), 2026);
    EXPECT_EQ(m_calendar.GetFirstMonth(), 5);
}

TEST_F(MonthPickerTest, EscapeClosesThePickerWithoutAChange)
{
    CZUVIMonthPickerWnd* pPicker = PressSecondTitle();
    ASSERT_NE(pPicker, nullptr);
    MoveMouse(RowPoint(*pPicker, 6));
    Key(VK_ESCAPE);
    EXPECT_TRUE(PumpUntil([&] { return m_calendar.GetMonthPicker() == nullptr; }));
    SendMouse(MOUSEEVENTF_LEFTUP);
    PumpFor(50);
    EXPECT_EQ(m_calendar.GetFirstMonth(), 3);
}

TEST_F(MonthPickerTest, HeldBelowItScrollsUpToTheMaximumAndLaterRowsCannotBePicked)
{
    m_calendar.SetMaxDate(Day(2026, 8, 20));
    CZUVIMonthPickerWnd* pPicker = PressSecondTitle();
    ASSERT_NE(pPicker, nullptr);
    CRect rect;
    pPicker->GetWindowRect(rect);
    MoveMouse(CPoint(rect.CenterPoint().x, rect.bottom + 3 * pPicker->GetItemHeight()));
    PumpFor(900);
    // August in the last row is as far as it goes.
    EXPECT_EQ(pPicker->GetTopYear(), 2026);
    EXPECT_EQ(pPicker->GetTopMonth(), 2);
    EXPECT_FALSE(pPicker->IsRowDisabled(6));

    // Back over the list: with the maximum in May the rows after it are blank.
    m_calendar.SetMaxDate(Day(2026, 5, 3));
    const CPoint ptLast = RowPoint(*pPicker, 6);
    MoveMouse(ptLast);
    PumpFor(50);
    EXPECT_TRUE(pPicker->IsRowDisabled(4));
    EXPECT_TRUE(pPicker->IsRowDisabled(6));
    Release(ptLast);
    EXPECT_TRUE(PumpUntil([&] { return m_calendar.GetMonthPicker() == nullptr; }));
    EXPECT_EQ(m_calendar.GetFirstMonth(), 3);
}

// Held scrolling stops where the bottom row shows the maximum's month or the top row the minimum's.
TEST_F(CalendarTest, ThePickersScrollingStopsAtTheCalendarsBounds)
{
    struct Case
    {
        COleDateTime min, max;
        int firstYear, firstMonth;
        bool down;
        int topYear, topMonth;
    };
    const Case cases[] = {
        // The top row starts at October 2026, three months before January 2027.
        {Day(2000, 1, 1), Day(2027, 3, 10), 2027, 1, true, 2026, 9},
        {Day(2000, 1, 1), Day(2027, 8, 10), 2027, 1, true, 2026, 11},
        {Day(2026, 11, 5), Day(2030, 1, 1), 2027, 1, false, 2026, 11},
        {Day(2026, 6, 5), Day(2030, 1, 1), 2027, 1, false, 2026, 9},
    };
    CreateCalendar();
    for (const Case& c : cases)
    {
        m_calendar.SetMinDate(c.min);
        m_calendar.SetMaxDate(c.max);
        m_calendar.ShowMonth(c.firstYear, c.firstMonth);
        auto* pPicker = new CZUVIMonthPickerWnd(&m_calendar, 0);
        if (c.down)
            pPicker->ScrollDown(TRUE);
        else
            pPicker->ScrollUp(TRUE);
        EXPECT_EQ(pPicker->GetTopYear() * 100 + pPicker->GetTopMonth(), c.topYear * 100 + c.topMonth)
            << c.max.Format(L"%Y-%m").GetString();
        delete pPicker;
    }
}

// A bar holds one month with its margins: week numbers and a single day by default; the bar in a
// dialog grows its month to fill its rectangle.
TEST_F(CalendarTest, ACalendarBarSizesItselfToItsMonth)
{
    CZUVICalendarBar bar;
    ASSERT_TRUE(bar.CreateControl(&m_host, CZUVIToolBar::DefaultBarStyle, 89, FALSE));
    CZUVICalendar& calendar = bar.GetCalendar();
    EXPECT_EQ(bar.GetCalendarStyle(), CZUVICalendarBar::kDefaultStyle);
    const CSize sizeMonth = calendar.GetMonthSize();
    ASSERT_GT(sizeMonth.cx, 0);
    const int nMargin = calendar.GetMargin();
    EXPECT_EQ(bar.CalcContentSize(), CSize(sizeMonth.cx + 2 * nMargin, sizeMonth.cy + 2 * nMargin));

    calendar.ShowTodayButton(TRUE);
    CRect rectButton;
    calendar.GetTodayButton().GetClientRect(rectButton);
    EXPECT_EQ(bar.CalcContentSize().cy, sizeMonth.cy + 2 * nMargin + rectButton.Height() + 10);

    // Multiple selection on lets a range in; off again drops it.
    bar.SetCalendarStyle(CZUVICalendarBar::kMultipleSelection, CZUVICalendarBar::kMultipleSelection);
    EXPECT_TRUE(calendar.SelectRange(Day(2026, 3, 2), Day(2026, 3, 4), FALSE, TRUE));
    bar.SetCalendarStyle(0, CZUVICalendarBar::kMultipleSelection);
    EXPECT_TRUE(calendar.GetSelectedDates().empty());
    EXPECT_EQ(bar.GetCalendarStyle(), CZUVICalendarBar::kDefaultStyle);
    bar.DestroyWindow();

    CZUVICalendarBar popupBar;
    const CRect rectArea(10, 10, 10 + 2 * sizeMonth.cx, 10 + 2 * sizeMonth.cy);
    ASSERT_TRUE(popupBar.CreateControlPopup(&m_host, rectArea, 90, FALSE, WS_CHILD | WS_VISIBLE));
    CZUVICalendar& popupCalendar = popupBar.GetCalendar();
    EXPECT_EQ(popupCalendar.GetMonthsShown(), 1);
    EXPECT_GT(popupCalendar.GetMonthSize().cx, sizeMonth.cx);
    EXPECT_EQ(popupBar.GetCommandId(), 90u);
    CRect rectClient;
    CRect rectWindow;
    popupCalendar.GetClientRect(rectClient);
    popupCalendar.GetWindowRect(rectWindow);
    EXPECT_EQ(rectWindow.Width() - rectClient.Width(), 2);
    popupBar.DestroyWindow();
}

TEST_F(CalendarTest, AnArchivedCalendarBarKeepsItsCommandAndOwnerFlag)
{
    CZUVICalendarBar source(Day(2026, 3, 14), 33002);
    CZUVICalendarBar torn(source, 33003, FALSE);
    EXPECT_EQ(torn.GetCalendar().GetFirstSelectedDate(), Day(2026, 3, 14));
    ASSERT_TRUE(torn.CreateControl(&m_host, CZUVIToolBar::DefaultBarStyle, 91, FALSE));
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        torn.Serialize(ar);
        ar.Close();
    }
    CZUVICalendarBar loaded(Day(2026, 1, 1), 0);
    ASSERT_TRUE(loaded.CreateControl(&m_host, CZUVIToolBar::DefaultBarStyle, 92, FALSE));
    file.SeekToBegin();
    {
        CArchive ar(&file, CArchive::load);
        loaded.Serialize(ar);
    }
    EXPECT_EQ(loaded.GetCommandId(), 33003u);
    EXPECT_TRUE(loaded.IsNotifyOwner());
    torn.DestroyWindow();
    loaded.DestroyWindow();
}
}  // namespace calendar_test

namespace calendar_test
{
// Gradient captions shade across their band where plain ones are one colour; printing the calendar
// draws what the screen shows.
TEST_F(CalendarTest, GradientCaptionsShadeTheBandAndPrintingDrawsWhatTheScreenShows)
{
    CreateCalendar();
    const CRect rectPrev = m_calendar.GetPrevButtonRect();
    const CRect rectNext = m_calendar.GetNextButtonRect();
    const std::vector<CPoint> band = {
        CPoint(rectPrev.right + 2, rectPrev.top + 1), CPoint(rectPrev.right + 2, rectPrev.bottom - 2),
        CPoint(rectNext.left - 3, rectPrev.top + 1), CPoint(rectNext.left - 3, rectPrev.bottom - 2)};
    const auto shades = [&]
    {
        m_calendar.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        std::set<COLORREF> colours;
        for (const CPoint& point : band)
            colours.insert(ClientPixel(m_calendar, point));
        return colours.size();
    };
    EXPECT_EQ(shades(), 1u);
    m_calendar.SetGradientCaptions(TRUE);
    EXPECT_GT(shades(), 1u);

    CRect rectClient;
    m_calendar.GetClientRect(rectClient);
    CClientDC dcScreen(&m_calendar);
    CDC dcPrint;
    ASSERT_TRUE(dcPrint.CreateCompatibleDC(&dcScreen));
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&dcScreen, rectClient.Width(), rectClient.Height()));
    CBitmap* pOld = dcPrint.SelectObject(&bitmap);
    dcPrint.FillSolidRect(rectClient, RGB(1, 2, 3));
    m_calendar.SendMessage(WM_PRINT, WPARAM(dcPrint.GetSafeHdc()), PRF_CLIENT | PRF_NONCLIENT | PRF_ERASEBKGND);
    CRect rectDay;
    ASSERT_TRUE(m_calendar.GetDayCellRect(Day(2026, 3, 14), rectDay));
    std::vector<CPoint> samples = band;
    samples.push_back(rectDay.TopLeft() + CPoint(1, 1));
    samples.push_back(CPoint(rectClient.Width() / 2, rectClient.Height() - 3));
    for (const CPoint& point : samples)
        EXPECT_EQ(dcPrint.GetPixel(point), ClientPixel(m_calendar, point)) << point.x << "," << point.y;
    dcPrint.SelectObject(pOld);
}
}  // namespace calendar_test

namespace calendar_test
{
// A single month wider than its days has a caption band across the window within the margins, not
// only over the days.
TEST_F(CalendarTest, ASingleMonthsCaptionBandSpansTheWindowWithinItsMargins)
{
    CreateCalendar();
    CZUVICalendarColors colors;
    colors.m_clrCaption = RGB(200, 30, 40);
    colors.m_clrBackground = RGB(255, 255, 255);
    m_calendar.SetColors(colors);
    m_calendar.SetSingleMonthMode(TRUE);
    // As large as the host lets it be: the days grow by half at most and leave room on both sides.
    CRect rectHost;
    m_host.GetClientRect(rectHost);
    m_calendar.SetWindowPos(nullptr, 0, 0, rectHost.Width() - 20, rectHost.Height() - 20, SWP_NOMOVE | SWP_NOZORDER);
    m_calendar.RecalcLayout(TRUE);
    m_calendar.UpdateWindow();
    CRect rectClient;
    m_calendar.GetClientRect(rectClient);
    CRect rectMonth;
    ASSERT_TRUE(m_calendar.GetMonthRect(0, rectMonth));
    const int m = m_calendar.GetMargin();
    ASSERT_GT(rectMonth.left, m + 2);
    const int y = rectMonth.top + 2;
    EXPECT_EQ(ClientPixel(m_calendar, CPoint(m, y)), colors.m_clrCaption);
    EXPECT_EQ(ClientPixel(m_calendar, CPoint(rectClient.right - m - 1, y)), colors.m_clrCaption);
    EXPECT_EQ(ClientPixel(m_calendar, CPoint(m - 1, y)), colors.m_clrBackground);
    EXPECT_EQ(ClientPixel(m_calendar, CPoint(rectClient.right - m, y)), colors.m_clrBackground);
    EXPECT_EQ(ClientPixel(m_calendar, CPoint(rectMonth.left + 2, rectMonth.top - 1)), colors.m_clrBackground);
}

// A drop-down calendar casts its shadow right behind it, below and to the right, and takes the
// shadow along when it goes.
TEST_F(CalendarTest, APopupCalendarCastsAShadowThatGoesWithIt)
{
    BringToFront(m_host.GetSafeHwnd());
    auto* pPopup = new CZUVICalendar;  // deletes itself with its window
    ASSERT_TRUE(pPopup->Create(WS_POPUP, CRect(150, 150, 151, 151), &m_host, 0));
    const HWND hPopup = pPopup->GetSafeHwnd();
    PumpFor(50);
    const HWND hShadow = ::GetWindow(hPopup, GW_HWNDNEXT);
    ASSERT_NE(hShadow, nullptr);
    EXPECT_NE(::GetWindowLongW(hShadow, GWL_EXSTYLE) & WS_EX_LAYERED, 0);
    EXPECT_TRUE(::IsWindowVisible(hShadow));
    CRect rectPopup;
    CRect rectShadow;
    ::GetWindowRect(hPopup, rectPopup);
    ::GetWindowRect(hShadow, rectShadow);
    const int nDepth = ZUVIGlobalUtils.ScaleForDpi(5);
    rectPopup.OffsetRect(nDepth, nDepth);
    EXPECT_EQ(rectShadow, rectPopup);

    ::DestroyWindow(hPopup);
    EXPECT_FALSE(::IsWindow(hShadow));
}

// Disabling the calendar greys its arrows at once, without waiting for a paint, and disables its
// Today button; enabling brings both back.
TEST_F(CalendarTest, DisablingGreysTheArrowsAndTheTodayButtonAtOnce)
{
    CreateCalendar();
    m_calendar.ShowTodayButton(TRUE);
    m_calendar.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    ASSERT_TRUE(m_calendar.GetTodayButton().IsWindowEnabled());
    const CRect rectPrev = m_calendar.GetPrevButtonRect();
    const auto darkPixels = [&]
    {
        int nDark = 0;
        for (int y = rectPrev.top; y < rectPrev.bottom; ++y)
            for (int x = rectPrev.left; x < rectPrev.right; ++x)
            {
                const COLORREF clr = ClientPixel(m_calendar, CPoint(x, y));
                nDark += GetRValue(clr) < 80 && GetGValue(clr) < 80 && GetBValue(clr) < 80;
            }
        return nDark;
    };
    const int nDarkEnabled = darkPixels();
    EXPECT_GT(nDarkEnabled, 0);

    m_calendar.EnableWindow(FALSE);
    EXPECT_FALSE(m_calendar.GetTodayButton().IsWindowEnabled());
    EXPECT_EQ(darkPixels(), 0);
    m_calendar.EnableWindow(TRUE);
    EXPECT_TRUE(m_calendar.GetTodayButton().IsWindowEnabled());
    EXPECT_EQ(darkPixels(), nDarkEnabled);
}

// A press on the Today button released off it leaves the keyboard with the days, not the button.
TEST_F(CalendarTest, ATodayPressReleasedOffTheButtonGivesTheKeyboardBackToTheDays)
{
    CreateCalendar();
    m_calendar.ShowTodayButton(TRUE);
    m_calendar.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    CZUVIButton& today = m_calendar.GetTodayButton();
    ASSERT_TRUE(today.IsWindowVisible());
    CRect rectToday;
    today.GetWindowRect(rectToday);
    const COleDateTime focused = m_calendar.GetFocusedDate();
    Press(rectToday.CenterPoint());
    PumpFor(30);
    ASSERT_EQ(::GetFocus(), today.GetSafeHwnd());
    const CPoint off(rectToday.CenterPoint().x, rectToday.top - 40);
    MoveMouse(off);
    Release(off);
    PumpFor(30);
    EXPECT_EQ(::GetFocus(), m_calendar.GetSafeHwnd());
    EXPECT_EQ(m_calendar.GetFocusedDate(), focused);
}

// Records the keys that reach the planner.
class KeyRecordingPlanner : public CZUVIPlannerManagerCtrl
{
public:
    std::vector<WPARAM> keys;

protected:
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override
    {
        if (message == WM_KEYDOWN)
        {
            keys.push_back(wParam);
            *pResult = 0;
            return TRUE;
        }
        return CZUVIPlannerManagerCtrl::OnWndMsg(message, wParam, lParam, pResult);
    }
};

// A calendar that navigates a planner hands the typed keys to it and keeps its own selection; once
// unlinked, it takes the keys itself again.
TEST_F(CalendarTest, TypedKeysGoOnToALinkedPlanner)
{
    CreateCalendar();
    KeyRecordingPlanner planner;
    ASSERT_TRUE(planner.Create(WS_CHILD, CRect(0, 0, 200, 100), &m_host, kCalendarId + 1));
    Click(DayPoint(Day(2026, 3, 10)));
    m_calendar.SetPlanner(&planner);
    Key(VK_RIGHT);
    Key(VK_DOWN);
    EXPECT_EQ(planner.keys, (std::vector<WPARAM>{VK_RIGHT, VK_DOWN}));
    ExpectSelected({Day(2026, 3, 10)});

    m_calendar.SetPlanner(nullptr);
    m_calendar.SetFocus();
    Key(VK_RIGHT);
    ExpectSelected({Day(2026, 3, 11)});
    EXPECT_EQ(planner.keys.size(), 2u);
    planner.DestroyWindow();
}
}  // namespace calendar_test
