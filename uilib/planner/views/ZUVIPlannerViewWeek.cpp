/*
 * Shows a week in two columns of three cells, with Saturday and Sunday as the two halves of one
 * cell. Setting a date or activating the view fixes m_DateStart and m_DateEnd, and AdjustRects
 * cuts the area into seven rectangles. They are kept in m_ViewRects in date order, so index i
 * stands for m_DateStart plus i days. Placing appointments and drawing cells both count on that
 * order, and both stop when the number of rectangles differs from GetViewDuration(). Painting
 * draws the cells first and the appointments over them.
 */
#include "uilib/planner/views/ZUVIPlannerViewWeek.h"

#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"
#include "uilib/planner/model/ZUVIPlannerDates.h"
#include "uilib/planner/control/ZUVIPlannerManagerCtrl.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CZUVIPlannerViewWeek, CZUVIPlannerViewDayCells)

namespace
{
// One second short of seven days, so m_DateEnd stays on the week's last day and does not touch the
// next week.
COleDateTimeSpan WeekLessSecond()
{
    return COleDateTimeSpan(6, 23, 59, 59);
}

bool IsFirstOfMonth(const COleDateTime& date)
{
    return date.GetDay() == 1;
}
}  // namespace

CZUVIPlannerViewWeek::CZUVIPlannerViewWeek()
{
    m_DateEnd = m_DateStart + WeekLessSecond();
}

// The control counts weekdays from 0 for Sunday, the result from 1, so a setting of 3 gives 4.
// AdjustRects also replaces a Sunday start by Monday; the two must agree, or days would land in
// the wrong cells.
int CZUVIPlannerViewWeek::GetFirstDay() const
{
    // Saturday and Sunday share a cell: the week never starts on a Sunday.
    const int nFirst = CZUVIPlannerManagerCtrl::GetFirstDayOfWeek() + 1;
    return nFirst == 1 ? 2 : nFirst;
}

COleDateTime CZUVIPlannerViewWeek::CalculateDateStart(const COleDateTime& date) const
{
    return GetWeekStart(date, GetFirstDay());
}

// The range is set before the base call, which therefore finds the new week in place. The end is
// derived from the start that KeepInCalendar returns, so the two stay one week apart.
void CZUVIPlannerViewWeek::SetDate(const COleDateTime& date)
{
    const COleDateTime day = planner_dates::CutToDay(date);
    m_DateStart = KeepInCalendar(CalculateDateStart(day), WeekLessSecond());
    m_DateEnd = m_DateStart + WeekLessSecond();
    CZUVIPlannerView::SetDate(day);
}

// Takes over the old view's date and selection, so a switch of views keeps both; with no old view
// the stored date is selected. The base class gets nullptr, as the old view has been read by then.
void CZUVIPlannerViewWeek::OnActivate(CZUVIPlannerManagerCtrl* pPlanner, const CZUVIPlannerView* pOldView)
{
    if (pOldView != nullptr)
        m_Date = pOldView->GetDate();
    m_DateStart = KeepInCalendar(CalculateDateStart(planner_dates::CutToDay(m_Date)), WeekLessSecond());
    m_DateEnd = m_DateStart + WeekLessSecond();
    if (pOldView != nullptr)
        SetSelection(pOldView->GetSelectionStart(), pOldView->GetSelectionEnd(), FALSE);
    else
        SetSelection(m_Date, m_Date, FALSE);
    CZUVIPlannerView::OnActivate(pPlanner, nullptr);
}

// Lists the formats from the longest to the shortest. In the split ones a line break parts the day
// number from its name, and DrawCaption cuts the text there.
void CZUVIPlannerViewWeek::GetCaptionFormats(CStringArray& arFormats) const
{
    arFormats.RemoveAll();
    static const wchar_t* const kSplit[] = {L"d\ndddd", L"d\nddd", L"d"};
    static const wchar_t* const kDayFirst[] = {L"dddd d MMMM", L"dddd d MMM", L"ddd d MMM", L"ddd d"};
    static const wchar_t* const kMonthFirst[] = {L"dddd MMMM d", L"dddd MMM d", L"ddd MMM d", L"ddd d"};
    if ((GetDrawFlags() & ZUVI_PLANNER_DRAW_VIEW_CAPTION_SPLIT) != 0)
    {
        for (const wchar_t* pFormat : kSplit)
            arFormats.Add(pFormat);
        return;
    }
    for (const wchar_t* pFormat : IsLocaleDayFirst() ? kDayFirst : kMonthFirst)
        arFormats.Add(pFormat);
}

