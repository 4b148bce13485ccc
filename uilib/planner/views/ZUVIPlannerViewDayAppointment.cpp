// How the day view draws one piece of an appointment: a timed box in its day column with a
// duration strip whose coloured part shows the exact start and finish within the rows, or a bar
// in the all-day band. It also hands back where the in-place editor goes, where a click starts
// editing and whether the piece's text was cut.

#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/planner/views/ZUVIMeasuredText.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"
#include "uilib/planner/model/ZUVIPlannerDates.h"
#include "uilib/planner/control/ZUVIPlannerManagerCtrl.h"
#include "uilib/planner/views/ZUVIPlannerViewDay.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace dayview_piece
{
CZUVIVisualManager* Theme()
{
    return CZUVIVisualManager::GetCurrentManager();
}

BOOL HasFlag(DWORD dwFlags, DWORD dwFlag)
{
    return (dwFlags & dwFlag) != 0;
}

BOOL IsExactMidnight(const COleDateTime& date)
{
    return date.GetHour() == 0 && date.GetMinute() == 0 && date.GetSecond() == 0;
}

// The rows a time span covers: a (exact) and b (exact) in rows from midnight, fa and cb the
// whole rows around them.
struct XRowSpan
{
    double a = 0;
    double b = 0;
    int fa = 0;
    int cb = 0;

    XRowSpan(const COleDateTime& from, const COleDateTime& to, int m)
    {
        a = planner_dates::MinuteOfDay(from) / double(m);
        b = planner_dates::IsSameDay(from, to) ? planner_dates::MinuteOfDay(to) / double(m) : 1440.0 / m;
        fa = int(a);
        cb = int(std::ceil(b));
    }
};

// Everything one piece's drawing decides before it paints.
struct XPiece
{
    CZUVIPlannerView* pView = nullptr;
    CZUVIAppointment* pApp = nullptr;
    CZUVIAppointmentDrawStructEx* pDS = nullptr;
    const CZUVIFontWidths* pWidths = nullptr;
    CSolidFills* pFills = nullptr;
    DWORD dwFlags = 0;
    CRect rectApps;
    int s6 = 0;
    int s3 = 0;
    BOOL bLong = FALSE;  // all-day or multi-day: a bar in the band
    BOOL bSelected = FALSE;
    BOOL bStartEnd = FALSE;
    BOOL bFinishEnd = FALSE;
    BOOL bStrip = FALSE;
    BOOL bAllDayStrip = FALSE;
    BOOL bPlain = FALSE;
    BOOL bThick = FALSE;
    BOOL bFramed = FALSE;
    BOOL bRegion = FALSE;
    BOOL bShadow = FALSE;
    BOOL bZeroLength = FALSE;
    BOOL bFull = FALSE;
    BOOL bShowTimes = FALSE;
    BOOL bHideMidnight = FALSE;
    BOOL bBandTimes = FALSE;
    // The box's frame was filled first: what is drawn inside stays off its edges.
    BOOL bFrameFirst = FALSE;
    int nInset = 4;
    CRect R;
    CRect B;
    COLORREF back = 0;
    COLORREF back2 = 0;
    COLORREF frame = 0;
    COLORREF frame2 = 0;
    COLORREF text = 0;
};

void DecideSwitches(XPiece& p, DWORD dwOptions, BOOL bCanShadow, int m)
{
    const DWORD f = p.dwFlags;
    const DWORD dwBorder = p.pDS->GetBorder();
    p.bStartEnd = HasFlag(dwBorder, CZUVIAppointmentDrawStruct::BORDER_START);
    p.bFinishEnd = HasFlag(dwBorder, CZUVIAppointmentDrawStruct::BORDER_FINISH);
    p.bSelected = p.pApp->IsSelected();
    p.bStrip = !HasFlag(f, ZUVI_PLANNER_DRAW_APP_NO_DURATION) &&
               (!p.bLong || HasFlag(f, ZUVI_PLANNER_DRAW_APP_DURATION_ALLDAY));
    p.bAllDayStrip = p.bLong && p.bStrip;
    p.bPlain = HasFlag(f, ZUVI_PLANNER_DRAW_APP_DURATION_PLAIN) && !HasFlag(f, ZUVI_PLANNER_DRAW_APP_NO_DURATION);
    p.bThick = HasFlag(f, ZUVI_PLANNER_DRAW_APP_SELECTION_FRAME) || p.bPlain;
    p.bFramed = !(HasFlag(f, ZUVI_PLANNER_DRAW_APP_NO_FRAME) && p.bThick);
    p.bRegion = HasFlag(f, ZUVI_PLANNER_DRAW_APP_ROUNDED_CORNERS) || p.bPlain || !p.bFramed;
    p.bShadow = bCanShadow && !p.bLong && !HasFlag(f, ZUVI_PLANNER_DRAW_APP_NO_SHADOW);
    // Under a minute on a row boundary spans no row: it shows as an appointment of no length.
    const XRowSpan span(p.pApp->GetStart(), p.pApp->GetFinish(), m);
    p.bZeroLength = !p.bLong && (p.pApp->GetStart() == p.pApp->GetFinish() || span.cb == span.fa);
    p.nInset = p.bAllDayStrip ? 0 : 4;
    p.bShowTimes = HasFlag(dwOptions, 1);
    p.bHideMidnight = HasFlag(dwOptions, 4);
    p.bBandTimes = HasFlag(dwOptions, 2);
}

// The strip's coloured part: the start and finish within their rows, as fractions of the box.
void PlaceStrip(XPiece& p, int m)
{
    if (!p.bStrip)
        return;
    p.B = CRect(p.R.left, p.R.top, p.R.left + p.s6, p.R.bottom);
    if (p.bLong)
        return;
    COleDateTime from = p.pApp->GetStart();
    COleDateTime to = p.pApp->GetFinish();
    if (!CZUVIPlannerView::IsOneDay(from, to))
    {
        // A piece of a box that crosses midnight shows its part of the day.
        const DWORD dwBorder = p.pDS->GetBorder();
        if (dwBorder == CZUVIAppointmentDrawStruct::BORDER_START)
            to = planner_dates::CutToDay(to);
        else if (dwBorder == CZUVIAppointmentDrawStruct::BORDER_FINISH)
            from = planner_dates::CutToDay(to);
    }
    const XRowSpan span(from, to, m);
    // A piece that spans no row (the last minute's seconds past midnight) keeps its whole box.
    if (!p.bZeroLength && span.cb != span.fa)
    {
        const double px = double(p.B.Height()) / (span.cb - span.fa);
        p.B.top += int((span.a - span.fa) * px);
        p.B.bottom -= int((span.cb - span.b) * px);
    }
    if (p.bShowTimes && p.bHideMidnight)
    {
        const XRowSpan real(p.pApp->GetStart(), p.pApp->GetFinish(), m);
        if (real.a == real.fa && real.b == real.cb)
            p.bShowTimes = FALSE;
    }
    p.bFull = !p.bZeroLength && (p.B.IsRectEmpty() || (p.B.top == p.R.top && p.B.bottom == p.R.bottom));
}

void AddRect(CRgn& region, int left, int top, int right, int bottom)
{
    CRgn part;
    part.CreateRectRgn(left, top, right, bottom);
    region.CombineRgn(&region, &part, RGN_OR);
}

// The shape the piece is clipped to and framed by; open ends keep square corners.
void MakeBarRegion(XPiece& p, CRgn& region)
{
    const int nLeftCut = p.bStartEnd ? p.nInset : 0;
    const int nRightCut = p.bFinishEnd ? 4 : 0;
    p.R.left += nLeftCut;
    p.R.right -= nRightCut;
    CRect r = p.R;
    if (p.bSelected)
        r.InflateRect(0, 1);
    if (HasFlag(p.dwFlags, ZUVI_PLANNER_DRAW_APP_ROUNDED_CORNERS))
        region.CreateRoundRectRgn(r.left, r.top, r.right + 1, r.bottom + 1, 5, 5);
    else
        region.CreateRectRgnIndirect(r);
    if (!p.bStartEnd)
        AddRect(region, r.left, r.top, r.left + 3, r.bottom);
    if (!p.bFinishEnd)
        AddRect(region, r.right - 3, r.top, r.right, r.bottom);
}

void MakeBoxRegion(XPiece& p, CRgn& region)
{
    CRect r = p.R;
    if (p.bSelected && !p.bThick)
        r.InflateRect(0, p.s6 - 1);  // room for the handles
    const BOOL bStripShape = p.bPlain && !p.bFull;
    const int x0 = bStripShape ? r.left + p.s6 : r.left;
    if (HasFlag(p.dwFlags, ZUVI_PLANNER_DRAW_APP_ROUNDED_CORNERS))
        region.CreateRoundRectRgn(x0, r.top, r.right + 1, r.bottom + 1, 5, 5);
    else
        region.CreateRectRgn(x0, r.top, r.right, r.bottom);
    if (!p.bStartEnd)
        AddRect(region, r.left, r.top, r.right, r.top + 3);
    if (!p.bFinishEnd)
        AddRect(region, r.left, r.bottom - 4, r.right, r.bottom + 1);
    if (!bStripShape)
        return;
    CRect& B = p.B;
    if (p.bZeroLength)
    {
        const POINT triangle[3] = {{B.left, B.top}, {B.right + 3, B.top}, {B.right + 3, B.top + B.right + 3 - B.left}};
        CRgn part;
        part.CreatePolygonRgn(triangle, 3, WINDING);
        region.CombineRgn(&region, &part, RGN_OR);
        return;
    }
    // A plain part stays visible however short the appointment.
    if (B.Height() < p.s3)
    {
        B.bottom = B.top + p.s3;
        if (B.bottom > p.R.bottom)
        {
            B.bottom = p.R.bottom;
            B.top = p.R.bottom - p.s3;
        }
    }
    AddRect(region, B.left, B.top, B.right + 4, B.bottom);
}

void TakeColors(XPiece& p)
{
    p.back = p.back2 = p.pApp->GetBackgroundColor();
    p.frame = p.frame2 = ZUVIGlobalData.windowFrameColor;
    p.text = p.pApp->GetForegroundColor();
    Theme()->GetPlannerAppointmentColors(p.pView, p.bSelected, !p.bLong, p.dwFlags, p.back, p.back2, p.frame, p.frame2,
                                         p.text);
}

void DrawShadow(CDC* pDC, const XPiece& p)
{
    if (p.bShadow && (!p.bSelected || p.bThick))
    {
        const BOOL bSoft = HasFlag(p.dwFlags, ZUVI_PLANNER_DRAW_APP_ROUNDED_CORNERS) || p.bPlain;
        CRect rectShadow = p.R;
        std::optional<CPoint> origin;
        if (bSoft)
        {
            origin = pDC->GetViewportOrg();
            pDC->SetViewportOrg(*origin + CPoint(5, 5));
            rectShadow.OffsetRect(-3, -3);
        }
        CZUVIDrawManager(*pDC, p.pView->GetPaintPixels(pDC))
            .DrawShadow(rectShadow, bSoft ? 8 : 5, 100, bSoft ? 50 : 70, nullptr, nullptr, COLORREF(-1), TRUE);
        if (origin)
            pDC->SetViewportOrg(*origin);
    }
}

void DrawBody(CDC* pDC, XPiece& p)
{
    if (p.bSelected && p.bLong && !p.bThick)
        p.pFills->Fill(p.R, p.back);
    else if (HasFlag(p.dwFlags, ZUVI_PLANNER_DRAW_APP_GRADIENT_FILL))
    {
        const int nEdge = p.bFramed ? 1 : 0;
        CZUVIDrawManager(*pDC).FillGradient(CRect(p.R.left + 1, p.R.top + 1, p.R.right - nEdge, p.R.bottom - nEdge),
                                            p.back, p.back2, TRUE, 0, 0);
    }
    else
        p.pFills->Fill(p.R, p.back);
    if (p.bLong && p.bRegion)
        p.R.DeflateRect(1, 0);
}

void DrawStrip(CDC* pDC, XPiece& p)
{
    const CRect& B = p.B;
    if (B.IsRectNull())
        return;
    const CRect T(p.R.left, p.R.top, B.right, p.R.bottom);
    if (p.bPlain)
    {
        const COLORREF clr = HasFlag(p.dwFlags, ZUVI_PLANNER_DRAW_APP_ROUNDED_CORNERS)
                                 ? p.pApp->GetDurationColor()
                                 : Theme()->GetPlannerAppointmentBackColor(p.pApp);
        if (clr != CZUVIAppointment::kNoColor)
            p.pFills->Fill(CRect(B.left, B.top, B.right + (p.bFramed ? 1 : 0), B.bottom), clr);
    }
    else
    {
        pDC->FillRect(T, &ZUVIGlobalData.windowBrush);
        const COLORREF clrStrip = Theme()->GetPlannerAppointmentBackColor(p.pApp);
        if (p.bZeroLength)
        {
            const POINT triangle[3] = {{T.left, T.top}, {T.right, T.top}, {T.right, T.top + T.right - T.left}};
            CRgn shape;
            shape.CreatePolygonRgn(triangle, 3, WINDING);
            CBrush brush;
            brush.CreateSolidBrush(clrStrip);
            pDC->FillRgn(&shape, &brush);
            CZUVIPenSelector pen(*pDC, p.frame);
            pDC->MoveTo(triangle[0]);
            pDC->LineTo(triangle[2]);
        }
        else if (B.Width() > 0 && B.Height() > 0)
        {
            // The coloured part framed on its right too: the frame's colour over all of it, then
            // the colour inside the frame's edges, where they leave an inside.
            const CRect F(B.left, B.top, B.right + 1, B.bottom);
            p.pFills->Fill(F, p.frame);
            if (F.Width() > 2 && F.Height() > 2)
                p.pFills->Fill(CRect(F.left + 1, F.top + 1, F.right - 1, F.bottom - 1), clrStrip);
        }
        else
        {
            p.pFills->Fill(B, clrStrip);
            p.pFills->Frame(CRect(B.left, B.top, B.right + 1, B.bottom), p.frame, p.frame);
        }
        // The separator: a line of one pixel from the top down to the bottom, without the bottom.
        if (p.bFramed)
            p.pFills->Fill(CRect(T.right, T.top, T.right + 1, T.bottom), p.frame);
        else
        {
            // Only the part of the separator that the piece's shape shows.
            CRgn shown;
            shown.CreateRectRgn(T.left, T.top, T.right + 1, T.bottom);
            CRgn clip;
            clip.CreateRectRgn(0, 0, 0, 0);
            if (::GetClipRgn(pDC->GetSafeHdc(), HRGN(clip.GetSafeHandle())) == 1)
                shown.CombineRgn(&shown, &clip, RGN_AND);
            CBrush brush;
            brush.CreateSolidBrush(p.frame);
            pDC->FrameRgn(&shown, &brush, 1, 1);
        }
    }
    p.R.left = B.right + 1;
}

// A framed box of solid fills, with a coloured part in its strip, without images or clock icons,
// wide enough for its strip: the layers (body, strip, coloured part, separator, frame) filled most
// pixels two or three times, nine fills a box.
BOOL IsPlainBox(const XPiece& p)
{
    const CRect& R = p.R;
    const CRect& B = p.B;
    const BOOL bIcons = p.bShowTimes && p.pView->IsDrawTimeAsIcons() && p.pView->GetClockIconSize() != CSize(0, 0);
    return !p.bLong && !p.bRegion && !p.bSelected && p.bStrip && !p.bZeroLength && !bIcons &&
           !HasFlag(p.dwFlags, ZUVI_PLANNER_DRAW_APP_GRADIENT_FILL) && !p.pApp->IsRecurrenceClone() &&
           p.pApp->GetImages().IsEmpty() && B.Width() > 0 && B.Height() > 0 && R.Height() > 2 && B.right < R.right;
}

// The same pixels with each filled once: the frame's colour over the whole box (its edges, the
// separator and the coloured part's frame), then the body right of the separator, the window's
// colour above and below the coloured part and that part's inside.
void FillPlainBox(CDC* pDC, XPiece& p)
{
    const CRect& R = p.R;
    const CRect& B = p.B;
    CSolidFills& fills = *p.pFills;
    const auto isInside = [](const CRect& rect) { return rect.left < rect.right && rect.top < rect.bottom; };
    fills.Fill(R, p.frame);
    const CRect body(B.right + 1, R.top + 1, R.right - 1, R.bottom - 1);
    if (isInside(body))
        fills.Fill(body, p.back);
    const COLORREF clrStrip = Theme()->GetPlannerAppointmentBackColor(p.pApp);
    // On the planner's own buffer of 32-bit pixels a solid fill of the window's colour gives what
    // the window's brush gives, without selecting it.
    const BOOL bOwnPixels = p.pView->GetPaintPixels(pDC).bits != nullptr;
    for (const CRect& rectWindow :
         {CRect(R.left + 1, R.top + 1, B.right, B.top), CRect(R.left + 1, B.bottom, B.right, R.bottom - 1)})
        if (!isInside(rectWindow))
            continue;
        else if (bOwnPixels)
            fills.Fill(rectWindow, ZUVIGlobalData.windowColor);
        else
            pDC->FillRect(rectWindow, &ZUVIGlobalData.windowBrush);
    if (B.Height() > 2)
        fills.Fill(CRect(B.left + 1, B.top + 1, B.right, B.bottom - 1), clrStrip);
    p.R.left = B.right + 1;
    p.bFrameFirst = TRUE;
}

// A multi-day timed bar shows its times at its real ends, as clock icons or as texts.
BOOL DrawBandTimes(CDC* pDC, XPiece& p)
{
    if (!p.bLong || p.pApp->IsAllDay() || !p.bBandTimes)
        return FALSE;
    const BOOL bStart = p.bStartEnd && !(p.bHideMidnight && IsExactMidnight(p.pApp->GetStart()));
    const BOOL bFinish = p.bFinishEnd && !(p.bHideMidnight && IsExactMidnight(p.pApp->GetFinish()));
    if (!bStart && !bFinish)
        return FALSE;
    CRect& R = p.R;
    const CSize c = p.pView->GetClockIconSize();
    if ((p.pView->IsDrawTimeAsIcons() || !HasFlag(p.dwFlags, ZUVI_PLANNER_DRAW_APP_MULTIDAY_TIME_TEXT)) &&
        c != CSize(0, 0))
    {
        const int y = R.top + (R.Height() - c.cy) / 2;
        if (bStart)
        {
            p.pView->DrawClockIcon(pDC, CPoint(R.left + 1, y), p.pApp->GetStart());
            R.left += c.cx + 3;
        }
        if (bFinish)
        {
            p.pView->DrawClockIcon(pDC, CPoint(R.right - c.cx - 1, y), p.pApp->GetFinish());
            R.right -= c.cx + 3;
        }
        return FALSE;
    }
    const int wT = p.pWidths->GetWidestTime();
    const int wS = p.pWidths->GetSpace();
    if (R.Width() < 3 * (wT + wS))
        return TRUE;
    const COLORREF clrTime = Theme()->GetPlannerAppointmentDurationColor(p.pView, p.pApp);
    CZUVITextColorSelector color(*pDC, clrTime != CZUVIAppointment::kNoColor ? clrTime : pDC->GetTextColor());
    const UINT nFormat = DT_RIGHT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX;
    if (bStart)
    {
        CRect rectTime(R.left + 2, R.top, R.left + 2 + wT, R.bottom - 1);
        pDC->DrawText(p.pApp->GetStartTimeText(), rectTime, nFormat);
        R.left = rectTime.right + wS;
    }
    if (bFinish)
    {
        CRect rectTime(R.right - 3 - wT, R.top, R.right - 3, R.bottom - 1);
        pDC->DrawText(p.pApp->GetFinishTimeText(), rectTime, nFormat);
        R.right = rectTime.left - wS;
    }
    return FALSE;
}

// The recurrence image and the appointment's own; the first that does not fit leaves out the
// rest and the description.
void DrawImages(CDC* pDC, XPiece& p, int nTextWidth, const CArray<int, int>& images)
{
    if (images.IsEmpty())
        return;
    CRect& R = p.R;
    const CSize size = CZUVIPlannerManagerCtrl::GetDefaultImageSize();
    const int nLead = p.bLong ? 1 : 4;
    const int xAfter = R.left + nLead + int(images.GetSize()) * size.cx;
    int px = R.left + nLead;
    const int py = p.bLong ? R.top + (R.Height() - size.cy) / 2 : R.top + 1;
    // A bar centres its images and text together.
    if (p.bLong && (xAfter - R.left) + nTextWidth < R.Width())
        px += (R.right - xAfter - nTextWidth) / 2;
    for (INT_PTR i = 0; i < images.GetSize(); ++i, px += size.cx)
        CZUVIPlannerManagerCtrl::DrawDefaultImage(pDC, CPoint(px, py), images[i]);
    R.left = px;
}

void DrawBoxTimes(CDC* pDC, XPiece& p)
{
    CRect& R = p.R;
    const CSize c = p.pView->GetClockIconSize();
    if (p.pView->IsDrawTimeAsIcons() && c != CSize(0, 0))
    {
        if (R.Width() < 3 * c.cx)
            return;
        p.pView->DrawClockIcon(pDC, CPoint(R.left + 1, R.top + 1), p.pApp->GetStart());
        R.left += c.cx + 3;
        if (R.Width() >= 4 * c.cx && p.pView->IsDrawTimeFinish())
        {
            p.pView->DrawClockIcon(pDC, CPoint(R.left + 1, R.top + 1), p.pApp->GetFinish());
            R.left += c.cx + 3;
        }
        return;
    }
    if (p.pApp->GetStartTimeText().IsEmpty())
        return;
    CString strTime = p.pApp->GetStartTimeText();
    if (!p.pApp->GetFinishTimeText().IsEmpty() && !p.bZeroLength)
        strTime += L"-" + p.pApp->GetFinishTimeText();
    const COLORREF clrTime = Theme()->GetPlannerAppointmentDurationColor(p.pView, p.pApp);
    CZUVIMeasuredText& time = p.pApp->GetMeasuredTimes();
    time.Measure(*pDC, *p.pWidths, strTime);
    const CRect rectTime(R.left + 4, R.top + 1, R.right - 1, p.bFrameFirst ? R.bottom - 1 : R.bottom);
    // A box too narrow for any of its times shows none: no colour to set for them.
    if (!rectTime.IsRectEmpty())
    {
        CZUVITextColorSelector color(*pDC, clrTime != CZUVIAppointment::kNoColor ? clrTime : pDC->GetTextColor());
        // A narrow box shows where its times are cut.
        time.DrawEndEllipsis(*pDC, rectTime, *p.pWidths);
    }
    R.left += p.pWidths->GetSpace() + time.GetExtent().cx;
}

// TRUE when the description did not fit.
BOOL DrawDescription(CDC* pDC, XPiece& p, const CZUVIMeasuredText& text, BOOL bImages)
{
    const CSize& sizeText = text.GetExtent();
    const CRect& R = p.R;
    int x = R.left;
    int top = R.top;
    if (p.bLong && !bImages && sizeText.cx < R.right - x)
        x += (R.right - sizeText.cx - x) / 2;
    else if (p.bShowTimes && R.right - x < sizeText.cx + 4 && R.Height() > 2 * sizeText.cy)
    {
        // Below the times, from the box's left.
        x = p.pDS->GetRect().left + (HasFlag(p.dwFlags, ZUVI_PLANNER_DRAW_APP_NO_DURATION) ? 0 : p.s6 + 1);
        top = R.top + sizeText.cy;
    }
    CRect D(x + 4, top, R.right, R.bottom);
    UINT nFormat = DT_NOPREFIX;
    if (p.bLong)
    {
        D.right -= 1;
        D.bottom -= 1;
        nFormat |= DT_SINGLELINE | DT_VCENTER;
    }
    else
    {
        D.top += 1;
        D.right -= 1;
        const int H = D.Height();
        if (D.Width() < sizeText.cx && sizeText.cy > 0 && H > sizeText.cy && H / sizeText.cy >= 2)
        {
            // whole lines only
            D.bottom = D.top + std::min(int(H / sizeText.cy * sizeText.cy), H);
            nFormat |= DT_WORDBREAK;
        }
    }
    if (p.bFrameFirst)
        D.bottom = std::min(D.bottom, R.bottom - 1);
    // A line that does not fit shows where it is cut.
    if ((nFormat & DT_WORDBREAK) == 0)
        nFormat |= DT_END_ELLIPSIS;
    if (nFormat == (DT_NOPREFIX | DT_END_ELLIPSIS))
        text.DrawEndEllipsis(*pDC, D, *p.pWidths);
    // Wrapped into a rectangle without area, DrawText would show nothing at a high cost.
    else if ((nFormat & DT_WORDBREAK) == 0 || !D.IsRectEmpty())
        pDC->DrawText(p.pApp->GetDescription(), D, nFormat);
    return D.Width() < sizeText.cx;
}

// Where the in-place editor goes (m_rectEdit) and where a click starts editing (m_rectEditHit).
CRect PlaceEditRects(const XPiece& p)
{
    const CRect& piece = p.pDS->GetRect();
    CRect Rp = piece;
    if (p.bLong)
    {
        Rp.left += p.nInset;
        Rp.right -= 4;
    }
    CRect E = Rp;
    if (p.bLong && p.bRegion)
    {
        if (p.bAllDayStrip)
            E.left = piece.left + (p.bStartEnd ? 1 : 0) + p.s6 + (p.bThick ? 0 : 1);
        else
            E.left = p.bStartEnd ? piece.left + p.nInset + 1 : piece.left + 1;
        E.right = p.bFinishEnd ? Rp.right - 1 : piece.right - 1;
    }
    else if (p.bLong)
    {
        E.left = p.bStartEnd ? Rp.left : Rp.left - 1;
        E.right = p.bFinishEnd ? Rp.right : Rp.right + 1;
        E.InflateRect(0, 1);
    }
    else
    {
        E.left = piece.left + 1;
        if (!HasFlag(p.dwFlags, ZUVI_PLANNER_DRAW_APP_NO_DURATION))
            E.left += p.s6 + (p.bThick ? 0 : 1);
        if (p.bRegion || p.bThick)
            E.DeflateRect(0, 1, 1, 1);
        E.IntersectRect(E, p.rectApps);
    }
    if (E.top == p.rectApps.top)
        E.DeflateRect(1, 0, 1, 1);
    else
        E.DeflateRect(1, 1);
    p.pDS->SetEditRect(E);
    if (p.bLong)
        E.DeflateRect(0, 1);
    p.pDS->SetEditHitRect(E);
    return Rp;
}

void DrawBoxFrame(const XPiece& p, CRect Rp)
{
    if (p.bSelected && p.bThick)
        p.pFills->Frame(Rp, p.frame2, p.frame2);
    else if (p.bFramed)
        p.pFills->Frame(Rp, p.frame, p.frame);
    if (p.bSelected && !p.bThick)
    {
        // handles at the real ends, to drag them
        const COLORREF clrHandle = Theme()->GetPlannerAppointmentBackColor(p.pApp);
        if (p.bStartEnd)
        {
            p.pFills->Fill(CRect(Rp.left + 1, Rp.top - p.s6 + 2, Rp.right - 1, Rp.top), clrHandle);
            Rp.top -= p.s6 - 1;
        }
        if (p.bFinishEnd)
        {
            p.pFills->Fill(CRect(Rp.left + 1, Rp.bottom, Rp.right - 1, Rp.bottom + p.s6 - 2), clrHandle);
            Rp.bottom += p.s6 - 1;
        }
    }
    if (p.bRegion || !p.bSelected)
        return;
    if (p.bThick)
        Rp.DeflateRect(1, 1);
    p.pFills->Frame(Rp, p.frame2, p.frame2);
}

void DrawBarFrame(CDC* pDC, const XPiece& p, const CRect& Rp)
{
    CZUVIPenSelector pen(*pDC, p.frame2);
    if (p.bStartEnd && p.bFinishEnd)
        pDC->Draw3dRect(Rp, p.frame2, p.frame2);
    else
    {
        pDC->MoveTo(Rp.left, Rp.top);
        pDC->LineTo(Rp.right, Rp.top);
        pDC->MoveTo(Rp.left, Rp.bottom - 1);
        pDC->LineTo(Rp.right, Rp.bottom - 1);
        if (p.bStartEnd)
        {
            pDC->MoveTo(Rp.left, Rp.top);
            pDC->LineTo(Rp.left, Rp.bottom);
        }
        if (p.bFinishEnd)
        {
            pDC->MoveTo(Rp.right - 1, Rp.top);
            pDC->LineTo(Rp.right - 1, Rp.bottom);
        }
    }
    if (!p.bSelected)
        return;
    const int xFrom = Rp.left - (p.bStartEnd ? 0 : 1);
    const int xTo = Rp.right + (p.bFinishEnd ? 0 : 1);
    pDC->MoveTo(xFrom, Rp.top - 1);
    pDC->LineTo(xTo, Rp.top - 1);
    pDC->MoveTo(xFrom, Rp.bottom);
    pDC->LineTo(xTo, Rp.bottom);
}

void FrameRegion(CDC* pDC, const XPiece& p, CRgn& region)
{
    if (!p.bFramed && !p.bSelected)
        return;
    const int n = p.bSelected && (p.bThick || p.bLong) ? 2 : 1;
    CBrush brush;
    brush.CreateSolidBrush(p.frame2);
    pDC->FrameRgn(&region, &brush, n, n);
}
}  // namespace dayview_piece

