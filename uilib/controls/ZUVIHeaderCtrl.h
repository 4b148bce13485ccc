#pragma once
// The column header of the library's list control, painted by the theme. Inside a dialog it takes
// the dialog's look; in the library's colours it takes the bars' look.

#include "platform/mfc/Mfc.h"
#include "platform/mfc/MfcCommonControls.h"

class CZUVIHeaderCtrl : public CHeaderCtrl
{
    DECLARE_DYNAMIC(CZUVIHeaderCtrl)

public:
    CZUVIHeaderCtrl() = default;

    BOOL IsDialogControl() const { return m_bIsDlgControl; }
    void SetDialogControl(BOOL bInDialog) { m_bIsDlgControl = bInDialog; }
    BOOL IsVisualManagerStyle() const { return m_bVisualManagerStyle; }
    void SetVisualManagerStyle(BOOL bStyle) { m_bVisualManagerStyle = bStyle; }

protected:
    BOOL m_bVisualManagerStyle = FALSE;
    BOOL m_bIsDlgControl = FALSE;
};
