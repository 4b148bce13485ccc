// Tasks pane: the mouse, the keyboard focus walk, hosted controls' OK and Cancel, the command-state
// update of the tasks and the accessibility answers.

#include "uilib/docking/taskspane/ZUVITasksPane.h"

#include "uilib/bars/menus/ZUVIPopupMenu.h"
#include "uilib/bars/managers/ZUVIUserToolsManager.h"
#include "uilib/core/globals/ZUVIGlobalData.h"

#include <algorithm>

namespace tasks_pane_input
{
// Pseudo child ids for focus events. Real ids start at 1 and count the strip and the groups, so
// these large values stay clear of them; PrepareAccChildData turns them into whichever item is hot
// or focused at the time it is asked.
constexpr LONG kChildUnderMouse = 0x10000;
constexpr LONG kChildFocused = 0x20000;

// The range is half open: 0xF1EF still counts as a system command, 0xF1F0 does not.
BOOL IsSystemCommand(UINT nID)
{
    return nID >= 0xF000 && nID < 0xF1F0;
}

// A reference to the client accessible object of a child window; null when it has none.
IDispatch* ClientObjectOf(const CWnd* pWnd)
{
    // The caller owns the returned reference. The result code can be ignored because the pointer
    // starts as null, and an IAccessible may be held as IDispatch since it derives from it.
    IDispatch* pDispatch = nullptr;
    ::AccessibleObjectFromWindow(pWnd->GetSafeHwnd(), DWORD(OBJID_CLIENT), __uuidof(IAccessible),
                                 reinterpret_cast<void**>(&pDispatch));
    return pDispatch;
}

// Adds a reference for the caller, so that group objects and the window objects from
// ClientObjectOf are handed out under the same ownership rule.
IDispatch* ObjectOfGroup(CZUVITasksPaneGroup* pGroup)
{
    IDispatch* pDispatch = pGroup->GetAccessible();
    pDispatch->AddRef();
    return pDispatch;
}
}  // namespace tasks_pane_input

// --- hit tests ----------------------------------------------------------------------------------------

CZUVITasksPaneTask* CZUVITasksPane::TaskHitTest(CPoint point) const
{
    // Only the part of a task inside the task area can be hit. Hidden tasks and labels never
    // answer, but disabled tasks do, so callers must test m_bEnabled themselves.
    if (!m_rectTasks.PtInRect(point))
        return nullptr;
    for (const CZUVITasksPaneGroup* pGroup : ActivePageGroups())
        for (const auto& pTask : pGroup->m_lstTasks)
            if (pTask->m_bVisible && pTask->m_rect.PtInRect(point) && !pTask->IsLabel())
                return pTask.get();
    return nullptr;
}

CZUVITasksPaneGroup* CZUVITasksPane::GroupCaptionHitTest(CPoint point) const
{
    // Captions react to the mouse only in a pane whose groups can collapse; otherwise they never
    // become hot, clicked or focused by a click.
    if (!m_bCanCollapse || !m_rectTasks.PtInRect(point))
        return nullptr;
    for (CZUVITasksPaneGroup* pGroup : ActivePageGroups())
        if (pGroup->m_rect.PtInRect(point))
            return pGroup;
    return nullptr;
}

// --- the mouse ----------------------------------------------------------------------------------------

void CZUVITasksPane::InvalidateItem(const CZUVITasksPaneTask* pTask)
{
    // Null is accepted so that callers can pass the hot or clicked pointer without testing it.
    if (pTask != nullptr)
        InvalidateRect(pTask->m_rect);
}

void CZUVITasksPane::InvalidateCaption(const CZUVITasksPaneGroup* pGroup)
{
    if (pGroup != nullptr)
        InvalidateRect(pGroup->m_rect);
}

// Marks the old rectangles for repainting before the pointers are dropped, as they are the only
// record of what was drawn hot. Painting itself waits for the caller's UpdateWindow or the next
// paint message.
void CZUVITasksPane::ClearHotItems()
{
    InvalidateItem(m_pHotTask);
    InvalidateCaption(m_pHotCaption);
    m_pHotTask = nullptr;
    m_pHotCaption = nullptr;
}

void CZUVITasksPane::TrackMouseLeave()
{
    // A leave request lasts for one WM_MOUSELEAVE, so the flag keeps it from being renewed on each
    // move; OnMouseLeave resets it.
    if (m_bMouseTracked)
        return;
    m_bMouseTracked = TRUE;
    TRACKMOUSEEVENT track{sizeof(TRACKMOUSEEVENT), TME_LEAVE, GetSafeHwnd(), HOVER_DEFAULT};
    ::TrackMouseEvent(&track);
}

