// The editor, list and spin button of a cell's edit come from overridable makers and may be of classes
// that delete themselves with their windows: whether or not they do, each ends exactly once when the
// edit ends, when their own windows go first, or when the grid's window goes during the edit, and
// nothing touches them afterwards.
#include "tests/uilib/grid/GridTestSupport.h"

#include "platform/mfc/MfcWndEndWatch.h"
#include "tests/support/WatchedControl.h"
#include "uilib/controls/edits/ZUVIComboBox.h"
#include "uilib/controls/edits/ZUVIEdit.h"
#include "uilib/controls/edits/ZUVISpinButtonCtrl.h"

#include <initializer_list>
#include <memory>

namespace inplace_editor_end_test
{
using namespace gridtest;

// An item with a list of options and a spin button, all three windows of watched classes.
class CWatchedEditorsItem : public CZUVIGridItem
{
public:
    explicit CWatchedEditorsItem(bool bEndsItself) : CZUVIGridItem(COleVariant(long(1))), m_bEndsItself(bEndsItself)
    {
        m_dwFlags |= kFlagDropDown | kFlagSpin;
        AddOption(L"1");
        AddOption(L"2");
    }

    CSpinButtonCtrl* CreateSpinControl(CRect rectSpin) override
    {
        return AfxCreateOrEndWindowObject(new CWatchedControl<CZUVISpinButtonCtrl>(m_bEndsItself),
                                          [&](CZUVISpinButtonCtrl& spin)
                                          { return spin.Create(WS_CHILD | WS_VISIBLE, rectSpin, GetOwnerList(), 1); });
    }

protected:
    CEdit* NewInPlaceEdit() override { return new CWatchedControl<CZUVIEdit>(m_bEndsItself); }
    CComboBox* CreateCombo(CWnd* pWndParent, CRect rect) override
    {
        return AfxCreateOrEndWindowObject(
            new CWatchedControl<CZUVIComboBox>(m_bEndsItself), [&](CZUVIComboBox& combo)
            { return combo.Create(WS_CHILD | WS_VSCROLL | CBS_DROPDOWNLIST, rect, pWndParent, 2); });
    }

private:
    bool m_bEndsItself;
};

enum class End
{
    EditEnds,
    TheirWindowsFirst,
    GridWindowFirst,
};

class InPlaceEditorEnd : public WatchedControlTest<>
{
protected:
    void MakeHost() override { ASSERT_TRUE(m_host.CreateHost(CRect(100, 100, 600, 400))); }
    void EndHost() override
    {
        m_pGrid.reset();
        m_host.DestroyWindow();
    }

    // A new grid of one row whose only item is being edited.
    CWatchedEditorsItem* EditNewGrid(bool bEndsItself)
    {
        m_pGrid = std::make_unique<CZUVIGridCtrl>();
        EXPECT_EQ(m_pGrid->InsertColumn(0, L"Column", 200), 0);
        EXPECT_TRUE(m_pGrid->Create(WS_CHILD | WS_VISIBLE, CRect(10, 10, 490, 290), &m_host, kGridId));
        CZUVIGridRow* pRow = m_pGrid->CreateRow(1);
        auto* pItem = new CWatchedEditorsItem(bEndsItself);
        pRow->ReplaceItem(0, pItem);
        m_pGrid->AddRow(pRow, FALSE);
        m_pGrid->GetColumnsInfo().SetTotalWidth(200);
        m_pGrid->AdjustLayout();
        m_pGrid->SetCurSel(CZUVIGridItemPos(pRow->GetRowId(), 0));
        m_pGrid->SetBeginEditReason(CZUVIGridCtrl::kBeginF2);
        EXPECT_TRUE(m_pGrid->EditItem(pRow));
        return pItem;
    }

    std::unique_ptr<CZUVIGridCtrl> m_pGrid;
    CGridHostWnd m_host;
};
}  // namespace inplace_editor_end_test

using namespace inplace_editor_end_test;

TEST_F(InPlaceEditorEnd, EachWindowEndsOnceWhateverGoesFirst)
{
    for (const bool bEndsItself : {false, true})
        for (const End end : {End::EditEnds, End::TheirWindowsFirst, End::GridWindowFirst})
        {
            SCOPED_TRACE(::testing::Message() << "ends itself: " << bEndsItself << " end: " << int(end));
            CWatchedEditorsItem* pItem = EditNewGrid(bEndsItself);
            ASSERT_NE(pItem->GetInPlaceWnd(), nullptr);
            ASSERT_NE(pItem->GetComboWnd(), nullptr);
            ASSERT_NE(pItem->GetSpinWnd(), nullptr);
            EXPECT_EQ(g_nAliveWatchedControls, 3);
            switch (end)
            {
            case End::EditEnds:
                m_pGrid->EndEditItem(FALSE);
                EXPECT_EQ(g_nAliveWatchedControls, 0);
                break;
            case End::TheirWindowsFirst:
                // The editor, which has the focus, last: its end may end the edit.
                for (CWnd* pWnd :
                     std::initializer_list<CWnd*>{pItem->GetSpinWnd(), pItem->GetComboWnd(), pItem->GetInPlaceWnd()})
                    pWnd->DestroyWindow();
                m_pGrid->EndEditItem(FALSE);
                break;
            case End::GridWindowFirst:
                m_pGrid->DestroyWindow();
                break;
            }
            m_pGrid.reset();
            ExpectAllEnded();
        }
}
