// The grid's find: a modeless find dialog that the grid owns, and the search over the cells in
// display order from the cell after the current one.

#include "uilib/controls/dialogs/ZUVIFindReplaceDialogStd.h"
#include "uilib/controls/dialogs/ZUVIFindReplaceDialogThemed.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/grid/control/ZUVIGridCtrl.h"

#include <algorithm>
#include <optional>

namespace grid_ctrl_find
{
// Characters that end a word for the whole-word match.
constexpr const wchar_t* kWordDelimiters = L" \t\n,./?<>;:\"'{[}]~`%^&*()-+=!";

// wcschr also matches the terminating null of the delimiter string, so the second test keeps a
// null character from counting as a delimiter. Characters missing from the list, such as an
// underscore or a digit, belong to the word.
BOOL IsDelimiter(wchar_t ch)
{
    return wcschr(kWordDelimiters, ch) != nullptr && ch != L'\0';
}

// An occurrence of the text that stands between delimiters (or the ends of the cell).
BOOL ContainsWholeWord(const CString& cell, const CString& text)
{
    const int nLength = text.GetLength();
    // The loop moves on by nLength, so an empty text would leave it standing on the spot.
    if (nLength == 0)
        return FALSE;
    // Searching "row" in "arrow row" first hits position 2, where the preceding "r" rules it out.
    // The next search starts at 5 and hits position 6, which follows a space and ends at the
    // cell's length, 9, so the cell matches.
    for (int nPos = cell.Find(text); nPos >= 0; nPos = cell.Find(text, nPos + nLength))
    {
        const BOOL bStartsWord = nPos == 0 || IsDelimiter(cell[nPos - 1]);
        const int nEnd = nPos + nLength;
        const BOOL bEndsWord = nEnd == cell.GetLength() || IsDelimiter(cell[nEnd]);
        if (bStartsWord && bEndsWord)
            return TRUE;
    }
    return FALSE;
}
}  // namespace grid_ctrl_find

using namespace grid_ctrl_find;

// The last text, flags and options are static, so all grids share them: a search made in one grid
// is what Find Next repeats in another that has no dialog open.
CString CZUVIGridCtrl::s_strLastFindText;
DWORD CZUVIGridCtrl::s_dwLastFindFlags = FR_DOWN;
DWORD CZUVIGridCtrl::s_dwLastFindOptions = CZUVIGridCtrl::kFindItemTexts;

// --- the dialog --------------------------------------------------------------------------------------

CZUVIBaseFindDlg* CZUVIGridCtrl::CreateFindDialog()
{
    if (m_bThemedFindDialog)
        return new CZUVIFindReplaceDialogThemed;
    return new CZUVIFindReplaceDialogStd;
}

BOOL CZUVIGridCtrl::OpenFindDialog(BOOL bFindOnly)
{
    if (m_pFindDlg != nullptr)
    {
        // There is at most one find dialog for each grid. A second call only brings the open one
        // to the front, and bFindOnly has no effect on it.
        m_pFindDlg->FocusDialog();
        return TRUE;
    }
    CZUVIBaseFindDlg* pDialog = CreateFindDialog();
    PrepareFindText(s_strLastFindText);
    // The pointer is set before Create runs, so a handler called while the window is being made
    // already sees the dialog. The failure path below must therefore clear it again.
    m_pFindDlg = pDialog;
    // A dialog whose window cannot be made has deleted itself.
    if (!pDialog->Create(bFindOnly, s_strLastFindText, nullptr, s_dwLastFindFlags, this))
    {
        m_pFindDlg = nullptr;
        return FALSE;
    }
    // The frame is disabled only once the dialog exists. Were it done earlier, a failed Create
    // would return with the frame still disabled and no dialog whose closing enables it.
    if (m_bDisableFrameOnFind)
        EnableMainFrame(FALSE);
    return TRUE;
}

void CZUVIGridCtrl::CloseFindDialog()
{
    CZUVIBaseFindDlg* pDialog = m_pFindDlg;
    if (pDialog == nullptr)
        return;
    // The closing dialog no longer tells the grid when it goes: forget it now.
    m_pFindDlg = nullptr;
    pDialog->CloseDialog();
    // OnCloseFindDialog does this when the dialog goes by itself. On this path the grid has let go
    // of the dialog beforehand, so the frame has to be enabled here.
    if (m_bDisableFrameOnFind)
        EnableMainFrame(TRUE);
}

