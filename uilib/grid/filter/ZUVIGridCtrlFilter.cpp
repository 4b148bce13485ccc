// The grid's filtering: the filter bar's texts and edits, the user filter callback and the value
// filters, evaluated for every row as the rows are positioned.

#include "uilib/controls/basic/ZUVIScrollBar.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/grid/control/ZUVIGridCtrl.h"

#include <algorithm>
#include <string>
#include <unordered_set>

namespace grid_ctrl_filter
{
// The filter bar's edits: one window id for all of them.
constexpr UINT kFilterEditId = 0xFFFF;
// Single line, centred vertically.
constexpr int kFilterEditVertAlign = 6;
constexpr int kTextHorzMargin = 3;
}  // namespace grid_ctrl_filter

using namespace grid_ctrl_filter;

// --- settings ----------------------------------------------------------------------------------------

CZUVIGridFilter* CZUVIGridCtrl::CreateFilter()
{
    return new CZUVIGridFilter;
}

// Creates the filter on the first call. Code that tests m_pFilter directly, such as
// OpenColumnFilterMenu, sees null until then.
CZUVIGridFilter& CZUVIGridCtrl::GetFilter()
{
    if (m_pFilter == nullptr)
        m_pFilter.reset(CreateFilter());
    return *m_pFilter;
}

// May be called before the grid has a window: the settings are stored, and the steps that need a
// window are skipped.
void CZUVIGridCtrl::EnableFilterBar(BOOL bEnable, LPCTSTR lpszPrompt)
{
    m_bFilterBar = bEnable;
    m_strFilterPrompt = lpszPrompt != nullptr ? lpszPrompt : L"";
    if (!bEnable)
    {
        // The texts go with the bar: a hidden bar must not keep hiding rows.
        m_lstFilterParams.clear();
        m_nFocusedFilterColumn = -1;
        for (int nColumn = 0; nColumn < GetColumnCount(); ++nColumn)
            m_Columns.SetFilterEdit(nColumn, nullptr);
        if (m_pFilterClearButton != nullptr && m_pFilterClearButton->GetSafeHwnd() != nullptr)
            m_pFilterClearButton->DestroyWindow();
        m_pFilterClearButton.reset();
    }
    // This and the next call return at once when the bar is off, so only the layout below runs
    // after disabling, to bring back the rows the texts had hidden.
    CreateFilterBarEdits();
    UpdateFilterBarStyle();
    if (GetSafeHwnd() != nullptr)
        AdjustLayout();
}

// Can be called repeatedly, and AdjustFilterBarLayout does so: only columns without an edit get
// one, and an existing clear button is kept. A creation that failed is tried again on the next
// call.
void CZUVIGridCtrl::CreateFilterBarEdits()
{
    if (!m_bFilterBar || GetSafeHwnd() == nullptr)
        return;
    for (int nColumn = 0; nColumn < GetColumnCount(); ++nColumn)
    {
        if (m_Columns.GetFilterEdit(nColumn) == nullptr)
            m_Columns.SetFilterEdit(nColumn, OnCreateFilterBarEdit(nColumn, m_strFilterPrompt));
    }
    if (m_pFilterClearButton != nullptr)
        return;
    auto pButton = std::make_unique<CZUVIFilterClearButton>();
    if (pButton->Create(L"", WS_CHILD | BS_PUSHBUTTON, CRect(), this, kFilterClearCommand))
        m_pFilterClearButton = std::move(pButton);
}

void CZUVIGridCtrl::SetFilterBarColors(const CZUVIEditColors& colors)
{
    m_filterBarColors = colors;
    UpdateFilterBarStyle();
}

CZUVIGridFilterEdit* CZUVIGridCtrl::GetFilterBarEdit(int nColumn) const
{
    return m_Columns.GetFilterEdit(nColumn);
}

// --- the row test ------------------------------------------------------------------------------------

BOOL CZUVIGridCtrl::FilterRow(CZUVIGridRow* pRow)
{
    // TRUE means the row is hidden. The filter bar is asked first and does not depend on
    // m_bFilter; the user callback sees only rows that the bar lets through.
    if (IsFilteredOutByFilterBar(pRow))
        return TRUE;
    if (!m_bFilter || m_pfnUserFilter == nullptr)
        return FALSE;
    return m_pfnUserFilter(pRow, m_lUserFilterData);
}

