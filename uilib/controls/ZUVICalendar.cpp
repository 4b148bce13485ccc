/*
 * Runs a one-month calendar window that works either as a child control or as a popup dropped by a
 * date-time control. Mouse, wheel and key handlers turn into calls that move the shown month or
 * change m_selectedDays, a sorted list of midnight dates without duplicates; each change then
 * repaints and reports to the bar, the owner window or the date-time control. RecalcLayout derives
 * the cell metrics and the month and arrow rectangles from the font, and hit testing, placement
 * and partial repaints read them, so it has to run after a change of font, size or first weekday.
 * A COleDateTime of value zero stands for "no date" in the focus, the drag ends and the results.
 * Reporting to the date-time control may close the popup and delete the object, so that call comes
 * last.
 */
#include "uilib/controls/ZUVICalendar.h"

#include "uilib/controls/ZUVICalendarBar.h"
#include "uilib/controls/ZUVIDateTimeCtrl.h"
#include "uilib/core/ZUVIGlobalData.h"
#include "uilib/core/ZUVIGlobalUtils.h"
#include "uilib/core/ZUVIRegisteredMessages.h"
#include "uilib/drawing/ZUVIGdiSelectors.h"

#include <algorithm>
#include <clocale>
#include <cmath>

IMPLEMENT_DYNCREATE(CZUVICalendar, CZUVIWnd)

namespace calendar_window
{
// Today's choice, posted by the Today button: the choice may close the calendar, which must not
// go while the button is still inside its click.
constexpr UINT kChooseTodayMessage = WM_USER + 1001;
// A held caption arrow repeats, slowly at first and faster from the eleventh repeat on.
constexpr UINT_PTR kRepeatTimer = 1;
constexpr UINT kRepeatSlowMs = 300;
constexpr UINT kRepeatFastMs = 100;
// Eleven ticks of 300 ms give about 3.3 seconds over the arrow before the timer is set to 100 ms,
// which is ten months a second.
constexpr int kSlowRepeats = 11;
}  // namespace calendar_window

using namespace calendar_window;

BEGIN_MESSAGE_MAP(CZUVICalendar, CZUVIWnd)
ON_WM_CREATE()
ON_WM_PAINT()
ON_WM_ERASEBKGND()
ON_WM_NCPAINT()
ON_WM_NCCALCSIZE()
ON_WM_SIZE()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_MOUSEMOVE()
ON_WM_CANCELMODE()
ON_WM_TIMER()
ON_WM_MOUSEWHEEL()
ON_WM_KEYDOWN()
ON_WM_GETDLGCODE()
ON_WM_SETFOCUS()
ON_WM_KILLFOCUS()
ON_BN_CLICKED(CZUVICalendar::kTodayButtonId, &CZUVICalendar::OnTodayClicked)
ON_MESSAGE(kChooseTodayMessage, &CZUVICalendar::OnChooseToday)
ON_MESSAGE(WM_SETFONT, &CZUVICalendar::OnSetFont)
ON_REGISTERED_MESSAGE(RUVO_ONSETCONTROLVMMODE, &CZUVICalendar::OnSetThemeLook)
END_MESSAGE_MAP()

// --- the user's locale -----------------------------------------------------------------------------------

CZUVIUserLocaleScope::CZUVIUserLocaleScope(BOOL bSkip)
{
    if (bSkip)
        return;
    // With a null name the call only queries. The returned text lives in runtime storage that the
    // next call may overwrite, so it is copied into m_strSaved before the locale is changed.
    const wchar_t* pszCurrent = ::_wsetlocale(LC_ALL, nullptr);
    if (pszCurrent == nullptr)
        return;
    m_strSaved = pszCurrent;
    wchar_t szLanguage[64] = {};
    wchar_t szCountry[64] = {};
    ::GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SENGLANGUAGE, szLanguage, int(std::size(szLanguage)));
    ::GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SENGCOUNTRY, szCountry, int(std::size(szCountry)));
    // The runtime takes names of the form language_country in English, such as "German_Germany".
    const CString name = CString(szLanguage) + L"_" + szCountry;
    // A name the runtime doesn't know gives null and leaves the locale as it was; m_bSaved then
    // stays FALSE and the destructor has nothing to undo.
    m_bSaved = ::_wsetlocale(LC_ALL, name) != nullptr;
}

CZUVIUserLocaleScope::~CZUVIUserLocaleScope()
{
    // The runtime locale is by default shared by the whole process, so an instance should live
    // just around the formatting that needs it.
    if (m_bSaved)
        ::_wsetlocale(LC_ALL, m_strSaved);
}

// --- dates -------------------------------------------------------------------------------------------------

COleDateTime CZUVICalendar::LowestDate()
{
    // The year 100 is the earliest that COleDateTime can hold.
    return COleDateTime(100, 1, 1, 0, 0, 0);
}

COleDateTime CZUVICalendar::HighestDate()
{
    // COleDateTime reaches to the end of 9999. Stopping a year earlier keeps the cells after the
    // last month, and week arithmetic on them, inside the valid range.
    return COleDateTime(9998, 12, 31, 23, 59, 59);
}

// A default-constructed COleDateTime is valid and has the value 0, so this tells "no date" from a
// real one. An invalid date is not a zero date, which is why callers that can meet one test the
// status as well.
BOOL CZUVICalendar::IsZeroDate(const COleDateTime& date)
{
    return date.GetStatus() == COleDateTime::valid && date.m_dt == 0.0;
}

int CZUVICalendar::DaysInMonth(int nMonth, int nYear)
{
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // A month outside 1 to 12 has no days, which also keeps the table index in range.
    if (nMonth < 1 || nMonth > 12)
        return 0;
    // Century years are leap years only when 400 divides them: February has 28 days in 1900 and 29
    // in 2000.
    const bool bLeap = (nYear % 4 == 0 && nYear % 100 != 0) || nYear % 400 == 0;
    return kDays[nMonth - 1] + (nMonth == 2 && bLeap ? 1 : 0);
}

// Rebuilding the date from its year, month and day gives the same bits for any time of that day.
// The searches with == and the lookup by m_dt depend on this, so a day must pass through here
// before it is stored or compared.
COleDateTime CZUVICalendar::TruncateToDay(const COleDateTime& date)
{
    return COleDateTime(date.GetYear(), date.GetMonth(), date.GetDay(), 0, 0, 0);
}

// --- creation ------------------------------------------------------------------------------------------------

CZUVICalendar::CZUVICalendar() : m_dateMin(LowestDate()), m_dateMax(HighestDate())
{
    // The calendar opens on the current month with nothing selected. No window exists yet, so the
    // layout that SetFirstDayOfWeek asks for returns at once and happens in OnCreate instead.
    const COleDateTime now = COleDateTime::GetCurrentTime();
    m_nFirstMonth = now.GetMonth();
    m_nFirstYear = now.GetYear();
    SetFirstDayOfWeek(-1);
}

