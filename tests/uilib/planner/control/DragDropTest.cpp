// Appointments dragged with the real mouse inside a planner (moved, with the preview where they
// would land, or left in place when the host refuses) and to a second planner; planner data
// offered to a planner's drop target: the preview follows the mouse without reading the data
// again, Ctrl copies, the all-day band takes it as all-day, the view scrolls near its edge, and a
// read-only planner or damaged data take nothing; and data dropped on a linked calendar's day.

#include "tests/support/CountingDataSource.h"
#include "tests/uilib/planner/PlannerCtrlTestSupport.h"
#include "uilib/controls/pickers/ZUVICalendar.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"
#include "uilib/planner/model/ZUVIAppointmentMultiStorage.h"
#include "uilib/planner/model/ZUVIPlannerDates.h"
#include "uilib/planner/views/ZUVIPlannerViewSchedule.h"
#include "uilib/planner/model/ZUVIRecurrence.h"
#include "uilib/planner/model/ZUVIRecurrenceRule.h"

#include <atomic>
#include <new>
#include <cstring>
#include <thread>

namespace dragdrop_test
{
using namespace plannerctrltest;

// A planner whose protected parts the tests can reach. DropTarget gives the OLE interface of the
// control's own drop target, so a test can play the part of OLE and call DragEnter, DragOver and
// Drop itself. The pointer carries no reference of its own: callers do not release it, and it is
// good for as long as the control lives.
class CDropPlanner : public CZUVIPlannerManagerCtrl
{
public:
    using CZUVIPlannerManagerCtrl::CZUVIPlannerManagerCtrl;
    using CZUVIPlannerManagerCtrl::SetStorageClass;
    IDropTarget* DropTarget() { return static_cast<IDropTarget*>(m_DropTarget.GetInterface(&IID_IDropTarget)); }
};

// Planner data in the planner's own drag format.
class CCountingSource : public CCountingDataSource
{
public:
    // Takes the bytes by value, so each source has its own copy and a test can offer the same
    // vector again in a later drag.
    explicit CCountingSource(std::vector<BYTE> bytes)
        : CCountingDataSource(CZUVIPlannerManagerCtrl::GetClipboardFormat(), std::move(bytes))
    {
    }
};

// Writes the appointments to a memory file and reads the file back as bytes. The array merely
// borrows the pointers: the callers keep their appointments and may hand them in again.
std::vector<BYTE> PlannerBytes(const std::vector<CZUVIAppointment*>& apps)
{
    CZUVIAppointmentArray array;
    for (CZUVIAppointment* pApp : apps)
        array.Add(pApp);
    CMemFile file;
    EXPECT_TRUE(CZUVIPlannerManagerCtrl::WriteAppointments(&file, array));
    std::vector<BYTE> bytes(size_t(file.GetLength()));
    // Writing leaves the position at the end of the file, where a read would find nothing.
    file.SeekToBegin();
    file.Read(bytes.data(), UINT(bytes.size()));
    return bytes;
}

// The window that holds the mouse capture of a thread, seen from another thread.
HWND CaptureOf(DWORD dwThreadId)
{
    // GetCapture answers for the calling thread alone, so the hand has to ask this way. The
    // structure's size must be set or the call fails; a failure gives null, the same as no capture
    // at all.
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    return ::GetGUIThreadInfo(dwThreadId, &info) ? info.hwndCapture : nullptr;
}

// Waits on the hand's thread, up to 30 s, for what the test thread's handling of the hand's input
// brings about; what the condition held.
template <typename Condition>
bool AwaitOnHand(Condition condition)
{
    const DWORD dwStart = ::GetTickCount();
    while (!condition())
    {
        // The unsigned difference stays right even when the tick count wraps round to zero.
        // Running out of time returns false rather than ending the hand, so the button still comes
        // up later.
        if (::GetTickCount() - dwStart > 30000)
            return false;
        ::Sleep(5);
    }
    return true;
}

// Presses at the first point, moves in steps along the path and releases from another thread:
// this thread is inside the drag loop meanwhile and keeps taking messages. A drag off a thin bar
// takes small steps, so that it passes the drag distance while still over the bar. With bEscape,
// Escape is pressed before the button comes up. However late this thread takes the input, the hand
// goes on only once the source took what came before: the press (the source holds the capture),
// the step past the drag distance (the drag loop holds it), and Escape (the drag loop let it go).
void DragAlong(const CWnd& source, const std::vector<CPoint>& path, int nSteps = 12, bool bEscape = false)
{
    // Window and thread are looked up before the hand starts, which then works with the raw handle
    // and the thread number and leaves the MFC window object to the thread that owns it.
    const HWND hwndSource = source.GetSafeHwnd();
    const DWORD dwThreadId = ::GetWindowThreadProcessId(hwndSource, nullptr);
    std::atomic<bool> done{false};
    std::thread hand(
        [&]
        {
            // The drag distance is measured from where the cursor stands when the button goes down.
            editstest::SendMouse(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, path.front());
            const CPoint ptPress = path.front();
            // Injected input arrives with a delay. Pressing before the cursor stands on the first
            // point would start the drag from some other place, or not on the appointment at all.
            AwaitOnHand([&] { return editstest::IsCursorAt(ptPress); });
            editstest::SendMouse(MOUSEEVENTF_LEFTDOWN);
            // False when the source did not take the capture in time. The steps below then skip
            // the wait for a drag loop that cannot begin, and the test fails on its results.
            const bool bPressed = AwaitOnHand([&] { return CaptureOf(dwThreadId) == hwndSource; });
            HWND hwndDragLoop = nullptr;
            const auto awaitDragLoop = [&]
            {
                AwaitOnHand(
                    [&]
                    {
                        const HWND hwndCapture = CaptureOf(dwThreadId);
                        // The loop is known by a capture window that is neither the source nor
                        // null. The capture may be empty for a moment while it changes hands; null
                        // is then passed on and the wait continues.
                        hwndDragLoop = hwndCapture != hwndSource ? hwndCapture : nullptr;
                        return hwndDragLoop != nullptr;
                    });
            };
            const auto awaitDragLoopEnd = [&]
            {
                // Without a drag loop seen before there is no end to wait for, so a drag that
                // never began costs no time here.
                if (hwndDragLoop != nullptr)
                    AwaitOnHand([&] { return CaptureOf(dwThreadId) != hwndDragLoop; });
            };
            // Each pair of neighbouring points is one leg of nSteps moves, so a path of three
            // points, out and back again, sends twice as many.
            for (size_t leg = 1; leg < path.size(); ++leg)
            {
                const CPoint from = path[leg - 1], to = path[leg];
                for (int i = 1; i <= nSteps; ++i)
                {
                    // Multiplying before dividing makes the last step land exactly on the end of
                    // the leg. From 100 to 110 in 12 steps, step 1 gives 100 + 10 / 12 = 100, step
                    // 6 gives 105 and step 12 gives 110.
                    const CPoint pt(from.x + (to.x - from.x) * i / nSteps, from.y + (to.y - from.y) * i / nSteps);
                    editstest::SendMouse(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, pt);
                    // The distance is measured from the press, not from the step before. Once the
                    // loop has been seen hwndDragLoop is set, and the remaining moves go out
                    // without this wait.
                    if (bPressed && hwndDragLoop == nullptr && ZUVIGlobalUtils.IsBeyondDragThreshold(ptPress, pt))
                        awaitDragLoop();
                    ::Sleep(50);
                }
            }
            ::Sleep(150);
            // The loop must have let go of the capture before the button comes up, or the release
            // could be taken for the drop that Escape was meant to prevent.
            if (bEscape)
            {
                editstest::SendKey(VK_ESCAPE);
                editstest::SendKey(VK_ESCAPE, KEYEVENTF_KEYUP);
                awaitDragLoopEnd();
            }
            // The button is released after Escape too, since otherwise it would stay down for
            // whatever runs next.
            editstest::SendMouse(MOUSEEVENTF_LEFTUP);
            // After Escape this returns at once, as the capture has already left the loop's
            // window.
            awaitDragLoopEnd();
            done = true;
        });
    // The hand waits for what this thread's messages bring about, so the thread must keep taking
    // them until the hand is done. A join straight away would let the hand's waits run out their
    // 30 seconds one after the other.
    PumpUntil([&] { return done.load(); }, 150000);
    hand.join();
    // Takes what the drop left in the queue, such as the posted end of the operation, before the
    // caller looks at the host's record.
    editstest::PumpFor(100);
}

// The fixture offers two ways to drag. DragOnOtherThread moves the real mouse and so tests the
// planner as a source as well; Target gives the drop target for direct calls, where the test
// chooses the data, the keys and the point and nothing depends on timing.
class DragDropTest : public PlannerWindowTest
{
protected:
    void SetUp() override
    {
        // OLE has to be ready on this thread before the base class makes the planner's window,
        // because a window cannot be registered as a drop target without it.
        ASSERT_TRUE(AfxOleInit());
        PlannerWindowTest::SetUp();
    }

    std::unique_ptr<CZUVIPlannerManagerCtrl> MakePlanner() override { return std::make_unique<CDropPlanner>(); }

    // The cast relies on MakePlanner: the one above and the override for the schedule both make a
    // CDropPlanner.
    IDropTarget* Target() const { return static_cast<CDropPlanner&>(*planner).DropTarget(); }

    // Both points are screen points, as the mouse input needs them. nSteps sets how small the
    // moves are, which matters when the grabbed bar is thin.
    void DragOnOtherThread(CPoint ptFrom, CPoint ptTo, int nSteps = 12) const
    {
        DragAlong(*planner, {ptFrom, ptTo}, nSteps);
    }

