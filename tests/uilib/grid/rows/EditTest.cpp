// In-place editing of grid cells: the editor each item opens, the keys and presses that store or
// cancel the edit, values that do not convert, and the begin and end notifications the owner gets.

#include "tests/support/CreationRefusal.h"
#include "tests/support/FreedMemoryWatch.h"
#include "tests/support/RepeatTicksHeldBack.h"
#include "tests/uilib/controls/EditsTestSupport.h"
#include "tests/uilib/grid/GridTestSupport.h"
#include "uilib/controls/edits/ZUVIComboBox.h"
#include "uilib/controls/pickers/ZUVIDateTimeCtrl.h"
#include "uilib/controls/edits/ZUVIEdit.h"
#include "uilib/controls/edits/ZUVIMaskEdit.h"
#include "uilib/controls/edits/ZUVISpinButtonCtrl.h"
#include "uilib/grid/rows/ZUVIGridItemKinds.h"

#include <functional>

namespace edit_test
{
using namespace gridtest;

// A grid whose current cell a test can place.
class EditGrid : public CZUVIGridCtrl
{
public:
    // The grid takes the column to edit from its current cell, since EditItem is given only a row.
    // A test therefore places the current cell through this before it opens an editor.
    void MakeCurrent(CZUVIGridRow* pRow, int nColumn) { SetCurSel(CZUVIGridItemPos(pRow->GetRowId(), nColumn)); }
};

// An item with a drop-down list of options and, when asked, a spin button.
class OptionItem : public CZUVIGridItem
{
public:
    // The extra flags are OR-ed onto the ones the base constructor has set, so passing 0 gives an
    // ordinary text item and the base's own flags stay.
    OptionItem(const COleVariant& value, DWORD dwExtraFlags) : CZUVIGridItem(value) { m_dwFlags |= dwExtraFlags; }
    using CZUVIGridItem::SetSpinRange;
};

// Editors of an item's own class that count how many were made and how many ended; their memory
// is watched, so that a touch after the end shows (a FreedMemoryWatch must be alive).
struct EditorCount
{
    // Both counters are static and outlive a single editor, so a test sets them to zero before
    // each case it counts.
    static inline int nMade = 0;
    static inline int nEnded = 0;
};

// Allocation and release go through FreedMemoryWatch by the class's own operator new and delete.
// The destructor is virtual, so a delete through a base pointer such as CEdit* still finds this
// operator delete and the watch sees the release.
class CCountedEditor : public CZUVIEdit
{
public:
    CCountedEditor() { ++EditorCount::nMade; }
    ~CCountedEditor() override { ++EditorCount::nEnded; }
    static void* operator new(size_t nBytes) { return FreedMemoryWatch::Allocate(nBytes); }
    static void operator delete(void* p) { FreedMemoryWatch::Free(p); }
};

// This is the MFC habit of a control that owns itself: the object goes when its window does, so
// nobody else may delete it afterwards. CCountedEditor is the opposite case, where the creator has
// to delete it.
class CSelfDeletingEditor : public CCountedEditor
{
protected:
    void PostNcDestroy() override
    {
        CCountedEditor::PostNcDestroy();
        // This has to stay the last statement, because no member may be touched once the object is
        // gone.
        delete this;
    }
};

// The item differs from a plain one only in the editor it supplies, so the same test body can run
// with either lifetime rule by changing the template argument.
template <class Editor>
class OwnEditorItem : public CZUVIGridItem
{
public:
    using CZUVIGridItem::CZUVIGridItem;

protected:
    // A new heap object is handed out on each call. The item cannot tell from the CEdit pointer
    // whether the class deletes itself, which is what the lifetime test is about.
    CEdit* NewInPlaceEdit() override { return new Editor; }
};

// Gives the tests a grid ready for editing and small helpers to open an editor, type, click and
// wait. Tests act on m_grid and m_pRow, then read the result from the item and from the
// notifications collected in m_host.received.
class EditTest : public GridFixture
{
protected:
    static constexpr int kColumnsWidth = 300;

    // A grid of three columns with one row of three text items; the first is current.
    void SetUp() override
    {
        CreateGrid(m_grid, 3);
        m_pRow = AddTextRow(m_grid, {L"alpha", L"beta", L"gamma"});
        Relayout();
        m_grid.MakeCurrent(m_pRow, 0);
    }

    // Rows as wide as the three columns.
    void Relayout()
    {
        // The width is set first because the layout pass works from it. Tests that click or
        // compare positions read GetRect, so the layout must be current before they do.
        m_grid.GetColumnsInfo().SetTotalWidth(kColumnsWidth);
        m_grid.AdjustLayout();
    }

    // The item is looked up on each call and not cached, so after Replace this gives the new item.
    CZUVIGridItem* Item(int nColumn) const { return m_pRow->GetItem(nColumn); }

    // Puts a new item into a column of the row.
    CZUVIGridItem* Replace(int nColumn, CZUVIGridItem* pItem)
    {
        // A replaced column has a new item that has not been laid out yet, hence the layout pass
        // before it is returned. Returning the same pointer lets a caller cast it back to the
        // class it has just created.
        m_pRow->ReplaceItem(nColumn, pItem);
        Relayout();
        return pItem;
    }

    // Opens the current cell's editor as F2 does and gives it the keyboard.
    CWnd* OpenEditor(int nColumn, DWORD dwReason = CZUVIGridCtrl::kBeginF2)
    {
        // The order matters: the current cell picks the item, the reason is read when the edit
        // begins, and only then does EditItem start it. The result is null both when EditItem
        // fails and when it succeeds without opening a window, as it does for Boolean cells, so a
        // test that must tell these apart calls EditItem itself.
        m_grid.MakeCurrent(m_pRow, nColumn);
        m_grid.SetBeginEditReason(dwReason);
        if (!m_grid.EditItem(m_pRow))
            return nullptr;
        // Typed keys go to the focused window of the foreground application, so the host comes to
        // the front before the editor takes the focus.
        BringToFront(m_host.GetSafeHwnd());
        CWnd* pEditor = Item(nColumn)->GetInPlaceWnd();
        if (pEditor != nullptr)
            pEditor->SetFocus();
        return pEditor;
    }

