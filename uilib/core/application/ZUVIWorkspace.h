#pragma once
// The application-wide UI state of the library, saved to and restored from the registry: the data
// version, the pinned files and folders of the file lists, the file dialog's recent folder and
// splitter, the main window's placement, and, in a fixed order, the toolbars, the docking layout
// and the command, mouse, context-menu, keyboard and user-tools managers. One per process (the
// second base of the application base class); ZUVIGetWorkspace returns it.

#include "platform/mfc/Mfc.h"

#include <memory>

class CWnd;
class CZUVIContextMenuManager;
class CZUVIFrameImpl;
class CZUVIFrameWnd;
class CZUVIKeyboardManager;
class CZUVIMDIFrameWnd;
class CZUVIPopupMenu;
class CZUVIShellManager;
class CZUVITooltipManager;

class CZUVIWorkspace
{
public:
    explicit CZUVIWorkspace(BOOL bResourceUpdateMode = FALSE);
    virtual ~CZUVIWorkspace();
    CZUVIWorkspace(const CZUVIWorkspace&) = delete;
    CZUVIWorkspace& operator=(const CZUVIWorkspace&) = delete;

    // Does nothing; keeps the slot for a later hook.
    virtual void ReservedHookAfterDestructor(LPARAM) {}
    virtual BOOL LoadState(LPCTSTR lpszSection = nullptr, CZUVIFrameImpl* pFrameImpl = nullptr);
    // Deletes everything saved below the base section.
    virtual BOOL CleanState(LPCTSTR lpszSection = nullptr);
    virtual BOOL SaveState(LPCTSTR lpszSection = nullptr, CZUVIFrameImpl* pFrameImpl = nullptr);
    // Runs the command the mouse manager binds to a double click in the view.
    virtual BOOL OnViewDoubleClick(CWnd* pView, int nViewID);
    // Shows the menu resource's popup at a screen point through the context menu manager; FALSE
    // without one.
    virtual BOOL ShowPopupMenu(UINT nMenuResId, const CPoint& point, CWnd* pWnd);
    // Does nothing; keeps the slot for a later hook.
    virtual LRESULT ReservedHookAfterShowPopupMenu(WPARAM, LPARAM) { return 0; }
    // The base section's path with a trailing backslash, followed by the sub-section and "\".
    virtual CString GetRegSectionPath(LPCTSTR lpszSubSection = L"");
    // Opens the context-menu help of the application's help file for the data.
    virtual void ShowContextHelp(CWnd* pWnd, DWORD_PTR dwData);
    // Asked by the context menu manager when a tracked menu has opened; TRUE when the application
    // handled the menu itself.
    virtual BOOL InterceptPopupMenu(CZUVIPopupMenu* /*pMenu*/) { return FALSE; }
    // Asked by a themed edit before the platform's context menu; TRUE when the application showed its own.
    virtual BOOL OnEditContextMenu(CWnd* /*pEdit*/, CPoint /*point*/) { return FALSE; }
    virtual BOOL SaveFrameState(CZUVIFrameImpl* pFrameImpl) { return SaveState(nullptr, pFrameImpl); }
    virtual void BeforeLoadStateHook() {}
    virtual void AfterLoadStateHook() {}
    virtual void BeforeSaveStateHook() {}
    virtual void AfterSaveStateHook() {}
    virtual BOOL LoadWindowPlacement(CRect& rectNormal, int& nFlags, int& nShowCmd);
    virtual BOOL StoreWindowPlacement(const CRect& rectNormal, int nFlags, int nShowCmd);
    // Applies the stored placement when its rectangle meets the primary monitor's work area.
    virtual BOOL RestoreWindowPlacement(CWnd* pFrame);

