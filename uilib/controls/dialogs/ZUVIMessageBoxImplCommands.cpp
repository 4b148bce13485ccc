// The open message box: focus and beep, commands, help, the default button, painting and the
// text copy.
#include "uilib/controls/dialogs/ZUVIMessageBoxImpl.h"

#include "uilib/bars/menus/ZUVIPopupMenu.h"
#include "uilib/controls/dialogs/ZUVIDialog.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"

#include <algorithm>
#include <cstring>

namespace message_box_commands
{
constexpr UINT kCommandHelp = 0x365;  // the framework's WM_COMMANDHELP
constexpr WORD kHasDefId = 0x534B;    // DC_HASDEFID
}  // namespace message_box_commands

IMPLEMENT_DYNCREATE(CZUVIButtonMB, CZUVIButton)

BEGIN_MESSAGE_MAP(CZUVIButtonMB, CZUVIButton)
ON_WM_SETFOCUS()
END_MESSAGE_MAP()

void CZUVIButtonMB::OnSetFocus(CWnd* pOldWnd)
{
    CZUVIButton::OnSetFocus(pOldWnd);
    // Focus and default mark move together: DM_SETDEFID names this button's id to the parent, so
    // Enter presses the button that Tab or an arrow key has just reached.
    if (CWnd* pParent = GetParent())
        pParent->SendMessage(DM_SETDEFID, GetDlgCtrlID());
}

// --- opening ----------------------------------------------------------------------------------------

BOOL CZUVIMessageBoxImpl::InitMessageBox(const std::function<BOOL()>& initDialog)
{
    // DS_NOIDLEMSG keeps WM_ENTERIDLE from the owner while the box waits for input. An open popup
    // menu sets it whatever the record says.
    if (m_params.noIdleMessages || CZUVIPopupMenu::GetCurrentMenu() != nullptr)
        m_dialog.ModifyStyle(0, DS_NOIDLEMSG);
    RecalcLayout();
    if (!initDialog())
        return FALSE;
    // The dialog's own initialisation may have given it a frame of another size.
    if (!m_dialog.IsLightBoxMode())
        SizeWindow();
    if (!m_bCancelAllowed)
        m_dialog.GetDlgImpl().UpdateCaptionButtonsState(TRUE);
    // Centring follows SizeWindow because it depends on the final size. CentreNone matches neither
    // branch and leaves the position alone.
    if (m_params.centring == CZUVIMessageBoxParams::CentreOnParent)
        m_dialog.CenterWindow();
    else if (m_params.centring == CZUVIMessageBoxParams::CentreOnOwner)
        m_dialog.CenterWindow(CWnd::FromHandle(m_hOwner));
    // The record's own icon bits: a box that shows an icon only by default sounds plain.
    ::MessageBeep(m_params.dwStyle & MB_ICONMASK);
    // An index outside the row, such as -1 or 2 with two buttons, means no default. TRUE then lets
    // the dialog manager choose the first focus.
    if (m_nDefaultButton < 0 || m_nDefaultButton >= int(m_buttons.size()))
        return TRUE;
    // The focus also sets the default mark, through CZUVIButtonMB::OnSetFocus.
    m_buttons[m_nDefaultButton]->SetFocus();
    // FALSE tells the dialog manager that the focus is already placed; TRUE would let it move the
    // focus again.
    return FALSE;
}

// --- commands and help ------------------------------------------------------------------------------

BOOL CZUVIMessageBoxImpl::HasButton(UINT nID) const
{
    return std::any_of(m_buttons.begin(), m_buttons.end(),
                       [nID](const auto& pButton) { return UINT(pButton->GetDlgCtrlID()) == nID; });
}

