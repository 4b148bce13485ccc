/*
 * Wraps the Windows shell's item lists, paths and change notices for the shell controls. The
 * item-list helpers allocate through one shell allocator and rely on its zero-filled blocks for
 * the terminating empty id, so a list made here goes back through FreeItemList. Shell32 functions
 * are bound on first need, and their users test the pointers before calling. The notifier half
 * reaches the living manager through a global pointer: StartNotify registers a window,
 * DispatchNotify unpacks each notice for OnShellChange, and StopNotify ends the registration.
 */
#include "uilib/controls/shell/ZUVIShellManager.h"

#include "uilib/controls/shell/ZUVIBrowseForFolderDlg.h"

#include "platform/border/CallBorder.h"
#include "uilib/core/application/ZUVIRegistry.h"
#include "uilib/core/globals/ZUVIDeviceNames.h"

#include <io.h>
#include <shlobj.h>
#include <shobjidl.h>

// Points to the manager constructed last and is null when that one is gone. Static code and the
// notifier use it, and they test it for null first.
CZUVIShellManager* g_pShellManager = nullptr;

namespace
{
// Counts the terminating null, so the longest path that fits such a buffer has 259 characters.
constexpr int kMaxPath = MAX_PATH;
constexpr UINT kBrowseSetSelection = 0x467;

// HasClassId accepts a match with any entry of a table, and the callers take the count with
// std::size, so an id can be added here without touching the methods.
const CLSID kCompressedFolderIds[] = {{0xE88DCCE0, 0xB7B3, 0x11D1, {0xA9, 0xF0, 0x00, 0xAA, 0x00, 0x60, 0xFA, 0x31}},
                                      {0x80213E82, 0xBCFD, 0x4C4F, {0x88, 0x17, 0xBB, 0x27, 0x60, 0x12, 0x67, 0xA9}}};
const CLSID kControlPanelIds[] = {{0x26EE0668, 0xA00A, 0x44D7, {0x93, 0x71, 0xBE, 0xB0, 0x64, 0xC9, 0x86, 0x83}},
                                  {0x21EC2020, 0x3AEA, 0x1069, {0xA2, 0xDD, 0x08, 0x00, 0x2B, 0x30, 0x30, 0x9D}}};
const CLSID kLibrariesIds[] = {{0x031E4825, 0x7B94, 0x4DC3, {0xB1, 0x31, 0xE9, 0x46, 0xB4, 0x4C, 0x8D, 0xD5}},
                               {0xA302545D, 0xDEFF, 0x464B, {0xAB, 0xE8, 0x61, 0xC8, 0x64, 0x8D, 0x93, 0x9B}}};
const CLSID kRecycleBinIds[] = {{0x645FF040, 0x5081, 0x101B, {0x9F, 0x08, 0x00, 0xAA, 0x00, 0x2F, 0x95, 0x4E}}};
const CLSID kComputerIds[] = {{0x20D04FE0, 0x3AEA, 0x1069, {0xA2, 0xD8, 0x08, 0x00, 0x2B, 0x30, 0x30, 0x9D}},
                              {0x5E5F29CE, 0xE0A8, 0x49D3, {0xAF, 0x32, 0x7A, 0x7B, 0xDC, 0x17, 0x34, 0x78}}};

// GetExplorerAdvancedFlag takes a position in this array, so the order is part of its interface.
// Moving L"Hidden" also means changing kHiddenIndex.
const LPCWSTR kExplorerAdvancedValues[] = {L"IconsOnly", L"NavPaneExpandToCurrentFolder", L"NavPaneShowAllFolders",
                                           L"Hidden"};
constexpr int kHiddenIndex = 3;
constexpr DWORD kHiddenNotShown = 2;

// The path starts with the folder as a whole name: C:\Users\me does not start C:\Users\meX.
BOOL ShellPathStartsWithFolder(const CString& strPath, const CString& strFolder)
{
    const int nLength = strFolder.GetLength();
    // The separator is read only when the prefix matched and the lengths differ, so the index lies
    // inside the string. With the folder C:\Users\me (11 characters), C:\Users\meX has X at index
    // 11 and is refused.
    return strPath.Left(nLength).CompareNoCase(strFolder) == 0 &&
           (strPath.GetLength() == nLength || strPath[nLength] == L'\\');
}

BOOL EndsWithSeparator(const CString& strPath)
{
    const int nLength = strPath.GetLength();
    return nLength > 0 && (strPath[nLength - 1] == L'\\' || strPath[nLength - 1] == L'/');
}
}  // namespace

