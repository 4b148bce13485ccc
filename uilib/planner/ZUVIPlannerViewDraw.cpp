// Drawing services the view kinds share: caption formats chosen by the room there is, date texts
// in the user's language (with an own fallback for dates Windows cannot format), caption and
// header fills through the theme, the icons for more appointments, and the one-row appointment
// bar of the week and month views.

#include "uilib/core/ZUVIGlobalData.h"
#include "uilib/drawing/ZUVIDrawManager.h"
#include "uilib/drawing/ZUVIGdiSelectors.h"
#include "uilib/drawing/ZUVIVisualManager.h"
#include "uilib/planner/ZUVIPlannerDates.h"
#include "uilib/planner/ZUVIPlannerManagerCtrl.h"
#include "uilib/planner/ZUVIPlannerView.h"

namespace
{
CZUVIVisualManager* ViewDrawTheme()
{
    return CZUVIVisualManager::GetCurrentManager();
}

// Turns the views' own alignment numbers into DrawText flags: 1 is centre, 2 is right, and other
// values mean left.
UINT AlignmentOf(int nAlign)
{
    return nAlign == 1 ? DT_CENTER : (nAlign == 2 ? DT_RIGHT : DT_LEFT);
}

// One run of a format letter replaced by its value; other lengths give nothing.
CString FormatRun(const COleDateTime& date, wchar_t letter, int nRun, LCID lcid)
{
    // An invalid date gives -1 for its numbers, so the date's fields are not read.
    const bool bValid = planner_dates::IsValidDate(date);
    CString strPart;
    if (letter == L'd')
    {
        const int nDay = bValid ? date.GetDay() : -1;
        const int nWeekday = bValid ? date.GetDayOfWeek() : -1;
        // COleDateTime counts the weekday from 1 for Sunday, while the name index starts with
        // Monday at 0: Sunday becomes 6, Monday 0 and Saturday 5.
        const int nName = nWeekday == 1 ? 6 : nWeekday - 2;
        if (nRun == 1)
            strPart.Format(L"%d", nDay);
        else if (nRun == 2)
            strPart.Format(L"%.2d", nDay);
        else if (nRun == 3 || nRun == 4)
            strPart = CZUVIPlannerManagerCtrl::GetDayName(nName, nRun == 3, lcid);
    }
    else if (letter == L'M')
    {
        const int nMonth = bValid ? date.GetMonth() : -1;
        if (nRun == 1)
            strPart.Format(L"%d", nMonth);
        else if (nRun == 2)
            strPart.Format(L"%.2d", nMonth);
        else if (nRun == 3 || nRun == 4)
            strPart = CZUVIPlannerManagerCtrl::GetMonthName(nMonth - 1, nRun == 3, lcid);
    }
    else
    {
        const int nYear = bValid ? date.GetYear() : -1;
        if (nRun == 1 || nRun == 2)
        {
            // Padding to four digits first lets Right cut the tail: 2005 gives 05 for a run of two
            // and 5 for a run of one.
            strPart.Format(L"%.4d", nYear);
            strPart = strPart.Right(nRun);
        }
        else if (nRun == 4 || nRun == 5)
            strPart.Format(L"%d", nYear);
    }
    return strPart;
}
}  // namespace

// Lets Windows format the date when it can, and otherwise replaces the runs of d, M and y itself
// through FormatRun.
CString CZUVIPlannerView::FormatDate(const COleDateTime& date, const CString& strFormat, LCID lcid)
{
    SYSTEMTIME st = {};
    // Windows formats dates from the year 1601 on, so an earlier year goes to the fallback below.
    if (planner_dates::IsValidDate(date) && ::VariantTimeToSystemTime(date.m_dt, &st) && st.wYear >= 1601)
    {
        wchar_t buffer[260] = {};
        // Zero means failure, for instance a text too long for the buffer, and the fallback then
        // takes over.
        if (::GetDateFormatW(lcid, 0, &st, strFormat, buffer, 260) > 0)
            return buffer;
    }
    CString strText;
    for (int i = 0; i < strFormat.GetLength();)
    {
        const wchar_t c = strFormat[i];
        if (c != L'd' && c != L'M' && c != L'y')
        {
            strText += c;
            ++i;
            continue;
        }
        int nRun = 0;
        // Takes the whole run of one letter, as its length picks the form: dd on the 5th gives 05,
        // while d gives 5.
        while (i < strFormat.GetLength() && strFormat[i] == c)
            ++nRun, ++i;
        strText += FormatRun(date, c, nRun, lcid);
    }
    return strText;
}

