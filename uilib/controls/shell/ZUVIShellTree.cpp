/*
 * Presents the shell namespace, rooted at the desktop, as a tree that reads a folder only when its
 * item is expanded. An item's lParam owns a ZUVI_SHELLITEMINFO; expanding runs OnItemExpanding,
 * PopulateItem, EnumObjects and InsertShellItem, and the control's delete notification gives the
 * data back in OnDeleteItem. Selection changes drive a related list, held by window handle, while
 * SelectPath moves the selection without driving it. Shell change events arrive as absolute
 * item-id lists, are matched against the items loaded so far, and mostly lead to a collapse that
 * drops children so that the next expansion reads them again. The global shell manager has to
 * exist before the tree is filled.
 */
#include "uilib/controls/shell/ZUVIShellTree.h"

#include "platform/border/CallBorder.h"
#include "uilib/controls/shell/ZUVIShellList.h"
#include "uilib/core/globals/ZUVIScopedValue.h"

#include <shellapi.h>
#include <vector>

IMPLEMENT_DYNAMIC(CZUVIShellTree, CZUVITreeCtrl)

BEGIN_MESSAGE_MAP(CZUVIShellTree, CZUVITreeCtrl)
ON_WM_CREATE()
ON_NOTIFY_REFLECT(TVN_ITEMEXPANDINGW, &CZUVIShellTree::OnItemExpanding)
ON_NOTIFY_REFLECT(TVN_DELETEITEMW, &CZUVIShellTree::OnDeleteItem)
ON_WM_CONTEXTMENU()
ON_WM_RBUTTONDOWN()
ON_WM_DESTROY()
ON_NOTIFY_REFLECT(TVN_ENDLABELEDITW, &CZUVIShellTree::OnEndLabelEdit)
ON_WM_LBUTTONDOWN()
ON_REGISTERED_MESSAGE(ZUVIM_ON_SHELL_NOTIFY, &CZUVIShellTree::OnShellNotify)
END_MESSAGE_MAP()

namespace
{
// Menu ids start at 1 because TrackPopupMenu returns 0 when the user picks nothing.
// ShowShellContextMenu subtracts this value again before it invokes a command.
constexpr UINT kTreeFirstMenuCommand = 1;
constexpr UINT kTreeLastMenuCommand = 0x7FFF;
constexpr UINT kTreeScrollTime = 100;
// The fields filled for an inserted item. TVIF_STATE is not among them; InsertShellItem adds it
// only for shared or ghosted items.
constexpr UINT kTreeItemMask = TVIF_TEXT | TVIF_IMAGE | TVIF_PARAM | TVIF_SELECTEDIMAGE | TVIF_CHILDREN;

// The shell's context menu being tracked by a shell tree; one at a time in the process.
IContextMenu2* g_pTreeContextMenu = nullptr;

// Turns redraw off for a scope and repaints once at its end.
class CTreeRedrawOff
{
public:
    // With bOff FALSE the scope does nothing at either end, which lets a caller decide at run time
    // whether drawing has to be held back.
    CTreeRedrawOff(CWnd& wnd, BOOL bOff) : m_wnd(wnd), m_bOff(bOff)
    {
        if (m_bOff)
            m_wnd.SetRedraw(FALSE);
    }
    ~CTreeRedrawOff()
    {
        if (!m_bOff)
            return;
        m_wnd.SetRedraw(TRUE);
        // Changes made while redraw was off leave nothing invalidated, so the whole window is
        // marked and painted at once here.
        m_wnd.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    }
    CTreeRedrawOff(const CTreeRedrawOff&) = delete;
    CTreeRedrawOff& operator=(const CTreeRedrawOff&) = delete;

private:
    CWnd& m_wnd;
    BOOL m_bOff;
};
}  // namespace

int CZUVIShellTree::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    // Returning -1 makes window creation fail, so a tree created this way never runs without the
    // shell manager.
    if (CZUVITreeCtrl::OnCreate(lpCreateStruct) == -1 || g_pShellManager == nullptr)
        return -1;
    InitTree();
    return 0;
}

void CZUVIShellTree::PreSubclassWindow()
{
    CZUVITreeCtrl::PreSubclassWindow();
    // MFC calls this both for windows being created and for existing ones being attached, such as
    // dialog controls. During creation OnCreate does the filling once the control is ready; only
    // an attached window, which gets no WM_CREATE here, is filled now.
    if (!AfxIsWindowCreationInProgress())
        InitTree();
}

void CZUVIShellTree::InitTree()
{
    wchar_t szWindows[MAX_PATH] = {};
    ::GetWindowsDirectoryW(szWindows, MAX_PATH);
    SHFILEINFOW info{};
    // With SHGFI_SYSICONINDEX the return value is the handle of the system image list; the Windows
    // folder merely serves as a path that exists. The list belongs to the system and must not be
    // destroyed. OnGetItemIcon returns indexes into this same list, so the two have to stay
    // together.
    const auto hImages = reinterpret_cast<HIMAGELIST>(
        ::SHGetFileInfoW(szWindows, 0, &info, sizeof info, SHGFI_SYSICONINDEX | SHGFI_SMALLICON));
    SendMessage(TVM_SETIMAGELIST, TVSIL_NORMAL, LPARAM(hImages));
    Refresh();
}

void CZUVIShellTree::Refresh()
{
    // Deleting the items sends a delete notification for each, and OnDeleteItem frees their data.
    // Selection and expansion are lost, so a caller that needs them must save a copy first, as the
    // SHCNE_DRIVEADD case does.
    DeleteAllItems();
    InsertRootItem();
    SendMessage(TVM_SETSCROLLTIME, kTreeScrollTime);
}

void CZUVIShellTree::SetFlags(SHCONTF nFlags, BOOL bRefresh)
{
    // The flags go to the folder enumeration and also decide whether files count as children.
    // Without a refresh the items already loaded stay as they are until their folder is read
    // again.
    m_nFlags = nFlags;
    if (bRefresh && GetSafeHwnd() != nullptr)
        Refresh();
}