CZUVIShellManager::CZUVIShellManager()
{
    // A later manager takes over the global pointer from an earlier one.
    g_pShellManager = this;
    ::SHGetMalloc(&m_pMalloc);
}

CZUVIShellManager::~CZUVIShellManager()
{
    // Clears the pointer only if it still names this object, so destroying an older manager does
    // not unhook a newer one.
    if (g_pShellManager == this)
        g_pShellManager = nullptr;
    if (m_pMalloc != nullptr)
        m_pMalloc->Release();
    // The bound function pointers rely on this library reference, so it is held until the manager
    // ends.
    if (m_hShell32 != nullptr)
        ::FreeLibrary(m_hShell32);
}

// The block is zeroed, which JoinItemLists and GetParentItemList need: they copy ids without a
// terminator and let the zeros end the list. Returns null without an allocator or memory; the
// caller owns the result.
LPITEMIDLIST CZUVIShellManager::AllocItemList(UINT nBytes)
{
    if (m_pMalloc == nullptr)
        return nullptr;
    auto pidl = static_cast<LPITEMIDLIST>(m_pMalloc->Alloc(nBytes));
    if (pidl != nullptr)
        ZeroMemory(pidl, nBytes);
    return pidl;
}

void CZUVIShellManager::FreeItemList(LPITEMIDLIST pidl)
{
    if (pidl != nullptr && m_pMalloc != nullptr)
        m_pMalloc->Free(pidl);
}

// Steps by the byte size stored in the id. At the terminator that size is 0 and the same pointer
// comes back, so loops must test mkid.cb before stepping.
LPITEMIDLIST CZUVIShellManager::NextItemId(LPCITEMIDLIST pidl)
{
    if (pidl == nullptr)
        return nullptr;
    return reinterpret_cast<LPITEMIDLIST>(const_cast<BYTE*>(reinterpret_cast<const BYTE*>(pidl)) + pidl->mkid.cb);
}

// Null and the empty list, which stands for the desktop, both count 0.
UINT CZUVIShellManager::CountItemIds(LPCITEMIDLIST pidl)
{
    UINT nCount = 0;
    for (; pidl != nullptr && pidl->mkid.cb != 0; pidl = NextItemId(pidl))
        ++nCount;
    return nCount;
}

// Gives the size in bytes with the two-byte terminator: ids of 20 and 30 bytes give 2 + 20 + 30 =
// 52. Null gives 0, while an empty list gives 2.
UINT CZUVIShellManager::GetItemListSize(LPCITEMIDLIST pidl)
{
    if (pidl == nullptr)
        return 0;
    UINT nSize = sizeof(USHORT);
    for (; pidl->mkid.cb != 0; pidl = NextItemId(pidl))
        nSize += pidl->mkid.cb;
    return nSize;
}

// Builds a new list from the ids of both and leaves the inputs alone. Either may be null; with
// both null the result is an empty list. The caller frees it.
LPITEMIDLIST CZUVIShellManager::JoinItemLists(LPCITEMIDLIST pidlFirst, LPCITEMIDLIST pidlSecond)
{
    // The first list's terminator is left out, as it would end the joined list before the second
    // part.
    const UINT nFirst = pidlFirst != nullptr ? GetItemListSize(pidlFirst) - sizeof(USHORT) : 0;
    const UINT nSecond = GetItemListSize(pidlSecond);
    // Without a second list there is no terminator to copy, so room for one is added and the
    // zeroed block supplies it.
    LPITEMIDLIST pidl = AllocItemList(nFirst + (nSecond != 0 ? nSecond : sizeof(USHORT)));
    if (pidl == nullptr)
        return nullptr;
    if (nFirst != 0)
        CopyMemory(pidl, pidlFirst, nFirst);
    if (nSecond != 0)
        CopyMemory(reinterpret_cast<BYTE*>(pidl) + nFirst, pidlSecond, nSecond);
    return pidl;
}

