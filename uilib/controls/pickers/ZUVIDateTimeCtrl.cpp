/*
 * Keeps the value, options, window state and drop-down calendar of an owner-drawn date and time
 * button. m_date holds the stored value: SetDate writes it as given, GetDate derives the result
 * from it and the shown parts, and CloseCalendar puts the day picked in the calendar into it.
 * Option setters store their field and then lay out or repaint, several of them only once a window
 * exists. A calendar runs from ToggleCalendar through ConfigureCalendar to CloseCalendar, with
 * m_pCalendar marking it as open and m_bRangeShown carrying over whether it shows a range shared
 * with a linked control. A day picked there is reported to the parent, while SetDate stays silent.
 */
#include "uilib/controls/pickers/ZUVIDateTimeCtrl.h"

#include "uilib/controls/pickers/ZUVICalendar.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"

#include <algorithm>
#include <cmath>

IMPLEMENT_DYNAMIC(CZUVIDateTimeCtrl, CButton)

BEGIN_MESSAGE_MAP(CZUVIDateTimeCtrl, CButton)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_WM_SIZE()
ON_WM_ERASEBKGND()
ON_WM_NCPAINT()
ON_MESSAGE(WM_PRINT, &CZUVIDateTimeCtrl::OnPrint)
ON_WM_KEYDOWN()
ON_WM_GETDLGCODE()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_LBUTTONDBLCLK()
ON_WM_RBUTTONDOWN()
ON_WM_RBUTTONUP()
ON_WM_MOUSEMOVE()
ON_WM_MOUSELEAVE()
ON_WM_CANCELMODE()
ON_WM_MOUSEWHEEL()
ON_WM_SETCURSOR()
ON_WM_SETFOCUS()
ON_WM_KILLFOCUS()
ON_WM_ENABLE()
ON_MESSAGE(WM_SETFONT, &CZUVIDateTimeCtrl::OnSetFont)
ON_MESSAGE(WM_GETFONT, &CZUVIDateTimeCtrl::OnGetFont)
ON_MESSAGE(WM_GETTEXT, &CZUVIDateTimeCtrl::OnGetText)
ON_MESSAGE(WM_GETTEXTLENGTH, &CZUVIDateTimeCtrl::OnGetTextLength)
ON_REGISTERED_MESSAGE(RUVO_ONSETCONTROLVMMODE, &CZUVIDateTimeCtrl::OnSetControlVMMode)
END_MESSAGE_MAP()

CZUVIDateTimeCtrl::CZUVIDateTimeCtrl()
    : m_bVisualManagerStyle(ZUVIGlobalData.controlsFollowTheme), m_date(COleDateTime::GetCurrentTime()),
      m_dateMin(CZUVICalendar::LowestDate()), m_dateMax(CZUVICalendar::HighestDate())
{
}

CZUVIDateTimeCtrl::~CZUVIDateTimeCtrl() = default;

// --- value and options ------------------------------------------------------------------------------

void CZUVIDateTimeCtrl::SetDate(const COleDateTime& date)
{
    m_date = date;
    // Forces the status to valid whatever the caller passed, so from here on only the date's value
    // counts.
    m_date.SetStatus(COleDateTime::valid);
    if (m_bHasCheckBox)
    {
        // With a check box, the zero date means "no value" and clears the check; any other date
        // sets it. The spin follows the check.
        m_bChecked = !CZUVICalendar::IsZeroDate(m_date);
        EnableSpin();
    }
    if (GetSafeHwnd() != nullptr)
        Invalidate();
}