void CZUVIPlannerViewWeek::AdjustLayout(CDC*, const CRect&)
{
    AdjustScrollSizes();
    m_sizeScrollStep = ZUVIGlobalUtils.ScaleForDpi(CSize(16, 16));
}

void CZUVIPlannerViewWeek::AdjustScrollSizes()
{
    // A thumb in the middle of a long track, set once; each step is a week.
    if (m_ScrollVert.nPage != 1 && m_ScrollVert.nMax != 50)
    {
        m_ScrollVert.nPos = 25;
        m_ScrollVert.nMax = 50;
        m_ScrollVert.nPage = 1;
    }
    CZUVIPlannerView::AdjustScrollSizes();
}

// Neighbouring cells are one pixel apart to leave room for the grid lines, and remainders go to
// the right column and the bottom row. A 401 by 302 area gives columns 0 to 200 and 201 to 401,
// and rows 0 to 100, 101 to 201 and 202 to 302.
void CZUVIPlannerViewWeek::AdjustRects()
{
    const int L = m_rectApps.left;
    const int T = m_rectApps.top;
    const int R = m_rectApps.right;
    const int B = m_rectApps.bottom;
    const int nHalf = (R - L) / 2;
    const int nRow = (B - T) / 3;
    int nWeekday = CZUVIPlannerManagerCtrl::GetFirstDayOfWeek();
    if (nWeekday == 0)
        nWeekday = 1;
    // Saturday is weekday 6, so this is its distance from the first day: cell 5 for a week from
    // Monday, cell 3 for one from Wednesday.
    const int nWeekendCell = 6 - nWeekday;
    m_ViewRects.RemoveAll();
    for (int nCell = 0; nCell < 6; ++nCell)
    {
        const int nColumn = nCell / 3;
        const int nInColumn = nCell % 3;
        const int top = T + nInColumn * (nRow + 1);
        CRect cell(nColumn == 0 ? L : L + nHalf + 1, top, nColumn == 0 ? L + nHalf : R,
                   nInColumn == 2 ? B : top + nRow);
        if (nCell != nWeekendCell)
        {
            m_ViewRects.Add(cell);
            continue;
        }
        // Saturday's half is added before Sunday's to keep the date order, again with one pixel
        // between them for a line.
        const int nMiddle = cell.top + cell.Height() / 2;
        CRect upper(cell.left, cell.top, cell.right, nMiddle);
        CRect lower(cell.left, nMiddle + 1, cell.right, cell.bottom);
        m_ViewRects.Add(upper);
        m_ViewRects.Add(lower);
    }
}

void CZUVIPlannerViewWeek::AdjustAppointments()
{
    const CZUVIAppointmentArray* lists[2];
    const int nLists = GetPlacedLists(lists);
    if ((GetQueriedAppointments().IsEmpty() && m_arDragApps.IsEmpty()) || m_ViewRects.GetSize() != GetViewDuration())
    {
        ClearUpDownRects();
        return;
    }
    // Old positions are dropped before the first day is placed. An appointment over several days
    // gets a rectangle for each day below, so a reset inside the day loop would lose the earlier
    // ones.
    for (int l = 0; l < nLists; ++l)
        for (INT_PTR i = 0; i < lists[l]->GetSize(); ++i)
            if ((*lists[l])[i] != nullptr)
                (*lists[l])[i]->ResetDraw();
    const int nPitch = m_nRowHeight + ZUVIGlobalUtils.ScaleForDpi(3) - 1;
    const int nCaption = GetCaptionHeight();
    for (int d = 0; d < m_ViewRects.GetSize(); ++d)
    {
        const COleDateTime date = m_DateStart + COleDateTimeSpan(d, 0, 0, 0);
        CRect area = m_ViewRects[d];
        area.top += nCaption + 1;
        area.DeflateRect(1, 0);
        // Counts rows through both lists, so appointments of the second list go below those of the
        // first instead of over them. Rows are not stopped at the cell's bottom.
        int k = 0;
        for (int l = 0; l < nLists; ++l)
            for (INT_PTR i = 0; i < lists[l]->GetSize(); ++i)
            {
                CZUVIAppointment* pApp = (*lists[l])[i];
                if (pApp == nullptr || !IsAppointmentInDate(pApp, date))
                    continue;
                const int top = area.top + k++ * nPitch;
                pApp->SetDrawRect(CRect(area.left, top, area.right, top + m_nRowHeight), date);
            }
        CheckVisibleAppointments(date, area, TRUE);
    }
    AdjustUpDownIcons(TRUE);
    m_bLayoutChanged = TRUE;
}

