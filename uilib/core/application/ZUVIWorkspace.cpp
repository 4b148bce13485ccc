/*
 * Saves and restores an application's user interface state below one registry section: version
 * numbers, pinned paths, file dialog settings, toolbars, docking layout, window placement and the
 * managers' data. LoadState and SaveState are the two main paths; the frame variants just pick the
 * frame implementation to pass on. Both swap in the caller's section first, build the key path
 * from it, and then run in a fixed order between a before hook and an after hook. Loading reads
 * the stored version first, because the pinned lists and the docking state depend on it. The
 * pinned paths and the version numbers live in members between loads and saves.
 */
#include "uilib/core/application/ZUVIWorkspace.h"

#include "platform/mfc/MfcApp.h"
#include "platform/mfc/MfcDockState.h"
#include "platform/mfc/MfcFrame.h"
#include "platform/mfc/MfcWnd.h"
#include "uilib/bars/managers/ZUVICommandManager.h"
#include "uilib/bars/managers/ZUVIContextMenuManager.h"
#include "uilib/bars/managers/ZUVIKeyboardManager.h"
#include "uilib/bars/managers/ZUVIMouseManager.h"
#include "uilib/bars/toolbars/ZUVIToolBar.h"
#include "uilib/bars/managers/ZUVIUserToolsManager.h"
#include "uilib/core/globals/ZUVILibraryNames.h"
#include "uilib/core/application/ZUVIRegistry.h"
#include "uilib/core/application/ZUVIRegistrySectionPath.h"
#include "uilib/core/globals/ZUVIScopedValue.h"
#include "uilib/core/tooltips/ZUVITooltipManager.h"
#include "uilib/controls/shell/ZUVIShellManager.h"
#include "uilib/docking/layout/ZUVIDockManager.h"
#include "uilib/frames/frame/ZUVIFrameImpl.h"
#include "uilib/frames/frame/ZUVIFrameWnd.h"
#include "uilib/frames/mdi/ZUVIMDIFrameWnd.h"
#include "uilib/ribbon/bar/ZUVIRibbonBar.h"

#include <vector>

namespace
{
// Set by the constructor and not owned. With two workspaces alive, the one constructed last is the
// one returned.
CZUVIWorkspace* g_pWorkspace = nullptr;

// SaveState stores these two numbers, and LoadState adopts them once the stored data has been
// read.
constexpr int kVersionMajor = 30;
constexpr int kVersionMinor = 51;

// The caller's section in place of the base section for the length of one load or save.
class SectionOverride
{
public:
    // The base section is copied before it is replaced. A null section leaves the current one in
    // force, while an empty string is taken as a section of its own.
    SectionOverride(CZUVIWorkspace& workspace, LPCTSTR lpszSection)
        : m_workspace(workspace), m_saved(workspace.GetBaseSection())
    {
        if (lpszSection != nullptr)
            m_workspace.SetBaseSection(lpszSection);
    }
    // Runs on each way out of the load or save, early returns included. It writes the old section
    // back unconditionally, so a base section set by a hook in between does not last.
    ~SectionOverride() { m_workspace.SetBaseSection(m_saved); }

private:
    CZUVIWorkspace& m_workspace;
    CString m_saved;
};

// Value directly in the base section, not in a subsection, that carries the frame's wide spacing
// setting.
constexpr LPCTSTR kWorkspaceInputModeValue = L"InputMode";

BOOL WorkspaceHasWindow(CWnd* pWnd)
{
    return pWnd != nullptr && pWnd->GetSafeHwnd() != nullptr;
}

// Compares whole strings without regard to case: "C:\Docs" matches "c:\docs" but not "C:\Docs\".
// Returns the first match, or -1.
int IndexOfPath(const CStringArray& paths, LPCTSTR lpszPath)
{
    for (INT_PTR i = 0; i < paths.GetSize(); ++i)
        if (paths[i].CompareNoCase(lpszPath) == 0)
            return int(i);
    return -1;
}
}  // namespace

CZUVIWorkspace* ZUVIGetWorkspace()
{
    return g_pWorkspace;
}