// Builds the value from the parts that are shown, not from m_date alone. Hidden seconds read as 0,
// so a stored 14:35:20 comes back as 14:35:00; a hidden time gives 0:00:00, and a hidden date is
// replaced by today's. An unchecked control returns the default-constructed date.
COleDateTime CZUVIDateTimeCtrl::GetDate() const
{
    if (!m_bChecked)
        return COleDateTime();
    const COleDateTime dateDay = m_bShowDate ? m_date : COleDateTime::GetCurrentTime();
    const int nHour = m_bShowTime ? m_date.GetHour() : 0;
    const int nMinute = m_bShowTime ? m_date.GetMinute() : 0;
    const int nSecond = m_bShowTime && m_bShowSeconds ? m_date.GetSecond() : 0;
    return COleDateTime(dateDay.GetYear(), dateDay.GetMonth(), dateDay.GetDay(), nHour, nMinute, nSecond);
}

void CZUVIDateTimeCtrl::SetState(UINT nFlags, UINT nMask)
{
    // A control must show a date or a time, so flags that name neither stand for both. SetState(0,
    // StateDate) therefore turns the date on. Bits outside nMask leave their options as they were.
    if ((nFlags & (StateDate | StateTime)) == 0)
        nFlags |= StateDate | StateTime;
    const auto apply = [nFlags, nMask](UINT nBit, BOOL& bOption)
    {
        if ((nMask & nBit) != 0)
            bOption = (nFlags & nBit) != 0;
    };
    apply(StateSpin, m_bShowSpin);
    apply(StateDate, m_bShowDate);
    apply(StateTime, m_bShowTime);
    apply(StateCheckBox, m_bShowCheckBox);
    apply(StateDropDown, m_bShowDropButton);
    apply(State24Hour, m_b24Hour);
    apply(StateChecked, m_bChecked);
    apply(State24HourFromLocale, m_b24HourFromLocale);
    apply(StateSeconds, m_bShowSeconds);
    if (GetSafeHwnd() == nullptr)
        return;
    // The shown parts or the hour format may have changed, so the stored sizing date is dropped
    // before the layout runs.
    m_dateSizing = COleDateTime();
    RecalcLayoutInClient();
    Invalidate();
}

void CZUVIDateTimeCtrl::SetAutoResize(BOOL bAutoResize)
{
    m_bAutoResize = bAutoResize;
    if (GetSafeHwnd() == nullptr)
        return;
    RecalcLayoutInClient();
    Invalidate();
}

void CZUVIDateTimeCtrl::SetTextColor(COLORREF clr, BOOL bRedraw)
{
    m_clrText = clr;
    if (bRedraw && GetSafeHwnd() != nullptr)
        Invalidate();
}

void CZUVIDateTimeCtrl::SetBackgroundColor(COLORREF clr, BOOL bRedraw)
{
    m_clrBackground = clr;
    // The spin gets the colour even before its window exists; only the repaint below needs the
    // windows.
    m_spin.SetBackgroundColor(clr);
    if (bRedraw && GetSafeHwnd() != nullptr)
    {
        Invalidate();
        if (m_spin.GetSafeHwnd() != nullptr)
            m_spin.Invalidate();
    }
}

void CZUVIDateTimeCtrl::SetMonthFormat(int nFormat)
{
    m_nMonthFormat = nFormat;
    m_dateSizing = COleDateTime();
    RecalcLayoutInClient();
}

void CZUVIDateTimeCtrl::SetDateOrder(int nOrder)
{
    m_nDateOrder = nOrder;
    RecalcLayoutInClient();
}

void CZUVIDateTimeCtrl::SetTwoDigitYearEntry(BOOL bTwoDigits, int nLimitYear)
{
    m_bTwoDigitYear = bTwoDigits;
    m_nTwoDigitYearLimit = nLimitYear;
}

void CZUVIDateTimeCtrl::SetNoValueText(const CString& text)
{
    m_strNoValueText = text;
    if (GetSafeHwnd() != nullptr)
        Invalidate();
}

void CZUVIDateTimeCtrl::SetMinDate(const COleDateTime& date)
{
    m_dateMin = date;
    LimitRange();
    RecalcLayoutInClient();
}

