/*
 * Joins a tree control with a shell change notifier, so control enters through window messages,
 * reflected notifications and OnShellChange. Per-item data is an LPZUVI_SHELLITEMINFO record
 * reached through ItemInfo, and folders are addressed by item ID list or by path string. Derived
 * classes shape the content through the virtual text, icon, filter and enumeration hooks. The
 * linked list control is a friend, so it can reach the protected members too.
 */
#pragma once
// A folder tree of the shell namespace rooted at the Desktop, loading each level when it is
// expanded and dropping it on collapse. Linked to a shell list it shows the selected folder there.

#include "platform/mfc/Mfc.h"
#include "uilib/controls/shell/ZUVIShellManager.h"
#include "uilib/controls/lists/ZUVITreeCtrl.h"

class CZUVIShellList;

class CZUVIShellTree : public CZUVITreeCtrl, public CZUVIShellNotifier
{
    DECLARE_DYNAMIC(CZUVIShellTree)
    friend class CZUVIShellList;

public:
    CZUVIShellTree() = default;

    void Refresh();
    void SetFlags(SHCONTF nFlags, BOOL bRefresh = TRUE);
    SHCONTF GetFlags() const { return m_nFlags; }
    void SetRelatedList(CZUVIShellList* pList, BOOL bDeferKeyboardSelection = FALSE, BOOL bExpandTree = TRUE);
    CZUVIShellList* GetRelatedList() const;
    void EnableContextMenu(BOOL bEnable = TRUE) { m_bContextMenu = bEnable; }
    // The tree's window becomes the owner of any window the shell shows while enumerating.
    void PassOwnWindowToShell(BOOL bPass = TRUE) { m_bPassOwnWindow = bPass; }

    // The two overloads differ only in pointer type, so a bare nullptr argument is ambiguous and
    // does not compile; cast it to the form meant.
    BOOL SelectPath(LPCITEMIDLIST pidlFQ, BOOL bExpand = TRUE);
    BOOL SelectPath(LPCTSTR lpszPath, BOOL bExpand = TRUE);
    BOOL GetItemPath(CString& strPath, HTREEITEM hItem = nullptr);
    HTREEITEM FindItem(LPCITEMIDLIST pidlFQ, HTREEITEM hStart = nullptr);
    HTREEITEM FindComputerItem();
    HTREEITEM AddChildFolder(HTREEITEM hParent, LPCTSTR lpszPath);
    void SetItemText(HTREEITEM hItem, LPCTSTR lpszText);
    void RefillExpandedItem(HTREEITEM hItem);
    BOOL ShowSelectedInList();
    BOOL EnableShellNotifications(LONG nEventMask = 0);
    BOOL RenameItem(HTREEITEM hItem, CString strName);
    BOOL IsSelectionPending() const { return m_bSelectionPending; }

    // MFC calls this both for a window it creates and for an existing dialog control it
    // subclasses. OnCreate is reached only in the first case, because a subclassed control has
    // already had its WM_CREATE.
    void PreSubclassWindow() override;

    virtual CString OnGetItemText(LPZUVI_SHELLITEMINFO pItemInfo);
    virtual int OnGetItemIcon(LPZUVI_SHELLITEMINFO pItemInfo, BOOL bSelected);

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    // TRUE leaves the item out.
    virtual BOOL OnFilterItem(IShellFolder*, LPCITEMIDLIST) { return FALSE; }
    virtual HRESULT EnumObjects(HTREEITEM hParent, IShellFolder* pParentFolder, LPITEMIDLIST pidlParent);
    // Orders two children of one folder as their folder does.
    static int CALLBACK CompareItemsProc(LPARAM lParam1, LPARAM lParam2, LPARAM lParamSort);

    LPITEMIDLIST GetNotifyItem(BOOL& bFree) override;
    void OnShellChange(LPCITEMIDLIST pidl1, LPCITEMIDLIST pidl2, LONG nEvent) override;

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnItemExpanding(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnDeleteItem(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnDestroy();
    afx_msg void OnEndLabelEdit(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg LRESULT OnShellNotify(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    void InitTree();
    void InsertRootItem();
    BOOL PopulateItem(HTREEITEM hItem);
    HTREEITEM InsertShellItem(HTREEITEM hParent, IShellFolder* pParentFolder, LPCITEMIDLIST pidl, LPITEMIDLIST pidlRel,
                              BOOL bJoin);
    LPZUVI_SHELLITEMINFO ItemInfo(HTREEITEM hItem) const;
    BOOL IsItemOf(HTREEITEM hItem, LPCITEMIDLIST pidlFQ) const;
    IShellFolder* BindItemFolder(LPZUVI_SHELLITEMINFO pItemInfo);
    void ReplaceItemLists(HTREEITEM hItem, LPCITEMIDLIST pidlFQ);
    HTREEITEM ParentItemOf(LPCITEMIDLIST pidl);
    void CollapseWithReset(HTREEITEM hItem);
    BOOL IsExpanded(HTREEITEM hItem);
    void ShowShellContextMenu(CPoint point);
    BOOL SelectPathItem(LPCITEMIDLIST pidlFQ, BOOL bExpand);

    BOOL m_bContextMenu = TRUE;
    BOOL m_bPassOwnWindow = FALSE;
    // Kept as a window handle, not an object pointer, so GetRelatedList has to turn it back into a
    // CZUVIShellList. Null until a list is linked.
    HWND m_hwndRelatedList = nullptr;
    BOOL m_bSelectingPath = FALSE;
    // A bit mask: with SHCONTF_FOLDERS alone, files are not requested. To request hidden folders
    // as well, combine it as SHCONTF_FOLDERS | SHCONTF_INCLUDEHIDDEN.
    SHCONTF m_nFlags = SHCONTF_FOLDERS;
    BOOL m_bDeferKeyboardSelection = FALSE;
    BOOL m_bSelectionPending = FALSE;
};