BOOL CZUVIGridCtrl::IsFilteredOutByFilterBar(CZUVIGridRow* pRow)
{
    if (!m_bFilterBar)
        return FALSE;
    if (m_bFilterBarHierarchy)
    {
        // In hierarchy mode one matching ancestor is enough to show a row. With the text "fru", a
        // parent "Fruit" keeps its child "Apple" although the child itself does not match.
        for (CZUVIGridRow* pParent = pRow->GetParent(); pParent != nullptr; pParent = pParent->GetParent())
        {
            if (!DoFilterRow(pParent))
                return FALSE;
        }
    }
    if (pRow->IsGroup())
    {
        // Reads the filter state of the sub-items, so they must have been tested before their
        // group.
        const BOOL bShownChild = std::any_of(pRow->m_lstSubItems.begin(), pRow->m_lstSubItems.end(),
                                             [](CZUVIGridRow* pChild) { return !pChild->IsFilteredOut(); });
        // Without the hierarchy mode a group's own labels do not count: it is shown exactly when a
        // sub-item is, and a group without sub-items is filtered out.
        if (!m_bFilterBarHierarchy)
            return !bShownChild;
        // In hierarchy mode a shown sub-item keeps the group; otherwise the group's own labels
        // decide below.
        if (bShownChild)
            return FALSE;
    }
    return DoFilterRow(pRow);
}

BOOL CZUVIGridCtrl::DoFilterRow(CZUVIGridRow* pRow)
{
    // The columns combine as "and": the first active text that is not found hides the row, and the
    // remaining columns are not tested.
    for (const ZUVI_GRID_FILTER_PARAM& param : m_lstFilterParams)
    {
        if (!param.IsActive())
            continue;
        // A row without the item passes that column.
        CZUVIGridItem* pItem = pRow->GetItem(param.nColumn);
        if (pItem == nullptr)
            continue;
        // Drops the mark of an earlier text first, so an item that no longer matches keeps no
        // highlight.
        pItem->SetFilterMatch(0);
        if (IsItemMatchingFilter(pItem, param.nColumn, param.strText))
            return TRUE;
    }
    return FALSE;
}

BOOL CZUVIGridCtrl::IsItemMatchingFilter(CZUVIGridItem* pItem, int, const CString& strText)
{
    CString label = pItem->GetLabel();
    // The stored text is already lower case when case does not count.
    if (m_bFilterBarIgnoreCase)
        label.MakeLower();
    // A plain substring search. The result is TRUE when the text is not found, contrary to the
    // method's name, and DoFilterRow relies on that sense.
    const int nPos = label.Find(strText);
    if (nPos < 0)
        return TRUE;
    // The mark packs the length into the high word and the start into the low word: "err" found at
    // position 4 gives 0x00030004. It is recorded only when a match colour is set.
    if (m_clrFilterMatch != COLORREF(-1))
        pItem->SetFilterMatch((DWORD(strText.GetLength()) << 16) | (DWORD(nPos) & 0xFFFF));
    return FALSE;
}

// --- filter-bar changes ------------------------------------------------------------------------------

void CZUVIGridCtrl::OnFilterBarChanged(int nColumn, const CString& strText)
{
    if (GetSafeHwnd() == nullptr || nColumn < 0 || nColumn >= GetColumnCount())
        return;
    // Searches from the end, so the latest record of the column is the one that is changed or
    // removed.
    const auto itParam =
        std::find_if(m_lstFilterParams.rbegin(), m_lstFilterParams.rend(),
                     [nColumn](const ZUVI_GRID_FILTER_PARAM& param) { return param.nColumn == nColumn; });
    const BOOL bFound = itParam != m_lstFilterParams.rend();
    if (strText.IsEmpty())
    {
        if (!bFound)
            return;
        // Read before the erase destroys the record. An inactive record hid no rows, so removing
        // it needs neither a new layout nor a notification.
        const BOOL bWasActive = itParam->IsActive();
        // The base of a reverse iterator points one element further on, hence the step. In a list
        // a, b, c the reverse iterator at b has its base at c, and the next one has its base at b.
        m_lstFilterParams.erase(std::next(itParam).base());
        if (!bWasActive)
            return;
    }
    else
    {
        CString text = strText;
        if (m_bFilterBarIgnoreCase)
            text.MakeLower();
        // Compared after lowering, so changing "Ab" to "ab" while case is ignored causes no new
        // layout and no notification.
        if (bFound && itParam->strText == text)
            return;
        if (bFound)
            itParam->strText = text;
        else
            m_lstFilterParams.push_back({nColumn, text});
    }
    // The rows are laid out again before the owner is told, so the owner finds the new state.
    OnFilterBarUpdate(nColumn);
    NotifyOwner(RUVO_GRID_FILTERBAR_CHANGED, WPARAM(nColumn), reinterpret_cast<LPARAM>(this));
}

