/*
 * Declares a dialog class whose handlers and OK steps share the folder shown, the history, the
 * file type and the item waiting to be opened. ValidateAndAccept is the way to a result: it takes
 * the name text, lets ApplyPattern or OpenFolderPath deal with patterns and folders, and passes a
 * file through ConfirmChoice to Accept. TRUE comes back only after Accept has filled m_ofn and the
 * result strings. FALSE covers refusals as well as successful filtering or navigation, so a caller
 * cannot take it for an error.
 */
#pragma once
// The content of the library's file dialog: navigation bar with address breadcrumb, folder tree and
// file list side by side, the file-name box and the file-type box. It validates the user's choice
// and fills the file-name record; it can also stand in a place-holder control of another dialog.

#include "platform/mfc/Mfc.h"
#include "uilib/controls/edits/ZUVIComboBox.h"
#include "uilib/controls/dialogs/ZUVIDialog.h"
#include "uilib/controls/shell/ZUVIFileDialogControls.h"

#include <commdlg.h>

#include <vector>

// Optional settings of the file dialog. Three-state values: 0 no, 1 yes, 2 as Explorer is set.
struct ZUVIFILEDIALOGOPTIONS
{
    BOOL bShowRecentFiles = FALSE;
    int nShowHiddenFiles = 2;
    int nShowHiddenFolders = 2;
    int nShowThumbnails = 2;
    int nExpandToCurrentFolder = 2;
    CString strCaption;
    CString strOkText;
};

class CZUVIFileDialogEx;

class CZUVIFilePane : public CZUVIDialog
{
    DECLARE_DYNAMIC(CZUVIFilePane)
    friend class CZUVIFileDialogEx;

public:
    enum
    {
        IDD = 17381
    };
    static constexpr int kMaxHistory = 20;
    // Size in characters, closing zero included. Accept refuses a path of 260 characters or more,
    // so the longest one it takes has 259.
    static constexpr int kPathChars = 260;

    CZUVIFilePane(BOOL bOpenFileDialog, LPCTSTR lpszDefExt, LPCTSTR lpszFileName, DWORD dwFlags, LPCTSTR lpszFilter,
                  CWnd* pParentWnd, const ZUVIFILEDIALOGOPTIONS* pOptions);
    ~CZUVIFilePane() override;

    BOOL CreateInPlace(CWnd* pPlaceHolder, const CRect& rect);
    // TRUE when the choice is valid; the record then holds the result.
    BOOL ValidateAndAccept();
    // Runs the dialog's OK; FALSE outside the library's file dialog.
    virtual BOOL RequestOK();
    virtual void OnPaneNotify(CZUVIShellList* pList, int nItem, LPCTSTR lpszPath, BOOL bFolder);
    BOOL GetToolTipText(UINT nCommand, CString& strText) const;
    BOOL IsFolderItem(int nItem) const;
    BOOL IsInitialised() const { return m_bInitialised; }

    // Flags, lpstrDefExt and nMaxFile steer the steps of OK. Accept writes the result through the
    // buffer pointers held here, so those buffers must live as long as the pane can be accepted.
    OPENFILENAMEW m_ofn{};
    const CString& GetCurrentFolder() const { return m_strCurrentFolder; }
    const CString& GetPathName() const { return m_strPathName; }
    int GetViewMode() const;
    int GetHistoryCount() const { return int(m_history.size()); }
    int GetHistoryPosition() const { return m_nHistoryPosition; }
    CZUVIFileDialogShellList& GetList() { return m_wndList; }
    CZUVIFileDialogShellTree& GetTree() { return m_wndTree; }
    CZUVIFileDialogShellBreadcrumb& GetBreadcrumb() { return m_wndBreadcrumb; }
    CZUVIFileDialogExplorerToolBar& GetToolBar() { return m_wndToolBar; }
    CZUVIFileDialogSplitterWnd& GetSplitter() { return m_wndSplitter; }

    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    struct HistoryEntry
    {
        // A raw pointer: copying an entry, as the vector does when it grows, copies the address
        // and not the list behind it.
        LPITEMIDLIST pidl;
        CString strFolder;
    };

    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    // Enter inside the pane does not close it.
    void OnOK() override {}
    void OnCancel() override;

