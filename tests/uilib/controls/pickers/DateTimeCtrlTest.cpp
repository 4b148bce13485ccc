// The date-time control as a real window driven by real keys and clicks: its parts follow the
// user's locale, digits, arrows, Home/End, the wheel and the spin change the selected part within
// the bounds, the check box switches the value off and on, and the parent hears of every change.
#include "uilib/controls/pickers/ZUVIDateTimeCtrl.h"

#include "tests/support/RepeatTicksHeldBack.h"
#include "tests/uilib/controls/EditsTestSupport.h"
#include "uilib/controls/pickers/ZUVICalendar.h"

#include <cmath>
#include <string>

using namespace editstest;

namespace date_time_ctrl_test
{
constexpr UINT kCtrlId = 401;
using Ctrl = CZUVIDateTimeCtrl;

// Used for failure messages. Each wide character is cut down to a char, which is right only
// because this format yields plain digits and punctuation.
std::string Text(const COleDateTime& date)
{
    const CString text = date.Format(L"%Y-%m-%d %H:%M:%S");
    return std::string(text.GetString(), text.GetString() + text.GetLength());
}

// Expectations are built from the user's locale at run time, so the tests are not tied to one
// language or date order. The zeroed buffer reads as an empty string if the call writes nothing.
CString LocaleText(LCTYPE type)
{
    wchar_t buffer[64] = {};
    ::GetLocaleInfoW(LOCALE_USER_DEFAULT, type, buffer, 64);
    return buffer;
}

// The parts' order depends on the locale, so tests name a part by type and let IndexOf and
// ClickPart find where it is. Input goes through real clicks and keys; results are read back
// through Value() and the commands the host recorded.
class DateTimeTest : public HostedTest
{
protected:
    // The control is a child of the host and goes first, before the base class takes the host
    // down.
    void TearDown() override
    {
        m_ctrl.DestroyWindow();
        HostedTest::TearDown();
    }

    // The control gets the focus so that keys sent later reach it. Commands are cleared last,
    // after the pump, so that Changes() starts from zero.
    void Create(const COleDateTime& date = COleDateTime(2026, 1, 31, 14, 5, 0))
    {
        ASSERT_TRUE(m_ctrl.Create(L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER, CRect(20, 20, 300, 50), &m_host,
                                  kCtrlId));
        m_ctrl.SetDate(date);
        m_ctrl.SetFocus();
        PumpFor(60);
        m_host.commands.clear();
    }

    // Gives -1 for a part that is not shown, such as AM/PM under the 24-hour clock.
    int IndexOf(int nType) const
    {
        for (int i = 0; i < m_ctrl.GetPartCount(); ++i)
        {
            if (m_ctrl.GetPartType(i) == nType)
                return i;
        }
        return -1;
    }

    CPoint ScreenPoint(CPoint ptClient)
    {
        m_ctrl.ClientToScreen(&ptClient);
        return ptClient;
    }

    // Selects a part as a user would and checks that the control made it current, so a test's keys
    // cannot go to the wrong part unnoticed. A failed ASSERT ends only this helper, not the test.
    void ClickPart(int nType)
    {
        const int nIndex = IndexOf(nType);
        ASSERT_GE(nIndex, 0);
        Click(ScreenPoint(m_ctrl.GetPartRect(nIndex).CenterPoint()));
        ASSERT_EQ(m_ctrl.GetCurrentPartType(), nType);
    }

    // Works for digits because the characters 0 to 9 have the same codes as their virtual keys.
    // Lower-case letters do not, so they cannot be passed here.
    void TypeDigits(const char* pszDigits)
    {
        for (const char* p = pszDigits; *p != 0; ++p)
            Key(WORD(*p));
    }

    // The WM_COMMAND notifications the control sent its parent.
    size_t Changes() const
    {
        size_t n = 0;
        for (const CHostWnd::Command& command : m_host.commands)
            n += command.nId == kCtrlId && command.nCode == 0;
        return n;
    }

    COleDateTime Value() const { return m_ctrl.GetDate(); }

    Ctrl m_ctrl;
};
}  // namespace date_time_ctrl_test

using date_time_ctrl_test::Ctrl;
using date_time_ctrl_test::DateTimeTest;
using date_time_ctrl_test::LocaleText;
using date_time_ctrl_test::Text;

