// Appointments dragged with the real mouse inside a planner (moved, with the preview where they
// would land, or left in place when the host refuses) and to a second planner; planner data
// offered to a planner's drop target: the preview follows the mouse without reading the data
// again, Ctrl copies, the all-day band takes it as all-day, the view scrolls near its edge, and a
// read-only planner or damaged data take nothing; and data dropped on a linked calendar's day.

#include "tests/uilib/planner/PlannerCtrlTestSupport.h"
#include "uilib/controls/ZUVICalendar.h"

#include <atomic>
#include <cstring>
#include <thread>

namespace dragdrop_test
{
using namespace plannerctrltest;

// Exercises planner drag and drop from two sides: real mouse input sent by a second thread while
// the test's own thread runs the drag loop, and direct calls on a drop target with appointments
// serialised into an OLE data object. The derived planner gives the tests its drop target, and the
// fixture creates it in place of the plain one. Drops are then judged by what the storage holds,
// what the view previews and which messages the host recorded. OLE has to be initialised before
// the planner's window is created, and an appointment must be on screen before the mouse can grab
// it.
class CDropPlanner : public CZUVIPlannerManagerCtrl
{
public:
    // MFC's GetInterface adds no reference, so callers must not release the pointer nor keep it
    // beyond the planner's life.
    IDropTarget* DropTarget() { return static_cast<IDropTarget*>(m_DropTarget.GetInterface(&IID_IDropTarget)); }
};

// Planner data that is made when a reader asks for it, so that the test sees how often it is read.
class CCountingSource : public COleDataSource
{
public:
    explicit CCountingSource(std::vector<BYTE> bytes) : m_bytes(std::move(bytes))
    {
        // Only the format is announced here; the bytes are asked for through OnRenderGlobalData
        // when a reader calls GetData.
        DelayRenderData(CZUVIPlannerManagerCtrl::GetClipboardFormat());
    }
    // Hands a new global block to the reader on each request, so the source keeps only its own
    // bytes and can be read again after the reader has freed its block.
    BOOL OnRenderGlobalData(LPFORMATETC, HGLOBAL* phGlobal) override
    {
        ++renders;
        *phGlobal = ::GlobalAlloc(GMEM_MOVEABLE, m_bytes.size());
        std::memcpy(::GlobalLock(*phGlobal), m_bytes.data(), m_bytes.size());
        ::GlobalUnlock(*phGlobal);
        return TRUE;
    }
    // Adds no reference either: the source lives on the test's stack and must outlive whoever
    // reads from it.
    LPDATAOBJECT Data() { return static_cast<LPDATAOBJECT>(GetInterface(&IID_IDataObject)); }