    // The stored appointments between two days, as start and finish.
    static std::vector<std::pair<COleDateTime, COleDateTime>> Stored(CZUVIPlannerManagerCtrl& ctrl, int nFrom = 1,
                                                                     int nTo = 7)
    {
        // The query runs from midnight of the first day to 23:59 of the last, by default 1 to 7
        // April. The appointments found still belong to the storage and are not deleted; the times
        // are listed in the order the storage gives them, which the comparisons rely on.
        CZUVIAppointmentArray apps;
        ctrl.GetStorage()->Query(apps, Date(2024, 4, nFrom), Date(2024, 4, nTo, 23, 59));
        std::vector<std::pair<COleDateTime, COleDateTime>> times;
        for (INT_PTR i = 0; i < apps.GetSize(); ++i)
            times.emplace_back(apps[i]->GetStart(), apps[i]->GetFinish());
        return times;
    }

    CPoint BodyOf(const CZUVIAppointment* pApp) const
    {
        // The rectangle comes from the planner's layout, so a test lets messages run after adding
        // an appointment before it asks for this point.
        return Screen(pApp->GetDrawRect(COleDateTime()).CenterPoint());
    }

    // The screen point in the middle of the time row of a time, in the column of x.
    CPoint RowPoint(CZUVIPlannerManagerCtrl& ctrl, const COleDateTime& time, int x) const
    {
        CPoint point(x, ctrl.GetCurrentView()->GetRectFromDate(time).CenterPoint().y);
        // Converted through the control passed in, not through the fixture's planner, so the point
        // can also lie in a second planner elsewhere on the screen.
        ctrl.ClientToScreen(&point);
        return point;
    }

    POINTL Pointl(CPoint pointClient) const
    {
        // OLE hands screen coordinates to a drop target, while the tests work out their points in
        // the planner's client area.
        const CPoint point = Screen(pointClient);
        return POINTL{point.x, point.y};
    }
};

TEST_F(DragDropTest, DraggedWithTheMouseInsideThePlannerAnAppointmentMovesAndIsReportedAsAnUpdate)
{
    CZUVIAppointment* pApp = Add(1, 10, 0, 11, 0, L"Drag me");
    ASSERT_NE(nullptr, pApp);
    editstest::PumpFor(50);
    host.received.clear();
    // What the view shows where the drop lands, seen when the drop asks the host.
    int nPreview = -1;
    COleDateTime previewStart;
    BOOL bPreviewSelected = FALSE;
    DROPEFFECT effectAtDrop = DROPEFFECT_NONE;
    host.onMessage = [&](const Notification& notification)
    {
        // Samples one kind of operation and leaves the others alone. If it never begins, nPreview
        // stays at -1, which tells that apart from a drop that ran without a preview, where it
        // would be 0.
        if (notification.nMessage != ZUVI_PLANNER_BEGIN_CHANGE_OPERATION || notification.wParam != 4)
            return;
        // The preview has to be read here, in the middle of the drop: once the drag is over it is
        // empty, as checked further down, and DragOnOtherThread does not return before then.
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
    // Dropped on the 13:00 row, the appointment from 10:00 to 11:00 becomes 13:00 to 14:00: the
    // start goes to the row and the length of one hour is kept.
    DragOnOtherThread(from, RowPoint(*planner, Date(2024, 4, 1, 13, 0), from.x));
    // The handler refers to variables of this test, so it is taken off before they go out of
    // scope; the host may still get messages while the fixture is torn down.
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
    // The planner is source and target at once here, so its one host hears both sides: the drag
    // with the effect it ended with, and the drop.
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
    // An answer of -1 to the question before the update is the host's refusal; the update message
    // itself must then not follow.
    host.answers[ZUVI_PLANNER_BEFORE_UPDATE_APPOINTMENT] = -1;
    const CPoint from = BodyOf(pApp);
    DragOnOtherThread(from, RowPoint(*planner, Date(2024, 4, 1, 13, 0), from.x));
    const std::vector<std::pair<COleDateTime, COleDateTime>> expected = {
        {Date(2024, 4, 1, 10, 0), Date(2024, 4, 1, 11, 0)}};
    EXPECT_EQ(expected, Stored(*planner));
    EXPECT_EQ(0u, host.Count(ZUVI_PLANNER_UPDATE_APPOINTMENT));
}

TEST_F(DragDropTest, EscapeOrADropBackOnItsStartLeavesTheAppointmentAndReportsNoMove)
{
    CZUVIAppointment* pApp = Add(1, 10, 0, 11, 0, L"Stay");
    ASSERT_NE(nullptr, pApp);
    editstest::PumpFor(50);
    const CPoint from = BodyOf(pApp);
    // Both cases first go to the 13:00 row, so the drag is well under way before it is cancelled
    // or brought back.
    const CPoint away = RowPoint(*planner, Date(2024, 4, 1, 13, 0), from.x);
    struct Case
    {
        const char* name;
        std::vector<CPoint> path;
        bool bEscape;
    };
    const Case cases[] = {{"escape", {from, away}, true}, {"back on its start", {from, away, from}, false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Cleared for each case, so that the counts below belong to this drag and not to the one
        // before.
        host.received.clear();
        bool bDragged = false;
        DragAlong(*planner, c.path, 12, c.bEscape);
        for (const Notification& n : host.Received(ZUVI_PLANNER_BEGIN_CHANGE_OPERATION))
            bDragged = bDragged || n.wParam == ZUVI_PLANNER_CHANGE_OPERATION_DRAG;
        // Without this check the case would also pass if no drag had begun, since the appointment
        // would then stay where it is anyway.
        EXPECT_TRUE(bDragged) << "the drag ran";
        const std::vector<std::pair<COleDateTime, COleDateTime>> expected = {
            {Date(2024, 4, 1, 10, 0), Date(2024, 4, 1, 11, 0)}};
        EXPECT_EQ(expected, Stored(*planner));
        EXPECT_EQ(0u, host.Count(ZUVI_PLANNER_UPDATE_APPOINTMENT));
        // Neither side is told of a drag that changed nothing, not even when the button was
        // released over the planner itself, as in the second case.
        EXPECT_EQ(0u, host.Count(ZUVI_PLANNER_DRAG_APPOINTMENTS));
        EXPECT_EQ(0u, host.Count(ZUVI_PLANNER_DROP_APPOINTMENTS));
        EXPECT_FALSE(planner->IsDragDrop());
        EXPECT_TRUE(DayView().GetDragPreview().IsEmpty());
    }
}

TEST_F(DragDropTest, AnAppointmentDraggedToAnotherPlannerMovesThere)
{
    CPlannerHostWnd otherHost;
    // The second host stands to the right of the first one, at x 640, so that the mouse can travel
    // from one planner to the other.
    ASSERT_TRUE(otherHost.CreateHost(CRect(640, 20, 1040, 620)));
    CZUVIPlannerManagerCtrl other;
    ASSERT_TRUE(other.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 600), &otherHost, kPlannerId));
    other.SetDate(Date(2024, 4, 3), TRUE);
    CZUVIAppointment* pApp = Add(1, 10, 30, 11, 30, L"Travel");
    ASSERT_NE(nullptr, pApp);
    editstest::PumpFor(80);
    host.received.clear();

    // The point is taken from the other planner's own rows; 250 is an x within its client width of
    // 400.
    DragOnOtherThread(BodyOf(pApp), RowPoint(other, Date(2024, 4, 3, 15, 0), 250));

    EXPECT_TRUE(Stored(*planner).empty()) << "moved away";
    // The appointment from 10:30 to 11:30 is dropped on the 15:00 row: the 30 minutes past the
    // hour are added to the row's time, giving 15:30, and its length gives 16:30.
    const std::vector<std::pair<COleDateTime, COleDateTime>> expected = {
        {Date(2024, 4, 3, 15, 30), Date(2024, 4, 3, 16, 30)}};
    EXPECT_EQ(expected, Stored(other)) << "the earliest start lands on the row, keeping its minutes";
    // The planner that receives the appointment reports an addition and the drop to its own host,
    // while the one it left reports the drag with the move effect.
    EXPECT_EQ(1u, otherHost.Count(ZUVI_PLANNER_ADD_APPOINTMENT));
    EXPECT_EQ(1u, otherHost.Count(ZUVI_PLANNER_DROP_APPOINTMENTS));
    const std::vector<Notification> drags = host.Received(ZUVI_PLANNER_DRAG_APPOINTMENTS);
    ASSERT_EQ(1u, drags.size());
    EXPECT_EQ(WPARAM(DROPEFFECT_MOVE), drags[0].wParam);
    // The planner is a child of the host window and goes first; both windows are gone before their
    // objects leave the scope.
    other.DestroyWindow();
    otherHost.DestroyWindow();
}

// A drop target, as another program may have, that keeps the data object it was given after the drop.
class CKeepingDropTarget : public IDropTarget
{
public:
    // Releases the data when the test ended early through an ASSERT. The test clears the pointer
    // after a release of its own, so the reference is not given back twice.
    ~CKeepingDropTarget()
    {
        if (kept != nullptr)
            kept->Release();
    }
    STDMETHODIMP QueryInterface(REFIID riid, void** ppv) override
    {
        *ppv = (riid == IID_IUnknown || riid == IID_IDropTarget) ? static_cast<IDropTarget*>(this) : nullptr;
        // The pointer is handed out without counting a reference, which fits the fixed counts of
        // AddRef and Release below.
        return *ppv != nullptr ? S_OK : E_NOINTERFACE;
    }
    // The target lives on the test's stack.
    STDMETHODIMP_(ULONG) AddRef() override { return 1; }
    STDMETHODIMP_(ULONG) Release() override { return 1; }
    // Leaves at most a copy of the effects the source allows. The source is thus not told of a
    // move, and its appointment stays where it was.
    STDMETHODIMP DragEnter(IDataObject*, DWORD, POINTL, DWORD* pdwEffect) override
    {
        *pdwEffect &= DROPEFFECT_COPY;
        return S_OK;
    }
    STDMETHODIMP DragOver(DWORD, POINTL, DWORD* pdwEffect) override
    {
        *pdwEffect &= DROPEFFECT_COPY;
        return S_OK;
    }
    STDMETHODIMP DragLeave() override { return S_OK; }
    STDMETHODIMP Drop(IDataObject* pDataObj, DWORD, POINTL, DWORD* pdwEffect) override
    {
        // The pointer is lent for the duration of the call, so the target has to take a reference
        // to use the data later.
        pDataObj->AddRef();
        kept = pDataObj;
        *pdwEffect &= DROPEFFECT_COPY;
        return S_OK;
    }

