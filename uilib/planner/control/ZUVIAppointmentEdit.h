#pragma once
// The edit box in which an appointment's description is edited in place. The appointment creates
// it; Tab, Enter, Escape and the loss of the focus end the editing. Once the appointment lets go
// of it, the box destroys its window outside its own message handling and then deletes itself.

#include "platform/mfc/Mfc.h"

class CZUVIAppointment;

class CZUVIAppointmentEdit : public CEdit
{
public:
    explicit CZUVIAppointmentEdit(CZUVIAppointment* pAppointment) : m_pAppointment(pAppointment) {}

    // The appointment is done with the box: it hides at once and goes when its queue is next
    // served. Without a window it is deleted at once.
    void Release();

protected:
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void PostNcDestroy() override;

    afx_msg void OnKillFocus();
    afx_msg LRESULT OnDestroyLater(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    // Null once the appointment has let go.
    CZUVIAppointment* m_pAppointment = nullptr;
};
