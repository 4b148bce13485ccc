/*
 * Hosts a planner control inside an MFC view and stands between it and the framework. The planner
 * is either the embedded m_wndPlanner or an object created from m_pPlannerClass, and GetPlanner
 * hides which one is in use. Sizing, focus, clipboard and printing calls travel down to the
 * planner once it has a window. Registered messages travel the other way: each handler unpacks its
 * parameters, calls a matching hook of the view and turns the outcome into the LRESULT.
 */
#include "uilib/planner/control/ZUVIPlannerManagerView.h"

#include "platform/mfc/MfcWndEndWatch.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/planner/model/ZUVIPlannerDates.h"

#include <utility>

IMPLEMENT_DYNCREATE(CZUVIPlannerManagerView, CView)

BEGIN_MESSAGE_MAP(CZUVIPlannerManagerView, CView)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_WM_ERASEBKGND()
ON_WM_SIZE()
ON_WM_SETFOCUS()
ON_COMMAND(ID_EDIT_COPY, &CZUVIPlannerManagerView::OnEditCopy)
ON_UPDATE_COMMAND_UI(ID_EDIT_COPY, &CZUVIPlannerManagerView::OnUpdateEditCopy)
ON_COMMAND(ID_EDIT_CUT, &CZUVIPlannerManagerView::OnEditCut)
ON_UPDATE_COMMAND_UI(ID_EDIT_CUT, &CZUVIPlannerManagerView::OnUpdateEditCut)
ON_COMMAND(ID_EDIT_PASTE, &CZUVIPlannerManagerView::OnEditPaste)
ON_UPDATE_COMMAND_UI(ID_EDIT_PASTE, &CZUVIPlannerManagerView::OnUpdateEditPaste)
ON_WM_TIMECHANGE()
ON_REGISTERED_MESSAGE(ZUVI_PLANNER_ADD_APPOINTMENT, &CZUVIPlannerManagerView::OnAddAppointmentMessage)
ON_REGISTERED_MESSAGE(ZUVI_PLANNER_BEFORE_UPDATE_APPOINTMENT,
                      &CZUVIPlannerManagerView::OnBeforeUpdateAppointmentMessage)
ON_REGISTERED_MESSAGE(ZUVI_PLANNER_UPDATE_APPOINTMENT, &CZUVIPlannerManagerView::OnUpdateAppointmentMessage)
ON_REGISTERED_MESSAGE(ZUVI_PLANNER_UPDATED_ALL_APPOINTMENTS, &CZUVIPlannerManagerView::OnUpdatedAllAppointmentsMessage)
ON_REGISTERED_MESSAGE(ZUVI_PLANNER_REMOVE_APPOINTMENT, &CZUVIPlannerManagerView::OnRemoveAppointmentMessage)
ON_REGISTERED_MESSAGE(ZUVI_PLANNER_REMOVE_ALL_APPOINTMENTS, &CZUVIPlannerManagerView::OnRemoveAllAppointmentsMessage)
ON_REGISTERED_MESSAGE(ZUVI_PLANNER_BEFORE_SELECT_APPOINTMENT,
                      &CZUVIPlannerManagerView::OnBeforeSelectAppointmentMessage)
ON_REGISTERED_MESSAGE(ZUVI_PLANNER_SELECT_APPOINTMENT, &CZUVIPlannerManagerView::OnSelectAppointmentMessage)
ON_REGISTERED_MESSAGE(ZUVI_PLANNER_TYPE_CHANGED, &CZUVIPlannerManagerView::OnTypeChangedMessage)
ON_REGISTERED_MESSAGE(ZUVI_PLANNER_DATE_CHANGED, &CZUVIPlannerManagerView::OnDateChangedMessage)
ON_REGISTERED_MESSAGE(ZUVI_PLANNER_RESOURCEID_CHANGED, &CZUVIPlannerManagerView::OnResourceIDChangedMessage)
ON_REGISTERED_MESSAGE(ZUVI_PLANNER_LBUTTONDBLCLK, &CZUVIPlannerManagerView::OnLButtonDblClkMessage)
ON_REGISTERED_MESSAGE(ZUVI_PLANNER_KEYDOWN, &CZUVIPlannerManagerView::OnKeyDownMessage)
ON_REGISTERED_MESSAGE(ZUVI_PLANNER_ICONUPDOWN_CLICK, &CZUVIPlannerManagerView::OnIconUpDownClickMessage)
ON_REGISTERED_MESSAGE(ZUVI_PLANNER_DAYCAPTION_CLICK, &CZUVIPlannerManagerView::OnDayCaptionClickMessage)
ON_REGISTERED_MESSAGE(ZUVI_PLANNER_WEEKCAPTION_CLICK, &CZUVIPlannerManagerView::OnWeekCaptionClickMessage)
ON_REGISTERED_MESSAGE(ZUVI_PLANNER_DROP_APPOINTMENTS, &CZUVIPlannerManagerView::OnDropAppointmentsMessage)
ON_REGISTERED_MESSAGE(ZUVI_PLANNER_DRAG_APPOINTMENTS, &CZUVIPlannerManagerView::OnDragAppointmentsMessage)
ON_REGISTERED_MESSAGE(ZUVI_PLANNER_BEGIN_CHANGE_OPERATION, &CZUVIPlannerManagerView::OnBeginChangeOperationMessage)
ON_REGISTERED_MESSAGE(ZUVI_PLANNER_END_CHANGE_OPERATION, &CZUVIPlannerManagerView::OnEndChangeOperationMessage)
END_MESSAGE_MAP()

