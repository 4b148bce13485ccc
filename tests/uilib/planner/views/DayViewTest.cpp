// The day view on a real window: placement of overlapping appointments, the selection snapped to
// rows, keys, a new appointment typed into a selected slot, and resizing by a real drag.

#include "tests/uilib/planner/PlannerCtrlTestSupport.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/planner/model/ZUVIPlannerDates.h"

#include <algorithm>
#include <map>
#include <string>

namespace dayview_test
{
using namespace plannerctrltest;

TEST(DayViewLanes, EachAppointmentTakesTheLowestLaneFreeOfOverlap)
{
    struct Case
    {
        const char* name;
        std::vector<CRect> rects;
        std::vector<int> lanes;
    };
    const Case cases[] = {
        {"P 9-11, Q 9:30-10, R 10-12", {{0, 90, 10, 110}, {0, 95, 10, 100}, {0, 100, 10, 120}}, {0, 1, 1}},
        {"touching edges share a lane", {{0, 90, 10, 100}, {0, 100, 10, 110}}, {0, 0}},
        {"four at once", {{0, 0, 10, 50}, {0, 10, 10, 60}, {0, 20, 10, 70}, {0, 30, 10, 80}}, {0, 1, 2, 3}},
        {"a freed lane is taken again", {{0, 0, 10, 20}, {0, 10, 10, 40}, {0, 25, 10, 30}}, {0, 1, 0}},
        {"lowest lane, not the last", {{0, 0, 10, 100}, {0, 0, 10, 10}, {0, 5, 10, 30}, {0, 20, 10, 40}}, {0, 1, 2, 1}},
        {"nine at once, then lane 3 and lane 0 free again",
         {{0, 0, 10, 90},
          {0, 1, 10, 90},
          {0, 2, 10, 90},
          {0, 3, 10, 20},
          {0, 4, 10, 90},
          {0, 5, 10, 90},
          {0, 6, 10, 90},
          {0, 7, 10, 90},
          {0, 8, 10, 90},
          {0, 30, 10, 40},
          {0, 95, 10, 99}},
         {0, 1, 2, 3, 4, 5, 6, 7, 8, 3, 0}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CArray<CRect, CRect&> rects;
        for (CRect rect : c.rects)
            rects.Add(rect);
        CArray<int, int> lanes;
        CZUVIPlannerViewDay::AssignLanes(rects, lanes);
        ASSERT_EQ(INT_PTR(c.lanes.size()), lanes.GetSize());
        for (size_t i = 0; i < c.lanes.size(); ++i)
            EXPECT_EQ(c.lanes[i], lanes[INT_PTR(i)]) << i;
    }
}

// Bars are taken by left edge, those of equal left in the order given; an empty bar keeps the
// first lane. Bars handed over by left edge and bars out of it must stack alike.
TEST(DayViewLanes, BarsStackByLeftEdgeInWhateverOrderTheyCome)
{
    struct Case
    {
        const char* name;
        std::vector<CRect> bars;
        std::vector<int> lanes;
    };
    const Case cases[] = {
        {"in order, a freed lane taken again",
         {{0, 0, 50, 10}, {20, 0, 70, 10}, {50, 0, 60, 10}, {80, 0, 90, 10}},
         {0, 1, 0, 0}},
        {"out of order: the later bar by left edge comes first",
         {{20, 0, 70, 10}, {0, 0, 50, 10}, {50, 0, 60, 10}},
         {1, 0, 0}},
        {"out of order after bars placed in order",
         {{0, 0, 30, 10}, {10, 0, 40, 10}, {40, 0, 50, 10}, {5, 0, 45, 10}},
         {0, 2, 0, 1}},
        {"equal lefts keep their order, empty bars the first lane",
         {{30, 0, 60, 10}, {30, 0, 30, 10}, {0, 0, 40, 10}, {30, 0, 50, 10}},
         {1, 0, 0, 2}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CArray<CRect, CRect&> bars;
        for (CRect bar : c.bars)
            bars.Add(bar);
        CArray<int, int> lanes;
        CZUVIPlannerViewDay::StackBars(bars, lanes);
        ASSERT_EQ(INT_PTR(c.lanes.size()), lanes.GetSize());
        for (size_t i = 0; i < c.lanes.size(); ++i)
            EXPECT_EQ(c.lanes[i], lanes[INT_PTR(i)]) << i;
    }
}

TEST_F(PlannerWindowTest, OverlappingAppointmentsStandSideBySide)
{
    planner->SetTimeDelta(ZUVI_PLANNER_TIME_DELTA_30);
    CZUVIAppointment* p = Add(1, 9, 0, 11, 0, L"P");
    CZUVIAppointment* q = Add(1, 9, 30, 10, 0, L"Q");
    CZUVIAppointment* r = Add(1, 10, 0, 12, 0, L"R");
    CZUVIAppointment* s = Add(1, 9, 10, 9, 20, L"S");
    CZUVIAppointment* z = Add(1, 14, 0, 14, 0, L"Z");
    ASSERT_TRUE(p && q && r && s && z);
    const CRect day = DayView().GetViewRects()[0];
    const int h = DayView().GetRowHeight();
    const int gap = ZUVIGlobalUtils.ScaleForDpi(3);
    const COleDateTime zero;
    // S snaps to the whole 9:00 row and overlaps P; Q and R only touch S and Q: two lanes.
    const CRect rp = p->GetDrawRect(zero), rq = q->GetDrawRect(zero), rr = r->GetDrawRect(zero);
    const CRect rs = s->GetDrawRect(zero), rz = z->GetDrawRect(zero);
    EXPECT_EQ(h, rs.Height());
    EXPECT_EQ(h, rz.Height());  // zero length: one row
    EXPECT_EQ(4 * h, rp.Height());
    const int w = (day.right - day.left) / 2;
    std::vector<int> lefts = {rp.left - day.left, rs.left - day.left, rq.left - day.left, rr.left - day.left};
    EXPECT_EQ(0, lefts[0]);
    EXPECT_EQ(w, lefts[1]);
    EXPECT_EQ(w, lefts[2]);  // Q after S in the second lane
    EXPECT_EQ(w, lefts[3]);  // R after Q
    EXPECT_EQ(day.left + w - gap, rp.right);
    EXPECT_EQ(day.right - 2 * gap, rq.right);  // nothing overlaps Q to its right
    EXPECT_EQ(day.right - 2 * gap, rz.right);
    EXPECT_EQ(rp.top + 2 * h, rr.top);
}

TEST_F(PlannerWindowTest, SelectionSnapsToWholeRows)
{
    planner->SetTimeDelta(ZUVI_PLANNER_TIME_DELTA_30);
    CZUVIPlannerView& view = *planner->GetCurrentView();
    struct Case
    {
        COleDateTime from, to, start, end;
    };
    const Case cases[] = {
        {Date(2024, 4, 1, 9, 10), Date(2024, 4, 1, 9, 10), Date(2024, 4, 1, 9, 0), Date(2024, 4, 1, 9, 29, 59)},
        {Date(2024, 4, 1, 9, 0), Date(2024, 4, 1, 10, 0), Date(2024, 4, 1, 9, 0), Date(2024, 4, 1, 10, 29, 59)},
        {Date(2024, 4, 1, 10, 0), Date(2024, 4, 1, 9, 0), Date(2024, 4, 1, 10, 29, 59), Date(2024, 4, 1, 9, 0)},
        // outside the range: both ends become the range's start
        {Date(2024, 3, 30, 10, 0), Date(2024, 3, 30, 10, 0), Date(2024, 4, 1, 0, 0), Date(2024, 4, 1, 0, 0)},
    };
    for (const Case& c : cases)
    {
        view.SetSelection(c.from, c.to, FALSE);
        EXPECT_EQ(c.start, view.GetSelectionStart()) << c.from.Format(L"%H:%M").GetString();
        EXPECT_EQ(c.end, view.GetSelectionEnd()) << c.to.Format(L"%H:%M").GetString();
    }
}

TEST_F(PlannerWindowTest, KeysMoveTheSelectionByRowsAndPageTheDays)
{
    host.SetFocus();
    planner->SetFocus();
    editstest::PumpFor(50);
    CZUVIPlannerView& view = *planner->GetCurrentView();
    view.SetSelection(Date(2024, 4, 1, 9, 0), Date(2024, 4, 1, 9, 0), FALSE);

    editstest::Key(VK_DOWN);
    EXPECT_EQ(Date(2024, 4, 1, 10, 0), view.GetSelectionStart());
    editstest::ShiftKey(VK_DOWN);
    EXPECT_EQ(Date(2024, 4, 1, 10, 0), view.GetSelectionStart());
    EXPECT_EQ(Date(2024, 4, 1, 11, 59, 59), view.GetSelectionEnd());
    EXPECT_GE(host.Count(ZUVI_PLANNER_KEYDOWN), 2u);  // keys the view handled too

    editstest::Key(VK_HOME);
    EXPECT_EQ(Date(2024, 4, 1, 9, 0), view.GetSelectionStart());
    editstest::Key(VK_END);
    EXPECT_EQ(Date(2024, 4, 1, 17, 0), view.GetSelectionStart());

    host.received.clear();
    editstest::Key(VK_RIGHT);
    EXPECT_EQ(Date(2024, 4, 2), planner->GetDateStart());
    EXPECT_EQ(Date(2024, 4, 2, 17, 0), view.GetSelectionStart());
    EXPECT_EQ(1u, host.Count(ZUVI_PLANNER_DATE_CHANGED));

    // Tab walks the appointments of the day, and past the last selects nothing.
    CZUVIAppointment* pFirst = Add(2, 9, 0, 10, 0);
    CZUVIAppointment* pSecond = Add(2, 11, 0, 12, 0);
    editstest::Key(VK_TAB);
    EXPECT_TRUE(pFirst->IsSelected());
    editstest::Key(VK_TAB);
    EXPECT_TRUE(pSecond->IsSelected());
    EXPECT_FALSE(pFirst->IsSelected());
    editstest::Key(VK_TAB);
    EXPECT_EQ(0, planner->GetSelectedAppointmentsCount());
}

// Page keys scroll the rows by a page and carry the selection a page of rows with them; where
// the rows cannot move they select the day's first or last row. Shift keeps the anchor.
TEST_F(PlannerWindowTest, PageKeysScrollTheRowsAndCarryTheSelection)
{
    planner->SetTimeDelta(ZUVI_PLANNER_TIME_DELTA_30);
    host.SetFocus();
    planner->SetFocus();
    CZUVIPlannerView& view = *planner->GetCurrentView();
    view.OnVScroll(SB_TOP, 0, nullptr);
    view.SetSelection(Date(2024, 4, 1, 1, 0), Date(2024, 4, 1, 1, 0), FALSE);
    editstest::PumpFor(30);
    const int nPage = view.GetScrollVert().nPage;
    ASSERT_GT(nPage, 0);
    ASSERT_LT(nPage, 48) << "the rows must not all fit";
    const COleDateTimeSpan page(0, 0, 30 * nPage, 0);

    editstest::Key(VK_NEXT);
    EXPECT_EQ(std::min(nPage, 48 - nPage), view.GetScrollVert().nPos);
    EXPECT_EQ(Date(2024, 4, 1, 1, 0) + page, view.GetSelectionStart());
    EXPECT_EQ(Date(2024, 4, 1, 1, 29, 59) + page, view.GetSelectionEnd());

    editstest::ShiftKey(VK_PRIOR);
    EXPECT_EQ(0, view.GetScrollVert().nPos);
    EXPECT_EQ(Date(2024, 4, 1, 1, 29, 59) + page, view.GetSelectionStart()) << "the anchor's row stays";
    EXPECT_EQ(Date(2024, 4, 1, 1, 0), view.GetSelectionEnd());

    // At the top the rows cannot move: the first row of the day; at the bottom its last row.
    editstest::Key(VK_PRIOR);
    EXPECT_EQ(Date(2024, 4, 1), view.GetSelectionStart());
    EXPECT_EQ(Date(2024, 4, 1, 0, 29, 59), view.GetSelectionEnd());
    view.OnVScroll(SB_BOTTOM, 0, nullptr);
    editstest::Key(VK_NEXT);
    EXPECT_EQ(Date(2024, 4, 1, 23, 30), view.GetSelectionStart());
    EXPECT_EQ(Date(2024, 4, 1, 23, 59, 59), view.GetSelectionEnd());
    EXPECT_EQ(Date(2024, 4, 1), planner->GetDateStart()) << "page keys never change the day";
}

TEST_F(PlannerWindowTest, TypingIntoASelectedSlotMakesAnAppointment)
{
    // The host creates an appointment for the selected slot on Enter and opens its editor.
    host.onMessage = [&](const Notification& n)
    {
        if (n.nMessage != ZUVI_PLANNER_KEYDOWN || n.wParam != VK_RETURN || planner->GetSelectedAppointmentsCount() != 0)
            return;
        auto pApp =
            MakeAppointment(planner->GetSelectionStart(), planner->GetSelectionEnd() + COleDateTimeSpan(0, 0, 0, 1));
        CZUVIAppointment* pRaw = pApp.get();
        if (!planner->AddAppointment(pApp.release()))
            return;
        planner->SelectAppointment(pRaw, TRUE);
        planner->GetCurrentView()->StartEditing(pRaw);
    };
    const CRect cell = DayView().GetRectFromDate(Date(2024, 4, 1, 14, 0));
    ASSERT_FALSE(cell.IsRectEmpty());
    editstest::Click(Screen(cell.CenterPoint()));
    EXPECT_EQ(Date(2024, 4, 1, 14, 0), planner->GetSelectionStart());

    editstest::Key(VK_RETURN);
    ASSERT_EQ(1u, host.Count(ZUVI_PLANNER_KEYDOWN));
    ASSERT_EQ(1, planner->GetQueriedAppointmentsCount());
    CZUVIAppointment* pApp = planner->GetQueriedAppointment(0);
    ASSERT_NE(nullptr, pApp->GetInPlaceEdit());
    editstest::Type(L"Lunch");
    editstest::Key(VK_RETURN);
    editstest::PumpFor(50);
    EXPECT_EQ(nullptr, pApp->GetInPlaceEdit());
    EXPECT_STREQ(L"Lunch", pApp->GetDescription());
    EXPECT_EQ(Date(2024, 4, 1, 14, 0), pApp->GetStart());
    EXPECT_EQ(Date(2024, 4, 1, 15, 0), pApp->GetFinish());
    EXPECT_EQ(1u, host.Count(ZUVI_PLANNER_UPDATE_APPOINTMENT));
    // The editor's window is gone once its queue has been served.
    editstest::PumpFor(50);
    EXPECT_EQ(nullptr, planner->GetDlgItem(CZUVIPlannerManagerCtrl::kInPlaceEditId));
}

// An application's appointment that keeps its description out of in-place editing.
class CLockedAppointment : public CZUVIAppointment
{
public:
    BOOL StartEditing(CWnd*) override { return FALSE; }
};

TEST_F(PlannerWindowTest, AnAppointmentClassMayRefuseInPlaceEditing)
{
    CZUVIAppointment* pPlain = Add(1, 9, 0, 10, 0, L"Plain");
    auto pLocked = std::make_unique<CLockedAppointment>();
    pLocked->SetInterval(Date(2024, 4, 1, 12, 0), Date(2024, 4, 1, 13, 0));
    CZUVIAppointment* pRaw = pLocked.get();
    ASSERT_TRUE(planner->AddAppointment(pLocked.release()));
    planner->UpdateWindow();

    planner->SelectAppointment(pPlain, TRUE);
    planner->GetCurrentView()->StartEditing(pPlain);
    ASSERT_NE(nullptr, pPlain->GetInPlaceEdit()) << "the view opens editors";
    pPlain->OnEndEdit(TRUE);
    editstest::PumpFor(50);

    planner->SelectAppointment(pRaw, TRUE);
    planner->GetCurrentView()->StartEditing(pRaw);
    EXPECT_EQ(nullptr, pRaw->GetInPlaceEdit());
    EXPECT_EQ(nullptr, planner->GetDlgItem(CZUVIPlannerManagerCtrl::kInPlaceEditId));
}

TEST_F(PlannerWindowTest, DraggingTheBottomEdgeResizesAndTheHostMayRefuse)
{
    CZUVIAppointment* pApp = Add(1, 10, 0, 11, 0, L"Resize me");
    ASSERT_NE(nullptr, pApp);
    const COleDateTime zero;
    for (const bool bRefuse : {true, false})
    {
        SCOPED_TRACE(bRefuse ? "refused" : "accepted");
        host.answers[ZUVI_PLANNER_BEFORE_UPDATE_APPOINTMENT] = bRefuse ? -1 : 0;
        const CRect rect = pApp->GetDrawRect(zero);
        const CPoint edge(rect.CenterPoint().x, rect.bottom - 1);
        ASSERT_EQ(HITTEST_APPOINTMENT_BOTTOM, planner->HitTest(edge));
        const CRect target = DayView().GetRectFromDate(Date(2024, 4, 1, 12, 0));
        editstest::Press(Screen(edge));
        editstest::MoveMouse(Screen(CPoint(edge.x, target.CenterPoint().y - 4)));
        editstest::MoveMouse(Screen(CPoint(edge.x, target.CenterPoint().y)));
        editstest::Release(Screen(CPoint(edge.x, target.CenterPoint().y)));
        EXPECT_FALSE(planner->IsCaptured());
        EXPECT_EQ(Date(2024, 4, 1, 10, 0), pApp->GetStart());
        EXPECT_EQ(bRefuse ? Date(2024, 4, 1, 11, 0) : Date(2024, 4, 1, 13, 0), pApp->GetFinish());
    }
    EXPECT_EQ(1u, host.Count(ZUVI_PLANNER_UPDATE_APPOINTMENT));
}

TEST_F(PlannerWindowTest, EscapeWhileResizingPutsTheTimesBack)
{
    CZUVIAppointment* pApp = Add(1, 10, 0, 11, 0);
    const CRect rect = pApp->GetDrawRect(COleDateTime());
    const CPoint edge(rect.CenterPoint().x, rect.bottom - 1);
    const CRect target = DayView().GetRectFromDate(Date(2024, 4, 1, 13, 0));
    editstest::Press(Screen(edge));
    editstest::MoveMouse(Screen(CPoint(edge.x, target.CenterPoint().y)));
    EXPECT_EQ(Date(2024, 4, 1, 14, 0), pApp->GetFinish());
    editstest::Key(VK_ESCAPE);
    EXPECT_FALSE(planner->IsCaptured());
    EXPECT_EQ(Date(2024, 4, 1, 11, 0), pApp->GetFinish());
    editstest::SendMouse(MOUSEEVENTF_LEFTUP);
    editstest::PumpFor(60);
    EXPECT_EQ(0u, host.Count(ZUVI_PLANNER_UPDATE_APPOINTMENT));
}

// The press, the moves and the release all wait in the queue before the planner takes the press, as
// on a loaded machine: the resize starts where the button went down, not where the mouse is by then.
TEST_F(PlannerWindowTest, AResizeWhosePressIsTakenAfterTheMouseMovedOnStartsWhereTheButtonWentDown)
{
    CZUVIAppointment* pApp = Add(1, 10, 0, 11, 0);
    const CRect rect = pApp->GetDrawRect(COleDateTime());
    const CPoint edge(rect.CenterPoint().x, rect.bottom - 1);
    const CRect target = DayView().GetRectFromDate(Date(2024, 4, 1, 12, 0));
    editstest::Drag(Screen(edge), Screen(CPoint(edge.x, target.CenterPoint().y)));
    EXPECT_TRUE(
        PumpUntil([&] { return !planner->IsCaptured() && host.Count(ZUVI_PLANNER_UPDATE_APPOINTMENT) > 0; }, 30000));
    EXPECT_EQ(Date(2024, 4, 1, 10, 0), pApp->GetStart());
    EXPECT_EQ(Date(2024, 4, 1, 13, 0), pApp->GetFinish());
    EXPECT_EQ(1u, host.Count(ZUVI_PLANNER_UPDATE_APPOINTMENT));
}

// The client area as it is on the screen, row by row.
std::vector<DWORD> ClientImage(CWnd& wnd)
{
    CRect rect;
    wnd.GetClientRect(rect);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = rect.Width();
    info.bmiHeader.biHeight = -rect.Height();
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* pBits = nullptr;
    HDC hdc = ::GetDC(wnd.GetSafeHwnd());
    HDC hdcMem = ::CreateCompatibleDC(hdc);
    HBITMAP hbm = ::CreateDIBSection(hdc, &info, DIB_RGB_COLORS, &pBits, nullptr, 0);
    HGDIOBJ hOld = ::SelectObject(hdcMem, hbm);
    ::BitBlt(hdcMem, 0, 0, rect.Width(), rect.Height(), hdc, 0, 0, SRCCOPY);
    ::GdiFlush();
    const auto* pPixels = static_cast<const DWORD*>(pBits);
    std::vector<DWORD> image(pPixels, pPixels + size_t(rect.Width()) * size_t(rect.Height()));
    ::SelectObject(hdcMem, hOld);
    ::DeleteObject(hbm);
    ::DeleteDC(hdcMem);
    ::ReleaseDC(wnd.GetSafeHwnd(), hdc);
    return image;
}

// A scroll by rows moves the pixels and paints only what it uncovers: every step must look, and
// hit-test, exactly as a whole layout and repaint of the same position do. The pieces cross the
// view's top and bottom edges on the way, one of them selected with its handles.
TEST_F(PlannerWindowTest, AScrollByRowsShowsWhatAWholeRepaintShows)
{
    planner->SetTimeDelta(ZUVI_PLANNER_TIME_DELTA_15);
    CZUVIAppointment* pLong = Add(1, 5, 0, 11, 30, L"Long morning with a subject that is cut");
    ASSERT_TRUE(Add(1, 6, 30, 7, 30, L"Beside it") && Add(1, 13, 0, 13, 30, L"Short") &&
                Add(1, 16, 0, 22, 0, L"Evening"));
    planner->SelectAppointment(pLong, TRUE);
    CZUVIPlannerView* pView = planner->GetCurrentView();
    pView->OnVScroll(SB_TOP, 0, nullptr);
    editstest::PumpFor(30);
    // where a click on each appointment starts editing, as far as the rows area shows it
    auto hitRects = [this, pView]
    {
        std::vector<std::string> rects;
        for (INT_PTR i = 0; i < planner->GetQueriedAppointmentsCount(); ++i)
        {
            CRect rect;
            if (!rect.IntersectRect(planner->GetQueriedAppointment(i)->GetEditHitRect(COleDateTime()),
                                    pView->GetAppsRect()))
                rect.SetRectEmpty();
            rects.push_back(std::to_string(rect.left) + "," + std::to_string(rect.top) + "," +
                            std::to_string(rect.right) + "," + std::to_string(rect.bottom));
        }
        return rects;
    };
    auto differingPixels = [](const std::vector<DWORD>& a, const std::vector<DWORD>& b)
    {
        size_t n = a.size() > b.size() ? a.size() - b.size() : b.size() - a.size();
        for (size_t i = 0; i < std::min(a.size(), b.size()); ++i)
            n += a[i] != b[i] ? 1 : 0;
        return n;
    };
    int nScrolled = 0;
    for (const UINT nCode : {SB_LINEDOWN, SB_LINEDOWN, SB_PAGEDOWN, SB_LINEDOWN, SB_LINEUP, SB_PAGEUP, SB_LINEUP})
    {
        SCOPED_TRACE(testing::Message() << "scroll code " << nCode << " after " << nScrolled << " scrolls");
        if (!pView->OnVScroll(nCode, 0, nullptr))
            continue;
        ++nScrolled;
        editstest::PumpFor(30);
        const std::vector<DWORD> scrolled = ClientImage(*planner);
        const std::vector<std::string> scrolledHits = hitRects();
        pView->AdjustLayout(TRUE);
        editstest::PumpFor(30);
        EXPECT_EQ(0u, differingPixels(ClientImage(*planner), scrolled));
        EXPECT_EQ(hitRects(), scrolledHits);
    }
    EXPECT_GE(nScrolled, 5);
}

// A burst of row steps shows each step's rows at once and leaves the scroll bar's thumb to the
// message loop's next paint, which draws it once at the last position.
TEST_F(PlannerWindowTest, RowStepsPaintTheRowsAtOnceAndTheBarOncePerBurst)
{
    planner->SetTimeDelta(ZUVI_PLANNER_TIME_DELTA_15);
    ASSERT_TRUE(Add(1, 9, 0, 10, 0, L"Nine"));
    CZUVIPlannerView* pView = planner->GetCurrentView();
    pView->OnVScroll(SB_TOP, 0, nullptr);
    editstest::PumpFor(30);
    CScrollBar* pBar = planner->GetScrollBarCtrl(SB_VERT);
    ASSERT_NE(nullptr, pBar);
    for (int i = 0; i < 3; ++i)
    {
        ASSERT_TRUE(pView->OnVScroll(SB_LINEDOWN, 0, nullptr));
        EXPECT_FALSE(planner->GetUpdateRect(nullptr)) << "step " << i;
        EXPECT_TRUE(pBar->GetUpdateRect(nullptr)) << "step " << i;
    }
    EXPECT_EQ(3, pBar->GetScrollPos());
    editstest::PumpFor(30);
    EXPECT_FALSE(pBar->GetUpdateRect(nullptr));
}

// The rows scroll within their range, and asking for a time, the earliest start or the latest
// finish puts its row at the bottom of the view, or at the top when it lies above.
TEST_F(PlannerWindowTest, TheRowsStayInTheirRangeAndBringTimesIntoSight)
{
    planner->SetTimeDelta(ZUVI_PLANNER_TIME_DELTA_15);
    planner->SetViewHours(0, 20);
    ASSERT_TRUE(Add(1, 10, 0, 11, 0, L"Ten") && Add(1, 9, 30, 9, 45, L"Half past nine"));
    CZUVIPlannerViewDay& view = DayView();
    const CZUVIPlannerView::XScroll& rows = view.GetScrollVert();
    ASSERT_EQ(84 - 1, rows.nMax) << "rows from 0:00 to 20:59";
    const int nPage = rows.nPage;
    ASSERT_GT(nPage, 2);
    ASSERT_LT(nPage, 40) << "the rows must not all fit";
    const auto bottomRowAt = [nPage](int nRow) { return std::max(nRow + 1 - nPage, 0); };

    EXPECT_TRUE(view.OnVScroll(SB_BOTTOM, 0, nullptr));
    EXPECT_EQ(84 - nPage, rows.nPos);
    EXPECT_FALSE(view.OnVScroll(SB_LINEDOWN, 0, nullptr));
    view.OnVScroll(SB_TOP, 0, nullptr);
    EXPECT_FALSE(view.OnVScroll(SB_LINEUP, 0, nullptr));
    EXPECT_EQ(0, rows.nPos);

    // a time after the last view hour shows that hour's row of the same minute
    view.EnsureVisibleTime(Date(2024, 4, 1, 23, 30), FALSE);
    EXPECT_EQ(bottomRowAt(82), rows.nPos);
    // earliest start: 9:30 from below, at the bottom again when asked whole from above
    view.EnsureVisiblePosition(VISIBLE_EARLIEST_START, FALSE);
    EXPECT_EQ(38, rows.nPos) << "a row above the view comes to its top";
    view.OnVScroll(SB_TOP, 0, nullptr);
    view.EnsureVisiblePosition(VISIBLE_EARLIEST_START, FALSE);
    EXPECT_EQ(bottomRowAt(38), rows.nPos);
    // the latest finish, 11:00
    view.OnVScroll(SB_TOP, 0, nullptr);
    view.EnsureVisiblePosition(VISIBLE_LATEST_FINISH, FALSE);
    EXPECT_EQ(bottomRowAt(44), rows.nPos);
    // The icon search covers the one day; beside the time bar a band gets one pair at most.
    EXPECT_EQ(1, view.AdjustUpDownIcons(FALSE));
    const CRect band(0, 0, 100, view.GetAllDayHeight());
    EXPECT_EQ(2, view.AddAllDayUpDownIcon(3, band));
    EXPECT_EQ(0, view.AddAllDayUpDownIcon(3, band));
}

// The wheel over the all-day band scrolls the band a row per notch once it holds more rows than
// it shows; until then, and over the time rows, the wheel scrolls the time rows.
TEST_F(PlannerWindowTest, TheWheelScrollsTheAllDayBandOnlyWhenItHasMoreRowsThanItShows)
{
    planner->SetTimeDelta(ZUVI_PLANNER_TIME_DELTA_15);
    host.SetFocus();
    planner->SetFocus();
    const auto addAllDay = [this](int nCount)
    {
        for (int i = 0; i < nCount; ++i)
        {
            auto pApp = MakeAppointment(Date(2024, 4, 1), Date(2024, 4, 1), L"All day");
            pApp->SetAllDay(TRUE);
            ASSERT_TRUE(planner->AddAppointment(pApp.release()));
        }
    };
    const auto wheelDownAt = [this](CPoint point)
    {
        const CPoint screen = Screen(point);
        ::SetCursorPos(screen.x, screen.y);
        INPUT input{};
        input.type = INPUT_MOUSE;
        input.mi.dwFlags = MOUSEEVENTF_WHEEL;
        input.mi.mouseData = DWORD(-WHEEL_DELTA);
        ::SendInput(1, &input, sizeof input);
        editstest::PumpFor(50);
    };
    const auto overBand = [this] { return DayView().GetAppsRect().TopLeft() + CPoint(20, -3); };
    const CZUVIPlannerView::XScroll& rows = DayView().GetScrollVert();
    const CZUVIPlannerView::XScroll& band = DayView().GetScrollHeader();

    addAllDay(1);
    ASSERT_EQ(0, band.nMax);
    DayView().OnVScroll(SB_TOP, 0, nullptr);
    wheelDownAt(overBand());
    EXPECT_GT(rows.nPos, 0) << "a band that shows all its rows leaves the wheel to the time rows";

    addAllDay(19);
    ASSERT_GT(band.nMax, 0);
    DayView().OnVScroll(SB_TOP, 0, nullptr);
    wheelDownAt(overBand());
    EXPECT_EQ(1, band.nPos);
    EXPECT_EQ(0, rows.nPos);
    wheelDownAt(DayView().GetAppsRect().CenterPoint());
    EXPECT_EQ(1, band.nPos);
    EXPECT_GT(rows.nPos, 0);
}

// The drop target's auto-scroll code holds the horizontal scroll code in its low byte and the
// vertical one in its high byte (0xFF: none): a drag near the bottom scrolls the rows down, and
// the day view, which has no horizontal bar, never scrolls sideways.
TEST_F(PlannerWindowTest, AutoScrollCodesMoveTheRowsAlongTheirOwnBar)
{
    planner->SetTimeDelta(ZUVI_PLANNER_TIME_DELTA_15);
    CZUVIPlannerView* pView = planner->GetCurrentView();
    pView->OnVScroll(SB_TOP, 0, nullptr);
    ASSERT_GT(pView->GetScrollVert().nMax, 0);
    EXPECT_FALSE(pView->OnScroll(MAKEWORD(SB_LINEDOWN, 0xFF), 0, FALSE));
    EXPECT_FALSE(pView->OnScroll(MAKEWORD(0xFF, 0xFF), 0, FALSE));
    EXPECT_TRUE(pView->OnScroll(MAKEWORD(0xFF, SB_LINEDOWN), 0, FALSE));
    EXPECT_EQ(pView->GetScrollVert().nPos, 0);
    EXPECT_TRUE(pView->OnScroll(MAKEWORD(0xFF, SB_LINEDOWN), 0, TRUE));
    const int nDown = pView->GetScrollVert().nPos;
    EXPECT_GT(nDown, 0);
    pView->OnScroll(MAKEWORD(SB_LINEUP, SB_LINEUP), 0, TRUE);
    EXPECT_LT(pView->GetScrollVert().nPos, nDown);
}

TEST_F(PlannerWindowTest, SelectedCellsPaintInTheSelectionColour)
{
    CZUVIPlannerView& view = *planner->GetCurrentView();
    view.SetSelection(Date(2024, 4, 1, 10, 0), Date(2024, 4, 1, 10, 0), TRUE);
    editstest::PumpFor(50);
    const CRect selected = DayView().GetRectFromDate(Date(2024, 4, 1, 10, 0));
    const CRect other = DayView().GetRectFromDate(Date(2024, 4, 1, 12, 0));
    const COLORREF clrSelection = CZUVIVisualManager::GetCurrentManager()->GetPlannerSelectionColor(&view);
    const CPoint inside(selected.right - 10, selected.CenterPoint().y);
    EXPECT_EQ(clrSelection, editstest::ClientPixel(*planner, inside));
    EXPECT_NE(clrSelection, editstest::ClientPixel(*planner, CPoint(other.right - 10, other.CenterPoint().y)));
}
}  // namespace dayview_test

namespace dayview_test
{
TEST_F(PlannerWindowTest, TheModernThemesFlagsLayOutAndPaintAWorkWeek)
{
    // Two-part captions, large fonts, no up and down icons, plain strips, the full-width time line.
    planner->SetDrawFlags(0xFEFFEB5C);
    planner->SetType(ZUVI_PLANNER_TYPE_WORK_WEEK);
    Add(1, 9, 0, 11, 0, L"Planning");
    Add(1, 9, 30, 10, 0, L"Call");
    Add(2, 13, 0, 14, 0, L"Lunch");
    editstest::PumpFor(50);
    EXPECT_EQ(5, planner->GetCurrentView()->GetViewRects().GetSize());
    EXPECT_GT(DayView().GetHeaderHeight(), DayView().GetRowHeight());
}
}  // namespace dayview_test

namespace dayview_test
{
// A client rectangle of the planner in its window's coordinates.
CRect InWindow(CWnd& wnd, CRect rect)
{
    wnd.ClientToScreen(&rect);
    CRect rectWindow;
    wnd.GetWindowRect(rectWindow);
    rect.OffsetRect(-rectWindow.left, -rectWindow.top);
    return rect;
}

int CountOtherPixels(CWnd& wnd, const CRect& rectClient, COLORREF clr)
{
    const CRect rect = InWindow(wnd, rectClient);
    return rect.Width() * rect.Height() - editstest::CountWindowPixels(wnd, rect, clr);
}

// The piece of an appointment that holds its start or finish edge.
CRect EndPiece(const CZUVIAppointment& app, DWORD dwEnd)
{
    const CZUVIAppointmentDSExMap& parts = app.GetDrawParts();
    for (int i = 0; i < parts.GetCount(); ++i)
        if ((parts.GetAt(i)->GetBorder() & dwEnd) != 0)
            return parts.GetAt(i)->GetRect();
    return app.GetDrawRect(COleDateTime());
}

// The coloured part of a duration strip stands for the exact times within the rows, in each of
// its forms: bordered on the window colour, plain (cut to the appointment's shape), or none.
TEST_F(PlannerWindowTest, TheDurationStripColoursTheExactTimesInEachForm)
{
    const COLORREF clrDuration = RGB(220, 0, 0);
    struct Case
    {
        const char* name;
        DWORD dwFlags;
        bool bStrip;    // the coloured part is drawn
        bool bDivider;  // a frame-coloured line divides the strip from the body
    };
    const Case cases[] = {
        {"bordered", 0, true, true},
        {"plain", ZUVI_PLANNER_DRAW_APP_DURATION_PLAIN, true, false},
        {"plain, rounded", ZUVI_PLANNER_DRAW_APP_DURATION_PLAIN | ZUVI_PLANNER_DRAW_APP_ROUNDED_CORNERS, true, false},
        {"none", ZUVI_PLANNER_DRAW_APP_NO_DURATION, false, false},
    };
    planner->SetTimeDelta(ZUVI_PLANNER_TIME_DELTA_30);
    CZUVIAppointment* pApp = Add(1, 10, 10, 10, 50);
    ASSERT_NE(nullptr, pApp);
    pApp->SetDurationColor(clrDuration);
    const int s6 = ZUVIGlobalUtils.ScaleForDpi(6);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        planner->SetDrawFlags(c.dwFlags, TRUE);
        editstest::PumpFor(50);
        const CRect box = pApp->GetDrawRect(COleDateTime());
        const int h = DayView().GetRowHeight();
        ASSERT_EQ(2 * h, box.Height());  // rows 10:00 and 10:30
        const int xStrip = box.left + s6 / 2;
        // 10:10 is a third of a row below the box's top, 10:50 a third of a row above its bottom
        const int yTop = box.top + h / 3, yBottom = box.bottom - h / 3;
        EXPECT_EQ(c.bStrip, clrDuration == editstest::ClientPixel(*planner, CPoint(xStrip, box.CenterPoint().y)));
        EXPECT_NE(clrDuration, editstest::ClientPixel(*planner, CPoint(xStrip, yTop - 3)));
        EXPECT_NE(clrDuration, editstest::ClientPixel(*planner, CPoint(xStrip, yBottom + 3)));
        if (c.bStrip)
        {
            EXPECT_EQ(clrDuration, editstest::ClientPixel(*planner, CPoint(xStrip, yTop + 2)));
            EXPECT_EQ(clrDuration, editstest::ClientPixel(*planner, CPoint(xStrip, yBottom - 2)));
            EXPECT_EQ(!c.bDivider,
                      clrDuration == editstest::ClientPixel(*planner, CPoint(box.left + s6, box.CenterPoint().y)));
        }
    }
}

// Bars in the all-day band: a multi-day timed appointment shows its times at its real ends (as
// clock icons, or as texts under the multi-day time text flag), and the all-day duration flag
// gives bars a strip in the duration colour.
TEST_F(PlannerWindowTest, AllDayBarsShowTheirTimesAndTheirStrip)
{
    planner->SetType(ZUVI_PLANNER_TYPE_WORK_WEEK);
    auto pLong = MakeAppointment(Date(2024, 4, 1, 10, 0), Date(2024, 4, 3, 14, 0), L"");
    auto pAllDay = MakeAppointment(Date(2024, 4, 4, 0, 0), Date(2024, 4, 4, 0, 0), L"");
    pAllDay->SetAllDay(TRUE);
    pAllDay->SetDurationColor(RGB(220, 0, 0));
    CZUVIAppointment* pTimes = pLong.get();
    CZUVIAppointment* pStrip = pAllDay.get();
    ASSERT_TRUE(planner->AddAppointment(pLong.release()) && planner->AddAppointment(pAllDay.release()));
    const int s6 = ZUVIGlobalUtils.ScaleForDpi(6);
    for (const DWORD dwFlags : {DWORD(0), DWORD(ZUVI_PLANNER_DRAW_APP_MULTIDAY_TIME_TEXT)})
    {
        SCOPED_TRACE(dwFlags);
        planner->SetDrawFlags(dwFlags, TRUE);
        editstest::PumpFor(50);
        const CRect start = EndPiece(*pTimes, CZUVIAppointmentDrawStruct::BORDER_START);
        const CRect finish = EndPiece(*pTimes, CZUVIAppointmentDrawStruct::BORDER_FINISH);
        ASSERT_FALSE(start.IsRectEmpty());
        ASSERT_LT(start.top, DayView().GetAppsRect().top);  // in the band
        const COLORREF clrBack = editstest::ClientPixel(*planner, start.CenterPoint());
        // Inside the frame, by the start and by the finish: something other than the bar's body.
        const CRect atStart(start.left + 6, start.top + 2, start.left + 6 + 14, start.bottom - 2);
        const CRect atFinish(finish.right - 6 - 14, finish.top + 2, finish.right - 6, finish.bottom - 2);
        EXPECT_GT(CountOtherPixels(*planner, atStart, clrBack), 4);
        EXPECT_GT(CountOtherPixels(*planner, atFinish, clrBack), 4);
        EXPECT_EQ(0, CountOtherPixels(*planner, CRect(start.CenterPoint(), CSize(20, 4)) - CPoint(10, 2), clrBack));
    }
    const CRect bar = pStrip->GetDrawRect(COleDateTime());
    ASSERT_FALSE(bar.IsRectEmpty());
    const CPoint inStrip(bar.left + 1 + s6 / 2, bar.CenterPoint().y);
    planner->SetDrawFlags(0, TRUE);
    editstest::PumpFor(50);
    EXPECT_NE(RGB(220, 0, 0), editstest::ClientPixel(*planner, inStrip));
    planner->SetDrawFlags(ZUVI_PLANNER_DRAW_APP_DURATION_ALLDAY, TRUE);
    editstest::PumpFor(50);
    EXPECT_EQ(RGB(220, 0, 0), editstest::ClientPixel(*planner, inStrip));
}

// The all-day band of a work week: each bar, taken by its first shown day, stands on the lowest
// row that no bar it overlaps holds, spanning its shown days; a row frees once its bar has ended.
TEST_F(PlannerWindowTest, AllDayBarsStackOnTheLowestRowFreeOnTheirDays)
{
    planner->SetType(ZUVI_PLANNER_TYPE_WORK_WEEK);
    struct Bar
    {
        const wchar_t* name;
        COleDateTime start, finish;
        BOOL bAllDay;
        int nFirst, nLast;  // shown days, Monday 0
        int nRow;
    };
    const Bar bars[] = {
        {L"H: from the Saturday before", Date(2024, 3, 30), Date(2024, 4, 2), TRUE, 0, 1, 0},
        {L"A: Monday to Wednesday", Date(2024, 4, 1), Date(2024, 4, 3), TRUE, 0, 2, 1},
        {L"F: Monday", Date(2024, 4, 1), Date(2024, 4, 1), TRUE, 0, 0, 2},
        {L"B: Tuesday, where F has ended", Date(2024, 4, 2), Date(2024, 4, 2), TRUE, 1, 1, 2},
        {L"C: timed, Tuesday to Thursday", Date(2024, 4, 2, 10, 0), Date(2024, 4, 4, 14, 0), FALSE, 1, 3, 3},
        {L"E: Wednesday to Friday, the lowest row again", Date(2024, 4, 3), Date(2024, 4, 5), TRUE, 2, 4, 0},
        {L"D: Thursday, where A has ended", Date(2024, 4, 4), Date(2024, 4, 4), TRUE, 3, 3, 1},
        {L"G: Friday", Date(2024, 4, 5), Date(2024, 4, 5), TRUE, 4, 4, 1},
    };
    std::vector<CZUVIAppointment*> apps;
    for (const Bar& bar : bars)
    {
        auto pApp = MakeAppointment(bar.start, bar.finish, bar.name);
        pApp->SetAllDay(bar.bAllDay);
        apps.push_back(pApp.get());
        ASSERT_TRUE(planner->AddAppointment(pApp.release()));
    }
    editstest::PumpFor(50);
    const CArray<CRect, CRect&>& days = DayView().GetViewRects();
    ASSERT_EQ(5, days.GetSize());
    const int h = DayView().GetRowHeight();
    const int y0 = apps[0]->GetDrawRect(kMonday).top;
    for (size_t i = 0; i < apps.size(); ++i)
    {
        const Bar& bar = bars[i];
        SCOPED_TRACE(CStringA(bar.name).GetString());
        const CRect expected(days[bar.nFirst].left, y0 + bar.nRow * (h + 2), days[bar.nLast].right,
                             y0 + bar.nRow * (h + 2) + h);
        EXPECT_EQ(expected, apps[i]->GetDrawRect(kMonday + COleDateTimeSpan(bar.nFirst, 0, 0, 0)));
    }
    EXPECT_LT(y0, DayView().GetAppsRect().top);
}
}  // namespace dayview_test

namespace dayview_test
{
// A text too long for its narrow one-row box ends in an ellipsis, not in a letter cut through:
// the last column with ink holds only the dots on the baseline. The times are shown where they are
// not whole rows; a box of whole rows shows its description alone.
TEST_F(PlannerWindowTest, ANarrowBoxEndsItsTextWithAnEllipsis)
{
    planner->SetTimeDelta(ZUVI_PLANNER_TIME_DELTA_30);
    const struct
    {
        const char* name;
        int nStartMinute, nFinishMinute;
        LPCTSTR lpszText;
    } cases[] = {{"times", 5, 20, L""}, {"description", 0, 30, L"Weekly planning meeting"}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        planner->RemoveAllAppointments();
        CZUVIAppointment* pLast = nullptr;
        for (int i = 0; i < 10; ++i)
            pLast = Add(1, 9, c.nStartMinute, 9, c.nFinishMinute, c.lpszText);
        ASSERT_NE(nullptr, pLast);
        planner->RedrawWindow();
        editstest::PumpFor(50);
        CRect inside = pLast->GetDrawRect(COleDateTime());
        inside.DeflateRect(ZUVIGlobalUtils.ScaleForDpi(6) + 2, 1, 2, 1);
        ASSERT_GT(inside.Width(), 10);

        HDC hdc = ::GetDC(planner->GetSafeHwnd());
        std::map<COLORREF, int> counts;
        for (int y = inside.top; y < inside.bottom; ++y)
            for (int x = inside.left; x < inside.right; ++x)
                ++counts[::GetPixel(hdc, x, y)];
        const COLORREF clrBack =
            std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) { return a.second < b.second; })->first;
        int xLast = -1, yBaseline = -1;
        for (int y = inside.top; y < inside.bottom; ++y)
            for (int x = inside.left; x < inside.right; ++x)
                if (::GetPixel(hdc, x, y) != clrBack)
                    xLast = std::max(xLast, x), yBaseline = std::max(yBaseline, y);
        EXPECT_GT(xLast, inside.left + 20) << "the text is drawn";
        for (int y = inside.top; y < yBaseline - 2; ++y)
            EXPECT_EQ(::GetPixel(hdc, xLast, y), clrBack) << "a letter is cut at " << y;
        ::ReleaseDC(planner->GetSafeHwnd(), hdc);
    }
}

