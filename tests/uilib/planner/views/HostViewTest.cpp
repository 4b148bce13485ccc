// The planner's host view: the planner fills it, the planner's notifications reach its overridable
// operations with their answers turned into the planner's results, and its print jobs go to the
// planner, up to real jobs on the run's PDF printer (read back by PlannerPrintedPages).
#include "tests/support/CreationRefusal.h"
#include "tests/support/FreedMemoryWatch.h"
#include "tests/support/PrintedDocuments.h"
#include "tests/uilib/planner/PlannerCtrlTestSupport.h"
#include "platform/mfc/MfcPrinting.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"
#include "uilib/planner/model/ZUVIPlannerDates.h"
#include "uilib/planner/control/ZUVIPlannerManagerView.h"
#include "uilib/planner/printing/ZUVIPlannerPrint.h"

#include <winspool.h>

#include <string>
#include <utility>
#include <vector>

using namespace plannerctrltest;

namespace planner_host_test
{
// Both print tests make this printer the default one before they create a view, and a failure
// there stops the test before anything is sent to another printer.
constexpr wchar_t kHostPrinter[] = L"PDF";

// A view that records what the planner tells it and answers as set.
class CRecordingView : public CZUVIPlannerManagerView
{
public:
    // With FALSE set, SelectAppointment leaves the appointment unselected; the default TRUE lets
    // the other tests select freely.
    BOOL OnBeforeSelectAppointment(CZUVIAppointment*, BOOL) override { return allowSelect; }
    // An answer of -1 keeps the appointment in the planner when its removal is asked for.
    LRESULT OnRemoveAppointment(CZUVIAppointment*) override { return removeAnswer; }
    BOOL OnPlannerIconUpDownClick(BOOL bUp) override
    {
        // The TRUE returned below comes back to the sender of the message as the result 1.
        iconClicks.push_back(bUp);
        return TRUE;
    }
    void OnPlannerTypeChanged(int nOld, int nNew) override { typeChanges.emplace_back(nOld, nNew); }
    void OnPlannerLButtonDblClk(UINT, CPoint point) override { doubleClicks.push_back(point); }
    void OnSelectTimeInterval(COleDateTime dtStart, COleDateTime) override { intervals.push_back(dtStart); }
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override
    {
        // The point is recorded before the base class handles the message. It is in screen
        // coordinates, which are negative on a monitor left of or above the primary one, hence the
        // casts to short.
        if (message == WM_CONTEXTMENU)
            menuPoints.emplace_back(short(LOWORD(lParam)), short(HIWORD(lParam)));
        return CZUVIPlannerManagerView::OnWndMsg(message, wParam, lParam, pResult);
    }

    BOOL allowSelect = TRUE;
    LRESULT removeAnswer = 0;
    std::vector<BOOL> iconClicks;
    std::vector<std::pair<int, int>> typeChanges;
    std::vector<CPoint> doubleClicks;
    // Holds only the start of each interval; the end is dropped.
    std::vector<COleDateTime> intervals;
    std::vector<CPoint> menuPoints;
};

// Each test gets its own host window, 800 by 600 outside, and makes its views as children of it,
// so destroying the host in TearDown also ends the views a test left open.
class HostViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The default visual manager is set anew before each test, so one chosen by an earlier
        // test in the same process does not carry over.
        CZUVIVisualManager::SetDefaultManager(RUNTIME_CLASS(CZUVIVisualManager));
        ASSERT_TRUE(m_host.CreateHost(CRect(40, 40, 840, 640)));
    }
    void TearDown() override
    {
        m_host.DestroyWindow();
        editstest::Pump();
    }
    // A view filling the host; it deletes itself with its window.
    template <class View = CRecordingView>
    View* CreateView(LPCWSTR lpszTitle = L"Planner view", CRuntimeClass* pPlannerClass = nullptr)
    {
        // Nothing here deletes the view, not even when Create fails: MFC calls PostNcDestroy in
        // that case too, and a view deletes itself there.
        auto* pView = new View;
        // The class must be set before Create, because the planner's window is made while the view
        // is being created. With nullptr the view uses its embedded planner.
        pView->SetPlannerClass(pPlannerClass);
        CRect rect;
        m_host.GetClientRect(rect);
        if (!pView->Create(nullptr, lpszTitle, WS_CHILD | WS_VISIBLE, rect, &m_host, AFX_IDW_PANE_FIRST, nullptr))
            return nullptr;
        return pView;
    }
    // Makes an appointment of one hour in April 2024: day 1 and hour 13 give 13:00 to 14:00 on 1
    // April. The planner takes it over, so the returned pointer is only borrowed and is good as
    // long as the planner keeps the appointment. Returns nullptr if the planner refuses it.
    static CZUVIAppointment* Add(CZUVIPlannerManagerCtrl& planner, int nDay, int nHour, LPCWSTR lpszText)
    {
        auto pApp = MakeAppointment(Date(2024, 4, nDay, nHour, 0), Date(2024, 4, nDay, nHour + 1, 0), lpszText);
        CZUVIAppointment* pRaw = pApp.get();
        return planner.AddAppointment(pApp.release()) ? pRaw : nullptr;
    }

    CPlannerHostWnd m_host;
};

