/*
 * Fills a list control with the contents of one shell folder and keeps it in step with shell
 * events, a related tree and a breadcrumb. DisplayFolder is the hub: opening by path, by parent or
 * by row goes through it, binding the new current folder, emptying the rows, enumerating the
 * children and then informing the partners. A row's item data is a heap record that owns its item
 * lists and a folder reference. Thumbnails come from a worker thread into a cache keyed by row
 * index, so changes that move rows have to discard that cache.
 */
#include "uilib/controls/shell/ZUVIShellList.h"

#include "platform/border/CallBorder.h"
#include "uilib/controls/shell/ZUVIShellBreadcrumb.h"
#include "uilib/controls/shell/ZUVIShellTree.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/drawing/images/ZUVIToolBarImages.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"

#include <algorithm>
#include <cstdlib>
#include <process.h>
#include <shellapi.h>
#include <shobjidl.h>

IMPLEMENT_DYNAMIC(CZUVIShellList, CZUVIListCtrl)

BEGIN_MESSAGE_MAP(CZUVIShellList, CZUVIListCtrl)
ON_WM_CREATE()
ON_NOTIFY_REFLECT(LVN_DELETEITEM, &CZUVIShellList::OnDeleteItem)
ON_NOTIFY_REFLECT(NM_DBLCLK, &CZUVIShellList::OnDblClk)
ON_NOTIFY_REFLECT(NM_RETURN, &CZUVIShellList::OnReturn)
ON_WM_CONTEXTMENU()
ON_WM_DESTROY()
ON_NOTIFY_REFLECT(LVN_ENDLABELEDITW, &CZUVIShellList::OnEndLabelEdit)
ON_REGISTERED_MESSAGE(ZUVIM_ON_SHELL_NOTIFY, &CZUVIShellList::OnShellNotify)
ON_REGISTERED_MESSAGE(ZUVIM_PREPARE_THUMBNAIL, &CZUVIShellList::OnPrepareThumbnail)
ON_WM_STYLECHANGED()
END_MESSAGE_MAP()

namespace
{
// These numbers are positions in the column array of OnSetColumns and the cases of OnGetItemText
// and OnCompareItems, so reordering the columns means changing them together.
constexpr int kListColumnName = 0;
constexpr int kListColumnSize = 1;
constexpr int kListColumnType = 2;
constexpr int kListColumnModified = 3;
// Menu identifiers start at 1 because TrackPopupMenu returns 0 when nothing was chosen;
// InvokeCommand subtracts this base again.
constexpr UINT kListFirstMenuCommand = 1;
constexpr UINT kListLastMenuCommand = 0x7FFF;

// The shell's context menu being tracked by a shell list; one at a time in the process.
IContextMenu2* g_pListContextMenu = nullptr;

// GPTR zero-fills the record, so a half-filled one can go to FreeItemInfo, which tests the folder
// pointer before releasing it. The memory has to go back through GlobalFree, not delete.
LPZUVI_SHELLITEMINFO NewItemInfo()
{
    return static_cast<LPZUVI_SHELLITEMINFO>(::GlobalAlloc(GPTR, sizeof(ZUVI_SHELLITEMINFO)));
}

// "C:\Data" becomes "C:\Data\", while "C:\" stays as it is, so a name can be appended without
// doubling the separator. An empty string stays empty rather than turning into a root path.
CString WithSeparator(CString strFolder)
{
    const int nLength = strFolder.GetLength();
    if (nLength > 0 && strFolder[nLength - 1] != L'\\' && strFolder[nLength - 1] != L'/')
        strFolder += L"\\";
    return strFolder;
}

// Compares instead of subtracting, since a 64-bit difference does not fit the int result:
// 4294967296 minus 0 cut to 32 bits would be 0 and read as equal.
int CompareNumbers(ULONGLONG a, ULONGLONG b)
{
    return a < b ? -1 : (a > b ? 1 : 0);
}

// The high half is widened before the shift, as shifting a 32-bit value by 32 is undefined. High 1
// and low 0 give 4294967296 bytes.
ULONGLONG FileSize(const WIN32_FILE_ATTRIBUTE_DATA& data)
{
    return (ULONGLONG(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
}

ULONGLONG FileTimeValue(const FILETIME& time)
{
    return (ULONGLONG(time.dwHighDateTime) << 32) | time.dwLowDateTime;
}

// The file-system folder that holds an item, without a trailing separator; empty for an item the
// file system does not hold.
CString ShellListParentPath(LPCITEMIDLIST pidl)
{
    // "C:\Data\a.txt" yields "C:\Data", and "C:\a.txt" yields "C:" with no backslash. A caller
    // comparing the result with a folder path has to trim that path the same way, as OnShellChange
    // does.
    const CString strPath = CZUVIShellManager::GetPath(pidl);
    const int nSlash = strPath.ReverseFind(L'\\');
    if (nSlash < 0)
        return CString();
    CString strParent = strPath.Left(nSlash);
    strParent.TrimRight(L"\\/");
    return strParent;
}
}  // namespace

// Finds nothing to do once OnDestroy has run, because ReleaseCurrentFolder nulls both members it
// frees.
CZUVIShellList::~CZUVIShellList()
{
    ReleaseCurrentFolder();
}

int CZUVIShellList::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CZUVIListCtrl::OnCreate(lpCreateStruct) == -1)
        return -1;
    return InitList() ? 0 : -1;
}

// A control that already exists gets no WM_CREATE when it is subclassed, so it is set up here.
// While a window is being created, OnCreate does the set-up instead and InitList is not run twice.
void CZUVIShellList::PreSubclassWindow()
{
    CZUVIListCtrl::PreSubclassWindow();
    if (!AfxIsWindowCreationInProgress())
        InitList();
}

// Needs the shell manager to exist already; without it the result is FALSE, and OnCreate then
// makes the window creation fail.
BOOL CZUVIShellList::InitList()
{
    if (g_pShellManager == nullptr)
        return FALSE;
    // The image lists belong to the system. Without this style the control would destroy them
    // along with itself, so it has to be set before they are attached.
    ModifyStyle(0, LVS_SHAREIMAGELISTS);
    const HIMAGELIST hLarge = GetSystemImageList(TRUE);
    int cx = 0, cy = 0;
    if (hLarge != nullptr && ::ImageList_GetIconSize(hLarge, &cx, &cy))
        m_sizeThumbnail = CSize(cx, cy);
    SendMessage(LVM_SETIMAGELIST, LVSIL_NORMAL, LPARAM(hLarge));
    SendMessage(LVM_SETIMAGELIST, LVSIL_SMALL, LPARAM(GetSystemImageList(FALSE)));
    OnSetColumns();
    if (m_psfCurFolder == nullptr)
    {
        // The null parent folder left by the zero-initialisation is what makes BindFolder choose
        // the desktop. BindFolder keeps a duplicate of the item list, so this one is freed right
        // after the call.
        ZUVI_SHELLITEMINFO desktop{};
        if (SUCCEEDED(::SHGetSpecialFolderLocation(nullptr, CSIDL_DESKTOP, &desktop.pidlFQ)))
        {
            desktop.pidlRel = desktop.pidlFQ;
            DisplayFolder(&desktop);
            g_pShellManager->FreeItemList(desktop.pidlFQ);
        }
    }
    return TRUE;
}

// The shell hands back its image list as the return value of an icon query, for which an existing
// path is enough; the Windows folder serves as that path. The handle is borrowed and must not be
// destroyed.
HIMAGELIST CZUVIShellList::GetSystemImageList(BOOL bLarge)
{
    wchar_t szWindows[MAX_PATH] = {};
    ::GetWindowsDirectoryW(szWindows, MAX_PATH);
    SHFILEINFOW info{};
    return reinterpret_cast<HIMAGELIST>(
        ::SHGetFileInfoW(szWindows, 0, &info, sizeof info, SHGFI_SYSICONINDEX | (bLarge ? 0 : SHGFI_SMALLICON)));
}

