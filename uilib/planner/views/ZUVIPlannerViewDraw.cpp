// Drawing services the view kinds share: caption formats chosen by the room there is, date texts
// in the user's language (with an own fallback for dates Windows cannot format), caption and
// header fills through the theme, the icons for more appointments, and the one-row appointment
// bar of the week and month views.

#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"
#include "uilib/planner/model/ZUVIPlannerDates.h"
#include "uilib/planner/control/ZUVIPlannerManagerCtrl.h"
#include "uilib/planner/views/ZUVIPlannerView.h"

#include <optional>

namespace
{
CZUVIVisualManager* ViewDrawTheme()
{
    return CZUVIVisualManager::GetCurrentManager();
}

// 1 centres and 2 aligns right; other values align left.
UINT AlignmentOf(int nAlign)
{
    return nAlign == 1 ? DT_CENTER : (nAlign == 2 ? DT_RIGHT : DT_LEFT);
}

// One run of a format letter replaced by its value; other lengths give nothing.
CString FormatRun(const COleDateTime& date, wchar_t letter, int nRun, LCID lcid)
{
    // The parts of an invalid date are not read; -1 stands in for the day, weekday, month and
    // year.
    const bool bValid = planner_dates::IsValidDate(date);
    CString strPart;
    if (letter == L'd')
    {
        const int nDay = bValid ? date.GetDay() : -1;
        const int nWeekday = bValid ? date.GetDayOfWeek() : -1;
        // GetDayOfWeek counts from 1 for Sunday, while the names are asked for from 0 for Monday:
        // Wednesday is 4 and gives 2, Sunday is 1 and gives 6.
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
            // Padding to four digits first gives Right enough to cut from: 2007 becomes "07" for
            // two letters and "7" for one, and the year 905 becomes "0905" and then "05".
            strPart.Format(L"%.4d", nYear);
            strPart = strPart.Right(nRun);
        }
        else if (nRun == 4 || nRun == 5)
            strPart.Format(L"%d", nYear);
    }
    return strPart;
}
}  // namespace

CString CZUVIPlannerView::FormatDate(const COleDateTime& date, const CString& strFormat, LCID lcid)
{
    SYSTEMTIME st = {};
    // Windows formats dates from 1601 on, while a COleDateTime reaches back to the year 100.
    // Earlier and invalid dates go to the loop below.
    if (planner_dates::IsValidDate(date) && ::VariantTimeToSystemTime(date.m_dt, &st) && st.wYear >= 1601)
    {
        wchar_t buffer[260] = {};
        // 0 means failure, which includes a text too long for the buffer; the loop below then
        // makes the text.
        if (::GetDateFormatW(lcid, 0, &st, strFormat, buffer, 260) > 0)
            return buffer;
    }
    CString strText;
    // Each run of d, M or y goes to FormatRun as a whole and other characters are copied as they
    // are, so "dd.MM.yyyy" gives "05.03.1492" for 5 March 1492.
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
        while (i < strFormat.GetLength() && strFormat[i] == c)
            ++nRun, ++i;
        strText += FormatRun(date, c, nRun, lcid);
    }
    return strText;
}