// Records what a command's update handler said.
class CEnableRecorder : public CCmdUI
{
public:
    explicit CEnableRecorder(UINT nID) { m_nID = nID; }
    // The base class is not called, since this object has no menu or control whose state it could
    // change.
    void Enable(BOOL bOn) override { enabled = bOn; }
    // The -1 stays if no handler calls Enable, so an EXPECT_FALSE on it fails as well when nobody
    // answered.
    BOOL enabled = -1;
};

// Asks the target the way MFC does before it shows a menu item: the recorder travels through the
// command routing, and the handler found there calls Enable on it.
BOOL IsCommandEnabled(CCmdTarget& target, UINT nID)
{
    CEnableRecorder cmdUI(nID);
    target.OnCmdMsg(nID, CN_UPDATE_COMMAND_UI, &cmdUI, nullptr);
    return cmdUI.enabled;
}

// Planners of a class given to the view that count how many were made and how many ended; their
// memory is watched, so that a touch after the end shows (a FreedMemoryWatch must be alive).
struct PlannerCount
{
    // The counters are shared by both planner classes below and live as long as the process, so a
    // test sets them to zero before each case. A derived planner counts once, through its base
    // constructor.
    static inline int nMade = 0;
    static inline int nEnded = 0;
};

class CCountedPlanner : public CZUVIPlannerManagerCtrl
{
    DECLARE_DYNCREATE(CCountedPlanner)
public:
    CCountedPlanner() { ++PlannerCount::nMade; }
    ~CCountedPlanner() override { ++PlannerCount::nEnded; }
    // CreateObject makes the planner with a plain new, which picks this operator, also for the
    // derived class. That puts the memory of both classes under the watch.
    static void* operator new(size_t nBytes) { return FreedMemoryWatch::Allocate(nBytes); }
    static void operator delete(void* p) { FreedMemoryWatch::Free(p); }
};
IMPLEMENT_DYNCREATE(CCountedPlanner, CZUVIPlannerManagerCtrl)

class CSelfDeletingPlanner : public CCountedPlanner
{
    DECLARE_DYNCREATE(CSelfDeletingPlanner)
protected:
    // Runs after the window's last message. The base class goes first, because no member may be
    // used after the delete, and the view must not delete such a planner a second time.
    void PostNcDestroy() override
    {
        CCountedPlanner::PostNcDestroy();
        delete this;
    }
};
IMPLEMENT_DYNCREATE(CSelfDeletingPlanner, CCountedPlanner)

bool IsPlannerWindow(const CREATESTRUCTW& cs)
{
    // A window class can be given as an atom instead of a string, and comparing that would read
    // from an invalid address, so it is ruled out first. 23 is the length of the prefix with its
    // colon; whatever follows the colon is ignored.
    return !IS_INTRESOURCE(cs.lpszClass) && wcsncmp(cs.lpszClass, L"ZUVIPlannerManagerCtrl:", 23) == 0;
}

}  // namespace planner_host_test

using namespace planner_host_test;