    // Null until a drop; from then on it stands for the one reference taken in Drop.
    IDataObject* kept = nullptr;
};

// The dragged data lives by its references: read after the drag has ended, it is still the planner's
// data, and the target's release is its last.
TEST_F(DragDropTest, ADropTargetThatKeepsTheDataReadsItAfterTheDragAndFreesItWithItsRelease)
{
    CWnd target;
    // A visible top-level window, so that OLE finds it under the mouse. Its rectangle has its
    // middle at (840, 320), which is where the drag ends.
    ASSERT_TRUE(target.CreateEx(0, AfxRegisterWndClass(0), L"Keeper", WS_POPUP | WS_VISIBLE | WS_BORDER,
                                CRect(640, 20, 1040, 620), nullptr, 0));
    CKeepingDropTarget dropTarget;
    ASSERT_EQ(S_OK, ::RegisterDragDrop(target.GetSafeHwnd(), &dropTarget));
    CZUVIAppointment* pApp = Add(1, 10, 0, 11, 0, L"Kept");
    ASSERT_NE(nullptr, pApp);
    editstest::PumpFor(80);

    DragOnOtherThread(BodyOf(pApp), CPoint(840, 320));
    ::RevokeDragDrop(target.GetSafeHwnd());
    target.DestroyWindow();
    // Tells that the drop really reached this target; the checks below use the pointer.
    ASSERT_NE(nullptr, dropTarget.kept);
    editstest::PumpFor(50);

    // The same format the planner puts on the clipboard, asked for as a global memory handle,
    // which the shared file below can read from.
    FORMATETC format{CZUVIPlannerManagerCtrl::GetClipboardFormat(), nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
    EXPECT_EQ(S_OK, dropTarget.kept->QueryGetData(&format));
    STGMEDIUM medium{};
    ASSERT_EQ(S_OK, dropTarget.kept->GetData(&format, &medium));
    CSharedFile file;
    // The file reads the medium's memory directly instead of a copy of it, and FALSE forbids it to
    // grow the block.
    file.SetHandle(medium.hGlobal, FALSE);
    CZUVIAppointmentArray apps;
    EXPECT_TRUE(CZUVIPlannerManagerCtrl::ReadAppointments(&file, apps, 0, COleDateTime(), 0));
    ASSERT_EQ(1, apps.GetSize());
    EXPECT_EQ(CString(L"Kept"), apps[0]->GetDescription());
    // Reading creates new appointments that belong to the caller, so they are deleted here.
    for (INT_PTR i = 0; i < apps.GetSize(); ++i)
        delete apps[i];
    // Takes the handle away from the file again. Otherwise its destructor and the release of the
    // medium would both free the same memory.
    file.Detach();
    ::ReleaseStgMedium(&medium);
    // A count of zero shows that neither the planner nor OLE still holds the data after the drag.
    EXPECT_EQ(0u, dropTarget.kept->Release());
    // Keeps the destructor of the target from releasing the object a second time.
    dropTarget.kept = nullptr;
    // A copy leaves the appointment where it was.
    EXPECT_EQ(1u, Stored(*planner).size());
}

TEST_F(DragDropTest, DroppedOnADayOfTheLinkedCalendarAppointmentsLandThereKeepingTheirTimes)
{
    CZUVICalendar calendar;
    ASSERT_TRUE(calendar.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 260, 220), &host, 9));
    // The calendar has to show April, since the test asks it for the cell of 4 April below.
    calendar.SetDate(Date(2024, 4, 1));
    planner->SetLinkedCalendar(&calendar);
    editstest::PumpFor(30);
    host.received.clear();
    // The earliest day goes to the day dropped on and the other keeps its distance of one day: 8
    // April becomes the 4th and 9 April the 5th, while 10:00 and 14:30 stay as they are.
    auto pFirst = MakeAppointment(Date(2024, 4, 8, 10, 0), Date(2024, 4, 8, 11, 0), L"First");
    auto pSecond = MakeAppointment(Date(2024, 4, 9, 14, 30), Date(2024, 4, 9, 15, 0), L"Next day");
    CCountingSource source(PlannerBytes({pFirst.get(), pSecond.get()}));
    COleDataObject data;
    // FALSE leaves the reference with the source, so the wrapper does not release an object it
    // does not own.
    data.Attach(source.Data(), FALSE);
    CRect rectThursday;
    ASSERT_TRUE(calendar.GetDayCellRect(Date(2024, 4, 4), rectThursday));

    // The calendar's handlers are called directly here, so they get client points and the data in
    // its MFC wrapper rather than what OLE passes.
    EXPECT_EQ(DWORD(DROPEFFECT_MOVE), calendar.OnDragEnter(&data, 0, rectThursday.CenterPoint()));
    EXPECT_EQ(Date(2024, 4, 4), calendar.GetDropDate()) << "the day under the mouse is framed";
    EXPECT_EQ(DWORD(DROPEFFECT_COPY), calendar.OnDragOver(&data, MK_CONTROL, rectThursday.CenterPoint()));
    // The drop is told its effect by the caller; the copy the Ctrl key gave in the step before has
    // no part in it.
    EXPECT_TRUE(calendar.OnDrop(&data, DROPEFFECT_MOVE, rectThursday.CenterPoint()));

    EXPECT_TRUE(calendar.GetDropDate() == COleDateTime()) << "no frame is left";
    const std::vector<std::pair<COleDateTime, COleDateTime>> expected = {
        {Date(2024, 4, 4, 10, 0), Date(2024, 4, 4, 11, 0)}, {Date(2024, 4, 5, 14, 30), Date(2024, 4, 5, 15, 0)}};
    EXPECT_EQ(expected, Stored(*planner));
    EXPECT_EQ(Date(2024, 4, 4), planner->GetDate()) << "the planner shows the day dropped on";
    EXPECT_EQ(2u, host.Count(ZUVI_PLANNER_ADD_APPOINTMENT));
    EXPECT_EQ(1u, host.Count(ZUVI_PLANNER_DROP_APPOINTMENTS));

    // The planner decides whether its calendar takes a drop: the data and the day are the same as
    // before, and the read-only planner alone makes the difference.
    planner->SetReadOnly(TRUE);
    EXPECT_EQ(DWORD(DROPEFFECT_NONE), calendar.OnDragOver(&data, 0, rectThursday.CenterPoint()));
    EXPECT_FALSE(calendar.OnDrop(&data, DROPEFFECT_MOVE, rectThursday.CenterPoint()));
    data.Release();
    // The calendar is a local object, so the planner is cut loose from it before it is destroyed.
    planner->SetLinkedCalendar(nullptr);
    calendar.DestroyWindow();
}

TEST_F(DragDropTest, DataFromElsewhereIsPreviewedWhereItWouldLandAndReadOnceWhileItHovers)
{
    // The day and time differ from the target's on purpose: a preview on 1 April at the hovered
    // hour cannot come from the dragged times.
    auto pDragged = MakeAppointment(Date(2024, 4, 5, 9, 0), Date(2024, 4, 5, 10, 0), L"Visitor");
    CCountingSource source(PlannerBytes({pDragged.get()}));
    const int x = DayView().GetAppsRect().CenterPoint().x;
    auto rowPoint = [&](int nHour)
    { return CPoint(x, DayView().GetRectFromDate(Date(2024, 4, 1, nHour, 0)).CenterPoint().y); };

    // The effect goes both ways: the caller passes what the source allows and gets back the one
    // chosen. It is therefore set again before the later calls of this test, or they would be
    // offered only what the last answer left.
    DWORD effect = DROPEFFECT_COPY | DROPEFFECT_MOVE;
    ASSERT_EQ(S_OK, Target()->DragEnter(source.Data(), 0, Pointl(rowPoint(12)), &effect));
    EXPECT_EQ(DWORD(DROPEFFECT_MOVE), effect);
    // Held by reference over the whole drag: each step fills the view's array anew. Pointers to
    // its elements must not be kept from one step to the next.
    const CZUVIAppointmentArray& preview = DayView().GetDragPreview();
    ASSERT_EQ(1, preview.GetSize());
    EXPECT_EQ(Date(2024, 4, 1, 12, 0), preview[0]->GetStart());
    EXPECT_TRUE(preview[0]->IsSelected());

    effect = DROPEFFECT_COPY | DROPEFFECT_MOVE;
    // The mouse goes from the 12:00 to the 14:00 row with Ctrl held. The preview becomes 14:00 to
    // 15:00, so the length of one hour is kept while the effect turns from move to copy.
    ASSERT_EQ(S_OK, Target()->DragOver(MK_CONTROL, Pointl(rowPoint(14)), &effect));
    EXPECT_EQ(DWORD(DROPEFFECT_COPY), effect);
    ASSERT_EQ(1, preview.GetSize());
    EXPECT_EQ(Date(2024, 4, 1, 14, 0), preview[0]->GetStart());
    EXPECT_EQ(Date(2024, 4, 1, 15, 0), preview[0]->GetFinish());

    // Over the all-day band the preview is an all-day appointment of the day.
    const CPoint band(x, DayView().GetAppsRect().top - DayView().GetAllDayHeight() / 2);
    // Makes sure the point really lies in the band, half its height above the first time row,
    // before anything is concluded from the drop there.
    ASSERT_EQ(HITTEST_HEADER_ALLDAY, DayView().HitTestArea(band));
    effect = DROPEFFECT_COPY | DROPEFFECT_MOVE;
    ASSERT_EQ(S_OK, Target()->DragOver(0, Pointl(band), &effect));
    ASSERT_EQ(1, preview.GetSize());
    EXPECT_TRUE(preview[0]->IsAllDay());
    // One reading covers the entry and both moves. The count is checked before the drop.
    EXPECT_EQ(1, source.renders) << "moving over the view does not read the data again";

    effect = DROPEFFECT_COPY | DROPEFFECT_MOVE;
    ASSERT_EQ(S_OK, Target()->Drop(source.Data(), 0, Pointl(band), &effect));
    EXPECT_EQ(DWORD(DROPEFFECT_MOVE), effect);
    CZUVIAppointmentArray stored;
    planner->GetStorage()->Query(stored, Date(2024, 4, 1), Date(2024, 4, 1, 23, 59));
    ASSERT_EQ(1, stored.GetSize());
    EXPECT_TRUE(stored[0]->IsAllDay());
    // The hour is gone: an all-day appointment starts at midnight of the day it was dropped on.
    EXPECT_EQ(Date(2024, 4, 1), stored[0]->GetStart());
    EXPECT_EQ(L"Visitor", stored[0]->GetDescription());
    EXPECT_TRUE(DayView().GetDragPreview().IsEmpty());
    EXPECT_EQ(1u, host.Count(ZUVI_PLANNER_ADD_APPOINTMENT));
    EXPECT_EQ(1u, host.Count(ZUVI_PLANNER_DROP_APPOINTMENTS));
}

