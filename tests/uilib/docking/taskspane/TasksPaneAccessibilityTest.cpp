// The tasks pane to an accessibility client in this process: the object it hands out through
// WM_GETOBJECT, its children (the navigation strip when one is asked for, then the groups of the
// active page), their places, the hit test, and silence while the pane is hidden.

#include "tests/uilib/docking/TasksPaneTestSupport.h"
#include "tests/support/AccessibleArguments.h"

#include <oleacc.h>

namespace tasks_pane_accessibility_test
{
using taskspanetest::TasksPaneFixture;

using acctest::Child;
using acctest::Take;

// The object's own place on the screen (empty when it answers none).
CRect LocationOf(IAccessible* pAccessible, LONG nChild = CHILDID_SELF)
{
    long x = 0, y = 0, cx = 0, cy = 0;
    if (pAccessible->accLocation(&x, &y, &cx, &cy, Child(nChild)) != S_OK)
        return CRect();
    // accLocation answers left, top, width and height, so the far corner is a sum: x 10 with width
    // 30 gives a right edge of 40, comparable with GetWindowRect.
    return CRect(x, y, x + cx, y + cy);
}

CString NameOf(IAccessible* pAccessible)
{
    BSTR name = nullptr;
    pAccessible->get_accName(Child(CHILDID_SELF), &name);
    return Take(name);
}

// Role and state queries share one signature, so the caller passes the method as a member pointer.
// Any answer but S_OK becomes -1, which equals none of the expected values.
LONG NumberOf(HRESULT (STDMETHODCALLTYPE IAccessible::*query)(VARIANT, VARIANT*), IAccessible* pAccessible,
              LONG nChild = CHILDID_SELF)
{
    VARIANT result;
    ::VariantInit(&result);
    return (pAccessible->*query)(Child(nChild), &result) == S_OK ? result.lVal : -1;
}

// Takes the IAccessible of a dispatch answer, releasing the answer.
IAccessible* AccessibleOf(IDispatch* pDispatch)
{
    // QueryInterface adds its own reference, so the dispatch pointer can be released here while
    // the result stays valid. The caller owns the result and must release it; a null dispatch
    // gives null.
    IAccessible* pAccessible = nullptr;
    if (pDispatch != nullptr)
    {
        pDispatch->QueryInterface(__uuidof(IAccessible), reinterpret_cast<void**>(&pAccessible));
        pDispatch->Release();
    }
    return pAccessible;
}

// Holds one client reference for the whole test, fetched on first use, and turns the pane's own
// rectangles into screen places to compare with the answers.
class TasksPaneAccessibility : public TasksPaneFixture
{
protected:
    void TearDown() override
    {
        if (m_pClient != nullptr)
            m_pClient->Release();
        TasksPaneFixture::TearDown();
    }

    // "File" with two tasks and "Help" with one on the first page, "Other" on a second page.
    void CreateSample()
    {
        CreatePane();
        const int nFile = pane.AddGroup(0, L"File");
        pane.AddTask(nFile, L"Open", -1, 0x8101);
        pane.AddTask(nFile, L"Save", -1, 0x8102);
        const int nHelp = pane.AddGroup(0, L"Help");
        pane.AddTask(nHelp, L"Contents", -1, 0x8103);
        // The second page has to exist before AddGroup can name it by its index, 1.
        pane.AddPage(L"Second");
        const int nOther = pane.AddGroup(1, L"Other");
        pane.AddTask(nOther, L"Elsewhere", -1, 0x8104);
        // The tests compare answers with the rectangles stored in groups and tasks, so the layout
        // runs and messages are pumped before any of them is read.
        pane.RecalcPaneLayout();
        editstest::PumpFor(50);
    }

    // The pane's object as a client gets it from the window.
    IAccessible* Client()
    {
        // Asked for once and then kept. Callers borrow the pointer without a reference of their
        // own, so they don't release it unless they also set the member to null.
        if (m_pClient == nullptr)
            ::AccessibleObjectFromWindow(pane.GetSafeHwnd(), DWORD(OBJID_CLIENT), __uuidof(IAccessible),
                                         reinterpret_cast<void**>(&m_pClient));
        return m_pClient;
    }