TEST_F(DateTimeTest, PartsTextsAndSeparatorsComeFromTheUsersLocale)
{
    Create();
    const wchar_t chOrder = LocaleText(LOCALE_IDATE)[0];
    // A first character of 1 means day, month, year, and 2 means year, month, day; anything else
    // is taken as month, day, year.
    const std::vector<int> dateOrder =
        chOrder == L'1'   ? std::vector<int>{Ctrl::PartDay, Ctrl::PartMonth, Ctrl::PartYear}
        : chOrder == L'2' ? std::vector<int>{Ctrl::PartYear, Ctrl::PartMonth, Ctrl::PartDay}
                          : std::vector<int>{Ctrl::PartMonth, Ctrl::PartDay, Ctrl::PartYear};
    std::vector<int> expected{Ctrl::PartCheckBox};
    expected.insert(expected.end(), dateOrder.begin(), dateOrder.end());
    expected.insert(expected.end(), {Ctrl::PartHour, Ctrl::PartMinute});
    // The AM/PM part is expected only when the locale does not use the 24-hour clock, which makes
    // six or seven parts in all.
    const bool b24Hour = LocaleText(LOCALE_ITIME).Left(1) == L"1";
    if (!b24Hour)
        expected.push_back(Ctrl::PartAmPm);
    ASSERT_EQ(m_ctrl.GetPartCount(), int(expected.size()));
    for (int i = 0; i < m_ctrl.GetPartCount(); ++i)
        EXPECT_EQ(m_ctrl.GetPartType(i), expected[size_t(i)]) << i;

    // The window text joins the parts with the locale's separators, and a space between date and time.
    const COleDateTime value(2026, 1, 31, 14, 5, 0);
    CString strExpected;
    // Starts at 1 because the check box adds no text. Date parts are 1 to 3, the hour is 4, the
    // minute 5 and AM/PM 6. So the date separator follows 1 and 2, a space follows 3, the time
    // separator follows 4, and a space follows 5 only when AM/PM comes after it.
    for (size_t i = 1; i < expected.size(); ++i)
    {
        strExpected += m_ctrl.FormatPart(expected[i], value);
        if (i + 1 < expected.size())
            strExpected += i < 3              ? LocaleText(LOCALE_SDATE)
                           : i == 3 || i == 5 ? CString(L" ")
                                              : LocaleText(LOCALE_STIME);
    }
    EXPECT_EQ(m_ctrl.GetText(), strExpected);
    EXPECT_EQ(m_ctrl.FormatPart(Ctrl::PartYear, value), L"2026");
    EXPECT_EQ(m_ctrl.FormatPart(Ctrl::PartMinute, value), L"05");
    CString strWindow;
    m_ctrl.GetWindowText(strWindow);
    EXPECT_EQ(strWindow, strExpected);
    // WM_GETTEXT copies what fits, terminated, and answers the count copied.
    wchar_t buffer[4] = {L'x', L'x', L'x', L'x'};
    // Four characters of room hold three of text and the terminator. The buffer starts full of x,
    // so the terminator has to come from the control.
    EXPECT_EQ(m_ctrl.SendMessage(WM_GETTEXT, 4, reinterpret_cast<LPARAM>(buffer)), 3);
    EXPECT_EQ(CString(buffer), strExpected.Left(3));
    EXPECT_EQ(m_ctrl.SendMessage(WM_GETTEXTLENGTH), strExpected.GetLength());

    // The order override, seconds and the 24-hour clock change the parts at once.
    m_ctrl.SetDateOrder(2);
    // The second argument names the bits to change and the first gives their new values.
    // State24HourFromLocale stands only in the second, so it is switched off and State24Hour alone
    // decides.
    m_ctrl.SetState(Ctrl::StateSeconds | Ctrl::State24Hour,
                    Ctrl::StateSeconds | Ctrl::State24Hour | Ctrl::State24HourFromLocale);
    const std::vector<int> overridden{Ctrl::PartCheckBox, Ctrl::PartYear,   Ctrl::PartMonth, Ctrl::PartDay,
                                      Ctrl::PartHour,     Ctrl::PartMinute, Ctrl::PartSecond};
    ASSERT_EQ(m_ctrl.GetPartCount(), int(overridden.size()));
    for (int i = 0; i < m_ctrl.GetPartCount(); ++i)
        EXPECT_EQ(m_ctrl.GetPartType(i), overridden[size_t(i)]) << i;
    EXPECT_EQ(m_ctrl.FormatPart(Ctrl::PartHour, value), L"14");

    // Without the date and time bits both are shown; time alone drops the date parts and the button.
    m_ctrl.SetState(Ctrl::StateTime, Ctrl::StateDate | Ctrl::StateTime);
    // With the date parts gone the hour moves up to index 1, straight after the check box.
    EXPECT_EQ(m_ctrl.GetPartType(1), Ctrl::PartHour);
    EXPECT_TRUE(m_ctrl.GetDropButtonRect().IsRectEmpty());
    m_ctrl.SetState(0, Ctrl::StateDate | Ctrl::StateTime);
    // The year comes first, not the locale's choice, because the order override set above is still
    // in force.
    EXPECT_EQ(m_ctrl.GetPartType(1), Ctrl::PartYear);
    EXPECT_FALSE(m_ctrl.GetDropButtonRect().IsRectEmpty());
}

