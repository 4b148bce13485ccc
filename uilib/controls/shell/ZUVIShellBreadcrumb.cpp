/*
 * Keeps a breadcrumb control in step with the shell's folders. An item filled by FillItemInfo
 * carries a heap record with its full ID list, its relative ID list and its parent folder; the
 * record belongs to the item and is freed when the control reports the item deleted. Children are
 * enumerated when the control asks for them, by binding to the folder through the record, and
 * lookups walk down from the root one ancestor at a time. A new selection goes to the related list
 * or, without one, to the parent window as a message. Shell notifications use the same lookup and
 * records to add, delete or rename items.
 */
#include "uilib/controls/shell/ZUVIShellBreadcrumb.h"

#include "uilib/controls/edits/ZUVIEdit.h"
#include "uilib/controls/shell/ZUVIShellList.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"

#include <algorithm>
#include <shellapi.h>

IMPLEMENT_DYNAMIC(CZUVIShellBreadcrumb, CZUVIBreadcrumb)

namespace
{
constexpr int kCrumbTextBuffer = MAX_PATH;
}  // namespace

LRESULT CZUVIShellBreadcrumb::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == ZUVIM_ON_SHELL_NOTIFY)
        return DispatchNotify(wParam, lParam);
    // Notification ends before the base class handles the destruction, while the window handle it
    // was registered with still exists.
    if (message == WM_DESTROY)
        StopNotify();
    return CZUVIBreadcrumb::WindowProc(message, wParam, lParam);
}

BOOL CZUVIShellBreadcrumb::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message == WM_DELETEITEM)
    {
        auto pDeleted = reinterpret_cast<DELETEITEMSTRUCT*>(lParam);
        // The message reaches this control through MFC's reflection from the parent. The window
        // test leaves other senders' item data alone, which would not be a shell record.
        if (pDeleted != nullptr && pDeleted->hwndItem == GetSafeHwnd())
        {
            FreeRecord(reinterpret_cast<LPZUVI_SHELLITEMINFO>(pDeleted->itemData));
            if (pResult != nullptr)
                *pResult = TRUE;
            return TRUE;
        }
    }
    return CZUVIBreadcrumb::OnChildNotify(message, wParam, lParam, pResult);
}

// Undoes what FillItemInfo built: both ID lists, the counted reference to the parent folder and
// the GlobalAlloc block itself. A null record is accepted, so items without data need no test in
// the caller.
void CZUVIShellBreadcrumb::FreeRecord(LPZUVI_SHELLITEMINFO pRecord)
{
    if (pRecord == nullptr)
        return;
    if (g_pShellManager != nullptr)
    {
        g_pShellManager->FreeItemList(pRecord->pidlFQ);
        g_pShellManager->FreeItemList(pRecord->pidlRel);
    }
    if (pRecord->pParentFolder != nullptr)
        pRecord->pParentFolder->Release();
    ::GlobalFree(pRecord);
}

LPZUVI_SHELLITEMINFO CZUVIShellBreadcrumb::ItemRecord(HBREADCRUMBITEM hItem) const
{
    return hItem != nullptr ? reinterpret_cast<LPZUVI_SHELLITEMINFO>(GetItemData(hItem)) : nullptr;
}

