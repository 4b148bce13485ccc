#pragma once
// The application object of a showcase program: the common controls it asks for, then its frame,
// created and brought to the front as the main window.

#include "platform/mfc/Mfc.h"

#include <commctrl.h>

#include <memory>

template <class TFrame, DWORD dwControlClasses = ICC_WIN95_CLASSES>
class CShowcaseAppOf : public CWinApp
{
public:
    BOOL InitInstance() override
    {
        INITCOMMONCONTROLSEX controls{sizeof controls, dwControlClasses};
        ::InitCommonControlsEx(&controls);
        m_frame = std::make_unique<TFrame>();
        if (!m_frame->CreateFrame())
            return FALSE;
        m_frame->SetForegroundWindow();
        m_pMainWnd = m_frame.get();
        return TRUE;
    }

private:
    std::unique_ptr<TFrame> m_frame;
};
