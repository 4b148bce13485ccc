// A million rows as the application shows a list of a million addresses (a virtual grid that asks
// its owner for each row's three texts), selected whole with Ctrl+A on the real keyboard: Ctrl+C puts
// every row's line on the clipboard, and the selection dragged by its frame with the real mouse hands
// a text editor the same lines, within the copy's text bound.

#include "tests/uilib/grid/GridTestSupport.h"
#include "tests/uilib/grid/transfer/DragTestSupport.h"

#include <cwchar>
#include <string>

namespace million_rows_test
{
using namespace gridtest;

constexpr int kRows = 1000000;

std::wstring AddressOf(int nRow)
{
    return L"user" + std::to_wstring(nRow) + L"@example" + std::to_wstring(nRow % 97) + L".com";
}

// The owner's answer for a cell: the address, its status and an empty log, as a new list has them;
// the requests for whole rows are counted.
BOOL AnswerCell(ZUVI_GRID_DISPINFO* pInfo, LPARAM lParam)
{
    if (pInfo->nCol < 0)
        ++*reinterpret_cast<int*>(lParam);
    if (pInfo->nCol == 0 || pInfo->nCol == 1)
    {
        pInfo->varValue.vt = VT_BSTR;
        pInfo->varValue.bstrVal = ::SysAllocString(pInfo->nCol == 0 ? AddressOf(pInfo->nRow).c_str() : L"Unchecked");
    }
    return TRUE;
}

// The first row whose line the text does not hold in its place; kRows when every row's line is
// there, in order, and nothing follows the last; kRows + 1 when something does.
int FirstWrongLine(const wchar_t* pText, size_t nLength)
{
    const wchar_t* const pEnd = pText + nLength;
    const wchar_t* pLine = pText;
    for (int nRow = 0; nRow < kRows; ++nRow)
    {
        const std::wstring expected = (nRow > 0 ? L"\r\n" : L"") + AddressOf(nRow) + L"\tUnchecked\t";
        if (size_t(pEnd - pLine) < expected.size() || expected.compare(0, expected.size(), pLine, expected.size()) != 0)
            return nRow;
        pLine += expected.size();
    }
    return pLine == pEnd ? kRows : kRows + 1;
}

// The grid copies on Ctrl+C as the application's grid does: the library leaves that key to its owner.
class CMillionGrid : public CSelectionGrid
{
public:
    using CZUVIGridCtrl::m_rectSelection;

    BOOL copied = FALSE;

protected:
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
    {
        if (nChar == 'C' && ::GetKeyState(VK_CONTROL) < 0)
            copied = Copy();
        CZUVIGridCtrl::OnKeyDown(nChar, nRepCnt, nFlags);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CMillionGrid, CZUVIGridCtrl)
ON_WM_KEYDOWN()
END_MESSAGE_MAP()

class MillionRowsTest : public GridFixture
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(AfxOleInit());
        CreateGrid(m_grid, 3);
        m_grid.CreateSerializeManager();
        m_grid.EnableVirtualMode(TRUE, &AnswerCell, reinterpret_cast<LPARAM>(&m_nRowsAsked));
        m_grid.SetVirtualRows(kRows);
        m_grid.AdjustLayout();
        BringToFront(m_host.GetSafeHwnd());
        m_grid.SetFocus();
        m_grid.SetCurSel(CZUVIGridItemPos(0, 0));
        PumpFor(50);
        editstest::CtrlKey('A');
        ASSERT_EQ(m_grid.Ranges().size(), 1u);
        ASSERT_EQ(m_grid.Ranges().front().m_nBottom, kRows - 1);
    }

    CMillionGrid m_grid;
    int m_nRowsAsked = 0;
};