void CZUVIDateTimeCtrl::SetMaxDate(const COleDateTime& date)
{
    m_dateMax = date;
    LimitRange();
    RecalcLayoutInClient();
}

// Only the window handle is kept. GetLinkedControl resolves it at each use, so the other control
// may be destroyed before this one. bRangeStart tells that this control holds the start of the
// range and the linked one its end.
void CZUVIDateTimeCtrl::SetLinkedControl(HWND hWndLinked, BOOL bRangeStart)
{
    m_hWndLinked = hWndLinked;
    m_bRangeStart = bRangeStart;
}

void CZUVIDateTimeCtrl::SetFirstDayOfWeek(int nFirstDay)
{
    m_nFirstDayOfWeek = nFirstDay;
}

void CZUVIDateTimeCtrl::SetCalendarOptions(int nWeekDayNameLength, BOOL bTodayButton)
{
    m_nWeekDayNameLength = nWeekDayNameLength;
    m_bCalendarTodayButton = bTodayButton;
}

void CZUVIDateTimeCtrl::SetTextOnly(BOOL bTextOnly)
{
    m_bTextOnly = bTextOnly;
    RecalcLayoutInClient();
}

void CZUVIDateTimeCtrl::SetReadOnly(BOOL bReadOnly)
{
    // Read-only hides the spin and the drop button (see IsSpinShown and IsDropButtonShown), so the
    // layout has to run again.
    m_bReadOnly = bReadOnly;
    RecalcLayoutInClient();
}

// Sends notification code 0, which equals BN_CLICKED, so a parent handles a changed date like a
// button click. The send is synchronous: the parent's handler has run by the time this returns.
void CZUVIDateTimeCtrl::OnDateChanged()
{
    const HWND hWndParent = ::GetParent(GetSafeHwnd());
    if (hWndParent != nullptr)
        ::SendMessageW(hWndParent, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(), 0), reinterpret_cast<LPARAM>(m_hWnd));
}

HRESULT CZUVIDateTimeCtrl::get_accRole(VARIANT, VARIANT* pvarRole)
{
    if (pvarRole == nullptr)
        return E_INVALIDARG;
    ::VariantInit(pvarRole);
    pvarRole->vt = VT_I4;
    pvarRole->lVal = ROLE_SYSTEM_TEXT;
    return S_OK;
}

// --- creation and window state ---------------------------------------------------------------------

BOOL CZUVIDateTimeCtrl::PreCreateWindow(CREATESTRUCT& cs)
{
    // Clears all button type bits before setting BS_OWNERDRAW, since the types are values of one
    // field and not separate flags. Without the owner-draw type DrawItem would not be called.
    cs.style = (cs.style & ~DWORD(BS_TYPEMASK)) | BS_OWNERDRAW;
    m_bCreatedInCode = TRUE;
    return CButton::PreCreateWindow(cs);
}

void CZUVIDateTimeCtrl::PreSubclassWindow()
{
    ZUVIGlobalUtils.TakeParentDialogFont(this, m_hFont);
    ModifyStyle(BS_TYPEMASK, BS_OWNERDRAW);
    CButton::PreSubclassWindow();
    // A control created in code is still being created here; its WM_CREATE lays it out.
    if (m_bCreatedInCode)
        return;
    // A control taken over from a dialog is past its WM_CREATE, so OnCreate won't run for it and
    // the border and the first layout are made here.
    ModifyStyle(0, WS_BORDER, SWP_FRAMECHANGED);
    CRect rect;
    GetClientRect(rect);
    rect.right -= 4;
    rect.bottom -= 4;
    RecalcLayout(rect);
}

int CZUVIDateTimeCtrl::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CButton::OnCreate(lpCreateStruct) == -1)
        return -1;
    // Returning -1 makes the creation of the whole window fail.
    if (!CreateSpin())
        return -1;
    RecalcLayoutInClient();
    return 0;
}

