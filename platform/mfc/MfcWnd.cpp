/*
 * Binds window handles to CWnd objects and carries their messages from creation to destruction. A
 * creation puts its object in per-thread state, the CBT hook attaches it to the new window and
 * swaps in AfxWndProc, and from then on messages run through AfxCallWndProc, WindowProc and
 * OnWndMsg to the message map or to the previous window procedure. Commands and notifications are
 * offered to the control's own object first, then routed by ID. WM_NCDESTROY undoes the binding
 * and ends with PostNcDestroy, after which the object may be gone. Handle maps, the current
 * message, the notification lockout and the tooltip belong to one thread, so a window's object is
 * found only on the thread that attached it.
 */
#include "platform/mfc/MfcWnd.h"

#include <commctrl.h>

#include <algorithm>
#include <mutex>
#include <set>
#include <string>

#include "platform/border/CallBorder.h"
#include "platform/mfc/MfcAccessibility.h"
#include "platform/mfc/MfcApp.h"
#include "platform/mfc/MfcDialog.h"
#include "platform/mfc/MfcExceptions.h"
#include "platform/mfc/MfcFrame.h"
#include "platform/mfc/MfcGdi.h"
#include "platform/mfc/MfcHandleMap.h"
#include "platform/mfc/MfcImageList.h"
#include "platform/mfc/MfcMenu.h"
#include "platform/mfc/MfcResources.h"
#include "platform/mfc/MfcHookedCreate.h"
#include "platform/mfc/MfcWndEndWatch.h"

IMPLEMENT_DYNCREATE(CWnd, CCmdTarget)

const CWnd CWnd::wndTop(HWND_TOP);
// These objects only carry the special placement values of SetWindowPos. They are never entered in
// the handle map, so their destructors destroy no window.
const CWnd CWnd::wndBottom(HWND_BOTTOM);
const CWnd CWnd::wndTopMost(HWND_TOPMOST);
const CWnd CWnd::wndNoTopMost(HWND_NOTOPMOST);

const TCHAR afxWnd[] = _T("AfxWnd");
const TCHAR afxWndFrameOrView[] = _T("AfxFrameOrView");

namespace
{
// What the creation hook and Default() need to know on this thread.
struct WindowThreadState
{
    CWnd* pWndInit = nullptr;     // the object waiting for its window
    HWND hWndAttached = nullptr;  // the window the hook gave that object, for its CreateEx
    // TRUE only while the hook runs PreSubclassWindow, which lets that method tell a window still
    // being created from one taken over by SubclassWindow.
    BOOL bAttachingCreatedWindow = FALSE;
    HHOOK hCbtHook = nullptr;
    MSG lastSentMsg{};                    // the message being handled, for Default()
    HWND hLockoutNotifyWindow = nullptr;  // control notifications to it are ignored (UpdateData)
    HWND hToolTip = nullptr;              // the thread's tooltip control
    // Together with uLastToolId this names the tool last registered with the tooltip control, so
    // that it can be removed again; null when none is registered.
    HWND hToolOwner = nullptr;
    // Result of the last OnToolHitTest; -1 means that no tool was under the mouse.
    INT_PTR nLastHit = -1;
    UINT_PTR uLastToolId = 0;
    CHandleMap<CWnd, HWND> windows{[](HWND h) { return new CWnd(h); },
                                   [](CWnd* p)
                                   {
                                       // With the handle cleared, the destructor's IsWindow test
                                       // fails at once, so deleting a temporary wrapper neither
                                       // touches the real window nor searches the map that is
                                       // deleting it.
                                       p->m_hWnd = nullptr;
                                       delete p;
                                   }};
};

WindowThreadState& ThreadState()
{
    return AfxThreadObject<WindowThreadState>([] { return new WindowThreadState; });
}

// A command-UI probe that only records whether the command is enabled.
class CTestCmdUI : public CCmdUI
{
public:
    // Starts TRUE, so a command without an update handler counts as enabled; only a handler that
    // calls Enable(FALSE) blocks it.
    BOOL m_bEnabled = TRUE;
    void Enable(BOOL bOn) override
    {
        m_bEnabled = bOn;
        m_bEnableChanged = TRUE;
    }
    // The probe has no menu item or button behind it, so check marks, radio marks and text are
    // dropped.
    void SetCheck(int) override {}
    void SetRadio(BOOL) override {}
    void SetText(LPCTSTR) override {}
};

// The system may create input method windows on the thread while an object waits for its own
// window. The hook must let them pass, or the object would be bound to the wrong handle.
bool IsImeWindow(HWND hWnd)
{
    // Zeroed so that a failing GetClassName leaves an empty name, which matches neither class.
    TCHAR name[32] = {};
    ::GetClassName(hWnd, name, 32);
    return lstrcmpi(name, _T("IME")) == 0 || lstrcmpi(name, _T("MSCTFIME UI")) == 0;
}

// The answer given for a message whose handler threw. WM_CREATE gets -1 and WM_NCCREATE gets
// FALSE, the values that make the system abandon the creation; other messages get 0.
LRESULT ResultAfterException(UINT nMsg)
{
    return nMsg == WM_CREATE || nMsg == WM_NCCREATE ? (nMsg == WM_CREATE ? -1 : FALSE) : 0;
}
}  // namespace

// --- creation hook and window procedure -----------------------------------------------------------

LRESULT CALLBACK AfxCbtHook(int code, WPARAM wParam, LPARAM lParam)
{
    CallBorder(
        [&]
        {
            WindowThreadState& state = ThreadState();
            // HCBT_CREATEWND comes before the window has received any message, so an object
            // attached here sees WM_NCCREATE and WM_CREATE as well.
            if (code == HCBT_CREATEWND && state.pWndInit != nullptr && !IsImeWindow(HWND(wParam)))
            {
                HWND hWnd = HWND(wParam);
                CWnd* pWnd = state.pWndInit;
                // Cleared before Attach and PreSubclassWindow run: a window created from inside
                // them must not be given the same object. The null also tells
                // AfxUnhookWindowCreate that the request was met.
                state.pWndInit = nullptr;
                pWnd->Attach(hWnd);
                // Read by AfxCreateHooked, which needs to know the handle even when the creation
                // call itself returns null.
                state.hWndAttached = hWnd;
                state.bAttachingCreatedWindow = TRUE;
                pWnd->PreSubclassWindow();
                state.bAttachingCreatedWindow = FALSE;
                auto oldProc = reinterpret_cast<WNDPROC>(::GetWindowLongPtr(hWnd, GWLP_WNDPROC));
                // The replaced procedure becomes the object's default processing. AfxWndProc must
                // not be stored there, since DefWindowProc would then call back into it without
                // end.
                if (oldProc != AfxWndProc)
                {
                    ::SetWindowLongPtr(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(AfxWndProc));
                    *pWnd->GetSuperWndProcAddr() = oldProc;
                }
            }
        });
    return ::CallNextHookEx(nullptr, code, wParam, lParam);  // the hook handle is ignored
}

void AfxHookWindowCreate(CWnd* pWnd)
{
    WindowThreadState& state = ThreadState();
    // One hook serves the thread: it is installed at the first creation and stays idle while
    // pWndInit is null.
    if (state.hCbtHook == nullptr)
        state.hCbtHook = ::SetWindowsHookEx(WH_CBT, AfxCbtHook, nullptr, ::GetCurrentThreadId());
    // There is a single slot, so the window has to be created straight after this call, and
    // AfxUnhookWindowCreate has to follow the creation.
    state.pWndInit = pWnd;
}

