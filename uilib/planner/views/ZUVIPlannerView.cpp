/*
 * Holds what the planner's views share: fonts, row height, scroll bars, selection, hit testing,
 * mouse handling and in-place editing. OnActivate ties the view to its control and OnDeactivate
 * cuts the tie; between the two m_pPlanner is set, and several small forwarders use it unchecked.
 * AdjustLayout is the hub: changes of date or font and scrolling all end there, and it rebuilds
 * the day rectangles in m_ViewRects, from which points become dates and dates become rectangles.
 * Clicks pass through HitTest, then change the appointment selection, the date selection or both,
 * and a release on a selected appointment may start the edit timer.
 */
#include "uilib/planner/views/ZUVIPlannerView.h"

#include "uilib/bars/menus/ZUVIPopupMenu.h"
#include "uilib/controls/basic/ZUVIScrollBar.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"
#include "uilib/planner/model/ZUVIPlannerDates.h"
#include "uilib/planner/control/ZUVIPlannerManagerCtrl.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CZUVIPlannerView, CObject)

namespace
{
// GetFont honours a request for bold only when the control's draw flags share a bit with this
// mask.
constexpr DWORD kBoldCaptionMask = 0x03100400;
}  // namespace

// Cursors loaded with a null instance are shared system cursors, so the destructor has none to
// destroy.
CZUVIPlannerView::CZUVIPlannerView()
    : m_hCursorSizeWE(::LoadCursor(nullptr, IDC_SIZEWE)), m_hCursorSizeNS(::LoadCursor(nullptr, IDC_SIZENS)),
      m_sizeScrollStep(ZUVIGlobalUtils.ScaleForDpi(CSize(4, 4)))
{
}

CZUVIPlannerView::~CZUVIPlannerView()
{
    ClearDragPreview();
}

BOOL CZUVIPlannerView::HasWindow() const
{
    // The control object can exist without a window, before its creation or after its destruction,
    // so both are checked before window calls.
    return m_pPlanner != nullptr && m_pPlanner->GetSafeHwnd() != nullptr;
}

CWnd* CZUVIPlannerView::GetPlannerWnd() const
{
    return m_pPlanner;
}

