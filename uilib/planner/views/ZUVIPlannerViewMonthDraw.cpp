// How the month view paints: the grid of day cells with their captions, the header row of day
// names and the week bar.

#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"
#include "uilib/planner/model/ZUVIPlannerDates.h"
#include "uilib/planner/control/ZUVIPlannerManagerCtrl.h"
#include "uilib/planner/views/ZUVIPlannerViewMonth.h"

#include <algorithm>

namespace
{
// Paints the month view from rectangles the layout has already made. OnPaint draws the week bar,
// the cells, the header, the appointments and the icons in that order, each later step on top of
// the earlier ones. Colours and fills come from the current visual manager, which is told the
// state of a cell or header before it is asked to fill. Caption texts are chosen by measuring them
// in the device context, so the font has to be selected before a text is picked.
CZUVIVisualManager* MonthTheme()
{
    return CZUVIVisualManager::GetCurrentManager();
}

// Measures in the font selected at the moment and keeps 4 pixels free: a width of 40 takes text up
// to 36.
bool Fits(CDC* pDC, const CString& strText, int nWidth)
{
    return pDC->GetTextExtent(strText).cx <= nWidth - 4;
}
}  // namespace

void CZUVIPlannerViewMonth::OnPaint(CDC* pDC, const CRect& rectClient)
{
    if (m_nWeekBarWidth != 0)
        OnDrawWeekBar(pDC,
                      CRect(rectClient.left, rectClient.top, rectClient.left + m_nWeekBarWidth, rectClient.bottom));
    OnDrawClient(pDC, m_rectApps);
    if (m_nHeaderHeight != 0)
        OnDrawHeader(pDC, CRect(m_rectApps.left, rectClient.top, rectClient.right, rectClient.top + m_nHeaderHeight));
    // The appointments have to follow OnDrawClient, whose cell backgrounds would otherwise cover
    // them.
    OnDrawAppointments(pDC, CRect(), planner_dates::ZeroDate());
    OnDrawUpDownIcons(pDC);
    CheckLayoutChanged();
}

void CZUVIPlannerViewMonth::OnDrawClient(CDC* pDC, const CRect& rect)
{
    const int nDays = GetViewDuration();
    // The loops below index whole rows up to 7 * w + 6, so they need at least one full week and a
    // cell for each day.
    if (m_ViewRects.GetSize() != nDays || nDays < 7)
        return;
    const int nWeeks = nDays / 7;
    {
        CZUVIPenSelector pen(*pDC, MonthTheme()->GetPlannerHourLineColor(this));
        // The lines run in the one-pixel gaps left between the cells. The one before cell 0
        // separates it from the week bar; without a bar it would fall outside the area.
        for (int i = m_nWeekBarWidth > 0 ? 0 : 1; i < 7; ++i)
        {
            pDC->MoveTo(m_ViewRects[i].left - 1, rect.top);
            pDC->LineTo(m_ViewRects[i].left - 1, rect.bottom);
        }
        // Two neighbours with the same right edge share the weekend column, and the first of them
        // is Saturday: index 5 in a Monday-first row, 0 in a Saturday-first one.
        int nSaturday = -1;
        for (int i = 1; i < 7 && m_bCompressWeekend && nSaturday < 0; ++i)
            if (m_ViewRects[i - 1].right == m_ViewRects[i].right)
                nSaturday = i - 1;
        for (int w = 0; w < nWeeks; ++w)
        {
            // The seventh cell reaches the row's bottom even with a shared column: GetFirstDay
            // rules out a Sunday start then, so the upper Saturday half cannot come last.
            const int y = m_ViewRects[7 * w + 6].bottom;
            pDC->MoveTo(rect.left, y);
            pDC->LineTo(rect.right, y);
            if (nSaturday >= 0)
            {
                const CRect& saturday = m_ViewRects[7 * w + nSaturday];
                pDC->MoveTo(saturday.left, saturday.bottom);
                pDC->LineTo(saturday.right, saturday.bottom);
            }
        }
    }
    const DWORD dwFlags = GetDrawFlags();
    const BOOL bLarge = (dwFlags & ZUVI_PLANNER_DRAW_VIEW_CAPTION_LARGE) != 0;
    const BOOL bBoldSpecial =
        (dwFlags & (ZUVI_PLANNER_DRAW_VIEW_CAPTION_BOLD | ZUVI_PLANNER_DRAW_VIEW_CAPTION_BOLD_TODAY)) ==
        ZUVI_PLANNER_DRAW_VIEW_CAPTION_BOLD_TODAY;
    CZUVIObjectSelector font(*pDC, HGDIOBJ(GetFont((dwFlags & ZUVI_PLANNER_DRAW_VIEW_CAPTION_BOLD) != 0, bLarge)));
    const COleDateTime today = planner_dates::CutToDay(COleDateTime::GetCurrentTime());
    const int nCaption = GetCaptionHeight();
    for (int i = 0; i < nDays; ++i)
    {
        const COleDateTime date = m_DateStart + COleDateTimeSpan(i, 0, 0, 0);
        const CRect& cell = m_ViewRects[i];
        const BOOL bToday = date == today;
        const BOOL bSelected = IsDateInSelection(date);
        MonthTheme()->SetPlannerViewDrawContext(bToday, bSelected);
        // Consecutive months alternate between the theme's two background shades.
        OnFillBackground(pDC, cell, date.GetMonth() % 2);
        CRect caption(cell.left, cell.top, cell.right, cell.top + nCaption + 1 - (bToday ? 1 : 0));
        // The first cell and the 1st of a month carry the month's name, so that the plain day
        // numbers after them can be read.
        const bool bMarked = i == 0 || date.GetDay() == 1;
        MonthTheme()->SetPlannerDrawingHeader(FALSE);
        const COLORREF clr = OnFillCaption(pDC, caption, bToday, bSelected, FALSE);
        // The bold font is chosen before GetCellCaption, so that the text is measured in the font
        // it is drawn with.
        CZUVIObjectSelector bold(*pDC, bBoldSpecial && (bToday || date.GetDay() == 1) ? HGDIOBJ(GetFont(TRUE, bLarge))
                                                                                      : nullptr);
        const CString strText = GetCellCaption(pDC, date, bMarked, caption.Width());
        OnDrawCaptionText(pDC, caption, strText, clr, (dwFlags & ZUVI_PLANNER_DRAW_VIEW_CAPTION_SPLIT) != 0 ? 0 : 2,
                          bToday && bSelected);
    }
}

