#pragma once
// The program's application object: start-up (profile key, data folder and database, HTTP
// library, update check) and the single-document template of the main window.

#include "platform/mfc/Mfc.h"
#include "uilib/core/application/ZUVIWinApp.h"

class COrlApp : public CZUVIWinApp
{
public:
    COrlApp();

    BOOL InitInstance() override;
    // Ends the HTTP library while the program is whole: a request still out on a detached thread
    // (a usage report, the server parameters) is cancelled and waited for here, before the
    // static objects it calls through are destroyed.
    int ExitInstance() override;
    // Re-colours the registered grids after every theme switch, once the view exists.
    void OnAfterThemeChange(CWnd* pMainWnd) override;
    void BeforeLoadStateHook() override;

private:
    BOOL InitFramework();
    void PrepareProfileAndData();
    BOOL OpenMainWindow();
};