void CZUVIGridCtrl::OnFilterBarClear()
{
    if (GetSafeHwnd() == nullptr)
        return;
    // Emptying an edit comes back through OnFilterBarChanged while the loop runs. The flag holds
    // back the layout for each column, so one layout at the end serves them all; the owner is
    // still notified for each active text removed this way.
    m_bClearingFilterBar = TRUE;
    for (int nColumn = 0; nColumn < GetColumnCount(); ++nColumn)
    {
        if (CZUVIGridFilterEdit* pEdit = GetFilterBarEdit(nColumn); pEdit != nullptr && pEdit->GetSafeHwnd() != nullptr)
            pEdit->SetWindowText(L"");
    }
    // Texts set without an edit (or an edit that reported nothing) go too.
    m_lstFilterParams.clear();
    m_nFocusedFilterColumn = -1;
    // Must be lowered before the update below, which would otherwise return without doing
    // anything.
    m_bClearingFilterBar = FALSE;
    OnFilterBarUpdate(-1);
    SetFocus();
}

void CZUVIGridCtrl::OnFilterBarUpdate(int nColumn)
{
    if (m_bClearingFilterBar)
        return;
    // DoFilterRow resets marks only for columns with an active text. A column whose text was just
    // removed would keep its highlight without this; -1 clears the marks of all columns.
    if (!m_bVirtualMode && m_clrFilterMatch != COLORREF(-1))
        ClearFilterMatches(nColumn);
    // The current row may be about to be hidden.
    SetCurSel(CZUVIGridItemPos(), 0, FALSE);
    AdjustLayout();
}

void CZUVIGridCtrl::ClearFilterMatches(int nColumn)
{
    for (CZUVIGridRow* pRow : GetLaidOutList())
    {
        for (int nItem = 0; nItem < pRow->GetItemCount(); ++nItem)
        {
            CZUVIGridItem* pItem = pRow->GetItem(nItem);
            if (pItem != nullptr && (nColumn == -1 || nItem == nColumn))
                pItem->SetFilterMatch(0);
        }
    }
}

// --- filter-bar focus --------------------------------------------------------------------------------

void CZUVIGridCtrl::OnFilterBarSetFocus(int nColumn)
{
    // -1 stands for no focused column. Other invalid indexes are ignored and leave the previous
    // column in place.
    if (nColumn == -1 || m_Columns.IsValidColumn(nColumn))
        m_nFocusedFilterColumn = nColumn;
}

void CZUVIGridCtrl::OnFilterBarTab(BOOL bBackwards)
{
    // Uses the display order and not the column indexes, so Tab follows what the user sees after
    // columns were moved. The array is cut to the number of entries actually returned.
    std::vector<int> order(size_t(std::max(GetColumnCount(), 0)));
    order.resize(size_t(GetColumnOrderArray(order.data(), int(order.size()))));
    const auto it = std::find(order.begin(), order.end(), m_nFocusedFilterColumn);
    if (it == order.end())
        return;
    // Tab does not wrap around. With the order 2, 0, 1 and column 0 focused, Tab goes to 1 and
    // Shift+Tab to 2; a further Tab on 1 stays there.
    if (bBackwards ? it == order.begin() : it + 1 == order.end())
        return;
    FocusFilterEdit(bBackwards ? *(it - 1) : *(it + 1));
}

void CZUVIGridCtrl::FocusFilterEdit(int nColumn)
{
    CZUVIGridFilterEdit* pEdit = GetFilterBarEdit(nColumn);
    if (pEdit != nullptr && pEdit->GetSafeHwnd() != nullptr && pEdit->IsWindowVisible())
        pEdit->SetFocus();
    else
        SetFocus();
    // When the edit is hidden the grid holds the focus for now. Once the column is scrolled into
    // view, AdjustFilterBarLayout uses this index to pass the focus on to the edit.
    m_nFocusedFilterColumn = nColumn;
    EnsureColumnVisible(nColumn);
}

// --- filter-bar edits --------------------------------------------------------------------------------