    // The returned object carries a reference the test must release. pDispatch starts null, so a
    // child without an object comes back as null.
    IAccessible* ChildObject(LONG nChild)
    {
        IDispatch* pDispatch = nullptr;
        Client()->get_accChild(Child(nChild), &pDispatch);
        return AccessibleOf(pDispatch);
    }

    CRect GroupPlace(int nGroup) const
    {
        const CZUVITasksPaneGroup* pGroup = pane.GetGroup(nGroup);
        CRect rect;
        // A group's place covers both of its rectangles; UnionRect ignores an empty one, so the
        // result is still usable when only one has an extent. Both are in client coordinates until
        // the conversion below.
        rect.UnionRect(pGroup->m_rect, pGroup->m_rectGroup);
        pane.ClientToScreen(&rect);
        return rect;
    }

    CRect TaskPlace(int nGroup, int nTask) const
    {
        CRect rect = pane.GetTask(nGroup, nTask)->m_rect;
        pane.ClientToScreen(&rect);
        return rect;
    }

    IAccessible* m_pClient = nullptr;
};

TEST_F(TasksPaneAccessibility, ChildrenAreTheActivePagesGroupsWithTheirNamesAndPlaces)
{
    CreateSample();
    IAccessible* pClient = Client();
    ASSERT_NE(pClient, nullptr);

    // Starts at -1 so that a count left unwritten can't pass for a real one.
    long nCount = -1;
    ASSERT_EQ(pClient->get_accChildCount(&nCount), S_OK);
    EXPECT_EQ(nCount, 2) << "the second page's group is not a child";
    CRect rectWindow;
    pane.GetWindowRect(&rectWindow);
    EXPECT_EQ(LocationOf(pClient), rectWindow);

    // Collapsed after the client got its object, so the state expected below has to be read from
    // the pane at the time of the call.
    pane.SetGroupCollapsed(pane.GetGroup(1), TRUE);
    const struct
    {
        LONG nChild;
        int nGroup;
        const wchar_t* name;
        LONG state;
    } cases[] = {{1, 0, L"File", STATE_SYSTEM_EXPANDED}, {2, 1, L"Help", STATE_SYSTEM_COLLAPSED}};
    // Child numbers start at 1 because 0 is CHILDID_SELF, so without a strip group index 0 is
    // child 1 and index 1 is child 2.
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.nChild);
        IAccessible* pGroup = ChildObject(c.nChild);
        ASSERT_NE(pGroup, nullptr);
        EXPECT_STREQ(NameOf(pGroup), c.name);
        EXPECT_EQ(NumberOf(&IAccessible::get_accRole, pGroup), ROLE_SYSTEM_GROUPING);
        EXPECT_EQ(NumberOf(&IAccessible::get_accState, pGroup), c.state);
        // LocationOf answers an empty rectangle on failure; without this check two empty
        // rectangles would compare equal.
        EXPECT_FALSE(GroupPlace(c.nGroup).IsRectEmpty());
        EXPECT_EQ(LocationOf(pGroup), GroupPlace(c.nGroup));
        EXPECT_EQ(LocationOf(pClient, c.nChild), GroupPlace(c.nGroup)) << "the pane answers the same place";
        pGroup->Release();
    }

    // A non-null start value shows that the call itself clears the pointer. Child 3 is one past
    // the two groups.
    IDispatch* pNone = reinterpret_cast<IDispatch*>(1);
    EXPECT_EQ(pClient->get_accChild(Child(3), &pNone), S_FALSE);
    EXPECT_EQ(pNone, nullptr);
    VARIANT notNumber;
    ::VariantInit(&notNumber);
    notNumber.vt = VT_BSTR;
    notNumber.bstrVal = nullptr;
    EXPECT_EQ(pClient->get_accChild(notNumber, &pNone), E_INVALIDARG);

    // The same client object now has to number the second page's groups: child 1 was "File" and
    // becomes "Other".
    pane.SetActivePage(1);
    ASSERT_EQ(pClient->get_accChildCount(&nCount), S_OK);
    EXPECT_EQ(nCount, 1);
    IAccessible* pOther = ChildObject(1);
    ASSERT_NE(pOther, nullptr);
    EXPECT_STREQ(NameOf(pOther), L"Other");
    pOther->Release();
}