TEST_F(DateTimeTest, LaysItselfOutLeftToRightAndSizesToItsContent)
{
    Create();
    CRect rectClient;
    m_ctrl.GetClientRect(rectClient);
    const CRect rectCheck = m_ctrl.GetCheckBoxRect();
    EXPECT_FALSE(rectCheck.IsRectEmpty());
    // Carries the right edge of the previous piece along, beginning with the check box, so each
    // part must start where the last one ended or later.
    int nRight = rectCheck.right;
    for (int i = 1; i < m_ctrl.GetPartCount(); ++i)
    {
        const CRect rect = m_ctrl.GetPartRect(i);
        EXPECT_GE(rect.left, nRight) << i;
        EXPECT_GT(rect.Width(), 0) << i;
        nRight = rect.right;
    }
    const CRect rectButton = m_ctrl.GetDropButtonRect();
    CRect rectSpin;
    m_ctrl.GetSpin().GetWindowRect(rectSpin);
    // The spin is a window of its own, so its rectangle arrives in screen coordinates and must be
    // converted before it is compared with the parts.
    m_ctrl.ScreenToClient(rectSpin);
    EXPECT_LT(nRight, rectButton.left);
    EXPECT_LE(rectButton.right, rectSpin.left);
    EXPECT_LE(rectSpin.right, rectClient.right);
    EXPECT_TRUE(m_ctrl.GetSpin().IsWindowVisible());
    // Auto-sized, the window ends 2 pixels right of the spin, whatever width it was created with.
    EXPECT_EQ(rectSpin.right, rectClient.right - 2);
    CRect rectWindow;
    m_ctrl.GetWindowRect(rectWindow);
    // The 2 pixels are the border, one above and one below the client area.
    EXPECT_EQ(rectWindow.Height(), rectClient.Height() + 2);

    // Auto-sizing is switched off first so that the width of 320 is kept. The spin then sits flush
    // with the client edge instead of 2 pixels short of it.
    m_ctrl.SetAutoResize(FALSE);
    m_ctrl.SetWindowPos(nullptr, 0, 0, 320, 40, SWP_NOMOVE | SWP_NOZORDER);
    m_ctrl.GetWindowRect(rectWindow);
    EXPECT_EQ(rectWindow.Width(), 320);
    m_ctrl.GetClientRect(rectClient);
    m_ctrl.GetSpin().GetWindowRect(rectSpin);
    m_ctrl.ScreenToClient(rectSpin);
    EXPECT_EQ(rectSpin.right, rectClient.right);
}

TEST_F(DateTimeTest, MouseAndArrowKeysSelectThePartsAndWrapAround)
{
    Create();
    // ClickPart itself asserts the selection, so this loop needs no check of its own.
    for (int nType : {Ctrl::PartYear, Ctrl::PartDay, Ctrl::PartMonth, Ctrl::PartMinute, Ctrl::PartHour})
        ClickPart(nType);
    // A click between two parts takes the one on the right.
    const int nDay = IndexOf(Ctrl::PartDay);
    // Only the left and right edges matter here. An hour part always follows the date in this
    // setup, so index nDay + 1 exists even where the day comes last.
    const CRect rectGap(m_ctrl.GetPartRect(nDay).right, 0, m_ctrl.GetPartRect(nDay + 1).left, 0);
    if (rectGap.Width() > 0)
    {
        // A rectangle's right edge lies just outside it, so this is the first pixel past the day.
        // The step is skipped when the two parts touch.
        Click(ScreenPoint(CPoint(rectGap.left, m_ctrl.GetPartRect(nDay).CenterPoint().y)));
        EXPECT_EQ(m_ctrl.GetCurrentPartIndex(), nDay + 1);
    }

    // From part 1, Left reaches the check box at 0 and Left again wraps to the last part. Right
    // then wraps back to 0 and goes on to 1.
    ClickPart(m_ctrl.GetPartType(1));
    Key(VK_LEFT);
    EXPECT_EQ(m_ctrl.GetCurrentPartType(), Ctrl::PartCheckBox);
    Key(VK_LEFT);
    EXPECT_EQ(m_ctrl.GetCurrentPartIndex(), m_ctrl.GetPartCount() - 1);
    Key(VK_RIGHT);
    EXPECT_EQ(m_ctrl.GetCurrentPartIndex(), 0);
    Key(VK_RIGHT);
    EXPECT_EQ(m_ctrl.GetCurrentPartIndex(), 1);
    // Moving the selection is not a change of value, so the parent hears nothing of it.
    EXPECT_EQ(Changes(), 0u);
}