CZUVIWorkspace::CZUVIWorkspace(BOOL bResourceUpdateMode) : m_bResourceUpdateMode(bResourceUpdateMode)
{
    g_pWorkspace = this;
}

// The owned managers go in this explicit order while the global pointer is still set, so
// ZUVIGetWorkspace keeps answering during their destruction. Managers the application created
// itself are not touched. The pointer is cleared only if no later workspace has taken it over.
CZUVIWorkspace::~CZUVIWorkspace()
{
    m_pOwnedContextMenuManager.reset();
    m_pOwnedKeyboardManager.reset();
    m_pOwnedShellManager.reset();
    m_pOwnedTooltipManager.reset();
    if (g_pWorkspace == this)
        g_pWorkspace = nullptr;
}

// Callers append a section or value key name straight to the result, so the path has to end with a
// backslash, with or without a subsection. It follows the current base section, which is why a
// SectionOverride must exist before this is called.
CString CZUVIWorkspace::GetRegSectionPath(LPCTSTR lpszSubSection)
{
    CString path = BuildRegistrySectionPath(m_strBaseSection);
    if (lpszSubSection != nullptr && *lpszSubSection != 0)
        path += CString(lpszSubSection) + L"\\";
    return path;
}

// Packs the version into one comparable number, with the major part from bit 16 up and the two
// digits of the minor part in bits 8 and 4. For 30.51 that is 0x1E0000 + 0x500 + 0x10 = 0x1E0510.
// A one-digit minor counts as the first digit, so 5 and 50 both give 0x500. The result is -1 while
// either number is unknown.
int CZUVIWorkspace::GetDataVersion() const
{
    if (m_nSavedVersionMajor == -1 || m_nSavedVersionMinor == -1)
        return -1;
    const int minor = m_nSavedVersionMinor >= 10
                          ? ((m_nSavedVersionMinor / 10) << 8) + ((m_nSavedVersionMinor % 10) << 4)
                          : m_nSavedVersionMinor << 8;
    return (m_nSavedVersionMajor << 16) + minor;
}