// The copy belongs to the caller. With bLastOnly it holds just the last id, that is, the item
// relative to its parent folder.
LPITEMIDLIST CZUVIShellManager::DuplicateItemList(LPCITEMIDLIST pidl, BOOL bLastOnly)
{
    if (pidl == nullptr)
        return nullptr;
    if (bLastOnly)
    {
        BindShellFunctions();
        if (m_pfnFindLastID == nullptr)
            return nullptr;
        // The result points into the caller's list and is not a list of its own, so it still has
        // to be copied below.
        pidl = m_pfnFindLastID(pidl);
    }
    const UINT nSize = GetItemListSize(pidl);
    LPITEMIDLIST pidlCopy = AllocItemList(nSize);
    if (pidlCopy != nullptr)
        CopyMemory(pidlCopy, pidl, nSize);
    return pidlCopy;
}

// Returns the number of ids in the parent, or -1 with *ppidlParent untouched when there is no
// parent or no memory. For a list of one id the parent is the desktop: the result is 0, yet a list
// is still handed out. The caller frees what it gets.
int CZUVIShellManager::GetParentItemList(LPCITEMIDLIST pidl, LPITEMIDLIST* ppidlParent)
{
    const int nCount = int(CountItemIds(pidl));
    if (nCount == 0 || ppidlParent == nullptr)
        return -1;
    if (nCount == 1)
    {
        ::SHGetSpecialFolderLocation(nullptr, CSIDL_DESKTOP, ppidlParent);
        return 0;
    }
    UINT nBytes = 0;
    LPCITEMIDLIST pidlId = pidl;
    // Adds up all ids but the last. For ids of 20 and 30 bytes this gives 20, and the block of 22
    // bytes ends in a zero terminator.
    for (int i = 0; i < nCount - 1; ++i, pidlId = NextItemId(pidlId))
        nBytes += pidlId->mkid.cb;
    LPITEMIDLIST pidlParent = AllocItemList(nBytes + sizeof(USHORT));
    if (pidlParent == nullptr)
        return -1;
    CopyMemory(pidlParent, pidl, nBytes);
    *ppidlParent = pidlParent;
    return nCount - 1;
}

// Returns the lists from the topmost ancestor below the desktop down to the item itself, so an
// item of three ids gives lists of one, two and three ids. The desktop gives an empty chain. The
// caller frees each list.
std::vector<LPITEMIDLIST> CZUVIShellManager::GetAncestorChain(LPCITEMIDLIST pidlFQ)
{
    std::vector<LPITEMIDLIST> chain;
    if (CountItemIds(pidlFQ) == 0)
        return chain;
    chain.push_back(DuplicateItemList(pidlFQ));
    LPITEMIDLIST pidlParent = nullptr;
    // The front is the highest ancestor so far, and its parent goes before it. A result of 0 means
    // the desktop was reached, which ends the loop.
    while (GetParentItemList(chain.front(), &pidlParent) > 0)
        chain.insert(chain.begin(), pidlParent);
    // The last call handed out the desktop's list, which is not part of the chain and so is
    // released here.
    FreeItemList(pidlParent);
    return chain;
}

CString CZUVIShellManager::GetDisplayName(LPCITEMIDLIST pidlFQ)
{
    // SHGFI_PIDL makes the shell read the first argument as an item list, which is why the cast to
    // a string pointer works.
    SHFILEINFOW info{};
    if (pidlFQ == nullptr ||
        ::SHGetFileInfoW(reinterpret_cast<LPCWSTR>(pidlFQ), 0, &info, sizeof info, SHGFI_DISPLAYNAME | SHGFI_PIDL) == 0)
        return CString();
    return info.szDisplayName;
}