CString CZUVIPlannerViewMonth::GetCellCaption(CDC* pDC, const COleDateTime& date, BOOL bMarked, int nWidth) const
{
    const BOOL bDayFirst = IsLocaleDayFirst();
    const CString strShort = bDayFirst ? L"d MMM" : L"MMM d";
    const bool bNewYear = date.GetMonth() == 1 && date.GetDay() == 1;
    if ((GetDrawFlags() & ZUVI_PLANNER_DRAW_VIEW_CAPTION_SPLIT) == 0)
    {
        CString strFormat = bMarked ? (bDayFirst ? L"d MMMM" : L"MMMM d") : L"d";
        if (bMarked && bNewYear)
            strFormat += L" yyyy";
        const CString strText = FormatDate(date, strFormat, LOCALE_USER_DEFAULT);
        if (Fits(pDC, strText, nWidth))
            return strText;
        // The last resort is not measured again: on January 1st 2025 a day-first locale tries "1
        // January 2025" and then settles for "1 Jan 25".
        return FormatDate(date, bMarked && bNewYear ? strShort + L" yy" : strShort, LOCALE_USER_DEFAULT);
    }
    if (!bMarked)
        return FormatDate(date, L"d", LOCALE_USER_DEFAULT);
    // The split caption shortens in steps: "1 Jan 25" for a new year, then "1 Jan", then the bare
    // "1".
    if (bNewYear)
    {
        const CString strYear = FormatDate(date, strShort + L" yy", LOCALE_USER_DEFAULT);
        if (Fits(pDC, strYear, nWidth))
            return strYear;
    }
    const CString strText = FormatDate(date, strShort, LOCALE_USER_DEFAULT);
    return Fits(pDC, strText, nWidth) ? strText : FormatDate(date, L"d", LOCALE_USER_DEFAULT);
}