TEST_F(HostViewTest, ThePlannerFillsTheViewAndAPlannerClassReplacesTheEmbeddedOne)
{
    CRecordingView* pView = CreateView();
    ASSERT_NE(pView, nullptr);
    CZUVIPlannerManagerCtrl* pPlanner = pView->GetPlanner();
    ASSERT_NE(pPlanner->GetSafeHwnd(), nullptr);
    EXPECT_EQ(pPlanner->GetParent(), pView);
    // The second size is smaller than the first, so the planner has to follow the view when it
    // shrinks too.
    for (CSize size : {CSize(700, 500), CSize(321, 234)})
    {
        pView->SetWindowPos(nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER);
        CRect rectView, rectPlanner;
        pView->GetClientRect(rectView);
        pPlanner->GetWindowRect(rectPlanner);
        // GetWindowRect gives screen coordinates; only in the view's client coordinates can the
        // result equal a client rectangle starting at 0, 0.
        pView->ScreenToClient(rectPlanner);
        EXPECT_EQ(rectPlanner, rectView);
    }
    pView->SetFocus();
    EXPECT_EQ(::GetFocus(), pPlanner->GetSafeHwnd());

    CRecordingView* pCreated = CreateView(L"Created planner", RUNTIME_CLASS(CZUVIPlannerManagerCtrl));
    ASSERT_NE(pCreated, nullptr);
    // A class that is not a planner does not make the creation fail: the view still comes up with
    // a working planner.
    CRecordingView* pIgnored = CreateView(L"Not a planner class", RUNTIME_CLASS(CZUVIAppointment));
    ASSERT_NE(pIgnored, nullptr);
    EXPECT_NE(pCreated->GetPlanner(), nullptr);
    EXPECT_NE(pCreated->GetPlanner()->GetSafeHwnd(), nullptr);
    EXPECT_NE(pCreated->GetPlanner(), pIgnored->GetPlanner());
    EXPECT_NE(pIgnored->GetPlanner()->GetSafeHwnd(), nullptr);
}

// A planner of the class the view was given ends once, whether its class deletes itself with its
// window or not: when its window cannot be made, early or late in its creation (and the view is not
// made either), and when the view goes.
TEST_F(HostViewTest, APlannerOfTheGivenClassEndsOnce)
{
    // Lives through all the cases, so that a touch of any planner freed in the loop is counted by
    // the check at the end.
    FreedMemoryWatch freed;
    for (CRuntimeClass* pClass : {RUNTIME_CLASS(CCountedPlanner), RUNTIME_CLASS(CSelfDeletingPlanner)})
    {
        for (const bool bAfterLibrary : {false, true})
        {
            SCOPED_TRACE(testing::Message() << pClass->m_lpszClassName << " refused " << bAfterLibrary);
            PlannerCount::nMade = PlannerCount::nEnded = 0;
            {
                // The refusal lasts only for this block; the normal creation further down needs it
                // gone.
                CreationRefusal refusal(IsPlannerWindow, bAfterLibrary);
                EXPECT_EQ(CreateView(L"Refused planner", pClass), nullptr);
                // Shows that the planner's window really was asked for and refused, so the missing
                // view has no other cause.
                EXPECT_TRUE(refusal.Refused());
            }
            EXPECT_EQ(PlannerCount::nMade, 1);
            // A count of 0 would mean a leaked planner and 2 a planner deleted both by itself and
            // by the view.
            EXPECT_EQ(PlannerCount::nEnded, 1);
        }
        SCOPED_TRACE(pClass->m_lpszClassName);
        PlannerCount::nMade = PlannerCount::nEnded = 0;
        CRecordingView* pView = CreateView(L"Planner view", pClass);
        ASSERT_NE(pView, nullptr);
        EXPECT_EQ(pView->GetPlanner()->GetRuntimeClass(), pClass);
        // The view deletes itself here, so after this only the counters are read, not pView.
        pView->DestroyWindow();
        EXPECT_EQ(PlannerCount::nMade, 1);
        EXPECT_EQ(PlannerCount::nEnded, 1);
    }
    EXPECT_EQ(freed.Touches(), 0);
}

