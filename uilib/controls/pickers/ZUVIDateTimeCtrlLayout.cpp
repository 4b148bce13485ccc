// The parts of the date-time control: which parts the locale asks for, their texts and where each
// one sits, with the check box, the drop-down button and the spin around them.
#include "uilib/controls/pickers/ZUVIDateTimeCtrl.h"

#include "uilib/controls/pickers/ZUVICalendar.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"

#include <algorithm>

namespace datetime_layout
{
CString UserLocaleInfo(LCTYPE type)
{
    wchar_t buffer[128] = {};
    if (::GetLocaleInfoW(LOCALE_USER_DEFAULT, type, buffer, int(std::size(buffer))) == 0)
        return CString();
    return CString(buffer);
}

CString UpperDesignator(LCTYPE type, LPCWSTR pszDefault)
{
    CString text = UserLocaleInfo(type);
    text.MakeUpper();
    return text.IsEmpty() ? CString(pszDefault) : text;
}

BOOL IsDatePart(int nType)
{
    return nType == CZUVIDateTimeCtrl::PartDay || nType == CZUVIDateTimeCtrl::PartMonth ||
           nType == CZUVIDateTimeCtrl::PartYear;
}

BOOL IsTimePart(int nType)
{
    return nType == CZUVIDateTimeCtrl::PartHour || nType == CZUVIDateTimeCtrl::PartMinute ||
           nType == CZUVIDateTimeCtrl::PartSecond;
}
}  // namespace datetime_layout

using namespace datetime_layout;

// --- parts and their texts ------------------------------------------------------------------------------

void CZUVIDateTimeCtrl::BuildParts()
{
    m_nPartCount = 0;
    const auto add = [this](int nType) { m_partTypes[m_nPartCount++] = nType; };
    m_bHasCheckBox = m_bShowCheckBox && !m_bReadOnly;
    if (m_bHasCheckBox)
        add(PartCheckBox);
    m_strDateSeparator = UserLocaleInfo(LOCALE_SDATE);
    m_strTimeSeparator = UserLocaleInfo(LOCALE_STIME);
    if (m_bShowDate)
    {
        const CString strOrder = UserLocaleInfo(LOCALE_IDATE);
        const wchar_t chOrder = m_nDateOrder >= 0    ? wchar_t(L'0' + m_nDateOrder)
                                : strOrder.IsEmpty() ? L'0'
                                                     : strOrder[0];
        if (chOrder == L'1')
            add(PartDay), add(PartMonth), add(PartYear);
        else if (chOrder == L'2')
            add(PartYear), add(PartMonth), add(PartDay);
        else
            add(PartMonth), add(PartDay), add(PartYear);
    }
    if (m_bShowTime)
    {
        add(PartHour);
        add(PartMinute);
        if (m_bShowSeconds)
            add(PartSecond);
        if (m_b24HourFromLocale)
            m_b24Hour = UserLocaleInfo(LOCALE_ITIME).Left(1) == L"1";
        if (!m_b24Hour)
            add(PartAmPm);
    }
    m_strAM = UpperDesignator(LOCALE_S1159, L"AM");
    m_strPM = UpperDesignator(LOCALE_S2359, L"PM");
}

CString CZUVIDateTimeCtrl::FormatPart(int nType, const COleDateTime& date) const
{
    CString text;
    switch (nType)
    {
    case PartDay:
        return date.Format(L"%d");
    case PartMonth:
        return FormatDateField(date,
                               m_nMonthFormat == MonthFull     ? L"%B"
                               : m_nMonthFormat == MonthNumber ? L"%m"
                                                               : L"%b",
                               m_bNoLocaleSwitch);
    case PartYear:
        text.Format(L"%04d", date.GetYear());
        return text;
    case PartHour:
        return date.Format(m_b24Hour ? L"%H" : L"%I");
    case PartMinute:
        return date.Format(L"%M");
    case PartSecond:
        return date.Format(L"%S");
    case PartAmPm:
        text = FormatDateField(date, L"%p", m_bNoLocaleSwitch);
        if (text.IsEmpty())
            text = date.GetHour() < 12 ? m_strAM : m_strPM;
        return text;
    default:
        return text;
    }
}