// Builds the record and fills text, icon and attributes from the shell. The record takes over
// pidlRel, so the caller must not free it afterwards; pidlParent is only copied, and pParentFolder
// gets a reference of its own. With bJoin, pidlParent is the parent's full list and pidlRel is
// appended to it; without bJoin, pidlParent is already the item's own full list.
void CZUVIShellBreadcrumb::FillItemInfo(BREADCRUMBITEMINFO& info, LPITEMIDLIST pidlRel, IShellFolder* pParentFolder,
                                        LPCITEMIDLIST pidlParent, BOOL bJoin)
{
    // These values stand when the shell gives no information: no image and an empty text.
    info.iImage = -1;
    if (info.pszText != nullptr && info.cchTextMax > 0)
        info.pszText[0] = 0;
    if (pidlRel == nullptr || g_pShellManager == nullptr)
        return;
    auto pRecord = static_cast<LPZUVI_SHELLITEMINFO>(::GlobalAlloc(GPTR, sizeof(ZUVI_SHELLITEMINFO)));
    if (pRecord == nullptr)
        return;
    pRecord->pidlRel = pidlRel;
    if (pParentFolder != nullptr && pidlParent != nullptr)
    {
        pRecord->pidlFQ = bJoin ? g_pShellManager->JoinItemLists(pidlParent, pidlRel)
                                : g_pShellManager->DuplicateItemList(pidlParent);
        pParentFolder->AddRef();
        pRecord->pParentFolder = pParentFolder;
    }
    else
        pRecord->pidlFQ = g_pShellManager->DuplicateItemList(pidlRel);
    info.lParam = LPARAM(pRecord);
    SHFILEINFOW file{};
    // With SHGFI_PIDL the first argument is an ID list and not a path, hence the cast. This also
    // covers folders that have no path on disk.
    if (::SHGetFileInfoW(reinterpret_cast<LPCWSTR>(pRecord->pidlFQ), 0, &file, sizeof file,
                         SHGFI_PIDL | SHGFI_SYSICONINDEX | SHGFI_SMALLICON | SHGFI_OPENICON | SHGFI_DISPLAYNAME |
                             SHGFI_ATTRIBUTES) != 0)
    {
        info.iImage = file.iIcon;
        pRecord->ulAttributes = file.dwAttributes;
        if (info.pszText != nullptr && info.cchTextMax > 0)
            wcsncpy_s(info.pszText, info.cchTextMax, file.szDisplayName, _TRUNCATE);
    }
    // Set without checking for subfolders; whether there are any comes out when OnRequestChildren
    // enumerates.
    info.bDynamic = TRUE;
}

void CZUVIShellBreadcrumb::OnInitRoot()
{
    if (g_pShellManager == nullptr)
        return;
    wchar_t szWindows[MAX_PATH] = {};
    ::GetWindowsDirectoryW(szWindows, MAX_PATH);
    SHFILEINFOW file{};
    // Asking for the icon index of a folder returns the system image list as the result, and the
    // Windows folder merely serves as a path to ask with. FillItemInfo's icon indexes refer to
    // this list. It belongs to the system and must not be destroyed.
    SendMessage(BCCM_SETIMAGELIST, 0,
                LPARAM(::SHGetFileInfoW(szWindows, 0, &file, sizeof file, SHGFI_SYSICONINDEX | SHGFI_SMALLICON)));
    LPITEMIDLIST pidlDesktop = nullptr;
    if (FAILED(::SHGetSpecialFolderLocation(nullptr, CSIDL_DESKTOP, &pidlDesktop)))
        return;
    wchar_t szText[kCrumbTextBuffer] = {};
    BREADCRUMBITEMINFO info{};
    info.mask = BCCIF_TEXT | BCCIF_TOOLTIP | BCCIF_IMAGE | BCCIF_DYNAMIC | BCCIF_PARAM;
    info.pszText = szText;
    info.cchTextMax = kCrumbTextBuffer;
    info.pszTooltip = const_cast<LPWSTR>(L"");
    // The record keeps pidlDesktop, so it is not freed here. Without a parent folder the record
    // marks the root, which later code recognises by its null pParentFolder.
    FillItemInfo(info, pidlDesktop, nullptr, nullptr, FALSE);
    SendMessage(BCCM_SETITEM, WPARAM(GetRootItem()), LPARAM(&info));
}

