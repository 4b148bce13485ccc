/*
 * Links a popup's dialog back to the edit or menu button that opened it. The base class reads,
 * writes and repaints the control, doing nothing once the control has no window, and leaves the
 * closing itself to CloseControlPopup. The edit and button versions cast the stored pointer back
 * to the type their constructor took.
 */
#include "uilib/controls/ZUVIClosePopupDialogImpl.h"

#include "uilib/controls/ZUVIEdit.h"
#include "uilib/controls/ZUVIMenuButton.h"

void CZUVIParentWndPtr::ClosePopup(LPCTSTR lpszText, BOOL bOK, BOOL)
{
    if (!HasControlWindow())
        return;
    // The text is written before the popup closes, and a cancelled popup leaves the control's text
    // alone.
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

void CZUVIParentEditPtr::CloseControlPopup()
{
    static_cast<CZUVIEdit*>(m_pControl)->ClosePopup();
}

void CZUVIParentEditPtr::OnPopupDestroyed()
{
    RedrawControl();
}

CZUVIParentMenuButtonPtr::CZUVIParentMenuButtonPtr(CZUVIMenuButton* pButton) : CZUVIParentWndPtr(pButton) {}

void CZUVIParentMenuButtonPtr::CloseControlPopup()
{
    static_cast<CZUVIMenuButton*>(m_pControl)->ClosePopupMenu();
}

void CZUVIParentMenuButtonPtr::OnPopupDestroyed()
{
    // Drops the button's pointer to the dialog, which would otherwise dangle after the popup is
    // destroyed.
    if (HasControlWindow())
        static_cast<CZUVIMenuButton*>(m_pControl)->m_pPopupDlg = nullptr;
    RedrawControl();
}
