// Commands routed through a document template's frame: view, document, frame, application; command
// UI updates of menus and of child buttons at idle time; the frame's life cycle with its document.

#include <gtest/gtest.h>

#include "platform/mfc/Mfc.h"
#include "tests/mfc/WindowTestResources.h"
#include "tests/mfc/WindowTestSupport.h"

namespace
{
// The handlers of the view, document and frame append here; the application keeps its own list in
// m_commands. Handled() joins the two and empties both.
std::vector<CString> g_handled;  // which target handled each command
// Counts over the whole run, since closing the frame after each test deletes a document too. A
// test therefore compares it with a value taken beforehand, not with a fixed number.
int g_documentsDeleted = 0;

class CRouteDoc : public CDocument
{
    // The template creates the document, view and frame from their RUNTIME_CLASS, which needs the
    // dynamic creation macros and a default constructor in all three classes.
    DECLARE_DYNCREATE(CRouteDoc)
public:
    ~CRouteDoc() override { ++g_documentsDeleted; }
    afx_msg void OnDocCommand() { g_handled.emplace_back(_T("doc")); }
    DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(CRouteDoc, CDocument)
BEGIN_MESSAGE_MAP(CRouteDoc, CDocument)
ON_COMMAND(ID_TEST_DOC, &CRouteDoc::OnDocCommand)
END_MESSAGE_MAP()

class CRouteView : public CView
{
    DECLARE_DYNCREATE(CRouteView)
public:
    void OnDraw(CDC*) override {}
    afx_msg void OnViewCommand() { g_handled.emplace_back(_T("view")); }
    // Mapped like any other command, so only the update handler below keeps it from running. If it
    // did run, its entry would make the routing test's list non-empty.
    afx_msg void OnDisabledCommand() { g_handled.emplace_back(_T("disabled ran")); }
    afx_msg void OnUpdateDisabled(CCmdUI* pCmdUI) { pCmdUI->Enable(FALSE); }
    DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(CRouteView, CView)
BEGIN_MESSAGE_MAP(CRouteView, CView)
ON_COMMAND(ID_TEST_VIEW, &CRouteView::OnViewCommand)
ON_COMMAND(ID_TEST_DISABLED, &CRouteView::OnDisabledCommand)
ON_UPDATE_COMMAND_UI(ID_TEST_DISABLED, &CRouteView::OnUpdateDisabled)
END_MESSAGE_MAP()

// A bar of buttons that updates them from the frame's routing at idle time.
class CButtonBar : public CWnd
{
public:
    afx_msg LRESULT OnIdleUpdateCmdUI(WPARAM, LPARAM)
    {
        // The frame is the target, so each button's id takes the same route as a menu command.
        // TRUE also disables the buttons whose id finds no handler on that route.
        UpdateDialogControls(GetParentFrame(), TRUE);
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CButtonBar, CWnd)
ON_MESSAGE(WM_IDLEUPDATECMDUI, &CButtonBar::OnIdleUpdateCmdUI)
END_MESSAGE_MAP()

class CRouteFrame : public CFrameWnd
{
    DECLARE_DYNCREATE(CRouteFrame)
public:
    afx_msg void OnFrameCommand() { g_handled.emplace_back(_T("frame")); }
    // Shares ID_TEST_VIEW with the view on purpose: a route that asked the frame first would
    // record "frame view" instead of "view".
    afx_msg void OnViewCommandAtFrame() { g_handled.emplace_back(_T("frame view")); }
    DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(CRouteFrame, CFrameWnd)
BEGIN_MESSAGE_MAP(CRouteFrame, CFrameWnd)
ON_COMMAND(ID_TEST_FRAME, &CRouteFrame::OnFrameCommand)
ON_COMMAND(ID_TEST_VIEW, &CRouteFrame::OnViewCommandAtFrame)
END_MESSAGE_MAP()

class CommandRoutingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The application outlives the single tests and keeps its templates, so the template is
        // added once per run. Adding it in every SetUp would pile up copies for OnFileNew to find.
        static bool templateAdded = false;
        if (!templateAdded)
        {
            TestApp().AddDocTemplate(new CSingleDocTemplate(IDR_TESTFRAME, RUNTIME_CLASS(CRouteDoc),
                                                            RUNTIME_CLASS(CRouteFrame), RUNTIME_CLASS(CRouteView)));
            templateAdded = true;
        }
        g_handled.clear();
        TestApp().m_commands.clear();
        // hidden: under the test display, hiding a shown top-level window costs seconds
        TestApp().m_nCmdShow = SW_HIDE;
        // The first frame shown uses up m_nCmdShow and leaves it at -1, so SW_HIDE has to be set
        // again before this call in every test.
        TestApp().OnFileNew();
        m_pFrame = dynamic_cast<CRouteFrame*>(TestApp().m_pMainWnd);
        // A missing main window or one of another class gives null here. The fatal failure skips
        // the test body, but TearDown still runs, which is why it works from m_pMainWnd and not
        // from m_pFrame.
        ASSERT_NE(m_pFrame, nullptr);
    }