int CZUVIPlannerViewWeek::HitTestArea(const CPoint& point) const
{
    const int nHit = CZUVIPlannerView::HitTestArea(point);
    if (nHit != HITTEST_CLIENT)
        return nHit;
    for (INT_PTR i = 0; i < m_ViewRects.GetSize(); ++i)
    {
        CRect rect = m_ViewRects[i];
        // Adds the one-pixel gap on the right and below, so a point on a grid line belongs to the
        // cell to its left or above it.
        rect.InflateRect(0, 0, 1, 1);
        if (!rect.PtInRect(point))
            continue;
        // The caption is never taken as higher than the cell; in a very low cell each point counts
        // as caption.
        return point.y < rect.top + std::min(int(rect.Height()), GetCaptionHeight()) ? HITTEST_DAY_CAPTION
                                                                                     : HITTEST_CLIENT;
    }
    return HITTEST_CLIENT;
}

// --- keys ---

COleDateTime CZUVIPlannerViewWeek::GetArrowDate(UINT nChar) const
{
    COleDateTime date = m_SelEnd;
    const COleDateTimeSpan day = planner_dates::OneDay();
    if (nChar == VK_UP)
        return date - day;
    if (nChar == VK_DOWN)
        return date + day;
    // Left and right move between the columns; Sunday moves as Saturday, its cell's upper half.
    const COleDateTime lastDay = m_DateStart + COleDateTimeSpan(6, 0, 0, 0);
    if (IsOneDay(date, lastDay))
        date -= day;
    // A column holds three cells. In a week from Monday, left from Monday gives the Friday before,
    // and the extra day below makes it Thursday, top right; right from Friday gives Monday and
    // then Tuesday, middle left.
    date += COleDateTimeSpan(nChar == VK_LEFT ? -3 : 3, 0, 0, 0);
    // A step out of the week lands on the same row of the neighbouring week's other column.
    if (date < m_DateStart)
        date -= day;
    else if (date > lastDay)
        date += day;
    return date;
}

// --- drawing ---

void CZUVIPlannerViewWeek::OnPaint(CDC* pDC, const CRect& rectClient)
{
    OnDrawClient(pDC, rectClient);
    OnDrawAppointments(pDC, CRect(), planner_dates::ZeroDate());
    OnDrawUpDownIcons(pDC);
    CheckLayoutChanged();
}