void CZUVIShellTree::SetRelatedList(CZUVIShellList* pList, BOOL bDeferKeyboardSelection, BOOL bExpandTree)
{
    // Both sides keep window handles rather than object pointers, so both windows must already
    // exist when they are linked; GetSafeHwnd would give null before that.
    m_hwndRelatedList = pList != nullptr ? pList->GetSafeHwnd() : nullptr;
    m_bDeferKeyboardSelection = bDeferKeyboardSelection;
    if (pList != nullptr)
    {
        pList->m_hwndRelatedTree = GetSafeHwnd();
        pList->m_bExpandTreeToCurrent = bExpandTree;
    }
    // The list has not yet shown the tree's selection; ShowSelectedInList clears this mark.
    m_bSelectionPending = TRUE;
}

CZUVIShellList* CZUVIShellTree::GetRelatedList() const
{
    if (m_hwndRelatedList == nullptr || !::IsWindow(m_hwndRelatedList))
        return nullptr;
    // The handle is checked on each use, so a destroyed list yields null instead of a dangling
    // pointer. The downcast also gives null if the handle now belongs to a window of another
    // class.
    return DYNAMIC_DOWNCAST(CZUVIShellList, CWnd::FromHandlePermanent(m_hwndRelatedList));
}

LPZUVI_SHELLITEMINFO CZUVIShellTree::ItemInfo(HTREEITEM hItem) const
{
    if (hItem == nullptr)
        return nullptr;
    return reinterpret_cast<LPZUVI_SHELLITEMINFO>(const_cast<CZUVIShellTree*>(this)->GetItemData(hItem));
}

void CZUVIShellTree::InsertRootItem()
{
    LPITEMIDLIST pidlDesktop = nullptr;
    IShellFolder* pDesktop = nullptr;
    if (FAILED(::SHGetSpecialFolderLocation(nullptr, CSIDL_DESKTOP, &pidlDesktop)))
        return;
    if (FAILED(::SHGetDesktopFolder(&pDesktop)))
    {
        g_pShellManager->FreeItemList(pidlDesktop);
        return;
    }
    // The desktop folder is requested only to learn that it is available. The root keeps no
    // reference to it: its parent folder stays null, and BindItemFolder fetches the desktop folder
    // again when needed.
    pDesktop->Release();
    auto pItemInfo = static_cast<LPZUVI_SHELLITEMINFO>(::GlobalAlloc(GPTR, sizeof(ZUVI_SHELLITEMINFO)));
    if (pItemInfo == nullptr)
    {
        g_pShellManager->FreeItemList(pidlDesktop);
        return;
    }
    // The item takes over pidlDesktop as its relative list and gets a separate copy as its
    // absolute one. They must not share memory, because OnDeleteItem frees both.
    pItemInfo->pidlRel = pidlDesktop;
    pItemInfo->pidlFQ = g_pShellManager->DuplicateItemList(pidlDesktop);
    pItemInfo->ulAttributes = g_pShellManager->GetItemAttributes(pidlDesktop);

    const CString strText = OnGetItemText(pItemInfo);
    TVINSERTSTRUCTW insert{};
    insert.hParent = TVI_ROOT;
    insert.hInsertAfter = TVI_LAST;
    insert.item.mask = kTreeItemMask;
    insert.item.pszText = const_cast<LPWSTR>(strText.GetString());
    insert.item.iImage = OnGetItemIcon(pItemInfo, FALSE);
    insert.item.iSelectedImage = OnGetItemIcon(pItemInfo, TRUE);
    insert.item.lParam = LPARAM(pItemInfo);
    // Claims children before any are loaded, so that the expansion below asks for them through
    // OnItemExpanding.
    insert.item.cChildren = 1;
    const auto hRoot = reinterpret_cast<HTREEITEM>(SendMessage(TVM_INSERTITEMW, 0, LPARAM(&insert)));
    if (hRoot != nullptr)
        Expand(hRoot, TVE_EXPAND);
}

// Opens the item's own folder, not its parent. The caller owns the returned reference and must
// release it; null means that the item cannot be opened as a folder.
IShellFolder* CZUVIShellTree::BindItemFolder(LPZUVI_SHELLITEMINFO pItemInfo)
{
    IShellFolder* pFolder = nullptr;
    if (pItemInfo->pParentFolder != nullptr)
    {
        if (FAILED(pItemInfo->pParentFolder->BindToObject(pItemInfo->pidlRel, nullptr, IID_IShellFolder,
                                                          reinterpret_cast<void**>(&pFolder))))
            pFolder = nullptr;
    }
    else if (FAILED(::SHGetDesktopFolder(&pFolder)))
        pFolder = nullptr;
    return pFolder;
}

BOOL CZUVIShellTree::IsExpanded(HTREEITEM hItem)
{
    return (GetItemState(hItem, TVIS_EXPANDED) & TVIS_EXPANDED) != 0;
}

// Collapses and also removes the children, which frees their data through OnDeleteItem. The reset
// clears the control's expanded-once state as well; while that is set, a programmatic expansion
// sends no TVN_ITEMEXPANDING and the folder would not be read again. Handles of items below hItem
// are invalid afterwards.
void CZUVIShellTree::CollapseWithReset(HTREEITEM hItem)
{
    Expand(hItem, TVE_COLLAPSE | TVE_COLLAPSERESET);
}

void CZUVIShellTree::OnItemExpanding(NMHDR* pNMHDR, LRESULT* pResult)
{
    auto pView = reinterpret_cast<NMTREEVIEWW*>(pNMHDR);
    const HTREEITEM hItem = pView->itemNew.hItem;
    *pResult = 0;
    if (pView->action == TVE_EXPAND)
    {
        const HTREEITEM hChild = GetChildItem(hItem);
        // Reads the folder only if nothing is loaded yet or the first child carries no shell data;
        // children that are already real are kept.
        if (hChild == nullptr || GetItemData(hChild) == 0)
            PopulateItem(hItem);
        // The folder turned out to have nothing to show, so the claim of children is withdrawn and
        // the expand button disappears.
        if (GetChildItem(hItem) == nullptr)
        {
            TVITEMW item{};
            item.mask = TVIF_CHILDREN;
            item.hItem = hItem;
            item.cChildren = 0;
            SendMessage(TVM_SETITEMW, 0, LPARAM(&item));
        }
    }
    else if (pView->action == TVE_COLLAPSE)
    {
        // If the selection lies below the collapsing item, it moves up to that item before the
        // children are deleted. The walk starts at the parent of the selection, so a selection on
        // the collapsing item itself changes nothing.
        for (HTREEITEM hAncestor = GetParentItem(GetSelectedItem()); hAncestor != nullptr;
             hAncestor = GetParentItem(hAncestor))
            if (hAncestor == hItem)
            {
                SelectItem(hItem);
                break;
            }
        // The children go too, so reopening the item shows the folder's content at that time.
        CollapseWithReset(hItem);
    }
}

