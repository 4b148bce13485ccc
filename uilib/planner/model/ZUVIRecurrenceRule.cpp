/*
 * Computes the dates of daily and weekly recurrence rules by calendar arithmetic, without keeping
 * a list of them. The base class holds the start, the times and the limit, and drives the search:
 * it leaps to an occurrence near the wanted date, then steps forward and tests the results against
 * the limit, while the derived rules supply the leap, the step and the count test. A zero date
 * stands for "no further occurrence" all along this path. Cloning and comparing go through the
 * property list, whereas archives store the fields directly. The count tests and the leaps reckon
 * from the start date, which AdjustStart moves onto a day the rule can produce.
 */
#include "uilib/planner/model/ZUVIRecurrenceRule.h"

#include "uilib/planner/model/ZUVIAppointmentProperty.h"
#include "uilib/planner/model/ZUVIPlannerArchive.h"
#include "uilib/planner/model/ZUVIPlannerDates.h"

#include <cmath>
#include <memory>

// The versionable flag lets CArchive load objects of an older schema instead of throwing, so
// Serialize has to ask for the schema and read accordingly.
IMPLEMENT_SERIAL(CZUVIRecurrenceBaseRule, CObject, VERSIONABLE_SCHEMA | 2)
IMPLEMENT_SERIAL(CZUVIRecurrenceRuleDaily, CZUVIRecurrenceBaseRule, VERSIONABLE_SCHEMA | 2)
IMPLEMENT_SERIAL(CZUVIRecurrenceRuleWeekly, CZUVIRecurrenceBaseRule, VERSIONABLE_SCHEMA | 2)
IMPLEMENT_DYNCREATE(CZUVIRecurrenceRuleRegistrator, CObject)

namespace recurrence_rule
{
LONGLONG Mod7(LONGLONG n)
{
    // The remainder takes the sign of the dividend in C++, so the second step brings it into 0 to
    // 6: -1 gives -1, then 6.
    return (n % 7 + 7) % 7;
}
}  // namespace recurrence_rule

using namespace recurrence_rule;
using planner_dates::FloorDiv;

// --- the base ------------------------------------------------------------------------------------

int CZUVIRecurrenceBaseRule::GetWeekdayIndex(const COleDateTime& date)
{
    // MFC counts from 1 for Sunday to 7 for Saturday; the result runs from 1 for Monday to 7 for
    // Sunday, the same scale as GetBitIndex, so that the two can be subtracted. An invalid date
    // gives -1.
    const int nDayOfWeek = date.GetDayOfWeek();
    if (nDayOfWeek < 1)
        return -1;
    return nDayOfWeek == 1 ? 7 : nDayOfWeek - 1;
}

COleDateTime CZUVIRecurrenceBaseRule::GetMondayOfWeek(const COleDateTime& date)
{
    const int nDayOfWeek = date.GetDayOfWeek();
    // Monday is day 2 and gives a shift of 0; Sunday is day 1, and Mod7(-1) takes it back 6 days,
    // to the Monday that began its week.
    return AddDays(date, -double(Mod7(nDayOfWeek - 2)));
}

LONGLONG CZUVIRecurrenceBaseRule::GetWholeDays(const COleDateTime& from, const COleDateTime& to)
{
    return planner_dates::WholeDays(from, to);
}

int CZUVIRecurrenceBaseRule::GetDaysInMonth(int nMonth, int nYear)
{
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (nMonth < 1 || nMonth > 12)
        return 0;
    // Century years are leap years only when divisible by 400: 1900 has 28 days in February, 2000
    // has 29.
    const bool bLeap = (nYear % 4 == 0 && nYear % 100 != 0) || nYear % 400 == 0;
    return nMonth == 2 && bLeap ? 29 : kDays[nMonth - 1];
}

void CZUVIRecurrenceBaseRule::SetStartDate(const COleDateTime& date)
{
    // SetDate puts the time at midnight, so a start set this way loses its time of day.
    m_dtStart.SetDate(date.GetYear(), date.GetMonth(), date.GetDay());
}

