/*
 * Carries a program from startup through its message loop to shutdown, and keeps its settings and
 * recent files. AfxWinMain initializes the library, calls InitInstance on the current thread
 * object, runs the loop and then releases the library state. The loop in CWinThread::Run
 * alternates between idle work and pumping, and each message passes PreTranslateMessage before it
 * is dispatched. A global application pointer and a per-thread object pointer let the free
 * functions find their target, so the application object must exist before AfxWinMain runs.
 * Settings go to the registry or to an INI file behind the same profile methods, and the
 * recent-file list is stored through them.
 */
#include "platform/mfc/MfcApp.h"

#include <commctrl.h>
#include <ole2.h>
#include <shlwapi.h>

#include <algorithm>
#include <vector>

#include "platform/border/CallBorder.h"
#include "platform/mfc/MfcDocView.h"
#include "platform/mfc/MfcExceptions.h"
#include "platform/mfc/MfcHandleMap.h"
#include "platform/mfc/MfcMenu.h"
#include "platform/mfc/MfcResources.h"
#include "platform/mfc/MfcWnd.h"

namespace
{
// The application object constructed last. Its constructor saves the previous pointer and its
// destructor puts that back, so nested application objects have to be destroyed in reverse order
// of construction.
CWinApp* g_pApp = nullptr;
// The thread that constructed the application object. AfxGetThread compares against it so that a
// foreign thread is not handed the application as its own thread object.
DWORD g_appThreadId = 0;
BOOL g_bOleInitialized = FALSE;
// Set by ThreadEntry for threads started through CWinThread. It stays null on the application's
// own thread, which AfxGetThread recognizes by its id instead.
thread_local CWinThread* t_pThread = nullptr;

// The wait cursor is shown while the count is above zero.
int g_waitCount = 0;
// Captured when the wait count goes from 0 to 1 and put back when it returns to 0; nested waits
// leave it alone.
HCURSOR g_hCursorBeforeWait = nullptr;
}  // namespace

// --- application functions -------------------------------------------------------------------------

CWinApp* AfxGetApp()
{
    return g_pApp;
}

// A thread started through CWinThread gets its own object, the application's thread gets the
// application, and another thread gets null, so callers have to check the result.
CWinThread* AfxGetThread()
{
    if (t_pThread != nullptr)
        return t_pThread;
    return g_pApp != nullptr && ::GetCurrentThreadId() == g_appThreadId ? g_pApp : nullptr;
}

// Prefers the window of the calling thread. A thread without one, such as a worker, falls back to
// the application's main window, which belongs to a different thread.
CWnd* AfxGetMainWnd()
{
    CWinThread* pThread = AfxGetThread();
    if (pThread != nullptr && pThread->GetMainWnd() != nullptr)
        return pThread->GetMainWnd();
    return g_pApp != nullptr ? g_pApp->m_pMainWnd : nullptr;
}

LPCTSTR AfxGetAppName()
{
    return g_pApp != nullptr && g_pApp->m_pszAppName != nullptr ? g_pApp->m_pszAppName : _T("");
}

int AfxMessageBox(LPCTSTR lpszText, UINT nType, UINT nIDHelp)
{
    if (g_pApp != nullptr)
        return g_pApp->DoMessageBox(lpszText, nType, nIDHelp);
    return ::MessageBox(nullptr, lpszText, AfxGetAppName(), nType);
}

// A help id of -1 means none was given, and the prompt's own string id then serves as the help id.
int AfxMessageBox(UINT nIDPrompt, UINT nType, UINT nIDHelp)
{
    CString text;
    text.LoadString(nIDPrompt);
    return AfxMessageBox(text, nType, nIDHelp == UINT(-1) ? nIDPrompt : nIDHelp);
}

// A positive code begins a wait, a negative one ends it, and 0 shows the wait cursor again if
// something else changed it meanwhile. With +1, +1, -1, -1 the count runs 1, 2, 1, 0: the cursor
// changes at the first call and is restored at the last. The count does not go below zero.
void AfxDoWaitCursor(int nCode)
{
    g_waitCount = std::max(0, g_waitCount + nCode);
    if (nCode > 0 && g_waitCount == 1)
        g_hCursorBeforeWait = ::SetCursor(::LoadCursor(nullptr, IDC_WAIT));
    else if (nCode < 0 && g_waitCount == 0)
        ::SetCursor(g_hCursorBeforeWait);
    else if (nCode == 0 && g_waitCount > 0)
        ::SetCursor(::LoadCursor(nullptr, IDC_WAIT));
}

// Handles one message, blocking until there is one; FALSE means WM_QUIT was taken off the queue. A
// thread without a thread object gets the plain translate-and-dispatch steps instead of the
// overridable PumpMessage.
BOOL AfxPumpMessage()
{
    if (CWinThread* pThread = AfxGetThread())
        return pThread->PumpMessage();
    MSG msg;
    if (!::GetMessage(&msg, nullptr, 0, 0))
        return FALSE;
    if (!CWnd::WalkPreTranslateTree(nullptr, &msg))
    {
        ::TranslateMessage(&msg);
        ::DispatchMessage(&msg);
    }
    return TRUE;
}

// Without a thread object there is no record of the last mouse position, so here a mouse move
// counts as a reason for idle work even if the pointer stayed put.
BOOL AfxIsIdleMessage(MSG* pMsg)
{
    if (CWinThread* pThread = AfxGetThread())
        return pThread->IsIdleMessage(pMsg);
    return pMsg->message != WM_PAINT && pMsg->message != 0x0118;
}

void AfxPostQuitMessage(int nExitCode)
{
    ::PostQuitMessage(nExitCode);
}

// Repeated calls succeed without initializing again, so the single OleUninitialize in AfxWinTerm
// balances them. OLE is initialized per thread, so this and AfxWinTerm belong on the same thread.
BOOL AfxOleInit()
{
    if (g_bOleInitialized)
        return TRUE;
    if (FAILED(::OleInitialize(nullptr)))
        return FALSE;
    g_bOleInitialized = TRUE;
    return TRUE;
}

BOOL AfxOleIsInitialized()
{
    return g_bOleInitialized;
}

void AfxEnableControlContainer() {}

BOOL AfxInitRichEdit2()
{
    // The static loads the library once and remembers the outcome, a failure included. The module
    // is kept loaded because its rich edit window class is usable only while it is.
    static HMODULE hRichEdit = ::LoadLibrary(_T("riched20.dll"));
    return hRichEdit != nullptr;
}

