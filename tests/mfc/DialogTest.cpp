// A dialog from the test resources: modal and modeless, with data exchange in both directions and
// validation that keeps the dialog open.

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "platform/mfc/Mfc.h"
#include "tests/mfc/WindowTestResources.h"
#include "tests/support/CreationRefusal.h"
#include "tests/support/FreedMemoryWatch.h"
#include "tests/mfc/WindowTestSupport.h"

namespace
{
// The initial member values are what the controls must show after opening. They differ from what
// the tests enter later, so an exchange that did nothing would be noticed in either direction.
class CDataDialog : public CDialog
{
public:
    CDataDialog() : CDialog(IDD_DATA) {}

    CString m_name = _T("initial");
    int m_count = 7;
    int m_flag = 1;
    int m_radio = 2;
    int m_choice = 1;
    CWnd m_choiceBox;
    std::function<void(CDataDialog&)> m_whileOpen;  // runs once the dialog is initialised

    BOOL OnInitDialog() override
    {
        // The strings go in before the base call, because that call runs DoDataExchange towards
        // the controls. DDX_CBIndex selects m_choice there, and index 1 ("green") cannot be
        // selected in an empty list.
        for (LPCTSTR item : {_T("red"), _T("green"), _T("blue")})
            SendDlgItemMessage(IDC_CHOICE, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
        CDialog::OnInitDialog();
        // Called after the base class has filled the controls, so the callback sees the exchanged
        // values and its own edits are not overwritten.
        if (m_whileOpen)
            m_whileOpen(*this);
        return TRUE;
    }

protected:
    // Runs in both directions, as pDX says. Each DDV check directly follows the DDX call of its
    // field, since a failed check returns the focus to the control exchanged last. A failure
    // abandons the rest of the exchange, so the fields after it keep their old values.
    void DoDataExchange(CDataExchange* pDX) override
    {
        DDX_Text(pDX, IDC_NAME, m_name);
        DDV_MaxChars(pDX, m_name, 20);
        DDX_Text(pDX, IDC_COUNT, m_count);
        DDV_MinMaxInt(pDX, m_count, 0, 100);
        DDX_Check(pDX, IDC_FLAG, m_flag);
        // The value is the zero-based position in the radio group that starts at IDC_RADIO1: 2
        // checks IDC_RADIO3, and 0 stands for IDC_RADIO1.
        DDX_Radio(pDX, IDC_RADIO1, m_radio);
        // Attaches m_choiceBox to the combo box in the first exchange; later exchanges find it
        // already attached.
        DDX_Control(pDX, IDC_CHOICE, m_choiceBox);
        DDX_CBIndex(pDX, IDC_CHOICE, m_choice);
    }
};

CString ItemText(CWnd& dialog, int id)
{
    CString text;
    dialog.GetDlgItemText(id, text);
    return text;
}

TEST(DialogTest, ModalDialogExchangesDataBothWays)
{
    CDataDialog dialog;
    // Copies taken while the dialog is open, since its controls no longer exist once DoModal
    // returns. The defaults differ from the expected values, so a callback that never ran fails
    // the test.
    struct Shown
    {
        CString name, count;
        UINT flag = 0, radio3 = 0;
        LRESULT choice = -1;
        bool choiceSubclassed = false;
    } shown;
    dialog.m_whileOpen = [&](CDataDialog& dlg)
    {
        // FromHandlePermanent knows only objects really attached to a handle, never temporary
        // wrappers, so finding m_choiceBox there proves the subclassing.
        shown = {ItemText(dlg, IDC_NAME),
                 ItemText(dlg, IDC_COUNT),
                 dlg.IsDlgButtonChecked(IDC_FLAG),
                 dlg.IsDlgButtonChecked(IDC_RADIO3),
                 dlg.SendDlgItemMessage(IDC_CHOICE, CB_GETCURSEL),
                 CWnd::FromHandlePermanent(dlg.GetDlgItem(IDC_CHOICE)->m_hWnd) == &dlg.m_choiceBox};
        // the user's edits, then OK from the message loop
        dlg.SetDlgItemText(IDC_NAME, _T("changed"));
        // The spaces around the number must be accepted: m_count becomes 42.
        dlg.SetDlgItemText(IDC_COUNT, _T(" 42 "));
        dlg.CheckDlgButton(IDC_FLAG, BST_UNCHECKED);
        dlg.CheckRadioButton(IDC_RADIO1, IDC_RADIO3, IDC_RADIO1);
        dlg.SendDlgItemMessage(IDC_CHOICE, CB_SETCURSEL, 2);
        // Posted rather than sent, because this still runs inside OnInitDialog. The modal loop
        // picks it up once the dialog is fully open, and OK then stores the edits in the members.
        dlg.PostMessage(WM_COMMAND, IDOK);
    };

    EXPECT_EQ(dialog.DoModal(), IDOK);

    EXPECT_EQ(shown.name, CString(_T("initial")));
    EXPECT_EQ(shown.count, CString(_T("7")));
    EXPECT_EQ(shown.flag, UINT(BST_CHECKED));
    EXPECT_EQ(shown.radio3, UINT(BST_CHECKED));
    EXPECT_EQ(shown.choice, 1);
    EXPECT_TRUE(shown.choiceSubclassed) << "DDX_Control attached the control";
    EXPECT_EQ(dialog.m_name, CString(_T("changed")));
    EXPECT_EQ(dialog.m_count, 42);
    EXPECT_EQ(dialog.m_flag, 0);
    EXPECT_EQ(dialog.m_radio, 0);
    EXPECT_EQ(dialog.m_choice, 2);
    EXPECT_EQ(dialog.m_hWnd, nullptr) << "the window is gone after DoModal";
    EXPECT_EQ(dialog.m_choiceBox.m_hWnd, nullptr);
}

TEST(DialogTest, InvalidEntryIsReportedAndKeepsTheDialogOpen)
{
    struct Case
    {
        const TCHAR* count;
        const TCHAR* message;
        int countAfter;  // a value that parsed is stored before its range is checked, as the framework does
    };
    // "abc" and "12x" are not whole integers, so m_count keeps its 7. "101" parses and is stored
    // as 101, and only then does the check against 0 to 100 fail.
    for (const Case& c :
         {Case{_T("abc"), _T("Please enter an integer."), 7}, Case{_T("12x"), _T("Please enter an integer."), 7},
          Case{_T("101"), _T("Please enter an integer between 0 and 100."), 101}})
    {
        // The message list belongs to the shared application object, so what earlier cases left
        // there has to go before counting.
        TestApp().m_messages.clear();
        CDataDialog dialog;
        dialog.m_whileOpen = [&](CDataDialog& dlg)
        {
            dlg.SetDlgItemText(IDC_COUNT, c.count);
            dlg.PostMessage(WM_COMMAND, IDOK);
            // Queued behind the OK. If OK is rejected, the dialog is still open to receive this
            // and DoModal returns IDCANCEL; had OK closed it, the result would be IDOK.
            dlg.PostMessage(WM_COMMAND, IDCANCEL);
        };
        EXPECT_EQ(dialog.DoModal(), IDCANCEL) << c.count;
        EXPECT_EQ(dialog.m_count, c.countAfter) << c.count;
        // An assertion, since the next line reads element 0.
        ASSERT_EQ(TestApp().m_messages.size(), 1u) << c.count;
        EXPECT_EQ(TestApp().m_messages[0], CString(c.message));
    }
}

// Counts the paints of one control, its own procedure doing the painting.
WNDPROC g_controlProc = nullptr;
int g_controlPaints = 0;
// Every message goes on to the control's own procedure, so counting does not change its behaviour.
// A window procedure carries no user pointer here, hence the globals.
LRESULT CALLBACK CountControlPaints(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_PAINT)
        ++g_controlPaints;
    return ::CallWindowProc(g_controlProc, hWnd, message, wParam, lParam);
}

TEST(DialogTest, ControlsOfAShownDialogPaintThemselves)
{
    CDataDialog dialog;
    ASSERT_TRUE(dialog.Create(IDD_DATA));
    const HWND name = ::GetDlgItem(dialog.GetSafeHwnd(), IDC_NAME);
    g_controlPaints = 0;
    // Replaced while the dialog is still hidden, so that the first paint is counted as well. The
    // previous procedure is kept for forwarding and for putting back.
    g_controlProc = reinterpret_cast<WNDPROC>(
        ::SetWindowLongPtr(name, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&CountControlPaints)));
    dialog.ShowWindow(SW_SHOWNOACTIVATE);
    const DWORD start = ::GetTickCount();
    MSG msg;
    // Waits two seconds at most. The unsigned subtraction stays right even if the tick count wraps
    // to zero in between.
    while (g_controlPaints == 0 && ::GetTickCount() - start < 2000)
    {
        // Windows produces WM_PAINT only when no other message is waiting, so the queue is drained
        // completely before each short sleep.
        while (::PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE))
            ::DispatchMessage(&msg);
        ::Sleep(10);
    }
    EXPECT_GT(g_controlPaints, 0);
    ::SetWindowLongPtr(name, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(g_controlProc));
    dialog.DestroyWindow();
}