int CALLBACK CZUVIShellTree::CompareItemsProc(LPARAM lParam1, LPARAM lParam2, LPARAM)
{
    return CallBorder(0,
                      [&]
                      {
                          auto pInfo1 = reinterpret_cast<LPZUVI_SHELLITEMINFO>(lParam1);
                          auto pInfo2 = reinterpret_cast<LPZUVI_SHELLITEMINFO>(lParam2);
                          // Items without data and the root, which has no parent folder, compare
                          // as equal.
                          if (pInfo1 == nullptr || pInfo2 == nullptr || pInfo1->pParentFolder == nullptr)
                              return 0;
                          // The lists are relative, so the comparison makes sense only between
                          // children of one folder. The sort of a single item's children keeps to
                          // that, and either sibling's parent folder will do.
                          const HRESULT hr = pInfo1->pParentFolder->CompareIDs(0, pInfo1->pidlRel, pInfo2->pidlRel);
                          // CompareIDs packs a signed order into the low 16 bits. A code of 0xFFFF
                          // would read as 65535, a positive order; cast to short it becomes -1, so
                          // the first item sorts before the second.
                          return FAILED(hr) ? 0 : int(short(HRESULT_CODE(hr)));
                      });
}

// Loads and sorts the children of one item. TRUE means that the item's folder could be opened, not
// that it had children; OnItemExpanding checks for those itself.
BOOL CZUVIShellTree::PopulateItem(HTREEITEM hItem)
{
    CWaitCursor wait;
    LPZUVI_SHELLITEMINFO pItemInfo = ItemInfo(hItem);
    if (pItemInfo == nullptr)
        return FALSE;
    CTreeRedrawOff redraw(*this, TRUE);
    IShellFolder* pFolder = BindItemFolder(pItemInfo);
    if (pFolder == nullptr)
        return FALSE;
    EnumObjects(hItem, pFolder, pItemInfo->pidlFQ);
    TVSORTCB sort{hItem, CompareItemsProc, 0};
    SendMessage(TVM_SORTCHILDRENCB, 0, LPARAM(&sort));
    // Each inserted child took its own reference in InsertShellItem, so the folder lives on for as
    // long as they need it.
    pFolder->Release();
    return TRUE;
}

HRESULT CZUVIShellTree::EnumObjects(HTREEITEM hParent, IShellFolder* pParentFolder, LPITEMIDLIST pidlParent)
{
    IEnumIDList* pEnum = nullptr;
    // The window, if passed, is the owner for any prompt the folder shows while enumerating; null
    // asks it to stay silent.
    const HRESULT hr = pParentFolder->EnumObjects(m_bPassOwnWindow ? GetSafeHwnd() : nullptr, m_nFlags, &pEnum);
    if (FAILED(hr))
        return hr;
    // A folder may report success with S_FALSE and no enumerator when it has nothing to list.
    if (pEnum == nullptr)
        return E_POINTER;
    LPITEMIDLIST pidlRel = nullptr;
    ULONG nFetched = 0;
    // A fetched list changes owner when the insertion succeeds and is freed with the item. A
    // filtered or failed one is still ours and is freed here.
    while (pEnum->Next(1, &pidlRel, &nFetched) == S_OK && nFetched != 0)
        if (InsertShellItem(hParent, pParentFolder, pidlParent, pidlRel, TRUE) == nullptr)
            g_pShellManager->FreeItemList(pidlRel);
    pEnum->Release();
    return S_OK;
}

// Adds one child under hParent. With bJoin, pidl is the parent's absolute list and is joined with
// pidlRel; without it, pidl is already the child's absolute list and is copied. The item owns
// pidlRel only when the result is not null; otherwise the caller must free it.
HTREEITEM CZUVIShellTree::InsertShellItem(HTREEITEM hParent, IShellFolder* pParentFolder, LPCITEMIDLIST pidl,
                                          LPITEMIDLIST pidlRel, BOOL bJoin)
{
    if (OnFilterItem(pParentFolder, pidlRel))
        return nullptr;
    auto pItemInfo = static_cast<LPZUVI_SHELLITEMINFO>(::GlobalAlloc(GPTR, sizeof(ZUVI_SHELLITEMINFO)));
    if (pItemInfo == nullptr)
        return nullptr;
    pParentFolder->AddRef();
    pItemInfo->pParentFolder = pParentFolder;
    pItemInfo->pidlRel = pidlRel;
    pItemInfo->pidlFQ =
        bJoin ? g_pShellManager->JoinItemLists(pidl, pidlRel) : g_pShellManager->DuplicateItemList(pidl);
    pItemInfo->ulAttributes = g_pShellManager->GetItemAttributes(pItemInfo->pidlFQ);

    const CString strText = OnGetItemText(pItemInfo);
    TVINSERTSTRUCTW insert{};
    insert.hParent = hParent;
    insert.hInsertAfter = TVI_LAST;
    TVITEMW& item = insert.item;
    item.mask = kTreeItemMask;
    item.pszText = const_cast<LPWSTR>(strText.GetString());
    item.iImage = OnGetItemIcon(pItemInfo, FALSE);
    item.iSelectedImage = OnGetItemIcon(pItemInfo, TRUE);
    item.lParam = LPARAM(pItemInfo);
    const ULONG ulAttributes = pItemInfo->ulAttributes;
    // Overlay 1 of the system image list is the sharing mark. Mask, state and state mask must all
    // be set, or the control ignores the state bits.
    if (ulAttributes & SFGAO_SHARE)
    {
        item.mask |= TVIF_STATE;
        item.state |= INDEXTOOVERLAYMASK(1);
        item.stateMask |= TVIS_OVERLAYMASK;
    }
    // Ghosted items, such as hidden files, borrow the dimmed look of cut items.
    if (ulAttributes & SFGAO_GHOSTED)
    {
        item.mask |= TVIF_STATE;
        item.state |= TVIS_CUT;
        item.stateMask |= TVIS_CUT;
    }
    // Decides on the expand button without opening the folder. A folder that holds only files gets
    // one when the tree lists files, and none when it lists folders alone. For an item recognised
    // as the Control Panel, the subfolder attribute is disregarded and only the file-listing case
    // gives a button.
    const BOOL bListsFiles = (m_nFlags & SHCONTF_NONFOLDERS) != 0;
    const BOOL bFolder = (ulAttributes & SFGAO_FOLDER) != 0;
    LPCITEMIDLIST pidlRelConst = pidlRel;
    if (g_pShellManager->IsControlPanel(pParentFolder, &pidlRelConst))
        item.cChildren = bListsFiles && bFolder ? 1 : 0;
    else
        item.cChildren = (ulAttributes & SFGAO_HASSUBFOLDER) || (bListsFiles && bFolder) ? 1 : 0;
    const auto hItem = reinterpret_cast<HTREEITEM>(SendMessage(TVM_INSERTITEMW, 0, LPARAM(&insert)));
    if (hItem == nullptr)
    {
        // The caller keeps the relative list.
        pItemInfo->pidlRel = nullptr;
        g_pShellManager->FreeItemList(pItemInfo->pidlFQ);
        pParentFolder->Release();
        ::GlobalFree(pItemInfo);
    }
    return hItem;
}