TEST_F(HostViewTest, NotificationsReachTheOperationsAndTheirAnswersDecide)
{
    CRecordingView* pView = CreateView();
    ASSERT_NE(pView, nullptr);
    CZUVIPlannerManagerCtrl& planner = *pView->GetPlanner();
    planner.SetDate(Date(2024, 4, 1), FALSE);
    CZUVIAppointment* pApp = Add(planner, 1, 9, L"Kept");
    ASSERT_NE(pApp, nullptr);

    pView->allowSelect = FALSE;
    planner.SelectAppointment(pApp, TRUE, FALSE);
    EXPECT_FALSE(pApp->IsSelected());
    pView->allowSelect = TRUE;
    planner.SelectAppointment(pApp, TRUE, FALSE);
    ASSERT_TRUE(pApp->IsSelected());

    // The appointment selected just above is the one asked about; with -1 as the answer the count
    // stays at 1.
    pView->removeAnswer = -1;
    planner.RemoveSelectedAppointments(TRUE, FALSE);
    EXPECT_EQ(planner.GetQueriedAppointmentsCount(), 1);

    // Sent to the planner itself, the message gives 0 and does not reach the view, which is why
    // only the two clicks sent to the view are in the list below.
    EXPECT_EQ(planner.SendMessage(ZUVI_PLANNER_ICONUPDOWN_CLICK, HITTEST_UPICON, 0), 0);
    EXPECT_EQ(pView->SendMessage(ZUVI_PLANNER_ICONUPDOWN_CLICK, HITTEST_UPICON, 0), 1);
    EXPECT_EQ(pView->SendMessage(ZUVI_PLANNER_ICONUPDOWN_CLICK, HITTEST_DOWNICON, 0), 1);
    EXPECT_EQ(pView->iconClicks, (std::vector<BOOL>{TRUE, FALSE}));

    planner.SetType(ZUVI_PLANNER_TYPE_MONTH, FALSE);
    // The planner starts as a day planner, so this first change of type gives exactly one record,
    // from day to month.
    ASSERT_EQ(pView->typeChanges.size(), 1u);
    EXPECT_EQ(pView->typeChanges[0], std::make_pair(int(ZUVI_PLANNER_TYPE_DAY), int(ZUVI_PLANNER_TYPE_MONTH)));

    // Client points of the double click may be negative: both words are signed.
    pView->SendMessage(ZUVI_PLANNER_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(-5, 12));
    ASSERT_EQ(pView->doubleClicks.size(), 1u);
    // The low word of -5 is 65531 when read as unsigned; only a signed reading gives -5 back.
    EXPECT_EQ(pView->doubleClicks[0], CPoint(-5, 12));

    // The planner hands its time selection to the host view directly.
    planner.OnSelectTimeInterval(Date(2024, 4, 1, 10, 0), Date(2024, 4, 1, 11, 0));
    ASSERT_EQ(pView->intervals.size(), 1u);
    EXPECT_EQ(pView->intervals[0], Date(2024, 4, 1, 10, 0));
}