TEST_F(DragDropTest, ADraggedSeriesIsPreviewedAsItsOccurrencesOfTheShownDays)
{
    // a daily series from March on: the shown day gets one occurrence of it, not the master
    CZUVIRecurrenceRuleDaily rule;
    // The series begins a month before the shown day and runs daily from 9:00 to 10:00, so 1 April
    // has one occurrence while the master itself lies on 1 March, outside the view.
    rule.SetStartDate(Date(2024, 3, 1));
    rule.SetTimeSpans(COleDateTimeSpan(0, 9, 0, 0), COleDateTimeSpan(0, 10, 0, 0));
    auto* pRecurrence = new CZUVIRecurrence;
    pRecurrence->SetRule(&rule);
    auto pMaster = MakeAppointment(Date(2024, 3, 1, 9, 0), Date(2024, 3, 1, 10, 0), L"Stand-up");
    pMaster->SetRecurrence(pRecurrence);
    pMaster->SetRecurrenceID(4);
    CCountingSource source(PlannerBytes({pMaster.get()}));

    const CPoint point(DayView().GetAppsRect().CenterPoint().x,
                       DayView().GetRectFromDate(Date(2024, 4, 1, 12, 0)).CenterPoint().y);
    DWORD effect = DROPEFFECT_COPY | DROPEFFECT_MOVE;
    ASSERT_EQ(S_OK, Target()->DragEnter(source.Data(), 0, Pointl(point), &effect));
    const CZUVIAppointmentArray& preview = DayView().GetDragPreview();
    ASSERT_EQ(1, preview.GetSize());
    EXPECT_TRUE(preview[0]->IsRecurrenceClone());
    EXPECT_TRUE(preview[0]->IsSelected());
    EXPECT_EQ(L"Stand-up", preview[0]->GetDescription());
    // Compared by the day alone; the test leaves open at which time of the day the occurrence is
    // shown.
    EXPECT_EQ(Date(2024, 4, 1), planner_dates::CutToDay(preview[0]->GetStart()));
    // The drag is ended without a drop, which has to clear the occurrences from the view too.
    Target()->DragLeave();
    EXPECT_TRUE(DayView().GetDragPreview().IsEmpty());
}

TEST_F(DragDropTest, AReadOnlyPlannerAndDamagedDataTakeNothing)
{
    auto pDragged = MakeAppointment(Date(2024, 4, 5, 9, 0), Date(2024, 4, 5, 10, 0), L"Refused");
    std::vector<BYTE> good = PlannerBytes({pDragged.get()});
    std::vector<BYTE> damaged = good;
    // Half of a valid record: the start reads well, and the data ends before the appointment is
    // complete.
    damaged.resize(damaged.size() / 2);
    struct Case
    {
        const char* name;
        // The cases refer to the vectors above instead of copying them, so those have to outlive
        // the table.
        const std::vector<BYTE>& bytes;
        BOOL bReadOnly;
    };
    const Case cases[] = {{"read-only", good, TRUE}, {"damaged", damaged, FALSE}};
    const CPoint point(DayView().GetAppsRect().CenterPoint());
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Set in both rounds, so the second one runs on a planner that may be changed, and its
        // refusal can be put down to the data alone.
        planner->SetReadOnly(c.bReadOnly);
        CCountingSource source(c.bytes);
        DWORD effect = DROPEFFECT_COPY | DROPEFFECT_MOVE;
        // A refusal is told by the effect, not by the result: the call itself succeeds and hands
        // back DROPEFFECT_NONE.
        ASSERT_EQ(S_OK, Target()->DragEnter(source.Data(), 0, Pointl(point), &effect));
        EXPECT_EQ(DWORD(DROPEFFECT_NONE), effect);
        EXPECT_TRUE(DayView().GetDragPreview().IsEmpty());
        effect = DROPEFFECT_COPY | DROPEFFECT_MOVE;
        // OLE would not send a drop after such an answer. The test sends one all the same, to see
        // that the drop refuses on its own account and not by leaning on DragEnter.
        ASSERT_EQ(S_OK, Target()->Drop(source.Data(), 0, Pointl(point), &effect));
        EXPECT_EQ(DWORD(DROPEFFECT_NONE), effect);
        EXPECT_TRUE(Stored(*planner).empty());
        EXPECT_EQ(0u, host.Count(ZUVI_PLANNER_ADD_APPOINTMENT));
    }
}

// Data that cannot be read is refused once for the whole drag: the steps that follow neither read
// it again nor offer a drop; a new drag reads its data afresh.
TEST_F(DragDropTest, DamagedOrEmptyDataIsReadOnceForTheWholeDrag)
{
    auto pDragged = MakeAppointment(Date(2024, 4, 5, 9, 0), Date(2024, 4, 5, 10, 0), L"Refused");
    std::vector<BYTE> damaged = PlannerBytes({pDragged.get()});
    damaged.resize(damaged.size() / 2);
    const std::vector<BYTE> empty = {0, 0};  // a count of no appointments
    const int x = DayView().GetAppsRect().CenterPoint().x;
    auto rowPoint = [&](int nHour)
    { return CPoint(x, DayView().GetRectFromDate(Date(2024, 4, 1, nHour, 0)).CenterPoint().y); };
    // The cast gives both list entries the same pointer type, as damaged is not const and empty
    // is.
    for (const std::vector<BYTE>* pBytes : {static_cast<const std::vector<BYTE>*>(&damaged), &empty})
    {
        SCOPED_TRACE(pBytes == &empty ? "empty" : "damaged");
        CCountingSource source(*pBytes);
        DWORD effect = DROPEFFECT_COPY | DROPEFFECT_MOVE;
        ASSERT_EQ(S_OK, Target()->DragEnter(source.Data(), 0, Pointl(rowPoint(9)), &effect));
        EXPECT_EQ(DWORD(DROPEFFECT_NONE), effect);
        // Six moves over the rows from 10:00 to 15:00, with Ctrl held at the even hours. Neither a
        // new row nor a change of key may lead to another reading of the data.
        for (int nHour = 10; nHour < 16; ++nHour)
        {
            effect = DROPEFFECT_COPY | DROPEFFECT_MOVE;
            ASSERT_EQ(S_OK, Target()->DragOver(nHour % 2 == 0 ? MK_CONTROL : 0, Pointl(rowPoint(nHour)), &effect));
            EXPECT_EQ(DWORD(DROPEFFECT_NONE), effect);
        }
        // The one reading belongs to DragEnter; the six moves after it went by the refusal already
        // found.
        EXPECT_EQ(1, source.renders);
        effect = DROPEFFECT_COPY | DROPEFFECT_MOVE;
        ASSERT_EQ(S_OK, Target()->Drop(source.Data(), 0, Pointl(rowPoint(15)), &effect));
        EXPECT_EQ(DWORD(DROPEFFECT_NONE), effect);
        EXPECT_TRUE(Stored(*planner).empty());
    }
    // A good drag after the refused ones is read and previewed.
    CCountingSource good(PlannerBytes({pDragged.get()}));
    // The refusal must not outlast its drag: the same planner reads the next source on entry and
    // shows a preview.
    DWORD effect = DROPEFFECT_COPY | DROPEFFECT_MOVE;
    ASSERT_EQ(S_OK, Target()->DragEnter(good.Data(), 0, Pointl(rowPoint(12)), &effect));
    EXPECT_EQ(DWORD(DROPEFFECT_MOVE), effect);
    EXPECT_EQ(1, DayView().GetDragPreview().GetSize());
    Target()->DragLeave();
}

// A storage that throws from its additions while told to, as a full one may.
class CThrowingStorage : public CZUVIAppointmentStorage
{
    // The planner gets this storage by its runtime class and creates the object itself, which
    // needs the dynamic creation declared here.
    DECLARE_DYNCREATE(CThrowingStorage)
public:
    // Throws before the base class is reached, so a failed addition leaves nothing behind in the
    // storage.
    BOOL Add(CZUVIAppointment* pApp) override
    {
        if (s_raise != nullptr)
            s_raise();
        return CZUVIAppointmentStorage::Add(pApp);
    }
    // Static because the planner creates the storage and the test holds no pointer to it. Whoever
    // sets it has to set it back to null, or later additions throw as well.
    static inline void (*s_raise)() = nullptr;
};
IMPLEMENT_DYNCREATE(CThrowingStorage, CZUVIAppointmentStorage)

// A linked calendar whose drop target a test can reach.
class CDropCalendar : public CZUVICalendar
{
public:
    // Like the planner's, this pointer is not counted and must not be released.
    IDropTarget* DropTarget() { return static_cast<IDropTarget*>(m_DropTarget.GetInterface(&IID_IDropTarget)); }
};