    // A real click on a cell, not a hold: the grid's click-or-hold timer (its timer 1) cannot end
    // the click however slow the run.
    void ClickCell(CPoint ptScreen)
    {
        // The guard lives until the function returns and so covers the whole click.
        const testsupport::RepeatTicksHeldBack held(m_grid.GetSafeHwnd(), {1});
        // A failed ASSERT leaves only this helper; the calling test goes on and fails at its own
        // checks.
        ASSERT_TRUE(held.IsHooked());
        ClickAt(ptScreen);
    }

    // Replaces the editor's whole text by typing.
    static void TypeOver(CWnd* pEditor, const wchar_t* lpszText)
    {
        // Selecting from 0 to -1 marks the whole text, so the first typed character replaces it.
        // The characters go to whichever window has the focus, so the editor must have it already.
        pEditor->SendMessage(EM_SETSEL, 0, -1);
        editstest::Type(lpszText);
    }

    // Searches from the newest notification back and returns null if none matches. The result
    // points into m_host.received, so read it before further notifications are recorded.
    const Notification* Last(UINT nMessage) const
    {
        for (auto it = m_host.received.rbegin(); it != m_host.received.rend(); ++it)
        {
            if (it->nMessage == nMessage)
                return &*it;
        }
        return nullptr;
    }

    // The end notification reaches the owner only when messages are pumped, not while the edit is
    // ending, so tests wait for it. The count runs from the start of the test: a second edit needs
    // nCount 2, otherwise the first end would satisfy the wait at once.
    bool WaitForEnd(size_t nCount = 1)
    {
        return PumpUntil([&] { return m_host.Count(RUVO_GRID_ITEM_ENDINPLACEEDIT) >= nCount; });
    }

    // FormatItem gives the text as the cell shows it, which lets tests compare strings whatever
    // type the value has. The cast is there because FormatItem is not const.
    static CString TextOf(const CZUVIGridItem* pItem) { return const_cast<CZUVIGridItem*>(pItem)->FormatItem(); }

    EditGrid m_grid;
    CZUVIGridRow* m_pRow = nullptr;
};
}  // namespace edit_test

using namespace edit_test;

// Follows one complete edit: the editor opens on the stored text, Enter stores what was typed, and
// the owner hears of the begin, the change and the end in turn.
TEST_F(EditTest, EnterStoresTheTypedTextAndReportsBeginChangeAndEnd)
{
    CWnd* pEditor = OpenEditor(1);
    ASSERT_NE(pEditor, nullptr);
    EXPECT_TRUE(pEditor->IsKindOf(RUNTIME_CLASS(CZUVIEdit)));
    EXPECT_FALSE(pEditor->IsKindOf(RUNTIME_CLASS(CZUVIMaskEdit)));
    CString strText;
    pEditor->GetWindowText(strText);
    EXPECT_EQ(strText, L"beta");
    // While the edit is open the grid holds the mouse capture, so a press outside the editor
    // reaches the grid, which can then end the edit.
    EXPECT_EQ(::GetCapture(), m_grid.GetSafeHwnd());

    const Notification* pBegin = Last(RUVO_GRID_ITEM_BEGININPLACEEDIT);
    ASSERT_NE(pBegin, nullptr);
    EXPECT_EQ(pBegin->wParam, WPARAM(kGridId));
    EXPECT_EQ(pBegin->info.pItem, Item(1));
    EXPECT_EQ(pBegin->info.nRow, m_pRow->GetRowId());
    EXPECT_EQ(pBegin->info.nCol, 1);
    // In the begin and end notifications lParam carries the reason, here the one OpenEditor set
    // beforehand.
    EXPECT_EQ(pBegin->info.lParam, LPARAM(CZUVIGridCtrl::kBeginF2));

    TypeOver(pEditor, L"delta");
    SendKeys({VK_RETURN});
    ASSERT_TRUE(WaitForEnd());

    EXPECT_EQ(TextOf(Item(1)), L"delta");
    EXPECT_EQ(Item(1)->GetInPlaceWnd(), nullptr);
    EXPECT_FALSE(m_pRow->IsInPlaceEditing());
    // Capture must be given up and the focus must return to the grid, or the mouse and keyboard
    // would stay tied to an edit that is over.
    EXPECT_NE(::GetCapture(), m_grid.GetSafeHwnd());
    EXPECT_EQ(::GetFocus(), m_grid.GetSafeHwnd());
    const Notification* pChanged = Last(RUVO_GRID_ITEM_CHANGED);
    ASSERT_NE(pChanged, nullptr);
    EXPECT_EQ(pChanged->info.pItem, Item(1));
    EXPECT_EQ(pChanged->info.nCol, 1);
    const Notification* pEnd = Last(RUVO_GRID_ITEM_ENDINPLACEEDIT);
    EXPECT_EQ(pEnd->info.pItem, Item(1));
    EXPECT_EQ(pEnd->info.nCol, 1);
    EXPECT_EQ(pEnd->info.lParam, LPARAM(CZUVIGridCtrl::kEndEnter));
    // The reason is cleared once the edit has ended, so it cannot be taken for the reason of the
    // next one.
    EXPECT_EQ(m_grid.GetEndEditReason(), 0u);
}

