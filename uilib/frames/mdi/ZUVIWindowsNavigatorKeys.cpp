// The navigator's keys, which its frame forwards while it is open: moves within and between the
// two lists, activation on Enter, and closing on any other key.

#include "uilib/frames/mdi/ZUVIWindowsNavigator.h"

#include <algorithm>

namespace windows_navigator_keys
{
using ObjectList = CZUVIWindowsNavigator::ObjectList;

// Returns -1 when pObject is not in the list.
int IndexOf(const ObjectList& list, const CZUVIWindowsNavigatorObject* pObject)
{
    const auto it = std::find(list.begin(), list.end(), pObject);
    return it != list.end() ? int(it - list.begin()) : -1;
}

BOOL IsNavigationKey(UINT nChar)
{
    switch (nChar)
    {
    case VK_HOME:
    case VK_END:
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN:
    case VK_F6:
        return TRUE;
    default:
        return FALSE;
    }
}

// These keys must not close the navigator, or pressing Shift to reverse direction would end it.
BOOL IsModifierKey(UINT nChar)
{
    return nChar == VK_SHIFT || nChar == VK_CONTROL || nChar == VK_MENU;
}
}  // namespace windows_navigator_keys

// Reads the keys' state at the moment of the call, not as of the last message, so the timer
// notices a release without a key message. The sign bit of GetAsyncKeyState means the key is down.
int CZUVIWindowsNavigator::GetModifiers(BOOL bWithShift) const
{
    int nModifiers = 0;
    if (bWithShift && ::GetAsyncKeyState(VK_SHIFT) < 0)
        nModifiers |= FSHIFT;
    if (::GetAsyncKeyState(VK_CONTROL) < 0)
        nModifiers |= FCONTROL;
    if (::GetAsyncKeyState(VK_MENU) < 0)
        nModifiers |= FALT;
    return nModifiers;
}

// A null item maps to the files, and FirstIndexOf makes the same choice, so a list and its scroll
// position always match.
const CZUVIWindowsNavigator::ObjectList& CZUVIWindowsNavigator::ListOf(const CZUVIWindowsNavigatorObject* pObject) const
{
    return pObject != nullptr && pObject->IsToolWindow() ? m_lstTools : m_lstFiles;
}

// Returns a reference so that callers change the scroll position in place, ready for the next
// RecalcLayout.
int& CZUVIWindowsNavigator::FirstIndexOf(const CZUVIWindowsNavigatorObject* pObject)
{
    return pObject != nullptr && pObject->IsToolWindow() ? m_nFirstTool : m_nFirstFile;
}

void CZUVIWindowsNavigator::OnKeyDown(UINT nChar, UINT, UINT)
{
    BOOL bNextMove = FALSE;
    BOOL bPrevMove = FALSE;
    if (nChar == m_nNextKey)
    {
        bNextMove = TRUE;
        // One key for both ways: the modifiers held tell which.
        if (m_nNextKey == m_nPrevKey && GetModifiers(TRUE) == m_nPrevModifiers)
        {
            bNextMove = FALSE;
            bPrevMove = TRUE;
        }
    }
    else if (nChar == m_nPrevKey)
        bPrevMove = TRUE;

    // Without a selection, a move key in either direction starts at the first tool window.
    if (m_pSelected == nullptr)
    {
        if (windows_navigator_keys::IsModifierKey(nChar))
            return;
        if (bNextMove || bPrevMove || windows_navigator_keys::IsNavigationKey(nChar))
        {
            if (!m_lstTools.empty())
                MoveSelection(m_lstTools.front());
            return;
        }
        ClosePopup();
        return;
    }
    // Enter is taken before FindMoveTarget, which would report it as unhandled and so close
    // without switching.
    if (nChar == VK_RETURN)
    {
        ActivateItem(m_pSelected);
        return;
    }
    BOOL bHandled = FALSE;
    CZUVIWindowsNavigatorObject* pTarget = FindMoveTarget(nChar, bNextMove, bPrevMove, bHandled);
    // A null target alone does not close: bHandled stays TRUE for modifier keys and for moves with
    // nowhere to go.
    if (!bHandled)
    {
        ClosePopup();
        return;
    }
    if (pTarget != nullptr && pTarget != m_pSelected)
        MoveSelection(pTarget);
}

// The item a key moves to; bHandled is FALSE for keys that close the navigator.
CZUVIWindowsNavigatorObject* CZUVIWindowsNavigator::FindMoveTarget(UINT nChar, BOOL bNextMove, BOOL bPrevMove,
                                                                   BOOL& bHandled)
{
    // Needs a selection; OnKeyDown has already returned when there is none. The list therefore
    // holds at least that item, so front() and back() below are valid.
    const ObjectList& list = ListOf(m_pSelected);
    const int nIndex = windows_navigator_keys::IndexOf(list, m_pSelected);
    const int nCount = int(list.size());
    bHandled = TRUE;
    if (windows_navigator_keys::IsModifierKey(nChar))
        return nullptr;
    if (bNextMove || bPrevMove || nChar == VK_F6)
    {
        if (nCount < 2)
            return nullptr;
        // Adding nCount keeps the remainder from going negative: stepping back from index 0 of 5
        // gives (0 - 1 + 5) % 5 = 4. F6 steps forward unless it is the previous key.
        const int nStep = bPrevMove ? -1 : 1;
        return list[size_t((nIndex + nStep + nCount) % nCount)];
    }
    const BOOL bRTL = (GetExStyle() & WS_EX_LAYOUTRTL) != 0;
    switch (nChar)
    {
    case VK_HOME:
        return list.front();
    case VK_END:
        return list.back();
    case VK_LEFT:
    case VK_RIGHT:
        // In a mirrored window x grows leftwards, so the Right key has to move towards smaller x.
        // The comparison swaps the two directions when bRTL is set.
        return FindSideways((nChar == VK_RIGHT) != bRTL);
    case VK_UP:
    case VK_DOWN:
        return FindUpDown(nChar == VK_DOWN);
    default:
        bHandled = FALSE;
        return nullptr;
    }
}