void CZUVIDateTimeCtrl::OnDestroy()
{
    // Closed without a choice; the control going away takes no focus back.
    if (m_pCalendar != nullptr)
    {
        // The member is cleared before the window is destroyed, so a call to CloseCalendar during
        // the destruction finds no calendar and returns at once.
        CZUVICalendar* pCalendar = m_pCalendar;
        m_pCalendar = nullptr;
        pCalendar->DestroyWindow();
    }
    // The font is only forgotten, not deleted: a font set by WM_SETFONT still belongs to its
    // sender.
    m_hFont = nullptr;
    CButton::OnDestroy();
}

void CZUVIDateTimeCtrl::OnSize(UINT nType, int cx, int cy)
{
    CButton::OnSize(nType, cx, cy);
    RecalcLayoutInClient();
}

BOOL CZUVIDateTimeCtrl::OnEraseBkgnd(CDC*)
{
    // Claims the background as erased, so Windows doesn't fill it before the control is drawn,
    // which would flicker.
    return TRUE;
}

void CZUVIDateTimeCtrl::OnSetFocus(CWnd* pOldWnd)
{
    CButton::OnSetFocus(pOldWnd);
    m_bFocused = TRUE;
    // The index is -1 until a part is selected and may lie past the end after a layout with fewer
    // parts, so it is checked before the type is read again.
    if (m_nCurrentPartIndex >= 0 && m_nCurrentPartIndex < m_nPartCount)
        m_nCurrentPartType = m_partTypes[m_nCurrentPartIndex];
    Invalidate();
}

void CZUVIDateTimeCtrl::OnKillFocus(CWnd* pNewWnd)
{
    CButton::OnKillFocus(pNewWnd);
    m_bFocused = FALSE;
    // A digit still waiting for a second one is dropped, so typing starts afresh when the focus
    // returns.
    m_nPendingDigit = -1;
    Invalidate();
}

void CZUVIDateTimeCtrl::OnEnable(BOOL bEnable)
{
    CButton::OnEnable(bEnable);
    EnableSpin();
    Invalidate();
}

// The spin works only while the control is enabled, not read-only, and checked if it has a check
// box. Call this after a change to one of these conditions.
void CZUVIDateTimeCtrl::EnableSpin()
{
    if (m_spin.GetSafeHwnd() != nullptr)
        m_spin.EnableWindow(IsWindowEnabled() && (m_bChecked || !m_bHasCheckBox) && !m_bReadOnly);
}

LRESULT CZUVIDateTimeCtrl::OnSetFont(WPARAM wParam, LPARAM lParam)
{
    m_hFont = reinterpret_cast<HFONT>(wParam);
    if (lParam != 0)
        Invalidate();
    return 0;
}

LRESULT CZUVIDateTimeCtrl::OnGetFont(WPARAM, LPARAM)
{
    return reinterpret_cast<LRESULT>(m_hFont);
}

HFONT CZUVIDateTimeCtrl::GetDrawFont() const
{
    // The fallback is a stock object, which the caller need not delete.
    return m_hFont != nullptr ? m_hFont : static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT));
}

LRESULT CZUVIDateTimeCtrl::OnGetText(WPARAM wParam, LPARAM lParam)
{
    auto* pszBuffer = reinterpret_cast<LPWSTR>(lParam);
    const int nBufferSize = int(wParam);
    if (pszBuffer == nullptr || nBufferSize <= 0)
        return 0;
    const CString text = GetText();
    // One character is reserved for the terminator, and the result doesn't count it. A buffer of 5
    // for the text "12:30" receives "12:3" and returns 4.
    const int nCopied = std::min(text.GetLength(), nBufferSize - 1);
    wmemcpy(pszBuffer, text.GetString(), size_t(nCopied));
    pszBuffer[nCopied] = 0;
    return nCopied;
}

LRESULT CZUVIDateTimeCtrl::OnGetTextLength(WPARAM, LPARAM)
{
    return GetText().GetLength();
}

