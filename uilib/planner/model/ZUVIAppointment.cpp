/*
 * Keeps one calendar entry: its interval, cached time texts, colours, images, recurrence state,
 * sort position and the rectangles it was last laid out in. Code that changes the dates must
 * refresh the cached texts, since the tooltip reads those and not the dates. A series is one
 * master that owns its rule, plus clones that CreateRecurrenceClone makes for single dates and
 * that own no rule. Layout runs as reset, then one rectangle per day; the getters and hit tests
 * prefer the resulting pieces and fall back to a single rectangle when there are none. Sorting and
 * comparing share the same key, so they agree.
 */
#include "uilib/planner/model/ZUVIAppointment.h"

#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/core/application/ZUVIWorkspace.h"
#include "uilib/planner/model/ZUVIAppointmentProperty.h"
#include "uilib/planner/model/ZUVIPlannerArchive.h"
#include "uilib/planner/model/ZUVIPlannerDates.h"
#include "uilib/planner/model/ZUVIRecurrence.h"
#include "uilib/planner/model/ZUVIRecurrenceRule.h"

#include <algorithm>
#include <cmath>
#include <cwctype>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

// The runtime class made here is also what CreateRecurrenceClone uses to build an object of the
// master's own class. Load does not look at the schema number; it chooses the stream layout by the
// workspace data version.
IMPLEMENT_SERIAL(CZUVIAppointment, CObject, VERSIONABLE_SCHEMA | 1)

namespace appointment
{
constexpr int kToolTipDescriptionLength = 256;
// Streams from before the resource id was written carry an older workspace data version.
constexpr int kResourceIDDataVersion = 0xA0000;

// Dates before 30 December 1899 keep their time of day as a positive fraction: this is the
// value on one straight line.
double LinearValue(const COleDateTime& date)
{
    // OLE dates before the zero date count days downwards but the time of day upwards. For example
    // -1.25 is 06:00 on 29 December 1899; the whole part is -1, so the result is 2 * -1 + 1.25 =
    // -0.75, six hours into that day.
    const double dValue = date.m_dt;
    if (dValue >= 0)
        return dValue;
    const double dDays = std::trunc(dValue);
    return 2 * dDays - dValue;
}

// A date as a key that orders: valid dates first, then by the whole second.
std::tuple<int, LONGLONG> SecondKey(const COleDateTime& date)
{
    // Invalid dates share one key, so they are equal to each other and come after the valid ones.
    // Rounding to seconds keeps floating-point noise in the date from splitting equal times.
    if (date.GetStatus() != COleDateTime::valid || !std::isfinite(date.m_dt))
        return {1, 0};
    return {0, mfc_rounding::RoundHalfAway(LinearValue(date) * 86400.0)};
}

// The day that holds the second, counted down for seconds before the zero date.
LONGLONG DayOfSeconds(LONGLONG nSeconds)
{
    // Plain division would round towards zero and put second -1 on day 0. Here -1 and -86400 both
    // give day -1, and -86401 gives day -2.
    return nSeconds >= 0 ? nSeconds / 86400 : -((-nSeconds + 86399) / 86400);
}

LONGLONG SpanKey(const COleDateTimeSpan& span)
{
    // LLONG_MIN marks a span that cannot be measured. A caller must test for it before negating,
    // as its negation does not fit in a LONGLONG.
    if (span.GetStatus() != COleDateTimeSpan::valid || !std::isfinite(span.m_span))
        return LLONG_MIN;
    return mfc_rounding::RoundHalfAway(span.m_span * 86400.0);
}

// Needs no more than operator< of the type and returns -1, 0 or 1, so the result can be tested
// directly in an if.
template <typename T>
int Order(const T& a, const T& b)
{
    return a < b ? -1 : (b < a ? 1 : 0);
}

// Case-insensitive in the same folding as the first-character test, so that the whole is one
// ordering.
int CompareFolded(const CString& a, const CString& b)
{
    // A text that is the beginning of the other comes first, because the lengths decide once the
    // common part is equal.
    const int nLength = std::min(a.GetLength(), b.GetLength());
    for (int i = 0; i < nLength; ++i)
        if (const int n = Order(std::towupper(a[i]), std::towupper(b[i])))
            return n;
    return Order(a.GetLength(), b.GetLength());
}

int CompareDescriptions(const CString& a, const CString& b)
{
    // equal texts, as the occurrences of a series have, need neither folding nor a library call
    if (a.GetLength() == b.GetLength() && std::equal(a.GetString(), a.GetString() + a.GetLength(), b.GetString()))
        return 0;
    // Texts whose first letters fold to the same character are ordered by exact character codes,
    // so "Apple" comes before "apple". With different first letters the folded order decides, so
    // "apple" comes before "Zebra" although the code of Z is lower than that of a.
    if (!a.IsEmpty() && !b.IsEmpty() && std::towupper(a[0]) == std::towupper(b[0]))
        return Order(a.Compare(b), 0);
    return CompareFolded(a, b);
}

// Everything the ordering looks at before the descriptions, worked out once per appointment: by
// resource, a start that is not valid last, with mode 1 by the start's day and long before short
// on it, then by the start and longer first. Kept small, as a long range's sort moves it often.
struct SortKey
{
    // The order of the fields is the order of comparison, because the operator below is defaulted.
    // Moving a field changes the sort.
    UINT nResource = 0;
    int nInvalid = 0;
    // On day 5 a long appointment gets 10 and a short one 11, so long ones lead their day whatever
    // their start time. In other modes it stays 0 and has no influence.
    LONGLONG nDayShort = 0;  // mode 1 only: the day times two, plus one for a short appointment
    LONGLONG nStart = 0;
    LONGLONG nShorter = 0;  // the duration negated: longer first