void CZUVIGridCtrl::EnableMainFrame(BOOL bEnable)
{
    CWnd* pFrame = AfxGetMainWnd();
    // A grid that is itself the main window is left alone, since disabling it would shut off the
    // very window being searched.
    if (pFrame == nullptr || pFrame->GetSafeHwnd() == nullptr || pFrame == this)
        return;
    // ModifyStyle takes the bits to remove first and the bits to add second. It changes the style
    // bit directly, so the frame gets no WM_ENABLE as it would from EnableWindow.
    pFrame->ModifyStyle(bEnable ? WS_DISABLED : 0, bEnable ? 0 : WS_DISABLED);
}

LRESULT CZUVIGridCtrl::OnFindReplace(WPARAM, LPARAM)
{
    if (m_pFindDlg == nullptr)
    {
        // Find Next without a dialog repeats the last search.
        if (!FindText(s_strLastFindText, s_dwLastFindFlags, s_dwLastFindOptions))
            OnTextNotFound(s_strLastFindText);
        SetFocus();
        return 0;
    }
    // A dialog on its way out also sends this message. There is nothing to search for then, and
    // OnCloseFindDialog does the tidying up.
    if (m_pFindDlg->IsTerminating())
        return 0;
    s_strLastFindText = m_pFindDlg->GetFindString();
    s_dwLastFindFlags = m_pFindDlg->GetFlags();
    // The dialog supplies only text and flags, so the options go back to item texts. A search from
    // the dialog thus runs row by row over whole rows of cells and leaves row descriptions out.
    s_dwLastFindOptions = kFindItemTexts;
    if (!FindText(s_strLastFindText, s_dwLastFindFlags, s_dwLastFindOptions))
        OnTextNotFound(s_strLastFindText);
    // The search notifies the owner, whose handler may close the dialog, so the pointer is tested
    // again before it is used.
    if (m_pFindDlg != nullptr)
        m_pFindDlg->FocusDialog();
    return 0;
}

LRESULT CZUVIGridCtrl::OnCloseFindDialog(WPARAM, LPARAM)
{
    // The dialog is only forgotten here, not deleted. From now on OnFindReplace takes its path
    // without a dialog.
    m_pFindDlg = nullptr;
    if (m_bDisableFrameOnFind)
        EnableMainFrame(TRUE);
    SetFocus();
    return 0;
}

// --- the search --------------------------------------------------------------------------------------

BOOL CZUVIGridCtrl::OnPrepareFindInfo(ZUVI_GRID_FIND_INFO& info, DWORD dwFlags, DWORD dwOptions)
{
    info.bDown = (dwFlags & FR_DOWN) != 0;
    info.bMatchCase = (dwFlags & FR_MATCHCASE) != 0;
    info.bWholeWord = (dwFlags & FR_WHOLEWORD) != 0;
    info.bWholeCell = (dwOptions & kFindWholeCell) != 0;
    info.bByColumns = (dwOptions & kFindByColumns) != 0;
    // Only the target bits are kept. The search functions test kFindItemTexts and
    // kFindRowDescriptions against this value, and with neither of them set they find nothing.
    info.dwTargets = dwOptions & 0xF0;
    info.nReserved2 = 0;
    return (dwOptions & kFindByColumns) != 0;
}

BOOL CZUVIGridCtrl::FindText(LPCTSTR lpszText, DWORD dwFlags, DWORD dwOptions)
{
    if (m_bVirtualMode)
        return FALSE;
    ZUVI_GRID_FIND_INFO info;
    info.lpszText = lpszText;
    OnPrepareFindInfo(info, dwFlags, dwOptions);
    // Replacing is left to derived grids.
    if ((dwFlags & (FR_REPLACE | FR_REPLACEALL)) != 0)
        return FALSE;
    // CWaitCursor shows the hourglass while it exists, so the optional makes one only on request
    // and holds it until the function returns, which includes the selecting and scrolling in
    // OnTextFound.
    std::optional<CWaitCursor> wait;
    if (m_bWaitCursor)
        wait.emplace();
    int nRow = -1;
    int nColumn = -1;
    // The pair -1, -1 asks Search to start from the current cell.
    if (!Search(nRow, nColumn, -1, -1, info))
        return FALSE;
    OnTextFound(lpszText, nRow, nColumn);
    return TRUE;
}