void CZUVIShellList::OnSetColumns()
{
    struct Column
    {
        LPCWSTR lpszText;
        int nWidth;
        int nFormat;
    };
    const Column columns[] = {{L"Name", 200, LVCFMT_LEFT},
                              {L"Size", 75, LVCFMT_RIGHT},
                              {L"Type", 100, LVCFMT_LEFT},
                              {L"Modified", 150, LVCFMT_LEFT}};
    for (int i = 0; i < int(std::size(columns)); ++i)
        InsertColumn(i, columns[i].lpszText, columns[i].nFormat, ZUVIGlobalUtils.ScaleForDpi(columns[i].nWidth));
}

// Leaves both members null, so it can be called repeatedly. Rows are not affected, since their
// records hold their own folder reference and item lists.
void CZUVIShellList::ReleaseCurrentFolder()
{
    if (m_psfCurFolder != nullptr)
    {
        m_psfCurFolder->Release();
        m_psfCurFolder = nullptr;
    }
    if (m_pidlCurFQ != nullptr && g_pShellManager != nullptr)
        g_pShellManager->FreeItemList(m_pidlCurFQ);
    m_pidlCurFQ = nullptr;
}

// Overwrites the current folder without releasing it, so ReleaseCurrentFolder has to come first or
// the old reference leaks. A record without a parent folder stands for the desktop; otherwise the
// parent binds to the relative item list.
HRESULT CZUVIShellList::BindFolder(LPZUVI_SHELLITEMINFO pItemInfo)
{
    HRESULT hr = E_FAIL;
    if (pItemInfo->pParentFolder != nullptr)
    {
        hr = pItemInfo->pParentFolder->BindToObject(pItemInfo->pidlRel, nullptr, IID_IShellFolder,
                                                    reinterpret_cast<void**>(&m_psfCurFolder));
        m_bIsDesktop = FALSE;
    }
    else
    {
        hr = ::SHGetDesktopFolder(&m_psfCurFolder);
        m_bIsDesktop = TRUE;
    }
    if (FAILED(hr))
    {
        m_psfCurFolder = nullptr;
        return hr;
    }
    // A copy is needed because the record passed in may belong to a row that DisplayFolder is
    // about to delete.
    m_pidlCurFQ = g_pShellManager->DuplicateItemList(pItemInfo->pidlFQ);
    return hr;
}

// A null record means filling the current folder again without rebinding it or informing the tree,
// breadcrumb and parent. While display is switched off the call returns 0, which a caller sees as
// success.
HRESULT CZUVIShellList::DisplayFolder(LPZUVI_SHELLITEMINFO pItemInfo)
{
    if (!m_bDisplayEnabled)
        return 0;
    if (g_pShellManager == nullptr)
        return E_FAIL;
    HRESULT hr = S_OK;
    if (pItemInfo != nullptr)
    {
        ReleaseCurrentFolder();
        hr = BindFolder(pItemInfo);
        if (FAILED(hr))
            return hr;
        // The running registration was made for the previous folder, while GetNotifyItem now
        // answers with the new one. The stored mask is passed in its raw form, so a 0 lets the
        // default be worked out again from the current item types.
        if (IsNotifying())
            EnableShellNotifications(m_nNotifyEvents);
    }
    // When the folder was opened from a row, this frees the very record pItemInfo points to,
    // through OnDeleteItem. From here on the pointer may be compared with null but not
    // dereferenced.
    DeleteAllItems();
    ClearThumbnails();
    if (m_psfCurFolder != nullptr)
    {
        CWaitCursor wait;
        // Redrawing is suspended just for a visible list, because switching it back on gives a
        // window the visible style and would make a hidden list appear.
        const BOOL bRedrawOff = IsWindowVisible();
        if (bRedrawOff)
            SetRedraw(FALSE);
        hr = EnumObjects(m_psfCurFolder, m_pidlCurFQ);
        // The columns are filled during enumeration, so the sort by name comes once at the end
        // instead of on every insertion.
        if ((GetStyle() & LVS_TYPEMASK) == LVS_REPORT || m_bSortAfterFill)
            Sort(kListColumnName, TRUE);
        if (bRedrawOff)
        {
            SetRedraw(TRUE);
            RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        }
    }
    if (FAILED(hr) || pItemInfo == nullptr)
        return hr;
    AfterFolderShown();
    return hr;
}

void CZUVIShellList::AfterFolderShown()
{
    // When the tree itself caused the display, selecting the folder there again would send the
    // change back to where it came from.
    if (!m_bDrivenByTree)
        if (CZUVIShellTree* pTree = GetRelatedTree())
            pTree->SelectPath(m_pidlCurFQ, m_bExpandTreeToCurrent);
    // A folder the breadcrumb cannot find leaves its selection as it was.
    if (CZUVIShellBreadcrumb* pBreadcrumb = GetRelatedBreadcrumb())
        if (const HBREADCRUMBITEM hItem = pBreadcrumb->FindItemByIDList(m_pidlCurFQ))
            pBreadcrumb->SelectItem(hItem);
    if (CWnd* pParent = GetParent())
        pParent->SendMessage(ZUVIM_CHANGE_CURRENT_FOLDER);
}

HRESULT CZUVIShellList::DisplayFolderByPath(LPCTSTR lpszPath)
{
    if (!m_bDisplayEnabled)
        return 0;
    if (g_pShellManager == nullptr)
        return E_FAIL;
    LPITEMIDLIST pidl = nullptr;
    const HRESULT hrParse = g_pShellManager->ItemListFromPath(lpszPath, pidl);
    if (FAILED(hrParse))
        return hrParse;
    IShellFolder* pDesktop = nullptr;
    HRESULT hr = ::SHGetDesktopFolder(&pDesktop);
    if (SUCCEEDED(hr))
    {
        // The desktop folder is given as parent and the full item list serves as the relative one
        // too, because a full item list is relative to the desktop. BindFolder can then reach a
        // folder at whatever depth in one step.
        ZUVI_SHELLITEMINFO info{pDesktop, pidl, pidl, 0};
        hr = DisplayFolder(&info);
        pDesktop->Release();
    }
    g_pShellManager->FreeItemList(pidl);
    return hr;
}

// Fails without touching the display when there is no current folder or the manager reports no
// parent, as it does with a negative level.
HRESULT CZUVIShellList::DisplayParentFolder()
{
    if (g_pShellManager == nullptr || m_pidlCurFQ == nullptr)
        return E_FAIL;
    LPITEMIDLIST pidlParent = nullptr;
    const int nLevel = g_pShellManager->GetParentItemList(m_pidlCurFQ, &pidlParent);
    if (nLevel < 0 || pidlParent == nullptr)
        return E_FAIL;
    HRESULT hr = E_FAIL;
    // Level 0 means the parent is the desktop itself. There is nothing above it to bind from, so
    // the record gets a null parent folder; deeper parents are bound from the desktop by their
    // full item list.
    if (nLevel == 0)
    {
        ZUVI_SHELLITEMINFO desktop{nullptr, pidlParent, pidlParent, 0};
        hr = DisplayFolder(&desktop);
    }
    else
    {
        IShellFolder* pDesktop = nullptr;
        hr = ::SHGetDesktopFolder(&pDesktop);
        if (SUCCEEDED(hr))
        {
            ZUVI_SHELLITEMINFO info{pDesktop, pidlParent, pidlParent, 0};
            hr = DisplayFolder(&info);
            pDesktop->Release();
        }
    }
    g_pShellManager->FreeItemList(pidlParent);
    return hr;
}

// Spares a refill when the same path is already shown, ignoring letter case. Virtual folders have
// an empty path and cannot be compared that way, so they are displayed again.
void CZUVIShellList::DisplayFolderIfChanged(LPZUVI_SHELLITEMINFO pItemInfo)
{
    if (!m_bDisplayEnabled || pItemInfo == nullptr)
        return;
    const CString strCurrent = CZUVIShellManager::GetPath(m_pidlCurFQ);
    const CString strNew = CZUVIShellManager::GetPath(pItemInfo->pidlFQ);
    if (!strCurrent.IsEmpty() && !strNew.IsEmpty() && strCurrent.CompareNoCase(strNew) == 0)
        return;
    DisplayFolder(pItemInfo);
}

