// Grid rows and the row list: the tree kept in pre-order, expanding and collapsing with multi-line
// children, numbering, insertion, removal with descendants, copies and the row's texts.

#include "tests/uilib/grid/GridTestSupport.h"

namespace grid_row_test
{
using namespace gridtest;

// A group row that counts its expand hooks.
class CCountingRow : public CZUVIGridRow
{
public:
    CCountingRow() : CZUVIGridRow(CString(L"group")) {}
    // Counts collapses as well as expansions, since OnExpand runs for both and ignores its
    // argument here.
    int expandCalls = 0;

protected:
    void OnExpand(BOOL) override { ++expandCalls; }
};

// A grid without a window holding top-level rows, each with data equal to its first position.
class RowTree
{
public:
    RowTree()
    {
        m_grid.InsertColumn(0, L"c", 100);
        m_grid.singleLineRows = FALSE;
    }

    // The row comes back loose: the caller must add it to the grid or to a parent, or hand it to
    // DestroyRow. The same goes for Leaf.
    CZUVIGridRow* Group(DWORD_PTR dwData)
    {
        CZUVIGridRow* pRow = m_grid.CreateGroupRow(L"g");
        pRow->SetData(dwData);
        return pRow;
    }
    // A row of nLines lines counts nLines - 1 extra lines in the grid's totals, so Leaf(1, 3) adds
    // 2. With one line it is an ordinary row with a single item.
    CZUVIGridRow* Leaf(DWORD_PTR dwData, int nLines = 1)
    {
        CZUVIGridRow* pRow = nLines > 1 ? m_grid.CreateMultiLineRow(nLines) : m_grid.CreateRow(1);
        pRow->SetData(dwData);
        return pRow;
    }
    // The row data in row-list order.
    std::vector<DWORD_PTR> Order()
    {
        // Row numbers are brought up to date by the layout, so calling Order() also renumbers the
        // rows. A test that looks at numbers before the layout must do so before it calls this.
        m_grid.AdjustLayout();
        std::vector<DWORD_PTR> order;
        for (int i = 0; i < m_grid.GetRowCount(); ++i)
            order.push_back(m_grid.GetRow(i)->GetData());
        return order;
    }

    CTestGrid m_grid;
};
}  // namespace grid_row_test

using namespace grid_row_test;

TEST(GridRows, SubRowsKeepTheRowListInPreOrder)
{
    RowTree tree;
    CZUVIGridCtrl& grid = tree.m_grid;
    CZUVIGridRow* pTop = tree.Group(1);
    grid.AddRow(pTop, FALSE);
    CZUVIGridRow* pInner = tree.Group(2);
    ASSERT_TRUE(pTop->AddSubRow(pInner, FALSE));
    ASSERT_TRUE(pTop->AddSubRow(tree.Leaf(3), FALSE));
    for (DWORD_PTR dwData : {21, 22, 23})
        ASSERT_TRUE(pInner->AddSubRow(tree.Leaf(dwData), FALSE));
    // Row 3 is already in the list when 21 to 23 arrive, so they have to be inserted before it;
    // appending them would break the pre-order.
    grid.AddRow(tree.Leaf(9), FALSE);
    EXPECT_EQ(tree.Order(), (std::vector<DWORD_PTR>{1, 2, 21, 22, 23, 3, 9}));
    EXPECT_EQ(pTop->GetSubRowCount(FALSE), 2);
    // TRUE counts the whole subtree: 2, 3, 21, 22 and 23. FALSE counts only the direct children 2
    // and 3.
    EXPECT_EQ(pTop->GetSubRowCount(TRUE), 5);
    EXPECT_EQ(grid.FindRowByData(22, TRUE)->GetHierarchyLevel(), 2);
    // With FALSE the search stays among the top-level rows, and 22 lies two levels down.
    EXPECT_EQ(grid.FindRowByData(22, FALSE), nullptr);
    EXPECT_EQ(grid.FindRowByData(9, FALSE)->GetHierarchyLevel(), 0);
    EXPECT_EQ(pTop->FindSubRowByData(23)->GetParent(), pInner);
    EXPECT_TRUE(grid.FindRowByData(23, TRUE)->IsSubRowOf(pTop));

    // A child of the top row goes after its last descendant (position 5), the next after it.
    ASSERT_TRUE(pTop->AddSubRow(tree.Leaf(4), FALSE));
    EXPECT_EQ(tree.Order(), (std::vector<DWORD_PTR>{1, 2, 21, 22, 23, 3, 4, 9}));
    // Behind a reference: after the child that holds it, with that child's descendants.
    ASSERT_TRUE(pTop->InsertSubRow(tree.Leaf(5), grid.FindRowByData(22, TRUE), FALSE, FALSE));
    // At the head: right after the parent.
    ASSERT_TRUE(pInner->InsertSubRow(tree.Leaf(20), nullptr, FALSE, TRUE));
    // Row 22 is not a child of the top row but lies inside its child 2, so row 5 goes behind the
    // whole of 2, after 23. Row 20 goes straight behind its parent 2.
    EXPECT_EQ(tree.Order(), (std::vector<DWORD_PTR>{1, 2, 20, 21, 22, 23, 5, 3, 4, 9}));
    EXPECT_EQ(pTop->GetSubRow(1)->GetData(), DWORD_PTR(5));
    EXPECT_EQ(pInner->GetSubRow(0)->GetData(), DWORD_PTR(20));
    EXPECT_EQ(pTop->GetSubRow(9), nullptr);

    // Refused: an ordinary row takes no children, and a reference outside the row's tree would
    // break the pre-order. The refused row stays the caller's.
    for (CZUVIGridRow* pParent : {grid.FindRowByData(9, FALSE), pInner})
    {
        // Row 9 is an ordinary row and refuses any child. pInner is a group, but the reference row
        // 3 is its sibling and not part of its subtree.
        CZUVIGridRow* pLoose = tree.Leaf(77);
        EXPECT_FALSE(pParent->InsertSubRow(pLoose, grid.FindRowByData(3, TRUE), FALSE, FALSE));
        EXPECT_EQ(pLoose->GetParent(), nullptr);
        grid.DestroyRow(pLoose);
    }
    // The rows listed above and nothing else: a refused insertion must leave no trace in the list.
    EXPECT_EQ(grid.GetRowCount(), 10);
}