CString CZUVIDateTimeCtrl::SeparatorAfter(int nIndex) const
{
    if (nIndex + 1 >= m_nPartCount)
        return CString();
    const int nType = m_partTypes[nIndex];
    const int nNext = m_partTypes[nIndex + 1];
    if (IsDatePart(nType) && IsDatePart(nNext))
        return m_strDateSeparator;
    if (IsTimePart(nType) && IsTimePart(nNext))
        return m_strTimeSeparator;
    return L" ";
}

CString CZUVIDateTimeCtrl::GetText() const
{
    CString text;
    for (int i = FirstPartAfterCheckBox(); i < m_nPartCount; ++i)
        text += FormatPart(m_partTypes[i], m_date) + SeparatorAfter(i);
    return text;
}

// --- layout ------------------------------------------------------------------------------------------------

void CZUVIDateTimeCtrl::RecalcLayoutInClient()
{
    if (GetSafeHwnd() == nullptr)
        return;
    CRect rect;
    GetClientRect(rect);
    RecalcLayout(rect);
}

void CZUVIDateTimeCtrl::ReadMonthFormatFromLocale()
{
    CString strLongDate = UserLocaleInfo(LOCALE_SLONGDATE);
    strLongDate.MakeUpper();
    m_nMonthFormat = strLongDate.Find(L"MMMM") >= 0  ? MonthFull
                     : strLongDate.Find(L"MMM") >= 0 ? MonthAbbreviated
                                                     : MonthNumber;
}

// The widest month name decides how wide the month part is for every month.
void CZUVIDateTimeCtrl::ComputeSizingDate(CDC& dc)
{
    int nMonth = 9;
    if (m_nMonthFormat != MonthNumber)
    {
        int nWidest = -1;
        for (int i = 1; i <= 12; ++i)
        {
            const int nWidth = dc.GetTextExtent(FormatPart(PartMonth, COleDateTime(1998, i, 1, 0, 0, 0))).cx;
            if (nWidth > nWidest)
                nWidest = nWidth, nMonth = i;
        }
    }
    m_dateSizing = COleDateTime(2000, nMonth, 20, 0, 0, 0);
}