// Tries the formats in the order GetCaptionFormats gives them and leaves in m_strCaptionFormat the
// first whose texts fit all the day columns measured. Texts are measured with the font selected
// into pDC, so the caption font must be selected before the call.
void CZUVIPlannerView::AdjustCaptionFormat(CDC* pDC)
{
    CStringArray formats;
    GetCaptionFormats(formats);
    const int nDays = GetViewDuration();
    const DWORD dwFlags = GetDrawFlags();
    for (INT_PTR f = 0; f < formats.GetSize(); ++f)
    {
        m_strCaptionFormat = formats[f];
        // The last format is taken without measuring, so narrow columns still end up with one.
        if (f == formats.GetSize() - 1 || nDays == 0)
            return;
        bool bFits = true;
        for (int i = 0; i < nDays && i < m_ViewRects.GetSize() && bFits; ++i)
        {
            CString strText;
            GetCaptionText(m_DateStart + COleDateTimeSpan(i, 0, 0, 0), strText, m_strCaptionFormat);
            const int w = pDC->GetTextExtent(strText).cx;
            // The room asked for grows with the caption style: a text 60 wide needs 75 for large
            // captions and 100 for split ones, and with the margin of 6 the column must be at
            // least 81 or 106 wide. Large wins when both flags are set.
            int nNeeded = w;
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

int CZUVIPlannerView::OnDrawCaptionDate(CDC* pDC, CRect rect, const COleDateTime& date, COLORREF clrText, int nAlign,
                                        BOOL bHighlight)
{
    CString strText;
    // Uses the format AdjustCaptionFormat left behind, so that has to run first for the current
    // widths.
    GetCaptionText(date, strText, m_strCaptionFormat);
    return OnDrawCaptionText(pDC, rect, strText, clrText, nAlign, bHighlight);
}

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
    if (nStep <= 0)
        return rect.right - 4;
    // The right edge of the pane is where the next separator, 2 wide, is drawn. With left 0, right
    // 200 and a step of 50 they stand at 49, 99 and 149; the next, at 199, is past the limit of
    // 196.
    CRect pane(rect.left + 1, rect.top, rect.left + nStep - 1, rect.bottom);
    while (pane.right < rect.right - 4)
    {
        ViewDrawTheme()->OnDrawPlannerHeaderPane(pDC, this,
                                                 CRect(pane.right, pane.top + 2, pane.right + 2, pane.bottom - 2));
        pane.OffsetRect(nStep, 0);
    }
    return rect.right - 4;
}

CZUVIDrawManager::XPixels CZUVIPlannerView::GetPaintPixels(const CDC* pDC) const
{
    return m_pPlanner != nullptr ? m_pPlanner->GetPaintPixels(pDC) : CZUVIDrawManager::XPixels{};
}

void CZUVIPlannerView::DrawUpDownIcons(CDC* pDC, const CArray<CRect, CRect&>& upRects,
                                       const CArray<CRect, CRect&>& downRects) const
{
    // Needs m_pPlanner to be set; OnDrawUpDownIcons checks that before it calls.
    const CSize size = m_pPlanner->GetImageSize();
    const CArray<CRect, CRect&>* kinds[2] = {&upRects, &downRects};
    for (int nKind = 0; nKind < 2; ++nKind)
    {
        if (kinds[nKind]->IsEmpty())
            continue;
        // The icon belongs to this method and is destroyed after the loop, so it is fetched once
        // for a kind, and not at all for a kind without rectangles. Kind 0 is up and 1 is down.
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
    // Icons are left out when the appointment area is lower than one icon.
    if ((GetDrawFlags() & ZUVI_PLANNER_DRAW_VIEW_NO_UPDOWN) != 0 || pDC == nullptr || pDC->GetSafeHdc() == nullptr ||
        m_pPlanner == nullptr || m_rectApps.Height() < m_pPlanner->GetImageSize().cy)
        return;
    DrawUpDownIcons(pDC, m_UpRects, m_DownRects);
}

// Draws the queried appointments and then the dragged ones over them. The result tells where
// pieces stayed hidden: bit 1 for above the rectangle and bit 2 for below it, both when there are
// some on either side.
BYTE CZUVIPlannerView::OnDrawAppointments(CDC* pDC, const CRect& rect, const COleDateTime& date)
{
    if (m_pPlanner == nullptr)
        return 0;
    // The widths may come from another font than this pass uses; OnDrawAppointment asks for them
    // again through Update.
    m_fontWidths.Forget();
    // A zero date asks for the appointments of all dates: neither the date nor the visibility is
    // tested then, and the result stays 0.
    const BOOL bAllDates = planner_dates::IsZeroDate(date);
    const CZUVIAppointmentArray* lists[2] = {&GetQueriedAppointments(), &m_arDragApps};
    BYTE nHidden = 0;
    for (int l = 0; l < 2; ++l)
        for (INT_PTR i = 0; i < lists[l]->GetSize(); ++i)
        {
            CZUVIAppointment* pApp = (*lists[l])[i];
            if (pApp == nullptr || (!bAllDates && !IsAppointmentInDate(pApp, date)))
                continue;
            if (!bAllDates && !pApp->IsVisibleDraw(date))
            {
                // With rect.top at 100, a hidden piece ending at 90 sets bit 1 and one ending at
                // 130 sets bit 2. A null rectangle counts all hidden pieces as above.
                nHidden |= rect.IsRectNull() || pApp->GetDrawRect(date).bottom <= rect.top ? 1 : 2;
                continue;
            }
            // Only the control's own appointments can be the source of a drag; those of the
            // preview are drawn as they are.
            if (l == 0 && DrawDragSource(pDC, pApp, date))
                continue;
            pApp->OnDrawPart(pDC, this, date);
        }
    return nHidden;
}

// Returns TRUE when the drag decides how the appointment looks, and the caller then must not draw
// it. For a move to another place that means it is not drawn at all.
BOOL CZUVIPlannerView::DrawDragSource(CDC* pDC, CZUVIAppointment* pApp, const COleDateTime& date)
{
    const DROPEFFECT effect = GetCurrentDropEffect();
    if (!pApp->IsSelected() || !IsDragDrop() || effect == DROPEFFECT_NONE)
        return FALSE;
    if ((effect & DROPEFFECT_COPY) != 0 || IsCaptureUnchanged())
    {
        // The original is drawn without its selection, to stand apart from the selected preview.
        // The flag has to be set again at once, since it is what marks the appointment as dragged.
        pApp->SetSelected(FALSE);
        pApp->OnDrawPart(pDC, this, date);
        pApp->SetSelected(TRUE);
    }
    return TRUE;
}

namespace
{
// One piece of a week or month bar while it is drawn: the drawing flags' switches, the times it
// shows and its rectangle as the steps narrow it.
struct XBar
{
    DWORD dwFlags = 0;
    BOOL bLong = FALSE;
    BOOL bSelected = FALSE;
    BOOL bSelectionFrame = FALSE;
    BOOL bRounded = FALSE;
    BOOL bStrip = FALSE;
    BOOL bPlainStrip = FALSE;
    BOOL bFramed = FALSE;
    BOOL bRegion = FALSE;
    BOOL bShadow = FALSE;
    // A timed appointment with equal start and finish; its finish time is not written, though its
    // room is kept.
    BOOL bZeroLength = FALSE;
    // FALSE when a long bar goes on beyond this piece at either end.
    BOOL bWhole = TRUE;
    // The piece holds the appointment's own start, not a continuation from an earlier piece;
    // bRealFinish says the same of the finish.
    BOOL bRealStart = FALSE;
    BOOL bRealFinish = FALSE;
    // The gap at the left of the bar, dropped when there is a duration strip.
    int nInset = 3;
    // The room still free. Each drawing step takes its part off, so the order of the steps decides
    // where the later ones draw.
    CRect R;
    CRect rectStrip;
    // The start and finish to show, which CutTimesToPiece may set to midnight; tS and tF are their
    // texts and must change with them.
    COleDateTime S;
    COleDateTime F;
    CString tS;
    CString tF;
    // Set when something had no room or is told only by an icon; it ends up as flag 1 of the draw
    // structure.
    BOOL bCut = FALSE;
};

// back and back2 are the two ends of the gradient, and a plain fill uses back alone. frame
// outlines the duration strip and its dividing line, frame2 the bar itself.
struct XBarColors
{
    COLORREF back;
    COLORREF back2;
    COLORREF frame;
    COLORREF frame2;
    COLORREF text;
};

XBar MakeBar(const CZUVIAppointment* pApp, const CZUVIAppointmentDrawStructEx* pDS, DWORD dwFlags, BOOL bCanShadow)
{
    XBar bar;
    bar.dwFlags = dwFlags;
    bar.bLong = pApp->IsLong();
    bar.bSelected = pApp->IsSelected();
    bar.bSelectionFrame = (dwFlags & ZUVI_PLANNER_DRAW_APP_SELECTION_FRAME) != 0;
    bar.bRounded = (dwFlags & ZUVI_PLANNER_DRAW_APP_ROUNDED_CORNERS) != 0;
    bar.bStrip = (dwFlags & ZUVI_PLANNER_DRAW_APP_DURATION) != 0 && (dwFlags & ZUVI_PLANNER_DRAW_APP_NO_DURATION) == 0;
    bar.bPlainStrip = bar.bStrip && (dwFlags & ZUVI_PLANNER_DRAW_APP_DURATION_PLAIN) != 0;
    // The frame is dropped only when the selection frame is on as well; the no-frame flag alone
    // changes nothing.
    bar.bFramed = !((dwFlags & ZUVI_PLANNER_DRAW_APP_NO_FRAME) != 0 && bar.bSelectionFrame);
    // These looks need clipping to a shape, so PlaceBar makes a region for them. An unframed bar
    // thus has a region too, which DrawStrip relies on.
    bar.bRegion = bar.bRounded || bar.bPlainStrip || !bar.bFramed;
    bar.bShadow = bCanShadow && !bar.bSelected && (dwFlags & ZUVI_PLANNER_DRAW_APP_NO_SHADOW) == 0;
    bar.S = pApp->GetStart();
    bar.F = pApp->GetFinish();
    bar.bZeroLength = bar.S == bar.F && !bar.bLong;
    bar.bRealStart = (pDS->GetBorder() & CZUVIAppointmentDrawStruct::BORDER_START) != 0;
    bar.bRealFinish = (pDS->GetBorder() & CZUVIAppointmentDrawStruct::BORDER_FINISH) != 0;
    bar.bWhole = bar.bLong ? bar.bRealStart && bar.bRealFinish : TRUE;
    bar.nInset = bar.bStrip ? 0 : 3;
    bar.R = pDS->GetRect();
    // A bar without the gap starts one pixel further left; the time and icon steps of a long bar
    // add that pixel back when nInset is 0.
    if (bar.nInset == 0)
        bar.R.left -= 1;
    bar.tS = pApp->GetStartTimeText();
    bar.tF = pApp->GetFinishTimeText();
    return bar;
}

CString LowerTimeText(const COleDateTime& date)
{
    CString strText = CZUVIAppointment::FormatTime(date, TIME_NOSECONDS, FALSE, LOCALE_USER_DEFAULT);
    strText.MakeLower();
    return strText;
}

// A timed appointment over midnight shows, on its first piece, midnight as its finish, and on its
// last piece midnight as its start.
void CutTimesToPiece(XBar& bar)
{
    // From 22:00 to 02:00 the first piece reads 22:00 to midnight and the last midnight to 02:00.
    // A piece with neither end keeps both times.
    if (bar.bLong || CZUVIPlannerView::IsOneDay(bar.S, bar.F))
        return;
    if (bar.bRealStart && !bar.bRealFinish)
    {
        bar.F = planner_dates::CutToDay(bar.F);
        bar.tF = LowerTimeText(bar.F);
    }
    else if (bar.bRealFinish && !bar.bRealStart)
    {
        bar.S = planner_dates::CutToDay(bar.S);
        bar.tS = LowerTimeText(bar.S);
    }
}

// Narrows the rectangle and, for the region look, makes the region the bar is clipped to.
void PlaceBar(XBar& bar, CRgn& region)
{
    CRect& R = bar.R;
    if (!bar.bRegion)
    {
        if (bar.bLong)
            R.DeflateRect(3, 0);
        else if (!bar.bSelected)
            R.DeflateRect(bar.bSelectionFrame ? 3 : 5, 0);
        else if (bar.bSelectionFrame)
            R.DeflateRect(3, 0);
        return;
    }
    int nLeft = bar.nInset;
    int nRight = 3;
    if (!bar.bLong && bar.bSelected)
    {
        // The extra pixel above and below is for the selection frame. OnDrawAppointment takes it
        // off again once the region is selected.
        if (bar.bSelectionFrame)
            R.InflateRect(0, 1);
        else
            nLeft = nRight = 0;
    }
    if (bar.bLong)
    {
        // Where a long bar goes on in another piece there is no gap, so the pieces run to the
        // edge.
        nLeft = bar.bRealStart ? nLeft : 0;
        nRight = bar.bRealFinish ? nRight : 0;
        if (bar.bSelected)
            R.InflateRect(0, 1);
    }
    R.left += nLeft;
    R.right -= nRight;
    if (bar.bRounded)
    {
        // A round-cornered region comes out a pixel short at the right and bottom, so one is added
        // to each to cover the whole of R.
        region.CreateRoundRectRgn(R.left, R.top, R.right + 1, R.bottom + 1, 5, 5);
        // Square corners where the bar goes on in the next piece.
        const auto square = [&region](int left, int top, int right, int bottom)
        {
            CRgn corner;
            corner.CreateRectRgn(left, top, right, bottom);
            region.CombineRgn(&region, &corner, RGN_OR);
        };
        if (bar.bLong && !bar.bRealStart)
            square(R.left - 1, R.top, R.left + 3, R.bottom);
        if (bar.bLong && !bar.bRealFinish)
            square(R.right - 4, R.top, R.right + 1, R.bottom);
    }
    else
        region.CreateRectRgnIndirect(R);
}

XBarColors BarColors(CZUVIPlannerView* pView, const CZUVIAppointment* pApp, const XBar& bar)
{
    // The appointment's own colours are the starting values; the theme gets them by reference and
    // can replace them.
    XBarColors c = {pApp->GetBackgroundColor(), pApp->GetBackgroundColor(), ZUVIGlobalData.windowFrameColor,
                    ZUVIGlobalData.windowFrameColor, pApp->GetForegroundColor()};
    ViewDrawTheme()->GetPlannerAppointmentColors(pView, bar.bSelected, !bar.bLong, bar.dwFlags, c.back, c.back2,
                                                 c.frame, c.frame2, c.text);
    return c;
}

void FillBar(CDC* pDC, XBar& bar, const XBarColors& c, const CZUVIDrawManager::XPixels& pixels)
{
    if (!bar.bSelected || bar.bSelectionFrame)
    {
        if ((bar.dwFlags & ZUVI_PLANNER_DRAW_APP_GRADIENT_FILL) != 0)
            CZUVIDrawManager(*pDC).FillGradient(bar.R, c.back, c.back2, TRUE, 0, 0);
        else if (!(c.back == CZUVIAppointment::kNoColor && !bar.bLong))
            pDC->FillSolidRect(bar.R, c.back);
    }
    else
    {
        // The highlight takes the full width, and only then is R narrowed by the 3 or 5 that
        // PlaceBar takes off an unselected bar. The texts thus do not jump when the selection
        // changes.
        pDC->FillSolidRect(bar.R, c.back);
        if (!bar.bLong)
            bar.R.DeflateRect(bar.bRegion ? 3 : 5, 0);
    }
    if (bar.bShadow)
        CZUVIDrawManager(*pDC, pixels)
            .DrawShadow(CRect(bar.R.left, bar.R.top, bar.R.right, bar.R.bottom + 1), 5, 100, 75, nullptr, nullptr,
                        COLORREF(-1), TRUE);
}

void DrawStrip(CDC* pDC, const CZUVIAppointment* pApp, XBar& bar, const XBarColors& c, CRgn& region)
{
    const CRect& B = bar.rectStrip;
    if (bar.bPlainStrip)
    {
        // A rounded bar shows the appointment's duration colour; a square one takes its colour
        // from the theme.
        const COLORREF clrStrip =
            bar.bRounded ? pApp->GetDurationColor()
                         : ViewDrawTheme()->GetPlannerAppointmentBackColor(const_cast<CZUVIAppointment*>(pApp));
        // A framed bar gets the strip one pixel wider, up to the dividing line drawn below at
        // B.right.
        if (clrStrip != CZUVIAppointment::kNoColor)
            pDC->FillSolidRect(CRect(B.left, B.top, B.right + (bar.bFramed ? 1 : 0), B.bottom), clrStrip);
    }
    else
    {
        pDC->FillRect(B, &ZUVIGlobalData.windowBrush);
        pDC->FillSolidRect(B, ViewDrawTheme()->GetPlannerAppointmentBackColor(const_cast<CZUVIAppointment*>(pApp)));
        pDC->Draw3dRect(B, c.frame, c.frame);
        if (!bar.bFramed)
        {
            // The clip cuts the strip's outline at the shape of the bar, so the part of the strip
            // inside the region gets an outline of its own. An unframed bar has had its region
            // made by PlaceBar.
            CRgn over;
            over.CreateRectRgnIndirect(B);
            over.CombineRgn(&over, &region, RGN_AND);
            CBrush brush(c.frame);
            pDC->FrameRgn(&over, &brush, 1, 1);
        }
    }
    if (bar.bFramed)
    {
        CZUVIPenSelector pen(*pDC, c.frame);
        pDC->MoveTo(B.right, bar.R.top);
        pDC->LineTo(B.right, bar.R.bottom);
    }
    // The images and texts that follow start after the strip and its line.
    bar.R.left = B.right + 1;
}

// Lines of a long bar without the region look: a rectangle when the piece is the whole bar, else
// the top and bottom and the real ends; a selected bar gets a line outside the top and bottom too.
void FrameLongBar(CDC* pDC, const XBar& bar, COLORREF clrFrame)
{
    const CRect& R = bar.R;
    if (bar.bWhole)
        pDC->Draw3dRect(R, clrFrame, clrFrame);
    else
    {
        pDC->FillSolidRect(CRect(R.left, R.top, R.right, R.top + 1), clrFrame);
        pDC->FillSolidRect(CRect(R.left, R.bottom - 1, R.right, R.bottom), clrFrame);
        if (bar.bRealStart)
            pDC->FillSolidRect(CRect(R.left, R.top, R.left + 1, R.bottom), clrFrame);
        if (bar.bRealFinish)
            pDC->FillSolidRect(CRect(R.right - 1, R.top, R.right, R.bottom), clrFrame);
    }
    if (!bar.bSelected)
        return;
    // At an end that goes on, the outer lines reach one pixel further to meet the neighbouring
    // piece: with R.left at 10 they start at 9.
    const int nLeft = R.left - (bar.bRealStart ? 0 : 1);
    const int nRight = R.right + (bar.bRealFinish ? 0 : 1);
    pDC->FillSolidRect(CRect(nLeft, R.top - 1, nRight, R.top), clrFrame);
    pDC->FillSolidRect(CRect(nLeft, R.bottom, nRight, R.bottom + 1), clrFrame);
}

void FrameBar(CDC* pDC, XBar& bar, const XBarColors& c, CRgn& region)
{
    // An unframed bar still gets a frame while it is selected.
    if (!bar.bFramed && !bar.bSelected)
        return;
    if (bar.bRegion)
    {
        if (bar.bLong || (bar.bSelected && bar.bSelectionFrame))
        {
            // A long bar has a thin line until it is selected; the selection frame is 2 wide.
            const int nWidth = bar.bLong && !bar.bSelected ? 1 : 2;
            CBrush brush(c.frame2);
            pDC->FrameRgn(&region, &brush, nWidth, nWidth);
        }
    }
    else if (bar.bLong)
        FrameLongBar(pDC, bar, c.frame2);
    else if (bar.bSelected && bar.bSelectionFrame)
    {
        // Two nested rectangles make a frame 2 wide. The outer one uses the pixel above and below
        // R, so the text keeps its height.
        pDC->Draw3dRect(CRect(bar.R.left + 1, bar.R.top, bar.R.right - 1, bar.R.bottom), c.frame2, c.frame2);
        pDC->Draw3dRect(CRect(bar.R.left, bar.R.top - 1, bar.R.right, bar.R.bottom + 1), c.frame2, c.frame2);
    }
    // Keeps the contents off the frame: 1 at each side for a long bar, 3 for a timed one with a
    // region and 2 for one without.
    if (bar.bRegion || bar.bSelectionFrame)
        bar.R.DeflateRect(bar.bLong ? 1 : (bar.bRegion ? 3 : 2), 0);
}

BOOL IsMidnight(const COleDateTime& date)
{
    return date.GetHour() == 0 && date.GetMinute() == 0 && date.GetSecond() == 0;
}

void DrawTimeText(CDC* pDC, const CString& strText, const CRect& rect)
{
    CRect rectText = rect;
    pDC->DrawText(strText, rectText, DT_RIGHT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

void DrawTimedTexts(CDC* pDC, XBar& bar, const CZUVIFontWidths& widths, BOOL bStartTime, BOOL bFinishTime)
{
    const int wT = widths.GetWidestTime();
    const int wS = widths.GetSpace();
    CRect& R = bar.R;
    // With times 40 wide and a space of 4, the start needs 88. After it R is 44 narrower and the
    // finish asks for 120 more, so both times appear from 164 on.
    if (R.Width() < 2 * (wT + wS))
    {
        bar.bCut = TRUE;
        return;
    }
    if (!bStartTime)
        return;
    DrawTimeText(pDC, bar.tS, CRect(R.left, R.top, R.left + wT, R.bottom - 1));
    R.left += wT + wS;
    if (bFinishTime && R.Width() >= 3 * wT)
    {
        // The finish of an appointment without length would repeat the start. It is left blank but
        // keeps its room, so the descriptions stay in line with those of other bars.
        if (!bar.bZeroLength)
            DrawTimeText(pDC, bar.tF, CRect(R.left, R.top, R.left + wT, R.bottom - 1));
        R.left += wT + wS;
    }
    else
        bar.bCut = TRUE;
}

void DrawLongTexts(CDC* pDC, XBar& bar, const CZUVIFontWidths& widths, BOOL bEndTimes, BOOL bSkipMidnight)
{
    const int wT = widths.GetWidestTime();
    const int wS = widths.GetSpace();
    CRect& R = bar.R;
    if (!bEndTimes)
        return;
    // Both ends share one test, so with times 40 wide and a space of 4 a bar under 132 shows
    // neither time.
    if (R.Width() < 3 * (wT + wS))
    {
        bar.bCut = TRUE;
        return;
    }
    // The start is written at the left and the finish at the right, each only in the piece that
    // holds that end, and R shrinks from both sides. With bSkipMidnight a time of exactly 00:00:00
    // is left out.
    if (bar.bRealStart && !(bSkipMidnight && IsMidnight(bar.S)))
    {
        if (bar.nInset == 0)
            R.left += 1;
        const CRect rectTime(R.left + 1, R.top, R.left + 1 + wT, R.bottom - 1);
        DrawTimeText(pDC, bar.tS, rectTime);
        R.left = rectTime.right + wS;
    }
    if (bar.bRealFinish && !(bSkipMidnight && IsMidnight(bar.F)))
    {
        const CRect rectTime(R.right - 1 - wT, R.top, R.right - 1, R.bottom - 1);
        DrawTimeText(pDC, bar.tF, rectTime);
        R.right = rectTime.left - wS;
    }
}

// Times as clock icons: a timed bar's start (and finish) at its left, a long bar's at its real ends.
void DrawBarIcons(CDC* pDC, const CZUVIPlannerView* pView, XBar& bar, DWORD dwOptions)
{
    const CSize c = pView->GetClockIconSize();
    CRect& R = bar.R;
    const int y = R.top + (R.Height() - c.cy) / 2;
    if (!bar.bLong)
    {
        // With icons 16 wide the start needs 48. It takes 19, and the finish then asks for 64
        // more, so both appear from 83 on.
        if ((dwOptions & 1) != 0 && R.Width() >= 3 * c.cx)
        {
            pView->DrawClockIcon(pDC, CPoint(R.left + 1, y), bar.S);
            R.left += c.cx + 3;
            if (R.Width() >= 4 * c.cx && pView->IsDrawTimeFinish())
            {
                pView->DrawClockIcon(pDC, CPoint(R.left + 1, y), bar.F);
                R.left += c.cx + 3;
            }
        }
        // Icons say less than the times: the tool tip tells them.
        bar.bCut = TRUE;
        return;
    }
    if ((dwOptions & 2) == 0)
        return;
    const BOOL bSkipMidnight = (dwOptions & 4) != 0;
    if (bar.bRealStart && !(bSkipMidnight && IsMidnight(bar.S)))
    {
        if (bar.nInset == 0)
            R.left += 1;
        pView->DrawClockIcon(pDC, CPoint(R.left + 2, y), bar.S);
        R.left += c.cx + 4;
    }
    if (bar.bRealFinish && !(bSkipMidnight && IsMidnight(bar.F)))
    {
        pView->DrawClockIcon(pDC, CPoint(R.right - c.cx - 2, y), bar.F);
        R.right -= c.cx + 4;
    }
}

// Writes the times as texts or clock icons and narrows the bar by what they take. In dwOptions bit
// 1 asks for the times of timed bars, bit 2 for those at the ends of long bars, and bit 4 leaves
// out midnight on long bars.
void DrawBarTimes(CDC* pDC, CZUVIPlannerView* pView, const CZUVIAppointment* pApp, XBar& bar,
                  const CZUVIFontWidths& widths, DWORD dwOptions)
{
    const CSize c = pView->GetClockIconSize();
    // Long bars use icons unless the flag asks for text, timed bars only when the view says so.
    // Without a clock icon size both fall back to text.
    const BOOL bIcons =
        (pView->IsDrawTimeAsIcons() || (bar.bLong && (bar.dwFlags & ZUVI_PLANNER_DRAW_APP_MULTIDAY_TIME_TEXT) == 0)) &&
        c != CSize(0, 0);
    if (bIcons)
    {
        DrawBarIcons(pDC, pView, bar, dwOptions);
        return;
    }
    if (bar.tS.IsEmpty())
        return;
    const COLORREF clrTime =
        ViewDrawTheme()->GetPlannerAppointmentDurationColor(pView, const_cast<CZUVIAppointment*>(pApp));
    CZUVITextColorSelector color(*pDC);
    // When the theme gives no colour, the times keep the bar's text colour set by the caller.
    if (clrTime != CZUVIAppointment::kNoColor)
        color.Set(clrTime);
    if (bar.bLong)
        DrawLongTexts(pDC, bar, widths, (dwOptions & 2) != 0, (dwOptions & 4) != 0);
    else
        DrawTimedTexts(pDC, bar, widths, (dwOptions & 1) != 0, pView->IsDrawTimeFinish());
}

// Works out where the description is edited and where a click starts the edit. It has to run after
// the times are drawn, because the left side comes from what is left of bar.R; the right side
// comes from the piece.
void SetBarEditRects(CZUVIAppointmentDrawStructEx* pDS, const XBar& bar, DWORD dwOptions)
{
    const CRect& rectPiece = pDS->GetRect();
    CRect e(bar.R.left, bar.R.top, rectPiece.right, bar.R.bottom);
    if (!bar.bLong)
    {
        // Without a time before it, the edit box moves back into part of the margin FrameBar took.
        if ((dwOptions & 1) == 0 && (bar.bRegion || bar.bSelectionFrame))
            e.left = bar.R.left - (bar.bRegion ? 2 : 1);
        if (bar.bSelectionFrame)
            e.right -= 4;
    }
    else if (!bar.bRegion)
        e.right -= 3;
    // Taken before a long bar's box is widened: the edit then covers the bar from its left end,
    // while the hit area begins after the start time. For a timed bar the two are equal.
    CRect rectHit = e;
    if (bar.bLong)
    {
        if (!bar.bRegion)
        {
            e.left = rectPiece.left + bar.nInset;
            e.InflateRect(0, 1);
            e.left -= bar.bRealStart ? 0 : 1;
            e.right += bar.bRealFinish ? 0 : 1;
        }
        else
        {
            // For a piece from 0 to 200 with both real ends, a gap of 3 and no strip, the box runs
            // from 4 to 196, and from 5 to 195 after the last deflation.
            e.left = rectPiece.left + (bar.bRealStart ? bar.nInset + 1 : 0);
            e.right -= bar.bRealFinish ? 4 : 0;
        }
        e.left += bar.rectStrip.Width();
    }
    e.DeflateRect(1, 1);
    rectHit.DeflateRect(1, 1);
    pDS->SetEditRect(e);
    pDS->SetEditHitRect(rectHit);
}

// The recurrence image and the appointment's own images, then the description (centred on a long
// bar); images that do not fit leave out the rest and the text.
void DrawBarContents(CDC* pDC, const CZUVIAppointment* pApp, XBar& bar)
{
    CRect& R = bar.R;
    const CSize sizeImage = CZUVIPlannerManagerCtrl::GetDefaultImageSize();
    CArray<int, int> images;
    // The images are collected for the room the times left, starting at the same x where they are
    // drawn below.
    const BOOL bImagesCut = CZUVIPlannerView::CollectAppointmentImages(pApp, bar.dwFlags, R.left + 1, R.right, images);
    const CString& strText = pApp->GetDescription();
    const int nTextWidth = strText.IsEmpty() ? 0 : pDC->GetTextExtent(strText).cx;
    if (!images.IsEmpty())
    {
        const int nImagesWidth = int(images.GetSize()) * sizeImage.cx;
        int xImage = R.left + 1;
        // Images and text are centred as one group: in a width of 200, two images of 16 and a text
        // of 60 with the 4 between them leave 104, so the group moves right by 52.
        if (bar.bLong && nImagesWidth + 4 + nTextWidth < R.Width())
            xImage += (R.Width() - nImagesWidth - 4 - nTextWidth) / 2;
        for (INT_PTR i = 0; i < images.GetSize(); ++i)
            CZUVIPlannerManagerCtrl::DrawDefaultImage(
                pDC, CPoint(xImage + int(i) * sizeImage.cx, R.top + (R.Height() - sizeImage.cy) / 2), images[i]);
        R.left = xImage + nImagesWidth + 1;
    }
    if (strText.IsEmpty())
        return;
    if (bImagesCut)
    {
        bar.bCut = TRUE;
        return;
    }
    CRect rectText(R.left + 4, R.top, R.right - 1, R.bottom - 1);
    // Centred here only when there are no images; with images the group has been placed already.
    if (bar.bLong && images.IsEmpty() && nTextWidth < rectText.Width())
        rectText.left += (rectText.Width() - nTextWidth) / 2;
    pDC->DrawText(strText, rectText, DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    // The text is clipped to its rectangle, and the flag tells that some of it cannot be read.
    if (nTextWidth > rectText.Width())
        bar.bCut = TRUE;
}
}  // namespace

// The one-row bar of the week and month views: a timed appointment's times and description, or a
// long appointment's bar across days with its times at its real ends.
void CZUVIPlannerView::OnDrawAppointment(CDC* pDC, CZUVIAppointment* pApp, CZUVIAppointmentDrawStructEx* pDS)
{
    if (pDC == nullptr || pDC->GetSafeHdc() == nullptr || pApp == nullptr || pDS == nullptr)
        return;
    // The steps pass one XBar along and depend on their order: the bar is placed, filled, given
    // its strip and frame, and then the times, images and description take what is left of bar.R.
    XBar bar = MakeBar(pApp, pDS, GetDrawFlags(), CanDrawShadow());
    CutTimesToPiece(bar);
    CRgn region;
    PlaceBar(bar, region);
    // Only a bar of a shape of its own changes the clip region: keeping and restoring it cost each
    // of many bars a region and three system calls.
    std::optional<CZUVIClipSelector> clip;
    if (bar.bRegion)
    {
        clip.emplace(*pDC).Select(&region, RGN_AND);
        // Takes back the pixel PlaceBar added above and below; the region keeps it, which leaves
        // room for the frame around the contents.
        if (bar.bSelected && (bar.bLong || bar.bSelectionFrame))
            bar.R.DeflateRect(0, 1);
    }
    // A timed bar has the strip whenever strips are on; a long bar needs the all-day flag as well.
    const BOOL bAllDayStrip = bar.bStrip && (bar.dwFlags & ZUVI_PLANNER_DRAW_APP_DURATION_ALLDAY) != 0;
    if ((bar.bStrip && !bar.bLong) || (bAllDayStrip && bar.bLong))
        bar.rectStrip = CRect(bar.R.left, bar.R.top, bar.R.left + ZUVIGlobalUtils.ScaleForDpi(6), bar.R.bottom);
    const XBarColors c = BarColors(this, pApp, bar);
    FillBar(pDC, bar, c, GetPaintPixels(pDC));
    if (!bar.rectStrip.IsRectNull())
        DrawStrip(pDC, pApp, bar, c, region);
    CZUVITextColorSelector text(*pDC, c.text);
    CZUVIPlannerManagerCtrl::InitDefaultImages();
    FrameBar(pDC, bar, c, region);
    // An all-day appointment has no times to show, and without bits 1 and 2 neither kind of bar
    // does, so the widths need not be measured.
    if (!pApp->IsAllDay() && (m_dwAppDrawOptions & 3) != 0)
    {
        m_fontWidths.Update(*pDC);
        DrawBarTimes(pDC, this, pApp, bar, m_fontWidths, m_dwAppDrawOptions);
    }
    // Comes before the contents are drawn, since images move bar.R.left and would push the edit
    // box to the right.
    SetBarEditRects(pDS, bar, m_dwAppDrawOptions);
    DrawBarContents(pDC, pApp, bar);
    pDS->SetFlags(bar.bCut ? 1 : 0);
}
