// What the date-time control does with keys, digits, the mouse, the wheel and its spin.
#include "uilib/controls/pickers/ZUVIDateTimeCtrl.h"

#include "uilib/controls/pickers/ZUVICalendar.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"

#include <algorithm>

namespace datetime_input
{
struct DateParts
{
    int year;
    int month;
    int day;
    int hour;
    int minute;
    int second;
};

DateParts PartsOf(const COleDateTime& date)
{
    return {date.GetYear(), date.GetMonth(), date.GetDay(), date.GetHour(), date.GetMinute(), date.GetSecond()};
}

COleDateTime DateOf(const DateParts& parts)
{
    return COleDateTime(parts.year, parts.month, parts.day, parts.hour, parts.minute, parts.second);
}

int Wrap(int nValue, int nLow, int nHigh)
{
    if (nValue < nLow)
        return nHigh;
    if (nValue > nHigh)
        return nLow;
    return nValue;
}

// A new month keeps the day, except that the last day of the old month becomes the last of the new.
void MoveToMonth(DateParts& parts, int nMonth)
{
    const BOOL bWasLast = parts.day == CZUVICalendar::DaysInMonth(parts.month, parts.year);
    parts.month = nMonth;
    const int nDays = CZUVICalendar::DaysInMonth(nMonth, parts.year);
    parts.day = bWasLast ? nDays : std::min(parts.day, nDays);
}

int DigitOfKey(UINT nChar)
{
    if (nChar >= '0' && nChar <= '9')
        return int(nChar - '0');
    if (nChar >= VK_NUMPAD0 && nChar <= VK_NUMPAD9)
        return int(nChar - VK_NUMPAD0);
    return -1;
}
}  // namespace datetime_input

using namespace datetime_input;

// --- changing the value ---------------------------------------------------------------------------------

BOOL CZUVIDateTimeCtrl::IsWithinBounds(const COleDateTime& date) const
{
    return date >= m_dateMin && date <= m_dateMax;
}

BOOL CZUVIDateTimeCtrl::StoreValue(const COleDateTime& date)
{
    if (date.GetStatus() != COleDateTime::valid || !IsWithinBounds(date))
        return FALSE;
    const BOOL bChanged = !(date == m_date);
    m_date = date;
    if (bChanged)
    {
        Invalidate();
        OnDateChanged();
    }
    return TRUE;
}

void CZUVIDateTimeCtrl::OnDigitKey(int nDigit)
{
    const BOOL bHadPending = m_nPendingDigit >= 0;
    if (!bHadPending)
        m_nYearDigitsTyped = 0;
    const int nNumber = bHadPending ? 10 * m_nPendingDigit + nDigit : nDigit;
    DateParts parts = PartsOf(m_date);
    BOOL bComplete = FALSE;
    BOOL bKeepsNoPending = FALSE;
    switch (m_nCurrentPartType)
    {
    case PartDay:
        parts.day = nNumber;
        break;
    case PartMonth:
        if (m_nMonthFormat != MonthNumber)
            return;
        // An impossible month leaves the date invalid, so that it is refused below.
        parts.month = nNumber;
        if (nNumber >= 1 && nNumber <= 12)
            parts.day = std::min(parts.day, CZUVICalendar::DaysInMonth(nNumber, parts.year));
        bComplete = !bHadPending && nDigit >= 2;
        break;
    case PartYear:
        if (m_bTwoDigitYear)
        {
            int nYear = nNumber + parts.year / 100 * 100;
            if (nYear < m_nTwoDigitYearLimit - 99)
                nYear = nNumber + m_nTwoDigitYearLimit / 100 * 100;
            if (nYear > m_nTwoDigitYearLimit)
                nYear = nNumber + (m_nTwoDigitYearLimit - 100) / 100 * 100;
            parts.year = nYear;
        }
        else
        {
            static const int kPlaces[] = {1000, 100, 10, 1};
            const int nPlace = kPlaces[std::min(m_nYearDigitsTyped, 3)];
            const int nYear = parts.year - parts.year / nPlace % 10 * nPlace + nDigit * nPlace;
            parts.year = std::min(nYear, 9998);
        }
        ++m_nYearDigitsTyped;
        if (parts.month == 2 && parts.day == 29)
            parts.day = CZUVICalendar::DaysInMonth(2, parts.year);
        break;
    case PartHour:
        if (m_b24Hour)
            parts.hour = nNumber;
        else
        {
            // Typed hours are 1 to 12 of the half of the day the value is in.
            const int nTyped = nNumber < 13 ? nNumber : nDigit;
            parts.hour = nTyped % 12 + (parts.hour >= 12 ? 12 : 0);
            bKeepsNoPending = !bHadPending && nDigit != 1;
        }
        break;
    case PartMinute:
        parts.minute = nNumber;
        break;
    case PartSecond:
        parts.second = nNumber;
        break;
    default:
        return;
    }

    const BOOL bAccepted = StoreValue(DateOf(parts));
    if (!bHadPending && !bComplete)
    {
        if (!bKeepsNoPending)
            m_nPendingDigit = nDigit;
        return;
    }
    const BOOL bYearTyped = m_nYearDigitsTyped >= (m_bTwoDigitYear ? 2 : 4);
    const BOOL bEntryDone = m_nCurrentPartType != PartYear || bYearTyped;
    if (bAccepted && m_nCurrentPartIndex < m_nPartCount - 1 && bEntryDone)
    {
        m_nPendingDigit = -1;
        SelectNextPart(1);
    }
    else if (m_nCurrentPartType == PartYear && bYearTyped)
    {
        m_nPendingDigit = -1;
        m_nYearDigitsTyped = 0;
    }
}

