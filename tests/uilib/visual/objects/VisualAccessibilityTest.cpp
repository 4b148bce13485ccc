// What an accessibility client gets for a container window and its objects, through the real
// interface the window hands out.
#include "tests/uilib/visual/VisualTestSupport.h"
#include "tests/support/AccessibleArguments.h"
#include "uilib/visual/objects/ZUVIVisualDataObject.h"

#include <oleacc.h>

using acctest::Child;
using acctest::Take;
using visualtest::CBoxObject;

// Checks the MSAA interface that a container window returns for OBJID_CLIENT, calling it as a
// screen reader would. The fixture builds a window with two boxes and fetches one IAccessible,
// which the tests query by child id: 0 is the container itself, 1 the plain box and 2 the
// interactive gauge, in order of creation. The tests cover names, roles, values, hit testing and
// selection. The last one uses a window of its own, which it destroys while still holding the
// interface.
class VisualAccessibilityTest : public visualtest::ContainerFixture
{
protected:
    void SetUp() override
    {
        CreateCtrl();
        m_plain = new CBoxObject(CZUVIRect(10., 10., 60., 60.), RGB(255, 0, 0), &Container());
        m_plain->SetName(L"Plain");
        // The second box gets child id 2; being interactive and holding a data value set it apart
        // from the plain one in role, default action and value.
        m_gauge = new CBoxObject(CZUVIRect(100., 10., 150., 60.), RGB(0, 0, 255), &Container());
        m_gauge->SetName(L"Gauge");
        m_gauge->SetInteractive(TRUE);
        m_gauge->AddData(new CZUVIVisualDataObject(nullptr, 2.5));
        ASSERT_EQ(::AccessibleObjectFromWindow(m_ctrl.GetSafeHwnd(), DWORD(OBJID_CLIENT), __uuidof(IAccessible),
                                               reinterpret_cast<void**>(&m_pAcc)),
                  S_OK);
    }
    void TearDown() override
    {
        // The pointer is still null when SetUp stopped early, as TearDown runs even after a failed
        // assertion there. The reference is given back before the base class tears down.
        if (m_pAcc != nullptr)
            m_pAcc->Release();
        visualtest::ContainerFixture::TearDown();
    }

    CString Name(LONG id)
    {
        // The call's result is not checked: if it fails without setting the name, the null BSTR
        // goes to Take.
        BSTR name = nullptr;
        m_pAcc->get_accName(Child(id), &name);
        return Take(name);
    }

    IAccessible* m_pAcc = nullptr;
    CBoxObject* m_plain = nullptr;
    CBoxObject* m_gauge = nullptr;
};

TEST_F(VisualAccessibilityTest, ContainerNameRoleAndChildren)
{
    // Without a window text the container answers with a default name; the text set next replaces
    // it.
    EXPECT_EQ(Name(0), CString(L"Visual Container"));
    m_ctrl.SetWindowText(L"Dashboard");
    EXPECT_EQ(Name(0), CString(L"Dashboard"));
    EXPECT_EQ(Name(1), CString(L"Plain"));
    long count = 0;
    ASSERT_EQ(m_pAcc->get_accChildCount(&count), S_OK);
    EXPECT_EQ(count, 2);
    VARIANT role;
    ASSERT_EQ(m_pAcc->get_accRole(Child(0), &role), S_OK);
    EXPECT_EQ(role.lVal, ROLE_SYSTEM_GROUPING);
    // With two children, id 3 is one past the end and gives S_FALSE, while a VARIANT that is not
    // an integer id is an invalid argument.
    EXPECT_EQ(m_pAcc->get_accRole(Child(3), &role), S_FALSE);
    EXPECT_EQ(m_pAcc->get_accRole(Child(1, VT_BSTR), &role), E_INVALIDARG);
}