// Painting one date tells which of its timed appointments lie out of sight above (bit 0) and
// below (bit 1) the rows shown.
TEST_F(PlannerWindowTest, APaintOfOneDateTellsWhereItsHiddenAppointmentsLie)
{
    struct Case
    {
        const char* name;
        int nStartHour;
        BYTE nExpected;
    };
    const Case cases[] = {{"above", 1, 1}, {"below", 22, 2}, {"shown", 12, 0}};
    planner->SetTimeDelta(ZUVI_PLANNER_TIME_DELTA_15);
    CClientDC dcWindow(planner.get());
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(&dcWindow));
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&dcWindow, 600, 600));
    CBitmap* pOld = dc.SelectObject(&bitmap);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        planner->RemoveAllAppointments();
        ASSERT_NE(nullptr, Add(1, c.nStartHour, 0, c.nStartHour + 1, 0));
        DayView().OnVScroll(SB_THUMBPOSITION, 32, nullptr);  // 8:00 at the top
        editstest::PumpFor(30);
        ASSERT_EQ(32, DayView().GetFirstViewRow());
        EXPECT_EQ(c.nExpected, DayView().OnDrawAppointments(&dc, DayView().GetAppsRect(), Date(2024, 4, 1)));
    }
    dc.SelectObject(pOld);
}