// An editor of the item's own class ends once, whether its class deletes itself with its window or
// not: when its window cannot be made, early or late in its creation, and when the edit ends.
TEST_F(EditTest, AnEditorOfTheItemsOwnClassEndsOnce)
{
    FreedMemoryWatch freed;
    // Matches only the in-place editor: a child of the grid whose id is kInplaceEditId. For a
    // child window CREATESTRUCT carries the id in hMenu, hence the cast. Other windows created
    // meanwhile are let through.
    const auto isEditor = [hGrid = m_grid.GetSafeHwnd()](const CREATESTRUCTW& cs)
    { return cs.hwndParent == hGrid && cs.hMenu == HMENU(UINT_PTR(CZUVIGridCtrl::kInplaceEditId)); };
    const struct
    {
        const char* name;
        CZUVIGridItem* (*make)();
    } kinds[] = {
        {"counted", []() -> CZUVIGridItem* { return new OwnEditorItem<CCountedEditor>(COleVariant(L"own")); }},
        {"self-deleting",
         []() -> CZUVIGridItem* { return new OwnEditorItem<CSelfDeletingEditor>(COleVariant(L"own")); }},
    };
    for (const auto& kind : kinds)
    {
        // One item serves the two refused openings and the successful one, so a failed creation
        // must leave it able to open an editor again.
        Replace(1, kind.make());
        for (const bool bAfterLibrary : {false, true})
        {
            SCOPED_TRACE(testing::Message() << kind.name << " refused " << bAfterLibrary);
            EditorCount::nMade = EditorCount::nEnded = 0;
            {
                // The inner block ends the refusal before the counts are read. Without it the
                // successful opening further down would be refused as well.
                CreationRefusal refusal(isEditor, bAfterLibrary);
                EXPECT_EQ(OpenEditor(1), nullptr);
                EXPECT_TRUE(refusal.Refused());
            }
            EXPECT_EQ(EditorCount::nMade, 1);
            // One made and one ended is the rule for both classes. A count of 0 would mean a
            // leaked editor, and 2 would mean it was deleted by its own PostNcDestroy and again by
            // the item.
            EXPECT_EQ(EditorCount::nEnded, 1);
        }
        SCOPED_TRACE(kind.name);
        EditorCount::nMade = EditorCount::nEnded = 0;
        ASSERT_NE(OpenEditor(1), nullptr);
        // FALSE drops the text instead of storing it. The edit ends within the call, so the counts
        // can be checked without pumping messages.
        m_grid.EndEditItem(FALSE);
        EXPECT_EQ(Item(1)->GetInPlaceWnd(), nullptr);
        EXPECT_EQ(EditorCount::nMade, 1);
        EXPECT_EQ(EditorCount::nEnded, 1);
    }
    // Read after the last editor has ended, so that it covers a late touch of any editor made in
    // either loop.
    EXPECT_EQ(freed.Touches(), 0);
}

// The counterpart of the Enter test: the typed text is dropped, no change is reported, and the end
// notification still comes, with its own reason.
TEST_F(EditTest, EscapeDiscardsTheTextAndReportsTheCancel)
{
    CWnd* pEditor = OpenEditor(0);
    ASSERT_NE(pEditor, nullptr);
    TypeOver(pEditor, L"zzz");
    SendKeys({VK_ESCAPE});
    ASSERT_TRUE(WaitForEnd());

    EXPECT_EQ(TextOf(Item(0)), L"alpha");
    EXPECT_EQ(m_host.Count(RUVO_GRID_ITEM_CHANGED), 0u);
    EXPECT_EQ(Last(RUVO_GRID_ITEM_ENDINPLACEEDIT)->info.lParam, LPARAM(CZUVIGridCtrl::kEndEscape));
    EXPECT_EQ(Item(0)->GetInPlaceWnd(), nullptr);
    // A cancelled edit also counts as accepted, so this flag does not tell a stored text from a
    // discarded one.
    EXPECT_TRUE(m_grid.IsEditAccepted());
}

// Setting a value from code during an edit wins over what the user has typed: "typed" is lost and
// the editor shows "delta".
TEST_F(EditTest, SettingTheValueOfTheEditedItemReopensItsEditorOnTheNewValue)
{
    CWnd* pEditor = OpenEditor(1);
    ASSERT_NE(pEditor, nullptr);
    TypeOver(pEditor, L"typed");

    // A value of another type is refused and leaves the editor alone.
    Item(1)->SetValue(COleVariant(long(7)));
    // The item holds a string, so a long does not replace it and the same editor window stays
    // open.
    EXPECT_EQ(Item(1)->GetInPlaceWnd(), pEditor);

    Item(1)->SetValue(COleVariant(L"delta"));
    ASSERT_TRUE(Item(1)->IsInPlaceEditing());
    CString strShown;
    Item(1)->GetInPlaceWnd()->GetWindowText(strShown);
    EXPECT_EQ(strShown, L"delta");
    EXPECT_EQ(m_grid.GetBeginEditReason(), CZUVIGridCtrl::kBeginSetValue);
    // The owner is told only of changes made by the user, so a value set from code is not reported
    // as one.
    EXPECT_EQ(m_host.Count(RUVO_GRID_ITEM_CHANGED), 0u);

    // The editor is asked for again, because the pointer taken before SetValue may belong to a
    // closed window.
    Item(1)->GetInPlaceWnd()->SetFocus();
    SendKeys({VK_RETURN});
    // Two ends are expected: one from the reopening and one from Enter.
    ASSERT_TRUE(WaitForEnd(2));
    EXPECT_EQ(TextOf(Item(1)), L"delta");
}

TEST_F(EditTest, ATextThatDoesNotConvertKeepsTheEditorOpenUntilItIsFixed)
{
    // The item holds a BYTE, which takes 0 to 255, so 300 cannot be converted while 30 can.
    CZUVIGridItem* pItem = Replace(2, new CZUVIGridItem(COleVariant(BYTE(7))));
    CWnd* pEditor = OpenEditor(2);
    ASSERT_NE(pEditor, nullptr);

    TypeOver(pEditor, L"300");
    SendKeys({VK_RETURN});
    // The checks below expect that nothing happens, which cannot be waited for, so messages are
    // pumped for a fixed time to let a wrong end show up.
    PumpFor(100);
    EXPECT_EQ(pItem->GetInPlaceWnd(), pEditor);
    EXPECT_TRUE(m_pRow->IsInPlaceEditing());
    EXPECT_EQ(m_pRow->GetEditState(), 2);
    EXPECT_EQ(::GetFocus(), pEditor->GetSafeHwnd());
    EXPECT_EQ(m_host.Count(RUVO_GRID_ITEM_ENDINPLACEEDIT), 0u);
    // The old value stays whole: a refused text is not cut down or partly stored.
    EXPECT_EQ(pItem->GetValue().bVal, 7);

    TypeOver(pEditor, L"30");
    SendKeys({VK_RETURN});
    ASSERT_TRUE(WaitForEnd());
    EXPECT_EQ(pItem->GetValue().bVal, 30);
}

