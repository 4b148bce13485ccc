#pragma once
// The grid control: a child window that shows rows of typed cells under a column header. It owns
// its rows (one list in tree pre-order), makes every row and item through overridable factories,
// keeps its columns in the embedded columns info, and reports to its owner with the registered
// RUVO_GRID_ messages. Changes of rows take effect at the next layout pass, which additions post.

#include "platform/mfc/Mfc.h"
#include "uilib/core/ZUVIWnd.h"
#include "uilib/drawing/ZUVIDrawManager.h"
#include "uilib/grid/ZUVIGridColumnsInfo.h"
#include "uilib/grid/ZUVIGridFilter.h"
#include "uilib/grid/ZUVIGridItem.h"
#include "uilib/grid/ZUVIGridRow.h"

#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

class CZUVIInplaceToolTipCtrl;
class CZUVIScrollBar;

// A grid colour set: the colours the grid builds from one base colour and the theme then adjusts.
class CZUVIGridColors
{
public:
    COLORREF m_clrBackground = kNoColor;
    COLORREF m_clrBackground2 = kNoColor;
    COLORREF m_clrMarker1 = kNoColor;
    COLORREF m_clrMarker2 = kNoColor;
    // The line colour pair: the line and its light edge.
    COLORREF m_clrLine = kNoColor;
    COLORREF m_clrLineLight = kNoColor;
    COLORREF m_clrShadow = kNoColor;
    COLORREF m_clrSelection = kNoColor;
    COLORREF m_clrSelection2 = kNoColor;
};

// The record an item notification carries in LPARAM.
struct ZUVI_GRID_ITEM_INFO
{
    CZUVIGridItem* pItem = nullptr;
    int nRow = -1;
    int nCol = -1;
    LPARAM lParam = 0;
};

class CZUVIGridCtrl : public CZUVIWnd, public CZUVICtrlPlaceHolderHelper
{
    DECLARE_DYNAMIC(CZUVIGridCtrl)
    friend class CZUVIGridRow;

public:
    // Header flags.
    static constexpr DWORD kHeaderMoveColumns = 0x1;
    static constexpr DWORD kHeaderHideDraggedOff = 0x2;
    static constexpr DWORD kHeaderSortOnClick = 0x4;
    static constexpr DWORD kHeaderSelectColumn = 0x8;
    static constexpr UINT kVertScrollId = 2;
    static constexpr UINT kHorzScrollId = 3;

    CZUVIGridCtrl();
    ~CZUVIGridCtrl() override;

    virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    // --- the theme's view of the grid ---
    // Fills every colour of the set from the base colour.
    static void BuildColorSet(CZUVIGridColors& colors, COLORREF clrBase);
    BOOL IsFocused() const { return m_bFocused; }
    void SetFocused(BOOL bFocused) { m_bFocused = bFocused; }
    // Set when the parent is not a dialog: the grid then takes the bar colours instead of the button colours.
    BOOL IsControlBarColors() const { return m_bControlBarColors; }
    void SetControlBarColors(BOOL bSet) { m_bControlBarColors = bSet; }
    BOOL IsGrayText() const { return m_bGrayText; }
    void SetGrayText(BOOL bSet) { m_bGrayText = bSet; }
    COLORREF GetAlternateRowColor() const { return m_clrAlternateRow; }
    void SetAlternateRowColor(COLORREF clrValue) { m_clrAlternateRow = clrValue; }
    COLORREF GetCustomAlternateColor() const { return m_clrCustomAlternate; }
    void SetCustomAlternateColor(COLORREF clrValue) { m_clrCustomAlternate = clrValue; }
    COLORREF GetCaptionRowVertLineColor() const { return m_clrCaptionVertLine; }
    COLORREF GetCaptionRowHorzLineColor() const { return m_clrCaptionHorzLine; }
    void SetCaptionRowLineColors(COLORREF clrVert, COLORREF clrHorz)
    {
        m_clrCaptionVertLine = clrVert;
        m_clrCaptionHorzLine = clrHorz;
    }

