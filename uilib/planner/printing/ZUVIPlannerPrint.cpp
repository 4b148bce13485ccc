/*
 * Prepares and draws the parts common to printed planner pages: page header and footer, captions,
 * and appointment boxes. OnBeginPrinting takes dates, hours, appointments and fonts from the
 * planner; the first OnPrint then computes the layout from the page's drawing area, and later
 * pages reuse it. Distances are multiples of m_sizeScale, the printer's pixels per screen pixel,
 * so fonts must be made before any layout. The appointment list is shared by layout, visibility
 * checks and drawing, and is emptied between jobs and on destruction.
 */
#include "uilib/planner/printing/ZUVIPlannerPrint.h"

#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/planner/model/ZUVIPlannerDates.h"
#include "uilib/planner/control/ZUVIPlannerManagerCtrl.h"
#include "uilib/planner/views/ZUVIPlannerView.h"

#include <cmath>

IMPLEMENT_DYNCREATE(CZUVIPlannerPrint, CObject)

using namespace planner_dates;

CZUVIPlannerPrint::CZUVIPlannerPrint()
    : m_Date(ZeroDate()), m_DateStart(ZeroDate()), m_DateEnd(ZeroDate()), m_DatePrint(ZeroDate())
{
    m_brWhite.CreateSolidBrush(RGB(255, 255, 255));
    m_brGray.CreateSolidBrush(RGB(228, 228, 228));
    m_brDarkGray.CreateSolidBrush(RGB(192, 192, 192));
    // Width 0 makes GDI draw a line one device pixel wide.
    m_penBlack.CreatePen(PS_SOLID, 0, RGB(0, 0, 0));
}

// Occurrences made for this job are the job's; the storage's own appointments lose their places
// on paper.
CZUVIPlannerPrint::~CZUVIPlannerPrint()
{
    ReleaseAppointments();
}

void CZUVIPlannerPrint::ReleaseAppointments()
{
    for (INT_PTR i = 0; i < m_arApps.GetSize(); ++i)
    {
        CZUVIAppointment* pApp = m_arApps[i];
        if (pApp == nullptr)
            continue;
        // The clone test decides ownership: clones are deleted here, while other appointments live
        // on and just drop their print state.
        if (pApp->IsRecurrenceClone())
            delete pApp;
        else
            pApp->ResetPrint();
    }
    // Emptying the list drops the pointers to deleted clones, so a second call, as from the
    // destructor, finds nothing to delete twice.
    m_arApps.RemoveAll();
}

int CZUVIPlannerPrint::GetViewDuration() const
{
    // Both ends count and times of day are cut off first: the 3rd to the 9th gives 6 + 1 = 7 days.
    return int(WholeDays(CutToDay(m_DateStart), CutToDay(m_DateEnd))) + 1;
}

void CZUVIPlannerPrint::OnPreparePrinting(CPrintInfo* pInfo)
{
    if (pInfo == nullptr)
        return;
    // The job is a single page, so the print dialog's choices of a selection or a page range are
    // switched off.
    pInfo->SetMinPage(1);
    pInfo->SetMaxPage(1);
    pInfo->m_pd.Flags |= PD_NOSELECTION | PD_NOPAGENUMS;
}