// One column to the side of the selection, wrapping from the last file column to the tools and
// back; where nothing stands there, the nearest item above.
CZUVIWindowsNavigatorObject* CZUVIWindowsNavigator::FindSideways(BOOL bRight) const
{
    const int w = GetColumnWidth();
    CPoint point = m_pSelected->m_rect.CenterPoint();
    // The target is found by position, not index: the centre of the selection moves one column
    // width. With a width of 200, three columns and a file area starting at 220, Left from the
    // tools lands at 220 + 2 * 200 + 100 = 720.
    point.x += bRight ? w : -w;
    if (point.x > m_rectFileArea.right)
        point.x = m_rectToolArea.left + w / 2;
    else if (point.x < m_rectToolArea.left)
        point.x = m_rectFileArea.left + (m_nColumns - 1) * w + w / 2;
    const int h = GetItemHeight();
    // A column can be shorter than the row the selection is in, so the probe climbs one item
    // height at a time. Reaching the top without a hit returns null and the selection stays.
    for (; point.y >= m_rectFileArea.top; point.y -= h)
    {
        if (CZUVIWindowsNavigatorObject* pItem = ItemFromPoint(point))
            return pItem;
    }
    return nullptr;
}

// The previous or next item; past either end the other list when it has items, else around.
CZUVIWindowsNavigatorObject* CZUVIWindowsNavigator::FindUpDown(BOOL bDown) const
{
    const ObjectList& list = ListOf(m_pSelected);
    const ObjectList& other = m_pSelected->IsToolWindow() ? m_lstFiles : m_lstTools;
    // With three tools, Down from index 2 gives 3, which is out of range, so the first file
    // follows; Up from index 0 gives -1 and leads to the last file.
    const int nIndex = windows_navigator_keys::IndexOf(list, m_pSelected) + (bDown ? 1 : -1);
    if (nIndex >= 0 && nIndex < int(list.size()))
        return list[size_t(nIndex)];
    if (!other.empty())
        return bDown ? other.front() : other.back();
    return bDown ? list.front() : list.back();
}

// Selects pNew, which must not be null, and first scrolls its list if it is hidden or standing as
// an arrow.
void CZUVIWindowsNavigator::MoveSelection(CZUVIWindowsNavigatorObject* pNew)
{
    CZUVIWindowsNavigatorObject* pOld = m_pSelected;
    const CRect rectOld = pOld != nullptr ? pOld->m_rect : CRect();
    BOOL bRelaid = FALSE;
    if (pNew->m_nArrow != 0)
    {
        // Moves two items in the arrow's direction, no further than the top: from 3, an up arrow
        // gives 1 and a down arrow 5; from 1, an up arrow gives 0.
        int& nFirst = FirstIndexOf(pNew);
        nFirst = std::max(0, nFirst + 2 * pNew->m_nArrow);
        RecalcLayout();
        bRelaid = TRUE;
    }
    // Checked again because the layout above may have changed both the rectangle and the arrow
    // state of pNew.
    if (!pNew->IsShown() || pNew->m_nArrow != 0)
    {
        // Scrolled from the top until the item stands in the list as itself.
        int& nFirst = FirstIndexOf(pNew);
        const int nCount = int(ListOf(pNew).size());
        // The loop variable is the scroll position itself, so each pass lays out the list from the
        // next first item and stops at the lowest one that shows pNew.
        for (nFirst = 0; nFirst < nCount; ++nFirst)
        {
            RecalcLayout();
            if (pNew->IsShown() && pNew->m_nArrow == 0)
                break;
        }
        // No position showed the item, so the list returns to the top instead of being left
        // scrolled past its end.
        if (nFirst == nCount)
        {
            nFirst = 0;
            RecalcLayout();
        }
        bRelaid = TRUE;
    }
    SelectItem(pNew);
    // After a new layout any row may have moved, so everything is redrawn. Otherwise just the old
    // and new rows are; with no old selection rectOld is empty.
    if (bRelaid)
        RedrawWindow();
    else
    {
        InvalidateRect(rectOld);
        InvalidateRect(pNew->m_rect);
        UpdateWindow();
    }
}

// Scrolls by one item and keeps the selection, which may thereby leave the visible part;
// MoveSelection brings a newly selected item back into view.
void CZUVIWindowsNavigator::ScrollList(CZUVIWindowsNavigatorObject* pArrow)
{
    int& nFirst = FirstIndexOf(pArrow);
    nFirst = std::max(0, nFirst + pArrow->m_nArrow);
    RecalcLayout();
    RedrawWindow();
}
