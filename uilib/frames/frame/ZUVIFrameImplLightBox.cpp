// Frame implementation: the one light box a frame shows over its client area.

#include "uilib/controls/dialogs/ZUVILightBoxDialog.h"
#include "uilib/frames/frame/ZUVIFrameImpl.h"

BOOL CZUVIFrameImpl::SetLightBoxDialog(CZUVILightBoxDialog* pDialog)
{
    if (pDialog != nullptr && m_pLightBoxDialog != nullptr && m_pLightBoxDialog != pDialog)
    {
        if (m_pLightBoxDialog->IsModal() && ::IsWindow(m_pLightBoxDialog->GetSafeHwnd()))
            return FALSE;
        // A light box that refuses to end keeps its place: two would fight over the frame's windows.
        if (!CloseLightBoxDialog(1))
            return FALSE;
    }
    m_pLightBoxDialog = pDialog;
    return TRUE;
}

BOOL CZUVIFrameImpl::CloseLightBoxDialog(int nResult, BOOL bRestoreFrame)
{
    if (m_pLightBoxDialog == nullptr)
        return TRUE;
    if (!CZUVILightBoxDialog::CloseLightBox(m_pLightBoxDialog, nResult, bRestoreFrame))
        return FALSE;
    m_pLightBoxDialog = nullptr;
    return TRUE;
}

void CZUVIFrameImpl::ForgetLightBoxDialog(const CZUVILightBoxDialog* pDialog)
{
    if (m_pLightBoxDialog == pDialog)
        m_pLightBoxDialog = nullptr;
}

void CZUVIFrameImpl::BringLightBoxToTop() const
{
    if (m_pLightBoxDialog != nullptr && ::IsWindow(m_pLightBoxDialog->GetSafeHwnd()))
        m_pLightBoxDialog->SetWindowPos(&CWnd::wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void CZUVIFrameImpl::RepositionLightBox(const WINDOWPOS* lpwndpos) const
{
    const UINT nUnchanged = SWP_NOMOVE | SWP_NOSIZE;
    if (m_pLightBoxDialog != nullptr && (lpwndpos->flags & nUnchanged) != nUnchanged)
        m_pLightBoxDialog->UpdateLayout(TRUE);
}