BOOL AfxIsWindowCreationInProgress()
{
    return ThreadState().bAttachingCreatedWindow;
}

BOOL AfxUnhookWindowCreate()
{
    // still waiting: the hook never saw the window (windows created meanwhile by the window's own
    // creation handlers took and released their own requests)
    WindowThreadState& state = ThreadState();
    if (state.pWndInit == nullptr)
        return TRUE;
    // Withdraws the unused request, or the next unrelated window of the thread would be attached
    // to this object.
    state.pWndInit = nullptr;
    return FALSE;
}

WNDPROC AfxGetAfxWndProc()
{
    return AfxWndProc;
}

LRESULT CALLBACK AfxWndProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    // Answered before any lookup, so a sender can tell that the window runs on this procedure even
    // when no object is attached.
    if (nMsg == WM_QUERYAFXWNDPROC)
        return 1;
    CWnd* pWnd = CWnd::FromHandlePermanent(hWnd);
    // Without an object there is no stored previous procedure to call, so the message goes to the
    // system's default processing.
    if (pWnd == nullptr || pWnd->m_hWnd != hWnd)
        return ::DefWindowProc(hWnd, nMsg, wParam, lParam);
    return AfxCallWndProc(pWnd, hWnd, nMsg, wParam, lParam);
}

LRESULT AfxCallWndProc(CWnd* pWnd, HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    WindowThreadState& state = ThreadState();
    // Messages nest: a WM_COMMAND handler may send WM_SETTEXT to another window, which overwrites
    // the slot. Restoring the copy afterwards lets Default() in the outer handler still see
    // WM_COMMAND.
    const MSG previous = state.lastSentMsg;
    state.lastSentMsg = MSG{hWnd, nMsg, wParam, lParam, 0, {}};
    // Cleared only after WindowProc has returned, so it stays true when an exception cut the
    // handler short.
    bool thrown = true;
    const LRESULT result = CallBorder(ResultAfterException(nMsg),
                                      [&]
                                      {
                                          const LRESULT handled = pWnd->WindowProc(nMsg, wParam, lParam);
                                          thrown = false;
                                          return handled;
                                      });
    // A paint handler that threw left its window invalid; validated, it does not get WM_PAINT for
    // ever. Only the window itself: its children (a dialog's controls) still paint themselves.
    if (nMsg == WM_PAINT && thrown)
        ::RedrawWindow(hWnd, nullptr, nullptr, RDW_VALIDATE | RDW_NOCHILDREN);
    // The object may have been deleted by its own handler, so from the call onwards only the
    // handle and the thread state are used, not pWnd.
    state.lastSentMsg = previous;
    return result;
}

// --- window classes ---------------------------------------------------------------------------------

BOOL AfxRegisterClass(WNDCLASS* lpWndClass)
{
    // A class already registered under this name counts as success and keeps its existing
    // attributes, even where they differ from those passed in.
    WNDCLASS existing{};
    if (::GetClassInfo(lpWndClass->hInstance, lpWndClass->lpszClassName, &existing))
        return TRUE;
    return ::RegisterClass(lpWndClass) != 0;
}

// Builds the class name out of the attributes, so equal requests share one class and different
// ones cannot collide. Style 0x0B with no handles gives a name ending in ":b"; a cursor, brush or
// icon adds three handle fields. Returns null if the registration fails.
LPCTSTR AfxRegisterWndClass(UINT nClassStyle, HCURSOR hCursor, HBRUSH hbrBackground, HICON hIcon)
{
    static std::mutex lock;
    static std::set<std::wstring> names;  // keeps the returned names alive
    HINSTANCE hInstance = AfxGetInstanceHandle();
    TCHAR name[96];
    if (hCursor == nullptr && hbrBackground == nullptr && hIcon == nullptr)
        wsprintf(name, _T("Afx:%p:%x"), hInstance, nClassStyle);
    else
        wsprintf(name, _T("Afx:%p:%x:%p:%p:%p"), hInstance, nClassStyle, hCursor, hbrBackground, hIcon);
    std::lock_guard guard(lock);
    // A set does not move its elements, so the pointer returned to callers stays valid as later
    // names are added; asking for the same name again yields the same pointer.
    const std::wstring& stored = *names.insert(name).first;
    WNDCLASS wc{};
    wc.style = nClassStyle;
    // The class itself has plain default processing; the creation hook puts AfxWndProc in its
    // place window by window.
    wc.lpfnWndProc = ::DefWindowProc;
    wc.hInstance = hInstance;
    wc.hIcon = hIcon;
    wc.hCursor = hCursor;
    wc.hbrBackground = hbrBackground;
    wc.lpszClassName = stored.c_str();
    return AfxRegisterClass(&wc) ? stored.c_str() : nullptr;
}

static void RegisterFrameworkClasses()
{
    static std::once_flag once;
    // Windows may be created on several threads at once; call_once registers the two classes a
    // single time and makes the other threads wait until that is done.
    std::call_once(once,
                   []
                   {
                       WNDCLASS wc{};
                       wc.lpfnWndProc = ::DefWindowProc;
                       wc.hInstance = AfxGetInstanceHandle();
                       wc.hCursor = ::LoadCursor(nullptr, IDC_ARROW);
                       wc.style = CS_DBLCLKS;
                       wc.lpszClassName = afxWnd;
                       AfxRegisterClass(&wc);
                       // The structure is reused, so the frame class also takes over the
                       // procedure, instance and arrow cursor set above. The first class was
                       // registered without a background brush and its windows are therefore not
                       // erased by default.
                       wc.style = CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW;
                       // A system colour is passed as a brush by adding one to its index, which
                       // keeps colour index 0 distinct from "no brush".
                       wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
                       wc.hIcon = ::LoadIcon(nullptr, IDI_APPLICATION);
                       wc.lpszClassName = afxWndFrameOrView;
                       AfxRegisterClass(&wc);
                   });
}

// --- construction, handle maps ---------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CWnd, CCmdTarget)
ON_WM_NCDESTROY()
ON_WM_CTLCOLOR()
ON_WM_DRAWITEM()
ON_WM_MEASUREITEM()
ON_WM_COMPAREITEM()
ON_WM_DELETEITEM()
ON_WM_CHARTOITEM()
ON_WM_VKEYTOITEM()
ON_WM_HSCROLL()
ON_WM_VSCROLL()
ON_WM_PARENTNOTIFY()
ON_MESSAGE(WM_GETOBJECT, &CWnd::OnGetObject)
END_MESSAGE_MAP()

CWnd::CWnd() = default;

// Stores the handle without entering it in the map. Such an object does not receive the window's
// messages and does not destroy the window when it ends.
CWnd::CWnd(HWND hWnd) : m_hWnd(hWnd) {}

namespace
{
// The watches of this thread, innermost first (plain thread-local storage: nothing to destroy when
// the thread ends).
thread_local CWndEndWatch* t_pEndWatch = nullptr;
}  // namespace

