// The planner window's model operations against a host that records and vetoes: adding, updating
// and removing appointments, their selection, change operations, the view kinds and the dates.

#include "tests/uilib/planner/PlannerCtrlTestSupport.h"
#include "uilib/planner/model/ZUVIAppointmentStorage.h"
#include "uilib/planner/views/ZUVIPlannerViewWorkWeek.h"

namespace plannerctrl_test
{
using namespace plannerctrltest;

// Drives the planner through a host that logs each message in host.received and replies from
// host.answers. A typical test sets an answer or an onMessage callback, calls the planner, and
// then compares the messages with the storage, the queried array and the selection. The log and
// the answers stay until they are cleared, so a count covers everything since the last clear.
// Later tests turn to dates, hours, accessibility, tool tips and fonts.
TEST_F(PlannerWindowTest, TheHostRefusesAnAdditionAnUpdateAndASelection)
{
    host.answers[ZUVI_PLANNER_ADD_APPOINTMENT] = -1;
    // The numbers are the day of April 2024, then the start and finish as hour and minute: here
    // the 1st, from 9:00 to 10:00.
    EXPECT_EQ(nullptr, Add(1, 9, 0, 10, 0));
    EXPECT_TRUE(planner->GetStorage()->IsEmpty());
    EXPECT_EQ(0, planner->GetQueriedAppointmentsCount());

    host.answers.clear();
    CZUVIAppointment* pApp = Add(1, 9, 0, 10, 0, L"Standup");
    ASSERT_NE(nullptr, pApp);
    ASSERT_EQ(1, planner->GetQueriedAppointmentsCount());
    // The refused attempt was logged too, so back() picks the message of the second one. Its
    // lParam is the appointment's own pointer, by which a host can recognise it.
    EXPECT_EQ(LPARAM(pApp), host.Received(ZUVI_PLANNER_ADD_APPOINTMENT).back().lParam);

    host.answers[ZUVI_PLANNER_BEFORE_UPDATE_APPOINTMENT] = -1;
    const COleDateTime old = pApp->GetStart();
    // The second argument is the start before the change. The refusal must come before the update
    // message, so that message is never sent.
    EXPECT_FALSE(planner->UpdateAppointment(pApp, old));
    EXPECT_EQ(0u, host.Count(ZUVI_PLANNER_UPDATE_APPOINTMENT));

    // The selection is vetoed with 1, whereas the addition and the update above were refused with
    // -1.
    host.answers[ZUVI_PLANNER_BEFORE_SELECT_APPOINTMENT] = 1;
    planner->SelectAppointment(pApp, TRUE);
    EXPECT_FALSE(pApp->IsSelected());
    EXPECT_EQ(0, planner->GetSelectedAppointmentsCount());
    EXPECT_EQ(0u, host.Count(ZUVI_PLANNER_SELECT_APPOINTMENT));
}

TEST_F(PlannerWindowTest, ClearingTheSelectionTellsEachAppointmentLastSelectedFirst)
{
    CZUVIAppointment* pFirst = Add(1, 9, 0, 10, 0);
    CZUVIAppointment* pSecond = Add(1, 11, 0, 12, 0);
    planner->SelectAppointment(pFirst, TRUE);
    planner->SelectAppointment(pSecond, TRUE);
    planner->SelectAppointment(pSecond, TRUE);  // already selected: nothing
    EXPECT_EQ(2u, host.Count(ZUVI_PLANNER_SELECT_APPOINTMENT));
    // Drops the two select messages, so that what follows counts deselections alone.
    host.received.clear();

    planner->ClearAppointmentSelection();
    const std::vector<Notification> sent = host.Received(ZUVI_PLANNER_SELECT_APPOINTMENT);
    ASSERT_EQ(2u, sent.size());
    EXPECT_EQ(LPARAM(pSecond), sent[0].lParam);
    EXPECT_EQ(LPARAM(pFirst), sent[1].lParam);
    // Selecting and deselecting share one message: a wParam of 0 means deselected.
    EXPECT_EQ(0u, sent[0].wParam);
    // Clearing does not ask first, so a host cannot veto it as it can a single selection.
    EXPECT_EQ(0u, host.Count(ZUVI_PLANNER_BEFORE_SELECT_APPOINTMENT));
    EXPECT_FALSE(pFirst->IsSelected());
}

TEST_F(PlannerWindowTest, RemovingTheSelectionAsksPerAppointmentAndKeepsRefusedOnes)
{
    CZUVIAppointment* pKept = Add(1, 9, 0, 10, 0, L"kept");
    CZUVIAppointment* pGone = Add(1, 11, 0, 12, 0, L"gone");
    planner->SelectAppointment(pKept, TRUE);
    planner->SelectAppointment(pGone, TRUE);
    host.onMessage = [&](const Notification& n)
    {
        // The new answer must count only from the next message on. The host therefore has to fix
        // its reply before it runs this callback, or "kept" would be removed as well.
        if (n.nMessage == ZUVI_PLANNER_REMOVE_APPOINTMENT && n.lParam == LPARAM(pKept))
            host.answers[ZUVI_PLANNER_REMOVE_APPOINTMENT] = 0;
    };
    // The first asked (kept) is refused; the answer then turns to yes for the second.
    host.answers[ZUVI_PLANNER_REMOVE_APPOINTMENT] = -1;
    planner->RemoveSelectedAppointments();
    EXPECT_EQ(2u, host.Count(ZUVI_PLANNER_REMOVE_APPOINTMENT));
    ASSERT_EQ(1, planner->GetQueriedAppointmentsCount());
    EXPECT_STREQ(L"kept", planner->GetQueriedAppointment(0)->GetDescription());
    // The refused appointment stays in the planner but is no longer selected.
    EXPECT_EQ(0, planner->GetSelectedAppointmentsCount());

    host.received.clear();
    planner->DestroyWindow();
    // Destroying the window reports the emptying once for the whole storage, not once per
    // appointment. The planner object outlives its window, so its storage can still be read.
    EXPECT_EQ(1u, host.Count(ZUVI_PLANNER_REMOVE_ALL_APPOINTMENTS));
    EXPECT_TRUE(planner->GetStorage()->IsEmpty());
}

// A host that deselects each appointment in its removal handler, and a removal without a query, which
// leaves empty places in the queried array until the next query: the update after it sorts that array.
TEST_F(PlannerWindowTest, RemovalWithADeselectingHostAndWithoutAQueryLeavesAWorkingPlanner)
{
    CZUVIAppointment* pFirst = Add(1, 9, 0, 10, 0, L"first");
    CZUVIAppointment* pSecond = Add(1, 11, 0, 12, 0, L"second");
    CZUVIAppointment* pKept = Add(1, 13, 0, 14, 0, L"kept");
    planner->SelectAppointment(pFirst, TRUE);
    planner->SelectAppointment(pSecond, TRUE);
    host.onMessage = [&](const Notification& n)
    {
        // This changes the selection while the planner is working through it. Both appointments
        // must still be asked about, once each, which the count of 2 below checks.
        if (n.nMessage == ZUVI_PLANNER_REMOVE_APPOINTMENT)
            planner->SelectAppointment(reinterpret_cast<CZUVIAppointment*>(n.lParam), FALSE, FALSE);
    };
    planner->RemoveSelectedAppointments(FALSE, FALSE);
    host.onMessage = nullptr;
    EXPECT_EQ(2u, host.Count(ZUVI_PLANNER_REMOVE_APPOINTMENT));
    EXPECT_EQ(0, planner->GetSelectedAppointmentsCount());

    // Taken before SetInterval, because UpdateAppointment needs the former start and the
    // appointment no longer knows it afterwards.
    const COleDateTime dtOld = pKept->GetStart();
    pKept->SetInterval(Date(2024, 4, 1, 8, 0), Date(2024, 4, 1, 9, 0));
    EXPECT_TRUE(planner->UpdateAppointment(pKept, dtOld, FALSE));
    // The count includes the empty places. Before the sort the array holds two nulls and then the
    // kept appointment; afterwards it holds the kept one and then two nulls.
    ASSERT_EQ(3, planner->GetQueriedAppointmentsCount());
    EXPECT_EQ(pKept, planner->GetQueriedAppointment(0)) << "the empty places go to the end";
    EXPECT_EQ(nullptr, planner->GetQueriedAppointment(1));
    EXPECT_EQ(nullptr, planner->GetQueriedAppointment(2));
    // Only a new query drops the nulls and brings the count from 3 down to 1. Until then a caller
    // walking the array must expect null entries.
    planner->QueryAppointments();
    ASSERT_EQ(1, planner->GetQueriedAppointmentsCount());
    EXPECT_EQ(pKept, planner->GetQueriedAppointment(0));
}

TEST_F(PlannerWindowTest, ChangeOperationsAreBracketedAndNeverNested)
{
    EXPECT_TRUE(planner->ChangeOperation(ZUVI_PLANNER_CHANGE_OPERATION_PASTE));
    // While the paste is open a second operation is refused without telling the host, so the count
    // of begin messages stays at 1.
    EXPECT_FALSE(planner->ChangeOperation(ZUVI_PLANNER_CHANGE_OPERATION_CUT));
    EXPECT_EQ(1u, host.Count(ZUVI_PLANNER_BEGIN_CHANGE_OPERATION));
    // NONE closes the open operation. FALSE is the normal result here, not a sign that closing
    // failed.
    EXPECT_FALSE(planner->ChangeOperation(ZUVI_PLANNER_CHANGE_OPERATION_NONE, TRUE));
    // Messages are pumped before looking, so an end message that arrives through the queue is
    // counted as well.
    editstest::PumpFor(50);
    const std::vector<Notification> ended = host.Received(ZUVI_PLANNER_END_CHANGE_OPERATION);
    ASSERT_EQ(1u, ended.size());
    // The end message names the operation that was begun, not the NONE passed in nor the refused
    // CUT.
    EXPECT_EQ(WPARAM(ZUVI_PLANNER_CHANGE_OPERATION_PASTE), ended[0].wParam);

    host.answers[ZUVI_PLANNER_BEGIN_CHANGE_OPERATION] = 1;
    EXPECT_FALSE(planner->ChangeOperation(ZUVI_PLANNER_CHANGE_OPERATION_DRAG));
    // With notifications off the host is not asked, so its standing veto has no effect and the
    // drag begins.
    planner->SetNotifyParent(FALSE);
    EXPECT_TRUE(planner->ChangeOperation(ZUVI_PLANNER_CHANGE_OPERATION_DRAG));
}

TEST_F(PlannerWindowTest, ViewKindsKeepTheirDatesAndSelections)
{
    // No multi-resource storage: the multi kind is refused without a message.
    planner->SetType(ZUVI_PLANNER_TYPE_MULTI);
    EXPECT_EQ(ZUVI_PLANNER_TYPE_DAY, planner->GetType());
    EXPECT_EQ(0u, host.Count(ZUVI_PLANNER_TYPE_CHANGED));

    planner->SetType(ZUVI_PLANNER_TYPE_WEEK);
    ASSERT_EQ(1u, host.Count(ZUVI_PLANNER_TYPE_CHANGED));
    // The wParam carries the kind that was left, not the new one, which the host can read from the
    // planner.
    EXPECT_EQ(WPARAM(ZUVI_PLANNER_TYPE_DAY), host.Received(ZUVI_PLANNER_TYPE_CHANGED)[0].wParam);
    planner->SetType(ZUVI_PLANNER_TYPE_DAY);
    // From the week kind the selection goes to the first working row of the new range.
    EXPECT_EQ(Date(2024, 4, 1, 9, 0, 0), planner->GetSelectionStart());
    // A selection ends one second before the next row starts: the hour row from 9:00 ends at
    // 9:59:59. The end of a view's date range follows the same rule, with 23:59:59 on its last
    // day.
    EXPECT_EQ(Date(2024, 4, 1, 9, 59, 59), planner->GetSelectionEnd());

    // Sunday 7 April: the work week is Monday 1 to Friday 5 whatever the locale's first day.
    planner->SetDate(Date(2024, 4, 7));
    planner->SetType(ZUVI_PLANNER_TYPE_WORK_WEEK);
    EXPECT_EQ(Date(2024, 4, 1), planner->GetDateStart());
    EXPECT_EQ(Date(2024, 4, 5, 23, 59, 59), planner->GetDateEnd());
    EXPECT_STREQ(L"Work Week View", planner->GetCurrentView()->GetAccName());
}

TEST_F(PlannerWindowTest, SetDateCarriesTheSelectionAndSetDateIntervalChoosesTheKind)
{
    planner->SetTimeDelta(ZUVI_PLANNER_TIME_DELTA_30);
    planner->SetDate(Date(2024, 4, 2));
    // With half-hour rows this covers exactly three of them: 10:00, 10:30 and 11:00, the last
    // ending at 11:29:59.
    planner->GetCurrentView()->SetSelection(Date(2024, 4, 2, 10, 0, 0), Date(2024, 4, 2, 11, 29, 59), FALSE);
    host.received.clear();
    // The time of day in the argument is cut off, so the view starts at midnight of the 4th. The
    // selection moves two days along and keeps its own times.
    planner->SetDate(Date(2024, 4, 4, 15, 0, 0));
    EXPECT_EQ(Date(2024, 4, 4), planner->GetDateStart());
    EXPECT_EQ(Date(2024, 4, 4, 10, 0, 0), planner->GetSelectionStart());
    EXPECT_EQ(Date(2024, 4, 4, 11, 29, 59), planner->GetSelectionEnd());
    EXPECT_EQ(1u, host.Count(ZUVI_PLANNER_DATE_CHANGED));
    planner->SetDate(Date(2024, 4, 4, 8, 0, 0));  // the same day: nothing
    EXPECT_EQ(1u, host.Count(ZUVI_PLANNER_DATE_CHANGED));

    // Both ends count: the 2nd to the 4th is three days and stays a day view of that length, while
    // the 2nd to the 11th is ten days and becomes a month.
    planner->SetDateInterval(Date(2024, 4, 2), Date(2024, 4, 4));
    EXPECT_EQ(ZUVI_PLANNER_TYPE_DAY, planner->GetType());
    EXPECT_EQ(3, planner->GetViewDuration());
    planner->SetDateInterval(Date(2024, 4, 2), Date(2024, 4, 11));
    EXPECT_EQ(ZUVI_PLANNER_TYPE_MONTH, planner->GetType());
}

TEST_F(PlannerWindowTest, HoursAreClampedAndWorkingHoursReadAsHoursAndMinutes)
{
    // The decimals are minutes, not fractions of an hour: 8.15 means 8:15 and 16.45 means 16:45.
    planner->SetWorkingHours(8.15, 16.45);
    EXPECT_EQ(8, planner->GetFirstWorkingHour());
    EXPECT_EQ(15, planner->GetFirstWorkingMinute());
    EXPECT_EQ(16, planner->GetLastWorkingHour());
    EXPECT_EQ(45, planner->GetLastWorkingMinute());
    // Hours outside the day are pulled back into it: -3 becomes 0, and 40 becomes at most 23.59,
    // which is 23:59 in this notation.
    planner->SetViewHours(-3.0, 40.0);
    EXPECT_EQ(0.0, planner->GetFirstViewHour());
    EXPECT_LE(planner->GetLastViewHour(), 23.59);
    planner->SetViewHours(12.0, 7.0);  // the last never comes before the first
    EXPECT_EQ(12.0, planner->GetLastViewHour());
    // Even with first and last hour both at 12 one hour remains, so the view keeps at least one
    // row to lay out.
    EXPECT_EQ(1, DayView().GetViewHoursCount());
    EXPECT_GE(DayView().GetRowsPerDay(), 1);
}

TEST_F(PlannerWindowTest, AccessibilityNamesTheViewAndTheSelectedAppointment)
{
    VARIANT self;
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    // The string handed back belongs to the caller, who must free it with SysFreeString.
    BSTR name = nullptr;
    ASSERT_EQ(S_OK, planner->get_accName(self, &name));
    EXPECT_STREQ(L"Calendar - Day View", name);
    ::SysFreeString(name);
    EXPECT_EQ(E_INVALIDARG, planner->get_accName(self, nullptr));

    CZUVIAppointment* pApp = Add(1, 9, 0, 10, 0, L"Review");
    planner->SelectAppointment(pApp, TRUE);
    VARIANT child = self;
    // Child 1 stands for the selected appointment, so the selection above has to come first.
    child.lVal = 1;
    BSTR value = nullptr;
    ASSERT_EQ(S_OK, planner->get_accValue(child, &value));
    EXPECT_NE(nullptr, wcsstr(value, L" Subject Review."));
    ::SysFreeString(value);
    VARIANT role;
    ASSERT_EQ(S_OK, planner->get_accRole(self, &role));
    EXPECT_EQ(ROLE_SYSTEM_STATICTEXT, role.lVal);

    // The window answers as one object: a point stands for the selected appointment, else the
    // window; only the window has a location.
    VARIANT hit;
    ASSERT_EQ(S_OK, planner->accHitTest(30, 40, &hit));
    EXPECT_EQ(VT_I4, hit.vt);
    // The point itself is packed into the child id: 30 in the low word and 40 in the high word
    // give 40 * 65536 + 30 = 2621470.
    EXPECT_EQ(LONG(MAKELONG(30, 40)), hit.lVal);
    long x = 0, y = 0, cx = 0, cy = 0;
    EXPECT_EQ(E_NOTIMPL, planner->accLocation(&x, &y, &cx, &cy, child));
    CRect rectWindow;
    planner->GetWindowRect(rectWindow);
    ASSERT_EQ(S_OK, planner->accLocation(&x, &y, &cx, &cy, self));
    EXPECT_EQ(rectWindow, CRect(CPoint(x, y), CSize(cx, cy)));
    planner->ClearAppointmentSelection();
    ASSERT_EQ(S_OK, planner->accHitTest(30, 40, &hit));
    EXPECT_EQ(CHILDID_SELF, hit.lVal);
    // With nothing selected the same child id succeeds and gives an empty rectangle, where it
    // answered E_NOTIMPL while an appointment was selected.
    ASSERT_EQ(S_OK, planner->accLocation(&x, &y, &cx, &cy, child));
    EXPECT_EQ(0, cx);
    EXPECT_EQ(DISP_E_MEMBERNOTFOUND, planner->get_accFocus(&hit));
    EXPECT_EQ(E_INVALIDARG, planner->get_accFocus(nullptr));
    EXPECT_EQ(E_INVALIDARG, planner->get_accSelection(nullptr));
    EXPECT_EQ(E_INVALIDARG, planner->get_accChild(self, nullptr));
}

// The child handed out is the caller's to release, as COM callers must; the window keeps its own.
TEST_F(PlannerWindowTest, AnAccessibleChildReleasedByItsClientStaysUsable)
{
    VARIANT self;
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    // The second round is the real check: if the first client's Release had used up the window's
    // reference, the second would be given a dead object.
    for (int nClient = 0; nClient < 2; ++nClient)
    {
        IDispatch* pChild = nullptr;
        ASSERT_EQ(S_OK, planner->get_accChild(self, &pChild));
        ASSERT_NE(nullptr, pChild);
        IAccessible* pAccessible = nullptr;
        ASSERT_EQ(S_OK, pChild->QueryInterface(__uuidof(IAccessible), reinterpret_cast<void**>(&pAccessible)));
        VARIANT role{};
        EXPECT_EQ(S_OK, pAccessible->get_accRole(self, &role)) << nClient;
        EXPECT_EQ(ROLE_SYSTEM_CLIENT, role.lVal) << nClient;
        pAccessible->Release();
        // Release returns the references left. QueryInterface's own has already been given back,
        // so at least 1 here means the window still holds the child.
        EXPECT_GE(pChild->Release(), 1u) << nClient;
    }
    IAccessible* pStandard = planner->GetStandardAccessible();
    ASSERT_NE(nullptr, pStandard);
    // COM offers no way to read a reference count, so an AddRef and Release pair is used: the
    // value returned by Release is the count as it was before.
    pStandard->AddRef();
    EXPECT_EQ(1u, pStandard->Release()) << "the window's own reference is the last";
}

TEST_F(PlannerWindowTest, ScrollBarsArePlainAndTheFormatIsRegisteredByItsName)
{
    auto* pBar = DYNAMIC_DOWNCAST(CZUVIScrollBar, planner->GetScrollBarCtrl(SB_VERT));
    ASSERT_NE(nullptr, pBar);
    EXPECT_EQ(CZUVIScrollBar::StyleNative, pBar->m_nVisualStyle);
    // Registering a name that is already registered returns the existing id, so equal values show
    // that both use the same name.
    EXPECT_EQ(CZUVIPlannerManagerCtrl::GetClipboardFormat(),
              ::RegisterClipboardFormatW(CZUVIPlannerManagerCtrl::GetClipboardFormatName()));
}
// Tools are rebuilt for the layout the pointer finds: after a new layout they cover the
// appointments where they are now drawn.
TEST_F(PlannerWindowTest, ToolTipToolsFollowTheLayoutWhenThePointerComes)
{
    planner->EnableToolTips(TRUE, TRUE);
    ASSERT_NE(nullptr, planner->GetToolTip());
    Add(1, 9, 0, 10, 0, L"Review");
    Add(1, 10, 30, 11, 0, L"Lunch");
    auto toolTop = [&]
    {
        TOOLINFO info = {sizeof(TOOLINFO)};
        // Returns -1 when the tool with id 1 does not exist, which is why the first reading is
        // checked to be at least 0.
        return planner->GetToolTip()->GetToolInfo(info, planner.get(), 1) ? info.rect.top : LONG(-1);
    };
    // The pointer moves over the planner; then the tools are awaited with a deadline.
    auto pointerComes = [&](CPoint point, const std::function<bool()>& ready)
    {
        editstest::MoveMouse(Screen(point));
        // Polls in steps of 20 up to 2000 and stops as soon as the condition holds, so a fast run
        // does not wait for the full time.
        for (int waited = 0; waited < 2000 && !ready(); waited += 20)
            editstest::PumpFor(20);
    };
    pointerComes(CPoint(300, 300), [&] { return planner->GetToolCount() == 2; });
    ASSERT_EQ(2, planner->GetToolCount());
    const LONG topBefore = toolTop();
    ASSERT_GE(topBefore, 0);

    // a lower window gives lower rows, so the appointments move up
    planner->SetWindowPos(nullptr, 0, 0, 600, 400, SWP_NOMOVE | SWP_NOZORDER);
    planner->UpdateWindow();
    // The pointer goes to a different point so that it really moves again, and the wait ends once
    // the tool's top has changed.
    pointerComes(CPoint(310, 200), [&] { return toolTop() != topBefore; });
    EXPECT_EQ(2, planner->GetToolCount());
    EXPECT_LT(toolTop(), topBefore);
}

// WM_SETFONT leaves the font with its sender: the planner draws with its own copy, and neither a
// second font nor the planner's end deletes the sender's.
TEST_F(PlannerWindowTest, TheSendersFontsOutliveASecondFontAndThePlanner)
{
    LOGFONT lf = {};
    // The two heights, -15 and -19, tell the fonts apart later, when only the planner's copy can
    // be examined.
    lf.lfHeight = -15;
    const HFONT hFirst = ::CreateFontIndirectW(&lf);
    lf.lfHeight = -19;
    const HFONT hSecond = ::CreateFontIndirectW(&lf);
    ASSERT_TRUE(hFirst != nullptr && hSecond != nullptr);

    planner->SendMessage(WM_SETFONT, WPARAM(hFirst), TRUE);
    planner->SendMessage(WM_SETFONT, WPARAM(hSecond), TRUE);
    // GetObjectType gives 0 for a deleted handle, so OBJ_FONT shows that the second WM_SETFONT
    // left the first font alive.
    EXPECT_EQ(DWORD(OBJ_FONT), ::GetObjectType(hFirst));
    const HFONT hUsed = reinterpret_cast<HFONT>(planner->SendMessage(WM_GETFONT));
    EXPECT_NE(hSecond, hUsed);
    LOGFONT used = {};
    ASSERT_NE(0, ::GetObjectW(hUsed, sizeof(used), &used));
    EXPECT_EQ(-19, used.lfHeight);

    planner->DestroyWindow();
    for (const HFONT hFont : {hFirst, hSecond})
    {
        LOGFONT kept = {};
        EXPECT_NE(0, ::GetObjectW(hFont, sizeof(kept), &kept));
        // The test created both fonts and has to delete them itself; success also shows that the
        // handles were still valid.
        EXPECT_TRUE(::DeleteObject(hFont));
    }
}
}  // namespace plannerctrl_test