void CZUVIPlannerViewDay::OnDrawAppointment(CDC* pDC, CZUVIAppointment* pApp, CZUVIAppointmentDrawStructEx* pDS)
{
    using namespace dayview_piece;
    if (pDC == nullptr || pDC->GetSafeHdc() == nullptr || pApp == nullptr || pDS == nullptr)
        return;
    XPiece p;
    p.pView = this;
    p.pApp = pApp;
    p.pDS = pDS;
    p.pWidths = &m_fontWidths;
    p.dwFlags = GetDrawFlags();
    p.rectApps = m_rectApps;
    p.s6 = ZUVIGlobalUtils.ScaleForDpi(6);
    p.s3 = ZUVIGlobalUtils.ScaleForDpi(3);
    p.bLong = IsAllDayLike(pApp);
    p.R = pDS->GetRect();
    DecideSwitches(p, m_dwAppDrawOptions, CanDrawShadow(), GetMinutesPerRow());
    const CRect Rp = PlaceEditRects(p);
    // A paint of part of the view leaves the pieces outside it alone; handles and shadow reach
    // past the piece.
    CRect rectReach = p.R;
    rectReach.InflateRect(0, p.s6, 10, p.s6 + 10);
    if (!p.bLong && !pDC->RectVisible(rectReach))
        return;
    if (p.bAllDayStrip && p.bStartEnd && p.R.left != m_rectApps.left)
        p.R.left += 1;
    PlaceStrip(p, GetMinutesPerRow());
    TakeColors(p);

    CRgn region;
    BOOL bCut = FALSE;
    BOOL bImagesCut = FALSE;
    {
        // Only a piece of a shape of its own changes the clip region: keeping and restoring it cost
        // each of many pieces a region and three system calls.
        std::optional<CZUVIClipSelector> clip;
        CSolidFills fills(*pDC);
        p.pFills = &fills;
        if (p.bRegion)
        {
            if (p.bLong)
                MakeBarRegion(p, region);
            else
                MakeBoxRegion(p, region);
            clip.emplace(*pDC).Select(&region, RGN_AND);
        }
        else if (p.bLong)
        {
            p.R.left += p.nInset;
            p.R.right -= 4;
        }
        DrawShadow(pDC, p);
        if (IsPlainBox(p))
            FillPlainBox(pDC, p);
        else
        {
            DrawBody(pDC, p);
            DrawStrip(pDC, p);
        }
        {
            CZUVITextColorSelector text(*pDC, p.text);
            m_fontWidths.Update(*pDC);
            bCut = DrawBandTimes(pDC, p);
            CZUVIPlannerManagerCtrl::InitDefaultImages();
            CArray<int, int> images;
            bImagesCut = CollectAppointmentImages(pApp, p.dwFlags, p.R.left + (p.bLong ? 1 : 4), p.R.right, images);
            const BOOL bDrawText = !pApp->GetDescription().IsEmpty() && !bImagesCut;
            CZUVIMeasuredText& description = pApp->GetMeasuredDescription();
            if (bDrawText)
                description.Measure(*pDC, m_fontWidths, pApp->GetDescription());
            DrawImages(pDC, p, bDrawText ? description.GetExtent().cx : 0, images);
            if (!p.bLong && !bImagesCut && p.bShowTimes)
                DrawBoxTimes(pDC, p);
            if (bDrawText && DrawDescription(pDC, p, description, !images.IsEmpty()))
                bCut = TRUE;
        }
        if (!p.bLong)
        {
            if (!p.bFrameFirst)
                DrawBoxFrame(p, Rp);
        }
        else if (!p.bRegion)
            DrawBarFrame(pDC, p, Rp);
    }
    if (p.bRegion)
        FrameRegion(pDC, p, region);
    pDS->SetFlags(bImagesCut || bCut ? 1 : 0);
}