BOOL AfxWinInit(HINSTANCE hInstance, HINSTANCE, LPTSTR lpCmdLine, int nCmdShow)
{
    AfxSetInstanceHandle(hInstance);
    AfxSetResourceHandle(hInstance);
    INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_WIN95_CLASSES | ICC_STANDARD_CLASSES};
    ::InitCommonControlsEx(&controls);
    // The instance handle has to be stored before SetCurrentHandles, which derives the program's
    // default names from that module's path.
    if (g_pApp != nullptr)
    {
        g_pApp->m_hInstance = hInstance;
        g_pApp->m_lpCmdLine = lpCmdLine;
        g_pApp->m_nCmdShow = nCmdShow;
        g_pApp->SetCurrentHandles();
    }
    return TRUE;
}

// Also runs when startup failed, so it undoes only what the flag says was done. Clearing the flag
// keeps a second call from uninitializing OLE twice.
void AfxWinTerm()
{
    AfxDeleteTempMaps();
    if (g_bOleInitialized)
    {
        ::OleUninitialize();
        g_bOleInitialized = FALSE;
    }
}

int AfxWinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPTSTR lpCmdLine, int nCmdShow)
{
    CWinThread* pThread = AfxGetThread();
    CWinApp* pApp = AfxGetApp();
    const int exitCode =
        CallBorder(-1,
                   [&]
                   {
                       // The library is initialized before InitApplication, and both before
                       // InitInstance, so an override of InitInstance can already use the resource
                       // handles, the default names and the document manager. A failure here gives
                       // exit code -1 without calling ExitInstance.
                       if (pThread == nullptr || !AfxWinInit(hInstance, hPrevInstance, lpCmdLine, nCmdShow) ||
                           (pApp != nullptr && !pApp->InitApplication()))
                           return -1;
                       if (pThread->InitInstance())
                           return pThread->Run();
                       // InitInstance declined to run. A main window it may have created already
                       // is destroyed first, then ExitInstance supplies the exit code; after a
                       // normal run it is Run that calls ExitInstance.
                       if (pThread->m_pMainWnd != nullptr)
                           pThread->m_pMainWnd->DestroyWindow();
                       return pThread->ExitInstance();
                   });
    AfxWinTerm();
    return exitCode;
}

// --- threads ---------------------------------------------------------------------------------------

IMPLEMENT_DYNAMIC(CWinThread, CCmdTarget)

BEGIN_MESSAGE_MAP(CWinThread, CCmdTarget)
END_MESSAGE_MAP()

CWinThread::CWinThread() = default;

// Only records the procedure and its argument; no system thread exists until CreateThread is
// called on the object.
CWinThread::CWinThread(AFX_THREADPROC pfnThreadProc, LPVOID pParam)
    : m_pfnThreadProc(pfnThreadProc), m_pThreadParams(pParam)
{
}

CWinThread::~CWinThread()
{
    if (m_hThread != nullptr && this != g_pApp)
        ::CloseHandle(m_hThread);
    // The slot is thread-local, so this clears it only when the object is destroyed on the thread
    // it represents; a deletion from another thread leaves that thread's slot as it is.
    if (t_pThread == this)
        t_pThread = nullptr;
}

// Runs on the new thread. The slot is filled first so that AfxGetThread already answers inside the
// thread procedure or InitInstance. An object with a procedure is a worker and just calls it; one
// without goes through InitInstance and the message loop, where Run itself calls ExitInstance on
// quitting.
DWORD WINAPI CWinThread::ThreadEntry(LPVOID pParam)
{
    auto* pThread = static_cast<CWinThread*>(pParam);
    t_pThread = pThread;
    const UINT exitCode = CallBorder(UINT(-1),
                                     [&]
                                     {
                                         if (pThread->m_pfnThreadProc != nullptr)
                                             return pThread->m_pfnThreadProc(pThread->m_pThreadParams);
                                         if (pThread->InitInstance())
                                             return UINT(pThread->Run());
                                         return UINT(pThread->ExitInstance());
                                     });
    // This may delete the thread object, so from here on only the local exit code is used.
    AfxEndThread(exitCode, TRUE);
    return exitCode;
}

// Starts the thread suspended whatever the caller asked for, so that the handle and the thread id
// are stored in the object before the new thread can read them. It is then resumed unless the
// caller wanted it suspended.
BOOL CWinThread::CreateThread(DWORD dwCreateFlags, UINT nStackSize, LPSECURITY_ATTRIBUTES lpSecurityAttrs)
{
    m_hThread =
        ::CreateThread(lpSecurityAttrs, nStackSize, ThreadEntry, this, dwCreateFlags | CREATE_SUSPENDED, &m_nThreadID);
    if (m_hThread == nullptr)
        return FALSE;
    if (!(dwCreateFlags & CREATE_SUSPENDED))
        ::ResumeThread(m_hThread);
    return TRUE;
}

// Drops the library's state for the calling thread and returns to its caller; the thread ends when
// ThreadEntry returns the exit code. The object is fetched before the slot is cleared and deleted
// last, and the application object is exempt from deletion.
void AfxEndThread(UINT, BOOL bDelete)
{
    CWinThread* pThread = AfxGetThread();
    AfxTermThreadState();
    t_pThread = nullptr;
    if (pThread != nullptr && bDelete && pThread->m_bAutoDelete && pThread != g_pApp)
        pThread->Delete();
}

// Objects with m_bAutoDelete off outlive their thread, and whoever created them has to delete
// them.
void CWinThread::Delete()
{
    if (m_bAutoDelete)
        delete this;
}

// Starts a worker thread. With m_bAutoDelete set the object deletes itself when the thread ends,
// which can happen before the caller looks at the returned pointer. A caller that needs the object
// later passes CREATE_SUSPENDED and clears m_bAutoDelete before resuming the thread.
CWinThread* AfxBeginThread(AFX_THREADPROC pfnThreadProc, LPVOID pParam, int nPriority, UINT nStackSize,
                           DWORD dwCreateFlags, LPSECURITY_ATTRIBUTES lpSecurityAttrs)
{
    auto* pThread = new CWinThread(pfnThreadProc, pParam);
    // Suspended in any case, so that the priority is in force before the first instruction of the
    // thread procedure runs.
    if (!pThread->CreateThread(dwCreateFlags | CREATE_SUSPENDED, nStackSize, lpSecurityAttrs))
    {
        // The thread was not created, so ThreadEntry will not run to clean up and the object is
        // deleted here.
        delete pThread;
        return nullptr;
    }
    pThread->SetThreadPriority(nPriority);
    if (!(dwCreateFlags & CREATE_SUSPENDED))
        pThread->ResumeThread();
    return pThread;
}

