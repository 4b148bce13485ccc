// Time texts follow the locale's own settings: the clock, the leading zero, the separator and
// where the AM/PM marker goes, for several locales and for the user's settings changed to a
// non-English locale's time format and restored.

#include "tests/uilib/planner/PlannerTestSupport.h"

namespace time_text_test
{
using namespace plannertest;

// The tests name their locales by fixed identifiers, so the expected texts do not depend on the
// machine's own language, except where a test reads the user's settings on purpose.
constexpr LCID kEnglishUS = 0x0409;
constexpr LCID kGerman = 0x0407;
constexpr LCID kKorean = 0x0412;
constexpr LCID kFinnish = 0x040B;

CString LocaleValue(LCID lcid, LCTYPE type)
{
    // Zeroed first, so a query that writes nothing yields an empty string and the comparison fails
    // plainly.
    wchar_t szValue[100] = {};
    ::GetLocaleInfoW(lcid, type, szValue, int(std::size(szValue)));
    return szValue;
}

TEST(TimeText, FollowsEachLocalesSettings)
{
    const COleDateTime afternoon = Date(2024, 1, 1, 13, 5, 7);
    const COleDateTime morning = Date(2024, 1, 1, 9, 5, 7);
    // the marker comes first where the locale says so (its own designator text)
    const CString strKoreanPM = LocaleValue(kKorean, LOCALE_S2359);
    // The Korean case below builds its expected text as marker plus time, so the test stops here
    // if the system's locale data does not put the marker first.
    ASSERT_EQ(CString(_T("1")), LocaleValue(kKorean, LOCALE_ITIMEMARKPOSN));
    struct Case
    {
        const char* name;
        LCID lcid;
        COleDateTime time;
        DWORD dwFlags;
        CString expected;
    };
    // With FALSE as the third argument the marker joins the digits without a blank: 13:05:07
    // becomes 1:05PM. The call with TRUE further down gives 1:05:07 PM, as the locale writes it.
    const Case cases[] = {
        {"12-hour clock without leading zero", kEnglishUS, afternoon, TIME_NOSECONDS, _T("1:05PM")},
        {"with seconds", kEnglishUS, morning, 0, _T("9:05:07AM")},
        {"forced 24-hour clock drops the marker", kEnglishUS, afternoon, TIME_NOSECONDS | TIME_FORCE24HOURFORMAT,
         _T("13:05")},
        {"hours only", kEnglishUS, afternoon, TIME_NOMINUTESORSECONDS, _T("1PM")},
        {"24-hour clock with leading zero", kGerman, morning, TIME_NOSECONDS, _T("09:05")},
        {"marker before the time", kKorean, afternoon, TIME_NOSECONDS, strKoreanPM + _T("1:05")},
        {"a date before 1601 by its time alone", kGerman, Date(1500, 6, 1, 13, 5, 0), TIME_NOSECONDS, _T("13:05")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, CZUVIAppointment::FormatTime(c.time, c.dwFlags, FALSE, c.lcid)) << c.name;

    COleDateTime invalid;
    invalid.SetStatus(COleDateTime::invalid);
    EXPECT_EQ(CString(), CZUVIAppointment::FormatTime(invalid, TIME_NOSECONDS, FALSE, kEnglishUS));
    // the locale's own format when asked for
    EXPECT_EQ(CString(_T("1:05:07 PM")), CZUVIAppointment::FormatTime(afternoon, 0, TRUE, kEnglishUS));
}

// Puts the user's time format back whatever the test does.
class UserTimeFormat
{
public:
    UserTimeFormat() : m_strSaved(LocaleValue(LOCALE_USER_DEFAULT, LOCALE_STIMEFORMAT)) {}
    // Runs also when an ASSERT leaves the test early, so a failing test does not leave the user's
    // setting changed.
    ~UserTimeFormat() { ::SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_STIMEFORMAT, m_strSaved); }
    const CString& Saved() const { return m_strSaved; }

private:
    CString m_strSaved;
};

TEST(TimeText, AppointmentsFollowTheUsersSettingsWhenTheyChange)
{
    const CString strFinnish = LocaleValue(kFinnish, LOCALE_STIMEFORMAT);
    ASSERT_EQ(CString(_T(".")), LocaleValue(kFinnish, LOCALE_STIME)) << "Finnish separates hours by a dot";
    auto pApp = MakeAppointment(Date(2024, 1, 1, 9, 5, 0), Date(2024, 1, 1, 13, 30, 0), _T("Sauna"));
    const CString strEnglishStart = pApp->GetStartTimeText();
    // These texts need a user locale with an English 12-hour clock; so do the colon and 1:30pm
    // checked at the end.
    EXPECT_EQ(CString(_T("9:05am")), strEnglishStart);
    {
        // The block ends the guard's life before the checks below it, which look at the restored
        // setting.
        UserTimeFormat saved;
        ASSERT_TRUE(::SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_STIMEFORMAT, strFinnish));
        // Setting the format has to change the separator as well, since the texts below are
        // expected with a dot.
        ASSERT_EQ(CString(_T(".")), LocaleValue(LOCALE_USER_DEFAULT, LOCALE_STIME));
        pApp->UpdateTimeText();
        EXPECT_EQ(CString(_T("9.05")), pApp->GetStartTimeText());
        EXPECT_EQ(CString(_T("13.30")), pApp->GetFinishTimeText());
        EXPECT_EQ(CString(_T("9.05-13.30\r\nSauna")), pApp->GetToolTipText());
    }
    EXPECT_EQ(CString(_T(":")), LocaleValue(LOCALE_USER_DEFAULT, LOCALE_STIME));
    pApp->UpdateTimeText();
    EXPECT_EQ(strEnglishStart, pApp->GetStartTimeText());
    EXPECT_EQ(CString(_T("1:30pm")), pApp->GetFinishTimeText());
}
}  // namespace time_text_test