    int renders = 0;

private:
    std::vector<BYTE> m_bytes;
};

// Serialises the appointments with the planner's own writer, so a drop target reads them as it
// would another planner's data. The caller keeps owning the appointments.
std::vector<BYTE> PlannerBytes(const std::vector<CZUVIAppointment*>& apps)
{
    CZUVIAppointmentArray array;
    for (CZUVIAppointment* pApp : apps)
        array.Add(pApp);
    CMemFile file;
    EXPECT_TRUE(CZUVIPlannerManagerCtrl::WriteAppointments(&file, array));
    std::vector<BYTE> bytes(size_t(file.GetLength()));
    // Writing left the position at the end, where Read would return nothing.
    file.SeekToBegin();
    file.Read(bytes.data(), UINT(bytes.size()));
    return bytes;
}

// Hides the helper of the same name that the using-directive makes visible. The limit counts only
// the sleeps, so slow message handling makes the real wait longer; the condition is tested once
// more after the last sleep, and once even for a limit of 0.
template <typename Condition>
bool PumpUntil(Condition condition, int nMilliseconds)
{
    for (int waited = 0; waited < nMilliseconds; waited += 10)
    {
        editstest::Pump();
        if (condition())
            return true;
        ::Sleep(10);
    }
    return condition();
}

// Presses, moves in steps and releases from another thread: this thread is inside the drag loop
// meanwhile and keeps taking messages.
void DragOnOtherThread(CPoint ptFrom, CPoint ptTo)
{
    // Written by the mouse thread and read by this one, hence atomic.
    std::atomic<bool> done{false};
    std::thread hand(
        [&]
        {
            // The pointer rests on the start before the button goes down, so that the press hits
            // what lies there.
            editstest::SendMouse(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, ptFrom);
            ::Sleep(80);
            editstest::SendMouse(MOUSEEVENTF_LEFTDOWN);
            ::Sleep(120);
            for (int i = 1; i <= 12; ++i)
            {
                // Multiplying before dividing makes the last step land exactly on the target: from
                // y 100 to 220 the steps are 110, 120 and so on up to 220.
                const CPoint pt(ptFrom.x + (ptTo.x - ptFrom.x) * i / 12, ptFrom.y + (ptTo.y - ptFrom.y) * i / 12);
                editstest::SendMouse(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, pt);
                ::Sleep(50);
            }
            ::Sleep(150);
            editstest::SendMouse(MOUSEEVENTF_LEFTUP);
            ::Sleep(200);
            // Set only after the pause that follows the release, so this thread goes on pumping
            // while the drop is carried out.
            done = true;
        });
    // The pauses of the mouse thread add up to about 1.2 seconds, far below this limit. The drag
    // loop runs nested inside the pumping, because this thread owns the windows.
    PumpUntil([&] { return done.load(); }, 10000);
    // Joining before pumping would block the thread that has to handle the input. The join can't
    // be dropped, since the lambda refers to locals of this function.
    hand.join();
    editstest::PumpFor(100);
}

class DragDropTest : public PlannerWindowTest
{
protected:
    void SetUp() override
    {
        // A window can be registered as a drop target only when OLE is initialised on its thread,
        // so this precedes the base SetUp, which creates the planner.
        ASSERT_TRUE(AfxOleInit());
        PlannerWindowTest::SetUp();
    }

    std::unique_ptr<CZUVIPlannerManagerCtrl> MakePlanner() override { return std::make_unique<CDropPlanner>(); }

    // The cast holds because MakePlanner above creates a CDropPlanner.
    IDropTarget* Target() const { return static_cast<CDropPlanner&>(*planner).DropTarget(); }

    // The stored appointments between two days, as start and finish.
    static std::vector<std::pair<COleDateTime, COleDateTime>> Stored(CZUVIPlannerManagerCtrl& ctrl, int nFrom = 1,
                                                                     int nTo = 7)
    {
        CZUVIAppointmentArray apps;
        // Ending at 23:59 takes in the last day: the defaults cover 1 April 0:00 to 7 April 23:59.
        ctrl.GetStorage()->Query(apps, Date(2024, 4, nFrom), Date(2024, 4, nTo, 23, 59));
        std::vector<std::pair<COleDateTime, COleDateTime>> times;
        for (INT_PTR i = 0; i < apps.GetSize(); ++i)
            times.emplace_back(apps[i]->GetStart(), apps[i]->GetFinish());
        return times;
    }

    CPoint BodyOf(const CZUVIAppointment* pApp) const
    {
        return Screen(pApp->GetDrawRect(COleDateTime()).CenterPoint());
    }

    // The screen point in the middle of the time row of a time, in the column of x.
    CPoint RowPoint(CZUVIPlannerManagerCtrl& ctrl, const COleDateTime& time, int x) const
    {
        // The middle of the row keeps the point clear of the borders with the neighbouring rows.
        CPoint point(x, ctrl.GetCurrentView()->GetRectFromDate(time).CenterPoint().y);
        ctrl.ClientToScreen(&point);
        return point;
    }

