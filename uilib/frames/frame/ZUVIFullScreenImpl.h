#pragma once
// Full-screen mode of a library frame: the frame loses its caption and borders and covers its
// monitor, its bars are hidden (the menu bar may stay) and a small floating toolbar offers the way
// back. The UI layout is saved to the workspace on entry and loaded back on leaving.

#include "platform/mfc/Mfc.h"
#include "uilib/bars/toolbars/ZUVIToolBar.h"

#include <vector>

class CFrameWnd;
class CZUVIFrameImpl;

// The floating toolbar shown in full-screen mode; its only button leaves the mode.
class CZUVIFullScreenToolbar : public CZUVIToolBar
{
    DECLARE_DYNCREATE(CZUVIFullScreenToolbar)
};

class CZUVIFullScreenImpl
{
public:
    explicit CZUVIFullScreenImpl(CZUVIFrameImpl* pFrameImpl) : m_pImpl(pFrameImpl) {}
    virtual ~CZUVIFullScreenImpl();
    CZUVIFullScreenImpl(const CZUVIFullScreenImpl&) = delete;
    CZUVIFullScreenImpl& operator=(const CZUVIFullScreenImpl&) = delete;

    // The mode is available once a command id is set; the toolbar's button and Esc send it.
    void SetFullScreenCommand(UINT uiCmd) { m_uiFullScreenCmd = uiCmd; }
    UINT GetFullScreenCommand() const { return m_uiFullScreenCmd; }
    BOOL IsEnabled() const { return m_uiFullScreenCmd != UINT(-1); }

    void ShowFullScreen();
    void EnterFullScreen(CFrameWnd* pFrame);
    void LeaveFullScreen(CFrameWnd* pFrame);
    BOOL IsFullScreen() const { return m_bFullScreen; }
    void OnGetMinMaxInfo(MINMAXINFO* pMMI) const;
    void HideAllBars(CFrameWnd* pFrame);

    void SetShowToolbar(BOOL bShow) { m_bShowToolbar = bShow; }
    BOOL IsShowToolbar() const { return m_bShowToolbar; }
    void SetKeepMenuBar(BOOL bKeep) { m_bKeepMenuBar = bKeep; }
    void SetDockMenuBar(BOOL bDock) { m_bDockMenuBar = bDock; }
    void SetLeaveRoomForAutoHideTaskbars(BOOL bLeave) { m_bRoomForAutoHideTaskbars = bLeave; }
    CZUVIFullScreenToolbar* GetToolbar() const { return m_pToolbar; }
    CRect GetFullScreenRect() const { return m_rectFullScreen; }
    // The process-wide option to discard the full-screen layout after use.
    static BOOL s_bDiscardFullScreenState;

protected:
    BOOL CanEnter(CFrameWnd* pFrame) const;
    CRect MonitorRectOf(const CRect& rectWindow) const;
    BOOL SaveLayout();
    BOOL LoadLayout();
    void RememberMenuBar();
    void HideDockingBars();
    void HideToolbars(CFrameWnd* pFrame);
    BOOL CreateToolbar(CFrameWnd* pFrame);
    void DestroyToolbar();
    void ShowKeptMenuBar(CFrameWnd* pFrame);
    void SetRedraw(CFrameWnd* pFrame, BOOL bRedraw) const;
    void HideBar(CZUVIBaseControlBar* pBar);
    // Without a layout to load, the bars hidden on entry are at least shown again.
    void ShowHiddenBars();
    // Undoes a failed entry: styles, bars and rectangle as they were.
    void AbandonEntry(CFrameWnd* pFrame, BOOL bWasMaximized);

    CRect m_rectFullScreen;
    CZUVIFullScreenToolbar* m_pToolbar = nullptr;
    BOOL m_bFullScreen = FALSE;
    BOOL m_bKeepMenuBar = TRUE;
    BOOL m_bShowToolbar = TRUE;
    BOOL m_bMenuBarWasVisible = FALSE;
    CRect m_rectFrameBefore;
    CZUVIFrameImpl* m_pImpl;
    UINT m_uiFullScreenCmd = UINT(-1);
    BOOL m_bDockMenuBar = TRUE;
    CString m_strSavedPath;
    BOOL m_bRoomForAutoHideTaskbars = FALSE;
    BOOL m_bWasMaximized = FALSE;
    std::vector<HWND> m_hiddenBars;
};
