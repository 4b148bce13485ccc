// A windowless part answers accessibility clients through its IAccessible: from its host's fill
// for itself, from its prepared record for its children.
#include "uilib/core/accessibility/ZUVIBaseAccessibleObject.h"
#include "tests/support/AccessibleArguments.h"

#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/windows/ZUVIWnd.h"
#include "tests/support/CountedException.h"

#include <windows.h>
#include <oleacc.h>

#include <stdexcept>

#include <gtest/gtest.h>

namespace
{
// Questions about child 0 are answered by FillAccData, which needs a host window; questions about
// other ids are answered from the record that PrepareAccChildData leaves in AccData.
class CTestElement : public CZUVIBaseAccessibleObject
{
public:
    CWnd* GetAccHostWnd() override { return host; }
    BOOL FillAccData(CWnd*, CZUVIAccessibilityRecord& data) override
    {
        // The record is cleared first so that no field of an earlier answer survives in this one.
        data.ClearAccessibilityData();
        data.name = L"Verify";
        data.role = ROLE_SYSTEM_PUSHBUTTON;
        data.state = STATE_SYSTEM_FOCUSABLE;
        return TRUE;
    }
    BOOL PrepareAccChildData(int nChildId) override
    {
        AccData().ClearAccessibilityData();
        // Only child 2 has texts. Other ids still return TRUE with an empty record, which is how
        // the test reaches the case of a prepared child without a name.
        if (nChildId == 2)
        {
            AccData().name = L"Second row";
            AccData().defaultAction = L"Select";
        }
        return TRUE;
    }
    // Null until a test sets it, so that the answers without a host can be checked too.
    CWnd* host = nullptr;
};

using acctest::Child;
using acctest::Take;

TEST(BaseAccessibleObject, AnswersFromTheHostAndItsChildren)
{
    CZUVIWnd host;
    ASSERT_TRUE(host.CreateEx(0, ZUVIGlobalData.RegisterLibraryWindowClass(L"ZUVITestBar"), L"", WS_POPUP, 0, 0, 10, 10,
                              nullptr, 0));
    CTestElement element;
    IAccessible* accessible = element.GetAccessible();
    BSTR text = nullptr;
    VARIANT result;

    EXPECT_EQ(accessible->get_accName(Child(0), &text), S_FALSE);  // no host yet
    // The same missing host gives a different code here: the name answers S_FALSE, the state
    // E_INVALIDARG.
    EXPECT_EQ(accessible->get_accState(Child(0), &result), E_INVALIDARG);
    element.host = &host;
    EXPECT_EQ(accessible->get_accName(Child(0), &text), S_OK);
    EXPECT_STREQ(Take(text), L"Verify");
    EXPECT_EQ(accessible->get_accRole(Child(0), &result), S_OK);
    EXPECT_EQ(result.lVal, ROLE_SYSTEM_PUSHBUTTON);
    EXPECT_EQ(accessible->get_accState(Child(0), &result), S_OK);
    EXPECT_EQ(result.lVal, STATE_SYSTEM_FOCUSABLE);
    text = nullptr;
    EXPECT_EQ(accessible->get_accKeyboardShortcut(Child(0), &text), S_OK);  // empty, yet answered
    EXPECT_STREQ(Take(text), L"");

    text = nullptr;
    EXPECT_EQ(accessible->get_accName(Child(2), &text), S_OK);
    EXPECT_STREQ(Take(text), L"Second row");
    // The preparation succeeded but left the name empty, and an empty name is reported as S_FALSE.
    EXPECT_EQ(accessible->get_accName(Child(3), &text), S_FALSE);
    text = nullptr;
    EXPECT_EQ(accessible->get_accDefaultAction(Child(2), &text), S_OK);
    EXPECT_STREQ(Take(text), L"Select");
    // The help text is as unfilled as the keyboard shortcut, yet it answers S_FALSE where the
    // shortcut gives S_OK and an empty string.
    EXPECT_EQ(accessible->get_accHelp(Child(0), &text), S_FALSE);
    // A negative child id is answered with S_FALSE, whereas a VARIANT of the wrong type is an
    // invalid argument.
    EXPECT_EQ(accessible->get_accRole(Child(-1), &result), S_FALSE);
    EXPECT_EQ(accessible->get_accRole(Child(5, VT_BSTR), &result), E_INVALIDARG);

    // A non-null start value, never dereferenced, shows that the call itself sets the output to
    // null. Children are ids within this part and have no object of their own.
    IDispatch* child = reinterpret_cast<IDispatch*>(1);
    EXPECT_EQ(accessible->get_accChild(Child(1), &child), S_FALSE);
    EXPECT_EQ(child, nullptr);
    EXPECT_EQ(accessible->get_accFocus(&result), E_NOTIMPL);
    long x, y, w, h;
    EXPECT_EQ(accessible->accLocation(&x, &y, &w, &h, Child(0)), S_FALSE);
    host.DestroyWindow();
}

TEST(BaseAccessibleObject, IsAComObjectWithDispatchWhenAccessibilityIsOn)
{
    CTestElement element;
    IAccessible* accessible = nullptr;
    // QueryInterface takes a reference, which is released below because the element lives on the
    // stack and must not be left with an outside owner.
    ASSERT_EQ(element.GetAccessible()->QueryInterface(__uuidof(IAccessible), reinterpret_cast<void**>(&accessible)),
              S_OK);
    EXPECT_EQ(accessible, element.GetAccessible());
    accessible->Release();
    UINT count = 5;
    EXPECT_NE(element.GetIDispatch(FALSE), nullptr);
    EXPECT_NE(element.GetAccessible()->GetTypeInfoCount(&count), E_NOTIMPL);

    // The switch is global to the process, so it is set back to 1 at the end for the tests that
    // follow.
    ZUVIGlobalData.accessibilityEnabled = 0;
    {
        // A new element, created while the switch is off: it has no dispatch interface and no type
        // information.
        CTestElement quiet;
        EXPECT_EQ(quiet.GetIDispatch(FALSE), nullptr);
        EXPECT_EQ(quiet.GetAccessible()->GetTypeInfoCount(&count), E_NOTIMPL);
    }
    ZUVIGlobalData.accessibilityEnabled = 1;
}

// Parts that the library lets go by their last release (grid rows and cells) are deleted once,
// although cutting off their clients takes and drops a reference while they go.
TEST(BaseAccessibleObject, ALastReleaseDeletesThePartOnce)
{
    struct CCountedElement : CTestElement
    {
        // The counter lives outside the object, since it has to be read after the object is gone.
        explicit CCountedElement(int& deletions) : deletions(deletions) {}
        ~CCountedElement() override { ++deletions; }
        int& deletions;
    };
    ZUVIGlobalData.accessibilityEnabled = 1;
    // CoUninitialize may only balance a successful CoInitialize. S_FALSE, meaning already
    // initialized on this thread, counts as success and needs balancing too.
    const HRESULT hrCom = ::CoInitialize(nullptr);
    int deletions = 0;
    // It must be on the heap, because the last release deletes it.
    auto* pElement = new CCountedElement(deletions);
    EXPECT_EQ(pElement->InternalRelease(), 0u);
    // A second deletion caused by the reference taken during destruction would raise this above 1.
    EXPECT_EQ(deletions, 1);
    if (SUCCEEDED(hrCom))
        ::CoUninitialize();
}

// A part whose operations throw, each in its own way; its host window hands it out as child 1.
class CThrowingElement : public CZUVIBaseAccessibleObject
{
public:
    // An int matches no typed handler for exceptions, so only a catch-all stops it.
    CWnd* GetAccHostWnd() override { throw 7; }
    // Framework exceptions are thrown as heap pointers, and whoever catches one must free it; the
    // live count checks that.
    BOOL PrepareAccChildData(int) override { throw new CCountedException; }
    // Here the interface method itself is replaced, so the throw comes from the outermost call and
    // not from a step inside it.
    HRESULT get_accRole(VARIANT, VARIANT*) override { throw std::runtime_error("no role"); }
};

class CElementHostWnd : public CZUVIWnd
{
public:
    // Hands out the same element whatever id is asked for. The AddRef gives the caller a reference
    // of its own, which it must release.
    HRESULT get_accChild(VARIANT, IDispatch** ppdispChild) override
    {
        *ppdispChild = element.GetAccessible();
        (*ppdispChild)->AddRef();
        return S_OK;
    }
    // The element is a member, so clients have to drop their references before the window object
    // goes away.
    CThrowingElement element;
};

// What a client gets from a part whose operation throws: E_FAIL, the framework's exception freed,
// and a part that still answers what does not throw.
void ExpectFailuresFromThrowingParts(IAccessible* accessible)
{
    BSTR text = nullptr;
    VARIANT role;
    ::VariantInit(&role);
    // Child 0 goes through GetAccHostWnd, and a child id such as 2 through PrepareAccChildData, so
    // the two calls meet different throws.
    EXPECT_EQ(accessible->get_accName(Child(0), &text), E_FAIL) << "the host lookup throws";
    EXPECT_EQ(accessible->get_accName(Child(2), &text), E_FAIL) << "the preparation throws";
    EXPECT_EQ(text, nullptr);
    EXPECT_EQ(CCountedException::Live(), 0);
    EXPECT_EQ(accessible->get_accRole(Child(2), &role), E_FAIL) << "the operation itself throws";
    // Starts at -1 so that the 0 read below must have been written by the call.
    long count = -1;
    EXPECT_EQ(accessible->get_accChildCount(&count), S_OK);
    EXPECT_EQ(count, 0);
}

TEST(BaseAccessibleObject, ThrowingOperationsAnswerFailToTheClient)
{
    CThrowingElement element;
    ExpectFailuresFromThrowingParts(element.GetAccessible());
}

TEST(BaseAccessibleObject, ThrowingOperationsAnswerFailThroughTheHostWindowsObject)
{
    ::CoInitialize(nullptr);
    CElementHostWnd host;
    ASSERT_TRUE(host.CreateEx(0, ZUVIGlobalData.RegisterLibraryWindowClass(L"ZUVITestBar"), L"", WS_POPUP, 0, 0, 10, 10,
                              nullptr, 0));
    IAccessible* window = nullptr;
    // This is the route of a real client: the system asks the window for its object with
    // WM_GETOBJECT, so the calls below may pass through more layers than a direct pointer would.
    ASSERT_EQ(::AccessibleObjectFromWindow(host.GetSafeHwnd(), DWORD(OBJID_CLIENT), __uuidof(IAccessible),
                                           reinterpret_cast<void**>(&window)),
              S_OK);
    IDispatch* child = nullptr;
    ASSERT_EQ(window->get_accChild(Child(1), &child), S_OK);
    IAccessible* part = nullptr;
    // get_accChild yields only an IDispatch, so the accessibility interface has to be queried from
    // it.
    ASSERT_EQ(child->QueryInterface(__uuidof(IAccessible), reinterpret_cast<void**>(&part)), S_OK);
    ExpectFailuresFromThrowingParts(part);
    // All three references go before the window is destroyed and COM is closed.
    part->Release();
    child->Release();
    window->Release();
    host.DestroyWindow();
    ::CoUninitialize();
}
}  // namespace