    // IDropTarget expects screen coordinates, whereas the calendar's OnDrag calls further down are
    // given client points.
    POINTL Pointl(CPoint pointClient) const
    {
        const CPoint point = Screen(pointClient);
        return POINTL{point.x, point.y};
    }
};

TEST_F(DragDropTest, DraggedWithTheMouseInsideThePlannerAnAppointmentMovesAndIsReportedAsAnUpdate)
{
    CZUVIAppointment* pApp = Add(1, 10, 0, 11, 0, L"Drag me");
    ASSERT_NE(nullptr, pApp);
    editstest::PumpFor(50);
    // Drops what adding the appointment reported, so the counts below cover the drag alone.
    host.received.clear();
    // What the view shows where the drop lands, seen when the drop asks the host.
    int nPreview = -1;
    COleDateTime previewStart;
    BOOL bPreviewSelected = FALSE;
    DROPEFFECT effectAtDrop = DROPEFFECT_NONE;
    host.onMessage = [&](const Notification& notification)
    {
        if (notification.nMessage != ZUVI_PLANNER_BEGIN_CHANGE_OPERATION || notification.wParam != 4)
            return;
        // Must be read inside the callback: once the drop is over, the preview is expected to be
        // empty.
        const CZUVIAppointmentArray& preview = planner->GetCurrentView()->GetDragPreview();
        nPreview = int(preview.GetSize());
        if (nPreview > 0)
        {
            previewStart = preview[0]->GetStart();
            bPreviewSelected = preview[0]->IsSelected();
        }
        effectAtDrop = planner->GetCurrentDropEffect();
    };
    const CPoint from = BodyOf(pApp);
    DragOnOtherThread(from, RowPoint(*planner, Date(2024, 4, 1, 13, 0), from.x));
    // The callback refers to locals of this test, while the host lives on into TearDown and could
    // still receive messages.
    host.onMessage = nullptr;

    EXPECT_EQ(1, nPreview);
    EXPECT_EQ(Date(2024, 4, 1, 13, 0), previewStart);
    EXPECT_TRUE(bPreviewSelected);
    EXPECT_EQ(DWORD(DROPEFFECT_MOVE), effectAtDrop);
    const std::vector<std::pair<COleDateTime, COleDateTime>> moved = {
        {Date(2024, 4, 1, 13, 0), Date(2024, 4, 1, 14, 0)}};
    EXPECT_EQ(moved, Stored(*planner));
    EXPECT_FALSE(planner->IsDragDrop());
    EXPECT_TRUE(planner->GetCurrentView()->GetDragPreview().IsEmpty());
    // A move reports an update the host could refuse, not an addition.
    EXPECT_EQ(1u, host.Count(ZUVI_PLANNER_BEFORE_UPDATE_APPOINTMENT));
    EXPECT_EQ(1u, host.Count(ZUVI_PLANNER_UPDATE_APPOINTMENT));
    EXPECT_EQ(0u, host.Count(ZUVI_PLANNER_ADD_APPOINTMENT));
    const std::vector<Notification> drags = host.Received(ZUVI_PLANNER_DRAG_APPOINTMENTS);
    ASSERT_EQ(1u, drags.size());
    EXPECT_EQ(WPARAM(DROPEFFECT_MOVE), drags[0].wParam);
    EXPECT_EQ(1u, host.Count(ZUVI_PLANNER_DROP_APPOINTMENTS));
}

TEST_F(DragDropTest, AMoveTheHostRefusesLeavesTheAppointmentWhereItWas)
{
    CZUVIAppointment* pApp = Add(1, 10, 0, 11, 0, L"Stay");
    ASSERT_NE(nullptr, pApp);
    editstest::PumpFor(50);
    // Messages without an entry in this table are answered with 0; here -1 makes the host refuse
    // the update.
    host.answers[ZUVI_PLANNER_BEFORE_UPDATE_APPOINTMENT] = -1;
    const CPoint from = BodyOf(pApp);
    DragOnOtherThread(from, RowPoint(*planner, Date(2024, 4, 1, 13, 0), from.x));
    const std::vector<std::pair<COleDateTime, COleDateTime>> expected = {
        {Date(2024, 4, 1, 10, 0), Date(2024, 4, 1, 11, 0)}};
    EXPECT_EQ(expected, Stored(*planner));
    EXPECT_EQ(0u, host.Count(ZUVI_PLANNER_UPDATE_APPOINTMENT));
}

TEST_F(DragDropTest, AnAppointmentDraggedToAnotherPlannerMovesThere)
{
    CPlannerHostWnd otherHost;
    // Begins at x 640, to the right of the first host, which ends at 620, so neither window covers
    // the other.
    ASSERT_TRUE(otherHost.CreateHost(CRect(640, 20, 1040, 620)));
    CZUVIPlannerManagerCtrl other;
    ASSERT_TRUE(other.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 600), &otherHost, kPlannerId));
    other.SetDate(Date(2024, 4, 3), TRUE);
    CZUVIAppointment* pApp = Add(1, 10, 30, 11, 30, L"Travel");
    ASSERT_NE(nullptr, pApp);
    editstest::PumpFor(80);
    host.received.clear();

    DragOnOtherThread(BodyOf(pApp), RowPoint(other, Date(2024, 4, 3, 15, 0), 250));

    EXPECT_TRUE(Stored(*planner).empty()) << "moved away";
    // Dropped on the 15:00 row, the 10:30 start becomes 15:30, and the length of one hour gives
    // 16:30.
    const std::vector<std::pair<COleDateTime, COleDateTime>> expected = {
        {Date(2024, 4, 3, 15, 30), Date(2024, 4, 3, 16, 30)}};
    EXPECT_EQ(expected, Stored(other)) << "the earliest start lands on the row, keeping its minutes";
    // To the receiving planner the appointment is new, so it reports an addition where a move
    // within one planner reports an update.
    EXPECT_EQ(1u, otherHost.Count(ZUVI_PLANNER_ADD_APPOINTMENT));
    EXPECT_EQ(1u, otherHost.Count(ZUVI_PLANNER_DROP_APPOINTMENTS));
    const std::vector<Notification> drags = host.Received(ZUVI_PLANNER_DRAG_APPOINTMENTS);
    ASSERT_EQ(1u, drags.size());
    EXPECT_EQ(WPARAM(DROPEFFECT_MOVE), drags[0].wParam);
    other.DestroyWindow();
    otherHost.DestroyWindow();
}