// Empty for null and for virtual items, which have no place in the file system; IsSameItem relies
// on that to tell the two kinds apart.
CString CZUVIShellManager::GetPath(LPCITEMIDLIST pidlFQ)
{
    wchar_t szPath[MAX_PATH] = {};
    if (pidlFQ == nullptr || !::SHGetPathFromIDListW(pidlFQ, szPath))
        return CString();
    return szPath;
}

BOOL CZUVIShellManager::IsSameItem(LPCITEMIDLIST pidlFirst, LPCITEMIDLIST pidlSecond)
{
    if (pidlFirst == nullptr || pidlSecond == nullptr)
        return FALSE;
    // Lists of the same file-system item may be built differently (a notice's from a path, the
    // views' from enumeration): their paths tell. Virtual items are compared by their folders.
    const CString strFirst = GetPath(pidlFirst);
    const CString strSecond = GetPath(pidlSecond);
    // If only one of the two has a path, the comparison with the empty string fails, so a file
    // never equals a virtual item.
    if (!strFirst.IsEmpty() || !strSecond.IsEmpty())
        return strFirst.CompareNoCase(strSecond) == 0;
    IShellFolder* pDesktop = nullptr;
    if (FAILED(::SHGetDesktopFolder(&pDesktop)) || pDesktop == nullptr)
        return FALSE;
    const HRESULT hr = pDesktop->CompareIDs(SHCIDS_CANONICALONLY, pidlFirst, pidlSecond);
    pDesktop->Release();
    // CompareIDs puts its answer in the code part of the HRESULT, where 0 means equal. Success
    // alone only says that the comparison worked.
    return SUCCEEDED(hr) && HRESULT_CODE(hr) == 0;
}

// A failed query gives 0, which a caller cannot tell from an item without attributes.
ULONG CZUVIShellManager::GetItemAttributes(LPCITEMIDLIST pidlFQ)
{
    SHFILEINFOW info{};
    info.dwAttributes = 0;
    if (::SHGetFileInfoW(reinterpret_cast<LPCWSTR>(pidlFQ), 0, &info, sizeof info, SHGFI_ATTRIBUTES | SHGFI_PIDL) == 0)
        return 0;
    return info.dwAttributes;
}

// Sets pidl to null on every failure. On success the caller owns the list.
HRESULT CZUVIShellManager::ItemListFromPath(LPCTSTR lpszPath, LPITEMIDLIST& pidl)
{
    pidl = nullptr;
    if (lpszPath == nullptr || wcslen(lpszPath) >= size_t(kMaxPath))
        return E_FAIL;
    IShellFolder* pDesktop = nullptr;
    HRESULT hr = ::SHGetDesktopFolder(&pDesktop);
    if (FAILED(hr))
        return hr;
    // ParseDisplayName takes a writable string, so it gets a copy; the length test above makes
    // sure the copy fits.
    wchar_t szPath[kMaxPath] = {};
    wcscpy_s(szPath, lpszPath);
    ULONG nEaten = 0;
    hr = pDesktop->ParseDisplayName(nullptr, nullptr, szPath, &nEaten, &pidl, nullptr);
    pDesktop->Release();
    if (FAILED(hr))
        pidl = nullptr;
    return hr;
}

// Does its work once: a loaded library ends later calls at once, while a failed load is tried
// again. An export that is not found leaves its pointer null, so callers test the pointer they
// need.
void CZUVIShellManager::BindShellFunctions()
{
    if (m_hShell32 != nullptr)
        return;
    m_hShell32 = ::LoadLibraryW(L"Shell32.DLL");
    if (m_hShell32 == nullptr)
        return;
    // pfn is a reference, and the cast needs the plain pointer type, hence remove_reference_t.
    const auto bind = [this](auto& pfn, LPCSTR lpszName)
    { pfn = reinterpret_cast<std::remove_reference_t<decltype(pfn)>>(::GetProcAddress(m_hShell32, lpszName)); };
    bind(m_pfnFindLastID, "ILFindLastID");
    bind(m_pfnChangeNotifyRegister, "SHChangeNotifyRegister");
    bind(m_pfnChangeNotifyDeregister, "SHChangeNotifyDeregister");
    bind(m_pfnNotificationLock, "SHChangeNotification_Lock");
    bind(m_pfnNotificationUnlock, "SHChangeNotification_Unlock");
    bind(m_pfnCreateItemFromIDList, "SHCreateItemFromIDList");
}

