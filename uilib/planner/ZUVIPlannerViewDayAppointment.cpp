// How the day view draws one piece of an appointment: a timed box in its day column with a
// duration strip whose coloured part shows the exact start and finish within the rows, or a bar
// in the all-day band. It also hands back where the in-place editor goes, where a click starts
// editing and whether the piece's text was cut.

#include "uilib/core/ZUVIGlobalData.h"
#include "uilib/core/ZUVIGlobalUtils.h"
#include "uilib/drawing/ZUVIDrawManager.h"
#include "uilib/drawing/ZUVIGdiSelectors.h"
#include "uilib/drawing/ZUVIVisualManager.h"
#include "uilib/planner/ZUVIPlannerDates.h"
#include "uilib/planner/ZUVIPlannerManagerCtrl.h"
#include "uilib/planner/ZUVIPlannerViewDay.h"

#include <cmath>

namespace
{
CZUVIVisualManager* ViewDayAppointmentTheme()
{
    return CZUVIVisualManager::GetCurrentManager();
}

// The colours of one appointment piece, carried together from the theme to the drawing code. The
// frame colour outlines an unselected box and its strip; frame2 outlines a selected box and the
// all-day bar.
struct XColors
{
    COLORREF back;
    COLORREF back2;
    COLORREF frame;
    COLORREF frame2;
    COLORREF text;
};

// Fills in the appointment's own colours and the global window frame colour before asking the
// theme, so a colour the theme leaves alone still has a usable value. bTimed is TRUE for a box in
// a day column and FALSE for an all-day bar.
XColors AppointmentColors(CZUVIPlannerView* pView, const CZUVIAppointment* pApp, BOOL bTimed, DWORD dwFlags)
{
    XColors c = {pApp->GetBackgroundColor(), pApp->GetBackgroundColor(), ZUVIGlobalData.windowFrameColor,
                 ZUVIGlobalData.windowFrameColor, pApp->GetForegroundColor()};
    ViewDayAppointmentTheme()->GetPlannerAppointmentColors(pView, pApp->IsSelected(), bTimed, dwFlags, c.back, c.back2,
                                                           c.frame, c.frame2, c.text);
    return c;
}

// The strip's coloured part: the start and finish within their rows, as fractions of the box.
void FitStrip(CRect& strip, const COleDateTime& from, const COleDateTime& to, int m, BOOL bZeroLength)
{
    const double a = (from.GetHour() * 60 + from.GetMinute()) / double(m);
    // A finish on another day counts as minute 1440, the end of the day's last row.
    const double b = planner_dates::IsSameDay(from, to) ? (to.GetHour() * 60 + to.GetMinute()) / double(m) : 1440.0 / m;
    const int fa = int(a);
    const int cb = int(std::ceil(b));
    // Shorter than a minute on a row boundary: the part spans no row and shows as zero length.
    if (bZeroLength || cb == fa)
        return;
    // Here p is the pixel height of one row. With 30-minute rows, 9:10 to 10:15 gives a = 18.33
    // and b = 20.5, so the box spans rows 18 to 21. A strip 60 pixels high has p = 20, and it
    // loses 6 pixels at the top and 10 at the bottom.
    const double p = double(strip.Height()) / (cb - fa);
    strip.top += int((a - fa) * p);
    strip.bottom -= int((cb - b) * p);
}

// Tells whether the rows alone already show the exact times. With 30-minute rows 9:00 to 10:30
// passes and 9:10 to 10:30 does not. A finish on another day is tested as 1440, so of its own
// clock time just the seconds count.
BOOL OnRowBoundaries(const COleDateTime& start, const COleDateTime& finish, int m)
{
    const int a = start.GetHour() * 60 + start.GetMinute();
    const int b = planner_dates::IsSameDay(start, finish) ? finish.GetHour() * 60 + finish.GetMinute() : 1440;
    return a % m == 0 && b % m == 0 && start.GetSecond() == 0 && finish.GetSecond() == 0;
}
}  // namespace