void CZUVITasksPane::OnMouseMove(UINT nFlags, CPoint point)
{
    CZUVIDockingControlBar::OnMouseMove(nFlags, point);
    // Scroll buttons take precedence: while they handle the pointer, the items beneath are not
    // tested.
    if (HoverScrollButtons(point))
        return;
    CZUVITasksPaneGroup* pCaption = GroupCaptionHitTest(point);
    CZUVITasksPaneTask* pTask = TaskHitTest(point);
    // Moves within the same item end here, which avoids repaints, status messages and focus events
    // for every pixel.
    if (pTask == m_pHotTask && pCaption == m_pHotCaption)
        return;
    if (pTask != nullptr && pCaption == nullptr)
    {
        // A disabled task is not made hot; the value -1 asks ShowStatusMessage for the idle text.
        if (!pTask->m_bEnabled)
        {
            ShowStatusMessage(UINT(-1));
            return;
        }
        ClearHotItems();
        m_pHotTask = pTask;
        InvalidateItem(pTask);
        if (pTask->m_uiCommandID != 0)
            ShowStatusMessage(pTask->m_uiCommandID);
        OnTaskHighlighted(pTask);
    }
    else if (pTask == nullptr && pCaption == nullptr)
    {
        // Must be read before ClearHotItems empties both pointers.
        const BOOL bCleared = m_pHotTask != nullptr || m_pHotCaption != nullptr;
        ClearHotItems();
        ShowStatusMessage(UINT(-1));
        if (bCleared)
            UpdateWindow();
        return;
    }
    else
    {
        // Reached whenever a caption is hit, even if a task rectangle overlaps it, so the caption
        // wins while hovering.
        ClearHotItems();
        m_pHotCaption = pCaption;
        InvalidateCaption(pCaption);
        OnGroupCaptionHighlighted(pCaption);
    }
    UpdateWindow();
    // Tracking is needed only once something is hot, because the leave message is what clears it
    // again.
    TrackMouseLeave();
}

void CZUVITasksPane::OnLButtonDown(UINT nFlags, CPoint point)
{
    // Remembers what was pressed. OnLButtonUp accepts a click only if the release happens over the
    // same item.
    m_pClickedCaption = GroupCaptionHitTest(point);
    m_pClickedTask = TaskHitTest(point);
    // A press can arrive without a preceding mouse move. Making the task hot here lets the release
    // test in OnLButtonUp succeed, and gives the event below an item to resolve to.
    if (m_pHotTask == nullptr && m_pClickedTask != nullptr && m_pClickedTask->m_bEnabled)
        m_pHotTask = m_pClickedTask;
    if (m_pClickedTask != nullptr)
        ZUVIGlobalData.NotifyWinEvent(EVENT_OBJECT_FOCUS, GetSafeHwnd(), OBJID_CLIENT,
                                      tasks_pane_input::kChildUnderMouse);

    CRect rectClient;
    GetClientRect(rectClient);
    // Presses on the toolbar strip or outside the client area belong to the base class and leave
    // the pane's focused item as it is.
    if (!rectClient.PtInRect(point) || m_rectToolbar.PtInRect(point))
    {
        CZUVIDockingControlBar::OnLButtonDown(nFlags, point);
        return;
    }
    SetFocus();
    if (IsToolBox())
        return;
    // SetFocusedItem expects one item, so the caption is passed only when no task was hit. A press
    // on empty space restarts the focus walk at the first item.
    if (m_pClickedTask != nullptr || m_pClickedCaption != nullptr)
        SetFocusedItem(m_pClickedTask, m_pClickedTask != nullptr ? nullptr : m_pClickedCaption);
    else
        FocusFirstItem();
}

void CZUVITasksPane::OnLButtonUp(UINT nFlags, CPoint point)
{
    CZUVIDockingControlBar::OnLButtonUp(nFlags, point);
    if (m_pHotTask == nullptr && m_pClickedTask == nullptr && m_pHotCaption == nullptr && m_pClickedCaption == nullptr)
        return;
    CZUVITasksPaneGroup* pCaption = GroupCaptionHitTest(point);
    // The caption must be pressed, hot and under the pointer at release; dragging off it before
    // letting go cancels the toggle.
    if (pCaption != nullptr && pCaption == m_pHotCaption && pCaption == m_pClickedCaption)
    {
        // Cleared before the toggle, since the layout it was recorded for is about to change.
        m_pHotCaption = m_pClickedCaption = nullptr;
        if (m_bCanCollapse)
            ToggleGroup(pCaption);
        // Toggling can move other items under a pointer that has not moved. The simulated move, in
        // client coordinates as WM_MOUSEMOVE expects, finds the new hot item.
        SendMessage(WM_MOUSEMOVE, nFlags, MAKELPARAM(point.x, point.y));
        return;
    }
    m_pClickedCaption = nullptr;
    InvalidateCaption(m_pHotCaption);
    CZUVITasksPaneTask* pTask = TaskHitTest(point);
    // Decided before the pointers are reset below. A press on one task and a release on another
    // gives FALSE.
    const BOOL bClick = pTask != nullptr && pTask == m_pHotTask && pTask == m_pClickedTask;
    InvalidateItem(m_pHotTask);
    InvalidateItem(m_pClickedTask);
    // The pressed state is cleared and painted before the click is reported, so whatever the click
    // leads to starts from an unpressed pane.
    m_pHotTask = m_pClickedTask = nullptr;
    UpdateWindow();
    if (bClick)
        ClickTask(pTask);
}

// Common path for mouse clicks and the Enter key. A group or task position that cannot be found is
// reported as -1.
void CZUVITasksPane::ClickTask(CZUVITasksPaneTask* pTask)
{
    if (pTask == nullptr)
        return;
    int nGroup = -1;
    if (!GetGroupLocation(pTask->m_pGroup, nGroup))
        nGroup = -1;
    const int nTask = pTask->m_pGroup != nullptr ? pTask->m_pGroup->FindTask(pTask) : -1;
    OnClickTask(nGroup, nTask, pTask->m_uiCommandID, pTask->m_dwUserData);
}