namespace
{
// Appointment messages carry the object's address in lParam. It is passed on unchecked, so a zero
// lParam reaches the hook as a null pointer.
CZUVIAppointment* NotifiedAppointment(LPARAM lParam)
{
    return reinterpret_cast<CZUVIAppointment*>(lParam);
}
}  // namespace

// After OnDestroy has run, m_pWndPlanner is already null and this second call finds no planner to
// end.
CZUVIPlannerManagerView::~CZUVIPlannerManagerView()
{
    EndCreatedPlanner();
}

// The exchange clears the member before the helper runs. Anything that calls back into the view
// meanwhile gets the embedded planner from GetPlanner, not the one being ended.
void CZUVIPlannerManagerView::EndCreatedPlanner()
{
    // The planner's class decides whether it goes with its window.
    AfxEndWindowObject(std::exchange(m_pWndPlanner, nullptr));
}

// Never returns null, because the embedded planner is the fallback. That object may have no
// window, so a non-null result alone does not mean the planner can be used.
CZUVIPlannerManagerCtrl* CZUVIPlannerManagerView::GetPlanner() const
{
    return m_pWndPlanner != nullptr ? m_pWndPlanner : const_cast<CZUVIPlannerManagerCtrl*>(&m_wndPlanner);
}

// Guards the forwarding handlers, which can be called before OnCreate has made the planner's
// window or after that window is gone.
BOOL CZUVIPlannerManagerView::HasPlannerWindow() const
{
    return GetPlanner()->GetSafeHwnd() != nullptr;
}

int CZUVIPlannerManagerView::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CView::OnCreate(lpCreateStruct) == -1)
        return -1;
    // With no class set, or one not derived from CZUVIPlannerManagerCtrl, the embedded object is
    // used. Its rectangle starts empty, and OnSize gives it its real size.
    if (m_pPlannerClass == nullptr || !m_pPlannerClass->IsDerivedFrom(RUNTIME_CLASS(CZUVIPlannerManagerCtrl)))
        return m_wndPlanner.Create(WS_CHILD | WS_VISIBLE, CRect(), this, 0) ? 0 : -1;
    // Known as the view's planner from the start: it may notify the view while it is being made.
    m_pWndPlanner = static_cast<CZUVIPlannerManagerCtrl*>(m_pPlannerClass->CreateObject());
    // Returning -1 from OnCreate makes the creation of the view's own window fail too.
    if (m_pWndPlanner == nullptr)
        return -1;
    // The planner's class decides whether it deletes itself with a window that cannot be made.
    m_pWndPlanner = AfxCreateOrEndWindowObject(m_pWndPlanner, [&](CZUVIPlannerManagerCtrl& planner)
                                               { return planner.Create(WS_CHILD | WS_VISIBLE, CRect(), this, 0); });
    // The helper's result has replaced the pointer, so after a failed creation the member is null
    // and does not refer to an object already ended.
    return m_pWndPlanner != nullptr ? 0 : -1;
}

void CZUVIPlannerManagerView::OnDestroy()
{
    // WM_DESTROY reaches a parent before its children, so the created planner is ended here while
    // its window still exists. The embedded planner needs no such step: its window goes as a child
    // of the view, its object as a member.
    EndCreatedPlanner();
    CView::OnDestroy();
}