TEST_F(VisualAccessibilityTest, ObjectsAnswerByInteractivityAndValue)
{
    VARIANT role, state;
    ASSERT_EQ(m_pAcc->get_accRole(Child(1), &role), S_OK);
    EXPECT_EQ(role.lVal, ROLE_SYSTEM_PANE);
    ASSERT_EQ(m_pAcc->get_accState(Child(1), &state), S_OK);
    EXPECT_EQ(state.lVal, LONG(STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_SELECTABLE | STATE_SYSTEM_READONLY));
    BSTR text = nullptr;
    EXPECT_EQ(m_pAcc->get_accDefaultAction(Child(1), &text), S_FALSE);
    EXPECT_EQ(m_pAcc->get_accValue(Child(1), &text), S_FALSE);

    ASSERT_EQ(m_pAcc->get_accRole(Child(2), &role), S_OK);
    EXPECT_EQ(role.lVal, ROLE_SYSTEM_PUSHBUTTON);
    ASSERT_EQ(m_pAcc->get_accDefaultAction(Child(2), &text), S_OK);
    EXPECT_EQ(Take(text), CString(L"Open"));
    ASSERT_EQ(m_pAcc->get_accValue(Child(2), &text), S_OK);
    // The gauge's 2.5 comes back as text with six decimals.
    EXPECT_EQ(Take(text), CString(L"2.500000"));
}

TEST_F(VisualAccessibilityTest, HitTestLocationAndSelection)
{
    // MSAA works in screen coordinates, so client points are converted first; (120, 30) lies
    // within the gauge's 100 to 150 by 10 to 60.
    const CPoint inside = Screen(120, 30);
    VARIANT hit;
    ASSERT_EQ(m_pAcc->accHitTest(inside.x, inside.y, &hit), S_OK);
    EXPECT_EQ(hit.lVal, 2);
    const CPoint empty = Screen(300, 250);
    ASSERT_EQ(m_pAcc->accHitTest(empty.x, empty.y, &hit), S_OK);
    // A point over no box still succeeds and names the container, id 0.
    EXPECT_EQ(hit.lVal, 0);

    long x = 0, y = 0, cx = 0, cy = 0;
    ASSERT_EQ(m_pAcc->accLocation(&x, &y, &cx, &cy, Child(2)), S_OK);
    EXPECT_EQ(CPoint(x, y), Screen(100, 10));
    EXPECT_EQ(CSize(cx, cy), CSize(50, 50));

    // Selection only in edit mode.
    EXPECT_EQ(m_pAcc->accSelect(SELFLAG_TAKESELECTION, Child(1)), S_FALSE);
    Container().SetEditMode(TRUE);
    // Even in edit mode, taking the focus along with the selection is refused; the flag has to
    // come alone.
    EXPECT_EQ(m_pAcc->accSelect(SELFLAG_TAKESELECTION | SELFLAG_TAKEFOCUS, Child(1)), S_FALSE);
    ASSERT_EQ(m_pAcc->accSelect(SELFLAG_TAKESELECTION, Child(1)), S_OK);
    EXPECT_TRUE(m_plain->IsSelected());
    VARIANT state;
    ASSERT_EQ(m_pAcc->get_accState(Child(1), &state), S_OK);
    EXPECT_TRUE(state.lVal & STATE_SYSTEM_SELECTED);
}

TEST_F(VisualAccessibilityTest, AClientThatOutlivesTheWindowKeepsAContainerThatNoLongerNamesIt)
{
    auto* pCtrl = new CZUVIVisualContainerCtrl;
    ASSERT_TRUE(pCtrl->CreateCustomControl(CRect(0, 0, 100, 100), &m_host, 2));
    CZUVIVisualContainer* pContainer = pCtrl->GetVisualContainer();
    auto* pBox = new CBoxObject(CZUVIRect(10., 10., 60., 60.), RGB(255, 0, 0), pContainer);
    pBox->SetName(L"Kept");
    IAccessible* pAcc = nullptr;
    ASSERT_EQ(::AccessibleObjectFromWindow(pCtrl->GetSafeHwnd(), DWORD(OBJID_CLIENT), __uuidof(IAccessible),
                                           reinterpret_cast<void**>(&pAcc)),
              S_OK);
    pCtrl->DestroyWindow();
    delete pCtrl;

    // Both raw pointers are read after the control is deleted, which works only while pAcc holds
    // its reference; neither may be used after the Release below.
    EXPECT_EQ(pContainer->GetOwner(), nullptr);
    EXPECT_EQ(pBox->GetOwner(), nullptr);
    BSTR name = nullptr;
    ASSERT_EQ(pAcc->get_accName(Child(1), &name), S_OK);
    EXPECT_EQ(Take(name), CString(L"Kept"));
    pAcc->Release();
}
