// What every tab window does with the mouse and the keyboard: activating by click, dragging a tab
// to reorder it or out of the strip to detach it, the tabs' own close buttons, the multiple
// selection, renaming in place, the tooltip texts and the OLE drop target.

#include "uilib/frames/tabs/ZUVIBaseTabWnd.h"

#include "platform/mfc/MfcCommonControls.h"
#include "platform/mfc/MfcDocView.h"
#include "uilib/bars/toolbars/ZUVIToolBar.h"
#include "uilib/bars/buttons/ZUVIToolbarButton.h"
#include "uilib/controls/edits/ZUVIEdit.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/core/globals/ZUVILocalResource.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/core/globals/ZUVIScopedValue.h"
#include "uilib/docking/panes/ZUVIBaseTabbedBar.h"
#include "resources/uilib/uilib_res.h"

#include <algorithm>
#include <commctrl.h>

namespace base_tab_wnd_input
{
// The id of the in-place rename edit.
constexpr UINT kRenameEditId = 1;

// Null before the window is created, because GetParent needs a valid handle; callers test the
// result before they send anything.
CWnd* ParentOfTabs(const CWnd& tabs)
{
    return tabs.GetSafeHwnd() != nullptr ? tabs.GetParent() : nullptr;
}
}  // namespace base_tab_wnd_input

// --- activation by the user ---

BOOL CZUVIBaseTabWnd::ActivateByUser(int nTab, BOOL bByClick)
{
    // The previous tab is recorded before SetActiveTab can overwrite m_iActiveTab. m_bChangeFired
    // works as a handshake: it goes down here, and if it is up again after the activation, the
    // parent has been told and must not hear it twice.
    m_iPrevActiveTab = m_iActiveTab;
    m_bChangeFired = FALSE;
    // The lambda bounds the two scoped values, so both flags are back to their old state before
    // FireChangeActiveTab runs below.
    const BOOL bActivated = [&]
    {
        const CZUVIScopedValue byClick(m_bActivatedByClick, bByClick);
        const CZUVIScopedValue byUser(m_bUserActivation, TRUE);
        return SetActiveTab(nTab);
    }();
    if (!bActivated)
    {
        // A refused change leaves the flag up, so nothing counts as waiting to be announced.
        m_bChangeFired = TRUE;
        return FALSE;
    }
    if (!m_bChangeFired)
        FireChangeActiveTab(m_iActiveTab);
    return TRUE;
}

// --- multiple selection ---

BOOL CZUVIBaseTabWnd::AreSelectionConditionsMet() const
{
    // Selection marks are shown only in looks that leave the tab colours free: with automatic or
    // individual tab colours the whole feature is off, whatever m_bMultipleSelection says.
    return !m_bIsAutoColor && !HasColoredTabs() && (IsStyle3() || IsStyleFlat() || IsStyle9());
}

BOOL CZUVIBaseTabWnd::IsMultipleSelectionAvailable() const
{
    return m_bMultipleSelection && AreSelectionConditionsMet();
}

void CZUVIBaseTabWnd::EnableMultipleSelection(BOOL bEnable)
{
    m_bMultipleSelection = bEnable;
    if (!bEnable)
        ClearTabSelection();
}

int CZUVIBaseTabWnd::GetSelectedTabs(std::vector<int>& tabs) const
{
    // The active tab belongs to the selection even when its own mark is down, but alone it is no
    // selection. With tab 2 active and tab 0 marked the answer is {0, 2}; with tab 2 active and
    // nothing else marked it is empty. The indexes come out in ascending order.
    tabs.clear();
    if (!AreSelectionConditionsMet())
        return 0;
    for (int i = 0; i < GetTabsNum(); ++i)
    {
        if (m_arTabs[size_t(i)]->m_bSelected || i == m_iActiveTab)
            tabs.push_back(i);
    }
    if (tabs.size() == 1 && tabs.front() == m_iActiveTab)
        tabs.clear();
    return int(tabs.size());
}

int CZUVIBaseTabWnd::GetSelectedTabsNum() const
{
    std::vector<int> tabs;
    return GetSelectedTabs(tabs);
}

BOOL CZUVIBaseTabWnd::IsTabSelected(int nTab) const
{
    const CZUVITabInfo* pTab = TabAt(nTab);
    if (pTab == nullptr || !IsMultipleSelectionAvailable())
        return FALSE;
    // For the active tab the mark is not consulted: it counts as selected only while another tab
    // is selected with it.
    if (nTab == m_iActiveTab)
        return GetSelectedTabsNum() > 1;
    return pTab->m_bSelected;
}

int CZUVIBaseTabWnd::ClearTabSelection()
{
    // While m_bQuietActivation is up, a change of the active tab must not wipe the marks, so the
    // call does nothing and reports 0. ToggleTabSelection, a press on a selected tab and a right
    // click rely on this.
    if (m_bQuietActivation)
        return 0;
    int nCleared = 0;
    for (auto& pTab : m_arTabs)
    {
        if (pTab->m_bSelected)
        {
            pTab->m_bSelected = FALSE;
            ++nCleared;
        }
    }
    if (nCleared > 0 && GetSafeHwnd() != nullptr)
        RedrawWindow();
    return nCleared;
}

