// The keyboard of the tasks-pane toolbox: arrows walk group captions and tools, Home and End jump
// within a page (or, with Ctrl, to the first and last caption), Page Up and Down scroll the pane and
// take what lies under the old selection, and the new selection is scrolled into view.

#include "uilib/frames/mdi/ZUVIMDIFrameWnd.h"
#include "uilib/frames/toolbox/ZUVIToolBoxEx.h"
#include "uilib/frames/toolbox/ZUVIToolBoxPage.h"

namespace toolbox_ex_keys
{
// Scrolling a tool into view stops at the latest after this many lines.
constexpr int kMaxScrollLines = 1000;
}  // namespace toolbox_ex_keys

BOOL CZUVIToolBoxEx::IsNavigatorOpen() const
{
    auto* pFrame = DYNAMIC_DOWNCAST(CZUVIMDIFrameWnd, GetTopLevelFrame());
    return pFrame != nullptr && pFrame->GetFrameImpl().GetWindowsNavigatorWnd() != nullptr;
}

BOOL CZUVIToolBoxEx::ProcessKey(UINT nKey)
{
    // While the windows navigator is open or the search box has the focus, keys are left
    // unhandled, so Home or an arrow moves the caret in the edit instead of the selection.
    if (IsNavigatorOpen() || (m_wndSearch.GetSafeHwnd() != nullptr && ::GetFocus() == m_wndSearch.GetSafeHwnd()))
        return FALSE;
    // GetKeyState sets the high bit while the key is down, which makes the returned SHORT
    // negative.
    const BOOL bCtrl = ::GetKeyState(VK_CONTROL) < 0;
    switch (nKey)
    {
    case 'F':
        if (!bCtrl || !m_bSearchBox || m_wndSearch.GetSafeHwnd() == nullptr)
            return FALSE;
        m_wndSearch.SetFocus();
        return TRUE;
    case VK_LEFT:
    case VK_UP:
        // The key counts as handled even if there is nowhere to go, because MoveToItem ignores an
        // item without a group.
        MoveToItem(bCtrl ? PageItem(FALSE) : PreviousItem(), FALSE);
        return TRUE;
    case VK_RIGHT:
    case VK_DOWN:
        MoveToItem(bCtrl ? PageItem(TRUE) : NextItem(), TRUE);
        return TRUE;
    case VK_HOME:
    case VK_END:
        MoveToItem(bCtrl ? EdgeCaption(nKey == VK_END) : EdgeToolOfPage(nKey == VK_END), nKey == VK_END);
        return TRUE;
    case VK_PRIOR:
    case VK_NEXT:
        MovePage(nKey == VK_NEXT);
        return TRUE;
    default:
        return CZUVITasksPane::ProcessKey(nKey);
    }
}

// --- where the keyboard stands ---

CZUVIToolBoxEx::Item CZUVIToolBoxEx::CurrentItem() const
{
    // A focused caption wins over a selected tool. With neither, the result is group -1 and tool
    // -1, which the callers take as no position.
    if (m_pFocusedCaption != nullptr)
        return {GroupIndexOf(m_pFocusedCaption), -1};
    int nPage = -1;
    const int nTool = GetSelectedTool(nPage);
    return {nPage, nTool};
}

int CZUVIToolBoxEx::GroupIndexOf(const CZUVITasksPaneGroup* pGroup) const
{
    for (int i = 0; i < GetGroupCount(); ++i)
        if (GetGroup(i) == pGroup)
            return i;
    return -1;
}

int CZUVIToolBoxEx::NextShownGroup(int nGroup, int nStep) const
{
    // The search starts one step beyond nGroup, so -1 with step 1 begins at group 0 and the group
    // count with step -1 begins at the last. With group 1 hidden, going forward from 0 gives 2,
    // and from 2 in a set of three gives -1.
    for (int i = nGroup + nStep; i >= 0 && i < GetGroupCount(); i += nStep)
        if (GetGroup(i)->m_bIsShown)
            return i;
    return -1;
}

int CZUVIToolBoxEx::EdgeVisibleTool(int nGroup, BOOL bLast) const
{
    const CZUVIToolBoxPage* pPage = PageOfGroup(nGroup);
    if (pPage == nullptr)
        return -1;
    return bLast ? pPage->FindVisibleTool(pPage->GetButtonCount() - 1, -1) : pPage->FindVisibleTool(0, 1);
}

