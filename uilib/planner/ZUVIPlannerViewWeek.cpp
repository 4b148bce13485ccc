/*
 * Lays out and paints whole weeks as a grid of day cells, seven to a row. SetDate and OnActivate
 * turn a date into the range from m_DateStart to m_DateEnd, AdjustRects cuts the area into cells,
 * and AdjustAppointments stacks bars of one row in them. Cell d stands for m_DateStart plus d days
 * in layout and paint alike, so the range and the cells must be set before the bars are placed.
 */
#include "uilib/planner/ZUVIPlannerViewWeek.h"

#include "uilib/drawing/ZUVIGdiSelectors.h"
#include "uilib/drawing/ZUVIVisualManager.h"
#include "uilib/planner/ZUVIPlannerDates.h"
#include "uilib/planner/ZUVIPlannerManagerCtrl.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CZUVIPlannerViewWeek, CZUVIPlannerView)

CZUVIPlannerViewWeek::CZUVIPlannerViewWeek()
{
    // One week here even for a derived class; SetDate and OnActivate set the length by
    // GetWeekCount.
    m_DateEnd = m_DateStart + COleDateTimeSpan(6, 23, 59, 59);
}

COleDateTime CZUVIPlannerViewWeek::CalculateDateStart(const COleDateTime& date) const
{
    return planner_dates::CutToDay(GetWeekStart(date, kFirstDay));
}

void CZUVIPlannerViewWeek::SetDate(const COleDateTime& date)
{
    m_DateStart = CalculateDateStart(planner_dates::CutToDay(date));
    // Ends one second before the next week: 6 days and 23:59:59 for one week, 41 days and 23:59:59
    // for six.
    m_DateEnd = m_DateStart + COleDateTimeSpan(7 * GetWeekCount() - 1, 23, 59, 59);
    CZUVIPlannerView::SetDate(date);
}

void CZUVIPlannerViewWeek::OnActivate(CZUVIPlannerManagerCtrl* pPlanner, const CZUVIPlannerView* pOldView)
{
    // Without an old view the view keeps its own date.
    if (pOldView != nullptr)
        m_Date = planner_dates::CutToDay(pOldView->GetDate());
    m_DateStart = CalculateDateStart(m_Date);
    m_DateEnd = m_DateStart + COleDateTimeSpan(7 * GetWeekCount() - 1, 23, 59, 59);
    CZUVIPlannerView::OnActivate(pPlanner, nullptr);
    SetSelection(m_Date, m_Date + planner_dates::DayLessSecond(), TRUE);
}

void CZUVIPlannerViewWeek::GetCaptionFormats(CStringArray& arFormats) const
{
    // Ordered from long to short, because AdjustCaptionFormat takes the first that fits.
    arFormats.RemoveAll();
    arFormats.Add(L"dddd d MMMM");
    arFormats.Add(L"ddd d MMM");
    arFormats.Add(L"d");
}

void CZUVIPlannerViewWeek::AdjustLayout(CDC*, const CRect&)
{
    AdjustScrollSizes();
}

void CZUVIPlannerViewWeek::AdjustRects()
{
    const int nWeeks = GetWeekCount();
    // At least one pixel, so a tiny area gives no empty cells from the division. The last column
    // and row take the remainder: at a width of 705 six columns get 100 and the last 105.
    const int w = std::max(m_rectApps.Width() / 7, 1);
    const int h = std::max(m_rectApps.Height() / nWeeks, 1);
    m_ViewRects.SetSize(7 * nWeeks);
    for (int i = 0; i < 7 * nWeeks; ++i)
    {
        const int nColumn = i % 7;
        const int nRow = i / 7;
        CRect rect(m_rectApps.left + nColumn * w, m_rectApps.top + nRow * h, m_rectApps.left + (nColumn + 1) * w,
                   m_rectApps.top + (nRow + 1) * h);
        if (nColumn == 6)
            rect.right = m_rectApps.right;
        if (nRow == nWeeks - 1)
            rect.bottom = m_rectApps.bottom;
        m_ViewRects[i] = rect;
    }
}

