#pragma once
// The process-wide service of the shell views: item-id lists from the shell's allocator, the shell32
// functions older systems lack, special folders, file names, Explorer's display settings, shortcuts,
// paths and the folder picker. The workspace creates it; shell controls refuse to work without it.

#include "platform/mfc/Mfc.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"

#include <shlobj.h>
#include <vector>

// The data of every shell tree, list and breadcrumb item; zero-filled, from the global heap.
struct ZUVI_SHELLITEMINFO
{
    IShellFolder* pParentFolder;  // holds a reference; null for the desktop itself
    LPITEMIDLIST pidlFQ;          // absolute
    LPITEMIDLIST pidlRel;         // relative to the parent folder
    ULONG ulAttributes;
};
using LPZUVI_SHELLITEMINFO = ZUVI_SHELLITEMINFO*;

class CZUVIShellManager : public CObject
{
public:
    CZUVIShellManager();
    ~CZUVIShellManager() override;
    CZUVIShellManager(const CZUVIShellManager&) = delete;
    CZUVIShellManager& operator=(const CZUVIShellManager&) = delete;

    // Item-id lists; a null input gives the neutral result.
    LPITEMIDLIST AllocItemList(UINT nBytes);
    void FreeItemList(LPITEMIDLIST pidl);
    static LPITEMIDLIST NextItemId(LPCITEMIDLIST pidl);
    static UINT CountItemIds(LPCITEMIDLIST pidl);
    static UINT GetItemListSize(LPCITEMIDLIST pidl);
    LPITEMIDLIST JoinItemLists(LPCITEMIDLIST pidlFirst, LPCITEMIDLIST pidlSecond);
    LPITEMIDLIST DuplicateItemList(LPCITEMIDLIST pidl, BOOL bLastOnly = FALSE);
    // The parent's id count: -1 for an empty list, 0 with the desktop's list for a one-id list.
    int GetParentItemList(LPCITEMIDLIST pidl, LPITEMIDLIST* ppidlParent);
    // Copies of the item's ancestors, outermost first, ending with a copy of the item itself;
    // empty for the desktop. The caller frees them.
    std::vector<LPITEMIDLIST> GetAncestorChain(LPCITEMIDLIST pidlFQ);
    // The shell's display name and file-system path of an item; empty when it has none.
    static CString GetDisplayName(LPCITEMIDLIST pidlFQ);
    static CString GetPath(LPCITEMIDLIST pidlFQ);
    // Whether two absolute lists name the same item, as the desktop folder compares them; display
    // names are no identity (two folders may share one, hidden extensions make files share one).
    static BOOL IsSameItem(LPCITEMIDLIST pidlFirst, LPCITEMIDLIST pidlSecond);
    ULONG GetItemAttributes(LPCITEMIDLIST pidlFQ);
    HRESULT ItemListFromPath(LPCTSTR lpszPath, LPITEMIDLIST& pidl);
    void BindShellFunctions();

    // Special shell folders, recognised by class id.
    BOOL IsCompressedFolder(IShellFolder* pParentFolder, LPCITEMIDLIST* ppidlRel);
    BOOL IsControlPanel(IShellFolder* pParentFolder, LPCITEMIDLIST* ppidlRel);
    BOOL IsLibraries(IShellFolder* pParentFolder, LPCITEMIDLIST* ppidlRel);
    BOOL IsRecycleBin(IShellFolder* pParentFolder, LPCITEMIDLIST* ppidlRel);
    BOOL IsComputer(IShellFolder* pParentFolder, LPCITEMIDLIST* ppidlRel);
    static BOOL IsSpecialShellFolder(IShellFolder* pParentFolder, LPCITEMIDLIST* ppidlRel);

    static BOOL IsValidFileName(LPCTSTR lpszName);
    // Completes a relative path against lpszFolder; the path changes only on success.
    static BOOL MakeFullPath(CString& strPath, CString strFolder, BOOL bMustExist);
    // The path as seen from the desktop, the profile folder shown as a child of the desktop.
    static BOOL PathToDesktopRelative(LPCTSTR lpszPath, CString& strResult);
    static BOOL ResolveShortcut(LPCTSTR lpszPath, CString& strTarget, BOOL bResolve = TRUE, CWnd* pWnd = nullptr);
    // 0 icons only, 1 navigation pane expands to the current folder, 2 it shows all folders, 3 hidden files shown.
    static BOOL GetExplorerAdvancedFlag(int nIndex);

    // TRUE when the user chose a folder that has a file-system path.
    BOOL BrowseForFolderPath(CString& strResult, CWnd* pWndParent = nullptr, LPCTSTR lpszInitialFolder = nullptr,
                             LPCTSTR lpszTitle = nullptr, UINT nFlags = BIF_RETURNONLYFSDIRS, LPINT pnImage = nullptr,
                             BOOL bLibraryDialog = FALSE);

    // The bound shell32 functions, null until bound or when the system lacks them.
    using FindLastIdFn = LPITEMIDLIST(WINAPI*)(LPCITEMIDLIST);
    using ChangeNotifyRegisterFn = ULONG(WINAPI*)(HWND, int, LONG, UINT, int, const SHChangeNotifyEntry*);
    using ChangeNotifyDeregisterFn = BOOL(WINAPI*)(ULONG);
    using NotificationLockFn = HANDLE(WINAPI*)(HANDLE, DWORD, LPITEMIDLIST**, LONG*);
    using NotificationUnlockFn = BOOL(WINAPI*)(HANDLE);
    using CreateItemFromIDListFn = HRESULT(WINAPI*)(LPCITEMIDLIST, REFIID, void**);
    FindLastIdFn m_pfnFindLastID = nullptr;
    ChangeNotifyRegisterFn m_pfnChangeNotifyRegister = nullptr;
    ChangeNotifyDeregisterFn m_pfnChangeNotifyDeregister = nullptr;
    NotificationLockFn m_pfnNotificationLock = nullptr;
    NotificationUnlockFn m_pfnNotificationUnlock = nullptr;
    CreateItemFromIDListFn m_pfnCreateItemFromIDList = nullptr;

protected:
    static int CALLBACK BrowseCallback(HWND hwnd, UINT message, LPARAM lParam, LPARAM lpData);
    BOOL HasClassId(IShellFolder* pParentFolder, LPCITEMIDLIST* ppidlRel, const CLSID* pIds, int nIds);

    IMalloc* m_pMalloc = nullptr;
    LPCWSTR m_lpszInitialPath = nullptr;
    HMODULE m_hShell32 = nullptr;
};

// The application's shell manager, or null.
extern CZUVIShellManager* g_pShellManager;

// The mix-in through which shell controls follow shell change notifications on their window.
class CZUVIShellNotifier
{
public:
    virtual ~CZUVIShellNotifier() = default;

    BOOL StartNotify(HWND hWnd, LONG nEventMask, BOOL bRecursive);
    BOOL StopNotify();
    // The host's ZUVIM_ON_SHELL_NOTIFY handler calls this.
    LRESULT DispatchNotify(WPARAM wParam, LPARAM lParam);
    BOOL IsNotifying() const { return m_nNotifyId != 0; }

protected:
    // The absolute list to watch; bFree tells whether the caller frees it.
    virtual LPITEMIDLIST GetNotifyItem(BOOL& bFree) = 0;
    virtual void OnShellChange(LPCITEMIDLIST pidl1, LPCITEMIDLIST pidl2, LONG nEvent) = 0;

    ULONG m_nNotifyId = 0;
};