void CZUVITasksPane::OnClickTask(int, int, UINT uiCommandID, DWORD_PTR)
{
    // The command is posted, not sent, so it runs after the current input handler has returned. A
    // task with id 0 sends no command.
    CWnd* pTarget = GetOwnerOrParent();
    if (uiCommandID != 0 && pTarget != nullptr)
        pTarget->PostMessage(WM_COMMAND, uiCommandID, 0);
}

void CZUVITasksPane::ClearPressedItems()
{
    // Taken before the pointers are cleared; the arrow cursor is restored only if an item had been
    // hot or pressed, so other cursors are left alone.
    const BOOL bCleared =
        m_pHotTask != nullptr || m_pClickedTask != nullptr || m_pHotCaption != nullptr || m_pClickedCaption != nullptr;
    ClearHotItems();
    m_pClickedTask = nullptr;
    m_pClickedCaption = nullptr;
    if (bCleared)
        ::SetCursor(::LoadCursor(nullptr, IDC_ARROW));
}

void CZUVITasksPane::OnCancelMode()
{
    // Losing the mouse mode abandons a half-finished click: with the clicked pointers gone, a
    // later release activates nothing.
    CZUVIDockingControlBar::OnCancelMode();
    ClearPressedItems();
}

void CZUVITasksPane::OnMouseLeave()
{
    ClearPressedItems();
    // The leave request has been used up, so the next hot item must be able to ask for a new one.
    m_bMouseTracked = FALSE;
}

BOOL CZUVITasksPane::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    if (!IsToolBox())
    {
        // WM_SETCURSOR carries no position, so the pointer is read from the system and converted
        // to client coordinates.
        CPoint point;
        ::GetCursorPos(&point);
        ScreenToClient(&point);
        const CZUVITasksPaneTask* pTask = TaskHitTest(point);
        // A pressed, enabled task keeps the hand cursor even while the pointer is dragged away
        // from it.
        const BOOL bOverTask =
            (m_pClickedTask != nullptr && m_pClickedTask->m_bEnabled) || (pTask != nullptr && pTask->m_bEnabled);
        const BOOL bOverCaption =
            m_bCanCollapse && (m_pClickedCaption != nullptr || GroupCaptionHitTest(point) != nullptr);
        const HCURSOR hHand = ZUVIGlobalData.LoadHandCursor();
        if ((bOverTask || bOverCaption) && hHand != nullptr)
        {
            ::SetCursor(hHand);
            // TRUE ends the processing here; passing the message on could replace the hand again.
            return TRUE;
        }
    }
    return CZUVIDockingControlBar::OnSetCursor(pWnd, nHitTest, message);
}

void CZUVITasksPane::ShowStatusMessage(UINT uiCommandID)
{
    CWnd* pTarget = GetOwnerOrParent();
    if (pTarget != nullptr)
        pTarget->SendMessage(WM_SETMESSAGESTRING, uiCommandID == UINT(-1) ? AFX_IDS_IDLEMESSAGE : uiCommandID);
}

// --- the keyboard ---------------------------------------------------------------------------------------

BOOL CZUVITasksPane::IsHostedWindow(HWND hWnd) const
{
    // Looks through every group, not just those of the active page, and also accepts descendants,
    // such as the edit field inside a hosted dialog.
    for (const CZUVITasksPaneGroup* pGroup : m_lstTaskGroups)
        for (const auto& pTask : pGroup->m_lstTasks)
            if (pTask->m_hwndTask != nullptr && (hWnd == pTask->m_hwndTask || ::IsChild(pTask->m_hwndTask, hWnd)))
                return TRUE;
    return FALSE;
}

BOOL CZUVITasksPane::PreTranslateMessage(MSG* pMsg)
{
    // Double-clicks on the pane's own window are swallowed before they can be dispatched.
    if (pMsg->message == WM_LBUTTONDBLCLK && pMsg->hwnd == GetSafeHwnd() && !IsHostedWindow(pMsg->hwnd))
        return TRUE;
    // Tab is taken even from a hosted control, or the focus walk could not leave it. Other keys
    // typed in a hosted control stay with that control.
    if (pMsg->message == WM_KEYDOWN && (pMsg->wParam == VK_TAB || !IsHostedWindow(pMsg->hwnd)))
    {
        // An open popup menu gets the key first; only if the base class does not consume it does
        // the pane act on it.
        if (CZUVIPopupMenu::m_pActivePopupMenu != nullptr && CZUVIDockingControlBar::PreTranslateMessage(pMsg))
            return TRUE;
        if (ProcessKey(UINT(pMsg->wParam)))
            return TRUE;
    }
    return CZUVIDockingControlBar::PreTranslateMessage(pMsg);
}

