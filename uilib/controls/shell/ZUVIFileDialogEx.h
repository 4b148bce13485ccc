#pragma once
// The library's Open and Save As dialog, drawn with the library's controls and the current theme.
// Its content is a CZUVIFilePane; callers may change the file-name record (m_ofn) between
// construction and DoModal, and read it back after OK.

#include "platform/mfc/Mfc.h"
#include "uilib/controls/dialogs/ZUVIDialog.h"
#include "uilib/controls/shell/ZUVIFilePane.h"

#include <commdlg.h>

#include <memory>

class CZUVIFileDialogEx : public CZUVIDialog
{
    DECLARE_DYNAMIC(CZUVIFileDialogEx)
    friend class CZUVIFilePane;

public:
    enum
    {
        IDD = 17382
    };

    CZUVIFileDialogEx(BOOL bOpenFileDialog, LPCTSTR lpszDefExt = nullptr, LPCTSTR lpszFileName = nullptr,
                      DWORD dwFlags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, LPCTSTR lpszFilter = nullptr,
                      CWnd* pParentWnd = nullptr, DWORD dwUnused = 0, BOOL bUnused = TRUE,
                      const ZUVIFILEDIALOGOPTIONS* pOptions = nullptr, UINT nIDTemplate = 0);

    INT_PTR DoModal() override;
    // The chosen file's full path, after OK.
    void GetPathName(CString& strPath) const { strPath = m_pPane->GetPathName(); }
    CZUVIFilePane& GetPane() { return *m_pPane; }

    OPENFILENAMEW m_ofn{};

    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    virtual UINT GetPaneHolderID() const { return IDC_PANE_HOLDER; }
    // A hook for derived dialogs: the list's selection or folder changed.
    virtual void OnPaneNotify(CZUVIShellList*, int, LPCTSTR, BOOL) {}

    void ApplyTexts();

    static constexpr UINT IDC_PANE_HOLDER = 16970;
    std::unique_ptr<CZUVIFilePane> m_pPane;
    BOOL m_bOpenFileDialog = TRUE;
    BOOL m_bLibraryTemplate = FALSE;
};