BOOL CZUVIBaseTabWnd::SelectTabRange(int nTab)
{
    // Marks one unbroken run between nTab and the present selection; the active tab does not
    // change. The marked indexes are gathered in ascending order, so front() and back() are the
    // ends of the old selection.
    if (!IsMultipleSelectionAvailable() || TabAt(nTab) == nullptr)
        return FALSE;
    std::vector<int> selected;
    for (int i = 0; i < GetTabsNum(); ++i)
    {
        if (m_arTabs[size_t(i)]->m_bSelected)
            selected.push_back(i);
    }
    // Without marks, a range from the active tab to itself would be no selection.
    if (selected.empty() && nTab == m_iActiveTab)
        return FALSE;
    int nFrom = nTab;
    int nTo = nTab;
    // The run ends at nTab and starts at the first mark when that lies before nTab; otherwise it
    // runs from nTab to the last mark. With tab 2 active and no marks, a click on 5 marks 2 to 5,
    // a click on 0 then marks 0 to 5, and a click on 3 marks 0 to 3. A click on the active tab
    // itself shrinks the run to that tab.
    if (nTab != m_iActiveTab)
    {
        if (selected.empty())
            selected.push_back(m_iActiveTab);
        if (selected.front() < nTab)
            nFrom = selected.front();
        else
            nTo = selected.back();
    }
    // Each mark is rewritten, so tabs outside the run lose theirs. Hidden tabs inside it are
    // marked too, since visibility is not tested.
    for (int i = 0; i < GetTabsNum(); ++i)
        m_arTabs[size_t(i)]->m_bSelected = i >= nFrom && i <= nTo;
    if (GetSafeHwnd() != nullptr)
        RedrawWindow();
    return TRUE;
}

BOOL CZUVIBaseTabWnd::ToggleTabSelection(int nTab, BOOL bRedraw)
{
    CZUVITabInfo* pTab = TabAt(nTab);
    if (pTab == nullptr || !IsMultipleSelectionAvailable())
        return FALSE;
    // The active tab moves along with the marks. With tab 0 active, toggling tab 2 marks 0,
    // activates 2 and marks it; toggling 2 again makes 0 active and unmarks 2. The quiet flag is
    // saved and put back rather than simply cleared, because a caller may have raised it already.
    const BOOL bQuietBefore = m_bQuietActivation;
    m_bQuietActivation = TRUE;
    if (!pTab->m_bSelected && nTab != m_iActiveTab)
    {
        // The tab that was active gets a real mark now, because once it stops being active it no
        // longer counts as selected by itself.
        if (CZUVITabInfo* pActive = TabAt(m_iActiveTab))
            pActive->m_bSelected = TRUE;
        SetActiveTab(nTab);
    }
    else if (pTab->m_bSelected && nTab == m_iActiveTab)
    {
        // The active tab is about to lose its mark, so activity passes to the first other marked
        // tab. If there is none, it stays active.
        for (int i = 0; i < GetTabsNum(); ++i)
        {
            if (i != nTab && m_arTabs[size_t(i)]->m_bSelected)
            {
                SetActiveTab(i);
                break;
            }
        }
    }
    m_bQuietActivation = bQuietBefore;
    // The flip comes after the activation, because the branches above decide by the old mark. The
    // result is the new mark, so FALSE can mean unmarked as well as refused.
    pTab->m_bSelected = !pTab->m_bSelected;
    if (bRedraw && GetSafeHwnd() != nullptr)
        RedrawWindow();
    return pTab->m_bSelected;
}

// --- the mouse ---

void CZUVIBaseTabWnd::StartTabDrag()
{
    const CZUVITabInfo* pActive = TabAt(m_iActiveTab);
    if (pActive == nullptr)
        return;
    // From here OnMouseMove passes each move to DragTabTo, until OnLButtonUp, OnCancelMode or a
    // detach lowers the flag. The capture keeps the moves coming when the cursor leaves the strip,
    // which is what makes detaching possible.
    m_bReadyToDetach = TRUE;
    SetCapture();
    // From where the button went down: a press taken late would otherwise count from where the mouse went on to.
    m_ptStartDrag = ZUVIGlobalUtils.GetMessagePoint();
    // OnLButtonUp compares this with the active index to tell whether the tab changed its place.
    m_iTabBeforeDrag = m_iActiveTab;
    CRect rectTab = pActive->m_rect;
    ClientToScreen(rectTab);
    // How far into the tab it was gripped, in screen pixels: a press at x 130 on a tab starting at
    // 100 gives 30. DragTabTo uses it to put the cursor back on the same spot of the tab.
    m_nOffsetFromTabLeft = m_ptStartDrag.x - rectTab.left;
}

