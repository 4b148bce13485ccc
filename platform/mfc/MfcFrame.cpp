/*
 * Implements the frame windows: plain, mini, MDI main and MDI child. LoadFrame leads through
 * Create and OnCreate to the view, and InitialUpdateFrame then picks the active view and shows the
 * frame. Commands go to the active view, then the frame, then the application, while an MDI frame
 * asks its active child before itself. Menu, title and layout work can be left as idle flags that
 * OnIdleUpdateCmdUI settles in one go. Frames delete themselves once their window is gone, so a
 * pointer to one must not outlive its window.
 */
#include "platform/mfc/MfcFrame.h"

#include <commctrl.h>

#include "platform/mfc/MfcApp.h"
#include "platform/mfc/MfcDocView.h"
#include "platform/mfc/MfcGdi.h"
#include "platform/mfc/MfcHookedCreate.h"
#include "platform/mfc/MfcMenu.h"
#include "platform/mfc/MfcMultiDocTemplate.h"
#include "platform/mfc/MfcPreview.h"
#include "platform/mfc/MfcResources.h"

namespace mdi_frame_menu
{
// The menu of the child's active document's template, else the child's own shared menu.
HMENU SharedMenu(CMDIChildWnd* pChild)
{
    // Null makes Show fall back to the frame's default menu.
    if (pChild == nullptr)
        return nullptr;
    CDocument* pDocument = pChild->GetActiveDocument();
    auto* pTemplate = pDocument != nullptr ? DYNAMIC_DOWNCAST(CMultiDocTemplate, pDocument->GetDocTemplate()) : nullptr;
    // CMDIChildWnd::LoadFrame copies the template's menu into the child, so a child without an
    // active document still has one to offer.
    return pTemplate != nullptr && pTemplate->m_hMenuShared != nullptr ? pTemplate->m_hMenuShared
                                                                       : pChild->m_hMenuShared;
}

// The given menu, else the frame's own.
void Show(CMDIFrameWnd& frame, HMENU hMenu)
{
    if (hMenu == nullptr)
        hMenu = frame.m_hMenuDefault;
    if (hMenu == nullptr)
        return;
    // The second menu is the popup in which the MDI client keeps its list of open children.
    frame.MDISetMenu(CMenu::FromHandle(hMenu), CMenu::FromHandle(frame.GetWindowMenuPopup(hMenu)));
    // the window list moves into the Window menu of the menu now shown
    ::SendMessage(frame.m_hWndMDIClient, WM_MDIREFRESHMENU, 0, 0);
    // Changing the menu through the client does not repaint the menu bar by itself.
    frame.DrawMenuBar();
}
}  // namespace mdi_frame_menu

IMPLEMENT_DYNCREATE(CFrameWnd, CWnd)
IMPLEMENT_DYNCREATE(CMiniFrameWnd, CFrameWnd)
IMPLEMENT_DYNCREATE(CMDIFrameWnd, CFrameWnd)
IMPLEMENT_DYNCREATE(CMDIChildWnd, CFrameWnd)

const CRect CFrameWnd::rectDefault(CW_USEDEFAULT, CW_USEDEFAULT, 0, 0);

BEGIN_MESSAGE_MAP(CFrameWnd, CWnd)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_WM_CLOSE()
ON_WM_SIZE()
ON_WM_SETFOCUS()
ON_WM_ACTIVATE()
ON_WM_ERASEBKGND()
ON_WM_INITMENUPOPUP()
ON_WM_MENUSELECT()
ON_WM_QUERYENDSESSION()
ON_WM_ENDSESSION()
ON_WM_SYSCOLORCHANGE()
ON_MESSAGE(WM_IDLEUPDATECMDUI, &CFrameWnd::OnIdleUpdateCmdUI)
ON_MESSAGE(WM_SETMESSAGESTRING, &CFrameWnd::OnSetMessageString)
ON_MESSAGE(WM_POPMESSAGESTRING, &CFrameWnd::OnPopMessageString)
ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTW, 0, 0xFFFF, &CFrameWnd::OnToolTipText)
END_MESSAGE_MAP()

CFrameWnd::CFrameWnd() = default;

CFrameWnd::~CFrameWnd() = default;

BOOL CFrameWnd::Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                       LPCTSTR lpszMenuName, DWORD dwExStyle, CCreateContext* pContext)
{
    HMENU hMenu = nullptr;
    if (lpszMenuName != nullptr)
    {
        // The menu is loaded first because its handle is an argument of the window's creation.
        hMenu = ::LoadMenu(AfxFindResourceHandle(lpszMenuName, RT_MENU), lpszMenuName);
        if (hMenu == nullptr)
        {
            // PostNcDestroy deletes the frame, so the caller gets FALSE and a dead pointer, as
            // after a failed CreateEx.
            PostNcDestroy();
            return FALSE;
        }
    }
    m_strTitle = lpszWindowName;
    // Width and height are differences of the corners. For rectDefault the width is 0 -
    // CW_USEDEFAULT, which in 32 bits is CW_USEDEFAULT (0x80000000) again, so the system picks the
    // size as well as the place.
    if (!CWnd::CreateEx(dwExStyle, lpszClassName, lpszWindowName, dwStyle, rect.left, rect.top, rect.right - rect.left,
                        rect.bottom - rect.top, pParentWnd->GetSafeHwnd(), hMenu, pContext))
    {
        // The failed CreateEx has already deleted the frame, so from here on only the local handle
        // is used and no member.
        if (hMenu != nullptr)
            ::DestroyMenu(hMenu);
        return FALSE;
    }
    return TRUE;
}

// Registers a copy of the window class the frame would get anyway, with the resource's icon added.
// Null means no icon or no such class; LoadFrame passes that on to Create, and PreCreateWindow
// picks the class.
LPCTSTR CFrameWnd::GetIconWndClass(DWORD dwDefaultStyle, UINT nIDResource)
{
    HINSTANCE hInst = AfxFindResourceHandle(MAKEINTRESOURCE(nIDResource), RT_GROUP_ICON);
    HICON hIcon = ::LoadIcon(hInst, MAKEINTRESOURCE(nIDResource));
    if (hIcon == nullptr)
        return nullptr;
    // A trial run on a scratch record: PreCreateWindow, with any override, tells which class it
    // would choose, and no window is made.
    CREATESTRUCT cs{};
    cs.style = LONG(dwDefaultStyle);
    PreCreateWindow(cs);
    WNDCLASS wc{};
    if (cs.lpszClass == nullptr || !::GetClassInfo(AfxGetInstanceHandle(), cs.lpszClass, &wc))
        return nullptr;
    return AfxRegisterWndClass(wc.style, wc.hCursor, wc.hbrBackground, hIcon);
}