int CZUVIPlannerViewMonth::OnDrawHeader(CDC* pDC, const CRect& rect, int nStep)
{
    MonthTheme()->OnDrawPlannerHeader(pDC, this, rect);
    // The loop below moves on by nStep + 1, so a step of -1 would never end it.
    if (nStep <= 0)
        return rect.right - 4;
    // The month's columns lie one pixel apart.
    CRect pane(rect.left + 1, rect.top, rect.left + nStep - 1, rect.bottom);
    // nStep is the width of a column, not the distance between two. For a width of 116 from x = 0
    // the separators start at 115 and 232, across the grid lines at 116 and 233. The limit keeps
    // one from being drawn at the right edge.
    while (pane.right < rect.right - 4)
    {
        MonthTheme()->OnDrawPlannerHeaderPane(pDC, this,
                                              CRect(pane.right, pane.top + 2, pane.right + 2, pane.bottom - 2));
        pane.OffsetRect(nStep + 1, 0);
    }
    return rect.right - 4;
}

void CZUVIPlannerViewMonth::OnDrawHeader(CDC* pDC, const CRect& rcHeader)
{
    if (m_ViewRects.IsEmpty())
        return;
    const int nStep = m_ViewRects[0].Width();
    OnDrawHeader(pDC, rcHeader, nStep);
    const DWORD dwFlags = GetDrawFlags();
    const BOOL bLarge = (dwFlags & ZUVI_PLANNER_DRAW_VIEW_CAPTION_SECOND_LARGE) != 0;
    const BOOL bBoldToday =
        (dwFlags & (ZUVI_PLANNER_DRAW_VIEW_CAPTION_SECOND_BOLD | ZUVI_PLANNER_DRAW_VIEW_CAPTION_SECOND_BOLD_TODAY)) ==
        ZUVI_PLANNER_DRAW_VIEW_CAPTION_SECOND_BOLD_TODAY;
    CZUVIObjectSelector font(*pDC,
                             HGDIOBJ(GetFont((dwFlags & ZUVI_PLANNER_DRAW_VIEW_CAPTION_SECOND_BOLD) != 0, bLarge)));
    const int nColumns = m_bCompressWeekend ? 6 : 7;
    const COleDateTime today = planner_dates::CutToDay(COleDateTime::GetCurrentTime());
    const BOOL bTodayShown = today >= m_DateStart && today <= m_DateEnd;
    // Only the weekdays matter, so any week would do; taking its start from GetFirstDay keeps the
    // names in step with the cells.
    COleDateTime day = GetWeekStart(planner_dates::CutToDay(m_Date), GetFirstDay());
    CRect column(rcHeader.left, rcHeader.top, rcHeader.left + nStep, rcHeader.bottom);
    for (int c = 0; c < nColumns; ++c)
    {
        CString strText;
        BOOL bToday = bTodayShown && day.GetDayOfWeek() == today.GetDayOfWeek();
        // Saturday, and Sunday with it in a shared column.
        if (m_bCompressWeekend && day.GetDayOfWeek() == 7)
        {
            // The day moves on to Sunday here and once more at the end of the loop, so one column
            // uses up two days and six columns cover the week.
            const COleDateTime sunday = day + planner_dates::OneDay();
            strText =
                FormatDate(day, L"ddd", LOCALE_USER_DEFAULT) + L"/" + FormatDate(sunday, L"ddd", LOCALE_USER_DEFAULT);
            bToday = bToday || (bTodayShown && today.GetDayOfWeek() == 1);
            day = sunday;
        }
        else
            strText = FormatDate(day, m_strCaptionFormat, LOCALE_USER_DEFAULT);
        if ((dwFlags & ZUVI_PLANNER_DRAW_VIEW_CAPTION_SECOND_UPPER) != 0)
            strText.MakeUpper();
        CZUVIObjectSelector bold(*pDC, bBoldToday && bToday ? HGDIOBJ(GetFont(TRUE, bLarge)) : nullptr);
        MonthTheme()->SetPlannerDrawingHeader(TRUE);
        const COLORREF clr = OnFillCaption(pDC, column, bToday, FALSE, FALSE);
        OnDrawCaptionText(pDC, column, strText, clr, 1, FALSE);
        column.OffsetRect(nStep + 1, 0);
        day += planner_dates::OneDay();
    }
}