// The end date itself still counts, but the comparison includes the time of day. A limit type
// other than count or date never ends the rule.
BOOL CZUVIRecurrenceBaseRule::IsBeyondLimit(const COleDateTime& cur) const
{
    if (m_nLimitType == RULE_LIMIT_COUNT)
        return IsCountExceeded(cur);
    if (m_nLimitType == RULE_LIMIT_DATE)
        return m_dtLimitEnd < cur;
    return FALSE;
}

// The step is taken from the date as given, so pass an occurrence to get the one after it. A date
// before the start gives the zero date, not the start. An invalid result is handed back as it is,
// for the caller to see by its status.
COleDateTime CZUVIRecurrenceBaseRule::GetNextOccurrence(const COleDateTime& date) const
{
    if (date < m_dtStart)
        return GetZeroDate();
    const COleDateTime cur = StepFrom(date);
    if (cur.GetStatus() != COleDateTime::valid || IsZeroDate(cur))
        return cur;
    return IsBeyondLimit(cur) ? GetZeroDate() : cur;
}

// A start later than the date gives the zero date. Otherwise the result is the start or a later
// occurrence, the first that is not before the date.
COleDateTime CZUVIRecurrenceBaseRule::GetFirstOccurrenceFrom(const COleDateTime& date) const
{
    COleDateTime cur = m_dtStart;
    if (cur > date)
        return GetZeroDate();
    // The leap spares stepping through years of occurrences. It must land on a true occurrence no
    // later than the first one wanted, or the loop below would miss some.
    const COleDateTime jump = GetOccurrenceNear(date);
    if (jump > cur)
    {
        // Later occurrences lie beyond the limit too once this one does, so there is nothing left
        // to step to.
        if (IsBeyondLimit(jump))
            return GetZeroDate();
        cur = jump;
    }
    // When the rule runs out, the zero date test is what ends the loop.
    while (cur < date && cur.GetStatus() == COleDateTime::valid && !IsZeroDate(cur))
    {
        const COleDateTime next = GetNextOccurrence(cur);
        // a rule that does not move forward has no further occurrence
        if (next.GetStatus() == COleDateTime::valid && !IsZeroDate(next) && !(next > cur))
            return GetZeroDate();
        cur = next;
    }
    return cur;
}

// The caller owns the copy. State travels through GetProperties and SetProperties, so a field that
// a derived rule leaves out of either is not copied.
CZUVIRecurrenceBaseRule* CZUVIRecurrenceBaseRule::Clone() const
{
    std::unique_ptr<CObject> pObject(GetRuntimeClass()->CreateObject());
    auto* pRule = DYNAMIC_DOWNCAST(CZUVIRecurrenceBaseRule, pObject.get());
    if (pRule == nullptr)
        return nullptr;
    CZUVIAppointmentPropertyList props;
    GetProperties(props);
    pRule->SetProperties(props);
    // The rule ID is not among the properties and has to be copied by hand.
    pRule->m_nRuleID = m_nRuleID;
    // Ownership is let go only after the last step that can throw, so a failure on the way frees
    // the half-made copy.
    pObject.release();
    return pRule;
}

// The ID is compared apart because the property list lacks it; two rules with equal settings but
// different IDs are unequal.
BOOL CZUVIRecurrenceBaseRule::IsEqual(const CZUVIRecurrenceBaseRule* pOther) const
{
    if (pOther == nullptr || pOther->m_nRuleID != m_nRuleID)
        return FALSE;
    CZUVIAppointmentPropertyList mine;
    CZUVIAppointmentPropertyList theirs;
    GetProperties(mine);
    pOther->GetProperties(theirs);
    return mine.IsEqual(theirs);
}

