#pragma once
// The grid's columns: one CZUVIGridColumnsItem per column index, plus the display order, the sort
// and grouping state, the frozen columns, the stretch mode and the header check box.

#include "platform/mfc/Mfc.h"
#include "platform/mfc/MfcWndEndWatch.h"

#include <map>
#include <memory>
#include <vector>

class CZUVIGridCtrl;
class CZUVIGridFilterEdit;

class CZUVIGridColumnsItem : public CObject
{
public:
    CZUVIGridColumnsItem(LPCTSTR lpszCaption, int nWidth, int iImage, BOOL bHideCaption);

    // FALSE lets the grid's width hook supply the width.
    BOOL m_bWidthHookBypass = TRUE;
    int m_nDefaultSize;
    CString m_strName;
    BOOL m_bHideCaption;
    int m_nAlign = 0;
    int m_nHeaderAlign = 0;
    BOOL m_bVisible = TRUE;
    int m_iImage;
    BOOL m_bFixedSize = FALSE;
    BOOL m_bHeaderWordWrap = FALSE;
    BOOL m_bCaptionTruncated = FALSE;
    int m_nStretchedWidth = 0;

    // Filtering
    ~CZUVIGridColumnsItem() override;
    // The column's filter-bar edit, ended with the column. Made by the overridable
    // OnCreateFilterBarEdit, whose class may delete it with its window (the grid's window going first).
    CWndEndOwner<CZUVIGridFilterEdit> m_pFilterEdit;
};

class CZUVIGridColumnsInfo : public CObject
{
public:
    CZUVIGridColumnsInfo() = default;
    ~CZUVIGridColumnsInfo() override;
    CZUVIGridColumnsInfo(const CZUVIGridColumnsInfo&) = delete;
    CZUVIGridColumnsInfo& operator=(const CZUVIGridColumnsInfo&) = delete;

    void SetOwnerList(CZUVIGridCtrl* pWndList) { m_pWndList = pWndList; }
    CZUVIGridCtrl* GetOwnerList() const { return m_pWndList; }

    // --- columns ---
    // A position equal to the count appends; any other outside 0..count - 1 gives -1.
    int InsertColumn(int nPos, LPCTSTR lpszCaption, int nWidth, int iImage = -1, BOOL bHideCaption = FALSE);
    void DeleteAllColumns();
    int GetColumnCount(BOOL bVisibleOnly = FALSE) const;
    BOOL IsValidColumn(int nColumn) const { return nColumn >= 0 && nColumn < int(m_arrColumns.size()); }

    LPCTSTR GetColumnName(int nColumn) const;
    BOOL SetColumnName(int nColumn, LPCTSTR lpszName);
    int GetColumnImage(int nColumn) const;
    BOOL SetColumnImage(int nColumn, int iImage);
    // Column alignments, as the header's format flags number them.
    static constexpr int kAlignLeft = 0;
    static constexpr int kAlignRight = 1;
    static constexpr int kAlignCenter = 2;
    int GetColumnAlign(int nColumn) const;
    BOOL SetColumnAlign(int nColumn, int nAlign);
    int GetHeaderAlign(int nColumn) const;
    BOOL SetHeaderAlign(int nColumn, int nAlign);
    BOOL GetColumnTextHidden(int nColumn) const;
    BOOL SetColumnTextHidden(int nColumn, BOOL bHide);
    BOOL GetHeaderMultiLine(int nColumn) const;
    BOOL SetHeaderMultiLine(int nColumn, BOOL bWrap);
    BOOL IsTextTruncated(int nColumn) const;
    BOOL SetTextTruncated(int nColumn, BOOL bTruncated);
    BOOL IsColumnVisible(int nColumn) const;
    BOOL SetColumnVisible(int nColumn, BOOL bVisible);
    BOOL GetColumnWidthAutoSize(int nColumn) const;
    BOOL SetColumnWidthAutoSize(int nColumn, BOOL bAutoSize);
    // The stored width at zoom 1, before the zoom and the width hook.
    int GetColumnDefaultWidth(int nColumn) const;
    BOOL SetColumnDefaultWidth(int nColumn, int nWidth);
    // The width in pixels as the grid lays it out.
    int GetColumnWidth(int nColumn) const;
    // The width a column takes in stretch mode, as the layout shares the total width out.
    BOOL SetStretchedWidth(int nColumn, int nWidth);
    // The range a column's width may take in stretch mode, where the columns share the total
    // width; FALSE when the column cannot be resized there (outside stretch mode, fixed-width).
    BOOL GetColumnWidthLimits(int nColumn, int& nMinWidth, int& nMaxWidth) const;