// Answers TRUE even if nothing was stored; sections that cannot be opened are skipped. Without a
// frame, the bars, the docking state and the placement are left out, but the parameters, commands
// and managers still load.
BOOL CZUVIWorkspace::LoadState(LPCTSTR lpszSection, CZUVIFrameImpl* pFrameImpl)
{
    const SectionOverride section(*this, lpszSection);
    const CString base = GetRegSectionPath();
    BeforeLoadStateHook();
    CFrameWnd* pFrame = pFrameImpl != nullptr ? pFrameImpl->GetFrame() : nullptr;
    if (m_bPlacementBeforeLoad && pFrame != nullptr)
        RestoreWindowPlacement(pFrame);

    // Must come before the pinned lists and LoadFrameDocking, which both look at the version
    // numbers read here.
    CZUVIRegistryProvider versionProvider;
    CZUVIRegistry& versionRegistry = versionProvider.GetRegistry(FALSE, TRUE);
    if (versionRegistry.OpenKey(base + ZUVIVersionSection))
    {
        versionRegistry.ReadInt(ZUVIVersionMajorValue, m_nSavedVersionMajor);
        versionRegistry.ReadInt(ZUVIVersionMinorValue, m_nSavedVersionMinor);
    }

    // Through the version key's object the pinned section is looked up below that key, so data of
    // version 29.10 or older keeps its pinned lists unread, as those versions stored them elsewhere.
    const bool newerThan29_10 = m_nSavedVersionMajor > 29 || (m_nSavedVersionMajor == 29 && m_nSavedVersionMinor > 10);
    CZUVIRegistryProvider pinnedProvider;
    // Data of 29.11 or 30.0 gets a registry object of its own. A major number still at -1 counts
    // as old data.
    CZUVIRegistry& pinnedRegistry = newerThan29_10 ? pinnedProvider.GetRegistry(FALSE, TRUE) : versionRegistry;
    if (pinnedRegistry.OpenKey(base + ZUVIPinnedSection))
    {
        pinnedRegistry.ReadStringArray(ZUVIPinnedFilesValue, m_pinnedFiles);
        pinnedRegistry.ReadStringArray(ZUVIPinnedFoldersValue, m_pinnedFolders);
    }

    CZUVIRegistryProvider dialogProvider;
    CZUVIRegistry& dialogRegistry = dialogProvider.GetRegistry(FALSE, TRUE);
    if (dialogRegistry.OpenKey(base + ZUVIFileDialogSection))
    {
        dialogRegistry.ReadString(ZUVIRecentFolderValue, m_strRecentFolder);
        dialogRegistry.ReadInt(ZUVISplitterOffsetValue, m_nSplitterOffset);
    }

    CZUVIToolBar::LoadParameters(base);
    GetCommandManager()->LoadState(base);
    BOOL bButtonsReset = FALSE;
    {
        // Buttons re-created from stored state must not overwrite the images of updated resources.
        const BOOL bRegister = !m_bResourceUpdateMode && CZUVIToolBar::s_bImageRegistration;
        const CZUVIScopedValue registration(CZUVIToolBar::s_bImageRegistration, bRegister);
        if (pFrameImpl != nullptr)
        {
            LoadFrameBars(*pFrameImpl, base, bButtonsReset);
            LoadFrameDocking(*pFrameImpl, base);
        }
        LoadManagers(base, pFrameImpl);
    }
    RelayoutAfterLoad(pFrameImpl, bButtonsReset);

    AfterLoadStateHook();
    // From here on GetDataVersion describes the running library instead of the stored data, so
    // code that adapts to old data has to run before this point. The after hook already ran with
    // the stored numbers.
    m_nSavedVersionMajor = kVersionMajor;
    m_nSavedVersionMinor = kVersionMinor;
    if (WorkspaceHasWindow(pFrame) && pFrame->IsZoomed())
        pFrame->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_FRAME);
    return TRUE;
}

// Sets bButtonsReset as soon as one loaded toolbar reports its state flag; RelayoutAfterLoad uses
// it in resource update mode. The user toolbars and torn-off bars come after the bars that already
// exist.
void CZUVIWorkspace::LoadFrameBars(CZUVIFrameImpl& frameImpl, const CString& base, BOOL& bButtonsReset)
{
    if (m_bCreateMenuBar)
        frameImpl.CreateMenuBarIfNeeded();
    frameImpl.SetWideSpacing(GetInt(kWorkspaceInputModeValue, 0));
    const CZUVIScopedValue restoring(CZUVIDockManager::s_bRestoringDockState, TRUE);
    // A copy: loading a bar may create or destroy others.
    const std::vector<CZUVIToolBar*> toolbars = CZUVIToolBar::GetToolbarList();
    for (CZUVIToolBar* pToolBar : toolbars)
    {
        if (!WorkspaceHasWindow(pToolBar) || pToolBar->IsExcludedFromStateLoading() ||
            (m_bThisFrameToolbarsOnly && pToolBar->GetTopLevelFrame() != frameImpl.GetFrame()))
            continue;
        pToolBar->LoadState(base);
        bButtonsReset = bButtonsReset || pToolBar->GetStateFlag();
    }
    frameImpl.LoadUserToolbars();
    frameImpl.LoadTornOffBars();
}

// MFC's dock state takes a profile section name, not a full key path, so this starts from the
// plain base section instead of GetRegSectionPath.
CString CZUVIWorkspace::DockStateSection() const
{
    return m_strBaseSection + L"\\ControlBars";
}