void CZUVIRecurrenceBaseRule::GetProperties(CZUVIAppointmentPropertyList& props) const
{
    // The list is emptied here, so a derived rule must call this before adding its own properties.
    props.RemoveAll();
    props.Add(RULEPROP_START_DATE, new CZUVIAppointmentProperty(m_dtStart));
    // Times of day are stored as fractions of a day: 09:00 becomes 0.375.
    props.Add(RULEPROP_TIME_START, new CZUVIAppointmentProperty(double(m_spanTimeStart.GetTotalDays())));
    props.Add(RULEPROP_TIME_FINISH, new CZUVIAppointmentProperty(double(m_spanTimeFinish.GetTotalDays())));
    props.Add(RULEPROP_LIMIT_TYPE, new CZUVIAppointmentProperty(m_nLimitType));
    props.Add(RULEPROP_LIMIT_COUNT, new CZUVIAppointmentProperty(m_nLimitCount));
    props.Add(RULEPROP_LIMIT_DATE, new CZUVIAppointmentProperty(m_dtLimitEnd));
}

// A property missing from the list leaves its field unchanged, so a partial list updates just what
// it names.
void CZUVIRecurrenceBaseRule::SetProperties(const CZUVIAppointmentPropertyList& props)
{
    if (props.GetCount() == 0)
        return;
    if (const auto* pProp = props.GetValue(RULEPROP_START_DATE))
        m_dtStart = pProp->AsDate();
    if (const auto* pProp = props.GetValue(RULEPROP_TIME_START))
        m_spanTimeStart = COleDateTimeSpan(pProp->AsDouble());
    if (const auto* pProp = props.GetValue(RULEPROP_TIME_FINISH))
        m_spanTimeFinish = COleDateTimeSpan(pProp->AsDouble());
    ReadInt(props, RULEPROP_LIMIT_TYPE, m_nLimitType);
    ReadInt(props, RULEPROP_LIMIT_COUNT, m_nLimitCount);
    if (const auto* pProp = props.GetValue(RULEPROP_LIMIT_DATE))
        m_dtLimitEnd = pProp->AsDate();
}

// On a missing property nValue stays untouched, which lets callers pass the field itself.
BOOL CZUVIRecurrenceBaseRule::ReadInt(const CZUVIAppointmentPropertyList& props, DWORD dwID, int& nValue)
{
    const auto* pProp = props.GetValue(dwID);
    if (pProp == nullptr)
        return FALSE;
    nValue = pProp->AsInt();
    return TRUE;
}

void CZUVIRecurrenceBaseRule::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        // The order here is the archive format and must match the reading below; the rule ID comes
        // last because schema 1 lacks it.
        ar << m_dtStart << m_spanTimeStart << m_spanTimeFinish << m_nLimitType << m_dtLimitEnd << m_nLimitCount
           << m_nRuleID;
        return;
    }
    // CArchive gives the schema out once per object and then resets it, so it is kept in a local,
    // and derived rules cannot ask for it again.
    const UINT nSchema = ar.GetObjectSchema();
    ar >> m_dtStart >> m_spanTimeStart >> m_spanTimeFinish >> m_nLimitType >> m_dtLimitEnd >> m_nLimitCount;
    ZUVICheckCalendarDates({m_dtStart, m_dtLimitEnd});
    if (nSchema > 1)
        ar >> m_nRuleID;
}

// --- daily ---------------------------------------------------------------------------------------

BOOL CZUVIRecurrenceRuleDaily::SetType(int nType)
{
    if (nType != 0 && nType != 1)
        return FALSE;
    m_nType = nType;
    return TRUE;
}

void CZUVIRecurrenceRuleDaily::Serialize(CArchive& ar)
{
    CZUVIRecurrenceBaseRule::Serialize(ar);
    if (ar.IsStoring())
    {
        ar << m_nType << m_nSpanDays;
        return;
    }
    int nType = 0;
    ar >> nType >> m_nSpanDays;
    // The type goes through SetType so that a value other than 0 or 1 stops the load instead of
    // reaching the date arithmetic.
    if (!SetType(nType))
        AfxThrowArchiveException(CArchiveException::genericException);
    // An ID still at zero, which schema 1 does not supply, is replaced by that of the rule's kind.
    if (m_nRuleID == 0)
        m_nRuleID = GetKindID();
}

void CZUVIRecurrenceRuleDaily::GetProperties(CZUVIAppointmentPropertyList& props) const
{
    CZUVIRecurrenceBaseRule::GetProperties(props);
    props.Add(RULEPROP_PARAM1, new CZUVIAppointmentProperty(m_nType));
    props.Add(RULEPROP_PARAM2, new CZUVIAppointmentProperty(m_nSpanDays));
}

