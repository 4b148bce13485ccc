/*
 * Turns blocks of grid cells or whole rows into bytes for copy and drag, and puts such bytes back
 * into a grid. PrepareData converts ranges to display positions and stores each as its own
 * archive, beside a range relative to the block's origin; WriteToFile and ReadFromFile carry that
 * list through a memory file. Paste and Drop share their routines with CanPaste and CanDrop, and
 * m_bTestOnly decides whether the grid changes. The item format replaces existing cells, while the
 * row format creates new rows that wait in m_lstPendingRows until they are inserted. The format
 * type must be chosen before data is prepared or read.
 */
#include "uilib/grid/transfer/ZUVIGridSerializeManager.h"

#include "platform/mfc/MfcArchive.h"
#include "platform/mfc/MfcFile.h"
#include "uilib/grid/control/ZUVIGridCtrl.h"
#include "uilib/core/globals/ZUVIScopedValue.h"

#include <algorithm>
#include <climits>

namespace grid_serialize_manager
{
// Windows gives the same format id to each program that registers the same name, so these strings
// are what lets separate processes exchange the data.
const wchar_t kRowsFormatName[] = L"ZUVIGridCtrlFmt1";
const wchar_t kItemsFormatName[] = L"ZUVIGridCtrlFmt2";
CLIPFORMAT g_cfRows = 0;
CLIPFORMAT g_cfItems = 0;
// The smallest range record: five integers and one byte of data.
constexpr ULONGLONG kMinRangeRecordBytes = 5 * sizeof(int) + 1;

void RegisterFormats()
{
    // The items format is assigned last and is the one tested. RegisterClipboardFormatW returns 0
    // on failure, so a failed registration is tried again when the next manager is constructed.
    if (g_cfItems != 0)
        return;
    g_cfRows = CLIPFORMAT(::RegisterClipboardFormatW(kRowsFormatName));
    g_cfItems = CLIPFORMAT(::RegisterClipboardFormatW(kItemsFormatName));
}

// A span of rows or columns as the data stores it: positive and within 32 bits.
bool IsStorableSpan(const CZUVIGridRange& range)
{
    // The subtraction runs in 64 bits because extreme bounds would overflow an int. Rows 3 to 5
    // give 3; an inverted range with top 3 and bottom 2 gives 0 and is refused.
    const LONGLONG nRows = LONGLONG(range.m_nBottom) - range.m_nTop + 1;
    const LONGLONG nColumns = LONGLONG(range.m_nRight) - range.m_nLeft + 1;
    return nRows > 0 && nRows < INT_MAX && nColumns > 0 && nColumns < INT_MAX;
}

// A range moved by an offset; FALSE when a bound would leave the 32-bit range.
bool ShiftRange(const CZUVIGridRange& range, int nRows, int nColumns, CZUVIGridRange& shifted)
{
    // The order is left, top, right, bottom, as the range constructor takes them. The sums are
    // 64-bit, so INT_MAX plus 1 is seen as too large instead of wrapping.
    const LONGLONG bounds[] = {LONGLONG(range.m_nLeft) + nColumns, LONGLONG(range.m_nTop) + nRows,
                               LONGLONG(range.m_nRight) + nColumns, LONGLONG(range.m_nBottom) + nRows};
    for (LONGLONG bound : bounds)
    {
        // The check covers all four bounds before the output is assigned, so shifted keeps its old
        // value on failure.
        if (bound < INT_MIN || bound > INT_MAX)
            return false;
    }
    shifted = CZUVIGridRange(int(bounds[0]), int(bounds[1]), int(bounds[2]), int(bounds[3]));
    return true;
}

// These are the failures that damaged data, a full memory or an unsupported file operation can
// raise. Other exception types pass through RunArchived to its caller.
bool IsPlatformFailure(CException* pEx)
{
    return pEx->IsKindOf(RUNTIME_CLASS(CArchiveException)) || pEx->IsKindOf(RUNTIME_CLASS(CFileException)) ||
           pEx->IsKindOf(RUNTIME_CLASS(CNotSupportedException)) || pEx->IsKindOf(RUNTIME_CLASS(CMemoryException));
}

// Runs an archive operation; the platform's archive, file, memory and not-supported exceptions
// become FALSE.
template <typename Operation>
BOOL RunArchived(Operation operation)
{
    try
    {
        return operation();
    }
    catch (CException* pEx)
    {
        // A bare throw passes on the same exception object undeleted, because the handler that
        // finally catches an MFC exception must delete it. The accepted ones are deleted here for
        // that reason.
        if (!IsPlatformFailure(pEx))
            throw;
        pEx->Delete();
        return FALSE;
    }
}

// The archive of a range written straight into the bytes the manager keeps: a range of the copy
// bound's size runs to megabytes, which a memory file would grow in steps and then hand over as a
// copy.
class CByteSink : public CFile
{
public:
    // The sink refers to the caller's vector and does not own it, so the vector must outlive the
    // sink, and the sink must outlive the archive that writes to it.
    explicit CByteSink(std::vector<BYTE>& bytes) : m_bytes(bytes) {}

    // No file position is kept: each call appends at the end, which suits an archive that stores
    // from front to back.
    void Write(const void* lpBuf, UINT nCount) override
    {
        const auto* pBytes = static_cast<const BYTE*>(lpBuf);
        m_bytes.insert(m_bytes.end(), pBytes, pBytes + nCount);
    }

private:
    std::vector<BYTE>& m_bytes;
};
}  // namespace grid_serialize_manager

using namespace grid_serialize_manager;

// --- marked ranges -----------------------------------------------------------------------------------

void CMarkedGridRange::Set(int nStartRow, int nCount, BOOL bInsertion)
{
    // The bottom row is inclusive: start 4 and count 3 mark rows 4 to 6. The columns are a
    // placeholder 0, since these marks are followed by row.
    m_range = CZUVIGridRange(0, nStartRow, 0, nStartRow + nCount - 1);
    // m_range keeps the rows as first marked, and later changes gather in m_nShift. The present
    // position is the sum of the two.
    m_nShift = 0;
    m_bInsertion = bInsertion;
}

