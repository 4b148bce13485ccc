#pragma once
// Dates and times: CTime and CTimeSpan (seconds since 1970, local time), COleDateTime and
// COleDateTimeSpan (OLE dates: days since 30 December 1899 as a double, with a status).
//
// OLE dates before 1899-12-30 are negative with the time of day as a positive fraction
// (-1.25 is 29 December 1899, 06:00); arithmetic and ordering work on the linear value. Two
// COleDateTime values are equal when both are null, or both valid and within half a second of
// each other (two invalid ones are not equal); < and > are false unless both are valid. A DATE
// outside the years 100 to 9999 makes an invalid date. Broken-down fields are taken after
// rounding to the nearest second.

#include "platform/mfc/MfcString.h"

#include <oleauto.h>

#include <ctime>

// The Win32 headers define GetCurrentTime as a macro for GetTickCount; the time classes have
// members of that name.
#undef GetCurrentTime

class CArchive;

class CTimeSpan
{
public:
    CTimeSpan() noexcept = default;
    CTimeSpan(__time64_t time) noexcept : m_timeSpan(time) {}
    CTimeSpan(LONG lDays, int nHours, int nMins, int nSecs) noexcept;

    LONGLONG GetDays() const noexcept { return m_timeSpan / 86400; }
    LONGLONG GetTotalHours() const noexcept { return m_timeSpan / 3600; }
    LONG GetHours() const noexcept { return LONG(GetTotalHours() % 24); }
    LONGLONG GetTotalMinutes() const noexcept { return m_timeSpan / 60; }
    LONG GetMinutes() const noexcept { return LONG(GetTotalMinutes() % 60); }
    LONGLONG GetTotalSeconds() const noexcept { return m_timeSpan; }
    LONG GetSeconds() const noexcept { return LONG(m_timeSpan % 60); }
    __time64_t GetTimeSpan() const noexcept { return m_timeSpan; }

    CTimeSpan operator+(CTimeSpan span) const noexcept { return m_timeSpan + span.m_timeSpan; }
    CTimeSpan operator-(CTimeSpan span) const noexcept { return m_timeSpan - span.m_timeSpan; }
    CTimeSpan& operator+=(CTimeSpan span) noexcept
    {
        m_timeSpan += span.m_timeSpan;
        return *this;
    }
    CTimeSpan& operator-=(CTimeSpan span) noexcept
    {
        m_timeSpan -= span.m_timeSpan;
        return *this;
    }
    auto operator<=>(const CTimeSpan&) const noexcept = default;

private:
    __time64_t m_timeSpan = 0;
};

class CTime
{
public:
    static CTime WINAPI GetCurrentTime() noexcept;

    CTime() noexcept = default;
    CTime(__time64_t time) noexcept : m_time(time) {}
    // Local time; nDST < 0 lets the system decide whether daylight saving applies.
    // An impossible date throws CInvalidArgException.
    CTime(int nYear, int nMonth, int nDay, int nHour, int nMin, int nSec, int nDST = -1);
    CTime(const SYSTEMTIME& st, int nDST = -1);
    CTime(const FILETIME& ft, int nDST = -1);

    __time64_t GetTime() const noexcept { return m_time; }
    // Null when the time cannot be expressed.
    struct tm* GetLocalTm(struct tm* ptm) const;
    struct tm* GetGmtTm(struct tm* ptm) const;
    BOOL GetAsSystemTime(SYSTEMTIME& st) const;
    int GetYear() const;
    int GetMonth() const;
    int GetDay() const;
    int GetHour() const;
    int GetMinute() const;
    int GetSecond() const;
    int GetDayOfWeek() const;  // 1 Sunday .. 7 Saturday

    // strftime formats, in local time or UTC.
    CString Format(LPCTSTR pszFormat) const;
    CString FormatGmt(LPCTSTR pszFormat) const;