void CZUVIPlannerPrint::OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo, CZUVIPlannerManagerCtrl* pPlanner)
{
    if (pPlanner == nullptr || pPlanner->GetSafeHwnd() == nullptr || pInfo == nullptr || pDC == nullptr ||
        pDC->GetSafeHdc() == nullptr)
        return;
    // Layout waits for the first OnPrint, because the framework fills in m_rectDraw for a page
    // just before printing it.
    m_bAdjustLayout = TRUE;
    m_Date = pPlanner->GetDate();
    m_DateStart = pPlanner->GetDateStart();
    m_DateEnd = pPlanner->GetDateEnd();
    m_dFirstHour = std::floor(pPlanner->GetFirstPrintHour());
    m_dLastHour = std::floor(pPlanner->GetLastPrintHour());
    // Runs before the query, which uses m_DateStart and m_DateEnd as they stand after this call.
    CalculateDates(m_Date);
    const CZUVIPlannerView* pView = pPlanner->GetCurrentView();
    SetCompressWeekend(pView != nullptr && pView->IsCompressWeekend());
    // A job begun again must not leave the occurrences of its previous query behind.
    ReleaseAppointments();
    pPlanner->QueryAppointments(m_arApps, m_DateStart, m_DateEnd);
    MakeFonts(pDC, pPlanner);
    // Empty rectangles mean no header and no footer: the draw methods return at once unless the
    // layout gives these a size.
    m_rectApps.SetRectEmpty();
    m_rectPageHeader.SetRectEmpty();
    m_rectPageFooter.SetRectEmpty();
    // Taken once per job so that the footer's date and time don't change between pages.
    m_DatePrint = COleDateTime::GetCurrentTime();
    m_nCurrentPage = 0;
}

void CZUVIPlannerPrint::MakeFonts(CDC* pDC, CZUVIPlannerManagerCtrl* pPlanner)
{
    LOGFONT lf = {};
    // WM_GETFONT answers null for a window that uses the system font; the library's regular font
    // then stands in.
    HFONT hFont = reinterpret_cast<HFONT>(pPlanner->SendMessage(WM_GETFONT));
    if (hFont == nullptr)
        hFont = HFONT(ZUVIGlobalData.regularFont.GetSafeHandle());
    ::GetObjectW(hFont, sizeof(lf), &lf);
    const HDC hScreen = ::GetDC(nullptr);
    const int nScreenX = ::GetDeviceCaps(hScreen, LOGPIXELSX);
    const int nScreenY = ::GetDeviceCaps(hScreen, LOGPIXELSY);
    ::ReleaseDC(nullptr, hScreen);
    const int nPrinterX = pDC->GetDeviceCaps(LOGPIXELSX);
    const int nPrinterY = pDC->GetDeviceCaps(LOGPIXELSY);
    // Keeps the font's physical size: a height of -12 at 96 dpi becomes -75 at 600 dpi. A width of
    // 0 stays 0 and leaves the choice to GDI.
    lf.lfHeight = ::MulDiv(lf.lfHeight, nPrinterY, nScreenY);
    lf.lfWidth = ::MulDiv(lf.lfWidth, nPrinterX, nScreenX);
    // Whole printer pixels per screen pixel, used for margins and gaps: 600 / 96 = 6.25 becomes 6.
    m_sizeScale.cx = CZUVIPlannerView::RoundHalfUp(double(nPrinterX) / nScreenX);
    m_sizeScale.cy = CZUVIPlannerView::RoundHalfUp(double(nPrinterY) / nScreenY);
    // A repeated job finds the old font still attached, so the handle is released before a new one
    // is created.
    m_Font.DeleteObject();
    m_Font.CreateFontIndirect(&lf);
    LOGFONT lfBold = lf;
    lfBold.lfWeight = FW_BOLD;
    m_FontBold.DeleteObject();
    m_FontBold.CreateFontIndirect(&lfBold);
    LOGFONT lfVert = lf;
    // Angles are in tenths of a degree, so 900 turns the text by 90 degrees; escapement and
    // orientation are set alike.
    lfVert.lfEscapement = lfVert.lfOrientation = 900;
    m_FontVert.DeleteObject();
    m_FontVert.CreateFontIndirect(&lfVert);
}

void CZUVIPlannerPrint::OnPrint(CDC* pDC, CPrintInfo* pInfo)
{
    if (pDC == nullptr || pDC->GetSafeHdc() == nullptr || pInfo == nullptr)
        return;
    // Done once per job; the flag is raised again by OnBeginPrinting.
    if (m_bAdjustLayout)
    {
        AdjustLayout(pDC, pInfo);
        m_bAdjustLayout = FALSE;
    }
    // Set before drawing, since the footer prints this number.
    m_nCurrentPage = int(pInfo->m_nCurPage);
    OnDrawPageHeader(pDC);
    OnDrawPageFooter(pDC);
}