void CZUVIRecurrenceRuleDaily::SetProperties(const CZUVIAppointmentPropertyList& props)
{
    CZUVIRecurrenceBaseRule::SetProperties(props);
    // An unknown type is refused by SetType and the former one stays.
    int nType = 0;
    if (ReadInt(props, RULEPROP_PARAM1, nType))
        SetType(nType);
    ReadInt(props, RULEPROP_PARAM2, m_nSpanDays);
}

// Type 1 recurs on weekdays, so a weekend start moves on to Monday; IsCountExceeded relies on a
// weekday start. The moved start falls at midnight.
void CZUVIRecurrenceRuleDaily::AdjustStart()
{
    if (m_nType != 1)
        return;
    const int nDayOfWeek = m_dtStart.GetDayOfWeek();
    if (nDayOfWeek == 1)
        SetStartDate(AddDays(m_dtStart, 1));
    else if (nDayOfWeek == 7)
        SetStartDate(AddDays(m_dtStart, 2));
}

COleDateTime CZUVIRecurrenceRuleDaily::StepFrom(const COleDateTime& date) const
{
    // A span below one day would never move forward, so it ends the series.
    if (m_nType == 0)
        return m_nSpanDays < 1 ? GetZeroDate() : AddDays(date, m_nSpanDays);
    COleDateTime cur = AddDays(date, 1);
    const int nDayOfWeek = cur.GetDayOfWeek();
    // From a Friday the next day is Saturday, and two more days reach Monday.
    if (nDayOfWeek == 1)
        cur = AddDays(cur, 1);
    else if (nDayOfWeek == 7)
        cur = AddDays(cur, 2);
    return cur;
}

BOOL CZUVIRecurrenceRuleDaily::IsCountExceeded(const COleDateTime& cur) const
{
    if (m_nType == 1)
    {
        const LONGLONG nDays = GetWholeDays(m_dtStart, cur);
        // Counts the weekends crossed since the Monday of the start's week. From a Thursday to the
        // next Tuesday there are 5 days and 8 / 7 = 1 weekend, so Tuesday is occurrence 5 + 1 - 2
        // = 4 and exceeds a limit of 3.
        const LONGLONG nWeeks = GetWholeDays(GetMondayOfWeek(m_dtStart), cur) / 7;
        return nDays + 1 - 2 * nWeeks > LONGLONG(m_nLimitCount);
    }
    // This is the offset of the first occurrence past the limit: every 2 days, 3 times, gives days
    // 0, 2 and 4, and day 6 is beyond. Multiplying as doubles avoids integer overflow.
    const double dDays = double(m_nSpanDays) * double(m_nLimitCount);
    return AddDays(m_dtStart, dDays) <= cur;
}

COleDateTime CZUVIRecurrenceRuleDaily::GetOccurrenceNear(const COleDateTime& date) const
{
    const LONGLONG nDays = GetWholeDays(m_dtStart, date);
    if (m_nType == 0)
    {
        if (m_nSpanDays < 1 || nDays < 2 * LONGLONG(m_nSpanDays))
            return m_dtStart;
        // Stays one step short of the date. Every 3 days, with the date 11 days after the start,
        // 11 / 3 - 1 = 2 steps lead to day 6, and stepping does the rest.
        return AddDays(m_dtStart, double((nDays / m_nSpanDays - 1) * LONGLONG(m_nSpanDays)));
    }
    // every weekday after the start is an occurrence at the start's time of day
    if (nDays < 4)
        return m_dtStart;
    COleDateTime jump = AddDays(m_dtStart, double(nDays - 3));
    // A weekend day is no occurrence, so the leap backs up to Friday; the last line keeps it from
    // falling before the start.
    while (GetWeekdayIndex(jump) > 5)
        jump = AddDays(jump, -1);
    return jump > m_dtStart ? jump : m_dtStart;
}

// --- weekly --------------------------------------------------------------------------------------