TEST(DialogTest, ModelessDialogUpdatesOnRequest)
{
    CDataDialog dialog;
    ASSERT_TRUE(dialog.Create(IDD_DATA));
    // Create has already run OnInitDialog when it returns, so the members are in the controls
    // without a call to UpdateData.
    EXPECT_EQ(ItemText(dialog, IDC_NAME), CString(_T("initial")));
    dialog.SetDlgItemText(IDC_NAME, _T("typed"));
    // TRUE moves the controls into the members, FALSE below moves the members into the controls.
    // Until one of these calls, a change on either side stays invisible to the other.
    EXPECT_TRUE(dialog.UpdateData(TRUE));
    EXPECT_EQ(dialog.m_name, CString(_T("typed")));
    dialog.m_count = 99;
    EXPECT_TRUE(dialog.UpdateData(FALSE));
    EXPECT_EQ(ItemText(dialog, IDC_COUNT), CString(_T("99")));
    dialog.DestroyWindow();
    EXPECT_EQ(dialog.m_hWnd, nullptr);
}
// A popup opened with no parent while a modeless dialog is up over the main window belongs to that
// dialog, so it shows above it; a parent given is the owner itself.
TEST(DialogTest, OwnerWithoutParentIsTheMainWindowsLastActivePopup)
{
    CWnd main;
    ASSERT_TRUE(main.CreateEx(0, AfxRegisterWndClass(0), _T("main"), WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 300, 200,
                              nullptr, nullptr));
    // The application object is shared between tests, so its main window is saved here and put
    // back before the local one goes out of scope.
    CWnd* const pSavedMain = TestApp().m_pMainWnd;
    TestApp().m_pMainWnd = &main;
    CDataDialog popup;
    ASSERT_TRUE(popup.Create(IDD_DATA, &main));
    popup.ShowWindow(SW_SHOW);
    // Being visible is not enough: activating the dialog is what makes it the last active popup of
    // main.
    popup.SetActiveWindow();
    PumpMessages();

    EXPECT_EQ(CWnd::GetSafeOwner()->GetSafeHwnd(), popup.GetSafeHwnd());
    // An explicit parent wins, although the popup is still open and active.
    EXPECT_EQ(CWnd::GetSafeOwner(&main)->GetSafeHwnd(), main.GetSafeHwnd());

    popup.DestroyWindow();
    EXPECT_EQ(CWnd::GetSafeOwner()->GetSafeHwnd(), main.GetSafeHwnd()) << "the main window once the popup is gone";
    TestApp().m_pMainWnd = pSavedMain;
    main.DestroyWindow();
}
// Modeless dialogs that delete themselves with their window, as every such class does: a creation
// that fails for any reason, early or late, ends the object exactly once, so that its creator never
// deletes it.
class CSelfDeletingDialog : public CDataDialog
{
public:
    // The counter belongs to the test and must outlive the object. It tells the outcomes apart: 0
    // is a leaked object, 1 the right end, 2 a double deletion.
    explicit CSelfDeletingDialog(int* pEnded) : m_pEnded(pEnded) {}
    ~CSelfDeletingDialog() override { ++*m_pEnded; }

protected:
    // Called last in the window's destruction, so nothing may use the object afterwards. It must
    // therefore come from new.
    void PostNcDestroy() override { delete this; }

private:
    int* m_pEnded;
};

