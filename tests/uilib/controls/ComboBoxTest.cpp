// The library's combo box as a real window: keys and clicks change and open it and its owner hears
// of it; item records follow the list; prompt and error message go through its edit.
#include "uilib/controls/ZUVIComboBox.h"

#include "EditsTestSupport.h"

using namespace editstest;

namespace ComboBoxTest
{
constexpr UINT kComboId = 321;

// The fixture keeps the combo box as a member next to the host from HostedTest. A test first calls
// CreateCombo, then sends input, and Notifications counts what the host recorded.
class ComboTest : public HostedTest
{
protected:
    void TearDown() override
    {
        // The combo box goes first, while the host that is its parent still exists.
        m_combo.DestroyWindow();
        HostedTest::TearDown();
    }

    // No caller passes CBS_SORT, so the items keep the order they are added in: Alpha 0, Beta 1,
    // Gamma 2.
    void CreateCombo(DWORD dwKind)
    {
        // For a combo box the height given here includes the dropped list, so the 180 pixels leave
        // room for the items below the selection field.
        ASSERT_TRUE(
            m_combo.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | dwKind, CRect(20, 20, 220, 200), &m_host, kComboId));
        m_combo.SetFont(&ZUVIGlobalData.regularFont);
        for (const wchar_t* lpszItem : {L"Alpha", L"Beta", L"Gamma"})
            m_combo.AddString(lpszItem);
        PumpFor(40);
    }

    // The host's record is not cleared here, so the count covers everything since it began, not
    // just the last step.
    size_t Notifications(UINT nCode) const
    {
        size_t n = 0;
        // Each comparison adds 1 or 0: both the control id and the code must match.
        for (const CHostWnd::Command& command : m_host.commands)
            n += command.nId == kComboId && command.nCode == nCode;
        return n;
    }

    // The drop-down arrow at the right end of the selection field, on the screen.
    CPoint ArrowPoint()
    {
        // Index -1 asks for the height of the selection field instead of that of a list item.
        CRect rect;
        m_combo.GetWindowRect(rect);
        return CPoint(rect.right - 6, rect.top + m_combo.GetItemHeight(-1) / 2 + 2);
    }

    CZUVIComboBox m_combo;
};
}  // namespace ComboBoxTest

using ComboBoxTest::ComboTest;

TEST_F(ComboTest, KeysAndClicksChangeAndOpenItAndTheOwnerHears)
{
    CreateCombo(CBS_DROPDOWNLIST);
    m_combo.SetErrorMessage(L"Pick one", RGB(200, 0, 0));
    m_combo.SetFocus();
    // Nothing is selected after creation, so the first Down lands on item 0.
    Key(VK_DOWN);
    EXPECT_EQ(m_combo.GetCurSel(), 0);
    EXPECT_GE(Notifications(CBN_SELCHANGE), 1u);
    EXPECT_TRUE(m_combo.GetErrorMessage().IsEmpty());  // a new selection clears it

    Click(ArrowPoint());
    EXPECT_TRUE(m_combo.GetDroppedState());
    EXPECT_TRUE(m_combo.IsDroppedDownFlag());
    EXPECT_EQ(Notifications(CBN_DROPDOWN), 1u);
    // With the list open, Down moves from item 0 to item 1 and Return closes the list on it.
    Key(VK_DOWN);
    Key(VK_RETURN);
    EXPECT_FALSE(m_combo.IsDroppedDownFlag());
    EXPECT_EQ(Notifications(CBN_CLOSEUP), 1u);
    EXPECT_EQ(m_combo.GetCurSel(), 1);

    CString strFull;
    // The start of an item in another case is enough for a match. The full text comes back through
    // strFull, which a failed search must empty so that "Gamma" doesn't linger.
    EXPECT_EQ(m_combo.FindAndSelect(L"gam", strFull), 2);
    EXPECT_EQ(strFull, L"Gamma");
    EXPECT_EQ(m_combo.GetCurSel(), 2);
    EXPECT_LT(m_combo.FindAndSelect(L"delta", strFull), 0);
    EXPECT_TRUE(strFull.IsEmpty());
}

TEST_F(ComboTest, ItemRecordsFollowTheList)
{
    CreateCombo(CBS_DROPDOWNLIST);
    // A record can be changed through the returned pointer. Index 3 is one past the last item and
    // gives null.
    m_combo.GetItemRecord(1)->m_nIndent = 5;
    m_combo.GetItemRecord(2)->m_bSeparator = TRUE;
    EXPECT_EQ(m_combo.GetItemRecord(3), nullptr);

    // The new first item pushes the others down: Beta's indent moves from 1 to 2 and Gamma's
    // separator from 2 to 3.
    m_combo.InsertString(0, L"Zero");
    EXPECT_EQ(m_combo.GetItemRecordOrDefault(2).m_nIndent, 5);
    EXPECT_TRUE(m_combo.GetItemRecordOrDefault(3).m_bSeparator);
    m_combo.AddString(L"Omega");  // added items get no record
    EXPECT_EQ(m_combo.GetItemRecordOrDefault(4).m_nImage, -1);

    // Alpha goes, so Beta and its indent move back from 2 to 1, while Zero at 0 still has none.
    m_combo.DeleteString(1);
    EXPECT_EQ(m_combo.GetItemRecordOrDefault(1).m_nIndent, 5);
    EXPECT_EQ(m_combo.GetItemRecordOrDefault(0).m_nIndent, 0);

    // Index 1 carried the indent of 5 just before. Two new items fill that index again, and an
    // indent of 0 shows that the old record went with the list.
    m_combo.ResetContent();
    m_combo.AddString(L"Again");
    m_combo.AddString(L"Again");
    EXPECT_EQ(m_combo.GetItemRecordOrDefault(1).m_nIndent, 0);
}

TEST_F(ComboTest, PromptAndErrorMessageGoThroughTheEdit)
{
    CreateCombo(CBS_DROPDOWN);
    EXPECT_EQ(m_combo.GetEdit()->GetSafeHwnd(), nullptr);  // nothing asked for it yet
    // Setting a prompt is what attaches the edit object to the edit window inside the combo box.
    m_combo.SetPrompt(L"Choose");
    ASSERT_NE(m_combo.GetEdit()->GetSafeHwnd(), nullptr);
    EXPECT_EQ(::GetParent(m_combo.GetEdit()->GetSafeHwnd()), m_combo.GetSafeHwnd());
    EXPECT_EQ(m_combo.GetEdit()->GetPrompt(), L"Choose");

    m_combo.SetErrorMessage(L"Unknown", RGB(200, 0, 0));
    EXPECT_EQ(m_combo.GetEdit()->GetErrorMessage(), L"Unknown");
    // The typed character goes to the window with the focus. It must clear the message in both
    // places, the combo box and its edit.
    m_combo.GetEdit()->SetFocus();
    Type(L"x");
    EXPECT_TRUE(m_combo.GetErrorMessage().IsEmpty());  // editing clears it
    EXPECT_TRUE(m_combo.GetEdit()->GetErrorMessage().IsEmpty());
}