    // --- display order ---
    // Steps a walk over the displayed columns; -1 at the end. Start with nPos 0.
    int GetNextVisibleColumn(int& nPos) const;
    // Fills up to nCount (-1: all) entries with the visible columns in display order.
    int GetColumnOrderArray(LPINT pOrderArray, int nCount = -1) const;
    // The column's display position among the visible columns; -1 when not displayed.
    int GetColumnDisplayPos(int nColumn) const;
    // The column shown at a display position; -1 past the last visible column.
    int GetColumnAtDisplayPos(int nPos) const;
    // A column's header item in the grid's client coordinates, scrolled; empty when it is not shown.
    CRect GetColumnRect(int nColumn) const;
    virtual BOOL MoveColumn(int nNewPosition, int nColumn);
    BOOL IsFrozenColumn(int nColumn) const;
    int GetFrozenColumnCount() const { return m_nFrozenColumns; }
    void SetFrozenColumnCount(int nCount) { m_nFrozenColumns = nCount; }

    // --- sort and grouping state ---
    // +1 ascending, -1 descending, 0 not sorted.
    int GetColumnState(int nColumn) const;
    // Unless both bAdd and the multiple-sort switch are set, the other sort columns go first.
    void SetSortColumn(int nColumn, BOOL bAscending, BOOL bAdd = FALSE);
    const std::vector<int>& GetGroupColumns() const { return m_lstGroupColumns; }
    const std::vector<int>& GetDisplayOrder() const { return m_arrDisplayOrder; }

    // --- stretch mode and header ---
    BOOL IsAutoSize() const { return m_bAutoSize; }
    void EnableAutoSize(BOOL bEnable) { m_bAutoSize = bEnable; }
    int GetTotalWidth() const { return m_nTotalWidth; }
    void SetTotalWidth(int nWidth) { m_nTotalWidth = nWidth; }
    BOOL IsHeaderCheckBoxShown() const { return m_bHeaderCheckBox; }
    void ShowHeaderCheckBox(BOOL bShow) { m_bHeaderCheckBox = bShow; }
    BOOL GetHeaderCheckState() const { return m_bHeaderCheckState; }
    // Stores the state and repaints the whole grid.
    void SetHeaderCheckState(BOOL bChecked);

    virtual void OnHeaderChanged();
    virtual void GetHeaderTooltip(int nColumn, CString& strText) const;

    // Sorting and grouping
    BOOL IsMultipleSort() const { return m_bMultipleSort; }
    void EnableMultipleSort(BOOL bEnable) { m_bMultipleSort = bEnable; }
    void RemoveSortColumn(int nColumn);
    void RemoveAllSortColumns() { m_mapSortColumn.clear(); }
    // The columns with a direction.
    int GetSortColumnCount() const;
    // The one sort column while the multiple-sort switch is off; -1 otherwise or when none.
    int GetSortColumn() const;
    const std::vector<int>& GetSortingPriority() const { return m_arrSortingPriority; }
    void SetSortingPriority(const std::vector<int>& priority) { m_arrSortingPriority = priority; }
    int GetGroupColumnCount() const { return int(m_lstGroupColumns.size()); }
    // The column grouped at a level; -1 outside the levels.
    int GetGroupColumn(int nLevel) const;
    // The level of a grouped column; -1 when it is not grouped.
    int GetGroupColumnPos(int nColumn) const;
    BOOL IsGroupColumn(int nColumn) const { return GetGroupColumnPos(nColumn) >= 0; }
    // Groups by a column at a level (out of range: the innermost); FALSE for an invalid or grouped column.
    BOOL InsertGroupColumn(int nLevel, int nColumn);
    BOOL RemoveGroupColumn(int nColumn);
    // The grouping columns, then the sort columns by priority, display order and index; nCount -1
    // means all of them. Returns how many were written.
    int GetCompareColumns(std::vector<int>& columns, int nCount = -1) const;