// Picks the drawing by the kind of appointment. Both branches also write the edit rectangles and
// the cut flag into pDS, so the call has results beyond the pixels.
void CZUVIPlannerViewDay::OnDrawAppointment(CDC* pDC, CZUVIAppointment* pApp, CZUVIAppointmentDrawStructEx* pDS)
{
    if (pDC == nullptr || pDC->GetSafeHdc() == nullptr || pApp == nullptr || pDS == nullptr)
        return;
    if (IsAllDayLike(pApp))
        DrawAllDayBar(pDC, pApp, pDS);
    else
        DrawTimedBox(pDC, pApp, pDS);
}

// Draws in layers: shadow and fill, then the strip, then icons and texts in what is left of the
// width, and last the frame and handles, which must lie on top.
void CZUVIPlannerViewDay::DrawTimedBox(CDC* pDC, CZUVIAppointment* pApp, CZUVIAppointmentDrawStructEx* pDS)
{
    const DWORD dwFlags = GetDrawFlags();
    const int s6 = ZUVIGlobalUtils.ScaleForDpi(6);
    const int m = GetMinutesPerRow();
    const BOOL bSelected = pApp->IsSelected();
    const BOOL bThick = (dwFlags & ZUVI_PLANNER_DRAW_APP_SELECTION_FRAME) != 0;
    const BOOL bStrip = (dwFlags & ZUVI_PLANNER_DRAW_APP_NO_DURATION) == 0;
    const BOOL bRounded = (dwFlags & ZUVI_PLANNER_DRAW_APP_ROUNDED_CORNERS) != 0;
    const BOOL bZeroLength = pApp->GetStart() == pApp->GetFinish();
    const DWORD dwBorder = pDS->GetBorder();
    const CRect rectPiece = pDS->GetRect();
    CRect R = rectPiece;
    // Placed before the visibility test, so the edit rectangles are also up to date for a piece
    // that this paint skips.
    PlaceEditRects(pDS, rectPiece, bStrip, bThick, bRounded);
    // A paint of part of the view leaves the pieces outside it alone; its handles and shadow
    // reach past the piece.
    CRect rectReach = rectPiece;
    // Handles reach s6 - 1 pixels above and below the piece. Testing the bare piece would leave a
    // handle unpainted when just that strip is invalid.
    rectReach.InflateRect(0, s6, 5, s6 + 5);
    if (!pDC->RectVisible(rectReach))
        return;
    const XColors c = AppointmentColors(this, pApp, TRUE, dwFlags);

    // Strip: its own ends on a piece of a box that crosses midnight.
    CRect B;
    // B stays a null rectangle when the strip is switched off, and the drawing below tests for
    // that.
    if (bStrip)
    {
        B = CRect(R.left, R.top, R.left + s6, R.bottom);
        COleDateTime from = pApp->GetStart();
        COleDateTime to = pApp->GetFinish();
        if (!IsOneDay(from, to))
        {
            // For 22:00 to 02:00 the piece with the start runs from 22:00 to midnight, and the
            // piece with the finish from midnight to 02:00. The comparison is for equality because
            // a piece that holds both ends has both bits set.
            if (dwBorder == CZUVIAppointmentDrawStruct::BORDER_START)
                to = planner_dates::CutToDay(to);
            else if (dwBorder == CZUVIAppointmentDrawStruct::BORDER_FINISH)
                from = planner_dates::CutToDay(to);
        }
        FitStrip(B, from, to, m, bZeroLength);
    }
    // Bit 1 turns the time text on. Bit 4 drops it again when the strip is shown and both ends lie
    // on row boundaries, where the rows already tell the times.
    BOOL bShowTimes = (m_dwAppDrawOptions & 1) != 0;
    if (bShowTimes && (m_dwAppDrawOptions & 4) != 0 && bStrip &&
        OnRowBoundaries(pApp->GetStart(), pApp->GetFinish(), m))
        bShowTimes = FALSE;

    CRect rectClip;
    pDC->GetClipBox(rectClip);
    CRgn region;
    if (bRounded)
    {
        CRect rectRegion = R;
        // For a selected box with handles the region grows past both ends, which moves the
        // rounding off the box and keeps its corners square where the handles join.
        if (bSelected && !bThick)
            rectRegion.InflateRect(0, s6 - 1);
        // GDI leaves the right and bottom edge out of a region, so one pixel is added to keep the
        // box's last column and row.
        region.CreateRoundRectRgn(rectRegion.left, rectRegion.top, rectRegion.right + 1, rectRegion.bottom + 1, 5, 5);
    }
    {
        // The selector lives in this block alone. The frame and the handles, which stick out of
        // the box, are drawn after it is gone.
        CZUVIClipSelector clip(*pDC);
        if (bRounded)
            clip.Select(&region, RGN_AND);
        if (CanDrawShadow() && (dwFlags & ZUVI_PLANNER_DRAW_APP_NO_SHADOW) == 0 && (!bSelected || bThick))
            CZUVIDrawManager(*pDC).DrawShadow(R, 5, 100, 70, nullptr, nullptr, COLORREF(-1), TRUE);
        // The gradient stays one pixel inside the box, while the solid fill covers the edge too;
        // the frame is later drawn over that edge.
        if ((dwFlags & ZUVI_PLANNER_DRAW_APP_GRADIENT_FILL) != 0)
            CZUVIDrawManager(*pDC).FillGradient(CRect(R.left + 1, R.top + 1, R.right - 1, R.bottom - 1), c.back,
                                                c.back2, TRUE, 0, 0);
        else
            pDC->FillSolidRect(R, c.back);
        if (!B.IsRectNull())
        {
            // The whole strip is first cleared to the window brush, so the time outside the
            // coloured part shows as blank.
            const CRect T(R.left, R.top, B.right, R.bottom);
            pDC->FillRect(T, &ZUVIGlobalData.windowBrush);
            const COLORREF clrStrip = ViewDayAppointmentTheme()->GetPlannerAppointmentBackColor(pApp);
            CZUVIPenSelector pen(*pDC, c.frame);
            if (bZeroLength)
            {
                // An appointment without length has no part to colour, so a small triangle at the
                // top marks its time. The brush is declared before its selector and so is
                // destroyed after it.
                CBrush brush;
                brush.CreateSolidBrush(clrStrip);
                CZUVIBrushSelector fill(*pDC, &brush);
                const POINT triangle[3] = {{T.left, T.top}, {T.right, T.top}, {T.right, T.top + T.Width()}};
                pDC->Polygon(triangle, 3);
            }
            else
            {
                pDC->FillSolidRect(B, clrStrip);
                // The extra pixel puts the outline's right side on the column of the separator
                // line drawn next, so the two coincide.
                pDC->Draw3dRect(CRect(B.left, B.top, B.right + 1, B.bottom), c.frame, c.frame);
            }
            pDC->MoveTo(T.right, T.top);
            pDC->LineTo(T.right, T.bottom);
            // Icons and texts start to the right of the separator.
            R.left = B.right + 1;
        }
        DrawBoxContents(pDC, pApp, pDS, R, c.text, bShowTimes);
    }
    // Frame and, for a selected box, the handles at its real ends.
    CRect F = rectPiece;
    // The thick style marks the selection with a frame two pixels wide and has no handles, so it
    // ends here.
    if (bSelected && bThick)
    {
        pDC->Draw3dRect(F, c.frame2, c.frame2);
        F.DeflateRect(1, 1);
        pDC->Draw3dRect(F, c.frame2, c.frame2);
        return;
    }
    // On a selected box this line stays visible between the box and its handles.
    pDC->Draw3dRect(F, c.frame, c.frame);
    if (!bSelected)
        return;
    const COLORREF clrHandle = ViewDayAppointmentTheme()->GetPlannerAppointmentBackColor(pApp);
    // A handle appears just at a real end; where the appointment goes on in another piece there is
    // nothing to drag.
    if ((dwBorder & CZUVIAppointmentDrawStruct::BORDER_START) != 0)
    {
        // With s6 = 6 the handle fills the 4 rows above the box and F.top moves up by 5, so the
        // outer frame's line lands right above the fill. The lower handle mirrors this.
        pDC->FillSolidRect(CRect(F.left + 1, F.top - s6 + 2, F.right - 1, F.top), clrHandle);
        F.top -= s6 - 1;
    }
    if ((dwBorder & CZUVIAppointmentDrawStruct::BORDER_FINISH) != 0)
    {
        pDC->FillSolidRect(CRect(F.left + 1, F.bottom, F.right - 1, F.bottom + s6 - 2), clrHandle);
        F.bottom += s6 - 1;
    }
    // F now takes in the handles, so one outline encloses them and the box.
    pDC->Draw3dRect(F, c.frame2, c.frame2);
}