void CZUVIBaseTabWnd::OnLButtonDown(UINT nFlags, CPoint point)
{
    m_bSetCursor = FALSE;
    if (GetTabsNum() == 1 && m_bSingleTabLock)
        return;
    m_bWindowMovedDuringClick = FALSE;
    CZUVIWnd::OnLButtonDown(nFlags, point);

    const int nTab = GetTabFromPoint(point);
    if (CZUVITabInfo* pTab = TabAt(nTab); pTab != nullptr && pTab->m_rectClose.PtInRect(point))
    {
        // The press only arms the close button. OnLButtonUp finds the tab again through
        // m_iHighlighted and closes it if the release is still over the button, so the user can
        // slide off to change his mind.
        m_iHighlighted = nTab;
        pTab->m_bClosePressed = TRUE;
        InvalidateRect(pTab->m_rectClose);
        UpdateWindow();
        return;
    }
    m_iHighlighted = nTab;
    if (nTab == -1)
    {
        m_bWindowMovedDuringClick = FALSE;
        return;
    }

    if (IsMultipleSelectionAvailable())
    {
        const BOOL bCtrl = (nFlags & MK_CONTROL) != 0;
        const BOOL bShift = (nFlags & MK_SHIFT) != 0;
        // A plain press on a selected tab keeps the selection and goes straight to a drag; the
        // marks are dropped when the button is released. The activation is quiet for the same
        // reason.
        if (!bCtrl && !bShift && IsTabSelected(nTab))
        {
            if (nTab != m_iActiveTab)
            {
                const BOOL bQuietBefore = m_bQuietActivation;
                m_bQuietActivation = TRUE;
                ActivateByUser(nTab, TRUE);
                m_bQuietActivation = bQuietBefore;
            }
            StartTabDrag();
            m_bWindowMovedDuringClick = FALSE;
            return;
        }
        // Receivers hear of it only when a mark was really removed, not on each ordinary click.
        if (!bCtrl && !bShift && ClearTabSelection() > 0)
            FireChangeTabSelection();
        if (bShift && !bCtrl && !IsNewTab(nTab))
        {
            if (SelectTabRange(nTab))
                FireChangeTabSelection();
            m_bWindowMovedDuringClick = FALSE;
            return;
        }
        // Ctrl wins over Shift: with both held the tab is toggled, since the range branch above
        // asks for Shift alone. The new-tab pseudo-tab takes part in neither and goes on to the
        // ordinary handling.
        if (bCtrl && !IsNewTab(nTab))
        {
            ToggleTabSelection(nTab, TRUE);
            FireChangeTabSelection();
            m_bWindowMovedDuringClick = FALSE;
            return;
        }
    }

    if (IsActivateOnMouseUp())
    {
        // The activation waits for OnLButtonUp, which compares this index with the tab under the
        // cursor at the release.
        m_iPressed = nTab;
    }
    else if (IsNewTab(nTab))
    {
        FireNewTab();
        m_bWindowMovedDuringClick = FALSE;
        return;
    }
    else if (nTab != m_iActiveTab)
    {
        // After a veto no drag may start, because StartTabDrag takes the active tab and that is
        // not the one under the cursor.
        if (!ActivateByUser(nTab, TRUE))
        {
            m_bWindowMovedDuringClick = FALSE;
            return;
        }
    }
    else if (CWnd* pWnd = GetActiveWnd(); pWnd != nullptr && pWnd->GetSafeHwnd() != nullptr)
    {
        // A press on the tab that is already active changes nothing, but returns the focus to its
        // page.
        pWnd->SetFocus();
    }
    if (!IsActivateOnMouseUp())
    {
        // The hover state and its capture end here; StartTabDrag below takes the capture afresh
        // for the drag.
        m_iHighlighted = -1;
        if (GetCapture() == this)
            ReleaseCapture();
    }
    if (nTab != m_iActiveTab)
        RedrawTab(nTab);
    // Activating may have laid out the strip anew or moved the window. If the point no longer hits
    // the pressed tab, the smallest mouse move would count as a drag, so none is started.
    const BOOL bMoved = GetTabFromPoint(point) != nTab;
    if (!bMoved && !m_bWindowMovedDuringClick)
        StartTabDrag();
    m_bWindowMovedDuringClick = FALSE;
}