// Passing a mask and a template to the item is enough to get CZUVIMaskEdit; without them a string
// opens the plain CZUVIEdit.
TEST_F(EditTest, MaskedItemsOpenAMaskedEditor)
{
    Replace(1, new CZUVIGridItem(COleVariant(L"12-34"), 0, L"DD DD", L"__-__", nullptr));
    CWnd* pEditor = OpenEditor(1);
    ASSERT_NE(pEditor, nullptr);
    EXPECT_TRUE(pEditor->IsKindOf(RUNTIME_CLASS(CZUVIMaskEdit)));
    CString strText;
    pEditor->GetWindowText(strText);
    EXPECT_EQ(strText, L"12-34");
}

// Enter has two meanings while the list is down: the first press only takes the option and closes
// the list, and the second ends the edit.
TEST_F(EditTest, EnterInTheDroppedListTakesTheOptionAndASecondEnterEndsTheEdit)
{
    auto* pItem =
        static_cast<OptionItem*>(Replace(1, new OptionItem(COleVariant(L"One"), CZUVIGridItem::kFlagDropDown)));
    for (const wchar_t* lpszOption : {L"One", L"Two", L"Three"})
        pItem->AddOption(lpszOption);
    CWnd* pEditor = OpenEditor(1);
    ASSERT_NE(pEditor, nullptr);
    // The combo box is a window of its own next to the editor. It exists from the moment the edit
    // opens but stays hidden, and only its list is ever shown.
    CComboBox* pCombo = pItem->GetComboWnd();
    ASSERT_NE(pCombo, nullptr);
    EXPECT_EQ(pCombo->GetDlgCtrlID(), int(CZUVIGridCtrl::kInplaceComboId));
    EXPECT_EQ(pCombo->GetCount(), 3);
    EXPECT_FALSE(pCombo->IsWindowVisible());
    // The closed box sits above the cell's bottom edge, so that its list drops right under the cell.
    CRect rectCombo;
    pCombo->GetWindowRect(rectCombo);
    m_grid.ScreenToClient(rectCombo);
    EXPECT_EQ(rectCombo.bottom, pItem->GetRect().bottom + 1);

    SendKeys({VK_F4});
    ASSERT_TRUE(PumpUntil([&] { return pCombo->GetDroppedState() != FALSE; }));
    EXPECT_TRUE(pItem->IsButtonDroppedDown());
    // The list opens on the current value, "One", so a single Down reaches "Two".
    SendKeys({VK_DOWN, VK_RETURN});
    PumpFor(100);
    ASSERT_EQ(pItem->GetInPlaceWnd(), pEditor);
    CString strText;
    pEditor->GetWindowText(strText);
    EXPECT_EQ(strText, L"Two");
    // Taking an option already changes the item, before the edit ends.
    EXPECT_EQ(TextOf(pItem), L"Two");

    SendKeys({VK_RETURN});
    ASSERT_TRUE(WaitForEnd());
    EXPECT_EQ(TextOf(pItem), L"Two");
    EXPECT_EQ(pItem->GetComboWnd(), nullptr);
}

// A spin button is attached to the editor as its buddy, and the arrow keys turn it without leaving
// the editor.
TEST_F(EditTest, UpAndDownTurnTheSpinInsideTheEditor)
{
    auto* pItem = static_cast<OptionItem*>(Replace(2, new OptionItem(COleVariant(long(5)), CZUVIGridItem::kFlagSpin)));
    pItem->SetSpinRange(0, 6);
    CWnd* pEditor = OpenEditor(2);
    ASSERT_NE(pEditor, nullptr);
    CSpinButtonCtrl* pSpin = pItem->GetSpinWnd();
    ASSERT_NE(pSpin, nullptr);
    EXPECT_TRUE(pSpin->IsKindOf(RUNTIME_CLASS(CZUVISpinButtonCtrl)));
    EXPECT_EQ(pSpin->GetBuddy(), pEditor);

    // With the range 0 to 6 the value goes from 5 to 6, the second Up is held at 6, and Down
    // brings it back to 5. Without the upper limit it would go to 7 and end at 6.
    SendKeys({VK_UP, VK_UP, VK_DOWN});
    EXPECT_TRUE(m_pRow->IsInPlaceEditing());
    CString strText;
    pEditor->GetWindowText(strText);
    EXPECT_EQ(strText, L"5");

    SendKeys({VK_RETURN});
    ASSERT_TRUE(WaitForEnd());
    EXPECT_EQ(pItem->GetValue().lVal, 5);
}

// End notifications are read later than they are sent, so each must carry its own copy of column,
// item and reason. If they shared one record, all would show the last edit.
TEST_F(EditTest, EndNotificationsKeepTheirOwnRecordsAndLoseTheItemOfARemovedRow)
{
    // Two edits end before the owner reads any notification.
    ASSERT_NE(OpenEditor(0), nullptr);
    // The reason has to be set before EndEditItem, which puts it into the notification.
    m_grid.SetEndEditReason(CZUVIGridCtrl::kEndEscape);
    ASSERT_TRUE(m_grid.EndEditItem(FALSE));
    ASSERT_NE(OpenEditor(2), nullptr);
    m_grid.SetEndEditReason(CZUVIGridCtrl::kEndEnter);
    ASSERT_TRUE(m_grid.EndEditItem(TRUE));

    CZUVIGridRow* pOther = AddTextRow(m_grid, {L"x", L"y", L"z"});
    Relayout();
    m_grid.MakeCurrent(pOther, 1);
    m_grid.SetBeginEditReason(CZUVIGridCtrl::kBeginF2);
    ASSERT_TRUE(m_grid.EditItem(pOther));
    m_grid.SetEndEditReason(CZUVIGridCtrl::kEndEnter);
    ASSERT_TRUE(m_grid.EndEditItem(TRUE));
    // The row goes while its end notification is still waiting. The item in that record must be
    // cleared, or the owner would be handed a pointer to a deleted item.
    ASSERT_TRUE(m_grid.RemoveRowByPointer(pOther, FALSE));

    ASSERT_TRUE(WaitForEnd(3));
    std::vector<ZUVI_GRID_ITEM_INFO> ends;
    for (const Notification& notification : m_host.received)
    {
        // Begin and change notifications are in the same list, so only the ends are copied out, in
        // order of arrival.
        if (notification.nMessage == RUVO_GRID_ITEM_ENDINPLACEEDIT)
            ends.push_back(notification.info);
    }
    ASSERT_EQ(ends.size(), 3u);
    EXPECT_EQ(ends[0].pItem, Item(0));
    EXPECT_EQ(ends[0].nCol, 0);
    EXPECT_EQ(ends[0].lParam, LPARAM(CZUVIGridCtrl::kEndEscape));
    EXPECT_EQ(ends[1].pItem, Item(2));
    EXPECT_EQ(ends[1].nCol, 2);
    EXPECT_EQ(ends[1].lParam, LPARAM(CZUVIGridCtrl::kEndEnter));
    // Only the pointer is dropped; the column stays, so the owner can still see where the edit
    // took place.
    EXPECT_EQ(ends[2].pItem, nullptr);
    EXPECT_EQ(ends[2].nCol, 1);
}