TEST_F(DateTimeTest, DigitsFillThePartAndMoveOnWhenItIsComplete)
{
    // Every case begins from the same start value. An expected value equal to start also means
    // that no notification may be sent.
    struct Case
    {
        const char* name;
        int nMonthFormat;
        BOOL bTwoDigitYear;
        int nPart;
        const char* keys;
        COleDateTime expected;
        int nNextPart;  // the part selected afterwards, -1: the same
    };
    const COleDateTime start(2026, 1, 31, 14, 5, 0);
    // An entry is complete once no further digit could fit. A 9 cannot begin a two-digit month, so
    // it is taken at once, and the 31st becomes the 30th because September is shorter. A 1 could
    // still become 10 to 12, so it waits. After day 7 a 9 would make 79, which is refused, leaving
    // the 7th. Two-digit years fall in either century: 95 gives 1995 and 30 gives 2030.
    const Case cases[] = {
        {"month 9 at once", Ctrl::MonthNumber, TRUE, Ctrl::PartMonth, "9", COleDateTime(2026, 9, 30, 14, 5, 0), 1},
        {"month 1 waits, 12", Ctrl::MonthNumber, TRUE, Ctrl::PartMonth, "12", COleDateTime(2026, 12, 31, 14, 5, 0), 1},
        {"month 1 alone", Ctrl::MonthNumber, TRUE, Ctrl::PartMonth, "1", start, -1},
        {"month by name ignores digits", Ctrl::MonthAbbreviated, TRUE, Ctrl::PartMonth, "9", start, -1},
        {"two-digit 95", Ctrl::MonthNumber, TRUE, Ctrl::PartYear, "95", COleDateTime(1995, 1, 31, 14, 5, 0), 1},
        {"two-digit 30", Ctrl::MonthNumber, TRUE, Ctrl::PartYear, "30", COleDateTime(2030, 1, 31, 14, 5, 0), 1},
        {"four digits", Ctrl::MonthNumber, FALSE, Ctrl::PartYear, "1987", COleDateTime(1987, 1, 31, 14, 5, 0), 1},
        {"day 7 then refused 9", Ctrl::MonthNumber, TRUE, Ctrl::PartDay, "79", COleDateTime(2026, 1, 7, 14, 5, 0), -1},
        {"day 15", Ctrl::MonthNumber, TRUE, Ctrl::PartDay, "15", COleDateTime(2026, 1, 15, 14, 5, 0), 1},
        // With the 24-hour clock the minute is the last part: the entry stays there.
        {"minute 42", Ctrl::MonthNumber, TRUE, Ctrl::PartMinute, "42", COleDateTime(2026, 1, 31, 14, 42, 0), -1},
    };
    Create(start);
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        m_ctrl.SetMonthFormat(test.nMonthFormat);
        m_ctrl.SetTwoDigitYearEntry(test.bTwoDigitYear);
        // Set for each case so that the minute is the last part in any locale, which the minute
        // case depends on.
        m_ctrl.SetState(Ctrl::State24Hour, Ctrl::State24Hour | Ctrl::State24HourFromLocale);
        m_ctrl.SetDate(start);
        ClickPart(test.nPart);
        const int nIndex = m_ctrl.GetCurrentPartIndex();
        // Cleared after the set-up and the click, so that only the digits are counted.
        m_host.commands.clear();
        TypeDigits(test.keys);
        EXPECT_EQ(Value(), test.expected) << Text(Value());
        // nNextPart is a distance from the selected part, not an index, so the cases hold for any
        // date order.
        EXPECT_EQ(m_ctrl.GetCurrentPartIndex(), test.nNextPart < 0 ? nIndex : nIndex + test.nNextPart);
        // Checks only that a change and a notification go together. The number varies with the
        // keys, since a year typed digit by digit can report more than once.
        EXPECT_EQ(Changes() > 0, !(test.expected == start));
    }
}

TEST_F(DateTimeTest, FourDigitYearEntryReplacesOneDigitAtATime)
{
    Create();
    m_ctrl.SetTwoDigitYearEntry(FALSE);
    ClickPart(Ctrl::PartYear);
    const int nYearIndex = m_ctrl.GetCurrentPartIndex();
    std::vector<int> years;
    for (const char* p = "1987"; *p != 0; ++p)
    {
        Key(WORD(*p));
        years.push_back(Value().GetYear());
    }
    // Each key replaces one digit of 2026 from the left: 1 gives 1026, 9 gives 1926, 8 gives 1986
    // and 7 gives 1987.
    EXPECT_EQ(years, (std::vector<int>{1026, 1926, 1986, 1987}));
    // Every year on the way is a valid value, so each one is taken and reported.
    EXPECT_EQ(Changes(), 4u);
    if (nYearIndex + 1 < m_ctrl.GetPartCount())
    {
        EXPECT_EQ(m_ctrl.GetCurrentPartIndex(), nYearIndex + 1);
    }
}

TEST_F(DateTimeTest, TwelveHourDigitsStayInTheHalfOfTheDay)
{
    Create(COleDateTime(2026, 1, 31, 14, 5, 0));
    // Forces the 12-hour clock whatever the locale says; without it there would be no AM/PM part
    // to click further down.
    m_ctrl.SetState(0, Ctrl::State24Hour | Ctrl::State24HourFromLocale);
    ClickPart(Ctrl::PartHour);
    // A first digit other than 1 leaves nothing pending: 3 then 9 is 9 p.m., not 39.
    TypeDigits("3");
    // The value was 14:05, so the 3 is read as 3 p.m., hour 15.
    EXPECT_EQ(Value().GetHour(), 15);
    TypeDigits("9");
    EXPECT_EQ(Value().GetHour(), 21);
    EXPECT_EQ(m_ctrl.GetCurrentPartType(), Ctrl::PartHour);
    // Twelve typed in the afternoon is noon.
    TypeDigits("12");
    EXPECT_EQ(Value().GetHour(), 12);
    // Twelve completes the hour, so the selection moves on. The single 3 and 9 above left it where
    // it was.
    EXPECT_EQ(m_ctrl.GetCurrentPartType(), Ctrl::PartMinute);
    // In the morning it is midnight.
    m_ctrl.SetDate(COleDateTime(2026, 1, 31, 9, 5, 0));
    // The entry before ended on the minute, so the hour has to be selected again.
    ClickPart(Ctrl::PartHour);
    TypeDigits("12");
    EXPECT_EQ(Value().GetHour(), 0);

    // Letters and Space on the AM/PM part.
    ClickPart(Ctrl::PartAmPm);
    // The key is the first letter of the locale's own PM text. It is upper-cased because letter
    // keys have the codes of capitals. Hour 0 becomes 12.
    Key(WORD(CString(LocaleText(LOCALE_S2359)).MakeUpper()[0]));
    EXPECT_EQ(Value().GetHour(), 12);
    Key(VK_SPACE);
    // Space switches to the other half of the day, so 12 goes back to 0.
    EXPECT_EQ(Value().GetHour(), 0);
}