CString CZUVIShellTree::OnGetItemText(LPZUVI_SHELLITEMINFO pItemInfo)
{
    const CString strName = CZUVIShellManager::GetDisplayName(pItemInfo != nullptr ? pItemInfo->pidlFQ : nullptr);
    // An item whose name the shell cannot give stays visible and selectable under this text.
    return strName.IsEmpty() ? CString(L"???") : strName;
}

int CZUVIShellTree::OnGetItemIcon(LPZUVI_SHELLITEMINFO pItemInfo, BOOL bSelected)
{
    // SHGFI_PIDL makes the function read its first argument as an absolute item-id list, hence the
    // cast. The selected state uses the open-folder picture.
    SHFILEINFOW info{};
    const UINT nFlags = bSelected ? (SHGFI_PIDL | SHGFI_SYSICONINDEX | SHGFI_SMALLICON | SHGFI_OPENICON)
                                  : (SHGFI_PIDL | SHGFI_SYSICONINDEX | SHGFI_SMALLICON | SHGFI_LINKOVERLAY);
    if (pItemInfo == nullptr ||
        ::SHGetFileInfoW(reinterpret_cast<LPCWSTR>(pItemInfo->pidlFQ), 0, &info, sizeof info, nFlags) == 0)
        return -1;
    return info.iIcon;
}

BOOL CZUVIShellTree::SelectPath(LPCTSTR lpszPath, BOOL bExpand)
{
    if (g_pShellManager == nullptr)
        return FALSE;
    LPITEMIDLIST pidl = nullptr;
    // The list made from the path belongs to this method and is freed after the search, whatever
    // its result.
    if (FAILED(g_pShellManager->ItemListFromPath(lpszPath, pidl)))
        return FALSE;
    const BOOL bResult = SelectPath(pidl, bExpand);
    g_pShellManager->FreeItemList(pidl);
    return bResult;
}

// Selects the item of an absolute list. With bExpand, folders along the way are loaded as needed
// and a miss is a failure. Without it only loaded items are considered, and the nearest loaded
// ancestor is taken instead.
BOOL CZUVIShellTree::SelectPath(LPCITEMIDLIST pidlFQ, BOOL bExpand)
{
    if (pidlFQ == nullptr || g_pShellManager == nullptr)
        return FALSE;
    // A hidden tree has no drawing to hold back, so it is spared the forced repaint at the end.
    CTreeRedrawOff redraw(*this, IsWindowVisible());
    if (SelectPathItem(pidlFQ, bExpand))
        return TRUE;
    if (bExpand)
        return FALSE;
    // A folder that no longer exists: its deepest ancestor that still does.
    LPITEMIDLIST pidlParent = nullptr;
    BOOL bResult = FALSE;
    // The result is the parent's id count, so a three-id list retries with two ids, then with one.
    // For a one-id list the count is 0 and the search ends in FALSE; the desktop itself is not
    // chosen as a fallback.
    if (g_pShellManager->GetParentItemList(pidlFQ, &pidlParent) > 0)
        bResult = SelectPath(pidlParent, FALSE);
    g_pShellManager->FreeItemList(pidlParent);
    return bResult;
}

BOOL CZUVIShellTree::SelectPathItem(LPCITEMIDLIST pidlFQ, BOOL bExpand)
{
    HTREEITEM hItem = GetRootItem();
    // The chain runs from the outermost ancestor to the item itself, and each entry moves the
    // search one level down from the root. It is empty for the desktop, which leaves the root as
    // the match.
    const std::vector<LPITEMIDLIST> chain = g_pShellManager->GetAncestorChain(pidlFQ);
    for (LPITEMIDLIST pidl : chain)
    {
        if (hItem != nullptr)
        {
            if (GetChildItem(hItem) == nullptr && bExpand)
                Expand(hItem, TVE_EXPAND);
            HTREEITEM hChild = GetChildItem(hItem);
            while (hChild != nullptr && !IsItemOf(hChild, pidl))
                hChild = GetNextSiblingItem(hChild);
            hItem = hChild;
        }
        // The copies belong to this method, so the loop runs to its end even after a level was not
        // found; leaving it early would leak the remaining lists.
        g_pShellManager->FreeItemList(pidl);
    }
    if (hItem == nullptr)
        return FALSE;
    // While this is set, OnChildNotify does not send the new selection on to the related list. It
    // has to cover the whole selection step, because the notification arrives during that call.
    m_bSelectingPath = TRUE;
    Select(hItem, TVGN_CARET);
    if (GetChildItem(hItem) == nullptr && bExpand)
        Expand(hItem, TVE_EXPAND);
    EnsureVisible(hItem);
    m_bSelectingPath = FALSE;
    return TRUE;
}