// A press on another cell first tries to store the open edit. If the text is refused the press is
// used up and the editor stays; if it is stored the edit ends with its own reason.
TEST_F(EditTest, AClickOnAnotherCellStoresFirstAndIsLostWhenTheValueIsRefused)
{
    CZUVIGridItem* pItem = Replace(0, new CZUVIGridItem(COleVariant(BYTE(1))));
    CWnd* pEditor = OpenEditor(0);
    ASSERT_NE(pEditor, nullptr);
    // GetRect gives coordinates within the grid, while the click needs screen coordinates, hence
    // the conversion.
    CRect rectOther = Item(2)->GetRect();
    ASSERT_FALSE(rectOther.IsRectEmpty());
    m_grid.ClientToScreen(rectOther);

    // 999 does not fit in a BYTE, so the first click must change nothing: editor, value, capture
    // and focus all stay as they were.
    TypeOver(pEditor, L"999");
    ClickAt(rectOther.CenterPoint());
    EXPECT_EQ(pItem->GetInPlaceWnd(), pEditor);
    EXPECT_EQ(pItem->GetValue().bVal, 1);
    EXPECT_EQ(::GetCapture(), m_grid.GetSafeHwnd());
    EXPECT_EQ(::GetFocus(), pEditor->GetSafeHwnd());

    TypeOver(pEditor, L"99");
    ClickAt(rectOther.CenterPoint());
    ASSERT_TRUE(WaitForEnd());
    EXPECT_EQ(pItem->GetValue().bVal, 99);
    EXPECT_EQ(Last(RUVO_GRID_ITEM_ENDINPLACEEDIT)->info.lParam, LPARAM(CZUVIGridCtrl::kEndClickOutside));
}

// An edit begun by a character starts from that character and not from the stored text: 41 becomes
// 7, not 417.
TEST_F(EditTest, TypedCharactersReplaceTheValueAndReadOnlyTextOpensNothing)
{
    Replace(2, new CZUVIGridItem(COleVariant(long(41))));
    CWnd* pEditor = OpenEditor(2, CZUVIGridCtrl::kBeginChar);
    ASSERT_NE(pEditor, nullptr);
    // Opening with kBeginChar does not bring the character along; PushChar hands it to the open
    // editor.
    EXPECT_TRUE(m_pRow->PushChar(L'7'));
    CString strText;
    pEditor->GetWindowText(strText);
    EXPECT_EQ(strText, L"7");
    int nStart = 0;
    int nEnd = 0;
    pEditor->SendMessage(EM_GETSEL, WPARAM(&nStart), LPARAM(&nEnd));
    // The caret stands behind the character with nothing selected, so the next one typed is added
    // and does not overwrite it.
    EXPECT_EQ(nStart, 1);
    EXPECT_EQ(nEnd, 1);
    ASSERT_TRUE(m_grid.EndEditItem(FALSE));

    Item(0)->SetReadOnly(TRUE);
    // For a read-only item the null result means that no editor opened, and the row must not be
    // left in the editing state.
    EXPECT_EQ(OpenEditor(0, CZUVIGridCtrl::kBeginChar), nullptr);
    EXPECT_FALSE(m_pRow->IsInPlaceEditing());
}

TEST_F(EditTest, BooleanCellsOpenNoEditorFromTheKeyboardButTheirListFromAClick)
{
    // VT_BOOL has to be given, because a short alone would make a VT_I2 number instead of a
    // Boolean.
    CZUVIGridItem* pItem = Replace(1, new CZUVIGridItem(COleVariant(short(VARIANT_TRUE), VT_BOOL)));
    m_grid.MakeCurrent(m_pRow, 1);
    m_grid.SetBeginEditReason(CZUVIGridCtrl::kBeginF2);
    // EditItem returns TRUE although no editor opens, so its result alone does not show that an
    // edit is running.
    EXPECT_TRUE(m_grid.EditItem(m_pRow));
    EXPECT_EQ(pItem->GetInPlaceWnd(), nullptr);
    EXPECT_FALSE(m_pRow->IsInPlaceEditing());

    m_grid.SetBeginEditReason(CZUVIGridCtrl::kBeginClick);
    CPoint point = pItem->GetRect().CenterPoint();
    ASSERT_TRUE(m_grid.EditItem(m_pRow, &point));
    ASSERT_NE(pItem->GetInPlaceWnd(), nullptr);
    ASSERT_NE(pItem->GetComboWnd(), nullptr);
    EXPECT_EQ(pItem->GetComboWnd()->GetCount(), 2);
    // The editor is read-only, so the value can come only from the two choices in the list and not
    // from free text.
    EXPECT_TRUE((pItem->GetInPlaceWnd()->GetStyle() & ES_READONLY) != 0);

    // Presses the drop-down button directly, without a mouse message, and the list must be down as
    // soon as the call returns.
    m_grid.OnClickButton(CPoint(-1, -1));
    EXPECT_TRUE(pItem->GetComboWnd()->GetDroppedState());
    ASSERT_TRUE(m_grid.EndEditItem(FALSE));
    // The choices the editor added go with it.
    EXPECT_EQ(pItem->GetOptionCount(), 0);
}