void CZUVIPlannerManagerView::OnSize(UINT nType, int cx, int cy)
{
    CView::OnSize(nType, cx, cy);
    // The planner covers the whole client area from 0,0, which also keeps its coordinates equal to
    // the view's.
    if (HasPlannerWindow())
        GetPlanner()->MoveWindow(0, 0, cx, cy, TRUE);
}

void CZUVIPlannerManagerView::OnSetFocus(CWnd* pOldWnd)
{
    CView::OnSetFocus(pOldWnd);
    // Hands the focus on so that keystrokes go to the planner and not to the view around it.
    if (HasPlannerWindow())
        GetPlanner()->SetFocus();
}

void CZUVIPlannerManagerView::OnTimeChange()
{
    // Windows sends WM_TIMECHANGE to top-level windows, so a child window such as the planner
    // learns of a clock change only if it is passed along.
    if (HasPlannerWindow())
        GetPlanner()->SendMessage(WM_TIMECHANGE, 0, 0);
}

int CZUVIPlannerManagerView::HitTest(const CPoint& point) const
{
    // The point is passed without conversion, which works because OnSize places the planner at the
    // view's origin.
    return GetPlanner()->HitTest(point);
}

// --- clipboard commands ---

void CZUVIPlannerManagerView::OnEditCopy()
{
    // The same condition enables the command in OnUpdateEditCopy; the two must change together.
    if (HasPlannerWindow() && GetPlanner()->CanCopy())
        GetPlanner()->Copy();
}

void CZUVIPlannerManagerView::OnUpdateEditCopy(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(HasPlannerWindow() && GetPlanner()->CanCopy());
}

void CZUVIPlannerManagerView::OnEditCut()
{
    if (HasPlannerWindow() && GetPlanner()->CanCut())
        GetPlanner()->Cut();
}

void CZUVIPlannerManagerView::OnUpdateEditCut(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(HasPlannerWindow() && GetPlanner()->CanCut());
}

void CZUVIPlannerManagerView::OnEditPaste()
{
    // The view picks no date for the pasted items; it passes ZeroDate.
    if (HasPlannerWindow() && GetPlanner()->CanPaste())
        GetPlanner()->Paste(planner_dates::ZeroDate());
}

void CZUVIPlannerManagerView::OnUpdateEditPaste(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(HasPlannerWindow() && GetPlanner()->CanPaste());
}

// --- printing ---

BOOL CZUVIPlannerManagerView::OnPreparePrinting(CPrintInfo* pInfo)
{
    // Runs before DoPreparePrinting, so anything the print object sets in pInfo is there when the
    // print dialog is built. If the user cancels that dialog, OnEndPrinting does not follow, and
    // the object stays until the next preparation replaces it.
    if (HasPlannerWindow())
        GetPlanner()->OnPreparePrinting(pInfo, nullptr);
    return DoPreparePrinting(pInfo);
}

void CZUVIPlannerManagerView::OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo)
{
    // The null class matters only if no print object was prepared; the planner then chooses its
    // default class.
    if (HasPlannerWindow())
        GetPlanner()->OnBeginPrinting(pDC, pInfo, nullptr);
}

void CZUVIPlannerManagerView::OnPrint(CDC* pDC, CPrintInfo* pInfo)
{
    if (HasPlannerWindow())
        GetPlanner()->OnPrint(pDC, pInfo);
}

void CZUVIPlannerManagerView::OnEndPrinting(CDC* pDC, CPrintInfo* pInfo)
{
    if (HasPlannerWindow())
        GetPlanner()->OnEndPrinting(pDC, pInfo);
}

// --- notifications ---

LRESULT CZUVIPlannerManagerView::OnAddAppointmentNotify(CZUVIAppointment* pApp)
{
    OnAddAppointment(pApp);
    return 0;
}

LRESULT CZUVIPlannerManagerView::OnAddAppointmentMessage(WPARAM, LPARAM lParam)
{
    return OnAddAppointmentNotify(NotifiedAppointment(lParam));
}

// The hook's own value goes back to the sender unchanged, unlike in the handlers that reply with a
// fixed 0.
LRESULT CZUVIPlannerManagerView::OnBeforeUpdateAppointmentMessage(WPARAM, LPARAM lParam)
{
    return OnBeforeUpdateAppointment(NotifiedAppointment(lParam));
}

LRESULT CZUVIPlannerManagerView::OnUpdateAppointmentMessage(WPARAM, LPARAM lParam)
{
    OnUpdateAppointment(NotifiedAppointment(lParam));
    return 0;
}

