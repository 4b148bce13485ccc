// Dragging rows and cells: a whole row dragged by its row header with the real mouse moves inside
// its grid, and cells offered by another grid through the window's OLE drop target are framed while
// they hover and land where they are dropped.

#include "tests/support/CountingDataSource.h"
#include "tests/uilib/grid/GridTestSupport.h"
#include "tests/uilib/grid/transfer/DragTestSupport.h"
#include "uilib/grid/transfer/ZUVIGridCtrlDropTarget.h"
#include "uilib/grid/transfer/ZUVIGridSerializeManager.h"

#include <algorithm>
#include <cstring>

namespace drag_drop_test
{
using namespace gridtest;

class CDragGrid : public CSelectionGrid
{
public:
    BOOL OnQueryReplaceCells() override
    {
        ++replaceQuestions;
        return TRUE;
    }
    IDropTarget* DropTarget() { return static_cast<IDropTarget*>(m_pDropTarget->GetInterface(&IID_IDropTarget)); }

    int replaceQuestions = 0;
};

// Grid data in the grid's own drag format.
class CCountingSource : public CCountingDataSource
{
public:
    explicit CCountingSource(std::vector<BYTE> bytes)
        : CCountingDataSource(CLIPFORMAT(::RegisterClipboardFormatW(L"ZUVIGridCtrlFmt2")), std::move(bytes))
    {
    }
};

// The bytes of a grid block naming one range of the rows and columns, with the data given.
std::vector<BYTE> GridBlock(int nRows, int nColumns, const std::vector<BYTE>& data)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        ar << CZUVIGridSerializeManager::kFormatItems << 0 << 0 << 1 << 0 << 0 << nRows << nColumns
           << UINT(data.size());
        ar.Write(data.data(), UINT(data.size()));
    }
    std::vector<BYTE> bytes(size_t(file.GetLength()));
    file.SeekToBegin();
    file.Read(bytes.data(), UINT(bytes.size()));
    return bytes;
}

class DragDropTest : public GridFixture
{
protected:
    void SetUp() override { ASSERT_TRUE(AfxOleInit()); }

    void FillRows(CDragGrid& grid, int nRows)
    {
        for (int nRow = 0; nRow < nRows; ++nRow)
        {
            CString a, b;
            a.Format(L"r%d", nRow);
            b.Format(L"v%d", nRow);
            AddTextRow(grid, {a, b});
        }
        grid.CreateSerializeManager();
        grid.AdjustLayout();
    }

    // The screen point at the middle of a row's row-header cell, moved down by dy.
    CPoint RowHeaderPoint(CDragGrid& grid, int nRow, int dy = 0)
    {
        const CRect rectRow = grid.GetRow(nRow)->GetRect();
        CPoint point(grid.GetRowHeaderRect().CenterPoint().x, rectRow.CenterPoint().y + dy);
        grid.ClientToScreen(&point);
        return point;
    }

    CDragGrid m_grid;
};

}  // namespace drag_drop_test

using namespace drag_drop_test;

TEST_F(DragDropTest, ARowDraggedByItsHeaderWithTheMouseMovesBelowTheRowItIsDroppedOn)
{
    CreateGrid(m_grid, 2);
    m_grid.EnableRowHeader(TRUE, CZUVIGridCtrl::kRowHeaderDragRows | CZUVIGridCtrl::kRowHeaderSelectRow, 40);
    m_grid.m_bWholeRowSel = TRUE;
    FillRows(m_grid, 6);
    m_grid.GetSerializeManager()->SetClipboardFormatType(CZUVIGridSerializeManager::kFlagRows);
    m_grid.SelectRow(0);
    BringToFront(m_host.GetSafeHwnd());
    PumpFor(50);

    // Dropped on the lower half of row 3: after it.
    const int nQuarter = m_grid.GetRow(3)->GetRect().Height() / 4;
    DragOnOtherThread(RowHeaderPoint(m_grid, 0), RowHeaderPoint(m_grid, 3, nQuarter));

    const std::vector<std::wstring> expected = {L"r1", L"r2", L"r3", L"r0", L"r4", L"r5"};
    EXPECT_EQ(DisplayTexts(m_grid, 0), expected);
    EXPECT_EQ(m_grid.GetRowCount(), 6);
    EXPECT_FALSE(m_grid.IsDragging());
    EXPECT_TRUE(m_grid.GetDragFrameRect().IsRectEmpty());
    // The moved row is the selection now.
    EXPECT_TRUE(m_grid.IsItemSelected(CZUVIGridItemPos(3, -1)));
}

