// What a button answers about itself: its place in a group of its toolbar, its shortcut, tooltip
// hit tests and the accessibility record.
#include "uilib/bars/managers/ZUVIKeyboardManager.h"
#include "uilib/bars/toolbars/ZUVIToolBar.h"
#include "uilib/bars/buttons/ZUVIToolbarButton.h"
#include "uilib/docking/panes/ZUVIBaseControlBar.h"

namespace toolbar_button_accessibility
{
// Role and state numbers as Active Accessibility defines them; the states are bits that are
// combined.
constexpr int kRolePushButton = 43;
constexpr UINT kStateUnavailable = 0x1;
constexpr UINT kStateFocused = 0x4;
constexpr UINT kStateInvisible = 0x8000;
constexpr UINT kStateChecked = 0x10;
constexpr UINT kStateHotTracked = 0x80;
constexpr UINT kStateFocusable = 0x100000;
}  // namespace toolbar_button_accessibility

CZUVIToolBar* CZUVIToolbarButton::GetParentToolBar() const
{
    return DYNAMIC_DOWNCAST(CZUVIToolBar, m_pWndParent);
}

CFrameWnd* CZUVIToolbarButton::GetAnsweringFrame(const CWnd* pBar) const
{
    // A bar passed by the caller wins over the stored parent.
    if (pBar == nullptr)
        pBar = m_pWndParent;
    // A bar whose window does not exist yet falls through to the main window, which gives null if
    // it is not a frame.
    if (pBar != nullptr && pBar->GetSafeHwnd() != nullptr)
        return pBar->GetTopLevelFrame();
    return DYNAMIC_DOWNCAST(CFrameWnd, AfxGetMainWnd());
}

BOOL CZUVIToolbarButton::IsFirstInGroup() const
{
    const CZUVIToolBar* pToolBar = GetParentToolBar();
    if (pToolBar == nullptr)
        return FALSE;
    // Tells whether the next visible button would open a group. For A, separator, hidden, B it
    // goes TRUE, FALSE, TRUE, stays TRUE over the hidden one, and B is first.
    BOOL bFirst = TRUE;
    for (int i = 0; i < pToolBar->GetButtonCount(); ++i)
    {
        CZUVIToolbarButton* pButton = pToolBar->GetButton(i);
        if (pButton == this)
            return bFirst;
        // A line wrap, a separator or a hosted window ends the group before the next button.
        // Hidden buttons are passed over and change nothing.
        if (pButton->IsVisible())
            bFirst = pButton->m_bWrap || pButton->IsSeparator() || pButton->GetHwnd() != nullptr;
    }
    // The parent bar does not list this button.
    return FALSE;
}

BOOL CZUVIToolbarButton::IsLastInGroup() const
{
    const CZUVIToolBar* pToolBar = GetParentToolBar();
    if (pToolBar == nullptr)
        return FALSE;
    // The same walk from the end of the bar, now telling whether a group ends before the button
    // already passed.
    BOOL bLast = TRUE;
    for (int i = pToolBar->GetButtonCount() - 1; i >= 0; --i)
    {
        CZUVIToolbarButton* pButton = pToolBar->GetButton(i);
        // The wrap flag sits on the last button of a row, so here the button's own flag counts,
        // not its neighbour's.
        if (pButton == this)
            return bLast || m_bWrap;
        if (pButton->IsVisible())
            bLast = pButton->IsSeparator() || pButton->GetHwnd() != nullptr;
    }
    return FALSE;
}

BOOL CZUVIToolbarButton::LookupShortcut(CString& strShortcut)
{
    CFrameWnd* pFrame = GetAnsweringFrame();
    if (pFrame == nullptr)
        return FALSE;
    if (CZUVIKeyboardManager::FindDefaultAccelerator(m_nID, strShortcut, pFrame, TRUE))
        return TRUE;
    // GetActiveFrame returns the frame itself when no MDI child is active; the comparison below
    // avoids searching it twice.
    CFrameWnd* pChild = pFrame->GetActiveFrame();
    return pChild != nullptr && pChild != pFrame &&
           CZUVIKeyboardManager::FindDefaultAccelerator(m_nID, strShortcut, pChild, FALSE);
}

// The library's frames supply no button tooltips of their own yet.
BOOL CZUVIToolbarButton::OnToolHitTest(const CWnd*, TOOLINFO*)
{
    return FALSE;
}

BOOL CZUVIToolbarButton::FillAccessibleData(CWnd* pParent, CZUVIAccessibilityRecord& data)
{
    namespace tba = toolbar_button_accessibility;
    data.ClearAccessibilityData();
    data.name = m_strText;
    // The label wins; the resource name is a fallback for buttons without one.
    if (data.name.IsEmpty() && m_nID != 0 && m_nID != UINT(-1))
        data.name = LoadCommandName(m_nID).Left(256);
    data.name.Remove(L'&');
    data.defaultAction = L"Press";
    if (CFrameWnd* pFrame = GetAnsweringFrame(pParent))
        pFrame->GetMessageString(m_nID, data.description);
    // The result is not needed, since a command without a shortcut is described all the same.
    LookupShortcut(data.keyboardShortcut);
    data.role = tba::kRolePushButton;

    auto* pBar = DYNAMIC_DOWNCAST(CZUVIBaseControlBar, pParent != nullptr ? pParent : m_pWndParent);
    const BOOL bBarHidden = pBar != nullptr && pBar->GetSafeHwnd() != nullptr && !pBar->IsBarVisible();
    // Invisible replaces the other states instead of joining them.
    if (m_bHiddenByLayout || !m_bVisible || bBarHidden)
        data.state = tba::kStateInvisible;
    else
    {
        data.state = tba::kStateFocusable;
        if ((m_nStyle & StateChecked) != 0)
            data.state |= tba::kStateChecked;
        if ((m_nStyle & StateDisabled) != 0)
            data.state |= tba::kStateUnavailable;
        // A checked, disabled button that is not pressed ends up as 0x100000 + 0x10 + 0x1 + 0x80 =
        // 0x100091.
        data.state |= (m_nStyle & StatePressed) != 0 ? tba::kStateFocused : tba::kStateHotTracked;
    }
    data.location = m_rect;
    // m_rect is relative to the bar's client area; it becomes a screen rectangle only if the
    // caller passed a bar with a window.
    if (pParent != nullptr && pParent->GetSafeHwnd() != nullptr)
        pParent->ClientToScreen(&data.location);
    return TRUE;
}
