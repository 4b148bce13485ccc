#pragma once
// The calendar rules: every N months on a day number or on the first..fourth/last day of a kind,
// and every year on a month and day or on such a day of a month. Both keep six integer
// parameters (properties RULEPROP_PARAM1..6 in member order) and refuse sets that would make no
// valid date: a day number outside 1..31, a position outside 0..4, a day type outside 0..9, a
// month outside 1..12.

#include "uilib/planner/model/ZUVIRecurrenceRule.h"

#include <array>

enum
{
    RULE_POSITION_FIRST = 0,
    RULE_POSITION_SECOND = 1,
    RULE_POSITION_THIRD = 2,
    RULE_POSITION_FOURTH = 3,
    RULE_POSITION_LAST = 4,
};

enum
{
    RULE_DAYTYPE_DAY = 0,
    RULE_DAYTYPE_WEEKDAY = 1,
    RULE_DAYTYPE_WEEKEND_DAY = 2,
    RULE_DAYTYPE_MONDAY = 3,
    RULE_DAYTYPE_TUESDAY = 4,
    RULE_DAYTYPE_WEDNESDAY = 5,
    RULE_DAYTYPE_THURSDAY = 6,
    RULE_DAYTYPE_FRIDAY = 7,
    RULE_DAYTYPE_SATURDAY = 8,
    RULE_DAYTYPE_SUNDAY = 9,
};

using ZUVIRuleParams = std::array<int, 6>;

// The shared base of the two: parameters as one validated set, and the way they travel.
class CZUVIRecurrenceCalendarRule : public CZUVIRecurrenceBaseRule
{
    DECLARE_DYNAMIC(CZUVIRecurrenceCalendarRule)

public:
    void Serialize(CArchive& ar) override;
    void GetProperties(CZUVIAppointmentPropertyList& props) const override;
    void SetProperties(const CZUVIAppointmentPropertyList& props) override;

    virtual ZUVIRuleParams GetParams() const = 0;
    // FALSE and no change for a set that is not valid.
    virtual BOOL SetParams(const ZUVIRuleParams& params) = 0;

    // The day of the pattern in a month: for type 0 the day number, else the position'th day of
    // the kind (32 for the last day); may exceed the month's length, callers clamp it.
    static int GetPatternDay(int nType, int nDay, int nPosition, int nDayType, int nMonth, int nYear);
    // year/month/min(days in month, day) at midnight.
    static COleDateTime MakeClampedDate(LONGLONG nYear, int nMonth, int nDay);
    static BOOL IsValidPattern(int nType, int nDay, int nPosition, int nDayType);

protected:
    CZUVIRecurrenceCalendarRule() = default;
};

class CZUVIRecurrenceRuleMonthly : public CZUVIRecurrenceCalendarRule
{
    DECLARE_SERIAL(CZUVIRecurrenceRuleMonthly)

public:
    CZUVIRecurrenceRuleMonthly() = default;

    void AdjustStart() override;
    // type, day, span of months, position, day type, span of months for the position form.
    ZUVIRuleParams GetParams() const override;
    BOOL SetParams(const ZUVIRuleParams& params) override;

    int GetDayInMonth(int nMonth, int nYear) const;
    int GetInterval() const { return m_nType == 0 ? m_nSpanMonths : m_nSpanMonthsPos; }

protected:
    COleDateTime StepFrom(const COleDateTime& date) const override;
    BOOL IsCountExceeded(const COleDateTime& cur) const override;
    COleDateTime GetOccurrenceNear(const COleDateTime& date) const override;
    int GetKindID() const override { return 3; }

    // The occurrence in the month nMonthIndex months after January of year 0.
    COleDateTime GetDateInMonth(LONGLONG nMonthIndex) const;

    int m_nType = 0;
    int m_nDay = 1;
    int m_nSpanMonths = 1;
    int m_nPosition = RULE_POSITION_FIRST;
    int m_nDayType = RULE_DAYTYPE_DAY;
    int m_nSpanMonthsPos = 1;
};

class CZUVIRecurrenceRuleYearly : public CZUVIRecurrenceCalendarRule
{
    DECLARE_SERIAL(CZUVIRecurrenceRuleYearly)

public:
    CZUVIRecurrenceRuleYearly() = default;

    void AdjustStart() override;
    // type, month, day, position, day type, month for the position form.
    ZUVIRuleParams GetParams() const override;
    BOOL SetParams(const ZUVIRuleParams& params) override;

    int GetDayInMonth(int nYear) const;
    int GetMonth() const { return m_nType == 0 ? m_nDayMonth : m_nPosMonth; }

protected:
    COleDateTime StepFrom(const COleDateTime& date) const override;
    BOOL IsCountExceeded(const COleDateTime& cur) const override;
    COleDateTime GetOccurrenceNear(const COleDateTime& date) const override;
    int GetKindID() const override { return 4; }

    COleDateTime GetDateInYear(LONGLONG nYear) const;

    int m_nType = 0;
    int m_nDayMonth = 1;
    int m_nDay = 1;
    int m_nPosition = RULE_POSITION_FIRST;
    int m_nDayType = RULE_DAYTYPE_DAY;
    int m_nPosMonth = 1;
};
