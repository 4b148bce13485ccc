/*
 * Connects the rich-edit child window to its ribbon element, to which it keeps a reference and
 * whose flags and text it changes directly. PreTranslateMessage takes clicks, mouse moves and keys
 * before the control sees them; a key passes through the element, the shared shortcut handler and
 * then the per-key choices in ProcessKey. Gaining focus saves the text that Escape restores, and
 * losing it stores the text in the element and usually runs the command. Enter runs the command
 * itself, so it turns that notification off before moving the focus. Painting is left to the
 * control except for the prompt of an empty box.
 */
#include "uilib/ribbon/edits/ZUVIRibbonEditCtrl.h"

#include "uilib/bars/managers/ZUVIKeyboardManager.h"
#include "uilib/bars/menus/ZUVIPopupMenu.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"
#include "uilib/ribbon/buttons/ZUVIClearButton.h"
#include "uilib/bars/menus/ZUVIDropDownList.h"
#include "uilib/ribbon/bar/ZUVIRibbonBar.h"
#include "uilib/ribbon/customization/ZUVIRibbonCommandsComboBox.h"
#include "uilib/ribbon/edits/ZUVIRibbonEdit.h"

IMPLEMENT_DYNAMIC(CZUVIRibbonEditCtrl, CRichEditCtrl)

BEGIN_MESSAGE_MAP(CZUVIRibbonEditCtrl, CRichEditCtrl)
ON_WM_SETFOCUS()
ON_WM_KILLFOCUS()
ON_WM_PAINT()
ON_CONTROL_REFLECT_EX(EN_CHANGE, &CZUVIRibbonEditCtrl::OnChange)
ON_WM_ENABLE()
ON_WM_MOUSELEAVE()
END_MESSAGE_MAP()

CZUVIRibbonEditCtrl::CZUVIRibbonEditCtrl(CZUVIRibbonEdit& edit) : m_edit(edit)
{
    // The rich-edit library must be loaded before the window is created, because loading it
    // registers the window class.
    AfxInitRichEdit2();
}

// ---- focus ----

void CZUVIRibbonEditCtrl::OnSetFocus(CWnd* pOldWnd)
{
    CRichEditCtrl::OnSetFocus(pOldWnd);
    m_edit.m_bEditFocused = TRUE;
    m_edit.m_bNotifyOnFocusLoss = TRUE;
    m_edit.Redraw();
    // Escape goes back to this text. It is taken only on gaining focus, so typing and Enter leave
    // it as it was.
    GetWindowText(m_strOldText);
}

// The order matters: the window text is settled first, then copied to the element, and only then
// does the command run, so a handler that asks the element for its text gets the final one.
void CZUVIRibbonEditCtrl::OnKillFocus(CWnd* pNewWnd)
{
    CRichEditCtrl::OnKillFocus(pNewWnd);
    // Leaving the command search box closes its menu and starts the next search afresh.
    if (auto* pBox = DYNAMIC_DOWNCAST(CZUVIRibbonCommandsComboBox, &m_edit); pBox != nullptr && pBox->CloseMenu())
        SetWindowText(_T(""));
    m_edit.m_bEditFocused = FALSE;
    m_edit.Redraw();
    SetSel(0, 0);
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE);

    CString strText;
    GetWindowText(strText);
    m_edit.m_strEdit = strText;
    if (m_edit.IsAutoComplete())
        m_edit.SetEditText(strText);

    // A click on the clear button also takes the focus away, but must not run the command with the
    // text that is about to be cleared.
    const BOOL bToClearButton = pNewWnd != nullptr && m_edit.GetClearButton() != nullptr &&
                                pNewWnd->GetSafeHwnd() == m_edit.GetClearButton()->GetSafeHwnd();
    if (m_edit.m_bNotifyOnFocusLoss && !bToClearButton)
        m_edit.NotifyCommand(FALSE);
    // Enter's suppression lasts for one focus loss only.
    m_edit.m_bNotifyOnFocusLoss = TRUE;
}

// The popup that holds the ribbon part this box sits in, taken as the parent of the element's host
// window; null while the host has no window.
CWnd* CZUVIRibbonEditCtrl::HostPopup() const
{
    CWnd* pHost = m_edit.GetParentWnd();
    return pHost != nullptr && pHost->GetSafeHwnd() != nullptr ? pHost->GetParent() : nullptr;
}

// ---- typing ----