    CTimeSpan operator-(CTime time) const noexcept { return m_time - time.m_time; }
    CTime operator+(CTimeSpan span) const noexcept { return m_time + span.GetTimeSpan(); }
    CTime operator-(CTimeSpan span) const noexcept { return m_time - span.GetTimeSpan(); }
    CTime& operator+=(CTimeSpan span) noexcept
    {
        m_time += span.GetTimeSpan();
        return *this;
    }
    CTime& operator-=(CTimeSpan span) noexcept
    {
        m_time -= span.GetTimeSpan();
        return *this;
    }
    auto operator<=>(const CTime&) const noexcept = default;

private:
    struct tm LocalTm() const;

    __time64_t m_time = 0;
};

class COleDateTimeSpan
{
public:
    enum DateTimeSpanStatus
    {
        valid = 0,
        invalid = 1,
        null = 2,
    };

    COleDateTimeSpan() noexcept = default;
    COleDateTimeSpan(double dblSpanSrc) noexcept : m_span(dblSpanSrc) {}
    COleDateTimeSpan(LONG lDays, int nHours, int nMins, int nSecs) noexcept;

    void SetDateTimeSpan(LONG lDays, int nHours, int nMins, int nSecs) noexcept;
    DateTimeSpanStatus GetStatus() const noexcept { return m_status; }
    void SetStatus(DateTimeSpanStatus status) noexcept { m_status = status; }

    double GetTotalDays() const noexcept { return m_span; }
    double GetTotalHours() const noexcept { return m_span * 24; }
    double GetTotalMinutes() const noexcept { return m_span * 24 * 60; }
    double GetTotalSeconds() const noexcept { return m_span * 24 * 60 * 60; }
    // The parts of the span rounded to the nearest second (negative spans give negative parts).
    LONG GetDays() const noexcept;
    LONG GetHours() const noexcept;
    LONG GetMinutes() const noexcept;
    LONG GetSeconds() const noexcept;

    // %D days, %H hours, %M minutes, %S seconds, %% a percent sign.
    CString Format(LPCTSTR pFormat) const;

    COleDateTimeSpan operator+(const COleDateTimeSpan& span) const noexcept;
    COleDateTimeSpan operator-(const COleDateTimeSpan& span) const noexcept;
    COleDateTimeSpan operator-() const noexcept;
    COleDateTimeSpan& operator+=(const COleDateTimeSpan& span) noexcept { return *this = *this + span; }
    COleDateTimeSpan& operator-=(const COleDateTimeSpan& span) noexcept { return *this = *this - span; }
    bool operator==(const COleDateTimeSpan& span) const noexcept;
    bool operator<(const COleDateTimeSpan& span) const noexcept { return BothValid(span) && m_span < span.m_span; }
    bool operator>(const COleDateTimeSpan& span) const noexcept { return BothValid(span) && m_span > span.m_span; }
    bool operator<=(const COleDateTimeSpan& span) const noexcept { return *this < span || *this == span; }
    bool operator>=(const COleDateTimeSpan& span) const noexcept { return *this > span || *this == span; }

    double m_span = 0;
    DateTimeSpanStatus m_status = valid;

private:
    bool BothValid(const COleDateTimeSpan& span) const noexcept { return m_status == valid && span.m_status == valid; }
    LONGLONG RoundedSeconds() const noexcept;
};

class COleDateTime
{
public:
    enum DateTimeStatus
    {
        error = -1,
        valid = 0,
        invalid = 1,
        null = 2,
    };

    static COleDateTime WINAPI GetCurrentTime() noexcept;

    COleDateTime() noexcept = default;
    COleDateTime(DATE dtSrc) noexcept { *this = dtSrc; }
    COleDateTime(const VARIANT& varSrc) noexcept { *this = varSrc; }
    COleDateTime(__time64_t timeSrc) noexcept { *this = timeSrc; }
    COleDateTime(const SYSTEMTIME& systimeSrc) noexcept { *this = systimeSrc; }
    COleDateTime(const FILETIME& filetimeSrc) noexcept { *this = filetimeSrc; }
    COleDateTime(int nYear, int nMonth, int nDay, int nHour, int nMin, int nSec) noexcept
    {
        SetDateTime(nYear, nMonth, nDay, nHour, nMin, nSec);
    }

