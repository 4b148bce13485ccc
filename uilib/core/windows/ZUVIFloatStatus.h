#pragma once
// Windows that float over a frame and keep their caption's active look in step with it (the
// synchronised-activation style bit): the notice they send themselves when created and their
// answer to WM_FLOATSTATUS, shared by the floating frames and the popup visual hosts.

#include "platform/mfc/MfcWnd.h"

namespace ZUVIFloatStatus
{
// With the style bit set, sends the window FS_ACTIVATE when pParent is the foreground window, or
// the foreground window is pParent's last active popup and says it is in step; else FS_DEACTIVATE.
void SyncActivationOnCreate(CWnd& wnd, CWnd* pParent);
// Shows, hides, enables or disables the window and redraws its caption as active or inactive;
// TRUE when the style bit is set and the flags ask whether the window is in step.
LRESULT OnFloatStatus(CWnd& wnd, UINT nFlags);
}  // namespace ZUVIFloatStatus