// Links the watch in front of the thread's list. It must be made and destroyed on the thread that
// deletes the object, because the end of an object is announced only to that thread's list.
CWndEndWatch::CWndEndWatch(const CWnd* pWnd) : m_pWnd(pWnd), m_pOuter(t_pEndWatch)
{
    t_pEndWatch = this;
}

CWndEndWatch::~CWndEndWatch()
{
    // A watch kept for as long as its object is held (an open view's) may go before or after the
    // watches made around it.
    for (CWndEndWatch** ppWatch = &t_pEndWatch; *ppWatch != nullptr; ppWatch = &(*ppWatch)->m_pOuter)
        if (*ppWatch == this)
        {
            *ppWatch = m_pOuter;
            return;
        }
}

// Called by the CWnd destructor. The flag is never reset: once the object is gone its address may
// be reused, so a watch must not be matched against a newer object and come back to life.
void CWndEndWatch::OnWindowObjectEnd(const CWnd* pWnd)
{
    for (CWndEndWatch* pWatch = t_pEndWatch; pWatch != nullptr; pWatch = pWatch->m_pOuter)
        pWatch->m_bEnded = pWatch->m_bEnded || pWatch->m_pWnd == pWnd;
}

void AfxEndWindowObject(CWnd* pWnd, const CWndEndWatch& watch)
{
    if (pWnd == nullptr)
        return;
    // DestroyWindow may already delete the object through PostNcDestroy. The watch is therefore
    // asked before each use of pWnd, and the object is deleted here only if it survived the loss
    // of its window.
    if (!watch.Ended() && pWnd->GetSafeHwnd() != nullptr)
        pWnd->DestroyWindow();
    if (!watch.Ended())
        delete pWnd;
}

void AfxEndWindowObject(CWnd* pWnd)
{
    if (pWnd == nullptr)
        return;
    // The watch has to exist before DestroyWindow is called, or the deletion would go unnoticed
    // and the object would be deleted twice.
    const CWndEndWatch watch(pWnd);
    AfxEndWindowObject(pWnd, watch);
}

CWnd::~CWnd()
{
    // Announced before anything else, so that code holding a watch learns of the end even if
    // destroying the window below runs further handlers.
    CWndEndWatch::OnWindowObjectEnd(this);
    // an object going away with its window still alive takes the window with it
    if (::IsWindow(m_hWnd) && ThreadState().windows.LookupPermanent(m_hWnd) == this)
        CWnd::DestroyWindow();
    // Needed for objects that never saw WM_NCDESTROY. After one that did, both pointers are null
    // already and this does nothing.
    ReleaseAccessibility();
}

// May return a temporary wrapper made on the spot. It is valid only until DeleteTempMap runs, so
// do not keep the pointer beyond the current message.
CWnd* CWnd::FromHandle(HWND hWnd)
{
    return ThreadState().windows.FromHandle(hWnd);
}

// Returns only objects attached through Attach, and null for a window that has none; it creates no
// wrapper.
CWnd* CWnd::FromHandlePermanent(HWND hWnd)
{
    return hWnd == nullptr ? nullptr : ThreadState().windows.LookupPermanent(hWnd);
}

void CWnd::DeleteTempMap()
{
    ThreadState().windows.DeleteTemp();
}

// Enters the object in the thread's map but leaves the window procedure alone. It does not look
// whether the handle already has an object; SubclassWindow makes that check first.
BOOL CWnd::Attach(HWND hWndNew)
{
    if (hWndNew == nullptr)
        return FALSE;
    m_hWnd = hWndNew;
    ThreadState().windows.SetPermanent(hWndNew, this);
    return TRUE;
}

HWND CWnd::Detach()
{
    HWND hWnd = m_hWnd;
    // Only the object registered for the handle may remove the entry. One that merely holds the
    // same handle value must not cut off the real owner.
    if (hWnd != nullptr && ThreadState().windows.LookupPermanent(hWnd) == this)
        ThreadState().windows.RemoveHandle(hWnd);
    m_hWnd = nullptr;
    return hWnd;
}

// --- subclassing -----------------------------------------------------------------------------------

void CWnd::PreSubclassWindow() {}

BOOL CWnd::SubclassWindow(HWND hWnd)
{
    // A window that already has an object on this thread is refused, since two objects cannot
    // share one map entry and one chain of procedures.
    if (!::IsWindow(hWnd) || FromHandlePermanent(hWnd) != nullptr || !Attach(hWnd))
        return FALSE;
    // Runs before the procedure is swapped, the same order as in the creation hook, so an override
    // finds the handle attached in both cases.
    PreSubclassWindow();
    auto oldProc =
        reinterpret_cast<WNDPROC>(::SetWindowLongPtr(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(AfxWndProc)));
    if (oldProc != AfxWndProc)
        *GetSuperWndProcAddr() = oldProc;
    return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT nID, CWnd* pParent)
{
    HWND hWndControl = ::GetDlgItem(pParent->GetSafeHwnd(), int(nID));
    return hWndControl != nullptr && SubclassWindow(hWndControl);
}

HWND CWnd::UnsubclassWindow()
{
    // The procedure is put back while m_hWnd is still known, then the slot is emptied so that the
    // object can subclass another window. The window lives on and its handle is returned.
    WNDPROC* superProc = GetSuperWndProcAddr();
    if (*superProc != nullptr)
        ::SetWindowLongPtr(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(*superProc));
    *superProc = nullptr;
    return Detach();
}

// --- creation and destruction ----------------------------------------------------------------------

HWND AfxCreateHooked(CWnd* pWnd, const std::function<HWND()>& makeWindow)
{
    // Windows made while this one is created keep their own record of what the hook attached.
    WindowThreadState& state = ThreadState();
    const HWND hOuterAttached = state.hWndAttached;
    state.hWndAttached = nullptr;
    AfxHookWindowCreate(pWnd);
    // The handlers for WM_NCCREATE, WM_CREATE and the like run inside this call, and windows they
    // create pass through AfxCreateHooked themselves.
    HWND hWnd = makeWindow();
    const HWND hAttached = state.hWndAttached;
    state.hWndAttached = hOuterAttached;
    // A window that failed before the hook saw it never reaches WM_NCDESTROY: clean up here. One
    // that failed in its own handlers was destroyed through WM_NCDESTROY, and the object may be gone
    // already: only the handle map, not the object, tells whether that happened. A creation refused
    // by a hook after ours attached the object ends without WM_NCDESTROY and leaves it attached.
    if (!AfxUnhookWindowCreate())
    {
        if (hWnd != nullptr)
            ::DestroyWindow(hWnd);
        // An override may delete the object here, so the function returns without touching pWnd
        // again.
        pWnd->PostNcDestroy();
        return nullptr;
    }
    if (hWnd == nullptr && hAttached != nullptr && state.windows.LookupPermanent(hAttached) == pWnd)
    {
        // Detached first, so that an override of PostNcDestroy that deletes the object does not
        // leave the map pointing at it.
        pWnd->Detach();
        pWnd->PostNcDestroy();
    }
    // A window destroyed inside its own creation (a dialog closed by its OnInitDialog) is answered
    // by some calls all the same; its WM_NCDESTROY has ended the object's part already.
    if (hWnd != nullptr && !::IsWindow(hWnd))
        return nullptr;
    return hWnd;
}

