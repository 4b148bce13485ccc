// Time texts follow the locale's own settings: the clock, the leading zero, the separator and
// where the AM/PM marker goes, for several locales and for the user's settings changed to a
// non-English locale's time format and restored.

#include "tests/uilib/planner/PlannerTestSupport.h"
#include "uilib/planner/views/ZUVIPlannerView.h"

#include <algorithm>

namespace time_text_test
{
using namespace plannertest;

constexpr LCID kEnglishUS = 0x0409;
constexpr LCID kGerman = 0x0407;
constexpr LCID kKorean = 0x0412;
constexpr LCID kFinnish = 0x040B;

CString LocaleValue(LCID lcid, LCTYPE type)
{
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
    ASSERT_EQ(CString(_T("1")), LocaleValue(kKorean, LOCALE_ITIMEMARKPOSN));
    struct Case
    {
        const char* name;
        LCID lcid;
        COleDateTime time;
        DWORD dwFlags;
        CString expected;
    };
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

    // an invalid date has no time of day: dashes in the locale's picture, not an empty text
    COleDateTime invalid;
    invalid.SetStatus(COleDateTime::invalid);
    EXPECT_EQ(CString(_T("--:--")), CZUVIAppointment::FormatTime(invalid, TIME_NOSECONDS, FALSE, kEnglishUS));
    EXPECT_EQ(CString(_T("--.--.--")), CZUVIAppointment::FormatTime(invalid, 0, TRUE, kFinnish));
    // the locale's own format when asked for
    EXPECT_EQ(CString(_T("1:05:07 PM")), CZUVIAppointment::FormatTime(afternoon, 0, TRUE, kEnglishUS));
}

// Puts one of the user's locale settings back whatever the test does.
class UserLocaleValue
{
public:
    explicit UserLocaleValue(LCTYPE type) : m_type(type), m_strSaved(LocaleValue(LOCALE_USER_DEFAULT, type)) {}
    ~UserLocaleValue() { ::SetLocaleInfoW(LOCALE_USER_DEFAULT, m_type, m_strSaved); }

private:
    LCTYPE m_type;
    CString m_strSaved;
};

TEST(TimeText, AppointmentsFollowTheUsersSettingsWhenTheyChange)
{
    const CString strFinnish = LocaleValue(kFinnish, LOCALE_STIMEFORMAT);
    ASSERT_EQ(CString(_T(".")), LocaleValue(kFinnish, LOCALE_STIME)) << "Finnish separates hours by a dot";
    auto pApp = MakeAppointment(Date(2024, 1, 1, 9, 5, 0), Date(2024, 1, 1, 13, 30, 0), _T("Sauna"));
    const CString strEnglishStart = pApp->GetStartTimeText();
    EXPECT_EQ(CString(_T("9:05am")), strEnglishStart);
    {
        UserLocaleValue saved(LOCALE_STIMEFORMAT);
        ASSERT_TRUE(::SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_STIMEFORMAT, strFinnish));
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
TEST(TimeText, QuotesInTheUsersSeparatorAndMarkersStayLiteral)
{
    const COleDateTime morning = Date(2024, 1, 1, 9, 5, 0);
    const COleDateTime evening = Date(2024, 1, 1, 21, 5, 0);
    UserLocaleValue savedFormat(LOCALE_STIMEFORMAT);
    UserLocaleValue savedSeparator(LOCALE_STIME);
    UserLocaleValue savedAM(LOCALE_S1159);
    UserLocaleValue savedPM(LOCALE_S2359);
    ASSERT_TRUE(::SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_STIMEFORMAT, L"h'h'mm tt"));
    ASSERT_TRUE(::SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_STIME, L"'h'"));
    ASSERT_TRUE(::SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_S1159, L"o'c am"));
    ASSERT_TRUE(::SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_S2359, L"o'c pm"));
    ASSERT_EQ(CString(_T("'h'")), LocaleValue(LOCALE_USER_DEFAULT, LOCALE_STIME));
    ASSERT_EQ(CString(_T("0")), LocaleValue(LOCALE_USER_DEFAULT, LOCALE_ITIME));
    EXPECT_EQ(CString(_T("9'h'05o'c am")),
              CZUVIAppointment::FormatTime(morning, TIME_NOSECONDS, FALSE, LOCALE_USER_DEFAULT));
    EXPECT_EQ(CString(_T("9'h'05o'c pm")),
              CZUVIAppointment::FormatTime(evening, TIME_NOSECONDS, FALSE, LOCALE_USER_DEFAULT));
}

// The widest time is measured on the locale's own separator, a percent sign in it included, with
// the wider of the two designators.
TEST(TimeText, TheWidestTimeTakesThePercentSeparatorAsText)
{
    UserLocaleValue savedSeparator(LOCALE_STIME);
    ASSERT_TRUE(::SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_STIME, L"%p"));
    ASSERT_EQ(CString(_T("0")), LocaleValue(LOCALE_USER_DEFAULT, LOCALE_ITIME));
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    EXPECT_EQ(std::max(dc.GetTextExtent(CString(_T("23%p59am"))).cx, dc.GetTextExtent(CString(_T("23%p59pm"))).cx),
              CZUVIPlannerView::GetWidestTimeWidth(&dc));
}
}  // namespace time_text_test