void CZUVIGridCtrl::OnTextNotFound(LPCTSTR lpszText)
{
    // Row -1 is what tells the owner that nothing was found. Column -1 alone does not, as a hit in
    // a row description has a valid row and no column.
    NotifyFindResult(lpszText, -1, -1);
}

void CZUVIGridCtrl::NotifyFindResult(LPCTSTR lpszText, int nRow, int nColumn)
{
    // The result lives on the stack and points to the caller's text, so a receiver must copy what
    // it wants to keep.
    ZUVI_GRID_FIND_RESULT result;
    result.nRow = nRow;
    result.nColumn = nColumn;
    result.lpszText = lpszText;
    NotifyOwner(RUVO_GRID_FIND_RESULT, WPARAM(GetDlgCtrlID()), reinterpret_cast<LPARAM>(&result));
}

void CZUVIGridCtrl::OnTextFound(LPCTSTR lpszText, int nRow, int nColumn)
{
    // Moving the current cell to the hit is also what makes repeated searches advance, because
    // Search takes its start from there.
    SetCurSel(CZUVIGridItemPos(nRow, nColumn), kSelNew | kSelKeyboard, TRUE);
    EnsureVisible(GetRow(nRow));
    if (nColumn >= 0)
        EnsureColumnVisible(nColumn);
    NotifyFindResult(lpszText, nRow, nColumn);
}

std::vector<int> CZUVIGridCtrl::GetVisibleColumnOrder() const
{
    std::vector<int> order(size_t(std::max(GetColumnCount(), 0)));
    // The array is first made large enough for every column and then cut to the number actually
    // filled in. Its elements are column numbers in display order: {2, 0, 1} means that column 2
    // is shown first.
    order.resize(size_t(GetColumnOrderArray(order.data(), int(order.size()))));
    return order;
}

BOOL CZUVIGridCtrl::Search(int& nFoundRow, int& nFoundColumn, int nStartRow, int nStartColumn,
                           const ZUVI_GRID_FIND_INFO& info)
{
    if (info.lpszText == nullptr || *info.lpszText == L'\0' || m_bVirtualMode)
        return FALSE;
    // Both values negative mean the current cell, except for the pair -2, -2, which stands for the
    // place before the first cell, or behind the last one when searching upwards.
    if (nStartRow < 0 && nStartColumn < 0 && !(nStartRow == -2 && nStartColumn == -2))
    {
        CZUVIGridItemPos current;
        GetCurSelItemPos(current);
        // Without a current cell the search starts before the first cell, so that it is searched too.
        const BOOL bCurrent = current.m_nRow >= 0;
        nStartRow = bCurrent ? current.m_nRow : -2;
        nStartColumn = bCurrent ? current.m_nColumn : -2;
    }
    // The start moves one cell on first, otherwise the current cell, often the last hit, would be
    // found again. The searches below then run to the end of the grid and do not wrap round.
    if (!GetNextSearchCell(nStartRow, nStartColumn, info))
        return FALSE;
    if (info.bByColumns)
        return (info.dwTargets & kFindItemTexts) != 0 &&
               SearchColumnByColumn(nFoundRow, nFoundColumn, nStartRow, nStartColumn, info);
    return SearchRowByRow(nFoundRow, nFoundColumn, nStartRow, nStartColumn, info);
}