void CZUVIPlannerView::RedrawPlanner() const
{
    if (HasWindow())
        m_pPlanner->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

CPoint CZUVIPlannerView::CursorPoint() const
{
    // This is where the cursor stands now, which can differ from where it stood when the message
    // being handled was posted.
    CPoint point;
    ::GetCursorPos(&point);
    ScreenToClient(point);
    return point;
}

CPoint CZUVIPlannerView::MessagePoint() const
{
    CPoint point = ZUVIGlobalUtils.GetMessagePoint();
    ScreenToClient(point);
    return point;
}

void CZUVIPlannerView::SetRange(const COleDateTime& start, const COleDateTime& end)
{
    m_DateStart = start;
    m_DateEnd = end;
}

BOOL CZUVIPlannerView::SetCurrentResourceID(UINT, BOOL, BOOL)
{
    return FALSE;
}

UINT CZUVIPlannerView::GetResourceFromPoint(const CPoint&) const
{
    // Without areas of its own per resource, a view counts each point as the current resource's;
    // an override can tell them apart.
    return m_pPlanner == nullptr ? 0 : m_pPlanner->GetCurrentResourceID();
}

// --- services read from the control ---

DWORD CZUVIPlannerView::GetDrawFlags() const
{
    return m_pPlanner == nullptr ? 0 : m_pPlanner->GetDrawFlags();
}

int CZUVIPlannerView::GetViewDuration() const
{
    // Both end days count: Monday to Sunday lie 6 days apart and make 7.
    return int(planner_dates::WholeDays(m_DateStart, m_DateEnd)) + 1;
}

int CZUVIPlannerView::GetCaptionHeight() const
{
    // The large caption is a quarter higher in whole pixels: a row height of 20 gives 25, and 21
    // gives 26.
    return (GetDrawFlags() & ZUVI_PLANNER_DRAW_VIEW_CAPTION_LARGE) != 0 ? m_nRowHeight * 5 / 4 : m_nRowHeight;
}

CZUVIAppointmentArray& CZUVIPlannerView::GetQueriedAppointments() const
{
    // A reference leaves no way to answer without a control, so callers make sure of m_pPlanner
    // first, as GetAppointmentFromPoint does.
    return m_pPlanner->GetQueriedAppointments();
}

const CList<CZUVIAppointment*, CZUVIAppointment*>& CZUVIPlannerView::GetSelectedAppointments() const
{
    return m_pPlanner->GetSelectedAppointments();
}

void CZUVIPlannerView::ClearAppointmentSelection(BOOL bRedraw) const
{
    m_pPlanner->ClearAppointmentSelection(bRedraw);
}

void CZUVIPlannerView::SelectAppointment(CZUVIAppointment* pApp, BOOL bSelect, BOOL bRedraw) const
{
    m_pPlanner->SelectAppointment(pApp, bSelect, bRedraw);
}

void CZUVIPlannerView::ScreenToClient(CPoint& point) const
{
    m_pPlanner->ScreenToClient(&point);
}

void CZUVIPlannerView::AddToolTip(const CRect& rect) const
{
    m_pPlanner->AddToolTip(rect);
}

BOOL CZUVIPlannerView::IsCaptured() const
{
    return m_pPlanner != nullptr && m_pPlanner->IsCaptured();
}

BOOL CZUVIPlannerView::IsReadOnly() const
{
    return m_pPlanner != nullptr && m_pPlanner->IsReadOnly();
}

CSize CZUVIPlannerView::GetClockIconSize() const
{
    return m_pPlanner == nullptr ? CSize(0, 0) : m_pPlanner->GetClockIconSize();
}

void CZUVIPlannerView::DrawClockIcon(CDC* pDC, const CPoint& point, const COleDateTime& time) const
{
    if (m_pPlanner != nullptr)
        m_pPlanner->DrawClockIcon(pDC, point, time);
}

HFONT CZUVIPlannerView::GetFont(BOOL bBold, BOOL bLarge) const
{
    // A font made by SetFont comes first, the library's shared one stands in for it. The handle
    // stays with its owner: the caller must not delete it, nor keep it across SetFont, which
    // replaces the view's fonts.
    const CZUVIGlobalData& g = ZUVIGlobalData;
    if (bBold && (GetDrawFlags() & kBoldCaptionMask) != 0)
    {
        if (bLarge)
            return HFONT(m_FontLargeBold.GetSafeHandle() != nullptr ? m_FontLargeBold.GetSafeHandle()
                                                                    : g.mediumLargeBoldFont.GetSafeHandle());
        return HFONT(m_FontBold.GetSafeHandle() != nullptr ? m_FontBold.GetSafeHandle() : g.boldFont.GetSafeHandle());
    }
    if (bLarge)
        return HFONT(m_FontLarge.GetSafeHandle() != nullptr ? m_FontLarge.GetSafeHandle()
                                                            : g.mediumLargeFont.GetSafeHandle());
    return HFONT(m_Font.GetSafeHandle() != nullptr ? m_Font.GetSafeHandle() : g.regularFont.GetSafeHandle());
}

// Text runs upward in this font, as in the view's own; the library's first vertical font runs downward.
HFONT CZUVIPlannerView::GetFontVert() const
{
    return HFONT(m_FontVert.GetSafeHandle() != nullptr ? m_FontVert.GetSafeHandle()
                                                       : ZUVIGlobalData.verticalFont90.GetSafeHandle());
}

HFONT CZUVIPlannerView::SelectFont(CDC* pDC, BOOL bBold, BOOL bLarge) const
{
    // Returns the font that was selected before, for the caller to select back; nullptr means that
    // nothing was selected.
    const HFONT hFont = GetFont(bBold, bLarge);
    return hFont == nullptr ? nullptr : HFONT(pDC->SelectObject(hFont));
}

void CZUVIPlannerView::MakeFonts(const LOGFONT& lf)
{
    // Every variant but the large bold one starts from lf again, so that the weight or the
    // rotation of one does not leak into the next.
    LOGFONT copy = lf;
    copy.lfWeight = FW_BOLD;
    m_FontBold.DeleteObject();
    m_FontBold.CreateFontIndirect(&copy);
    copy = lf;
    // Both angles count in tenths of a degree: 900 turns the text by 90 degrees, so that it runs
    // upward.
    copy.lfEscapement = copy.lfOrientation = 900;
    m_FontVert.DeleteObject();
    m_FontVert.CreateFontIndirect(&copy);
    copy = lf;
    // The sign survives the scaling, so a height given as character height stays one: -12 becomes
    // -15.
    copy.lfHeight = lf.lfHeight * 5 / 4;
    m_FontLarge.DeleteObject();
    m_FontLarge.CreateFontIndirect(&copy);
    // The copy still has the enlarged height, so only the weight has to change for the large bold
    // font.
    copy.lfWeight = FW_BOLD;
    m_FontLargeBold.DeleteObject();
    m_FontLargeBold.CreateFontIndirect(&copy);
}

void CZUVIPlannerView::SetFont(HFONT hFont)
{
    m_Font.DeleteObject();
    LOGFONT lf = {};
    // The view builds its own font from the description, so hFont stays with the caller, who may
    // delete it afterwards.
    if (hFont != nullptr && ::GetObjectW(hFont, sizeof(lf), &lf) != 0 && m_Font.CreateFontIndirect(&lf))
        MakeFonts(lf);
    // The row height comes from the font's metrics, so a changed font needs a full layout, not
    // just a repaint.
    AdjustLayout(TRUE);
}

void CZUVIPlannerView::GetCaptionText(const COleDateTime& date, CString& strOut, const CString& strFormat) const
{
    strOut = FormatDate(date, strFormat, LOCALE_USER_DEFAULT);
    if ((GetDrawFlags() & ZUVI_PLANNER_DRAW_VIEW_CAPTION_UPPER) != 0)
        strOut.MakeUpper();
}

void CZUVIPlannerView::StartEditTimer()
{
    // The wait is a third of the double-click time, 166 ms for 500. A timer already running is
    // left alone and not started over.
    if (HasWindow() && m_nEditTimer == 0)
        m_nEditTimer = m_pPlanner->SetTimer(kEditTimerId, ::GetDoubleClickTime() / 3, nullptr);
}

void CZUVIPlannerView::StopEditTimer()
{
    // The timer can be killed only while the control is still known, which is why OnDeactivate
    // calls this before it drops the pointer.
    if (HasWindow() && m_nEditTimer != 0)
    {
        m_pPlanner->KillTimer(kEditTimerId);
        m_nEditTimer = 0;
    }
}

void CZUVIPlannerView::CheckLayoutChanged()
{
    if (m_bLayoutChanged && m_pPlanner != nullptr)
    {
        // The flag drops before the update, so that a call coming back here during it finds
        // nothing left to do.
        m_bLayoutChanged = FALSE;
        m_pPlanner->UpdateToolTipsOnDemand();
    }
}

// --- activation, dates and selection ---

void CZUVIPlannerView::OnActivate(CZUVIPlannerManagerCtrl* pPlanner, const CZUVIPlannerView*)
{
    if (m_bActive)
        return;
    // Pointer and flag come first: the query needs the control, and AdjustLayout returns at once
    // while the view is not active. Header and vertical scrolling start over at each activation;
    // the horizontal state is kept.
    m_pPlanner = pPlanner;
    m_bActive = true;
    m_ScrollHeader = XScroll();
    m_ScrollVert = XScroll();
    QueryAppointments();
    if (HasWindow())
    {
        UpdateResources();
        AdjustLayout(TRUE);
    }
}

void CZUVIPlannerView::OnDeactivate(CZUVIPlannerManagerCtrl*)
{
    if (!m_bActive)
        return;
    // Ending the edit commits its text through the control, so it has to happen before the pointer
    // is cleared.
    EndEditing();
    StopEditTimer();
    m_bActive = false;
    m_pPlanner = nullptr;
}

void CZUVIPlannerView::SetDate(const COleDateTime& date)
{
    m_Date = planner_dates::CutToDay(date);
    // The query comes before the layout, which places the appointments found by it. The selection
    // shrinks to the new day without painting, and AdjustLayout paints once at the end.
    QueryAppointments();
    SetSelection(m_Date, m_Date, FALSE);
    AdjustLayout(TRUE);
}

void CZUVIPlannerView::QueryAppointments()
{
    // EndEditing finds the open editor by walking the queried appointments, so it has to run
    // before the query can change that list.
    EndEditing();
    if (m_pPlanner != nullptr)
        m_pPlanner->QueryAppointments();
}

int CZUVIPlannerView::OnGetCustomColors(UINT nResourceID, const COleDateTime& dtStart, const COleDateTime& dtEnd,
                                        ZUVI_PLANNER_CUSTOM_COLORS& colors)
{
    // Both colours are set beforehand, so the caller reads defined values even without a control
    // or when the handler leaves them alone.
    colors.clrWorking = colors.clrNonWorking = 0xFF000000;
    return m_pPlanner == nullptr ? 0 : m_pPlanner->OnGetCustomColors(nResourceID, dtStart, dtEnd, colors);
}

void CZUVIPlannerView::SetSelection(const COleDateTime& start, const COleDateTime& end, BOOL bRedraw)
{
    // Each end is clamped to the view's range on its own: in a view of 1 to 7 March, 5 to 10 March
    // becomes 5 to 7. The order is kept, so a selection stretched backward has its start after its
    // end, and readers sort the two themselves.
    auto clamp = [this](const COleDateTime& date)
    { return date < m_DateStart ? m_DateStart : (date > m_DateEnd ? m_DateEnd : date); };
    const COleDateTime newStart = clamp(start);
    const COleDateTime newEnd = clamp(end);
    if (!(newStart == m_SelStart && newEnd == m_SelEnd))
    {
        m_SelStart = newStart;
        m_SelEnd = newEnd;
    }
    // The repaint does not depend on a change of dates: OnLButtonDown changes the appointment
    // selection without painting and counts on this call to show it.
    if (bRedraw && HasWindow() && m_pPlanner->IsWindowVisible())
        RedrawPlanner();
}

BOOL CZUVIPlannerView::IsDateInSelection(const COleDateTime& date) const
{
    const COleDateTime& lo = m_SelStart < m_SelEnd ? m_SelStart : m_SelEnd;
    const COleDateTime& hi = m_SelStart < m_SelEnd ? m_SelEnd : m_SelStart;
    return lo <= date && date <= hi;
}

COleDateTime CZUVIPlannerView::GetDateFromPoint(const CPoint& point) const
{
    const int nDays = GetViewDuration();
    for (int i = 0; i < nDays && i < m_ViewRects.GetSize(); ++i)
    {
        // PtInRect leaves out the right and bottom edges; one pixel more on each takes in the line
        // between neighbouring days. A box ending at x 100 thus answers for x = 100 too, and where
        // two boxes then overlap the earlier day wins.
        CRect rect = m_ViewRects[i];
        rect.InflateRect(0, 0, 1, 1);
        if (rect.PtInRect(point))
            return m_DateStart + COleDateTimeSpan(i, 0, 0, 0);
    }
    return planner_dates::ZeroDate();
}

CRect CZUVIPlannerView::GetRectFromDate(const COleDateTime& date) const
{
    // Rectangles are looked up by day index, which is right only when there is exactly one per
    // day; in any other case the answer is an empty rectangle.
    if (date < m_DateStart || date > m_DateEnd || GetViewDuration() != m_ViewRects.GetSize())
        return CRect();
    const LONGLONG nIndex = planner_dates::WholeDays(m_DateStart, planner_dates::CutToDay(date));
    return nIndex >= 0 && nIndex < m_ViewRects.GetSize() ? m_ViewRects[INT_PTR(nIndex)] : CRect();
}

CZUVIAppointment* CZUVIPlannerView::GetAppointmentFromPoint(const CPoint& point) const
{
    if (m_pPlanner == nullptr)
        return nullptr;
    const CZUVIAppointmentArray& apps = GetQueriedAppointments();
    // Where appointments overlap, the first in the list's order gets the point.
    for (INT_PTR i = 0; i < apps.GetSize(); ++i)
    {
        if (apps[i] != nullptr && apps[i]->PtInDrawRect(point))
            return apps[i];
    }
    return nullptr;
}

BOOL CZUVIPlannerView::IsAppointmentInDate(const CZUVIAppointment* pApp, const COleDateTime& date)
{
    // The day numbers are worked out anew at each call. A loop over many days can take
    // GetAppointmentDays once per appointment and call IsAppointmentInDay itself.
    const LONGLONG nDay = planner_dates::DayNumber(date);
    return nDay != planner_dates::kNoDay &&
           IsAppointmentInDay(pApp, GetAppointmentDays(pApp), nDay, planner_dates::MidnightOf(nDay));
}

CZUVIPlannerView::XAppointmentDays CZUVIPlannerView::GetAppointmentDays(const CZUVIAppointment* pApp)
{
    return {planner_dates::DayNumber(pApp->GetStart()), planner_dates::DayNumber(pApp->GetFinish())};
}

BOOL CZUVIPlannerView::IsAppointmentInDay(const CZUVIAppointment* pApp, const XAppointmentDays& days, LONGLONG nDay,
                                          const COleDateTime& midnight)
{
    // Midnights compared as the days they begin.
    if (nDay == planner_dates::kNoDay || days.nStart == planner_dates::kNoDay ||
        days.nFinish == planner_dates::kNoDay || nDay < days.nStart)
        return FALSE;
    // An all-day appointment covers its finish day as well, whatever the time in its finish.
    if (pApp->IsAllDay())
        return nDay <= days.nFinish;
    // A timed one must reach past the day's midnight: Monday 22:00 to Tuesday 00:00 counts for
    // Monday only. The second half keeps an appointment without length that starts and ends at
    // midnight, which would otherwise fall on no day.
    return midnight < pApp->GetFinish() || (days.nStart == nDay && pApp->GetFinish() == midnight);
}

// --- the layout pass ---

void CZUVIPlannerView::AdjustLayout(BOOL bRedraw)
{
    if (!m_bActive || !HasWindow())
        return;
    // The editor stands where the old layout put it, so it is closed, and its text committed,
    // before anything moves.
    EndEditing();
    CClientDC dc(m_pPlanner);
    CZUVIObjectSelector font(dc, HGDIOBJ(GetFont(TRUE, FALSE)));
    TEXTMETRIC tm = {};
    dc.GetTextMetrics(&tm);
    CZUVIPlannerManagerCtrl::InitDefaultImages();
    // A row holds the tallest of the bold text, the clock icon and the appointment images with
    // their margins: text of 16 with no extra height and images of 16 give max(20, 18, 18) = 20.
    m_nRowHeight =
        std::max({int(tm.tmHeight) + 4 + CZUVIVisualManager::GetCurrentManager()->GetPlannerCaptionExtraHeight(),
                  int(GetClockIconSize().cy) + 2, int(CZUVIPlannerManagerCtrl::GetDefaultImageSize().cy) + 2});
    CRect rectClient;
    m_pPlanner->GetClientRect(rectClient);
    // The appointment area starts as the whole client area. The overload called next can change
    // it, and PlaceScrollBars then takes the bars off it, so AdjustRects must come after both.
    m_rectApps = rectClient;
    AdjustLayout(&dc, rectClient);
    PlaceScrollBars(rectClient);
    m_nLeftEdge = m_rectApps.left;
    // The old day and icon rectangles go before AdjustRects, so that none of the last layout
    // answers a hit test.
    m_ViewRects.RemoveAll();
    ClearUpDownRects();
    AdjustRects();
    AdjustCaptionFormat(&dc);
    AdjustAppointments();
    // The range may have changed since the selection was made; passing it through again clamps it
    // to the new one.
    SetSelection(m_SelStart, m_SelEnd, FALSE);
    if (bRedraw)
        RedrawPlanner();
    else
        // Nothing paints now, yet the screen shows the old layout: a scroll by rows must not move it.
        m_pPlanner->Invalidate(FALSE);
}

void CZUVIPlannerView::PlaceScrollBars(const CRect& rectClient)
{
    CScrollBar* pVert = m_pPlanner->GetScrollBarCtrl(SB_VERT);
    CScrollBar* pHorz = m_pPlanner->GetScrollBarCtrl(SB_HORZ);
    CScrollBar* pHeader = m_pPlanner->GetHeaderScrollBarCtrl(SB_VERT);
    auto hide = [](CScrollBar* pBar)
    {
        if (pBar != nullptr)
            pBar->ShowWindow(SW_HIDE);
    };
    auto place = [](CScrollBar* pBar, int x, int y, int cx, int cy)
    {
        if (pBar == nullptr)
            return;
        pBar->SetWindowPos(nullptr, x, y, cx, cy, SWP_NOZORDER | SWP_NOACTIVATE);
        pBar->ShowWindow(SW_SHOWNA);
    };
    if (!m_pPlanner->IsScrollBarsShown())
    {
        hide(pVert);
        hide(pHorz);
        hide(pHeader);
        return;
    }
    const int cxBar = ::GetSystemMetrics(SM_CXHSCROLL);
    const int cyBar = ::GetSystemMetrics(SM_CXVSCROLL);
    const BOOL bHeaderBar = m_pPlanner->IsAllDayScrollBarEnabled() && HasHeaderScrollBar();
    // The header's bar and the vertical bar share one column at the right, so its width comes off
    // once even when both are shown. This happens before the horizontal bar is placed, which then
    // ends where the column begins.
    if (bHeaderBar || IsScrollBarVisible(TRUE))
        m_rectApps.right -= cxBar;
    // Without a header bar the vertical bar starts at the client's top, beside the captions: in a
    // client area 600 high with a horizontal bar of 17 it spans 0 to 583. With a header bar it
    // keeps to the appointment area.
    int nSpanTop = rectClient.top;
    int nSpanBottom = rectClient.bottom;
    if (IsScrollBarVisible(FALSE))
    {
        place(pHorz, rectClient.left, m_rectApps.bottom - cyBar, m_rectApps.right - rectClient.left, cyBar);
        m_rectApps.bottom -= cyBar;
        nSpanBottom -= cyBar;
    }
    else
        hide(pHorz);
    if (bHeaderBar)
    {
        place(pHeader, m_rectApps.right, rectClient.top, cxBar,
              (m_rectApps.top - rectClient.top) + (rectClient.bottom - m_rectApps.bottom));
        nSpanTop = m_rectApps.top;
        nSpanBottom = m_rectApps.bottom;
    }
    else
        hide(pHeader);
    if (IsScrollBarVisible(TRUE))
        place(pVert, m_rectApps.right, nSpanTop, cxBar, nSpanBottom - nSpanTop);
    else
        hide(pVert);
}

void CZUVIPlannerView::AdjustScrollSizes()
{
    if (!HasWindow())
        return;
    // A layout runs on every scroll step: a bar is only told what differs from what it shows.
    auto apply = [](CScrollBar* pBar, const XScroll& state)
    {
        if (pBar == nullptr)
            return;
        ZUVISetScrollBarInfo(pBar, state.nMax, state.nPage, state.nPos);
        ZUVIEnableScrollBarArrows(pBar, TRUE);
        if (!pBar->IsWindowEnabled())
            pBar->EnableWindow(TRUE);
    };
    // The view's own scroll states are the source and the bars only show them, so a change of
    // nMax, nPage or nPos becomes visible after this call.
    if (m_pPlanner->IsAllDayScrollBarEnabled())
        apply(m_pPlanner->GetHeaderScrollBarCtrl(SB_VERT), m_ScrollHeader);
    if (IsScrollBarVisible(TRUE))
        apply(m_pPlanner->GetScrollBarCtrl(SB_VERT), m_ScrollVert);
    if (IsScrollBarVisible(FALSE))
        apply(m_pPlanner->GetScrollBarCtrl(SB_HORZ), m_ScrollHorz);
}

void CZUVIPlannerView::ClearUpDownRects()
{
    m_UpRects.RemoveAll();
    m_DownRects.RemoveAll();
}

// --- hit testing ---

int CZUVIPlannerView::HitTestArea(const CPoint& point) const
{
    if (!m_rectApps.PtInRect(point))
        return HITTEST_NOWHERE;
    // With this flag the up and down icons are not searched, and the whole area counts as client.
    if ((GetDrawFlags() & ZUVI_PLANNER_DRAW_VIEW_NO_UPDOWN) != 0)
        return HITTEST_CLIENT;
    for (INT_PTR i = 0; i < m_UpRects.GetSize(); ++i)
        if (m_UpRects[i].PtInRect(point))
            return HITTEST_UPICON;
    for (INT_PTR i = 0; i < m_DownRects.GetSize(); ++i)
        if (m_DownRects[i].PtInRect(point))
            return HITTEST_DOWNICON;
    return HITTEST_CLIENT;
}

int CZUVIPlannerView::HitTestAppointment(const CPoint& point) const
{
    const CZUVIAppointment* pApp = GetAppointmentFromPoint(point);
    if (pApp == nullptr)
        return HITTEST_NOWHERE;
    const int nHit = pApp->HitTest(point);
    // The appointment's own codes 1 to 6 move up by ten, so 3 becomes 13, which keeps them apart
    // from the codes of areas; any other answer counts as a miss.
    return nHit >= 1 && nHit <= 6 ? 10 + nHit : HITTEST_NOWHERE;
}

int CZUVIPlannerView::HitTest(const CPoint& point) const
{
    const int nArea = HitTestArea(point);
    // An up or down icon wins over an appointment beneath it. Appointments are looked for outside
    // the appointment area too, so those placed above it can be hit.
    if (nArea == HITTEST_NOWHERE || nArea == HITTEST_CLIENT)
    {
        const int nApp = HitTestAppointment(point);
        if (nApp != HITTEST_NOWHERE)
            return nApp;
    }
    return nArea;
}

// --- mouse ---

BOOL CZUVIPlannerView::OnLButtonDown(UINT nFlags, CPoint point)
{
    const int nHit = HitTest(point);
    // A press on any other area, such as an up or down icon, leaves both selections as they are.
    if (nHit != HITTEST_TIMEBAR && nHit != HITTEST_CLIENT && nHit != HITTEST_DAY_CAPTION && nHit < HITTEST_APPOINTMENT)
        return TRUE;
    BOOL bRedraw = FALSE;
    if ((nFlags & (MK_SHIFT | MK_CONTROL)) == 0)
    {
        bRedraw = !GetSelectedAppointments().IsEmpty();
        ClearAppointmentSelection(FALSE);
    }
    if (nHit >= HITTEST_APPOINTMENT)
    {
        CZUVIAppointment* pApp = GetAppointmentFromPoint(point);
        // After a plain click the selection has just been cleared, so the toggle selects the
        // appointment. With Shift or Ctrl held the others stay, and a second click takes this one
        // out again.
        if (pApp != nullptr)
            SelectAppointment(pApp, !pApp->IsSelected(), FALSE);
        bRedraw = TRUE;
    }
    const COleDateTime date = GetDateFromPoint(point);
    const COleDateTime day = planner_dates::CutToDay(date);
    const UINT nResource = GetResourceFromPoint(point);
    // Off the dates, or on the spot already selected for the same resource, the date selection
    // does not change; only a change among the appointments still needs painting.
    if (planner_dates::IsZeroDate(day) ||
        (day == m_Date && date == m_SelStart && date == m_SelEnd && nResource == m_pPlanner->GetCurrentResourceID()))
    {
        if (bRedraw)
            RedrawPlanner();
        return TRUE;
    }
    m_Date = day;
    SetCurrentResourceID(nResource, FALSE, TRUE);
    // Shift on free space stretches the selection from its old start: with 3 March selected, a
    // click on 6 March gives 3 to 6. On an appointment Shift only concerns the appointment
    // selection.
    if ((nFlags & MK_SHIFT) != 0 && nHit < HITTEST_APPOINTMENT)
        SetSelection(m_SelStart, date, TRUE);
    else
        SetSelection(date, date, TRUE);
    return TRUE;
}

BOOL CZUVIPlannerView::OnRButtonDown(UINT, CPoint point)
{
    const int nHit = HitTest(point);
    BOOL bRedraw = FALSE;
    if (nHit >= HITTEST_APPOINTMENT)
    {
        CZUVIAppointment* pApp = GetAppointmentFromPoint(point);
        // A right click on an appointment already selected keeps the whole selection, so a command
        // can act on all of it; on another one, that one alone becomes selected.
        if (pApp != nullptr && !pApp->IsSelected())
        {
            ClearAppointmentSelection(FALSE);
            SelectAppointment(pApp, TRUE, FALSE);
            bRedraw = TRUE;
        }
    }
    else if (nHit != HITTEST_TIMEBAR && nHit != HITTEST_CLIENT)
        return TRUE;
    const COleDateTime date = GetDateFromPoint(point);
    const COleDateTime day = planner_dates::CutToDay(date);
    UINT nResource = GetResourceFromPoint(point);
    // From here on 0 means that the resource does not change, so the test below and the switch
    // need just one value.
    if (nResource == m_pPlanner->GetCurrentResourceID())
        nResource = 0;
    if (!planner_dates::IsZeroDate(day) &&
        (!(day == m_Date) || !(date == m_SelStart) || !(date == m_SelEnd) || nResource != 0))
    {
        m_Date = day;
        if (nResource != 0)
            SetCurrentResourceID(nResource, FALSE, TRUE);
        // The selection is set unpainted because the repaint that follows shows it together with
        // the appointments.
        SetSelection(date, date, FALSE);
        RedrawPlanner();
        return TRUE;
    }
    if (bRedraw)
        RedrawPlanner();
    return TRUE;
}

BOOL CZUVIPlannerView::OnLButtonUp(UINT nFlags, CPoint point)
{
    // Nonzero flags mean that a key or another button is still held, as when Ctrl or Shift picks
    // several appointments; such a release does not lead to editing.
    if (HitTest(point) < HITTEST_APPOINTMENT || nFlags != 0 || IsReadOnly())
        return TRUE;
    CZUVIAppointment* pApp = GetAppointmentFromPoint(point);
    if (pApp != nullptr && pApp->IsSelected() && pApp->PtInEditHitRect(point))
    {
        // The edit rectangle is settled now, since the timer that opens the editor later no longer
        // knows the point.
        pApp->AdjustEditRect(point);
        StartEditTimer();
    }
    return TRUE;
}

BOOL CZUVIPlannerView::OnLButtonDblClk(UINT, CPoint)
{
    // The first click may have started the edit timer; it is stopped here, or the editor would
    // open after the double click. FALSE leaves the double click itself to the caller.
    StopEditTimer();
    return FALSE;
}

BOOL CZUVIPlannerView::OnTimer(UINT_PTR nIDEvent)
{
    if (!HasWindow() || nIDEvent != kEditTimerId || m_nEditTimer == 0)
        return FALSE;
    // A window timer repeats until it is killed, and this one is meant to fire once.
    StopEditTimer();
    // The selection may have changed since the release that started the timer, so editing starts
    // only if exactly one appointment is still selected.
    if (GetSelectedAppointments().GetCount() == 1)
    {
        CZUVIAppointment* pApp = m_pPlanner->GetSelectedAppointment();
        if (pApp->IsSelected())
            StartEditing(pApp);
    }
    return TRUE;
}

void CZUVIPlannerView::StartEditing(CZUVIAppointment* pApp)
{
    // An appointment scrolled partly above the appointment area is not edited, as its editor would
    // stand over what is drawn there.
    if (pApp != nullptr && HasWindow() && pApp->GetEditRect(planner_dates::ZeroDate()).top >= m_rectApps.top)
        pApp->StartEditing(m_pPlanner);
}

void CZUVIPlannerView::EndEditing()
{
    // Layout and scrolling call this each time; asking for the editor's child window first spares
    // the walk over the appointments when none is open.
    if (!HasWindow() || m_pPlanner->GetDlgItem(CZUVIPlannerManagerCtrl::kInPlaceEditId) == nullptr)
        return;
    CZUVIAppointmentArray& apps = GetQueriedAppointments();
    // The size is read anew at each pass, because committing a text runs the control's update, and
    // the list may be shorter afterwards.
    for (INT_PTR i = 0; i < apps.GetSize(); ++i)
    {
        if (apps[i] != nullptr && apps[i]->GetInPlaceEdit() != nullptr)
            apps[i]->OnEndEdit(FALSE);
    }
}

BOOL CZUVIPlannerView::OnMouseWheel(UINT nFlags, short zDelta, CPoint)
{
    if (m_pCaptureApp != nullptr || CZUVIPopupMenu::m_pActivePopupMenu != nullptr)
        return FALSE;
    // The number of steps comes from the size of the turn alone; its sign picks the direction
    // below.
    const int nNotches = ZUVIGlobalUtils.ClampWheelDelta(std::abs(int(zDelta)), TRUE);
    if ((nFlags & MK_SHIFT) != 0 && IsScrollBarVisible(FALSE) && m_ScrollHorz.nMax > 0)
    {
        // Each step goes through OnHScroll or OnVScroll as a line scroll with no bar given, so the
        // wheel follows the same path as the arrows of the bars, layout included.
        for (int i = 0; i < nNotches; ++i)
            OnHScroll(zDelta >= 0 ? SB_LINERIGHT : SB_LINELEFT, 0, nullptr);
    }
    else if (IsScrollBarVisible(TRUE) && m_ScrollVert.nMax > 0)
    {
        for (int i = 0; i < nNotches; ++i)
            OnVScroll(zDelta < 0 ? SB_LINEDOWN : SB_LINEUP, 0, nullptr);
    }
    return TRUE;
}

BOOL CZUVIPlannerView::OnGesturePan(const CPoint& ptFrom, const CPoint& ptTo, CSize&)
{
    if (ptFrom.y != ptTo.y)
    {
        if (!IsScrollBarVisible(TRUE) || m_ScrollVert.nMax <= 0 || m_sizeScrollStep.cy <= 0)
            return FALSE;
        // The content follows the finger, so a pan downward scrolls up. With a step of 8 pixels, a
        // pan from y 8 to 30 gives 22 / 8 = 2 line steps; less than one step returns FALSE.
        const int nSteps = (ptTo.y - ptFrom.y) / m_sizeScrollStep.cy;
        for (int i = 0; i < std::abs(nSteps); ++i)
            OnVScroll(nSteps < 0 ? SB_LINEDOWN : SB_LINEUP, 0, nullptr);
        return nSteps != 0;
    }
    if (ptFrom.x == ptTo.x || !IsScrollBarVisible(FALSE) || m_ScrollHorz.nMax <= 0 || m_sizeScrollStep.cx <= 0)
        return FALSE;
    const int nSteps = (ptTo.x - ptFrom.x) / m_sizeScrollStep.cx;
    for (int i = 0; i < std::abs(nSteps); ++i)
        OnHScroll(nSteps < 0 ? SB_LINERIGHT : SB_LINELEFT, 0, nullptr);
    return nSteps != 0;
}

BOOL CZUVIPlannerView::OnVScroll(UINT, UINT, CScrollBar* pScrollBar)
{
    // The scroll code is not looked at here: the bar is set to the position the view already holds
    // and the layout is redone. An override therefore has to move nPos before it calls this.
    EndEditing();
    if (!HasWindow())
        return FALSE;
    CScrollBar* pHeader = m_pPlanner->GetHeaderScrollBarCtrl(SB_VERT);
    if (pScrollBar != nullptr && pScrollBar == pHeader)
        pHeader->SetScrollPos(m_ScrollHeader.nPos, TRUE);
    else if (CScrollBar* pVert = m_pPlanner->GetScrollBarCtrl(SB_VERT))
        pVert->SetScrollPos(m_ScrollVert.nPos, TRUE);
    if (!m_arDragApps.IsEmpty())
        FollowCursorWithPreview();
    AdjustLayout(TRUE);
    return TRUE;
}

void CZUVIPlannerView::FollowCursorWithPreview()
{
    const COleDateTime previous = m_dtCaptureCurrent;
    const COleDateTime current = CursorDate();
    // With the cursor off the dates there is nothing to measure the shift from, so the dragged
    // data keeps its times.
    if (planner_dates::IsZeroDate(previous) || planner_dates::IsZeroDate(current))
        return;
    m_dtCaptureCurrent = current;
    // the drag storage files the data by its times: out with it before they change
    EmptyDragPreview();
    // The shift is handed over as a positive length with a direction: from 10:00 to 09:00 it is
    // one hour with bForward FALSE.
    const BOOL bForward = previous < current;
    CZUVIPlannerManagerCtrl::ShiftAppointments(m_arDragData, bForward ? current - previous : previous - current,
                                               bForward);
    // A scroll of the week kinds moves the range: the preview follows it.
    FillDragPreview();
}

BOOL CZUVIPlannerView::OnHScroll(UINT, UINT, CScrollBar*)
{
    EndEditing();
    if (!HasWindow())
        return FALSE;
    if (CScrollBar* pHorz = m_pPlanner->GetScrollBarCtrl(SB_HORZ))
        pHorz->SetScrollPos(m_ScrollHorz.nPos, TRUE);
    AdjustLayout(TRUE);
    return TRUE;
}

// The drop target's code: the horizontal scroll code in the low byte, the vertical one in the
// high byte, 0xFF for no scrolling along that bar.
BOOL CZUVIPlannerView::OnScroll(UINT nScrollCode, UINT nPos, BOOL bDoScroll)
{
    // A code of 0x01FF, for example, leaves the horizontal bar alone and scrolls one line down, as
    // SB_LINEDOWN is 1.
    const UINT nHorz = LOBYTE(nScrollCode);
    const UINT nVert = HIBYTE(nScrollCode);
    const BOOL bHorz = nHorz != 0xFF && m_ScrollHorz.nMax != 0;
    const BOOL bVert = nVert != 0xFF && m_ScrollVert.nMax != 0;
    // Without bDoScroll the call only asks whether a scroll along either bar is possible.
    if (!bDoScroll || (!bHorz && !bVert))
        return bHorz || bVert;
    if (bVert)
        OnVScroll(nVert, nPos, nullptr);
    if (bHorz)
        OnHScroll(nHorz, nPos, nullptr);
    return TRUE;
}

CString CZUVIPlannerView::GetToolTipText(const CPoint& point) const
{
    const CZUVIAppointment* pApp = GetAppointmentFromPoint(point);
    return pApp == nullptr ? CString() : pApp->GetToolTipText();
}

// --- texts ---

void CZUVIPlannerView::OnGetWeekNumberText(const COleDateTime& dtStart, const COleDateTime& dtEnd,
                                           CString& strText) const
{
    if (m_pPlanner != nullptr)
        m_pPlanner->OnGetWeekNumberText(dtStart, dtEnd, strText);
}

CString CZUVIPlannerView::GetDateRangeText(const COleDateTime& dtFrom, const COleDateTime& dtTo)
{
    // The locale decides the order and the leading zero: 5 March reads "05 Mar", "5 Mar", "Mar 05"
    // or "Mar 5".
    CString strFormat = IsLocaleDayFirst() ? (IsLocaleDayLeadingZero() ? L"dd MMM" : L"d MMM")
                                           : (IsLocaleDayLeadingZero() ? L"MMM dd" : L"MMM d");
    strFormat += L"   ";
    CString strText = FormatDate(dtFrom, strFormat, LOCALE_USER_DEFAULT) +
                      CZUVIAppointment::FormatTime(dtFrom, TIME_NOSECONDS, FALSE, LOCALE_USER_DEFAULT) + L" - ";
    // The second date is written only when the ends lie at least a day apart, so a range within
    // one day names its date once.
    if (planner_dates::WholeDays(dtFrom, dtTo) >= 1)
        strText += FormatDate(dtTo, strFormat, LOCALE_USER_DEFAULT);
    return strText + CZUVIAppointment::FormatTime(dtTo, TIME_NOSECONDS, FALSE, LOCALE_USER_DEFAULT);
}

CString CZUVIPlannerView::GetAccValue() const
{
    const COleDateTime& lo = m_SelStart < m_SelEnd ? m_SelStart : m_SelEnd;
    const COleDateTime& hi = m_SelStart < m_SelEnd ? m_SelEnd : m_SelStart;
    // One second is added so that an end held as 10:59:59 reads as 11:00.
    return GetDateRangeText(lo, hi + COleDateTimeSpan(0, 0, 0, 1));
}

// --- static helpers ---

BOOL CZUVIPlannerView::IsOneDay(const COleDateTime& a, const COleDateTime& b)
{
    return planner_dates::IsSameDay(a, b);
}

// The first day of the date's week. The days before 1 January 100 cannot be held, so a week that
// would begin before it gives way to the first whole week after it, as the last whole week stands
// in for one that would end after 31 December 9999.
COleDateTime CZUVIPlannerView::GetWeekStart(const COleDateTime& date, int nFirstDayOfWeek)
{
    if (!planner_dates::IsValidDate(date))
        return date;
    // Days count from Sunday = 1. For weeks starting on Monday (2), a Wednesday (4) goes back (4 -
    // 2 + 7) % 7 = 2 days and a Sunday 6; the added 7 keeps the remainder from going negative.
    const int nBack = (date.GetDayOfWeek() - nFirstDayOfWeek + 7) % 7;
    const COleDateTime start = date - COleDateTimeSpan(nBack, 0, 0, 0);
    return planner_dates::IsValidDate(start) ? start : date + COleDateTimeSpan(7 - nBack, 0, 0, 0);
}

BOOL CZUVIPlannerView::IsRangeInCalendar(const COleDateTime& start, const COleDateTime& end)
{
    return planner_dates::IsValidDate(start) && planner_dates::IsValidDate(end);
}

COleDateTime CZUVIPlannerView::KeepInCalendar(const COleDateTime& start, const COleDateTimeSpan& length)
{
    COleDateTime first = start;
    // Whole weeks are taken off, so the weekday stays: 27 December 9999 with a length of 6 days
    // would end in the year 10000 and becomes 20 December. An invalid start is returned unchanged,
    // and the search gives up after 8 weeks.
    for (int i = 0; i < 8 && planner_dates::IsValidDate(first) && !IsRangeInCalendar(first, first + length); ++i)
        first -= COleDateTimeSpan(7, 0, 0, 0);
    return first;
}

int CZUVIPlannerView::GetTimeDeltaMinutes(int nTimeDelta)
{
    static constexpr int minutes[] = {60, 30, 20, 15, 10, 6, 5, 4, 3, 2, 1};
    // The argument is an index into the table, not a number of minutes: 3 gives 15. Anything
    // outside 0 to 10 falls back to a full hour.
    return nTimeDelta >= 0 && nTimeDelta <= 10 ? minutes[nTimeDelta] : 60;
}

BOOL CZUVIPlannerView::CollectAppointmentImages(const CZUVIAppointment* pApp, DWORD dwFlags, int xFrom, int xTo,
                                                CArray<int, int>& images)
{
    const CSize sizeImage = CZUVIPlannerManagerCtrl::GetDefaultImageSize();
    BOOL bImagesCut = FALSE;
    int x = xFrom;
    if (sizeImage.cx != 0 && sizeImage.cy != 0)
    {
        // The recurrence image needs room for one and a half images, and its absence is not
        // reported as a cut. With images 16 wide and 40 pixels of room, it is taken (40 > 24), one
        // own image follows (24 > 16), and a second finds 8 pixels left and makes the result TRUE.
        if (pApp->IsRecurrenceClone() && (dwFlags & ZUVI_PLANNER_DRAW_APP_NO_RECURRENCE_IMAGE) == 0 &&
            xTo - x > 1.5 * sizeImage.cx)
        {
            images.Add(pApp->IsRecurrenceException() ? 1 : 0);
            x += sizeImage.cx;
        }
        if ((dwFlags & ZUVI_PLANNER_DRAW_APP_NO_IMAGES) == 0)
            for (POSITION pos = pApp->GetImages().GetHeadPosition(); pos != nullptr;)
            {
                const int nImage = pApp->GetImages().GetNext(pos);
                if (xTo - x <= sizeImage.cx)
                {
                    bImagesCut = TRUE;
                    break;
                }
                images.Add(nImage);
                x += sizeImage.cx;
            }
    }
    return bImagesCut;
}

CString CZUVIPlannerView::GetLocaleText(LCTYPE type)
{
    // The first call only asks for the length, terminating null included; 0 means failure and
    // gives an empty text.
    const int nLength = ::GetLocaleInfoW(LOCALE_USER_DEFAULT, type, nullptr, 0);
    if (nLength <= 0)
        return CString();
    CString strText;
    ::GetLocaleInfoW(LOCALE_USER_DEFAULT, type, strText.GetBuffer(nLength), nLength);
    strText.ReleaseBuffer();
    return strText;
}

BOOL CZUVIPlannerView::IsLocale24Hour()
{
    return GetLocaleText(LOCALE_ITIME).Left(1) == L"1";
}

BOOL CZUVIPlannerView::IsLocaleDayFirst()
{
    // "1" is the day-month-year order. Both month-day-year and year-month-day answer FALSE, as the
    // month comes before the day in each.
    return GetLocaleText(LOCALE_IDATE).Left(1) == L"1";
}

BOOL CZUVIPlannerView::IsLocaleDayLeadingZero()
{
    return GetLocaleText(LOCALE_IDAYLZERO).Left(1) == L"1";
}

CString CZUVIPlannerView::GetLocaleDateSeparator()
{
    return GetLocaleText(LOCALE_SDATE);
}

CString CZUVIPlannerView::GetLocaleTimeSeparator()
{
    return GetLocaleText(LOCALE_STIME);
}

int CZUVIPlannerView::GetWidestTimeWidth(CDC* pDC)
{
    // The separator is text to the format: a percent sign in it would start a conversion.
    CString strSeparator = GetLocaleTimeSeparator();
    strSeparator.Replace(L"%", L"%%");
    const CString strTime = COleDateTime(2005, 1, 1, 23, 59, 0).Format(L"%H" + strSeparator + L"%M");
    if (IsLocale24Hour())
        return pDC->GetTextExtent(strTime).cx;
    // The morning's designator can be the wider one ("am" is in the usual fonts): the room has to
    // hold "10:00am" as well as "11:59pm".
    int nWidest = 0;
    for (const int nHour : {11, 23})
    {
        // The digits stay those of 23:59 and only the designator comes from the hour, so "23:59am"
        // is compared with "23:59pm".
        CString strText = strTime + COleDateTime(2005, 1, 1, nHour, 59, 0).Format(L"%p");
        strText.MakeLower();
        nWidest = std::max(nWidest, int(pDC->GetTextExtent(strText).cx));
    }
    return nWidest;
}

CString CZUVIPlannerView::GetLocaleAMPM(BOOL bAM)
{
    return GetLocaleText(bAM ? LOCALE_S1159 : LOCALE_S2359);
}

int CZUVIPlannerView::RoundHalfUp(double x)
{
    const int r = int(x - 0.5);
    // The cast to int cuts toward zero, so the distance to r decides. For 2.5, r is 2 and the
    // result 3; for -2.5, r is -3 and the result -2: halves go up on both sides of zero. For -2.6,
    // r is -3, only 0.4 away, and stays.
    return x - r >= 0.5 ? int(x + 0.5) : r;
}