// Gives the in-place editor and the click area the same rectangle: the piece without its strip and
// frame, cut to the appointment area.
void CZUVIPlannerViewDay::PlaceEditRects(CZUVIAppointmentDrawStructEx* pDS, const CRect& rectPiece, BOOL bStrip,
                                         BOOL bThick, BOOL bRounded) const
{
    CRect E = rectPiece;
    // With a strip of 6 pixels and no thick frame, a piece at 100 starts its edit area at 108: one
    // pixel of frame, the strip and its separator. The inset below makes it 109.
    E.left = rectPiece.left + 1 + (bStrip ? ZUVIGlobalUtils.ScaleForDpi(6) + (bThick ? 0 : 1) : 0);
    if (bRounded || bThick)
        E.DeflateRect(0, 1, 1, 1);
    E.IntersectRect(E, m_rectApps);
    // A piece that meets the top of the area, for example one scrolled partly out of it, gets no
    // inset there.
    if (E.top == m_rectApps.top)
        E.DeflateRect(1, 0, 1, 1);
    else
        E.DeflateRect(1, 1);
    pDS->SetEditRect(E);
    pDS->SetEditHitRect(E);
}

// R comes by value, and its left edge moves right past the icons and the time text, so what
// follows starts where they ended. When the icons do not fit, neither time nor description is
// drawn.
void CZUVIPlannerViewDay::DrawBoxContents(CDC* pDC, CZUVIAppointment* pApp, CZUVIAppointmentDrawStructEx* pDS, CRect R,
                                          COLORREF clrText, BOOL bShowTimes)
{
    const DWORD dwFlags = GetDrawFlags();
    CZUVITextColorSelector text(*pDC, clrText);
    CArray<int, int> images;
    CZUVIPlannerManagerCtrl::InitDefaultImages();
    const CSize sizeImage = CZUVIPlannerManagerCtrl::GetDefaultImageSize();
    const BOOL bImagesCut = CollectAppointmentImages(pApp, dwFlags, R.left + 4, R.right, images);
    const CString& strDescription = pApp->GetDescription();
    const BOOL bDrawText = !strDescription.IsEmpty() && !bImagesCut;
    const CSize sizeText = bDrawText ? pDC->GetTextExtent(strDescription) : CSize(0, 0);
    int px = R.left + 4;
    for (INT_PTR i = 0; i < images.GetSize(); ++i, px += sizeImage.cx)
        CZUVIPlannerManagerCtrl::DrawDefaultImage(pDC, CPoint(px, R.top + 1), images[i]);
    if (!images.IsEmpty())
        R.left = px;
    if (!bImagesCut && bShowTimes && !pApp->GetStartTimeText().IsEmpty())
    {
        // The finish is added when it has a text and differs from the start, so an appointment
        // without length shows a single time.
        CString strTime = pApp->GetStartTimeText();
        if (!pApp->GetFinishTimeText().IsEmpty() && !(pApp->GetStart() == pApp->GetFinish()))
            strTime += L"-" + pApp->GetFinishTimeText();
        const COLORREF clrTime = ViewDayAppointmentTheme()->GetPlannerAppointmentDurationColor(this, pApp);
        // The value 0xFF000000 means the theme has no colour of its own for the times, and the
        // text colour is used.
        CZUVITextColorSelector timeColor(*pDC, clrTime == 0xFF000000 ? clrText : clrTime);
        CRect rectTime(R.left + 4, R.top + 1, R.right - 1, R.bottom);
        pDC->DrawText(strTime, rectTime, DT_NOPREFIX);
        R.left += pDC->GetTextExtent(L" ").cx + pDC->GetTextExtent(strTime).cx;
    }
    BOOL bCut = FALSE;
    if (bDrawText)
    {
        int xText = R.left;
        int yText = R.top;
        // The description drops below the time when the rest of the first line is too narrow and
        // the box is more than two lines high. With 40 pixels left, a text of 60 needs 64 and
        // moves down one line.
        if (bShowTimes && R.right - xText < sizeText.cx + 4 && R.Height() > 2 * sizeText.cy)
        {
            // The second line starts again at the box's left edge, past the strip, and not behind
            // the icons and the time.
            xText = pDS->GetRect().left +
                    ((dwFlags & ZUVI_PLANNER_DRAW_APP_NO_DURATION) == 0 ? ZUVIGlobalUtils.ScaleForDpi(6) + 1 : 0);
            yText = R.top + sizeText.cy;
        }
        CRect D(xText + 4, yText + 1, R.right - 1, R.bottom);
        UINT nFormat = DT_NOPREFIX;
        const int H = D.Height();
        if (D.Width() < sizeText.cx && sizeText.cy > 0 && H > sizeText.cy && H / sizeText.cy >= 2)
        {
            // Cuts the height to whole lines so no half line shows at the bottom: 40 pixels with
            // 16-pixel text leave 32.
            D.bottom = D.top + std::min(int(H / sizeText.cy * sizeText.cy), H);
            nFormat |= DT_WORDBREAK;
        }
        pDC->DrawText(strDescription, D, nFormat);
        // Measured against the width of the text on one line, so wrapped text counts as cut as
        // well.
        bCut = D.Width() < sizeText.cx;
    }
    pDS->SetFlags(bImagesCut || bCut ? 1 : 0);
}