// --- layout --------------------------------------------------------------------------------------

void CZUVIPlannerPrint::AdjustLayout(CDC* pDC, CPrintInfo* pInfo)
{
    const int cx = m_sizeScale.cx, cy = m_sizeScale.cy;
    // Must come first: the header and footer methods cut their bands from m_rectApps, and what is
    // left becomes the body.
    m_rectApps = pInfo->m_rectDraw;
    if (m_bDrawPageHeader)
    {
        AdjustPageHeader(pDC);
        if (!m_rectPageHeader.IsRectEmpty())
            m_rectApps.top = m_rectPageHeader.bottom + 6 * cy;
    }
    if (m_bDrawPageFooter)
    {
        AdjustPageFooter(pDC);
        if (!m_rectPageFooter.IsRectEmpty())
            m_rectApps.bottom = m_rectPageFooter.top - 6 * cy;
    }
    // The bold font stays selected until the method ends, so the caption widths below are measured
    // with it.
    CZUVIObjectSelector font(*pDC, &m_FontBold);
    m_nRowHeight = TextHeight(pDC, nullptr) + 4 * cy;
    m_rectApps.DeflateRect(cx, cy);
    // A copy, so the argument stays the same even if m_rectApps changes during the call.
    const CRect rectBody = m_rectApps;
    AdjustLayout(pDC, rectBody);
    // The old cells go before AdjustRects; AdjustCaptionFormat then reads the widths in
    // m_ViewRects, so it has to follow.
    m_ViewRects.RemoveAll();
    AdjustRects();
    AdjustCaptionFormat(pDC);
    AdjustAppointments();
}

int CZUVIPlannerPrint::TextHeight(CDC* pDC, CFont* pFont)
{
    CZUVIObjectSelector font(*pDC, pFont);
    TEXTMETRIC tm = {};
    pDC->GetTextMetrics(&tm);
    // Ascent plus descent of the font; external leading is not included.
    return tm.tmHeight;
}

void CZUVIPlannerPrint::AdjustPageHeader(CDC* pDC)
{
    LOGFONT lf = {};
    m_Font.GetLogFont(&lf);
    lf.lfWeight = FW_BOLD;
    // Multiplying keeps the sign of lfHeight, which tells GDI whether character or cell height is
    // meant.
    lf.lfHeight *= 3;
    m_FontHeader.DeleteObject();
    m_FontHeader.CreateFontIndirect(&lf);
    // Room for two lines, each with two units of spacing: a text height of 225 and a unit of 6
    // give 2 * (225 + 12) = 474.
    const int nHeight = 2 * (TextHeight(pDC, &m_FontHeader) + 2 * m_sizeScale.cy);
    m_rectPageHeader.SetRect(m_rectApps.left, m_rectApps.top, m_rectApps.right, m_rectApps.top + nHeight);
}

void CZUVIPlannerPrint::AdjustPageFooter(CDC* pDC)
{
    LOGFONT lf = {};
    m_Font.GetLogFont(&lf);
    m_FontFooter.DeleteObject();
    m_FontFooter.CreateFontIndirect(&lf);
    // One line of text with four units of spacing, measured up from the bottom of the area.
    const int nHeight = TextHeight(pDC, &m_FontFooter) + 4 * m_sizeScale.cy;
    m_rectPageFooter.SetRect(m_rectApps.left, m_rectApps.bottom - nHeight, m_rectApps.right, m_rectApps.bottom);
}