void CZUVIShellBreadcrumb::OnRequestChildren(HBREADCRUMBITEM hItem)
{
    CWaitCursor wait;
    std::vector<BREADCRUMBITEMINFO> entries;
    LPZUVI_SHELLITEMINFO pRecord = ItemRecord(hItem);
    if (pRecord != nullptr && g_pShellManager != nullptr)
    {
        IShellFolder* pFolder = nullptr;
        // A null parent folder means the root, whose children come from the desktop folder; any
        // other item is bound through its parent with the relative ID list.
        const HRESULT hr = pRecord->pParentFolder != nullptr
                               ? pRecord->pParentFolder->BindToObject(pRecord->pidlRel, nullptr, IID_IShellFolder,
                                                                      reinterpret_cast<void**>(&pFolder))
                               : ::SHGetDesktopFolder(&pFolder);
        // IsControlPanel takes the address of the pointer, so it gets a local copy and the
        // record's own pointer cannot be changed through it.
        LPCITEMIDLIST pidlRel = pRecord->pidlRel;
        const BOOL bNoChildren = IsItemExcluded(pRecord->pParentFolder, pRecord->pidlRel) ||
                                 g_pShellManager->IsControlPanel(pRecord->pParentFolder, &pidlRel);
        IEnumIDList* pEnum = nullptr;
        // The window handle lets the enumeration show prompts of its own, such as one for a
        // missing disk; with null it stays silent.
        if (SUCCEEDED(hr) && pFolder != nullptr && !bNoChildren &&
            SUCCEEDED(pFolder->EnumObjects(m_bPassOwnWindow ? GetSafeHwnd() : nullptr, m_nFlags, &pEnum)) &&
            pEnum != nullptr)
        {
            LPITEMIDLIST pidlChild = nullptr;
            ULONG nFetched = 0;
            // Each fetched ID list has to be disposed of: an excluded one is freed at once, the
            // others are handed to FillItemInfo.
            while (pEnum->Next(1, &pidlChild, &nFetched) == S_OK && nFetched != 0)
            {
                if (IsItemExcluded(pFolder, pidlChild))
                {
                    g_pShellManager->FreeItemList(pidlChild);
                    continue;
                }
                BREADCRUMBITEMINFO info{};
                info.mask = 0x3F;
                info.hParentItem = hItem;
                // Every entry needs its own buffer, because the texts are still read by the sort
                // and the insertion after this loop.
                info.pszText = new wchar_t[kCrumbTextBuffer];
                info.cchTextMax = kCrumbTextBuffer;
                info.pszTooltip = const_cast<LPWSTR>(L"");
                FillItemInfo(info, pidlChild, pFolder, pRecord->pidlFQ, TRUE);
                entries.push_back(info);
            }
            pEnum->Release();
        }
        if (pFolder != nullptr)
            pFolder->Release();
    }
    // Runs even when nothing was enumerated, and before the sort, so that entries added by an
    // override are sorted too. The text of such an entry must come from new[], since the loop
    // below deletes it.
    OnAddChildItems(hItem, entries);
    std::sort(entries.begin(), entries.end(),
              [](const BREADCRUMBITEMINFO& a, const BREADCRUMBITEMINFO& b)
              { return ::lstrcmpiW(a.pszText, b.pszText) < 0; });
    for (BREADCRUMBITEMINFO& info : entries)
    {
        // An entry with this text is not inserted. No item will then own its record, so the record
        // is freed here.
        if (wcscmp(info.pszText, L"...") != 0)
            SendMessage(BCCM_INSERTITEM, 0, LPARAM(&info));
        else
            FreeRecord(reinterpret_cast<LPZUVI_SHELLITEMINFO>(info.lParam));
        // The buffer goes right after the insertion, which relies on the control keeping its own
        // copy of the text.
        delete[] info.pszText;
    }
}

// Matches one ancestor per level, starting below the root. An empty chain gives the root itself; a
// level without a match gives null.
HBREADCRUMBITEM CZUVIShellBreadcrumb::FindItemByIDList(LPCITEMIDLIST pidlFQ)
{
    if (g_pShellManager == nullptr || pidlFQ == nullptr)
        return nullptr;
    HBREADCRUMBITEM hItem = GetRootItem();
    const std::vector<LPITEMIDLIST> chain = g_pShellManager->GetAncestorChain(pidlFQ);
    // The loop goes on after a failed match because every list in the chain still has to be freed;
    // a null hItem merely skips the search.
    for (LPITEMIDLIST pidl : chain)
    {
        if (hItem != nullptr)
        {
            HBREADCRUMBITEM hFound = nullptr;
            for (int i = GetSubItemsCount(hItem) - 1; i >= 0 && hFound == nullptr; --i)
            {
                const HBREADCRUMBITEM hChild = GetSubItem(hItem, i);
                LPZUVI_SHELLITEMINFO pRecord = ItemRecord(hChild);
                if (pRecord != nullptr && CZUVIShellManager::IsSameItem(pRecord->pidlFQ, pidl))
                    hFound = hChild;
            }
            hItem = hFound;
        }
        g_pShellManager->FreeItemList(pidl);
    }
    return hItem;
}