void CZUVIPlannerViewWeek::AdjustAppointments()
{
    CZUVIAppointmentArray& apps = GetQueriedAppointments();
    // Drops the old rectangles before new ones are set date by date.
    for (INT_PTR i = 0; i < apps.GetSize(); ++i)
        if (apps[i] != nullptr)
            apps[i]->ResetDraw();
    for (int d = 0; d < m_ViewRects.GetSize(); ++d)
    {
        const COleDateTime date = m_DateStart + COleDateTimeSpan(d, 0, 0, 0);
        // Bars stack from below the caption with a gap of one pixel, whether or not they fit;
        // CheckVisibleAppointments looks at the cell's room afterwards.
        int y = m_ViewRects[d].top + GetCaptionHeight() + 1;
        for (INT_PTR i = 0; i < apps.GetSize(); ++i)
        {
            CZUVIAppointment* pApp = apps[i];
            if (pApp == nullptr || !IsAppointmentInDate(pApp, date))
                continue;
            pApp->SetDrawRect(CRect(m_ViewRects[d].left, y, m_ViewRects[d].right, y + m_nRowHeight), date);
            y += m_nRowHeight + 1;
        }
        CheckVisibleAppointments(date, m_ViewRects[d], TRUE);
    }
    AdjustUpDownIcons(FALSE);
    m_bLayoutChanged = TRUE;
}

void CZUVIPlannerViewWeek::AddUpDownIcon(int nWhich, const CRect& rect)
{
    const CSize size = m_pPlanner->GetImageSize();
    // Bars start at the top of the cell, so just the bit for hidden ones below gets an icon.
    if ((nWhich & 2) != 0)
    {
        CRect rectDown(CPoint(rect.right - size.cx - 1, rect.bottom - size.cy - 1), size);
        m_DownRects.Add(rectDown);
    }
}

void CZUVIPlannerViewWeek::OnDrawClient(CDC* pDC, const CRect& rect)
{
    OnFillBackground(pDC, rect, TRUE);
    CZUVIPenSelector pen(*pDC, CZUVIVisualManager::GetCurrentManager()->GetPlannerHourLineColor(this));
    for (int d = 0; d < m_ViewRects.GetSize(); ++d)
    {
        const CRect& cell = m_ViewRects[d];
        // Draws the cell's bottom and right edges; the neighbours supply the others.
        pDC->MoveTo(cell.left, cell.bottom - 1);
        pDC->LineTo(cell.right, cell.bottom - 1);
        pDC->LineTo(cell.right - 1, cell.top - 1);
    }
}

void CZUVIPlannerViewWeek::OnPaint(CDC* pDC, const CRect&)
{
    OnDrawClient(pDC, m_rectApps);
    const COleDateTime today = planner_dates::CutToDay(COleDateTime::GetCurrentTime());
    for (int d = 0; d < m_ViewRects.GetSize(); ++d)
    {
        const COleDateTime date = m_DateStart + COleDateTimeSpan(d, 0, 0, 0);
        CRect caption = m_ViewRects[d];
        caption.bottom = caption.top + GetCaptionHeight();
        // Noon stands for the day, clear of a selection that starts or ends at midnight.
        const BOOL bSelected = IsDateInSelection(date + COleDateTimeSpan(0, 12, 0, 0));
        const COLORREF clr = OnFillCaption(pDC, caption, date == today, bSelected);
        OnDrawCaptionDate(pDC, caption, date, clr, 2, FALSE);
        CZUVIClipSelector clip(*pDC);
        // Keeps bars that run past the cell's bottom out of the next row.
        clip.SelectRect(m_ViewRects[d]);
        OnDrawAppointments(pDC, m_ViewRects[d], date);
    }
    // Drawn after the cells, so the icons lie on top of the bars.
    OnDrawUpDownIcons(pDC);
    CheckLayoutChanged();
}