DWORD CZUVIRecurrenceRuleWeekly::GetDayBit(int nDayOfWeek)
{
    if (nDayOfWeek == 1)
        return RULE_DAY_SUNDAY;
    // Monday is the lowest bit: Wednesday, day 4, gives 1 << 2 = 4.
    if (nDayOfWeek >= 2 && nDayOfWeek <= 7)
        return DWORD(1) << (nDayOfWeek - 2);
    return RULE_DAY_MONDAY;
}

// The inverse of GetDayBit. It takes a single bit; zero or a mix of days gives 0.
int CZUVIRecurrenceRuleWeekly::GetDayOfWeek(DWORD dwBit)
{
    for (int nIndex = 1; nIndex <= 7; ++nIndex)
        if (dwBit == DWORD(1) << (nIndex - 1))
            return nIndex == 7 ? 1 : nIndex + 1;
    return 0;
}

int CZUVIRecurrenceRuleWeekly::GetBitIndex(DWORD dwBit)
{
    for (int nIndex = 1; nIndex <= 7; ++nIndex)
        if (dwBit == DWORD(1) << (nIndex - 1))
            return nIndex;
    return 0;
}

// The day count and the first and last day are derived from the mask and must change with it, so
// set days through here. Monday, Wednesday and Friday, mask 21, give 3, 1 and 16. An empty mask is
// refused and the former days stay, since IsCountExceeded divides by the count.
BOOL CZUVIRecurrenceRuleWeekly::SetDays(DWORD dwDays)
{
    dwDays &= RULE_DAY_ALL;
    if (dwDays == 0)
        return FALSE;
    m_dwDays = dwDays;
    m_nDayCount = 0;
    m_dwFirstDay = 0;
    for (DWORD dwBit = RULE_DAY_MONDAY; dwBit <= RULE_DAY_SUNDAY; dwBit <<= 1)
    {
        if ((dwDays & dwBit) == 0)
            continue;
        ++m_nDayCount;
        if (m_dwFirstDay == 0)
            m_dwFirstDay = dwBit;
        m_dwLastDay = dwBit;
    }
    return TRUE;
}

// Looks only later in the same week and falls back to Monday's bit; StepFrom deals with the last
// chosen day before asking.
DWORD CZUVIRecurrenceRuleWeekly::GetNextDay(DWORD dwBit) const
{
    for (DWORD dwNext = dwBit << 1; dwNext <= RULE_DAY_SUNDAY; dwNext <<= 1)
        if (m_dwDays & dwNext)
            return dwNext;
    return RULE_DAY_MONDAY;
}

void CZUVIRecurrenceRuleWeekly::Serialize(CArchive& ar)
{
    CZUVIRecurrenceBaseRule::Serialize(ar);
    if (ar.IsStoring())
    {
        ar << m_nSpanWeeks << m_dwDays;
        return;
    }
    DWORD dwDays = 0;
    ar >> m_nSpanWeeks >> dwDays;
    if (!SetDays(dwDays))
        AfxThrowArchiveException(CArchiveException::genericException);
    if (m_nRuleID == 0)
        m_nRuleID = GetKindID();
}

void CZUVIRecurrenceRuleWeekly::GetProperties(CZUVIAppointmentPropertyList& props) const
{
    CZUVIRecurrenceBaseRule::GetProperties(props);
    props.Add(RULEPROP_PARAM1, new CZUVIAppointmentProperty(m_nSpanWeeks));
    props.Add(RULEPROP_PARAM2, new CZUVIAppointmentProperty(int(m_dwDays)));
}

void CZUVIRecurrenceRuleWeekly::SetProperties(const CZUVIAppointmentPropertyList& props)
{
    CZUVIRecurrenceBaseRule::SetProperties(props);
    ReadInt(props, RULEPROP_PARAM1, m_nSpanWeeks);
    int nDays = 0;
    // SetDays keeps the derived day fields in step with the mask.
    if (ReadInt(props, RULEPROP_PARAM2, nDays))
        SetDays(DWORD(nDays));
}

