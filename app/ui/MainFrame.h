#pragma once
// The program's only top-level window: the ribbon built in code, the "Monitor panel" pane and the
// view with the main list. Every ribbon command lands here; a one-shot timer runs the deferred
// start-up (UI style, engine services, a waiting hand-off list).

#include "app/ui/Dock_Monitor.h"
#include "app/ui/ZUVIRibbonBarEx.h"
#include "uilib/frames/frame/ZUVIFrameWnd.h"

class CZUVIRibbonButton;
class CZUVIRibbonCategory;

// Posted to the main frame when a run has finished.
inline constexpr UINT WM_VERIFY_FINISHED = 2026;

class CMainFrame : public CZUVIFrameWnd
{
    DECLARE_DYNCREATE(CMainFrame)

public:
    CMainFrame();
    ~CMainFrame() override;

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;

    // Start off, Stop on, Clear off: a run has started.
    void SetRunStarted();
    BOOL IsStartEnabled() const { return m_bStartEnabled; }
    BOOL IsStopEnabled() const { return m_bStopEnabled; }
    BOOL IsClearEnabled() const { return m_bClearEnabled; }

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    // Timer 0: the deferred start-up, once.
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg void OnClose();
    afx_msg void OnImportFile();
    afx_msg void OnClearList();
    afx_msg void OnStartWizard();
    afx_msg void OnStop();
    afx_msg void OnUpdateStartWizard(CCmdUI* pCmdUI);
    afx_msg void OnUpdateStop(CCmdUI* pCmdUI);
    afx_msg void OnUpdateClear(CCmdUI* pCmdUI);
    afx_msg void OnMonitorPanel();
    afx_msg void OnUpdateMonitorPanel(CCmdUI* pCmdUI);
    afx_msg void OnNothing() {}
    afx_msg void OnHomePage();
    afx_msg void OnFaqPage();
    afx_msg void OnExportTxt();
    afx_msg void OnExportCsv();
    afx_msg void OnExportToSorter();
    afx_msg void OnExportToSender();
    afx_msg void OnAbout();
    afx_msg void OnNetworkTest();
    afx_msg LRESULT OnVerifyFinished(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    BOOL CreateRibbon();
    void AddImportPanel();
    void AddExportPanels();
    void AddHomePanel();
    void AddStyleMenu();
    BOOL CreateMonitorPane();
    void StartEngineServices();
    // Imports "wait.data" left by a sibling program, deletes it and starts the run at once.
    BOOL StartWaitingHandoff();
    // The command states change only when the run really started.
    void StartRun();
    void SetCommandStates(BOOL bStart, BOOL bStop, BOOL bClear);
    void ShowCommandStates();

    CDock_Monitor m_wndMonitor;
    CZUVIRibbonBarEx m_wndRibbonBar;
    CZUVIRibbonCategory* m_pCategory = nullptr;
    BOOL m_bStartEnabled = TRUE;
    BOOL m_bStopEnabled = FALSE;
    BOOL m_bClearEnabled = FALSE;
};

// Set while the main frame exists: the engine posts the end of a run to it, dialogs reach it.
extern CMainFrame* g_pMainFrame;