// Whatever a drop throws, in the view or on a day of the linked calendar, it ends as a drop (the host
// hears its end) and the next drop there lands.
TEST_F(DragDropTest, ADropThatThrowsEndsAndTheNextOneLands)
{
    static_cast<CDropPlanner&>(*planner).SetStorageClass(RUNTIME_CLASS(CThrowingStorage), TRUE);
    CDropCalendar calendar;
    ASSERT_TRUE(calendar.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 260, 220), &host, 9));
    calendar.SetDate(Date(2024, 4, 1));
    planner->SetLinkedCalendar(&calendar);
    editstest::PumpFor(30);
    CRect rectThursday;
    ASSERT_TRUE(calendar.GetDayCellRect(Date(2024, 4, 4), rectThursday));
    CPoint onDay = rectThursday.CenterPoint();
    calendar.ClientToScreen(&onDay);
    auto pDragged = MakeAppointment(Date(2024, 4, 2, 9, 0), Date(2024, 4, 2, 10, 0), L"Dropped");
    const std::vector<BYTE> bytes = PlannerBytes({pDragged.get()});
    // Plays a whole drag with a source of its own. The results are not checked here, because the
    // same steps serve for the drop that throws and for the one that lands.
    const auto drop = [&](IDropTarget* pTarget, POINTL point)
    {
        CCountingSource source(bytes);
        DWORD effect = DROPEFFECT_COPY | DROPEFFECT_MOVE;
        pTarget->DragEnter(source.Data(), 0, point, &effect);
        effect = DROPEFFECT_COPY | DROPEFFECT_MOVE;
        pTarget->Drop(source.Data(), 0, point, &effect);
        // The end of an operation reaches the host as a posted message.
        editstest::PumpFor(50);
    };
    const POINTL inView = Pointl(DayView().GetAppsRect().CenterPoint());
    const POINTL onCalendarDay{onDay.x, onDay.y};
    const struct
    {
        const char* name;
        IDropTarget* pTarget;
        POINTL point;
        // A plain function pointer, which a lambda without captures converts to. MFC throws a
        // pointer to an exception object while bad_alloc is thrown as a value, so one catch clause
        // does not take both and each target is tried with each kind.
        void (*raise)();
    } cases[] = {
        {"library exception in the view", Target(), inView, [] { AfxThrowMemoryException(); }},
        {"other exception in the view", Target(), inView, [] { throw std::bad_alloc(); }},
        {"library exception on the calendar", calendar.DropTarget(), onCalendarDay, [] { AfxThrowMemoryException(); }},
        {"other exception on the calendar", calendar.DropTarget(), onCalendarDay, [] { throw std::bad_alloc(); }}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The count grows from case to case, because the second drop of each one stays in the
        // storage: the first case starts from 0 and the last from 3.
        const size_t nStored = Stored(*planner).size();
        host.received.clear();
        CThrowingStorage::s_raise = c.raise;
        drop(c.pTarget, c.point);
        // Switched off before the second drop, which is meant to get through to the storage.
        CThrowingStorage::s_raise = nullptr;
        // Checked before the second drop, whose own end would raise the count. One message means
        // the failed drop ended, and ended once.
        EXPECT_EQ(1u, host.Count(ZUVI_PLANNER_END_CHANGE_OPERATION));
        EXPECT_EQ(nStored, Stored(*planner).size());
        drop(c.pTarget, c.point);
        // A drop left half open by the exception would show here, as the next one would not
        // arrive.
        EXPECT_EQ(nStored + 1, Stored(*planner).size());
    }
    planner->SetLinkedCalendar(nullptr);
    calendar.DestroyWindow();
}

TEST_F(DragDropTest, HoveringNearTheBottomEdgeScrollsTheTimeRows)
{
    auto pDragged = MakeAppointment(Date(2024, 4, 5, 9, 0), Date(2024, 4, 5, 10, 0), L"Later");
    CCountingSource source(PlannerBytes({pDragged.get()}));
    // Steps of 15 minutes make more rows than fit the window, which the check below on the scroll
    // range needs.
    planner->SetTimeDelta(ZUVI_PLANNER_TIME_DELTA_15, TRUE);
    const CRect rectApps = DayView().GetAppsRect();
    const CPoint inside(rectApps.CenterPoint());
    // Three pixels above the lower end: still inside the rows, where a drop is possible, and close
    // enough to the edge to scroll.
    const CPoint nearBottom(rectApps.CenterPoint().x, rectApps.bottom - 3);
    const int nBefore = DayView().GetScrollVert().nPos;
    ASSERT_LT(nBefore + DayView().GetScrollVert().nPage, DayView().GetScrollVert().nMax) << "room to scroll";

    DWORD effect = DROPEFFECT_COPY | DROPEFFECT_MOVE;
    ASSERT_EQ(S_OK, Target()->DragEnter(source.Data(), 0, Pointl(inside), &effect));
    EXPECT_TRUE(PumpUntil(
        [&]
        {
            // Asked again and again, as OLE does while the mouse rests, because one call need not
            // scroll at once. The wait ends when the rows have moved and the same answer carries
            // the scroll flag.
            DWORD over = DROPEFFECT_COPY | DROPEFFECT_MOVE;
            Target()->DragOver(0, Pointl(nearBottom), &over);
            return DayView().GetScrollVert().nPos > nBefore && (over & DROPEFFECT_SCROLL) != 0;
        },
        30000));
    ASSERT_EQ(S_OK, Target()->DragLeave());
    EXPECT_TRUE(DayView().GetDragPreview().IsEmpty());
    // The hovering and scrolling alone must not have stored anything.
    EXPECT_TRUE(Stored(*planner).empty());
}

class CNamedResource : public CZUVIAppointmentResourceInfo
{
public:
    explicit CNamedResource(LPCWSTR lpszName) : m_strName(lpszName) {}
    CString GetDescription() const override { return m_strName; }
    // Start and end are both zero, so the resources of these tests bring no working time of their
    // own.
    COleDateTime GetWorkStart() const override { return COleDateTime(0.0); }
    COleDateTime GetWorkEnd() const override { return COleDateTime(0.0); }

private:
    CString m_strName;
};

// The schedule of Monday, hours 8 to 17 in 30-minute steps, with the rows of Anna (1) and Boris (2).
class ScheduleDragDropTest : public DragDropTest
{
protected:
    std::unique_ptr<CZUVIPlannerManagerCtrl> MakePlanner() override
    {
        // The planner is given the storage class on construction, and the cast in the next line
        // relies on that.
        auto pPlanner = std::make_unique<CDropPlanner>(RUNTIME_CLASS(CZUVIAppointmentMultiStorage));
        auto* pStorage = static_cast<CZUVIAppointmentMultiStorage*>(pPlanner->GetStorage());
        // Rows and resources are numbered differently: Anna is row 0 with the ID 1, Boris is row 1
        // with the ID 2. The helpers below take the row, the appointments carry the ID.
        EXPECT_TRUE(pStorage->AddResource(1, new CZUVIAppointmentStorage, new CNamedResource(L"Anna"), TRUE));
        EXPECT_TRUE(pStorage->AddResource(2, new CZUVIAppointmentStorage, new CNamedResource(L"Boris"), TRUE));
        return pPlanner;
    }

    void SetUp() override
    {
        // The window must exist before the view is chosen. The layout is brought up to date after
        // the last setting, so the rectangles asked for later are the final ones, and what the
        // host heard meanwhile is dropped from the counts.
        DragDropTest::SetUp();
        planner->SetType(ZUVI_PLANNER_TYPE_SCHEDULE, FALSE);
        planner->SetViewHours(8, 17, FALSE);
        planner->SetTimeDelta(ZUVI_PLANNER_TIME_DELTA_30, FALSE);
        planner->SetDateInterval(kMonday, kMonday, FALSE);
        planner->AdjustLayout(TRUE);
        editstest::PumpFor(30);
        host.received.clear();
    }

    CZUVIPlannerViewSchedule& Schedule() const
    {
        // The cast holds as long as the planner shows the schedule, which SetUp chooses.
        return *static_cast<CZUVIPlannerViewSchedule*>(planner->GetCurrentView());
    }

    CRect Row(int nRow) const { return Schedule().GetResources()[nRow].m_arRects[0]; }

    // The client point in the middle of the time step of a time on Monday, in a resource's row.
    CPoint Cell(int nRow, int nHour, int nMinute) const
    {
        const CZUVIPlannerViewSchedule& view = Schedule();
        const int w = view.GetTimeStepWidth();
        // Counts the half-hour steps since 8:00 and aims at the middle of the step. For 10:30 that
        // is (2 * 60 + 30) / 30 = 5 steps, so x lies five and a half steps to the right of the
        // day's left edge, less what the view has scrolled.
        const int x =
            view.GetViewRects()[0].left + ((nHour - 8) * 60 + nMinute) / 30 * w + w / 2 - view.GetScrollHorz().nPos;
        EXPECT_LT(x, view.GetAppsRect().right) << "the step lies in the view";
        // Half a lane below the top of the row, so the point lies in the first lane even when the
        // row has room for several.
        return CPoint(x, Row(nRow).top + view.GetRowHeight() / 2);
    }

    static COleDateTime Monday(int nHour, int nMinute) { return Date(2024, 4, 1, nHour, nMinute); }

    // The planner painted into a bitmap, read within a rectangle.
    std::vector<COLORREF> PaintedPixels(const CRect& rect) const
    {
        // A new memory DC holds a bitmap of a single monochrome pixel, so one made to match the
        // screen has to be selected before painting.
        CClientDC screen(planner.get());
        CDC dc;
        dc.CreateCompatibleDC(&screen);
        CBitmap bitmap;
        // The rectangle asked for must lie within these 600 by 600 pixels; GetPixel has no colour
        // to give for points outside the bitmap.
        bitmap.CreateCompatibleBitmap(&screen, 600, 600);
        // Declared after the DC and the bitmap, and so destroyed before either of them.
        CZUVIObjectSelector bitmapSelector(dc, &bitmap);
        planner->OnDraw(&dc);
        std::vector<COLORREF> pixels;
        for (int y = rect.top; y < rect.bottom; ++y)
            for (int x = rect.left; x < rect.right; ++x)
                pixels.push_back(dc.GetPixel(x, y));
        return pixels;
    }
};

