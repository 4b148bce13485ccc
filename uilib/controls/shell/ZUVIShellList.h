#pragma once
// A list view of one shell folder: opens folders in place, runs the default command of other
// items, shows the shell's context menu, renames in place and follows shell change notifications.
// A shell tree and a shell breadcrumb may follow the folder it shows.

#include "platform/mfc/Mfc.h"
#include "uilib/controls/lists/ZUVIListCtrl.h"
#include "uilib/controls/shell/ZUVIShellManager.h"

#include <atomic>
#include <map>

class CZUVIShellTree;
class CZUVIShellBreadcrumb;

class CZUVIShellList : public CZUVIListCtrl, public CZUVIShellNotifier
{
    DECLARE_DYNAMIC(CZUVIShellList)
    friend class CZUVIShellTree;
    friend class CZUVIShellBreadcrumb;

public:
    CZUVIShellList() = default;
    ~CZUVIShellList() override;

    virtual HRESULT Refresh() { return DisplayFolder(static_cast<LPZUVI_SHELLITEMINFO>(nullptr)); }
    // Null shows the current folder again.
    virtual HRESULT DisplayFolder(LPZUVI_SHELLITEMINFO pItemInfo);
    virtual HRESULT DisplayFolderByPath(LPCTSTR lpszPath);
    virtual HRESULT DisplayParentFolder();
    void DisplayFolderIfChanged(LPZUVI_SHELLITEMINFO pItemInfo);
    virtual void OpenItem(int nItem);

    BOOL GetCurrentFolderPath(CString& strPath) const;
    BOOL GetCurrentFolderName(CString& strName) const;
    BOOL GetItemPath(CString& strPath, int nItem) const;
    LPCITEMIDLIST GetCurrentItemIdList() const { return m_pidlCurFQ; }
    BOOL IsDesktop() const { return m_bIsDesktop; }
    int FindItem(LPCITEMIDLIST pidlFQ) const;

    void SetEnumFlags(SHCONTF nFlags);
    SHCONTF GetEnumFlags() const { return m_nTypes; }
    void EnableSortAfterFill(BOOL bEnable = TRUE) { m_bSortAfterFill = bEnable; }
    void EnableDisplay(BOOL bEnable = TRUE) { m_bDisplayEnabled = bEnable; }
    void EnableContextMenu(BOOL bEnable = TRUE) { m_bContextMenu = bEnable; }
    // Large-icon view with auto-arrange then shows the shell's thumbnails of the visible items.
    void EnableThumbnails(BOOL bEnable = TRUE);
    BOOL EnableShellNotifications(LONG nEventMask = 0);
    BOOL CreateNewFolder(LPCTSTR lpszName, LPSECURITY_ATTRIBUTES pSecurity = nullptr, BOOL bSelect = TRUE);
    BOOL RenameItem(int nItem, CString strName);
    static HIMAGELIST GetSystemImageList(BOOL bLarge);
    CZUVIShellTree* GetRelatedTree() const;
    CZUVIShellBreadcrumb* GetRelatedBreadcrumb() const;

    void PreSubclassWindow() override;
    int OnCompareItems(LPARAM lParam1, LPARAM lParam2, int nColumn) override;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    virtual void OnSetColumns();
    virtual CString OnGetItemText(int nItem, int nColumn, LPZUVI_SHELLITEMINFO pItemInfo);
    virtual int OnGetItemIcon(int nItem, LPZUVI_SHELLITEMINFO pItemInfo);
    virtual void OnFormatFileSize(ULONGLONG nSize, CString& strSize);
    virtual void OnFormatFileDate(const FILETIME& time, CString& strDate);
    virtual BOOL OnIncludeItem(LPZUVI_SHELLITEMINFO) { return TRUE; }
    virtual HRESULT EnumObjects(IShellFolder* pParentFolder, LPITEMIDLIST pidlParent);
    // May set the size text itself; the standard form follows when it stays empty.
    virtual void OnPrepareFileSize(ULONGLONG, CString&) {}