TEST_F(DateTimeTest, ArrowsHomeEndWheelAndSpinStepTheSelectedPart)
{
    struct Case
    {
        const char* name;
        COleDateTime start;
        int nPart;
        WORD key;
        COleDateTime expected;
    };
    // A step wraps inside its own part and does not carry: 10:59 goes to 10:00, and January goes
    // down to December of the same year. A day that was the last of its month stays the last, so
    // 31 January gives 28 or 29 February, and 28 February 2026 gives 31 March. The year does not
    // wrap: it stops at 100 and at 9998.
    const Case cases[] = {
        {"31 Jan up, leap year", COleDateTime(2028, 1, 31, 0, 0, 0), Ctrl::PartMonth, VK_UP,
         COleDateTime(2028, 2, 29, 0, 0, 0)},
        {"31 Jan up", COleDateTime(2026, 1, 31, 0, 0, 0), Ctrl::PartMonth, VK_UP, COleDateTime(2026, 2, 28, 0, 0, 0)},
        {"last day kept", COleDateTime(2026, 2, 28, 0, 0, 0), Ctrl::PartMonth, VK_UP,
         COleDateTime(2026, 3, 31, 0, 0, 0)},
        {"month wraps", COleDateTime(2026, 1, 15, 0, 0, 0), Ctrl::PartMonth, VK_DOWN,
         COleDateTime(2026, 12, 15, 0, 0, 0)},
        {"day wraps down", COleDateTime(2026, 4, 1, 0, 0, 0), Ctrl::PartDay, VK_DOWN,
         COleDateTime(2026, 4, 30, 0, 0, 0)},
        {"day wraps up", COleDateTime(2026, 4, 30, 0, 0, 0), Ctrl::PartDay, VK_UP, COleDateTime(2026, 4, 1, 0, 0, 0)},
        {"year 100 down", COleDateTime(100, 3, 1, 0, 0, 0), Ctrl::PartYear, VK_DOWN, COleDateTime(100, 3, 1, 0, 0, 0)},
        {"year 9998 up", COleDateTime(9998, 3, 1, 0, 0, 0), Ctrl::PartYear, VK_UP, COleDateTime(9998, 3, 1, 0, 0, 0)},
        {"29 Feb next year", COleDateTime(2028, 2, 29, 0, 0, 0), Ctrl::PartYear, VK_UP,
         COleDateTime(2029, 2, 28, 0, 0, 0)},
        {"minute wraps", COleDateTime(2026, 1, 1, 10, 59, 0), Ctrl::PartMinute, VK_UP,
         COleDateTime(2026, 1, 1, 10, 0, 0)},
        {"hour wraps", COleDateTime(2026, 1, 1, 0, 30, 0), Ctrl::PartHour, VK_DOWN,
         COleDateTime(2026, 1, 1, 23, 30, 0)},
        {"home day", COleDateTime(2026, 1, 20, 0, 0, 0), Ctrl::PartDay, VK_HOME, COleDateTime(2026, 1, 1, 0, 0, 0)},
        {"end day", COleDateTime(2026, 2, 3, 0, 0, 0), Ctrl::PartDay, VK_END, COleDateTime(2026, 2, 28, 0, 0, 0)},
        {"end month", COleDateTime(2026, 2, 3, 0, 0, 0), Ctrl::PartMonth, VK_END, COleDateTime(2026, 12, 3, 0, 0, 0)},
        {"end minute", COleDateTime(2026, 2, 3, 4, 5, 0), Ctrl::PartMinute, VK_END, COleDateTime(2026, 2, 3, 4, 59, 0)},
        {"home year does nothing", COleDateTime(2026, 2, 3, 0, 0, 0), Ctrl::PartYear, VK_HOME,
         COleDateTime(2026, 2, 3, 0, 0, 0)},
    };
    Create();
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        m_ctrl.SetDate(test.start);
        ClickPart(test.nPart);
        m_host.commands.clear();
        Key(test.key);
        EXPECT_EQ(Value(), test.expected) << Text(Value());
        // One key makes one notification, and a key that leaves the value as it was, such as Up in
        // year 9998, makes none.
        EXPECT_EQ(Changes(), test.expected == test.start ? 0u : 1u);
    }

    // One wheel notch towards the user steps up, one away steps down; the spin's arrows step too.
    m_ctrl.SetDate(COleDateTime(2026, 5, 10, 0, 0, 0));
    ClickPart(Ctrl::PartDay);
    const CPoint ptDay = ScreenPoint(m_ctrl.GetPartRect(m_ctrl.GetCurrentPartIndex()).CenterPoint());
    // With the pointer over the part and the focus in the control, the wheel reaches it whichever
    // of the two the system goes by.
    MoveMouse(ptDay);
    INPUT wheel{};
    wheel.type = INPUT_MOUSE;
    wheel.mi.dwFlags = MOUSEEVENTF_WHEEL;
    wheel.mi.mouseData = DWORD(WHEEL_DELTA);
    ::SendInput(1, &wheel, sizeof wheel);
    PumpFor(80);
    // A positive delta is a turn away from the user, so the 10th becomes the 9th.
    EXPECT_EQ(Value().GetDay(), 9);
    // Three notches in a single event count as three steps, from the 9th to the 12th. The cast is
    // needed because mouseData is unsigned and carries the negative delta as a bit pattern.
    wheel.mi.mouseData = DWORD(-3 * WHEEL_DELTA);
    ::SendInput(1, &wheel, sizeof wheel);
    PumpFor(80);
    EXPECT_EQ(Value().GetDay(), 12);

    CRect rectSpin;
    m_ctrl.GetSpin().GetWindowRect(rectSpin);
    // Clicks, not holds: the platform spin's own repeat cannot step again however slow the run.
    const testsupport::RepeatTicksHeldBack held(m_ctrl.GetSpin().GetSafeHwnd());
    ASSERT_TRUE(held.IsHooked());
    // A quarter of the way down hits the upper arrow, and a quarter up from the bottom hits the
    // lower one.
    Click(CPoint(rectSpin.CenterPoint().x, rectSpin.top + rectSpin.Height() / 4));
    EXPECT_EQ(Value().GetDay(), 13);
    Click(CPoint(rectSpin.CenterPoint().x, rectSpin.bottom - rectSpin.Height() / 4));
    EXPECT_EQ(Value().GetDay(), 12);
    // Clicking the spin must not take the focus away, or the next key would miss the control.
    EXPECT_EQ(::GetFocus(), m_ctrl.GetSafeHwnd());
}