// At the first and last days a date can hold, a key that would page the day kinds past them is
// refused: the range, the date and the selection stay, and no date change is reported. A full
// week that would end past the last day shows the last whole week instead.
TEST_F(PlannerWindowTest, DayKindsStopPagingAtTheEndsOfTheCalendar)
{
    host.SetFocus();
    planner->SetFocus();
    editstest::PumpFor(50);
    struct Case
    {
        const char* name;
        int nType;
        COleDateTime selected;
        UINT nKey;
    };
    const Case cases[] = {
        {"day, right", ZUVI_PLANNER_TYPE_DAY, Date(9999, 12, 31, 9, 0), VK_RIGHT},
        {"day, left", ZUVI_PLANNER_TYPE_DAY, Date(100, 1, 1, 9, 0), VK_LEFT},
        {"work week, right", ZUVI_PLANNER_TYPE_WORK_WEEK, Date(9999, 12, 31, 9, 0), VK_RIGHT},
        {"work week, down", ZUVI_PLANNER_TYPE_WORK_WEEK, Date(9999, 12, 31, 23, 0), VK_DOWN},
        {"full week, right", ZUVI_PLANNER_TYPE_FULL_WEEK, Date(9999, 12, 30, 9, 0), VK_RIGHT},
    };
    const COleDateTime lastSecond = Date(9999, 12, 31, 23, 59, 59);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        planner->SetType(c.nType);
        planner->SetDate(c.selected, TRUE);
        const COleDateTime start = planner->GetDateStart();
        const COleDateTime end = planner->GetDateEnd();
        ASSERT_TRUE(end.GetStatus() == COleDateTime::valid);
        EXPECT_LE(end, lastSecond);
        EXPECT_EQ(planner->GetCurrentView()->GetViewDuration() - 1, (end - start).GetDays());
        // The edge day of the range, at the hour the case asks for.
        const COleDateTime edge = c.nKey == VK_LEFT ? start : planner_dates::CutToDay(end);
        const COleDateTime selected = edge + COleDateTimeSpan(0, c.selected.GetHour(), 0, 0);
        // The current date on the edge day, where a full week at the end may have left it outside.
        planner->SetDate(edge, TRUE);
        ASSERT_EQ(start, planner->GetDateStart());
        planner->GetCurrentView()->SetSelection(selected, selected, FALSE);
        host.received.clear();

        editstest::Key(c.nKey);
        EXPECT_EQ(start, planner->GetDateStart());
        EXPECT_EQ(end, planner->GetDateEnd());
        EXPECT_TRUE(planner->GetDate().GetStatus() == COleDateTime::valid);
        EXPECT_TRUE(planner->GetCurrentView()->GetSelectionStart().GetStatus() == COleDateTime::valid);
        EXPECT_TRUE(planner->GetCurrentView()->GetSelectionEnd().GetStatus() == COleDateTime::valid);
        EXPECT_EQ(0u, host.Count(ZUVI_PLANNER_DATE_CHANGED));
    }
}

