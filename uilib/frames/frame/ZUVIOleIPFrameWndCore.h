#pragma once
// What the two in-place frames of a library OLE server share: the frame implementation and dock
// manager they embed, the process-wide active-frame hand-over, input routing and the handling of
// the window messages both frames answer alike.

#include "platform/mfc/Mfc.h"
#include "uilib/docking/layout/ZUVIDockManager.h"
#include "uilib/frames/frame/ZUVIFrameImpl.h"

class CZUVIPopupMenu;

// Destroys every direct child window of the window given.
void ZUVIDestroyChildWindows(HWND hWnd);
// Shows or hides every bar of the dock manager that has a window.
void ZUVIShowDockManagerBars(CZUVIDockManager& dockManager, BOOL bShow);

class CZUVIOleIPFrameWndCore
{
public:
    // The bars the frame's toolbar, status bar and rebar commands show and hide.
    static constexpr UINT ToolBarID = 0xE800;
    static constexpr UINT StatusBarID = 0xE801;
    static constexpr UINT RebarID = 0xE804;

    explicit CZUVIOleIPFrameWndCore(COleIPFrameWnd* pFrame);
    CZUVIOleIPFrameWndCore(const CZUVIOleIPFrameWndCore&) = delete;
    CZUVIOleIPFrameWndCore& operator=(const CZUVIOleIPFrameWndCore&) = delete;

    // The library frame that last took the active role, for the whole process; null for none.
    static HWND GetActiveLibraryFrame() { return s_hActiveFrame; }
    static void SetActiveLibraryFrame(HWND hFrame) { s_hActiveFrame = hFrame; }

    CZUVIFrameImpl& GetFrameImpl() { return m_Impl; }
    CZUVIDockManager& GetDockManager() { return m_dockManager; }
    BOOL IsInHelpMode() const { return m_bHelpMode; }

    void OnPreCreateWindow() { m_Impl.SetDockManager(&m_dockManager); }
    void OnBeforeLoadFrame(UINT nIDResource) { m_Impl.OnBeforeLoadFrame(nIDResource); }
    BOOL OnBarsMenuCommand(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
    {
        return m_dockManager.OnBarsMenuCommand(nID, nCode, pExtra, pHandlerInfo);
    }
    // TRUE when the command was consumed before the platform routes it.
    BOOL PreRouteCommand(WPARAM wParam, LPARAM lParam);
    // TRUE when the message is consumed and translation ends.
    BOOL PreTranslateMessage(MSG* pMsg);
    void ClosePopupMenu(CZUVIPopupMenu* pMenuPopup);
    void ShowBars(BOOL bShow);
    // TRUE when the key opens a menu of the menu bar or a toolbar button as a mnemonic.
    BOOL IsMnemonic(UINT nChar);

    void OnActivate(UINT nState, BOOL bDeactivateFrame);
    void OnDestroy();
    void OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam);
    BOOL ToggleBar(UINT nID);
    void UpdateBarCommand(CCmdUI* pCmdUI);
    // Puts a library wrapper on the container's frame window in place of the platform's.
    void AdoptContainerFrame();
    void RecalcDockBars(BOOL bLayoutBars);
    void SetPreviewMode(BOOL bPreview);
    void PlacePrintPreview();

private:
    void GiveBackActiveRole();
    static void CloseOpenPopupMenu();

    COleIPFrameWnd* m_pFrame;
    CZUVIFrameImpl m_Impl;
    CZUVIDockManager m_dockManager;
    BOOL m_bHelpMode = FALSE;
    HWND m_hPreviousActiveFrame = nullptr;

    static HWND s_hActiveFrame;
};