void CZUVIBaseTabWnd::OnLButtonUp(UINT nFlags, CPoint point)
{
    if (IsMultipleSelectionAvailable() && (nFlags & (MK_CONTROL | MK_SHIFT)) != 0)
    {
        CZUVIWnd::OnLButtonUp(nFlags, point);
        return;
    }
    if (CZUVITabInfo* pHot = TabAt(m_iHighlighted); pHot != nullptr && pHot->m_bClosePressed)
    {
        pHot->m_bClosePressed = FALSE;
        pHot->m_bCloseHot = FALSE;
        // The rectangle is copied and both flags are lowered first, because closing the page may
        // remove the tab and delete its record. After CloseTabWnd nothing here touches pHot.
        const CRect rectClose = pHot->m_rectClose;
        InvalidateRect(rectClose);
        UpdateWindow();
        if (GetCapture() == this)
            ReleaseCapture();
        if (rectClose.PtInRect(point))
            CloseTabWnd(pHot->m_pWnd);
        return;
    }
    // DragTabTo keeps the dragged tab active at each swap, so the active index is where it ended
    // up. A tab taken from 1 over 2 to 3 gives a single message with 1 and 3, sent at the release
    // and not at each swap.
    if (m_bReadyToDetach && m_iTabBeforeDrag != m_iActiveTab && m_iTabBeforeDrag >= 0)
    {
        CWnd* pParent = base_tab_wnd_input::ParentOfTabs(*this);
        if (pParent != nullptr)
        {
            pParent->SendMessage(RUVO_ON_MOVE_TAB, WPARAM(m_iTabBeforeDrag), LPARAM(m_iActiveTab));
            // Under a tabbed pane or in an MDI tab group the main window is told as well, unless
            // it is the parent and has the message already.
            const BOOL bToFrame = pParent->IsKindOf(RUNTIME_CLASS(CZUVIBaseTabbedBar)) || GetMDIClientArea() != nullptr;
            CWnd* pFrame = AfxGetMainWnd();
            if (bToFrame && pFrame != nullptr && pFrame != pParent)
                pFrame->SendMessage(RUVO_ON_MOVE_TAB, WPARAM(m_iTabBeforeDrag), LPARAM(m_iActiveTab));
        }
    }
    if (m_bReadyToDetach)
    {
        m_bReadyToDetach = FALSE;
        m_iTabBeforeDrag = -1;
        if (GetCapture() == this)
            ReleaseCapture();
        // A selection lasts for one drag or click; this also drops the marks that a press on a
        // selected tab had kept.
        ClearTabSelection();
        if (!IsActivateOnMouseUp())
            m_iPressed = m_iHighlighted = -1;
    }
    if (IsActivateOnMouseUp())
    {
        // OnMouseMove sets m_iHighlighted to -1 while the cursor is off the pressed tab, so the
        // two indexes agree only when the button is released on the tab where it went down. Both
        // are copied because they are reset below before the repaint needs them.
        const int nReleased = m_iHighlighted;
        const int nPressed = m_iPressed;
        if (nReleased == nPressed && nReleased >= 0 && nReleased != m_iActiveTab && !ActivateByUser(nReleased, TRUE))
        {
            m_iPressed = -1;
            if (!IsStyle4())
                m_iHighlighted = -1;
            if (GetCapture() == this)
                ReleaseCapture();
            return;
        }
        m_iPressed = -1;
        if (!IsStyle4())
            m_iHighlighted = -1;
        if (GetCapture() == this)
            ReleaseCapture();
        if (nReleased != m_iActiveTab)
        {
            RedrawTab(nReleased);
            RedrawTab(nPressed);
        }
    }
    if (IsStyle4() && GetSafeHwnd() != nullptr)
    {
        CRect rectTop;
        CRect rectBottom;
        // The areas come in screen coordinates and must be converted before they can be
        // invalidated. This look repaints the whole strip rather than single tabs.
        GetTabArea(rectTop, rectBottom);
        ScreenToClient(rectTop);
        ScreenToClient(rectBottom);
        InvalidateRect(m_location == LOCATION_TOP ? rectTop : rectBottom);
        UpdateWindow();
    }
    CZUVIWnd::OnLButtonUp(nFlags, point);
}

void CZUVIBaseTabWnd::DragTabTo(CPoint point)
{
    if (IsPtInTabArea(point))
    {
        // Inside the strip a move can only reorder. It returns in any case, so that a drag along
        // the strip never detaches the tab.
        if (GetTabsNum() < 2 || !m_bEnableSwap)
            return;
        const int nTab = GetTabFromPoint(point);
        if (nTab < 0 || nTab == m_iActiveTab)
            return;
        const int nActive = m_iActiveTab;
        // The dragged tab is the active one and trades places with the tab under the cursor. The
        // layout must follow at once, because GetTabFromPoint below has to see the new rectangles,
        // and nTab is then made active because the dragged tab now stands there.
        SwapTabs(nTab, nActive);
        RecalcLayout();
        {
            const CZUVIScopedValue byUser(m_bUserActivation, TRUE);
            SetActiveTab(nTab);
        }
        const CZUVITabInfo* pTab = TabAt(nTab);
        // Tabs of unequal width can leave the cursor over the neighbour, and the next move would
        // swap them back, over and over. Say tab 0 spans 0 to 100, tab 1 spans 100 to 300, and tab
        // 0 is dragged to 110: afterwards it spans 200 to 300 while 110 lies on the other tab.
        // Gripped at offset 30, it gets the cursor at 230.
        if (pTab != nullptr && GetTabFromPoint(point) != nTab)
        {
            // The dragged tab changed its width: keep the cursor over it.
            CPoint ptCursor(pTab->m_rect.left, point.y);
            ClientToScreen(&ptCursor);
            ptCursor.x += m_nOffsetFromTabLeft;
            m_bSetCursor = TRUE;
            ::SetCursorPos(ptCursor.x, ptCursor.y);
        }
        return;
    }
    // The count is taken first because a detach shortens the list. With two tabs or fewer, no
    // member is touched after DetachTab succeeds; keep it so when adding code here.
    const int nTabsBefore = GetTabsNum();
    if (DetachTab(1, -1, FALSE) && nTabsBefore > 2)
    {
        m_bReadyToDetach = FALSE;
        m_bSetCursor = FALSE;
    }
}