// Needs no PostNcDestroy of its own, because CFindReplaceDialog already deletes itself with its
// window.
class CSelfDeletingFindDialog : public CFindReplaceDialog
{
public:
    explicit CSelfDeletingFindDialog(int* pEnded) : m_pEnded(pEnded) {}
    ~CSelfDeletingFindDialog() override { ++*m_pEnded; }

private:
    int* m_pEnded;
};

TEST(DialogTest, AFailedModelessCreationEndsTheSelfDeletingObjectOnce)
{
    CWnd owner;
    ASSERT_TRUE(
        owner.CreateEx(0, AfxRegisterWndClass(0), _T("owner"), WS_OVERLAPPEDWINDOW, 0, 0, 300, 200, nullptr, nullptr));
    // None means that no refusal is installed and the creation has to fail for a reason of its
    // own; the other two choose the moment at which the window is refused.
    enum class Refusal
    {
        None,
        Early,
        Late
    };
    struct Case
    {
        const char* what;
        Refusal refusal;
        // Only the result of Create comes back. The pointer is dropped, as the object has ended
        // itself by then.
        std::function<BOOL(int*)> create;
    };
    const Case cases[] = {
        {"dialog without its template", Refusal::None,
         [](int* pEnded) { return (new CSelfDeletingDialog(pEnded))->Create(MAKEINTRESOURCE(0x7FFF)); }},
        {"dialog refused early", Refusal::Early,
         [](int* pEnded) { return (new CSelfDeletingDialog(pEnded))->Create(IDD_DATA); }},
        {"dialog refused late", Refusal::Late,
         [](int* pEnded) { return (new CSelfDeletingDialog(pEnded))->Create(IDD_DATA); }},
        {"find dialog without an owner", Refusal::None,
         [](int* pEnded)
         {
             // Without a parent the find dialog falls back on the main window, so that is taken
             // away for this one call and restored before returning.
             CWnd* const pSavedMain = TestApp().m_pMainWnd;
             TestApp().m_pMainWnd = nullptr;
             const BOOL bCreated = (new CSelfDeletingFindDialog(pEnded))->Create(TRUE, _T("x"));
             TestApp().m_pMainWnd = pSavedMain;
             return bCreated;
         }},
        {"find dialog refused early", Refusal::Early,
         [&owner](int* pEnded)
         { return (new CSelfDeletingFindDialog(pEnded))->Create(TRUE, _T("x"), nullptr, FR_DOWN, &owner); }},
        {"find dialog refused late", Refusal::Late,
         [&owner](int* pEnded)
         { return (new CSelfDeletingFindDialog(pEnded))->Create(FALSE, _T("x"), _T("y"), FR_DOWN, &owner); }},
    };
    for (const Case& c : cases)
    {
        int nEnded = 0;
        std::unique_ptr<CreationRefusal> pRefusal;
        // The predicate accepts any window, so the first one created is a candidate; the second
        // argument chooses the late moment.
        if (c.refusal != Refusal::None)
            pRefusal = std::make_unique<CreationRefusal>([](const CREATESTRUCTW&) { return true; },
                                                         c.refusal == Refusal::Late);
        EXPECT_FALSE(c.create(&nEnded)) << c.what;
        // Confirms that the failure came from the refusal and not from some other cause.
        EXPECT_TRUE(pRefusal == nullptr || pRefusal->Refused()) << c.what;
        // Ended before the next case, so that it cannot refuse windows it was not meant for.
        pRefusal.reset();
        EXPECT_EQ(nEnded, 1) << c.what;
    }
    // The same classes still open and end with their windows.
    int nEnded = 0;
    // One counter serves both objects, so the expected 2 means one end for each. Neither pointer
    // is used after its window is destroyed.
    auto* pDialog = new CSelfDeletingDialog(&nEnded);
    ASSERT_TRUE(pDialog->Create(IDD_DATA, &owner));
    pDialog->DestroyWindow();
    auto* pFind = new CSelfDeletingFindDialog(&nEnded);
    ASSERT_TRUE(pFind->Create(TRUE, _T("x"), nullptr, FR_DOWN, &owner));
    ::DestroyWindow(pFind->m_hWnd);
    EXPECT_EQ(nEnded, 2);
    owner.DestroyWindow();
}
// Dialogs that delete themselves with their window and close themselves from their own
// OnInitDialog, or whose creation is refused: the framework reads none of their memory once they
// have ended, answers -1 for a modal one that never opened, and gives the owner back its input.
class CSelfEndingDialog : public CDataDialog
{
public:
    // What OnInitDialog does to its own dialog. EndDialog only asks the modal loop to finish,
    // while DestroyWindow removes the window, and with it this object, on the spot.
    enum class Ending
    {
        None,
        EndDialog,
        DestroyWindow
    };
    CSelfEndingDialog(Ending ending, int* pEnded) : m_ending(ending), m_pEnded(pEnded) {}
    ~CSelfEndingDialog() override { ++*m_pEnded; }