// The host view shows the planner's context menu: a right click's menu opens where the click was,
// one asked with the keyboard at the selected appointment, else at the selected time row.
TEST_F(HostViewTest, ContextMenusReachTheHostViewAtTheClickOrTheSelection)
{
    CRecordingView* pView = CreateView();
    ASSERT_NE(pView, nullptr);
    CZUVIPlannerManagerCtrl& planner = *pView->GetPlanner();
    planner.SetDate(Date(2024, 4, 1), TRUE);
    CZUVIAppointment* pApp = Add(planner, 1, 13, L"Review");
    ASSERT_NE(pApp, nullptr);
    editstest::PumpFor(50);
    const CZUVIPlannerView& view = *planner.GetCurrentView();
    auto onScreen = [&planner](CPoint point)
    {
        planner.ClientToScreen(&point);
        return point;
    };

    // Taken while no appointment is selected, since the first menu must open at this row.
    const CRect rectRow = view.GetRectFromDate(view.GetSelectionStart());
    ASSERT_FALSE(rectRow.IsRectEmpty());
    // Windows marks a context menu asked for with the keyboard by the position -1, -1, so the
    // planner has to find a place itself.
    planner.SendMessage(WM_CONTEXTMENU, WPARAM(planner.GetSafeHwnd()), MAKELPARAM(-1, -1));
    planner.SelectAppointment(pApp, TRUE, TRUE);
    planner.SendMessage(WM_CONTEXTMENU, WPARAM(planner.GetSafeHwnd()), MAKELPARAM(-1, -1));
    // 16:00 is clear of the appointment, which runs from 13:00 to 14:00, so the click's own
    // position differs from both keyboard positions.
    const CPoint ptClick = onScreen(view.GetRectFromDate(Date(2024, 4, 1, 16, 0)).CenterPoint());
    editstest::MoveMouse(ptClick);
    editstest::SendMouse(MOUSEEVENTF_RIGHTDOWN);
    editstest::SendMouse(MOUSEEVENTF_RIGHTUP);
    editstest::PumpFor(100);

    // The order is that of the requests: time row, selected appointment, mouse click.
    ASSERT_EQ(pView->menuPoints.size(), 3u);
    EXPECT_EQ(pView->menuPoints[0], onScreen(rectRow.TopLeft()));
    EXPECT_EQ(pView->menuPoints[1], onScreen(pApp->GetDrawRect(COleDateTime()).TopLeft()));
    EXPECT_EQ(pView->menuPoints[2], ptClick);
}

TEST_F(HostViewTest, TheClipboardCommandsFollowTheSelectionAndTheClipboard)
{
    CRecordingView* pView = CreateView();
    ASSERT_NE(pView, nullptr);
    CZUVIPlannerManagerCtrl& planner = *pView->GetPlanner();
    planner.SetDate(Date(2024, 4, 1), FALSE);
    CZUVIAppointment* pApp = Add(planner, 1, 9, L"Copied");
    ASSERT_NE(pApp, nullptr);
    // Whatever an earlier program or test left on the clipboard must go, or the paste command
    // could already be enabled. The clipboard has to be open to be emptied.
    ASSERT_TRUE(::OpenClipboard(pView->GetSafeHwnd()));
    ::EmptyClipboard();
    ::CloseClipboard();
    EXPECT_FALSE(IsCommandEnabled(*pView, ID_EDIT_COPY));
    EXPECT_FALSE(IsCommandEnabled(*pView, ID_EDIT_CUT));
    EXPECT_FALSE(IsCommandEnabled(*pView, ID_EDIT_PASTE));

    planner.SelectAppointment(pApp, TRUE, FALSE);
    EXPECT_TRUE(IsCommandEnabled(*pView, ID_EDIT_COPY));
    EXPECT_TRUE(IsCommandEnabled(*pView, ID_EDIT_CUT));
    // SendMessage returns after the command has run, so the clipboard can be checked at once.
    pView->SendMessage(WM_COMMAND, ID_EDIT_COPY);
    EXPECT_TRUE(::IsClipboardFormatAvailable(CZUVIPlannerManagerCtrl::GetClipboardFormat()));
    EXPECT_TRUE(IsCommandEnabled(*pView, ID_EDIT_PASTE));
    // Pasting lands at the selection's start: the planner then holds a copy.
    pView->SendMessage(WM_COMMAND, ID_EDIT_PASTE);
    // The original and the pasted copy make 2.
    EXPECT_EQ(planner.GetQueriedAppointmentsCount(), 2);
}