// One id names the title string, menu, icon and accelerators. Each of them may be missing without
// making the load fail.
BOOL CFrameWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, CCreateContext* pContext)
{
    m_nIDHelp = nIDResource;
    CString resourceString;
    if (resourceString.LoadString(nIDResource))
    {
        // The title is the part before the first newline: "App\nDoc" gives "App".
        const int newline = resourceString.Find(_T('\n'));
        m_strTitle = newline >= 0 ? resourceString.Left(newline) : resourceString;
    }
    LPCTSTR menuName = MAKEINTRESOURCE(nIDResource);
    // Create treats a named menu that cannot be loaded as a failure and deletes the frame, so a
    // missing menu has to be found out beforehand.
    if (::FindResource(AfxFindResourceHandle(menuName, RT_MENU), menuName, RT_MENU) == nullptr)
        menuName = nullptr;  // a frame without a menu of its id
    if (!Create(GetIconWndClass(dwDefaultStyle, nIDResource), m_strTitle, dwDefaultStyle, rectDefault, pParentWnd,
                menuName, 0, pContext))
        return FALSE;
    // Remembers the menu made with the window: OnUpdateFrameMenu returns to it and OnDestroy puts
    // it back. It is still null while OnCreate runs.
    m_hMenuDefault = ::GetMenu(m_hWnd);
    LoadAccelTable(MAKEINTRESOURCE(nIDResource));
    // without a document (no context) nobody else starts the initial update
    if (pContext == nullptr)
        SendMessageToDescendants(WM_INITIALUPDATE, 0, 0, TRUE, TRUE);
    return TRUE;
}

BOOL CFrameWnd::LoadAccelTable(LPCTSTR lpszResourceName)
{
    // A table already in place is kept. CMDIChildWnd::LoadFrame relies on this: the template's
    // table, set first, wins over the one loaded by id.
    if (m_hAccelTable != nullptr)
        return FALSE;
    m_hAccelTable = ::LoadAccelerators(AfxFindResourceHandle(lpszResourceName, RT_ACCELERATOR), lpszResourceName);
    return m_hAccelTable != nullptr;
}

HACCEL CFrameWnd::GetDefaultAccelerator()
{
    return m_hAccelTable;
}

BOOL CFrameWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    CWnd::PreCreateWindow(cs);
    // Only the general class is replaced; a class the caller named stays.
    if (cs.lpszClass == afxWnd)
        cs.lpszClass = afxWndFrameOrView;
    // FWS_ADDTOTITLE brings the prefix style along, so the document's name comes first in the
    // title, as in "Doc - App".
    if (cs.style & FWS_ADDTOTITLE)
        cs.style |= FWS_PREFIXTITLE;
    // CreateView takes this edge off again when the view has one of its own.
    cs.dwExStyle |= WS_EX_CLIENTEDGE;
    return TRUE;
}

void CFrameWnd::PostNcDestroy()
{
    delete this;  // frames live on the heap and end with their window
}

int CFrameWnd::OnCreate(LPCREATESTRUCT lpcs)
{
    // The context lies directly in the creation parameter here. An MDI child gets it by another
    // way, which is why the shared work sits in OnCreateHelper.
    return OnCreateHelper(lpcs, static_cast<CCreateContext*>(lpcs->lpCreateParams));
}

int CFrameWnd::OnCreateHelper(LPCREATESTRUCT lpcs, CCreateContext* pContext)
{
    if (CWnd::OnCreate(lpcs) == -1)
        return -1;
    // Returning -1 makes the system destroy the half-made window, so a view that cannot be created
    // fails the whole frame.
    if (!OnCreateClient(lpcs, pContext))
        return -1;
    // Posted, not sent: it is handled after creation is over, so a status bar that a derived
    // OnCreate adds later still gets the idle text.
    PostMessage(WM_SETMESSAGESTRING, AFX_IDS_IDLEMESSAGE);
    // The view was created with an empty rectangle; this gives it its real size.
    RecalcLayout();
    return 0;
}

BOOL CFrameWnd::OnCreateClient(LPCREATESTRUCT, CCreateContext* pContext)
{
    // A frame without a context or a view class is a success with no view; only a view that was
    // asked for and failed gives FALSE.
    return pContext == nullptr || pContext->m_pNewViewClass == nullptr || CreateView(pContext) != nullptr;
}

// The context and its view class must not be null; OnCreateClient checks both before calling.
CWnd* CFrameWnd::CreateView(CCreateContext* pContext, UINT nID)
{
    // The runtime class must describe a CWnd type, as the cast does not check it.
    auto* pView = static_cast<CWnd*>(pContext->m_pNewViewClass->CreateObject());
    if (pView == nullptr)
        return nullptr;
    // a view that fails to create deletes itself through PostNcDestroy
    if (!pView->Create(nullptr, nullptr, AFX_WS_DEFAULT_VIEW, CRect(0, 0, 0, 0), this, nID, pContext))
        return nullptr;
    // Two sunken edges would show as a double border, so the frame gives up its own.
    // SWP_FRAMECHANGED makes the system work out the border anew.
    if (pView->GetExStyle() & WS_EX_CLIENTEDGE)
        ModifyStyleEx(WS_EX_CLIENTEDGE, 0, SWP_FRAMECHANGED);
    return pView;
}

void CFrameWnd::SetActiveView(CView* pViewNew, BOOL bNotify)
{
    CView* pViewOld = m_pViewActive;
    if (pViewNew == pViewOld)
        return;
    // No view counts as active while the old one is told it lost its place. The new one is stored
    // before it is told, so its handler already finds itself active.
    m_pViewActive = nullptr;
    if (pViewOld != nullptr && bNotify)
        pViewOld->OnActivateView(FALSE, pViewNew, pViewOld);
    m_pViewActive = pViewNew;
    if (pViewNew != nullptr && bNotify)
        pViewNew->OnActivateView(TRUE, pViewNew, pViewOld);
}

CDocument* CFrameWnd::GetActiveDocument()
{
    CView* pView = GetActiveView();
    return pView != nullptr ? pView->GetDocument() : nullptr;
}