CWinThread* AfxBeginThread(CRuntimeClass* pThreadClass, int nPriority, UINT nStackSize, DWORD dwCreateFlags,
                           LPSECURITY_ATTRIBUTES lpSecurityAttrs)
{
    // The cast is unchecked: the runtime class has to describe a class derived from CWinThread.
    // The new object has no thread procedure unless its constructor sets one, so ThreadEntry takes
    // the InitInstance and Run path.
    auto* pThread = static_cast<CWinThread*>(pThreadClass->CreateObject());
    if (pThread == nullptr)
        return nullptr;
    if (!pThread->CreateThread(dwCreateFlags | CREATE_SUSPENDED, nStackSize, lpSecurityAttrs))
    {
        delete pThread;
        return nullptr;
    }
    pThread->SetThreadPriority(nPriority);
    if (!(dwCreateFlags & CREATE_SUSPENDED))
        pThread->ResumeThread();
    return pThread;
}

BOOL CWinThread::InitInstance()
{
    return FALSE;  // a worker thread's work is its thread procedure
}

// An active window, when set, stands in for the main window, so AfxGetMainWnd and the message
// translation follow it too.
CWnd* CWinThread::GetMainWnd()
{
    return m_pActiveWnd != nullptr ? m_pActiveWnd : m_pMainWnd;
}

// After messages run out, OnIdle is called with 0, 1 and so on until it returns FALSE or a message
// arrives. With the base OnIdle that is two calls: pass 0 returns TRUE, pass 1 returns FALSE. The
// thread then sleeps in PumpMessage until something comes in.
int CWinThread::Run()
{
    BOOL bIdle = TRUE;
    LONG idleCount = 0;
    for (;;)
    {
        while (bIdle && !::PeekMessage(&m_msgCur, nullptr, 0, 0, PM_NOREMOVE))
        {
            if (!OnIdle(idleCount++))
                bIdle = FALSE;
        }
        // Pumps at least once, which is where the thread blocks when idle work is done, and then
        // drains the queue before idle work gets another turn.
        do
        {
            if (!PumpMessage())
                return ExitInstance();
            // PumpMessage leaves the message it handled in m_msgCur. Only one that may have
            // changed something restarts the idle passes from 0; otherwise each repaint would
            // trigger another round of updates.
            if (IsIdleMessage(&m_msgCur))
            {
                bIdle = TRUE;
                idleCount = 0;
            }
        } while (::PeekMessage(&m_msgCur, nullptr, 0, 0, PM_NOREMOVE));
    }
}

BOOL CWinThread::PumpMessage()
{
    // WM_QUIT ends the loop. It remains in m_msgCur, from which ExitInstance reads the exit code.
    if (!::GetMessage(&m_msgCur, nullptr, 0, 0))
        return FALSE;
    // WM_KICKIDLE has done its work once it wakes the loop, so it is neither translated nor
    // dispatched.
    if (m_msgCur.message != WM_KICKIDLE && !PreTranslateMessage(&m_msgCur))
    {
        ::TranslateMessage(&m_msgCur);
        ::DispatchMessage(&m_msgCur);
    }
    return TRUE;
}

// Gives the program a chance to consume a message before normal dispatch; TRUE means it is used
// up. Messages posted to the thread itself have no window and are looked up in the thread's
// message map first. The rest are offered to the windows from the target up to the main window.
BOOL CWinThread::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->hwnd == nullptr && DispatchThreadMessageEx(pMsg))
        return TRUE;
    CWnd* pMainWnd = AfxGetMainWnd();
    if (CWnd::WalkPreTranslateTree(pMainWnd->GetSafeHwnd(), pMsg))
        return TRUE;
    // a message for a window outside the main window still gets the main window's accelerators
    if (pMainWnd != nullptr && pMsg->hwnd != nullptr)
    {
        CWnd* pWnd = CWnd::FromHandle(pMsg->hwnd);
        if (pWnd->GetTopLevelParent() != pMainWnd)
            return pMainWnd->PreTranslateMessage(pMsg);
    }
    return FALSE;
}

// Calls the handler that the message map of the object's actual class lists for this message. TRUE
// means a handler was found, whatever it stored as result: a posted message has no sender waiting
// for an answer.
BOOL CWinThread::DispatchThreadMessageEx(MSG* pMsg)
{
    const AFX_MSGMAP_ENTRY* entry = FindMessageEntry(GetMessageMap(), pMsg->message, 0, 0);
    if (entry == nullptr)
        return FALSE;
    LRESULT result = 0;
    AFX_MSGCALL call;
    call.message = pMsg->message;
    call.wParam = pMsg->wParam;
    call.lParam = pMsg->lParam;
    call.pResult = &result;
    entry->pfn(this, call);
    return TRUE;
}

BOOL CWinThread::IsIdleMessage(MSG* pMsg)
{
    // a mouse move that did not move, a paint or the caret's system timer start no new idle pass
    if (pMsg->message == WM_MOUSEMOVE || pMsg->message == WM_NCMOUSEMOVE)
    {
        // The message kind is compared as well as the position, so moving from client to
        // non-client handling at the same point still counts as a change.
        if (m_ptCursorLast.x == pMsg->pt.x && m_ptCursorLast.y == pMsg->pt.y && pMsg->message == m_nMsgLast)
            return FALSE;
        m_ptCursorLast = pMsg->pt;
        m_nMsgLast = pMsg->message;
        return TRUE;
    }
    return pMsg->message != WM_PAINT && pMsg->message != 0x0118;
}

namespace mfc_app_idle
{
// Carries the window to leave out and the handles found so far through the single LPARAM of the
// enumeration callback.
struct FrameSearch
{
    HWND hMainWnd;
    std::vector<HWND> frames;
};

// Returns TRUE for windows it skips as well, since FALSE would stop the enumeration. The lookup
// uses permanent objects only, so a window without a CWnd of its own is passed over and no
// temporary wrapper is made.
BOOL CALLBACK CollectFrame(HWND hWnd, LPARAM lParam) noexcept
{
    return CallBorder(FALSE,
                      [&]
                      {
                          auto& search = *reinterpret_cast<FrameSearch*>(lParam);
                          CWnd* pWnd = hWnd != search.hMainWnd && ::IsWindowVisible(hWnd)
                                           ? CWnd::FromHandlePermanent(hWnd)
                                           : nullptr;
                          if (pWnd != nullptr && pWnd->IsKindOf(RUNTIME_CLASS(CFrameWnd)))
                              search.frames.push_back(hWnd);
                          return TRUE;
                      });
}

// The visible frames of this thread that are top-level windows (popup frames among them), other
// than the main window; collected first, since updating one may close another.
std::vector<HWND> OtherTopLevelFrames(HWND hMainWnd)
{
    FrameSearch search{hMainWnd, {}};
    ::EnumThreadWindows(::GetCurrentThreadId(), CollectFrame, reinterpret_cast<LPARAM>(&search));
    return search.frames;
}

// The window is updated before its descendants. It is called directly through its window procedure
// because SendMessageToDescendants does not include the window itself.
void SendIdleUpdate(CWnd* pWnd)
{
    AfxCallWndProc(pWnd, pWnd->m_hWnd, WM_IDLEUPDATECMDUI, TRUE, 0);
    pWnd->SendMessageToDescendants(WM_IDLEUPDATECMDUI, TRUE, 0, TRUE, TRUE);
}
}  // namespace mfc_app_idle