    void TearDown() override
    {
        // m_pMainWnd is already null when the test itself closed the frame.
        if (TestApp().m_pMainWnd != nullptr)
            TestApp().m_pMainWnd->SendMessage(WM_CLOSE);
        PumpMessages();
    }

    // Gives the entries of g_handled first and the application's after them, so the order between
    // the two lists is not the order of the calls. Emptying both lets a loop of cases start each
    // one from nothing.
    std::vector<CString> Handled()
    {
        std::vector<CString> all = g_handled;
        for (const CString& command : TestApp().m_commands)
            all.push_back(command);
        g_handled.clear();
        TestApp().m_commands.clear();
        return all;
    }

    // Not owned: a frame window deletes its object when the window is destroyed, so the pointer
    // must not be used after WM_CLOSE.
    CRouteFrame* m_pFrame = nullptr;
};

TEST_F(CommandRoutingTest, TemplateBuildsDocumentFrameAndActiveView)
{
    CView* pView = m_pFrame->GetActiveView();
    ASSERT_NE(pView, nullptr);
    EXPECT_TRUE(pView->IsKindOf(RUNTIME_CLASS(CRouteView)));
    EXPECT_EQ(pView->GetDlgCtrlID(), AFX_IDW_PANE_FIRST);
    CDocument* pDoc = m_pFrame->GetActiveDocument();
    ASSERT_NE(pDoc, nullptr);
    EXPECT_TRUE(pDoc->IsKindOf(RUNTIME_CLASS(CRouteDoc)));
    POSITION pos = pDoc->GetFirstViewPosition();
    EXPECT_EQ(pDoc->GetNextView(pos), pView);
    // GetNextView moves pos on to the following view; null after one step means the document has
    // exactly one.
    EXPECT_EQ(pos, nullptr);
    EXPECT_FALSE(m_pFrame->IsWindowVisible()) << "the application's show command applies to its first frame";
    EXPECT_EQ(TestApp().m_nCmdShow, -1) << "and only to that one";
    EXPECT_NE(m_pFrame->GetMenu(), nullptr) << "menu of the template's resource id";
    CString title;
    m_pFrame->GetWindowText(title);
    EXPECT_EQ(title, CString(_T("Untitled - Frame Test"))) << "a new document without a name, before the frame's title";
}

TEST_F(CommandRoutingTest, CommandGoesToViewThenDocumentThenFrameThenApplication)
{
    struct Case
    {
        UINT id;
        const TCHAR* handler;  // nullptr: nobody runs
    };
    const Case cases[] = {
        {ID_TEST_VIEW, _T("view")},  // the frame handles it too, but the view comes first
        {ID_TEST_DOC, _T("doc")},    // the application handles it too, but the document comes first
        {ID_TEST_FRAME, _T("frame")}, {ID_TEST_APP, _T("app")},
        {ID_TEST_DISABLED, nullptr},  // its update handler disables it: the command is dropped
        {ID_TEST_UNHANDLED, nullptr},
    };
    for (const Case& c : cases)
    {
        // With a zero high word and no window handle in lParam, this is the form a menu choice
        // takes. SendMessage returns only after the handler has run, so the result can be read at
        // once.
        m_pFrame->SendMessage(WM_COMMAND, c.id);
        const std::vector<CString> handled = Handled();
        if (c.handler == nullptr)
            EXPECT_TRUE(handled.empty()) << c.id;
        else
            EXPECT_EQ(handled, std::vector<CString>{CString(c.handler)}) << c.id;
    }
}

TEST_F(CommandRoutingTest, AcceleratorOfTheFrameReachesTheDocumentFromTheView)
{
    BYTE keys[256] = {};
    ::GetKeyboardState(keys);
    // The high bit marks a key as down. The accelerator lookup reads Ctrl from the thread's key
    // state, not from the message, so it is set before the call and cleared right after it, ahead
    // of the checks.
    keys[VK_CONTROL] = 0x80;
    ::SetKeyboardState(keys);
    // Addressed to the view, where the focus would be, so the frame's table is reached only if
    // translation climbs from the view to its parent.
    MSG msg{m_pFrame->GetActiveView()->m_hWnd, WM_KEYDOWN, 'D', 1, 0, {}};
    const BOOL translated = TestApp().PreTranslateMessage(&msg);
    keys[VK_CONTROL] = 0;
    ::SetKeyboardState(keys);
    EXPECT_TRUE(translated) << "the frame's accelerator table took the key from its view";
    EXPECT_EQ(Handled(), std::vector<CString>{CString(_T("doc"))});
}

TEST_F(CommandRoutingTest, CommandStringsGiveTheMessageLineAndTheTooltip)
{
    CWnd messageBar;
    // The frame finds its message line by the child id AFX_IDW_STATUS_BAR, so a plain static
    // control can take that role and its text can be read back.
    ASSERT_TRUE(
        messageBar.Create(_T("STATIC"), _T(""), WS_VISIBLE, CRect(0, 0, 200, 20), m_pFrame, AFX_IDW_STATUS_BAR));
    m_pFrame->SetMessageText(ID_TEST_VIEW);
    CString text;
    messageBar.GetWindowText(text);
    EXPECT_EQ(text, CString(_T("Runs the view command"))) << "the prompt: before the newline";
    m_pFrame->SetMessageText(_T("free text"));
    messageBar.GetWindowText(text);
    EXPECT_EQ(text, CString(_T("free text")));

    NMTTDISPINFOW tip{};
    tip.hdr.hwndFrom = messageBar.m_hWnd;
    // uFlags stays zero, without TTF_IDISHWND, so idFrom is read as a command id and not as a
    // window handle.
    tip.hdr.idFrom = ID_TEST_VIEW;
    tip.hdr.code = TTN_NEEDTEXTW;
    m_pFrame->SendMessage(WM_NOTIFY, ID_TEST_VIEW, reinterpret_cast<LPARAM>(&tip));
    EXPECT_STREQ(tip.szText, L"View command") << "the tip: after the newline";
    messageBar.DestroyWindow();
}

TEST_F(CommandRoutingTest, MenuItemsAreUpdatedWhenTheirPopupOpens)
{
    CMenu* pPopup = m_pFrame->GetMenu()->GetSubMenu(0);
    ASSERT_NE(pPopup, nullptr);
    m_pFrame->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(pPopup->m_hMenu), 0);
    // GetMenuState returns -1, all bits set, for an id the popup lacks, so a missing item would
    // count as greyed too.
    auto greyed = [&](UINT id) { return (pPopup->GetMenuState(id, MF_BYCOMMAND) & MF_GRAYED) != 0; };
    EXPECT_FALSE(greyed(ID_TEST_VIEW));
    EXPECT_FALSE(greyed(ID_TEST_APP));
    EXPECT_TRUE(greyed(ID_TEST_DISABLED)) << "its update handler disables it";
    EXPECT_TRUE(greyed(ID_TEST_UNHANDLED)) << "no handler anywhere on the route";
}

TEST_F(CommandRoutingTest, IdleUpdateDisablesButtonsThroughTheirCommandUi)
{
    CButtonBar bar;
    ASSERT_TRUE(bar.Create(nullptr, nullptr, WS_VISIBLE, CRect(0, 0, 300, 30), m_pFrame, AFX_IDW_CONTROLBAR_FIRST + 5));
    auto addButton = [&](UINT id, int x)
    {
        // For a child window the menu argument carries the control id, and that id is the command
        // the bar's update looks up.
        return ::CreateWindowEx(0, _T("BUTTON"), _T("b"), WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, x, 0, 40, 20,
                                bar.m_hWnd, reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)), AfxGetInstanceHandle(),
                                nullptr);
    };
    HWND disabled = addButton(ID_TEST_DISABLED, 0);
    HWND unhandled = addButton(ID_TEST_UNHANDLED, 50);
    HWND handled = addButton(ID_TEST_APP, 100);
    ASSERT_TRUE(::IsWindowEnabled(disabled));
    m_pFrame->ShowWindow(SW_SHOWNOACTIVATE);  // idle updates go to a visible main window only

