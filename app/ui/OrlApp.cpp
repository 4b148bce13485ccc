/*
 * Starts the program in a fixed order and stops early when a step fails or an update is due.
 * Framework and OLE come first, then the registry profile and data, the HTTP library and the
 * update check, and last the document template, from which the shell command creates the main
 * window. MFC calls ExitInstance even when InitInstance returns FALSE, so the HTTP cleanup runs on
 * those paths too.
 */
#include "app/ui/OrlApp.h"

#include "app/services/HttpClient.h"
#include "app/services/ProductInfo.h"
#include "app/services/SettingsDatabase.h"
#include "app/services/UpdateCheck.h"
#include "app/services/Utilities.h"
#include "app/ui/MainFrame.h"
#include "app/ui/OrlDoc.h"
#include "app/ui/OrlView.h"
#include "app/ui/UiStyles.h"
#include "resources/Dapplin_res.h"
#include "uilib/bars/managers/ZUVIContextMenuManager.h"
#include "uilib/controls/dialogs/ZUVIMessageBox.h"

#include <shobjidl.h>

COrlApp::COrlApp()
{
    // Windows expects this identity before the process shows its first window, hence the
    // constructor.
    CString appUserModelId;
    appUserModelId.Format(L"AppID_%d_2.NoVersion", g_ProductInfo.appId);
    ::SetCurrentProcessExplicitAppUserModelID(appUserModelId);
    RegisterStyleCommands(*this);
}

int COrlApp::ExitInstance()
{
    HttpGlobalCleanup();
    return CZUVIWinApp::ExitInstance();
}

BOOL COrlApp::InitInstance()
{
    if (!InitFramework())
        return FALSE;
    PrepareProfileAndData();
    HttpGlobalInit();
    InitOsTextAndTestFile();
    if (CheckForUpdate())
    {
        // The updater takes over: no window is created.
        RunUpdater();
        ::PostQuitMessage(0);
        return FALSE;
    }
    return OpenMainWindow();
}

BOOL COrlApp::InitFramework()
{
    if (!CZUVIWinApp::InitInstance())
        return FALSE;
    INITCOMMONCONTROLSEX controls{sizeof(controls), 0xFF};
    ::InitCommonControlsEx(&controls);
    if (!AfxOleInit())
    {
        CString message;
        message.LoadString(IDS_OLE_INIT_FAILED);
        ZUVIMessageBox(message, MB_OK);
        return FALSE;
    }
    AfxEnableControlContainer();
    return TRUE;
}

void COrlApp::PrepareProfileAndData()
{
    CString registryKey;
    registryKey.Format(L"Vossmark\\app-%d-7", g_ProductInfo.appId);
    // The key must be set before the standard profile settings are loaded, since they are read
    // from beneath it.
    SetRegistryKey(registryKey);
    LoadStdProfileSettings(4);
    InitDataPathsAndDatabase();
}

BOOL COrlApp::OpenMainWindow()
{
    auto* pTemplate = new CSingleDocTemplate(IDR_MAINFRAME, RUNTIME_CLASS(COrlDoc), RUNTIME_CLASS(CMainFrame),
                                             RUNTIME_CLASS(COrlView));
    // The application owns the template from here on and deletes it.
    AddDocTemplate(pTemplate);
    CCommandLineInfo commandLine;
    ParseCommandLine(commandLine);
    // With an empty command line this opens a new document, which creates the frame and view;
    // m_pMainWnd is used only after it succeeds.
    if (!ProcessShellCommand(commandLine))
        return FALSE;
    m_pMainWnd->ShowWindow(SW_SHOWNORMAL);
    m_pMainWnd->UpdateWindow();
    return TRUE;
}

void COrlApp::OnAfterThemeChange(CWnd*)
{
    if (g_pOrlView != nullptr)
        ApplyStyleToGrids(GetVisualTheme());
}

void COrlApp::BeforeLoadStateHook()
{
    if (CZUVIContextMenuManager* pManager = GetContextMenuManager())
        pManager->AddMenu(L"My menu", IDR_MY_MENU);
}