void CZUVIWorkspace::LoadFrameDocking(CZUVIFrameImpl& frameImpl, const CString& base)
{
    CDockState dockState;
    if (m_bDockState)
        dockState.LoadState(DockStateSection());
    const BOOL bVersionRead = m_nSavedVersionMajor != -1 && m_nSavedVersionMinor != -1;
    // The checks run left to right: without a stored version nothing is loaded, and the dock state
    // is applied only after the frame's own docking data has loaded. m_bForceDockingLoad skips the
    // validity check but not the version check.
    if (bVersionRead && (m_bForceDockingLoad || frameImpl.IsDockStateValid(dockState)) &&
        frameImpl.LoadDockingState(base))
        frameImpl.ApplyDockingState(dockState);
    // Independent of the docking result, so the window gets its place back even when the layout
    // was rejected.
    if (m_bPlacementAfterLoad)
        RestoreWindowPlacement(frameImpl.GetFrame());
}

// Loads into managers that already exist and creates none, so a manager must be initialized before
// LoadState to get its stored data.
void CZUVIWorkspace::LoadManagers(const CString& base, CZUVIFrameImpl* pFrameImpl)
{
    if (g_pMouseManager != nullptr)
        g_pMouseManager->LoadState(base);
    if (g_pContextMenuManager != nullptr)
        g_pContextMenuManager->LoadState(base);
    if (g_pKeyboardManager != nullptr)
        g_pKeyboardManager->LoadState(base, pFrameImpl != nullptr ? pFrameImpl->GetFrame() : nullptr);
    if (g_pUserToolsManager != nullptr)
    {
        g_pUserToolsManager->LoadState(base);
        // The user tools may have changed the ribbon's commands.
        if (CZUVIRibbonBar* pRibbon = pFrameImpl != nullptr ? pFrameImpl->GetRibbonBar() : nullptr)
            pRibbon->RecalcLayout();
    }
}

void CZUVIWorkspace::RelayoutAfterLoad(CZUVIFrameImpl* pFrameImpl, BOOL bButtonsReset)
{
    // Lays out again when forced, or when resource update mode met a toolbar whose state flag was
    // set. Otherwise the loaded layout stays as it is.
    if (!m_bForceRelayout && !(m_bResourceUpdateMode && bButtonsReset))
        return;
    for (CZUVIToolBar* pToolBar : CZUVIToolBar::GetToolbarList())
    {
        if (WorkspaceHasWindow(pToolBar))
            pToolBar->AdjustLayout();
    }
    if (pFrameImpl != nullptr && WorkspaceHasWindow(pFrameImpl->GetFrame()))
        pFrameImpl->GetFrame()->RecalcLayout();
}

// With saving switched off it returns FALSE before any hook runs or any key is touched. Otherwise
// the result reflects the docking data alone: a failed version, pinned or dialog section does not
// change it, and without a frame it is TRUE.
BOOL CZUVIWorkspace::SaveState(LPCTSTR lpszSection, CZUVIFrameImpl* pFrameImpl)
{
    if (!m_bSaveState)
        return FALSE;
    const SectionOverride section(*this, lpszSection);
    const CString base = GetRegSectionPath();
    BeforeSaveStateHook();
    // Opens a fresh registry object per section and skips the write if the key cannot be created,
    // so one failing section does not stop the others.
    const auto writeSection = [&base](LPCTSTR section, auto write)
    {
        CZUVIRegistryProvider provider;
        CZUVIRegistry& registry = provider.GetRegistry(FALSE, FALSE);
        if (registry.CreateKey(base + section))
            write(registry);
    };
    writeSection(ZUVIVersionSection,
                 [](CZUVIRegistry& registry)
                 {
                     registry.WriteInt(ZUVIVersionMajorValue, kVersionMajor);
                     registry.WriteInt(ZUVIVersionMinorValue, kVersionMinor);
                 });
    writeSection(ZUVIPinnedSection,
                 [this](CZUVIRegistry& registry)
                 {
                     registry.WriteStringArray(ZUVIPinnedFilesValue, m_pinnedFiles);
                     registry.WriteStringArray(ZUVIPinnedFoldersValue, m_pinnedFolders);
                 });
    writeSection(ZUVIFileDialogSection,
                 [this](CZUVIRegistry& registry)
                 {
                     registry.WriteString(ZUVIRecentFolderValue, m_strRecentFolder);
                     registry.WriteInt(ZUVISplitterOffsetValue, m_nSplitterOffset);
                 });
    CZUVIToolBar::SaveParameters(base);
    GetCommandManager()->SaveState(base);
    // The docking layout is what a failed save loses most visibly: it decides the answer.
    const BOOL bFrameSaved = pFrameImpl == nullptr || SaveFrameBars(*pFrameImpl, base);
    CZUVIToolBar::SaveChangedUserImages();
    SaveManagers(base, pFrameImpl);
    AfterSaveStateHook();
    return bFrameSaved;
}