LRESULT CZUVIDateTimeCtrl::OnSetControlVMMode(WPARAM wParam, LPARAM)
{
    m_bVisualManagerStyle = BOOL(wParam);
    m_spin.SendMessage(RUVO_ONSETCONTROLVMMODE, wParam);
    Invalidate();
    return 0;
}

BOOL CZUVIDateTimeCtrl::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* pHeader = reinterpret_cast<const NMHDR*>(lParam);
    // Both the id and the window handle must match the embedded spin; everything else goes to the
    // base class.
    if (pHeader == nullptr || pHeader->idFrom != kSpinId || m_spin.GetSafeHwnd() == nullptr ||
        pHeader->hwndFrom != m_spin.GetSafeHwnd())
        return CButton::OnNotify(wParam, lParam, pResult);
    // Focus comes first, so that OnSetFocus has refreshed the current part type before StepPart
    // uses it.
    SetFocus();
    // The sign is reversed and the size ignored: an iDelta of -3 steps the part by +1, an iDelta
    // of 3 by -1.
    if (pHeader->code == UINT(UDN_DELTAPOS))
        StepPart(reinterpret_cast<const NMUPDOWN*>(lParam)->iDelta < 0 ? 1 : -1);
    *pResult = 0;
    return TRUE;
}

// --- calendar ----------------------------------------------------------------------------------------

CZUVIDateTimeCtrl* CZUVIDateTimeCtrl::GetLinkedControl()
{
    if (m_hWndLinked == nullptr)
        return nullptr;
    // FromHandlePermanent finds only windows that already have a CWnd object, and the cast gives
    // null for another class. In either case, or when the window is gone, the handle is cleared
    // and the link stays off until SetLinkedControl is called again.
    auto* pLinked = DYNAMIC_DOWNCAST(CZUVIDateTimeCtrl, CWnd::FromHandlePermanent(m_hWndLinked));
    if (!::IsWindow(m_hWndLinked) || pLinked == nullptr)
    {
        m_hWndLinked = nullptr;
        return nullptr;
    }
    return pLinked;
}

void CZUVIDateTimeCtrl::ToggleCalendar()
{
    if (!IsDropButtonShown())
        return;
    if (m_pCalendar != nullptr)
    {
        // The zero date closes without a choice, so a second push of the button only dismisses the
        // calendar.
        CloseCalendar(COleDateTime());
        return;
    }
    m_bDropButtonPressed = TRUE;
    CRect rectButton = m_rectDropButton;
    rectButton.InflateRect(2, 2);
    InvalidateRect(rectButton);
    // Paints the pushed button now, before the popup is created.
    UpdateWindow();

    auto* pCalendar = new CZUVICalendar;
    ConfigureCalendar(*pCalendar);
    CRect rectWindow;
    GetWindowRect(rectWindow);
    // Set before Create, so code that runs during the creation already finds the calendar. The
    // popup starts with no width or height at the lower left corner of the control.
    m_pCalendar = pCalendar;
    // A popup whose window cannot be made has deleted itself.
    if (!pCalendar->Create(WS_POPUP | WS_VISIBLE,
                           CRect(rectWindow.left, rectWindow.bottom, rectWindow.left, rectWindow.bottom), this, 0))
        m_pCalendar = nullptr;
}