BOOL CZUVIGridCtrl::GetNextSearchCell(int& nRow, int& nColumn, const ZUVI_GRID_FIND_INFO& info)
{
    const std::vector<int> order = GetVisibleColumnOrder();
    const int nRows = int(GetLaidOutList().size());
    if (order.empty() || nRows == 0)
        return FALSE;
    const int nLastRow = nRows - 1;
    const BOOL bDown = info.bDown;
    // Stepping past the last row leads to the first one and the other way round, so a search begun
    // at the very last cell starts over at the other end.
    const auto nextRow = [&](int nFrom)
    { return bDown ? (nFrom >= nLastRow ? 0 : nFrom + 1) : (nFrom <= 0 ? nLastRow : nFrom - 1); };
    const int nEdgeColumn = bDown ? order.front() : order.back();
    if (nRow == -2 && nColumn == -2)
    {
        nRow = bDown ? 0 : nLastRow;
        nColumn = nEdgeColumn;
    }
    else if (nColumn < 0)
    {
        if (nRow < 0)
            return FALSE;
        // A row without a column is the current position after a hit in a description. The whole
        // row counts as done and the search goes on at the next one.
        nRow = nextRow(nRow);
        nColumn = nEdgeColumn;
    }
    else
    {
        if (nRow < 0)
            nRow = bDown ? 0 : nLastRow;
        const auto itColumn = std::find(order.begin(), order.end(), nColumn);
        const int nPos = itColumn != order.end() ? int(itColumn - order.begin()) : -1;
        const int nNextPos = bDown ? nPos + 1 : nPos - 1;
        // A column that is not displayed has nPos -1. It never counts as inside, so the search
        // goes on at the edge column instead of at a neighbour.
        const BOOL bInside = nPos >= 0 && nNextPos >= 0 && nNextPos < int(order.size());
        if (!info.bByColumns)
        {
            // With the order {2, 0, 1}, five rows and a downward search, row 3, column 0 leads to
            // row 3, column 1. From there the next position would be 3, which is outside, so the
            // start becomes row 4, column 2.
            if (bInside)
                nColumn = order[size_t(nNextPos)];
            else
            {
                nRow = nextRow(nRow);
                nColumn = nEdgeColumn;
            }
        }
        else if (bDown ? nRow < nLastRow : nRow > 0)
        {
            nRow += bDown ? 1 : -1;
        }
        else
        {
            // The column is finished, so the start moves to the next column in display order. With
            // the order {2, 0, 1} and five rows, row 4, column 0 leads down to row 0, column 1.
            nRow = bDown ? 0 : nLastRow;
            nColumn = bInside ? order[size_t(nNextPos)] : nEdgeColumn;
        }
    }
    return m_Columns.IsValidColumn(nColumn) && nRow >= 0 && nRow < nRows;
}

BOOL CZUVIGridCtrl::SearchRowByRow(int& nFoundRow, int& nFoundColumn, int nStartRow, int nStartColumn,
                                   const ZUVI_GRID_FIND_INFO& info)
{
    const BOOL bItems = (info.dwTargets & kFindItemTexts) != 0;
    const BOOL bDescriptions = (info.dwTargets & kFindRowDescriptions) != 0;
    if (!bItems && !bDescriptions)
        return FALSE;
    const CZUVIGridFilterPass filterPass(m_pFilter.get());
    const std::vector<CZUVIGridRow*>& rows = GetLaidOutList();
    const std::vector<int> order = GetVisibleColumnOrder();
    const int nStep = info.bDown ? 1 : -1;
    for (int nRow = nStartRow; nRow >= 0 && nRow < int(rows.size()); nRow += nStep)
    {
        CZUVIGridRow* pRow = rows[size_t(nRow)];
        if (!pRow->IsShownByFilter())
            continue;
        // Only the first row starts in the middle. Later rows are searched in full from the edge
        // where the direction begins.
        const int nFirstColumn = nRow == nStartRow ? nStartColumn : (info.bDown ? order.front() : order.back());
        int nColumn = -1;
        // Cells are tried before the description. If only the description matches, nColumn is
        // still -1, and that is how the caller learns that the hit is the row itself.
        int nTextPos = 0;
        // A hit in the description names the row alone.
        if ((bItems && SearchRow(pRow, nColumn, nFirstColumn, info) != nullptr) ||
            (bDescriptions && SearchItem(pRow, nTextPos, 0, info)))
        {
            nFoundRow = nRow;
            nFoundColumn = nColumn;
            return TRUE;
        }
    }
    return FALSE;
}

BOOL CZUVIGridCtrl::SearchColumnByColumn(int& nFoundRow, int& nFoundColumn, int nStartRow, int nStartColumn,
                                         const ZUVI_GRID_FIND_INFO& info)
{
    const std::vector<int> order = GetVisibleColumnOrder();
    const int nLastRow = int(GetLaidOutList().size()) - 1;
    const auto itStart = std::find(order.begin(), order.end(), nStartColumn);
    if (itStart == order.end())
        return FALSE;
    const int nStep = info.bDown ? 1 : -1;
    for (int nPos = int(itStart - order.begin()); nPos >= 0 && nPos < int(order.size()); nPos += nStep)
    {
        const int nColumn = order[size_t(nPos)];
        // With three rows, the order {2, 0, 1} and a downward start at row 2, column 0, this looks
        // at that one cell, then at rows 0 to 2 of column 1, and stops there.
        const int nFirstRow = nColumn == nStartColumn ? nStartRow : (info.bDown ? 0 : nLastRow);
        int nRow = -1;
        if (SearchColumn(nPos, nColumn, nRow, nFirstRow, info) != nullptr)
        {
            nFoundRow = nRow;
            nFoundColumn = nColumn;
            return TRUE;
        }
    }
    return FALSE;
}