// An insertion at or above the present top pushes the marked rows down; one below the top does
// not. For rows 5 to 7, two rows inserted at 5 give a shift of 2 and so rows 7 to 9, while an
// insertion at 6 changes nothing.
void CMarkedGridRange::OnRowsInserted(int nRow, int nCount)
{
    if (m_range.m_nTop != -1 && nRow >= 0 && nCount > 0 && m_range.m_nTop + m_nShift >= nRow)
        m_nShift += nCount;
}

void CMarkedGridRange::OnRowsRemoved(int nRow, int nCount)
{
    if (m_range.m_nBottom == -1 || nRow < 0 || nCount <= 0)
        return;
    // A block of inserted rows is measured from its top, other marks from their bottom. An
    // inserted block at 6 moves up when rows from 2 on are removed, but one at 0 stays put when
    // rows from 4 on go.
    const int nReference = m_bInsertion ? m_range.m_nTop : m_range.m_nBottom;
    if (nRow < nReference + m_nShift)
        m_nShift -= nCount;
}

// --- the manager -------------------------------------------------------------------------------------

CZUVIGridSerializeManager::CZUVIGridSerializeManager(CZUVIGridCtrl* pOwnerGrid) : m_pWndGrid(pOwnerGrid)
{
    RegisterFormats();
}

CZUVIGridSerializeManager::~CZUVIGridSerializeManager()
{
    CleanUp();
}

// The rows flag wins if both are set. With neither, the current format is kept and FALSE is
// returned.
BOOL CZUVIGridSerializeManager::SetClipboardFormatType(DWORD dwFlags)
{
    if (dwFlags & kFlagRows)
        m_nFormatType = kFormatRows;
    else if (dwFlags & kFlagItems)
        m_nFormatType = kFormatItems;
    else
        return FALSE;
    return TRUE;
}

CLIPFORMAT CZUVIGridSerializeManager::GetClipboardFormat() const
{
    return m_nFormatType == kFormatRows ? g_cfRows : g_cfItems;
}

CString CZUVIGridSerializeManager::GetClipboardFormatName() const
{
    return m_nFormatType == kFormatRows ? kRowsFormatName : kItemsFormatName;
}

// PrepareData and ReadFromFile both begin here, so earlier data is gone even if they then fail.
// The format type is left alone, because both still need it afterwards.
void CZUVIGridSerializeManager::CleanUp()
{
    m_arrRanges.clear();
    m_nOriginRow = 0;
    m_nOriginColumn = 0;
    m_bWholeRows = FALSE;
    m_bWholeColumns = FALSE;
    m_bTestOnly = FALSE;
    m_nLastColumn = 0;
    m_nLastRow = 0;
    m_InsertedRows = CMarkedGridRange();
    m_arrMarkedRanges.clear();
    DeletePendingRows();
}

// Destroys rows that were created but not handed to the grid. InsertPendingRows empties the list
// when the grid takes the rows, so a later call here cannot destroy inserted ones. The grid must
// still exist while rows are pending.
void CZUVIGridSerializeManager::DeletePendingRows()
{
    for (CZUVIGridRow* pRow : m_lstPendingRows)
        m_pWndGrid->DestroyRow(pRow);
    m_lstPendingRows.clear();
}

// The bytes are copied, so the caller keeps its buffer. The range is stored as given and is later
// read as relative to the block's origin. Empty data is refused here, as it would make WriteToFile
// fail for the whole block.
BOOL CZUVIGridSerializeManager::AddRange(const CZUVIGridRange& range, const BYTE* pData, UINT nDataSize)
{
    if (pData == nullptr || nDataSize == 0)
        return FALSE;
    m_arrRanges.push_back({range, std::vector<BYTE>(pData, pData + nDataSize)});
    return TRUE;
}

BOOL CZUVIGridSerializeManager::GetRange(int nIndex, CZUVIGridRange& range) const
{
    if (nIndex < 0 || nIndex >= GetRangeCount())
        return FALSE;
    range = m_arrRanges[size_t(nIndex)].range;
    return TRUE;
}

BOOL CZUVIGridSerializeManager::GetRangeData(int nIndex, const BYTE*& pData, UINT& nDataSize) const
{
    if (nIndex < 0 || nIndex >= GetRangeCount())
        return FALSE;
    // The pointer leads into the manager's own storage: the caller must not free it, and it is no
    // longer valid once CleanUp drops the ranges.
    pData = m_arrRanges[size_t(nIndex)].data.data();
    nDataSize = UINT(m_arrRanges[size_t(nIndex)].data.size());
    return TRUE;
}

// --- grid geometry -----------------------------------------------------------------------------------

std::vector<int> CZUVIGridSerializeManager::GetDisplayedColumns() const
{
    // In the result the index is a display position and the value a column index: with columns
    // shown in the order 2, 0, 1, entry 0 is 2. The vector is sized for the full column count,
    // then cut to the number of entries filled in.
    std::vector<int> columns(size_t(std::max(m_pWndGrid->GetColumnCount(FALSE), 0)));
    columns.resize(size_t(m_pWndGrid->GetColumnOrderArray(columns.data(), int(columns.size()))));
    return columns;
}

int CZUVIGridSerializeManager::GetDisplayRowCount() const
{
    // Counted without the grid's counting of shown lines, which the layout keeps for itself.
    return int(m_pWndGrid->GetLaidOutList().size());
}

// A snapshot taken when data is prepared or read; ReadItemRanges and ClearSourceCells compare
// against it. Ten rows give a last row of 9, and an empty grid gives -1, which no range starting
// at 0 or later can meet.
void CZUVIGridSerializeManager::TakeGridLimits()
{
    m_nLastColumn = m_pWndGrid->GetColumnCount(TRUE) - 1;
    m_nLastRow = GetDisplayRowCount() - 1;
}

// Rows pass through unchanged and the two column bounds are looked up separately. With columns
// shown in the order 2, 0, 1, positions 0 to 1 become left 2 and right 0, so the result may have
// left greater than right.
BOOL CZUVIGridSerializeManager::PositionsToRange(const CZUVIGridRange& positions, CZUVIGridRange& range) const
{
    const CZUVIGridColumnsInfo& columns = m_pWndGrid->GetColumnsInfo();
    const int nLeft = columns.GetColumnAtDisplayPos(positions.m_nLeft);
    const int nRight = columns.GetColumnAtDisplayPos(positions.m_nRight);
    if (nLeft < 0 || nRight < 0)
        return FALSE;
    range = CZUVIGridRange(nLeft, positions.m_nTop, nRight, positions.m_nBottom);
    return TRUE;
}