void CZUVIBaseTabWnd::OnMouseMove(UINT nFlags, CPoint point)
{
    // After DragTabTo has moved the cursor, moves over the dragged tab are ignored; the first one
    // that leaves it resumes the normal handling.
    if (m_bSetCursor)
    {
        if (GetTabFromPoint(point) == m_iActiveTab)
            return;
        m_bSetCursor = FALSE;
    }
    CZUVIWnd::OnMouseMove(nFlags, point);
    if (GetTabsNum() == 1 && m_bSingleTabLock)
        return;

    if (CZUVITabInfo* pHot = TabAt(m_iHighlighted); pHot != nullptr && HasTabCloseButtons())
    {
        const BOOL bCloseHot = pHot->m_rectClose.PtInRect(point);
        if (bCloseHot != pHot->m_bCloseHot)
        {
            pHot->m_bCloseHot = bCloseHot;
            InvalidateRect(pHot->m_rectClose);
            UpdateWindow();
        }
    }

    // The hover capture delivers moves even when another window lies under the cursor. Then the
    // highlight ends and the capture is given back, unless a press or a drag still needs it.
    if (m_iHighlighted >= 0 && m_iPressed < 0 && !m_bReadyToDetach)
    {
        CPoint ptScreen = point;
        ClientToScreen(&ptScreen);
        CWnd* pUnder = CWnd::WindowFromPoint(ptScreen);
        if (pUnder != nullptr && pUnder->GetSafeHwnd() != GetSafeHwnd())
        {
            const int nOldHot = m_iHighlighted;
            if (GetCapture() == this)
                ReleaseCapture();
            m_iHighlighted = -1;
            RedrawTab(nOldHot);
            UpdateTabButtons(nOldHot);
            return;
        }
    }

    const int nOldHot = m_iHighlighted;
    int nHot = GetTabFromPoint(point);
    // While a tab is held down only that tab can be highlighted; over another one the highlight
    // goes out, which also cancels an activation on release.
    if (m_iPressed >= 0 && nHot != m_iPressed)
        nHot = -1;
    if (!m_bHighLightTabs && !HasTabCloseButtons())
        nHot = -1;
    if (nHot != nOldHot && (m_bHighLightTabs || HasTabCloseButtons()))
    {
        m_iHighlighted = nHot;
        // Hovering takes the capture so that the strip learns when the mouse leaves it. It is
        // released off the tabs, but not during a press or a drag.
        if (nHot >= 0 && GetCapture() != this)
            SetCapture();
        else if (nHot < 0 && m_iPressed < 0 && !m_bReadyToDetach && GetCapture() == this)
            ReleaseCapture();
        UpdateTabButtons(nOldHot);
        RedrawTab(nHot);
        RedrawTab(nOldHot);
    }

    if (m_bReadyToDetach)
        DragTabTo(point);
}

void CZUVIBaseTabWnd::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    CZUVIWnd::OnLButtonDblClk(nFlags, point);
    // Where labels can be edited, a double click is reserved for renaming the active tab and does
    // not detach it.
    if (IsInPlaceEdit())
    {
        if (GetTabFromPoint(point) == m_iActiveTab && m_iActiveTab >= 0)
            StartRenameTab(m_iActiveTab);
        return;
    }
    if (HitTestEmptyStrip(point) == nullptr)
        DetachTab(2, -1, FALSE);
}

void CZUVIBaseTabWnd::OnMButtonUp(UINT nFlags, CPoint point)
{
    if (m_bIsMDITab && m_bCloseOnMiddleClick)
    {
        const CZUVITabInfo* pTab = TabAt(GetTabFromPoint(point));
        // The page gets a close request it can refuse. The record may be gone when SendMessage
        // returns, so pTab is not used after it.
        if (pTab != nullptr && pTab->m_pWnd != nullptr && pTab->m_pWnd->GetSafeHwnd() != nullptr)
            pTab->m_pWnd->SendMessage(WM_CLOSE);
        return;
    }
    CZUVIWnd::OnMButtonUp(nFlags, point);
}