// Returns TRUE when the key is consumed; on FALSE PreTranslateMessage passes it to the base class.
// A negative GetKeyState means the key is down, so combinations with Ctrl, such as Ctrl+Tab, are
// not used here.
BOOL CZUVITasksPane::ProcessKey(UINT nKey)
{
    if (::GetKeyState(VK_CONTROL) < 0)
        return FALSE;
    // Null when groups cannot collapse, which makes the left, right, plus and minus keys count as
    // unhandled.
    CZUVITasksPaneGroup* pCaption = m_bCanCollapse ? m_pFocusedCaption : nullptr;
    switch (nKey)
    {
    case VK_TAB:
        if (::GetKeyState(VK_SHIFT) < 0)
            FocusPreviousTask();
        else
            FocusNextTask();
        return TRUE;
    case VK_RETURN:
        return ActivateFocusedTask();
    case VK_LEFT:
    case VK_SUBTRACT:
        // Collapses only, never expands. On an already collapsed caption nothing changes, yet the
        // key is still consumed.
        if (pCaption != nullptr && !pCaption->m_bIsCollapsed)
            ToggleGroup(pCaption, TRUE);
        return pCaption != nullptr;
    case VK_RIGHT:
    case VK_ADD:
        if (pCaption != nullptr && pCaption->m_bIsCollapsed)
            ToggleGroup(pCaption, TRUE);
        return pCaption != nullptr;
    case VK_UP:
        FocusPreviousTask();
        return TRUE;
    case VK_DOWN:
        FocusNextTask();
        return TRUE;
    default:
        return FALSE;
    }
}

// Finds the nearest visible, focusable task in one group, without crossing into the next. With
// three tasks, going forward from index 2 starts at 3 and yields null; going backward with no
// pAfter starts at 2, the last task.
CZUVITasksPaneTask* CZUVITasksPane::GetNextTask(CZUVITasksPaneGroup* pGroup, CZUVITasksPaneTask* pAfter,
                                                BOOL bForward) const
{
    // Tasks in a collapsed group are out of reach. The collapsed flag counts only if the group has
    // a caption and the pane allows collapsing.
    if (pGroup == nullptr || (pGroup->m_bIsCollapsed && pGroup->HasCaption() && m_bCanCollapse))
        return nullptr;
    const int nCount = pGroup->GetTaskCount();
    const int nStep = bForward ? 1 : -1;
    int i = pAfter != nullptr ? pGroup->FindTask(pAfter) + nStep : (bForward ? 0 : nCount - 1);
    for (; i >= 0 && i < nCount; i += nStep)
    {
        CZUVITasksPaneTask* pTask = pGroup->m_lstTasks[size_t(i)].get();
        if (pTask->CanTakeFocus() && pTask->m_bVisible)
            return pTask;
    }
    return nullptr;
}

// A null pAfter gives the first group in the chosen direction; the end of the list, or a group not
// on the active page, gives null. Reversing the list lets one search serve both ways: for A, B, C
// going backward from C, the order C, B, A yields B.
CZUVITasksPaneGroup* CZUVITasksPane::GetNextGroup(CZUVITasksPaneGroup* pAfter, BOOL bForward) const
{
    std::vector<CZUVITasksPaneGroup*> groups = ActivePageGroups();
    if (!bForward)
        std::reverse(groups.begin(), groups.end());
    auto next = groups.begin();
    if (pAfter != nullptr)
    {
        next = std::find(groups.begin(), groups.end(), pAfter);
        if (next != groups.end())
            ++next;
    }
    return next != groups.end() ? *next : nullptr;
}

void CZUVITasksPane::FocusOutsideWindow(HWND hWnd)
{
    // Cleared before the focus moves, because SetFocus calls OnKillFocus at once and that repaints
    // whatever is still recorded as focused.
    m_pFocusedTask = nullptr;
    m_pFocusedCaption = nullptr;
    ::SetFocus(hWnd);
    RedrawWindow();
    NotifyGroupFocus(nullptr);
}

// Walks forward as caption, its tasks, then the next caption. With groups A (a1, a2) and B (b1),
// the order is A, a1, a2, B, b1. When nothing is focused, the null group makes the loop begin with
// the first group.
void CZUVITasksPane::FocusNextTask()
{
    CZUVITasksPaneGroup* pGroup = m_pFocusedTask != nullptr ? m_pFocusedTask->m_pGroup : m_pFocusedCaption;
    CZUVITasksPaneTask* pTask = m_pFocusedTask != nullptr ? GetNextTask(pGroup, m_pFocusedTask, TRUE)
                                                          : GetNextTask(m_pFocusedCaption, nullptr, TRUE);
    CZUVITasksPaneGroup* pCaption = nullptr;
    while (pTask == nullptr)
    {
        pGroup = GetNextGroup(pGroup, TRUE);
        if (pGroup == nullptr)
            break;
        // A shown caption is a stop of its own, so its tasks are reached by the following step. A
        // group without one is entered directly, and skipped if it has no focusable task.
        if (pGroup->HasCaption() && pGroup->m_bIsShown)
        {
            pCaption = pGroup;
            break;
        }
        pTask = GetNextTask(pGroup, nullptr, TRUE);
    }
    if (pTask == nullptr && pCaption == nullptr)
    {
        // Past the last item the focus leaves for the window below, if one is set; otherwise the
        // current item keeps it.
        if (m_hwndBottom != nullptr && !IsToolBox())
            FocusOutsideWindow(m_hwndBottom);
        return;
    }
    SetFocusedItem(pTask, pCaption);
}