    // The object's memory comes from the watch and goes back to it, so that accesses after the
    // deletion can be counted.
    static void* operator new(size_t nBytes) { return FreedMemoryWatch::Allocate(nBytes); }
    static void operator delete(void* p) { FreedMemoryWatch::Free(p); }

    BOOL OnInitDialog() override
    {
        CDataDialog::OnInitDialog();
        if (m_ending == Ending::EndDialog)
            EndDialog(IDCANCEL);
        else if (m_ending == Ending::DestroyWindow)
            DestroyWindow();
        // After DestroyWindow the object is already deleted, so nothing from the branch onwards
        // may read a member; returning a constant is all that is left.
        return TRUE;
    }

protected:
    void PostNcDestroy() override { delete this; }

private:
    Ending m_ending;
    int* m_pEnded;
};

TEST(DialogTest, ADialogEndingInsideItsOwnCreationIsNotTouchedAfterwards)
{
    using Ending = CSelfEndingDialog::Ending;
    CWnd owner;
    ASSERT_TRUE(
        owner.CreateEx(0, AfxRegisterWndClass(0), _T("owner"), WS_OVERLAPPEDWINDOW, 0, 0, 300, 200, nullptr, nullptr));
    struct Case
    {
        const char* what;
        bool bModal;
        Ending ending;
        int refusal;  // 0 none, 1 before the framework's hook attached the object, 2 after
        INT_PTR result;
    };
    // EndDialog ends a dialog that did open, so its code comes back as the result. A modal dialog
    // destroyed or refused during creation gives -1, and the modeless one gives FALSE.
    const Case cases[] = {
        {"modal, EndDialog in OnInitDialog", true, Ending::EndDialog, 0, IDCANCEL},
        {"modal, DestroyWindow in OnInitDialog", true, Ending::DestroyWindow, 0, -1},
        {"modal, refused early", true, Ending::None, 1, -1},
        {"modal, refused late", true, Ending::None, 2, -1},
        {"modeless, DestroyWindow in OnInitDialog", false, Ending::DestroyWindow, 0, FALSE},
    };
    for (const Case& c : cases)
    {
        // Set up before the dialog is allocated, and new for each case, so that the touches
        // counted belong to this dialog alone.
        FreedMemoryWatch watch;
        int nEnded = 0;
        std::unique_ptr<CreationRefusal> pRefusal;
        if (c.refusal != 0)
            pRefusal = std::make_unique<CreationRefusal>([](const CREATESTRUCTW&) { return true; }, c.refusal == 2);
        auto* pDialog = new CSelfEndingDialog(c.ending, &nEnded);
        // The constructor takes no parent, so the owner is set directly for DoModal; Create is
        // given it as an argument.
        pDialog->m_pParentWnd = &owner;
        // pDialog is dangling from here on, so the checks use only the result, the counter, the
        // watch and the owner.
        const INT_PTR result = c.bModal ? pDialog->DoModal() : pDialog->Create(IDD_DATA, &owner);
        pRefusal.reset();
        EXPECT_EQ(result, c.result) << c.what;
        EXPECT_EQ(nEnded, 1) << c.what;
        EXPECT_EQ(watch.Touches(), 0) << c.what;
        // A modal dialog disables its owner while it runs. It has to be enabled again on the
        // failing paths too, or the user could not go on working in it.
        EXPECT_TRUE(owner.IsWindowEnabled()) << c.what;
    }
    owner.DestroyWindow();
}
}  // namespace
