/*
 * Holds the state of a month calendar window and turns calls and messages into changes of it: the
 * first month shown, the selected and marked days, and the date bounds. The selection is kept as
 * midnights in ascending order, so its front and back are the earliest and latest days and dates
 * compare exactly. Changing the month lays the view out again, may carry the selection along and
 * then informs the owner; changing the selection may in turn move the view. A popup places itself
 * during creation and deletes itself as its window goes, which fixes the order of the teardown
 * steps.
 */
#include "uilib/controls/pickers/ZUVICalendar.h"

#include "uilib/controls/pickers/ZUVICalendarBar.h"
#include "uilib/bars/menus/ZUVIShadowWnd.h"
#include "uilib/controls/pickers/ZUVIDateTimeCtrl.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/core/globals/ZUVILocalResource.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/planner/control/ZUVIPlannerManagerCtrl.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "resources/uilib/uilib_res.h"

#include <algorithm>
#include <cmath>

IMPLEMENT_DYNCREATE(CZUVICalendar, CZUVIWnd)

namespace calendar_window
{
// Today's choice, posted by the Today button: the choice may close the calendar, which must not
// go while the button is still inside its click.
constexpr UINT kChooseTodayMessage = WM_USER + 1001;
}  // namespace calendar_window

using namespace calendar_window;

// A plain window does not remember a font by itself, so WM_SETFONT and WM_GETFONT are answered
// here. The Today button's click and the message it posts are two separate entries, handled one
// after the other.
BEGIN_MESSAGE_MAP(CZUVICalendar, CZUVIWnd)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_WM_PAINT()
ON_WM_ERASEBKGND()
ON_WM_NCPAINT()
ON_WM_NCCALCSIZE()
ON_WM_SIZE()
ON_WM_NCDESTROY()
ON_WM_ENABLE()
ON_MESSAGE(WM_PRINT, &CZUVICalendar::OnPrint)
ON_MESSAGE(WM_PRINTCLIENT, &CZUVICalendar::OnPrintClient)
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_MOUSEMOVE()
ON_WM_SETCURSOR()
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
ON_MESSAGE(WM_GETFONT, &CZUVICalendar::OnGetFont)
ON_REGISTERED_MESSAGE(RUVO_ONSETCONTROLVMMODE, &CZUVICalendar::OnSetThemeLook)
END_MESSAGE_MAP()

// --- the user's locale -----------------------------------------------------------------------------------

namespace calendar_locale
{
// The user locale's pictures of the fields that have words; numeric fields read the same anywhere.
struct UserDatePicture
{
    // Compared with the whole format string, so only a single field matches: "%B" is found, while
    // "%B %Y" goes to COleDateTime::Format.
    LPCTSTR crtFormat;
    LPCTSTR picture;
    // Selects GetTimeFormatW, because the AM/PM picture "tt" belongs to time pictures and not to
    // date pictures.
    BOOL time;
};
const UserDatePicture kUserDatePictures[] = {
    {L"%B", L"MMMM", FALSE}, {L"%b", L"MMM", FALSE}, {L"%A", L"dddd", FALSE},
    {L"%a", L"ddd", FALSE},  {L"%p", L"tt", TRUE},
};
}  // namespace calendar_locale

// Looks the format up among the word fields and lets Windows write the name in the user's
// language. Numeric fields, a request for the run-time locale, an invalid date and a failed
// Windows call all end in date.Format instead.
CString FormatDateField(const COleDateTime& date, LPCTSTR lpszFormat, BOOL bRuntimeLocale)
{
    using namespace calendar_locale;
    // Stays null for each entry when bRuntimeLocale is set, which sends the call to the run-time
    // library below.
    const UserDatePicture* pPicture = nullptr;
    for (const UserDatePicture& entry : kUserDatePictures)
        if (!bRuntimeLocale && wcscmp(entry.crtFormat, lpszFormat) == 0)
            pPicture = &entry;
    SYSTEMTIME st{};
    if (pPicture == nullptr || !date.GetAsSystemTime(st))
        return date.Format(lpszFormat);
    wchar_t szText[128] = {};
    const int nLength =
        pPicture->time
            ? ::GetTimeFormatW(LOCALE_USER_DEFAULT, 0, &st, pPicture->picture, szText, int(std::size(szText)))
            : ::GetDateFormatW(LOCALE_USER_DEFAULT, 0, &st, pPicture->picture, szText, int(std::size(szText)));
    // The Windows calls answer 0 on failure, for instance when the text does not fit the buffer.
    return nLength > 0 ? CString(szText) : date.Format(lpszFormat);
}

