#pragma once
// Recurrence rules: the pattern of a repeating appointment. A rule knows its start, the times of
// day of an occurrence, how the pattern ends and how one occurrence date leads to the next; the
// zero date (a valid 0.0) answers "no occurrence". Every rule always moves forward: an interval
// below 1 gives no next occurrence, and parameters that would make no valid date are refused on
// every way in (setters, properties and archives).

#include "platform/mfc/Mfc.h"

class CZUVIAppointmentPropertyList;

enum
{
    RULE_LIMIT_NONE = 0,
    RULE_LIMIT_COUNT = 1,
    RULE_LIMIT_DATE = 2,
};

enum
{
    RULEPROP_START_DATE = 100,
    RULEPROP_TIME_START = 101,
    RULEPROP_TIME_FINISH = 102,
    RULEPROP_LIMIT_TYPE = 103,
    RULEPROP_LIMIT_COUNT = 104,
    RULEPROP_LIMIT_DATE = 105,
    RULEPROP_PARAM1 = 106,
    RULEPROP_PARAM2 = 107,
    RULEPROP_PARAM3 = 108,
    RULEPROP_PARAM4 = 109,
    RULEPROP_PARAM5 = 110,
    RULEPROP_PARAM6 = 111,
};

class CZUVIRecurrenceBaseRule : public CObject
{
    DECLARE_SERIAL(CZUVIRecurrenceBaseRule)

public:
    CZUVIRecurrenceBaseRule() = default;

    void Serialize(CArchive& ar) override;

    virtual void GetProperties(CZUVIAppointmentPropertyList& props) const;
    virtual void SetProperties(const CZUVIAppointmentPropertyList& props);
    virtual void AdjustStart() {}
    virtual COleDateTime GetFirstOccurrenceFrom(const COleDateTime& date) const;
    // The occurrence after the occurrence `date`; the zero date when the pattern has ended or the
    // date lies before the pattern.
    virtual COleDateTime GetNextOccurrence(const COleDateTime& date) const;
    virtual CZUVIRecurrenceBaseRule* Clone() const;
    virtual BOOL IsEqual(const CZUVIRecurrenceBaseRule* pOther) const;
    BOOL IsNotEqual(const CZUVIRecurrenceBaseRule* pOther) const { return !IsEqual(pOther); }

    void SetStartDate(const COleDateTime& date);
    const COleDateTime& GetStartDate() const { return m_dtStart; }
    void SetTimeSpans(const COleDateTimeSpan& spanStart, const COleDateTimeSpan& spanFinish)
    {
        m_spanTimeStart = spanStart;
        m_spanTimeFinish = spanFinish;
    }
    const COleDateTimeSpan& GetTimeStart() const { return m_spanTimeStart; }
    const COleDateTimeSpan& GetTimeFinish() const { return m_spanTimeFinish; }
    void SetLimitType(int nType) { m_nLimitType = nType; }
    int GetLimitType() const { return m_nLimitType; }
    void SetLimitCount(int nCount) { m_nLimitCount = nCount; }
    int GetLimitCount() const { return m_nLimitCount; }
    void SetLimitDate(const COleDateTime& date) { m_dtLimitEnd = date; }
    const COleDateTime& GetLimitDate() const { return m_dtLimitEnd; }
    void SetRuleID(int nID) { m_nRuleID = nID; }
    int GetRuleID() const { return m_nRuleID; }

    static COleDateTime GetZeroDate() { return COleDateTime(0.0); }
    static BOOL IsZeroDate(const COleDateTime& date) { return date == GetZeroDate(); }
    // 1 Monday .. 7 Sunday; -1 for a date that is not valid.
    static int GetWeekdayIndex(const COleDateTime& date);
    // The Monday of the date's week, its time of day kept.
    static COleDateTime GetMondayOfWeek(const COleDateTime& date);
    static COleDateTime AddDays(const COleDateTime& date, double dDays) { return date + COleDateTimeSpan(dDays); }
    // Whole days from one date to another, rounded half a second away from zero.
    static LONGLONG GetWholeDays(const COleDateTime& from, const COleDateTime& to);
    static int GetDaysInMonth(int nMonth, int nYear);

protected:
    // The candidate that follows the occurrence `date`, before the limit is applied.
    virtual COleDateTime StepFrom(const COleDateTime&) const { return GetZeroDate(); }
    // Whether the limit of the kind this rule counts ends the pattern before `cur`.
    virtual BOOL IsCountExceeded(const COleDateTime&) const { return FALSE; }
    // An occurrence not later than `date` that stepping from the start reaches, or the start: the
    // rules jump there so that a pattern begun years ago answers at once.
    virtual COleDateTime GetOccurrenceNear(const COleDateTime&) const { return m_dtStart; }
    // The rule's own id, given when loading leaves it 0.
    virtual int GetKindID() const { return 0; }