TEST(GridRows, CollapsingTakesTheChildrensExtraLinesOff)
{
    RowTree tree;
    CZUVIGridCtrl& grid = tree.m_grid;
    auto* pParent = new CCountingRow;
    grid.AddRow(pParent, FALSE);
    ASSERT_TRUE(pParent->AddSubRow(tree.Leaf(1, 3), FALSE));
    ASSERT_TRUE(pParent->AddSubRow(tree.Leaf(2, 3), FALSE));
    ASSERT_TRUE(pParent->AddSubRow(tree.Leaf(3), FALSE));
    grid.AddRow(tree.Leaf(4, 2), FALSE);
    // Two children of three lines give 2 + 2, the single-line child 0, and the two-line top-level
    // row 1.
    EXPECT_EQ(grid.GetExtraLinesTotal(), 5);

    pParent->Expand(FALSE);
    // The children's 4 extra lines go and only the top-level row's 1 is left.
    EXPECT_EQ(grid.GetExtraLinesTotal(), 1);
    EXPECT_EQ(pParent->expandCalls, 1);
    // Collapsing a collapsed row does nothing. Taking the 4 lines off a second time would make the
    // total negative.
    pParent->Expand(FALSE);
    EXPECT_EQ(pParent->expandCalls, 1);

    // Hidden children keep their numbers; only shown rows count, with their extra lines.
    EXPECT_EQ(grid.GetVisibleRowCount(FALSE), 5);
    // Only the parent and the last top-level row are shown; the three children are hidden.
    EXPECT_EQ(grid.GetVisibleRowCount(TRUE), 2);
    EXPECT_EQ(grid.GetShownExtraLinesTotal(), 1);
    grid.AdjustLayout();
    // The parent is 0 and its children are 1 to 3, so the last child keeps number 3 even while it
    // is hidden.
    EXPECT_EQ(grid.FindRowByData(3, TRUE)->GetRowId(), 3);

    pParent->Expand(TRUE);
    EXPECT_EQ(grid.GetExtraLinesTotal(), 5);
    EXPECT_EQ(pParent->expandCalls, 2);
    EXPECT_EQ(grid.GetVisibleRowCount(TRUE), 5);
    EXPECT_EQ(grid.GetShownExtraLinesTotal(), 5);

    // A row without children never expands or collapses.
    auto* pEmpty = new CCountingRow;
    // Without children there is nothing to hide, so the row keeps its expanded state and the hook
    // is not called.
    grid.AddRow(pEmpty, FALSE);
    pEmpty->Expand(FALSE);
    EXPECT_TRUE(pEmpty->IsExpanded());
    EXPECT_EQ(pEmpty->expandCalls, 0);

    // A child added while its parent is collapsed counts once it shows.
    pParent->Expand(FALSE);
    ASSERT_TRUE(pParent->AddSubRow(tree.Leaf(5, 2), FALSE));
    EXPECT_EQ(grid.GetExtraLinesTotal(), 1);
    pParent->Expand(TRUE);
    // The new child's one extra line joins the earlier 5 only now that it is shown.
    EXPECT_EQ(grid.GetExtraLinesTotal(), 6);

    // Rows that go take their lines with them, collapsed or not.
    pParent->Expand(FALSE);
    // The parent and its four children make 5 rows. Their extra lines left the total when the
    // parent collapsed, so the removal must not subtract them again: the 1 of the remaining
    // two-line row stays.
    EXPECT_EQ(grid.RemoveRow(0, FALSE), 5);
    EXPECT_EQ(grid.GetExtraLinesTotal(), 1);
    grid.RemoveAll();
    EXPECT_EQ(grid.GetExtraLinesTotal(), 0);
}

