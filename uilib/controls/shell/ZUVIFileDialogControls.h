/*
 * Adapts the library's bar and shell controls to the file dialog, one derived class for each
 * control. The pane drives them: it creates them, gives the list its filter patterns and opens or
 * ends address editing in the breadcrumb. The list keeps a reference to its CZUVIFilePane and the
 * toolbar has GetPane, so both have a way back to it. The breadcrumb, tree and list each override
 * a hook that is handed single shell items.
 */
#pragma once
// The file dialog's own kinds of the library's controls: its navigation bar and view-style button,
// the address breadcrumb, the splitter between tree and list, the folder tree and the file list.

#include "platform/mfc/Mfc.h"
#include "uilib/bars/menubuttons/ZUVIToolbarMenuButton.h"
#include "uilib/controls/shell/ZUVIExplorerToolBar.h"
#include "uilib/controls/shell/ZUVIShellBreadcrumb.h"
#include "uilib/controls/shell/ZUVIShellList.h"
#include "uilib/controls/shell/ZUVIShellTree.h"
#include "uilib/controls/basic/ZUVISplitterWnd.h"

#include <vector>

class CZUVIFilePane;

class CZUVIFileDialogExplorerToolBar : public CZUVIExplorerToolBar
{
    DECLARE_DYNCREATE(CZUVIFileDialogExplorerToolBar)

public:
    void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override;
    COLORREF GetTransparentColor() const override;
    BOOL LookupButtonShortcut(CZUVIToolbarButton* pButton, CString& strShortcut) override;
    BOOL QueryOwnerFrame(CZUVIToolbarButton* pButton, CString& strText) override;
    void RestoreFocus() override;

protected:
    void OnAfterFillBackground(CDC* pDC) override;
    CZUVIFilePane* GetPane() const;
};

// The view-style drop-down: the view mode's image, and its menu always complete.
class CZUVIFileDialogViewStyleMenuButton : public CZUVIToolbarMenuButton
{
    DECLARE_DYNCREATE(CZUVIFileDialogViewStyleMenuButton)

public:
    // DECLARE_DYNCREATE creates objects through the default constructor, so it must stay although
    // the pane uses the one below.
    CZUVIFileDialogViewStyleMenuButton() = default;
    CZUVIFileDialogViewStyleMenuButton(UINT nID, HMENU hMenu) : CZUVIToolbarMenuButton(nID, hMenu, -1) {}

    void OnDraw(CDC* pDC, const CRect& rect, CZUVIToolBarImages* pImages, BOOL bHorz = TRUE,
                BOOL bCustomizeMode = FALSE, BOOL bHighlight = FALSE, BOOL bDrawBorder = TRUE,
                BOOL bGrayDisabledButtons = TRUE) override;
    BOOL OpenMenu(CWnd* pWnd = nullptr) override;
    BOOL IsPersonalized() const override { return FALSE; }
};

class CZUVIFileDialogShellBreadcrumb : public CZUVIShellBreadcrumb
{
    DECLARE_DYNAMIC(CZUVIFileDialogShellBreadcrumb)

public:
    CZUVIFileDialogShellBreadcrumb();

    // The pane ends an edit only after asking IsEditing, and calls the first of these two for its
    // address keys.
    void BeginAddressEditing() { BeginEditPath(); }
    void EndAddressEditing() { EndEditPath(); }

protected:
    BOOL IsItemExcluded(IShellFolder* pParentFolder, LPCITEMIDLIST pidlRel) override;
};

class CZUVIFileDialogSplitterWnd : public CZUVISplitterWnd
{
    DECLARE_DYNCREATE(CZUVIFileDialogSplitterWnd)

protected:
    afx_msg LRESULT OnChangeCurrentFolder(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()
};

class CZUVIFileDialogShellTree : public CZUVIShellTree
{
    DECLARE_DYNAMIC(CZUVIFileDialogShellTree)

public:
    CZUVIFileDialogShellTree();

protected:
    BOOL OnFilterItem(IShellFolder* pParentFolder, LPCITEMIDLIST pidlRel) override;
};

class CZUVIFileDialogShellList : public CZUVIShellList
{
    DECLARE_DYNAMIC(CZUVIFileDialogShellList)

public:
    // Stores a reference, so the pane must outlive the list. The pane passes itself while it is
    // still being constructed, so its members must not be used in here.
    explicit CZUVIFileDialogShellList(CZUVIFilePane& pane);

    // An empty string stands for the pattern "*.*". The pane passes FALSE during start-up, when no
    // folder is selected yet, and TRUE when the user picks another type.
    void SetFilter(LPCTSTR lpszPatterns, BOOL bRefresh);
    void SetTypedPattern(LPCTSTR lpszPattern, BOOL bRefresh);
    const CString& GetTypedPattern() const { return m_strTypedPattern; }
    ULONG GetItemAttributesAt(int nItem) const;
    HRESULT Refresh() override;
    void OpenItem(int nItem) override;

protected:
    BOOL OnIncludeItem(LPZUVI_SHELLITEMINFO pItemInfo) override;
    BOOL MatchesPatterns(const CString& strName) const;

    CZUVIFilePane& m_pane;
    std::vector<CString> m_patterns;
    CString m_strTypedPattern;
};