HRESULT CZUVIShellList::EnumObjects(IShellFolder* pParentFolder, LPITEMIDLIST pidlParent)
{
    IEnumIDList* pEnum = nullptr;
    // A null window tells the shell to enumerate silently; with a window it may show prompts on
    // top of the list. The call can also succeed without an enumerator, which counts as an empty
    // folder.
    const HRESULT hr = pParentFolder->EnumObjects(m_bPassOwnWindow ? GetSafeHwnd() : nullptr, m_nTypes, &pEnum);
    if (FAILED(hr) || pEnum == nullptr)
        return hr;
    try
    {
        LPITEMIDLIST pidlRel = nullptr;
        ULONG nFetched = 0;
        // InsertShellItem takes over each relative item list, even when it adds no row, so nothing
        // is freed in this loop.
        while (pEnum->Next(1, &pidlRel, &nFetched) == S_OK && nFetched != 0)
            InsertShellItem(pParentFolder, pidlParent, pidlRel, TRUE);
    }
    catch (...)
    {
        pEnum->Release();
        return E_FAIL;
    }
    pEnum->Release();
    return hr;
}

// Takes ownership of pidlRel on success and failure alike. With bJoin the full item list is built
// from parent and child; without it pidlParent already is the item's full list and is merely
// copied, as CreateNewFolder relies on. Returns the row index, or -1 when the item was filtered
// out or could not be added.
int CZUVIShellList::InsertShellItem(IShellFolder* pParentFolder, LPCITEMIDLIST pidlParent, LPITEMIDLIST pidlRel,
                                    BOOL bJoin)
{
    LPZUVI_SHELLITEMINFO pItemInfo = NewItemInfo();
    if (pItemInfo == nullptr)
    {
        g_pShellManager->FreeItemList(pidlRel);
        return -1;
    }
    pParentFolder->AddRef();
    pItemInfo->pParentFolder = pParentFolder;
    pItemInfo->pidlRel = pidlRel;
    pItemInfo->pidlFQ =
        bJoin ? g_pShellManager->JoinItemLists(pidlParent, pidlRel) : g_pShellManager->DuplicateItemList(pidlParent);
    // The filter runs before the attributes are fetched, so an override finds ulAttributes still 0
    // and has to query them itself if it needs them.
    if (!OnIncludeItem(pItemInfo))
    {
        FreeItemInfo(pItemInfo);
        return -1;
    }
    pItemInfo->ulAttributes = g_pShellManager->GetItemAttributes(pItemInfo->pidlFQ);

    LVITEMW item{};
    item.mask = LVIF_TEXT | LVIF_IMAGE | LVIF_PARAM | LVIF_STATE;
    item.iItem = GetItemCount();
    item.pszText = const_cast<LPWSTR>(L"");
    item.iImage = OnGetItemIcon(item.iItem, pItemInfo);
    item.lParam = LPARAM(pItemInfo);
    // The shared and shortcut overlays use the same state bits, and a row can carry just one of
    // them. Overlay 1 is 0x100 and overlay 2 is 0x200; combined they would be 0x300, a third
    // overlay. For a shared shortcut the later branch therefore clears the bits first, and the
    // shortcut arrow wins.
    if (pItemInfo->ulAttributes & SFGAO_SHARE)
    {
        item.state |= INDEXTOOVERLAYMASK(1);
        item.stateMask |= LVIS_OVERLAYMASK;
    }
    if (pItemInfo->ulAttributes & SFGAO_GHOSTED)
    {
        item.state |= LVIS_CUT;
        item.stateMask |= LVIS_CUT;
    }
    if (pItemInfo->ulAttributes & SFGAO_LINK)
    {
        item.state = (item.state & ~LVIS_OVERLAYMASK) | INDEXTOOVERLAYMASK(2);
        item.stateMask |= LVIS_OVERLAYMASK;
    }
    // A failed insertion leaves no row, hence no delete notification that would free the record,
    // so it is freed here. On success the row owns it.
    const int nItem = int(SendMessage(LVM_INSERTITEMW, 0, LPARAM(&item)));
    if (nItem < 0)
    {
        FreeItemInfo(pItemInfo);
        return -1;
    }
    SetItemTexts(nItem);
    return nItem;
}

// Subitem texts are written just in report view; the other views get the name alone, which avoids
// querying file data and type for each row.
void CZUVIShellList::SetItemTexts(int nItem)
{
    LPZUVI_SHELLITEMINFO pItemInfo = ItemInfo(nItem);
    if (pItemInfo == nullptr)
        return;
    const int nColumns = (GetStyle() & LVS_TYPEMASK) == LVS_REPORT ? GetHeaderCtrl().GetItemCount() : 1;
    for (int nColumn = 0; nColumn < nColumns; ++nColumn)
        SetItemText(nItem, nColumn, OnGetItemText(nItem, nColumn, pItemInfo));
}

LPZUVI_SHELLITEMINFO CZUVIShellList::ItemInfo(int nItem) const
{
    if (nItem < 0 || GetSafeHwnd() == nullptr)
        return nullptr;
    return reinterpret_cast<LPZUVI_SHELLITEMINFO>(const_cast<CZUVIShellList*>(this)->GetItemData(nItem));
}

// Tolerates null, which OnDestroy depends on after it has zeroed the item data. The relative and
// full lists are separate allocations, so both are freed.
void CZUVIShellList::FreeItemInfo(LPZUVI_SHELLITEMINFO pItemInfo)
{
    if (pItemInfo == nullptr)
        return;
    if (g_pShellManager != nullptr)
    {
        g_pShellManager->FreeItemList(pItemInfo->pidlFQ);
        g_pShellManager->FreeItemList(pItemInfo->pidlRel);
    }
    if (pItemInfo->pParentFolder != nullptr)
        pItemInfo->pParentFolder->Release();
    ::GlobalFree(pItemInfo);
}

// Returns FALSE for an item without a file-system path as well as for a file whose attributes
// cannot be read, so data is valid just when the result is TRUE.
BOOL CZUVIShellList::FileData(LPZUVI_SHELLITEMINFO pItemInfo, WIN32_FILE_ATTRIBUTE_DATA& data) const
{
    const CString strPath = CZUVIShellManager::GetPath(pItemInfo != nullptr ? pItemInfo->pidlFQ : nullptr);
    return !strPath.IsEmpty() && ::GetFileAttributesExW(strPath, GetFileExInfoStandard, &data);
}

CString CZUVIShellList::OnGetItemText(int, int nColumn, LPZUVI_SHELLITEMINFO pItemInfo)
{
    if (pItemInfo == nullptr)
        return CString();
    switch (nColumn)
    {
    case kListColumnName:
        return CZUVIShellManager::GetDisplayName(pItemInfo->pidlFQ);
    case kListColumnType:
    {
        // With SHGFI_PIDL the first argument is read as an item list instead of a path, hence the
        // cast; this also gives a type to items that have no path.
        SHFILEINFOW info{};
        if (::SHGetFileInfoW(reinterpret_cast<LPCWSTR>(pItemInfo->pidlFQ), 0, &info, sizeof info,
                             SHGFI_TYPENAME | SHGFI_PIDL) == 0)
            return CString();
        return info.szTypeName;
    }
    case kListColumnSize:
    case kListColumnModified:
    {
        WIN32_FILE_ATTRIBUTE_DATA data{};
        if (!FileData(pItemInfo, data))
            return CString();
        CString strText;
        // Size stays blank both for shell folders and for directories or devices on disk. Both
        // tests are needed: a compressed file can be a folder to the shell while its disk
        // attributes say it is a file.
        if (nColumn == kListColumnModified)
            OnFormatFileDate(data.ftLastWriteTime, strText);
        else if ((pItemInfo->ulAttributes & SFGAO_FOLDER) == 0 &&
                 (data.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)) == 0)
            OnFormatFileSize(FileSize(data), strText);
        return strText;
    }
    default:
        return CString();
    }
}

// The index applies to the large and small system image lists alike, because the shell keeps both
// in the same order. That is why asking for the small icon is enough for every view.
int CZUVIShellList::OnGetItemIcon(int, LPZUVI_SHELLITEMINFO pItemInfo)
{
    SHFILEINFOW info{};
    if (pItemInfo == nullptr ||
        ::SHGetFileInfoW(reinterpret_cast<LPCWSTR>(pItemInfo->pidlFQ), 0, &info, sizeof info,
                         SHGFI_PIDL | SHGFI_SYSICONINDEX | SHGFI_SMALLICON | SHGFI_LINKOVERLAY) == 0)
        return -1;
    return info.iIcon;
}