    // --- factories ---
    virtual CZUVIGridRow* CreateRow(int nColumns);
    virtual CZUVIGridRow* CreateMultiLineRow(int nLines);
    virtual CZUVIGridRow* CreateGroupRow(const CString& strCaption);
    virtual CZUVIGridCaptionRow* CreateCaptionRow(const CString& strCaption);
    virtual CZUVIGridItem* CreateItem(int nRow, int nColumn);
    virtual void DestroyRow(CZUVIGridRow* pRow);
    void SetupRow(CZUVIGridRow* pRow, int nColumns, int nRowIndex);
    // The item classes CreateItem makes: per column, else the default, else CZUVIGridItem.
    void SetColumnItemClass(int nColumn, CRuntimeClass* pItemClass);
    void SetDefaultItemClass(CRuntimeClass* pItemClass) { m_pDefaultItemRTC = pItemClass; }

    // --- row list ---
    int AddRow(CZUVIGridRow* pRow, BOOL bRedraw = TRUE);
    int InsertRowAfter(int nPos, CZUVIGridRow* pRow, BOOL bRedraw = TRUE);
    int InsertRowBefore(int nPos, CZUVIGridRow* pRow, BOOL bRedraw = TRUE);
    int AddCaptionRow(const CString& strCaption, BOOL bRedraw = TRUE);
    int RemoveRow(int nIndex, BOOL bRedraw = TRUE);
    BOOL RemoveRowNode(int nPos, BOOL bRedraw = TRUE);
    BOOL RemoveRowByPointer(CZUVIGridRow* pRow, BOOL bRedraw = TRUE);
    int RemoveRowList(const std::vector<int>& positions, const std::vector<CZUVIGridRow*>& rows);
    virtual void RemoveAll();
    // The row at a display position, valid after the last layout; null when none.
    CZUVIGridRow* GetRow(int nIndex) const;
    CZUVIGridRow* FindRowByData(DWORD_PTR dwData, BOOL bSearchChildren = TRUE) const;
    int GetRowCount(BOOL bIncludeGroupRows = FALSE) const;
    int GetVisibleRowCount(BOOL bShownOnly = FALSE);
    virtual void ExpandRow(CZUVIGridRow* pRow, BOOL bExpand = TRUE);
    virtual CZUVIGridRow* CopyRow(CZUVIGridRow* pSrc);
    virtual int CopySubRows(CZUVIGridRow* pSrc, CZUVIGridRow* pTarget);
    virtual CString GetRowHeaderText(CZUVIGridRow* pRow);
    // Moves every row by a scroll delta.
    virtual void ShiftRows(int dx, int dy);
    // The row-list positions (unsorted) or the rows (sorted or grouped) of the row at a display
    // position and of all its descendants.
    void CollectRowTree(int nIndex, std::vector<int>& positions, std::vector<CZUVIGridRow*>& rows) const;
    // The row-list position of a row; -1 when it is not in the list.
    int FindRowPos(const CZUVIGridRow* pRow) const;
    BOOL IsVirtualMode() const { return m_bVirtualMode; }

    // --- columns ---
    virtual CZUVIGridColumnsInfo& GetColumnsInfo() { return m_Columns; }
    virtual const CZUVIGridColumnsInfo& GetColumnsInfo() const { return m_Columns; }
    int InsertColumn(int nPos, LPCTSTR lpszColumn, int nWidth, int iImage = -1, BOOL bHideNameWithImage = TRUE);
    virtual void DeleteAllColumns();
    int GetColumnCount(BOOL bVisibleOnly = FALSE) const { return m_Columns.GetColumnCount(bVisibleOnly); }
    int GetColumnAlign(int nColumn) const { return m_Columns.GetColumnAlign(nColumn); }
    int GetColumnOrderArray(LPINT pOrderArray, int nCount = -1) const
    {
        return m_Columns.GetColumnOrderArray(pOrderArray, nCount);
    }
    void EnableColumnAutoSize(BOOL bEnable = TRUE);
    virtual int OnGetColumnMinWidth(int nColumn) { return GetRowHeight(); }
    // A column's width instead of the stored one; -1 keeps the stored width.
    virtual int SpareHookW(int nColumn) { return -1; }

