/*
 * Keeps the tests' single application object and empties the thread's message queue on demand.
 */
#include "tests/mfc/WindowTestSupport.h"

#include "tests/mfc/WindowTestResources.h"

BEGIN_MESSAGE_MAP(CTestApp, CWinApp)
ON_COMMAND(ID_TEST_APP, &CTestApp::OnAppCommand)
ON_COMMAND(ID_TEST_DOC, &CTestApp::OnDocCommandAtApp)
END_MESSAGE_MAP()

static CTestApp theApp;

CTestApp& TestApp()
{
    return theApp;
}

void PumpMessages()
{
    MSG msg;
    // PeekMessage returns false on an empty queue instead of waiting as GetMessage would, so the
    // loop ends.
    while (::PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE))
    {
        if (msg.message == WM_QUIT)
            continue;  // a closed main window asks to quit; the tests go on
        if (!theApp.PreTranslateMessage(&msg))
        {
            ::TranslateMessage(&msg);
            ::DispatchMessage(&msg);
        }
    }
}
