#pragma once
// What the grid filters rows by: the filter bar's text per column, the per-column value filters
// that the filter drop-down sets (the user filter callback applies them), and the filter bar's edit.

#include "platform/mfc/Mfc.h"
#include "platform/mfc/MfcList.h"
#include "uilib/controls/edits/ZUVIEdit.h"
#include "uilib/grid/filter/ZUVIFilterClearButton.h"

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>

class CZUVIGridCtrl;
class CZUVIGridRow;

// One column's filter-bar text; inactive while the column is -1 or the text is empty.
struct ZUVI_GRID_FILTER_PARAM
{
    int nColumn = -1;
    CString strText;

    BOOL IsActive() const { return nColumn != -1 && !strText.IsEmpty(); }
};

// The values of a column a row may show; with bAll set, every value.
struct ZUVI_GRID_COLUMN_FILTER
{
    int nColumn = -1;
    CString strText;
    BOOL bAll = TRUE;
    CStringList lstValues;

    void Reset();
};

// A value list as a hash set: membership in constant time, by the list's own rule (exact and
// case-sensitive, as CStringList::Find compares).
class CZUVIGridValueSet
{
public:
    explicit CZUVIGridValueSet(const CStringList& lstValues);

    BOOL Contains(const CString& strValue) const { return m_values.count(strValue.str()) != 0; }

private:
    std::unordered_set<std::wstring> m_values;
};

class CZUVIGridFilter : public CObject
{
public:
    CZUVIGridFilter() = default;
    CZUVIGridFilter(const CZUVIGridFilter&) = delete;
    CZUVIGridFilter& operator=(const CZUVIGridFilter&) = delete;

    // The column's record, made on first use (with the single-column switch, after dropping the others).
    virtual ZUVI_GRID_COLUMN_FILTER& GetColumnFilter(int nColumn);
    // TRUE when the row's text in the record's column is not among the accepted values.
    virtual BOOL IsRowFiltered(CZUVIGridRow* pRow, const ZUVI_GRID_COLUMN_FILTER& filter);

    // Replaces the column's record; the old one goes.
    void SetColumnFilter(int nColumn, std::unique_ptr<ZUVI_GRID_COLUMN_FILTER> pFilter);
    // The record of a column, null when there is none.
    const ZUVI_GRID_COLUMN_FILTER* FindColumnFilter(int nColumn) const;
    const std::map<int, std::unique_ptr<ZUVI_GRID_COLUMN_FILTER>>& GetColumnFilters() const { return m_mapFilters; }
    BOOL IsSingleColumn() const { return m_bSingleColumn; }
    void SetSingleColumn(BOOL bSingle) { m_bSingleColumn = bSingle; }

    // A pass asks for many rows while no record changes: inside one (they nest), the accepted values
    // of each record asked about are looked up in a set made at its first row; the sets go when the
    // outermost pass ends. Outside a pass every row reads the list itself.
    void BeginPass() { ++m_nPassDepth; }
    void EndPass();

private:
    // TRUE when the record accepts the label.
    BOOL IsValueAccepted(const ZUVI_GRID_COLUMN_FILTER& filter, const CString& strLabel);

    std::map<int, std::unique_ptr<ZUVI_GRID_COLUMN_FILTER>> m_mapFilters;
    BOOL m_bSingleColumn = FALSE;
    int m_nPassDepth = 0;
    std::unordered_map<const ZUVI_GRID_COLUMN_FILTER*, CZUVIGridValueSet> m_passValues;
};

// Brackets a pass of the filter, when there is one, for the scope.
class CZUVIGridFilterPass
{
public:
    explicit CZUVIGridFilterPass(CZUVIGridFilter* pFilter) : m_pFilter(pFilter)
    {
        if (m_pFilter != nullptr)
            m_pFilter->BeginPass();
    }
    ~CZUVIGridFilterPass()
    {
        if (m_pFilter != nullptr)
            m_pFilter->EndPass();
    }
    CZUVIGridFilterPass(const CZUVIGridFilterPass&) = delete;
    CZUVIGridFilterPass& operator=(const CZUVIGridFilterPass&) = delete;

private:
    CZUVIGridFilter* m_pFilter;
};

// The filter bar's edit of one column: reports every change of its text to the grid, Escape empties
// it (or, when empty, the whole bar) and Tab moves to the next column's edit.
class CZUVIGridFilterEdit : public CZUVIEdit
{
public:
    CZUVIGridFilterEdit(CZUVIGridCtrl& grid, int nColumn) : m_grid(grid), m_nColumn(nColumn) {}

    int GetColumn() const { return m_nColumn; }
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    afx_msg BOOL OnTextChange();
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    DECLARE_MESSAGE_MAP()

private:
    // Escape and Tab; FALSE for other keys.
    BOOL HandleFilterKey(UINT nKey);

    CZUVIGridCtrl& m_grid;
    int m_nColumn;
};
