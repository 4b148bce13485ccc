// CFrameWnd's context help mode: the frame holds the mouse with the help cursor; the window clicked
// (or its first ancestor that knows a help context for the point) names the help topic.

#include "platform/mfc/MfcApp.h"
#include "platform/mfc/MfcCmdTarget.h"
#include "platform/mfc/MfcFrame.h"

namespace frame_help
{
// The help context of the point: the first window from the one under it up to the frame that
// answers the help hit test; else the frame's own resource.
DWORD_PTR HelpContextAt(const CFrameWnd* pFrame, CPoint ptScreen)
{
    for (HWND hWnd = ::WindowFromPoint(ptScreen); hWnd != nullptr; hWnd = ::GetParent(hWnd))
    {
        CPoint ptClient = ptScreen;
        ::ScreenToClient(hWnd, &ptClient);
        const LRESULT lContext = ::SendMessageW(hWnd, WM_HELPHITTEST, 0, MAKELPARAM(ptClient.x, ptClient.y));
        if (lContext > 0)
            return DWORD_PTR(lContext);
        if (hWnd == pFrame->GetSafeHwnd())
            break;
    }
    return HID_BASE_RESOURCE + pFrame->m_nIDHelp;
}

void ShowHelpCursor()
{
    ::SetCursor(::LoadCursorW(nullptr, IDC_HELP));
}
}  // namespace frame_help

void CFrameWnd::OnContextHelp()
{
    if (m_bHelpMode || !CanEnterHelpMode())
        return;
    m_bHelpMode = TRUE;
    SetCapture();
    frame_help::ShowHelpCursor();
    BOOL bChosen = FALSE;
    CPoint ptChosen;
    while (m_bHelpMode && ::GetCapture() == m_hWnd)
    {
        MSG msg;
        if (::GetMessageW(&msg, nullptr, 0, 0) <= 0)
        {
            ::PostQuitMessage(int(msg.wParam));
            break;
        }
        switch (msg.message)
        {
        case WM_LBUTTONDOWN:
        case WM_NCLBUTTONDOWN:
            ptChosen = msg.pt;
            bChosen = TRUE;
            m_bHelpMode = FALSE;
            break;
        case WM_RBUTTONDOWN:
        case WM_NCRBUTTONDOWN:
            m_bHelpMode = FALSE;
            break;
        case WM_KEYDOWN:
        case WM_SYSKEYDOWN:
            // Keys do nothing else while the mode runs.
            if (msg.wParam == VK_ESCAPE)
                m_bHelpMode = FALSE;
            break;
        case WM_KEYUP:
        case WM_SYSKEYUP:
        case WM_CHAR:
        case WM_LBUTTONUP:
        case WM_RBUTTONUP:
            break;
        case WM_MOUSEMOVE:
        case WM_NCMOUSEMOVE:
            frame_help::ShowHelpCursor();
            break;
        default:
            ::TranslateMessage(&msg);
            ::DispatchMessageW(&msg);
            break;
        }
    }
    m_bHelpMode = FALSE;
    if (::GetCapture() == m_hWnd)
        ::ReleaseCapture();
    if (bChosen)
        WinHelp(frame_help::HelpContextAt(this, ptChosen));
}

void CFrameWnd::WinHelp(DWORD_PTR dwData, UINT nCmd)
{
    CWinApp* pApp = AfxGetApp();
    if (pApp == nullptr || pApp->m_pszHelpFilePath == nullptr)
        return;
    ::WinHelpW(m_hWnd, pApp->m_pszHelpFilePath, nCmd, dwData);
}

void CFrameWnd::HtmlHelp(DWORD_PTR dwData, UINT nCmd)
{
    CWinApp* pApp = AfxGetApp();
    if (pApp == nullptr || pApp->m_pszHelpFilePath == nullptr)
        return;
    // The viewer is loaded on first use only: most runs never ask for help.
    using HtmlHelpProc = HWND(WINAPI*)(HWND, LPCWSTR, UINT, DWORD_PTR);
    static const HtmlHelpProc pfnHtmlHelp = []
    {
        const HMODULE hViewer = ::LoadLibraryW(L"hhctrl.ocx");
        return hViewer != nullptr ? reinterpret_cast<HtmlHelpProc>(::GetProcAddress(hViewer, "HtmlHelpW")) : nullptr;
    }();
    if (pfnHtmlHelp != nullptr)
        pfnHtmlHelp(m_hWnd, pApp->m_pszHelpFilePath, nCmd, dwData);
}
