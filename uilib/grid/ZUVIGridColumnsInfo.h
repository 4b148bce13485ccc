#pragma once
// The grid's columns: one CZUVIGridColumnsItem per column index, plus the display order, the sort
// and grouping state, the frozen columns, the stretch mode and the header check box.

#include "platform/mfc/Mfc.h"

#include <map>
#include <vector>

class CZUVIGridCtrl;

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
    int IndexToOrder(int nColumn) const;
    virtual BOOL MoveColumn(int nNewPosition, int nColumn);
    BOOL IsFrozenColumn(int nColumn) const;
    int GetFrozenColumnCount() const { return m_nFrozenColumns; }
    void SetFrozenColumnCount(int nCount) { m_nFrozenColumns = nCount; }

    // --- sort and grouping state ---
    // +1 ascending, -1 descending, 0 not sorted.
    int GetColumnState(int nColumn) const;
    void SetSortColumn(int nColumn, BOOL bAscending);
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

    // Layout
    // Shares the available width out in stretch mode (the columns up to the kept one keep theirs)
    // and sums the total width; -1 keeps no column.
    void RecalcColumnWidths(int nAvailableWidth, int nKeptColumn = -1);
    // Stores a width given at the grid's zoom; in stretch mode the columns after it share the rest.
    BOOL SetColumnWidth(int nColumn, int nWidth);
    int GetFrozenWidth() const { return m_nFrozenWidth; }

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

    // Layout
    // The stored width or the width hook's, before the zoom; bFromHook tells which.
    int GetUnzoomedWidth(int nColumn, BOOL& bFromHook) const;
    int Zoomed(int nWidth) const;
    void RecalcFrozenWidth();
    int m_nFrozenWidth = 0;
};