TEST_F(TasksPaneAccessibility, TheNavigationStripAskedForIsTheFirstChild)
{
    const struct
    {
        const char* name;
        BOOL bToolBar;
        BOOL bTabs;
        LONG role;
    } cases[] = {{"toolbar", TRUE, FALSE, ROLE_SYSTEM_TOOLBAR}, {"tabs", FALSE, TRUE, ROLE_SYSTEM_PAGETABLIST}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Both options are set on each round, before the pane is created, so the toolbar of the
        // first round is switched off for the tabs round.
        pane.SetAlwaysShowToolBar(c.bToolBar);
        pane.SetTabPages(c.bTabs);
        CreateSample();
        CWnd& strip = c.bToolBar ? static_cast<CWnd&>(pane.GetNavigationToolBar()) : pane.GetTabWnd();
        ASSERT_TRUE(strip.IsWindowVisible());
        CRect rectStrip;
        strip.GetWindowRect(&rectStrip);

        long nCount = -1;
        ASSERT_EQ(Client()->get_accChildCount(&nCount), S_OK);
        // One strip plus the two groups of the first page; "File" therefore moves from child 1 to
        // child 2.
        EXPECT_EQ(nCount, 3);
        IAccessible* pStrip = ChildObject(1);
        ASSERT_NE(pStrip, nullptr);
        EXPECT_EQ(LocationOf(pStrip), rectStrip) << "the strip window's own object";
        pStrip->Release();
        EXPECT_EQ(LocationOf(Client(), 1), rectStrip);
        EXPECT_EQ(NumberOf(&IAccessible::get_accRole, Client(), 1), c.role);
        IAccessible* pFile = ChildObject(2);
        ASSERT_NE(pFile, nullptr);
        EXPECT_STREQ(NameOf(pFile), L"File");
        pFile->Release();

        // This object belongs to the window destroyed below. Setting the member to null makes
        // Client() ask the next window afresh and keeps TearDown from releasing it twice.
        m_pClient->Release();
        m_pClient = nullptr;
        pane.DestroyWindow();
    }
}

TEST_F(TasksPaneAccessibility, HitTestAnswersTheObjectUnderThePoint)
{
    pane.SetAlwaysShowToolBar(TRUE);
    CreateSample();
    CRect rectToolBar;
    pane.GetNavigationToolBar().GetWindowRect(&rectToolBar);
    CRect rectTasks = pane.GetTaskArea();
    pane.ClientToScreen(&rectTasks);
    const CRect rectHelp = GroupPlace(1);
    // The last case points 8 pixels below "Help"; this makes sure that point still lies inside the
    // task area.
    ASSERT_LT(rectHelp.bottom + 10, rectTasks.bottom) << "room below the groups";

    const struct
    {
        const char* where;
        CPoint point;
        const wchar_t* name;  // null: the toolbar; empty: the pane itself
    } cases[] = {
        {"a task of the first group", TaskPlace(0, 1).CenterPoint(), L"File"},
        {"the second group's caption", CPoint(rectHelp.CenterPoint().x, rectHelp.top + 2), L"Help"},
        {"the toolbar", rectToolBar.CenterPoint(), nullptr},
        {"below the groups", CPoint(rectHelp.CenterPoint().x, rectHelp.bottom + 8), L""},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.where);
        VARIANT hit;
        ASSERT_EQ(Client()->accHitTest(c.point.x, c.point.y, &hit), S_OK);
        // The null test comes first because the toolbar case has no name to dereference. The pane
        // itself is answered as a plain number, so there is no object to release.
        if (c.name != nullptr && *c.name == 0)
        {
            EXPECT_EQ(hit.vt, VT_I4);
            EXPECT_EQ(hit.lVal, CHILDID_SELF);
            continue;
        }
        ASSERT_EQ(hit.vt, VT_DISPATCH);
        // AccessibleOf uses up the reference held in the variant, so the variant is not cleared as
        // well.
        IAccessible* pFound = AccessibleOf(hit.pdispVal);
        ASSERT_NE(pFound, nullptr);
        if (c.name != nullptr)
            EXPECT_STREQ(NameOf(pFound), c.name);
        else
            EXPECT_EQ(LocationOf(pFound), rectToolBar);
        pFound->Release();
    }
}