// Draws one piece of an appointment in the all-day band. A side is inset and closed just where the
// appointment really starts or ends, so pieces in neighbouring cells look like one bar.
void CZUVIPlannerViewDay::DrawAllDayBar(CDC* pDC, CZUVIAppointment* pApp, CZUVIAppointmentDrawStructEx* pDS)
{
    const DWORD dwFlags = GetDrawFlags();
    const DWORD dwBorder = pDS->GetBorder();
    const BOOL bSelected = pApp->IsSelected();
    const BOOL bStartEnd = (dwBorder & CZUVIAppointmentDrawStruct::BORDER_START) != 0;
    const BOOL bFinishEnd = (dwBorder & CZUVIAppointmentDrawStruct::BORDER_FINISH) != 0;
    const XColors c = AppointmentColors(this, pApp, FALSE, dwFlags);
    CRect R = pDS->GetRect();
    R.left += bStartEnd ? 4 : 0;
    R.right -= bFinishEnd ? 4 : 0;
    // The selection takes the plain fill even when gradients are on.
    if (bSelected)
        pDC->FillSolidRect(R, c.back);
    else if ((dwFlags & ZUVI_PLANNER_DRAW_APP_GRADIENT_FILL) != 0)
        CZUVIDrawManager(*pDC).FillGradient(CRect(R.left + 1, R.top + 1, R.right - 1, R.bottom - 1), c.back, c.back2,
                                            TRUE, 0, 0);
    else
        pDC->FillSolidRect(R, c.back);
    const CRect rectFrame = R;
    {
        CZUVITextColorSelector text(*pDC, c.text);
        CZUVIPlannerManagerCtrl::InitDefaultImages();
        const CSize sizeImage = CZUVIPlannerManagerCtrl::GetDefaultImageSize();
        int x = R.left + 1;
        // The icon needs one and a half times its width, so a very narrow bar keeps its room for
        // text. Image 1 marks an exception to the series, image 0 a normal occurrence.
        if (pApp->IsRecurrenceClone() && (dwFlags & ZUVI_PLANNER_DRAW_APP_NO_RECURRENCE_IMAGE) == 0 &&
            sizeImage.cx > 0 && R.right - x > 1.5 * sizeImage.cx)
        {
            CZUVIPlannerManagerCtrl::DrawDefaultImage(pDC, CPoint(x, R.top + (R.Height() - sizeImage.cy) / 2),
                                                      pApp->IsRecurrenceException() ? 1 : 0);
            x += sizeImage.cx;
        }
        const CString& strDescription = pApp->GetDescription();
        const int tw = pDC->GetTextExtent(strDescription).cx;
        // The text is centred when no icon moved x and it fits. In a bar from 0 to 200 a text of
        // 80 moves x from 1 to 60; otherwise it stays at the left.
        if (x == R.left + 1 && tw < R.right - x)
            x += (R.right - tw - x) / 2;
        CRect D(x + 4, R.top, R.right - 1, R.bottom - 1);
        pDC->DrawText(strDescription, D, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
        pDS->SetFlags(D.Width() < tw ? 1 : 0);
    }
    CRect E = rectFrame;
    // The extra pixel on an open side cancels the inset below, so the edit area reaches the
    // piece's edge there and stays inside the frame line at a real end.
    E.left = bStartEnd ? rectFrame.left : rectFrame.left - 1;
    E.right = bFinishEnd ? rectFrame.right : rectFrame.right + 1;
    E.DeflateRect(1, 0);
    pDS->SetEditRect(E);
    // The click area is one pixel lower at the top and higher at the bottom than the editor's
    // rectangle.
    E.DeflateRect(0, 1);
    pDS->SetEditHitRect(E);
    CZUVIPenSelector pen(*pDC, c.frame2);
    if (bStartEnd && bFinishEnd)
        pDC->Draw3dRect(rectFrame, c.frame2, c.frame2);
    else
    {
        // Top and bottom lines run the full width, and a vertical line is added just at a real
        // end.
        pDC->MoveTo(rectFrame.left, rectFrame.top);
        pDC->LineTo(rectFrame.right, rectFrame.top);
        pDC->MoveTo(rectFrame.left, rectFrame.bottom - 1);
        pDC->LineTo(rectFrame.right, rectFrame.bottom - 1);
        if (bStartEnd)
        {
            pDC->MoveTo(rectFrame.left, rectFrame.top);
            pDC->LineTo(rectFrame.left, rectFrame.bottom);
        }
        if (bFinishEnd)
        {
            pDC->MoveTo(rectFrame.right - 1, rectFrame.top);
            pDC->LineTo(rectFrame.right - 1, rectFrame.bottom);
        }
    }
    if (bSelected)
    {
        // A second line outside the top and bottom thickens the frame of a selected bar. On an
        // open side it runs one pixel further to meet the next piece.
        pDC->MoveTo(rectFrame.left - (bStartEnd ? 0 : 1), rectFrame.top - 1);
        pDC->LineTo(rectFrame.right + (bFinishEnd ? 0 : 1), rectFrame.top - 1);
        pDC->MoveTo(rectFrame.left - (bStartEnd ? 0 : 1), rectFrame.bottom);
        pDC->LineTo(rectFrame.right + (bFinishEnd ? 0 : 1), rectFrame.bottom);
    }
}