// The longest format whose caption fits every day cell; the last one when none does.
void CZUVIPlannerPrint::AdjustCaptionFormat(CDC* pDC)
{
    CStringArray formats;
    GetCaptionFormats(formats);
    const int nDays = GetViewDuration();
    // Without formats, or with fewer cells than days, the present format stays; the second test
    // also guards the index into m_ViewRects.
    if (formats.GetSize() == 0 || m_ViewRects.GetSize() < nDays)
        return;
    for (INT_PTR f = 0; f < formats.GetSize(); ++f)
    {
        // Stored in the member before measuring because FormatCaption reads it there; this is also
        // how the last format remains when none fits.
        m_strCaptionFormat = formats[f];
        bool bFits = true;
        for (int i = 0; i < nDays && bFits; ++i)
        {
            const COleDateTime date = m_DateStart + COleDateTimeSpan(i, 0, 0, 0);
            bFits = pDC->GetTextExtent(FormatCaption(date)).cx <= m_ViewRects[i].Width();
        }
        if (bFits)
            return;
    }
}

CString CZUVIPlannerPrint::FormatCaption(const COleDateTime& date) const
{
    return CZUVIPlannerView::FormatDate(date, m_strCaptionFormat, LOCALE_USER_DEFAULT);
}

// Judges height alone. An appointment from 100 to 140 in an area from 0 to 120 shows 20 units:
// enough for the partial test, which asks for 2, but not for the full one. The full test also
// wants the bottom edge to lie strictly above the area's.
BOOL CZUVIPlannerPrint::IsPrintable(const CRect& rectApp, const CRect& rectArea, BOOL bFullVisible)
{
    CRect rectShown;
    rectShown.IntersectRect(rectApp, rectArea);
    if (bFullVisible)
        return rectShown.Height() == rectApp.Height() && rectShown.bottom < rectArea.bottom;
    return rectShown.Height() >= 2;
}

void CZUVIPlannerPrint::CheckVisibleAppointments(const COleDateTime& date, const CRect& rect, BOOL bFullVisible)
{
    // The zero date stands for every appointment; another date limits the check to that day's.
    // Place and flag are both addressed by the date, and OnDrawAppointments later asks with its
    // own date.
    const bool bAll = IsZeroDate(date);
    for (INT_PTR i = 0; i < m_arApps.GetSize(); ++i)
    {
        CZUVIAppointment* pApp = m_arApps[i];
        if (pApp == nullptr || (!bAll && !CZUVIPlannerView::IsAppointmentInDate(pApp, date)))
            continue;
        pApp->SetVisiblePrint(IsPrintable(pApp->GetPrintRect(date), rect, bFullVisible), date);
    }
}

// --- drawing -------------------------------------------------------------------------------------

void CZUVIPlannerPrint::DrawLine(CDC* pDC, int x1, int y1, int x2, int y2)
{
    // LineTo leaves out the end point, so x2 and y2 may be the exclusive edges of a rectangle.
    pDC->MoveTo(x1, y1);
    pDC->LineTo(x2, y2);
}

void CZUVIPlannerPrint::FrameRect(CDC* pDC, const CRect& rect)
{
    CZUVIPenSelector pen(*pDC, &m_penBlack);
    // The null brush leaves what is already drawn inside the frame untouched.
    CZUVIBrushSelector brush(*pDC, ::GetStockObject(NULL_BRUSH));
    pDC->Rectangle(rect);
}

void CZUVIPlannerPrint::OnDrawPageHeader(CDC* pDC)
{
    if (m_rectPageHeader.IsRectEmpty())
        return;
    {
        CZUVIPenSelector pen(*pDC, &m_penBlack);
        CZUVIBrushSelector brush(*pDC, &m_brGray);
        pDC->Rectangle(m_rectPageHeader);
    }
    const CString strText = GetPageHeaderText();
    if (!strText.IsEmpty())
    {
        CZUVIFontSelector font(*pDC, &m_FontHeader, m_clrText, TRUE);
        CRect rectText = m_rectPageHeader;
        rectText.DeflateRect(4 * m_sizeScale.cx, m_sizeScale.cy);
        // Format 0 starts at the top left and breaks at line feeds, so a header of two lines uses
        // the doubled height of the band.
        pDC->DrawText(strText, rectText, 0);
    }
    pDC->Draw3dRect(m_rectPageHeader, m_clrPen, m_clrPen);
}