    afx_msg void OnTypeChange();
    afx_msg void OnNameChange();
    afx_msg void OnDestroy();
    afx_msg void OnAddressCommand() {}
    afx_msg LRESULT OnFolderChanged(WPARAM wParam, LPARAM lParam);
    afx_msg void OnUp();
    afx_msg void OnUpdateUp(CCmdUI* pCmdUI);
    afx_msg void OnBack();
    afx_msg void OnUpdateBack(CCmdUI* pCmdUI);
    afx_msg void OnForward();
    afx_msg void OnUpdateForward(CCmdUI* pCmdUI);
    afx_msg void OnNewFolder();
    afx_msg void OnViewCommand(UINT nID);
    afx_msg void OnUpdateViewCommand(CCmdUI* pCmdUI);
    afx_msg void OnChangeView();
    afx_msg void OnRefresh();
    DECLARE_MESSAGE_MAP()

    // Steps of the initialisation.
    void ResolveOptions();
    BOOL CreateToolBar();
    void CreateBreadcrumb();
    BOOL CreateSplitterAndViews();
    void ReadFilters();
    CString ChooseInitialFolder();
    void SelectInitialFolder(const CString& strFolder);
    void FillBoxes();
    void AddLayoutAnchors();

    // Steps of OK.
    CString TakeNameText();
    // Returns FALSE in every case, because a pattern never yields a file; ValidateAndAccept passes
    // that straight on.
    BOOL ApplyPattern(const CString& strText);
    CString BuildFullPath(const CString& strText) const;
    BOOL OpenFolderPath(const CString& strPath);
    // FALSE means that a shortcut was handed to the breadcrumb and OK ends there. On TRUE, strPath
    // may have been replaced by the shortcut's target.
    BOOL ResolveExistingFile(CString& strPath, BOOL& bReadOnly);
    CString AddDefaultExtension(const CString& strPath) const;
    BOOL ConfirmChoice(const CString& strPath, BOOL bExists, BOOL bReadOnly);
    BOOL Accept(const CString& strPath);
    BOOL FillMultipleSelection();
    int ShowMessage(UINT nFormatID, const CString& strPath, UINT nType);

    void OnListItemChanged(const NMLISTVIEW& info);
    void ShowMultipleSelection();
    void GoToHistory(int nPosition);
    void RecordHistory();
    void SetViewMode(int nMode);
    void AfterFilterChange();
    BOOL IsEditingLabel() const;
    static CString LastName(CString strFolder);

    CStatic m_wndToolBarHolder;
    CStatic m_wndSplitterHolder;
    CZUVIComboBox m_wndTypeBox;
    CZUVIComboBox m_wndNameBox;
    CZUVIFileDialogExplorerToolBar m_wndToolBar;
    CZUVIFileDialogShellBreadcrumb m_wndBreadcrumb;
    CZUVIFileDialogSplitterWnd m_wndSplitter;
    CZUVIFileDialogShellList m_wndList;
    CZUVIFileDialogShellTree m_wndTree;
    ZUVIFILEDIALOGOPTIONS m_options;
    BOOL m_bOpenFileDialog = TRUE;
    // Zero-based index into m_filterPatterns, while m_ofn.nFilterIndex counts from one; -1 means
    // that no type is chosen.
    int m_nFilterIndex = -1;
    // An entry may hold several patterns parted by semicolons, such as "*.txt;*.log";
    // AddDefaultExtension looks at the first one.
    std::vector<CString> m_filterPatterns;
    // While this is not empty, OK uses it in place of the text in the name box.
    CString m_strNameText;
    // Must end in a separator, since names are appended directly: "C:\Docs\" and "a.txt" give
    // "C:\Docs\a.txt".
    CString m_strCurrentFolder;
    std::vector<HistoryEntry> m_history;
    int m_nHistoryPosition = -1;
    BOOL m_bRecordHistory = TRUE;
    // List item that the next OK opens instead of judging the name; -1 when there is none. It is
    // used once and then reset.
    int m_nItemToOpen = -1;
    BOOL m_bInitialised = FALSE;
    std::wstring m_filter;
    CString m_strDefExt;
    wchar_t m_szFile[kPathChars] = {};
    wchar_t m_szTitle[kPathChars] = {};
    // This string and the three below are set together by Accept, so they change only when a
    // choice goes through.
    CString m_strPathName;
    CString m_strFileTitle;
    CString m_strExtension;
    CString m_strFileName;
};