BOOL CZUVIShellTree::GetItemPath(CString& strPath, HTREEITEM hItem)
{
    strPath.Empty();
    // A null item means the selected one.
    if (hItem == nullptr)
        hItem = GetSelectedItem();
    LPZUVI_SHELLITEMINFO pItemInfo = ItemInfo(hItem);
    if (pItemInfo == nullptr || pItemInfo->pidlFQ == nullptr || pItemInfo->pidlRel == nullptr)
        return FALSE;
    IShellFolder* pFolder = BindItemFolder(pItemInfo);
    if (pFolder == nullptr)
    {
        // When the tree lists files, an item that cannot be opened as a folder may well be a file,
        // so its path is taken without the attribute check below. This branch returns TRUE even if
        // the path is empty.
        if ((m_nFlags & SHCONTF_NONFOLDERS) == 0)
            return FALSE;
        strPath = CZUVIShellManager::GetPath(pItemInfo->pidlFQ);
        return TRUE;
    }
    // The variable goes both ways: it names the attribute asked for and comes back holding what
    // the item has. The desktop root has no parent to ask and counts as part of the file system.
    SFGAOF attributes = SFGAO_FILESYSTEM;
    LPCITEMIDLIST pidlRel = pItemInfo->pidlRel;
    const BOOL bFileSystem = pItemInfo->pParentFolder == nullptr ||
                             (SUCCEEDED(pItemInfo->pParentFolder->GetAttributesOf(1, &pidlRel, &attributes)) &&
                              (attributes & SFGAO_FILESYSTEM));
    pFolder->Release();
    if (!bFileSystem)
        return FALSE;
    strPath = CZUVIShellManager::GetPath(pItemInfo->pidlFQ);
    return !strPath.IsEmpty();
}

// Searches depth first in display order, from hStart or else the root. It sees only items already
// loaded and expands nothing, so null means not loaded rather than not existing.
HTREEITEM CZUVIShellTree::FindItem(LPCITEMIDLIST pidlFQ, HTREEITEM hStart)
{
    if (pidlFQ == nullptr)
        return nullptr;
    std::vector<HTREEITEM> pending{hStart != nullptr ? hStart : GetRootItem()};
    while (!pending.empty())
    {
        const HTREEITEM hItem = pending.back();
        pending.pop_back();
        if (hItem == nullptr)
            continue;
        if (IsItemOf(hItem, pidlFQ))
            return hItem;
        std::vector<HTREEITEM> children;
        for (HTREEITEM hChild = GetChildItem(hItem); hChild != nullptr; hChild = GetNextSiblingItem(hChild))
            children.push_back(hChild);
        // Pushed in reverse because the stack is read from its end: children A, B, C go in as C,
        // B, A, and A is visited next.
        pending.insert(pending.end(), children.rbegin(), children.rend());
    }
    return nullptr;
}

BOOL CZUVIShellTree::IsItemOf(HTREEITEM hItem, LPCITEMIDLIST pidlFQ) const
{
    LPZUVI_SHELLITEMINFO pItemInfo = ItemInfo(hItem);
    return pItemInfo != nullptr && CZUVIShellManager::IsSameItem(pItemInfo->pidlFQ, pidlFQ);
}

HTREEITEM CZUVIShellTree::FindComputerItem()
{
    const HTREEITEM hRoot = GetRootItem();
    if (hRoot == nullptr)
        return nullptr;
    // The computer item is looked for only among the root's direct children, which must be loaded
    // first.
    Expand(hRoot, TVE_EXPAND);
    for (HTREEITEM hChild = GetChildItem(hRoot); hChild != nullptr; hChild = GetNextSiblingItem(hChild))
    {
        LPZUVI_SHELLITEMINFO pItemInfo = ItemInfo(hChild);
        LPCITEMIDLIST pidlRel = pItemInfo != nullptr ? pItemInfo->pidlRel : nullptr;
        if (pItemInfo != nullptr && g_pShellManager->IsComputer(pItemInfo->pParentFolder, &pidlRel))
            return hChild;
    }
    return nullptr;
}

// Adds an item for lpszPath at the end of hParent's children. The path should name a direct child
// of that folder, because only its last id is kept as the relative list and is later resolved
// against hParent's folder.
HTREEITEM CZUVIShellTree::AddChildFolder(HTREEITEM hParent, LPCTSTR lpszPath)
{
    LPZUVI_SHELLITEMINFO pItemInfo = ItemInfo(hParent);
    if (pItemInfo == nullptr || g_pShellManager == nullptr)
        return nullptr;
    IShellFolder* pFolder = BindItemFolder(pItemInfo);
    if (pFolder == nullptr)
        return nullptr;
    HTREEITEM hItem = nullptr;
    LPITEMIDLIST pidl = nullptr;
    if (SUCCEEDED(g_pShellManager->ItemListFromPath(lpszPath, pidl)))
    {
        LPITEMIDLIST pidlRel = g_pShellManager->DuplicateItemList(pidl, TRUE);
        // The list is already absolute, so it is copied, not joined, and pidl is freed in either
        // case. pidlRel is freed only if no item took it.
        hItem = InsertShellItem(hParent, pFolder, pidl, pidlRel, FALSE);
        if (hItem == nullptr)
            g_pShellManager->FreeItemList(pidlRel);
        g_pShellManager->FreeItemList(pidl);
    }
    pFolder->Release();
    return hItem;
}

void CZUVIShellTree::SetItemText(HTREEITEM hItem, LPCTSTR lpszText)
{
    TVITEMW item{};
    item.mask = TVIF_TEXT;
    item.hItem = hItem;
    item.pszText = const_cast<LPWSTR>(lpszText);
    SendMessage(TVM_SETITEMW, 0, LPARAM(&item));
}

void CZUVIShellTree::RefillExpandedItem(HTREEITEM hItem)
{
    // Collapsed items need no work: their children were dropped by the collapse or never loaded,
    // and the next expansion reads the folder anew.
    if (hItem == nullptr || !IsExpanded(hItem))
        return;
    CTreeRedrawOff redraw(*this, TRUE);
    CollapseWithReset(hItem);
    Expand(hItem, TVE_EXPAND);
}

BOOL CZUVIShellTree::ShowSelectedInList()
{
    CWaitCursor wait;
    const HTREEITEM hItem = GetSelectedItem();
    CZUVIShellList* pList = GetRelatedList();
    if (hItem == nullptr || pList == nullptr)
        return FALSE;
    {
        // Marks the list as being driven by the tree for just this block, while it displays the
        // folder.
        const CZUVIScopedValue drivenByTree(pList->m_bDrivenByTree, TRUE);
        pList->DisplayFolder(ItemInfo(hItem));
    }
    m_bSelectionPending = FALSE;
    return TRUE;
}

BOOL CZUVIShellTree::EnableShellNotifications(LONG nEventMask)
{
    // Zero asks for the default events. The two masks differ only in their lowest three bits,
    // which are requested only when the tree lists files.
    if (nEventMask == 0)
        nEventMask = (m_nFlags & SHCONTF_NONFOLDERS) ? 0x231FF : 0x231F8;
    return StartNotify(GetSafeHwnd(), nEventMask, TRUE);
}