BOOL CZUVIGridSerializeManager::GetBoundingRange(CZUVIGridRange& range, int nOffsetRow, int nOffsetColumn)
{
    if (m_arrRanges.empty())
        return FALSE;
    // The inverted start values lose every first comparison, so the first range sets all four
    // bounds and the later ones widen them.
    CZUVIGridRange bounds(INT_MAX, INT_MAX, INT_MIN, INT_MIN);
    for (const SerializedRange& stored : m_arrRanges)
    {
        CZUVIGridRange shifted;
        if (!ShiftRange(stored.range, nOffsetRow, nOffsetColumn, shifted))
            return FALSE;
        bounds.m_nLeft = std::min(bounds.m_nLeft, shifted.m_nLeft);
        bounds.m_nTop = std::min(bounds.m_nTop, shifted.m_nTop);
        bounds.m_nRight = std::max(bounds.m_nRight, shifted.m_nRight);
        bounds.m_nBottom = std::max(bounds.m_nBottom, shifted.m_nBottom);
    }
    // Measured against the grid's present size, not the stored limits. The output range is written
    // only by the conversion that follows, once the block is known to fit.
    if (bounds.m_nBottom > GetDisplayRowCount() - 1 || bounds.m_nRight > m_pWndGrid->GetColumnCount(TRUE) - 1)
        return FALSE;
    return PositionsToRange(bounds, range);
}

// Finds the display row and position where the block's relative cell 0, 0 goes. The column
// arguments are column indexes and are converted to display positions, because the stored ranges
// are in positions.
void CZUVIGridSerializeManager::GetPasteOffset(int nSourceRow, int nSourceColumn, int nDestRow, int nDestColumn,
                                               int& nNewRow, int& nNewColumn) const
{
    const CZUVIGridColumnsInfo& columns = m_pWndGrid->GetColumnsInfo();
    // With no source cell the block starts at the destination itself, and negative values become
    // 0. The pair -2, -2 is excepted and goes on to the offset calculation below.
    const BOOL bNoSource = nSourceRow < 0 && nSourceColumn < 0 && !(nSourceRow == -2 && nSourceColumn == -2);
    if (bNoSource)
    {
        nNewRow = std::max(nDestRow, 0);
        nNewColumn = std::max(nDestColumn >= 0 ? columns.GetColumnDisplayPos(nDestColumn) : 0, 0);
        return;
    }
    int nRowDelta = 0;
    // The block moves by as much as the pointer did: origin row 3, grabbed at row 5 and dropped at
    // row 8, gives a delta of 3 and a new row of 6. A -1 on either side means no vertical move,
    // and a block as tall as the grid has no room for one.
    if (nSourceRow != -1 && nDestRow != -1 && !m_bWholeColumns)
        nRowDelta = nDestRow - nSourceRow;
    int nColumnDelta = 0;
    const int nSourcePos = nSourceColumn != -1 ? columns.GetColumnDisplayPos(nSourceColumn) : -1;
    const int nDestPos = nDestColumn != -1 ? columns.GetColumnDisplayPos(nDestColumn) : -1;
    // The same for columns, counted in display positions. A block that spans all columns of the
    // grid stays where it is horizontally.
    if (nSourcePos >= 0 && nDestPos >= 0 && !m_bWholeRows)
        nColumnDelta = nDestPos - nSourcePos;
    nNewRow = std::max(m_nOriginRow + nRowDelta, 0);
    nNewColumn = std::max(m_nOriginColumn + nColumnDelta, 0);
}

// --- writing -----------------------------------------------------------------------------------------

BOOL CZUVIGridSerializeManager::PrepareDataFromSelection()
{
    // The row format needs a selection of whole rows that can be merged. On refusal the previous
    // data is dropped too, so the manager does not go on offering an older copy.
    if (m_nFormatType == kFormatRows && (!m_pWndGrid->IsWholeRowSel() || !m_pWndGrid->MergeSelectedRowRanges()))
    {
        CleanUp();
        return FALSE;
    }
    const std::list<CZUVIGridRange>& selection = m_pWndGrid->m_lstSel;
    return PrepareData(std::vector<CZUVIGridRange>(selection.begin(), selection.end()));
}

BOOL CZUVIGridSerializeManager::PrepareData(const std::vector<CZUVIGridRange>& ranges)
{
    CleanUp();
    TakeGridLimits();
    // Columns become display positions, so that the block keeps its visual arrangement.
    std::vector<CZUVIGridRange> mapped;
    for (const CZUVIGridRange& range : ranges)
    {
        CZUVIGridRange positions;
        // A range that has no display positions is skipped, not treated as an error; the copy
        // fails below only if none is left.
        if (!m_pWndGrid->RangeColumnsToPositions(range, positions))
            continue;
        positions.Normalize();
        mapped.push_back(positions);
    }
    if (mapped.empty())
        return FALSE;
    m_nOriginRow = INT_MAX;
    m_nOriginColumn = INT_MAX;
    for (const CZUVIGridRange& range : mapped)
    {
        // The origin is the top-left corner around all ranges, taken per axis: ranges starting at
        // row 5, position 2 and row 3, position 4 give row 3, position 2. It must be complete
        // before StoreRange, which subtracts it.
        m_nOriginRow = std::min(m_nOriginRow, std::max(range.m_nTop, 0));
        m_nOriginColumn = std::min(m_nOriginColumn, std::max(range.m_nLeft, 0));
    }
    const CZUVIGridFilterPass filterPass(m_pWndGrid->m_pFilter.get());
    for (const CZUVIGridRange& range : mapped)
    {
        // Rows hidden by the filter are left out: the shown rows of the range go one by one.
        std::vector<int> shownRows;
        BOOL bSkipped = FALSE;
        for (int nRow = range.m_nTop; nRow <= range.m_nBottom && nRow >= 0; ++nRow)
        {
            CZUVIGridRow* pRow = m_pWndGrid->GetRow(nRow);
            // A row that cannot be found counts as shown, so StoreRange meets it and fails the
            // copy instead of the row dropping out unnoticed.
            if (pRow != nullptr && !pRow->IsShownByFilter())
                bSkipped = TRUE;
            else
                shownRows.push_back(nRow);
        }
        // Without hidden rows the range stays one record; otherwise each shown row becomes a
        // record of its own.
        if (!bSkipped)
        {
            if (!StoreRange(range))
                return FALSE;
            continue;
        }
        for (size_t k = 0; k < shownRows.size(); ++k)
        {
            // Closes the gaps left by hidden rows: for rows 10 to 14 with 11 and 12 hidden, rows
            // 10, 13 and 14 are stored as 10, 11 and 12, which is 0, 1 and 2 relative to an origin
            // of 10.
            const int nRow = range.m_nTop + int(k);
            const CZUVIGridRange piece(range.m_nLeft, shownRows[k], range.m_nRight, shownRows[k]);
            // The piece is read from its source row but lands on consecutive rows.
            if (!StoreRange(piece))
                return FALSE;
            m_arrRanges.back().range.m_nTop = nRow - m_nOriginRow;
            m_arrRanges.back().range.m_nBottom = nRow - m_nOriginRow;
        }
    }
    return !m_arrRanges.empty();
}