// A group entered from below: its caption when collapsed or without tools, else its last tool.
CZUVIToolBoxEx::Item CZUVIToolBoxEx::EnterGroup(int nGroup) const
{
    // No group above the first caption: the empty item makes MoveToItem do nothing.
    if (nGroup < 0)
        return {};
    const int nTool = GetGroup(nGroup)->m_bIsCollapsed ? -1 : EdgeVisibleTool(nGroup, TRUE);
    return {nGroup, nTool};
}

CZUVIToolBoxEx::Item CZUVIToolBoxEx::PreviousItem() const
{
    const Item current = CurrentItem();
    if (current.nGroup < 0)
        return {NextShownGroup(-1, 1), -1};
    if (current.nTool < 0)
        return EnterGroup(NextShownGroup(current.nGroup, -1));
    // If no visible tool comes before this one, FindVisibleTool's -1 doubles as the caption
    // marker, so moving up from the first tool lands on its own caption.
    const int nTool = PageOfGroup(current.nGroup)->FindVisibleTool(current.nTool - 1, -1);
    return {current.nGroup, nTool};
}

CZUVIToolBoxEx::Item CZUVIToolBoxEx::NextItem() const
{
    const Item current = CurrentItem();
    if (current.nGroup < 0)
        return {NextShownGroup(-1, 1), -1};
    // An open group is entered at its first visible tool. A collapsed one, or one without visible
    // tools, falls through to the next shown group's caption.
    if (current.nTool < 0 && !GetGroup(current.nGroup)->m_bIsCollapsed)
    {
        if (const int nFirst = EdgeVisibleTool(current.nGroup, FALSE); nFirst >= 0)
            return {current.nGroup, nFirst};
    }
    if (current.nTool >= 0)
    {
        if (const int nTool = PageOfGroup(current.nGroup)->FindVisibleTool(current.nTool + 1, 1); nTool >= 0)
            return {current.nGroup, nTool};
    }
    const int nNext = NextShownGroup(current.nGroup, 1);
    // At the very end the current item is returned, so it is selected again and scrolled back into
    // view if needed.
    return nNext >= 0 ? Item{nNext, -1} : current;
}

// With Ctrl: the edge tool of the nearest page in that direction that has one, else this page's caption.
CZUVIToolBoxEx::Item CZUVIToolBoxEx::PageItem(BOOL bForward) const
{
    const Item current = CurrentItem();
    const int nStep = bForward ? 1 : -1;
    for (int i = NextShownGroup(current.nGroup, nStep); i >= 0; i = NextShownGroup(i, nStep))
        if (const int nTool = EdgeVisibleTool(i, !bForward); nTool >= 0)
            return {i, nTool, TRUE};
    return current.nGroup >= 0 ? Item{current.nGroup, -1} : Item{};
}

CZUVIToolBoxEx::Item CZUVIToolBoxEx::EdgeToolOfPage(BOOL bLast) const
{
    const Item current = CurrentItem();
    if (current.nGroup < 0)
        return {};
    // Without a visible tool the index is -1, so Home and End end up on the caption of the group,
    // which is opened first.
    return {current.nGroup, EdgeVisibleTool(current.nGroup, bLast), TRUE};
}

CZUVIToolBoxEx::Item CZUVIToolBoxEx::EdgeCaption(BOOL bLast) const
{
    return {NextShownGroup(bLast ? GetGroupCount() : -1, bLast ? -1 : 1), -1};
}

// --- moving the selection ---

void CZUVIToolBoxEx::FocusCaption(CZUVITasksPaneGroup* pGroup)
{
    // Tool selections are cleared before the caption is set, and the caption is set before
    // EnsureFocusedVisible, which has to find the new focus in place.
    ClearOtherSelections(-1);
    m_pFocusedTask = nullptr;
    m_pFocusedCaption = pGroup;
    EnsureFocusedVisible();
    if (GetSafeHwnd() != nullptr)
        RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
}

void CZUVIToolBoxEx::ClearFocusedCaption()
{
    // CurrentItem reports the caption as long as this pointer is set, even if a tool is selected,
    // so a tool can take over as the keyboard position only after it is cleared.
    if (m_pFocusedCaption == nullptr)
        return;
    m_pFocusedCaption = nullptr;
    if (GetSafeHwnd() != nullptr)
        RedrawWindow(nullptr, nullptr, RDW_INVALIDATE);
}

void CZUVIToolBoxEx::MoveToItem(const Item& item, BOOL bDown)
{
    if (item.nGroup < 0)
        return;
    CZUVITasksPaneGroup* pGroup = GetGroup(item.nGroup);
    // Opening comes before the collapsed test below; in the other order a Ctrl move into a closed
    // group would stop at its caption. Plain moves leave bExpand FALSE and do stop there.
    if (item.bExpand && pGroup->m_bIsCollapsed)
        SetGroupCollapsed(pGroup, FALSE);
    CZUVIToolBoxPage* pPage = PageOfGroup(item.nGroup);
    if (item.nTool < 0 || pPage == nullptr || pGroup->m_bIsCollapsed)
    {
        FocusCaption(pGroup);
        return;
    }
    pPage->SelectTool(item.nTool, TRUE);
    ClearOtherSelections(item.nGroup);
    ScrollToolIntoView(*pPage, item.nTool, bDown);
}

