// The main list: the address grid inside the main window's view, and the bridge between the grid
// and the verification engine. Three timers move imported addresses into rows, apply the
// workers' results and keep the engine's request queue topped up.
#pragma once

#include "app/engine/EngineGlobals.h"
#include "app/engine/VerifyPool.h"
#include "app/ui/AddressExtractor.h"
#include "app/ui/AddressRows.h"
#include "app/ui/ZUVIDialogEx.h"
#include "app/ui/ZUVIGridCtrlEmailLocal.h"
#include "uilib/controls/buttons/ZUVIButton.h"

#include <atomic>
#include <chrono>
#include <string>
#include <string_view>
#include <vector>

class CEngineServices;

class CDlg_MailList_Local : public CZUVIDialogEx
{
public:
    static constexpr UINT IDD = 333;
    static constexpr int kGridId = 1;

    explicit CDlg_MailList_Local(CEngineServices& engine, CWnd* pParent = nullptr);
    ~CDlg_MailList_Local() override;

    BOOL OnInitDialog() override;

    // Starts or resumes a run; false (and nothing changed) when there is nothing to verify.
    bool StartRun();
    afx_msg void OnStart() { StartRun(); }
    afx_msg void OnStop();
    afx_msg void OnClear();
    void ClearAll();
    // Replaces the list by imported addresses: nothing changes for an empty import.
    bool ReplaceList(CFoundAddresses addresses);

    void AddAddressRow(std::string address);
    void DrainAddList();
    void DrainAddListLimited();
    void ApplyStatusUpdates();
    void FeedRequestQueue();
    // Removes, among the given ascending grid positions, the rows not verified yet, in one pass.
    void DeleteUncheckedRows(const std::vector<int>& positions);

    CVerifyPool& Pool() { return m_pool; }
    CZUVIGridCtrlEmailLocal& Grid() { return m_grid; }
    bool IsRunning() const { return m_bRunning; }
    int FeedCursor() const { return m_nFeedCursor; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override {}
    void OnCancel() override {}
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    DECLARE_MESSAGE_MAP()

private:
    // The grid's requests for the cells of a row, answered from the rows.
    static BOOL AnswerRowRequest(ZUVI_GRID_DISPINFO* pDispInfo, LPARAM listPointer);
    void SetupButtons();
    void SetupGridColumns();
    // A new address, trimmed, lower-case and held by the email table, joins the table and the
    // rows; false for one already there.
    bool AppendRow(std::string_view address);
    // The grid takes the rows as they are now.
    void ShowRows();
    // The grid takes the rows appended since, keeping those it built.
    void ShowAppendedRows();
    void SetQueued(int position, bool queued);
    void RecountForResume();
    void UpdatePoolTotal();
    void ApplyStatusUpdate(int rowId, const STRUCT_EMAIL_UPDATE_UI& update);
    void AutoScroll();
    void EmptyRequestQueue();

    CUpdateMap m_updates;
    CAddressRows m_rows;
    CZUVIGridCtrlEmailLocal m_grid;
    CVerifyPool m_pool;
    std::atomic<int> m_nCurrentRow{-1};  // identity of the row a worker took last
    CZUVIButton m_btnVerify;
    CZUVIButton m_btnStop;
    CZUVIButton m_btnClear;
    CZUVIButton m_chkAutoScroll;
    int m_bAutoScroll = 1;
    CImageList m_statusImages;
    bool m_bRunning = false;
    int m_nFeedCursor = 0;
    CComboBox m_cmbThreads;
    // When the grid last took appended rows.
    std::chrono::steady_clock::time_point m_rowsShownAt;
};

// The one main list, for the main frame and the dialogs that work on the list.
extern CDlg_MailList_Local* g_pMainList;