TEST_F(DateTimeTest, ALetterPicksTheNextMonthWhoseNameStartsWithIt)
{
    Create(COleDateTime(2026, 1, 31, 0, 0, 0));
    ClickPart(Ctrl::PartMonth);
    // The names come from the running locale and are upper-cased so that a first letter can be
    // compared with, and sent as, a key code.
    std::vector<CString> names;
    for (int i = 1; i <= 12; ++i)
        names.push_back(FormatDateField(COleDateTime(2026, i, 1, 0, 0, 0), L"%b", FALSE).MakeUpper());
    // Each press of the letter of March's name goes on to the next month of that letter, wrapping.
    const wchar_t chLetter = names[2][0];
    int nMonth = 1;
    for (int nPress = 0; nPress < 3; ++nPress)
    {
        // Works out the expected month independently of the control. Months count from 1, hence
        // the minus and plus 1: one step from 12 gives 12 % 12 + 1 = 1. Eleven steps cover every
        // other month, and if none has the letter nMonth stays. With English names the presses
        // give March, May and March again.
        for (int nStep = 1; nStep < 12; ++nStep)
        {
            const int nCandidate = (nMonth - 1 + nStep) % 12 + 1;
            if (names[size_t(nCandidate - 1)][0] == chLetter)
            {
                nMonth = nCandidate;
                break;
            }
        }
        Key(WORD(chLetter));
        EXPECT_EQ(Value().GetMonth(), nMonth);
        // The start, 31 January, is the last day of its month, so the last day of each month
        // reached is expected.
        EXPECT_EQ(Value().GetDay(), CZUVICalendar::DaysInMonth(nMonth, 2026));
    }
    m_host.commands.clear();
    Key('Q');  // no month starts with it
    EXPECT_EQ(Value().GetMonth(), nMonth);
    EXPECT_EQ(Changes(), 0u);
}