BOOL CZUVIShellBreadcrumb::SelectItemByIDList(LPCITEMIDLIST pidlFQ)
{
    const HBREADCRUMBITEM hItem = FindItemByIDList(pidlFQ);
    if (hItem == nullptr)
        return FALSE;
    SelectItem(hItem);
    return TRUE;
}

BOOL CZUVIShellBreadcrumb::SelectRootFolder()
{
    LPITEMIDLIST pidlDesktop = nullptr;
    if (g_pShellManager == nullptr || FAILED(::SHGetSpecialFolderLocation(nullptr, CSIDL_DESKTOP, &pidlDesktop)))
        return FALSE;
    const BOOL bResult = SelectItemByIDList(pidlDesktop);
    g_pShellManager->FreeItemList(pidlDesktop);
    return bResult;
}

// An empty or null path stands for the desktop. When the shell cannot turn the path into an ID
// list, the base class tries to select it by its text.
BOOL CZUVIShellBreadcrumb::SelectPathItem(LPCTSTR lpszPath, TCHAR cDelimiter)
{
    if (g_pShellManager == nullptr)
        return CZUVIBreadcrumb::SelectPathItem(lpszPath, cDelimiter);
    const CString strPath(lpszPath != nullptr ? lpszPath : L"");
    LPITEMIDLIST pidl = nullptr;
    const HRESULT hr = strPath.IsEmpty() ? ::SHGetSpecialFolderLocation(nullptr, CSIDL_DESKTOP, &pidl)
                                         : g_pShellManager->ItemListFromPath(strPath, pidl);
    if (FAILED(hr) || pidl == nullptr)
        return CZUVIBreadcrumb::SelectPathItem(lpszPath, cDelimiter);
    const BOOL bSelected = SelectItemByIDList(pidl);
    g_pShellManager->FreeItemList(pidl);
    // For the desktop the selection is reported here explicitly, whether or not the item selected
    // has changed.
    if (strPath.IsEmpty())
        OnSelectionChanged(GetSelectedItem());
    return bSelected;
}

CString CZUVIShellBreadcrumb::GetItemPath(HBREADCRUMBITEM hItem, TCHAR cDelimiter) const
{
    LPZUVI_SHELLITEMINFO pRecord = ItemRecord(hItem);
    if (pRecord == nullptr || pRecord->pidlFQ == nullptr)
        return CString();
    wchar_t szPath[MAX_PATH] = {};
    // Virtual folders have no path in the file system; for these the base class builds the path.
    if (!::SHGetPathFromIDListW(pRecord->pidlFQ, szPath) || szPath[0] == 0)
        return CZUVIBreadcrumb::GetItemPath(hItem, cDelimiter);
    CString strPath(szPath);
    // The shell returns backslashes, so another delimiter replaces them: with '/', "C:\Docs"
    // becomes "C:/Docs".
    if (cDelimiter != L'\\')
        strPath.Replace(L'\\', cDelimiter);
    return strPath;
}

void CZUVIShellBreadcrumb::OnSelectionChanged(HBREADCRUMBITEM hItem)
{
    // With a live related list the parent gets no message, so a parent that waits for
    // ZUVIM_CHANGE_CURRENT_FOLDER must not attach one. An item without a record is then passed
    // over silently.
    if (m_pRelatedList != nullptr && m_pRelatedList->GetSafeHwnd() != nullptr)
    {
        if (LPZUVI_SHELLITEMINFO pRecord = ItemRecord(hItem))
            m_pRelatedList->DisplayFolderIfChanged(pRecord);
    }
    else if (CWnd* pParent = GetParent())
        pParent->SendMessage(ZUVIM_CHANGE_CURRENT_FOLDER);
}

