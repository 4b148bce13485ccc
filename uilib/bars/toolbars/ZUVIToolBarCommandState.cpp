// The idle-time update of the toolbar buttons' enabled, checked and text state from the
// application's command handlers, and the few queries of the platform's toolbar control that let
// outside tools read the buttons.
#include "uilib/bars/toolbars/ZUVIToolBar.h"

#include "uilib/bars/buttons/ZUVIToolbarButton.h"
#include "uilib/bars/managers/ZUVIUserToolsManager.h"

namespace toolbar_command_state
{
constexpr UINT kSysCommandFirst = 0xF000;
constexpr UINT kSysCommandLast = 0xF1EF;
constexpr UINT kMdiWindowFirst = 0xFF00;
constexpr UINT kCheckBoxStyle = 0x2;

BOOL IsUserToolCommand(UINT nID)
{
    // The manager is optional; without one, no command counts as a user tool.
    return g_pUserToolsManager != nullptr && g_pUserToolsManager->FindTool(nID) != nullptr;
}

// Separators, empty commands, system commands and the MDI window commands follow no handler.
BOOL IsUpdatedCommand(const CZUVIToolbarButton& button)
{
    // An id such as 0xE100 passes, while 0xF060 falls in the system range and is left out. The
    // comparison is unsigned, so the last test also drops UINT(-1).
    const UINT nID = button.m_nID;
    return !button.IsSeparator() && nID != 0 && !(nID >= kSysCommandFirst && nID <= kSysCommandLast) &&
           nID < kMdiWindowFirst;
}

// The text up to its first tab: menu texts carry their shortcut after one.
CString TextBeforeTab(const CString& strText)
{
    // "Open\tCtrl+O" gives "Open"; a text without a tab comes back whole.
    const int nTab = strText.Find(L'\t');
    return nTab < 0 ? strText : strText.Left(nTab);
}
}  // namespace toolbar_command_state

namespace command_state = toolbar_command_state;

// The command-UI object that applies the handlers' answers to one button of a toolbar.
class COldToolCmdUI : public CCmdUI
{
public:
    explicit COldToolCmdUI(CZUVIToolBar* pToolBar) : m_pToolBar(pToolBar)
    {
        m_pOther = pToolBar;
        m_nIndexMax = UINT(pToolBar->GetButtonCount());
    }

    void Enable(BOOL bOn) override;
    void SetCheck(int nCheck) override;
    void SetRadio(BOOL bOn) override;
    void SetText(LPCTSTR lpszText) override;

private:
    // Looks the button up by m_nIndex on each call, so the index must be set before DoUpdate;
    // every handler method checks the result for null.
    CZUVIToolbarButton* Button() const { return m_pToolBar->GetButton(int(m_nIndex)); }
    void ApplyStyle(UINT nStyle) { m_pToolBar->SetButtonStyle(int(m_nIndex), nStyle); }

    CZUVIToolBar* m_pToolBar;
};

void COldToolCmdUI::Enable(BOOL bOn)
{
    // DoUpdate reads this flag after the handler has run. Without it, DoUpdate would take the
    // command as unanswered and could replace the handler's choice with its own test for a command
    // handler.
    m_bEnableChanged = TRUE;
    const CZUVIToolbarButton* pButton = Button();
    if (pButton == nullptr)
        return;
    // Only the disabled bit changes; the checked state and the style bits are carried over.
    UINT nStyle = pButton->m_nStyle & ~CZUVIToolbarButton::StateDisabled;
    if (!bOn)
        nStyle |= CZUVIToolbarButton::StateDisabled;
    ApplyStyle(nStyle);
}

void COldToolCmdUI::SetCheck(int nCheck)
{
    const CZUVIToolbarButton* pButton = Button();
    if (pButton == nullptr)
        return;
    // Both state bits are cleared first, so checked and indeterminate can't be set together.
    UINT nStyle = pButton->m_nStyle & ~(CZUVIToolbarButton::StateChecked | CZUVIToolbarButton::StateIndeterminate);
    // Set even for an unchecked answer: a button becomes a check box as soon as a handler reports
    // any check state.
    nStyle |= command_state::kCheckBoxStyle;
    // 1 and values above 2 mean checked, 2 means indeterminate, and 0 or a negative value leaves
    // both bits off.
    if (nCheck == 1 || nCheck > 2)
        nStyle |= CZUVIToolbarButton::StateChecked;
    else if (nCheck == 2)
        nStyle |= CZUVIToolbarButton::StateIndeterminate;
    ApplyStyle(nStyle);
}

void COldToolCmdUI::SetRadio(BOOL bOn)
{
    SetCheck(bOn ? 1 : 0);
    if (CZUVIToolbarButton* pButton = Button())
        pButton->OnSetRadio();
}