TEST(GridRows, FlagsTakeAnyTrueValue)
{
    RowTree tree;
    CZUVIGridCtrl& grid = tree.m_grid;
    auto* pParent = new CCountingRow;
    grid.AddRow(pParent, FALSE);
    CZUVIGridRow* pChild = tree.Leaf(1, 3);
    ASSERT_TRUE(pParent->AddSubRow(pChild, FALSE));
    // What callers pass for TRUE besides 1: a flag test's result, a count, all bits set.
    for (const BOOL bTrue : {BOOL(2), BOOL(0x100), BOOL(-1)})
    {
        // Each value breaks a careless way of storing a flag: 2 has its lowest bit clear, 0x100
        // has its lowest byte clear, and -1 has all bits set and is unequal to TRUE.
        SCOPED_TRACE(bTrue);
        pChild->Select(bTrue);
        EXPECT_TRUE(pChild->IsSelected());
        pChild->Select(FALSE);
        EXPECT_FALSE(pChild->IsSelected());
        // Switched off first, so that the check below proves that bTrue switched it on.
        pChild->EnableLook(FALSE);
        pChild->EnableLook(bTrue);
        EXPECT_TRUE(pChild->IsEnabledLook());
        pChild->SetDirectInput(FALSE);
        pChild->SetDirectInput(bTrue);
        EXPECT_TRUE(pChild->IsDirectInput());

        pParent->Expand(FALSE);
        EXPECT_EQ(grid.GetExtraLinesTotal(), 0);
        pParent->Expand(bTrue);
        EXPECT_TRUE(pParent->IsExpanded());
        // The child has three lines, so expanding brings back 2 extra lines.
        EXPECT_EQ(grid.GetExtraLinesTotal(), 2);
        // Expanded already, whatever value said so.
        const int nCalls = pParent->expandCalls;
        // If the state were compared with TRUE by value, 2 and 1 would look different, and this
        // call would run the hook and add the 2 lines again.
        pParent->Expand(TRUE);
        EXPECT_EQ(pParent->expandCalls, nCalls);
        EXPECT_EQ(grid.GetExtraLinesTotal(), 2);
    }
}