void CZUVITasksPane::FocusPreviousTask()
{
    CZUVITasksPaneGroup* pGroup = m_pFocusedTask != nullptr ? m_pFocusedTask->m_pGroup : m_pFocusedCaption;
    CZUVITasksPaneTask* pTask = nullptr;
    CZUVITasksPaneGroup* pCaption = nullptr;
    // From a task, the earlier tasks of its group come first and then its own caption. From a
    // caption, the loop goes straight to the previous group, as everything in this one lies after
    // it.
    if (m_pFocusedTask != nullptr)
    {
        pTask = GetNextTask(pGroup, m_pFocusedTask, FALSE);
        if (pTask == nullptr && pGroup->HasCaption() && pGroup->m_bIsShown)
            pCaption = pGroup;
    }
    while (pTask == nullptr && pCaption == nullptr)
    {
        pGroup = GetNextGroup(pGroup, FALSE);
        if (pGroup == nullptr)
            break;
        // Going backward, the group's last task comes before its caption. With A (a1, a2) and B
        // (b1), the walk from b1 is B, a2, a1, A. A collapsed group yields no task and stops at
        // its caption.
        pTask = GetNextTask(pGroup, nullptr, FALSE);
        if (pTask == nullptr && pGroup->HasCaption() && pGroup->m_bIsShown)
            pCaption = pGroup;
    }
    if (pTask == nullptr && pCaption == nullptr)
    {
        // The window above gets the focus only when the walk started from a caption.
        if (m_pFocusedCaption != nullptr && m_hwndTop != nullptr && !IsToolBox())
            FocusOutsideWindow(m_hwndTop);
        return;
    }
    SetFocusedItem(pTask, pCaption);
}

void CZUVITasksPane::FocusFirstItem()
{
    // With no current item, FocusNextTask starts at the first group.
    m_pFocusedTask = nullptr;
    m_pFocusedCaption = nullptr;
    FocusNextTask();
}

BOOL CZUVITasksPane::IsFocusInPane() const
{
    const HWND hFocus = ::GetFocus();
    return hFocus != nullptr && (hFocus == GetSafeHwnd() || ::IsChild(GetSafeHwnd(), hFocus));
}

// Keeps at most one of the two focus pointers set, the task winning if both are given. A toolbox
// pane has no focused item, and repeating the current item does nothing.
void CZUVITasksPane::SetFocusedItem(CZUVITasksPaneTask* pTask, CZUVITasksPaneGroup* pGroup)
{
    if (IsToolBox() || (pTask == m_pFocusedTask && pGroup == m_pFocusedCaption))
        return;
    if (pTask != nullptr)
    {
        m_pFocusedTask = pTask;
        m_pFocusedCaption = nullptr;
    }
    else if (pGroup != nullptr)
    {
        m_pFocusedCaption = pGroup;
        m_pFocusedTask = nullptr;
    }
    EnsureFocusedVisible();
    if (GetSafeHwnd() == nullptr)
        return;
    // The keyboard focus moves only if the pane already has it, so choosing an item from code does
    // not take it from another window.
    if (IsFocusInPane())
    {
        const HWND hTaskWnd = m_pFocusedTask != nullptr ? m_pFocusedTask->m_hwndTask : nullptr;
        // A hosted control gets the real focus if its window is a descendant of the pane. SetFocus
        // returns null on failure, and then the pane takes the focus itself.
        if (hTaskWnd == nullptr || !::IsChild(GetSafeHwnd(), hTaskWnd) || ::SetFocus(hTaskWnd) == nullptr)
            SetFocus();
    }
    RedrawWindow();
    if (m_pFocusedTask != nullptr || m_pFocusedCaption != nullptr)
        NotifyGroupFocus(nullptr);
}

// FALSE tells ProcessKey that Enter was not used, so the base class gets to see it.
BOOL CZUVITasksPane::ActivateFocusedTask()
{
    if (m_pFocusedTask != nullptr)
    {
        ClickTask(m_pFocusedTask);
        return TRUE;
    }
    if (m_pFocusedCaption != nullptr && m_bCanCollapse)
    {
        ToggleGroup(m_pFocusedCaption, TRUE);
        return TRUE;
    }
    return FALSE;
}

void CZUVITasksPane::RedrawFocusedItem()
{
    // Repaints just the focused item, as gaining or losing the focus concerns no other part of the
    // pane.
    if (m_pFocusedTask != nullptr)
        InvalidateItem(m_pFocusedTask);
    else if (m_pFocusedCaption != nullptr)
        InvalidateCaption(m_pFocusedCaption);
    else
        return;
    UpdateWindow();
}

void CZUVITasksPane::OnSetFocus(CWnd* pOldWnd)
{
    CZUVIDockingControlBar::OnSetFocus(pOldWnd);
    RedrawFocusedItem();
}

void CZUVITasksPane::OnKillFocus(CWnd* pNewWnd)
{
    CZUVIDockingControlBar::OnKillFocus(pNewWnd);
    RedrawFocusedItem();
}

// --- hosted controls' OK and Cancel -------------------------------------------------------------------

