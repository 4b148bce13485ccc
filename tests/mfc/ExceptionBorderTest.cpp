// Exceptions thrown where Windows or COM calls into the framework layer stop at the one border: the
// caller gets the entry's failure value, the program carries on, and the framework's heap
// exceptions are freed.

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/mfc/Mfc.h"
#include "tests/mfc/WindowTestResources.h"
#include "tests/mfc/WindowTestSupport.h"
#include "tests/support/CountedException.h"

namespace
{
const UINT WM_RAISE = WM_APP + 10;
// Not zero, so a handler that returned normally can be told from one whose exception was turned
// into the failure answer 0.
const LRESULT kAnswered = 42;

enum class Raised
{
    nothing,
    frameworkException,
    standardException,
    anythingElse,
};

// Covers the three kinds of throw a border has to catch separately: a pointer to a heap object,
// which the catcher must delete, a standard exception by value, and an int that only a catch-all
// handler takes.
LRESULT Raise(Raised what)
{
    switch (what)
    {
    case Raised::frameworkException:
        throw new CCountedException;
    case Raised::standardException:
        throw std::runtime_error("handler failed");
    case Raised::anythingElse:
        throw 7;
    case Raised::nothing:
        break;
    }
    return kAnswered;
}

class CRaisingWnd : public CWnd
{
public:
    // The sender chooses the kind of exception through wParam, so one handler serves all cases.
    afx_msg LRESULT OnRaise(WPARAM wParam, LPARAM) { return Raise(Raised(wParam)); }

    // The accessible name throws what m_raisedByName says.
    HRESULT get_accName(VARIANT, BSTR* pszName) override
    {
        // Comes before the output is written, so a throw leaves the caller's string pointer as it
        // was.
        Raise(m_raisedByName);
        *pszName = ::SysAllocString(L"answered");
        return S_OK;
    }
    Raised m_raisedByName = Raised::nothing;

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CRaisingWnd, CWnd)
ON_MESSAGE(WM_RAISE, &CRaisingWnd::OnRaise)
END_MESSAGE_MAP()

BOOL CreateRaisingWindow(CWnd& wnd)
{
    return wnd.CreateEx(0, AfxRegisterWndClass(0), _T("border"), WS_OVERLAPPEDWINDOW, 0, 0, 200, 150, nullptr, nullptr);
}

struct RaiseCase
{
    Raised raised;
    const char* what;
};
// Leaves out Raised::nothing, which the tests use separately to show that the same object still
// works.
const RaiseCase kThrowingCases[] = {
    {Raised::frameworkException, "framework exception"},
    {Raised::standardException, "standard exception"},
    {Raised::anythingElse, "other thrown value"},
};

TEST(ExceptionBorderTest, AThrowingMessageHandlerAnswersZeroAndTheWindowCarriesOn)
{
    CRaisingWnd wnd;
    ASSERT_TRUE(CreateRaisingWindow(wnd));
    for (const RaiseCase& c : kThrowingCases)
    {
        // The exception must not reach this call: the answer is 0 instead of 42, and the next send
        // gets 42 again.
        EXPECT_EQ(wnd.SendMessage(WM_RAISE, WPARAM(c.raised)), 0) << c.what;
        EXPECT_EQ(CCountedException::Live(), 0) << c.what << ": the border deleted it";
        EXPECT_EQ(wnd.SendMessage(WM_RAISE, WPARAM(Raised::nothing)), kAnswered) << c.what;
    }
    wnd.DestroyWindow();
}

TEST(ExceptionBorderTest, AThrowingAccessibleOperationAnswersFailToTheClient)
{
    ::CoInitialize(nullptr);
    CRaisingWnd wnd;
    // Makes the window answer accessibility requests with its own object, so that the client's
    // call ends up in get_accName above.
    wnd.EnableActiveAccessibility();
    ASSERT_TRUE(CreateRaisingWindow(wnd));
    IAccessible* pAccessible = nullptr;
    ASSERT_EQ(::AccessibleObjectFromWindow(wnd.m_hWnd, DWORD(OBJID_CLIENT), __uuidof(IAccessible),
                                           reinterpret_cast<void**>(&pAccessible)),
              S_OK);
    VARIANT self;
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    for (const RaiseCase& c : kThrowingCases)
    {
        wnd.m_raisedByName = c.raised;
        // Reset for each case, so that the null check below shows no string was handed out
        // together with the failure.
        BSTR name = nullptr;
        EXPECT_EQ(pAccessible->get_accName(self, &name), E_FAIL) << c.what;
        EXPECT_EQ(name, nullptr) << c.what;
        EXPECT_EQ(CCountedException::Live(), 0) << c.what;
    }
    wnd.m_raisedByName = Raised::nothing;
    BSTR name = nullptr;
    EXPECT_EQ(pAccessible->get_accName(self, &name), S_OK) << "the same object answers afterwards";
    ::SysFreeString(name);
    // The client's reference is given back while the window still exists and before COM is shut
    // down.
    pAccessible->Release();
    wnd.DestroyWindow();
    ::CoUninitialize();
}

class CRaisingDialog : public CDialog
{
public:
    CRaisingDialog() : CDialog(IDD_DATA) {}
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        // Thrown after the base class has filled the controls, so the dialog is complete but its
        // handler never returns a value.
        Raise(Raised::frameworkException);
        return TRUE;
    }
};

TEST(ExceptionBorderTest, AThrowingDialogInitialisationStillShowsTheDialog)
{
    CRaisingDialog dialog;
    ASSERT_TRUE(dialog.Create(IDD_DATA));
    // Create reports success and the window exists: the exception ended only the handler, not the
    // creation.
    EXPECT_TRUE(::IsWindow(dialog.m_hWnd));
    EXPECT_EQ(CCountedException::Live(), 0);
    dialog.DestroyWindow();
}

TEST(ExceptionBorderTest, AThrowingThreadProcedureEndsTheThreadWithFailure)
{
    for (const RaiseCase& c : kThrowingCases)
    {
        // Started suspended so that m_bAutoDelete can be cleared before the thread runs. Otherwise
        // a quick thread could delete its object while the test still needs the handle. The
        // parameter points into a static table, so it outlives the thread.
        CWinThread* pThread =
            AfxBeginThread([](LPVOID pParam) -> UINT { return UINT(Raise(*static_cast<const Raised*>(pParam))); },
                           const_cast<Raised*>(&c.raised), THREAD_PRIORITY_NORMAL, 0, CREATE_SUSPENDED);
        ASSERT_NE(pThread, nullptr);
        pThread->m_bAutoDelete = FALSE;
        pThread->ResumeThread();
        // The time limit turns a thread that never ends into a failed test rather than a hang.
        ASSERT_EQ(::WaitForSingleObject(pThread->m_hThread, 5000), WAIT_OBJECT_0) << c.what;
        DWORD exitCode = 0;
        ::GetExitCodeThread(pThread->m_hThread, &exitCode);
        EXPECT_EQ(exitCode, DWORD(-1)) << c.what;
        EXPECT_EQ(CCountedException::Live(), 0) << c.what;
        // With automatic deletion off, the object belongs to the test, which needs it until the
        // exit code has been read.
        delete pThread;
    }
}
}  // namespace