    COleDateTime& operator=(DATE dtSrc) noexcept;
    COleDateTime& operator=(const VARIANT& varSrc) noexcept;
    COleDateTime& operator=(const __time64_t& timeSrc) noexcept;
    COleDateTime& operator=(const SYSTEMTIME& systimeSrc) noexcept;
    COleDateTime& operator=(const FILETIME& filetimeSrc) noexcept;

    DateTimeStatus GetStatus() const noexcept { return m_status; }
    void SetStatus(DateTimeStatus status) noexcept { m_status = status; }
    operator DATE() const noexcept { return m_dt; }

    // 0 on success; otherwise the date becomes invalid. Years 100 to 9999; SetDate is midnight,
    // SetTime is on 30 December 1899.
    int SetDateTime(int nYear, int nMonth, int nDay, int nHour, int nMin, int nSec) noexcept;
    int SetDate(int nYear, int nMonth, int nDay) noexcept { return SetDateTime(nYear, nMonth, nDay, 0, 0, 0); }
    int SetTime(int nHour, int nMin, int nSec) noexcept { return SetDateTime(1899, 12, 30, nHour, nMin, nSec); }

    // Each answers -1 for a date that is not valid.
    int GetYear() const noexcept;
    int GetMonth() const noexcept;
    int GetDay() const noexcept;
    int GetHour() const noexcept;
    int GetMinute() const noexcept;
    int GetSecond() const noexcept;
    int GetDayOfWeek() const noexcept;  // 1 Sunday .. 7 Saturday
    int GetDayOfYear() const noexcept;  // 1 January is 1
    bool GetAsSystemTime(SYSTEMTIME& st) const noexcept;

    // strftime formats; a null date gives an empty text, an invalid one "Invalid DateTime".
    CString Format(LPCTSTR lpszFormat) const;
    CString Format(UINT nFormatID) const;
    // The system's date text for the locale (VarBstrFromDate flags such as VAR_DATEVALUEONLY).
    CString Format(DWORD dwFlags = 0, LCID lcid = LANG_USER_DEFAULT) const;
    // Reads a date in the locale's form; false (and an invalid date) when it is not one.
    bool ParseDateTime(LPCTSTR lpszDate, DWORD dwFlags = 0, LCID lcid = LANG_USER_DEFAULT) noexcept;

    COleDateTime operator+(const COleDateTimeSpan& dateSpan) const noexcept;
    COleDateTime operator-(const COleDateTimeSpan& dateSpan) const noexcept;
    COleDateTimeSpan operator-(const COleDateTime& date) const noexcept;
    COleDateTime& operator+=(const COleDateTimeSpan& dateSpan) noexcept { return *this = *this + dateSpan; }
    COleDateTime& operator-=(const COleDateTimeSpan& dateSpan) noexcept { return *this = *this - dateSpan; }

    bool operator==(const COleDateTime& date) const noexcept;
    bool operator<(const COleDateTime& date) const noexcept;
    bool operator>(const COleDateTime& date) const noexcept;
    bool operator<=(const COleDateTime& date) const noexcept { return *this < date || *this == date; }
    bool operator>=(const COleDateTime& date) const noexcept { return *this > date || *this == date; }

    DATE m_dt = 0;
    DateTimeStatus m_status = valid;

private:
    bool GetParts(SYSTEMTIME& st) const noexcept;
    // One field of the broken-down date, or -1 for an invalid value.
    int GetPart(WORD SYSTEMTIME::*field) const noexcept;
    bool GetTm(struct tm& tmOut) const noexcept;
};

// Archived as the framework writes them: CTime as 64-bit seconds, COleDateTime and
// COleDateTimeSpan as their 32-bit status followed by the double.
CArchive& operator<<(CArchive& ar, const CTime& time);
CArchive& operator>>(CArchive& ar, CTime& time);
CArchive& operator<<(CArchive& ar, const CTimeSpan& span);
CArchive& operator>>(CArchive& ar, CTimeSpan& span);
CArchive& operator<<(CArchive& ar, const COleDateTime& date);
CArchive& operator>>(CArchive& ar, COleDateTime& date);
CArchive& operator<<(CArchive& ar, const COleDateTimeSpan& span);
CArchive& operator>>(CArchive& ar, COleDateTimeSpan& span);