// A selection beyond the cells the grid's own data takes is dragged as its text, as a copy of it
// goes to the clipboard: a text editor beside the grid gets every row, without a question, and the
// grid keeps its rows.
TEST_F(DragDropTest, ASelectionBeyondTheCellBoundIsDraggedAsItsTextAndStays)
{
    CreateGrid(m_grid, 2);
    m_grid.EnableRowHeader(TRUE, CZUVIGridCtrl::kRowHeaderDragRows | CZUVIGridCtrl::kRowHeaderSelectRow, 40);
    m_grid.m_bWholeRowSel = TRUE;
    const int nRows = int(CZUVIGridCtrl::kMaxCopyCells / 2) + 1;
    FillRows(m_grid, nRows);
    m_grid.GetSerializeManager()->SetClipboardFormatType(CZUVIGridSerializeManager::kFlagRows);
    ASSERT_TRUE(m_grid.SelectAll());
    CWnd editor;
    ASSERT_TRUE(editor.CreateEx(0, AfxRegisterWndClass(0), L"Editor", WS_POPUP | WS_VISIBLE | WS_BORDER,
                                CRect(700, 100, 1000, 400), nullptr, 0));
    CTextTarget target;
    ASSERT_TRUE(target.Register(&editor));
    BringToFront(m_host.GetSafeHwnd());
    PumpFor(50);

    {
        CMessageBoxAnswerer answerer(IDOK, {});
        DragOnOtherThread(RowHeaderPoint(m_grid, 0), CPoint(850, 250), &target.entered);
        EXPECT_EQ(answerer.answered, 0);
    }
    EXPECT_EQ(target.effect, DROPEFFECT(DROPEFFECT_COPY));
    EXPECT_EQ(std::count(target.dropped.begin(), target.dropped.end(), L'\n'), nRows - 1);
    EXPECT_EQ(target.dropped.compare(0, 5, L"r0\tv0"), 0) << "the first row as a copy writes it";
    const std::vector<std::wstring> firstRows = {L"r0", L"r1", L"r2", L"r3"};
    std::vector<std::wstring> texts = DisplayTexts(m_grid, 0);
    texts.resize(4);
    EXPECT_EQ(texts, firstRows);
    EXPECT_EQ(m_grid.GetRowCount(), nRows);
    EXPECT_FALSE(m_grid.IsDragging());
    target.Revoke();
    editor.DestroyWindow();
}