void CZUVIDateTimeCtrl::StepPart(int nDelta)
{
    DateParts parts = PartsOf(m_date);
    switch (m_nCurrentPartType)
    {
    case PartDay:
        parts.day = Wrap(parts.day + nDelta, 1, CZUVICalendar::DaysInMonth(parts.month, parts.year));
        break;
    case PartMonth:
        MoveToMonth(parts, Wrap(parts.month + nDelta, 1, 12));
        break;
    case PartYear:
        parts.year = std::clamp(parts.year + nDelta, 100, 9998);
        if (parts.month == 2 && parts.day == 29)
            parts.day = CZUVICalendar::DaysInMonth(2, parts.year);
        break;
    case PartHour:
        parts.hour = Wrap(parts.hour + nDelta, 0, 23);
        break;
    case PartMinute:
        parts.minute = Wrap(parts.minute + nDelta, 0, 59);
        break;
    case PartSecond:
        parts.second = Wrap(parts.second + nDelta, 0, 59);
        break;
    case PartAmPm:
        parts.hour = (parts.hour + 12) % 24;
        break;
    default:
        return;
    }
    COleDateTime date = DateOf(parts);
    if (nDelta > 0 && date > m_dateMax)
        date = m_dateMax;
    else if (nDelta < 0 && date < m_dateMin)
        date = m_dateMin;
    StoreValue(date);
}

void CZUVIDateTimeCtrl::SetPartToLimit(BOOL bHigh)
{
    DateParts parts = PartsOf(m_date);
    switch (m_nCurrentPartType)
    {
    case PartDay:
        parts.day = bHigh ? CZUVICalendar::DaysInMonth(parts.month, parts.year) : 1;
        break;
    case PartMonth:
        parts.month = bHigh ? 12 : 1;
        break;
    case PartHour:
        parts.hour = bHigh ? 23 : 0;
        break;
    case PartMinute:
        parts.minute = bHigh ? 59 : 0;
        break;
    case PartSecond:
        parts.second = bHigh ? 59 : 0;
        break;
    default:
        return;
    }
    StoreValue(DateOf(parts));
}

void CZUVIDateTimeCtrl::SelectMonthByLetter(wchar_t chLetter)
{
    DateParts parts = PartsOf(m_date);
    for (int nStep = 1; nStep < 12; ++nStep)
    {
        const int nMonth = (parts.month - 1 + nStep) % 12 + 1;
        const CString name = FormatDateField(COleDateTime(parts.year, nMonth, 1, 0, 0, 0),
                                             m_nMonthFormat == MonthFull ? L"%B" : L"%b", m_bNoLocaleSwitch);
        if (name.GetLength() > 1 && ::towupper(name[0]) == chLetter)
        {
            MoveToMonth(parts, nMonth);
            StoreValue(DateOf(parts));
            return;
        }
    }
}

