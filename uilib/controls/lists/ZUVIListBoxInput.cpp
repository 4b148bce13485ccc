/*
 * Turns mouse, keyboard, scroll and tooltip messages into the list's hot, pressed and pin states
 * and into item or pin clicks. A press records m_nPressedItem, and the release fires OnClickPin or
 * OnClickItem only if it lands on that same item. Mouse moves feed HitTest results into
 * SetHotState, which the painting code reads back from the members. Most handlers call Default()
 * so that the native list box keeps doing its own selection and scrolling, and the order around
 * that call matters. Tooltip tools are rectangles tied to item positions, so they are rebuilt by
 * UpdateToolTips when those positions change.
 */
#include "uilib/controls/lists/ZUVIListBox.h"

#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/core/tooltips/ZUVIToolTipCtrl.h"
#include "uilib/core/tooltips/ZUVITooltipManager.h"
#include "uilib/drawing/painting/ZUVITrackMouse.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"

// --- mouse ------------------------------------------------------------------------------------------

void CZUVIListBox::OnLButtonDown(UINT, CPoint point)
{
    if ((GetStyle() & LBS_NOSEL) != 0)
    {
        Default();
        return;
    }
    // Using the mouse ends keyboard pin mode, so a later space key won't toggle a pin.
    m_bKeyboardPinMode = FALSE;
    // HitTest gives -1 for a separator as well as for empty space. Only when the list has
    // separators is a miss swallowed; SetFocus() then stands in for the focus change that
    // Default() would have made.
    const int nHit = HitTest(point);
    // Separators and disabled items take no press.
    if ((!m_separators.empty() && nHit < 0) || (nHit >= 0 && !IsItemEnabled(nHit)))
    {
        SetFocus();
        return;
    }
    Default();
    // Tested again after Default(), so the index fits the list as the native handling left it.
    m_nPressedItem = HitTest(point);
    if (!(m_bHighlighting && m_bVisualManagerStyle))
        Invalidate();
}

void CZUVIListBox::OnLButtonUp(UINT, CPoint point)
{
    if ((GetStyle() & LBS_NOSEL) != 0)
    {
        Default();
        return;
    }
    // Default() may notify the parent, whose handler can destroy this window. The handle is saved
    // first because no member may be touched once the window is gone.
    const HWND hWnd = GetSafeHwnd();
    Default();
    if (!::IsWindow(hWnd))
        return;
    const int nPressed = m_nPressedItem;
    // Cleared before the click handlers run, so a press is used up once whatever they do.
    m_nPressedItem = -1;
    if (nPressed < 0)
        return;
    Invalidate();
    BOOL bPinHot = FALSE;
    // Releasing over another item cancels the click. The release point also decides between pin
    // and item: pressing on the text and letting go on the same item's pin counts as a pin click.
    if (HitTest(point, &bPinHot) != nPressed)
        return;
    if (bPinHot)
        OnClickPin(nPressed);
    else
        OnClickItem(nPressed);
}

// Forgets the press, so a button release that arrives later clicks nothing.
void CZUVIListBox::OnCancelMode()
{
    Default();
    m_nPressedItem = -1;
}

void CZUVIListBox::SetHotState(int nHot, BOOL bPinHot, BOOL bCheckBoxHot, BOOL bRepaint)
{
    const int nOld = m_nHotItem;
    m_nHotItem = nHot;
    m_bPinHot = bPinHot;
    m_bCheckBoxHot = bCheckBoxHot;
    if (!bRepaint)
        return;
    CRect rect;
    // Both the item losing the hot state and the one gaining it need repainting. The old index may
    // no longer exist, so a failed GetItemRect is skipped.
    for (const int nIndex : {nOld, nHot})
        if (nIndex >= 0 && GetItemRect(nIndex, rect) != LB_ERR)
            InvalidateRect(rect);
    UpdateWindow();
}