void CFrameWnd::InitialUpdateFrame(CDocument* pDoc, BOOL bMakeVisible)
{
    CView* pView = nullptr;
    // A frame that already has an active view keeps it; pView then stays null and the activation
    // calls below are skipped.
    if (GetActiveView() == nullptr)
    {
        CWnd* pWnd = GetDescendantWindow(AFX_IDW_PANE_FIRST, TRUE);
        if (pWnd != nullptr && pWnd->IsKindOf(RUNTIME_CLASS(CView)))
        {
            pView = static_cast<CView*>(pWnd);
            // Set silently, because the view has not had its initial update yet; the notice
            // follows once the frame is shown.
            SetActiveView(pView, FALSE);
        }
    }
    if (bMakeVisible)
    {
        // Views fill themselves before the frame appears, so the first painting has something to
        // show.
        SendMessageToDescendants(WM_INITIALUPDATE, 0, 0, TRUE, TRUE);
        if (pView != nullptr)
            pView->OnActivateFrame(WA_INACTIVE, this);
        // -1 leaves the choice to ActivateFrame.
        int nCmdShow = -1;
        CWinApp* pApp = AfxGetApp();
        if (pApp != nullptr && pApp->m_pMainWnd == this)
        {
            nCmdShow = pApp->m_nCmdShow;
            pApp->m_nCmdShow = -1;  // only the first frame takes the start-up show command
        }
        ActivateFrame(nCmdShow);
        // Makes up for the notice held back by the silent SetActiveView above.
        if (pView != nullptr)
            pView->OnActivateView(TRUE, pView, pView);
    }
    if (pDoc != nullptr)
        pDoc->UpdateFrameCounts();
    OnUpdateFrameTitle(TRUE);
}

void CFrameWnd::ActivateFrame(int nCmdShow)
{
    // With -1 the present state decides: a hidden frame is shown, a minimized one restored, and
    // one already in view keeps -1, so nothing below runs.
    if (nCmdShow == -1)
    {
        if (!IsWindowVisible())
            nCmdShow = SW_SHOWNORMAL;
        else if (IsIconic())
            nCmdShow = SW_RESTORE;
    }
    if (nCmdShow != -1)
    {
        ShowWindow(nCmdShow);
        // These commands hide the window, minimize it or show it without activation, so raising it
        // would work against them.
        if (nCmdShow != SW_HIDE && nCmdShow != SW_MINIMIZE && nCmdShow != SW_SHOWMINNOACTIVE && nCmdShow != SW_SHOWNA &&
            nCmdShow != SW_SHOWNOACTIVATE)
            BringWindowToTop();
    }
}

// The state record carries the menu, accelerators and main pane from the call that enters preview
// to the one that leaves it, so both calls need the same record.
void CFrameWnd::OnSetPreviewMode(BOOL bPreview, CPrintPreviewState* pState)
{
    if (pState == nullptr)
        return;
    if (bPreview)
    {
        pState->hMenu = ::GetMenu(m_hWnd);
        ::SetMenu(m_hWnd, nullptr);
        pState->hAccelTable = m_hAccelTable;
        // Without a table GetDefaultAccelerator returns null, and the frame's shortcuts rest
        // during the preview.
        m_hAccelTable = nullptr;
        // the main view steps aside under a spare id; the preview view takes the pane id
        pState->hWndMainPane = ::GetDlgItem(m_hWnd, AFX_IDW_PANE_FIRST);
        if (pState->hWndMainPane != nullptr)
        {
            ::SetWindowLongPtrW(pState->hWndMainPane, GWLP_ID, AFX_IDW_PANE_SAVE);
            ::ShowWindow(pState->hWndMainPane, SW_HIDE);
        }
        return;
    }
    // The pane may have been destroyed during the preview, so its handle is tested before use.
    if (pState->hWndMainPane != nullptr && ::IsWindow(pState->hWndMainPane))
    {
        ::SetWindowLongPtrW(pState->hWndMainPane, GWLP_ID, AFX_IDW_PANE_FIRST);
        ::ShowWindow(pState->hWndMainPane, SW_SHOW);
    }
    m_hAccelTable = pState->hAccelTable;
    if (pState->hMenu != nullptr)
        ::SetMenu(m_hWnd, pState->hMenu);
    // The main pane bears the pane id again, so the layout can size it to the space now free.
    RecalcLayout();
}

void CFrameWnd::RecalcLayout(BOOL)
{
    // Moving the bars can send size messages that lead back here; the flag stops the nested call.
    if (m_bInRecalcLayout)
        return;
    m_bInRecalcLayout = TRUE;
    // Windows with ids up to 0xFFFF take their places, and the pane window gets the space that
    // remains, less the border in m_rectBorder.
    RepositionBars(0, 0xFFFF, AFX_IDW_PANE_FIRST, AFX_REPOS_EXTRA, &m_rectBorder);
    m_bInRecalcLayout = FALSE;
}

void CFrameWnd::DelayRecalcLayout(BOOL bNotify)
{
    // Flags only add up, so several requests before the next idle time cost one layout.
    m_nIdleFlags |= idleLayout | (bNotify ? idleNotify : 0);
}

BOOL CFrameWnd::NegotiateBorderSpace(UINT nBorderCmd, LPRECT lpRectBorder)
{
    // border space is what in-place items ask of their container; this frame grants it all
    switch (nBorderCmd)
    {
    case 1:  // get
        GetClientRect(lpRectBorder);
        return TRUE;
    case 2:  // request
        return TRUE;
    case 3:  // set
        // A null rectangle gives all the border space back.
        m_rectBorder = lpRectBorder != nullptr ? CRect(lpRectBorder) : CRect();
        RecalcLayout();
        return TRUE;
    default:
        return FALSE;
    }
}

void CFrameWnd::OnUpdateFrameTitle(BOOL bAddToTitle)
{
    // Without this style the window text is left alone.
    if (!(GetStyle() & FWS_ADDTOTITLE))
        return;
    CDocument* pDocument = GetActiveDocument();
    // Should GetTitle return a temporary string, it lives until the call is finished, so the
    // pointer stays good for its whole use.
    UpdateFrameTitleForDocument(bAddToTitle && pDocument != nullptr ? pDocument->GetTitle().GetString() : nullptr);
}

// With the title "App" and a document "Doc" the text is "Doc - App" with the prefix style and "App
// - Doc" without it; a null name leaves "App".
void CFrameWnd::UpdateFrameTitleForDocument(LPCTSTR lpszDocName)
{
    CString text;
    if (GetStyle() & FWS_PREFIXTITLE)
    {
        if (lpszDocName != nullptr)
            text.Format(_T("%s - "), lpszDocName);
        text += m_strTitle;
    }
    else
    {
        text = m_strTitle;
        if (lpszDocName != nullptr)
            text.AppendFormat(_T(" - %s"), lpszDocName);
    }
    CString current;
    GetWindowText(current);
    // Setting the same text again would only make the caption repaint.
    if (current != text)
        SetWindowText(text);
}

