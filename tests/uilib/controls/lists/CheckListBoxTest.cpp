// The library's check list box as a real window: check boxes toggled by real clicks and Space, the
// three-state cycle, radio groups, disabled items, and CLBN_CHKCHANGE to the parent.
#include "uilib/controls/lists/ZUVICheckListBox.h"

#include "tests/uilib/controls/EditsTestSupport.h"

using namespace editstest;

namespace checklistboxtest
{
constexpr UINT kCheckListId = 320;
}  // namespace checklistboxtest

using namespace checklistboxtest;

// The list is a child of m_host, and the host records the commands it receives, so notifications
// are checked through m_host.commands. The window is made by CreateList rather than in SetUp,
// because each test picks its own extra styles.
class CheckListBoxTest : public HostedTest
{
protected:
    void TearDown() override
    {
        if (::IsWindow(m_list.GetSafeHwnd()))
            m_list.DestroyWindow();
        HostedTest::TearDown();
    }

    void CreateList(DWORD dwExtraStyle = 0)
    {
        // LBS_HASSTRINGS makes an owner-drawn list keep its own copy of the item texts. A failed
        // assertion here leaves only this helper, not the test that called it.
        ASSERT_TRUE(m_list.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_NOTIFY |
                                      dwExtraStyle,
                                  CRect(10, 10, 210, 160), &m_host, kCheckListId));
        for (const wchar_t* text : {L"One", L"Two", L"Three", L"Four"})
            m_list.AddString(text);
        PumpFor(50);
    }

    // The item rectangle is in client coordinates and the control itself derives the box from it,
    // so the point follows the real layout. The mouse helpers take screen points, hence the
    // conversion.
    CPoint CheckPoint(int nIndex)
    {
        CRect rectItem;
        m_list.GetItemRect(nIndex, rectItem);
        CPoint point = m_list.GetCheckBoxRect(rectItem).CenterPoint();
        m_list.ClientToScreen(&point);
        return point;
    }

    CPoint TextPoint(int nIndex)
    {
        CRect rectItem;
        m_list.GetItemRect(nIndex, rectItem);
        // Twenty pixels in from the right end of the item, so that a press here lands clear of the
        // check box.
        CPoint point(rectItem.right - 20, rectItem.CenterPoint().y);
        m_list.ClientToScreen(&point);
        return point;
    }

    // Counts over everything the host has recorded; nothing here clears the record, so a test with
    // two toggles expects 1 and then 2.
    int CheckChanges() const
    {
        int n = 0;
        for (const CHostWnd::Command& command : m_host.commands)
            n += command.nId == kCheckListId && command.nCode == CLBN_CHKCHANGE;
        return n;
    }

    CZUVICheckListBox m_list;
};

TEST_F(CheckListBoxTest, ClickOnTheCheckBoxTogglesAndNotifies)
{
    CreateList();
    Click(CheckPoint(1));
    EXPECT_EQ(m_list.GetCheck(1), 1);
    EXPECT_EQ(CheckChanges(), 1);
    EXPECT_EQ(m_list.GetCurSel(), 1) << "a single-selection press goes on as an ordinary press";
    Click(CheckPoint(1));
    EXPECT_EQ(m_list.GetCheck(1), 0);
    EXPECT_EQ(CheckChanges(), 2);

    // The count must still be 2 after this click, which shows that a mere change of selection
    // sends no CLBN_CHKCHANGE.
    Click(TextPoint(2));
    EXPECT_EQ(m_list.GetCurSel(), 2);
    EXPECT_EQ(m_list.GetCheck(2), 0) << "a press on the text only selects";
    EXPECT_EQ(CheckChanges(), 2);
}

TEST_F(CheckListBoxTest, ThreeStateCyclesAndReadOnlyStylesRefuse)
{
    CreateList();
    m_list.SetCheckStyle(BS_AUTO3STATE);
    // Starting from unchecked, three clicks give 1, 2 and 0, so the item is unchecked again for
    // the next step.
    for (int nExpected : {1, 2, 0})
    {
        Click(CheckPoint(0));
        EXPECT_EQ(m_list.GetCheck(0), nExpected);
    }
    // Without the automatic style a click must leave the state alone: the item stays at the 0
    // where the cycle ended.
    m_list.SetCheckStyle(BS_3STATE);
    Click(CheckPoint(0));
    EXPECT_EQ(m_list.GetCheck(0), 0);

    m_list.SetCheckStyle(BS_AUTOCHECKBOX);
    m_list.EnableItem(3, FALSE);
    Click(CheckPoint(3));
    EXPECT_EQ(m_list.GetCheck(3), 0);
    EXPECT_NE(m_list.GetCurSel(), 3) << "a disabled item is not selected either";
    // Here only the check is disabled, not the whole item as with EnableItem above.
    m_list.EnableItemCheck(2, FALSE);
    Click(CheckPoint(2));
    EXPECT_EQ(m_list.GetCheck(2), 0);
    EXPECT_EQ(m_list.GetCheckCount(), 0);
}