    BOOL LoadStateOfFrame(CZUVIFrameWnd* pFrame, LPCTSTR lpszSection = nullptr);
    BOOL SaveStateOfFrame(CZUVIFrameWnd* pFrame, LPCTSTR lpszSection = nullptr);
    BOOL LoadStateOfMDIFrame(CZUVIMDIFrameWnd* pFrame, LPCTSTR lpszSection = nullptr);
    BOOL SaveStateOfMDIFrame(CZUVIMDIFrameWnd* pFrame, LPCTSTR lpszSection = nullptr);

    // Each creates the process-wide manager of its kind unless one exists (then FALSE); the
    // workspace owns what it created.
    BOOL InitContextMenuManager();
    BOOL InitKeyboardManager();
    BOOL InitShellManager();
    BOOL InitTooltipManager();
    // The context menu manager, created on first use.
    CZUVIContextMenuManager* GetContextMenuManager();

    int GetInt(LPCTSTR lpszValueName, int nDefault = 0);
    BOOL WriteInt(LPCTSTR lpszValueName, int nValue);
    // -1 when nothing was stored; else major << 16 with the minor's two digits in the next nibbles.
    int GetDataVersion() const;
    const CStringArray& GetPinnedPaths(BOOL bFiles) const { return bFiles ? m_pinnedFiles : m_pinnedFolders; }
    BOOL IsPinned(BOOL bFiles, LPCTSTR lpszPath) const;
    void PinPath(BOOL bFiles, LPCTSTR lpszPath, BOOL bPin);

    const CString& GetBaseSection() const { return m_strBaseSection; }
    void SetBaseSection(LPCTSTR lpszSection) { m_strBaseSection = lpszSection; }

    BOOL m_bLoadMenuBarState = TRUE;
    // A command id the application keeps for the library; ribbon and menu builders treat it apart.
    UINT m_nAppReservedCommandId = 0;
    BOOL m_bKeepTheme = FALSE;
    int m_nSavedVersionMajor = -1;
    int m_nSavedVersionMinor = -1;
    BOOL m_bForceDockingLoad = FALSE;
    BOOL m_bThisFrameToolbarsOnly = FALSE;
    BOOL m_bSaveState = TRUE;
    BOOL m_bDockState = TRUE;
    BOOL m_bResourceUpdateMode = FALSE;
    BOOL m_bForceRelayout = FALSE;
    BOOL m_bPlacementAfterLoad = TRUE;
    BOOL m_bPlacementBeforeLoad = FALSE;
    BOOL m_bCreateMenuBar = FALSE;
    int m_nSplitterOffset = -1;
    CString m_strRecentFolder;
    // Taskbar tabs
    // MDI children stand as taskbar tabs of their own only while this is set.
    BOOL m_bTaskbarInteraction = TRUE;

protected:
    void LoadFrameBars(CZUVIFrameImpl& frameImpl, const CString& base, BOOL& bButtonsReset);
    void LoadFrameDocking(CZUVIFrameImpl& frameImpl, const CString& base);
    // The profile section of the platform's record of the frame's bars.
    CString DockStateSection() const;
    BOOL SaveFrameBars(CZUVIFrameImpl& frameImpl, const CString& base);
    void RelayoutAfterLoad(CZUVIFrameImpl* pFrameImpl, BOOL bButtonsReset);
    void LoadManagers(const CString& base, CZUVIFrameImpl* pFrameImpl);
    void SaveManagers(const CString& base, CZUVIFrameImpl* pFrameImpl);

    CString m_strBaseSection = L"RUZWorkspace";
    CStringArray m_pinnedFiles;
    CStringArray m_pinnedFolders;
    std::unique_ptr<CZUVIContextMenuManager> m_pOwnedContextMenuManager;
    std::unique_ptr<CZUVIKeyboardManager> m_pOwnedKeyboardManager;
    std::unique_ptr<CZUVIShellManager> m_pOwnedShellManager;
    std::unique_ptr<CZUVITooltipManager> m_pOwnedTooltipManager;
};

// The process-wide workspace, or null.
CZUVIWorkspace* ZUVIGetWorkspace();