// Asks the parent folder for the item's class id and looks for it in the table. The list must be
// relative to pParentFolder. An item whose folder gives no description matches nothing.
BOOL CZUVIShellManager::HasClassId(IShellFolder* pParentFolder, LPCITEMIDLIST* ppidlRel, const CLSID* pIds, int nIds)
{
    if (pParentFolder == nullptr || ppidlRel == nullptr || *ppidlRel == nullptr)
        return FALSE;
    SHDESCRIPTIONID description{};
    if (FAILED(
            ::SHGetDataFromIDListW(pParentFolder, *ppidlRel, SHGDFIL_DESCRIPTIONID, &description, sizeof description)))
        return FALSE;
    for (int i = 0; i < nIds; ++i)
        if (IsEqualCLSID(description.clsid, pIds[i]))
            return TRUE;
    return FALSE;
}

BOOL CZUVIShellManager::IsCompressedFolder(IShellFolder* pParentFolder, LPCITEMIDLIST* ppidlRel)
{
    return HasClassId(pParentFolder, ppidlRel, kCompressedFolderIds, int(std::size(kCompressedFolderIds)));
}

BOOL CZUVIShellManager::IsControlPanel(IShellFolder* pParentFolder, LPCITEMIDLIST* ppidlRel)
{
    return HasClassId(pParentFolder, ppidlRel, kControlPanelIds, int(std::size(kControlPanelIds)));
}

BOOL CZUVIShellManager::IsLibraries(IShellFolder* pParentFolder, LPCITEMIDLIST* ppidlRel)
{
    return HasClassId(pParentFolder, ppidlRel, kLibrariesIds, int(std::size(kLibrariesIds)));
}

BOOL CZUVIShellManager::IsRecycleBin(IShellFolder* pParentFolder, LPCITEMIDLIST* ppidlRel)
{
    return HasClassId(pParentFolder, ppidlRel, kRecycleBinIds, int(std::size(kRecycleBinIds)));
}

BOOL CZUVIShellManager::IsComputer(IShellFolder* pParentFolder, LPCITEMIDLIST* ppidlRel)
{
    return HasClassId(pParentFolder, ppidlRel, kComputerIds, int(std::size(kComputerIds)));
}

// Works through the global manager and answers FALSE when there is none. IsComputer is not among
// the tests, so the computer folder does not count as special here.
BOOL CZUVIShellManager::IsSpecialShellFolder(IShellFolder* pParentFolder, LPCITEMIDLIST* ppidlRel)
{
    CZUVIShellManager* pManager = g_pShellManager;
    if (pManager == nullptr)
        return FALSE;
    return pManager->IsControlPanel(pParentFolder, ppidlRel) || pManager->IsRecycleBin(pParentFolder, ppidlRel) ||
           pManager->IsCompressedFolder(pParentFolder, ppidlRel) || pManager->IsLibraries(pParentFolder, ppidlRel);
}

// Checks a single name, not a path: separators and the colon are refused along with wildcards,
// device names and control characters below 32.
BOOL CZUVIShellManager::IsValidFileName(LPCTSTR lpszName)
{
    if (lpszName == nullptr)
        return FALSE;
    const CString strName(lpszName);
    if (strName.FindOneOf(L"<>:\"/\\|?*") >= 0)
        return FALSE;
    if (ZUVIIsDeviceName(strName))
        return FALSE;
    for (int i = 0; i < strName.GetLength(); ++i)
        if (strName[i] < 32)
            return FALSE;
    return TRUE;
}

