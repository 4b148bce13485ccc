/*
 * SyncActivationOnCreate works out a new window's first active state and sends it as
 * WM_FLOATSTATUS; OnFloatStatus carries out such requests and turns activation flags into
 * WM_NCACTIVATE.
 */
#include "uilib/core/windows/ZUVIFloatStatus.h"

#include "platform/mfc/MfcFrame.h"

void ZUVIFloatStatus::SyncActivationOnCreate(CWnd& wnd, CWnd* pParent)
{
    if ((wnd.GetStyle() & MFS_SYNCACTIVE) == 0)
        return;
    const HWND hForeground = ::GetForegroundWindow();
    // A null parent counts as inactive. The popup is asked only when the parent itself is not in
    // the foreground, because the conditions stop at the first that settles the result.
    const BOOL bActive = pParent != nullptr && (hForeground == pParent->GetSafeHwnd() ||
                                                (hForeground == ::GetLastActivePopup(pParent->GetSafeHwnd()) &&
                                                 ::SendMessageW(hForeground, WM_FLOATSTATUS, FS_SYNCACTIVE, 0) != 0));
    wnd.SendMessage(WM_FLOATSTATUS, bActive ? FS_ACTIVATE : FS_DEACTIVATE);
}

LRESULT ZUVIFloatStatus::OnFloatStatus(CWnd& wnd, UINT nFlags)
{
    // With both flags set, FS_HIDE wins; in the pair below, FS_ENABLE wins.
    if ((nFlags & (FS_SHOW | FS_HIDE)) != 0)
        wnd.SetWindowPos(nullptr, 0, 0, 0, 0,
                         SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE |
                             ((nFlags & FS_HIDE) != 0 ? SWP_HIDEWINDOW : SWP_SHOWWINDOW));
    if ((nFlags & (FS_ENABLE | FS_DISABLE)) != 0)
        wnd.EnableWindow((nFlags & FS_ENABLE) != 0);
    const BOOL bSync = (wnd.GetStyle() & MFS_SYNCACTIVE) != 0;
    if (bSync && (nFlags & (FS_ACTIVATE | FS_DEACTIVATE)) != 0)
    {
        // Without the bit for the time of the call, the caption takes the state it is told.
        wnd.ModifyStyle(MFS_SYNCACTIVE, 0);
        wnd.SendMessage(WM_NCACTIVATE, (nFlags & FS_ACTIVATE) != 0);
        wnd.ModifyStyle(0, MFS_SYNCACTIVE);
    }
    return bSync && (nFlags & FS_SYNCACTIVE) != 0;
}