BOOL CZUVIWorkspace::SaveFrameBars(CZUVIFrameImpl& frameImpl, const CString& base)
{
    BOOL bDockStateSaved = TRUE;
    if (m_bDockState)
    {
        CDockState dockState;
        frameImpl.GetDockState(dockState);
        bDockStateSaved = dockState.SaveState(DockStateSection());
    }
    // Goes through GetRegSectionPath again rather than base, so it relies on SaveState's section
    // override still being in force.
    WriteInt(kWorkspaceInputModeValue, frameImpl.GetWideSpacing());
    // SaveDockingState stands on the left so that it runs even when the dock state could not be
    // saved.
    const BOOL bDockingSaved = frameImpl.SaveDockingState(base) && bDockStateSaved;
    for (CZUVIToolBar* pToolBar : CZUVIToolBar::GetToolbarList())
    {
        if (WorkspaceHasWindow(pToolBar) &&
            (!m_bThisFrameToolbarsOnly || pToolBar->GetTopLevelFrame() == frameImpl.GetFrame()))
            pToolBar->SaveState(base);
    }
    frameImpl.SaveUserToolbars(m_bThisFrameToolbarsOnly);
    frameImpl.SaveTornOffBars(m_bThisFrameToolbarsOnly);
    frameImpl.StoreWindowPlacement();
    return bDockingSaved;
}

void CZUVIWorkspace::SaveManagers(const CString& base, CZUVIFrameImpl* pFrameImpl)
{
    if (g_pMouseManager != nullptr)
        g_pMouseManager->SaveState(base);
    if (g_pContextMenuManager != nullptr)
        g_pContextMenuManager->SaveState(base);
    if (g_pKeyboardManager != nullptr)
        g_pKeyboardManager->SaveState(base, pFrameImpl != nullptr ? pFrameImpl->GetFrame() : nullptr);
    if (g_pUserToolsManager != nullptr)
        g_pUserToolsManager->SaveState(base);
}

// A null frame is allowed and loads just the parts that need no frame.
BOOL CZUVIWorkspace::LoadStateOfFrame(CZUVIFrameWnd* pFrame, LPCTSTR lpszSection)
{
    return LoadState(lpszSection, pFrame != nullptr ? &pFrame->GetFrameImpl() : nullptr);
}

BOOL CZUVIWorkspace::SaveStateOfFrame(CZUVIFrameWnd* pFrame, LPCTSTR lpszSection)
{
    return SaveState(lpszSection, pFrame != nullptr ? &pFrame->GetFrameImpl() : nullptr);
}

BOOL CZUVIWorkspace::LoadStateOfMDIFrame(CZUVIMDIFrameWnd* pFrame, LPCTSTR lpszSection)
{
    return LoadState(lpszSection, pFrame != nullptr ? &pFrame->GetFrameImpl() : nullptr);
}

BOOL CZUVIWorkspace::SaveStateOfMDIFrame(CZUVIMDIFrameWnd* pFrame, LPCTSTR lpszSection)
{
    return SaveState(lpszSection, pFrame != nullptr ? &pFrame->GetFrameImpl() : nullptr);
}

// FALSE means a manager exists already, whoever created it; it is kept and this workspace does not
// become its owner. The other Init methods follow the same rule.
BOOL CZUVIWorkspace::InitContextMenuManager()
{
    if (g_pContextMenuManager != nullptr)
        return FALSE;
    m_pOwnedContextMenuManager = std::make_unique<CZUVIContextMenuManager>();
    return TRUE;
}

