// Recurrence rules: each kind's dates with count and end-date limits, short months and leap
// years, the positional days, the aligned start, the jump to a far date giving what stepping
// gives, and values that would stall or produce no valid date refused on every way in.

#include "tests/uilib/planner/PlannerTestSupport.h"
#include "uilib/planner/model/ZUVIAppointmentProperty.h"
#include "uilib/planner/model/ZUVIRecurrenceRule.h"
#include "uilib/planner/model/ZUVIRecurrenceRuleMonthly.h"

#include <climits>
#include <cstring>

namespace rule_test
{
using namespace plannertest;
using Dates = std::vector<COleDateTime>;

// The pattern from its start, at most nMax dates.
Dates Pattern(const CZUVIRecurrenceBaseRule& rule, int nMax = 8)
{
    // The start date goes in unchecked, so a start off the pattern would still be the first entry.
    // A zero date from GetNextOccurrence marks the end of the pattern.
    Dates dates;
    COleDateTime cur = rule.GetStartDate();
    // Without the cap a rule that has no limit would keep producing dates. The status test ends
    // the loop on an invalid date before it is used to ask for the next one.
    while (int(dates.size()) < nMax && cur.GetStatus() == COleDateTime::valid &&
           !CZUVIRecurrenceBaseRule::IsZeroDate(cur))
    {
        dates.push_back(cur);
        cur = rule.GetNextOccurrence(cur);
    }
    return dates;
}

// Comparing text rather than date values makes a failed check print both lists in readable form.
// Seconds are left out, so two dates within the same minute look equal here.
std::string Text(const Dates& dates)
{
    std::string text;
    for (const COleDateTime& date : dates)
        text += Narrow(date.Format(_T("%Y-%m-%d %H:%M ")));
    return text;
}

// Type 0 steps by nSpan days, and type 1 steps from weekday to weekday: from Friday 5 January 2024
// it goes to Monday the 8th. The start is stored as given and is not moved onto the pattern.
std::unique_ptr<CZUVIRecurrenceBaseRule> Daily(int nType, int nSpan, const COleDateTime& start)
{
    auto pRule = std::make_unique<CZUVIRecurrenceRuleDaily>();
    pRule->SetType(nType);
    pRule->SetSpanDays(nSpan);
    pRule->SetStartDate(start);
    return pRule;
}

// The day set is a mask of RULE_DAY_ flags. With a span of 2, Monday and Wednesday from 1 January
// 2024 give the 1st and 3rd, skip the week of the 8th, and go on with the 15th and 17th.
std::unique_ptr<CZUVIRecurrenceBaseRule> Weekly(DWORD dwDays, int nSpan, const COleDateTime& start)
{
    auto pRule = std::make_unique<CZUVIRecurrenceRuleWeekly>();
    pRule->SetDays(dwDays);
    pRule->SetSpanWeeks(nSpan);
    pRule->SetStartDate(start);
    return pRule;
}

// The first number picks the form. With 0 the next two are day and month interval, so {0, 15, 2,
// ...} is the 15th every two months. With 1 the last three are position, day type and month
// interval, so {1, 1, 1, LAST, WEEKDAY, 2} is the last weekday every two months.
std::unique_ptr<CZUVIRecurrenceBaseRule> Monthly(const ZUVIRuleParams& params, const COleDateTime& start)
{
    auto pRule = std::make_unique<CZUVIRecurrenceRuleMonthly>();
    // A refused set leaves the earlier parameters in place, so without this check the rule would
    // go on as the default one and the test would fail on confusing dates.
    EXPECT_TRUE(pRule->SetParams(params));
    pRule->SetStartDate(start);
    return pRule;
}

// The numbers mean something else than in a monthly rule. With form 0 the second and third are
// month and day, so {0, 2, 29, ...} is 29 February. With form 1 the last is the month, so {1, 1,
// 1, SECOND, TUESDAY, 3} is the second Tuesday of March.
std::unique_ptr<CZUVIRecurrenceBaseRule> Yearly(const ZUVIRuleParams& params, const COleDateTime& start)
{
    auto pRule = std::make_unique<CZUVIRecurrenceRuleYearly>();
    EXPECT_TRUE(pRule->SetParams(params));
    pRule->SetStartDate(start);
    return pRule;
}

// Takes the rule over and hands it back, so calls can be nested around a factory. The start date
// counts as the first occurrence: a count of 3 gives the start and two more.
std::unique_ptr<CZUVIRecurrenceBaseRule> Limited(std::unique_ptr<CZUVIRecurrenceBaseRule> pRule, int nCount)
{
    pRule->SetLimitType(RULE_LIMIT_COUNT);
    pRule->SetLimitCount(nCount);
    return pRule;
}

// The end is inclusive: every third day from 1 January with an end of 10 January still gives the
// 10th.
std::unique_ptr<CZUVIRecurrenceBaseRule> Until(std::unique_ptr<CZUVIRecurrenceBaseRule> pRule, COleDateTime end)
{
    pRule->SetLimitType(RULE_LIMIT_DATE);
    pRule->SetLimitDate(end);
    return pRule;
}

TEST(RecurrenceRule, EachKindGivesItsDatesWithinItsLimit)
{
    const DWORD mwf = RULE_DAY_MONDAY | RULE_DAY_WEDNESDAY | RULE_DAY_FRIDAY;
    struct Case
    {
        const char* name;
        std::unique_ptr<CZUVIRecurrenceBaseRule> pRule;
        Dates expected;
    };
    // A plain array, because a vector filled from a braced list would copy its elements and
    // unique_ptr can't be copied. The short-month cases show that the day comes from the
    // parameters, not from the previous date: the 30th every 14 months gives 28 February 2025,
    // then 30 April 2026 and not the 28th.
    Case cases[] = {
        {"every third day up to the 10th",
         Until(Daily(0, 3, Date(2024, 1, 1)), Date(2024, 1, 10)),
         {Date(2024, 1, 1), Date(2024, 1, 4), Date(2024, 1, 7), Date(2024, 1, 10)}},
        {"every second day, three times",
         Limited(Daily(0, 2, Date(2024, 2, 27)), 3),
         {Date(2024, 2, 27), Date(2024, 2, 29), Date(2024, 3, 2)}},
        {"weekdays from a Wednesday, three times",
         Limited(Daily(1, 1, Date(2024, 1, 3)), 3),
         {Date(2024, 1, 3), Date(2024, 1, 4), Date(2024, 1, 5)}},
        {"weekdays from a Friday", Limited(Daily(1, 1, Date(2024, 1, 5)), 2), {Date(2024, 1, 5), Date(2024, 1, 8)}},
        {"Monday, Wednesday and Friday, three times",
         Limited(Weekly(mwf, 1, Date(2024, 1, 1)), 3),
         {Date(2024, 1, 1), Date(2024, 1, 3), Date(2024, 1, 5)}},
        {"Monday and Wednesday every second week",
         Limited(Weekly(RULE_DAY_MONDAY | RULE_DAY_WEDNESDAY, 2, Date(2024, 1, 1)), 4),
         {Date(2024, 1, 1), Date(2024, 1, 3), Date(2024, 1, 15), Date(2024, 1, 17)}},
        {"Sundays up to a date",
         Until(Weekly(RULE_DAY_SUNDAY, 1, Date(2024, 1, 7)), Date(2024, 1, 21, 12, 0, 0)),
         {Date(2024, 1, 7), Date(2024, 1, 14), Date(2024, 1, 21)}},
        {"the 31st in short months",
         Limited(Monthly({0, 31, 1, 0, 0, 1}, Date(2023, 1, 31)), 4),
         {Date(2023, 1, 31), Date(2023, 2, 28), Date(2023, 3, 31), Date(2023, 4, 30)}},
        {"the 31st through a leap February",
         Limited(Monthly({0, 31, 1, 0, 0, 1}, Date(2024, 1, 31)), 2),
         {Date(2024, 1, 31), Date(2024, 2, 29)}},
        {"the 15th every two months, three times",
         Limited(Monthly({0, 15, 2, 0, 0, 1}, Date(2024, 1, 15)), 3),
         {Date(2024, 1, 15), Date(2024, 3, 15), Date(2024, 5, 15)}},
        {"the 30th every 14 months across years",
         Limited(Monthly({0, 30, 14, 0, 0, 1}, Date(2023, 12, 30)), 3),
         {Date(2023, 12, 30), Date(2025, 2, 28), Date(2026, 4, 30)}},
        {"last Friday, twice",
         Limited(Monthly({1, 1, 1, RULE_POSITION_LAST, RULE_DAYTYPE_FRIDAY, 1}, Date(2024, 1, 26)), 2),
         {Date(2024, 1, 26), Date(2024, 2, 23)}},
        {"last day up to April",
         Until(Monthly({1, 1, 1, RULE_POSITION_LAST, RULE_DAYTYPE_DAY, 1}, Date(2024, 1, 31)), Date(2024, 4, 1)),
         {Date(2024, 1, 31), Date(2024, 2, 29), Date(2024, 3, 31)}},
        {"29 February every year, three times",
         Limited(Yearly({0, 2, 29, 0, 0, 1}, Date(2020, 2, 29)), 3),
         {Date(2020, 2, 29), Date(2021, 2, 28), Date(2022, 2, 28)}},
        {"second Tuesday of March, twice",
         Limited(Yearly({1, 1, 1, RULE_POSITION_SECOND, RULE_DAYTYPE_TUESDAY, 3}, Date(2024, 3, 12)), 2),
         {Date(2024, 3, 12), Date(2025, 3, 11)}},
    };
    // Pattern may return up to 8 dates while the longest expected list has 4, so a rule that
    // ignores its limit shows up as extra dates.
    for (const Case& c : cases)
        EXPECT_EQ(Text(c.expected), Text(Pattern(*c.pRule))) << c.name;
}

// Asks for the day directly through GetDayInMonth, without start, limit or stepping, so a failure
// points to the calendar arithmetic alone.
TEST(RecurrenceRule, PositionalDaysFollowTheMonthsCalendar)
{
    struct Case
    {
        const char* name;
        int nPosition;
        int nDayType;
        int nYear;
        int nMonth;
        int nDay;
    };
    // The months are picked for where they begin or end in the week. September 2024 begins on a
    // Sunday, so its weekend days run 1, 7, 8, 14: the second is the 7th and the fourth the 14th.
    // March 2024 ends on Sunday the 31st, so its last weekday is Friday the 29th.
    const Case cases[] = {
        {"last weekday of a month ending on a Sunday", RULE_POSITION_LAST, RULE_DAYTYPE_WEEKDAY, 2024, 3, 29},
        {"last weekend day of a month ending on a Wednesday", RULE_POSITION_LAST, RULE_DAYTYPE_WEEKEND_DAY, 2024, 1,
         28},
        {"first weekday of a month beginning on a Saturday", RULE_POSITION_FIRST, RULE_DAYTYPE_WEEKDAY, 2024, 6, 3},
        {"second weekend day of a month beginning on a Sunday", RULE_POSITION_SECOND, RULE_DAYTYPE_WEEKEND_DAY, 2024, 9,
         7},
        {"fourth weekend day of a month beginning on a Sunday", RULE_POSITION_FOURTH, RULE_DAYTYPE_WEEKEND_DAY, 2024, 9,
         14},
        {"fourth Friday of a month beginning on a Saturday", RULE_POSITION_FOURTH, RULE_DAYTYPE_FRIDAY, 2024, 6, 28},
        {"last Sunday of a month ending on a Sunday", RULE_POSITION_LAST, RULE_DAYTYPE_SUNDAY, 2024, 3, 31},
        {"third day", RULE_POSITION_THIRD, RULE_DAYTYPE_DAY, 2024, 2, 3},
    };
    for (const Case& c : cases)
    {
        CZUVIRecurrenceRuleMonthly rule;
        ASSERT_TRUE(rule.SetParams({1, 1, 1, c.nPosition, c.nDayType, 1}));
        // The month comes before the year in this call, the reverse of the order in Date. Both are
        // plain integers, so swapping them would still compile.
        EXPECT_EQ(c.nDay, rule.GetDayInMonth(c.nMonth, c.nYear)) << c.name;
    }
    CZUVIRecurrenceRuleMonthly lastDay;
    ASSERT_TRUE(lastDay.SetParams({1, 1, 1, RULE_POSITION_LAST, RULE_DAYTYPE_DAY, 1}));
    lastDay.SetStartDate(Date(2024, 2, 10));
    lastDay.AdjustStart();
    EXPECT_EQ(Date(2024, 2, 29), lastDay.GetStartDate());
}

// The factories store the start as given, so AdjustStart is what moves it onto the pattern. A
// start already on the pattern at midnight must stay where it is.
TEST(RecurrenceRule, AdjustStartMovesToTheFirstDateOfThePattern)
{
    struct Case
    {
        const char* name;
        std::unique_ptr<CZUVIRecurrenceBaseRule> pRule;
        COleDateTime expected;
    };
    // The month cases cross a boundary or a short month. The 10th counted from 20 December 2024
    // falls in January 2025, and the 31st counted from 5 February 2023 becomes the 28th of that
    // same month, not 31 March.
    Case cases[] = {
        {"weekdays from a Saturday", Daily(1, 1, Date(2024, 1, 6)), Date(2024, 1, 8)},
        {"Monday and Wednesday from a Tuesday", Weekly(RULE_DAY_MONDAY | RULE_DAY_WEDNESDAY, 1, Date(2024, 1, 2)),
         Date(2024, 1, 8)},
        {"the 10th from the 20th", Monthly({0, 10, 1, 0, 0, 1}, Date(2024, 12, 20)), Date(2025, 1, 10)},
        {"the 31st from the 5th of February", Monthly({0, 31, 1, 0, 0, 1}, Date(2023, 2, 5)), Date(2023, 2, 28)},
        {"yearly on its own day at midnight", Yearly({0, 7, 4, 0, 0, 1}, Date(2024, 7, 4)), Date(2024, 7, 4)},
        {"yearly from a day after it", Yearly({0, 2, 29, 0, 0, 1}, Date(2023, 3, 1)), Date(2024, 2, 29)},
    };
    for (Case& c : cases)
    {
        c.pRule->AdjustStart();
        EXPECT_EQ(Text({c.expected}), Text({c.pRule->GetStartDate()})) << c.name;
    }
    // on the pattern day but later in it: the candidate is earlier, so the next year is taken
    auto pYearly = Yearly({0, 7, 4, 0, 0, 1}, Date(2024, 7, 4));
    // The cast is valid because Yearly creates exactly this class. pYearly keeps ownership, so the
    // raw pointer must not outlive it.
    auto* pRule = static_cast<CZUVIRecurrenceRuleYearly*>(pYearly.get());
    CZUVIAppointmentPropertyList props;
    props.Add(RULEPROP_START_DATE, new CZUVIAppointmentProperty(Date(2024, 7, 4, 9, 0, 0)));
    pRule->SetProperties(props);
    pRule->AdjustStart();
    // The result is the bare day in 2025: the 9:00 of the old start is not carried into the new
    // one.
    EXPECT_EQ(Date(2025, 7, 4), pRule->GetStartDate());
}

// The same rule stepping from its start all the way, without the jump to the date.
template <class Rule>
class SteppingRule : public Rule
{
protected:
    // The comparison has meaning only while GetFirstOccurrenceFrom gets its starting point from
    // this virtual; otherwise both rules would run the same code. The this-> is required because
    // the member belongs to a base that depends on the template parameter.
    COleDateTime GetOccurrenceNear(const COleDateTime&) const override { return this->m_dtStart; }
};

// Both rules are set up by the same function, which can take the stepping one as a Rule&. Callers
// must name Rule explicitly, since it can't be deduced from a lambda passed as std::function.
template <class Rule>
void ExpectJumpEqualsStepping(const char* name, const std::function<void(Rule&)>& configure)
{
    Rule jumping;
    SteppingRule<Rule> stepping;
    configure(jumping);
    configure(stepping);
    const COleDateTime start = jumping.GetStartDate();
    // Starts before the pattern and covers about six years, long enough to pass the end of the
    // limited rules used below. A step of 11 days moves the weekday by 4 each time, so all seven
    // weekdays are tried.
    for (int nDays = -3; nDays < 6 * 366; nDays += 11)
    {
        // The 0.3 of a day, 7 hours 12 minutes, puts the asked date between occurrences instead of
        // exactly on one.
        const COleDateTime date = start + COleDateTimeSpan(nDays + 0.3);
        const COleDateTime a = jumping.GetFirstOccurrenceFrom(date);
        const COleDateTime b = stepping.GetFirstOccurrenceFrom(date);
        // ASSERT_TRUE leaves only this helper, at the first date that differs, and the test then
        // goes on with its next rule.
        ASSERT_TRUE(a == b) << name << " from " << Narrow(date.Format(_T("%Y-%m-%d"))) << ": "
                            << Narrow(a.Format(_T("%Y-%m-%d %H:%M"))) << " against "
                            << Narrow(b.Format(_T("%Y-%m-%d %H:%M")));
    }
}

TEST(RecurrenceRule, JumpingToADateGivesWhatSteppingGives)
{
    const COleDateTime start = Date(2021, 3, 17, 9, 30, 0);
    ExpectJumpEqualsStepping<CZUVIRecurrenceRuleDaily>("every 3 days",
                                                       [&](auto& r)
                                                       {
                                                           r.SetSpanDays(3);
                                                           r.SetStartDate(start);
                                                       });
    ExpectJumpEqualsStepping<CZUVIRecurrenceRuleDaily>("weekdays from a Saturday, 400 times",
                                                       [&](auto& r)
                                                       {
                                                           r.SetType(1);
                                                           // This is a Saturday and AdjustStart is not called,
                                                           // so the jump has to cope with a start that is not
                                                           // itself a weekday.
                                                           r.SetStartDate(Date(2021, 3, 20));
                                                           r.SetLimitType(RULE_LIMIT_COUNT);
                                                           // 400 weekdays last about 80 weeks, or 560 days, so
                                                           // most of the dates asked for lie after the end and
                                                           // the jump must count the occurrences it skips.
                                                           r.SetLimitCount(400);
                                                       });
    ExpectJumpEqualsStepping<CZUVIRecurrenceRuleWeekly>("Tuesday and Saturday every 3 weeks",
                                                        [&](auto& r)
                                                        {
                                                            r.SetDays(RULE_DAY_TUESDAY | RULE_DAY_SATURDAY);
                                                            r.SetSpanWeeks(3);
                                                            r.SetStartDate(Date(2021, 3, 16));
                                                        });
    ExpectJumpEqualsStepping<CZUVIRecurrenceRuleWeekly>("Monday and Tuesday from a Friday, every 2 weeks",
                                                        [&](auto& r)
                                                        {
                                                            r.SetDays(RULE_DAY_MONDAY | RULE_DAY_TUESDAY);
                                                            r.SetSpanWeeks(2);
                                                            // A Friday outside the day set, combined with a
                                                            // two-week span: the jump must land in the same
                                                            // weeks as stepping does, not in the ones between.
                                                            r.SetStartDate(Date(2021, 3, 19));
                                                        });
    ExpectJumpEqualsStepping<CZUVIRecurrenceRuleMonthly>("the 31st every 5 months, 9 times",
                                                         [&](auto& r)
                                                         {
                                                             r.SetParams({0, 31, 5, 0, 0, 1});
                                                             r.SetStartDate(Date(2021, 1, 31));
                                                             r.SetLimitType(RULE_LIMIT_COUNT);
                                                             // The ninth date is 31 May 2024, 40 months after the
                                                             // start. On the way the day shrinks to 30 June 2021
                                                             // and 28 February 2023, then returns to 31.
                                                             r.SetLimitCount(9);
                                                         });
    ExpectJumpEqualsStepping<CZUVIRecurrenceRuleMonthly>(
        "last weekday every 2 months",
        [&](auto& r)
        {
            r.SetParams({1, 1, 1, RULE_POSITION_LAST, RULE_DAYTYPE_WEEKDAY, 2});
            r.SetStartDate(Date(2021, 3, 31));
        });
    ExpectJumpEqualsStepping<CZUVIRecurrenceRuleYearly>("29 February until 2025",
                                                        [&](auto& r)
                                                        {
                                                            r.SetParams({0, 2, 29, 0, 0, 1});
                                                            r.SetStartDate(Date(2020, 2, 29));
                                                            r.SetLimitType(RULE_LIMIT_DATE);
                                                            // The last date within the limit is 29 February
                                                            // 2024, so later questions check that both ways
                                                            // agree beyond the end.
                                                            r.SetLimitDate(Date(2025, 1, 1));
                                                        });
}

TEST(RecurrenceRule, EveryWayInRefusesValuesThatMakeNoValidDate)
{
    CZUVIRecurrenceRuleWeekly weekly;
    EXPECT_FALSE(weekly.SetDays(0));
    // 0x80 is not zero but holds no weekday flag, so testing the mask against zero alone would let
    // it through.
    EXPECT_FALSE(weekly.SetDays(0x80));
    // The two refusals have left the default day set, Monday, untouched.
    EXPECT_EQ(DWORD(RULE_DAY_MONDAY), weekly.GetDays());
    // Unknown bits next to a valid day are dropped instead of causing a refusal, so Sunday alone
    // remains.
    EXPECT_TRUE(weekly.SetDays(0x180 | RULE_DAY_SUNDAY));
    EXPECT_EQ(DWORD(RULE_DAY_SUNDAY), weekly.GetDays());

    CZUVIRecurrenceRuleMonthly monthly;
    CZUVIRecurrenceRuleYearly yearly;
    // In order: day 0, day 32, position 5, position -1, day type 10 and form 2. Each set has one
    // value out of range, so none is refused on account of another.
    const ZUVIRuleParams badMonthly[] = {{0, 0, 1, 0, 0, 1},  {0, 32, 1, 0, 0, 1}, {1, 1, 1, 5, 0, 1},
                                         {1, 1, 1, -1, 0, 1}, {1, 1, 1, 0, 10, 1}, {2, 1, 1, 0, 0, 1}};
    for (const ZUVIRuleParams& params : badMonthly)
        EXPECT_FALSE(monthly.SetParams(params));
    // Month 13 in the form with a fixed day, then month 0 in the positional form, where the month
    // is the last number.
    EXPECT_FALSE(yearly.SetParams({0, 13, 1, 0, 0, 1}));
    EXPECT_FALSE(yearly.SetParams({1, 1, 1, 0, 0, 0}));
    EXPECT_EQ((ZUVIRuleParams{0, 1, 1, 0, 0, 1}), monthly.GetParams());

    // through properties: the bad position is not taken, and neither is the rest of the set
    CZUVIAppointmentPropertyList props;
    props.Add(RULEPROP_PARAM2, new CZUVIAppointmentProperty(20));
    // The rule still has form 0, which doesn't use a position, yet the position is checked all the
    // same. The valid day 20 is dropped along with it.
    props.Add(RULEPROP_PARAM4, new CZUVIAppointmentProperty(7));
    monthly.SetProperties(props);
    EXPECT_EQ((ZUVIRuleParams{0, 1, 1, 0, 0, 1}), monthly.GetParams());
    // Clears the monthly values so that the weekly rule below is given nothing but the empty day
    // set.
    props.RemoveAll();
    props.Add(RULEPROP_PARAM2, new CZUVIAppointmentProperty(0));
    weekly.SetProperties(props);
    // For a weekly rule the second parameter is the day set. The 0 is refused and the Sunday set
    // earlier stays.
    EXPECT_EQ(DWORD(RULE_DAY_SUNDAY), weekly.GetDays());
}

// Unlike a day or position out of range, an interval below one can be stored. The protection is in
// the stepping, which answers with a zero date, so loops such as the one in Pattern end.
TEST(RecurrenceRule, IntervalsBelowOneGiveNoNextDateAndCountsDoNotOverflow)
{
    const COleDateTime start = Date(2024, 1, 1);
    auto pDaily = Daily(0, 0, start);
    auto pWeekly = Weekly(RULE_DAY_MONDAY, -2, start);
    auto pMonthly = Monthly({0, 1, 0, 0, 0, 1}, start);
    // Raw pointers, because a braced list can't take over the unique_ptrs. The rules stay owned by
    // the variables above.
    for (const CZUVIRecurrenceBaseRule* pRule : {pDaily.get(), pWeekly.get(), pMonthly.get()})
    {
        EXPECT_TRUE(CZUVIRecurrenceBaseRule::IsZeroDate(pRule->GetNextOccurrence(start)));
        // A far date goes through the jump as well, which must not divide by the zero interval or
        // step forever.
        EXPECT_TRUE(CZUVIRecurrenceBaseRule::IsZeroDate(pRule->GetFirstOccurrenceFrom(Date(2030, 1, 1))));
    }
    // 1000 weeks times the largest count needs more than 32 bits
    auto pLong = Limited(Weekly(RULE_DAY_MONDAY, 1000, start), INT_MAX);
    // 1000 weeks are 7000 days. The end worked out from the count must not wrap round to an early
    // date, which would cut off even this first step.
    EXPECT_EQ(start + COleDateTimeSpan(7000.0), pLong->GetNextOccurrence(start));
    auto pDailyLong = Limited(Daily(0, 100000, start), INT_MAX);
    EXPECT_FALSE(CZUVIRecurrenceBaseRule::IsZeroDate(pDailyLong->GetNextOccurrence(start)));
    // dates before the pattern
    EXPECT_TRUE(CZUVIRecurrenceBaseRule::IsZeroDate(pLong->GetNextOccurrence(Date(2023, 12, 1))));
    // A date before the start gives a zero date, not the start itself, so a caller can't use an
    // early date to find the first occurrence.
    EXPECT_TRUE(CZUVIRecurrenceBaseRule::IsZeroDate(pLong->GetFirstOccurrenceFrom(Date(2023, 12, 1))));
}

TEST(RecurrenceRule, ArchivesKeepEveryKindAndRefuseBadValues)
{
    std::vector<std::unique_ptr<CZUVIRecurrenceBaseRule>> rules;
    rules.push_back(Until(Daily(1, 1, Date(2024, 1, 2)), Date(2024, 5, 1)));
    rules.push_back(Limited(Weekly(RULE_DAY_TUESDAY | RULE_DAY_SUNDAY, 3, Date(2024, 1, 2)), 12));
    rules.push_back(Monthly({1, 1, 2, RULE_POSITION_LAST, RULE_DAYTYPE_WEEKEND_DAY, 4}, Date(2024, 1, 28)));
    rules.push_back(Yearly({1, 1, 1, RULE_POSITION_FIRST, RULE_DAYTYPE_MONDAY, 9}, Date(2024, 9, 2)));
    // The expected ids follow the order of the list above: daily 1, weekly 2, monthly 3, yearly 4.
    // A rule inserted in the middle would shift the ones after it.
    int nExpectedID = 1;
    for (auto& pRule : rules)
    {
        pRule->SetTimeSpans(COleDateTimeSpan(0, 9, 30, 0), COleDateTimeSpan(1, 2, 0, 0));
        // WriteObject stores the class along with the fields, which lets the reading side create
        // the right kind from a base pointer.
        const Bytes bytes = Store([&](CArchive& ar) { ar.WriteObject(pRule.get()); });
        std::unique_ptr<CZUVIRecurrenceBaseRule> pRead;
        ASSERT_TRUE(ReadsBack(bytes, &pRead)) << pRule->GetRuntimeClass()->m_lpszClassName;
        // loading gives the kind its id; a rule never given one compares unequal to it
        EXPECT_EQ(nExpectedID++, pRead->GetRuleID());
        EXPECT_FALSE(pRead->IsEqual(pRule.get()));
        pRule->SetRuleID(pRead->GetRuleID());
        EXPECT_TRUE(pRead->IsEqual(pRule.get())) << pRule->GetRuntimeClass()->m_lpszClassName;
        // The id takes part in the comparison, so the copy must carry it over too. The unique_ptr
        // frees the clone once it has been compared.
        EXPECT_TRUE(std::unique_ptr<CZUVIRecurrenceBaseRule>(pRule->Clone())->IsEqual(pRule.get()));
    }

    // a weekly rule of schema 1 (no id field) with a day set, then the same with no valid day
    auto weeklyStream = [](DWORD dwDays)
    {
        // Built by hand, since WriteObject would write the current schema. The field order and
        // widths must match what the class reads for schema 1.
        return Store(
            [&](CArchive& ar)
            {
                const char szName[] = "CZUVIRecurrenceRuleWeekly";
                // This is how an MFC archive introduces a class it has not met yet: the new-class
                // tag 0xFFFF, the schema, the length of the name, then the name without its
                // closing zero.
                ar << WORD(0xFFFF) << WORD(1) << WORD(sizeof(szName) - 1);
                ar.Write(szName, sizeof(szName) - 1);
                ar << Date(2024, 1, 1) << COleDateTimeSpan() << COleDateTimeSpan() << RULE_LIMIT_NONE
                   << Date(2024, 1, 1) << 10;
                // The week span, then the day set that the calls below vary.
                ar << 1 << dwDays;
            });
    };
    std::unique_ptr<CZUVIRecurrenceBaseRule> pOld;
    ASSERT_TRUE(ReadsBack(weeklyStream(RULE_DAY_FRIDAY), &pOld));
    // The stream holds no id, so loading has to supply the 2 that belongs to the weekly kind.
    EXPECT_EQ(2, pOld->GetRuleID());
    EXPECT_FALSE(ReadsBack<CZUVIRecurrenceBaseRule>(weeklyStream(0)));
    EXPECT_FALSE(ReadsBack<CZUVIRecurrenceBaseRule>(weeklyStream(0x80)));

    auto monthlyStream = [](const ZUVIRuleParams& params)
    {
        CZUVIRecurrenceRuleMonthly rule;
        // A default rule is stored first and its bytes are patched afterwards, because SetParams
        // would refuse the bad values before they ever reached an archive.
        Bytes bytes = Store([&](CArchive& ar) { ar.WriteObject(&rule); });
        // the six parameters end the record
        for (size_t i = 0; i < params.size(); ++i)
            std::memcpy(&bytes[bytes.size() - 24 + 4 * i], &params[i], 4);
        return bytes;
    };
    // The accepted set shows that the patch hits the right bytes. Without it the two refusals
    // below could come merely from a damaged record.
    EXPECT_TRUE(ReadsBack<CZUVIRecurrenceBaseRule>(monthlyStream({1, 1, 1, 4, 7, 1})));
    EXPECT_FALSE(ReadsBack<CZUVIRecurrenceBaseRule>(monthlyStream({1, 1, 1, 7, 7, 1})));
    EXPECT_FALSE(ReadsBack<CZUVIRecurrenceBaseRule>(monthlyStream({0, 0, 1, 0, 0, 1})));
}

TEST(RecurrenceRule, RegistryTakesOnlyRuleClasses)
{
    // A registry of its own, so ids are handed out from 1 in order of registration: the yearly
    // class gets 2 here, though its rule was read back with id 4 above.
    CZUVIRecurrenceRuleRegistrator registry;
    EXPECT_EQ(0, registry.RegisterRule(nullptr));
    // This class has MFC runtime information but is not a rule, so checking for null alone would
    // not be enough.
    EXPECT_EQ(0, registry.RegisterRule(RUNTIME_CLASS(CZUVIAppointmentPropertyList)));
    EXPECT_EQ(1, registry.RegisterRule(RUNTIME_CLASS(CZUVIRecurrenceRuleDaily)));
    EXPECT_EQ(2, registry.RegisterRule(RUNTIME_CLASS(CZUVIRecurrenceRuleYearly)));
    // The two refused calls have used up neither an id nor a place in the count.
    EXPECT_EQ(2, registry.GetRuleCount());
}
}  // namespace rule_test