// A week that holds 1 January 100 would begin before the first day a date can hold: the week
// kinds show the first whole week instead, no cell stands for an earlier day, and a key that would
// page back is refused.
TEST_F(PlannerWindowTest, WeekKindsAtTheFirstDayShowTheFirstWholeWeek)
{
    host.SetFocus();
    planner->SetFocus();
    editstest::PumpFor(50);
    const COleDateTime firstDay = Date(100, 1, 1);
    for (const int nType :
         {ZUVI_PLANNER_TYPE_WEEK, ZUVI_PLANNER_TYPE_MONTH, ZUVI_PLANNER_TYPE_WORK_WEEK, ZUVI_PLANNER_TYPE_FULL_WEEK})
    {
        SCOPED_TRACE(nType);
        planner->SetType(nType);
        planner->SetDate(firstDay + COleDateTimeSpan(0, 9, 0, 0), TRUE);
        editstest::PumpFor(30);
        const COleDateTime start = planner->GetDateStart();
        const COleDateTime end = planner->GetDateEnd();
        ASSERT_TRUE(start.GetStatus() == COleDateTime::valid);
        ASSERT_TRUE(end.GetStatus() == COleDateTime::valid);
        EXPECT_GE(start, firstDay);
        EXPECT_LT(start, firstDay + COleDateTimeSpan(7, 0, 0, 0));
        EXPECT_EQ(planner->GetCurrentView()->GetViewDuration() - 1, (end - start).GetDays());
        EXPECT_TRUE(planner->GetDate().GetStatus() == COleDateTime::valid);

        // Every point of the days gives a day of the range.
        CZUVIPlannerView& view = *planner->GetCurrentView();
        CRect client;
        planner->GetClientRect(client);
        int nDayPoints = 0;
        for (int y = client.top; y < client.bottom; y += 6)
            for (int x = client.left; x < client.right; x += 6)
            {
                const int nHit = view.HitTestArea(CPoint(x, y));
                if (nHit != HITTEST_CLIENT && nHit != HITTEST_DAY_CAPTION)
                    continue;
                ++nDayPoints;
                const COleDateTime date = view.GetDateFromPoint(CPoint(x, y));
                ASSERT_TRUE(date.GetStatus() == COleDateTime::valid) << x << "," << y;
                ASSERT_GE(date, start) << x << "," << y;
            }
        EXPECT_GT(nDayPoints, 0);

        // A key that would page before the range moves nothing.
        planner->SetDate(start, TRUE);
        view.SetSelection(start + COleDateTimeSpan(0, 9, 0, 0), start + COleDateTimeSpan(0, 9, 0, 0), FALSE);
        host.received.clear();
        for (const UINT nKey : {UINT(VK_LEFT), UINT(VK_PRIOR)})
            editstest::Key(nKey);
        EXPECT_EQ(start, planner->GetDateStart());
        EXPECT_EQ(end, planner->GetDateEnd());
        EXPECT_TRUE(view.GetSelectionStart().GetStatus() == COleDateTime::valid);
        EXPECT_GE(view.GetSelectionStart(), start);
        EXPECT_EQ(0u, host.Count(ZUVI_PLANNER_DATE_CHANGED));
    }
}