LPITEMIDLIST CZUVIShellTree::GetNotifyItem(BOOL& bFree)
{
    // Watching the desktop recursively covers the whole tree with one registration. The list is
    // allocated for each call, so the caller is told to free it.
    bFree = TRUE;
    LPITEMIDLIST pidlDesktop = nullptr;
    if (FAILED(::SHGetSpecialFolderLocation(nullptr, CSIDL_DESKTOP, &pidlDesktop)))
        return nullptr;
    return pidlDesktop;
}

LRESULT CZUVIShellTree::OnShellNotify(WPARAM wParam, LPARAM lParam)
{
    return DispatchNotify(wParam, lParam);
}

// Gives the item new lists after a rename. pidlFQ must not be the item's own list, since that is
// freed before the copy is made. The parent folder is kept, so the new list has to name a child of
// the same folder.
void CZUVIShellTree::ReplaceItemLists(HTREEITEM hItem, LPCITEMIDLIST pidlFQ)
{
    LPZUVI_SHELLITEMINFO pItemInfo = ItemInfo(hItem);
    if (pItemInfo == nullptr)
        return;
    g_pShellManager->FreeItemList(pItemInfo->pidlFQ);
    g_pShellManager->FreeItemList(pItemInfo->pidlRel);
    pItemInfo->pidlFQ = g_pShellManager->DuplicateItemList(pidlFQ);
    pItemInfo->pidlRel = g_pShellManager->DuplicateItemList(pidlFQ, TRUE);
}

// The shown item of a list's parent folder; null when the tree does not show it.
HTREEITEM CZUVIShellTree::ParentItemOf(LPCITEMIDLIST pidl)
{
    LPITEMIDLIST pidlParent = nullptr;
    // Only an empty list gives a negative count. A one-id list gives 0 and the desktop's list, so
    // the root is found as its parent.
    if (g_pShellManager->GetParentItemList(pidl, &pidlParent) < 0)
        return nullptr;
    const HTREEITEM hParent = FindItem(pidlParent);
    g_pShellManager->FreeItemList(pidlParent);
    return hParent;
}

// Brings the loaded part of the tree in line with one shell event. Items that are not loaded are
// ignored, because their folder is read afresh when it is expanded. Moves are handled by calling
// this method again as a removal and an addition.
void CZUVIShellTree::OnShellChange(LPCITEMIDLIST pidl1, LPCITEMIDLIST pidl2, LONG nEvent)
{
    switch (nEvent)
    {
    case SHCNE_RENAMEITEM:
    case SHCNE_RENAMEFOLDER:
    {
        const HTREEITEM hItem = FindItem(pidl1);
        // If x moves from folder A to folder B, the parent found for the new list differs from the
        // item's present one. Where B is not loaded that parent is null: the item is still
        // removed, and the addition then finds no place for it.
        if (hItem != nullptr && pidl2 != nullptr && ParentItemOf(pidl2) != GetParentItem(hItem))
        {
            // The shell announces a move within a volume as a rename: the item leaves its old parent
            // and turns up under the new one where that is shown.
            OnShellChange(pidl1, nullptr, nEvent == SHCNE_RENAMEFOLDER ? SHCNE_RMDIR : SHCNE_DELETE);
            OnShellChange(pidl2, nullptr, nEvent == SHCNE_RENAMEFOLDER ? SHCNE_MKDIR : SHCNE_CREATE);
        }
        else if (hItem != nullptr && pidl2 != nullptr)
        {
            SetItemText(hItem, CZUVIShellManager::GetDisplayName(pidl2));
            ReplaceItemLists(hItem, pidl2);
            // The children's absolute lists still contain the folder's old name, so they are
            // dropped and read again on the next expansion.
            if (nEvent == SHCNE_RENAMEFOLDER)
                CollapseWithReset(hItem);
        }
        break;
    }
    case SHCNE_CREATE:
    case SHCNE_MKDIR:
    {
        const HTREEITEM hParent = ParentItemOf(pidl1);
        if (hParent == nullptr)
            break;
        // The parent was empty or never opened. It must first claim children and lose its
        // expanded-once state, or the expansion would not ask for the folder's content.
        if (GetChildItem(hParent) == nullptr)
        {
            TVITEMW item{};
            item.mask = TVIF_CHILDREN;
            item.hItem = hParent;
            item.cChildren = 1;
            SendMessage(TVM_SETITEMW, 0, LPARAM(&item));
            CollapseWithReset(hParent);
            Expand(hParent, TVE_EXPAND);
        }
        else
            RefillExpandedItem(hParent);
        break;
    }
    case SHCNE_UPDATEDIR:
    case SHCNE_UPDATEITEM:
        RefillExpandedItem(FindItem(pidl1));
        break;
    case SHCNE_DELETE:
    case SHCNE_RMDIR:
    case SHCNE_DRIVEREMOVED:
    {
        const HTREEITEM hItem = FindItem(pidl1);
        if (hItem == nullptr)
            break;
        if (IsExpanded(hItem))
            CollapseWithReset(hItem);
        const HTREEITEM hParent = GetParentItem(hItem);
        // Removing the last child goes through a reset of the parent, so that its next expansion
        // reads the folder again and drops the button if it is still empty.
        const BOOL bOnlyChild =
            hParent != nullptr && GetChildItem(hParent) == hItem && GetNextSiblingItem(hItem) == nullptr;
        if (bOnlyChild)
            CollapseWithReset(hParent);
        else
            DeleteItem(hItem);
        break;
    }
    case SHCNE_MEDIAREMOVED:
    {
        // The drive itself remains in the tree; only the content of the removed medium is dropped.
        const HTREEITEM hItem = FindItem(pidl1);
        if (hItem != nullptr && IsExpanded(hItem))
            CollapseWithReset(hItem);
        break;
    }
    case SHCNE_DRIVEADD:
    {
        LPZUVI_SHELLITEMINFO pSelected = ItemInfo(GetSelectedItem());
        // The refresh frees the selected item's data, so its list is copied beforehand and used
        // afterwards to find and reopen the same place.
        LPITEMIDLIST pidlSelected =
            pSelected != nullptr ? g_pShellManager->DuplicateItemList(pSelected->pidlFQ) : nullptr;
        Refresh();
        if (pidlSelected != nullptr)
            SelectPath(pidlSelected, TRUE);
        g_pShellManager->FreeItemList(pidlSelected);
        break;
    }
    default:
        break;
    }
}

