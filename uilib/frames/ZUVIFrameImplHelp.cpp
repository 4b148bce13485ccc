// Frame implementation: context help with the toolbars in help mode.

#include "platform/mfc/MfcFrame.h"
#include "uilib/bars/ZUVIToolBar.h"
#include "uilib/frames/ZUVIFrameImpl.h"

void CZUVIFrameImpl::RunToolbarHelpMode()
{
    m_bInToolbarHelpMode = TRUE;
    // Worked out before OnContextHelp, which can change m_bHelpMode; the toolbars join in only
    // when the frame is able to enter help mode.
    const BOOL bToolbars = !m_pFrame->m_bHelpMode && m_pFrame->CanEnterHelpMode();
    if (bToolbars)
        CZUVIToolBar::SetHelpMode(TRUE);
    m_pFrame->OnContextHelp();
    // If the frame is still in help mode after the call, the toolbars stay in it too.
    if (bToolbars && !m_pFrame->m_bHelpMode)
        CZUVIToolBar::SetHelpMode(FALSE);
    m_bInToolbarHelpMode = FALSE;
}

BOOL CZUVIFrameImpl::TakeHelpCall(DWORD_PTR dwData)
{
    if (dwData != 0 || !m_bInToolbarHelpMode)
        return FALSE;
    RunToolbarHelpMode();
    return TRUE;
}