TEST_F(DragDropTest, CellsFromAnotherGridAreFramedWhileOverTheGridAndCopiedWhereDropped)
{
    CreateGrid(m_grid, 2);
    FillRows(m_grid, 4);
    CDragGrid source;
    for (int nColumn = 0; nColumn < 2; ++nColumn)
        source.InsertColumn(nColumn, L"S", 100);
    AddTextRow(source, {L"s0", L"w0"});
    AddTextRow(source, {L"s1", L"w1"});
    source.CreateSerializeManager();
    source.AdjustLayout();
    source.SetCurSel(CZUVIGridItemPos(0, 0));
    source.SetCurSel(CZUVIGridItemPos(1, 0), CZUVIGridCtrl::kSelExtend | CZUVIGridCtrl::kSelKeyboard);
    ASSERT_TRUE(source.GetSerializeManager()->PrepareDataFromSelection());
    CSharedFile file;
    ASSERT_TRUE(source.GetSerializeManager()->WriteToFile(file));
    COleDataSource data;
    data.CacheGlobalData(CLIPFORMAT(::RegisterClipboardFormatW(L"ZUVIGridCtrlFmt2")), file.Detach());
    auto* pData = static_cast<LPDATAOBJECT>(data.GetInterface(&IID_IDataObject));

    CPoint ptCell = m_grid.GetRow(2)->GetItem(1)->GetRect().CenterPoint();
    m_grid.ClientToScreen(&ptCell);
    IDropTarget* pTarget = m_grid.DropTarget();
    EXPECT_EQ(::RegisterDragDrop(m_grid.GetSafeHwnd(), pTarget), DRAGDROP_E_ALREADYREGISTERED)
        << "the grid registers its drop target when its window is made";

    DWORD effect = DROPEFFECT_COPY | DROPEFFECT_MOVE;
    ASSERT_EQ(pTarget->DragEnter(pData, MK_CONTROL, POINTL{ptCell.x, ptCell.y}, &effect), S_OK);
    EXPECT_EQ(effect, DWORD(DROPEFFECT_COPY));
    EXPECT_TRUE(m_grid.IsDragOver());
    const CRect rectExpected(m_grid.GetRow(2)->GetItem(1)->GetRect().TopLeft(),
                             m_grid.GetRow(3)->GetItem(1)->GetRect().BottomRight());
    EXPECT_EQ(m_grid.GetDragFrameRect(), rectExpected);

    // Over the last row the two-row block does not fit.
    CPoint ptLast = m_grid.GetRow(3)->GetItem(1)->GetRect().CenterPoint();
    m_grid.ClientToScreen(&ptLast);
    effect = DROPEFFECT_COPY | DROPEFFECT_MOVE;
    ASSERT_EQ(pTarget->DragOver(MK_CONTROL, POINTL{ptLast.x, ptLast.y}, &effect), S_OK);
    EXPECT_EQ(effect, DWORD(DROPEFFECT_NONE));
    EXPECT_TRUE(m_grid.GetDragFrameRect().IsRectEmpty());

    effect = DROPEFFECT_COPY | DROPEFFECT_MOVE;
    ASSERT_EQ(pTarget->Drop(pData, MK_CONTROL, POINTL{ptCell.x, ptCell.y}, &effect), S_OK);
    EXPECT_EQ(effect, DWORD(DROPEFFECT_COPY));
    EXPECT_EQ(m_grid.replaceQuestions, 1);
    EXPECT_EQ(m_grid.GetRow(2)->GetItem(1)->GetLabel(), L"s0");
    EXPECT_EQ(m_grid.GetRow(3)->GetItem(1)->GetLabel(), L"s1");
    EXPECT_EQ(m_grid.GetRow(2)->GetItem(0)->GetLabel(), L"r2");
    EXPECT_FALSE(m_grid.IsDragOver());
    EXPECT_EQ(source.GetRow(0)->GetItem(0)->GetLabel(), L"s0") << "a copy leaves the source alone";
}