// Without WS_POPUP this makes an ordinary child whose lifetime is the caller's business. With
// WS_POPUP the object deletes itself in PostNcDestroy, so it must come from new and the caller
// must not delete it after success.
BOOL CZUVICalendar::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    m_bCreatedByOwnCreate = TRUE;
    const CString strClass = ZUVIGlobalData.RegisterLibraryWindowClass(L"ZUVICalendar");
    if ((dwStyle & WS_POPUP) == 0)
        return CreateEx(0, strClass, L"", dwStyle, rect, pParentWnd, nID);
    // Set before CreateEx, because OnCreate runs inside that call and already takes the font and
    // the position from the owner. Any other kind of parent leaves it null, and the popup then has
    // nobody to hand a date to.
    m_pOwnerDateTime = DYNAMIC_DOWNCAST(CZUVIDateTimeCtrl, pParentWnd);
    DWORD dwExStyle = WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_WINDOWEDGE;
    // A popup doesn't take over mirroring by itself here, so a right-to-left parent passes it on
    // explicitly; OnKeyDown looks at the same style.
    if (pParentWnd != nullptr && (pParentWnd->GetExStyle() & WS_EX_LAYOUTRTL) != 0)
        dwExStyle |= WS_EX_LAYOUTRTL;
    m_bSelfDeleting = TRUE;
    // The popup belongs to its owner's window, so that it never outlives it.
    if (CreateEx(dwExStyle, strClass, L"", dwStyle | WS_BORDER, rect, pParentWnd, 0))
        return TRUE;
    m_bSelfDeleting = FALSE;
    return FALSE;
}

int CZUVICalendar::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CZUVIWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    // Created hidden and without a size; LayoutTodayButton sizes and shows it once the font is
    // known.
    m_btnToday.Create(L"Today", WS_CHILD, CRect(0, 0, 0, 0), this, kTodayButtonId);
    m_btnToday.SendMessage(RUVO_ONSETCONTROLVMMODE, m_bVisualManagerStyle);
    // Both branches end in RecalcLayout: the font message gets there through OnSetFont. PlacePopup
    // below needs the month size that it computes.
    if (m_pOwnerDateTime != nullptr)
        SendMessage(WM_SETFONT, m_pOwnerDateTime->SendMessage(WM_GETFONT), TRUE);
    else
        RecalcLayout(FALSE);
    if ((GetStyle() & WS_POPUP) != 0)
        PlacePopup();
    return 0;
}

// This is the last call the window object gets, so a popup can free itself here. Nothing may touch
// a member after the delete.
void CZUVICalendar::PostNcDestroy()
{
    CZUVIWnd::PostNcDestroy();
    if (m_bSelfDeleting)
        delete this;
}

// Below the owner, right edges aligned, kept inside the work area of the owner's monitor.
void CZUVICalendar::PlacePopup()
{
    // A width of zero means that no layout has run yet, and the window size below would come out
    // as margins alone.
    if (m_nMonthWidth == 0)
        RecalcLayout(FALSE);
    // The window is sized from its contents outwards: month, margins and button first, then the
    // frame that AdjustWindowRectEx adds.
    CRect rectWindow(0, 0, m_nMonthWidth + 2 * m_nMargin, m_nMonthHeight + 2 * m_nMargin);
    if (m_bShowTodayButton)
    {
        CRect rectButton;
        m_btnToday.GetWindowRect(rectButton);
        rectWindow.bottom += rectButton.Height() + 10;
    }
    ::AdjustWindowRectEx(rectWindow, GetStyle(), FALSE, GetExStyle());
    // Adding the frame pushes the left and top edges below zero. Moving the rectangle back to the
    // origin lets the offsets below count as screen positions.
    rectWindow.OffsetRect(-rectWindow.TopLeft());
    if (m_pOwnerDateTime != nullptr)
    {
        CRect rectOwner;
        m_pOwnerDateTime->GetWindowRect(rectOwner);
        // With the left edge at 0, an owner ending at x = 500 and a width of 180 give a left edge
        // of 320 and a right edge of 500.
        rectWindow.OffsetRect(rectOwner.right - rectWindow.Width(), rectOwner.bottom);
    }
    // The monitor nearest to the intended corner counts, so on a second screen the popup stays
    // there. If it can't be queried, the work area of the primary monitor is used.
    MONITORINFO info{sizeof(MONITORINFO)};
    CRect rectWork;
    if (::GetMonitorInfoW(::MonitorFromPoint(rectWindow.TopLeft(), MONITOR_DEFAULTTONEAREST), &info))
        rectWork = info.rcWork;
    else
        ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &rectWork, 0);
    // The near edge is tested first and just one shift is made per axis.
    if (rectWindow.left < rectWork.left)
        rectWindow.OffsetRect(rectWork.left - rectWindow.left, 0);
    else if (rectWindow.right > rectWork.right)
        rectWindow.OffsetRect(rectWork.right - rectWindow.right, 0);
    if (rectWindow.top < rectWork.top)
        rectWindow.OffsetRect(0, rectWork.top - rectWindow.top);
    else if (rectWindow.bottom > rectWork.bottom)
        rectWindow.OffsetRect(0, rectWork.bottom - rectWindow.bottom);
    // Resizing sends WM_SIZE, and OnSize then lays the month out again for the real client area.
    SetWindowPos(&CWnd::wndTopMost, rectWindow.left, rectWindow.top, rectWindow.Width(), rectWindow.Height(),
                 SWP_SHOWWINDOW);
    // The popup needs the focus for its keys, and losing it is what makes OnKillFocus close the
    // calendar.
    SetFocus();
}

// --- properties ----------------------------------------------------------------------------------------------

void CZUVICalendar::SetFirstDayOfWeek(int nDay)
{
    // A negative day asks for the user's locale setting. The stored value counts from Sunday (0)
    // to Saturday (6).
    if (nDay < 0)
    {
        // The locale counts from Monday (0) to Sunday (6).
        wchar_t szDigit[4] = {};
        ::GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_IFIRSTDAYOFWEEK, szDigit, int(std::size(szDigit)));
        // The buffer starts zeroed, so a failed query fails the digit test and falls back to 6,
        // Sunday in the locale's count.
        const int nLocaleDay = szDigit[0] >= L'0' && szDigit[0] <= L'6' ? szDigit[0] - L'0' : 6;
        // Shifts the count by one day: the locale's Monday 0 becomes 1, its Saturday 5 becomes 6,
        // and its Sunday 6 wraps to 0.
        nDay = nLocaleDay == 6 ? 0 : nLocaleDay + 1;
    }
    m_nFirstDayOfWeek = nDay % 7;
    RecalcLayout(TRUE);
}

// A limit of zero or less means no limit on the number of days. Turning multiple selection off
// drops a selection of two or more days as a whole, without a message, while a single day stays
// selected.
void CZUVICalendar::SetMultiSelect(BOOL bMultiSelect, int nMaxSelectedDays, BOOL bSnapWeeks)
{
    m_bMultiSelect = bMultiSelect;
    m_nMaxSelectedDays = nMaxSelectedDays;
    m_bSnapWeeks = bSnapWeeks;
    if (!bMultiSelect && m_selectedDays.size() >= 2)
    {
        m_selectedDays.clear();
        if (GetSafeHwnd() != nullptr)
            RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    }
}

void CZUVICalendar::ShowTodayButton(BOOL bShow)
{
    m_bShowTodayButton = bShow;
    RecalcLayout(TRUE);
}