// The item starts on the last option, so the double click has to wrap round from "Three" to "One".
// It has no drop-down flag; the options alone are enough.
TEST_F(EditTest, DoubleClickCyclesThroughTheOptions)
{
    auto* pItem = static_cast<OptionItem*>(Replace(1, new OptionItem(COleVariant(L"Three"), 0)));
    for (const wchar_t* lpszOption : {L"One", L"Two", L"Three"})
        pItem->AddOption(lpszOption);
    ASSERT_NE(OpenEditor(1), nullptr);
    EXPECT_TRUE(pItem->OnDblClick(pItem->GetRect().CenterPoint()));
    EXPECT_EQ(TextOf(pItem), L"One");
    EXPECT_EQ(m_host.Count(RUVO_GRID_ITEM_CHANGED), 1u);
}

TEST_F(EditTest, F2OpensTheEditorOfEachKindOfCell)
{
    struct Case
    {
        const char* name;
        // std::function lets each case return its own item class, because a pointer to a derived
        // item converts to CZUVIGridItem*.
        std::function<CZUVIGridItem*()> make;
        CRuntimeClass* editor;
        bool combo;
        bool spin;
    };
    const Case cases[] = {
        {"text", [] { return new CZUVIGridItem(COleVariant(L"t")); }, RUNTIME_CLASS(CZUVIEdit), false, false},
        {"masked", [] { return new CZUVIGridItem(COleVariant(L"12"), 0, L"DD", L"__", nullptr); },
         RUNTIME_CLASS(CZUVIMaskEdit), false, false},
        {"options",
         []
         {
             auto* pItem = new OptionItem(COleVariant(L"a"), CZUVIGridItem::kFlagDropDown);
             pItem->AddOption(L"a");
             pItem->AddOption(L"b");
             return pItem;
         },
         RUNTIME_CLASS(CZUVIEdit), true, false},
        {"spin", [] { return new OptionItem(COleVariant(long(3)), CZUVIGridItem::kFlagSpin); },
         RUNTIME_CLASS(CZUVIEdit), false, true},
        {"date-time", [] { return new CZUVIGridDateTimeItem; }, RUNTIME_CLASS(CZUVIDateTimeCtrl), false, false},
        {"colour", [] { return new CZUVIGridColorItem; }, RUNTIME_CLASS(CZUVIMaskEdit), false, false},
    };
    BringToFront(m_host.GetSafeHwnd());
    for (const Case& c : cases)
    {
        CZUVIGridItem* pItem = Replace(1, c.make());
        m_grid.MakeCurrent(m_pRow, 1);
        // F2 is handled by the grid, so the grid must have the focus before the key is sent.
        m_grid.SetFocus();
        // The count keeps growing over the cases, so each one waits for one end more than there
        // were when it began.
        const size_t nEnds = m_host.Count(RUVO_GRID_ITEM_ENDINPLACEEDIT);
        SendKeys({VK_F2});
        CWnd* pEditor = pItem->GetInPlaceWnd();
        ASSERT_NE(pEditor, nullptr) << c.name;
        EXPECT_TRUE(pEditor->IsKindOf(c.editor)) << c.name;
        EXPECT_EQ(pItem->GetComboWnd() != nullptr, c.combo) << c.name;
        EXPECT_EQ(pItem->GetSpinWnd() != nullptr, c.spin) << c.name;
        // The focus may be on the editor itself or on a child window within it, and both mean that
        // the keyboard is in the editor.
        EXPECT_TRUE(::GetFocus() == pEditor->GetSafeHwnd() || ::IsChild(pEditor->GetSafeHwnd(), ::GetFocus()))
            << c.name;
        SendKeys({VK_ESCAPE});
        ASSERT_TRUE(WaitForEnd(nEnds + 1)) << c.name;
        EXPECT_EQ(pItem->GetInPlaceWnd(), nullptr) << c.name;
    }
}

// Here the real input path is used, without OpenEditor: one typed character both opens the editor
// and becomes its text.
TEST_F(EditTest, TypingOrClickingTheCurrentCellOpensItsEditor)
{
    BringToFront(m_host.GetSafeHwnd());
    Replace(2, new CZUVIGridItem(COleVariant(long(41))));
    m_grid.MakeCurrent(m_pRow, 2);
    m_grid.SetFocus();
    editstest::Type(L"7");
    CWnd* pEditor = Item(2)->GetInPlaceWnd();
    ASSERT_NE(pEditor, nullptr);
    CString strText;
    pEditor->GetWindowText(strText);
    EXPECT_EQ(strText, L"7");
    EXPECT_EQ(Last(RUVO_GRID_ITEM_BEGININPLACEEDIT)->info.lParam, LPARAM(CZUVIGridCtrl::kBeginChar));
    SendKeys({VK_RETURN});
    ASSERT_TRUE(WaitForEnd());
    EXPECT_EQ(Item(2)->GetValue().lVal, 7);

    CRect rectCell = Item(0)->GetRect();
    m_grid.ClientToScreen(rectCell);
    ClickCell(rectCell.CenterPoint());
    // The editor need not be open when the click returns, so the test waits for it instead of
    // checking once.
    ASSERT_TRUE(PumpUntil([&] { return Item(0)->GetInPlaceWnd() != nullptr; }));
    EXPECT_EQ(Last(RUVO_GRID_ITEM_BEGININPLACEEDIT)->info.nCol, 0);
}

// A check cell changes its value straight away and never opens an editor, so each toggle is a
// finished change.
TEST_F(EditTest, ACheckCellTogglesByClickAndBySpace)
{
    BringToFront(m_host.GetSafeHwnd());
    auto* pCheck = static_cast<CZUVIGridCheckItem*>(Replace(1, new CZUVIGridCheckItem(FALSE)));
    CRect rectCell = pCheck->GetRect();
    m_grid.ClientToScreen(rectCell);
    ClickCell(rectCell.CenterPoint());
    EXPECT_EQ(pCheck->GetCheck(), 1);
    // The click also makes the cell current, which is why Space acts on it afterwards.
    EXPECT_EQ(m_grid.GetCurSelItem(), pCheck);
    EXPECT_EQ(pCheck->GetInPlaceWnd(), nullptr);

    m_grid.SetFocus();
    SendKeys({VK_SPACE});
    EXPECT_EQ(pCheck->GetCheck(), 0);
    SendKeys({VK_SPACE});
    EXPECT_EQ(pCheck->GetCheck(), 1);
    // One click and two presses of Space take the state from 0 to 1, 0 and 1 again, and each step
    // is reported once.
    EXPECT_EQ(m_host.Count(RUVO_GRID_ITEM_CHANGED), 3u);
    EXPECT_EQ(pCheck->GetInPlaceWnd(), nullptr);
}