BOOL CZUVIRibbonEditCtrl::OnChange()
{
    // The element's text follows every change, so it is current before OnEditChange runs. The
    // result decides the routing: TRUE ends the notification here, FALSE lets the parent window
    // have it too.
    GetWindowText(m_edit.m_strEdit);
    CZUVIClearButton* pClear = m_edit.GetClearButton();
    if (m_edit.IsSearchMode() && pClear != nullptr && pClear->GetSafeHwnd() != nullptr && IsWindowVisible())
        pClear->ShowWindow(m_edit.m_strEdit.IsEmpty() ? SW_HIDE : SW_SHOWNOACTIVATE);
    return m_edit.OnEditChange();
}

BOOL CZUVIRibbonEditCtrl::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_ERASEBKGND)
        return TRUE;
    switch (pMsg->message)
    {
    case WM_LBUTTONDOWN:
        if (GetFocus() != this)
        {
            m_edit.OnSetFocus(TRUE);
            // A click for another open popup goes on to it; else it only focused the box.
            CZUVIPopupMenu* pActive = CZUVIPopupMenu::GetCurrentMenu();
            if (pActive != nullptr && pActive != HostPopup())
                break;
            // TRUE swallows the click, so the caret is not moved by it; in toolbar mode the click
            // still reaches the control.
            return !m_edit.IsToolbarMode();
        }
        break;
    case WM_MOUSEMOVE:
        if (!m_edit.IsDisabled())
        {
            // A drag that began outside the box must not select text in it.
            if ((pMsg->wParam & MK_LBUTTON) != 0 && GetFocus() != this)
                return TRUE;
            OnMouseMoveOver();
        }
        break;
    case WM_KEYDOWN:
        if (!m_edit.IsDisabled() && ProcessKey(pMsg))
            return TRUE;
        break;
    default:
        break;
    }
    return CRichEditCtrl::PreTranslateMessage(pMsg);
}

void CZUVIRibbonEditCtrl::OnMouseMoveOver()
{
    if (!m_bTracked)
    {
        m_bTracked = TRUE;
        // Windows drops the tracking request once it has sent WM_MOUSELEAVE, so OnMouseLeave
        // clears the flag and the next move asks again.
        TRACKMOUSEEVENT track{sizeof(track), TME_LEAVE, GetSafeHwnd(), 0};
        ::TrackMouseEvent(&track);
        RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE);
    }
    CWnd* pHost = m_edit.GetParentWnd();
    if (m_bIsHighlighted || pHost == nullptr || pHost->GetSafeHwnd() == nullptr)
        return;
    // Set before the message to the host, so the host is told once per entry and not on every
    // move.
    m_bIsHighlighted = TRUE;
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE);
    if (m_edit.IsInMainPanel())
        return;
    // The host highlights the element as if the mouse were over the host itself.
    CPoint point;
    ::GetCursorPos(&point);
    pHost->ScreenToClient(&point);
    pHost->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(point.x, point.y));
}

void CZUVIRibbonEditCtrl::OnMouseLeave()
{
    m_bTracked = FALSE;
    m_bIsHighlighted = FALSE;
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE);
}

// TRUE means the key is used up; FALSE passes it on to the control.
BOOL CZUVIRibbonEditCtrl::ProcessKey(MSG* pMsg)
{
    const UINT nChar = UINT(pMsg->wParam);
    if (m_edit.OnKeyDown(nChar))
        return TRUE;
    const BOOL bEditable = IsWindowEnabled() && !m_edit.IsReadOnly();
    BOOL bChanged = FALSE;
    const BOOL bDropped = m_edit.IsDroppedDown();
    // While the list is down these four keys skip the shortcut handler, which could otherwise take
    // them as caret movement.
    const BOOL bListKey = bDropped && (nChar == VK_HOME || nChar == VK_END || nChar == VK_LEFT || nChar == VK_RIGHT);
    if (!bListKey && ZUVIGlobalUtils.HandleEditShortcutKey(this, nChar, bEditable, bChanged))
    {
        if (bChanged && m_edit.IsSearchMode())
            OnChange();
        return TRUE;
    }
    const BOOL bPopup = OpenPopup() != nullptr;
    switch (nChar)
    {
    case VK_TAB:
        if (m_edit.IsFocused())
            return FALSE;
        if (GetFocus() != this || m_edit.IsToolbarMode())
            return TRUE;
        m_edit.SetFocused(TRUE);
        return FALSE;
    case VK_RETURN:
        return OnEnter();
    case VK_ESCAPE:
        return OnEscape();
    case VK_END:
    case VK_HOME:
    case VK_LEFT:
    case VK_RIGHT:
        // Only the command search box hands these keys to its menu; in other boxes they move the
        // caret.
        return m_edit.IsCommandSearchBox() && bPopup && ForwardToPopup(nChar, pMsg->lParam);
    case VK_DOWN:
        if (m_edit.m_bHasDropDown && !bDropped)
        {
            m_edit.DropDownList();
            return TRUE;
        }
        [[fallthrough]];
    case VK_PRIOR:
    case VK_NEXT:
    case VK_UP:
        return (bDropped || m_edit.IsCommandSearchBox()) && bPopup && ForwardToPopup(nChar, pMsg->lParam);
    case VK_F4:
        if (m_edit.m_bHasDropDown && !bDropped)
        {
            m_edit.DropDownList();
            return TRUE;
        }
        return bDropped && ClosePopup();
    default:
        return AutoComplete(nChar);
    }
}

