// Frame implementation: context help with the toolbars in help mode, and the help of the focused
// ribbon element.

#include "platform/mfc/MfcFrame.h"
#include "uilib/bars/toolbars/ZUVIToolBar.h"
#include "uilib/frames/frame/ZUVIFrameImpl.h"
#include "uilib/ribbon/bar/ZUVIRibbonBar.h"

namespace
{
// The platform's help contexts of commands start here.
constexpr LPARAM kCommandHelpBase = 0x10000;
}  // namespace

void CZUVIFrameImpl::RunToolbarHelpMode()
{
    m_bInToolbarHelpMode = TRUE;
    const BOOL bToolbars = !m_pFrame->m_bHelpMode && m_pFrame->CanEnterHelpMode();
    if (bToolbars)
        CZUVIToolBar::SetHelpMode(TRUE);
    m_pFrame->OnContextHelp();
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

BOOL CZUVIFrameImpl::ShowRibbonElementHelp()
{
    if (m_pRibbonBar == nullptr || m_pRibbonBar->GetSafeHwnd() == nullptr)
        return FALSE;
    const UINT nHelpId = m_pRibbonBar->GetFocusedHelpId();
    if (nHelpId == 0)
        return FALSE;
    m_pRibbonBar->LeaveKeyTipMode(FALSE);
    m_pFrame->SetFocus();
    m_pFrame->PostMessage(WM_COMMANDHELP, 0, kCommandHelpBase + LPARAM(nHelpId));
    return TRUE;
}