void CZUVIPlannerViewWeek::OnDrawClient(CDC* pDC, const CRect& rect)
{
    if (m_ViewRects.GetSize() != GetViewDuration())
        return;
    const COleDateTime today = planner_dates::CutToDay(COleDateTime::GetCurrentTime());
    CZUVIVisualManager* pTheme = CZUVIVisualManager::GetCurrentManager();
    {
        // The lines run in the gaps left by AdjustRects: right of the first cell, and above each
        // cell that is not at the top, which includes the line between Saturday and Sunday.
        CZUVIPenSelector pen(*pDC, pTheme->GetPlannerHourLineColor(this));
        pDC->MoveTo(m_ViewRects[0].right, rect.top);
        pDC->LineTo(m_ViewRects[0].right, rect.bottom);
        for (INT_PTR i = 1; i < m_ViewRects.GetSize(); ++i)
        {
            const CRect& cell = m_ViewRects[i];
            if (cell.top == m_rectApps.top)
                continue;
            pDC->MoveTo(cell.left, cell.top - 1);
            pDC->LineTo(cell.right, cell.top - 1);
        }
    }
    const DWORD dwFlags = GetDrawFlags();
    CZUVIObjectSelector font(*pDC, HGDIOBJ(GetFont((dwFlags & ZUVI_PLANNER_DRAW_VIEW_CAPTION_BOLD) != 0,
                                                   (dwFlags & ZUVI_PLANNER_DRAW_VIEW_CAPTION_LARGE) != 0)));
    const int nCaption = GetCaptionHeight();
    for (INT_PTR i = 0; i < m_ViewRects.GetSize(); ++i)
    {
        const COleDateTime date = m_DateStart + COleDateTimeSpan(LONG(i), 0, 0, 0);
        const CRect& cell = m_ViewRects[i];
        const BOOL bToday = date == today;
        const BOOL bSelected = IsDateInSelection(date);
        pTheme->SetPlannerViewDrawContext(bToday, bSelected);
        OnFillBackground(pDC, cell, TRUE);
        DrawCaption(pDC, CRect(cell.left, cell.top, cell.right, cell.top + nCaption), date, bToday, bSelected);
    }
}

void CZUVIPlannerViewWeek::DrawCaption(CDC* pDC, const CRect& rectCaption, const COleDateTime& date, BOOL bToday,
                                       BOOL bSelected)
{
    const DWORD dwFlags = GetDrawFlags();
    const BOOL bLarge = (dwFlags & ZUVI_PLANNER_DRAW_VIEW_CAPTION_LARGE) != 0;
    // Holds only when bold is asked for today but not for captions in general. Today and the first
    // of a month are then set in bold to stand out.
    const BOOL bBoldSpecial =
        (dwFlags & (ZUVI_PLANNER_DRAW_VIEW_CAPTION_BOLD_TODAY | ZUVI_PLANNER_DRAW_VIEW_CAPTION_BOLD)) ==
        ZUVI_PLANNER_DRAW_VIEW_CAPTION_BOLD_TODAY;
    const BOOL bHighlight = bToday && bSelected;
    CZUVIVisualManager::GetCurrentManager()->SetPlannerDrawingHeader(FALSE);
    const COLORREF clr = OnFillCaption(pDC, rectCaption, bToday, bSelected, FALSE);
    const BOOL bBold = bBoldSpecial && (bToday || IsFirstOfMonth(date));
    CZUVIObjectSelector font(*pDC, bBold ? HGDIOBJ(GetFont(TRUE, bLarge)) : nullptr);
    if ((dwFlags & ZUVI_PLANNER_DRAW_VIEW_CAPTION_SPLIT) == 0)
    {
        OnDrawCaptionDate(pDC, rectCaption, date, clr, 2, bHighlight);
        return;
    }
    CString strText;
    GetCaptionText(date, strText, m_strCaptionFormat);
    const int nBreak = strText.Find(L'\n');
    // The shortest split format is the bare day number, without a line break, so it is the whole
    // caption.
    if (nBreak < 0)
    {
        OnDrawCaptionText(pDC, rectCaption, strText, clr, 0, bHighlight);
        return;
    }
    // Where bold type already marks today, the two parts are drawn without the highlight.
    const BOOL bPartHighlight = bBoldSpecial ? FALSE : bHighlight;
    OnDrawCaptionText(pDC, rectCaption, strText.Left(nBreak), clr, 0, bPartHighlight);
    // The day name of a first of the month goes back to the regular font, unless it is today.
    CZUVIObjectSelector nameFont(*pDC, bBoldSpecial && IsFirstOfMonth(date) && !bToday ? HGDIOBJ(GetFont(FALSE, bLarge))
                                                                                       : nullptr);
    OnDrawCaptionText(pDC, rectCaption, strText.Mid(nBreak + 1), clr, 1, bPartHighlight);
}