// An appointment shorter than a minute that starts on a row boundary spans no row: its strip is
// the small triangle at the top of the box, not a strip over the whole row.
TEST_F(PlannerWindowTest, AnAppointmentUnderAMinuteShowsTheNoLengthMark)
{
    const COLORREF clrDuration = RGB(220, 0, 0);
    planner->SetTimeDelta(ZUVI_PLANNER_TIME_DELTA_30);
    auto pOwned = MakeAppointment(Date(2024, 4, 1, 9, 0, 0), Date(2024, 4, 1, 9, 0, 30), L"Ping");
    CZUVIAppointment* pApp = pOwned.get();
    ASSERT_TRUE(planner->AddAppointment(pOwned.release()));
    pApp->SetDurationColor(clrDuration);
    const int s6 = ZUVIGlobalUtils.ScaleForDpi(6);
    for (const DWORD dwFlags : {DWORD(0), DWORD(ZUVI_PLANNER_DRAW_APP_DURATION_PLAIN)})
    {
        SCOPED_TRACE(dwFlags);
        planner->SetDrawFlags(dwFlags, TRUE);
        editstest::PumpFor(50);
        const CRect box = pApp->GetDrawRect(COleDateTime());
        ASSERT_EQ(DayView().GetRowHeight(), box.Height());
        ASSERT_GT(box.Height(), 2 * s6);
        // The strip's column: coloured only within the triangle's height at the top.
        int nFirst = -1, nLast = -1;
        for (int y = box.top; y < box.bottom; ++y)
            if (editstest::ClientPixel(*planner, CPoint(box.left + s6 / 2 + 1, y)) == clrDuration)
            {
                nFirst = nFirst < 0 ? y : nFirst;
                nLast = y;
            }
        EXPECT_GE(nFirst, box.top);
        EXPECT_LE(nLast, box.top + s6 + 1);
    }
}
}  // namespace dayview_test