// --- dates -------------------------------------------------------------------------------------------------

COleDateTime CZUVICalendar::LowestDate()
{
    // The year 100 is the earliest that COleDateTime can represent.
    return COleDateTime(100, 1, 1, 0, 0, 0);
}

COleDateTime CZUVICalendar::HighestDate()
{
    // COleDateTime reaches to the end of 9999, so the day after this one is still valid. The loop
    // in SelectRange steps one day past its last date and depends on that.
    return COleDateTime(9998, 12, 31, 23, 59, 59);
}

BOOL CZUVICalendar::IsZeroDate(const COleDateTime& date)
{
    // A default-constructed COleDateTime is valid and holds 0.0, so unset members pass this test.
    // The price is that midnight of 30 December 1899, which has the same value, counts as no date.
    return date.GetStatus() == COleDateTime::valid && date.m_dt == 0.0;
}

int CZUVICalendar::DaysInMonth(int nMonth, int nYear)
{
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // A month out of range answers 0 instead of reading outside the table.
    if (nMonth < 1 || nMonth > 12)
        return 0;
    // Gregorian rule: 2024 and 2000 are leap years, 1900 is not, since it divides by 100 but not
    // by 400. February 1900 thus has 28 days and February 2000 has 29.
    const bool bLeap = (nYear % 4 == 0 && nYear % 100 != 0) || nYear % 400 == 0;
    return kDays[nMonth - 1] + (nMonth == 2 && bLeap ? 1 : 0);
}

COleDateTime CZUVICalendar::TruncateToDay(const COleDateTime& date)
{
    // Rebuilding the date from its parts gives an exact midnight, which lets the selection and the
    // marks be searched with ==. An invalid date yields parts that make an invalid date again, so
    // callers can check the status afterwards.
    return COleDateTime(date.GetYear(), date.GetMonth(), date.GetDay(), 0, 0, 0);
}

// --- creation ------------------------------------------------------------------------------------------------

CZUVICalendar::CZUVICalendar() : m_dateMin(LowestDate()), m_dateMax(HighestDate())
{
    const COleDateTime now = COleDateTime::GetCurrentTime();
    m_nFirstMonth = now.GetMonth();
    m_nFirstYear = now.GetYear();
    // This setter and the next both end in RecalcLayout, which therefore runs here before there is
    // a window. The first month and year are already set by then.
    SetFirstDayOfWeek(-1);
    SetFirstWeekOfYear(-1);
    if (ZUVIGlobalData.accessibilityEnabled)
        EnableActiveAccessibility();
}

CZUVICalendar::~CZUVICalendar()
{
    // Covers a calendar that was never given a window; after OnDestroy the pointer is already null
    // and this does nothing.
    UnlinkPlanner();
}

// The linked planner may outlive the calendar: it must not update a calendar that is gone.
void CZUVICalendar::UnlinkPlanner()
{
    // The planner may have been linked to another calendar meanwhile, and that link must stay.
    if (m_pPlanner != nullptr && m_pPlanner->GetLinkedCalendar() == this)
        m_pPlanner->SetLinkedCalendar(nullptr);
    m_pPlanner = nullptr;
}