BOOL CWnd::Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                  UINT nID, CCreateContext* pContext)
{
    return CreateEx(0, lpszClassName, lpszWindowName, dwStyle | WS_CHILD, rect, pParentWnd, nID, pContext);
}

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                    CWnd* pParentWnd, UINT nID, LPVOID lpParam)
{
    // The rectangle becomes position and size: left 10 and right 110 give a width of 100. For a
    // child window the menu argument carries the control ID, hence the cast of nID.
    return CreateEx(dwExStyle, lpszClassName, lpszWindowName, dwStyle, rect.left, rect.top, rect.right - rect.left,
                    rect.bottom - rect.top, pParentWnd->GetSafeHwnd(),
                    reinterpret_cast<HMENU>(static_cast<UINT_PTR>(nID)), lpParam);
}

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, int x, int y,
                    int nWidth, int nHeight, HWND hWndParent, HMENU nIDorHMenu, LPVOID lpParam)
{
    // The arguments are gathered in one structure so that PreCreateWindow can change any of them;
    // the creation below uses only what it left there.
    CREATESTRUCT cs{};
    cs.dwExStyle = dwExStyle;
    cs.lpszClass = lpszClassName;
    cs.lpszName = lpszWindowName;
    cs.style = LONG(dwStyle);
    cs.x = x;
    cs.y = y;
    cs.cx = nWidth;
    cs.cy = nHeight;
    cs.hwndParent = hWndParent;
    cs.hMenu = nIDorHMenu;
    cs.hInstance = AfxGetInstanceHandle();
    cs.lpCreateParams = lpParam;
    if (!PreCreateWindow(cs))
    {
        // A refusal ends the object's part just as a destroyed window would. An override may
        // delete the object here, so no member is used afterwards.
        PostNcDestroy();
        return FALSE;
    }
    HWND hWnd = AfxCreateHooked(this,
                                [&cs]
                                {
                                    return ::CreateWindowEx(cs.dwExStyle, cs.lpszClass, cs.lpszName, DWORD(cs.style),
                                                            cs.x, cs.y, cs.cx, cs.cy, cs.hwndParent, cs.hMenu,
                                                            cs.hInstance, cs.lpCreateParams);
                                });
    // After a failure the object may no longer exist, so the answer comes from the local handle
    // and not from m_hWnd.
    return hWnd != nullptr;
}

BOOL CWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    // An override that names one of the framework's own classes must call this base version, since
    // it registers them before CreateWindowEx looks them up.
    RegisterFrameworkClasses();
    if (cs.lpszClass == nullptr)
        cs.lpszClass = afxWnd;
    return TRUE;
}

BOOL CWnd::DestroyWindow()
{
    if (m_hWnd == nullptr)
        return FALSE;
    // WM_NCDESTROY is handled inside this call and may delete the object. Callers must not use it
    // afterwards unless they know that PostNcDestroy keeps it.
    return ::DestroyWindow(m_hWnd);
}

// The base keeps the object alive. An object meant to end with its window deletes itself in an
// override, because this is the last call made on it during destruction.
void CWnd::PostNcDestroy() {}

void CWnd::OnFinalRelease()
{
    // a window with a live handle is owned by its window, not by COM references
    if (m_hWnd != nullptr)
        DestroyWindow();
    else
        PostNcDestroy();
}

// Grows a client rectangle in place to the window rectangle that encloses it, without room for a
// menu. With nAdjustType 0 the sunken client edge is not counted.
void CWnd::CalcWindowRect(LPRECT lpClientRect, UINT nAdjustType)
{
    DWORD exStyle = GetExStyle();
    if (nAdjustType == 0)
        exStyle &= ~WS_EX_CLIENTEDGE;
    ::AdjustWindowRectEx(lpClientRect, GetStyle(), FALSE, exStyle);
}

void CWnd::OnNcDestroy()
{
    if (CWinThread* pThread = AfxGetThread())
    {
        if (pThread->m_pMainWnd == this)
        {
            // the main window of a thread going away ends that thread's message loop
            ::PostQuitMessage(0);
            pThread->m_pMainWnd = nullptr;
        }
        if (pThread->m_pActiveWnd == this)
            pThread->m_pActiveWnd = nullptr;
    }
    ReleaseAccessibility();
    // Default processing needs both m_hWnd and the stored procedure, so it has to come before the
    // restoring and detaching below.
    Default();
    // Read again because someone may have subclassed the window after us. In that case the
    // procedure is not ours to replace and stays as it is.
    auto currentProc = reinterpret_cast<WNDPROC>(::GetWindowLongPtr(m_hWnd, GWLP_WNDPROC));
    WNDPROC* superProc = GetSuperWndProcAddr();
    if (currentProc == AfxWndProc && *superProc != nullptr)
        ::SetWindowLongPtr(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(*superProc));
    Detach();
    // Last, because an override may delete the object. Detaching before it keeps the destructor
    // from trying to destroy the window again.
    PostNcDestroy();
}

// --- message processing ----------------------------------------------------------------------------

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    // A handler may have deleted the object; on the handled path only the local result is used.
    if (!OnWndMsg(message, wParam, lParam, &result))
        result = DefWindowProc(message, wParam, lParam);
    return result;
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    WNDPROC* superProc = GetSuperWndProcAddr();
    // CallWindowProc is required rather than a direct call, as the stored value may be a special
    // handle of the system instead of a real function address.
    if (*superProc != nullptr)
        return ::CallWindowProc(*superProc, m_hWnd, message, wParam, lParam);
    return ::DefWindowProc(m_hWnd, message, wParam, lParam);
}

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    LRESULT result = 0;
    if (message == WM_COMMAND)
    {
        if (!OnCommand(wParam, lParam))
            return FALSE;
        // A handled command answers 1; an unhandled one returns FALSE above and goes on to default
        // processing.
        result = 1;
    }
    else if (message == WM_NOTIFY)
    {
        if (lParam == 0 || !OnNotify(wParam, lParam, &result))
            return FALSE;
    }
    else
    {
        // every WM_CTLCOLORxxx goes to the one WM_CTLCOLOR handler with its control type
        UINT lookup = message;
        LPARAM lookupParam = lParam;
        AFX_CTLCOLOR ctlColor{};
        if (message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC)
        {
            // The difference is the control type: WM_CTLCOLORSTATIC (0x138) minus
            // WM_CTLCOLORMSGBOX (0x132) gives 6, which is CTLCOLOR_STATIC. The structure lives on
            // this stack frame, so a handler must not keep its address.
            ctlColor = AFX_CTLCOLOR{HWND(lParam), HDC(wParam), message - WM_CTLCOLORMSGBOX};
            lookup = WM_CTLCOLOR;
            lookupParam = reinterpret_cast<LPARAM>(&ctlColor);
        }
        const AFX_MSGMAP_ENTRY* entry = FindMessageEntry(GetMessageMap(), lookup, 0, 0);
        if (entry == nullptr)
            return FALSE;
        AFX_MSGCALL call;
        // The handler receives the message number as sent, while its lParam may point to the
        // colour structure built above.
        call.message = message;
        call.wParam = wParam;
        call.lParam = lookupParam;
        call.pResult = &result;
        // the handler may delete this object (WM_NCDESTROY): touch nothing of it afterwards
        if (!entry->pfn(this, call))
            return FALSE;
    }
    if (pResult != nullptr)
        *pResult = result;
    return TRUE;
}