TEST_F(DragDropTest, DroppedOnADayOfTheLinkedCalendarAppointmentsLandThereKeepingTheirTimes)
{
    CZUVICalendar calendar;
    ASSERT_TRUE(calendar.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 260, 220), &host, 9));
    calendar.SetDate(Date(2024, 4, 1));
    planner->SetLinkedCalendar(&calendar);
    editstest::PumpFor(30);
    host.received.clear();
    auto pFirst = MakeAppointment(Date(2024, 4, 8, 10, 0), Date(2024, 4, 8, 11, 0), L"First");
    auto pSecond = MakeAppointment(Date(2024, 4, 9, 14, 30), Date(2024, 4, 9, 15, 0), L"Next day");
    CCountingSource source(PlannerBytes({pFirst.get(), pSecond.get()}));
    COleDataObject data;
    // FALSE keeps the data object from releasing the source, which is a local here.
    data.Attach(source.Data(), FALSE);
    CRect rectThursday;
    ASSERT_TRUE(calendar.GetDayCellRect(Date(2024, 4, 4), rectThursday));

    EXPECT_EQ(DWORD(DROPEFFECT_MOVE), calendar.OnDragEnter(&data, 0, rectThursday.CenterPoint()));
    EXPECT_EQ(Date(2024, 4, 4), calendar.GetDropDate()) << "the day under the mouse is framed";
    EXPECT_EQ(DWORD(DROPEFFECT_COPY), calendar.OnDragOver(&data, MK_CONTROL, rectThursday.CenterPoint()));
    EXPECT_TRUE(calendar.OnDrop(&data, DROPEFFECT_MOVE, rectThursday.CenterPoint()));

    EXPECT_TRUE(calendar.GetDropDate() == COleDateTime()) << "no frame is left";
    // The earliest start, 8 April, goes to 4 April, and the other is shifted by the same four
    // days, from the 9th to the 5th.
    const std::vector<std::pair<COleDateTime, COleDateTime>> expected = {
        {Date(2024, 4, 4, 10, 0), Date(2024, 4, 4, 11, 0)}, {Date(2024, 4, 5, 14, 30), Date(2024, 4, 5, 15, 0)}};
    EXPECT_EQ(expected, Stored(*planner));
    EXPECT_EQ(Date(2024, 4, 4), planner->GetDate()) << "the planner shows the day dropped on";
    EXPECT_EQ(2u, host.Count(ZUVI_PLANNER_ADD_APPOINTMENT));
    EXPECT_EQ(1u, host.Count(ZUVI_PLANNER_DROP_APPOINTMENTS));

    planner->SetReadOnly(TRUE);
    EXPECT_EQ(DWORD(DROPEFFECT_NONE), calendar.OnDragOver(&data, 0, rectThursday.CenterPoint()));
    EXPECT_FALSE(calendar.OnDrop(&data, DROPEFFECT_MOVE, rectThursday.CenterPoint()));
    data.Release();
    // The planner outlives this local calendar, so the link is cut before the calendar goes.
    planner->SetLinkedCalendar(nullptr);
    calendar.DestroyWindow();
}