TEST_F(ScheduleDragDropTest, DataFromElsewhereIsPreviewedInTheRowAndAtTheStepUnderTheMouse)
{
    auto pDragged = MakeAppointment(Monday(9, 0), Monday(10, 0), L"Visitor");
    // The data names Anna's resource while the mouse enters over Boris's row, so the ID 2 checked
    // below can only come from the row under the mouse.
    pDragged->SetResourceID(1);
    pDragged->SetDurationColor(RGB(200, 0, 0));
    CCountingSource source(PlannerBytes({pDragged.get()}));
    const CZUVIAppointmentArray& preview = Schedule().GetDragPreview();

    DWORD effect = DROPEFFECT_COPY | DROPEFFECT_MOVE;
    ASSERT_EQ(S_OK, Target()->DragEnter(source.Data(), 0, Pointl(Cell(1, 10, 30)), &effect));
    EXPECT_EQ(DWORD(DROPEFFECT_MOVE), effect);
    ASSERT_EQ(1, preview.GetSize());
    // The hour from 9:00 to 10:00 is held at the 10:30 step and becomes 10:30 to 11:30.
    EXPECT_EQ(Monday(10, 30), preview[0]->GetStart());
    EXPECT_EQ(Monday(11, 30), preview[0]->GetFinish());
    EXPECT_EQ(2u, preview[0]->GetResourceID());
    EXPECT_TRUE(preview[0]->IsSelected());
    // The preview is a bar in Boris's row at its time, and marked in the time bar's lower band.
    const CRect bar = preview[0]->GetDrawRect(planner_dates::ZeroDate());
    EXPECT_EQ(Row(1).top + 1, bar.top);
    // Cell gives the middle of the step, so half a step less is its left edge, where the bar has
    // to begin.
    EXPECT_EQ(Cell(1, 10, 30).x - Schedule().GetTimeStepWidth() / 2, bar.left);
    EXPECT_TRUE(preview[0]->IsVisibleDraw(planner_dates::ZeroDate()));
    {
        CClientDC screen(planner.get());
        CDC dc;
        dc.CreateCompatibleDC(&screen);
        CBitmap bitmap;
        bitmap.CreateCompatibleBitmap(&screen, 600, 600);
        CZUVIObjectSelector bitmapSelector(dc, &bitmap);
        planner->OnDraw(&dc);
        const CRect& timeBar = Schedule().GetTimeBarRect();
        // Finds a line near the lower end of the time bar. With a time bar 80 high and rows of 18
        // it is (40 - 18) / 2 = 11 pixels up from the bottom and 2 more, so 13.
        const int y = timeBar.bottom - (timeBar.Height() / 2 - Schedule().GetRowHeight()) / 2 - 2;
        EXPECT_EQ(CZUVIVisualManager::GetCurrentManager()->GetPlannerAppointmentBackColor(preview[0]),
                  dc.GetPixel(bar.CenterPoint().x, y));
        const COLORREF clrBar = dc.GetPixel(bar.CenterPoint().x, bar.CenterPoint().y);
        // Compared with the same x in Anna's row, which holds nothing at that time: equal colours
        // would mean that no bar was painted.
        EXPECT_NE(dc.GetPixel(bar.CenterPoint().x, Row(0).CenterPoint().y), clrBar) << "the bar is drawn";
    }

    // Ctrl copies; the preview follows into Anna's row.
    effect = DROPEFFECT_COPY | DROPEFFECT_MOVE;
    ASSERT_EQ(S_OK, Target()->DragOver(MK_CONTROL, Pointl(Cell(0, 9, 0)), &effect));
    EXPECT_EQ(DWORD(DROPEFFECT_COPY), effect);
    ASSERT_EQ(1, preview.GetSize());
    EXPECT_EQ(Monday(9, 0), preview[0]->GetStart());
    EXPECT_EQ(1u, preview[0]->GetResourceID());

    // The caption row takes nothing.
    effect = DROPEFFECT_COPY | DROPEFFECT_MOVE;
    // Three pixels from the top, at an x that was good a moment ago, so the height alone makes the
    // difference. The preview has to go rather than stay at its last place.
    ASSERT_EQ(S_OK, Target()->DragOver(0, Pointl(CPoint(Cell(0, 9, 0).x, 3)), &effect));
    EXPECT_EQ(DWORD(DROPEFFECT_NONE), effect);
    EXPECT_TRUE(preview.IsEmpty());

    // Over the resource column the appointment keeps its times and only changes row.
    const CPoint column(Schedule().GetResourceHeaderRect().CenterPoint().x, Row(1).CenterPoint().y);
    // Makes sure the point is over the resource column, where there is no time to take from the
    // mouse.
    ASSERT_EQ(HITTEST_HEADER_RESOURCE, Schedule().HitTestArea(column));
    effect = DROPEFFECT_COPY | DROPEFFECT_MOVE;
    ASSERT_EQ(S_OK, Target()->DragOver(0, Pointl(column), &effect));
    EXPECT_EQ(DWORD(DROPEFFECT_MOVE), effect);
    ASSERT_EQ(1, preview.GetSize());
    // 9:00 is the start the data came with; the row alone gives the new resource.
    EXPECT_EQ(Monday(9, 0), preview[0]->GetStart());
    EXPECT_EQ(2u, preview[0]->GetResourceID());
    EXPECT_EQ(1, source.renders) << "moving over the view does not read the data again";

    effect = DROPEFFECT_COPY | DROPEFFECT_MOVE;
    ASSERT_EQ(S_OK, Target()->Drop(source.Data(), 0, Pointl(column), &effect));
    EXPECT_EQ(DWORD(DROPEFFECT_MOVE), effect);
    // The query covers the whole Monday and is not limited to a resource, so a second copy left in
    // Anna's row would raise the count to two.
    CZUVIAppointmentArray stored;
    planner->GetStorage()->Query(stored, Date(2024, 4, 1), Date(2024, 4, 1, 23, 59));
    ASSERT_EQ(1, stored.GetSize());
    EXPECT_EQ(Monday(9, 0), stored[0]->GetStart()) << "the drop lands where the preview showed it";
    EXPECT_EQ(2u, stored[0]->GetResourceID());
    EXPECT_TRUE(Schedule().GetDragPreview().IsEmpty());
}

TEST_F(ScheduleDragDropTest, AnAllDayAppointmentHeldAtATimeOfDayBecomesTimed)
{
    auto pHoliday = MakeAppointment(Date(2024, 4, 5), Date(2024, 4, 5), L"Holiday");
    pHoliday->SetAllDay(TRUE);
    CCountingSource source(PlannerBytes({pHoliday.get()}));
    DWORD effect = DROPEFFECT_COPY | DROPEFFECT_MOVE;
    // Held over the 10:00 step on purpose: if the time under the mouse counted for an all-day
    // appointment, the start checked below would be 10:00 and not midnight.
    ASSERT_EQ(S_OK, Target()->DragEnter(source.Data(), 0, Pointl(Cell(0, 10, 0)), &effect));
    const CZUVIAppointmentArray& preview = Schedule().GetDragPreview();
    ASSERT_EQ(1, preview.GetSize());
    // It lands on the day, from its start to the next midnight.
    EXPECT_FALSE(preview[0]->IsAllDay());
    EXPECT_EQ(Monday(0, 0), preview[0]->GetStart());
    EXPECT_EQ(Date(2024, 4, 2), preview[0]->GetFinish());
    ASSERT_EQ(S_OK, Target()->DragLeave());
    EXPECT_TRUE(preview.IsEmpty());
}

TEST_F(ScheduleDragDropTest, ScrollingTheRowsUnderAHoveringDragMovesThePreviewIntoTheRowUnderTheMouse)
{
    // Lower than one resource row, so the rows scroll.
    planner->MoveWindow(0, 0, 600, 110);
    planner->AdjustLayout(TRUE);
    const CRect rectApps = Schedule().GetAppsRect();
    // Without a range to scroll, the message sent below would move nothing and the test would
    // prove nothing.
    ASSERT_GT(Schedule().GetScrollVert().nMax, 0);
    auto pDragged = MakeAppointment(Monday(9, 0), Monday(10, 0), L"Visitor");
    pDragged->SetResourceID(1);
    CCountingSource source(PlannerBytes({pDragged.get()}));
    // Two pixels above the lower edge, where Anna's row is before the scroll and Boris's after it.
    const CPoint point(Cell(0, 10, 30).x, rectApps.bottom - 2);
    ASSERT_EQ(1u, Schedule().GetResourceFromPoint(point));
    // The real cursor is put where the drag calls say the mouse is, so both give the same point
    // when the view scrolls.
    const CPoint screen = Screen(point);
    ::SetCursorPos(screen.x, screen.y);

    DWORD effect = DROPEFFECT_COPY | DROPEFFECT_MOVE;
    ASSERT_EQ(S_OK, Target()->DragEnter(source.Data(), 0, Pointl(point), &effect));
    const CZUVIAppointmentArray& preview = Schedule().GetDragPreview();
    ASSERT_EQ(1, preview.GetSize());
    EXPECT_EQ(1u, preview[0]->GetResourceID());

    // No DragOver follows the scroll: the preview has to change its row although the mouse did not
    // move and OLE said nothing new.
    planner->SendMessage(WM_VSCROLL, SB_BOTTOM);
    ASSERT_EQ(2u, Schedule().GetResourceFromPoint(point)) << "Boris's row came under the mouse";
    ASSERT_EQ(1, preview.GetSize());
    EXPECT_EQ(2u, preview[0]->GetResourceID());
    EXPECT_EQ(Monday(10, 30), preview[0]->GetStart()) << "the time under the mouse stays";

    effect = DROPEFFECT_COPY | DROPEFFECT_MOVE;
    // The drop names the same point as the entry, so the new resource can come only from the rows
    // having moved under it.
    ASSERT_EQ(S_OK, Target()->Drop(source.Data(), 0, Pointl(point), &effect));
    CZUVIAppointmentArray stored;
    planner->GetStorage()->Query(stored, Date(2024, 4, 1), Date(2024, 4, 1, 23, 59));
    ASSERT_EQ(1, stored.GetSize());
    EXPECT_EQ(2u, stored[0]->GetResourceID()) << "the drop lands where the preview showed it";
    EXPECT_EQ(Monday(10, 30), stored[0]->GetStart());
}