static BOOL ReflectToChild(HWND hWndChild, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    // Only a control with an attached object can answer for itself; for other controls the parent
    // goes on alone.
    CWnd* pChild = CWnd::FromHandlePermanent(hWndChild);
    return pChild != nullptr && pChild->OnChildNotify(message, wParam, lParam, pResult);
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT nID = LOWORD(wParam);
    HWND hWndCtrl = reinterpret_cast<HWND>(lParam);
    // For a control the high word is the notification code: wParam 0x03000065 is EN_CHANGE
    // (0x0300) from control 101. For menus and accelerators it is replaced by CN_COMMAND below, so
    // both reach the same handler.
    int nCode = HIWORD(wParam);
    if (hWndCtrl == nullptr)
    {
        if (nID == 0)
            return FALSE;
        // a menu item or accelerator whose command is disabled does nothing
        CTestCmdUI state;
        state.m_nID = nID;
        // Asks the command route for the item's state just before running it, so an accelerator
        // obeys the same rule as a greyed menu item. A disabled command returns TRUE and is
        // thereby swallowed.
        OnCmdMsg(nID, int(CN_UPDATE_COMMAND_UI), &state, nullptr);
        if (!state.m_bEnabled)
            return TRUE;
        nCode = CN_COMMAND;
    }
    else
    {
        // controls changed by a data exchange do not notify the window doing it
        if (ThreadState().hLockoutNotifyWindow == m_hWnd)
            return TRUE;
        LRESULT result = 0;
        // The control's own object comes first; if it handles the notification, the parent's map
        // is not searched.
        if (ReflectToChild(hWndCtrl, WM_COMMAND, wParam, lParam, &result))
            return TRUE;
        if (nID == 0)
            return FALSE;
    }
    return OnCmdMsg(nID, nCode, nullptr, nullptr);
}

BOOL CWnd::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    auto* pNMHDR = reinterpret_cast<NMHDR*>(lParam);
    if (pNMHDR->hwndFrom != nullptr && ReflectToChild(pNMHDR->hwndFrom, WM_NOTIFY, wParam, lParam, pResult))
        return TRUE;
    AFX_NOTIFY notify{pResult, pNMHDR};
    // The code goes in the low word and WM_NOTIFY in the high word, which keeps notifications
    // apart from commands on the same route: NM_CLICK (-2) becomes 0x004EFFFE.
    return OnCmdMsg(UINT(pNMHDR->idFrom), int(MAKELONG(pNMHDR->code, WM_NOTIFY)), &notify, nullptr);
}

BOOL CWnd::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    return ReflectChildNotify(message, wParam, lParam, pResult);
}

BOOL CWnd::ReflectChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    switch (message)
    {
    case WM_HSCROLL:
    case WM_VSCROLL:
    case WM_PARENTNOTIFY:
    case WM_DRAWITEM:
    case WM_MEASUREITEM:
    case WM_DELETEITEM:
    case WM_VKEYTOITEM:
    case WM_CHARTOITEM:
    case WM_COMPAREITEM:
        // The added base gives a reflected message its own number, so the control's map can tell
        // what its parent received from what was sent to the control itself.
        return OnWndMsg(WM_REFLECT_BASE + message, wParam, lParam, pResult);
    case WM_COMMAND:
        // Routed with ID 0, because the control is asked about itself and its ID in the parent
        // does not matter.
        if (!OnCmdMsg(0, int(MAKELONG(HIWORD(wParam), WM_REFLECT_BASE + WM_COMMAND)), nullptr, nullptr))
            return FALSE;
        if (pResult != nullptr)
            *pResult = 1;
        return TRUE;
    case WM_NOTIFY:
    {
        auto* pNMHDR = reinterpret_cast<NMHDR*>(lParam);
        // Gives the handler somewhere to write when the caller wants no result.
        LRESULT ignored = 0;
        AFX_NOTIFY notify{pResult != nullptr ? pResult : &ignored, pNMHDR};
        return OnCmdMsg(0, int(MAKELONG(pNMHDR->code, WM_REFLECT_BASE + WM_NOTIFY)), &notify, nullptr);
    }
    default:
        if (message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC)
        {
            // The handle is the control's own. The message is rebuilt in the single reflected
            // colour form, with the original number reduced to a control type.
            AFX_CTLCOLOR ctlColor{m_hWnd, HDC(wParam), message - WM_CTLCOLORMSGBOX};
            return OnWndMsg(WM_REFLECT_BASE + WM_CTLCOLOR, 0, reinterpret_cast<LPARAM>(&ctlColor), pResult);
        }
        return FALSE;
    }
}

BOOL CWnd::ReflectLastMsg(HWND hWndChild, LRESULT* pResult)
{
    CWnd* pChild = FromHandlePermanent(hWndChild);
    return pChild != nullptr && pChild->SendChildNotifyLastMsg(pResult);
}

BOOL CWnd::SendChildNotifyLastMsg(LRESULT* pResult)
{
    // Works on the message this thread is handling, so it is meaningful only when called from
    // within the parent's handler for the message to be reflected.
    const MSG& last = ThreadState().lastSentMsg;
    return OnChildNotify(last.message, last.wParam, last.lParam, pResult);
}

const MSG* CWnd::GetCurrentMessage()
{
    // Points into the thread's state, whose content changes with each nested message; copy it if
    // it is needed after sending another one.
    return &ThreadState().lastSentMsg;
}

LRESULT CWnd::Default()
{
    // Uses the parameters as they arrived. Changing a handler's own arguments has no effect on the
    // default processing.
    const MSG last = ThreadState().lastSentMsg;
    return DefWindowProc(last.message, last.wParam, last.lParam);
}

BOOL CWnd::PreTranslateMessage(MSG* pMsg)
{
    // The tooltip code only watches the message; FALSE lets it go on to be translated and
    // dispatched.
    if (m_bToolTipsEnabled)
        FilterToolTipMessage(pMsg);
    return FALSE;
}

BOOL CWnd::WalkPreTranslateTree(HWND hWndStop, MSG* pMsg)
{
    // Climbs from the window the message is for, passing over windows without an object. hWndStop
    // is itself asked before the walk ends. For a popup GetParent gives its owner, so the walk may
    // continue there.
    for (HWND hWnd = pMsg->hwnd; hWnd != nullptr; hWnd = ::GetParent(hWnd))
    {
        CWnd* pWnd = FromHandlePermanent(hWnd);
        if (pWnd != nullptr && pWnd->PreTranslateMessage(pMsg))
            return TRUE;
        if (hWnd == hWndStop)
            break;
    }
    return FALSE;
}

// The base handlers of reflected messages: the control first, then default processing.
void CWnd::OnHScroll(UINT, UINT, CScrollBar* pScrollBar)
{
    // A null scroll bar means the window's own bar, which has no control object to ask.
    if (pScrollBar == nullptr || !reinterpret_cast<CWnd*>(pScrollBar)->SendChildNotifyLastMsg())
        Default();
}

void CWnd::OnVScroll(UINT, UINT, CScrollBar* pScrollBar)
{
    if (pScrollBar == nullptr || !reinterpret_cast<CWnd*>(pScrollBar)->SendChildNotifyLastMsg())
        Default();
}