// Catches the tree's own selection change before it reaches the parent. A selection made by
// SelectPath goes on to the base class without driving the list. A keyboard move is left pending
// if deferral is on, and other changes are shown in the list at once. TRUE means handled, so the
// parent does not see the notification; without a related list it goes on as usual.
BOOL CZUVIShellTree::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    auto pHeader = reinterpret_cast<NMHDR*>(lParam);
    if (message == WM_NOTIFY && pHeader != nullptr && pHeader->hwndFrom == GetSafeHwnd() &&
        pHeader->code == TVN_SELCHANGEDW)
    {
        auto pView = reinterpret_cast<NMTREEVIEWW*>(lParam);
        if (m_bSelectingPath)
            m_bSelectionPending = FALSE;
        else if (pView->action == TVC_BYKEYBOARD && m_bDeferKeyboardSelection)
        {
            m_bSelectionPending = TRUE;
            if (pResult != nullptr)
                *pResult = 0;
            return TRUE;
        }
        else if (ShowSelectedInList())
        {
            if (pResult != nullptr)
                *pResult = 0;
            return TRUE;
        }
    }
    return CZUVITreeCtrl::OnChildNotify(message, wParam, lParam, pResult);
}

void CZUVIShellTree::OnLButtonDown(UINT nFlags, CPoint point)
{
    CZUVIShellList* pList = GetRelatedList();
    // A click on the item already selected sends no selection change, yet the list may have moved
    // to another folder that the tree did not follow. The list is therefore asked directly to
    // return to this item's folder.
    if (pList != nullptr && !pList->m_bExpandTreeToCurrent)
    {
        UINT nHitMask = TVHT_ONITEM;
        // With full-row selection, a click to the right of the text also counts as a click on the
        // item.
        if (GetStyle() & TVS_FULLROWSELECT)
            nHitMask |= TVHT_ONITEMRIGHT;
        TVHITTESTINFO hit{};
        hit.pt = point;
        const auto hHit = reinterpret_cast<HTREEITEM>(SendMessage(TVM_HITTEST, 0, LPARAM(&hit)));
        if (hHit != nullptr && (hit.flags & nHitMask) != 0 && hHit == GetSelectedItem())
        {
            {
                const CZUVIScopedValue drivenByTree(pList->m_bDrivenByTree, TRUE);
                pList->DisplayFolderIfChanged(ItemInfo(hHit));
            }
            m_bSelectionPending = FALSE;
        }
    }
    Default();
}

void CZUVIShellTree::OnRButtonDown(UINT, CPoint point)
{
    // Focus and selection move first, so that the selected item is the one the context menu will
    // be about.
    SetFocus();
    TVHITTESTINFO hit{};
    hit.pt = point;
    const auto hHit = reinterpret_cast<HTREEITEM>(SendMessage(TVM_HITTEST, 0, LPARAM(&hit)));
    if (hHit != nullptr)
        SelectItem(hHit);
}

void CZUVIShellTree::OnContextMenu(CWnd*, CPoint point)
{
    ShowShellContextMenu(point);
}

void CZUVIShellTree::ShowShellContextMenu(CPoint point)
{
    // The menu runs its own message loop, in which another request can arrive; a second menu would
    // overwrite the shared pointer.
    if (g_pTreeContextMenu != nullptr)
        return;
    if (!m_bContextMenu)
    {
        Default();
        return;
    }
    HTREEITEM hItem = nullptr;
    // The position -1, -1 means that the menu was requested from the keyboard. It then opens just
    // below the label of the selected item, and not at all if that item has no visible rectangle.
    if (point.x == -1 && point.y == -1)
    {
        hItem = GetSelectedItem();
        CRect rect;
        if (hItem == nullptr || !GetItemRect(hItem, &rect, TRUE))
            return;
        point = CPoint(rect.left, rect.bottom + 1);
        ClientToScreen(&point);
    }
    else
    {
        TVHITTESTINFO hit{};
        hit.pt = point;
        ScreenToClient(&hit.pt);
        hItem = reinterpret_cast<HTREEITEM>(SendMessage(TVM_HITTEST, 0, LPARAM(&hit)));
    }
    LPZUVI_SHELLITEMINFO pItemInfo = ItemInfo(hItem);
    if (pItemInfo == nullptr)
        return;
    IShellFolder* pFolder = pItemInfo->pParentFolder;
    // The extra reference keeps the folder alive if the item is deleted while the menu is open.
    // For the root, SHGetDesktopFolder supplies a reference, so both cases end in the same
    // release.
    if (pFolder != nullptr)
        pFolder->AddRef();
    else if (FAILED(::SHGetDesktopFolder(&pFolder)))
        return;
    CWnd* pParent = GetParent();
    const HWND hwndParent = pParent != nullptr ? pParent->GetSafeHwnd() : nullptr;
    // Both handles are taken before the menu opens. Its message loop can destroy the tree, so the
    // code after it works with these locals and checks the window instead of using members.
    const HWND hwndTree = GetSafeHwnd();
    IContextMenu* pMenu = nullptr;
    LPCITEMIDLIST pidlRel = pItemInfo->pidlRel;
    try
    {
        if (SUCCEEDED(pFolder->GetUIObjectOf(hwndParent, 1, &pidlRel, IID_IContextMenu, nullptr,
                                             reinterpret_cast<void**>(&pMenu))))
        {
            HMENU hMenu = ::CreatePopupMenu();
            if (hMenu != nullptr &&
                SUCCEEDED(pMenu->QueryContextMenu(hMenu, 0, kTreeFirstMenuCommand, kTreeLastMenuCommand, CMF_EXPLORE)))
            {
                // While the menu is open, WindowProc passes menu messages to this interface so
                // that the shell can fill and draw its submenus. If the menu lacks the interface,
                // the pointer stays null and nothing is forwarded.
                pMenu->QueryInterface(IID_IContextMenu2, reinterpret_cast<void**>(&g_pTreeContextMenu));
                const UINT nCommand = UINT(
                    ::TrackPopupMenu(hMenu, TPM_RETURNCMD | TPM_RIGHTBUTTON, point.x, point.y, 0, hwndTree, nullptr));
                if (::IsWindow(hwndTree) && g_pTreeContextMenu != nullptr)
                {
                    g_pTreeContextMenu->Release();
                    g_pTreeContextMenu = nullptr;
                }
                if (nCommand != 0)
                {
                    CWaitCursor wait;
                    CMINVOKECOMMANDINFO invoke{};
                    invoke.cbSize = sizeof invoke;
                    invoke.hwnd = hwndParent;
                    // The shell expects an offset from the first id given to QueryContextMenu:
                    // command 1 becomes offset 0, command 5 becomes 4.
                    invoke.lpVerb = MAKEINTRESOURCEA(nCommand - kTreeFirstMenuCommand);
                    invoke.nShow = SW_SHOWNORMAL;
                    // The parent hears of the command only after it succeeded, and receives the
                    // command id and the tree's handle.
                    if (SUCCEEDED(pMenu->InvokeCommand(&invoke)) && hwndParent != nullptr)
                        ::SendMessageW(hwndParent, ZUVIM_ON_AFTER_SHELL_COMMAND, nCommand, LPARAM(hwndTree));
                }
                if (::IsWindow(hwndTree))
                    ::SetFocus(hwndTree);
            }
            if (hMenu != nullptr)
                ::DestroyMenu(hMenu);
        }
    }
    catch (...)
    {
    }
    // Reached with a pointer still set if an exception cut the menu short or the tree was
    // destroyed meanwhile. Left set, it would block every later menu at the check on entry.
    if (g_pTreeContextMenu != nullptr)
    {
        g_pTreeContextMenu->Release();
        g_pTreeContextMenu = nullptr;
    }
    if (pMenu != nullptr)
        pMenu->Release();
    pFolder->Release();
}