// Moving the focus away acts like Enter: a text that converts is stored and ends the edit, and one
// that does not keeps the editor open and brings the focus back.
TEST_F(EditTest, FocusLeavingTheEditorStoresTheValueOrComesBackWhenItIsRefused)
{
    CZUVIGridItem* pItem = Replace(0, new CZUVIGridItem(COleVariant(BYTE(1))));
    CWnd* pEditor = OpenEditor(0);
    ASSERT_NE(pEditor, nullptr);
    TypeOver(pEditor, L"300");
    m_host.SetFocus();
    // Time for the focus to come back, since the return need not happen inside SetFocus.
    PumpFor(50);
    EXPECT_EQ(pItem->GetInPlaceWnd(), pEditor);
    EXPECT_EQ(::GetFocus(), pEditor->GetSafeHwnd());
    EXPECT_EQ(pItem->GetValue().bVal, 1);

    TypeOver(pEditor, L"42");
    m_host.SetFocus();
    ASSERT_TRUE(WaitForEnd());
    EXPECT_EQ(pItem->GetValue().bVal, 42);
    EXPECT_EQ(Last(RUVO_GRID_ITEM_ENDINPLACEEDIT)->info.lParam, LPARAM(CZUVIGridCtrl::kEndFocusLost));
    EXPECT_NE(::GetCapture(), m_grid.GetSafeHwnd());
}

TEST_F(EditTest, AGridThatFollowsTheThemeThemesItsListAndSpin)
{
    // The theme is switched on before the edit, so the list and the spin button are created with
    // it.
    m_grid.SetVisualManagerColorTheme(TRUE, FALSE);
    ASSERT_TRUE(m_grid.IsVisualManagerStyle());
    // Both flags together give one editor a list and a spin button, so a single edit covers both.
    auto* pItem = static_cast<OptionItem*>(
        Replace(1, new OptionItem(COleVariant(long(2)), CZUVIGridItem::kFlagDropDown | CZUVIGridItem::kFlagSpin)));
    pItem->AddOption(L"2");
    ASSERT_NE(OpenEditor(1), nullptr);
    // DYNAMIC_DOWNCAST gives null for another class, so the check after it also proves that the
    // library's own combo box is used.
    auto* pCombo = DYNAMIC_DOWNCAST(CZUVIComboBox, pItem->GetComboWnd());
    ASSERT_NE(pCombo, nullptr);
    EXPECT_TRUE((pCombo->GetStyle() & CBS_OWNERDRAWFIXED) != 0);
    EXPECT_TRUE(pCombo->IsVisualManagerStyle());
    auto* pSpin = DYNAMIC_DOWNCAST(CZUVISpinButtonCtrl, pItem->GetSpinWnd());
    ASSERT_NE(pSpin, nullptr);
    EXPECT_TRUE(pSpin->IsVisualManagerStyle());
}

// Vertical scrolling stores the typed text, while horizontal scrolling and resizing drop it.
TEST_F(EditTest, ScrollingAndResizingEndTheEditAsTheirReasonsSay)
{
    struct Case
    {
        UINT nMessage;
        LPARAM lReason;
        const wchar_t* lpszKept;
    } cases[] = {
        {WM_VSCROLL, LPARAM(CZUVIGridCtrl::kEndScrolled), L"typed"},
        {WM_HSCROLL, LPARAM(CZUVIGridCtrl::kEndLayoutChanged), L"beta"},
        {WM_SIZE, LPARAM(CZUVIGridCtrl::kEndLayoutChanged), L"beta"},
    };
    size_t nEnds = 0;
    for (const Case& c : cases)
    {
        // The vertical scroll case leaves "typed" in the item, so each round puts "beta" back. No
        // editor is open at this point, so the call does not reopen one.
        Item(1)->SetValue(COleVariant(L"beta"), FALSE);
        CWnd* pEditor = OpenEditor(1);
        ASSERT_NE(pEditor, nullptr);
        TypeOver(pEditor, L"typed");
        // A real change of size is needed, because SetWindowPos sends WM_SIZE only when the size
        // differs. The scroll cases can share one code, as SB_LINEDOWN and SB_LINERIGHT have the
        // same value.
        if (c.nMessage == WM_SIZE)
            m_grid.SetWindowPos(nullptr, 0, 0, 470, 270, SWP_NOMOVE | SWP_NOZORDER);
        else
            m_grid.SendMessage(c.nMessage, MAKEWPARAM(SB_LINEDOWN, 0), 0);
        ASSERT_TRUE(WaitForEnd(++nEnds));
        EXPECT_FALSE(m_pRow->IsInPlaceEditing());
        EXPECT_EQ(TextOf(Item(1)), c.lpszKept);
        EXPECT_EQ(Last(RUVO_GRID_ITEM_ENDINPLACEEDIT)->info.lParam, c.lReason);
    }
}

namespace edit_test
{
// A frame with accelerators on the editing keys: it records the commands they reach it with.
class ShortcutFrame : public CFrameWnd
{
public:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        // Windows marks a command from an accelerator with 1 in the high word and a zero lParam.
        // Menu commands have 0 there and control notifications carry a window handle, so neither
        // is recorded.
        if (lParam == 0 && HIWORD(wParam) == 1)
            commands.push_back(LOWORD(wParam));
        return CFrameWnd::OnCommand(wParam, lParam);
    }
    // The test owns the frame: its window's end must not delete it.
    void PostNcDestroy() override {}

    std::vector<UINT> commands;
};

