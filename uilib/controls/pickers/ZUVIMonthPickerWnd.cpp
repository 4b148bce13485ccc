/*
 * Runs a month list as a pop-up that holds the mouse capture from its creation until the button is
 * released. Its position is just the month and year of the top row; painting, scrolling and the
 * final choice count the other rows from there. Mouse moves set the hot row, and a timer scrolls
 * while the cursor is above or below the list. Painting records which rows lie outside the
 * calendar's range, and the release handler refuses those. A release, Escape or a cancelled mode
 * ends in Close, and the calendar must outlive the window because the handlers keep calling it.
 */
#include "uilib/controls/pickers/ZUVIMonthPickerWnd.h"

#include "uilib/controls/pickers/ZUVICalendar.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/core/windows/ZUVIMemDC.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CZUVIMonthPickerWnd, CMiniFrameWnd)

BEGIN_MESSAGE_MAP(CZUVIMonthPickerWnd, CMiniFrameWnd)
ON_WM_CREATE()
ON_WM_PAINT()
ON_WM_ERASEBKGND()
ON_WM_MOUSEMOVE()
ON_WM_LBUTTONUP()
ON_WM_TIMER()
ON_WM_CANCELMODE()
ON_WM_MOUSEACTIVATE()
ON_WM_SIZE()
ON_WM_NCDESTROY()
END_MESSAGE_MAP()

namespace month_picker
{
constexpr UINT kMinScrollPeriod = 50;
}  // namespace month_picker

using namespace month_picker;

// With the calendar starting at May 2024 and index 1 clicked, the top goes to June and then back
// three months to March, so June is in row 3. The steps are unclamped to keep it there even near
// the limits, where OnPaint leaves rows blank.
CZUVIMonthPickerWnd::CZUVIMonthPickerWnd(CZUVICalendar* pCalendar, int nClickedMonthIndex)
    : m_pCalendar(pCalendar), m_nMonth(pCalendar->GetFirstMonth()), m_nYear(pCalendar->GetFirstYear()),
      m_nClickedMonthIndex(nClickedMonthIndex)
{
    // The clicked month in the middle row, three months before and after it.
    for (int i = 0; i < nClickedMonthIndex; ++i)
        ScrollDown(FALSE);
    for (int i = 0; i < kRows / 2; ++i)
        ScrollUp(FALSE);
}

// The window starts empty at the point; OnCreate reads that point back as the centre once it has
// measured the list.
BOOL CZUVIMonthPickerWnd::Create(int x, int y)
{
    const CString strClass = AfxRegisterWndClass(0, ::LoadCursor(nullptr, IDC_ARROW));
    return CMiniFrameWnd::CreateEx(WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_WINDOWEDGE, strClass, L"",
                                   WS_POPUP | MFS_SYNCACTIVE, CRect(x, y, x, y), nullptr, 0);
}

int CZUVIMonthPickerWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CMiniFrameWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    m_pCalendar->SetMonthPicker(m_hWnd);
    // The button is already down, so capture is what brings later moves and the release here even
    // when they happen outside the window.
    SetCapture();
    // This also sets m_nItemHeight, so it must run before the height is worked out.
    const int nWidth = MeasureItems();
    const int nHeight = ZUVIGlobalUtils.ScaleForDpi(2) + kRows * m_nItemHeight;
    // The shadow exists before the sizing below, so that OnSize can place it. It is optional: if
    // it can't be created the pointer is cleared, and later handlers test for that.
    m_pShadow = std::make_unique<CZUVIShadowWnd>(this, ZUVIGlobalUtils.ScaleForDpi(4));
    if (!m_pShadow->Create())
        m_pShadow.reset();
    const CPoint ptCentre(lpCreateStruct->x, lpCreateStruct->y);
    SetWindowPos(nullptr, ptCentre.x - nWidth / 2, ptCentre.y - nHeight / 2, nWidth, nHeight,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    ShowWindow(SW_SHOWNOACTIVATE);
    // Started at once because the cursor may be outside the list without moving; if it is inside,
    // the first move stops the timer.
    SetTimer(m_nTimerId, m_nScrollInterval, nullptr);
    return 0;
}