void CZUVIBaseTabWnd::OnRButtonDown(UINT nFlags, CPoint point)
{
    CZUVIWnd::OnRButtonDown(nFlags, point);
    if (!m_bActivateTabOnRightClick)
        return;
    // Quiet, so that a right click inside a multiple selection changes the active tab without
    // dropping the marks.
    const BOOL bQuietBefore = m_bQuietActivation;
    m_bQuietActivation = TRUE;
    const int nTab = GetTabFromPoint(point);
    if (nTab >= 0 && nTab != m_iActiveTab)
        ActivateByUser(nTab, TRUE);
    else if (CWnd* pWnd = GetActiveWnd(); nTab >= 0 && pWnd != nullptr && pWnd->GetSafeHwnd() != nullptr)
        pWnd->SetFocus();
    m_bQuietActivation = bQuietBefore;
}

void CZUVIBaseTabWnd::OnCancelMode()
{
    CZUVIWnd::OnCancelMode();
    if (m_iPressed >= 0)
    {
        const int nPressed = m_iPressed;
        // Both indexes are reset before the repaint, so the tab is drawn neither pressed nor hot.
        m_iHighlighted = m_iPressed = -1;
        if (GetCapture() == this)
            ReleaseCapture();
        UpdateTabButtons(nPressed);
        RedrawTab(nPressed);
    }
    CancelRename();
    m_bSetCursor = FALSE;
    if (m_bReadyToDetach && GetCapture() == this)
        ReleaseCapture();
    m_bReadyToDetach = FALSE;
}

// --- renaming in place ---

CEdit* CZUVIBaseTabWnd::GetRenameEdit() const
{
    return m_pInPlaceEdit;
}

BOOL CZUVIBaseTabWnd::StartRenameTab(int nTab)
{
    const CZUVITabInfo* pTab = TabAt(nTab);
    if (!IsInPlaceEdit() || pTab == nullptr || pTab->m_rect.IsRectEmpty() || GetSafeHwnd() == nullptr)
        return FALSE;
    // The edit covers the label part of the tab only; a tab too narrow to leave any room for text
    // cannot be renamed.
    CRect rectEdit = pTab->m_rect;
    AdjustTabTextRect(rectEdit);
    if (rectEdit.IsRectEmpty())
        return FALSE;
    // Removes an edit still open on another tab, so that there is one at a time and its memory is
    // freed.
    CancelRename();
    auto* pEdit = new CZUVIEdit;
    if (!pEdit->Create(WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, rectEdit, this, base_tab_wnd_input::kRenameEditId))
    {
        delete pEdit;
        return FALSE;
    }
    m_pInPlaceEdit = pEdit;
    pEdit->SetWindowText(pTab->m_strText);
    pEdit->SetFont(GetTabFont());
    pEdit->SetSel(0, -1);
    pEdit->SetFocus();
    m_iEditedTab = nTab;
    // With the capture here, clicks elsewhere also arrive at this window, and PreTranslateMessage
    // can end the renaming on them.
    SetCapture();
    return TRUE;
}

void CZUVIBaseTabWnd::CancelRename()
{
    if (m_pInPlaceEdit == nullptr)
        return;
    // The member is cleared before the window is destroyed. Destroying it can send messages that
    // lead back here, and the second call must find null instead of deleting the edit twice. A
    // successful rename is cleaned up by this method too; the label is not touched.
    CZUVIEdit* pEdit = m_pInPlaceEdit;
    m_pInPlaceEdit = nullptr;
    if (pEdit->GetSafeHwnd() != nullptr)
        pEdit->DestroyWindow();
    delete pEdit;
    m_iEditedTab = -1;
    if (GetSafeHwnd() != nullptr && GetCapture() == this)
        ReleaseCapture();
}

BOOL CZUVIBaseTabWnd::EndRenameTab()
{
    if (m_pInPlaceEdit == nullptr)
        return FALSE;
    // Takes the text over but leaves the edit open whatever the outcome: the caller closes it with
    // CancelRename on TRUE and lets the user go on typing on FALSE. An empty label, a refusal by
    // OnRenameTab or a non-zero answer from the parent each stop the change.
    CString label;
    m_pInPlaceEdit->GetWindowText(label);
    const int nTab = m_iEditedTab;
    if (label.IsEmpty() || !OnRenameTab(nTab, label))
        return FALSE;
    CWnd* pParent = base_tab_wnd_input::ParentOfTabs(*this);
    if (pParent != nullptr && pParent->SendMessage(RUVO_ON_RENAME_TAB, WPARAM(nTab), LPARAM(LPCTSTR(label))) != 0)
        return FALSE;
    return SetTabLabel(nTab, label);
}