void COldToolCmdUI::SetText(LPCTSTR lpszText)
{
    CZUVIToolbarButton* pButton = Button();
    if (m_pToolBar->IsIgnoreSetText() || pButton == nullptr || lpszText == nullptr)
        return;
    const CString strNew = command_state::TextBeforeTab(lpszText);
    // Both sides are compared without their shortcut, so a handler that repeats the same text at
    // each idle pass doesn't cause a new layout each time.
    if (strNew == command_state::TextBeforeTab(pButton->m_strText))
        return;
    pButton->m_strText = strNew;
    m_pToolBar->AdjustLayout();
}

void CZUVIToolBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler)
{
    if (pTarget == nullptr)
        return;
    COldToolCmdUI state(this);
    // The count is read again on each turn, because a handler run by DoUpdate may change the
    // buttons.
    for (int nIndex = 0; nIndex < GetButtonCount(); ++nIndex)
    {
        const CZUVIToolbarButton* pButton = GetButton(nIndex);
        if (pButton == nullptr || !command_state::IsUpdatedCommand(*pButton))
            continue;
        // One object serves all buttons, so index and id must both be set again before each
        // DoUpdate.
        state.m_nIndex = UINT(nIndex);
        state.m_nID = pButton->m_nID;
        // User tool commands stay enabled even when the target has no handler for them.
        const BOOL bUserTool = command_state::IsUserToolCommand(pButton->m_nID);
        state.DoUpdate(pTarget, bUserTool ? FALSE : bDisableIfNoHndler);
    }
    // Controls placed on the bar are disabled for lack of a handler only if both the caller and
    // the bar ask for it.
    UpdateDialogControls(pTarget, bDisableIfNoHndler && m_bDisableControlsIfNoHandler);
}

// Updates one button outside the idle pass. The disabling rule comes from the frame's
// m_bAutoMenuEnable; with a target that is not a frame, a missing handler disables nothing.
void CZUVIToolBar::UpdateButtonCmdUI(int nIndex)
{
    const CZUVIToolbarButton* pButton = GetButton(nIndex);
    CWnd* pTarget = GetCommandTarget();
    if (pButton == nullptr || pTarget == nullptr || !command_state::IsUpdatedCommand(*pButton))
        return;
    const auto* pFrame = DYNAMIC_DOWNCAST(CFrameWnd, pTarget);
    const BOOL bDisableIfNoHndler =
        pFrame != nullptr && pFrame->m_bAutoMenuEnable && !command_state::IsUserToolCommand(pButton->m_nID);
    COldToolCmdUI state(this);
    state.m_nIndex = UINT(nIndex);
    state.m_nID = pButton->m_nID;
    state.DoUpdate(pTarget, bDisableIfNoHndler);
}

LRESULT CZUVIToolBar::OnIdleUpdateCmdUI(WPARAM wParam, LPARAM)
{
    if (!::IsWindowVisible(m_hWnd))
        return 0;
    auto* pTarget = DYNAMIC_DOWNCAST(CFrameWnd, GetCommandTarget());
    // wParam carries the idle message's flag for disabling commands without a handler.
    if (pTarget != nullptr)
        OnUpdateCmdUI(pTarget, BOOL(wParam));
    return 0;
}

// --- the platform toolbar control's queries --------------------------------------------------------

LRESULT CZUVIToolBar::OnToolbarGetButton(WPARAM wParam, LPARAM lParam)
{
    const CZUVIToolbarButton* pButton = GetButton(int(wParam));
    auto* pRecord = reinterpret_cast<TBBUTTON*>(lParam);
    if (pButton == nullptr || pRecord == nullptr)
        return FALSE;
    *pRecord = TBBUTTON{};
    pRecord->iBitmap = 0;
    pRecord->idCommand = int(pButton->m_nID);
    // The state sits in bits 16 to 23 of the style and the platform style in the low byte:
    // 0x00040002 gives fsState 0x04 and fsStyle 0x02.
    pRecord->fsState = BYTE((pButton->m_nStyle >> 16) & 0xFF);
    pRecord->fsStyle = BYTE(pButton->m_nStyle & 0xFF);
    return TRUE;
}

LRESULT CZUVIToolBar::OnToolbarButtonCount(WPARAM, LPARAM)
{
    return GetButtonCount();
}

LRESULT CZUVIToolBar::OnToolbarGetItemRect(WPARAM wParam, LPARAM lParam)
{
    auto* pRect = reinterpret_cast<RECT*>(lParam);
    if (pRect == nullptr)
        return FALSE;
    CRect rect;
    GetButtonRect(int(wParam), rect);
    *pRect = rect;
    return TRUE;
}

LRESULT CZUVIToolBar::OnToolbarGetButtonText(WPARAM wParam, LPARAM lParam)
{
    // Here wParam is a command id, whereas the button and rectangle queries take an index. An
    // unknown command yields an empty text and length 0.
    const int nIndex = FindCommandIndex(UINT(wParam));
    const CString strText = nIndex >= 0 ? GetButton(nIndex)->m_strText : CString();
    // With a null buffer only the length is returned, without the terminating null, so a caller
    // can measure first.
    if (lParam != 0)
        lstrcpyW(reinterpret_cast<LPWSTR>(lParam), strText);
    return strText.GetLength();
}
