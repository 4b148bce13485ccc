#pragma once
// The monitor panel's content: start and running time of the current run, its four counters
// (refreshed once a second from the main list's pool) and links to the maker's products.

#include "app/ui/ZUVIDialogEx.h"
#include "uilib/controls/buttons/ZUVIURLLinkButton.h"

#include <array>

class CVerifyPool;

class CDlg_Monitor : public CZUVIDialogEx
{
public:
    CDlg_Monitor();
    ~CDlg_Monitor() override;

    BOOL OnInitDialog() override;
    // The product line, the start time of now, a zero running time and the product links.
    void FillInfo();
    void RefreshCounters(const CVerifyPool& pool);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override {}
    void OnCancel() override {}
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    DECLARE_MESSAGE_MAP()

private:
    // The labels draw their text on a transparent background: the dialog's background is
    // painted under a changed one first, or the new text lands on the old.
    void ShowValue(CStatic& label, const CString& text);

    CStatic m_product;
    CStatic m_version;
    CStatic m_startTime;
    CStatic m_runTime;
    std::array<CZUVIURLLinkButton, 5> m_links;
    CStatic m_total;
    CStatic m_verified;
    CStatic m_valid;
    CStatic m_invalid;
};

// Set while the monitor dialog exists: the engine's start-up refresh fills it again.
extern CDlg_Monitor* g_pMonitorDialog;