void CZUVIDateTimeCtrl::SelectAmPmByLetter(wchar_t chLetter)
{
    DateParts parts = PartsOf(m_date);
    if (!m_strPM.IsEmpty() && chLetter == m_strPM[0] && parts.hour < 12)
        parts.hour += 12;
    else if (!m_strAM.IsEmpty() && chLetter == m_strAM[0] && parts.hour >= 12)
        parts.hour -= 12;
    else
        return;
    StoreValue(DateOf(parts));
}

void CZUVIDateTimeCtrl::ToggleCheckBox()
{
    m_bChecked = !m_bChecked;
    EnableSpin();
    if (m_bChecked && CZUVICalendar::IsZeroDate(m_date))
        m_date = COleDateTime::GetCurrentTime();
    // Cleared or set, the date the owner reads has changed.
    OnDateChanged();
    Invalidate();
}

// --- parts ---------------------------------------------------------------------------------------------------

void CZUVIDateTimeCtrl::SetCurrentPart(int nIndex)
{
    m_nCurrentPartIndex = nIndex;
    m_nCurrentPartType = nIndex >= 0 && nIndex < m_nPartCount ? m_partTypes[nIndex] : PartNone;
}

void CZUVIDateTimeCtrl::RepaintPart(int nIndex)
{
    if (nIndex < 0 || nIndex >= m_nPartCount)
        return;
    CRect rect = m_partRects[nIndex];
    rect.InflateRect(1, 1);
    InvalidateRect(rect);
}

void CZUVIDateTimeCtrl::SelectNextPart(int nDelta)
{
    if (!m_bChecked || m_nCurrentPartIndex < 0 || m_nPartCount == 0)
        return;
    const int nOld = m_nCurrentPartIndex;
    SetCurrentPart((nOld + nDelta + m_nPartCount) % m_nPartCount);
    RepaintPart(nOld);
    RepaintPart(m_nCurrentPartIndex);
}

void CZUVIDateTimeCtrl::SelectPartAt(CPoint point)
{
    const int nOld = m_nCurrentPartIndex;
    int nFound = -1;
    for (int i = 0; i < m_nPartCount && nFound < 0; ++i)
    {
        if (m_partRects[i].PtInRect(point))
            nFound = i;
    }
    // Between two parts the one to the right is meant.
    for (int i = FirstPartAfterCheckBox(); i < m_nPartCount && nFound < 0 && m_rectPartsArea.PtInRect(point); ++i)
    {
        if (m_partRects[i].left >= point.x)
            nFound = i;
    }
    if (!m_bChecked && (nFound < 0 || m_partTypes[nFound] != PartCheckBox))
        return;
    if (nFound < 0)
        m_nCurrentPartType = PartNone;
    else
        SetCurrentPart(nFound);
    RepaintPart(nOld);
    RepaintPart(m_nCurrentPartIndex);
    if (m_nCurrentPartType == PartCheckBox)
        ToggleCheckBox();
}

// --- keyboard ------------------------------------------------------------------------------------------------

UINT CZUVIDateTimeCtrl::OnGetDlgCode()
{
    return DLGC_WANTARROWS | DLGC_WANTCHARS;
}

void CZUVIDateTimeCtrl::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (!IsInputAllowed())
        return;
    const int nDigit = DigitOfKey(nChar);
    if (nDigit >= 0)
    {
        OnDigitKey(nDigit);
        return;
    }
    if (nChar >= 'A' && nChar <= 'Z')
    {
        if (m_nCurrentPartType == PartMonth && m_nMonthFormat != MonthNumber)
            SelectMonthByLetter(wchar_t(nChar));
        else if (m_nCurrentPartType == PartAmPm)
            SelectAmPmByLetter(wchar_t(nChar));
        return;
    }
    m_nPendingDigit = -1;
    switch (nChar)
    {
    case VK_SPACE:
        if (m_nCurrentPartType == PartCheckBox)
            ToggleCheckBox();
        else if (m_nCurrentPartType == PartAmPm)
            StepPart(1);
        // The button underneath would take Space for a click and report one to the parent.
        return;
    case VK_UP:
        StepPart(1);
        break;
    case VK_DOWN:
        StepPart(-1);
        break;
    case VK_HOME:
        SetPartToLimit(FALSE);
        break;
    case VK_END:
        SetPartToLimit(TRUE);
        break;
    case VK_LEFT:
        SelectNextPart(-1);
        break;
    case VK_RIGHT:
        SelectNextPart(1);
        break;
    default:
        break;
    }
    CButton::OnKeyDown(nChar, nRepCnt, nFlags);
}