    auto operator<=>(const SortKey&) const = default;
};

SortKey MakeSortKey(const CZUVIAppointment& app, int nMode)
{
    // Mode 1 is the one value treated specially here. An invalid start leaves nStart at 0, and
    // nInvalid, compared earlier, is what puts the appointment last in its resource.
    SortKey key;
    key.nResource = app.GetResourceID();
    std::tie(key.nInvalid, key.nStart) = SecondKey(app.GetStart());
    if (nMode == 1)
        key.nDayShort = DayOfSeconds(key.nStart) * 2 + (app.IsLong() ? 0 : 1);
    const LONGLONG nDuration = SpanKey(app.GetDuration());
    // An unmeasurable duration becomes the largest value, so it follows the other appointments
    // with the same start, and LLONG_MIN is not negated.
    key.nShorter = nDuration == LLONG_MIN ? LLONG_MAX : -nDuration;
    return key;
}

// An appointment with its key and its place in the array handed over, which orders those the
// ordering finds equal: they keep the order they came in, without the buffer a stable sort asks for.
struct KeyedAppointment
{
    SortKey key;
    CZUVIAppointment* pApp;
    INT_PTR nPosition;
};

// What a key orders by first: the resource, whether the start is valid and, with mode 1, the day.
std::tuple<UINT, int, LONGLONG> DayGroup(const SortKey& key)
{
    // The shift drops the long or short bit and leaves the day. It works for negative days too: a
    // short appointment on day -1 has -2 + 1 = -1, and -1 >> 1 is -1.
    return {key.nResource, key.nInvalid, key.nDayShort >> 1};
}

// A query hands its appointments over day after day: then each day's run is sorted alone, a cost
// that follows the days and not the log of all that was found.
template <class Less>
void SortKeyed(std::vector<KeyedAppointment>& keyed, Less less)
{
    // The comparison passed in must order by this group before anything else. Otherwise sorting
    // the runs one by one would give a different result from sorting the whole vector.
    const auto groupBefore = [](const KeyedAppointment& a, const KeyedAppointment& b)
    { return DayGroup(a.key) < DayGroup(b.key); };
    if (!std::is_sorted(keyed.begin(), keyed.end(), groupBefore))
    {
        std::sort(keyed.begin(), keyed.end(), less);
        return;
    }
    for (auto first = keyed.begin(); first != keyed.end();)
    {
        // The groups are known to ascend here, so the first element that is greater than the run's
        // head ends the run. Starting at first + 1 is valid because the loop condition rules out
        // an empty rest.
        const auto last =
            std::find_if(first + 1, keyed.end(), [&](const KeyedAppointment& k) { return groupBefore(*first, k); });
        std::sort(first, last, less);
        first = last;
    }
}

CString ReadLocale(LCID lcid, LCTYPE type)
{
    // A failed call, which includes a value too long for the buffer, gives an empty string, so
    // callers have to cope with a missing separator or marker.
    wchar_t szValue[80] = {};
    if (::GetLocaleInfoW(lcid, type, szValue, int(std::size(szValue))) == 0)
        return CString();
    return CString(szValue);
}

// A literal in a time picture: a quote inside it is doubled, or it would end the literal early.
CString Quoted(const CString& text)
{
    // For example o'clock becomes 'o''clock'.
    CString strEscaped = text;
    strEscaped.Replace(_T("'"), _T("''"));
    return _T("'") + strEscaped + _T("'");
}

// The time text of a date that has none: dashes in place of the numbers, the locale's separator
// between them.
CString NoTimeText(DWORD dwFlags, LCID lcid)
{
    // With a colon as separator, TIME_NOSECONDS gives --:-- and no flags give --:--:--.
    const CString strSeparator = ReadLocale(lcid, LOCALE_STIME);
    CString strText = _T("--");
    if ((dwFlags & TIME_NOMINUTESORSECONDS) == 0)
    {
        strText += strSeparator + _T("--");
        if ((dwFlags & TIME_NOSECONDS) == 0)
            strText += strSeparator + _T("--");
    }
    return strText;
}
}  // namespace appointment

using namespace appointment;
using namespace planner_dates;

CZUVIAppointment::CZUVIAppointment()
{
    // Init does not touch the dates, the description, the colours or the cached texts, so their
    // starting values do not come from here.
    Init();
}

CZUVIAppointment::~CZUVIAppointment()
{
    // The edit control goes first, while the rest of the appointment is still intact. The rule
    // belongs to the master alone, so a clone must not delete it.
    DestroyEditControl();
    if (!m_bRecurrenceClone)
        delete m_pRecurrence;
}

void CZUVIAppointment::Init()
{
    // Overwrites m_pRecurrence without deleting it, so an object that may hold a rule has to
    // release it first, as Load does.
    m_bAllDay = FALSE;
    m_rectDraw.SetRectEmpty();
    m_rectPrint.SetRectEmpty();
    m_rectEdit.SetRectEmpty();
    m_rectEditHit.SetRectEmpty();
    m_bVisibleDraw = TRUE;
    m_bVisiblePrint = TRUE;
    m_dwDrawFlags = 0;
    m_bSelected = FALSE;
    m_lstImages.RemoveAll();
    m_bRecurrence = FALSE;
    m_dwRecurrenceID = 0;
    m_bRecurrenceClone = FALSE;
    m_dtRecurrenceDate = COleDateTime(0.0);
    m_bRecurrenceException = FALSE;
    m_pRecurrence = nullptr;
    m_nResourceID = 0;
}

// --- archive -------------------------------------------------------------------------------------

void CZUVIAppointment::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        Store(ar);
    else
        Load(ar);
}

void CZUVIAppointment::Store(CArchive& ar) const
{
    // The order and types written here are the stream format, and Load reads them back in the same
    // sequence. A change on one side needs the same change on the other.
    ar << m_dtStart << m_dtFinish << m_strDescription << m_bAllDay << DWORD(m_clrBackground) << DWORD(m_clrDuration)
       << DWORD(m_clrForeground) << m_bRecurrence;
    if (m_bRecurrence)
    {
        // A clone writes its exception flag where a master writes its rule object, so the clone
        // flag must come before either for Load to know which follows.
        ar << m_dwRecurrenceID << m_dtRecurrenceDate << m_bRecurrenceClone;
        if (m_bRecurrenceClone)
            ar << m_bRecurrenceException;
        else
            ar.WriteObject(m_pRecurrence);
    }
    // Written unconditionally, whereas Load reads it depending on the workspace data version.
    ar << m_nResourceID;
    // CList::Serialize is not const, though storing leaves the list as it is.
    const_cast<CList<int, int>&>(m_lstImages).Serialize(ar);
}