CZUVIEdit* CZUVIShellBreadcrumb::CreateInplaceEdit(const CRect& rect, CWnd* pParent, UINT nID)
{
    CZUVIEdit* pEdit = CZUVIBreadcrumb::CreateInplaceEdit(rect, pParent, nID);
    // Completion starts from the folder selected at the moment editing begins.
    if (pEdit != nullptr)
        ZUVIGlobalUtils.SetupEditAutoComplete(pEdit, FALSE, GetSelectedPath(L'\\'));
    return pEdit;
}

BOOL CZUVIShellBreadcrumb::ValidatePath(CString& strPath)
{
    // strPath is handed over by reference together with the selected folder as the base for
    // completing it.
    return CZUVIShellManager::MakeFullPath(strPath, GetSelectedPath(L'\\'), TRUE);
}

// Adds one folder below hParent without enumerating the others again. FALSE means a missing record
// or list, a duplicate, a parent that cannot be bound, or an insertion that the control refused.
BOOL CZUVIShellBreadcrumb::AddFolderItem(HBREADCRUMBITEM hParent, LPCITEMIDLIST pidlFQ, BOOL bCheckDuplicate)
{
    LPZUVI_SHELLITEMINFO pParentRecord = ItemRecord(hParent);
    if (pParentRecord == nullptr || pidlFQ == nullptr || g_pShellManager == nullptr)
        return FALSE;
    // Items are compared by ID list and not by text, since two folders may show the same name.
    if (bCheckDuplicate)
    {
        for (int i = 0; i < GetSubItemsCount(hParent); ++i)
        {
            LPZUVI_SHELLITEMINFO pRecord = ItemRecord(GetSubItem(hParent, i));
            if (pRecord != nullptr && CZUVIShellManager::IsSameItem(pRecord->pidlFQ, pidlFQ))
                return FALSE;
        }
    }
    IShellFolder* pFolder = nullptr;
    const HRESULT hr = pParentRecord->pParentFolder != nullptr
                           ? pParentRecord->pParentFolder->BindToObject(
                                 pParentRecord->pidlRel, nullptr, IID_IShellFolder, reinterpret_cast<void**>(&pFolder))
                           : ::SHGetDesktopFolder(&pFolder);
    if (FAILED(hr) || pFolder == nullptr)
        return FALSE;
    wchar_t szText[kCrumbTextBuffer] = {};
    BREADCRUMBITEMINFO info{};
    info.mask = 0x3F;
    info.hParentItem = hParent;
    info.pszText = szText;
    info.cchTextMax = kCrumbTextBuffer;
    info.pszTooltip = const_cast<LPWSTR>(L"");
    // The relative list is a fresh copy that the record takes over. pidlFQ is already complete and
    // therefore goes in without joining; the caller keeps it.
    FillItemInfo(info, g_pShellManager->DuplicateItemList(pidlFQ, TRUE), pFolder, pidlFQ, FALSE);
    // The record holds a reference of its own by now, so only the one from the binding is given
    // back.
    pFolder->Release();
    return SendMessage(BCCM_INSERTITEM, 0, LPARAM(&info)) != 0;
}

void CZUVIShellBreadcrumb::SetRelatedList(CZUVIShellList* pList)
{
    if (pList == m_pRelatedList)
        return;
    m_pRelatedList = pList;
    if (pList == nullptr)
        return;
    // The list stores the window handle, so this control should already be created when the two
    // are joined.
    pList->m_hwndRelatedBreadcrumb = GetSafeHwnd();
    // The list is brought to the current folder at once instead of waiting for the next selection.
    if (LPZUVI_SHELLITEMINFO pRecord = ItemRecord(GetSelectedItem()))
        pList->DisplayFolderIfChanged(pRecord);
}

