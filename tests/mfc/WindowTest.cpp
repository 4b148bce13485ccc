// Windows of the framework layer under a real display: creation through the hook, message maps with
// their base maps, handle maps, subclassing, reflection, self-deletion, exceptions at the border,
// accessibility and interface maps.

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/mfc/Mfc.h"
#include "tests/mfc/WindowTestSupport.h"

namespace
{
const UINT WM_PING = WM_APP + 1;
const UINT WM_DERIVED_PING = WM_APP + 2;
// The system assigns this number at run time, so the message map needs ON_REGISTERED_MESSAGE,
// which refers to the variable instead of a constant.
const UINT g_registeredPing = ::RegisterWindowMessage(_T("MfcTests.RegisteredPing"));

// Logs its creation and its pings in order, so that tests can see which handler ran and when. The
// ping handlers compute their result from the parameters, which shows that these arrived
// unchanged.
class CBaseTestWnd : public CWnd
{
public:
    std::vector<CString> m_log;

    afx_msg int OnCreate(LPCREATESTRUCT lpcs)
    {
        m_log.emplace_back(_T("base create"));
        return CWnd::OnCreate(lpcs);
    }
    afx_msg LRESULT OnPing(WPARAM wParam, LPARAM)
    {
        m_log.emplace_back(_T("base ping"));
        return LRESULT(wParam + 1);
    }
    afx_msg LRESULT OnRegisteredPing(WPARAM wParam, LPARAM lParam) { return LRESULT(wParam * lParam); }

    DECLARE_MESSAGE_MAP()
};

// Naming CWnd as the base links the maps: a message without an entry here is looked up there next.
BEGIN_MESSAGE_MAP(CBaseTestWnd, CWnd)
ON_WM_CREATE()
ON_MESSAGE(WM_PING, &CBaseTestWnd::OnPing)
ON_REGISTERED_MESSAGE(g_registeredPing, &CBaseTestWnd::OnRegisteredPing)
END_MESSAGE_MAP()

class CDerivedTestWnd : public CBaseTestWnd
{
public:
    afx_msg BOOL OnNcCreate(LPCREATESTRUCT lpcs)
    {
        m_log.emplace_back(_T("derived nccreate"));
        // The base's answer must be passed on, because FALSE from WM_NCCREATE ends the creation.
        return CBaseTestWnd::OnNcCreate(lpcs);
    }
    afx_msg LRESULT OnDerivedPing(WPARAM wParam, LPARAM) { return LRESULT(wParam * 10); }
    afx_msg void OnSize(UINT, int cx, int cy)
    {
        m_lastSize = CSize(cx, cy);
        // Hands the current message with its original parameters to the default processing.
        Default();
    }
    CSize m_lastSize;

