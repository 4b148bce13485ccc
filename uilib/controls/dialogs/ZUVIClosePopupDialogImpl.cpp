/*
 * Carries a popup dialog's result back to the control that opened it. For window controls the base
 * class checks the window, moves text and rectangle, and leaves the closing to CloseControlPopup,
 * which each derived class forwards to its own control. The ribbon variant has no window to check,
 * so it tests its button pointer and closes the menu itself.
 */
#include "uilib/controls/dialogs/ZUVIClosePopupDialogImpl.h"

#include "uilib/controls/edits/ZUVIEdit.h"
#include "uilib/controls/buttons/ZUVIMenuButton.h"
#include "uilib/bars/menus/ZUVIPopupMenu.h"
#include "uilib/ribbon/buttons/ZUVIRibbonButton.h"

void CZUVIParentWndPtr::ClosePopup(LPCTSTR lpszText, BOOL bOK, BOOL)
{
    if (!HasControlWindow())
        return;
    // Text is taken over only on OK, an empty string included, and before the popup closes.
    if (bOK && lpszText != nullptr)
        m_pControl->SetWindowText(lpszText);
    CloseControlPopup();
}

CWnd* CZUVIParentWndPtr::GetParentRect(RECT* pRect)
{
    if (!HasControlWindow())
        return nullptr;
    CRect rect;
    m_pControl->GetWindowRect(rect);
    // In its own client coordinates a control with a 2-pixel border starts at (-2, -2), not at
    // zero.
    m_pControl->ScreenToClient(rect);
    if (pRect != nullptr)
        *pRect = rect;
    return m_pControl;
}

void CZUVIParentWndPtr::GetParentText(CString& text)
{
    if (HasControlWindow())
        m_pControl->GetWindowText(text);
}

void CZUVIParentWndPtr::SetParentText(const CString& text)
{
    if (HasControlWindow())
        m_pControl->SetWindowText(text);
}

void CZUVIParentWndPtr::RedrawControl()
{
    if (HasControlWindow())
        m_pControl->RedrawWindow(nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

CZUVIParentEditPtr::CZUVIParentEditPtr(CZUVIEdit* pEdit) : CZUVIParentWndPtr(pEdit) {}

// Needs no window check, as ClosePopup made it before calling. The cast holds because the
// constructor accepts nothing but a CZUVIEdit.
void CZUVIParentEditPtr::CloseControlPopup()
{
    static_cast<CZUVIEdit*>(m_pControl)->ClosePopup();
}

void CZUVIParentEditPtr::OnPopupDestroyed()
{
    if (HasControlWindow())
        static_cast<CZUVIEdit*>(m_pControl)->OnPopupDialogDestroyed();
}

CZUVIParentMenuButtonPtr::CZUVIParentMenuButtonPtr(CZUVIMenuButton* pButton) : CZUVIParentWndPtr(pButton) {}

void CZUVIParentMenuButtonPtr::CloseControlPopup()
{
    static_cast<CZUVIMenuButton*>(m_pControl)->ClosePopupMenu();
}

void CZUVIParentMenuButtonPtr::OnPopupDestroyed()
{
    // Drops the button's pointer to the dialog, so GetPopupDialog cannot hand out one that is
    // gone.
    if (HasControlWindow())
        static_cast<CZUVIMenuButton*>(m_pControl)->m_pPopupDlg = nullptr;
    RedrawControl();
}

// A button on a panel is in no menu that its choice would close: its dialog's menu closes here, once
// the dialog's own handling is over.
void CZUVIParentRibbonButtonPtr::ClosePopup(LPCTSTR lpszText, BOOL bOK, BOOL)
{
    if (m_pButton == nullptr)
        return;
    // Read before OnMenuChoice runs, since the choice may change which popup the button holds.
    CZUVIPopupMenu* pPopup = m_pButton->GetPopupMenu();
    m_pButton->OnMenuChoice(lpszText, bOK);
    if (pPopup != nullptr && ::IsWindow(pPopup->GetSafeHwnd()))
        pPopup->PostMessage(WM_CLOSE);
}

void CZUVIParentRibbonButtonPtr::OnPopupDestroyed()
{
    if (m_pButton == nullptr)
        return;
    if (m_pButton->GetPopupMenu() != nullptr)
        m_pButton->SetDroppedDown(static_cast<CZUVIPopupMenu*>(nullptr));
    m_pButton->Redraw();
}

// The menu part of a split button, else the whole button.
CWnd* CZUVIParentRibbonButtonPtr::GetParentRect(RECT* pRect)
{
    // A missing button gives a null host, so the test below covers both and m_pButton can be used
    // after it.
    CWnd* pHost = m_pButton != nullptr ? m_pButton->GetParentWnd() : nullptr;
    if (pHost == nullptr || !::IsWindow(pHost->GetSafeHwnd()))
        return nullptr;
    if (pRect != nullptr)
        *pRect = m_pButton->GetMenuRect().IsRectEmpty() ? m_pButton->GetRect() : m_pButton->GetMenuRect();
    return pHost;
}

void CZUVIParentRibbonButtonPtr::GetParentText(CString& text)
{
    if (m_pButton != nullptr)
        text = m_pButton->GetEditText();
}

void CZUVIParentRibbonButtonPtr::SetParentText(const CString& text)
{
    if (m_pButton != nullptr)
        m_pButton->SetEditText(text);
}