BOOL CZUVIAppointment::IsResourceIDStored() const
{
    // With no workspace there is no version to ask for, and the stream is taken to have the
    // current layout.
    const CZUVIWorkspace* pWorkspace = ZUVIGetWorkspace();
    if (pWorkspace == nullptr)
        return TRUE;
    // a version not known yet is the current one: a stream this program wrote always reads back
    const int nVersion = pWorkspace->GetDataVersion();
    return nVersion == -1 || nVersion >= kResourceIDDataVersion;
}

void CZUVIAppointment::Load(CArchive& ar)
{
    // Releases a rule the object still holds. It has to precede Init, which would set the pointer
    // to null and leak the rule.
    SetRecurrence(nullptr);
    Init();
    // Read into a local because SetAllDay acts on a change. Init has set the member to FALSE, so a
    // stored TRUE goes through and cuts both dates to their day.
    BOOL bAllDay = FALSE;
    DWORD dwBackground = 0;
    DWORD dwDuration = 0;
    DWORD dwForeground = 0;
    ar >> m_dtStart >> m_dtFinish >> m_strDescription >> bAllDay;
    // The check comes before SetAllDay, which already calculates with the dates.
    ZUVICheckCalendarDates({m_dtStart, m_dtFinish});
    SetAllDay(bAllDay);
    ar >> dwBackground >> dwDuration >> dwForeground >> m_bRecurrence;
    m_clrBackground = dwBackground;
    m_clrDuration = dwDuration;
    m_clrForeground = dwForeground;
    if (m_bRecurrence)
    {
        ar >> m_dwRecurrenceID >> m_dtRecurrenceDate >> m_bRecurrenceClone;
        ZUVICheckCalendarDates({m_dtRecurrenceDate});
        if (m_bRecurrenceClone)
            ar >> m_bRecurrenceException;
        else
            SetRecurrence(ZUVI_READ_OWNED(ar, CZUVIRecurrence));
    }
    // Stays 0 for streams that hold no id, matching the value from Init, and the image list then
    // follows directly.
    UINT nResourceID = 0;
    if (IsResourceIDStored())
    {
        ar >> nResourceID;
        m_nResourceID = nResourceID;
    }
    // The texts are not in the stream, so they are built again from the dates and the user's
    // current locale.
    UpdateTimeText();
    m_lstImages.Serialize(ar);
}

// --- times and texts -----------------------------------------------------------------------------

void CZUVIAppointment::SetInterval(const COleDateTime& start, const COleDateTime& finish)
{
    // Unchanged dates return early and save the formatting of both texts, which takes several
    // locale calls.
    if (start == m_dtStart && finish == m_dtFinish)
        return;
    if (!(start == m_dtStart))
        m_dtStart = start;
    if (!(finish == m_dtFinish))
        m_dtFinish = finish;
    // An all-day appointment holds whole days: times of day passed in are dropped before the texts
    // are made.
    if (m_bAllDay)
    {
        m_dtStart = CutToDay(m_dtStart);
        m_dtFinish = CutToDay(m_dtFinish);
    }
    UpdateTimeText();
}

void CZUVIAppointment::SetAllDay(BOOL bAllDay)
{
    // Reduced to TRUE or FALSE first, as another nonzero value would look like a change against
    // the stored flag.
    bAllDay = bAllDay != FALSE;
    if (bAllDay == m_bAllDay)
        return;
    // The flag is set before SetInterval is called. Turning it off does not bring back the times
    // of day that were cut, so both dates stay at midnight.
    m_bAllDay = bAllDay;
    if (bAllDay)
        SetInterval(CutToDay(m_dtStart), CutToDay(m_dtFinish));
}

void CZUVIAppointment::SetDescription(const CString& strDescription)
{
    if (m_strDescription.Compare(strDescription) != 0)
        m_strDescription = strDescription;
}

void CZUVIAppointment::SetImages(const CList<int, int>& lstImages)
{
    // Given its own list, RemoveAll would empty the source before it is copied.
    if (&lstImages == &m_lstImages)
        return;
    m_lstImages.RemoveAll();
    m_lstImages.AddTail(&lstImages);
}

COleDateTimeSpan CZUVIAppointment::GetDuration() const
{
    // The finish of an all-day appointment is its last day, counted in full. From 3 May to 5 May
    // the difference is 2 days and the duration 3.
    COleDateTimeSpan span = m_dtFinish - m_dtStart;
    if (m_bAllDay)
        span += COleDateTimeSpan(1.0);
    return span;
}

BOOL CZUVIAppointment::IsMultiDay() const
{
    // Measures length and not midnights crossed: 09:00 to 09:00 the next day counts, 22:00 to
    // 02:00 does not, although IsOneDay is false for both. The tolerance keeps rounding in the
    // date values from turning a full day into slightly less.
    const COleDateTimeSpan span = m_dtFinish - m_dtStart;
    return span.GetStatus() == COleDateTimeSpan::valid && span.GetTotalDays() >= 1.0 - kHalfSecond;
}

BOOL CZUVIAppointment::IsOneDay() const
{
    return IsSameDay(m_dtStart, m_dtFinish);
}

void CZUVIAppointment::UpdateTimeText()
{
    // Must be called after the dates are written directly. SetInterval does so itself, while
    // SetProperties and CreateRecurrenceClone first check whether the minutes of day have changed.
    m_strStart = FormatTime(m_dtStart, TIME_NOSECONDS, FALSE, LOCALE_USER_DEFAULT);
    m_strStart.MakeLower();
    m_strFinish = FormatTime(m_dtFinish, TIME_NOSECONDS, FALSE, LOCALE_USER_DEFAULT);
    m_strFinish.MakeLower();
}

