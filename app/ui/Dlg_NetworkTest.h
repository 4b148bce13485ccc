#pragma once
// The network test: the machine's DNS servers and a time-stamped transcript of a TCP exchange
// with port 25 and a UDP exchange with port 53 of the test host. It starts by itself and can be
// repeated; it cannot close while a test thread runs.

#include "app/ui/ZUVIDialogEx.h"
#include "app/ui/ZUVIEditEx.h"
#include "uilib/controls/buttons/ZUVIButton.h"
#include "uilib/controls/basic/ZUVIStatic.h"

#include <atomic>
#include <string>
#include <thread>

class CDlg_NetworkTest : public CZUVIDialogEx
{
public:
    static constexpr UINT IDD = 11074;

    explicit CDlg_NetworkTest(std::string testHost, CWnd* pParent = nullptr);
    ~CDlg_NetworkTest() override;

    BOOL OnInitDialog() override;
    bool IsTesting() const { return m_pendingTests > 0; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnCancel() override;
    afx_msg void OnStart();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    DECLARE_MESSAGE_MAP()

private:
    void AppendLog();
    void JoinTests();
    void EnableButtons(BOOL bEnable);

    std::string m_testHost;
    CZUVIStatic m_prompt;
    CZUVIEditEx m_log;
    CZUVIButton m_start;
    CZUVIButton m_cancel;
    CString m_logText;
    std::atomic<int> m_pendingTests{0};
    std::thread m_tcpTest;
    std::thread m_udpTest;
};