void CZUVIPlannerPrint::OnDrawPageFooter(CDC* pDC)
{
    if (m_rectPageFooter.IsRectEmpty())
        return;
    CZUVIFontSelector font(*pDC, &m_FontFooter, m_clrText, TRUE);
    CRect rect = m_rectPageFooter;
    rect.DeflateRect(0, m_sizeScale.cy);
    // Zeroed, so the pattern is an empty string should the locale query fail.
    wchar_t szShortDate[80] = {};
    ::GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SSHORTDATE, szShortDate, 80);
    const CString strTime = CZUVIPlannerView::FormatDate(m_DatePrint, szShortDate, LOCALE_USER_DEFAULT) + L" " +
                            CZUVIAppointment::FormatTime(m_DatePrint, TIME_NOSECONDS, FALSE, LOCALE_USER_DEFAULT);
    // Date and page number share one rectangle: the first is set at the right, the second in the
    // centre.
    pDC->DrawText(strTime, rect, DT_SINGLELINE | DT_VCENTER | DT_RIGHT);
    CString strPage;
    strPage.Format(L"%d", m_nCurrentPage);
    pDC->DrawText(strPage, rect, DT_SINGLELINE | DT_VCENTER | DT_CENTER);
}

BYTE CZUVIPlannerPrint::OnDrawAppointments(CDC* pDC, const CRect& rect, const COleDateTime& date)
{
    // Collects where a day's appointments were left out: 0x01 for those above rect, or when rect
    // is all zeros, and 0x02 for the rest. For the zero date nothing is checked or reported: the
    // whole list is drawn and 0 is returned.
    BYTE nHidden = 0;
    const bool bAll = IsZeroDate(date);
    for (INT_PTR i = 0; i < m_arApps.GetSize(); ++i)
    {
        CZUVIAppointment* pApp = m_arApps[i];
        if (pApp == nullptr)
            continue;
        if (!bAll)
        {
            if (!CZUVIPlannerView::IsAppointmentInDate(pApp, date))
                continue;
            if (!pApp->IsVisiblePrint(date))
            {
                nHidden |= rect.IsRectNull() || pApp->GetPrintRect(date).bottom <= rect.top ? 0x01 : 0x02;
                continue;
            }
        }
        // The link to this job is held just for the call, so no appointment that outlives the job
        // keeps a pointer to it.
        pApp->SetPrint(this);
        pApp->OnPrint(pDC);
        pApp->SetPrint(nullptr);
    }
    return nHidden;
}

void CZUVIPlannerPrint::OnDrawHeader(CDC* pDC, const CRect& rect, int)
{
    pDC->FillRect(rect, &m_brGray);
}

void CZUVIPlannerPrint::OnDrawCaptionDate(CDC* pDC, const CRect& rect, const COleDateTime& date, BOOL bCenter,
                                          BOOL bDrawLine, CBrush* pBrush)
{
    // Goes through FormatCaption, the same text whose width AdjustCaptionFormat measured.
    OnDrawCaptionText(pDC, rect, FormatCaption(date), bCenter, bDrawLine, pBrush);
}