TEST(GridRows, InsertedRowsAreNumberedAtOnceAndTheRestAtTheNextLayout)
{
    RowTree tree;
    CTestGrid& grid = tree.m_grid;
    for (DWORD_PTR dwData = 0; dwData < 4; ++dwData)
        grid.AddRow(tree.Leaf(dwData), FALSE);
    grid.AdjustLayout();
    // This row has number 2 now and is pushed to position 3 by the insertion below.
    CZUVIGridRow* pBelow = grid.GetRow(2);

    EXPECT_EQ(grid.InsertRowAfter(1, tree.Leaf(10), FALSE), 2);
    // Until the next layout the row keeps its old number, so for a while it shares 2 with the new
    // row. GetRow goes by position and already finds the new one there.
    EXPECT_EQ(pBelow->GetRowId(), 2);
    EXPECT_EQ(grid.GetRow(2)->GetData(), DWORD_PTR(10));
    grid.AdjustLayout();
    EXPECT_EQ(pBelow->GetRowId(), 3);
    EXPECT_EQ(tree.Order(), (std::vector<DWORD_PTR>{0, 1, 10, 2, 3}));

    // Outside the list: after appends, before puts the row at the head.
    EXPECT_EQ(grid.InsertRowAfter(99, tree.Leaf(11), FALSE), 5);
    EXPECT_EQ(grid.InsertRowBefore(-1, tree.Leaf(12), FALSE), 0);
    // The list is 12, 0, 1, 10, 2, 3, 11 at this point, so position 3 holds row 10 and the new row
    // goes in front of it.
    EXPECT_EQ(grid.InsertRowBefore(3, tree.Leaf(13), FALSE), 3);
    EXPECT_EQ(tree.Order(), (std::vector<DWORD_PTR>{12, 0, 1, 13, 10, 2, 3, 11}));
    // One step before the first row and one past the last: both give null.
    for (int nIndex : {-1, grid.GetRowCount()})
        EXPECT_EQ(grid.GetRow(nIndex), nullptr);
    // Headers count from one, so position 3 shows 4. A row outside the list has no number to show
    // and gets an empty text.
    EXPECT_EQ(grid.GetRowHeaderText(grid.GetRow(3)), CString(L"4"));
    CZUVIGridRow* pDetached = tree.Leaf(99);
    EXPECT_TRUE(grid.GetRowHeaderText(pDetached).IsEmpty());
    grid.DestroyRow(pDetached);
}

TEST(GridRows, RemoveRowTakesTheDescendantsAlong)
{
    RowTree tree;
    CTestGrid& grid = tree.m_grid;
    grid.AddRow(tree.Leaf(0), FALSE);
    CZUVIGridRow* pParent = tree.Group(1);
    grid.AddRow(pParent, FALSE);
    CZUVIGridRow* pInner = tree.Group(2);
    pParent->AddSubRow(pInner, FALSE);
    pInner->AddSubRow(tree.Leaf(3), FALSE);
    pParent->AddSubRow(tree.Leaf(4), FALSE);
    grid.AddRow(tree.Leaf(5), FALSE);
    grid.AdjustLayout();
    // The current item lies in a grandchild of the row to be removed, so the removal must let go
    // of it; the grid would otherwise keep a pointer to an item that went with its row.
    grid.SetCurrentItem(grid.FindRowByData(3, TRUE)->GetItem(0));

    // The result counts the row and all its descendants: 1, 2, 3 and 4.
    EXPECT_EQ(grid.RemoveRow(1, FALSE), 4);
    EXPECT_EQ(grid.GetCurSelItem(), nullptr);
    EXPECT_EQ(tree.Order(), (std::vector<DWORD_PTR>{0, 5}));
    // Row 5 has moved up from position 5 to 1 and is numbered to match.
    EXPECT_EQ(grid.GetRow(1)->GetRowId(), 1);
    // Only positions 0 and 1 are left, so 2 and -1 lie outside the list and remove nothing.
    EXPECT_EQ(grid.RemoveRow(2, FALSE), 0);
    EXPECT_EQ(grid.RemoveRow(-1, FALSE), 0);

    // Removing one row of a tree by its place leaves its children as top-level rows.
    CZUVIGridRow* pGroup = tree.Group(6);
    grid.AddRow(pGroup, FALSE);
    pGroup->AddSubRow(tree.Leaf(7), FALSE);
    // Unlike RemoveRow, this takes out just the row at position 2, the group 6. Its child 7 stays
    // in the list and loses its parent.
    ASSERT_TRUE(grid.RemoveRowNode(2, FALSE));
    CZUVIGridRow* pOrphan = grid.FindRowByData(7, FALSE);
    ASSERT_NE(pOrphan, nullptr);
    EXPECT_EQ(pOrphan->GetParent(), nullptr);
    EXPECT_FALSE(grid.RemoveRowNode(5, FALSE));

    // Group rows made by grouping are left to the grouping.
    CZUVIGridRow* pGroupBy = tree.Group(8);
    pGroupBy->SetFlags(CZUVIGridRow::kFlagGroupByRow);
    grid.AddRow(pGroupBy, FALSE);
    // The flag alone makes the grid refuse, and row 8 is still listed below. The orphan is an
    // ordinary row and goes.
    EXPECT_FALSE(grid.RemoveRowByPointer(pGroupBy, FALSE));
    EXPECT_TRUE(grid.RemoveRowByPointer(pOrphan, FALSE));
    EXPECT_EQ(tree.Order(), (std::vector<DWORD_PTR>{0, 5, 8}));

    grid.RemoveAll();
    EXPECT_EQ(grid.GetRowCount(), 0);
    EXPECT_EQ(grid.GetRow(0), nullptr);
}

