/*
 * Picks the reader by the file's extension and gives the readers the two functions through which
 * texts and cells enter a workbook under a common bound. UsedArea works out afterwards which
 * rectangle a sheet's cells cover.
 */
#include "platform/office/WorkbookData.h"

#include "platform/office/CsvReader.h"
#include "platform/office/OfficeFile.h"
#include "platform/office/XlsxReader.h"

#include <algorithm>

namespace office
{

WorkbookData ReadWorkbook(const std::wstring& path)
{
    if (HasExtension(path, {L".xlsx", L".xlsm"}))
        return ReadXlsxWorkbook(path);
    if (HasExtension(path, {L".csv"}))
        return ReadCsvWorkbook(path);
    // binary workbooks (.xls) among them
    throw OfficeFileError("the file is not a workbook that can be read here");
}

std::uint32_t WorkbookData::AddText(std::wstring text)
{
    // Checked before the push, so the index returned below stays under 8,388,608 and fits 32 bits.
    if (texts.size() >= kMaxCells)
        throw OfficeFileError("the workbook holds too many texts");
    texts.push_back(std::move(text));
    return static_cast<std::uint32_t>(texts.size() - 1);
}

void WorkbookData::AddCell(std::vector<SheetCell>& sheet, const SheetCell& cell)
{
    // The count runs over the whole workbook, not over the one sheet passed in.
    if (cellCount >= kMaxCells)
        throw OfficeFileError("the workbook holds too many cells");
    ++cellCount;
    sheet.push_back(cell);
}

CellArea UsedArea(const std::vector<SheetCell>& cells)
{
    CellArea area;
    for (const SheetCell& cell : cells)
    {
        // The first cell seeds the bounds, since a minimum taken against the initial 0 would stay
        // 0. Cells at row 2, column 3 and row 5, column 1 give rows 2 to 5 and columns 1 to 3.
        if (area.IsEmpty())
            area = {cell.row, cell.column, cell.row, cell.column};
        area.firstRow = std::min(area.firstRow, cell.row);
        area.firstColumn = std::min(area.firstColumn, cell.column);
        area.lastRow = std::max(area.lastRow, cell.row);
        area.lastColumn = std::max(area.lastColumn, cell.column);
    }
    return area;
}

}  // namespace office