void CZUVIShellList::OnFormatFileSize(ULONGLONG nSize, CString& strSize)
{
    strSize.Empty();
    // An override may supply its own text; whatever it leaves in strSize is final, without the "
    // KB" suffix being added.
    OnPrepareFileSize(nSize, strSize);
    if (!strSize.IsEmpty())
        return;
    if (nSize == 0)
        strSize = L"0";
    else
    {
        // Any started kilobyte counts, as in the shell's own views.
        CString strNumber;
        // A file of 1500 bytes gives 1500 / 1024 = 1, plus 1, so 2. An empty file has been handled
        // before and shows 0.
        strNumber.Format(L"%I64u", nSize / 1024 + 1);
        wchar_t szFormatted[256] = {};
        if (::GetNumberFormatW(LOCALE_USER_DEFAULT, LOCALE_NOUSEROVERRIDE, strNumber, nullptr, szFormatted, 255) > 0)
        {
            strSize = szFormatted;
            wchar_t szDecimal[8] = {};
            if (::GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, szDecimal, 8) > 0 && szDecimal[0] != 0)
            {
                // The user's number format adds decimals, turning 2 into "2.00" for instance.
                // Cutting at the last decimal separator leaves "2" and keeps the grouping of
                // thousands intact.
                const int nDecimal = strSize.ReverseFind(szDecimal[0]);
                if (nDecimal >= 0)
                    strSize = strSize.Left(nDecimal);
            }
        }
        else
            strSize = strNumber;
    }
    strSize += L" KB";
}

// Leaves strDate empty when the time cannot be converted, and the column then shows nothing. The
// local time uses the daylight-saving rule valid on that date, not the one in force today.
void CZUVIShellList::OnFormatFileDate(const FILETIME& time, CString& strDate)
{
    strDate.Empty();
    SYSTEMTIME utc{};
    SYSTEMTIME local{};
    if (!::FileTimeToSystemTime(&time, &utc) || !::SystemTimeToTzSpecificLocalTime(nullptr, &utc, &local))
        return;
    const COleDateTime date(local);
    // Reading the fields back detects a time that COleDateTime cannot represent exactly, which
    // would otherwise be displayed as a different date.
    if (date.GetYear() != local.wYear || date.GetMonth() != local.wMonth || date.GetDay() != local.wDay ||
        date.GetHour() != local.wHour || date.GetMinute() != local.wMinute || date.GetSecond() != local.wSecond)
        return;
    strDate = date.Format(DWORD(0), LOCALE_USER_DEFAULT);
}

// Gets the two records from the item data and returns a negative, zero or positive order. Size,
// date and type are read from the system on every comparison, so sorting by them costs far more
// than sorting by name.
int CZUVIShellList::OnCompareItems(LPARAM lParam1, LPARAM lParam2, int nColumn)
{
    auto pInfo1 = reinterpret_cast<LPZUVI_SHELLITEMINFO>(lParam1);
    auto pInfo2 = reinterpret_cast<LPZUVI_SHELLITEMINFO>(lParam2);
    if (pInfo1 == nullptr || pInfo2 == nullptr)
        return 0;
    switch (nColumn)
    {
    case kListColumnName:
    {
        if (pInfo1->pParentFolder == nullptr)
            return 0;
        const HRESULT hr = pInfo1->pParentFolder->CompareIDs(0, pInfo1->pidlRel, pInfo2->pidlRel);
        // CompareIDs puts a signed 16-bit order into the low word of the result. HRESULT_CODE
        // returns 0xFFFF as 65535, and the cast to short turns it back into -1; without it "less"
        // would be taken for "greater".
        return FAILED(hr) ? 0 : short(HRESULT_CODE(hr));
    }
    case kListColumnSize:
    case kListColumnModified:
    {
        WIN32_FILE_ATTRIBUTE_DATA data1{};
        WIN32_FILE_ATTRIBUTE_DATA data2{};
        if (!FileData(pInfo1, data1))
            return -1;
        if (!FileData(pInfo2, data2))
            return 1;
        return nColumn == kListColumnSize
                   ? CompareNumbers(FileSize(data1), FileSize(data2))
                   : CompareNumbers(FileTimeValue(data1.ftLastWriteTime), FileTimeValue(data2.ftLastWriteTime));
    }
    case kListColumnType:
    {
        SHFILEINFOW info1{};
        SHFILEINFOW info2{};
        if (::SHGetFileInfoW(reinterpret_cast<LPCWSTR>(pInfo1->pidlFQ), 0, &info1, sizeof info1,
                             SHGFI_TYPENAME | SHGFI_PIDL) == 0 ||
            ::SHGetFileInfoW(reinterpret_cast<LPCWSTR>(pInfo2->pidlFQ), 0, &info2, sizeof info2,
                             SHGFI_TYPENAME | SHGFI_PIDL) == 0)
            return 0;
        return ::lstrcmpiW(info1.szTypeName, info2.szTypeName);
    }
    default:
        return 0;
    }
}

BOOL CZUVIShellList::GetCurrentFolderPath(CString& strPath) const
{
    strPath = CZUVIShellManager::GetPath(m_pidlCurFQ);
    return !strPath.IsEmpty();
}

BOOL CZUVIShellList::GetCurrentFolderName(CString& strName) const
{
    strName = CZUVIShellManager::GetDisplayName(m_pidlCurFQ);
    return !strName.IsEmpty();
}

BOOL CZUVIShellList::GetItemPath(CString& strPath, int nItem) const
{
    LPZUVI_SHELLITEMINFO pItemInfo = ItemInfo(nItem);
    strPath = CZUVIShellManager::GetPath(pItemInfo != nullptr ? pItemInfo->pidlFQ : nullptr);
    return !strPath.IsEmpty();
}

// Walks the rows and lets the manager compare item lists, so the cost grows with the number of
// rows. Returns -1 for null or when no row matches.
int CZUVIShellList::FindItem(LPCITEMIDLIST pidlFQ) const
{
    if (pidlFQ == nullptr)
        return -1;
    const int nCount = const_cast<CZUVIShellList*>(this)->GetItemCount();
    for (int nItem = 0; nItem < nCount; ++nItem)
    {
        LPZUVI_SHELLITEMINFO pItemInfo = ItemInfo(nItem);
        if (pItemInfo != nullptr && CZUVIShellManager::IsSameItem(pItemInfo->pidlFQ, pidlFQ))
            return nItem;
    }
    return -1;
}

// Before the window exists the flags are just stored and take effect with the first fill.
void CZUVIShellList::SetEnumFlags(SHCONTF nFlags)
{
    if (nFlags == m_nTypes)
        return;
    m_nTypes = nFlags;
    if (GetSafeHwnd() != nullptr)
        Refresh();
}

BOOL CZUVIShellList::EnableShellNotifications(LONG nEventMask)
{
    // The mask is remembered as passed, before a default replaces 0. DisplayFolder can then repeat
    // the call for a new folder, and the default follows the item types set by then.
    m_nNotifyEvents = nEventMask;
    if (nEventMask == 0)
    {
        const BOOL bFolders = (m_nTypes & SHCONTF_FOLDERS) != 0;
        const BOOL bFiles = (m_nTypes & SHCONTF_NONFOLDERS) != 0;
        nEventMask = bFolders ? (bFiles ? 0x231FF : 0x231F8) : (bFiles ? 0x3007 : 0x3000);
    }
    return StartNotify(GetSafeHwnd(), nEventMask, FALSE);
}

// Lends the list's own item list, so bFree has to be FALSE; otherwise the caller would free the
// current folder's identity.
LPITEMIDLIST CZUVIShellList::GetNotifyItem(BOOL& bFree)
{
    bFree = FALSE;
    return m_pidlCurFQ;
}

LRESULT CZUVIShellList::OnShellNotify(WPARAM wParam, LPARAM lParam)
{
    return DispatchNotify(wParam, lParam);
}