// Sorted, the rows are removed from the display list: a parent still takes its descendants along,
// whether it goes by its index or as a selected row.
TEST(GridRows, RemovingASortedParentTakesTheDescendantsAlong)
{
    for (const BOOL bBySelection : {FALSE, TRUE})
    {
        SCOPED_TRACE(bBySelection ? "selected" : "by index");
        // A fresh tree for each pass, since the first pass removes the rows that the second needs.
        RowTree tree;
        CTestGrid& grid = tree.m_grid;
        grid.AddRow(tree.Leaf(0), FALSE);
        CZUVIGridRow* pParent = tree.Group(1);
        grid.AddRow(pParent, FALSE);
        CZUVIGridRow* pInner = tree.Group(2);
        pParent->AddSubRow(pInner, FALSE);
        pInner->AddSubRow(tree.Leaf(3), FALSE);
        pParent->AddSubRow(tree.Leaf(4), FALSE);
        grid.AddRow(tree.Leaf(5), FALSE);
        grid.Sort(0);
        grid.AdjustLayout();
        ASSERT_TRUE(grid.IsSorted());
        // Sorting may move the parent, so its position is looked up afterwards. The layout just
        // before makes the number match the display order.
        const int nIndex = grid.FindRowByData(1, FALSE)->GetRowId();

        if (bBySelection)
        {
            ASSERT_TRUE(grid.SelectRow(nIndex, FALSE));
            // Only the parent was selected, yet its three descendants are counted and go too.
            EXPECT_EQ(grid.RemoveSelectedRows(TRUE), 4);
        }
        else
        {
            EXPECT_EQ(grid.RemoveRow(nIndex, FALSE), 4);
        }
        grid.AdjustLayout();
        // Searches the descendants as well, so a child left behind under any parent would be
        // found.
        for (DWORD_PTR dwData : {1, 2, 3, 4})
            EXPECT_EQ(grid.FindRowByData(dwData, TRUE), nullptr) << dwData;
        EXPECT_EQ(grid.GetRowCount(), 2);
    }
}

TEST(GridRows, ABurstOfSingleRemovalsLeavesEveryRowAtItsNumber)
{
    RowTree tree;
    CTestGrid& grid = tree.m_grid;
    for (DWORD_PTR i = 0; i < 12; ++i)
        grid.AddRow(tree.Leaf(i), FALSE);
    grid.AdjustLayout();
    // A failed ASSERT leaves only this lambda, and the test goes on. The number stored in the row
    // and the position found by searching must both agree with the index.
    const auto expectNumbered = [&grid](const char* pszStep)
    {
        for (int i = 0; i < grid.GetRowCount(); ++i)
        {
            CZUVIGridRow* pRow = grid.GetRow(i);
            ASSERT_NE(pRow, nullptr) << pszStep << " row " << i;
            EXPECT_EQ(pRow->GetRowId(), i) << pszStep;
            EXPECT_EQ(grid.FindRowPos(pRow), i) << pszStep;
        }
    };

    // No layout between the removals: each finds its row by the numbers the one before left.
    EXPECT_EQ(grid.RemoveRow(6, FALSE), 1);
    // The same index again: row 6 is gone, so position 6 now holds row 7, and that one goes.
    EXPECT_EQ(grid.RemoveRow(6, FALSE), 1);
    EXPECT_EQ(grid.RemoveRow(2, FALSE), 1);
    // After 6, 7 and 2 have gone, the list is 0, 1, 3, 4, 5, 8, 9, 10, 11, so position 8 holds row
    // 11. No layout has run yet: the order must be right without one.
    EXPECT_EQ(grid.GetRow(8)->GetData(), DWORD_PTR(11));
    EXPECT_EQ(grid.RemoveRow(8, FALSE), 1);
    EXPECT_EQ(tree.Order(), (std::vector<DWORD_PTR>{0, 1, 3, 4, 5, 8, 9, 10}));
    expectNumbered("removals");

    // An insertion and an addition after the burst take their places among the renumbered rows.
    grid.RemoveRow(0, FALSE);
    // With row 0 gone, position 3 holds row 5, so row 20 lands between 5 and 8.
    grid.InsertRowAfter(3, tree.Leaf(20), FALSE);
    // Seven rows were left and one was inserted, so the added row gets position 8.
    EXPECT_EQ(grid.AddRow(tree.Leaf(21), FALSE), 8);
    grid.AdjustLayout();
    EXPECT_EQ(tree.Order(), (std::vector<DWORD_PTR>{1, 3, 4, 5, 20, 8, 9, 10, 21}));
    expectNumbered("insertion");
}

