// Views made by a frame from a creation context (a form view from a dialog template, a scroll
// view), and the MDI frame with its client area, its children and their document types' menus.

#include <gtest/gtest.h>

#include "platform/mfc/Mfc.h"
#include "platform/mfc/MfcMultiDocTemplate.h"
#include "tests/mfc/WindowTestResources.h"
#include "tests/mfc/WindowTestSupport.h"

namespace
{
// The form's one field travels both ways: the initial update puts m_name into IDC_NAME, and
// UpdateData(TRUE) reads the control back into it.
class CNameForm : public CFormView
{
    DECLARE_DYNCREATE(CNameForm)
public:
    // The view is made through its runtime class, which can call only a default constructor, so
    // the template's ID is fixed here rather than passed in.
    CNameForm() : CFormView(IDD_FORM) {}
    CString m_name = _T("shown by the form");

protected:
    // One line serves both directions; pDX carries the direction, and DDX_Text copies to the
    // control or from it accordingly.
    void DoDataExchange(CDataExchange* pDX) override { DDX_Text(pDX, IDC_NAME, m_name); }
};
IMPLEMENT_DYNCREATE(CNameForm, CFormView)

class CCanvasView : public CScrollView
{
    DECLARE_DYNCREATE(CCanvasView)
public:
    void OnInitialUpdate() override
    {
        // The total size is 2000 by 3000 pixels, a page is 100 and a line is 10 across and 20
        // down. The sizes are set before the base class's initial update, and the scrolling test
        // counts on the 3000 and the 20.
        SetScrollSizes(MM_TEXT, CSize(2000, 3000), CSize(100, 100), CSize(10, 20));
        CScrollView::OnInitialUpdate();
    }
    void OnDraw(CDC*) override {}
};
IMPLEMENT_DYNCREATE(CCanvasView, CScrollView)

// A frame on the heap (it deletes itself with its window) holding one view of the given class.
CFrameWnd* FrameWithView(CRuntimeClass* pViewClass)
{
    auto* pFrame = new CFrameWnd;
    // The context needs to live only through Create: the frame reads the view class from it while
    // its window is being made, and creates the view as its first pane.
    CCreateContext context;
    context.m_pNewViewClass = pViewClass;
    if (!pFrame->Create(nullptr, _T("views"), WS_OVERLAPPEDWINDOW, CRect(0, 0, 400, 300), nullptr, nullptr, 0,
                        &context))
        return nullptr;
    // This makes the first pane the active view, without which GetActiveView would give the tests
    // null. With FALSE it does not send the initial update, so the next line sends
    // WM_INITIALUPDATE to the views itself.
    pFrame->InitialUpdateFrame(nullptr, FALSE);
    pFrame->SendMessageToDescendants(WM_INITIALUPDATE, 0, 0, TRUE, TRUE);
    return pFrame;
}

TEST(FrameViewTest, FormViewShowsItsTemplateWithItsData)
{
    CFrameWnd* pFrame = FrameWithView(RUNTIME_CLASS(CNameForm));
    ASSERT_NE(pFrame, nullptr);
    auto* pForm = dynamic_cast<CNameForm*>(pFrame->GetActiveView());
    ASSERT_NE(pForm, nullptr);
    EXPECT_EQ(pForm->GetDlgCtrlID(), AFX_IDW_PANE_FIRST);
    CString text;
    // The control can hold this text only if the initial update has run the data exchange from the
    // member to the control.
    pForm->GetDlgItemText(IDC_NAME, text);
    EXPECT_EQ(text, CString(_T("shown by the form")));
    pForm->SetDlgItemText(IDC_NAME, _T("typed"));
    EXPECT_TRUE(pForm->UpdateData(TRUE));
    EXPECT_EQ(pForm->m_name, CString(_T("typed")));
    EXPECT_GT(pForm->GetTotalSize().cx, 0) << "scrolls over the template's size";
    // The view goes with its frame and both objects delete themselves, so neither pointer may be
    // used after this.
    pFrame->DestroyWindow();
}

TEST(FrameViewTest, ScrollViewScrollsWithinItsArea)
{
    CFrameWnd* pFrame = FrameWithView(RUNTIME_CLASS(CCanvasView));
    ASSERT_NE(pFrame, nullptr);
    auto* pView = dynamic_cast<CCanvasView*>(pFrame->GetActiveView());
    ASSERT_NE(pView, nullptr);
    EXPECT_EQ(pView->GetScrollPosition(), CPoint(0, 0));
    EXPECT_TRUE(pView->OnScrollBy(CSize(0, 50)));
    EXPECT_EQ(pView->GetScrollPosition(), CPoint(0, 50));
    // The low byte is the horizontal scroll code and the high byte the vertical one. 0xFF is no
    // horizontal code, so only y moves: 50 + 20 = 70.
    pView->OnScroll(MAKEWORD(0xFF, SB_LINEDOWN), 0);
    EXPECT_EQ(pView->GetScrollPosition(), CPoint(0, 70)) << "one line is 20";
    // The request is cut to the last position that still fills the window. With a client area 250
    // high, for example, that is 3000 - 250 = 2750.
    pView->ScrollToPosition(CPoint(0, 100000));
    CRect client;
    pView->GetClientRect(&client);
    EXPECT_EQ(pView->GetScrollPosition().y, 3000 - client.Height()) << "no further than the end";
    // OnScrollBy tells whether the position changed. At the end the step of 10 is cut to nothing,
    // hence FALSE.
    EXPECT_FALSE(pView->OnScrollBy(CSize(0, 10))) << "at the end";
    pFrame->DestroyWindow();
}

// A view that accepts Unicode text as a copy and refuses other data, and remembers the effect its
// OnDrop was given. It judges by the format alone and does not read the data.
class CDropView : public CView
{
    DECLARE_DYNCREATE(CDropView)
public:
    void OnDraw(CDC*) override {}
    DWORD OnDragOver(COleDataObject* pDataObject, DWORD, CPoint) override
    {
        return pDataObject->IsDataAvailable(CF_UNICODETEXT) ? DROPEFFECT_COPY : DROPEFFECT_NONE;
    }
    DWORD OnDragEnter(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) override
    {
        return OnDragOver(pDataObject, dwKeyState, point);
    }
    BOOL OnDrop(COleDataObject*, DWORD dropEffect, CPoint) override
    {
        m_dropEffect = dropEffect;
        return TRUE;
    }
    // Zero is DROPEFFECT_NONE, so a drop that never reached OnDrop cannot pass for a copy.
    DWORD m_dropEffect = 0;
};
IMPLEMENT_DYNCREATE(CDropView, CView)

TEST(FrameViewTest, DropTargetHandsTheDragToItsView)
{
    // OLE must be initialised on this thread before a window can be registered as a drop target.
    ASSERT_TRUE(AfxOleInit());
    CFrameWnd* pFrame = FrameWithView(RUNTIME_CLASS(CDropView));
    ASSERT_NE(pFrame, nullptr);
    auto* pView = dynamic_cast<CDropView*>(pFrame->GetActiveView());
    ASSERT_NE(pView, nullptr);
    COleDropTarget target;
    ASSERT_TRUE(target.Register(pView));
    COleDataSource source;
    HGLOBAL hText = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, 4);
    // The source owns the memory from here on, so the test does not free it.
    source.CacheGlobalData(CF_UNICODETEXT, hText);
    auto* pData = static_cast<LPDATAOBJECT>(source.GetInterface(&IID_IDataObject));
    auto* pDropTarget = static_cast<IDropTarget*>(target.GetInterface(&IID_IDropTarget));
    // The effect goes in as what the source allows and comes out as what the target chose.
    // DragEnter leaves COPY in it, so it is set again before Drop.
    DWORD effect = DROPEFFECT_COPY | DROPEFFECT_MOVE;
    EXPECT_EQ(pDropTarget->DragEnter(pData, 0, POINTL{5, 5}, &effect), S_OK);
    EXPECT_EQ(effect, DWORD(DROPEFFECT_COPY));
    effect = DROPEFFECT_COPY | DROPEFFECT_MOVE;
    EXPECT_EQ(pDropTarget->Drop(pData, 0, POINTL{5, 5}, &effect), S_OK);
    EXPECT_EQ(pView->m_dropEffect, DWORD(DROPEFFECT_COPY)) << "the view's OnDrop decided";
    // The registration is tied to the window's handle, so it is taken back while the window still
    // exists.
    target.Revoke();
    pFrame->DestroyWindow();
}