void CZUVIPlannerPrint::OnDrawCaptionText(CDC* pDC, const CRect& rect, const CString& strText, BOOL bCenter,
                                          BOOL bDrawLine, CBrush* pBrush)
{
    // A null brush leaves the background as it is.
    if (pBrush != nullptr)
        pDC->FillRect(rect, pBrush);
    CRect rectText = rect;
    rectText.DeflateRect(2 * m_sizeScale.cx, 0);
    {
        CZUVITextColorSelector color(*pDC, m_clrText);
        const UINT nLine = DT_SINGLELINE | DT_VCENTER;
        // Without the split flag the whole text is one line, centred or at the right. With it
        // bCenter plays no part: the text is cut at line feeds, the first piece goes left and the
        // second to the centre.
        if ((m_dwDrawFlags & ZUVI_PLANNER_DRAW_VIEW_CAPTION_SPLIT) == 0)
            pDC->DrawText(strText, rectText, nLine | (bCenter ? DT_CENTER : DT_RIGHT));
        else
        {
            const int nBreak = strText.Find(L'\n');
            if (nBreak < 0)
                pDC->DrawText(strText, rectText, nLine);
            else
            {
                CString strSecond = strText.Mid(nBreak + 1);
                // Whatever follows a second line feed is dropped: of three pieces the first two
                // are drawn.
                const int nSecondBreak = strSecond.Find(L'\n');
                if (nSecondBreak >= 0)
                    strSecond = strSecond.Left(nSecondBreak);
                pDC->DrawText(strText.Left(nBreak), rectText, nLine);
                pDC->DrawText(strSecond, rectText, nLine | DT_CENTER);
            }
        }
    }
    if (bDrawLine)
    {
        CZUVIPenSelector pen(*pDC, &m_penBlack);
        // The line lies on rect.bottom, just below the area that FillRect covers, as that leaves
        // out the bottom edge.
        DrawLine(pDC, rect.left, rect.bottom, rect.right, rect.bottom);
    }
}

CString CZUVIPlannerPrint::MidnightText(const COleDateTime& date)
{
    // Only the time is formatted, so the day of the date passed in has no effect on the text.
    COleDateTime midnight = CutToDay(date);
    CString strText = CZUVIAppointment::FormatTime(midnight, TIME_NOSECONDS, FALSE, LOCALE_USER_DEFAULT);
    strText.MakeLower();
    return strText;
}

// The box of an appointment as the week and month pages show it: times in two cells of the widest
// time's width, then the description; a long appointment is a framed band whose open sides run on
// into its other pieces.
void CZUVIPlannerPrint::OnDrawAppointment(CDC* pDC, CZUVIAppointment* pApp, CZUVIAppointmentDrawStruct* pDS)
{
    if (pDC == nullptr || pDC->GetSafeHdc() == nullptr || pApp == nullptr || pDS == nullptr)
        return;
    const int cx = m_sizeScale.cx, cy = m_sizeScale.cy;
    CRect rect = pDS->GetRect();
    const DWORD dwBorder = pDS->GetBorder();
    const BOOL bLong = pApp->IsLong();
    // A start equal to the finish shows the start time alone.
    const BOOL bNoFinish = pApp->GetStart() == pApp->GetFinish() && !bLong;
    CString strStart = pApp->GetStartTimeText();
    CString strFinish = pApp->GetFinishTimeText();
    // A short appointment that crosses midnight is drawn in two pieces, each ending or beginning
    // at midnight: 22:00 to 02:00 reads 22:00 to 00:00 on the first day and 00:00 to 02:00 on the
    // second.
    if (!bLong && !IsSameDay(pApp->GetStart(), pApp->GetFinish()))
    {
        if (dwBorder == CZUVIAppointmentDrawStruct::BORDER_START)
            strFinish = MidnightText(pApp->GetFinish());
        else if (dwBorder == CZUVIAppointmentDrawStruct::BORDER_FINISH)
            strStart = MidnightText(pApp->GetFinish());
    }
    rect.DeflateRect((bLong ? 3 : 5) * cx, 0);
    const COLORREF clrBack = pApp->GetBackgroundColor();
    // A long appointment is filled in any case, with white when it has no colour; a short one
    // without a colour keeps the background of the page.
    if (clrBack != CZUVIAppointment::kNoColor || bLong)
        pDC->FillSolidRect(rect, clrBack != CZUVIAppointment::kNoColor ? clrBack : RGB(255, 255, 255));
    const COLORREF clrFore = pApp->GetForegroundColor();
    CZUVITextColorSelector color(*pDC, clrFore != CZUVIAppointment::kNoColor ? clrFore : m_clrText);
    if (bLong)
        DrawLongFrame(pDC, rect, dwBorder);
    else if (!strStart.IsEmpty())
        DrawTimeCells(pDC, rect, strStart, bNoFinish ? CString() : strFinish);
    const CString& strDescription = pApp->GetDescription();
    if (strDescription.IsEmpty())
        return;
    CRect rectText(rect.left + 4 * cx, rect.top + cy, rect.right - cx, rect.bottom);
    // DT_NOPREFIX prints an ampersand as it is instead of underlining the next letter.
    UINT nFormat = DT_NOPREFIX;
    // Centred only when it fits; a wider text starts at the left so that its beginning can be
    // read.
    if (bLong && pDC->GetTextExtent(strDescription).cx < rectText.Width())
        nFormat |= DT_CENTER;
    pDC->DrawText(strDescription, rectText, nFormat);
}