BOOL CZUVIWorkspace::InitKeyboardManager()
{
    if (g_pKeyboardManager != nullptr)
        return FALSE;
    m_pOwnedKeyboardManager = std::make_unique<CZUVIKeyboardManager>();
    return TRUE;
}

BOOL CZUVIWorkspace::InitShellManager()
{
    if (g_pShellManager != nullptr)
        return FALSE;
    m_pOwnedShellManager = std::make_unique<CZUVIShellManager>();
    return TRUE;
}

BOOL CZUVIWorkspace::InitTooltipManager()
{
    if (g_pTooltipManager != nullptr)
        return FALSE;
    m_pOwnedTooltipManager = std::make_unique<CZUVITooltipManager>();
    return TRUE;
}

// Creates the manager on demand and then reads the global pointer again, so it relies on the new
// manager registering itself there.
CZUVIContextMenuManager* CZUVIWorkspace::GetContextMenuManager()
{
    if (g_pContextMenuManager == nullptr)
        InitContextMenuManager();
    return g_pContextMenuManager;
}

// Unlike GetContextMenuManager, this does not create a manager; without one no menu is shown.
BOOL CZUVIWorkspace::ShowPopupMenu(UINT nMenuResId, const CPoint& point, CWnd* pWnd)
{
    if (g_pContextMenuManager == nullptr)
        return FALSE;
    return g_pContextMenuManager->ShowPopupMenu(nMenuResId, point.x, point.y, pWnd);
}

void CZUVIWorkspace::ShowContextHelp(CWnd* pWnd, DWORD_PTR dwData)
{
    const CWinApp* pApp = AfxGetApp();
    ::WinHelpW(pWnd != nullptr ? pWnd->GetSafeHwnd() : nullptr, pApp != nullptr ? pApp->m_pszHelpFilePath : nullptr,
               HELP_CONTEXTMENU, dwData);
}

// The command set for the view is offered to the user tools first and sent to the frame as
// WM_COMMAND only if no tool takes it. Zero and -1 both mean no command, giving a beep and FALSE.
// TRUE does not prove the command was handled: it is also returned when there is no target window.
BOOL CZUVIWorkspace::OnViewDoubleClick(CWnd* pView, int nViewID)
{
    if (g_pMouseManager == nullptr)
        return FALSE;
    const UINT nCommand = g_pMouseManager->GetDoubleClickCommand(nViewID);
    if (nCommand == 0 || nCommand == UINT(-1))
    {
        ::MessageBeep(UINT(-1));
        return FALSE;
    }
    if (g_pUserToolsManager != nullptr && g_pUserToolsManager->InvokeTool(nCommand))
        return TRUE;
    CWnd* pTarget = pView != nullptr ? pView->GetTopLevelFrame() : AfxGetMainWnd();
    if (WorkspaceHasWindow(pTarget))
        pTarget->SendMessage(WM_COMMAND, nCommand);
    return TRUE;
}

// Deletes the section's key with everything below it. Members such as the pinned lists keep their
// values, so a later SaveState writes them again.
BOOL CZUVIWorkspace::CleanState(LPCTSTR lpszSection)
{
    const SectionOverride section(*this, lpszSection);
    CZUVIRegistryProvider provider;
    return provider.GetRegistry(FALSE, FALSE).DeleteKeyTree(GetRegSectionPath());
}

int CZUVIWorkspace::GetInt(LPCTSTR lpszValueName, int nDefault)
{
    CZUVIRegistryProvider provider;
    // The second argument is TRUE where values are read and FALSE where keys are created or
    // deleted.
    CZUVIRegistry& registry = provider.GetRegistry(FALSE, TRUE);
    int value = nDefault;
    if (!registry.OpenKey(GetRegSectionPath()) || !registry.ReadInt(lpszValueName, value))
        return nDefault;
    return value;
}

BOOL CZUVIWorkspace::WriteInt(LPCTSTR lpszValueName, int nValue)
{
    CZUVIRegistryProvider provider;
    CZUVIRegistry& registry = provider.GetRegistry(FALSE, FALSE);
    return registry.CreateKey(GetRegSectionPath()) && registry.WriteInt(lpszValueName, nValue);
}