HBRUSH CWnd::OnCtlColor(CDC*, CWnd* pWnd, UINT)
{
    LRESULT result = 0;
    // The handle comparison keeps the window from reflecting the message to itself. A handled
    // reflection returns the control's brush.
    if (pWnd != nullptr && pWnd->m_hWnd != m_hWnd && pWnd->SendChildNotifyLastMsg(&result))
        return reinterpret_cast<HBRUSH>(result);
    return reinterpret_cast<HBRUSH>(Default());
}

void CWnd::OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    if (lpDrawItemStruct->CtlType == ODT_MENU)
    {
        // For a menu item hwndItem holds the menu handle, not a window.
        if (CMenu* pMenu = CMenu::FromHandlePermanent(reinterpret_cast<HMENU>(lpDrawItemStruct->hwndItem)))
        {
            pMenu->DrawItem(lpDrawItemStruct);
            return;
        }
    }
    else if (nIDCtl != 0 && ReflectLastMsg(lpDrawItemStruct->hwndItem))
        return;
    Default();
}

void CWnd::OnMeasureItem(int nIDCtl, LPMEASUREITEMSTRUCT lpMeasureItemStruct)
{
    if (lpMeasureItemStruct->CtlType != ODT_MENU && nIDCtl != 0)
    {
        // WM_MEASUREITEM carries no window handle, so the control is found by its ID.
        HWND hWndChild = ::GetDlgItem(m_hWnd, nIDCtl);
        if (hWndChild != nullptr && ReflectLastMsg(hWndChild))
            return;
    }
    Default();
}

int CWnd::OnCompareItem(int, LPCOMPAREITEMSTRUCT lpCompareItemStruct)
{
    LRESULT result = 0;
    if (ReflectLastMsg(lpCompareItemStruct->hwndItem, &result))
        return int(result);
    return int(Default());
}

void CWnd::OnDeleteItem(int, LPDELETEITEMSTRUCT lpDeleteItemStruct)
{
    if (!ReflectLastMsg(lpDeleteItemStruct->hwndItem))
        Default();
}

int CWnd::OnCharToItem(UINT, CListBox* pListBox, UINT)
{
    LRESULT result = 0;
    if (pListBox != nullptr && reinterpret_cast<CWnd*>(pListBox)->SendChildNotifyLastMsg(&result))
        return int(result);
    return int(Default());
}

int CWnd::OnVKeyToItem(UINT, CListBox* pListBox, UINT)
{
    LRESULT result = 0;
    if (pListBox != nullptr && reinterpret_cast<CWnd*>(pListBox)->SendChildNotifyLastMsg(&result))
        return int(result);
    return int(Default());
}

void CWnd::OnParentNotify(UINT message, LPARAM lParam)
{
    const UINT event = LOWORD(message);
    // lParam is the child's handle only for these two events; for mouse clicks it holds
    // coordinates and must not be looked up as a window.
    if ((event == WM_CREATE || event == WM_DESTROY) && ReflectLastMsg(reinterpret_cast<HWND>(lParam)))
        return;
    Default();
}

LRESULT CWnd::OnGetObject(WPARAM wParam, LPARAM lParam)
{
    // OBJID_CLIENT is a negative 32-bit value. The cast drops the upper half of a 64-bit lParam,
    // which may arrive without the sign extended.
    if (m_bEnableActiveAccessibility && LONG(lParam) == OBJID_CLIENT)
        return GetAccessibleObject(wParam);
    return Default();
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) const
{
    return ::SendMessage(m_hWnd, message, wParam, lParam);
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) const
{
    return ::PostMessage(m_hWnd, message, wParam, lParam);
}

void CWnd::SendMessageToDescendants(UINT message, WPARAM wParam, LPARAM lParam, BOOL bDeep, BOOL bOnlyPerm)
{
    SendMessageToDescendants(m_hWnd, message, wParam, lParam, bDeep, bOnlyPerm);
}

void CWnd::SendMessageToDescendants(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam, BOOL bDeep, BOOL bOnlyPerm)
{
    for (HWND hWndChild = ::GetTopWindow(hWnd); hWndChild != nullptr; hWndChild = ::GetWindow(hWndChild, GW_HWNDNEXT))
    {
        if (bOnlyPerm)
        {
            // straight to the object: no message queue, no default processing
            if (CWnd* pWnd = FromHandlePermanent(hWndChild))
                AfxCallWndProc(pWnd, hWndChild, message, wParam, lParam);
        }
        else
        {
            ::SendMessage(hWndChild, message, wParam, lParam);
        }
        // Children are visited after their parent, level by level down each branch, even below a
        // window that has no object of its own.
        if (bDeep && ::GetTopWindow(hWndChild) != nullptr)
            SendMessageToDescendants(hWndChild, message, wParam, lParam, bDeep, bOnlyPerm);
    }
}

// --- modal loop ------------------------------------------------------------------------------------

#define MLF_NOIDLEMSG 0x0001
#define MLF_NOKICKIDLE 0x0002
#define MLF_SHOWONIDLE 0x0004

int CWnd::RunModalLoop(DWORD dwFlags)
{
    m_bContinueModal = TRUE;
    // Stays the result unless EndModalLoop supplies another.
    m_nModalResult = -1;
    BOOL bIdle = TRUE;
    LONG idleCount = 0;
    // Delayed showing applies only to a window that is still hidden.
    BOOL bShowIdle = (dwFlags & MLF_SHOWONIDLE) && !(GetStyle() & WS_VISIBLE);
    HWND hWndParent = ::GetParent(m_hWnd);
    MSG msg;
    while (ContinueModal())
    {
        while (bIdle && !::PeekMessage(&msg, nullptr, 0, 0, PM_NOREMOVE))
        {
            if (bShowIdle)
            {
                ShowWindow(SW_SHOWNORMAL);
                UpdateWindow();
                bShowIdle = FALSE;
            }
            // The parent is told once per idle period, since idleCount is 0 only in its first
            // round.
            if (!(dwFlags & MLF_NOIDLEMSG) && hWndParent != nullptr && idleCount == 0)
                ::SendMessage(hWndParent, WM_ENTERIDLE, MSGF_DIALOGBOX, reinterpret_cast<LPARAM>(m_hWnd));
            // Idle rounds continue as long as the window answers WM_KICKIDLE with nonzero and no
            // message is waiting. With MLF_NOKICKIDLE the period ends after a single round.
            if ((dwFlags & MLF_NOKICKIDLE) || !SendMessage(WM_KICKIDLE, MSGF_DIALOGBOX, idleCount++))
                bIdle = FALSE;
        }
        // An idle handler may have ended the loop; without this test the pump could block waiting
        // for one more message.
        if (!ContinueModal())
            break;
        // The pump fails when it takes WM_QUIT out of the queue. The message is posted again,
        // because the outer loop would otherwise never see it.
        if (!AfxPumpMessage())
        {
            // The application's own loop ends too, with the exit code it was given.
            const CWinThread* pThread = AfxGetThread();
            ::PostQuitMessage(pThread != nullptr ? int(pThread->m_msgCur.wParam) : 0);
            return -1;
        }
        if (bShowIdle && (msg.message == WM_SYSKEYDOWN || msg.message == WM_KEYDOWN))
        {
            ShowWindow(SW_SHOWNORMAL);
            UpdateWindow();
            bShowIdle = FALSE;
        }
        if (AfxIsIdleMessage(&msg))
        {
            bIdle = TRUE;
            idleCount = 0;
        }
    }
    return m_nModalResult;
}

