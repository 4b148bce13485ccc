/*
 * Prints seven days as six boxes in two columns, with the weekend sharing one box. CalculateDates
 * fixes the range, AdjustRects appends one rectangle per day in date order, and AdjustAppointments
 * stacks each day's appointments under its caption. These steps share the index into m_ViewRects,
 * which is the day's offset from m_DateStart. OnPrint then draws captions and lines, the
 * appointments over them, and the frame last.
 */
#include "uilib/planner/printing/ZUVIPlannerPrintWeek.h"

#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/planner/model/ZUVIPlannerDates.h"
#include "uilib/planner/control/ZUVIPlannerManagerCtrl.h"
#include "uilib/planner/views/ZUVIPlannerView.h"

IMPLEMENT_DYNCREATE(CZUVIPlannerPrintWeek, CZUVIPlannerPrint)

using namespace planner_dates;

namespace
{
// Seven days less one second, so the range ends at 23:59:59 on the seventh day.
constexpr double kPrintWeekLessSecond = 6.999988425925926;
}

// A printed week never starts on a Sunday: Saturday and Sunday share the split box.
void CZUVIPlannerPrintWeek::CalculateDates(const COleDateTime& date)
{
    int nFirstDay = CZUVIPlannerManagerCtrl::GetFirstDayOfWeek() + 1;
    // GetWeekStart is given weekdays counted from Sunday = 1, so 2 is Monday. AdjustRects makes
    // the same move, and both must change together.
    if (nFirstDay == 1)
        nFirstDay = 2;
    m_DateStart = CZUVIPlannerView::GetWeekStart(date, nFirstDay);
    m_DateEnd = COleDateTime(m_DateStart.m_dt + kPrintWeekLessSecond);
}

void CZUVIPlannerPrintWeek::GetCaptionFormats(CStringArray& formats) const
{
    formats.RemoveAll();
    // Each set runs from the longest format to the shortest. In split mode a line break separates
    // the day number from the weekday name.
    if ((m_dwDrawFlags & ZUVI_PLANNER_DRAW_VIEW_CAPTION_SPLIT) != 0)
        for (LPCWSTR format : {L"d\ndddd", L"d\nddd", L"d"})
            formats.Add(format);
    else if (CZUVIPlannerView::IsLocaleDayFirst())
        for (LPCWSTR format : {L"dddd d MMMM", L"dddd d MMM", L"ddd d MMM", L"ddd d"})
            formats.Add(format);
    else
        for (LPCWSTR format : {L"dddd MMMM d", L"dddd MMM d", L"ddd MMM d", L"ddd d"})
            formats.Add(format);
}

CString CZUVIPlannerPrintWeek::GetPageHeaderText() const
{
    const LPCWSTR lpszFormat = CZUVIPlannerView::IsLocaleDayFirst() ? L"d MMMM yyyy" : L"MMMM d yyyy";
    return CZUVIPlannerView::FormatDate(m_DateStart, lpszFormat, LOCALE_USER_DEFAULT) + L" -\r" +
           CZUVIPlannerView::FormatDate(m_DateEnd, lpszFormat, LOCALE_USER_DEFAULT);
}

// Six slots, three in each column; the slot that holds Saturday gives Saturday its upper half and
// Sunday its lower half.
void CZUVIPlannerPrintWeek::AdjustRects()
{
    const int cx = m_sizeScale.cx, cy = m_sizeScale.cy;
    const int nHalf = m_rectApps.Width() / 2;
    const int nThird = m_rectApps.Height() / 3;
    int nFirstDay = CZUVIPlannerManagerCtrl::GetFirstDayOfWeek();
    if (nFirstDay == 0)
        nFirstDay = 1;
    // Days fill the left column downward, then the right. Counted from Sunday = 0, a Monday start
    // puts Saturday in slot 5 at the lower right, and a Saturday start puts it in slot 0.
    const int nSplitSlot = 6 - nFirstDay;
    for (int nSlot = 0; nSlot < 6; ++nSlot)
    {
        const int nColumn = nSlot / 3, nRow = nSlot % 3;
        CRect slot(nColumn == 0 ? m_rectApps.left : m_rectApps.left + nHalf + cx, 0,
                   nColumn == 0 ? m_rectApps.left + nHalf : m_rectApps.right, 0);
        slot.top = m_rectApps.top + nRow * (nThird + cy);
        // The bottom row takes what the division leaves over: height 302 with a gap of 1 gives
        // tops at 0, 101 and 202, and the last box ends at 302.
        slot.bottom = nRow == 2 ? m_rectApps.bottom : slot.top + nThird;
        if (nSlot != nSplitSlot)
        {
            m_ViewRects.Add(slot);
            continue;
        }
        const int nMiddle = slot.top + slot.Height() / 2;
        CRect upper(slot.left, slot.top, slot.right, nMiddle);
        CRect lower(slot.left, nMiddle + cy, slot.right, slot.bottom);
        // Saturday is added before Sunday, so the split slot yields two entries and the array
        // stays in date order with seven in all.
        m_ViewRects.Add(upper);
        m_ViewRects.Add(lower);
    }
}