TEST(FrameViewTest, MdiFrameHostsChildrenInItsClientArea)
{
    auto* pFrame = new CMDIFrameWnd;
    ASSERT_TRUE(pFrame->LoadFrame(IDR_TESTFRAME, WS_OVERLAPPEDWINDOW));
    ASSERT_NE(pFrame->m_hWndMDIClient, nullptr);
    auto* pChild = new CMDIChildWnd;
    // The frame is given as the parent, but an MDI child's real parent is the client window, as
    // the next check shows. With no creation context, no view is made.
    ASSERT_TRUE(pChild->Create(nullptr, _T("child"), WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW,
                               CFrameWnd::rectDefault, pFrame));
    EXPECT_EQ(::GetParent(pChild->m_hWnd), pFrame->m_hWndMDIClient);
    EXPECT_EQ(pFrame->MDIGetActive(), pChild);
    EXPECT_EQ(pChild->GetMDIFrame(), pFrame);
    // An MDI frame answers with its active child; it would name itself only if it had none.
    EXPECT_EQ(pFrame->GetActiveFrame(), pChild);
    pFrame->DestroyWindow();
}

// Counts the colour change messages that reach it, so that a message passed on twice shows as 2
// and one not passed on as 0.
class CColourCountingView : public CView
{
    DECLARE_DYNCREATE(CColourCountingView)
public:
    int m_nColourChanges = 0;
    void OnDraw(CDC*) override {}

protected:
    afx_msg void OnSysColorChange() { ++m_nColourChanges; }
    DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(CColourCountingView, CView)
BEGIN_MESSAGE_MAP(CColourCountingView, CView)
ON_WM_SYSCOLORCHANGE()
END_MESSAGE_MAP()

// The system tells only top-level windows; the frame passes it on once to every window inside,
// through a child frame too.
TEST(FrameViewTest, ASystemColourChangeReachesTheWindowsInsideOnce)
{
    auto* pFrame = new CMDIFrameWnd;
    ASSERT_TRUE(pFrame->LoadFrame(IDR_TESTFRAME, WS_OVERLAPPEDWINDOW));
    CCreateContext context;
    context.m_pNewViewClass = RUNTIME_CLASS(CColourCountingView);
    auto* pChild = new CMDIChildWnd;
    ASSERT_TRUE(pChild->Create(nullptr, _T("child"), WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW,
                               CFrameWnd::rectDefault, pFrame, &context));
    // The view is found by its pane ID because no initial update has made it the active view here.
    // A window of another class would give null.
    auto* pView = DYNAMIC_DOWNCAST(CColourCountingView, pChild->GetDlgItem(AFX_IDW_PANE_FIRST));
    ASSERT_NE(pView, nullptr);
    // SendMessage returns only after the message has been handled, so the count can be read at
    // once.
    pFrame->SendMessage(WM_SYSCOLORCHANGE);
    EXPECT_EQ(pView->m_nColourChanges, 1);
    pFrame->DestroyWindow();
}

// The creation context travels inside the MDI creation record: the child makes the view it names.
TEST(FrameViewTest, MdiChildMakesTheViewOfItsCreationContext)
{
    auto* pFrame = new CMDIFrameWnd;
    ASSERT_TRUE(pFrame->LoadFrame(IDR_TESTFRAME, WS_OVERLAPPEDWINDOW));
    CCreateContext context;
    context.m_pNewViewClass = RUNTIME_CLASS(CDropView);
    auto* pChild = new CMDIChildWnd;
    ASSERT_TRUE(pChild->Create(nullptr, _T("child"), WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW,
                               CFrameWnd::rectDefault, pFrame, &context));
    CWnd* pView = pChild->GetDlgItem(AFX_IDW_PANE_FIRST);
    ASSERT_NE(pView, nullptr);
    EXPECT_TRUE(pView->IsKindOf(RUNTIME_CLASS(CDropView)));
    pFrame->DestroyWindow();
}
// The document adds nothing of its own; the template needs only its runtime class to create one.
class CSheetDoc : public CDocument
{
    DECLARE_DYNCREATE(CSheetDoc)
};
IMPLEMENT_DYNCREATE(CSheetDoc, CDocument)

// A document type's children put its menu (with the window list in its Window menu) and keys up
// in the MDI frame; a child of no type shows the frame's own menu, which comes back when the last
// child closes. The template's menu outlives the frame.
TEST(FrameViewTest, MdiChildrenShowTheirDocumentTypesMenuInTheFrame)
{
    auto* pFrame = new CMDIFrameWnd;
    ASSERT_TRUE(pFrame->LoadFrame(IDR_TESTFRAME, WS_OVERLAPPEDWINDOW));
    const HMENU hFrameMenu = ::GetMenu(pFrame->m_hWnd);
    CWnd* pMainBefore = TestApp().m_pMainWnd;
    // The template's new child frames take the application's main window as their parent, so this
    // must be set before the first document is opened.
    TestApp().m_pMainWnd = pFrame;
    CMultiDocTemplate sheets(IDR_TESTDOCUMENT, RUNTIME_CLASS(CSheetDoc), RUNTIME_CLASS(CMDIChildWnd),
                             RUNTIME_CLASS(CDropView));
    // The menu and accelerators are loaded when the template is constructed, before any document
    // exists.
    ASSERT_NE(sheets.m_hMenuShared, nullptr);
    ASSERT_NE(sheets.m_hAccelTable, nullptr);

    // A null path asks for a new, untitled document. The template numbers these itself, so the
    // first is Sheet1 and the second Sheet2.
    CDocument* pFirst = sheets.OpenDocumentFile(nullptr);
    ASSERT_NE(pFirst, nullptr);
    EXPECT_EQ(pFirst->GetTitle(), CString(_T("Sheet1")));
    CMDIChildWnd* pSheetChild = pFrame->MDIGetActive();
    ASSERT_NE(pSheetChild, nullptr);
    EXPECT_EQ(::GetMenu(pFrame->m_hWnd), sheets.m_hMenuShared);
    EXPECT_EQ(pSheetChild->GetDefaultAccelerator(), sheets.m_hAccelTable);
    EXPECT_GT(::GetMenuItemCount(::GetSubMenu(sheets.m_hMenuShared, 1)), 1) << "the window list joins the Window menu";
    CDocument* pSecond = sheets.OpenDocumentFile(nullptr);
    ASSERT_NE(pSecond, nullptr);
    EXPECT_EQ(pSecond->GetTitle(), CString(_T("Sheet2")));
    // Documents come in the order they were opened. GetNextDoc moves pos on and leaves it null
    // after the last one.
    POSITION pos = sheets.GetFirstDocPosition();
    EXPECT_EQ(sheets.GetNextDoc(pos), pFirst);
    EXPECT_EQ(sheets.GetNextDoc(pos), pSecond);
    EXPECT_EQ(pos, nullptr);

    auto* pPlain = new CMDIChildWnd;
    ASSERT_TRUE(pPlain->Create(nullptr, _T("plain"), WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW,
                               CFrameWnd::rectDefault, pFrame));
    EXPECT_EQ(::GetMenu(pFrame->m_hWnd), hFrameMenu);
    pSheetChild->MDIActivate();
    EXPECT_EQ(::GetMenu(pFrame->m_hWnd), sheets.m_hMenuShared);

    // Closing a document destroys its child frame and deletes the document, so pFirst, pSecond and
    // pSheetChild are all dead after these two calls.
    pFirst->OnCloseDocument();
    pSecond->OnCloseDocument();
    EXPECT_EQ(sheets.GetFirstDocPosition(), nullptr);
    EXPECT_EQ(pFrame->MDIGetActive(), pPlain);
    EXPECT_EQ(::GetMenu(pFrame->m_hWnd), hFrameMenu);
    // A third document sets up the other way back to the frame's menu: the plain child goes first,
    // so the sheet's child is the last to close and no other child can bring the menu back.
    sheets.OpenDocumentFile(nullptr);
    ASSERT_EQ(::GetMenu(pFrame->m_hWnd), sheets.m_hMenuShared);
    pPlain->MDIDestroy();
    pFrame->MDIGetActive()->MDIDestroy();
    EXPECT_EQ(pFrame->MDIGetActive(), nullptr);
    EXPECT_EQ(::GetMenu(pFrame->m_hWnd), hFrameMenu);

    pFrame->DestroyWindow();
    // The earlier main window is put back so that the application does not keep a pointer to the
    // deleted frame.
    TestApp().m_pMainWnd = pMainBefore;
    // Destroying a window also destroys the menu attached to it, so this holds only if the shared
    // menu was no longer on the frame. It is checked while the template, its owner, is still
    // alive.
    EXPECT_TRUE(::IsMenu(sheets.m_hMenuShared));
}
}  // namespace