    // Thumbnails: an item with one cached is drawn by the list; the others ask the thread for one.
    BOOL IsCustomIconItem(int nItem) override;
    void OnDrawItemIcon(CDC* pDC, int nItem, CRect rectIcon) override;

    LPITEMIDLIST GetNotifyItem(BOOL& bFree) override;
    void OnShellChange(LPCITEMIDLIST pidl1, LPCITEMIDLIST pidl2, LONG nEvent) override;

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnDeleteItem(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnDblClk(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnReturn(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnEndLabelEdit(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    afx_msg LRESULT OnShellNotify(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnPrepareThumbnail(WPARAM wParam, LPARAM lParam);
    afx_msg void OnStyleChanged(int nStyleType, LPSTYLESTRUCT lpStyleStruct);
    DECLARE_MESSAGE_MAP()

    BOOL InitList();
    HRESULT BindFolder(LPZUVI_SHELLITEMINFO pItemInfo);
    void ReleaseCurrentFolder();
    int InsertShellItem(IShellFolder* pParentFolder, LPCITEMIDLIST pidlParent, LPITEMIDLIST pidlRel, BOOL bJoin);
    void SetItemTexts(int nItem);
    LPZUVI_SHELLITEMINFO ItemInfo(int nItem) const;
    void FreeItemInfo(LPZUVI_SHELLITEMINFO pItemInfo);
    void AfterFolderShown();
    BOOL InvokeCommand(IContextMenu* pMenu, HMENU hMenu, UINT nCommand);
    BOOL FileData(LPZUVI_SHELLITEMINFO pItemInfo, WIN32_FILE_ATTRIBUTE_DATA& data) const;

    // One extraction job, handed to the thumbnail thread and back through ZUVIM_PREPARE_THUMBNAIL.
    // The list is a copy owned by the request; a null list ends the thread.
    struct ThumbnailRequest
    {
        HWND hwndList;
        CSize size;
        LPITEMIDLIST pidl;
        int nItem;
        HBITMAP hBitmap;
        // The list's clearing count when the item was asked for; a later clearing drops the answer.
        UINT nGeneration;
        CZUVIShellManager::CreateItemFromIDListFn pfnCreateItem;
    };
    static void __cdecl ThumbnailThreadProc(void* pParam);
    static HBITMAP ExtractThumbnail(const ThumbnailRequest& request);
    BOOL ShowsThumbnails() const;
    BOOL StartThumbnailThread(int nItem, LPCITEMIDLIST pidl);
    void ClearThumbnails();

    BOOL m_bPassOwnWindow = FALSE;
    IShellFolder* m_psfCurFolder = nullptr;
    LPITEMIDLIST m_pidlCurFQ = nullptr;
    BOOL m_bContextMenu = TRUE;
    HWND m_hwndRelatedTree = nullptr;
    HWND m_hwndRelatedBreadcrumb = nullptr;
    BOOL m_bExpandTreeToCurrent = TRUE;
    BOOL m_bIsDesktop = FALSE;
    BOOL m_bDrivenByTree = FALSE;
    SHCONTF m_nTypes = SHCONTF(SHCONTF_FOLDERS | SHCONTF_NONFOLDERS);
    LONG m_nNotifyEvents = 0;
    BOOL m_bDisplayEnabled = TRUE;
    BOOL m_bSortAfterFill = FALSE;
    BOOL m_bThumbnails = FALSE;
    uintptr_t m_hThumbnailThread = 0;
    // Per item index: its thumbnail, or null when the shell has none.
    std::map<int, HBITMAP> m_thumbnails;
    CSize m_sizeThumbnail;
    UINT m_nThumbnailGeneration = 0;
    // Items waiting for the running thread, with copies of their lists.
    std::map<int, LPITEMIDLIST> m_pendingThumbnails;
    // One thumbnail thread at a time in the whole process.
    static std::atomic<bool> s_bThumbnailThreadRunning;
};