CString CZUVIAppointment::FormatTime(const COleDateTime& date, DWORD dwFlags, BOOL bNoFormat, LCID lcid)
{
    // A date with no time of day shows dashes where the numbers go, not a time it does not hold.
    if (date.GetHour() < 0)
        return NoTimeText(dwFlags, lcid);
    SYSTEMTIME st{};
    // Just the time of day is formatted, so when the date cannot be converted or lies before 1601,
    // where Windows system times begin, the date fields can stay zero.
    if (!date.GetAsSystemTime(st) || st.wYear < 1601)
    {
        st = SYSTEMTIME{};
        st.wHour = WORD(date.GetHour());
        st.wMinute = WORD(date.GetMinute());
        st.wSecond = WORD(date.GetSecond());
    }
    CString strFormat;
    if (!bNoFormat)
    {
        // Builds the picture by hand from the locale's settings. With a 12-hour clock, a colon and
        // PM placed after the time, TIME_NOSECONDS gives h':'mm'PM', so 14:05 reads 2:05PM and
        // UpdateTimeText lowers it to 2:05pm.
        const bool b24 = (dwFlags & TIME_FORCE24HOURFORMAT) != 0 || ReadLocale(lcid, LOCALE_ITIME) == _T("1");
        strFormat = b24 ? _T("H") : _T("h");
        // Doubling the letter asks for a leading zero: H becomes HH and 9 is shown as 09.
        if (ReadLocale(lcid, LOCALE_ITLZERO) == _T("1"))
            strFormat += strFormat;
        const CString strSeparator = Quoted(ReadLocale(lcid, LOCALE_STIME));
        if ((dwFlags & TIME_NOMINUTESORSECONDS) == 0)
        {
            strFormat += strSeparator + _T("mm");
            if ((dwFlags & TIME_NOSECONDS) == 0)
                strFormat += strSeparator + _T("ss");
        }
        if (!b24 || (dwFlags & TIME_NOTIMEMARKER) != 0)
        {
            // The marker is quoted because its letters could otherwise be read as picture codes.
            // It joins the time without a space, before or after it as the locale says.
            const CString strMarker = ReadLocale(lcid, st.wHour < 12 ? LOCALE_S1159 : LOCALE_S2359);
            if (!strMarker.IsEmpty())
                strFormat = ReadLocale(lcid, LOCALE_ITIMEMARKPOSN) == _T("1") ? Quoted(strMarker) + strFormat
                                                                              : strFormat + Quoted(strMarker);
        }
    }
    wchar_t szTime[260] = {};
    if (::GetTimeFormatW(lcid, dwFlags, &st, bNoFormat ? nullptr : strFormat.GetString(), szTime,
                         int(std::size(szTime))) == 0)
        return CString();
    return CString(szTime);
}

CString CZUVIAppointment::GetToolTipText() const
{
    CString strText;
    if (!m_bAllDay)
    {
        // Uses the cached texts. A finish equal to the start shows a single time, and an all-day
        // appointment shows its description alone.
        strText = m_strStart;
        if (!(m_dtFinish == m_dtStart))
            strText += _T("-") + m_strFinish;
    }
    if (!m_strDescription.IsEmpty())
    {
        if (!strText.IsEmpty())
            strText += _T("\r\n");
        strText += m_strDescription.GetLength() > kToolTipDescriptionLength
                       ? m_strDescription.Left(kToolTipDescriptionLength)
                       : m_strDescription;
    }
    return strText;
}

// --- properties ----------------------------------------------------------------------------------

void CZUVIAppointment::GetProperties(CZUVIAppointmentPropertyList& props) const
{
    // The resource id and the recurrence state are not part of the list, so code that copies an
    // appointment through it must carry them over separately. Colours travel as int and are cast
    // back in SetProperties.
    props.RemoveAll();
    props.Add(ZUVI_APPOINTMENT_PROPERTY_START, new CZUVIAppointmentProperty(m_dtStart));
    props.Add(ZUVI_APPOINTMENT_PROPERTY_FINISH, new CZUVIAppointmentProperty(m_dtFinish));
    props.Add(ZUVI_APPOINTMENT_PROPERTY_DESCRIPTION, new CZUVIAppointmentProperty(m_strDescription));
    props.Add(ZUVI_APPOINTMENT_PROPERTY_BACKGROUND, new CZUVIAppointmentProperty(int(m_clrBackground)));
    props.Add(ZUVI_APPOINTMENT_PROPERTY_DURATION, new CZUVIAppointmentProperty(int(m_clrDuration)));
    props.Add(ZUVI_APPOINTMENT_PROPERTY_FOREGROUND, new CZUVIAppointmentProperty(int(m_clrForeground)));
    props.Add(ZUVI_APPOINTMENT_PROPERTY_IMAGES, new CZUVIAppointmentPropertyImages(m_lstImages));
    props.Add(ZUVI_APPOINTMENT_PROPERTY_ALLDAY, CZUVIAppointmentProperty::MakeBool(m_bAllDay));
}