void CZUVICalendar::SetThemeLook(BOOL bThemeLook)
{
    // Before creation this just stores the flag, and OnCreate hands it to the button. Afterwards
    // the button is told directly, so that both keep the same look.
    m_bVisualManagerStyle = bThemeLook;
    if (m_btnToday.GetSafeHwnd() != nullptr)
        m_btnToday.SendMessage(RUVO_ONSETCONTROLVMMODE, bThemeLook);
    if (GetSafeHwnd() != nullptr)
        RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

LRESULT CZUVICalendar::OnSetThemeLook(WPARAM wParam, LPARAM)
{
    SetThemeLook(BOOL(wParam));
    return 0;
}

void CZUVICalendar::SetMinDate(const COleDateTime& date)
{
    // A zero date removes the limit. The limit is kept at midnight, so the first permitted day
    // counts in full.
    m_dateMin = IsZeroDate(date) ? LowestDate() : TruncateToDay(date);
    if (GetSafeHwnd() != nullptr)
        RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CZUVICalendar::SetMaxDate(const COleDateTime& date)
{
    // The upper limit is the last second of its day. A moment such as 15:00 on the last permitted
    // day therefore still compares as inside, which matters to EnsureVisible and the Today button
    // because they compare the current time.
    m_dateMax = IsZeroDate(date) ? HighestDate() : TruncateToDay(date) + COleDateTimeSpan(0, 23, 59, 59);
    if (GetSafeHwnd() != nullptr)
        RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

LRESULT CZUVICalendar::OnSetFont(WPARAM wParam, LPARAM lParam)
{
    // Only the handle is kept; the font still belongs to the sender.
    m_hFont = reinterpret_cast<HFONT>(wParam);
    // A popup scales its gaps with the font: a text height of 18 gives a caption gap of 6. The
    // lower bound of 1 keeps tiny fonts from closing the gaps. A child keeps the gaps it has.
    if ((GetStyle() & WS_POPUP) != 0)
    {
        CClientDC dc(this);
        CZUVIObjectSelector font(dc, GetCalendarFont());
        TEXTMETRIC tm{};
        dc.GetTextMetrics(&tm);
        m_nCaptionGap = std::max(1, int(tm.tmHeight / 3));
        m_nTextInset = std::max(1, int(tm.tmMaxCharWidth / 3));
    }
    RecalcLayout(LOWORD(lParam) != 0);
    return 0;
}

HFONT CZUVICalendar::GetCalendarFont() const
{
    // The sender may have deleted its font in the meantime. GetObjectType then no longer reports a
    // font, and the library's regular font steps in.
    if (m_hFont != nullptr && ::GetObjectType(m_hFont) == OBJ_FONT)
        return m_hFont;
    return static_cast<HFONT>(ZUVIGlobalData.regularFont.GetSafeHandle());
}

// --- selection -----------------------------------------------------------------------------------------------

void CZUVICalendar::SetDate(const COleDateTime& date)
{
    // Replaces the selection even when several days may be selected, because the day is not added,
    // and reports the change. A day outside the limits is ignored.
    SelectDate(date, FALSE, TRUE, TRUE);
}

BOOL CZUVICalendar::IsDateSelected(const COleDateTime& date) const
{
    const COleDateTime day = TruncateToDay(date);
    // An exact comparison is enough, since each method that fills m_selectedDays stores truncated
    // days.
    return std::find(m_selectedDays.begin(), m_selectedDays.end(), day) != m_selectedDays.end();
}

COleDateTime CZUVICalendar::GetFirstSelectedDate() const
{
    // The list is sorted, so its front is the earliest day. An empty selection answers the zero
    // date.
    return m_selectedDays.empty() ? COleDateTime() : m_selectedDays.front();
}

// Selects one day, either alone or, with bAdd in multiple selection, next to the others. TRUE also
// covers a day that was selected already, in which case nobody is notified. FALSE means an invalid
// day, one outside the limits, or a full selection.
BOOL CZUVICalendar::SelectDate(const COleDateTime& date, BOOL bAdd, BOOL bNotify, BOOL bRedraw)
{
    const COleDateTime day = TruncateToDay(date);
    if (day.GetStatus() != COleDateTime::valid || day < TruncateToDay(m_dateMin) || day > m_dateMax)
        return FALSE;
    // Comes before the early returns, so the focus is placed even when the day turns out to be
    // selected already.
    if (IsZeroDate(m_dateFocused) || m_bFocusFollowsSelection)
    {
        InvalidateDate(m_dateFocused);
        m_dateFocused = day;
        m_bFocusFollowsSelection = FALSE;
    }
    if (m_selectedDays.size() == 1 && m_selectedDays.front() == day)
        return TRUE;
    const BOOL bReplace = !m_bMultiSelect || !bAdd;
    if (!bReplace && IsDateSelected(day))
        return TRUE;
    // Both values describe the selection before it is cleared; the repaint below needs them to
    // find the cells that lose their highlight.
    const size_t nBefore = m_selectedDays.size();
    const COleDateTime previous = GetFirstSelectedDate();
    if (bReplace)
        m_selectedDays.clear();
    // Checked after the clearing, so replacing always has room and only adding can fail. With a
    // limit of 3 and three days selected, a fourth is refused and the three stay.
    if (m_nMaxSelectedDays > 0 && int(m_selectedDays.size()) >= m_nMaxSelectedDays)
        return FALSE;
    // Inserting at the upper bound keeps the list sorted, on which the uses of front() and back()
    // as earliest and latest day rely.
    m_selectedDays.insert(std::upper_bound(m_selectedDays.begin(), m_selectedDays.end(), day), day);
    // A day outside the shown month brings its own month into view. That repaints everything,
    // whatever bRedraw says.
    if (day < FirstVisibleDate() || day > LastVisibleDate())
    {
        m_nFirstMonth = day.GetMonth();
        m_nFirstYear = day.GetYear();
        RecalcLayout(TRUE);
    }
    else if (bRedraw && GetSafeHwnd() != nullptr)
    {
        // When several days lose their highlight, the whole window is repainted. Otherwise at most
        // two cells change, the former day and the new one.
        if (bReplace && nBefore > 1)
            RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        else
        {
            if (bReplace)
                InvalidateDate(previous);
            InvalidateDate(day);
        }
    }
    if (bNotify)
        NotifyCalendarBar();
    m_bSelectionChanged = TRUE;
    return TRUE;
}

// Answers FALSE, without a message, when the day was not selected. The focused day stays where it
// is, so callers that want it elsewhere move it themselves.
BOOL CZUVICalendar::UnselectDate(const COleDateTime& date, BOOL bNotify, BOOL bInvalidate)
{
    const auto it = std::find(m_selectedDays.begin(), m_selectedDays.end(), TruncateToDay(date));
    if (it == m_selectedDays.end())
        return FALSE;
    m_selectedDays.erase(it);
    m_bSelectionChanged = TRUE;
    if (bInvalidate)
        InvalidateDate(date);
    if (bNotify)
        NotifyCalendarBar();
    return TRUE;
}

void CZUVICalendar::ClearSelection(BOOL bNotify, BOOL bRedraw)
{
    // Clearing an empty selection is no change, so it neither repaints nor notifies.
    if (m_selectedDays.empty())
        return;
    m_selectedDays.clear();
    m_bSelectionChanged = TRUE;
    if (bRedraw && GetSafeHwnd() != nullptr)
        RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    if (bNotify)
        NotifyCalendarBar();
}

// Takes the two ends in either order and includes both: 10 March and 8 March give the 8th, 9th and
// 10th. The result replaces the current selection through SelectDates.
BOOL CZUVICalendar::SelectRange(const COleDateTime& date1, const COleDateTime& date2, BOOL bNotify, BOOL bRedraw)
{
    COleDateTime first = TruncateToDay(date1 < date2 ? date1 : date2);
    const COleDateTime last = TruncateToDay(date1 < date2 ? date2 : date1);
    if (first.GetStatus() != COleDateTime::valid || last.GetStatus() != COleDateTime::valid)
        return FALSE;
    std::vector<COleDateTime> days;
    for (; first <= last; first = TruncateToDay(first + COleDateTimeSpan(1, 0, 0, 0)))
        days.push_back(first);
    return SelectDates(days, bNotify, bRedraw);
}

BOOL CZUVICalendar::SelectDates(const std::vector<COleDateTime>& days, BOOL bNotify, BOOL bRedraw)
{
    // Tested before anything is cleared, so a refused call leaves the old selection in place. The
    // limit applies to the length of the list passed in, repeated days included.
    if (!m_bMultiSelect || (m_nMaxSelectedDays > 0 && int(days.size()) > m_nMaxSelectedDays))
        return FALSE;
    m_selectedDays.clear();
    BOOL bMonthChanged = FALSE;
    for (size_t i = 0; i < days.size(); ++i)
    {
        const COleDateTime day = TruncateToDay(days[i]);
        if (day.GetStatus() != COleDateTime::valid)
            continue;
        if (!IsDateSelected(day))
            m_selectedDays.insert(std::upper_bound(m_selectedDays.begin(), m_selectedDays.end(), day), day);
        // The first entry alone decides which month is shown and where the focus goes; the later
        // ones are just selected.
        if (i != 0)
            continue;
        if (day < FirstVisibleDate() || day > LastVisibleDate())
        {
            m_nFirstMonth = day.GetMonth();
            m_nFirstYear = day.GetYear();
            bMonthChanged = TRUE;
        }
        if (IsZeroDate(m_dateFocused) || m_bFocusFollowsSelection)
        {
            m_dateFocused = day;
            m_bFocusFollowsSelection = FALSE;
        }
    }
    m_bSelectionChanged = TRUE;
    // The layout waits until the list is complete, so a change of month paints the final selection
    // once.
    if (bMonthChanged)
        RecalcLayout(bRedraw);
    else if (bRedraw && GetSafeHwnd() != nullptr)
        RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    if (bNotify)
        NotifyCalendarBar();
    return TRUE;
}

// Moves each selected day by the same number of days. That keeps the list sorted, so no new
// sorting is needed.
void CZUVICalendar::ShiftSelection(int nDays)
{
    if (m_selectedDays.empty())
        return;
    const COleDateTimeSpan shift(nDays, 0, 0, 0);
    BOOL bFocusMoved = FALSE;
    for (COleDateTime& day : m_selectedDays)
    {
        // The flag lets the focus move just once. With the 5th and 6th selected, the focus on the
        // 5th and a shift of 1, the focus becomes the 6th and would otherwise match the next entry
        // and move again. The test must also come before the entry itself is changed.
        if (!bFocusMoved && m_dateFocused == day)
        {
            m_dateFocused += shift;
            bFocusMoved = TRUE;
        }
        day = TruncateToDay(day + shift);
    }
    m_bSelectionChanged = TRUE;
    NotifyCalendarBar();
    if (bFocusMoved && GetSafeHwnd() != nullptr)
        RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

// Callers may pass an unset focus or a day of another month: without a window, a date or a cell,
// nothing happens. The area grows by 3 pixels on each side, so marks drawn slightly over the cell
// edge are renewed too.
void CZUVICalendar::InvalidateDate(const COleDateTime& date)
{
    CRect rect;
    if (GetSafeHwnd() == nullptr || IsZeroDate(date) || !GetDayCellRect(date, rect))
        return;
    rect.InflateRect(3, 3);
    InvalidateRect(rect);
}

COleDateTime CZUVICalendar::StartOfWeek(const COleDateTime& date) const
{
    // GetDayOfWeek counts from Sunday as 1. With weeks starting on Monday (1), a Wednesday (4)
    // gives (4 - 1 - 1 + 7) % 7 = 2, so the week began two days earlier. Adding 7 keeps the
    // remainder from going negative: a Sunday gives 6.
    const int nColumn = (date.GetDayOfWeek() - 1 - m_nFirstDayOfWeek + 7) % 7;
    return TruncateToDay(date - COleDateTimeSpan(nColumn, 0, 0, 0));
}

// "Visible" means the shown month itself. The days of the neighbouring months that fill the rest
// of the grid don't count, so selecting one of them turns the month.
COleDateTime CZUVICalendar::FirstVisibleDate() const
{
    return COleDateTime(m_nFirstYear, m_nFirstMonth, 1, 0, 0, 0);
}

COleDateTime CZUVICalendar::LastVisibleDate() const
{
    return COleDateTime(m_nFirstYear, m_nFirstMonth, DaysInMonth(m_nFirstMonth, m_nFirstYear), 23, 59, 59);
}

// Answers -1 for a day before the shown month, 1 for a day after it and 0 for one inside.
int CZUVICalendar::MonthDirection(const COleDateTime& date) const
{
    if (date < FirstVisibleDate())
        return -1;
    return date > LastVisibleDate() ? 1 : 0;
}

// Brings the month of a date into view, or answers FALSE and changes nothing when the date is
// outside the limits. Unlike NextMonth and PrevMonth it neither moves the selection along nor
// sends the month message.
BOOL CZUVICalendar::EnsureVisible(const COleDateTime& date, BOOL bRelayout)
{
    if (date < m_dateMin || date > m_dateMax)
        return FALSE;
    if (date.GetYear() == m_nFirstYear && date.GetMonth() == m_nFirstMonth)
        return TRUE;
    m_nFirstMonth = date.GetMonth();
    m_nFirstYear = date.GetYear();
    if (bRelayout)
        RecalcLayout(TRUE);
    return TRUE;
}

// Hands the choice to the date-time control; a zero date means that the calendar closes without
// one. The popup may be gone on return, so callers must do nothing more with their members.
// Without such an owner the call has no effect.
void CZUVICalendar::NotifySelectionChanged(const COleDateTime& date)
{
    if (m_pOwnerDateTime != nullptr)
        m_pOwnerDateTime->CloseCalendar(date);
}

// A calendar inside a bar lets the bar report for it. Otherwise the owner window, or failing that
// the parent, gets the control's id and window handle. The message is sent, not posted, so the
// receiver runs before the selecting method returns.
void CZUVICalendar::NotifyCalendarBar()
{
    if (GetSafeHwnd() == nullptr)
        return;
    if (auto* pBar = DYNAMIC_DOWNCAST(CZUVICalendarBar, GetParent()))
    {
        pBar->NotifyOwner();
        return;
    }
    CWnd* pTarget = GetOwner() != nullptr ? GetOwner() : GetParent();
    if (pTarget != nullptr)
        pTarget->SendMessage(RUVO_CALENDAR_ON_SELCHANGED, GetDlgCtrlID(), reinterpret_cast<LPARAM>(m_hWnd));
}

// --- months --------------------------------------------------------------------------------------------------

void CZUVICalendar::NextMonth()
{
    // Turns one month on without passing the month of the upper limit. With a limit in June 2025,
    // stepping on from June gives 7, which is cut back to 6; from December 2024 the step goes to
    // January 2025. The notification follows even when the limit held the month.
    const int nMaxYear = m_dateMax.GetYear();
    if (++m_nFirstMonth > 12)
    {
        if (m_nFirstYear < nMaxYear)
        {
            m_nFirstMonth = 1;
            ++m_nFirstYear;
        }
        else
        {
            m_nFirstMonth = m_dateMax.GetMonth();
            m_nFirstYear = nMaxYear;
        }
    }
    else if (m_nFirstYear == nMaxYear)
        m_nFirstMonth = std::min(m_nFirstMonth, m_dateMax.GetMonth());
    NotifyMonthChanged();
}

void CZUVICalendar::PrevMonth()
{
    // The mirror image of NextMonth. With a lower limit in March 2025, stepping back from March
    // gives 2, which is raised to 3 again.
    const int nMinYear = m_dateMin.GetYear();
    if (--m_nFirstMonth < 1)
    {
        if (nMinYear < m_nFirstYear)
        {
            m_nFirstMonth = 12;
            --m_nFirstYear;
        }
        else
        {
            m_nFirstMonth = m_dateMin.GetMonth();
            m_nFirstYear = nMinYear;
        }
    }
    else if (m_nFirstYear == nMinYear)
        m_nFirstMonth = std::max(m_nFirstMonth, m_dateMin.GetMonth());
    NotifyMonthChanged();
}

void CZUVICalendar::NotifyMonthChanged()
{
    // The selection moves first, so that the repaint in RecalcLayout shows it in the new month.
    // The message goes out last, when the receiver can already query the final state.
    FollowSelection();
    RecalcLayout(TRUE);
    if (GetSafeHwnd() == nullptr)
        return;
    CWnd* pTarget = GetOwner() != nullptr ? GetOwner() : GetParent();
    if (pTarget != nullptr)
        pTarget->SendMessage(RUVO_CALENDAR_ON_MONTHCHANGED, GetDlgCtrlID(), reinterpret_cast<LPARAM>(m_hWnd));
}

// A selection that left the view comes along: a single day keeps its day of the month (clamped to
// the month's length); a week keeps its row.
void CZUVICalendar::FollowSelection()
{
    if (m_selectedDays.empty())
        return;
    COleDateTime day = GetFirstSelectedDate();
    const COleDateTime first = FirstVisibleDate();
    const COleDateTime last = LastVisibleDate();
    const COleDateTime earliest = m_selectedDays.front();
    const COleDateTime latest = m_selectedDays.back();
    const double dblSpan = (latest - earliest).GetTotalDays();
    // Spans are floating-point day counts, so they are compared within half a second.
    const auto spanIs = [dblSpan](double d) { return std::fabs(dblSpan - d) < 0.5 / 86400.0; };
    // A selection counts as weeks when it starts on the first day of a week and covers five days
    // (a span of 4), seven days (a span of 6) or more.
    const BOOL bWeeks =
        m_bSnapWeeks && m_bMultiSelect && StartOfWeek(earliest) == earliest && (dblSpan > 6 || spanIs(6) || spanIs(4));
    const BOOL bExactWeek = bWeeks && (spanIs(6) || spanIs(4));
    const BOOL bOutOfView = earliest < first || latest > last;
    if (bWeeks)
        day = earliest;
    COleDateTime target;
    COleDateTime origin = day;
    // An exact week measures its shift from the first row of its own month to the first row of the
    // new one, which keeps the row. With Monday weeks, 11 to 17 March 2024 is in the third row;
    // the first rows begin on 26 February and 1 April, 35 days apart, so the week moves to 15 to
    // 21 April, again the third row.
    if (bExactWeek)
        origin = StartOfWeek(COleDateTime(day.GetYear(), day.GetMonth(), 1, 0, 0, 0));
    // Takes steps of 1 or -1 only, as the wrap over the year's end corrects by a single month. The
    // day is cut to the month's length: 31 January 2025 becomes 28 February.
    const auto moveMonths = [](COleDateTime date, int nStep)
    {
        int nMonth = date.GetMonth() + nStep;
        int nYear = date.GetYear();
        if (nMonth > 12)
        {
            nMonth = 1;
            ++nYear;
        }
        else if (nMonth < 1)
        {
            nMonth = 12;
            --nYear;
        }
        return COleDateTime(nYear, nMonth, std::min(date.GetDay(), DaysInMonth(nMonth, nYear)), 0, 0, 0);
    };
    if (day < first)
    {
        // A range longer than a week has its own first day as origin, so it is moved to begin in
        // the first row of the new month.
        if (bWeeks)
            target = StartOfWeek(first);
        else
        {
            for (target = day; target < first;)
                target = moveMonths(target, 1);
            origin = day;
        }
    }
    else if (day > last || (bWeeks && bOutOfView))
    {
        if (bWeeks)
            target = StartOfWeek(COleDateTime(last.GetYear(), last.GetMonth(), 1, 0, 0, 0));
        else
        {
            for (target = day; target > last;)
                target = moveMonths(target, -1);
            origin = day;
        }
    }
    // The target is still zero when the selection didn't leave the view, and then nothing moves.
    // Rounding removes the small errors of the day arithmetic before the shift becomes a whole
    // number.
    if (!IsZeroDate(target) && target.GetStatus() == COleDateTime::valid)
        ShiftSelection(int(std::lround((target - origin).GetTotalDays())));
}

BOOL CZUVICalendar::ScrollMonths(int nMonths)
{
    if (nMonths == 0)
        return FALSE;
    // A positive count goes back in time and a negative one forward. Each step is a full month
    // change with its own message, and the selection follows every time.
    for (int i = 0; i < std::abs(nMonths); ++i)
    {
        if (nMonths < 0)
            NextMonth();
        else
            PrevMonth();
    }
    return TRUE;
}

void CZUVICalendar::OnToday()
{
    const COleDateTime now = COleDateTime::GetCurrentTime();
    // The button took the focus when it was clicked; the calendar takes it back so that the keys
    // work again.
    SetFocus();
    // With single selection the current date and time go to the owner, which may close the
    // calendar. With multiple selection the button just shows the current month.
    if (EnsureVisible(now, TRUE) && !m_bMultiSelect)
        NotifySelectionChanged(now);
}

void CZUVICalendar::OnTodayClicked()
{
    PostMessage(kChooseTodayMessage);
}

LRESULT CZUVICalendar::OnChooseToday(WPARAM, LPARAM)
{
    OnToday();
    return 0;
}

// --- layout --------------------------------------------------------------------------------------------------

void CZUVICalendar::ReadDayNames()
{
    // Format takes the weekday names from the runtime locale, so the user's locale has to be
    // active until the loop is done.
    CZUVIUserLocaleScope locale(m_bKeepRuntimeLocale);
    COleDateTime day = COleDateTime::GetCurrentTime();
    for (int i = 0; i < 7; ++i)
    {
        // Walks on from today to the weekday of column i. With Monday (1) as first day, column 0
        // looks for 1 + 1 = 2, Monday, and column 6 for 7 % 7 + 1 = 1, Sunday. After the first
        // column each search advances one day.
        while (day.GetDayOfWeek() != (i + m_nFirstDayOfWeek) % 7 + 1)
            day += COleDateTimeSpan(1, 0, 0, 0);
        CString name = day.Format(L"%a");
        if (m_nDayNameLength < name.GetLength())
            name = name.Left(m_nDayNameLength);
        m_dayNames[i] = name;
    }
}

void CZUVICalendar::RecalcLayout(BOOL bRedraw)
{
    // Setters may run before the window exists; the layout is then left to OnCreate.
    if (GetSafeHwnd() == nullptr)
        return;
    CClientDC dc(this);
    CZUVIObjectSelector font(dc, GetCalendarFont());
    CRect rectClient;
    GetClientRect(rectClient);
    LayoutTodayButton(dc, rectClient);

    int nDigitWidth = 0;
    int nDigitHeight = 0;
    // The widest and tallest digit count, so any two-digit day fits its cell in proportional fonts
    // too.
    for (int i = 0; i <= 9; ++i)
    {
        CString digit;
        digit.Format(L"%d", i);
        const CSize size = dc.GetTextExtent(digit);
        nDigitWidth = std::max(nDigitWidth, int(size.cx));
        nDigitHeight = std::max(nDigitHeight, int(size.cy));
    }
    // Must come before the cell width, which is widened below to fit the longest name.
    ReadDayNames();
    m_nRowHeight = m_nCaptionGap + nDigitHeight;
    m_nCellWidth = 2 * nDigitWidth + m_nTextInset;
    for (const CString& name : m_dayNames)
        m_nCellWidth = std::max(m_nCellWidth, int(dc.GetTextExtent(name).cx) + m_nTextInset / 4);
    // Two header bands of a gap and a row each, six rows of days and a closing gap make three gaps
    // and eight rows.
    m_nMonthHeight = 3 * m_nCaptionGap + 8 * m_nRowHeight;
    // The two extra digit widths become the side margins; GetDayCellRect puts half of them on the
    // left.
    m_nMonthWidth = 7 * m_nCellWidth + 2 * nDigitWidth;

    // The month is centred in the client area. When that is too narrow, the month starts at the
    // left edge and is cut off on the right.
    const int nLeft = rectClient.left + std::max(0, (rectClient.Width() - m_nMonthWidth) / 2);
    const int nTop = rectClient.top + ((GetStyle() & WS_POPUP) != 0 ? m_nMargin : 0);
    m_rectMonth.SetRect(nLeft, nTop, nLeft + m_nMonthWidth, nTop + m_nMonthHeight);
    const int nArrowHeight = m_nCaptionGap + m_nRowHeight;
    m_rectPrev.SetRect(m_rectMonth.left, m_rectMonth.top, m_rectMonth.left + m_nCellWidth,
                       m_rectMonth.top + nArrowHeight);
    m_rectNext.SetRect(m_rectMonth.right - m_nCellWidth, m_rectMonth.top, m_rectMonth.right,
                       m_rectMonth.top + nArrowHeight);
    if (bRedraw)
        RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

// Answers the client area left for the month in rectClient.
void CZUVICalendar::LayoutTodayButton(CDC& dc, CRect& rectClient)
{
    if (m_btnToday.GetSafeHwnd() == nullptr)
        return;
    if (!m_bShowTodayButton)
    {
        // The hidden button is disabled as well, so it can't be operated from the keyboard.
        m_btnToday.ShowWindow(SW_HIDE);
        m_btnToday.EnableWindow(FALSE);
        return;
    }
    m_btnToday.SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(GetCalendarFont()), TRUE);
    CString text;
    m_btnToday.GetWindowText(text);
    const CSize size = dc.GetTextExtent(text);
    const int nWidth = size.cx + 2 * m_nTextInset;
    const int nHeight = size.cy + 8;
    const int x = (rectClient.left + rectClient.right) / 2 - nWidth / 2;
    const int y = rectClient.bottom - nHeight - 4 - m_nCaptionGap / 2;
    m_btnToday.SetWindowPos(nullptr, x, y, nWidth, nHeight, SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    rectClient.bottom -= nHeight + 8;
    const COleDateTime now = COleDateTime::GetCurrentTime();
    // Today can be chosen only while it lies within the limits, and this is evaluated again with
    // each layout.
    m_btnToday.EnableWindow(IsWindowEnabled() && now >= m_dateMin && now <= m_dateMax);
}

void CZUVICalendar::OnSize(UINT nType, int cx, int cy)
{
    CZUVIWnd::OnSize(nType, cx, cy);
    RecalcLayout(TRUE);
}

// --- geometry --------------------------------------------------------------------------------------------------

// The date in the first cell: the first month's 1st, or a day of the month before.
COleDateTime CZUVICalendar::FirstShownDate() const
{
    const COleDateTime first(m_nFirstYear, m_nFirstMonth, 1, 0, 0, 0);
    // The column of the 1st tells how many days of the month before come first. With Monday weeks,
    // 1 March 2024 is a Friday in column 4, so the grid begins on 26 February.
    const int nColumn = (first.GetDayOfWeek() - 1 - m_nFirstDayOfWeek + 7) % 7;
    return first - COleDateTimeSpan(nColumn, 0, 0, 0);
}

BOOL CZUVICalendar::GetDayCellRect(const COleDateTime& date, CRect& rect) const
{
    const COleDateTime first = FirstShownDate();
    const int nIndex = int((TruncateToDay(date) - first).GetTotalDays() + 0.5);
    if (date.GetStatus() != COleDateTime::valid || nIndex < 0 || nIndex > 41)
        return FALSE;
    // The cells are narrower than the month rectangle; half of the difference goes to each side.
    const int nLeft = m_rectMonth.left + (m_rectMonth.Width() - 7 * m_nCellWidth) / 2;
    const int nTop = m_rectMonth.top + 2 * (m_nCaptionGap + m_nRowHeight);
    // The index runs from 0 to 41 over six rows of seven. Index 16, for example, is column 16 % 7
    // = 2 and row 16 / 7 = 2, both counted from 0.
    rect.SetRect(nLeft + nIndex % 7 * m_nCellWidth, nTop + nIndex / 7 * m_nRowHeight,
                 nLeft + (nIndex % 7 + 1) * m_nCellWidth, nTop + (nIndex / 7 + 1) * m_nRowHeight);
    return TRUE;
}

// Asks GetDayCellRect for each cell, so clicks and cells share one geometry. The answer can be a
// day of a neighbouring month; a point off the grid or a day outside the limits gives the zero
// date.
COleDateTime CZUVICalendar::HitTestDate(CPoint point) const
{
    const COleDateTime first = FirstShownDate();
    for (int i = 0; i < 42; ++i)
    {
        const COleDateTime day = first + COleDateTimeSpan(i, 0, 0, 0);
        CRect rect;
        if (GetDayCellRect(day, rect) && rect.PtInRect(point))
            return day < TruncateToDay(m_dateMin) || day > m_dateMax ? COleDateTime() : TruncateToDay(day);
    }
    return COleDateTime();
}

// --- input ------------------------------------------------------------------------------------------------------

UINT CZUVICalendar::OnGetDlgCode()
{
    // In a dialog the arrow keys would otherwise move the focus to another control instead of
    // reaching OnKeyDown.
    return DLGC_WANTARROWS;
}

void CZUVICalendar::OnLButtonDown(UINT nFlags, CPoint point)
{
    CZUVIWnd::OnLButtonDown(nFlags, point);
    m_bSelectionChanged = FALSE;
    SetFocus();
    // With the capture, the release arrives here even when the button goes up outside the window;
    // OnLButtonUp ends the repeat and the drag.
    SetCapture();
    if (m_rectPrev.PtInRect(point) || m_rectNext.PtInRect(point))
    {
        // The direction and the rectangle are kept for OnTimer. The first month turns right away,
        // and the timer only adds the repeats.
        m_bRepeatForward = m_rectNext.PtInRect(point);
        m_rectPressedArrow = m_bRepeatForward ? m_rectNext : m_rectPrev;
        if (m_bRepeatForward)
            NextMonth();
        else
            PrevMonth();
        m_nRepeatTicks = 0;
        m_bRepeatAccelerating = TRUE;
        SetTimer(kRepeatTimer, kRepeatSlowMs, nullptr);
        return;
    }
    m_bLastRangeInWeeks = FALSE;
    const COleDateTime date = HitTestDate(point);
    if (IsZeroDate(date))
        return;
    // Both ends start on the pressed day. If they are still equal at the release, OnLButtonUp
    // treats the press as a click.
    m_dateAnchor = m_dateDragEnd = date;
    const int nDirection = MonthDirection(date);
    const BOOL bCtrl = (nFlags & MK_CONTROL) != 0;
    // Within the shown month, multiple selection just starts a drag here; the days enter the
    // selection at the release. Without Ctrl the old selection goes first.
    if (m_bMultiSelect && nDirection == 0)
    {
        if (!bCtrl)
            ClearSelection(FALSE, TRUE);
        m_bSelectionChanged = TRUE;
        OnMouseMove(nFlags | MK_LBUTTON, point);
        return;
    }
    // A single selection keeps its anchor through the press, so that the release takes the day.
    const BOOL bKeep = !m_bMultiSelect;
    if (nDirection < 0)
        PrevMonth();
    else if (nDirection > 0)
        NextMonth();
    // Turning the month puts other days under the pointer. Dropping the anchor in multiple
    // selection keeps the release from selecting a range between days of different months.
    if (nDirection != 0 && !bKeep)
        m_dateAnchor = m_dateDragEnd = COleDateTime();
    SelectDate(date, FALSE, TRUE, TRUE);
    if (bKeep && !bCtrl)
        m_bSelectionChanged = TRUE;
}

void CZUVICalendar::OnMouseMove(UINT nFlags, CPoint point)
{
    CZUVIWnd::OnMouseMove(nFlags, point);
    // Nothing is selected during the drag; only its end moves. Over a spot without a selectable
    // day the last good end stays.
    if ((nFlags & MK_LBUTTON) == 0 || IsZeroDate(m_dateAnchor) || !m_bMultiSelect)
        return;
    const COleDateTime end = HitTestDate(point);
    if (IsZeroDate(end) || end == m_dateDragEnd)
        return;
    m_dateDragEnd = end;
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

void CZUVICalendar::OnLButtonUp(UINT nFlags, CPoint point)
{
    CZUVIWnd::OnLButtonUp(nFlags, point);
    if (::GetCapture() == m_hWnd)
        ::ReleaseCapture();
    KillTimer(kRepeatTimer);
    BOOL bHitDay = FALSE;
    // The drag end is zero after a press on an arrow or on empty space, and the selection then
    // stays untouched.
    if (!IsZeroDate(m_dateDragEnd))
    {
        m_dateFocused = HitTestDate(point);
        bHitDay = !IsZeroDate(m_dateFocused);
        if (m_bMultiSelect)
        {
            COleDateTime first = m_dateAnchor < m_dateDragEnd ? m_dateAnchor : m_dateDragEnd;
            COleDateTime last = m_dateAnchor < m_dateDragEnd ? m_dateDragEnd : m_dateAnchor;
            // Ends more than six days apart widen to whole weeks. With Monday weeks, a drag from
            // Wednesday 5 to Friday 14 March 2025 selects Monday 3 to Sunday 16 March.
            m_bLastRangeInWeeks = m_bSnapWeeks && (last - first).GetTotalDays() > 6;
            if (m_bLastRangeInWeeks)
            {
                first = StartOfWeek(first);
                last = StartOfWeek(last) + COleDateTimeSpan(6, 0, 0, 0);
            }
            const BOOL bCtrl = (nFlags & MK_CONTROL) != 0;
            // With Ctrl each day of the range is toggled; without it each is added. Days that
            // SelectDate refuses, beyond a limit or over the maximum, are skipped. The single
            // calls don't notify, as one message for the whole range follows below.
            for (COleDateTime day = first; day <= last; day = TruncateToDay(day + COleDateTimeSpan(1, 0, 0, 0)))
            {
                if (bCtrl && IsDateSelected(day))
                    UnselectDate(day, FALSE, FALSE);
                else
                    SelectDate(day, TRUE, FALSE, FALSE);
            }
            m_bSelectionChanged = TRUE;
        }
        else
            SelectDate(m_dateDragEnd, TRUE, FALSE, FALSE);
    }
    if (IsZeroDate(m_dateFocused) && !m_selectedDays.empty())
        m_dateFocused = m_selectedDays.front();
    m_bFocusFollowsSelection = FALSE;
    // Has to be read before the next line clears both ends. It stays zero after a real drag and
    // after an arrow press. That way releasing an arrow doesn't close a dropped calendar, while a
    // click on a day, or a range that ends on one, does.
    const COleDateTime click = m_dateDragEnd == m_dateAnchor ? m_dateAnchor : COleDateTime();
    m_dateAnchor = m_dateDragEnd = COleDateTime();
    if (m_bSelectionChanged)
    {
        m_bSelectionChanged = FALSE;
        if (m_bMultiSelect)
            NotifyCalendarBar();
    }
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    if (auto* pBar = DYNAMIC_DOWNCAST(CZUVICalendarBar, GetParent()); pBar != nullptr && !IsZeroDate(click))
    {
        pBar->OnSelectDate(click);
        return;
    }
    // The owner may close this calendar now; nothing of it is touched afterwards.
    if (IsZeroDate(click) && m_pOwnerDateTime != nullptr && m_selectedDays.size() >= 2 && m_bMultiSelect && bHitDay)
        NotifySelectionChanged(GetFirstSelectedDate());
    else if (!IsZeroDate(click) || m_pOwnerDateTime == nullptr)
        NotifySelectionChanged(click);
}

void CZUVICalendar::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent != kRepeatTimer)
    {
        CZUVIWnd::OnTimer(nIDEvent);
        return;
    }
    // A timer message doesn't carry a usable pointer position, so the current one is queried.
    CPoint point;
    ::GetCursorPos(&point);
    ScreenToClient(&point);
    // Off the arrow the repeat waits without counting.
    if (!m_rectPressedArrow.PtInRect(point))
        return;
    if (m_bRepeatForward)
        NextMonth();
    else
        PrevMonth();
    // Setting the timer again with the same id replaces its interval. The flag makes this happen
    // once per press.
    if (m_bRepeatAccelerating && ++m_nRepeatTicks >= kSlowRepeats)
    {
        m_bRepeatAccelerating = FALSE;
        SetTimer(kRepeatTimer, kRepeatFastMs, nullptr);
    }
}

void CZUVICalendar::OnCancelMode()
{
    CZUVIWnd::OnCancelMode();
    // When a menu or another window interrupts the press, no release arrives here. Without this
    // the months would go on turning.
    KillTimer(kRepeatTimer);
    if (::GetCapture() == m_hWnd)
        ::ReleaseCapture();
}

BOOL CZUVICalendar::OnMouseWheel(UINT, short zDelta, CPoint)
{
    return ScrollMonths(ZUVIGlobalUtils.ClampWheelDelta(int(zDelta), TRUE));
}

void CZUVICalendar::MoveFocusTo(const COleDateTime& date)
{
    if (date.GetStatus() != COleDateTime::valid || date == m_dateFocused)
        return;
    // The old day is kept so that both cells can be repainted around the focus. SetDate selects
    // the new day alone, reports it, and turns the month if needed.
    const COleDateTime old = m_dateFocused;
    m_dateFocused = date;
    SetDate(date);
    InvalidateDate(old);
    InvalidateDate(date);
}

void CZUVICalendar::ExtendSelectionByKey(int nDays)
{
    if (IsZeroDate(m_dateFocused) || m_selectedDays.empty())
        return;
    // The two constants stand for a distance that depends on the month. From the 15th of a 31-day
    // month, the start is 1 - 15 = -14 days away and the end 31 - 15 = 16.
    if (nDays == kExtendToMonthStart)
        nDays = 1 - m_dateFocused.GetDay();
    else if (nDays == kExtendToMonthEnd)
        nDays = DaysInMonth(m_dateFocused.GetMonth(), m_dateFocused.GetYear()) - m_dateFocused.GetDay();
    if (nDays == 0)
        return;
    const BOOL bForward = nDays >= 0;
    const COleDateTimeSpan step(bForward ? 1 : -1, 0, 0, 0);
    int nSteps = std::abs(nDays);
    COleDateTime cursor = m_dateFocused;
    if (m_selectedDays.size() >= 2)
    {
        // Moving forward from the earliest day, or back from the latest, makes the range smaller.
        // With the 5th to the 8th selected and the focus on the 5th, one step right leaves the 6th
        // to the 8th with the focus on the 6th.
        const COleDateTime boundary = bForward ? m_selectedDays.front() : m_selectedDays.back();
        if (boundary == TruncateToDay(m_dateFocused))
        {
            // The focused end of the range moves inwards: that side shrinks first.
            UnselectDate(m_dateFocused, FALSE, TRUE);
            m_dateFocused += step;
            --nSteps;
        }
    }
    // Goes day by day, because each day may be selected or not. At a limit, or when the maximum is
    // reached, SelectDate refuses and the focus stays on the last day taken.
    for (; nSteps > 0; --nSteps)
    {
        cursor += step;
        if (IsDateSelected(cursor))
        {
            UnselectDate(cursor, TRUE, TRUE);
            m_dateFocused = cursor + step;
        }
        else if (!SelectDate(cursor, TRUE, FALSE, FALSE))
            break;
        else
            m_dateFocused = cursor;
    }
    m_bFocusFollowsSelection = FALSE;
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    NotifyCalendarBar();
}

void CZUVICalendar::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    // The modifiers as they were when the key came.
    const BOOL bCtrl = ::GetKeyState(VK_CONTROL) < 0;
    const BOOL bShift = ::GetKeyState(VK_SHIFT) < 0;
    // In a mirrored window the next day lies to the left. Swapping the keys first lets the rest of
    // the method treat left as back in time.
    if ((GetExStyle() & WS_EX_LAYOUTRTL) != 0 && (nChar == VK_LEFT || nChar == VK_RIGHT))
        nChar = nChar == VK_LEFT ? VK_RIGHT : VK_LEFT;
    const BOOL bNavigation = nChar == VK_HOME || nChar == VK_END || nChar == VK_LEFT || nChar == VK_RIGHT ||
                             nChar == VK_UP || nChar == VK_DOWN || nChar == VK_PRIOR || nChar == VK_NEXT;
    if (!bNavigation)
    {
        CZUVIWnd::OnKeyDown(nChar, nRepCnt, nFlags);
        return;
    }
    // These keys turn the month and must be sorted out before the day movements, which know the
    // plain arrows only.
    if (nChar == VK_PRIOR || nChar == VK_NEXT || (bCtrl && (nChar == VK_LEFT || nChar == VK_RIGHT)))
    {
        if (nChar == VK_PRIOR || nChar == VK_LEFT)
            PrevMonth();
        else
            NextMonth();
        return;
    }
    // Without a focused day there is nothing to move from, so the first key just puts the focus on
    // the 1st of the current month.
    if (IsZeroDate(m_dateFocused))
    {
        const COleDateTime now = COleDateTime::GetCurrentTime();
        MoveFocusTo(COleDateTime(now.GetYear(), now.GetMonth(), 1, now.GetHour(), now.GetMinute(), now.GetSecond()));
        return;
    }
    // With single selection Shift has no effect, and the key moves the focus as usual.
    if (bShift && m_bMultiSelect)
    {
        static const std::pair<UINT, int> kSteps[] = {{VK_HOME, kExtendToMonthStart},
                                                      {VK_END, kExtendToMonthEnd},
                                                      {VK_LEFT, -1},
                                                      {VK_RIGHT, 1},
                                                      {VK_UP, -7},
                                                      {VK_DOWN, 7}};
        for (const auto& [nKey, nDays] : kSteps)
            if (nKey == nChar)
                ExtendSelectionByKey(nDays);
        return;
    }
    const COleDateTime focused = m_dateFocused;
    const auto days = [&focused](int n) { return focused + COleDateTimeSpan(n, 0, 0, 0); };
    switch (nChar)
    {
    case VK_HOME:
        MoveFocusTo(COleDateTime(focused.GetYear(), focused.GetMonth(), 1, focused.GetHour(), focused.GetMinute(),
                                 focused.GetSecond()));
        break;
    case VK_END:
        MoveFocusTo(COleDateTime(focused.GetYear(), focused.GetMonth(),
                                 DaysInMonth(focused.GetMonth(), focused.GetYear()), focused.GetHour(),
                                 focused.GetMinute(), focused.GetSecond()));
        break;
    case VK_LEFT:
        MoveFocusTo(days(-1));
        break;
    case VK_RIGHT:
        MoveFocusTo(days(1));
        break;
    case VK_UP:
        MoveFocusTo(days(-7));
        break;
    // Down is the one navigation key left at this point, since the page keys have returned above.
    default:
        MoveFocusTo(days(7));
        break;
    }
}

BOOL CZUVICalendar::PreTranslateMessage(MSG* pMsg)
{
    // The popup takes these keys before a dialog can use them to close itself. Escape hands over
    // no date, Enter the earliest selected day. The calendar may be gone afterwards, so the
    // message counts as handled and goes no further.
    if (pMsg->message == WM_KEYDOWN && m_bSelfDeleting && (pMsg->wParam == VK_ESCAPE || pMsg->wParam == VK_RETURN))
    {
        NotifySelectionChanged(pMsg->wParam == VK_ESCAPE ? COleDateTime() : GetFirstSelectedDate());
        return TRUE;
    }
    return CZUVIWnd::PreTranslateMessage(pMsg);
}

void CZUVICalendar::OnSetFocus(CWnd* pOldWnd)
{
    CZUVIWnd::OnSetFocus(pOldWnd);
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

void CZUVICalendar::OnKillFocus(CWnd* pNewWnd)
{
    CZUVIWnd::OnKillFocus(pNewWnd);
    // The Today button is part of the calendar. Closing here would destroy the popup before the
    // button's click arrives.
    if (pNewWnd != nullptr && pNewWnd->GetSafeHwnd() == m_btnToday.GetSafeHwnd())
        return;
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    // Any other loss of focus closes a dropped calendar without a choice. This comes last because
    // the object may not outlive it.
    NotifySelectionChanged(COleDateTime());
}

// --- marked days -----------------------------------------------------------------------------------------

void CZUVICalendar::SetMarkedDates(const std::vector<COleDateTime>& dates, BOOL bRedraw)
{
    // Replaces the earlier marks and keeps just the days of the shown month, each once. The marks
    // therefore have to be set again after the month changes.
    m_markedDays.clear();
    const COleDateTime first = FirstVisibleDate();
    const COleDateTime last = LastVisibleDate();
    for (const COleDateTime& date : dates)
        if (date.GetStatus() == COleDateTime::valid && date >= first && date <= last && !IsDateMarked(date))
            m_markedDays.push_back(TruncateToDay(date));
    if (bRedraw && GetSafeHwnd() != nullptr)
        RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

BOOL CZUVICalendar::IsDateMarked(const COleDateTime& date) const
{
    const COleDateTime day = TruncateToDay(date);
    return std::find(m_markedDays.begin(), m_markedDays.end(), day) != m_markedDays.end();
}

BOOL CZUVICalendar::IsDayMarked(int nYear, int nMonth, int nDay) const
{
    return IsDateMarked(COleDateTime(nYear, nMonth, nDay, 0, 0, 0));
}

COLORREF CZUVICalendar::GetDateColor(const COleDateTime& date) const
{
    // The map is keyed by the day's value at midnight, so entries must be stored under truncated
    // dates to be found. A day without an entry gives COLORREF(-1), which no RGB colour can equal.
    const auto it = m_dayColors.find(TruncateToDay(date).m_dt);
    return it != m_dayColors.end() ? it->second : COLORREF(-1);
}