void CZUVIListBox::OnMouseMove(UINT nFlags, CPoint point)
{
    Default();
    if ((GetStyle() & LBS_NOSEL) != 0 || GetInsertMarkIndex() >= 0)
        return;
    const BOOL bFirstMove = !m_bTracking;
    if (!m_bTracking)
    {
        // A TME_LEAVE request is used up by one WM_MOUSELEAVE, so OnMouseLeave clears m_bTracking
        // and the next move asks again.
        TRACKMOUSEEVENT request{sizeof request, TME_LEAVE, GetSafeHwnd(), HOVER_DEFAULT};
        m_bTracking = ZUVITrackMouse(&request);
    }
    if (bFirstMove && IsPropertySheetNavigator() && GetOwner() != nullptr)
        GetOwner()->SendMessage(RUVO_ON_CHANGE_BACKSTAGE_PROP_HIGHLIGHTING, 0, 0);
    BOOL bPinHot = FALSE;
    BOOL bCheckHot = FALSE;
    const int nHot = HitTest(point, &bPinHot, &bCheckHot);
    // Moving within the same part of an item changes nothing and must not cause a repaint.
    if (nHot == m_nHotItem && bPinHot == m_bPinHot && bCheckHot == m_bCheckBoxHot)
        return;
    SetHotState(nHot, bPinHot, bCheckHot, (m_bHighlighting && m_bVisualManagerStyle) || (nFlags & MK_LBUTTON) != 0);
}

void CZUVIListBox::OnMouseLeave()
{
    Default();
    m_bTracking = FALSE;
    SetHotState(-1, FALSE, FALSE, m_bHighlighting && m_bVisualManagerStyle);
}

LRESULT CZUVIListBox::OnScrolled(WPARAM, LPARAM)
{
    const UINT message = GetCurrentMessage()->message;
    // The tip is taken down before the items move under it.
    if (message == WM_VSCROLL && m_pToolTip != nullptr)
        m_pToolTip->Pop();
    const LRESULT lResult = Default();
    if (message == WM_HSCROLL && m_bMultiColumn)
        UpdateToolTips();
    Invalidate();
    return lResult;
}

// --- keyboard ---------------------------------------------------------------------------------------

BOOL CZUVIListBox::HandlePinKey(UINT nChar)
{
    const int nCurrent = GetCurSel();
    if (!m_bPins || m_bCheckBoxes || IsMultiSelect() || nCurrent < 0 || !IsItemEnabled(nCurrent))
        return FALSE;
    if (nChar == VK_RIGHT)
        m_bKeyboardPinMode = TRUE;
    else if (nChar == VK_LEFT)
        m_bKeyboardPinMode = FALSE;
    else if (nChar == VK_SPACE && m_bKeyboardPinMode)
        OnClickPin(nCurrent);
    else
        return FALSE;
    RedrawItem(nCurrent);
    return TRUE;
}

void CZUVIListBox::OnKeyDown(UINT nChar, UINT, UINT)
{
    if (HandlePinKey(nChar))
        return;
    const int nPrevious = GetCurSel();
    Default();
    // Pin mode belongs to one item, so it ends when the selection moves, and the old item is
    // redrawn without its highlighted pin.
    if (GetCurSel() != nPrevious && m_bKeyboardPinMode)
    {
        m_bKeyboardPinMode = FALSE;
        RedrawItem(nPrevious);
    }
    if (!IsMultiSelect() && GetCurSel() != nPrevious && IsSeparator(GetCurSel()))
        SkipSeparator(nChar, nPrevious);
}

// Walks on in the key's direction until it finds an ordinary item. Home steps downward because it
// lands at the top, End upward. With A, separator, B and Down pressed on A, the selection lands on
// 1 and moves to 2; if the walk runs off the list, nPrevious is restored.
void CZUVIListBox::SkipSeparator(UINT nChar, int nPrevious)
{
    const int nStep = nChar == VK_DOWN || nChar == VK_NEXT || nChar == VK_HOME ? 1 : -1;
    int nNext = GetCurSel();
    while (nNext >= 0 && nNext < GetCount() && IsSeparator(nNext))
        nNext += nStep;
    if (nNext < 0 || nNext >= GetCount())
        nNext = nPrevious;
    SetCurSel(nNext);
    // SetCurSel sends no notification, so the parent is told of the corrected selection here.
    if (nNext != nPrevious && GetParent() != nullptr)
        GetParent()->SendMessage(WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(), LBN_SELCHANGE), LPARAM(GetSafeHwnd()));
}

