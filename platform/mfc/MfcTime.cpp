/*
 * Implements times and spans in two forms: whole seconds since 1970, and OLE dates, which are
 * fractional days since 30 December 1899. The seconds-based type converts through the C runtime,
 * and its field getters throw when that fails. The OLE types carry a status beside the value,
 * which arithmetic combines and date accessors check. Stored OLE dates are turned into a linear
 * day count before being added, compared or split, and turned back when a result is stored. Date
 * fields come from GetParts, and strftime-style formatting of both kinds ends in FormatTm.
 */
#include "platform/mfc/MfcTime.h"

#include "platform/mfc/MfcArchive.h"
#include "platform/mfc/MfcExceptions.h"
#include "platform/mfc/MfcRounding.h"

#include <cmath>
#include <cwchar>

namespace
{
// Half a second as a fraction of a day, the tolerance within which two dates compare equal.
constexpr double kHalfSecond = 0.5 / 86400.0;
constexpr double kMinDate = -657434.0;  // 1 January 100
constexpr double kMaxDate = 2958465.0;  // 31 December 9999, the start of the day
constexpr LONGLONG kSecondsPerDay = 86400;

// OLE dates below zero keep the time of day positive; these give and take the linear day count.
double DoubleFromDate(DATE dt)
{
    if (dt >= 0)
        return dt;
    // The whole part is the day and the fraction counts forward from it. -1.25 is day -1 at 06:00,
    // and -1 - (-0.25) gives the linear value -0.75.
    const double whole = std::ceil(dt);
    return whole - (dt - whole);
}

DATE DateFromDouble(double value)
{
    if (value >= 0)
        return value;
    // The reverse step: -0.75 has floor -1, and -1 + (-1 + 0.75) gives -1.25.
    const double whole = std::floor(value);
    return whole + (whole - value);
}

// Rounds toward minus infinity where C++ division rounds toward zero. -1 by 86400 gives -1, so one
// second before an epoch falls on the previous day and the remainder stays non-negative.
LONGLONG FloorDiv(LONGLONG a, LONGLONG b)
{
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

// Days from 1 January 1970 of a proleptic Gregorian date, and back.
LONGLONG DaysFromCivil(LONGLONG y, unsigned m, unsigned d)
{
    // January and February are counted with the year before, so the year starts in March and a
    // leap day comes last.
    y -= m <= 2;
    // The calendar repeats every 400 years, which is 146097 days. Floor division keeps yoe within
    // 0 to 399 for negative years too.
    const LONGLONG era = FloorDiv(y, 400);
    const unsigned yoe = unsigned(y - era * 400);
    // Day of the March-based year; five months from March hold 153 days, and the division spreads
    // them correctly. 1 January has month number 10, and (1530 + 2) / 5 gives 306.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 719468 is the distance from 1 March of year 0 to 1 January 1970. For that date era is 4 and
    // doe is 135080, so 584388 + 135080 - 719468 gives 0.
    return era * 146097 + LONGLONG(doe) - 719468;
}

void CivilFromDays(LONGLONG z, int& y, int& m, int& d)
{
    // Moves the origin to 1 March of year 0, undoing the last step of DaysFromCivil.
    z += 719468;
    const LONGLONG era = FloorDiv(z, 146097);
    const unsigned doe = unsigned(z - era * 146097);
    // Takes the leap days out before dividing by 365; otherwise the last days of a cycle would
    // spill into the following year.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = int(doy - (153 * mp + 2) / 5 + 1);
    // mp counts from March as 0, so 10 and 11 are January and February, which belong to the next
    // calendar year. The line below adds that year back.
    m = int(mp < 10 ? mp + 3 : mp - 9);
    y = int(LONGLONG(yoe) + era * 400 + (m <= 2));
}

// 30 December 1899 counted from 1 January 1970.
const LONGLONG kOleEpochDays = DaysFromCivil(1899, 12, 30);

bool IsLeapYear(int y)
{
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

// m must be 1 to 12, because it indexes the table directly.
int DaysInMonth(int y, int m)
{
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeapYear(y) ? 29 : days[m - 1];
}

CString FormatTm(LPCTSTR pszFormat, const struct tm& tmValue)
{
    if (pszFormat == nullptr)
        AfxThrowInvalidArgException();
    // An empty format returns early, since its zero-length result would look like a buffer that
    // was too small.
    if (*pszFormat == 0)
        return CString();
    // Grow until the text fits; an empty result of a non-empty format may be a legitimate "%p".
    for (std::size_t nSize = 128; nSize <= 0x10000; nSize *= 4)
    {
        CString text;
        // wcsftime returns 0 both when the text does not fit and when it is empty, so a zero leads
        // to another try with a buffer four times as large.
        const std::size_t nLength = std::wcsftime(text.GetBuffer(int(nSize)), nSize, pszFormat, &tmValue);
        if (nLength > 0 || nSize == 0x10000)
        {
            text.ReleaseBuffer(int(nLength));
            return text;
        }
        text.ReleaseBuffer(0);
    }
    return CString();
}

// Takes over the BSTR: the text is copied by its stored length and then freed, so the caller must
// not use or free it again.
CString FromBstr(BSTR bstr)
{
    CString text(bstr, int(SysStringLen(bstr)));
    SysFreeString(bstr);
    return text;
}
}  // namespace

// --- CTimeSpan and CTime -------------------------------------------------------------------------

CTimeSpan::CTimeSpan(LONG lDays, int nHours, int nMins, int nSecs) noexcept
    : m_timeSpan(nSecs + 60 * (nMins + 60 * (nHours + __time64_t(24) * lDays)))
{
}

CTime CTime::GetCurrentTime() noexcept
{
    return CTime(_time64(nullptr));
}

// The fields are local time. nDST follows tm_isdst: positive for daylight time, 0 for standard
// time, negative to let the runtime decide.
CTime::CTime(int nYear, int nMonth, int nDay, int nHour, int nMin, int nSec, int nDST)
{
    struct tm local = {};
    local.tm_year = nYear - 1900;
    local.tm_mon = nMonth - 1;
    local.tm_mday = nDay;
    local.tm_hour = nHour;
    local.tm_min = nMin;
    local.tm_sec = nSec;
    local.tm_isdst = nDST;
    // The runtime normalises fields that are out of range instead of rejecting them, so 32 January
    // becomes 1 February. A result of -1 is its failure value.
    m_time = _mktime64(&local);
    if (m_time == -1)
        AfxThrowInvalidArgException();
}

// Milliseconds and the weekday are ignored; the value holds whole seconds.
CTime::CTime(const SYSTEMTIME& st, int nDST)
    : CTime(st.wYear, st.wMonth, st.wDay, st.wHour, st.wMinute, st.wSecond, nDST)
{
}

CTime::CTime(const FILETIME& ft, int nDST)
{
    FILETIME local;
    SYSTEMTIME st;
    // A FILETIME is in UTC, while the constructor used next expects local fields, so it is shifted
    // to local time first.
    if (!FileTimeToLocalFileTime(&ft, &local) || !FileTimeToSystemTime(&local, &st))
        AfxThrowInvalidArgException();
    *this = CTime(st, nDST);
}

// Fills the caller's structure and returns it, or returns null when ptm is null or the time cannot
// be converted.
struct tm* CTime::GetLocalTm(struct tm* ptm) const
{
    return ptm != nullptr && _localtime64_s(ptm, &m_time) == 0 ? ptm : nullptr;
}

struct tm* CTime::GetGmtTm(struct tm* ptm) const
{
    return ptm != nullptr && _gmtime64_s(ptm, &m_time) == 0 ? ptm : nullptr;
}

// The throwing form of GetLocalTm, shared by the field getters and Format. Every getter call
// converts the time anew.
struct tm CTime::LocalTm() const
{
    struct tm local = {};
    if (GetLocalTm(&local) == nullptr)
        AfxThrowInvalidArgException();
    return local;
}

BOOL CTime::GetAsSystemTime(SYSTEMTIME& st) const
{
    struct tm local = {};
    if (GetLocalTm(&local) == nullptr)
        return FALSE;
    // tm counts years from 1900 and months from 0. The values follow the member order of
    // SYSTEMTIME, where the weekday stands before the day.
    st = {WORD(local.tm_year + 1900), WORD(local.tm_mon + 1), WORD(local.tm_wday), WORD(local.tm_mday),
          WORD(local.tm_hour),        WORD(local.tm_min),     WORD(local.tm_sec),  0};
    return TRUE;
}

int CTime::GetYear() const
{
    return LocalTm().tm_year + 1900;
}
int CTime::GetMonth() const
{
    return LocalTm().tm_mon + 1;
}
int CTime::GetDay() const
{
    return LocalTm().tm_mday;
}
int CTime::GetHour() const
{
    return LocalTm().tm_hour;
}
int CTime::GetMinute() const
{
    return LocalTm().tm_min;
}
int CTime::GetSecond() const
{
    return LocalTm().tm_sec;
}
// tm_wday has Sunday as 0, so the result runs from 1 for Sunday to 7 for Saturday.
int CTime::GetDayOfWeek() const
{
    return LocalTm().tm_wday + 1;
}

CString CTime::Format(LPCTSTR pszFormat) const
{
    return FormatTm(pszFormat, LocalTm());
}

CString CTime::FormatGmt(LPCTSTR pszFormat) const
{
    struct tm utc = {};
    if (GetGmtTm(&utc) == nullptr)
        AfxThrowInvalidArgException();
    return FormatTm(pszFormat, utc);
}

// --- COleDateTimeSpan ----------------------------------------------------------------------------

COleDateTimeSpan::COleDateTimeSpan(LONG lDays, int nHours, int nMins, int nSecs) noexcept
{
    SetDateTimeSpan(lDays, nHours, nMins, nSecs);
}

// The parts are simply added up, so they may be negative or exceed their usual range: 36 hours
// makes 1.5 days. The status becomes valid whatever the values.
void COleDateTimeSpan::SetDateTimeSpan(LONG lDays, int nHours, int nMins, int nSecs) noexcept
{
    m_span = lDays + nHours / 24.0 + nMins / (24.0 * 60) + nSecs / (24.0 * 60 * 60);
    m_status = valid;
}

// The getters round to whole seconds before splitting. One hour is 1/24 of a day, which binary
// fractions cannot hold exactly, and cutting it without rounding could show 59 minutes.
LONGLONG COleDateTimeSpan::RoundedSeconds() const noexcept
{
    return mfc_rounding::RoundHalfAway(m_span * double(kSecondsPerDay));
}

// Gives the total days, while the other getters give what is left over. 93784 seconds split into 1
// day, 2 hours, 3 minutes and 4 seconds.
LONG COleDateTimeSpan::GetDays() const noexcept
{
    return LONG(RoundedSeconds() / kSecondsPerDay);
}
LONG COleDateTimeSpan::GetHours() const noexcept
{
    // Division and remainder keep the sign, so a span of -1.5 days reads as -1 day and -12 hours.
    return LONG(RoundedSeconds() / 3600 % 24);
}
LONG COleDateTimeSpan::GetMinutes() const noexcept
{
    return LONG(RoundedSeconds() / 60 % 60);
}
LONG COleDateTimeSpan::GetSeconds() const noexcept
{
    return LONG(RoundedSeconds() % 60);
}

// Understands %D, %H, %M and %S. Other characters after a percent sign are copied without it, so
// "%%" gives "%". For 1.5 days, "%D d %H:%M" gives "1 d 12:00".
CString COleDateTimeSpan::Format(LPCTSTR pFormat) const
{
    if (pFormat == nullptr)
        AfxThrowInvalidArgException();
    CString text;
    for (LPCTSTR p = pFormat; *p != 0; ++p)
    {
        // A percent sign at the very end has nothing after it and is copied as it is; this also
        // stops the step below from passing the terminator.
        if (*p != _T('%') || p[1] == 0)
        {
            text.AppendChar(*p);
            continue;
        }
        switch (*++p)
        {
        case _T('D'):
            text.AppendFormat(_T("%ld"), GetDays());
            break;
        case _T('H'):
            text.AppendFormat(_T("%02ld"), GetHours());
            break;
        case _T('M'):
            text.AppendFormat(_T("%02ld"), GetMinutes());
            break;
        case _T('S'):
            text.AppendFormat(_T("%02ld"), GetSeconds());
            break;
        default:
            text.AppendChar(*p);
            break;
        }
    }
    return text;
}

namespace
{
// Null outranks invalid, and invalid outranks valid, whichever operand carries it.
COleDateTimeSpan::DateTimeSpanStatus CombinedStatus(COleDateTimeSpan::DateTimeSpanStatus a,
                                                    COleDateTimeSpan::DateTimeSpanStatus b)
{
    if (a == COleDateTimeSpan::null || b == COleDateTimeSpan::null)
        return COleDateTimeSpan::null;
    if (a == COleDateTimeSpan::invalid || b == COleDateTimeSpan::invalid)
        return COleDateTimeSpan::invalid;
    return COleDateTimeSpan::valid;
}

// Sets the value to 0 unless the status is valid, so a meaningless sum is not kept. The status is
// set after construction.
COleDateTimeSpan SpanWithStatus(double value, COleDateTimeSpan::DateTimeSpanStatus status)
{
    COleDateTimeSpan span(status == COleDateTimeSpan::valid ? value : 0.0);
    span.SetStatus(status);
    return span;
}
}  // namespace

COleDateTimeSpan COleDateTimeSpan::operator+(const COleDateTimeSpan& span) const noexcept
{
    return SpanWithStatus(m_span + span.m_span, CombinedStatus(m_status, span.m_status));
}

COleDateTimeSpan COleDateTimeSpan::operator-(const COleDateTimeSpan& span) const noexcept
{
    return SpanWithStatus(m_span - span.m_span, CombinedStatus(m_status, span.m_status));
}

COleDateTimeSpan COleDateTimeSpan::operator-() const noexcept
{
    return SpanWithStatus(-m_span, m_status);
}

// Valid spans compare exactly, with no tolerance. Two null spans are equal, but two invalid ones
// are not.
bool COleDateTimeSpan::operator==(const COleDateTimeSpan& span) const noexcept
{
    if (m_status != span.m_status)
        return false;
    return m_status == valid ? m_span == span.m_span : m_status == null;
}

// --- COleDateTime --------------------------------------------------------------------------------

COleDateTime COleDateTime::GetCurrentTime() noexcept
{
    return COleDateTime(_time64(nullptr));
}

COleDateTime& COleDateTime::operator=(DATE dtSrc) noexcept
{
    // The value is stored even when it is out of range; only the status tells the two cases apart.
    m_dt = dtSrc;
    const double linear = DoubleFromDate(dtSrc);
    // The check uses the linear value. kMaxDate is the start of the last day, so the limit is one
    // day later to accept any time on 31 December 9999.
    m_status = linear >= kMinDate && linear < kMaxDate + 1 ? valid : invalid;
    return *this;
}

// A VARIANT that already holds a date is used directly; others are converted in a temporary, so
// the source stays unmodified despite the cast. A failed conversion gives an invalid date.
COleDateTime& COleDateTime::operator=(const VARIANT& varSrc) noexcept
{
    if (varSrc.vt == VT_DATE)
        return *this = varSrc.date;
    VARIANT converted;
    // VariantChangeType clears its destination before writing, so the destination must be
    // initialised first.
    VariantInit(&converted);
    if (SUCCEEDED(VariantChangeType(&converted, const_cast<VARIANT*>(&varSrc), 0, VT_DATE)))
        *this = converted.date;
    else
    {
        m_dt = 0;
        m_status = invalid;
    }
    VariantClear(&converted);
    return *this;
}

// The stored date is local time, and a time the runtime cannot convert gives an invalid date.
COleDateTime& COleDateTime::operator=(const __time64_t& timeSrc) noexcept
{
    struct tm local = {};
    if (_localtime64_s(&local, &timeSrc) != 0)
    {
        m_dt = 0;
        m_status = invalid;
        return *this;
    }
    SetDateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
    return *this;
}

COleDateTime& COleDateTime::operator=(const SYSTEMTIME& systimeSrc) noexcept
{
    SetDateTime(systimeSrc.wYear, systimeSrc.wMonth, systimeSrc.wDay, systimeSrc.wHour, systimeSrc.wMinute,
                systimeSrc.wSecond);
    return *this;
}

// Converts from UTC to local time, then goes through the SYSTEMTIME assignment, which drops the
// milliseconds.
COleDateTime& COleDateTime::operator=(const FILETIME& filetimeSrc) noexcept
{
    FILETIME local;
    SYSTEMTIME st;
    if (FileTimeToLocalFileTime(&filetimeSrc, &local) && FileTimeToSystemTime(&local, &st))
        return *this = st;
    m_dt = 0;
    m_status = invalid;
    return *this;
}

// Returns 0 on success and 1 for a bad field, in which case the date becomes 0 with invalid
// status. Nothing is normalised here, so 30 February is rejected.
int COleDateTime::SetDateTime(int nYear, int nMonth, int nDay, int nHour, int nMin, int nSec) noexcept
{
    // The order matters: the month is checked before DaysInMonth uses it as an index.
    const bool bValid = nYear >= 100 && nYear <= 9999 && nMonth >= 1 && nMonth <= 12 && nDay >= 1 &&
                        nDay <= DaysInMonth(nYear, nMonth) && nHour >= 0 && nHour <= 23 && nMin >= 0 && nMin <= 59 &&
                        nSec >= 0 && nSec <= 59;
    if (!bValid)
    {
        m_dt = 0;
        m_status = invalid;
        return 1;
    }
    // kOleEpochDays is -25569, so 1 January 1970, day 0 of the civil count, becomes OLE day 25569.
    const LONGLONG nDays = DaysFromCivil(nYear, unsigned(nMonth), unsigned(nDay)) - kOleEpochDays;
    const double dayFraction = (nHour * 3600 + nMin * 60 + nSec) / double(kSecondsPerDay);
    // Days before the epoch need the stored form. 29 December 1899 at 06:00 is -1 + 0.25 = -0.75
    // here and is kept as -1.25.
    m_dt = DateFromDouble(double(nDays) + dayFraction);
    m_status = valid;
    return 0;
}

// Splits a valid date into calendar fields; st is written only on success. Rounding to whole
// seconds comes before the split, so a time just short of midnight carries into the next day.
bool COleDateTime::GetParts(SYSTEMTIME& st) const noexcept
{
    if (m_status != valid)
        return false;
    const LONGLONG nSeconds = mfc_rounding::RoundHalfAway(DoubleFromDate(m_dt) * double(kSecondsPerDay));
    // Floor division puts times before the epoch on the right day: -64800 seconds is day -1 with
    // 21600 seconds left, which is 06:00.
    const LONGLONG nDays = FloorDiv(nSeconds, kSecondsPerDay);
    const LONGLONG nSecondOfDay = nSeconds - nDays * kSecondsPerDay;
    int y, m, d;
    CivilFromDays(nDays + kOleEpochDays, y, m, d);
    // Rounding up the last half second of 9999 reaches year 10000, so the range is checked again.
    if (y < 100 || y > 9999)
        return false;
    // 30 December 1899 was a Saturday.
    const LONGLONG nWeekday = (nDays % 7 + 7 + 6) % 7;
    // The weekday counts from Sunday as 0. Day 0 gives 6 and day -1 gives (-1 + 7 + 6) % 7 = 5, a
    // Friday; adding 7 keeps the remainder from going negative.
    st = {WORD(y),
          WORD(m),
          WORD(nWeekday),
          WORD(d),
          WORD(nSecondOfDay / 3600),
          WORD(nSecondOfDay / 60 % 60),
          WORD(nSecondOfDay % 60),
          0};
    return true;
}

bool COleDateTime::GetAsSystemTime(SYSTEMTIME& st) const noexcept
{
    return GetParts(st);
}

// The member pointer selects which field to return. -1 marks a date without fields and cannot
// clash with a real one, as the fields are unsigned.
int COleDateTime::GetPart(WORD SYSTEMTIME::*field) const noexcept
{
    SYSTEMTIME st;
    return GetParts(st) ? st.*field : -1;
}

int COleDateTime::GetYear() const noexcept
{
    return GetPart(&SYSTEMTIME::wYear);
}

int COleDateTime::GetMonth() const noexcept
{
    return GetPart(&SYSTEMTIME::wMonth);
}

int COleDateTime::GetDay() const noexcept
{
    return GetPart(&SYSTEMTIME::wDay);
}

int COleDateTime::GetHour() const noexcept
{
    return GetPart(&SYSTEMTIME::wHour);
}

int COleDateTime::GetMinute() const noexcept
{
    return GetPart(&SYSTEMTIME::wMinute);
}

int COleDateTime::GetSecond() const noexcept
{
    return GetPart(&SYSTEMTIME::wSecond);
}

int COleDateTime::GetDayOfWeek() const noexcept
{
    const int day = GetPart(&SYSTEMTIME::wDayOfWeek);
    // Tested before adding 1, or a failure would come back as 0.
    return day < 0 ? -1 : day + 1;
}

int COleDateTime::GetDayOfYear() const noexcept
{
    SYSTEMTIME st;
    if (!GetParts(st))
        return -1;
    // Counts days since 1 January and adds one. 1 March 2024 is 60 days later, so it is day 61.
    return int(DaysFromCivil(st.wYear, st.wMonth, st.wDay) - DaysFromCivil(st.wYear, 1, 1)) + 1;
}

bool COleDateTime::GetTm(struct tm& tmOut) const noexcept
{
    SYSTEMTIME st;
    if (!GetParts(st))
        return false;
    tmOut = {};
    tmOut.tm_year = st.wYear - 1900;
    tmOut.tm_mon = st.wMonth - 1;
    tmOut.tm_mday = st.wDay;
    tmOut.tm_hour = st.wHour;
    tmOut.tm_min = st.wMinute;
    tmOut.tm_sec = st.wSecond;
    tmOut.tm_wday = st.wDayOfWeek;
    // GetDayOfYear splits the date again, but cannot fail here because GetParts has just
    // succeeded.
    tmOut.tm_yday = GetDayOfYear() - 1;
    // An OLE date does not record daylight time, so it is marked as unknown.
    tmOut.tm_isdst = -1;
    return true;
}

CString COleDateTime::Format(LPCTSTR lpszFormat) const
{
    // A null date formats as empty text, while an invalid one gives a fixed message.
    if (m_status == null)
        return CString();
    struct tm parts;
    if (!GetTm(parts))
        return CString(_T("Invalid DateTime"));
    return FormatTm(lpszFormat, parts);
}

// A missing format resource throws, whatever the status of the date.
CString COleDateTime::Format(UINT nFormatID) const
{
    CString format;
    if (!format.LoadString(nFormatID))
        AfxThrowResourceException();
    return Format(format.GetString());
}

CString COleDateTime::Format(DWORD dwFlags, LCID lcid) const
{
    if (m_status == null)
        return CString();
    BSTR bstr = nullptr;
    // The status is tested first, so only a valid date reaches the system call. FromBstr then
    // frees the string that call allocated.
    if (m_status != valid || FAILED(VarBstrFromDate(m_dt, lcid, dwFlags, &bstr)))
        return CString(_T("Invalid DateTime"));
    return FromBstr(bstr);
}

// The cast is there because the API takes a non-const pointer. A parsed value still passes through
// the DATE assignment, so its range is checked before success is reported.
bool COleDateTime::ParseDateTime(LPCTSTR lpszDate, DWORD dwFlags, LCID lcid) noexcept
{
    DATE parsed = 0;
    if (lpszDate == nullptr || FAILED(VarDateFromStr(const_cast<LPOLESTR>(lpszDate), lcid, dwFlags, &parsed)))
    {
        m_dt = 0;
        m_status = invalid;
        return false;
    }
    *this = parsed;
    return m_status == valid;
}

// Adds on the linear scale: -1.25 plus one day is -0.75 + 1 = 0.25, the next day at 06:00, where
// adding to the stored value would give -0.25. The DATE assignment rechecks the range, so a sum
// outside it becomes invalid.
COleDateTime COleDateTime::operator+(const COleDateTimeSpan& dateSpan) const noexcept
{
    COleDateTime result;
    if (m_status == null || dateSpan.GetStatus() == COleDateTimeSpan::null)
        result.m_status = null;
    else if (m_status != valid || dateSpan.GetStatus() != COleDateTimeSpan::valid)
        result.m_status = invalid;
    else
        result = DateFromDouble(DoubleFromDate(m_dt) + dateSpan.m_span);
    return result;
}

COleDateTime COleDateTime::operator-(const COleDateTimeSpan& dateSpan) const noexcept
{
    // Adding the negated span reuses the status and range rules of operator+.
    return *this + -dateSpan;
}

// Subtracts linear values, so a pair on either side of the epoch works: 0.25 minus -1.25 gives
// 0.25 + 0.75 = 1 day.
COleDateTimeSpan COleDateTime::operator-(const COleDateTime& date) const noexcept
{
    COleDateTimeSpan span;
    if (m_status == null || date.m_status == null)
        span.SetStatus(COleDateTimeSpan::null);
    else if (m_status != valid || date.m_status != valid)
        span.SetStatus(COleDateTimeSpan::invalid);
    else
        span.m_span = DoubleFromDate(m_dt) - DoubleFromDate(date.m_dt);
    return span;
}

bool COleDateTime::operator==(const COleDateTime& date) const noexcept
{
    if (m_status != date.m_status)
        return false;
    if (m_status != valid)
        return m_status == null;  // two invalid dates are never equal
    // The tolerance absorbs rounding from date arithmetic, so dates less than half a second apart
    // count as equal.
    return std::fabs(DoubleFromDate(m_dt) - DoubleFromDate(date.m_dt)) < kHalfSecond;
}

// False unless both dates are valid. It has no tolerance, so dates a tenth of a second apart are
// ordered although operator== holds for them.
bool COleDateTime::operator<(const COleDateTime& date) const noexcept
{
    return m_status == valid && date.m_status == valid && DoubleFromDate(m_dt) < DoubleFromDate(date.m_dt);
}

bool COleDateTime::operator>(const COleDateTime& date) const noexcept
{
    return m_status == valid && date.m_status == valid && DoubleFromDate(m_dt) > DoubleFromDate(date.m_dt);
}

// --- archive forms -------------------------------------------------------------------------------

CArchive& operator<<(CArchive& ar, const CTime& time)
{
    // Written as one 64-bit count of seconds, which the matching reader expects.
    return ar << LONGLONG(time.GetTime());
}

CArchive& operator>>(CArchive& ar, CTime& time)
{
    LONGLONG value = 0;
    ar >> value;
    time = CTime(value);
    return ar;
}

CArchive& operator<<(CArchive& ar, const CTimeSpan& span)
{
    return ar << LONGLONG(span.GetTimeSpan());
}

CArchive& operator>>(CArchive& ar, CTimeSpan& span)
{
    LONGLONG value = 0;
    ar >> value;
    span = CTimeSpan(value);
    return ar;
}

CArchive& operator<<(CArchive& ar, const COleDateTime& date)
{
    // The status goes first as a LONG, then the day value; the reader depends on this order.
    return ar << LONG(date.m_status) << date.m_dt;
}

CArchive& operator>>(CArchive& ar, COleDateTime& date)
{
    LONG status = 0;
    // Restores the value directly instead of by assignment, which would recompute the status and
    // lose a stored null.
    ar >> status >> date.m_dt;
    date.m_status = COleDateTime::DateTimeStatus(status);
    return ar;
}

CArchive& operator<<(CArchive& ar, const COleDateTimeSpan& span)
{
    return ar << LONG(span.m_status) << span.m_span;
}

// Reads the status and then the value, in the order operator<< wrote them, and casts the LONG back
// to the enumeration.
CArchive& operator>>(CArchive& ar, COleDateTimeSpan& span)
{
    LONG status = 0;
    ar >> status >> span.m_span;
    span.m_status = COleDateTimeSpan::DateTimeSpanStatus(status);
    return ar;
}