TEST_F(DragDropTest, DataFromElsewhereIsPreviewedWhereItWouldLandAndReadOnceWhileItHovers)
{
    auto pDragged = MakeAppointment(Date(2024, 4, 5, 9, 0), Date(2024, 4, 5, 10, 0), L"Visitor");
    CCountingSource source(PlannerBytes({pDragged.get()}));
    const int x = DayView().GetAppsRect().CenterPoint().x;
    auto rowPoint = [&](int nHour)
    { return CPoint(x, DayView().GetRectFromDate(Date(2024, 4, 1, nHour, 0)).CenterPoint().y); };

    // In and out: it brings the effects the source allows and returns the one chosen, so it is set
    // anew before each call.
    DWORD effect = DROPEFFECT_COPY | DROPEFFECT_MOVE;
    ASSERT_EQ(S_OK, Target()->DragEnter(source.Data(), 0, Pointl(rowPoint(12)), &effect));
    EXPECT_EQ(DWORD(DROPEFFECT_MOVE), effect);
    // A reference to the view's own array, so the checks after later moves see the current
    // preview.
    const CZUVIAppointmentArray& preview = DayView().GetDragPreview();
    ASSERT_EQ(1, preview.GetSize());
    EXPECT_EQ(Date(2024, 4, 1, 12, 0), preview[0]->GetStart());
    EXPECT_TRUE(preview[0]->IsSelected());

    effect = DROPEFFECT_COPY | DROPEFFECT_MOVE;
    ASSERT_EQ(S_OK, Target()->DragOver(MK_CONTROL, Pointl(rowPoint(14)), &effect));
    EXPECT_EQ(DWORD(DROPEFFECT_COPY), effect);
    ASSERT_EQ(1, preview.GetSize());
    EXPECT_EQ(Date(2024, 4, 1, 14, 0), preview[0]->GetStart());
    EXPECT_EQ(Date(2024, 4, 1, 15, 0), preview[0]->GetFinish());

    // Over the all-day band the preview is an all-day appointment of the day.
    const CPoint band(x, DayView().GetAppsRect().top - DayView().GetAllDayHeight() / 2);
    ASSERT_EQ(HITTEST_HEADER_ALLDAY, DayView().HitTestArea(band));
    effect = DROPEFFECT_COPY | DROPEFFECT_MOVE;
    ASSERT_EQ(S_OK, Target()->DragOver(0, Pointl(band), &effect));
    ASSERT_EQ(1, preview.GetSize());
    EXPECT_TRUE(preview[0]->IsAllDay());
    EXPECT_EQ(1, source.renders) << "moving over the view does not read the data again";

    effect = DROPEFFECT_COPY | DROPEFFECT_MOVE;
    ASSERT_EQ(S_OK, Target()->Drop(source.Data(), 0, Pointl(band), &effect));
    EXPECT_EQ(DWORD(DROPEFFECT_MOVE), effect);
    CZUVIAppointmentArray stored;
    planner->GetStorage()->Query(stored, Date(2024, 4, 1), Date(2024, 4, 1, 23, 59));
    ASSERT_EQ(1, stored.GetSize());
    EXPECT_TRUE(stored[0]->IsAllDay());
    EXPECT_EQ(Date(2024, 4, 1), stored[0]->GetStart());
    EXPECT_EQ(L"Visitor", stored[0]->GetDescription());
    EXPECT_TRUE(DayView().GetDragPreview().IsEmpty());
    EXPECT_EQ(1u, host.Count(ZUVI_PLANNER_ADD_APPOINTMENT));
    EXPECT_EQ(1u, host.Count(ZUVI_PLANNER_DROP_APPOINTMENTS));
}