TEST_F(HostViewTest, PrintJobsGoToThePlannerWhichKeepsItsOnePageWhateverRangeWasSet)
{
    ASSERT_TRUE(SetDefaultPrinterW(kHostPrinter));
    CRecordingView* pView = CreateView();
    ASSERT_NE(pView, nullptr);
    CZUVIPlannerManagerCtrl& planner = *pView->GetPlanner();
    planner.SetType(ZUVI_PLANNER_TYPE_WEEK, FALSE);
    // A page range chosen for the next direct print must not empty a job of one page.
    AFX_PRINT_SETTINGS& settings = AfxGetPrintSettings();
    // The settings are reached by reference and outlive this test, so they are kept here and put
    // back right after the call, before an assertion can leave the test.
    const AFX_PRINT_SETTINGS saved = settings;
    // Pages 2 to 3 lie wholly past the job's single page, so keeping this range would leave
    // nothing to print.
    settings = {TRUE, PD_PAGENUMS, 2, 3, 1};
    CPrintInfo info;
    info.m_bDirect = TRUE;
    const BOOL bPrepared = pView->OnPreparePrinting(&info);
    settings = saved;
    ASSERT_TRUE(bPrepared);
    ASSERT_NE(planner.GetPrint(), nullptr);
    EXPECT_STREQ(planner.GetPrint()->GetRuntimeClass()->m_lpszClassName, "CZUVIPlannerPrintWeek");
    // The planner turns the range off altogether and reports page 1 as the last.
    EXPECT_NE(info.m_pd.Flags & PD_NOPAGENUMS, 0u);
    EXPECT_EQ(info.m_pd.Flags & PD_PAGENUMS, 0u);
    EXPECT_EQ(info.GetMaxPage(), 1u);
    ASSERT_NE(info.m_pd.hDC, nullptr);
    CDC dc;
    dc.Attach(info.m_pd.hDC);
    // The device context now belongs to dc alone, which deletes it at the end; clearing the handle
    // keeps info from holding it too.
    info.m_pd.hDC = nullptr;
    pView->OnBeginPrinting(&dc, &info);
    EXPECT_EQ(planner.GetPrint()->GetViewDuration(), 7);
    pView->OnEndPrinting(&dc, &info);
    // The print object exists from the preparation to the end of printing, so each prepared job
    // needs its OnEndPrinting.
    EXPECT_EQ(planner.GetPrint(), nullptr);
    dc.DeleteDC();
}

// One real job of each kind; PlannerPrintedPages counts and samples the pages afterwards.
TEST_F(HostViewTest, PrintedPagesOfEachKindArriveAtThePrinter)
{
    ASSERT_TRUE(SetDefaultPrinterW(kHostPrinter));
    ASSERT_FALSE(printtest::OutputFolder().empty());
    struct Job
    {
        LPCWSTR lpszTitle;
        int nType;
        int nDays;
    };
    // With 0 days the planner keeps the dates its type gives; 1 and 3 set an explicit interval.
    const Job jobs[] = {
        {L"DapplinPlannerDay", ZUVI_PLANNER_TYPE_DAY, 1},
        {L"DapplinPlannerDual", ZUVI_PLANNER_TYPE_DAY, 3},
        {L"DapplinPlannerWeek", ZUVI_PLANNER_TYPE_WEEK, 0},
        {L"DapplinPlannerMonth", ZUVI_PLANNER_TYPE_MONTH, 0},
    };
    for (const Job& job : jobs)
    {
        SCOPED_TRACE(plannertest::Narrow(job.lpszTitle));
        // The title serves twice: it names the view and is what the finished PDF is looked up by,
        // so each job needs its own.
        CRecordingView* pView = CreateView(job.lpszTitle);
        ASSERT_NE(pView, nullptr);
        CZUVIPlannerManagerCtrl& planner = *pView->GetPlanner();
        planner.SetType(job.nType, FALSE);
        planner.SetDate(Date(2024, 4, 10), FALSE);
        // The last day is included: 3 days from 10 April end on 10 + 3 - 1 = 12 April.
        if (job.nDays > 0)
            planner.SetDateInterval(Date(2024, 4, 10), Date(2024, 4, 10 + job.nDays - 1), FALSE);
        // Monday 8 to Friday 12 April, which puts appointments on the pages of every kind of job.
        for (int nDay = 8; nDay <= 12; ++nDay)
            Add(planner, nDay, 10, L"Printed appointment");
        // The job runs inside this call, so the print object is already gone on the next line,
        // while the PDF may arrive later and is waited for.
        pView->SendMessage(WM_COMMAND, ID_FILE_PRINT_DIRECT);
        EXPECT_EQ(planner.GetPrint(), nullptr);
        EXPECT_TRUE(printtest::WaitForPrintedPdf(job.lpszTitle)) << "no PDF of the job";
        pView->DestroyWindow();
    }
}