TEST_F(ScheduleDragDropTest, APreviewLaneBelowItsRowShowsAMoreIconThatGoesWithThePreview)
{
    // One more overlapping appointment than the row has lanes for.
    const int nLanes = Row(0).Height() / Schedule().GetRowHeight() + 1;
    std::vector<std::unique_ptr<CZUVIAppointment>> owned;
    std::vector<CZUVIAppointment*> dragged;
    for (int i = 0; i < nLanes; ++i)
    {
        owned.push_back(MakeAppointment(Monday(9, 0), Monday(10, 0), L"Crowd"));
        // Raw pointers for the writer; the unique pointers keep the appointments alive until the
        // bytes are made.
        dragged.push_back(owned.back().get());
    }
    CCountingSource source(PlannerBytes(dragged));
    const CSize icon = planner->GetImageSize();
    // With icons of no size the points worked out below would collapse onto the corner of the row.
    ASSERT_NE(CSize(0, 0), icon);
    CRect rowShown;
    // The row is cut to what the view shows, as the icon sits in the corner of the visible part.
    rowShown.IntersectRect(Row(0), Schedule().GetAppsRect());
    // The middle of the icon, which ends one pixel above the lower edge. An icon of 16 by 16 is
    // probed 8 pixels from the right and 9 from the bottom.
    const CPoint downIcon(rowShown.right - icon.cx / 2, rowShown.bottom - icon.cy / 2 - 1);
    // Before the drag there is no icon at this point, so the later hit can be put down to the
    // preview.
    ASSERT_EQ(HITTEST_CLIENT, Schedule().HitTestArea(downIcon));

    DWORD effect = DROPEFFECT_COPY | DROPEFFECT_MOVE;
    ASSERT_EQ(S_OK, Target()->DragEnter(source.Data(), 0, Pointl(Cell(0, 9, 0)), &effect));
    const CZUVIAppointmentArray& preview = Schedule().GetDragPreview();
    ASSERT_EQ(nLanes, preview.GetSize());
    EXPECT_TRUE(preview[0]->IsVisibleDraw(planner_dates::ZeroDate()));
    // All the appointments have the same hour and need a lane each. A row of 60 with lanes of 18
    // holds three of them, so nLanes is 4 and the last one finds no room.
    EXPECT_FALSE(preview[nLanes - 1]->IsVisibleDraw(planner_dates::ZeroDate()));
    EXPECT_EQ(HITTEST_DOWNICON, Schedule().HitTestArea(downIcon));
    const CRect rectIcon(CPoint(rowShown.right - icon.cx, rowShown.bottom - icon.cy - 1), icon);
    // Painted while the preview is up, to be compared with the same pixels after it has gone.
    const std::vector<COLORREF> withIcon = PaintedPixels(rectIcon);

    ASSERT_EQ(S_OK, Target()->DragLeave());
    EXPECT_EQ(HITTEST_CLIENT, Schedule().HitTestArea(downIcon));
    EXPECT_NE(withIcon, PaintedPixels(rectIcon)) << "the icon is drawn while the preview shows";
}

TEST_F(ScheduleDragDropTest, ABarDraggedWithTheMouseToAnotherRowMovesThereByTheStepsItWent)
{
    auto pApp = MakeAppointment(Monday(9, 0), Monday(10, 0), L"Shift");
    pApp->SetResourceID(1);
    CZUVIAppointment* pRaw = pApp.get();
    // The planner takes the appointment over; pRaw stays usable afterwards because the storage
    // holds the same object.
    ASSERT_TRUE(planner->AddAppointment(pApp.release(), TRUE, FALSE));
    planner->AdjustLayout(TRUE);
    editstest::PumpFor(50);
    host.received.clear();
    int nPreview = -1;
    UINT nPreviewResource = 0;
    COleDateTime previewStart;
    host.onMessage = [&](const Notification& notification)
    {
        // As in the day view, the preview is read while the drop is running, because it is gone
        // when the drag returns.
        if (notification.nMessage != ZUVI_PLANNER_BEGIN_CHANGE_OPERATION || notification.wParam != 4)
            return;
        const CZUVIAppointmentArray& preview = Schedule().GetDragPreview();
        nPreview = int(preview.GetSize());
        if (nPreview > 0)
        {
            previewStart = preview[0]->GetStart();
            nPreviewResource = preview[0]->GetResourceID();
        }
    };
    const CPoint from = pRaw->GetDrawRect(planner_dates::ZeroDate()).CenterPoint();
    // Three steps of 30 minutes to the right are 90 minutes, so 9:00 becomes 10:30. The bar is
    // grabbed in its middle, so what counts is how far the mouse went and not the time it ends on.
    const CPoint to(from.x + 3 * Schedule().GetTimeStepWidth(), Row(1).top + Schedule().GetRowHeight() / 2);
    const CRect bar = pRaw->GetDrawRect(planner_dates::ZeroDate());
    const int nSteps = 40;
    // The bar is one lane high. A first step that left it would begin the drag off the
    // appointment; 40 steps keep the downward part of each one small.
    ASSERT_LT((to.y - from.y) / nSteps, bar.bottom - from.y) << "the first step stays on the bar";
    DragOnOtherThread(Screen(from), Screen(to), nSteps);
    host.onMessage = nullptr;

    EXPECT_EQ(1, nPreview);
    EXPECT_EQ(Monday(10, 30), previewStart);
    EXPECT_EQ(2u, nPreviewResource);
    CZUVIAppointmentArray stored;
    planner->GetStorage()->Query(stored, Date(2024, 4, 1), Date(2024, 4, 1, 23, 59));
    ASSERT_EQ(1, stored.GetSize());
    EXPECT_EQ(Monday(10, 30), stored[0]->GetStart());
    EXPECT_EQ(Monday(11, 30), stored[0]->GetFinish());
    EXPECT_EQ(2u, stored[0]->GetResourceID());
    EXPECT_EQ(1u, host.Count(ZUVI_PLANNER_UPDATE_APPOINTMENT));
}
}  // namespace dragdrop_test