TEST(GridRows, CopiesTakeValuesAndTreeButNotPlace)
{
    RowTree tree;
    CTestGrid& grid = tree.m_grid;
    CZUVIGridRow* pSource = tree.Group(1);
    grid.AddRow(pSource, FALSE);
    pSource->GetItem(0)->SetValue(COleVariant(L"group text"), FALSE);
    CZUVIGridRow* pInner = tree.Group(2);
    pSource->AddSubRow(pInner, FALSE);
    pInner->AddSubRow(tree.Leaf(3), FALSE);
    CZUVIGridRow* pTall = tree.Leaf(4, 3);
    pSource->AddSubRow(pTall, FALSE);
    pTall->GetItem(0)->SetValue(COleVariant(L"tall text"), FALSE);
    grid.AdjustLayout();

    // Copies the row's data, kind and item values but none of its children. The copy is loose: it
    // has no place in the grid until it is added.
    CZUVIGridRow* pCopy = grid.CopyRow(pSource);
    EXPECT_EQ(pCopy->GetData(), DWORD_PTR(1));
    EXPECT_TRUE(pCopy->IsGroup());
    EXPECT_EQ(pCopy->GetItem(0)->GetLabel(), CString(L"group text"));
    EXPECT_EQ(pCopy->GetSubRowCount(), 0);
    // Copies the subtree below the source, rows 2, 3 and 4, and keeps its nesting: the copy of 2
    // again holds the copy of 3.
    EXPECT_EQ(grid.CopySubRows(pSource, pCopy), 3);
    EXPECT_EQ(pCopy->GetSubRowCount(TRUE), 3);
    EXPECT_EQ(pCopy->GetSubRow(0)->GetSubRowCount(), 1);
    EXPECT_EQ(pCopy->GetSubRow(1)->GetLinesNumber(), 3);
    EXPECT_EQ(pCopy->GetSubRow(1)->GetItem(0)->GetLabel(), CString(L"tall text"));
    // The copies join the row list only when added.
    EXPECT_EQ(grid.GetRowCount(), 4);
    const int nExtraBefore = grid.GetExtraLinesTotal();
    grid.AddRow(pCopy, FALSE);
    // The three-line copy brings its 2 extra lines only when its parent is added; a loose tree
    // does not count.
    EXPECT_EQ(grid.GetExtraLinesTotal(), nExtraBefore + 2);
}

TEST(GridRows, ReplaceItemKeepsThePlaceAndTheCurrentItem)
{
    RowTree tree;
    CTestGrid& grid = tree.m_grid;
    CZUVIGridRow* pRow = tree.Leaf(1);
    grid.AddRow(pRow, FALSE);
    CZUVIGridItem* pOld = pRow->GetItem(0);
    // Gives the old item a rectangle that can be recognised, because the new one has to take it
    // over without a layout.
    pOld->SetRects(CRect(1, 2, 30, 20), CRect(1, 2, 30, 20));
    grid.SetCurrentItem(pOld);

    auto* pNew = new CZUVIGridItem(COleVariant(L"new"));
    ASSERT_TRUE(pRow->CanReplaceItem(0, pNew));
    ASSERT_TRUE(pRow->ReplaceItem(0, pNew));
    EXPECT_EQ(pRow->GetItem(0), pNew);
    EXPECT_EQ(pNew->GetColumnId(), 0);
    EXPECT_EQ(pNew->GetRect(), CRect(1, 2, 30, 20));
    // The grid's current item was pOld. It has to move on to the new item, or it would point at
    // one that is no longer in the row.
    EXPECT_EQ(grid.GetCurSelItem(), pNew);
    // The row has a single item, so index 1 is outside it and the call is refused.
    EXPECT_FALSE(pRow->ReplaceItem(1, pNew));

    // A read-only cell is not replaced.
    pNew->SetReadOnly(TRUE);
    auto* pOther = new CZUVIGridItem;
    EXPECT_FALSE(pRow->CanReplaceItem(0, pOther));
    // CanReplaceItem only asks and takes nothing over, so the test still owns this item and has to
    // release it.
    pOther->InternalRelease();
}