// Pass 0 refreshes the state of toolbars, menus and other command displays; a later pass frees the
// temporary handle objects. An override that wants more passes has to return TRUE itself, since
// this one asks for another only from pass 0.
BOOL CWinThread::OnIdle(LONG lCount)
{
    if (lCount <= 0)
    {
        CWnd* pMainWnd = m_pMainWnd;
        const BOOL bMainShown = pMainWnd != nullptr && pMainWnd->m_hWnd != nullptr && pMainWnd->IsWindowVisible();
        if (bMainShown)
            mfc_app_idle::SendIdleUpdate(pMainWnd);
        // Popup menus and other frames show commands too.
        for (HWND hFrame : mfc_app_idle::OtherTopLevelFrames(bMainShown ? pMainWnd->m_hWnd : nullptr))
        {
            // Looked up again from the handle, because updating an earlier frame may have
            // destroyed or hidden this one since the list was made.
            CWnd* pFrame = CWnd::FromHandlePermanent(hFrame);
            if (pFrame != nullptr && ::IsWindowVisible(hFrame))
                mfc_app_idle::SendIdleUpdate(pFrame);
        }
    }
    else
    {
        AfxDeleteTempMaps();
    }
    return lCount < 1;
}

// The message loop ended on WM_QUIT, whose wParam is the code given to PostQuitMessage.
int CWinThread::ExitInstance()
{
    return int(m_msgCur.wParam);
}

// --- the application -------------------------------------------------------------------------------

IMPLEMENT_DYNAMIC(CWinApp, CWinThread)

BEGIN_MESSAGE_MAP(CWinApp, CWinThread)
ON_COMMAND_EX_RANGE(ID_FILE_MRU_FILE1, ID_FILE_MRU_LAST, &CWinApp::OnOpenRecentFile)
ON_UPDATE_COMMAND_UI(ID_FILE_MRU_FILE1, &CWinApp::OnUpdateRecentFileMenu)
ON_COMMAND(ID_APP_EXIT, &CWinApp::OnAppExit)
END_MESSAGE_MAP()

CWinApp::CWinApp(LPCTSTR lpszAppName) : m_pOuterApp(g_pApp), m_nOuterThreadId(g_appThreadId)
{
    // The initializer list has already saved the outer application and its thread id, so both
    // globals can be replaced here.
    g_pApp = this;
    g_appThreadId = ::GetCurrentThreadId();
    m_nThreadID = g_appThreadId;
    // The application object is not owned by the thread code, so Delete must not free it.
    m_bAutoDelete = FALSE;
    ReplaceString(m_pszAppName, lpszAppName);
}

CWinApp::~CWinApp()
{
    delete m_pDocManager;
    delete m_pRecentFileList;
    for (LPCTSTR* text : {&m_pszAppName, &m_pszRegistryKey, &m_pszProfileName, &m_pszExeName, &m_pszHelpFilePath})
        ReplaceString(*text, nullptr);
    // The globals are handed back only if this object is still the current one.
    if (g_pApp == this)
    {
        g_pApp = m_pOuterApp;
        g_appThreadId = m_nOuterThreadId;
    }
}

// The name members own heap copies, so each must be null or come from here: a literal assigned
// directly would be passed to free. The old text is freed before the new one is copied, so value
// must not point into target. A null value just clears the member.
void CWinApp::ReplaceString(LPCTSTR& target, LPCTSTR value)
{
    free(const_cast<LPTSTR>(target));
    target = value != nullptr ? _wcsdup(value) : nullptr;
}

// Fills in the names that are still null and leaves those set earlier, for example by the
// constructor. For C:\App\Tool.exe the defaults are Tool as executable name, C:\App\Tool.HLP as
// help file and Tool.INI as profile. The application name comes from the title string resource, or
// is Tool if that is missing or empty.
void CWinApp::SetCurrentHandles()
{
    TCHAR modulePath[MAX_PATH] = {};
    ::GetModuleFileName(m_hInstance, modulePath, MAX_PATH);
    CString exeName = ::PathFindFileName(modulePath);
    const int dot = exeName.ReverseFind(_T('.'));
    if (dot > 0)
        exeName = exeName.Left(dot);
    if (m_pszExeName == nullptr)
        ReplaceString(m_pszExeName, exeName);
    if (m_pszAppName == nullptr)
    {
        CString title;
        if (!title.LoadString(AFX_IDS_APP_TITLE) || title.IsEmpty())
            title = exeName;
        ReplaceString(m_pszAppName, title);
    }
    if (m_pszHelpFilePath == nullptr)
    {
        CString help = modulePath;
        const int extension = help.ReverseFind(_T('.'));
        help = (extension > 0 ? help.Left(extension) : help) + _T(".HLP");
        ReplaceString(m_pszHelpFilePath, help);
    }
    if (m_pszProfileName == nullptr)
        ReplaceString(m_pszProfileName, exeName + _T(".INI"));
}

BOOL CWinApp::InitApplication()
{
    // AddDocTemplate may have created the manager already, with templates in it; replacing it
    // would lose them.
    if (m_pDocManager == nullptr)
        m_pDocManager = new CDocManager;
    return TRUE;
}

BOOL CWinApp::InitInstance()
{
    return TRUE;
}

int CWinApp::Run()
{
    // The quit message ends the loop as soon as it is pumped, so ExitInstance still runs and saves
    // the settings.
    if (m_pMainWnd == nullptr)
        AfxPostQuitMessage(0);  // nothing to run a message loop for
    return CWinThread::Run();
}

int CWinApp::ExitInstance()
{
    SaveStdProfileSettings();
    return int(m_msgCur.wParam);
}

BOOL CWinApp::OnIdle(LONG lCount)
{
    return CWinThread::OnIdle(lCount);
}

// --- profile ---------------------------------------------------------------------------------------

void CWinApp::SetRegistryKey(LPCTSTR lpszRegistryKey)
{
    // From here on the profile name is the application name instead of an INI file name, because
    // it becomes the last part of the registry path. The application name should therefore be set
    // first; while it is null, GetAppRegistryKey returns null.
    ReplaceString(m_pszRegistryKey, lpszRegistryKey);
    ReplaceString(m_pszProfileName, m_pszAppName);
}

