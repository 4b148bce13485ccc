#pragma once
// The grid's companion for its private clipboard and drag data: it turns blocks of cells (items
// format) or whole rows (rows format) into one block of serialized data, reads such a block back,
// checks whether it fits at a destination and writes it there. Its data lives for one operation.
//
// Serialized data: format type, origin row, origin display position, range count, then per range
// its top and left (relative to the origin), row count, column count, data size and data. The
// data of a range is an archive of its rows: in the items format a count and that many item
// objects per row; in the rows format the row object, a count and the row's first items.

#include "platform/mfc/Mfc.h"
#include "uilib/grid/control/ZUVIGridRange.h"

#include <vector>

class CArchive;
class CMemFile;
class CZUVIGridCtrl;
class CZUVIGridRow;

// A range of rows marked during a row drop, with the rows inserted or removed before it since.
class CMarkedGridRange
{
public:
    // Rows from nStartRow on, nCount of them.
    void Set(int nStartRow, int nCount, BOOL bInsertion);
    void OnRowsInserted(int nRow, int nCount);
    void OnRowsRemoved(int nRow, int nCount);
    BOOL IsValid() const { return m_range.m_nTop >= 0 && m_range.m_nBottom >= m_range.m_nTop; }

    CZUVIGridRange m_range;
    int m_nShift = 0;
    BOOL m_bInsertion = FALSE;
};

class CZUVIGridSerializeManager : public CObject
{
public:
    // Format types.
    static constexpr int kFormatRows = 1;
    static constexpr int kFormatItems = 2;
    // Flag bits of SetClipboardFormatType.
    static constexpr DWORD kFlagRows = 0x1;
    static constexpr DWORD kFlagItems = 0x2;

    explicit CZUVIGridSerializeManager(CZUVIGridCtrl* pOwnerGrid);
    ~CZUVIGridSerializeManager() override;
    CZUVIGridSerializeManager(const CZUVIGridSerializeManager&) = delete;
    CZUVIGridSerializeManager& operator=(const CZUVIGridSerializeManager&) = delete;

    virtual BOOL SetClipboardFormatType(DWORD dwFlags);
    virtual CLIPFORMAT GetClipboardFormat() const;
    virtual CString GetClipboardFormatName() const;
    // The union of the stored ranges placed at a block offset, in column indexes; FALSE when it
    // does not fit in the grid.
    virtual BOOL GetBoundingRange(CZUVIGridRange& range, int nOffsetRow, int nOffsetColumn);
    // A stored range in block coordinates.
    virtual BOOL GetRange(int nIndex, CZUVIGridRange& range) const;

    int GetFormatType() const { return m_nFormatType; }
    int GetRangeCount() const { return int(m_arrRanges.size()); }
    BOOL IsWholeRows() const { return m_bWholeRows; }
    BOOL IsWholeColumns() const { return m_bWholeColumns; }

    // Serializes the grid's selection; the rows format needs whole-row selection.
    BOOL PrepareDataFromSelection();
    // Serializes the given ranges of the grid (columns as column indexes, rows as row indexes).
    BOOL PrepareData(const std::vector<CZUVIGridRange>& ranges);
    BOOL WriteToFile(CMemFile& file);
    BOOL ReadFromFile(CMemFile& file);

    BOOL CanPaste(int nRow, int nColumn, BOOL bMove);
    BOOL Paste(int nRow, int nColumn, BOOL bMove);
    BOOL CanDrop(int nDropRow, int nDropColumn, int nSourceRow, int nSourceColumn, BOOL bMove, BOOL bInsertAfter);
    BOOL Drop(int nDropRow, int nDropColumn, int nSourceRow, int nSourceColumn, BOOL bMove, BOOL bInsertAfter);

    // Empties the cells the stored block came from; FALSE at the first range that could not be.
    BOOL ClearSourceCells(BOOL bAsk);
    // Frees the data of every range and forgets the origin, the flags, the marks and pending rows.
    void CleanUp();
    // Stores a range in block coordinates with a copy of its data.
    BOOL AddRange(const CZUVIGridRange& range, const BYTE* pData, UINT nDataSize);
    BOOL GetRangeData(int nIndex, const BYTE*& pData, UINT& nDataSize) const;

    // The block's new top-left (row, display position) for a destination.
    void GetPasteOffset(int nSourceRow, int nSourceColumn, int nDestRow, int nDestColumn, int& nNewRow,
                        int& nNewColumn) const;

protected:
    struct SerializedRange
    {
        CZUVIGridRange range;
        std::vector<BYTE> data;
    };

    // Every stored range at the block's new top-left may take new content.
    BOOL CanReplaceTarget(int nNewRow, int nNewColumn, BOOL bAsk);
    // Repaints the area the block covers at an offset.
    void InvalidateRangeArea(int nOffsetRow, int nOffsetColumn);
    BOOL PasteItems(int nDestRow, int nDestColumn, int nSourceRow, int nSourceColumn, BOOL bMove);
    BOOL PasteRows(int nDestRow, int nDestColumn, int nSourceRow, int nSourceColumn, BOOL bMove, BOOL bInsertAfter);
    // Reads every stored range into the grid at the offset; with bTestOnly nothing is changed.
    BOOL ReadItemRanges(int nNewRow, int nNewColumn, BOOL bTestOnly);
    BOOL WriteItems(CArchive& ar, const CZUVIGridRange& range);
    BOOL WriteRows(CArchive& ar, const CZUVIGridRange& range);
    BOOL ReadItems(CArchive& ar, const CZUVIGridRange& range, BOOL bTestOnly);
    BOOL ReadRows(CArchive& ar, const CZUVIGridRange& range, int nFirstRow);
    // Serializes one range (rows and display positions) and stores it.
    BOOL StoreRange(const CZUVIGridRange& range);
    void InsertPendingRows(int nRow);
    // Selects the pasted cells (items) or the inserted rows (rows) without redrawing between steps.
    void SelectPastedBlock(int nNewRow, int nNewColumn);
    void SelectInsertedRows();
    // The nearest row at or above the index that the filter shows; the index when none is.
    int GetShownRowAtOrAbove(int nRow, int nTopLimit) const;
    BOOL RemoveSourceRows();
    void FillMarkedRanges();
    void DeletePendingRows();
    void TakeGridLimits();
    // The grid's visible columns in display order.
    std::vector<int> GetDisplayedColumns() const;
    // Display positions to column indexes; FALSE when a position does not map.
    BOOL PositionsToRange(const CZUVIGridRange& positions, CZUVIGridRange& range) const;
    int GetDisplayRowCount() const;

    CZUVIGridCtrl* m_pWndGrid;
    int m_nFormatType = kFormatItems;
    BOOL m_bTestOnly = FALSE;
    int m_nOriginRow = 0;
    int m_nOriginColumn = 0;
    std::vector<SerializedRange> m_arrRanges;
    BOOL m_bWholeRows = FALSE;
    BOOL m_bWholeColumns = FALSE;
    int m_nLastColumn = 0;
    int m_nLastRow = 0;
    CMarkedGridRange m_InsertedRows;
    std::vector<CMarkedGridRange> m_arrMarkedRanges;
    std::vector<CZUVIGridRow*> m_lstPendingRows;
};