// One line at a time, with the page's drawing held back, until the tool stands wholly in its page.
void CZUVIToolBoxEx::ScrollToolIntoView(CZUVIToolBoxPage& page, int nTool, BOOL bDown)
{
    const CZUVIToolBoxButton* pTool = page.GetButton(nTool);
    if (pTool == nullptr || !pTool->IsVisible(page.IsShowDisabled()))
        return;
    auto isInside = [&]
    {
        CRect rectClient;
        page.GetClientRect(rectClient);
        CRect rectBoth;
        // The overlap equals the tool's rectangle only if nothing is cut off: in a client area 100
        // high, a tool from 90 to 110 overlaps from 90 to 100 and fails. The rectangle is read
        // afresh on each call, since scrolling may move it.
        return !pTool->m_rect.IsRectEmpty() && rectBoth.IntersectRect(rectClient, pTool->m_rect) &&
               rectBoth == pTool->m_rect;
    };
    page.SetRedraw(FALSE);
    for (int i = 0; i < toolbox_ex_keys::kMaxScrollLines && !isInside(); ++i)
    {
        const int nOld = GetScrollPos();
        SetScrollPosition(nOld + (bDown ? 1 : -1));
        // An unchanged position means the end of the scroll range, where further steps would do
        // nothing.
        if (GetScrollPos() == nOld)
            break;
    }
    // Drawing has to be switched on again on every path after the FALSE above, so the loop leaves
    // by break and not by return.
    page.SetRedraw(TRUE);
    page.RedrawWindow();
}

CRect CZUVIToolBoxEx::CurrentItemRect() const
{
    const Item current = CurrentItem();
    if (current.nGroup < 0)
        return CRect();
    if (current.nTool < 0)
        return GetGroup(current.nGroup)->m_rect;
    CZUVIToolBoxPage* pPage = PageOfGroup(current.nGroup);
    CRect rect = pPage->GetButton(current.nTool)->m_rect;
    // A caption's rectangle is used as it is, but a tool's is relative to its page and is mapped
    // to the pane, so MovePage can compare either with the same point.
    pPage->MapWindowPoints(const_cast<CZUVIToolBoxEx*>(this), rect);
    return rect;
}

// Page Up and Down: scroll by a page, then take what lies under the centre of the old selection.
void CZUVIToolBoxEx::MovePage(BOOL bDown)
{
    // The centre is taken before scrolling and stays fixed in the pane while the content moves: if
    // it is at (50,120), whatever lies at (50,120) afterwards becomes current.
    const CPoint ptCentre = CurrentItemRect().CenterPoint();
    const int nOld = GetScrollPos();
    SetScrollPosition(nOld + (bDown ? GetRowsPerPage() : -GetRowsPerPage()));
    // Nothing scrolled, so the pane is already at that end and the selection stays.
    if (GetScrollPos() == nOld)
        return;
    if (CZUVITasksPaneGroup* pCaption = GroupCaptionHitTest(ptCentre))
    {
        FocusCaption(pCaption);
        return;
    }
    for (int i = 0; i < GetGroupCount(); ++i)
    {
        CZUVIToolBoxPage* pPage = PageOfGroup(i);
        if (pPage == nullptr || !pPage->IsWindowVisible())
            continue;
        // Mapping overwrites the point, so each page starts from a fresh copy in pane coordinates.
        CPoint pt = ptCentre;
        MapWindowPoints(pPage, &pt, 1);
        CRect rectClient;
        pPage->GetClientRect(rectClient);
        if (!rectClient.PtInRect(pt))
            continue;
        int nTool = pPage->HitTest(pt);
        if (nTool < 0)
            nTool = EdgeVisibleTool(i, !bDown);
        MoveToItem({i, nTool}, bDown);
        return;
    }
}

void CZUVIToolBoxEx::ToggleGroup(CZUVITasksPaneGroup* pGroup, BOOL bNoAnimation)
{
    CZUVITasksPane::ToggleGroup(pGroup, bNoAnimation);
    // Focusing the caption also clears tool selections, so none stays behind in a group that has
    // just closed.
    if (pGroup != nullptr)
        FocusCaption(pGroup);
}