void CFrameWnd::OnUpdateFrameMenu(HMENU hMenuAlt)
{
    // An MDI frame's menu goes through its client, which keeps the window list in the menu; the
    // active child's document menu stands in for the default one.
    if (auto* pMDIFrame = DYNAMIC_DOWNCAST(CMDIFrameWnd, this); pMDIFrame != nullptr && pMDIFrame->m_hWndMDIClient)
    {
        mdi_frame_menu::Show(*pMDIFrame,
                             hMenuAlt != nullptr ? hMenuAlt : mdi_frame_menu::SharedMenu(pMDIFrame->MDIGetActive()));
        return;
    }
    HMENU hMenu = hMenuAlt != nullptr ? hMenuAlt : m_hMenuDefault;
    // SetMenu redraws the window, so it is called only when the menu really changes.
    if (hMenu != nullptr && ::GetMenu(m_hWnd) != hMenu)
        ::SetMenu(m_hWnd, hMenu);
}

void CFrameWnd::DelayUpdateFrameMenu(HMENU hMenuAlt)
{
    // Used at the next idle update; null there means the default menu, or in an MDI frame the
    // active child's.
    m_hMenuAlt = hMenuAlt;
    m_nIdleFlags |= idleMenu;
}

void CFrameWnd::GetMessageString(UINT nID, CString& rMessage) const
{
    CString text;
    // Emptied first, so an id without a string gives an empty message and not the caller's old
    // text.
    rMessage.Empty();
    if (text.LoadString(nID))
    {
        // The prompt is the part before the newline, and OnToolTipText takes the part after it:
        // "Save the file\nSave" gives "Save the file" here.
        const int newline = text.Find(_T('\n'));
        rMessage = newline >= 0 ? text.Left(newline) : text;
    }
}

CWnd* CFrameWnd::GetMessageBar()
{
    return GetDescendantWindow(AFX_IDW_STATUS_BAR, TRUE);
}

void CFrameWnd::SetMessageText(LPCTSTR lpszText)
{
    // The message carries a bare pointer. That works because SendMessage returns only after
    // handling; a posted message could outlive the text.
    SendMessage(WM_SETMESSAGESTRING, 0, reinterpret_cast<LPARAM>(lpszText));
}

void CFrameWnd::SetMessageText(UINT nID)
{
    SendMessage(WM_SETMESSAGESTRING, nID);
}

// Shows the string of the id in wParam, or with id 0 the text at lParam; when both are 0 the bar
// is cleared. The result is the id shown before, so a caller can put it back.
LRESULT CFrameWnd::OnSetMessageString(WPARAM wParam, LPARAM lParam)
{
    const UINT previous = m_nIDLastMessage;
    // Recorded even when there is no message bar, so the returned id stays right.
    m_nIDLastMessage = UINT(wParam);
    CWnd* pMessageBar = GetMessageBar();
    if (pMessageBar == nullptr)
        return previous;
    CString text;
    if (wParam != 0)
        GetMessageString(UINT(wParam), text);
    else if (lParam != 0)
        text = reinterpret_cast<LPCTSTR>(lParam);
    pMessageBar->SetWindowText(text);
    return previous;
}

LRESULT CFrameWnd::OnPopMessageString(WPARAM wParam, LPARAM lParam)
{
    // Id 0 stands for the idle text here, where OnSetMessageString would take it as a request for
    // free text.
    return OnSetMessageString(wParam != 0 ? wParam : AFX_IDS_IDLEMESSAGE, lParam);
}

LRESULT CFrameWnd::OnIdleUpdateCmdUI(WPARAM, LPARAM)
{
    // The menu goes before the layout, since a menu bar of another height changes the client area
    // to be laid out.
    if (m_nIdleFlags & idleMenu)
        OnUpdateFrameMenu(m_hMenuAlt);
    if (m_nIdleFlags & idleTitle)
        OnUpdateFrameTitle(TRUE);
    if (m_nIdleFlags & idleLayout)
        RecalcLayout(m_nIdleFlags & idleNotify);
    m_nIdleFlags = 0;
    return 0;
}

BOOL CFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    // the active view (and through it its document) first, then the frame, then the application
    CView* pView = GetActiveView();
    // The first target that takes the command ends the search.
    if (pView != nullptr && pView->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    CWinApp* pApp = AfxGetApp();
    return pApp != nullptr && pApp->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

BOOL CFrameWnd::PreTranslateMessage(MSG* pMsg)
{
    if (CWnd::PreTranslateMessage(pMsg))
        return TRUE;
    // Only keyboard messages can match an accelerator.
    if (pMsg->message >= WM_KEYFIRST && pMsg->message <= WM_KEYLAST)
    {
        HACCEL hAccel = GetDefaultAccelerator();
        // TranslateAccelerator sends the command to this frame whichever child window has the
        // focus, so it enters the usual command routing.
        return hAccel != nullptr && ::TranslateAccelerator(m_hWnd, hAccel, pMsg);
    }
    return FALSE;
}

void CFrameWnd::OnDestroy()
{
    // the frame's own menu is destroyed with the window, whatever menu is shown at the end
    if (m_hMenuDefault != nullptr && ::GetMenu(m_hWnd) != m_hMenuDefault)
        ::SetMenu(m_hWnd, m_hMenuDefault);
    CWnd::OnDestroy();
}

void CFrameWnd::OnClose()
{
    CDocument* pDocument = GetActiveDocument();
    // The document has the first word and can refuse; nothing has been closed at this point.
    if (pDocument != nullptr && !pDocument->CanCloseFrame(this))
        return;
    CWinApp* pApp = AfxGetApp();
    if (pApp != nullptr && pApp->m_pMainWnd == this)
    {
        // A main frame with no document of its own asks the application to save what is modified,
        // and a refusal keeps it open.
        if (pDocument == nullptr && !pApp->SaveAllModified())
            return;
        pApp->CloseAllDocuments(FALSE);
        // closing the documents may have destroyed the main window already
        if (pApp->m_pMainWnd == nullptr)
            return;
    }
    if (pDocument != nullptr && pDocument->m_bAutoDelete)
    {
        // Looks for a view of the document that sits in another frame; the first one found ends
        // the walk.
        bool otherFrame = false;
        POSITION pos = pDocument->GetFirstViewPosition();
        while (pos != nullptr && !otherFrame)
            otherFrame = pDocument->GetNextView(pos)->GetParentFrame() != this;
        if (!otherFrame)
        {
            // This was the document's last frame, so the document is closed, and this function
            // neither destroys the window itself nor touches the frame again.
            pDocument->OnCloseDocument();
            return;
        }
        // Another frame still shows the document, so only this frame goes and the document is told
        // beforehand.
        pDocument->PreCloseFrame(this);
    }
    DestroyWindow();
}

void CFrameWnd::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    // A minimized window has no client area worth laying out.
    if (nType != SIZE_MINIMIZED)
        RecalcLayout();
}