TEST_F(DateTimeTest, OwnColoursAndTimeOnlyValues)
{
    Create(COleDateTime(2026, 3, 4, 5, 6, 7));
    m_ctrl.SetBackgroundColor(RGB(0, 128, 0));
    m_ctrl.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    PumpFor(40);
    // Part rectangles are in client coordinates while pixels are counted in window coordinates, so
    // the one-pixel border is added.
    const CRect rectParts = m_ctrl.GetPartsAreaRect() + CPoint(1, 1);
    // Asks for more than half only, because the text and the selected part cover some of the
    // background.
    EXPECT_GT(CountWindowPixels(m_ctrl, rectParts, RGB(0, 128, 0)), rectParts.Width() * rectParts.Height() / 2);
    EXPECT_EQ(m_ctrl.GetSpin().GetBackgroundColor(), RGB(0, 128, 0));
    // This value takes the own colour away again instead of setting one, so no green pixel may
    // remain.
    m_ctrl.SetBackgroundColor(COLORREF(-1));
    m_ctrl.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    PumpFor(40);
    EXPECT_EQ(CountWindowPixels(m_ctrl, rectParts, RGB(0, 128, 0)), 0);

    // Without the date the value is today's, with the time; without seconds they read 0.
    m_ctrl.SetState(Ctrl::StateTime, Ctrl::StateDate | Ctrl::StateTime);
    const COleDateTime now = COleDateTime::GetCurrentTime();
    // The 7 seconds read as 0 because the seconds part is not shown. They are not lost, as the
    // last check of this test shows.
    EXPECT_EQ(m_ctrl.GetDate(), COleDateTime(now.GetYear(), now.GetMonth(), now.GetDay(), 5, 6, 0));
    m_ctrl.SetState(Ctrl::StateDate | Ctrl::StateSeconds, Ctrl::StateDate | Ctrl::StateTime | Ctrl::StateSeconds);
    // The seconds bit alone does not bring in the time: without StateTime the value reads as
    // midnight.
    EXPECT_EQ(m_ctrl.GetDate(), COleDateTime(2026, 3, 4, 0, 0, 0));
    m_ctrl.SetState(Ctrl::StateDate | Ctrl::StateTime, Ctrl::StateDate | Ctrl::StateTime);
    // The full value is back, date and seconds included, so hiding parts affects only what is read
    // and not what is stored.
    EXPECT_EQ(m_ctrl.GetDate(), COleDateTime(2026, 3, 4, 5, 6, 7));
}

TEST_F(DateTimeTest, ValuesOutsideTheBoundsAreRefusedOrClampedToTheBound)
{
    Create(COleDateTime(2026, 6, 15, 10, 0, 0));
    m_ctrl.SetMinDate(COleDateTime(2026, 6, 10, 0, 0, 0));
    m_ctrl.SetMaxDate(COleDateTime(2026, 6, 20, 12, 0, 0));
    m_ctrl.SetMonthFormat(Ctrl::MonthNumber);

    // Stepping past the maximum lands on it exactly; a step from there is refused.
    ClickPart(Ctrl::PartMonth);
    Key(VK_UP);
    // A month up would be 15 July, past the maximum, so the value becomes the maximum with its
    // time of 12:00.
    EXPECT_EQ(Value(), COleDateTime(2026, 6, 20, 12, 0, 0));
    EXPECT_EQ(Changes(), 1u);
    ClickPart(Ctrl::PartDay);
    Key(VK_END);
    // End asks for the 30th, which is again too late, and the value is already at the bound.
    EXPECT_EQ(Value(), COleDateTime(2026, 6, 20, 12, 0, 0));
    // Below the minimum by stepping down: the minimum.
    m_ctrl.SetDate(COleDateTime(2026, 6, 11, 0, 0, 0));
    ClickPart(Ctrl::PartYear);
    Key(VK_DOWN);
    // A year down from 11 June 2026 falls below the minimum and lands on 10 June 2026, not in
    // 2025.
    EXPECT_EQ(Value(), COleDateTime(2026, 6, 10, 0, 0, 0));
    // A typed day outside the range is refused without a word to the parent.
    m_host.commands.clear();
    ClickPart(Ctrl::PartDay);
    // Neither 2, 5 nor 25 lies between the 10th and the 20th, so no stage of the entry can be
    // taken.
    TypeDigits("25");
    EXPECT_EQ(Value(), COleDateTime(2026, 6, 10, 0, 0, 0));
    EXPECT_EQ(Changes(), 0u);

    // The zero date on either side lifts the bound back to the library's limits.
    m_ctrl.SetMaxDate(COleDateTime());
    m_ctrl.SetMinDate(COleDateTime());
    EXPECT_EQ(m_ctrl.GetMaxDate(), COleDateTime(9998, 12, 31, 23, 59, 59));
    EXPECT_EQ(m_ctrl.GetMinDate(), COleDateTime(100, 1, 1, 0, 0, 0));
    m_ctrl.SetDate(COleDateTime(1800, 6, 11, 0, 0, 0));
    ClickPart(Ctrl::PartYear);
    Key(VK_DOWN);
    // With the bounds lifted, a year far before the OLE epoch of 30 December 1899 steps like any
    // other, though such dates are stored as negative numbers.
    EXPECT_EQ(Value().GetYear(), 1799);
}