BOOL CZUVIBaseTabWnd::PreTranslateMessage(MSG* pMsg)
{
    if (m_pInPlaceEdit == nullptr || m_pInPlaceEdit->GetSafeHwnd() == nullptr)
        return CZUVIWnd::PreTranslateMessage(pMsg);
    if (pMsg->message == WM_KEYDOWN)
    {
        BOOL bChanged = FALSE;
        if (ZUVIGlobalUtils.HandleEditShortcutKey(m_pInPlaceEdit, UINT(pMsg->wParam), TRUE, bChanged))
            return TRUE;
        if (pMsg->wParam == VK_RETURN)
        {
            if (EndRenameTab())
                CancelRename();
            else
                ::MessageBeep(MB_OK);
            return TRUE;
        }
        if (pMsg->wParam == VK_ESCAPE)
        {
            CancelRename();
            return TRUE;
        }
        // Other keys go on to the edit without the base class handling them, so typing is not
        // taken for a command.
        return FALSE;
    }
    if (pMsg->message >= WM_MOUSEFIRST && pMsg->message <= WM_MOUSELAST)
    {
        // With the capture, coordinates left of or above the window are negative. LOWORD alone
        // would turn -10 into 65526, so the cast to short restores the sign.
        CPoint ptScreen(short(LOWORD(pMsg->lParam)), short(HIWORD(pMsg->lParam)));
        ::ClientToScreen(pMsg->hwnd, &ptScreen);
        CRect rectEdit;
        m_pInPlaceEdit->GetWindowRect(rectEdit);
        if (rectEdit.PtInRect(ptScreen))
        {
            // The tab window holds the capture, so the edit would get no mouse messages by itself.
            // Those over it are passed on by hand, in its own coordinates.
            CPoint ptEdit = ptScreen;
            m_pInPlaceEdit->ScreenToClient(&ptEdit);
            m_pInPlaceEdit->SendMessage(pMsg->message, pMsg->wParam, MAKELPARAM(ptEdit.x, ptEdit.y));
            return TRUE;
        }
        if (pMsg->message == WM_MOUSEMOVE)
            return TRUE;
        // A click outside commits the text as Enter does; if that is refused, the beep sounds and
        // the edit stays.
        if (EndRenameTab())
            CancelRename();
        else
            ::MessageBeep(MB_OK);
        return TRUE;
    }
    return CZUVIWnd::PreTranslateMessage(pMsg);
}

// --- tooltip texts ---

BOOL CZUVIBaseTabWnd::OnNeedTipText(UINT, NMHDR* pNMH, LRESULT* pResult)
{
    // The tooltip control reads the text through the pointer after this handler has returned, so
    // the string must outlive the call.
    static CString s_strTip;
    auto* pText = reinterpret_cast<NMTTDISPINFO*>(pNMH);
    *pResult = 0;
    if (m_pToolTipClose != nullptr && pNMH->hwndFrom == m_pToolTipClose->GetSafeHwnd())
    {
        CZUVILocalResource localResource;
        s_strTip.LoadString(IDS_ZUVI_TAB_CLOSE);
        pText->lpszText = const_cast<LPTSTR>(LPCTSTR(s_strTip));
        return TRUE;
    }
    if (m_pToolTip == nullptr || pNMH->hwndFrom != m_pToolTip->GetSafeHwnd())
        return FALSE;
    CPoint point;
    ::GetCursorPos(&point);
    ScreenToClient(&point);
    // Over the close button the label's tooltip stays silent and leaves the place to the button's
    // own.
    if (const CZUVITabInfo* pHot = TabAt(m_iHighlighted); pHot != nullptr && pHot->m_rectClose.PtInRect(point))
        return FALSE;
    const int nTab = GetTabFromPoint(point);
    if (nTab < 0)
        return FALSE;
    static CZUVITabToolTipInfo s_info;
    // The record is kept between calls, so the last answer must be emptied, or a parent that does
    // not reply would seem to repeat it.
    s_info.m_strText.Empty();
    s_info.m_pTabWnd = this;
    s_info.m_nTabIndex = nTab;
    SendToParentAndFrame(RUVO_ON_GET_TAB_TOOLTIP, 0, LPARAM(&s_info), TRUE);
    if (s_info.m_strText.IsEmpty())
        return FALSE;
    s_strTip = s_info.m_strText;
    pText->lpszText = const_cast<LPTSTR>(LPCTSTR(s_strTip));
    return TRUE;
}

// --- the drop target ---

BOOL CZUVITabDropTarget::Register(CZUVIBaseTabWnd* pOwner)
{
    // The owner is set before the registration, because drag calls can come as soon as it succeeds
    // and they use the pointer.
    m_pOwner = pOwner;
    return COleDropTarget::Register(pOwner);
}

DROPEFFECT CZUVITabDropTarget::OnDragEnter(CWnd*, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point)
{
    if (m_pOwner != nullptr && CZUVIToolBar::IsCustomizeMode() &&
        pDataObject->IsDataAvailable(CZUVIToolbarButton::GetClipboardFormat()))
        return m_pOwner->OnDragEnter(pDataObject, dwKeyState, point);
    // Refusing here does not end the drag: OLE goes on calling OnDragOver, where a foreign drag
    // switches tabs.
    return DROPEFFECT_NONE;
}

void CZUVITabDropTarget::OnDragLeave(CWnd*)
{
    if (m_pOwner != nullptr)
        m_pOwner->OnDragLeave();
}

