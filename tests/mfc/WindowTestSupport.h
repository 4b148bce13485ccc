#pragma once
// The application object of the window tests and small helpers around real windows.

#include <functional>
#include <vector>

#include "platform/mfc/Mfc.h"

// Message boxes are recorded instead of shown, so that no test waits for a click.
class CTestApp : public CWinApp
{
public:
    CTestApp() : CWinApp(_T("MfcTests")) {}
    int DoMessageBox(LPCTSTR lpszPrompt, UINT, UINT) override
    {
        m_messages.emplace_back(lpszPrompt);
        return IDOK;
    }
    std::vector<CString> m_messages;
    std::vector<CString> m_commands;  // commands the application handled

    afx_msg void OnAppCommand() { m_commands.emplace_back(_T("app")); }
    afx_msg void OnDocCommandAtApp() { m_commands.emplace_back(_T("app doc")); }

    DECLARE_MESSAGE_MAP()
};

CTestApp& TestApp();

// Handles every message waiting for this thread.
void PumpMessages();