void CZUVIShellList::OnShellChange(LPCITEMIDLIST pidl1, LPCITEMIDLIST pidl2, LONG nEvent)
{
    switch (nEvent)
    {
    case SHCNE_RENAMEITEM:
    case SHCNE_RENAMEFOLDER:
    {
        const int nItem = FindItem(pidl1);
        // The shell announces a move within a volume as a rename: an item moved into another folder
        // leaves this one, one moved in from another folder comes into it.
        const CString strFrom = ShellListParentPath(pidl1);
        const CString strTo = pidl2 != nullptr ? ShellListParentPath(pidl2) : CString();
        // With "C:\A" on display, a.txt moved to "C:\B" gives the parents "C:\A" and "C:\B": they
        // differ, and the row goes. Renamed to b.txt in place, both parents are "C:\A" and the row
        // is updated. If either path is empty, no move is assumed.
        const BOOL bMoved = !strFrom.IsEmpty() && !strTo.IsEmpty() && strFrom.CompareNoCase(strTo) != 0;
        if (nItem >= 0 && bMoved)
        {
            DeleteItem(nItem);
            // Deleting row 3 turns the old row 4 into row 3, so thumbnails stored by index would
            // show up on the wrong items.
            ClearThumbnails();
        }
        else if (nItem >= 0 && pidl2 != nullptr)
        {
            LPZUVI_SHELLITEMINFO pItemInfo = ItemInfo(nItem);
            SetItemText(nItem, kListColumnName, CZUVIShellManager::GetDisplayName(pidl2));
            // The event's item lists belong to the sender, so the record takes copies of its own:
            // the full list, and the relative one that binding, sorting and menus use.
            g_pShellManager->FreeItemList(pItemInfo->pidlFQ);
            g_pShellManager->FreeItemList(pItemInfo->pidlRel);
            pItemInfo->pidlFQ = g_pShellManager->DuplicateItemList(pidl2);
            pItemInfo->pidlRel = g_pShellManager->DuplicateItemList(pidl2, TRUE);
            SetItemTexts(nItem);
        }
        else if (nItem < 0 && pidl2 != nullptr)
        {
            // No row matched, so the event may concern the displayed folder itself. If its path
            // equals the old one, the list goes to the parent and then to the new path; should the
            // new path fail to parse, the parent remains on display.
            const CString strCurrent = CZUVIShellManager::GetPath(m_pidlCurFQ);
            const CString strNewPath = CZUVIShellManager::GetPath(pidl2);
            if (!strCurrent.IsEmpty() && strCurrent.CompareNoCase(CZUVIShellManager::GetPath(pidl1)) == 0 &&
                !strNewPath.IsEmpty())
            {
                DisplayParentFolder();
                DisplayFolderByPath(strNewPath);
            }
            else if (bMoved && strTo.CompareNoCase(CString(strCurrent).TrimRight(L"\\/")) == 0)
                Refresh();
        }
        break;
    }
    case SHCNE_CREATE:
    case SHCNE_MKDIR:
    case SHCNE_DRIVEADD:
    case SHCNE_UPDATEDIR:
    case SHCNE_UPDATEITEM:
        // These events can add items or change them in ways a single row does not cover, so the
        // folder is enumerated again.
        Refresh();
        break;
    case SHCNE_DELETE:
    case SHCNE_RMDIR:
    case SHCNE_DRIVEREMOVED:
    {
        const int nItem = FindItem(pidl1);
        if (nItem >= 0)
        {
            DeleteItem(nItem);
            ClearThumbnails();
        }
        break;
    }
    default:
        break;
    }
}

// Runs for single deletions and for DeleteAllItems, and is where a row's record is freed. Code
// that removes a row must not free the record as well, nor use it afterwards.
void CZUVIShellList::OnDeleteItem(NMHDR* pNMHDR, LRESULT* pResult)
{
    auto pView = reinterpret_cast<NMLISTVIEW*>(pNMHDR);
    if (const auto it = m_thumbnails.find(pView->iItem); it != m_thumbnails.end())
    {
        if (it->second != nullptr)
            ::DeleteObject(it->second);
        m_thumbnails.erase(it);
    }
    FreeItemInfo(reinterpret_cast<LPZUVI_SHELLITEMINFO>(pView->lParam));
    *pResult = 0;
}

void CZUVIShellList::OnDblClk(NMHDR*, LRESULT* pResult)
{
    const int nItem = GetNextItem(-1, LVNI_SELECTED);
    if (nItem >= 0)
        OpenItem(nItem);
    *pResult = 0;
}

void CZUVIShellList::OnReturn(NMHDR*, LRESULT* pResult)
{
    const int nItem = GetNextItem(-1, LVNI_FOCUSED);
    if (nItem >= 0)
        OpenItem(nItem);
    *pResult = 0;
}

BOOL CZUVIShellList::InvokeCommand(IContextMenu* pMenu, HMENU hMenu, UINT nCommand)
{
    CWaitCursor wait;
    CMINVOKECOMMANDINFO invoke{};
    invoke.cbSize = sizeof invoke;
    invoke.hwnd = GetParent() != nullptr ? GetParent()->GetSafeHwnd() : nullptr;
    // The shell expects the offset from the first identifier given to QueryContextMenu, not the
    // identifier itself: command 5 is passed as 4. A value that small in the verb pointer is read
    // as a number, not a string.
    invoke.lpVerb = MAKEINTRESOURCEA(nCommand - kListFirstMenuCommand);
    invoke.nShow = SW_SHOWNORMAL;
    if (FAILED(pMenu->InvokeCommand(&invoke)))
        return FALSE;
    // The parent hears about the command after it has been invoked successfully, and is given the
    // menu identifier and the list's handle.
    if (CWnd* pParent = GetParent())
        pParent->SendMessage(ZUVIM_ON_AFTER_SHELL_COMMAND, nCommand, LPARAM(GetSafeHwnd()));
    return TRUE;
}

// Opens a folder inside this list and starts another item through the default command of its shell
// menu, the same action a double-click in the shell performs.
void CZUVIShellList::OpenItem(int nItem)
{
    LPZUVI_SHELLITEMINFO pItemInfo = ItemInfo(nItem);
    if (pItemInfo == nullptr || pItemInfo->pParentFolder == nullptr || pItemInfo->pidlRel == nullptr)
        return;
    SFGAOF attributes = SFGAO_FOLDER;
    LPCITEMIDLIST pidlRel = pItemInfo->pidlRel;
    if (SUCCEEDED(pItemInfo->pParentFolder->GetAttributesOf(1, &pidlRel, &attributes)) && (attributes & SFGAO_FOLDER))
    {
        // DisplayFolder deletes the rows and with them this record, so nothing may touch pItemInfo
        // after the call.
        DisplayFolder(pItemInfo);
        return;
    }
    IContextMenu* pMenu = nullptr;
    if (FAILED(pItemInfo->pParentFolder->GetUIObjectOf(GetSafeHwnd(), 1, &pidlRel, IID_IContextMenu, nullptr,
                                                       reinterpret_cast<void**>(&pMenu))))
        return;
    HMENU hMenu = ::CreatePopupMenu();
    if (hMenu != nullptr && SUCCEEDED(pMenu->QueryContextMenu(hMenu, 0, kListFirstMenuCommand, kListLastMenuCommand,
                                                              CMF_DEFAULTONLY | CMF_EXPLORE)))
    {
        // The menu is built but not shown; it just serves to learn the default command's
        // identifier. A result of -1 means the item has no default, and nothing happens.
        const UINT nDefault = ::GetMenuDefaultItem(hMenu, FALSE, 0);
        if (nDefault != UINT(-1))
            InvokeCommand(pMenu, hMenu, nDefault);
    }
    if (hMenu != nullptr)
        ::DestroyMenu(hMenu);
    pMenu->Release();
}