TEST_F(DragDropTest, AReadOnlyPlannerAndDamagedDataTakeNothing)
{
    auto pDragged = MakeAppointment(Date(2024, 4, 5, 9, 0), Date(2024, 4, 5, 10, 0), L"Refused");
    std::vector<BYTE> good = PlannerBytes({pDragged.get()});
    std::vector<BYTE> damaged = good;
    // Half the bytes leave the stream cut off, so reading the appointments has to fail.
    damaged.resize(damaged.size() / 2);
    struct Case
    {
        const char* name;
        const std::vector<BYTE>& bytes;
        BOOL bReadOnly;
    };
    const Case cases[] = {{"read-only", good, TRUE}, {"damaged", damaged, FALSE}};
    const CPoint point(DayView().GetAppsRect().CenterPoint());
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        planner->SetReadOnly(c.bReadOnly);
        CCountingSource source(c.bytes);
        DWORD effect = DROPEFFECT_COPY | DROPEFFECT_MOVE;
        ASSERT_EQ(S_OK, Target()->DragEnter(source.Data(), 0, Pointl(point), &effect));
        EXPECT_EQ(DWORD(DROPEFFECT_NONE), effect);
        EXPECT_TRUE(DayView().GetDragPreview().IsEmpty());
        effect = DROPEFFECT_COPY | DROPEFFECT_MOVE;
        // OLE itself would not call Drop after an effect of none; calling it directly shows that
        // Drop refuses by itself.
        ASSERT_EQ(S_OK, Target()->Drop(source.Data(), 0, Pointl(point), &effect));
        EXPECT_EQ(DWORD(DROPEFFECT_NONE), effect);
        EXPECT_TRUE(Stored(*planner).empty());
        EXPECT_EQ(0u, host.Count(ZUVI_PLANNER_ADD_APPOINTMENT));
    }
}

TEST_F(DragDropTest, HoveringNearTheBottomEdgeScrollsTheTimeRows)
{
    auto pDragged = MakeAppointment(Date(2024, 4, 5, 9, 0), Date(2024, 4, 5, 10, 0), L"Later");
    CCountingSource source(PlannerBytes({pDragged.get()}));
    // Quarter-hour rows make the day taller than the view; the assertion below confirms there is
    // room to scroll.
    planner->SetTimeDelta(ZUVI_PLANNER_TIME_DELTA_15, TRUE);
    const CRect rectApps = DayView().GetAppsRect();
    const CPoint inside(rectApps.CenterPoint());
    const CPoint nearBottom(rectApps.CenterPoint().x, rectApps.bottom - 3);
    const int nBefore = DayView().GetScrollVert().nPos;
    ASSERT_LT(nBefore + DayView().GetScrollVert().nPage, DayView().GetScrollVert().nMax) << "room to scroll";

    DWORD effect = DROPEFFECT_COPY | DROPEFFECT_MOVE;
    ASSERT_EQ(S_OK, Target()->DragEnter(source.Data(), 0, Pointl(inside), &effect));
    // DragOver is repeated at the same point, as OLE does while the mouse rests, until one call
    // both finds the rows moved and reports the scroll effect.
    EXPECT_TRUE(PumpUntil(
        [&]
        {
            DWORD over = DROPEFFECT_COPY | DROPEFFECT_MOVE;
            Target()->DragOver(0, Pointl(nearBottom), &over);
            return DayView().GetScrollVert().nPos > nBefore && (over & DROPEFFECT_SCROLL) != 0;
        },
        3000));
    // Leaving instead of dropping must clear the preview and store nothing.
    ASSERT_EQ(S_OK, Target()->DragLeave());
    EXPECT_TRUE(DayView().GetDragPreview().IsEmpty());
    EXPECT_TRUE(Stored(*planner).empty());
}
}  // namespace dragdrop_test