    DECLARE_MESSAGE_MAP()
};

// WM_CREATE and WM_PING have no entry here and are found in the map of CBaseTestWnd.
BEGIN_MESSAGE_MAP(CDerivedTestWnd, CBaseTestWnd)
ON_WM_NCCREATE()
ON_WM_SIZE()
ON_MESSAGE(WM_DERIVED_PING, &CDerivedTestWnd::OnDerivedPing)
END_MESSAGE_MAP()

BOOL CreateTopLevel(CWnd& wnd, LPCTSTR title = _T("test"))
{
    return wnd.CreateEx(0, AfxRegisterWndClass(0), title, WS_OVERLAPPEDWINDOW, 0, 0, 200, 150, nullptr, nullptr);
}

TEST(WindowTest, DerivedWindowGetsNcCreateAndCreateInItsHandlers)
{
    CDerivedTestWnd wnd;
    ASSERT_TRUE(CreateTopLevel(wnd));
    // WM_NCCREATE and WM_CREATE are sent while CreateEx is still running, so the object must
    // already be attached to the handle by then for its handlers to see them.
    ASSERT_EQ(wnd.m_log.size(), 2u);
    EXPECT_EQ(wnd.m_log[0], CString(_T("derived nccreate")));
    EXPECT_EQ(wnd.m_log[1], CString(_T("base create")));
    EXPECT_EQ(CWnd::FromHandlePermanent(wnd.m_hWnd), &wnd);
    // For a handle with a permanent object, FromHandle returns that object and makes no temporary
    // wrapper.
    EXPECT_EQ(CWnd::FromHandle(wnd.m_hWnd), &wnd);
    wnd.DestroyWindow();
    // The cleared handle shows that the object has let go of its window; it may now leave scope
    // with nothing left to destroy.
    EXPECT_EQ(wnd.m_hWnd, nullptr);
}

TEST(WindowTest, MessagesReachTheirHandlersThroughTheBaseMaps)
{
    CDerivedTestWnd wnd;
    ASSERT_TRUE(CreateTopLevel(wnd));
    EXPECT_EQ(wnd.SendMessage(WM_PING, 41), 42) << "handler of the base class's map";
    EXPECT_EQ(wnd.SendMessage(WM_DERIVED_PING, 4), 40) << "handler of the derived class's map";
    EXPECT_EQ(wnd.SendMessage(g_registeredPing, 6, 7), 42) << "registered message";
    // The size arrives in the handler before MoveWindow returns. It is that of the client area,
    // smaller than 300 by 250 by the frame and caption, so the test compares it with
    // GetClientRect.
    wnd.MoveWindow(0, 0, 300, 250);
    CRect client;
    wnd.GetClientRect(&client);
    EXPECT_EQ(wnd.m_lastSize, client.Size()) << "cracked WM_SIZE parameters";
    EXPECT_EQ(wnd.SendMessage(WM_APP + 50, 1, 1), 0) << "unmapped messages get default processing";
}

// A heap object that its window owns: PostNcDestroy deletes it, and the destructor counts this in
// an int that must outlive it. The create result chooses the outcome of OnCreate: 0 lets the
// window open, -1 refuses it, 2 throws a standard exception and 3 a framework one.
class CSelfDeletingWnd : public CWnd
{
public:
    explicit CSelfDeletingWnd(int* pDeleted, int createResult = 0) : m_pDeleted(pDeleted), m_createResult(createResult)
    {
    }
    ~CSelfDeletingWnd() override { ++*m_pDeleted; }
    afx_msg int OnCreate(LPCREATESTRUCT)
    {
        if (m_createResult == 2)
            throw std::runtime_error("creation failed");
        if (m_createResult == 3)
            AfxThrowResourceException();
        return m_createResult;
    }

protected:
    // The object is gone after this, so nothing may use it once the call returns.
    void PostNcDestroy() override { delete this; }
    DECLARE_MESSAGE_MAP()

private:
    int* m_pDeleted;
    int m_createResult;
};

BEGIN_MESSAGE_MAP(CSelfDeletingWnd, CWnd)
ON_WM_CREATE()
END_MESSAGE_MAP()

TEST(WindowTest, RefusedOrThrowingCreationFailsAndCleansUp)
{
    struct Case
    {
        int createResult;
        const char* what;
    };
    for (const Case& c : {Case{-1, "OnCreate returns -1"}, Case{2, "std exception"}, Case{3, "framework exception"}})
    {
        int deleted = 0;
        auto* pWnd = new CSelfDeletingWnd(&deleted, c.createResult);
        // No exception may escape through the window procedure; both kinds have to end as a FALSE
        // result. The object is already deleted at this point, so only the counter can be checked.
        EXPECT_FALSE(CreateTopLevel(*pWnd)) << c.what;
        EXPECT_EQ(deleted, 1) << c.what << ": PostNcDestroy deleted the object";
    }
}

// Another creation hook of the thread refuses every window: installed after the framework's it
// refuses before the framework sees the window; calling the framework's hook first, after the
// framework attached the object. No WM_NCDESTROY comes in either case.
class RefusingCreationHook
{
public:
    explicit RefusingCreationHook(bool bAfterFramework)
    {
        // Set before the hook is installed, because the callback reads it and can be called from
        // then on.
        s_bAfterFramework = bAfterFramework;
        // The hook installed last is called first, so this one decides whether the framework's
        // hook sees the window at all.
        m_hHook = ::SetWindowsHookEx(WH_CBT, Hook, nullptr, ::GetCurrentThreadId());
    }
    ~RefusingCreationHook() { ::UnhookWindowsHookEx(m_hHook); }
    RefusingCreationHook(const RefusingCreationHook&) = delete;
    RefusingCreationHook& operator=(const RefusingCreationHook&) = delete;

private:
    static LRESULT CALLBACK Hook(int nCode, WPARAM wParam, LPARAM lParam)
    {
        // Other hook events pass through untouched; only creation is refused.
        if (nCode != HCBT_CREATEWND)
            return ::CallNextHookEx(nullptr, nCode, wParam, lParam);
        // Runs the framework's hook first, so the object is already attached when the refusal
        // comes.
        if (s_bAfterFramework)
            ::CallNextHookEx(nullptr, nCode, wParam, lParam);
        // A nonzero result for HCBT_CREATEWND makes the system abandon the window.
        return 1;
    }