// The part of a day's box below its caption, two scaled units lower and one narrower on each side.
CRect CZUVIPlannerPrintWeek::GetListRect(const CRect& rectBox) const
{
    CRect rect = rectBox;
    rect.top += m_nRowHeight + 2 * m_sizeScale.cy;
    rect.DeflateRect(m_sizeScale.cx, 0);
    return rect;
}

void CZUVIPlannerPrintWeek::AdjustAppointments()
{
    const int nDays = GetViewDuration();
    // Placing needs exactly one rectangle for each day of the range, otherwise the index d would
    // not match its box.
    if (m_arApps.GetSize() == 0 || m_ViewRects.GetSize() != nDays)
        return;
    // The appointment objects may still hold the pieces of another print, as on the dual page, so
    // they are cleared before new ones are set.
    for (INT_PTR i = 0; i < m_arApps.GetSize(); ++i)
        if (m_arApps[i] != nullptr)
            m_arApps[i]->ResetPrint();
    const int nPitch = m_nRowHeight + 2 * m_sizeScale.cy;
    for (int d = 0; d < nDays; ++d)
    {
        const COleDateTime day = CutToDay(m_DateStart) + COleDateTimeSpan(d, 0, 0, 0);
        const CRect rectList = GetListRect(m_ViewRects[d]);
        int nLine = 0;
        for (INT_PTR i = 0; i < m_arApps.GetSize(); ++i)
        {
            CZUVIAppointment* pApp = m_arApps[i];
            if (pApp == nullptr || !CZUVIPlannerView::IsAppointmentInDate(pApp, day))
                continue;
            // Lines are numbered afresh each day in array order, so an appointment over several
            // days may stand on a different line in each box. Lines below the box are assigned as
            // well, and the check after the loop receives the list's limits.
            const int y = rectList.top + nLine++ * nPitch;
            pApp->SetPrintRect(CRect(rectList.left, y, rectList.right, y + m_nRowHeight), day);
        }
        CheckVisibleAppointments(day, rectList, TRUE);
    }
}

void CZUVIPlannerPrintWeek::OnPrint(CDC* pDC, CPrintInfo* pInfo)
{
    CZUVIPlannerPrint::OnPrint(pDC, pInfo);
    if (pDC == nullptr || pDC->GetSafeHdc() == nullptr || pInfo == nullptr)
        return;
    {
        CZUVIBkModeSelector mode(*pDC, TRANSPARENT);
        CZUVIObjectSelector font(*pDC, &m_Font);
        OnDrawClient(pDC);
        OnDrawAppointments(pDC, CRect(0, 0, 0, 0), ZeroDate());
    }
    CRect rectFrame = m_rectApps;
    rectFrame.InflateRect(m_sizeScale.cx, m_sizeScale.cy);
    FrameRect(pDC, rectFrame);
}

void CZUVIPlannerPrintWeek::OnDrawClient(CDC* pDC)
{
    const int nDays = GetViewDuration();
    if (m_ViewRects.GetSize() != nDays)
        return;
    {
        // The selector starts without a font, so the one OnPrint selected stays in use unless the
        // flag asks for bold.
        CZUVIObjectSelector font(*pDC);
        if ((m_dwDrawFlags & ZUVI_PLANNER_DRAW_VIEW_CAPTION_BOLD) != 0)
            font.Select(&m_FontBold);
        for (int d = 0; d < nDays; ++d)
        {
            const CRect& box = m_ViewRects[d];
            const CRect rectCaption(box.left, box.top, box.right, box.top + m_nRowHeight);
            OnDrawCaptionDate(pDC, rectCaption, CutToDay(m_DateStart) + COleDateTimeSpan(d, 0, 0, 0), FALSE, TRUE,
                              &m_brGray);
        }
    }
    CZUVIPenSelector pen(*pDC, &m_penBlack);
    // The first box always stands in the left column, so its right edge marks the gap between the
    // columns, even when it is a half box.
    DrawLine(pDC, m_ViewRects[0].right, m_rectApps.top, m_ViewRects[0].right, m_rectApps.bottom);
    for (int d = 1; d < nDays; ++d)
    {
        const CRect& box = m_ViewRects[d];
        // Boxes at the top of either column need no line above them. The others, the lower weekend
        // half included, get one in the gap over their top edge.
        if (box.top != m_rectApps.top)
            DrawLine(pDC, box.left, box.top - m_sizeScale.cy, box.right, box.top - m_sizeScale.cy);
    }
}