// A key pressed with a modifier held until the key has been handled (the editing shortcuts read
// the keyboard as it is, not as it was when the key went down).
void PressWithModifier(WORD wModifier, WORD wVk)
{
    if (wModifier != 0)
        editstest::SendKey(wModifier);
    // Both the press and the release of the key are sent before messages are pumped, while the
    // modifier goes up only afterwards.
    editstest::SendKey(wVk);
    editstest::SendKey(wVk, KEYEVENTF_KEYUP);
    editstest::PumpFor(80);
    if (wModifier != 0)
        editstest::SendKey(wModifier, KEYEVENTF_KEYUP);
    // Lets the release of the modifier be handled, so that it does not affect the next key.
    editstest::PumpFor(40);
}

// A fixture without the grid of EditTest, because these tests need a frame window with an
// accelerator table as the grid's parent.
class EditShortcutTest : public GridFixture
{
};
}  // namespace edit_test

// The frame claims the same keys as the editor. Each must act in the editor and not reach the
// frame as a command, while a key the editor does not use still gets there.
TEST_F(EditShortcutTest, TheEditorsClipboardAndEditKeysAreDoneInTheEditorBeforeTheFramesAccelerators)
{
    constexpr UINT kFrameCommand = 0x9100;
    constexpr UINT kUnrelated = 0x91FF;
    const WORD shortcuts[][2] = {{VK_CONTROL, 'A'}, {VK_CONTROL, 'C'},     {VK_CONTROL, 'V'},     {VK_CONTROL, 'X'},
                                 {VK_CONTROL, 'Z'}, {VK_SHIFT, VK_INSERT}, {VK_SHIFT, VK_DELETE}, {0, VK_DELETE}};
    std::vector<ACCEL> table;
    for (const auto& shortcut : shortcuts)
    {
        const BYTE fModifier = shortcut[0] == VK_CONTROL ? FCONTROL : shortcut[0] == VK_SHIFT ? FSHIFT : 0;
        // The command id is the base plus the position in the table, so Ctrl+V at index 2 is
        // 0x9102 and a command that slips through tells which key it was. The eight ids end at
        // 0x9107, well below kUnrelated.
        table.push_back({BYTE(FVIRTKEY | fModifier), shortcut[1], WORD(kFrameCommand + table.size())});
    }
    table.push_back({BYTE(FVIRTKEY | FCONTROL), 'B', WORD(kUnrelated)});

    ShortcutFrame frame;
    ASSERT_TRUE(frame.Create(nullptr, L"Grid shortcuts", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(80, 80, 560, 380)));
    // CFrameWnd looks keys up in m_hAccelTable while it pre-translates messages, so setting the
    // member is all that is needed to make the accelerators work.
    frame.m_hAccelTable = ::CreateAcceleratorTableW(table.data(), int(table.size()));
    EditGrid grid;
    grid.InsertColumn(0, L"Name", 200);
    ASSERT_TRUE(grid.Create(WS_CHILD | WS_VISIBLE, CRect(10, 10, 400, 200), &frame, 1));
    CZUVIGridRow* pRow = AddTextRow(grid, {L"alpha"});
    grid.AdjustLayout();
    grid.MakeCurrent(pRow, 0);
    BringToFront(frame.GetSafeHwnd());
    grid.SetBeginEditReason(CZUVIGridCtrl::kBeginF2);
    ASSERT_TRUE(grid.EditItem(pRow));
    CWnd* pEditor = pRow->GetItem(0)->GetInPlaceWnd();
    ASSERT_NE(pEditor, nullptr);
    pEditor->SetFocus();

    // Each step selects some text, presses one shortcut and leaves the text shown.
    struct Step
    {
        // The steps build on each other and on the clipboard, so their order is fixed. Ctrl+C
        // copies "alpha", which Ctrl+V adds at position 5. Later Ctrl+X cuts "l", leaving "pha",
        // and Shift+Insert puts it at position 3 to give "phal"; Shift+Delete then cuts the "p"
        // and leaves "hal".
        int nSelStart, nSelEnd;
        WORD wModifier, wVk;
        const wchar_t* lpszText;
    } steps[] = {
        {0, 0, VK_CONTROL, 'A', L"alpha"},      {0, 5, VK_CONTROL, 'C', L"alpha"},
        {5, 5, VK_CONTROL, 'V', L"alphaalpha"}, {5, 5, VK_CONTROL, 'Z', L"alpha"},
        {0, 1, 0, VK_DELETE, L"lpha"},          {0, 1, VK_CONTROL, 'X', L"pha"},
        {3, 3, VK_SHIFT, VK_INSERT, L"phal"},   {0, 1, VK_SHIFT, VK_DELETE, L"hal"},
    };
    for (const Step& step : steps)
    {
        pEditor->SendMessage(EM_SETSEL, step.nSelStart, step.nSelEnd);
        PressWithModifier(step.wModifier, step.wVk);
        CString strText;
        pEditor->GetWindowText(strText);
        EXPECT_EQ(strText, step.lpszText) << "key " << step.wVk;
    }
    DWORD dwStart = 0, dwEnd = 0;
    // Ctrl+A does not change the text, so it is checked by the selection. That is first collapsed
    // to the start, so the range 0 to 3 over "hal" can come only from the key.
    pEditor->SendMessage(EM_SETSEL, 0, 0);
    PressWithModifier(VK_CONTROL, 'A');
    pEditor->SendMessage(EM_GETSEL, WPARAM(&dwStart), LPARAM(&dwEnd));
    EXPECT_EQ(dwStart, 0u);
    EXPECT_EQ(dwEnd, 3u);
    EXPECT_TRUE(frame.commands.empty());

    // Other accelerators still reach the frame while the editor is open.
    PressWithModifier(VK_CONTROL, 'B');
    // Exactly one command is expected, the one that belongs to Ctrl+B, and the edit goes on after
    // it.
    EXPECT_EQ(frame.commands, std::vector<UINT>{kUnrelated});
    EXPECT_TRUE(pRow->IsInPlaceEditing());

    // The edit is ended while the grid and the frame still have their windows.
    grid.EndEditItem(FALSE);
    ::DestroyAcceleratorTable(frame.m_hAccelTable);
    // The handle is no longer valid once the table is destroyed, so it is cleared before the frame
    // handles its last messages.
    frame.m_hAccelTable = nullptr;
    // The window is destroyed while both objects on the stack are still alive; the grid's window
    // goes with it as its child.
    frame.DestroyWindow();
}
