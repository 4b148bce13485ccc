#pragma once
// A docking pane made out of any child window: the wrapped window becomes the pane's only content,
// kept at the size of its client area. Tab windows wrap a detached tab's window this way. When the
// wrapped window is a library bar the wrapper takes over its docking settings; it saves its caption
// under "%sZUVIDockingCBWrapper-%d" so that a re-created wrapper gets its title back.

#include "uilib/docking/panes/ZUVIDockingControlBar.h"

class CZUVIDockingCBWrapper : public CZUVIDockingControlBar
{
    DECLARE_DYNCREATE(CZUVIDockingCBWrapper)

public:
    CZUVIDockingCBWrapper() = default;

    // The key opens only when saved before; a missing key loads nothing, not even the pane state.
    BOOL LoadState(LPCTSTR lpszProfileName = nullptr, int nIndex = -1, UINT uiID = UINT(-1)) override;
    BOOL SaveState(LPCTSTR lpszProfileName = nullptr, int nIndex = -1, UINT uiID = UINT(-1)) override;

    virtual BOOL SetWrappedWindow(CWnd* pWnd);
    virtual CWnd* GetWrappedWindow() const { return m_pWrappedWnd; }

protected:
    afx_msg void OnSize(UINT nType, int cx, int cy);
    DECLARE_MESSAGE_MAP()

    CRect m_rectWrapped = CRect(30, 30, 180, 180);
    // The sides a wrapped window that is no library bar may dock to.
    DWORD m_dwDefaultAlignment = AlignAny;
    CWnd* m_pWrappedWnd = nullptr;
};
