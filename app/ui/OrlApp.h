#pragma once
// The program's application object: start-up (profile key, data folder and database, HTTP
// library, update check) and the single-document template of the main window.

#include "platform/mfc/Mfc.h"
#include "uilib/core/ZUVIWinApp.h"

class COrlApp : public CZUVIWinApp
{
public:
    COrlApp();
    ~COrlApp() override;

    BOOL InitInstance() override;
    // Re-colours the registered grids after every theme switch, once the view exists.
    void OnAfterThemeChange(CWnd* pMainWnd) override;
    void BeforeLoadStateHook() override;

private:
    BOOL InitFramework();
    void PrepareProfileAndData();
    BOOL OpenMainWindow();
};