void CZUVIShellList::OnContextMenu(CWnd*, CPoint point)
{
    // While the menu is open its loop keeps dispatching messages, so a second request could arrive
    // and overwrite the interface WindowProc is using.
    if (g_pListContextMenu != nullptr)
        return;
    if (!m_bContextMenu)
    {
        Default();
        return;
    }
    if (m_psfCurFolder == nullptr)
        return;
    int nHitItem = -1;
    // Coordinates of -1, -1 mean the menu was requested from the keyboard. It is then placed just
    // below the last selected row, and without a selection there is no menu.
    if (point.x == -1 && point.y == -1)
    {
        int nLast = -1;
        for (int nItem = GetNextItem(-1, LVNI_SELECTED); nItem >= 0; nItem = GetNextItem(nItem, LVNI_SELECTED))
            nLast = nItem;
        if (nLast < 0)
            return;
        CRect rect;
        GetItemRect(nLast, &rect, LVIR_BOUNDS);
        point = CPoint(rect.left, rect.bottom + 1);
        ClientToScreen(&point);
        nHitItem = nLast;
    }
    else
    {
        LVHITTESTINFO hit{};
        hit.pt = point;
        ScreenToClient(&hit.pt);
        nHitItem = int(SendMessage(LVM_HITTEST, 0, LPARAM(&hit)));
        if (nHitItem < 0 || (hit.flags & LVHT_ONITEM) == 0)
            return;
    }
    const UINT nSelected = GetSelectedCount();
    // At least one slot is needed, because the clicked item goes in first even when nothing is
    // selected. The loop's nTaken < nCount test keeps the selection within the array. The entries
    // are borrowed from the records, so just the array is freed at the end.
    const UINT nCount = nSelected != 0 ? nSelected : 1;
    auto ppidls = static_cast<LPCITEMIDLIST*>(::CoTaskMemAlloc(nCount * sizeof(LPCITEMIDLIST)));
    if (ppidls == nullptr)
        return;
    UINT nTaken = 0;
    ppidls[nTaken++] = ItemInfo(nHitItem)->pidlRel;
    for (int nItem = GetNextItem(-1, LVNI_SELECTED); nItem >= 0 && nTaken < nCount;
         nItem = GetNextItem(nItem, LVNI_SELECTED))
        if (nItem != nHitItem)
            ppidls[nTaken++] = ItemInfo(nItem)->pidlRel;

    IContextMenu* pMenu = nullptr;
    try
    {
        if (SUCCEEDED(m_psfCurFolder->GetUIObjectOf(GetSafeHwnd(), nTaken, ppidls, IID_IContextMenu, nullptr,
                                                    reinterpret_cast<void**>(&pMenu))))
        {
            // Submenus such as "Send to" are filled and drawn through messages to the owner
            // window. WindowProc can pass them on as soon as this pointer is set, so it has to be
            // set before the menu is tracked.
            pMenu->QueryInterface(IID_IContextMenu2, reinterpret_cast<void**>(&g_pListContextMenu));
            HMENU hMenu = ::CreatePopupMenu();
            if (hMenu != nullptr &&
                SUCCEEDED(pMenu->QueryContextMenu(hMenu, 0, kListFirstMenuCommand, kListLastMenuCommand, CMF_EXPLORE)))
            {
                const UINT nCommand = UINT(::TrackPopupMenu(hMenu, TPM_RETURNCMD | TPM_RIGHTBUTTON, point.x, point.y, 0,
                                                            GetSafeHwnd(), nullptr));
                // Fetched after the menu has closed, since a shell event handled meanwhile may
                // have freed the record that was there before.
                LPZUVI_SHELLITEMINFO pHitInfo = ItemInfo(nHitItem);
                if (nCommand != 0)
                {
                    // The default command on a single folder is carried out here, so the folder
                    // opens in this list instead of a window of the shell's own.
                    const BOOL bOpenFolder = nTaken == 1 && nCommand == ::GetMenuDefaultItem(hMenu, FALSE, 0) &&
                                             pHitInfo != nullptr && (pHitInfo->ulAttributes & SFGAO_FOLDER);
                    if (bOpenFolder)
                        DisplayFolder(pHitInfo);
                    else
                        InvokeCommand(pMenu, hMenu, nCommand);
                }
            }
            if (hMenu != nullptr)
                ::DestroyMenu(hMenu);
        }
    }
    catch (...)
    {
    }
    // Reached after an exception as well. Resetting the pointer ends the forwarding in WindowProc
    // and lets the next context menu open.
    if (g_pListContextMenu != nullptr)
        g_pListContextMenu->Release();
    g_pListContextMenu = nullptr;
    if (pMenu != nullptr)
        pMenu->Release();
    ::CoTaskMemFree(ppidls);
}

// While a shell menu is tracked, its messages for drawing, measuring and filling submenus go to
// the menu's handler and not to the list. Otherwise owner-drawn entries would stay blank.
LRESULT CZUVIShellList::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (g_pListContextMenu != nullptr &&
        (message == WM_DRAWITEM || message == WM_MEASUREITEM || message == WM_INITMENUPOPUP))
    {
        g_pListContextMenu->HandleMenuMsg(message, wParam, lParam);
        return 0;
    }
    return CZUVIListCtrl::WindowProc(message, wParam, lParam);
}

// The text is null when the edit was cancelled. The result stays 0 so that the control keeps its
// old label; after a successful rename RenameItem has already written the new one.
void CZUVIShellList::OnEndLabelEdit(NMHDR* pNMHDR, LRESULT* pResult)
{
    auto pInfo = reinterpret_cast<NMLVDISPINFOW*>(pNMHDR);
    if (pInfo->item.pszText != nullptr)
        RenameItem(pInfo->item.iItem, pInfo->item.pszText);
    *pResult = 0;
}

// Renames the file on disk first and then brings the record, the row and the partners up to date.
// Returns FALSE without moving anything for an invalid name, an item or folder without a path, or
// a name that equals the old one apart from letter case.
BOOL CZUVIShellList::RenameItem(int nItem, CString strName)
{
    strName.Trim();
    LPZUVI_SHELLITEMINFO pItemInfo = ItemInfo(nItem);
    if (pItemInfo == nullptr || g_pShellManager == nullptr || !CZUVIShellManager::IsValidFileName(strName))
        return FALSE;
    CString strFolder = CZUVIShellManager::GetPath(m_pidlCurFQ);
    const CString strOldPath = CZUVIShellManager::GetPath(pItemInfo->pidlFQ);
    if (strFolder.IsEmpty() || strOldPath.IsEmpty())
        return FALSE;
    strFolder = WithSeparator(strFolder);
    CZUVIShellTree* pTree = GetRelatedTree();
    // The tree and breadcrumb entries are looked up by the old item list, so this has to happen
    // before the move, after which that list is freed.
    HTREEITEM hTreeItem = pTree != nullptr ? pTree->FindItem(pItemInfo->pidlFQ) : nullptr;
    CZUVIShellBreadcrumb* pBreadcrumb = GetRelatedBreadcrumb();
    const HBREADCRUMBITEM hCrumb = pBreadcrumb != nullptr ? pBreadcrumb->FindItemByIDList(pItemInfo->pidlFQ) : nullptr;
    const CString strNewPath = strFolder + strName;
    if (strNewPath.CompareNoCase(strOldPath) == 0 || !::MoveFileW(strOldPath, strNewPath))
        return FALSE;
    LPITEMIDLIST pidlNew = nullptr;
    if (FAILED(g_pShellManager->ItemListFromPath(strNewPath, pidlNew)))
    {
        DeleteItem(nItem);
        return FALSE;
    }
    g_pShellManager->FreeItemList(pItemInfo->pidlFQ);
    g_pShellManager->FreeItemList(pItemInfo->pidlRel);
    pItemInfo->pidlFQ = pidlNew;
    pItemInfo->pidlRel = g_pShellManager->DuplicateItemList(pidlNew, TRUE);
    SetItemTexts(nItem);
    // A partner that receives shell notifications learns of the rename by itself, so it is updated
    // directly just when it does not listen.
    if (hTreeItem != nullptr && !pTree->IsNotifying())
        pTree->SetItemText(hTreeItem, strName);
    if (hCrumb != nullptr && !pBreadcrumb->IsNotifying())
        pBreadcrumb->SetItemText(hCrumb, strName);
    return TRUE;
}