void CWinApp::SetRegistryKey(UINT nIDRegistryKey)
{
    CString key;
    key.LoadString(nIDRegistryKey);
    SetRegistryKey(key);
}

// Opens the program's key under the current user, creating it if needed: registry key "Vendor" and
// profile name "Tool" give Software\Vendor\Tool. The caller closes the returned handle; null means
// no registry profile or a failed open.
HKEY CWinApp::GetAppRegistryKey()
{
    if (!UsesRegistry() || m_pszProfileName == nullptr)
        return nullptr;
    CString path;
    path.Format(_T("Software\\%s\\%s"), m_pszRegistryKey, m_pszProfileName);
    HKEY hKey = nullptr;
    if (::RegCreateKeyEx(HKEY_CURRENT_USER, path, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_READ | KEY_WRITE, nullptr,
                         &hKey, nullptr) != ERROR_SUCCESS)
        return nullptr;
    return hKey;
}

// Creates the section when it is missing, so merely reading a setting leaves an empty key behind.
// The application key is needed just for the open and is closed here; the caller closes the
// section key.
HKEY CWinApp::GetSectionKey(LPCTSTR lpszSection)
{
    HKEY hAppKey = GetAppRegistryKey();
    if (hAppKey == nullptr)
        return nullptr;
    HKEY hSectionKey = nullptr;
    ::RegCreateKeyEx(hAppKey, lpszSection, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_READ | KEY_WRITE, nullptr,
                     &hSectionKey, nullptr);
    ::RegCloseKey(hAppKey);
    return hSectionKey;
}

// Reads one registry value of the given type into the buffer; false when missing, of another type
// or larger than any setting.
static bool QueryProfileValue(HKEY hSection, LPCTSTR lpszEntry, DWORD type, std::vector<BYTE>& data)
{
    DWORD storedType = 0;
    DWORD size = 0;
    // The first query passes no buffer and so yields only type and size, which are checked before
    // memory is allocated for the value.
    if (::RegQueryValueEx(hSection, lpszEntry, nullptr, &storedType, nullptr, &size) != ERROR_SUCCESS ||
        storedType != type || size > CWinApp::MaxProfileValueBytes)
        return false;
    data.resize(size);
    // If the value grew between the two queries it no longer fits in the buffer, the call fails,
    // and the setting is treated as unreadable.
    return ::RegQueryValueEx(hSection, lpszEntry, nullptr, &storedType, data.data(), &size) == ERROR_SUCCESS;
}

UINT CWinApp::GetProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nDefault)
{
    if (!UsesRegistry())
        return ::GetPrivateProfileInt(lpszSection, lpszEntry, nDefault, m_pszProfileName);
    HKEY hSection = GetSectionKey(lpszSection);
    if (hSection == nullptr)
        return UINT(nDefault);
    std::vector<BYTE> data;
    UINT value = UINT(nDefault);
    // The size is checked too, since the registry does not force a REG_DWORD value to hold exactly
    // four bytes and the cast reads four.
    if (QueryProfileValue(hSection, lpszEntry, REG_DWORD, data) && data.size() == sizeof(DWORD))
        value = *reinterpret_cast<const DWORD*>(data.data());
    ::RegCloseKey(hSection);
    return value;
}

BOOL CWinApp::WriteProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nValue)
{
    if (!UsesRegistry())
    {
        CString text;
        text.Format(_T("%d"), nValue);
        return ::WritePrivateProfileString(lpszSection, lpszEntry, text, m_pszProfileName);
    }
    HKEY hSection = GetSectionKey(lpszSection);
    if (hSection == nullptr)
        return FALSE;
    // A negative number keeps its bit pattern: -1 is stored as 0xFFFFFFFF, and a caller of
    // GetProfileInt gets -1 back by converting the result to int.
    const DWORD value = DWORD(nValue);
    const LONG result =
        ::RegSetValueEx(hSection, lpszEntry, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof(value));
    ::RegCloseKey(hSection);
    return result == ERROR_SUCCESS;
}

// Returns the stored text, or the default when it is missing, unreadable or too long; a null
// default counts as empty text.
CString CWinApp::GetProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszDefault)
{
    const CString fallback = lpszDefault != nullptr ? lpszDefault : _T("");
    if (!UsesRegistry())
    {
        // A text that fills the buffer may have been cut. The last size holds the longest text read,
        // its terminator and one character more, which tells that text from a longer one cut.
        constexpr DWORD nMostChars = MaxProfileValueBytes / sizeof(TCHAR) + 1;
        std::vector<TCHAR> buffer(4096);
        for (;;)
        {
            const DWORD length = ::GetPrivateProfileString(lpszSection, lpszEntry, fallback, buffer.data(),
                                                           DWORD(buffer.size()), m_pszProfileName);
            // The call reports size minus one when the text fills the buffer. With 4096 characters
            // a length of 4094 is known to be complete, while 4095 could be a cut text and leads
            // to another read with a larger buffer.
            if (length < buffer.size() - 1)
                return CString(buffer.data());
            if (buffer.size() == nMostChars)
                return fallback;
            // Doubling is capped at the last size, so the equality test above is reached and the
            // loop ends.
            buffer.resize(std::min<size_t>(buffer.size() * 2, nMostChars));
        }
    }
    HKEY hSection = GetSectionKey(lpszSection);
    if (hSection == nullptr)
        return fallback;
    std::vector<BYTE> data;
    CString value = fallback;
    if (QueryProfileValue(hSection, lpszEntry, REG_SZ, data))
    {
        const size_t chars = data.size() / sizeof(TCHAR);
        const auto* text = reinterpret_cast<const TCHAR*>(data.data());
        // the stored terminator may be missing: never read past the bytes present
        value = CString(text, int(std::find(text, text + chars, _T('\0')) - text));
    }
    ::RegCloseKey(hSection);
    return value;
}

// Whether a text of that many characters, with its terminator, is one the profile reads back.
static bool IsReadableProfileText(size_t nChars)
{
    // The limit fits both stores. In the registry n characters take (n + 1) * sizeof(TCHAR) bytes,
    // which must not exceed MaxProfileValueBytes; in an INI file the largest read buffer accepts
    // the same n.
    return nChars < CWinApp::MaxProfileValueBytes / sizeof(TCHAR);
}