void CZUVIShellBreadcrumb::SetFlags(SHCONTF nFlags)
{
    if (nFlags == m_nFlags)
        return;
    m_nFlags = nFlags;
    // Children already loaded were enumerated with the old flags, so the content is reset. Before
    // the window exists it is enough to store the flags.
    if (GetSafeHwnd() != nullptr)
        SendMessage(BCCM_RESETCONTENT);
}

BOOL CZUVIShellBreadcrumb::EnableShellNotifications(LONG nEventMask)
{
    // A mask of zero selects the default set of events.
    return StartNotify(GetSafeHwnd(), nEventMask != 0 ? nEventMask : 0x201F8, TRUE);
}

LPITEMIDLIST CZUVIShellBreadcrumb::GetNotifyItem(BOOL& bFree)
{
    // The list returned is newly allocated, and this tells the caller to free it. Watching starts
    // at the desktop, the root of this control's tree.
    bFree = TRUE;
    LPITEMIDLIST pidlDesktop = nullptr;
    if (FAILED(::SHGetSpecialFolderLocation(nullptr, CSIDL_DESKTOP, &pidlDesktop)))
        return nullptr;
    return pidlDesktop;
}

// pidl1 names the folder concerned; pidl2 matters for a rename, where it holds the new ID list.
// Both belong to the caller, so anything kept is duplicated.
void CZUVIShellBreadcrumb::OnShellChange(LPCITEMIDLIST pidl1, LPCITEMIDLIST pidl2, LONG nEvent)
{
    // The item of a list's parent folder; null when the control holds none.
    const auto parentItemOf = [this](LPCITEMIDLIST pidl) -> HBREADCRUMBITEM
    {
        LPITEMIDLIST pidlParent = nullptr;
        if (g_pShellManager->GetParentItemList(pidl, &pidlParent) < 0)
            return nullptr;
        const HBREADCRUMBITEM hParent = FindItemByIDList(pidlParent);
        g_pShellManager->FreeItemList(pidlParent);
        return hParent;
    };
    switch (nEvent)
    {
    case SHCNE_MKDIR:
    case SHCNE_DRIVEADD:
        // If the control does not hold the parent, nothing is added. The duplicate check matters
        // because the folder may already be there from an enumeration.
        if (const HBREADCRUMBITEM hParent = parentItemOf(pidl1))
            AddFolderItem(hParent, pidl1, TRUE);
        break;
    case SHCNE_RMDIR:
    case SHCNE_DRIVEREMOVED:
        if (const HBREADCRUMBITEM hItem = FindItemByIDList(pidl1))
            DeleteItem(hItem);
        break;
    case SHCNE_RENAMEFOLDER:
    {
        const HBREADCRUMBITEM hItem = FindItemByIDList(pidl1);
        LPZUVI_SHELLITEMINFO pRecord = ItemRecord(hItem);
        // A renamed folder that the control does not hold has no record, and the event ends here.
        if (pRecord == nullptr || pidl2 == nullptr)
            break;
        // The shell announces a move within a volume as a rename: the folder goes to its new parent.
        if (const HBREADCRUMBITEM hNewParent = parentItemOf(pidl2); hNewParent != GetItemParent(hItem))
        {
            // Deleting the item also frees its record, so pRecord must not be used after this; the
            // new item is built from pidl2 alone.
            DeleteItem(hItem);
            if (hNewParent != nullptr)
                AddFolderItem(hNewParent, pidl2, TRUE);
            break;
        }
        SetItemText(hItem, CZUVIShellManager::GetDisplayName(pidl2));
        // Both lists contain the old name and are replaced. pParentFolder stays, since the test
        // above has shown that the parent is the same.
        g_pShellManager->FreeItemList(pRecord->pidlFQ);
        g_pShellManager->FreeItemList(pRecord->pidlRel);
        pRecord->pidlFQ = g_pShellManager->DuplicateItemList(pidl2);
        pRecord->pidlRel = g_pShellManager->DuplicateItemList(pidl2, TRUE);
        break;
    }
    default:
        break;
    }
}