// Completes strPath from strFolder and changes it only on success, so after FALSE the caller still
// has its own text.
BOOL CZUVIShellManager::MakeFullPath(CString& strPath, CString strFolder, BOOL bMustExist)
{
    if (strPath.IsEmpty())
        return FALSE;
    if (!strFolder.IsEmpty() && !EndsWithSeparator(strFolder))
        strFolder += L"\\";
    CString strResult;
    // A path with a drive colon or a leading double backslash is already full and is taken as it
    // is; the folder plays no part.
    if (strPath.GetLength() >= 2 && ((strPath.Find(L':') >= 0 && strPath[0] != L'.') || strPath.Left(2) == L"\\\\"))
        strResult = strPath;
    else if (strPath[0] == L'\\' || strPath[0] == L'/')
    {
        // A path from the root needs only the folder's drive: \temp with C:\Work gives C: + \temp
        // = C:\temp. A folder without a drive colon gives no result.
        const int nColon = strFolder.Find(L':');
        if (nColon > 0)
            strResult = strFolder.Left(nColon + 1) + strPath;
    }
    else if (strPath[0] == L'.')
    {
        // A result that does not fit the buffer is no result.
        wchar_t szFull[kMaxPath] = {};
        // Resolves the dots: ..\a.txt with C:\Work becomes C:\Work\..\a.txt and then C:\a.txt.
        // With an empty folder the process's current directory is the base.
        const DWORD nLength = ::GetFullPathNameW(strFolder + strPath, kMaxPath, szFull, nullptr);
        if (nLength > 0 && nLength < DWORD(kMaxPath))
            strResult = szFull;
    }
    else
        strResult = strFolder + strPath;
    // Mode 0 asks only whether the file or folder exists, not whether it can be read or written.
    if (strResult.IsEmpty() || (bMustExist && ::_waccess(strResult, 0) != 0))
        return FALSE;
    strPath = strResult;
    return TRUE;
}

// Rewrites a path inside the user's profile as seen from the desktop. TRUE with an empty result
// means the desktop itself; FALSE means the path lies outside the profile or the desktop folder
// does not end in \Desktop.
BOOL CZUVIShellManager::PathToDesktopRelative(LPCTSTR lpszPath, CString& strResult)
{
    strResult.Empty();
    LPITEMIDLIST pidlDesktop = nullptr;
    wchar_t szDesktop[kMaxPath] = {};
    if (FAILED(::SHGetSpecialFolderLocation(nullptr, CSIDL_DESKTOP, &pidlDesktop)))
        return FALSE;
    const BOOL bPath = ::SHGetPathFromIDListW(pidlDesktop, szDesktop);
    ::CoTaskMemFree(pidlDesktop);
    const CString strDesktop(szDesktop);
    const CString strDesktopName(L"\\Desktop");
    if (!bPath || strDesktop.GetLength() < strDesktopName.GetLength() ||
        strDesktop.Right(strDesktopName.GetLength()).CompareNoCase(strDesktopName) != 0)
        return FALSE;
    // The profile is the desktop's path without its last name: C:\Users\me\Desktop gives
    // C:\Users\me.
    const CString strProfile = strDesktop.Left(strDesktop.GetLength() - strDesktopName.GetLength());
    const CString strPath(lpszPath != nullptr ? lpszPath : L"");
    if (!ShellPathStartsWithFolder(strPath, strProfile))
        return FALSE;
    const CString strRest = strPath.Mid(strProfile.GetLength());
    // Items on the desktop drop its name, so C:\Users\me\Desktop\a gives \a. Others start with the
    // profile's folder name, so C:\Users\me\Docs gives \me\Docs.
    if (ShellPathStartsWithFolder(strRest, strDesktopName))
        strResult = strRest.Mid(strDesktopName.GetLength());
    else
        strResult = L"\\" + strProfile.Mid(strProfile.ReverseFind(L'\\') + 1) + strRest;
    // A desktop path with a closing backslash leaves just that backslash, which also means the
    // desktop itself.
    if (strResult.GetLength() <= 1)
        strResult.Empty();
    return TRUE;
}

