// A small single-document program on the framework layer: template, document, view and a frame
// with a menu and accelerators. Started by a test, it posts itself the menu's Run command, which
// the document handles, then closes its main window; the exit code tells whether the command
// arrived (0) or not (1), or whether the program hung (2).

#include "platform/mfc/Mfc.h"
#include "tests/mfc/sdi/SdiSampleResources.h"

namespace
{
const UINT_PTR HANG_TIMER = 1;

class CSampleDoc : public CDocument
{
    DECLARE_DYNCREATE(CSampleDoc)
public:
    afx_msg void OnRun();
    afx_msg void OnUpdateRun(CCmdUI* pCmdUI) { pCmdUI->Enable(!m_bRan); }
    BOOL m_bRan = FALSE;
    DECLARE_MESSAGE_MAP()
};

IMPLEMENT_DYNCREATE(CSampleDoc, CDocument)
BEGIN_MESSAGE_MAP(CSampleDoc, CDocument)
ON_COMMAND(ID_SAMPLE_RUN, &CSampleDoc::OnRun)
ON_UPDATE_COMMAND_UI(ID_SAMPLE_RUN, &CSampleDoc::OnUpdateRun)
END_MESSAGE_MAP()

class CSampleView : public CView
{
    DECLARE_DYNCREATE(CSampleView)
public:
    void OnDraw(CDC* pDC) override
    {
        CRect client;
        GetClientRect(&client);
        pDC->DrawText(_T("Single-document sample"), &client, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
};

IMPLEMENT_DYNCREATE(CSampleView, CView)

class CMainFrame : public CFrameWnd
{
    DECLARE_DYNCREATE(CMainFrame)
public:
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    DECLARE_MESSAGE_MAP()
};

IMPLEMENT_DYNCREATE(CMainFrame, CFrameWnd)
BEGIN_MESSAGE_MAP(CMainFrame, CFrameWnd)
ON_WM_TIMER()
END_MESSAGE_MAP()

class CSampleApp : public CWinApp
{
public:
    BOOL InitInstance() override;
    int ExitInstance() override;
    BOOL m_bCommandRouted = FALSE;
    BOOL m_bHung = FALSE;
};

CSampleApp theApp;

void CSampleDoc::OnRun()
{
    m_bRan = TRUE;
    theApp.m_bCommandRouted = TRUE;
    // Exit goes through the application's own command handler
    AfxGetMainWnd()->PostMessage(WM_COMMAND, ID_APP_EXIT);
}

void CMainFrame::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent != HANG_TIMER)
        return CFrameWnd::OnTimer(nIDEvent);
    theApp.m_bHung = TRUE;
    PostMessage(WM_CLOSE);
}

BOOL CSampleApp::InitInstance()
{
    CWinApp::InitInstance();
    AddDocTemplate(new CSingleDocTemplate(IDR_MAINFRAME, RUNTIME_CLASS(CSampleDoc), RUNTIME_CLASS(CMainFrame),
                                          RUNTIME_CLASS(CSampleView)));
    CCommandLineInfo commandLine;
    ParseCommandLine(commandLine);
    if (!ProcessShellCommand(commandLine))
        return FALSE;
    m_pMainWnd->SetTimer(HANG_TIMER, 20000, nullptr);
    // as if the user chose File > Run
    m_pMainWnd->PostMessage(WM_COMMAND, ID_SAMPLE_RUN);
    return TRUE;
}

int CSampleApp::ExitInstance()
{
    CWinApp::ExitInstance();
    if (m_bHung)
        return 2;
    return m_bCommandRouted ? 0 : 1;
}
}  // namespace