// Rows fit the widest and tallest month name of the user's language beside a year; answers the
// list's width.
int CZUVIMonthPickerWnd::MeasureItems()
{
    CClientDC dc(this);
    CZUVIObjectSelector font(dc, reinterpret_cast<HFONT>(m_pCalendar->SendMessage(WM_GETFONT)));
    int nNameWidth = 0;
    int nNameHeight = 0;
    // Any year would do, since only the month name is formatted. The names are kept for DrawRow.
    const int nYear = COleDateTime::GetCurrentTime().GetYear();
    for (int i = 0; i < 12; ++i)
    {
        m_monthNames[i] =
            FormatDateField(COleDateTime(nYear, i + 1, 1, 0, 0, 0), L"%B", m_pCalendar->IsKeepRuntimeLocale());
        const CSize size = dc.GetTextExtent(m_monthNames[i]);
        nNameWidth = std::max(nNameWidth, int(size.cx));
        nNameHeight = std::max(nNameHeight, int(size.cy));
    }
    const int nYearWidth = dc.GetTextExtent(CString(L" 9999")).cx;
    m_nItemHeight = ZUVIGlobalUtils.ScaleForDpi(4) + nNameHeight;
    return ZUVIGlobalUtils.ScaleForDpi(20) + nYearWidth + nNameWidth;
}

void CZUVIMonthPickerWnd::ScrollDown(BOOL bClamp)
{
    if (++m_nMonth > 12)
    {
        m_nMonth = 1;
        ++m_nYear;
    }
    if (!bClamp)
        return;
    // The last top row leaves the maximum's month in the bottom row.
    const COleDateTime max = m_pCalendar->GetMaxDate();
    // Months are counted from zero as year * 12 + month - 1, so division and remainder give the
    // date back. For a maximum of June 2024 the limit is 24293 - 6 = 24287, which is December 2023
    // on top and June 2024 in row 6.
    const int nLimit = max.GetYear() * 12 + max.GetMonth() - 1 - (kRows - 1);
    if (m_nYear * 12 + m_nMonth - 1 > nLimit)
    {
        m_nYear = nLimit / 12;
        m_nMonth = nLimit % 12 + 1;
    }
}

void CZUVIMonthPickerWnd::ScrollUp(BOOL bClamp)
{
    if (--m_nMonth < 1)
    {
        m_nMonth = 12;
        --m_nYear;
    }
    if (!bClamp)
        return;
    const COleDateTime min = m_pCalendar->GetMinDate();
    // Both sides count the month from one, which is enough for a comparison; the minimum's month
    // is the earliest top row.
    if (m_nYear * 12 + m_nMonth < min.GetYear() * 12 + min.GetMonth())
    {
        m_nYear = min.GetYear();
        m_nMonth = min.GetMonth();
    }
}

BOOL CZUVIMonthPickerWnd::IsRowDisabled(int nRow) const
{
    return std::find(m_disabledRows.begin(), m_disabledRows.end(), nRow) != m_disabledRows.end();
}

BOOL CZUVIMonthPickerWnd::OnEraseBkgnd(CDC*)
{
    // OnPaint fills the whole client area through a memory bitmap, so erasing first would only
    // flicker.
    return TRUE;
}