// Reads the target path stored in a shortcut file. COM must be initialized on the calling thread.
// With bResolve the shell first looks for a moved target, and may show its own window over pWnd.
BOOL CZUVIShellManager::ResolveShortcut(LPCTSTR lpszPath, CString& strTarget, BOOL bResolve, CWnd* pWnd)
{
    strTarget.Empty();
    if (lpszPath == nullptr || wcslen(lpszPath) >= size_t(kMaxPath))
        return FALSE;
    IShellLinkW* pLink = nullptr;
    if (FAILED(::CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                  reinterpret_cast<void**>(&pLink))))
        return FALSE;
    IPersistFile* pFile = nullptr;
    if (SUCCEEDED(pLink->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&pFile))))
    {
        if (SUCCEEDED(pFile->Load(lpszPath, 0)) &&
            (!bResolve || SUCCEEDED(pLink->Resolve(pWnd != nullptr ? pWnd->GetSafeHwnd() : nullptr, 0))))
        {
            wchar_t szTarget[kMaxPath] = {};
            if (SUCCEEDED(pLink->GetPath(szTarget, kMaxPath, nullptr, 0)))
                strTarget = szTarget;
        }
        pFile->Release();
    }
    pLink->Release();
    // The text decides, not the HRESULTs: a shortcut to a virtual item has no path and so counts
    // as a failure.
    return !strTarget.IsEmpty();
}