// Moves the start forward to the week's first chosen day, even from another chosen day: with
// Monday and Wednesday chosen, a Wednesday start shifts by Mod7(1 - 3) = 5 days to Monday. The
// count test reckons on a full first week.
void CZUVIRecurrenceRuleWeekly::AdjustStart()
{
    const LONGLONG nShift = Mod7(GetBitIndex(m_dwFirstDay) - GetWeekdayIndex(m_dtStart));
    if (nShift != 0 && m_dtStart.GetStatus() == COleDateTime::valid)
        SetStartDate(AddDays(m_dtStart, double(nShift)));
}

COleDateTime CZUVIRecurrenceRuleWeekly::StepFrom(const COleDateTime& date) const
{
    if (m_nSpanWeeks < 1)
        return GetZeroDate();
    const int nDay = GetWeekdayIndex(date);
    // After the last chosen day the pattern skips to the first chosen day of the next active week.
    // With Monday and Wednesday every 2 weeks, Wednesday leads to its week's Monday plus 14 days.
    if (nDay == GetBitIndex(m_dwLastDay))
        return AddDays(GetMondayOfWeek(date), double(GetBitIndex(m_dwFirstDay) - 1) + 7.0 * m_nSpanWeeks);
    const int nNext = GetBitIndex(GetNextDay(GetDayBit(date.GetDayOfWeek())));
    return AddDays(date, double(Mod7(nNext - nDay)));
}

BOOL CZUVIRecurrenceRuleWeekly::IsCountExceeded(const COleDateTime& cur) const
{
    const LONGLONG nCount = m_nLimitCount;
    // Whole rounds of the chosen days come first, the rest below. Monday and Wednesday every 2
    // weeks, 3 times: one round is 14 days, and the one left over adds position 1, giving 15. The
    // third occurrence, on day 14, passes; the Wednesday on day 16 is beyond.
    LONGLONG nSpan = FloorDiv(nCount, m_nDayCount) * LONGLONG(m_nSpanWeeks) * 7;
    const LONGLONG nRest = nCount - FloorDiv(nCount, m_nDayCount) * m_nDayCount;
    if (nRest > 0)
    {
        // the position (1 Monday .. 7 Sunday) of the rest'th chosen day
        LONGLONG nSeen = 0;
        for (int nIndex = 1; nIndex <= 7; ++nIndex)
            if ((m_dwDays & (DWORD(1) << (nIndex - 1))) && ++nSeen == nRest)
            {
                nSpan += nIndex;
                break;
            }
    }
    return (cur - GetMondayOfWeek(m_dtStart)).GetTotalDays() >= double(nSpan);
}

COleDateTime CZUVIRecurrenceRuleWeekly::GetOccurrenceNear(const COleDateTime& date) const
{
    // a start after the week's last chosen day runs one week off the cycle: step from it instead
    if (m_nSpanWeeks < 1 || GetWeekdayIndex(m_dtStart) > GetBitIndex(m_dwLastDay))
        return m_dtStart;
    const COleDateTime monday = GetMondayOfWeek(m_dtStart);
    const LONGLONG nWeeks = FloorDiv(GetWholeDays(monday, date), 7);
    // the first chosen day of a pattern week before the date's is always an occurrence
    const LONGLONG nCycles = nWeeks / m_nSpanWeeks - 1;
    // Cycle zero is the start's own week, whose first chosen day may lie before the start, so the
    // start is returned instead.
    if (nCycles < 1)
        return m_dtStart;
    return AddDays(monday, double(nCycles * m_nSpanWeeks * 7 + GetBitIndex(m_dwFirstDay) - 1));
}

// --- the registry --------------------------------------------------------------------------------

int CZUVIRecurrenceRuleRegistrator::RegisterRule(CRuntimeClass* pClass)
{
    // Zero means refused, which is why accepted classes are numbered from 1.
    if (pClass == nullptr || !pClass->IsDerivedFrom(RUNTIME_CLASS(CZUVIRecurrenceBaseRule)))
        return 0;
    return int(m_arRules.Add(pClass)) + 1;
}

CZUVIRecurrenceRuleRegistrator& CZUVIRecurrenceRuleRegistrator::GetInstance()
{
    // Built on the first call, so rules can register during static initialization whatever the
    // order of the source files.
    static CZUVIRecurrenceRuleRegistrator registrator;
    return registrator;
}