// Serializes one range, given in absolute rows and display positions, and appends it relative to
// the origin. Nothing is appended on failure.
BOOL CZUVIGridSerializeManager::StoreRange(const CZUVIGridRange& range)
{
    if (!IsStorableSpan(range))
        return FALSE;
    std::vector<BYTE> data;
    CByteSink sink(data);
    const BOOL bWritten = RunArchived(
        [&]
        {
            // Each range gets an archive of its own, so that the paste routines can load any range
            // without reading those before it.
            CArchive ar(&sink, CArchive::store);
            const BOOL bDone = m_nFormatType == kFormatRows ? WriteRows(ar, range) : WriteItems(ar, range);
            // Closing flushes the archive's buffer into the sink while RunArchived can still turn
            // a write failure into FALSE.
            ar.Close();
            return bDone;
        });
    // The size is later passed on as a UINT, so larger data could not be described. Empty data is
    // refused because ReadFromFile does not accept it.
    if (!bWritten || data.empty() || data.size() > UINT_MAX)
        return FALSE;
    // The sink grew by doubling: the range keeps only its bytes for as long as the copy lives.
    data.shrink_to_fit();
    const CZUVIGridRange relative(range.m_nLeft - m_nOriginColumn, range.m_nTop - m_nOriginRow,
                                  range.m_nRight - m_nOriginColumn, range.m_nBottom - m_nOriginRow);
    m_arrRanges.push_back({relative, std::move(data)});
    return TRUE;
}

// Each row is stored as an item count followed by that many items, in display order. ReadItems
// must read the same sequence.
BOOL CZUVIGridSerializeManager::WriteItems(CArchive& ar, const CZUVIGridRange& range)
{
    const std::vector<int> columns = GetDisplayedColumns();
    for (int nRow = range.m_nTop; nRow <= range.m_nBottom; ++nRow)
    {
        CZUVIGridRow* pRow = m_pWndGrid->GetRow(nRow);
        if (pRow == nullptr)
            return FALSE;
        // A row may hold fewer items than the range is wide, so its own count goes in front. The
        // count cannot exceed the width, which ReadItems checks again.
        const int nCount = std::min(range.m_nRight - range.m_nLeft + 1, pRow->GetItemCount());
        ar << nCount;
        for (int j = 0; j < nCount; ++j)
        {
            const int nPos = range.m_nLeft + j;
            if (nPos < 0 || nPos >= int(columns.size()))
                return FALSE;
            CZUVIGridItem* pItem = pRow->GetItem(columns[size_t(nPos)]);
            if (pItem == nullptr)
                return FALSE;
            ar << pItem;
        }
    }
    return TRUE;
}

// Each row is stored as the row object, an item count and the items by column index. Unlike
// WriteItems it ignores the range's columns and takes the row's items up to the grid's column
// count. ReadRows mirrors this order.
BOOL CZUVIGridSerializeManager::WriteRows(CArchive& ar, const CZUVIGridRange& range)
{
    const int nColumnCount = m_pWndGrid->GetColumnCount(FALSE);
    if (nColumnCount <= 0)
        return FALSE;
    for (int nRow = range.m_nTop; nRow <= range.m_nBottom; ++nRow)
    {
        CZUVIGridRow* pRow = m_pWndGrid->GetRow(nRow);
        if (pRow == nullptr)
            return FALSE;
        ar << pRow;
        const int nCount = std::min(nColumnCount, pRow->GetItemCount());
        ar << nCount;
        for (int j = 0; j < nCount; ++j)
            ar << pRow->GetItem(j);
    }
    return TRUE;
}

BOOL CZUVIGridSerializeManager::WriteToFile(CMemFile& file)
{
    if (m_arrRanges.empty())
        return FALSE;
    // The file takes its whole length at once: megabytes grown in steps would be copied at each.
    ULONGLONG nLength = 4 * sizeof(int);
    // The header is four integers and each range adds five more plus its data: one range of 100
    // bytes needs 16 + 20 + 100 = 136 bytes.
    for (const SerializedRange& stored : m_arrRanges)
        nLength += 5 * sizeof(int) + stored.data.size();
    return RunArchived(
        [&]
        {
            const ULONGLONG nStart = file.GetPosition();
            // Taking the larger length means that content already behind the write position is not
            // cut off.
            file.SetLength(std::max(file.GetLength(), nStart + nLength));
            // The position is set again so that writing begins where the file stood, whatever
            // SetLength did to it.
            file.Seek(LONGLONG(nStart), CFile::begin);
            CArchive ar(&file, CArchive::store);
            ar << m_nFormatType << m_nOriginRow << m_nOriginColumn << int(m_arrRanges.size());
            for (const SerializedRange& stored : m_arrRanges)
            {
                const CZUVIGridRange& range = stored.range;
                // These are shapes ReadFromFile would refuse, so the write fails here instead of
                // producing data that cannot be pasted.
                if (range.m_nTop < 0 || range.m_nLeft < 0 || !IsStorableSpan(range) || stored.data.empty())
                    return FALSE;
                // Rows and columns are written as counts, not as last indexes; ReadFromFile
                // rebuilds the bounds from them. The data size goes before the bytes so that the
                // reader knows how many to take.
                ar << range.m_nTop << range.m_nLeft << (range.m_nBottom - range.m_nTop + 1)
                   << (range.m_nRight - range.m_nLeft + 1) << UINT(stored.data.size());
                ar.Write(stored.data.data(), UINT(stored.data.size()));
            }
            ar.Close();
            return TRUE;
        });
}