BOOL CWnd::ContinueModal()
{
    return m_bContinueModal;
}

void CWnd::EndModalLoop(int nResult)
{
    // Stored even if the loop has already been told to end, so a later call replaces the result
    // but wakes nothing.
    m_nModalResult = nResult;
    if (m_bContinueModal)
    {
        m_bContinueModal = FALSE;
        PostMessage(WM_NULL);  // wakes the loop
    }
}

// --- command UI of child controls and bar layout ---------------------------------------------------

void CWnd::UpdateDialogControls(CCmdTarget* pTarget, BOOL bDisableIfNoHndler)
{
    CCmdUI state;
    // One local wrapper is lent in turn to each child without an object, which saves filling the
    // temporary map on every update.
    CWnd tempWnd;
    for (HWND hWndChild = ::GetTopWindow(m_hWnd); hWndChild != nullptr; hWndChild = ::GetWindow(hWndChild, GW_HWNDNEXT))
    {
        state.m_nID = UINT(::GetDlgCtrlID(hWndChild));
        CWnd* pChild = FromHandlePermanent(hWndChild);
        if (pChild == nullptr)
        {
            tempWnd.m_hWnd = hWndChild;
            pChild = &tempWnd;
        }
        state.m_pOther = pChild;
        // check boxes and radio buttons that toggle themselves work without a handler
        BOOL bDisable = bDisableIfNoHndler;
        if (::SendMessage(hWndChild, WM_GETDLGCODE, 0, 0) & DLGC_BUTTON)
        {
            const UINT type = UINT(::GetWindowLongPtr(hWndChild, GWL_STYLE)) & BS_TYPEMASK;
            if (type == BS_AUTOCHECKBOX || type == BS_AUTO3STATE || type == BS_GROUPBOX || type == BS_AUTORADIOBUTTON)
                bDisable = FALSE;
        }
        state.DoUpdate(pTarget, bDisable);
    }
    // Gives up the borrowed handle before the wrapper is destroyed.
    tempWnd.m_hWnd = nullptr;
}

static void RepositionWindow(AFX_SIZEPARENTPARAMS* pLayout, HWND hWnd, LPCRECT lpRect)
{
    HWND hWndParent = ::GetParent(hWnd);
    CRect rect(lpRect);
    if (hWndParent != nullptr)
    {
        CRect current;
        ::GetWindowRect(hWnd, &current);
        ::ScreenToClient(hWndParent, reinterpret_cast<LPPOINT>(&current.left));
        ::ScreenToClient(hWndParent, reinterpret_cast<LPPOINT>(&current.right));
        // A window already in place is left alone, which avoids a needless move and repaint.
        if (current == rect)
            return;
    }
    if (pLayout->hDWP != nullptr)
        pLayout->hDWP = ::DeferWindowPos(pLayout->hDWP, hWnd, nullptr, rect.left, rect.top, rect.Width(), rect.Height(),
                                         SWP_NOACTIVATE | SWP_NOZORDER);
}

void CWnd::RepositionBars(UINT nIDFirst, UINT nIDLast, UINT nIDLeftOver, UINT nFlag, LPRECT lpRectParam,
                          LPCRECT lpRectClient, BOOL bStretch)
{
    AFX_SIZEPARENTPARAMS layout{};
    layout.bStretch = bStretch;
    if (lpRectClient != nullptr)
        layout.rect = *lpRectClient;
    else
        ::GetClientRect(m_hWnd, &layout.rect);
    // Eight is only the starting size; the system enlarges the list as needed. In a query nothing
    // is moved, so there is no list, and bars see a null hDWP.
    layout.hDWP = nFlag != AFX_REPOS_QUERY ? ::BeginDeferWindowPos(8) : nullptr;
    HWND hWndLeftOver = nullptr;
    for (HWND hWndChild = ::GetTopWindow(m_hWnd); hWndChild != nullptr; hWndChild = ::GetWindow(hWndChild, GW_HWNDNEXT))
    {
        // Bars act in Z order, each receiving the same layout structure. The left-over window is
        // only noted here, because its space is known once the bars have answered.
        const UINT id = UINT(::GetDlgCtrlID(hWndChild));
        if (id == nIDLeftOver)
            hWndLeftOver = hWndChild;
        else if (id >= nIDFirst && id <= nIDLast && FromHandlePermanent(hWndChild) != nullptr)
            ::SendMessage(hWndChild, WM_SIZEPARENT, 0, reinterpret_cast<LPARAM>(&layout));
    }
    if (nFlag == AFX_REPOS_QUERY)
    {
        // A query needs a valid lpRectParam. It receives the space left over when stretching,
        // otherwise the total size as a rectangle starting at 0,0.
        if (bStretch)
            *lpRectParam = layout.rect;
        else
            *lpRectParam = RECT{0, 0, layout.sizeTotal.cx, layout.sizeTotal.cy};
        return;
    }
    if (nIDLeftOver != 0 && hWndLeftOver != nullptr)
    {
        CRect rect(layout.rect);
        if (nFlag == AFX_REPOS_EXTRA && lpRectParam != nullptr)
        {
            // Here lpRectParam holds margins, not a rectangle: margins of 2 on each side turn
            // 0,24,640,460 into 2,26,638,458.
            rect.left += lpRectParam->left;
            rect.top += lpRectParam->top;
            rect.right -= lpRectParam->right;
            rect.bottom -= lpRectParam->bottom;
        }
        if (CWnd* pLeftOver = FromHandlePermanent(hWndLeftOver))
            pLeftOver->CalcWindowRect(&rect);
        RepositionWindow(&layout, hWndLeftOver, &rect);
    }
    if (layout.hDWP != nullptr)
        ::EndDeferWindowPos(layout.hDWP);
}

// --- dialog data exchange ------------------------------------------------------------------------

BOOL CWnd::UpdateData(BOOL bSaveAndValidate)
{
    CDataExchange exchange(this, bSaveAndValidate);
    WindowThreadState& state = ThreadState();
    const HWND previousLockout = state.hLockoutNotifyWindow;
    // While set, OnCommand ignores notifications from this window's controls, so filling an edit
    // box does not run its change handler. The previous value is kept because exchanges may nest.
    state.hLockoutNotifyWindow = m_hWnd;
    BOOL ok = FALSE;
    try
    {
        DoDataExchange(&exchange);
        ok = TRUE;
    }
    catch (CUserException* pException)
    {
        pException->Delete();  // the user was told already
    }
    catch (CException* pException)
    {
        // Other exceptions are reported here and, like a failed validation, end in FALSE.
        // CUserException has to be caught first because it derives from CException.
        pException->ReportError(MB_ICONEXCLAMATION);
        pException->Delete();
    }
    state.hLockoutNotifyWindow = previousLockout;
    return ok;
}

// --- tooltips --------------------------------------------------------------------------------------

BOOL CWnd::EnableToolTips(BOOL bEnable)
{
    const BOOL previous = m_bToolTipsEnabled;
    m_bToolTipsEnabled = bEnable;
    if (!bEnable)
        CancelToolTips();
    return previous;
}