    // --- small settings ---
    void EnableAlternateRows(BOOL bEnable = TRUE) { m_bAlternateRows = bEnable; }
    BOOL IsAlternateRows() const { return m_bAlternateRows; }
    void SetEmptyListText(const CString& strText);
    const CString& GetEmptyListText() const { return m_strEmptyListText; }
    void SetReadOnly(BOOL bReadOnly = TRUE) { m_bReadOnly = bReadOnly; }
    BOOL IsReadOnly() const { return m_bReadOnly; }
    void SetBooleanNames(LPCTSTR lpszTrue, LPCTSTR lpszFalse);
    const CString& GetBooleanTrueText() const { return m_strTrue; }
    const CString& GetBooleanFalseText() const { return m_strFalse; }
    void SetRowTextSeparator(TCHAR chSeparator) { m_chRowTextSeparator = chSeparator; }
    TCHAR GetRowTextSeparator() const { return m_chRowTextSeparator; }
    void SetWaitCursor(BOOL bWait) { m_bWaitCursor = bWait; }
    BOOL IsWaitCursor() const { return m_bWaitCursor; }
    BOOL IsEditAccepted() const { return m_bEditAccepted; }
    void SetEditAccepted(BOOL bAccepted) { m_bEditAccepted = bAccepted; }
    virtual int GetRowHeight() const { return m_nRowHeight; }
    virtual int GetExpandBoxSize() const { return GetRowHeight(); }
    virtual BOOL CanDragHeaderItems(int nColumn) const { return (m_dwHeaderFlags & kHeaderHideDraggedOff) != 0; }
    virtual int SpareHookA() { return m_nSpareValue; }
    CScrollBar* GetScrollBarCtrl(int nBar) const override;
    CZUVIGridRow* GetCurSelRow() const { return m_pSelRow; }
    CZUVIGridItem* GetCurSelItem() const { return m_pSelItem; }
    BOOL IsRowsChanged() const { return m_bRowsChanged; }
    int GetExtraLinesTotal() const { return m_nExtraLines; }
    int GetShownExtraLinesTotal() const { return m_nShownExtraLines; }

    // --- layout ---
    // Numbers the rows in display order; the rows then know their indexes.
    virtual void AdjustLayout();
    virtual BOOL IsSingleLineRows() const { return TRUE; }

    // --- notifications ---
    virtual void OnItemChanged(CZUVIGridItem* pItem, int nRow, int nColumn);
    virtual void OnHeaderChanged();
    // Sends a notification to the owner, else the parent; 0 when there is neither.
    LRESULT NotifyOwner(UINT nMessage, WPARAM wParam, LPARAM lParam) const;
    // The window the notifications go to; null when there is none.
    CWnd* GetNotifyTarget() const;

    // Resets every setting to its default.
    virtual void InitDefaults();

    // Sorting and grouping
    // Sorts by a column now (with a window) and lays the grid out; bAdd keeps the other sort
    // columns while the multiple-sort switch is on.
    virtual void Sort(int nColumn, BOOL bAscending = TRUE, BOOL bAdd = FALSE);
    // A header click: unsorted, ascending, descending, ... (with multiple sort: back to unsorted).
    virtual void ToggleSortColumn(int nColumn);
    virtual BOOL IsSorted() const;
    BOOL IsGrouped() const { return m_Columns.GetGroupColumnCount() > 0; }
    // Record the setting only; the next layout pass sorts.
    void SetSortColumn(int nColumn, BOOL bAscending = TRUE, BOOL bAdd = FALSE);
    void RemoveSortColumn(int nColumn);
    BOOL IsMultipleSort() const { return m_Columns.IsMultipleSort(); }
    void EnableMultipleSort(BOOL bEnable = TRUE) { m_Columns.EnableMultipleSort(bEnable); }
    BOOL InsertGroupColumn(int nLevel, int nColumn);
    BOOL RemoveGroupColumn(int nColumn);
    virtual int GetGroupIndent() const;
    virtual void OnDrawSortArrow(CDC* pDC, CRect rect, BOOL bAscending);
    // 1 ascending, 2 descending, 0 none (or marks not shown); -1 when the built-in list lacks it.
    virtual int GetHeaderSortImage(int nColumn, BOOL bShowSortMarks);
    // Negative, zero or positive; a total order, so that a sort can rely on it.
    virtual int CompareItems(CZUVIGridItem* pItem1, CZUVIGridItem* pItem2);
    virtual int CompareRows(CZUVIGridRow* pRow1, CZUVIGridRow* pRow2, int nColumn);
    virtual int CompareGroups(CZUVIGridRow* pRow1, CZUVIGridRow* pRow2, int nColumn);
    // Over the compare columns of the running sort; 0 outside a sort.
    virtual int DoCompareRows(CZUVIGridRow* pRow1, CZUVIGridRow* pRow2);
    virtual CString GetGroupName(int nColumn, CZUVIGridItem* pItem);
    // -1: the row has no custom group in that column.
    virtual int GetGroupId(CZUVIGridRow* pRow, int nColumn) { return -1; }
    virtual CString GetCustomGroupName(int nColumn, int nGroupId) { return CString(); }
    virtual BOOL GetRowGroupCaption(CZUVIGridRow* pRow, CString& strCaption);
    // The generated group rows of the current order.
    const std::vector<CZUVIGridRow*>& GetGroupRows() const { return m_lstGroupRows; }