CZUVIGridItem* CZUVIGridCtrl::SearchRow(CZUVIGridRow* pRow, int& nFoundColumn, int nStartColumn,
                                        const ZUVI_GRID_FIND_INFO& info)
{
    // The cells of a disabled row never match here, though SearchRowByRow still looks at its
    // description.
    if (!pRow->IsEnabled())
        return nullptr;
    std::vector<int> order = GetVisibleColumnOrder();
    // Reversing the order lets the same forward walk serve both directions. If nStartColumn is not
    // displayed, the walk starts at the end and nothing is found.
    if (!info.bDown)
        std::reverse(order.begin(), order.end());
    auto it = std::find(order.begin(), order.end(), nStartColumn);
    for (; it != order.end(); ++it)
    {
        CZUVIGridItem* pItem = pRow->GetItem(*it);
        if (pItem != nullptr && SearchInText(pItem, info))
        {
            nFoundColumn = *it;
            return pItem;
        }
    }
    return nullptr;
}

// The text searched is the row's tooltip description. Any occurrence counts, as the whole-word and
// whole-cell settings are not applied. nPos receives the character position of the hit, or -1 if
// there is none, and stays untouched when either text is empty.
BOOL CZUVIGridCtrl::SearchItem(CZUVIGridRow* pRow, int& nPos, int nStart, const ZUVI_GRID_FIND_INFO& info)
{
    CString strDescription;
    pRow->GetTooltipDescription(strDescription);
    CString strFind = info.lpszText;
    if (strDescription.IsEmpty() || strFind.IsEmpty())
        return FALSE;
    if (!info.bMatchCase)
    {
        strDescription.MakeUpper();
        strFind.MakeUpper();
        nStart = 0;
    }
    nPos = strDescription.Find(strFind, std::max(nStart, 0));
    return nPos >= 0;
}

CZUVIGridItem* CZUVIGridCtrl::SearchColumn(int, int nColumn, int& nFoundRow, int nStartRow,
                                           const ZUVI_GRID_FIND_INFO& info)
{
    const CZUVIGridFilterPass filterPass(m_pFilter.get());
    const std::vector<CZUVIGridRow*>& rows = GetLaidOutList();
    const int nStep = info.bDown ? 1 : -1;
    for (int nRow = nStartRow; nRow >= 0 && nRow < int(rows.size()); nRow += nStep)
    {
        CZUVIGridRow* pRow = rows[size_t(nRow)];
        // Rows hidden by the filter are passed over, so a hit is a row that can be shown to the
        // user.
        if (!pRow->IsShownByFilter())
            continue;
        CZUVIGridItem* pItem = pRow->GetItem(nColumn);
        if (pItem != nullptr && SearchInText(pItem, info))
        {
            nFoundRow = nRow;
            return pItem;
        }
    }
    return nullptr;
}

BOOL CZUVIGridCtrl::SearchInText(CZUVIGridItem* pItem, const ZUVI_GRID_FIND_INFO& info)
{
    CString cell = pItem->GetLabel();
    CString text = info.lpszText != nullptr ? info.lpszText : L"";
    if (info.bMatchCase && !info.bWholeWord && !info.bWholeCell)
        return cell.Find(text) >= 0;
    // Case is ignored by raising both texts to upper case. These are local copies, so the item's
    // label keeps its spelling.
    if (!info.bMatchCase)
    {
        cell.MakeUpper();
        text.MakeUpper();
    }
    // The whole-cell test comes before the whole-word test and decides alone when both are set.
    if (info.bWholeCell)
        return cell == text;
    if (!info.bWholeWord || info.bStartsWith)
    {
        const int nPos = cell.Find(text);
        return info.bStartsWith ? nPos == 0 : nPos >= 0;
    }
    return ContainsWholeWord(cell, text);
}