// The element's own popup comes first; without one, whichever menu is currently open is used.
CWnd* CZUVIRibbonEditCtrl::OpenPopup() const
{
    if (CZUVIPopupMenu* pOwn = m_edit.GetPopupMenu(); pOwn != nullptr && pOwn->GetSafeHwnd() != nullptr)
        return pOwn;
    return CZUVIPopupMenu::GetCurrentMenu();
}

BOOL CZUVIRibbonEditCtrl::ForwardToPopup(UINT nChar, LPARAM lParam)
{
    // The element's drop-down list takes the keys the box hands it; other popups read them as keys.
    if (auto* pList = dynamic_cast<CZUVIDropDownList*>(m_edit.GetPopupMenu()))
        return pList->ProcessKey(nChar);
    CWnd* pPopup = OpenPopup();
    if (pPopup == nullptr)
        return FALSE;
    pPopup->SendMessage(WM_KEYDOWN, nChar, lParam);
    return TRUE;
}

BOOL CZUVIRibbonEditCtrl::ClosePopup()
{
    CWnd* pPopup = OpenPopup();
    if (pPopup == nullptr)
        return FALSE;
    // A drop-down list is destroyed directly, while other popups are asked to close by message.
    if (auto* pList = dynamic_cast<CZUVIDropDownList*>(pPopup))
        pList->DestroyWindow();
    else
        pPopup->SendMessage(WM_CLOSE);
    return TRUE;
}

BOOL CZUVIRibbonEditCtrl::OnEnter()
{
    // Read before the list is closed and the command runs, since both can change which menu is
    // current.
    CZUVIPopupMenu* pActive = CZUVIPopupMenu::GetCurrentMenu();
    if (m_edit.IsCommandSearchBox())
        return pActive != nullptr;
    // In a multi-line box Ctrl+Enter stays with the control.
    if ((GetStyle() & ES_MULTILINE) != 0 && ::GetKeyState(VK_CONTROL) < 0)
        return FALSE;
    if (m_edit.IsDroppedDown())
    {
        // An item picked in the list is the list's to choose.
        auto* pList = dynamic_cast<CZUVIDropDownList*>(m_edit.GetPopupMenu());
        if (pList != nullptr && pList->GetCurSel() >= 0)
            return pList->ProcessKey(VK_RETURN);
        ClosePopup();
    }
    m_edit.CommitWindowText();

    if (pActive != nullptr && HostPopup() == pActive)
    {
        // CommitWindowText has already run the command; without this the focus loss that follows
        // would run it again.
        m_edit.m_bNotifyOnFocusLoss = FALSE;
        pActive->SendMessage(WM_CLOSE);
        return TRUE;
    }
    if (CFrameWnd* pFrame = GetParentFrame())
    {
        m_edit.m_bNotifyOnFocusLoss = FALSE;
        pFrame->SetFocus();
        return TRUE;
    }
    return FALSE;
}

// Escape works in steps: the first press closes an open list or search menu and keeps the text,
// and the next restores the saved text and gives the focus back to the frame.
BOOL CZUVIRibbonEditCtrl::OnEscape()
{
    const BOOL bDropped = m_edit.IsDroppedDown();
    if ((bDropped || m_edit.IsCommandSearchBox()) && ClosePopup())
        return TRUE;
    if (!bDropped)
    {
        SetWindowText(m_strOldText);
        m_edit.SetEditText(m_strOldText);
    }
    CFrameWnd* pFrame = GetParentFrame();
    if (pFrame != nullptr && !bDropped)
    {
        pFrame->SetFocus();
        return TRUE;
    }
    return FALSE;
}