    // Static because the system calls the hook without any pointer to an object.
    static inline bool s_bAfterFramework = false;
    HHOOK m_hHook = nullptr;
};

TEST(WindowTest, CreationRefusedByAnotherHookFailsAndCleansUp)
{
    // The framework's hook is in place before the refusing one.
    CWnd first;
    ASSERT_TRUE(CreateTopLevel(first));
    first.DestroyWindow();
    for (const bool bAfterFramework : {false, true})
    {
        int deleted = 0;
        auto* pWnd = new CSelfDeletingWnd(&deleted);
        HWND hWndLeft = nullptr;
        {
            // The hook lives for this block only; left installed, it would refuse the windows of
            // later rounds and tests too.
            RefusingCreationHook refusal(bAfterFramework);
            EXPECT_FALSE(CreateTopLevel(*pWnd)) << bAfterFramework;
            // The object may be read only while it has not been deleted. If cleanup did not
            // happen, this records whether a handle was left behind as well.
            if (deleted == 0)
                hWndLeft = pWnd->m_hWnd;
        }
        EXPECT_EQ(deleted, 1) << bAfterFramework << ": PostNcDestroy deleted the object";
        EXPECT_EQ(hWndLeft, nullptr) << bAfterFramework;
    }
}

TEST(WindowTest, PostNcDestroyDeletesAHeapWindowWithItsWindow)
{
    int deleted = 0;
    auto* pWnd = new CSelfDeletingWnd(&deleted);
    ASSERT_TRUE(CreateTopLevel(*pWnd));
    // Kept in a local because the object deletes itself inside DestroyWindow and its member is
    // then out of reach.
    HWND hWnd = pWnd->m_hWnd;
    ::DestroyWindow(hWnd);
    EXPECT_EQ(deleted, 1);
    // The map entry must go with the object, or a later lookup would return a dangling pointer.
    EXPECT_EQ(CWnd::FromHandlePermanent(hWnd), nullptr);
}

TEST(WindowTest, ForeignWindowsGetTemporaryWrappersUntilIdle)
{
    HWND hWnd = ::CreateWindowEx(0, _T("STATIC"), _T("foreign"), WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                 AfxGetInstanceHandle(), nullptr);
    ASSERT_NE(hWnd, nullptr);
    // The permanent lookup only searches; FromHandle below is what creates a wrapper.
    EXPECT_EQ(CWnd::FromHandlePermanent(hWnd), nullptr);
    CWnd* pTemp = CWnd::FromHandle(hWnd);
    ASSERT_NE(pTemp, nullptr);
    EXPECT_EQ(CWnd::FromHandle(hWnd), pTemp) << "one wrapper per handle";
    CString text;
    pTemp->GetWindowText(text);
    EXPECT_EQ(text, CString(_T("foreign")));
    TestApp().OnIdle(1);  // idle time drops the temporary wrappers
    // Looked up afresh: the wrapper from before may be gone after idle time, so pTemp is not used
    // again.
    CWnd* pAgain = CWnd::FromHandle(hWnd);
    EXPECT_EQ(pAgain->m_hWnd, hWnd);
    ::DestroyWindow(hWnd);
    // Drops the second wrapper, whose window no longer exists.
    TestApp().OnIdle(1);
}

// An edit control subclassed after creation: it sees its keys before the system's edit does, and
// handles its own change notification reflected back by the parent.
class CSpyEdit : public CWnd
{
public:
    int m_changes = 0;
    std::vector<UINT> m_chars;
    afx_msg void OnChar(UINT nChar, UINT, UINT)
    {
        m_chars.push_back(nChar);
        if (nChar != 'x')
            Default();  // 'x' never reaches the edit
    }
    afx_msg void OnChange() { ++m_changes; }
    DECLARE_MESSAGE_MAP()
};

// The reflected entry catches the control's own EN_CHANGE, which the system sends to the parent.
BEGIN_MESSAGE_MAP(CSpyEdit, CWnd)
ON_WM_CHAR()
ON_CONTROL_REFLECT(EN_CHANGE, &CSpyEdit::OnChange)
END_MESSAGE_MAP()

class CParentWnd : public CWnd
{
public:
    int m_parentChanges = 0;
    int m_parentNotifies = 0;
    // Counts the changes that get as far as the parent; it stays at 0 as long as the control
    // handles them itself.
    afx_msg void OnEditChange() { ++m_parentChanges; }
    afx_msg void OnCustomNotify(NMHDR*, LRESULT* pResult)
    {
        // The notification is counted and 100 is added to the result, not assigned, so a value
        // left by the child stays visible: 1 becomes 101.
        ++m_parentNotifies;
        *pResult += 100;
    }
    DECLARE_MESSAGE_MAP()
};

const UINT IDC_SPY = 300;
const UINT IDC_NOTIFIER = 301;
const UINT NM_TEST_NOTIFY = 0x1234;

BEGIN_MESSAGE_MAP(CParentWnd, CWnd)
ON_EN_CHANGE(IDC_SPY, &CParentWnd::OnEditChange)
ON_NOTIFY(NM_TEST_NOTIFY, IDC_NOTIFIER, &CParentWnd::OnCustomNotify)
END_MESSAGE_MAP()

TEST(WindowTest, SubclassedControlSeesItsMessagesFirstAndTakesReflectedNotifications)
{
    CParentWnd parent;
    ASSERT_TRUE(CreateTopLevel(parent));
    // For a child window the menu argument carries the control id, by which SubclassDlgItem finds
    // it below.
    HWND hEdit =
        ::CreateWindowEx(0, _T("EDIT"), _T(""), WS_CHILD | WS_VISIBLE, 0, 0, 100, 20, parent.m_hWnd,
                         reinterpret_cast<HMENU>(static_cast<UINT_PTR>(IDC_SPY)), AfxGetInstanceHandle(), nullptr);
    CSpyEdit edit;
    ASSERT_TRUE(edit.SubclassDlgItem(IDC_SPY, &parent));
    EXPECT_EQ(edit.m_hWnd, hEdit);
    EXPECT_EQ(CWnd::FromHandlePermanent(hEdit), &edit);

    // All three keys are recorded, but x is not passed on, so the edit holds "ab" and reports two
    // changes.
    for (UINT ch : {UINT('a'), UINT('x'), UINT('b')})
        edit.SendMessage(WM_CHAR, ch, 1);
    CString text;
    edit.GetWindowText(text);
    EXPECT_EQ(text, CString(_T("ab")));
    EXPECT_EQ(edit.m_chars, (std::vector<UINT>{'a', 'x', 'b'}));
    EXPECT_EQ(edit.m_changes, 2) << "EN_CHANGE reflected to the control";
    EXPECT_EQ(parent.m_parentChanges, 0) << "a reflected notification handled by the control stops there";

    // Puts the edit's former window procedure back and returns the handle; the spy no longer sees
    // its messages, and the window itself lives on.
    EXPECT_EQ(edit.UnsubclassWindow(), hEdit);
    ::SendMessage(hEdit, WM_CHAR, 'x', 1);
    ::GetWindowText(hEdit, text.GetBuffer(16), 16);
    // The text was written straight into the buffer, so the string has to measure its length
    // again.
    text.ReleaseBuffer();
    EXPECT_EQ(text, CString(_T("abx"))) << "after unsubclassing the edit gets every key";
    EXPECT_EQ(parent.m_parentChanges, 1) << "and the parent its notification";
}

// Its reflected handler sets the result to 1, and its return value decides the route: TRUE ends
// the notification here, FALSE lets it go on to the parent.
class CNotifier : public CWnd
{
public:
    BOOL m_handleAlone = FALSE;
    afx_msg BOOL OnReflectedNotify(NMHDR*, LRESULT* pResult)
    {
        *pResult = 1;
        return m_handleAlone;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CNotifier, CWnd)
ON_NOTIFY_REFLECT_EX(NM_TEST_NOTIFY, &CNotifier::OnReflectedNotify)
END_MESSAGE_MAP()

TEST(WindowTest, NotificationsGoToTheChildFirstThenToTheParent)
{
    CParentWnd parent;
    ASSERT_TRUE(CreateTopLevel(parent));
    CNotifier child;
    ASSERT_TRUE(child.Create(nullptr, _T(""), WS_VISIBLE, CRect(0, 0, 10, 10), &parent, IDC_NOTIFIER));
    // The notification is sent to the parent by hand; the handle in the header names the child it
    // comes from, and the id has to match the parent's map entry.
    NMHDR header{child.m_hWnd, IDC_NOTIFIER, NM_TEST_NOTIFY};

    EXPECT_EQ(parent.SendMessage(WM_NOTIFY, IDC_NOTIFIER, reinterpret_cast<LPARAM>(&header)), 101)
        << "the child's reflected handler declined: the parent's ran too";
    EXPECT_EQ(parent.m_parentNotifies, 1);
    child.m_handleAlone = TRUE;
    // The child keeps it this time, so the parent adds nothing and the result stays 1.
    EXPECT_EQ(parent.SendMessage(WM_NOTIFY, IDC_NOTIFIER, reinterpret_cast<LPARAM>(&header)), 1);
    EXPECT_EQ(parent.m_parentNotifies, 1) << "the child kept the notification";
}

class CColoredStatic : public CWnd
{
public:
    // A member, because the handle returned below is used after the handler has ended and must
    // still be valid then.
    CBrush m_brush{RGB(10, 20, 30)};
    afx_msg HBRUSH CtlColor(CDC* pDC, UINT nCtlColor)
    {
        m_lastType = nCtlColor;
        pDC->SetTextColor(RGB(200, 0, 0));
        return m_brush;
    }
    // Starts at a value that is no control type, so the test can tell whether the handler ran.
    UINT m_lastType = 99;
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CColoredStatic, CWnd)
ON_WM_CTLCOLOR_REFLECT()
END_MESSAGE_MAP()

TEST(WindowTest, ControlColoursAreReflectedToTheControl)
{
    CWnd parent;
    ASSERT_TRUE(CreateTopLevel(parent));
    CColoredStatic label;
    ASSERT_TRUE(label.Create(_T("STATIC"), _T("label"), WS_VISIBLE, CRect(0, 0, 50, 20), &parent, 400));
    CClientDC dc(&label);
    // Sent to the parent, as the system does, with the device context and the control's handle.
    // The parent is a plain CWnd without a handler, so the brush can only come from the label.
    const LRESULT brush = parent.SendMessage(WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc.m_hDC),
                                             reinterpret_cast<LPARAM>(label.m_hWnd));
    EXPECT_EQ(reinterpret_cast<HBRUSH>(brush), HBRUSH(label.m_brush));
    EXPECT_EQ(label.m_lastType, UINT(CTLCOLOR_STATIC));
    EXPECT_EQ(dc.GetTextColor(), RGB(200, 0, 0));
}

TEST(WindowTest, SendMessageToDescendantsReachesEveryLevel)
{
    CDerivedTestWnd top;
    ASSERT_TRUE(CreateTopLevel(top));
    CBaseTestWnd child;
    ASSERT_TRUE(child.Create(nullptr, nullptr, WS_VISIBLE, CRect(0, 0, 50, 50), &top, 1));
    CBaseTestWnd grandChild;
    ASSERT_TRUE(grandChild.Create(nullptr, nullptr, WS_VISIBLE, CRect(0, 0, 10, 10), &child, 2));
    // The first TRUE goes below the direct children, which the grandchild needs; the second
    // restricts it to windows with permanent objects, as all of these are.
    top.SendMessageToDescendants(WM_PING, 1, 0, TRUE, TRUE);
    EXPECT_EQ(child.m_log.back(), CString(_T("base ping")));
    EXPECT_EQ(grandChild.m_log.back(), CString(_T("base ping")));
    // The top window has a handler for this message too, but its log must still end with its
    // creation.
    EXPECT_NE(top.m_log.back(), CString(_T("base ping"))) << "only descendants";
}

TEST(WindowTest, AnOwnerTakesTheNotificationsWithoutReparentingAChild)
{
    CDerivedTestWnd top;
    ASSERT_TRUE(CreateTopLevel(top));
    CBaseTestWnd child;
    ASSERT_TRUE(child.Create(nullptr, nullptr, WS_VISIBLE, CRect(0, 0, 50, 50), &top, 1));
    CBaseTestWnd owner;
    ASSERT_TRUE(owner.Create(nullptr, nullptr, WS_VISIBLE, CRect(50, 0, 100, 50), &top, 2));
    EXPECT_EQ(child.GetOwner(), &top) << "the parent until an owner is set";

    // Setting the owner changes only where the framework sends notifications; the system's parent,
    // checked below in two ways, stays the top window.
    child.SetOwner(&owner);
    EXPECT_EQ(child.GetOwner(), &owner);
    EXPECT_EQ(::GetParent(child.GetSafeHwnd()), top.GetSafeHwnd());
    EXPECT_EQ(::GetAncestor(child.GetSafeHwnd(), GA_PARENT), top.GetSafeHwnd());
}

TEST(WindowTest, ToolHitTestFindsTheChildUnderThePoint)
{
    CWnd parent;
    ASSERT_TRUE(CreateTopLevel(parent));
    CWnd child;
    ASSERT_TRUE(child.Create(nullptr, nullptr, WS_VISIBLE, CRect(10, 10, 60, 40), &parent, 77));
    TOOLINFO info{};
    info.cbSize = sizeof(info);
    EXPECT_EQ(parent.OnToolHitTest(CPoint(20, 20), &info), 77);
    EXPECT_EQ(info.hwnd, parent.m_hWnd);
    // The tool is identified by the child's handle, not its id 77, and the TTF_IDISHWND flag says
    // so; the id is the return value.
    EXPECT_EQ(info.uId, reinterpret_cast<UINT_PTR>(child.m_hWnd));
    EXPECT_TRUE(info.uFlags & TTF_IDISHWND);
    EXPECT_EQ(info.lpszText, LPSTR_TEXTCALLBACK) << "the text is asked for when shown";
    // The point is outside the child, which ends at 60 and 40; a lookup without an info structure
    // is allowed.
    EXPECT_EQ(parent.OnToolHitTest(CPoint(100, 100), nullptr), -1) << "no child there";
}

class CNamedAccessibleWnd : public CWnd
{
public:
    HRESULT get_accName(VARIANT varChild, BSTR* pszName) override
    {
        // Answers for the window itself only; children and other kinds of id go to the base. The
        // string is allocated for the caller, who frees it.
        if (varChild.vt == VT_I4 && varChild.lVal == CHILDID_SELF)
        {
            *pszName = ::SysAllocString(L"Named by the window");
            return S_OK;
        }
        return CWnd::get_accName(varChild, pszName);
    }
};

// Asked for by the interface's literal GUID: one platform import library defines a code stub under
// the interface id's usual name, and whatever the link order the layer must answer the real GUID.
TEST(WindowTest, AccessibilityAnswersFromTheWindowsVirtualsAndFallsBackToTheStandardObject)
{
    static constexpr GUID accessibleGuid = {
        0x618736e0, 0x3c3d, 0x11cf, {0x81, 0x0c, 0x00, 0xaa, 0x00, 0x38, 0x9b, 0x71}};
    EXPECT_TRUE(IsEqualGUID(__uuidof(IAccessible), accessibleGuid));
    ::CoInitialize(nullptr);
    CNamedAccessibleWnd wnd;
    wnd.EnableActiveAccessibility();
    ASSERT_TRUE(CreateTopLevel(wnd));
    IAccessible* pAccessible = nullptr;
    // Asks the window for its accessible object as an outside client would, so the whole path
    // through the window's messages is tested.
    ASSERT_EQ(::AccessibleObjectFromWindow(wnd.m_hWnd, DWORD(OBJID_CLIENT), accessibleGuid,
                                           reinterpret_cast<void**>(&pAccessible)),
              S_OK);
    IUnknown* pAgain = nullptr;
    ASSERT_EQ(pAccessible->QueryInterface(accessibleGuid, reinterpret_cast<void**>(&pAgain)), S_OK);
    // Gives back the reference that the query added; pAccessible keeps its own.
    pAgain->Release();
    VARIANT self;
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR name = nullptr;
    ASSERT_EQ(pAccessible->get_accName(self, &name), S_OK);
    EXPECT_STREQ(name, L"Named by the window");
    ::SysFreeString(name);
    VARIANT role;
    ::VariantInit(&role);
    ASSERT_EQ(pAccessible->get_accRole(self, &role), S_OK) << "not overridden: the standard object answers";
    EXPECT_EQ(role.lVal, ROLE_SYSTEM_CLIENT);
    // The client still holds its reference here: the object must survive the window and answer
    // with an error instead of reaching into the destroyed one.
    wnd.DestroyWindow();
    EXPECT_EQ(pAccessible->get_accName(self, &name), RPC_E_DISCONNECTED) << "a client outliving the window";
    pAccessible->Release();
    ::CoUninitialize();
}

// A command target serving IPersist through its interface map.
class CPersistTarget : public CCmdTarget
{
public:
    explicit CPersistTarget(bool* pReleased) : m_pReleased(pReleased) {}
    // Called when the last reference goes. The flag is set first because the base implementation
    // deletes the object.
    void OnFinalRelease() override
    {
        *m_pReleased = true;
        CCmdTarget::OnFinalRelease();
    }
    // Declares a nested object, XPersist, that implements the interface inside the target and
    // shares its reference count.
    BEGIN_INTERFACE_PART(Persist, IPersist)
    STDMETHOD(GetClassID)(CLSID* pClassID) override;
    END_INTERFACE_PART(Persist)
    DECLARE_INTERFACE_MAP()

private:
    bool* m_pReleased;
};

BEGIN_INTERFACE_MAP(CPersistTarget, CCmdTarget)
INTERFACE_PART(CPersistTarget, IID_IPersist, Persist)
END_INTERFACE_MAP()

IMPLEMENT_NESTED_IUNKNOWN(CPersistTarget, Persist)

STDMETHODIMP CPersistTarget::XPersist::GetClassID(CLSID* pClassID)
{
    // Works out pThis, the enclosing target, from the address of the nested part; the reference
    // count read below belongs to that target.
    METHOD_PROLOGUE(CPersistTarget, Persist)
    *pClassID = CLSID_NULL;
    return pThis->m_dwRef > 0 ? S_OK : E_FAIL;
}

TEST(InterfaceMapTest, CommandTargetServesItsInterfacesWithOneReferenceCount)
{
    bool released = false;
    auto* pTarget = new CPersistTarget(&released);
    IPersist* pPersist = nullptr;
    ASSERT_EQ(pTarget->ExternalQueryInterface(&IID_IPersist, reinterpret_cast<void**>(&pPersist)), DWORD(S_OK));
    // The creator's reference is the first and the query added the second.
    EXPECT_EQ(pTarget->m_dwRef, 2);
    CLSID clsid;
    EXPECT_EQ(pPersist->GetClassID(&clsid), S_OK);
    IUnknown* pUnknown = nullptr;
    ASSERT_EQ(pPersist->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(&pUnknown)), S_OK);
    // Every IUnknown query must give the same pointer, as COM clients compare these to tell
    // objects apart.
    EXPECT_EQ(static_cast<void*>(pUnknown), static_cast<void*>(pPersist)) << "IUnknown is the first interface";
    IDispatch* pDispatch = nullptr;
    EXPECT_EQ(pPersist->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&pDispatch)), E_NOINTERFACE)
        << "no automation unless enabled";
    // The count was 3 after the second successful query, and the refused one added nothing. Two
    // releases leave 1, so the target must still be alive.
    pUnknown->Release();
    pPersist->Release();
    EXPECT_FALSE(released);
    pTarget->ExternalRelease();  // the creator's reference
    EXPECT_TRUE(released);
}
}  // namespace