void CFrameWnd::OnSetFocus(CWnd* pOldWnd)
{
    // The focus is passed on, so keystrokes reach the view and not the bare frame.
    if (m_pViewActive != nullptr)
        reinterpret_cast<CWnd*>(m_pViewActive)->SetFocus();
    else
        CWnd::OnSetFocus(pOldWnd);
}

void CFrameWnd::OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized)
{
    CWnd::OnActivate(nState, pWndOther, bMinimized);
    CView* pView = GetActiveView();
    if (pView == nullptr)
        return;
    // the view takes the focus with its frame, and hears of every activation of the frame
    if (nState != WA_INACTIVE && !bMinimized)
        pView->OnActivateView(TRUE, pView, pView);
    pView->OnActivateFrame(nState, this);
}

BOOL CFrameWnd::OnEraseBkgnd(CDC* pDC)
{
    if (m_pViewActive != nullptr)
        return TRUE;  // the view covers the client area
    return CWnd::OnEraseBkgnd(pDC);
}

void CFrameWnd::OnInitMenuPopup(CMenu* pMenu, UINT, BOOL bSysMenu)
{
    if (bSysMenu)
        return;
    // Runs just before the popup appears: each command item is offered to the command handlers
    // through DoUpdate, which sets its state.
    CCmdUI state;
    state.m_pMenu = pMenu;
    state.m_nIndexMax = pMenu->GetMenuItemCount();
    for (state.m_nIndex = 0; state.m_nIndex < state.m_nIndexMax; ++state.m_nIndex)
    {
        state.m_nID = pMenu->GetMenuItemID(int(state.m_nIndex));
        if (state.m_nID == 0)
            continue;  // separator
        // GetMenuItemID returns this for an item that opens a submenu.
        if (state.m_nID == UINT(-1))
        {
            // a popup item follows its first command, and is never greyed for want of a handler
            state.m_pSubMenu = pMenu->GetSubMenu(int(state.m_nIndex));
            // The submenu's first item lends its id. If that item is a separator or itself a popup
            // there is no command to follow, and the item is left as it is.
            if (state.m_pSubMenu == nullptr || (state.m_nID = state.m_pSubMenu->GetMenuItemID(0)) == 0 ||
                state.m_nID == UINT(-1))
                continue;
            state.DoUpdate(this, FALSE);
        }
        else
        {
            state.m_pSubMenu = nullptr;
            // An item is greyed for want of a handler only if the frame allows it and its id is
            // below 0xF000.
            state.DoUpdate(this, m_bAutoMenuEnable && state.m_nID < 0xF000);
        }
        // handlers may have added or removed items
        const UINT count = pMenu->GetMenuItemCount();
        if (count < state.m_nIndexMax)
        {
            // Goes back by the number of items removed: at index 6 of 10, with 7 left, it becomes
            // 3.
            state.m_nIndex -= state.m_nIndexMax - count;
            while (state.m_nIndex < count && pMenu->GetMenuItemID(int(state.m_nIndex)) == state.m_nID)
                ++state.m_nIndex;
        }
        // The new count is the loop's bound, so added items get their turn too.
        state.m_nIndexMax = count;
    }
}

void CFrameWnd::OnMenuSelect(UINT nItemID, UINT nFlags, HMENU hSysMenu)
{
    // The system reports a closed menu by these two values together.
    if (nFlags == 0xFFFF && hSysMenu == nullptr)
        m_nIDTracking = AFX_IDS_IDLEMESSAGE;  // the menu closed
    else if (nItemID == 0 || (nFlags & (MF_SEPARATOR | MF_POPUP)))
        m_nIDTracking = 0;
    else
        m_nIDTracking = nItemID;
    // Id 0, set for separators and popups, clears the message bar.
    SendMessage(WM_SETMESSAGESTRING, m_nIDTracking);
}

BOOL CFrameWnd::OnQueryEndSession()
{
    CWinApp* pApp = AfxGetApp();
    // Only the main frame speaks for the application; FALSE from it stops the session from ending.
    if (pApp != nullptr && pApp->m_pMainWnd == this)
        return pApp->SaveAllModified();
    return TRUE;
}

// Only top-level windows hear of a system colour change; the bars, panes and controls inside repaint
// in the new colours when the frame passes it on. A child frame's windows are reached from its
// top-level frame already.
void CFrameWnd::OnSysColorChange()
{
    // The frame's own default handling comes first, then the windows inside are told.
    Default();
    if ((GetStyle() & WS_CHILD) == 0)
        SendMessageToDescendants(WM_SYSCOLORCHANGE, 0, 0, TRUE, TRUE);
}

void CFrameWnd::OnEndSession(BOOL bEnding)
{
    CWinApp* pApp = AfxGetApp();
    // bEnding is FALSE when the shutdown was called off, and then nothing may be closed.
    if (bEnding && pApp != nullptr && pApp->m_pMainWnd == this)
    {
        pApp->CloseAllDocuments(TRUE);
        // The process can be ended as soon as this message is answered, without the message loop
        // ever finishing, so the closing work is done here.
        pApp->ExitInstance();
    }
}

BOOL CFrameWnd::OnToolTipText(UINT, NMHDR* pNMHDR, LRESULT* pResult)
{
    auto* pTTT = reinterpret_cast<NMTTDISPINFOW*>(pNMHDR);
    UINT_PTR nID = pNMHDR->idFrom;
    // With this flag idFrom holds a window handle, and the command id has to be read from that
    // window.
    if (pTTT->uFlags & TTF_IDISHWND)
        nID = UINT_PTR(::GetDlgCtrlID(reinterpret_cast<HWND>(nID)));
    if (nID != 0)
    {
        // the tip is the part of the command string after the newline
        CString text;
        if (text.LoadString(UINT(nID)))
        {
            // "Save the file\nSave" gives the tip "Save"; a string without a newline is shown
            // whole.
            const int newline = text.Find(_T('\n'));
            if (newline >= 0)
                text = text.Mid(newline + 1);
            // szText holds 80 characters, so a tip is cut after 79.
            lstrcpyn(pTTT->szText, text, int(sizeof(pTTT->szText) / sizeof(pTTT->szText[0])));
        }
    }
    *pResult = 0;
    ::SetWindowPos(pNMHDR->hwndFrom, HWND_TOP, 0, 0, 0, 0,
                   SWP_NOACTIVATE | SWP_NOSIZE | SWP_NOMOVE | SWP_NOOWNERZORDER);
    // TRUE ends the routing of this notification.
    return TRUE;
}

// --- mini frame ------------------------------------------------------------------------------------

BOOL CMiniFrameWnd::Create(LPCTSTR lpClassName, LPCTSTR lpWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                           UINT nID)
{
    return CreateEx(0, lpClassName, lpWindowName, dwStyle, rect, pParentWnd, nID);
}