BOOL CZUVIListBox::PreTranslateMessage(MSG* pMsg)
{
    if (m_pToolTip != nullptr && m_pToolTip->GetSafeHwnd() != nullptr)
    {
        const BOOL bMouse = pMsg->message >= WM_MOUSEFIRST && pMsg->message <= WM_MOUSELAST;
        const BOOL bKey = pMsg->message >= WM_KEYFIRST && pMsg->message <= WM_KEYLAST;
        if (bMouse || bKey)
            m_pToolTip->RelayEvent(pMsg);
    }
    // When OnChooseSelected() accepts Return, the key stops here and does not reach a dialog's
    // default button.
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_RETURN && CWnd::GetFocus() == this && OnChooseSelected())
        return TRUE;
    return CListBox::PreTranslateMessage(pMsg);
}

// --- tooltips ---------------------------------------------------------------------------------------

namespace list_box_input
{
constexpr UINT kListBoxTooltipType = 0x2000;
}  // namespace list_box_input

void CZUVIListBox::UpdateToolTips()
{
    m_bRebuildToolTips = FALSE;
    if (GetSafeHwnd() == nullptr)
        return;
    // DrawList compares this with the current position to notice that the tools are out of date.
    m_nToolTipScrollPos = GetScrollPos(SB_HORZ);
    CZUVITooltipManager::CreateToolTip(m_pToolTip, this, list_box_input::kListBoxTooltipType);
    if (m_pToolTip == nullptr || m_pToolTip->GetSafeHwnd() == nullptr)
        return;
    CRect rectClient;
    GetClientRect(rectClient);
    for (int i = GetTopIndex(); i < GetCount(); ++i)
    {
        CRect rectItem;
        GetItemRect(i, rectItem);
        if (rectItem.top >= rectClient.bottom)
            break;
        if (GetItemToolTip(i) == nullptr)
            continue;
        if (m_bPins && !IsSeparator(i))
            rectItem.right -= PinAreaWidth();
        // Ids start at 1 because MFC wants a nonzero id for a rectangle tool; OnNeedTipText
        // subtracts the 1 again.
        m_pToolTip->AddTool(this, LPSTR_TEXTCALLBACK, rectItem, UINT_PTR(i + 1));
    }
}

BOOL CZUVIListBox::OnNeedTipText(UINT, NMHDR* pNMH, LRESULT* pResult)
{
    if (m_pToolTip == nullptr || pNMH->hwndFrom != m_pToolTip->GetSafeHwnd() || GetInsertMarkIndex() >= 0)
        return FALSE;
    const int nIndex = int(pNMH->idFrom) - 1;
    const LPCTSTR lpszText = GetItemToolTip(nIndex);
    if (lpszText == nullptr)
        return FALSE;
    // The tooltip reads the pointer after this handler has returned, so the text must outlive the
    // call. Each request overwrites the last one.
    static CString s_strTipText;
    s_strTipText = lpszText;
    if (auto* pTip = DYNAMIC_DOWNCAST(CZUVIToolTipCtrl, m_pToolTip))
    {
        const LPCTSTR lpszDescription = GetItemToolTipDescription(nIndex);
        // Set even when empty, or the description of the previous item would remain.
        pTip->SetDescriptionText(lpszDescription != nullptr ? lpszDescription : L"");
    }
    reinterpret_cast<NMTTDISPINFOW*>(pNMH)->lpszText = const_cast<LPWSTR>(s_strTipText.GetString());
    *pResult = 0;
    return TRUE;
}

LRESULT CZUVIListBox::OnUpdateToolTips(WPARAM wParam, LPARAM)
{
    if ((UINT(wParam) & list_box_input::kListBoxTooltipType) != 0)
        UpdateToolTips();
    return 0;
}