// Data offered by another program is read once a drag: a block cut short, or one naming more cells
// than a copy may hold, is refused at the first cell and not read again at the cells that follow.
TEST_F(DragDropTest, RefusedDataIsReadOnceWhileItHoversOverTheCells)
{
    CreateGrid(m_grid, 2);
    FillRows(m_grid, 6);
    const std::vector<BYTE> cut = GridBlock(2, 2, {0x02, 0x00});
    const std::vector<BYTE> huge = GridBlock(1000, 1000, {0x01, 0x00, 0x00, 0x00});
    for (const std::vector<BYTE>* pBytes : {&cut, &huge})
    {
        SCOPED_TRACE(pBytes == &cut ? "cut short" : "too many cells");
        CCountingSource source(*pBytes);
        IDropTarget* pTarget = m_grid.DropTarget();
        DWORD effect = DROPEFFECT_COPY | DROPEFFECT_MOVE;
        CPoint ptCell = m_grid.GetRow(0)->GetItem(0)->GetRect().CenterPoint();
        m_grid.ClientToScreen(&ptCell);
        ASSERT_EQ(pTarget->DragEnter(source.Data(), 0, POINTL{ptCell.x, ptCell.y}, &effect), S_OK);
        EXPECT_EQ(effect, DWORD(DROPEFFECT_NONE));
        for (int nRow = 1; nRow < 6; ++nRow)
        {
            ptCell = m_grid.GetRow(nRow)->GetItem(nRow % 2)->GetRect().CenterPoint();
            m_grid.ClientToScreen(&ptCell);
            effect = DROPEFFECT_COPY | DROPEFFECT_MOVE;
            ASSERT_EQ(pTarget->DragOver(0, POINTL{ptCell.x, ptCell.y}, &effect), S_OK);
            EXPECT_EQ(effect, DWORD(DROPEFFECT_NONE));
        }
        EXPECT_EQ(source.renders, 1);
        pTarget->DragLeave();
    }
    EXPECT_EQ(DisplayTexts(m_grid, 0), (std::vector<std::wstring>{L"r0", L"r1", L"r2", L"r3", L"r4", L"r5"}));
}

TEST_F(DragDropTest, ARowMovedWithTheMouseToAnotherGridIsInsertedThereAndItsCellsEmptiedHere)
{
    CreateGrid(m_grid, 2);
    m_grid.MoveWindow(10, 10, 230, 280);
    m_grid.EnableRowHeader(TRUE, CZUVIGridCtrl::kRowHeaderDragRows | CZUVIGridCtrl::kRowHeaderSelectRow, 40);
    m_grid.m_bWholeRowSel = TRUE;
    FillRows(m_grid, 3);
    m_grid.GetSerializeManager()->SetClipboardFormatType(CZUVIGridSerializeManager::kFlagRows);
    m_grid.SelectRow(0);

    CDragGrid other;
    for (int nColumn = 0; nColumn < 2; ++nColumn)
        other.InsertColumn(nColumn, L"O", 90);
    ASSERT_TRUE(other.Create(WS_CHILD | WS_VISIBLE, CRect(250, 10, 490, 290), &m_host, kGridId + 1));
    for (int nRow = 0; nRow < 3; ++nRow)
    {
        CString text;
        text.Format(L"o%d", nRow);
        AddTextRow(other, {text, L"-"});
    }
    other.CreateSerializeManager();
    other.GetSerializeManager()->SetClipboardFormatType(CZUVIGridSerializeManager::kFlagRows);
    other.AdjustLayout();
    BringToFront(m_host.GetSafeHwnd());
    PumpFor(50);

    // Dropped on the upper half of the other grid's row 1: before it.
    CPoint ptDrop = other.GetRow(1)->GetItem(0)->GetRect().CenterPoint();
    ptDrop.y -= other.GetRow(1)->GetRect().Height() / 4;
    other.ClientToScreen(&ptDrop);
    DragOnOtherThread(RowHeaderPoint(m_grid, 0), ptDrop);

    const std::vector<std::wstring> expectedOther = {L"o0", L"r0", L"o1", L"o2"};
    EXPECT_EQ(DisplayTexts(other, 0), expectedOther);
    EXPECT_EQ(other.GetRow(1)->GetItem(1)->GetLabel(), L"v0");
    // The source keeps its row, emptied.
    ASSERT_EQ(m_grid.GetRowCount(), 3);
    EXPECT_EQ(m_grid.GetRow(0)->GetItem(0)->GetValue().vt, VT_EMPTY);
    EXPECT_EQ(m_grid.GetRow(0)->GetItem(1)->GetValue().vt, VT_EMPTY);
    EXPECT_EQ(m_grid.GetRow(1)->GetItem(0)->GetLabel(), L"r1");
    EXPECT_FALSE(m_grid.IsDragging());
    other.DestroyWindow();
}