BOOL CZUVIRibbonEditCtrl::AutoComplete(UINT nChar)
{
    if (!m_edit.IsAutoComplete() || !CZUVIKeyboardManager::IsKeyPrintable(nChar))
        return FALSE;
    long nStart = 0;
    long nEnd = 0;
    GetSel(nStart, nEnd);
    if (nStart < 0)
        return FALSE;
    const UINT nUpper = CZUVIKeyboardManager::TranslateCharToUpper(nChar);
    if (nUpper == 0)
        return FALSE;
    // The prefix is the text before the selection plus the new key. With "Ar" typed, the caret at
    // 2 and a key giving "I", FindItem is asked for "ArI".
    const CString strPrefix = m_edit.GetEditText().Left(nStart) + CString(TCHAR(nUpper));
    CString strFull;
    if (m_edit.FindItem(strPrefix, strFull) < 0)
        return FALSE;
    m_edit.SetSynchronising(TRUE);
    SetWindowText(strFull);
    m_edit.SetEditText(strFull);
    // Selects the part the user has not typed, so the next key replaces it. If "Arial" was found
    // from start 2, characters 3 to 5 are selected. Returning TRUE then keeps the typed key from
    // being inserted a second time.
    SetSel(nStart + 1, strFull.GetLength());
    m_edit.SetSynchronising(FALSE);
    return TRUE;
}

// ---- painting ----

void CZUVIRibbonEditCtrl::OnPaint()
{
    CZUVIVisualManager* pTheme = CZUVIVisualManager::GetCurrentManager();
    const BOOL bHot = m_edit.IsHighlighted() || m_edit.IsDroppedDown() || m_edit.IsFocused() || m_bIsHighlighted;
    const BOOL bDisabled = !IsWindowEnabled();
    const COLORREF clrBack = pTheme->GetRibbonEditBackgroundColor(this, bHot, bDisabled, m_edit.IsReadOnly());
    COLORREF clrText = pTheme->GetRibbonEditTextColor(this, bHot, bDisabled);
    if (clrText == COLORREF(-1))
        clrText = ZUVIGlobalData.windowTextColor;
    // The colour last applied is kept in the element, so the format is sent only when the theme or
    // state changes it.
    if (clrText != m_edit.m_clrAppliedText)
    {
        CHARFORMAT cf{};
        cf.cbSize = sizeof(cf);
        cf.dwMask = CFM_COLOR;
        cf.crTextColor = clrText;
        SetDefaultCharFormat(cf);
        m_edit.m_clrAppliedText = clrText;
    }
    // The control paints itself whenever there is text, focus, no prompt or a disabled box. This
    // must be decided before CPaintDC is made, as that validates the update region and would leave
    // Default nothing to paint.
    if (m_edit.GetSearchPrompt().IsEmpty() || GetWindowTextLength() > 0 || GetFocus() == this || bDisabled)
    {
        SetBackgroundColor(FALSE, clrBack);
        Default();
        return;
    }
    CPaintDC dc(this);
    CRect rect;
    GetClientRect(rect);
    dc.FillSolidRect(rect, clrBack);
    PaintPrompt(dc);
}

void CZUVIRibbonEditCtrl::PaintPrompt(CDC& dc)
{
    // Both colours start as gray, which stays in use if the theme does not change them.
    COLORREF clrPrompt = ZUVIGlobalData.grayTextColor;
    COLORREF clrLink = clrPrompt;
    CZUVIVisualManager::GetCurrentManager()->GetEditPromptColors(clrPrompt, clrLink, nullptr);
    CRect rect;
    GetClientRect(rect);
    rect.DeflateRect(m_edit.GetMargins().cx + 1, 0);
    CWnd* pHost = m_edit.GetParentWnd();
    CFont* pFont = pHost != nullptr ? pHost->GetFont() : nullptr;
    CZUVIFontSelector font(dc, pFont != nullptr ? pFont : &ZUVIGlobalData.regularFont, COLORREF(-1), TRUE);
    const UINT nAlign = m_edit.GetTextAlign() == 1 ? DT_CENTER : m_edit.GetTextAlign() == 2 ? DT_RIGHT : 0;
    m_edit.DrawMenuItemText(&dc, m_edit.GetSearchPrompt(), rect, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | nAlign,
                            clrPrompt);
}

// Only enabling reaches the control's own handling. On disabling just the background is changed
// here, and OnPaint picks the disabled colours from the window state.
void CZUVIRibbonEditCtrl::OnEnable(BOOL bEnable)
{
    if (bEnable)
    {
        Default();
        return;
    }
    SetBackgroundColor(FALSE,
                       CZUVIVisualManager::GetCurrentManager()->GetRibbonEditBackgroundColor(this, FALSE, TRUE, FALSE));
}