void CZUVITasksPane::ForwardToFocusedChild()
{
    const HWND hFocus = ::GetFocus();
    if (hFocus == nullptr || !IsHostedWindow(hFocus))
        return;
    HWND hChild = hFocus;
    // Climbs from the focused window to the ancestor that is a direct child of the pane. For an
    // edit field in a hosted dialog this is the dialog, which then receives the command.
    while (hChild != nullptr && ::GetParent(hChild) != GetSafeHwnd())
        hChild = ::GetParent(hChild);
    // The message being handled is passed on with its parameters unchanged, so the child sees the
    // same command id and source.
    const MSG* pMsg = GetCurrentMessage();
    if (hChild != nullptr && pMsg != nullptr)
        ::SendMessageW(hChild, WM_COMMAND, pMsg->wParam, pMsg->lParam);
}

void CZUVITasksPane::OnOK()
{
    OnChildOk();
}

void CZUVITasksPane::OnCancel()
{
    OnChildCancel();
}

void CZUVITasksPane::OnChildOk()
{
    if (!IsToolBox())
        ForwardToFocusedChild();
}

void CZUVITasksPane::OnChildCancel()
{
    if (IsToolBox())
        return;
    // Must come before the focus change below, because the receiver is found through the current
    // focus.
    ForwardToFocusedChild();
    CWnd* pFrame = GetParentFrame();
    if (pFrame != nullptr && pFrame->GetSafeHwnd() != nullptr)
        pFrame->SetFocus();
}

// --- command state ----------------------------------------------------------------------------------

void CZUVITasksPane::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler)
{
    if (pTarget == nullptr)
        return;
    UpdateTaskCommands(pTarget, bDisableIfNoHndler);
    // The base call may change the active state; comparing before and after repaints the focused
    // item only on a change.
    const BOOL bWasActive = IsActive();
    CZUVIDockingControlBar::OnUpdateCmdUI(pTarget, bDisableIfNoHndler);
    if (IsActive() != bWasActive)
        RedrawFocusedItem();
}

void CZUVITasksPane::UpdateTaskCommands(CFrameWnd* pTarget, BOOL bDisableIfNoHndler)
{
    // One state object serves all tasks. Its index names the group, not the task, so Enable and
    // SetText find their tasks by command id within that group.
    CZUVITaskCmdUI state;
    state.m_pTasksPane = this;
    state.m_pOther = this;
    state.m_nIndexMax = UINT(GetGroupCount());
    for (int nGroup = 0; nGroup < GetGroupCount(); ++nGroup)
    {
        state.m_nIndex = UINT(nGroup);
        for (const auto& pTask : m_lstTaskGroups[size_t(nGroup)]->m_lstTasks)
        {
            const UINT nID = pTask->m_uiCommandID;
            // Tasks without a command, system commands and ids from 0xFF00 up take no part in the
            // update and keep their state.
            if (nID == 0 || tasks_pane_input::IsSystemCommand(nID) || nID >= 0xFF00)
                continue;
            // A user tool has no handler; from it on, tasks without one stay enabled.
            if (g_pUserToolsManager != nullptr && g_pUserToolsManager->FindTool(nID) != nullptr)
                bDisableIfNoHndler = FALSE;
            state.m_nID = nID;
            state.DoUpdate(pTarget, bDisableIfNoHndler);
        }
    }
}

void CZUVITaskCmdUI::Enable(BOOL bOn)
{
    // Set even if no task is found: DoUpdate reads it to tell whether a handler has decided the
    // state, and otherwise may disable the command.
    m_bEnableChanged = TRUE;
    CZUVITasksPane* pPane = m_pTasksPane;
    CZUVITasksPaneGroup* pGroup = pPane != nullptr ? pPane->GroupAt(int(m_nIndex)) : nullptr;
    if (pGroup == nullptr)
        return;
    BOOL bChanged = FALSE;
    // Goes through the whole group, since several tasks may share one command id.
    for (int nTask = 0; nTask < pGroup->GetTaskCount(); ++nTask)
    {
        CZUVITasksPaneTask& task = *pGroup->m_lstTasks[size_t(nTask)];
        if (task.m_uiCommandID != m_nID)
            continue;
        // The handler can only ask for enabling; the pane may still refuse it for a single task,
        // so tasks with the same id can differ.
        const BOOL bEnabled =
            bOn && pPane->AllowsTaskAction(int(m_nIndex), nTask, task.m_uiCommandID, task.m_dwUserData);
        // Updates run repeatedly, so unchanged tasks are left alone to avoid needless repainting.
        if (task.m_bEnabled == bEnabled)
            continue;
        task.m_bEnabled = bEnabled;
        bChanged = TRUE;
        pPane->InvalidateItem(&task);
        // A hosted control is a window of its own and must be enabled or disabled along with its
        // task.
        if (task.m_hwndTask != nullptr)
            ::EnableWindow(task.m_hwndTask, bEnabled);
    }
    if (bChanged && pPane->GetSafeHwnd() != nullptr)
        pPane->UpdateWindow();
}