// Reading stops at the first missing value, so after FALSE some of the arguments may already be
// changed and should not be used.
BOOL CZUVIWorkspace::LoadWindowPlacement(CRect& rectNormal, int& nFlags, int& nShowCmd)
{
    CZUVIRegistryProvider provider;
    CZUVIRegistry& registry = provider.GetRegistry(FALSE, TRUE);
    return registry.OpenKey(GetRegSectionPath(ZUVIWindowPlacementSection)) &&
           registry.ReadRect(ZUVIMainWindowRectValue, rectNormal) &&
           registry.ReadInt(ZUVIPlacementFlagsValue, nFlags) && registry.ReadInt(ZUVIShowCmdValue, nShowCmd);
}

BOOL CZUVIWorkspace::StoreWindowPlacement(const CRect& rectNormal, int nFlags, int nShowCmd)
{
    CZUVIRegistryProvider provider;
    CZUVIRegistry& registry = provider.GetRegistry(FALSE, FALSE);
    return registry.CreateKey(GetRegSectionPath(ZUVIWindowPlacementSection)) &&
           registry.WriteRect(ZUVIMainWindowRectValue, rectNormal) &&
           registry.WriteInt(ZUVIPlacementFlagsValue, nFlags) && registry.WriteInt(ZUVIShowCmdValue, nShowCmd);
}

// Leaves the window alone and returns FALSE when the application was started for embedding or
// automation, when the placement is not completely stored, or when the stored rectangle lies
// wholly outside the work area.
BOOL CZUVIWorkspace::RestoreWindowPlacement(CWnd* pFrame)
{
    if (CWinApp* pApp = AfxGetApp())
    {
        CCommandLineInfo commandLine;
        pApp->ParseCommandLine(commandLine);
        if (commandLine.m_bRunEmbedded || commandLine.m_bRunAutomated)
            return FALSE;
    }
    CRect stored;
    int flags = 0, showCmd = SW_SHOWNORMAL;
    if (pFrame == nullptr || pFrame->GetSafeHwnd() == nullptr || !LoadWindowPlacement(stored, flags, showCmd))
        return FALSE;

    // Starting from the current placement keeps the fields that are not replaced below, such as
    // the minimized and maximized positions.
    WINDOWPLACEMENT placement{sizeof placement};
    ::GetWindowPlacement(pFrame->GetSafeHwnd(), &placement);
    placement.showCmd = UINT(showCmd);

    CRect workArea, visible;
    ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &workArea, 0);
    if (!visible.IntersectRect(workArea, stored))
        return FALSE;
    // Placement coordinates are relative to the work area.
    const CPoint topLeft(visible.left - workArea.left, visible.top - workArea.top);
    // Takes the corner of the visible part but the full stored size, which moves a window cut off
    // at the left or top back into view. With a work area of (0,40)-(1920,1080) and a stored
    // (-100,100)-(700,700), the visible corner is (0,100), the relative corner (0,60) and the size
    // stays 800 by 600.
    placement.rcNormalPosition = CRect(topLeft, stored.Size());
    return ::SetWindowPlacement(pFrame->GetSafeHwnd(), &placement);
}

BOOL CZUVIWorkspace::IsPinned(BOOL bFiles, LPCTSTR lpszPath) const
{
    return IndexOfPath(GetPinnedPaths(bFiles), lpszPath) >= 0;
}

// Pinning a path twice adds no duplicate, and unpinning an unknown one does nothing. The change
// stays in memory until SaveState writes the lists.
void CZUVIWorkspace::PinPath(BOOL bFiles, LPCTSTR lpszPath, BOOL bPin)
{
    if (lpszPath == nullptr || *lpszPath == 0)
        return;
    CStringArray& paths = bFiles ? m_pinnedFiles : m_pinnedFolders;
    const int index = IndexOfPath(paths, lpszPath);
    if (bPin && index < 0)
        paths.Add(lpszPath);
    else if (!bPin && index >= 0)
        paths.RemoveAt(index);
}
