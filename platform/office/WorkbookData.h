#pragma once
// A workbook's contents as the stand-in holds them while it is open: for each worksheet the cells
// that hold a value, and one table of the texts they hold. Read from an .xlsx/.xlsm package or
// from a .csv file; anything else is refused with OfficeFileError.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace office
{

struct CellValue
{
    enum class Kind : std::uint8_t
    {
        Number,
        Text,     // `text` indexes the workbook's texts
        Boolean,  // `number` is 0 or 1
        Error     // `number` is the spreadsheet's error code (#N/A is 2042)
    };

    Kind kind = Kind::Number;
    double number = 0;
    std::uint32_t text = 0;
};

struct SheetCell
{
    std::uint32_t row = 0;  // from 1
    std::uint32_t column = 0;
    CellValue value;
};

// The area a sheet's cells cover; empty when it holds none.
struct CellArea
{
    std::uint32_t firstRow = 0;
    std::uint32_t firstColumn = 0;
    std::uint32_t lastRow = 0;
    std::uint32_t lastColumn = 0;

    bool IsEmpty() const { return firstRow == 0; }
    bool Contains(const SheetCell& cell) const
    {
        return cell.row >= firstRow && cell.row <= lastRow && cell.column >= firstColumn && cell.column <= lastColumn;
    }
};

constexpr std::uint32_t kMaxRows = 1048576;
constexpr std::uint32_t kMaxColumns = 16384;
// The cells, and the texts, that one workbook may hold: lists of a million addresses in several
// columns fit, a crafted file of tiny cells cannot take the process's memory.
constexpr std::size_t kMaxCells = 8u << 20;

struct WorkbookData
{
    std::vector<std::wstring> texts;
    std::vector<std::vector<SheetCell>> sheets;
    std::size_t cellCount = 0;

    // Both refuse the workbook past kMaxCells.
    std::uint32_t AddText(std::wstring text);
    void AddCell(std::vector<SheetCell>& sheet, const SheetCell& cell);
};

WorkbookData ReadWorkbook(const std::wstring& path);
CellArea UsedArea(const std::vector<SheetCell>& cells);

}  // namespace office
