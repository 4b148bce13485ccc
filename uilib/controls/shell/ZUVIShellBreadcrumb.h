#pragma once
// The breadcrumb bound to the shell namespace: the Desktop is the root, every item a shell folder
// whose sub-folders are enumerated when first needed; a typed path is completed against the
// current folder. It can drive a shell list, which then shows the selected folder.

#include "uilib/controls/shell/ZUVIBreadcrumb.h"
#include "uilib/controls/shell/ZUVIShellManager.h"

#include <vector>

class CZUVIShellList;

class CZUVIShellBreadcrumb : public CZUVIBreadcrumb, public CZUVIShellNotifier
{
    DECLARE_DYNAMIC(CZUVIShellBreadcrumb)

public:
    CZUVIShellBreadcrumb() = default;

    BOOL SelectPathItem(LPCTSTR lpszPath, TCHAR cDelimiter = L'\\') override;
    CString GetItemPath(HBREADCRUMBITEM hItem, TCHAR cDelimiter = L'\\') const override;
    virtual BOOL SelectRootFolder();

    HBREADCRUMBITEM FindItemByIDList(LPCITEMIDLIST pidlFQ);
    BOOL SelectItemByIDList(LPCITEMIDLIST pidlFQ);
    BOOL AddFolderItem(HBREADCRUMBITEM hParent, LPCITEMIDLIST pidlFQ, BOOL bCheckDuplicate);
    void SetRelatedList(CZUVIShellList* pList);
    void SetFlags(SHCONTF nFlags);
    SHCONTF GetFlags() const { return m_nFlags; }
    BOOL EnableShellNotifications(LONG nEventMask = 0);

protected:
    void OnInitRoot() override;
    void OnSelectionChanged(HBREADCRUMBITEM hItem) override;
    void OnRequestChildren(HBREADCRUMBITEM hItem) override;
    // The base's edit, completing file-system names from the selected folder on.
    CZUVIEdit* CreateInplaceEdit(const CRect& rect, CWnd* pParent, UINT nID) override;
    BOOL ValidatePath(CString& strPath) override;
    virtual void OnAddChildItems(HBREADCRUMBITEM, std::vector<BREADCRUMBITEMINFO>&) {}
    virtual BOOL IsItemExcluded(IShellFolder*, LPCITEMIDLIST) { return FALSE; }

    LPITEMIDLIST GetNotifyItem(BOOL& bFree) override;
    void OnShellChange(LPCITEMIDLIST pidl1, LPCITEMIDLIST pidl2, LONG nEvent) override;
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    void FillItemInfo(BREADCRUMBITEMINFO& info, LPITEMIDLIST pidlRel, IShellFolder* pParentFolder,
                      LPCITEMIDLIST pidlParent, BOOL bJoin);
    LPZUVI_SHELLITEMINFO ItemRecord(HBREADCRUMBITEM hItem) const;
    static void FreeRecord(LPZUVI_SHELLITEMINFO pRecord);

    CZUVIShellList* m_pRelatedList = nullptr;
    SHCONTF m_nFlags = SHCONTF_FOLDERS;
    BOOL m_bPassOwnWindow = FALSE;
};