// Creates the directory in the current folder and adds its row at once, without waiting for a
// shell event. It needs a current folder with a file-system path, so it returns FALSE in virtual
// folders.
BOOL CZUVIShellList::CreateNewFolder(LPCTSTR lpszName, LPSECURITY_ATTRIBUTES pSecurity, BOOL bSelect)
{
    CString strFolder = CZUVIShellManager::GetPath(m_pidlCurFQ);
    if (strFolder.IsEmpty() || lpszName == nullptr || g_pShellManager == nullptr || m_psfCurFolder == nullptr)
        return FALSE;
    CZUVIShellTree* pTree = GetRelatedTree();
    HTREEITEM hTreeItem = pTree != nullptr ? pTree->FindItem(m_pidlCurFQ) : nullptr;
    if (hTreeItem != nullptr && !pTree->ItemHasChildren(hTreeItem))
        hTreeItem = nullptr;
    CZUVIShellBreadcrumb* pBreadcrumb = GetRelatedBreadcrumb();
    const HBREADCRUMBITEM hCrumb = pBreadcrumb != nullptr ? pBreadcrumb->FindItemByIDList(m_pidlCurFQ) : nullptr;
    const CString strPath = WithSeparator(strFolder) + lpszName;
    if (!::CreateDirectoryW(strPath, pSecurity))
        return FALSE;
    LPITEMIDLIST pidlNew = nullptr;
    if (FAILED(g_pShellManager->ItemListFromPath(strPath, pidlNew)))
        return FALSE;
    ClearThumbnails();
    // Here pidlNew is the item's full list, so FALSE prevents it from being joined to the relative
    // one. The relative copy passes to the new record, while pidlNew stays owned by this method
    // and is freed after the breadcrumb has used it.
    const int nItem =
        InsertShellItem(m_psfCurFolder, pidlNew, g_pShellManager->DuplicateItemList(pidlNew, TRUE), FALSE);
    if (nItem >= 0 && hCrumb != nullptr && !pBreadcrumb->IsNotifying())
        pBreadcrumb->AddFolderItem(hCrumb, pidlNew, FALSE);
    g_pShellManager->FreeItemList(pidlNew);
    if (nItem < 0)
        return FALSE;
    if (bSelect)
    {
        EnsureVisible(nItem, FALSE);
        SetItemState(nItem, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    }
    if (hTreeItem != nullptr && !pTree->IsNotifying())
        pTree->AddChildFolder(hTreeItem, strPath);
    return TRUE;
}

// The partner is remembered by handle, not by pointer, so one destroyed earlier is noticed here.
// FromHandlePermanent finds just windows with a lasting MFC object, as the cast to the real class
// requires.
CZUVIShellTree* CZUVIShellList::GetRelatedTree() const
{
    if (m_hwndRelatedTree == nullptr || !::IsWindow(m_hwndRelatedTree))
        return nullptr;
    return DYNAMIC_DOWNCAST(CZUVIShellTree, CWnd::FromHandlePermanent(m_hwndRelatedTree));
}

CZUVIShellBreadcrumb* CZUVIShellList::GetRelatedBreadcrumb() const
{
    if (m_hwndRelatedBreadcrumb == nullptr || !::IsWindow(m_hwndRelatedBreadcrumb))
        return nullptr;
    return DYNAMIC_DOWNCAST(CZUVIShellBreadcrumb, CWnd::FromHandlePermanent(m_hwndRelatedBreadcrumb));
}

void CZUVIShellList::OnDestroy()
{
    ClearThumbnails();
    StopNotify();
    const int nCount = GetItemCount();
    // The records are freed while the control can still return them, before the base class takes
    // over. Zeroing the item data keeps a later delete notification from freeing a record a second
    // time.
    for (int nItem = 0; nItem < nCount; ++nItem)
    {
        FreeItemInfo(ItemInfo(nItem));
        SetItemData(nItem, 0);
    }
    // The tree holds this window's handle in turn, so it is cleared there before the window is
    // gone.
    if (CZUVIShellTree* pTree = GetRelatedTree())
        pTree->m_hwndRelatedList = nullptr;
    m_hwndRelatedTree = nullptr;
    m_hwndRelatedBreadcrumb = nullptr;
    ReleaseCurrentFolder();
    CZUVIListCtrl::OnDestroy();
}

// Another view, or auto-arrange switched on, places the items anew.
void CZUVIShellList::OnStyleChanged(int nStyleType, LPSTYLESTRUCT lpStyleStruct)
{
    CZUVIListCtrl::OnStyleChanged(nStyleType, lpStyleStruct);
    // The exclusive-or leaves the bits that differ. Switching auto-arrange off does not move the
    // items, so the cache survives that.
    const DWORD dwChanged = lpStyleStruct->styleOld ^ lpStyleStruct->styleNew;
    if (nStyleType == GWL_STYLE &&
        ((dwChanged & LVS_TYPEMASK) != 0 ||
         ((dwChanged & LVS_AUTOARRANGE) != 0 && (lpStyleStruct->styleNew & LVS_AUTOARRANGE) != 0)))
        ClearThumbnails();
}

// --- thumbnails ------------------------------------------------------------------------------------
// In large-icon view with auto-arrange each visible item asks for its thumbnail; one short-lived
// thread per process extracts them through the shell's image factory and hands each back on the
// list's own thread, where the cache lives.

std::atomic<bool> CZUVIShellList::s_bThumbnailThreadRunning{false};

void CZUVIShellList::EnableThumbnails(BOOL bEnable)
{
    m_bThumbnails = bEnable;
    // The image factory is reached through a function older systems lack; thumbnails are blended
    // through a function bound once per process, not yet when no image strip was made before.
    if (bEnable && g_pShellManager != nullptr)
        g_pShellManager->BindShellFunctions();
    if (bEnable)
        CZUVIToolBarImages::BindBlendFunctions();
    // Without a window the setting is just stored, and ShowsThumbnails takes it into account
    // later.
    if (GetSafeHwnd() == nullptr)
        return;
    ClearThumbnails();
    Invalidate();
}

// Thumbnails need the setting, large-icon view, auto-arrange, at least one item and the bound
// shell function. If one is missing, the rows keep their ordinary icons.
BOOL CZUVIShellList::ShowsThumbnails() const
{
    const DWORD dwStyle = GetStyle();
    return m_bThumbnails && (dwStyle & LVS_TYPEMASK) == LVS_ICON && (dwStyle & LVS_AUTOARRANGE) != 0 &&
           GetItemCount() > 0 && g_pShellManager != nullptr && g_pShellManager->m_pfnCreateItemFromIDList != nullptr;
}

// Frees the finished bitmaps and the cloned item lists still waiting, then moves to a new
// generation. A request started in generation 4 that returns in generation 5 is recognised by
// OnPrepareThumbnail, and its bitmap is dropped.
void CZUVIShellList::ClearThumbnails()
{
    for (const auto& [nItem, hBitmap] : m_thumbnails)
        if (hBitmap != nullptr)
            ::DeleteObject(hBitmap);
    m_thumbnails.clear();
    for (const auto& [nItem, pidl] : m_pendingThumbnails)
        ::ILFree(pidl);
    m_pendingThumbnails.clear();
    // What the running thread still brings belongs to the items as they were.
    ++m_nThumbnailGeneration;
}

// Answers whether the row has a thumbnail to draw and, if not, sees to it that one is requested.
// It returns without waiting; the row is redrawn when the bitmap arrives.
BOOL CZUVIShellList::IsCustomIconItem(int nItem)
{
    if (!ShowsThumbnails())
        return FALSE;
    // A null entry records that extraction was tried and gave nothing, so the row keeps its icon
    // and is not asked for again.
    if (const auto it = m_thumbnails.find(nItem); it != m_thumbnails.end())
        return it->second != nullptr;
    if (m_pendingThumbnails.count(nItem) != 0)
        return FALSE;
    CRect rectItem, rectClient;
    GetClientRect(rectClient);
    LPZUVI_SHELLITEMINFO pItemInfo = ItemInfo(nItem);
    // Rows outside the client area are passed over, so a large folder costs extraction time just
    // for what is scrolled into view.
    if (!GetItemRect(nItem, rectItem, LVIR_BOUNDS) || rectItem.bottom <= rectClient.top ||
        rectItem.top >= rectClient.bottom || pItemInfo == nullptr || pItemInfo->pidlFQ == nullptr)
        return FALSE;
    // If this list's thread is running, the item joins its queue with a cloned list that the queue
    // owns. If another list's thread is running, nothing is stored, and the item gets a new chance
    // at the next call.
    if (m_hThumbnailThread != 0)
        m_pendingThumbnails[nItem] = ::ILClone(pItemInfo->pidlFQ);
    else if (!s_bThumbnailThreadRunning)
        StartThumbnailThread(nItem, pItemInfo->pidlFQ);
    return FALSE;
}

BOOL CZUVIShellList::StartThumbnailThread(int nItem, LPCITEMIDLIST pidl)
{
    // The request carries all the thread needs, including its own item list and the function
    // pointer, so the thread does not read the list's members. Once the thread has started, it
    // owns the request and deletes it.
    auto* pRequest = new ThumbnailRequest{GetSafeHwnd(),
                                          m_sizeThumbnail,
                                          ::ILClone(pidl),
                                          nItem,
                                          nullptr,
                                          m_nThumbnailGeneration,
                                          g_pShellManager->m_pfnCreateItemFromIDList};
    // Set before the start, since a quick thread could otherwise finish and clear the flag first,
    // and it would then stay set for good.
    s_bThumbnailThreadRunning = true;
    const uintptr_t hThread = ::_beginthread(ThumbnailThreadProc, 0, pRequest);
    if (hThread == uintptr_t(-1))
    {
        s_bThumbnailThreadRunning = false;
        ::ILFree(pRequest->pidl);
        delete pRequest;
        return FALSE;
    }
    // Serves just as a sign that this list has a thread, because _beginthread closes the handle by
    // itself when the thread ends. The thread's closing message is handled on this same thread,
    // thus after this assignment.
    m_hThumbnailThread = hThread;
    return TRUE;
}

HBITMAP CZUVIShellList::ExtractThumbnail(const ThumbnailRequest& request)
{
    IShellItemImageFactory* pFactory = nullptr;
    if (FAILED(request.pfnCreateItem(request.pidl, IID_IShellItemImageFactory, reinterpret_cast<void**>(&pFactory))) ||
        pFactory == nullptr)
        return nullptr;
    HBITMAP hBitmap = nullptr;
    // This flag makes the call fail for a file without a thumbnail instead of supplying its icon.
    // The resulting null keeps the ordinary icon in place.
    if (FAILED(pFactory->GetImage(SIZE{request.size.cx, request.size.cy}, SIIGBF_THUMBNAILONLY, &hBitmap)))
        hBitmap = nullptr;
    pFactory->Release();
    return hBitmap;
}

// Extracts one thumbnail after another for a single list. The request is reused: the list takes
// the bitmap out and puts the next item in while SendMessage waits, so the two threads do not
// access it at the same time.
void __cdecl CZUVIShellList::ThumbnailThreadProc(void* pParam)
{
    auto* pRequest = static_cast<ThumbnailRequest*>(pParam);
    CallBorder(
        [pRequest]
        {
            const HWND hwndList = pRequest->hwndList;
            // COM has to be initialised on each thread that uses shell objects, and the
            // uninitialise call below is made just when this one succeeded.
            const HRESULT hrInit = ::CoInitialize(nullptr);
            if (SUCCEEDED(hrInit) && (pRequest->size.cx != 0 || pRequest->size.cy != 0))
            {
                while (pRequest->pidl != nullptr && ::IsWindow(hwndList))
                {
                    pRequest->hBitmap =
                        CallBorder(HBITMAP(nullptr), [pRequest] { return ExtractThumbnail(*pRequest); });
                    // Extraction can take long enough for the list to be destroyed meanwhile.
                    // Nobody would then take over the bitmap, so it is deleted here.
                    if (!::IsWindow(hwndList))
                    {
                        if (pRequest->hBitmap != nullptr)
                            ::DeleteObject(pRequest->hBitmap);
                        break;
                    }
                    // A result of 0 means the request now holds the next item; another value means
                    // the queue is empty and the thread may end.
                    if (::SendMessageW(hwndList, ZUVIM_PREPARE_THUMBNAIL, WPARAM(pRequest->nItem), LPARAM(pRequest)) !=
                        0)
                        break;
                }
            }
            if (SUCCEEDED(hrInit))
                ::CoUninitialize();
            // The null request tells the list that its thread is finished, so that a later item
            // can start a new one.
            if (::IsWindow(hwndList))
                ::SendMessageW(hwndList, ZUVIM_PREPARE_THUMBNAIL, 0, 0);
        });
    ::ILFree(pRequest->pidl);
    delete pRequest;
    s_bThumbnailThreadRunning = false;
}

LRESULT CZUVIShellList::OnPrepareThumbnail(WPARAM wParam, LPARAM lParam)
{
    auto* pRequest = reinterpret_cast<ThumbnailRequest*>(lParam);
    if (pRequest == nullptr)
    {
        m_hThumbnailThread = 0;
        return 0;
    }
    const int nItem = int(wParam);
    HBITMAP hBitmap = pRequest->hBitmap;
    // Taking the bitmap out of the request makes this side its owner: it is either stored in the
    // cache or deleted because the rows have changed since.
    pRequest->hBitmap = nullptr;
    if (pRequest->nGeneration != m_nThumbnailGeneration)
    {
        if (hBitmap != nullptr)
            ::DeleteObject(hBitmap);
    }
    else
    {
        // Alpha blending expects colours already multiplied by their alpha, so this is done once
        // on arrival instead of at each drawing.
        if (hBitmap != nullptr)
            CZUVIToolBarImages::PremultiplyBitmap(hBitmap);
        m_thumbnails[nItem] = hBitmap;
        CRect rectItem;
        if (hBitmap != nullptr && GetItemRect(nItem, rectItem, LVIR_BOUNDS))
            RedrawWindow(rectItem, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    }
    ::ILFree(pRequest->pidl);
    pRequest->pidl = nullptr;
    if (m_pendingThumbnails.empty())
        return 1;
    // Ownership of the cloned item list moves from the queue to the request. Stamping the current
    // generation is right, because ClearThumbnails empties the queue whenever it changes the
    // generation.
    const auto next = m_pendingThumbnails.begin();
    pRequest->nItem = next->first;
    pRequest->pidl = next->second;
    pRequest->nGeneration = m_nThumbnailGeneration;
    m_pendingThumbnails.erase(next);
    return 0;
}

// Paints the background first, so the area is filled even when there is no thumbnail to put on it.
void CZUVIShellList::OnDrawItemIcon(CDC* pDC, int nItem, CRect rectIcon)
{
    const HBRUSH hBackground = IsVisualManagerStyle()
                                   ? CZUVIVisualManager::GetCurrentManager()->GetListControlBkBrush(this)
                                   : HBRUSH(ZUVIGlobalData.windowBrush.GetSafeHandle());
    ::FillRect(pDC->GetSafeHdc(), rectIcon, hBackground);
    const auto it = m_thumbnails.find(nItem);
    if (it == m_thumbnails.end() || it->second == nullptr)
        return;
    BITMAP bitmap{};
    ::GetObjectW(it->second, sizeof bitmap, &bitmap);
    const CRect rectSource(0, 0, bitmap.bmWidth, std::abs(bitmap.bmHeight));
    // Centred in the icon area, never larger than it.
    const CSize size(std::min(rectSource.Width(), rectIcon.Width()), std::min(rectSource.Height(), rectIcon.Height()));
    // In an icon area from 0 to 100 both ways, a bitmap of 96 by 64 has its corner at 50 - 48 = 2
    // and 50 - 32 = 18.
    const CRect rectTarget(CPoint(rectIcon.CenterPoint().x - size.cx / 2, rectIcon.CenterPoint().y - size.cy / 2),
                           size);
    LPZUVI_SHELLITEMINFO pItemInfo = ItemInfo(nItem);
    // Hidden items are drawn at 127 of 255, about half strength. The attributes are queried just
    // when the list includes hidden items at all, which saves a shell call per drawing otherwise.
    const BOOL bDimmed = (m_nTypes & SHCONTF_INCLUDEHIDDEN) != 0 && pItemInfo != nullptr &&
                         (g_pShellManager->GetItemAttributes(pItemInfo->pidlFQ) & SFGAO_HIDDEN) != 0;
    CDC dcMemory;
    dcMemory.CreateCompatibleDC(pDC);
    // Declared after the memory DC, so it is destroyed before it; a bitmap should not be left
    // selected in a DC that is going away.
    CZUVIObjectSelector bitmapSelector(dcMemory, it->second);
    const BLENDFUNCTION blend{AC_SRC_OVER, 0, BYTE(bDimmed ? 127 : 255), AC_SRC_ALPHA};
    CZUVIToolBarImages::AlphaBlend(pDC->GetSafeHdc(), rectTarget, dcMemory.GetSafeHdc(), rectSource, blend);
}