    // Filtering
    // The filter clear button's command, and the default command that re-applies every filter.
    static constexpr UINT kFilterClearCommand = 101;
    static constexpr UINT kFilterApplyCommand = 102;
    // TRUE hides the row.
    using UserFilterCallback = BOOL (*)(CZUVIGridRow* pRow, LPARAM lUserData);
    virtual CZUVIGridFilter* CreateFilter();
    // The value filters, made on first use.
    CZUVIGridFilter& GetFilter();
    void EnableFilter(BOOL bEnable = TRUE) { m_bFilter = bEnable; }
    virtual BOOL IsFilterEnabled(int nColumn) const { return m_bFilter; }
    void SetUserFilter(UserFilterCallback pfnFilter, LPARAM lUserData = 0)
    {
        m_pfnUserFilter = pfnFilter;
        m_lUserFilterData = lUserData;
    }
    // Shows the filter bar with one edit per column (each showing the prompt while empty), or
    // removes it with its texts.
    void EnableFilterBar(BOOL bEnable = TRUE, LPCTSTR lpszPrompt = L"");
    BOOL IsFilterBarEnabled() const { return m_bFilterBar; }
    // TRUE (the default): filter texts match regardless of case.
    void SetFilterBarIgnoreCase(BOOL bIgnore) { m_bFilterBarIgnoreCase = bIgnore; }
    BOOL IsFilterBarIgnoreCase() const { return m_bFilterBarIgnoreCase; }
    // TRUE: a row whose ancestor matches stays, and group rows are tested on their own texts.
    void EnableFilterBarHierarchy(BOOL bEnable = TRUE) { m_bFilterBarHierarchy = bEnable; }
    // Not -1: the items remember where the filter text matched, for painting.
    void SetFilterMatchHighlightColor(COLORREF clr) { m_clrFilterMatch = clr; }
    COLORREF GetFilterMatchHighlightColor() const { return m_clrFilterMatch; }
    void SetFilterBarColors(const CZUVIEditColors& colors);
    const CZUVIEditColors& GetFilterBarColors() const { return m_filterBarColors; }
    const std::vector<ZUVI_GRID_FILTER_PARAM>& GetFilterBarParams() const { return m_lstFilterParams; }
    int GetFocusedFilterColumn() const { return m_nFocusedFilterColumn; }
    // The column's filter-bar edit; null without the filter bar.
    CZUVIGridFilterEdit* GetFilterBarEdit(int nColumn) const;
    // The distinct texts of a column, sorted (case-sensitively) or in row order; the count.
    virtual int GetColumnValueList(int nColumn, CStringList& lstValues, BOOL bSorted = TRUE,
                                   BOOL bOnlyShownRows = FALSE);
    virtual void OnFilterBarChanged(int nColumn, const CString& strText);
    virtual void OnFilterBarClear();
    virtual void OnFilterBarSetFocus(int nColumn);
    virtual void OnFilterBarTab(BOOL bBackwards);
    // TRUE hides the row: the filter bar first, then the user filter.
    virtual BOOL FilterRow(CZUVIGridRow* pRow);
    virtual BOOL IsFilteredOutByFilterBar(CZUVIGridRow* pRow);
    // TRUE when the item fails the text.
    virtual BOOL IsItemMatchingFilter(CZUVIGridItem* pItem, int nColumn, const CString& strText);
    virtual void OnFilterBarUpdate(int nColumn);
    virtual void UpdateFilterBarFont();
    virtual void UpdateFilterBarStyle();
    virtual BOOL DoFilterRow(CZUVIGridRow* pRow);

protected:
    virtual void InitControl();
    virtual void Cleanup();
    virtual CZUVIGridRow* AllocateRow();
    CWnd* DoCreateControl(CWnd* pParent, UINT nID, DWORD dwStyle, const CRect& rect, LPVOID lpParam) override;
    void PreSubclassWindow() override;

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnSettingChange(UINT uFlags, LPCTSTR lpszSection);
    afx_msg void OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp);
    afx_msg LRESULT OnAdjustLayoutMessage(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    // Marks the rows changed and, when asked, posts one layout message per burst.
    void OnRowsChanged(BOOL bRedraw);
    void AttachRow(CZUVIGridRow* pRow) { pRow->SetOwnerList(this); }
    // Adds or removes the extra lines of multi-line rows.
    void AddExtraLines(int nLines) { m_nExtraLines += nLines; }
    // Forgets the current row and item when they belong to a row that goes.
    void ForgetRow(const CZUVIGridRow* pRow);
    // Unlinks a row that leaves the row list from the tree and the grid, then lets it go.
    void ReleaseRow(CZUVIGridRow* pRow);
    // A group row made by grouping: only the grouping removes it.
    static BOOL IsGroupByRow(const CZUVIGridRow* pRow);
    // The list being laid out: the display list while sorted or grouped, else the row list.
    const std::vector<CZUVIGridRow*>& GetLaidOutList() const;
    BOOL IsDisplayListUsed() const { return !m_lstDisplayRows.empty(); }
    // Inserts into the row list at a position and gives the row its index.
    int InsertRowAt(size_t nPos, CZUVIGridRow* pRow, BOOL bRedraw);
    BOOL IsDialogParent() const { return m_bDialogParent; }

    std::vector<CZUVIGridRow*> m_lstRows;
    std::vector<CZUVIGridRow*> m_lstDisplayRows;
    std::vector<CZUVIGridRow*> m_lstGroupRows;
    int m_nRowsBlockSize = 10;
    BOOL m_bRowsChanged = TRUE;
    BOOL m_bLayoutPosted = FALSE;
    // How many rows from the top of the row list have their position as index: GetRow finds
    // those without a search. Insertions and removals shorten it until the next layout.
    size_t m_nRowsInOrder = 0;
    int m_nExtraLines = 0;
    int m_nShownExtraLines = 0;
    int m_idRowNumber = -1;
    BOOL m_bVirtualMode = FALSE;
    CZUVIGridColumnsInfo m_Columns;
    std::map<int, CRuntimeClass*> m_mapColumnsItemsRTC;
    CRuntimeClass* m_pDefaultItemRTC = nullptr;
    CZUVIGridRow* m_pSelRow = nullptr;
    CZUVIGridItem* m_pSelItem = nullptr;
    BOOL m_bReadOnly = FALSE;
    CString m_strTrue;
    CString m_strFalse;
    TCHAR m_chRowTextSeparator = L',';
    CString m_strEmptyListText;
    BOOL m_bWaitCursor = TRUE;
    BOOL m_bAlternateRows = TRUE;
    BOOL m_bEditAccepted = TRUE;
    BOOL m_bHeader = TRUE;
    DWORD m_dwHeaderFlags = DWORD(-1);
    BOOL m_bRowHeader = FALSE;
    DWORD m_dwRowHeaderFlags = DWORD(-1);
    int m_nSpareValue = 0;
    int m_nRowHeight = 0;
    BOOL m_bDialogParent = FALSE;
    BOOL m_bCreatedByCreate = FALSE;

    CToolTipCtrl* m_pToolTip = nullptr;
    std::unique_ptr<CZUVIInplaceToolTipCtrl> m_pInplaceToolTip;
    std::unique_ptr<CZUVIScrollBar> m_pVertScrollBar;
    std::unique_ptr<CZUVIScrollBar> m_pHorzScrollBar;

    // Sorting and grouping
    // Rebuilds the display order when a re-sort is pending, then positions and numbers the rows.
    virtual void ReSort();
    // Builds the display list and the group rows from the row list.
    virtual void DoSort();
    // Places the rows of a list one below the other and numbers them in that order.
    void RepositionRows(const std::vector<CZUVIGridRow*>& rows);
    // Data rows in sorted order: siblings among themselves, kept in tree pre-order.
    void SortRowTree(std::vector<CZUVIGridRow*>& sorted);
    void SortSiblings(std::vector<CZUVIGridRow*>& siblings);
    // Puts the group rows before the first row of each group and links the rows under them.
    void BuildGroupedOrder(const std::vector<CZUVIGridRow*>& sorted);
    CZUVIGridRow* MakeGroupRow(CZUVIGridRow* pFirstRow, int nLevel, CZUVIGridRow* pParentGroup,
                               const std::unordered_map<const CZUVIGridRow*, CZUVIGridRow*>& previousGroups);
    // The collapsed state a new group takes over from the group that held its first row before.
    BOOL WasGroupExpanded(const CZUVIGridRow* pFirstRow, int nLevel,
                          const std::unordered_map<const CZUVIGridRow*, CZUVIGridRow*>& previousGroups) const;
    // Moves the current group rows to the previous ones, unlinking their data rows.
    void RetireGroupRows();
    void DestroyGroupRows(std::vector<CZUVIGridRow*>& groupRows);
    std::vector<CZUVIGridRow*> m_lstPrevGroupRows;
    // Stable-sorts rows by DoCompareRows with the string sort keys of the compare columns at hand.
    void SortByCompareColumns(std::vector<CZUVIGridRow*>::iterator first, std::vector<CZUVIGridRow*>::iterator last);
    // Set only while a sort runs.
    std::vector<int> m_arrCompareColumns;
    int m_nCompareGroupLevels = 0;
    // The locale sort keys of the string items of the compare columns, made once per sort (a key
    // comparison costs a fraction of a locale string comparison): one span of the key bytes per
    // row slot and compare column, empty for an item without a key.
    std::vector<char> m_sortKeyBytes;
    std::vector<std::pair<UINT, UINT>> m_sortKeySpans;
    // The key of a string item of a row in the running sort; null when it has none.
    const std::pair<UINT, UINT>* FindSortKey(const CZUVIGridItem* pItem) const;
    void MakeSortKeys(std::vector<CZUVIGridRow*>::iterator first, std::vector<CZUVIGridRow*>::iterator last);

    // Filtering
    // One edit for every column that has none, while the bar is on and the window exists.
    void CreateFilterBarEdits();
    virtual CZUVIGridFilterEdit* OnCreateFilterBarEdit(int nColumn, const CString& strPrompt);
    // Gives an edit the grid's font and the text margins.
    void ApplyFilterEditFont(CZUVIGridFilterEdit& edit);
    // Moves the focus to a column's filter edit (the grid's when it is hidden).
    void FocusFilterEdit(int nColumn);
    // Clears the match positions of a column's items (every column's for -1).
    void ClearFilterMatches(int nColumn);
    BOOL m_bFilter = FALSE;
    UserFilterCallback m_pfnUserFilter = nullptr;
    LPARAM m_lUserFilterData = 0;
    std::unique_ptr<CZUVIGridFilter> m_pFilter;
    BOOL m_bFilterBar = FALSE;
    BOOL m_bFilterBarIgnoreCase = TRUE;
    BOOL m_bFilterBarHierarchy = FALSE;
    COLORREF m_clrFilterMatch = COLORREF(-1);
    std::vector<ZUVI_GRID_FILTER_PARAM> m_lstFilterParams;
    int m_nFocusedFilterColumn = -1;
    BOOL m_bClearingFilterBar = FALSE;
    CString m_strFilterPrompt;
    CZUVIEditColors m_filterBarColors;

private:
    BOOL m_bFocused = FALSE;
    BOOL m_bControlBarColors = FALSE;
    BOOL m_bGrayText = FALSE;
    COLORREF m_clrAlternateRow = kNoColor;
    COLORREF m_clrCustomAlternate = kNoColor;
    COLORREF m_clrCaptionVertLine = kNoColor;
    COLORREF m_clrCaptionHorzLine = kNoColor;
};