CZUVIGridFilterEdit* CZUVIGridCtrl::OnCreateFilterBarEdit(int nColumn, const CString& strPrompt)
{
    // The caller takes over the returned edit and hands it to SetFilterEdit; null means that it
    // could not be created.
    auto* pEdit = new CZUVIGridFilterEdit(*this, nColumn);
    if (!pEdit->Create(WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, CRect(), this, kFilterEditId))
    {
        delete pEdit;
        return nullptr;
    }
    pEdit->EnableSearchMode(TRUE, strPrompt);
    pEdit->SetVerticalAlignment(kFilterEditVertAlign);
    ApplyFilterEditFont(*pEdit);
    return pEdit;
}

void CZUVIGridCtrl::ApplyFilterEditFont(CZUVIGridFilterEdit& edit)
{
    if (CFont* pFont = GetFont())
        edit.SetFont(pFont, FALSE);
    const int nMargin = ZUVIGlobalUtils.ScaleForDpi(kTextHorzMargin);
    edit.SetMargins(UINT(nMargin), UINT(nMargin));
}

BOOL CZUVIGridCtrl::IsFilterBarActive() const
{
    return std::any_of(m_lstFilterParams.begin(), m_lstFilterParams.end(),
                       [](const ZUVI_GRID_FILTER_PARAM& param) { return param.IsActive(); });
}

