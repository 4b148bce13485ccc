#include "uilib/controls/ZUVICalendar.h"

#include "uilib/controls/ZUVIDateTimeCtrl.h"
#include "uilib/core/ZUVIGlobalData.h"
#include "uilib/core/ZUVIGlobalUtils.h"
#include "uilib/core/ZUVIRegisteredMessages.h"
#include "uilib/drawing/ZUVIGdiSelectors.h"

#include <algorithm>
#include <clocale>

IMPLEMENT_DYNCREATE(CZUVICalendar, CZUVIWnd)

namespace calendar_window
{
// Today's choice, posted by the Today button: the choice may close the calendar, which must not
// go while the button is still inside its click.
constexpr UINT kChooseTodayMessage = WM_USER + 1001;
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
    const wchar_t* pszCurrent = ::_wsetlocale(LC_ALL, nullptr);
    if (pszCurrent == nullptr)
        return;
    m_strSaved = pszCurrent;
    wchar_t szLanguage[64] = {};
    wchar_t szCountry[64] = {};
    ::GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SENGLANGUAGE, szLanguage, int(std::size(szLanguage)));
    ::GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SENGCOUNTRY, szCountry, int(std::size(szCountry)));
    const CString name = CString(szLanguage) + L"_" + szCountry;
    m_bSaved = ::_wsetlocale(LC_ALL, name) != nullptr;
}

CZUVIUserLocaleScope::~CZUVIUserLocaleScope()
{
    if (m_bSaved)
        ::_wsetlocale(LC_ALL, m_strSaved);
}

// --- dates -------------------------------------------------------------------------------------------------

COleDateTime CZUVICalendar::LowestDate()
{
    return COleDateTime(100, 1, 1, 0, 0, 0);
}

COleDateTime CZUVICalendar::HighestDate()
{
    return COleDateTime(9998, 12, 31, 23, 59, 59);
}

BOOL CZUVICalendar::IsZeroDate(const COleDateTime& date)
{
    return date.GetStatus() == COleDateTime::valid && date.m_dt == 0.0;
}

int CZUVICalendar::DaysInMonth(int nMonth, int nYear)
{
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (nMonth < 1 || nMonth > 12)
        return 0;
    const bool bLeap = (nYear % 4 == 0 && nYear % 100 != 0) || nYear % 400 == 0;
    return kDays[nMonth - 1] + (nMonth == 2 && bLeap ? 1 : 0);
}

COleDateTime CZUVICalendar::TruncateToDay(const COleDateTime& date)
{
    return COleDateTime(date.GetYear(), date.GetMonth(), date.GetDay(), 0, 0, 0);
}

// --- creation ------------------------------------------------------------------------------------------------

CZUVICalendar::CZUVICalendar() : m_dateMin(LowestDate()), m_dateMax(HighestDate())
{
    const COleDateTime now = COleDateTime::GetCurrentTime();
    m_nFirstMonth = now.GetMonth();
    m_nFirstYear = now.GetYear();
    SetFirstDayOfWeek(-1);
}

BOOL CZUVICalendar::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    m_bCreatedByOwnCreate = TRUE;
    const CString strClass = ZUVIGlobalData.RegisterLibraryWindowClass(L"ZUVICalendar");
    if ((dwStyle & WS_POPUP) == 0)
        return CreateEx(0, strClass, L"", dwStyle, rect, pParentWnd, nID);
    m_pOwnerDateTime = DYNAMIC_DOWNCAST(CZUVIDateTimeCtrl, pParentWnd);
    DWORD dwExStyle = WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_WINDOWEDGE;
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
    m_btnToday.Create(L"Today", WS_CHILD, CRect(0, 0, 0, 0), this, kTodayButtonId);
    m_btnToday.SendMessage(RUVO_ONSETCONTROLVMMODE, m_bVisualManagerStyle);
    if (m_pOwnerDateTime != nullptr)
        SendMessage(WM_SETFONT, m_pOwnerDateTime->SendMessage(WM_GETFONT), TRUE);
    else
        RecalcLayout(FALSE);
    if ((GetStyle() & WS_POPUP) != 0)
        PlacePopup();
    return 0;
}

void CZUVICalendar::PostNcDestroy()
{
    CZUVIWnd::PostNcDestroy();
    if (m_bSelfDeleting)
        delete this;
}