void CZUVIAppointment::SetProperties(const CZUVIAppointmentPropertyList& props)
{
    // Properties missing from the list leave their members as they are, so a partial list is a
    // partial update.
    if (props.GetCount() == 0)
        return;
    const auto* pStart = props.GetValue(ZUVI_APPOINTMENT_PROPERTY_START);
    const auto* pFinish = props.GetValue(ZUVI_APPOINTMENT_PROPERTY_FINISH);
    const COleDateTime oldStart = m_dtStart;
    const COleDateTime oldFinish = m_dtFinish;
    // The dates are written directly and not through SetInterval, so the refresh of the texts is
    // decided below against the old values.
    if (pStart != nullptr)
        m_dtStart = pStart->AsCheckedDate();
    if (pFinish != nullptr)
        m_dtFinish = pFinish->AsCheckedDate();
    // Comes after the dates, because turning the flag on cuts the ones just set to their days.
    if (const auto* pAllDay = props.GetValue(ZUVI_APPOINTMENT_PROPERTY_ALLDAY))
        SetAllDay(pAllDay->AsBool());
    // the texts show the times of day only: formatting is skipped when those stay
    if (GetMinuteOfDay(m_dtStart) != GetMinuteOfDay(oldStart) ||
        GetMinuteOfDay(m_dtFinish) != GetMinuteOfDay(oldFinish) || m_strStart.IsEmpty())
        UpdateTimeText();
    if (const auto* pDescription = props.GetValue(ZUVI_APPOINTMENT_PROPERTY_DESCRIPTION))
        SetDescription(pDescription->AsString());
    if (const auto* pColor = props.GetValue(ZUVI_APPOINTMENT_PROPERTY_BACKGROUND))
        m_clrBackground = COLORREF(pColor->AsInt());
    if (const auto* pColor = props.GetValue(ZUVI_APPOINTMENT_PROPERTY_DURATION))
        m_clrDuration = COLORREF(pColor->AsInt());
    if (const auto* pColor = props.GetValue(ZUVI_APPOINTMENT_PROPERTY_FOREGROUND))
        m_clrForeground = COLORREF(pColor->AsInt());
    if (const auto* pImages =
            DYNAMIC_DOWNCAST(CZUVIAppointmentPropertyImages, props.Get(ZUVI_APPOINTMENT_PROPERTY_IMAGES)))
        SetImages(pImages->GetImages());
    // Editing an occurrence makes it an exception to its series. CreateRecurrenceClone calls this
    // method before it sets the clone flag, so a fresh clone is not marked.
    if (m_bRecurrenceClone)
        m_bRecurrenceException = TRUE;
}

// --- recurrence ----------------------------------------------------------------------------------

void CZUVIAppointment::SetRecurrence(CZUVIRecurrence* pRecurrence)
{
    // Takes ownership of the new rule and deletes the previous one first, so the object passed in
    // must not be the one already held. The series id is 0 afterwards, and CreateRecurrenceClone
    // refuses the master until it has one.
    RemoveRecurrence();
    if (pRecurrence == nullptr)
        return;
    m_bRecurrence = TRUE;
    m_pRecurrence = pRecurrence;
    pRecurrence->SetAppointment(this);
    UpdateFromRecurrence();
}

void CZUVIAppointment::RemoveRecurrence()
{
    // Leaves a plain appointment that keeps its dates and texts.
    if (!m_bRecurrenceClone)
    {
        delete m_pRecurrence;
        m_pRecurrence = nullptr;
    }
    m_bRecurrence = FALSE;
    m_dwRecurrenceID = 0;
    m_dtRecurrenceDate = COleDateTime(0.0);
    m_bRecurrenceClone = FALSE;
    m_bRecurrenceException = FALSE;
}

void CZUVIAppointment::UpdateFromRecurrence()
{
    // A clone keeps the dates of its own occurrence; a master takes its dates from the rule.
    if (!m_bRecurrence || m_bRecurrenceClone || m_pRecurrence == nullptr)
        return;
    CZUVIRecurrenceBaseRule* pRule = m_pRecurrence->GetRule();
    if (pRule == nullptr)
        return;
    // Has to run before the start date is read, since the interval is built on the adjusted date.
    pRule->AdjustStart();
    // With the all-day flag still on, SetInterval would cut away the times of day that the rule
    // supplies.
    SetAllDay(FALSE);
    const COleDateTime& start = pRule->GetStartDate();
    SetInterval(start + pRule->GetTimeStart(), start + pRule->GetTimeFinish());
}

CZUVIAppointment* CZUVIAppointment::CreateRecurrenceClone(const CZUVIAppointment* pMaster, const COleDateTime& date)
{
    // A clone cannot serve as a master, and without a series id the occurrence could not be traced
    // back to its series.
    if (pMaster == nullptr || pMaster->m_bRecurrenceClone || pMaster->m_dwRecurrenceID == 0)
        return nullptr;
    // The smart pointer frees the object if it turns out not to be an appointment.
    std::unique_ptr<CObject> pObject(pMaster->GetRuntimeClass()->CreateObject());
    auto* pClone = DYNAMIC_DOWNCAST(CZUVIAppointment, pObject.get());
    if (pClone == nullptr)
        return nullptr;
    // an occurrence shows the master's times of day: it takes the master's texts with them
    pClone->m_dtStart = pMaster->m_dtStart;
    // With dates and texts equal to the master's beforehand, SetProperties finds the minutes
    // unchanged and skips formatting.
    pClone->m_dtFinish = pMaster->m_dtFinish;
    pClone->m_strStart = pMaster->m_strStart;
    pClone->m_strFinish = pMaster->m_strFinish;
    CZUVIAppointmentPropertyList props;
    pMaster->GetProperties(props);
    pClone->SetProperties(props);
    pClone->m_nResourceID = pMaster->m_nResourceID;

    // Taken as the plain difference and not from GetDuration, whose extra day for an all-day
    // appointment would move the finish one day too far.
    const COleDateTimeSpan duration = pClone->m_dtFinish - pClone->m_dtStart;
    const COleDateTime& masterStart = pMaster->m_dtStart;
    // each date taken apart once, not once for every part; -1 for every part of one that is not valid
    SYSTEMTIME day{};
    SYSTEMTIME time{};
    const bool bDay = date.GetAsSystemTime(day);
    const bool bTime = masterStart.GetAsSystemTime(time);
    const auto part = [](bool bValid, WORD wPart) { return bValid ? int(wPart) : -1; };
    // Joins the day of the occurrence with the master's time of day: a master on 3 May from 09:00
    // to 10:30 and the date 10 May give 10 May from 09:00 to 10:30. If either date is invalid, the
    // parts of -1 make the start invalid as well.
    const COleDateTime start(part(bDay, day.wYear), part(bDay, day.wMonth), part(bDay, day.wDay),
                             part(bTime, time.wHour), part(bTime, time.wMinute), part(bTime, time.wSecond));
    pClone->m_dtStart = start;
    pClone->m_dtFinish = start + duration;
    if (pClone->m_strStart.IsEmpty() || GetMinuteOfDay(start) != GetMinuteOfDay(pMaster->m_dtStart) ||
        GetMinuteOfDay(pClone->m_dtFinish) != GetMinuteOfDay(pMaster->m_dtFinish))
        pClone->UpdateTimeText();

    // Set after SetProperties, which would otherwise have marked the clone as an exception.
    pClone->m_bRecurrence = TRUE;
    pClone->m_dwRecurrenceID = pMaster->m_dwRecurrenceID;
    pClone->m_dtRecurrenceDate = date;
    pClone->m_bRecurrenceClone = TRUE;
    pClone->m_bRecurrenceException = FALSE;
    pClone->m_pRecurrence = nullptr;
    // From here the caller owns the clone.
    pObject.release();
    return pClone;
}