TEST_F(TasksPaneAccessibility, FocusedAndHotItemsAnswerWithTheirTaskAndPlace)
{
    CreateSample();
    pane.SetFocus();
    pane.FocusFirstItem();  // the "File" caption
    pane.FocusNextTask();   // its first task
    ASSERT_EQ(pane.GetFocusedTask(), pane.GetTask(0, 0));
    // These two values are passed as child ids, far above the numbers of real children; the pane
    // answers them with the focused task and the task under the mouse.
    constexpr LONG kFocused = 0x20000;
    constexpr LONG kUnderMouse = 0x10000;
    EXPECT_EQ(LocationOf(Client(), kFocused), TaskPlace(0, 0));
    BSTR name = nullptr;
    ASSERT_EQ(Client()->get_accName(Child(kFocused), &name), S_OK);
    EXPECT_STREQ(Take(name), L"Open");
    EXPECT_EQ(NumberOf(&IAccessible::get_accRole, Client(), kFocused), ROLE_SYSTEM_LINK);
    EXPECT_EQ(NumberOf(&IAccessible::get_accState, Client(), kFocused), STATE_SYSTEM_FOCUSED);

    ::BringToFront(frame.GetSafeHwnd());
    const CPoint ptSave = TaskPlace(0, 1).CenterPoint();
    editstest::MoveMouse(ptSave);
    // The mouse move has to be handled by the pane before its hot task can be checked.
    editstest::PumpFor(50);
    ASSERT_EQ(pane.GetHotTask(), pane.GetTask(0, 1));
    EXPECT_EQ(LocationOf(Client(), kUnderMouse), TaskPlace(0, 1));
    EXPECT_EQ(NumberOf(&IAccessible::get_accState, Client(), kUnderMouse),
              STATE_SYSTEM_HOTTRACKED | STATE_SYSTEM_FOCUSED);
}

TEST_F(TasksPaneAccessibility, AHiddenPaneAnswersNothing)
{
    CreateSample();
    // Asks in two ways, by window message and by direct call, and is true only if both give an
    // object. Whatever was obtained is released, even when just one of them answered.
    const auto answers = [&]
    {
        const LRESULT result = pane.SendMessage(WM_GETOBJECT, 0, LPARAM(OBJID_CLIENT));
        IAccessible* pFromMessage = nullptr;
        if (result > 0)
            ::ObjectFromLresult(result, __uuidof(IAccessible), 0, reinterpret_cast<void**>(&pFromMessage));
        IAccessible* pObject = pane.GetAccessibleObject();
        const bool bAnswers = pFromMessage != nullptr && pObject != nullptr;
        for (IAccessible* pAccessible : {pFromMessage, pObject})
            if (pAccessible != nullptr)
                pAccessible->Release();
        return bAnswers;
    };
    EXPECT_TRUE(answers());
    pane.ShowWindow(SW_HIDE);
    EXPECT_FALSE(answers());
    // A false from the lambda proves only that one way failed, so each is checked on its own here.
    const LRESULT hidden = pane.SendMessage(WM_GETOBJECT, 0, LPARAM(OBJID_CLIENT));
    EXPECT_EQ(hidden, 0) << "the system's own object stands in";
    EXPECT_EQ(pane.GetAccessibleObject(), nullptr);
    // Hiding must not be final: the same window answers again once shown.
    pane.ShowWindow(SW_SHOW);
    EXPECT_TRUE(answers());
}
}  // namespace tasks_pane_accessibility_test