// Months before the calendar's minimum or after its maximum leave their rows blank and disabled.
void CZUVIMonthPickerWnd::OnPaint()
{
    CPaintDC dcPaint(this);
    CZUVIMemDC memDC(dcPaint, this);
    CDC& dc = memDC.GetDC();
    // Rebuilt on each paint, so after a scroll the list is right again only once the window has
    // repainted.
    m_disabledRows.clear();
    const CZUVICalendarColors& colors = m_pCalendar->GetColors();
    CZUVIObjectSelector font(dc, reinterpret_cast<HFONT>(m_pCalendar->SendMessage(WM_GETFONT)));
    CZUVIBkModeSelector bkMode(dc, TRANSPARENT);
    CRect rectClient;
    GetClientRect(rectClient);
    dc.FillSolidRect(rectClient, CZUVICalendarColors::Or(colors.m_clrBackground, ZUVIGlobalData.windowColor));
    const COLORREF clrFrame = CZUVICalendarColors::Or(colors.m_clrLine, ZUVIGlobalData.grayTextColor);
    dc.Draw3dRect(rectClient, clrFrame, clrFrame);
    const COleDateTime min = m_pCalendar->GetMinDate();
    const COleDateTime max = m_pCalendar->GetMaxDate();
    // Rows start one pixel inside the frame; OnMouseMove subtracts the same pixel.
    CRect rectRow(rectClient.left + 1, rectClient.top + 1, rectClient.right - 1, rectClient.top + 1 + m_nItemHeight);
    int nMonth = m_nMonth;
    int nYear = m_nYear;
    for (int nRow = 0; nRow < kRows; ++nRow, rectRow.OffsetRect(0, m_nItemHeight))
    {
        const int nNumber = nYear * 12 + nMonth;
        if (nNumber < min.GetYear() * 12 + min.GetMonth())
            m_disabledRows.push_back(nRow);
        else if (nNumber > max.GetYear() * 12 + max.GetMonth())
        {
            // Months only grow down the list, so once one passes the maximum this row and the rest
            // are disabled together.
            for (; nRow < kRows; ++nRow)
                m_disabledRows.push_back(nRow);
            break;
        }
        else
            DrawRow(dc, rectRow, nRow, nMonth, nYear);
        if (++nMonth > 12)
        {
            nMonth = 1;
            ++nYear;
        }
    }
}

void CZUVIMonthPickerWnd::DrawRow(CDC& dc, const CRect& rectRow, int nRow, int nMonth, int nYear)
{
    const CZUVICalendarColors& colors = m_pCalendar->GetColors();
    const BOOL bHot = nRow == m_nHotRow;
    if (bHot)
        dc.FillSolidRect(rectRow, CZUVICalendarColors::Or(colors.m_clrSelected, ZUVIGlobalData.highlightColor));
    CZUVITextColorSelector color(
        dc, bHot ? CZUVICalendarColors::Or(colors.m_clrSelectedText, ZUVIGlobalData.highlightTextColor)
                 : CZUVICalendarColors::Or(colors.m_clrText, ZUVIGlobalData.windowTextColor));
    CString text;
    text.Format(L"%s %04d", m_monthNames[nMonth - 1].GetString(), nYear);
    CRect rectText = rectRow;
    dc.DrawText(text, rectText, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

void CZUVIMonthPickerWnd::OnMouseMove(UINT, CPoint point)
{
    CRect rectClient;
    GetClientRect(rectClient);
    if (rectClient.PtInRect(point))
    {
        KillTimer(m_nTimerId);
        // With 18-pixel rows y = 40 gives 39 / 18 = 2, and y = 0 still gives row 0. The bottom
        // frame pixel can give 7, which is why OnLButtonUp checks the range. The lower bound of
        // one prevents division by zero.
        const int nHot = (point.y - 1) / std::max(1, m_nItemHeight);
        if (nHot != m_nHotRow)
        {
            m_nHotRow = nHot;
            Invalidate();
        }
        return;
    }
    // The timer is already running outside the list; restarting it on every move would keep
    // putting off the next scroll.
    if (m_nHotRow == -1)
        return;
    m_nHotRow = -1;
    SetTimer(m_nTimerId, m_nScrollInterval, nullptr);
    Invalidate();
}

UINT CZUVIMonthPickerWnd::ScrollPeriod(int nDistance) const
{
    // One row's distance gives the plain interval. With 18-pixel rows and 200 ms, 36 pixels give
    // 100 ms, and 100 pixels give 36, raised to the minimum of 50.
    return std::max(kMinScrollPeriod, UINT(m_nScrollInterval * m_nItemHeight / std::max(1, nDistance)));
}

// The farther the mouse is held above or below the list, the faster the months go by.
void CZUVIMonthPickerWnd::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent != m_nTimerId)
    {
        CMiniFrameWnd::OnTimer(nIDEvent);
        return;
    }
    // The timer is stopped and set again on each tick, because the period depends on the cursor's
    // present distance. A cursor beside the list only rearms it.
    KillTimer(m_nTimerId);
    CPoint point;
    ::GetCursorPos(&point);
    ScreenToClient(&point);
    CRect rectClient;
    GetClientRect(rectClient);
    UINT nPeriod = m_nScrollInterval;
    if (point.y < rectClient.top)
    {
        ScrollUp(TRUE);
        Invalidate();
        nPeriod = ScrollPeriod(rectClient.top - point.y);
    }
    else if (point.y >= rectClient.bottom)
    {
        ScrollDown(TRUE);
        Invalidate();
        // The bottom edge is already outside, so the added one makes the first pixel below count
        // as distance 1, as above the list.
        nPeriod = ScrollPeriod(point.y - rectClient.bottom + 1);
    }
    SetTimer(m_nTimerId, nPeriod, nullptr);
}