// --- ordering ------------------------------------------------------------------------------------

int CZUVIAppointment::CompareAppointments(const CZUVIAppointment* a, const CZUVIAppointment* b, int nMode)
{
    // Neither pointer may be null. Unlike SortAppointments, which falls back on the position in
    // the array, this returns 0 for two appointments with equal keys and descriptions.
    if (a == b)
        return 0;
    if (const int n = Order(MakeSortKey(*a, nMode), MakeSortKey(*b, nMode)))
        return n;
    return CompareDescriptions(a->m_strDescription, b->m_strDescription);
}

LONGLONG CZUVIAppointment::GetOrderSeconds(const COleDateTime& date)
{
    // An invalid date gives the largest value, so it sorts after the valid ones here too.
    const auto [nInvalid, nSeconds] = SecondKey(date);
    return nInvalid != 0 ? LLONG_MAX : nSeconds;
}

int CZUVIAppointment::GetMinuteOfDay(const COleDateTime& date)
{
    const auto [nInvalid, nSeconds] = SecondKey(date);
    if (nInvalid != 0)
        return -1;
    // The remainder of a negative number is negative, so a day is added and the remainder taken
    // again: second -1 becomes 86399, which is minute 1439. For 14:05 the result is 845.
    const LONGLONG nSecondOfDay = (nSeconds % 86400 + 86400) % 86400;
    return int(nSecondOfDay / 60);
}

void CZUVIAppointment::SortAppointments(CZUVIAppointmentArray& ar, INT_PTR nCount, int nMode)
{
    // A count outside the array leaves it untouched. Elements beyond nCount are not sorted.
    if (nCount <= 0 || nCount > ar.GetSize())
        return;
    // the keys are worked out once, not at every comparison; the empty places that a removal leaves in
    // a queried array go to its end
    std::vector<KeyedAppointment> keyed;
    keyed.reserve(size_t(nCount));
    // The appointments of a long range lie all over the heap, most on pages of their own: the key
    // members of a batch are asked for in a loop of a few instructions, so that the waits for
    // their pages and lines overlap, before the keys of the batch are made.
    constexpr INT_PTR kBatch = 32;
    for (INT_PTR first = 0; first < nCount; first += kBatch)
    {
        const INT_PTR last = std::min(first + kBatch, nCount);
        for (INT_PTR i = first; i < last; ++i)
            if (const CZUVIAppointment* pApp = ar.GetData()[i])
            {
                __builtin_prefetch(&pApp->m_dtStart);
                __builtin_prefetch(&pApp->m_nResourceID);
            }
        for (INT_PTR i = first; i < last; ++i)
            if (ar[i] != nullptr)
                keyed.push_back({MakeSortKey(*ar[i], nMode), ar[i], i});
    }
    SortKeyed(keyed,
              [](const KeyedAppointment& a, const KeyedAppointment& b)
              {
                  if (const int n = Order(a.key, b.key))
                      return n < 0;
                  if (const int n = CompareDescriptions(a.pApp->m_strDescription, b.pApp->m_strDescription))
                      return n < 0;
                  // The position makes the order total, so the result does not depend on how
                  // std::sort treats equal elements.
                  return a.nPosition < b.nPosition;
              });
    // Fewer keys than places means there were null entries: A, null, B comes back as A, B, null.
    for (INT_PTR i = 0; i < nCount; ++i)
        ar[i] = size_t(i) < keyed.size() ? keyed[size_t(i)].pApp : nullptr;
}

// --- layout --------------------------------------------------------------------------------------

void CZUVIAppointment::ResetDraw()
{
    // Must run before a new layout. Pieces left in the map would be preferred by the getters, and
    // PlacePart would not recognise its first piece.
    m_rectDraw.SetRectEmpty();
    m_rectEdit.SetRectEmpty();
    m_rectEditHit.SetRectEmpty();
    m_bVisibleDraw = FALSE;
    m_dwDrawFlags = 0;
    m_DSDraw.RemoveAll();
    m_DSDraw.SetConcatenate(TRUE);
}

void CZUVIAppointment::OffsetDrawY(int dy)
{
    m_rectDraw.OffsetRect(0, dy);
    // The edit rectangles are emptied and not moved, so they have to be set again before they are
    // used.
    m_rectEdit.SetRectEmpty();
    m_rectEditHit.SetRectEmpty();
    m_DSDraw.OffsetY(dy);
}

void CZUVIAppointment::ResetPrint()
{
    m_rectPrint.SetRectEmpty();
    m_bVisiblePrint = FALSE;
    m_DSPrint.RemoveAll();
}