INT_PTR CWnd::OnToolHitTest(CPoint point, TOOLINFO* pTI) const
{
    HWND hWndChild = ::ChildWindowFromPointEx(m_hWnd, point, CWP_SKIPINVISIBLE | CWP_SKIPTRANSPARENT);
    // Over bare client area the search returns the window itself, which is not a tool.
    if (hWndChild == nullptr || hWndChild == m_hWnd)
        return -1;
    const int id = ::GetDlgCtrlID(hWndChild);
    // Labels commonly share the ID -1, whose low word is 0xFFFF, so neither they nor controls
    // without an ID get a tip.
    if (id == 0 || LOWORD(id) == 0xFFFF)
        return -1;
    if (pTI != nullptr)
    {
        pTI->hwnd = m_hWnd;
        // With TTF_IDISHWND the tool is identified by the child's handle. The callback text makes
        // the tooltip control ask m_hWnd for the words when it is about to show them.
        pTI->uId = reinterpret_cast<UINT_PTR>(hWndChild);
        pTI->uFlags |= TTF_IDISHWND;
        pTI->lpszText = LPSTR_TEXTCALLBACK;
    }
    return id;
}

void CWnd::CancelToolTips(BOOL)
{
    WindowThreadState& state = ThreadState();
    if (state.hToolTip != nullptr)
        ::SendMessage(state.hToolTip, TTM_ACTIVATE, FALSE, 0);
    // Makes the next move over the same control count as a change, which registers the tool again
    // and reactivates the tip.
    state.nLastHit = -1;
}

void CWnd::FilterToolTipMessage(MSG* pMsg)
{
    const UINT message = pMsg->message;
    if (message != WM_MOUSEMOVE && message != WM_LBUTTONDOWN && message != WM_LBUTTONUP && message != WM_RBUTTONDOWN &&
        message != WM_RBUTTONUP && message != WM_MBUTTONDOWN && message != WM_MBUTTONUP)
        return;
    WindowThreadState& state = ThreadState();
    // The tooltip is owned by a top-level window and is destroyed with it, so the stored handle
    // may be stale. A new control knows no tools, hence the reset below.
    if (state.hToolTip == nullptr || !::IsWindow(state.hToolTip))
    {
        state.hToolTip = ::CreateWindowEx(WS_EX_TOPMOST, TOOLTIPS_CLASS, nullptr, WS_POPUP | TTS_ALWAYSTIP,
                                          CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                                          GetTopLevelParent()->GetSafeHwnd(), nullptr, AfxGetInstanceHandle(), nullptr);
        state.nLastHit = -1;
        state.hToolOwner = nullptr;
    }
    if (state.hToolTip == nullptr)
        return;
    CPoint point = pMsg->pt;
    ScreenToClient(&point);
    TOOLINFO info{};
    info.cbSize = sizeof(info);
    const INT_PTR hit = OnToolHitTest(point, &info);
    // The same hit number in another window is a different tool, so the owner is compared too.
    if (hit != state.nLastHit || state.hToolOwner != m_hWnd)
    {
        TOOLINFO old{};
        old.cbSize = sizeof(old);
        old.hwnd = state.hToolOwner;
        old.uId = state.uLastToolId;
        if (state.hToolOwner != nullptr)
            ::SendMessage(state.hToolTip, TTM_DELTOOL, 0, reinterpret_cast<LPARAM>(&old));
        state.nLastHit = hit;
        state.hToolOwner = nullptr;
        if (hit != -1)
        {
            ::SendMessage(state.hToolTip, TTM_ADDTOOL, 0, reinterpret_cast<LPARAM>(&info));
            ::SendMessage(state.hToolTip, TTM_ACTIVATE, TRUE, 0);
            state.hToolOwner = info.hwnd;
            state.uLastToolId = info.uId;
        }
    }
    if (hit != -1)
    {
        MSG relay = *pMsg;
        // The message may have been meant for a child, with coordinates relative to it. A click at
        // 5,5 in a child placed at 20,30 is relayed as 25,35 in this window.
        relay.hwnd = m_hWnd;
        relay.lParam = MAKELPARAM(point.x, point.y);
        ::SendMessage(state.hToolTip, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&relay));
    }
}

// --- accessibility ---------------------------------------------------------------------------------

void CWnd::EnableActiveAccessibility()
{
    m_bEnableActiveAccessibility = TRUE;
}

IAccessible* CWnd::GetStandardAccessible()
{
    // Made at the first request and kept. The pointer belongs to the window object, so callers do
    // not release it.
    if (m_pStdObject == nullptr && m_hWnd != nullptr)
        ::CreateStdAccessibleObject(m_hWnd, OBJID_CLIENT, __uuidof(IAccessible),
                                    reinterpret_cast<void**>(&m_pStdObject));
    return m_pStdObject;
}

LRESULT CWnd::GetAccessibleObject(WPARAM wParam)
{
    // One proxy serves later requests too; the object keeps its own reference until
    // ReleaseAccessibility.
    if (m_pProxy == nullptr)
        m_pProxy = new CWndAccessibleProxy(this);
    return ::LresultFromObject(__uuidof(IAccessible), wParam, m_pProxy);
}

void CWnd::ReleaseAccessibility()
{
    if (m_pProxy != nullptr)
    {
        // Clients may still hold references, so the proxy can outlive the window object and has to
        // be cut off from it before our reference is given up.
        m_pProxy->Disconnect();
        m_pProxy->Release();
        m_pProxy = nullptr;
    }
    if (m_pStdObject != nullptr)
    {
        m_pStdObject->Release();
        m_pStdObject = nullptr;
    }
}

// Each IAccessible virtual of the base answers through the standard object of the client area.
#define AFX_STD_ACCESSIBLE(name, parameters, arguments)                                                                \
    HRESULT CWnd::name parameters                                                                                      \
    {                                                                                                                  \
        IAccessible* pStd = GetStandardAccessible();                                                                   \
        return pStd != nullptr ? pStd->name arguments : E_NOTIMPL;                                                     \
    }
AFX_IACCESSIBLE_METHODS(AFX_STD_ACCESSIBLE)
#undef AFX_STD_ACCESSIBLE

// --- temporary maps --------------------------------------------------------------------------------

namespace
{
// Plain thread-local storage: nothing to destroy when the thread ends.
thread_local void (*t_cleanups[16])() = {};
thread_local int t_cleanupCount = 0;
}  // namespace

void AfxRegisterThreadCleanup(void (*cleanup)())
{
    // The table holds 16 functions; a registration beyond that is ignored.
    if (t_cleanupCount < 16)
        t_cleanups[t_cleanupCount++] = cleanup;
}

void AfxTermThreadState()
{
    AfxDeleteTempMaps();
    // Runs in reverse order of registration. The count drops before each call, so a function is
    // not run twice.
    while (t_cleanupCount > 0)
        t_cleanups[--t_cleanupCount]();
}

void AfxDeleteTempMaps()
{
    // Wrappers obtained from FromHandle are invalid after this. It must not run while code on this
    // thread still uses one.
    CWnd::DeleteTempMap();
    CDC::DeleteTempMap();
    CGdiObject::DeleteTempMap();
    CMenu::DeleteTempMap();
    CImageList::DeleteTempMap();
}