// A value the profile would not read back is not written: the one stored stays.
BOOL CWinApp::WriteProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszValue)
{
    // Deletions pass a null entry or value and have no length to check.
    if (lpszEntry != nullptr && lpszValue != nullptr && !IsReadableProfileText(size_t(lstrlen(lpszValue))))
        return FALSE;
    if (!UsesRegistry())
        return ::WritePrivateProfileString(lpszSection, lpszEntry, lpszValue, m_pszProfileName);
    // A null entry deletes the whole section, as WritePrivateProfileString does for INI files. A
    // section that is already absent counts as deleted.
    if (lpszEntry == nullptr)
    {
        HKEY hAppKey = GetAppRegistryKey();
        if (hAppKey == nullptr)
            return FALSE;
        const LONG result = ::RegDeleteTree(hAppKey, lpszSection);
        ::RegCloseKey(hAppKey);
        return result == ERROR_SUCCESS || result == ERROR_FILE_NOT_FOUND;
    }
    HKEY hSection = GetSectionKey(lpszSection);
    if (hSection == nullptr)
        return FALSE;
    LONG result;
    // A null value removes the single entry, again matching the INI call.
    if (lpszValue == nullptr)
        result = ::RegDeleteValue(hSection, lpszEntry);
    else
        result = ::RegSetValueEx(hSection, lpszEntry, 0, REG_SZ, reinterpret_cast<const BYTE*>(lpszValue),
                                 DWORD((lstrlen(lpszValue) + 1) * sizeof(TCHAR)));
    ::RegCloseKey(hSection);
    return result == ERROR_SUCCESS;
}

// On success the caller owns the buffer and frees it with delete[]; on failure the outputs are
// null and 0. An empty registry value succeeds with a count of 0 and still allocates one byte, so
// there is a buffer to free.
BOOL CWinApp::GetProfileBinary(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPBYTE* ppData, UINT* pBytes)
{
    *ppData = nullptr;
    *pBytes = 0;
    std::vector<BYTE> data;
    if (UsesRegistry())
    {
        HKEY hSection = GetSectionKey(lpszSection);
        if (hSection == nullptr)
            return FALSE;
        const bool found = QueryProfileValue(hSection, lpszEntry, REG_BINARY, data);
        ::RegCloseKey(hSection);
        if (!found)
            return FALSE;
    }
    else
    {
        // INI files hold binary values as hexadecimal text
        const CString text = GetProfileString(lpszSection, lpszEntry);
        // Two digits make one byte, so an odd length cannot be data written by WriteProfileBinary.
        // An empty text, which is also what a missing entry gives, is reported as not found.
        if (text.IsEmpty() || text.GetLength() % 2 != 0)
            return FALSE;
        for (int i = 0; i < text.GetLength(); i += 2)
        {
            TCHAR pair[3] = {text[i], text[i + 1], 0};
            TCHAR* end = nullptr;
            const unsigned long value = wcstoul(pair, &end, 16);
            // Parsing has to consume both characters: "0AFF" gives the bytes 10 and 255, whereas
            // the pair "0G" stops after one character and rejects the whole value.
            if (end != pair + 2)
                return FALSE;
            data.push_back(BYTE(value));
        }
    }
    *ppData = new BYTE[std::max<size_t>(data.size(), 1)];
    std::copy(data.begin(), data.end(), *ppData);
    *pBytes = UINT(data.size());
    return TRUE;
}

// Stores a block of bytes in the form GetProfileBinary reads back. Data too large to be read again
// is refused, and the value already stored stays in place.
BOOL CWinApp::WriteProfileBinary(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPBYTE pData, UINT nBytes)
{
    if (!UsesRegistry())
    {
        // Each byte becomes two characters, so the length is known and checked before the text is
        // built.
        if (!IsReadableProfileText(size_t(nBytes) * 2))
            return FALSE;
        CString text;
        for (UINT i = 0; i < nBytes; ++i)
            text.AppendFormat(_T("%02X"), pData[i]);
        return WriteProfileString(lpszSection, lpszEntry, text);
    }
    // The same bound that QueryProfileValue applies when reading.
    if (nBytes > MaxProfileValueBytes)
        return FALSE;
    HKEY hSection = GetSectionKey(lpszSection);
    if (hSection == nullptr)
        return FALSE;
    const LONG result = ::RegSetValueEx(hSection, lpszEntry, 0, REG_BINARY, pData, nBytes);
    ::RegCloseKey(hSection);
    return result == ERROR_SUCCESS;
}

// Creates the recent-file list and fills it from the profile, so the profile's location should be
// settled first, for example by SetRegistryKey. A size of 0 leaves things as they are; without a
// list, the methods that use it do nothing or disable the menu item.
void CWinApp::LoadStdProfileSettings(UINT nMaxMRU)
{
    if (nMaxMRU == 0)
        return;
    delete m_pRecentFileList;
    // Entries are named File1, File2 and so on in the section "Recent File List". Changing either
    // text would orphan lists that are already stored.
    m_pRecentFileList = new CRecentFileList(0, _T("Recent File List"), _T("File%d"), int(nMaxMRU));
    m_pRecentFileList->ReadList();
}

void CWinApp::SaveStdProfileSettings()
{
    if (m_pRecentFileList != nullptr)
        m_pRecentFileList->WriteList();
}

void CWinApp::AddToRecentFileList(LPCTSTR lpszPathName)
{
    if (m_pRecentFileList != nullptr)
        m_pRecentFileList->Add(lpszPathName);
}

// --- documents -------------------------------------------------------------------------------------

void CWinApp::AddDocTemplate(CDocTemplate* pTemplate)
{
    if (m_pDocManager == nullptr)
        m_pDocManager = new CDocManager;
    m_pDocManager->AddDocTemplate(pTemplate);
}

POSITION CWinApp::GetFirstDocTemplatePosition() const
{
    return m_pDocManager != nullptr ? m_pDocManager->GetFirstDocTemplatePosition() : nullptr;
}

// Needs a document manager: call it only with a non-null position from
// GetFirstDocTemplatePosition, which returns null when there is no manager.
CDocTemplate* CWinApp::GetNextDocTemplate(POSITION& pos) const
{
    return m_pDocManager->GetNextDocTemplate(pos);
}

CDocument* CWinApp::OpenDocumentFile(LPCTSTR lpszFileName)
{
    return m_pDocManager != nullptr ? m_pDocManager->OpenDocumentFile(lpszFileName) : nullptr;
}

// TRUE means closing may go on, which is also the answer when no document manager exists.
BOOL CWinApp::SaveAllModified()
{
    return m_pDocManager == nullptr || m_pDocManager->SaveAllModified();
}

void CWinApp::CloseAllDocuments(BOOL bEndSession)
{
    if (m_pDocManager != nullptr)
        m_pDocManager->CloseAllDocuments(bEndSession);
}

void CWinApp::OnFileNew()
{
    if (m_pDocManager != nullptr)
        m_pDocManager->OnFileNew();
}

void CWinApp::OnFileOpen()
{
    if (m_pDocManager != nullptr)
        m_pDocManager->OnFileOpen();
}