// Tries the view's formats in their order and leaves the first that fits in m_strCaptionFormat,
// which OnDrawCaptionDate reads later. The cell rectangles must be set before, since they give the
// room.
void CZUVIPlannerView::AdjustCaptionFormat(CDC* pDC)
{
    CStringArray formats;
    GetCaptionFormats(formats);
    const int nDays = GetViewDuration();
    const DWORD dwFlags = GetDrawFlags();
    for (INT_PTR f = 0; f < formats.GetSize(); ++f)
    {
        m_strCaptionFormat = formats[f];
        // The last format is taken without measuring, so there is a choice even when nothing fits.
        // A view of no days keeps the first.
        if (f == formats.GetSize() - 1 || nDays == 0)
            return;
        bool bFits = true;
        // Names differ in width from day to day, so one caption that is too wide rejects the
        // format for the whole view.
        for (int i = 0; i < nDays && i < m_ViewRects.GetSize() && bFits; ++i)
        {
            CString strText;
            GetCaptionText(m_DateStart + COleDateTimeSpan(i, 0, 0, 0), strText, m_strCaptionFormat);
            const int w = pDC->GetTextExtent(strText).cx;
            int nNeeded = w;
            // Large captions need a quarter more room and split ones two thirds more. A text of 60
            // pixels then needs 75 or 100, plus the margin of 6 below.
            if ((dwFlags & ZUVI_PLANNER_DRAW_VIEW_CAPTION_LARGE) != 0)
                nNeeded = w * 5 / 4;
            else if ((dwFlags & ZUVI_PLANNER_DRAW_VIEW_CAPTION_SPLIT) != 0)
                nNeeded = w * 10 / 6;
            bFits = m_ViewRects[i].Width() >= nNeeded + 6;
        }
        if (bFits)
            return;
    }
}

int CZUVIPlannerView::OnDrawCaptionText(CDC* pDC, CRect rect, const CString& strText, COLORREF clrText, int nAlign,
                                        BOOL bHighlight)
{
    return ViewDrawTheme()->OnDrawPlannerCaptionText(pDC, this, rect, strText, clrText, AlignmentOf(nAlign),
                                                     bHighlight);
}

// Uses the format that AdjustCaptionFormat chose, so that has to run first whenever the widths
// change.
int CZUVIPlannerView::OnDrawCaptionDate(CDC* pDC, CRect rect, const COleDateTime& date, COLORREF clrText, int nAlign,
                                        BOOL bHighlight)
{
    CString strText;
    GetCaptionText(date, strText, m_strCaptionFormat);
    return OnDrawCaptionText(pDC, rect, strText, clrText, nAlign, bHighlight);
}

// The colour returned is the one the caption's text is to be drawn in; the week view passes it on
// to OnDrawCaptionDate.
COLORREF CZUVIPlannerView::OnFillCaption(CDC* pDC, CRect rect, BOOL bToday, BOOL bSelected, BOOL bNoBottomLine)
{
    return ViewDrawTheme()->OnFillPlannerCaption(pDC, this, rect, bToday, bSelected, bNoBottomLine, TRUE);
}

void CZUVIPlannerView::OnFillBackground(CDC* pDC, CRect rect, BOOL bWorking)
{
    ViewDrawTheme()->OnFillPlannerBackground(pDC, this, rect, bWorking);
}

COLORREF CZUVIPlannerView::GetCellColor(BOOL bWorking, BOOL bDark)
{
    return ViewDrawTheme()->GetPlannerCellColor(this, bWorking, bDark);
}

int CZUVIPlannerView::OnDrawHeader(CDC* pDC, const CRect& rect, int nStep)
{
    ViewDrawTheme()->OnDrawPlannerHeader(pDC, this, rect);
    // Without a positive step there are no panes, and the loop below would not end.
    if (nStep <= 0)
        return rect.right - 4;
    // The pane's right edge lies one pixel before the step, so the separator of two pixels
    // straddles it. With a step of 100 in a header from 0 to 350, separators start at 99, 199 and
    // 299.
    CRect pane(rect.left + 1, rect.top, rect.left + nStep - 1, rect.bottom);
    while (pane.right < rect.right - 4)
    {
        ViewDrawTheme()->OnDrawPlannerHeaderPane(pDC, this,
                                                 CRect(pane.right, pane.top + 2, pane.right + 2, pane.bottom - 2));
        pane.OffsetRect(nStep, 0);
    }
    return rect.right - 4;
}

// Draws the icons for appointments above and below the shown part. It uses m_pPlanner without a
// test, so the caller must make sure the view is bound.
void CZUVIPlannerView::DrawUpDownIcons(CDC* pDC, const CArray<CRect, CRect&>& upRects,
                                       const CArray<CRect, CRect&>& downRects) const
{
    const CSize size = m_pPlanner->GetImageSize();
    const CArray<CRect, CRect&>* kinds[2] = {&upRects, &downRects};
    for (int nKind = 0; nKind < 2; ++nKind)
    {
        if (kinds[nKind]->IsEmpty())
            continue;
        // The icon is fetched once for its whole list and belongs to this method, which destroys
        // it after the last draw. An empty list skips the fetch.
        const HICON hIcon = m_pPlanner->GetImageIcon(nKind);
        if (hIcon == nullptr)
            continue;
        for (INT_PTR i = 0; i < kinds[nKind]->GetSize(); ++i)
        {
            const CRect& rect = (*kinds[nKind])[i];
            ::DrawIconEx(pDC->GetSafeHdc(), rect.left, rect.top, hIcon, size.cx, size.cy, 0, nullptr, DI_NORMAL);
        }
        ::DestroyIcon(hIcon);
    }
}