BOOL CMiniFrameWnd::CreateEx(DWORD dwExStyle, LPCTSTR lpClassName, LPCTSTR lpWindowName, DWORD dwStyle,
                             const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    m_strTitle = lpWindowName;
    // For a child window the menu argument carries the window's id, hence the cast of nID.
    return CWnd::CreateEx(dwExStyle | WS_EX_TOOLWINDOW, lpClassName, lpWindowName, dwStyle, rect.left, rect.top,
                          rect.right - rect.left, rect.bottom - rect.top, pParentWnd->GetSafeHwnd(),
                          reinterpret_cast<HMENU>(static_cast<UINT_PTR>(nID)));
}

BOOL CMiniFrameWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    CFrameWnd::PreCreateWindow(cs);
    // The base class has just added this edge; a mini frame goes without it.
    cs.dwExStyle &= ~WS_EX_CLIENTEDGE;
    // the framework's mini-frame styles share bits with control styles: keep them off the window
    cs.style &= ~(MFS_SYNCACTIVE | MFS_4THICKFRAME | MFS_THICKFRAME | MFS_MOVEFRAME | MFS_BLOCKSYSMENU);
    return TRUE;
}

// --- MDI frame -------------------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CMDIFrameWnd, CFrameWnd)
ON_COMMAND_RANGE(ID_WINDOW_ARRANGE, ID_WINDOW_TILE_VERT, &CMDIFrameWnd::OnWindowCommand)
ON_COMMAND(ID_WINDOW_NEW, &CMDIFrameWnd::OnWindowNew)
END_MESSAGE_MAP()

BOOL CMDIFrameWnd::OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext*)
{
    CMenu* pMenu = nullptr;
    // During creation m_hMenuDefault is still null, as LoadFrame sets it only after Create
    // returns, so the window's present menu is asked.
    if (m_hMenuDefault == nullptr)
        pMenu = GetMenu();
    else
        pMenu = CMenu::FromHandle(m_hMenuDefault);
    return CreateClient(lpcs, pMenu);
}

HMENU CMDIFrameWnd::GetWindowMenuPopup(HMENU hMenuBar)
{
    if (hMenuBar == nullptr)
        return nullptr;
    // the window menu is the last popup that holds a window command
    for (int i = ::GetMenuItemCount(hMenuBar) - 1; i >= 0; --i)
    {
        HMENU hPopup = ::GetSubMenu(hMenuBar, i);
        if (hPopup == nullptr)
            continue;
        for (int j = 0; j < ::GetMenuItemCount(hPopup); ++j)
        {
            const UINT id = ::GetMenuItemID(hPopup, j);
            // Matches by range, so the window commands must keep their ids between these two. A
            // nested popup reports UINT(-1) and falls outside.
            if (id >= ID_WINDOW_NEW && id <= ID_WINDOW_SPLIT)
                return hPopup;
        }
    }
    return nullptr;
}

BOOL CMDIFrameWnd::CreateClient(LPCREATESTRUCT lpCreateStruct, CMenu* pWindowMenu)
{
    CLIENTCREATESTRUCT ccs{};
    ccs.hWindowMenu = pWindowMenu != nullptr ? GetWindowMenuPopup(pWindowMenu->GetSafeHmenu()) : nullptr;
    // The client numbers its children upwards from this id, and OnCommand knows window-list
    // commands by it.
    ccs.idFirstChild = AFX_IDM_FIRST_MDICHILD;
    DWORD style = WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS | MDIS_ALLCHILDSTYLES;
    // Scroll bars asked of the frame belong to the client, which scrolls the children, so the
    // styles move from one to the other.
    if (lpCreateStruct->style & (WS_HSCROLL | WS_VSCROLL))
    {
        style |= lpCreateStruct->style & (WS_HSCROLL | WS_VSCROLL);
        ModifyStyle(WS_HSCROLL | WS_VSCROLL, 0, SWP_NOREDRAW | SWP_FRAMECHANGED);
    }
    // The client takes the pane id, so RecalcLayout gives it the space the bars leave; its size of
    // 0 here is only a start.
    m_hWndMDIClient = ::CreateWindowEx(WS_EX_CLIENTEDGE, _T("MDICLIENT"), nullptr, style, 0, 0, 0, 0, m_hWnd,
                                       reinterpret_cast<HMENU>(static_cast<UINT_PTR>(AFX_IDW_PANE_FIRST)),
                                       AfxGetInstanceHandle(), &ccs);
    if (m_hWndMDIClient == nullptr)
        return FALSE;
    ::BringWindowToTop(m_hWndMDIClient);
    return TRUE;
}

CMDIChildWnd* CMDIFrameWnd::MDIGetActive(BOOL* pbMaximized) const
{
    // Without a client *pbMaximized is not written, so a caller should set it beforehand.
    if (m_hWndMDIClient == nullptr)
        return nullptr;
    HWND hWnd = reinterpret_cast<HWND>(
        ::SendMessage(m_hWndMDIClient, WM_MDIGETACTIVE, 0, reinterpret_cast<LPARAM>(pbMaximized)));
    // Finds only windows that already have a lasting object; no temporary wrapper is made for a
    // foreign one.
    CWnd* pWnd = CWnd::FromHandlePermanent(hWnd);
    return pWnd != nullptr && pWnd->IsKindOf(RUNTIME_CLASS(CMDIChildWnd)) ? static_cast<CMDIChildWnd*>(pWnd) : nullptr;
}

void CMDIFrameWnd::MDIActivate(CWnd* pWndActivate)
{
    ::SendMessage(m_hWndMDIClient, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(pWndActivate->GetSafeHwnd()), 0);
}

void CMDIFrameWnd::MDIMaximize(CWnd* pWnd)
{
    ::SendMessage(m_hWndMDIClient, WM_MDIMAXIMIZE, reinterpret_cast<WPARAM>(pWnd->GetSafeHwnd()), 0);
}

// A null child means counting from the active one, and the last argument gives the direction: 0 is
// next, any other value is previous.
void CMDIFrameWnd::MDINext()
{
    ::SendMessage(m_hWndMDIClient, WM_MDINEXT, 0, 0);
}

void CMDIFrameWnd::MDIPrev()
{
    ::SendMessage(m_hWndMDIClient, WM_MDINEXT, 0, 1);
}

void CMDIFrameWnd::MDIRestore(CWnd* pWnd)
{
    ::SendMessage(m_hWndMDIClient, WM_MDIRESTORE, reinterpret_cast<WPARAM>(pWnd->GetSafeHwnd()), 0);
}

void CMDIFrameWnd::MDICascade()
{
    ::SendMessage(m_hWndMDIClient, WM_MDICASCADE, 0, 0);
}

