#include "uilib/planner/control/ZUVIAppointmentEdit.h"

#include "uilib/planner/model/ZUVIAppointment.h"

namespace
{
constexpr UINT kDestroyLaterMessage = WM_APP + 0x2A1;
}  // namespace

BEGIN_MESSAGE_MAP(CZUVIAppointmentEdit, CEdit)
ON_CONTROL_REFLECT(EN_KILLFOCUS, &CZUVIAppointmentEdit::OnKillFocus)
ON_MESSAGE(kDestroyLaterMessage, &CZUVIAppointmentEdit::OnDestroyLater)
END_MESSAGE_MAP()

void CZUVIAppointmentEdit::Release()
{
    m_pAppointment = nullptr;
    if (GetSafeHwnd() == nullptr)
    {
        delete this;
        return;
    }
    ShowWindow(SW_HIDE);
    PostMessage(kDestroyLaterMessage);
}

BOOL CZUVIAppointmentEdit::PreTranslateMessage(MSG* pMsg)
{
    if (CEdit::PreTranslateMessage(pMsg))
        return TRUE;
    // Only the key going down: the release of the key that opened the editor must not close it.
    if (pMsg->message != WM_KEYDOWN || m_pAppointment == nullptr)
        return FALSE;
    if (pMsg->wParam == VK_TAB || pMsg->wParam == VK_RETURN || pMsg->wParam == VK_ESCAPE)
    {
        m_pAppointment->OnEndEdit(pMsg->wParam == VK_ESCAPE);
        return TRUE;
    }
    return FALSE;
}

void CZUVIAppointmentEdit::OnKillFocus()
{
    if (m_pAppointment != nullptr)
        m_pAppointment->OnEndEdit(FALSE);
}

LRESULT CZUVIAppointmentEdit::OnDestroyLater(WPARAM, LPARAM)
{
    DestroyWindow();
    return 0;
}

void CZUVIAppointmentEdit::PostNcDestroy()
{
    // The window went with its parent before the appointment let go: the appointment still
    // holds the object and deletes it.
    if (m_pAppointment == nullptr)
        delete this;
}