// Fills the formats GetWeekBarText uses for date ranges: 0 and 1 for the start and end of a week
// within one month, 2 for both when the months differ. Day first this gives "6 - 12 May" and "29
// Apr - 5 May", month first "May 6 - 12" and "Apr 29 - May 5".
void CZUVIPlannerViewMonth::PrepareRangeFormats(CDC* pDC, CString (&formats)[3]) const
{
    CString strMonth = L"MMM";
    CString strSeparator = L" ";
    {
        CZUVIObjectSelector font(*pDC, HGDIOBJ(GetFont()));
        const int nWidth = pDC->GetTextExtent(L"AAA 00 - AAA 00").cx;
        // The text runs along the bar, so its width is held against the bar's height: a sample 100
        // pixels wide needs 150, or the month becomes a number. The first bar decides for all
        // rows.
        if (!m_WeekBarRects.IsEmpty() && nWidth * 3 / 2 > m_WeekBarRects[0].Height())
        {
            strMonth = L"M";
            strSeparator = GetLocaleDateSeparator();
        }
    }
    if (IsLocaleDayFirst())
    {
        formats[0] = L"d";
        formats[1] = formats[2] = L"d" + strSeparator + strMonth;
    }
    else
    {
        formats[0] = formats[2] = strMonth + strSeparator + L"d";
        formats[1] = L"d";
    }
}

CString CZUVIPlannerViewMonth::GetWeekBarText(const COleDateTime& weekStart, int nMode,
                                              const CString (&formats)[3]) const
{
    const COleDateTime weekEnd = weekStart + COleDateTimeSpan(6, 0, 0, 0);
    CString strText;
    if (nMode == 1)
    {
        const bool bSameMonth = weekStart.GetMonth() == weekEnd.GetMonth();
        strText = FormatDate(weekStart, formats[bSameMonth ? 0 : 2], LOCALE_USER_DEFAULT) + L" - " +
                  FormatDate(weekEnd, formats[bSameMonth ? 1 : 2], LOCALE_USER_DEFAULT);
    }
    else if (nMode == 2)
        strText.Format(L"%d", GetWeekNumber(weekStart));
    else
        OnGetWeekNumberText(weekStart, weekEnd, strText);
    return strText;
}

void CZUVIPlannerViewMonth::OnDrawWeekBar(CDC* pDC, const CRect& rcWeekBar)
{
    if (rcWeekBar.IsRectEmpty())
        return;
    CZUVIVisualManager* pTheme = MonthTheme();
    pTheme->SetPlannerDrawingHeader(FALSE);
    pTheme->OnFillPlannerNcArea(pDC, this, rcWeekBar);
    const COLORREF clrLine = pTheme->GetPlannerHourLineColor(this);
    int nMode = GetWeekBarMode();
    // Mode 0 leaves the choice to the theme; the clamp makes sure that a real mode comes out.
    if (nMode == 0)
        nMode = std::clamp(pTheme->GetPlannerMonthViewDefaultOption(), 1, 3);
    CString formats[3];
    if (nMode == 1)
        PrepareRangeFormats(pDC, formats);
    CZUVIObjectSelector font(*pDC, HGDIOBJ(GetFontVert()));
    CZUVITextColorSelector color(*pDC);
    for (INT_PTR w = 0; w < m_WeekBarRects.GetSize(); ++w)
    {
        CRect rect = m_WeekBarRects[w];
        // A bar that starts below the caption can be empty: in a row 15 high with a caption of 20
        // it would run from 19 to 16.
        if (rect.top >= rect.bottom)
            continue;
        pDC->SetTextColor(pTheme->OnFillPlannerCaption(pDC, this, rect, FALSE, FALSE, TRUE, FALSE));
        pDC->Draw3dRect(rect, clrLine, clrLine);
        rect.DeflateRect(1, 1);
        const CString strText = GetWeekBarText(m_DateStart + COleDateTimeSpan(LONG(7 * w), 0, 0, 0), nMode, formats);
        if (strText.IsEmpty())
            continue;
        // The text runs upward, centred along the bar.
        const CSize size = pDC->GetTextExtent(strText);
        // In upright text the font height lies across the bar. A height of 13 in a width of 18
        // gives an inset of 3; a text 60 long in a bar of 100 starts 20 above the bottom, and one
        // too long starts at the bottom itself.
        const int left = rect.left + (rect.Width() - size.cy + 1) / 2;
        const int y = size.cx < rect.Height() ? rect.bottom - (rect.Height() - size.cx + 1) / 2 : rect.bottom;
        // The rectangle stands on its head: its top is the lower end of the bar, where the text
        // begins. The letters run out of it upward, which is why DT_NOCLIP is needed.
        CRect rectText(left, y, rect.right, rect.top);
        pDC->DrawText(strText, rectText, DT_SINGLELINE | DT_NOCLIP);
    }
}