BOOL CZUVICalendar::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    m_bCreatedByOwnCreate = TRUE;
    const CString strClass = ZUVIGlobalData.RegisterLibraryWindowClass(L"ZUVICalendar");
    if ((dwStyle & WS_POPUP) == 0)
        return CreateEx(0, strClass, L"", dwStyle, rect, pParentWnd, nID);
    // Null when the parent is of another class or missing. The popup then works without handing a
    // date back and takes its font from the library.
    m_pOwnerDateTime = DYNAMIC_DOWNCAST(CZUVIDateTimeCtrl, pParentWnd);
    DWORD dwExStyle = WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_WINDOWEDGE;
    if (pParentWnd != nullptr && (pParentWnd->GetExStyle() & WS_EX_LAYOUTRTL) != 0)
        dwExStyle |= WS_EX_LAYOUTRTL;
    // The popup belongs to its owner's window, so that it never outlives it; it deletes itself with its
    // window, and on a failed creation.
    m_bSelfDeleting = TRUE;
    // The last argument is 0 and nID is unused, because for a popup window Windows reads that
    // parameter as a menu handle. The flag above has to be set before this call, since MFC runs
    // PostNcDestroy for a failed creation too. The object must come from new, and the caller must
    // not use it after a failure.
    return CreateEx(dwExStyle, strClass, L"", dwStyle | WS_BORDER, rect, pParentWnd, 0);
}

int CZUVICalendar::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CZUVIWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    // The English text remains when the library has no string to load.
    CString strToday(L"Today");
    {
        CZUVILocalResource libraryResources;
        CString strLoaded;
        if (strLoaded.LoadString(IDS_ZUVI_CALENDAR_TODAY))
            strToday = strLoaded;
    }
    // Created hidden and without a size. It has to exist before the theme message and before the
    // layout, which places it.
    m_btnToday.Create(strToday, WS_CHILD, CRect(0, 0, 0, 0), this, kTodayButtonId);
    m_btnToday.SendMessage(RUVO_ONSETCONTROLVMMODE, m_bVisualManagerStyle);
    // OnSetFont ends in RecalcLayout, so a calendar with an owner gets its first layout through
    // the font message and needs no second one.
    if (m_pOwnerDateTime != nullptr)
        SendMessage(WM_SETFONT, m_pOwnerDateTime->SendMessage(WM_GETFONT), TRUE);
    else
        RecalcLayout(FALSE);
    // Must follow the layout, as the popup takes its size from the measured month block and the
    // button.
    if ((GetStyle() & WS_POPUP) != 0)
        PlacePopup();
    m_DropTarget.SetCalendarOwner(this);
    m_DropTarget.Register(this);
    return 0;
}

void CZUVICalendar::OnDestroy()
{
    UnlinkPlanner();
    m_DropTarget.Revoke();
    // SendMessage waits until the picker has handled the close, so the picker can still reach this
    // calendar while it shuts down. Only then is the handle dropped.
    if (m_hMonthPicker != nullptr)
        ::SendMessageW(m_hMonthPicker, WM_CLOSE, 0, 0);
    m_hMonthPicker = nullptr;
    CZUVIWnd::OnDestroy();
}

void CZUVICalendar::OnNcDestroy()
{
    // The shadow goes before the base call at the end: CWnd::OnNcDestroy calls PostNcDestroy,
    // which may delete this object, so no member may be touched after it.
    if (m_pShadow != nullptr && m_pShadow->GetSafeHwnd() != nullptr)
    {
        m_pShadow->ShowWindow(SW_HIDE);
        m_pShadow->DestroyWindow();
    }
    m_pShadow.reset();
    CZUVIWnd::OnNcDestroy();
}

void CZUVICalendar::PostNcDestroy()
{
    // The base class runs first because nothing may follow delete this.
    CZUVIWnd::PostNcDestroy();
    if (m_bSelfDeleting)
        delete this;
}

