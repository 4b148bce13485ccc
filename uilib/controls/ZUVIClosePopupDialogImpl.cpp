#include "uilib/controls/ZUVIClosePopupDialogImpl.h"

#include "uilib/controls/ZUVIEdit.h"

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

void CZUVIParentEditPtr::ClosePopup(LPCTSTR lpszText, BOOL bOK, BOOL)
{
    if (!HasControlWindow())
        return;
    if (bOK && lpszText != nullptr)
        m_pControl->SetWindowText(lpszText);
    static_cast<CZUVIEdit*>(m_pControl)->ClosePopup();
}

void CZUVIParentEditPtr::OnPopupDestroyed()
{
    RedrawControl();
}