// An index out of range, a missing key and a missing value all read as FALSE.
BOOL CZUVIShellManager::GetExplorerAdvancedFlag(int nIndex)
{
    if (nIndex < 0 || nIndex >= int(std::size(kExplorerAdvancedValues)))
        return FALSE;
    CZUVIRegistryProvider provider;
    CZUVIRegistry& registry = provider.GetRegistry(FALSE, TRUE);
    DWORD dwValue = 0;
    if (!registry.OpenKey(L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Advanced") ||
        !registry.ReadDWord(kExplorerAdvancedValues[nIndex], dwValue))
        return FALSE;
    // This value is not a plain zero-or-one flag: 2 is nonzero but means off, so it is caught
    // before the general test. A stored 1 gives TRUE.
    if (nIndex == kHiddenIndex && dwValue == kHiddenNotShown)
        return FALSE;
    return dwValue != 0;
}

int CALLBACK CZUVIShellManager::BrowseCallback(HWND hwnd, UINT message, LPARAM, LPARAM lpData)
{
    return CallBorder(0,
                      [&]
                      {
                          auto pManager = reinterpret_cast<CZUVIShellManager*>(lpData);
                          // The dialog accepts a selection only once it is initialized. TRUE in
                          // wParam says that lParam is a path string and not an item list.
                          if (message == BFFM_INITIALIZED && pManager != nullptr &&
                              pManager->m_lpszInitialPath != nullptr)
                              ::SendMessageW(hwnd, kBrowseSetSelection, TRUE, LPARAM(pManager->m_lpszInitialPath));
                          return 0;
                      });
}

// Shows either the library's dialog or the system's. On FALSE, strResult and *pnImage stay as they
// were.
BOOL CZUVIShellManager::BrowseForFolderPath(CString& strResult, CWnd* pWndParent, LPCTSTR lpszInitialFolder,
                                            LPCTSTR lpszTitle, UINT nFlags, LPINT pnImage, BOOL bLibraryDialog)
{
    if (bLibraryDialog)
    {
        CZUVIBrowseForFolderDlg dialog(pWndParent, lpszInitialFolder, lpszTitle, nFlags);
        if (dialog.DoModal() != IDOK)
            return FALSE;
        strResult = dialog.GetSelectedPath();
        if (pnImage != nullptr)
            *pnImage = dialog.GetSelectedIcon();
        return TRUE;
    }
    wchar_t szDisplayName[kMaxPath] = {};
    BROWSEINFOW info{};
    info.hwndOwner = pWndParent != nullptr ? pWndParent->GetSafeHwnd() : nullptr;
    info.pszDisplayName = szDisplayName;
    info.lpszTitle = lpszTitle != nullptr ? lpszTitle : L"";
    info.ulFlags = nFlags;
    info.lpfn = BrowseCallback;
    info.lParam = LPARAM(this);
    info.iImage = -1;
    // Only the pointer is kept, for BrowseCallback to read while the modal dialog runs. The
    // caller's string outlives that call, and the member is cleared before returning.
    m_lpszInitialPath = lpszInitialFolder != nullptr && *lpszInitialFolder != 0 ? lpszInitialFolder : nullptr;
    PIDLIST_ABSOLUTE pidl = ::SHBrowseForFolderW(&info);
    BOOL bResult = FALSE;
    if (pidl != nullptr)
    {
        wchar_t szPath[kMaxPath] = {};
        // A virtual folder can be chosen but has no path, so that choice ends as FALSE.
        bResult = ::SHGetPathFromIDListW(pidl, szPath);
        if (bResult)
        {
            strResult = szPath;
            if (pnImage != nullptr)
                *pnImage = info.iImage;
        }
        FreeItemList(pidl);
    }
    m_lpszInitialPath = nullptr;
    return bResult;
}

// Registers hWnd for ZUVIM_ON_SHELL_NOTIFY about the item from GetNotifyItem. The manager and the
// shell functions are checked before StopNotify, so failing there keeps the old registration; a
// null item comes later and leaves none.
BOOL CZUVIShellNotifier::StartNotify(HWND hWnd, LONG nEventMask, BOOL bRecursive)
{
    CZUVIShellManager* pManager = g_pShellManager;
    if (pManager == nullptr)
        return FALSE;
    pManager->BindShellFunctions();
    if (pManager->m_pfnChangeNotifyRegister == nullptr)
        return FALSE;
    StopNotify();
    BOOL bFree = FALSE;
    LPITEMIDLIST pidl = GetNotifyItem(bFree);
    if (pidl == nullptr)
        return FALSE;
    SHChangeNotifyEntry entry{pidl, bRecursive};
    // SHCNRF_NewDelivery sends a handle to a block that must be locked to be read, which is why
    // DispatchNotify uses the lock and unlock pair.
    m_nNotifyId =
        pManager->m_pfnChangeNotifyRegister(hWnd, SHCNRF_InterruptLevel | SHCNRF_ShellLevel | SHCNRF_NewDelivery,
                                            nEventMask, ZUVIM_ON_SHELL_NOTIFY, 1, &entry);
    // GetNotifyItem tells through bFree whether the list was made for this call; a list the
    // control still uses must not be freed.
    if (bFree)
        pManager->FreeItemList(pidl);
    return m_nNotifyId != 0;
}

// Can be called at any time: without a registration it does nothing and returns FALSE. The id is
// cleared in every case, so it is not deregistered twice.
BOOL CZUVIShellNotifier::StopNotify()
{
    BOOL bResult = FALSE;
    CZUVIShellManager* pManager = g_pShellManager;
    if (m_nNotifyId != 0 && pManager != nullptr && pManager->m_pfnChangeNotifyDeregister != nullptr)
        bResult = pManager->m_pfnChangeNotifyDeregister(m_nNotifyId);
    m_nNotifyId = 0;
    return bResult;
}

// Takes the parameters of the ZUVIM_ON_SHELL_NOTIFY message unchanged; with the new delivery they
// identify the notice's block and the process it belongs to.
LRESULT CZUVIShellNotifier::DispatchNotify(WPARAM wParam, LPARAM lParam)
{
    CZUVIShellManager* pManager = g_pShellManager;
    if (pManager == nullptr || pManager->m_pfnNotificationLock == nullptr ||
        pManager->m_pfnNotificationUnlock == nullptr)
        return 0;
    LPITEMIDLIST* ppidls = nullptr;
    LONG nEvent = 0;
    HANDLE hLock = pManager->m_pfnNotificationLock(reinterpret_cast<HANDLE>(wParam), DWORD(lParam), &ppidls, &nEvent);
    if (hLock == nullptr)
        return 0;
    // Notices raised at interrupt level carry SHCNE_INTERRUPT beside the event itself.
    if (ppidls != nullptr)
        OnShellChange(ppidls[0], ppidls[1], nEvent & ~LONG(SHCNE_INTERRUPT));
    // The lists passed to OnShellChange live in the locked block, so the unlock must come after
    // it, and a handler has to copy any list it wants to keep.
    pManager->m_pfnNotificationUnlock(hLock);
    return 0;
}