// Below the owner, right edges aligned, kept inside the work area of the owner's monitor.
void CZUVICalendar::PlacePopup()
{
    // A width of zero means that no layout has measured the month block yet.
    if (m_nMonthWidth == 0)
        RecalcLayout(FALSE);
    // Client size for one month with a margin on both sides: a block of 150 by 140 with a margin
    // of 2 gives 154 by 144.
    CRect rectWindow(0, 0, m_nMonthWidth + 2 * m_nMargin, m_nMonthHeight + 2 * m_nMargin);
    if (m_bShowTodayButton)
    {
        CRect rectButton;
        m_btnToday.GetWindowRect(rectButton);
        rectWindow.bottom += rectButton.Height() + 10;
    }
    ::AdjustWindowRectEx(rectWindow, GetStyle(), FALSE, GetExStyle());
    // AdjustWindowRectEx grows the rectangle outwards and leaves a negative left and top. Moving
    // it back to the origin makes the offsets below plain screen positions.
    rectWindow.OffsetRect(-rectWindow.TopLeft());
    if (m_pOwnerDateTime != nullptr)
    {
        CRect rectOwner;
        m_pOwnerDateTime->GetWindowRect(rectOwner);
        // An owner whose right edge is at 500 and a popup 160 wide give a left edge of 340.
        rectWindow.OffsetRect(rectOwner.right - rectWindow.Width(), rectOwner.bottom);
    }
    // The monitor is found from the popup's top-left corner; MONITOR_DEFAULTTONEAREST gives one
    // even when that corner lies off every screen.
    MONITORINFO info{sizeof(MONITORINFO)};
    CRect rectWork;
    if (::GetMonitorInfoW(::MonitorFromPoint(rectWindow.TopLeft(), MONITOR_DEFAULTTONEAREST), &info))
        rectWork = info.rcWork;
    else
        ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &rectWork, 0);
    if (rectWindow.left < rectWork.left)
        rectWindow.OffsetRect(rectWork.left - rectWindow.left, 0);
    else if (rectWindow.right > rectWork.right)
        rectWindow.OffsetRect(rectWork.right - rectWindow.right, 0);
    // The popup is shifted, not flipped above the owner, so near the bottom of the screen it may
    // cover it. With a top of 980, a height of 200 and a work area ending at 1040, the bottom of
    // 1180 is too low by 140 and the top becomes 840.
    if (rectWindow.top < rectWork.top)
        rectWindow.OffsetRect(0, rectWork.top - rectWindow.top);
    else if (rectWindow.bottom > rectWork.bottom)
        rectWindow.OffsetRect(0, rectWork.bottom - rectWindow.bottom);
    m_pShadow = std::make_unique<CZUVIShadowWnd>(this, ZUVIGlobalUtils.ScaleForDpi(5));
    // A shadow without a window is dropped at once, so elsewhere a non-null m_pShadow means that
    // there is one to move. The popup works without it.
    if (!m_pShadow->Create())
        m_pShadow.reset();
    SetWindowPos(&CWnd::wndTopMost, rectWindow.left, rectWindow.top, rectWindow.Width(), rectWindow.Height(),
                 SWP_SHOWWINDOW);
    // Only now are the calendar's final position and size known, and the shadow follows them.
    RepositionShadow();
    SetFocus();
}