// The clipboard's text in place, without a copy of its hundred megabytes.
struct CClipboardTextInPlace
{
    CClipboardTextInPlace() : opened(::OpenClipboard(nullptr))
    {
        hText = opened ? ::GetClipboardData(CF_UNICODETEXT) : nullptr;
        pText = hText != nullptr ? static_cast<const wchar_t*>(::GlobalLock(hText)) : nullptr;
        nLength = pText != nullptr ? wcsnlen(pText, ::GlobalSize(hText) / sizeof(wchar_t)) : 0;
    }
    ~CClipboardTextInPlace()
    {
        if (pText != nullptr)
            ::GlobalUnlock(hText);
        if (opened)
            ::CloseClipboard();
    }
    CClipboardTextInPlace(const CClipboardTextInPlace&) = delete;
    CClipboardTextInPlace& operator=(const CClipboardTextInPlace&) = delete;

    BOOL opened;
    HGLOBAL hText = nullptr;
    const wchar_t* pText = nullptr;
    size_t nLength = 0;
};
}  // namespace million_rows_test

using namespace million_rows_test;

// Beyond the cells the grid's own data and HTML take, the copy is the text alone: no question, and
// every row's line in order, each row asked of the owner once at most.
TEST_F(MillionRowsTest, CtrlAThenCtrlCPutsEveryRowsLineOnTheClipboard)
{
    m_nRowsAsked = 0;
    {
        CMessageBoxAnswerer answerer(IDOK, {});
        editstest::CtrlKey('C');
        EXPECT_EQ(answerer.answered, 0);
    }
    ASSERT_TRUE(m_grid.copied);
    EXPECT_LE(m_nRowsAsked, kRows);
    EXPECT_FALSE(::IsClipboardFormatAvailable(::RegisterClipboardFormatW(L"HTML Format")));
    EXPECT_FALSE(::IsClipboardFormatAvailable(::RegisterClipboardFormatW(L"ZUVIGridCtrlFmt2")));
    const CClipboardTextInPlace text;
    ASSERT_NE(text.pText, nullptr);
    EXPECT_LT(text.nLength * sizeof(wchar_t), CZUVIGridCtrl::kMaxCopyTextBytes);
    EXPECT_EQ(FirstWrongLine(text.pText, text.nLength), kRows);
}

// The drag carries what the copy would, built once the mouse leaves the press; the grid's thread
// keeps taking messages through it, and the editor gets every line.
TEST_F(MillionRowsTest, TheSelectionDraggedByItsFrameGivesATextEditorEveryRowsLine)
{
    CWnd editor;
    ASSERT_TRUE(editor.CreateEx(0, AfxRegisterWndClass(0), L"Editor", WS_POPUP | WS_VISIBLE | WS_BORDER,
                                CRect(700, 100, 1000, 400), nullptr, 0));
    CTextTarget target;
    ASSERT_TRUE(target.Register(&editor));
    BringToFront(m_host.GetSafeHwnd());
    PumpFor(50);
    // The frame's top edge over the second column of the first row.
    const CRect rectCell = m_grid.GetRow(0)->GetItem(1)->GetRect();
    ASSERT_EQ(m_grid.m_rectSelection.top + 1, rectCell.top);
    CPoint ptFrame(rectCell.CenterPoint().x, m_grid.m_rectSelection.top + 1);
    m_grid.ClientToScreen(&ptFrame);

    {
        CMessageBoxAnswerer answerer(IDOK, {});
        DragOnOtherThread(ptFrame, CPoint(850, 250), &target.entered);
        EXPECT_EQ(answerer.answered, 0);
    }
    EXPECT_FALSE(m_grid.IsDragging());
    EXPECT_EQ(target.effect, DROPEFFECT(DROPEFFECT_COPY));
    EXPECT_LT(target.dropped.size() * sizeof(wchar_t), CZUVIGridCtrl::kMaxCopyTextBytes);
    EXPECT_EQ(FirstWrongLine(target.dropped.c_str(), target.dropped.size()), kRows);
    EXPECT_EQ(m_grid.GetVisibleRowCount(FALSE), kRows) << "a copy leaves the rows";
    target.Revoke();
    editor.DestroyWindow();
}