    // A count of zero is the first idle step, the one that sends the command UI updates.
    TestApp().OnIdle(0);

    EXPECT_FALSE(::IsWindowEnabled(disabled)) << "the view's update handler disabled it";
    EXPECT_FALSE(::IsWindowEnabled(unhandled)) << "no handler: disabled";
    // The application handles this command and nobody has an update handler for it, so having a
    // handler is enough to keep the button enabled.
    EXPECT_TRUE(::IsWindowEnabled(handled));
    bar.DestroyWindow();
}

TEST_F(CommandRoutingTest, IdleUpdateReachesTheThreadsOtherShownFramesToo)
{
    // A popup frame of the thread, as a popup menu is, and one that is not shown.
    CFrameWnd* pShown = new CFrameWnd;
    // Both frames are allocated with new and never deleted here, because DestroyWindow at the end
    // of the test deletes them.
    CFrameWnd* pHidden = new CFrameWnd;
    ASSERT_TRUE(pShown->Create(nullptr, _T("Popup"), WS_POPUP, CRect(0, 0, 200, 60)));
    ASSERT_TRUE(pHidden->Create(nullptr, _T("Hidden"), WS_POPUP, CRect(0, 0, 200, 60)));
    CButtonBar shownBar;
    CButtonBar hiddenBar;
    ASSERT_TRUE(shownBar.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 30), pShown, 1));
    ASSERT_TRUE(hiddenBar.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 30), pHidden, 1));
    auto addButton = [](CWnd& bar, UINT id)
    {
        return ::CreateWindowEx(0, _T("BUTTON"), _T("b"), WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 0, 0, 40, 20,
                                bar.m_hWnd, reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)), AfxGetInstanceHandle(),
                                nullptr);
    };
    HWND shownUnhandled = addButton(shownBar, ID_TEST_UNHANDLED);
    // Both buttons carry the unhandled id, which an update would disable, so whether their frame
    // is shown is the only difference between them. The main frame stays hidden throughout.
    HWND hiddenUnhandled = addButton(hiddenBar, ID_TEST_UNHANDLED);
    pShown->ShowWindow(SW_SHOWNOACTIVATE);

    TestApp().OnIdle(0);

    EXPECT_FALSE(::IsWindowEnabled(shownUnhandled)) << "the shown popup frame was updated";
    EXPECT_TRUE(::IsWindowEnabled(hiddenUnhandled)) << "a hidden frame is left alone";
    // The bars are local objects, so their windows are destroyed first, before the frames that are
    // their parents.
    shownBar.DestroyWindow();
    hiddenBar.DestroyWindow();
    pShown->DestroyWindow();
    pHidden->DestroyWindow();
}

TEST_F(CommandRoutingTest, ClosingTheMainFrameClosesItsDocument)
{
    const int deletedBefore = g_documentsDeleted;
    // Copied beforehand, because the frame object is gone once WM_CLOSE returns and only the
    // handle can still be tested.
    HWND hFrame = m_pFrame->m_hWnd;
    m_pFrame->SendMessage(WM_CLOSE);
    EXPECT_FALSE(::IsWindow(hFrame));
    EXPECT_EQ(g_documentsDeleted, deletedBefore + 1);
    EXPECT_EQ(TestApp().m_pMainWnd, nullptr);
    MSG quit;
    // PM_REMOVE takes WM_QUIT out of the queue as well as checking for it; left there, it could
    // end the message loop of a later test.
    EXPECT_TRUE(::PeekMessage(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) << "the main window's end ends the loop";
}
}  // namespace