// Below the owner, right edges aligned, kept inside the work area of the owner's monitor.
void CZUVICalendar::PlacePopup()
{
    if (m_nMonthWidth == 0)
        RecalcLayout(FALSE);
    CRect rectWindow(0, 0, m_nMonthWidth + 2 * m_nMargin, m_nMonthHeight + 2 * m_nMargin);
    if (m_bShowTodayButton)
    {
        CRect rectButton;
        m_btnToday.GetWindowRect(rectButton);
        rectWindow.bottom += rectButton.Height() + 10;
    }
    ::AdjustWindowRectEx(rectWindow, GetStyle(), FALSE, GetExStyle());
    rectWindow.OffsetRect(-rectWindow.TopLeft());
    if (m_pOwnerDateTime != nullptr)
    {
        CRect rectOwner;
        m_pOwnerDateTime->GetWindowRect(rectOwner);
        rectWindow.OffsetRect(rectOwner.right - rectWindow.Width(), rectOwner.bottom);
    }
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
    if (rectWindow.top < rectWork.top)
        rectWindow.OffsetRect(0, rectWork.top - rectWindow.top);
    else if (rectWindow.bottom > rectWork.bottom)
        rectWindow.OffsetRect(0, rectWork.bottom - rectWindow.bottom);
    SetWindowPos(&CWnd::wndTopMost, rectWindow.left, rectWindow.top, rectWindow.Width(), rectWindow.Height(),
                 SWP_SHOWWINDOW);
    SetFocus();
}

// --- properties ----------------------------------------------------------------------------------------------

void CZUVICalendar::SetFirstDayOfWeek(int nDay)
{
    if (nDay < 0)
    {
        // The locale counts from Monday (0) to Sunday (6).
        wchar_t szDigit[4] = {};
        ::GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_IFIRSTDAYOFWEEK, szDigit, int(std::size(szDigit)));
        const int nLocaleDay = szDigit[0] >= L'0' && szDigit[0] <= L'6' ? szDigit[0] - L'0' : 6;
        nDay = nLocaleDay == 6 ? 0 : nLocaleDay + 1;
    }
    m_nFirstDayOfWeek = nDay % 7;
    RecalcLayout(TRUE);
}