// --- reading -----------------------------------------------------------------------------------------

BOOL CZUVIGridSerializeManager::ReadFromFile(CMemFile& file)
{
    CleanUp();
    TakeGridLimits();
    const ULONGLONG nFileLength = file.GetLength();
    // Ranges and origin are gathered in locals and moved into the members after the last record
    // has been read, so a failure halfway leaves the manager empty, not half filled.
    std::vector<SerializedRange> ranges;
    int nOriginRow = 0;
    int nOriginColumn = 0;
    const BOOL bRead = RunArchived(
        [&]
        {
            CArchive ar(&file, CArchive::load);
            int nFormatType = 0;
            int nRangeCount = 0;
            // The order matches the header in WriteToFile. The range count is bounded by the
            // smallest possible record of 21 bytes: a file of 136 bytes can claim at most 6
            // ranges.
            ar >> nFormatType >> nOriginRow >> nOriginColumn >> nRangeCount;
            // Every count is checked against what the data could hold before anything is allocated.
            if (nFormatType != m_nFormatType || nOriginRow < 0 || nOriginColumn < 0 || nRangeCount <= 0 ||
                ULONGLONG(nRangeCount) > nFileLength / kMinRangeRecordBytes)
                return FALSE;
            // The sum cannot overflow: a product of two ints fits in 64 bits, and the total is
            // compared with the limit after each addition.
            LONGLONG nCells = 0;
            for (int i = 0; i < nRangeCount; ++i)
            {
                int nTop = 0;
                int nLeft = 0;
                int nRows = 0;
                int nColumns = 0;
                UINT nDataSize = 0;
                ar >> nTop >> nLeft >> nRows >> nColumns >> nDataSize;
                // Comparing with INT_MAX - nTop keeps the later nTop + nRows - 1 from overflowing,
                // and likewise for columns. The data size is held to the file's length because a
                // vector of that size is allocated next.
                if (nTop < 0 || nLeft < 0 || nRows <= 0 || nColumns <= 0 || nRows > INT_MAX - nTop ||
                    nColumns > INT_MAX - nLeft || nDataSize == 0 || nDataSize > nFileLength)
                    return FALSE;
                // Data from elsewhere is held to the bound this grid's own copy and drag keep: a
                // paste or a drag step checks every cell it names.
                nCells += LONGLONG(nRows) * nColumns;
                if (nCells > CZUVIGridCtrl::kMaxCopyCells)
                    return FALSE;
                SerializedRange stored{CZUVIGridRange(nLeft, nTop, nLeft + nColumns - 1, nTop + nRows - 1),
                                       std::vector<BYTE>(nDataSize)};
                // CArchive::Read returns fewer bytes than asked for when the file ends early, so a
                // truncated record is caught here.
                if (ar.Read(stored.data.data(), nDataSize) != nDataSize)
                    return FALSE;
                ranges.push_back(std::move(stored));
            }
            return TRUE;
        });
    if (!bRead)
        return FALSE;
    m_nOriginRow = nOriginRow;
    m_nOriginColumn = nOriginColumn;
    m_arrRanges = std::move(ranges);
    const int nDisplayRows = GetDisplayRowCount();
    const int nVisibleColumns = m_pWndGrid->GetColumnCount(TRUE);
    for (const SerializedRange& stored : m_arrRanges)
    {
        const CZUVIGridRange& range = stored.range;
        // Whether the block spans whole columns or rows is judged by the size of the receiving
        // grid: 20 rows starting at 0 set the flag when 20 rows are laid out. GetPasteOffset then
        // keeps the block from moving along that axis.
        if (range.m_nTop == 0 && range.m_nBottom - range.m_nTop + 1 == nDisplayRows)
            m_bWholeColumns = TRUE;
        if (range.m_nLeft == 0 && range.m_nRight - range.m_nLeft + 1 == nVisibleColumns)
            m_bWholeRows = TRUE;
    }
    return TRUE;
}

// --- paste and drop ----------------------------------------------------------------------------------

BOOL CZUVIGridSerializeManager::CanPaste(int nRow, int nColumn, BOOL bMove)
{
    // The flag must stay set for the whole call: the routines are the same ones Paste uses, and it
    // is what makes them stop before the grid changes.
    const CZUVIScopedValue testOnly(m_bTestOnly, TRUE);
    return m_nFormatType == kFormatRows ? PasteRows(nRow, nColumn, -1, -1, bMove, FALSE)
                                        : PasteItems(nRow, nColumn, -1, -1, bMove);
}

// The -1, -1 source tells GetPasteOffset that nothing was dragged, so the block starts at the
// destination cell.
BOOL CZUVIGridSerializeManager::Paste(int nRow, int nColumn, BOOL bMove)
{
    m_bTestOnly = FALSE;
    return m_nFormatType == kFormatRows ? PasteRows(nRow, nColumn, -1, -1, bMove, FALSE)
                                        : PasteItems(nRow, nColumn, -1, -1, bMove);
}

BOOL CZUVIGridSerializeManager::CanDrop(int nDropRow, int nDropColumn, int nSourceRow, int nSourceColumn, BOOL bMove,
                                        BOOL bInsertAfter)
{
    const CZUVIScopedValue testOnly(m_bTestOnly, TRUE);
    return m_nFormatType == kFormatRows
               ? PasteRows(nDropRow, nDropColumn, nSourceRow, nSourceColumn, bMove, bInsertAfter)
               : PasteItems(nDropRow, nDropColumn, nSourceRow, nSourceColumn, bMove);
}