    // Filtering
    CZUVIGridFilterEdit* GetFilterEdit(int nColumn) const;
    // Takes the edit over; the column's previous edit goes.
    void SetFilterEdit(int nColumn, CZUVIGridFilterEdit* pEdit);
    // Export
    // Archives, export and saved state
    // The first and the last column of the display order; -1 when none is shown.
    int GetFirstVisibleColumn() const;
    int GetLastVisibleColumn() const;
    const std::map<int, int>& GetSortColumns() const { return m_mapSortColumn; }
    // Replaces the display order, the grouping levels and the sort columns at once; the caller has
    // checked every column index.
    void RestoreLayout(const std::vector<int>& order, const std::vector<int>& groups, const std::map<int, int>& sort);
    // Layout
    // Shares the available width out in stretch mode (the columns up to the kept one keep theirs)
    // and sums the total width; -1 keeps no column.
    void RecalcColumnWidths(int nAvailableWidth, int nKeptColumn = -1);
    // Stores a width given at the grid's zoom; in stretch mode the columns after it share the rest.
    BOOL SetColumnWidth(int nColumn, int nWidth);
    int GetFrozenWidth() const { return m_nFrozenWidth; }
    // Header input
    // What of a header item a point is on.
    static constexpr int kHeaderAreaItem = 0;
    static constexpr int kHeaderAreaDivider = 1;
    static constexpr int kHeaderAreaButton = 2;
    static constexpr int kHeaderAreaCheckBox = 3;
    // The column of the header item (or, within the tolerance, of the right border) under a point;
    // -1 outside the header, and off the borders when only borders count.
    int HitTestColumn(CPoint point, BOOL bDividersOnly = FALSE, int nTolerance = 2, int* pnArea = nullptr) const;
    // Outside stretch mode every column may be resized; in it, those whose width may change.
    BOOL IsColumnResizable(int nColumn) const;
    int GetHotColumn() const { return m_nHotColumn; }
    int GetHotColumnButton() const { return m_nHotColumnButton; }
    void SetHotColumn(int nColumn, int nButton)
    {
        m_nHotColumn = nColumn;
        m_nHotColumnButton = nButton;
    }

private:
    CZUVIGridColumnsItem* GetColumn(int nColumn) const
    {
        return IsValidColumn(nColumn) ? m_arrColumns[size_t(nColumn)] : nullptr;
    }
    // Moves every column-indexed record up by one from the inserted position.
    void ShiftColumnRecords(int nInsertedPos);
    std::vector<int> GetVisibleOrder() const;

    std::vector<CZUVIGridColumnsItem*> m_arrColumns;
    std::map<int, int> m_mapSortColumn;
    std::vector<int> m_lstGroupColumns;
    std::vector<int> m_arrDisplayOrder;
    BOOL m_bHeaderCheckBox = FALSE;
    BOOL m_bHeaderCheckState = FALSE;
    BOOL m_bAutoSize = FALSE;
    int m_nTotalWidth = 0;
    int m_nFrozenColumns = -1;
    CZUVIGridCtrl* m_pWndList = nullptr;

    // Sorting and grouping
    std::vector<int> m_arrSortingPriority;
    BOOL m_bMultipleSort = FALSE;
    // Layout
    // The stored width or the width hook's, before the zoom; bFromHook tells which.
    int GetUnzoomedWidth(int nColumn, BOOL& bFromHook) const;
    int Zoomed(int nWidth) const;
    void RecalcFrozenWidth();
    int m_nFrozenWidth = 0;
    // Header input
    int m_nHotColumn = -1;
    int m_nHotColumnButton = -1;
};