void CZUVICalendar::SetMultiSelect(BOOL bMultiSelect, int nMaxSelectedDays)
{
    m_bMultiSelect = bMultiSelect;
    m_nMaxSelectedDays = nMaxSelectedDays;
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
    m_dateMin = IsZeroDate(date) ? LowestDate() : TruncateToDay(date);
    if (GetSafeHwnd() != nullptr)
        RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CZUVICalendar::SetMaxDate(const COleDateTime& date)
{
    m_dateMax = IsZeroDate(date) ? HighestDate() : TruncateToDay(date) + COleDateTimeSpan(0, 23, 59, 59);
    if (GetSafeHwnd() != nullptr)
        RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

LRESULT CZUVICalendar::OnSetFont(WPARAM wParam, LPARAM lParam)
{
    m_hFont = reinterpret_cast<HFONT>(wParam);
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
    if (m_hFont != nullptr && ::GetObjectType(m_hFont) == OBJ_FONT)
        return m_hFont;
    return static_cast<HFONT>(ZUVIGlobalData.regularFont.GetSafeHandle());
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

BOOL CZUVICalendar::SelectDate(const COleDateTime& date, BOOL bAdd, BOOL, BOOL bRedraw)
{
    const COleDateTime day = TruncateToDay(date);
    if (day.GetStatus() != COleDateTime::valid || day < TruncateToDay(m_dateMin) || day > m_dateMax)
        return FALSE;
    if (IsZeroDate(m_dateFocused) || m_bFocusFollowsSelection)
    {
        m_dateFocused = day;
        m_bFocusFollowsSelection = FALSE;
    }
    if (m_selectedDays.size() == 1 && m_selectedDays.front() == day)
        return TRUE;
    const BOOL bReplace = !m_bMultiSelect || !bAdd;
    if (!bReplace && IsDateSelected(day))
        return TRUE;
    if (bReplace)
        m_selectedDays.clear();
    if (m_nMaxSelectedDays > 0 && int(m_selectedDays.size()) >= m_nMaxSelectedDays)
        return FALSE;
    m_selectedDays.insert(std::upper_bound(m_selectedDays.begin(), m_selectedDays.end(), day), day);
    EnsureVisible(day, FALSE);
    RecalcLayout(bRedraw);
    return TRUE;
}

BOOL CZUVICalendar::SelectRange(const COleDateTime& date1, const COleDateTime& date2, BOOL, BOOL bRedraw)
{
    COleDateTime first = TruncateToDay(date1 < date2 ? date1 : date2);
    const COleDateTime last = TruncateToDay(date1 < date2 ? date2 : date1);
    if (!m_bMultiSelect || first.GetStatus() != COleDateTime::valid || last.GetStatus() != COleDateTime::valid)
        return FALSE;
    const int nDays = int((last - first).GetTotalDays() + 0.5) + 1;
    if (m_nMaxSelectedDays > 0 && nDays > m_nMaxSelectedDays)
        return FALSE;
    m_selectedDays.clear();
    for (int i = 0; i < nDays; ++i)
        m_selectedDays.push_back(TruncateToDay(first + COleDateTimeSpan(i, 0, 0, 0)));
    if (IsZeroDate(m_dateFocused) || m_bFocusFollowsSelection)
        m_dateFocused = first;
    EnsureVisible(first, FALSE);
    RecalcLayout(bRedraw);
    return TRUE;
}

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

void CZUVICalendar::NotifySelectionChanged(const COleDateTime& date)
{
    if (m_pOwnerDateTime != nullptr)
        m_pOwnerDateTime->CloseCalendar(date);
}

// --- months --------------------------------------------------------------------------------------------------

void CZUVICalendar::NextMonth()
{
    if (m_nFirstYear > m_dateMax.GetYear() ||
        (m_nFirstYear == m_dateMax.GetYear() && m_nFirstMonth >= m_dateMax.GetMonth()))
        return;
    if (++m_nFirstMonth > 12)
    {
        m_nFirstMonth = 1;
        ++m_nFirstYear;
    }
    RecalcLayout(TRUE);
}

void CZUVICalendar::PrevMonth()
{
    if (m_nFirstYear < m_dateMin.GetYear() ||
        (m_nFirstYear == m_dateMin.GetYear() && m_nFirstMonth <= m_dateMin.GetMonth()))
        return;
    if (--m_nFirstMonth < 1)
    {
        m_nFirstMonth = 12;
        --m_nFirstYear;
    }
    RecalcLayout(TRUE);
}

BOOL CZUVICalendar::ScrollMonths(int nMonths)
{
    if (nMonths == 0)
        return FALSE;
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
    SetFocus();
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
    CZUVIUserLocaleScope locale(m_bKeepRuntimeLocale);
    COleDateTime day = COleDateTime::GetCurrentTime();
    for (int i = 0; i < 7; ++i)
    {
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
    if (GetSafeHwnd() == nullptr)
        return;
    CClientDC dc(this);
    CZUVIObjectSelector font(dc, GetCalendarFont());
    CRect rectClient;
    GetClientRect(rectClient);
    LayoutTodayButton(dc, rectClient);

    int nDigitWidth = 0;
    int nDigitHeight = 0;
    for (int i = 0; i <= 9; ++i)
    {
        CString digit;
        digit.Format(L"%d", i);
        const CSize size = dc.GetTextExtent(digit);
        nDigitWidth = std::max(nDigitWidth, int(size.cx));
        nDigitHeight = std::max(nDigitHeight, int(size.cy));
    }
    ReadDayNames();
    m_nRowHeight = m_nCaptionGap + nDigitHeight;
    m_nCellWidth = 2 * nDigitWidth + m_nTextInset;
    for (const CString& name : m_dayNames)
        m_nCellWidth = std::max(m_nCellWidth, int(dc.GetTextExtent(name).cx) + m_nTextInset / 4);
    m_nMonthHeight = 3 * m_nCaptionGap + 8 * m_nRowHeight;
    m_nMonthWidth = 7 * m_nCellWidth + 2 * nDigitWidth;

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
    const int nColumn = (first.GetDayOfWeek() - 1 - m_nFirstDayOfWeek + 7) % 7;
    return first - COleDateTimeSpan(nColumn, 0, 0, 0);
}

BOOL CZUVICalendar::GetDayCellRect(const COleDateTime& date, CRect& rect) const
{
    const COleDateTime first = FirstShownDate();
    const int nIndex = int((TruncateToDay(date) - first).GetTotalDays() + 0.5);
    if (date.GetStatus() != COleDateTime::valid || nIndex < 0 || nIndex > 41)
        return FALSE;
    const int nLeft = m_rectMonth.left + (m_rectMonth.Width() - 7 * m_nCellWidth) / 2;
    const int nTop = m_rectMonth.top + 2 * (m_nCaptionGap + m_nRowHeight);
    rect.SetRect(nLeft + nIndex % 7 * m_nCellWidth, nTop + nIndex / 7 * m_nRowHeight,
                 nLeft + (nIndex % 7 + 1) * m_nCellWidth, nTop + (nIndex / 7 + 1) * m_nRowHeight);
    return TRUE;
}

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
    return DLGC_WANTARROWS;
}

void CZUVICalendar::OnLButtonDown(UINT nFlags, CPoint point)
{
    CZUVIWnd::OnLButtonDown(nFlags, point);
    SetFocus();
    if (m_rectPrev.PtInRect(point))
    {
        PrevMonth();
        return;
    }
    if (m_rectNext.PtInRect(point))
    {
        NextMonth();
        return;
    }
    m_dateAnchor = HitTestDate(point);
    if (!IsZeroDate(m_dateAnchor))
        SetCapture();
}

void CZUVICalendar::OnLButtonUp(UINT nFlags, CPoint point)
{
    CZUVIWnd::OnLButtonUp(nFlags, point);
    if (::GetCapture() == m_hWnd)
        ::ReleaseCapture();
    const COleDateTime anchor = m_dateAnchor;
    m_dateAnchor = COleDateTime();
    if (IsZeroDate(anchor) || !(HitTestDate(point) == anchor))
        return;
    m_dateFocused = anchor;
    SelectDate(anchor, FALSE, TRUE, TRUE);
    // The owner may close this calendar now; nothing of it is touched afterwards.
    NotifySelectionChanged(anchor);
}

BOOL CZUVICalendar::OnMouseWheel(UINT, short zDelta, CPoint)
{
    return ScrollMonths(ZUVIGlobalUtils.ClampWheelDelta(int(zDelta), TRUE));
}

void CZUVICalendar::MoveFocusTo(const COleDateTime& date)
{
    if (date.GetStatus() != COleDateTime::valid || date == m_dateFocused)
        return;
    m_dateFocused = date;
    SetDate(date);
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

void CZUVICalendar::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    const COleDateTime focused = IsZeroDate(m_dateFocused) ? COleDateTime::GetCurrentTime() : m_dateFocused;
    const BOOL bCtrl = ::GetAsyncKeyState(VK_CONTROL) < 0;
    const auto days = [&focused](int n) { return focused + COleDateTimeSpan(n, 0, 0, 0); };
    switch (nChar)
    {
    case VK_HOME:
        MoveFocusTo(COleDateTime(focused.GetYear(), focused.GetMonth(), 1, 0, 0, 0));
        return;
    case VK_END:
        MoveFocusTo(COleDateTime(focused.GetYear(), focused.GetMonth(),
                                 DaysInMonth(focused.GetMonth(), focused.GetYear()), 0, 0, 0));
        return;
    case VK_LEFT:
        if (bCtrl)
            PrevMonth();
        else
            MoveFocusTo(days(-1));
        return;
    case VK_RIGHT:
        if (bCtrl)
            NextMonth();
        else
            MoveFocusTo(days(1));
        return;
    case VK_UP:
        MoveFocusTo(days(-7));
        return;
    case VK_DOWN:
        MoveFocusTo(days(7));
        return;
    case VK_PRIOR:
        PrevMonth();
        return;
    case VK_NEXT:
        NextMonth();
        return;
    default:
        CZUVIWnd::OnKeyDown(nChar, nRepCnt, nFlags);
    }
}

BOOL CZUVICalendar::PreTranslateMessage(MSG* pMsg)
{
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
    if (pNewWnd != nullptr && pNewWnd->GetSafeHwnd() == m_btnToday.GetSafeHwnd())
        return;
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    NotifySelectionChanged(COleDateTime());
}
