#pragma once
// The application-wide UI state of the library, saved to and restored from the registry: the data
// version, the pinned files and folders of the file lists, the file dialog's recent folder and
// splitter and the main window's placement. One per process (the second base of the application
// base class); ZUVIGetWorkspace returns it.

#include "platform/mfc/Mfc.h"

class CWnd;
class CZUVIFrameImpl;

class CZUVIWorkspace
{
public:
    explicit CZUVIWorkspace(BOOL bResourceUpdateMode = FALSE);
    virtual ~CZUVIWorkspace();
    CZUVIWorkspace(const CZUVIWorkspace&) = delete;
    CZUVIWorkspace& operator=(const CZUVIWorkspace&) = delete;

    virtual BOOL LoadState(LPCTSTR lpszSection = nullptr, CZUVIFrameImpl* pFrameImpl = nullptr);
    // Deletes everything saved below the base section.
    virtual BOOL CleanState(LPCTSTR lpszSection = nullptr);
    virtual BOOL SaveState(LPCTSTR lpszSection = nullptr, CZUVIFrameImpl* pFrameImpl = nullptr);
    // The base section's path with a trailing backslash, followed by the sub-section and "\".
    virtual CString GetRegSectionPath(LPCTSTR lpszSubSection = L"");
    virtual void BeforeLoadStateHook() {}
    virtual void AfterLoadStateHook() {}
    virtual void BeforeSaveStateHook() {}
    virtual void AfterSaveStateHook() {}
    virtual BOOL LoadWindowPlacement(CRect& rectNormal, int& nFlags, int& nShowCmd);
    virtual BOOL StoreWindowPlacement(const CRect& rectNormal, int nFlags, int nShowCmd);
    // Applies the stored placement when its rectangle meets the primary monitor's work area.
    virtual BOOL RestoreWindowPlacement(CWnd* pFrame);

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

protected:
    CString m_strBaseSection = L"RUZWorkspace";
    CStringArray m_pinnedFiles;
    CStringArray m_pinnedFolders;
};

// The process-wide workspace, or null.
CZUVIWorkspace* ZUVIGetWorkspace();