// Places the clear button and the edits to fit the current scroll position and column widths,
// creating missing edits first.
void CZUVIGridCtrl::AdjustFilterBarLayout()
{
    if (!m_bFilterBar || GetSafeHwnd() == nullptr)
        return;
    // Columns inserted since the bar was turned on get their edits here.
    CreateFilterBarEdits();
    int nRightLimit = m_rectFilterBar.right;
    if (m_pVertScrollBar != nullptr && m_pVertScrollBar->GetSafeHwnd() != nullptr &&
        m_pVertScrollBar->IsWindowVisible())
        nRightLimit -= ::GetSystemMetrics(SM_CXVSCROLL);
    AdjustFilterClearButton(nRightLimit);

    int nPos = 0;
    // The first column in display order, whose edit GetFilterEditRect widens by the group indent
    // and the expand column.
    const int nFirstColumn = m_Columns.GetNextVisibleColumn(nPos);
    // The focus moves to the focused column's edit only while it is within the grid already.
    const HWND hFocus = ::GetFocus();
    const BOOL bFocusInGrid = hFocus == GetSafeHwnd() || ::IsChild(GetSafeHwnd(), hFocus);
    for (int nColumn = 0; nColumn < GetColumnCount(); ++nColumn)
    {
        CZUVIGridFilterEdit* pEdit = GetFilterBarEdit(nColumn);
        if (pEdit == nullptr || pEdit->GetSafeHwnd() == nullptr)
            continue;
        const CRect rectEdit = GetFilterEditRect(nColumn, nFirstColumn, nRightLimit);
        if (rectEdit.IsRectEmpty())
        {
            // Only the window is hidden. Its text stays in m_lstFilterParams and keeps filtering
            // while the column is scrolled away.
            pEdit->ShowWindow(SW_HIDE);
            continue;
        }
        pEdit->SetWindowPos(nullptr, rectEdit.left, rectEdit.top, rectEdit.Width(), rectEdit.Height(),
                            SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
        pEdit->RedrawWindow();
        pEdit->ShowWindow(SW_SHOWNOACTIVATE);
        // Gives the focus back to an edit that was hidden and reappears, and leaves an edit that
        // already has it alone.
        if (nColumn == m_nFocusedFilterColumn && bFocusInGrid && hFocus != pEdit->GetSafeHwnd())
            pEdit->SetFocus();
    }
}

void CZUVIGridCtrl::AdjustFilterClearButton(int nRightLimit)
{
    CZUVIFilterClearButton* pButton = m_pFilterClearButton.get();
    if (pButton == nullptr || pButton->GetSafeHwnd() == nullptr)
        return;
    // The bar's row-header part: the row header's column at the bar's height.
    const CRect& rectBar = m_rectFilterBar;
    const int nRowHeaderWidth = m_rectRowHeader.IsRectEmpty() ? 0 : m_rectRowHeader.Width();
    // With the bar starting at 30, a row header 30 wide and the limit at 483, the button spans 0
    // to 29. Without a row header the width becomes -1, so the test below hides the button.
    const CRect rectButton(rectBar.left - nRowHeaderWidth, rectBar.top, std::min(int(rectBar.left), nRightLimit) - 1,
                           rectBar.bottom - 1);
    if (rectBar.IsRectEmpty() || rectButton.Width() + 1 < GetRowHeight() || !IsFilterBarActive())
    {
        pButton->ShowWindow(SW_HIDE);
        return;
    }
    pButton->SetWindowPos(nullptr, rectButton.left, rectButton.top, rectButton.Width(), rectButton.Height(),
                          SWP_NOZORDER | SWP_NOACTIVATE);
    pButton->ShowWindow(SW_SHOWNOACTIVATE);
}

// An empty result tells the caller to hide the edit.
CRect CZUVIGridCtrl::GetFilterEditRect(int nColumn, int nFirstColumn, int nRightLimit) const
{
    const CRect& rectBar = m_rectFilterBar;
    if (rectBar.IsRectEmpty() || !m_Columns.IsColumnVisible(nColumn) || m_Columns.GetColumnDisplayPos(nColumn) < 0)
        return CRect();
    int nWidth = m_Columns.GetColumnWidth(nColumn);
    if (nColumn == nFirstColumn)
        nWidth += GetGroupIndent() + GetExpandColumnWidth();
    const int nLeft = GetColumnLeft(nColumn);
    // Scrolled columns do not reach into the row header or the frozen columns.
    int nScrollStart = m_rectList.left;
    if (!m_Columns.IsFrozenColumn(nColumn))
        nScrollStart += GetFrozenWidth();
    // Clips the column to the scrollable part and leaves one pixel free at the right and bottom.
    // With the scrollable part starting at 80 and the limit at 483, a column 100 wide at 60 gives
    // 80 to 159; scrolled to -10 it gives 80 to 89.
    const CRect rect(std::max(nLeft, nScrollStart), rectBar.top, std::min(nLeft + nWidth, nRightLimit) - 1,
                     rectBar.bottom - 1);
    // An edit narrower than two row heights is not shown. At a row height of 18 the limit is 36,
    // so a width of 79 stays and a width of 9 does not.
    return rect.Width() < 2 * GetRowHeight() ? CRect() : rect;
}

// The margins are set again together with the font, since both come from ApplyFilterEditFont.
void CZUVIGridCtrl::UpdateFilterBarFont()
{
    if (!m_bFilterBar)
        return;
    for (int nColumn = 0; nColumn < GetColumnCount(); ++nColumn)
    {
        if (CZUVIGridFilterEdit* pEdit = GetFilterBarEdit(nColumn); pEdit != nullptr && pEdit->GetSafeHwnd() != nullptr)
            ApplyFilterEditFont(*pEdit);
    }
}

void CZUVIGridCtrl::UpdateFilterBarStyle()
{
    if (!m_bFilterBar)
        return;
    // Runs first because it may create edits, which then get their colours in the loop below.
    AdjustFilterBarLayout();
    for (int nColumn = 0; nColumn < GetColumnCount(); ++nColumn)
    {
        if (CZUVIGridFilterEdit* pEdit = GetFilterBarEdit(nColumn); pEdit != nullptr && pEdit->GetSafeHwnd() != nullptr)
            pEdit->SetColors(m_filterBarColors);
    }
}

// --- column values -----------------------------------------------------------------------------------

int CZUVIGridCtrl::GetColumnValueList(int nColumn, CStringList& lstValues, BOOL bSorted, BOOL bOnlyShownRows)
{
    // Emptied before the virtual mode test, so such a grid returns 0 with an empty list and no
    // leftovers.
    lstValues.RemoveAll();
    if (m_bVirtualMode)
        return 0;
    // Every data row once: group rows made by grouping carry only their caption.
    std::vector<std::wstring> values;
    std::unordered_set<std::wstring> seen;
    // Keeps a filter pass open until the function returns, so value filters tested during the walk
    // can use prepared sets.
    const CZUVIGridFilterPass filterPass(m_pFilter.get());
    for (CZUVIGridRow* pRow : GetLaidOutList())
    {
        if (IsGroupByRow(pRow) || (bOnlyShownRows && !pRow->IsShownByFilter()))
            continue;
        CZUVIGridItem* pItem = pRow->GetItem(nColumn);
        if (pItem == nullptr)
            continue;
        std::wstring text = pItem->GetLabel().GetString();
        // Keeps only the first occurrence, in row order: "b", "a", "b" gives b, a, or a, b when
        // sorted. An empty label counts as a value, while a missing item does not.
        if (seen.insert(text).second)
            values.push_back(std::move(text));
    }
    // Compares character codes and not by language, so "Z" comes before "a".
    if (bSorted)
        std::sort(values.begin(), values.end());
    for (const std::wstring& text : values)
        lstValues.AddTail(CString(text.c_str()));
    return int(values.size());
}