void CZUVITaskCmdUI::SetText(LPCTSTR lpszText)
{
    CZUVITasksPane* pPane = m_pTasksPane;
    CZUVITasksPaneGroup* pGroup = pPane != nullptr ? pPane->GroupAt(int(m_nIndex)) : nullptr;
    if (pGroup == nullptr || lpszText == nullptr)
        return;
    CString strText(lpszText);
    // Menu texts may carry a shortcut after a tab, which a task does not show: "Open\tCtrl+O"
    // becomes "Open".
    const int nTab = strText.Find(L'\t');
    if (nTab >= 0)
        strText = strText.Left(nTab);
    BOOL bChanged = FALSE;
    for (const auto& pTask : pGroup->m_lstTasks)
        if (pTask->m_uiCommandID == m_nID && pTask->m_strName != strText)
        {
            pTask->m_strName = strText;
            pPane->InvalidateItem(pTask.get());
            bChanged = TRUE;
        }
    if (bChanged && pPane->GetSafeHwnd() != nullptr)
        pPane->UpdateWindow();
}

// --- accessibility ------------------------------------------------------------------------------------

CZUVITasksPaneGroup* CZUVITasksPane::GetGroupByIndex(int nAccIndex) const
{
    const std::vector<CZUVITasksPaneGroup*> groups = ActivePageGroups();
    // Child ids start at 1, and the strip takes the first when the offset is 1. Then id 2 gives
    // group 0, while id 1 gives -1 and so null.
    const int nGroup = nAccIndex - m_nAccChildOffset - 1;
    return nGroup >= 0 && nGroup < int(groups.size()) ? groups[size_t(nGroup)] : nullptr;
}

int CZUVITasksPane::GetGroupIndex(const CZUVITasksPaneGroup* pGroup) const
{
    const std::vector<CZUVITasksPaneGroup*> groups = ActivePageGroups();
    const auto found = std::find(groups.begin(), groups.end(), pGroup);
    // The inverse of GetGroupByIndex, using the same offset: with a strip, group 0 has id 2. A
    // group that is not on the active page gives -1.
    return found != groups.end() ? int(found - groups.begin()) + m_nAccChildOffset + 1 : -1;
}

IAccessible* CZUVITasksPane::GetAccessibleObject()
{
    IAccessible* pAccessible = IsWindowVisible() ? GetStandardAccessible() : nullptr;
    // The extra reference belongs to the caller. A hidden pane has no object to give.
    if (pAccessible != nullptr)
        pAccessible->AddRef();
    return pAccessible;
}

CWnd* CZUVITasksPane::GetAccStripWnd()
{
    if (m_nAccChildOffset == 0)
        return nullptr;
    // The toolbar takes precedence over the tabs, so at most one strip is counted as a child.
    CWnd* pStrip = m_bAlwaysShowToolBar ? static_cast<CWnd*>(&m_wndToolBar) : &m_wndTabs;
    return pStrip->GetSafeHwnd() != nullptr ? pStrip : nullptr;
}

HRESULT CZUVITasksPane::get_accChildCount(long* pcountChildren)
{
    if (pcountChildren == nullptr)
        return E_INVALIDARG;
    // The offset is stored here and used by the other id conversions, so ids follow the layout as
    // of the last count.
    m_nAccChildOffset = m_bAlwaysShowToolBar || m_bTabPages ? 1 : 0;
    *pcountChildren = GetActivePageGroupCount() + m_nAccChildOffset;
    return S_OK;
}

HRESULT CZUVITasksPane::get_accChild(VARIANT varChild, IDispatch** ppdispChild)
{
    if (ppdispChild == nullptr || varChild.vt != VT_I4)
        return E_INVALIDARG;
    *ppdispChild = nullptr;
    // Id 1 means the strip only if there is one; without a strip it falls through to the first
    // group. An id that matches nothing returns S_FALSE with a null object.
    if (CWnd* pStrip = varChild.lVal == 1 ? GetAccStripWnd() : nullptr)
        *ppdispChild = tasks_pane_input::ClientObjectOf(pStrip);
    else if (CZUVITasksPaneGroup* pGroup = GetGroupByIndex(varChild.lVal))
        *ppdispChild = tasks_pane_input::ObjectOfGroup(pGroup);
    return *ppdispChild != nullptr ? S_OK : S_FALSE;
}

HRESULT CZUVITasksPane::accHitTest(long xLeft, long yTop, VARIANT* pvarChild)
{
    if (pvarChild == nullptr)
        return E_INVALIDARG;
    ::VariantInit(pvarChild);
    if (IDispatch* pFound = AccObjectAt(CPoint(xLeft, yTop)))
    {
        pvarChild->vt = VT_DISPATCH;
        // The reference obtained from AccObjectAt passes to the variant, so it is not released
        // here.
        pvarChild->pdispVal = pFound;
        return S_OK;
    }
    pvarChild->vt = VT_I4;
    // With no child under the point, the pane names itself.
    pvarChild->lVal = CHILDID_SELF;
    return S_OK;
}