// The command's distance from the first recent-file id is the index in the list. Returning FALSE
// for an empty or foreign slot tells the command routing that it was not handled here.
BOOL CWinApp::OnOpenRecentFile(UINT nID)
{
    if (m_pRecentFileList == nullptr)
        return FALSE;
    const int index = int(nID - ID_FILE_MRU_FILE1);
    if (index < 0 || index >= m_pRecentFileList->GetSize() || (*m_pRecentFileList)[index].IsEmpty())
        return FALSE;
    // a file that no longer opens leaves the list
    if (OpenDocumentFile((*m_pRecentFileList)[index]) == nullptr)
        m_pRecentFileList->Remove(index);
    return TRUE;
}

// Only the first recent-file id has an update handler; UpdateMenu then builds the items for the
// whole list from that one call.
void CWinApp::OnUpdateRecentFileMenu(CCmdUI* pCmdUI)
{
    if (m_pRecentFileList == nullptr)
        pCmdUI->Enable(FALSE);
    else
        m_pRecentFileList->UpdateMenu(pCmdUI);
}

void CWinApp::OnAppExit()
{
    // Sent as WM_CLOSE instead of quitting directly, so the main window goes through its usual
    // closing steps and can still refuse.
    if (m_pMainWnd != nullptr)
        m_pMainWnd->SendMessage(WM_CLOSE);
}

// --- command line ----------------------------------------------------------------------------------

void CCommandLineInfo::ParseParam(const TCHAR* pszParam, BOOL bFlag, BOOL bLast)
{
    // Handles one parameter, with its leading dash or slash already removed. Flags compare without
    // regard to case and unknown ones are ignored. Plain parameters fill slots in order: "/pt
    // a.txt P D O" sets file a.txt, printer P, driver D and port O. Without pt, those after the
    // file name are dropped.
    if (bFlag)
    {
        if (lstrcmpi(pszParam, _T("pt")) == 0)
            m_nShellCommand = FilePrintTo;
        else if (lstrcmpi(pszParam, _T("p")) == 0)
            m_nShellCommand = FilePrint;
        else if (lstrcmpi(pszParam, _T("Register")) == 0 || lstrcmpi(pszParam, _T("Regserver")) == 0)
            m_nShellCommand = AppRegister;
        else if (lstrcmpi(pszParam, _T("Unregister")) == 0 || lstrcmpi(pszParam, _T("Unregserver")) == 0)
            m_nShellCommand = AppUnregister;
        else if (lstrcmpi(pszParam, _T("dde")) == 0)
            m_nShellCommand = FileDDE;
        else if (lstrcmpi(pszParam, _T("Embedding")) == 0)
            m_bRunEmbedded = TRUE;
        else if (lstrcmpi(pszParam, _T("Automation")) == 0)
            m_bRunAutomated = TRUE;
    }
    else if (m_strFileName.IsEmpty())
    {
        m_strFileName = pszParam;
    }
    else if (m_nShellCommand == FilePrintTo)
    {
        if (m_strPrinterName.IsEmpty())
            m_strPrinterName = pszParam;
        else if (m_strDriverName.IsEmpty())
            m_strDriverName = pszParam;
        else if (m_strPortName.IsEmpty())
            m_strPortName = pszParam;
    }
    if (bLast)
    {
        // Decided on the last parameter, when the file name and flags are known: a file name with
        // no other command turns the default FileNew into FileOpen. An explicit print command is
        // left alone.
        if (m_nShellCommand == FileNew && !m_strFileName.IsEmpty())
            m_nShellCommand = FileOpen;
        m_bShowSplash = !m_bRunEmbedded && !m_bRunAutomated;
    }
}

// Starts at 1 because entry 0 is the program itself. With no parameters ParseParam is not called
// at all, so the object keeps the values its constructor gave it.
void CWinApp::ParseCommandLine(CCommandLineInfo& rCmdInfo)
{
    for (int i = 1; i < __argc; ++i)
    {
        const TCHAR* pszParam = __wargv[i];
        const BOOL bFlag = pszParam[0] == _T('-') || pszParam[0] == _T('/');
        rCmdInfo.ParseParam(bFlag ? pszParam + 1 : pszParam, bFlag, i == __argc - 1);
    }
}

BOOL CWinApp::ProcessShellCommand(CCommandLineInfo& rCmdInfo)
{
    switch (rCmdInfo.m_nShellCommand)
    {
    case CCommandLineInfo::FileNew:
        // Offered to the command routing first, so that a handler for ID_FILE_NEW in a message map
        // takes precedence over the default. Success is judged by whether a main window exists
        // afterwards.
        if (!OnCmdMsg(ID_FILE_NEW, 0, nullptr, nullptr))
            OnFileNew();
        return m_pMainWnd != nullptr;
    case CCommandLineInfo::FileOpen:
        return OpenDocumentFile(rCmdInfo.m_strFileName) != nullptr;
    case CCommandLineInfo::FileNothing:
        return TRUE;
    default:
        // printing, DDE and (un)registration are not offered by this program
        return FALSE;
    }
}

// --- user interface helpers ------------------------------------------------------------------------

int CWinApp::DoMessageBox(LPCTSTR lpszPrompt, UINT nType, UINT)
{
    HWND hWndTop = nullptr;
    CWnd* pOwner = CWnd::GetSafeOwner(nullptr, &hWndTop);
    const int result = ::MessageBox(pOwner->GetSafeHwnd(), lpszPrompt, AfxGetAppName(), nType);
    // GetSafeOwner may have disabled a top-level window to make the box modal, and reports it
    // through hWndTop. It has to be enabled again here or it would stay dead to input.
    if (hWndTop != nullptr)
        ::EnableWindow(hWndTop, TRUE);
    return result;
}

void CWinApp::DoWaitCursor(int nCode)
{
    AfxDoWaitCursor(nCode);
}

HCURSOR CWinApp::LoadCursor(LPCTSTR lpszResourceName) const
{
    // A cursor is found by its group resource, from which the system picks the fitting image, so
    // the module search uses the group type.
    return ::LoadCursor(AfxFindResourceHandle(lpszResourceName, RT_GROUP_CURSOR), lpszResourceName);
}

HCURSOR CWinApp::LoadCursor(UINT nIDResource) const
{
    return LoadCursor(MAKEINTRESOURCE(nIDResource));
}

HCURSOR CWinApp::LoadStandardCursor(LPCTSTR lpszCursorName) const
{
    return ::LoadCursor(nullptr, lpszCursorName);
}

HICON CWinApp::LoadIcon(LPCTSTR lpszResourceName) const
{
    return ::LoadIcon(AfxFindResourceHandle(lpszResourceName, RT_GROUP_ICON), lpszResourceName);
}

HICON CWinApp::LoadIcon(UINT nIDResource) const
{
    return LoadIcon(MAKEINTRESOURCE(nIDResource));
}