// Unlike Paste it passes on the cell where the drag began. Items use it to keep the block's offset
// from the pointer, rows to recognise a drop into the marked block. bInsertAfter matters to the
// row format alone.
BOOL CZUVIGridSerializeManager::Drop(int nDropRow, int nDropColumn, int nSourceRow, int nSourceColumn, BOOL bMove,
                                     BOOL bInsertAfter)
{
    m_bTestOnly = FALSE;
    return m_nFormatType == kFormatRows
               ? PasteRows(nDropRow, nDropColumn, nSourceRow, nSourceColumn, bMove, bInsertAfter)
               : PasteItems(nDropRow, nDropColumn, nSourceRow, nSourceColumn, bMove);
}

// Runs through all ranges twice, first to test and then to write, because a range's bytes can
// prove unreadable at any item.
BOOL CZUVIGridSerializeManager::PasteItems(int nDestRow, int nDestColumn, int nSourceRow, int nSourceColumn, BOOL bMove)
{
    if (m_arrRanges.empty())
        return FALSE;
    int nNewRow = 0;
    int nNewColumn = 0;
    GetPasteOffset(nSourceRow, nSourceColumn, nDestRow, nDestColumn, nNewRow, nNewColumn);
    // Every range is read and checked in full before the first cell changes, so that damaged data
    // or a destination that does not fit leaves the grid as it was.
    if (!ReadItemRanges(nNewRow, nNewColumn, TRUE))
        return FALSE;
    if (m_bTestOnly)
        return TRUE;
    // The clearing comes before the write since the areas may overlap: if rows 2 and 3 move to 3
    // and 4, clearing afterwards would wipe the new content of row 3. The target is checked first,
    // so a refusal there leaves the source cells uncleared.
    if (!CanReplaceTarget(nNewRow, nNewColumn, TRUE) || (bMove && !ClearSourceCells(FALSE)))
        return FALSE;
    if (!ReadItemRanges(nNewRow, nNewColumn, FALSE))
        return FALSE;
    // Both areas are repainted, the one at the block's origin and the one at its new place.
    InvalidateRangeArea(m_nOriginRow, m_nOriginColumn);
    SelectPastedBlock(nNewRow, nNewColumn);
    InvalidateRangeArea(nNewRow, nNewColumn);
    return TRUE;
}

BOOL CZUVIGridSerializeManager::CanReplaceTarget(int nNewRow, int nNewColumn, BOOL bAsk)
{
    // One answer serves every range: the question comes once per paste or drop.
    BOOL bAsked = FALSE;
    for (const SerializedRange& stored : m_arrRanges)
    {
        CZUVIGridRange shifted;
        CZUVIGridRange range;
        if (!ShiftRange(stored.range, nNewRow, nNewColumn, shifted) || !PositionsToRange(shifted, range) ||
            !m_pWndGrid->CanReplaceRange(range, bAsk, bAsked, TRUE))
            return FALSE;
    }
    return TRUE;
}

// The ranges are placed by the stored origin here, not by the paste offset, and must lie inside
// the limits taken when the data was prepared or read.
BOOL CZUVIGridSerializeManager::ClearSourceCells(BOOL bAsk)
{
    BOOL bAsked = FALSE;
    for (const SerializedRange& stored : m_arrRanges)
    {
        CZUVIGridRange shifted;
        CZUVIGridRange range;
        if (!ShiftRange(stored.range, m_nOriginRow, m_nOriginColumn, shifted) || shifted.m_nBottom > m_nLastRow ||
            shifted.m_nRight > m_nLastColumn || !PositionsToRange(shifted, range) ||
            !m_pWndGrid->ClearRange(range, FALSE, bAsk, bAsked))
            return FALSE;
    }
    return TRUE;
}

void CZUVIGridSerializeManager::InvalidateRangeArea(int nOffsetRow, int nOffsetColumn)
{
    CZUVIGridRange range;
    // A grid without a window has nothing to repaint, and a block that no longer fits in the grid
    // is skipped.
    if (m_pWndGrid->GetSafeHwnd() == nullptr || !GetBoundingRange(range, nOffsetRow, nOffsetColumn))
        return;
    CRect rect = m_pWndGrid->GetRangeRect(range);
    if (rect.IsRectEmpty())
        return;
    // Grows the area by 2 pixels left, right and below and by 1 above, so that lines drawn just
    // outside the cells are repainted as well: 10, 10, 50, 30 becomes 8, 9, 52, 32.
    rect.InflateRect(2, 1, 2, 2);
    m_pWndGrid->InvalidateRect(rect, TRUE);
}

// Walks up from nRow to the first row the filter shows: from 9 with 8 and 9 hidden it returns 7.
// If none is shown down to the limit, nRow itself comes back.
int CZUVIGridSerializeManager::GetShownRowAtOrAbove(int nRow, int nTopLimit) const
{
    for (int nShown = nRow; nShown >= nTopLimit; --nShown)
    {
        CZUVIGridRow* pRow = m_pWndGrid->GetRow(nShown);
        if (pRow != nullptr && pRow->IsShownByFilter())
            return nShown;
    }
    return nRow;
}

// Each range is selected in two steps, a start cell and an extension to the opposite corner. The
// first range replaces the selection and the following ones add to it; a range that cannot be
// placed is skipped without using up the first turn.
void CZUVIGridSerializeManager::SelectPastedBlock(int nNewRow, int nNewColumn)
{
    BOOL bFirst = TRUE;
    for (const SerializedRange& stored : m_arrRanges)
    {
        CZUVIGridRange shifted;
        CZUVIGridRange range;
        if (!ShiftRange(stored.range, nNewRow, nNewColumn, shifted) || !PositionsToRange(shifted, range))
            continue;
        const DWORD dwStart = (bFirst ? CZUVIGridCtrl::kSelNew : CZUVIGridCtrl::kSelAdd) | CZUVIGridCtrl::kSelKeyboard;
        m_pWndGrid->SetCurSel(CZUVIGridItemPos(range.m_nTop, range.m_nLeft), dwStart, FALSE);
        // The pasted values may cause the filter to hide rows at the bottom of the range, so the
        // extension ends on a row that is still shown, if there is one.
        const int nBottom = GetShownRowAtOrAbove(range.m_nBottom, range.m_nTop);
        m_pWndGrid->SetCurSel(CZUVIGridItemPos(nBottom, range.m_nRight),
                              CZUVIGridCtrl::kSelExtend | CZUVIGridCtrl::kSelKeyboard, FALSE);
        bFirst = FALSE;
    }
}