// The toolbar or tab window under the point answers with its own object, a group in the task area
// with its object; elsewhere there is none.
IDispatch* CZUVITasksPane::AccObjectAt(CPoint ptScreen)
{
    // The strips are compared in screen coordinates and come first; the point is converted to
    // client coordinates only for the groups.
    for (CWnd* pStrip : {static_cast<CWnd*>(&m_wndToolBar), static_cast<CWnd*>(&m_wndTabs)})
    {
        CRect rectStrip;
        if (pStrip->GetSafeHwnd() == nullptr || !pStrip->IsWindowVisible())
            continue;
        pStrip->GetWindowRect(&rectStrip);
        if (rectStrip.PtInRect(ptScreen))
            return tasks_pane_input::ClientObjectOf(pStrip);
    }
    CPoint point = ptScreen;
    ScreenToClient(&point);
    if (!m_rectTasks.PtInRect(point))
        return nullptr;
    for (CZUVITasksPaneGroup* pGroup : ActivePageGroups())
    {
        CRect rectGroup;
        // Covers both caption and body. UnionRect ignores an empty rectangle, so a group with only
        // one of them can still be hit.
        rectGroup.UnionRect(pGroup->m_rect, pGroup->m_rectGroup);
        if (rectGroup.PtInRect(point))
            return tasks_pane_input::ObjectOfGroup(pGroup);
    }
    return nullptr;
}

// Fills m_AccData for one child. The two pseudo ids are resolved from the current hot or focused
// item, id 1 may be the strip, and other ids are tried as groups. What is left, including the pane
// itself, is described by the active page.
BOOL CZUVITasksPane::PrepareAccChildData(int nChildId)
{
    m_AccData.ClearAccessibilityData();
    CZUVITasksPaneTask* pTask = nullptr;
    CZUVITasksPaneGroup* pGroup = nullptr;
    long nState = 0;
    if (nChildId == tasks_pane_input::kChildUnderMouse)
    {
        pTask = m_pHotTask;
        pGroup = m_pHotCaption;
        nState = STATE_SYSTEM_HOTTRACKED | STATE_SYSTEM_FOCUSED;
    }
    else if (nChildId == tasks_pane_input::kChildFocused)
    {
        pTask = m_pFocusedTask;
        pGroup = m_pFocusedCaption;
        nState = STATE_SYSTEM_FOCUSED;
    }
    else if (CWnd* pStrip = nChildId == 1 ? GetAccStripWnd() : nullptr)
    {
        m_AccData.role = pStrip == &m_wndToolBar ? ROLE_SYSTEM_TOOLBAR : ROLE_SYSTEM_PAGETABLIST;
        pStrip->GetWindowRect(&m_AccData.location);
        return TRUE;
    }
    else if (CZUVITasksPaneGroup* pChild = GetGroupByIndex(nChildId))
        return pChild->FillAccData(this, m_AccData);
    CRect rect;
    if (pTask != nullptr || pGroup != nullptr)
    {
        m_AccData.name = pTask != nullptr ? pTask->m_strName : pGroup->m_strName;
        m_AccData.role = pTask != nullptr ? ROLE_SYSTEM_LINK : ROLE_SYSTEM_GROUPING;
        m_AccData.state = UINT(nState);
        rect = pTask != nullptr ? pTask->m_rect : pGroup->m_rect;
    }
    else if (CZUVITasksPanePage* pPage = GetActivePage())
    {
        pPage->FillAccData(this, m_AccData);
        rect = m_rectTasks;
    }
    // Item rectangles are in client coordinates, but accessibility locations are given on the
    // screen.
    ClientToScreen(rect);
    m_AccData.location = rect;
    return TRUE;
}

void CZUVITasksPane::NotifyTaskFocus(int nGroup, int nTask)
{
    if (GetTask(nGroup, nTask) != nullptr)
        ZUVIGlobalData.NotifyWinEvent(EVENT_OBJECT_FOCUS, GetSafeHwnd(), OBJID_CLIENT, CHILDID_SELF);
}

// Null reports the keyboard-focused item; a group reports the item under the mouse. Once a
// keyboard focus event has been sent, the mouse kind is held back here until a new item is
// highlighted.
void CZUVITasksPane::NotifyGroupFocus(CZUVITasksPaneGroup* pGroup)
{
    if (pGroup != nullptr)
    {
        if (!m_bGroupFocusNotified)
            ZUVIGlobalData.NotifyWinEvent(EVENT_OBJECT_FOCUS, GetSafeHwnd(), OBJID_CLIENT,
                                          tasks_pane_input::kChildUnderMouse);
        return;
    }
    m_bGroupFocusNotified = TRUE;
    ZUVIGlobalData.NotifyWinEvent(EVENT_OBJECT_FOCUS, GetSafeHwnd(), OBJID_CLIENT, tasks_pane_input::kChildFocused);
}

void CZUVITasksPane::OnTaskHighlighted(CZUVITasksPaneTask* pTask)
{
    if (pTask == nullptr)
        return;
    // A new highlight lifts the block set by NotifyGroupFocus. OnMouseMove sets the hot task
    // before calling this, so the pseudo id resolves to it.
    m_bGroupFocusNotified = FALSE;
    ZUVIGlobalData.NotifyWinEvent(EVENT_OBJECT_FOCUS, GetSafeHwnd(), OBJID_CLIENT, tasks_pane_input::kChildUnderMouse);
}

void CZUVITasksPane::OnGroupCaptionHighlighted(CZUVITasksPaneGroup* pGroup)
{
    if (pGroup == nullptr)
        return;
    m_bGroupFocusNotified = FALSE;
    ZUVIGlobalData.NotifyWinEvent(EVENT_OBJECT_FOCUS, GetSafeHwnd(), OBJID_CLIENT, tasks_pane_input::kChildUnderMouse);
}