void CZUVIDateTimeCtrl::ConfigureCalendar(CZUVICalendar& calendar)
{
    calendar.SetKeepRuntimeLocale(m_bNoLocaleSwitch);
    m_bRangeShown = FALSE;
    CZUVIDateTimeCtrl* pLinked = GetLinkedControl();
    if (pLinked != nullptr)
    {
        const COleDateTime dateStart = m_bRangeStart ? m_date : pLinked->m_date;
        const COleDateTime dateEnd = m_bRangeStart ? pLinked->m_date : m_date;
        // A range is shown only when the two dates are less than 366 days apart, in either order.
        // 1 March to 20 March is shown as a range; dates two years apart show this control's date
        // alone.
        if (std::fabs((dateEnd - dateStart).GetTotalDays()) < 366)
        {
            calendar.SetMultiSelect(TRUE, -1);
            calendar.SelectRange(dateStart, dateEnd, FALSE, FALSE);
            calendar.EnsureVisible(m_date, FALSE);
            m_bRangeShown = TRUE;
        }
    }
    if (!m_bRangeShown)
        calendar.SetDate(m_date);
    // Converts from this control's numbering, where 0 is the locale's day, to one lower: 0 becomes
    // -1, 1 (Sunday) becomes 0 and 7 (Saturday) becomes 6.
    calendar.SetFirstDayOfWeek(m_nFirstDayOfWeek - 1);
    calendar.ShowTodayButton(m_bCalendarTodayButton);
    calendar.SetThemeLook(m_bVisualManagerStyle);
    calendar.m_nDayNameLength = m_nWeekDayNameLength;
    calendar.SetMinDate(m_dateMin);
    calendar.SetMaxDate(m_dateMax);
}

void CZUVIDateTimeCtrl::CloseCalendar(const COleDateTime& date)
{
    if (m_pCalendar == nullptr)
        return;
    const COleDateTime dateBefore = m_date;
    if (!CZUVICalendar::IsZeroDate(date))
    {
        // Has to run while m_pCalendar is still set, because it reads the selection from the
        // calendar.
        const COleDateTime dateChosen = ChosenDateFromRange(date);
        const COleDateTime dateCurrent = GetDate();
        // Only the day is compared. Picking the day already shown leaves m_date untouched,
        // including a time that GetDate would report as 0, and no change is reported.
        if (dateChosen.GetYear() != dateCurrent.GetYear() || dateChosen.GetMonth() != dateCurrent.GetMonth() ||
            dateChosen.GetDay() != dateCurrent.GetDay())
        {
            // The calendar supplies only the day; the time is the one GetDate reports, so hidden
            // parts become 0.
            m_date = COleDateTime(dateChosen.GetYear(), dateChosen.GetMonth(), dateChosen.GetDay(),
                                  dateCurrent.GetHour(), dateCurrent.GetMinute(), dateCurrent.GetSecond());
        }
    }
    // The calendar's window may hand the focus back to this control while it goes, so it is
    // forgotten first; its object deletes itself with its window.
    CZUVICalendar* pCalendar = m_pCalendar;
    m_pCalendar = nullptr;
    // The handle is copied because destroying the calendar can also bring down this control. In
    // that case no member may be touched afterwards.
    const HWND hWndSelf = m_hWnd;
    pCalendar->DestroyWindow();
    if (!::IsWindow(hWndSelf))
        return;
    m_bDropButtonPressed = FALSE;
    Invalidate();
    if (!m_bKeepFocusAway)
        SetFocus();
    // The report comes last: the parent's handler may destroy this control, and nothing here uses
    // it after that.
    if (!(m_date == dateBefore))
        OnDateChanged();
}

// Splits a selected range between the two linked controls. If this control holds the start and 5
// to 9 May is selected, it returns the 5th and gives the 9th to the linked control through
// SetDate, which sends no report. With a single selected day the linked control keeps its date;
// with no range shown or nothing selected, the passed date is returned.
COleDateTime CZUVIDateTimeCtrl::ChosenDateFromRange(const COleDateTime& date)
{
    CZUVIDateTimeCtrl* pLinked = GetLinkedControl();
    if (pLinked == nullptr || !m_bRangeShown)
        return date;
    const std::vector<COleDateTime> selected = m_pCalendar->GetSelectedDates();
    if (selected.empty())
        return date;
    const COleDateTime dateOwn = m_bRangeStart ? selected.front() : selected.back();
    if (selected.size() > 1)
        pLinked->SetDate(m_bRangeStart ? selected.back() : selected.front());
    return dateOwn;
}