void CZUVIPlannerPrint::DrawLongFrame(CDC* pDC, const CRect& rect, DWORD dwBorder)
{
    CPen pen(PS_SOLID, 0, m_clrPen);
    CZUVIPenSelector penSelector(*pDC, &pen);
    // Both borders mean the appointment is complete in this piece, so a closed rectangle does.
    if (dwBorder == (CZUVIAppointmentDrawStruct::BORDER_START | CZUVIAppointmentDrawStruct::BORDER_FINISH))
    {
        CZUVIBrushSelector brush(*pDC, ::GetStockObject(NULL_BRUSH));
        pDC->Rectangle(rect);
        return;
    }
    const int cx = m_sizeScale.cx, cy = m_sizeScale.cy;
    // Top and bottom lines are common to all other pieces; a middle piece, with neither border,
    // gets nothing more.
    DrawLine(pDC, rect.left, rect.top, rect.right, rect.top);
    DrawLine(pDC, rect.left, rect.bottom - cy, rect.right, rect.bottom - cy);
    if ((dwBorder & CZUVIAppointmentDrawStruct::BORDER_START) != 0)
        DrawLine(pDC, rect.left, rect.top, rect.left, rect.bottom);
    if ((dwBorder & CZUVIAppointmentDrawStruct::BORDER_FINISH) != 0)
        DrawLine(pDC, rect.right - cx, rect.top, rect.right - cx, rect.bottom);
}

// Two cells as wide as the widest time; rect's left moves past each cell that was used.
void CZUVIPlannerPrint::DrawTimeCells(CDC* pDC, CRect& rect, const CString& strStart, const CString& strFinish)
{
    const COleDateTime sample(2005, 1, 1, 23, 59, 0);
    // 23:59 serves as the widest time, with the am/pm mark added for a 12-hour locale, so all
    // boxes get cells of equal width.
    CString strSample = sample.Format(CZUVIPlannerView::IsLocale24Hour() ? L"%H:%M" : L"%H:%M%p");
    strSample.MakeLower();
    const int w = pDC->GetTextExtent(strSample).cx;
    const int nSpace = pDC->GetTextExtent(L" ").cx;
    // Below two cell widths no time is drawn and rect stays unchanged, leaving the full width to
    // the description.
    if (rect.Width() < 2 * w)
        return;
    CRect rectCell(rect.left, rect.top + m_sizeScale.cy, rect.left + w, rect.bottom);
    pDC->DrawText(strStart, rectCell, DT_RIGHT | DT_NOPREFIX);
    rect.left = rectCell.right + nSpace;
    // The finish needs three cell widths after the first cell. With w = 40, a space of 4 and a box
    // of 150, 106 remain, less than 120, so just the start is shown.
    if (rect.Width() < 3 * w)
        return;
    rectCell.SetRect(rect.left, rectCell.top, rect.left + w, rect.bottom);
    // An empty finish still uses up its cell, which keeps the descriptions of boxes of the same
    // width aligned.
    if (!strFinish.IsEmpty())
        pDC->DrawText(strFinish, rectCell, DT_RIGHT | DT_NOPREFIX);
    rect.left = rectCell.right + nSpace;
}