DROPEFFECT CZUVITabDropTarget::OnDragOver(CWnd*, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point)
{
    if (m_pOwner == nullptr)
        return DROPEFFECT_NONE;
    if (CZUVIToolBar::IsCustomizeMode() && pDataObject->IsDataAvailable(CZUVIToolbarButton::GetClipboardFormat()))
        return m_pOwner->OnDragOver(pDataObject, dwKeyState, point);
    const int nTab = m_pOwner->GetTabFromPoint(point);
    // OnDragOver comes repeatedly while the cursor rests on the strip, so the tab already active
    // is skipped. The effect stays none: the strip takes no foreign data, it only opens the page
    // on which the user wants to drop.
    if (nTab >= 0 && nTab != m_pOwner->GetActiveTab())
        m_pOwner->SetActiveTab(nTab);
    return DROPEFFECT_NONE;
}

BOOL CZUVITabDropTarget::OnDrop(CWnd*, COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint point)
{
    if (m_pOwner == nullptr || !CZUVIToolBar::IsCustomizeMode() ||
        !pDataObject->IsDataAvailable(CZUVIToolbarButton::GetClipboardFormat()))
        return FALSE;
    return m_pOwner->OnDrop(pDataObject, dropEffect, point);
}

// --- accessibility: the visible tabs from child 1, then the active page ---

BOOL CZUVIBaseTabWnd::GetAccTabInfo(int nTab)
{
    const CZUVITabInfo* pTab = TabAt(nTab);
    if (pTab == nullptr || pTab->m_rect.IsRectEmpty())
        return FALSE;
    m_AccData.name = pTab->m_strText;
    m_AccData.defaultAction = _T("Switch");
    m_AccData.role = ROLE_SYSTEM_PAGETAB;
    m_AccData.state =
        (nTab == m_iActiveTab ? STATE_SYSTEM_SELECTED : 0) | (pTab->m_bVisible ? 0 : STATE_SYSTEM_INVISIBLE);
    // Accessibility clients expect screen coordinates, while the tab's rectangle is relative to
    // the window.
    CRect rect = pTab->m_rect;
    ClientToScreen(rect);
    m_AccData.location = rect;
    return TRUE;
}

BOOL CZUVIBaseTabWnd::PrepareAccChildData(int nChildId)
{
    // The record is shared by all children, so the values of the previous one are cleared first.
    // With three visible tabs, ids 1 to 3 are the tabs, 4 is the page, and 0 or 5 gives FALSE.
    m_AccData.ClearAccessibilityData();
    const int nVisible = GetVisibleTabsNum();
    if (nChildId >= 1 && nChildId <= nVisible)
        return GetAccTabInfo(GetTabIndexByNumber(nChildId));
    CWnd* pPage = GetActiveWnd();
    if (nChildId != nVisible + 1 || pPage == nullptr || pPage->GetSafeHwnd() == nullptr)
        return FALSE;
    pPage->GetWindowText(m_AccData.name);
    m_AccData.role = ROLE_SYSTEM_PANE;
    CRect rect;
    pPage->GetClientRect(rect);
    pPage->ClientToScreen(rect);
    m_AccData.location = rect;
    return TRUE;
}

HRESULT CZUVIBaseTabWnd::get_accChildCount(long* pcountChildren)
{
    if (pcountChildren == nullptr)
        return E_INVALIDARG;
    *pcountChildren = GetVisibleTabsNum() + 1;
    return S_OK;
}

HRESULT CZUVIBaseTabWnd::get_accValue(VARIANT varChild, BSTR* pszValue)
{
    if (pszValue == nullptr)
        return E_INVALIDARG;
    if (varChild.vt == VT_I4 && varChild.lVal == CHILDID_SELF)
    {
        // The strip's own value is the label of the active tab. The string is allocated for the
        // caller, who must free it.
        CString label;
        GetTabLabel(m_iActiveTab, label);
        *pszValue = label.AllocSysString();
        return S_OK;
    }
    return CZUVIWnd::get_accValue(varChild, pszValue);
}

HRESULT CZUVIBaseTabWnd::accDoDefaultAction(VARIANT varChild)
{
    if (varChild.vt != VT_I4 || varChild.lVal <= 0)
        return CZUVIWnd::accDoDefaultAction(varChild);
    int nNumber = 0;
    for (int i = 0; i < GetTabsNum(); ++i)
    {
        const CZUVITabInfo& tab = *m_arTabs[size_t(i)];
        // The counter stands last in the condition, so only visible tabs with a rectangle are
        // numbered. With tab 0 hidden, child 2 is the tab with index 2. An id past the last such
        // tab, the page's included, ends in S_FALSE.
        if (tab.m_bVisible && !tab.m_rect.IsRectEmpty() && ++nNumber == varChild.lVal)
        {
            ActivateAndNotify(i);
            return S_OK;
        }
    }
    return S_FALSE;
}