void CZUVIGridSerializeManager::SelectInsertedRows()
{
    if (!m_InsertedRows.IsValid())
        return;
    // The shift is added because removing source rows above the block moves it after insertion:
    // inserted at 8 and 9 with two rows above removed, it is found at 6 and 7.
    const int nFirst = m_InsertedRows.m_range.m_nTop + m_InsertedRows.m_nShift;
    const int nLast = m_InsertedRows.m_range.m_nBottom + m_InsertedRows.m_nShift;
    m_pWndGrid->SetCurSel(CZUVIGridItemPos(nFirst, -1),
                          CZUVIGridCtrl::kSelNew | CZUVIGridCtrl::kSelWholeRows | CZUVIGridCtrl::kSelKeyboard);
    m_pWndGrid->SetCurSel(CZUVIGridItemPos(nLast, -1),
                          CZUVIGridCtrl::kSelExtend | CZUVIGridCtrl::kSelWholeRows | CZUVIGridCtrl::kSelKeyboard);
}

// Serves both the test pass and the writing pass, so that the two apply identical checks and read
// the bytes in the same way.
BOOL CZUVIGridSerializeManager::ReadItemRanges(int nNewRow, int nNewColumn, BOOL bTestOnly)
{
    for (SerializedRange& stored : m_arrRanges)
    {
        CZUVIGridRange shifted;
        if (!ShiftRange(stored.range, nNewRow, nNewColumn, shifted) || shifted.m_nBottom > m_nLastRow ||
            shifted.m_nRight > m_nLastColumn)
            return FALSE;
        // The memory file is attached to the stored bytes and does not copy or own them, so each
        // pass can read them again from the start.
        CMemFile file(stored.data.data(), UINT(stored.data.size()));
        const BOOL bRead = RunArchived(
            [&]
            {
                CArchive ar(&file, CArchive::load);
                return ReadItems(ar, shifted, bTestOnly);
            });
        if (!bRead)
            return FALSE;
    }
    return TRUE;
}

BOOL CZUVIGridSerializeManager::ReadItems(CArchive& ar, const CZUVIGridRange& range, BOOL bTestOnly)
{
    const std::vector<int> columns = GetDisplayedColumns();
    const int nDisplayRows = GetDisplayRowCount();
    // A row holds no more items than the range that was checked is wide.
    const LONGLONG nRangeWidth = LONGLONG(range.m_nRight) - range.m_nLeft + 1;
    for (int nRow = range.m_nTop; nRow <= range.m_nBottom; ++nRow)
    {
        int nCount = 0;
        ar >> nCount;
        // The count comes from the data, so it is held to the range's width; a larger one would
        // reach cells beyond the area that was checked.
        if (nCount < 0 || nCount > nRangeWidth || nCount > int(columns.size()) || nRow > nDisplayRows)
            return FALSE;
        CZUVIGridRow* pRow = m_pWndGrid->GetRow(nRow);
        if (pRow == nullptr)
            return FALSE;
        for (int j = 0; j < nCount; ++j)
        {
            const LONGLONG nPos = LONGLONG(range.m_nLeft) + j;
            if (nPos < 0 || nPos >= LONGLONG(columns.size()))
                return FALSE;
            const int nColumn = columns[size_t(nPos)];
            // The archive is handed over in a test as well, because the next item or row count
            // lies behind this item's bytes. A missing cell fails the paste, since this format
            // replaces cells and does not create them.
            if (pRow->GetItem(nColumn) == nullptr || !m_pWndGrid->ReplaceItem(ar, pRow, nColumn, bTestOnly))
                return FALSE;
        }
    }
    return TRUE;
}

BOOL CZUVIGridSerializeManager::PasteRows(int nDestRow, int nDestColumn, int nSourceRow, int nSourceColumn, BOOL bMove,
                                          BOOL bInsertAfter)
{
    if (m_arrRanges.empty())
        return FALSE;
    // From here on nDestRow is the row to insert before: after row 4 is the same as before row 5.
    if (bInsertAfter)
        ++nDestRow;
    int nNewRow = 0;
    int nNewColumn = 0;
    // The source is passed as -1, -1 even for a drop, because rows go in exactly at the drop line
    // and not at an offset from where they were grabbed.
    GetPasteOffset(-1, -1, nDestRow, nDestColumn, nNewRow, nNewColumn);

    m_arrMarkedRanges.clear();
    DeletePendingRows();
    const BOOL bSource = nSourceRow >= 0 || nSourceColumn >= 0;
    if (bSource)
    {
        // The marks serve twice: for the test below, and later to follow the source rows while
        // insertions and removals shift them. For a block in rows 3 to 5, destinations 4 and 5 are
        // refused, while 3 and 6 are its edges and allowed.
        FillMarkedRanges();
        for (const CMarkedGridRange& marked : m_arrMarkedRanges)
        {
            // Rows cannot be dropped into the block they come from.
            if (marked.m_range.m_nTop < nDestRow && nDestRow <= marked.m_range.m_nBottom)
            {
                m_arrMarkedRanges.clear();
                return FALSE;
            }
        }
    }

    BOOL bRead = TRUE;
    for (SerializedRange& stored : m_arrRanges)
    {
        if (stored.range.m_nTop < 0 || stored.range.m_nBottom < stored.range.m_nTop)
            continue;
        CMemFile file(stored.data.data(), UINT(stored.data.size()));
        // The rows of all ranges are placed one after another: pasting at row 10, when the first
        // range gave 3 rows, the second starts at 13.
        const int nFirstRow = nNewRow + int(m_lstPendingRows.size());
        bRead = RunArchived(
            [&]
            {
                CArchive ar(&file, CArchive::load);
                return ReadRows(ar, stored.range, nFirstRow);
            });
        if (!bRead)
            break;
    }
    // A test builds the rows as a real paste would, which proves that the data can be read, and
    // then destroys them. A failed read takes the same way out before the grid is touched.
    if (!bRead || m_bTestOnly)
    {
        m_arrMarkedRanges.clear();
        DeletePendingRows();
        return bRead;
    }

    // The selection is dropped first, because it refers to row indexes that the insertion is about
    // to shift.
    m_pWndGrid->SetCurSel(CZUVIGridItemPos(-1, -1), 0, FALSE);
    // The new rows go in before the old ones are removed, so the destination row is still valid as
    // given. For source rows 2 and 3 dropped at 6, the new rows enter at 6 and 7, and the removal
    // then shifts them to 4 and 5.
    InsertPendingRows(nNewRow);
    if (bMove && !RemoveSourceRows())
    {
        m_arrMarkedRanges.clear();
        return FALSE;
    }
    if (m_pWndGrid->GetSafeHwnd() != nullptr)
        m_pWndGrid->Invalidate();
    // The layout must be current before the inserted rows are selected by index.
    m_pWndGrid->AdjustLayout();
    SelectInsertedRows();
    m_arrMarkedRanges.clear();
    DeletePendingRows();
    return TRUE;
}