void CZUVIAppointment::PlacePart(CZUVIAppointmentDSMap& map, const CZUVIAppointment& app, const CRect& rect,
                                 const COleDateTime& date)
{
    // Expects days in ascending order after a reset, with date at midnight, since the test for the
    // day before the finish adds exactly one day. The first piece need not be the start day, as
    // the view may begin in the middle of the appointment.
    const bool bFirst = map.GetCount() == 0;
    const bool bStartDay = IsSameDay(date, app.m_dtStart);
    const bool bFinishDay = IsSameDay(date, app.m_dtFinish);
    const bool bMidnightFinish = !app.m_bAllDay && app.m_dtFinish.GetHour() == 0 && app.m_dtFinish.GetMinute() == 0;
    bool bFinishPart = bFinishDay;
    CZUVIAppointmentDrawStruct* pDS = nullptr;
    // Take 3 May 22:00 to 5 May 00:00. The piece for 4 May is added, extended to 5 May and given
    // the finish edge; the call for 5 May then adds nothing and extends that last piece. If 5 May
    // is the first day laid out, there is nothing to extend and it gets a piece.
    if (bMidnightFinish && (bFinishDay || date + COleDateTimeSpan(1.0) == app.m_dtFinish))
    {
        // a finish at midnight shows no part of its own: the day before carries the finish edge
        bFinishPart = true;
        if (bFirst || !bFinishDay)
        {
            map.Add(date, rect);
            if (!bFirst)
                map.ExtendLast(app.m_dtFinish);
        }
        else
            map.ExtendLast(date);
        pDS = bFinishDay && !bFirst ? map.GetAt(map.GetCount() - 1) : map.Find(date);
    }
    else
    {
        map.Add(date, rect);
        pDS = map.Find(date);
    }
    if (pDS == nullptr)
        return;
    DWORD dwBorder = pDS->GetBorder();
    if (bFirst)
    {
        // An appointment that began before the first day laid out shows no start edge there, and
        // HitTestEx then offers no start handle.
        if (!bStartDay)
            dwBorder &= ~DWORD(CZUVIAppointmentDrawStruct::BORDER_START);
        if (bFinishPart)
            dwBorder |= CZUVIAppointmentDrawStruct::BORDER_FINISH;
    }
    else if (bFinishPart)
        dwBorder |= CZUVIAppointmentDrawStruct::BORDER_FINISH;
    else
        dwBorder &= ~DWORD(CZUVIAppointmentDrawStruct::BORDER_FINISH);
    pDS->SetBorder(dwBorder);
}

void CZUVIAppointment::SetDrawRect(const CRect& rect, const COleDateTime& date)
{
    // The single rectangle serves appointments within one day and calls without a date; others are
    // kept as one piece per day in the map.
    if (IsZeroDate(date) || IsOneDay())
        m_rectDraw = rect;
    else
        PlacePart(m_DSDraw, *this, rect, date);
}

void CZUVIAppointment::SetPrintRect(const CRect& rect, const COleDateTime& date)
{
    if (IsZeroDate(date) || IsOneDay())
        m_rectPrint = rect;
    else
        PlacePart(m_DSPrint, *this, rect, date);
}

namespace appointment
{
// The piece covering the date, or null for the zero date or an empty map.
template <class DS>
const DS* PartOf(const CZUVIAppointmentDSMap& map, const COleDateTime& date)
{
    // The cast is unchecked, so the caller must name the type its map holds: the extended one for
    // drawing, the plain one for printing.
    if (IsZeroDate(date) || map.GetCount() == 0)
        return nullptr;
    return static_cast<const DS*>(map.Find(date));
}
}  // namespace appointment

CRect CZUVIAppointment::GetDrawRect(const COleDateTime& date) const
{
    const auto* pDS = PartOf<CZUVIAppointmentDrawStructEx>(m_DSDraw, date);
    // A date without a piece falls back to the single rectangle, as do the other getters built on
    // PartOf.
    return pDS != nullptr ? pDS->GetRect() : m_rectDraw;
}

CRect CZUVIAppointment::GetEditRect(const COleDateTime& date) const
{
    const auto* pDS = PartOf<CZUVIAppointmentDrawStructEx>(m_DSDraw, date);
    return pDS != nullptr ? pDS->GetEditRect() : m_rectEdit;
}

CRect CZUVIAppointment::GetEditHitRect(const COleDateTime& date) const
{
    const auto* pDS = PartOf<CZUVIAppointmentDrawStructEx>(m_DSDraw, date);
    return pDS != nullptr ? pDS->GetEditHitRect() : m_rectEditHit;
}

CRect CZUVIAppointment::GetPrintRect(const COleDateTime& date) const
{
    const auto* pDS = PartOf<CZUVIAppointmentDrawStruct>(m_DSPrint, date);
    return pDS != nullptr ? pDS->GetRect() : m_rectPrint;
}

DWORD CZUVIAppointment::GetDrawFlags(const COleDateTime& date) const
{
    const auto* pDS = PartOf<CZUVIAppointmentDrawStructEx>(m_DSDraw, date);
    return pDS != nullptr ? pDS->GetFlags() : m_dwDrawFlags;
}

BOOL CZUVIAppointment::IsVisibleDraw(const COleDateTime& date) const
{
    const auto* pDS = PartOf<CZUVIAppointmentDrawStructEx>(m_DSDraw, date);
    return pDS != nullptr ? pDS->IsVisible() : m_bVisibleDraw;
}

BOOL CZUVIAppointment::IsVisiblePrint(const COleDateTime& date) const
{
    const auto* pDS = PartOf<CZUVIAppointmentDrawStruct>(m_DSPrint, date);
    return pDS != nullptr ? pDS->IsVisible() : m_bVisiblePrint;
}

void CZUVIAppointment::SetVisibleDraw(BOOL bVisible, const COleDateTime& date)
{
    // Unlike the getter, a date that has no piece in a filled map changes nothing here.
    if (IsZeroDate(date) || m_DSDraw.GetCount() == 0)
        m_bVisibleDraw = bVisible;
    else if (CZUVIAppointmentDrawStruct* pDS = m_DSDraw.Find(date))
        pDS->SetVisible(bVisible);
}