// --- mouse -----------------------------------------------------------------------------------------------------

// The button underneath never sees the mouse: it would report each click to the parent by the
// same WM_COMMAND that reports a changed date.
void CZUVIDateTimeCtrl::OnLButtonDown(UINT, CPoint point)
{
    m_nPendingDigit = -1;
    SetFocus();
    if (!IsInputAllowed())
        return;
    if (!m_rectDropButton.IsRectEmpty() && m_rectDropButton.PtInRect(point))
    {
        if (IsDropButtonShown() && m_bChecked)
        {
            m_bDropButtonPressed = TRUE;
            SetCapture();
            ToggleCalendar();
        }
        return;
    }
    SelectPartAt(point);
}

void CZUVIDateTimeCtrl::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    OnLButtonDown(nFlags, point);
}

void CZUVIDateTimeCtrl::OnLButtonUp(UINT, CPoint)
{
    ReleaseDropButton();
}

void CZUVIDateTimeCtrl::ReleaseDropButton()
{
    if (!m_bDropButtonPressed)
        return;
    m_bDropButtonPressed = FALSE;
    CRect rect = m_rectDropButton;
    rect.InflateRect(2, 2);
    InvalidateRect(rect);
    if (::GetCapture() == m_hWnd)
        ::ReleaseCapture();
    if (m_pCalendar != nullptr && m_pCalendar->GetSafeHwnd() != nullptr)
        m_pCalendar->SetFocus();
}

void CZUVIDateTimeCtrl::OnRButtonDown(UINT, CPoint) {}

void CZUVIDateTimeCtrl::OnRButtonUp(UINT, CPoint) {}

void CZUVIDateTimeCtrl::OnMouseMove(UINT nFlags, CPoint point)
{
    if (!IsInputAllowed())
        return;
    UpdateHotState(point);
    if (!m_bLeaveTracking)
    {
        TRACKMOUSEEVENT track{sizeof(TRACKMOUSEEVENT), TME_LEAVE, m_hWnd, 0};
        m_bLeaveTracking = ::TrackMouseEvent(&track);
    }
}

void CZUVIDateTimeCtrl::UpdateHotState(CPoint point)
{
    const BOOL bCheckHot = m_rectCheckBox.PtInRect(point);
    const BOOL bDropHot = m_rectDropButton.PtInRect(point);
    if (bCheckHot != m_bCheckBoxHot)
    {
        m_bCheckBoxHot = bCheckHot;
        InvalidateRect(m_rectCheckBox);
    }
    if (bDropHot != m_bDropButtonHot)
    {
        m_bDropButtonHot = bDropHot;
        InvalidateRect(m_rectDropButton);
    }
}

void CZUVIDateTimeCtrl::OnMouseLeave()
{
    m_bLeaveTracking = FALSE;
    UpdateHotState(CPoint(-1, -1));
}

void CZUVIDateTimeCtrl::OnCancelMode()
{
    CButton::OnCancelMode();
    if (m_bLeaveTracking)
        OnMouseLeave();
}

BOOL CZUVIDateTimeCtrl::OnMouseWheel(UINT nFlags, short zDelta, CPoint pt)
{
    if (!IsInputAllowed())
        return FALSE;
    if (m_pCalendar != nullptr && m_pCalendar->GetSafeHwnd() != nullptr)
    {
        m_pCalendar->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(nFlags, zDelta), MAKELPARAM(pt.x, pt.y));
        return TRUE;
    }
    const int nNotches = std::abs(ZUVIGlobalUtils.ClampWheelDelta(int(zDelta), TRUE));
    for (int i = 0; i < nNotches; ++i)
        StepPart(zDelta > 0 ? -1 : 1);
    return TRUE;
}

BOOL CZUVIDateTimeCtrl::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    if (m_bChecked && !m_bReadOnly && nHitTest == HTCLIENT)
    {
        CPoint point;
        ::GetCursorPos(&point);
        ScreenToClient(&point);
        if (m_rectPartsArea.PtInRect(point) && !m_rectDropButton.PtInRect(point) && !m_rectSpin.PtInRect(point))
        {
            ::SetCursor(::LoadCursor(nullptr, IDC_IBEAM));
            return TRUE;
        }
    }
    return CButton::OnSetCursor(pWnd, nHitTest, message);
}