LRESULT CZUVIPlannerManagerView::OnUpdatedAllAppointmentsMessage(WPARAM, LPARAM)
{
    OnUpdateAllAppointments();
    return 0;
}

LRESULT CZUVIPlannerManagerView::OnRemoveAppointmentMessage(WPARAM, LPARAM lParam)
{
    return OnRemoveAppointment(NotifiedAppointment(lParam));
}

LRESULT CZUVIPlannerManagerView::OnRemoveAllAppointmentsMessage(WPARAM, LPARAM)
{
    OnRemoveAllAppointments();
    return 0;
}

LRESULT CZUVIPlannerManagerView::OnBeforeSelectAppointmentMessage(WPARAM wParam, LPARAM lParam)
{
    // The hook answers yes or no, but the message replies 0 for yes and -1 for no.
    return OnBeforeSelectAppointment(NotifiedAppointment(lParam), BOOL(wParam)) ? 0 : -1;
}

LRESULT CZUVIPlannerManagerView::OnSelectAppointmentMessage(WPARAM wParam, LPARAM lParam)
{
    OnSelectAppointment(NotifiedAppointment(lParam), BOOL(wParam));
    return 0;
}

LRESULT CZUVIPlannerManagerView::OnTypeChangedMessage(WPARAM wParam, LPARAM lParam)
{
    OnPlannerTypeChanged(int(wParam), int(lParam));
    return 0;
}

LRESULT CZUVIPlannerManagerView::OnDateChangedMessage(WPARAM, LPARAM)
{
    OnPlannerDateChanged();
    return 0;
}

LRESULT CZUVIPlannerManagerView::OnResourceIDChangedMessage(WPARAM, LPARAM)
{
    OnPlannerResourceIDChanged();
    return 0;
}

LRESULT CZUVIPlannerManagerView::OnLButtonDblClkMessage(WPARAM wParam, LPARAM lParam)
{
    // The casts to short keep the sign of coordinates left of or above the origin: a low word of
    // 0xFFFB becomes -5, where LOWORD alone would give 65531.
    OnPlannerLButtonDblClk(UINT(wParam), CPoint(short(LOWORD(lParam)), short(HIWORD(lParam))));
    return 0;
}

LRESULT CZUVIPlannerManagerView::OnKeyDownMessage(WPARAM wParam, LPARAM lParam)
{
    // Splits lParam as WM_KEYDOWN packs it, with the repeat count low and the flags high:
    // 0x001E0001 gives count 1 and flags 0x1E.
    OnPlannerKeyDown(UINT(wParam), LOWORD(lParam), HIWORD(lParam));
    return 0;
}

LRESULT CZUVIPlannerManagerView::OnIconUpDownClickMessage(WPARAM wParam, LPARAM)
{
    // Only HITTEST_UPICON counts as up; any other value reaches the hook as a click on the down
    // icon.
    return OnPlannerIconUpDownClick(wParam == HITTEST_UPICON) ? 1 : 0;
}

LRESULT CZUVIPlannerManagerView::OnDayCaptionClickMessage(WPARAM, LPARAM)
{
    // Here a true answer becomes 1 and a false one 0, not the 0 and -1 used for selection and
    // change operations.
    return OnPlannerDayCaptionClick() ? 1 : 0;
}

LRESULT CZUVIPlannerManagerView::OnWeekCaptionClickMessage(WPARAM, LPARAM)
{
    return OnPlannerWeekCaptionClick() ? 1 : 0;
}

LRESULT CZUVIPlannerManagerView::OnDropAppointmentsMessage(WPARAM, LPARAM)
{
    OnDropAppointments();
    return 0;
}

LRESULT CZUVIPlannerManagerView::OnDragAppointmentsMessage(WPARAM wParam, LPARAM)
{
    OnDragAppointments(DROPEFFECT(wParam));
    return 0;
}

LRESULT CZUVIPlannerManagerView::OnBeginChangeOperationMessage(WPARAM wParam, LPARAM)
{
    // Replies as the before-select handler does: 0 lets the operation begin, -1 reports that the
    // hook refused it.
    return OnBeginChangeOperation(int(wParam)) ? 0 : -1;
}

LRESULT CZUVIPlannerManagerView::OnEndChangeOperationMessage(WPARAM wParam, LPARAM lParam)
{
    // wParam carries the operation, as in the begin message, and lParam adds a flag for the hook.
    OnEndChangeOperation(int(wParam), BOOL(lParam));
    return 0;
}