void CZUVICalendar::RepositionShadow()
{
    if (m_pShadow == nullptr)
        return;
    m_pShadow->UpdatePosition();
    // Passing this window as the insert-after window puts the shadow directly behind the calendar;
    // SWP_NOACTIVATE keeps the activation where it is.
    m_pShadow->SetWindowPos(this, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void CZUVICalendar::SetColors(const CZUVICalendarColors& colors)
{
    m_colors = colors;
    m_bColorsFixed = TRUE;
    if (GetSafeHwnd() != nullptr)
        RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

// --- properties ----------------------------------------------------------------------------------------------

void CZUVICalendar::SetFirstDayOfWeek(int nDay)
{
    if (nDay < 0)
    {
        // The locale counts from Monday (0) to Sunday (6).
        wchar_t szDigit[4] = {};
        ::GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_IFIRSTDAYOFWEEK, szDigit, int(std::size(szDigit)));
        // The buffer starts zeroed, so a failed call falls outside the range and counts as 6,
        // Sunday.
        const int nLocaleDay = szDigit[0] >= L'0' && szDigit[0] <= L'6' ? szDigit[0] - L'0' : 6;
        // Converts to the class's own count from Sunday: the locale's 0, Monday, becomes 1, and
        // its 6, Sunday, becomes 0.
        nDay = nLocaleDay == 6 ? 0 : nLocaleDay + 1;
    }
    m_nFirstDayOfWeek = nDay % 7;
    RecalcLayout(TRUE);
}

void CZUVICalendar::SetFirstWeekOfYear(int nRule)
{
    if (nRule < 0)
    {
        wchar_t szDigit[4] = {};
        ::GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_IFIRSTWEEKOFYEAR, szDigit, int(std::size(szDigit)));
        // The locale's digits 0 to 2 have the same meaning as the rules of this class and need no
        // conversion. Anything else gives rule 0.
        nRule = szDigit[0] >= L'0' && szDigit[0] <= L'2' ? szDigit[0] - L'0' : 0;
    }
    m_nFirstWeekRule = nRule % 3;
    RecalcLayout(TRUE);
}

void CZUVICalendar::ShowWeekNumbers(BOOL bShow)
{
    m_bWeekNumbers = bShow;
    RecalcLayout(TRUE);
}

void CZUVICalendar::SetMultiSelect(BOOL bMultiSelect, int nMaxSelectedDays, BOOL bSnapWeeks)
{
    m_bMultiSelect = bMultiSelect;
    // Zero or a negative number means no limit, as the checks apply only to values above zero.
    m_nMaxSelectedDays = nMaxSelectedDays;
    m_bSnapWeeks = bSnapWeeks;
    // Leaving multiple selection drops a selection of two or more days completely instead of
    // keeping one of them, and sends no notification. A single selected day stays.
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
    // The zero date lifts the bound. The selection is left alone; only the focused day is pulled
    // inside.
    m_dateMin = IsZeroDate(date) ? LowestDate() : TruncateToDay(date);
    // An unset focus is the value 0.0, which could compare as earlier than the bound and would
    // then turn into a real focused day.
    if (!IsZeroDate(m_dateFocused) && m_dateFocused.GetStatus() == COleDateTime::valid && m_dateFocused < m_dateMin)
        m_dateFocused = m_dateMin;
    if (GetSafeHwnd() != nullptr)
        RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CZUVICalendar::SetMaxDate(const COleDateTime& date)
{
    // The bound is the last second of its day, so a time during that day still passes: with a
    // maximum of 31 May, 15:00 on 31 May is accepted and 1 June is not.
    m_dateMax = IsZeroDate(date) ? HighestDate() : TruncateToDay(date) + COleDateTimeSpan(0, 23, 59, 59);
    if (!IsZeroDate(m_dateFocused) && m_dateFocused.GetStatus() == COleDateTime::valid && m_dateFocused > m_dateMax)
        m_dateFocused = TruncateToDay(m_dateMax);
    if (GetSafeHwnd() != nullptr)
        RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

LRESULT CZUVICalendar::OnSetFont(WPARAM wParam, LPARAM lParam)
{
    // Only the handle is kept, as is usual for WM_SETFONT: the sender still owns the font. The
    // bold copy was derived from the previous font, so it is deleted and GetCalendarFont makes a
    // new one on demand.
    m_hFont = reinterpret_cast<HFONT>(wParam);
    m_fontBold.DeleteObject();
    if ((GetStyle() & WS_POPUP) != 0)
    {
        CClientDC dc(this);
        CZUVIObjectSelector font(dc, GetCalendarFont());
        TEXTMETRIC tm{};
        dc.GetTextMetrics(&tm);
        // A popup scales its gaps with the font, at least one pixel each: a height of 16 gives a
        // caption gap of 5. A child calendar does not get its gaps from here.
        m_nCaptionGap = std::max(1, int(tm.tmHeight / 3));
        m_nTextInset = std::max(1, int(tm.tmMaxCharWidth / 3));
    }
    RecalcLayout(LOWORD(lParam) != 0);
    return 0;
}

LRESULT CZUVICalendar::OnGetFont(WPARAM, LPARAM)
{
    return reinterpret_cast<LRESULT>(GetCalendarFont());
}

HFONT CZUVICalendar::GetCalendarFont(BOOL bBold) const
{
    // A handle that no longer names a font object is ignored in favour of the library's fonts.
    const BOOL bOwnFont = m_hFont != nullptr && ::GetObjectType(m_hFont) == OBJ_FONT;
    if (!bBold)
        return bOwnFont ? m_hFont : static_cast<HFONT>(ZUVIGlobalData.regularFont.GetSafeHandle());
    if (!bOwnFont)
        return static_cast<HFONT>(ZUVIGlobalData.boldFont.GetSafeHandle());
    if (m_fontBold.GetSafeHandle() == nullptr)
    {
        LOGFONT lf{};
        ::GetObject(m_hFont, sizeof lf, &lf);
        lf.lfWeight = FW_BOLD;
        m_fontBold.CreateFontIndirect(&lf);
    }
    return static_cast<HFONT>(m_fontBold.GetSafeHandle());
}

// --- selection -----------------------------------------------------------------------------------------------

void CZUVICalendar::SetDate(const COleDateTime& date)
{
    SelectDate(date, FALSE, TRUE, TRUE);
}

BOOL CZUVICalendar::IsDateSelected(const COleDateTime& date) const
{
    const COleDateTime day = TruncateToDay(date);
    return std::find(m_selectedDays.begin(), m_selectedDays.end(), day) != m_selectedDays.end();
}

COleDateTime CZUVICalendar::GetFirstSelectedDate() const
{
    return m_selectedDays.empty() ? COleDateTime() : m_selectedDays.front();
}

// Adds the day, or replaces the selection with it. The answer TRUE also covers a day that was
// already selected, in which case nobody is notified; FALSE means an invalid date, one outside the
// bounds, or a full selection.
BOOL CZUVICalendar::SelectDate(const COleDateTime& date, BOOL bAdd, BOOL bNotify, BOOL bRedraw)
{
    const COleDateTime day = TruncateToDay(date);
    if (day.GetStatus() != COleDateTime::valid || day < TruncateToDay(m_dateMin) || day > m_dateMax)
        return FALSE;
    // The first selection gives the focus its place. Clearing the flag then keeps later selections
    // from moving it, until the flag is set again.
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
    // Count and first day are taken before the list is cleared, because the repaint below needs to
    // know which cells lose their highlight.
    const size_t nBefore = m_selectedDays.size();
    const COleDateTime previous = GetFirstSelectedDate();
    if (bReplace)
        m_selectedDays.clear();
    // After a replacement the list is empty, so the limit can only refuse an added day, and the
    // selection is then unchanged. With a limit of 3, a fourth day is refused.
    if (m_nMaxSelectedDays > 0 && int(m_selectedDays.size()) >= m_nMaxSelectedDays)
        return FALSE;
    // upper_bound finds the place that keeps the list ascending, on which GetFirstSelectedDate and
    // FollowSelection rely.
    m_selectedDays.insert(std::upper_bound(m_selectedDays.begin(), m_selectedDays.end(), day), day);
    // A day out of view becomes part of the first month shown. This path lays out and redraws
    // whatever bRedraw says.
    if (day < FirstVisibleDate() || day > LastVisibleDate())
    {
        m_nFirstMonth = day.GetMonth();
        m_nFirstYear = day.GetYear();
        RecalcLayout(TRUE);
    }
    else if (bRedraw && GetSafeHwnd() != nullptr)
    {
        // Replacing several days changes cells in many places, so everything is repainted;
        // otherwise the old and the new cell are enough.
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
    if (m_selectedDays.empty())
        return;
    m_selectedDays.clear();
    m_bSelectionChanged = TRUE;
    if (bRedraw && GetSafeHwnd() != nullptr)
        RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    if (bNotify)
        NotifyCalendarBar();
}

BOOL CZUVICalendar::SelectRange(const COleDateTime& date1, const COleDateTime& date2, BOOL bNotify, BOOL bRedraw)
{
    COleDateTime first = TruncateToDay(date1 < date2 ? date1 : date2);
    const COleDateTime last = TruncateToDay(date1 < date2 ? date2 : date1);
    if (first.GetStatus() != COleDateTime::valid || last.GetStatus() != COleDateTime::valid)
        return FALSE;
    std::vector<COleDateTime> days;
    // Both ends are included: 30 May to 2 June gives four days. Truncating after each step keeps
    // the values exact midnights for the comparison.
    for (; first <= last; first = TruncateToDay(first + COleDateTimeSpan(1, 0, 0, 0)))
        days.push_back(first);
    return SetSelectedDates(days, bNotify, bRedraw);
}

BOOL CZUVICalendar::SetSelectedDates(const std::vector<COleDateTime>& days, BOOL bNotify, BOOL bRedraw)
{
    // Refused before anything is changed. The limit counts the entries of the list as passed, so
    // duplicates and invalid dates count too.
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
        // Only the first entry of the list, which need not be the earliest, decides the month
        // shown and may take the focus. If it is invalid, neither moves.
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
    if (bMonthChanged)
        RecalcLayout(bRedraw);
    else if (bRedraw && GetSafeHwnd() != nullptr)
        RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    if (bNotify)
        NotifyCalendarBar();
    return TRUE;
}

void CZUVICalendar::ShiftSelection(int nDays)
{
    if (m_selectedDays.empty())
        return;
    const COleDateTimeSpan shift(nDays, 0, 0, 0);
    BOOL bFocusMoved = FALSE;
    for (COleDateTime& day : m_selectedDays)
    {
        // Compared before the day itself is shifted. The flag stops the moved focus from matching
        // again: with 3 and 4 May selected, focus on the 3rd and a shift of 1, the focus becomes
        // the 4th and would otherwise meet the second day and end on the 5th.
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

BOOL CZUVICalendar::EnsureVisible(const COleDateTime& date, BOOL bRelayout)
{
    if (date < m_dateMin || date > m_dateMax)
        return FALSE;
    if (date >= FirstVisibleDate() && date <= LastVisibleDate())
        return TRUE;
    m_nFirstMonth = date.GetMonth();
    m_nFirstYear = date.GetYear();
    // Without bRelayout the caller has to lay out the calendar itself; only the first month has
    // been changed.
    if (bRelayout)
        RecalcLayout(TRUE);
    return TRUE;
}

void CZUVICalendar::NotifySelectionChanged(const COleDateTime& date)
{
    if (m_pOwnerDateTime != nullptr)
        m_pOwnerDateTime->CloseCalendar(date);
}

void CZUVICalendar::NotifyCalendarBar()
{
    if (GetSafeHwnd() == nullptr)
        return;
    if (auto* pBar = DYNAMIC_DOWNCAST(CZUVICalendarBar, GetParent()))
    {
        // The bar informs its own owner, so the message below is not sent in addition.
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
    const int nMaxYear = m_dateMax.GetYear();
    // The month shown first never passes the maximum's. With a maximum in March 2025, December
    // 2024 moves on to January 2025, while March 2025 becomes 4 and is cut back to 3. The owner is
    // notified even when the month stayed the same.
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
    const int nMinYear = m_dateMin.GetYear();
    // Mirrors NextMonth: with a minimum in June 2024, July goes to June, and June becomes 5 and is
    // raised to 6 again.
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

void CZUVICalendar::ShowMonth(int nYear, int nMonth)
{
    // Stored as given, without the clamping of NextMonth and PrevMonth. This method sends no
    // month-changed message itself, so an owner that sets the month is not told of its own call.
    m_nFirstYear = nYear;
    m_nFirstMonth = nMonth;
    Navigate();
}

void CZUVICalendar::NotifyMonthChanged()
{
    // The view is updated first, so that the owner reads the new months while it handles the
    // message.
    Navigate();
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
    // Distance between the first and last day: 6 for a full week, 4 for a five-day working week.
    // spanIs allows half a second of rounding in the floating-point days.
    const double dblSpan = (latest - earliest).GetTotalDays();
    const auto spanIs = [dblSpan](double d) { return std::fabs(dblSpan - d) < 0.5 / 86400.0; };
    // Counts as weeks only when the selection begins on the first day of a week.
    const BOOL bWeeks =
        m_bSnapWeeks && m_bMultiSelect && StartOfWeek(earliest) == earliest && (dblSpan > 6 || spanIs(6) || spanIs(4));
    const BOOL bExactWeek = bWeeks && (spanIs(6) || spanIs(4));
    const BOOL bOutOfView = earliest < first || latest > last;
    if (bWeeks)
        day = earliest;
    COleDateTime target;
    COleDateTime origin = day;
    // Measuring from the first row of the old month to that of the new one keeps the row. With
    // weeks from Sunday, 12 to 18 May 2024 is in the row starting two weeks after 28 April; June's
    // first row starts on 26 May, 28 days later, so the selection becomes 9 to 15 June.
    if (bExactWeek)
        origin = StartOfWeek(COleDateTime(day.GetYear(), day.GetMonth(), 1, 0, 0, 0));
    // Steps by one month only, since it wraps across a single year end. The day is clamped: 31
    // January 2025 becomes 28 February.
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
        if (bWeeks)
            target = StartOfWeek(first);
        else
        {
            // Each step starts from the clamped result, so 31 January carried on to March 2025
            // ends on the 28th.
            for (target = day; target < first;)
                target = moveMonths(target, 1);
            origin = day;
        }
    }
    else if (day > last || (bWeeks && bOutOfView))
    {
        // Also reached when the weeks begin in view but run past its end; they then move to the
        // first row of the last month shown.
        if (bWeeks)
            target = StartOfWeek(COleDateTime(last.GetYear(), last.GetMonth(), 1, 0, 0, 0));
        else
        {
            for (target = day; target > last;)
                target = moveMonths(target, -1);
            origin = day;
        }
    }
    // The target is still the zero date when nothing left the view, and the selection stays put.
    // Otherwise all selected days move by the same whole number of days.
    if (!IsZeroDate(target) && target.GetStatus() == COleDateTime::valid)
        ShiftSelection(int(std::lround((target - origin).GetTotalDays())));
}

BOOL CZUVICalendar::ScrollMonths(int nMonths)
{
    if (nMonths == 0)
        return FALSE;
    // Goes month by month, so the bounds hold at each step and the owner gets one message per
    // step.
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
    // Takes the focus back from the button that was clicked.
    SetFocus();
    // With multiple selection today is only brought into view. Handing over the day comes last,
    // because the owner may close the calendar in response.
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

// --- marked days -----------------------------------------------------------------------------------------

void CZUVICalendar::MarkDates(const std::vector<COleDateTime>& dates, BOOL bRedraw)
{
    m_markedDays.clear();
    const COleDateTime first = FirstVisibleDate();
    const COleDateTime last = LastVisibleDate();
    // IsDateMarked searches the list being built, which drops duplicates. The days are tested
    // against the months shown at this moment, so after a change of month the marks have to be set
    // anew.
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
    // The key is the DATE value of a midnight, a whole number, which makes an exact lookup in a
    // map of doubles work.
    const auto it = m_dayColors.find(TruncateToDay(date).m_dt);
    return it != m_dayColors.end() ? it->second : COLORREF(-1);
}

// --- accessibility ---------------------------------------------------------------------------------------

namespace
{
bool IsTheCalendarItself(const VARIANT& varChild)
{
    // Day cells are not exposed as child elements; requests for any child identifier are left
    // unanswered by the methods below.
    return varChild.vt == VT_I4 && varChild.lVal == CHILDID_SELF;
}
}  // namespace

HRESULT CZUVICalendar::get_accName(VARIANT varChild, BSTR* pszName)
{
    // On S_FALSE the output is left untouched. A returned string belongs to the caller, who frees
    // it as usual for a BSTR.
    if (!IsTheCalendarItself(varChild) || pszName == nullptr)
        return S_FALSE;
    CString strName;
    GetWindowText(strName);
    *pszName = ::SysAllocString(strName.IsEmpty() ? L"CalandarCtrl" : strName.GetString());
    return S_OK;
}

HRESULT CZUVICalendar::get_accValue(VARIANT varChild, BSTR* pszValue)
{
    // An empty selection has no value. The date is written day first with dots whatever the
    // locale: 5 March 2024 reads 05.03.2024.
    if (!IsTheCalendarItself(varChild) || pszValue == nullptr || m_selectedDays.empty())
        return S_FALSE;
    *pszValue = ::SysAllocString(m_selectedDays.front().Format(L"%d.%m.%Y"));
    return S_OK;
}

HRESULT CZUVICalendar::get_accRole(VARIANT varChild, VARIANT* pvarRole)
{
    if (IsTheCalendarItself(varChild) && pvarRole != nullptr)
    {
        pvarRole->vt = VT_I4;
        pvarRole->lVal = ROLE_SYSTEM_CLIENT;
    }
    return S_OK;
}

HRESULT CZUVICalendar::get_accHelp(VARIANT varChild, BSTR* pszHelp)
{
    if (IsTheCalendarItself(varChild) && pszHelp != nullptr)
        *pszHelp = ::SysAllocString(L"ZUVICalendar");
    return S_OK;
}