TEST_F(CheckListBoxTest, SpaceTogglesTheCurrentItem)
{
    CreateList();
    // A click on the text gives the list the keyboard focus and selects item 0 without toggling
    // it, so the one change counted below comes from Space.
    Click(TextPoint(0));
    Key(VK_DOWN);
    EXPECT_EQ(m_list.GetCurSel(), 1);
    Key(VK_SPACE);
    EXPECT_EQ(m_list.GetCheck(1), 1);
    EXPECT_EQ(CheckChanges(), 1);
    EXPECT_EQ(m_list.GetCheckCount(), 1);
}

TEST_F(CheckListBoxTest, RadioItemsOfAGroupExcludeEachOther)
{
    CreateList();
    for (int i = 0; i < 3; ++i)
        m_list.SetItemRadio(i);
    // Both item 3 and item 0 are checked before the click, so that it has to clear one and spare
    // the other.
    m_list.SetCheck(3, 1);
    m_list.SetCheck(0, 1);
    Click(CheckPoint(2));
    EXPECT_EQ(m_list.GetCheck(0), 0);
    EXPECT_EQ(m_list.GetCheck(2), 1);
    EXPECT_EQ(m_list.GetCheck(3), 1) << "the group ends at the first item that is not a radio";
    Click(CheckPoint(2));
    EXPECT_EQ(m_list.GetCheck(2), 1) << "a checked radio stays checked";
}

TEST_F(CheckListBoxTest, MultipleSelectionTogglesEverySelectedItem)
{
    // In an extended-selection list a plain click normally drops the other selected items, so the
    // count of 2 at the end is a real check.
    CreateList(LBS_EXTENDEDSEL);
    m_list.SetSel(0);
    m_list.SetSel(2);
    Click(CheckPoint(2));
    EXPECT_EQ(m_list.GetCheck(0), 1);
    EXPECT_EQ(m_list.GetCheck(2), 1);
    EXPECT_EQ(m_list.GetCheck(1), 0);
    EXPECT_EQ(m_list.GetSelCount(), 2) << "the press kept the selection";
}

// An accessibility client sees check boxes and radio buttons whose default action toggles them.
TEST_F(CheckListBoxTest, AccessibilityAnswersChecksAndTogglesByDefaultAction)
{
    CreateList();
    m_list.SetItemRadio(3);
    m_list.SetCheck(1, 1);
    IAccessible* pAcc = nullptr;
    ASSERT_EQ(::AccessibleObjectFromWindow(m_list.GetSafeHwnd(), DWORD(OBJID_CLIENT), __uuidof(IAccessible),
                                           reinterpret_cast<void**>(&pAcc)),
              S_OK);
    // Child ids start at 1, as 0 means the control itself: child(1) is item 0 and child(4) is item
    // 3.
    const auto child = [](long nId)
    {
        VARIANT v;
        ::VariantInit(&v);
        v.vt = VT_I4;
        v.lVal = nId;
        return v;
    };
    // The caller owns the returned string, so it is copied before it is freed; a null string
    // becomes an empty text.
    const auto action = [&](long nId)
    {
        BSTR text = nullptr;
        pAcc->get_accDefaultAction(child(nId), &text);
        CString copy(text != nullptr ? text : L"");
        ::SysFreeString(text);
        return copy;
    };
    VARIANT role{};
    pAcc->get_accRole(child(1), &role);
    EXPECT_EQ(role.lVal, ROLE_SYSTEM_CHECKBUTTON);
    pAcc->get_accRole(child(4), &role);
    EXPECT_EQ(role.lVal, ROLE_SYSTEM_RADIOBUTTON);
    VARIANT state{};
    pAcc->get_accState(child(2), &state);
    EXPECT_TRUE(state.lVal & STATE_SYSTEM_CHECKED);
    pAcc->get_accState(child(1), &state);
    EXPECT_FALSE(state.lVal & STATE_SYSTEM_CHECKED);
    // The action is named after what it would do next, so the unchecked item 0 answers Check and
    // the checked item 1 answers Uncheck.
    EXPECT_EQ(action(1), L"Check");
    EXPECT_EQ(action(2), L"Uncheck");

    EXPECT_EQ(pAcc->accDoDefaultAction(child(1)), S_OK);
    EXPECT_EQ(m_list.GetCheck(0), 1);
    // One change only: the SetCheck call at the start of the test added none, while the default
    // action notifies as a click does.
    EXPECT_EQ(CheckChanges(), 1);
    EXPECT_EQ(m_list.GetCurSel(), 0) << "then the item is selected";
    pAcc->Release();
}