void CMDIFrameWnd::MDITile()
{
    ::SendMessage(m_hWndMDIClient, WM_MDITILE, MDITILE_HORIZONTAL, 0);
}

void CMDIFrameWnd::MDIIconArrange()
{
    ::SendMessage(m_hWndMDIClient, WM_MDIICONARRANGE, 0, 0);
}

// The result is the frame menu shown before. A null menu leaves the matching part unchanged, and
// the caller has to redraw the menu bar, as mdi_frame_menu::Show does.
CMenu* CMDIFrameWnd::MDISetMenu(CMenu* pFrameMenu, CMenu* pWindowMenu)
{
    return CMenu::FromHandle(reinterpret_cast<HMENU>(
        ::SendMessage(m_hWndMDIClient, WM_MDISETMENU, reinterpret_cast<WPARAM>(pFrameMenu->GetSafeHmenu()),
                      reinterpret_cast<LPARAM>(pWindowMenu->GetSafeHmenu()))));
}

CFrameWnd* CMDIFrameWnd::GetActiveFrame()
{
    CMDIChildWnd* pActive = MDIGetActive();
    // Falls back to this frame, so the result is not null even with no child open.
    return pActive != nullptr ? static_cast<CFrameWnd*>(pActive) : this;
}

BOOL CMDIFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    // the active child frame (its view and document) comes first
    CMDIChildWnd* pActive = MDIGetActive();
    if (pActive != nullptr && pActive->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    return CFrameWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

BOOL CMDIFrameWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // commands of the window list activate that child
    const UINT nID = LOWORD(wParam);
    // lParam is 0 for menu and accelerator commands, so control notifications are not caught here.
    // DefFrameProc answers 0 when it has handled the command, which the comparison turns into
    // TRUE.
    if (lParam == 0 && nID >= AFX_IDM_FIRST_MDICHILD)
        return BOOL(::DefFrameProc(m_hWnd, m_hWndMDIClient, WM_COMMAND, wParam, lParam) == 0);
    return CFrameWnd::OnCommand(wParam, lParam);
}

BOOL CMDIFrameWnd::PreTranslateMessage(MSG* pMsg)
{
    CMDIChildWnd* pActive = MDIGetActive();
    // The child sees a key first, so its accelerators win over the frame's for the same key.
    if (pActive != nullptr && pActive->PreTranslateMessage(pMsg))
        return TRUE;
    // MDI system keys such as Ctrl+F4 are tried after the child's accelerators and before this
    // frame's own.
    if (m_hWndMDIClient != nullptr && pMsg->message >= WM_KEYFIRST && pMsg->message <= WM_KEYLAST &&
        ::TranslateMDISysAccel(m_hWndMDIClient, pMsg))
        return TRUE;
    return CFrameWnd::PreTranslateMessage(pMsg);
}

LRESULT CMDIFrameWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // An MDI frame has to end in DefFrameProc, which needs the client's handle for the MDI share
    // of the default handling.
    return ::DefFrameProc(m_hWnd, m_hWndMDIClient, message, wParam, lParam);
}

void CMDIFrameWnd::OnUpdateFrameTitle(BOOL bAddToTitle)
{
    CMDIChildWnd* pActive = MDIGetActive();
    // The document comes from the active child; with no child open the title is the frame's own
    // text.
    CDocument* pDocument = pActive != nullptr ? pActive->GetActiveDocument() : nullptr;
    if (GetStyle() & FWS_ADDTOTITLE)
        UpdateFrameTitleForDocument(bAddToTitle && pDocument != nullptr ? pDocument->GetTitle().GetString() : nullptr);
}

void CMDIFrameWnd::RecalcLayout(BOOL bNotify)
{
    CFrameWnd::RecalcLayout(bNotify);
}

void CMDIFrameWnd::OnWindowCommand(UINT nID)
{
    switch (nID)
    {
    case ID_WINDOW_ARRANGE:
        MDIIconArrange();
        break;
    case ID_WINDOW_CASCADE:
        MDICascade();
        break;
    case ID_WINDOW_TILE_HORZ:
        ::SendMessage(m_hWndMDIClient, WM_MDITILE, MDITILE_HORIZONTAL, 0);
        break;
    case ID_WINDOW_TILE_VERT:
        ::SendMessage(m_hWndMDIClient, WM_MDITILE, MDITILE_VERTICAL, 0);
        break;
    // Ids the range lets through without a case of their own do nothing.
    default:
        break;
    }
}

void CMDIFrameWnd::OnWindowNew()
{
    CMDIChildWnd* pActive = MDIGetActive();
    CDocument* pDocument = pActive != nullptr ? pActive->GetActiveDocument() : nullptr;
    CDocTemplate* pTemplate = pDocument != nullptr ? pDocument->GetDocTemplate() : nullptr;
    if (pTemplate == nullptr)
        return;
    // Opens a second frame on the same document, with the active child handed over as the existing
    // frame. A failed creation gives null and there is nothing to update.
    if (CFrameWnd* pFrame = pTemplate->CreateNewFrame(pDocument, pActive))
        pTemplate->InitialUpdateFrame(pFrame, pDocument);
}

// --- MDI child -------------------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CMDIChildWnd, CFrameWnd)
ON_WM_CREATE()
END_MESSAGE_MAP()

int CMDIChildWnd::OnCreate(LPCREATESTRUCT lpcs)
{
    // The MDI client puts its own MDICREATESTRUCT into the creation parameter; the context that
    // Create stored travels in that record's lParam.
    const auto* pMdiCreate = static_cast<const MDICREATESTRUCT*>(lpcs->lpCreateParams);
    return OnCreateHelper(lpcs,
                          pMdiCreate != nullptr ? reinterpret_cast<CCreateContext*>(pMdiCreate->lParam) : nullptr);
}

BOOL CMDIChildWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    CFrameWnd::PreCreateWindow(cs);
    // An MDI child lives inside the client window. The style also tells OnSysColorChange not to
    // pass the message on a second time.
    cs.style |= WS_CHILD;
    return TRUE;
}