void CZUVIMessageBoxImpl::OnBoxCommand(UINT nID)
{
    // Help leaves the box open and writes no check result.
    if (nID == IDHELP)
    {
        OnBoxHelp(nullptr);
        return;
    }
    // Escape and the close command only where the box offers a way out.
    if (nID == IDCANCEL && !m_bCancelAllowed)
        return;
    // A lone OK button closes the box as OK however it is closed; the check result agrees with
    // the id the box returns.
    if ((m_params.dwStyle & MB_TYPEMASK) == MB_OK && m_buttons.size() == 1)
        nID = IDOK;
    // Written after the id has taken its final value. Closing with IDYES (6) stores 6 when the box
    // is checked and 0 when it is not; a record without a check box also gets 0.
    if (m_params.checkResult != nullptr)
    {
        const BOOL bChecked = m_wndCheckBox.GetSafeHwnd() != nullptr && m_wndCheckBox.GetCheck() == BST_CHECKED;
        *m_params.checkResult = bChecked ? int(nID) : 0;
    }
    // The hook runs after the check result is stored and before EndDialog, so an override can
    // still read the controls.
    OnBeforeClose();
    m_dialog.EndDialog(int(nID));
}

void CZUVIMessageBoxImpl::OnBoxHelp(const HELPINFO* pHelpInfo)
{
    // A context id in the record comes first and goes to the dialog as a framework help command.
    // Without one the record's callback is asked, and the owner gets WM_HELP only when there is no
    // callback.
    if (m_params.dwContextHelpId != 0)
    {
        m_dialog.SendMessage(message_box_commands::kCommandHelp, 0, LPARAM(m_params.dwContextHelpId));
        return;
    }
    // Works on a copy, so the caller's record stays unchanged; the Help button passes null and
    // starts from a zeroed one.
    HELPINFO info = pHelpInfo != nullptr ? *pHelpInfo : HELPINFO{};
    info.cbSize = sizeof info;
    info.dwContextId = m_params.dwContextHelpId;
    if (m_params.lpfnMsgBoxCallback != nullptr)
        m_params.lpfnMsgBoxCallback(&info);
    else if (::IsWindow(m_hOwner))
        ::SendMessageW(m_hOwner, WM_HELP, 0, LPARAM(&info));
}

LRESULT CZUVIMessageBoxImpl::GetDefaultButtonId() const
{
    for (const auto& pButton : m_buttons)
    {
        // The id goes in the low word and the marker in the high word: a default OK button (id 1)
        // gives 0x534B0001.
        if (pButton->IsWindowVisible() && pButton->IsDefaultButton(FALSE))
            return MAKELRESULT(pButton->GetDlgCtrlID(), message_box_commands::kHasDefId);
    }
    // Zero is the answer to DM_GETDEFID for a dialog without a default button.
    return 0;
}

void CZUVIMessageBoxImpl::SetDefaultButtonId(UINT nID)
{
    // A single button has no other to hand the mark to, so its state is left as it is.
    if (m_buttons.size() < 2)
        return;
    for (const auto& pButton : m_buttons)
    {
        if (!pButton->IsWindowVisible())
            continue;
        // An id that matches no button takes the mark from every visible one.
        const BOOL bDefault = UINT(pButton->GetDlgCtrlID()) == nID;
        // Buttons already in the right state are skipped, which saves a repaint and flicker on
        // each focus change.
        if (pButton->IsDefaultButton(FALSE) == bDefault)
            continue;
        pButton->SetDefaultButton(bDefault);
        pButton->Invalidate();
    }
}

// --- painting ---------------------------------------------------------------------------------------

void CZUVIMessageBoxImpl::EraseBoxBackground(CDC* pDC)
{
    if (!m_dialog.IsVisualManagerStyle())
    {
        CRect client;
        m_dialog.GetClientRect(client);
        pDC->FillRect(client, &ZUVIGlobalData.windowBrush);
        // The band lies inside the client area, so its fill has to follow the window colour.
        if (!m_rectBand.IsRectEmpty())
            pDC->FillRect(m_rectBand, &ZUVIGlobalData.buttonFaceBrush);
        return;
    }
    // With 256 colours or fewer, or in high contrast, the band gets no theme drawing and keeps the
    // dialog's background.
    if (ZUVIGlobalData.bitsPerPixel > 8 && !ZUVIGlobalData.IsHighContrastMode() && !m_rectBand.IsRectEmpty())
        CZUVIVisualManager::GetCurrentManager()->OnDrawDialogHeader(pDC, &m_dialog, m_rectBand);
}