HICON CWinApp::LoadStandardIcon(LPCTSTR lpszIconName) const
{
    return ::LoadIcon(nullptr, lpszIconName);
}

// --- recent-file list ------------------------------------------------------------------------------

CRecentFileList::CRecentFileList(UINT nStart, LPCTSTR lpszSection, LPCTSTR lpszEntryFormat, int nSize, int nMaxDispLen)
    : m_nStart(nStart), m_nMaxDisplayLength(nMaxDispLen), m_strSectionName(lpszSection),
      m_strEntryFormat(lpszEntryFormat), m_arrNames(size_t(std::max(nSize, 1)))
{
}

// Moves a path to the front, made absolute so that one file given in different ways takes one
// slot. In a full list A, B, C, adding C gives C, A, B, and adding D gives D, A, B.
void CRecentFileList::Add(LPCTSTR lpszPathName)
{
    TCHAR fullPath[MAX_PATH] = {};
    if (::GetFullPathName(lpszPathName, MAX_PATH, fullPath, nullptr) == 0)
        lstrcpyn(fullPath, lpszPathName, MAX_PATH);
    auto found =
        std::find_if(m_arrNames.begin(), m_arrNames.end(),
                     [&](const CString& name) { return !name.IsEmpty() && name.CompareNoCase(fullPath) == 0; });
    if (found == m_arrNames.end())
        found = m_arrNames.end() - 1;  // the oldest drops out
    // Brings the chosen slot to the front and shifts those before it back by one; later slots
    // stay. The front is then overwritten, which also takes over the letter case of the new path.
    std::rotate(m_arrNames.begin(), found, found + 1);
    m_arrNames.front() = fullPath;
}

void CRecentFileList::Remove(int nIndex)
{
    if (nIndex < 0 || nIndex >= GetSize())
        return;
    m_arrNames.erase(m_arrNames.begin() + nIndex);
    // An empty name at the end restores the list's fixed length and keeps the used entries
    // together at the front.
    m_arrNames.emplace_back();
}

BOOL CRecentFileList::GetDisplayName(CString& strName, int nIndex, LPCTSTR lpszCurDir, int nCurDir, BOOL) const
{
    if (nIndex < 0 || nIndex >= GetSize() || m_arrNames[size_t(nIndex)].IsEmpty())
        return FALSE;
    const CString& path = m_arrNames[size_t(nIndex)];
    // files of the current folder are shown by name alone
    if (lpszCurDir != nullptr && nCurDir > 0 && path.GetLength() > nCurDir &&
        CString(path.Left(nCurDir)).CompareNoCase(lpszCurDir) == 0 && path.Find(_T('\\'), nCurDir + 1) < 0)
        strName = path.Mid(nCurDir + (path[nCurDir] == _T('\\') ? 1 : 0));
    else
        strName = path;
    // A maximum of 0 or less turns shortening off. The limit decides only whether the bare file
    // name is shown; that name itself is not cut.
    if (m_nMaxDisplayLength > 0 && strName.GetLength() > m_nMaxDisplayLength)
        strName = ::PathFindFileName(strName);
    return TRUE;
}

void CRecentFileList::UpdateMenu(CCmdUI* pCmdUI)
{
    CMenu* pMenu = pCmdUI->m_pMenu;
    // The placeholder's text is saved on the first update, before the item is deleted below, so
    // that it can be shown again once the list is empty.
    if (m_strOriginal.IsEmpty() && pMenu != nullptr)
        pMenu->GetMenuString(pCmdUI->m_nID, m_strOriginal, MF_BYCOMMAND);
    if (m_arrNames.front().IsEmpty())
    {
        if (!m_strOriginal.IsEmpty())
            pCmdUI->SetText(m_strOriginal);
        pCmdUI->Enable(FALSE);
        return;
    }
    if (pMenu == nullptr)
        return;
    // Removes the placeholder and the items of the previous update by id. The position in m_nIndex
    // is then free for the new items.
    for (int i = 0; i < GetSize(); ++i)
        pMenu->DeleteMenu(pCmdUI->m_nID + UINT(i), MF_BYCOMMAND);
    TCHAR currentDir[MAX_PATH] = {};
    const int nCurDir = int(::GetCurrentDirectory(MAX_PATH, currentDir));
    int inserted = 0;
    for (int i = 0; i < GetSize(); ++i)
    {
        CString name;
        // Used entries lie together at the front, so the first empty one ends the list.
        if (!GetDisplayName(name, i, currentDir, nCurDir))
            break;
        // A single ampersand in a menu text marks the access key, so those in file names are
        // doubled to show as written.
        name.Replace(_T("&"), _T("&&"));
        CString text;
        // The access key is the last digit of the item's number: with a start of 0, the first item
        // gets 1 and the tenth 10 % 10 = 0.
        text.Format(_T("&%d %s"), (i + 1 + int(m_nStart)) % 10, name.GetString());
        pMenu->InsertMenu(pCmdUI->m_nIndex + UINT(inserted), MF_STRING | MF_BYPOSITION, pCmdUI->m_nID + UINT(i), text);
        ++inserted;
    }
    // the items just inserted are updated now: the update pass skips them
    pCmdUI->m_nIndex += UINT(inserted - 1);
    // The menu has a different length now, so the update pass needs the new count. With three
    // items inserted at index 5, m_nIndex now stands at 7 and the pass continues with 8.
    pCmdUI->m_nIndexMax = pMenu->GetMenuItemCount();
    // Marks the enabled state as settled, so that the update pass does not apply its default for
    // commands without a handler.
    pCmdUI->m_bEnableChanged = TRUE;
}

void CRecentFileList::ReadList()
{
    CWinApp* pApp = AfxGetApp();
    for (int i = 0; i < GetSize(); ++i)
    {
        CString entry;
        // Stored entries count from 1, slots from 0. A missing entry reads as empty text, which
        // marks the slot as unused.
        entry.Format(m_strEntryFormat, i + 1);
        m_arrNames[size_t(i)] = pApp->GetProfileString(m_strSectionName, entry);
    }
}

void CRecentFileList::WriteList()
{
    CWinApp* pApp = AfxGetApp();
    // the section is written afresh so that removed entries do not come back
    pApp->WriteProfileString(m_strSectionName, nullptr, nullptr);
    for (int i = 0; i < GetSize(); ++i)
    {
        // Unused slots are not stored. The entry number follows the slot, so ReadList puts each
        // path back where it was.
        if (m_arrNames[size_t(i)].IsEmpty())
            continue;
        CString entry;
        entry.Format(m_strEntryFormat, i + 1);
        pApp->WriteProfileString(m_strSectionName, entry, m_arrNames[size_t(i)]);
    }
}