BOOL CMDIChildWnd::Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                          CMDIFrameWnd* pParentWnd, CCreateContext* pContext)
{
    if (pParentWnd == nullptr)
    {
        // Without a parent the application's main window serves, provided it is an MDI frame.
        CWnd* pMain = AfxGetMainWnd();
        if (pMain == nullptr || !pMain->IsKindOf(RUNTIME_CLASS(CMDIFrameWnd)))
            return FALSE;
        pParentWnd = static_cast<CMDIFrameWnd*>(pMain);
    }
    m_strTitle = lpszWindowName;
    CREATESTRUCT cs{};
    // The window is made hidden and at normal size; the caller's wish to show or maximize it is
    // carried out at the end.
    cs.style = LONG(dwStyle & ~(WS_MAXIMIZE | WS_VISIBLE));
    cs.lpszClass = lpszClassName;
    cs.lpszName = lpszWindowName;
    cs.x = rect.left;
    cs.y = rect.top;
    cs.cx = rect.right - rect.left;
    cs.cy = rect.bottom - rect.top;
    cs.hwndParent = pParentWnd->m_hWndMDIClient;
    cs.hInstance = AfxGetInstanceHandle();
    cs.lpCreateParams = pContext;
    if (!PreCreateWindow(cs))
    {
        PostNcDestroy();
        return FALSE;
    }
    MDICREATESTRUCT mcs{};
    // Filled from cs and not from the arguments, so changes made by PreCreateWindow count. This
    // record has no place for an extended style, so dwExStyle is not carried over.
    mcs.szClass = cs.lpszClass;
    mcs.szTitle = cs.lpszName;
    mcs.hOwner = cs.hInstance;
    mcs.x = cs.x;
    mcs.y = cs.y;
    mcs.cx = cs.cx;
    mcs.cy = cs.cy;
    // Cleared again in case PreCreateWindow put one of them back.
    mcs.style = DWORD(cs.style) & ~(WS_MAXIMIZE | WS_VISIBLE);
    mcs.lParam = reinterpret_cast<LPARAM>(cs.lpCreateParams);
    const HWND hWnd = AfxCreateHooked(
        this, [&]
        { return reinterpret_cast<HWND>(::SendMessage(pParentWnd->m_hWndMDIClient, WM_MDICREATE, 0, LPARAM(&mcs))); });
    if (hWnd == nullptr)
        return FALSE;
    // Tests the caller's own style, as the copies above have lost these bits.
    if (dwStyle & WS_VISIBLE)
    {
        ::ShowWindow(hWnd, (dwStyle & WS_MAXIMIZE) ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL);
        // created hidden, it is activated only now that it shows
        ::SendMessage(pParentWnd->m_hWndMDIClient, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(hWnd), 0);
        ::SendMessage(pParentWnd->m_hWndMDIClient, WM_MDIREFRESHMENU, 0, 0);
    }
    return TRUE;
}

BOOL CMDIChildWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, CCreateContext* pContext)
{
    m_nIDHelp = nIDResource;
    CString resourceString;
    if (resourceString.LoadString(nIDResource))
    {
        const int newline = resourceString.Find(_T('\n'));
        m_strTitle = newline >= 0 ? resourceString.Left(newline) : resourceString;
    }
    // A parent that is not an MDI frame becomes null, and Create then looks to the main window.
    auto* pFrame = pParentWnd != nullptr && pParentWnd->IsKindOf(RUNTIME_CLASS(CMDIFrameWnd))
                       ? static_cast<CMDIFrameWnd*>(pParentWnd)
                       : nullptr;
    // A child of a multi-document template shows the template's menu and keys (set before the
    // window activates, which puts the menu up).
    auto* pTemplate = pContext != nullptr ? DYNAMIC_DOWNCAST(CMultiDocTemplate, pContext->m_pNewDocTemplate) : nullptr;
    if (pTemplate != nullptr)
    {
        m_hMenuShared = pTemplate->m_hMenuShared;
        m_hAccelTable = pTemplate->m_hAccelTable;
    }
    if (!Create(GetIconWndClass(dwDefaultStyle, nIDResource), m_strTitle, dwDefaultStyle, rectDefault, pFrame,
                pContext))
        return FALSE;
    // Does nothing when the template has supplied a table.
    LoadAccelTable(MAKEINTRESOURCE(nIDResource));
    return TRUE;
}

CMDIFrameWnd* CMDIChildWnd::GetMDIFrame() const
{
    // The child's parent is the client window, so the frame is two steps up.
    CWnd* pClient = GetParent();
    CWnd* pFrame = pClient != nullptr ? pClient->GetParent() : nullptr;
    return pFrame != nullptr && pFrame->IsKindOf(RUNTIME_CLASS(CMDIFrameWnd)) ? static_cast<CMDIFrameWnd*>(pFrame)
                                                                              : nullptr;
}

void CMDIChildWnd::MDIActivate()
{
    ::SendMessage(::GetParent(m_hWnd), WM_MDIACTIVATE, reinterpret_cast<WPARAM>(m_hWnd), 0);
}

void CMDIChildWnd::MDIDestroy()
{
    ::SendMessage(::GetParent(m_hWnd), WM_MDIDESTROY, reinterpret_cast<WPARAM>(m_hWnd), 0);
}

void CMDIChildWnd::MDIMaximize()
{
    ::SendMessage(::GetParent(m_hWnd), WM_MDIMAXIMIZE, reinterpret_cast<WPARAM>(m_hWnd), 0);
}

void CMDIChildWnd::MDIRestore()
{
    ::SendMessage(::GetParent(m_hWnd), WM_MDIRESTORE, reinterpret_cast<WPARAM>(m_hWnd), 0);
}

LRESULT CMDIChildWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // the child's class is a plain one: MDI behaviour (activation, menus, sizing) comes from here
    const LRESULT lResult = ::DefMDIChildProc(m_hWnd, message, wParam, lParam);
    // The frame shows the menu of the child that became active, or its own once none is.
    const HWND hActivated = reinterpret_cast<HWND>(lParam);
    // lParam names the child being activated. The child that loses its place gets the same message
    // with another child's handle and leaves the menu to that one; null means no child is active
    // any more.
    CMDIFrameWnd* pFrame = message == WM_MDIACTIVATE ? GetMDIFrame() : nullptr;
    if (pFrame != nullptr && (hActivated == m_hWnd || hActivated == nullptr))
        mdi_frame_menu::Show(*pFrame, hActivated == m_hWnd ? mdi_frame_menu::SharedMenu(this) : nullptr);
    return lResult;
}

BOOL CMDIChildWnd::DestroyWindow()
{
    if (m_hWnd == nullptr)
        return FALSE;
    // MDI children are destroyed through their client so that it updates its window list
    MDIDestroy();
    // The message was sent, so the window is gone and PostNcDestroy has deleted the object; no
    // member may be used here.
    return TRUE;
}

void CMDIChildWnd::ActivateFrame(int nCmdShow)
{
    // Unlike the base version this does not restore a minimized child.
    if (nCmdShow == -1 && !IsWindowVisible())
        nCmdShow = SW_SHOWNORMAL;
    if (nCmdShow != -1)
        ShowWindow(nCmdShow);
    // Activation goes through the client for every show command, so the client knows which child
    // is in front.
    MDIActivate();
}