LRESULT CZUVIShellTree::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // These messages belong to the shell's menu while one is being tracked, as the tree window is
    // the menu's owner. At other times they take the normal path.
    if (g_pTreeContextMenu != nullptr &&
        (message == WM_DRAWITEM || message == WM_MEASUREITEM || message == WM_INITMENUPOPUP))
    {
        g_pTreeContextMenu->HandleMenuMsg(message, wParam, lParam);
        return 0;
    }
    return CZUVITreeCtrl::WindowProc(message, wParam, lParam);
}

void CZUVIShellTree::OnEndLabelEdit(NMHDR* pNMHDR, LRESULT* pResult)
{
    auto pInfo = reinterpret_cast<NMTVDISPINFOW*>(pNMHDR);
    // The text is null when the user cancelled the edit; the empty string put in its place makes
    // RenameItem return without doing anything.
    RenameItem(pInfo->item.hItem, pInfo->item.pszText != nullptr ? pInfo->item.pszText : L"");
    // The control never applies the typed text itself; a successful rename sets it.
    *pResult = 0;
}

// Renames the file or folder on disk first and updates the item only afterwards, so a failed move
// leaves the tree unchanged. Both the item and its parent need a file-system path, which rules out
// the root and virtual items.
BOOL CZUVIShellTree::RenameItem(HTREEITEM hItem, CString strName)
{
    strName.Trim();
    if (g_pShellManager == nullptr || !CZUVIShellManager::IsValidFileName(strName) || strName.IsEmpty())
        return FALSE;
    const HTREEITEM hParent = GetParentItem(hItem);
    LPZUVI_SHELLITEMINFO pItemInfo = ItemInfo(hItem);
    if (hParent == nullptr || pItemInfo == nullptr)
        return FALSE;
    CString strOldPath;
    CString strParentPath;
    if (!GetItemPath(strOldPath, hItem) || !GetItemPath(strParentPath, hParent))
        return FALSE;
    if (!strParentPath.IsEmpty() && strParentPath.Right(1) != L"\\" && strParentPath.Right(1) != L"/")
        strParentPath += L"\\";
    const CString strNewPath = strParentPath + strName;
    // The comparison ignores case, so a name that differs only in case counts as unchanged and the
    // disk is not touched.
    if (strNewPath.CompareNoCase(strOldPath) == 0 || !::MoveFileW(strOldPath, strNewPath))
        return FALSE;
    LPITEMIDLIST pidlNew = nullptr;
    // The file has already moved but the shell gives no list for its new place. The item's lists
    // name something that is gone, so the item is removed.
    if (FAILED(g_pShellManager->ItemListFromPath(strNewPath, pidlNew)))
    {
        DeleteItem(hItem);
        return FALSE;
    }
    g_pShellManager->FreeItemList(pItemInfo->pidlFQ);
    g_pShellManager->FreeItemList(pItemInfo->pidlRel);
    // The item takes over pidlNew, which must not be freed here. The parent folder stays valid
    // because the file stays in the same folder.
    pItemInfo->pidlFQ = pidlNew;
    pItemInfo->pidlRel = g_pShellManager->DuplicateItemList(pidlNew, TRUE);
    SetItemText(hItem, strName);
    return TRUE;
}

// The one place where the data of an inserted item is released, whether the item goes by deletion,
// refresh, collapse with reset or the end of the window. Code that replaces an item's lists must
// leave valid or null pointers for this handler to free.
void CZUVIShellTree::OnDeleteItem(NMHDR* pNMHDR, LRESULT* pResult)
{
    auto pView = reinterpret_cast<NMTREEVIEWW*>(pNMHDR);
    auto pItemInfo = reinterpret_cast<LPZUVI_SHELLITEMINFO>(pView->itemOld.lParam);
    if (pItemInfo != nullptr)
    {
        // The lists come from the shell manager and can be freed only while it exists. The folder
        // reference and the memory block do not depend on it.
        if (g_pShellManager != nullptr)
        {
            g_pShellManager->FreeItemList(pItemInfo->pidlFQ);
            g_pShellManager->FreeItemList(pItemInfo->pidlRel);
        }
        if (pItemInfo->pParentFolder != nullptr)
            pItemInfo->pParentFolder->Release();
        ::GlobalFree(pItemInfo);
    }
    *pResult = 0;
}

void CZUVIShellTree::OnDestroy()
{
    // Notifications stop and the list forgets the tree while the window handle is still valid; the
    // base class finishes last.
    StopNotify();
    if (CZUVIShellList* pList = GetRelatedList())
        pList->m_hwndRelatedTree = nullptr;
    CZUVITreeCtrl::OnDestroy();
}