// Creates the rows of one range and appends them to the pending list without inserting them. On
// failure the rows made so far stay in that list, and PasteRows destroys them.
BOOL CZUVIGridSerializeManager::ReadRows(CArchive& ar, const CZUVIGridRange& range, int nFirstRow)
{
    const int nColumnCount = m_pWndGrid->GetColumnCount(FALSE);
    const int nDisplayRows = GetDisplayRowCount();
    for (int nRow = range.m_nTop; nRow <= range.m_nBottom; ++nRow)
    {
        const int nDestRow = nFirstRow + (nRow - range.m_nTop);
        // Allows a place directly behind the last row but no gap: with 10 rows laid out and none
        // pending, row 10 is accepted and row 11 is refused. Pending rows count as if already
        // inserted.
        if (nDestRow > nDisplayRows + int(m_lstPendingRows.size()))
            return FALSE;
        CZUVIGridRow* pRow = m_pWndGrid->CreateRowFromArchive(ar, nDestRow);
        if (pRow == nullptr)
            return FALSE;
        // The row is ours from here on: it joins the pending rows, which go with any failure.
        m_lstPendingRows.push_back(pRow);
        int nCount = 0;
        ar >> nCount;
        // The count comes from the data and may be smaller than the column count, but not larger,
        // as each item is appended under its own column index.
        if (nCount < 0 || nCount > nColumnCount)
            return FALSE;
        for (int nColumn = 0; nColumn < nCount; ++nColumn)
        {
            if (!m_pWndGrid->AppendItem(ar, pRow, nColumn))
                return FALSE;
        }
    }
    return TRUE;
}

void CZUVIGridSerializeManager::InsertPendingRows(int nRow)
{
    const int nStart = nRow;
    int nInserted = 0;
    for (CZUVIGridRow* pRow : m_lstPendingRows)
    {
        // The count is read again each time because every insertion changes it. Once nRow reaches
        // the end, the rows are appended behind the last one, and stepping nRow keeps them in
        // their stored order.
        const int nRowCount = m_pWndGrid->GetRowCount(FALSE);
        if (nRow < nRowCount)
            m_pWndGrid->InsertRowBefore(nRow, pRow, FALSE);
        else
            m_pWndGrid->InsertRowAfter(nRowCount - 1, pRow, FALSE);
        ++nRow;
        ++nInserted;
    }
    // The grid holds the rows now, so the list is emptied without destroying them.
    m_lstPendingRows.clear();
    if (nInserted == 0)
        return;
    m_InsertedRows.Set(nStart, nInserted, TRUE);
    // Marked source rows at or below the insertion point have moved down by the number inserted,
    // and RemoveSourceRows must look for them there.
    for (CMarkedGridRange& marked : m_arrMarkedRanges)
        marked.OnRowsInserted(nStart, nInserted);
}

// Marks hold absolute rows, the stored relative ones plus the origin row: relative rows 0 to 2
// with origin 5 become 5 to 7. The columns stay relative, as the marks are used by row.
void CZUVIGridSerializeManager::FillMarkedRanges()
{
    m_arrMarkedRanges.clear();
    for (const SerializedRange& stored : m_arrRanges)
    {
        CMarkedGridRange marked;
        marked.m_range = CZUVIGridRange(stored.range.m_nLeft, stored.range.m_nTop + m_nOriginRow, stored.range.m_nRight,
                                        stored.range.m_nBottom + m_nOriginRow);
        m_arrMarkedRanges.push_back(marked);
    }
}

BOOL CZUVIGridSerializeManager::RemoveSourceRows()
{
    if (m_arrMarkedRanges.empty())
        FillMarkedRanges();
    int nRemovedTotal = 0;
    for (size_t i = 0; i < m_arrMarkedRanges.size(); ++i)
    {
        // A copy is taken because the loop at the end also updates this entry's shift.
        const CMarkedGridRange marked = m_arrMarkedRanges[i];
        const int nTop = marked.m_range.m_nTop + marked.m_nShift;
        const int nCount = marked.m_range.m_nBottom - marked.m_range.m_nTop + 1;
        // The laid-out indexes must be current before rows are found by them.
        m_pWndGrid->AdjustLayout();
        // The whole range is gathered before anything is removed, since a removal during the loop
        // would change the indexes that the next rows are looked up by.
        std::vector<int> positions;
        std::vector<CZUVIGridRow*> rows;
        for (int nRow = nTop; nRow < nTop + nCount; ++nRow)
            m_pWndGrid->CollectRowTree(nRow, positions, rows);
        nRemovedTotal += m_pWndGrid->RemoveRowList(positions, rows);
        m_InsertedRows.OnRowsRemoved(nTop, nCount);
        // The other marks follow the removal: with source ranges 2 to 3 and 6 to 7, removing the
        // first gives the second a shift of -2, so it is found at rows 4 to 5.
        for (CMarkedGridRange& other : m_arrMarkedRanges)
            other.OnRowsRemoved(nTop, nCount);
    }
    // A move that removed no row counts as failed, and PasteRows then returns FALSE.
    return nRemovedTotal > 0;
}