void CZUVIPlannerView::OnDrawUpDownIcons(CDC* pDC)
{
    // An area lower than one icon shows none, as the icon would spill out of it.
    if ((GetDrawFlags() & ZUVI_PLANNER_DRAW_VIEW_NO_UPDOWN) != 0 || pDC == nullptr || pDC->GetSafeHdc() == nullptr ||
        m_pPlanner == nullptr || m_rectApps.Height() < m_pPlanner->GetImageSize().cy)
        return;
    DrawUpDownIcons(pDC, m_UpRects, m_DownRects);
}

// Draws the queried appointments of one date, or of the whole range for a zero date. The result
// tells where appointments of that date are hidden: bit 1 for above the rectangle, bit 2 for
// below, and both may be set.
BYTE CZUVIPlannerView::OnDrawAppointments(CDC* pDC, const CRect& rect, const COleDateTime& date)
{
    if (m_pPlanner == nullptr)
        return 0;
    const BOOL bAllDates = planner_dates::IsZeroDate(date);
    const CZUVIAppointmentArray& apps = GetQueriedAppointments();
    BYTE nHidden = 0;
    for (INT_PTR i = 0; i < apps.GetSize(); ++i)
    {
        CZUVIAppointment* pApp = apps[i];
        if (pApp == nullptr || (!bAllDates && !IsAppointmentInDate(pApp, date)))
            continue;
        if (!bAllDates && !pApp->IsVisibleDraw(date))
        {
            // The test before the question mark is taken as a whole. With rect.top at 100, a bar
            // that ends at 90 sets bit 1 and one that ends at 130 sets bit 2. A null rectangle
            // gives bit 1.
            nHidden |= rect.IsRectNull() || pApp->GetDrawRect(date).bottom <= rect.top ? 1 : 2;
            continue;
        }
        pApp->OnDrawPart(pDC, this, date);
    }
    return nHidden;
}

// The one-row bar of the week and month views: the fill, the frame and the description.
void CZUVIPlannerView::OnDrawAppointment(CDC* pDC, CZUVIAppointment* pApp, CZUVIAppointmentDrawStructEx* pDS)
{
    if (pDC == nullptr || pDC->GetSafeHdc() == nullptr || pApp == nullptr || pDS == nullptr)
        return;
    const DWORD dwFlags = GetDrawFlags();
    const BOOL bLong = pApp->IsLong();
    CRect rect = pDS->GetRect();
    // Leaves a gap of three pixels on both sides, so bars in neighbouring cells do not touch.
    rect.DeflateRect(3, 0);
    COLORREF clrBack = pApp->GetBackgroundColor();
    COLORREF clrBack2 = clrBack;
    COLORREF clrFrame = ZUVIGlobalData.windowFrameColor;
    COLORREF clrFrame2 = clrFrame;
    COLORREF clrText = pApp->GetForegroundColor();
    // The colours are set before this call, so they serve as defaults for what the theme leaves
    // alone. The bar counts as timed when the appointment is not long.
    ViewDrawTheme()->GetPlannerAppointmentColors(this, pApp->IsSelected(), !bLong, dwFlags, clrBack, clrBack2, clrFrame,
                                                 clrFrame2, clrText);
    // Without a gradient, kNoColor means no fill, and the cell's background shows through the bar.
    if ((dwFlags & ZUVI_PLANNER_DRAW_APP_GRADIENT_FILL) != 0)
        CZUVIDrawManager(*pDC).FillGradient(rect, clrBack, clrBack2, TRUE, 0, 0);
    else if (clrBack != CZUVIAppointment::kNoColor)
        pDC->FillSolidRect(rect, clrBack);
    // Comes after the fill, which covers the edge pixels too.
    pDC->Draw3dRect(rect, clrFrame2, clrFrame2);
    CRect rectText = rect;
    rectText.DeflateRect(4, 0, 1, 1);
    const CString strText = pApp->GetDescription();
    CZUVITextColorSelector color(*pDC, clrText);
    pDC->DrawText(strText, rectText, DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
    CRect rectEdit = rect;
    rectEdit.DeflateRect(1, 1);
    pDS->SetEditRect(rectEdit);
    pDS->SetEditHitRect(rectEdit);
    // The flag is 1 when the full text is wider than its room, which is when the ellipsis replaces
    // its end.
    pDS->SetFlags(pDC->GetTextExtent(strText).cx > rectText.Width() ? 1 : 0);
}