void CZUVIDateTimeCtrl::RecalcLayout(CRect rect)
{
    if (m_nMonthFormat == MonthFromLocale)
        ReadMonthFormatFromLocale();
    if (GetSafeHwnd() == nullptr)
        return;
    m_rectSpin.SetRectEmpty();
    CClientDC dc(this);
    CZUVIObjectSelector font(dc, GetDrawFont());
    if (CZUVICalendar::IsZeroDate(m_dateSizing))
        ComputeSizingDate(dc);
    BuildParts();
    SetCurrentPart(FirstPartAfterCheckBox());

    TEXTMETRIC tm{};
    dc.GetTextMetrics(&tm);
    int nHeight = m_bAutoResize ? tm.tmHeight + 6 : rect.Height();
    const int nSpinWidth = nHeight - 4;
    const int nButtonWidth = nHeight - 2;

    m_rectPartsArea = rect;
    m_rectPartsArea.left = PlaceCheckBox(rect);
    m_rectPartsArea.top = rect.top;
    m_rectPartsArea.bottom = rect.top + nHeight;
    PlaceParts(dc, m_rectPartsArea.left);

    const int nLast = m_nPartCount - 1;
    m_rectPartsArea.right = (nLast >= 0 ? m_partRects[nLast].right : m_rectPartsArea.left) + 2;
    m_nContentWidth = m_rectPartsArea.right + 2 + (IsSpinShown() ? nSpinWidth : 0);
    m_nContentHeight = nHeight;
    int nWidth = m_nContentWidth;
    if (!m_bAutoResize)
    {
        nWidth = rect.Width();
        nHeight = rect.Height();
    }
    nWidth = PlaceDropButton(rect, nWidth, nButtonWidth, nSpinWidth);

    if (m_bAutoResize)
        SetWindowPos(nullptr, 0, 0, nWidth + 2, nHeight + 2,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    else
        SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    PlaceSpin(rect, nWidth, nHeight, nSpinWidth);
    LimitRange();
}

// Answers where the parts area starts.
int CZUVIDateTimeCtrl::PlaceCheckBox(const CRect& rect)
{
    if (!m_bHasCheckBox)
    {
        m_rectCheckBox.SetRectEmpty();
        return rect.left + ZUVIGlobalUtils.ScaleForDpi(1);
    }
    const CSize size = CZUVIVisualManager::GetCurrentManager()->GetCheckRadioDefaultSize();
    const int nLeft = rect.left + ZUVIGlobalUtils.ScaleForDpi(2);
    const int nTop = rect.top + std::max(0, int(rect.Height() - size.cy + 1) / 2);
    m_rectCheckBox.SetRect(nLeft, nTop, nLeft + size.cx, nTop + size.cy);
    return m_rectCheckBox.right + ZUVIGlobalUtils.ScaleForDpi(2);
}

void CZUVIDateTimeCtrl::PlaceParts(CDC& dc, int nLeft)
{
    int x = nLeft;
    for (int i = 0; i < kMaxParts; ++i)
    {
        if (i >= m_nPartCount)
        {
            m_partRects[i].SetRectEmpty();
            continue;
        }
        if (m_partTypes[i] == PartCheckBox)
        {
            m_partRects[i] = m_rectCheckBox;
            continue;
        }
        const COleDateTime& date = m_partTypes[i] == PartYear ? m_date : m_dateSizing;
        const int nTextWidth = dc.GetTextExtent(FormatPart(m_partTypes[i], date)).cx;
        m_partRects[i].SetRect(x, m_rectPartsArea.top, x + nTextWidth, m_rectPartsArea.bottom);
        x = m_partRects[i].right + dc.GetTextExtent(SeparatorAfter(i)).cx;
    }
}

// Answers the control's width with the button.
int CZUVIDateTimeCtrl::PlaceDropButton(const CRect& rect, int nWidth, int nButtonWidth, int nSpinWidth)
{
    if (!IsDropButtonShown())
    {
        m_rectDropButton.SetRectEmpty();
        return nWidth;
    }
    if (m_bAutoResize)
        nWidth += nButtonWidth;
    int nLeft = rect.left + nWidth - nButtonWidth - 1;
    if (IsSpinShown())
        nLeft -= nSpinWidth + (m_bAutoResize ? 1 : 0);
    if (!m_bAutoResize)
        ++nLeft;
    m_rectDropButton.SetRect(nLeft, rect.top, nLeft + nButtonWidth - 1, rect.bottom);
    m_rectPartsArea.right = m_rectDropButton.left - 1;
    return nWidth;
}

BOOL CZUVIDateTimeCtrl::CreateSpin()
{
    if (m_spin.GetSafeHwnd() != nullptr)
        return TRUE;
    if (!m_spin.Create(WS_CHILD | WS_VISIBLE | UDS_ALIGNRIGHT | UDS_AUTOBUDDY, CRect(0, 0, 0, 0), this, kSpinId))
        return FALSE;
    m_spin.SetEmbedded(TRUE);
    return TRUE;
}

void CZUVIDateTimeCtrl::PlaceSpin(const CRect& rect, int nWidth, int nHeight, int nSpinWidth)
{
    if (!IsSpinShown())
    {
        if (m_spin.GetSafeHwnd() != nullptr)
            m_spin.SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOZORDER | SWP_NOACTIVATE | SWP_HIDEWINDOW);
        return;
    }
    if (!CreateSpin())
        return;
    int nLeft = rect.left + nWidth - nSpinWidth;
    int nSpinHeight = nHeight;
    if (m_bAutoResize)
    {
        nLeft -= 2;
        nSpinHeight -= 2;
    }
    m_rectSpin.SetRect(nLeft, rect.top, nLeft + nSpinWidth, rect.top + nSpinHeight);
    m_spin.SetWindowPos(nullptr, m_rectSpin.left, m_rectSpin.top, m_rectSpin.Width(), m_rectSpin.Height(),
                        SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    EnableSpin();
}

// The zero date on either side stands for no bound; the range never leaves the years 100 to 9998.
void CZUVIDateTimeCtrl::LimitRange()
{
    const COleDateTime dateLowest = CZUVICalendar::LowestDate();
    const COleDateTime dateHighest = CZUVICalendar::HighestDate();
    if (CZUVICalendar::IsZeroDate(m_dateMin) || m_dateMin < dateLowest)
        m_dateMin = dateLowest;
    if (CZUVICalendar::IsZeroDate(m_dateMax) || m_dateMax > dateHighest)
        m_dateMax = dateHighest;
}