void CZUVIMessageBoxImpl::PaintBox(CDC* pDC)
{
    if (!m_rectIcon.IsRectEmpty())
        DrawIcon(pDC, m_rectIcon);
    // -1 stands for no separator; 0 is a valid row.
    if (m_nSeparatorY >= 0)
        DrawSeparator(pDC);
}

void CZUVIMessageBoxImpl::DrawIcon(CDC* pDC, CRect rect)
{
    if (m_Icons.GetCount() > 0)
        m_Icons.Draw(pDC, rect, 0, 0, 0, RECT{0, 0, 0, 0}, 255);
}

void CZUVIMessageBoxImpl::DrawSeparator(CDC* pDC)
{
    CRect client;
    m_dialog.GetClientRect(client);
    // Two pixel rows around the position: 100 gives top 99 and bottom 101, so rows 99 and 100.
    // Draw3dRect puts the shadow colour on the upper and the highlight on the lower, an etched
    // line.
    const CRect rect(m_pixels.margins.left, m_nSeparatorY - 1, client.right - m_pixels.margins.right,
                     m_nSeparatorY + 1);
    CZUVIVisualManager* pTheme = CZUVIVisualManager::GetCurrentManager();
    if (m_dialog.IsVisualManagerStyle() && pTheme->IsControlSeparatorDrawnByTheme())
        pTheme->OnDrawControlSeparator(pDC, nullptr, rect, TRUE);
    else
        pDC->Draw3dRect(rect, ZUVIGlobalData.buttonShadowColor, ZUVIGlobalData.buttonHighlightColor);
}

// --- text copy --------------------------------------------------------------------------------------

CString CZUVIMessageBoxImpl::ClipboardText()
{
    const CString separator = L"---------------------------\r\n";
    CString text = separator + m_strCaption + L"\r\n" + separator;
    if (!m_strHeader.IsEmpty())
        text += m_strHeader + L"\r\n\r\n";
    text += m_strMessage + L"\r\n" + separator;
    if (m_wndCheckBox.GetSafeHwnd() != nullptr)
    {
        // A copy, because the call below changes its argument and m_strCheckBox must keep its
        // text.
        CString label = m_strCheckBox;
        ZUVIGlobalUtils.StripMnemonicMarks(label, TRUE);
        text += (m_wndCheckBox.GetCheck() == BST_CHECKED ? L"[X] " : L"[ ] ") + label + L"\r\n" + separator;
    }
    // Buttons share one line in row order, such as "[ OK ] [ Cancel ] ".
    for (const auto& pButton : m_buttons)
    {
        CString caption;
        pButton->GetWindowText(caption);
        ZUVIGlobalUtils.StripMnemonicMarks(caption, TRUE);
        text += L"[ " + caption + L" ] ";
    }
    return text + L"\r\n" + separator;
}

void CZUVIMessageBoxImpl::CopyToClipboard(const MSG* pMsg)
{
    // A negative GetKeyState means the key is down. 'C' is compared as a virtual key code, so
    // Shift and Caps Lock make no difference.
    if (pMsg->message != WM_KEYDOWN || (pMsg->wParam != 'C' && pMsg->wParam != VK_INSERT) ||
        ::GetKeyState(VK_CONTROL) >= 0)
        return;
    if (!::OpenClipboard(m_dialog.GetSafeHwnd()))
        return;
    ::EmptyClipboard();
    const CString text = ClipboardText();
    // CF_UNICODETEXT must end in a null character, hence the extra one: 100 characters take 202
    // bytes.
    const size_t bytes = (size_t(text.GetLength()) + 1) * sizeof(wchar_t);
    // SetClipboardData needs movable memory, which has to be locked to be written.
    HGLOBAL hMemory = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, bytes);
    void* pData = hMemory != nullptr ? ::GlobalLock(hMemory) : nullptr;
    if (pData != nullptr)
    {
        std::memcpy(pData, LPCWSTR(text), bytes);
        ::GlobalUnlock(hMemory);
    }
    // The clipboard owns the memory only once it took it.
    if (hMemory != nullptr && (pData == nullptr || ::SetClipboardData(CF_UNICODETEXT, hMemory) == nullptr))
        ::GlobalFree(hMemory);
    ::CloseClipboard();
}