TEST_F(DateTimeTest, TheCheckBoxSwitchesTheValueOffAndOn)
{
    Create(COleDateTime(2026, 3, 4, 5, 6, 0));
    m_ctrl.SetNoValueText(L"No date");
    EXPECT_TRUE(m_ctrl.GetSpin().IsWindowEnabled());
    Click(ScreenPoint(m_ctrl.GetCheckBoxRect().CenterPoint()));
    EXPECT_FALSE(m_ctrl.IsChecked());
    // While the box is clear the control answers with the zero date, yet it keeps the old value
    // for when the box is set again.
    EXPECT_EQ(m_ctrl.GetDate(), COleDateTime());
    EXPECT_FALSE(m_ctrl.GetSpin().IsWindowEnabled());
    EXPECT_EQ(Changes(), 1u);

    // Cleared: keys change nothing, a click only reaches the check box, the no-value text shows grey.
    Key(VK_RIGHT);
    EXPECT_EQ(m_ctrl.GetCurrentPartType(), Ctrl::PartCheckBox);
    // The date parts still have rectangles to aim at, but a click there leaves the check box as
    // the current part.
    Click(ScreenPoint(m_ctrl.GetPartRect(2).CenterPoint()));
    EXPECT_EQ(m_ctrl.GetCurrentPartType(), Ctrl::PartCheckBox);
    m_ctrl.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    PumpFor(40);
    CRect rectParts = m_ctrl.GetPartsAreaRect();
    rectParts.OffsetRect(1, 1);  // client to window coordinates past the border
    EXPECT_GT(CountWindowPixels(m_ctrl, rectParts, ZUVIGlobalData.grayTextColor), 5);
    // No pixel in the normal text colour means that the date itself is not drawn under or beside
    // the grey text.
    EXPECT_EQ(CountWindowPixels(m_ctrl, rectParts, ZUVIGlobalData.windowTextColor), 0);

    // Space on the check box part sets it again; the value comes back.
    Key(VK_SPACE);
    EXPECT_TRUE(m_ctrl.IsChecked());
    EXPECT_EQ(m_ctrl.GetDate(), COleDateTime(2026, 3, 4, 5, 6, 0));
    EXPECT_TRUE(m_ctrl.GetSpin().IsWindowEnabled());
    // One notification for clearing and one for setting; the key and the click in between added
    // none.
    EXPECT_EQ(Changes(), 2u);

    // Setting the zero date clears the box; checking it then takes the current time.
    m_ctrl.SetDate(COleDateTime());
    EXPECT_FALSE(m_ctrl.IsChecked());
    Key(VK_SPACE);
    EXPECT_TRUE(m_ctrl.IsChecked());
    // No earlier value is left to restore here. A whole day of tolerance keeps the check free of
    // dropped seconds and of the time the test takes.
    EXPECT_LT(std::fabs((m_ctrl.GetDate() - COleDateTime::GetCurrentTime()).GetTotalDays()), 1.0);
}

TEST_F(DateTimeTest, ReadOnlyAndDisabledControlsTakeNoInput)
{
    Create(COleDateTime(2026, 3, 4, 5, 6, 0));
    ClickPart(Ctrl::PartDay);
    m_ctrl.SetReadOnly(TRUE);
    // Read-only takes the check box away as a part, so index 0 now belongs to a date or time part.
    // The drop-down button and the spin go as well.
    EXPECT_NE(m_ctrl.GetPartType(0), Ctrl::PartCheckBox);
    EXPECT_TRUE(m_ctrl.GetDropButtonRect().IsRectEmpty());
    EXPECT_FALSE(m_ctrl.GetSpin().IsWindowVisible());
    // The focus is set again so that the keys really reach the control and are turned down there.
    m_ctrl.SetFocus();
    Key(VK_UP);
    TypeDigits("9");
    // Read-only is lifted first, so that being disabled is the only thing left to stop the next
    // key.
    m_ctrl.SetReadOnly(FALSE);
    m_ctrl.EnableWindow(FALSE);
    Key(VK_UP);
    EXPECT_FALSE(m_ctrl.GetSpin().IsWindowEnabled());
    // Nothing is reset between the two halves, so these last checks cover the read-only and the
    // disabled state together.
    EXPECT_EQ(Value(), COleDateTime(2026, 3, 4, 5, 6, 0));
    EXPECT_EQ(Changes(), 0u);
}

TEST_F(DateTimeTest, ThemeModePaintsTheSelectedPartInTheCalendarsSelectionColours)
{
    Create();
    ClickPart(Ctrl::PartYear);
    const CRect rectPart = m_ctrl.GetPartRect(m_ctrl.GetCurrentPartIndex()) + CPoint(1, 1);
    m_ctrl.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    PumpFor(40);
    // Without the theme mode the selected part is filled with the system's highlight colour; this
    // is the state the message below has to change.
    EXPECT_GT(CountWindowPixels(m_ctrl, rectPart, ZUVIGlobalData.highlightColor), 10);

    m_ctrl.SendMessage(RUVO_ONSETCONTROLVMMODE, TRUE);
    // The control passes the mode on to its spin, so the two are drawn in the same style.
    EXPECT_TRUE(m_ctrl.GetSpin().IsVisualManagerStyle());
    m_ctrl.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    PumpFor(40);
    // Both counts are needed: the old colour must be gone completely and the button face colour
    // must have taken its place.
    EXPECT_EQ(CountWindowPixels(m_ctrl, rectPart, ZUVIGlobalData.highlightColor), 0);
    EXPECT_GT(CountWindowPixels(m_ctrl, rectPart, ZUVIGlobalData.buttonFaceColor), 10);

    // The zeroed variant holds the integer 0, which in accessibility calls stands for the control
    // itself and not one of its children.
    VARIANT self{};
    self.vt = VT_I4;
    VARIANT role{};
    EXPECT_EQ(m_ctrl.get_accRole(self, &role), S_OK);
    EXPECT_EQ(role.lVal, ROLE_SYSTEM_TEXT);
}