    BOOL IsBeyondLimit(const COleDateTime& cur) const;
    // Reads the value property under the id as an int; FALSE when absent.
    static BOOL ReadInt(const CZUVIAppointmentPropertyList& props, DWORD dwID, int& nValue);

    COleDateTime m_dtStart = GetZeroDate();
    COleDateTimeSpan m_spanTimeStart;
    COleDateTimeSpan m_spanTimeFinish;
    int m_nLimitType = RULE_LIMIT_NONE;
    COleDateTime m_dtLimitEnd = GetZeroDate();
    int m_nLimitCount = 10;
    int m_nRuleID = 0;
};

// Every N days, or every weekday (Monday to Friday).
class CZUVIRecurrenceRuleDaily : public CZUVIRecurrenceBaseRule
{
    DECLARE_SERIAL(CZUVIRecurrenceRuleDaily)

public:
    CZUVIRecurrenceRuleDaily() = default;

    void Serialize(CArchive& ar) override;
    void GetProperties(CZUVIAppointmentPropertyList& props) const override;
    void SetProperties(const CZUVIAppointmentPropertyList& props) override;
    void AdjustStart() override;

    // 0 every m_nSpanDays days, 1 every weekday; FALSE and no change for another value.
    BOOL SetType(int nType);
    int GetType() const { return m_nType; }
    void SetSpanDays(int nDays) { m_nSpanDays = nDays; }
    int GetSpanDays() const { return m_nSpanDays; }

protected:
    COleDateTime StepFrom(const COleDateTime& date) const override;
    BOOL IsCountExceeded(const COleDateTime& cur) const override;
    COleDateTime GetOccurrenceNear(const COleDateTime& date) const override;
    int GetKindID() const override { return 1; }

    int m_nType = 0;
    int m_nSpanDays = 1;
};

enum
{
    RULE_DAY_MONDAY = 0x01,
    RULE_DAY_TUESDAY = 0x02,
    RULE_DAY_WEDNESDAY = 0x04,
    RULE_DAY_THURSDAY = 0x08,
    RULE_DAY_FRIDAY = 0x10,
    RULE_DAY_SATURDAY = 0x20,
    RULE_DAY_SUNDAY = 0x40,
    RULE_DAY_ALL = 0x7F,
};

// Every N weeks on a set of weekdays; the week runs from Monday to Sunday.
class CZUVIRecurrenceRuleWeekly : public CZUVIRecurrenceBaseRule
{
    DECLARE_SERIAL(CZUVIRecurrenceRuleWeekly)

public:
    CZUVIRecurrenceRuleWeekly() = default;

    void Serialize(CArchive& ar) override;
    void GetProperties(CZUVIAppointmentPropertyList& props) const override;
    void SetProperties(const CZUVIAppointmentPropertyList& props) override;
    void AdjustStart() override;

    void SetSpanWeeks(int nWeeks) { m_nSpanWeeks = nWeeks; }
    int GetSpanWeeks() const { return m_nSpanWeeks; }
    // FALSE and no change for a set without any of the seven day bits.
    BOOL SetDays(DWORD dwDays);
    DWORD GetDays() const { return m_dwDays; }
    int GetDayCount() const { return m_nDayCount; }

    static DWORD GetDayBit(int nDayOfWeek);
    static int GetDayOfWeek(DWORD dwBit);
    // 1 Monday .. 7 Sunday of a single day bit.
    static int GetBitIndex(DWORD dwBit);

protected:
    COleDateTime StepFrom(const COleDateTime& date) const override;
    BOOL IsCountExceeded(const COleDateTime& cur) const override;
    COleDateTime GetOccurrenceNear(const COleDateTime& date) const override;
    int GetKindID() const override { return 2; }

    DWORD GetNextDay(DWORD dwBit) const;

    int m_nSpanWeeks = 1;
    DWORD m_dwDays = RULE_DAY_MONDAY;
    DWORD m_dwFirstDay = RULE_DAY_MONDAY;
    DWORD m_dwLastDay = RULE_DAY_MONDAY;
    int m_nDayCount = 1;
};

// The rule classes known to the process; the planner control enters the four built-in ones.
class CZUVIRecurrenceRuleRegistrator : public CObject
{
    DECLARE_DYNCREATE(CZUVIRecurrenceRuleRegistrator)

public:
    CZUVIRecurrenceRuleRegistrator() = default;

    // 0 and nothing added for a class that is not a rule class; else its position + 1.
    int RegisterRule(CRuntimeClass* pClass);
    int GetRuleCount() const { return int(m_arRules.GetSize()); }
    CRuntimeClass* GetRule(int nIndex) const { return m_arRules[nIndex]; }

    static CZUVIRecurrenceRuleRegistrator& GetInstance();

private:
    CArray<CRuntimeClass*, CRuntimeClass*> m_arRules;
};
