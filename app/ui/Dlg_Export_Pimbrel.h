#pragma once
// The hand-off's message dialog: runs the writer and shows its newest status line; it closes
// after five seconds or on Ok, but never before the writer has ended.

#include "app/ui/SiblingHandoff.h"
#include "app/ui/ZUVIDialogEx.h"
#include "uilib/controls/dialogs/ZUVIInfoBoxCtrl.h"

#include <atomic>
#include <thread>

class CDlg_Export_Pimbrel : public CZUVIDialogEx
{
public:
    static constexpr UINT IDD = 351;

    explicit CDlg_Export_Pimbrel(SHandoffJob job, CWnd* pParent = nullptr);
    ~CDlg_Export_Pimbrel() override;

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void OnCancel() override { OnOK(); }
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    DECLARE_MESSAGE_MAP()

private:
    void ShowStatusLines();
    void CloseOnceWritten();

    SHandoffJob m_job;
    CZUVIInfoBoxCtrl m_infoBox;
    std::thread m_writer;
    std::atomic<bool> m_written{false};
    bool m_closeAsked = false;
};