TEST(GridRows, RowTextsAndNames)
{
    RowTree tree;
    CZUVIGridCtrl& grid = tree.m_grid;
    // The tree starts with one column; the second lets a row have two items to join.
    grid.InsertColumn(1, L"second", 100);
    CZUVIGridRow* pRow = grid.CreateRow(2);
    grid.AddRow(pRow, FALSE);
    pRow->GetItem(0)->SetValue(COleVariant(L"a"), FALSE);
    pRow->GetItem(1)->SetValue(COleVariant(L"b"), FALSE);
    EXPECT_EQ(pRow->FormatRow(), CString(L"a, b"));
    // Only the character changes: the space behind it stays, so the row reads "a; b".
    grid.SetRowTextSeparator(L';');
    EXPECT_EQ(pRow->FormatRow(), CString(L"a; b"));
    EXPECT_TRUE(pRow->GetName().IsEmpty());

    CZUVIGridRow* pGroup = tree.Group(1);
    grid.AddRow(pGroup, FALSE);
    EXPECT_EQ(pGroup->GetName(), CString(L"Group"));
    // The result is the position of the new row in the list, which GetRow takes.
    const int nCaption = grid.AddCaptionRow(L"Caption", FALSE);
    CZUVIGridRow* pCaption = grid.GetRow(nCaption);
    EXPECT_EQ(pCaption->GetName(), CString(L"Caption"));
    EXPECT_FALSE(pCaption->IsGroup());
    EXPECT_FALSE(pCaption->HasCheckBox());
    // A caption row has no items, so a fixed sentence takes the place of the joined texts.
    EXPECT_EQ(pCaption->FormatRow(), CString(L"There is no items in this row."));
    CZUVIGridRow* pLoose = tree.Leaf(5);
    // Caption rows take no children. The refused row stays with the test, which destroys it.
    EXPECT_FALSE(pCaption->AddSubRow(pLoose, FALSE));
    grid.DestroyRow(pLoose);
}

TEST(GridRows, ShiftingLeavesFrozenColumnsOnSidewaysScrolls)
{
    CZUVIGridCtrl grid;
    for (int nColumn = 0; nColumn < 2; ++nColumn)
        grid.InsertColumn(nColumn, L"c", 100);
    CZUVIGridRow* pRow = grid.CreateRow(2);
    grid.AddRow(pRow, FALSE);
    // This row is given no rectangles, unlike pRow, so it stands for a row that has no place on
    // the screen.
    CZUVIGridRow* pHidden = grid.CreateRow(2);
    grid.AddRow(pHidden, FALSE);
    const CRect frozenCell(0, 0, 100, 20);
    const CRect scrolledCell(100, 0, 200, 20);
    pRow->GetItem(0)->SetRects(frozenCell, frozenCell);
    pRow->GetItem(1)->SetRects(scrolledCell, scrolledCell);
    // Column 0 is frozen and column 1 scrolls.
    grid.GetColumnsInfo().SetFrozenColumnCount(1);

    grid.ShiftRows(-10, 0);
    // A sideways shift skips the frozen cell, while the other cell moves by -10, from 100..200 to
    // 90..190.
    EXPECT_EQ(pRow->GetItem(0)->GetRect(), frozenCell);
    EXPECT_EQ(pRow->GetItem(1)->GetRect(), CRect(90, 0, 190, 20));
    // A vertical shift moves the whole row, the frozen cell included; leaving that cell behind
    // would tear the row apart.
    grid.ShiftRows(0, 5);
    EXPECT_EQ(pRow->GetItem(0)->GetRect(), CRect(0, 5, 100, 25));
    EXPECT_EQ(pRow->GetItem(1)->GetRect(), CRect(90, 5, 190, 25));
    // Cells without a place stay without one.
    EXPECT_TRUE(pHidden->GetItem(0)->GetRect().IsRectEmpty());
    EXPECT_TRUE(pHidden->GetRect().IsRectEmpty());
}