namespace dragdrop_test
{
// A week of every kind of appointment the day views place: overlaps in lanes, one of no length,
// timed ones over midnight and to midnight, a timed one over days, all-day ones from before the
// week and more than the band shows, rows above and below the shown ones; then with a dragged
// appointment previewed among the timed ones and in the all-day band. Each piece lands where the
// table, taken from an earlier build, says, with the same visibility and icons.
TEST_F(DragDropTest, EveryPieceOfAVariedWeekLandsWhereItAlwaysHas)
{
    // The table holds pixels, so the window has to have exactly this size; with another one the
    // columns and the number of visible rows change.
    planner->SetWindowPos(nullptr, 0, 0, 600, 360, SWP_NOZORDER | SWP_NOACTIVATE);
    planner->SetDrawFlags(ZUVI_PLANNER_DRAW_VIEW_UPDOWN_IN_CELL, FALSE);
    planner->SetTimeDelta(ZUVI_PLANNER_TIME_DELTA_30, FALSE);
    planner->SetType(ZUVI_PLANNER_TYPE_WORK_WEEK);
    struct Entry
    {
        const wchar_t* name;
        COleDateTime start, finish;
        BOOL bAllDay;
    };
    // The finish of an all-day entry is its last day, not the day after: the one from Saturday to
    // 2 April fills Monday and Tuesday, x 59 to 269, in columns of about 105 pixels.
    const Entry entries[] = {
        {L"P", Date(2024, 4, 1, 9, 0), Date(2024, 4, 1, 11, 0), FALSE},
        {L"Q", Date(2024, 4, 1, 9, 30), Date(2024, 4, 1, 10, 0), FALSE},
        {L"R", Date(2024, 4, 1, 10, 0), Date(2024, 4, 1, 12, 0), FALSE},
        {L"no length", Date(2024, 4, 1, 10, 0), Date(2024, 4, 1, 10, 0), FALSE},
        {L"early", Date(2024, 4, 1, 1, 0), Date(2024, 4, 1, 2, 0), FALSE},
        {L"late", Date(2024, 4, 2, 22, 0), Date(2024, 4, 2, 23, 30), FALSE},
        {L"over midnight", Date(2024, 4, 1, 22, 0), Date(2024, 4, 2, 2, 0), FALSE},
        {L"to midnight", Date(2024, 4, 2, 20, 0), Date(2024, 4, 3, 0, 0), FALSE},
        {L"Tuesday noon", Date(2024, 4, 2, 11, 0), Date(2024, 4, 2, 13, 0), FALSE},
        {L"timed over days", Date(2024, 4, 3, 10, 0), Date(2024, 4, 5, 14, 0), FALSE},
        {L"from Saturday", Date(2024, 3, 30), Date(2024, 4, 2), TRUE},
        {L"Monday to Wednesday", Date(2024, 4, 1), Date(2024, 4, 3), TRUE},
        {L"Tuesday", Date(2024, 4, 2), Date(2024, 4, 2), TRUE},
        {L"Thursday 1", Date(2024, 4, 4), Date(2024, 4, 4), TRUE},
        {L"Thursday 2", Date(2024, 4, 4), Date(2024, 4, 4), TRUE},
        {L"Thursday 3", Date(2024, 4, 4), Date(2024, 4, 4), TRUE},
        {L"Thursday 4", Date(2024, 4, 4), Date(2024, 4, 4), TRUE},
        {L"Thursday 5", Date(2024, 4, 4), Date(2024, 4, 4), TRUE},
        {L"Thursday 6", Date(2024, 4, 4), Date(2024, 4, 4), TRUE},
        {L"Thursday 7", Date(2024, 4, 4), Date(2024, 4, 4), TRUE},
        {L"Thursday 8", Date(2024, 4, 4), Date(2024, 4, 4), TRUE},
        {L"Friday evening", Date(2024, 4, 5, 18, 0), Date(2024, 4, 5, 19, 0), FALSE},
    };
    for (const Entry& entry : entries)
    {
        auto pApp = MakeAppointment(entry.start, entry.finish, entry.name);
        pApp->SetAllDay(entry.bAllDay);
        // The order of this table is not that of the results, which list the pieces as the planner
        // holds them after its query.
        ASSERT_TRUE(planner->AddAppointment(pApp.release()));
    }
    editstest::PumpFor(50);
    // the rows from seven: some above, some below
    for (int i = 0; i < 14; ++i)
        DayView().OnVScroll(SB_LINEDOWN, 0, nullptr);
    editstest::PumpFor(50);
    // Taken after scrolling but before a new layout, so it shows whether moving the existing
    // pieces gives the right places.
    const std::vector<std::string> scrolled = PlacementOf(DayView(), planner->GetQueriedAppointments());
    // Builds the layout anew at the same scroll position, to be compared with the places that
    // scrolling produced.
    planner->AdjustLayout(TRUE);
    const std::vector<std::string> alone = PlacementOf(DayView(), planner->GetQueriedAppointments());

    auto pDragged = MakeAppointment(Date(2024, 4, 5, 9, 0), Date(2024, 4, 5, 11, 0), L"dragged");
    CCountingSource source(PlannerBytes({pDragged.get()}));
    // The columns count from Monday as 0, so 1 is Tuesday and the 3 used for the band below is
    // Thursday.
    const int xTuesday = DayView().GetViewRects()[1].CenterPoint().x;
    // The middle of the shown rows. They begin at 7:00 at y 179 and are 18 pixels high for each
    // half hour, so y 269 is five rows down, at 9:30, and that is the top the preview is expected
    // to have.
    const CPoint noon(xTuesday, DayView().GetAppsRect().CenterPoint().y);
    DWORD effect = DROPEFFECT_COPY | DROPEFFECT_MOVE;
    ASSERT_EQ(S_OK, Target()->DragEnter(source.Data(), 0, Pointl(noon), &effect));
    ASSERT_EQ(1, DayView().GetDragPreview().GetSize());
    const std::vector<std::string> amongTimed = PlacementOf(DayView(), planner->GetQueriedAppointments());
    // Thursday already has more all-day entries than the band shows, so a preview there has to
    // push one of them out.
    const CPoint band(DayView().GetViewRects()[3].CenterPoint().x,
                      DayView().GetAppsRect().top - DayView().GetAllDayHeight() / 2);
    ASSERT_EQ(S_OK, Target()->DragOver(0, Pointl(band), &effect));
    ASSERT_EQ(1, DayView().GetDragPreview().GetSize());
    const std::vector<std::string> inBand = PlacementOf(DayView(), planner->GetQueriedAppointments());
    Target()->DragLeave();

    // a scroll by rows moves the pieces and sees again what shows
    const std::vector<std::string> expectedScrolled = {
        "from Saturday (0,0,0,0) hidden | (59,19,269,37) edges 2 shown",
        "Monday to Wednesday (0,0,0,0) hidden | (59,39,374,57) edges 3 shown",
        "early (59,-37,158,-1) hidden",
        "P (59,251,91,323) shown",
        "Q (94,269,158,287) shown",
        "R (94,287,126,359) shown",
        "no length (129,287,158,305) shown",
        "over midnight (0,-252,0,-252) hidden | (59,719,158,791) edges 1 hidden | (164,-73,263,-1) edges 2 hidden",
        "Tuesday (164,59,269,77) shown",
        "Tuesday noon (164,323,263,395) shown",
        "to midnight (0,-252,0,-252) hidden | (164,647,213,791) edges 3 hidden",
        "late (216,719,263,773) hidden",
        "timed over days (0,0,0,0) hidden | (269,19,583,37) edges 3 shown",
        "Thursday 1 (374,39,479,57) shown",
        "Thursday 2 (374,59,479,77) shown",
        "Thursday 3 (374,79,479,97) shown",
        "Thursday 4 (374,99,479,117) shown",
        "Thursday 5 (374,119,479,137) shown",
        "Thursday 6 (374,139,479,157) shown",
        "Thursday 7 (374,159,479,177) shown",
        "Thursday 8 (374,179,479,197) hidden",
        "Friday evening (479,575,577,611) hidden",
        "day 0 up icons: 256 pixels in (148,180,164,196)",
        "day 0 down icons: 256 pixels in (148,343,164,359)",
        "day 1 up icons: 256 pixels in (253,180,269,196)",
        "day 1 down icons: 256 pixels in (253,343,269,359)",
        "day 3 down icons: 256 pixels in (463,163,479,179)",
        "day 4 down icons: 256 pixels in (567,343,583,359)",
    };
    // Differs from the scrolled table in two unplaced pieces, of "over midnight" and "to
    // midnight". Scrolling shifted their empty rectangles along, 14 rows of 18 pixels or 252
    // upwards, while a new layout leaves them at zero.
    const std::vector<std::string> expectedAlone = {
        "from Saturday (0,0,0,0) hidden | (59,19,269,37) edges 2 shown",
        "Monday to Wednesday (0,0,0,0) hidden | (59,39,374,57) edges 3 shown",
        "early (59,-37,158,-1) hidden",
        "P (59,251,91,323) shown",
        "Q (94,269,158,287) shown",
        "R (94,287,126,359) shown",
        "no length (129,287,158,305) shown",
        "over midnight (0,0,0,0) hidden | (59,719,158,791) edges 1 hidden | (164,-73,263,-1) edges 2 hidden",
        "Tuesday (164,59,269,77) shown",
        "Tuesday noon (164,323,263,395) shown",
        "to midnight (0,0,0,0) hidden | (164,647,213,791) edges 3 hidden",
        "late (216,719,263,773) hidden",
        "timed over days (0,0,0,0) hidden | (269,19,583,37) edges 3 shown",
        "Thursday 1 (374,39,479,57) shown",
        "Thursday 2 (374,59,479,77) shown",
        "Thursday 3 (374,79,479,97) shown",
        "Thursday 4 (374,99,479,117) shown",
        "Thursday 5 (374,119,479,137) shown",
        "Thursday 6 (374,139,479,157) shown",
        "Thursday 7 (374,159,479,177) shown",
        "Thursday 8 (374,179,479,197) hidden",
        "Friday evening (479,575,577,611) hidden",
        "day 0 up icons: 256 pixels in (148,180,164,196)",
        "day 0 down icons: 256 pixels in (148,343,164,359)",
        "day 1 up icons: 256 pixels in (253,180,269,196)",
        "day 1 down icons: 256 pixels in (253,343,269,359)",
        "day 3 down icons: 256 pixels in (463,163,479,179)",
        "day 4 down icons: 256 pixels in (567,343,583,359)",
    };
    // Among the timed appointments the preview takes a place of its own and moves nothing else.
    std::vector<std::string> expectedAmongTimed = expectedAlone;
    // The placement lists the preview first. Its two hours are four rows of 18 pixels, from 269 to
    // 341, and the lines after it are those of the table without a drag.
    expectedAmongTimed.insert(expectedAmongTimed.begin(), "preview dragged (164,269,263,341) shown");
    // The preview takes Thursday's top lane at y 39 and the day's entries move down by one lane of
    // 20 pixels each: Thursday 1 goes from 39 to 59, and Thursday 7 from 159 to 179, where it no
    // longer shows. The other days keep their places.
    const std::vector<std::string> expectedInBand = {
        "preview dragged (374,39,479,57) shown",
        "from Saturday (0,0,0,0) hidden | (59,19,269,37) edges 2 shown",
        "Monday to Wednesday (0,0,0,0) hidden | (59,39,374,57) edges 3 shown",
        "early (59,-37,158,-1) hidden",
        "P (59,251,91,323) shown",
        "Q (94,269,158,287) shown",
        "R (94,287,126,359) shown",
        "no length (129,287,158,305) shown",
        "over midnight (0,0,0,0) hidden | (59,719,158,791) edges 1 hidden | (164,-73,263,-1) edges 2 hidden",
        "Tuesday (164,59,269,77) shown",
        "Tuesday noon (164,323,263,395) shown",
        "to midnight (0,0,0,0) hidden | (164,647,213,791) edges 3 hidden",
        "late (216,719,263,773) hidden",
        "timed over days (0,0,0,0) hidden | (269,19,583,37) edges 3 shown",
        "Thursday 1 (374,59,479,77) shown",
        "Thursday 2 (374,79,479,97) shown",
        "Thursday 3 (374,99,479,117) shown",
        "Thursday 4 (374,119,479,137) shown",
        "Thursday 5 (374,139,479,157) shown",
        "Thursday 6 (374,159,479,177) shown",
        "Thursday 7 (374,179,479,197) hidden",
        "Thursday 8 (374,199,479,217) hidden",
        "Friday evening (479,575,577,611) hidden",
        "day 0 up icons: 256 pixels in (148,180,164,196)",
        "day 0 down icons: 256 pixels in (148,343,164,359)",
        "day 1 up icons: 256 pixels in (253,180,269,196)",
        "day 1 down icons: 256 pixels in (253,343,269,359)",
        "day 3 down icons: 256 pixels in (463,163,479,179)",
        "day 4 down icons: 256 pixels in (567,343,583,359)",
    };
    // The tables are compared together at the end, after the drag has been closed, and a failure
    // prints the placement that was found.
    EXPECT_EQ(expectedScrolled, scrolled) << AsTable(scrolled);
    EXPECT_EQ(expectedAlone, alone) << AsTable(alone);
    EXPECT_EQ(expectedAmongTimed, amongTimed) << AsTable(amongTimed);
    EXPECT_EQ(expectedInBand, inBand) << AsTable(inBand);
}
}  // namespace dragdrop_test