void CZUVIAppointment::SetVisiblePrint(BOOL bVisible, const COleDateTime& date)
{
    if (IsZeroDate(date) || m_DSPrint.GetCount() == 0)
        m_bVisiblePrint = bVisible;
    else if (CZUVIAppointmentDrawStruct* pDS = m_DSPrint.Find(date))
        pDS->SetVisible(bVisible);
}

CRect CZUVIAppointment::GetVisibleDrawRect(BOOL bFirst) const
{
    const CRect rect = m_DSDraw.GetVisibleRect(bFirst);
    // A null rectangle from the map means that no piece was visible; the single rectangle then
    // stands in if it is visible itself.
    if (rect.IsRectNull() && m_bVisibleDraw)
        return m_rectDraw;
    return rect;
}

BOOL CZUVIAppointment::PtInDrawRect(CPoint point) const
{
    // As soon as there are pieces, the single rectangle is ignored, even if it would contain the
    // point.
    if (m_DSDraw.GetCount() > 0)
        return m_DSDraw.PtInRect(point);
    return m_bVisibleDraw && m_rectDraw.PtInRect(point);
}

BOOL CZUVIAppointment::PtInEditHitRect(CPoint point) const
{
    if (m_DSDraw.GetCount() > 0)
        return m_DSDraw.PtInEditHitRect(point);
    return m_bVisibleDraw && m_rectEditHit.PtInRect(point);
}

void CZUVIAppointment::DeflateDrawRect(CRect& rect, BOOL bVertical) const
{
    // The margin equals the handle width in HitTestEx. Long appointments lose it at the sides,
    // others at top and bottom if bVertical is set.
    const int d = ZUVIGlobalUtils.ScaleForDpi(4);
    if (IsLong())
        rect.DeflateRect(d, 0);
    else if (bVertical)
        rect.DeflateRect(0, d);
}

void CZUVIAppointment::AdjustEditRect(CPoint point)
{
    // Copies the edit rectangle of the piece under the point, so that GetEditRect without a date
    // returns the piece the user pointed at. With no piece there, the old value stays.
    if (const auto* pDS = static_cast<const CZUVIAppointmentDrawStructEx*>(m_DSDraw.FindByPoint(point)))
        m_rectEdit = pDS->GetEditRect();
}

// --- hit testing ---------------------------------------------------------------------------------

int CZUVIAppointment::HitTest(CPoint point) const
{
    // Long appointments are resized at their left and right edges, others at top and bottom.
    return HitTestEx(point, IsLong() ? 2 : 1);
}

int CZUVIAppointment::HitTestEx(CPoint point, UINT nMode) const
{
    const int d = ZUVIGlobalUtils.ScaleForDpi(4);
    CRect rect;
    CRect rectEditHit;
    // Without pieces the whole appointment is in one rectangle, so both edges can be gripped. A
    // piece has just the edges its border flags name.
    DWORD dwBorder = CZUVIAppointmentDrawStruct::BORDER_START | CZUVIAppointmentDrawStruct::BORDER_FINISH;
    if (m_DSDraw.GetCount() == 0)
    {
        if (!m_bVisibleDraw || !m_rectDraw.PtInRect(point))
            return ZUVI_APPOINTMENT_HITTEST_NOWHERE;
        rect = m_rectDraw;
        rectEditHit = m_rectEditHit;
    }
    else
    {
        const auto* pDS = static_cast<const CZUVIAppointmentDrawStructEx*>(m_DSDraw.FindByPoint(point));
        if (pDS == nullptr)
            return ZUVI_APPOINTMENT_HITTEST_NOWHERE;
        rect = pDS->GetRect();
        rectEditHit = pDS->GetEditHitRect();
        dwBorder = pDS->GetBorder();
    }
    const bool bStart = (dwBorder & CZUVIAppointmentDrawStruct::BORDER_START) != 0;
    const bool bFinish = (dwBorder & CZUVIAppointmentDrawStruct::BORDER_FINISH) != 0;
    int nHit = ZUVI_APPOINTMENT_HITTEST_NOWHERE;
    if (nMode & 1)
    {
        if (bStart && point.y >= rect.top && point.y <= rect.top + d)
            nHit = ZUVI_APPOINTMENT_HITTEST_TOP;
        // In a low rectangle the two zones overlap. With a height of 6 and d at 4, a point 3 below
        // the top lies in both: the single rectangle reports the top, a piece the bottom.
        if (bFinish && point.y >= rect.bottom - d && point.y <= rect.bottom &&
            (m_DSDraw.GetCount() > 0 || nHit == ZUVI_APPOINTMENT_HITTEST_NOWHERE))
            nHit = ZUVI_APPOINTMENT_HITTEST_BOTTOM;
    }
    // With both mode bits set, a hit at the top or bottom takes precedence over the sides.
    if ((nMode & 2) && nHit == ZUVI_APPOINTMENT_HITTEST_NOWHERE)
    {
        if (bStart && point.x >= rect.left && point.x <= rect.left + d)
            nHit = ZUVI_APPOINTMENT_HITTEST_LEFT;
        if (bFinish && point.x >= rect.right - d && point.x <= rect.right &&
            (m_DSDraw.GetCount() > 0 || nHit == ZUVI_APPOINTMENT_HITTEST_NOWHERE))
            nHit = ZUVI_APPOINTMENT_HITTEST_RIGHT;
    }
    if (nHit != ZUVI_APPOINTMENT_HITTEST_NOWHERE)
        return nHit;
    // The strip to the left of the edit area is the handle for moving. If the edit rectangle is
    // empty at zero, the strip has no width for a rectangle with a non-negative left edge, and the
    // result is INSIDE.
    const CRect rectStrip(rect.left, rect.top, rectEditHit.left, rect.bottom);
    return rectStrip.PtInRect(point) ? ZUVI_APPOINTMENT_HITTEST_MOVE : ZUVI_APPOINTMENT_HITTEST_INSIDE;
}
