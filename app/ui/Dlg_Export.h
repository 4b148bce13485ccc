#pragma once
// The export dialog: the user picks the result classes and the status column, then a writer
// thread writes the email table to a text or CSV file while the dialog shows its progress.

#include "app/ui/EmailTableExport.h"
#include "app/ui/ZUVIDialogEx.h"
#include "uilib/controls/buttons/ZUVIButton.h"
#include "uilib/controls/basic/ZUVIProgressCtrl.h"
#include "uilib/controls/basic/ZUVIStatic.h"

#include <thread>

// Posted by the writer thread when the file is complete or has failed.
inline constexpr UINT WM_EXPORT_DONE = 2025;

class CDlg_Export : public CZUVIDialogEx
{
public:
    static constexpr UINT IDD = 194;

    // The owner is the window the user started the export from; when it closes, that one is active again.
    CDlg_Export(int fileType, int total, CWnd* pParent = nullptr);
    ~CDlg_Export() override;

    BOOL OnInitDialog() override;
    // Writes to the given path with the boxes' current choice; false while an export runs.
    bool StartExport(const CString& path);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void OnCancel() override;
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnRowsAll();
    afx_msg void OnColumnsAll();
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg LRESULT OnExportDone(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    SExportChoice ReadChoice() const;
    void ShowNewestProgress();
    void FinishWriter();

    CString m_targetPath;
    int m_fileType;
    int m_total;
    CZUVIProgressCtrl m_progressBar;
    SExportProgress m_progress;
    SExportResult m_result;
    std::thread m_writer;
    CZUVIButton m_rowsAll;
    CZUVIButton m_valid;
    CZUVIButton m_invalid;
    CZUVIButton m_columnsAll;
    CZUVIButton m_email;
    CZUVIButton m_status;
    CZUVIButton m_unchecked;
    CZUVIStatic m_text;
};