// The month released on takes the place of the month whose caption was clicked.
void CZUVIMonthPickerWnd::OnLButtonUp(UINT, CPoint)
{
    KillTimer(m_nTimerId);
    if (::GetCapture() == m_hWnd)
        ::ReleaseCapture();
    // The hot row starts as the middle one, so a plain click without a move picks the clicked
    // month and changes nothing.
    if (m_nHotRow >= 0 && m_nHotRow < kRows && !IsRowDisabled(m_nHotRow))
    {
        // Turns the hot row into the calendar's new first month: from a March top, row 5 is
        // August, and with index 1 clicked the calendar starts at July and shows August in that
        // block.
        for (int i = 0; i < m_nHotRow; ++i)
            ScrollDown(FALSE);
        for (int i = 0; i < m_nClickedMonthIndex; ++i)
            ScrollUp(FALSE);
        if (m_nMonth != m_pCalendar->GetFirstMonth() || m_nYear != m_pCalendar->GetFirstYear())
            m_pCalendar->ShowMonth(m_nYear, m_nMonth);
    }
    Close();
}

void CZUVIMonthPickerWnd::Close()
{
    KillTimer(m_nTimerId);
    if (::GetCapture() == m_hWnd)
        ::ReleaseCapture();
    // Posted, not sent, because the object deletes itself with its window and the calling handler
    // must return first.
    PostMessage(WM_CLOSE);
}

BOOL CZUVIMonthPickerWnd::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_ESCAPE)
    {
        Close();
        return TRUE;
    }
    return CMiniFrameWnd::PreTranslateMessage(pMsg);
}

void CZUVIMonthPickerWnd::OnCancelMode()
{
    CMiniFrameWnd::OnCancelMode();
    Close();
}

int CZUVIMonthPickerWnd::OnMouseActivate(CWnd*, UINT, UINT)
{
    return MA_NOACTIVATE;
}

void CZUVIMonthPickerWnd::OnSize(UINT nType, int cx, int cy)
{
    CMiniFrameWnd::OnSize(nType, cx, cy);
    if (m_pShadow == nullptr)
        return;
    m_pShadow->UpdatePosition();
    // Inserting the shadow after this window keeps it directly below in the z-order.
    m_pShadow->SetWindowPos(this, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void CZUVIMonthPickerWnd::OnNcDestroy()
{
    if (m_pShadow != nullptr && m_pShadow->GetSafeHwnd() != nullptr)
    {
        m_pShadow->ShowWindow(SW_HIDE);
        m_pShadow->DestroyWindow();
    }
    m_pShadow.reset();
    // Cleared only if the calendar still points here, so a newer picker's handle is left alone.
    if (m_pCalendar->GetMonthPicker() == m_hWnd)
        m_pCalendar->SetMonthPicker(nullptr);
    // Must stay last: the base call ends in the frame deleting this object.
    CMiniFrameWnd::OnNcDestroy();
}
